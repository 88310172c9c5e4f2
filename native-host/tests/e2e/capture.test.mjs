// Captures through the built process on a real X display: the overlay is
// driven with the pointer and keyboard of that display (xdotool), as a person
// would. Run under run-under-xvfb.sh.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { randomUUID } from 'node:crypto';
import { mkdirSync, readdirSync, rmSync, statSync } from 'node:fs';
import path from 'node:path';
import { HostProcess, baseEnv } from '../../../tests/lib/hostProcess.mjs';

const env = baseEnv({ QT_QPA_PLATFORM: 'xcb' });
// The screenshot tool built beside the process.
const screenshotTool = path.join(path.dirname(process.env.CORVANE_NATIVE_HOST), 'corvane-screenshot');

function xdotool(...args) {
  execFileSync('xdotool', args.map(String), { stdio: 'ignore' });
}

function leftoverScreenshots(dataDir) {
  return readdirSync(dataDir).filter((name) => name.startsWith('capture-'));
}

// The screenshot file goes in the clean-up right after the answer is written,
// so it is looked for once a later request has been answered.
async function screenshotsAfterCleanUp(host) {
  await host.call('snapshot');
  return leftoverScreenshots(host.dataDir);
}

// Starts a timed capture and resolves once its overlay is on every display.
async function startCapture(host, id, params = {}) {
  const timing = { diagnosticTiming: true, diagnosticOperationId: randomUUID() };
  await host.write(JSON.stringify({ id, method: 'capture', params: { ...timing, ...params } }) + '\n');
  const check = await host.nextEvent('diagnostic-stage', (e) => e.stage === 'permission_check');
  assert.equal(check.requestID, id);
  assert.equal('displayCount' in check, false);
  const ready = await host.nextEvent('diagnostic-stage', (e) => e.stage === 'overlay_ready');
  assert.equal(ready.requestID, id);
  assert.equal(ready.displayCount, 1);
  assert.equal(typeof ready.durationMs, 'number');
}

function drag(from, to) {
  xdotool('mousemove', from[0], from[1]);
  xdotool('mousedown', 1);
  xdotool('mousemove', (from[0] + to[0]) / 2, (from[1] + to[1]) / 2);
  xdotool('mousemove', to[0], to[1]);
  xdotool('mouseup', 1);
}

test('a dragged region becomes a task in the next snapshot; the screenshot file goes', async () => {
  const host = await HostProcess.start(undefined, { env });
  try {
    await startCapture(host, 'cap', { anchor: { x: 100, y: 50 } });
    // While the overlay waits for the person, the gates hold and reads go on.
    const busy = await host.call('capture');
    assert.deepEqual({ ...busy, id: undefined },
      { id: undefined, error: '截图或附件正在保存，请稍后再试', errorCode: 'NATIVE_BUSY' });
    assert.equal((await host.call('editor', { captureID: 'X' })).error, '截图或附件正在保存，请完成后再操作');
    assert.equal((await host.call('close')).error, '附件、截图或文件架正在保存，请稍后退出');
    assert.equal((await host.call('snapshot')).result.captures.length, 0);

    drag([200, 150], [520, 330]);
    const answer = await host.answerTo('cap');
    assert.deepEqual(Object.keys(answer.result), ['captureID']);
    const id = answer.result.captureID;
    const changed = await host.nextEvent('changed', (e) => e.data.captures.some((c) => c.id === id));
    assert.equal(changed.data.captures.length, 1);
    assert.deepEqual(await screenshotsAfterCleanUp(host), []);
    // The gates are open again.
    assert.equal((await host.call('editor', { captureID: id })).result, true);
  } finally {
    await host.endInput();
  }
});

test('Escape cancels: the answer says so and nothing is left behind', async () => {
  const host = await HostProcess.start(undefined, { env });
  try {
    await startCapture(host, 'esc');
    xdotool('key', 'Escape');
    const answer = await host.answerTo('esc');
    assert.deepEqual(answer.result, { cancelled: true });
    assert.deepEqual(await screenshotsAfterCleanUp(host), []);
    assert.equal((await host.call('snapshot')).result.captures.length, 0);
    // A following capture is accepted.
    await startCapture(host, 'again');
    xdotool('key', 'Escape');
    assert.deepEqual((await host.answerTo('again')).result, { cancelled: true });
  } finally {
    await host.endInput();
  }
});

test('end of input while the overlay is up cancels the capture and closes', async () => {
  const host = await HostProcess.start(undefined, { env });
  await startCapture(host, 'late');
  host.child.stdin.end();
  // Nobody will drag: the overlay goes and the capture is answered cancelled.
  assert.deepEqual((await host.answerTo('late')).result, { cancelled: true });
  assert.deepEqual(await host.exited, { code: 0, signal: null });
  assert.deepEqual(leftoverScreenshots(host.dataDir), []);
});

test('end of input once the region is chosen: the capture is finished, then the process closes', async () => {
  const host = await HostProcess.start(undefined, { env });
  await startCapture(host, 'chosen');
  drag([100, 100], [300, 260]);
  // The release has its turns before the end of input is read.
  for (let turn = 0; turn < 10; turn++) await host.call('snapshot');
  host.child.stdin.end();
  // A quit request now neither ends the capture nor the process before it.
  host.child.kill('SIGTERM');
  const answer = await host.answerTo('chosen');
  assert.equal(typeof answer.result.captureID, 'string');
  assert.deepEqual(await host.exited, { code: 0, signal: null });
  assert.deepEqual(leftoverScreenshots(host.dataDir), []);
});

test('the island shows the day\'s work beside its file shelf (saved as an artefact)', async () => {
  const host = await HostProcess.start(undefined, { env });
  try {
    const snapshot = {
      taskMutationContract: 1, mutationSession: 'S1', revision: 1, configuration: { enabled: true },
      tasks: [
        { id: 'T1', title: '春季活动海报', status: 'inbox', requester: '小王', todayBucket: 'new', createdToday: true },
        { id: 'T2', title: '首页横幅改稿', status: 'processing', todayBucket: 'due' },
      ],
    };
    assert.equal((await host.call('islandSnapshot', snapshot)).result, true);
    // The pointer comes onto the island from below, as a person's would, and
    // stays there to keep it open; its hover has its turns before the expand.
    xdotool('mousemove', 640, 400);
    xdotool('mousemove', 640, 3);
    for (let turn = 0; turn < 30; turn++) await host.call('islandState');
    assert.equal((await host.call('islandExpand')).result, true);
    const state = (await host.call('islandState')).result;
    assert.equal(state.expanded, true);
    assert.deepEqual(state.taskIDs, ['T1', 'T2']);
    const artefacts = process.env.CORVANE_ARTEFACTS;
    if (artefacts) {
      mkdirSync(artefacts, { recursive: true });
      const file = path.join(artefacts, 'island-expanded.png');
      // A picture to look at, not a check: the island paints on its own
      // timers, and a grab from another client ends its hover (it closes
      // visually), so one grab after the queued drawing has had its turns.
      for (let turn = 0; turn < 50; turn++) await host.call('islandState');
      rmSync(file, { force: true });
      execFileSync(screenshotTool, ['-x', '-t', 'png', '-R', '0,0,1280,800', file]);
      if (statSync(file).size < 20000) console.log(`# ${file} looks empty; the island had not drawn yet`);
    }
  } finally {
    await host.endInput();
  }
});

test('a capture ends in the result panel below its anchor (saved as an artefact)', async () => {
  const panelEnv = baseEnv({ QT_QPA_PLATFORM: 'xcb', QTWEBENGINE_DISABLE_SANDBOX: '1' });
  const host = await HostProcess.start(undefined, { env: panelEnv });
  try {
    await startCapture(host, 'cap', { anchor: { x: 640, y: 20 } });
    drag([300, 250], [700, 500]);
    const answer = await host.answerTo('cap');
    assert.equal(typeof answer.result.captureID, 'string');
    // The panel is a window of its own on the display once its page drew.
    let found = '';
    for (let turn = 0; turn < 200 && !found; turn++) {
      await host.call('snapshot');
      try {
        found = execFileSync('xdotool', ['search', '--onlyvisible', '--name', '截图结果']).toString().trim();
      } catch { found = ''; }
    }
    assert.notEqual(found, '', 'no result panel window');
    const artefacts = process.env.CORVANE_ARTEFACTS;
    if (artefacts) {
      const folder = path.join(path.dirname(artefacts), 'result-panel');
      mkdirSync(folder, { recursive: true });
      const file = path.join(folder, 'after-capture-xvfb.png');
      // A few turns of the queue let the page's last frame reach the display.
      for (let turn = 0; turn < 20; turn++) await host.call('snapshot');
      rmSync(file, { force: true });
      execFileSync(screenshotTool, ['-x', '-t', 'png', '-R', '200,0,700,420', file]);
    }
  } finally {
    await host.endInput();
  }
});
