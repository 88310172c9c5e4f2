"""The size and the deadline as a learned choice among every one on the screen.

Each size-like span (A3, 1080×1920, 宽1080高1920, 16:9) and each deadline-like
clause (明天下班前, 周五前, EOD, by Friday) is a candidate wherever it stands:
in the request, in another person's message, in a quoted record, in a
"尺寸 / Size" or "截止 / Due" row, a table cell, a header. The occurrences of
one value are pooled into one feature vector (the role of its line and of the
lines around it, the label before it, what the message it stands in asks
for and who sent it, whether the rules chose it) and a small network trained
offline on rendered screens (bench/ocr-gen/train_values.py) scores it;
value-model.json ships its weights, evaluated with numpy alone (roles.predict).

The rules' value stays unless the model is sure of another one. How sure
it must be to fill in a value where the rules read none, and to replace one
they read, is chosen apart for each, so that on screens it was not trained
on the values it takes over gain more than they lose (where nothing gains,
it never takes over). Feature order is the model's contract
(FEATURES_VERSION guards it).
"""

import math
import os
import re

from corvane_ocr import candidates, roles, rules

MODEL_PATH = os.path.join(os.path.dirname(os.path.abspath(__file__)), "value-model.json")
FEATURES_VERSION = 2
FIELDS = ["size", "deadline"]
_LABELS = {"size": roles._SIZE_LABEL, "deadline": roles._DUE_LABEL}
# a day or a time of day: "急" or "ASAP" alone says how soon, not when
_WHEN = re.compile(r"\d|[今明后昨]天|[今明]晚|[今明]早|周[一二三四五六日天末]|星期|礼拜|下班|月底|月初|年底|中午|上午|下午|晚上|"
                   r"\b(?:today|tonight|tomorrow|monday|tuesday|wednesday|thursday|friday|saturday|sunday|week|eod|noon)",
                   re.IGNORECASE)
_POSTED = re.compile(r"posted|sent|edited|updated|created|发布于|发送于|创建于|更新于|编辑于|修改于", re.IGNORECASE)


def key(field, value):
    """One value as the screen may write it twice ("1080 x 1920", "1080×1920")."""
    value = re.sub(r"\s+", "", rules.fold(value or "")).lower()
    return value.replace("x", "×").replace("*", "×") if field == "size" else value


_O_IN_NUMBER = re.compile(r"(?<=\d)[oO]+(?=\d|[oO]*(?![A-Za-z]))")  # "1oo0", "8o0": zeros read as letters


def _found(field, text, cues):
    """Every value of a field a text gives: the rules' one for the whole text and for each clause;
    for a size also with the zeros the recogniser read as letters put back."""
    find = rules.find_size if field == "size" else rules.find_deadline
    texts = [text] + ([_O_IN_NUMBER.sub(lambda m: "0" * len(m.group()), text)] if field == "size" else [])
    return [v for t in dict.fromkeys(texts) for v in [find(t, cues)] + [find(c, cues) for c in rules.clauses(t, cues)]
            if v]


# what the line under one cut at a number starts with: the number's rest, or a time's or a date's unit
_CUT_REST = {"size": re.compile(r"\d"), "deadline": re.compile(r"[点号日月时:：]")}


def _glued(items, i, field="size"):
    """A line run into the one under it when a number is cut at the line's end ("做成1242X2" / "688",
    "今晚12" / "点前发我邮箱")."""
    it = items[i]
    if not re.search(r"[\d×xX*]$" if field == "size" else r"\d$", it["text"]):
        return ""
    below = candidates._near(items, i, 1)
    return it["text"] + below["text"] if below is not None and _CUT_REST[field].match(below["text"]) else ""


def _kind(field, value, cues):
    """A one-hot of the value's form: for a size pixels, a unit, paper, width and height words, a ratio;
    for a deadline how strongly it says when work is due (see rules._deadline_score)."""
    if field == "deadline":
        score = rules._deadline_score(rules.fold(value), cues)
        return [float(score == s) for s in (1, 2, 3)] + [float(bool(re.search(r"\d", value))),
                                                         float(bool(_WHEN.search(value)))]
    v = rules.fold(value)
    return [float(bool(re.fullmatch(r"[\d.]+×[\d.]+", v))), float(bool(re.search(r"[a-z]$", v)) and "×" in v),
            float(bool(re.fullmatch(r"[AB]\d", v))), float("宽" in value or "高" in value), float(":" in v)]


def table(field, lines, labelled, results, names, chosen, rule, cues, size):
    """[(value, features)] of every candidate value of one field ("size" or "deadline").

    results: the messages as the rules read them (prediction["sender_results"]);
    chosen: the requester finally filled in (or the one doubted); rule: the
    rules' value; names: the label rows' values (roles.read); size: (width,
    height) of the screenshot."""
    items = candidates._items(lines, labelled)
    W, H = max(1.0, size[0]), max(1.0, size[1])
    scores = [rules.request_score(r["detail"], r["size"], r["deadline"], cues) for r in results]
    best_score = max(scores, default=0)
    label = _LABELS[field]
    found, order = {}, []

    def add(value, facts):
        k = key(field, value)
        if k not in found:
            found[k] = {"value": value, "facts": []}
            order.append(k)
        found[k]["facts"].append(facts)

    for r, score in zip(results, scores):
        for value in _found(field, r["detail"], cues):
            add(value, {"message": r, "score": score})
    glued = {i: _glued(items, i, field) for i in range(len(items))}
    # a date's rest under the line it was cut from is no value of its own
    tails = {id(candidates._near(items, i, 1)) for i, text in glued.items() if text} if field == "deadline" else set()
    for i, it in enumerate(items):
        for text in ([it["text"]] if id(it) not in tails else []) + [glued[i]]:
            for value in _found(field, text, cues) if text else []:
                add(value, {"item": i})
    labelled_values = {key(field, v) for v in (names or {}).get(field, [])}
    chosen_key, rule_key = candidates.key(chosen), key(field, rule)
    senders = {candidates.key(r["requester"]) for r in results if r["requester"]}
    out = []
    for rank, k in enumerate(order):
        c = found[k]
        messages = [f for f in c["facts"] if "message" in f]
        at = [f["item"] for f in c["facts"] if "item" in f]
        from_chosen = [f for f in messages if chosen_key and candidates.key(f["message"]["requester"]) == chosen_key]
        top = max((f["score"] for f in messages), default=0)
        f = [float(k == rule_key and bool(rule_key)), float(bool(from_chosen)),
             float(any(f["message"]["requester"] for f in messages)),
             float(any(not f["message"]["requester"] for f in messages)),
             float(bool(messages) and not from_chosen and any(f["message"]["requester"] for f in messages)),
             float(not messages), float(k in labelled_values), min(top, 8) / 4,
             float(top == best_score and best_score > 0), min(best_score, 8) / 4,
             math.log(len(c["facts"])), math.log(len(order)), rank / len(order), math.log(1 + len(senders))]
        f += _kind(field, c["value"], cues)
        f += _line_features(items, at[0] if at else None, label, W, H, cues)
        out.append((c["value"], f))
    return out


def _line_features(items, i, label, W, H, cues):
    """Where the value's first line stands: its role and its neighbours', the
    label before or above it, a meta row ("Posted …"), an event, a quote."""
    if i is None:
        return [0.0] * (3 * len(roles.ROLES) + 10)
    it = items[i]
    h = max(1.0, it["bottom"] - it["top"])
    above, below = candidates._near(items, i, -1), candidates._near(items, i, 1)
    row = [o for o in items if o is not it and abs(roles._mid(o) - roles._mid(it)) < 0.5 * h]
    left = max((o for o in row if o["right"] <= it["left"] + 2), key=lambda o: o["right"], default=None)
    t = rules.fold(it["text"])
    before = rules.fold(left["text"]) if left else ""
    lowered = t.lower()
    return (candidates._role_vector(it) + candidates._role_vector(above) + candidates._role_vector(below)
            + [float(bool(label.match(t))), float(bool(label.match(before))),
               float(bool(above is not None and label.match(rules.fold(above["text"])))),
               float(bool(_POSTED.search(t))), float(any(w in lowered for w in cues.get("event_words", []))),
               float(bool(candidates._QUOTE_CUE.search(t + " " + before))), float(len(row) >= 2),
               it["left"] / W, it["top"] / H, float(rules.has_deliverable(t, cues))])


# ---------------------------------------------------------------- model

def load_model(path=MODEL_PATH):
    return roles.load_model(path, FEATURES_VERSION, "value model")


def pick(values, probs, rule, field, threshold, margin):
    """The value to fill in: the model's best when it scores at least
    threshold, margin above the next (see candidates.pick); else the rules' own."""
    best = candidates.pick(values, probs, threshold, margin)[0]
    return best if best and key(field, best) != key(field, rule) else rule


def _elsewhere(features):
    """Whether a candidate comes only from messages of other named senders than the chosen request's
    (whose value the rules' is)."""
    if features is None:
        return False
    from_chosen, unnamed, other_sender = features[1], features[3], features[4]  # see table()
    return bool(other_sender) and not from_chosen and not unnamed


def choose(field, rows, probs, rule, model, cues):
    """The value of a field from its candidates (table) and their probabilities: the model's where it
    is sure enough to fill one in (threshold, margin) or, where the rules read one, to replace it
    (replace_threshold, replace_margin); else the rules' own."""
    sure = ("threshold", "margin") if not rule else ("replace_threshold", "replace_margin")
    value = pick([v for v, _ in rows], probs, rule, field, model[sure[0]], model[sure[1]])
    if value == rule:
        return rule
    if rule and _elsewhere(dict(rows).get(value)):
        return rule  # the chosen request's own value over one another named sender wrote
    if field == "deadline" and not (_WHEN.search(value) or rules._deadline_score(rules.fold(value), cues)):
        return rule  # a name or a label's text below a "Due" label says no when
    return value


def decide(fields, prediction, context, cues):
    """Size and deadline as the model chooses them (see choose).
    context: the lines, their roles and the label rows' names read_candidates used."""
    try:
        model = load_model()
    except (OSError, ValueError):
        return
    chosen = prediction.get("requester_candidate") or fields["requester"]
    for field in FIELDS:
        model_field = model["fields"][field]
        rule = fields["size"] if field == "size" else prediction["deadline"]
        if rule and model_field["replace_threshold"] > 1:
            continue  # a model that never replaces need not read the screen again
        rows = table(field, context["lines"], context["labelled"], prediction["sender_results"], context["names"],
                     chosen, rule, cues, context["size"])
        value = choose(field, rows, candidates.score(model_field, [f for _, f in rows]), rule, model_field, cues)
        if field == "size":
            fields["size"] = value
        else:
            prediction["deadline"] = value
