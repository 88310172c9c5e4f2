// What the example host keeps of its own: a small catalog and its tasks (one
// per capture, with the host's work status), in one JSON file beside the
// native process's data folder.
import { createHash, randomUUID } from 'node:crypto';
import { existsSync, readFileSync, renameSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { readDeadline } from './deadline.mjs';

export const WORK_STATUSES = ['inbox', 'processing', 'pending_confirmation', 'done'];
export const STATUS_LABELS = {
  inbox: '收件箱', processing: '修改中', pending_confirmation: '待确认', done: '已完成',
};
// The priorities the editor offers; a new task starts at the store's "一般".
export const PRIORITIES = ['紧急', '高', '一般', '低'];
const DEFAULT_PRIORITY = '一般';
const NOTE_LIMIT = 2000; // the editor's note box takes no more

const DEFAULT_CATALOG = {
  projects: [
    { id: 'P-SPRING', name: '春季活动' },
    { id: 'P-BRAND', name: '品牌日常' },
  ],
  materials: [
    { id: 'M-POSTER', name: '活动海报', projectID: 'P-SPRING' },
    { id: 'M-BANNER', name: '首页横幅', projectID: 'P-SPRING' },
    { id: 'M-MAIN', name: '主图', projectID: 'P-BRAND' },
  ],
};

// Keys sorted at every depth, arrays kept in order: the text both sides hash.
function canonical(value) {
  if (Array.isArray(value)) return `[${value.map(canonical).join(',')}]`;
  if (value && typeof value === 'object') {
    const keys = Object.keys(value).sort();
    return `{${keys.map((k) => `${JSON.stringify(k)}:${canonical(value[k])}`).join(',')}}`;
  }
  return JSON.stringify(value);
}

// The push's content digest, over the same canonical text the native process
// computes: projects and materials, plus the trash and the legacy materials
// when the push carries them; the stamp itself is not part of it.
export function catalogDigest(push) {
  const body = { projects: push.projects, materials: push.materials };
  for (const key of ['trashProjects', 'legacyTitleMaterials']) {
    if (push[key] !== undefined && push[key] !== null) body[key] = push[key];
  }
  return createHash('sha256').update(canonical(body), 'utf8').digest('hex');
}

export class HostState {
  constructor(dataDir) {
    this.dataDir = path.resolve(dataDir);
    this.file = path.join(path.dirname(this.dataDir), 'host-tasks.json');
    this.state = existsSync(this.file)
      ? JSON.parse(readFileSync(this.file, 'utf8'))
      : { domainID: randomUUID(), catalogVersion: 1, catalog: DEFAULT_CATALOG, tasks: {} };
    this.islandRevision = 0;
    this.session = randomUUID();
  }

  save() {
    // Replaced whole, so a crash leaves the old file or the new one.
    const scratch = `${this.file}.tmp`;
    writeFileSync(scratch, JSON.stringify(this.state, null, 2) + '\n');
    renameSync(scratch, this.file);
  }

  catalogPush() {
    const { catalog } = this.state;
    return {
      projects: catalog.projects,
      materials: catalog.materials,
      sync: { domainID: this.state.domainID, version: this.state.catalogVersion, hash: catalogDigest(catalog) },
    };
  }

  // Keeps one host task per capture of the native snapshot.
  follow(snapshot) {
    const before = JSON.stringify(this.state.tasks);
    const names = (list) => new Map((list ?? []).map((entry) => [entry.id, entry.name]));
    const projects = names(snapshot.projects);
    const materials = names(snapshot.materials);
    const seen = new Set();
    for (const capture of snapshot.captures ?? []) {
      seen.add(capture.id);
      const task = this.state.tasks[capture.id]
        ?? { status: 'inbox', statusRevision: 1, priority: DEFAULT_PRIORITY, note: '' };
      task.title = capture.title;
      task.requester = capture.requester;
      // The store's deadline, else the one the recognition read in the
      // request, until the designer sets one in the editor: from then on the
      // host's own is kept.
      if (!task.dueKept) task.due = capture.due || readDeadline(capture.brief, capture.capturedAt);
      task.ocrStatus = capture.ocrStatus;
      task.reviewReason = reviewReason(capture);
      task.capturedAt = capture.capturedAt;
      task.project = projects.get(capture.projectID) ?? '';
      task.materialName = materials.get(capture.materialID) ?? '';
      // The files the editor lists, screenshot included, for the island's
      // paperclip count and strip. The host knows no paths.
      task.attachments = (capture.attachments ?? [])
        .filter((a) => typeof a.id === 'string' && typeof a.name === 'string')
        .map((a) => ({ id: a.id, name: a.name }));
      this.state.tasks[capture.id] = task;
    }
    for (const id of Object.keys(this.state.tasks)) if (!seen.has(id)) delete this.state.tasks[id];
    if (JSON.stringify(this.state.tasks) !== before) this.changed();
  }

  // Every change of the host's own data raises its revision, which the editor
  // and the island see.
  changed() {
    this.state.revision = (this.state.revision ?? 0) + 1;
    this.save();
  }

  // Oldest first, so the numbers of the task list stay put as captures come.
  list() {
    return Object.entries(this.state.tasks)
      .map(([id, task]) => ({ id, ...task }))
      .sort((a, b) => (a.capturedAt ?? 0) - (b.capturedAt ?? 0));
  }

  // A status change asked for from the editor or the island, refused when it
  // was made against another session or an outdated status.
  changeStatus(id, status, { sessionID, statusVersion } = {}) {
    const task = this.state.tasks[id];
    if (!task) return { error: '任务不存在，可能已被删除。' };
    if (!WORK_STATUSES.includes(status)) return { error: `状态无效：${status}` };
    if (typeof sessionID === 'string' && sessionID !== this.session) {
      return { error: '工作台已重新启动，请重新打开后核对状态。' };
    }
    if (typeof statusVersion === 'string' && statusVersion !== '' && statusVersion !== String(task.statusRevision ?? 1)) {
      return { error: `状态已改为“${STATUS_LABELS[task.status]}”，请核对后再改。` };
    }
    this.setStatus(id, status);
    return { task };
  }

  setStatus(id, status) {
    const task = this.state.tasks[id];
    if (!task || !WORK_STATUSES.includes(status)) return false;
    if (task.status !== status) {
      task.status = status;
      task.statusRevision = (task.statusRevision ?? 1) + 1;
      task.statusChangedAt = Date.now();
    }
    this.changed();
    return true;
  }

  // A work file linked from the island ({bookmark, name, identity}); none clears it.
  setWorkFile(id, workFile) {
    const task = this.state.tasks[id];
    if (!task) return false;
    if (workFile) task.workFile = workFile;
    else delete task.workFile;
    task.workFileRevision = (task.workFileRevision ?? 1) + 1;
    this.changed();
    return true;
  }

  // Priority, deadline and note set in the editor ("changes" as the editor
  // sends them). Every value is checked before any is kept, so a refusal
  // keeps nothing; the answer is what was kept.
  editFields(id, changes) {
    const task = this.state.tasks[id];
    if (!task) return { error: '任务不存在，可能已被删除。' };
    if (!changes || typeof changes !== 'object' || Array.isArray(changes)) return { error: '没有要保存的字段。' };
    const fields = { ...taskFields(task), note: task.note ?? '' };
    for (const [key, value] of Object.entries(changes)) {
      const error = fieldError(key, value);
      if (error) return { error };
      fields[key] = value;
    }
    if (!fields.deadlineDate && fields.deadlineTime) {
      // A time needs a day; clearing the day clears its time, as the store does.
      if (changes.deadlineTime) return { error: '请先填写交付日期，再填写交付时间。' };
      fields.deadlineTime = '';
    }
    task.priority = fields.priority;
    task.note = fields.note;
    if (Object.hasOwn(changes, 'deadlineDate') || Object.hasOwn(changes, 'deadlineTime')) {
      task.due = dueText(fields.deadlineDate, fields.deadlineTime);
      task.dueKept = true;
    }
    this.changed();
    return { task };
  }

  // A note saved on its own: refused when it was edited from another text.
  editNote(id, note, baseline) {
    const task = this.state.tasks[id];
    if (!task) return { error: '任务不存在，可能已被删除。' };
    const error = fieldError('note', note);
    if (error) return { error };
    if (typeof baseline === 'string' && baseline !== (task.note ?? '')) {
      return { error: '备注已在别处更改，输入已保留；请重新打开后核对。' };
    }
    task.note = note;
    this.changed();
    return { task };
  }

  // What the editor, the result panel and the manager need of the host's view.
  editorContext() {
    const taskIDs = {};
    const titles = {};
    const statuses = {};
    const statusVersions = {};
    const fields = {};
    const notes = {};
    for (const task of this.list()) {
      taskIDs[task.id] = task.id; // one host task per capture, under the same id
      titles[task.id] = task.title || '待确认需求';
      statuses[task.id] = STATUS_LABELS[task.status];
      statusVersions[task.id] = String(task.statusRevision ?? 1);
      fields[task.id] = taskFields(task);
      notes[task.id] = task.note ?? '';
    }
    return {
      taskIDs, titles, statuses, statusVersions, deletedCaptureIDs: [], archivedCaptureIDs: [],
      hostRevision: this.state.revision ?? 0, mutationSession: this.session, syncPending: false,
      // Status changes and the fields below are taken from the editor.
      taskMutationContract: 1, taskFieldContract: 1, taskFields: fields, notes,
    };
  }

  islandSnapshot(now = new Date()) {
    this.islandRevision += 1;
    return {
      taskMutationContract: 1,
      mutationSession: this.session,
      revision: this.islandRevision,
      tasks: this.list().map((t) => islandRow(t, now)),
      configuration: { enabled: true },
      // Recent design files anywhere in the home folder are recommended,
      // except the process's own copies in the data folder (the shelf's own
      // folder is never recommended either).
      excludedRoots: [this.dataDir],
    };
  }
}

const REVIEW_GENERAL = '识别结果待人工核对，请检查需求人和需求内容';

// Why a recognition asks for a review, as the store's record gives it: the
// assignment's reason when no material was settled or a new one was made,
// else the content's review reasons, else the general request to check.
export function reviewReason(capture) {
  if (capture.ocrStatus !== 'needs_review') return '';
  const audit = capture.matchAudit && typeof capture.matchAudit === 'object' ? capture.matchAudit : {};
  const reason = typeof audit.reason === 'string' ? audit.reason : '';
  if ((!capture.materialID || audit.newDeliverableId) && reason) return reason;
  const reasons = Array.isArray(audit.reviewReasons) ? audit.reviewReasons.filter((r) => typeof r === 'string' && r) : [];
  return reasons.length ? reasons.join('；') : REVIEW_GENERAL;
}

// The host-owned fields as the editor shows them, the deadline split from the
// store's due text.
export function taskFields(task) {
  const [deadlineDate = '', deadlineTime = ''] = (task.due ?? '').split('T');
  return { priority: task.priority ?? DEFAULT_PRIORITY, deadlineDate, deadlineTime };
}

// The store's due text: the date, then "T" and the time when there is one;
// empty without a date.
export function dueText(date, time) {
  if (!date) return '';
  return time ? `${date}T${time}` : date;
}

// Why a field value cannot be kept, or nothing.
export function fieldError(key, value) {
  if (typeof value !== 'string') return `字段“${key}”的值必须是文本。`;
  switch (key) {
    case 'priority':
      return PRIORITIES.includes(value) ? null : `优先级无效：“${value}”，可选 ${PRIORITIES.join('、')}。`;
    case 'deadlineDate':
      return value === '' || calendarDay(value) ? null : `交付日期无效：“${value}”，应为“年-月-日”。`;
    case 'deadlineTime':
      return value === '' || /^([01]\d|2[0-3]):[0-5]\d$/.test(value) ? null : `交付时间无效：“${value}”，应为“时:分”。`;
    case 'note':
      return [...value].length <= NOTE_LIMIT ? null : `备注超过 ${NOTE_LIMIT} 字，未保存。`;
    default:
      return `示例主体不保存字段“${key}”。`;
  }
}

function calendarDay(text) {
  const match = /^(\d{4})-(\d{2})-(\d{2})$/.exec(text);
  if (!match) return false;
  const [y, m, d] = match.slice(1).map(Number);
  const day = new Date(y, m - 1, d);
  return day.getFullYear() === y && day.getMonth() === m - 1 && day.getDate() === d;
}

// The island's row of one task. Which tasks make today's list is the host's
// call: those overdue, due today or captured today, unless done.
export function islandRow(task, now) {
  const row = {
    id: task.id,
    title: task.title || '待确认需求',
    status: task.status,
    requester: task.requester ?? '',
    project: task.project ?? '',
    materialName: task.materialName ?? '',
    statusVersion: String(task.statusRevision ?? 1),
    workFileVersion: String(task.workFileRevision ?? 1),
  };
  if (task.capturedAt) {
    row.createdAt = new Date(task.capturedAt).toISOString();
    row.activityAt = new Date(Math.max(task.capturedAt, task.statusChangedAt ?? 0)).toISOString();
  }
  const today = localDay(now);
  const created = task.capturedAt ? localDay(new Date(task.capturedAt)) : null;
  row.createdToday = created === today;
  const due = parseDue(task.due);
  if (due) {
    row.dueAt = due.at.toISOString();
    if (due.dateOnly) row.dueDateOnly = due.day;
  }
  // A deadline with a time is overdue from that time on; a day alone once the day is over.
  if (due && (due.dateOnly ? due.day < today : due.at < now)) row.todayBucket = 'overdue';
  else if (due && due.day === today) row.todayBucket = 'due';
  else if (row.createdToday) row.todayBucket = 'new';
  if (task.workFile) row.workFile = task.workFile;
  row.attachments = task.attachments ?? [];
  return row;
}

function localDay(date) {
  const pad = (n) => String(n).padStart(2, '0');
  return `${date.getFullYear()}-${pad(date.getMonth() + 1)}-${pad(date.getDate())}`;
}

// The store's due text: "YYYY-MM-DD" or "YYYY-MM-DDTHH:mm", in local time.
function parseDue(text) {
  const match = /^(\d{4})-(\d{2})-(\d{2})(?:T(\d{2}):(\d{2}))?$/.exec(text ?? '');
  if (!match) return null;
  const [, y, m, d, hh, mm] = match.map((part) => (part === undefined ? undefined : Number(part)));
  const dateOnly = hh === undefined;
  const at = dateOnly ? new Date(y, m - 1, d, 23, 59, 59) : new Date(y, m - 1, d, hh, mm);
  if (Number.isNaN(at.getTime())) return null;
  return { at, dateOnly, day: text.slice(0, 10) };
}
