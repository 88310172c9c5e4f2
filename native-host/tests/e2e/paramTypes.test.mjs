// Parameters of the wrong type through the built process: refused with their
// key before anything changes, where they used to be read as absent and
// answered as success; the refusals that already had their own texts keep them,
// and the values that are read loosely on purpose still are.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { writeFileSync } from 'node:fs';
import path from 'node:path';
import { pngBytes, startWithTask } from '../../../tests/lib/hostProcess.mjs';

const wrongType = (key) => `参数类型无效：${key}`;
const invalid = (text) => `任务记录无法安全读取，原文件已保留：${text}`;
const missingCapture = '截图记录不存在或已撤销。';

// The attachment object of the snapshot with this id, wherever it is listed.
function findAttachment(value, id) {
  if (Array.isArray(value)) {
    for (const item of value) {
      const found = findAttachment(item, id);
      if (found) return found;
    }
  } else if (value && typeof value === 'object') {
    if (value.id === id && 'isFinal' in value) return value;
    for (const item of Object.values(value)) {
      const found = findAttachment(item, id);
      if (found) return found;
    }
  }
  return undefined;
}

async function refusedWith(host, method, params, error) {
  const before = (await host.call('snapshot')).result.revision;
  const answer = await host.call(method, params);
  assert.deepEqual(answer, { id: answer.id, error }, `${method} ${JSON.stringify(params)}`);
  assert.equal((await host.call('snapshot')).result.revision, before, `${method}: nothing changed`);
}

test('a wrong type for any checked parameter of any method is refused with its key', async () => {
  const { host, captureID } = await startWithTask('说明.txt');
  try {
    // Context that lets "assignHostTask" reach its optional choices.
    assert.equal((await host.call('editorHostContext', { taskIDs: { [captureID]: 'H' } })).result, true);
    const assign = { captureID, hostTaskID: 'H', captureIDs: [captureID], expectedRevision: 1, taskGroupID: 'g' };
    const material = { expectedRevision: 1, captureID, hostTaskID: 'H', taskGroupID: 'g' };
    const catalog = { values: { name: '新项目' }, kind: 'createProject', operationID: 'op-1' };
    const rows = [
      ['configureNativeCatalog', { ...catalog, expectedRevision: '3' }, 'expectedRevision'],
      ['configureNativeCatalog', { ...catalog, expectedRevision: 1.5 }, 'expectedRevision'],
      ['createHostMaterial', { ...material, captureIDs: captureID }, 'captureIDs'],
      ['createHostMaterial', { ...material, captureIDs: [1] }, 'captureIDs'],
      ['addAttachments', { captureID, paths: '/tmp/x.txt' }, 'paths'],
      ['addAttachments', { captureID, paths: [['/tmp/x.txt']] }, 'paths'],
      ['addAttachments', { captureID, paths: [], operationID: 5 }, 'operationID'],
      ['addAttachments', { captureID, paths: [], automaticScreenshot: 'false' }, 'automaticScreenshot'],
      ['addAttachments', { captureID, paths: [], targetVersionID: { id: 'V' } }, 'targetVersionID'],
      ['assignHostTask', { ...assign, materialID: 5 }, 'materialID'],
      ['assignHostTask', { ...assign, createName: ['海报'] }, 'createName'],
      ['assignHostTask', { ...assign, projectID: {} }, 'projectID'],
      ['assignHostTask', { ...assign, creationRequesterID: false }, 'creationRequesterID'],
      ['assignHostTask', { ...assign, fingerprint: 7 }, 'fingerprint'],
    ];
    for (const [method, params, key] of rows) {
      await refusedWith(host, method, params, wrongType(key));
    }
  } finally {
    await host.endInput();
  }
});

test('the reported cases: a final mark, one path as text and a version given as an object', async () => {
  const { host, note, captureID } = await startWithTask('说明.txt');
  try {
    // "paths" as one string used to import nothing and answer success.
    await refusedWith(host, 'addAttachments', { captureID, paths: note }, wrongType('paths'));
    const version = (await host.call('editHostVersion', { captureID, action: 'create' })).result.versionID;
    assert.equal(typeof version, 'string');
    // An object version used to be ignored: the file went into the default one.
    await refusedWith(host, 'addAttachments', { captureID, paths: [note], targetVersionID: { id: version } },
      wrongType('targetVersionID'));

    // The right types still work, and land where they say.
    const added = (await host.call('addAttachments', { captureID, paths: [note], targetVersionID: version })).result;
    assert.equal(added.importedAttachmentIDs.length, 1, JSON.stringify(added));
    const attachmentID = added.importedAttachmentIDs[0];
    const stored = () => host.call('snapshot').then((a) => findAttachment(a.result, attachmentID));
    assert.equal((await stored()).batchID, version);

    const file = { captureID, ownerCaptureID: captureID, attachmentID, action: 'final' };
    assert.deepEqual((await host.call('editHostVersion', { ...file, value: true })).result, {});
    assert.equal((await stored()).isFinal, true);
    // "true" as text used to clear the mark.
    for (const value of ['true', 1, {}]) {
      await refusedWith(host, 'editHostVersion', { ...file, value }, wrongType('value'));
      assert.equal((await stored()).isFinal, true, `the mark stays after ${JSON.stringify(value)}`);
    }
    assert.deepEqual((await host.call('editHostVersion', { ...file, value: false })).result, {});
    assert.equal((await stored()).isFinal, false);
    // Absent and null still mean false, as they always did.
    assert.deepEqual((await host.call('editHostVersion', { ...file, value: true })).result, {});
    assert.deepEqual((await host.call('editHostVersion', { ...file, value: null })).result, {});
    assert.equal((await stored()).isFinal, false);
    // Other actions do not read "value".
    const inspected = await host.call('editHostVersion',
      { captureID, ownerCaptureID: captureID, attachmentID, action: 'inspectTrash', value: 'x' });
    assert.equal(typeof inspected.result?.identity, 'string', JSON.stringify(inspected));

    // The other optional keys with their types are accepted.
    const more = (await host.call('addAttachments',
      { captureID, paths: [note], operationID: 'op-typed', automaticScreenshot: false, targetVersionID: null })).result;
    assert.equal(more.operationID, 'op-typed');
  } finally {
    await host.endInput();
  }
});

test('refusals that had their own texts keep them, and loose readings stay loose', async () => {
  const { host, note, captureID } = await startWithTask('说明.txt');
  try {
    const rows = [
      // An earlier parameter's own refusal comes first, as before.
      ['configureNativeCatalog', { values: { a: 1 }, expectedRevision: '3' }, '目录参数无效。'],
      ['createHostMaterial', { captureIDs: 'x' }, '新建交付项缺少原始归属基线'],
      ['addAttachments', { captureID: 7, paths: 'x' }, '缺少参数：captureID'],
      ['addAttachments', { captureID, originals: [], operationID: 5 }, '附件原文件身份无效：应为对象'],
      ['hostWorkFile', { reference: 'x' }, '缺少参数：action'],
      ['editor', { captureID: 7 }, '缺少参数：captureID'],
      ['editHostVersion', { captureID: 5, action: 'final', value: 'true' }, missingCapture],
      ['editHostVersion', { captureID, action: 'final', attachmentID: 'A', value: 'true' },
        invalid('版本操作参数无效')],
      ['assignHostTask', { captureID, hostTaskID: 'H', captureIDs: [captureID], expectedRevision: '3',
        taskGroupID: 'g', materialID: 5 }, missingCapture],
      ['hostAssignmentReceipt', { operationID: 5 }, missingCapture],
    ];
    for (const [method, params, error] of rows) {
      const answer = await host.call(method, params);
      assert.deepEqual(answer, { id: answer.id, error }, `${method} ${JSON.stringify(params)}`);
    }

    // Read loosely on purpose: the editor switch, the host's context, the
    // host's answers to our requests and the diagnostic switches.
    const image = path.join(path.dirname(note), 'second.png');
    writeFileSync(image, pngBytes(5, 5));
    const imported = await host.call('import', { path: image, showEditor: 'no', diagnosticTiming: 'yes' });
    assert.equal(typeof imported.result, 'string', JSON.stringify(imported));
    assert.equal((await host.call('editorHostContext', { titles: 5, taskIDs: [] })).result, true);
    assert.equal((await host.call('editorNoteResult', { operationID: 'X', ok: 'true', error: 5 })).result, true);
  } finally {
    await host.endInput();
  }
});
