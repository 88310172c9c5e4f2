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
import { hostAnswers } from './hostAnswers.mjs';
import { HostState, WORK_STATUSES } from './hostState.mjs';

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
  const snapshot = state.islandSnapshot();
  if (verbose) say(`island snapshot: ${JSON.stringify(snapshot)}`);
  const answer = await native.call('islandSnapshot', snapshot);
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
  if (verbose) say(`editor context: ${text}`);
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

const { requestAnswers, islandAnswer, attach } = hostAnswers({
  state, native, say, hostChanged, openEditor: (id) => openEditor(id),
});

async function islandCommand(event) {
  const answer = await islandAnswer(event);
  await native.call('islandResult', { operationID: event.operationID, ...answer });
  await hostChanged();
}

// The editor's delete: the capture goes, and the host's task follows the next snapshot.
async function trash(captureID) {
  const answer = await native.call('remove', { captureID });
  say(answer.error ? `delete failed: ${failure(answer)}` : `deleted ${captureID}`);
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
  if (event.event === 'trash-request') return trash(event.captureID);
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
    const priority = t.priority && t.priority !== '一般' ? `  priority ${t.priority}` : '';
    const note = t.note ? '  (note)' : '';
    const who = t.requester ? `  from ${t.requester}` : '';
    say(`${String(i + 1).padStart(2)}. ${t.title || '待确认需求'}  [${t.status}]  ocr:${t.ocrStatus}${who}${due}${priority}${note}  ${t.id}`);
  });
  return undefined;
}

async function openEditor(id) {
  const answer = await native.call('editor', { captureID: id });
  say(answer.error ? `editor: ${failure(answer)}` : `editor opened for ${id}`);
  return answer;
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
  // A capture that could not start is answered as unsaved; when the process
  // named another reason just before (the material manager open, closing),
  // that reason is the one to tell.
  if (answer.errorCode === 'EDITOR_UNSAVED' && reported.length > 0) return say(`capture failed: ${reported.join('; ')}`);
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
    const { taskCount, recommendationCount } = island.result;
    say(answer.result ? `island expanded (${taskCount} tasks, ${recommendationCount ?? 0} recommended files)`
      : 'island not running yet');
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
    const [item] = answer.items ?? [];
    if (item && !item.ok) return say(`attach failed: ${item.error}`);
    return answer.ok ? undefined : say(`attach failed: ${answer.message}`);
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
