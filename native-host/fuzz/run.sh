#!/usr/bin/env bash
# Builds the framing fuzzer with clang (libFuzzer, ASan, UBSan) into the given
# folder and runs it for a bounded number of inputs (at most 20 seconds) over the kept corpus.
# The sources are the libraries' own lists, written by CMake to <work>/sources.txt.
# Usage: run.sh <repo root> <work folder> [runs]
set -euo pipefail
root="$1"
work="$2"
runs="${3:-200000}"

moc=/usr/lib/qt6/libexec/moc
mkdir -p "$work/gen" "$work/corpus"
cp -n "$root/native-host/fuzz/corpus/"* "$work/corpus/" 2>/dev/null || true

# The libraries' own dependencies, as the main build links them.
packages="Qt6Core Qt6Gui Qt6Widgets simdjson gio-2.0 libcrypto"
qt_flags=$(pkg-config --cflags $packages)
qt_libs=$(pkg-config --libs $packages)

sources=("$root/native-host/fuzz/FramingFuzzer.cpp")
while IFS= read -r source; do
  [ -n "$source" ] || continue
  sources+=("$source")
  # A header declaring a QObject needs its moc output too.
  header="${source%.cpp}.h"
  if [ -f "$header" ] && grep -q 'Q_OBJECT' "$header"; then
    name=$(basename "$header" .h)
    "$moc" "$header" -o "$work/gen/moc_$name.cpp"
    sources+=("$work/gen/moc_$name.cpp")
  fi
done < "$work/sources.txt"
flags="-std=c++20 -g -O1 -fPIC -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined -I$root $qt_flags"

# Rebuilt only when a source or header changed since the last build; the
# objects are compiled side by side (this is most of the test's time).
fuzzer="$work/framing_fuzzer"
if [ ! -x "$fuzzer" ] || [ "$work/sources.txt" -nt "$fuzzer" ] \
   || [ -n "$(find "$root/native-host" "$root/platform" -newer "$fuzzer" \( -name '*.cpp' -o -name '*.h' \) -print -quit)" ]; then
  mkdir -p "$work/obj"
  rm -f "$work/obj/"*.o
  jobs=$(( $(nproc) < 3 ? $(nproc) : 3 ))
  # shellcheck disable=SC2086
  printf '%s\n' "${sources[@]}" | xargs -P "$jobs" -I{} sh -c \
    'clang++ '"$flags"' -c "$1" -o "$2/obj/$(basename "$1" .cpp).o"' _ {} "$work"
  # shellcheck disable=SC2086
  clang++ -fsanitize=fuzzer,address,undefined "$work/obj/"*.o $qt_libs -o "$fuzzer.tmp"
  mv "$fuzzer.tmp" "$fuzzer"
fi

export QT_QPA_PLATFORM=offscreen
"$fuzzer" -runs="$runs" -max_total_time=20 -max_len=8192 -timeout=10 "$work/corpus"
