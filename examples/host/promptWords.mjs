// What the example host's prompt reads from a person's words and says back:
// file paths as a shell would take them, tasks by their number, and what was
// kept or why something is not shown, in words rather than keys.
import os from 'node:os';
import path from 'node:path';
import { STATUS_LABELS, WORK_STATUSES } from './hostState.mjs';

// "~", "~/…" and paths relative to the prompt's working folder, made absolute.
export function resolvePath(text, { cwd = process.cwd(), home = os.homedir() } = {}) {
  if (text === '~') return home;
  if (text.startsWith('~/')) return path.join(home, text.slice(2));
  return path.resolve(cwd, text);
}

// The status the word names: a key (done) or the word the pages show (已完成).
export function statusKey(word) {
  if (WORK_STATUSES.includes(word)) return word;
  return WORK_STATUSES.find((key) => STATUS_LABELS[key] === word) ?? null;
}

export const STATUS_USAGE = `status <n> <${WORK_STATUSES.join('|')}|${WORK_STATUSES.map((k) => STATUS_LABELS[k]).join('|')}>`;

// The task a word names in the list: its number, or its id or the id's start.
// A number the list does not have says how many it has.
export function findTask(list, word) {
  if (word === undefined || word === '') return { error: 'which task? (a number from `tasks`)' };
  if (/^\d+$/.test(word)) {
    const n = Number(word);
    if (n >= 1 && n <= list.length) return { task: list[n - 1] };
    return { error: `no task ${n}; \`tasks\` lists ${list.length || 'none yet'}` };
  }
  const task = list.find((t) => t.id === word || t.id.startsWith(word));
  return task ? { task } : { error: `no task "${word}"; \`tasks\` lists ${list.length || 'none yet'}` };
}

// "a", "a and b", "a, b and c".
function listed(parts) {
  return parts.length <= 1 ? parts.join('') : `${parts.slice(0, -1).join(', ')} and ${parts[parts.length - 1]}`;
}

// What an editor save kept, as the task now holds it: "priority 高, deadline
// 2026-12-16 12:00 and the note".
export function keptWords(changes, task) {
  const parts = [];
  if (Object.hasOwn(changes, 'priority')) parts.push(`priority ${task.priority}`);
  if (Object.hasOwn(changes, 'deadlineDate') || Object.hasOwn(changes, 'deadlineTime')) {
    parts.push(task.due ? `deadline ${task.due.replace('T', ' ')}` : 'no deadline');
  }
  if (Object.hasOwn(changes, 'note')) parts.push(task.note ? 'the note' : 'an empty note');
  return listed(parts);
}

// How a task is named in what the host says: its number and title.
export function taskName(list, id) {
  const at = list.findIndex((t) => t.id === id);
  const title = at >= 0 ? list[at].title || '待确认需求' : id.slice(0, 8);
  return at >= 0 ? `task ${at + 1} “${title}”` : `task ${title}`;
}

// The island's reply to "islandState", in words: how many tasks its panel
// lists and why the others are not there (done tasks leave the list).
export function islandSummary(island) {
  const states = Array.isArray(island.taskStates) ? island.taskStates : [];
  const total = island.taskCount ?? states.length;
  const done = states.filter((t) => t.status === 'done').length;
  const count = island.recommendationCount ?? 0;
  const files = `${count} recommended ${count === 1 ? 'file' : 'files'}`;
  const shown = `shows ${total - done} of ${total} ${total === 1 ? 'task' : 'tasks'}, ${files}`;
  if (done === 0) return shown;
  return `${shown}; ${done} done ${done === 1 ? 'task is' : 'tasks are'} not listed: the panel lists work still to do`;
}
