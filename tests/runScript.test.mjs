// scripts/run as a newcomer meets it: without a display it stops before any
// install or build and says why and how to run; with nothing left to build it
// does not announce a build.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { spawn, spawnSync } from 'node:child_process';
import { existsSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const script = path.join(path.dirname(fileURLToPath(import.meta.url)), '..', 'scripts', 'run');
const build = process.env.CORVANE_BUILD;

// Each folder made here goes when the test process ends.
const made = [];
process.on('exit', () => { for (const dir of made) rmSync(dir, { recursive: true, force: true }); });
function tempDir(prefix = 'corvane-run-') {
  const dir = mkdtempSync(path.join(tmpdir(), prefix));
  made.push(dir);
  return dir;
}

function run(args, extra) {
  const home = tempDir('corvane-home-');
  const env = {
    ...process.env,
    HOME: home,
    XDG_DATA_HOME: path.join(home, '.local/share'),
    XDG_CONFIG_HOME: path.join(home, '.config'),
    XDG_CACHE_HOME: path.join(home, '.cache'),
    ...extra,
  };
  for (const [k, v] of Object.entries(env)) if (v === undefined) delete env[k];
  return new Promise((resolve, reject) => {
    const child = spawn('bash', [script, ...args], { env, stdio: ['pipe', 'pipe', 'pipe'] });
    let stdout = '';
    let stderr = '';
    child.stdout.on('data', (d) => { stdout += d; });
    child.stderr.on('data', (d) => { stderr += d; });
    child.on('error', reject);
    child.on('close', (code) => resolve({ code, stdout, stderr }));
    child.stdin.end();
  });
}

test('without a display it says why and how to run under Xvfb', async (t) => {
  const rows = [
    { name: 'console', env: { DISPLAY: undefined, WAYLAND_DISPLAY: undefined },
      cause: 'neither DISPLAY nor WAYLAND_DISPLAY is set' },
    { name: 'wayland without xwayland', env: { DISPLAY: undefined, WAYLAND_DISPLAY: 'wayland-9' },
      cause: 'no XWayland' },
    { name: 'display not answering', env: { DISPLAY: ':987', WAYLAND_DISPLAY: undefined },
      cause: 'the X display :987 does not answer' },
    { name: 'raw, xcb named', args: ['--raw'], env: { DISPLAY: undefined, WAYLAND_DISPLAY: undefined, QT_QPA_PLATFORM: 'xcb' },
      cause: 'neither DISPLAY nor WAYLAND_DISPLAY is set' },
  ];
  for (const row of rows) {
    await t.test(row.name, async () => {
      const buildDir = path.join(tempDir('corvane-run-'), 'build');
      const result = await run(row.args ?? [], { QT_QPA_PLATFORM: undefined, ...row.env, CORVANE_BUILD_DIR: buildDir });
      assert.equal(result.code, 1, result.stderr);
      assert.ok(result.stderr.includes(row.cause), result.stderr);
      assert.match(result.stderr, /xvfb-run -a .*bash scripts\/run/);
      // Stopped first: nothing installed, configured or built.
      assert.ok(!result.stderr.includes('checking the Debian packages'), result.stderr);
      assert.equal(existsSync(buildDir), false);
    });
  }
});

// The bare process offscreen, from an up-to-date build: no build announced,
// the ready line on standard output, and the end of input ends it.
test('an up-to-date build is not announced', { skip: !build && 'CORVANE_BUILD not set' }, async (t) => {
  const plan = spawnSync('ninja', ['-C', build, '-n', 'corvane_run'], { encoding: 'utf8' });
  if (!plan.stdout.includes('no work to do')) {
    t.skip('the process is not built yet');
    return;
  }
  const data = path.join(tempDir(), 'Data');
  const result = await run(['--raw'], {
    CORVANE_BUILD_DIR: build, CORVANE_DATA: data, QT_QPA_PLATFORM: 'offscreen', QTWEBENGINE_DISABLE_SANDBOX: '1',
  });
  assert.equal(result.code, 0, result.stderr);
  assert.ok(!result.stderr.includes('building'), result.stderr);
  assert.ok(!result.stderr.includes('a few minutes'), result.stderr);
  assert.equal(JSON.parse(result.stdout.split('\n')[0]).event, 'ready');
});
