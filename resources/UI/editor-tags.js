// The task's tags: its deliverable, its requester and its screenshot's source
// project, each chosen from the catalog the "task" message carries (search as
// you type) or typed as a new name. A choice is committed at once ("assign")
// against the store revision and group the page last saw; the answer comes
// back as "assignmentSaved" or "assignmentError" and is shown under the tag.
// Also the recognition state and the reasons a task needs review, next to the
// fields they concern.
(function () {
  'use strict';

  var actions = window.CorvaneEditorActions;
  var page = window.CorvaneEditorPage;
  var TAGS = ['material', 'requester', 'project'];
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

  function $(id) { return document.getElementById(id); }
  function text(value) { return typeof value === 'string' ? value : ''; }
  function list(value) { return Array.isArray(value) ? value : []; }
  function catalog() { return (state.message && state.message.catalog) || {}; }
  function assignment() { return state.task.assignment || {}; }

  function projectName(id) {
    var found = list(catalog().projects).filter(function (p) { return p && p.id === id; })[0];
    return found ? text(found.name) : '';
  }

  function materialLabel(material) {
    var project = projectName(material.projectID);
    return project ? text(material.name) + ' · ' + project : text(material.name);
  }

  // ---- what each tag shows and offers ----

  function currentLabel(field) {
    var task = state.task;
    if (field === 'material') {
      var id = text(assignment().materialID);
      var known = list(catalog().materials).filter(function (m) { return m && m.id === id; })[0];
      if (known) return materialLabel(known);
      return id ? text(task.materialName) || '（交付项已不在目录中）' : '';
    }
    if (field === 'requester') return text(task.requesterLabel) === '未识别' ? '' : text(task.requesterLabel);
    return projectName(text(task.sourceProjectID)) || text(task.project);
  }

  function currentID(field) {
    if (field === 'material') return text(assignment().materialID);
    if (field === 'requester') return text(assignment().requesterID);
    return text(state.task.sourceProjectID);
  }

  function entries(field) {
    var c = catalog();
    if (field === 'material') {
      var seen = {};
      var rows = [];
      function add(group, material) {
        if (!material || !material.id || seen[material.id]) return;
        seen[material.id] = true;
        rows.push({ group: group, id: material.id, label: materialLabel(material),
                    words: [text(material.name), projectName(material.projectID)].concat(list(material.aliases)) });
      }
      list(state.message && state.message.candidates).forEach(function (m) { add('推荐', m); });
      list(c.materials).forEach(function (m) {
        if (m && m.available !== false && !m.completed) add('全部交付项', m);
      });
      return rows;
    }
    if (field === 'requester') {
      return list(c.requesters).map(function (r) {
        return { group: '需求人', id: r.id, label: text(r.displayName), words: [text(r.displayName)] };
      });
    }
    return list(c.projects).filter(function (p) { return p && p.available !== false; }).map(function (p) {
      return { group: '项目', id: p.id, label: text(p.name), words: [text(p.name)].concat(list(p.aliases)) };
    });
  }

  function matches(row, query) {
    if (!query) return true;
    var q = query.toLowerCase();
    return row.words.some(function (word) { return text(word).toLowerCase().indexOf(q) >= 0; });
  }

  // ---- the list ----

  function renderList() {
    var field = state.open;
    var query = $('pickerSearch').value.trim();
    var holder = $('pickerList');
    holder.textContent = '';
    state.options = [];
    var group = null;
    var current = currentID(field);
    var rows = entries(field).filter(function (row) { return matches(row, query); });
    rows.forEach(function (row) {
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
    var exact = rows.some(function (row) { return row.label === query || row.words[0] === query; });
    if (field === 'material') {
      addOption('新建交付项…', { setup: true }, 'create');
    } else if (query && !exact) {
      addOption((field === 'requester' ? '新建需求人“' : '新建项目“') + query + '”',
                { value: '', createName: query, label: query }, 'create');
    }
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
    var box = button.getBoundingClientRect();
    var width = Math.max(box.width, 260);
    var left = Math.min(box.left, window.innerWidth - width - 8);
    picker.style.width = width + 'px';
    picker.style.left = Math.max(8, left) + 'px';
    var below = window.innerHeight - box.bottom - 12;
    var above = box.top - 12;
    var list = $('pickerList');
    if (below >= 180 || below >= above) {
      picker.style.top = (box.bottom + 4) + 'px';
      picker.style.bottom = '';
      list.style.maxHeight = Math.max(96, Math.min(280, below - 52)) + 'px';
    } else {
      picker.style.top = '';
      picker.style.bottom = (window.innerHeight - box.top + 4) + 'px';
      list.style.maxHeight = Math.max(96, Math.min(280, above - 52)) + 'px';
    }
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
    var task = state.task;
    var request = {
      captureID: text(task.id),
      field: field,
      value: choice.value || '',
      expectedRevision: state.message.storeRevision,
      taskGroupID: text(task.taskGroupKey),
      captureIDs: list(task.assignmentMembers),
      hostTaskID: text(task.hostTaskID)
    };
    if (choice.createName) request.createName = choice.createName;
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

  // The review reasons that name a tag are shown under it until the tag is set.
  // A later edit of another tag rewrites the assignment's reason, so the
  // recognition's own reasons count too.
  var TAG_WORDS = { requester: '需求人', material: '交付项', project: '项目' };
  var UNRESOLVED_REQUESTER = '需求人未唯一确认，请手动选择需求人';

  function reviewReasons() {
    return text(assignment().reason).split('；').concat(text(state.task.ocrError).split('；'))
      .filter(function (r) { return !!r; });
  }

  function namesTag(field, reason) {
    return reason.indexOf(TAG_WORDS[field]) >= 0 && reason.indexOf('请') >= 0;
  }

  function reviewReason(field) {
    if (currentID(field)) return '';
    var reasons = reviewReasons();
    if (field === 'material' && state.task.ocrStatus === 'needs_review')
      return reasons.filter(function (r) { return r.indexOf('交付项') >= 0 || r.indexOf('物料') >= 0; })[0] || '请选择交付项';
    var found = reasons.filter(function (r) { return namesTag(field, r); })[0] || '';
    if (!found && field === 'requester' && state.task.ocrStatus === 'needs_review') return UNRESOLVED_REQUESTER;
    return found;
  }

  // A reason the recognition line repeats: not one shown under a tag, nor one
  // about a tag the user has set since ("需求人未唯一确认…" once a requester is
  // chosen); a general review that mentions a tag stays.
  function generalReason(reason) {
    return !!reason && !TAGS.some(function (field) {
      return reviewReason(field) === reason
        || (currentID(field) && reason.indexOf(TAG_WORDS[field]) === 0 && reason.indexOf('请') >= 0);
    });
  }

  function renderNote(field) {
    var node = $('n-' + field);
    var shown = state.notes[field];
    var review = state.task.ocrStatus === 'needs_review' ? reviewReason(field) : '';
    if (!shown && review) shown = { text: review, kind: 'review' };
    node.textContent = shown ? shown.text : '';
    node.className = 'field-note' + (shown ? ' ' + shown.kind : '');
    $('t-' + field).classList.toggle('needs-review', !!(shown && (shown.kind === 'review' || shown.kind === 'refused')));
  }

  function render() {
    TAGS.forEach(function (field) {
      var button = $('t-' + field);
      var label = state.pending && state.pending.field === field ? state.pending.label
        : state.refused[field] || currentLabel(field);
      var value = button.querySelector('.tag-value');
      value.textContent = label || (field === 'material' ? '选择交付项' : field === 'requester' ? '选择需求人' : '选择项目');
      value.classList.toggle('placeholder', !label);
      button.title = label || '';
      button.disabled = !!state.pending || page.state.locked;
      renderNote(field);
    });
    renderRecognition();
  }

  // ---- recognition ----

  function renderRecognition() {
    var task = state.task;
    var status = text(task.ocrStatus);
    var line = '';
    var retry = false;
    if (status === 'pending') line = '正在识别截图文字…';
    else if (status === 'failed' || status === 'interrupted') {
      line = '识别未完成' + (text(task.ocrError) ? '：' + text(task.ocrError) : '，可重新识别。');
      retry = true;
    } else if (status === 'needs_review') {
      var general = text(task.ocrError).split('；').filter(generalReason);
      line = '识别结果待核对' + (general.length ? '：' + general.join('；') : '，请检查下面标出的字段。');
      retry = true;
    }
    $('recognition').hidden = !line;
    $('recognition').className = 'recognition field-wide' + (status === 'pending' ? ' busy' : '');
    $('recognitionText').textContent = line;
    $('retryRecognition').hidden = !retry;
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

  document.addEventListener('corvane-task', function (event) {
    var message = event.detail || {};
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

  window.CorvaneBridge.on({
    assignmentSaved: function (message) { answered(message, true); },
    assignmentError: function (message) { answered(message, false); }
  });

  document.addEventListener('corvane-escape', function (event) {
    if (!state.open) return;
    event.preventDefault();
    closePicker(true);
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
})();
