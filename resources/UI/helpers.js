// Small helpers every page shares.

// The element with that id, or null.
export function $(id) { return document.getElementById(id); }

// A value read from a message as text: anything that is not a string is ''.
export function text(value) { return typeof value === 'string' ? value : ''; }

// A value read from a message as a list: anything that is not an array is [].
export function list(value) { return Array.isArray(value) ? value : []; }

// The first item of items whose id is id, or null.
export function findByID(items, id) {
  var found = list(items).filter(function (item) { return item && item.id === id; })[0];
  return found || null;
}

// Functions called in the order they were added, each with the same value.
// One that throws is reported and does not stop the others, as with the
// listeners of an event. call answers whether any of them returned true.
export function listeners() {
  var added = [];
  return {
    add: function (listener) { added.push(listener); },
    call: function (value) {
      var answered = false;
      added.slice().forEach(function (listener) {
        try {
          if (listener(value) === true) answered = true;
        } catch (error) {
          setTimeout(function () { throw error; });
        }
      });
      return answered;
    }
  };
}
