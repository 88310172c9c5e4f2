// The material manager's views and create dialog without a page.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import {
  requesterName, orderedProjects, linkedMaterialIDs, linkedMaterialNames, shownProjectID, quickSource, quickValues,
  current,
} from '../setup-model.js';

const projects = [
  { id: 'A', name: '甲' }, { id: 'B', name: '乙' }, { id: 'C', name: '丙', available: false }, { id: 'D', name: '丁' },
];

test('projects are offered by activity when asked, equal ones in catalog order', () => {
  const rows = [
    { name: 'catalog order', message: { catalog: { projects } }, expected: ['A', 'B', 'D'] },
    { name: 'by activity', message: { catalog: { projects }, sortProjectsByActivity: true,
      projectDisplayActivity: { D: 30, B: 10, A: '10' } }, expected: ['D', 'A', 'B'] },
    { name: 'activity given but not asked for', message: { catalog: { projects }, projectDisplayActivity: { D: 30 } },
      expected: ['A', 'B', 'D'] },
    { name: 'no activity numbers', message: { catalog: { projects }, sortProjectsByActivity: true,
      projectDisplayActivity: { A: 'many' } }, expected: ['A', 'B', 'D'] },
    { name: 'no message', message: null, expected: [] },
  ];
  for (const row of rows) assert.deepEqual(orderedProjects(row.message).map((p) => p.id), row.expected, row.name);
});

test('a requester\'s links name each deliverable once, in first order', () => {
  assert.deepEqual(linkedMaterialIDs([
    { materialID: 'M2' }, { materialID: 'M1' }, { materialID: 'M2' }, { materialID: '' }, {},
  ]), ['M2', 'M1']);
  const catalog = {
    materials: [{ id: 'M1', name: '主视觉' }, { id: 'M2', name: '长图' }, { id: 'M3' }],
    materialCurrentRelations: [
      { requesterID: 'R1', materialID: 'M2' }, { requesterID: 'R2', materialID: 'M1' },
      { requesterID: 'R1', materialID: 'M9' }, { requesterID: 'R1', materialID: 'M2' },
      { requesterID: 'R1', materialID: 'M3' },
    ],
  };
  // A deliverable gone from the catalog or without a name is left out.
  assert.deepEqual(linkedMaterialNames(catalog, 'R1'), ['长图']);
  assert.deepEqual(linkedMaterialNames({}, 'R1'), []);
});

test('requesters are named by display name, then name', () => {
  const rows = [[{ displayName: '张三', name: 'zs' }, '张三'], [{ name: 'zs' }, 'zs'], [{ displayName: 3 }, '未命名']];
  for (const [requester, name] of rows) assert.equal(requesterName(requester), name, name);
});

test('the manager shows the chosen project while it exists', () => {
  const catalog = { projects };
  const rows = [
    { name: 'the chosen one', chosen: 'B', named: 'D', expected: 'B' },
    { name: 'chosen one gone: the named one', chosen: 'Z', named: 'D', expected: 'D' },
    { name: 'neither: the first', chosen: '', named: 'Z', expected: 'A' },
    { name: 'a named id that is not text', chosen: '', named: 5, expected: 'A' },
  ];
  for (const row of rows) assert.equal(shownProjectID(catalog, row.chosen, row.named), row.expected, row.name);
  assert.equal(shownProjectID({}, 'A', 'A'), '');
});

test('the dialog names the request it was opened for', () => {
  assert.equal(quickSource({ title: '活动海报', person: '张三' }), '需求：活动海报　需求人：张三');
  assert.equal(quickSource({ person: '张三' }), '需求人：张三');
  assert.equal(quickSource({ title: 4 }), '');
});

test('the create dialog asks for a name and, for a new project, its name', () => {
  const input = (extra) => Object.assign({ name: ' 主视觉 ', project: 'A', newProject: '', aliases: '' }, extra);
  const rows = [
    { name: 'into a project', input: input(), expected: { values: { name: '主视觉', projectID: 'A' } } },
    { name: 'with aliases', input: input({ aliases: ' KV，海报 ' }),
      expected: { values: { name: '主视觉', projectID: 'A', aliases: 'KV，海报' } } },
    { name: 'into a new project', input: input({ project: '__new__', newProject: ' 夏季 ' }),
      expected: { values: { name: '主视觉', projectName: '夏季' } } },
    { name: 'no name', input: input({ name: '   ' }), expected: { error: '请填写交付项名称。', focus: 'quickName' } },
    { name: 'a new project without its name', input: input({ project: '__new__', newProject: ' ' }),
      expected: { error: '请填写新项目名称。', focus: 'quickNewProject' } },
  ];
  for (const row of rows) assert.deepEqual(quickValues(row.input), row.expected, row.name);
});

test('only a catalog starts a presentation; others of an earlier one are stale', () => {
  const rows = [
    [{ type: 'catalog', contextID: 'old' }, true],
    [{ type: 'saved', contextID: 'now' }, true],
    [{ type: 'saved' }, true],
    [{ type: 'saved', contextID: 'old' }, false],
  ];
  for (const [message, expected] of rows) assert.equal(current(message, 'now'), expected, JSON.stringify(message));
});
