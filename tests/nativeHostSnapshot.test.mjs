// The host snapshot as the host receives it over the pipes: attachment
// versions made through the host's own methods, and the start-up warning of
// a process whose resources are missing.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { writeFileSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { HostProcess, baseEnv, pngBytes, tempDir } from './lib/hostProcess.mjs';

const repository = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..');

function result(answer) {
  assert.equal(answer.error, undefined, JSON.stringify(answer));
  return answer.result;
}

test('a file added to a version and marked final shows in the snapshot', async () => {
  const host = await HostProcess.start();
  try {
    const files = tempDir('corvane-files-');
    const shot = path.join(files, 'shot.png');
    writeFileSync(shot, pngBytes(8, 6));
    const brief = path.join(files, 'brief.txt');
    writeFileSync(brief, '尺寸 1080×1920\n');

    const captureID = result(await host.call('import', { path: shot, showEditor: false }));
    const { versionID } = result(await host.call('editHostVersion', { captureID, action: 'create' }));
    assert.equal(typeof versionID, 'string');
    const added = result(await host.call('addAttachments', { captureID, paths: [brief], targetVersionID: versionID }));
    assert.deepEqual(added.errors, []);
    assert.equal(added.importedAttachmentIDs.length, 1);
    const [attachmentID] = added.importedAttachmentIDs;
    result(await host.call('editHostVersion', {
      captureID, action: 'final', ownerCaptureID: captureID, attachmentID, value: true,
    }));

    const snapshot = result(await host.call('snapshot'));
    const capture = snapshot.captures.find((c) => c.id === captureID);
    assert.ok(capture, JSON.stringify(snapshot.captures));
    const version = capture.attachmentBatches.find((b) => b.id === versionID);
    assert.ok(version, JSON.stringify(capture.attachmentBatches));
    assert.equal(version.anchorCaptureID, captureID);
    assert.ok(version.captureIDs.includes(captureID));
    assert.deepEqual(version.attachments.map((a) => [a.id, a.batchID, a.isFinal]), [[attachmentID, versionID, true]]);

    const file = capture.attachments.find((a) => a.id === attachmentID);
    assert.equal(file.name, 'brief.txt');
    assert.equal(file.batchID, versionID);
    assert.equal(file.isFinal, true);
    assert.equal(file.ownerCaptureID, captureID);
    const screenshot = capture.attachments.find((a) => a.id === capture.originalAttachmentID);
    assert.equal(screenshot.isCapture, true);
    assert.equal(screenshot.isFinal, false);

    // Clearing the mark reaches the host too.
    result(await host.call('editHostVersion', {
      captureID, action: 'final', ownerCaptureID: captureID, attachmentID, value: false,
    }));
    const cleared = result(await host.call('snapshot')).captures.find((c) => c.id === captureID);
    assert.equal(cleared.attachments.find((a) => a.id === attachmentID).isFinal, false);
    assert.equal(cleared.attachments.find((a) => a.id === attachmentID).batchID, versionID);
  } finally {
    assert.deepEqual(await host.endInput(), { code: 0, signal: null });
  }
});

test('missing resources are named in the snapshot warnings', async () => {
  const missing = path.join(tempDir('corvane-resources-'), 'gone');
  const env = baseEnv({
    CORVANE_RESOURCES: missing,
    // The store still needs its rule scripts; they are named directly.
    CORVANE_ASSIGNMENT_RULES: path.join(repository, 'resources', 'Rules', 'assignment.js'),
  });
  const host = await HostProcess.start(tempDir(), { env });
  try {
    assert.equal(host.ready.event, 'ready');
    const expected = `截图组件的资源文件缺失，页面、规则脚本和文字识别无法使用，请重新安装：could not load resource bundle: from ${missing}`;
    assert.deepEqual(host.ready.data.warnings, [expected]);
    assert.equal(host.ready.data.ocrReady, false);
    const snapshot = result(await host.call('snapshot'));
    assert.deepEqual(snapshot.warnings, [expected]);
  } finally {
    assert.deepEqual(await host.endInput(), { code: 0, signal: null });
  }
});
