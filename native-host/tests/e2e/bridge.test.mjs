// The built process with its real component, store and island, driven over its
// pipes as the host application drives it.
import { test } from 'node:test';
import { randomUUID } from 'node:crypto';
import assert from 'node:assert/strict';
import {
  chmodSync, chownSync, existsSync, lstatSync, mkdirSync, readFileSync, readdirSync, rmSync, symlinkSync,
  writeFileSync,
} from 'node:fs';
import path from 'node:path';
import { HostProcess, baseEnv, pngBytes, runOnce, tempDir } from '../../../tests/lib/hostProcess.mjs';

const contractKeys = [
  'taskMutationContract', 'assignmentContract', 'requesterContract',
  'catalogCreationContract', 'catalogNameContract', 'taskFieldContract',
];
const missing = (key) => `缺少参数：${key}`;
const busyText = '截图或附件正在保存，请完成后再操作';

function islandSnapshot(tasks = [], revision = 1) {
  return {
    taskMutationContract: 1, mutationSession: 'S1', revision, tasks, configuration: { enabled: true },
  };
}

function captureIDs(snapshot) {
  return snapshot.captures.map((c) => c.id);
}

test('ready carries the store snapshot with the contract keys at both levels', async () => {
  const host = await HostProcess.start();
  try {
    assert.equal(host.ready.event, 'ready');
    for (const key of contractKeys) {
      assert.equal(host.ready[key], 1, key);
      assert.equal(host.ready.data[key], 1, `data.${key}`);
    }
    assert.equal(host.ready.data.protocolVersion, 2);
    assert.deepEqual(host.ready.data.captures, []);
    assert.equal(typeof host.ready.data.storeID, 'string');
    const answer = await host.call('snapshot');
    assert.equal(answer.result.storeID, host.ready.data.storeID);
  } finally {
    await host.endInput();
  }
});

test('parameter checks answer with their texts and change nothing', async () => {
  const rows = [
    ['editor', undefined, missing('captureID')],
    ['editor', [], missing('captureID')],
    ['editor', { captureID: '' }, missing('captureID')],
    ['editor', { captureID: 7 }, missing('captureID')],
    ['remove', {}, missing('captureID')],
    ['recognize', {}, missing('captureID')],
    ['import', {}, missing('path')],
    ['import', { path: '' }, missing('path')],
    ['hostWorkFile', {}, missing('action')],
    ['hostWorkFile', { action: 'delete' }, '工作文件操作无效。'],
    ['catalogProjectDeleteResult', {}, missing('operationID')],
    ['projectActivityResult', { ok: true }, missing('operationID')],
    ['editorNoteResult', {}, missing('operationID')],
    ['editorStatusResult', {}, missing('operationID')],
    ['editorFieldsResult', {}, missing('operationID')],
    ['notificationMergeResult', {}, missing('operationID')],
    ['searchOCR', {}, missing('query')],
    ['configureNativeCatalog', { values: { a: 1 } }, '目录参数无效。'],
    ['configureNativeCatalog', { kind: 'x', operationID: 'o' }, '目录参数无效。'],
    ['configureNativeCatalog', { values: {} }, missing('kind')],
    ['configureNativeCatalog', { values: { name: 'x' }, kind: 'k' }, missing('operationID')],
    ['createHostMaterial', {}, '新建交付项缺少原始归属基线'],
    ['createHostMaterial', { expectedRevision: 1.5, captureID: 'a' }, '新建交付项缺少原始归属基线'],
    ['createHostMaterial', { expectedRevision: '3', captureID: 'a' }, '新建交付项缺少原始归属基线'],
    ['createHostMaterial', { expectedRevision: 3 }, missing('captureID')],
    ['createHostMaterial', { expectedRevision: 3, captureID: 'a' }, missing('hostTaskID')],
    ['createHostMaterial', { expectedRevision: 3, captureID: 'a', hostTaskID: 'h' }, missing('taskGroupID')],
    ['resolveAttachment', { captureID: 'a' }, missing('attachmentID')],
    ['openTimelineAttachment', { captureID: 'a', attachmentID: 'b' }, missing('ownerCaptureID')],
    ['addAttachments', { paths: ['/x'] }, missing('captureID')],
    ['bogus', {}, '未知主体接口：bogus'],
    ['Snapshot', {}, '未知主体接口：Snapshot'],
  ];
  const host = await HostProcess.start();
  try {
    for (const [method, params, error] of rows) {
      const answer = await host.call(method, params);
      assert.deepEqual(Object.keys(answer).sort(), ['error', 'id'], `${method} ${JSON.stringify(params)}`);
      assert.equal(answer.error, error, `${method} ${JSON.stringify(params)}`);
    }
    // A later "hostWorkFile" still runs: the refused one left nothing busy.
    assert.equal((await host.call('hostWorkFile', { action: 'open', reference: { bookmark: 'x' } })).error,
      '工作文件引用无效，请重新选择。');
    // Answers to requests nobody waits for are accepted and change nothing.
    for (const method of ['catalogProjectDeleteResult', 'projectActivityResult', 'editorNoteResult',
      'editorStatusResult', 'editorFieldsResult']) {
      assert.equal((await host.call(method, { operationID: 'nobody', ok: true })).result, true, method);
    }
    const merge = await host.call('notificationMergeResult', { operationID: 'nobody', ok: false });
    assert.equal(merge.result.protocolVersion, 2, 'a merge answer is a full snapshot');
    assert.equal(merge.result.taskFieldContract, 1);
    // Capture-scoped methods refuse an unknown capture with the component's text.
    for (const method of ['editor', 'remove', 'recognize']) {
      assert.equal((await host.call(method, { captureID: 'NOPE' })).error, '截图记录不存在或已撤销。', method);
    }
  } finally {
    await host.endInput();
  }
});

test('every method of the table is served, each with one answer', async () => {
  const methods = [
    'screenPermission', 'snapshot', 'searchOCR', 'getNativeCatalog', 'configureNativeCatalog', 'syncCatalog',
    'editorHostContext', 'catalogProjectDeleteResult', 'projectActivityResult', 'editorNoteResult',
    'editorStatusResult', 'editorFieldsResult', 'notificationMergeResult', 'editor', 'hostWorkFile',
    'closeEditor', 'manager', 'createHostMaterial', 'remove', 'recognize', 'resolveAttachment',
    'openTimelineAttachment', 'editHostVersion', 'assignHostTask', 'hostAssignmentReceipt', 'addAttachments',
    'import', 'islandSnapshot', 'islandResult', 'islandState', 'islandDisplays', 'islandExpand',
  ];
  const host = await HostProcess.start();
  try {
    for (const method of methods) {
      const answer = await host.call(method, {});
      assert.notEqual(answer.error, `未知主体接口：${method}`, method);
      assert.ok('result' in answer || typeof answer.error === 'string', method);
    }
    // (answerTo fails on an answer to any other id, so each was answered once.)
    // "close" last: it ends the process.
    assert.equal((await host.call('close', {})).result, true);
    assert.deepEqual(await host.exited, { code: 0, signal: null });
  } finally {
    await host.kill();
  }
});

test('island methods: answers before the first snapshot, the runtime after it', async () => {
  const work = tempDir();
  const data = path.join(work, 'Data');
  const host = await HostProcess.start(data);
  try {
    const before = await host.call('islandState');
    assert.deepEqual(Object.keys(before.result).sort(), ['busy', 'enabled', 'screens', 'taskCount', 'taskIDs']);
    assert.deepEqual({ ...before.result, screens: undefined },
      { busy: 0, enabled: false, screens: undefined, taskCount: 0, taskIDs: [] });
    assert.ok(Array.isArray(before.result.screens) && before.result.screens.length >= 1);
    assert.deepEqual((await host.call('islandDisplays')).result, before.result.screens);
    assert.equal((await host.call('islandExpand')).result, false);
    assert.equal((await host.call('islandResult', { operationID: 'x', ok: true })).result, true);
    assert.equal(existsSync(path.join(work, 'Island')), false, 'only a snapshot makes the runtime');

    // The island folder cannot be made: the snapshot fails and no runtime stays.
    writeFileSync(path.join(work, 'Island'), 'not a folder');
    const refused = await host.call('islandSnapshot', islandSnapshot());
    assert.equal(typeof refused.error, 'string');
    assert.equal((await host.call('islandExpand')).result, false);
    rmSync(path.join(work, 'Island'));

    // A link planted in its place is refused, and nothing is written where it points.
    const outside = tempDir('corvane-outside-');
    symlinkSync(outside, path.join(work, 'Island'));
    const linked = await host.call('islandSnapshot', islandSnapshot());
    assert.equal(linked.error, '文件架数据无法读取；原文件已保留。持久化路径含不安全链接');
    assert.deepEqual(readdirSync(outside), []);
    rmSync(path.join(work, 'Island'));

    const accepted = await host.call('islandSnapshot', islandSnapshot([{ id: 'T1', title: '主图', status: 'inbox' }]));
    assert.deepEqual(accepted, { id: accepted.id, result: true });
    assert.ok(lstatSync(path.join(work, 'Island')).isDirectory(), 'the island folder sits beside the data folder');
    const state = (await host.call('islandState')).result;
    assert.equal(state.enabled, true);
    assert.deepEqual(state.taskIDs, ['T1']);

    // A snapshot the runtime refuses fails, and the runtime stays.
    const bad = await host.call('islandSnapshot', { ...islandSnapshot(), mutationSession: 5 });
    assert.equal(typeof bad.error, 'string');
    assert.equal((await host.call('islandExpand')).result, true);
  } finally {
    await host.endInput();
  }
});

test('each change\'s event keeps its place among the lines, with the bytes a snapshot answer has', async () => {
  const host = await HostProcess.start();
  try {
    // Three changes and a snapshot request in one write: each change's text is
    // made off the main thread while the next request is already handled.
    const requests = [0, 1, 2].map((n) => ({
      id: `c${n}`, method: 'configureNativeCatalog',
      params: { kind: 'project', values: { name: `项目${n}` }, operationID: randomUUID() },
    }));
    requests.push({ id: 's', method: 'snapshot' });
    await host.write(requests.map((r) => JSON.stringify(r)).join('\n') + '\n');
    const lines = [];
    for (;;) {
      const line = await host.nextRawLine();
      assert.notEqual(line, null, host.stderr);
      lines.push(line);
      if (JSON.parse(line).id === 's') break;
    }
    const order = lines.map((l) => JSON.parse(l)).map((m) => m.id ?? m.event).filter((k) => k !== 'editor-visibility');
    assert.deepEqual(order, ['changed', 'c0', 'changed', 'c1', 'changed', 'c2', 's']);
    const projects = (line) => JSON.parse(line).data.projects.map((p) => p.name);
    const changed = lines.filter((l) => JSON.parse(l).event === 'changed');
    assert.deepEqual(changed.map((l) => projects(l).length), [1, 2, 3], 'each event shows its own change');
    // The last change's snapshot is the state the answer reads: the same bytes.
    const data = changed[2].slice('{"data":'.length, -',"event":"changed"}'.length);
    const answer = lines.at(-1).slice('{"id":"s","result":'.length, -1);
    assert.equal(data, answer);
  } finally {
    await host.endInput();
  }
});

test('import turns real image files into tasks; remove takes them away', async () => {
  const files = tempDir('corvane-files-');
  const image = path.join(files, '需求 截图.png');
  writeFileSync(image, pngBytes(8, 6));
  const host = await HostProcess.start();
  try {
    const imported = await host.call('import', { path: image, showEditor: false });
    assert.equal(typeof imported.result, 'string');
    const id = imported.result;
    const changed = await host.nextEvent('changed', (e) => captureIDs(e.data).includes(id));
    for (const key of contractKeys) assert.equal(changed.data[key], 1, key);
    assert.ok(captureIDs((await host.call('snapshot')).result).includes(id));
    assert.ok(existsSync(image), 'the source file is copied, not moved');

    // "showEditor" other than false opens the editor on the new task.
    const second = await host.call('import', { path: image, showEditor: 'no' });
    assert.equal(typeof second.result, 'string');
    assert.notEqual(second.result, id);
    const shown = await host.nextEvent('editor-visibility', (e) => e.visible === true);
    assert.equal(shown.captureID, second.result);

    for (const bad of [path.join(files, 'missing.png'), files]) {
      const refused = await host.call('import', { path: bad });
      assert.equal(typeof refused.error, 'string', bad);
    }
    assert.equal((await host.call('snapshot')).result.captures.length, 2, 'a refused import stores nothing');

    // Removing waits for the editor to close; closing answers true once its page was saved.
    assert.equal(typeof (await host.call('remove', { captureID: id })).error, 'string');
    assert.equal((await host.call('closeEditor')).result, true);
    const hidden = await host.nextEvent('editor-visibility', (e) => e.visible === false);
    assert.equal(hidden.captureID, second.result);
    assert.equal((await host.call('remove', { captureID: id })).result, true);
    assert.deepEqual(captureIDs((await host.call('snapshot')).result), [second.result]);
  } finally {
    await host.endInput();
  }
});

test('a file that is no readable image is refused before a task is made', async () => {
  const files = tempDir('corvane-files-');
  const png = pngBytes(8, 6);
  const rows = [
    ['notes.txt', Buffer.from('设计需求：首页 Banner\n')],
    ['empty.png', Buffer.alloc(0)],
    ['cut.png', png.subarray(0, png.length - 20)],
  ];
  const host = await HostProcess.start();
  try {
    for (const [name, bytes] of rows) {
      writeFileSync(path.join(files, name), bytes);
      const answer = await host.call('import', { path: path.join(files, name), showEditor: false });
      delete answer.id;
      assert.deepEqual(answer, { error: `不是可以读取的图片，未建立任务：${name}` }, name);
    }
    assert.deepEqual((await host.call('snapshot')).result.captures, []);
    assert.deepEqual(readdirSync(path.join(host.dataDir, 'Tasks')), []);
  } finally {
    await host.endInput();
  }
});

test('with the material manager open a capture is refused as unsaved; the manager\'s text comes as an event', async () => {
  const host = await HostProcess.start();
  const files = tempDir('corvane-files-');
  try {
    // An editor is open on a task as the manager opens beside it.
    const image = path.join(files, 'request.png');
    writeFileSync(image, pngBytes(8, 6));
    const id = (await host.call('import', { path: image })).result;
    assert.equal((await host.nextEvent('editor-visibility', (e) => e.visible === true)).captureID, id);
    assert.equal((await host.call('manager')).result, true);
    const refused = { error: '编辑内容尚未保存，请完成保存后再截图', errorCode: 'EDITOR_UNSAVED' };
    const reason = '请先完成或关闭物料管理窗口，再开始截图';
    for (let turn = 0; turn < 2; turn++) {
      // The gate is open again after each refusal: the next one is the same, not "busy".
      const answer = await host.call('capture');
      delete answer.id;
      assert.deepEqual(answer, refused);
      assert.equal((await host.nextEvent('error')).message, reason);
    }
    // Busy is false: a gated method runs.
    assert.equal((await host.call('editor', { captureID: id })).result, true);
    // The refusal leaves the editor where it was.
    await host.call('snapshot');
    const hidden = (host.events ?? []).filter((e) => e.event === 'editor-visibility' && e.visible === false);
    assert.deepEqual(hidden, []);
  } finally {
    await host.endInput();
  }
});

test('a link planted as the lock file is refused and nothing is made where it points', async () => {
  const data = tempDir();
  const outside = path.join(tempDir('corvane-outside-'), 'victim');
  symlinkSync(outside, path.join(data, '.host.lock'));
  const result = await runOnce(['--data', data]);
  assert.equal(result.code, 1);
  assert.deepEqual(JSON.parse(result.stdout.toString()), {
    event: 'fatal',
    message: '截图目录中的锁文件 .host.lock 是符号链接，已拒绝使用；请删除该链接后重试：'
      + `open ${path.join(data, '.host.lock')}: Too many levels of symbolic links`,
  });
  assert.match(result.stderr.toString(), /\.host\.lock/);
  assert.equal(existsSync(outside), false);
  assert.equal(lstatSync(path.join(data, '.host.lock')).isSymbolicLink(), true);
});

// A lock that cannot be taken for another reason than a second process says
// that reason, with the system's own error after it and on standard error.
test('a lock that cannot be opened stops start-up and says why', async (t) => {
  // One line: the fatal event with its message.
  const fatal = (result) => {
    assert.equal(result.stdout.toString().split('\n').length, 2, result.stdout.toString());
    return JSON.parse(result.stdout.toString());
  };
  await t.test('the lock file is a folder', async () => {
    const data = tempDir();
    mkdirSync(path.join(data, '.host.lock'));
    const result = await runOnce(['--data', data]);
    assert.equal(result.code, 1);
    assert.deepEqual(fatal(result), { event: 'fatal',
      message: `截图目录无法加锁，请检查其中的 .host.lock：open ${path.join(data, '.host.lock')}: Is a directory` });
    assert.match(result.stderr.toString(), /\.host\.lock: Is a directory/);
  });
  await t.test('the folder cannot be written', async () => {
    const base = tempDir();
    const data = path.join(base, 'Data');
    mkdirSync(data);
    // Root writes anywhere: the process then runs as nobody over folders it
    // may enter but not change.
    const asRoot = process.getuid() === 0;
    chmodSync(base, 0o755);
    chmodSync(data, asRoot ? 0o755 : 0o555);
    const runtime = tempDir('corvane-runtime-');
    if (asRoot) chownSync(runtime, 65534, 65534);
    chmodSync(runtime, 0o700);
    const options = asRoot ? { uid: 65534, gid: 65534 } : {};
    const result = await runOnce(['--data', data], {
      env: baseEnv({ XDG_RUNTIME_DIR: runtime, HOME: runtime }), ...options,
    });
    chmodSync(data, 0o755);
    assert.equal(result.code, 1);
    assert.deepEqual(fatal(result), { event: 'fatal',
      message: `没有截图目录的写入权限，请检查文件夹权限：open ${path.join(data, '.host.lock')}: Permission denied` });
    assert.match(result.stderr.toString(), /\.host\.lock: Permission denied/);
    assert.equal(existsSync(path.join(data, '.host.lock')), false);
  });
});

test('a data folder that cannot be made stops start-up with the system\'s reason', async () => {
  const base = tempDir();
  writeFileSync(path.join(base, 'file'), 'in the way');
  const data = path.join(base, 'file', 'Data');
  const result = await runOnce(['--data', data]);
  assert.equal(result.code, 1);
  const lines = result.stdout.toString().split('\n');
  assert.equal(lines.length, 2);
  assert.equal(lines[1], '');
  const fatal = JSON.parse(lines[0]);
  assert.deepEqual(Object.keys(fatal).sort(), ['event', 'message']);
  assert.equal(fatal.event, 'fatal');
  assert.match(fatal.message, /Not a directory/);
  assert.ok(fatal.message.includes(path.join(base, 'file')), fatal.message);
});

test('SIGTERM while connected asks the host; end of input then closes in order', async () => {
  const host = await HostProcess.start();
  try {
    host.child.kill('SIGTERM');
    assert.deepEqual(await host.nextMessage(), { event: 'quit-requested' });
    assert.equal((await host.call('snapshot')).result.protocolVersion, 2, 'still running');
  } finally {
    assert.deepEqual(await host.endInput(), { code: 0, signal: null });
  }
});

test('"close" answers true and the process ends', async () => {
  const host = await HostProcess.start();
  const answer = await host.call('close');
  assert.equal(answer.result, true);
  assert.deepEqual(await host.exited, { code: 0, signal: null });
});

test('while a work file is being chosen the busy gates hold', async () => {
  const host = await HostProcess.start();
  try {
    await host.write(JSON.stringify({ id: 'choose', method: 'hostWorkFile', params: { action: 'choose' } }) + '\n');
    const rows = [
      ['editor', { captureID: 'X' }, { error: busyText }],
      ['manager', {}, { error: busyText }],
      ['import', { path: '/nonexistent.png' }, { error: busyText }],
      ['capture', {}, { error: '截图或附件正在保存，请稍后再试', errorCode: 'NATIVE_BUSY' }],
      ['hostWorkFile', { action: 'open' }, { error: '请先完成当前操作。' }],
      ['close', {}, { error: '附件、截图或文件架正在保存，请稍后退出' }],
    ];
    for (const [method, params, expected] of rows) {
      const answer = await host.call(method, params);
      delete answer.id;
      assert.deepEqual(answer, expected, method);
    }
    // Methods outside the gates still run.
    assert.equal((await host.call('snapshot')).result.protocolVersion, 2);
    assert.equal((await host.call('remove', { captureID: 'NOPE' })).error, '截图记录不存在或已撤销。');
  } finally {
    await host.kill(); // the dialog would wait for a person
  }
});

test('a work file reference that is no object is read as none: the chooser opens', async () => {
  for (const reference of ['file:///x', ['x'], 7]) {
    const host = await HostProcess.start();
    try {
      await host.write(JSON.stringify({ id: 'w', method: 'hostWorkFile', params: { action: 'open', reference } }) + '\n');
      // The chooser waits for a person; while it shows, the next one waits its turn.
      const next = await host.call('hostWorkFile', { action: 'open' });
      assert.deepEqual({ ...next, id: undefined }, { id: undefined, error: '请先完成当前操作。' }, JSON.stringify(reference));
    } finally {
      await host.kill();
    }
  }
});

test('left-overs stay where they are and are named at every start; a task folder replaced by a link is said to be one', async () => {
  const data = path.join(tempDir(), 'Data');
  const files = tempDir('corvane-files-');
  const image = path.join(files, 'request.png');
  writeFileSync(image, pngBytes(8, 6));
  let host = await HostProcess.start(data);
  const id = (await host.call('import', { path: image, showEditor: false })).result;
  assert.equal(typeof id, 'string');
  await host.endInput();

  writeFileSync(path.join(data, 'Incoming', 'x.png'), pngBytes(3, 3));
  mkdirSync(path.join(data, 'Tasks', 'unknown'));
  writeFileSync(path.join(data, 'Tasks', 'unknown', 'task.json'), '{}');
  const outside = path.join(tempDir('corvane-outside-'), 'task');
  mkdirSync(outside);
  writeFileSync(path.join(outside, 'task.json'), '{}');
  rmSync(path.join(data, 'Tasks', id), { recursive: true });
  symlinkSync(outside, path.join(data, 'Tasks', id));
  const expected = [
    '未完成截图保留在 Incoming/x.png，可通过导入图片恢复。',
    `任务文件夹 Tasks/${id} 是符号链接，未跟随读取；请把任务文件夹放回原处。`,
    '未提交文件保留在 Tasks/unknown，未自动创建重复记录。',
  ];
  for (let start = 0; start < 2; start++) {
    host = await HostProcess.start(data);
    try {
      assert.deepEqual(host.ready.data.warnings, expected, `start ${start}`);
      assert.deepEqual((await host.call('snapshot')).result.warnings, expected);
    } finally {
      await host.endInput();
    }
    assert.equal(existsSync(path.join(data, 'Incoming', 'x.png')), true);
    assert.equal(readFileSync(path.join(data, 'Tasks', 'unknown', 'task.json'), 'utf8'), '{}');
    assert.equal(lstatSync(path.join(data, 'Tasks', id)).isSymbolicLink(), true);
    assert.deepEqual(readdirSync(outside), ['task.json'], 'nothing written through the link');
    assert.deepEqual(readdirSync(path.join(data, 'Recovery')).filter((n) => !n.startsWith('startup-')), []);
  }
});

test('a second process on the same folder is refused while the first works on', async () => {
  const first = await HostProcess.start();
  try {
    const second = await runOnce(['--data', first.dataDir]);
    assert.equal(second.code, 1);
    assert.equal(second.stdout.toString(), '{"event":"fatal","message":"截图目录正在由另一个进程使用"}\n');
    assert.equal(second.stderr.toString().includes('.host.lock'), false, 'a held lock is no error to log');
    assert.equal((await first.call('snapshot')).result.protocolVersion, 2);
    assert.deepEqual(readdirSync(first.dataDir).filter((n) => n.startsWith('capture-')), []);
  } finally {
    await first.endInput();
  }
});

test('a store that cannot open stops start-up with its own message', async () => {
  const data = tempDir();
  writeFileSync(path.join(data, 'assignment-state.json'), '{"schemaVersion": 2, "trunc');
  const result = await runOnce(['--data', data]);
  assert.equal(result.code, 1);
  const lines = result.stdout.toString().split('\n').filter(Boolean);
  assert.equal(lines.length, 1);
  const fatal = JSON.parse(lines[0]);
  assert.equal(fatal.event, 'fatal');
  assert.ok(fatal.message.length > 0);
  assert.equal(readFileSync(path.join(data, 'assignment-state.json'), 'utf8'), '{"schemaVersion": 2, "trunc',
    'the damaged file is left for a person to look at');
});

test('the editor context is taken as it comes and an absent editor closes at once', async () => {
  const host = await HostProcess.start();
  try {
    const contexts = [
      { taskIDs: { a: 'H1' }, deletedCaptureIDs: ['b'], hostRevision: 3, mutationSession: 'S1', appearance: 'dark' },
      { taskIDs: ['a'], hostRevision: '3', statuses: { a: 1 }, appearance: 7 },
      {},
    ];
    for (const context of contexts) {
      const answer = await host.call('editorHostContext', context);
      assert.equal(answer.result, true, JSON.stringify(context));
    }
    const closed = await host.call('closeEditor', {});
    assert.equal(closed.result, true);
    const hidden = await host.nextEvent('editor-visibility');
    assert.equal(hidden.visible, false);
    assert.equal(hidden.captureID, '');
  } finally {
    await host.endInput();
  }
});
