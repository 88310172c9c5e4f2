#!/usr/bin/env bash
# Builds one libFuzzer target with clang (ASan, UBSan) into the given folder and
# runs it for a bounded number of inputs (at most 20 seconds) over its corpus.
# The other sources are the libraries' own lists, written by CMake to
# <work>/sources.txt; the packages are what those libraries link.
# Usage: run-fuzzer.sh <repo root> <work folder> <fuzzer source> <corpus> <runs> <max len> <packages...>
set -euo pipefail
root="$1"
work="$2"
fuzzer_source="$3"
corpus="$4"
runs="$5"
max_len="$6"
shift 6
packages="$*"

moc=/usr/lib/qt6/libexec/moc
mkdir -p "$work/gen" "$work/corpus"
cp -n "$corpus/"* "$work/corpus/" 2>/dev/null || true

# shellcheck disable=SC2086
package_flags=$(pkg-config --cflags $packages)
# shellcheck disable=SC2086
package_libs=$(pkg-config --libs $packages)

sources=("$fuzzer_source")
folders=("$(dirname "$fuzzer_source")")
while IFS= read -r source; do
  [ -n "$source" ] || continue
  sources+=("$source")
  folders+=("$(dirname "$source")")
  # A header declaring a QObject needs its moc output too.
  header="${source%.cpp}.h"
  if [ -f "$header" ] && grep -q 'Q_OBJECT' "$header"; then
    name=$(basename "$header" .h)
    "$moc" "$header" -o "$work/gen/moc_$name.cpp"
    sources+=("$work/gen/moc_$name.cpp")
  fi
  # A QObject declared in the source itself includes its "<name>.moc".
  if grep -q 'Q_OBJECT' "$source"; then
    "$moc" "$source" -o "$work/gen/$(basename "$source" .cpp).moc"
  fi
done < "$work/sources.txt"
mapfile -t folders < <(printf '%s\n' "${folders[@]}" | sort -u)
flags="-std=c++20 -g -O1 -fPIC -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined -I$root -I$work/gen $package_flags"
# The same library sources are compiled for every fuzzer: ccache shares them.
compiler=clang++
if command -v ccache >/dev/null 2>&1; then compiler="ccache clang++"; fi

# Rebuilt only when a source or header changed since the last build; the
# objects are compiled side by side (this is most of the test's time).
fuzzer="$work/fuzzer"
if [ ! -x "$fuzzer" ] || [ "$work/sources.txt" -nt "$fuzzer" ] \
   || [ -n "$(find "${folders[@]}" -maxdepth 1 -newer "$fuzzer" \( -name '*.cpp' -o -name '*.h' \) -print -quit)" ]; then
  mkdir -p "$work/obj"
  rm -f "$work/obj/"*.o
  jobs=$(( $(nproc) < 3 ? $(nproc) : 3 ))
  # Objects are named after the source's path below the root, so two files of
  # one name in different folders do not collide.
  printf '%s\n' "${sources[@]}" | xargs -P "$jobs" -I{} sh -c \
    'object=$(printf "%s" "${1#"$3"/}" | tr "/" "_"); '"$compiler"' '"$flags"' -c "$1" -o "$2/obj/${object%.cpp}.o"' \
    _ {} "$work" "$root"
  # shellcheck disable=SC2086
  clang++ -fsanitize=fuzzer,address,undefined "$work/obj/"*.o $package_libs -o "$fuzzer.tmp"
  mv "$fuzzer.tmp" "$fuzzer"
fi

export QT_QPA_PLATFORM=offscreen
"$fuzzer" -runs="$runs" -max_total_time=20 -max_len="$max_len" -timeout=10 "$work/corpus"
