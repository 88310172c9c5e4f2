// What the example host's prompt reads from a person's words and says back,
// and how it finds the island's place for the capture's anchor.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { reviewReason } from '../hostState.mjs';
import { anchorFrom, firstDisplayOrigin, windowPlace } from '../islandPlace.mjs';
import {
  STATUS_USAGE, findTask, islandSummary, keptWords, resolvePath, statusKey, taskName,
} from '../promptWords.mjs';

test('paths are taken as a shell takes them', () => {
  const where = { cwd: '/work/requests', home: '/home/设计师' };
  const cases = [
    ['需求.png', '/work/requests/需求.png'],
    ['./a b.png', '/work/requests/a b.png'],
    ['../参考/b.psd', '/work/参考/b.psd'],
    ['~', '/home/设计师'],
    ['~/Desktop/c.png', '/home/设计师/Desktop/c.png'],
    ['/tmp/d.png', '/tmp/d.png'],
    ['~other/e.png', '/work/requests/~other/e.png'],
  ];
  for (const [text, expected] of cases) assert.equal(resolvePath(text, where), expected, text);
});

test('a status is named by its key or by the word the pages show', () => {
  const cases = [
    ['inbox', 'inbox'], ['收件箱', 'inbox'], ['processing', 'processing'], ['修改中', 'processing'],
    ['pending_confirmation', 'pending_confirmation'], ['待确认', 'pending_confirmation'], ['done', 'done'],
    ['已完成', 'done'], ['finished', null], ['', null], [undefined, null],
  ];
  for (const [word, key] of cases) assert.equal(statusKey(word), key, String(word));
  assert.equal(STATUS_USAGE, 'status <n> <inbox|processing|pending_confirmation|done|收件箱|修改中|待确认|已完成>');
});

test('a task is found by its number or id, and a missing one says what there is', () => {
  const list = ['A1', 'B2', 'C3', 'D4', 'E5'].map((id) => ({ id, title: id }));
  const cases = [
    { word: '1', id: 'A1' },
    { word: '5', id: 'E5' },
    { word: 'C3', id: 'C3' },
    { word: 'D', id: 'D4' },
    { word: '9', error: 'no task 9; `tasks` lists 5' },
    { word: '0', error: 'no task 0; `tasks` lists 5' },
    { word: 'Z', error: 'no task "Z"; `tasks` lists 5' },
    { word: undefined, error: 'which task? (a number from `tasks`)' },
    { word: '2', list: [], error: 'no task 2; `tasks` lists none yet' },
  ];
  for (const c of cases) {
    const found = findTask(c.list ?? list, c.word);
    if (c.error) assert.deepEqual(found, { error: c.error }, String(c.word));
    else assert.equal(found.task.id, c.id, c.word);
  }
  assert.equal(taskName(list, 'B2'), 'task 2 “B2”');
  assert.equal(taskName([{ id: 'X', title: '' }], 'X'), 'task 1 “待确认需求”');
});

test('what an editor save kept is said in words', () => {
  const task = { priority: '高', due: '2026-12-16T12:00', note: '两版' };
  const cases = [
    [{ priority: '高' }, 'priority 高'],
    [{ deadlineDate: '2026-12-16', deadlineTime: '12:00', note: '两版', priority: '高' },
      'priority 高, deadline 2026-12-16 12:00 and the note'],
    [{ deadlineTime: '12:00' }, 'deadline 2026-12-16 12:00'],
    [{ note: '两版', priority: '高' }, 'priority 高 and the note'],
  ];
  for (const [changes, words] of cases) assert.equal(keptWords(changes, task), words);
  assert.equal(keptWords({ deadlineDate: '', note: '' }, { priority: '一般', due: '', note: '' }),
    'no deadline and an empty note');
});

test('the island says how many tasks its panel lists and why others are not there', () => {
  const cases = [
    [{ taskCount: 1, recommendationCount: 2, taskStates: [{ status: 'inbox' }] }, 'shows 1 of 1 task, 2 recommended files'],
    [{ taskCount: 3, taskStates: [{ status: 'done' }, { status: 'processing' }, { status: 'done' }] },
      'shows 1 of 3 tasks, 0 recommended files; 2 done tasks are not listed: the panel lists work still to do'],
    [{ taskCount: 0, taskStates: [] }, 'shows 0 of 0 tasks, 0 recommended files'],
    [{ taskCount: 2, recommendationCount: 1, taskStates: [{ status: 'done' }, { status: 'inbox' }] },
      'shows 1 of 2 tasks, 1 recommended file; 1 done task is not listed: the panel lists work still to do'],
  ];
  for (const [state, words] of cases) assert.equal(islandSummary(state), words);
});

test('a recognition that asks for a review says why, as the record does', () => {
  const general = '识别结果待人工核对，请检查需求人和需求内容';
  const cases = [
    { name: 'no material settled', capture: { matchAudit: { reason: '未确定所属项目，无法新建「海报」' } },
      reason: '未确定所属项目，无法新建「海报」' },
    { name: 'a new material made', capture: { materialID: 'M', matchAudit: { reason: '新建交付项', newDeliverableId: 'M' } },
      reason: '新建交付项' },
    { name: 'the content to review', capture: { materialID: 'M', matchAudit: { reason: '匹配', reviewReasons: ['标题不确定', '尺寸缺失'] } },
      reason: '标题不确定；尺寸缺失' },
    { name: 'the requester to check', capture: { materialID: 'M', matchAudit: { reason: '匹配' } }, reason: general },
    { name: 'no audit at all', capture: {}, reason: general },
    { name: 'completed', capture: { ocrStatus: 'completed', matchAudit: { reason: 'x' } }, reason: '' },
  ];
  for (const c of cases) assert.equal(reviewReason({ ocrStatus: 'needs_review', ...c.capture }), c.reason, c.name);
});

test('the island\'s place is read from the X server\'s answers', () => {
  const shown = `
xwininfo: Window id: 0x1200003 "Corvane"

  Absolute upper-left X:  542
  Absolute upper-left Y:  0
  Relative upper-left X:  0
  Relative upper-left Y:  0
  Width: 196
  Height: 20
  Depth: 32
  Map State: IsViewable
`;
  assert.deepEqual(windowPlace(shown), { x: 542, y: 0, width: 196, height: 20 });
  assert.equal(windowPlace(shown.replace('IsViewable', 'IsUnMapped')), null, 'a hidden island is no place');
  assert.equal(windowPlace('xwininfo: error: No window with name "Corvane" exists!'), null);
  const two = 'Monitors: 2\n 0: +DP-2 1280/339x800/212+0+0  DP-2\n 1: +*DP-1 1920/510x1080/287+1280+0  DP-1\n';
  assert.deepEqual(firstDisplayOrigin(two), { x: 1280, y: 0 }, 'the primary monitor');
  assert.deepEqual(firstDisplayOrigin('Monitors: 1\n 0: +screen 1280/339x800/212+0+0  screen\n'), { x: 0, y: 0 });
  assert.deepEqual(firstDisplayOrigin(null), { x: 0, y: 0 });
  assert.deepEqual(anchorFrom({ x: 1822, y: 0, width: 196, height: 20 }, { x: 1280, y: 0 }),
    { x: 542, y: 0, width: 196, height: 20 });
});

test('a native process that ends before it is ready is said with its status and its last words', (t) => {
  const work = mkdtempSync(path.join(tmpdir(), 'corvane-example-words-'));
  t.after(() => rmSync(work, { recursive: true, force: true }));
  const binary = path.join(work, 'native');
  writeFileSync(binary, '#!/bin/sh\necho "starting" >&2\necho "cannot open the display" >&2\nexit 3\n', { mode: 0o755 });
  const host = path.join(path.dirname(fileURLToPath(import.meta.url)), '..', 'host.mjs');
  const run = spawnSync(process.execPath, [host, '--binary', binary, '--data', path.join(work, 'Data')],
    { input: '', encoding: 'utf8', timeout: 30000 });
  assert.equal(run.status, 1);
  assert.match(run.stdout, /the native process did not start: it exited \(status 3\); it last said:\nstarting\ncannot open the display/);
});
