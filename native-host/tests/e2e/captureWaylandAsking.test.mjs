// Captures through the built process where the desktop's screenshot backend
// asks the user first, as GNOME's and KDE's do (version 2 behind the real
// portal, which keeps the answer in its permission store). The tests' own
// backend answers its access dialog as CORVANE_PORTAL_CONTROL says, saves its
// frames under ~/Pictures and logs to CORVANE_PORTAL_LOG.
// Run under run-under-sway.sh --asking-portal.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { randomUUID } from 'node:crypto';
import { existsSync, readFileSync, writeFileSync } from 'node:fs';
import { HostProcess, baseEnv } from '../../../tests/lib/hostProcess.mjs';
import { Keyboard, overlayOnScreen, pngFilesBelow } from './waylandSession.mjs';

const env = baseEnv({ QT_QPA_PLATFORM: 'xcb' });
const refusal = '系统尚未允许当前运行的「Corvane」截屏。请在桌面系统的隐私设置中允许此应用截屏；'
  + '若没有这项设置，请安装并启动桌面门户（xdg-desktop-portal）后再试。';
const timedOut = '系统截图响应超时，本次操作已停止。请检查权限后重试。';

function dialogAnswers(access, delayMs = 0) {
  writeFileSync(process.env.CORVANE_PORTAL_CONTROL, JSON.stringify({ access, delayMs }));
}

function portalLog() {
  return readFileSync(process.env.CORVANE_PORTAL_LOG, 'utf8').split('\n').filter(Boolean);
}

// The desktop forgets what the user answered, as its privacy settings can.
function forgetAnswer() {
  try {
    execFileSync('gdbus', ['call', '--session', '--dest', 'org.freedesktop.impl.portal.PermissionStore',
      '--object-path', '/org/freedesktop/impl/portal/PermissionStore',
      '--method', 'org.freedesktop.impl.portal.PermissionStore.Delete', 'screenshot', 'screenshot'], { stdio: 'ignore' });
  } catch { /* nothing kept yet */ }
}

const pictures = () => `${process.env.HOME}/Pictures`;
const savedFrames = () => (existsSync(pictures()) ? pngFilesBelow(pictures()) : []);

function captureRequest(id) {
  const timing = { diagnosticTiming: true, diagnosticOperationId: randomUUID() };
  return JSON.stringify({ id, method: 'capture', params: timing }) + '\n';
}

// Sends a request and resolves with its answer and how long it took; answers
// to other requests that come meanwhile are kept in host.kept.
async function timedCall(host, method) {
  const id = randomUUID();
  const start = Date.now();
  await host.write(JSON.stringify({ id, method }) + '\n');
  host.kept ??= new Map();
  for (;;) {
    const message = await host.nextMessage();
    if (message.id === id) return { message, ms: Date.now() - start };
    if (message.id !== undefined) host.kept.set(message.id, message);
    else (host.events ??= []).push(message);
  }
}

async function answer(host, id) {
  return host.kept?.get(id) ?? host.answerTo(id);
}

test('a hung portal does not hold the process while the capture checks the permission', async () => {
  forgetAnswer();
  dialogAnswers('allow');
  const host = await HostProcess.start(undefined, { env });
  const portal = Number(process.env.CORVANE_PORTAL_PID);
  try {
    process.kill(portal, 'SIGSTOP');
    await host.write(captureRequest('hung'));
    // The check waits seconds for a portal that cannot answer; requests are
    // answered meanwhile.
    const waits = [];
    const started = Date.now();
    while (!host.kept?.has('hung') && Date.now() - started < 15000) {
      waits.push((await timedCall(host, 'snapshot')).ms);
      await new Promise((resolve) => setTimeout(resolve, 50));
    }
    const reply = await answer(host, 'hung');
    assert.equal(reply.errorCode, 'SCREEN_CAPTURE_PERMISSION', JSON.stringify(reply));
    const longest = waits.reduce((a, b) => Math.max(a, b), 0);
    assert.ok(waits.length > 3, `only ${waits.length} requests answered while the check ran`);
    assert.ok(longest < 1500, `a request waited ${longest} ms`);
  } finally {
    process.kill(portal, 'SIGCONT');
    await host.endInput();
  }
});

test('a refusal in the desktop\'s dialog is the permission refusal, and the permission says so', async () => {
  forgetAnswer();
  dialogAnswers('deny');
  const host = await HostProcess.start(undefined, { env });
  try {
    await host.write(captureRequest('denied'));
    const reply = await host.answerTo('denied');
    assert.deepEqual({ error: reply.error, errorCode: reply.errorCode },
      { error: refusal, errorCode: 'SCREEN_CAPTURE_PERMISSION' });
    assert.deepEqual(portalLog().slice(-1), ['access deny']);
    // The desktop keeps the refusal: the permission is not granted, and the
    // next capture is refused at once without asking again.
    assert.equal((await host.call('screenPermission', {})).result.granted, false);
    await host.write(captureRequest('again'));
    assert.equal((await host.answerTo('again')).errorCode, 'SCREEN_CAPTURE_PERMISSION');
    assert.equal(portalLog().filter((line) => line.startsWith('access')).length, 1);
    assert.deepEqual(savedFrames(), []);
  } finally {
    await host.endInput();
    forgetAnswer();
  }
});

test('an Allow after the process gave up: the frame the desktop saved is removed', async () => {
  forgetAnswer();
  // The dialog stays up longer than the process waits.
  dialogAnswers('allow', 15000);
  const host = await HostProcess.start(undefined, { env });
  try {
    await host.write(captureRequest('slow'));
    const reply = await host.answerTo('slow');
    assert.equal(reply.error, timedOut, JSON.stringify(reply));
    // The backend saves its frame once allowed; the process, still listening,
    // removes it.
    let frame;
    for (let turn = 0; turn < 100 && !frame; turn++) {
      frame = portalLog().find((line) => line.startsWith('frame '))?.slice(6);
      if (!frame) await new Promise((resolve) => setTimeout(resolve, 100));
    }
    assert.ok(frame, 'the backend never saved a frame');
    for (let turn = 0; turn < 50 && existsSync(frame); turn++) await host.call('snapshot');
    assert.equal(existsSync(frame), false, `${frame} is left`);
    assert.deepEqual(savedFrames(), []);
  } finally {
    await host.endInput();
    forgetAnswer();
  }
});

test('once allowed, the capture runs and Escape cancels it; no frame is left', async () => {
  forgetAnswer();
  dialogAnswers('allow');
  const keyboard = Keyboard.start();
  const host = await HostProcess.start(undefined, { env });
  try {
    await host.write(captureRequest('allowed'));
    await host.nextEvent('diagnostic-stage', (e) => e.stage === 'overlay_ready' && e.requestID === 'allowed');
    await overlayOnScreen(host);
    keyboard.press('Escape');
    assert.deepEqual((await host.answerTo('allowed')).result, { cancelled: true });
    assert.equal((await host.call('screenPermission', {})).result.granted, true);
    assert.deepEqual(savedFrames(), []);
  } finally {
    keyboard.stop();
    await host.endInput();
    forgetAnswer();
  }
});
