#!/usr/bin/env bash
# Installs the two deliverables and drives the installed copies with the
# source and build trees out of reach: the drive runs in a mount namespace of
# its own where an empty folder covers both, so an installed file that still
# pointed into either would fail it. Other processes keep seeing both trees,
# so tests running beside this one are not disturbed.
#
#   install-drive.sh prefix <build> <source> <keyring tool>
#       cmake --install into a temporary prefix
#   install-drive.sh deb <build> <source> <keyring tool>
#       the .deb files made by CPack, extracted (never installed: the machine's
#       package database is only read) and checked against their declared
#       dependencies; inside the namespace their usr/ trees are laid over /usr,
#       so the drive finds them where an installation puts them. Skipped (77)
#       when a copy is installed on the machine, whose files would mix in.
set -euo pipefail
mode="$1"
build="$(realpath "$2")"
source="$(realpath "$3")"
keyring_tool="$4"
packages=(corvane-native-host node-quaylet)

work="$(mktemp -d "${TMPDIR:-/tmp}/corvane-install.XXXXXX")"
cleanup() {
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# What the package database says of our packages; the same before and after.
package_states() {
  dpkg-query -W -f='${Package} ${db:Status-Abbrev} ${Version}\n' "${packages[@]}" 2>/dev/null || true
}
overlay=""
versions=()
case "$mode" in
  prefix)
    cmake --install "$build" --prefix "$work/prefix" >"$work/install.log"
    prefix="$work/prefix"
    tree="$prefix"
    # Text files the process reads (pages, scripts, the addon's package file)
    # must not name either tree.
    if leaks=$(grep -rIl -e "$source" -e "$build" "$prefix"); then
      echo "installed files naming the source or build tree:" >&2
      echo "$leaks" >&2
      exit 1
    fi
    ;;
  deb)
    states_before="$(package_states)"
    cpack --config "$build/CPackConfig.cmake" -B "$work/packages" >"$work/cpack.log" 2>&1 \
      || { cat "$work/cpack.log" >&2; exit 1; }
    debs=("$work/packages/"*.deb)
    # Debian's own checks of a package: any error fails (warnings are shown).
    lintian --fail-on error --no-tag-display-limit "${debs[@]}" \
      || { echo "lintian reports errors in the packages" >&2; exit 1; }
    for p in "${packages[@]}"; do
      if dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "installed"; then
        echo "skipped: $p is installed on this machine; its files would mix with the package's"
        exit 77
      fi
    done
    for deb in "${debs[@]}"; do
      name="$(dpkg-deb -f "$deb" Package)"
      mkdir -p "$work/extracted/$name"
      dpkg-deb -x "$deb" "$work/extracted/$name"
      echo "$(basename "$deb"): $(stat -c %s "$deb") bytes, version $(dpkg-deb -f "$deb" Version)"
      dpkg-deb -f "$deb" Depends | sed 's/^/  Depends: /'
      overlay="$work/extracted/$name/usr:$overlay"
      versions+=("$(dpkg-deb -f "$deb" Version)")
    done
    # One version for both, which the drive checks against the ready line.
    if [ "$(printf '%s\n' "${versions[@]}" | sort -u | wc -l)" != 1 ]; then
      echo "the packages' versions differ: ${versions[*]}" >&2
      exit 1
    fi
    export CORVANE_PACKAGE_VERSION="${versions[0]}"
    /usr/bin/python3 "$source/packaging/tests/check-deb.py" "$work/extracted" "${debs[@]}"
    if [ "$(package_states)" != "$states_before" ]; then
      echo "the package database changed while the packages were checked" >&2
      exit 1
    fi
    tree="$work/extracted/corvane-native-host/usr"
    prefix=/usr
    ;;
  *)
    echo "usage: $0 prefix|deb <build> <source> <keyring tool>" >&2
    exit 2
    ;;
esac

# Every installed command has its manual page.
for program in "$tree"/bin/*; do
  page="$tree/share/man/man1/$(basename "$program").1.gz"
  [ -f "$page" ] || { echo "no manual page for $(basename "$program"): $page" >&2; exit 1; }
done

# What the drive needs, copied out before the trees are hidden.
drive="$work/drive"
mkdir -p "$drive/packaging/tests" "$drive/tests/lib" "$drive/tools" "$work/home" "$work/empty"
cp "$source/packaging/tests/installed.test.mjs" "$drive/packaging/tests/"
cp "$source/tests/lib/hostProcess.mjs" "$drive/tests/lib/"
cp "$source/addon/tests/run-with-keyring.sh" "$keyring_tool" "$drive/tools/"
/usr/bin/python3 "$source/packaging/tests/render-request.py" "$work/request.png"

# Deeper folder first: covering the other one first could hide it.
hidden=("$build" "$source")
if [ "${#source}" -gt "${#build}" ]; then hidden=("$source" "$build"); fi

export CORVANE_NATIVE_HOST="$prefix/bin/CorvaneNativeHost"
export QUAYLET_PACKAGE="$prefix/lib/node_modules/quaylet"
export CORVANE_REQUEST_IMAGE="$work/request.png"
QUAYLET_KEYRING_TOOL="$drive/tools/$(basename "$keyring_tool")"
export QUAYLET_KEYRING_TOOL
export CORVANE_DRIVE="$drive" CORVANE_EMPTY="$work/empty" CORVANE_HIDDEN="${hidden[*]}"
export CORVANE_USR_LAYERS="${overlay:+${overlay}/usr}"
export HOME="$work/home" XDG_DATA_HOME="$work/home/.local/share" XDG_CONFIG_HOME="$work/home/.config"
export XDG_CACHE_HOME="$work/home/.cache" XDG_RUNTIME_DIR="$work/run"
mkdir -m 700 "$XDG_RUNTIME_DIR"
export QT_QPA_PLATFORM=offscreen QTWEBENGINE_DISABLE_SANDBOX=1
unset CORVANE_RESOURCES CORVANE_OCR_RECOGNIZER CORVANE_ASSIGNMENT_RULES QUAYLET_IN_KEYRING_SESSION
cd "$work"
# shellcheck disable=SC2016
unshare --map-root-user --mount --propagation private bash -euc '
  # The extracted packages laid over /usr, seen by this namespace alone.
  if [ -n "$CORVANE_USR_LAYERS" ]; then
    mount -t overlay corvane-packages -o "lowerdir=$CORVANE_USR_LAYERS" /usr
    test -x /usr/bin/CorvaneNativeHost
  fi
  for folder in $CORVANE_HIDDEN; do
    mount --bind "$CORVANE_EMPTY" "$folder"
  done
  for folder in $CORVANE_HIDDEN; do
    if [ -e "$folder" ] && [ -n "$(ls -A "$folder")" ]; then
      echo "$folder is still reachable" >&2
      exit 1
    fi
  done
  test="$CORVANE_DRIVE/packaging/tests/installed.test.mjs"
  node --test "$test"
  bash "$CORVANE_DRIVE/tools/run-with-keyring.sh" node --test "$test"
'
if [ "$mode" = deb ] && [ "$(package_states)" != "$states_before" ]; then
  echo "the package database changed during the drive" >&2
  exit 1
fi
