// The example host's own bookkeeping: its catalog digest (which the native
// process recomputes and must match byte for byte), its task file and the
// island rows it derives from the tasks.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdtempSync, readFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { HostState, catalogDigest, islandRow, taskFields } from '../hostState.mjs';

test('the catalog digest is the one the native store computes', () => {
  // The same inputs and digests as the store's own digest tests.
  const sample = {
    projects: [{ id: 'p1', name: '项目/一' }],
    materials: [{ id: 'm1', name: 'Banner/横幅', projectID: 'p1', lastActivityAt: 5, requesterIDs: [] }],
  };
  assert.equal(catalogDigest(sample), '0acbd16c0e1f923f307a4ce97049af102c399c762cd750e028939310c3bbccaa');
  assert.equal(catalogDigest({ ...sample, trashProjects: [] }),
    '4b5784c97de85e34eb39eb1ebdd5e217121f1f52e24dea0e7fc7ab04c5dff12a');
  assert.equal(catalogDigest({ ...sample, trashProjects: null }), catalogDigest(sample));
  assert.equal(catalogDigest({ ...sample, sync: { domainID: 'd', version: 3, hash: 'x' }, snapshotFloor: 2 }),
    catalogDigest(sample));
  const full = {
    legacyTitleMaterials: [{ id: 'hm0', name: '旧物料', projectID: 'hp1' }],
    materials: [{
      workflowStatus: 'done',
      roundBoundaryCaptureIDs: ['C1'],
      requesterNames: ['小王'],
      requesterName: '小王',
      requesterIDs: ['R1'],
      projectID: 'hp1',
      nameBase: { version: 2, name: '旧名' },
      name: 'Banner/横幅',
      lastActivityAt: 1700000000000,
      id: 'hm1',
      currentRequesterNames: ['小王'],
      currentRequesterIDs: ['R1'],
      creationIntent: { requesterID: 'R1', projectID: 'hp1', name: '海报', id: 'I1' },
      createdAt: '2026-01-01T00:00:00Z',
      componentID: 'M1',
      activitySequence: 4,
    }],
    projects: [{ id: 'hp1', name: '项目/一', nameBase: { name: '项目', version: 1 } }],
    trashProjects: ['hp9'],
  };
  assert.equal(catalogDigest(full), 'fd50cb76d2c42780418255688fc3cfdbe643644486f75122eace361d388b2677');
});

test('tasks follow the native snapshot and are kept beside the data folder', () => {
  const work = mkdtempSync(path.join(tmpdir(), 'corvane-example-state-'));
  const state = new HostState(path.join(work, 'Data'));
  const snapshot = {
    projects: [{ id: 'SP', name: '春季活动' }],
    materials: [{ id: 'SM', name: '活动海报' }],
    captures: [
      { id: 'B', title: '横幅', requester: '小王', due: '2026-03-01', ocrStatus: 'completed', capturedAt: 2000,
        projectID: 'SP', materialID: 'SM',
        attachments: [{ id: 'F1', name: '截图.png', isCapture: true }, { id: 'F2', name: '参考.psd' }, { id: 3 }] },
      { id: 'A', title: '', requester: '', due: '', ocrStatus: 'pending', capturedAt: 1000 },
    ],
  };
  state.follow(snapshot);
  const revision = state.state.revision;
  state.follow(snapshot);
  assert.equal(state.state.revision, revision, 'an unchanged snapshot changes nothing');
  assert.deepEqual(state.list().map((t) => t.id), ['A', 'B'], 'oldest first');
  assert.equal(state.list()[1].project, '春季活动');
  assert.equal(state.list()[1].materialName, '活动海报');
  const island = state.islandSnapshot().tasks;
  assert.deepEqual(island[1].attachments, [{ id: 'F1', name: '截图.png' }, { id: 'F2', name: '参考.psd' }],
    'the island counts the files the editor lists');
  assert.deepEqual(island[0].attachments, []);

  assert.equal(state.setStatus('B', 'processing'), true);
  assert.equal(state.setStatus('B', 'finished'), false);
  assert.equal(state.setStatus('Z', 'done'), false);
  const context = state.editorContext();
  assert.deepEqual(context.taskIDs, { A: 'A', B: 'B' });
  assert.deepEqual(context.statuses, { A: '收件箱', B: '修改中' });
  assert.deepEqual(context.statusVersions, { A: '1', B: '2' });
  assert.equal(context.titles.A, '待确认需求');
  assert.equal(context.mutationSession, state.session);

  const kept = JSON.parse(readFileSync(path.join(work, 'host-tasks.json'), 'utf8'));
  assert.equal(kept.tasks.B.status, 'processing');
  state.follow({ captures: [snapshot.captures[0]] });
  assert.deepEqual(state.list().map((t) => t.id), ['B'], 'a capture gone from the store goes from the host');
  assert.equal(new HostState(path.join(work, 'Data')).state.tasks.B.status, 'processing', 'read back on start');
});

test('island rows: today\'s list is the host\'s call', () => {
  const now = new Date(2026, 2, 10, 15, 0); // local time
  const today = new Date(2026, 2, 10, 9, 30).getTime();
  const earlier = new Date(2026, 2, 1, 9, 0).getTime();
  const rows = [
    { name: 'overdue', task: { due: '2026-03-09', capturedAt: earlier }, bucket: 'overdue', createdToday: false },
    { name: 'due today, with a time', task: { due: '2026-03-10T18:00', capturedAt: earlier }, bucket: 'due',
      createdToday: false },
    { name: 'captured today, no due date', task: { due: '', capturedAt: today }, bucket: 'new', createdToday: true },
    { name: 'later, captured before', task: { due: '2026-04-01', capturedAt: earlier }, bucket: undefined,
      createdToday: false },
    { name: 'today, its time passed', task: { due: '2026-03-10T14:30', capturedAt: earlier }, bucket: 'overdue',
      createdToday: false },
    { name: 'today, at this minute', task: { due: '2026-03-10T15:00', capturedAt: earlier }, bucket: 'due',
      createdToday: false },
    { name: 'today, a day alone', task: { due: '2026-03-10', capturedAt: earlier }, bucket: 'due', createdToday: false },
  ];
  for (const row of rows) {
    const island = islandRow({ id: 'T', title: 't', status: 'inbox', ...row.task }, now);
    assert.equal(island.todayBucket, row.bucket, row.name);
    assert.equal(island.createdToday, row.createdToday, row.name);
    assert.equal(island.createdAt, new Date(row.task.capturedAt).toISOString(), row.name);
  }
  const dateOnly = islandRow({ id: 'T', title: '', status: 'done', due: '2026-03-09', capturedAt: earlier }, now);
  assert.equal(dateOnly.dueDateOnly, '2026-03-09');
  assert.equal(dateOnly.title, '待确认需求');
  const timed = islandRow({ id: 'T', title: 't', status: 'inbox', due: '2026-03-10T18:00' }, now);
  assert.equal(timed.dueDateOnly, undefined);
  assert.equal(timed.dueAt, new Date(2026, 2, 10, 18, 0).toISOString());
  assert.equal(timed.createdAt, undefined);
  const linked = islandRow({ id: 'T', title: 't', status: 'inbox', workFile: { bookmark: 'YQ==', name: 'a.psd' } }, now);
  assert.deepEqual(linked.workFile, { bookmark: 'YQ==', name: 'a.psd' });
});

test('a deadline at 17:30 checked at 23:35 is overdue', () => {
  const row = islandRow({ id: 'T', title: 't', status: 'inbox', due: '2026-12-16T17:30' }, new Date(2026, 11, 16, 23, 35));
  assert.equal(row.todayBucket, 'overdue');
});

test('the recognised deadline becomes the task\'s due date until the designer sets one', () => {
  const capturedAt = new Date(2026, 11, 16, 10, 0).getTime(); // a Wednesday
  const capture = (id, fields) => ({ id, title: '海报', requester: '小王', due: '', ocrStatus: 'completed', capturedAt, ...fields });
  const work = mkdtempSync(path.join(tmpdir(), 'corvane-example-deadline-'));
  const state = new HostState(path.join(work, 'Data'));
  state.follow({ captures: [
    capture('A', { brief: '请做一张活动海报\n尺寸 1080×1920，明天中午12点前要' }),
    capture('B', { brief: '周五下班前给我', due: '2026-12-20' }),
    capture('C', { brief: '尽快' }),
    capture('D', { brief: '明天前' }),
  ] });
  const due = (id) => state.state.tasks[id].due;
  assert.equal(due('A'), '2026-12-17T12:00');
  assert.equal(due('B'), '2026-12-20', 'the store\'s own deadline comes first');
  assert.equal(due('C'), '', 'unreadable words leave the date empty');
  assert.deepEqual(state.editorContext().taskFields.A, { priority: '一般', deadlineDate: '2026-12-17', deadlineTime: '12:00' });
  assert.equal(state.islandSnapshot(new Date(2026, 11, 17, 9, 0)).tasks[0].dueAt, new Date(2026, 11, 17, 12, 0).toISOString());
  // The designer's date stays, whatever a later recognition reads.
  state.editFields('D', { deadlineDate: '2026-12-24', deadlineTime: '' });
  state.follow({ captures: [capture('D', { brief: '后天下午3点前' })] });
  assert.equal(due('D'), '2026-12-24');
});

function oneTask(due = '2026-03-01T18:00') {
  const work = mkdtempSync(path.join(tmpdir(), 'corvane-example-fields-'));
  const state = new HostState(path.join(work, 'Data'));
  state.follow({ captures: [{ id: 'A', title: '海报', requester: '小王', due, ocrStatus: 'completed', capturedAt: 1000 }] });
  return { state, work };
}

test('the editor\'s fields: kept when valid, refused whole with a reason otherwise', () => {
  const cases = [
    { name: 'priority', changes: { priority: '高' }, fields: { priority: '高', deadlineDate: '2026-03-01', deadlineTime: '18:00' } },
    { name: 'date and time', changes: { deadlineDate: '2026-12-16', deadlineTime: '12:00' }, due: '2026-12-16T12:00' },
    { name: 'a day without a time', changes: { deadlineTime: '' }, due: '2026-03-01' },
    { name: 'clearing the day clears its time', changes: { deadlineDate: '' }, due: '' },
    { name: 'the note with the fields', changes: { priority: '低', note: '两版' }, note: '两版' },
    { name: 'an unknown priority', changes: { priority: '最高' }, error: /优先级无效/ },
    { name: 'a day that does not exist', changes: { deadlineDate: '2026-02-30' }, error: /交付日期无效/ },
    { name: 'a date in another form', changes: { deadlineDate: '2026/12/16' }, error: /交付日期无效/ },
    { name: 'an hour past the day', changes: { deadlineTime: '24:00' }, error: /交付时间无效/ },
    { name: 'a time without a day', changes: { deadlineDate: '', deadlineTime: '09:00' }, error: /请先填写交付日期/ },
    { name: 'a field the host does not keep', changes: { title: '新标题' }, error: /不保存字段“title”/ },
    { name: 'a value that is not text', changes: { priority: 3 }, error: /必须是文本/ },
    { name: 'a note too long', changes: { note: '字'.repeat(2001) }, error: /备注超过 2000 字/ },
    { name: 'a valid value beside an invalid one', changes: { priority: '高', deadlineTime: '7pm' }, error: /交付时间无效/ },
  ];
  for (const c of cases) {
    const { state, work } = oneTask();
    const revision = state.state.revision;
    const done = state.editFields('A', c.changes);
    const task = state.state.tasks.A;
    if (c.error) {
      assert.match(done.error, c.error, c.name);
      assert.equal(state.state.revision, revision, `${c.name}: nothing kept`);
      assert.deepEqual(taskFields(task), { priority: '一般', deadlineDate: '2026-03-01', deadlineTime: '18:00' }, c.name);
      continue;
    }
    assert.equal(done.error, undefined, c.name);
    assert.ok(state.state.revision > revision, `${c.name}: the revision moves`);
    if (c.fields) assert.deepEqual(taskFields(task), c.fields, c.name);
    if (c.due !== undefined) assert.equal(task.due, c.due, c.name);
    if (c.note !== undefined) assert.equal(task.note, c.note, c.name);
    const kept = JSON.parse(readFileSync(path.join(work, 'host-tasks.json'), 'utf8')).tasks.A;
    assert.deepEqual(kept, task, `${c.name}: written to the task file`);
  }
  const { state } = oneTask();
  assert.match(state.editFields('Z', { priority: '高' }).error, /任务不存在/);
  assert.match(state.editFields('A', null).error, /没有要保存的字段/);
});

test('a deadline set in the editor outlives the recognised one, and reaches the editor and the island', () => {
  const { state } = oneTask();
  state.editFields('A', { deadlineDate: '2026-12-16', deadlineTime: '12:00', priority: '紧急' });
  state.follow({ captures: [{ id: 'A', title: '海报', due: '2026-03-05', ocrStatus: 'completed', capturedAt: 1000 }] });
  assert.equal(state.state.tasks.A.due, '2026-12-16T12:00');
  const context = state.editorContext();
  assert.equal(context.taskMutationContract, 1);
  assert.equal(context.taskFieldContract, 1);
  assert.deepEqual(context.taskFields.A, { priority: '紧急', deadlineDate: '2026-12-16', deadlineTime: '12:00' });
  assert.deepEqual(context.notes, { A: '' });
  const island = state.islandSnapshot(new Date(2026, 11, 16, 9, 0));
  assert.equal(island.tasks[0].todayBucket, 'due');
  assert.equal(island.tasks[0].dueAt, new Date(2026, 11, 16, 12, 0).toISOString());
  assert.deepEqual(island.excludedRoots, [state.dataDir]);
  // Untouched, the recognised deadline follows the store.
  const other = oneTask().state;
  other.follow({ captures: [{ id: 'A', title: '海报', due: '2026-03-05', ocrStatus: 'completed', capturedAt: 1000 }] });
  assert.equal(other.state.tasks.A.due, '2026-03-05');
});

test('a note alone is refused when it was edited from another text', () => {
  const { state } = oneTask();
  assert.equal(state.editNote('A', '第一版', '').error, undefined);
  assert.match(state.editNote('A', '第二版', '').error, /备注已在别处更改/);
  assert.equal(state.state.tasks.A.note, '第一版');
  assert.equal(state.editNote('A', '第二版', '第一版').error, undefined);
  assert.equal(state.editorContext().notes.A, '第二版');
  assert.match(state.editNote('A', 5, '第二版').error, /必须是文本/);
  assert.match(state.editNote('Z', '', '').error, /任务不存在/);
});

test('a status change against another session or an outdated status is refused', () => {
  const { state } = oneTask();
  const cases = [
    { name: 'another session', expected: { sessionID: 'old', statusVersion: '1' }, error: /重新启动/ },
    { name: 'an outdated status', expected: { sessionID: state.session, statusVersion: '7' }, error: /状态已改为“收件箱”/ },
    { name: 'an unknown status', status: 'archived', expected: {}, error: /状态无效/ },
    { name: 'as shown', expected: { sessionID: state.session, statusVersion: '1' } },
    { name: 'without versions (the prompt)', status: 'done', expected: {} },
  ];
  for (const c of cases) {
    const done = state.changeStatus('A', c.status ?? 'processing', c.expected);
    if (c.error) assert.match(done.error, c.error, c.name);
    else assert.equal(done.error, undefined, c.name);
  }
  assert.equal(state.state.tasks.A.status, 'done');
  assert.equal(state.state.tasks.A.statusRevision, 3);
});
