#!/usr/bin/env bash
# Builds the framing fuzzer with clang (libFuzzer, ASan, UBSan) into the given
# folder and runs it for a bounded number of inputs (at most 20 seconds) over the kept corpus.
# Usage: run.sh <repo root> <work folder> [runs]
set -euo pipefail
root="$1"
work="$2"
runs="${3:-200000}"

if ! command -v clang++ >/dev/null; then
  echo "clang++ not found; skipping the fuzz run"
  exit 0
fi
moc=/usr/lib/qt6/libexec/moc
mkdir -p "$work/gen" "$work/corpus"
cp -n "$root/native-host/fuzz/corpus/"* "$work/corpus/" 2>/dev/null || true

qt_flags=$(pkg-config --cflags Qt6Core Qt6Gui Qt6Widgets)
qt_libs=$(pkg-config --libs Qt6Core Qt6Gui Qt6Widgets)
"$moc" "$root/native-host/Host.h" -o "$work/gen/moc_Host.cpp"
"$moc" "$root/native-host/StdinReader.h" -o "$work/gen/moc_StdinReader.cpp"

sources=(
  "$root/native-host/fuzz/FramingFuzzer.cpp"
  "$root/native-host/"{CommandLine,Host,HostDispatch,HostError,HostJson,HostRequests,LineReader,LineWriter,ScreenPermission,StdinReader}.cpp
  "$root/platform/"{JsonWriter,Posix,Scheduler,ScreenAccess}.cpp
  "$work/gen/moc_Host.cpp" "$work/gen/moc_StdinReader.cpp"
)
flags="-std=c++20 -g -O1 -fPIC -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined -I$root $qt_flags"

# Rebuilt only when a source or header changed since the last build; the
# objects are compiled side by side (this is most of the test's time).
fuzzer="$work/framing_fuzzer"
if [ ! -x "$fuzzer" ] || [ -n "$(find "$root/native-host" "$root/platform" -newer "$fuzzer" \( -name '*.cpp' -o -name '*.h' \) -print -quit)" ]; then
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
