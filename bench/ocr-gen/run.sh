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
case "$what" in
  train)
    render train train 25
    render train2 train2 25
    $py -B "$here/train.py" --set "$out/train" --set "$out/train2"
    ;;
  candidates)
    # trained on composed screens, the tuned genres and chat looks; threshold chosen on the tuning sets
    render ctrain3 ctrain3 16 "$combos"
    render ctrain4 ctrain4 16 "$combos"
    render gtrain gtrain 8
    chats chtrain 100 132
    render ctune2 ctune2 8 "$combos"
    render score score 8
    chats chtune 300 44
    $py -B "$here/train_candidates.py" table --set "$out/ctrain3" --set "$out/ctrain4" --set "$out/gtrain" \
      --set "$out/chtrain" --tune "$out/ctune2" --tune "$out/score" --tune "$out/chtune"
    $py -B "$here/train_candidates.py" fit
    $py -B "$here/train_candidates.py" check
    ;;
  values)
    # the candidate model's sets; the requester it picks is part of each case's features
    render ctrain3 ctrain3 16 "$combos"
    render ctrain4 ctrain4 16 "$combos"
    render gtrain gtrain 8
    render ctune2 ctune2 8 "$combos"
    render score score 8
    $py -B "$here/train_values.py" table --set "$out/ctrain3" --set "$out/ctrain4" --set "$out/gtrain" \
      --tune "$out/ctune2" --tune "$out/score"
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
    # looks and words the generator never draws (novel.py and novel4.py to novel28.py): twenty-eight groups, each its own set
    looks() { $py -B -c "import sys; sys.path.insert(0, '$here'); import $1; print(','.join($1.$2))"; }
    novel() {  # set script count looks
      [ -d "$out/$1/truth" ] || $py -B "$here/$2.py" --out "$out/$1" --seed "$1" --count "$3" --looks "$4"
      $py -B "$here/recognise.py" --set "$out/$1" --jobs "$jobs" --recognizer "$recognizer" >&2
    }
    novel novel1 novel 10 "$(looks novel LOOKS)"
    novel novel2 novel 8 "$(looks novel LOOKS2)"
    novel novel3 novel 8 "$(looks novel LOOKS3)"
    novel novel4 novel4 8 "$(looks novel4 LOOKS4)"
    novel novel5 novel5 8 "$(looks novel5 LOOKS5)"
    novel novel6 novel6 8 "$(looks novel6 LOOKS6)"
    novel novel7 novel7 8 "$(looks novel7 LOOKS7)"
    novel novel8 novel8 8 "$(looks novel8 LOOKS8)"
    novel novel9 novel9 8 "$(looks novel9 LOOKS9)"
    novel novel10 novel10 8 "$(looks novel10 LOOKS10)"
    novel novel11 novel11 8 "$(looks novel11 LOOKS11)"
    novel novel12 novel12 8 "$(looks novel12 LOOKS12)"
    novel novel13 novel13 8 "$(looks novel13 LOOKS13)"
    novel novel14 novel14 8 "$(looks novel14 LOOKS14)"
    novel novel15 novel15 8 "$(looks novel15 LOOKS15)"
    novel novel16 novel16 8 "$(looks novel16 LOOKS16)"
    novel novel17 novel17 8 "$(looks novel17 LOOKS17)"
    novel novel18 novel18 8 "$(looks novel18 LOOKS18)"
    novel novel19 novel19 8 "$(looks novel19 LOOKS19)"
    novel novel20 novel20 8 "$(looks novel20 LOOKS20)"
    novel novel21 novel21 8 "$(looks novel21 LOOKS21)"
    novel novel22 novel22 8 "$(looks novel22 LOOKS22)"
    novel novel23 novel23 8 "$(looks novel23 LOOKS23)"
    novel novel24 novel24 8 "$(looks novel24 LOOKS24)"
    novel novel25 novel25 8 "$(looks novel25 LOOKS25)"
    novel novel26 novel26 8 "$(looks novel26 LOOKS26)"
    novel novel27 novel27 8 "$(looks novel27 LOOKS27)"
    novel novel28 novel28 8 "$(looks novel28 LOOKS28)"
    $py -B "$here/score.py" --set "$out/score" --set "$out/held" --set "$out/ctune2" --set "$out/cheld9" \
      --set "$out/cheld9-blur" --set "$out/cheld9-photo" --set "$out/novel1" --set "$out/novel2" --set "$out/novel3" \
      --set "$out/novel4" --set "$out/novel5" --set "$out/novel6" --set "$out/novel7" --set "$out/novel8" \
      --set "$out/novel9" --set "$out/novel10" --set "$out/novel11" --set "$out/novel12" \
      --set "$out/novel13" --set "$out/novel14" --set "$out/novel15" --set "$out/novel16" \
      --set "$out/novel17" --set "$out/novel18" --set "$out/novel19" --set "$out/novel20" \
      --set "$out/novel21" --set "$out/novel22" --set "$out/novel23" --set "$out/novel24" \
      --set "$out/novel25" --set "$out/novel26" --set "$out/novel27" --set "$out/novel28"
    ;;
  *)
    echo "usage: run.sh score|train|candidates|values [build] [out]" >&2
    exit 2
    ;;
esac
