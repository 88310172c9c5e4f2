// The task editor page: shows one task, keeps the user's input with an edit
// counter, hands it over when the native side collects it, and shows the
// task's attachment versions with previews. The page's other modules
// (timeline, tags, workbench) add to it through `page`.
import { on, uuid } from './bridge.js';
import * as actions from './editor-actions.js';
import { $, listeners } from './helpers.js';
import {
  EDITABLE, ALL_FIELDS, headingFor, isDirty as dirtyInput, collectPayload, applySaved, applyTask, draftValues,
  extensionOf, versionToReveal
} from './editor-model.js';

var state = {
  taskID: null,
  presentationID: null,
  appearance: window.corvaneInitialAppearance === 'light' ? 'light' : 'dark',
  revision: 0,
  savedRevision: 0,
  changed: {},
  baseline: {},
  versions: {},
  operations: {},
  selectedVersionID: null,
  anchorCaptureID: null,
  batches: [],
  laidOut: false,
  locked: false,
  draft: null,
  noticeTimer: 0
};

function input(name) { return $('f-' + name); }

function setAppearance(appearance) {
  state.appearance = appearance === 'light' ? 'light' : 'dark';
  document.documentElement.dataset.appearance = state.appearance;
}
setAppearance(state.appearance);

function isDirty() { return dirtyInput(state); }

// The host's fields (editor-host.js) keep their own unsaved state.
var otherDirt = [];
var taskListeners = listeners();
var collectListeners = listeners();
var escapeListeners = listeners();
var lockListeners = listeners();
function showDirty() {
  $('dirtyBadge').hidden = !(isDirty() || otherDirt.some(function (dirty) { return dirty(); }));
}

// ---- fields ----

function fillFields(task, keepChanged) {
  ALL_FIELDS.forEach(function (name) {
    if (keepChanged && state.changed[name]) return;
    var value = task[name];
    input(name).value = typeof value === 'string' ? value : '';
  });
  $('heading').textContent = headingFor(task.title);
  $('statusBadge').textContent = task.status || '';
}

function edited(event) {
  var name = event.target.name;
  if (EDITABLE.indexOf(name) < 0) return;
  state.changed[name] = true;
  state.revision += 1;
  if (name === 'title') $('heading').textContent = headingFor(event.target.value);
  showDirty();
}

window.corvaneCollect = function () {
  var fields = {};
  ALL_FIELDS.forEach(function (name) { fields[name] = input(name).value; });
  var payload = collectPayload(state, fields, uuid);
  // The other parts of the page add what they hand over with a save.
  collectListeners.call(payload);
  return payload;
};

window.corvaneLock = function (locked) {
  state.locked = !!locked;
  $('fieldset').disabled = state.locked;
  document.body.classList.toggle('locked', state.locked);
  document.body.setAttribute('aria-busy', state.locked ? 'true' : 'false');
  ['add', 'paste', 'retry', 'save'].forEach(function (id) { $(id).disabled = state.locked; });
  lockListeners.call(state.locked);
};

function saved(message) {
  applySaved(state, message);
  showDirty();
  notice('已保存');
}

// ---- attachments ----

function thumb(attachment) {
  var figure = document.createElement('figure');
  figure.className = 'thumb' + (attachment.isCapture ? ' capture' : '');
  var frame = document.createElement('div');
  frame.className = 'thumb-image';
  if (attachment.previewURL) {
    var image = document.createElement('img');
    image.alt = attachment.name || '';
    image.loading = 'lazy';
    image.src = attachment.previewURL;
    image.addEventListener('error', function () {
      frame.textContent = '无法预览';
    });
    frame.appendChild(image);
  } else {
    frame.textContent = extensionOf(attachment.name);
  }
  var caption = document.createElement('figcaption');
  caption.textContent = attachment.name || '';
  caption.title = attachment.name || '';
  figure.appendChild(frame);
  figure.appendChild(caption);
  return figure;
}

function selectVersion(batch, tell) {
  state.selectedVersionID = batch.id;
  Array.prototype.forEach.call(document.querySelectorAll('.batch'), function (node) {
    var chosen = node.dataset.batch === batch.id;
    node.classList.toggle('selected', chosen);
    node.setAttribute('aria-selected', chosen ? 'true' : 'false');
  });
  if (tell) actions.selectVersion(batch.id, batch.anchorCaptureID || state.taskID);
}

function renderBatches(task, revealBatchID, scrollToReveal) {
  var list = $('batches');
  list.textContent = '';
  state.batches = Array.isArray(task.batches) ? task.batches : [];
  if (!state.batches.length) {
    var empty = document.createElement('p');
    empty.className = 'empty';
    empty.textContent = '还没有附件。';
    list.appendChild(empty);
  }
  var chosen = task.selectedVersionID || state.selectedVersionID;
  state.batches.forEach(function (batch) {
    var node = document.createElement('div');
    node.className = 'batch';
    node.dataset.batch = batch.id;
    node.tabIndex = 0;
    node.setAttribute('role', 'option');
    var head = document.createElement('div');
    head.className = 'batch-head';
    var name = document.createElement('span');
    name.className = 'batch-name';
    name.textContent = batch.name || '版本';
    var count = document.createElement('span');
    var attachments = Array.isArray(batch.attachments) ? batch.attachments : [];
    count.textContent = attachments.length + ' 个文件';
    head.appendChild(name);
    head.appendChild(count);
    node.appendChild(head);
    var thumbs = document.createElement('div');
    thumbs.className = 'thumbs';
    attachments.forEach(function (attachment) { thumbs.appendChild(thumb(attachment)); });
    if (!attachments.length) {
      var none = document.createElement('p');
      none.className = 'empty';
      none.textContent = '拖入文件添加到这个版本。';
      thumbs.appendChild(none);
    }
    node.appendChild(thumbs);
    node.addEventListener('click', function () { selectVersion(batch, true); });
    node.addEventListener('keydown', function (event) {
      if (event.key === 'Enter' || event.key === ' ') {
        event.preventDefault();
        selectVersion(batch, true);
      }
    });
    list.appendChild(node);
  });
  $('batches').setAttribute('role', 'listbox');
  $('batches').setAttribute('aria-label', '附件版本');
  var reveal = versionToReveal(state.batches, revealBatchID, chosen);
  if (reveal) {
    selectVersion(reveal, false);
    if (revealBatchID && scrollToReveal) {
      var node = list.querySelector('[data-batch="' + CSS.escape(revealBatchID) + '"]');
      if (node) node.scrollIntoView({ block: 'nearest' });
    }
  }
}

window.corvanePasteAtPoint = function (x, y) {
  var element = document.elementFromPoint(x, y);
  if (!element || !state.taskID || state.locked) return false;
  var batchNode = element.closest('[data-batch]');
  if (!batchNode && !element.closest('#attachments')) return false;
  if (batchNode) {
    var batch = state.batches.filter(function (item) { return item.id === batchNode.dataset.batch; })[0];
    if (batch) selectVersion(batch, true);
  }
  actions.pasteScreenshot(state.taskID);
  return true;
};

// ---- messages ----

function notice(text) {
  $('notice').textContent = text || '';
  clearTimeout(state.noticeTimer);
  if (text && text.indexOf('\n') < 0)
    state.noticeTimer = setTimeout(function () { $('notice').textContent = ''; }, 6000);
}

function showError(text) {
  $('errorText').textContent = text;
  $('error').hidden = false;
}

function confirmLayout() {
  if (state.laidOut || !state.presentationID) return;
  state.laidOut = true;
  requestAnimationFrame(function () {
    var styled = getComputedStyle(document.documentElement).getPropertyValue('--corvane-editor-style').trim() === '1';
    $('cover').hidden = true;
    if (styled) actions.layoutReady(state.presentationID, state.taskID, state.appearance);
    else actions.presentationFailed(state.presentationID);
  });
}

function receiveTask(message) {
  var task = message.task || {};
  if (message.appearance) setAppearance(message.appearance);
  applyTask(state, message);
  if (!message.attachmentsOnly) {
    fillFields(task, true);
    showDirty();
  }
  // A fresh task opens at its title; only later changes the page itself
  // asked for bring their version into view.
  renderBatches(task, message.revealBatchID, !!message.attachmentsOnly);
  if (!message.attachmentsOnly) $('main').scrollTop = 0;
  // The timeline's controls (editor-timeline.js) decorate what was drawn.
  taskListeners.call(message);
  if (!message.attachmentsOnly) confirmLayout();
}

function offerDraft(payload) {
  if (!payload || payload.taskID !== state.taskID || !payload.fields) return;
  state.draft = payload;
  $('draft').hidden = false;
}

function restoreDraft() {
  var payload = state.draft;
  state.draft = null;
  $('draft').hidden = true;
  if (!payload) return;
  draftValues(payload).forEach(function (entry) {
    input(entry[0]).value = entry[1];
    state.changed[entry[0]] = true;
  });
  state.revision += 1;
  $('heading').textContent = headingFor(input('title').value);
  showDirty();
  notice('草稿已恢复，保存后生效');
}

// The page's other modules add their own handlers after these.
on({
  task: receiveTask,
  appearance: function (message) {
    setAppearance(message.appearance);
    if (message.presentationID) state.presentationID = message.presentationID;
  },
  saved: saved,
  recoverDraft: function (message) { offerDraft(message.payload); },
  notice: function (message) { notice(message.message); },
  error: function (message) { showError(message.message || ''); },
  drag: function (message) { document.body.classList.toggle('dragging', !!message.active); },
  importFailures: function (message) {
    $('retry').hidden = !(message.count > 0);
    $('retry').textContent = '重试失败文件（' + (message.count || 0) + '）';
  }
});

// ---- controls ----

function save() {
  if (state.taskID) actions.save({ taskID: state.taskID });
}

$('fields').addEventListener('input', edited);
$('fields').addEventListener('submit', function (event) { event.preventDefault(); save(); });
$('save').addEventListener('click', save);
$('close').addEventListener('click', function () { actions.close(); });
$('add').addEventListener('click', function () { actions.add(); });
$('paste').addEventListener('click', function () { if (state.taskID) actions.pasteScreenshot(state.taskID); });
$('retry').addEventListener('click', function () { actions.retryFiles(); });
$('errorDismiss').addEventListener('click', function () { $('error').hidden = true; });
$('draftRestore').addEventListener('click', restoreDraft);
$('draftDiscard').addEventListener('click', function () { state.draft = null; $('draft').hidden = true; });
document.addEventListener('keydown', function (event) {
  if (event.key === 'Escape') {
    event.preventDefault();
    // An open list or menu closes first.
    if (escapeListeners.call()) return;
    if (!$('error').hidden) $('error').hidden = true;
    else actions.close();
  } else if ((event.ctrlKey || event.metaKey) && !event.shiftKey && !event.altKey && event.key.toLowerCase() === 's') {
    event.preventDefault();
    save();
  }
});

// Every module of the page has run before the document's content is
// loaded, so the page is ready then.
window.addEventListener('DOMContentLoaded', function () { actions.ready(); });

// What the other parts of the page use.
export var page = {
  state: state,
  showDirty: showDirty,
  // A short line in the footer, gone after a while.
  notice: notice,
  addDirt: function (dirty) { otherDirt.push(dirty); },
  // An edit outside the source fields still counts as a newer input.
  bumpRevision: function () { state.revision += 1; return state.revision; },
  // Called with each "task" message once the page has drawn it.
  onTask: taskListeners.add,
  // Called with the payload being collected, to add what they hand over.
  onCollect: collectListeners.add,
  // Called on Escape; one that closed something of its own returns true.
  onEscape: escapeListeners.add,
  // Called with the lock's new state.
  onLock: lockListeners.add
};
