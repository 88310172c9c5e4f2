#!/bin/bash
# Runs a command inside a Wayland session of its own: a headless sway with
# XWayland, a private session bus, PipeWire, and the desktop portal with its
# wlroots backend (screenshots through grim). A native Wayland client
# (swaybg) fills the output with a known pattern, so what the command captures
# can be compared pixel for pixel.
#   run-under-sway.sh [--scale N] [--asking-portal] command...
# The command sees WAYLAND_DISPLAY, DISPLAY (XWayland), SWAYSOCK, the bus, and
#   CORVANE_TEST_PATTERN  the pattern image, one pixel per output pixel
#   CORVANE_TEST_SCALE    the output's scale; the layout is 1280 x 800 points
#   CORVANE_PORTAL_PID    the portal's process (the frontend)
# With --asking-portal the portal's screenshots come from the tests' own backend
# that asks the user first (portal-backend-asking.py, as GNOME's and KDE's do),
# with the portal's permission store; the command also sees
#   CORVANE_PORTAL_CONTROL  the file the backend's access dialog takes its answer from
#   CORVANE_PORTAL_LOG      the file the backend tells what it did
# Every socket and display number is chosen free at run time.
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
scale=1
asking=0
while :; do
  case "${1:-}" in
    --scale) scale="$2"; shift 2 ;;
    --asking-portal) asking=1; shift ;;
    *) break ;;
  esac
done

# A private bus first: everything below lives on it.
if [ -z "${CORVANE_SWAY_BUS:-}" ]; then
  export CORVANE_SWAY_BUS=1
  flags=(--scale "$scale")
  if [ "$asking" -eq 1 ]; then flags+=(--asking-portal); fi
  exec dbus-run-session -- "$0" "${flags[@]}" "$@"
fi

for tool in sway Xwayland grim swaybg pipewire swaymsg xhost; do
  command -v "$tool" >/dev/null || { echo "run-under-sway: $tool is missing (scripts/install-deps)" >&2; exit 1; }
done

# XWayland's display starts and stops under the lock the virtual X displays of
# run-under-xvfb.sh take: one stopping lets go of its number before its socket,
# and a display started on that number meanwhile refused its first clients.
exec 9<"$here/../../../tests/support/run-under-xvfb.sh"

work="$(mktemp -d "${TMPDIR:-/tmp}/corvane-sway-XXXXXX")"
chmod 755 "$work"
pids=()
cleanup() {
  # A test may have stopped the portal to make it hang.
  flock 9
  for pid in "${pids[@]}"; do kill -CONT "$pid" 2>/dev/null || true; kill "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  flock -u 9
  # The bus starts the document portal, which mounts its files in the runtime folder.
  if mountpoint -q "$XDG_RUNTIME_DIR/doc" 2>/dev/null; then
    fusermount3 -u -z "$XDG_RUNTIME_DIR/doc" 2>/dev/null || fusermount -u -z "$XDG_RUNTIME_DIR/doc" 2>/dev/null \
      || umount -l "$XDG_RUNTIME_DIR/doc" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT

export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
# Whatever the session's services keep (keyring, portal state) stays in here.
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share" \
  XDG_CACHE_HOME="$work/home/.cache"
mkdir -p "$HOME"
export WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman
export XDG_CURRENT_DESKTOP=sway XDG_SESSION_TYPE=wayland
unset WAYLAND_DISPLAY DISPLAY SWAYSOCK

# sway refuses to run as root; it runs as nobody, the clients as we are.
as_sway=()
if [ "$(id -u)" -eq 0 ]; then
  chown 65534:65534 "$XDG_RUNTIME_DIR"
  as_sway=(setpriv --reuid=65534 --regid=65534 --clear-groups)
fi

width=$((1280 * scale)); height=$((800 * scale))
cat > "$work/sway.conf" <<EOF
output HEADLESS-1 resolution ${width}x${height} position 0 0 scale $scale
xwayland force
default_border none
default_floating_border none
focus_follows_mouse no
EOF
flock 9
HOME="$XDG_RUNTIME_DIR" "${as_sway[@]}" sway -c "$work/sway.conf" > "$work/sway.log" 2>&1 &
pids+=($!)

fail() { echo "run-under-sway: $1" >&2; tail -n 30 "$work"/*.log >&2 || true; exit 1; }
wait_for() { # condition, what
  for _ in $(seq 200); do eval "$1" && return 0; sleep 0.05; done
  fail "$2"
}

wait_for 'ls "$XDG_RUNTIME_DIR"/sway-ipc.*.sock >/dev/null 2>&1' "sway did not start"
export SWAYSOCK="$(ls "$XDG_RUNTIME_DIR"/sway-ipc.*.sock | head -n 1)"
wait_for '[ -n "$(ls "$XDG_RUNTIME_DIR" | grep -E "^wayland-[0-9]+$" | head -n 1)" ]' "no Wayland socket"
export WAYLAND_DISPLAY="$(ls "$XDG_RUNTIME_DIR" | grep -E '^wayland-[0-9]+$' | head -n 1)"
# XWayland's display number is the one sway found free; its children know it.
wait_for 'swaymsg -q exec "printenv DISPLAY > \"$XDG_RUNTIME_DIR/display\"" && sleep 0.05 && [ -s "$XDG_RUNTIME_DIR/display" ]' \
  "XWayland did not start"
export DISPLAY="$(cat "$XDG_RUNTIME_DIR/display")"
flock -u 9
if [ "${#as_sway[@]}" -gt 0 ]; then
  # XWayland admits only the user it runs as; the clients run as we are.
  "${as_sway[@]}" xhost "+si:localuser:$(id -un)" >/dev/null || fail "XWayland refused our user"
fi

# The pattern, drawn by a native Wayland client one pixel per output pixel.
export CORVANE_TEST_PATTERN="$work/pattern.png" CORVANE_TEST_SCALE="$scale"
/usr/bin/python3 "$here/pattern-image.py" make "$width" "$height" "$CORVANE_TEST_PATTERN"
swaybg -o '*' -m stretch -i "$CORVANE_TEST_PATTERN" > "$work/swaybg.log" 2>&1 &
pids+=($!)
wait_for 'grim "$work/check.png" 2>/dev/null && /usr/bin/python3 "$here/pattern-image.py" same "$work/check.png" "$CORVANE_TEST_PATTERN"' \
  "the pattern never reached the screen"
rm -f "$work/check.png"

# What the bus starts (the permission store, the keyring) keeps its files in
# here too, not in the home the bus itself was started from.
dbus-update-activation-environment WAYLAND_DISPLAY DISPLAY XDG_CURRENT_DESKTOP XDG_SESSION_TYPE XDG_RUNTIME_DIR \
  HOME XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME
pipewire > "$work/pipewire.log" 2>&1 &
pids+=($!)
wait_for '[ -S "$XDG_RUNTIME_DIR/pipewire-0" ]' "PipeWire did not start"
portal_env=()
if [ "$asking" -eq 1 ]; then
  # The tests' own backend, the only one the portal finds for this desktop.
  mkdir "$work/portals"
  printf '[portal]\nDBusName=org.freedesktop.impl.portal.desktop.corvanetest\nInterfaces=org.freedesktop.impl.portal.Screenshot;org.freedesktop.impl.portal.Access;\nUseIn=corvanetest\n' \
    > "$work/portals/corvanetest.portal"
  export CORVANE_PORTAL_CONTROL="$work/portal-control.json" CORVANE_PORTAL_LOG="$work/portal-events.txt"
  echo '{}' > "$CORVANE_PORTAL_CONTROL"
  : > "$CORVANE_PORTAL_LOG"
  /usr/bin/python3 "$here/portal-backend-asking.py" > "$work/portal-asking.log" 2>&1 &
  pids+=($!)
  wait_for 'gdbus call --session -d org.freedesktop.DBus -o /org/freedesktop/DBus -m org.freedesktop.DBus.NameHasOwner org.freedesktop.impl.portal.desktop.corvanetest 2>/dev/null | grep -q true' \
    "the asking portal backend did not start"
  portal_env=(XDG_CURRENT_DESKTOP=corvanetest XDG_DESKTOP_PORTAL_DIR="$work/portals")
  # A portal the bus starts on its own must find the same backend.
  env "${portal_env[@]}" dbus-update-activation-environment XDG_CURRENT_DESKTOP XDG_DESKTOP_PORTAL_DIR
else
  # The wlroots backend (screenshots, and screen casts, which want PipeWire) and
  # the GTK backend, whose access dialogs the frontend needs before it offers
  # screenshots at all.
  /usr/libexec/xdg-desktop-portal-wlr > "$work/portal-wlr.log" 2>&1 &
  pids+=($!)
  /usr/libexec/xdg-desktop-portal-gtk -r > "$work/portal-gtk.log" 2>&1 &
  pids+=($!)
  wait_for 'gdbus call --session -d org.freedesktop.DBus -o /org/freedesktop/DBus -m org.freedesktop.DBus.NameHasOwner org.freedesktop.impl.portal.desktop.wlr 2>/dev/null | grep -q true' \
    "the wlroots portal backend did not start"
fi
env "${portal_env[@]}" /usr/libexec/xdg-desktop-portal -r > "$work/portal.log" 2>&1 &
pids+=($!)
export CORVANE_PORTAL_PID=$!
wait_for 'gdbus call --session -d org.freedesktop.portal.Desktop -o /org/freedesktop/portal/desktop -m org.freedesktop.DBus.Properties.Get org.freedesktop.portal.Screenshot version >/dev/null 2>&1' \
  "the desktop portal offers no screenshots"
# The first call can make the bus start a frontend of its own before ours
# takes the name, and one of the two then leaves: the tests stop the owner.
owner=$(gdbus call --session -d org.freedesktop.DBus -o /org/freedesktop/DBus \
  -m org.freedesktop.DBus.GetConnectionUnixProcessID org.freedesktop.portal.Desktop 2>/dev/null \
  | sed -n 's/.*uint32 \([0-9][0-9]*\).*/\1/p')
if [ -n "$owner" ]; then export CORVANE_PORTAL_PID=$owner; fi

export QT_QPA_PLATFORM=xcb
status=0
"$@" || status=$?
if [ "$status" -ne 0 ]; then tail -n 20 "$work"/*.log >&2 || true; fi
exit "$status"
