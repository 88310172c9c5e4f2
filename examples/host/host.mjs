#!/usr/bin/env node
// An example host application: starts the native process, answers what it asks
// of its host, keeps a small catalog and the host's tasks, feeds the island,
// and gives a person a line prompt to drive it all.
//
//   node examples/host/host.mjs --binary build/bin/CorvaneNativeHost --data <folder>
//
// Commands: capture, tasks, editor <n>, manager, island, import <path>,
// attach <n> <path>, status <n> <inbox|processing|pending_confirmation|done>,
// help, quit.
import { randomUUID } from 'node:crypto';
import readline from 'node:readline';
import { NativeProcess } from './nativeProcess.mjs';
import { HostState, STATUS_LABELS, WORK_STATUSES } from './hostState.mjs';

function option(name, fallback) {
  const at = process.argv.indexOf(name);
  return at >= 0 && at + 1 < process.argv.length ? process.argv[at + 1] : fallback;
}

const binary = option('--binary');
const dataDir = option('--data');
if (!binary || !dataDir) {
  console.error('usage: host.mjs --binary <CorvaneNativeHost> --data <folder>');
  process.exit(2);
}

const state = new HostState(dataDir);
const native = new NativeProcess(binary, ['--data', dataDir]);
const say = (text) => console.log(text);
const verbose = process.env.CORVANE_HOST_VERBOSE === '1';
native.on('stderr', (text) => { if (verbose) process.stderr.write(text); });

function failure(answer) {
  return answer.errorCode ? `${answer.error} (${answer.errorCode})` : answer.error;
}

async function feedIsland() {
  const answer = await native.call('islandSnapshot', state.islandSnapshot());
  if (answer.error) say(`island: ${failure(answer)}`);
}

// The editor and the windows learn the host's view of the tasks (its task ids,
// titles, statuses and session) from this context.
// Sent only when it differs from the last one, so that a context which makes
// the process report a change cannot start a loop.
let lastContext = '';
async function tellEditor() {
  const context = state.editorContext();
  const text = JSON.stringify(context);
  if (text === lastContext) return;
  lastContext = text;
  const answer = await native.call('editorHostContext', context);
  if (answer.error && verbose) say(`editor context: ${failure(answer)}`);
}

// Both requests are written at once, so later commands find them done.
async function hostChanged() {
  await Promise.all([tellEditor(), feedIsland()]);
}

function onSnapshot(snapshot) {
  state.follow(snapshot);
  hostChanged();
}

// ---- what the native process asks of its host ----

function statusAnswer(event) {
  const status = WORK_STATUSES.includes(event.status)
    ? event.status
    : Object.keys(STATUS_LABELS).find((key) => STATUS_LABELS[key] === event.status);
  const id = event.captureID ?? event.taskID;
  if (!state.setStatus(id, status)) {
    return { operationID: event.operationID, ok: false, error: '任务不存在或状态无效' };
  }
  hostChanged();
  const task = state.state.tasks[id];
  const reply = { status, revision: state.state.revision, statusVersion: String(task.statusRevision) };
  return { operationID: event.operationID, ok: true, ...reply, result: reply };
}

const requestAnswers = {
  'catalog-project-delete-request': (e) => ['catalogProjectDeleteResult',
    { operationID: e.operationID, ok: false, error: '示例主体不删除项目。' }],
  'project-activity-request': (e) => ['projectActivityResult', { operationID: e.operationID, ok: true, result: {} }],
  'editor-note-request': (e) => ['editorNoteResult', { operationID: e.operationID, ok: true, syncPending: false }],
  'editor-status-request': (e) => ['editorStatusResult', statusAnswer(e)],
  'editor-fields-request': (e) => ['editorFieldsResult', { operationID: e.operationID, ok: true }],
  'notification-merge-request': (e) => ['notificationMergeResult',
    { operationID: e.operationID, ok: false, error: '示例主体不合并需求。' }],
};

const IMAGE = /\.(png|jpe?g|gif|bmp|webp|tiff?)$/i;

// Files dropped on a task in the island become its attachments.
async function attach(taskID, paths, operationID) {
  const answer = await native.call('addAttachments', { captureID: taskID, paths, operationID });
  if (answer.error) return { ok: false, message: answer.error };
  const { failedPaths, errors } = answer.result;
  const items = paths.map((p) => {
    const at = failedPaths.indexOf(p);
    return at < 0 ? { path: p, ok: true } : { path: p, ok: false, error: errors[at] ?? '附件未能保存' };
  });
  say(`attached ${paths.length - failedPaths.length} of ${paths.length} file(s) to ${taskID.slice(0, 8)}`);
  return { ok: true, items };
}

// Answers one island command; the island waits for every answer.
async function islandAnswer(event) {
  const paths = Array.isArray(event.paths) ? event.paths : [];
  switch (event.command) {
    case 'setStatus': {
      const ok = state.setStatus(event.taskID, event.status);
      if (ok) say(`island: ${event.taskID?.slice(0, 8)} → ${event.status}`);
      return ok ? { ok } : { ok, message: '任务不存在或状态无效' };
    }
    case 'appendAttachments':
      return attach(event.taskID, paths, event.dropID ?? event.operationID);
    case 'openTask': {
      const added = paths.length ? await attach(event.taskID, paths, event.operationID) : { ok: true };
      await openEditor(event.taskID);
      return added;
    }
    case 'createTask': {
      const image = paths.find((p) => IMAGE.test(p));
      if (!image) return { ok: false, message: '请拖入一张需求截图' };
      const made = await native.call('import', { path: image, showEditor: paths.length === 1 });
      if (made.error) return { ok: false, message: made.error };
      say(`island: new task ${made.result} from ${image}`);
      const rest = paths.filter((p) => p !== image);
      if (rest.length === 0) return { ok: true };
      const added = await attach(made.result, rest, event.operationID);
      await openEditor(made.result);
      return added;
    }
    case 'setWorkFile':
    case 'refreshWorkFile':
      return { ok: state.setWorkFile(event.taskID, event.workFile) };
    case 'clearWorkFile':
      return { ok: state.setWorkFile(event.taskID, null) };
    case 'showMain':
      say('island: show the main window (the example host has none; type "tasks")');
      return { ok: true };
    default:
      return { ok: false, message: '示例主体不支持此操作' };
  }
}

async function islandCommand(event) {
  const answer = await islandAnswer(event);
  await native.call('islandResult', { operationID: event.operationID, ...answer });
  await hostChanged();
}

let overlayReady = null;

native.on('event', (event) => {
  if (event.event === 'changed') return onSnapshot(event.data);
  if (event.event === 'diagnostic-stage') {
    if (event.stage === 'overlay_ready' && overlayReady) overlayReady();
    return undefined;
  }
  if (event.event === 'island-command') return islandCommand(event);
  if (requestAnswers[event.event]) {
    const [method, params] = requestAnswers[event.event](event);
    native.call(method, params);
    return undefined;
  }
  if (event.event === 'error') {
    // A refused capture is also reported as an event just before its answer:
    // the answer says it once.
    if (capturing) return capturing.push(event.message);
    return say(`native: ${event.message}`);
  }
  if (event.event === 'trash-request') return native.call('remove', { captureID: event.captureID });
  if (event.event === 'quit-requested') return quit();
  if (event.event === 'fatal') return say(`native stopped: ${event.message}`);
  if (verbose) say(`event: ${JSON.stringify(event)}`);
  return undefined;
});

// ---- commands ----

function taskAt(word) {
  const list = state.list();
  const n = Number(word);
  if (Number.isInteger(n) && n >= 1 && n <= list.length) return list[n - 1];
  return list.find((t) => t.id === word || t.id.startsWith(word ?? '\u0000'));
}

function listTasks() {
  const list = state.list();
  if (list.length === 0) return say('no tasks yet: try "capture"');
  list.forEach((t, i) => {
    const due = t.due ? `  due ${t.due}` : '';
    const who = t.requester ? `  from ${t.requester}` : '';
    say(`${String(i + 1).padStart(2)}. ${t.title || '待确认需求'}  [${t.status}]  ocr:${t.ocrStatus}${who}${due}  ${t.id}`);
  });
  return undefined;
}

async function openEditor(id) {
  const answer = await native.call('editor', { captureID: id });
  say(answer.error ? `editor: ${failure(answer)}` : `editor opened for ${id}`);
}

// The error events that arrive while a capture is being answered.
let capturing = null;

async function capture() {
  // The overlay's stage report tells when the screen is ready for the drag.
  const timing = { diagnosticTiming: true, diagnosticOperationId: randomUUID() };
  const reported = [];
  capturing = reported;
  const pending = native.call('capture', timing);
  overlayReady = () => say('select a region on the screen (Esc cancels)…');
  const answer = await pending;
  overlayReady = null;
  capturing = null;
  const message = answer.error ? failure(answer) : '';
  reported.filter((text) => !message.includes(text)).forEach((text) => say(`native: ${text}`));
  if (answer.error) return say(`capture failed: ${message}`);
  if (answer.result.cancelled) return say('capture cancelled');
  return say(`captured: ${answer.result.captureID}`);
}

let quitting = false;
async function quit() {
  if (quitting) return;
  quitting = true;
  const answer = await native.call('close');
  if (answer.error || answer.result !== true) {
    quitting = false;
    say(`cannot quit yet: ${answer.error ? failure(answer) : 'the editor still holds unsaved changes'}`);
    return;
  }
  await native.exited;
  say('bye');
  process.exit(0);
}

const commands = {
  help: () => say('commands: capture, tasks, editor <n>, manager, island, import <path>, attach <n> <path>, '
    + `status <n> <${WORK_STATUSES.join('|')}>, quit`),
  capture,
  tasks: listTasks,
  list: listTasks,
  editor: async (word) => {
    const task = taskAt(word);
    if (!task) return say('editor: which task? (a number from "tasks")');
    return openEditor(task.id);
  },
  manager: async () => {
    const answer = await native.call('manager');
    say(answer.error ? `manager: ${failure(answer)}` : 'material manager opened');
  },
  island: async () => {
    const answer = await native.call('islandExpand');
    const island = await native.call('islandState');
    say(answer.result ? `island expanded (${island.result.taskCount} tasks)` : 'island not running yet');
  },
  import: async (...words) => {
    const file = words.join(' ');
    if (!file) return say('import: which file?');
    const answer = await native.call('import', { path: file, showEditor: false });
    return say(answer.error ? `import failed: ${failure(answer)}` : `imported: ${answer.result}`);
  },
  attach: async (word, ...words) => {
    const task = taskAt(word);
    const file = words.join(' ');
    if (!task || !file) return say('attach: usage attach <n> <path>');
    const answer = await attach(task.id, [file], randomUUID().toUpperCase());
    if (!answer.ok) return say(`attach failed: ${answer.message}`);
    const [item] = answer.items;
    return item.ok ? undefined : say(`attach failed: ${item.error}`);
  },
  status: async (word, status) => {
    const task = taskAt(word);
    if (!task || !state.setStatus(task.id, status)) return say(`status: usage status <n> <${WORK_STATUSES.join('|')}>`);
    await hostChanged();
    return say(`${task.title}: ${status}`);
  },
  quit,
  exit: quit,
};

// Commands run one after another, in the order typed.
let queue = Promise.resolve();
// A quit request (as from a session ending) closes the process in order.
process.on('SIGTERM', () => { queue = queue.then(quit); });

async function main() {
  const ready = await new Promise((resolve) => {
    native.once('event', resolve);
    native.exited.then(() => resolve(null));
  });
  if (!ready || ready.event !== 'ready') {
    say(`the native process did not start: ${ready ? ready.message : 'it exited'}`);
    process.exit(1);
  }
  state.follow(ready.data);
  const pushed = await native.call('syncCatalog', state.catalogPush());
  say(pushed.error ? `catalog not pushed: ${failure(pushed)}` : `catalog pushed (version ${state.state.catalogVersion})`);
  if (pushed.result) state.follow(pushed.result);
  await hostChanged();
  say(`ready: ${Object.keys(state.state.tasks).length} tasks, data in ${dataDir}; type "help"`);

  const rl = readline.createInterface({ input: process.stdin, output: process.stdout, prompt: 'corvane> ' });
  rl.prompt();
  rl.on('line', (line) => {
    const [word, ...rest] = line.trim().split(/\s+/);
    queue = queue.then(async () => {
      if (word) {
        const command = commands[word];
        if (command) await command(...rest);
        else say(`unknown command "${word}"; type "help"`);
      }
      if (!quitting) rl.prompt();
    });
  });
  rl.on('close', () => { queue = queue.then(quit); });
  rl.on('SIGINT', () => { queue = queue.then(quit); });
  native.exited.then(({ code }) => {
    if (!quitting) {
      say(`the native process ended (status ${code})`);
      process.exit(code ?? 1);
    }
  });
}

main();
