#!/usr/bin/python3 -B
"""A fifth group of screens in looks none of the other renderers draws (a work
messenger on a phone with a message's long-press menu open, a desktop mail
client in three panes, a design-feedback page with numbered pins on the
artwork, a to-do app's task with its steps and activity, an online form's
responses with one response open, a project space's chat under a pinned
announcement, a print shop's order entry with the customer's details, a stack
of desktop notifications over an editor), with names, deliverables, asks,
sizes, deadlines, labels and chatter of their own.

These looks and this vocabulary train no model but the requester's and the size and
deadline one, and those only up to its last trained group
(gen.novel_trainable); a later group's score is a check of how far the engine
reads screens it was not fitted to.

  /usr/bin/python3 -B novel5.py --out DIR [--seed novel5] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel5.<look>", held out), so score.py reads the set
unchanged.
"""

import re

import gen
import novel
from draw import Canvas
from novel import bubble, chip, dot, lines_at, mix, pick, request_text2, wrap

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

SURNAMES5 = "阙敖冉荆仲阚霍虞萧楚宫桑邴淳栾湛"
COMMON5 = "何高罗郑梁谢"
COMPOUND5 = ["端木", "皇甫", "令狐", "公孙"]
GIVEN5 = ["润之", "玉兰", "思彤", "嘉树", "婧", "昕", "斐然", "砚秋", "海生", "秀梅", "可馨", "语桐", "朝阳", "鹏", "岚",
          "栩", "宛如", "文渊", "淑芬", "金凤", "泽宇", "明哲", "乐瑶", "旭东", "慧敏", "嵘", "梦溪"]
EN_FIRST5 = ["Rosa", "Aidan", "Esther", "Joaquin", "Malik", "Greta", "Sunil", "Imogen", "Victor", "Paloma", "Jonah",
             "Ayesha", "Cormac", "Tessa", "Lars", "Bianca", "Emeka", "Hazel", "Rupert", "Selin"]
EN_LAST5 = ["Adeyemi", "Horvath", "Lindgren", "Carvalho", "Kaminski", "Osei", "Marchetti", "Dubois", "Ramirez",
            "Sutherland", "Nakamura", "Eriksen", "Abbott", "Pereira"]
PINYIN5 = ["Xiao Ruhan", "Qian Mengyao", "Song Jiale", "Yin Zhaoyang", "Lai Xiaoqing", "Fu Haochen"]

DELIVERABLES5 = [("快闪店围挡", "围挡"), ("直播带货贴片", "贴片"), ("年货节红包封面", "红包封面"), ("门头灯箱", "灯箱"),
                 ("外卖平台店招", "店招"), ("员工生日贺卡", "贺卡"), ("奶茶杯套", "杯套"), ("活动手环", "手环"),
                 ("APP弹窗", "弹窗"), ("楼层导视牌", "导视"), ("直播间挂件", "挂件"), ("品牌宣传视频片头", "片头")]
EN_DELIVERABLES5 = [("window decal", "decal"), ("conference lanyard", "lanyard"), ("shelf wobbler", "wobbler"),
                    ("tote bag print", "tote"), ("in-app popup", "popup"), ("recruitment poster", "recruitment"),
                    ("award plaque", "plaque")]
ASKS5 = ["想请设计这边支持一张{d}", "{d}这个活儿能接吗", "有劳安排一下{d}", "麻烦给出个{d}方案", "需要你们帮忙设计{d}",
         "我们部门要做{d}，看看能不能排上", "申请一个{d}的设计资源", "急需一版{d}"]
EN_ASKS5 = ["Could the design team take on a {d}?", "Please could you put together a {d}?",
            "Got a {d} that needs designing", "Any bandwidth for a {d}?", "Would you be able to design a {d}?",
            "Reaching out about a {d}"]
SIZES5 = [("3000×1000", "3000×1000"), ("宽2米×高1米", "2m×1m"), ("750×1624", "750×1624"), ("8×8cm", "8cm×8cm"),
          ("1242*2208", "1242×2208"), ("90mm×90mm", "90mm×90mm"), ("210×285mm", "210mm×285mm"), ("21:9 横版", "21:9"),
          ("9:16 竖版", "9:16"), ("长3米 高2.2米", "3m×2.2m"), ("600x400像素", "600×400"), ("B3", "B3")]
EN_SIZES5 = [("3000 x 1000 px", "3000×1000"), ("8 x 8 cm", "8cm×8cm"), ("9:16 vertical", "9:16"), ("600 by 400", "600×400"),
             ("2m wide x 1m tall", "2m×1m"), ("B3", "B3"), ("210 x 285 mm", "210mm×285mm")]
SIZE_FORMS5 = ["尺寸定的是{s}", "要{s}的", "{s}规格", "成品尺寸{s}", "尺寸参考{s}"]
EN_SIZE_FORMS5 = ["{s} if that works", "needs to be {s}", "spec is {s}", "final size {s}"]
DEADLINES5 = [("下周二中午", "下周二中午"), ("明晚九点前", "明晚九点"), ("12月21日下午", "12月21日"), ("周一开会前", "周一开会前"),
              ("这周五收工前", "周五收工前"), ("1月5号之前", "1月5号"), ("大后天", "大后天"), ("本周内尽快", "本周内")]
EN_DEADLINES5 = [("by next Tuesday", "Tuesday"), ("before Jan 5", "Jan 5"), ("by 10am Friday", "10am Friday"),
                 ("by the end of this week", "end of this week"), ("within three days", "three days"),
                 ("before our offsite on the 21st", "21st")]
DEADLINE_FORMS5 = ["{t}出稿", "请在{t}完成", "最迟{t}", "{t}搞定就行", "截稿：{t}"]
EN_DEADLINE_FORMS5 = ["hoping to have it {t}", "please deliver {t}", "we'd need it {t}", "final files {t}"]
CHATTER5 = ["茶水间的微波炉坏了", "今天谁值日", "快递柜满了", "明天体检别吃早饭", "会议室投影仪换新的了"]
EN_CHATTER5 = ["Printer on 3 is out of toner", "Pizza in the kitchen", "Reminder: timesheets due Friday",
               "Lift B is out of service"]
ACKS5 = ["收到，下午出两版", "我接了", "好的，先对下需求", "了解，排期后回复你"]
EN_ACKS5 = ["Got it, I'll scope it", "Mine", "Will send a first pass", "Taking this one, thanks"]
DEPTS5 = ["华南大区", "用户增长", "公关部", "零售营销", "人力资源", "会员中心"]
EN_DEPTS5 = ["Field Marketing", "People Ops", "Store Ops", "Comms", "Events", "Sales Enablement"]


def person5(rng, english=False):
    r = rng.random()
    if english and r < 0.75 or not english and r < 0.08:
        first = rng.choice(EN_FIRST5)
        return first + (" " + rng.choice(EN_LAST5) if rng.random() < 0.6 else "")
    if r < 0.2:  # pinyin, or an English first name with a Chinese surname
        return rng.choice(PINYIN5) if rng.random() < 0.5 else rng.choice(EN_FIRST5) + " " + rng.choice(SURNAMES5 + COMMON5)
    if r < 0.28:
        return rng.choice(COMPOUND5) + rng.choice(GIVEN5)
    surname = rng.choice(COMMON5) if rng.random() < 0.4 else rng.choice(SURNAMES5)
    return surname + rng.choice(GIVEN5)


def mend5(form, deadline_text):
    """Phrasings as people write them: no "最迟" before a span, no "请在" before a bare day."""
    if form == "最迟{t}" and deadline_text.endswith(("内尽快", "前")):
        return "{t}出稿"
    if form == "请在{t}完成" and deadline_text == "大后天":
        return "{t}搞定就行"
    return form


WORDS5 = dict(person=person5, deliverables=(DELIVERABLES5, EN_DELIVERABLES5), asks=(ASKS5, EN_ASKS5), sizes=(SIZES5, EN_SIZES5),
              deadlines=(DEADLINES5, EN_DEADLINES5), size_forms=(SIZE_FORMS5, EN_SIZE_FORMS5),
              deadline_forms=(DEADLINE_FORMS5, EN_DEADLINE_FORMS5), mend=mend5)


def content5(rng, no_size=0.12, no_deadline=0.1):
    """content() in this group's words. About one Chinese screen in six is mixed: the software's own labels in
    English, the people writing Chinese, English names among the Chinese ones."""
    k = novel.content_in(rng, WORDS5, no_size, no_deadline)
    novel.mix_ui(rng, k, EN_FIRST5, EN_LAST5, (1, 3), share=0.15)
    return k


def ui(rng, k, zh, en):
    """The software's own words: English on English and mixed screens."""
    return rng.choice(en if k["ui_en"] else zh)


def share_bar(c, rng, k, accent, rule, grey, viewer=""):
    """An online document's top bar, right end: who else is viewing, the Share button, and the bar's rule."""
    if viewer:
        c.text_right(c.w - 130, 20, ui(rng, k, ["{n} 正在查看"], ["{n} is viewing"]).format(n=viewer), 12, grey, "meta")
    c.rect(c.w - 110, 12, 92, 32, accent, radius=16)
    c.text(c.w - 88, 18, ui(rng, k, ["共享"], ["Share"]), 14, (255, 255, 255), "chrome")
    c.rect(0, 56, c.w, 1, rule)


def comment_cards(c, rng, k, comments, column, colours, face, when, y=80):
    """A document's comment column: a card per (who, text, anchor, role, replies), each level with the text it is
    anchored to and under the one before; role "body" is the request's own card, "resolved" a greyed one.
    column: (left, width); colours: (text, grey, accent, rule); face and when draw a group's avatar and time."""
    cx, cw = column
    fg, grey, accent, rule = colours
    for who, text, anchor, role, replies in comments:
        y = max(y, anchor - 10)
        lines = wrap(c, text, 13, cw - 28)
        h = 60 + len(lines) * 20 + 56 * len(replies)
        c.rect(cx, y, cw, h, mix((255, 255, 255), accent, 0.06) if role == "body" else (255, 255, 255), radius=8,
               outline=accent if role == "body" else rule)
        face(c, cx + 12, y + 12, 26, who)
        c.text(cx + 46, y + 10, fit(c, who, 13, cw - 140), 13, fg, "sender" if role == "body" else "meta", bold=True)
        c.text(cx + 46, y + 28, when(rng, k), 11, grey, "time")
        if role == "resolved":
            c.text_right(cx + cw - 12, y + 12, ui(rng, k, ["已解决"], ["Resolved"]), 11, accent, "chrome")
        yy = y + 50
        for line in lines:
            c.text(cx + 14, yy, line, 13, fg if role != "resolved" else grey, "body" if role == "body" else "meta")
            yy += 20
        yy += 6
        for rwho, rtext in replies:
            c.rect(cx + 14, yy, cw - 28, 1, rule)
            c.text(cx + 14, yy + 8, rwho, 12, fg, "meta", bold=True)
            c.text(cx + 14, yy + 28, fit(c, rtext, 13, cw - 28), 13, fg, "meta")
            yy += 56
        y += h + 16


def when5(rng, k):
    return ui(rng, k, ["刚刚", "3分钟前", "09:52", "昨天 17:08"], ["now", "3 min", "9:52 AM", "Yesterday"])


def fit(c, text, size, maxw):
    """text cut with an ellipsis where a list row cuts it."""
    return text if c.width(text, size) <= maxw else wrap(c, text, size, maxw - c.width("…", size))[0] + "…"


def activity(c, x, y, w, log, prompt, colours):
    """A card's activity under it: each (who, what, when) with the face, down to the comment box at the
    pane's foot, which shows prompt. colours: (text, grey, box, rule)."""
    fg, grey, box, rule = colours
    for who, what, when in log:
        if y + 48 > c.h - 70:
            break
        novel.face(c, x, y, 26, who)
        c.text(x + 36, y, fit(c, who, 13, w - 170), 13, fg, "meta", bold=True)
        c.text_right(x + w, y + 1, when, 11, grey, "time")
        c.text(x + 36, y + 20, fit(c, what, 13, w - 36), 13, fg, "meta")
        y += 50
    c.rect(x, c.h - 58, w, 40, box, radius=6, outline=rule)
    c.text(x + 14, c.h - 47, prompt, 13, grey, "chrome")


def person_card(c, x, y, w, h, title, name, colours, radius=10):
    """A card in an order's side column naming one person under its title, the face beside the name.
    colours: (text, card, rule)."""
    fg, card, rule = colours
    c.rect(x, y, w, h, card, radius=radius, outline=rule)
    c.text(x + 20, y + 16, title, 14, fg, "chrome", bold=True)
    novel.face(c, x + 20, y + 52, 30, name)
    c.text(x + 60, y + 57, fit(c, name, 13, w - 80), 13, fg, "meta")


def tag_card(c, x, y, w, title, tags, colours, radius=10):
    """A card in an order's side column with its tags in chips. colours: (text, card, rule, chip)."""
    fg, card, rule, fill = colours
    c.rect(x, y, w, 90, card, radius=radius, outline=rule)
    c.text(x + 20, y + 16, title, 14, fg, "chrome", bold=True)
    xx = x + 20
    for tag in tags:
        xx = chip(c, xx, y + 50, tag, 11, fg, fill, "chrome")


def note_card(c, x, y, w, title, note, colours):
    """A customer's note on an order's page: a white card, its title over the note wrapped.
    colours: (text, card, rule). The y under the card."""
    fg, card, rule = colours
    lines = wrap(c, note, 14, w - 40)
    c.rect(x, y, w, 62 + 22 * len(lines), card, radius=10, outline=rule)
    c.text(x + 20, y + 16, title, 14, fg, "chrome", bold=True)
    for i, ln in enumerate(lines):
        c.text(x + 20, y + 44 + 22 * i, ln, 14, fg, "body")
    return y + 62 + 22 * len(lines)


def timeline(c, x, y, w, log, colours, bottom=30, step=32, cut=160):
    """An order's or a record's timeline under it: a dot, who did what (the dot grey where no one did) and when,
    one row each until the pane's foot. colours: (text, grey, accent). The y under the last row."""
    fg, grey, accent = colours
    for who, what, when in log:
        if y + bottom > c.h - 10:
            break
        c.circle(x + 4, y + 4, 10, accent if who else grey)
        c.text(x + 26, y, fit(c, "%s %s" % (who, what) if who else what, 13, w - cut), 13, fg, "meta")
        c.text_right(x + w, y, when, 12, grey, "time")
        y += step
    return y


def ruled_table(c, x, y, w, heads, rows, cols, colours):
    """A table drawn cell by cell on a page: the heads on a shaded band, a row of cells 30 high for each of rows,
    each cell cut to its column, ruled across and down. cols: each column's x from x. colours: (text, grey, rule,
    band). The table's height."""
    fg, grey, rule, band = colours
    c.rect(x, y, w, 30, band)
    for cx, head in zip(cols, heads):
        c.text(x + cx + 10, y + 7, head, 13, grey, "chrome", bold=True)
    for i, row in enumerate(rows):
        for j, (cx, cell) in enumerate(zip(cols, row)):
            c.text(x + cx + 10, y + 37 + i * 30, fit(c, cell, 13, (cols + [w])[j + 1] - cx - 16), 13, fg, "meta")
    for i in range(len(rows) + 2):
        c.rect(x, y + i * 30, w, 1, rule)
    for cx in cols[1:] + [0, w - 1]:
        c.rect(x + cx, y, 1, 30 * (len(rows) + 1), rule)
    return 30 * (len(rows) + 1)


def note_stack(c, rng, k, x, y, w, stack, colours, shadow):
    """Notifications stacked down a screen from y, the first two in either order: each a card on its shadow with an
    icon, the app and when, the title (the asker's name in it drawn as the sender where the note says so), its lines
    in their role and any two buttons; a note that would run off the foot is left out. stack: (app, when, title,
    lines, role, buttons, sender) each; colours: (card, text, grey)."""
    from novel16 import named  # here, not at the top: novel16 and novel130 import from this module
    from novel130 import hide_under
    card, cfg, cgrey = colours
    if rng.random() < 0.5:
        stack[0], stack[1] = stack[1], stack[0]
    for app, when, title, lines, role, buttons, sender in stack:
        h = 70 + 20 * len(lines) + (42 if buttons else 0)
        if y + h > c.h - 12:
            continue
        hide_under(c, x, y, w + 4, h + 6)
        c.rect(x + 3, y + 5, w, h, shadow, radius=12)
        c.rect(x, y, w, h, card, radius=12)
        c.rect(x + 14, y + 14, 18, 18, rng.choice(gen.AVATARS), radius=5)
        c.text(x + 40, y + 15, app, 11, cgrey, "chrome")
        c.text_right(x + w - 16, y + 15, when, 11, cgrey, "time")
        if sender:
            named(c, x + 14, y + 40, title, k["asker"], 14, cfg, "meta", bold=True)
        else:
            c.text(x + 14, y + 40, fit(c, title, 14, w - 28), 14, cfg, "meta", bold=True)
        yy = y + 62
        for ln in lines:
            c.text(x + 14, yy, ln, 13, cfg, role)
            yy += 20
        for i, b in enumerate(buttons):
            bw = (w - 42) / 2
            c.rect(x + 14 + i * (bw + 14), yy + 6, bw, 30, mix(card, cfg, 0.1), radius=8)
            c.text(x + 14 + i * (bw + 14) + (bw - c.width(b, 12)) / 2, yy + 13, b, 12, cfg, "chrome")
        y += h + 12


def due5(k):
    """The deadline as a form's field holds it."""
    return re.sub(r"^by ", "", k["deadline_text"])


# ---------------------------------------------------------------- looks

def r_phone_menu(rng, scale, fonts):
    """A work messenger's group chat on a phone, a message held down: its reaction row and action menu float over
    the chat. Names over the bubbles with a department tag; someone @-mentions the asker in a reply."""
    k = content5(rng)
    _, th = gen.theme(rng)
    c = Canvas(390, 844, scale, th["bg"], fonts)
    gen.status_bar(c, th, rng)
    group = ui(rng, k, ["{d}对接群 (%d)", "设计支持群 (%d)"], ["Design help (%d)", "{d} crew (%d)"]) % rng.randrange(8, 60)
    gen.title_bar(c, th, rng, 28, fit(c, group.format(d=k["deliverable"]), 17, 250))
    d = k["decoys"]
    dept = pick(rng, k, DEPTS5, EN_DEPTS5)
    sep = ", " if k["english"] else "，"
    ask = request_text2(rng, k, joined=rng.random() < 0.6)
    msgs = [(d[0], pick(rng, k, CHATTER5, EN_CHATTER5), None),
            (k["asker"], ask, dept),
            (d[2], "@%s %s" % (k["asker"], pick(rng, k, ACKS5, EN_ACKS5)), None)]
    if rng.random() < 0.5:
        msgs.append((d[3], pick(rng, k, ["@{n} 记得把LOGO源文件发一下", "+1，我们组也要用"],
                                ["@{n} please send the logo files too", "+1, we need it too"]).format(n=k["asker"]), None))
    pressed = rng.choice([1, 1, 0, 2])
    y = 88
    c.text((c.w - c.width("10:3%d" % 4, 12)) / 2, y, "10:3%d" % rng.randrange(10), 12, th["grey"], "time")
    y += 28
    menu_h = 118
    for i, (who, text, tag) in enumerate(msgs):
        lines = wrap(c, text, 15, 230)
        if i == pressed:
            y += menu_h + 14
        gen.avatar(c, 12, y, 38, rng, who)
        c.text(58, y, who, 12, th["grey"], "sender")
        if tag:
            chip(c, 64 + c.width(who, 12), y - 2, tag, 10, th["accent"], mix(th["bg"], th["accent"], 0.15), "meta")
        top = y + 20
        bottom = bubble(c, 58, top, "\n".join(lines), 15, 250, th["text"], th["other"], "body")
        if i == pressed:
            bw = max(c.width(l, 15) for l in lines) + 20
            c.rect(57, top - 1, bw + 2, bottom - top + 2, None, radius=8, outline=th["accent"])
            draw_menu(c, rng, k, th, top - 30 - menu_h, menu_h)
        y = bottom + 18
    if rng.random() < 0.6:
        seen = ui(rng, k, ["%d人已读", "%d 人未读"], ["Read by %d", "%d unread"]) % rng.randrange(2, 20)
        c.text_right(c.w - 16, y - 10, seen, 11, th["link"], "meta")
    c.rect(0, c.h - 56, c.w, 56, th["bar"])
    c.rect(48, c.h - 46, c.w - 130, 34, th["panel"], radius=6)
    for i in range(2):
        c.draw.ellipse([c.px(c.w - 72 + i * 34), c.px(c.h - 42), c.px(c.w - 46 + i * 34), c.px(c.h - 16)], outline=th["grey"])
    return c, k["truth"]


def draw_menu(c, rng, k, th, y, h):
    """The long-press menu: a row of reactions over a grid of actions, in a dark rounded card."""
    x, w = 24, c.w - 48
    c.rect(x, y, w, h, (52, 53, 58), radius=10)
    for i in range(6):  # the reactions, as coloured faces
        c.circle(x + 16 + i * 40, y + 8, 28, (72, 73, 80))
        c.circle(x + 23 + i * 40, y + 15, 14, rng.choice([(250, 200, 60), (240, 90, 80), (120, 200, 120)]))
    actions = ui(rng, k, [["复制", "转发", "回复", "收藏", "多选", "引用", "提醒", "删除"]],
                 [["Copy", "Forward", "Reply", "Save", "Select", "Quote", "Remind", "Delete"]])
    for i, a in enumerate(actions):
        col, row = i % 4, i // 4
        cx = x + col * w / 4 + w / 8
        c.rect(cx - 7, y + 44 + row * 36, 14, 10, None, radius=2, outline=(170, 170, 176))
        c.text(cx - c.width(a, 11) / 2, y + 57 + row * 36, a, 11, (235, 235, 240), "chrome")


def r_mail_panes(rng, scale, fonts):
    """A desktop mail client in three panes: folders, the message list with the asker's mail selected among others,
    and the reading pane with From / To / Cc; the mail is signed with the asker's name."""
    k = content5(rng)
    dark = rng.random() < 0.25
    bg, side, fg, grey, sel = ((30, 31, 34), (24, 25, 27), (226, 226, 230), (140, 142, 150), (44, 70, 110)) if dark else \
        ((255, 255, 255), (240, 242, 245), (28, 30, 34), (112, 116, 124), (204, 226, 250))
    accent = (64, 140, 240) if dark else (0, 100, 200)
    c = Canvas(1280, 800, scale, bg, fonts)
    c.rect(0, 0, c.w, 46, side)
    tools = ui(rng, k, ["新邮件    回复    全部回复    转发    删除    归档"], ["New mail    Reply    Reply all    Forward    Delete    Archive"])
    c.text(220, 14, tools, 13, fg, "chrome")
    c.rect(0, 46, 200, c.h - 46, side)
    folders = ui(rng, k, [["收件箱", "已发送", "草稿", "已删除", "垃圾邮件", "设计需求"]],
                 [["Inbox", "Sent", "Drafts", "Deleted", "Junk", "Design requests"]])
    c.text(18, 62, "design@ferrowick.cn", 12, grey, "chrome")
    for i, f in enumerate(folders):
        c.text(30, 94 + i * 30, f, 13, fg, "chrome", bold=i == 0)
        if i in (0, 5):
            c.text_right(186, 94 + i * 30, str(rng.randrange(2, 40)), 12, accent, "chrome")
    lx, lw = 200, 360
    c.rect(lx + lw, 46, 1, c.h - 46, mix(bg, fg, 0.12))
    c.rect(lx, 46, 1, c.h - 46, mix(bg, fg, 0.12))
    d = k["decoys"]
    subj = ui(rng, k, ["设计需求：{d}", "【需求】{d}", "{d}"], ["Design request: {d}", "{d}", "Request - {d}"])
    subj = subj.format(d=k["deliverable"])
    others = pick(rng, k, [[("周报汇总", "本周各组进展见附件"), ("报销单已审批", "您提交的报销单已通过"),
                             ("下周展会的物流安排", "物料周三统一发货"), ("季度预算表", "请各部门周五前确认")]],
                  [[("Weekly roundup", "Highlights from each team"), ("Expense report approved", "Your claim was approved"),
                    ("Trade show logistics", "Crates ship on Wednesday"), ("Q1 budget sheet", "Please confirm by Friday")]])
    rows = [(who, s, p) for who, (s, p) in zip((d[1], d[3], d[4], d[0]), others)]
    rows.insert(rng.randrange(3), (k["asker"], subj, k["ask"]))
    y = 58
    for who, s, prev in rows:
        mine = who == k["asker"]
        if mine:
            c.rect(lx + 1, y - 6, lw - 1, 82, sel)
        c.text(lx + 16, y, who, 14, fg, "meta", bold=mine)
        c.text_right(lx + lw - 14, y + 2, when5(rng, k), 11, grey, "time")
        c.text(lx + 16, y + 22, fit(c, s, 13, lw - 32), 13, fg if mine else grey, "meta")
        c.text(lx + 16, y + 44, fit(c, prev, 12, lw - 32), 12, grey, "meta")
        y += 90
    x = lx + lw + 28
    w = c.w - x - 28
    c.text(x, 64, fit(c, subj, 19, w), 19, fg, "meta", bold=True)
    dot(c, x, 102, 40, rng, k["asker"])
    local = "".join(ch for ch in k["asker"].lower() if ch.isascii() and ch.isalpha()) or "u%d" % rng.randrange(100, 999)
    c.text(x + 52, 100, "%s <%s@ferrowick.cn>" % (k["asker"], local), 14, fg, "sender", bold=True)
    c.text_right(c.w - 28, 102, ui(rng, k, ["2025/12/15 周一 16:42"], ["Mon 12/15/2025 4:42 PM"]), 11, grey, "time")
    to_label, cc_label = (("To", "Cc") if k["ui_en"] else ("收件人", "抄送"))
    c.text(x + 52, 122, "%s:  %s" % (to_label, pick(rng, k, ["设计部", d[0]], ["Design Team", d[0]])), 12, grey, "meta")
    c.text(x + 52, 140, "%s:  %s; %s" % (cc_label, d[2], d[5]), 12, grey, "meta")
    c.rect(x, 170, w, 1, mix(bg, fg, 0.12))
    y = 190
    greet = pick(rng, k, ["{n}你好，", "设计部的同事好：", "Hi {n}，"], ["Hi {n},", "Hello Design,"]).format(n=d[0].split()[0])
    y = lines_at(c, x, y, greet, 14, fg, "body", w, 1.6) + 10
    y = lines_at(c, x, y, request_text2(rng, k, joined=rng.random() < 0.5), 14, fg, "body", w, 1.7) + 10
    y = lines_at(c, x, y, pick(rng, k, ["参考图见附件，有问题随时找我。", "谢谢！"], ["Refs attached.", "Thanks!"]), 14, fg, "body", w, 1.6) + 18
    c.text(x, y, k["asker"], 14, fg, "sender")
    c.text(x, y + 24, pick(rng, k, DEPTS5, EN_DEPTS5), 12, grey, "meta")
    c.rect(x, y + 70, 170, 48, mix(bg, fg, 0.06), radius=6, outline=mix(bg, fg, 0.15))
    c.text(x + 12, y + 86, pick(rng, k, ["参考图.zip  2.4 MB"], ["refs.zip  2.4 MB"]), 12, fg, "chrome")
    return c, k["truth"]


def r_feedback_pins(rng, scale, fonts):
    """A design-feedback page: the artwork with numbered pins, and beside it the comments, one per pin, with replies;
    reviewers remark on the artwork, the asker's comment asks for a new piece."""
    k = content5(rng)
    light = rng.random() < 0.7
    bg, pane, fg, grey = ((236, 237, 240), (255, 255, 255), (30, 32, 38), (118, 122, 132)) if light else \
        ((38, 39, 43), (28, 29, 32), (228, 228, 232), (140, 142, 150))
    pin = rng.choice([(236, 72, 90), (255, 140, 0), (90, 90, 240)])
    c = Canvas(1280, 780, scale, bg, fonts)
    c.rect(0, 0, c.w, 50, pane)
    proj = ui(rng, k, ["门店焕新 / 物料终稿 v%d", "冬季上新 / KV 第%d轮"], ["Store refresh / final artwork v%d", "Winter drop / KV round %d"])
    c.text(20, 15, proj % rng.randrange(2, 7), 15, fg, "chrome", bold=True)
    c.text_right(c.w - 20, 16, ui(rng, k, ["审阅模式   分享   批准"], ["Review mode   Share   Approve"]), 13, grey, "chrome")
    ax, ay, aw, ah = 40, 80, 760, 640
    c.rect(ax, ay, aw, ah, (250, 246, 238), radius=2)
    c.rect(ax + 40, ay + 40, aw - 80, 330, rng.choice(gen.AVATARS))
    c.rect(ax + 60, ay + 400, 420, 34, (60, 60, 60))
    c.rect(ax + 60, ay + 450, 300, 16, (150, 150, 150))
    c.rect(ax + 60, ay + 476, 340, 16, (150, 150, 150))
    c.rect(ax + aw - 220, ay + ah - 90, 160, 50, pin, radius=25)
    d = k["decoys"]
    remarks = pick(rng, k, [["标题字号再大一点", "这里的留白太多了", "价格用品牌红", "二维码挪到右下角"]],
                   [["Headline could be bigger", "Too much white space here", "Price in brand red", "Move the QR code bottom right"]])
    notes = [(d[0], remarks[0]), (d[1], remarks[1]), (k["asker"], request_text2(rng, k)), (d[2], remarks[2])]
    order = rng.sample(range(4), 4)
    notes = [notes[i] for i in order]
    spots = [(ax + 120, ay + 60), (ax + 420, ay + 410), (ax + 640, ay + 200), (ax + aw - 120, ay + ah - 160)]
    for i, (sx, sy) in enumerate(spots):
        c.circle(sx, sy, 28, pin)
        c.text(sx + 9, sy + 4, str(i + 1), 14, (255, 255, 255), "chrome", bold=True)
    sx = 830
    c.rect(sx, 50, c.w - sx, c.h - 50, pane)
    count = ui(rng, k, ["评论 (%d)", "批注 %d"], ["Comments (%d)", "%d comments"]) % (len(notes) + 1)
    c.text(sx + 20, 66, count, 15, fg, "chrome", bold=True)
    c.text_right(c.w - 20, 68, ui(rng, k, ["未解决"], ["Open"]), 12, grey, "chrome")
    y = 104
    for i, (who, text) in enumerate(notes):
        c.circle(sx + 18, y, 22, pin)
        c.text(sx + 25, y + 3, str(i + 1), 12, (255, 255, 255), "chrome", bold=True)
        c.text(sx + 50, y + 2, who, 13, fg, "sender", bold=True)
        c.text_right(c.w - 20, y + 3, when5(rng, k), 11, grey, "time")
        y = lines_at(c, sx + 50, y + 26, text, 13, fg, "body", c.w - sx - 80, 1.5) + 4
        if who == k["asker"] and rng.random() < 0.7:
            c.rect(sx + 50, y + 2, 2, 40, mix(pane, fg, 0.2))
            c.text(sx + 62, y + 4, d[3], 12, fg, "meta", bold=True)
            c.text(sx + 62, y + 24, pick(rng, k, ACKS5, EN_ACKS5), 12, fg, "meta")
            y += 48
        y += 14
        c.rect(sx + 20, y - 6, c.w - sx - 40, 1, mix(pane, fg, 0.1))
    c.rect(sx + 20, c.h - 60, c.w - sx - 40, 40, mix(pane, fg, 0.05), radius=6, outline=mix(pane, fg, 0.15))
    c.text(sx + 32, c.h - 50, ui(rng, k, ["点击画面添加评论…"], ["Click the artwork to comment…"]), 12, grey, "chrome")
    return c, k["truth"]


def r_todo_task(rng, scale, fonts):
    """A to-do app with a task open in its detail pane: steps ticked and unticked, the request in the notes,
    who created and who was assigned, and the activity under it."""
    k = content5(rng)
    _, th = gen.theme(rng)
    c = Canvas(1220, 800, scale, th["bg"], fonts)
    c.rect(0, 0, 230, c.h, th["side"])
    lists = ui(rng, k, [["我的一天", "重要", "计划内", "已分配给我", "设计需求", "杂项"]],
               [["My Day", "Important", "Planned", "Assigned to me", "Design requests", "Misc"]])
    for i, name in enumerate(lists):
        if i == 4:
            c.rect(8, 66 + i * 36, 214, 32, mix(th["side"], th["accent"], 0.3), radius=4)
        c.text(24, 72 + i * 36, name, 13, th["side_text"], "chrome", bold=i == 4)
    d = k["decoys"]
    lx = 250
    c.text(lx, 24, lists[4], 24, th["text"], "chrome", bold=True)
    titles = [k["deliverable"]] + [o for o, _ in rng.sample(EN_DELIVERABLES5 if k["english"] else DELIVERABLES5, 3)
                                   if o != k["deliverable"]][:2]
    for i, t in enumerate(titles):
        c.rect(lx, 80 + i * 54, 400, 46, mix(th["panel"], th["accent"], 0.12) if i == 0 else th["panel"], radius=4)
        c.draw.ellipse([c.px(lx + 14), c.px(93 + i * 54), c.px(lx + 32), c.px(111 + i * 54)], outline=th["grey"])
        c.text(lx + 44, 92 + i * 54, fit(c, t, 14, 340), 14, th["text"], "meta")
    px = 680
    c.rect(px, 0, c.w - px, c.h, th["panel"])
    c.rect(px, 0, 1, c.h, th["rule"])
    x, w = px + 24, c.w - px - 48
    c.text(x, 24, fit(c, k["deliverable"], 20, w), 20, th["text"], "meta", bold=True)
    steps = ui(rng, k, [["收集参考图", "出草稿", "内部评审", "交付源文件"]], [["Collect references", "First draft", "Review", "Hand over files"]])
    y = 66
    for i, s in enumerate(steps):
        done = i < rng.randrange(0, 3)
        c.rect(x, y + 2, 14, 14, th["accent"] if done else None, radius=7, outline=th["grey"])
        c.text(x + 24, y, s, 13, th["grey"] if done else th["text"], "meta")
        y += 28
    c.text(x + 24, y, ui(rng, k, ["+ 添加步骤"], ["+ Add step"]), 13, th["link"], "chrome")
    y += 40
    rows = [(ui(rng, k, ["分配给"], ["Assigned to"]), d[0]), (ui(rng, k, ["截止"], ["Due"]),
                                                              due5(k) or ui(rng, k, ["未设置"], ["None"]))]
    for label, val in rows:
        c.text(x, y, label, 12, th["grey"], "chrome")
        c.text(x + 100, y, val, 13, th["text"], "meta")
        y += 28
    y += 10
    c.rect(x, y, w, 1, th["rule"])
    c.text(x, y + 14, ui(rng, k, ["备注"], ["Notes"]), 12, th["grey"], "chrome")
    y = lines_at(c, x, y + 38, request_text2(rng, k, joined=False), 14, th["text"], "body", w, 1.6) + 14
    c.rect(x, y, w, 1, th["rule"])
    c.text(x, y + 14, ui(rng, k, ["动态"], ["Activity"]), 12, th["grey"], "chrome")
    y += 40
    acts = [ui(rng, k, ["{a} 创建了此任务 · 12月14日"], ["{a} created this task · Dec 14"]).format(a=k["asker"]),
            ui(rng, k, ["{a} 将任务分配给 {b}"], ["{a} assigned this to {b}"]).format(a=k["asker"], b=d[0]),
            ui(rng, k, ["{b} 完成了一个步骤"], ["{b} completed a step"]).format(b=d[0]),
            ui(rng, k, ["{c} 关注了此任务"], ["{c} followed this task"]).format(c=d[2])]
    for a in acts[:rng.randrange(2, 5)]:
        c.text(x, y, a, 12, th["grey"], "meta")
        y += 24
    c.text(x, c.h - 36, ui(rng, k, ["由 {a} 创建"], ["Created by {a}"]).format(a=k["asker"]), 11, th["grey"], "sender")
    return c, k["truth"]


def r_form_responses(rng, scale, fonts):
    """An online form's responses, one response open (respondent m of n): the asker's name is an answer, as are the
    request's parts; the form's owner and editors sit in the header."""
    k = content5(rng, no_size=0.15)
    accent = rng.choice([(103, 58, 183), (0, 137, 123), (26, 115, 232)])
    c = Canvas(1100, 860, scale, mix(accent, (255, 255, 255), 0.88), fonts)
    fg, grey = (32, 33, 36), (95, 99, 104)
    c.rect(0, 0, c.w, 64, (255, 255, 255))
    c.rect(20, 16, 28, 32, accent, radius=4)
    title = ui(rng, k, ["设计需求登记表", "物料设计申请"], ["Design request intake", "Creative request form"])
    c.text(62, 20, title, 17, fg, "chrome")
    d = k["decoys"]
    for i, who in enumerate(d[2:5]):
        dot(c, c.w - 300 + i * 34, 16, 30, rng, who)
    chip(c, c.w - 190, 17, ui(rng, k, ["发送"], ["Send"]), 13, (255, 255, 255), accent, "chrome")
    n = rng.randrange(20, 80)
    tabs = ui(rng, k, [["问题", "回复", "设置"]], [["Questions", "Responses", "Settings"]])
    for i, t in enumerate(tabs):
        tx = c.w / 2 - 130 + i * 110
        c.text(tx, 70, t + (" %d" % n if i == 1 else ""), 14, accent if i == 1 else grey, "chrome", bold=i == 1)
        if i == 1:
            c.rect(tx, 94, c.width(t, 14) + 26, 3, accent)
    c.rect(0, 97, c.w, 1, (218, 220, 224))
    x, w = 220, 660
    c.rect(x, 116, w, 112, (255, 255, 255), radius=8)
    c.rect(x, 116, w, 8, accent, radius=4)
    c.text(x + 24, 140, ui(rng, k, ["%d 份回复"], ["%d responses"]) % n, 20, fg, "chrome")
    views = ui(rng, k, ["摘要    问题    单个"], ["Summary    Question    Individual"])
    c.text(x + 24, 184, views, 13, grey, "chrome")
    c.text_right(x + w - 24, 184, "‹   %d / %d   ›" % (rng.randrange(1, n), n), 13, fg, "chrome")
    name_q = ui(rng, k, ["申请人姓名", "你的名字"], ["Your name", "Requester"])
    qs = [(name_q, k["asker"], "sender"),
          (ui(rng, k, ["所在部门"], ["Team"]), pick(rng, k, DEPTS5, EN_DEPTS5), "meta"),
          (ui(rng, k, ["需要设计什么？"], ["What do you need designed?"]), k["ask"], "body"),
          (ui(rng, k, ["尺寸"], ["Dimensions"]), k["size_text"], "body"),
          (ui(rng, k, ["希望什么时候交付？"], ["When do you need it?"]), due5(k), "body"),
          (ui(rng, k, ["对接人（选填）"], ["Point of contact (optional)"]), d[0], "meta")]
    y = 244
    for q, a, role in qs:
        lines = wrap(c, a, 14, w - 48) if a else []
        h = 84 + 22 * max(0, len(lines) - 1)
        c.rect(x, y, w, h, (255, 255, 255), radius=8)
        c.text(x + 24, y + 16, q, 14, fg, "chrome")
        if lines:
            lines_at(c, x + 24, y + 46, "\n".join(lines), 14, fg, role, w - 48, 1.55)
        else:
            c.text(x + 24, y + 46, ui(rng, k, ["未填写"], ["No answer"]), 13, grey, "chrome")
        c.rect(x + 24, y + h - 14, 200, 1, (218, 220, 224))
        y += h + 12
    c.text(x + 24, y + 6, ui(rng, k, ["提交时间：12月15日 10:%02d"], ["Submitted Dec 15, 10:%02d AM"]) % rng.randrange(60), 12,
           grey, "time")
    return c, k["truth"]


def r_space_chat(rng, scale, fonts):
    """A project space's chat tab: a pinned announcement by the space's owner over the messages, each message with its
    sender, the asker's request among chatter, a reply quoting it, and who has seen it."""
    k = content5(rng)
    _, th = gen.theme(rng)
    c = Canvas(1240, 800, scale, th["bg"], fonts)
    c.rect(0, 0, 64, c.h, th["side"])
    for i in range(5):
        c.rect(14, 20 + i * 52, 36, 36, rng.choice(gen.AVATARS), radius=8)
    c.rect(64, 0, 220, c.h, mix(th["side"], th["bg"], 0.85))
    spaces = ui(rng, k, [["春季陈列项目", "年会筹备", "官网改版", "门店拓展"]], [["Spring display", "Annual party", "Site revamp", "New stores"]])
    c.text(80, 24, ui(rng, k, ["项目空间"], ["Spaces"]), 14, th["text"], "chrome", bold=True)
    for i, s in enumerate(spaces):
        if i == 0:
            c.rect(70, 58 + i * 36, 208, 30, mix(th["bg"], th["accent"], 0.2), radius=4)
        c.text(84, 64 + i * 36, "# " + s, 13, th["text"], "chrome")
    x0 = 284
    c.rect(x0, 0, c.w - x0, 58, th["panel"])
    c.text(x0 + 20, 10, spaces[0], 16, th["text"], "chrome", bold=True)
    tabs = ui(rng, k, ["聊天    任务    文件    日程"], ["Chat    Tasks    Files    Calendar"])
    c.text(x0 + 20, 34, tabs, 12, th["grey"], "chrome")
    c.rect(x0 + 20, 52, 30, 3, th["accent"])
    d = k["decoys"]
    owner = d[0]
    py = 70
    c.rect(x0 + 16, py, c.w - x0 - 32, 54, mix(th["panel"], th["accent"], 0.12), radius=6)
    c.text(x0 + 30, py + 8, ui(rng, k, ["置顶公告 · {n}"], ["Pinned · {n}"]).format(n=owner), 11, th["grey"], "meta")
    note = pick(rng, k, ["设计相关的需求请在本空间提，写清楚用途、尺寸和时间，周一统一排期。", "本周五下午全员盘点进度，请提前更新任务状态。"],
                ["Please post design asks in this space with purpose, size and timing; we plan on Mondays.",
                 "Progress check-in Friday 3 PM: update your tasks beforehand."])
    c.text(x0 + 30, py + 28, fit(c, note, 13, c.w - x0 - 80), 13, th["text"], "meta")
    chatter = rng.sample(EN_CHATTER5 if k["english"] else CHATTER5, 3)
    msgs = [(d[4], chatter[0]), (d[5], chatter[1]), ("", ui(rng, k, ["今天"], ["Today"])), (d[1], chatter[2]),
            (k["asker"], request_text2(rng, k, joined=rng.random() < 0.7)), (d[2], None),
            (d[3], pick(rng, k, ["好的", "+1", "收到"], ["Nice", "+1", "Noted"]))]
    y = 146
    mw = c.w - x0 - 110
    today = False
    for who, text in msgs[rng.randrange(2):6 + (rng.random() < 0.5)]:
        if not who:  # the day's divider
            c.rect(x0 + 20, y + 8, c.w - x0 - 40, 1, th["rule"])
            c.rect((x0 + c.w) / 2 - 40, y - 2, 80, 20, th["bg"])
            c.text((x0 + c.w - c.width(text, 12)) / 2, y, text, 12, th["grey"], "time")
            y += 32
            today = True
            continue
        gen.avatar(c, x0 + 20, y, 36, rng, who)
        c.text(x0 + 68, y, who, 13, th["text"], "sender", bold=True)
        stamp = "%d:%02d" % (rng.randrange(9, 12), rng.randrange(60)) if today else ui(rng, k, ["昨天 17:%02d"], ["Yesterday"])
        c.text(x0 + 76 + c.width(who, 13, True), y + 1, stamp.replace("%02d", "%02d" % rng.randrange(60)), 11, th["grey"], "time")
        if text is None:  # a reply quoting the request
            quoted = "%s: %s" % (k["asker"], fit(c, k["ask"], 12, 360))
            c.rect(x0 + 68, y + 24, 3, 22, th["grey"])
            c.text(x0 + 78, y + 26, quoted, 12, th["grey"], "quote")
            y = lines_at(c, x0 + 68, y + 54, "@%s %s" % (k["asker"], pick(rng, k, ACKS5, EN_ACKS5)), 14, th["text"], "body", mw)
        else:
            y = lines_at(c, x0 + 68, y + 24, text, 14, th["text"], "body", mw, 1.55)
        if who == k["asker"]:
            seen = ui(rng, k, ["{a}、{b} 等 {n} 人已读"], ["Seen by {a}, {b} and {n} others"])
            c.text(x0 + 68, y + 2, seen.format(a=d[4], b=d[5], n=rng.randrange(2, 9)), 11, th["grey"], "meta")
            y += 20
        y += 22
    c.rect(x0 + 16, c.h - 64, c.w - x0 - 32, 46, th["panel"], radius=8, outline=th["rule"])
    c.text(x0 + 30, c.h - 50, ui(rng, k, ["发送到 # {s}"], ["Message # {s}"]).format(s=spaces[0]), 13, th["grey"], "chrome")
    return c, k["truth"]


def r_print_order(rng, scale, fonts):
    """A print shop's order entry screen: the customer's details (name, company, phone), the items with their spec,
    the design brief the customer gave at the counter, the clerk who took the order and the designer it went to."""
    k = content5(rng, no_size=0.1)
    c = Canvas(1160, 760, scale, (233, 236, 240), fonts)
    fg, grey, line, head = (33, 37, 41), (108, 117, 125), (206, 212, 218), rng.choice([(0, 86, 150), (150, 40, 40), (40, 110, 70)])
    c.rect(0, 0, c.w, 48, head)
    shop = ui(rng, k, ["墨栈图文快印 · 门店收银系统", "立印坊 · 订单管理"], ["Inkwell Print & Copy · POS", "PressPoint · Orders"])
    c.text(20, 14, shop, 15, (255, 255, 255), "chrome", bold=True)
    d = k["decoys"]
    clerk, designer = d[0], d[1]
    c.text_right(c.w - 20, 16, ui(rng, k, ["操作员：{n}   退出"], ["Signed in: {n}   Log out"]).format(n=clerk), 12, (230, 235, 240), "meta")
    x, w = 30, c.w - 60
    c.rect(x, 66, w, c.h - 90, (255, 255, 255), radius=4, outline=line)
    no = "%s%06d" % (rng.choice(["DY", "PO-", "A"]), rng.randrange(10 ** 6))
    c.text(x + 20, 82, ui(rng, k, ["新建订单  {no}"], ["New order  {no}"]).format(no=no), 18, fg, "chrome", bold=True)
    placed = ui(rng, k, ["下单：2025-12-15 11:%02d"], ["Placed 12/15/2025 11:%02d"]) % rng.randrange(60)
    c.text_right(x + w - 20, 86, placed, 12, grey, "time")
    c.text(x + 20, 124, ui(rng, k, ["客户信息"], ["Customer"]), 14, head, "chrome", bold=True)
    company = pick(rng, k, ["星澜文化传媒", "栖木餐饮管理", "和光健身"], ["Bramble & Co", "Northgate Dental", "Hollis Yoga"])
    phone = pick(rng, k, ["138 %04d %04d"], ["07700 %03d %03d"]) % (rng.randrange(1000), rng.randrange(1000))
    fields = [(ui(rng, k, ["客户姓名"], ["Name"]), k["asker"], "sender"), (ui(rng, k, ["单位"], ["Company"]), company, "meta"),
              (ui(rng, k, ["手机"], ["Phone"]), phone, "meta"),
              (ui(rng, k, ["取件方式"], ["Pickup"]), ui(rng, k, ["到店自取", "快递"], ["Collect in store", "Courier"]), "meta")]
    for i, (label, val, role) in enumerate(fields):
        fx, fy = x + 20 + (i % 2) * 540, 156 + (i // 2) * 50
        c.text(fx, fy + 8, label, 13, grey, "chrome")
        c.rect(fx + 90, fy, 380, 34, (255, 255, 255), radius=3, outline=line)
        c.text(fx + 100, fy + 8, val, 14, fg, role)
    y = 270
    c.text(x + 20, y, ui(rng, k, ["订单明细"], ["Items"]), 14, head, "chrome", bold=True)
    cols = ui(rng, k, [["品名", "规格", "材质", "数量", "工艺"]], [["Item", "Size", "Stock", "Qty", "Finish"]])
    xs = [x + 20, x + 330, x + 560, x + 760, x + 860]
    y += 30
    c.rect(x + 20, y, w - 40, 32, (241, 243, 245))
    for cx, col in zip(xs, cols):
        c.text(cx + 8, y + 8, col, 13, grey, "chrome", bold=True)
    stock = ui(rng, k, ["铜版纸 250g", "PVC", "KT板"], ["Silk 350gsm", "Vinyl", "Foam board"])
    items = [(k["deliverable"], k["size_text"] or "—", stock, str(rng.choice([1, 2, 50, 200, 500])),
              ui(rng, k, ["覆哑膜", "无"], ["Matt lam", "None"]))]
    if rng.random() < 0.5:
        items.append((ui(rng, k, ["设计费"], ["Design fee"]), "—", "—", "1", "—"))
    y += 32
    for item in items:
        for cx, val in zip(xs, item):
            c.text(cx + 8, y + 10, fit(c, val, 14, 220), 14, fg, "body" if val == k["size_text"] else "meta")
        y += 38
        c.rect(x + 20, y, w - 40, 1, line)
    y += 24
    c.text(x + 20, y, ui(rng, k, ["设计要求（客户口述）"], ["Design brief (from customer)"]), 14, head, "chrome", bold=True)
    y += 28
    brief = request_text2(rng, k, joined=rng.random() < 0.5)
    bh = 24 * len(wrap(c, brief, 14, w - 70)) + 24
    c.rect(x + 20, y, w - 40, bh, (252, 252, 250), radius=3, outline=line)
    lines_at(c, x + 34, y + 12, brief, 14, fg, "body", w - 70, 1.7)
    y += bh + 24
    rows = [(ui(rng, k, ["交货时间"], ["Due"]), due5(k) or ui(rng, k, ["待定"], ["TBC"])),
            (ui(rng, k, ["接单人"], ["Taken by"]), clerk), (ui(rng, k, ["指派设计师"], ["Designer"]), designer)]
    for i, (label, val) in enumerate(rows):
        c.text(x + 20 + i * 340, y, label, 13, grey, "chrome")
        c.text(x + 20 + i * 340 + c.width(label, 13) + 14, y, val, 14, fg, "meta")
    y += 50
    money = ui(rng, k, ["定金：¥%d.00    应收：¥%d.00"], ["Deposit: £%d.00    Total: £%d.00"])
    c.text(x + 20, y, money % (rng.randrange(50, 200), rng.randrange(200, 900)), 13, fg, "meta")
    c.rect(x + w - 260, y - 8, 110, 38, (255, 255, 255), radius=4, outline=line)
    c.text(x + w - 236, y + 2, ui(rng, k, ["暂存"], ["Save draft"]), 13, fg, "chrome")
    c.rect(x + w - 140, y - 8, 120, 38, head, radius=4)
    c.text(x + w - 116, y + 2, ui(rng, k, ["提交订单"], ["Submit"]), 13, (255, 255, 255), "chrome", bold=True)
    return c, k["truth"]


def r_notify_stack(rng, scale, fonts):
    """A desktop with a text editor open and a stack of notifications in the corner: a calendar reminder, mail, a
    group chat preview, and the asker's direct message shown in full."""
    k = content5(rng)
    dark = rng.random() < 0.5
    bg, fg, grey, card = ((30, 30, 30), (212, 212, 212), (120, 120, 120), (52, 52, 56)) if dark else \
        ((255, 255, 255), (40, 40, 40), (140, 140, 140), (242, 242, 244))
    c = Canvas(1280, 800, scale, bg, fonts)
    c.rect(0, 0, c.w, 30, mix(bg, fg, 0.08))
    c.text(14, 7, ui(rng, k, ["文件  编辑  选择  查看  转到  帮助"], ["File  Edit  Selection  View  Go  Help"]), 12, fg, "chrome")
    c.rect(0, 30, 52, c.h - 30, mix(bg, fg, 0.05))
    c.rect(52, 30, c.w - 52, 32, mix(bg, fg, 0.04))
    c.rect(52, 30, 150, 32, bg)
    c.text(68, 38, ui(rng, k, ["复盘.md", "notes.md"], ["review.md", "notes.md"]), 12, fg, "chrome")
    c.rect(0, c.h - 24, c.w, 24, mix(bg, (0, 90, 200), 0.6))
    c.text(14, c.h - 20, "Ln 12, Col 8    UTF-8    Markdown", 11, (255, 255, 255), "chrome")
    doc = pick(rng, k, [["# 年度复盘", "", "## 一、整体情况", "全年完成物料 312 项，其中线上 201 项。", "平均交付周期 3.4 天。", "",
                         "## 二、问题", "- 需求描述不清导致返工", "- 节前集中提单", "", "## 三、明年计划", "- 建立模板库"]],
               [["# Year in review", "", "## Overview", "312 pieces shipped, 201 of them digital.", "Average turnaround 3.4 days.", "",
                 "## What hurt", "- Vague briefs meant rework", "- Pre-holiday request spikes", "", "## Next year",
                 "- Build a template library"]])
    for i, text in enumerate(doc):
        c.text(60, 80 + i * 24, str(i + 1), 12, grey, "chrome")
        if text:
            c.text(100, 78 + i * 24, text, 14, fg, "meta", bold=text.startswith("#"))
    d = k["decoys"]
    chat = ui(rng, k, ["企信", "Teamline"], ["Teamline", "Chatter"])
    cards = [(ui(rng, k, ["日历"], ["Calendar"]), ui(rng, k, ["15 分钟后：周会"], ["Weekly sync in 15 min"]),
              ui(rng, k, ["与 {n} 等 6 人"], ["with {n} and 5 others"]).format(n=d[0])),
             (ui(rng, k, ["邮件"], ["Mail"]), d[1], pick(rng, k, ["季度预算请周五前确认"], ["Please confirm the budget by Friday"])),
             (chat, k["asker"], request_text2(rng, k)),
             (chat, ui(rng, k, ["品牌组 (12)"], ["Brand team (12)"]), "%s: %s" % (d[2], pick(rng, k, CHATTER5, EN_CHATTER5)))]
    mine = cards.pop(2)
    rng.shuffle(cards)
    cards.insert(rng.randrange(2), mine)
    x, w = c.w - 400, 380
    y = 44
    for app, title, body in cards[:3 + (rng.random() < 0.6)]:
        full = title == k["asker"]
        lines = wrap(c, body, 13, w - 84) if full else [fit(c, body, 13, w - 84)]
        h = 62 + 20 * len(lines) + (40 if full else 0)
        c.rect(x + 3, y + 3, w, h, mix(bg, (0, 0, 0), 0.25), radius=12)
        c.rect(x, y, w, h, card, radius=12, outline=mix(card, fg, 0.15))
        c.rect(x + 14, y + 14, 18, 18, rng.choice(gen.AVATARS), radius=4)
        c.text(x + 40, y + 15, app, 11, grey, "chrome")
        c.text_right(x + w - 16, y + 15, when5(rng, k), 11, grey, "time")
        c.text(x + 40, y + 36, title, 13, fg, "sender" if full else "meta", bold=True)
        lines_at(c, x + 40, y + 58, "\n".join(lines), 13, fg, "body" if full else "meta", w - 70, 1.55)
        if full:
            c.rect(x + 40, y + h - 38, 80, 26, mix(card, fg, 0.1), radius=6)
            c.text(x + 60, y + h - 33, ui(rng, k, ["回复"], ["Reply"]), 12, fg, "chrome")
        y += h + 10
    return c, k["truth"]


LOOKS5 = {name[2:]: f for name, f in globals().items() if name.startswith("r_")}


if __name__ == "__main__":
    novel.main_of(LOOKS5, "novel5.")
