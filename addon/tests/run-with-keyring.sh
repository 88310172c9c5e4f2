#!/usr/bin/env bash
# Runs a command inside a private D-Bus session with its own Secret Service:
# a gnome-keyring daemon over a fresh home folder whose "login" collection is
# created, unlocked and made the default. Everything is torn down afterwards.
#
#   QUAYLET_KEYRING_TOOL=<path> run-with-keyring.sh <command...>
set -euo pipefail

if [ "${QUAYLET_IN_KEYRING_SESSION:-}" != 1 ]; then
  export QUAYLET_IN_KEYRING_SESSION=1
  exec dbus-run-session -- "$0" "$@"
fi

: "${QUAYLET_KEYRING_TOOL:?path of quaylet-keyring-tool}"
root="$(mktemp -d "${TMPDIR:-/tmp}/quaylet-keyring.XXXXXX")"
export HOME="$root/home"
export XDG_DATA_HOME="$HOME/.local/share" XDG_CONFIG_HOME="$HOME/.config"
export XDG_CACHE_HOME="$HOME/.cache" XDG_RUNTIME_DIR="$root/run"
mkdir -p "$XDG_DATA_HOME" "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
# No display: an unlock prompt cannot be shown and counts as dismissed.
unset DISPLAY WAYLAND_DISPLAY

# A non-empty password makes the daemon create the "login" collection and
# point the "default" alias at it (an empty one creates nothing).
export QUAYLET_KEYRING_LOGIN="quaylet-test-login"
printf "%s" "$QUAYLET_KEYRING_LOGIN" |
  gnome-keyring-daemon --foreground --unlock --components=secrets >"$root/daemon.log" 2>&1 &
daemon=$!

cleanup() {
  kill "$daemon" 2>/dev/null || true
  wait "$daemon" 2>/dev/null || true
  rm -rf "$root"
}
trap cleanup EXIT

if ! "$QUAYLET_KEYRING_TOOL" wait-ready; then
  cat "$root/daemon.log" >&2
  exit 1
fi

set +e
"$@"
status=$?
set -e
exit "$status"
