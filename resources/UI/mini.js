// The result panel's page: shows the captured request, counts down from the
// native "timer" messages, and posts the panel's actions.
import { post, uuid, on, configure } from './bridge.js';
import { $, text } from './helpers.js';
import { materialLabel } from './catalog.js';
import { metaLine, materialMenu, countdown, timerFrom } from './mini-model.js';

var state = {
  task: null,
  catalog: {},
  candidates: [],
  timer: null,
  creating: false,
  choice: null,      // {materialID, operationID, revision, title}
  lastHeight: 0,
  menuActive: false
};

// ---- rendering ----

function renderMaterials() {
  var select = $('material');
  var menu = materialMenu(state.task, state.catalog, state.candidates);
  select.textContent = '';
  menu.groups.forEach(function (group) {
    var g = document.createElement('optgroup');
    g.label = group.label;
    group.items.forEach(function (m) {
      var o = document.createElement('option');
      o.value = m.id;
      o.textContent = materialLabel(state.catalog, m) + (m.id === menu.current ? '（当前）' : '');
      g.appendChild(o);
    });
    select.appendChild(g);
  });
  // A greyed first row only stands for a deliverable the list cannot show:
  // none yet, or one no longer in the catalog.
  if (menu.placeholder) {
    var placeholder = document.createElement('option');
    placeholder.value = '';
    placeholder.textContent = menu.placeholder;
    placeholder.disabled = true;
    select.insertBefore(placeholder, select.firstChild);
  }
  select.value = menu.selected;
  select.disabled = state.creating || !!state.choice;
  $('create').disabled = state.creating || !!state.choice;
}

function renderSplit() {
  var review = state.task && state.task.ocrSplitReview;
  var box = $('split');
  box.hidden = !review;
  $('deliverable').hidden = !!review;
  if (!review) return;
  var holder = $('splitOptions');
  var previous = {};
  holder.querySelectorAll('input').forEach(function (input) { previous[input.value] = input.checked; });
  holder.textContent = '';
  (review.options || []).forEach(function (option, index) {
    var label = document.createElement('label');
    label.className = 'option';
    var input = document.createElement('input');
    input.type = 'checkbox';
    input.value = String(index);
    input.checked = previous[String(index)] !== undefined ? previous[String(index)] : true;
    var body = document.createElement('span');
    var name = document.createElement('span');
    name.className = 'name';
    name.textContent = text(option.title) || ('需求 ' + (index + 1));
    var sub = document.createElement('span');
    sub.className = 'sub';
    sub.textContent = text(option.name) ? '  ' + text(option.name) : '';
    body.appendChild(name);
    body.appendChild(sub);
    label.appendChild(input);
    label.appendChild(body);
    holder.appendChild(label);
  });
}

function renderTask() {
  var task = state.task;
  if (!task) return;
  $('loading').hidden = true;
  $('content').hidden = false;
  $('title').textContent = text(task.title).trim() || '待确认需求';
  $('meta').textContent = metaLine(task);
  var image = $('thumbImage');
  if (typeof task.thumbnail === 'string' && task.thumbnail.indexOf('data:image/png;base64,') === 0) {
    image.src = task.thumbnail;
    $('thumb').classList.remove('empty');
  } else {
    image.removeAttribute('src');
    $('thumb').classList.add('empty');
  }
  renderSplit();
  $('clock').classList.toggle('hidden', !state.timer || !!task.ocrSplitReview);
  renderMaterials();
  renderChoice();
  renderCreating();
}

function renderChoice() {
  var c = state.choice;
  $('merge').hidden = !c;
  if (c) $('mergeText').textContent = '已有需求「' + (c.title || '未命名需求') + '」使用这个交付项。要把这张截图合并进去吗？';
}

function renderCreating() {
  $('creating').hidden = !state.creating;
  document.documentElement.classList.toggle('creating', state.creating);
}

function show(id, message) {
  var node = $(id);
  node.textContent = message || '';
  node.hidden = !message;
}

// The panel appears on the first report: only once the task is drawn, so
// the designer never sees a half-filled card.
function reportHeight() {
  if (!state.task) return;
  var card = $('card');
  var height = Math.ceil(card.getBoundingClientRect().bottom);
  if (height !== state.lastHeight && height > 0) {
    state.lastHeight = height;
    post('height', { height: height });
  }
  // The window grows to the card; nothing should stay scrolled meanwhile.
  if (window.scrollY) window.scrollTo(0, 0);
}

function safely(fn) {
  return function () {
    try { fn.apply(null, arguments); } catch (e) { post('renderFailure'); }
  };
}

// ---- countdown ----

function tick() {
  var t = state.timer;
  var clock = $('clock');
  var review = !!(state.task && state.task.ocrSplitReview);
  // The ring counts down to closing; while a split waits for the user the
  // panel does not close, so the ring has nothing to show.
  if (!t || review) {
    clock.classList.add('hidden');
    if (!t) return;
  } else {
    clock.classList.remove('hidden');
  }
  var shown = countdown(t, performance.now(), review);
  var left = shown.left;
  var status = shown.status;
  $('arc').style.strokeDashoffset = String(50.27 * (1 - shown.fraction));
  clock.classList.toggle('paused', t.paused);
  var node = $('status');
  if (node.textContent !== status) node.textContent = status;
  clock.setAttribute('aria-valuenow', String(Math.ceil(left)));
  if (!t.paused && !t.reduceMotion && left > 0) requestAnimationFrame(tick);
  else if (!t.paused && left > 0) setTimeout(tick, 250);
}

// ---- messages from the panel ----

var handlers = {
  task: function (m) {
    state.task = m.task && typeof m.task === 'object' ? m.task : null;
    state.catalog = m.catalog && typeof m.catalog === 'object' ? m.catalog : {};
    state.candidates = Array.isArray(m.candidates) ? m.candidates : [];
    renderTask();
  },
  appearance: function (m) {
    var root = document.documentElement;
    root.classList.toggle('dark', m.theme === 'dark');
    root.classList.toggle('opaque', m.reduceTransparency === true);
  },
  timer: function (m) {
    state.timer = timerFrom(m, performance.now());
    document.documentElement.classList.toggle('still', state.timer.reduceMotion);
    if (state.creating !== state.timer.creating) {
      state.creating = state.timer.creating;
      if (state.creating) { show('error', ''); show('notice', ''); }
      renderMaterials();
      renderCreating();
    }
    tick();
  },
  interactionReset: function () {
    state.menuActive = false;
  },
  undoError: function (m) { show('error', text(m.message)); },
  ocrSplitSaved: function (m) { show('error', ''); show('notice', '已按选择拆分为 ' + m.count + ' 条需求'); },
  ocrSplitError: function (m) { show('error', text(m.message)); },
  setupFinished: function (m) {
    state.creating = false;
    renderMaterials();
    renderCreating();
    if (m.applied === true) { show('error', ''); show('notice', '新交付项已应用'); }
  },
  assignmentError: function (m) {
    show('notice', '');
    show('error', text(m.message));
    if (m.reselect === true) { state.choice = null; renderChoice(); }
    renderMaterials();
  },
  assignmentChoice: function (m) {
    var revision = state.pendingChoice ? state.pendingChoice.revision : null;
    state.choice = {
      materialID: text(m.materialID), operationID: text(m.operationID), revision: revision,
      title: text(m.destinationTitle)
    };
    renderChoice();
    renderMaterials();
    $('mergeYes').focus({ preventScroll: true });
  },
  assignmentSaved: function () {
    state.choice = null;
    state.pendingChoice = null;
    show('error', '');
    show('notice', '交付项已保存');
    renderChoice();
  }
};

// A message the page cannot read or draw leaves the panel to its native
// fallback; every message read may change the card's height.
configure({
  after: reportHeight,
  failed: function () { post('renderFailure'); }
});
on(handlers);

// ---- the user's actions ----

function captureID() { return state.task ? text(state.task.id) : ''; }
function revision() { return state.task ? state.task.assignmentRevision : undefined; }

function choose(materialID, decision) {
  show('error', '');
  show('notice', '');
  var request;
  if (decision && state.choice) {
    request = { captureID: captureID(), materialID: state.choice.materialID, expectedRevision: state.choice.revision,
                operationID: state.choice.operationID, decision: decision };
  } else {
    request = { captureID: captureID(), materialID: materialID, expectedRevision: revision(), operationID: uuid() };
    state.pendingChoice = { revision: request.expectedRevision };
  }
  post('chooseMaterial', request);
}

function wire() {
  $('open').addEventListener('click', function () { post('open'); });
  $('thumb').addEventListener('click', function () { post('open'); });
  $('undo').addEventListener('click', function () { post('undo'); });
  $('dismiss').addEventListener('click', function () { post('dismiss'); });
  $('create').addEventListener('click', function () {
    show('error', '');
    post('setup', { captureID: captureID(), expectedRevision: revision() });
  });
  $('material').addEventListener('change', function (event) {
    if (event.target.value) choose(event.target.value);
  });
  $('material').addEventListener('focus', function () { state.menuActive = true; post('menu', { active: true }); });
  $('material').addEventListener('blur', function () { state.menuActive = false; post('menu', { active: false }); });
  $('mergeYes').addEventListener('click', function () { choose(null, 'merge'); });
  $('mergeNo').addEventListener('click', function () { choose(null, 'separate'); });
  $('mergeCancel').addEventListener('click', cancelChoice);
  $('splitConfirm').addEventListener('click', function () {
    var review = state.task && state.task.ocrSplitReview;
    if (!review) return;
    var selected = [];
    $('splitOptions').querySelectorAll('input').forEach(function (input) {
      if (input.checked) selected.push(parseInt(input.value, 10));
    });
    post('confirmOCRSplit', { captureID: captureID(), token: text(review.token), selected: selected });
  });
  document.addEventListener('mouseenter', function () { post('hover', { hovered: true }); });
  document.addEventListener('mouseleave', function () { post('hover', { hovered: false }); });
  document.addEventListener('focusin', function () { post('focus'); });
  document.addEventListener('keydown', function (event) {
    if (event.key === 'Escape') {
      event.preventDefault();
      if (state.choice) cancelChoice(); else post('dismiss');
    } else if (event.key === 'Enter' && (event.target === document.body || event.target === $('card'))) {
      event.preventDefault();
      post('open');
    }
  });
  if (window.ResizeObserver) new ResizeObserver(reportHeight).observe($('card'));
  window.addEventListener('resize', function () { if (window.scrollY) window.scrollTo(0, 0); });
}

function cancelChoice() {
  state.choice = null;
  renderChoice();
  renderMaterials();
  post('cancelMergeChoice');
}

window.addEventListener('error', function () { post('renderFailure'); });

document.addEventListener('DOMContentLoaded', safely(function () {
  wire();
  post('ready');
  reportHeight();
}));
