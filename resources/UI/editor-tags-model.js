// The editor's tags (deliverable, requester, project) as pure functions of
// the last "task" message: what each shows and offers, how its list filters,
// and the review reasons shown under it. `shown` is {message, task}: the
// message (or null before the first) and its task.
import { text, list, findByID } from './helpers.js';
import { projectName, materialLabel, openMaterials } from './catalog.js';

export var TAGS = ['material', 'requester', 'project'];
var TAG_WORDS = { requester: '需求人', material: '交付项', project: '项目' };
export var UNRESOLVED_REQUESTER = '需求人未唯一确认，请手动选择需求人';

function catalogOf(shown) { return (shown.message && shown.message.catalog) || {}; }
function assignmentOf(shown) { return shown.task.assignment || {}; }

// The label the tag shows for the task's current value ('' for none).
export function currentLabel(shown, field) {
  var task = shown.task;
  var catalog = catalogOf(shown);
  if (field === 'material') {
    var id = text(assignmentOf(shown).materialID);
    var known = findByID(catalog.materials, id);
    if (known) return materialLabel(catalog, known);
    return id ? text(task.materialName) || '（交付项已不在目录中）' : '';
  }
  if (field === 'requester') return text(task.requesterLabel) === '未识别' ? '' : text(task.requesterLabel);
  return projectName(catalog, text(task.sourceProjectID)) || text(task.project);
}

// The id of the task's current value ('' for none).
export function currentID(shown, field) {
  if (field === 'material') return text(assignmentOf(shown).materialID);
  if (field === 'requester') return text(assignmentOf(shown).requesterID);
  return text(shown.task.sourceProjectID);
}

// What the tag's list offers: {group, id, label, words}, recommended
// deliverables first and each deliverable once.
export function entries(shown, field) {
  var catalog = catalogOf(shown);
  if (field === 'material') {
    var seen = {};
    var rows = [];
    var add = function (group, material) {
      if (!material || !material.id || seen[material.id]) return;
      seen[material.id] = true;
      rows.push({ group: group, id: material.id, label: materialLabel(catalog, material),
                  words: [text(material.name), projectName(catalog, material.projectID)].concat(list(material.aliases)) });
    };
    list(shown.message && shown.message.candidates).forEach(function (m) { add('推荐', m); });
    openMaterials(catalog).forEach(function (m) { add('全部交付项', m); });
    return rows;
  }
  if (field === 'requester') {
    return list(catalog.requesters).map(function (r) {
      return { group: '需求人', id: r.id, label: text(r.displayName), words: [text(r.displayName)] };
    });
  }
  return list(catalog.projects).filter(function (p) { return p && p.available !== false; }).map(function (p) {
    return { group: '项目', id: p.id, label: text(p.name), words: [text(p.name)].concat(list(p.aliases)) };
  });
}

// Whether any of the row's words holds the query, ignoring case.
export function matches(row, query) {
  if (!query) return true;
  var q = query.toLowerCase();
  return row.words.some(function (word) { return text(word).toLowerCase().indexOf(q) >= 0; });
}

// The list for a query: the matching rows, and the row that creates, if any:
// a new deliverable always goes through the create dialog; a requester or
// project is created by the typed name unless a row is named exactly that.
export function pickerRows(shown, field, query) {
  var rows = entries(shown, field).filter(function (row) { return matches(row, query); });
  var exact = rows.some(function (row) { return row.label === query || row.words[0] === query; });
  var create = null;
  if (field === 'material') {
    create = { label: '新建交付项…', choice: { setup: true } };
  } else if (query && !exact) {
    create = { label: (field === 'requester' ? '新建需求人“' : '新建项目“') + query + '”',
               choice: { value: '', createName: query, label: query } };
  }
  return { rows: rows, create: create };
}

// What a tag shows with no value.
export function placeholder(field) {
  return field === 'material' ? '选择交付项' : field === 'requester' ? '选择需求人' : '选择项目';
}

// The assignment request a choice sends, against the store revision and
// group the page last saw.
export function assignRequest(shown, field, choice) {
  var task = shown.task;
  var request = {
    captureID: text(task.id),
    field: field,
    value: choice.value || '',
    expectedRevision: shown.message.storeRevision,
    taskGroupID: text(task.taskGroupKey),
    captureIDs: list(task.assignmentMembers),
    hostTaskID: text(task.hostTaskID)
  };
  if (choice.createName) request.createName = choice.createName;
  return request;
}

// ---- review reasons ----

// The review reasons that name a tag are shown under it until the tag is set.
// A later edit of another tag rewrites the assignment's reason, so the
// recognition's own reasons count too.
function reviewReasons(shown) {
  return text(assignmentOf(shown).reason).split('；').concat(text(shown.task.ocrError).split('；'))
    .filter(function (r) { return !!r; });
}

function namesTag(field, reason) {
  return reason.indexOf(TAG_WORDS[field]) >= 0 && reason.indexOf('请') >= 0;
}

// The reason shown under an unset tag ('' for none).
export function reviewReason(shown, field) {
  if (currentID(shown, field)) return '';
  var reasons = reviewReasons(shown);
  if (field === 'material' && shown.task.ocrStatus === 'needs_review')
    return reasons.filter(function (r) { return r.indexOf('交付项') >= 0 || r.indexOf('物料') >= 0; })[0] || '请选择交付项';
  var found = reasons.filter(function (r) { return namesTag(field, r); })[0] || '';
  if (!found && field === 'requester' && shown.task.ocrStatus === 'needs_review') return UNRESOLVED_REQUESTER;
  return found;
}

// A reason the recognition line repeats: not one shown under a tag, nor one
// about a tag the user has set since ("需求人未唯一确认…" once a requester is
// chosen); a general review that mentions a tag stays.
export function generalReason(shown, reason) {
  return !!reason && !TAGS.some(function (field) {
    return reviewReason(shown, field) === reason
      || (currentID(shown, field) && reason.indexOf(TAG_WORDS[field]) === 0 && reason.indexOf('请') >= 0);
  });
}

// The recognition line above the fields: {line, retry, busy}; an empty line
// hides it.
export function recognition(shown) {
  var task = shown.task;
  var status = text(task.ocrStatus);
  var line = '';
  var retry = false;
  if (status === 'pending') line = '正在识别截图文字…';
  else if (status === 'failed' || status === 'interrupted') {
    line = '识别未完成' + (text(task.ocrError) ? '：' + text(task.ocrError) : '，可重新识别。');
    retry = true;
  } else if (status === 'needs_review') {
    var general = text(task.ocrError).split('；').filter(function (reason) { return generalReason(shown, reason); });
    line = '识别结果待核对' + (general.length ? '：' + general.join('；') : '，请检查下面标出的字段。');
    retry = true;
  }
  return { line: line, retry: retry, busy: status === 'pending' };
}
