// Captures through the built process in a Wayland session: the frame comes
// from the desktop's screenshot portal, the overlay (on XWayland) is dragged
// with a virtual pointer of the compositor, and the task's screenshot must
// hold exactly the pattern a native Wayland client draws under the selection.
// Run under run-under-sway.sh, which says the pattern and the output's scale.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { randomUUID } from 'node:crypto';
import { mkdirSync } from 'node:fs';
import path from 'node:path';
import { HostProcess, baseEnv } from '../../../tests/lib/hostProcess.mjs';
import { Pointer, captureTests, layout, overlayOnScreen, pngFilesBelow, Keyboard, xWindows } from './waylandSession.mjs';

const pattern = process.env.CORVANE_TEST_PATTERN;
const scale = Number(process.env.CORVANE_TEST_SCALE);
const env = baseEnv({ QT_QPA_PLATFORM: 'xcb' });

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

test(`Escape on the compositor's keyboard cancels (scale ${scale})`, async () => {
  const pointer = await Pointer.start();
  const keyboard = Keyboard.start();
  const host = await HostProcess.start(undefined, { env });
  try {
    await startCapture(host, 'esc');
    await pointer.move([300, 300]);
    keyboard.press('Escape');
    assert.deepEqual((await host.answerTo('esc')).result, { cancelled: true });
    assert.deepEqual(pngFilesBelow(host.dataDir), []);
  } finally {
    pointer.stop();
    keyboard.stop();
    await host.endInput();
  }
});

// Where a window is once the compositor has placed it; it may take a few turns.
async function placed(host, title, accept) {
  let windows = [];
  for (let turn = 0; turn < 100; turn++) {
    windows = xWindows(title);
    if (windows.some(accept)) return windows.find(accept);
    await host.call('snapshot');
  }
  return windows[0];
}

test(`the island sits at the top centre and the result panel beside it (scale ${scale})`, async () => {
  const pointer = await Pointer.start();
  const host = await HostProcess.start(undefined, { env });
  try {
    const snapshot = {
      taskMutationContract: 1, mutationSession: 'S1', revision: 1, configuration: { enabled: true },
      tasks: [{ id: 'T1', title: '春季活动海报', status: 'inbox', requester: '小王', todayBucket: 'new', createdToday: true }],
    };
    assert.equal((await host.call('islandSnapshot', snapshot)).result, true);
    const topCentre = (w) => w.y === 0 && Math.abs(w.x + w.width / 2 - layout[0] / 2) <= 1;
    const island = await placed(host, 'Corvane', topCentre);
    assert.ok(island && topCentre(island), `the island is at ${JSON.stringify(island)}`);

    await startCapture(host, 'cap');
    await pointer.press([200, 150]);
    await pointer.move([360, 240]);
    await pointer.move([520, 330]);
    await pointer.send('up');
    // The thumbnail flies from the selection: its window covers the
    // selection wherever it is seen.
    const flights = [];
    for (const started = Date.now(); Date.now() - started < 4000 && flights.length < 5;) {
      flights.push(...xWindows('Corvane Flight'));
    }
    assert.ok(flights.length > 0, 'the flight was never seen');
    for (const flight of flights) {
      assert.ok(flight.x <= 200 && flight.y <= 150 && flight.x + flight.width >= 520 && flight.y + flight.height >= 330,
        `the flight's window is at ${JSON.stringify(flight)}`);
    }
    assert.equal(typeof (await host.answerTo('cap')).result?.captureID, 'string');
    // The panel shows beside the island in the screen's top right corner,
    // where the process puts it (a floating window would be centred).
    const topRight = (w) => w.y > 0 && w.y <= 40 && w.x > island.x + island.width
      && w.x + w.width <= layout[0] && w.x + w.width >= layout[0] - 40;
    const panel = await placed(host, '截图结果', topRight);
    assert.ok(panel && topRight(panel), `the panel is at ${JSON.stringify(panel)}, the island at ${JSON.stringify(island)}`);
    const artefacts = process.env.CORVANE_ARTEFACTS;
    if (artefacts) {
      mkdirSync(artefacts, { recursive: true });
      // A picture to look at once the panel's page has drawn.
      for (const started = Date.now(); Date.now() - started < 2500;) await host.call('snapshot');
      execFileSync('grim', [path.join(artefacts, `wayland-island-panel-scale${scale}.png`)]);
    }
  } finally {
    pointer.stop();
    await host.endInput();
  }
});

test(`without QT_QPA_PLATFORM the process chooses XWayland, and says so when there is none (scale ${scale})`, async () => {
  const snapshot = {
    taskMutationContract: 1, mutationSession: 'S1', revision: 1, configuration: { enabled: true },
    tasks: [{ id: 'T1', title: '春季活动海报', status: 'inbox', requester: '小王', todayBucket: 'new', createdToday: true }],
  };
  // Qt's Wayland plugin is installed: left to Qt, the island would be a
  // native Wayland window that sway tiles, never an X11 window at the top.
  const host = await HostProcess.start(undefined, { env: baseEnv({ QT_QPA_PLATFORM: undefined }) });
  try {
    assert.equal((await host.call('islandSnapshot', snapshot)).result, true);
    const topCentre = (w) => w.y === 0 && Math.abs(w.x + w.width / 2 - layout[0] / 2) <= 1;
    const island = await placed(host, 'Corvane', topCentre);
    assert.ok(island && topCentre(island), `the island is at ${JSON.stringify(island)}`);
    const artefacts = process.env.CORVANE_ARTEFACTS;
    if (artefacts) {
      mkdirSync(artefacts, { recursive: true });
      for (const started = Date.now(); Date.now() - started < 1500;) await host.call('snapshot');
      execFileSync('grim', [path.join(artefacts, `wayland-own-platform-scale${scale}.png`)]);
    }
    assert.equal(host.events?.some((e) => e.event === 'error') ?? false, false);
  } finally {
    await host.endInput();
  }
  const withoutXWayland = await HostProcess.start(undefined,
    { env: baseEnv({ QT_QPA_PLATFORM: undefined, DISPLAY: undefined }) });
  try {
    const warning = await withoutXWayland.nextEvent('error');
    assert.match(warning.message, /没有 XWayland（DISPLAY 未设置）/);
    for (let turn = 0; turn < 50 && !/没有 XWayland/.test(withoutXWayland.stderr); turn++) {
      await new Promise((resolve) => setTimeout(resolve, 100));
    }
    assert.match(withoutXWayland.stderr, /没有 XWayland/);
  } finally {
    await withoutXWayland.endInput();
  }
});
