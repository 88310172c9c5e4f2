// The component's host methods through the built process: a catalog push with
// its content digest, attachments imported from real files, and the methods
// that read and change the store, as the host application calls them.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { existsSync, readFileSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { HostProcess, pngBytes, tempDir } from '../../../tests/lib/hostProcess.mjs';
import { catalogDigest } from '../../../examples/host/hostState.mjs';

// Refusals of the store reach the host with the store's record prefix.
const refused = (text) => `任务记录无法安全读取，原文件已保留：${text}`;
const UUID = /^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$/;

function push(domainID, version, body, hash = catalogDigest(body)) {
  return { ...body, sync: { domainID, version, hash } };
}

const catalog = {
  projects: [{ id: 'HP1', name: '春季活动' }, { id: 'HP2', name: '品牌/日常' }],
  materials: [
    { id: 'HM1', name: '活动海报', projectID: 'HP1' },
    { id: 'HM2', name: '主图', projectID: 'HP2', lastActivityAt: 1700000000000 },
  ],
};

async function importImage(host, dir, name = '需求.png') {
  const image = path.join(dir, name);
  writeFileSync(image, pngBytes(6, 4));
  const answer = await host.call('import', { path: image, showEditor: false });
  assert.equal(typeof answer.result, 'string', JSON.stringify(answer));
  return answer.result;
}

test('a catalog push is taken once its digest matches, and refused otherwise', async () => {
  const host = await HostProcess.start();
  try {
    const accepted = await host.call('syncCatalog', push('D1', 2, catalog));
    const snapshot = accepted.result;
    assert.ok(snapshot, JSON.stringify(accepted));
    assert.deepEqual(snapshot.catalogAck, { domainID: 'D1', version: 2, hash: catalogDigest(catalog) });
    assert.equal(snapshot.taskFieldContract, 1, 'answered with a full snapshot');
    assert.deepEqual(snapshot.projects.map((p) => [p.hostID, p.name]).sort(),
      [['HP1', '春季活动'], ['HP2', '品牌/日常']]);
    assert.deepEqual(snapshot.materials.map((m) => [m.hostID, m.name]).sort(), [['HM1', '活动海报'], ['HM2', '主图']]);

    const again = await host.call('syncCatalog', push('D1', 2, catalog));
    assert.equal(again.result.revision, snapshot.revision, 'the same push again changes nothing');

    const renamed = { ...catalog, projects: [{ id: 'HP1', name: '春季活动' }] };
    const rows = [
      ['digest in upper case', push('D1', 3, catalog, catalogDigest(catalog).toUpperCase()), refused('目录协议或内容摘要无效')],
      ['digest of other content', push('D1', 3, catalog, catalogDigest(renamed)), refused('目录协议或内容摘要无效')],
      ['empty domain', push('', 3, catalog), refused('目录协议或内容摘要无效')],
      ['version 0', push('D1', 0, catalog), refused('目录协议或内容摘要无效')],
      ['another domain', push('D2', 3, catalog), refused('目录所属主体库不同，请核对备份')],
      ['an older version', push('D1', 1, catalog), refused('拒绝旧目录操作')],
      ['same version, other content', push('D1', 2, renamed), refused('同版本目录内容冲突')],
    ];
    for (const [name, params, error] of rows) {
      const answer = await host.call('syncCatalog', params);
      assert.deepEqual(Object.keys(answer).sort(), ['error', 'id'], name);
      assert.equal(answer.error, error, name);
    }
    // Params that are no catalog input fail with the decoder's text.
    for (const params of [{ projects: [] }, { ...push('D1', 3, catalog), materials: [{ id: 'x', name: 'y', projectID: 'HP1', lastActivityAt: 1.5 }] }]) {
      const answer = await host.call('syncCatalog', params);
      assert.equal(typeof answer.error, 'string');
      assert.equal(answer.errorCode, undefined);
    }
    const after = (await host.call('snapshot')).result;
    assert.equal(after.revision, snapshot.revision, 'no refused push changed the store');
    assert.deepEqual(after.catalogAck, snapshot.catalogAck);

    // A newer version with the project gone hides it.
    const newer = await host.call('syncCatalog', push('D1', 3, renamed));
    const hidden = newer.result.projects.find((p) => p.hostID === 'HP2');
    assert.equal(hidden.available, false);
  } finally {
    await host.endInput();
  }
});

test('attachments come from real files, once per operation', async () => {
  const files = tempDir('corvane-files-');
  const host = await HostProcess.start();
  try {
    const id = await importImage(host, files);
    const brief = path.join(files, '需求说明.txt');
    writeFileSync(brief, '尺寸 1080×1920');
    const missing = path.join(files, '不存在.psd');

    const first = await host.call('addAttachments', { captureID: id, paths: [brief, missing], operationID: 'OP-1' });
    const result = first.result;
    assert.ok(result, JSON.stringify(first));
    assert.deepEqual(Object.keys(result).sort(),
      ['anchorCaptureID', 'errors', 'failedPaths', 'importedAttachmentIDs', 'operationID']);
    assert.equal(result.operationID, 'OP-1');
    assert.equal(result.anchorCaptureID, id);
    assert.equal(result.importedAttachmentIDs.length, 1);
    assert.deepEqual(result.failedPaths, [missing]);
    assert.equal(result.errors.length, 1);
    assert.ok(result.errors[0].startsWith('不存在.psd：'), result.errors[0]);
    // The system's reason comes after a sentence of ours, never alone.
    const reason = result.errors[0].slice('不存在.psd：'.length);
    assert.ok(reason.startsWith('找不到文件或文件夹，可能已被移动或删除：'), reason);

    // The stored copy is a copy: the host's file stays, the bytes are equal.
    const [attachmentID] = result.importedAttachmentIDs;
    const stored = await host.call('resolveAttachment', { captureID: id, attachmentID });
    assert.equal(typeof stored.result, 'string', JSON.stringify(stored));
    assert.ok(stored.result.startsWith(host.dataDir), stored.result);
    assert.equal(readFileSync(stored.result, 'utf8'), '尺寸 1080×1920');
    assert.ok(existsSync(brief));
    const snapshot = (await host.call('snapshot')).result;
    const capture = snapshot.captures.find((c) => c.id === id);
    assert.ok(capture.attachments.some((a) => a.id === attachmentID && a.name === '需求说明.txt'));

    // The same operation again is answered from its receipt; other files
    // under its id are refused.
    const repeated = await host.call('addAttachments', { captureID: id, paths: [brief, missing], operationID: 'OP-1' });
    assert.deepEqual(repeated.result, result);
    const reused = await host.call('addAttachments', { captureID: id, paths: [brief], operationID: 'OP-1' });
    assert.equal(reused.error, refused('附件操作编号已用于不同文件，请重新投递'));

    const generated = await host.call('addAttachments', { captureID: id, paths: [brief] });
    assert.match(generated.result.operationID, UUID);

    const rows = [
      [{ captureID: id, paths: [brief], originals: [] }, null],
      [{ captureID: id, paths: [brief], originals: { [brief]: { path: brief } } }, null],
      [{ captureID: 'NOPE', paths: [brief] }, '截图记录不存在或已撤销。'],
    ];
    for (const [params, error] of rows) {
      const answer = await host.call('addAttachments', params);
      assert.equal(typeof answer.error, 'string', JSON.stringify(params));
      if (error) assert.equal(answer.error, error);
      assert.equal(answer.errorCode, undefined);
    }
    // Nothing was left busy by the refusals.
    assert.equal((await host.call('editor', { captureID: id })).result, true);
    assert.deepEqual((await host.call('resolveAttachment', { captureID: id, attachmentID: 'NOPE' })).error,
      '截图记录不存在或已撤销。');
  } finally {
    await host.endInput();
  }
});

test('reading methods answer with their objects', async () => {
  const files = tempDir('corvane-files-');
  const host = await HostProcess.start();
  try {
    const id = await importImage(host, files);
    const found = (await host.call('searchOCR', { query: '海报' })).result;
    assert.deepEqual(Object.keys(found).sort(), ['captureIDs', 'revision', 'storeID']);
    assert.equal(found.storeID, host.ready.data.storeID);
    assert.equal((await host.call('searchOCR', { query: '字'.repeat(4097) })).error, refused('搜索关键词过长'));

    // Receipts are looked up for the members the host said its task has.
    const receipt = await host.call('hostAssignmentReceipt',
      { operationID: 'NONE', fingerprint: 'f', hostTaskID: 'H', captureIDs: [id] });
    assert.equal(receipt.error, refused('需求成员已变化，请重新打开'));
    const noMembers = await host.call('hostAssignmentReceipt',
      { operationID: 'NONE', fingerprint: 'f', hostTaskID: 'H', captureIDs: [] });
    assert.equal(noMembers.error, '截图记录不存在或已撤销。');
    const context = { taskIDs: { [id]: 'H1' }, titles: { [id]: '海报' }, statuses: { [id]: '收件箱' },
      hostRevision: 3, mutationSession: 'S' };
    assert.equal((await host.call('editorHostContext', context)).result, true);
    const none = await host.call('hostAssignmentReceipt',
      { operationID: 'NONE', fingerprint: 'f', hostTaskID: 'H1', captureIDs: [id] });
    assert.deepEqual(none.result, { found: false });
    assert.equal((await host.call('closeEditor')).result, true);

    assert.equal(typeof (await host.call('getNativeCatalog')).result, 'object');
    const version = await host.call('editHostVersion', { captureID: id, action: 'bogus' });
    assert.equal(version.error, refused('不支持的版本操作'));
  } finally {
    await host.endInput();
  }
});

test('end of input while files are being added: the import finishes, then the process closes', async () => {
  const files = tempDir('corvane-files-');
  const dataDir = tempDir();
  const host = await HostProcess.start(dataDir);
  const id = await importImage(host, files);
  const big = path.join(files, '素材.bin');
  writeFileSync(big, Buffer.alloc(16 * 1024 * 1024, 7));
  // The request and the end of input arrive together.
  host.child.stdin.end(JSON.stringify({ id: 'late', method: 'addAttachments',
    params: { captureID: id, paths: [big], operationID: 'OP-LATE' } }) + '\n');
  const answer = await host.answerTo('late');
  assert.equal(answer.result.importedAttachmentIDs.length, 1, JSON.stringify(answer));
  assert.deepEqual(await host.exited, { code: 0, signal: null });

  // The attachment was stored durably before the process went.
  const again = await HostProcess.start(dataDir);
  try {
    const capture = again.ready.data.captures.find((c) => c.id === id);
    assert.ok(capture.attachments.some((a) => a.id === answer.result.importedAttachmentIDs[0]));
  } finally {
    await again.endInput();
  }
});
