// The editor's workbench fields without a page.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { STATUS_KEYS, baselineOf, edit, settleFields, addToCollected } from '../editor-host-model.js';

function freshState(extra) {
  return Object.assign({
    captureID: 'T1', hostTaskID: 'H1', session: 'S1',
    baseline: { priority: '一般', deadlineDate: '', deadlineTime: '', note: '' }, edits: {}, sent: null,
  }, extra);
}

function counter(prefix) {
  let n = 0;
  return () => prefix + (++n);
}

test('the status labels map to the host\'s keys', () => {
  assert.deepEqual(STATUS_KEYS, { '收件箱': 'inbox', '修改中': 'processing', '待确认': 'pending_confirmation', '已完成': 'done' });
});

test('the host\'s values come from its own fields before the task\'s', () => {
  const rows = [
    { name: 'host fields first', task: { hostTaskFields: { priority: '高', deadlineDate: '2026-12-15' },
      priority: '低', deadlineTime: '09:00', hostNote: '备注' },
      expected: { priority: '高', deadlineDate: '2026-12-15', deadlineTime: '09:00', note: '备注' } },
    { name: 'a non-text host value falls back to the task', task: { hostTaskFields: { priority: 3 }, priority: '低' },
      expected: { priority: '低', deadlineDate: '', deadlineTime: '', note: '' } },
    { name: 'host fields that are not an object', task: { hostTaskFields: 'x', deadlineDate: '2026-01-02' },
      expected: { priority: '', deadlineDate: '2026-01-02', deadlineTime: '', note: '' } },
  ];
  for (const row of rows) assert.deepEqual(baselineOf(row.task), row.expected, row.name);
});

test('an edit back to the host\'s value is no edit, and takes no revision', () => {
  const state = freshState();
  const next = counter('');
  assert.equal(edit(state, 'priority', '高', next), true);
  assert.deepEqual(state.edits, { priority: { value: '高', revision: '1' } });
  assert.equal(edit(state, 'priority', '紧急', next), true);
  assert.equal(state.edits.priority.revision, '2');
  assert.equal(edit(state, 'priority', '一般', next), false);
  assert.deepEqual(state.edits, {});
  assert.equal(next(), '3');
});

test('a save hands the fields with the note, or the note alone, under one id per revision', () => {
  const rows = [
    { name: 'fields carry the note', edits: { priority: '高', note: '先出两版' },
      expected: { hostFields: { captureID: 'T1', changes: { priority: '高', note: '先出两版' }, operationID: 'OP1',
                                taskID: 'H1', sessionID: 'S1' } } },
    { name: 'the note alone', edits: { note: '先出两版' },
      expected: { hostNote: { dirty: true, value: '先出两版', baseline: '' } } },
    { name: 'no session yet', state: { session: '' }, edits: { deadlineDate: '2026-12-15' },
      expected: { hostFields: { captureID: 'T1', changes: { deadlineDate: '2026-12-15' }, operationID: 'OP1', taskID: 'H1' } } },
    { name: 'a task the host does not know yet hands nothing', state: { hostTaskID: '' }, edits: { priority: '高' },
      expected: {}, names: [] },
    { name: 'nothing edited hands nothing', edits: {}, expected: {}, names: [] },
  ];
  for (const row of rows) {
    const state = freshState(row.state);
    for (const [field, value] of Object.entries(row.edits)) state.edits[field] = { value, revision: 1 };
    const payload = { revision: 4 };
    const names = addToCollected(state, payload, counter('OP'));
    delete payload.revision;
    assert.deepEqual(payload, row.expected, row.name);
    assert.deepEqual(names, row.names || Object.keys(row.edits), row.name);
  }
  // Collected twice for one revision: one operation; a later revision: a new one.
  const state = freshState({ edits: { priority: { value: '高', revision: 1 } } });
  const newID = counter('OP');
  const first = {}, again = {}, later = {};
  addToCollected(state, Object.assign(first, { revision: 4 }), newID);
  addToCollected(state, Object.assign(again, { revision: 4 }), newID);
  addToCollected(state, Object.assign(later, { revision: 5 }), newID);
  assert.deepEqual([first, again, later].map((p) => p.hostFields.operationID), ['OP1', 'OP1', 'OP2']);
});

test('a kept save settles only the edits it carried', () => {
  const state = freshState({ edits: {
    priority: { value: '高', revision: 3 }, deadlineDate: { value: '2026-12-15', revision: 5 },
    note: { value: 'n', revision: 2 } } });
  const marks = settleFields(state, ['priority', 'deadlineDate'], 4);
  assert.deepEqual(marks, { priority: 'saved', deadlineDate: 'edited' });
  assert.equal(state.baseline.priority, '高');
  assert.equal(state.baseline.deadlineDate, '');
  assert.deepEqual(Object.keys(state.edits), ['deadlineDate', 'note']);
  // An edit made at the kept revision is kept with it.
  assert.deepEqual(settleFields(state, ['deadlineDate'], 5), { deadlineDate: 'saved' });
  assert.equal(state.baseline.deadlineDate, '2026-12-15');
  // A field edited back since is saved as it stands.
  assert.deepEqual(settleFields(state, ['deadlineTime'], 9), { deadlineTime: 'saved' });
});
