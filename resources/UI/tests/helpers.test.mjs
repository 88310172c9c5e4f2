// The helpers every page shares, the catalog's names and the pop-ups' places.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { text, list, findByID, listeners } from '../helpers.js';
import { projectName, materialLabel, openMaterials } from '../catalog.js';
import { menuPosition, pickerPlacement } from '../placement.js';

test('text and list read only their own type', () => {
  const rows = [
    { value: '海报', text: '海报', list: [] },
    { value: '', text: '', list: [] },
    { value: undefined, text: '', list: [] },
    { value: null, text: '', list: [] },
    { value: 3, text: '', list: [] },
    { value: ['a'], text: '', list: ['a'] },
    { value: { length: 1, 0: 'a' }, text: '', list: [] },
  ];
  for (const row of rows) {
    assert.equal(text(row.value), row.text, String(row.value));
    assert.deepEqual(list(row.value), row.list, String(row.value));
  }
});

test('findByID answers the first item with the id, skipping holes', () => {
  const items = [null, { id: 'a', n: 1 }, { id: 'b' }, { id: 'a', n: 2 }];
  assert.deepEqual(findByID(items, 'a'), { id: 'a', n: 1 });
  assert.equal(findByID(items, 'c'), null);
  assert.equal(findByID('not a list', 'a'), null);
  assert.equal(findByID(undefined, 'a'), null);
});

test('listeners run in order, say whether one answered, and outlive one that throws', () => {
  const calls = [];
  const set = listeners();
  assert.equal(set.call('nobody'), false);
  set.add((v) => { calls.push('first ' + v); });
  set.add(() => { throw new Error('broken listener'); });
  set.add((v) => { calls.push('third ' + v); return true; });
  const reported = [];
  const setTimeoutBefore = globalThis.setTimeout;
  globalThis.setTimeout = (fn) => reported.push(fn);
  let answered;
  try {
    answered = set.call('x');
  } finally {
    globalThis.setTimeout = setTimeoutBefore;
  }
  assert.equal(answered, true);
  assert.deepEqual(calls, ['first x', 'third x']);
  // The error is thrown again outside the call, where the page reports it.
  assert.equal(reported.length, 1);
  assert.throws(reported[0], /broken listener/);
});

const catalog = {
  projects: [{ id: 'P1', name: '春季活动' }, { id: 'P2', name: 7 }],
  materials: [
    { id: 'M1', name: '主视觉', projectID: 'P1' },
    { id: 'M2', name: '长图', projectID: 'P9' },
    { id: 'M3', name: '横幅', projectID: 'P2' },
    { id: 'M4', name: '停用的', projectID: 'P1', available: false },
    { id: 'M5', name: '做完的', projectID: 'P1', completed: true },
    null,
  ],
};

test('deliverables are named with their project when it has a name', () => {
  const rows = [
    { material: catalog.materials[0], label: '主视觉 · 春季活动' },
    { material: catalog.materials[1], label: '长图' },          // project not in the catalog
    { material: catalog.materials[2], label: '横幅' },          // project without a text name
    { material: { name: 5, projectID: 'P1' }, label: ' · 春季活动' },
  ];
  for (const row of rows) assert.equal(materialLabel(catalog, row.material), row.label, row.label);
  assert.equal(projectName(catalog, 'P1'), '春季活动');
  assert.equal(projectName({}, 'P1'), '');
  assert.equal(projectName(null, 'P1'), '');
});

test('open deliverables leave out the unavailable and the completed', () => {
  assert.deepEqual(openMaterials(catalog).map((m) => m.id), ['M1', 'M2', 'M3']);
  assert.deepEqual(openMaterials({ materials: 'x' }), []);
});

test('a menu sits under its opener inside the window, else above it', () => {
  const viewport = { width: 800, height: 600 };
  const size = { width: 200, height: 120 };
  const rows = [
    { name: 'room below', box: { left: 100, top: 100, bottom: 130 }, expected: { left: 100, top: 134 } },
    { name: 'near the right edge', box: { left: 700, top: 100, bottom: 130 }, expected: { left: 592, top: 134 } },
    { name: 'left of the window', box: { left: -20, top: 100, bottom: 130 }, expected: { left: 8, top: 134 } },
    { name: 'no room below', box: { left: 100, top: 500, bottom: 530 }, expected: { left: 100, top: 376 } },
    { name: 'exactly no room below', box: { left: 100, top: 450, bottom: 476 }, expected: { left: 100, top: 326 } },
    { name: 'no room either way', box: { left: 100, top: 60, bottom: 560 }, expected: { left: 100, top: 8 } },
  ];
  for (const row of rows) assert.deepEqual(menuPosition(row.box, size, viewport), row.expected, row.name);
});

test('the tag picker opens below its tag unless above has more room and below too little', () => {
  const viewport = { width: 700, height: 500 };
  const rows = [
    { name: 'room below', box: { left: 20, top: 100, bottom: 130, width: 300 },
      expected: { width: '300px', left: '20px', top: '134px', bottom: '', listMaxHeight: '280px' } },
    { name: 'narrow tag: at least 260 wide', box: { left: 20, top: 100, bottom: 130, width: 120 },
      expected: { width: '260px', left: '20px', top: '134px', bottom: '', listMaxHeight: '280px' } },
    { name: 'kept inside the right edge', box: { left: 600, top: 100, bottom: 130, width: 80 },
      expected: { width: '260px', left: '432px', top: '134px', bottom: '', listMaxHeight: '280px' } },
    { name: 'short room below: above', box: { left: 20, top: 380, bottom: 410, width: 300 },
      expected: { width: '300px', left: '20px', top: '', bottom: '124px', listMaxHeight: '280px' } },
    { name: '180 below is enough', box: { left: 20, top: 290, bottom: 308, width: 300 },
      expected: { width: '300px', left: '20px', top: '312px', bottom: '', listMaxHeight: '128px' } },
    { name: 'little room anywhere: the list keeps 96', box: { left: 20, top: 60, bottom: 440, width: 300 },
      expected: { width: '300px', left: '20px', top: '444px', bottom: '', listMaxHeight: '96px' } },
  ];
  for (const row of rows) assert.deepEqual(pickerPlacement(row.box, viewport), row.expected, row.name);
});
