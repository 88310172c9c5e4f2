// The rules' call helper (Rules/rules-invoker.js) in a context of its own, as
// the bridge uses it: evaluated first, its value kept, the scripts evaluated
// after it in the same global scope, then called with an entry name, the
// argument text and a mode.

import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';
import vm from 'node:vm';

const resources = process.env.CORVANE_RESOURCES;
assert.ok(resources, 'CORVANE_RESOURCES names the resource tree');
const helperSource = readFileSync(path.join(resources, 'Rules', 'rules-invoker.js'), 'utf8');

// The helper's function, with script (if any) run after it in its context.
function helperWith(script) {
  const context = vm.createContext({});
  const invoke = vm.runInContext(helperSource, context, { filename: 'rules-invoker.js' });
  assert.equal(typeof invoke, 'function');
  if (script !== undefined) vm.runInContext(script, context, { filename: 'rules.js' });
  // Values made in the context have its own prototypes: compare them as JSON.
  return (name, args, mode) => JSON.parse(JSON.stringify(invoke(name, args, mode)));
}

const echoEngine = `
var AssignmentEngine = {
  normalized: function (text) { return text + '!'; },
  valid: function () { 'use strict'; return [this === undefined, arguments.length]; },
  recent: function (list, last) { return { list: list, last: last }; },
  rounds: function (list) { list[0].seen = true; return list.length; },
  candidates: function () { throw new Error('candidates exploded'); },
  resolve: function () { throw { toString: function () { throw 1; } }; },
  reviveIfCompleted: function () { return undefined; },
};`;

test('one call applies the entry to the argument list without a receiver', () => {
  const call = helperWith(echoEngine);
  assert.deepEqual(call('normalized', '["需求"]', 0), [true, '"需求!"']);
  assert.deepEqual(call('valid', '[1, null, "x"]', 0), [true, '[true,3]']);
  // An answer JSON cannot write comes back as no text at all.
  assert.deepEqual(call('reviveIfCompleted', '[]', 0), [true, null]);
});

test('a list of argument lists is answered with the list of answers', () => {
  const call = helperWith(echoEngine);
  assert.deepEqual(call('normalized', '[["a"], ["b"], ["c"]]', 1), [true, ['"a!"', '"b!"', '"c!"']]);
  assert.deepEqual(call('normalized', '[]', 1), [true, []]);
});

test('shared values reach each call as listed and are frozen for the next', () => {
  const call = helperWith(echoEngine);
  const args = JSON.stringify({
    values: [{ id: 'A' }, { id: 'B' }, 'last'],
    calls: [['recent', [1, 0], 2], ['rounds', [0], 2], ['recent', [0], 1]],
  });
  assert.deepEqual(call('', args, 2), [true, [
    '{"list":[{"id":"B"},{"id":"A"}],"last":"last"}',
    '1',
    '{"list":[{"id":"A"}],"last":{"id":"B"}}',
  ]]);
});

test('every failure is reported as its text, never thrown', () => {
  const rows = [
    { name: 'no engine object', script: 'var Other = {};', entry: 'normalized', args: '["x"]',
      expected: [false, 'AssignmentEngine is not defined'] },
    { name: 'engine object null', script: 'var AssignmentEngine = null;', entry: 'normalized', args: '["x"]',
      expected: [false, 'AssignmentEngine is not defined'] },
    { name: 'no such entry', script: echoEngine, entry: 'matchKey', args: '["x"]',
      expected: [false, 'AssignmentEngine.matchKey is not a function'] },
    { name: 'entry throws', script: echoEngine, entry: 'candidates', args: '[]',
      expected: [false, 'Error: candidates exploded'] },
    { name: 'thrown value cannot be shown', script: echoEngine, entry: 'resolve', args: '[]',
      expected: [false, 'an exception that cannot be shown'] },
    { name: 'an entry in a shared call fails', script: echoEngine, entry: '',
      args: '{"values":[1],"calls":[["normalized",[0],0],["candidates",[],0]]}',
      expected: [false, 'Error: candidates exploded'] },
  ];
  for (const row of rows) {
    const call = helperWith(row.script);
    assert.deepEqual(call(row.entry, row.args, row.name.includes('shared') ? 2 : 0), row.expected, row.name);
  }
  const [ok, message] = helperWith(echoEngine)('normalized', '[unquoted]', 0);
  assert.equal(ok, false);
  assert.match(message, /^SyntaxError/);
});

test('scripts that replace JSON or Reflect after it cannot change the convention', () => {
  const call = helperWith(`${echoEngine}
    JSON.parse = function () { return ['hijacked']; };
    JSON.stringify = function () { return '"hijacked"'; };
    Reflect.apply = function () { return 'hijacked'; };`);
  assert.deepEqual(call('normalized', '["plain"]', 0), [true, '"plain!"']);
});
