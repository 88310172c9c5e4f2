// A session bus where no Secret Service runs or can be started: the module
// reports the keyring unavailable and never falls back to anything else.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { loadModule, messages, record, storageError } from './helpers.mjs';

const quaylet = loadModule();

test('preparation answers unavailable, plain and interactive', async (t) => {
  const cases = [
    ['existing only', [true]],
    ['may create', [false]],
    ['interactive', [false, true]],
  ];
  for (const [name, args] of cases) {
    await t.test(name, () => {
      assert.deepEqual(quaylet.prepareSafeStorageState(...args), { ok: false, reason: 'keychain-unavailable' });
      assert.equal(quaylet.prepareSafeStorageName(...args), false);
    });
  }
});

test('storage fails with the keychain message', () => {
  assert.equal(quaylet.canonicalStorageAvailable(), false);
  assert.throws(() => quaylet.encryptCanonicalStorage(Buffer.from('hello')), storageError(messages.keychain));
  const stored = record('86ed1790f83593f6df622f765bfc9a2c');
  assert.throws(() => quaylet.readStorageCandidates(stored, true), storageError(messages.keychain));
});
