// Drives the example host's prompt as a person would, on a virtual display:
// one capture dragged with the pointer, the task listed, its editor opened.
// Run under run-under-xvfb.sh with CORVANE_NATIVE_HOST set.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { existsSync, mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { Prompt, screenshotTool } from './prompt.mjs';

function xdotool(...args) {
  execFileSync('xdotool', args.map(String), { stdio: 'ignore' });
}

test('a person captures a region, lists it and opens its editor', async (t) => {
  const work = mkdtempSync(path.join(tmpdir(), 'corvane-example-'));
  const prompt = new Prompt(path.join(work, 'Data'));
  t.after(() => prompt.stop());
  // The host's catalog is taken by the store: its digest matched.
  await prompt.waitFor(/catalog pushed \(version 1\)/);
  await prompt.waitFor(/ready: 0 tasks/);

  prompt.type('capture');
  await prompt.waitFor(/select a region on the screen/);
  xdotool('mousemove', 150, 120);
  xdotool('mousedown', 1);
  xdotool('mousemove', 300, 200);
  xdotool('mousemove', 460, 300);
  xdotool('mouseup', 1);
  const [, id] = await prompt.waitFor(/captured: ([0-9A-F-]{36})/);

  prompt.type('tasks');
  await prompt.waitFor(new RegExp(` 1\\. .*\\[inbox\\].*${id}`));
  prompt.type('editor 1');
  await prompt.waitFor(new RegExp(`editor opened for ${id}`));
  const brief = path.join(work, '需求 说明.txt');
  writeFileSync(brief, '主视觉 1080×1920');
  prompt.type(`attach 1 ${brief}`);
  await prompt.waitFor(new RegExp(`attached 1 of 1 file\\(s\\) to ${id.slice(0, 8)}`));
  // A file that is not there is reported as not attached.
  prompt.type(`attach 1 ${path.join(work, '不存在.psd')}`);
  await prompt.waitFor(new RegExp(`attached 0 of 1 file\\(s\\) to ${id.slice(0, 8)}`));
  await prompt.waitFor(/attach failed: \S/);
  // The pointer rests on the island, as a person's would, to keep it open.
  xdotool('mousemove', 640, 400);
  xdotool('mousemove', 640, 3);
  prompt.type('island');
  await prompt.waitFor(/island expanded \(1 tasks, /);
  const artefacts = process.env.CORVANE_ARTEFACTS;
  if (artefacts) {
    // A picture to look at: a few more round trips give the island its turns.
    for (let turn = 0; turn < 10; turn++) {
      prompt.type('island');
      await prompt.waitFor(/island expanded/);
    }
    mkdirSync(artefacts, { recursive: true });
    const file = path.join(artefacts, 'island-after-capture.png');
    rmSync(file, { force: true });
    execFileSync(screenshotTool, ['-x', '-t', 'png', '-R', '0,0,1280,800', file]);
  }

  prompt.type('quit');
  await prompt.waitFor(/bye/);
  assert.equal(await prompt.exited, 0);
  // The host's tasks are kept beside the data folder.
  const kept = JSON.parse(readFileSync(path.join(work, 'host-tasks.json'), 'utf8'));
  assert.deepEqual(Object.keys(kept.tasks), [id]);
  assert.equal(existsSync(path.join(work, 'Island')), true);
});

test('a capture refused while the material manager is open is said once', async (t) => {
  const work = mkdtempSync(path.join(tmpdir(), 'corvane-example-'));
  const prompt = new Prompt(path.join(work, 'Data'));
  t.after(() => prompt.stop());
  await prompt.waitFor(/ready: 0 tasks/);
  prompt.type('manager');
  await prompt.waitFor(/material manager opened/);
  const start = prompt.read;
  prompt.type('capture');
  await prompt.waitFor(/capture failed: 请先完成或关闭物料管理窗口，再开始截图/);
  // A later command's answer shows everything the refusal printed has arrived.
  prompt.type('tasks');
  await prompt.waitFor(/no tasks yet/);
  const said = prompt.text.slice(start).split('请先完成或关闭物料管理窗口，再开始截图').length - 1;
  assert.equal(said, 1, prompt.text.slice(start));
  prompt.type('quit');
  await prompt.waitFor(/bye/);
  assert.equal(await prompt.exited, 0);
});

test('a quit request to the example host closes the process in order', async (t) => {
  const work = mkdtempSync(path.join(tmpdir(), 'corvane-example-'));
  const prompt = new Prompt(path.join(work, 'Data'));
  t.after(() => prompt.stop());
  await prompt.waitFor(/ready: 0 tasks/);
  prompt.child.kill('SIGTERM');
  await prompt.waitFor(/bye/);
  assert.equal(await prompt.exited, 0);
  // The native process has gone too: its folder can be taken again at once.
  const again = new Prompt(path.join(work, 'Data'));
  t.after(() => again.stop());
  await again.waitFor(/ready: 0 tasks/);
  again.type('quit');
  await again.waitFor(/bye/);
  assert.equal(await again.exited, 0);
});
