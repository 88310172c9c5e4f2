#!/bin/sh
# Runs a test binary under a real window manager (openbox) on the display the
# caller gives (run it through run-under-xvfb.sh), with a compositing manager
# (xcompmgr) when the first argument is "composited", without one when it is
# "plain". The test reads CORVANE_TEST_COMPOSITOR to know which it got.
set -eu
mode="$1"
shift
for tool in openbox xprop; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "$tool is missing (scripts/install-deps)" >&2
    exit 1
  fi
done
pids=""
cleanup() {
  for pid in $pids; do kill "$pid" 2>/dev/null || true; done
}
trap cleanup EXIT INT TERM

# An empty configuration home: no user's openbox settings or autostart.
config="$(mktemp -d)"
pids="$pids"
XDG_CONFIG_HOME="$config" openbox --sm-disable >/dev/null 2>&1 &
pids="$pids $!"
# The window manager is up once it names its check window on the root.
tries=0
until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; do
  tries=$((tries + 1))
  if [ "$tries" -gt 200 ]; then echo "openbox did not start" >&2; exit 1; fi
  sleep 0.05
done

case "$mode" in
  composited)
    if ! command -v xcompmgr >/dev/null 2>&1; then
      echo "xcompmgr is missing (scripts/install-deps)" >&2
      exit 1
    fi
    xcompmgr >/dev/null 2>&1 &
    pids="$pids $!"
    export CORVANE_TEST_COMPOSITOR=1
    ;;
  plain)
    export CORVANE_TEST_COMPOSITOR=0
    ;;
  *)
    echo "usage: $0 composited|plain test [arguments]" >&2
    exit 2
    ;;
esac

status=0
"$@" || status=$?
rm -rf "$config"
exit "$status"
