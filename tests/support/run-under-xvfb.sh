#!/bin/sh
# Runs a test binary on a private virtual X display of 1280 x 800 points.
set -eu
if ! command -v xvfb-run >/dev/null 2>&1; then
  echo "xvfb-run is missing (package xvfb)" >&2
  exit 1
fi
export QT_QPA_PLATFORM=xcb
# An X session: a Wayland display inherited from the desktop around the tests
# would send the capture to the desktop's portal instead.
unset WAYLAND_DISPLAY
exec xvfb-run -a -s "-screen 0 1280x800x24" "$@"
