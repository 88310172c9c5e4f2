#!/usr/bin/python3 -B
"""A hundred-and-eighty-fourth group of screens, all from archives and county record offices (the search
room team's group chat on a phone with a document order slip and a photo of a deed on its cradle in it,
the outreach officer's mail in a webmail reading pane forwarding a parish clerk's, a depositor's or a local
history society's mail, the digitisation team's board with a card open in its side drawer, the family
history society's forum on a topic page, a paper design and print job slip filled in by hand and
photographed on the search room desk, the online catalogue's image viewer on a tithe map with toasts
stacked over it, an online talk's window with the panelists' backstage chat beside the shared map, the
intranet's register of design and print requests with one row open), with names, deliverables, asks,
sizes, deadlines, labels and chatter of their own.

For evaluation only: these looks and this vocabulary are never trained or
tuned on, so the score on them is a check of how far the engine reads screens
it was not fitted to. Keep this file out of every training command; score
the set once.

  /usr/bin/python3 -B novel184.py --out DIR [--seed novel184] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel184.<look>", held out), so score.py reads the set
unchanged.
"""

import re

import gen
import novel
from draw import Canvas
from novel import asked, capital, chip, dash, due, face, lines_at, mix, pick, wrap
from novel5 import fit, ui
from novel16 import chat_end, chat_feed, face_rows, in_pen, named, pen_text, photographed
from novel118 import spoken
from novel130 import hide_under

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

COMMON184 = "史汪范廖邹倪骆"
RARE184 = "蘧缐"
GIVEN184 = ["芸卷", "简禾", "籍安", "典秋", "缃宁", "缃云", "录川", "卷耘", "谱言", "简舒", "芸舟", "牍宁", "卷青", "典安", "籍秋",
            "芸溪", "卷舟", "录宁", "简川", "谱川", "牍安", "芸宁", "卷言", "籍舒"]
EN_FIRST184 = ["Ethelreda", "Eadburga", "Withburga", "Erkenwald", "Alcmund", "Ermengild", "Ermenburga", "Tibba"]
EN_LAST184 = ["Pounceby", "Rollinson", "Tithecott", "Deedes", "Parchmore", "Brereton", "Oddy", "Snelgrove"]
PINYIN184 = ["Fan Yunjuan", "Liao Jianhe", "Zou Dianqiu", "Ni Xiangning", "Wang Luchuan", "Shi Juanyun"]

ASKS184 = ["想请设计帮馆里做个{d}", "{d}可否劳设计排一版", "档案馆这边需要一份{d}，辛苦", "烦劳设计同事做一个{d}"]
EN_ASKS184 = ["Could design draw up a {d} for the office?", "Might design be able to produce a {d}?",
              "We're in need of a {d}, if design can help", "Is there anyone in design free for a {d}?"]
# display boards are measured large, labels, slips and cards small, guides as pages, the catalogue's pictures in
# pixels, map prints as paper, door signs long and low, a jigsaw by its lid
LARGE184 = ([("宽0.92米 高2.07米", "0.92m×2.07m"), ("265×118厘米", "265cm×118cm"), ("1230×1740mm", "1230mm×1740mm"), ("A0 展架", "A0")],
            [("0.92 m across, 2.07 m high", "0.92m×2.07m"), ("265 x 118 cm", "265cm×118cm"), ("1230 x 1740 mm", "1230mm×1740mm"),
             ("A0, on a freestanding board", "A0")])
SMALL184 = ([("54×182毫米", "54mm×182mm"), ("104×37mm", "104mm×37mm"), ("A6 白卡纸", "A6"), ("9.2×13.4厘米", "9.2cm×13.4cm")],
            [("54 x 182 mm", "54mm×182mm"), ("104 by 37 mm", "104mm×37mm"), ("A6, on white board", "A6")])
PAGE184 = ([("A5 锁线 28页", "A5"), ("176×248毫米", "176mm×248mm"), ("A4 单页 正反印", "A4")],
           [("A5, sewn, 28pp", "A5"), ("176 x 248 mm", "176mm×248mm"), ("A4, one leaf, printed on both sides", "A4")])
SCREEN184 = ([("1240*650 横图", "1240×650"), ("1080*1510 竖图", "1080×1510"), ("1580*530", "1580×530")],
             [("1240 x 650 px", "1240×650"), ("1080 by 1510 pixels", "1080×1510"), ("1580 x 530, for the catalogue site", "1580×530")])
MAP184 = ([("A2 哑光艺术纸", "A2"), ("63×47厘米", "63cm×47cm"), ("610×430毫米", "610mm×430mm")],
          [("A2, matt art paper", "A2"), ("63 x 47 cm", "63cm×47cm"), ("610 by 430 mm", "610mm×430mm")])
PLATE184 = ([("310×95毫米", "310mm×95mm"), ("宽26 高9厘米", "26cm×9cm")], [("310 x 95 mm", "310mm×95mm"), ("26 by 9 cm", "26cm×9cm")])
BOX184 = ([("盒面 29×21厘米", "29cm×21cm")], [("29 x 21 cm box lid", "29cm×21cm")])
# what each look's asker is most likely to want, each with the sizes it is measured in
CHAT184 = [(("阅览室守则立牌", "守则立牌"), ("reading room code of conduct stand", "code of conduct stand"), [LARGE184, PAGE184]),
           (("档案盒脊标", "档案盒脊标"), ("set of archive box spine labels", "box spine labels"), [SMALL184]),
           (("调档单样式", "调档单样式"), ("document order slip layout", "order slip layout"), [SMALL184, PAGE184])]
# the forwarded mail's sender, what they are to the office, and what they wrote
MAIL184 = [(("教区档案寄存仪式展板", "寄存仪式"), ("parish deposit ceremony display board", "deposit ceremony"), [LARGE184],
            ("教区秘书", "parish clerk"),
            ("您好，教区会议已同意把1650年以来的登记簿和教区账册正式寄存到贵馆。交接那天想办个简短的仪式，请几位老居民来看看。",
             "Dear all, the parish meeting has agreed to deposit our registers and churchwardens' accounts from 1650 with you. "
             "We'd like a short ceremony on the day of the handover, with some of the older residents invited.")),
           (("庄园文书专题导览册", "庄园文书"), ("estate papers guide booklet", "estate papers guide"), [PAGE184],
            ("寄存人", "depositor"),
            ("谢谢你们把我家的庄园文书编好了目。家里人问能否出一本小册子，介绍这批地契、租簿和信件，方便来查阅的人。",
             "Thank you for finishing the catalogue of our family's estate papers. We wondered whether a short guide to the "
             "deeds, rentals and letters might be produced for the people who come to consult them.")),
           (("老照片明信片一组", "老照片明信片"), ("set of old photograph postcards", "photograph postcards"), [SMALL184],
            ("地方史学会会长", "local history society chair"),
            ("学会想用你们馆藏的几张老街景照片做一套明信片，在秋季集市上义卖，所得捐给馆里的修复基金。授权方面需要办什么手续，请告诉我。",
             "The society would like to sell a set of cards of your old street photographs at the autumn fair, the proceeds "
             "going to your conservation fund. Please tell me what permissions we'd need."))]
BOARD184 = [(("什一税地图上线横幅", "什一税地图"), ("tithe map launch web banner", "tithe map launch"), [SCREEN184]),
            (("数字化成果展示长图", "数字化成果"), ("digitisation round-up graphic", "digitisation round-up"), [SCREEN184]),
            (("馆藏地图高清复制画", "高清复制画"), ("framed map reproduction print", "map reproduction"), [MAP184])]
FORUM184 = [(("家谱讲座海报", "家谱讲座"), ("family history talk poster", "family history talk"), [LARGE184, SCREEN184]),
            (("墓碑铭文抄录手册封面", "铭文抄录"), ("monumental inscriptions booklet cover", "monumental inscriptions"), [PAGE184]),
            (("寻根入门书签", "寻根入门"), ("first steps in research bookmark", "research bookmark"), [SMALL184])]
SLIP184 = [(("修复工作室门牌", "修复工作室"), ("conservation workshop door sign", "workshop door sign"), [PLATE184]),
           (("库房温湿度须知", "温湿度须知"), ("repository climate notice", "climate notice"), [PAGE184]),
           (("档案周导览海报", "档案周导览"), ("repository tours poster", "repository tours"), [LARGE184, PAGE184])]
VIEWER184 = [(("古地图特展主墙画面", "特展主墙"), ("old maps exhibition entrance wall", "entrance wall"), [LARGE184]),
             (("馆藏地图挂历", "地图挂历"), ("calendar of the county's maps", "maps calendar"), [PAGE184, MAP184]),
             (("古地图复刻拼图盒", "拼图盒"), ("old map jigsaw box", "jigsaw box"), [BOX184])]
TALK184 = [(("学校档案工作坊学习单", "学习单"), ("schools workshop worksheet", "workshop worksheet"), [PAGE184]),
           (("口述史征集海报", "口述史征集"), ("memories appeal poster", "memories appeal"), [LARGE184, SCREEN184]),
           (("档案馆之友会刊封面", "之友会刊"), ("Friends' journal cover", "Friends' journal"), [PAGE184])]
REGISTER184 = [(("展柜档案说明卡", "档案说明卡"), ("set of display case captions", "case captions"), [SMALL184]),
               (("战争纪念特展路线图", "战争纪念"), ("war memorials display route map", "war memorials"), [PAGE184, LARGE184]),
               (("新库房落成告示", "新库房落成"), ("new repository opening notice", "repository opening"), [LARGE184, SCREEN184])]

SIZE_FORMS184 = ["成品规格取{s}", "照馆里的标准做{s}", "尺寸按馆里惯例：{s}"]
EN_SIZE_FORMS184 = ["to the house standard, {s}", "in the house size of {s}", "the size we keep to is {s}"]
DEADLINES184 = [("档案周开幕前", "档案周开幕"), ("9月12日上午十点前", "9月12日上午十点"), ("阅览室重新开放前", "阅览室重新开放"),
                ("之友会年会前", "之友会年会"), ("库房搬迁前", "库房搬迁"), ("下周二讲座前", "下周二讲座")]
EN_DEADLINES184 = [("before Archives Week opens", "Archives Week opens"), ("by 10am on the 12th", "10am on the 12th"),
                   ("ahead of the search room reopening", "search room reopening"), ("before the Friends' AGM", "Friends' AGM"),
                   ("by Tuesday's talk", "Tuesday's talk"), ("before the records move", "records move")]
DEADLINE_FORMS184 = ["{t}请交给我们", "{t}必须落实", "{t}能见到成品"]
EN_DEADLINE_FORMS184 = ["done {t}, please", "{t} if it's feasible at all", "back with us {t}"]
CHATTER184 = ["三号库房的温湿度又超标了", "无酸档案盒到货了，在卸货区", "今天阅览室座位约满了", "缩微胶片阅读器卡住了", "修复室的压书板谁借走了"]
EN_CHATTER184 = ["Repository 3 readings are out of range again", "Acid-free boxes are in the goods-in bay",
                 "Every seat in the reading room is booked today", "The film reader has jammed again",
                 "Who's got the book press from conservation?"]
ACKS184 = ["好，先把原件扫描件发我", "收到，周四前给草稿", "行，我用去年展览那套字体", "没问题，说明文字谁来核对？"]
EN_ACKS184 = ["Sure, pop the scans over", "First draft before Thursday", "I'll borrow the type from last year's exhibition",
              "Fine by me, who's checking the captions?"]


person184 = novel.person_of(EN_FIRST184, EN_LAST184, PINYIN184, ["Fan", "Liao", "Ni"], RARE184, COMMON184, GIVEN184,
                            rare_share=0.02)


WORDS184 = dict(person=person184, asks=(ASKS184, EN_ASKS184), deadlines=(DEADLINES184, EN_DEADLINES184),
                size_forms=(SIZE_FORMS184, EN_SIZE_FORMS184), deadline_forms=(DEADLINE_FORMS184, EN_DEADLINE_FORMS184),
                mend=novel.as_written)


content184 = novel.content_of(WORDS184, EN_FIRST184, EN_LAST184)


def when184(rng, k):
    return ui(rng, k, ["刚刚", "11分钟前", "10:47", "昨天 16:32"], ["just now", "11 min ago", "10:47 AM", "Yesterday 4:32 PM"])


def others184(rng, k, n):
    """n more people of the screen (readers, volunteers, depositors) who are neither the asker nor a decoy."""
    return novel.others(rng, k, n, person184)


HAND184 = ("/usr/share/fonts/opentype/noto/NotoSerifCJK-Medium.ttc", 2, "/usr/share/fonts/opentype/noto/NotoSerifCJK-Medium.ttc", 2)
OFFICE184 = (["桐川市档案馆", "临皋县档案馆"], ["Marlshire Record Office", "Wensdale Archives", "Southmere History Centre"])
OFFICE_MAIL184 = {"桐川市档案馆": "tongchuan-dag.cn", "临皋县档案馆": "lingao-archives.cn", "Marlshire Record Office": "marlshire-ro.org.uk",
                  "Wensdale Archives": "wensdalearchives.org.uk", "Southmere History Centre": "southmerehistory.org.uk"}
SOCIETY184 = (["桐川家谱研究会", "临皋寻根会"], ["Marlshire Family History Society", "Wensdale Ancestors Group"])
PARISHES184 = (["柳塘", "石碾村", "白沙堡", "上河湾"], ["Ashwell Parva", "Cold Hindley", "Saxby St Edith", "Little Wrenham"])
PARCHMENT, INK = (232, 218, 184), (104, 82, 60)


# ---------------------------------------------------------------- what the trade's pictures are drawn with

def poly(c, points, colour, outline=None):
    c.draw.polygon([(c.px(x), c.px(y)) for x, y in points], fill=colour, outline=outline)


def line(c, points, colour, width=1.0):
    c.draw.line([(c.px(x), c.px(y)) for x, y in points], fill=colour, width=max(1, c.px(width)))


def deed(c, x, y, w, h, rng, seal=True):
    """A deed on parchment: the lines of its text in brown ink, a ruled margin, a red wax seal on a tag below."""
    c.rect(x, y, w, h, PARCHMENT)
    c.rect(x + w * 0.08, y + 8, 1, h - 16, mix(PARCHMENT, INK, 0.35))
    for j in range(int((h - 24) // 10)):
        c.rect(x + w * 0.12, y + 12 + j * 10, w * rng.uniform(0.66, 0.8), 2, mix(PARCHMENT, INK, 0.7))
    if seal:
        c.rect(x + w * 0.7, y + h - 4, 8, 18, (236, 226, 200))
        c.circle(x + w * 0.7 - 10, y + h + 8, 28, (150, 36, 32))


def tithe_map(c, x, y, w, h, rng, labels=True, avoid=None):
    """A tithe map as the viewer shows it: fields in washes of colour, each with its apportionment number, a river,
    the roads, the church and a compass rose on the parchment. avoid: the top left corner of what will cover the
    map's lower right, where no number is written (it would peep out in pieces)."""
    c.rect(x, y, w, h, PARCHMENT)
    washes = [(214, 200, 150), (200, 210, 160), (222, 196, 170), (206, 206, 176), (226, 214, 164)]
    cols, rows = 7, 5
    cw, ch = w / cols, h / rows
    # the hedges meet at corners pulled off a grid, so no two fields are the same shape
    pts = [[(x + i * cw + (rng.uniform(-0.3, 0.3) * cw if 0 < i < cols else 0),
             y + j * ch + (rng.uniform(-0.3, 0.3) * ch if 0 < j < rows else 0)) for j in range(rows + 1)] for i in range(cols + 1)]
    n = rng.randrange(40, 300)
    numbers = []
    for i in range(cols):
        for j in range(rows):
            a, b, e, f = pts[i][j], pts[i + 1][j], pts[i + 1][j + 1], pts[i][j + 1]
            if rng.random() < 0.3:  # a field split along its diagonal
                poly(c, [a, b, e], rng.choice(washes), outline=mix(INK, PARCHMENT, 0.3))
                poly(c, [a, e, f], rng.choice(washes), outline=mix(INK, PARCHMENT, 0.3))
            else:
                poly(c, [a, b, e, f], rng.choice(washes), outline=mix(INK, PARCHMENT, 0.3))
            numbers.append(((a[0] + e[0]) / 2 - 10, (a[1] + e[1]) / 2 - 8, str(n)))
            n += rng.randrange(1, 6)
    river = [(x, y + h * 0.62), (x + w * 0.25, y + h * 0.55), (x + w * 0.5, y + h * 0.7), (x + w * 0.75, y + h * 0.6),
             (x + w, y + h * 0.66)]
    line(c, river, (110, 150, 190), 7)
    line(c, [(x + w * 0.35, y), (x + w * 0.42, y + h)], (196, 150, 110), 5)
    line(c, [(x, y + h * 0.3), (x + w, y + h * 0.24)], (196, 150, 110), 5)
    cx, cy = x + w * 0.4, y + h * 0.27
    c.rect(cx - 10, cy - 6, 20, 12, (150, 60, 50))
    c.rect(cx - 2, cy - 16, 4, 10, (150, 60, 50))
    rx, ry = x + w - 60, y + 40
    poly(c, [(rx, ry - 30), (rx + 7, ry), (rx, ry + 30), (rx - 7, ry)], INK)
    poly(c, [(rx - 30, ry), (rx, ry - 6), (rx + 30, ry), (rx, ry + 6)], mix(INK, PARCHMENT, 0.4))
    for lx, ly, number in numbers if labels else []:  # written over the roads, but clear of the church and the rose
        if avoid and lx + 30 > avoid[0] and ly + 20 > avoid[1] or abs(lx - rx) < 50 and abs(ly - ry) < 44 or \
                abs(lx - cx) < 34 and abs(ly - cy) < 26:
            continue
        c.text(lx, ly, number, 11, INK, "meta")


# ---------------------------------------------------------------- looks

def forwarded(c, x, y, w, head, fields, quoted, sender, grey, accent, room=80):
    """A forwarded mail under a note from y down: its From, Date, Subject and To lines filled from fields, then what
    it said with the sender's name under it while that ends more than room above the bottom, a bar in the accent
    down its left. Returns the y under it."""
    for h in head:
        y = lines_at(c, x, y, h.format(**fields), 12, grey, "quote", w) - 2
    y += 10
    top = y
    y = lines_at(c, x + 14, y, quoted, 13, grey, "quote", w - 20, 1.6)
    if y + 24 < c.h - room:
        c.text(x + 14, y + 4, sender, 13, grey, "quote")
        y += 28
    c.rect(x, top - 2, 3, y - top, mix((255, 255, 255), accent, 0.4))
    return y


def cx_searchroom_chat(rng, scale, fonts):
    """The search room team's group chat on a phone: the duty archivist @-mentioning a colleague about a reader's
    booking, a document order slip another shares in, chatter, then the asker (her name over her bubbles), with a
    photo of a deed on its cradle now and then, and the request; a colleague answers quoting her; the phone's owner
    writes on the right, unnamed. The oldest messages scroll away when the request would not fit."""
    k = content184(rng, *novel.item(rng, CHAT184))
    _, th = gen.theme(rng)
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey = th["text"], th["grey"]
    d = k["decoys"]
    office = pick(rng, k, *OFFICE184)
    gen.status_bar(c, th, rng)
    title = ui(rng, k, ["{o}·阅览室(%d)"], ["{o} search room (%d)"]).format(o=office) % rng.randrange(8, 26)
    gen.title_bar(c, th, rng, 28, fit(c, title, 17, 236), "chrome")
    pieces = asked(rng, k, joined=rng.random() < 0.5).split("\n")
    reader = others184(rng, k, 1)[0]
    slip = (pick(rng, k, ["档号 %s/%d/%d"], ["Ref %s/%d/%d"]) % (rng.choice(["PR", "D/EP", "QS"]), rng.randrange(3, 90),
                                                                 rng.randrange(1, 30)),
            pick(rng, k, ["教区登记簿 1788–1812", "庄园法庭卷宗 1702–1740", "济贫院收容登记簿"],
                 ["Parish register, baptisms 1788–1812", "Manor court rolls, 1702–1740", "Workhouse admissions book"]),
            ui(rng, k, ["读者：{n} · {s}号座"], ["Reader: {n} · seat {s}"]).format(n=reader, s=rng.randrange(1, 24)),
            ui(rng, k, ["10:30 调出"], ["Up at 10:30"]))
    items = [("time", ui(rng, k, ["周四 08:52"], ["Thu 8:52 AM"]), "time"),
             (d[1], "@%s %s" % (d[2], pick(rng, k, ["十点那位读者要看的三卷已经从库房调出来了，你去签一下", "下午的参观团你带一下"],
                                            ["the three volumes for the ten o'clock reader are up, can you sign for them",
                                             "you're taking this afternoon's group round"])), "meta"),
             (d[4], "slip", "meta"),
             (d[2], pick(rng, k, CHATTER184, EN_CHATTER184), "meta"),
             ("time", when184(rng, k), "time")]
    if rng.random() < 0.6:
        items.append((k["asker"], "photo", "meta"))
    items.append((k["asker"], pick(rng, k, ["现在用的还是十几年前的老样子，太旧了", "上回来检查的人说我们这块不够规范"],
                                   ["What we use now dates from years back and looks it",
                                    "Last month's inspection said ours look makeshift"]), "meta"))
    items += [(k["asker"], p, "body") for p in pieces]
    items.append((d[3], ui(rng, k, ["「{n}：{q}」\n"], ["\"{n}: {q}\"\n"]).format(n=k["asker"], q=fit(c, pieces[0], 11, 150))
                  + pick(rng, k, ACKS184, EN_ACKS184), "quote"))
    items.append(("me", pick(rng, k, ["我来做，周五给大家看", "好，今晚先排一版"], ["I'll take it, you'll see it Friday", "Laying one out tonight"]),
                  "meta"))
    widths = [rng.uniform(0.62, 0.82) for _ in range(8)]

    def photo(c, name, text, role, y):
        c.rect(56, y, 200, 140, (66, 70, 78), radius=6)
        c.rect(66, y + 104, 180, 26, (36, 36, 40))  # the foam wedges of the cradle
        c.rect(80, y + 14, 152, 94, PARCHMENT)
        for j, wj in enumerate(widths):
            c.rect(92, y + 24 + j * 10, 128 * wj, 2, mix(PARCHMENT, INK, 0.7))
        c.circle(190, y + 86, 24, (150, 36, 32))
        return y + 152

    def slip_card(c, name, text, role, y):
        w = 262
        lines = wrap(c, slip[1], 12, w - 24)[:2]
        h = 112 + 18 * len(lines)
        c.rect(56, y, w, h, th["other"], radius=8)
        c.rect(56, y, w, 28, mix(th["other"], (230, 190, 80), 0.35), radius=8)
        c.text(68, y + 7, ui(rng, k, ["调档单"], ["Document order"]), 12, fg, "chrome", bold=True)
        c.text_right(56 + w - 12, y + 7, slip[3], 11, grey, "time")
        c.text(68, y + 38, fit(c, slip[0], 14, w - 24), 14, fg, "meta", bold=True)
        for j, ln in enumerate(lines):
            c.text(68, y + 62 + j * 18, ln, 12, fg, "meta")
        c.text(68, y + 70 + 18 * len(lines), fit(c, slip[2], 12, w - 24), 12, grey, "meta")
        return y + h + 12

    def feed(c, items, y):
        return chat_feed(c, items, y, th, d[0], k["asker"], special={"photo": photo, "slip": slip_card})

    chat_end(c, rng, k, th, feed, items)
    return c, k["truth"]


def cx_outreach_forward(rng, scale, fonts):
    """The outreach officer's mail in a webmail reading pane: the folders down the left, the subject, From (the asker)
    with her address, To the designer and Cc a colleague; her note with the request and her signature, then the
    forwarded mail of a parish clerk, a depositor or a society's chair with its own header lines, and its
    attachment; the signed-in designer at the top."""
    entry = rng.choice(MAIL184)
    k = content184(rng, ([entry[0]], [entry[1]]), rng.choice(entry[2]), no_size=0.1)
    role = pick(rng, k, [entry[3][0]], [entry[3][1]])
    quoted = pick(rng, k, [entry[4][0]], [entry[4][1]])
    c = Canvas(1240, 800, scale, (246, 247, 249), fonts)
    fg, grey, rule = (28, 30, 36), (106, 110, 118), (224, 226, 230)
    accent = rng.choice([(40, 90, 170), (120, 60, 110), (30, 110, 100)])
    d = k["decoys"]
    me, sender = d[0], d[3]
    office = pick(rng, k, *OFFICE184)
    address = "%s@%s" % (rng.choice(["outreach", "enquiries", "learning"]), OFFICE_MAIL184[office])
    # the top bar
    c.rect(0, 0, c.w, 58, (255, 255, 255))
    c.rect(0, 58, c.w, 1, rule)
    c.rect(20, 16, 26, 26, accent, radius=6)
    c.text(56, 18, ui(rng, k, ["邮件"], ["Webmail"]), 17, fg, "chrome", bold=True)
    c.rect(240, 12, 520, 34, (240, 242, 245), radius=17)
    c.text(262, 20, ui(rng, k, ["搜索邮件"], ["Search mail"]), 13, grey, "chrome")
    face(c, c.w - 48, 13, 32, me)
    c.text_right(c.w - 58, 20, me, 13, fg, "meta")
    # the folders
    c.rect(18, 76, 150, 38, accent, radius=19)
    c.text(48, 85, ui(rng, k, ["写邮件"], ["Compose"]), 14, (255, 255, 255), "chrome", bold=True)
    for i, f in enumerate(ui(rng, k, [["收件箱", "星标", "已发送", "草稿", "寄存事务", "展览", "废纸篓"]],
                              [["Inbox", "Starred", "Sent", "Drafts", "Deposits", "Exhibitions", "Bin"]])):
        if i == 0:
            c.rect(8, 130, 190, 32, mix((246, 247, 249), accent, 0.16), radius=16)
        c.text(32, 136 + i * 38, f, 13, fg, "chrome", bold=i == 0)
        if i == 0:
            c.text_right(186, 137, str(rng.randrange(3, 40)), 12, fg, "chrome", bold=True)
    # the reading pane
    px, pw = 214, c.w - 214 - 20
    c.rect(px, 72, pw, c.h - 84, (255, 255, 255), radius=10, outline=rule)
    x, w = px + 36, pw - 72
    bw = min(w, 820)  # the text keeps a reading width
    subject = capital(pick(rng, k, ["{d}：{n}的来信", "关于{d}"], ["{d}: a note from {n}", "The {d}"]).format(d=k["deliverable"], n=sender))
    fwd = ui(rng, k, ["转发：{s}"], ["Fwd: {s}"]).format(s=subject)
    c.text(x, 92, fit(c, fwd, 20, w - 120), 20, fg, "meta", bold=True)
    chip(c, x + min(c.width(fwd, 20, True), w - 120) + 14, 95, ui(rng, k, ["收件箱"], ["Inbox"]), 11, grey, (236, 238, 241), "chrome")
    y = 138
    face(c, x, y, 42, k["asker"])
    labels = ui(rng, k, [("发件人：", "收件人：", "抄送：")], [("From:", "To:", "Cc:")])
    lw = max(c.width(lb, 13) for lb in labels) + 8
    c.text(x + 56, y, labels[0], 13, grey, "chrome")
    c.text(x + 56 + lw, y - 1, k["asker"], 14, fg, "sender", bold=True)
    c.text(x + 62 + lw + c.width(k["asker"], 14, True), y, "<%s>" % address, 13, grey, "meta")
    c.text(x + 56, y + 22, labels[1], 13, grey, "chrome")
    c.text(x + 56 + lw, y + 22, me, 13, fg, "meta")
    c.text(x + 56, y + 44, labels[2], 13, grey, "chrome")
    c.text(x + 56 + lw, y + 44, d[1], 13, fg, "meta")
    c.text_right(x + w, y, ui(rng, k, ["9月2日 周二 11:08"], ["Tue 2 Sep, 11:08"]), 12, grey, "time")
    y += 76
    c.rect(x, y, w, 1, rule)
    y += 20
    y = lines_at(c, x, y, pick(rng, k, ["{n}，你好：", "{n}："], ["Hi {n},", "Dear {n},"]).format(n=me), 14, fg, "meta", bw) + 4
    context = pick(rng, k, ["下面是{b}（{r}）发来的邮件，你先看看。", "转给你一封{r}{b}的信，详情在下面。"],
                   ["Forwarding a note from {b} ({r}), see below.", "{b}, the {r}, wrote to us yesterday; the mail is underneath."])
    y = lines_at(c, x, y, context.format(b=sender, r=role), 14, fg, "meta", bw, 1.6) + 2
    y = lines_at(c, x, y, asked(rng, k, joined=rng.random() < 0.6), 14, fg, "body", bw, 1.6) + 10
    y = lines_at(c, x, y, pick(rng, k, ["谢谢！"], ["With thanks,"]), 14, fg, "meta", bw) + 2
    c.text(x, y, k["asker"], 14, fg, "sender", bold=True)
    c.text(x, y + 22, ui(rng, k, ["{o} · 公众服务与推广"], ["Outreach & Learning · {o}"]).format(o=office), 12, grey, "meta")
    c.text(x, y + 40, ui(rng, k, ["电话 0571-8%d %04d"], ["T 01632 %d%04d"]) % (rng.randrange(100, 999), rng.randrange(10000)), 12, grey,
           "meta")
    y += 82
    c.text(x, y, ui(rng, k, ["---------- 转发的邮件 ----------"], ["---------- Forwarded message ---------"]), 12, grey, "meta")
    y += 24
    fallback = {"parish clerk": "parishoffice", "depositor": "lzg1962", "local history society chair": "lhs.chair"}[entry[3][1]]
    local = "".join(ch for ch in sender.lower() if ch.isascii() and ch.isalpha()) or fallback
    mail = pick(rng, k, ["163.com", "qq.com"], ["btinternet.com", "outlook.com"])
    theirs = pick(rng, k, ["{d}的事", "您好，关于{d}"], ["About the {d}", "The {d}"]).format(d=k["deliverable"])
    head = ui(rng, k, [["发件人：{b} <{m}>", "日期：2025年9月1日 周一 17:46", "主题：{s}", "收件人：{n} <{a}>"]],
              [["From: {b} <{m}>", "Date: Mon, 1 Sep 2025 at 17:46", "Subject: {s}", "To: {n} <{a}>"]])
    y = forwarded(c, x, y, bw, head, dict(b=sender, m="%s@%s" % (local, mail), s=theirs, n=k["asker"], a=address), quoted, sender,
                  grey, accent)
    if y + 64 < c.h - 14:
        c.rect(x, y + 14, 240, 44, (248, 248, 250), radius=6, outline=rule)
        c.rect(x + 12, y + 24, 18, 24, (219, 68, 55), radius=3)
        c.text(x + 40, y + 18, ui(rng, k, ["清单.pdf"], ["schedule.pdf"]), 12, fg, "meta")
        c.text(x + 40, y + 36, "%.1f MB" % rng.uniform(0.3, 5.2), 11, grey, "meta")
        y += 72
    if y + 56 < c.h - 14:
        bx = x
        for b in ui(rng, k, [["回复", "全部回复", "转发"]], [["Reply", "Reply all", "Forward"]]):
            bwid = c.width(b, 13) + 40
            c.rect(bx, y + 12, bwid, 34, (255, 255, 255), radius=17, outline=rule)
            c.text(bx + 20, y + 19, b, 13, fg, "chrome")
            bx += bwid + 12
    return c, k["truth"]


def cx_scan_board(rng, scale, fonts):
    """The digitisation team's board: columns of cards, each with what is being scanned and who has it; a design
    card open in a drawer down the right with label and value rows (the requester, the asker; the assignee, the
    designer; a watcher; the size and the due date; the project), the description with the request, the card's
    comments and who made it."""
    k = content184(rng, *novel.item(rng, BOARD184), no_size=0.1, no_deadline=0.1)
    c = Canvas(1360, 820, scale, (236, 239, 243), fonts)
    fg, grey, rule = (30, 34, 42), (110, 116, 128), (218, 222, 228)
    accent = rng.choice([(60, 100, 200), (160, 80, 40), (40, 130, 110)])
    white = (255, 255, 255)
    d = k["decoys"]
    office = pick(rng, k, *OFFICE184)
    c.rect(0, 0, c.w, 52, mix(accent, (0, 0, 0), 0.35))
    c.text(20, 15, ui(rng, k, ["{o} · 数字化进度"], ["{o} · Digitisation"]).format(o=office), 16, white, "chrome", bold=True)
    face(c, c.w - 46, 10, 32, d[5])
    c.text_right(c.w - 56, 17, d[5], 13, white, "meta")
    c.text(20, 66, ui(rng, k, ["看板   列表   日历"], ["Board   List   Calendar"]), 13, fg, "chrome")
    cols = ui(rng, k, [["待扫描", "扫描中", "质检", "已上线"]], [["To scan", "Scanning", "Quality check", "Published"]])
    fillers = pick(rng, k, [["圈地图 1806（12幅）", "季审法庭记录 第4卷", "学校日志 1891–1903", "铁路规划图 1845", "济贫账册 1760s",
                             "遗嘱认证副本 A–C", "教区什一税分摊表", "验尸官报告 1880s", "道路养护账 1790–1830", "庄园地租册 第2卷",
                             "选民登记册 1832", "河道疏浚图 1857", "教会学校平面图", "救济院会议记录"]],
                   [["Enclosure award maps, 1806 (12)", "Quarter sessions order book 4", "School log book 1891–1903",
                     "Railway deposited plans 1845", "Overseers' accounts, 1760s", "Probate copies A–C", "Tithe apportionment",
                     "Coroner's inquests, 1880s", "Highway surveyors' accounts", "Manor rental, vol. 2", "Electoral register 1832",
                     "Navigation plans 1857", "National school plans", "Almshouse minute book"]])
    fillers = rng.sample(fillers, len(fillers))
    people = [d[1], d[2], d[3], d[4]] + others184(rng, k, 3)
    cw = 300
    n = 0
    for i, col in enumerate(cols):
        x = 20 + i * (cw + 16)
        c.rect(x, 96, cw, c.h - 112, mix((236, 239, 243), fg, 0.05), radius=8)
        c.text(x + 14, 108, "%s  %d" % (col, rng.randrange(3, 14)), 13, grey, "chrome", bold=True)
        y = 138
        for j in range(rng.randrange(3, 5)):
            if y + 96 > c.h - 24:
                break
            what, who = fillers[n % len(fillers)], people[n % len(people)]
            n += 1
            c.rect(x + 10, y, cw - 20, 88, white, radius=6, outline=rule)
            c.text(x + 22, y + 12, fit(c, what, 13, cw - 44), 13, fg, "meta")
            chip(c, x + 22, y + 36, ui(rng, k, ["扫描", "修复", "编目"], ["Scan", "Repair", "Catalogue"]), 10, grey, (236, 238, 242), "chrome")
            face(c, x + 22, y + 60, 20, who)
            c.text(x + 48, y + 62, fit(c, who, 11, cw - 130), 11, grey, "meta")
            c.text_right(x + cw - 22, y + 62, ui(rng, k, ["%d页"], ["%d pp"]) % rng.randrange(12, 400), 11, grey, "meta")
            y += 98
    # the drawer
    dx = c.w - 560
    dw = c.w - dx
    c.rect(dx - 6, 52, 6, c.h - 52, (200, 204, 210))
    hide_under(c, dx, 52, dw, c.h - 52)
    c.rect(dx, 52, dw, c.h - 52, white)
    x, w = dx + 28, dw - 56
    c.text(x, 70, ui(rng, k, ["待扫描 / 卡片 #{n}"], ["To scan / card #{n}"]).format(n=rng.randrange(200, 900)), 12, grey, "chrome")
    c.text_right(x + w, 66, "×", 20, grey, "chrome")
    title = capital(pick(rng, k, ["设计：{d}", "{d}（需设计）"], ["Design: {d}", "{d}, needs design"]).format(d=k["deliverable"]))
    y = lines_at(c, x, 96, title, 19, fg, "meta", w, 1.35, bold=True) + 6
    xx = chip(c, x, y, ui(rng, k, ["设计"], ["Design"]), 11, white, accent, "chrome")
    chip(c, xx, y, ui(rng, k, ["对外展示"], ["Public-facing"]), 11, grey, (236, 238, 242), "chrome")
    y += 38
    project = ui(rng, k, ["{p}什一税地图数字化"], ["{p} tithe maps"]).format(p=pick(rng, k, *PARISHES184))
    rows = [(ui(rng, k, ["申请人"], ["Requester"]), k["asker"], "sender"),
            (ui(rng, k, ["负责人"], ["Assignee"]), d[0], "meta"),
            (ui(rng, k, ["关注人"], ["Watching"]), d[1], "meta"),
            (ui(rng, k, ["尺寸"], ["Size"]), dash(k["size_text"]), "body"),
            (ui(rng, k, ["截止"], ["Due"]), dash(due(k)), "body"),
            (ui(rng, k, ["所属项目"], ["Project"]), project, "meta")]
    y = face_rows(c, x, y, rows, (k["asker"], d[0], d[1]), 110, w - 110, fg, grey, step=36)
    c.rect(x, y + 4, w, 1, rule)
    y += 18
    c.text(x, y, ui(rng, k, ["描述"], ["Description"]), 13, fg, "chrome", bold=True)
    text = asked(rng, k, size=False, deadline=False)
    if rng.random() < 0.5:
        text = pick(rng, k, ["这批地图扫描完了，想借这个机会让更多人知道。\n", "上线那天馆长要在报上说一说。\n"],
                    ["The scanning's finished and we'd like people to hear about it.\n",
                     "The county archivist is talking to the local paper on the day.\n"]) + text
    y = lines_at(c, x, y + 26, text, 14, fg, "body", w, 1.6) + 10
    c.rect(x, y, 220, 40, (248, 249, 251), radius=6, outline=rule)
    c.rect(x + 10, y + 8, 24, 24, PARCHMENT, radius=3)
    c.text(x + 44, y + 11, ui(rng, k, ["地图_预览.jpg"], ["map_preview.jpg"]), 12, fg, "meta")
    y += 60
    c.text(x, y, ui(rng, k, ["评论"], ["Comments"]), 13, fg, "chrome", bold=True)
    y += 28
    log = [(d[3], "@%s %s" % (d[4], pick(rng, k, ["第7幅的色卡还没拍，记得补", "高清图放在共享盘的“终版”里"],
                                        ["sheet 7 still needs its colour target shot", "the full-res files are in the 'final' folder"])),
            ui(rng, k, ["1小时前"], ["1h ago"])),
           (d[2], ui(rng, k, ["把卡片加入了“待扫描”"], ["added this card to To scan"]), ui(rng, k, ["昨天 15:31"], ["Yesterday 3:31 PM"])),
           (k["asker"], ui(rng, k, ["创建了此卡片"], ["created this card"]), ui(rng, k, ["昨天 15:20"], ["Yesterday 3:20 PM"]))]
    for who, what, when in log:
        if y + 50 > c.h - 70:
            break
        face(c, x, y, 26, who)
        c.text(x + 36, y, fit(c, who, 13, w - 160), 13, fg, "meta", bold=True)
        c.text_right(x + w, y + 1, when, 11, grey, "time")
        c.text(x + 36, y + 20, fit(c, what, 13, w - 36), 13, fg, "meta")
        y += 52
    c.rect(x, c.h - 58, w, 40, (255, 255, 255), radius=6, outline=rule)
    c.text(x + 14, c.h - 47, ui(rng, k, ["写评论…"], ["Write a comment…"]), 13, grey, "chrome")
    return c, k["truth"]


def cx_society_forum(rng, scale, fonts):
    """The family history society's forum on a topic page: the topic's title, category and tags, the first post with
    its byline "Posted by" the asker and the request, a photo of a headstone now and then; the designer's reply
    quoting her, another member's chatter @-mentioning a third; the topic's participants, the next meeting's speaker
    and related topics down the right; the signed-in member at the top."""
    k = content184(rng, *novel.item(rng, FORUM184))
    c = Canvas(1220, 840, scale, (250, 250, 251), fonts)
    fg, grey, rule = (34, 36, 42), (112, 116, 124), (226, 228, 232)
    accent = rng.choice([(110, 60, 130), (30, 90, 150), (140, 80, 30)])
    d = k["decoys"]
    society = pick(rng, k, *SOCIETY184)
    c.rect(0, 0, c.w, 60, (255, 255, 255))
    c.rect(0, 60, c.w, 1, rule)
    c.circle(22, 14, 32, accent)
    c.text(66, 18, ui(rng, k, ["{s} 论坛"], ["{s} forum"]).format(s=society), 17, fg, "chrome", bold=True)
    c.text_right(c.w - 70, 21, ui(rng, k, ["最新   分类   搜索"], ["Latest   Categories   Search"]), 13, grey, "chrome")
    face(c, c.w - 52, 14, 32, d[5])
    mx, mw = 60, 800
    title = capital(pick(rng, k, ["【求助】{d}", "想请设计帮忙：{d}"], ["Help wanted: {d}", "Design help needed: {d}"]).format(d=k["deliverable"]))
    y = lines_at(c, mx, 84, title, 23, fg, "meta", mw, 1.3, bold=True) + 6
    c.rect(mx, y + 4, 10, 10, accent)
    xx = mx + 16
    c.text(xx, y, ui(rng, k, ["活动与讲座"], ["Meetings & talks"]), 13, grey, "chrome")
    xx += c.width(ui(rng, k, ["活动与讲座"], ["Meetings & talks"]), 13) + 16
    chip(c, xx, y - 2, ui(rng, k, ["设计"], ["design"]), 11, grey, (238, 239, 242), "chrome")
    y += 40
    c.rect(mx, y, mw, 1, rule)
    y += 20
    parts = asked(rng, k, joined=rng.random() < 0.5)
    context = pick(rng, k, ["各位好，下一季的活动定下来了，馆里答应帮我们出物料。", "上次讲座来了六十多人，好多人问下次什么时候。"],
                   ["Hello all, next season's programme is settled and the record office has offered to help with the printing.",
                    "Over sixty came to the last talk and lots asked when the next one is."])
    posts = [(k["asker"], context + "\n" + parts, None, "body", ui(rng, k, ["由 {n} 发布 · 3天前"], ["Posted by {n} · 3 days ago"])),
             (d[0], pick(rng, k, ACKS184, EN_ACKS184), k["asker"], "meta", ui(rng, k, ["{n} · 2天前"], ["{n} · 2 days ago"])),
             (d[1], "@%s %s" % (d[2], pick(rng, k, ["周六抄录队还缺两个人，你来吗？", "你上次说的那本人口普查索引找到了吗？"],
                                            ["we're two short for Saturday's transcribing team, can you come?",
                                             "did you find that census index you mentioned?"])), None, "meta",
              ui(rng, k, ["{n} · 1天前"], ["{n} · 1 day ago"]))]
    headstone = rng.random() < 0.5
    first = parts.split("\n")[0]
    for i, (who, text, quote, role, byline) in enumerate(posts):
        tw = mw - 64
        qlines = wrap(c, first, 13, tw - 28) if quote else []
        tlines = wrap(c, text, 15, tw)
        h = 52 + (len(qlines) * 20 + 44 if quote else 0) + len(tlines) * 26 + (150 if i == 0 and headstone else 0) + 40
        if y + h > c.h - 10:
            break
        face(c, mx, y, 44, who)
        bx = mx + 64
        if i == 0:
            named(c, bx, y + 2, byline.format(n=who), who, 14, fg, "time", bold=True)
        else:
            c.text(bx, y + 2, byline.format(n=who), 14, fg, "meta", bold=True)
        c.text_right(mx + mw, y + 3, "#%d" % (i + 1), 12, grey, "chrome")
        yy = y + 36
        if quote:
            c.rect(bx, yy, tw, len(qlines) * 20 + 34, (244, 245, 248))
            c.rect(bx, yy, 3, len(qlines) * 20 + 34, accent)
            c.text(bx + 14, yy + 8, ui(rng, k, ["{n}："], ["{n}:"]).format(n=quote), 12, grey, "meta", bold=True)
            for j, ln in enumerate(qlines):
                c.text(bx + 14, yy + 28 + j * 20, ln, 13, grey, "quote")
            yy += len(qlines) * 20 + 44
        ctx = wrap(c, context, 15, tw) if i == 0 else []
        for ln in tlines:
            c.text(bx, yy, ln, 15, fg, "meta" if ln in ctx or role != "body" else "body")
            yy += 26
        if i == 0 and headstone:
            stone = (168, 170, 166)
            c.rect(bx, yy + 6, 220, 136, (120, 150, 100), radius=6)
            c.rect(bx + 70, yy + 26, 80, 108, stone, radius=30)
            for j in range(4):
                c.rect(bx + 86, yy + 56 + j * 14, 48, 3, mix(stone, (60, 60, 60), 0.5))
            yy += 150
        c.text(bx, yy + 8, ui(rng, k, ["♥ %d   回复   分享"], ["♥ %d   Reply   Share"]) % rng.randrange(1, 30), 12, grey, "chrome")
        y += h
        c.rect(mx, y - 12, mw, 1, rule)
    if y + 60 < c.h:
        c.rect(mx + 64, y + 8, 90, 36, accent, radius=6)
        c.text(mx + 84, y + 16, ui(rng, k, ["回复"], ["Reply"]), 14, (255, 255, 255), "chrome")
    # the right column
    sx = mx + mw + 40
    sw = c.w - sx - 30
    c.text(sx, 96, ui(rng, k, ["参与者"], ["Participants"]), 13, grey, "chrome", bold=True)
    for i, who in enumerate([k["asker"], d[0], d[1], d[2]]):
        face(c, sx + i * 38, 122, 30, who)
    c.text(sx, 176, ui(rng, k, ["回复 2 · 浏览 {n}"], ["2 replies · {n} views"]).format(n=rng.randrange(60, 600)), 12, grey, "meta")
    c.rect(sx, 210, sw, 1, rule)
    c.text(sx, 226, ui(rng, k, ["下次聚会"], ["Next meeting"]), 13, grey, "chrome", bold=True)
    talk = pick(rng, k, ["10月8日 19:00 · 会所\n{n}：从济贫档案里找祖先", "10月8日 19:00 · 档案馆报告厅\n{n}：读懂老地契"],
                ["Wed 8 Oct, 7:30 pm, the Institute\n{n}: finding ancestors in the poor law records",
                 "Wed 8 Oct, 7:30 pm, record office lecture room\n{n}: reading old deeds"]).format(n=d[4])
    y = lines_at(c, sx, 254, talk, 13, fg, "meta", sw, 1.6) + 14
    c.rect(sx, y, sw, 1, rule)
    c.text(sx, y + 16, ui(rng, k, ["相关话题"], ["Related topics"]), 13, grey, "chrome", bold=True)
    related = pick(rng, k, [["1851年人口普查抄录进度", "谁有柳塘教区的墓地平面图？", "新会员请先看这里"]],
                   [["1851 census transcription progress", "Anyone have a plan of the churchyard?", "New members: start here"]])
    y += 44
    for t in related:
        y = lines_at(c, sx, y, t, 13, accent, "meta", sw, 1.4) + 12
    return c, k["truth"]


def cx_job_slip_photo(rng, scale, fonts):
    """A paper design and print job slip filled in by hand and photographed on the search room desk: the name field
    with the asker's, her section, what is wanted with the request, the size and the date needed, approved by her
    line manager and received by the designer; beside it a reader's pink order slip with the reader's name, a
    pencil and a colleague's sticky note."""
    k = content184(rng, *novel.item(rng, SLIP184), no_size=0.15, no_deadline=0.1)
    desk = rng.choice([(96, 108, 96), (122, 104, 84), (84, 92, 108)])
    c = Canvas(1040, 800, scale, desk, fonts)
    d = k["decoys"]
    office = pick(rng, k, *OFFICE184)
    for j in range(0, 800, 40):  # the desk's leather, worn in bands
        c.rect(0, j, c.w, 40, mix(desk, (0, 0, 0), rng.uniform(0.0, 0.06)))
    ink = (40, 42, 48)
    paper = (252, 252, 248)
    pen = rng.choice([(30, 50, 140), (34, 34, 40)])
    # the job slip
    sx, sy, sw, sh = 60, 40, 560, 720
    c.rect(sx + 6, sy + 8, sw, sh, mix(desk, (0, 0, 0), 0.4))
    c.rect(sx, sy, sw, sh, paper)
    c.text(sx + 28, sy + 24, office, 13, ink, "chrome")
    c.text(sx + 28, sy + 46, ui(rng, k, ["设计与印制申请单"], ["DESIGN & PRINT JOB SLIP"]), 19, ink, "chrome", bold=True)
    c.text_right(sx + sw - 28, sy + 28, "No. %04d" % rng.randrange(100, 2000), 12, (180, 40, 40), "chrome")
    c.rect(sx + 28, sy + 80, sw - 56, 2, ink)
    labels = ui(rng, k, [("姓名", "部门", "需要什么（请写清楚用途）", "尺寸", "需要日期", "审批（部门负责人）", "接收（设计）")],
                [("Name", "Section", "What is needed (and what for)", "Size", "Date needed", "Approved (line manager)",
                  "Received (design)")])
    section = pick(rng, k, ["公众服务部", "保管部", "修复室", "数字化组"], ["Public Services", "Collections", "Conservation", "Digitisation"])

    def field(y, label, value, role, lines=1):
        c.text(sx + 28, y, label, 12, (90, 92, 98), "chrome")
        for j in range(lines):
            c.rect(sx + 28, y + 46 + j * 36, sw - 56, 1, (150, 152, 160))
        yy = y + 18
        for ln in (in_pen(c, HAND184, wrap, value, 20, sw - 70)[:lines] if value else []):
            pen_text(c, HAND184, sx + 34, yy, ln, 20, pen, role)
            yy += 36
        return y + 30 + 36 * lines

    y = sy + 100
    y = field(y, labels[0], k["asker"], "sender")
    y = field(y, labels[1], section, "meta")
    text = asked(rng, k, size=False, deadline=False)
    y = field(y, labels[2], text, "body", lines=max(2, min(5, len(in_pen(c, HAND184, wrap, text, 20, sw - 70)))))
    y = field(y, labels[3], k["size_text"], "body")
    y = field(y, labels[4], due(k), "body")
    y = field(y, labels[5], d[1], "meta")
    if y + 70 < sy + sh:
        y = field(y, labels[6], d[0], "meta")
    c.text(sx + 28, sy + sh - 30, ui(rng, k, ["一式两联：白联交设计，黄联自留"], ["White copy to design, yellow copy kept by you"]), 10,
           (110, 112, 118), "chrome")
    # the reader's order slip
    ox, oy, ow, oh = 660, 90, 330, 260
    c.rect(ox + 5, oy + 6, ow, oh, mix(desk, (0, 0, 0), 0.4))
    c.rect(ox, oy, ow, oh, (250, 214, 222))
    c.text(ox + 18, oy + 16, ui(rng, k, ["调档单 · 读者联"], ["DOCUMENT ORDER · reader's copy"]), 13, ink, "chrome", bold=True)
    order = [(ui(rng, k, ["读者"], ["Reader"]), d[3]), (ui(rng, k, ["读者证号"], ["Ticket no."]), "R%05d" % rng.randrange(10000, 99999)),
             (ui(rng, k, ["档号"], ["Reference"]), "%s/%d/%d" % (rng.choice(["PR", "DE", "QS"]), rng.randrange(2, 80), rng.randrange(1, 20))),
             (ui(rng, k, ["座位"], ["Seat"]), str(rng.randrange(1, 24)))]
    for i, (label, value) in enumerate(order):
        c.text(ox + 18, oy + 56 + i * 48, label, 11, (90, 70, 76), "chrome")
        c.rect(ox + 110, oy + 76 + i * 48, ow - 130, 1, (160, 120, 130))
        pen_text(c, HAND184, ox + 116, oy + 48 + i * 48, fit(c, value, 18, ow - 140), 18, (34, 34, 40), "meta")
    # a pencil: only pencils in the search room
    line(c, [(670, 420), (990, 470)], (60, 120, 70), 11)
    line(c, [(990, 470), (1012, 474)], (220, 196, 150), 9)
    line(c, [(1008, 473), (1016, 475)], (50, 50, 50), 3)
    # the sticky note
    nx, ny = 700, 520
    c.rect(nx + 4, ny + 5, 240, 170, mix(desk, (0, 0, 0), 0.4))
    c.rect(nx, ny, 240, 170, (255, 236, 130))
    note = pick(rng, k, ["复印机又卡纸了，\n别用二楼那台\n—— {n}", "下午的读者\n改到三点\n—— {n}"],
                ["Copier jammed again,\nuse the one downstairs\n— {n}", "Afternoon reader\nmoved to 3pm\n— {n}"]).format(n=d[4])
    yy = ny + 18
    for said_line in note.split("\n"):
        for bit in in_pen(c, HAND184, wrap, said_line, 17, 210):
            pen_text(c, HAND184, nx + 16, yy, bit, 17, (40, 40, 40), "meta")
            yy += 32
    photographed(c, rng)
    return c, k["truth"]


def cx_map_viewer(rng, scale, fonts):
    """The online catalogue's image viewer open on a tithe map: the item's description down the left (reference,
    dates, the depositor, who digitised it), the map with its toolbar; toasts stacked over the lower right, the
    asker's "shared a folder with you" with her note holding the request above a colleague's comment on the item
    and a finished download; the signed-in member of staff at the top."""
    k = content184(rng, *novel.item(rng, VIEWER184))
    c = Canvas(1360, 840, scale, (40, 42, 46), fonts)
    fg, grey, rule = (30, 32, 38), (108, 112, 120), (222, 224, 228)
    white = (255, 255, 255)
    accent = rng.choice([(0, 104, 150), (150, 50, 60), (60, 110, 60)])
    d = k["decoys"]
    me = d[0]
    office = pick(rng, k, *OFFICE184)
    parish = pick(rng, k, *PARISHES184)
    c.rect(0, 0, c.w, 56, white)
    c.rect(0, 56, c.w, 1, rule)
    c.rect(20, 14, 28, 28, accent, radius=4)
    c.text(60, 17, ui(rng, k, ["{o} 在线目录"], ["{o} online catalogue"]).format(o=office), 16, fg, "chrome", bold=True)
    c.rect(460, 11, 380, 34, (242, 243, 246), radius=6)
    c.text(476, 19, ui(rng, k, ["搜索档号、题名、地名"], ["Search references, titles, places"]), 13, grey, "chrome")
    face(c, c.w - 46, 12, 32, me)
    c.text_right(c.w - 56, 19, me, 13, fg, "meta")
    # the description
    lw = 320
    c.rect(0, 57, lw, c.h - 57, white)
    c.rect(lw, 57, 1, c.h - 57, rule)
    ref = "D/P %d/3/%d" % (rng.randrange(10, 90), rng.randrange(1, 6))
    c.text(24, 76, ui(rng, k, ["目录 / 教区档案 / {p}"], ["Catalogue / Parishes / {p}"]).format(p=parish), 11, accent, "chrome")
    y = lines_at(c, 24, 102, ui(rng, k, ["{p}教区什一税地图"], ["Tithe map of {p} parish"]).format(p=parish), 17, fg, "meta", lw - 48, 1.4,
                 bold=True) + 10
    rows = [(ui(rng, k, ["档号"], ["Reference"]), ref),
            (ui(rng, k, ["日期"], ["Date"]), "1841"),
            (ui(rng, k, ["形成者"], ["Creator"]), ui(rng, k, ["什一税委员会"], ["Tithe Commissioners"])),
            (ui(rng, k, ["寄存人"], ["Deposited by"]), d[3]),
            (ui(rng, k, ["数字化"], ["Digitised by"]), d[2]),
            (ui(rng, k, ["开放情况"], ["Access"]), ui(rng, k, ["开放"], ["Open"])),
            (ui(rng, k, ["载体"], ["Extent"]), ui(rng, k, ["羊皮纸 1 幅，4 张拼接"], ["1 map on parchment, 4 sheets"]))]
    for label, value in rows:
        c.text(24, y, label, 12, grey, "chrome")
        y = lines_at(c, 24, y + 18, value, 13, fg, "meta", lw - 48, 1.4) + 10
    c.rect(24, y + 6, 130, 34, accent, radius=6)
    c.text(44, y + 14, ui(rng, k, ["下载原图"], ["Download"]), 13, white, "chrome")
    # the map and its toolbar
    vx, vy = lw + 1, 57
    c.rect(vx, vy, c.w - vx, 46, (52, 54, 60))
    for i, t in enumerate(ui(rng, k, [["放大", "缩小", "旋转", "全屏", "对比"]], [["Zoom in", "Zoom out", "Rotate", "Full screen", "Compare"]])):
        c.text(vx + 24 + i * 100, vy + 14, t, 12, (220, 222, 228), "chrome")
    c.text_right(c.w - 24, vy + 14, ui(rng, k, ["第 2 张，共 4 张 · 45%"], ["Sheet 2 of 4 · 45%"]), 12, (200, 202, 208), "chrome")
    # the toasts, newest on top, pushed up from the foot
    tw = 400
    tx = c.w - tw - 24
    folder = pick(rng, k, ["{d} 参考图", "{d} 素材"], ["{D} - refs", "{D} - images"]).format(d=k["deliverable"], D=capital(k["deliverable"]))
    verb = ui(rng, k, ["{n} 共享给你一个文件夹"], ["{n} shared a folder with you"]).format(n=k["asker"])
    note = wrap(c, asked(rng, k, joined=True), 13, tw - 32)
    share = (ui(rng, k, ["云盘"], ["Drive"]), ui(rng, k, ["刚刚"], ["now"]), verb, [fit(c, folder, 13, tw - 32)], note,
             tuple(ui(rng, k, [["打开", "稍后"]], [["Open", "Later"]])))
    comment = (ui(rng, k, ["目录"], ["Catalogue"]), ui(rng, k, ["8分钟前"], ["8m ago"]),
               ui(rng, k, ["{n} 评论了 {r}"], ["{n} commented on {r}"]).format(n=d[1], r=ref),
               [fit(c, pick(rng, k, ["第3张右下角有一处霉斑，要不要先送修复？", "分摊表的编号和地图对上了"],
                                ["Mould spot on sheet 3, bottom right - conservation first?",
                                 "Apportionment numbers match the map"]), 13, tw - 32)],
               [], ())
    done = (ui(rng, k, ["下载"], ["Downloads"]), ui(rng, k, ["20分钟前"], ["20m ago"]), ui(rng, k, ["下载完成"], ["Download complete"]),
            ["%s_%s.tif · %d MB" % (ref.replace(" ", "").replace("/", "-"), ui(rng, k, ["第2张"], ["sheet2"]), rng.randrange(90, 400))],
            [], ())
    stack = [share, comment, done]

    def height(t):
        return 64 + 20 * len(t[3]) + 20 * len(t[4]) + (44 if t[5] else 0)

    y = c.h - 24 - sum(height(t) + 12 for t in stack) + 12
    tithe_map(c, vx + 40, vy + 76, c.w - vx - 80, c.h - vy - 110, rng, avoid=(tx - 24, y - 20))
    for app, when, title, meta, body, buttons in stack:
        h = height((app, when, title, meta, body, buttons))
        hide_under(c, tx, y, tw + 4, h + 6)
        c.rect(tx + 3, y + 5, tw, h, (20, 20, 24), radius=10)
        c.rect(tx, y, tw, h, white, radius=10)
        c.rect(tx + 14, y + 14, 18, 18, accent, radius=4)
        c.text(tx + 40, y + 15, app, 11, grey, "chrome")
        c.text_right(tx + tw - 16, y + 15, when, 11, grey, "time")
        if body:
            named(c, tx + 14, y + 40, fit(c, title, 14, tw - 28), k["asker"], 14, fg, "meta", bold=True)
        else:
            c.text(tx + 14, y + 40, fit(c, title, 14, tw - 28), 14, fg, "meta", bold=True)
        yy = y + 62
        for ln in meta:
            c.text(tx + 14, yy, ln, 13, grey, "meta")
            yy += 20
        for ln in body:
            c.text(tx + 14, yy, ln, 13, fg, "body")
            yy += 20
        for i, b in enumerate(buttons):
            bw = (tw - 42) / 2
            c.rect(tx + 14 + i * (bw + 14), yy + 6, bw, 30, accent if i == 0 else (240, 241, 244), radius=6)
            c.text(tx + 14 + i * (bw + 14) + (bw - c.width(b, 12)) / 2, yy + 13, b, 12, white if i == 0 else fg, "chrome")
        y += h + 12
    return c, k["truth"]


def cx_talk_backstage(rng, scale, fonts):
    """An online talk's window on a desktop: the speaker sharing a tithe map slide, the host's and the speaker's video
    tiles, and down the right the panelists' backstage chat, each message "Name: what was said" beside its time (the
    audience's questions wait in their own tab); the host and the speaker about the talk, the asker explaining and
    then asking for the design work, the designer answering. The earliest messages scroll away when the request
    would not fit."""
    k = content184(rng, *novel.item(rng, TALK184))
    c = Canvas(1320, 820, scale, (30, 32, 36), fonts)
    fg, grey = (232, 234, 238), (150, 154, 162)
    accent = rng.choice([(45, 140, 255), (40, 170, 120), (230, 120, 50)])
    d = k["decoys"]
    host, speaker = d[1], d[4]
    office = pick(rng, k, *OFFICE184)
    parish = pick(rng, k, *PARISHES184)
    c.rect(0, 0, c.w, 40, (22, 24, 28))
    topic = ui(rng, k, ["网络讲座：读懂什一税地图 · {o}"], ["Online talk: reading tithe maps · {o}"]).format(o=office)
    c.text(16, 11, fit(c, topic, 13, 700), 13, fg, "chrome")
    c.rect(c.w - 150, 9, 12, 12, (230, 60, 60), radius=6)
    c.text(c.w - 132, 10, ui(rng, k, ["直播中 47:12"], ["Live 47:12"]), 12, fg, "time")
    # the shared slide
    sx, sy, sw, sh = 20, 56, 840, 480
    c.rect(sx, sy, sw, sh, (250, 248, 242))
    c.text(sx + 28, sy + 20, ui(rng, k, ["{p}，1841：地块与分摊表"], ["{p}, 1841: plots and the apportionment"]).format(p=parish), 20,
           (40, 40, 44), "meta", bold=True)
    tithe_map(c, sx + 28, sy + 64, sw - 56, sh - 96, rng, labels=False)
    c.text(sx, sy + sh + 8, ui(rng, k, ["{n} 正在共享屏幕"], ["{n} is sharing their screen"]).format(n=speaker), 12, grey, "meta")
    # the video tiles
    for i, (who, label) in enumerate([(speaker, ui(rng, k, ["主讲"], ["Speaker"])), (host, ui(rng, k, ["主持"], ["Host"])),
                                      (d[0], ui(rng, k, ["嘉宾"], ["Panelist"]))]):
        tx, ty, tw, th = 20 + i * 284, 570, 272, 160
        c.rect(tx, ty, tw, th, (48, 50, 58), radius=8)
        face(c, tx + tw / 2 - 30, ty + 34, 60, who)
        c.rect(tx + 8, ty + th - 30, tw - 16, 22, (30, 32, 36), radius=4)
        c.text(tx + 14, ty + th - 27, fit(c, "%s · %s" % (who, label), 12, tw - 32), 12, fg, "meta")
    bar = ui(rng, k, [["静音", "视频", "共享", "参与者 %d", "问答", "聊天", "离开"]],
             [["Mute", "Video", "Share", "Participants %d", "Q&A", "Chat", "Leave"]])
    bx = 40
    for i, b in enumerate(bar):
        b = b.replace("%d", str(rng.randrange(60, 240)))
        c.text(bx, c.h - 40, b, 12, (230, 80, 80) if i == len(bar) - 1 else fg, "chrome")
        bx += c.width(b, 12) + 48
    # the chat
    px = 890
    pw = c.w - px
    c.rect(px, 40, pw, c.h - 40, (255, 255, 255))
    cfg, cgrey, rule = (30, 32, 38), (110, 114, 122), (226, 228, 232)
    tabs = ui(rng, k, [["问答 (%d)", "嘉宾聊天"]], [["Q&A (%d)", "Panelists"]])
    c.text(px + 24, 56, tabs[0] % rng.randrange(3, 12), 14, cgrey, "chrome")
    c.text(px + 150, 56, tabs[1], 14, cfg, "chrome", bold=True)
    c.rect(px + 150, 80, c.width(tabs[1], 14, True), 3, accent)
    c.rect(px, 83, pw, 1, rule)
    c.text(px + 24, 96, ui(rng, k, ["只有主持人和嘉宾能看到这里的消息"], ["Only hosts and panelists can see these messages"]), 11, cgrey, "chrome")
    colon = "：" if not k["english"] else ": "
    asker_said = pick(rng, k, ["趁大家都在，{w}", "说个事，{w}"], ["While we're all here: {w}", "Something quick: {w}"]).format(
        w=pick(rng, k, ["报名的人比上一场多一倍，下一场得早点宣传。", "好几位观众在问答里问有没有资料可以带走。"],
               ["twice as many signed up as last time, so the next one wants publicising early.",
                "several people in Q&A are asking for something to take away."]))
    before = [(host, "19:02", pick(rng, k, ["开始录了，{n}准备好就可以开始。", "人差不多齐了，两分钟后开始。"],
                                    ["Recording's on, start whenever you're ready {n}.", "Nearly everyone's in, we go in two minutes."])
               .format(n=speaker), "meta"),
              (speaker, "19:03", pick(rng, k, ["好，我先共享地图。", "声音清楚吗？"], ["OK, sharing the map now.", "Can you hear me clearly?"]), "meta"),
              (d[2], "19:20", pick(rng, k, CHATTER184, EN_CHATTER184), "meta"),
              (host, "19:34", pick(rng, k, ["问答里有人问{n}的地块，结束前一起回答。", "问答攒了八个问题了。"],
                                    ["Someone in Q&A is asking about {n}'s plot, let's take it at the end.",
                                     "Eight questions waiting in Q&A."])
               .format(n=others184(rng, k, 1)[0]), "meta")]
    core = [(k["asker"], "19:41", asker_said, "meta"),
            (k["asker"], "19:41", asked(rng, k, joined=True), "body"),
            (d[0], "19:43", pick(rng, k, ACKS184, EN_ACKS184), "meta")]
    after = [(host, "19:45", pick(rng, k, ["好，五分钟后转问答。", "下一张讲完就收尾。"], ["Good, Q&A in five minutes.", "Wrap up after the next slide."]),
              "meta")]
    mark = mix((255, 255, 255), accent, 0.12)
    tx, tw = px + 24, pw - 48

    def show(c, turns, y):
        for who, at, text, role in turns:
            head = who + colon
            if role == "body":
                end = spoken(Canvas(c.w, 3000, 1, (255, 255, 255), fonts), tx, y + 18, head, text, 14, cfg, "sender", role, tw)
                c.rect(tx - 8, y - 6, tw + 16, end - y + 4, mark, radius=6)
            c.text(tx, y, at, 11, cgrey, "time")
            y = spoken(c, tx, y + 18, head, text, 14, cfg, "sender" if who == k["asker"] else "meta", role, tw) + 12
        return y

    bottom = c.h - 80
    while show(Canvas(c.w, 3000, 1, (255, 255, 255), fonts), before + core + after, 124) > bottom and (after or before):
        if after:
            after.pop()
        else:
            before.pop(0)
    show(c, before + core + after, 124)
    c.rect(px, c.h - 64, pw, 1, rule)
    c.rect(px + 16, c.h - 52, pw - 32, 38, (244, 245, 247), radius=8)
    c.text(px + 30, c.h - 42, ui(rng, k, ["发给：所有嘉宾"], ["To: all panelists"]), 12, cgrey, "chrome")
    return c, k["truth"]


def cx_request_register(rng, scale, fonts):
    """The intranet's register of design and print requests: filters over a table of rows (reference, item, the
    requester, section, size, date needed, status, who handles it), the asker's row selected and its details open
    under the table with the request's description and a reply; the other rows are colleagues' requests, some done;
    the signed-in member of staff at the top."""
    k = content184(rng, *novel.item(rng, REGISTER184), no_size=0.1, no_deadline=0.1)
    c = Canvas(1380, 760, scale, (244, 245, 247), fonts)
    fg, grey, rule = (30, 32, 38), (108, 112, 120), (222, 224, 228)
    white = (255, 255, 255)
    accent = rng.choice([(0, 94, 140), (120, 60, 30), (80, 70, 160)])
    d = k["decoys"]
    office = pick(rng, k, *OFFICE184)
    c.rect(0, 0, c.w, 54, mix(accent, (0, 0, 0), 0.3))
    c.text(22, 16, ui(rng, k, ["{o} 内网"], ["{o} intranet"]).format(o=office), 15, white, "chrome", bold=True)
    c.text(300, 18, ui(rng, k, ["首页   通讯录   值班表   设计与印制   IT 报修"], ["Home   People   Rotas   Design & print   IT help"]), 13,
           (226, 230, 236), "chrome")
    face(c, c.w - 46, 11, 32, d[5])
    c.text_right(c.w - 56, 18, d[5], 13, white, "meta")
    c.text(30, 74, ui(rng, k, ["设计与印制需求登记"], ["Design & print requests"]), 22, fg, "chrome", bold=True)
    xx = 30
    for f in ui(rng, k, [["全部", "待处理", "进行中", "已完成", "本季度"]], [["All", "New", "In hand", "Done", "This quarter"]]):
        xx = chip(c, xx, 114, f, 12, white if f in ("全部", "All") else fg, accent if f in ("全部", "All") else (230, 232, 236), "chrome") + 2
    new = ui(rng, k, ["+ 新建需求"], ["+ New request"])
    c.rect(c.w - 50 - c.width(new, 13), 108, c.width(new, 13) + 20, 32, accent, radius=6)
    c.text(c.w - 40 - c.width(new, 13), 115, new, 13, white, "chrome")
    heads = ui(rng, k, [["编号", "事项", "申请人", "部门", "尺寸", "需要日期", "状态", "经办"]],
               [["Ref", "Item", "Requester", "Section", "Size", "Needed by", "Status", "Handled by"]])
    xs = [46, 116, 380, 530, 660, 860, 1060, 1170]
    tx, tw = 30, c.w - 60
    c.rect(tx, 158, tw, c.h - 176, white, radius=8, outline=rule)
    for x, h in zip(xs, heads):
        c.text(x, 174, h, 12, grey, "chrome", bold=True)
    c.rect(tx, 200, tw, 1, rule)
    sections = pick(rng, k, [["公众服务部", "保管部", "修复室", "数字化组", "馆长办公室"]],
                    [["Public Services", "Collections", "Conservation", "Digitisation", "Archivist's office"]])
    other = CHAT184 + FORUM184 + SLIP184 + VIEWER184 + TALK184
    rng.shuffle(other)
    states = ui(rng, k, [["已完成", "进行中", "待处理"]], [["Done", "In hand", "New"]])
    rows = []
    for i, t in enumerate(other[:6]):
        what = pick(rng, k, [t[0][0]], [t[1][0]])
        size = pick(rng, k, *rng.choice(t[2]))[0]
        when = re.sub(r"^by ", "", pick(rng, k, [x[0] for x in DEADLINES184], [x[0] for x in EN_DEADLINES184]))
        who = d[1 + i] if i < 5 else others184(rng, k, 1)[0]
        rows.append(["R-%03d" % (132 + i * 3), capital(what), who, rng.choice(sections), size, when,
                     states[0] if i < 3 else states[1], d[0] if i % 2 else others184(rng, k, 1)[0], False])
    mine = ["R-%03d" % 153, capital(k["deliverable"]), k["asker"], rng.choice(sections), dash(k["size_text"]), dash(due(k)),
            states[2], d[0], True]
    rows.insert(rng.randrange(3, 7), mine)
    for i, r in enumerate(rows):  # numbered in the order they came in
        r[0] = "R-%03d" % (140 + i * 2)
    no = mine[0]
    widths = [b - a - 14 for a, b in zip(xs, xs[1:] + [tx + tw])]
    y = 214
    for r in rows:
        sel = r[-1]
        # the item, the size and the date wrap onto a second line rather than lose their ends
        cells = [wrap(c, v, 13, widths[j])[:2] if j in (1, 4, 5) else [fit(c, v, 13, widths[j])] for j, v in enumerate(r[:8])]
        rh = 22 + 18 * max(len(cell) for cell in cells)
        if sel:
            c.rect(tx + 1, y - 8, tw - 2, rh, mix(white, accent, 0.1))
            c.rect(tx + 1, y - 8, 4, rh, accent)
        for j, (x, cell) in enumerate(zip(xs, cells)):
            role = ("sender" if j == 2 else "body" if j in (4, 5) else "meta") if sel else "meta"
            for i, ln in enumerate(cell):
                c.text(x, y + i * 18, ln, 13, fg if j != 0 else grey, role, bold=sel and j == 1)
        y += rh
        c.rect(tx, y - 8, tw, 1, rule)
        if sel:
            c.rect(tx + 1, y - 7, tw - 2, 1, accent)
    # the selected row's details
    y += 14
    c.text(46, y, ui(rng, k, ["{n} 详情"], ["{n} details"]).format(n=no), 15, fg, "chrome", bold=True)
    y += 32
    dw = 760
    text = asked(rng, k, size=False, deadline=False)
    if rng.random() < 0.5:
        text = pick(rng, k, ["之前那版是几年前做的，信息都过时了。\n", "开放日那天会有很多第一次来的人。\n"],
                    ["The last one was made years ago and it's out of date.\n", "Lots of first-time visitors are expected.\n"]) + text
    c.text(46, y, ui(rng, k, ["需求说明"], ["Description"]), 12, grey, "chrome")
    yy = lines_at(c, 46, y + 22, text, 14, fg, "body", dw - 20, 1.6)
    c.text(46, yy + 6, ui(rng, k, ["附件：参考照片.zip"], ["Attachment: reference_photos.zip"]), 12, accent, "meta")
    rx = 46 + dw + 40
    c.rect(rx - 20, y - 6, 1, c.h - y - 30, rule)
    c.text(rx, y, ui(rng, k, ["回复"], ["Replies"]), 12, grey, "chrome")
    face(c, rx, y + 26, 26, d[0])
    c.text(rx + 36, y + 26, fit(c, d[0], 13, 300), 13, fg, "meta", bold=True)
    c.text(rx + 36, y + 46, ui(rng, k, ["今天 09:15"], ["Today 09:15"]), 11, grey, "time")
    lines_at(c, rx, y + 74, pick(rng, k, ACKS184, EN_ACKS184), 13, fg, "meta", c.w - rx - 50, 1.5)
    return c, k["truth"]


LOOKS184 = {name[3:]: f for name, f in globals().items() if name.startswith("cx_")}


if __name__ == "__main__":
    novel.main_of(LOOKS184, "novel184.")
