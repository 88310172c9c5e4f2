// Shared helpers of the addon's node tests: loading the built module and
// driving the keyring through quaylet-keyring-tool.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { createRequire } from 'node:module';

const require = createRequire(import.meta.url);

function requiredPath(variable) {
  const value = process.env[variable];
  assert.ok(value, `${variable} must name a built file`);
  return value;
}

// The shipped module, or with 'QUAYLET_TEST_MODULE' the test build.
export function loadModule(variable = 'QUAYLET_MODULE') {
  return require(requiredPath(variable));
}

export const rows = {
  canonical: ['Corvane Safe Storage', 'Corvane Key'],
  legacy: ['velmarsh Safe Storage', 'velmarsh Key'],
  brandedUnsuffixed: ['Corvane Safe Storage', 'Corvane'],
  legacyUnsuffixed: ['velmarsh Safe Storage', 'velmarsh'],
};

function tool(...args) {
  return spawnSync(requiredPath('QUAYLET_KEYRING_TOOL'), args, { encoding: 'utf8' });
}

function toolOk(...args) {
  const result = tool(...args);
  assert.equal(result.status, 0, `keyring tool ${args[0]} failed: ${result.stderr}`);
  return result.stdout;
}

export const keyring = {
  store: (row, password) => toolOk('store', ...row, password),
  // The stored password, or null when there is no such item.
  lookup(row) {
    const result = tool('lookup', ...row);
    if (result.status === 3) return null;
    assert.equal(result.status, 0, `lookup failed: ${result.stderr}`);
    return result.stdout;
  },
  count: (row) => Number(toolOk('count', ...row).trim()),
  clear: (row) => toolOk('clear', ...row),
  clearAll: () => toolOk('clear', ...Object.values(rows).flat()),
  lock: () => toolOk('lock'),
  unlock: () => toolOk('unlock', requiredPath('QUAYLET_KEYRING_LOGIN')),
};

export const messages = {
  unsupported: '不支持的安全存储格式，原记录已保留。',
  keychain: '钥匙串暂不可读取，请解锁或允许访问后重试。',
  tooLarge: '安全存储内容超过限制。',
  resultUnavailable: '安全存储结果暂不可用，请重试。',
  expectedBytes: 'Expected encrypted storage bytes',
};

// Matches the error every storage failure throws.
export function storageError(message) {
  return (error) => {
    assert.ok(error instanceof Error);
    assert.equal(error.code, 'SECURE_STORAGE_UNAVAILABLE');
    assert.equal(error.message, message);
    return true;
  };
}

export function expectedBytesError(error) {
  assert.ok(error instanceof TypeError);
  assert.equal(error.message, messages.expectedBytes);
  assert.equal(error.code, undefined);
  return true;
}

// A "v10" record from the hex of its ciphertext.
export function record(hex) {
  return Buffer.concat([Buffer.from('v10'), Buffer.from(hex, 'hex')]);
}

// Runs work with one environment variable set, then puts back what was there
// (or removes it again), also when work throws; a promise work returns is
// awaited before the variable goes back.
export function withEnvironment(name, value, work) {
  const had = Object.hasOwn(process.env, name);
  const previous = process.env[name];
  const restore = () => {
    if (had) process.env[name] = previous;
    else delete process.env[name];
  };
  process.env[name] = value;
  let result;
  try {
    result = work();
  } catch (error) {
    restore();
    throw error;
  }
  if (result && typeof result.then === 'function') return result.finally(restore);
  restore();
  return result;
}
