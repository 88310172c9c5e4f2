#!/usr/bin/python3 -B
"""A hundred-and-ninety-seventh group of screens, all from lacemakers and bobbin-lace guilds (a
lace guild's Tuesday circle in a group chat on a phone with a pattern card
from a pattern library and a photo of a pillow with its bobbins in it, the
events secretary's mail in a browser's webmail forwarding a museum curator's
mail under her own note, the guild's pattern collection draft in an online
document with its comment column, the guild website's members' forum on a
topic page with its byline and a photo of a finished edging, the lace day's
planning board with one card opened over the dimmed board, a lace pillow
photographed on the workroom table with the workshop's sign-up sheet and a
handwritten card beside it, a committee meeting's recording on a tablet with
its transcript by speaker, a pricking drafting program with a "shared with
you" pop-up over its corner), with names, deliverables, asks, sizes,
deadlines, labels and chatter of their own.

For evaluation only: these looks and this vocabulary are never trained or
tuned on, so the score on them is a check of how far the engine reads screens
it was not fitted to. Keep this file out of every training command; score
the set once.

  /usr/bin/python3 -B novel197.py --out DIR [--seed novel197] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel197.<look>", held out), so score.py reads the set
unchanged.
"""

from PIL import Image, ImageDraw

import gen
import novel
from draw import Canvas
from novel import asked, capital, chip, dash, due, face, lines_at, mix, pick, wrap
from novel5 import comment_cards, fit, ui
from novel16 import chat_end, chat_feed, face_rows, in_pen, named, pen_text, photographed
from novel118 import spoken
from novel130 import hide_under
from novel148 import doc_page
from novel160 import line
from novel182 import spool
from novel191 import votes

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

COMMON197 = "裴俞关华盛柏简阮"
RARE197 = "苌扈"
GIVEN197 = ["缀月", "纱宁", "绦云", "缨舒", "珞言", "织晴", "缀青", "纱岚", "绦安", "缨川", "珞禾", "织远", "钿宁"]
EN_FIRST197 = ["Xiana", "Sabela", "Tareixa", "Maruxa", "Ledicia", "Mojca", "Metka", "Marjeta", "Brais", "Xacobe"]
EN_LAST197 = ["Bazeley", "Goodship", "Chibnall", "Odell", "Pettit", "Sharman", "Abbiss", "Gotch", "Fensome", "Clayson"]
PINYIN197 = ["Pei Zhuiyue", "Yu Shaning", "Guan Taoyun", "Hua Yingshu", "Sheng Luoyan", "Ruan Dianning"]

ASKS197 = ["想请设计帮我们画个{d}", "{d}能否请设计部出一稿", "花边会想要一个{d}，劳您费心", "拜托设计的老师做个{d}"]
EN_ASKS197 = ["Could design draw up a {d} for the guild?", "Would design have a moment for a {d}?", "The circle would treasure a {d}",
              "We're hoping design can fashion us a {d}"]
# hall banners and boards are measured large, tags and cards small, pattern books as pages, posts in pixels
LARGE197 = ([("宽2.55米 高0.78米", "2.55m×0.78m"), ("265×72厘米", "265cm×72cm"), ("1750×820mm", "1750mm×820mm"), ("A1 横向悬挂", "A1")],
            [("2.55 m wide, 0.78 m high", "2.55m×0.78m"), ("265 x 72 cm", "265cm×72cm"), ("1750 x 820 mm", "1750mm×820mm"),
             ("A1, hanging sideways", "A1")])
SMALL197 = ([("61×94毫米", "61mm×94mm"), ("A7 厚卡纸一张", "A7"), ("6.4×9.2cm", "6.4cm×9.2cm"), ("38×72毫米", "38mm×72mm")],
            [("61 x 94 mm", "61mm×94mm"), ("A7, one stiff card each", "A7"), ("6.4 by 9.2 cm", "6.4cm×9.2cm")])
PAGE197 = ([("A5 对折装订", "A5"), ("156×156毫米 方册子", "156mm×156mm"), ("B5 骑缝订 20面", "B5")],
           [("A5, folded and stitched", "A5"), ("156 x 156 mm, square", "156mm×156mm"), ("B5, stapled on the fold, 20 sides", "B5")])
SCREEN197 = ([("1080*1350 竖屏版", "1080×1350"), ("1250*1560", "1250×1560"), ("1660*930 横屏版", "1660×930")],
             [("1080 x 1350, tall", "1080×1350"), ("1250 by 1560", "1250×1560"), ("1660 by 930, wide", "1660×930")])
# what each look's asker is most likely to want, each with the sizes it is measured in
CHAT197 = [(("花边日海报", "花边日海报"), ("lace day poster", "lace day poster"), [LARGE197, SCREEN197]),
           (("初学班招生图", "初学班"), ("beginners' class graphic", "beginners' class"), [SCREEN197]),
           (("线轴挂牌", "线轴挂牌"), ("set of bobbin tags", "bobbin tags"), [SMALL197])]
MAIL197 = [(("花边展展板", "花边展展板"), ("lace exhibition panel", "exhibition panel"), [LARGE197]),
           (("示范日导览单页", "导览单页"), ("demonstration day handout", "demonstration day handout"), [PAGE197]),
           (("展柜花边说明卡", "展柜花边说明卡"), ("set of showcase caption cards", "caption cards"), [SMALL197])]
DOC197 = [(("图样集封面", "图样集封面"), ("pattern collection cover", "pattern collection cover"), [PAGE197]),
          (("针法图解插页", "针法图解"), ("stitch diagrams insert", "stitch diagrams"), [PAGE197, SMALL197]),
          (("年度回顾长图", "年度回顾"), ("guild year in review graphic", "year in review"), [SCREEN197])]
FORUM197 = [(("花边交流会横幅", "交流会横幅"), ("lace fair stall banner", "stall banner"), [LARGE197]),
            (("免费图样页头图", "图样页头图"), ("free patterns page header", "patterns page header"), [SCREEN197]),
            (("图样袋贴纸", "图样袋贴纸"), ("pattern packet label", "packet label"), [SMALL197])]
BOARD197 = [(("花边日指示牌", "花边日指示牌"), ("set of lace day signs", "lace day signs"), [LARGE197]),
            (("义卖品标价卡", "义卖品标价卡"), ("set of sales table price tickets", "price tickets"), [SMALL197]),
            (("示范桌名卡", "示范桌名卡"), ("set of demonstrators' table cards", "table cards"), [SMALL197, PAGE197])]
TABLE197 = [(("周末工作坊告示", "工作坊告示"), ("weekend workshop notice", "workshop notice"), [LARGE197, PAGE197]),
            (("线轴盒标签", "线轴盒标签"), ("bobbin box label", "bobbin box label"), [SMALL197]),
            (("暑期班课表海报", "暑期班课表"), ("summer school timetable poster", "summer school timetable"), [LARGE197])]
MEMO197 = [(("花边会会员卡", "会员卡"), ("guild member's card", "guild member's card"), [SMALL197]),
           (("五十周年纪念册", "纪念册"), ("fiftieth anniversary booklet", "anniversary booklet"), [PAGE197]),
           (("新会员欢迎页", "欢迎页"), ("new members' welcome sheet", "welcome sheet"), [PAGE197, SCREEN197])]
DRAFT197 = [(("图样封套", "图样封套"), ("pattern envelope", "pattern envelope"), [SMALL197, PAGE197]),
            (("网店图样主图", "网店主图"), ("web shop listing image", "listing image"), [SCREEN197]),
            (("图样说明页版式", "说明页版式"), ("pattern instructions layout", "instructions layout"), [PAGE197])]

SIZE_FORMS197 = ["尺寸打到{s}", "成品落在{s}", "幅面就照{s}"]
EN_SIZE_FORMS197 = ["pricked out at {s}", "drafted to {s}", "set to {s}"]
DEADLINES197 = [("花边日开门前", "花边日开门"), ("6月17日上午十点半前", "6月17日上午十点半"), ("博物馆示范日前", "博物馆示范日"),
                ("年会报名截止前", "年会报名截止"), ("暑期班开课前", "暑期班开课"), ("下周四例会前", "下周四例会")]
EN_DEADLINES197 = [("before the doors open on lace day", "doors open on lace day"), ("by 10:30am on the 17th", "10:30am on the 17th"),
                   ("ahead of the museum demonstration day", "museum demonstration day"),
                   ("before summer school starts", "summer school starts"), ("by Thursday's guild meeting", "Thursday's guild meeting")]
DEADLINE_FORMS197 = ["{t}得备好", "{t}请送到会里", "{t}能定稿就太好了"]
EN_DEADLINE_FORMS197 = ["in the guild's hands {t}", "{t}, pins permitting", "{t}, bobbins crossed"]
CHATTER197 = ["谁借走了我的绕线器", "大头针又不够用了", "订的亚麻线到了", "枕头罩该洗了", "复印机又把图样卡纸了"]
EN_CHATTER197 = ["Who borrowed my bobbin winder?", "We're short of pins again", "The linen thread order has come",
                 "The photocopier chewed up the prickings"]
ACKS197 = ["好，先把图样拍给我", "收到，周末前出个草样", "行，我照去年花边日的配色来", "没问题，卡上的字谁来定？"]
EN_ACKS197 = ["Happy to, send me a photo of the pricking", "I'll have a sketch to you by Saturday evening",
              "I'll work from last year's lace day colours", "Of course, who's deciding the wording?"]


person197 = novel.person_of(EN_FIRST197, EN_LAST197, PINYIN197, ["Pei", "Guan", "Ruan"], RARE197, COMMON197, GIVEN197,
                            rare_share=0.02)


WORDS197 = dict(person=person197, asks=(ASKS197, EN_ASKS197), deadlines=(DEADLINES197, EN_DEADLINES197),
                size_forms=(SIZE_FORMS197, EN_SIZE_FORMS197), deadline_forms=(DEADLINE_FORMS197, EN_DEADLINE_FORMS197),
                mend=novel.as_written)


content197 = novel.content_of(WORDS197, EN_FIRST197, EN_LAST197)


def when197(rng, k):
    return ui(rng, k, ["刚刚", "12分钟前", "20:14", "昨天 21:37"], ["just now", "12 min ago", "8:14 PM", "Yesterday 9:37 PM"])


def others197(rng, k, n):
    """n more people of the screen (members, tutors, visitors) who are neither the asker nor a decoy."""
    return novel.others(rng, k, n, person197)


HAND197 = ("/usr/share/fonts/opentype/noto/NotoSerifCJK-Medium.ttc", 2, "/usr/share/fonts/opentype/noto/NotoSerifCJK-Medium.ttc", 2)
GUILD197 = (["青溪花边会", "梭石花边研习社", "南岸梭结花边协会"], ["Pinhurst Lace Guild", "Orrisdale Bobbin Lace Circle", "Wendling Lacemakers"])
GUILD_MAIL197 = {"青溪花边会": "qingxi-huabian.cn", "梭石花边研习社": "suoshi-lace.cn", "南岸梭结花边协会": "nanan-suojie.cn",
                 "Pinhurst Lace Guild": "pinhurstlace.org.uk", "Orrisdale Bobbin Lace Circle": "orrisdalelace.org.uk",
                 "Wendling Lacemakers": "wendlinglacemakers.co.uk"}
MUSEUM197 = (["青溪民俗博物馆", "南岸纺织博物馆"], ["Pinhurst Town Museum", "Orrisdale Textile Museum"])
MUSEUM_MAIL197 = {"青溪民俗博物馆": "qxmsbwg.cn", "南岸纺织博物馆": "nanan-textile.cn", "Pinhurst Town Museum": "pinhurstmuseum.org.uk",
                  "Orrisdale Textile Museum": "orrisdaletextiles.org.uk"}
PATTERNS197 = (["扇形边", "蜘蛛花角", "玫瑰底饰带", "六角星书签", "铃兰花边"],
               ["Fan edging", "Spider corner", "Rose ground insertion", "Six-point star bookmark", "Lily of the valley edging"])
GROUNDS197 = (["托雄底", "玫瑰底", "半针底", "全针底"], ["Torchon ground", "rose ground", "half stitch ground", "whole stitch ground"])
CARD197, LINEN197, PIN197 = (220, 192, 138), (248, 244, 232), (214, 60, 70)
BEADS197 = [(180, 40, 60), (50, 90, 170), (230, 190, 60), (60, 140, 90)]


# ---------------------------------------------------------------- what the trade's pictures are drawn with

def pricking(c, x, y, w, h, card, ink, step=12, worked=0.0, thread=LINEN197):
    """A pricking: the buff card with its pinholes on a diagonal grid, and the ground worked over the top share
    (worked) of it, the threads running corner to corner between the holes."""
    c.rect(x, y, w, h, card, radius=2)
    cols, rows = int(w // step), int(h // step)
    ox, oy = x + (w - (cols - 1) * step) / 2, y + (h - (rows - 1) * step) / 2
    done = oy + worked * (rows - 1) * step
    for i in range(cols):
        for j in range(rows):
            if (i + j) % 2 == 0:
                c.circle(ox + i * step - 1.5, oy + j * step - 1.5, 3, ink)
    if worked <= 0:
        return
    span = done - oy
    width = (cols - 1) * step
    for m in range(-(rows // 2) * 2, cols + rows, 2):  # the diagonals through the holes, cut at the edges and the worked line
        a0, a1 = max(0, -m * step), min(span, width - m * step)
        if a1 > a0:
            line(c, [(ox + m * step + a0, oy + a0), (ox + m * step + a1, oy + a1)], thread, 1.2)
        a0, a1 = max(0, m * step - width), min(span, m * step)
        if a1 > a0:
            line(c, [(ox + m * step - a0, oy + a0), (ox + m * step - a1, oy + a1)], thread, 1.2)


def pillow(c, x, y, d, cloth, beads, wood=(176, 120, 64)):
    """A cookie pillow from above: the cloth, the pricking pinned on it with its pins along the working edge, and the
    bobbins hanging from there in a fan, one for each of beads, the colour of its ring."""
    pairs = len(beads)
    c.circle(x, y, d, mix(cloth, (0, 0, 0), 0.3))
    c.circle(x + d * 0.02, y + d * 0.02, d * 0.96, cloth)
    pw, ph = d * 0.4, d * 0.52
    px, py = x + (d - pw) / 2, y + d * 0.1
    pricking(c, px, py, pw, ph, CARD197, (96, 72, 48), step=max(5, d / 34), worked=0.55)
    edge = py + ph * 0.55
    for i in range(7):
        c.circle(px + pw * (0.08 + i * 0.14) - 2, edge - 2, 5, PIN197 if i % 2 else (240, 200, 60))
    for i in range(pairs):
        t = i / (pairs - 1)
        bx = x + d * (0.18 + 0.64 * t)
        by = y + d * (0.7 + 0.06 * (1 - abs(t - 0.5) * 2))
        line(c, [(px + pw * (0.15 + 0.7 * t), edge), (bx + 2, by)], LINEN197, 1)
        c.rect(bx, by, 5, d * 0.15, wood, radius=2)
        c.rect(bx - 0.5, by + d * 0.03, 6, 2, mix(wood, (0, 0, 0), 0.4))
        c.circle(bx - 4, by + d * 0.15 - 2, 12, beads[i])


def edging(c, x, y, w, h, thread, behind, hole=8):
    """A length of finished edging laid flat: the straight footside, the ground's holes and the scallops on the
    headside, with a hole in each."""
    sw = h * 0.42
    n = max(2, int(w // sw))
    sw = w / n
    band = h - sw / 2
    c.rect(x, y, w, band, thread)
    c.rect(x, y + 4, w, 2, mix(thread, (0, 0, 0), 0.25))
    for i in range(n):
        c.circle(x + i * sw, y + band - sw / 2, sw, thread)
        c.circle(x + i * sw + sw * 0.32, y + band - sw * 0.18, sw * 0.36, behind)
    for i in range(int(w // hole)):
        for j in range(int((band - sw / 2 - 12) // hole)):
            if (i + j) % 2 == 0:
                c.circle(x + 3 + i * hole, y + 12 + j * hole, hole * 0.45, behind)


# ---------------------------------------------------------------- looks

def cx_circle_chat(rng, scale, fonts):
    """The lace guild's Tuesday circle in a group chat on a phone: the organiser @-mentioning a member, a pattern card
    another shares in from a pattern library, chatter, then the asker (her name over her bubbles), a photo of her
    pillow with the bobbins on it now and then, and the request; a member answers quoting her; the phone's owner
    writes on the right, unnamed. The oldest messages scroll away when the request would not fit."""
    k = content197(rng, *novel.item(rng, CHAT197))
    _, th = gen.theme(rng)
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey = th["text"], th["grey"]
    d = k["decoys"]
    guild = pick(rng, k, *GUILD197)
    gen.status_bar(c, th, rng)
    title = pick(rng, k, ["{g}·周二花边会(%d)"], ["{g} Tuesdays (%d)"]).format(g=guild) % rng.randrange(12, 48)
    gen.title_bar(c, th, rng, 28, fit(c, title, 18, 270), "chrome")
    pieces = asked(rng, k, joined=rng.random() < 0.5).split("\n")
    pattern = (pick(rng, k, *PATTERNS197), rng.choice([12, 16, 20, 24]), pick(rng, k, *GROUNDS197),
               ui(rng, k, ["花边图样库"], ["Lace pattern library"]))
    cloth = rng.choice([(46, 84, 120), (70, 110, 80), (120, 60, 70)])
    beads = [rng.choice(BEADS197) for _ in range(10)]
    pairs = pick(rng, k, ["{n} 对线轴"], ["{n} pairs"]).format(n=pattern[1])
    items = [("time", ui(rng, k, ["周二 19:40"], ["Tue 7:40 PM"]), "time"),
             (d[1], "@%s %s" % (d[2], pick(rng, k, ["下周你带一下备用的大头针和针插", "周二你早点来开门，钥匙在我这"],
                                            ["could you bring the spare pins next week?", "can you open up early on Tuesday?"])), "meta"),
             (d[4], "pattern", "meta"),
             (d[2], pick(rng, k, CHATTER197, EN_CHATTER197), "meta"),
             ("time", when197(rng, k), "time")]
    if rng.random() < 0.6:
        items.append((k["asker"], "pillow", "meta"))
    items.append((k["asker"], pick(rng, k, ["去年用的是手写的，来的人都说看不清", "别的花边会都做得很精致，我们也该像样点"],
                                   ["Last year's was handwritten and people couldn't read it", "The other guilds' look so smart now"]),
                  "meta"))
    items += [(k["asker"], p, "body") for p in pieces]
    items.append((d[3], ui(rng, k, ["「{n}：{q}」\n"], ["\"{n}: {q}\"\n"]).format(n=k["asker"], q=fit(c, pieces[0], 11, 150))
                  + pick(rng, k, ACKS197, EN_ACKS197), "quote"))
    items.append(("me", pick(rng, k, ["我来弄，周末给大家看", "好，今晚先起个稿"], ["I'll take it, you'll see it at the weekend",
                                                                      "Leave it with me tonight"]), "meta"))

    def photo(c, name, text, role, y):
        table = (200, 176, 140)
        c.rect(56, y, 200, 150, table, radius=6)
        pillow(c, 82, y + 6, 138, cloth, beads)
        return y + 162

    def pattern_card(c, name, text, role, y):
        w, h = 262, 126
        c.rect(56, y, w, h, th["other"], radius=8)
        pricking(c, 66, y + 10, 76, 76, CARD197, (110, 80, 50), step=8, worked=0.45)
        c.text(152, y + 12, fit(c, pattern[0], 13, w - 108), 13, fg, "meta", bold=True)
        c.text(152, y + 34, fit(c, capital(pattern[2]), 12, w - 108), 12, fg, "meta")
        c.text(152, y + 54, pairs, 12, grey, "meta")
        c.rect(56, y + h - 30, w, 1, mix(th["other"], fg, 0.1))
        c.text(68, y + h - 22, fit(c, pattern[3], 11, w - 24), 11, grey, "chrome")
        return y + h + 12

    def feed(c, items, y):
        return chat_feed(c, items, y, th, d[0], k["asker"], special={"pillow": photo, "pattern": pattern_card})

    chat_end(c, rng, k, th, feed, items)
    return c, k["truth"]


def cx_museum_forward(rng, scale, fonts):
    """The events secretary's mail open in a browser's webmail: the browser's tab and address bar, the folders, then
    the message: From (the asker) with her address and "to" the designer, "cc" a committee member; her note with the
    request and her signature, and under it the museum curator's forwarded mail with its own From, Date, Subject and
    To lines; the attachment that came with it."""
    k = content197(rng, *novel.item(rng, MAIL197), no_size=0.1)
    c = Canvas(1280, 800, scale, (255, 255, 255), fonts)
    fg, grey, rule = (32, 33, 36), (95, 99, 104), (228, 230, 234)
    accent = rng.choice([(26, 115, 232), (170, 50, 70), (20, 120, 100)])
    d = k["decoys"]
    me, curator = d[0], d[3]
    guild = pick(rng, k, *GUILD197)
    museum = pick(rng, k, *MUSEUM197)
    subject = capital(pick(rng, k, ["{m}花边展：{d}", "关于{d}"], ["{m} lace exhibition: the {d}", "About the {d}"])
                      .format(m=museum, d=k["deliverable"]))
    fwd = ui(rng, k, ["转发：{s}"], ["Fwd: {s}"]).format(s=subject)
    # the browser
    c.rect(0, 0, c.w, 42, (222, 225, 230))
    for i, col in enumerate([(240, 96, 90), (245, 190, 60), (90, 200, 90)]):
        c.circle(16 + i * 20, 15, 12, col)
    c.rect(84, 7, 300, 35, (255, 255, 255), radius=8)
    c.rect(98, 17, 14, 14, accent, radius=3)
    c.text(120, 16, fit(c, fwd, 12, 228), 12, fg, "chrome")
    c.text(360, 14, "×", 14, grey, "chrome")
    c.text(400, 14, "+", 16, grey, "chrome")
    c.rect(0, 42, c.w, 44, (255, 255, 255))
    for i, flip in enumerate((1, -1)):  # back and forward
        line(c, [(28 + i * 28 + 5 * flip, 57), (28 + i * 28, 64), (28 + i * 28 + 5 * flip, 71)], grey, 2)
    c.draw.arc([c.px(78), c.px(56), c.px(94), c.px(72)], 40, 330, fill=grey, width=max(1, c.px(2)))
    c.rect(110, 49, 700, 30, (241, 243, 244), radius=15)
    host = ui(rng, k, ["mail.huabianyou.cn/#inbox"], ["mail.letterbox.net/#inbox"])
    c.text(130, 55, "%s/%d" % (host, rng.randrange(100000, 999999)), 13, grey, "chrome")
    c.rect(0, 86, c.w, 1, rule)
    # the webmail's own bar and folders
    c.rect(0, 87, c.w, 56, (246, 248, 252))
    c.text(24, 103, ui(rng, k, ["邮箱"], ["Letterbox"]), 19, accent, "chrome", bold=True)
    c.rect(240, 96, 620, 38, (232, 236, 242), radius=19)
    c.text(266, 106, ui(rng, k, ["搜索邮件"], ["Search mail"]), 14, grey, "chrome")
    face(c, c.w - 50, 99, 32, me)
    c.text_right(c.w - 60, 106, me, 13, fg, "meta")
    c.rect(0, 143, 220, c.h - 143, (246, 248, 252))
    c.rect(16, 158, 130, 46, (255, 255, 255), radius=14, outline=rule)
    c.text(40, 170, ui(rng, k, ["写信"], ["Compose"]), 14, fg, "chrome")
    for i, f in enumerate(ui(rng, k, [["收件箱  %d", "已加星标", "已发送", "草稿", "花边会", "博物馆"]],
                             [["Inbox  %d", "Starred", "Sent", "Drafts", "Guild", "Museum"]])):
        if i == 0:
            c.rect(8, 220, 204, 32, mix((255, 255, 255), accent, 0.18), radius=16)
        c.text(32, 226 + i * 38, f.replace("%d", str(rng.randrange(4, 40))), 14, fg, "chrome", bold=i == 0)
    # the message
    x = 256
    w = c.w - x - 40
    c.text(x, 162, fit(c, fwd, 20, w - 120), 20, fg, "meta", bold=True)
    chip(c, x + min(c.width(fwd, 20, True), w - 120) + 14, 166, ui(rng, k, ["收件箱"], ["Inbox"]), 11, grey, (234, 236, 240), "chrome")
    y = 210
    face(c, x, y, 40, k["asker"])
    local = "".join(ch for ch in k["asker"].lower() if ch.isascii() and ch.isalpha()) or "events"
    address = "%s@%s" % (local, GUILD_MAIL197[guild])
    c.text(x + 52, y, k["asker"], 14, fg, "sender", bold=True)
    c.text(x + 58 + c.width(k["asker"], 14, True), y + 1, "<%s>" % address, 12, grey, "meta")
    to = ui(rng, k, ["发给 {a}，抄送 {b}"], ["to {a}, cc {b}"]).format(a=me, b=d[1])
    c.text(x + 52, y + 22, fit(c, to, 12, w - 300), 12, grey, "meta")
    c.text_right(x + w, y + 1, ui(rng, k, ["6月3日 周二 21:06"], ["Tue 3 Jun, 21:06"]), 12, grey, "time")
    y += 64
    bx, bw = x + 52, w - 52
    y = lines_at(c, bx, y, pick(rng, k, ["{n}，你好：", "{n}："], ["Hi {n},", "Dear {n},"]).format(n=me), 14, fg, "meta", bw) + 4
    context = pick(rng, k, ["{m}那边来信了（见下面转发的邮件），今年的花边展请我们去做示范，展位就在入口。",
                            "转一封{m}的邮件给你，他们秋天办花边展，想请会里借几件老花边、再派人现场示范。"],
                   ["{m} have written (their mail is forwarded below): they want us demonstrating at this year's lace "
                    "exhibition, right by the entrance.", "Forwarding {m}'s mail: their lace exhibition opens in the "
                    "autumn and they'd like some of the guild's old pieces on loan and members working at pillows."]) \
        .format(m=museum)
    y = lines_at(c, bx, y, context, 14, fg, "meta", bw, 1.6) + 2
    y = lines_at(c, bx, y, asked(rng, k, joined=rng.random() < 0.6), 14, fg, "body", bw, 1.6) + 10
    y = lines_at(c, bx, y, pick(rng, k, ["谢谢！"], ["With thanks,"]), 14, fg, "meta", bw) + 2
    c.text(bx, y, k["asker"], 14, fg, "sender", bold=True)
    c.text(bx, y + 22, ui(rng, k, ["{g} · 活动干事"], ["Events secretary · {g}"]).format(g=guild), 12, grey, "meta")
    y += 60
    c.text(bx, y, ui(rng, k, ["---------- 转发的邮件 ----------"], ["---------- Forwarded message ---------"]), 12, grey, "meta")
    y += 24
    theirs = pick(rng, k, ["花边展合作事宜", "秋季花边展：示范与借展"], ["Our lace exhibition", "Autumn lace exhibition: loans and demonstrating"])
    clocal = "".join(ch for ch in curator.lower() if ch.isascii() and ch.isalpha()) or "curator"
    head = ui(rng, k, [["发件人：{b} <{m}>", "日期：2025年6月2日 周一 16:48", "主题：{s}", "收件人：{n} <{a}>"]],
              [["From: {b} <{m}>", "Date: Mon, 2 Jun 2025 at 16:48", "Subject: {s}", "To: {n} <{a}>"]])
    for h in head:
        h = h.format(b=curator, m="%s@%s" % (clocal, MUSEUM_MAIL197[museum]), s=theirs, n=k["asker"], a=address)
        y = lines_at(c, bx, y, h, 12, grey, "quote", bw) - 2
    y += 10
    quoted = pick(rng, k, ["您好！本馆秋季将举办“指尖上的花边”专题展，展期两个月。想请贵会在开幕周末做两天现场示范，并借展十件左右的老花边，"
                           "展柜和说明由我们来做。场地图和借展协议附后。"],
                  ["Hello! This autumn we're opening a two-month exhibition of hand-made lace. Could the guild demonstrate "
                   "on the opening weekend and lend us ten or so older pieces? We'll look after the cases and the "
                   "insurance. The floor plan and the loan form are attached."])
    top = y
    bottom = c.h - 90
    for ln in wrap(c, quoted, 13, bw - 20):
        if y + 20 > bottom:
            break
        c.text(bx + 14, y, ln, 13, grey, "quote")
        y += 21
    if y + 24 < bottom:
        c.text(bx + 14, y + 4, fit(c, "%s · %s" % (curator, museum), 13, bw - 20), 13, grey, "quote")
        y += 28
    c.rect(bx, top - 2, 3, y - top, mix((255, 255, 255), accent, 0.4))
    ay = min(y + 16, c.h - 66)
    for i, (name, size) in enumerate(ui(rng, k, [[("展厅平面图.pdf", "1.8 MB"), ("借展协议.docx", "46 KB")]],
                                         [[("gallery-plan.pdf", "1.8 MB"), ("loan-form.docx", "46 KB")]])):
        ax = bx + i * 240
        c.rect(ax, ay, 224, 48, (248, 249, 251), radius=6, outline=rule)
        c.rect(ax + 12, ay + 12, 18, 24, (219, 68, 55) if i == 0 else (40, 100, 200), radius=3)
        c.text(ax + 40, ay + 6, name, 12, fg, "meta")
        c.text(ax + 40, ay + 25, size, 11, grey, "meta")
    if ay + 124 < c.h:
        xx = bx
        for b in ui(rng, k, [["回复", "全部回复", "转发"]], [["Reply", "Reply all", "Forward"]]):
            bw = c.width(b, 13) + 44
            c.rect(xx, ay + 70, bw, 34, (255, 255, 255), radius=17, outline=(200, 204, 210))
            c.text(xx + 22, ay + 78, b, 13, fg, "chrome")
            xx += bw + 12
    return c, k["truth"]


def cx_pattern_doc(rng, scale, fonts):
    """The guild's pattern collection draft in an online document, its comment column open: the foreword with its
    byline, the patterns of the volume in a table, the cover and inserts section; the asker opens a thread on that
    section's heading asking for the design work and the designer answers in it; another's comment @-mentions
    someone, a third is resolved; the document's owner and a viewer at the top."""
    k = content197(rng, *novel.item(rng, DOC197))
    c = Canvas(1280, 800, scale, (244, 245, 247), fonts)
    fg, grey, rule = (32, 32, 36), (104, 106, 112), (224, 225, 228)
    accent = rng.choice([(26, 115, 232), (150, 50, 90), (40, 110, 110)])
    d = k["decoys"]
    guild = pick(rng, k, *GUILD197)
    vol = rng.randrange(3, 12)
    title = pick(rng, k, ["{g}图样集 第{n}辑（草稿）"], ["{g} pattern collection, vol. {n} (draft)"]).format(g=guild, n=vol)
    saved = ui(rng, k, ["所有者：{n} · 今天 22:08 保存"], ["Owner: {n} · saved today 22:08"]).format(n=d[4])
    px, pw, x, w = doc_page(c, rng, k, title, saved, 820, d[5], (fg, grey, rule, accent))
    y = 150
    h1 = y
    c.text(x, y, pick(rng, k, ["一、前言"], ["1. Foreword"]), 17, fg, "meta", bold=True)
    y += 32
    c.text(x, y, ui(rng, k, ["文 / {n}"], ["By {n}"]).format(n=d[1]), 12, grey, "meta")
    y += 24
    y = lines_at(c, x, y, pick(rng, k, ["这一辑收了会员这两年设计的五幅图样，从小书签到角花都有，初学的朋友可以从第一幅练起。"],
                               ["This volume gathers five patterns our members drew over the last two years, from a little "
                                "bookmark to a corner. Beginners can start at the first."]),
                 14, fg, "meta", w, 1.7) + 14
    c.text(x, y, pick(rng, k, ["二、本辑图样"], ["2. Patterns in this volume"]), 17, fg, "meta", bold=True)
    y += 36
    ty = y
    heads = pick(rng, k, [["图样", "底纹", "线轴", "难度"]], [["Pattern", "Ground", "Pairs", "Level"]])
    names = pick(rng, k, [PATTERNS197[0][:]], [PATTERNS197[1][:]])
    rng.shuffle(names)
    levels = pick(rng, k, [["入门", "中级", "进阶"]], [["Beginner", "Improver", "Advanced"]])
    pairs = sorted(rng.sample([6, 8, 10, 14, 18, 24], 3))
    grounds = rng.sample(GROUNDS197[1] if k["english"] else GROUNDS197[0], 3)
    rows = [(names[i], grounds[i], str(pairs[i]), levels[i]) for i in range(3)]
    cols = [0, 250, 440, 540]
    c.rect(x, y, w, 30, (246, 247, 249))
    for cx, head in zip(cols, heads):
        c.text(x + cx + 10, y + 7, head, 13, grey, "chrome", bold=True)
    for i, row in enumerate(rows):
        for j, (cx, cell) in enumerate(zip(cols, row)):
            c.text(x + cx + 10, y + 37 + i * 30, fit(c, capital(cell), 13, (cols + [w])[j + 1] - cx - 16), 13, fg, "meta")
    for i in range(len(rows) + 2):
        c.rect(x, y + i * 30, w, 1, rule)
    for cx in cols[1:] + [0, w - 1]:
        c.rect(x + cx, y, 1, 30 * (len(rows) + 1), rule)
    y += 30 * (len(rows) + 1) + 28
    heading3 = pick(rng, k, ["三、封面与插页"], ["3. Cover and inserts"])
    hy = y
    c.rect(x - 3, y - 3, c.width(heading3, 17, True) + 6, 30, mix((255, 255, 255), (250, 200, 40), 0.45))
    c.text(x, y, heading3, 17, fg, "meta", bold=True)
    y += 36
    y = lines_at(c, x, y, pick(rng, k, ["封面想用一幅成品花边的照片，配上本辑的名字；插页放针法图解和线轴的走向。"],
                               ["The cover should carry a photograph of a finished piece with the volume's title; the insert "
                                "holds the stitch diagrams and the way the pairs travel."]), 14, fg, "meta", w, 1.7) + 14
    c.text(x, y, pick(rng, k, ["四、致谢"], ["4. Thanks"]), 17, fg, "meta", bold=True)
    y += 34
    members = others197(rng, k, 4)
    thanks = pick(rng, k, ["感谢{a}、{b}、{c}提供图样，{m}拍摄全部成品照片。"],
                  ["Thanks to {a}, {b} and {c} for their patterns, and to {m} for photographing every piece."])
    y = lines_at(c, x, y, thanks.format(a=members[0], b=members[1], c=members[2], m=members[3]), 14, fg, "meta", w, 1.7) + 14
    c.text(x, y, pick(rng, k, ["五、订购"], ["5. Ordering"]), 17, fg, "meta", bold=True)
    y = novel.lines_to(c, x, y + 34, pick(rng, k, ["每本38元，会员八折。例会时找{n}登记，或在会刊的订购单上填好寄回。"],
                                              ["Copies are £7, or £5.50 to members. Put your name down with {n} at any meeting, "
                                               "or send back the slip in the newsletter."]).format(n=members[3]),
                       14, fg, "meta", w, c.h - 40, 1.7) + 10
    if y + 20 < c.h:
        c.text(x, y, ui(rng, k, ["试织：{n}"], ["Test-worked by {n}"]).format(n=d[5]), 12, grey, "meta")
    comments = [(d[3], pick(rng, k, ["前言已换成会长改过的版本", "错字都改了"], ["Swapped in the chair's revised foreword", "Typos fixed"]),
                 h1, "resolved", []),
                (d[2], "@%s %s" % (d[3], pick(rng, k, ["角花那幅的线轴数再数一遍？", "难度分级要不要跟上一辑统一？"],
                                                ["could you recount the pairs on the corner?", "shall we grade levels as in the last volume?"])),
                 ty, "meta", []),
                (k["asker"], asked(rng, k, joined=rng.random() < 0.6), hy, "body", [(d[0], pick(rng, k, ACKS197, EN_ACKS197))])]
    comment_cards(c, rng, k, comments, (px + pw + 24, c.w - px - pw - 44), (fg, grey, accent, rule), face, when197, y=74)
    return c, k["truth"]


def cx_guild_forum(rng, scale, fonts):
    """The guild website's members' forum on a topic page: the board's path, the topic's title with its byline
    "Posted by" the asker under it, her words with the request and a photo of a finished edging, its votes beside it;
    the replies under it (the designer answering and quoting her, a member @-mentioning another, one more); the
    signed-in member at the top and the board's moderators and who is online down the right."""
    k = content197(rng, *novel.item(rng, FORUM197))
    c = Canvas(1200, 980, scale, (240, 238, 234), fonts)
    fg, grey, rule = (34, 32, 30), (112, 108, 104), (218, 214, 208)
    accent = rng.choice([(120, 50, 80), (40, 90, 120), (90, 100, 40)])
    white = (255, 255, 255)
    d = k["decoys"]
    guild = pick(rng, k, *GUILD197)
    me = others197(rng, k, 1)[0]
    c.rect(0, 0, c.w, 64, accent)
    c.text(26, 12, guild, 20, white, "chrome", bold=True)
    c.text(26, 40, ui(rng, k, ["会员论坛"], ["Members' forum"]), 12, mix(accent, white, 0.7), "chrome")
    c.text(430, 23, ui(rng, k, ["首页   论坛   图样   活动   会员"], ["Home   Forum   Patterns   Events   Members"]), 13, white, "chrome")
    face(c, c.w - 48, 15, 34, me)
    c.text_right(c.w - 58, 23, me, 13, white, "meta")
    c.text(26, 80, ui(rng, k, ["论坛 > 会务与活动 > 主题"], ["Forum > Guild business > Topic"]), 12, accent, "chrome")
    mx, mw = 26, 800
    title = capital(pick(rng, k, ["求助：{d}", "谁能帮忙设计{d}"], ["Help wanted: a {d}", "Who could design our {d}?"])
                    .format(d=k["deliverable"]))
    c.text(mx, 106, fit(c, title, 22, mw), 22, fg, "meta", bold=True)
    named(c, mx, 142, ui(rng, k, ["由 {n} 发布于 6月1日 20:32"], ["Posted by {n} on 1 June, 20:32"]).format(n=k["asker"]),
          k["asker"], 13, grey, "time")
    c.text_right(mx + mw, 142, ui(rng, k, ["浏览 {v} · 回复 3"], ["{v} views · 3 replies"]).format(v=rng.randrange(60, 700)), 12, grey,
                 "meta")
    # the first post
    pieces = asked(rng, k, joined=rng.random() < 0.5)
    context = pick(rng, k, ["各位，秋天的花边交流会我们报了摊位，会里想借这个机会把东西做得像样些。", "新会员越来越多，很多人都是从网上找到我们的。"],
                   ["Evening all. We've booked a stall at the autumn lace fair and would like to look smart for it.",
                    "New members keep finding us online, so it's time we looked after that side."])
    y = 176
    x, w = mx + 70, mw - 96
    lines = wrap(c, context, 14, w) + wrap(c, pieces, 14, w)
    h = 40 + 25 * len(lines) + 150 + 40
    c.rect(mx, y, mw, h, white, radius=6, outline=rule)
    votes(c, mx + 22, y + 20, rng.randrange(6, 40), grey, up=accent)
    yy = lines_at(c, x, y + 20, context, 14, fg, "meta", w, 1.75)
    yy = lines_at(c, x, yy, pieces, 14, fg, "body", w, 1.75) + 8
    cloth = rng.choice([(40, 44, 60), (90, 30, 40), (30, 60, 50)])
    c.rect(x, yy, 360, 140, cloth, radius=4)
    edging(c, x + 20, yy + 30, 320, 80, LINEN197, cloth)
    c.text(x, y + h - 34, ui(rng, k, ["回复   引用   分享   举报"], ["Reply   Quote   Share   Report"]), 12, grey, "chrome")
    y += h + 14
    first_line = pieces.split("\n")[0]
    replies = [(d[0], pick(rng, k, ACKS197, EN_ACKS197), k["asker"]),
               (d[1], "@%s %s" % (d[2], pick(rng, k, CHATTER197, EN_CHATTER197)), None),
               (d[4], pick(rng, k, ["去年交流会的照片在相册里，可以参考", "+1，我们这组也想要"],
                           ["The photos from last year's fair are in the album if they help", "+1, our group would use one too"]), None)]
    stamps = ui(rng, k, [["6月1日 21:05", "6月2日 08:17", "6月2日 12:40"]], [["1 Jun, 21:05", "2 Jun, 08:17", "2 Jun, 12:40"]])
    for (who, text, quote), when in zip(replies, stamps):
        qlines = wrap(c, first_line, 12, w - 40)[:2] if quote else []
        tlines = wrap(c, text, 14, w)
        h = 58 + (18 * len(qlines) + 46 if quote else 0) + 24 * len(tlines) + 30
        if y + h > c.h - 20:
            break
        c.rect(mx, y, mw, h, white, radius=6, outline=rule)
        face(c, mx + 16, y + 16, 36, who)
        c.text(x, y + 14, fit(c, who, 14, w - 200), 14, fg, "meta", bold=True)
        c.text_right(mx + mw - 18, y + 16, when, 12, grey, "time")
        yy = y + 44
        if quote:
            c.rect(x, yy, w, 18 * len(qlines) + 34, (246, 244, 240))
            c.rect(x, yy, 3, 18 * len(qlines) + 34, accent)
            c.text(x + 14, yy + 8, ui(rng, k, ["{n} 写道："], ["{n} wrote:"]).format(n=quote), 12, grey, "quote", bold=True)
            for j, ln in enumerate(qlines):
                c.text(x + 14, yy + 28 + j * 18, ln, 12, grey, "quote")
            yy += 18 * len(qlines) + 46
        for ln in tlines:
            c.text(x, yy, ln, 14, fg, "meta")
            yy += 24
        c.text(x, y + h - 26, ui(rng, k, ["回复   引用"], ["Reply   Quote"]), 12, grey, "chrome")
        y += h + 12
    # the side column
    sx = mx + mw + 24
    sw = c.w - sx - 26
    c.rect(sx, 106, sw, 150, white, radius=6, outline=rule)
    c.text(sx + 16, 120, ui(rng, k, ["版主"], ["Moderators"]), 14, fg, "chrome", bold=True)
    for i, m in enumerate([d[5], d[3]]):
        face(c, sx + 16, 154 + i * 40, 26, m)
        c.text(sx + 52, 158 + i * 40, fit(c, m, 13, sw - 70), 13, fg, "meta")
    c.rect(sx, 272, sw, 130, white, radius=6, outline=rule)
    c.text(sx + 16, 286, ui(rng, k, ["下次聚会"], ["Next meeting"]), 14, fg, "chrome", bold=True)
    lines_at(c, sx + 16, 318, pick(rng, k, ["6月10日 周二 19:00\n社区中心二楼\n带上自己的枕头和线轴"],
                                  ["Tue 10 June, 7pm\nCommunity hall, upstairs room\nBring your own pillow and bobbins"]), 13, fg, "meta",
             sw - 32)
    online = others197(rng, k, 3)
    c.rect(sx, 418, sw, 96, white, radius=6, outline=rule)
    c.text(sx + 16, 432, ui(rng, k, ["在线会员"], ["Online now"]), 14, fg, "chrome", bold=True)
    lines_at(c, sx + 16, 462, ("、" if not k["english"] else ", ").join(online), 12, grey, "meta", sw - 32)
    return c, k["truth"]


def cx_lace_day_board(rng, scale, fonts):
    """The lace day's planning board dimmed under one card opened over it: the card's title and list, its label and
    value rows (requested by the asker, the member doing it, a watcher, the size and the date due), the description
    with the request, a checklist, and its activity (a member's comment @-mentioning another, the card's making)."""
    k = content197(rng, *novel.item(rng, BOARD197), no_size=0.1, no_deadline=0.1)
    c = Canvas(1360, 840, scale, (230, 232, 236), fonts)
    fg, grey, rule = (30, 36, 48), (100, 108, 122), (222, 225, 230)
    accent = rng.choice([(0, 100, 180), (150, 60, 110), (30, 120, 90)])
    white = (255, 255, 255)
    d = k["decoys"]
    guild = pick(rng, k, *GUILD197)
    c.rect(0, 0, c.w, c.h, mix(accent, white, 0.55))
    c.rect(0, 0, c.w, 56, mix(accent, (0, 0, 0), 0.25))
    c.text(24, 16, fit(c, ui(rng, k, ["{g} · 花边日筹备"], ["{g} · lace day"]).format(g=guild), 17, 520), 17, white, "chrome", bold=True)
    for i, who in enumerate([d[1], d[2], d[4], d[5]]):
        face(c, 700 + i * 24, 12, 30, who)
    c.text(808, 19, ui(rng, k, ["共享"], ["Share"]), 13, white, "chrome")
    # the board
    cols = ui(rng, k, [["要做的", "在做", "等确认", "完成"]], [["To do", "Doing", "Waiting on", "Done"]])
    jobs = pick(rng, k, [["借折叠桌十二张", "茶点志愿者排班", "示范桌位置图", "义卖品登记表", "停车引导", "抽奖奖品清点", "会旗熨平",
                          "借音箱", "拍照志愿者", "入口签到表", "老花边借展清单", "线轴义卖定价", "场地保险确认"]],
                [["Borrow twelve trestle tables", "Teas rota", "Demonstration tables plan", "Sales table stock list",
                  "Parking marshals", "Count the raffle prizes", "Press the guild banner", "Borrow a PA", "Photographer for the day",
                  "Door sign-in sheet", "List of old lace on loan", "Price the bobbins for sale", "Check the hall's insurance"]])
    rng.shuffle(jobs)
    people = [d[1], d[2], d[4], d[5]] + others197(rng, k, 2)
    cw, gap, top = 280, 16, 74
    slot = rng.randrange(2)
    j = 0
    for i, col in enumerate(cols):
        x = 24 + i * (cw + gap)
        c.rect(x, top, cw, c.h - top - 20, (241, 242, 244), radius=10)
        c.text(x + 14, top + 12, col, 14, fg, "chrome", bold=True)
        y = top + 44
        for n in range(rng.randrange(3, 5)):
            mine = i == 0 and n == slot
            if not mine and j >= len(jobs):
                break
            title = capital(k["deliverable"]) if mine else jobs[j]
            j += 0 if mine else 1
            lines = wrap(c, title, 14, cw - 40)[:2]
            h = 52 + 20 * len(lines)
            if y + h > c.h - 30:
                break
            c.rect(x + 8, y, cw - 16, h, white, radius=8)
            c.rect(x + 20, y + 10, 40, 6, rng.choice([(97, 189, 79), (242, 214, 0), (255, 159, 26), (0, 121, 191)]), radius=3)
            for m, ln in enumerate(lines):
                c.text(x + 20, y + 22 + m * 20, ln, 14, fg, "meta")
            face(c, x + cw - 44, y + h - 30, 22, d[0] if mine else rng.choice(people))
            y += h + 8
    x = 24 + len(cols) * (cw + gap)
    c.rect(x, top, c.w - x - 16, 44, mix(accent, white, 0.75), radius=10)
    c.text(x + 14, top + 12, ui(rng, k, ["+ 添加列表"], ["+ Add a list"]), 14, fg, "chrome")
    # the card, opened over the dimmed board, as tall as what it holds
    mw = 720
    x, w = (c.w - mw) / 2 + 32, mw - 64
    heading = wrap(c, capital(k["deliverable"]), 20, w - 80)
    text = asked(rng, k, size=False, deadline=False)
    if rng.random() < 0.5:
        text = pick(rng, k, ["去年这些都是手写的。\n", "今年摊位比去年多一倍。\n"],
                    ["Last year we made do with felt pen.\n", "We have twice last year's stalls.\n"]) + text
    tl = wrap(c, text, 14, w - 60)
    mh = 26 + 27 * len(heading) + 34 + 5 * 36 + 10 + 30 + 24 + 23 * len(tl) + 20 + 30 + 3 * 24 + 14 + 30 + 2 * 50 + 10
    mx, my = (c.w - mw) / 2, max(24, (c.h - mh) / 2)
    c.image = Image.blend(c.image, Image.new("RGB", c.image.size, (0, 0, 0)), 0.5)
    c.draw = ImageDraw.Draw(c.image)
    hide_under(c, mx, my, mw, mh)
    c.rect(mx, my, mw, mh, (244, 245, 247), radius=12)
    y = my + 26
    for ln in heading:
        c.text(x + 34, y, ln, 20, fg, "meta", bold=True)
        y += 27
    c.rect(x, my + 28, 22, 22, None, outline=grey)
    c.text_right(mx + mw - 24, my + 20, "×", 22, grey, "chrome")
    c.text(x + 34, y, ui(rng, k, ["在列表「{c}」中"], ["in list {c}"]).format(c=cols[0]), 12, grey, "chrome")
    y += 34
    rows = [(ui(rng, k, ["提出人"], ["Requested by"]), k["asker"], "sender"),
            (ui(rng, k, ["成员"], ["Members"]), d[0], "meta"),
            (ui(rng, k, ["关注"], ["Watching"]), d[1], "meta"),
            (ui(rng, k, ["成品尺寸"], ["Size"]), dash(k["size_text"]), "body"),
            (ui(rng, k, ["到期"], ["Due"]), dash(due(k)), "body")]
    y = face_rows(c, x + 34, y, rows, (k["asker"], d[0], d[1]), 130, w - 170, fg, grey, step=36)
    y += 10
    for i in range(3):  # the description's icon: lines of text
        c.rect(x + 2, y + 5 + i * 5, 16 - 6 * (i == 2), 2, fg)
    c.text(x + 34, y, ui(rng, k, ["描述"], ["Description"]), 15, fg, "chrome", bold=True)
    c.rect(x + 34, y + 30, w - 34, 24 + 23 * len(tl), white, radius=6, outline=rule)
    lines_at(c, x + 46, y + 42, text, 14, fg, "body", w - 60, 1.6)
    y += 30 + 24 + 23 * len(tl) + 20
    c.rect(x + 1, y + 2, 16, 16, None, radius=3, outline=fg)  # the checklist's icon: a ticked box
    line(c, [(x + 5, y + 10), (x + 8, y + 14), (x + 14, y + 6)], fg, 2)
    c.text(x + 34, y, ui(rng, k, ["清单  1/3"], ["Checklist  1/3"]), 15, fg, "chrome", bold=True)
    y += 30
    for i, item in enumerate(pick(rng, k, [["和场地确认挂的位置", "文字定稿", "找印刷报价"]],
                                  [["Check with the hall where things can hang", "Settle the wording", "Get a print quote"]])):
        c.rect(x + 34, y + 2, 14, 14, accent if i == 0 else white, radius=3, outline=None if i == 0 else grey)
        c.text(x + 58, y, item, 13, grey if i == 0 else fg, "meta")
        y += 24
    y += 14
    c.text(x + 34, y, ui(rng, k, ["动态"], ["Activity"]), 15, fg, "chrome", bold=True)
    y += 30
    log = [(d[2], "@%s %s" % (d[4], pick(rng, k, ["场地的平面图在共享文件夹里", "桌布我周六带过去"],
                                             ["the hall's floor plan is in the shared folder", "I'll bring the tablecloths Saturday"])),
            ui(rng, k, ["20分钟前"], ["20 minutes ago"])),
           (k["asker"], ui(rng, k, ["把此卡片添加到「{c}」"], ["added this card to {c}"]).format(c=cols[0]),
            ui(rng, k, ["昨天 21:12"], ["Yesterday at 21:12"]))]
    for who, what, when in log:
        face(c, x + 34, y, 26, who)
        c.text(x + 70, y, fit(c, who, 13, w - 200), 13, fg, "meta", bold=True)
        c.text_right(x + w, y + 1, when, 11, grey, "time")
        c.text(x + 70, y + 20, fit(c, what, 13, w - 70), 13, fg, "meta")
        y += 50
    return c, k["truth"]


def cx_pillow_photo(rng, scale, fonts):
    """The workroom table photographed: a pillow with its pricking and bobbins, a reel of linen thread, the weekend
    workshop's printed sign-up sheet with the tutor and the members' names, a tag on the pillow from one of them,
    and a lined card handwritten to the designer with the request, signed by the asker under it."""
    k = content197(rng, *novel.item(rng, TABLE197), no_size=0.15)
    top = rng.choice([(170, 128, 88), (120, 96, 76), (186, 150, 110)])
    c = Canvas(1040, 800, scale, top, fonts)
    d = k["decoys"]
    for j in range(14):  # the table's boards and grain
        c.rect(0, j * 60, c.w, 2, mix(top, (0, 0, 0), 0.3))
        for _ in range(5):
            c.rect(rng.uniform(-200, 900), j * 60 + rng.uniform(6, 56), rng.uniform(120, 380), 1,
                   mix(top, (0, 0, 0), rng.uniform(0.06, 0.16)))
    ink = (40, 40, 46)
    shadow = mix(top, (0, 0, 0), 0.4)
    # the pillow
    cloth = rng.choice([(40, 70, 110), (60, 100, 70), (110, 50, 60)])
    c.circle(46, 46, 440, shadow)
    pillow(c, 36, 36, 440, cloth, [rng.choice(BEADS197) for _ in range(14)])
    spool(c, 60, 560, 60, 110, LINEN197)
    spool(c, 140, 580, 50, 90, rng.choice([(236, 228, 200), (250, 250, 246)]))
    # the tag from a member, on the pillow's edge
    tx, ty = 250, 560
    c.rect(tx + 4, ty + 5, 210, 120, shadow)
    c.rect(tx, ty, 210, 120, (252, 248, 226))
    c.circle(tx + 12, ty + 12, 12, (120, 110, 90))
    note = pick(rng, k, ["别动，线轴已排好\n—— {n}", "周六接着织\n—— {n}"], ["Please don't move,\nbobbins in order\n— {n}",
                                                                  "Back on Saturday\n— {n}"]).format(n=d[4])
    yy = ty + 30
    for said_line in note.split("\n"):
        for bit in in_pen(c, HAND197, wrap, said_line, 16, 180):
            pen_text(c, HAND197, tx + 16, yy, bit, 16, (40, 40, 40), "meta")
            yy += 27
    # the sign-up sheet
    sx, sy, sw, sh = 520, 36, 480, 300
    c.rect(sx + 5, sy + 6, sw, sh, shadow)
    c.rect(sx, sy, sw, sh, (252, 252, 250))
    c.text(sx + 20, sy + 16, ui(rng, k, ["周六工作坊报名 · 托雄底入门"], ["SATURDAY WORKSHOP - TORCHON"]), 15, ink, "chrome", bold=True)
    c.text(sx + 20, sy + 42, ui(rng, k, ["老师：{n}"], ["Tutor: {n}"]).format(n=d[3]), 13, ink, "meta")
    names = [d[1], d[2], d[5]] + others197(rng, k, 3)
    rng.shuffle(names)
    heads = ui(rng, k, [["姓名", "自带枕头", "线轴"]], [["Name", "Own pillow", "Pairs"]])
    y = sy + 74
    for xx, h in zip((20, 270, 390), heads):
        c.text(sx + xx, y, h, 12, ink, "chrome", bold=True)
    y += 22
    c.rect(sx + 16, y, sw - 32, 1, ink)
    for who in names:
        y += 8
        c.text(sx + 20, y, fit(c, who, 13, 240), 13, ink, "meta")
        if rng.random() < 0.7:  # ticked in pen
            line(c, [(sx + 290, y + 8), (sx + 295, y + 14), (sx + 304, y + 1)], (30, 50, 140), 1.8)
        else:
            c.text(sx + 290, y, "—", 13, ink, "meta")
        c.text(sx + 400, y, str(rng.choice([6, 8, 10, 12])), 13, ink, "meta")
        y += 22
        c.rect(sx + 16, y, sw - 32, 1, (200, 200, 204))
    # the card, a lined one as long as the note needs
    cx, cw = 560, 420
    written = in_pen(c, HAND197, wrap, asked(rng, k, joined=True), 19, cw - 40)
    ch = max(272, 170 + 34 * len(written))
    cy = min(372, c.h - 24 - ch)
    c.rect(cx + 5, cy + 6, cw, ch, shadow)
    c.rect(cx, cy, cw, ch, (253, 253, 249))
    c.rect(cx, cy + 44, cw, 2, (230, 120, 120))
    for j in range(int((ch - 90) // 34) + 1):
        c.rect(cx, cy + 84 + j * 34, cw, 1, (186, 204, 232))
    pen = rng.choice([(30, 50, 140), (36, 36, 40), (20, 90, 70)])
    pen_text(c, HAND197, cx + 18, cy + 12, pick(rng, k, ["给 {n}（设计）："], ["For {n} (design):"]).format(n=d[0]), 18, pen, "meta")
    y = cy + 58
    for ln in written:
        pen_text(c, HAND197, cx + 18, y, ln, 19, pen, "body")
        y += 34
    pen_text(c, HAND197, cx + 18, y, pick(rng, k, ["多谢！"], ["Thank you!"]), 18, pen, "meta")
    sign = pick(rng, k, ["—— "], ["— "]) + k["asker"]
    pen_text(c, HAND197, cx + cw - 26 - in_pen(c, HAND197, lambda c: c.width(sign, 19)), y + 36, sign, 19, pen, "sender")
    photographed(c, rng)
    return c, k["truth"]


def cx_committee_tablet(rng, scale, fonts):
    """A committee meeting's recording on a tablet held sideways: the recordings down the left, the open one's title,
    who recorded it and its player, then its transcript, each turn "Name: what was said" beside its time; the chair
    opens, members talk about the lace day and the rota, the asker (by her name before her words) explains and then
    asks for the design work, the designer answers. The earliest turns scroll away when the request would not fit."""
    k = content197(rng, *novel.item(rng, MEMO197))
    dark = rng.random() < 0.3
    bg, panel, fg, grey = ((28, 28, 30), (40, 40, 44), (230, 230, 234), (150, 150, 156)) if dark else \
        ((255, 255, 255), (244, 244, 247), (28, 28, 32), (118, 118, 124))
    accent = rng.choice([(230, 70, 60), (240, 140, 30), (60, 120, 230)])
    c = Canvas(1180, 820, scale, bg, fonts)
    d = k["decoys"]
    guild = pick(rng, k, *GUILD197)
    c.text(20, 8, rng.choice(["09:41", "21:17", "16:05"]), 13, fg, "chrome", bold=True)
    c.text_right(c.w - 18, 8, "%d%%" % rng.randrange(20, 95), 12, fg, "chrome")
    # the recordings
    lw = 330
    c.rect(0, 30, lw, c.h - 30, panel)
    c.rect(lw, 30, 1, c.h - 30, mix(panel, fg, 0.15))
    c.text(20, 48, ui(rng, k, ["录音"], ["Recordings"]), 24, fg, "chrome", bold=True)
    c.rect(16, 90, lw - 32, 32, mix(panel, fg, 0.08), radius=10)
    c.text(30, 96, ui(rng, k, ["搜索"], ["Search"]), 14, grey, "chrome")
    title = pick(rng, k, ["{g} 六月委员会", "委员会例会（六月）"], ["{g} June committee", "Committee meeting, June"]).format(g=guild)
    recs = [(title, ui(rng, k, ["6月5日"], ["5 Jun"]), "47:52"),
            (pick(rng, k, ["工作坊试讲", "博物馆电话"], ["Workshop run-through", "Call with the museum"]), ui(rng, k, ["5月28日"], ["28 May"]),
             "12:06"),
            (pick(rng, k, ["五月委员会"], ["May committee"]), ui(rng, k, ["5月8日"], ["8 May"]), "51:30"),
            (pick(rng, k, ["花边日复盘"], ["Lace day wash-up"]), ui(rng, k, ["4月19日"], ["19 Apr"]), "23:44"),
            (pick(rng, k, ["四月委员会"], ["April committee"]), ui(rng, k, ["4月10日"], ["10 Apr"]), "49:15"),
            (pick(rng, k, ["年会彩排"], ["AGM rehearsal"]), ui(rng, k, ["3月27日"], ["27 Mar"]), "18:40"),
            (pick(rng, k, ["三月委员会"], ["March committee"]), ui(rng, k, ["3月13日"], ["13 Mar"]), "44:02")]
    y = 140
    for i, (name, when, length) in enumerate(recs):
        if i == 0:
            c.rect(8, y - 8, lw - 16, 62, mix(panel, accent, 0.18), radius=10)
        c.text(24, y, fit(c, name, 14, lw - 60), 14, fg, "meta", bold=i == 0)
        c.text(24, y + 24, when, 12, grey, "time")
        c.text_right(lw - 24, y + 24, length, 12, grey, "time")
        y += 70
    # the open recording
    x = lw + 32
    w = c.w - x - 32
    c.text(x, 50, fit(c, title, 22, w), 22, fg, "meta", bold=True)
    c.text(x, 84, ui(rng, k, ["6月5日 19:30 · 47:52 · 录音：{n}"], ["5 Jun 19:30 · 47:52 · recorded by {n}"]).format(n=d[5]), 12, grey,
           "meta")
    c.rect(x, 110, w, 64, panel, radius=12)
    for i in range(96):
        hgt = 4 + 30 * abs(((i * 7919) % 97) / 97 - 0.5) * 2
        c.rect(x + 70 + i * 7.4, 142 - hgt / 2, 4, hgt, accent if i < 30 else mix(panel, fg, 0.3), radius=2)
    c.circle(x + 14, 122, 40, accent)
    c.rect(x + 28, 132, 5, 20, (255, 255, 255))
    c.rect(x + 38, 132, 5, 20, (255, 255, 255))
    colon = "：" if not k["english"] else ": "
    context = pick(rng, k, ["还有一件事，{w}", "我这边补充一下，{w}"], ["One more thing from me: {w}", "Before we finish, {w}"]) \
        .format(w=pick(rng, k, ["这两年新会员多了不少，可我们手上给人的东西还是十年前那套。", "五十周年快到了，好几位老会员都问起这个。"],
                       ["we've had a lot of new members these two years and what we hand them is ten years old.",
                        "the fiftieth is coming up and several of the older members have asked about it."]))
    turns = [(d[1], "00:06", pick(rng, k, ["好，人齐了，先过一下上次的待办。", "我们开始吧，先说花边日。"],
                                  ["Right, we're all here, last time's actions first.", "Let's start, lace day first."]), "meta"),
             (d[2], "01:47", pick(rng, k, ["上次说的展柜钥匙，我已经还给博物馆了。", "会费的收据本我带来了。"],
                                  ["I've handed the showcase keys back to the museum, as agreed.", "I've brought the receipt book for subs."]),
              "meta"),
             (d[1], "02:30", pick(rng, k, ["好，谢谢。还有别的吗？", "行，那这条划掉。"], ["Good, thank you. Anything else?", "Right, that's one off."]),
              "meta"),
             (d[2], "04:12", pick(rng, k, CHATTER197, EN_CHATTER197), "meta"),
             (d[4], "09:30", pick(rng, k, ["示范桌的排班我排好了，周六上午是{n}和我。", "茶点那边{n}说能再找两个人。"],
                                  ["I've done the demonstrators' rota; {n} and I have Saturday morning.",
                                   "{n} says she can find two more for the teas."]).format(n=d[3]), "meta"),
             (k["asker"], "18:02", context, "meta"),
             (d[1], "18:20", pick(rng, k, ["你说。", "嗯，需要什么？"], ["Go on.", "Go on, what do you need?"]), "meta"),
             (k["asker"], "18:26", asked(rng, k, joined=True), "body"),
             (d[0], "19:05", pick(rng, k, ACKS197, EN_ACKS197), "meta"),
             (d[1], "19:31", pick(rng, k, ["好，就这么定。下一项，会费。", "行。下一项是暑期班的场地。"],
                                  ["Good, settled. Next, subscriptions.", "Right. Next, a room for summer school."]), "meta"),
             (others197(rng, k, 1)[0], "19:58", pick(rng, k, ["会费我这里收了三十一位。", "社区中心七月只剩周三。"],
                                                     ["I've had subs from thirty-one so far.", "The community hall only has Wednesdays in July."]),
              "meta")]
    mark = mix(bg, accent, 0.14)
    tx, tw = x + 64, w - 64

    def show(c, turns, y):
        for who, at, text, role in turns:
            head = who + colon
            if role == "body":
                end = spoken(Canvas(c.w, 3000, 1, bg, fonts), tx, y, head, text, 15, fg, "sender", role, tw)
                c.rect(x - 10, y - 8, w + 20, end - y + 10, mark, radius=8)
            c.text(x, y + 2, at, 12, grey, "time")
            y = spoken(c, tx, y, head, text, 15, fg, "sender" if who == k["asker"] else "meta", role, tw) + 14
        return y

    c.text(x, 196, ui(rng, k, ["转写"], ["Transcript"]), 15, fg, "chrome", bold=True)
    c.rect(x, 222, w, 1, mix(bg, fg, 0.15))
    while show(Canvas(c.w, 3000, 1, bg, fonts), turns, 240) > c.h - 20 and turns[-1][3] != "body":
        turns.pop(0 if turns[0][0] != k["asker"] else -1)
    show(c, turns, 240)
    return c, k["truth"]


def cx_pricking_share(rng, scale, fonts):
    """A pricking drafting program on a desktop, a pattern's grid open with its pinholes and the pairs' paths drawn over
    its top, the pattern's details (its designer, the thread, the pairs) down the right; over the lower right a
    pop-up of the asker's "shared a file with you" with her note holding the request, stacked with a member's chat
    message."""
    k = content197(rng, *novel.item(rng, DRAFT197))
    c = Canvas(1360, 820, scale, (232, 234, 238), fonts)
    fg, grey, rule = (30, 32, 38), (104, 108, 118), (210, 214, 220)
    accent = rng.choice([(0, 110, 200), (160, 60, 110), (40, 130, 100)])
    d = k["decoys"]
    me = d[0]
    name = pick(rng, k, *PATTERNS197)
    c.rect(0, 0, c.w, 34, (250, 250, 252))
    c.text(16, 8, ui(rng, k, ["文件   编辑   视图   网格   线路   输出   帮助"], ["File   Edit   View   Grid   Pairs   Export   Help"]), 13, fg,
           "chrome")
    c.text_right(c.w - 56, 9, me, 12, fg, "meta")
    face(c, c.w - 46, 5, 24, me)
    c.rect(0, 34, c.w, 40, (244, 245, 248))
    c.rect(0, 74, c.w, 1, rule)
    file = "%s_v%d.prk" % (name.replace(" ", "_"), rng.randrange(2, 6))
    c.rect(200, 40, c.width(file, 13) + 30, 34, (255, 255, 255))
    c.text(214, 48, file, 13, fg, "chrome")
    for i in range(6):
        c.rect(16 + i * 30, 44, 20, 20, mix(accent, (255, 255, 255), 0.5 if i else 0.1), radius=4)
    # the tools
    c.rect(0, 75, 56, c.h - 75, (246, 247, 249))
    c.rect(56, 75, 1, c.h - 75, rule)
    for i in range(9):
        c.rect(16, 92 + i * 40, 24, 24, accent if i == 2 else (190, 194, 202), radius=5)
    # the grid
    gx, gw = 57, 900
    c.rect(gx, 75, gw, c.h - 75, (255, 255, 255))
    pricking(c, gx + 120, 110, 620, 640, (252, 250, 244), (120, 110, 100), step=22, worked=0.42, thread=(200, 80, 90))
    c.rect(gx + 120, 110, 2, 640, accent)  # the footside
    c.text(gx + 120, 760, ui(rng, k, ["缩放 100%   ·   网格 52°   ·   {p} 对"], ["Zoom 100%   ·   Grid 52°   ·   {p} pairs"])
           .format(p=rng.choice([12, 16, 20])), 12, grey, "chrome")
    # the details
    px = gx + gw + 1
    c.rect(px, 75, c.w - px, c.h - 75, (248, 249, 251))
    c.rect(px, 75, 1, c.h - 75, rule)
    c.text(px + 20, 90, ui(rng, k, ["图样信息"], ["Pattern"]), 14, fg, "chrome", bold=True)
    rows = [(ui(rng, k, ["名称"], ["Name"]), name), (ui(rng, k, ["设计者"], ["Designed by"]), d[3]),
            (ui(rng, k, ["底纹"], ["Ground"]), capital(pick(rng, k, *GROUNDS197))),
            (ui(rng, k, ["线"], ["Thread"]), ui(rng, k, ["亚麻 80/2"], ["Linen 80/2"])),
            (ui(rng, k, ["单元长度"], ["Repeat"]), "%.1f cm" % rng.uniform(2.0, 6.0))]
    for i, (label, value) in enumerate(rows):
        c.text(px + 20, 124 + i * 44, label, 12, grey, "chrome")
        c.text(px + 20, 142 + i * 44, fit(c, value, 13, c.w - px - 40), 13, fg, "meta")
    # the pop-ups
    nx, nw = c.w - 412, 392
    card, cgrey = (255, 255, 255), (100, 104, 112)
    chat = (ui(rng, k, ["花边会"], ["Guild chat"]), ui(rng, k, ["刚刚"], ["now"]), d[2],
            [(fit(c, pick(rng, k, CHATTER197, EN_CHATTER197), 13, nw - 28), "meta")], (), False)
    verb = ui(rng, k, ["{n} 共享给你一个文件"], ["{n} shared a file with you"]).format(n=k["asker"])
    doc = pick(rng, k, ["{p}_成品照片.zip", "{p}_说明文字.docx"], ["{p}_photos.zip", "{p}_wording.docx"]).format(p=name.replace(" ", "_"))
    shared = (ui(rng, k, ["云盘"], ["Drive"]), ui(rng, k, ["5分钟前"], ["5m ago"]), verb,
              [(fit(c, doc, 13, nw - 28), "meta")] + [(ln, "body") for ln in wrap(c, asked(rng, k, joined=True), 13, nw - 28)],
              tuple(ui(rng, k, [["打开", "稍后"]], [["Open", "Later"]])), True)
    stack = [chat, shared] if rng.random() < 0.5 else [shared, chat]
    heights = [70 + 20 * len(n[3]) + (42 if n[4] else 0) for n in stack]
    y = c.h - 16 - sum(heights) - 12 * (len(stack) - 1)
    for (app, when, title, lines, buttons, sender), h in zip(stack, heights):
        hide_under(c, nx, y, nw + 4, h + 6)
        c.rect(nx + 3, y + 5, nw, h, (180, 184, 192), radius=12)
        c.rect(nx, y, nw, h, card, radius=12)
        c.rect(nx + 14, y + 14, 18, 18, rng.choice(gen.AVATARS), radius=5)
        c.text(nx + 40, y + 15, app, 11, cgrey, "chrome")
        c.text_right(nx + nw - 16, y + 15, when, 11, cgrey, "time")
        if sender:
            named(c, nx + 14, y + 40, fit(c, title, 14, nw - 28), k["asker"], 14, fg, "meta", bold=True)
        else:
            c.text(nx + 14, y + 40, fit(c, title, 14, nw - 28), 14, fg, "meta", bold=True)
        yy = y + 62
        for ln, role in lines:
            c.text(nx + 14, yy, ln, 13, fg, role)
            yy += 20
        for i, b in enumerate(buttons):
            bw = (nw - 42) / 2
            c.rect(nx + 14 + i * (bw + 14), yy + 6, bw, 30, mix(card, fg, 0.08), radius=8)
            c.text(nx + 14 + i * (bw + 14) + (bw - c.width(b, 12)) / 2, yy + 13, b, 12, fg, "chrome")
        y += h + 12
    return c, k["truth"]


LOOKS197 = {name[3:]: f for name, f in globals().items() if name.startswith("cx_")}


if __name__ == "__main__":
    novel.main_of(LOOKS197, "novel197.")
