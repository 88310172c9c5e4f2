# Sourced by scripts/test-sanitized (--core) and scripts/test-fuzz: the one
# clang build, with AddressSanitizer and UndefinedBehaviorSanitizer and the
# fuzzers' coverage feedback, that the core libraries' tests and the fuzzers
# share, so those libraries are compiled with the sanitizers once.
clang_asan_dir="${CORVANE_CLANG_ASAN_BUILD_DIR:-build-clang-asan}"

# At -O0: what it runs lasts seconds, while code generation is most of its
# build time (reports are as exact as at -O1).
configure_clang_asan() {
  export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$PWD}"
  export CCACHE_NOHASHDIR="${CCACHE_NOHASHDIR:-1}"
  local unity=()
  if [ -n "${CORVANE_UNITY_BUILD:-}" ]; then
    unity=(-DCORVANE_UNITY_BUILD="$CORVANE_UNITY_BUILD")
  fi
  cmake -S . -B "$clang_asan_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${unity[@]}" \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DCORVANE_FUZZERS=ON -DCORVANE_SANITIZE=address,undefined -DCORVANE_SANITIZE_OPTIMIZATION=-O0 \
    -DCORVANE_BUILD_BENCH=OFF
}
