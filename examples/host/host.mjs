#!/usr/bin/env node
// An example host application: starts the native process, answers what it asks
// of its host, keeps a small catalog and the host's tasks, feeds the island,
// and gives a person a line prompt to drive it all.
//
//   node examples/host/host.mjs --binary build/bin/CorvaneNativeHost --data <folder>
//
// Commands: capture, tasks, editor <n>, manager, island, import <path>,
// attach <n> <path>, status <n> <inbox|processing|pending_confirmation|done>
// (or the pages' 收件箱|修改中|待确认|已完成), help, quit.
import { randomUUID } from 'node:crypto';
import readline from 'node:readline';
import { NativeProcess } from './nativeProcess.mjs';
import { hostAnswers } from './hostAnswers.mjs';
import { HostState, STATUS_LABELS } from './hostState.mjs';
import { islandAnchor } from './islandPlace.mjs';
import {
  STATUS_USAGE, findTask, islandSummary, resolvePath, statusKey,
} from './promptWords.mjs';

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
// A line that arrives while the prompt waits goes above it, and the prompt
// (with what was typed so far) is printed again below.
let rl = null;
let promptShown = false;
function say(text) {
  if (!promptShown) return console.log(text);
  if (process.stdout.isTTY) {
    readline.clearLine(process.stdout, 0);
    readline.cursorTo(process.stdout, 0);
  } else {
    process.stdout.write('\n');
  }
  console.log(text);
  rl.prompt(true);
  return undefined;
}
function showPrompt() {
  rl.prompt();
  promptShown = true;
}
const verbose = process.env.CORVANE_HOST_VERBOSE === '1';
// What the native process last wrote to its error stream, to say why it ended before it was ready.
let lastWords = '';
native.on('stderr', (text) => {
  lastWords = (lastWords + text).slice(-2000);
  if (verbose) process.stderr.write(text);
});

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
  // The island's new-task target with nothing dropped starts a capture, in turn
  // with the prompt's commands.
  startCapture: () => { queue = queue.then(capture); },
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

// The task a word names, or nothing after saying why there is none.
function taskAt(command, word) {
  const found = findTask(state.list(), word);
  if (found.error) say(`${command}: ${found.error}`);
  return found.task;
}

function listTasks() {
  const list = state.list();
  if (list.length === 0) return say('no tasks yet: try "capture"');
  list.forEach((t, i) => {
    const due = t.due ? `  due ${t.due}` : '';
    const priority = t.priority && t.priority !== '一般' ? `  priority ${t.priority}` : '';
    const note = t.note ? '  (note)' : '';
    const who = t.requester ? `  from ${t.requester}` : '';
    // A recognition that asks for a review says why, in the record's words.
    const review = t.reviewReason ? ` (${t.reviewReason})` : '';
    say(`${String(i + 1).padStart(2)}. ${t.title || '待确认需求'}  [${t.status}]  ocr:${t.ocrStatus}${review}${who}${due}${priority}${note}  ${t.id}`);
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
  const params = { diagnosticTiming: true, diagnosticOperationId: randomUUID() };
  // The screenshot flies to the island and its result panel hangs below it.
  const anchor = await islandAnchor();
  if (anchor) params.anchor = anchor;
  const reported = [];
  capturing = reported;
  const pending = native.call('capture', params);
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
    + `${STATUS_USAGE}, quit`),
  capture,
  tasks: listTasks,
  list: listTasks,
  editor: async (word) => {
    const task = taskAt('editor', word);
    return task ? openEditor(task.id) : undefined;
  },
  manager: async () => {
    const answer = await native.call('manager');
    say(answer.error ? `manager: ${failure(answer)}` : 'material manager opened');
  },
  island: async () => {
    const answer = await native.call('islandExpand');
    const island = await native.call('islandState');
    say(answer.result ? `island expanded: ${islandSummary(island.result)}` : 'island not running yet');
  },
  import: async (...words) => {
    if (words.length === 0) return say('import: which file?');
    const file = resolvePath(words.join(' '));
    const answer = await native.call('import', { path: file, showEditor: false });
    return say(answer.error ? `import failed: ${failure(answer)}` : `imported: ${answer.result}`);
  },
  attach: async (word, ...words) => {
    if (words.length === 0) return say('attach: usage attach <n> <path>');
    const task = taskAt('attach', word);
    if (!task) return undefined;
    const file = resolvePath(words.join(' '));
    const answer = await attach(task.id, [file], randomUUID().toUpperCase());
    const [item] = answer.items ?? [];
    if (item && !item.ok) return say(`attach failed: ${item.error}`);
    return answer.ok ? undefined : say(`attach failed: ${answer.message}`);
  },
  status: async (word, wanted) => {
    const status = statusKey(wanted);
    if (!status) return say(`status: usage ${STATUS_USAGE}`);
    const task = taskAt('status', word);
    if (!task) return undefined;
    state.setStatus(task.id, status);
    await hostChanged();
    return say(`${task.title || '待确认需求'}: ${status} (${STATUS_LABELS[status]})`);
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
    native.exited.then(({ code, signal }) => resolve({ exited: signal ? `signal ${signal}` : `status ${code}` }));
  });
  if (ready.event !== 'ready') {
    const why = ready.exited ? `it exited (${ready.exited})` : ready.message;
    const words = lastWords.trim().split('\n').slice(-5).join('\n');
    say(`the native process did not start: ${why}${words ? `; it last said:\n${words}` : ''}`);
    process.exit(1);
  }
  state.follow(ready.data);
  const pushed = await native.call('syncCatalog', state.catalogPush());
  say(pushed.error ? `catalog not pushed: ${failure(pushed)}` : `catalog pushed (version ${state.state.catalogVersion})`);
  if (pushed.result) state.follow(pushed.result);
  await hostChanged();
  say(`ready: ${Object.keys(state.state.tasks).length} tasks, data in ${dataDir}; type "help"`);

  rl = readline.createInterface({ input: process.stdin, output: process.stdout, prompt: 'corvane> ' });
  showPrompt();
  // Lines typed ahead wait their turn; the prompt counts as waiting only once
  // every one of them has run.
  let typedAhead = 0;
  rl.on('line', (line) => {
    promptShown = false;
    typedAhead += 1;
    const [word, ...rest] = line.trim().split(/\s+/);
    queue = queue.then(async () => {
      if (word) {
        const command = commands[word];
        if (command) await command(...rest);
        else say(`unknown command "${word}"; type "help"`);
      }
      typedAhead -= 1;
      if (quitting) return;
      rl.prompt();
      promptShown = typedAhead === 0;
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
