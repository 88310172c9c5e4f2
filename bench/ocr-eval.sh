#!/usr/bin/env bash
# Runs the OCR engine end to end over an evaluation set and prints its score
# table (bench/ocr-gen/score_engine.py): character error rate, requester and
# wrong names filled in, size, deadline, title and the median time per image.
#
#   bash bench/ocr-eval.sh [build folder] [jobs] [set]
#
# set: "a" (default) is ../shared/ocr-eval (or OCR_EVAL), rendered by its own
# gen_cases.py into the build folder; "b" is the part of our own chat looks
# (bench/ocr-gen/chats.py) worked against, "b-held" its kept-aside third. The
# engine finds the recogniser of the given build (default: build).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$root/build}" && pwd)"
jobs="${2:-1}"
set_name="${3:-a}"
export CORVANE_OCR_RECOGNIZER="$build/bin/corvane-ocr-recognizer"
[ -x "$CORVANE_OCR_RECOGNIZER" ] || echo "warning: $CORVANE_OCR_RECOGNIZER missing: the engine falls back to tesseract" >&2
gen="$root/bench/ocr-gen"
py=/usr/bin/python3
case "$set_name" in
  a)
    eval_dir="${OCR_EVAL:-$root/../shared/ocr-eval}"
    [ -d "$eval_dir" ] || eval_dir="$(cd "$root/../.." && pwd)/shared/ocr-eval"
    if [ ! -f "$eval_dir/gen_cases.py" ]; then
      echo "no evaluation set at $eval_dir (set OCR_EVAL)" >&2
      exit 2
    fi
    out="$build/ocr-eval/a"
    mkdir -p "$out/images"
    $py "$eval_dir/gen_cases.py" --images "$out/images" --truth "$out/truth" >/dev/null
    $py -B "$gen/score_engine.py" --truth "$out/truth" --images "$out/images" --jobs "$jobs" \
      --titles "$gen/set-a-titles.json" --name A --results "$out/results.jsonl" --detail "$out/detail.json"
    ;;
  b|b-held)
    part=dev
    [ "$set_name" = b-held ] && part=held
    out="$build/ocr-eval-b/$part"
    rm -rf "$out"
    $py -B "$gen/chats.py" --out "$out" --part "$part"
    $py -B "$gen/score_engine.py" --truth "$out/truth" --images "$out/images" --jobs "$jobs" \
      --name "B $part" --results "$out/results.jsonl" --detail "$out/detail.json"
    ;;
  *)
    echo "unknown set $set_name (a, b or b-held)" >&2
    exit 2
    ;;
esac
