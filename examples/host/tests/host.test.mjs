// Drives the example host's prompt as a person would, on a virtual display:
// one capture dragged with the pointer, the task listed, its editor opened.
// Run under run-under-xvfb.sh with CORVANE_NATIVE_HOST set.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync, spawn } from 'node:child_process';
import { existsSync, mkdirSync, mkdtempSync, readFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
const binary = process.env.CORVANE_NATIVE_HOST;
const screenshotTool = path.join(path.dirname(binary), 'corvane-screenshot');

class Prompt {
  constructor(dataDir) {
    this.child = spawn(process.execPath, [path.join(here, '..', 'host.mjs'), '--binary', binary, '--data', dataDir], {
      env: { ...process.env, QT_QPA_PLATFORM: 'xcb' }, stdio: ['pipe', 'pipe', 'inherit'],
    });
    this.text = '';
    this.read = 0;
    this.waiters = [];
    this.child.stdout.on('data', (d) => {
      this.text += d.toString();
      for (const wake of this.waiters.splice(0)) wake();
    });
    this.exited = new Promise((resolve) => this.child.on('close', (code) => {
      this.closed = true;
      for (const wake of this.waiters.splice(0)) wake();
      resolve(code);
    }));
  }

  // Resolves with the match of pattern in the output after what was read.
  async waitFor(pattern) {
    for (;;) {
      const match = pattern.exec(this.text.slice(this.read));
      if (match) {
        this.read += match.index + match[0].length;
        return match;
      }
      if (this.closed) throw new Error(`prompt ended before ${pattern}; output:\n${this.text}`);
      await new Promise((resolve) => this.waiters.push(resolve));
    }
  }

  type(line) {
    this.child.stdin.write(`${line}\n`);
  }
}

function xdotool(...args) {
  execFileSync('xdotool', args.map(String), { stdio: 'ignore' });
}

test('a person captures a region, lists it and opens its editor', async () => {
  const work = mkdtempSync(path.join(tmpdir(), 'corvane-example-'));
  const prompt = new Prompt(path.join(work, 'Data'));
  await prompt.waitFor(/ready: 0 tasks/);

  prompt.type('capture');
  await prompt.waitFor(/select a region on the screen/);
  xdotool('mousemove', 150, 120);
  xdotool('mousedown', 1);
  xdotool('mousemove', 300, 200);
  xdotool('mousemove', 460, 300);
  xdotool('mouseup', 1);
  const [, id] = await prompt.waitFor(/captured: ([0-9A-F-]{36})/);

  prompt.type('tasks');
  await prompt.waitFor(new RegExp(` 1\\. .*\\[inbox\\].*${id}`));
  prompt.type('editor 1');
  await prompt.waitFor(new RegExp(`editor opened for ${id}`));
  // The pointer rests on the island, as a person's would, to keep it open.
  xdotool('mousemove', 640, 400);
  xdotool('mousemove', 640, 3);
  prompt.type('island');
  await prompt.waitFor(/island expanded \(1 tasks\)/);
  const artefacts = process.env.CORVANE_ARTEFACTS;
  if (artefacts) {
    // A picture to look at: a few more round trips give the island its turns.
    for (let turn = 0; turn < 10; turn++) {
      prompt.type('island');
      await prompt.waitFor(/island expanded/);
    }
    mkdirSync(artefacts, { recursive: true });
    execFileSync(screenshotTool, ['-x', '-t', 'png', '-R', '0,0,1280,800', path.join(artefacts, 'island-after-capture.png')]);
  }

  prompt.type('quit');
  await prompt.waitFor(/bye/);
  assert.equal(await prompt.exited, 0);
  // The host's tasks are kept beside the data folder.
  const kept = JSON.parse(readFileSync(path.join(work, 'host-tasks.json'), 'utf8'));
  assert.deepEqual(Object.keys(kept.tasks), [id]);
  assert.equal(existsSync(path.join(work, 'Island')), true);
});
