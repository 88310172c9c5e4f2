// Starts the built CorvaneNativeHost and speaks to it over its pipes the way the
// host application does: bytes in on standard input, JSON lines out.
import { spawn } from 'node:child_process';
import { mkdtempSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';

export const hostBinary = process.env.CORVANE_NATIVE_HOST;
if (!hostBinary) throw new Error('CORVANE_NATIVE_HOST must name the built executable');

export function tempDir(prefix = 'corvane-host-') {
  return mkdtempSync(path.join(tmpdir(), prefix));
}

export function baseEnv(extra = {}) {
  const env = { ...process.env, QT_QPA_PLATFORM: 'offscreen', ...extra };
  for (const [k, v] of Object.entries(env)) if (v === undefined) delete env[k];
  return env;
}

// Runs a one-shot invocation to its end; resolves with raw stdout/stderr bytes.
export function runOnce(args, { env = baseEnv(), argv0, cwd } = {}) {
  return new Promise((resolve, reject) => {
    const child = spawn(hostBinary, args, { env, argv0, cwd, stdio: ['pipe', 'pipe', 'pipe'] });
    const out = [];
    const err = [];
    child.stdout.on('data', (d) => out.push(d));
    child.stderr.on('data', (d) => err.push(d));
    child.on('error', reject);
    child.on('close', (code, signal) =>
      resolve({ code, signal, stdout: Buffer.concat(out), stderr: Buffer.concat(err) }));
    child.stdin.end();
  });
}

export class HostProcess {
  constructor(args, { env = baseEnv() } = {}) {
    this.child = spawn(hostBinary, args, { env, stdio: ['pipe', 'pipe', 'pipe'] });
    this.rawLines = [];
    this.waiters = [];
    this.stderr = '';
    let pending = Buffer.alloc(0);
    this.child.stdout.on('data', (chunk) => {
      pending = Buffer.concat([pending, chunk]);
      let at;
      while ((at = pending.indexOf(0x0a)) >= 0) {
        this.rawLines.push(pending.subarray(0, at).toString('utf8'));
        pending = pending.subarray(at + 1);
        this.wake();
      }
    });
    this.child.stdin.on('error', () => {}); // the process may exit first
    this.child.stderr.on('data', (d) => { this.stderr += d.toString(); });
    this.exited = new Promise((resolve) => {
      this.child.on('close', (code, signal) => {
        this.closed = true;
        this.wake();
        resolve({ code, signal });
      });
    });
  }

  static async start(dataDir = tempDir(), options = {}) {
    const host = new HostProcess(['--data', dataDir, ...(options.args ?? [])], options);
    host.dataDir = dataDir;
    host.ready = await host.nextMessage();
    return host;
  }

  wake() {
    const waiters = this.waiters;
    this.waiters = [];
    for (const w of waiters) w();
  }

  // The next raw output line (text without its newline), or null at exit.
  async nextRawLine() {
    while (this.rawLines.length === 0) {
      if (this.closed) return null;
      await new Promise((resolve) => this.waiters.push(resolve));
    }
    return this.rawLines.shift();
  }

  async nextMessage() {
    const line = await this.nextRawLine();
    if (line === null) throw new Error(`process ended; stderr: ${this.stderr}`);
    return JSON.parse(line);
  }

  write(bytes) {
    return new Promise((resolve, reject) =>
      this.child.stdin.write(bytes, (error) => (error ? reject(error) : resolve())));
  }

  async request(id, method, params) {
    const envelope = params === undefined ? { id, method } : { id, method, params };
    await this.write(JSON.stringify(envelope) + '\n');
    return this.nextMessage();
  }

  endInput() {
    this.child.stdin.end();
    return this.exited;
  }

  kill() {
    if (!this.closed) this.child.kill('SIGKILL');
    return this.exited;
  }
}
