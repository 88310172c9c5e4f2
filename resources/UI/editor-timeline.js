// The timeline's own controls on top of the page: version buttons, each
// attachment's open / show / final / Trash buttons, the split review banner
// and the less frequent task actions. Every control only posts an action;
// what happens is decided on the native side, which answers with a new
// "task" message.
(function () {
  'use strict';

  var actions = window.CorvaneEditorActions;
  var state = { taskID: null, task: null };

  function $(id) { return document.getElementById(id); }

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
      if (!attachment.isCapture) {
        bar.appendChild(button('删除', '移到废纸篓 ' + (attachment.name || ''), function () {
          actions.trashAttachment(state.taskID, owner, id);
        }, 'danger'));
      }
      figure.appendChild(bar);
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
    taskControls();
    splitBanner(task);
    var batches = Array.isArray(task.batches) ? task.batches : [];
    Array.prototype.forEach.call(document.querySelectorAll('.batch'), function (node) {
      var batch = batches.filter(function (item) { return item.id === node.dataset.batch; })[0];
      if (batch) decorateBatch(node, batch);
    });
  }

  document.addEventListener('corvane-task', function (event) { decorate(event.detail || {}); });
})();
