// The module as the host loads it, in a process with no session bus: no
// keyring and no notification service can be reached.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { expectedBytesError, loadModule, messages, record, storageError } from './helpers.mjs';

const quaylet = loadModule();

// A Buffer over its own memory, which is then transferred away: it reads as empty.
function detached(bytes) {
  const buffer = Buffer.from(new ArrayBuffer(bytes.length));
  bytes.copy(buffer);
  structuredClone(buffer.buffer, { transfer: [buffer.buffer] });
  assert.equal(buffer.length, 0);
  return buffer;
}

test('exports the six functions in order', () => {
  assert.deepEqual(Object.keys(quaylet), [
    'getAuthorizationStatus',
    'prepareSafeStorageName',
    'prepareSafeStorageState',
    'readStorageCandidates',
    'encryptCanonicalStorage',
    'canonicalStorageAvailable',
  ]);
  for (const [name, value] of Object.entries(quaylet)) {
    assert.equal(typeof value, 'function', name);
    assert.equal(value.name, name);
  }
});

test('storage transforms refuse anything but a Buffer', async (t) => {
  const cases = [
    ['readStorageCandidates()', () => quaylet.readStorageCandidates()],
    ['readStorageCandidates(text)', () => quaylet.readStorageCandidates('v10abc')],
    ['readStorageCandidates(null)', () => quaylet.readStorageCandidates(null, true)],
    ['readStorageCandidates(ArrayBuffer)', () => quaylet.readStorageCandidates(new ArrayBuffer(19))],
    ['encryptCanonicalStorage(42)', () => quaylet.encryptCanonicalStorage(42)],
    ['encryptCanonicalStorage()', () => quaylet.encryptCanonicalStorage()],
    ['encryptCanonicalStorage(object)', () => quaylet.encryptCanonicalStorage({ length: 3 })],
  ];
  for (const [name, call] of cases) {
    await t.test(name, () => assert.throws(call, expectedBytesError));
  }
});

test('preparation exports give no value for refused arguments', async (t) => {
  const cases = [
    ['prepareSafeStorageName()', () => quaylet.prepareSafeStorageName()],
    ['prepareSafeStorageName(text)', () => quaylet.prepareSafeStorageName('true')],
    ['prepareSafeStorageName(number)', () => quaylet.prepareSafeStorageName(1, true)],
    ['prepareSafeStorageState()', () => quaylet.prepareSafeStorageState()],
    ['prepareSafeStorageState(null)', () => quaylet.prepareSafeStorageState(null)],
    ['prepareSafeStorageState(true, text)', () => quaylet.prepareSafeStorageState(true, 'yes')],
    ['prepareSafeStorageState(false, 0)', () => quaylet.prepareSafeStorageState(false, 0)],
  ];
  for (const [name, call] of cases) {
    await t.test(name, () => assert.equal(call(), undefined));
  }
});

test('without a keyring preparation fails as unavailable', async (t) => {
  const cases = [
    ['existing only', [true]],
    ['may create', [false]],
    ['interactive', [false, true]],
    ['second argument false', [true, false]],
  ];
  for (const [name, args] of cases) {
    await t.test(name, () => {
      assert.deepEqual(quaylet.prepareSafeStorageState(...args), {
        ok: false,
        reason: 'keychain-unavailable',
      });
      assert.equal(quaylet.prepareSafeStorageName(...args), false);
    });
  }
  await t.test('a non-boolean second argument counts as false', () => {
    assert.equal(quaylet.prepareSafeStorageName(true, 'text'), false);
  });
});

test('without a keyring nothing is available and encryption fails', () => {
  assert.equal(quaylet.canonicalStorageAvailable(), false);
  assert.equal(quaylet.canonicalStorageAvailable('ignored'), false);
  const plaintext = Buffer.from('hello');
  assert.throws(() => quaylet.encryptCanonicalStorage(plaintext), storageError(messages.keychain));
  assert.deepEqual(plaintext, Buffer.from('hello'));
  const stored = record('86ed1790f83593f6df622f765bfc9a2c');
  const copy = Buffer.from(stored);
  for (const allNames of [false, true]) {
    assert.throws(() => quaylet.readStorageCandidates(stored, allNames), storageError(messages.keychain));
  }
  assert.deepEqual(stored, copy);
});

test('records of the wrong shape are refused before the keyring is asked', async (t) => {
  const block = Buffer.alloc(16, 7);
  const cases = [
    ['18 bytes', Buffer.concat([Buffer.from('v10'), block.subarray(0, 15)])],
    ['20 bytes', Buffer.concat([Buffer.from('v10'), block, Buffer.alloc(1)])],
    ['19 bytes with another prefix', Buffer.concat([Buffer.from('v11'), block])],
    ['no prefix at all', Buffer.concat([block, Buffer.alloc(3)])],
    ['empty', Buffer.alloc(0)],
    ['detached record', detached(Buffer.concat([Buffer.from('v10'), block]))],
    ['25,165,825 bytes', Buffer.concat([Buffer.from('v10'), Buffer.alloc(25_165_822)])],
    ['25,165,827 bytes of whole blocks', Buffer.concat([Buffer.from('v10'), Buffer.alloc(25_165_824)])],
  ];
  for (const [name, bytes] of cases) {
    await t.test(name, () => {
      assert.throws(() => quaylet.readStorageCandidates(bytes, true), storageError(messages.unsupported));
    });
  }
});

test('a plaintext longer than the reader accepts is refused before the keyring is asked', async (t) => {
  for (const length of [25_165_808, 25_165_825]) {
    await t.test(`${length} bytes`, () => {
      assert.throws(
        () => quaylet.encryptCanonicalStorage(Buffer.alloc(length)),
        storageError(messages.tooLarge),
      );
    });
  }
});

test('the authorization query resolves -1 without a session bus', async () => {
  const pending = quaylet.getAuthorizationStatus('extra', 'arguments');
  assert.ok(pending instanceof Promise);
  assert.equal(await pending, -1);
});
