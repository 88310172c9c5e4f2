#!/usr/bin/python3 -B
"""Screens in looks none of the other renderers draw (a meeting invite, a
board of cards, a notification centre, a sheet with a pinned comment, a task
with its activity feed, a desktop chat with a thread panel open, a form
submission mailed, a whiteboard of sticky notes, a helpdesk ticket, a dark
group chat quoting earlier messages), with names, deliverables, sizes,
deadlines and labels of their own.

These looks and this vocabulary train no model but the requester's and the size and
deadline one, and those only up to its last trained group
(gen.novel_trainable); a later group's score is a check of how far the engine
reads screens it was not fitted to.

  /usr/bin/python3 -B novel.py --out DIR [--seed S] [--count N] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json as gen.py does
(genre "novel.<look>", held_out true), so score.py reads the set unchanged.

A second set of looks (a slide deck's review comments, a phone chat with a
forwarded notice, a team channel with folded threads and a huddle, a mail
thread of quoted replies, a wiki page's properties, an approval card, a
meeting's chat, a shop's customer-service console, a photographed paper form),
in words of its own again, is rendered only when named with --looks (seed
"novel2", genre "novel2.<look>"): a clean check kept for scoring once, after
the first set has been looked at.

A third set (a project tool's issue panel, a tablet chat in two panes, a
document's comment sidebar with a resolved thread, a group chat replying to a
picture, a request portal's list with one row open, a calendar day with an
event's popover, a mail with a long signature and a disclaimer, a design
system's "Request a component" form), in words of its own once more, is
rendered only when named with --looks (seed "novel3", genre
"novel3.<look>"): a check for after the first two sets were tuned on.
"""

import argparse
import json
import os
import random
import re

from PIL import Image

import degrade
import gen
from draw import CLOSERS, Canvas

# ---------------------------------------------------------------- vocabulary (none of it from the other renderers)

SURNAMES = "祁简柯骆裴岳宁柏甘聂包翟阮戚桂符俞温殷庞芮樊凌靳乔牛隋储尚蓝甄单卓季柴左车"
COMMON = "王李张刘陈"  # the most common surnames, with given names of our own
GIVEN = ["若曦", "沐阳", "书瑶", "景行", "清扬", "听澜", "知夏", "昊天", "泽", "秀英", "桂兰", "振华", "立新", "少卿",
         "蕾", "沛", "璐", "语嫣", "逸飞", "慕白", "铮", "琳", "秋实", "一诺", "安然", "星河", "伟", "敏", "芳", "子墨"]
EN_FIRST = ["Hannah", "Oliver", "Priya", "Marcus", "Zoe", "Diego", "Fatima", "Owen", "Isla", "Tomasz", "Kenji",
            "Beatriz", "Noah", "Ava", "Rachel", "Samuel", "Vivian", "Anna", "Ben", "Clara"]
EN_LAST = ["Okafor", "Brennan", "Novak", "Castillo", "Tanaka", "Fischer", "Morales", "Kowalski", "Reyes", "Patel",
           "Nguyen", "Haddad", "Larsen", "Duarte"]

DELIVERABLES = [("电梯广告", "电梯广告"), ("新店菜单", "菜单"), ("员工名片", "名片"), ("周边贴纸", "贴纸"), ("活动工牌", "工牌"),
                ("桌面台卡", "台卡"), ("品牌手提袋", "手提袋"), ("门口地贴", "地贴"), ("朋友圈九宫格", "九宫格"),
                ("展会X展架", "展架"), ("开学季横幅", "横幅"), ("视频号封面", "视频号封面|封面")]
EN_DELIVERABLES = [("banner for the newsletter", "newsletter|banner"), ("social post", "social post|post"),
                   ("sticker sheet", "sticker"), ("name badge", "badge"), ("menu board", "menu"),
                   ("trade show backdrop", "backdrop"), ("webinar thumbnail", "thumbnail")]
ASKS = ["能不能帮我们出个{d}", "{d}麻烦你们帮个忙", "求一个{d}", "想麻烦设计同学做一下{d}", "这边想要一份{d}",
        "{d}得重做一版", "申请设计：{d}", "我这有个{d}需要支持下"]
EN_ASKS = ["Can someone on design pick up a {d}?", "Would love a {d} from you", "Requesting a {d}",
           "Looking for help with a {d}", "I'd like to order a {d}", "We'll need a fresh {d}"]
SIZES = [("1280 x 720 px", "1280×720"), ("A5 横版", "A5"), ("宽 60cm × 高 90cm", "60cm×90cm"), ("2000px 正方形", "2000×2000"),
         ("1600×900像素", "1600×900"), ("85×54毫米", "85mm×54mm"), ("A1 竖版", "A1"), ("1.2m × 2.4m", "1.2m×2.4m"),
         ("1440*2560", "1440×2560"), ("16:9", "16:9"), ("宽1.5米 高2米", "1.5m×2m")]
EN_SIZES = [("1280 x 720 px", "1280×720"), ("1600×900", "1600×900"), ("A5 landscape", "A5"),
            ("2000px square", "2000×2000"), ("640 by 960", "640×960"), ("16:9", "16:9"), ("1.2m x 2.4m", "1.2m×2.4m")]
SIZE_FORMS = ["尺寸 {s}", "{s}", "按{s}做", "规格要{s}", "画面{s}"]
EN_SIZE_FORMS = ["{s}", "size is {s}", "at {s}", "dimensions {s}"]
DEADLINES = [("下周三下班前", "下周三下班前"), ("本月25号前", "25号前"), ("越快越好", "越快越好"), ("12月18日之前", "12月18日"),
             ("这周日前", "周日前"), ("后天一早", "后天"), ("下下周一", "下下周一"), ("周四晚上8点前", "周四晚上8点")]
EN_DEADLINES = [("this Thursday", "Thursday"), ("EOD Monday", "Monday"), ("before the 18th", "18th"),
                ("by end of next week", "next week"), ("no later than Nov 30", "Nov 30"), ("within 2 days", "2 days")]
DEADLINE_FORMS = ["{t}给我", "{t}要", "{t}能出吗", "{t}交就行", "需要{t}定稿"]
EN_DEADLINE_FORMS = ["need it {t}", "{t} if possible", "due {t}", "could we have it {t}?"]
TEAMS = ["会员运营", "渠道拓展", "Growth", "Partnerships", "门店运营", "内容中心"]
CHATTER = ["午饭去哪吃", "投屏线谁拿走了", "下午的培训改到线上", "快递到前台了", "新版报销流程发邮箱了"]
EN_CHATTER = ["Who booked room 4?", "Slides are in the shared drive", "Coffee machine is fixed", "Standup moved to 10"]
ACKS = ["好嘞，排上了", "收到，我先出草稿", "这个我来跟", "OK 我评估下工时"]
EN_ACKS = ["On it", "Picked this up", "I'll draft something today", "Adding it to my queue"]


def others(rng, k, n, draw_person):
    """n more people of a screen, drawn by draw_person(rng, english), who are neither the asker nor a
    decoy, nor share the asker's first word."""
    out = []
    while len(out) < n:
        who = draw_person(rng, k["english"])
        if who != k["asker"] and who not in k["decoys"] and who not in out and who.split()[0] != k["asker"].split()[0]:
            out.append(who)
    return out


def item(rng, table):
    """One of a look's deliverables, as content_of takes it, with one of the sizes it comes in:
    table holds (zh, en, sizes, ...) rows."""
    zh, en, sizes = rng.choice(table)[:3]
    return ([zh], [en]), rng.choice(sizes)


def person(rng, english=False):
    r = rng.random()
    if english and r < 0.8 or not english and r < 0.12:
        first = rng.choice(EN_FIRST)
        return first + (" " + rng.choice(EN_LAST) if rng.random() < 0.65 else "")
    if r < 0.2:  # a mixed name as people write it
        return rng.choice(EN_FIRST) + " " + rng.choice(SURNAMES + COMMON)
    surname = rng.choice(COMMON) if rng.random() < 0.3 else rng.choice(SURNAMES)
    return surname + rng.choice(GIVEN)


def content(rng, no_size=0.12, no_deadline=0.1):
    """english, asker, decoys, the request's parts (ask, size phrase, deadline phrase) and the truth."""
    english = rng.random() < 0.35
    asker = person(rng, english)
    decoys = []
    while len(decoys) < 5:
        d = person(rng, english and rng.random() < 0.7)
        if d != asker and d not in decoys:
            decoys.append(d)
    d, key = rng.choice(EN_DELIVERABLES if english else DELIVERABLES)
    ask = rng.choice(EN_ASKS if english else ASKS).format(d=d)
    size_text, size = rng.choice(EN_SIZES if english else SIZES)
    deadline_text, deadline_key = rng.choice(EN_DEADLINES if english else DEADLINES)
    size_phrase = rng.choice(EN_SIZE_FORMS if english else SIZE_FORMS).format(s=size_text)
    deadline_phrase = rng.choice(EN_DEADLINE_FORMS if english else DEADLINE_FORMS).format(t=deadline_text)
    if deadline_text == "越快越好":  # said alone, not "越快越好给我"
        deadline_phrase = deadline_text
    if rng.random() < no_size:
        size_phrase, size = "", ""
    if rng.random() < no_deadline:
        deadline_phrase, deadline_key = "", ""
    truth = {"requester": asker, "size": size, "deadline_key": deadline_key, "title_key": key}
    return dict(english=english, asker=asker, decoys=decoys, ask=ask, size=size_phrase, deadline=deadline_phrase,
                deliverable=d, size_text=size_text if size else "", deadline_text=deadline_text if deadline_key else "",
                truth=truth)


def wrap(c, text, size, max_width):
    """Lines of text as a browser wraps them: at spaces or between CJK
    characters, never inside a run of Latin letters or digits ("1600×900",
    "1.2m"), a closing mark kept on the full line."""
    out = []
    for part in text.split("\n"):
        line = ""
        for token in re.findall(r"[A-Za-z0-9.×*:'’@#%/-]+|\s+|.", part):
            if line.strip() and token.strip() and token not in CLOSERS and c.width(line + token, size) > max_width:
                out.append(line.rstrip())
                line = token
            else:
                line += token
        out.append(line.rstrip())
    return [line.strip() for line in out if line.strip()]


def request_text(rng, k, joined=True):
    """The request as its asker writes it: one paragraph, or lines."""
    sep = ", " if k["english"] else "，"
    parts = [k["ask"]] + [p for p in (k["size"], k["deadline"]) if p]
    if joined or rng.random() < 0.5:
        return sep.join(parts)
    return "\n".join(parts)


def pick(rng, k, zh, en):
    return rng.choice(en if k["english"] else zh)


def lines_at(c, x, y, text, size, colour, role, maxw, gap=1.5, bold=False):
    for line in wrap(c, text, size, maxw):
        c.text(x, y, line, size, colour, role, bold=bold)
        y += size * gap
    return y


def lines_to(c, x, y, text, size, colour, role, maxw, bottom, gap=1.5):
    """lines_at() that stops at the first line which would reach bottom: a toolbar or a pane's foot covers the rest."""
    for line in wrap(c, text, size, maxw):
        if y + size * 1.3 > bottom:
            break
        c.text(x, y, line, size, colour, role)
        y += size * gap
    return y


def capital(text):
    return text[0].upper() + text[1:]


def chip(c, x, y, text, size, fg, bg, role):
    w = c.width(text, size) + 12
    c.rect(x, y, w, size + 10, bg, radius=(size + 10) / 2)
    c.text(x + 6, y + 4, text, size, fg, role)
    return x + w + 6


def dot(c, x, y, d, rng, name):
    """An avatar with the name's first letter, as many desktop apps draw it."""
    c.circle(x, y, d, rng.choice(gen.AVATARS))
    c.text(x + d * 0.28, y + d * 0.18, name[0].upper(), d * 0.45, (255, 255, 255), "chrome")


def mix(a, b, t):
    return tuple(int(a[i] + (b[i] - a[i]) * t) for i in range(3))


# ---------------------------------------------------------------- looks

def l_invite(rng, scale, fonts):
    """A calendar invite: the organiser asks in the description, attendees are decoys, the meeting time is not the deadline."""
    k = content(rng)
    _, th = gen.theme(rng)
    c = Canvas(rng.choice([860, 960]), 640, scale, th["bg"], fonts)
    c.rect(0, 0, c.w, 48, th["bar"])
    c.text(20, 15, pick(rng, k, ["日历", "日程"], ["Calendar"]), 15, th["text"], "chrome", bold=True)
    c.text_right(c.w - 20, 16, pick(rng, k, ["今天  <  >", "周视图"], ["Today  <  >", "Week"]), 13, th["grey"], "chrome")
    x, w = 40, c.w - 80
    c.rect(x, 64, w, c.h - 84, th["panel"], radius=10, outline=th["rule"])
    c.rect(x, 64, 6, c.h - 84, th["accent"])
    y = 84
    title = pick(rng, k, ["%s 需求对齐", "%s 启动会", "聊一下%s"], ["Kickoff: %s", "Sync on the %s", "%s brief"]) % k["deliverable"]
    c.text(x + 30, y, title, 20, th["text"], "meta", bold=True)
    y += 36
    when = pick(rng, k, ["12月%d日 周二 14:00 – 14:30", "明天 10:00 – 11:00", "12月%d日 下午3点"],
                ["Tue, Dec %d · 2:00 – 2:30 PM", "Tomorrow 10:00 – 11:00 AM", "Wed, Dec %d · 4 PM"])
    c.text(x + 30, y, when.replace("%d", str(rng.randrange(9, 16))), 14, th["grey"], "time")
    y += 26
    c.text(x + 30, y, pick(rng, k, ["会议室 B2-03", "线上会议"], ["Room Maple", "Video call"]), 14, th["grey"], "meta")
    y += 36
    org_label = pick(rng, k, ["组织者", "发起人", "Organizer"], ["Organizer", "Organiser", "Host"])
    attendees = k["decoys"][:rng.randrange(2, 5)]
    left = x + 30
    if rng.random() < 0.5:
        c.text(left, y, "%s：%s" % (org_label, k["asker"]) if not k["english"] else "%s: %s" % (org_label, k["asker"]),
               14, th["text"], "sender")
        y += 30
    else:
        dot(c, left, y - 2, 28, rng, k["asker"])
        c.text(left + 38, y, k["asker"], 14, th["text"], "sender", bold=True)
        c.text(left + 44 + c.width(k["asker"], 14, True), y + 1, org_label, 12, th["grey"], "meta")
        y += 36
    c.text(left, y, pick(rng, k, ["参会人（%d）", "与会者 %d 人"], ["Attendees (%d)", "Guests · %d"]) % (len(attendees) + 1),
           13, th["grey"], "meta")
    y += 24
    for a in attendees:
        dot(c, left, y - 2, 22, rng, a)
        c.text(left + 30, y, a, 13, th["text"], "meta")
        c.text(left + 40 + c.width(a, 13), y, pick(rng, k, ["已接受", "待定", "未回复"], ["accepted", "maybe", "no reply"]),
               11, th["grey"], "meta")
        y += 28
    y += 10
    c.rect(left, y, w - 60, 1, th["rule"])
    y += 14
    body = request_text(rng, k, joined=False)
    if rng.random() < 0.5:
        body = pick(rng, k, ["会上过一下：", "议程："], ["Agenda:", "Context:"]) + "\n" + body
    y = lines_at(c, left, y, body, 14, th["text"], "body", w - 80, 1.6)
    by = c.h - 60
    for label in pick(rng, k, [["接受", "暂定", "拒绝"]], [["Yes", "Maybe", "No"]]):
        left = chip(c, left, by, label, 13, th["text"], th["bg"], "chrome") + 4
    return c, k["truth"]


def l_kanban(rng, scale, fonts):
    """A board of columns; one card holds the request, with "来自 X"/"by X" under it; other cards show their assignees."""
    k = content(rng)
    _, th = gen.theme(rng)
    c = Canvas(1180, 700, scale, th["bg"], fonts)
    c.rect(0, 0, c.w, 50, th["side"])
    c.text(20, 15, pick(rng, k, ["设计排期看板", "Q1 物料看板"], ["Design board", "Creative queue"]), 16, th["side_text"],
           "chrome", bold=True)
    cols = pick(rng, k, [["需求池", "设计中", "待确认", "已交付"]], [["Backlog", "In design", "Review", "Shipped"]])
    fillers = pick(rng, k, [["年会抽奖页", "官网 icon 替换", "新人手册排版", "618 复盘长图", "直播贴片"]],
                   [["Blog header", "Icon refresh", "Deck template", "Careers page", "Ad set B"]])
    target = rng.randrange(2)  # a new request waits in the first columns
    slot = rng.randrange(3)
    cw = 270
    for i, col in enumerate(cols):
        x = 16 + i * (cw + 16)
        c.rect(x, 64, cw, c.h - 80, mix(th["bg"], th["text"], 0.05), radius=8)
        c.text(x + 12, 76, "%s  %d" % (col, rng.randrange(2, 9)), 13, th["grey"], "chrome", bold=True)
        y = 106
        for j in range(3):
            if y > c.h - 100:
                break
            if i == target and j == slot:
                text = request_text(rng, k)
                lines = wrap(c, text, 13, cw - 36)
                h = 62 + 20 * len(lines)
                c.rect(x + 8, y, cw - 16, h, th["panel"], radius=6, outline=th["rule"])
                yy = lines_at(c, x + 18, y + 10, text, 13, th["text"], "body", cw - 36, 1.55)
                by = pick(rng, k, ["来自 {n}", "提需求的人：{n}", "{n} 提交"], ["by {n}", "Submitted by {n}", "From {n}"])
                c.text(x + 18, yy + 8, by.format(n=k["asker"]), 12, th["grey"], "sender")
                dot(c, x + cw - 42, yy + 4, 22, rng, rng.choice(k["decoys"]))
            else:
                lines = [rng.choice(fillers)]
                h = 74
                c.rect(x + 8, y, cw - 16, h, th["panel"], radius=6, outline=th["rule"])
                c.text(x + 18, y + 10, lines[0], 13, th["text"], "meta")
                chip(c, x + 18, y + 36, pick(rng, k, ["P1", "海报", "线上"], ["P2", "web", "print"]), 11, th["grey"], th["bg"],
                     "meta")
                who = rng.choice(k["decoys"])
                c.text_right(x + cw - 20, y + 40, (pick(rng, k, ["经办人 ", ""], ["", "@"]) + who), 12, th["grey"], "meta")
            y += h + 10
    return c, k["truth"]


def l_notices(rng, scale, fonts):
    """A phone's notification centre: several apps' notices, one a chat message holding the request."""
    k = content(rng)
    dark = rng.random() < 0.5
    bg = (22, 26, 38) if dark else (214, 222, 235)
    card = (52, 56, 68) if dark else (246, 247, 250)
    text, grey = ((235, 235, 240), (160, 164, 175)) if dark else ((20, 20, 24), (105, 108, 118))
    c = Canvas(390, 844, scale, bg, fonts)
    c.text(20, 12, rng.choice(gen.CLOCKS), 14, text, "chrome", bold=True)
    c.text((c.w - c.width("12月16日 星期三", 15)) / 2, 52, pick(rng, k, ["12月16日 星期三"], ["Wednesday, December 16"]), 15,
           text, "time")
    c.text(24, 100, pick(rng, k, ["通知中心", "通知"], ["Notifications", "Notification Centre"]), 22, text, "chrome", bold=True)
    notices = [
        (pick(rng, k, ["日程"], ["Calendar"]), pick(rng, k, ["周会"], ["Weekly sync"]),
         pick(rng, k, ["10:30 开始 · 3 楼大会议室"], ["Starts at 10:30 · Room 3A"]), "meta"),
        (pick(rng, k, ["邮件"], ["Mail"]), k["decoys"][0], pick(rng, k, ["Re: 报价单已更新，请查收", "发票抬头确认"],
                                                                  ["Re: updated quote attached", "Invoice details"]), "meta"),
        (pick(rng, k, ["快递"], ["Parcel"]), pick(rng, k, ["您的包裹已签收"], ["Your parcel was delivered"]),
         pick(rng, k, ["前台代收"], ["Left at reception"]), "meta"),
    ]
    app = pick(rng, k, ["鸽讯", "协同"], ["Pingboard", "Chatter"])
    group = rng.random() < 0.5
    req_title = ("%s · %s" % (pick(rng, k, ["设计支持群", "门店物料群"], ["#design-help", "Brand squad"]), k["asker"])
                 if group else k["asker"])
    notices.insert(rng.randrange(1, 4), (app, req_title, request_text(rng, k), "req"))
    if rng.random() < 0.6:
        notices.insert(rng.randrange(len(notices) + 1),
                       (app, k["decoys"][1], pick(rng, k, CHATTER, EN_CHATTER), "decoy"))
    y = 142
    for name, title, body, kind in notices:
        lines = wrap(c, body, 14, 320)[:4]
        h = 58 + 20 * len(lines)
        if y + h > c.h - 20:
            break
        c.rect(12, y, 366, h, card, radius=16)
        c.rect(24, y + 12, 18, 18, rng.choice(gen.AVATARS), radius=5)
        c.text(50, y + 13, name.upper() if k["english"] and rng.random() < 0.4 else name, 12, grey, "chrome")
        c.text_right(364, y + 13, pick(rng, k, ["刚刚", "5分钟前", "09:4%d" % rng.randrange(10)],
                                       ["now", "5m ago", "9:4%d AM" % rng.randrange(10)]), 12, grey, "time")
        c.text(24, y + 36, title, 14, text, "sender" if kind in ("req", "decoy") else "meta", bold=True)
        yy = y + 58
        for line in lines:
            c.text(24, yy, line, 14, text, "body" if kind in ("req", "decoy") else "meta")
            yy += 20
        y += h + 10
    return c, k["truth"]


def l_sheet(rng, scale, fonts):
    """A spreadsheet whose owner column holds decoy names; the request is a comment pinned to a cell."""
    k = content(rng)
    _, th = gen.theme(rng)
    c = Canvas(1200, 680, scale, th["panel"], fonts)
    c.rect(0, 0, c.w, 40, th["bar"])
    c.text(16, 11, pick(rng, k, ["物料排期表.xlsx", "Q1 门店物料"], ["Asset tracker", "Campaign assets.xlsx"]), 14, th["text"],
           "chrome", bold=True)
    c.text(16, 50, pick(rng, k, ["文件  编辑  插入  格式  数据"], ["File  Edit  Insert  Format  Data"]), 12, th["grey"], "chrome")
    heads = pick(rng, k, [["物料", "负责人", "状态", "备注"]], [["Asset", "Owner", "Status", "Notes"]])
    widths = [200, 130, 100, 220]
    x0, y0, rh = 50, 80, 32
    c.rect(0, y0, c.w, rh, th["bar"])
    x = x0
    for col, (head, w) in enumerate(zip(heads, widths)):
        c.text(x + 8, y0 + 8, head, 13, th["text"], "chrome", bold=True)
        x += w
    items = pick(rng, k, [["春季海报", "会员卡面", "店招", "导视牌", "包装盒", "宣传折页", "抽奖转盘"]],
                 [["Spring poster", "Gift card", "Storefront sign", "Wayfinding", "Box", "Leaflet", "Landing hero"]])
    states = pick(rng, k, [["进行中", "待开始", "已完成"]], [["In progress", "Not started", "Done"]])
    rows = rng.randrange(7, 11)
    target = rng.randrange(1, rows - 2)
    for r in range(rows):
        y = y0 + rh * (r + 1)
        c.text(16, y + 8, str(r + 1), 12, th["grey"], "chrome")
        values = [rng.choice(items), rng.choice(k["decoys"]), rng.choice(states), ""]
        x = x0
        for value, w in zip(values, widths):
            c.rect(x, y, w, rh, th["panel"], outline=th["rule"])
            if value:
                c.text(x + 8, y + 8, value, 13, th["text"], "meta")
            x += w
    # the cell with the comment, its marker and the bubble beside it
    cx = x0 + sum(widths[:3])
    cy = y0 + rh * (target + 1)
    c.rect(cx, cy, widths[3], rh, th["panel"], outline=th["accent"])
    c.rect(cx + widths[3] - 8, cy, 8, 8, (240, 160, 30))
    bx, bw = cx + widths[3] + 20, 300
    body = request_text(rng, k)
    lines = wrap(c, body, 13, bw - 24)
    reply = rng.random() < 0.5
    h = 60 + 20 * len(lines) + (64 if reply else 0)
    c.rect(bx, cy - 10, bw, h, th["panel"], radius=6, outline=th["rule"])
    dot(c, bx + 12, cy + 2, 24, rng, k["asker"])
    c.text(bx + 44, cy, k["asker"], 13, th["text"], "sender", bold=True)
    c.text(bx + 44, cy + 18, pick(rng, k, ["12月15日 16:20", "昨天 11:02"], ["Dec 15, 4:20 PM", "Yesterday"]), 11, th["grey"],
           "time")
    yy = lines_at(c, bx + 12, cy + 42, body, 13, th["text"], "body", bw - 24)
    if reply:
        who = rng.choice(k["decoys"])
        c.text(bx + 12, yy + 8, who, 12, th["text"], "sender", bold=True)
        c.text(bx + 12, yy + 28, pick(rng, k, ACKS, EN_ACKS), 13, th["text"], "body")
    c.rect(0, c.h - 30, c.w, 30, th["bar"])
    c.text(16, c.h - 23, pick(rng, k, ["Sheet1   排期   归档"], ["Sheet1   Schedule   Archive"]), 12, th["grey"], "chrome")
    return c, k["truth"]


def l_activity(rng, scale, fonts):
    """A task page: fields (the reporter sometimes only named by the feed), a description, an activity feed of others."""
    k = content(rng)
    _, th = gen.theme(rng)
    c = Canvas(1040, 720, scale, th["bg"], fonts)
    c.rect(0, 0, c.w, 46, th["bar"])
    c.text(20, 14, pick(rng, k, ["项目 / 设计支持 / DS-%d"], ["Projects / Design support / DS-%d"]) % rng.randrange(100, 999),
           13, th["grey"], "chrome")
    x, w = 30, 620
    c.rect(x, 60, w, c.h - 76, th["panel"], radius=8)
    y = 80
    c.text(x + 20, y, pick(rng, k, ["%s 设计", "做%s"], ["Design: %s", "%s"]) % k["deliverable"], 19, th["text"], "meta",
           bold=True)
    y += 40
    c.text(x + 20, y, pick(rng, k, ["描述"], ["Description"]), 13, th["grey"], "meta", bold=True)
    y += 26
    y = lines_at(c, x + 20, y, request_text(rng, k, joined=False), 14, th["text"], "body", w - 40, 1.6)
    y += 20
    c.text(x + 20, y, pick(rng, k, ["动态", "活动"], ["Activity", "History"]), 13, th["grey"], "meta", bold=True)
    y += 28
    created = pick(rng, k, ["{n} 创建了此任务", "{n} 新建了任务"], ["{n} created this task", "{n} opened this"])
    feed = [(k["asker"], created.format(n=k["asker"]))]
    d1, d2, d3 = k["decoys"][:3]
    feed.append((d1, pick(rng, k, ["{n} 将经办人改为 {m}", "{n} 把状态改为 进行中"], ["{n} assigned this to {m}",
                                                                                "{n} changed status to In progress"]).format(n=d1, m=d2)))
    feed.append((d3, pick(rng, k, ["{n} 评论：{c}"], ["{n} commented: {c}"]).format(n=d3, c=pick(rng, k, ACKS, EN_ACKS))))
    if rng.random() < 0.5:
        feed.append((d2, pick(rng, k, ["{n} 修改了优先级", "{n} 添加了标签 物料"], ["{n} changed the priority",
                                                                              "{n} added label print"]).format(n=d2)))
    for who, line in feed:
        dot(c, x + 20, y - 2, 22, rng, who)
        c.text(x + 50, y, line, 13, th["text"], "meta")
        c.text_right(x + w - 20, y, pick(rng, k, ["2小时前", "昨天", "3天前"], ["2h ago", "yesterday", "3 days ago"]), 11,
                     th["grey"], "time")
        y += 30
    # the fields panel
    px = x + w + 20
    c.rect(px, 60, c.w - px - 20, 330, th["panel"], radius=8)
    fy = 80
    rows = [(pick(rng, k, ["状态"], ["Status"]), pick(rng, k, ["进行中"], ["In progress"])),
            (pick(rng, k, ["经办人", "执行人"], ["Assignee", "Assigned to"]), d2)]
    if rng.random() < 0.6:
        rows.append((pick(rng, k, ["提需求的人", "报告人", "需求方"], ["Reported by", "Reporter", "Requested by"]), k["asker"]))
    rows.append((pick(rng, k, ["关注者"], ["Watchers"]), "%s, %s" % (d1, d3)))
    rows.append((pick(rng, k, ["优先级"], ["Priority"]), pick(rng, k, ["高", "中"], ["High", "Medium"])))
    for label, value in rows:
        c.text(px + 16, fy, label, 12, th["grey"], "meta")
        c.text(px + 120, fy, value, 13, th["text"], "sender" if value == k["asker"] else "meta")
        fy += 34
    return c, k["truth"]


def l_im_thread(rng, scale, fonts):
    """A desktop chat with a channel's messages and a thread panel open on the asker's message."""
    k = content(rng)
    _, th = gen.theme(rng)
    c = Canvas(1200, 720, scale, th["panel"], fonts)
    c.rect(0, 0, 200, c.h, th["side"])
    c.text(16, 16, pick(rng, k, ["星火科技"], ["Northwind"]), 15, th["side_text"], "chrome", bold=True)
    for i, ch in enumerate(pick(rng, k, [["# 综合", "# 设计支持", "# 门店", "# 随便聊"]], [["# general", "# design-help",
                                                                                       "# retail", "# random"]])):
        c.text(20, 60 + i * 30, ch, 13, th["side_text"], "chrome", bold=i == 1)
    c.text(220, 18, pick(rng, k, ["# 设计支持"], ["# design-help"]), 16, th["text"], "title", bold=True)
    c.rect(200, 54, 600, 1, th["rule"])
    y = 72
    asker_at = rng.randrange(1, 3)
    msgs = [(k["decoys"][i], pick(rng, k, CHATTER, EN_CHATTER)) for i in range(3)]
    short = k["ask"][:18] + ("…" if len(k["ask"]) > 18 else "")
    msgs.insert(asker_at, (k["asker"], short))
    for name, text in msgs:
        dot(c, 220, y, 34, rng, name)
        c.text(264, y, name, 14, th["text"], "sender", bold=True)
        c.text(272 + c.width(name, 14, True), y + 2, pick(rng, k, ["上午 10:12", "14:05"], ["10:12 AM", "2:05 PM"]), 11,
               th["grey"], "time")
        c.text(264, y + 22, text, 14, th["text"], "body")
        y += 50
        if name == k["asker"]:
            c.text(264, y - 2, pick(rng, k, ["%d 条回复", "%d 条回复 · 最新 14:20"], ["%d replies", "%d replies · last 2:20 PM"])
                   % 2, 12, th["link"], "meta")
            y += 24
        y += 10
    c.rect(220, c.h - 60, 560, 40, th["bg"], radius=6)
    c.text(232, c.h - 48, pick(rng, k, ["发消息到 # 设计支持"], ["Message #design-help"]), 13, th["grey"], "chrome")
    # the thread panel
    tx = 800
    c.rect(tx, 0, c.w - tx, c.h, th["bg"])
    c.rect(tx, 0, 1, c.h, th["rule"])
    c.text(tx + 16, 18, pick(rng, k, ["话题", "讨论串"], ["Thread"]), 16, th["text"], "chrome", bold=True)
    c.text_right(c.w - 16, 18, "×", 14, th["grey"], "chrome")
    y = 66
    dot(c, tx + 16, y, 32, rng, k["asker"])
    c.text(tx + 58, y, k["asker"], 14, th["text"], "sender", bold=True)
    y += 22
    y = lines_at(c, tx + 58, y, request_text(rng, k, joined=False), 14, th["text"], "body", c.w - tx - 80, 1.55) + 14
    c.text(tx + 16, y, pick(rng, k, ["%d 条回复"], ["%d replies"]) % 2, 12, th["grey"], "meta")
    y += 28
    for who in k["decoys"][3:5]:
        dot(c, tx + 16, y, 28, rng, who)
        c.text(tx + 54, y, who, 13, th["text"], "sender", bold=True)
        c.text(tx + 54, y + 20, pick(rng, k, ACKS + ["@%s 文案有了吗" % k["asker"]], EN_ACKS + ["@%s is copy final?" % k["asker"]]),
               13, th["text"], "body")
        y += 56
    return c, k["truth"]


def l_form_mail(rng, scale, fonts):
    """A web form's submission mailed by its robot sender: "New submission from X", then field: value rows."""
    k = content(rng, no_size=0.2, no_deadline=0.1)
    _, th = gen.theme(rng)
    c = Canvas(1000, 720, scale, th["panel"], fonts)
    c.rect(0, 0, 220, c.h, th["bg"])
    for i, f in enumerate(pick(rng, k, [["收件箱 12", "星标", "已发送", "草稿"]], [["Inbox 12", "Starred", "Sent", "Drafts"]])):
        c.text(24, 30 + i * 32, f, 13, th["text"], "chrome", bold=i == 0)
    x = 250
    subject = pick(rng, k, ["新的表单提交：设计需求（{n}）", "【表单】{n} 提交了设计需求"],
                   ["New submission from {n}", "Design request form: new entry from {n}"]).format(n=k["asker"])
    c.text(x, 26, subject, 19, th["text"], "meta", bold=True)
    c.rect(x, 66, 38, 38, rng.choice(gen.AVATARS), radius=19)
    c.text(x + 50, 66, pick(rng, k, ["表单助手 <noreply@forms.northwind.cn>"], ["Formbot <no-reply@forms.northwind.io>"]),
           14, th["text"], "meta", bold=True)
    c.text(x + 50, 88, pick(rng, k, ["发给 design@northwind.cn"], ["to design@northwind.io"]), 12, th["grey"], "meta")
    c.text_right(c.w - 24, 68, pick(rng, k, ["12月15日 09:14"], ["Dec 15, 9:14 AM"]), 12, th["grey"], "time")
    y = 130
    c.text(x, y, pick(rng, k, ["你收到一份新的提交：", "表单「设计需求」有新回复"], ["You have a new form submission:",
                                                                   "Someone filled in Design request:"]), 14, th["text"], "body")
    y += 36
    local = "".join(ch for ch in k["asker"].lower() if ch.isascii() and ch.isalpha()) or "user%d" % rng.randrange(100, 999)
    rows = [(pick(rng, k, ["姓名", "你的名字"], ["Name", "Your name"]), k["asker"]),
            (pick(rng, k, ["邮箱"], ["Email"]), "%s@northwind.cn" % local),
            (pick(rng, k, ["部门"], ["Team"]), rng.choice(TEAMS)),
            (pick(rng, k, ["需要什么", "需求内容"], ["What do you need?", "Request"]), k["ask"])]
    if k["size_text"]:
        rows.append((pick(rng, k, ["尺寸/规格"], ["Size / format"]), k["size_text"]))
    if k["deadline_text"]:
        rows.append((pick(rng, k, ["期望交付时间", "什么时候要"], ["Needed by", "Deadline"]), k["deadline_text"]))
    rows.append((pick(rng, k, ["备注"], ["Anything else?"]), pick(rng, k, ["参考附件", "无"], ["See attached brief", "—"])))
    colon = rng.random() < 0.5
    for label, value in rows:
        if colon:
            y = lines_at(c, x, y, "%s: %s" % (label, value), 14, th["text"], "body", c.w - x - 40, 1.6) + 6
        else:
            c.text(x, y, label, 12, th["grey"], "meta", bold=True)
            y = lines_at(c, x, y + 20, value, 14, th["text"], "body", c.w - x - 40, 1.6) + 10
    c.text(x, y + 10, pick(rng, k, ["— 由 Formbot 自动发送，请勿直接回复"], ["— Sent automatically by Formbot. Do not reply."]),
           11, th["grey"], "meta")
    return c, k["truth"]


def l_whiteboard(rng, scale, fonts):
    """A whiteboard of sticky notes, each with its author's tag; collaborators' cursors carry decoy names."""
    k = content(rng)
    dark = rng.random() < 0.3
    bg = (36, 36, 40) if dark else (246, 245, 240)
    ink, grey = ((230, 230, 230), (150, 150, 150)) if dark else ((30, 30, 30), (120, 120, 120))
    c = Canvas(1200, 760, scale, bg, fonts)
    for gx in range(0, c.w, 40):
        for gy in range(60, c.h, 40):
            c.rect(gx, gy, 2, 2, mix(bg, ink, 0.15))
    c.rect(0, 0, c.w, 48, (28, 28, 32) if dark else (255, 255, 255))
    c.text(16, 14, pick(rng, k, ["头脑风暴 · 店庆", "设计需求墙"], ["Brainstorm · spring", "Requests wall"]), 14, ink, "chrome",
           bold=True)
    for i, d in enumerate(k["decoys"][:3]):
        dot(c, c.w - 160 + i * 26, 11, 26, rng, d)
    c.text_right(c.w - 20, 16, pick(rng, k, ["分享"], ["Share"]), 13, ink, "chrome")
    ideas = pick(rng, k, [["主视觉用插画？", "配色参考去年秋季", "可以加个二维码", "文案待定"]],
                 [["Illustration for the hero?", "Reuse last autumn palette", "Add a QR code", "Copy TBD"]])
    notes = [(rng.choice(k["decoys"]), idea) for idea in rng.sample(ideas, rng.randrange(3, 5))]
    notes.insert(rng.randrange(len(notes) + 1), (k["asker"], request_text(rng, k)))
    colours = [(255, 235, 130), (180, 230, 190), (255, 190, 200), (175, 210, 255), (255, 210, 150)]
    x, y = 60, 90
    for author, text in notes:
        size = 220 if author != k["asker"] else 250
        if x + size > c.w - 40:
            x, y = 60 + rng.randrange(0, 60), y + 280
        col = rng.choice(colours)
        c.rect(x, y, size, size, col, radius=4)
        lines_at(c, x + 14, y + 14, text, 15 if size > 220 else 16, (30, 30, 30), "body", size - 28, 1.45)
        tag = pick(rng, k, ["{n}", "— {n}", "作者：{n}"], ["{n}", "— {n}", "by {n}"]).format(n=author)
        c.text(x + 14, y + size - 28, tag, 12, (90, 90, 90), "sender")
        x += size + rng.randrange(30, 70)
    # cursors of people looking at the board
    for d in rng.sample(k["decoys"], 2):
        cx, cy = rng.randrange(200, c.w - 200), rng.randrange(120, c.h - 60)
        col = rng.choice(gen.AVATARS)
        c.rect(cx, cy, 10, 14, col)
        chip(c, cx + 12, cy + 12, d, 11, (255, 255, 255), col, "meta")
    return c, k["truth"]


def l_helpdesk(rng, scale, fonts):
    """A helpdesk ticket: fields (requester, agent, cc), the asker's opening message, the agent's reply."""
    k = content(rng)
    _, th = gen.theme(rng)
    c = Canvas(1160, 720, scale, th["bg"], fonts)
    c.rect(0, 0, c.w, 46, th["side"])
    c.text(20, 14, pick(rng, k, ["服务台 · 设计支持"], ["Service desk · Design"]), 14, th["side_text"], "chrome", bold=True)
    agent, cc = k["decoys"][0], k["decoys"][1]
    x, w = 20, 780
    c.rect(x, 60, w, c.h - 76, th["panel"], radius=6)
    y = 78
    c.text(x + 20, y, "#%d  %s" % (rng.randrange(1000, 9999), pick(rng, k, ["%s需求", "需要一个%s"], ["Need a %s", "%s request"])
                                   % k["deliverable"]), 18, th["text"], "meta", bold=True)
    y += 40
    convo = [(k["asker"], request_text(rng, k, joined=False), True),
             (agent, pick(rng, k, ["您好，已受理，%s 跟进" % agent, "收到，预计今天给初稿"],
                          ["Hi, thanks, %s will take this" % agent, "Thanks, first draft today"]), False)]
    for who, text, first in convo:
        dot(c, x + 20, y, 32, rng, who)
        head = pick(rng, k, ["{n}", "{n} 提交于 12月15日 09:02", "{n} 回复"], ["{n}", "{n} wrote:", "{n} replied"])
        if first and "回复" in head or first and "replied" in head:
            head = "{n}"
        c.text(x + 64, y, head.format(n=who), 14, th["text"], "sender", bold=True)
        if not first:
            chip(c, x + 72 + c.width(head.format(n=who), 14, True), y - 2, pick(rng, k, ["客服"], ["Agent"]), 11, th["grey"],
                 th["bg"], "meta")
        y = lines_at(c, x + 64, y + 24, text, 14, th["text"], "body", w - 100, 1.6) + 20
        c.rect(x + 20, y - 8, w - 40, 1, th["rule"])
    c.rect(x + 20, c.h - 120, w - 40, 70, th["bg"], radius=4, outline=th["rule"])
    c.text(x + 30, c.h - 110, pick(rng, k, ["公开回复 / 内部备注"], ["Public reply / Internal note"]), 12, th["grey"], "chrome")
    px = x + w + 20
    c.rect(px, 60, c.w - px - 20, 360, th["panel"], radius=6)
    fy = 78
    rows = [(pick(rng, k, ["请求人", "提出人", "需求方对接人"], ["Requester", "Submitted by", "Contact"]), k["asker"]),
            (pick(rng, k, ["受理人", "经办人"], ["Agent", "Assignee"]), agent),
            (pick(rng, k, ["抄送"], ["CCs"]), cc),
            (pick(rng, k, ["组"], ["Group"]), pick(rng, k, ["设计支持"], ["Design support"])),
            (pick(rng, k, ["状态"], ["Status"]), pick(rng, k, ["处理中", "新建"], ["Open", "New"]))]
    for label, value in rows:
        c.text(px + 16, fy, label, 12, th["grey"], "meta")
        c.text(px + 16, fy + 18, value, 14, th["text"], "sender" if value == k["asker"] else "meta")
        fy += 54
    return c, k["truth"]


def l_dark_quotes(rng, scale, fonts):
    """A dark group chat where replies quote earlier messages: a decoy's quote over the asker's request, or the request
    quoted under a decoy's answer."""
    k = content(rng)
    bg, bubble_bg, text, grey = (16, 16, 18), (42, 42, 46), (226, 226, 230), (130, 130, 138)
    c = Canvas(390, 844, scale, bg, fonts)
    c.text(18, 10, rng.choice(gen.CLOCKS), 13, text, "chrome", bold=True)
    title = pick(rng, k, ["门店物料群（%d）", "设计支持（%d）"], ["Brand squad (%d)", "Launch crew (%d)"]) % rng.randrange(5, 30)
    c.text((c.w - c.width(title, 16, True)) / 2, 42, title, 16, text, "title", bold=True)
    c.text(14, 42, "<", 18, text, "chrome")
    c.rect(0, 76, c.w, 1, (40, 40, 44))
    d1, d2 = k["decoys"][:2]
    earlier = pick(rng, k, ["这周的物料都排满了吗", "周五前要的东西都发我"], ["Is design booked up this week?",
                                                               "Send me what you need by Friday"])
    items = [(d1, None, pick(rng, k, CHATTER, EN_CHATTER)), (d2, None, earlier)]
    request = request_text(rng, k)
    if rng.random() < 0.5:
        items.append((k["asker"], (d2, earlier), request))
        items.append((d1, None, pick(rng, k, ACKS, EN_ACKS)))
    else:
        items.append((k["asker"], None, request))
        items.append((d1, (k["asker"], request), pick(rng, k, ACKS, EN_ACKS)))
    y = 92
    for name, quote, body in items:
        c.circle(12, y, 34, rng.choice(gen.AVATARS))
        c.text(56, y, name, 12, grey, "sender")
        y += 18
        lines = wrap(c, body, 15, 250)
        qlines = wrap(c, "%s：%s" % quote if quote else "", 12, 234)[:2] if quote else []
        h = 16 + 22 * len(lines) + (len(qlines) * 18 + 14 if qlines else 0)
        w = max([c.width(l, 15) for l in lines] + [c.width(q, 12) + 12 for q in qlines]) + 24
        c.rect(52, y, w, h, bubble_bg, radius=10)
        yy = y + 8
        if qlines:
            c.rect(60, yy, 3, len(qlines) * 18, (90, 150, 240))
            for q in qlines:
                c.text(70, yy, q, 12, grey, "quote")
                yy += 18
            yy += 10
        for line in lines:
            c.text(64, yy, line, 15, text, "body")
            yy += 22
        y += h + 14
        if y > c.h - 90:
            break
    c.rect(0, c.h - 56, c.w, 56, (28, 28, 30))
    c.rect(50, c.h - 46, 270, 34, (50, 50, 54), radius=17)
    return c, k["truth"]


LOOKS = {name[2:]: f for name, f in globals().items() if name.startswith("l_")}


# ---------------------------------------------------------------- the second set: looks and words of its own
#
# A second clean check, drawn once: none of these looks, names, deliverables, asks, sizes, deadlines or labels
# appear above or in the other renderers. Genres "novel2.<look>"; never tuned on, never trained on.

SURNAMES2 = "闵覃窦滕邬阎缪蒲谌郜邝佘戈訾濮鞠茅冼隗亓揭商麦池"
COMMON2 = "赵杨黄周吴徐"
GIVEN2 = ["嘉禾", "晚晴", "思齐", "北辰", "念慈", "若谷", "雪松", "国栋", "丽娟", "红梅", "建军", "小川", "婉清", "怀瑾", "砚",
          "朗", "珂", "一帆", "晴川", "亦舒", "德明", "秀芝", "海峰", "紫萱", "予安", "淑贞", "永强"]
EN_FIRST2 = ["Elena", "Tobias", "Mei", "Rafael", "Ingrid", "Kwame", "Sofia", "Arjun", "Lena", "Hugo", "Yuki", "Maya",
             "Connor", "Leila", "Jonas", "Aisha", "Felix", "Nora", "Dmitri", "Harriet"]
EN_LAST2 = ["Lindqvist", "Mensah", "O'Neill", "Rossi", "Schmidt", "Abara", "Kaur", "Moreau", "Sato", "Jensen", "Ivanova",
            "Whitfield", "Chua", "Gallagher"]
PINYIN2 = ["Zhou Jiayi", "Deng Haoran", "Xie Mingyu", "Fang Ruoxi", "Tang Xiaoyu", "Lu Wenjie"]

DELIVERABLES2 = [("直播预告图", "预告图"), ("公众号长图", "长图"), ("展台效果图", "效果图"), ("员工手册封面", "手册"),
                 ("产品说明书内页", "说明书"), ("App开屏图", "开屏"), ("打卡墙背景", "打卡墙"), ("路演PPT", "PPT|路演"),
                 ("电子请柬", "请柬"), ("餐垫纸", "餐垫纸"), ("车身广告", "车身"), ("荣誉证书模板", "证书")]
EN_DELIVERABLES2 = [("event flyer", "flyer"), ("LinkedIn carousel", "carousel"), ("set of app store screenshots", "screenshot"),
                    ("podcast cover", "podcast|cover"), ("pitch deck template", "deck"), ("email header", "header"),
                    ("booth banner", "booth|banner"), ("certificate template", "certificate")]
ASKS2 = ["麻烦帮忙设计一个{d}", "有空帮我弄下{d}吗", "{d}这块需要设计介入", "老板让出一版{d}，辛苦了", "想约一个{d}的设计",
         "{d}拜托啦", "需要排一个{d}", "我们组要做{d}，想请设计部支持"]
EN_ASKS2 = ["Could you mock up a {d}?", "Need a hand with a {d}", "Any chance design can do a {d}?",
            "Putting in a request for a {d}", "We're after a {d}", "Hoping to get a {d} made"]
SIZES2 = [("1920×1080", "1920×1080"), ("1080*1920 竖屏", "1080×1920"), ("A3 竖版", "A3"), ("B5", "B5"),
          ("90×54mm", "90mm×54mm"), ("宽80cm 高180cm", "80cm×180cm"), ("3:4", "3:4"), ("3m × 2.5m", "3m×2.5m"),
          ("1242 x 2688", "1242×2688"), ("800x800", "800×800")]
EN_SIZES2 = [("1080 x 1350", "1080×1350"), ("A3 portrait", "A3"), ("1920x1080 px", "1920×1080"), ("3:4", "3:4"),
             ("800 by 800", "800×800"), ("1200 × 628", "1200×628"), ("90 x 54 mm", "90mm×54mm")]
SIZE_FORMS2 = ["尺寸是{s}", "{s}的", "大小{s}", "做成{s}", "{s}就行"]
EN_SIZE_FORMS2 = ["in {s}", "{s} please", "size: {s}", "should be {s}"]
DEADLINES2 = [("明早十点前", "明早十点"), ("周五中午之前", "周五中午"), ("月底前", "月底"), ("1月8号", "1月8号"),
              ("下周二", "下周二"), ("今天下班前", "今天下班前"), ("三天内", "三天内"), ("元旦前", "元旦前")]
EN_DEADLINES2 = [("by Friday noon", "Friday noon"), ("by the end of the month", "end of the month"),
                 ("before Jan 8", "Jan 8"), ("tomorrow morning", "tomorrow"), ("next Tuesday", "next Tuesday"),
                 ("ASAP", "ASAP")]
DEADLINE_FORMS2 = ["{t}要用", "最好{t}", "{t}能给吗", "截止{t}", "{t}上线"]
EN_DEADLINE_FORMS2 = ["we need it {t}", "{t} at the latest", "ideally {t}", "deadline is {t}"]
CHATTER2 = ["打印机又卡纸了", "下午茶到了，自取", "周会纪要发群里了", "谁的伞落在会议室", "新工位表更新了"]
EN_CHATTER2 = ["Parking garage closes at 8 tonight", "Lunch & learn moved to Thursday", "Who has the HDMI adapter?",
               "Quarterly survey closes Friday"]
ACKS2 = ["收到，我排一下", "这个交给我", "明白，先出两版方向", "行，我下午看"]
EN_ACKS2 = ["Got it, will slot it in", "Leave it with me", "Sure, two directions coming", "Taking a look this afternoon"]


def person2(rng, english=False):
    r = rng.random()
    if english and r < 0.75 or not english and r < 0.1:
        first = rng.choice(EN_FIRST2)
        return first + (" " + rng.choice(EN_LAST2) if rng.random() < 0.6 else "")
    if r < 0.2:  # a Chinese name in pinyin, or an English first name with a surname
        return rng.choice(PINYIN2) if rng.random() < 0.5 else rng.choice(EN_FIRST2) + " " + rng.choice(SURNAMES2 + COMMON2)
    surname = rng.choice(COMMON2) if rng.random() < 0.35 else rng.choice(SURNAMES2)
    return surname + rng.choice(GIVEN2)


def mix_ui(rng, k, first, last, slots, share=0.16):
    """Makes about one Chinese screen in share mixed, the software's own labels in English (k["ui_en"]), and
    puts English names drawn from first and last into the decoys at slots of a mixed one."""
    k["ui_en"] = k["english"] or rng.random() < share
    if k["ui_en"] and not k["english"]:
        for i in slots:
            name = rng.choice(first) + " " + rng.choice(last)
            if name.split()[0] != k["asker"].split()[0] and name not in k["decoys"]:
                k["decoys"][i] = name


def content_in(rng, words, no_size, no_deadline):
    """content() in a later set's words: words holds its person(), its (zh, en) word lists and how it mends a
    deadline's phrasing ("截止" before a "前" said once)."""
    english = rng.random() < 0.35
    lang = 1 if english else 0
    asker = words["person"](rng, english)
    decoys = []
    while len(decoys) < 6:
        d = words["person"](rng, english and rng.random() < 0.7)
        if d != asker and d not in decoys and d.split()[0] != asker.split()[0]:
            decoys.append(d)
    d, key = rng.choice(words["deliverables"][lang])
    ask = re.sub(r"\ba ([aeiou])", r"an \1", rng.choice(words["asks"][lang]).format(d=d))
    size_text, size = rng.choice(words["sizes"][lang])
    deadline_text, deadline_key = rng.choice(words["deadlines"][lang])
    size_phrase = rng.choice(words["size_forms"][lang]).format(s=size_text)
    form = words["mend"](rng.choice(words["deadline_forms"][lang]), deadline_text)
    deadline_phrase = form.format(t=deadline_text)
    if rng.random() < no_size:
        size_phrase, size = "", ""
    if rng.random() < no_deadline:
        deadline_phrase, deadline_key = "", ""
    truth = {"requester": asker, "size": size, "deadline_key": deadline_key, "title_key": key}
    return dict(english=english, asker=asker, decoys=decoys, ask=ask, size=size_phrase, deadline=deadline_phrase,
                deliverable=d, size_text=size_text if size else "", deadline_text=deadline_text if deadline_key else "",
                truth=truth)


def as_written(form, deadline_text):
    """A group's mend where every phrasing reads right after every deadline."""
    return form


def person_of(first, last, pinyin, surnames, rare, common, given, rare_share=0.015):
    """A group's person(): mostly an English name on an English screen and a Chinese one on a Chinese screen, some
    pinyin, some an English first name with one of surnames, a rare surname now and then."""
    def person(rng, english=False):
        r = rng.random()
        if english and r < 0.75 or not english and r < 0.07:
            name = rng.choice(first)
            return name + (" " + rng.choice(last) if rng.random() < 0.6 else "")
        if r < 0.17:
            return rng.choice(pinyin) if rng.random() < 0.5 else rng.choice(first) + " " + rng.choice(surnames)
        surname = rng.choice(rare) if rng.random() < rare_share else rng.choice(common)
        return surname + rng.choice(given)
    return person


def theme_of(dark, light):
    """A group's theme(): (background, panel, text, grey) of a dark screen, a share of the time, else of a light one."""
    def theme(rng, dark_share=0.3):
        return dark if rng.random() < dark_share else light
    return theme


def content_of(words, first, last):
    """A group's content(): content_in() in its words with a look's own deliverables and sizes; about one
    Chinese screen in six mixes in English UI names from first and last."""
    def content(rng, deliverables, sizes, no_size=0.12, no_deadline=0.1):
        k = content_in(rng, dict(words, deliverables=deliverables, sizes=sizes), no_size, no_deadline)
        mix_ui(rng, k, first, last, (1, 3))
        return k
    return content


def mend2(form, deadline_text):
    return "{t}" if deadline_text == "ASAP" or form.startswith("截止") and deadline_text.endswith("前") else form


WORDS2 = dict(person=person2, deliverables=(DELIVERABLES2, EN_DELIVERABLES2), asks=(ASKS2, EN_ASKS2), sizes=(SIZES2, EN_SIZES2),
              deadlines=(DEADLINES2, EN_DEADLINES2), size_forms=(SIZE_FORMS2, EN_SIZE_FORMS2),
              deadline_forms=(DEADLINE_FORMS2, EN_DEADLINE_FORMS2), mend=mend2)


def content2(rng, no_size=0.12, no_deadline=0.1):
    """content() in the second set's words."""
    return content_in(rng, WORDS2, no_size, no_deadline)


def request_text2(rng, k, joined=True):
    """request_text() as the second set's askers write it: after a question the next part starts anew."""
    parts = [k["ask"]] + [p for p in (k["size"], k["deadline"]) if p]
    if not joined and rng.random() < 0.5:
        return "\n".join(parts)
    text = parts[0]
    for p in parts[1:]:
        if text.endswith("?"):
            text += " " + p[0].upper() + p[1:]
        elif text.endswith("吗"):
            text += "？" + p
        else:
            text += (", " if k["english"] else "，") + p
    return text


def said(rng, k, size=True, deadline=True, joined=True):
    """The request as its asker writes it, without the size or the deadline where a field of the screen holds it."""
    return request_text2(rng, dict(k, size=k["size"] if size else "", deadline=k["deadline"] if deadline else ""), joined)


def asked(rng, k, size=True, deadline=True, joined=True):
    """said(), with a question's mark where the words ask one ("…帮忙设计吗？")."""
    return re.sub(r"吗(\n|$)", r"吗？\1", said(rng, k, size, deadline, joined))


def face(c, x, y, d, name, square=False):
    """An avatar with the name's first letter, the same colour wherever the same person shows."""
    colour = gen.AVATARS[sum(map(ord, name)) % len(gen.AVATARS)]
    if square:
        c.rect(x, y, d, d, colour, radius=d * 0.2)
    else:
        c.circle(x, y, d, colour)
    c.text(x + d * 0.28, y + d * 0.18, name[0].upper(), d * 0.45, (255, 255, 255), "chrome")


def dash(text):
    """A field's value, or a dash where it is empty."""
    return text or "—"


def due(k):
    """The deadline as a form's field holds it: "the end of the month" under "Needed by", not "by the end of ..."."""
    return re.sub(r"^by ", "", k["deadline_text"])


def bubble(c, x, y, text, size, maxw, fg, bg, role, right=None, pad=10, head=None, head_colour=None):
    """A chat bubble (at x, or ending at right); head is a small line over the text inside it. Returns its bottom."""
    lines = wrap(c, text, size, maxw)
    hh = size * 0.85 + 6 if head else 0
    w = max([c.width(l, size) for l in lines] + [c.width(head, size * 0.85) if head else 0]) + pad * 2
    h = len(lines) * size * 1.45 + pad * 2 - size * 0.45 + hh
    if right is not None:
        x = right - w
    c.rect(x, y, w, h, bg, radius=8)
    yy = y + pad
    if head:
        c.text(x + pad, yy, head, size * 0.85, head_colour or fg, "meta")
        yy += hh
    for line in lines:
        c.text(x + pad, yy, line, size, fg, role)
        yy += size * 1.45
    return y + h


def m_slide_review(rng, scale, fonts):
    """A slide deck being reviewed: the slide, and a comments side bar whose threads hold the asker's request among
    remarks on the slide; the presenter's name is on the slide itself."""
    k = content2(rng)
    th = dict(gen.THEMES["white" if rng.random() < 0.6 else "light"])
    c = Canvas(1280, 760, scale, (232, 234, 237), fonts)
    c.rect(0, 0, c.w, 44, (255, 255, 255))
    c.text(16, 12, pick(rng, k, ["Q1 传播方案_v3", "新品发布复盘"], ["Q1 campaign review", "Launch plan v3"]), 15, th["text"],
           "chrome", bold=True)
    c.text(16 + c.width("Q1 campaign review ", 15, True) + 40, 14,
           pick(rng, k, ["文件  编辑  视图  插入  幻灯片"], ["File  Edit  View  Insert  Slide"]), 12, th["grey"], "chrome")
    c.text_right(c.w - 20, 13, pick(rng, k, ["演示", "分享"], ["Present", "Share"]), 13, th["link"], "chrome", bold=True)
    for i in range(5):  # slide thumbnails
        c.rect(16, 64 + i * 86, 130, 74, (255, 255, 255), outline=(60, 120, 230) if i == 2 else (210, 210, 215))
        c.text(4, 64 + i * 86, str(i + 1), 10, th["grey"], "chrome")
    sx, sy, sw, sh = 170, 70, 720, 405
    c.rect(sx, sy, sw, sh, (255, 255, 255))
    c.rect(sx, sy, 12, sh, rng.choice(gen.AVATARS))
    c.text(sx + 50, sy + 60, pick(rng, k, ["三、线下物料规划", "渠道投放节奏"], ["Offline assets", "Channel timeline"]), 28,
           (30, 30, 30), "meta", bold=True)
    for j, b in enumerate(pick(rng, k, [["门店 120 家同步上新", "华东区先行试点", "预算已批复"]],
                                [["120 stores launch together", "Pilot in the east region", "Budget approved"]])):
        c.text(sx + 60, sy + 140 + j * 40, "·  " + b, 18, (60, 60, 60), "meta")
    presenter = k["decoys"][0]
    c.text(sx + 50, sy + sh - 50, pick(rng, k, ["汇报人：{n}", "{n} · 品牌部"], ["Presented by {n}", "{n} · Brand"]).format(n=presenter),
           13, (120, 120, 120), "meta")
    c.text(sx, sy + sh + 20, pick(rng, k, ["单击此处添加备注"], ["Click to add speaker notes"]), 12, th["grey"], "chrome")
    # the comments side bar
    px = 910
    c.rect(px, 44, c.w - px, c.h - 44, (255, 255, 255))
    c.rect(px, 44, 1, c.h - 44, (215, 215, 220))
    c.text(px + 16, 60, pick(rng, k, ["评论", "批注"], ["Comments"]), 16, th["text"], "chrome", bold=True)
    c.text_right(c.w - 16, 62, pick(rng, k, ["全部 v"], ["All v"]), 12, th["grey"], "chrome")
    threads = [(k["decoys"][1], pick(rng, k, ["标题字号再大一点", "这页配图换成实拍"], ["Title could be bigger",
                                                                   "Swap this photo for a real one"]), [])]
    replies = list(zip(k["decoys"][2:2 + rng.randrange(1, 3)], rng.sample(EN_ACKS2 if k["english"] else ACKS2, 2)))
    threads.insert(rng.randrange(2), (k["asker"], request_text2(rng, k), replies))
    if rng.random() < 0.5:
        threads.append((k["decoys"][4], pick(rng, k, ["@%s 数据来源标一下" % presenter], ["@%s can we cite the source?" % presenter]),
                        []))
    y = 96
    for who, text, reps in threads:
        lines = wrap(c, text, 13, c.w - px - 64)
        h = 64 + 19 * len(lines) + 52 * len(reps) + (34 if reps else 0)
        c.rect(px + 12, y, c.w - px - 24, h, (255, 255, 255), radius=8, outline=(220, 220, 226))
        dot(c, px + 24, y + 12, 28, rng, who)
        c.text(px + 60, y + 12, who, 13, th["text"], "sender", bold=True)
        c.text(px + 60, y + 30, pick(rng, k, ["昨天 17:40", "10:15", "12月14日"], ["Yesterday", "10:15 AM", "Dec 14"]), 11,
               th["grey"], "time")
        yy = lines_at(c, px + 24, y + 50, text, 13, th["text"], "body", c.w - px - 64, 1.45)
        for rwho, rtext in reps:
            c.text(px + 36, yy + 6, rwho, 12, th["text"], "sender", bold=True)
            c.text(px + 36, yy + 24, rtext, 12, th["text"], "body")
            yy += 52
        if reps:
            c.text(px + 24, yy + 8, pick(rng, k, ["回复…"], ["Reply…"]), 12, th["grey"], "chrome")
        y += h + 12
        if y > c.h - 80:
            break
    return c, k["truth"]


def m_phone_forward(rng, scale, fonts):
    """A phone chat with one contact: a forwarded notice (naming someone else) and then the contact's own ask; my
    replies on the right with read ticks."""
    k = content2(rng)
    green = rng.random() < 0.6
    bg = (236, 229, 221) if green else (245, 245, 245)
    head_bg = (0, 128, 105) if green else (250, 250, 250)
    head_fg = (255, 255, 255) if green else (20, 20, 20)
    mine = (220, 248, 198) if green else (0, 122, 255)
    mine_fg = (20, 20, 20) if green else (255, 255, 255)
    other, fg, grey = (255, 255, 255), (20, 20, 20), (120, 120, 120)
    c = Canvas(390, 844, scale, bg, fonts)
    c.rect(0, 0, c.w, 100, head_bg)
    c.text(20, 12, rng.choice(["9:24", "11:58", "16:07"]), 14, head_fg, "chrome", bold=True)
    c.text(12, 56, "<", 20, head_fg, "chrome")
    c.circle(34, 50, 36, rng.choice(gen.AVATARS))
    c.text(80, 50, k["asker"], 16, head_fg, "title", bold=True)
    c.text(80, 72, pick(rng, k, ["在线", "最后上线 今天 08:12"], ["online", "last seen today at 8:12"]), 11,
           mix(head_fg, head_bg, 0.3), "meta")
    day = pick(rng, k, ["今天"], ["Today"])
    c.rect((c.w - c.width(day, 12) - 20) / 2, 114, c.width(day, 12) + 20, 22, (225, 240, 250), radius=6)
    c.text((c.w - c.width(day, 12)) / 2, 118, day, 12, (80, 90, 100), "time")
    organiser = k["decoys"][0]
    fwd = pick(rng, k, ["【通知】12月20日周年庆活动，负责人：{n}，物料统一找设计部。",
                        "{n}：下周展会的展位号是 B-12，物料清单我晚点发。"],
               ["Notice: anniversary event on Dec 20, owner {n}. All assets go through design.",
                "{n}: our booth at next week's expo is B-12, list of assets to follow."]).format(n=organiser)
    y = 150
    y = bubble(c, 12, y, fwd, 14, 250, fg, other, "quote", head=pick(rng, k, ["转发的消息"], ["Forwarded"]),
               head_colour=grey) + 10
    parts = request_text2(rng, k, joined=False).split("\n")
    for p in parts:
        y = bubble(c, 12, y, p, 15, 250, fg, other, "body") + 6
    y += 8
    y = bubble(c, 0, y, pick(rng, k, ["收到，我问下排期", "好的，我看一下"], ["Sure, checking the schedule", "OK, let me see"]), 15, 240,
               mine_fg, mine, "own", right=c.w - 12) + 6
    if rng.random() < 0.6:
        y = bubble(c, 12, y, pick(rng, k, ["谢谢！{n} 那边也等着呢", "辛苦"], ["Thanks! {n} is waiting on it too", "Thank you"])
                   .format(n=organiser), 15, 250, fg, other, "body") + 6
    c.rect(0, c.h - 64, c.w, 64, (240, 240, 240))
    c.rect(12, c.h - 54, 310, 38, (255, 255, 255), radius=19)
    c.text(28, c.h - 45, pick(rng, k, ["消息"], ["Message"]), 14, grey, "chrome")
    return c, k["truth"]


def m_channel_huddle(rng, scale, fonts):
    """A desktop team channel: messages with their threads folded ("3 replies"), a huddle notice and a join notice;
    the asker's message holds the request."""
    k = content2(rng)
    _, th = gen.theme(rng)
    c = Canvas(1140, 720, scale, th["panel"], fonts)
    c.rect(0, 0, 230, c.h, th["side"])
    c.text(16, 16, pick(rng, k, ["青禾传媒", "远帆科技"], ["Bluefin Labs", "Harbor & Co"]), 15, th["side_text"], "chrome", bold=True)
    chans = pick(rng, k, [["# 公告", "# 品牌-设计", "# 市场活动", "# 闲聊"]], [["# announcements", "# brand-design", "# events",
                                                                            "# watercooler"]])
    for i, ch in enumerate(chans):
        if i == 1:
            c.rect(8, 56 + i * 30, 214, 26, mix(th["side"], (255, 255, 255), 0.15), radius=4)
        c.text(20, 60 + i * 30, ch, 13, th["side_text"], "chrome", bold=i == 1)
    c.text(16, 200, pick(rng, k, ["私信"], ["Direct messages"]), 12, th["side_text"], "chrome")
    for i, d in enumerate(k["decoys"][3:6]):
        c.text(24, 226 + i * 26, d, 13, th["side_text"], "chrome")
    c.text(250, 16, chans[1], 16, th["text"], "title", bold=True)
    c.text(250 + c.width(chans[1], 16, True) + 14, 18, pick(rng, k, ["设计需求请发这里"], ["Post design asks here"]), 12, th["grey"],
           "meta")
    c.rect(230, 50, c.w - 230, 1, th["rule"])
    d = k["decoys"]
    chat = rng.sample(EN_CHATTER2 if k["english"] else CHATTER2, 2)
    items = [("msg", d[0], chat[0], 0),
             ("sys", pick(rng, k, ["{n} 发起了语音会议", "{n} 开始了一个 huddle"], ["{n} started a huddle"]).format(n=d[1]),
              None, None),
             ("sys", pick(rng, k, ["{n} 加入了频道", "{n} 被 {m} 邀请加入频道"], ["{n} joined #brand-design",
                                                                       "{n} was added by {m}"]).format(n=d[2], m=d[0]), None,
              None),
             ("msg", d[3], chat[1], rng.choice([0, 3]))]
    items.insert(rng.randrange(1, 4), ("msg", k["asker"], request_text2(rng, k), rng.randrange(2, 6)))
    y = 66
    for kind, who, text, replies in items:
        if kind == "sys":
            c.text(300, y, who, 12, th["grey"], "meta")
            y += 30
            continue
        dot(c, 250, y, 36, rng, who)
        c.text(298, y, who, 14, th["text"], "sender", bold=True)
        c.text(306 + c.width(who, 14, True), y + 2, pick(rng, k, ["上午 9:12", "14:48"], ["9:12 AM", "2:48 PM"]), 11, th["grey"],
               "time")
        y = lines_at(c, 298, y + 22, text, 14, th["text"], "body", c.w - 340, 1.5)
        if replies:
            for j in range(min(replies, 3)):
                c.rect(298 + j * 18, y + 4, 18, 18, rng.choice(gen.AVATARS), radius=4)
            c.text(298 + min(replies, 3) * 18 + 8, y + 5, pick(rng, k, ["%d 条回复", "%d 条回复  最后回复 16:02"],
                                                                 ["%d replies", "%d replies  Last reply today at 4:02 PM"])
                   % replies, 12, th["link"], "meta")
            y += 26
        y += 16
    c.rect(250, c.h - 64, c.w - 270, 44, th["bg"], radius=8, outline=th["rule"])
    c.text(264, c.h - 50, pick(rng, k, ["发送到 %s" % chans[1]], ["Message %s" % chans[1]]), 13, th["grey"], "chrome")
    return c, k["truth"]


def m_mail_quoted(rng, scale, fonts):
    """A web mail thread: the newest message on top and the earlier ones quoted under it with ">" marks; the request is
    the asker's message, on top or quoted below a colleague who loops design in."""
    k = content2(rng)
    _, th = gen.theme(rng)
    th = gen.THEMES["white"] if th is gen.THEMES["dark"] else th
    c = Canvas(1100, 760, scale, (255, 255, 255), fonts)
    c.rect(0, 0, c.w, 54, th["bar"])
    c.rect(210, 12, 480, 30, mix(th["bar"], (0, 0, 0), 0.05), radius=15)
    c.text(230, 18, pick(rng, k, ["搜索邮件"], ["Search mail"]), 13, th["grey"], "chrome")
    for i, f in enumerate(pick(rng, k, [["收件箱 3", "已加星标", "已发送", "草稿"]], [["Inbox 3", "Starred", "Sent", "Drafts"]])):
        c.text(24, 80 + i * 30, f, 13, th["text"], "chrome", bold=i == 0)
    x, w = 210, c.w - 240
    lead, early1, early2 = k["decoys"][:3]
    dom = "bluefin.io" if k["english"] else "qinghe.cn"

    def addr(n):
        return "".join(ch for ch in n.lower() if ch.isascii() and ch.isalpha()) or "u%d" % (sum(map(ord, n)) % 9000 + 1000)

    subject = pick(rng, k, ["回复：{d}", "Re: Re: {d} 需求"], ["Re: {d}", "RE: Re: {d} request"]).format(d=k["deliverable"])
    c.text(x, 72, subject, 20, th["text"], "meta")
    asker_top = rng.random() < 0.4
    req = request_text2(rng, k, joined=False)
    if asker_top:
        top_who, top_text = k["asker"], req
        quoted = [(early1, pick(rng, k, ["设计那边这周能接新需求", "有新需求直接发我们就行"],
                                ["Design has room this week", "Just send new asks our way"])),
                  (early2, pick(rng, k, ["下周展会的物料在统计", "请大家把需要的物料报上来"],
                                ["We're listing assets for next week's expo", "Please send in what you need"]))]
    else:
        top_who = lead
        top_text = pick(rng, k, ["+设计组\n需求见下方 {n} 的邮件，麻烦跟进。", "抄送设计部，{n} 的需求请看下面"],
                        ["Looping in design, see {n}'s request below.", "Adding the design team. Details from {n} below."]
                        ).format(n=k["asker"])
        quoted = [(k["asker"], req), (early2, pick(rng, k, ["请大家把需要的物料报上来"], ["Please send in what you need"]))]
    y = 118
    dot(c, x, y, 40, rng, top_who)
    c.text(x + 52, y, "%s <%s@%s>" % (top_who, addr(top_who), dom), 14, th["text"], "sender", bold=True)
    to = k["decoys"][3]
    c.text(x + 52, y + 22, pick(rng, k, ["发给 我, {n}", "收件人：我；抄送：{n}"], ["to me, {n}", "to me; cc {n}"]).format(n=to), 12,
           th["grey"], "meta")
    c.text_right(x + w, y + 2, pick(rng, k, ["12月15日 10:42"], ["Dec 15, 10:42 AM"]), 12, th["grey"], "time")
    y = lines_at(c, x + 52, y + 56, top_text, 14, th["text"], "body", w - 60, 1.6) + 10
    if not asker_top or rng.random() < 0.5:
        sig = pick(rng, k, ["—\n{n}\n品牌部"], ["--\n{n}\nMarketing"]).format(n=top_who)
        y = lines_at(c, x + 52, y, sig, 12, th["grey"], "meta", w - 60, 1.5) + 10
    depth = 1
    for who, text in quoted:
        mark = "> " * depth
        head = pick(rng, k, ["在 2026年12月{d}日 {h}，{n} <{a}@{m}> 写道：", "{n} <{a}@{m}> 于 12月{d}日 {h} 写道："],
                    ["On Dec {d}, 2026, at {h}, {n} <{a}@{m}> wrote:"]).format(
            d=15 - depth, h=rng.choice(["09:05", "16:31", "11:20"]), n=who, a=addr(who), m=dom)
        y = lines_at(c, x + 52, y, ("> " * (depth - 1)) + head, 13, th["grey"], "quote", w - 60, 1.5) + 2
        for line in text.split("\n"):
            y = lines_at(c, x + 52, y, mark + line, 13, th["grey"], "quote", w - 60, 1.5)
        y = lines_at(c, x + 52, y, mark.rstrip(), 13, th["grey"], "quote", w - 60, 1.5)
        depth += 1
        if y > c.h - 60:
            break
    return c, k["truth"]


def m_page_props(rng, scale, fonts):
    """A wiki page for the request: a properties table (created by, assignee, status, due, last edited by) over a body;
    the due date is a property, the size is in the body."""
    k = content2(rng, no_deadline=0.15)
    dark = rng.random() < 0.3
    bg = (25, 25, 25) if dark else (255, 255, 255)
    fg, grey = ((230, 230, 230), (150, 150, 150)) if dark else ((40, 40, 40), (130, 130, 130))
    side = (32, 32, 32) if dark else (247, 247, 245)
    c = Canvas(1120, 720, scale, bg, fonts)
    c.rect(0, 0, 240, c.h, side)
    c.text(16, 16, pick(rng, k, ["青禾 的工作区"], ["Bluefin workspace"]), 13, fg, "chrome", bold=True)
    for i, p in enumerate(pick(rng, k, [["设计需求库", "品牌规范", "周报", "会议记录"]], [["Design requests", "Brand book",
                                                                                 "Weekly notes", "Meeting notes"]])):
        c.text(28, 60 + i * 28, p, 13, fg if i == 0 else grey, "chrome")
    c.text(270, 14, pick(rng, k, ["设计需求库 / 新需求"], ["Design requests / New"]), 12, grey, "chrome")
    c.text_right(c.w - 20, 14, pick(rng, k, ["分享  ...", "已编辑 2 小时前"], ["Share  ...", "Edited 2h ago"]), 12, grey, "chrome")
    x = 300
    title = pick(rng, k, ["{d}", "{d} 设计需求"], ["{d}", "Request: {d}"]).format(d=k["deliverable"])
    c.text(x, 70, title, 30, fg, "meta", bold=True)
    d = k["decoys"]
    by_label = pick(rng, k, ["创建人", "需求方", "提出人"], ["Created by", "Requested by", "Requester"])
    rows = [(by_label, k["asker"]),
            (pick(rng, k, ["负责人", "设计师"], ["Assignee", "Designer"]), d[0]),
            (pick(rng, k, ["状态"], ["Status"]), pick(rng, k, ["待排期", "进行中"], ["Not started", "In progress"])),
            (pick(rng, k, ["截止日期", "交付时间"], ["Due", "Due date"]), due(k) or pick(rng, k, ["空"], ["Empty"])),
            (pick(rng, k, ["标签"], ["Tags"]), pick(rng, k, ["线上  物料"], ["print  social"])),
            (pick(rng, k, ["最后编辑", "最后编辑人"], ["Last edited by"]), d[1])]
    y = 130
    for label, value in rows:
        c.text(x, y, label, 13, grey, "meta")
        empty = value in ("空", "Empty")
        c.text(x + 160, y, value, 13, grey if empty else fg, "sender" if value == k["asker"] else "meta")
        y += 32
    c.rect(x, y + 6, 720, 1, mix(bg, fg, 0.15))
    y += 24
    c.text(x, y, pick(rng, k, ["添加评论…"], ["Add a comment…"]), 13, grey, "chrome")
    y += 40
    body = [k["ask"]] + ([k["size"]] if k["size"] else []) + pick(rng, k, [["参考：去年的版本在共享盘"], ["文案 %s 周三前给" % d[2]]],
                                                                   [["Reference: last year's file is in the drive"],
                                                                    ["Copy from %s by Wednesday" % d[2]]])
    for line in body:
        c.text(x, y, "·", 15, fg, "chrome")
        y = lines_at(c, x + 20, y, line, 15, fg, "body", 680, 1.6) + 6
    return c, k["truth"]


def m_approval_card(rng, scale, fonts):
    """A work chat's approval card ("审批：设计需求"): the applicant's fields, approver and cc, posted by the approvals bot,
    with the approval's progress under it."""
    k = content2(rng, no_size=0.15)
    _, th = gen.theme(rng)
    c = Canvas(820, 760, scale, th["bg"], fonts)
    c.rect(0, 0, c.w, 52, th["bar"])
    bot = pick(rng, k, ["审批", "审批助手"], ["Approvals"])
    c.text(20, 16, bot, 16, th["text"], "title", bold=True)
    c.rect(0, 52, c.w, 1, th["rule"])
    c.text((c.w - 80) / 2, 70, pick(rng, k, ["今天 09:31"], ["Today 9:31 AM"]), 12, th["grey"], "time")
    approver, cc1, cc2 = k["decoys"][:3]
    c.rect(24, 100, 40, 40, (60, 130, 230), radius=8)
    c.text(76, 100, bot, 12, th["grey"], "meta")
    x, y, w = 76, 122, 560
    rows = [(pick(rng, k, ["申请人"], ["Applicant"]), k["asker"]),
            (pick(rng, k, ["所在部门"], ["Department"]), pick(rng, k, ["品牌中心", "华东大区"], ["Brand", "East region"])),
            (pick(rng, k, ["需求内容", "需求说明"], ["Request", "Details"]), k["ask"])]
    if k["size_text"]:
        rows.append((pick(rng, k, ["尺寸规格"], ["Size"]), k["size_text"]))
    if k["deadline_text"]:
        rows.append((pick(rng, k, ["期望完成时间", "期望交付"], ["Needed by"]), due(k)))
    rows += [(pick(rng, k, ["审批人"], ["Approver"]), approver), (pick(rng, k, ["抄送"], ["CC"]), "%s、%s" % (cc1, cc2)
                                                              if not k["english"] else "%s, %s" % (cc1, cc2))]
    h = 110 + sum(22 * len(wrap(c, v, 14, w - 150)) + 12 for _, v in rows)
    c.rect(x, y, w, h, th["panel"], radius=8, outline=th["rule"])
    c.text(x + 20, y + 18, pick(rng, k, ["审批：设计需求", "{n}提交的设计需求"], ["Approval: Design request",
                                                                      "Design request from {n}"]).format(n=k["asker"]), 16,
           th["text"], "meta", bold=True)
    yy = y + 56
    for label, value in rows:
        c.text(x + 20, yy, label, 14, th["grey"], "meta")
        yy = lines_at(c, x + 130, yy, value, 14, th["text"], "sender" if value == k["asker"] else "body", w - 150, 1.55) + 12
    c.rect(x, y + h - 44, w, 1, th["rule"])
    approved = rng.random() < 0.5
    state = (pick(rng, k, ["已同意"], ["Approved"]) if approved
             else pick(rng, k, ["审批中  ·  等待 {n} 审批"], ["Pending  ·  waiting for {n}"]).format(n=approver))
    c.text(x + 20, y + h - 32, state, 13, th["accent"], "meta")
    yy = y + h + 24
    notices = (pick(rng, k, [["{a} 已同意", "已抄送 {c}"]], [["{a} approved", "Sent to {c}"]]) if approved
               else pick(rng, k, [["{c} 评论了此审批"]], [["{c} commented"]]))
    for line in notices:
        t = line.format(a=approver, c=cc1)
        c.rect((c.w - c.width(t, 12) - 20) / 2, yy, c.width(t, 12) + 20, 24, mix(th["bg"], th["text"], 0.08), radius=6)
        c.text((c.w - c.width(t, 12)) / 2, yy + 4, t, 12, th["grey"], "meta")
        yy += 36
    return c, k["truth"]


def m_meeting_chat(rng, scale, fonts):
    """A meeting's chat: system lines ("X added Y", "X started a meeting", "Meeting ended"), then people talking; the
    asker's message after the meeting holds the request."""
    k = content2(rng)
    dark = rng.random() < 0.4
    bg = (31, 31, 31) if dark else (245, 245, 245)
    card = (41, 41, 41) if dark else (255, 255, 255)
    mine = (46, 48, 90) if dark else (232, 235, 250)
    fg, grey = ((230, 230, 230), (160, 160, 160)) if dark else ((36, 36, 36), (110, 110, 110))
    accent = (98, 100, 167)
    c = Canvas(1060, 740, scale, bg, fonts)
    c.rect(0, 0, c.w, 60, card)
    c.rect(20, 14, 32, 32, accent, radius=6)
    title = pick(rng, k, ["{d} 沟通会", "周三设计例会"], ["{d} sync", "Wednesday creative review"]).format(d=k["deliverable"])
    c.text(64, 20, title, 16, fg, "title", bold=True)
    tabs = pick(rng, k, ["聊天   文件   会议纪要"], ["Chat   Files   Recap"])
    c.text(64 + c.width(title, 16, True) + 30, 22, tabs, 13, grey, "chrome")
    d = k["decoys"]
    n_added = rng.randrange(1, 3)
    added = ("、" if not k["english"] else " and ").join(d[2:2 + n_added])
    sys_lines = [pick(rng, k, ["{n} 将 {m} 添加到了聊天中", "{n} 邀请 {m} 加入"], ["{n} added {m} to the chat"]).format(n=d[0], m=added),
                 pick(rng, k, ["{n} 开始了会议", "{n} 发起了会议"], ["{n} started a meeting"]).format(n=d[1]),
                 pick(rng, k, ["会议已结束：32 分钟", "会议结束 · 47分"], ["Meeting ended: 32m 10s", "Meeting ended: 47m"])]
    talk = [(d[1], pick(rng, k, ["录屏稍后发", "大家记得看下纪要"], ["Recording will be up shortly", "Recap is in the Files tab"])),
            (k["asker"], request_text2(rng, k, joined=rng.random() < 0.5)),
            (d[0], pick(rng, k, ACKS2, EN_ACKS2))]
    items = [("sys", sys_lines[0]), ("sys", sys_lines[1]), ("msg", (d[2], pick(rng, k, CHATTER2, EN_CHATTER2))),
             ("sys", sys_lines[2])] + [("msg", t) for t in talk]
    if rng.random() < 0.5:
        items.insert(3, ("msg", (d[5], pick(rng, k, ["能听到吗？"], ["Can everyone hear me?"]))))
    y = 78
    minute = rng.randrange(0, 10)
    for kind, item in items:
        if kind == "sys":
            minute += 12 if "32" in item or "47" in item else 1
            c.rect(200, y + 8, c.w - 400, 1, mix(bg, fg, 0.12))
            tw = c.width(item, 12)
            c.rect((c.w - tw) / 2 - 10, y, tw + 20, 18, bg)
            c.text((c.w - tw) / 2, y + 1, item, 12, grey, "meta")
            y += 34
            continue
        who, text = item
        own = who == d[0] and rng.random() < 0.5
        lines = wrap(c, text, 14, 560)
        h = 40 + 21 * len(lines)
        bx = c.w - 660 if own else 80
        if not own:
            dot(c, 32, y, 34, rng, who)
        c.rect(bx, y, 600, h, mine if own else card, radius=6)
        minute += rng.randrange(1, 9)
        hour = 14 + minute // 60
        when = "%d:%02d PM" % (hour - 12, minute % 60) if k["english"] else "%d:%02d" % (hour, minute % 60)
        head = "%s  %s" % (who, when) if not own else when
        c.text(bx + 14, y + 8, head, 12, grey, "sender" if not own else "time")
        yy = y + 30
        for line in lines:
            c.text(bx + 14, yy, line, 14, fg, "body")
            yy += 21
        y += h + 12
        if y > c.h - 90:
            break
    c.rect(80, c.h - 60, c.w - 160, 40, card, radius=6, outline=mix(bg, fg, 0.2))
    c.text(96, c.h - 48, pick(rng, k, ["输入新消息"], ["Type a message"]), 13, grey, "chrome")
    return c, k["truth"]


def m_service_chat(rng, scale, fonts):
    """A shop's customer-service console: the agent asks what the customer needs, the customer answers piece by piece;
    other customers wait in the queue and the agent's name heads the agent's messages."""
    k = content2(rng, no_size=0.1, no_deadline=0.1)
    _, th = gen.theme(rng)
    c = Canvas(1200, 740, scale, th["bg"], fonts)
    c.rect(0, 0, c.w, 48, th["side"])
    c.text(20, 14, pick(rng, k, ["图快印 · 客服工作台", "设计快印 在线客服"], ["PrintNest · Support desk"]), 14, th["side_text"],
           "chrome", bold=True)
    agent = k["decoys"][0]
    c.text_right(c.w - 20, 15, pick(rng, k, ["客服：{n}  在线"], ["Agent: {n}  Online"]).format(n=agent), 12, th["side_text"],
                 "meta")
    c.rect(0, 48, 250, c.h - 48, th["panel"])
    c.text(16, 62, pick(rng, k, ["会话 (4)"], ["Chats (4)"]), 13, th["grey"], "chrome", bold=True)
    queue = [k["asker"]] + k["decoys"][1:4]
    rng.shuffle(queue)
    previews = pick(rng, k, [["在吗", "发票什么时候开", "订单号 20261214", "好的谢谢"]], [["Hello?", "Where's my invoice?",
                                                                                    "Order 20261214", "Thanks!"]])
    for i, q in enumerate(queue):
        yy = 92 + i * 64
        if q == k["asker"]:
            c.rect(0, yy - 8, 250, 60, mix(th["panel"], th["accent"], 0.12))
        dot(c, 14, yy, 36, rng, q)
        c.text(60, yy, q, 13, th["text"], "meta", bold=True)
        c.text(60, yy + 20, previews[i] if q != k["asker"] else pick(rng, k, ["好的"], ["OK"]), 12, th["grey"], "meta")
    x0, x1 = 270, 880
    c.text(x0, 62, k["asker"], 16, th["text"], "title", bold=True)
    c.rect(250, 96, x1 - 250 + 20, 1, th["rule"])
    qa = [(agent, pick(rng, k, ["您好，我是客服{n}，请问需要设计什么？", "亲，在的，想做点什么呢？"],
                       ["Hi, {n} here. What can we design for you?", "Hello! What are you looking to have made?"]).format(n=agent)),
          (k["asker"], k["ask"])]
    if k["size"]:
        qa += [(agent, pick(rng, k, ["好的，尺寸有要求吗？", "请问做多大？"], ["Sure, any particular size?", "What size should it be?"])),
               (k["asker"], k["size"])]
    if k["deadline"]:
        qa += [(agent, pick(rng, k, ["什么时候要呢？", "交期有要求吗？"], ["When do you need it?", "Any deadline?"])),
               (k["asker"], k["deadline"])]
    qa.append((agent, pick(rng, k, ["收到，稍后给您报价", "好的，已登记，设计师会联系您"], ["Got it, a quote is on its way",
                                                                       "Noted, a designer will be in touch"])))
    y = 112
    for who, text in qa:
        is_agent = who == agent
        c.text(x0 if not is_agent else x1 - c.width(who, 11), y, who, 11, th["grey"], "sender")
        y += 16
        if is_agent:
            y = bubble(c, 0, y, text, 14, 380, th["text"], th["own"], "own", right=x1) + 12
        else:
            y = bubble(c, x0, y, text, 14, 380, th["text"], th["other"], "body") + 12
        if y > c.h - 120:
            break
    c.rect(250, c.h - 100, x1 - 250 + 20, 100, th["panel"])
    c.text(x0, c.h - 86, pick(rng, k, ["快捷回复  |  商品  |  订单"], ["Quick replies  |  Products  |  Orders"]), 12, th["grey"],
           "chrome")
    # the customer card
    px = 920
    c.rect(px, 64, c.w - px - 20, 260, th["panel"], radius=8)
    fy = 80
    for label, value in [(pick(rng, k, ["客户信息"], ["Customer"]), ""), (pick(rng, k, ["昵称"], ["Name"]), k["asker"]),
                         (pick(rng, k, ["会员等级"], ["Tier"]), pick(rng, k, ["金卡"], ["Gold"])),
                         (pick(rng, k, ["手机"], ["Phone"]), "138****%04d" % rng.randrange(10000)),
                         (pick(rng, k, ["历史订单"], ["Orders"]), str(rng.randrange(1, 30)))]:
        c.text(px + 16, fy, label, 13, th["grey"] if value else th["text"], "meta", bold=not value)
        if value:
            c.text(px + 110, fy, value, 13, th["text"], "meta")
        fy += 40
    return c, k["truth"]


def m_paper_form(rng, scale, fonts):
    """A printed request form filled in by hand and photographed: the printed labels, the filled values in another
    hand, the signatures of the approving manager and the receiving designer."""
    k = content2(rng, no_size=0.15, no_deadline=0.1)
    paper = (236, 232, 222)
    c = Canvas(820, 1000, scale, paper, fonts)
    ink = (20, 20, 24)
    pen = rng.choice([(30, 50, 140), (25, 25, 30), (40, 40, 110)])
    hand = ("/usr/share/fonts/opentype/noto/NotoSerifCJK-Regular.ttc", 2, "/usr/share/fonts/opentype/noto/NotoSerifCJK-Regular.ttc", 2)
    hand_c = Canvas(10, 10, scale, paper, hand)
    c.text((c.w - c.width(pick(rng, k, ["设计需求申请单"], ["DESIGN REQUEST FORM"]), 24, True)) / 2, 70,
           pick(rng, k, ["设计需求申请单"], ["DESIGN REQUEST FORM"]), 24, ink, "meta", bold=True)
    c.text_right(c.w - 70, 116, pick(rng, k, ["编号：DR-%04d"], ["No. DR-%04d"]) % rng.randrange(10000), 12, ink, "meta")
    manager, designer = k["decoys"][:2]
    rows = [(pick(rng, k, ["申请人"], ["Requested by"]), k["asker"], "sender"),
            (pick(rng, k, ["部门"], ["Department"]), pick(rng, k, ["行政部", "渠道部"], ["Operations", "Sales"]), "meta"),
            (pick(rng, k, ["申请日期"], ["Date"]), pick(rng, k, ["2026.12.14"], ["14/12/2026"]), "time"),
            (pick(rng, k, ["需求描述"], ["Description"]), k["ask"], "body"),
            (pick(rng, k, ["尺寸规格"], ["Size"]), k["size_text"], "body"),
            (pick(rng, k, ["要求完成时间"], ["Needed by"]), due(k), "body"),
            (pick(rng, k, ["部门负责人签字"], ["Manager's signature"]), manager, "meta"),
            (pick(rng, k, ["设计部接收人"], ["Received by (design)"]), designer, "meta")]
    x0, x1, lw = 70, c.w - 70, 190
    y = 140
    for label, value, role in rows:
        h = 96 if role == "body" and label in ("需求描述", "Description") else 58
        c.rect(x0, y, x1 - x0, h, None, outline=ink)
        c.rect(x0 + lw, y, 1, h, ink)
        c.text(x0 + 14, y + 18, label, 15, ink, "meta")
        if value:
            for i, line in enumerate(wrap(c, value, 19, x1 - x0 - lw - 30)[:3]):
                f = hand_c.font(19)
                c.draw.text((c.px(x0 + lw + 16), c.px(y + 14 + i * 30)), line, font=f, fill=pen)
                box = c.draw.textbbox((c.px(x0 + lw + 16), c.px(y + 14 + i * 30)), line, font=f)
                c.placed.append((y + 14 + i * 30, x0 + lw + 16, 19, line))
                c.drawn.append({"text": line, "box": list(box), "role": role})
        y += h
    c.text(x0, y + 20, pick(rng, k, ["注：请提前 3 个工作日提交，加急需部门负责人签字。"],
                               ["Note: submit 3 working days ahead; rush jobs need a manager's signature."]), 12, ink, "meta")
    # photographed on a desk: a little turned, the light falling off to one side (text boxes move by a few pixels)
    c.image = c.image.rotate(rng.uniform(-1.2, 1.2), resample=Image.BICUBIC, fillcolor=(90, 80, 70))
    shade = Image.linear_gradient("L").rotate(rng.choice([90, -90])).resize(c.image.size)
    c.image = Image.composite(c.image, Image.new("RGB", c.image.size, (150, 140, 125)), shade.point(lambda v: 200 + v * 55 // 255))
    return c, k["truth"]


LOOKS2 = {name[2:]: f for name, f in globals().items() if name.startswith("m_")}


# ---------------------------------------------------------------- the third set: looks and words of its own again
#
# A third clean check, drawn once, after the first two were tuned on: none of these looks, names, deliverables, asks,
# sizes, deadlines or labels appear above or in the other renderers. Genres "novel3.<look>"; never tuned or trained on.

SURNAMES3 = "钮庹笪禤綦厍逄郗羿蔺扈晏鄢邰酆琚巫苗卜宓米练"
COMMON3 = "孙马朱胡郭林"
COMPOUND3 = ["司徒", "上官", "诸葛", "欧阳", "慕容"]
GIVEN3 = ["芷若", "鹤鸣", "知远", "春燕", "卫东", "玉珍", "子昂", "以宁", "疏桐", "望舒", "静姝", "博涛", "家豪", "翠华",
          "锦程", "晗", "骁", "菁", "曼青", "振宇", "宏伟", "美华", "靖", "雨萌", "书航", "承泽", "凤英"]
EN_FIRST3 = ["Gwen", "Theo", "Lucia", "Mateo", "Freya", "Rohan", "Camille", "Nadia", "Ethan", "Olga", "Bruno", "Wendy",
             "Declan", "Ines", "Kofi", "Sienna", "Pablo", "Astrid", "Callum", "Yara"]
EN_LAST3 = ["Beaumont", "Oduya", "Varga", "Henriksen", "Delgado", "McAllister", "Fontaine", "Yilmaz", "Brandt", "Quigley",
            "Sorensen", "Achebe", "Petrov", "Hollis"]
PINYIN3 = ["Hu Xinyi", "Kong Zhiwei", "Yao Siqi", "Peng Ruilin", "Guo Tianyu", "Ma Qingqing"]

DELIVERABLES3 = [("店铺招牌", "招牌"), ("产品包装盒", "包装盒"), ("抽奖转盘图", "转盘"), ("小程序图标", "图标"), ("宣传折页", "折页"),
                 ("感谢卡", "感谢卡"), ("优惠券", "优惠券"), ("周年庆徽章", "徽章"), ("表情包", "表情包"), ("数据信息图", "信息图"),
                 ("定制桌历", "桌历"), ("活动签到墙", "签到墙")]
EN_DELIVERABLES3 = [("product label", "label"), ("onboarding illustration", "illustration"), ("gift card", "gift card"),
                    ("infographic", "infographic"), ("wayfinding sign", "sign"), ("YouTube end screen", "end screen"),
                    ("loyalty card", "loyalty")]
ASKS3 = ["辛苦设计这边做个{d}", "{d}想找你们排个期", "能否协助制作{d}", "求助：{d}", "帮我们搞一个{d}呗", "提个需求，{d}",
         "{d}需要美化一下", "需要一套{d}"]
EN_ASKS3 = ["Can design whip up a {d}?", "Asking for a {d}", "Hoping design can help with a {d}", "Need your magic on a {d}",
            "Could we get a {d} designed?", "Raising a request for a {d}"]
SIZES3 = [("640×1136", "640×1136"), ("A6 竖版", "A6"), ("宽45cm 高60cm", "45cm×60cm"), ("1000*1000像素", "1000×1000"),
          ("70×100厘米", "70cm×100cm"), ("2.5m x 0.8m", "2.5m×0.8m"), ("4:5", "4:5"), ("B4", "B4"), ("1350×1080", "1350×1080"),
          ("108×60毫米", "108mm×60mm")]
EN_SIZES3 = [("1350 x 1080", "1350×1080"), ("A6 portrait", "A6"), ("45 x 60 cm", "45cm×60cm"), ("1000x1000", "1000×1000"),
             ("4:5", "4:5"), ("2.5m by 0.8m", "2.5m×0.8m")]
SIZE_FORMS3 = ["尺寸要求：{s}", "{s}大小", "规格：{s}", "出{s}的", "按照{s}来"]
EN_SIZE_FORMS3 = ["{s} format", "sized {s}", "ideally {s}", "specs: {s}"]
DEADLINES3 = [("本周五18点前", "周五18点"), ("12月23日", "12月23日"), ("节前", "节前"), ("两个工作日内", "两个工作日"),
              ("这周内", "这周内"), ("后天下午三点", "后天下午三点"), ("明天午饭前", "明天午饭前"), ("下个月初", "下个月初")]
EN_DEADLINES3 = [("by Wednesday", "Wednesday"), ("by 5pm tomorrow", "5pm tomorrow"), ("on Dec 23", "Dec 23"),
                 ("before the holidays", "holidays"), ("within 48 hours", "48 hours"), ("first thing Monday", "Monday")]
DEADLINE_FORMS3 = ["{t}交付", "希望{t}能完成", "{t}要看到初稿", "麻烦{t}给到", "时间：{t}"]
EN_DEADLINE_FORMS3 = ["needed {t}", "{t} would be great", "target {t}", "can it land {t}?"]
CHATTER3 = ["空调遥控器在谁那", "年终总结模板发邮件了", "今晚团建别迟到", "楼下咖啡买一送一", "门禁卡补办找行政"]
EN_CHATTER3 = ["Fire drill at 11", "Who took the last oat milk?", "All-hands recording is up", "Wi-Fi password changed"]
ACKS3 = ["好的，已记下", "我来认领", "收到，明天给你方向稿", "没问题，排进下周"]
EN_ACKS3 = ["Noted, I'll take it", "Claiming this one", "Sketches tomorrow", "Queued for next sprint"]


def person3(rng, english=False):
    r = rng.random()
    if english and r < 0.75 or not english and r < 0.1:
        first = rng.choice(EN_FIRST3)
        return first + (" " + rng.choice(EN_LAST3) if rng.random() < 0.6 else "")
    if r < 0.22:  # pinyin, or an English first name with a Chinese surname
        return rng.choice(PINYIN3) if rng.random() < 0.5 else rng.choice(EN_FIRST3) + " " + rng.choice(SURNAMES3 + COMMON3)
    if r < 0.3:
        return rng.choice(COMPOUND3) + rng.choice(GIVEN3)
    surname = rng.choice(COMMON3) if rng.random() < 0.35 else rng.choice(SURNAMES3)
    return surname + rng.choice(GIVEN3)


def mend3(form, deadline_text):
    return "needed {t}" if form == "{t} would be great" and deadline_text.startswith("on ") else form


WORDS3 = dict(person=person3, deliverables=(DELIVERABLES3, EN_DELIVERABLES3), asks=(ASKS3, EN_ASKS3), sizes=(SIZES3, EN_SIZES3),
              deadlines=(DEADLINES3, EN_DEADLINES3), size_forms=(SIZE_FORMS3, EN_SIZE_FORMS3),
              deadline_forms=(DEADLINE_FORMS3, EN_DEADLINE_FORMS3), mend=mend3)


def content3(rng, no_size=0.12, no_deadline=0.1):
    """content() in the third set's words."""
    return content_in(rng, WORDS3, no_size, no_deadline)


def when3(rng, k):
    return pick(rng, k, ["刚刚", "5分钟前", "今天 09:48", "昨天 16:20"], ["just now", "5m ago", "9:48 AM", "Yesterday"])


def p_issue_panel(rng, scale, fonts):
    """A project tool's issue opened in a side panel: description (its author shown only in the Reporter field, or
    also over it), comments by others, and fields Reporter / Assignee / Watchers / Labels."""
    k = content3(rng)
    _, th = gen.theme(rng)
    c = Canvas(1240, 760, scale, th["bg"], fonts)
    c.rect(0, 0, c.w, 44, th["side"])
    c.text(18, 13, pick(rng, k, ["项目 · 品牌物料 / 看板"], ["Projects / Brand assets / Board"]), 13, th["side_text"], "chrome")
    # the board behind, dimmed
    for i in range(3):
        c.rect(20 + i * 170, 60, 160, c.h - 80, mix(th["bg"], th["text"], 0.05), radius=6)
        for j in range(rng.randrange(2, 5)):
            c.rect(28 + i * 170, 96 + j * 70, 144, 60, th["panel"], radius=4)
    px = 540
    c.rect(px, 44, c.w - px, c.h - 44, th["panel"])
    c.rect(px, 44, 1, c.h - 44, th["rule"])
    key_id = "%s-%d" % (rng.choice(["BRD", "MKT", "DSN"]), rng.randrange(100, 999))
    c.text(px + 24, 60, key_id, 12, th["grey"], "meta")
    c.text_right(c.w - 20, 58, "⋯   ×", 14, th["grey"], "chrome")
    title = pick(rng, k, ["{d}", "【需求】{d}"], ["{D}", "Design: {d}"]).format(d=k["deliverable"], D=k["deliverable"].capitalize())
    c.text(px + 24, 84, title, 20, th["text"], "meta", bold=True)
    y = 128
    chip(c, px + 24, y, pick(rng, k, ["待处理", "进行中"], ["To do", "In progress"]), 12, (255, 255, 255), th["accent"], "chrome")
    y += 42
    mx, mw = px + 24, 420
    c.text(mx, y, pick(rng, k, ["描述"], ["Description"]), 14, th["text"], "chrome", bold=True)
    y += 26
    if rng.random() < 0.4:
        c.text(mx, y, pick(rng, k, ["{n} 创建于 12月14日"], ["{n} created this · Dec 14"]).format(n=k["asker"]), 12, th["grey"],
               "sender")
        y += 22
    y = lines_at(c, mx, y, request_text2(rng, k, joined=rng.random() < 0.5), 14, th["text"], "body", mw, 1.6) + 20
    c.text(mx, y, pick(rng, k, ["评论  ·  历史"], ["Comments  ·  History"]), 14, th["text"], "chrome", bold=True)
    y += 30
    assignee, w1, w2 = k["decoys"][:3]
    comments = [(assignee, pick(rng, k, ACKS3, EN_ACKS3)),
                (k["decoys"][3], pick(rng, k, ["@{a} 顺便看下上次的稿子", "参考图放在网盘了"],
                                      ["@{a} see last year's version too", "Refs are in the drive"]).format(a=assignee))]
    for who, text in comments[:rng.randrange(1, 3)]:
        dot(c, mx, y, 26, rng, who)
        c.text(mx + 34, y + 4, "%s  %s" % (who, when3(rng, k)), 12, th["grey"], "sender")
        y = lines_at(c, mx + 34, y + 24, text, 13, th["text"], "body", mw - 40, 1.5) + 14
    fx = px + 480
    fy = 170
    labels = pick(rng, k, [["视觉", "线下物料", "Q4"]], [["visual", "print", "Q4"]])
    fields = [(pick(rng, k, ["经办人", "负责人"], ["Assignee"]), assignee),
              (pick(rng, k, ["报告人", "创建人"], ["Reporter"]), k["asker"]),
              (pick(rng, k, ["关注人"], ["Watchers"]), "%s, %s" % (w1, w2)),
              (pick(rng, k, ["标签"], ["Labels"]), None),
              (pick(rng, k, ["优先级"], ["Priority"]), pick(rng, k, ["中", "高"], ["Medium", "High"])),
              (pick(rng, k, ["迭代"], ["Sprint"]), "Sprint %d" % rng.randrange(20, 60))]
    if rng.random() < 0.5:
        fields[0], fields[1] = fields[1], fields[0]
    for label, value in fields:
        c.text(fx, fy, label, 12, th["grey"], "meta")
        if value is None:
            x = fx
            for lab in labels:
                x = chip(c, x, fy + 18, lab, 11, th["text"], mix(th["panel"], th["accent"], 0.18), "meta")
        else:
            if value in (assignee, k["asker"]):
                dot(c, fx, fy + 18, 20, rng, value)
            c.text(fx + (26 if value in (assignee, k["asker"]) else 0), fy + 20, value, 13, th["text"],
                   "sender" if value == k["asker"] else "meta")
        fy += 58
    return c, k["truth"]


def p_tablet_chat(rng, scale, fonts):
    """A chat app on a tablet in landscape: the conversation list on the left, the open one-to-one chat on the right;
    the asker's name only heads the chat, their messages carry no name."""
    k = content3(rng)
    dark = rng.random() < 0.3
    bg, pane, fg, grey = ((20, 20, 22), (32, 32, 36), (235, 235, 235), (140, 140, 146)) if dark else \
        ((247, 247, 250), (255, 255, 255), (25, 25, 25), (128, 128, 134))
    mine, theirs = ((0, 110, 230), (52, 52, 58)) if dark else ((0, 122, 255), (233, 233, 238))
    c = Canvas(1180, 820, scale, bg, fonts)
    c.text(20, 8, rng.choice(["9:12", "13:40", "17:05"]), 12, fg, "chrome", bold=True)
    c.text_right(c.w - 20, 8, "87%", 12, fg, "chrome")
    lw = 360
    c.rect(0, 30, lw, c.h - 30, pane)
    c.rect(lw, 30, 1, c.h - 30, mix(bg, fg, 0.15))
    c.text(20, 44, pick(rng, k, ["消息"], ["Messages"]), 24, fg, "chrome", bold=True)
    c.rect(16, 86, lw - 32, 32, mix(pane, fg, 0.06), radius=10)
    c.text(30, 93, pick(rng, k, ["搜索"], ["Search"]), 13, grey, "chrome")
    convs = [k["asker"]] + k["decoys"][:4]
    rng.shuffle(convs)
    previews = pick(rng, k, [["周报我发你邮箱了", "[语音] 0:14", "好的", "明天见"]], [["Sent you the weekly report", "Voice memo 0:14",
                                                                               "Sounds good", "See you tomorrow"]])
    y = 132
    for i, who in enumerate(convs):
        if who == k["asker"]:
            c.rect(0, y - 8, lw, 70, mix(pane, mine, 0.18))
        dot(c, 16, y, 46, rng, who)
        c.text(74, y + 2, who, 15, fg, "meta", bold=True)
        c.text_right(lw - 16, y + 4, when3(rng, k), 11, grey, "time")
        prev = (k["ask"] if who == k["asker"] else previews[i % 4])
        prev = prev if c.width(prev, 13) < lw - 100 else wrap(c, prev, 13, lw - 120)[0] + "…"
        c.text(74, y + 26, prev, 13, grey, "meta")
        y += 74
    x0 = lw + 1
    c.rect(x0, 30, c.w - x0, 64, pane)
    c.rect(x0, 94, c.w - x0, 1, mix(bg, fg, 0.12))
    dot(c, x0 + (c.w - x0) / 2 - 16, 34, 32, rng, k["asker"])
    c.text((x0 + c.w - c.width(k["asker"], 12)) / 2, 70, k["asker"], 12, fg, "title")
    msgs = [(False, pick(rng, k, ["在忙吗", "打扰一下"], ["Hey, got a sec?", "Quick one"])), (True, pick(rng, k, ["在的", "你说"], ["Sure", "Go ahead"])),
            (False, k["ask"])]
    msgs += [(False, p) for p in (k["size"], k["deadline"]) if p]
    msgs.append((True, pick(rng, k, ACKS3, EN_ACKS3)))
    y = 118
    c.text((x0 + c.w - c.width(pick(rng, k, ["今天 10:21"], ["Today 10:21 AM"]), 11)) / 2, y,
           pick(rng, k, ["今天 10:21"], ["Today 10:21 AM"]), 11, grey, "time")
    y += 28
    for own, text in msgs:
        if own:
            y = bubble(c, 0, y, text, 15, 380, (255, 255, 255), mine, "own", right=c.w - 24, pad=11) + 8
        else:
            y = bubble(c, x0 + 24, y, text, 15, 380, fg, theirs, "body", pad=11) + 8
    c.text_right(c.w - 26, y, pick(rng, k, ["已读"], ["Read 10:24"]), 11, grey, "meta")
    c.rect(x0 + 16, c.h - 52, c.w - x0 - 32, 38, pane, radius=19, outline=mix(bg, fg, 0.2))
    c.text(x0 + 34, c.h - 42, pick(rng, k, ["发消息"], ["iMessage"]), 13, grey, "chrome")
    return c, k["truth"]


def p_doc_threads(rng, scale, fonts):
    """A shared document with its comment sidebar: a resolved thread greyed at the top, the asker's open thread with
    a reply, the document's owner and editors in the header."""
    k = content3(rng)
    c = Canvas(1220, 780, scale, (248, 249, 250), fonts)
    fg, grey, accent = (32, 33, 36), (112, 117, 122), (26, 115, 232)
    c.rect(0, 0, c.w, 56, (255, 255, 255))
    doc_title = pick(rng, k, ["Q1 活动方案（草稿）", "门店升级计划"], ["Q1 campaign plan (draft)", "Store refresh notes"])
    c.text(56, 10, doc_title, 16, fg, "chrome")
    c.text(56, 32, pick(rng, k, ["文件  编辑  查看  插入  格式"], ["File  Edit  View  Insert  Format"]), 12, grey, "chrome")
    for i, d in enumerate(k["decoys"][:3]):
        dot(c, c.w - 200 + i * 30, 14, 28, rng, d)
    chip(c, c.w - 100, 14, pick(rng, k, ["共享"], ["Share"]), 13, (255, 255, 255), accent, "chrome")
    c.rect(140, 76, 640, c.h - 76, (255, 255, 255))
    y = 120
    c.text(200, y, doc_title, 22, fg, "meta", bold=True)
    y += 50
    paras = pick(rng, k, [["一、背景：今年门店客流同比下降，需要线下物料配合引流。", "二、节奏：预热一周，正式活动两周。",
                           "三、物料清单见下表，由各区域负责人确认。"]],
                 [["Background: footfall is down on last year, so we lean on in-store materials.",
                   "Timing: one week of teasers, then two weeks live.", "Materials are listed below; each region signs off."]])
    hl = rng.randrange(len(paras))
    for i, p in enumerate(paras):
        lines = wrap(c, p, 14, 520)
        if i == hl:
            c.rect(198, y - 2, c.width(lines[0], 14) + 4, 22, (252, 232, 178))
        y = lines_at(c, 200, y, p, 14, fg, "meta", 520, 1.7) + 16
    sx = 800
    resolved = (k["decoys"][3], pick(rng, k, ["这句话改成“同比下降约12%”", "标题加上日期"], ["Say 'down about 12%' here",
                                                                                "Add the dates to the heading"]),
                k["decoys"][0])
    y = 90
    c.rect(sx, y, c.w - sx - 20, 92, (241, 243, 244), radius=8)
    c.text(sx + 14, y + 10, resolved[0], 12, grey, "meta", bold=True)
    c.text_right(c.w - 34, y + 10, pick(rng, k, ["已解决 ✓"], ["Resolved ✓"]), 11, grey, "chrome")
    c.text(sx + 14, y + 32, resolved[1], 12, grey, "meta")
    c.text(sx + 14, y + 62, pick(rng, k, ["{n} 标记为已解决"], ["{n} marked as resolved"]).format(n=resolved[2]), 11, grey, "meta")
    y += 110
    lines = wrap(c, request_text2(rng, k), 13, c.w - sx - 60)
    reply = (k["decoys"][1], pick(rng, k, ACKS3, EN_ACKS3))
    h = 80 + 20 * len(lines) + 64
    c.rect(sx, y, c.w - sx - 20, h, (255, 255, 255), radius=8, outline=(218, 220, 224))
    c.rect(sx, y, 4, h, accent)
    dot(c, sx + 14, y + 12, 30, rng, k["asker"])
    c.text(sx + 52, y + 12, k["asker"], 13, fg, "sender", bold=True)
    c.text(sx + 52, y + 30, when3(rng, k), 11, grey, "time")
    yy = lines_at(c, sx + 14, y + 54, "\n".join(lines), 13, fg, "body", c.w - sx - 50, 1.55) + 10
    c.text(sx + 14, yy, reply[0], 12, fg, "sender", bold=True)
    c.text(sx + 14, yy + 20, reply[1], 12, fg, "body")
    c.text(sx + 14, y + h - 22, pick(rng, k, ["回复或添加其他人（@）"], ["Reply or add others with @"]), 11, grey, "chrome")
    y += h + 16
    if rng.random() < 0.6:
        c.rect(sx, y, c.w - sx - 20, 74, (255, 255, 255), radius=8, outline=(218, 220, 224))
        c.text(sx + 14, y + 10, k["decoys"][2], 12, fg, "sender", bold=True)
        c.text(sx + 14, y + 34, pick(rng, k, ["@{n} 预算这里要更新吗？"], ["@{n} does the budget line need updating?"])
               .format(n=k["decoys"][4]), 12, fg, "body")
    return c, k["truth"]


def p_image_reply(rng, scale, fonts):
    """A group chat on a phone: someone posts a picture, the asker replies to that picture (a quote strip with the
    poster's name and "[Photo]") with the request; another member answers."""
    k = content3(rng)
    bg, head, fg, grey = (237, 237, 237), (247, 247, 247), (25, 25, 25), (125, 125, 125)
    c = Canvas(390, 844, scale, bg, fonts)
    c.rect(0, 0, c.w, 88, head)
    c.text(20, 12, rng.choice(["10:26", "15:48", "19:02"]), 14, fg, "chrome", bold=True)
    title = pick(rng, k, ["新店开业筹备（%d）", "区域运营群（%d）"], ["Pop-up store crew (%d)", "Retail ops (%d)"]) % rng.randrange(6, 40)
    c.text((c.w - c.width(title, 16, True)) / 2, 52, title, 16, fg, "title", bold=True)
    c.text(14, 50, "<", 20, fg, "chrome")
    poster, other = k["decoys"][0], k["decoys"][1]
    y = 104
    photo = pick(rng, k, ["[图片]"], ["[Photo]"])

    def who_line(name, yy):
        c.circle(12, yy, 38, rng.choice(gen.AVATARS))
        c.text(60, yy, name, 12, grey, "sender")
        return yy + 18

    y = who_line(k["decoys"][2], y)
    y = bubble(c, 58, y, pick(rng, k, CHATTER3, EN_CHATTER3), 15, 250, fg, (255, 255, 255), "body") + 14
    y = who_line(poster, y)
    c.rect(58, y, 180, 230, (200, 190, 175), radius=6)
    c.rect(78, y + 40, 140, 100, (150, 170, 190))
    c.rect(98, y + 150, 100, 40, (230, 220, 200))
    y += 244
    y = who_line(k["asker"], y)
    quote = "%s: %s" % (poster, photo) if k["english"] else "%s：%s" % (poster, photo)
    text = request_text2(rng, k)
    y = bubble(c, 58, y, text, 15, 250, fg, (255, 255, 255), "body") + 4
    qw = c.width(quote, 12) + 60
    c.rect(58, y, qw, 44, (226, 226, 226), radius=4)
    c.text(66, y + 14, quote, 12, grey, "quote")
    c.rect(qw + 58 - 44, y + 4, 36, 36, (200, 190, 175))
    y += 58
    y = who_line(other, y)
    bubble(c, 58, y, pick(rng, k, ["@%s " % k["asker"], "@%s " % k["asker"]], ["@%s " % k["asker"]]) +
           pick(rng, k, ACKS3, EN_ACKS3), 15, 250, fg, (255, 255, 255), "body")
    c.rect(0, c.h - 60, c.w, 60, head)
    c.rect(50, c.h - 50, 260, 36, (255, 255, 255), radius=6)
    return c, k["truth"]


def p_portal_list(rng, scale, fonts):
    """An internal request portal: a table of tickets (each with its requester and handler), one row expanded to show
    its description; the expanded ticket is the request on screen."""
    k = content3(rng)
    _, th = gen.theme(rng)
    c = Canvas(1260, 760, scale, th["bg"], fonts)
    c.rect(0, 0, c.w, 52, th["side"])
    c.text(24, 16, pick(rng, k, ["需求门户 · 创意中心"], ["Request portal · Creative"]), 15, th["side_text"], "chrome", bold=True)
    c.text_right(c.w - 24, 18, pick(rng, k, ["+ 新建需求"], ["+ New request"]), 13, th["side_text"], "chrome")
    cols = pick(rng, k, [["编号", "标题", "提交人", "处理人", "状态", "更新"]], [["ID", "Title", "Requester", "Handler", "Status", "Updated"]])
    xs = [30, 120, 560, 740, 900, 1040]
    c.rect(20, 72, c.w - 40, c.h - 92, th["panel"], radius=6)
    for x, col in zip(xs, cols):
        c.text(x, 88, col, 12, th["grey"], "chrome", bold=True)
    c.rect(20, 114, c.w - 40, 1, th["rule"])
    others = [d for d, _ in rng.sample(EN_DELIVERABLES3 if k["english"] else DELIVERABLES3, 4) if d != k["deliverable"]][:3]
    d = k["decoys"]
    handler = d[0]
    rows = [(d[1], o, d[2 + i % 2]) for i, o in enumerate(others[:1])] + [(k["asker"], k["deliverable"], handler)] + \
        [(d[3 + i], o, d[2]) for i, o in enumerate(others[1:])]
    states = pick(rng, k, [["处理中", "待评估", "已完成"]], [["In progress", "Triage", "Done"]])
    y = 124
    for i, (req, what, han) in enumerate(rows):
        mine = req == k["asker"]
        if mine:
            c.rect(20, y - 6, c.w - 40, 36, mix(th["panel"], th["accent"], 0.1))
        vals = ["#%d" % rng.randrange(3000, 3999), (pick(rng, k, ["{d}"], ["{D}"]).format(d=what, D=what.capitalize())),
                req, han, rng.choice(states), when3(rng, k)]
        for x, v in zip(xs, vals):
            c.text(x, y, v, 13, th["text"], "sender" if v == k["asker"] else "meta", bold=mine and x == 120)
        y += 38
        if mine:
            c.rect(40, y, c.w - 80, 1, th["rule"])
            y += 14
            c.text(60, y, pick(rng, k, ["需求描述"], ["Details"]), 12, th["grey"], "chrome", bold=True)
            y = lines_at(c, 60, y + 22, request_text2(rng, k, joined=False), 14, th["text"], "body", 700, 1.6) + 8
            c.text(60, y, pick(rng, k, ["附件：参考图.zip   ·   评论 2"], ["Attachments: refs.zip   ·   2 comments"]), 12, th["grey"], "meta")
            y += 30
            c.rect(20, y, c.w - 40, 1, th["rule"])
            y += 14
        else:
            c.rect(20, y - 8, c.w - 40, 1, th["rule"])
    c.text(30, c.h - 50, pick(rng, k, ["共 %d 条"], ["%d requests"]) % rng.randrange(20, 90), 12, th["grey"], "chrome")
    return c, k["truth"]


def p_day_popover(rng, scale, fonts):
    """A calendar's day view with an event's popover open: other events on the grid carry other names; the popover's
    organiser wrote the request in the event notes; the event's own time is not the deadline."""
    k = content3(rng)
    c = Canvas(1100, 780, scale, (255, 255, 255), fonts)
    fg, grey, rule = (40, 40, 40), (120, 120, 120), (230, 230, 230)
    c.text(24, 18, pick(rng, k, ["12月16日 星期三"], ["Wednesday, December 16"]), 20, fg, "chrome", bold=True)
    c.text_right(c.w - 24, 22, pick(rng, k, ["日  周  月"], ["Day  Week  Month"]), 13, grey, "chrome")
    top, hour_h = 70, 60
    for i, hour in enumerate(range(9, 20)):
        yy = top + i * hour_h
        c.text(20, yy - 8, "%02d:00" % hour if not k["english"] else "%d %s" % ((hour - 1) % 12 + 1, "AM" if hour < 12 else "PM"),
               11, grey, "time")
        c.rect(80, yy, c.w - 100, 1, rule)
    colours = [(220, 235, 255), (226, 245, 228), (255, 236, 214), (240, 228, 252)]
    d = k["decoys"]
    events = [(9.5, 1, pick(rng, k, ["周会"], ["Team weekly"]), d[1]),
              (11, 1.5, pick(rng, k, ["和 {n} 对一下预算"], ["Budget check with {n}"]).format(n=d[2]), None),
              (13.5, 1, pick(rng, k, ["{d} 沟通"], ["{D} chat"]).format(d=k["deliverable"], D=k["deliverable"].capitalize()), k["asker"]),
              (16, 1, pick(rng, k, ["面试：{n}"], ["Interview: {n}"]).format(n=d[3]), None)]
    for start, length, title, org in events:
        yy = top + (start - 9) * hour_h
        col = rng.choice(colours)
        c.rect(90, yy + 2, 520, length * hour_h - 4, col, radius=4)
        c.rect(90, yy + 2, 4, length * hour_h - 4, mix(col, (0, 0, 0), 0.4))
        c.text(102, yy + 8, title, 13, fg, "meta", bold=True)
    # the popover beside the asker's event
    px, py, pw = 560, top + 4.5 * hour_h - 90, 460
    lines = wrap(c, request_text2(rng, k), 13, pw - 40)
    ph = 210 + 20 * len(lines)
    c.rect(px + 4, py + 4, pw, ph, (215, 215, 215), radius=10)
    c.rect(px, py, pw, ph, (255, 255, 255), radius=10, outline=(210, 210, 210))
    c.text(px + 20, py + 18, events[2][2], 17, fg, "meta", bold=True)
    c.text(px + 20, py + 46, pick(rng, k, ["12月16日 13:30 – 14:30"], ["Wed, Dec 16 · 1:30 – 2:30 PM"]), 12, grey, "time")
    yy = py + 78
    org = pick(rng, k, ["组织者：{n}", "{n}（组织者）"], ["Organizer: {n}", "{n} (organizer)"]).format(n=k["asker"])
    c.text(px + 20, yy, org, 13, fg, "sender")
    yy += 24
    guests = d[4:6] + [d[0]]
    c.text(px + 20, yy, pick(rng, k, ["参与者：{g}"], ["Guests: {g}"]).format(g=", ".join(guests)), 12, grey, "meta")
    yy += 32
    c.text(px + 20, yy, pick(rng, k, ["备注"], ["Notes"]), 12, grey, "chrome", bold=True)
    yy = lines_at(c, px + 20, yy + 20, "\n".join(lines), 13, fg, "body", pw - 40, 1.55) + 12
    c.text(px + 20, py + ph - 40, pick(rng, k, ["参加？  是   否   待定"], ["Going?  Yes   No   Maybe"]), 12, grey, "chrome")
    return c, k["truth"]


def p_mail_signature(rng, scale, fonts):
    """A mail client's reading pane: a short request, then the asker's long signature (title, phones, address,
    an assistant's name) and a legal disclaimer; cc'd colleagues in the header."""
    k = content3(rng)
    c = Canvas(1080, 820, scale, (255, 255, 255), fonts)
    fg, grey = (30, 30, 30), (110, 110, 110)
    c.rect(0, 0, 260, c.h, (243, 244, 246))
    for i, f in enumerate(pick(rng, k, [["收件箱", "重要", "已发送", "归档", "垃圾邮件"]], [["Inbox", "Important", "Sent", "Archive", "Spam"]])):
        c.text(28, 30 + i * 34, f, 13, fg, "chrome", bold=i == 0)
    x = 290
    subj = pick(rng, k, ["关于{d}的需求", "{d}"], ["Request: {d}", "Re: {d}"]).format(d=k["deliverable"])
    c.text(x, 26, subj, 19, fg, "meta", bold=True)
    dot(c, x, 70, 40, rng, k["asker"])
    local = "".join(ch for ch in k["asker"].lower() if ch.isascii() and ch.isalpha()) or "u%d" % rng.randrange(1000, 9999)
    c.text(x + 52, 70, "%s <%s@lumenfield.com>" % (k["asker"], local), 14, fg, "sender", bold=True)
    cc = k["decoys"][1:3]
    c.text(x + 52, 92, pick(rng, k, ["收件人：设计组  抄送：{a}、{b}"], ["to Design, cc {a}, {b}"]).format(a=cc[0], b=cc[1]), 12, grey, "meta")
    c.text_right(c.w - 24, 72, pick(rng, k, ["周二 17:03"], ["Tue 5:03 PM"]), 12, grey, "time")
    y = 140
    greet = pick(rng, k, ["各位好，", "设计组的同事们好："], ["Hi team,", "Hello all,"])
    y = lines_at(c, x, y, greet, 14, fg, "body", c.w - x - 40, 1.6) + 8
    y = lines_at(c, x, y, request_text2(rng, k, joined=rng.random() < 0.6), 14, fg, "body", c.w - x - 40, 1.7) + 8
    y = lines_at(c, x, y, pick(rng, k, ["谢谢！"], ["Thanks so much,"]), 14, fg, "body", c.w - x - 40, 1.6) + 16
    assistant = k["decoys"][0]
    sig = [k["asker"], pick(rng, k, ["华东区 渠道经理", "品牌市场部 高级经理"], ["Regional Channel Manager", "Senior Brand Manager"]),
           "Lumenfield Ltd.", pick(rng, k, ["电话 021-6688 %04d  手机 139 %04d %04d"], ["T +44 20 7946 %04d | M +44 7700 %04d%04d"])
           % (rng.randrange(10000), rng.randrange(10000), rng.randrange(10000)),
           pick(rng, k, ["上海市静安区南京西路 1266 号 28 楼"], ["28 Finsbury Square, London EC2A 1AE"]),
           pick(rng, k, ["日程安排请联系助理 {n}"], ["For scheduling contact my assistant {n}"]).format(n=assistant)]
    c.rect(x, y, 60, 1, grey)
    y += 12
    for i, line in enumerate(sig):
        c.text(x, y, line, 13 if i else 14, fg if i < 3 else grey, "meta", bold=i == 0)
        y += 22
    y += 16
    disclaimer = pick(rng, k, ["本邮件及其附件含有保密信息，仅限于发送给上述收件人。如果您错误收到本邮件，请立即通知发件人并删除本邮件。"],
                      ["This e-mail and any attachments are confidential and intended solely for the addressee. If you "
                       "have received it in error, please notify the sender and delete it. Lumenfield Ltd. is registered "
                       "in England and Wales."])
    lines_at(c, x, y, disclaimer, 11, grey, "meta", c.w - x - 60, 1.5)
    return c, k["truth"]


def p_component_form(rng, scale, fonts):
    """A design system's site with a "Request a component" form filled in, the component list on the left and the
    maintainers named in a side card."""
    k = content3(rng, no_size=0.2)
    c = Canvas(1240, 800, scale, (255, 255, 255), fonts)
    fg, grey, accent = (22, 22, 30), (105, 105, 120), rng.choice([(99, 91, 255), (14, 120, 110), (200, 60, 90)])
    c.rect(0, 0, c.w, 56, (18, 18, 28))
    c.text(24, 17, pick(rng, k, ["青砖 设计系统"], ["Keystone Design System"]), 16, (255, 255, 255), "chrome", bold=True)
    c.text_right(c.w - 24, 20, pick(rng, k, ["组件   规范   资源   更新日志"], ["Components   Guidelines   Assets   Changelog"]), 13,
                 (200, 200, 210), "chrome")
    c.rect(0, 56, 220, c.h - 56, (247, 247, 250))
    comps = pick(rng, k, [["按钮", "输入框", "标签页", "对话框", "提示", "日期选择", "头像"]],
                 [["Button", "Text field", "Tabs", "Dialog", "Tooltip", "Date picker", "Avatar"]])
    for i, comp in enumerate(comps):
        c.text(28, 80 + i * 32, comp, 13, fg, "chrome")
    x = 260
    c.text(x, 80, pick(rng, k, ["申请新组件"], ["Request a component"]), 26, fg, "chrome", bold=True)
    c.text(x, 122, pick(rng, k, ["提交后设计系统小组会在周会上评审。"], ["The design system team reviews requests every Thursday."]), 13, grey, "chrome")
    rows = [(pick(rng, k, ["你的名字"], ["Your name"]), k["asker"], "sender"),
            (pick(rng, k, ["所在团队"], ["Team"]), pick(rng, k, ["会员增长", "线下零售"], ["Checkout", "Retail apps"]), "meta"),
            (pick(rng, k, ["需要什么"], ["What do you need?"]), k["ask"], "body"),
            (pick(rng, k, ["尺寸 / 规格"], ["Size / specs"]), k["size_text"], "body"),
            (pick(rng, k, ["期望上线时间"], ["Needed by"]), re.sub(r"^(by|on) ", "", k["deadline_text"]), "body")]
    y = 160
    for label, value, role in rows:
        c.text(x, y, label, 13, fg, "chrome", bold=True)
        c.rect(x, y + 22, 560, 40, (255, 255, 255), radius=6, outline=(200, 200, 210))
        if value:
            c.text(x + 12, y + 32, value if c.width(value, 14) < 536 else wrap(c, value, 14, 536)[0], 14, fg, role)
        else:
            c.text(x + 12, y + 32, pick(rng, k, ["选填"], ["Optional"]), 14, (170, 170, 180), "chrome")
        y += 80
    c.rect(x, y + 4, 120, 40, accent, radius=6)
    c.text(x + 22, y + 14, pick(rng, k, ["提交申请"], ["Submit"]), 14, (255, 255, 255), "chrome", bold=True)
    cx = 880
    c.rect(cx, 80, 330, 220, (247, 247, 250), radius=8)
    c.text(cx + 20, 98, pick(rng, k, ["维护者"], ["Maintainers"]), 14, fg, "chrome", bold=True)
    for i, m in enumerate(k["decoys"][:3]):
        dot(c, cx + 20, 132 + i * 48, 32, rng, m)
        c.text(cx + 62, 138 + i * 48, m, 13, fg, "meta")
    c.rect(cx, 320, 330, 120, (247, 247, 250), radius=8)
    c.text(cx + 20, 338, pick(rng, k, ["最近申请"], ["Recent requests"]), 14, fg, "chrome", bold=True)
    c.text(cx + 20, 368, pick(rng, k, ["步骤条 · {n}"], ["Stepper · {n}"]).format(n=k["decoys"][3]), 12, grey, "meta")
    c.text(cx + 20, 394, pick(rng, k, ["文件上传 · {n}"], ["File upload · {n}"]).format(n=k["decoys"][4]), 12, grey, "meta")
    return c, k["truth"]


LOOKS3 = {name[2:]: f for name, f in globals().items() if name.startswith("p_")}
ALL_LOOKS = dict(LOOKS, **LOOKS2, **LOOKS3)


def render_case(index, seed, look, looks=None, prefix=None):
    """One case of a look; a group kept in a file of its own passes its looks and its genre prefix."""
    rng = random.Random("%s-%d-novel-%s" % (seed, index, look))
    fonts = rng.choice(gen.FONTS)
    scale = rng.choice([1, 1, 1.5, 2])
    c, truth = (looks or ALL_LOOKS)[look](rng, scale, fonts)
    genre = (prefix or ("novel3." if look in LOOKS3 else "novel2." if look in LOOKS2 else "novel.")) + look
    case_id = "%s-%03d" % (genre, index)
    jpeg = rng.random() < 0.3
    drawn = sorted(c.drawn, key=lambda d: (d["box"][1], d["box"][0]))
    truth.update({"id": case_id, "genre": genre, "held_out": True, "scale": scale,
                  "image": case_id + (".jpg" if jpeg else ".png"), "lines": [d["text"] for d in drawn], "drawn": drawn,
                  "requests": [{"requester": truth["requester"], "size": truth["size"],
                                "deadline_key": truth["deadline_key"]}]})
    return c.image, jpeg, rng.choice([60, 75, 90]), truth


def write_set(out, seed, count, names, looks=None, prefix=None):
    os.makedirs(os.path.join(out, "images"), exist_ok=True)
    os.makedirs(os.path.join(out, "truth"), exist_ok=True)
    for look in names:
        for i in range(count):
            image, jpeg, quality, truth = render_case(i, seed, look, looks, prefix)
            degrade.save(image, os.path.join(out, "images", truth["image"]), jpeg, quality)
            with open(os.path.join(out, "truth", truth["id"] + ".json"), "w", encoding="utf-8") as f:
                json.dump(truth, f, ensure_ascii=False, indent=1)


def main_of(looks, prefix):
    """The command line of a group kept in a file of its own; its seed is named after its genres' prefix."""
    parser = argparse.ArgumentParser()
    parser.add_argument("--out", required=True)
    parser.add_argument("--seed", default=prefix.rstrip("."))
    parser.add_argument("--count", type=int, default=8, help="cases per look")
    parser.add_argument("--looks", default=",".join(looks), help="of: " + ",".join(looks))
    args = parser.parse_args()
    write_set(args.out, args.seed, args.count, args.looks.split(","), looks, prefix)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--out", required=True)
    parser.add_argument("--count", type=int, default=10, help="cases per look")
    parser.add_argument("--seed", default="novel1")
    parser.add_argument("--looks", default=",".join(LOOKS), help="the first set's looks unless named; the second's: "
                        + ",".join(LOOKS2) + "; the third's: " + ",".join(LOOKS3))
    args = parser.parse_args()
    write_set(args.out, args.seed, args.count, args.looks.split(","))


if __name__ == "__main__":
    main()
