// Drives the example host's prompt as a person would, on a virtual display:
// one capture dragged with the pointer, the task listed, its editor opened.
// Run under run-under-xvfb.sh with CORVANE_NATIVE_HOST set.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { existsSync, mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { windowPlace } from '../islandPlace.mjs';
import { Prompt, screenshotTool } from './prompt.mjs';

function xdotool(...args) {
  execFileSync('xdotool', args.map(String), { stdio: 'ignore' });
}

// A window's place on the virtual screen once it is shown, by its title.
async function shownWindow(title, timeoutMs = 20000) {
  for (const until = Date.now() + timeoutMs; Date.now() < until;) {
    let answer = '';
    try {
      answer = execFileSync('xwininfo', ['-name', title], { stdio: ['ignore', 'pipe', 'ignore'] }).toString();
    } catch {
      // not there yet
    }
    const place = windowPlace(answer);
    if (place) return place;
    await new Promise((resolve) => setTimeout(resolve, 200));
  }
  throw new Error(`no window "${title}" shown`);
}

// A chat request rendered as a screenshot, by the package test's renderer.
function renderRequest(file, lines) {
  const renderer = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..', '..', '..', 'packaging', 'tests',
    'render-request.py');
  execFileSync('/usr/bin/python3', ['-c', `
import importlib.util, sys
spec = importlib.util.spec_from_file_location("render", sys.argv[1])
render = importlib.util.module_from_spec(spec)
spec.loader.exec_module(render)
render.LINES = sys.argv[3:]
render.main(sys.argv[2])
`, renderer, file, ...lines]);
}

test('a person captures a region, lists it and opens its editor', async (t) => {
  const work = mkdtempSync(path.join(tmpdir(), 'corvane-example-'));
  const prompt = new Prompt(path.join(work, 'Data'));
  t.after(() => prompt.stop());
  // The host's catalog is taken by the store: its digest matched.
  await prompt.waitFor(/catalog pushed \(version 1\)/);
  await prompt.waitFor(/ready: 0 tasks/);
  // The island is shown at the top centre of the 1280-point screen.
  const island = await shownWindow('Corvane');

  prompt.type('capture');
  await prompt.waitFor(/select a region on the screen/);
  xdotool('mousemove', 150, 120);
  xdotool('mousedown', 1);
  xdotool('mousemove', 300, 200);
  xdotool('mousemove', 460, 300);
  xdotool('mouseup', 1);
  const [, id] = await prompt.waitFor(/captured: ([0-9A-F-]{36})/);
  // The screenshot flew to the island: its result panel hangs below the
  // island, its arrow (300 points in from the panel's left edge) pointing at
  // the island's middle, not at the screen's top-right corner.
  const panel = await shownWindow('截图结果');
  const islandMiddle = island.x + island.width / 2;
  assert.ok(Math.abs(panel.x + 300 - islandMiddle) <= 2,
    `the result panel (${JSON.stringify(panel)}) points at the island (${JSON.stringify(island)})`);
  assert.ok(panel.y >= island.y + island.height, 'below the island');
  const artefacts = process.env.CORVANE_ARTEFACTS;
  if (artefacts) {
    mkdirSync(artefacts, { recursive: true });
    const file = path.join(artefacts, 'result-panel-under-island.png');
    rmSync(file, { force: true });
    execFileSync(screenshotTool, ['-x', '-t', 'png', '-R', '0,0,1280,800', file]);
  }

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
  await prompt.waitFor(/island expanded: shows 1 of 1 task, \d+ recommended files?/);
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
  // The island's "新建需求" with nothing dropped starts a capture, which Esc cancels.
  await new Promise((resolve) => setTimeout(resolve, 1000));
  xdotool('mousemove', 610, 44);
  xdotool('click', 1);
  await prompt.waitFor(/select a region on the screen/, 20000);
  xdotool('key', 'Escape');
  await prompt.waitFor(/capture cancelled/, 20000);
  if (artefacts) {
    const file = path.join(artefacts, 'island-after-new-task-capture.png');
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

test('the prompt takes paths as a shell does, statuses as the pages name them, and says which task is missing', async (t) => {
  const work = mkdtempSync(path.join(tmpdir(), 'corvane-example-'));
  const home = path.join(work, 'home');
  mkdirSync(path.join(home, '参考'), { recursive: true });
  // A requester the catalog does not know: the recognition asks for a review.
  renderRequest(path.join(work, '需求 截图.png'), ['李四：帮忙做个易拉宝', '尺寸 80×200，周五下班前给我']);
  writeFileSync(path.join(home, '参考', '说明.txt'), '主视觉 1080×1920');
  writeFileSync(path.join(work, '尺寸.txt'), '1080×1920');
  const prompt = new Prompt(path.join(work, 'Data'), { cwd: work, env: { HOME: home } });
  t.after(() => prompt.stop());
  await prompt.waitFor(/ready: 0 tasks/);

  prompt.type('editor 1');
  await prompt.waitFor(/editor: no task 1; `tasks` lists none yet/);
  prompt.type('import 需求 截图.png');
  const [, id] = await prompt.waitFor(/imported: ([0-9A-F-]{36})/);
  prompt.type('attach 1 ~/参考/说明.txt');
  await prompt.waitFor(new RegExp(`attached 1 of 1 file\\(s\\) to ${id.slice(0, 8)}`));
  prompt.type('attach 1 ./尺寸.txt');
  await prompt.waitFor(new RegExp(`attached 1 of 1 file\\(s\\) to ${id.slice(0, 8)}`));

  prompt.type('status 1 修改中');
  await prompt.waitFor(/: processing \(修改中\)/);
  prompt.type('status 1 pending_confirmation');
  await prompt.waitFor(/: pending_confirmation \(待确认\)/);
  prompt.type('status 1 finished');
  await prompt.waitFor(/status: usage status <n> <inbox\|processing\|pending_confirmation\|done\|收件箱\|修改中\|待确认\|已完成>/);
  prompt.type('status 9 已完成');
  await prompt.waitFor(/status: no task 9; `tasks` lists 1/);
  prompt.type('attach 4 ./尺寸.txt');
  await prompt.waitFor(/attach: no task 4; `tasks` lists 1/);
  // The record's own reason for the review, and the deadline it read.
  await prompt.recognised();
  prompt.type('tasks');
  const [, due] = await prompt.waitFor(new RegExp(
    ` 1\\. 易拉宝  \\[pending_confirmation\\]  ocr:needs_review \\(未确定所属项目[^)]*\\)  from 李四  due (\\S+)T18:00  ${id}`));
  assert.equal(new Date(`${due}T12:00`).getDay(), 5, 'the coming Friday');
  // A done task leaves the island's list, and the prompt says why it is not there.
  prompt.type('status 1 已完成');
  await prompt.waitFor(/: done \(已完成\)/);
  prompt.type('island');
  await prompt.waitFor(/island expanded: shows 0 of 1 task, \d+ recommended files?; 1 done task is not listed/);

  prompt.type('quit');
  await prompt.waitFor(/bye/);
  assert.equal(await prompt.exited, 0);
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
