#!/bin/sh
# Runs a test binary on a private virtual X display of 1280 x 800 points.
# The server picks a free display itself and names it (-displayfd): tests
# started side by side never race for one, as they can with xvfb-run -a.
set -eu
if ! command -v Xvfb >/dev/null 2>&1; then
  echo "Xvfb is missing (package xvfb)" >&2
  exit 1
fi
export QT_QPA_PLATFORM=xcb
# An X session: a Wayland display inherited from the desktop around the tests
# would send the capture to the desktop's portal instead.
unset WAYLAND_DISPLAY

# Servers start and stop in turn, locked on this script: a server still
# stopping has let go of its display number but not yet of its socket, and a
# new server on that number had its first clients refused.
exec 9<"$0"
folder="$(mktemp -d)"
server=""
cleanup() {
  if [ -n "$server" ]; then
    flock 9
    kill "$server" 2>/dev/null || true
    wait "$server" 2>/dev/null || true
    flock -u 9
  fi
  rm -rf "$folder"
}
trap cleanup EXIT
trap 'exit 143' INT TERM
mkfifo "$folder/display"
flock 9
# -noreset: a server resets when its last client leaves and meanwhile refuses
# new ones, so a test's second program could find the display gone.
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp -noreset 3>"$folder/display" 2>"$folder/log" &
server=$!
number=""
read -r number <"$folder/display" || true
flock -u 9
if [ -z "$number" ]; then
  echo "Xvfb did not start:" >&2
  cat "$folder/log" >&2
  exit 1
fi
status=0
DISPLAY=":$number" "$@" || status=$?
exit "$status"
