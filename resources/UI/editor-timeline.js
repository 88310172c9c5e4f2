// The timeline's own controls on top of the page: version buttons, each
// attachment's open / show / final / Trash buttons, the split review banner
// and the less frequent task actions. Every control only posts an action;
// what happens is decided on the native side, which answers with a new
// "task" message.
import * as actions from './editor-actions.js';
import { page } from './editor.js';
import { $ } from './helpers.js';
import { groupCaptures } from './editor-model.js';
import { menuPosition } from './placement.js';

var state = { taskID: null, task: null, anchorCaptureID: null, batches: [], menuFor: null };
var DRAG_TYPE = 'application/x-corvane-attachment';
var FIXED_ORIGINAL = '原图固定在截图所在的版本，不能拖到其他版本。';

function button(text, label, handler, extra) {
  var node = document.createElement('button');
  node.type = 'button';
  node.className = 'mini' + (extra ? ' ' + extra : '');
  node.textContent = text;
  node.title = label;
  node.setAttribute('aria-label', label);
  node.addEventListener('click', function (event) {
    event.stopPropagation();
    handler();
  });
  node.addEventListener('keydown', function (event) { event.stopPropagation(); });
  return node;
}

function decorateBatch(node, batch) {
  var head = node.querySelector('.batch-head');
  if (!head || head.querySelector('.batch-tools')) return;
  var tools = document.createElement('span');
  tools.className = 'batch-tools';
  tools.appendChild(button('重命名', '重命名版本“' + (batch.name || '') + '”', function () {
    actions.renameVersion(state.taskID, batch.id);
  }));
  if (batch.canDelete !== false) {
    tools.appendChild(button('删除', '删除版本“' + (batch.name || '') + '”', function () {
      actions.deleteVersion(state.taskID, batch.id);
    }, 'danger'));
  }
  head.appendChild(tools);

  var figures = node.querySelectorAll('figure.thumb');
  var attachments = Array.isArray(batch.attachments) ? batch.attachments : [];
  Array.prototype.forEach.call(figures, function (figure, index) {
    var attachment = attachments[index];
    if (!attachment || figure.querySelector('.thumb-tools')) return;
    var owner = attachment.ownerCaptureID;
    var id = attachment.id;
    figure.dataset.attachment = id;
    if (attachment.isFinal) figure.classList.add('final');
    if (attachment.isCapture) fixed(figure); else movable(figure, batch, attachment);
    var bar = document.createElement('div');
    bar.className = 'thumb-tools';
    bar.appendChild(button('打开', '打开 ' + (attachment.name || ''), function () {
      actions.openFile(state.taskID, owner, id);
    }));
    bar.appendChild(button('位置', '在文件夹中显示 ' + (attachment.name || ''), function () {
      actions.showFile(owner, id);
    }));
    bar.appendChild(button(attachment.isFinal ? '取消定稿' : '定稿', '标记为定稿', function () {
      actions.markAttachmentFinal(owner, id, !attachment.isFinal);
    }, attachment.isFinal ? 'on' : ''));
    if (!attachment.isCapture && state.batches.length > 1) {
      var move = button('移到…', '把 ' + (attachment.name || '') + ' 移到另一个版本', function () {
        openMoveMenu(move, batch, attachment);
      });
      move.setAttribute('aria-haspopup', 'menu');
      bar.appendChild(move);
    }
    if (!attachment.isCapture) {
      bar.appendChild(button('删除', '移到废纸篓 ' + (attachment.name || ''), function () {
        actions.trashAttachment(state.taskID, owner, id);
      }, 'danger'));
    }
    figure.appendChild(bar);
  });
}

// ---- moving an attachment to another version ----

function moveTo(attachment, batch) {
  actions.moveVersionAttachment(state.taskID, attachment.ownerCaptureID, attachment.id, batch.id);
}

function movable(figure, batch, attachment) {
  figure.draggable = true;
  figure.addEventListener('dragstart', function (event) {
    event.stopPropagation();
    event.dataTransfer.effectAllowed = 'move';
    event.dataTransfer.setData(DRAG_TYPE, JSON.stringify({
      ownerCaptureID: attachment.ownerCaptureID, id: attachment.id, from: batch.id
    }));
    figure.classList.add('dragged');
  });
  figure.addEventListener('dragend', function () { figure.classList.remove('dragged'); });
}

// The capture's own screenshot stays in its version: a drag of it (the
// browser drags any image) would land nowhere, so it says why instead.
function fixed(figure) {
  figure.addEventListener('dragstart', function (event) {
    event.preventDefault();
    event.stopPropagation();
    page.notice(FIXED_ORIGINAL);
  });
}

function dropTarget(node, batch) {
  if (node.dataset.dropTarget) return;
  node.dataset.dropTarget = '1';
  var carries = function (event) {
    return Array.prototype.indexOf.call(event.dataTransfer.types || [], DRAG_TYPE) >= 0;
  };
  node.addEventListener('dragover', function (event) {
    if (!carries(event)) return;
    event.preventDefault();
    event.dataTransfer.dropEffect = 'move';
    node.classList.add('drop-target');
  });
  node.addEventListener('dragleave', function (event) {
    if (!node.contains(event.relatedTarget)) node.classList.remove('drop-target');
  });
  node.addEventListener('drop', function (event) {
    node.classList.remove('drop-target');
    if (!carries(event)) return;
    event.preventDefault();
    var moved;
    try { moved = JSON.parse(event.dataTransfer.getData(DRAG_TYPE)); } catch (e) { return; }
    if (!moved || moved.from === batch.id) return;
    moveTo(moved, batch);
  });
}

function closeMenu(refocus) {
  var menu = $('menu');
  if (menu.hidden) return;
  menu.hidden = true;
  var opener = state.menuFor;
  state.menuFor = null;
  if (opener) opener.setAttribute('aria-expanded', 'false');
  if (refocus && opener && document.contains(opener)) opener.focus();
}

function openMoveMenu(opener, from, attachment) {
  closeMenu(false);
  var menu = $('menu');
  menu.textContent = '';
  menu.setAttribute('aria-label', '移到版本');
  var title = document.createElement('p');
  title.className = 'menu-title';
  title.textContent = '移到版本';
  menu.appendChild(title);
  state.batches.filter(function (batch) { return batch.id !== from.id; }).forEach(function (batch) {
    var item = document.createElement('button');
    item.type = 'button';
    item.className = 'menu-item';
    item.setAttribute('role', 'menuitem');
    item.textContent = batch.name || '版本';
    item.addEventListener('click', function () {
      closeMenu(false);
      moveTo(attachment, batch);
    });
    menu.appendChild(item);
  });
  state.menuFor = opener;
  opener.setAttribute('aria-expanded', 'true');
  menu.hidden = false;
  var position = menuPosition(opener.getBoundingClientRect(), { width: menu.offsetWidth, height: menu.offsetHeight },
                              { width: window.innerWidth, height: window.innerHeight });
  menu.style.left = position.left + 'px';
  menu.style.top = position.top + 'px';
  var first = menu.querySelector('.menu-item');
  if (first) first.focus();
}

$('menu').addEventListener('keydown', function (event) {
  var items = Array.prototype.slice.call($('menu').querySelectorAll('.menu-item'));
  var index = items.indexOf(document.activeElement);
  if (event.key === 'ArrowDown' || event.key === 'ArrowUp') {
    event.preventDefault();
    var step = event.key === 'ArrowDown' ? 1 : -1;
    if (items.length) items[(index + step + items.length) % items.length].focus();
  } else if (event.key === 'Escape') {
    event.preventDefault();
    event.stopPropagation();
    closeMenu(true);
  } else if (event.key === 'Tab') {
    closeMenu(false);
  }
});
document.addEventListener('mousedown', function (event) {
  if (!$('menu').hidden && !$('menu').contains(event.target)) closeMenu(false);
});
page.onEscape(function () {
  if ($('menu').hidden) return false;
  closeMenu(true);
  return true;
});

// ---- the captures of the group ----

function renderCaptures(task) {
  var holder = $('captures');
  var captures = groupCaptures(task);
  holder.textContent = '';
  holder.hidden = captures.length < 2;
  if (holder.hidden) return;
  var label = document.createElement('span');
  label.className = 'captures-label';
  label.textContent = '本组截图';
  holder.appendChild(label);
  captures.forEach(function (capture, index) {
    var current = capture.id === state.taskID;
    var anchor = capture.id === state.anchorCaptureID;
    var chip = document.createElement('span');
    chip.className = 'capture-chip' + (current ? ' current' : '') + (anchor ? ' anchor' : '');
    chip.dataset.capture = capture.id;
    var open = document.createElement('button');
    open.type = 'button';
    open.className = 'capture-open';
    open.textContent = '截图 ' + (index + 1);
    open.title = current ? '正在编辑这张截图' : '切换到这张截图';
    if (current) open.setAttribute('aria-current', 'true');
    open.addEventListener('click', function () {
      if (!current) actions.selectCapture(capture.id);
    });
    var take = button(anchor ? '收附件中' : '收附件', '新添加的附件归入这张截图所在的轮次', function () {
      state.anchorCaptureID = capture.id;
      actions.selectRound(capture.id);
      renderCaptures(state.task);
    }, anchor ? 'on' : '');
    take.setAttribute('aria-pressed', anchor ? 'true' : 'false');
    chip.appendChild(open);
    chip.appendChild(take);
    holder.appendChild(chip);
  });
}

function splitBanner(task) {
  var banner = $('splitReview');
  var review = task.ocrSplitReview;
  if (!review || !Array.isArray(review.options)) {
    if (banner) banner.hidden = true;
    return;
  }
  if (!banner) {
    banner = document.createElement('div');
    banner.id = 'splitReview';
    banner.className = 'banner banner-split';
    banner.setAttribute('role', 'region');
    banner.setAttribute('aria-label', '识别到多个交付项');
    var text = document.createElement('p');
    text.id = 'splitReviewText';
    var go = document.createElement('button');
    go.type = 'button';
    go.className = 'primary';
    go.textContent = '确认交付项';
    go.addEventListener('click', function () {
      if (state.task && state.task.ocrSplitReview) actions.reviewOCRSplit(state.task.ocrSplitReview.token);
    });
    banner.appendChild(text);
    banner.appendChild(go);
    var main = $('main');
    main.parentNode.insertBefore(banner, main);
  }
  $('splitReviewText').textContent = '识别到 ' + review.options.length + ' 个交付项，请确认要保存哪些。';
  banner.hidden = false;
}

function taskControls() {
  var head = document.querySelector('#attachments .section-head');
  if (head && !$('newVersion')) {
    var create = button('新建版本', '新建附件版本', function () { actions.newVersion(state.taskID); });
    create.id = 'newVersion';
    create.className = 'quiet';
    var add = $('add');
    add.parentNode.insertBefore(create, add);
  }
  var footer = document.querySelector('footer.actions');
  if (footer && !$('moreActions')) {
    var more = document.createElement('span');
    more.id = 'moreActions';
    more.className = 'more-actions';
    [['exportDiagnosis', '导出识别诊断', function () { actions.exportDiagnosis(); }],
     ['retryOCR', '重新识别', function () { actions.retryOCR(); }],
     ['trashTask', '移入回收站', function () { actions.trash(); }]].forEach(function (row) {
      var node = button(row[1], row[1], row[2]);
      node.id = row[0];
      node.className = 'quiet';
      more.appendChild(node);
    });
    footer.insertBefore(more, footer.firstChild);
  }
}

function decorate(message) {
  var task = message.task || {};
  state.task = task;
  state.taskID = task.id || state.taskID;
  state.anchorCaptureID = message.anchorCaptureID || state.taskID;
  closeMenu(false);
  taskControls();
  splitBanner(task);
  renderCaptures(task);
  var batches = Array.isArray(task.batches) ? task.batches : [];
  state.batches = batches;
  Array.prototype.forEach.call(document.querySelectorAll('.batch'), function (node) {
    var batch = batches.filter(function (item) { return item.id === node.dataset.batch; })[0];
    if (batch) {
      decorateBatch(node, batch);
      dropTarget(node, batch);
    }
  });
}

page.onTask(function (message) { decorate(message || {}); });
