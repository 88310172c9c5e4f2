// The result panel's card without a page.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { metaLine, materialMenu, countdown, timerFrom } from '../mini-model.js';

test('the meta line names who asked and the deliverable or the size', () => {
  const rows = [
    [{ requester: '张三', materialName: '主视觉', size: '1080×1920' }, '张三 · 主视觉'],
    [{ requester: '张三', size: '1080×1920' }, '张三 · 1080×1920'],
    [{ size: '1080×1920' }, '1080×1920'],
    [{ requester: 7 }, '需求已保存'],
    [{}, '需求已保存'],
  ];
  for (const [task, line] of rows) assert.equal(metaLine(task), line, line);
});

const catalog = {
  projects: [{ id: 'P1', name: '春季活动' }],
  materials: [
    { id: 'M1', name: '主视觉', projectID: 'P1' },
    { id: 'M2', name: '长图', projectID: 'P1' },
    { id: 'M3', name: '停用', available: false },
    { id: 'M4', name: '完成', completed: true },
  ],
};

test('the deliverable menu lists each deliverable once, the current first', () => {
  const rows = [
    { name: 'nothing assigned', task: { assignment: {} }, candidates: [catalog.materials[1]],
      groups: [['推荐', ['M2']], ['全部交付项', ['M1']]], placeholder: '未归属交付项', selected: '' },
    { name: 'current, also recommended', task: { assignment: { materialID: 'M2' } }, candidates: [catalog.materials[1]],
      groups: [['当前', ['M2']], ['全部交付项', ['M1']]], placeholder: '', selected: 'M2' },
    { name: 'a completed current one is still shown', task: { assignment: { materialID: 'M4' } }, candidates: [],
      groups: [['当前', ['M4']], ['全部交付项', ['M1', 'M2']]], placeholder: '', selected: 'M4' },
    { name: 'current no longer in the catalog', task: { assignment: { materialID: 'M9' } }, candidates: [],
      groups: [['全部交付项', ['M1', 'M2']]], placeholder: '（交付项已不在目录中）', selected: '' },
    { name: 'no task yet', task: null, candidates: [null, { name: 'no id' }],
      groups: [['全部交付项', ['M1', 'M2']]], placeholder: '未归属交付项', selected: '' },
  ];
  for (const row of rows) {
    const menu = materialMenu(row.task, catalog, row.candidates);
    assert.deepEqual(menu.groups.map((g) => [g.label, g.items.map((m) => m.id)]), row.groups, row.name);
    assert.equal(menu.placeholder, row.placeholder, row.name);
    assert.equal(menu.selected, row.selected, row.name);
  }
  assert.deepEqual(materialMenu({}, {}, []).groups, []);
});

test('the countdown counts from when the timer came, unless paused', () => {
  const timer = (extra) => timerFrom(Object.assign({ duration: 8, remaining: 6 }, extra), 1000);
  const rows = [
    { name: 'running', timer: timer(), now: 3000, left: 4, fraction: 0.5, status: '4 秒后收起' },
    { name: 'part of a second rounds up', timer: timer(), now: 3500, left: 3.5, fraction: 3.5 / 8, status: '4 秒后收起' },
    { name: 'run out', timer: timer(), now: 99000, left: 0, fraction: 0, status: '0 秒后收起' },
    { name: 'paused keeps its time', timer: timer({ paused: true }), now: 99000, left: 6, fraction: 0.75, status: '已暂停' },
    { name: 'creating says so', timer: timer({ creating: true }), now: 1000, left: 6, fraction: 0.75, status: '新建期间保持显示' },
    { name: 'a split under review', timer: timer(), now: 1000, reviewing: true, left: 6, fraction: 0.75, status: '确认后再收起' },
    { name: 'no duration', timer: timerFrom({ remaining: 'x' }, 0), now: 0, left: 0, fraction: 0, status: '0 秒后收起' },
    { name: 'remaining beyond the duration', timer: timerFrom({ duration: 2, remaining: 5 }, 0), now: 0,
      left: 5, fraction: 1, status: '5 秒后收起' },
  ];
  for (const row of rows) {
    assert.deepEqual(countdown(row.timer, row.now, !!row.reviewing),
                     { left: row.left, fraction: row.fraction, status: row.status }, row.name);
  }
});

test('a timer message is read strictly: flags only when true', () => {
  assert.deepEqual(timerFrom({ duration: '8', remaining: null, paused: 'yes', creating: true, reduceMotion: 1 }, 42), {
    duration: 8, remaining: 0, paused: false, creating: true, reduceMotion: false, at: 42,
  });
});
