#!/usr/bin/env bash
# Times the OCR engine and the bare recogniser side by side on the shared
# evaluation set's images (bench/ocr_timing.py): median wall and CPU seconds
# per image of each, the engine's own share (engine minus recogniser) and how
# much of it is the interpreter's start-up and imports, engine / recogniser,
# and whether the goals are met (engine <= 1.2x the recogniser, <= 0.6 s and
# <= 1.5 CPU-s per image, on an idle machine).
#
#   taskset -c 2-7 bash bench/ocr-timing.sh [build folder] [repeats] [-- options of ocr_timing.py]
#
# The images are rendered into a folder of this build (not the shared /tmp
# one, which other runs rewrite). The load average before and after is
# printed with the figures, and a loaded machine is flagged: CPU seconds grow
# too when cores are shared, so only the ratio compares across loads.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$root/build}" && pwd)"
repeats="${2:-3}"
shift $(( $# >= 2 ? 2 : $# ))
[ "${1:-}" = "--" ] && shift
eval_dir="${OCR_EVAL:-$root/../shared/ocr-eval}"
[ -d "$eval_dir" ] || eval_dir="$(cd "$root/../.." && pwd)/shared/ocr-eval"
if [ ! -f "$eval_dir/gen_cases.py" ]; then
  echo "no evaluation set at $eval_dir (set OCR_EVAL)" >&2
  exit 2
fi
recognizer="$build/bin/corvane-ocr-recognizer"
if [ ! -x "$recognizer" ]; then
  echo "no recogniser at $recognizer: build the target corvane-ocr-recognizer" >&2
  exit 2
fi
images="$build/ocr-timing/images"
mkdir -p "$images"
/usr/bin/python3 "$eval_dir/gen_cases.py" --images "$images" --truth "$build/ocr-timing/truth" >/dev/null
/usr/bin/python3 -B "$root/bench/ocr_timing.py" --recognizer "$recognizer" \
  --bridge "$root/resources/OCR/bridge.py" --images "$images" --repeats "$repeats" "$@"
