// The workbench fields of the editor (work status, priority, deadline and
// note) as pure functions over the page's state of them: no DOM, no bridge.
import { text } from './helpers.js';

export var FIELDS = ['priority', 'deadlineDate', 'deadlineTime'];
export var STATUS_KEYS = { '收件箱': 'inbox', '修改中': 'processing', '待确认': 'pending_confirmation', '已完成': 'done' };

// The host's values a "task" message carries: its own task fields where it
// sent them, else the task's.
export function baselineOf(task) {
  var fields = task.hostTaskFields && typeof task.hostTaskFields === 'object' ? task.hostTaskFields : {};
  var baseline = {};
  FIELDS.forEach(function (field) {
    baseline[field] = typeof fields[field] === 'string' ? fields[field] : text(task[field]);
  });
  baseline.note = text(task.hostNote);
  return baseline;
}

// A value typed into a field: an edit with the page's next revision, or none
// when it is back at the host's value.
export function edit(state, field, value, nextRevision) {
  if (value === state.baseline[field]) delete state.edits[field];
  else state.edits[field] = { value: value, revision: nextRevision() };
  return !!state.edits[field];
}

// The host kept the fields sent at editRevision: each edit made no later
// becomes the host's value. Answers field -> 'edited' (typed since) or 'saved'.
export function settleFields(state, sentFields, editRevision) {
  var marks = {};
  sentFields.forEach(function (field) {
    var pending = state.edits[field];
    if (pending && pending.revision <= editRevision) {
      state.baseline[field] = pending.value;
      delete state.edits[field];
    }
    marks[field] = state.edits[field] ? 'edited' : 'saved';
  });
  return marks;
}

// What the page's save hands the host: the changed fields (with the note,
// which the host answers with them) as "hostFields", or the note alone as
// "hostNote". One operation id per collected revision. Returns the names
// sent, or [] when there is nothing to send.
export function addToCollected(state, payload, newID) {
  var names = Object.keys(state.edits);
  if (!names.length || !state.hostTaskID) return [];
  var fields = names.filter(function (name) { return name !== 'note'; });
  var note = state.edits.note;
  if (!state.sent || state.sent.revision !== payload.revision)
    state.sent = { revision: payload.revision, fields: names, operationID: newID() };
  if (fields.length) {
    var changes = {};
    names.forEach(function (name) { changes[name] = state.edits[name].value; });
    var request = { captureID: state.captureID, changes: changes, operationID: state.sent.operationID };
    if (state.hostTaskID) request.taskID = state.hostTaskID;
    if (state.session) request.sessionID = state.session;
    payload.hostFields = request;
  } else if (note) {
    payload.hostNote = { dirty: true, value: note.value, baseline: state.baseline.note };
  }
  return names;
}
