// A designer meets the example host: a rendered request imported at the prompt,
// its editor driven through the page's own controls (over the web engine's
// debugging port on loopback), and everything entered there kept by the host:
// in its task file, in the next editor context, in the island's row, in a
// reopened editor and after a restart of the host. The island's shelf
// recommends the recent design file of the home folder.
// Run under run-under-xvfb.sh with CORVANE_NATIVE_HOST set.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { DevToolsPage, freePort, waitForPage } from './devtools.mjs';
import { Prompt, screenshotTool } from './prompt.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const source = path.resolve(here, '..', '..', '..');
const artefacts = process.env.CORVANE_ARTEFACTS;
const EDITOR = /\/editor\.html/;

function xdotool(...args) {
  execFileSync('xdotool', args.map(String), { stdio: 'ignore' });
}

function localDay(date) {
  const pad = (n) => String(n).padStart(2, '0');
  return `${date.getFullYear()}-${pad(date.getMonth() + 1)}-${pad(date.getDate())}`;
}

// A home folder of its own: a design file opened a moment ago, and one inside
// the data folder that is never to be recommended.
function makeHome(work) {
  const home = path.join(work, 'home');
  const data = path.join(home, 'Corvane', 'Data');
  const design = path.join(home, '设计稿', '春季海报.psd');
  const ownCopy = path.join(data, '旧稿.psd');
  for (const file of [design, ownCopy]) {
    mkdirSync(path.dirname(file), { recursive: true });
    writeFileSync(file, '8BPS');
  }
  const when = new Date(Date.now() - 60000).toISOString();
  const entries = [design, ownCopy].map((file) => `  <bookmark href="${pathToFileURL(file).href}" added="${when}" `
    + `modified="${when}" visited="${when}"><info/></bookmark>`);
  const share = path.join(home, '.local', 'share');
  mkdirSync(share, { recursive: true });
  writeFileSync(path.join(share, 'recently-used.xbel'),
    `<?xml version="1.0" encoding="UTF-8"?>\n<xbel version="1.0">\n${entries.join('\n')}\n</xbel>\n`);
  return { home, data };
}

async function startHost(data, home, t) {
  const port = await freePort();
  const prompt = new Prompt(data, {
    quietErrors: true,
    env: {
      HOME: home,
      XDG_DATA_HOME: path.join(home, '.local', 'share'),
      XDG_CONFIG_HOME: path.join(home, '.config'),
      XDG_CACHE_HOME: path.join(home, '.cache'),
      QTWEBENGINE_REMOTE_DEBUGGING: `127.0.0.1:${port}`,
      // Shows the contexts and island snapshots the host sends.
      CORVANE_HOST_VERBOSE: '1',
    },
  });
  t.after(() => prompt.stop());
  await prompt.waitFor(/ready: \d+ tasks/);
  return { prompt, port };
}

// Opens task 1's editor and connects to its page once it shows the task.
async function openEditor(prompt, port, id, t, skip = []) {
  prompt.type('editor 1');
  await prompt.waitFor(new RegExp(`editor opened for ${id}`));
  // A page target that goes away before it shows the task (the engine can
  // replace a page while it first loads) is looked up again, twice at most;
  // once the task is shown, a closed connection fails the test.
  for (let attempt = 1; ; attempt++) {
    const target = await waitForPage(port, EDITOR, { skip });
    const page = await DevToolsPage.open(target.webSocketDebuggerUrl);
    page.targetID = target.id;
    t.after(() => page.close());
    try {
      // The task's message has arrived once the page hands over its id (as the
      // process collects it: nothing is edited yet) and shows the status badge.
      await page.waitUntil(`(() => {
        const collect = window.corvaneCollect;
        return typeof collect === 'function' && collect().taskID === ${JSON.stringify(id)}
          && document.getElementById('statusBadge').textContent !== ''
          && !document.getElementById('h-priority').disabled;
      })()`, 'the workbench fields of the task');
      return page;
    } catch (error) {
      if (!page.closed || attempt === 3) throw error;
      skip = [...skip, target.id];
    }
  }
}

// What the editor's workbench box shows.
function shown(page) {
  return page.evaluate(`(() => {
    const v = (id) => document.getElementById(id);
    return {
      status: v('h-status').value, statusEnabled: !v('h-status').disabled, priority: v('h-priority').value,
      deadlineDate: v('h-deadlineDate').value, deadlineTime: v('h-deadlineTime').value, note: v('h-note').value,
      hint: v('hostHint').textContent,
    };
  })()`);
}

function hostTask(work, id) {
  return JSON.parse(readFileSync(path.join(work, 'home', 'Corvane', 'host-tasks.json'), 'utf8')).tasks[id];
}

async function saveScreenshot(name, png) {
  if (!artefacts) return;
  mkdirSync(artefacts, { recursive: true });
  writeFileSync(path.join(artefacts, name), png);
}

test('what a designer enters in the editor is kept, shown by the island and survives a restart', async (t) => {
  const work = mkdtempSync(path.join(tmpdir(), 'corvane-example-editor-'));
  const { home, data } = makeHome(work);
  const request = path.join(work, 'request.png');
  execFileSync('/usr/bin/python3', [path.join(source, 'packaging', 'tests', 'render-request.py'), request]);
  const today = localDay(new Date());
  const note = '先出两版配色';
  const laterNote = '先出两版配色，周三前给初稿';

  let { prompt, port } = await startHost(data, home, t);
  prompt.type(`import ${request}`);
  const [, id] = await prompt.waitFor(/imported: ([0-9A-F-]{36})/);
  // The recognition settles first, so that what it reads cannot race the edits.
  await prompt.recognised();

  // The request asks for it "明天下午五点前交": the host proposes that as the
  // task's due date, read against the capture's day.
  const captured = new Date(hostTask(work, id).capturedAt);
  const tomorrow = localDay(new Date(captured.getFullYear(), captured.getMonth(), captured.getDate() + 1));
  assert.equal(hostTask(work, id).due, `${tomorrow}T17:00`, 'the recognised deadline is the due date');
  prompt.type('tasks');
  await prompt.waitFor(new RegExp(` 1\\. .*due ${tomorrow}T17:00.*${id}`));
  const proposed = JSON.parse(prompt.last('island snapshot: ')).tasks.find((r) => r.id === id);
  assert.equal(proposed.dueAt, new Date(`${tomorrow}T17:00`).toISOString(), 'the island\'s row has it too');
  if (artefacts) {
    xdotool('mousemove', 640, 400);
    xdotool('mousemove', 640, 3);
    prompt.type('island');
    await prompt.waitFor(/island expanded/);
    await new Promise((resolve) => setTimeout(resolve, 1000));
    mkdirSync(artefacts, { recursive: true });
    const file = path.join(artefacts, 'island-recognised-deadline.png');
    rmSync(file, { force: true });
    execFileSync(screenshotTool, ['-x', '-t', 'png', '-R', '0,0,1280,800', file]);
    xdotool('mousemove', 640, 600);
  }

  let page = await openEditor(prompt, port, id, t);
  let before = await shown(page);
  assert.equal(before.statusEnabled, true, `the status can be changed in the editor (hint: ${before.hint})`);
  assert.equal(before.status, 'inbox');
  assert.equal(before.deadlineDate, tomorrow, 'the editor shows the recognised deadline');
  assert.equal(before.deadlineTime, '17:00');
  await saveScreenshot('editor-recognised-deadline.png', await page.screenshot());

  // Status: it leaves at once and is confirmed by the host.
  await page.choose('#h-status', 'processing');
  await page.waitUntil(`document.getElementById('hostHint').textContent.includes('状态已改为“修改中”')`,
    'the confirmed status');
  assert.equal(hostTask(work, id).status, 'processing');

  // A value the host does not take is refused with its reason, and the page
  // keeps the input instead of calling it saved. (The page offers only the
  // four priorities; a fifth is put into its list as a stale page might have it.)
  await page.evaluate(`(() => {
    const option = document.createElement('option');
    option.value = option.textContent = '最高';
    document.getElementById('h-priority').appendChild(option);
  })()`);
  await page.choose('#h-priority', '最高');
  await page.click('#save');
  const refused = await page.waitUntil(`(() => {
    const hint = document.getElementById('hostHint').textContent;
    return /已保存到工作台|未确认/.test(hint) && hint;
  })()`, 'the workbench answer to the refused save');
  assert.match(refused, /工作台未确认修改：.*优先级无效：“最高”/);
  assert.equal(refused.split('输入已保留').length, 2, `the hint says once that the input is kept: ${refused}`);
  assert.equal(hostTask(work, id).priority, '一般');
  // The page's banner says so too; the person dismisses it.
  await page.waitUntil(`document.body.innerText.includes('优先级无效')`, 'the refusal in the banner');
  await page.click('#errorDismiss');

  // Priority, deadline and note leave with the save.
  await page.choose('#h-priority', '高');
  await page.choose('#h-deadlineDate', today);
  await page.choose('#h-deadlineTime', '12:00');
  await page.type('#h-note', note);
  await page.click('#save');
  const saved = await page.waitUntil(`(() => {
    const hint = document.getElementById('hostHint').textContent;
    return /已保存到工作台|未确认/.test(hint) && hint;
  })()`, 'the workbench answer to the save');
  assert.equal(saved, '已保存到工作台。');
  await saveScreenshot('editor-after-save.png', await page.screenshot());
  // The prompt says what was kept in words, and is printed again below.
  await prompt.waitFor(new RegExp(`editor: kept priority 高, deadline ${today} 12:00 and the note of task 1 “[^”\\n]*”\\n(?:.*\\n)*?corvane> `), 20000);

  let kept = hostTask(work, id);
  assert.equal(kept.priority, '高');
  assert.equal(kept.due, `${today}T12:00`);
  assert.equal(kept.note, note);

  // A note on its own goes as a note request.
  await page.type('#h-note', laterNote);
  await page.click('#save');
  const noteSaved = await page.waitUntil(`(() => {
    const hint = document.getElementById('hostHint').textContent;
    return /备注已保存|未确认|未保存/.test(hint) && hint;
  })()`, 'the workbench answer to the note');
  assert.equal(noteSaved, '备注已保存。');
  kept = hostTask(work, id);
  assert.equal(kept.note, laterNote);
  assert.equal(kept.status, 'processing');

  // The next editor context carries what was kept, and the page shows it.
  await prompt.waitFor(new RegExp(`editor context: .*"notes":\\{"${id}":"${laterNote}"`));
  const context = JSON.parse(prompt.last('editor context: '));
  assert.equal(context.taskMutationContract, 1);
  assert.equal(context.taskFieldContract, 1);
  assert.deepEqual(context.taskFields[id], { priority: '高', deadlineDate: today, deadlineTime: '12:00' });
  assert.equal(context.notes[id], laterNote);
  assert.equal(context.statuses[id], '修改中');
  const after = await shown(page);
  assert.deepEqual({ ...after, hint: undefined }, {
    status: 'processing', statusEnabled: true, priority: '高', deadlineDate: today, deadlineTime: '12:00',
    note: laterNote, hint: undefined,
  });

  // The island's row: the deadline, and today's bucket it puts the task in.
  const snapshot = JSON.parse(prompt.last('island snapshot: '));
  const row = snapshot.tasks.find((r) => r.id === id);
  assert.equal(row.status, 'processing');
  assert.equal(row.dueAt, new Date(`${today}T12:00`).toISOString());
  assert.equal(row.dueDateOnly, undefined);
  // Due today at noon: overdue once noon has passed.
  const noonPassed = Date.now() >= new Date(`${today}T12:00`).getTime();
  assert.equal(row.todayBucket, noonPassed ? 'overdue' : 'due');
  assert.deepEqual(snapshot.excludedRoots, [data]);

  // The island, expanded under the pointer: its row, and the shelf's
  // recommendation (the data folder's own file is not one).
  xdotool('mousemove', 640, 400);
  xdotool('mousemove', 640, 3);
  let recommended = 0;
  for (let round = 0; round < 60 && recommended !== 1; round++) {
    prompt.type('island');
    [, recommended] = (await prompt.waitFor(/island expanded: shows 1 of 1 task, (\d+) recommended files?/)).map(Number);
    await new Promise((resolve) => setTimeout(resolve, 250));
  }
  assert.equal(recommended, 1, 'the recent design file of the home folder is recommended, and only it');
  // The row's due text as drawn, read back from the screen by Tesseract (the
  // digits only: the month and day, then the time).
  const island = path.join(work, 'island-with-deadline.png');
  execFileSync(screenshotTool, ['-x', '-t', 'png', '-R', '0,0,1280,800', island]);
  if (artefacts) await saveScreenshot('island-with-deadline.png', readFileSync(island));
  // One thread: on a loaded machine its OpenMP threads take minutes instead of a second.
  const read = execFileSync('tesseract', [island, '-', '-l', 'eng', '--psm', '11'], {
    stdio: ['ignore', 'pipe', 'ignore'], env: { ...process.env, OMP_THREAD_LIMIT: '1' },
  }).toString();
  const [, month, day] = today.split('-');
  assert.match(read, new RegExp(`${month}\\D${day}\\s*12:00`), `the island's row shows the deadline; read:\n${read}`);

  // Closed and opened again: the editor shows what the host kept.
  // Closing the window ends its page and the page's debugging connection, which may go before the click's reply.
  await page.click('#close').catch((error) => { if (!page.closed) throw error; });
  await prompt.waitFor(/"editor-visibility","visible":false/);
  page.close();
  page = await openEditor(prompt, port, id, t, [page.targetID]);
  await page.waitUntil(`document.getElementById('h-note').value === ${JSON.stringify(laterNote)}`,
    'the kept note after a reopen');
  assert.deepEqual({ ...(await shown(page)), hint: undefined }, { ...after, hint: undefined });

  // The example host restarted: all of it is still there.
  page.close();
  prompt.type('quit');
  await prompt.waitFor(/bye/);
  assert.equal(await prompt.exited, 0);
  ({ prompt, port } = await startHost(data, home, t));
  prompt.type('tasks');
  await prompt.waitFor(new RegExp(` 1\\. .*\\[processing\\].*due ${today}T12:00  priority 高  \\(note\\)  ${id}`));
  const again = JSON.parse(prompt.last('editor context: '));
  assert.deepEqual(again.taskFields[id], { priority: '高', deadlineDate: today, deadlineTime: '12:00' });
  assert.equal(again.notes[id], laterNote);
  page = await openEditor(prompt, port, id, t);
  await page.waitUntil(`document.getElementById('h-note').value === ${JSON.stringify(laterNote)}`,
    'the kept note after a restart');
  assert.deepEqual({ ...(await shown(page)), hint: undefined }, { ...after, hint: undefined });
  page.close();
  prompt.type('quit');
  await prompt.waitFor(/bye/);
  assert.equal(await prompt.exited, 0);
});
