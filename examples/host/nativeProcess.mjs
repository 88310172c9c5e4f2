// The native process as a child: JSON lines in and out, requests answered by
// id, events handed to a listener. Nothing here knows what the methods mean.
import { spawn } from 'node:child_process';
import { EventEmitter } from 'node:events';

export class NativeProcess extends EventEmitter {
  constructor(binary, args, { env = process.env } = {}) {
    super();
    // Its own process group: a Ctrl-C at the prompt reaches only the host,
    // which then closes the process in order instead of it dying mid-write.
    this.child = spawn(binary, args, { env, stdio: ['pipe', 'pipe', 'pipe'], detached: true });
    this.waiting = new Map(); // request id -> { resolve }
    this.nextId = 0;
    let pending = Buffer.alloc(0);
    this.child.stdout.on('data', (chunk) => {
      pending = Buffer.concat([pending, chunk]);
      let at;
      while ((at = pending.indexOf(0x0a)) >= 0) {
        const line = pending.subarray(0, at).toString('utf8');
        pending = pending.subarray(at + 1);
        this.take(line);
      }
    });
    this.child.stderr.on('data', (d) => this.emit('stderr', d.toString()));
    this.child.stdin.on('error', () => {}); // the process may be gone first
    this.exited = new Promise((resolve) => {
      this.child.on('close', (code, signal) => {
        for (const { resolve: answer } of this.waiting.values()) answer({ error: '本地进程已退出' });
        this.waiting.clear();
        resolve({ code, signal });
      });
    });
  }

  take(line) {
    let message;
    try {
      message = JSON.parse(line);
    } catch {
      this.emit('garbage', line);
      return;
    }
    if (typeof message.id === 'string' && this.waiting.has(message.id)) {
      const { resolve } = this.waiting.get(message.id);
      this.waiting.delete(message.id);
      resolve(message);
    } else if (typeof message.event === 'string') {
      this.emit('event', message);
    }
  }

  // Resolves with the whole answer line: { id, result } or { id, error, errorCode? }.
  call(method, params) {
    const id = `h${++this.nextId}`;
    const line = JSON.stringify(params === undefined ? { id, method } : { id, method, params }) + '\n';
    return new Promise((resolve) => {
      this.waiting.set(id, { resolve });
      this.child.stdin.write(line);
    });
  }

  // Fire-and-forget answers to the process's own requests.
  send(method, params) {
    return this.call(method, params);
  }

  endInput() {
    this.child.stdin.end();
    return this.exited;
  }
}
