// The catalog, assignment, attachment and version methods of the built
// process, served by its real component and store, as the host calls them.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { randomUUID } from 'node:crypto';
import { cpSync, existsSync } from 'node:fs';
import path from 'node:path';
import { HostProcess, baseEnv, startWithTask, tempDir } from '../../../tests/lib/hostProcess.mjs';

const invalid = (text) => `任务记录无法安全读取，原文件已保留：${text}`;
const missingCapture = '截图记录不存在或已撤销。';

test('catalog methods read and edit the native catalog', async () => {
  const host = await HostProcess.start();
  try {
    const catalog = (await host.call('getNativeCatalog')).result;
    assert.ok(catalog.catalog && typeof catalog.revision === 'number', JSON.stringify(catalog));

    const refused = await host.call('configureNativeCatalog',
      { kind: 'deleteProject', values: { id: 'P' }, operationID: 'op-0' });
    assert.deepEqual(Object.keys(refused).sort(), ['error', 'id']);
    assert.equal(refused.error, invalid('不支持的目录操作'));

    const operationID = randomUUID();
    const made = (await host.call('configureNativeCatalog',
      { kind: 'project', values: { name: '春季活动' }, operationID })).result;
    assert.equal(made.operationID, operationID);
    assert.ok(made.catalog.projects.some((p) => p.id === made.id), 'the new project is listed');
    await host.nextEvent('changed');

    // A push that is not a host catalog is refused by its decoder.
    assert.equal(typeof (await host.call('syncCatalog', { projects: 'none' })).error, 'string');

    const search = (await host.call('searchOCR', { query: '海报' })).result;
    assert.deepEqual(Object.keys(search).sort(), ['captureIDs', 'revision', 'storeID']);
  } finally {
    await host.endInput();
  }
});

test('assignment methods check the host grouping before the store', async () => {
  const { host, captureID } = await startWithTask();
  try {
    const receipt = await host.call('hostAssignmentReceipt',
      { operationID: 'op', fingerprint: 'f', hostTaskID: 'H', captureIDs: [captureID] });
    assert.equal(receipt.error, invalid('需求成员已变化，请重新打开'));
    const rows = [
      [{ operationID: 'x'.repeat(257), fingerprint: 'f', hostTaskID: 'H', captureIDs: [captureID] }],
      [{ operationID: 'op', hostTaskID: 'H', captureIDs: [captureID] }],
      [{ operationID: 'op', fingerprint: 'f', hostTaskID: 'H', captureIDs: [] }],
    ];
    for (const [params] of rows) {
      assert.equal((await host.call('hostAssignmentReceipt', params)).error, missingCapture, JSON.stringify(params));
    }
    const assign = await host.call('assignHostTask',
      { captureID, hostTaskID: 'H', captureIDs: [captureID], expectedRevision: '3', taskGroupID: 'g' });
    assert.equal(assign.error, missingCapture);
    const ungrouped = await host.call('assignHostTask',
      { captureID, hostTaskID: 'H', captureIDs: [captureID], expectedRevision: 3, taskGroupID: 'g' });
    assert.equal(ungrouped.error, invalid('需求成员已变化，请重新打开'));
  } finally {
    await host.endInput();
  }
});

test('attachments are added, resolved, versioned and moved to the Trash', async () => {
  const { host, home, note, captureID } = await startWithTask();
  try {
    const added = (await host.call('addAttachments', { captureID, paths: [note, '/nonexistent/x.txt'] })).result;
    assert.equal(added.importedAttachmentIDs.length, 1);
    assert.equal(added.errors.length, 1);
    assert.deepEqual(added.failedPaths, ['/nonexistent/x.txt']);
    assert.equal(added.anchorCaptureID, captureID);
    const attachmentID = added.importedAttachmentIDs[0];
    // The same operation again answers from its receipt.
    const again = (await host.call('addAttachments',
      { captureID, paths: [note, '/nonexistent/x.txt'], operationID: added.operationID })).result;
    assert.deepEqual(again.importedAttachmentIDs, added.importedAttachmentIDs);

    const stored = (await host.call('resolveAttachment', { captureID, attachmentID })).result;
    assert.ok(stored.startsWith(path.join(host.dataDir, 'Tasks', captureID, 'attachments')), stored);
    assert.ok(existsSync(stored));
    assert.equal((await host.call('resolveAttachment', { captureID, attachmentID: 'nope' })).error, missingCapture);

    const opened = await host.call('openTimelineAttachment',
      { captureID, ownerCaptureID: captureID, attachmentID: 'nope' });
    assert.equal(opened.errorCode, 'ATTACHMENT_NOT_IN_TASK');

    const version = (await host.call('editHostVersion', { captureID, action: 'create' })).result;
    assert.equal(typeof version.versionID, 'string');
    const intent = (await host.call('editHostVersion',
      { captureID, action: 'inspectRename', versionID: version.versionID })).result;
    assert.equal(intent.name, intent.expectedName);
    const rename = (await host.call('editHostVersion', {
      captureID, action: 'rename', versionID: version.versionID, name: intent.name,
      expectedName: intent.expectedName, expectedRevision: intent.expectedRevision,
    })).result;
    assert.deepEqual(rename, { versionID: version.versionID, changed: false, currentNameMatches: true });
    assert.equal((await host.call('editHostVersion', { captureID, action: 'explode' })).error,
      invalid('不支持的版本操作'));
    assert.equal((await host.call('editHostVersion', { captureID: 'NOPE', action: 'explode' })).error,
      missingCapture);
    assert.equal((await host.call('editHostVersion',
      { captureID, action: 'inspectRename', versionID: 'v'.repeat(257) })).error, invalid('版本操作参数无效'));

    const file = { captureID, ownerCaptureID: captureID, attachmentID };
    const inspected = (await host.call('editHostVersion', { ...file, action: 'inspectTrash' })).result;
    assert.equal(inspected.path, stored);
    assert.equal(inspected.external, false, 'no outside original was named');
    assert.equal((await host.call('editHostVersion',
      { ...file, action: 'trash', expectedIdentity: '0'.repeat(64) })).error, invalid('附件文件已变化，请重新核对'));
    assert.ok(existsSync(stored), 'a stale identity moves nothing');
    assert.deepEqual((await host.call('editHostVersion',
      { ...file, action: 'trash', expectedIdentity: inspected.identity })).result, {});
    assert.equal(existsSync(stored), false);
    assert.ok(existsSync(note), 'the host\'s own file stays');
    assert.ok(existsSync(path.join(home, 'data', 'Trash', 'files', path.basename(stored))), 'in the Trash');
    assert.equal((await host.call('resolveAttachment', { captureID, attachmentID })).error, missingCapture);
  } finally {
    await host.endInput();
  }
});

test('the rule scripts are read beside the file CORVANE_ASSIGNMENT_RULES names', async () => {
  const copied = tempDir('corvane-rules-');
  cpSync(path.join(process.env.CORVANE_RESOURCES, 'Rules'), copied, { recursive: true });
  const empty = tempDir('corvane-no-rules-');
  const rows = [
    { name: 'a copy of the scripts', folder: copied, error: undefined },
    { name: 'a folder without them', folder: empty,
      error: `assignment rules: cannot read ${path.join(empty, 'request-policy-data.js')}` },
  ];
  for (const row of rows) {
    const env = baseEnv({ CORVANE_ASSIGNMENT_RULES: path.join(row.folder, 'assignment.js') });
    const host = await HostProcess.start(tempDir(), { env });
    try {
      const configure = (name) => host.call('configureNativeCatalog',
        { kind: 'project', values: { name }, operationID: randomUUID() });
      assert.equal(typeof (await configure('春季活动')).result, 'object', row.name);
      // The second name is compared with the first through the scripts.
      const second = await configure('夏季活动');
      assert.equal(second.error, row.error, row.name);
      assert.equal(second.result === undefined, row.error !== undefined, row.name);
    } finally {
      await host.endInput();
    }
  }
});
