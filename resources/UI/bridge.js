// The page side of the bridge to the native window, shared by every page:
// posting an action, receiving messages (Base64 of UTF-8 JSON, each an object
// whose "type" names it) and handing them to the page's handlers by type, and
// a fresh upper-case UUID for operation ids.
//
// A page adds handlers with on({type: function (message) {...}}); several
// modules of one page may add handlers for the same type, which run in the
// order they were added. window.corvaneReceive, which the native side calls
// by name, exists from the first handler on, so a page that registered
// nothing still ignores every message.

var handlers = Object.create(null);  // type -> [function (message)]
var listening = false;
var hooks = {
  accept: null,     // function (message) -> false to drop it before any handler
  after: null,      // function (message) after its handlers ran
  failed: null      // function (error): an unreadable message or a handler that threw
};

export function post(action, fields) {
  var message = Object.assign({ action: action }, fields || {});
  try {
    window.webkit.messageHandlers.corvane.postMessage(message);
  } catch (e) {
    // Outside its window a page has nobody to post to.
  }
}

export function uuid() {
  if (window.crypto && crypto.randomUUID) return crypto.randomUUID().toUpperCase();
  var b = new Uint8Array(16);
  crypto.getRandomValues(b);
  b[6] = (b[6] & 0x0f) | 0x40; b[8] = (b[8] & 0x3f) | 0x80;
  var h = Array.prototype.map.call(b, function (x) { return (x + 0x100).toString(16).slice(1); }).join('');
  return (h.slice(0, 8) + '-' + h.slice(8, 12) + '-' + h.slice(12, 16) + '-' + h.slice(16, 20) + '-' +
          h.slice(20)).toUpperCase();
}

// Throws on anything that is not Base64 of UTF-8 JSON.
export function decode(base64) {
  var bytes = Uint8Array.from(atob(base64), function (c) { return c.charCodeAt(0); });
  return JSON.parse(new TextDecoder().decode(bytes));
}

function dispatch(message) {
  var list = handlers[message.type] || [];
  list.slice().forEach(function (handler) { handler(message); });
  if (hooks.after) hooks.after(message);
}

function receive(base64) {
  var message;
  try {
    message = decode(base64);
  } catch (e) {
    // A message the page cannot read changes nothing on the page.
    if (hooks.failed) hooks.failed(e);
    return;
  }
  if (!message || typeof message !== 'object' || typeof message.type !== 'string') return;
  if (hooks.accept && !hooks.accept(message)) return;
  if (!hooks.failed) {
    dispatch(message);
    return;
  }
  try {
    dispatch(message);
  } catch (e) {
    hooks.failed(e);
  }
}

export function on(table) {
  Object.keys(table).forEach(function (type) {
    if (!handlers[type]) handlers[type] = [];
    handlers[type].push(table[type]);
  });
  // Assigned, not defined as a property, so whatever wrapped the receiver
  // before the page's scripts ran still sees it.
  if (!listening) {
    listening = true;
    window.corvaneReceive = receive;
  }
}

// Page-wide hooks: accept, after and failed (see above); a missing key
// leaves that hook as it was.
export function configure(options) {
  Object.keys(hooks).forEach(function (name) {
    if (options && typeof options[name] === 'function') hooks[name] = options[name];
  });
}
