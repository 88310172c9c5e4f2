// The example host's own bookkeeping: its catalog digest (which the native
// process recomputes and must match byte for byte), its task file and the
// island rows it derives from the tasks.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdtempSync, readFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { HostState, catalogDigest, islandRow } from '../hostState.mjs';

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
