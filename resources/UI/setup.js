// The material manager's page: the whole catalog in the full manager, and
// the compact dialog that creates (and may apply) one deliverable.
import * as bridge from './bridge.js';
import { $, text, list, findByID } from './helpers.js';
import {
  requesterName, orderedProjects, linkedMaterialIDs, linkedMaterialNames, shownProjectID, quickSource, quickValues,
  current
} from './setup-model.js';

var state = {
  message: null,      // the last "catalog" message
  contextID: '',
  laidOutFor: '',     // the context whose card was reported
  view: 'materials',
  projectID: '',
  requests: {},       // requestID -> {resolve, reject}
  nextRequest: 1,
  dirty: false,
  busy: false,
  pendingMaterial: null
};

var uuid = bridge.uuid;

// Every action but "ready" names the presentation it belongs to.
function post(action, extra) {
  var fields = Object.assign({}, extra || {});
  if (action !== 'ready') fields.contextID = state.contextID;
  bridge.post(action, fields);
}

// A catalog request answered by "catalogResult" or "catalogError".
function request(action, extra) {
  var id = 'r' + (state.nextRequest++);
  return new Promise(function (resolve, reject) {
    state.requests[id] = { resolve: resolve, reject: reject };
    post(action, Object.assign({ requestID: id }, extra || {}));
  });
}

function catalog() { return (state.message && state.message.catalog) || {}; }
function catalogList(name) { return list(catalog()[name]); }
function byID(name, id) { return findByID(catalog()[name], id); }

function clear(node) { while (node.firstChild) node.removeChild(node.firstChild); }
function el(tag, props, children) {
  var node = document.createElement(tag);
  Object.keys(props || {}).forEach(function (k) {
    if (k === 'text') node.textContent = props[k];
    else if (k === 'className') node.className = props[k];
    else if (k.indexOf('on') === 0) node.addEventListener(k.slice(2), props[k]);
    else node.setAttribute(k, props[k]);
  });
  (children || []).forEach(function (c) { if (c) node.appendChild(c); });
  return node;
}

function status(message, isError) {
  var node = $('status');
  node.textContent = message || '';
  node.classList.toggle('error', !!isError);
}

// ---- compact dialog ----

function renderQuick(fresh) {
  var m = state.message;
  $('quick').hidden = false;
  $('manager').hidden = true;
  document.title = '新建交付项';
  $('quickSource').textContent = quickSource(m);
  $('quickSource').hidden = !$('quickSource').textContent;
  $('quickSubmit').textContent = m.createAndUse ? '创建并应用' : '创建';

  var select = $('quickProject');
  var previous = select.value;
  clear(select);
  orderedProjects(state.message).forEach(function (p) {
    select.appendChild(el('option', { value: p.id, text: text(p.name) }));
  });
  select.appendChild(el('option', { value: '__new__', text: '新建项目…' }));
  var wanted = fresh ? text(m.projectID) : previous;
  if (wanted && Array.prototype.some.call(select.options, function (o) { return o.value === wanted; })) select.value = wanted;
  else if (select.options.length > 1) select.selectedIndex = 0;
  else select.value = '__new__';
  $('quickNewProjectRow').hidden = select.value !== '__new__';
  if (fresh) {
    $('quickName').value = '';
    $('quickAliases').value = '';
    $('quickNewProject').value = '';
    state.pendingMaterial = null;
    state.dirty = false;
    quickMessage('');
    $('quickRetry').hidden = true;
    $('quickSubmit').hidden = false;
    setBusy(false);
    setTimeout(function () { $('quickName').focus(); }, 0);
  }
  reportLayout();
}

function reportLayout() {
  if (!state.message || !state.message.materialOnly) return;
  var r = $('quickCard').getBoundingClientRect();
  post('quickLayout', { bounds: { x: r.left, y: r.top, width: r.width, height: r.height } });
  state.laidOutFor = state.contextID;
}

function quickMessage(message, ok) {
  var node = $('quickMessage');
  node.textContent = message || '';
  node.hidden = !message;
  node.classList.toggle('ok', !!ok);
  reportLayout();
}

function setBusy(busy) {
  state.busy = busy;
  ['quickSubmit', 'quickRetry', 'quickName', 'quickAliases', 'quickProject', 'quickNewProject'].forEach(function (id) {
    $(id).disabled = busy || (state.pendingMaterial && id !== 'quickRetry' && id !== 'quickCancel');
  });
}

function submitQuick(event) {
  event.preventDefault();
  if (state.busy) return;
  var read = quickValues({
    name: $('quickName').value, project: $('quickProject').value, newProject: $('quickNewProject').value,
    aliases: $('quickAliases').value
  });
  if (read.error) { quickMessage(read.error); $(read.focus).focus(); return; }
  quickMessage('');
  setBusy(true);
  post('configure', { kind: 'material', values: read.values, operationID: text(state.message.operationID) });
}

// ---- full manager ----

function renderManager() {
  var m = state.message;
  $('quick').hidden = true;
  $('manager').hidden = false;
  document.title = '交付项管理';
  $('dataset').textContent = text(m.dataset) ? '数据集：' + text(m.dataset) : '';
  state.projectID = shownProjectID(catalog(), state.projectID, m.projectID);
  renderProjects();
  renderMaterials();
  renderRequesters();
}

function renderProjects() {
  var holder = $('projectList');
  clear(holder);
  catalogList('projects').forEach(function (p) {
    var count = catalogList('materials').filter(function (x) { return x.projectID === p.id; }).length;
    var item = el('li', {
      role: 'option', tabindex: '0', 'aria-selected': String(p.id === state.projectID),
      onclick: function () { state.projectID = p.id; renderProjects(); renderMaterials(); },
      onkeydown: function (e) { if (e.key === 'Enter' || e.key === ' ') { e.preventDefault(); item.click(); } }
    }, [
      el('span', { className: p.available === false ? 'off' : '', text: text(p.name) }, [
        p.available === false ? el('span', { className: 'tag', text: '已停用' }) : null
      ]),
      el('span', { className: 'count', text: String(count) })
    ]);
    holder.appendChild(item);
  });
}

function renderMaterials() {
  var project = byID('projects', state.projectID);
  $('projectHeading').textContent = project ? text(project.name) : '交付项';
  var actions = $('projectActions');
  clear(actions);
  if (project) {
    actions.appendChild(el('button', { type: 'button', className: 'small primary', text: '新建交付项',
      onclick: function () { editMaterial(null); } }));
    actions.appendChild(el('button', { type: 'button', className: 'small ghost', text: '重命名',
      onclick: function () { renameProject(project); } }));
    actions.appendChild(el('button', { type: 'button', className: 'small ghost',
      text: project.available === false ? '恢复' : '停用',
      onclick: function () { change('toggleProject', { id: project.id }, project.available === false ? '项目已恢复' : '项目已停用'); } }));
    if (state.message.canRecycleProjects) {
      actions.appendChild(el('button', { type: 'button', className: 'small ghost danger', text: '删除项目',
        onclick: function () { deleteProject(project); } }));
    }
  }
  var holder = $('materialList');
  clear(holder);
  var items = catalogList('materials').filter(function (x) { return x.projectID === state.projectID; });
  $('materialEmpty').hidden = !project || items.length > 0;
  items.forEach(function (x) {
    var notes = [];
    if (Array.isArray(x.aliases) && x.aliases.length) notes.push('别名：' + x.aliases.join('，'));
    var origin = x.creationOrigin && text(x.creationOrigin.captureID);
    var ops = [
      el('button', { type: 'button', className: 'small ghost', text: '重命名', onclick: function () { editMaterial(x); } }),
      el('button', { type: 'button', className: 'small ghost', text: x.completed ? '重新打开' : '标记完成',
        onclick: function () { change('completeMaterial', { id: x.id }, x.completed ? '已重新打开' : '已标记完成'); } }),
      el('button', { type: 'button', className: 'small ghost', text: x.available === false ? '恢复' : '停用',
        onclick: function () { change('toggleMaterial', { id: x.id }, x.available === false ? '已恢复' : '已停用'); } }),
      el('button', { type: 'button', className: 'small ghost danger', text: '删除',
        onclick: function () { confirmDelete(x); } })
    ];
    if (origin) {
      ops.unshift(el('button', { type: 'button', className: 'small ghost', text: '来源截图',
        onclick: function () { openOrigin(origin); } }));
    }
    holder.appendChild(el('li', {}, [
      el('div', { className: 'name' }, [
        el('strong', { className: x.available === false ? 'off' : '', text: text(x.name) }),
        x.completed ? el('span', { className: 'tag', text: '已完成' }) : null,
        x.available === false ? el('span', { className: 'tag', text: '已停用' }) : null,
        notes.length ? el('small', { text: notes.join('　') }) : null
      ]),
      el('div', { className: 'ops' }, ops)
    ]));
  });
}

function renderRequesters() {
  var holder = $('requesterList');
  clear(holder);
  var items = catalogList('requesters');
  $('requesterEmpty').hidden = items.length > 0;
  items.forEach(function (r) {
    var links = catalogList('materialCurrentRelations').filter(function (rel) { return rel.requesterID === r.id; });
    var linked = linkedMaterialNames(catalog(), r.id);
    holder.appendChild(el('li', {}, [
      el('div', { className: 'name' }, [
        el('strong', { text: requesterName(r) }),
        text(r.source) ? el('span', { className: 'tag', text: text(r.source) }) : null,
        linked.length ? el('small', { text: '关联交付项：' + linked.join('，') }) : null
      ]),
      el('div', { className: 'ops' }, [
        el('button', { type: 'button', className: 'small ghost', text: '关联交付项', onclick: function () { linkRequester(r); } }),
        links.length ? el('button', { type: 'button', className: 'small ghost', text: '解除关联',
          onclick: function () { unlinkRequester(r, links); } }) : null,
        el('button', { type: 'button', className: 'small ghost', text: '编辑', onclick: function () { editRequester(r); } }),
        el('button', { type: 'button', className: 'small ghost danger', text: '删除',
          onclick: function () { confirm('删除需求人', '删除“' + requesterName(r) + '”？已归属的需求会保留截图，但不再关联此人。', '删除',
            function () { return change('deleteRequester', { id: r.id }, '需求人已删除'); }); } })
      ])
    ]));
  });
}

function change(kind, values, done) {
  status('正在保存…');
  return request('configureCatalog', {
    kind: kind, values: values, operationID: uuid(), expectedRevision: state.message.revision
  }).then(function (result) {
    if (result && typeof result === 'object') merge(result);
    status(done || '已保存');
    return result;
  }, function (message) {
    status(message, true);
    throw message;
  });
}

// A catalog result carries the whole presentation: fold it into the view.
function merge(result) {
  ['catalog', 'revision', 'projectDisplayActivity', 'catalogUsage', 'hostCatalogUsage', 'canRecycleProjects'].forEach(function (k) {
    if (k in result) state.message[k] = result[k];
  });
  renderManager();
}

function openOrigin(captureID) {
  request('openOrigin', { captureID: captureID }).then(function () { status('已打开来源截图'); },
    function (message) { status(message, true); });
}

function deleteProject(project) {
  confirm('删除项目', '删除“' + text(project.name) + '”及其交付项？此操作由主窗口执行，可在回收站中找回。', '删除',
    function () {
      status('正在删除…');
      return request('configureCatalog', {
        kind: 'deleteProject', values: { id: project.id }, operationID: uuid(), expectedRevision: state.message.revision
      }).then(function () { status('项目已删除'); post('ready'); }, function (message) { status(message, true); throw message; });
    });
}

function confirmDelete(material) {
  confirm('删除交付项', '删除“' + text(material.name) + '”？使用它的需求会变为未归属。', '删除',
    function () { return change('deleteMaterial', { id: material.id }, '交付项已删除'); });
}

// ---- the sheet ----

var sheetSubmit = null;

function field(label, id, value, placeholder) {
  return el('label', { className: 'field' }, [
    el('span', { text: label }),
    (function () {
      var input = el('input', { id: id, maxlength: '100', placeholder: placeholder || '' });
      input.value = value || '';
      input.addEventListener('input', function () { state.dirty = true; });
      return input;
    })()
  ]);
}

function selectField(label, id, options) {
  var select = el('select', { id: id });
  options.forEach(function (o) { select.appendChild(el('option', { value: o.value, text: o.label })); });
  return el('label', { className: 'field' }, [el('span', { text: label }), select]);
}

function openSheet(title, fields, submitText, onSubmit) {
  $('sheetTitle').textContent = title;
  var holder = $('sheetFields');
  clear(holder);
  fields.forEach(function (f) { holder.appendChild(f); });
  $('sheetSubmit').textContent = submitText || '保存';
  $('sheetSubmit').classList.toggle('danger', submitText === '删除');
  sheetMessage('');
  sheetSubmit = onSubmit;
  $('sheet').hidden = false;
  var first = holder.querySelector('input, select') || $('sheetSubmit');
  setTimeout(function () { first.focus(); }, 0);
}

function closeSheet() {
  $('sheet').hidden = true;
  sheetSubmit = null;
  state.dirty = false;
}

function sheetMessage(message) {
  $('sheetMessage').textContent = message || '';
  $('sheetMessage').hidden = !message;
}

function confirm(title, message, action, run) {
  openSheet(title, [el('p', { className: 'text', text: message })], action, run);
}

function value(id) { var n = $(id); return n ? n.value.trim() : ''; }

function renameProject(project) {
  openSheet('重命名项目', [field('项目名称', 'sheetName', text(project.name))], '保存', function () {
    if (!value('sheetName')) throw '请填写项目名称。';
    return change('renameProject', { id: project.id, name: value('sheetName') }, '项目已重命名');
  });
}

function editMaterial(material) {
  var fields = [field('交付项名称', 'sheetName', material ? text(material.name) : '', '例如：主视觉海报')];
  if (!material) fields.push(field('别名（可选，用“，”分隔）', 'sheetAliases', ''));
  openSheet(material ? '重命名交付项' : '新建交付项', fields, material ? '保存' : '创建', function () {
    if (!value('sheetName')) throw '请填写交付项名称。';
    if (material) return change('renameMaterial', { id: material.id, name: value('sheetName') }, '交付项已重命名');
    var values = { projectID: state.projectID, name: value('sheetName') };
    if (value('sheetAliases')) values.aliases = value('sheetAliases');
    return change('material', values, '交付项已创建');
  });
}

function editRequester(requester) {
  openSheet(requester ? '编辑需求人' : '添加需求人', [
    field('姓名', 'sheetName', requester ? requesterName(requester) : ''),
    field('来源', 'sheetSource', requester ? text(requester.source) : '手工输入')
  ], requester ? '保存' : '添加', function () {
    if (!value('sheetName')) throw '请填写姓名。';
    var values = { name: value('sheetName'), source: value('sheetSource') || '手工输入' };
    if (requester) { values.id = requester.id; return change('updateRequester', values, '需求人已更新'); }
    return change('requester', values, '需求人已添加');
  });
}

function linkRequester(requester) {
  var options = catalogList('materials').filter(function (x) { return x.available !== false; }).map(function (x) {
    var p = byID('projects', x.projectID);
    return { value: x.id, label: text(x.name) + (p ? ' · ' + text(p.name) : '') };
  });
  if (!options.length) { status('还没有可关联的交付项。', true); return; }
  openSheet('关联交付项', [selectField(requesterName(requester) + ' 负责的交付项', 'sheetMaterial', options)], '关联', function () {
    return change('relation', { requesterID: requester.id, materialID: value('sheetMaterial') }, '已关联');
  });
}

function unlinkRequester(requester, links) {
  var options = linkedMaterialIDs(links).map(function (id) {
    var x = byID('materials', id);
    return { value: id, label: x ? text(x.name) : id };
  });
  openSheet('解除关联', [selectField('解除与此交付项的关联', 'sheetMaterial', options)], '解除', function () {
    return change('unlinkRelation', { requesterID: requester.id, materialID: value('sheetMaterial') }, '已解除关联');
  });
}

// ---- messages from the window ----

var handlers = {
  catalog: function (m) {
    var fresh = text(m.contextID) !== state.contextID;
    state.message = m;
    state.contextID = text(m.contextID);
    applyAppearance(m.appearance);
    if (m.materialOnly) renderQuick(fresh); else { if (fresh) closeSheet(); renderManager(); }
  },
  appearance: function (m) { applyAppearance(m.appearance); },
  catalogResult: function (m) {
    var r = state.requests[m.requestID];
    delete state.requests[m.requestID];
    if (r) r.resolve(m.result);
  },
  catalogError: function (m) {
    var r = state.requests[m.requestID];
    delete state.requests[m.requestID];
    if (r) r.reject(text(m.message));
  },
  saved: function () {
    state.dirty = false;
    setBusy(false);
    quickMessage('已保存', true);
  },
  error: function (m) {
    setBusy(false);
    quickMessage(text(m.message));
  },
  applicationPending: function (m) {
    state.pendingMaterial = text(m.materialID);
    setBusy(false);
    $('quickRetry').hidden = m.canRetry !== true;
    $('quickSubmit').hidden = true;
    quickMessage(text(m.message));
  }
};

function applyAppearance(appearance) {
  document.documentElement.classList.toggle('dark', appearance === 'dark');
}

// Only a catalog starts a presentation; anything else of an earlier one is stale.
bridge.configure({
  accept: function (message) { return current(message, state.contextID); }
});
bridge.on(handlers);

// The close button asks first: unsaved typing keeps the window open.
window.corvanePrepareClose = function () {
  if (state.busy) return false;
  if (!state.dirty) return true;
  if (state.message && state.message.materialOnly) {
    quickMessage('有未保存的输入。再次点击“取消”放弃并关闭。');
    state.dirty = false;
    return false;
  }
  closeSheet();
  return true;
};

document.addEventListener('DOMContentLoaded', function () {
  $('quickCard').addEventListener('submit', submitQuick);
  $('quickCancel').addEventListener('click', function () { if (!state.busy) post('close'); });
  $('quickRetry').addEventListener('click', function () {
    setBusy(true);
    quickMessage('');
    post('retryApplication', { operationID: text(state.message.operationID) });
  });
  $('quickProject').addEventListener('change', function () {
    $('quickNewProjectRow').hidden = $('quickProject').value !== '__new__';
    reportLayout();
  });
  ['quickName', 'quickAliases', 'quickNewProject'].forEach(function (id) {
    $(id).addEventListener('input', function () { state.dirty = true; });
  });
  document.querySelectorAll('.tabs button').forEach(function (button) {
    button.addEventListener('click', function () {
      state.view = button.getAttribute('data-view');
      document.querySelectorAll('.tabs button').forEach(function (b) {
        b.setAttribute('aria-selected', String(b === button));
      });
      $('viewMaterials').hidden = state.view !== 'materials';
      $('viewRequesters').hidden = state.view !== 'requesters';
    });
  });
  $('addProject').addEventListener('click', function () {
    openSheet('新建项目', [field('项目名称', 'sheetName', '')], '创建', function () {
      if (!value('sheetName')) throw '请填写项目名称。';
      return change('project', { name: value('sheetName') }, '项目已创建').then(function (result) {
        if (result && result.id) { state.projectID = result.id; renderManager(); }
      });
    });
  });
  $('addRequester').addEventListener('click', function () { editRequester(null); });
  $('sheetCancel').addEventListener('click', closeSheet);
  $('sheetForm').addEventListener('submit', function (event) {
    event.preventDefault();
    if (!sheetSubmit) return;
    var run = sheetSubmit;
    sheetMessage('');
    $('sheetSubmit').disabled = true;
    Promise.resolve().then(run).then(function () { $('sheetSubmit').disabled = false; closeSheet(); },
      function (message) { $('sheetSubmit').disabled = false; sheetMessage(String(message)); });
  });
  document.addEventListener('keydown', function (event) {
    if (event.key !== 'Escape') return;
    if (!$('sheet').hidden) { event.preventDefault(); closeSheet(); }
    else if (state.message && state.message.materialOnly && !state.busy) { event.preventDefault(); post('close'); }
  });
  window.addEventListener('resize', reportLayout);
  post('ready');
});
