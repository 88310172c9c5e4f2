// Preparation, migration, reading and writing against a real gnome-keyring
// daemon (run inside run-with-keyring.sh). Each test starts with no item of
// any known row.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { createCipheriv, pbkdf2Sync } from 'node:crypto';
import { beforeEach, test } from 'node:test';

import { keyring, loadModule, messages, rows, storageError, withEnvironment } from './helpers.mjs';

const quaylet = loadModule();
const ready = { ok: true, reason: 'ready' };

beforeEach(() => keyring.clearAll());

test('with no item, existing-only preparation reports the item missing', () => {
  assert.deepEqual(quaylet.prepareSafeStorageState(true), { ok: false, reason: 'keychain-missing' });
  assert.equal(quaylet.prepareSafeStorageName(true), false);
  assert.equal(quaylet.canonicalStorageAvailable(), false);
  assert.equal(keyring.count(rows.canonical), 0);
});

test('with no item, preparation generates a 24-character Base64 password once', () => {
  assert.deepEqual(quaylet.prepareSafeStorageState(false), ready);
  const password = keyring.lookup(rows.canonical);
  assert.match(password, /^[A-Za-z0-9+/]{22}==$/);
  assert.equal(quaylet.canonicalStorageAvailable(), true);

  assert.equal(quaylet.prepareSafeStorageName(false), true);
  assert.equal(keyring.count(rows.canonical), 1);
  assert.equal(keyring.lookup(rows.canonical), password);
});

test('two fresh keyrings get different generated passwords', () => {
  assert.equal(quaylet.prepareSafeStorageName(false), true);
  const first = keyring.lookup(rows.canonical);
  keyring.clearAll();
  assert.equal(quaylet.prepareSafeStorageName(false), true);
  assert.notEqual(keyring.lookup(rows.canonical), first);
});

test('an existing canonical item is used as it is, whatever the arguments', async (t) => {
  const cases = [
    ['existing only', [true]],
    ['may create', [false]],
    ['interactive', [false, true]],
  ];
  for (const [name, args] of cases) {
    await t.test(name, () => {
      keyring.clearAll();
      keyring.store(rows.canonical, 'fixture-password');
      assert.deepEqual(quaylet.prepareSafeStorageState(...args), ready);
      assert.equal(keyring.count(rows.canonical), 1);
      assert.equal(keyring.lookup(rows.canonical), 'fixture-password');
    });
  }
});

test('a legacy item is copied into the canonical item and kept', async (t) => {
  for (const name of ['legacy', 'brandedUnsuffixed', 'legacyUnsuffixed']) {
    await t.test(name, () => {
      keyring.clearAll();
      keyring.store(rows[name], `${name}-password`);
      assert.deepEqual(quaylet.prepareSafeStorageState(true), ready);
      assert.equal(keyring.lookup(rows.canonical), `${name}-password`);
      assert.equal(keyring.lookup(rows[name]), `${name}-password`);
    });
  }
});

test('migration takes the first legacy row in order', async (t) => {
  const cases = [
    ['all three', ['legacy', 'brandedUnsuffixed', 'legacyUnsuffixed'], 'legacy'],
    ['the two unsuffixed', ['brandedUnsuffixed', 'legacyUnsuffixed'], 'brandedUnsuffixed'],
    ['legacy and legacy unsuffixed', ['legacy', 'legacyUnsuffixed'], 'legacy'],
  ];
  for (const [name, present, expected] of cases) {
    await t.test(name, () => {
      keyring.clearAll();
      // Stored last to first, so the keyring's own order cannot decide.
      for (const row of [...present].reverse()) keyring.store(rows[row], `${row}-password`);
      assert.equal(quaylet.prepareSafeStorageName(true), true);
      assert.equal(keyring.lookup(rows.canonical), `${expected}-password`);
    });
  }
});

test('an empty password makes the item invalid', async (t) => {
  const cases = [
    ['canonical', rows.canonical],
    ['legacy', rows.legacy],
  ];
  for (const [name, row] of cases) {
    await t.test(name, () => {
      keyring.clearAll();
      keyring.store(row, '');
      assert.deepEqual(quaylet.prepareSafeStorageState(false), { ok: false, reason: 'keychain-invalid' });
      assert.equal(quaylet.canonicalStorageAvailable(), false);
      if (row !== rows.canonical) assert.equal(keyring.count(rows.canonical), 0);
    });
  }
});

test('another program creating the item first makes preparation fail', () => {
  const racing = loadModule('QUAYLET_TEST_MODULE');
  assert.deepEqual(withEnvironment('QUAYLET_TEST_KEYRING', 'racing', () => racing.prepareSafeStorageState(false)),
                   { ok: false, reason: 'keychain-unavailable' });
  assert.equal(keyring.lookup(rows.canonical), 'rival-password');
  // The winner's item is a sound one for everybody after that.
  assert.deepEqual(racing.prepareSafeStorageState(false), ready);
});

test('an item another program added just before ours stays the canonical one', () => {
  const racing = loadModule('QUAYLET_TEST_MODULE');
  const key = pbkdf2Sync('rival-password', 'saltysalt', 1003, 16, 'sha1');
  const cipher = createCipheriv('aes-128-cbc', key, Buffer.alloc(16, ' '));
  const rivalHello = Buffer.concat([Buffer.from('v10'), cipher.update('hello'), cipher.final()]);
  // The keyring lists matching items in an order that changes with its
  // contents, so the race is acted out several times with different ones.
  for (let round = 0; round < 6; round++) {
    keyring.clearAll();
    for (let other = 0; other < round % 3; other++) keyring.store([`other-${round}`, `${other}`], 'x');
    // Both items are kept; ours came second and must lose.
    assert.deepEqual(withEnvironment('QUAYLET_TEST_KEYRING', 'late-rival', () => racing.prepareSafeStorageState(false)),
                     { ok: false, reason: 'keychain-unavailable' }, `round ${round}`);
    assert.equal(keyring.count(rows.canonical), 2);
    // Every later use keeps to the first item's password.
    assert.deepEqual(quaylet.prepareSafeStorageState(true), ready);
    assert.deepEqual(quaylet.encryptCanonicalStorage(Buffer.from('hello')), rivalHello, `round ${round}`);
  }
});

test('data written under a generated password reads back', () => {
  assert.equal(quaylet.prepareSafeStorageName(false), true);
  const plaintext = Buffer.from('{"token":"安全存储"}');
  const input = Buffer.from(plaintext);
  const stored = quaylet.encryptCanonicalStorage(input);
  assert.deepEqual(input, plaintext);
  assert.ok(Buffer.isBuffer(stored));
  assert.equal(stored.subarray(0, 3).toString(), 'v10');
  assert.equal((stored.length - 3) % 16, 0);
  assert.deepEqual(quaylet.encryptCanonicalStorage(input), stored, 'same password, same record');

  const copy = Buffer.from(stored);
  const candidates = quaylet.readStorageCandidates(stored);
  assert.deepEqual(stored, copy);
  assert.equal(candidates.length, 1);
  assert.equal(candidates[0].identity, 'canonical');
  assert.ok(Buffer.isBuffer(candidates[0].bytes));
  assert.deepEqual(candidates[0].bytes, plaintext);
});

test('an empty plaintext makes a 19-byte record that reads back empty', () => {
  keyring.store(rows.canonical, 'fixture-password');
  const stored = quaylet.encryptCanonicalStorage(Buffer.alloc(0));
  assert.equal(stored.length, 19);
  const [candidate, ...rest] = quaylet.readStorageCandidates(stored);
  assert.deepEqual(rest, []);
  assert.equal(candidate.identity, 'canonical');
  assert.equal(candidate.bytes.length, 0);
});

test('a record written before migration reads with all names from the legacy row', () => {
  keyring.store(rows.legacy, 'old-password');
  assert.equal(quaylet.prepareSafeStorageName(true), true);
  const stored = quaylet.encryptCanonicalStorage(Buffer.from('carried over'));
  // Legacy and canonical rows share the password, so both open the record.
  assert.deepEqual(
    quaylet.readStorageCandidates(stored, true).map((c) => [c.identity, c.bytes.toString()]),
    [
      ['canonical', 'carried over'],
      ['legacy', 'carried over'],
    ],
  );
});

test('with no item at all, reading yields nothing and writing fails', () => {
  keyring.store(rows.canonical, 'fixture-password');
  const stored = quaylet.encryptCanonicalStorage(Buffer.from('hello'));
  keyring.clearAll();
  assert.deepEqual(quaylet.readStorageCandidates(stored), []);
  assert.deepEqual(quaylet.readStorageCandidates(stored, true), []);
  assert.throws(() => quaylet.encryptCanonicalStorage(Buffer.from('hello')), storageError(messages.keychain));
});

test('an empty canonical password cannot encrypt', () => {
  keyring.store(rows.canonical, '');
  assert.throws(
    () => quaylet.encryptCanonicalStorage(Buffer.from('hello')),
    storageError('无法安全加密，原记录已保留。'),
  );
});

test('a failing result step zeroes every buffer already handed out', () => {
  keyring.store(rows.canonical, 'same-password');
  keyring.store(rows.brandedUnsuffixed, 'same-password');
  const stored = quaylet.encryptCanonicalStorage(Buffer.from('secret plaintext'));

  // The module sets "bytes" on plain objects, so a setter on their prototype
  // sees each Buffer; it lets the first through and fails the second.
  const seen = [];
  Object.defineProperty(Object.prototype, 'bytes', {
    configurable: true,
    set(value) {
      seen.push(value);
      if (seen.length === 2) throw new Error('refused by the test');
      Object.defineProperty(this, 'bytes', { value, enumerable: true });
    },
  });
  try {
    assert.throws(() => quaylet.readStorageCandidates(stored, true), storageError(messages.resultUnavailable));
  } finally {
    delete Object.prototype.bytes;
  }
  assert.equal(seen.length, 2);
  for (const buffer of seen) {
    assert.equal(buffer.length, 'secret plaintext'.length);
    assert.ok(buffer.every((byte) => byte === 0), 'buffer was not zeroed');
  }
});

test('a result buffer detached and freed by a setter is not written after the failure', () => {
  keyring.store(rows.canonical, 'same-password');
  keyring.store(rows.brandedUnsuffixed, 'same-password');
  // In a child process: before this was fixed, wiping the freed memory
  // corrupted the heap and the process aborted.
  const script = `
    const quaylet = require(process.env.QUAYLET_MODULE);
    for (const size of [100, 1000, 100000]) {
      const stored = quaylet.encryptCanonicalStorage(Buffer.alloc(size, 0x41));
      for (let round = 0; round < 10; round++) {
        const probes = [];
        let calls = 0;
        Object.defineProperty(Object.prototype, 'bytes', {
          configurable: true,
          set(value) {
            calls += 1;
            if (calls === 1) structuredClone(value.buffer, { transfer: [value.buffer] });
            if (calls === 2) {
              gc();
              gc();
              for (let i = 0; i < 8; i++) probes.push(new Uint8Array(size).fill(0x55));
              throw new Error('refused by the test');
            }
            Object.defineProperty(this, 'bytes', { value, enumerable: true });
          },
        });
        let message = null;
        try {
          quaylet.readStorageCandidates(stored, true);
        } catch (error) {
          message = error.message;
        } finally {
          delete Object.prototype.bytes;
        }
        if (message !== '${messages.resultUnavailable}') throw new Error('unexpected: ' + message);
        if (!probes.every((probe) => probe.every((byte) => byte === 0x55))) {
          throw new Error('freed memory was written at size ' + size);
        }
      }
    }
    process.stdout.write('ok');
  `;
  const child = spawnSync(process.execPath, ['--expose-gc', '-e', script], { encoding: 'utf8' });
  assert.equal(child.signal, null, child.stderr);
  assert.equal(child.status, 0, child.stderr);
  assert.equal(child.stdout, 'ok');
});
