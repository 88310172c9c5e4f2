"""Screens composed of parts rather than drawn by genre: a frame (phone or
desktop, with or without a sidebar and a header of window labels), one
container that holds the request (a document with a comment column, a detail
card of label-value rows, a sheet, a pop-up over an app, a toast, a mail, a
thread of posts) and one way the asker is named (a name row over the text,
"name: text", a label row, a byline, a signature, a sheet's column), with decoy
names in every other role (assignee, cc, mentioned, other commenters, quoted
senders, list entries) and window words in the places a name could stand (a
pop-up's or a toast's own label, a panel's header).

A case's genre is "<container>.<means>"; HELD_OUT_COMBOS are never trained or
tuned on, and their branches below draw as they did when they were first held
out, so their scores compare across versions of this file: new decoys go into
the trained pairs' branches. gen.py renders these as it renders its own genres.
"""

import gen
from gen import Canvas, avatar, person, theme, wrap

CONTAINERS = {
    "doc": ["name_row", "byline", "signature", "label"],
    "card": ["label", "byline", "name_row", "signature"],
    "sheet": ["column", "label"],
    "popup": ["name_row", "byline", "colon"],
    "toast": ["name_row", "colon", "byline"],
    "mail": ["label", "signature", "name_row"],
    "thread": ["byline", "name_row", "colon", "signature"],
}
COMBOS = ["%s.%s" % (c, m) for c, ms in CONTAINERS.items() for m in ms]
# whole pairs of a container and a means of naming, kept for the final score
HELD_OUT_COMBOS = ["doc.signature", "card.byline", "sheet.column", "popup.colon", "mail.name_row", "thread.byline"]
TRAIN_COMBOS = [c for c in COMBOS if c not in HELD_OUT_COMBOS]

LABELS = {  # (asker label, handler labels, size label, deadline label)
    "zh": (["发起人", "需求人", "申请人", "创建人"], ["负责人", "处理人", "指派给", "抄送"], ["尺寸", "规格"], ["截止", "截止时间", "交付时间"]),
    "en": (["Requester", "Created by", "Requested by", "Reporter"], ["Assignee", "Owner", "CC", "Approver"],
           ["Size", "Dimensions"], ["Due", "Deadline"]),
}
BYLINES = {"zh": ["{n} 共享给你", "{n} 分享了此文档", "发布人：{n}", "{n} 发起了审批"],
           "en": ["Shared by {n}", "Posted by {n}", "{n} shared this with you", "{n} invited you to edit"]}
SIGNATURES = {"zh": ["—— {n}", "{n}\n市场部", "谢谢！{n}"], "en": ["— {n}", "Thanks,\n{n}", "Best,\n{n}"]}
WINDOW_WORDS = {"zh": ["收件箱", "文件", "评论", "详情", "动态", "附件", "日期"],
                "en": ["Inbox", "Files", "Comments", "Details", "Activity", "Date", "Chat"]}
# a pop-up's, a toast's or a panel's own label, where a sender's name could stand
NOTICE_WORDS = {"zh": ["通知", "系统通知", "消息提醒", "待办提醒", "新通知", "审批提醒", "群消息", "提醒"],
                "en": ["Notification", "Reminder", "Alert", "Message", "New notification", "Mentions", "Updates"]}
APPS = {"zh": ["工作台", "协作", "飞行笔记", "企业通讯"], "en": ["Teamspace", "Workchat", "Relay", "Hub"]}
# commenters ask for small things too, without a size or a date
ASIDES = {"zh": ["麻烦看一下这里", "帮忙确认一下字体", "这张图能换一下吗？", "@{n} 你看看"],
          "en": ["Can you check the font?", "Please take a look", "Could we swap this photo?", "@{n} thoughts?"]}
VAGUE = {"zh": ["这个我看一下", "时间确认了吗？", "已加入迭代", "收到", "这一段再斟酌一下"],
         "en": ["Looks good", "Will check", "Added to sprint", "Noted", "Any update?"]}


def _content(rng):
    """The request split into its parts: (english, asker, decoys, opener, size text, deadline text, truth)."""
    english = rng.random() < 0.35
    asker = person(rng, english and rng.random() < 0.7)
    decoys = [d for d in (person(rng, english and rng.random() < 0.5) for _ in range(4)) if d != asker] or ["赵磊"]
    if english:
        d, key = rng.choice(gen.EN_DELIVERABLES)
        opener = rng.choice(gen.EN_OPENERS).format(d=d)
        size_text, size = rng.choice(gen.SIZES[:5] + gen.SIZES[9:11])
        deadline_text, deadline_key = rng.choice(gen.EN_DEADLINES)
    else:
        d, key = rng.choice(gen.DELIVERABLES)
        opener = rng.choice(gen.OPENERS).format(d=d)
        size_text, size = rng.choice(gen.SIZES)
        deadline_text, deadline_key = rng.choice(gen.DEADLINES)
    truth = {"requester": asker, "size": size, "deadline_key": deadline_key, "title_key": key}
    return english, asker, decoys, opener, size_text, deadline_text, truth


def _request_lines(rng, english, opener, size_text, deadline_text):
    size_line = rng.choice(gen.EN_SIZE_LINES if english else gen.SIZE_LINES).format(s=size_text)
    if rng.random() < 0.5:
        return [opener + (", " if english else "，") + size_line, deadline_text]
    return [opener, size_line + (", " if english else "，") + deadline_text]


def _frame(rng, th, english, desktop, scale, fonts):
    """The window around the container; returns (canvas, x, y, width) of the space left for it."""
    lang = "en" if english else "zh"
    if not desktop:
        c = Canvas(390, 820, scale, th["panel"], fonts)
        gen.status_bar(c, th, rng)
        c.text(16, 40, "< " + rng.choice(WINDOW_WORDS[lang]), 15, th["link"], "chrome")
        return c, 16, 80, 358
    c = Canvas(1100, 720, scale, th["bg"], fonts)
    c.rect(0, 0, c.w, 40, th["bar"])
    x = 0
    for word in rng.sample(WINDOW_WORDS[lang], 4):
        c.text(16 + x, 12, word, 13, th["grey"], "chrome")
        x += c.width(word, 13) + 26
    left = 20
    if rng.random() < 0.6:
        c.rect(0, 40, 200, c.h - 40, th["side"])
        y = 60
        for entry in rng.sample(WINDOW_WORDS[lang], 3) + [person(rng, english) for _ in range(3)]:
            c.text(20, y, entry, 13, th["side_text"], "chrome")
            y += 30
        left = 220
    return c, left, 60, c.w - left - 20


def _card(c, th, rng, x, y, w, name, time, lines, role_name="sender"):
    """A comment or post card: the name, its time, the text; returns its bottom."""
    body = [l for p in lines for l in wrap(c, p, 13, w - 60)]
    h = 50 + 20 * len(body)
    c.rect(x, y, w, h, th["panel"], radius=8, outline=th["rule"])
    if name:
        avatar(c, x + 12, y + 12, 28, rng, name)
        c.text(x + 48, y + 10, name, 13, th["text"], role_name, bold=True)
        c.text(x + 48, y + 28, time, 11, th["grey"], "time")
    yy = y + (50 if name else 14)
    for l in body:
        c.text(x + 48 if name else x + 14, yy, l, 13, th["text"], "body")
        yy += 20
    return y + h


def _paragraph(c, th, x, y, w, lines, size=14, role="body"):
    for p in lines:
        for l in wrap(c, p, size, w):
            c.text(x, y, l, size, th["text"], role)
            y += size * 1.6
    return y


def _signature(c, th, rng, x, y, lang, asker, size=14):
    for l in rng.choice(SIGNATURES[lang]).format(n=asker).split("\n"):
        c.text(x, y, l, size, th["text"], "sender" if asker in l else "body")
        y += size * 1.6
    return y


def _byline(rng, lang, asker):
    return rng.choice(BYLINES[lang]).format(n=asker)


def _more_comments(rng, lang, asker, decoys, comments):
    """Up to two more commenters, placed anywhere in the column; commenters ask for small things too."""
    named = {n for n, _ in comments}
    for d in [d for d in decoys if d not in named][:rng.randrange(3)]:
        said = rng.choice(ASIDES[lang] if rng.random() < 0.5 else VAGUE[lang]).format(n=rng.choice(decoys + [asker]))
        comments.insert(rng.randrange(len(comments) + 1), (d, [said]))
    return comments


def _replies(c, th, rng, x, y, w, lang, asker, decoys, count):
    """Other people's reply cards under a post; returns the bottom."""
    for d in decoys[:count]:
        if y + 90 > c.h:
            break
        said = rng.choice(ASIDES[lang] if rng.random() < 0.4 else VAGUE[lang]).format(n=rng.choice(decoys + [asker]))
        y = _card(c, th, rng, x, y, w, d, rng.choice(gen.TIMES), [said]) + 10
    return y


def _label_rows(c, th, rng, x, y, rows, label_w=110):
    for label, value, role in rows:
        c.text(x, y, label, 13, th["grey"], "meta")
        c.text(x + label_w, y, value, 13, th["text"], role)
        y += 28
    return y


def _doc(c, th, rng, x, y, w, means, content):
    english, asker, decoys, opener, size_text, deadline_text, _ = content
    lang = "en" if english else "zh"
    ask = _request_lines(rng, english, opener, size_text, deadline_text)
    c.text(x, y, rng.choice(["活动方案.docx", "Campaign brief", "Q4 视觉规划"]), 18, th["text"], "chrome", bold=True)
    y += 34
    if means == "byline":
        c.text(x, y, _byline(rng, lang, asker), 12, th["grey"], "sender")
        y += 26
    elif means == "label":
        y = _label_rows(c, th, rng, x, y, [(rng.choice(LABELS[lang][0]), asker, "sender"),
                                          (rng.choice(LABELS[lang][1]), decoys[0], "meta")])
    body_w = w * 0.55
    if means in ("byline", "label", "signature"):
        y = _paragraph(c, th, x, y + 6, body_w, ask)
        if means == "signature":
            y = _signature(c, th, rng, x, y + 6, lang, asker)
        comments = [(d, [rng.choice(VAGUE[lang])]) for d in decoys[:2]]
    else:
        y = _paragraph(c, th, x, y + 6, body_w, [rng.choice(["一、活动背景", "Background"]),
                                                   rng.choice(["本次活动面向新客户", "The launch targets new users"])])
        comments = [(decoys[0], [rng.choice(VAGUE[lang])])]
        comments.insert(rng.randrange(2), (asker, ask))
    if means != "signature":
        comments = _more_comments(rng, lang, asker, decoys, comments)
    cx, cy = x + body_w + 30, 100
    c.text(cx, cy - 30, rng.choice(["评论", "Comments"]), 14, th["text"], "chrome", bold=True)
    for name, lines in comments:
        cy = _card(c, th, rng, cx, cy, w - body_w - 30, name, rng.choice(gen.TIMES), lines) + 12


def _card_panel(c, th, rng, x, y, w, means, content):
    english, asker, decoys, opener, size_text, deadline_text, truth = content
    lang = "en" if english else "zh"
    asker_labels, handler_labels, size_labels, due_labels = LABELS[lang]
    c.rect(x, y - 10, w, c.h - y, th["panel"], radius=8, outline=th["rule"])
    x += 16
    c.text(x, y, truth["title_key"].split("|")[0] + rng.choice(["设计", " design"]), 18, th["text"], "meta", bold=True)
    y += 34
    if means == "byline":
        c.text(x, y, _byline(rng, lang, asker) + " · " + rng.choice(gen.TIMES), 12, th["grey"], "sender")
        y += 26
    rows = [(rng.choice(handler_labels), decoys[0], "meta"), (rng.choice(size_labels), size_text, "meta"),
            (rng.choice(due_labels), deadline_text, "meta")]
    if means == "label":
        rows.insert(rng.randrange(2), (rng.choice(asker_labels), asker, "sender"))
    y = _label_rows(c, th, rng, x, y, rows)
    c.text(x, y + 6, rng.choice(["描述", "Description"]), 13, th["grey"], "meta", bold=True)
    y = _paragraph(c, th, x, y + 32, w - 40, [opener])
    if means == "name_row":
        y = _card(c, th, rng, x, y + 10, w - 40, asker, rng.choice(gen.TIMES), [opener + " " + size_text]) + 10
    elif means == "signature":
        y = _signature(c, th, rng, x, y + 4, lang, asker, 13)
    c.text(x, y + 10, decoys[1] + " " + rng.choice(["3天前", "2 days ago"]), 12, th["grey"], "sender")
    c.text(x, y + 32, "@%s %s" % (decoys[0], rng.choice(VAGUE[lang])), 13, th["text"], "body")
    if means != "byline":
        _replies(c, th, rng, x, y + 64, w - 40, lang, asker, decoys[1:], rng.randrange(1, 3))


def _sheet(c, th, rng, x, y, w, means, content):
    english, asker, decoys, opener, size_text, deadline_text, truth = content
    lang = "en" if english else "zh"
    asker_labels, handler_labels, size_labels, due_labels = LABELS[lang]
    item = truth["title_key"].split("|")[0]
    if means == "label":  # the asker above the sheet, the sheet holding only the work
        y = _label_rows(c, th, rng, x, y, [(rng.choice(asker_labels), asker, "sender")])
        heads = [rng.choice(["物料", "Item"]), size_labels[0], due_labels[0], handler_labels[0]]
        row = [item, size_text, deadline_text, decoys[0]]
    else:
        heads = [asker_labels[0], rng.choice(["物料", "Item"]), size_labels[0], due_labels[0], handler_labels[0]]
        row = [asker, item, size_text, deadline_text, decoys[0]]
    col = w / len(heads)
    c.rect(x, y, w, 30, th["bar"])
    for k, head in enumerate(heads):
        c.text(x + 8 + k * col, y + 8, head, 13, th["grey"], "meta", bold=True)
    y += 36
    for k, cell in enumerate(row):
        c.text(x + 8 + k * col, y + 4, cell, 13, th["text"], "sender" if cell == asker else "body")
    c.rect(x, y + 30, w, 1, th["rule"])
    y += 60
    c.text(x, y, rng.choice(["最后编辑：", "Last edited by "]) + decoys[1], 12, th["grey"], "meta")


def _popup(c, th, rng, x, y, w, means, content):
    english, asker, decoys, opener, size_text, deadline_text, _ = content
    lang = "en" if english else "zh"
    ask = _request_lines(rng, english, opener, size_text, deadline_text)
    # the app underneath: someone else's lines
    for d in decoys[:2]:
        c.text(x, y, d, 13, th["grey"], "sender")
        c.text(x, y + 20, rng.choice(VAGUE[lang]), 13, th["text"], "body")
        y += 56
    px, pw = x + w * 0.2, w * 0.6
    py = y + 10
    notice = means != "colon" and rng.random() < 0.6
    c.rect(px, py, pw, 60 + 22 * 4 + (26 if notice else 0), th["panel"], radius=12, outline=th["rule"])
    if notice:
        c.text(px + 16, py + 14, rng.choice(NOTICE_WORDS[lang]), 12, th["grey"], "chrome")
        py += 26
    if means == "name_row":
        c.text(px + 16, py + 14, asker, 15, th["text"], "sender", bold=True)
        _paragraph(c, th, px + 16, py + 42, pw - 32, ask, 13)
    elif means == "byline":
        c.text(px + 16, py + 14, _byline(rng, lang, asker), 14, th["text"], "sender", bold=True)
        _paragraph(c, th, px + 16, py + 42, pw - 32, ask, 13)
    else:
        c.text(px + 16, py + 14, rng.choice(["新消息", "New message"]), 12, th["grey"], "chrome")
        _paragraph(c, th, px + 16, py + 40, pw - 32, ["%s：%s" % (asker, ask[0])] + ask[1:], 13)


def _toast(c, th, rng, x, y, w, means, content):
    """A notification over an app: the app's or the notice's own label, then the message."""
    english, asker, decoys, opener, size_text, deadline_text, _ = content
    lang = "en" if english else "zh"
    ask = _request_lines(rng, english, opener, size_text, deadline_text)
    for d in decoys[:rng.randrange(1, 4)]:  # the app underneath
        c.text(x, y, d, 13, th["grey"], "sender")
        c.text(x, y + 20, rng.choice(VAGUE[lang]), 13, th["text"], "body")
        y += 56
    tw = min(w, 380)
    tx, ty = (x + w - tw if rng.random() < 0.7 else x), y + 20
    lines = [l for p in (["%s：%s" % (asker, ask[0])] + ask[1:] if means == "colon" else ask)
             for l in wrap(c, p, 13, tw - 32)]
    c.rect(tx, ty, tw, 74 + 20 * len(lines) + (24 if means != "colon" else 0), th["panel"], radius=10,
           outline=th["rule"])
    label = rng.choice(NOTICE_WORDS[lang]) if rng.random() < 0.5 else \
        "%s · %s" % (rng.choice(APPS[lang]), rng.choice(["现在", "刚刚", "now", "2m"]))
    c.text(tx + 16, ty + 12, label, 11, th["grey"], "chrome")
    yy = ty + 34
    if means == "name_row":
        c.text(tx + 16, yy, asker, 14, th["text"], "sender", bold=True)
        yy += 24
    elif means == "byline":
        c.text(tx + 16, yy, _byline(rng, lang, asker), 13, th["text"], "sender", bold=True)
        yy += 24
    for l in lines:
        c.text(tx + 16, yy, l, 13, th["text"], "body")
        yy += 20
    if rng.random() < 0.5:
        c.text(tx + 16, yy + 6, rng.choice(["回复    稍后", "Reply    Dismiss", "查看    忽略", "Open    Mark read"]), 12,
               th["link"], "chrome")


def _mail(c, th, rng, x, y, w, means, content):
    english, asker, decoys, opener, size_text, deadline_text, truth = content
    lang = "en" if english else "zh"
    labels = gen.MAIL_LABELS[lang]
    ask = _request_lines(rng, english, opener, size_text, deadline_text)
    c.text(x, y, truth["title_key"].split("|")[0] + rng.choice(["需求", " request"]), 18, th["text"], "meta", bold=True)
    y += 34
    if means == "name_row":
        c.text(x, y, asker, 15, th["text"], "sender", bold=True)
        c.text(x, y + 22, rng.choice(["发送至 我", "to me"]) + "，" + labels[2] + decoys[0], 12, th["grey"], "meta")
        y += 50
    else:
        rows = [(labels[1], decoys[0], "meta"), (labels[2], decoys[1], "meta")]
        if means == "label":
            rows.insert(0, (labels[0], asker, "sender"))
        y = _label_rows(c, th, rng, x, y, rows, 70) + 10
    y = _paragraph(c, th, x, y, w * 0.8, [rng.choice(["Hi,", "你好，"])] + ask)
    if means == "signature":
        y = _signature(c, th, rng, x, y + 8, lang, asker)
        if rng.random() < 0.5:  # the earlier mail it answers, quoted under it
            c.text(x, y + 10, rng.choice(["—— 原始邮件 ——", "-----Original Message-----"]), 12, th["grey"], "quote")
            _label_rows(c, th, rng, x, y + 34, [(labels[0], decoys[-1], "quote")], 70)
            c.text(x, y + 62, rng.choice(VAGUE[lang] + ASIDES[lang]).format(n=asker), 13, th["grey"], "quote")


def _thread(c, th, rng, x, y, w, means, content):
    english, asker, decoys, opener, size_text, deadline_text, _ = content
    lang = "en" if english else "zh"
    ask = _request_lines(rng, english, opener, size_text, deadline_text)
    if means == "byline":
        c.text(x, y, _byline(rng, lang, asker) + " · " + rng.choice(gen.TIMES), 12, th["grey"], "sender")
        y = _paragraph(c, th, x, y + 26, w * 0.8, ask) + 16
    elif means == "name_row":
        y = _card(c, th, rng, x, y, w * 0.8, asker, rng.choice(gen.TIMES), ask) + 16
    elif means == "signature":
        y = _paragraph(c, th, x, y, w * 0.8, ask)
        y = _signature(c, th, rng, x, y + 4, lang, asker) + 16
    else:
        y = _paragraph(c, th, x, y, w * 0.8, ["%s: %s" % (asker, ask[0])] + ask[1:]) + 16
    for d in decoys[:2]:
        y = _card(c, th, rng, x + 30, y, w * 0.7, d, rng.choice(gen.TIMES), [rng.choice(VAGUE[lang])]) + 10
    if means != "byline":
        _replies(c, th, rng, x + 30, y, w * 0.7, lang, asker, decoys[2:], rng.randrange(3))


DRAW = {"doc": _doc, "card": _card_panel, "sheet": _sheet, "popup": _popup, "toast": _toast, "mail": _mail,
        "thread": _thread}


def render(rng, scale, fonts, combo):
    """(canvas, truth) of one composed screen; combo is "<container>.<means>"."""
    container, means = combo.split(".")
    content = _content(rng)
    _, th = theme(rng)
    desktop = container in ("doc", "sheet") or rng.random() < 0.6
    c, x, y, w = _frame(rng, th, content[0], desktop, scale, fonts)
    DRAW[container](c, th, rng, x, y, w, means, content)
    return c, content[-1]
