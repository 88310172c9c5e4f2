// The editor page's source fields and versions, without a page.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import {
  EDITABLE, headingFor, collectPayload, applySaved, applyTask, draftValues, extensionOf, versionToReveal,
  groupCaptures,
} from '../editor-model.js';

function freshState() {
  return {
    taskID: null, presentationID: null, revision: 0, savedRevision: 0, changed: {}, baseline: {}, versions: {},
    operations: {}, anchorCaptureID: null, laidOut: true,
  };
}

function counter() {
  let n = 0;
  return () => 'OP-' + (++n);
}

test('the heading is the trimmed title or the placeholder', () => {
  const rows = [['  春季海报 ', '春季海报'], ['', '待确认需求'], ['   ', '待确认需求'], [undefined, '待确认需求']];
  for (const [title, heading] of rows) assert.equal(headingFor(title), heading, String(title));
});

test('collecting: dirty only for input newer than the save, one operation id per revision', () => {
  const state = freshState();
  state.taskID = 'T1';
  state.baseline = { title: '旧' };
  state.versions = { title: 2 };
  const newID = counter();
  const fields = { title: '新' };

  let payload = collectPayload(state, fields, newID);
  assert.deepEqual(payload, {
    taskID: 'T1', revision: 0, dirty: false, fields, changedFields: [],
    sourceBaseline: { title: '旧' }, sourceVersions: { title: 2, brief: 0, size: 0 }, sourceOperationID: 'OP-1',
  });

  state.changed = { title: true, status: true };   // only source fields are handed over as changed
  state.revision = 1;
  payload = collectPayload(state, fields, newID);
  assert.equal(payload.dirty, true);
  assert.deepEqual(payload.changedFields, ['title']);
  assert.equal(payload.sourceOperationID, 'OP-2');
  // Collected again for the same revision: the same operation.
  assert.equal(collectPayload(state, fields, newID).sourceOperationID, 'OP-2');
  // The baseline handed over is a copy.
  payload.sourceBaseline.title = 'changed by the receiver';
  assert.equal(state.baseline.title, '旧');

  state.savedRevision = 1;
  assert.equal(collectPayload(state, fields, newID).dirty, false);
});

test('a saved answer clears the input only when it covers the latest revision', () => {
  const rows = [
    { name: 'covers the latest', revision: 3, saved: 3, changedAfter: {}, savedAfter: 3 },
    { name: 'an older save', revision: 4, saved: 3, changedAfter: { title: true }, savedAfter: 3 },
    { name: 'late answer of an older save', revision: 3, saved: 1, savedBefore: 3, changedAfter: {}, savedAfter: 3 },
    { name: 'no revision in the answer', revision: 2, saved: undefined, changedAfter: { title: true }, savedAfter: 0 },
  ];
  for (const row of rows) {
    const state = freshState();
    state.revision = row.revision;
    state.savedRevision = row.savedBefore || 0;
    state.changed = { title: true };
    applySaved(state, { revision: row.saved });
    assert.deepEqual(state.changed, row.changedAfter, row.name);
    assert.equal(state.savedRevision, row.savedAfter, row.name);
  }
  const state = freshState();
  applySaved(state, { sourceValues: { title: 'a' }, sourceVersions: { title: 4 } });
  assert.deepEqual([state.baseline, state.versions], [{ title: 'a' }, { title: 4 }]);
});

test('a task message: another task starts afresh, attachments alone keep the input', () => {
  const state = freshState();
  const task = (id, extra) => Object.assign({ id, sourceValues: { title: id }, sourceFieldVersions: { title: 1 } }, extra);

  applyTask(state, { presentationID: 'V1', task: task('T1') });
  assert.deepEqual([state.taskID, state.presentationID, state.laidOut, state.anchorCaptureID], ['T1', 'V1', false, 'T1']);

  state.changed = { title: true };
  state.revision = 5;
  state.operations = { 5: 'OP' };
  state.laidOut = true;
  // The same task again keeps the input and the layout of its presentation.
  applyTask(state, { presentationID: 'V1', task: task('T1'), anchorCaptureID: 'T0' });
  assert.deepEqual([state.revision, state.changed, state.laidOut, state.anchorCaptureID], [5, { title: true }, true, 'T0']);

  // Attachments only, with input: the baseline stays.
  state.baseline = { title: 'kept' };
  applyTask(state, { attachmentsOnly: true, task: task('T1', { sourceValues: { title: 'new' } }) });
  assert.deepEqual(state.baseline, { title: 'kept' });

  // Attachments only, nothing changed: the saved values are taken.
  state.changed = {};
  applyTask(state, { attachmentsOnly: true, task: task('T1', { sourceValues: { title: 'new' }, sourceFieldVersions: undefined }) });
  assert.deepEqual([state.baseline, state.versions], [{ title: 'new' }, { title: 1 }]);

  // Another task starts afresh.
  state.changed = { brief: true };
  applyTask(state, { task: task('T2') });
  assert.deepEqual([state.taskID, state.revision, state.savedRevision, state.changed, state.operations],
                   ['T2', 0, 0, {}, {}]);

  // A message without a task shows none.
  applyTask(state, {});
  assert.equal(state.taskID, null);
});

test('a draft gives back only editable text fields it changed', () => {
  const rows = [
    { name: 'the fields it names', payload: { changedFields: ['title', 'status'], fields: { title: 'a', status: 'x', brief: 'b' } },
      expected: [['title', 'a']] },
    { name: 'every editable one when it names none', payload: { fields: { title: 'a', brief: 'b', size: 3, status: 'x' } },
      expected: [['title', 'a'], ['brief', 'b']] },
    { name: 'an empty list restores nothing', payload: { changedFields: [], fields: { title: 'a' } }, expected: [] },
  ];
  for (const row of rows) assert.deepEqual(draftValues(row.payload), row.expected, row.name);
  assert.deepEqual(EDITABLE, ['title', 'brief', 'size']);
});

test('a file without a preview shows its extension', () => {
  const rows = [
    ['设计稿.png', 'png'], ['archive.tar.gz', 'gz'], ['poster.psdx1', 'psdx'], ['.hidden', '文件'],
    ['README', '文件'], ['', '文件'], [undefined, '文件'], ['name.', ''],
  ];
  for (const [name, shown] of rows) assert.equal(extensionOf(name), shown, String(name));
});

test('the version revealed: the asked one, else the chosen, else the last', () => {
  const batches = [{ id: 'a' }, { id: 'b' }, { id: 'c' }];
  const rows = [
    { reveal: 'b', chosen: 'a', expected: 'b' },
    { reveal: undefined, chosen: 'a', expected: 'a' },
    { reveal: 'gone', chosen: 'a', expected: 'c' },
    { reveal: undefined, chosen: undefined, expected: 'c' },
  ];
  for (const row of rows) assert.equal(versionToReveal(batches, row.reveal, row.chosen).id, row.expected, JSON.stringify(row));
  assert.equal(versionToReveal([], 'a', 'b'), null);
});

test('the group keeps one order of its captures whichever is shown', () => {
  const rows = [
    { name: 'members, then versions, then the task', task: {
      id: 'T3', assignmentMembers: ['T1', 'T2'], batches: [{ captureIDs: ['T2', 'T4'] }, { captureIDs: 'bad' }] },
      expected: ['T1', 'T2', 'T4', 'T3'] },
    { name: 'the shown task is one of the members', task: { id: 'T2', assignmentMembers: ['T1', 'T2'] },
      expected: ['T1', 'T2'] },
    { name: 'empty and non-text ids are skipped', task: { id: '', assignmentMembers: ['', 7, null, 'T1'] },
      expected: ['T1'] },
    { name: 'nothing but itself', task: { id: 'T1', batches: 'bad' }, expected: ['T1'] },
  ];
  for (const row of rows) assert.deepEqual(groupCaptures(row.task).map((c) => c.id), row.expected, row.name);
});
