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
  "$root/platform/"{JsonWriter,Posix,Scheduler}.cpp
  "$work/gen/moc_Host.cpp" "$work/gen/moc_StdinReader.cpp"
)
# shellcheck disable=SC2086
clang++ -std=c++20 -g -O1 -fPIC -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
  -I"$root" $qt_flags "${sources[@]}" $qt_libs -o "$work/framing_fuzzer"

export QT_QPA_PLATFORM=offscreen
"$work/framing_fuzzer" -runs="$runs" -max_total_time=20 -max_len=8192 -timeout=10 "$work/corpus"
