#!/usr/bin/env bash
# Runs the OCR engine end to end over an evaluation set and prints its score
# table: character error rate, requester, size, deadline, title and the
# median time per image.
#
#   bash bench/ocr-eval.sh [build folder] [jobs] [set]
#
# set: "a" (default) is ../shared/ocr-eval (or OCR_EVAL); "b" is the part of
# our own rendered set (bench/ocr-eval-b) worked against, "b-held" its
# kept-aside third. The engine finds the recogniser of the given build
# (default: build).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$root/build}" && pwd)"
jobs="${2:-1}"
set_name="${3:-a}"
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
own="$root/bench/ocr-eval-b"
case "$set_name" in
  a)
    /usr/bin/python3 "$eval_dir/gen_cases.py" >/dev/null
    results="$(/usr/bin/python3 "$eval_dir/evaluate.py" bridge --jobs "$jobs" --name bridge-engine)"
    /usr/bin/python3 -B "$own/score.py" --truth "$eval_dir/truth" --titles "$own/set-a-titles.json" \
      --name "A" --detail "${results%.jsonl}-detail.json" "$results"
    ;;
  b|b-held)
    part=dev
    [ "$set_name" = b-held ] && part=held
    out="$build/ocr-eval-b/$part"
    rm -rf "$out"
    /usr/bin/python3 -B "$root/bench/ocr-gen/chats.py" --out "$out" --part "$part"
    results="$(/usr/bin/python3 "$eval_dir/evaluate.py" --truth "$out/truth" --images "$out/images" \
      --results "$out/results" bridge --jobs "$jobs" --name bridge-engine)"
    /usr/bin/python3 -B "$own/score.py" --truth "$out/truth" --name "B $part" \
      --detail "${results%.jsonl}-detail.json" "$results"
    ;;
  *)
    echo "unknown set $set_name (a, b or b-held)" >&2
    exit 2
    ;;
esac
