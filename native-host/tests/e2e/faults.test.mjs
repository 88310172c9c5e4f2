// Faults met from outside the process: a data folder on a read-only disk, an
// island folder that another process already keeps, and a host killed while
// its OCR engine works.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { spawn, spawnSync } from 'node:child_process';
import { chmodSync, existsSync, mkdirSync, readFileSync, writeFileSync } from 'node:fs';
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
