// The fields the workbench (the host) owns: work status, priority, deadline
// and the note. The status leaves at once ("host-status"); the others leave
// with the page's save, as "hostFields" and "hostNote" in the collected input.
// Each shows whether it is waiting, saved or refused, and takes the host's
// own values when it pushes new ones ("hostState").
import * as actions from './editor-actions.js';
import { on, uuid } from './bridge.js';
import { page } from './editor.js';
import { $, text } from './helpers.js';
import { FIELDS, STATUS_KEYS, baselineOf, edit as editField, settleFields, addToCollected } from './editor-host-model.js';

var state = {
  captureID: '',
  hostTaskID: '',
  session: '',
  statusLabel: '',
  statusVersion: '',
  syncPending: false,
  baseline: { priority: '', deadlineDate: '', deadlineTime: '', note: '' },
  edits: {},          // field (or "note") -> {value, revision}
  sent: null,         // {revision, fields: [...], operationID} of the save in flight
  statusPending: null // {operationID, previous}
};

var PARTIAL = {
  deadlineDate: '交付日期未填完整，已保留原日期；清空请删除整个日期。',
  deadlineTime: '交付时间未填完整，已保留原时间；清空请删除整个时间。'
};

function control(field) { return $(field === 'note' ? 'h-note' : 'h-' + field); }

function known() { return !!state.hostTaskID; }

// ---- showing ----

function setSelect(select, value) {
  var found = Array.prototype.some.call(select.options, function (option) { return option.value === value; });
  Array.prototype.forEach.call(select.querySelectorAll('option.extra'), function (option) {
    if (option.value !== value) option.remove();
  });
  if (!found && value) {
    var extra = document.createElement('option');
    extra.className = 'extra';
    extra.value = value;
    extra.textContent = value;
    select.appendChild(extra);
  }
  select.value = value;
}

function showStatus() {
  var select = $('h-status');
  var key = STATUS_KEYS[state.statusLabel];
  Array.prototype.forEach.call(select.querySelectorAll('option.extra'), function (option) { option.remove(); });
  if (key) {
    select.value = key;
  } else {
    var extra = document.createElement('option');
    extra.className = 'extra';
    extra.value = '';
    extra.disabled = true;
    extra.textContent = state.statusLabel || '未设置';
    select.appendChild(extra);
    select.value = '';
  }
  $('statusBadge').textContent = state.statusLabel;
}

function showValues() {
  FIELDS.concat(['note']).forEach(function (field) {
    var edit = state.edits[field];
    var value = edit ? edit.value : state.baseline[field];
    var node = control(field);
    if (node.tagName === 'SELECT') setSelect(node, value);
    else if (node.value !== value) node.value = value;
  });
  showStatus();
}

function mark(field, kind) {
  var label = control(field).closest('.field');
  ['pending', 'saved', 'refused', 'edited'].forEach(function (name) { label.classList.toggle(name, name === kind); });
}

function hint(message, kind) {
  var node = $('hostHint');
  node.textContent = message;
  node.className = 'hint' + (kind ? ' ' + kind : '');
}

function showAvailability() {
  var enabled = known() && !page.state.locked;
  FIELDS.concat(['note']).forEach(function (field) { control(field).disabled = !enabled; });
  $('h-status').disabled = !enabled || !state.session || !!state.statusPending;
  if (!known()) hint('这条需求还没有同步到工作台：状态、优先级、交期与备注暂时不能在这里修改。', 'muted');
  else if (!state.session && !$('hostHint').textContent) hint('工作台未开放状态修改，请在工作台中更改状态。', 'muted');
  else if (!$('hostHint').textContent) hint(state.syncPending ? '工作台正在同步…' : '', '');
}

// ---- the task and the host's pushes ----

function takeTask(message) {
  var task = message.task || {};
  var switched = text(task.id) !== state.captureID;
  state.captureID = text(task.id);
  state.hostTaskID = text(task.hostTaskID);
  state.session = text(task.hostMutationSession);
  state.syncPending = task.hostSyncPending === true;
  if (switched) {
    state.edits = {};
    state.sent = null;
    state.statusPending = null;
    hint('', '');
    FIELDS.concat(['note']).forEach(function (field) { mark(field, ''); });
  }
  if (!state.statusPending) {
    state.statusLabel = text(task.status);
    state.statusVersion = text(task.hostStatusVersion);
  }
  // A partial task message repeats the host's values as last pushed; what
  // was saved since stays until the host pushes its own.
  if (switched || !message.attachmentsOnly) {
    state.baseline = baselineOf(task);
  }
  showValues();
  showAvailability();
}

function takeHostState(message) {
  state.hostTaskID = text(message.hostTaskID);
  state.session = text(message.mutationSession);
  state.syncPending = message.syncPending === true;
  if (!state.statusPending) {
    state.statusLabel = text(message.status);
    state.statusVersion = text(message.statusVersion);
  }
  var fields = message.taskFields && typeof message.taskFields === 'object' ? message.taskFields : {};
  FIELDS.forEach(function (field) {
    if (typeof fields[field] === 'string') state.baseline[field] = fields[field];
  });
  state.baseline.note = text(message.note);
  showValues();
  showAvailability();
  if (!state.statusPending && !state.sent)
    hint(state.syncPending ? '工作台已更新，正在同步…' : '已显示工作台的最新内容。', '');
}

function statusAnswered(message) {
  var pending = state.statusPending;
  if (!pending || message.operationID !== pending.operationID) return;
  state.statusPending = null;
  if (message.ok === true) {
    state.statusLabel = text(message.status) || state.statusLabel;
    state.statusVersion = text(message.statusVersion);
    mark('status', 'saved');
    hint('状态已改为“' + state.statusLabel + '”' + (message.syncPending === true ? '，等待工作台同步。' : '。'), 'saved');
  } else {
    state.statusLabel = pending.previous;
    mark('status', 'refused');
    hint('状态未修改：' + text(message.message), 'refused');
  }
  showStatus();
  showAvailability();
}

function fieldsSaved(message) {
  var revision = typeof message.editRevision === 'number' ? message.editRevision : -1;
  var sent = state.sent;
  state.sent = null;
  var marks = settleFields(state, sent ? sent.fields : [], revision);
  Object.keys(marks).forEach(function (field) { mark(field, marks[field]); });
  showValues();
  page.showDirty();
  hint('已保存到工作台' + (message.syncPending === true ? '，等待同步。' : '。'), 'saved');
}

function noteSaved(message) {
  var note = text(message.note);
  state.sent = null;
  var edit = state.edits.note;
  if (edit && edit.value === note) delete state.edits.note;
  state.baseline.note = note;
  mark('note', state.edits.note ? 'edited' : 'saved');
  page.showDirty();
  hint('备注已保存' + (message.syncPending === true ? '，等待工作台同步。' : '。'), 'saved');
}

function refused(message) {
  var sent = state.sent;
  if (!sent) return;
  state.sent = null;
  sent.fields.forEach(function (field) { mark(field, 'refused'); });
  // The refusal usually says already that the input is kept.
  var said = text(message.message);
  hint((said.indexOf('输入已保留') >= 0 ? '工作台未确认修改：' : '工作台未确认修改，输入已保留：') + said, 'refused');
}

// ---- editing ----

// A date or time typed only in part (a cleared year, say) reads as empty:
// it keeps the value it had instead of clearing the deadline.
function partial(field) {
  var validity = control(field).validity;
  return !!(validity && validity.badInput);
}

function edited(field) {
  if (partial(field)) {
    delete state.edits[field];
    mark(field, 'refused');
    hint(PARTIAL[field] || '', 'refused');
    page.showDirty();
    return;
  }
  var kept = editField(state, field, control(field).value, page.bumpRevision);
  mark(field, kept ? 'edited' : '');
  if (kept) hint('保存后交给工作台确认。', '');
  page.showDirty();
}

function collect(payload) {
  // What is shown of a part-typed value goes back to the value kept.
  FIELDS.forEach(function (field) {
    if (!partial(field)) return;
    var edit = state.edits[field];
    control(field).value = edit ? edit.value : state.baseline[field];
    mark(field, 'refused');
    hint(PARTIAL[field], 'refused');
  });
  var names = addToCollected(state, payload, uuid);
  if (!names.length) return;
  names.forEach(function (name) { mark(name, 'pending'); });
  hint('正在交给工作台确认…', 'pending');
}

function changeStatus() {
  var select = $('h-status');
  var key = select.value;
  if (!key || STATUS_KEYS[state.statusLabel] === key) return;
  var label = select.options[select.selectedIndex].textContent;
  var operationID = uuid();
  state.statusPending = { operationID: operationID, previous: state.statusLabel };
  state.statusLabel = label;
  mark('status', 'pending');
  hint('正在把状态改为“' + label + '”…', 'pending');
  showAvailability();
  actions.hostStatus({
    captureID: state.captureID, taskID: state.hostTaskID, sessionID: state.session,
    operationID: operationID, status: key, statusVersion: state.statusVersion
  });
}

// ---- wiring ----

page.addDirt(function () { return Object.keys(state.edits).length > 0; });
page.onTask(function (message) { takeTask(message || {}); });
page.onCollect(collect);
on({
  hostState: takeHostState,
  hostStatusResult: statusAnswered,
  hostFieldsSaved: fieldsSaved,
  hostNoteSaved: noteSaved,
  error: refused
});
FIELDS.forEach(function (field) {
  ['input', 'change'].forEach(function (type) {
    control(field).addEventListener(type, function () { edited(field); });
  });
});
$('h-note').addEventListener('input', function () { edited('note'); });
$('h-status').addEventListener('change', changeStatus);
// The page's lock also holds these.
page.onLock(showAvailability);
