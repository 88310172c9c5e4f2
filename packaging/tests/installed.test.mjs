// The installed deliverables driven as a host application drives them, with
// nothing of the source or build tree reachable (install-drive.sh runs this
// in a mount namespace with both hidden):
//   CORVANE_NATIVE_HOST   the installed bin/CorvaneNativeHost
//   CORVANE_REQUEST_IMAGE a rendered chat screenshot of a design request
//   QUAYLET_PACKAGE       the installed addon's package folder
//   CORVANE_PACKAGE_VERSION  the packages' version (from the .deb files only)
// The addon's test runs inside run-with-keyring.sh (QUAYLET_IN_KEYRING_SESSION).
import assert from 'node:assert/strict';
import { existsSync, readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import path from 'node:path';
import { test } from 'node:test';

const inKeyring = process.env.QUAYLET_IN_KEYRING_SESSION === '1';

test('the installed process: ready, a recognised import, a page, the island', { skip: inKeyring }, async () => {
  const { HostProcess, tempDir } = await import('../../tests/lib/hostProcess.mjs');
  const image = process.env.CORVANE_REQUEST_IMAGE;
  assert.ok(image && existsSync(image), 'CORVANE_REQUEST_IMAGE must name the rendered request');
  const work = tempDir('corvane-installed-');
  const host = await HostProcess.start(path.join(work, 'Data'));
  try {
    assert.equal(host.ready.event, 'ready');
    assert.equal(host.ready.data.ocrReady, true, `the OCR engine is found; stderr: ${host.stderr}`);
    // One version for the product: the ready line's, the addon's package
    // file's and the packages'.
    const addonVersion = JSON.parse(readFileSync(path.join(process.env.QUAYLET_PACKAGE, 'package.json'))).version;
    assert.equal(host.ready.data.componentVersion, addonVersion);
    if (process.env.CORVANE_PACKAGE_VERSION) {
      assert.equal(host.ready.data.componentVersion, process.env.CORVANE_PACKAGE_VERSION);
    }

    const imported = await host.call('import', { path: image, showEditor: false });
    assert.equal(typeof imported.result, 'string', JSON.stringify(imported));
    const id = imported.result;
    const isSettled = (c) => c.id === id && c.ocrStatus !== 'pending';
    const changed = await host.nextEvent('changed', (e) => e.data.captures.some(isSettled));
    const capture = changed.data.captures.find(isSettled);
    // Read, and held for review only because no catalog names its project.
    assert.ok(['completed', 'needs_review'].includes(capture.ocrStatus),
      `${JSON.stringify(capture)}; stderr: ${host.stderr}`);
    assert.equal(capture.requester, '张三');
    assert.equal(capture.size, '1080×1920');

    // The editor's page answers the close only after it saved: a round trip
    // through the installed page and its bridge.
    assert.equal((await host.call('editor', { captureID: id })).result, true);
    assert.equal((await host.nextEvent('editor-visibility', (e) => e.visible)).captureID, id);
    assert.equal((await host.call('closeEditor')).result, true);
    assert.equal((await host.nextEvent('editor-visibility', (e) => !e.visible)).captureID, id);

    const island = await host.call('islandSnapshot', {
      taskMutationContract: 1, mutationSession: 'S1', revision: 1, configuration: { enabled: true },
      tasks: [{ id, title: '活动海报', status: 'inbox' }],
    });
    assert.equal(island.result, true, JSON.stringify(island));
    const state = (await host.call('islandState')).result;
    assert.equal(state.enabled, true);
    assert.deepEqual(state.taskIDs, [id]);
    assert.equal((await host.call('islandExpand')).result, true);
  } finally {
    const { code } = await host.endInput();
    assert.equal(code, 0, `exit status; stderr: ${host.stderr}`);
  }
});

test('the installed addon round-trips a value through the keyring', { skip: !inKeyring }, () => {
  const folder = process.env.QUAYLET_PACKAGE;
  assert.ok(folder, 'QUAYLET_PACKAGE must name the installed addon');
  const quaylet = createRequire(import.meta.url)(folder);
  assert.equal(quaylet.prepareSafeStorageName(false), true);
  const plaintext = Buffer.from('{"token":"安全存储"}');
  const stored = quaylet.encryptCanonicalStorage(plaintext);
  assert.equal(stored.subarray(0, 3).toString(), 'v10');
  const [candidate] = quaylet.readStorageCandidates(stored);
  assert.equal(candidate.identity, 'canonical');
  assert.deepEqual(candidate.bytes, plaintext);
});
