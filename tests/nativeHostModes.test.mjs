// The one-shot modes and start-up of the built process: exact bytes on its
// pipes and its exit status.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import {
  chmodSync, closeSync, existsSync, mkdirSync, openSync, readFileSync, readdirSync, realpathSync, statSync, symlinkSync,
  unlinkSync, writeFileSync,
} from 'node:fs';
import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { HostProcess, baseEnv, hostBinary, runOnce, tempDir } from './lib/hostProcess.mjs';

const contractKeys = [
  'taskMutationContract', 'assignmentContract', 'requesterContract',
  'catalogCreationContract', 'catalogNameContract', 'taskFieldContract',
];

test('permission probe prints one sorted object without newline', async (t) => {
  const noBus = { DBUS_SESSION_BUS_ADDRESS: `unix:path=${path.join(tempDir(), 'no-bus')}` };
  const rows = [
    { name: 'offscreen', env: baseEnv(), granted: true },
    { name: 'x11', env: baseEnv({ QT_QPA_PLATFORM: 'xcb', WAYLAND_DISPLAY: undefined }), granted: true },
    // A Wayland session asks the desktop portal, which is missing on a bus that is not there.
    { name: 'xwayland without portal', env: baseEnv({ QT_QPA_PLATFORM: 'xcb', WAYLAND_DISPLAY: 'wayland-0', ...noBus }), granted: false },
    { name: 'wayland default', env: baseEnv({ QT_QPA_PLATFORM: undefined, WAYLAND_DISPLAY: 'wayland-0', ...noBus }), granted: false },
    { name: 'wayland named', env: baseEnv({ QT_QPA_PLATFORM: 'wayland;xcb', WAYLAND_DISPLAY: 'wayland-0', ...noBus }), granted: false },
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

// No window system is touched: the usage comes out where no display exists.
test('help prints the usage without a display', async (t) => {
  const noDisplay = { QT_QPA_PLATFORM: undefined, DISPLAY: undefined, WAYLAND_DISPLAY: undefined, XDG_SESSION_TYPE: undefined };
  const rows = [
    { name: '--help', args: ['--help'] },
    { name: '-h after --data', args: ['--data', tempDir(), '-h'] },
  ];
  for (const row of rows) {
    await t.test(row.name, async () => {
      const result = await runOnce(row.args, { env: baseEnv(noDisplay) });
      assert.equal(result.signal, null);
      assert.equal(result.code, 0, result.stderr.toString());
      const text = result.stdout.toString();
      assert.match(text, /^Usage: CorvaneNativeHost --data <folder> \[--python <interpreter>\]\n/);
      for (const word of ['--screen-permission-probe', '--verify-restored-shelf', 'xvfb-run', 'CORVANE_RESOURCES']) {
        assert.ok(text.includes(word), word);
      }
    });
  }
});

// Without a display the start fails like any other start-up failure: one
// "fatal" line naming the cause and how to run, status 1, no abort.
test('start without a reachable display is a fatal event', async (t) => {
  const rows = [
    { name: 'no DISPLAY', env: { QT_QPA_PLATFORM: undefined, DISPLAY: undefined }, cause: '未设置 DISPLAY' },
    { name: 'xcb named, no DISPLAY', env: { QT_QPA_PLATFORM: 'xcb', DISPLAY: undefined }, cause: '未设置 DISPLAY' },
    { name: 'display not there', env: { QT_QPA_PLATFORM: undefined, DISPLAY: ':987' }, cause: '无法连接图形显示 :987' },
  ];
  for (const row of rows) {
    await t.test(row.name, async () => {
      const dir = tempDir();
      const env = baseEnv({ WAYLAND_DISPLAY: undefined, XDG_SESSION_TYPE: undefined, ...row.env });
      const result = await runOnce(['--data', dir], { env });
      assert.equal(result.signal, null);
      assert.equal(result.code, 1);
      const lines = result.stdout.toString().split('\n');
      assert.equal(lines.length, 2, result.stdout.toString());
      const event = JSON.parse(lines[0]);
      assert.equal(event.event, 'fatal');
      assert.ok(event.message.includes(row.cause), event.message);
      assert.ok(event.message.includes('xvfb-run'), event.message);
      // Nothing was started on the folder.
      assert.equal(existsSync(path.join(dir, '.host.lock')), false);
    });
  }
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

test('restore check of a marked folder prints its counts without newline', async () => {
    const dir = tempDir();
    writeFileSync(path.join(dir, '.corvane-restore-in-progress'), '');
    const result = await runOnce(['--verify-restored-shelf', dir]);
    assert.equal(result.code, 0);
    assert.equal(result.stderr.length, 0);
    assert.equal(result.stdout.toString(), '{"reboundStagedCopies":0,"externalReferencesPreserved":0}');
  });

// A folder as a backup restore leaves it: the marker, and "Island" with a shelf
// written on another machine (its staged copies' URLs, bookmarks and
// identities name files that are not there any more), two staged copies (one
// in the flat layout, one in its entry's own folder) and two references to
// files outside the shelf.
function restoredFolder() {
  const dir = tempDir('corvane-restore-');
  const ids = ['0F8FAD5B-D9CB-469F-A165-70867728950E', '7C9E6679-7425-40DE-944B-E07FC1F90AE7',
    'A3BB189E-8BF9-3888-9912-ACE4E6543002', 'E0E8F5C2-1D2B-4F3A-8C4D-5E6F7A8B9C0D'];
  const staging = path.join(dir, 'Island', '临时文件架');
  mkdirSync(path.join(staging, ids[1]), { recursive: true });
  writeFileSync(path.join(staging, 'one.png'), '1');
  writeFileSync(path.join(staging, ids[1], 'two.png'), '2');
  writeFileSync(path.join(dir, '.corvane-restore-in-progress'), '');
  const old = (name) => pathToFileURL(`/backup/elsewhere/Island/临时文件架/${name}`).href;
  const items = [
    { addedAt: 700000000, bookmark: 'c3RhbGUtMQ==', id: ids[0], identity: 'stale-1',
      managedRelativePath: 'one.png', title: 'one.png', url: old('one.png') },
    { addedAt: 700000001.5, bookmark: 'c3RhbGUtMg==', id: ids[1], identity: 'stale-2',
      managedRelativePath: `${ids[1]}/two.png`, title: 'two.png', url: old(`${ids[1]}/two.png`) },
    { addedAt: 700000002, bookmark: 'cmVmLTE=', id: ids[2], identity: 'ref-1', title: 'plan.txt',
      url: pathToFileURL('/home/someone/plan.txt').href },
    { addedAt: 700000003, bookmark: 'cmVmLTI=', id: ids[3], identity: 'ref-2', title: '需求 #2.txt',
      url: pathToFileURL('/home/someone/需求 #2.txt').href },
  ];
  const shelves = path.join(dir, 'Island', 'shelves.json');
  writeFileSync(shelves, JSON.stringify({ items, schema: 1 }, null, 2));
  return { dir, staging, shelves, items };
}

test('restore check rebinds a restored shelf and prints its counts',
  async (t) => {
    await t.test('absolute folder', async () => {
      const { dir, staging, shelves, items } = restoredFolder();
      const result = await runOnce(['--verify-restored-shelf', dir]);
      assert.equal(result.stderr.toString(), '');
      assert.equal(result.code, 0);
      assert.equal(result.stdout.toString(), '{"reboundStagedCopies":2,"externalReferencesPreserved":2}');
      const after = JSON.parse(readFileSync(shelves, 'utf8')).items;
      assert.equal(after.length, items.length);
      for (const [index, was] of items.entries()) {
        const now = after.find((item) => item.id === was.id);
        assert.ok(now, `entry ${index} kept`);
        if (!was.managedRelativePath) {
          assert.deepEqual(now, was, `reference ${index} untouched`);
          continue;
        }
        for (const key of ['addedAt', 'title', 'managedRelativePath']) assert.deepEqual(now[key], was[key], key);
        const copy = realpathSync(path.join(staging, was.managedRelativePath));
        assert.equal(fileURLToPath(now.url), copy, `staged copy ${index} points at the restored file`);
        assert.notEqual(now.identity, was.identity);
        assert.notEqual(now.bookmark, was.bookmark);
      }
    });
    await t.test('relative folder', async () => {
      const { dir } = restoredFolder();
      const result = await runOnce(['--verify-restored-shelf', path.basename(dir)], { cwd: path.dirname(dir) });
      assert.equal(result.code, 0, result.stderr.toString());
      assert.equal(result.stdout.toString(), '{"reboundStagedCopies":2,"externalReferencesPreserved":2}');
    });
  });

test('restore check failures: the error text and a newline on standard error, status 1',
  async (t) => {
    const rows = [
      { name: 'marker is a folder', message: '恢复目录缺少校验标记',
        spoil: ({ dir }) => {
          unlinkSync(path.join(dir, '.corvane-restore-in-progress'));
          mkdirSync(path.join(dir, '.corvane-restore-in-progress'));
        } },
      { name: 'marker is a link', message: '恢复目录缺少校验标记',
        spoil: ({ dir }) => {
          unlinkSync(path.join(dir, '.corvane-restore-in-progress'));
          writeFileSync(path.join(dir, 'target'), '');
          symlinkSync(path.join(dir, 'target'), path.join(dir, '.corvane-restore-in-progress'));
        } },
      { name: 'a staged copy is missing', message: '找不到原文件或无法读取，请确认文件仍存在。',
        spoil: ({ staging }) => unlinkSync(path.join(staging, 'one.png')) },
      { name: 'shelf of another schema', message: '文件架数据版本不兼容；原文件已保留。',
        spoil: ({ shelves }) => writeFileSync(shelves, '{"items":[],"schema":2}') },
    ];
    for (const row of rows) {
      await t.test(row.name, async () => {
        const folder = restoredFolder();
        row.spoil(folder);
        const before = readFileSync(folder.shelves);
        const result = await runOnce(['--verify-restored-shelf', folder.dir]);
        assert.equal(result.code, 1);
        assert.equal(result.stdout.length, 0);
        assert.equal(result.stderr.toString(), `${row.message}\n`);
        assert.deepEqual(readFileSync(folder.shelves), before, 'the shelf is left as it was');
      });
    }
  });

test('"--data" names the folder as the system resolves it: ".." after a link leaves the link target',
  async () => {
    const base = tempDir();
    mkdirSync(path.join(base, 'A'));
    mkdirSync(path.join(base, 'B', 'inner'), { recursive: true });
    symlinkSync(path.join(base, 'B', 'inner'), path.join(base, 'A', 'L'));
    // Spelled out: path.join would fold the ".." itself.
    const host = await HostProcess.start(`${base}/A/L/../D`);
    try {
      assert.equal(host.ready.event, 'ready');
      assert.ok(existsSync(path.join(base, 'B', 'D', '.host.lock')));
      assert.equal(existsSync(path.join(base, 'A', 'D')), false);
    } finally {
      await host.endInput();
    }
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

// Standard output opened read-only, so every write of the process fails.
// Standard error must then hold the writer's line for each lost line and
// nothing else (Qt's own run-time-folder warning is kept away).
test('lines that cannot be written: one standard-error line each, the status unchanged', async (t) => {
  const runtime = tempDir('corvane-runtime-');
  chmodSync(runtime, 0o700);
  const rows = [
    { name: 'fatal start-up', args: [], input: '', code: 1, lost: 1 },
    // ready, the reply, and the component's closing reports (editor hidden, changed)
    { name: 'ready and a reply', args: ['--data', tempDir()], input: '{"id":"a","method":"bogus"}\n', code: 0, lost: 4 },
  ];
  for (const row of rows) {
    await t.test(row.name, async () => {
      const sink = openSync(path.join(runtime, 'stdout'), 'a+');
      closeSync(sink);
      const readOnly = openSync(path.join(runtime, 'stdout'), 'r');
      try {
        const result = await new Promise((resolve, reject) => {
          const child = spawn(hostBinary, row.args, {
            env: baseEnv({ XDG_RUNTIME_DIR: runtime }), stdio: ['pipe', readOnly, 'pipe'],
          });
          let stderr = '';
          child.stderr.on('data', (d) => { stderr += d; });
          child.on('error', reject);
          child.on('close', (code) => resolve({ code, stderr }));
          child.stdin.on('error', () => {});
          child.stdin.end(row.input);
        });
        assert.equal(result.code, row.code);
        assert.equal(result.stderr, 'Corvane host output failed\n'.repeat(row.lost));
      } finally {
        closeSync(readOnly);
      }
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

test('the lock is released with the process; an existing lock file is neither truncated nor written', async () => {
  const first = await HostProcess.start();
  await first.endInput();
  const lock = path.join(first.dataDir, '.host.lock');
  writeFileSync(lock, 'left by an older process');
  const again = await HostProcess.start(first.dataDir);
  assert.equal(again.ready.event, 'ready');
  await again.endInput();
  assert.equal(readFileSync(lock, 'utf8'), 'left by an older process');
});

// What a process killed in the middle of an attachment import or a
// recognition leaves: staged copies and job folders, cleared at the next start
// and not reported, so the recovery folder does not grow with them.
test('left-overs of a killed import or recognition are cleared at start-up', async () => {
  const dir = tempDir();
  const first = await HostProcess.start(dir);
  await first.kill();
  const job = '0F0E0D0C-0B0A-4908-8706-050403020100';
  mkdirSync(path.join(dir, 'AttachmentImports', job, 'attachments'), { recursive: true });
  writeFileSync(path.join(dir, 'AttachmentImports', job, 'attachments', 'big.bin'), Buffer.alloc(1 << 20));
  mkdirSync(path.join(dir, 'OCRJobs', job), { recursive: true });
  writeFileSync(path.join(dir, 'OCRJobs', job, 'result.json'), '{}');

  const again = await HostProcess.start(dir);
  try {
    assert.equal(again.ready.event, 'ready');
    assert.deepEqual(readdirSync(path.join(dir, 'AttachmentImports')), []);
    assert.deepEqual(readdirSync(path.join(dir, 'OCRJobs')), []);
    assert.equal(existsSync(path.join(dir, 'Recovery')), false, 'nothing to report');
  } finally {
    assert.deepEqual(await again.endInput(), { code: 0, signal: null });
  }
});

test('SIGTERM or SIGINT while the host is connected asks the host to quit', async (t) => {
  for (const signal of ['SIGTERM', 'SIGINT']) {
    await t.test(signal, async () => {
      const host = await HostProcess.start();
      try {
        host.child.kill(signal);
        assert.deepEqual(await host.nextMessage(), { event: 'quit-requested' });
        assert.deepEqual(await host.request('alive', 'bogus'), { id: 'alive', error: '未知主体接口：bogus' });
      } finally {
        assert.deepEqual(await host.endInput(), { code: 0, signal: null });
      }
    });
  }
});

// Qt names files in UTF-16, where every byte that is not UTF-8 becomes U+FFFD:
// two such folders would share one store under two locks, so they are refused.
test('a data folder whose path is not UTF-8 is refused before anything is made', async (t) => {
  const base = tempDir();
  const bytes = (...parts) => Buffer.concat(parts.map((p) => Buffer.from(p)));
  // One fatal line naming the folder as received, its odd bytes escaped.
  const assertRefused = (result, shown) => {
    assert.equal(result.code, 1);
    const stdout = result.stdout.toString();
    assert.equal(stdout.indexOf('\n'), stdout.length - 1, stdout);
    assert.deepEqual(JSON.parse(stdout), {
      event: 'fatal', message: `数据目录路径含无法识别的字符（须为 UTF-8 文本），请换用其他文件夹：${shown}`,
    });
  };
  // Arguments travel as bytes only through a shell: Node passes text as UTF-8.
  const runWithDataBytes = (octal) => new Promise((resolve, reject) => {
    const child = spawn('/bin/sh', ['-c', 'exec "$0" --data "$1$(printf "$2")Data"', hostBinary, `${base}/`, octal],
      { env: baseEnv(), stdio: ['pipe', 'pipe', 'pipe'] });
    const out = [];
    child.stdout.on('data', (d) => out.push(d));
    child.on('error', reject);
    child.on('close', (code) => resolve({ code, stdout: Buffer.concat(out) }));
    child.stdin.end();
  });
  for (const [octal, shown] of [['\\377\\376', '\\xFF\\xFE'], ['\\376\\375', '\\xFE\\xFD']]) {
    await t.test(shown, async () => {
      assertRefused(await runWithDataBytes(octal), `${base}/${shown}Data`);
    });
  }
  assert.deepEqual(readdirSync(base), [], 'no folder, lock or store was made');

  await t.test('a UTF-8 link to such a folder', async () => {
    const linked = tempDir();
    const target = bytes(`${linked}/`, [0xff, 0xfe], 'Data');
    mkdirSync(target);
    symlinkSync(target, Buffer.from(`${linked}/alias`));
    assertRefused(await runOnce(['--data', `${linked}/alias`]), `${realpathSync(linked)}/\\xFF\\xFEData`);
    assert.deepEqual(readdirSync(target), [], 'no lock or store inside it');
  });
});
