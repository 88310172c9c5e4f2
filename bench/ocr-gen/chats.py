#!/usr/bin/python3 -B
"""Renders the second OCR evaluation set: design requests in chat looks of
many kinds, each with its ground truth. Drawn with the generator's canvas
(draw.py) and saved as its cases are (degrade.py).

  /usr/bin/python3 -B chats.py --out DIR [--count 36] [--part dev|held|all] [--first 0]

writes DIR/images/bNN.(png|jpg) and DIR/truth/bNN.json. Every case is drawn
from its own seeded random generator, so the same fonts and Pillow give the
same images. Cases whose index is 2 modulo 3 are the kept-aside third
("held_out": true in the truth); score them apart from the rest. The
evaluation set is cases 0-35; --first 100 and on draws other conversations
in the same looks, for training (train_candidates.py).

A truth file holds what score_engine.py reads (id, image, lines, requester, size,
deadline_key) and title_key: the deliverable phrase a title must contain
("|" separates accepted alternatives).

Looks: light and dark phone chats with names above bubbles, names and times
inside bubbles, one-to-one chats (no names, the contact in the title bar),
role badges before names, desktop windows with a channel sidebar and
"name time" header rows, desktop windows with a conversation list and
bubbles, quotes and system notices, white bubbles outlined on a white page
with read receipts, names inside bubbles with the time at their foot and no
avatars. Each case also varies the scale (1,
1.25, 2), the font, JPEG at quality 70, and a crop through the top bubble.
"""

import argparse
import json
import os
import random

import degrade
import draw
from draw import Canvas

BOLD = ("/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc", 2)
FONTS = [("/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", 2) + BOLD,
         ("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", 0) + BOLD,
         ("/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc", 0) + BOLD]

LOOKS = ["phone_names", "phone_dark", "phone_inline", "phone_direct", "phone_badges",
         "desk_channels", "desk_list", "phone_quote", "desk_direct", "phone_outline", "phone_stamped"]

THEMES = {
    "light": dict(bg="#f0f0f0", other="#ffffff", other_text="#1a1a1a", self="#9fe870", self_text="#1a1a1a",
                  grey="#8a8a8a", bar="#f0f0f0", bar_text="#111111", input="#f6f6f6", field="#ffffff",
                  rule="#d9d9d9", notice="#dcdcdc"),
    "dark": dict(bg="#121212", other="#2b2b2b", other_text="#dedede", self="#2f9e64", self_text="#0c0c0c",
                 grey="#7a7a7a", bar="#1c1c1c", bar_text="#e0e0e0", input="#1c1c1c", field="#2b2b2b",
                 rule="#2e2e2e", notice="#262626"),
    "white": dict(bg="#ffffff", other="#ffffff", other_text="#222222", self="#ffffff", self_text="#222222",
                  grey="#999999", bar="#ffffff", bar_text="#222222", input="#fafafa", field="#ffffff",
                  rule="#e6e6e6", notice="#f2f2f2", border="#dedede"),
    "beige": dict(bg="#efe7de", other="#ffffff", other_text="#111b21", self="#d9fdd3", self_text="#111b21",
                  grey="#667781", bar="#f0f2f5", bar_text="#111b21", input="#f0f2f5", field="#ffffff",
                  rule="#d1d7db", notice="#fff5c4"),
    "blue": dict(bg="#ffffff", other="#eef1f5", other_text="#1f2329", self="#d3e6ff", self_text="#1f2329",
                 grey="#8f959e", bar="#ffffff", bar_text="#1f2329", input="#ffffff", field="#f3f4f6",
                 rule="#e2e4e8", notice="#f0f1f3"),
}
AVATARS = ["#4e7bd9", "#e5a117", "#d6553c", "#3fa7c7", "#8457c0", "#e07b39", "#2a8c85", "#c2508a"]

PEOPLE = ["李娜", "王珊珊", "Mia", "Grace Lin", "赵磊", "陈晓", "周婷", "黄志强", "吴凡", "郑凯",
          "欧阳雪", "Kevin", "孙悦", "何静", "刘洋", "林晨", "马丽", "Tony Wu"]
BADGES = ["群主", "管理员", "LV3", "LV5", "Owner"]
DELIVERABLES = ["详情页头图", "双十二活动主图", "618直播间背景图", "新品发布会海报", "婚礼迎宾牌",
                "公众号封面图", "门店易拉宝", "年会邀请函", "App启动页", "课程PPT模板", "春节礼盒包装",
                "店庆banner", "周年庆KV", "开业宣传单页", "小红书封面"]
OPENERS = ["帮忙做一张{d}", "麻烦出一版{d}", "{d}需要重新设计一下", "有个{d}要做", "想请你做个{d}",
           "Hi，{d}要改一版", "我们需要一个{d}"]
SIZES = [("1080×1920", "1080×1920"), ("1080*1920px", "1080×1920"), ("宽1080高1920", "1080×1920"),
         ("750 x 1000", "750×1000"), ("宽3.6米高2.8米", "3.6m×2.8m"), ("16:9", "16:9"), ("A2", "A2"),
         ("80×180cm", "80cm×180cm"), ("60*160厘米", "60cm×160cm"), ("1242X2688", "1242×2688"),
         ("800x800", "800×800"), ("A3竖版", "A3"), ("宽 750 高 1334", "750×1334")]
SIZE_LINES = ["尺寸{s}", "尺寸：{s}", "{s}的", "规格 {s}", "size {s}", "做成{s}"]
DEADLINES = [("周三之前给我", "周三之前"), ("今晚12|点前发我邮箱", "今晚12点前"), ("明天下班前要", "明天下班前"),
             ("EOD Friday please", "EOD"), ("本周五交", "周五交"), ("3月8日前定稿", "3月8日前"),
             ("后天中午之前", "后天中午之前"), ("下周一上午给我", "下周一上午"), ("明早9点前发我", "明早9点前"),
             ("月底前交稿", "月底前")]
EVENTS = ["今晚8点直播", "婚礼是周六", "明天10点开会要用", "活动下周一开始", "周日上午10点开业"]
SIDES = ["主文案：全场满300减50", "风格简洁一点", "logo用新版的", "参考上次那版", "颜色偏暖一点",
         "Slogan: Make it simple", "明早要上线"]
DISTRACTIONS = ["今天的会议纪要发群里了", "10点开会别忘了", "这张图不错", "大家今天辛苦了", "刚发的图收到了吗"]
REPLIES = ["好的，收到", "OK", "什么时候要？", "尺寸多少？", "好的，我看下", "没问题"]
GREETINGS = ["在吗", "hi～", "你好", "在吗？"]
CHANNELS = ["# 设计需求", "# 闲聊", "# 市场部", "# general"]
PREVIEWS = ["明天10点开会", "[图片]", "好的谢谢", "收到", "今天下班前发你"]


def wrap(canvas, text, size, max_width):
    """Lines of text as wrapped on screen; "|" forces a break."""
    return draw.wrap(canvas, text, size, max_width, breaks="|", words=False)


# ---------------------------------------------------------------- conversation

def conversation(rng, direct):
    """Items top to bottom and the truth of the request."""
    people = rng.sample(PEOPLE, 3)
    asker, other = people[0], people[1]
    deliverable = rng.choice(DELIVERABLES)
    size_text, size = rng.choice(SIZES)
    deadline_text, deadline_key = rng.choice(DEADLINES)
    items = []
    if rng.random() < 0.7:
        items.append(("other", asker if direct else other, rng.choice(DISTRACTIONS)))
        if rng.random() < 0.5:
            items.append(("self", rng.choice(["收到", "好的"])))
    items.append(("time", rng.choice(["10:15", "昨天 18:42", "星期二 09:12", "14:03"])))
    opener = rng.choice(OPENERS).format(d=deliverable)
    size_line = rng.choice(SIZE_LINES).format(s=size_text)
    event = rng.choice(EVENTS) if rng.random() < 0.6 else None
    side = rng.choice(SIDES) if rng.random() < 0.6 else None
    pattern = rng.randrange(4)
    if rng.random() < 0.4:
        items.append(("other", asker, rng.choice(GREETINGS)))
    if pattern == 0:  # the deadline comes after one's own reply
        items.append(("other", asker, opener))
        items.append(("other", asker, size_line + ("，" + event if event else "")))
        items.append(("self", rng.choice(["好的，什么时候要？", "收到，什么时候要？"])))
        items.append(("other", asker, deadline_text))
    elif pattern == 1:  # one long wrapped brief with a pinned list
        lines = ["📌需求如下：", "1. " + deliverable, "2. 尺寸：" + size_text]
        if side:
            lines.append("3. " + side)
        lines.append("%d. %s" % (len(lines), deadline_text.replace("|", "")))
        items.append(("other", asker, opener + "，" + (event + "，" if event else "") +
                      "具体要求我列一下，辛苦看看有没有问题"))
        items.append(("other", asker, "\n".join(lines)))
        items.append(("self", rng.choice(REPLIES)))
    elif pattern == 2:
        items.append(("other", asker, opener + "，" + size_line))
        if event:
            items.append(("other", asker, event))
        if side:
            items.append(("other", asker, side))
        items.append(("other", asker, deadline_text))
        items.append(("self", rng.choice(REPLIES)))
    else:  # the asker quotes one's own question
        items.append(("other", asker, opener + ("，" + side if side else "")))
        items.append(("self", "尺寸和时间呢？"))
        items.append(("quote", asker, "我：尺寸和时间呢？", size_line + "，" + deadline_text))
        if event:
            items.append(("other", asker, event))
    if rng.random() < 0.5 and not direct:
        items.append(("notice", rng.choice(["%s 撤回了一条消息" % other, "你邀请%s加入了群聊" % people[2]])))
    truth = {"requester": asker, "size": size, "deadline_key": deadline_key, "title_key": deliverable}
    return items, truth


# ---------------------------------------------------------------- chrome

def status_bar(c, width, th, rng):
    c.rect(0, 0, width, 44, th["bar"])
    c.text(22, 13, rng.choice(["9:41", "10:08", "14:26"]), 15, th["bar_text"], bold=True)
    battery = "%d%%" % rng.randrange(21, 99)
    c.text(width - 78, 14, battery, 13, th["bar_text"])
    c.rect(width - 40, 16, 24, 12, th["bar_text"], radius=3)
    c.rect(width - 38, 18, 14, 8, th["bar"], radius=2)


def title_bar(c, width, y, th, title):
    c.rect(0, y, width, 48, th["bar"])
    # back chevron and the menu's three dots are icons, not text
    c.draw.line([(c.px(20), c.px(y + 24)), (c.px(28), c.px(y + 16))], fill=th["bar_text"], width=c.px(2))
    c.draw.line([(c.px(20), c.px(y + 24)), (c.px(28), c.px(y + 32))], fill=th["bar_text"], width=c.px(2))
    for i in range(3):
        c.circle(width - 36 + 7 * i, y + 22, 4, th["bar_text"])
    c.text((width - c.width(title, 17, True)) / 2, y + 12, title, 17, th["bar_text"], bold=True)
    c.rect(0, y + 47, width, 1, th["rule"])
    return y + 48


def input_bar(c, x, y, width, th, desktop):
    c.rect(x, y, width, 1, th["rule"])
    c.rect(x, y + 1, width, 55, th["input"])
    if desktop:
        c.rect(x + width - 92, y + 14, 76, 30, th["self"], radius=4)
        c.text(x + width - 82, y + 18, "发送(S)", 14, th["self_text"])
    else:
        c.circle(x + 10, y + 14, 28, th["grey"])
        c.rect(x + 48, y + 10, width - 100, 36, th["field"], radius=6)
        c.circle(x + width - 42, y + 14, 28, th["grey"])


def avatar(c, x, y, size, name, round_, seed):
    colour = AVATARS[seed % len(AVATARS)]
    if round_:
        c.circle(x, y, size, colour)
    else:
        c.rect(x, y, size, size, colour, radius=4)
    initial = name[0].upper()
    fs = size * 0.45
    c.text(x + (size - c.width(initial, fs)) / 2, y + size * 0.22, initial, fs, "#ffffff")


# ---------------------------------------------------------------- messages

def bubble_messages(c, items, x0, width, y, th, rng, opts):
    """Draws bubbles in the pane from x0; returns the bottom and the bubble tops."""
    av = opts["avatar"]
    pad = opts["pad"]
    text_size = opts["text_size"]
    max_w = width * 0.62
    tops = []
    for item in items:
        kind = item[0]
        if kind == "time":
            w = c.width(item[1], 12)
            c.text(x0 + (width - w) / 2, y + 6, item[1], 12, th["grey"])
            y += 32
            continue
        if kind == "notice":
            w = c.width(item[1], 12)
            c.rect(x0 + (width - w) / 2 - 8, y + 4, w + 16, 22, th["notice"], radius=4)
            c.text(x0 + (width - w) / 2, y + 7, item[1], 12, th["grey"])
            y += 34
            continue
        own = kind == "self"
        text = item[1] if own else (item[3] if kind == "quote" else item[2])
        sender = None if own else item[1]
        lines = []
        for para in text.split("\n"):
            lines += wrap(c, para, text_size, max_w - 2 * pad)
        pin = [l.startswith("📌") for l in lines]
        lines = [l[1:] if l.startswith("📌") else l for l in lines]
        line_h = text_size * 1.45
        widths = [c.width(l, text_size) + (text_size + 4 if p else 0) for l, p in zip(lines, pin)]
        inner_w = max(widths)
        head = None
        if sender and opts["inline"]:
            head = (sender, rng.choice(["10:15", "10:16", "09:58"]))
            inner_w = max(inner_w, c.width(head[0] + "  " + head[1], 12))
        quote = item[2] if kind == "quote" else None
        if quote:
            inner_w = max(inner_w, c.width(quote, 12) + 16)
        bw = inner_w + 2 * pad
        stamp = opts.get("stamped")
        bh = len(lines) * line_h + 1.5 * pad + (20 if head else 0) + (30 if quote else 0) + (14 if stamp else 0)
        if own:
            ax = x0 + width - 12 - av
            bx = ax - 10 - bw
        else:
            ax = x0 + 12
            bx = ax + av + 10
        name_h = 0
        if sender and opts["names"] and not opts["inline"]:
            nx = bx
            if opts["badges"] and rng.random() < 0.7:
                badge = rng.choice(BADGES)
                bwid = c.width(badge, 10) + 8
                c.rect(nx, y + 1, bwid, 15, rng.choice(["#f0a020", "#3c8cf0", "#39b36b"]), radius=3)
                c.text(nx + 4, y + 1.5, badge, 10, "#ffffff")
                nx += bwid + 5
            c.text(nx, y, sender, 12, th["grey"])
            name_h = 20
        if opts["avatars"]:
            avatar(c, ax, y, av, sender or "Me", opts["round"], (hash_name(sender or "Me") + opts["seed"]))
        elif own:
            bx = x0 + width - 12 - bw
        else:
            bx = x0 + 12
        by = round(y + name_h)  # whole pixels, so the outline keeps one on every side
        bh = round(bh)
        colour = th["self"] if own else th["other"]
        if "border" in th:
            c.rect(bx - 1, by - 1, bw + 2, bh + 2, th["border"], radius=7)
        c.rect(bx, by, bw, bh, colour, radius=6)
        if own and opts.get("receipts"):
            c.text(bx - 34, by + bh - 18, "已读", 11, th["grey"])
        if stamp:
            c.text(bx + bw - 12 - c.width("10:15", 10), by + bh - 17, "10:15", 10, th["grey"])
        tops.append((by, bh))
        ty = by + 0.75 * pad
        if head:
            c.text(bx + pad, ty, head[0], 12, "#3c78d8")
            c.text(bx + pad + c.width(head[0] + "  ", 12), ty, head[1], 12, th["grey"])
            ty += 20
        if quote:
            c.rect(bx + 8, ty - 2, bw - 16, 24, th["notice"], radius=3)
            c.text(bx + 14, ty + 2, quote, 12, th["grey"])
            ty += 30
        for l, p in zip(lines, pin):
            lx = bx + pad
            if p:  # the pin is an emoji: drawn, not text
                c.circle(lx + 2, ty + text_size * 0.25, text_size * 0.6, "#e0413a")
                lx += text_size + 4
            c.text(lx, ty, l, text_size, th["self_text"] if own else th["other_text"])
            ty += line_h
        y = max(by + bh, y + av) + 14
    return y, tops


def header_messages(c, items, x0, width, y, th, rng, opts):
    """Desktop rows without bubbles: avatar, "name time" header, text under it."""
    text_size = opts["text_size"]
    tops = []
    last = None
    minute = 10
    for item in items:
        kind = item[0]
        if kind == "time":
            w = c.width(item[1], 12)
            c.rect(x0 + 20, y + 14, width - 40, 1, th["rule"])
            c.rect(x0 + (width - w) / 2 - 8, y + 6, w + 16, 18, th["bg"])
            c.text(x0 + (width - w) / 2, y + 6, item[1], 12, th["grey"])
            y += 32
            last = None
            continue
        if kind == "notice":
            w = c.width(item[1], 12)
            c.text(x0 + (width - w) / 2, y + 6, item[1], 12, th["grey"])
            y += 30
            continue
        sender = "我" if kind == "self" else item[1]
        text = item[3] if kind == "quote" else item[-1]
        tx = x0 + 20 + 36 + 12
        if sender != last:
            y += 8
            avatar(c, x0 + 20, y, 36, sender, False, hash_name(sender) + opts["seed"])
            c.text(tx, y, sender, 14, th["other_text"], bold=True)
            minute += 1
            c.text(tx + c.width(sender, 14, True) + 10, y + 2, "10:%02d" % minute, 12, th["grey"])
            y += 24
            last = sender
        tops.append((y - 6, 20))
        if kind == "quote":
            c.rect(tx, y, 3, 18, th["grey"])
            c.text(tx + 10, y + 1, item[2], 12, th["grey"])
            y += 24
        for para in text.split("\n"):
            for l in wrap(c, para.replace("📌", ""), text_size, width * 0.8):
                c.text(tx, y, l, text_size, th["other_text"])
                y += text_size * 1.5
        y += 6
    return y, tops


def hash_name(name):
    return sum(ord(ch) for ch in name)


# ---------------------------------------------------------------- looks

def render(index, out_images):
    rng = random.Random(1000 + index)
    look = LOOKS[index % len(LOOKS)]
    scale = [1, 1.25, 2][rng.randrange(3)]
    font = FONTS[rng.randrange(len(FONTS))]
    direct = look in ("phone_direct", "desk_direct")
    items, truth = conversation(rng, direct)
    desktop = look.startswith("desk")
    theme = THEMES["dark" if look == "phone_dark" else ("blue" if desktop or rng.random() < 0.3 else "light")]
    if look != "phone_dark" and not desktop and rng.random() < 0.2:
        theme = THEMES["dark"]
    if look in ("phone_outline", "phone_stamped"):
        theme = THEMES["white" if look == "phone_outline" else "beige"]
    opts = {"names": not direct, "inline": look in ("phone_inline", "phone_stamped"),
            "badges": look == "phone_badges", "stamped": look == "phone_stamped",
            "receipts": look == "phone_outline", "avatars": look != "phone_stamped", "round": rng.random() < 0.5, "seed": index,
            "text_size": rng.choice([14, 15, 16, 17])}
    opts.update(pad=rng.choice([10, 12, 14]), avatar=rng.choice([36, 40, 44]))
    width = 1080 if desktop else rng.choice([360, 390, 414])
    height = 2400
    c = Canvas(width, height, scale, theme["bg"], font)
    if desktop:
        left = 0
        if look == "desk_channels":
            side_w = 190
            c.rect(0, 0, side_w, height, "#2b2d3a")
            c.text(16, 16, "设计中心", 15, "#ffffff", bold=True)
            for i, ch in enumerate(CHANNELS):
                c.text(20, 56 + 30 * i, ch, 13, "#c9cbd6")
            left = side_w
        else:
            c.rect(0, 0, 64, height, "#e9ebef")
            list_w = 250
            c.rect(64, 0, list_w, height, "#f7f8fa")
            c.rect(64 + list_w, 0, 1, height, "#dcdfe4")
            c.rect(76, 14, list_w - 24, 28, "#e6e8eb", radius=4)
            c.text(88, 19, "搜索", 13, "#9aa0a8")
            y = 56
            names = rng.sample(PEOPLE, 4)
            for i, name in enumerate(names):
                avatar(c, 76, y + 6, 36, name, True, hash_name(name))
                c.text(120, y + 6, name, 13, "#1f2329")
                c.text(64 + list_w - 44, y + 7, "%d:%02d" % (9 + i, 5 * i), 11, "#9aa0a8")
                c.text(120, y + 26, rng.choice(PREVIEWS), 12, "#8f959e")
                y += 60
            left = 64 + list_w + 1
        pane_w = width - left
        title = truth["requester"] if direct else rng.choice(["设计需求对接", "市场部-设计", "电商运营组(18)"])
        c.rect(left, 0, pane_w, 52, theme["bar"])
        c.text(left + 20, 14, title, 16, theme["bar_text"], bold=True)
        c.rect(left, 52, pane_w, 1, theme["rule"])
        y = 64
        if look == "desk_channels":
            y, tops = header_messages(c, items, left, pane_w, y, theme, rng, opts)
        else:
            y, tops = bubble_messages(c, items, left, pane_w, y, theme, rng, opts)
        y = max(y + 20, 560)
        input_bar(c, left, y, pane_w, theme, True)
        bottom = y + 56
    else:
        status_bar(c, width, theme, rng)
        title = truth["requester"] if direct else rng.choice(["设计需求群(8)", "新媒体中心(23)", "项目对接", "运营-设计(5)"])
        y = title_bar(c, width, 44, theme, title) + 10
        y, tops = bubble_messages(c, items, 0, width, y, theme, rng, opts)
        y = max(y + 10, 620)
        input_bar(c, 0, y, width, theme, False)
        bottom = y + 56
    image = c.image.crop((0, 0, c.image.width, c.px(bottom)))
    top_cut = 0
    if rng.random() < 0.25 and len(tops) > 1 and not direct:  # cut through the first bubble, above its first row
        by, _ = tops[0]
        top_cut = by + 4
        image = image.crop((0, c.px(top_cut), image.width, image.height))
    lines = visible_lines(c.placed, top_cut)
    jpeg = rng.random() < 0.25
    name = "b%02d.%s" % (index, "jpg" if jpeg else "png")
    degrade.save(image, os.path.join(out_images, name), jpeg, 70)
    truth.update(id="b%02d" % index, image=name, look=look, scale=scale, jpeg=jpeg, crop=bool(top_cut),
                 font=os.path.basename(font[0]), held_out=index % 3 == 2, lines=lines)
    return truth


def visible_lines(texts, top_cut):
    rows = []
    for top, left, size, text in sorted(texts, key=lambda t: (t[0] + t[2] / 2, t[1])):
        if top < top_cut:
            continue
        centre = top + size / 2
        if rows and abs(rows[-1][0] - centre) < size * 0.5:
            rows[-1][1].append((left, text))
        else:
            rows.append((centre, [(left, text)]))
    return [" ".join(t for _, t in sorted(parts)) for _, parts in rows]


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--out", required=True)
    parser.add_argument("--count", type=int, default=36)
    parser.add_argument("--first", type=int, default=0, help="index of the first case")
    parser.add_argument("--part", choices=["dev", "held", "all"], default="all",
                        help="dev: the cases worked against; held: the kept-aside third")
    args = parser.parse_args()
    images = os.path.join(args.out, "images")
    truth_dir = os.path.join(args.out, "truth")
    os.makedirs(images, exist_ok=True)
    os.makedirs(truth_dir, exist_ok=True)
    for index in range(args.first, args.first + args.count):
        if args.part != "all" and (index % 3 == 2) != (args.part == "held"):
            continue
        truth = render(index, images)
        with open(os.path.join(truth_dir, truth["id"] + ".json"), "w", encoding="utf-8") as f:
            json.dump(truth, f, ensure_ascii=False, indent=1)


if __name__ == "__main__":
    main()
