// Starts the built CorvaneNativeHost and speaks to it over its pipes the way the
// host application does: bytes in on standard input, JSON lines out.
import { spawn } from 'node:child_process';
import { mkdirSync, mkdtempSync, writeFileSync } from 'node:fs';
import { deflateSync } from 'node:zlib';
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
// The process starts in a fresh folder unless told otherwise, so nothing it
// writes by a relative name can land in the source tree the tests run from.
export function runOnce(args, { env = baseEnv(), argv0, cwd = tempDir('corvane-cwd-'), uid, gid } = {}) {
  return new Promise((resolve, reject) => {
    const child = spawn(hostBinary, args, { env, argv0, cwd, uid, gid, stdio: ['pipe', 'pipe', 'pipe'] });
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
  // wrap: a command line the executable and its arguments are appended to (a
  // namespace of the test's own), which must end by exec'ing them.
  constructor(args, { env = baseEnv(), cwd = tempDir('corvane-cwd-'), wrap = [] } = {}) {
    const [command, ...prefix] = [...wrap, hostBinary];
    this.child = spawn(command, [...prefix, ...args], { env, cwd, stdio: ['pipe', 'pipe', 'pipe'] });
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

  // The data folder sits in a temporary folder of its own, so the island
  // folder beside it is this process's alone.
  static async start(dataDir = path.join(tempDir(), 'Data'), options = {}) {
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

// Sends a request with a fresh id and resolves with its answer; events that
// arrive meanwhile are kept in host.events, in order.
let nextRequestId = 0;
HostProcess.prototype.call = async function call(method, params) {
  const id = `r${++nextRequestId}`;
  await this.write(JSON.stringify(params === undefined ? { id, method } : { id, method, params }) + '\n');
  return this.answerTo(id);
};

// Resolves with the line answering id; other lines go to host.events.
HostProcess.prototype.answerTo = async function answerTo(id) {
  this.events ??= [];
  for (;;) {
    const message = await this.nextMessage();
    if (message.id === id) return message;
    if (message.id !== undefined) throw new Error(`answer to ${message.id} while waiting for ${id}`);
    this.events.push(message);
  }
};

// Resolves with the next event named name (earlier kept events first).
HostProcess.prototype.nextEvent = async function nextEvent(name, accept = () => true) {
  this.events ??= [];
  const at = this.events.findIndex((e) => e.event === name && accept(e));
  if (at >= 0) return this.events.splice(at, 1)[0];
  for (;;) {
    const message = await this.nextMessage();
    if (message.event === name && accept(message)) return message;
    this.events.push(message);
  }
};

// A small valid PNG: width x height pixels of one RGB colour.
export function pngBytes(width = 4, height = 3, rgb = [200, 40, 40]) {
  const crcTable = Array.from({ length: 256 }, (_, n) => {
    let c = n;
    for (let k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
    return c >>> 0;
  });
  const crc = (bytes) => {
    let c = 0xffffffff;
    for (const b of bytes) c = crcTable[(c ^ b) & 0xff] ^ (c >>> 8);
    return (c ^ 0xffffffff) >>> 0;
  };
  const chunk = (type, data) => {
    const body = Buffer.concat([Buffer.from(type, 'ascii'), data]);
    const out = Buffer.alloc(8 + data.length + 4);
    out.writeUInt32BE(data.length, 0);
    body.copy(out, 4);
    out.writeUInt32BE(crc(body), 8 + data.length);
    return out;
  };
  const header = Buffer.alloc(13);
  header.writeUInt32BE(width, 0);
  header.writeUInt32BE(height, 4);
  header[8] = 8; // bit depth
  header[9] = 2; // RGB
  const rows = [];
  for (let y = 0; y < height; y++) rows.push(Buffer.from([0, ...Array(width).fill(rgb).flat()]));
  return Buffer.concat([
    Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]),
    chunk('IHDR', header),
    chunk('IDAT', deflateSync(Buffer.concat(rows))),
    chunk('IEND', Buffer.alloc(0)),
  ]);
}

// A process whose data home (and so its Trash) is a fresh folder, with one
// imported screenshot, and a text file beside it to add as an attachment.
export async function startWithTask(noteName = '需求 说明.txt') {
  const home = tempDir('corvane-home-');
  mkdirSync(path.join(home, 'data'));
  const host = await HostProcess.start(tempDir(), { env: baseEnv({ XDG_DATA_HOME: path.join(home, 'data') }) });
  const files = tempDir('corvane-files-');
  const image = path.join(files, 'shot.png');
  writeFileSync(image, pngBytes(8, 6));
  const note = path.join(files, noteName);
  writeFileSync(note, '主视觉海报\n');
  const captureID = (await host.call('import', { path: image, showEditor: false })).result;
  if (typeof captureID !== 'string') throw new Error(`import answered ${JSON.stringify(captureID)}`);
  return { host, home, files, note, captureID };
}
