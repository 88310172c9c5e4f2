// What the example host keeps of its own: a small catalog and its tasks (one
// per capture, with the host's work status), in one JSON file beside the
// native process's data folder.
import { createHash, randomUUID } from 'node:crypto';
import { existsSync, readFileSync, renameSync, writeFileSync } from 'node:fs';
import path from 'node:path';

export const WORK_STATUSES = ['inbox', 'processing', 'pending_confirmation', 'done'];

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

export function catalogDigest(catalog) {
  const body = { projects: catalog.projects, materials: catalog.materials };
  return createHash('sha256').update(canonical(body), 'utf8').digest('hex');
}

export class HostState {
  constructor(dataDir) {
    this.file = path.join(path.dirname(path.resolve(dataDir)), 'host-tasks.json');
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
    const seen = new Set();
    for (const capture of snapshot.captures ?? []) {
      seen.add(capture.id);
      const task = this.state.tasks[capture.id] ?? { status: 'inbox' };
      task.title = capture.title;
      task.requester = capture.requester;
      task.due = capture.due;
      task.ocrStatus = capture.ocrStatus;
      task.capturedAt = capture.capturedAt;
      this.state.tasks[capture.id] = task;
    }
    for (const id of Object.keys(this.state.tasks)) if (!seen.has(id)) delete this.state.tasks[id];
    this.save();
  }

  // Oldest first, so the numbers of the task list stay put as captures come.
  list() {
    return Object.entries(this.state.tasks)
      .map(([id, task]) => ({ id, ...task }))
      .sort((a, b) => (a.capturedAt ?? 0) - (b.capturedAt ?? 0));
  }

  setStatus(id, status) {
    const task = this.state.tasks[id];
    if (!task || !WORK_STATUSES.includes(status)) return false;
    task.status = status;
    this.save();
    return true;
  }

  islandSnapshot() {
    this.islandRevision += 1;
    return {
      taskMutationContract: 1,
      mutationSession: this.session,
      revision: this.islandRevision,
      tasks: this.list().map((t) => ({ id: t.id, title: t.title || '待确认需求', status: t.status })),
      configuration: { enabled: true },
    };
  }
}
