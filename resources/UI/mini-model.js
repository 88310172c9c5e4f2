// The result panel's card as pure functions of what the panel sent: no DOM,
// no bridge.
import { text } from './helpers.js';
import { openMaterials } from './catalog.js';

// The line under the title: who asked, and the deliverable or else the size.
export function metaLine(task) {
  var parts = [];
  if (text(task.requester)) parts.push(text(task.requester));
  if (text(task.materialName)) parts.push(text(task.materialName));
  else if (text(task.size)) parts.push(text(task.size));
  if (!parts.length) parts.push('需求已保存');
  return parts.join(' · ');
}

// The deliverable menu: groups {label, items} with each deliverable once
// (the current one, the recommended, then every open one), and the greyed
// first row when the current deliverable cannot be shown ('' for none).
export function materialMenu(task, catalog, candidates) {
  var current = task && task.assignment ? text(task.assignment.materialID) : '';
  var known = {};
  (catalog.materials || []).forEach(function (m) { if (m && m.id) known[m.id] = m; });
  var seen = {};
  var groups = [];
  var group = function (label, items) {
    items = items.filter(function (m) { return m && m.id && !seen[m.id]; });
    if (!items.length) return;
    items.forEach(function (m) { seen[m.id] = true; });
    groups.push({ label: label, items: items });
  };
  if (current && known[current]) group('当前', [known[current]]);
  group('推荐', candidates);
  group('全部交付项', openMaterials(catalog));
  var placeholder = '';
  if (!current || !seen[current]) placeholder = current ? '（交付项已不在目录中）' : '未归属交付项';
  return { current: current, selected: current && seen[current] ? current : '', groups: groups, placeholder: placeholder };
}

// The countdown ring at time now (ms, as performance.now gives it): the
// seconds left, the ring's filled fraction and the status line.
export function countdown(timer, now, reviewing) {
  var left = timer.remaining;
  if (!timer.paused) left = Math.max(0, timer.remaining - (now - timer.at) / 1000);
  var fraction = timer.duration > 0 ? Math.max(0, Math.min(1, left / timer.duration)) : 0;
  var status;
  if (timer.creating) status = '新建期间保持显示';
  else if (reviewing) status = '确认后再收起';
  else if (timer.paused) status = '已暂停';
  else status = Math.ceil(left) + ' 秒后收起';
  return { left: left, fraction: fraction, status: status };
}

// A "timer" message as the countdown reads it, taken at time now.
export function timerFrom(message, now) {
  return {
    duration: +message.duration || 0, remaining: +message.remaining || 0, paused: message.paused === true,
    creating: message.creating === true, reduceMotion: message.reduceMotion === true, at: now
  };
}
