"""Turns recognised chat text into the fields of a request.

The cues (request-cues.json) are deliberately simple: a sender's name before
a colon starts a message, size and deadline patterns are picked out of the
message, and the rest of the message is the brief. Everything here is pure
text handling so it can be tested without running the recogniser.
"""

import json
import os
import re

CUES_PATH = os.path.join(os.path.dirname(os.path.abspath(__file__)), "request-cues.json")

# Tesseract's chi_sim model tends to put spaces between Chinese characters.
_CJK = "\u2e80-\u9fff\uf900-\ufaff\u3000-\u303f\uff00-\uffef"
_CJK_GAP = re.compile("(?<=[%s])[ \t]+(?=[%s])" % (_CJK, _CJK))


def load_cues(path=CUES_PATH):
    with open(path, encoding="utf-8") as f:
        return json.load(f)


def clean_text(text):
    """Trims each line, drops empty lines and the spaces OCR puts between Chinese characters."""
    lines = []
    for line in text.replace("\r\n", "\n").replace("\r", "\n").replace("\f", "\n").split("\n"):
        line = _CJK_GAP.sub("", line.strip())
        if line:
            lines.append(line)
    return "\n".join(lines)


def split_sender(line, cues):
    """Returns (name, body) when the line starts with a sender's name and a colon, else None."""
    rule = cues["requester"]
    positions = [line.find(s) for s in rule["separators"] if line.find(s) > 0]
    if not positions:
        return None
    cut = min(positions)
    name = line[:cut].strip()
    body = line[cut + 1:].strip()
    if not name or len(name) > rule["max_name_length"]:
        return None
    if re.fullmatch(r"[\d\s.:：/-]+", name):  # a clock time such as 10:30
        return None
    lowered = name.lower()
    if any(lowered == word.lower() or lowered.endswith(word.lower()) for word in rule["not_names"]):
        return None
    return name, body


def split_messages(text, cues):
    """Groups lines into messages [(sender or "", body)]; lines without a sender continue the last one."""
    messages = []
    for line in text.split("\n"):
        sender = split_sender(line, cues)
        if sender is not None:
            messages.append([sender[0], [sender[1]] if sender[1] else []])
        elif messages:
            messages[-1][1].append(line)
        else:
            messages.append(["", [line]])
    return [(name, "\n".join(body)) for name, body in messages]


def find_size(text, cues):
    for rule in cues["size_patterns"]:
        match = re.search(rule["pattern"], text)
        if match:
            groups = [match.group(0)] + [g or "" for g in match.groups()]
            size = rule["format"].format(*groups)
            return size.upper() if rule.get("upper") else size
    return ""


def clauses(text, cues):
    separators = re.escape(cues["clause_separators"])
    return [c.strip() for c in re.split("[%s]" % separators, text) if c.strip()]


def find_deadline(text, cues):
    patterns = [re.escape(w) for w in cues["deadline_words"]] + cues["deadline_patterns"]
    cue = re.compile("|".join(patterns))
    for clause in clauses(text, cues):
        if cue.search(clause):
            return clause
    return ""


def make_title(detail, size, deadline, cues):
    rule = cues["title"]
    for clause in clauses(detail, cues):
        if clause == deadline or (size and find_size(clause, cues) == size and len(clause) < 24):
            continue
        stripped = True
        while stripped:
            stripped = False
            for prefix in rule["strip_prefixes"]:
                if clause.startswith(prefix) and len(clause) > len(prefix):
                    clause = clause[len(prefix):].lstrip()
                    stripped = True
        return clause[:rule["max_length"]]
    return ""


def read_request(raw_text, cues):
    """Returns the result fields for one recognised text (all strings) and the prediction object."""
    text = clean_text(raw_text)
    results = []
    for sender, detail in split_messages(text, cues):
        if not detail.strip():
            continue
        size = find_size(detail, cues)
        deadline = find_deadline(detail, cues)
        results.append({
            "requester": sender,
            "title": make_title(detail, size, deadline, cues),
            "detail": detail,
            "size": size,
            "deadline": deadline,
        })
    # The first message from a named sender is the request; a text without
    # any sender is read as one anonymous request.
    named = [r for r in results if r["requester"]]
    chosen = named[0] if named else (results[0] if results else None)
    fields = {
        "title": chosen["title"] if chosen else "",
        "requester": chosen["requester"] if chosen else "",
        "brief": chosen["detail"] if chosen else "",
        "size": (chosen["size"] if chosen else "") or find_size(text, cues),
        "raw_text": text,
    }
    prediction = {
        "sender_results": results,
        "deadline": chosen["deadline"] if chosen else "",
        "cues_version": cues.get("version", ""),
    }
    return fields, prediction
