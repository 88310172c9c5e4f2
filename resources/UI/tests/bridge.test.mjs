// The page side of the bridge in Node, with a stand-in for the native post
// call: the same file the pages load.
import { test } from 'node:test';
import assert from 'node:assert/strict';

const posted = [];
globalThis.window = globalThis;
globalThis.webkit = { messageHandlers: { corvane: { postMessage: (message) => posted.push(message) } } };
const bridge = await import('../bridge.js');

const encode = (value) => Buffer.from(JSON.stringify(value), 'utf8').toString('base64');

test('decode reads Base64 of UTF-8 JSON and throws on anything else', () => {
  const rows = [
    { name: 'object with Chinese text', input: encode({ type: 'task', title: '春季海报' }),
      expected: { type: 'task', title: '春季海报' } },
    { name: 'a list', input: encode([1, 2]), expected: [1, 2] },
    { name: 'null', input: encode(null), expected: null },
  ];
  for (const row of rows) assert.deepEqual(bridge.decode(row.input), row.expected, row.name);
  const bad = [
    { name: 'not Base64', input: '!!not base64!!' },
    { name: 'Base64 of plain text', input: Buffer.from('hello').toString('base64') },
    { name: 'Base64 of cut JSON', input: Buffer.from('{"type":').toString('base64') },
  ];
  for (const row of bad) assert.throws(() => bridge.decode(row.input), row.name);
});

test('post names the action first and keeps the fields', () => {
  posted.length = 0;
  bridge.post('save', { payload: { taskID: 'T1' } });
  bridge.post('ready');
  assert.deepEqual(posted, [{ action: 'save', payload: { taskID: 'T1' } }, { action: 'ready' }]);
  // Outside its window a page has nobody to post to, and says nothing.
  const kept = globalThis.webkit;
  globalThis.webkit = undefined;
  try {
    assert.doesNotThrow(() => bridge.post('close'));
  } finally {
    globalThis.webkit = kept;
  }
});

test('uuid gives upper-case version 4 ids, with and without randomUUID', () => {
  const form = /^[0-9A-F]{8}-[0-9A-F]{4}-4[0-9A-F]{3}-[89AB][0-9A-F]{3}-[0-9A-F]{12}$/;
  assert.match(bridge.uuid(), form);
  const randomUUID = crypto.randomUUID;
  Object.defineProperty(crypto, 'randomUUID', { value: undefined, configurable: true, writable: true });
  try {
    const ids = new Set(Array.from({ length: 50 }, () => bridge.uuid()));
    for (const id of ids) assert.match(id, form);
    assert.equal(ids.size, 50);
  } finally {
    Object.defineProperty(crypto, 'randomUUID', { value: randomUUID, configurable: true, writable: true });
  }
});

// The hooks cannot be taken back once set, so the cases run in this order.
test('receiving before and after hooks', async (t) => {
  const seen = [];
  await t.test('the receiver exists from the first handler on', () => {
    assert.equal(typeof window.corvaneReceive, 'undefined');
    bridge.on({ first: (m) => seen.push(['a', m.n]) });
    assert.equal(typeof window.corvaneReceive, 'function');
  });

  await t.test('handlers of one type run in the order they were added; others are ignored', () => {
    bridge.on({ first: (m) => seen.push(['b', m.n]), second: (m) => seen.push(['c', m.n]) });
    const messages = [
      { type: 'first', n: 1 },
      { type: 'second', n: 2 },
      { type: 'unknown', n: 3 },
      { n: 4 },                      // no type
      { type: 7, n: 5 },             // a type that is not text
      [{ type: 'first' }],           // not an object with a type
    ];
    for (const message of messages) window.corvaneReceive(encode(message));
    window.corvaneReceive(encode('text'));
    window.corvaneReceive(encode(null));
    assert.deepEqual(seen, [['a', 1], ['b', 1], ['c', 2]]);
  });

  await t.test('without a failed hook a handler that throws reaches the caller', () => {
    bridge.on({ broken: () => { throw new Error('drawing failed'); } });
    assert.throws(() => window.corvaneReceive(encode({ type: 'broken' })), /drawing failed/);
    // An unreadable message changes nothing and throws nothing.
    assert.doesNotThrow(() => window.corvaneReceive('%%%'));
  });

  await t.test('accept drops messages before any handler; after runs once the handlers have', () => {
    const order = [];
    bridge.on({ counted: (m) => order.push('handler ' + m.id) });
    bridge.configure({
      accept: (m) => m.id !== 'stale',
      after: (m) => order.push('after ' + m.type),
    });
    window.corvaneReceive(encode({ type: 'counted', id: 'stale' }));
    window.corvaneReceive(encode({ type: 'counted', id: 'fresh' }));
    assert.deepEqual(order, ['handler fresh', 'after counted']);
  });

  await t.test('failed hears of unreadable messages and handlers that threw', () => {
    const failures = [];
    bridge.configure({ failed: (error) => failures.push(error.message) });
    // A missing key leaves that hook as it was.
    bridge.configure({ accept: 'not a function' });
    window.corvaneReceive('%%%');
    window.corvaneReceive(encode({ type: 'broken' }));
    window.corvaneReceive(encode({ type: 'counted', id: 'stale' }));
    assert.equal(failures.length, 2);
    assert.equal(failures[1], 'drawing failed');
  });
});
