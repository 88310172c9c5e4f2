// Faults met from outside the process: a data folder on a read-only disk, an
// island folder that another process already keeps, a host killed while its
// OCR engine works, a Trash move whose commit never came, and an import
// refused on a full disk.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { spawn, spawnSync } from 'node:child_process';
import {
  chmodSync, closeSync, existsSync, fstatSync, ftruncateSync, mkdirSync, openSync, readFileSync, readdirSync, renameSync,
  rmSync, symlinkSync, writeFileSync, writeSync,
} from 'node:fs';
import path from 'node:path';
import { HostProcess, baseEnv, hostBinary, pngBytes, tempDir } from '../../../tests/lib/hostProcess.mjs';

function islandSnapshot() {
  return { taskMutationContract: 1, mutationSession: 'S1', revision: 1, tasks: [], configuration: { enabled: true } };
}

// A private mount namespace: what is mounted there is gone with the process
// and never seen by the machine. Root needs none of its own user namespace.
const unshareArgs = process.getuid() === 0 ? ['-m', '--propagation', 'private'] : ['-r', '-m', '--propagation', 'private'];
const namespaces = spawnSync('unshare', [...unshareArgs, 'true']).status === 0;

function runInNamespace(script, args) {
  return new Promise((resolve, reject) => {
    const child = spawn('unshare', [...unshareArgs, 'sh', '-ec', script, 'sh', ...args],
      { env: baseEnv(), cwd: tempDir('corvane-cwd-'), stdio: ['pipe', 'pipe', 'pipe'] });
    const out = [];
    const err = [];
    child.stdout.on('data', (d) => out.push(d));
    child.stderr.on('data', (d) => err.push(d));
    child.on('error', reject);
    child.on('close', (code) => resolve({ code, stdout: Buffer.concat(out).toString(), stderr: Buffer.concat(err).toString() }));
    child.stdin.end();
  });
}

test('a data folder on a read-only disk stops start-up saying so', { skip: !namespaces && 'no private mount namespace here' },
  async () => {
    const data = path.join(tempDir(), 'Data');
    mkdirSync(data);
    const result = await runInNamespace(
      'mount --bind "$1" "$1"; mount -o remount,bind,ro "$1"; exec "$2" --data "$1"', [data, hostBinary]);
    assert.equal(result.code, 1, result.stderr);
    assert.deepEqual(JSON.parse(result.stdout), {
      event: 'fatal',
      message: '截图目录所在的磁盘是只读的，请换用可写的文件夹：'
        + `open ${path.join(data, '.host.lock')}: Read-only file system`,
    });
  });

test('two data folders in one parent keep the island beside them one at a time', async () => {
  const parent = tempDir();
  const first = await HostProcess.start(path.join(parent, 'First'));
  let second;
  try {
    second = await HostProcess.start(path.join(parent, 'Second'));
    assert.equal((await first.call('islandSnapshot', islandSnapshot())).result, true);
    const refused = await second.call('islandSnapshot', islandSnapshot());
    assert.equal(refused.error, '灵动岛目录正在由另一个进程使用');
    assert.equal((await second.call('islandExpand')).result, false, 'no runtime without the folder');

    // The first process's shelf is the one on disk, whole.
    const shelves = JSON.parse(readFileSync(path.join(parent, 'Island', 'shelves.json'), 'utf8'));
    assert.deepEqual(shelves, { items: [], schema: 1 });

    // Once the first is gone, the second takes the island over.
    assert.deepEqual(await first.endInput(), { code: 0, signal: null });
    assert.equal((await second.call('islandSnapshot', islandSnapshot())).result, true);
    assert.equal((await second.call('islandExpand')).result, true);
  } finally {
    if (!first.closed) await first.endInput();
    if (second) await second.endInput();
  }
});

// Whether the process has ended: gone, or a zombie no one has reaped yet.
function ended(pid) {
  try {
    return readFileSync(`/proc/${pid}/stat`, 'utf8').replace(/^.*\) /s, '')[0] === 'Z';
  } catch {
    return true;
  }
}

async function until(condition, what, limitMs = 20000) {
  const deadline = Date.now() + limitMs; // bounds a failing run; nothing is timed
  while (!condition()) {
    if (Date.now() > deadline) throw new Error(`gave up waiting: ${what}`);
    await new Promise((resolve) => setTimeout(resolve, 10));
  }
}

test('a killed host takes its OCR engine with it', async () => {
  const work = tempDir();
  const pidFile = path.join(work, 'engine.pid');
  const engine = path.join(work, 'corvane-ocr');
  writeFileSync(engine, `#!/bin/sh\necho $$ > '${pidFile}.tmp'\nmv '${pidFile}.tmp' '${pidFile}'\nexec sleep 1000\n`);
  chmodSync(engine, 0o755);
  const image = path.join(work, 'request.png');
  writeFileSync(image, pngBytes());
  const host = await HostProcess.start(path.join(work, 'Data'), { args: ['--python', engine] });
  let enginePid;
  try {
    const answer = await host.call('import', { path: image, showEditor: false });
    assert.equal(typeof answer.result, 'string', JSON.stringify(answer));
    await until(() => existsSync(pidFile), 'the engine to start');
    enginePid = Number(readFileSync(pidFile, 'utf8'));
    assert.equal(ended(enginePid), false);
    host.kill();
    assert.equal((await host.exited).signal, 'SIGKILL');
    await until(() => ended(enginePid), 'the engine to end with its host');
  } finally {
    host.kill();
    if (enginePid && !ended(enginePid)) process.kill(enginePid, 'SIGKILL');
  }
});

// ---- a trash whose commit never came, and a refused import ----

const kTrashedUnconfirmed = '文件已移到废纸篓，但附件记录未确认。请重新打开需求核对。';
const kInTrash = '附件文件已在废纸篓中，附件记录仍保留；可从废纸篓恢复文件，或移除这份附件。';
const kOpenInTrash = '托管附件已在废纸篓中，可从废纸篓恢复，或移除这份附件。';
const kStateFile = 'assignment-state.json';

function listedAttachments(dataDir, owner) {
  const state = JSON.parse(readFileSync(path.join(dataDir, kStateFile), 'utf8'));
  return (state.records[owner]?.batches ?? []).flatMap((batch) => batch.attachments.map((a) => a.id));
}

const withoutId = ({ id, ...rest }) => rest;

// A listed attachment whose file is in the Trash says so when opened, looked
// up or trashed again, and its entry can still be removed.
async function checkEntryInTrash(host, file, identity) {
  assert.deepEqual(withoutId(await host.call('openTimelineAttachment', file)),
    { error: kOpenInTrash, errorCode: 'ATTACHMENT_MISSING' });
  assert.deepEqual(withoutId(await host.call('editHostVersion', { ...file, action: 'inspectTrash' })), { error: kInTrash });
  assert.deepEqual(withoutId(await host.call('editHostVersion', { ...file, action: 'trash', expectedIdentity: identity })),
    { error: kInTrash });
}

// A data folder on a tmpfs of its own in a private mount namespace; the test
// reaches it through the process's /proc root.
async function startOnTmpfs(size = '2m') {
  const mount = tempDir('corvane-tmpfs-');
  const env = baseEnv({ XDG_DATA_HOME: path.join(mount, 'share') });
  const wrap = ['unshare', ...unshareArgs, 'sh', '-ec', `mount -t tmpfs -o size=${size} tmpfs "$1"; shift; exec "$@"`,
    'sh', mount];
  const host = new HostProcess(['--data', path.join(mount, 'Data')], { env, wrap });
  host.ready = await host.nextMessage();
  const inside = (p) => `/proc/${host.child.pid}/root${p}`;
  host.dataDir = inside(path.join(mount, 'Data'));
  host.trashDir = inside(path.join(mount, 'share', 'Trash'));
  host.fill = inside(path.join(mount, 'fill'));
  return host;
}

// Fills the disk, then frees exactly `pages` pages of it.
function fillLeaving(file, pages) {
  const fd = openSync(file, 'w');
  try {
    const block = Buffer.alloc(4096, 0x61);
    try {
      for (;;) writeSync(fd, block);
    } catch (error) {
      if (error.code !== 'ENOSPC') throw error;
    }
    const used = Math.ceil(fstatSync(fd).size / 4096);
    assert.ok(used > pages, 'the fill took the disk');
    ftruncateSync(fd, (used - pages) * 4096);
  } finally {
    closeSync(fd);
  }
}

async function importWithNote(host) {
  const files = tempDir('corvane-files-');
  const image = path.join(files, 'shot.png');
  writeFileSync(image, pngBytes(8, 6));
  const note = path.join(files, '需求.txt');
  writeFileSync(note, '主视觉海报\n');
  const captureID = (await host.call('import', { path: image, showEditor: false })).result;
  assert.equal(typeof captureID, 'string');
  const added = (await host.call('addAttachments', { captureID, paths: [note] })).result;
  const file = { captureID, ownerCaptureID: captureID, attachmentID: added.importedAttachmentIDs[0] };
  return { image, file };
}

// Each row cuts the trash short between the move and the commit: the answer is
// the trash's own sentence, the file is in the Trash and the record still
// names it, at once and after a restart.
const trashCuts = [
  { name: 'a scratch file that cannot be written',
    start: async () => {
      const home = tempDir('corvane-home-');
      const env = baseEnv({ XDG_DATA_HOME: path.join(home, 'data') });
      const host = await HostProcess.start(path.join(tempDir(), 'Data'), { env });
      host.trashDir = path.join(home, 'data', 'Trash');
      host.restart = () => HostProcess.start(host.dataDir, { env });
      return host;
    },
    block: (host) => mkdirSync(path.join(host.dataDir, `${kStateFile}.tmp`)),
    unblock: (host) => rmSync(path.join(host.dataDir, `${kStateFile}.tmp`), { recursive: true }) },
  { name: 'a full disk', skip: !namespaces && 'no private mount namespace here',
    start: () => startOnTmpfs(),
    block: (host) => fillLeaving(host.fill, 1), // room for the Trash's info file only
    unblock: (host) => rmSync(host.fill) },
];

for (const cut of trashCuts) {
  test(`a trash cut short by ${cut.name} says so, and the entry left says where its file is`, { skip: cut.skip },
    async () => {
      let host = await cut.start();
      try {
        const { file } = await importWithNote(host);
        const inspected = (await host.call('editHostVersion', { ...file, action: 'inspectTrash' })).result;
        cut.block(host);
        const answer = await host.call('editHostVersion',
          { ...file, action: 'trash', expectedIdentity: inspected.identity });
        cut.unblock(host);
        assert.deepEqual(withoutId(answer), { error: kTrashedUnconfirmed });
        assert.ok(existsSync(path.join(host.trashDir, 'files', path.basename(inspected.path))), 'in the Trash');
        assert.ok(listedAttachments(host.dataDir, file.captureID).includes(file.attachmentID), 'still listed');
        await checkEntryInTrash(host, file, inspected.identity);
        if (host.restart) {
          await host.endInput();
          host = await host.restart();
          await checkEntryInTrash(host, file, inspected.identity);
        }
        assert.deepEqual((await host.call('editHostVersion', { ...file, action: 'remove' })).result, {});
        assert.equal(listedAttachments(host.dataDir, file.captureID).includes(file.attachmentID), false);
        assert.equal((await host.call('resolveAttachment', file)).error, '截图记录不存在或已撤销。');
      } finally {
        await host.endInput();
      }
    });
}

test('an import refused on a full disk leaves no task folder', { skip: !namespaces && 'no private mount namespace here' },
  async () => {
    const host = await startOnTmpfs();
    try {
      const { image, file } = await importWithNote(host);
      const before = readFileSync(path.join(host.dataDir, kStateFile));
      fillLeaving(host.fill, 2); // the screenshot and task.json fit; the state does not
      const refused = await host.call('import', { path: image, showEditor: false });
      rmSync(host.fill);
      assert.equal(typeof refused.error, 'string', JSON.stringify(refused));
      assert.match(refused.error, /磁盘空间不足/);
      assert.deepEqual(readFileSync(path.join(host.dataDir, kStateFile)), before, 'the state file stands');
      assert.deepEqual(readdirSync(path.join(host.dataDir, 'Tasks')), [file.captureID]);
      assert.deepEqual(readdirSync(path.join(host.dataDir, 'Incoming')), []);
      // With room again the same import goes through.
      assert.equal(typeof (await host.call('import', { path: image, showEditor: false })).result, 'string');
    } finally {
      await host.endInput();
    }
  });

// ---- texts that name the cause ----

test('start-up where the data folder cannot be made says why in words first',
  { skip: !namespaces && 'no private mount namespace here' }, async () => {
    const parent = tempDir();
    const file = path.join(parent, 'file');
    writeFileSync(file, 'not a folder');
    const rows = [
      { name: 'a read-only parent', data: path.join(parent, 'Data'),
        script: 'mount --bind "$1" "$1"; mount -o remount,bind,ro "$1"; exec "$2" --data "$3"', args: [parent],
        message: '截图目录所在的磁盘是只读的，请换用可写的文件夹：'
          + `mkdir ${path.join(parent, 'Data')}: Read-only file system` },
      { name: 'a file in its place', data: file, script: 'exec "$2" --data "$3"', args: [parent],
        message: `截图目录或它上层的路径中有一项是文件而不是文件夹，请换用其他文件夹：mkdir ${file}: Not a directory` },
      { name: 'a file above it', data: path.join(file, 'Data'), script: 'exec "$2" --data "$3"', args: [parent],
        message: '截图目录或它上层的路径中有一项是文件而不是文件夹，请换用其他文件夹：'
          + `mkdir ${path.join(file, 'Data')}: Not a directory` },
    ];
    for (const row of rows) {
      const result = await runInNamespace(row.script, [...row.args, hostBinary, row.data]);
      assert.equal(result.code, 1, `${row.name}: ${result.stderr}`);
      assert.deepEqual(JSON.parse(result.stdout), { event: 'fatal', message: row.message }, row.name);
    }
  });

test('a data folder named Island is told apart from a second process', async () => {
  const host = await HostProcess.start(path.join(tempDir(), 'Island'));
  try {
    assert.equal((await host.call('islandSnapshot', islandSnapshot())).error,
      '灵动岛目录就是截图目录本身（截图目录名为 Island），请给截图目录换一个名称');
  } finally {
    await host.endInput();
  }
});

test('resolveAttachment on a link names the attachment, not a diagnosis', async () => {
  const rows = [
    { name: 'the file', swap: (task, stored) => {
      renameSync(stored, `${stored}.real`);
      symlinkSync(`${stored}.real`, stored);
    } },
    { name: 'the task folder', swap: (task) => {
      renameSync(task, `${task}.real`);
      symlinkSync(`${task}.real`, task);
    } },
  ];
  for (const row of rows) {
    const host = await HostProcess.start();
    try {
      const { file } = await importWithNote(host);
      const stored = (await host.call('resolveAttachment', file)).result;
      row.swap(path.join(host.dataDir, 'Tasks', file.captureID), stored);
      assert.deepEqual(withoutId(await host.call('resolveAttachment', file)), {
        error: '附件位置已变化或包含不安全的链接，请重新添加可信文件。', errorCode: 'ATTACHMENT_UNSAFE',
      }, row.name);
    } finally {
      await host.endInput();
    }
  }
});

test('a copy cut short by a full disk names the write and the copy', { skip: !namespaces && 'no private mount namespace here' },
  async () => {
    const host = await startOnTmpfs();
    try {
      const files = tempDir('corvane-files-');
      const image = path.join(files, 'shot.png');
      writeFileSync(image, pngBytes(8, 6));
      fillLeaving(host.fill, 0);
      const refused = await host.call('import', { path: image, showEditor: false });
      rmSync(host.fill);
      assert.match(refused.error ?? '', /^磁盘空间不足：write \/.*\/Incoming\/[0-9A-F-]{36}\/attachments\/[0-9A-F-]{36}-shot\.png: No space left on device$/);
    } finally {
      await host.endInput();
    }
  });

test('opening a file no application takes points to the file manager', async () => {
  const empty = tempDir('corvane-no-apps-');
  const env = baseEnv({
    XDG_DATA_HOME: path.join(empty, 'data'), XDG_DATA_DIRS: empty,
    XDG_CONFIG_HOME: path.join(empty, 'config'), XDG_CONFIG_DIRS: empty,
  });
  const host = await HostProcess.start(path.join(tempDir(), 'Data'), { env });
  try {
    const { file } = await importWithNote(host);
    assert.deepEqual(withoutId(await host.call('openTimelineAttachment', file)), {
      error: '系统未为此文件类型找到默认应用，请在文件管理器中选择“打开方式”。', errorCode: 'ATTACHMENT_NO_APP',
    });
  } finally {
    await host.endInput();
  }
});

// ---- a bounded storm of kills ----

// Every attachment the state lists, with where its file belongs.
function listedFiles(dataDir) {
  const state = JSON.parse(readFileSync(path.join(dataDir, kStateFile), 'utf8'));
  return Object.entries(state.records).flatMap(([owner, record]) => record.batches.flatMap((batch) =>
    batch.attachments.map((a) => ({ owner, id: a.id, file: path.join(dataDir, 'Tasks', owner, a.relativePath) }))));
}

// Sends one request and kills the process `delayMs` later; the answer, when it
// came first.
async function killDuring(host, method, params, delayMs) {
  const id = `storm-${method}`;
  await host.write(`${JSON.stringify({ id, method, params })}\n`);
  await new Promise((resolve) => setTimeout(resolve, delayMs));
  host.kill();
  await host.exited;
  return host.rawLines.map((line) => JSON.parse(line)).find((message) => message.id === id);
}

test('SIGKILLs during mutations lose nothing that was answered', async (t) => {
  const home = tempDir('corvane-home-');
  const env = baseEnv({ XDG_DATA_HOME: path.join(home, 'data') });
  const dataDir = path.join(tempDir(), 'Data');
  const files = tempDir('corvane-files-');
  const image = path.join(files, 'shot.png');
  writeFileSync(image, pngBytes(8, 6));
  const note = path.join(files, '需求.txt');
  writeFileSync(note, '主视觉海报\n'.repeat(64));
  const tasks = new Set();
  const kept = new Map(); // attachment id -> owner, answered as added and not trashed
  const trashed = new Set();
  let killedInTrash = 0;
  const kRounds = 36; // bounded: a few dozen kills, a few seconds each at most

  for (let round = 0; round < kRounds; round++) {
    const host = await HostProcess.start(dataDir, { env });
    try {
      await stormRound(host, round);
    } finally {
      await host.kill();
    }
  }
  t.diagnostic(`${kRounds} kills; ${killedInTrash} left a listed file in the Trash`);

  async function stormRound(host, round) {
    // What was answered before is all there.
    const listed = existsSync(path.join(dataDir, kStateFile)) ? listedFiles(dataDir) : [];
    const ids = new Set(listed.map((a) => a.id));
    for (const [id] of kept) assert.ok(ids.has(id), `round ${round}: attachment ${id} lost`);
    for (const id of trashed) assert.ok(!ids.has(id), `round ${round}: trashed ${id} back`);
    const state = listed.length ? JSON.parse(readFileSync(path.join(dataDir, kStateFile), 'utf8')) : { records: {} };
    for (const task of tasks) assert.ok(state.records[task], `round ${round}: task ${task} lost`);
    // A listed file that is gone went to the Trash, and is said to be there.
    for (const entry of listed.filter((a) => !existsSync(a.file))) {
      const file = { captureID: entry.owner, ownerCaptureID: entry.owner, attachmentID: entry.id };
      assert.deepEqual(withoutId(await host.call('openTimelineAttachment', file)),
        { error: kOpenInTrash, errorCode: 'ATTACHMENT_MISSING' }, `round ${round}: ${entry.file}`);
      assert.deepEqual((await host.call('editHostVersion', { ...file, action: 'remove' })).result, {});
      kept.delete(entry.id);
      trashed.add(entry.id);
      killedInTrash++;
    }

    if (tasks.size === 0) {
      const captureID = (await host.call('import', { path: image, showEditor: false })).result;
      assert.equal(typeof captureID, 'string');
      tasks.add(captureID);
    }
    const owner = [...tasks][round % tasks.size];
    const added = (await host.call('addAttachments', { captureID: owner, paths: [note] })).result;
    kept.set(added.importedAttachmentIDs[0], owner);

    const delay = round % 5; // 0-4 ms after the request
    if (round % 3 === 0) {
      const answer = await killDuring(host, 'import', { path: image, showEditor: false }, delay);
      if (typeof answer?.result === 'string') tasks.add(answer.result);
    } else if (round % 3 === 1) {
      const answer = await killDuring(host, 'addAttachments', { captureID: owner, paths: [note] }, delay);
      for (const id of answer?.result?.importedAttachmentIDs ?? []) kept.set(id, owner);
    } else {
      const [attachmentID, holder] = [...kept][0];
      const file = { captureID: holder, ownerCaptureID: holder, attachmentID };
      const inspected = (await host.call('editHostVersion', { ...file, action: 'inspectTrash' })).result;
      kept.delete(attachmentID); // either outcome is fine until answered
      const answer = await killDuring(host, 'editHostVersion',
        { ...file, action: 'trash', expectedIdentity: inspected.identity }, delay);
      if (answer?.result) trashed.add(attachmentID);
    }
  }
});
