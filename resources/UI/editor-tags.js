// The task's tags: its deliverable, its requester and its screenshot's source
// project, each chosen from the catalog the "task" message carries (search as
// you type) or typed as a new name. A choice is committed at once ("assign")
// against the store revision and group the page last saw; the answer comes
// back as "assignmentSaved" or "assignmentError" and is shown under the tag.
// Also the recognition state and the reasons a task needs review, next to the
// fields they concern.
import * as actions from './editor-actions.js';
import { on } from './bridge.js';
import { page } from './editor.js';
import { $, text } from './helpers.js';
import * as tags from './editor-tags-model.js';
import { pickerPlacement } from './placement.js';

var TAGS = tags.TAGS;
var state = {
  message: null,     // the last "task" message
  task: {},
  open: null,        // the tag whose list is open
  options: [],       // the list's choosable rows
  active: -1,
  pending: null,     // {field, label} while an assignment is out
  refused: {},       // field -> label the store refused
  notes: {},         // field -> {text, kind}
  setup: null        // {from, left} while the create dialog it opened may be open
};

function currentID(field) { return tags.currentID(state, field); }

// ---- the list ----

function renderList() {
  var field = state.open;
  var query = $('pickerSearch').value.trim();
  var holder = $('pickerList');
  holder.textContent = '';
  state.options = [];
  var group = null;
  var current = currentID(field);
  var listed = tags.pickerRows(state, field, query);
  listed.rows.forEach(function (row) {
    if (row.group !== group) {
      group = row.group;
      var head = document.createElement('li');
      head.className = 'picker-group';
      head.setAttribute('role', 'presentation');
      head.textContent = group;
      holder.appendChild(head);
    }
    addOption(row.label + (row.id === current ? '（当前）' : ''), { value: row.id, label: row.label });
  });
  if (listed.create) addOption(listed.create.label, listed.create.choice, 'create');
  if (!state.options.length) {
    var none = document.createElement('li');
    none.className = 'picker-empty';
    none.setAttribute('role', 'presentation');
    none.textContent = '没有匹配的条目';
    holder.appendChild(none);
  }
  setActive(state.options.length ? 0 : -1);
}

function addOption(label, choice, extra) {
  var index = state.options.length;
  var node = document.createElement('li');
  node.id = 'pickerOption' + index;
  node.className = 'picker-option' + (extra ? ' ' + extra : '');
  node.setAttribute('role', 'option');
  node.textContent = label;
  node.addEventListener('mousedown', function (event) { event.preventDefault(); });
  node.addEventListener('click', function () { choose(index); });
  node.addEventListener('mousemove', function () { if (state.active !== index) setActive(index); });
  $('pickerList').appendChild(node);
  state.options.push({ node: node, choice: choice });
}

function setActive(index) {
  state.active = index;
  state.options.forEach(function (option, i) {
    option.node.classList.toggle('active', i === index);
    option.node.setAttribute('aria-selected', i === index ? 'true' : 'false');
  });
  var search = $('pickerSearch');
  if (index >= 0) {
    search.setAttribute('aria-activedescendant', state.options[index].node.id);
    state.options[index].node.scrollIntoView({ block: 'nearest' });
  } else {
    search.removeAttribute('aria-activedescendant');
  }
}

function place(button) {
  var picker = $('picker');
  var placed = pickerPlacement(button.getBoundingClientRect(), { width: window.innerWidth, height: window.innerHeight });
  picker.style.width = placed.width;
  picker.style.left = placed.left;
  picker.style.top = placed.top;
  picker.style.bottom = placed.bottom;
  $('pickerList').style.maxHeight = placed.listMaxHeight;
}

function openPicker(field) {
  if (state.pending || page.state.locked || !page.state.taskID) return;
  closePicker(false);
  state.open = field;
  var button = $('t-' + field);
  button.setAttribute('aria-expanded', 'true');
  var search = $('pickerSearch');
  search.value = '';
  search.placeholder = field === 'material' ? '搜索交付项' : '搜索或输入新名称';
  search.setAttribute('aria-label', field === 'material' ? '搜索交付项' : field === 'requester' ? '搜索需求人' : '搜索项目');
  // Room for the list below the tag: bring the tag up when the window is short.
  var main = $('main');
  var room = main.getBoundingClientRect().bottom - button.getBoundingClientRect().bottom;
  if (room < 220) main.scrollTop += Math.min(220 - room, button.getBoundingClientRect().top - main.getBoundingClientRect().top - 8);
  $('picker').hidden = false;
  place(button);
  renderList();
  search.focus();
}

function closePicker(refocus) {
  var field = state.open;
  if (!field) return;
  state.open = null;
  $('picker').hidden = true;
  $('t-' + field).setAttribute('aria-expanded', 'false');
  if (refocus) $('t-' + field).focus();
}

function choose(index) {
  var option = state.options[index];
  var field = state.open;
  if (!option || !field) return;
  closePicker(true);
  var choice = option.choice;
  if (choice.setup) {
    // The dialog answers nothing itself: a new deliverable arrives with the
    // task, and coming back to this window without one means it was left.
    state.setup = { from: currentID('material'), left: false };
    actions.setup();
    note(field, '正在打开交付项设置…', 'pending');
    return;
  }
  if (!choice.createName && choice.value === currentID(field)) return;
  assign(field, choice);
}

// ---- the commit ----

function assign(field, choice) {
  var request = tags.assignRequest(state, field, choice);
  state.pending = { field: field, label: choice.label };
  delete state.refused[field];
  render();
  note(field, '正在保存…', 'pending');
  actions.assign(request);
}

function answered(message, ok) {
  var pending = state.pending;
  if (!pending) return;
  state.pending = null;
  if (ok) {
    note(pending.field, text(message.message) || '已保存', 'saved');
  } else {
    state.refused[pending.field] = pending.label;
    note(pending.field, text(message.message), 'refused');
  }
  render();
}

function note(field, message, kind) {
  state.notes[field] = message ? { text: message, kind: kind } : null;
  renderNote(field);
}

function renderNote(field) {
  var node = $('n-' + field);
  var shown = state.notes[field];
  var review = state.task.ocrStatus === 'needs_review' ? tags.reviewReason(state, field) : '';
  if (!shown && review) shown = { text: review, kind: 'review' };
  node.textContent = shown ? shown.text : '';
  node.className = 'field-note' + (shown ? ' ' + shown.kind : '');
  $('t-' + field).classList.toggle('needs-review', !!(shown && (shown.kind === 'review' || shown.kind === 'refused')));
}

function render() {
  TAGS.forEach(function (field) {
    var button = $('t-' + field);
    var label = state.pending && state.pending.field === field ? state.pending.label
      : state.refused[field] || tags.currentLabel(state, field);
    var value = button.querySelector('.tag-value');
    value.textContent = label || tags.placeholder(field);
    value.classList.toggle('placeholder', !label);
    button.title = label || '';
    button.disabled = !!state.pending || page.state.locked;
    renderNote(field);
  });
  renderRecognition();
}

// ---- recognition ----

function renderRecognition() {
  var shown = tags.recognition(state);
  $('recognition').hidden = !shown.line;
  $('recognition').className = 'recognition field-wide' + (shown.busy ? ' busy' : '');
  $('recognitionText').textContent = shown.line;
  $('retryRecognition').hidden = !shown.retry;
}

window.addEventListener('blur', function () {
  if (state.setup) state.setup.left = true;
});
window.addEventListener('focus', function () {
  if (!state.setup || !state.setup.left) return;
  state.setup = null;
  note('material', '', '');
});

// ---- messages ----

page.onTask(function (received) {
  var message = received || {};
  var task = message.task || {};
  var switched = text(task.id) !== text(state.task.id);
  state.message = message;
  state.task = task;
  if (switched) {
    state.pending = null;
    state.refused = {};
    state.notes = {};
    closePicker(false);
  }
  state.retryingSame = false;
  if (switched) state.setup = null;
  if (state.setup && currentID('material') !== state.setup.from) {
    state.setup = null;
    state.notes.material = { text: '已新建并选用交付项', kind: 'saved' };
  }
  render();
  if (state.open) renderList();
});

on({
  assignmentSaved: function (message) { answered(message, true); },
  assignmentError: function (message) { answered(message, false); }
});

// The page's lock holds the tags too; they come back when it lifts.
page.onLock(function (locked) {
  if (locked) closePicker(false);
  render();
});

page.onEscape(function () {
  if (!state.open) return false;
  closePicker(true);
  return true;
});

// ---- controls ----

TAGS.forEach(function (field) {
  var button = $('t-' + field);
  button.addEventListener('click', function () {
    if (state.open === field) closePicker(true); else openPicker(field);
  });
  button.addEventListener('keydown', function (event) {
    if (event.key === 'ArrowDown' || event.key === 'Enter' || event.key === ' ') {
      event.preventDefault();
      openPicker(field);
    }
  });
});

$('pickerSearch').addEventListener('input', renderList);
$('pickerSearch').addEventListener('keydown', function (event) {
  var count = state.options.length;
  if (event.key === 'ArrowDown' && count) {
    event.preventDefault();
    setActive((state.active + 1) % count);
  } else if (event.key === 'ArrowUp' && count) {
    event.preventDefault();
    setActive((state.active - 1 + count) % count);
  } else if (event.key === 'Enter') {
    event.preventDefault();
    if (state.active >= 0) choose(state.active);
  } else if (event.key === 'Escape') {
    event.preventDefault();
    event.stopPropagation();
    closePicker(true);
  } else if (event.key === 'Tab') {
    closePicker(false);
  }
});
document.addEventListener('mousedown', function (event) {
  if (state.open && !$('picker').contains(event.target) && !event.target.closest('.tag-button')) closePicker(false);
});
window.addEventListener('resize', function () { if (state.open) place($('t-' + state.open)); });
$('main').addEventListener('scroll', function () { if (state.open) place($('t-' + state.open)); });

$('retryRecognition').addEventListener('click', function () {
  actions.retryOCR();
  state.retryingSame = true;
  $('retryRecognition').hidden = true;
  $('recognitionText').textContent = '已请求重新识别，完成后字段会自动更新。';
});
