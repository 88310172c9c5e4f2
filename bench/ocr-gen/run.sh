#!/usr/bin/env bash
# Renders labelled request screenshots, recognises them once with the build's
# recogniser (kept in <out>/<set>/ocr) and either trains the line-role model or
# scores the engine's extraction per genre and per composed pair of parts.
#
#   bash bench/ocr-gen/run.sh score [build] [out]   # fresh cases of the tuned genres, and the held-out genres
#                                                   # and pairs (those also blurred and photographed), and the
#                                                   # looks the generator never draws (novel.py)
#   bash bench/ocr-gen/run.sh train [build] [out]   # writes resources/OCR/corvane_ocr/role-model.json
#   bash bench/ocr-gen/run.sh candidates [build] [out]  # writes bench/ocr-gen/data/candidates.json and
#                                                   # resources/OCR/corvane_ocr/candidate-model.json, then checks
#                                                   # the model comes out of its data byte for byte
#   bash bench/ocr-gen/run.sh values [build] [out]      # the same for the size and deadline model
#                                                   # (bench/ocr-gen/data/values.json, value-model.json)
#
# Held-out genres (gen.py HELD_OUT) and pairs of parts (compose.py HELD_OUT_COMBOS)
# are never rendered for training.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
what="${1:-score}"
build="$(cd "${2:-$root/build}" && pwd)"
out="${3:-$build/ocr-gen}"
jobs="${JOBS:-3}"
recognizer="$build/bin/corvane-ocr-recognizer"
[ -x "$recognizer" ] || { echo "no recogniser at $recognizer (build corvane-ocr-recognizer)" >&2; exit 2; }
py=/usr/bin/python3
chats() {  # set first count: our own chat looks (chats.py) past the evaluation set's cases
  [ -d "$out/$1/truth" ] || $py -B "$here/chats.py" --out "$out/$1" --first "$2" --count "$3"
  $py -B "$here/recognise.py" --set "$out/$1" --jobs "$jobs" --recognizer "$recognizer" >&2
}
render() {  # set seed count [genres [degradation]]
  [ -d "$out/$1/truth" ] || $py -B "$here/gen.py" --out "$out/$1" --seed "$2" --count "$3" ${4:+--genres "$4"} \
    ${5:+--degrade "$5"}
  $py -B "$here/recognise.py" --set "$out/$1" --jobs "$jobs" --recognizer "$recognizer" >&2
}
held="$($py -B -c "import sys; sys.path.insert(0, '$here'); import gen; print(','.join(gen.HELD_OUT))")"
# composed screens: pairs of a container and a means of naming the asker (compose.py)
combos="$($py -B -c "import sys; sys.path.insert(0, '$here'); import compose; print(','.join(compose.TRAIN_COMBOS))")"
held_combos="$($py -B -c "import sys; sys.path.insert(0, '$here'); import compose; print(','.join(compose.HELD_OUT_COMBOS))")"
looks() { $py -B -c "import sys; sys.path.insert(0, '$here'); import $1; print(','.join($1.$2))"; }
unseen() {  # n: the unseen looks' group n (novel.py holds groups 1 to 3, novel<n>.py the rest), eight cases a look
  local script="novel$1" var="LOOKS$1" count=8
  case "$1" in 1) script=novel var=LOOKS count=10 ;; 2|3) script=novel ;; esac
  [ -d "$out/novel$1/truth" ] || $py -B "$here/$script.py" --out "$out/novel$1" --seed "novel$1" --count "$count" \
    --looks "$(looks "$script" "$var")"
  $py -B "$here/recognise.py" --set "$out/novel$1" --jobs "$jobs" --recognizer "$recognizer" >&2
}
case "$what" in
  train)
    render train train 25
    render train2 train2 25
    $py -B "$here/train.py" --set "$out/train" --set "$out/train2"
    ;;
  candidates)
    # trained on composed screens, the tuned genres, chat looks and the unseen looks' groups 1-76
    # (gen.REQUESTER_TRAINED); threshold chosen on pairs and groups left out in turn and on the tuning sets
    render ctrain3 ctrain3 16 "$combos"
    render ctrain4 ctrain4 16 "$combos"
    render gtrain gtrain 8
    chats chtrain 100 132
    render ctune2 ctune2 8 "$combos"
    render score score 8
    chats chtune 300 44
    unseen_train=()
    for n in $(seq 1 76); do
      unseen "$n"
      unseen_train+=(--set "$out/novel$n")
    done
    $py -B "$here/train_candidates.py" table --set "$out/ctrain3" --set "$out/ctrain4" --set "$out/gtrain" \
      --set "$out/chtrain" "${unseen_train[@]}" --tune "$out/ctune2" --tune "$out/score" --tune "$out/chtune"
    $py -B "$here/train_candidates.py" fit
    $py -B "$here/train_candidates.py" check
    ;;
  values)
    # the candidate model's sets but for the chat looks, and the unseen looks' groups 1-84 (gen.VALUES_TRAINED);
    # the requester the candidate model picks is part of each case's features
    render ctrain3 ctrain3 16 "$combos"
    render ctrain4 ctrain4 16 "$combos"
    render gtrain gtrain 8
    render ctune2 ctune2 8 "$combos"
    render score score 8
    unseen_train=()
    for n in $(seq 1 84); do
      unseen "$n"
      unseen_train+=(--set "$out/novel$n")
    done
    $py -B "$here/train_values.py" table --set "$out/ctrain3" --set "$out/ctrain4" --set "$out/gtrain" \
      "${unseen_train[@]}" --tune "$out/ctune2" --tune "$out/score"
    $py -B "$here/train_values.py" fit
    $py -B "$here/train_values.py" check
    ;;
  score)
    render score score 8
    render held held 15 "$held"
    render ctune2 ctune2 8 "$combos"
    render cheld9 cheld9 10 "$held_combos"
    # the same held-out screens blurred, and photographed off a monitor
    render cheld9-blur cheld9 10 "$held_combos" blur
    render cheld9-photo cheld9 10 "$held_combos" photo
    # looks and words the generator never draws (novel.py and novel4.py to novel220.py): two hundred and twenty groups, each its own set
    unseen_sets=()
    for n in $(seq 1 220); do
      unseen "$n"
      unseen_sets+=(--set "$out/novel$n")
    done
    $py -B "$here/score.py" --set "$out/score" --set "$out/held" --set "$out/ctune2" --set "$out/cheld9" \
      --set "$out/cheld9-blur" --set "$out/cheld9-photo" "${unseen_sets[@]}"
    ;;
  *)
    echo "usage: run.sh score|train|candidates|values [build] [out]" >&2
    exit 2
    ;;
esac
