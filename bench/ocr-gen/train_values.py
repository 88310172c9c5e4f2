#!/usr/bin/python3 -B
"""Trains the size and deadline model (corvane_ocr/values.py) from rendered
sets whose recognition is cached (gen.py, then recognise.py).

  train_values.py table --set DIR [--set DIR ...] [--tune DIR ...]   # writes data/values.json
  train_values.py fit                 # data/values.json → resources/OCR/corvane_ocr/value-model.json
  train_values.py check               # refits and fails unless the shipped model comes out byte for byte
  train_values.py held --set DIR ...  # records the held-out score in the data (only at the very end)

The sets are the candidate model's but for the chat looks (run.sh values
renders them, see train_candidates.py), with the unseen looks' groups 1-84
(gen.VALUES_TRAINED). Each case's candidates (every size or
deadline on the screen, see values.table) are labelled by whether the value
is the drawn request's, as the bench scores it. The tables are kept in
data/values.json, so the model is refitted from them alone: a fixed seed,
the network of train.py, rounded weights; the same data gives the same bytes.

The model takes over from the rules only above a threshold and margin chosen
on cases it was not trained on (each trained pair of parts and each fold of
the unseen looks' groups left out in turn) and the tuning sets: a value it
breaks costs WRONG_COST values it mends; when nothing gains, the threshold
is above any probability and the rules' values stand. Filling in a value
where the rules read none and replacing one they read are tuned apart.
"""

import os
import sys

import numpy as np

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, os.path.join(ROOT, "resources", "OCR"))
sys.path.insert(0, HERE)

from corvane_ocr import candidates, extract, pixels, rules, values  # noqa: E402
import gen  # noqa: E402
import score  # noqa: E402
import train  # noqa: E402
import train_candidates  # noqa: E402

DATA = os.path.join(HERE, "data", "values.json")
MODEL = values.MODEL_PATH
SEED = 11
WRONG_COST = 3.0
NEVER = 1.01  # above any probability: the rules' value stands
NEVER_TAKES_OVER = {"threshold": NEVER, "margin": 0.0, "replace_threshold": NEVER, "replace_margin": 0.0}
CUES = rules.load_cues()


def right(field, value, truth):
    """Whether a value is the drawn request's, as score.py counts it."""
    if field == "size":
        return score.norm_size(value) == score.norm_size(truth["size"])
    want = score.squeeze(truth["deadline_key"]).lower()
    return want in score.squeeze(value).lower() if want else not value.strip()


def cases(folder, held_ok=False):
    """[{"id", "genre", field: {"values", "rows", "labels", "rule", "scored"}}] of a rendered set."""
    out = []
    for truth, lines, image_path in train_candidates.recognised_cases(folder, held_ok, gen.VALUES_TRAINED):
        context = {}
        fields, prediction, table = extract.read_candidates(lines, CUES, pixels.load_image(image_path), True, context)
        if table:
            extract._decide(fields, prediction, table)
        case = {"id": truth["id"], "genre": truth.get("genre", "")}
        chosen = prediction.get("requester_candidate") or fields["requester"]
        for field in values.FIELDS:
            rule = fields["size"] if field == "size" else prediction["deadline"]
            rows = values.table(field, context["lines"], context["labelled"], prediction["sender_results"],
                                context["names"], chosen, rule, CUES, context["size"]) if context else []
            case[field] = {"values": [v for v, _ in rows], "rows": [[round(x, 4) for x in f] for _, f in rows],
                           "labels": [int(right(field, v, truth)) for v, _ in rows], "rule": int(right(field, rule, truth)),
                           "rule_value": rule,
                           "scored": field == "size" or bool(truth["deadline_key"])}
        out.append(case)
    return out


def _network(field, cases, epochs=800):
    x = np.asarray([r for c in cases for r in c[field]["rows"]], dtype=float)
    y = np.asarray([l for c in cases for l in c[field]["labels"]])
    model = train.train(x, y, hidden=16, epochs=epochs, l2=0.003, seed=SEED, classes=["other", "value"])
    model.pop("features_version")
    model["classes"] = model.pop("roles")
    return model


def outcome(field, case, probs, model):
    """(right before, right after) of one case's field, the model taking over where sure (values.choose)."""
    c = case[field]
    before = bool(c["rule"])
    if not c["values"]:
        return before, before
    chosen = values.choose(field, list(zip(c["values"], c["rows"])), probs, c["rule_value"], model, CUES)
    if values.key(field, chosen) == values.key(field, c["rule_value"]):
        return before, before
    return before, bool(c["labels"][c["values"].index(chosen)])


def _fit_and_score(job):
    field, scored, training = job
    model = _network(field, training, epochs=400)
    return [candidates.score(model, c[field]["rows"]) for c in scored]


def left_out(field, data):
    """[(case, probabilities)]: each case of a trained pair of parts or an unseen look's group scored by
    a network that never saw its pair or its fold of groups (train_candidates.out_of_pair, out_of_group)."""
    jobs = train_candidates.out_of_pair(data) + train_candidates.out_of_group(data)
    return train_candidates._left_out([(field, scored, training) for training, scored in jobs], _fit_and_score)


def _tune_one(field, scored, fill):
    """(threshold, margin, {"cases", "mended", "broken"}) of the best gain where the rules read no value
    (fill) or one; ties to the stricter choice."""
    best = (0.0, NEVER, 0.0, {"cases": len(scored), "mended": 0, "broken": 0})
    for threshold in [0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 0.95, 0.98]:
        for margin in [0.0, 0.1, 0.2, 0.3, 0.5]:
            sure = {"threshold": threshold, "margin": margin} if fill else {"replace_threshold": threshold,
                                                                           "replace_margin": margin}
            got = [outcome(field, c, p, dict(NEVER_TAKES_OVER, **sure)) for c, p in scored]
            mended = sum(1 for b, a in got if a and not b)
            broken = sum(1 for b, a in got if b and not a)
            gain = mended - WRONG_COST * broken
            if gain > best[0] or (gain == best[0] and gain > 0 and threshold >= best[1]):
                best = (gain, threshold, margin, {"cases": len(got), "mended": mended, "broken": broken})
    return best[1:]


def tune(field, scored):
    """The threshold and margin to fill in a value and those to replace the rules' one, each tuned on
    the cases it decides; with their counts."""
    # a deadline filled in on a screen that gives none is as wrong as a wrong one
    filling = [(c, p) for c, p in scored if not c[field]["rule_value"]]
    replacing = [(c, p) for c, p in scored if c[field]["scored"] and c[field]["rule_value"]]
    threshold, margin, filled = _tune_one(field, filling, True)
    replace, replace_margin, replaced = _tune_one(field, replacing, False)
    return ({"threshold": threshold, "margin": margin, "replace_threshold": replace, "replace_margin": replace_margin},
            {"filled": filled, "replaced": replaced})


def fit(data):
    model = {"features_version": values.FEATURES_VERSION, "fields": {},
             "provenance": dict(data["provenance"], seed=SEED, wrong_cost=WRONG_COST)}
    for field in values.FIELDS:
        shipped = _network(field, data["train"])
        scored = left_out(field, data) + [(c, candidates.score(shipped, c[field]["rows"])) for c in data["tune"]
                                          if not train_candidates._pair(c)]
        sure, got = tune(field, scored)
        shipped.update(sure)
        model["fields"][field] = shipped
        model["provenance"]["left_out_" + field] = got
    return model


def report(model, sets, title):
    """Right before and after, per genre and field."""
    rows = {}
    for c in sets:
        r = rows.setdefault(c["genre"] or title, [0] * 5)
        r[0] += 1
        for k, field in enumerate(values.FIELDS):
            m = model["fields"][field]
            if c[field]["scored"]:
                before, after = outcome(field, c, candidates.score(m, c[field]["rows"]), m)
                r[1 + 2 * k] += before
                r[2 + 2 * k] += after
    rows["all"] = [sum(r[k] for r in rows.values()) for k in range(5)]
    print("| %s | n | size, rules | size, model | deadline, rules | deadline, model |" % title)
    for g, r in sorted(rows.items()):
        print("| %s | %d | %d | %d | %d | %d |" % (g, *r))


def _held(model, held, sets, data):
    report(model, held, "held out")
    data["provenance"]["held_out"] = {"sets": sets, "cases": len(held)}
    for field in values.FIELDS:
        m = model["fields"][field]
        got = [outcome(field, c, candidates.score(m, c[field]["rows"]), m) for c in held if c[field]["scored"]]
        data["provenance"]["held_out"][field] = {"rules": sum(b for b, _ in got), "model": sum(a for _, a in got),
                                                 "scored": len(got)}


def _summary(model, data):
    report(model, data["train"], "trained on")
    report(model, data["tune"], "tuned on")
    for field in values.FIELDS:
        m = model["fields"][field]
        print("%s: fill at %.2f margin %.2f, replace at %.2f margin %.2f %s" % (
            field, m["threshold"], m["margin"], m["replace_threshold"], m["replace_margin"],
            model["provenance"]["left_out_" + field]))


def main():
    train_candidates.run(cases, lambda data, show: fit(data), _held, _summary, DATA, MODEL)


if __name__ == "__main__":
    main()
