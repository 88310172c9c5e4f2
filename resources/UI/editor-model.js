// What the editor page keeps of the task's source fields and its versions,
// as pure functions over the page's state: no DOM, no bridge.

// The screenshot's source fields are edited on the page; the others are
// shown and change through the workbench.
export var EDITABLE = ['title', 'brief', 'size'];
export var SHOWN = ['requester', 'project', 'deadlineDate', 'deadlineTime', 'priority', 'status'];
export var ALL_FIELDS = EDITABLE.concat(SHOWN);

export function headingFor(title) { return (title || '').trim() || '待确认需求'; }

export function isDirty(state) { return Object.keys(state.changed).length > 0; }

// What the page hands over when the native side collects it. Every revision
// keeps one operation id, made on its first collection, so a save repeated
// for the same input is recognised as the same.
export function collectPayload(state, fields, newID) {
  var dirty = isDirty(state) && state.revision > state.savedRevision;
  if (!state.operations[state.revision]) state.operations[state.revision] = newID();
  return {
    taskID: state.taskID,
    revision: state.revision,
    dirty: dirty,
    fields: fields,
    changedFields: Object.keys(state.changed).filter(function (name) { return EDITABLE.indexOf(name) >= 0; }),
    sourceBaseline: Object.assign({}, state.baseline),
    sourceVersions: Object.assign({ title: 0, brief: 0, size: 0 }, state.versions),
    sourceOperationID: state.operations[state.revision]
  };
}

// A "saved" answer: input newer than the saved revision stays changed.
export function applySaved(state, message) {
  if (typeof message.revision === 'number' && message.revision > state.savedRevision)
    state.savedRevision = message.revision;
  if (state.savedRevision >= state.revision) state.changed = {};
  if (message.sourceValues) state.baseline = message.sourceValues;
  if (message.sourceVersions) state.versions = message.sourceVersions;
}

// A "task" message: a task other than the shown one starts its input afresh;
// a message about attachments only keeps the input and takes the saved
// values only while nothing is changed.
export function applyTask(state, message) {
  var task = message.task || {};
  if (message.presentationID && message.presentationID !== state.presentationID) {
    state.presentationID = message.presentationID;
    state.laidOut = false;
  }
  if (!message.attachmentsOnly) {
    if (state.taskID !== task.id) {
      state.changed = {};
      state.revision = 0;
      state.savedRevision = 0;
      state.operations = {};
    }
    state.taskID = task.id || null;
    state.baseline = task.sourceValues || {};
    state.versions = task.sourceFieldVersions || {};
  } else if (task.sourceValues && !isDirty(state)) {
    state.baseline = task.sourceValues;
    state.versions = task.sourceFieldVersions || state.versions;
  }
  state.anchorCaptureID = message.anchorCaptureID || state.taskID;
}

// The fields a recovered draft gives back: [name, value] of each editable
// field it changed (all editable ones when it does not say which).
export function draftValues(payload) {
  var names = Array.isArray(payload.changedFields) ? payload.changedFields : EDITABLE;
  return names.filter(function (name) {
    return EDITABLE.indexOf(name) >= 0 && typeof payload.fields[name] === 'string';
  }).map(function (name) { return [name, payload.fields[name]]; });
}

// What a file without a preview shows: its extension (at most four
// characters), or "文件".
export function extensionOf(name) {
  var dot = (name || '').lastIndexOf('.');
  return dot > 0 ? name.slice(dot + 1).slice(0, 4) : '文件';
}

// The version to select after drawing: the one asked for, else the chosen
// one, else the last.
export function versionToReveal(batches, revealBatchID, chosenID) {
  var wanted = revealBatchID || chosenID;
  var found = batches.filter(function (batch) { return batch.id === wanted; })[0];
  return found || batches[batches.length - 1] || null;
}

// The group's members in a fixed order, so a capture keeps its number
// whichever of them is shown.
export function groupCaptures(task) {
  var order = [];
  var add = function (id) { if (typeof id === 'string' && id && order.indexOf(id) < 0) order.push(id); };
  (Array.isArray(task.assignmentMembers) ? task.assignmentMembers : []).forEach(add);
  (Array.isArray(task.batches) ? task.batches : []).forEach(function (batch) {
    (Array.isArray(batch.captureIDs) ? batch.captureIDs : []).forEach(add);
  });
  add(task.id);
  return order.map(function (id) { return { id: id }; });
}
