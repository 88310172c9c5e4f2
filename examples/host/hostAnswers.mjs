// The example host's answers to what the native process asks of it: the
// request events of the editor and the result panel, and the island's
// commands. Each answer says what the host did: what it kept, or why it kept
// nothing.
import path from 'node:path';
import { STATUS_LABELS, taskFields } from './hostState.mjs';
import { keptWords, statusKey, taskName } from './promptWords.mjs';

// state: the HostState; native: the process (call); say: a line for the
// person; hostChanged: pushes the host's view to the editor and the island;
// openEditor: opens the editor on a task, resolving with the process's answer;
// startCapture: starts a capture as the prompt's "capture" does.
export function hostAnswers({ state, native, say, hostChanged, openEditor, startCapture }) {
  function refusal(event, error) {
    return { operationID: event.operationID, ok: false, error };
  }

  function statusAnswer(event) {
    const status = statusKey(event.status) ?? String(event.status);
    const id = event.captureID ?? event.taskID;
    const done = state.changeStatus(id, status, event);
    if (done.error) return refusal(event, done.error);
    hostChanged();
    const reply = {
      status, revision: state.state.revision, statusVersion: String(done.task.statusRevision), syncPending: false,
    };
    return { operationID: event.operationID, ok: true, ...reply, result: reply };
  }

  // The host's own fields of a task as kept, for the editor's answers.
  function keptFields(id) {
    const task = state.state.tasks[id];
    return {
      captureID: id, taskID: id, taskFields: taskFields(task), note: task.note ?? '', due: task.due ?? '',
      revision: state.state.revision, syncPending: false,
    };
  }

  function sessionRefused(event) {
    return typeof event.sessionID === 'string' && event.sessionID !== state.session;
  }

  function fieldsAnswer(event) {
    if (sessionRefused(event)) return refusal(event, '工作台已重新启动，输入已保留；请重新打开编辑器后核对。');
    const id = event.captureID ?? event.taskID;
    const done = state.editFields(id, event.changes);
    if (done.error) return refusal(event, done.error);
    say(`editor: kept ${keptWords(event.changes, done.task)} of ${taskName(state.list(), id)}`);
    // The editor takes the kept values from the context pushed first.
    hostChanged();
    return { operationID: event.operationID, ok: true, ...keptFields(id) };
  }

  function noteAnswer(event) {
    const done = state.editNote(event.captureID, event.note, event.baseline);
    if (done.error) return refusal(event, done.error);
    say(`editor: kept the note of ${taskName(state.list(), event.captureID)}`);
    hostChanged();
    return { operationID: event.operationID, ok: true, ...keptFields(event.captureID) };
  }

  // The example host records no project activity, and says so with empty maps.
  function projectActivityAnswer(event) {
    const result = {
      mutationSession: state.session, hostRevision: state.state.revision ?? 0,
      hostProjectActivity: {}, hostCatalogUsage: {},
    };
    return { operationID: event.operationID, ok: true, ...result };
  }

  const requestAnswers = {
    'catalog-project-delete-request': (e) => ['catalogProjectDeleteResult',
      refusal(e, '示例主体不删除项目。')],
    'project-activity-request': (e) => ['projectActivityResult', projectActivityAnswer(e)],
    'editor-note-request': (e) => ['editorNoteResult', noteAnswer(e)],
    'editor-status-request': (e) => ['editorStatusResult', statusAnswer(e)],
    'editor-fields-request': (e) => ['editorFieldsResult', fieldsAnswer(e)],
    'notification-merge-request': (e) => ['notificationMergeResult',
      refusal(e, '示例主体不合并需求。')],
  };

  const IMAGE = /\.(png|jpe?g|gif|bmp|webp|tiff?)$/i;

  // Files dropped on a task in the island become its attachments; each file's
  // outcome is answered, and the whole drop fails when none was kept.
  async function attach(taskID, paths, operationID) {
    const answer = await native.call('addAttachments', { captureID: taskID, paths, operationID });
    if (answer.error) return { ok: false, message: answer.error };
    const { failedPaths, errors } = answer.result;
    const items = paths.map((p) => {
      const at = failedPaths.indexOf(p);
      const name = path.basename(p);
      return at < 0 ? { path: p, name, ok: true } : { path: p, name, ok: false, error: errors[at] ?? '附件未能保存' };
    });
    const kept = paths.length - failedPaths.length;
    say(`attached ${kept} of ${paths.length} file(s) to ${taskID.slice(0, 8)}`);
    if (kept === 0 && paths.length > 0) return { ok: false, message: '附件都未能保存。', items };
    return { ok: true, items };
  }

  // The editor opened from the island: its failure is the command's.
  async function openedEditor(taskID, added) {
    const opened = await openEditor(taskID);
    if (opened.error) return { ok: false, message: `编辑器未能打开：${opened.error}`, items: added.items };
    return added;
  }

  // A work-file change is kept only against the link the island showed.
  function workFileAnswer(event, workFile) {
    const task = state.state.tasks[event.taskID];
    if (!task) return { ok: false, message: '任务不存在，可能已被删除。' };
    if (typeof event.sessionID === 'string' && event.sessionID !== state.session) {
      return { ok: false, message: '工作台已重新启动，请重新核对工作文件。' };
    }
    if (typeof event.workFileVersion === 'string' && event.workFileVersion !== String(task.workFileRevision ?? 1)) {
      return { ok: false, message: '工作文件已在别处更改，请重新核对。' };
    }
    state.setWorkFile(event.taskID, workFile);
    return { ok: true };
  }

  // Answers one island command; the island waits for every answer.
  async function islandAnswer(event) {
    const paths = Array.isArray(event.paths) ? event.paths : [];
    switch (event.command) {
      case 'setStatus': {
        const done = state.changeStatus(event.taskID, event.status, event);
        if (done.error) return { ok: false, message: done.error };
        say(`island: ${taskName(state.list(), event.taskID)} → ${STATUS_LABELS[done.task.status]}`);
        return { ok: true };
      }
      case 'appendAttachments':
        return attach(event.taskID, paths, event.dropID ?? event.operationID);
      case 'openTask': {
        if (!state.state.tasks[event.taskID]) return { ok: false, message: '任务不存在，可能已被删除。' };
        const added = paths.length ? await attach(event.taskID, paths, event.operationID) : { ok: true };
        return added.ok ? openedEditor(event.taskID, added) : added;
      }
      case 'createTask': {
        if (paths.length === 0) {
          // Nothing dropped: the button means a new capture. It starts once
          // the island has its answer.
          setImmediate(startCapture);
          say('island: new task: capturing');
          return { ok: true };
        }
        const image = paths.find((p) => IMAGE.test(p));
        if (!image) return { ok: false, message: '请拖入一张需求截图' };
        const made = await native.call('import', { path: image, showEditor: paths.length === 1 });
        if (made.error) return { ok: false, message: made.error };
        say(`island: new task ${made.result} from ${image}`);
        const rest = paths.filter((p) => p !== image);
        if (rest.length === 0) return { ok: true };
        const added = await attach(made.result, rest, event.operationID);
        if (!added.ok) return { ok: false, message: `需求已建立，但${added.message}`, items: added.items };
        return openedEditor(made.result, added);
      }
      case 'setWorkFile':
      case 'refreshWorkFile':
        return workFileAnswer(event, event.workFile);
      case 'clearWorkFile':
        return workFileAnswer(event, null);
      case 'showMain':
        // Nothing is shown: the island tells the person so.
        say('island: show the main window (the example host has none; type "tasks")');
        return { ok: false, message: '示例主体没有主窗口，请在提示符下输入 tasks 查看任务。' };
      default:
        return { ok: false, message: '示例主体不支持此操作' };
    }
  }

  return { requestAnswers, islandAnswer, attach };
}
