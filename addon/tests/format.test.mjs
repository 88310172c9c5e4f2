// Known answers of the "v10" record against a real keyring holding known
// passwords, and tampered records.
//
// The fixtures were made once with the OpenSSL command line, independently of
// the module, from the record format's fixed salt "saltysalt", 1003 PBKDF2-
// HMAC-SHA1 iterations and an IV of sixteen spaces:
//
//   key=$(openssl kdf -keylen 16 -kdfopt digest:SHA1 -kdfopt pass:$password \
//         -kdfopt salt:saltysalt -kdfopt iter:1003 PBKDF2 | tr -d :)
//   printf '%s' "$plaintext" | openssl enc -aes-128-cbc -K $key \
//         -iv 20202020202020202020202020202020 | xxd -p
//
// fixture-password gives key 5D84E88B8D2628E23102B464D77A5BBD,
// legacy-password gives key 92D46DA76D08AB7B12B882177EF46D6C.
import assert from 'node:assert/strict';
import { before, test } from 'node:test';

import { keyring, loadModule, messages, record, rows, storageError } from './helpers.mjs';

const quaylet = loadModule();

const canonicalFixtures = [
  ['empty', '', '58fa85285c6cce7eed12dddd390b8c1f'],
  ['short text', 'hello', '86ed1790f83593f6df622f765bfc9a2c'],
  ['one whole block', '0123456789abcdef', '6ab71b486970fcde575c3dcf9f319ebf3aa830b3224e655231cf5adc450bedcf'],
  ['Chinese text', '安全存储', '838b2d355a68637be94283ce9ad0cde1'],
];
const legacyFixtures = [
  ['empty', '', '9ddd803f06b261800bf7bf66fa90c99f'],
  ['short text', 'hello', 'e107777bb63af4ee1c279e876c24e07e'],
  ['one whole block', '0123456789abcdef', '87115bb14b2beffdbf8f5d642881d85dc974d00ea2bf0791dfd6c7669eaf92ea'],
  ['Chinese text', '安全存储', 'c4a5d20e39d85b8cacda605c5affcfdb'],
];

before(() => {
  keyring.clearAll();
  keyring.store(rows.canonical, 'fixture-password');
  keyring.store(rows.legacy, 'legacy-password');
});

test('encryption gives the known record', async (t) => {
  for (const [name, plaintext, hex] of canonicalFixtures) {
    await t.test(name, () => {
      assert.equal(quaylet.encryptCanonicalStorage(Buffer.from(plaintext)).toString('hex'),
                   record(hex).toString('hex'));
    });
  }
});

test('known canonical records read back', async (t) => {
  for (const [name, plaintext, hex] of canonicalFixtures) {
    await t.test(name, () => {
      const candidates = quaylet.readStorageCandidates(record(hex));
      assert.deepEqual(candidates.map((c) => [c.identity, c.bytes.toString()]), [['canonical', plaintext]]);
    });
  }
});

test('known legacy records read only with all names', async (t) => {
  for (const [name, plaintext, hex] of legacyFixtures) {
    await t.test(name, () => {
      assert.deepEqual(quaylet.readStorageCandidates(record(hex)), []);
      assert.deepEqual(quaylet.readStorageCandidates(record(hex), false), []);
      // A second argument that is not a boolean counts as false.
      assert.deepEqual(quaylet.readStorageCandidates(record(hex), 'yes'), []);
      const candidates = quaylet.readStorageCandidates(record(hex), true);
      assert.deepEqual(candidates.map((c) => [c.identity, c.bytes.toString()]), [['legacy', plaintext]]);
    });
  }
});

test('a detached Buffer encrypts as the empty plaintext', () => {
  const bytes = Buffer.from(new ArrayBuffer(6));
  bytes.write('secret');
  structuredClone(bytes.buffer, { transfer: [bytes.buffer] });
  assert.equal(bytes.length, 0);
  assert.equal(quaylet.encryptCanonicalStorage(bytes).toString('hex'), record(canonicalFixtures[0][2]).toString('hex'));
});

test('tampered records are refused or yield nothing, never a wrong plaintext', async (t) => {
  const good = record('6ab71b486970fcde575c3dcf9f319ebf3aa830b3224e655231cf5adc450bedcf');
  const refused = [
    ['prefix v11', Buffer.concat([Buffer.from('v11'), good.subarray(3)])],
    ['prefix V10', Buffer.concat([Buffer.from('V10'), good.subarray(3)])],
    ['one byte cut off', good.subarray(0, good.length - 1)],
    ['one byte added', Buffer.concat([good, Buffer.alloc(1)])],
    ['prefix only', Buffer.from('v10')],
  ];
  for (const [name, bytes] of refused) {
    await t.test(name, () => {
      assert.throws(() => quaylet.readStorageCandidates(bytes, true), storageError(messages.unsupported));
    });
  }
  // The last block carries the padding: changing it breaks the padding.
  const badPadding = Buffer.from(good);
  badPadding[badPadding.length - 1] ^= 0x01;
  const lastBlockOnly = Buffer.concat([Buffer.from('v10'), good.subarray(good.length - 16)]);
  const yieldNothing = [
    ['bad padding', badPadding],
    ['first block dropped', lastBlockOnly],
  ];
  for (const [name, bytes] of yieldNothing) {
    await t.test(name, () => {
      assert.deepEqual(quaylet.readStorageCandidates(bytes, true), []);
    });
  }
});

test('the longest plaintext the reader accepts round-trips; one byte more is refused', () => {
  const largest = Buffer.alloc(25_165_807, 0x5a);
  const stored = quaylet.encryptCanonicalStorage(largest);
  assert.equal(stored.length, 25_165_811);
  const [candidate] = quaylet.readStorageCandidates(stored);
  assert.ok(candidate.bytes.equals(largest));
  assert.throws(() => quaylet.encryptCanonicalStorage(Buffer.alloc(25_165_808)), storageError(messages.tooLarge));
});
