// Captures through the built process in a Wayland session: the frame comes
// from the desktop's screenshot portal, the overlay (on XWayland) is dragged
// with a virtual pointer of the compositor, and the task's screenshot must
// hold exactly the pattern a native Wayland client draws under the selection.
// Run under run-under-sway.sh, which says the pattern and the output's scale.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync, spawn } from 'node:child_process';
import { randomUUID } from 'node:crypto';
import { mkdirSync, readdirSync, statSync } from 'node:fs';
import path from 'node:path';
import { createInterface } from 'node:readline';
import { fileURLToPath } from 'node:url';
import { HostProcess, baseEnv } from '../../../tests/lib/hostProcess.mjs';

const captureTests = path.join(path.dirname(fileURLToPath(import.meta.url)),
  '../../../CorvaneCaptureComponent/Capture/tests');
const pattern = process.env.CORVANE_TEST_PATTERN;
const scale = Number(process.env.CORVANE_TEST_SCALE);
const layout = [1280, 800];
const env = baseEnv({ QT_QPA_PLATFORM: 'xcb' });

// The compositor's pointer, kept for the whole test: without it the seat has
// no pointer at all.
class Pointer {
  static async start() {
    const pointer = new Pointer();
    pointer.child = spawn('/usr/bin/python3', [path.join(captureTests, 'wayland-pointer.py')],
      { stdio: ['pipe', 'pipe', 'inherit'] });
    pointer.lines = createInterface({ input: pointer.child.stdout })[Symbol.asyncIterator]();
    assert.equal((await pointer.lines.next()).value, 'ready');
    return pointer;
  }

  async send(command) {
    this.child.stdin.write(command + '\n');
    assert.equal((await this.lines.next()).value, 'ok', command);
  }

  move([x, y]) { return this.send(`move ${x} ${y} ${layout[0]} ${layout[1]}`); }

  async press(at) {
    await this.move([at[0] - 5, at[1] - 5]);
    await this.move(at);
    await this.send('down');
  }

  stop() { this.child.stdin.end(); }
}

function pngFilesBelow(folder) {
  const found = [];
  for (const name of readdirSync(folder)) {
    const file = path.join(folder, name);
    if (statSync(file).isDirectory()) found.push(...pngFilesBelow(file));
    else if (name.endsWith('.png')) found.push(file);
  }
  return found;
}

// The compositor shows the overlay some frames after it drew: its dimming
// over the pattern is what says so, read from the screen as the portal would.
function screenPixel([x, y]) {
  const ppm = execFileSync('grim', ['-t', 'ppm', '-g', `${x},${y} 1x1`, '-']);
  // "P6\n<w> <h>\n255\n" then RGB triples; the first pixel is the point's.
  let offset = 0;
  for (let newlines = 0; newlines < 3; offset++) if (ppm[offset] === 0x0a) newlines++;
  return [...ppm.subarray(offset, offset + 3)];
}

function patternPixel([x, y]) {
  const [px, py] = [x * scale, y * scale];
  return [px & 255, py & 255, ((px >> 8) * 16 + (py >> 8)) & 255];
}

async function overlayOnScreen(host) {
  const probe = [40, 700];
  for (let turn = 0; turn < 400; turn++) {
    if (JSON.stringify(screenPixel(probe)) !== JSON.stringify(patternPixel(probe))) return;
    await host.call('snapshot');
  }
  assert.fail('the overlay never reached the screen');
}

async function startCapture(host, id) {
  const timing = { diagnosticTiming: true, diagnosticOperationId: randomUUID() };
  await host.write(JSON.stringify({ id, method: 'capture', params: timing }) + '\n');
  await host.nextEvent('diagnostic-stage', (e) => e.stage === 'permission_check' && e.requestID === id);
  const ready = await host.nextEvent('diagnostic-stage', (e) => e.stage === 'overlay_ready' && e.requestID === id);
  assert.equal(ready.displayCount, 1);
  await overlayOnScreen(host);
}

test(`the permission probe asks the portal and grants (scale ${scale})`, async () => {
  const host = await HostProcess.start(undefined, { env });
  try {
    const answer = await host.call('screenPermission', {});
    assert.deepEqual(answer.result, { bundleIdentifier: '', granted: true });
  } finally {
    await host.endInput();
  }
});

test(`a dragged region is stored pixel for pixel from the portal's frame (scale ${scale})`, async () => {
  const pointer = await Pointer.start();
  const host = await HostProcess.start(undefined, { env });
  try {
    await startCapture(host, 'cap');
    const from = [200, 150];
    const to = [520, 330];
    await pointer.press(from);
    await pointer.move([(from[0] + to[0]) / 2, (from[1] + to[1]) / 2]);
    await pointer.move(to);
    const artefacts = process.env.CORVANE_ARTEFACTS;
    if (artefacts) {
      // The overlay as the compositor shows it, over the frozen frame, mid-drag.
      mkdirSync(artefacts, { recursive: true });
      await host.call('snapshot');
      execFileSync('grim', [path.join(artefacts, `wayland-overlay-scale${scale}.png`)]);
    }
    await pointer.send('up');
    const answer = await host.answerTo('cap');
    assert.equal(typeof answer.result?.captureID, 'string', JSON.stringify(answer));
    await host.call('snapshot');
    const stored = pngFilesBelow(host.dataDir);
    assert.equal(stored.length, 1, `stored screenshots: ${stored}`);
    const region = [from[0] * scale, from[1] * scale, (to[0] - from[0]) * scale, (to[1] - from[1]) * scale];
    const comparison = JSON.parse(execFileSync('/usr/bin/python3',
      [path.join(captureTests, 'pattern-image.py'), 'region', stored[0], pattern, ...region.map(String)]).toString());
    assert.deepEqual(comparison.size, comparison.expectedSize);
    assert.equal(comparison.different, 0, JSON.stringify(comparison.firstDifference));
  } finally {
    pointer.stop();
    await host.endInput();
  }
});

test(`the right button on the frozen frame cancels (scale ${scale})`, async () => {
  const pointer = await Pointer.start();
  const host = await HostProcess.start(undefined, { env });
  try {
    await startCapture(host, 'right');
    await pointer.move([300, 300]);
    await pointer.move([310, 310]);
    await pointer.send('rdown');
    await pointer.send('rup');
    assert.deepEqual((await host.answerTo('right')).result, { cancelled: true });
    assert.deepEqual(pngFilesBelow(host.dataDir), []);
  } finally {
    pointer.stop();
    await host.endInput();
  }
});
