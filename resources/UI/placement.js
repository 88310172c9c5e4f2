// Where the pages' pop-ups go: pure geometry from the opener's box (as
// getBoundingClientRect gives it), the pop-up's size and the window's.

// A menu under its opener, kept 8 px inside the window; above the opener
// when it would not fit below.
export function menuPosition(box, size, viewport) {
  var left = Math.max(8, Math.min(box.left, viewport.width - size.width - 8));
  var top = box.bottom + 4 + size.height < viewport.height ? box.bottom + 4 : Math.max(8, box.top - size.height - 4);
  return { left: left, top: top };
}

// The tag picker: at least 260 px wide, below its tag when there is room for
// 180 px of list or more room below than above, else above it; its list
// between 96 and 280 px high. Styles as the page sets them ('' clears one).
export function pickerPlacement(box, viewport) {
  var width = Math.max(box.width, 260);
  var left = Math.min(box.left, viewport.width - width - 8);
  var below = viewport.height - box.bottom - 12;
  var above = box.top - 12;
  var placed = { width: width + 'px', left: Math.max(8, left) + 'px' };
  if (below >= 180 || below >= above) {
    placed.top = (box.bottom + 4) + 'px';
    placed.bottom = '';
    placed.listMaxHeight = Math.max(96, Math.min(280, below - 52)) + 'px';
  } else {
    placed.top = '';
    placed.bottom = (viewport.height - box.top + 4) + 'px';
    placed.listMaxHeight = Math.max(96, Math.min(280, above - 52)) + 'px';
  }
  return placed;
}
