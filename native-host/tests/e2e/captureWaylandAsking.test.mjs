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
const forgetCommand = 'busctl --user call org.freedesktop.impl.portal.PermissionStore '
  + '/org/freedesktop/impl/portal/PermissionStore org.freedesktop.impl.portal.PermissionStore '
  + 'DeletePermission sss screenshot screenshot ""';
const refusal = '系统尚未允许当前运行的「Corvane」截屏。若曾在桌面的截屏询问中选择拒绝，桌面会一直记住这个选择'
  + '（桌面门户权限存储中的 screenshot 项），且没有设置可以改回：在终端运行 ' + forgetCommand
  + ' 清除后再截图，桌面会再次询问。若桌面从未询问，请安装并启动桌面门户（xdg-desktop-portal）后再试。';
const timedOut = '系统截图响应超时，本次操作已停止。请检查权限后重试。';

function dialogAnswers(access, delayMs = 0) {
  writeFileSync(process.env.CORVANE_PORTAL_CONTROL, JSON.stringify({ access, delayMs }));
}

function portalLog() {
  return readFileSync(process.env.CORVANE_PORTAL_LOG, 'utf8').split('\n').filter(Boolean);
}

// A dialog left up ("never") is answered, so the portal serves the next test;
// what it keeps is forgotten after.
async function releaseDialog() {
  const asked = portalLog().filter((line) => line === 'asked').length;
  const answered = () => portalLog().filter((line) => line.startsWith('access ')).length;
  if (answered() >= asked) return;
  dialogAnswers('deny');
  for (let turn = 0; turn < 100 && answered() < asked; turn++) await new Promise((r) => setTimeout(r, 100));
  // The portal keeps the answer a moment after the dialog gave it.
  await new Promise((resolve) => setTimeout(resolve, 500));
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

// Sends a request and answers snapshots meanwhile until it is answered;
// resolves with its answer and the longest a snapshot waited.
async function servedMeanwhile(host, id, line) {
  await host.write(line);
  const waits = [];
  const started = Date.now();
  while (!host.kept?.has(id) && Date.now() - started < 20000) {
    waits.push((await timedCall(host, 'snapshot')).ms);
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
  assert.ok(waits.length > 3, `only ${waits.length} requests answered while ${id} ran`);
  return { reply: await answer(host, id), longest: waits.reduce((a, b) => Math.max(a, b), 0) };
}

// The frontend stopped (SIGSTOP) is a portal that is there and never answers.
async function withHungPortal(body) {
  const portal = Number(process.env.CORVANE_PORTAL_PID);
  process.kill(portal, 'SIGSTOP');
  try {
    await body();
  } finally {
    process.kill(portal, 'SIGCONT');
  }
}

test('a hung portal holds neither the process nor the user, and is told as a time-out', async () => {
  forgetAnswer();
  dialogAnswers('allow');
  const host = await HostProcess.start(undefined, { env });
  try {
    await withHungPortal(async () => {
      // The capture's check: the time-out text, not the permission refusal.
      const capture = await servedMeanwhile(host, 'hung', captureRequest('hung'));
      assert.deepEqual({ error: capture.reply.error, errorCode: capture.reply.errorCode },
        { error: timedOut, errorCode: undefined }, JSON.stringify(capture.reply));
      assert.ok(capture.longest < 1500, `a request waited ${capture.longest} ms`);
      // The host's own question, quick or not: answered when its checks end.
      for (const params of [{ quick: true }, {}]) {
        const id = `permission-${JSON.stringify(params)}`;
        const line = JSON.stringify({ id, method: 'screenPermission', params }) + '\n';
        const permission = await servedMeanwhile(host, id, line);
        assert.deepEqual(permission.reply, { id, error: timedOut, errorCode: 'SCREEN_PERMISSION_CHECK_FAILED' });
        assert.ok(permission.longest < 1500, `${id}: a request waited ${permission.longest} ms`);
      }
    });
    // Nothing was refused on the user's behalf.
    assert.equal((await host.call('screenPermission', {})).result.granted, true);
  } finally {
    await host.endInput();
  }
});

test('close while the capture waits for the desktop ends it as cancelled and closes', async () => {
  const rows = [
    { name: 'the access dialog is up', hung: false },
    { name: 'the portal is hung', hung: true },
  ];
  for (const row of rows) {
    forgetAnswer();
    dialogAnswers('never');
    const host = await HostProcess.start(undefined, { env });
    try {
      const run = async () => {
        const earlier = portalLog().length;
        const asked = () => portalLog().slice(earlier).includes('asked');
        await host.write(captureRequest('waiting'));
        if (row.hung) {
          await new Promise((resolve) => setTimeout(resolve, 500));
        } else {
          for (let turn = 0; turn < 100 && !asked(); turn++) await host.call('snapshot');
          assert.ok(asked(), 'the dialog never opened');
        }
        await host.write(JSON.stringify({ id: 'close', method: 'close' }) + '\n');
        assert.deepEqual((await host.answerTo('waiting')).result, { cancelled: true }, row.name);
        assert.deepEqual(await host.answerTo('close'), { id: 'close', result: true }, row.name);
        assert.deepEqual(await host.exited, { code: 0, signal: null }, row.name);
      };
      if (row.hung) await withHungPortal(run);
      else await run();
      assert.deepEqual(savedFrames(), [], row.name);
    } finally {
      await host.kill();
      await releaseDialog();
      forgetAnswer();
    }
  }
});

test('a refusal in the desktop\'s dialog is the permission refusal, and the permission says so', async () => {
  forgetAnswer();
  dialogAnswers('deny');
  const host = await HostProcess.start(undefined, { env });
  const earlier = portalLog().length;
  const log = () => portalLog().slice(earlier);
  try {
    await host.write(captureRequest('denied'));
    const reply = await host.answerTo('denied');
    assert.deepEqual({ error: reply.error, errorCode: reply.errorCode },
      { error: refusal, errorCode: 'SCREEN_CAPTURE_PERMISSION' });
    assert.deepEqual(log().slice(-1), ['access deny']);
    // The desktop keeps the refusal: the permission is not granted, and the
    // next capture is refused at once without asking again.
    assert.equal((await host.call('screenPermission', {})).result.granted, false);
    await host.write(captureRequest('again'));
    assert.equal((await host.answerTo('again')).errorCode, 'SCREEN_CAPTURE_PERMISSION');
    assert.equal(log().filter((line) => line.startsWith('access')).length, 1);
    assert.deepEqual(savedFrames(), []);
    // The command the refusal names clears it: the desktop asks again.
    execFileSync('/bin/sh', ['-c', forgetCommand], { stdio: 'ignore' });
    assert.equal((await host.call('screenPermission', {})).result.granted, true);
    await host.write(captureRequest('asked again'));
    assert.equal((await host.answerTo('asked again')).errorCode, 'SCREEN_CAPTURE_PERMISSION');
    assert.deepEqual(log().filter((line) => line === 'asked').length, 2);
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
