#!/usr/bin/python3 -B
"""Trains the requester candidate model (corvane_ocr/candidates.py) from
rendered sets whose recognition is cached (gen.py, then recognise.py).

  train_candidates.py table --set DIR [--set DIR ...] [--tune DIR ...]   # writes data/candidates.json
  train_candidates.py fit                 # data/candidates.json → resources/OCR/corvane_ocr/candidate-model.json
  train_candidates.py check               # refits and fails unless the shipped model comes out byte for byte
  train_candidates.py held --set DIR ...  # records the held-out score in the data (only at the very end)

The sets are gen.py's, each folder named after its seed, and chats.py's, each
recognised once with recognise.py (run.sh candidates renders them): ctrain3
and ctrain4 (compose.TRAIN_COMBOS, 16 each), gtrain (gen.TRAIN_GENRES, 8 each),
chtrain (our own chat looks, cases 100-231) and the unseen looks' groups 1-76
(novel1 ... novel76, as run.sh score renders them; gen.REQUESTER_TRAINED) to
train; ctune2 (TRAIN_COMBOS, 8 each), score (TRAIN_GENRES, 8 each) and chtune
(chat looks, cases 300-343) to tune; a fresh render of compose.HELD_OUT_COMBOS
(10 each) scored once at the end. The chat looks' evaluation cases (0-35) and
the later groups of unseen looks are never trained on. The threshold and
margin are chosen on each trained pair and each fold of the unseen looks'
groups left out of training in turn, and on the tuning sets: how sure the
model is on a look it never saw.

Each case's candidates (every name on the screen, see candidates.table) are
labelled by whether the name is the drawn asker's. The table of the tuned
sets is kept in data/candidates.json, so the model is refitted from it
alone: a fixed seed, the network of train.py, rounded weights; the same
data gives the same bytes. The threshold and margin under which the
requester is left empty are chosen counting a wrong name as WRONG_COST
misses, the looks we draw and the unseen looks weighing alike (see tune);
of equal choices the one that leaves more empty wins. Held-out
genres, pairs of parts and the later unseen groups are refused for training.
"""

import argparse
import json
import multiprocessing
import os
import sys

import numpy as np

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, os.path.join(ROOT, "resources", "OCR"))
sys.path.insert(0, HERE)

from corvane_ocr import candidates, extract, pixels, rules  # noqa: E402
import compose  # noqa: E402
import gen  # noqa: E402
import train  # noqa: E402

DATA = os.path.join(HERE, "data", "candidates.json")
MODEL = candidates.MODEL_PATH
SEED = 5
WRONG_COST = 3.0
CHAT_EVAL_CASES = 36  # chats.py's evaluation set (bench/ocr-eval.sh b, b-held)
FOLDS = 4  # the unseen looks' groups, left out of training a fold at a time to choose the threshold


def cases(folder, held_ok=False):
    """[{"id", "genre", "rows", "labels", "rule"}] of a rendered set (held_ok: see recognised_cases)."""
    cues = rules.load_cues()
    out = []
    for truth, lines, image_path in recognised_cases(folder, held_ok, gen.REQUESTER_TRAINED):
        if truth.get("look") and int(truth["id"][1:]) < CHAT_EVAL_CASES and held_ok is not True:
            raise SystemExit("refusing to train on the chat looks' evaluation case %s" % truth["id"])
        image = pixels.load_image(image_path)
        fields, prediction, table = extract.read_candidates(lines, cues, image)
        want = candidates.key(truth["requester"])
        genre = truth.get("genre") or ("chat " + truth["look"] if truth.get("look") else "")
        out.append({"id": truth["id"], "genre": genre, "want": truth["requester"],
                    "rule": fields["requester"], "names": [n for n, _ in table],
                    "rows": [[round(v, 4) for v in f] for _, f in table],
                    "labels": [int(candidates.key(n) == want) for n, _ in table]})
    return out


def _network(cases, epochs=1200):
    x = np.asarray([r for c in cases for r in c["rows"]], dtype=float)
    y = np.asarray([l for c in cases for l in c["labels"]])
    model = train.train(x, y, hidden=32, epochs=epochs, l2=0.003, seed=SEED, classes=["other", "asker"])
    model["features_version"] = candidates.FEATURES_VERSION
    model["classes"] = model.pop("roles")
    return model


def _pair(case):
    """A composed case's pair of parts ("doc.label"); "" for a genre, a chat look or an unseen look."""
    genre = case["genre"]
    return genre if "." in genre and not genre.startswith("novel") else ""


def _group(case):
    """An unseen look's group ("novel12"), else ""."""
    return case["genre"].split(".")[0] if case["genre"].startswith("novel") else ""


def _fit_and_score(job):
    training, scored = job
    model = _network(training, epochs=600)
    return [candidates.score(model, c["rows"]) for c in scored]


def _left_out(jobs, work=_fit_and_score):
    """[(case, probabilities)] of [(training cases, cases to score, ...)], each job on a network of its own
    (work fits it and scores); in parallel, each network from the same seed, so the result is the same as
    one after the other."""
    with multiprocessing.Pool(max(1, min(len(jobs), os.cpu_count() or 1))) as pool:
        probs = pool.map(work, jobs)
    return [(c, p) for job, ps in zip(jobs, probs) for c, p in zip(job[1], ps)]


def out_of_pair(data):
    """Jobs for _left_out: every composed case scored by a network that never saw
    its pair of parts, each tuned pair left out in turn, as the held-out pairs are
    left out of the shipped model."""
    pairs = sorted({_pair(c) for c in data["train"]} - {""})
    return [([c for c in data["train"] if _pair(c) != pair], [c for c in data["train"] + data["tune"] if _pair(c) == pair])
            for pair in pairs]


def out_of_group(data):
    """Jobs for _left_out: every unseen look scored by a network that never saw
    its group, the groups in FOLDS folds, each left out in turn."""
    groups = sorted({_group(c) for c in data["train"]} - {""}, key=lambda g: int(g[5:] or 1))
    folds = [set(groups[k::FOLDS]) for k in range(FOLDS)]
    return [([c for c in data["train"] if _group(c) not in fold], [c for c in data["train"] if _group(c) in fold])
            for fold in folds]


def fit(data, show=False):
    """The shipped model: trained on every training case; the threshold and
    margin chosen on cases of pairs and groups it was not trained on (out_of_pair,
    out_of_group) with the tuning sets' chats, a wrong name counting WRONG_COST misses."""
    model = _network(data["train"])
    scored = _left_out(out_of_pair(data) + out_of_group(data))
    scored += [(c, candidates.score(model, c["rows"])) for c in data["tune"] if not _pair(c)]
    model["threshold"], model["margin"], got = tune(scored)
    model["provenance"] = dict(data["provenance"], out_of_pair_and_group_requester=got)
    if show:
        report(model, [c for c, _ in scored], "out of pair", [p for _, p in scored])
    return model


def outcome(case, probs, threshold, margin):
    """1 right, 0 empty (or nothing to find), -1 a wrong name."""
    name, _, _ = candidates.pick(case["names"], probs, threshold, margin)
    if not name:
        return 0
    return 1 if candidates.key(name) == candidates.key(case["want"]) else -1


def tune(scored):
    """(threshold, margin, counts) of the best value: right names less WRONG_COST per wrong one, as a share of
    the cases of each family (the looks we draw, the unseen looks) with the families alike in weight, so that
    the many unseen looks do not outweigh the screens the generator draws."""
    families = [[(c, p) for c, p in scored if bool(_group(c)) == unseen] for unseen in (False, True)]
    best = None
    for threshold in [0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.85, 0.9, 0.95]:
        for margin in [0.0, 0.1, 0.2, 0.3, 0.4, 0.5]:
            value, right, wrong = 0.0, 0, 0
            for family in families:
                got = [outcome(c, p, threshold, margin) for c, p in family]
                value += (got.count(1) - WRONG_COST * got.count(-1)) / max(1, len(got))
                right, wrong = right + got.count(1), wrong + got.count(-1)
            if best is None or value >= best[0]:  # ties: the stricter choice
                best = (value, threshold, margin, {"cases": len(scored), "right": right, "wrong": wrong})
    return best[1:]


def report(model, sets, title, scored=None):
    """A table per genre; scored: each case's probabilities given by another network (out of pair)."""
    rows = {}
    for n, c in enumerate(sets):
        g = c["genre"] or title
        r = rows.setdefault(g, [0, 0, 0, 0, 0])
        probs = scored[n] if scored else candidates.score(model, c["rows"])
        o = outcome(c, probs, model["threshold"], model["margin"])
        r[0] += 1
        r[1] += o == 1
        r[2] += o == -1
        r[3] += candidates.key(c["rule"]) == candidates.key(c["want"])
        r[4] += bool(c["rule"]) and candidates.key(c["rule"]) != candidates.key(c["want"])
    rows["all"] = [sum(r[k] for r in rows.values()) for k in range(5)]
    print("| %s | n | model right | model wrong | rules right | rules wrong |" % title)
    for g, r in sorted(rows.items()):
        print("| %s | %d | %d | %d | %d | %d |" % (g, *r))


def dump(obj, path):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(obj, f, ensure_ascii=False, separators=(",", ":"))


def recognised_cases(folder, held_ok, last):
    """gen.recognised_cases of a set, refusing held-out genres and pairs unless held_ok; the unseen
    looks' groups 1 to last come through (gen.novel_trainable)."""
    for truth, lines, image_path in gen.recognised_cases(folder):
        genre = truth.get("genre", "")
        if gen.held_out(genre) and not (held_ok or gen.novel_trainable(genre, last)):
            raise SystemExit("refusing to train on held-out %s" % truth["genre"])
        yield truth, lines, image_path


def run(cases, fit, held, summary, data_path, model_path):
    """The trainers' one command line: table, fit, check or held (see the module's text).

    cases(folder, held_ok) reads a set; fit(data, show) gives the model; held(model,
    held_cases, sets, data) records the held-out score in data's provenance;
    summary(model, data) prints what the model does on the sets it was fitted from.
    """
    parser = argparse.ArgumentParser()
    parser.add_argument("what", choices=["table", "fit", "check", "held"])
    parser.add_argument("--set", action="append", default=[])
    parser.add_argument("--tune", action="append", default=[])
    args = parser.parse_args()
    name = os.path.basename(model_path)
    if args.what == "table":
        with multiprocessing.Pool(os.cpu_count() or 1) as pool:  # a set at a time; in order
            train, tune = pool.map(cases, args.set), pool.map(cases, args.tune)
        data = {"provenance": {"sets": [os.path.basename(s.rstrip("/")) for s in args.set],
                               "tune_sets": [os.path.basename(s.rstrip("/")) for s in args.tune],
                               "held_out_pairs": compose.HELD_OUT_COMBOS, "held_out_genres": gen.HELD_OUT},
                "train": [c for s in train for c in s], "tune": [c for s in tune for c in s]}
        dump(data, data_path)
        print("wrote %s: %d training cases, %d tuning cases" % (data_path, len(data["train"]), len(data["tune"])))
        return
    with open(data_path, encoding="utf-8") as f:
        data = json.load(f)
    model = fit(data, show=args.what == "fit")
    text = json.dumps(model, separators=(",", ":"))
    if args.what == "check":
        with open(model_path, encoding="utf-8") as f:
            if f.read() != text:
                raise SystemExit("the shipped %s is not what its data gives" % name)
        print("the shipped %s is what its data gives" % name)
        return
    if args.what == "held":
        held_cases = [c for s in args.set for c in cases(s, held_ok=True)]
        held(model, held_cases, [os.path.basename(s.rstrip("/")) for s in args.set], data)
        dump(data, data_path)
        model = fit(data, show=False)
        text = json.dumps(model, separators=(",", ":"))
    summary(model, data)
    with open(model_path, "w", encoding="utf-8") as f:
        f.write(text)
    print("wrote %s (%d bytes)" % (model_path, len(text)))


def _held(model, held, sets, data):
    report(model, held, "held out")
    got = [outcome(c, candidates.score(model, c["rows"]), model["threshold"], model["margin"]) for c in held]
    data["provenance"]["held_out_requester"] = {"sets": sets, "cases": len(held), "right": got.count(1), "wrong": got.count(-1)}


def _summary(model, data):
    report(model, data["train"], "trained on")
    if data["tune"]:
        report(model, data["tune"], "tuned on")
    print("threshold %.2f margin %.2f" % (model["threshold"], model["margin"]))


def main():
    run(cases, fit, _held, _summary, DATA, MODEL)


if __name__ == "__main__":
    main()
