// A locked keyring (locked for real on the daemon) and a dismissed unlock
// prompt: run-with-keyring.sh leaves no display, so the daemon's prompt
// cannot be shown and comes back dismissed.
import assert from 'node:assert/strict';
import { afterEach, test } from 'node:test';

import { keyring, loadModule, messages, record, rows, storageError } from './helpers.mjs';

const quaylet = loadModule();
const hello = record('86ed1790f83593f6df622f765bfc9a2c'); // "hello" under fixture-password

afterEach(() => keyring.unlock());

function lockedWith(...items) {
  keyring.clearAll();
  for (const [row, password] of items) keyring.store(row, password);
  keyring.lock();
}

test('a locked canonical item is never unlocked without a prompt', () => {
  lockedWith([rows.canonical, 'fixture-password']);
  for (const existingOnly of [true, false]) {
    assert.deepEqual(quaylet.prepareSafeStorageState(existingOnly), { ok: false, reason: 'keychain-locked' });
  }
  assert.equal(quaylet.canonicalStorageAvailable(), false);
  assert.throws(() => quaylet.encryptCanonicalStorage(Buffer.from('hello')), storageError(messages.keychain));
  assert.throws(() => quaylet.readStorageCandidates(hello), storageError(messages.keychain));
  assert.throws(() => quaylet.readStorageCandidates(hello, true), storageError(messages.keychain));
});

test('a locked keyring with no item cannot take a new one', () => {
  lockedWith();
  assert.deepEqual(quaylet.prepareSafeStorageState(false), { ok: false, reason: 'keychain-locked' });
  keyring.unlock();
  assert.equal(keyring.count(rows.canonical), 0);
});

test('a locked legacy item is not migrated', () => {
  lockedWith([rows.legacy, 'legacy-password']);
  assert.deepEqual(quaylet.prepareSafeStorageState(true), { ok: false, reason: 'keychain-locked' });
  keyring.unlock();
  assert.equal(keyring.count(rows.canonical), 0);
});

test('a dismissed unlock prompt reports access refused', async (t) => {
  const cases = [
    ['item present', [[rows.canonical, 'fixture-password']]],
    ['no item', []],
  ];
  for (const [name, items] of cases) {
    await t.test(name, () => {
      lockedWith(...items);
      assert.deepEqual(quaylet.prepareSafeStorageState(false, true), { ok: false, reason: 'keychain-access' });
      assert.equal(quaylet.prepareSafeStorageName(true, true), false);
    });
  }
});

test('after unlocking, the same item works again', () => {
  lockedWith([rows.canonical, 'fixture-password']);
  keyring.unlock();
  assert.deepEqual(quaylet.prepareSafeStorageState(true), { ok: true, reason: 'ready' });
  assert.deepEqual(quaylet.readStorageCandidates(hello).map((c) => c.bytes.toString()), ['hello']);
});
