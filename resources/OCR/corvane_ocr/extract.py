"""Reads a request's fields from recognised lines: the roles the shipped model
gives each line, else the line boxes alone, and then the field rules over the
messages they make.

Above rules and roles, which imports only rules: no import cycle.
"""

from corvane_ocr import roles, rules, spaces


def _role_messages(lines, image, cues):
    """(messages, names) from the role of each line as the shipped model reads
    it (see roles.read); None without the model (or numpy)."""
    try:
        model = roles.load_model()
    except (ImportError, OSError, ValueError):
        return None
    return roles.read(lines, roles.classify(lines, image, model), cues)


def read_roles(lines, labelled, cues):
    """Fields and prediction of boxed lines whose roles are given [(role, p)]."""
    lines = [line for line in lines if line["text"].strip()]
    raw_text = "\n".join(r["text"] for r in rules.rows_from_lines(lines))
    messages, names = roles.read(lines, labelled, cues)
    return rules.fields_of(messages, raw_text, cues, True, names)


def read_lines(lines, cues, image=None, use_roles=True):
    """Fields and prediction of boxed lines [{"text", "box", "confidence"}] (see recognizer).

    With the screenshot's pixels (an RGB array) the spaces the recogniser left
    out between Latin words are put back (see spaces), and the line-role model reads each
    line's role from its box, colours, text and neighbours; without them, or
    when no line names a sender, the messages are read from the line boxes alone.
    """
    lines = spaces.restore([line for line in lines if line["text"].strip()], image)
    rows = rules.rows_from_lines(lines)
    raw_text = "\n".join(r["text"] for r in rows)
    messages, names = None, None
    if use_roles and image is not None:  # the model reads colours too: never without the pixels
        messages, names = _role_messages(lines, image, cues) or (None, None)
    if messages is None or not any(m["sender"] for m in messages):
        # no line the model reads names a sender: the boxes alone, unless they name none either
        by_rows = rules.split_messages_from_rows(rows, cues)
        if messages is None or any(m["sender"] and not m.get("own") for m in by_rows):
            messages = by_rows
    return rules.fields_of(messages, raw_text, cues, True, names)
