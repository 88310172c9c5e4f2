// On an X display the process reads the screen itself and the desktop's
// appearance from its palette: it must not wake the desktop portal, whose
// backends (a Wayland one among them) fail loudly outside a Wayland session.
// A session bus of the test's own offers a portal that only records being
// started. Run under run-under-xvfb.sh.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync, spawn } from 'node:child_process';
import { randomUUID } from 'node:crypto';
import { chmodSync, existsSync, mkdirSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { createInterface } from 'node:readline';
import { HostProcess, baseEnv, tempDir } from '../../../tests/lib/hostProcess.mjs';

async function startBus(folder) {
  const services = path.join(folder, 'services');
  mkdirSync(services);
  const marker = path.join(folder, 'portal-started');
  const portal = path.join(folder, 'portal.sh');
  writeFileSync(portal, `#!/bin/sh\necho "$$" > '${marker}'\nexec sleep 60\n`);
  chmodSync(portal, 0o755);
  writeFileSync(path.join(services, 'org.freedesktop.portal.Desktop.service'),
    `[D-BUS Service]\nName=org.freedesktop.portal.Desktop\nExec=${portal}\n`);
  const config = path.join(folder, 'bus.conf');
  writeFileSync(config, `<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:path=${folder}/bus</listen>
  <servicedir>${services}</servicedir>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
`);
  const daemon = spawn('dbus-daemon', [`--config-file=${config}`, '--nofork', '--nosyslog', '--print-address=1'],
    { stdio: ['ignore', 'pipe', 'inherit'] });
  const address = (await createInterface({ input: daemon.stdout })[Symbol.asyncIterator]().next()).value.trim();
  return { daemon, address, marker };
}

test('an X11 session never starts the desktop portal', async () => {
  const folder = tempDir('corvane-x11-bus-');
  const bus = await startBus(folder);
  const env = baseEnv({ QT_QPA_PLATFORM: 'xcb', DBUS_SESSION_BUS_ADDRESS: bus.address, WAYLAND_DISPLAY: undefined });
  const host = await HostProcess.start(undefined, { env });
  try {
    // What a host does first, then a capture up to its overlay and Escape,
    // and the windows whose pages follow the desktop's appearance.
    assert.equal((await host.call('screenPermission', {})).result.granted, true);
    const timing = { diagnosticTiming: true, diagnosticOperationId: randomUUID() };
    await host.write(JSON.stringify({ id: 'cap', method: 'capture', params: timing }) + '\n');
    await host.nextEvent('diagnostic-stage', (e) => e.stage === 'overlay_ready' && e.requestID === 'cap');
    execFileSync('xdotool', ['key', 'Escape'], { stdio: 'ignore' });
    assert.deepEqual((await host.answerTo('cap')).result, { cancelled: true });
    assert.equal((await host.call('manager', {})).result, true);
    for (let turn = 0; turn < 10; turn++) await host.call('snapshot');
    assert.equal(existsSync(bus.marker), false, 'the desktop portal was started');
  } finally {
    await host.endInput();
    bus.daemon.kill();
  }
});
