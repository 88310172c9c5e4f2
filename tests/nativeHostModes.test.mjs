// The one-shot modes and start-up of the built process: exact bytes on its
// pipes and its exit status.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { existsSync, statSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { HostProcess, baseEnv, runOnce, tempDir } from './lib/hostProcess.mjs';

const contractKeys = [
  'taskMutationContract', 'assignmentContract', 'requesterContract',
  'catalogCreationContract', 'catalogNameContract', 'taskFieldContract',
];

test('permission probe prints one sorted object without newline', async (t) => {
  const rows = [
    { name: 'offscreen', env: baseEnv(), granted: true },
    { name: 'x11', env: baseEnv({ QT_QPA_PLATFORM: 'xcb', WAYLAND_DISPLAY: 'wayland-0' }), granted: true },
    { name: 'wayland default', env: baseEnv({ QT_QPA_PLATFORM: undefined, WAYLAND_DISPLAY: 'wayland-0' }), granted: false },
    { name: 'wayland named', env: baseEnv({ QT_QPA_PLATFORM: 'wayland;xcb', WAYLAND_DISPLAY: 'wayland-0' }), granted: false },
  ];
  for (const row of rows) {
    await t.test(row.name, async () => {
      const result = await runOnce(['--screen-permission-probe'], { env: row.env });
      assert.equal(result.code, 0);
      assert.equal(result.stdout.toString(), `{"bundleIdentifier":"","granted":${row.granted}}`);
    });
  }
});

test('probe flag wins over --data: no lock, no input read', async () => {
  const dir = tempDir();
  const result = await runOnce(['--data', dir, '--screen-permission-probe']);
  assert.equal(result.code, 0);
  assert.equal(result.stdout.toString(), '{"bundleIdentifier":"","granted":true}');
  assert.equal(existsSync(path.join(dir, '.host.lock')), false);
});

test('restore check without its marker fails on standard error only', async (t) => {
  const rows = [
    { name: 'plain folder', args: ['--verify-restored-shelf', tempDir()] },
    // Three elements: the probe flag is taken as the folder.
    { name: 'probe flag as folder', args: ['--verify-restored-shelf', '--screen-permission-probe'] },
  ];
  for (const row of rows) {
    await t.test(row.name, async () => {
      const result = await runOnce(row.args);
      assert.equal(result.code, 1);
      assert.equal(result.stdout.length, 0);
      const text = result.stderr.toString();
      assert.ok(text.endsWith('\n'), JSON.stringify(text));
      assert.ok(text.trim().length > 0);
    });
  }
});

test('restore check of a marked folder prints its counts without newline',
  { skip: process.env.CORVANE_SHELF_STORE !== '1' && 'shelf store not linked' }, async () => {
    const dir = tempDir();
    writeFileSync(path.join(dir, '.corvane-restore-in-progress'), '');
    const result = await runOnce(['--verify-restored-shelf', dir]);
    assert.equal(result.code, 0);
    assert.equal(result.stderr.length, 0);
    assert.equal(result.stdout.toString(), '{"reboundStagedCopies":0,"externalReferencesPreserved":0}');
  });

test('fatal start-up stops with one event and status 1', async (t) => {
  const rows = [
    { name: 'no --data', args: [], message: '缺少数据目录' },
    { name: '--data last', args: ['--data'], message: '缺少数据目录' },
    { name: 'restore flag with extra argument', args: ['--verify-restored-shelf', tempDir(), 'x'], message: '缺少数据目录' },
  ];
  for (const row of rows) {
    await t.test(row.name, async () => {
      const result = await runOnce(row.args);
      assert.equal(result.code, 1);
      assert.equal(result.stdout.toString(), JSON.stringify({ event: 'fatal', message: row.message }) + '\n');
    });
  }
});

test('ready carries the contract keys; the lock file is private', async () => {
  const dir = path.join(tempDir(), 'nested', 'Data');
  const host = await HostProcess.start(dir, { args: ['--python'] });
  try {
    assert.equal(host.ready.event, 'ready');
    for (const key of contractKeys) assert.equal(host.ready[key], 1, key);
    const lock = statSync(path.join(dir, '.host.lock'));
    assert.equal(lock.mode & 0o777, 0o600);
    assert.equal(lock.size, 0);
  } finally {
    assert.deepEqual(await host.endInput(), { code: 0, signal: null });
  }
});

test('a second process on the same folder stops; the first keeps running', async () => {
  const first = await HostProcess.start();
  try {
    const second = await runOnce(['--data', first.dataDir]);
    assert.equal(second.code, 1);
    assert.equal(second.stdout.toString(),
      '{"event":"fatal","message":"截图目录正在由另一个进程使用"}\n');
    assert.deepEqual(await first.request('still', 'bogus'), { id: 'still', error: '未知主体接口：bogus' });
  } finally {
    await first.endInput();
  }
});

test('the lock is released with the process', async () => {
  const first = await HostProcess.start();
  await first.endInput();
  const again = await HostProcess.start(first.dataDir);
  assert.equal(again.ready.event, 'ready');
  await again.endInput();
});

test('SIGTERM while the host is connected asks the host to quit', async () => {
  const host = await HostProcess.start();
  try {
    host.child.kill('SIGTERM');
    assert.deepEqual(await host.nextMessage(), { event: 'quit-requested' });
    assert.deepEqual(await host.request('alive', 'bogus'), { id: 'alive', error: '未知主体接口：bogus' });
  } finally {
    assert.equal((await host.endInput()).code, 0);
  }
});
