// Newline-delimited JSON framing of the running process: what each input
// produces on standard output, byte for byte where the bytes matter.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { setImmediate as tick } from 'node:timers/promises';
import { HostProcess } from './lib/hostProcess.mjs';

const unknown = (id, method = 'bogus') => ({ id, error: `未知主体接口：${method}` });
const noMethod = (id) => ({ id, error: '无效请求' });
const parserError = (message) => {
  assert.equal(message.event, 'error');
  assert.deepEqual(Object.keys(message).sort(), ['event', 'message']);
  assert.equal(typeof message.message, 'string');
  assert.ok(message.message.length > 0);
  assert.notEqual(message.message, '无效请求');
};

// Each row: chunks written one after another (awaiting each write), then the
// expected output lines (objects compared exactly, or functions that check).
// After every row a sentinel request proves nothing else was written.
const deep = (levels) => '['.repeat(levels) + ']'.repeat(levels);
const tooDeep = (id) => ({ id, error: '请求的 JSON 嵌套层级过深，未执行' });

const rows = [
  { name: 'one request', chunks: ['{"id":"a","method":"bogus"}\n'], expect: [unknown('a')] },
  { name: 'split over chunks', chunks: ['{"id":"b","met', 'hod":"bo', 'gus"}', '\n'], expect: [unknown('b')] },
  { name: 'two in one chunk', chunks: ['{"id":"c1","method":"bogus"}\n{"id":"c2","method":"other"}\n'],
    expect: [unknown('c1'), unknown('c2', 'other')] },
  { name: 'CR LF', chunks: ['{"id":"d","method":"bogus"}\r\n'], expect: [unknown('d')] },
  { name: 'empty line', chunks: ['\n'], expect: [parserError] },
  { name: 'blank line', chunks: ['  \r\n'], expect: [parserError] },
  { name: 'array', chunks: ['[1,2]\n'], expect: [{ event: 'error', message: '无效请求' }] },
  { name: 'number', chunks: ['42\n'], expect: [parserError] },
  { name: 'quoted text', chunks: ['"x"\n'], expect: [parserError] },
  { name: 'not JSON', chunks: ['{"id":\n'], expect: [parserError] },
  { name: 'invalid UTF-8', chunks: [Buffer.from([0x7b, 0x22, 0x69, 0x64, 0x22, 0x3a, 0x22, 0xff, 0xfe, 0x22, 0x7d, 0x0a])],
    expect: [parserError] },
  { name: 'numeric id dropped', chunks: ['{"id":7,"method":"snapshot"}\n'], expect: [] },
  // A text id can be answered, so its sender is told rather than left waiting.
  { name: 'missing method answered', chunks: ['{"id":"e"}\n'], expect: [noMethod('e')] },
  { name: 'method not text answered', chunks: ['{"id":"e1","method":["bogus"]}\n'], expect: [noMethod('e1')] },
  { name: 'method null answered', chunks: ['{"id":"e2","method":null,"params":{}}\n'], expect: [noMethod('e2')] },
  { name: 'neither id nor method dropped', chunks: ['{"params":{}}\n'], expect: [] },
  { name: 'method without a text id dropped', chunks: ['{"id":null,"method":"snapshot"}\n'], expect: [] },
  { name: 'params array counts as empty', chunks: ['{"id":"f","method":"editorNoteResult","params":[]}\n'],
    expect: [{ id: 'f', error: '缺少参数：operationID' }] },
  { name: 'params text counts as empty', chunks: ['{"id":"f2","method":"editorFieldsResult","params":"x"}\n'],
    expect: [{ id: 'f2', error: '缺少参数：operationID' }] },
  { name: 'empty required text counts as missing',
    chunks: ['{"id":"g","method":"editorStatusResult","params":{"operationID":""}}\n'],
    expect: [{ id: 'g', error: '缺少参数：operationID' }] },
  { name: 'answer to nothing pending is true',
    chunks: ['{"id":"h","method":"editorNoteResult","params":{"operationID":"X","ok":true}}\n'],
    expect: [{ id: 'h', result: true }] },
  { name: 'empty id is echoed', chunks: ['{"id":"","method":"bogus"}\n'], expect: [unknown('')] },
  { name: 'other keys ignored', chunks: ['{"id":"i","method":"bogus","extra":{"deep":[1]}}\n'], expect: [unknown('i')] },
  { name: 'case-sensitive methods', chunks: ['{"id":"j","method":"ScreenPermission"}\n'],
    expect: [unknown('j', 'ScreenPermission')] },
  // A NUL (or any control character) is shown escaped, never cut off.
  { name: 'NUL in the method', chunks: ['{"id":"k","method":"snapshot\\u0000x"}\n'],
    expect: [unknown('k', 'snapshot\\u0000x')] },
  { name: 'controls in the method', chunks: ['{"id":"k2","method":"a\\nb\\\\c"}\n'],
    expect: [unknown('k2', 'a\\u000Ab\\\\c')] },
  // Nested deeper than the parser reads: answered under a readable text id
  // (before or after the deep value, escaped or not; the last "id" counts).
  { name: 'deep params, id first', chunks: [`{"id":"n1","method":"bogus","params":${deep(1100)}}\n`],
    expect: [tooDeep('n1')] },
  { name: 'deep params, id last', chunks: [`{"method":"bogus","params":{"a":${deep(5000)}},"id":"n2"}\n`],
    expect: [tooDeep('n2')] },
  { name: 'deep params, id escaped', chunks: [`{"\\u0069d":"n\\"3","x":"]}\\"","p":${deep(1030)}}\n`],
    expect: [tooDeep('n"3')] },
  { name: 'deep params, later id wins', chunks: [`{"id":"old","p":${deep(1030)},"id":"n4"}\n`],
    expect: [tooDeep('n4')] },
  { name: 'deep params, numeric id', chunks: [`{"id":7,"p":${deep(1030)}}\n`], expect: [parserError] },
  { name: 'deep params, no id', chunks: [`{"p":${deep(1030)}}\n`], expect: [parserError] },
  { name: 'deep array line', chunks: [`${deep(1030)}\n`], expect: [parserError] },
  { name: 'NUL in an import path',
    chunks: ['{"id":"l","method":"import","params":{"path":"/tmp/a\\u0000b.png"}}\n'],
    expect: [{ id: 'l', error: '文件路径含空字符，无法使用：/tmp/a\\u0000b.png' }] },
  { name: 'NUL in an attachment path',
    chunks: ['{"id":"m","method":"addAttachments","params":{"captureID":"X","paths":["/tmp/ok","/tmp/x\\u0000y"]}}\n'],
    expect: [{ id: 'm', error: '文件路径含空字符，无法使用：/tmp/x\\u0000y' }] },
];

test('framing, envelope and replies', async (t) => {
  const host = await HostProcess.start();
  try {
    let sentinel = 0;
    for (const row of rows) {
      await t.test(row.name, async () => {
        for (const chunk of row.chunks) {
          await host.write(chunk);
          await tick();
        }
        for (const expected of row.expect) {
          const message = await host.nextMessage();
          if (typeof expected === 'function') expected(message);
          else assert.deepEqual(message, expected);
        }
        const id = `sentinel-${sentinel++}`;
        assert.deepEqual(await host.request(id, 'bogus'), unknown(id));
      });
    }
  } finally {
    assert.deepEqual(await host.endInput(), { code: 0, signal: null });
  }
});

test('output lines: sorted keys, "/" escaped, UTF-8 as is', async () => {
  const host = await HostProcess.start();
  try {
    await host.write('{"method":"bogus/x","id":"a/b-需求"}\n');
    assert.equal(await host.nextRawLine(), '{"error":"未知主体接口：bogus\\/x","id":"a\\/b-需求"}');
    await host.write('[]\n');
    assert.equal(await host.nextRawLine(), '{"event":"error","message":"无效请求"}');
  } finally {
    await host.endInput();
  }
});

test('end of input drops an unterminated last line and exits 0', async () => {
  const host = await HostProcess.start();
  await host.write('{"id":"x","method":"bogus"}');
  assert.deepEqual(await host.endInput(), { code: 0, signal: null });
  // Only the component's closing reports follow: no reply to the cut line.
  let line;
  while ((line = await host.nextRawLine()) !== null) {
    assert.ok(['editor-visibility', 'changed'].includes(JSON.parse(line).event), line);
  }
});

// A request padded so its line (newline included) has exactly `total` bytes.
function paddedRequest(id, total) {
  const head = `{"id":"${id}","method":"bogus","pad":"`;
  const tail = '"}\n';
  return Buffer.concat([Buffer.from(head), Buffer.alloc(total - head.length - tail.length, 0x61), Buffer.from(tail)]);
}

test('input limit: 33,554,432 pending bytes pass, one more stops the process', async (t) => {
  await t.test('exactly the limit', async () => {
    const host = await HostProcess.start();
    try {
      await host.write(paddedRequest('big', 33554432));
      assert.deepEqual(await host.nextMessage(), unknown('big'));
    } finally {
      await host.endInput();
    }
  });
  await t.test('one byte more', async () => {
    const host = await HostProcess.start();
    host.write(paddedRequest('big', 33554433)).catch(() => {});
    assert.equal(await host.nextRawLine(), '{"event":"fatal","message":"主体请求超出限制"}');
    assert.equal(await host.nextRawLine(), null);
    assert.deepEqual(await host.exited, { code: 1, signal: null });
  });
});

test('screenPermission answers from a real probe child', async (t) => {
  const host = await HostProcess.start();
  const granted = { bundleIdentifier: '', granted: true };
  const uuid = '0F8FAD5B-D9CB-469F-A165-70867728950E';
  try {
    const rows = [
      { name: 'no params', params: undefined, stages: [] },
      { name: 'quick', params: { quick: true }, stages: [] },
      { name: 'quick as text', params: { quick: 'true' }, stages: [] },
      { name: 'quick and request', params: { quick: true, request: true }, stages: [] },
      { name: 'timing on', params: { diagnosticTiming: true, diagnosticOperationId: uuid }, stages: ['permission_check'] },
      { name: 'timing lower-case uuid', params: { diagnosticTiming: true, diagnosticOperationId: uuid.toLowerCase() },
        stages: ['permission_check'] },
      { name: 'timing without uuid', params: { diagnosticTiming: true, diagnosticOperationId: 'not-a-uuid' }, stages: [] },
      { name: 'timing braced uuid', params: { diagnosticTiming: true, diagnosticOperationId: `{${uuid}}` }, stages: [] },
      { name: 'timing not boolean', params: { diagnosticTiming: 1, diagnosticOperationId: uuid }, stages: [] },
    ];
    for (const [index, row] of rows.entries()) {
      await t.test(row.name, async () => {
        const id = `p${index}`;
        await host.write(JSON.stringify({ id, method: 'screenPermission', params: row.params }) + '\n');
        for (const stage of row.stages) {
          const event = await host.nextMessage();
          assert.deepEqual(Object.keys(event).sort(), ['durationMs', 'event', 'requestID', 'stage']);
          assert.equal(event.event, 'diagnostic-stage');
          assert.equal(event.requestID, id);
          assert.equal(event.stage, stage);
          assert.equal(typeof event.durationMs, 'number');
        }
        assert.deepEqual(await host.nextMessage(), { id, result: granted });
      });
    }
  } finally {
    await host.endInput();
  }
});
