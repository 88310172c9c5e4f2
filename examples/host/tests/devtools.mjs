// Drives a page of the process's web engine over its remote debugging port
// (loopback only), as a person at the page would: values set in its controls,
// typed text and mouse clicks. Node 20 has no WebSocket client, so this holds
// the small part of one the debugging protocol needs: one text message per
// frame out (masked), fragmented and control frames in.
import { createHash, randomBytes } from 'node:crypto';
import http from 'node:http';
import net from 'node:net';

// A free loopback port for the engine to listen on.
export async function freePort() {
  const server = net.createServer();
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  const { port } = server.address();
  await new Promise((resolve) => server.close(resolve));
  return port;
}

function getJson(port, route) {
  return new Promise((resolve, reject) => {
    const request = http.get({ host: '127.0.0.1', port, path: route, timeout: 5000 }, (response) => {
      let body = '';
      response.setEncoding('utf8');
      response.on('data', (chunk) => { body += chunk; });
      response.on('end', () => {
        try {
          resolve(JSON.parse(body));
        } catch (error) {
          reject(error);
        }
      });
    });
    request.on('timeout', () => request.destroy(new Error('no answer from the debugging port')));
    request.on('error', reject);
  });
}

const pause = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// Waits for a page whose address matches, other than the ones in skip.
export async function waitForPage(port, pattern, { skip = [], timeoutMs = 60000 } = {}) {
  const until = Date.now() + timeoutMs;
  let last = [];
  while (Date.now() < until) {
    try {
      last = await getJson(port, '/json/list');
      const page = last.find((t) => t.type === 'page' && pattern.test(t.url) && !skip.includes(t.id));
      if (page) return page;
    } catch {
      // The engine opens its port with the first page.
    }
    await pause(200);
  }
  throw new Error(`no page like ${pattern} on port ${port}; pages: ${JSON.stringify(last.map((t) => t.url))}`);
}

function frame(text) {
  const payload = Buffer.from(text, 'utf8');
  const mask = randomBytes(4);
  let head;
  if (payload.length < 126) {
    head = Buffer.from([0x81, 0x80 | payload.length]);
  } else if (payload.length < 65536) {
    head = Buffer.alloc(4);
    head[0] = 0x81;
    head[1] = 0x80 | 126;
    head.writeUInt16BE(payload.length, 2);
  } else {
    head = Buffer.alloc(10);
    head[0] = 0x81;
    head[1] = 0x80 | 127;
    head.writeBigUInt64BE(BigInt(payload.length), 2);
  }
  const masked = Buffer.alloc(payload.length);
  for (let i = 0; i < payload.length; i++) masked[i] = payload[i] ^ mask[i % 4];
  return Buffer.concat([head, mask, masked]);
}

export class DevToolsPage {
  static async open(webSocketDebuggerUrl) {
    const url = new URL(webSocketDebuggerUrl);
    if (url.hostname !== '127.0.0.1' && url.hostname !== 'localhost') throw new Error(`not a loopback page: ${url}`);
    const socket = net.connect(Number(url.port), '127.0.0.1');
    await new Promise((resolve, reject) => {
      socket.once('connect', resolve);
      socket.once('error', reject);
    });
    const key = randomBytes(16).toString('base64');
    socket.write(`GET ${url.pathname} HTTP/1.1\r\nHost: ${url.host}\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n`
      + `Sec-WebSocket-Key: ${key}\r\nSec-WebSocket-Version: 13\r\n\r\n`);
    const rest = await new Promise((resolve, reject) => {
      let head = Buffer.alloc(0);
      const take = (chunk) => {
        head = Buffer.concat([head, chunk]);
        const end = head.indexOf('\r\n\r\n');
        if (end < 0) return;
        socket.off('data', take);
        const text = head.subarray(0, end).toString('latin1');
        const accept = createHash('sha1').update(`${key}258EAFA5-E914-47DA-95CA-C5AB0DC85B11`).digest('base64');
        if (!/^HTTP\/1\.1 101/.test(text) || !text.includes(accept)) reject(new Error(`no WebSocket upgrade: ${text}`));
        else resolve(head.subarray(end + 4));
      };
      socket.on('data', take);
      socket.once('error', reject);
    });
    return new DevToolsPage(socket, rest);
  }

  constructor(socket, rest) {
    this.socket = socket;
    this.nextId = 0;
    this.waiting = new Map();
    this.buffer = Buffer.alloc(0);
    this.parts = [];
    this.closed = false;
    socket.on('data', (chunk) => this.take(chunk));
    socket.on('close', () => {
      this.closed = true;
      for (const { reject } of this.waiting.values()) reject(new Error('the page closed its debugging connection'));
      this.waiting.clear();
    });
    socket.on('error', () => {});
    if (rest.length) this.take(rest);
  }

  take(chunk) {
    this.buffer = Buffer.concat([this.buffer, chunk]);
    for (;;) {
      if (this.buffer.length < 2) return;
      const fin = (this.buffer[0] & 0x80) !== 0;
      const opcode = this.buffer[0] & 0x0f;
      let length = this.buffer[1] & 0x7f;
      let at = 2;
      if (length === 126) {
        if (this.buffer.length < 4) return;
        length = this.buffer.readUInt16BE(2);
        at = 4;
      } else if (length === 127) {
        if (this.buffer.length < 10) return;
        length = Number(this.buffer.readBigUInt64BE(2));
        at = 10;
      }
      if (this.buffer.length < at + length) return;
      const payload = this.buffer.subarray(at, at + length);
      this.buffer = this.buffer.subarray(at + length);
      if (opcode === 0x9) {
        // A ping is answered (masked, as a client must).
        const mask = randomBytes(4);
        const masked = Buffer.from(payload.map((b, i) => b ^ mask[i % 4]));
        this.socket.write(Buffer.concat([Buffer.from([0x8a, 0x80 | payload.length]), mask, masked]));
        continue;
      }
      if (opcode === 0x8) {
        this.socket.end();
        return;
      }
      if (opcode === 0x1 || opcode === 0x0) this.parts.push(Buffer.from(payload));
      if (fin && (opcode === 0x1 || opcode === 0x0)) {
        const text = Buffer.concat(this.parts).toString('utf8');
        this.parts = [];
        this.message(JSON.parse(text));
      }
    }
  }

  message(message) {
    if (typeof message.id !== 'number' || !this.waiting.has(message.id)) return;
    const { resolve, reject } = this.waiting.get(message.id);
    this.waiting.delete(message.id);
    if (message.error) reject(new Error(`${message.error.message} (${message.error.code})`));
    else resolve(message.result);
  }

  send(method, params = {}) {
    if (this.closed) return Promise.reject(new Error('the page closed its debugging connection'));
    const id = ++this.nextId;
    return new Promise((resolve, reject) => {
      this.waiting.set(id, { resolve, reject });
      this.socket.write(frame(JSON.stringify({ id, method, params })));
    });
  }

  // The value of an expression evaluated in the page (promises awaited).
  async evaluate(expression) {
    const result = await this.send('Runtime.evaluate', { expression, returnByValue: true, awaitPromise: true });
    if (result.exceptionDetails) {
      throw new Error(`page threw: ${result.exceptionDetails.exception?.description ?? result.exceptionDetails.text}`);
    }
    return result.result.value;
  }

  // Polls an expression until it is truthy; resolves with its value.
  async waitUntil(expression, what, timeoutMs = 30000) {
    const until = Date.now() + timeoutMs;
    let value;
    while (Date.now() < until) {
      value = await this.evaluate(expression);
      if (value) return value;
      await pause(100);
    }
    throw new Error(`the page never showed ${what}; last: ${JSON.stringify(value)}`);
  }

  // A left click in the middle of the element, as the pointer would make it.
  async click(selector) {
    const box = await this.evaluate(`(() => {
      const node = document.querySelector(${JSON.stringify(selector)});
      node.scrollIntoView({ block: 'center' });
      const r = node.getBoundingClientRect();
      return { x: r.left + r.width / 2, y: r.top + r.height / 2, disabled: !!node.disabled };
    })()`);
    if (box.disabled) throw new Error(`${selector} is disabled`);
    for (const type of ['mouseMoved', 'mousePressed', 'mouseReleased']) {
      await this.send('Input.dispatchMouseEvent', {
        type, x: box.x, y: box.y, button: type === 'mouseMoved' ? 'none' : 'left', clickCount: 1,
      });
    }
  }

  // Chooses a value of a select, a date or time input, as the control's own
  // picker would: the value changes, then its input and change events fire.
  async choose(selector, value) {
    const done = await this.evaluate(`(() => {
      const node = document.querySelector(${JSON.stringify(selector)});
      if (!node || node.disabled) return false;
      node.focus();
      node.value = ${JSON.stringify(value)};
      node.dispatchEvent(new Event('input', { bubbles: true }));
      node.dispatchEvent(new Event('change', { bubbles: true }));
      return node.value === ${JSON.stringify(value)};
    })()`);
    if (!done) throw new Error(`${selector} did not take ${JSON.stringify(value)} (missing or disabled)`);
  }

  // Types text into the element, replacing what it held.
  async type(selector, text) {
    await this.evaluate(`(() => {
      const node = document.querySelector(${JSON.stringify(selector)});
      node.focus();
      node.select();
    })()`);
    await this.send('Input.insertText', { text });
  }

  async screenshot() {
    const { data } = await this.send('Page.captureScreenshot', { format: 'png' });
    return Buffer.from(data, 'base64');
  }

  close() {
    this.socket.destroy();
  }
}
