#!/usr/bin/env bash
# The package check refuses what an extracted tree could not stand in for:
# small packages are built in a temporary folder (never installed) and each
# must be refused for its fault, while a sound one passes.
set -euo pipefail
check="$(dirname "$(realpath "$0")")/check-deb.py"
work="$(mktemp -d "${TMPDIR:-/tmp}/corvane-check-deb.XXXXXX")"
trap 'rm -rf "$work"' EXIT

# make_deb <name> <Depends> <binary to ship as usr/bin/tool> [extra setup command]
make_deb() {
  local name="$1" depends="$2" binary="$3"
  local root="$work/src/$name"
  mkdir -p "$root/DEBIAN" "$root/usr/bin"
  cp "$binary" "$root/usr/bin/tool"
  printf 'Package: corvane-check-%s\nVersion: 1.0\nArchitecture: all\nMaintainer: test <test@localhost>\nDepends: %s\nDescription: check case\n' \
    "$name" "$depends" >"$root/DEBIAN/control"
  if [ $# -gt 3 ]; then (cd "$root" && eval "$4"); fi
  dpkg-deb --root-owner-group -b "$root" "$work/$name.deb" >/dev/null
  mkdir -p "$work/extracted/corvane-check-$name"
  dpkg-deb -x "$work/$name.deb" "$work/extracted/corvane-check-$name"
}

# expect <name> <pattern or "">: checks one package alone
expect() {
  local name="$1" pattern="$2" out status=0
  out="$(/usr/bin/python3 "$check" "$work/extracted" "$work/$name.deb" 2>&1)" || status=$?
  if [ -z "$pattern" ]; then
    [ "$status" = 0 ] || { echo "FAIL $name: refused: $out" >&2; return 1; }
  else
    [ "$status" = 1 ] && grep -q -- "$pattern" <<<"$out" \
      || { echo "FAIL $name: wanted a refusal matching '$pattern', got ($status): $out" >&2; return 1; }
  fi
  echo "ok $name"
}

make_deb sound "libc6 (>= 2.17)" /bin/true
make_deb script "libc6" /bin/true 'printf "#!/bin/sh\nexit 0\n" >DEBIAN/postinst && chmod 755 DEBIAN/postinst'
make_deb outside "libc6" /bin/true 'mkdir -p etc && echo x >etc/tool.conf'
make_deb unknown "libc6, corvane-no-such-package" /bin/true
make_deb too-new "libc6 (>= 999)" /bin/true
make_deb alternative "corvane-no-such-package | libc6" /bin/true
# The OCR engine the process needs is on every machine that builds it.
make_deb undeclared "libc6, libstdc++6, libgcc-s1" /usr/bin/tesseract

failed=0
expect sound "" || failed=1
expect alternative "" || failed=1
expect script "maintainer scripts an extracted tree would skip: postinst" || failed=1
expect outside "installs outside /usr: /etc" || failed=1
expect unknown "dependency not met on this machine: corvane-no-such-package" || failed=1
expect too-new "dependency not met on this machine: libc6 (>= 999)" || failed=1
expect undeclared "links libtesseract.so.5 (libtesseract5) which Depends does not name" || failed=1
exit "$failed"
