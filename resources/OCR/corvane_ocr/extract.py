"""Reads a request's fields from recognised lines: the roles the shipped model
gives each line, else the line boxes alone, and then the field rules over the
messages they make; the requester is then chosen among every name on the
screen by the candidate model (see candidates).

Above rules, roles and candidates: no import cycle.
"""

import re

from corvane_ocr import candidates, roles, rules, spaces, values

# The candidate model's score above which the rules' undoubted pick, named by a label
# row as who asked, stands though another name scores close to it.
AGREED = 0.7
# The score above which the model's first name, though not far enough ahead of the next to be
# picked, still outweighs a different name standing over the request.
SURE_OF_ANOTHER = 0.8


def _role_messages(lines, image, cues):
    """(messages, names, labelled) from the role of each line as the shipped
    model reads it (see roles.read); None without the model (or numpy)."""
    try:
        model = roles.load_model()
    except (ImportError, OSError, ValueError):
        return None
    labelled = roles.classify(lines, image, model)
    return roles.read(lines, labelled, cues) + (labelled,)


def read_roles(lines, labelled, cues):
    """Fields and prediction of boxed lines whose roles are given [(role, p)]."""
    lines = [line for line in lines if line["text"].strip()]
    raw_text = "\n".join(r["text"] for r in rules.rows_from_lines(lines))
    messages, names = roles.read(lines, labelled, cues)
    return rules.fields_of(messages, raw_text, cues, True, names)


def read_candidates(lines, cues, image=None, use_roles=True, context=None):
    """(fields, prediction, candidate table) of boxed lines as the rules read
    them; the table (see candidates.table) is empty without the line roles.
    context, a dict, is given what the size and deadline choice reads (see values.decide)."""
    lines = spaces.restore([line for line in lines if line["text"].strip()], image)
    rows = rules.rows_from_lines(lines)
    raw_text = "\n".join(r["text"] for r in rows)
    messages, names, labelled = None, None, None
    if use_roles and image is not None:  # the model reads colours too: never without the pixels
        messages, names, labelled = _role_messages(lines, image, cues) or (None, None, None)
    if messages is None or not any(m["sender"] for m in messages):
        # no line the model reads names a sender: the boxes alone, unless they name none either
        by_rows = rules.split_messages_from_rows(rows, cues)
        if messages is None or any(m["sender"] and not m.get("own") for m in by_rows):
            messages = by_rows
    fields, prediction = rules.fields_of(messages, raw_text, cues, True, names)
    if labelled is None:
        return fields, prediction, []
    rule = (prediction.get("requester_candidate") or prediction["requester"], prediction.get("requester_doubt", ""))
    table = candidates.table(lines, labelled, messages, prediction["sender_results"], names, rule, cues,
                             (image.shape[1], image.shape[0]))
    if context is not None:
        context.update(lines=lines, labelled=labelled, names=names, size=(image.shape[1], image.shape[0]))
    return fields, prediction, table


def _decide(fields, prediction, table, model=None, cues=None, fallback="", placed=frozenset(), askers=()):
    """The requester the candidate model (the shipped one unless given) picks, else fallback, or none with the
    doubt said. placed: the keys of names known as someone's only by where they stand (see candidates.placed_as_person);
    askers: the names label rows give as who asked ("发起人：王娜")."""
    try:
        model = model or candidates.load_model()
    except (OSError, ValueError):
        return
    # a title, a label or a phrase is no one to ask back, however the model scores it
    scored = [(p, n) for p, (n, _) in zip(candidates.score(model, [f for _, f in table]), table)
              if rules.person_like(n) or candidates.key(n) in placed]
    probs, names = [p for p, _ in scored], [n for _, n in scored]
    name, p, margin = candidates.pick(names, probs, model["threshold"], model["margin"])
    best = max(zip(probs, names), default=None)
    if not name and rules.person_like(fallback) and not _sure_of_another(best, fallback):
        name = fallback  # the model names no one
    if name and _addressed(name, fields, cues or rules.load_cues()):
        name = ""  # "@Qin Yanan 帮忙做…": the request asks the one it mentions
    prediction["requester_score"] = round(p, 3)
    if not name and fields["requester"] and not prediction.get("requester_doubt") and p >= AGREED \
            and candidates.key(best[1]) == candidates.key(fields["requester"]) in {candidates.key(n) for n in askers}:
        return  # two names ask alike, and a label row names the rules' pick and the model's first as who asked
    if name:
        if candidates.key(name) != candidates.key(fields["requester"]):
            _name(fields, prediction, name)
        return
    if best is not None:
        _unclear(fields, prediction, best[1])


def _handled_only(name, table, names, askers):
    """Whether the screen gives a name only as whom something is given to (an invite's guest, a
    ticket's assignee), never as one who writes: no message or line of its own sent under it."""
    k = candidates.key(name)
    if not k or k not in {candidates.key(n) for n in (names or {}).get("handlers", [])} \
            or k in {candidates.key(n) for n in askers}:
        return False
    sends = [candidates.SOURCES.index(s) for s in ("name_row", "colon")]
    return not any(candidates.key(n) == k and any(f[i] for i in sends) for n, f in table)


def _sure_of_another(best, heading):
    """Whether the model puts a name other than the one over the request first, and surely."""
    return best is not None and best[0] >= SURE_OF_ANOTHER and candidates.key(best[1]) != candidates.key(heading)


def _overruled(fields, prediction, heading, askers):
    """Leaves the pick for the user where the one name over the request is someone else's, unless a label
    row names the pick as who asked ("Requested by")."""
    chosen = candidates.key(fields["requester"])
    if heading and chosen and chosen != candidates.key(heading) and chosen not in {candidates.key(n) for n in askers}:
        _unclear(fields, prediction, fields["requester"])


def _name(fields, prediction, name):
    fields["requester"] = prediction["requester"] = name
    prediction["requester_evidence"] = "supported"
    prediction["requester_needs_review"] = False
    prediction.pop("requester_doubt", None)
    prediction.pop("requester_candidate", None)


def _named_or_unclear(fields, prediction, placed=frozenset()):
    """What the rules read as the requester stands only where it reads as someone's name ("圣恩堂主日周报" does not)."""
    if fields["requester"] and not rules.person_like(fields["requester"]) and candidates.key(fields["requester"]) not in placed:
        _unclear(fields, prediction, fields["requester"])


def _unclear(fields, prediction, candidate):
    """Leaves the requester for the user, with the doubt said and the likeliest name kept as the candidate."""
    if fields["requester"] or prediction["requester_evidence"] != "ambiguous":
        prediction["requester_doubt"] = prediction.get("requester_doubt") or "unclear"
    prediction["requester_candidate"] = prediction.get("requester_candidate") or candidate
    fields["requester"] = prediction["requester"] = ""
    prediction["requester_evidence"] = "ambiguous"
    prediction["requester_needs_review"] = True


def _squeeze(text):
    """A text as names compare in it: folded, without spaces, in lower case."""
    return "".join(rules.fold(text).split()).lower()


def _addressed(name, fields, cues):
    """Whether a line of the request that asks for work @-mentions the name (a reply's
    "@Jules叶 收到" under it names the asker, and asks nothing)."""
    return any("@" + _squeeze(name) in _squeeze(line) and rules.request_score(line, "", "", cues)
               for line in (fields.get("brief") or "").split("\n"))


def _greeted(name, lines, fields):
    """Whether the request opens by greeting the name ("尉银花，你好：", "Dear Ann Lee,", a note's bare
    "魏浩泳："): it is written to them."""
    brief = _squeeze(fields.get("brief") or "")
    boxes = sorted(((roles._box(line), line["text"]) for line in lines), key=lambda b: b[0][1])
    for k, ((x0, y0, x1, y1), above) in enumerate(boxes):
        greeted = brief and rules.SALUTATION.match(rules.fold(above))
        if not greeted:
            continue
        # the request's first line: the next in the greeting's column, past a side panel's rows between
        first = next((t for (a, _, _, _), t in boxes[k + 1:] if abs(a - x0) < max(1.0, y1 - y0)), "")
        if not first or _squeeze(first)[:12] not in brief:  # also after any header read into it
            continue
        if greeted.group("e"):  # a bare "name：" heads a note to them, not a reply quoting what they wrote
            # quoted in the note's own column; a mail list's preview of it stands in another
            quoted = sum(_squeeze(first)[:12] in _squeeze(t) and abs(a - x0) < 6 * max(1.0, y1 - y0)
                         for (a, _, _, _), t in boxes) > 1
            if quoted or _squeeze(greeted.group("e")) != _squeeze(name):
                continue
        return _squeeze(next(g for g in greeted.groups() if g)) == _squeeze(name)
    return False


# The recogniser's confidence in a line under which the name it holds is more often misread than right.
READ_SURE = 0.78
# A character's score (see recognizer) under which the model itself holds the character more likely
# another: a rare one read as a common one ("凇" as "淞").
CHARACTER_SURE = 0.5
# The widest step between two Chinese characters of a name that leaves no room for one the
# recogniser dropped ("傅扬" read from "傅楫扬"), in line heights (a box drawn tight round large
# type is some 0.8 of a character's advance); where the line has a few other such steps, it must
# also be wider than theirs by NAME_STEP.
NAME_STEP_HEIGHTS = 1.3
NAME_STEP = 1.6
# A name alone on its line whose box runs on past its last character by this much more than it
# starts before its first (in line heights), over ink of the name's own colour as tall as
# NAME_INK of the line, ends in a character the recogniser dropped ("边云" boxed round "边云鹄");
# a presence dot or a badge after the name is another colour, or shorter.
NAME_TAIL = 0.45
NAME_INK = 0.55
# A two-character Chinese name alone on its line whose box is this many line heights wide, its
# characters at its two ends, has room between them for a third the recogniser dropped ("师宁"
# boxed round "师幄宁"): two characters take some 1.7 line heights, three some 2.4. Room before the
# name may be a mark it did not read ("—— 肖文"), room after it a presence dot (see NAME_TAIL).
NAME_ROOMY = 2.1
NAME_ENDS = (0.45, 0.65)
_HAN = re.compile(r"[\u4e00-\u9fff]")


def _misread(name, lines, image=None):
    """Whether no line that holds the name reads it surely: each was read with little
    confidence, or with one of the name's characters unsure or missing; or the name
    stands alone in a box with room for a character more."""
    held = [line for line in lines if _squeeze(name) in _squeeze(line["text"])]
    return bool(held) and (any(_roomy(name, line) for line in held) or
                           not any(line.get("confidence", 1.0) >= READ_SURE and _surely_read(name, line)
                                   and not _unread_tail(name, line, image) for line in held))


def _roomy(name, line):
    """Whether a two-character Chinese name is alone on a line wide enough for three, with room
    between its characters (see NAME_ROOMY)."""
    text, positions = _squeeze(line["text"]), line.get("positions")
    if len(text) != 2 or text != _squeeze(name) or not all(_HAN.match(c) for c in text) \
            or "box" not in line or not positions or len(positions) != len(line["text"]):
        return False
    x0, y0, x1, y1 = roles._box(line)
    first, last = [p for c, p in zip(line["text"], positions) if _HAN.match(c)]
    return x1 - x0 >= NAME_ROOMY * max(1.0, y1 - y0) and first < NAME_ENDS[0] and last >= NAME_ENDS[1]


def _unread_tail(name, line, image):
    """Whether a Chinese name alone on its line is followed, inside the line's box, by ink of
    its own colour that the recogniser read nothing from (see NAME_TAIL)."""
    text, positions = line["text"].strip(), line.get("positions")
    if (image is None or text != _squeeze(name) or len(text) < 2 or not all(_HAN.match(c) for c in text)
            or not positions or len(positions) != len(line["text"])):
        return False
    import numpy
    x0, y0, x1, y1 = roles._box(line)
    height = max(1.0, y1 - y0)
    xs = [x0 + positions[i] * (x1 - x0) for i, c in enumerate(line["text"]) if not c.isspace()]
    step = (xs[-1] - xs[0]) / (len(xs) - 1)
    if (x1 - xs[-1]) - (xs[0] - x0) < NAME_TAIL * height:
        return False
    top, bottom, cut = int(y0), int(y1) + 1, int(xs[-1] + step / 2)
    box = image[top:bottom, int(x0):int(x1) + 1].astype(numpy.int16)
    if box.shape[0] < 2 or not 0 < cut - int(x0) < box.shape[1]:
        return False
    paper = numpy.median(numpy.concatenate([box[0], box[-1]]), axis=0)
    inked = numpy.abs(box - paper).sum(axis=2) > 120
    named = inked[:, :cut - int(x0)]
    if not named.any():
        return False
    colour = numpy.median(box[:, :cut - int(x0)][named], axis=0)
    tail = inked[:, cut - int(x0):] & (numpy.abs(box[:, cut - int(x0):] - colour).sum(axis=2) < 150)
    rows = numpy.nonzero(tail.any(axis=1))[0]
    return len(rows) > 0 and rows[-1] - rows[0] + 1 >= NAME_INK * height


def _surely_read(name, line):
    """Whether the line reads the name without an unsure character or a gap between two of
    its Chinese characters where one was dropped (by the characters' scores and positions,
    where the recogniser gave them)."""
    text, wanted = line["text"], _squeeze(name)
    at = [i for i, c in enumerate(text) if _squeeze(c)]
    squeezed = "".join(_squeeze(text[i]) for i in at)
    start = squeezed.find(wanted)
    if start < 0 or len(at) != len(squeezed):
        return True  # folding changed the text's length: nothing to say about its characters
    span = at[start:start + len(wanted)]
    scores, positions = line.get("scores"), line.get("positions")
    if scores and len(scores) == len(text) and min(scores[i] for i in span) < CHARACTER_SURE:
        return False
    if not positions or len(positions) != len(text):
        return True
    x0, y0, x1, y1 = roles._box(line)
    widest = NAME_STEP_HEIGHTS * max(1.0, y1 - y0) / max(1.0, x1 - x0)
    steps = sorted(b - a for a, b, c, d in zip(positions, positions[1:], text, text[1:]) if _HAN.match(c) and _HAN.match(d))
    if len(steps) >= 3:
        widest = max(widest, NAME_STEP * steps[len(steps) // 2])
    return not any(positions[b] - positions[a] > widest
                   for a, b in zip(span, span[1:]) if _HAN.match(text[a]) and _HAN.match(text[b]))


def read_lines(lines, cues, image=None, use_roles=True):
    """Fields and prediction of boxed lines [{"text", "box", "confidence"}] (see recognizer).

    With the screenshot's pixels (an RGB array) the spaces the recogniser left
    out between Latin words are put back (see spaces), and the line-role model reads each
    line's role from its box, colours, text and neighbours; without them, or
    when no line names a sender, the messages are read from the line boxes alone.
    The requester is the candidate model's pick when there are line roles, and
    so are the size and the deadline where the value model is sure (see values).
    """
    context = {}
    fields, prediction, table = read_candidates(lines, cues, image, use_roles, context)
    placed = frozenset(candidates.key(n) for n, f in table if candidates.placed_as_person(n, f))
    if table:
        named = candidates.named_items(context["lines"], context["labelled"], cues)
        heading = candidates.heading(context["lines"], context["labelled"], cues, named)  # the one name over a request
        if candidates.key(heading) in {candidates.key(n) for n in (context["names"] or {}).get("handlers", [])}:
            heading = ""  # "收件人  韩秋棠" over "韩秋棠老师：": the one it is sent to
        askers = (context["names"] or {}).get("askers", [])
        _decide(fields, prediction, table, cues=cues, fallback=heading, placed=placed, askers=askers)
        _overruled(fields, prediction, heading, askers)
        if _handled_only(fields["requester"], table, context["names"], askers):
            _unclear(fields, prediction, fields["requester"])  # a guest's, an assignee's: given to, not asking
        footed = candidates.footer(context["lines"], context["labelled"], cues, named)  # or the one under it
        if footed and candidates.key(footed) != candidates.key(fields["requester"]):
            _name(fields, prediction, footed)
    if fields["requester"] and context and _greeted(fields["requester"], context["lines"], fields):
        _unclear(fields, prediction, fields["requester"])  # the one the request is written to
    if fields["requester"] and _misread(fields["requester"], lines, image):
        _unclear(fields, prediction, fields["requester"])  # a rare character read as another one
    _named_or_unclear(fields, prediction, placed)
    if context:
        values.decide(fields, prediction, context, cues)
    return fields, prediction


# A made-up screen read once while the recogniser runs: a chat's name row, an ask and a label row.
_SAMPLE = [("王娜 10:30", 20, 20), ("帮忙做个海报A3，周五前给我, by Friday EOD", 20, 50), ("负责人：李雷", 20, 80)]


def warm_up():
    """Loads the models and compiles the patterns a reading uses, by reading a
    small made-up screen: run while the recogniser reads (the process only
    waits for it meanwhile), it takes them off the reading's own time."""
    try:
        import numpy
        lines = [{"text": text, "confidence": 0.99,
                  "box": [[x, y], [x + 16 * len(text), y], [x + 16 * len(text), y + 16], [x, y + 16]]}
                 for text, x, y in _SAMPLE]
        read_lines(lines, rules.load_cues(), numpy.full((120, 800, 3), 255, dtype=numpy.uint8))
    except Exception:  # noqa: BLE001 - only a head start: the reading itself reports what is wrong
        pass
