// The example host's prompt as a person types at it: lines in, and what it
// says read back in order. Needs CORVANE_NATIVE_HOST.
import { spawn } from 'node:child_process';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
export const binary = process.env.CORVANE_NATIVE_HOST;
if (!binary) throw new Error('CORVANE_NATIVE_HOST must name the built CorvaneNativeHost');
export const screenshotTool = path.join(path.dirname(binary), 'corvane-screenshot');

export class Prompt {
  // host: the example host's script (another one to compare with, if given);
  // cwd: the folder the prompt runs in.
  constructor(dataDir, { env = {}, host = path.join(here, '..', 'host.mjs'), quietErrors = false, cwd } = {}) {
    this.child = spawn(process.execPath, [host, '--binary', binary, '--data', dataDir], {
      env: { ...process.env, QT_QPA_PLATFORM: 'xcb', ...env }, stdio: ['pipe', 'pipe', quietErrors ? 'pipe' : 'inherit'],
      cwd,
    });
    this.text = '';
    this.errors = '';
    this.read = 0;
    this.waiters = [];
    this.child.stdout.on('data', (d) => {
      this.text += d.toString();
      for (const wake of this.waiters.splice(0)) wake();
    });
    this.child.stderr?.on('data', (d) => { this.errors += d.toString(); });
    this.exited = new Promise((resolve) => this.child.on('close', (code) => {
      this.closed = true;
      for (const wake of this.waiters.splice(0)) wake();
      resolve(code);
    }));
  }

  // Resolves with the match of pattern in the output after what was read.
  async waitFor(pattern, timeoutMs = 120000) {
    const until = Date.now() + timeoutMs;
    for (;;) {
      const match = pattern.exec(this.text.slice(this.read));
      if (match) {
        this.read += match.index + match[0].length;
        return match;
      }
      if (this.closed || Date.now() > until) {
        throw new Error(`prompt ${this.closed ? 'ended' : 'said nothing'} like ${pattern}; output:\n${this.text.slice(-6000)}`);
      }
      await new Promise((resolve) => {
        this.waiters.push(resolve);
        setTimeout(resolve, 500);
      });
    }
  }

  // The last line of everything said so far that starts with the prefix.
  last(prefix) {
    const lines = this.text.split('\n').filter((line) => line.startsWith(prefix));
    return lines.length ? lines[lines.length - 1].slice(prefix.length) : undefined;
  }

  // Resolves once task 1's recognition is no longer pending, asking `tasks`
  // every half second for two minutes at most.
  async recognised() {
    for (let round = 0; round < 240; round++) {
      this.type('tasks');
      const [, ocr] = await this.waitFor(/ 1\. .*ocr:(\S+)/);
      if (ocr !== 'pending') return ocr;
      await new Promise((resolve) => setTimeout(resolve, 500));
    }
    throw new Error('the recognition never finished');
  }

  type(line) {
    this.child.stdin.write(`${line}\n`);
  }

  // After a failed step: the native process follows when its input closes.
  stop() {
    if (!this.closed) this.child.kill('SIGKILL');
  }
}
