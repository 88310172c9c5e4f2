// What the tests that run in run-under-sway.sh's Wayland session share: the
// compositor's pointer and keyboard, the screen as the compositor shows it,
// and where XWayland's windows are.
import assert from 'node:assert/strict';
import { execFileSync, spawn } from 'node:child_process';
import { readdirSync, statSync } from 'node:fs';
import path from 'node:path';
import { createInterface } from 'node:readline';
import { fileURLToPath } from 'node:url';

export const captureTests = path.join(path.dirname(fileURLToPath(import.meta.url)),
  '../../../CorvaneCaptureComponent/Capture/tests');
const scale = Number(process.env.CORVANE_TEST_SCALE);
export const layout = [1280, 800];

// The compositor's pointer, kept for the whole test: without it the seat has
// no pointer at all.
export class Pointer {
  static async start() {
    const pointer = new Pointer();
    pointer.child = spawn('/usr/bin/python3', [path.join(captureTests, 'wayland-pointer.py')],
      { stdio: ['pipe', 'pipe', 'inherit'] });
    pointer.lines = createInterface({ input: pointer.child.stdout })[Symbol.asyncIterator]();
    assert.equal((await pointer.lines.next()).value, 'ready');
    return pointer;
  }

  async send(command) {
    this.child.stdin.write(command + '\n');
    assert.equal((await this.lines.next()).value, 'ok', command);
  }

  move([x, y]) { return this.send(`move ${x} ${y} ${layout[0]} ${layout[1]}`); }

  async press(at) {
    await this.move([at[0] - 5, at[1] - 5]);
    await this.move(at);
    await this.send('down');
  }

  stop() { this.child.stdin.end(); }
}

// The compositor's keyboard. A desktop has one before any window appears, and
// XWayland takes keys only from a keyboard the seat had when a window got the
// focus: one virtual keyboard is held for the whole test (its own key comes a
// minute later, long after the test), and keys are typed on a second one.
export class Keyboard {
  static start() {
    const keyboard = new Keyboard();
    keyboard.holder = spawn('wtype', ['-s', '60000', '-k', 'Shift_L'], { stdio: 'ignore' });
    return keyboard;
  }

  press(name) { execFileSync('wtype', ['-k', name]); }

  stop() { this.holder.kill(); }
}

export function pngFilesBelow(folder) {
  const found = [];
  for (const name of readdirSync(folder)) {
    const file = path.join(folder, name);
    if (statSync(file).isDirectory()) found.push(...pngFilesBelow(file));
    else if (name.endsWith('.png')) found.push(file);
  }
  return found;
}

// The compositor shows the overlay some frames after it drew: its dimming
// over the pattern is what says so, read from the screen as the portal would.
function screenPixel([x, y]) {
  const ppm = execFileSync('grim', ['-t', 'ppm', '-g', `${x},${y} 1x1`, '-']);
  // "P6\n<w> <h>\n255\n" then RGB triples; the first pixel is the point's.
  let offset = 0;
  for (let newlines = 0; newlines < 3; offset++) if (ppm[offset] === 0x0a) newlines++;
  return [...ppm.subarray(offset, offset + 3)];
}

function patternPixel([x, y]) {
  const [px, py] = [x * scale, y * scale];
  return [px & 255, py & 255, ((px >> 8) * 16 + (py >> 8)) & 255];
}

export async function overlayOnScreen(host) {
  const probe = [40, 700];
  for (let turn = 0; turn < 400; turn++) {
    if (JSON.stringify(screenPixel(probe)) !== JSON.stringify(patternPixel(probe))) return;
    await host.call('snapshot');
  }
  assert.fail('the overlay never reached the screen');
}

// XWayland's mapped windows of the given title, with their places on the
// desktop (points) as the X server has them once the compositor placed them.
export function xWindows(title) {
  let ids = '';
  try {
    ids = execFileSync('xdotool', ['search', '--onlyvisible', '--name', `^${title}$`]).toString();
  } catch {
    return []; // none found
  }
  const windows = [];
  for (const id of ids.split('\n').filter(Boolean)) {
    let shell;
    try {
      shell = execFileSync('xdotool', ['getwindowgeometry', '--shell', id], { stdio: ['ignore', 'pipe', 'ignore'] }).toString();
    } catch {
      continue; // unmapped between the search and this query
    }
    const value = (key) => Number(shell.match(new RegExp(`^${key}=(-?\\d+)`, 'm'))[1]);
    windows.push({ id, x: value('X'), y: value('Y'), width: value('WIDTH'), height: value('HEIGHT') });
  }
  return windows;
}
