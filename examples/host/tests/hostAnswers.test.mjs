// What the example host answers to the process's request events and the
// island's commands: what it kept, or a refusal with the reason, and the
// host's view pushed only after a change. A real HostState in a folder of its
// own; these answers do not call the process.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdtempSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { hostAnswers } from '../hostAnswers.mjs';
import { HostState } from '../hostState.mjs';

function setUp({ editorAnswer = { result: true } } = {}) {
  const work = mkdtempSync(path.join(tmpdir(), 'corvane-example-answers-'));
  const state = new HostState(path.join(work, 'Data'));
  state.follow({ captures: [{ id: 'A', title: '海报', due: '2026-03-01', ocrStatus: 'completed', capturedAt: 1000 }] });
  const pushed = { count: 0 };
  const opened = [];
  const said = [];
  const captures = { count: 0 };
  const answers = hostAnswers({
    state,
    native: { call: () => { throw new Error('these answers do not call the process'); } },
    say: (line) => said.push(line),
    hostChanged: () => { pushed.count += 1; },
    openEditor: async (id) => { opened.push(id); return editorAnswer; },
    startCapture: () => { captures.count += 1; },
  });
  return { state, answers, pushed, opened, said, captures };
}

test('the editor\'s and the result panel\'s requests are answered with what was kept', () => {
  const cases = [
    { name: 'fields kept', event: { event: 'editor-fields-request', captureID: 'A', taskID: 'A',
      changes: { priority: '高', deadlineDate: '2026-12-16', deadlineTime: '12:00', note: '两版' } },
    method: 'editorFieldsResult', ok: true, pushed: 1,
    reply: { taskFields: { priority: '高', deadlineDate: '2026-12-16', deadlineTime: '12:00' }, note: '两版',
      due: '2026-12-16T12:00', syncPending: false },
    said: 'editor: kept priority 高, deadline 2026-12-16 12:00 and the note of task 1 “海报”' },
    { name: 'fields refused', event: { event: 'editor-fields-request', captureID: 'A', changes: { priority: '最高' } },
      method: 'editorFieldsResult', ok: false, error: /优先级无效/, pushed: 0 },
    { name: 'fields from an earlier run', event: { event: 'editor-fields-request', captureID: 'A', sessionID: 'old',
      changes: { priority: '高' } }, method: 'editorFieldsResult', ok: false, error: /重新启动/, pushed: 0 },
    { name: 'fields of a task the host lacks', event: { event: 'editor-fields-request', captureID: 'Z',
      changes: { priority: '高' } }, method: 'editorFieldsResult', ok: false, error: /任务不存在/, pushed: 0 },
    { name: 'note kept', event: { event: 'editor-note-request', captureID: 'A', note: '先出配色', baseline: '' },
      method: 'editorNoteResult', ok: true, pushed: 1, reply: { note: '先出配色', syncPending: false },
      said: 'editor: kept the note of task 1 “海报”' },
    { name: 'note from a stale baseline', event: { event: 'editor-note-request', captureID: 'A', note: 'x', baseline: '旧' },
      method: 'editorNoteResult', ok: false, error: /备注已在别处更改/, pushed: 0 },
    { name: 'status by its label', event: { event: 'editor-status-request', captureID: 'A', status: '修改中',
      statusVersion: '1' }, method: 'editorStatusResult', ok: true, pushed: 1,
    reply: { status: 'processing', statusVersion: '2', syncPending: false } },
    { name: 'status against an outdated one', event: { event: 'editor-status-request', captureID: 'A', status: 'done',
      statusVersion: '5' }, method: 'editorStatusResult', ok: false, error: /请核对后再改/, pushed: 0 },
    { name: 'an unknown status', event: { event: 'editor-status-request', captureID: 'A', status: '归档' },
      method: 'editorStatusResult', ok: false, error: /状态无效：归档/, pushed: 0 },
    { name: 'project deletion', event: { event: 'catalog-project-delete-request', projectID: 'P' },
      method: 'catalogProjectDeleteResult', ok: false, error: /不删除项目/, pushed: 0 },
    { name: 'notification merge', event: { event: 'notification-merge-request' },
      method: 'notificationMergeResult', ok: false, error: /不合并需求/, pushed: 0 },
    { name: 'project activity: none recorded', event: { event: 'project-activity-request' },
      method: 'projectActivityResult', ok: true, pushed: 0, reply: { hostProjectActivity: {}, hostCatalogUsage: {} } },
  ];
  for (const c of cases) {
    const { state, answers, pushed, said } = setUp();
    const event = { operationID: 'OP-1', sessionID: undefined, ...c.event };
    if (event.sessionID === undefined) event.sessionID = state.session;
    const [method, reply] = answers.requestAnswers[event.event](event);
    assert.equal(method, c.method, c.name);
    assert.equal(reply.operationID, 'OP-1', c.name);
    assert.equal(reply.ok, c.ok, c.name);
    assert.equal(pushed.count, c.pushed, `${c.name}: the host's view is pushed after a change only`);
    if (c.error) assert.match(reply.error, c.error, c.name);
    else assert.equal(reply.error, undefined, c.name);
    for (const [key, value] of Object.entries(c.reply ?? {})) assert.deepEqual(reply[key], value, `${c.name}: ${key}`);
    if (c.ok && c.method !== 'projectActivityResult') assert.equal(reply.revision, state.state.revision, c.name);
    if (c.said) assert.deepEqual(said, [c.said], c.name);
  }
});

test('the island\'s commands are answered with what the host did', async () => {
  const base = (state) => ({ taskID: 'A', sessionID: state.session, workFileVersion: '1', statusVersion: '1' });
  const link = { bookmark: 'YQ==', name: 'a.psd' };
  const cases = [
    { name: 'status as shown', command: 'setStatus', fields: { status: 'done' }, ok: true,
      check: (s) => assert.equal(s.state.tasks.A.status, 'done'), said: ['island: task 1 “海报” → 已完成'] },
    { name: 'status against an outdated one', command: 'setStatus', fields: { status: 'done', statusVersion: '3' },
      ok: false, message: /请核对后再改/ },
    { name: 'status from an earlier run', command: 'setStatus', fields: { status: 'done', sessionID: 'old' },
      ok: false, message: /重新启动/ },
    { name: 'a work file linked', command: 'setWorkFile', fields: { workFile: link }, ok: true,
      check: (s) => assert.deepEqual(s.state.tasks.A.workFile, link) },
    { name: 'a work file over a changed link', command: 'refreshWorkFile', fields: { workFile: link, workFileVersion: '4' },
      ok: false, message: /工作文件已在别处更改/ },
    { name: 'a work file of a task the host lacks', command: 'clearWorkFile', fields: { taskID: 'Z' },
      ok: false, message: /任务不存在/ },
    { name: 'the main window', command: 'showMain', fields: {}, ok: false, message: /没有主窗口/ },
    { name: 'an unknown command', command: 'archive', fields: {}, ok: false, message: /不支持此操作/ },
    { name: 'a task row opened', command: 'openTask', fields: { paths: [] }, ok: true, opened: ['A'] },
    { name: 'a task the host lacks opened', command: 'openTask', fields: { taskID: 'Z', paths: [] }, ok: false,
      message: /任务不存在/, opened: [] },
    { name: 'a task whose editor does not open', command: 'openTask', fields: { paths: [] },
      editorAnswer: { error: '编辑器正忙' }, ok: false, message: /编辑器未能打开：编辑器正忙/, opened: ['A'] },
    { name: 'a new task without an image', command: 'createTask', fields: { paths: ['/tmp/说明.txt'] }, ok: false,
      message: /请拖入一张需求截图/, captures: 0 },
    { name: 'a new task with nothing dropped', command: 'createTask', fields: { paths: [] }, ok: true, captures: 1 },
    { name: 'a new task, no paths at all', command: 'createTask', fields: {}, ok: true, captures: 1 },
  ];
  for (const c of cases) {
    const { state, answers, opened, said, captures } = setUp({ editorAnswer: c.editorAnswer });
    const answer = await answers.islandAnswer({ command: c.command, operationID: 'OP', ...base(state), ...c.fields });
    assert.equal(answer.ok, c.ok, c.name);
    if (c.message) assert.match(answer.message, c.message, c.name);
    else assert.equal(answer.message, undefined, c.name);
    if (c.opened) assert.deepEqual(opened, c.opened, c.name);
    if (c.said) assert.deepEqual(said, c.said, c.name);
    c.check?.(state);
    if (c.captures !== undefined) {
      // The capture starts after the island has had its answer.
      assert.equal(captures.count, 0, c.name);
      await new Promise((resolve) => setImmediate(resolve));
      assert.equal(captures.count, c.captures, c.name);
    }
  }
});
