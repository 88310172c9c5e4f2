// The notification authorization query on a private session bus (run inside
// dbus-run-session), with and without a notification service.
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { once } from 'node:events';
import { createInterface } from 'node:readline';
import { afterEach, test } from 'node:test';

import { loadModule, withEnvironment } from './helpers.mjs';

const quaylet = loadModule();
let service = null;

// Starts the fake notification service and waits until it owns its name.
async function startService(...args) {
  service = spawn(process.env.QUAYLET_FAKE_NOTIFICATIONS, args, { stdio: ['ignore', 'pipe', 'inherit'] });
  const lines = createInterface({ input: service.stdout });
  const [line] = await Promise.race([
    once(lines, 'line'),
    once(service, 'exit').then(([code]) => assert.fail(`service exited with ${code}`)),
  ]);
  assert.equal(line, 'ready');
}

afterEach(async () => {
  if (service !== null && service.exitCode === null) {
    const exited = once(service, 'exit');
    service.kill('SIGTERM');
    await exited;
  }
  service = null;
});

test('with no notification service on the bus the status is -1', async () => {
  assert.equal(await quaylet.getAuthorizationStatus(), -1);
});

test('a notification service that answers means authorized', async () => {
  await startService();
  assert.equal(await quaylet.getAuthorizationStatus(), 2);
});

test('several queries at once each settle', async () => {
  await startService();
  const statuses = await Promise.all(Array.from({ length: 8 }, () => quaylet.getAuthorizationStatus()));
  assert.deepEqual(statuses, Array(8).fill(2));
});

test('a service that never answers gives -1 after the time-out', async () => {
  await startService('--silent');
  // The test build reads its time-out from the environment at each query.
  const shortWait = loadModule('QUAYLET_TEST_MODULE');
  assert.equal(
    await withEnvironment('QUAYLET_TEST_NOTIFICATION_TIMEOUT_MS', '200', () => shortWait.getAuthorizationStatus()), -1);
});
