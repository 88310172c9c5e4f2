#!/usr/bin/env bash
# Runs the OCR engine end to end over the evaluation set (../shared/ocr-eval,
# or OCR_EVAL) and prints its score table: character error rate, requester,
# size, deadline and the median time per image.
#
#   bash bench/ocr-eval.sh [build folder] [jobs]
#
# The engine finds the recogniser of the given build (default: build).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$root/build}" && pwd)"
jobs="${2:-1}"
eval_dir="${OCR_EVAL:-$root/../shared/ocr-eval}"
[ -d "$eval_dir" ] || eval_dir="$(cd "$root/../.." && pwd)/shared/ocr-eval"
if [ ! -f "$eval_dir/evaluate.py" ]; then
  echo "no evaluation set at $eval_dir (set OCR_EVAL)" >&2
  exit 2
fi
export CORVANE_OCR_RECOGNIZER="$build/bin/corvane-ocr-recognizer"
[ -x "$CORVANE_OCR_RECOGNIZER" ] || echo "warning: $CORVANE_OCR_RECOGNIZER missing: the engine falls back to tesseract" >&2
export CORVANE_OCR_DIR="$root/resources/OCR"
cd "$root"
/usr/bin/python3 "$eval_dir/gen_cases.py" >/dev/null
results="$(/usr/bin/python3 "$eval_dir/evaluate.py" bridge --jobs "$jobs" --name bridge-engine)"
/usr/bin/python3 "$eval_dir/evaluate.py" score --detail "${results%.jsonl}-detail.json" "$results"
