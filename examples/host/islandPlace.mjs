// Where the island is on the screen, as the capture's anchor: the host that
// owns the island sends its place, so a screenshot flies into the island and
// the result panel hangs below it. The example host asks the X server (the
// island's window is named "Corvane"); without it, or without the island on
// screen, no anchor is sent and the process uses its default corner.
import { execFile } from 'node:child_process';

export const ISLAND_WINDOW = 'Corvane';

// The window's place from `xwininfo -name …`: absolute top-left and size;
// null when it is not on screen.
export function windowPlace(xwininfo) {
  const number = (label) => {
    const match = new RegExp(`^\\s*${label}:\\s*(-?\\d+)\\s*$`, 'm').exec(xwininfo);
    return match ? Number(match[1]) : null;
  };
  const place = {
    x: number('Absolute upper-left X'), y: number('Absolute upper-left Y'),
    width: number('Width'), height: number('Height'),
  };
  if (Object.values(place).some((v) => v === null) || place.width <= 0 || place.height <= 0) return null;
  if (!/Map State:\s*IsViewable/.test(xwininfo)) return null;
  return place;
}

// The first display's top-left from `xrandr --listmonitors`: the primary
// monitor ("*"), else the first one listed; the origin when none is.
export function firstDisplayOrigin(listing) {
  const monitors = [...(listing ?? '').matchAll(/^\s*\d+:\s+\+?(\*?)\S*\s+\d+\/\d+x\d+\/\d+\+(-?\d+)\+(-?\d+)/gm)];
  const chosen = monitors.find((m) => m[1] === '*') ?? monitors[0];
  return chosen ? { x: Number(chosen[2]), y: Number(chosen[3]) } : { x: 0, y: 0 };
}

// The capture's anchor: the island's place in points from the first display's
// top-left corner, y down.
export function anchorFrom(place, origin) {
  return { x: place.x - origin.x, y: place.y - origin.y, width: place.width, height: place.height };
}

function run(command, args) {
  return new Promise((resolve) => {
    execFile(command, args, { timeout: 2000 }, (error, stdout) => resolve(error ? null : stdout));
  });
}

// The island's anchor now, or null when it cannot be found.
export async function islandAnchor() {
  if (!process.env.DISPLAY) return null;
  const [window, monitors] = await Promise.all([
    run('xwininfo', ['-name', ISLAND_WINDOW]), run('xrandr', ['--listmonitors']),
  ]);
  const place = window ? windowPlace(window) : null;
  return place ? anchorFrom(place, firstDisplayOrigin(monitors)) : null;
}
