"""The requester as a learned choice among every name on the screen.

Each name-like span is a candidate wherever it stands: a message's sender
row or "name：" prefix, a label row's value ("发起人 / Requester", "负责人 /
Assignee"), a byline, a signature under a request, a table cell, a mention.
The occurrences of one name are pooled into one feature vector (where it
stands, the role of its line and of the lines around it, the label and cue
words beside it, what the message it heads or signs asks for, what the rules
chose) and a small network trained offline on rendered screens
(bench/ocr-gen/train_candidates.py) scores it; candidate-model.json ships its
weights, evaluated with numpy alone (roles.predict).

A name is filled in only when its score is high and clearly above the next
name's: a wrong name costs more than an empty field the user is asked for.
Feature order is the model's contract (FEATURES_VERSION guards it).
"""

import math
import os
import re

from corvane_ocr import roles, rules

MODEL_PATH = os.path.join(os.path.dirname(os.path.abspath(__file__)), "candidate-model.json")
FEATURES_VERSION = 2
SOURCES = ["name_row", "colon", "label", "title", "next", "byline", "asker_label", "handler_label", "signature",
           "mention", "line", "cell"]
_ASK_CUE = re.compile(r"\bby\b|\bfrom\b|shared|invited|posted|sent you|发起|发布|共享|分享|申请|提交|创建人|需求人|发件人",
                      re.IGNORECASE)
_HANDLER_CUE = re.compile(r"\bto\b|\bcc\b|assignee|assigned|owner|approver|reviewer|负责|处理人|指派|抄送|收件人|审批|经办",
                          re.IGNORECASE)
_EDITED = re.compile(r"edited|updated|modified|编辑|修改|更新", re.IGNORECASE)
_QUOTE_CUE = re.compile(r"forward|转发|引用|quote|聊天记录|original message|原始邮件", re.IGNORECASE)


_DASHED = re.compile(r"^\s*[—–~-]+\s*(?=[^\W\d_])")


def key(name):
    return re.sub(r"\s+", "", rules.fold(name or "")).lower()


def _items(lines, labelled):
    items = []
    for line, lab in zip(lines, labelled):
        x0, y0, x1, y1 = roles._box(line)
        text = line["text"].strip()
        if text:
            items.append({"text": text, "left": x0, "top": y0, "right": x1, "bottom": y1,
                          "role": lab[0], "p": lab[1]})
    items.sort(key=lambda i: ((i["top"] + i["bottom"]) / 2, i["left"]))
    return items


def _spans(it, items, cues):
    """(name, source) pairs a line gives."""
    t = rules.fold(it["text"]).strip()
    out = []
    shared = roles.sharer(t)
    if shared:
        out.append((roles.clean_name(shared), "byline"))
    labelled = False
    for pattern, source in ((roles._CREATOR, "asker_label"), (roles._HANDLER, "handler_label")):
        label, asked = roles.match_label(pattern, t)
        if label:
            labelled = True  # the label's own word names no one ("Reporter", "Owner")
            rest = asked[label.end():].strip()
            value = None if rest else roles._value_of(it, items)
            name = roles.clean_name(rest or (value["text"] if value else ""))
            if name:
                out.append((name, source))
                if value is not None:
                    value.setdefault("labelled", source)
            break
    out += [(m.group(1), "mention") for m in roles._MENTION.finditer(t)]
    colon = rules.split_sender(t, cues, timed=True)
    above = _near(items, items.index(it), -1)
    # a name or a Chinese nickname, not "申请设计：…" (a label before its text) nor a misread "van："
    if colon and rules.nickname(colon[0]) and (rules.name_like(colon[0]) or re.fullmatch(r"[\u4e00-\u9fff]+", colon[0])):
        out.append((roles.wrapped_name(above, it, colon[0]) or colon[0], "colon"))
    for text in (t, rules.fold(above["text"]) + "\n" + t if above else ""):
        signed = rules.signature(text, cues) if text else ""
        if signed:
            out.append((signed, "signature"))
            break
    name = roles.clean_name(_DASHED.sub("", t))  # a signature's dash ("—Ann Lee·GM·7min ago")
    if not labelled and (rules.name_like(name) or (name and it["role"] == "sender")):
        out.append((name, it.get("labelled") or "line"))
    return [(n.strip(), s) for n, s in out if n and rules.valid_name(n.strip(), cues) and n.strip().lower()
            not in rules.OWN_NAMES and not rules.find_size(n, cues) and not rules.find_deadline(n, cues)
            and not roles._lone_label(n)]  # "操作员：…" is a label, not someone's message


# where a name stands as someone's: a message's sender, a byline, an asker's label
_PLACING = ("name_row", "colon", "byline", "asker_label")


def placed_as_person(name, features):
    """Whether a candidate the name lists do not know as someone's is one by where it stands: a message's
    sender, a byline's or an asker's label's name ("琴兰舟：…", "斛志勇 与你共享了此文档", "提交人：迟彩凤")."""
    placed = any(features[SOURCES.index(s)] for s in _PLACING)
    return bool(placed) and rules.unlisted_name(name)


def _near(items, i, step):
    """The nearest line above (step -1) or below (+1) that overlaps it sideways."""
    it = items[i]
    h = max(1.0, it["bottom"] - it["top"])
    j = i + step
    while 0 <= j < len(items):
        o = items[j]
        if min(o["right"], it["right"]) - max(o["left"], it["left"]) > -h:
            return o
        j += step
    return None


def _text_flags(text, cues):
    return [float(bool(rules.find_size(text, cues))), float(bool(rules.find_deadline(text, cues))),
            float(rules.has_deliverable(text, cues))]


def _role_vector(it):
    if it is None:
        return [0.0] * len(roles.ROLES)
    return [it["p"] if it["role"] == r else 0.0 for r in roles.ROLES]


def _block_score(items, i, step, cues):
    """How much the few lines right above (step -1) or below (+1) a line in its
    column read like a request (see rules.request_score); a window's title,
    labels and times are no part of it ("设计需求群" over a chat's first sender),
    and it ends at the next sender's line (one message, not the next one's too)."""
    it = items[i]
    h = max(1.0, it["bottom"] - it["top"])
    block, edge, j = [], it, i + step
    while 0 <= j < len(items) and len(block) < 4:
        o = items[j]
        gap = edge["top"] - o["bottom"] if step < 0 else o["top"] - edge["bottom"]
        if gap > 2.5 * h or o["role"] == "sender":
            break
        if o["role"] not in ("title", "chrome", "time") and min(o["right"], it["right"]) - max(o["left"], it["left"]) > -h \
                and abs(o["left"] - it["left"]) < 6 * h:
            block.append(o["text"])
            edge = o
        j += step
    text = "\n".join(block)
    return rules.request_score(text, rules.find_size(text, cues), rules.find_deadline(text, cues), cues)


def _message_facts(messages, results, cues):
    """name key → (best request score of what it sends, of what it signs, quoted only, best score).
    Which sender comes first is left out: on a screen nobody drew it is as often a neighbour as the asker."""
    heads, signs, quoted, best = {}, {}, {}, 0
    for r in results:
        score = rules.request_score(r["detail"], r["size"], r["deadline"], cues)
        best = max(best, score)
        if r["requester"]:
            k = key(r["requester"])
            heads[k] = max(heads.get(k, 0), score)
        signed = rules.signature(r["detail"], cues)
        if signed:
            k = key(signed)
            signs[k] = max(signs.get(k, 0), score)
    for m in messages:
        if m["sender"] and not m.get("own"):
            k = key(m["sender"])
            quoted[k] = quoted.get(k, True) and bool(m.get("quoted"))
    return heads, signs, quoted, best


def table(lines, labelled, messages, results, names, rule, cues, size):
    """[(name, features)] of every candidate name on the screen.

    lines and labelled: the recognised lines and their (role, p); messages and
    results: what roles.read and the rules made of them; names: the label
    rows' askers and others; rule: (the rules' requester or the one they
    doubted, their doubt); size: (width, height) of the screenshot."""
    items = _items(lines, labelled)
    W, H = max(1.0, size[0]), max(1.0, size[1])
    heads, signs, quoted, best_score = _message_facts(messages, results, cues)
    senders = {key(m["sender"]) for m in messages if m["sender"] and not m.get("own")}
    found = {}
    order = []
    for i, it in enumerate(items):
        for name, source in _spans(it, items, cues):
            k = key(name)
            if k not in found:
                found[k] = {"name": name, "sources": set(), "items": [], "count": 0}
                order.append(k)
            c = found[k]
            c["sources"].add(source)
            c["count"] += 1
            c["items"].append((i, source))
    for m in messages:
        if not m["sender"] or m.get("own") or not rules.valid_name(m["sender"], cues) or roles._lone_label(m["sender"]):
            continue  # "Facilitator: Marisol 曹" is a label row, not Facilitator's message
        k = key(m["sender"])
        if k not in found:
            anchor = m.get("anchor")
            i = next((j for j, it in enumerate(items) if anchor is not None and it["top"] == anchor["top"]
                      and it["left"] == anchor["left"]), None)
            if i is None:
                continue
            found[k] = {"name": m["sender"], "sources": set(), "items": [(i, "line")], "count": 1}
            order.append(k)
        found[k]["sources"].add(m["how"] if m["how"] in SOURCES else "name_row")
    for r in results:
        signed = rules.signature(r["detail"], cues)
        if signed and key(signed) in found:
            found[key(signed)]["sources"].add("signature")
    askers = {key(a) for a in (names or {}).get("askers", [])}
    others = {key(a) for a in (names or {}).get("others", [])}
    chosen, doubt = key(rule[0]), rule[1]
    out = []
    for k in order:
        c = found[k]
        # a name seen several times is judged where it heads its most request-like lines
        i, _ = min(c["items"], key=lambda p: (p[1] in ("mention", "handler_label"),
                                              -min(_block_score(items, p[0], 1, cues), 8), p[0]))
        it = items[i]
        h = max(1.0, it["bottom"] - it["top"])
        above, below = _near(items, i, -1), _near(items, i, 1)
        row = [o for o in items if o is not it and abs((o["top"] + o["bottom"]) / 2 - (it["top"] + it["bottom"]) / 2)
               < 0.5 * h]
        left = max((o for o in row if o["right"] <= it["left"] + 2), key=lambda o: o["right"], default=None)
        label_text = rules.fold(left["text"] if left else (above["text"] if above else ""))
        t = rules.fold(it["text"])
        near_text = " ".join(rules.fold(o["text"]) for o in (above, below) if o is not None)
        request_above = above is not None and any(_text_flags(above["text"], cues)[:2])
        f = [float(s in c["sources"]) for s in SOURCES]
        f += [float(k in askers), float(k in others), float(k == chosen and bool(chosen)),
              float(k == chosen and doubt == "handler"), float(k == chosen and doubt == "conflict"),
              float(k == chosen and doubt == "contested"), float(k in senders), float(quoted.get(k, False)),
              min(heads.get(k, 0), 8) / 4, min(signs.get(k, 0), 8) / 4,
              float(heads.get(k, -1) == best_score and best_score > 0), float(signs.get(k, -1) == best_score and best_score > 0),
              min(best_score, 8) / 4, math.log(c["count"]), math.log(len(order)), math.log(1 + len(senders))]
        f += _role_vector(it) + _role_vector(above) + _role_vector(below)
        f += [float(bool(_ASK_CUE.search(t))), float(bool(_HANDLER_CUE.search(t))), float("@" in t),
              float(bool(_EDITED.search(t))), float(bool(roles._CREATOR.match(label_text))),
              float(bool(roles._HANDLER.match(label_text))), float(bool(_QUOTE_CUE.search(near_text + " " + t))),
              float(request_above)] + _text_flags(below["text"] if below else "", cues)
        f += [it["left"] / W, it["right"] / W, it["top"] / H, float(len(row) >= 2), float(len(t) > len(c["name"]) + 3),
              float(bool(roles._time_row(below["text"]) if below else False)),
              float(bool(rules.split_header(t, cues))), min(_block_score(items, i, -1, cues), 8) / 4,
              min(_block_score(items, i, 1, cues), 8) / 4]
        out.append((c["name"], f))
    return _whole_record(out)


_QUOTED_AT = len(SOURCES) + 7
_QUOTE_CUE_AT = len(SOURCES) + 16 + 3 * len(roles.ROLES) + 6
_ROLES_AT = [len(SOURCES) + 16 + k * len(roles.ROLES) for k in range(3)]  # the line's, the one above's, below's


def _whole_record(rows):
    """Where every name on the screen stands in a forwarded record or beside its cue, the record is the
    whole conversation shown (a chat record opened on its own): its names and lines are judged as a chat's."""
    if rows and all(f[_QUOTED_AT] or f[_QUOTE_CUE_AT] for _, f in rows):
        quote, body = roles.ROLES.index("quote"), roles.ROLES.index("body")
        for _, f in rows:
            f[_QUOTED_AT] = f[_QUOTE_CUE_AT] = 0.0
            for at in _ROLES_AT:
                f[at + body], f[at + quote] = max(f[at + body], f[at + quote]), 0.0
    return rows


def _labelled_value(it, items, h):
    """Whether a label stands before the line in its row (an avatar's letter does not count)."""
    mid = (it["top"] + it["bottom"]) / 2
    return any(abs((o["top"] + o["bottom"]) / 2 - mid) < 0.5 * h and it["left"] - 8 * h < o["right"] <= it["left"] + 2
               and len(o["text"].strip()) > 2 for o in items if o is not it)


# a signature under what it signs: "—Ann Lee", "宣宝山·店长·7分钟前", "一李娜·市场部"
_SIGNED_ROW = re.compile(r"^\s*(?:[—–~-]|一(?=\S{2,}\s*[·•]))|^[^·•]{2,24}[·•].*(?:\d|[刚昨前今]|ago|now)", re.IGNORECASE)
# a note's line naming whom it is for, not who wrote it: "For Fiammetta (design):", "To Ann", "Hi Dirk,"
_ADDRESSED = re.compile(r"^\s*(?:for|to|attn\.?|dear|hi|hello|hey)\s+[A-Z\u4e00-\u9fff]", re.IGNORECASE)
# a post's byline row beside the poster's name in a forum's left column: "发表于 2026-12-12 17:48", "Posted 3h ago"
_POSTED = re.compile(r"^\s*(?:发表于|发布于|回复于|posted(?:\s+on)?|replied(?:\s+on)?)\s*", re.IGNORECASE)


def named_items(lines, labelled, cues):
    """(items, the names each gives but a mention's or a handler's): what heading and footer read,
    given them by a caller that asks both."""
    items = _items(lines, labelled)
    return items, [[(n, s) for n, s in _spans(it, items, cues) if s not in ("mention", "handler_label")] for it in items]


def heading(lines, labelled, cues, named=None):
    """The one name whose own lines ask for design work, or "" when no name or several do:
    the lines right under it (a post's, a note's or a card's header), right above a
    signature row ("—Ann Lee", "宣宝山·店长·7分钟前"), or under the byline beside it (a
    forum's poster in its left column)."""
    items, spans = named or named_items(lines, labelled, cues)
    heads = {}
    for i, it in enumerate(items):
        if not spans[i] or it["role"] in ("title", "quote"):
            continue  # a quoted or forwarded record's names asked someone else
        name, source = spans[i][0]
        h = max(1.0, it["bottom"] - it["top"])
        if not rules.name_like(name) or len(name) < 3 and name.isascii() or _labelled_value(it, items, h):
            continue  # a header names someone plainly, and first in its row ("Picked up by  Ann Lee" does not)
        t = rules.fold(it["text"])
        greeting = rules.SALUTATION.match(t)
        if _ADDRESSED.match(t) or greeting and not greeting.group("e"):
            continue  # "杨归雁，你好：" greets whom the note is for
        alone = key(name) == key(roles.clean_name(_DASHED.sub("", it["text"])))
        # the line is the name alone, after a dash perhaps read as "一"
        signed = key(name) == key(re.sub(r"^\s*[—–~一·•・-]+\s*", "", t)) and _set_right(items, i)
        signs_off = alone and (_signs_off(items, i) or _closed(items, i, cues) or bool(signed))
        if _SIGNED_ROW.search(t) or source == "asker_label" or signs_off:
            texts = [_block(items, spans, i, i, -1)]  # a signature signs what is above it, not the next note
            if signs_off and not texts[0]:  # a notice's signature set right of and well below its text
                texts = [_block(items, spans, i, i, -1, any_column=True)]
            if signed:
                texts.append(signed)
            if source == "asker_label":
                texts.append(_block(items, spans, i, i, 1))  # "联系人：赵翠兰" ends an advert, "Requested by" may head one
        else:
            colon = rules.split_sender(t, cues, timed=True) if source == "colon" else None
            texts = [((colon[1] + "\n") if colon else "") + _block(items, spans, i, i, 1)]
            byline = _byline_beside(items, i)
            if byline is not None:
                texts.append(_block(items, spans, items.index(byline), i, 1))
        if any(rules.request_score(x, rules.find_size(x, cues), rules.find_deadline(x, cues), cues)
               >= rules._REQUEST_SCORE for x in texts):
            heads[key(name)] = name
    return next(iter(heads.values())) if len(heads) == 1 else ""


# the line a signature's name stands over: its role and date ("Project manager, 2 Dec", "物业服务中心 2026年12月11日")
_SIGN_DATE = re.compile(r"\d{1,2}\s*(?:jan|feb|mar|apr|may|jun|jul|aug|sep|oct|nov|dec)|(?:jan|feb|mar|apr|may|jun|jul|aug|sep|oct|nov|dec)[a-z]*\.?\s*\d|"
                        r"\d{1,2}\s*月\s*\d{1,2}|\d{4}\s*[-/.年]", re.IGNORECASE)


def _signs_off(items, i):
    """Whether a name stands over its role's or its date's line as the last lines of its column: a signature."""
    it = items[i]
    h = max(1.0, it["bottom"] - it["top"])
    below = _near(items, i, 1)
    if below is None or below["top"] - it["bottom"] > h or len(below["text"]) > 40 or not _SIGN_DATE.search(rules.fold(below["text"])):
        return False
    after = _near(items, items.index(below), 1)
    return after is None or after["top"] - below["bottom"] > 2.5 * h


def _closed(items, i, cues):
    """Whether a name stands alone right under a closing ("Cheers!", "谢谢"): it signs what is above."""
    above = _near(items, i, -1)
    h = max(1.0, items[i]["bottom"] - items[i]["top"])
    return above is not None and items[i]["top"] - above["bottom"] < 2 * h and rules.closing(above["text"], cues)


# what may stand under a signature: its signer's role in brackets ("(会长)", "(President)"), a postscript
_SIGN_ROLE = re.compile(r"[(（][^()（）\d]{1,16}[)）]")
_POSTSCRIPT = re.compile(r"\s*(?:又及|附言|p\.?\s?s(?![a-z]))", re.IGNORECASE)


def _set_right(items, i):
    """The text a name signs where it stands alone right under the text's last line, set well in from
    the text's left edge: a note signed at its right ("—— 安沁柏", its dash often not read), where a
    message's sender stands at its left; "" else."""
    it = items[i]
    h = max(1.0, it["bottom"] - it["top"])
    beside = [o for o in items if o is not it and o["right"] > it["left"] - 6 * h]  # not another column's
    if any(abs((o["top"] + o["bottom"]) / 2 - (it["top"] + it["bottom"]) / 2) < 0.5 * h for o in beside):
        return ""
    edge = it
    for o in sorted((o for o in beside if o["top"] >= it["bottom"] - 0.3 * h
                     and min(o["right"], it["right"]) - max(o["left"], it["left"]) > -h), key=lambda o: o["top"]):
        if o["top"] - edge["bottom"] > 1.5 * h:
            break
        if _POSTSCRIPT.match(rules.fold(o["text"])):
            break  # a letter's afterthought under its signature
        dated = _SIGN_DATE.search(rules.fold(o["text"])) or re.match(r"\s*\d{1,2}\s*[/.-]\s*\d{1,2}\b", o["text"])
        if not (roles._time_row(o["text"]) or dated and len(o["text"]) < 24 or _SIGN_ROLE.fullmatch(o["text"].strip())):
            return ""  # a comment's author over its text, under its time perhaps; a signature has at most its date
        edge = o
    above = [o for o in items[:i] if o["bottom"] <= it["top"] + 0.3 * h and o["left"] < it["right"]]
    if any(abs(o["left"] - it["left"]) < 2 * h and it["top"] - o["bottom"] < 2.5 * h for o in above):
        return ""  # a line set as far in right over it: a list's names, not a text's lines
    # the text's column: that of the nearest line over the name reaching in under it, its last lines perhaps short
    anchor = max((o for o in above if o["right"] > it["left"] and o["left"] < it["left"] - 4 * h),
                 key=lambda o: o["bottom"], default=None)
    edge, block = it, []
    for o in sorted((o for o in above if anchor and abs(o["left"] - anchor["left"]) < 2 * h), key=lambda o: -o["bottom"]):
        if edge["top"] - o["bottom"] > 2.5 * h or len(block) == 6:
            break
        block.append(o)
        edge = o
    return "\n".join(o["text"] for o in block[::-1])


def footer(lines, labelled, cues, named=None):
    """The one name standing under the request where a column's names each stand under their own
    text (a Q&A board's asker under the question, a review's author under it): each name has text
    over it and sits closer to it than to the text under it, where a chat's name sits closer to
    the message it heads. "" else."""
    items, spans = named or named_items(lines, labelled, cues)
    rows = [i for i, it in enumerate(items) if spans[i] and it["role"] in ("sender", "meta")
            and rules.name_like(spans[i][0][0]) and key(spans[i][0][0]) == key(roles.clean_name(it["text"]))]
    found = {}
    for column in _columns(items, rows):
        over = [_text_over(items, spans, i) for i in column]
        if len(column) < 2 or not all(over) or not all(_closer_over(items, i) for i in column):
            continue
        for i, text in zip(column, over):
            if rules.request_score(text, rules.find_size(text, cues), rules.find_deadline(text, cues), cues) \
                    >= rules._REQUEST_SCORE:
                found[key(spans[i][0][0])] = spans[i][0][0]
    return next(iter(found.values())) if len(found) == 1 else ""


def _text_over(items, spans, i):
    """The text right over line i, starting at its left edge, up to the next named line; a window's labels and times are none."""
    it = items[i]
    h = max(1.0, it["bottom"] - it["top"])
    block, edge = [], it
    for j in range(i - 1, -1, -1):
        o = items[j]
        if edge["top"] - o["bottom"] > 2.5 * h or len(block) == 4 or spans[j] or o["role"] in ("sender", "title", "quote"):
            break
        if abs(o["left"] - it["left"]) < 2 * h and o["role"] not in ("chrome", "time") and not roles._time_row(o["text"]):
            block.append(o["text"])
            edge = o
    return "\n".join(block[::-1])


def _closer_over(items, i):
    """Whether the text right over line i, at its left edge, is nearer to it than the text under it."""
    it = items[i]
    h = max(1.0, it["bottom"] - it["top"])
    gaps = []
    for step in (-1, 1):
        near = (o for o in (items[i + step::step] if step > 0 else items[i - 1::-1])
                if abs(o["left"] - it["left"]) < 2 * h and (o["role"] not in ("chrome", "time") or _QUESTION.search(o["text"]))
                and not roles._time_row(o["text"]))
        o = next(near, None)
        if o is not None and step < 0 and _QUESTION.search(rules.fold(o["text"])):
            return False  # a form's answer under its question
        gaps.append(6 * h if o is None else max(0.0, (it["top"] - o["bottom"]) if step < 0 else (o["top"] - it["bottom"])))
    return gaps[0] + 0.5 * h < gaps[1]


# a form's question or label over its answer: "1. 您的姓名 *", "Requested by:", "希望对接的设计师（选填）"
_QUESTION = re.compile(r"[:：*]\s*$|^\s*\d{1,2}\s*[.、．]|[(（](?:选填|必填|optional|required)[)）]\s*$", re.IGNORECASE)


def _columns(items, rows):
    """The name rows grouped by the left edge they share, each top to bottom."""
    columns = []
    for i in rows:
        it = items[i]
        h = max(1.0, it["bottom"] - it["top"])
        column = next((c for c in columns if abs(items[c[0]]["left"] - it["left"]) < 2 * h), None)
        if column is None:
            columns.append([i])
        else:
            column.append(i)
    return columns


def _block(items, spans, i, own, step, any_column=False):
    """The text of the few lines right under line i in its column (a positive step) or over it (a
    negative one), up to the next named or quoted line; own is the name's line, which the block may not pass.
    any_column: from a signature set right of what it signs, the lines over it in any column."""
    it = items[i]
    h = max(1.0, it["bottom"] - it["top"])
    block, edge, reach = [], it, it["right"]
    for j in range(i + step, len(items) if step > 0 else -1, step):
        o = items[j]
        gap = o["top"] - edge["bottom"] if step > 0 else edge["top"] - o["bottom"]
        if gap > (10 if any_column and edge is it else 2.5) * h or len(block) == 4:
            break  # a notice's signature may stand well below its text
        if (spans[j] or o["role"] == "sender") and j != own and o["left"] < reach and o["right"] > it["left"]:
            break  # the next note's header, its name set in from the left ("内部备注  曹贝贝")
        if not any_column and (min(o["right"], it["right"]) - max(o["left"], it["left"]) <= -h
                               or abs(o["left"] - it["left"]) >= 6 * h):
            continue  # another column
        if j == own or spans[j] or o["role"] in ("sender", "title", "quote"):
            break  # the next one's message, or a quoted one
        if not roles._time_row(o["text"]):
            block.append(o["text"])
        edge, reach = o, max(reach, o["right"])
    return "\n".join(block if step > 0 else block[::-1])


def _byline_beside(items, i):
    """The post's byline right of a name in its row ("郭予安" | "发表于 2026-12-12 17:48"), or, where the
    poster's card stands lower in the left column, the nearest one above the name's row; None else."""
    it = items[i]
    h = max(1.0, it["bottom"] - it["top"])
    mid = (it["top"] + it["bottom"]) / 2
    best = None
    for o in items:
        rise = mid - (o["top"] + o["bottom"]) / 2
        if o is not it and -0.6 * h < rise < 6 * h and it["right"] < o["left"] < it["right"] + 20 * h:
            t = rules.fold(o["text"]).strip()
            posted = _POSTED.match(t)
            if posted and (not t[posted.end():] or roles._time_row(t[posted.end():])) and (best is None or rise < best[0]):
                best = (rise, o)
    return best[1] if best else None


# ---------------------------------------------------------------- model

def load_model(path=MODEL_PATH):
    return roles.load_model(path, FEATURES_VERSION, "candidate model")


def score(model, rows):
    """The probability that each feature row names the asker."""
    if not rows:
        return []
    return [float(p[1]) for p in roles.predict(model, rows)]


def choose(candidates, model):
    """(name, probability, margin) of the best candidate; name "" when none is
    clearly the asker (below the model's threshold, or too close to the next)."""
    probs = score(model, [f for _, f in candidates])
    return pick([n for n, _ in candidates], probs, model["threshold"], model["margin"])


def pick(names, probs, threshold, margin):
    """choose() over names already scored."""
    if not names:
        return "", 0.0, 0.0
    ranked = sorted(zip(probs, range(len(probs))), reverse=True)
    best, at = ranked[0]
    gap = best - (ranked[1][0] if len(ranked) > 1 else 0.0)
    if best < threshold or gap < margin:
        return "", best, gap
    return names[at], best, gap
