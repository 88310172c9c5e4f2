#!/usr/bin/python3 -B
"""A hundred-and-seventy-fourth group of screens, all from blacksmiths and farriers (a
farriery practice's crew in a group chat on a phone with the day's round card
and a photo of a shod hoof in it, an ironworks' desktop team channel in its
compact view with each line "name: text" and the channel's files beside it, a
forge's office mail in a browser's webmail forwarding a client's enquiry under
her own note, the farriers' booking system open on a livery yard's record
with a design request's label and value rows and a toast, a blacksmiths'
guild forum topic with its byline, summary bar and replies, the forge's
chalkboard photographed with the week's jobs and a request chalked and signed
under them, a farriers' association evening's calendar event opened with its
organiser and guests, a forms app on a phone open on one response to the
forge's design request form), with names, deliverables, asks, sizes,
deadlines, labels and chatter of their own.

For evaluation only: these looks and this vocabulary are never trained or
tuned on, so the score on them is a check of how far the engine reads screens
it was not fitted to. Keep this file out of every training command; score
the set once.

  /usr/bin/python3 -B novel174.py --out DIR [--seed novel174] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel174.<look>", held out), so score.py reads the set
unchanged.
"""

import math

import gen
import novel
import novel101
from draw import Canvas
from novel import asked, capital, chip, dash, due, face, lines_at, mix, pick, wrap
from novel5 import fit, timeline, ui
from novel16 import chat_end, chat_feed, face_rows, in_pen, named, pen_text, photographed

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

COMMON174 = "耿邢费阎钟薛郝邝"
RARE174 = "郅缐"
GIVEN174 = ["铸岩", "锻川", "焰舒", "砧平", "钢禾", "镕宁", "铄言", "煅秋", "镔然", "火旺", "铁生", "德铸", "炜安"]
EN_FIRST174 = ["Wayland", "Bartram", "Sennen", "Tresa", "Ancel", "Hamo", "Edelina", "Mabella"]
EN_LAST174 = ["Spurrier", "Ferrers", "Horsnell", "Clinch", "Farrant", "Furbisher", "Marshall", "Coulter", "Hammond", "Stirrup"]
PINYIN174 = ["Geng Zhuyan", "Xing Duanchuan", "Fei Yanshu", "Yan Zhenping", "Zhong Ganghe", "Xue Binran"]

ASKS174 = ["想请设计给铺子配个{d}", "{d}劳烦设计出把力", "我们这边想要个{d}，设计得空吗", "请设计帮忙张罗一个{d}"]
EN_ASKS174 = ["Would design mind drawing a {d} for us?", "Any chance of design doing a {d}?", "Could design draft us a {d}?",
              "A {d} from design would help us no end"]
# vans and banners are measured large, cards and labels small, leaflets as pages, posts in pixels, cut steel in mm
LARGE174 = ([("宽3.85米 高1.45米", "3.85m×1.45m"), ("275×85厘米", "275cm×85cm"), ("2050×700mm", "2050mm×700mm"), ("A0 单幅", "A0")],
            [("3.85 m long by 1.45 m high", "3.85m×1.45m"), ("275 x 85 cm", "275cm×85cm"), ("2050 x 700 mm", "2050mm×700mm"),
             ("A0, a single sheet", "A0")])
SMALL174 = ([("92×62毫米", "92mm×62mm"), ("A7 竖版", "A7"), ("9.2×13.5cm", "9.2cm×13.5cm"), ("68×102毫米", "68mm×102mm")],
            [("92 x 62 mm", "92mm×62mm"), ("A7, upright", "A7"), ("9.2 by 13.5 cm", "9.2cm×13.5cm")])
PAGE174 = ([("A5 折页 四面", "A5"), ("178×254毫米", "178mm×254mm"), ("B5 单面", "B5")],
           [("A5, a four-sided fold", "A5"), ("178 x 254 mm", "178mm×254mm"), ("B5, single-sided", "B5")])
SCREEN174 = ([("1300*1625 竖图", "1300×1625"), ("1260*1890", "1260×1890"), ("1400*1750", "1400×1750")],
             [("1300 x 1625 pixels", "1300×1625"), ("1260 by 1890 px", "1260×1890"), ("1400 x 1750, upright", "1400×1750")])
WIDE174 = ([("2200*1100 横图", "2200×1100"), ("2560*1200", "2560×1200")],
           [("2200 x 1100 pixels", "2200×1100"), ("2560 by 1200, wide", "2560×1200")])
METAL174 = ([("宽760 高520毫米", "760mm×520mm"), ("940×310mm", "940mm×310mm"), ("1120×390毫米", "1120mm×390mm")],
            [("760 mm wide by 520 mm high", "760mm×520mm"), ("940 x 310 mm", "940mm×310mm"), ("1120 by 390 mm", "1120mm×390mm")])
# what each look's asker is most likely to want, each with the sizes it is measured in
CHAT174 = [(("钉蹄车车身涂装", "车身涂装"), ("shoeing van livery", "shoeing van"), [LARGE174]),
           (("蹄后护理卡", "蹄后护理卡"), ("hoof aftercare card", "hoof aftercare"), [SMALL174]),
           (("学徒钉蹄师招募海报", "学徒钉蹄师"), ("apprentice farrier wanted poster", "apprentice farrier"), [LARGE174, SCREEN174])]
CHANNEL174 = [(("壁炉火篮价目单", "火篮价目"), ("fire basket price list", "fire basket price"), [PAGE174]),
              (("手锻挂钩展示卡", "挂钩展示卡"), ("forged hook display card", "forged hook"), [SMALL174]),
              (("铁艺栏杆样品册", "栏杆样品册"), ("railings pattern book", "railings pattern"), [PAGE174])]
MAIL174 = [(("风向标图样", "风向标"), ("weathervane artwork", "weathervane"), [METAL174]),
           (("铁艺门牌字样", "门牌字样"), ("house name sign lettering", "house name sign"), [METAL174]),
           (("长椅纪念铭牌", "长椅纪念"), ("memorial bench plate", "bench plate"), [METAL174, SMALL174])]
RECORD174 = [(("马场钉蹄日告示", "钉蹄日告示"), ("yard shoeing day notice", "yard shoeing day"), [PAGE174, LARGE174]),
             (("到访提醒卡", "到访提醒卡"), ("visit reminder card", "visit reminder"), [SMALL174]),
             (("蹄况记录表", "蹄况记录"), ("hoof record sheet", "hoof record"), [PAGE174])]
FORUM174 = [(("锻铁大会横幅", "锻铁大会横幅"), ("forging meet banner", "forging meet"), [LARGE174]),
            (("协会会徽布章", "会徽布章"), ("guild cloth badge", "cloth badge"), [SMALL174]),
            (("锻造比赛获奖证书", "锻造比赛"), ("forging contest winner's certificate", "forging contest"), [PAGE174])]
BOARD174 = [(("亲子打铁课海报", "亲子打铁"), ("parent-and-child forging session poster", "parent-and-child"), [LARGE174, SCREEN174]),
            (("炉边故事会海报", "炉边故事会"), ("fireside stories evening poster", "fireside stories"), [LARGE174, SCREEN174]),
            (("作坊门外立式招牌", "立式招牌"), ("roadside sign for the forge", "roadside sign"), [LARGE174])]
INVITE174 = [(("继续教育夜海报", "继续教育夜海报"), ("CPD evening poster", "CPD evening poster"), [LARGE174, SCREEN174]),
             (("讲座封面页", "讲座封面"), ("lecture cover slide", "cover slide"), [WIDE174]),
             (("协会晚餐席位牌", "席位牌"), ("association supper seating cards", "seating cards"), [SMALL174])]
FORM174 = [(("护蹄膏铁罐标签", "护蹄膏"), ("hoof balm tin label", "hoof balm"), [SMALL174]),
           (("钉蹄价目表", "钉蹄价目"), ("shoeing price list", "shoeing price"), [PAGE174]),
           (("矫形钉蹄病例图", "矫形钉蹄"), ("remedial shoeing case post", "remedial shoeing"), [SCREEN174])]

SIZE_FORMS174 = ["成品量{s}", "规格照{s}来", "幅面是{s}"]
EN_SIZE_FORMS174 = ["measuring {s} when done", "at {s} trimmed", "to be {s} in the end"]
DEADLINES174 = [("打铁节开幕前", "打铁节开幕"), ("6月17日早上八点前", "6月17日早上八点"), ("钉蹄师考核前", "钉蹄师考核"),
                ("下周二巡场前", "下周二巡场"), ("锻铁大会开锤前", "锻铁大会开锤"), ("马术三项赛前", "马术三项赛")]
EN_DEADLINES174 = [("before the forging festival opens", "forging festival opens"), ("by 10am on the 14th", "10am on the 14th"),
                   ("ahead of the farriery exams", "farriery exams"), ("before Tuesday's round", "Tuesday's round"),
                   ("by the start of the horse trials", "start of the horse trials")]
DEADLINE_FORMS174 = ["{t}交到铺子里", "{t}一定得到手", "{t}麻烦弄妥"]
EN_DEADLINE_FORMS174 = ["finished off {t}", "needed {t}, no later", "done {t} if you can"]
CHATTER174 = ["二号砧子的角崩了个口", "鼓风机今天声音不对", "淬火桶的水该换了", "明早五点出发去马场", "新到的蹄钉规格不对"]
EN_CHATTER174 = ["The horn's chipped on the number two anvil", "Blower's making a racket today", "Quench tank wants fresh water",
                 "First yard's at half six tomorrow", "The new nails came in the wrong size"]
ACKS174 = ["好，先把旧的那张拍给我", "收到，周四拿两个方向给你看", "行，我照铺子的老招牌字体来", "没问题，字样谁来拍板？"]
EN_ACKS174 = ["Sure, send me a photo of the old one", "Two ideas to look at on Thursday", "I'll match the lettering on the forge's sign",
              "No bother, who's approving the words?"]


person174 = novel.person_of(EN_FIRST174, EN_LAST174, PINYIN174, ["Geng", "Xing", "Fei"], RARE174, COMMON174, GIVEN174,
                            rare_share=0.02)


WORDS174 = dict(person=person174, asks=(ASKS174, EN_ASKS174), deadlines=(DEADLINES174, EN_DEADLINES174),
                size_forms=(SIZE_FORMS174, EN_SIZE_FORMS174), deadline_forms=(DEADLINE_FORMS174, EN_DEADLINE_FORMS174),
                mend=novel.as_written)


content174 = novel.content_of(WORDS174, EN_FIRST174, EN_LAST174)


def when174(rng, k):
    return ui(rng, k, ["刚刚", "11分钟前", "06:52", "昨天 19:47"], ["just now", "11 min ago", "6:52 AM", "Yesterday 7:47 PM"])


def others174(rng, k, n):
    """n more people of the screen (horse owners, fitters, guild members) who are neither the asker nor a decoy."""
    return novel.others(rng, k, n, person174)


CHALK174 = ("/usr/share/fonts/opentype/noto/NotoSansCJK-Medium.ttc", 2, "/usr/share/fonts/opentype/noto/NotoSansCJK-Medium.ttc", 2)
FORGE174 = (["青砧锻坊", "石桥铁艺"], ["Greyanvil Ironworks", "Fordham Lane Forge"])
FORGE_MAIL174 = {"青砧锻坊": "qingzhen-duan.cn", "石桥铁艺": "shiqiao-tieyi.cn", "Greyanvil Ironworks": "greyanvil.co.uk",
                 "Fordham Lane Forge": "fordhamlaneforge.co.uk"}
PRACTICE174 = (["稳蹄钉蹄所", "北岗钉蹄"], ["Sure Foot Farriery", "Brackendale Farriers"])
YARDS174 = (["柳湾马场", "南坡马术中心", "白桦骑乘俱乐部", "东岭寄养马房"],
            ["Hollins Farm Livery", "Cold Ashby Stables", "Wetherden Equestrian", "Pensford Riding School"])
HORSES174 = (["小枣", "黑豆", "花生", "团长", "月亮", "糖豆", "雪球", "枣泥"],
             ["Tinker", "Skye", "Dobbin", "Rolo", "Bluebell", "Fudge", "Parsnip", "Treacle"])
IRON, STEEL, EMBER = (70, 72, 78), (150, 154, 162), (232, 120, 40)


# ---------------------------------------------------------------- what the trade's pictures are drawn with

def poly(c, points, colour, outline=None):
    c.draw.polygon([(c.px(x), c.px(y)) for x, y in points], fill=colour, outline=outline)


def horseshoe(c, x, y, w, colour, holes=(40, 40, 44)):
    """A shoe seen from the ground, its heels at the bottom, three nail holes round each side of the toe."""
    band, h = w * 0.16, w * 1.08
    c.draw.arc([c.px(x), c.px(y), c.px(x + w), c.px(y + h)], 128, 52, fill=colour, width=max(2, c.px(band)))
    for a in (195, 220, 245, 295, 320, 345):  # degrees round from the right, the toe at 270
        t = math.radians(a)
        hx = x + w / 2 + (w / 2 - band / 2) * math.cos(t)
        hy = y + h / 2 + (h / 2 - band / 2) * math.sin(t)
        c.rect(hx - w * 0.03, hy - w * 0.02, w * 0.06, w * 0.04, holes)


def hoof(c, x, y, w, horn=(96, 80, 64), sole=(176, 160, 128)):
    """A shod hoof held up, seen from below: the wall, the sole, the frog's point and the shoe round the rim."""
    c.circle(x, y, w, horn)
    c.circle(x + w * 0.1, y + w * 0.1, w * 0.8, sole)
    poly(c, [(x + w * 0.5, y + w * 0.3), (x + w * 0.34, y + w * 0.86), (x + w * 0.66, y + w * 0.86)], mix(sole, horn, 0.5))
    horseshoe(c, x - w * 0.02, y - w * 0.02, w * 1.04, STEEL)


def anvil(c, x, y, w, colour):
    """An anvil side on: the horn to the left, the face, the waist and the feet."""
    h = w * 0.55
    poly(c, [(x, y + h * 0.12), (x + w * 0.3, y), (x + w, y), (x + w, y + h * 0.3), (x + w * 0.3, y + h * 0.3)], colour)
    poly(c, [(x + w * 0.4, y + h * 0.3), (x + w * 0.86, y + h * 0.3), (x + w * 0.76, y + h * 0.7), (x + w * 0.5, y + h * 0.7)], colour)
    poly(c, [(x + w * 0.3, y + h), (x + w * 0.42, y + h * 0.7), (x + w * 0.84, y + h * 0.7), (x + w * 0.96, y + h)], colour)


def scroll(c, x, y, r, colour, width=4):
    """A forged scroll: the bar coming up from below and curling in on itself round x, y."""
    points = [(c.px(x + r), c.px(y + r * 1.8))]
    for i in range(161):
        t = i / 160
        a = t * 2.4 * 2 * math.pi
        rr = r * (1 - 0.85 * t)
        points.append((c.px(x + rr * math.cos(a)), c.px(y + rr * math.sin(a))))
    c.draw.line(points, fill=colour, width=max(1, c.px(width)), joint="curve")


# ---------------------------------------------------------------- looks

def cx_round_chat(rng, scale, fonts):
    """A farriery practice's crew in a group chat on a phone: the boss @-mentioning a farrier about the first yard,
    another sharing the day's round card, chatter, then the asker (her name over her bubbles), with a photo of a shod
    hoof now and then, and the request; a farrier answers quoting her; the phone's owner, the designer, writes on
    the right, unnamed. The oldest messages scroll away when the request would not fit."""
    k = content174(rng, *novel.item(rng, CHAT174))
    _, th = gen.theme(rng)
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey = th["text"], th["grey"]
    d = k["decoys"]
    practice = pick(rng, k, *PRACTICE174)
    gen.status_bar(c, th, rng)
    title = ui(rng, k, ["{p}·钉蹄组(%d)"], ["{p} crew (%d)"]).format(p=practice) % rng.randrange(6, 19)
    gen.title_bar(c, th, rng, 28, fit(c, title, 17, 270), "chrome")
    pieces = asked(rng, k, joined=rng.random() < 0.5).split("\n")
    yards = rng.sample(pick(rng, k, [YARDS174[0]], [YARDS174[1]]), 3)
    stops = [(t, yd, rng.randrange(2, 9)) for t, yd in zip(["06:30", "09:45", "13:20"], yards)]
    round_head = ui(rng, k, ["今日路线 · 周二"], ["Today's round · Tue"])
    round_foot = ui(rng, k, ["来自 路线助手"], ["from Rounds planner"])
    horses = ui(rng, k, ["{n}匹"], ["{n} horses"])
    band = rng.choice([(200, 90, 40), (60, 110, 170), (70, 130, 80)])
    items = [("time", ui(rng, k, ["周二 05:48"], ["Tue 5:48 AM"]), "time"),
             (d[1], "@%s %s" % (d[2], pick(rng, k, ["你先去{y}，三匹要换掌", "{y}那匹灰马今天要修蹄，带上蹄刀"],
                                            ["you're first at {y}, three to reshoe", "the grey at {y} wants a trim, take your knife"])
                                .format(y=yards[0])), "meta"),
             (d[4], "round", "meta"),
             (d[2], pick(rng, k, CHATTER174, EN_CHATTER174), "meta"),
             ("time", when174(rng, k), "time")]
    if rng.random() < 0.6:
        items.append((k["asker"], "hoof", "meta"))
    items.append((k["asker"], pick(rng, k, ["这事拖了好久了，趁今天说一下", "马主们最近老问起这个"],
                                   ["Been meaning to raise this for weeks", "Owners keep asking about this lately"]), "meta"))
    items += [(k["asker"], p, "body") for p in pieces]
    items.append((d[3], ui(rng, k, ["「{n}：{q}」\n"], ["\"{n}: {q}\"\n"]).format(n=k["asker"], q=fit(c, pieces[0], 11, 150))
                  + pick(rng, k, ["早该弄了，上回还有人问", "+1，旧的那张早看不清了"], ["About time, someone asked me last week",
                                                                   "+1, the old one's faded to nothing"]), "quote"))
    items.append(("me", pick(rng, k, ACKS174, EN_ACKS174), "meta"))

    def photo(c, name, text, role, y):
        mat = (58, 56, 54)  # the yard's rubber matting under the hoof
        c.rect(56, y, 200, 140, mat, radius=6)
        for j in range(1, 5):
            c.rect(56, y + j * 28, 200, 1, mix(mat, (0, 0, 0), 0.3))
        c.rect(56, y, 200, 26, (118, 92, 66), radius=6)  # the farrier's apron at the top
        hoof(c, 104, y + 24, 104)
        return y + 152

    def round_card(c, name, text, role, y):
        w = 262
        h = 76 + 26 * len(stops)
        c.rect(56, y, w, h, th["other"], radius=8)
        c.rect(56, y, w, 34, band, radius=8)
        c.rect(56, y + 26, w, 8, band)
        c.text(68, y + 9, round_head, 13, (255, 255, 255), "meta", bold=True)
        for j, (t, yd, n) in enumerate(stops):
            yy = y + 46 + 26 * j
            c.text(68, yy, t, 12, grey, "time")
            c.text(114, yy, fit(c, yd, 12, 140), 12, fg, "meta")
            c.text_right(56 + w - 12, yy, horses.format(n=n), 12, grey, "meta")
        c.rect(56, y + h - 28, w, 1, mix(th["other"], fg, 0.1))
        c.text(68, y + h - 21, round_foot, 11, grey, "chrome")
        return y + h + 12

    def feed(c, items, y):
        return chat_feed(c, items, y, th, d[0], k["asker"], special={"hoof": photo, "round": round_card})

    chat_end(c, rng, k, th, feed, items)
    return c, k["truth"]


def cx_works_channel(rng, scale, fonts):
    """An ironworks' desktop team channel in its compact view, each message one line of time, "name: text": a fitter
    joining, chatter, one member @-mentioning another, the asker's lines with the request, the designer answering her
    and someone carrying on; the workspace's rail and the channels down the left with the signed-in member at the
    foot, the files posted in the channel (each with who posted it) and the members on the right."""
    k = content174(rng, *novel.item(rng, CHANNEL174))
    dark = rng.random() < 0.4
    if dark:
        bg, side, side_fg, fg, grey, rule = (32, 34, 38), (25, 26, 30), (176, 180, 188), (222, 224, 228), (138, 142, 152), (54, 56, 62)
    else:
        bg, side, side_fg, fg, grey, rule = (255, 255, 255), (242, 240, 236), (70, 66, 60), (30, 30, 32), (110, 108, 106), (226, 224, 220)
    accent = rng.choice([(196, 92, 36), (46, 104, 160), (88, 120, 60)])
    c = Canvas(1280, 740, scale, bg, fonts)
    d = k["decoys"]
    me = d[5]
    forge = pick(rng, k, *FORGE174)
    rail = 64
    c.rect(0, 0, rail, c.h, mix(side, (0, 0, 0), 0.25))
    for i in range(4):
        c.rect(12, 14 + i * 54, 40, 40, accent if i == 0 else mix(side, fg, 0.25), radius=12 if i else 10)
    anvil(c, 18, 26, 28, (255, 255, 255))
    sw = 230
    c.rect(rail, 0, sw, c.h, side)
    c.text(rail + 16, 16, fit(c, forge, 15, sw - 32), 15, fg if not dark else (255, 255, 255), "chrome", bold=True)
    c.rect(rail, 50, sw, 1, mix(side, fg, 0.15))
    channels = ui(rng, k, [["车间", "订单", "出图", "现场安装", "喝茶"]], [["workshop", "orders", "drawings", "site-fitting", "tea-break"]])
    here = channels[2]
    c.text(rail + 16, 64, ui(rng, k, ["文字频道"], ["TEXT CHANNELS"]), 11, mix(side_fg, side, 0.3), "chrome", bold=True)
    y = 88
    for i, ch in enumerate(channels):
        if i == 2:
            c.rect(rail + 8, y - 5, sw - 16, 28, mix(side, fg, 0.12), radius=5)
        c.text(rail + 20, y, "# " + ch, 13, fg if i == 2 else side_fg, "chrome", bold=i == 2)
        y += 30
    y += 12
    c.text(rail + 16, y, ui(rng, k, ["私聊"], ["DIRECT MESSAGES"]), 11, mix(side_fg, side, 0.3), "chrome", bold=True)
    y += 24
    for who in [d[1], d[4]] + others174(rng, k, 1):
        face(c, rail + 16, y - 2, 22, who)
        c.text(rail + 46, y + 1, fit(c, who, 13, sw - 62), 13, side_fg, "meta")
        y += 30
    c.rect(rail, c.h - 56, sw, 56, mix(side, (0, 0, 0), 0.08))
    face(c, rail + 12, c.h - 44, 32, me)
    c.text(rail + 52, c.h - 45, fit(c, me, 13, sw - 70), 13, fg, "meta", bold=True)
    c.text(rail + 52, c.h - 26, ui(rng, k, ["在线"], ["Online"]), 11, (70, 170, 100), "chrome")
    # the channel's head
    rx = c.w - 270
    mx = rail + sw + 20
    c.text(mx, 15, "# " + here, 17, fg, "chrome", bold=True)
    topic = ui(rng, k, ["要出图、要设计的都丢这里"], ["Drawings and anything for design"])
    c.text(mx + c.width("# " + here, 17, True) + 16, 19, fit(c, topic, 12, rx - mx - 200), 12, grey, "chrome")
    c.rect(rail + sw, 50, rx - rail - sw, 1, rule)
    # the messages, each a line: time, name and its colon, text; a long text wraps under its own start
    sep = novel101.colon(k)
    crew = others174(rng, k, 2)
    said = pick(rng, k, [["三号门的铰链焊好了", "明天装栏杆的车八点走", "那对火篮客户说再加宽十公分", "切割机的片子我换了"]],
                [["Hinges on gate three are welded", "Van for the railings leaves at eight tomorrow",
                  "The fire basket client wants it ten cm wider", "I've changed the disc on the cut-off saw"]])
    before = pick(rng, k, [["铆钉用完了，我下午去拿", "客户来看了那对壁炉火篮，挺满意", "明天谁跟车去装大门？"]],
                  [["Out of rivets, I'll collect some this afternoon", "The fire basket client came to look and was pleased",
                    "Who's on the van for the gate fitting tomorrow?"]])
    lines = [("day", ui(rng, k, ["6月10日 周二"], ["Tuesday 10 June"]), None, "chrome"),
             ("10:12", d[2], before[0], "meta"),
             ("11:40", crew[1], before[1], "meta"),
             ("15:05", d[1], before[2], "meta"),
             ("15:09", crew[0], ui(rng, k, ["我去，七点半到"], ["Me, I'll be in for half seven"]), "meta"),
             ("day", ui(rng, k, ["6月11日 周三"], ["Wednesday 11 June"]), None, "chrome"),
             ("07:52", crew[0], said[0], "meta"),
             ("08:15", d[1], pick(rng, k, CHATTER174, EN_CHATTER174), "meta"),
             ("09:30", d[2], "@%s %s" % (d[3], pick(rng, k, ["栏杆的现场尺寸你量了吗", "上回那套卷草花样的图纸在哪"],
                                                   ["did you get the site measurements for the railings?",
                                                    "where are the drawings for last year's scrolls?"])), "meta"),
             ("join", ui(rng, k, ["{n} 加入了频道"], ["{n} joined the channel"]).format(n=d[4]), None, "meta"),
             ("13:02", d[4], said[1], "meta"),
             ("16:40", crew[1], said[2], "meta"),
             ("day", ui(rng, k, ["今天"], ["Today"]), None, "chrome"),
             ("08:04", k["asker"], pick(rng, k, ["早，有个活给设计。", "各位早，出图这边说个事。"],
                                         ["Morning, one for the designer.", "Morning all, a design one."]), "meta")]
    for i, piece in enumerate(asked(rng, k, joined=rng.random() < 0.4).split("\n")):
        lines.append(("08:0%d" % (5 + i), k["asker"], piece, "body"))
    lines.append(("08:19", d[0], "@%s %s" % (k["asker"], pick(rng, k, ACKS174, EN_ACKS174)), "meta"))
    lines.append(("08:27", d[3], said[3], "meta"))
    tx = mx + 54
    tw = rx - 24 - tx

    def feed(c, lines, y):
        for when, who, text, role in lines:
            if when == "join":
                c.text(tx, y, "→", 13, (70, 170, 100), "chrome")
                c.text(tx + 20, y, fit(c, who, 13, tw - 20), 13, grey, "meta")
                y += 28
            elif when == "day":
                c.rect(mx, y + 9, rx - mx - 24, 1, rule)
                w = c.width(who, 12, True) + 20
                c.rect(mx + (rx - mx - 24 - w) / 2, y, w, 20, bg)
                c.text(mx + (rx - mx - 24 - w) / 2 + 10, y + 2, who, 12, grey, "chrome", bold=True)
                y += 32
            else:
                c.text(mx, y + 1, when, 12, grey, "time")
                colour = gen.AVATARS[sum(map(ord, who)) % len(gen.AVATARS)]
                if dark:
                    colour = mix(colour, (255, 255, 255), 0.3)
                end = novel101.named(c, tx, y, [(who, "sender" if who == k["asker"] else "meta"), (sep, "chrome")], 14, colour,
                                     bold=True)
                first = wrap(c, text, 14, tx + tw - end)
                c.text(end, y, first[0], 14, fg, role)
                rest = text[len(first[0]):].strip() if len(first) > 1 else ""
                y += 24
                for line in wrap(c, rest, 14, tw - 20) if rest else []:
                    c.text(tx + 20, y, line, 14, fg, role)
                    y += 24
                y += 4
        return y

    # the channel scrolled to the newest: the oldest lines go off the top
    while feed(Canvas(c.w, 3000, 1, bg, c.fonts_spec), lines, 70) > c.h - 80 and lines[0][1] != k["asker"]:
        lines.pop(0)
    feed(c, lines, max(70, c.h - 84 - feed(Canvas(c.w, 3000, 1, bg, c.fonts_spec), lines, 0)))
    c.rect(mx, c.h - 64, rx - mx - 24, 44, mix(bg, fg, 0.05), radius=8)
    c.text(mx + 16, c.h - 51, ui(rng, k, ["发消息到 #{c}"], ["Message #{c}"]).format(c=here), 13, grey, "chrome")
    # the files and the members
    c.rect(rx, 0, c.w - rx, c.h, mix(bg, side, 0.5))
    c.rect(rx, 0, 1, c.h, rule)
    px, pw = rx + 18, c.w - rx - 36
    c.text(px, 16, ui(rng, k, ["频道文件"], ["Files"]), 14, fg, "chrome", bold=True)
    files = [(pick(rng, k, ["三号门_立面.pdf"], ["gate3_elevation.pdf"]), d[2], (219, 68, 55)),
             (pick(rng, k, ["栏杆现场照片.zip"], ["railings_site_photos.zip"]), d[3], (120, 124, 130)),
             (pick(rng, k, ["卷草花样_草图.jpg"], ["scroll_sketches.jpg"]), crew[0], (66, 133, 244))]
    y = 50
    for name, who, colour in files:
        c.rect(px, y + 2, 20, 24, colour, radius=3)
        c.text(px + 30, y, fit(c, name, 13, pw - 30), 13, fg, "meta")
        c.text(px + 30, y + 19, fit(c, ui(rng, k, ["{n} 上传"], ["posted by {n}"]).format(n=who), 11, pw - 30), 11, grey, "meta")
        y += 50
    c.rect(px, y, pw, 1, rule)
    members = [d[0], d[1], d[2], d[3], k["asker"], d[4]] + crew
    c.text(px, y + 16, ui(rng, k, ["成员 — {n}"], ["MEMBERS — {n}"]).format(n=len(members) + rng.randrange(1, 6)), 11, grey, "chrome",
           bold=True)
    y += 44
    for who in members:
        if y > c.h - 36:
            break
        face(c, px, y, 24, who)
        c.text(px + 34, y + 3, fit(c, who, 13, pw - 34), 13, fg, "meta")
        y += 34
    return c, k["truth"]


def cx_client_forward(rng, scale, fonts):
    """A forge's office mail read in a browser's webmail: the tab and the address bar, the folders, the subject; the
    sender row (the asker and her address), "to me, cc" a fitter, the date; her note with the request and her
    signature, then the forwarded enquiry of a client with its own From, Date, Subject and To lines, the client's
    words and the sketch that came with them; the signed-in designer at the top right."""
    k = content174(rng, *novel.item(rng, MAIL174), no_size=0.1)
    c = Canvas(1280, 840, scale, (255, 255, 255), fonts)
    fg, grey, rule = (32, 33, 36), (95, 99, 104), (228, 230, 234)
    accent = rng.choice([(26, 115, 232), (180, 60, 40), (20, 120, 100)])
    d = k["decoys"]
    me, client = d[0], d[3]
    forge = pick(rng, k, *FORGE174)
    domain = FORGE_MAIL174[forge]
    subject = capital(pick(rng, k, ["{d}：客户来信", "{d}的事"], ["{d} - client enquiry", "The {d}"]).format(d=k["deliverable"]))
    fwd = ui(rng, k, ["转发：{s}"], ["Fwd: {s}"]).format(s=subject)
    # the browser
    c.rect(0, 0, c.w, 40, (222, 225, 230))
    c.rect(12, 6, 260, 34, (255, 255, 255), radius=8)
    c.rect(24, 15, 16, 14, accent, radius=3)
    c.text(48, 14, fit(c, fwd + ui(rng, k, [" - 邮箱"], [" - Mail"]), 12, 200), 12, fg, "chrome")
    c.text(250, 13, "×", 13, grey, "chrome")
    c.text(288, 12, "+", 15, grey, "chrome")
    c.rect(0, 40, c.w, 44, (255, 255, 255))
    c.text(16, 50, "<   >", 15, grey, "chrome")
    c.draw.arc([c.px(70), c.px(54), c.px(84), c.px(68)], 300, 240, fill=grey, width=max(1, c.px(1.5)))
    c.rect(110, 47, 760, 30, (241, 243, 244), radius=15)
    c.text(130, 53, "mail.%s/#inbox/%x" % (domain, rng.randrange(16 ** 9, 16 ** 10)), 13, grey, "chrome")
    c.rect(0, 84, c.w, 1, rule)
    # the mail's own bar
    c.text(24, 102, ui(rng, k, ["邮箱"], ["Mail"]), 19, fg, "chrome")
    c.rect(200, 96, 600, 38, (241, 243, 244), radius=19)
    c.text(226, 106, ui(rng, k, ["搜索邮件"], ["Search mail"]), 13, grey, "chrome")
    face(c, c.w - 50, 98, 32, me)
    c.text_right(c.w - 60, 105, me, 13, grey, "meta")
    # folders
    c.rect(16, 152, 124, 44, mix((255, 255, 255), accent, 0.15), radius=14)
    c.text(36, 164, ui(rng, k, ["写邮件"], ["Compose"]), 14, fg, "chrome")
    for i, f in enumerate(ui(rng, k, [["收件箱", "已加星标", "已发送", "草稿", "客户", "供应商"]],
                             [["Inbox", "Starred", "Sent", "Drafts", "Clients", "Suppliers"]])):
        if i == 0:
            c.rect(0, 212, 200, 32, mix((255, 255, 255), accent, 0.18), radius=16)
        c.text(30, 218 + i * 36, f, 13, fg, "chrome", bold=i == 0)
        if i == 0:
            c.text_right(186, 219, str(rng.randrange(3, 40)), 12, fg, "chrome", bold=True)
    x = 230
    w = c.w - x - 40
    c.text(x, 154, fit(c, fwd, 21, w - 120), 21, fg, "meta")
    chip(c, x + min(c.width(fwd, 21), w - 120) + 14, 158, ui(rng, k, ["收件箱"], ["Inbox"]), 11, grey, (234, 236, 239), "chrome")
    y = 200
    face(c, x, y, 40, k["asker"])
    local = rng.choice(["office", "hello", "studio"])
    c.text(x + 52, y, k["asker"], 14, fg, "sender", bold=True)
    c.text(x + 58 + c.width(k["asker"], 14, True), y + 1, "<%s@%s>" % (local, domain), 12, grey, "meta")
    c.text_right(x + w, y + 1, ui(rng, k, ["6月10日 周二 09:26"], ["Tue 10 Jun, 09:26"]), 12, grey, "time")
    c.text(x + 52, y + 21, ui(rng, k, ["发给 我，抄送 {n}"], ["to me, cc {n}"]).format(n=d[1]), 12, grey, "meta")
    y += 66
    y = lines_at(c, x + 52, y, pick(rng, k, ["{n}，你好：", "{n}："], ["Hi {n},", "Morning {n},"]).format(n=me), 14, fg, "meta", w - 52) + 4
    context = pick(rng, k, ["下面是{c}的来信，活儿我们接了，东西由{f}那边打。", "转一封客户{c}的邮件，详情见下面。"],
                   ["Below is {c}'s enquiry; we've taken the job and {f} will do the forging.",
                    "Forwarding a note from {c}, a client; the details are underneath."]).format(c=client, f=d[1])
    y = lines_at(c, x + 52, y, context, 14, fg, "meta", w - 52, 1.6) + 2
    y = lines_at(c, x + 52, y, asked(rng, k, joined=rng.random() < 0.6), 14, fg, "body", w - 52, 1.6) + 10
    y = lines_at(c, x + 52, y, pick(rng, k, ["谢了！"], ["Cheers,"]), 14, fg, "meta", w - 52) + 2
    c.text(x + 52, y, k["asker"], 14, fg, "sender", bold=True)
    c.text(x + 52, y + 22, ui(rng, k, ["{f} · 接单与客户"], ["Orders & clients · {f}"]).format(f=forge), 12, grey, "meta")
    c.text(x + 52, y + 40, ui(rng, k, ["电话 0512-6%d %04d"], ["T 01749 %d%04d"]) % (rng.randrange(100, 999), rng.randrange(10000)), 12,
           grey, "meta")
    y += 80
    c.text(x + 52, y, ui(rng, k, ["---------- 转发的邮件 ----------"], ["---------- Forwarded message ---------"]), 12, grey, "meta")
    y += 24
    theirs = pick(rng, k, ["定做铁艺的咨询", "想请你们做一件东西"], ["Enquiry about a commission", "A piece made to order"])
    cmail = "%s@%s" % ("".join(ch for ch in client.lower() if ch.isascii() and ch.isalpha()) or rng.choice(["linyuan", "xiaoshan88"]),
                       pick(rng, k, ["163.com", "qq.com"], ["btinternet.com", "outlook.com"]))
    head = ui(rng, k, [["发件人：{c} <{m}>", "日期：2025年6月9日 周一 20:14", "主题：{s}", "收件人：{f} <{o}>"]],
              [["From: {c} <{m}>", "Date: Mon, 9 Jun 2025 at 20:14", "Subject: {s}", "To: {f} <{o}>"]])
    for h in head:
        y = lines_at(c, x + 52, y, h.format(c=client, m=cmail, s=theirs, f=forge, o="%s@%s" % (local, domain)), 12, grey, "quote",
                     w - 52) - 2
    y += 10
    quoted = pick(rng, k, ["您好，我们在镇上的手作市集见过你们的铁艺，想请你们定做一件。附上我随手画的一张草图，具体怎么做还想听听你们的意见。"],
                  ["Hello, we saw your ironwork at the craft market in town and would love to have a piece made. I've "
                   "attached a rough sketch of my own; we'd value your thoughts on the rest."])
    top = y
    y = lines_at(c, x + 66, y, quoted, 13, grey, "quote", w - 70, 1.6)
    if y + 26 < c.h - 70:
        c.text(x + 66, y + 4, client, 13, grey, "quote")
        y += 28
    c.rect(x + 52, top - 2, 3, y - top, mix((255, 255, 255), accent, 0.4))
    if y + 64 < c.h - 6:
        c.rect(x + 52, y + 14, 220, 48, (248, 249, 250), radius=6, outline=rule)
        c.rect(x + 64, y + 24, 28, 28, (236, 232, 222), radius=3)
        scroll(c, x + 78, y + 38, 9, (90, 90, 96), 1.5)
        c.text(x + 102, y + 19, ui(rng, k, ["草图.jpg"], ["sketch.jpg"]), 12, fg, "meta")
        c.text(x + 102, y + 37, "%.1f MB" % rng.uniform(0.8, 4.6), 11, grey, "meta")
        y += 62
    if y + 60 < c.h - 6:
        bx = x + 52
        for b in ui(rng, k, [["回复", "转发"]], [["Reply", "Forward"]]):
            bw = c.width(b, 13) + 44
            c.rect(bx, y + 22, bw, 36, (255, 255, 255), radius=18, outline=(200, 202, 206))
            c.text(bx + 22, y + 31, b, 13, fg, "chrome")
            bx += bw + 12
    return c, k["truth"]


def cx_yard_record(rng, scale, fonts):
    """A farriers' booking system open on a livery yard's record: the yard's manager, lead farrier and next visit
    (not the design's date), the horses there with their owners, last and next shoeing and farrier; a design
    request raised on the yard in a card beside them, its label and value rows (requested by the asker, assigned to
    the designer, the yard's contact, the size and the date needed) and the details; a toast over the foot."""
    k = content174(rng, *novel.item(rng, RECORD174), no_size=0.1, no_deadline=0.1)
    c = Canvas(1360, 820, scale, (241, 242, 245), fonts)
    fg, grey, rule = (30, 34, 40), (110, 116, 126), (222, 225, 230)
    accent = rng.choice([(150, 80, 40), (30, 100, 150), (70, 120, 70)])
    white = (255, 255, 255)
    d = k["decoys"]
    me = d[5]
    practice = pick(rng, k, *PRACTICE174)
    yard = pick(rng, k, *YARDS174)
    c.rect(0, 0, 210, c.h, mix(accent, (0, 0, 0), 0.55))
    horseshoe(c, 20, 16, 26, (255, 255, 255), holes=mix(accent, (0, 0, 0), 0.55))
    c.text(56, 18, fit(c, practice, 15, 144), 15, white, "chrome", bold=True)
    nav = ui(rng, k, [["今日路线", "日程", "马场", "马匹", "客户", "发票", "设计需求"]],
             [["Today", "Diary", "Yards", "Horses", "Clients", "Invoices", "Design requests"]])
    for i, m in enumerate(nav):
        if i == 2:
            c.rect(0, 70 + i * 44, 210, 42, mix(accent, (0, 0, 0), 0.3))
        c.text(26, 82 + i * 44, m, 13, (232, 234, 238), "chrome", bold=i == 2)
    c.rect(210, 0, c.w - 210, 56, white)
    c.rect(210, 56, c.w - 210, 1, rule)
    c.text(232, 19, ui(rng, k, ["马场 / {y}"], ["Yards / {y}"]).format(y=yard), 13, grey, "chrome")
    face(c, c.w - 46, 12, 32, me)
    c.text_right(c.w - 56, 19, me, 13, fg, "meta")
    # the yard
    px, pw = 232, 690
    c.rect(px, 76, pw, 150, white, radius=8, outline=rule)
    c.text(px + 24, 94, yard, 21, fg, "meta", bold=True)
    chip(c, px + 36 + c.width(yard, 21, True), 99, ui(rng, k, ["每六周"], ["Every 6 weeks"]), 11, accent,
         mix(white, accent, 0.12), "chrome")
    facts = [(ui(rng, k, ["马场负责人"], ["Yard manager"]), d[3]), (ui(rng, k, ["主钉蹄师"], ["Lead farrier"]), d[1]),
             (ui(rng, k, ["下次到访"], ["Next visit"]), ui(rng, k, ["6月20日 周五 07:30"], ["Fri 20 Jun, 7:30 AM"]))]
    for i, (label, value) in enumerate(facts):
        fx = px + 24 + i * 220
        c.text(fx, 142, label, 12, grey, "chrome")
        if i < 2:
            face(c, fx, 164, 24, value)
            c.text(fx + 32, 167, fit(c, value, 14, 170), 14, fg, "meta")
        else:
            c.text(fx, 167, value, 14, fg, "time")
    # the horses
    c.rect(px, 244, pw, c.h - 264, white, radius=8, outline=rule)
    c.text(px + 24, 262, ui(rng, k, ["在场马匹（{n}）"], ["Horses here ({n})"]).format(n=8), 15, fg, "chrome", bold=True)
    heads = ui(rng, k, [["马名", "马主", "上次", "下次", "钉蹄师"]], [["Horse", "Owner", "Last shod", "Due", "Farrier"]])
    xs = [px + 24, px + 140, px + 330, px + 440, px + 550]
    for xx, h in zip(xs, heads):
        c.text(xx, 300, h, 12, grey, "chrome", bold=True)
    c.rect(px + 12, 324, pw - 24, 1, rule)
    names = pick(rng, k, [HORSES174[0]], [HORSES174[1]])
    owners = others174(rng, k, 6) + [d[4], d[2]]
    rng.shuffle(owners)
    lasts = ui(rng, k, [["5月9日", "5月9日", "5月12日", "4月30日", "5月9日", "5月16日", "5月9日", "5月12日"]],
               [["9 May", "9 May", "12 May", "30 Apr", "9 May", "16 May", "9 May", "12 May"]])
    nexts = ui(rng, k, [["6月20日", "6月20日", "6月23日", "6月11日", "6月20日", "6月27日", "6月20日", "6月23日"]],
               [["20 Jun", "20 Jun", "23 Jun", "11 Jun", "20 Jun", "27 Jun", "20 Jun", "23 Jun"]])
    y = 338
    for i in range(8):
        far = d[1] if i % 3 else d[2]
        row = [names[i], owners[i], lasts[i], nexts[i], far]
        for j, (xx, v) in enumerate(zip(xs, row)):
            width = (xs + [px + pw - 12])[j + 1] - xx - 10
            c.text(xx, y, fit(c, v, 13, width), 13, (190, 60, 40) if j == 3 and i == 3 else fg, "time" if j in (2, 3) else "meta",
                   bold=j == 0)
        c.rect(px + 12, y + 28, pw - 24, 1, rule)
        y += 40
    c.text(px + 24, y + 4, ui(rng, k, ["红色为已过期 · 共 8 匹"], ["Overdue in red · 8 horses"]), 12, grey, "chrome")
    # the design request
    sx = px + pw + 20
    sw = c.w - sx - 24
    context = ""
    if rng.random() < 0.5:
        context = pick(rng, k, ["这个马场马多，马主们常问下次什么时候来。", "{y}那边的负责人提了好几回了。"],
                       ["A big yard, and the owners often ask when we're next in.",
                        "The manager at {y} has asked for this a few times."]).format(y=yard)
    lines = [(line, "meta") for line in wrap(c, context, 14, sw - 48)] + \
        [(line, "body") for line in wrap(c, asked(rng, k, size=False, deadline=False), 14, sw - 48)]
    h = 412 + 22 * len(lines)
    c.rect(sx, 76, sw, h, white, radius=8, outline=rule)
    no = "DR-%03d" % rng.randrange(40, 999)
    c.text(sx + 20, 94, ui(rng, k, ["设计需求 {n}"], ["Design request {n}"]).format(n=no), 16, fg, "meta", bold=True)
    chip(c, sx + sw - 90, 94, ui(rng, k, ["待处理"], ["Open"]), 11, (130, 80, 0), (255, 226, 160), "chrome")
    c.text(sx + 20, 122, fit(c, capital(k["deliverable"]), 14, sw - 40), 14, grey, "meta")
    c.rect(sx + 20, 150, sw - 40, 1, rule)
    rows = [(ui(rng, k, ["申请人"], ["Requested by"]), k["asker"], "sender"),
            (ui(rng, k, ["指派给"], ["Assigned to"]), d[0], "meta"),
            (ui(rng, k, ["马场联系人"], ["Yard contact"]), d[3], "meta"),
            (ui(rng, k, ["成品尺寸"], ["Size"]), dash(k["size_text"]), "body"),
            (ui(rng, k, ["需要日期"], ["Needed by"]), dash(due(k)), "body")]
    y = face_rows(c, sx + 20, 166, rows, (k["asker"], d[0], d[3]), 120, sw - 150, fg, grey, step=38)
    c.text(sx + 20, y + 6, ui(rng, k, ["说明"], ["Details"]), 13, grey, "chrome")
    c.rect(sx + 20, y + 30, sw - 40, 24 + 22 * len(lines), (248, 249, 251), radius=6, outline=rule)
    yy = y + 42
    for line, role in lines:
        c.text(sx + 30, yy, line, 14, fg, role)
        yy += 22
    c.text(sx + 20, y + 70 + 22 * len(lines), ui(rng, k, ["附件：{y}_旧告示.jpg"], ["Attachment: {y}_old_notice.jpg"]).format(y=yard),
           12, accent, "meta")
    # the yard's recent visits under it
    vy = 76 + h + 16
    if vy + 150 < c.h - 20:
        c.rect(sx, vy, sw, c.h - 20 - vy, white, radius=8, outline=rule)
        c.text(sx + 20, vy + 16, ui(rng, k, ["近期到访"], ["Recent visits"]), 14, fg, "chrome", bold=True)
        log = [(d[1], ui(rng, k, ["钉蹄 7 匹"], ["shod 7"]), ui(rng, k, ["5月9日"], ["9 May"])),
               (d[2], ui(rng, k, ["修蹄 2 匹"], ["trimmed 2"]), ui(rng, k, ["5月12日"], ["12 May"])),
               (d[1], ui(rng, k, ["换掌 1 匹"], ["reset 1"]), ui(rng, k, ["4月30日"], ["30 Apr"])),
               (None, ui(rng, k, ["马场负责人改为 {n}"], ["Yard manager set to {n}"]).format(n=d[3]), ui(rng, k, ["4月2日"], ["2 Apr"]))]
        timeline(c, sx + 20, vy + 50, sw - 40, log, (fg, grey, accent), step=30, cut=90)
    # the toast
    tw = 380
    tx, ty = px, c.h - 80
    c.rect(tx + 3, ty + 4, tw, 52, (196, 198, 204), radius=8)
    c.rect(tx, ty, tw, 52, (36, 38, 44), radius=8)
    c.circle(tx + 16, ty + 16, 20, (70, 180, 110))
    c.text(tx + 46, ty + 8, ui(rng, k, ["提醒已发送"], ["Reminders sent"]), 13, white, "chrome", bold=True)
    c.text(tx + 46, ty + 28, fit(c, ui(rng, k, ["已短信通知 6 位马主下次到访时间"], ["Texted 6 owners about the next visit"]), 12, tw - 70),
           12, (206, 210, 216), "chrome")
    c.text_right(tx + tw - 14, ty + 8, "×", 14, (200, 200, 200), "chrome")
    return c, k["truth"]


def cx_guild_thread(rng, scale, fonts):
    """A blacksmiths' guild forum on a topic's page: the category and tags under the title, the first post with
    its byline "Posted by" the asker, her words with the request and a photo of forged scrollwork, the topic's
    summary bar (replies, views, who took part), the designer's reply quoting her and a member's chatter
    @-mentioning another; the coming meet with its organiser and the moderators down the side."""
    k = content174(rng, *novel.item(rng, FORUM174), no_deadline=0)  # else the meet's date in the side would read as one
    c = Canvas(1220, 880, scale, (255, 255, 255), fonts)
    fg, grey, rule = (34, 34, 36), (112, 112, 118), (230, 230, 232)
    accent = rng.choice([(170, 70, 30), (40, 90, 140), (110, 60, 110)])
    d = k["decoys"]
    guild = ui(rng, k, ["锻工协会 · 会员论坛"], ["Blacksmiths' Guild · members' forum"])
    c.rect(0, 0, c.w, 60, (250, 249, 247))
    c.rect(0, 60, c.w, 1, rule)
    anvil(c, 24, 18, 40, accent)
    c.text(78, 18, guild, 18, fg, "chrome", bold=True)
    c.rect(c.w - 480, 14, 260, 32, (240, 240, 242), radius=16)
    c.text(c.w - 460, 21, ui(rng, k, ["搜索"], ["Search"]), 13, grey, "chrome")
    face(c, c.w - 56, 13, 34, d[5])
    c.text_right(c.w - 66, 21, fit(c, d[5], 12, 90), 12, grey, "meta")
    mx, mw = 40, 800
    title = capital(pick(rng, k, ["【求助】{d}", "谁能帮忙设计{d}"], ["Design help: {d}", "Who can design our {d}?"]).format(d=k["deliverable"]))
    c.text(mx, 82, fit(c, title, 23, mw), 23, fg, "meta", bold=True)
    xx = chip(c, mx, 122, ui(rng, k, ["会务与聚会"], ["Guild events"]), 11, (255, 255, 255), accent, "chrome")
    xx = chip(c, xx, 122, ui(rng, k, ["设计"], ["design"]), 11, grey, (238, 238, 240), "chrome")
    chip(c, xx, 122, ui(rng, k, ["求助"], ["help-wanted"]), 11, grey, (238, 238, 240), "chrome")
    c.rect(mx, 156, mw, 1, rule)
    parts = asked(rng, k, joined=rng.random() < 0.5)
    context = pick(rng, k, ["今年轮到我们分会办聚会，场地和炉子都订好了，就差这样东西。", "委员会开会定了，我来发个帖找人。"],
                   ["It's our branch's turn to host this year; the venue and the forges are booked, this is the last bit.",
                    "The committee agreed it last week, so I'm posting to find someone."])
    y = 172
    tw = mw - 64
    # the first post
    face(c, mx, y, 44, k["asker"])
    named(c, mx + 60, y + 2, ui(rng, k, ["由 {n} 发布"], ["Posted by {n}"]).format(n=k["asker"]), k["asker"], 14, fg, "meta", bold=True)
    c.text_right(mx + mw, y + 3, ui(rng, k, ["3小时前"], ["3h"]), 12, grey, "time")
    y += 34
    y = lines_at(c, mx + 60, y, context, 15, fg, "meta", tw, 1.6)
    y = lines_at(c, mx + 60, y, parts, 15, fg, "body", tw, 1.6) + 8
    photo_h = 150
    if y + photo_h < 560:
        c.rect(mx + 60, y, 300, photo_h, (52, 50, 48), radius=6)
        c.rect(mx + 60, y + photo_h - 36, 300, 36, (86, 80, 74), radius=6)  # the bench it lies on
        for i in range(3):
            scroll(c, mx + 120 + i * 90, y + 60, 30, (30, 30, 32), 5)
        y += photo_h + 14
    # the topic's summary bar
    c.rect(mx + 60, y, tw, 70, (247, 247, 248), radius=6)
    cols = [(ui(rng, k, ["创建"], ["created"]), k["asker"], ui(rng, k, ["3小时"], ["3h"])),
            (ui(rng, k, ["最后回复"], ["last reply"]), d[1], ui(rng, k, ["40分钟"], ["40m"]))]
    for i, (label, who, ago) in enumerate(cols):
        bx = mx + 78 + i * 150
        c.text(bx, y + 10, label, 11, grey, "chrome")
        face(c, bx, y + 32, 24, who)
        c.text(bx + 30, y + 36, ago, 12, grey, "time")
    stats = [("2", ui(rng, k, ["回复"], ["replies"])), (str(rng.randrange(120, 900)), ui(rng, k, ["浏览"], ["views"])),
             ("3", ui(rng, k, ["用户"], ["users"]))]
    for i, (n, label) in enumerate(stats):
        bx = mx + 400 + i * 100
        c.text(bx, y + 14, n, 17, fg, "meta", bold=True)
        c.text(bx, y + 40, label, 11, grey, "chrome")
    y += 92
    # the replies
    qline = fit(c, parts.split("\n")[0], 13, tw - 40)
    replies = [(d[0], ui(rng, k, ["40分钟前"], ["40m"]), k["asker"], pick(rng, k, ACKS174, EN_ACKS174)),
               (d[1], ui(rng, k, ["12分钟前"], ["12m"]), None,
                "@%s %s" % (d[2], pick(rng, k, ["周六的炉子你那边能多带一台吗？", "上回借的那把钳子还你了没？"],
                                       ["can you bring a second forge on Saturday?", "did I give you back those tongs?"])))]
    for who, ago, quote, text in replies:
        tl = wrap(c, text, 15, tw)
        h = 44 + (64 if quote else 0) + 26 * len(tl) + 30
        if y + h > c.h - 20:
            break
        c.rect(mx, y, mw, 1, rule)
        y += 18
        face(c, mx, y, 44, who)
        c.text(mx + 60, y + 2, fit(c, who, 14, tw - 120), 14, fg, "meta", bold=True)
        c.text_right(mx + mw, y + 3, ago, 12, grey, "time")
        y += 34
        if quote:
            c.rect(mx + 60, y, tw, 52, (246, 246, 247))
            c.rect(mx + 60, y, 3, 52, accent)
            c.text(mx + 74, y + 6, ui(rng, k, ["{n}："], ["{n}:"]).format(n=quote), 12, grey, "quote", bold=True)
            c.text(mx + 74, y + 26, qline, 13, grey, "quote")
            y += 64
        for line in tl:
            c.text(mx + 60, y, line, 15, fg, "meta")
            y += 26
        c.text_right(mx + mw, y + 4, ui(rng, k, ["♥ {n}   回复"], ["♥ {n}   Reply"]).format(n=rng.randrange(0, 12)), 12, grey, "chrome")
        y += 30
    # the side
    sx = mx + mw + 40
    sw = c.w - sx - 30
    c.rect(sx, 82, sw, 170, (250, 249, 247), radius=8, outline=rule)
    c.text(sx + 16, 98, ui(rng, k, ["下一次聚会"], ["Next meet"]), 14, fg, "chrome", bold=True)
    meet = pick(rng, k, ["7月5日 周六\n老磨坊院子\n带自己的锤子"], ["Sat 5 July\nThe old mill yard\nBring your own hammer"])
    yy = lines_at(c, sx + 16, 128, meet, 13, fg, "meta", sw - 32)
    c.text(sx + 16, yy + 6, fit(c, ui(rng, k, ["组织：{n}"], ["Organiser: {n}"]).format(n=d[4]), 12, sw - 32), 12, grey, "meta")
    c.rect(sx, 270, sw, 150, (250, 249, 247), radius=8, outline=rule)
    c.text(sx + 16, 286, ui(rng, k, ["版主"], ["Moderators"]), 14, fg, "chrome", bold=True)
    for i, m in enumerate([d[3]] + others174(rng, k, 1)):
        face(c, sx + 16, 320 + i * 42, 28, m)
        c.text(sx + 54, 324 + i * 42, fit(c, m, 13, sw - 70), 13, fg, "meta")
    return c, k["truth"]


def cx_chalkboard_photo(rng, scale, fonts):
    """The forge's chalkboard on its brick wall, photographed: the week's jobs chalked with who is on each, a line
    under them, then a request chalked to the designer and signed by the asker; the printed forge rules sheet
    pinned beside it with its safety officer, tongs hanging on their rail."""
    k = content174(rng, *novel.item(rng, BOARD174), no_size=0.15)
    brick = rng.choice([(150, 72, 52), (132, 64, 50), (160, 90, 64)])
    c = Canvas(1060, 740, scale, mix(brick, (200, 196, 186), 0.5), fonts)
    d = k["decoys"]
    for row in range(0, 26):  # the wall's courses, every other one set over by half a brick
        for col in range(-1, 12):
            bx = col * 96 + (48 if row % 2 else 0)
            c.rect(bx + 2, row * 32 + 2, 92, 28, mix(brick, (0, 0, 0), rng.uniform(0, 0.18)))
    chalk = (236, 236, 226)
    request = in_pen(c, CHALK174, wrap, asked(rng, k, joined=True), 21, 570)[:6]
    # the board, as tall as what is chalked on it
    bx, by, bw = 40, 40, 640
    bh = 76 + 36 * 4 + 70 + 38 * len(request) + 110
    c.rect(bx - 14, by - 14, bw + 28, bh + 28, (112, 78, 46))
    slate = rng.choice([(38, 50, 44), (34, 36, 40)])
    c.rect(bx, by, bw, bh, slate)
    for _ in range(26):  # old writing rubbed out
        sx, sy = rng.uniform(bx + 8, bx + bw - 160), rng.uniform(by + 8, by + bh - 40)
        c.rect(sx, sy, min(rng.uniform(60, 200), bx + bw - 8 - sx), rng.uniform(8, 26),
               mix(slate, (230, 230, 220), rng.uniform(0.03, 0.07)), radius=10)
    pen_text(c, CHALK174, bx + 28, by + 22, ui(rng, k, ["本周活计"], ["THIS WEEK AT THE FORGE"]), 26, chalk, "chrome")
    jobs = pick(rng, k, [["周一  大门修补", "周三  栏杆安装", "周四  马场钉蹄", "周五  火篮交货"]],
                [["Mon  gate repair", "Wed  fit railings", "Thu  shoeing at the yard", "Fri  fire baskets out"]])
    crew = [d[1], d[2], d[4], d[3]]
    y = by + 76
    for job, who in zip(jobs, crew):
        pen_text(c, CHALK174, bx + 34, y, job, 19, chalk, "meta")
        pen_text(c, CHALK174, bx + 360, y, "— " + who, 19, chalk, "meta")
        y += 36
    c.rect(bx + 30, y + 8, bw - 60, 3, mix(slate, chalk, 0.7))
    y += 30
    pen_text(c, CHALK174, bx + 30, y, pick(rng, k, ["给 {n}（设计）："], ["For {n} (design):"]).format(n=d[0]), 20, chalk, "meta")
    y += 40
    for line in request:
        pen_text(c, CHALK174, bx + 32, y, line, 21, chalk, "body")
        y += 38
    pen_text(c, CHALK174, bx + 32, y + 4, pick(rng, k, ["谢啦！"], ["Ta!"]), 20, chalk, "meta")
    sign = "—— " + k["asker"]
    pen_text(c, CHALK174, bx + bw - 40 - in_pen(c, CHALK174, lambda c: c.width(sign, 21)), y + 46, sign, 21, chalk, "sender")
    c.rect(bx - 14, by + bh + 4, bw + 28, 16, (100, 70, 40))  # the chalk ledge
    for i in range(3):
        c.rect(bx + 60 + i * 40, by + bh + 2, 26, 7, (240, 240, 232), radius=3)
    # the rules sheet
    ink = (36, 36, 40)
    rules = ui(rng, k, [["1. 进车间必须穿皮围裙", "2. 热铁放下前先喊一声", "3. 淬火桶旁不准放油", "4. 砂轮机要戴护目镜",
                         "5. 工具用完挂回原处", "6. 下班前关气、压火"]],
               [["1. Leather apron on in the shop", "2. Call out before you set hot iron down", "3. No oil by the quench tank",
                 "4. Goggles on at the grinder", "5. Tools back on their hooks", "6. Gas off and fire banked at close"]])
    px, py, pw, ph = 730, 60, 290, 280
    c.rect(px + 4, py + 5, pw, ph, mix(brick, (0, 0, 0), 0.45))
    c.rect(px, py, pw, ph, (250, 250, 246))
    c.text(px + 20, py + 20, ui(rng, k, ["炉前安全须知"], ["FORGE RULES"]), 17, ink, "chrome", bold=True)
    yy = py + 58
    for rule in rules:
        yy = lines_at(c, px + 20, yy, rule, 13, ink, "chrome", pw - 40, 1.45) + 6
    c.rect(px + 20, py + ph - 52, pw - 40, 1, ink)
    c.text(px + 20, py + ph - 40, fit(c, ui(rng, k, ["安全负责人：{n}"], ["Safety officer: {n}"]).format(n=d[5]), 13, pw - 40), 13, ink,
           "meta")
    c.circle(px + pw / 2 - 7, py - 6, 14, (200, 50, 40))
    # the tongs on their rail, each pair riveted where the reins meet the jaws
    c.rect(720, 470, 320, 10, (60, 60, 64))
    for i in range(5):
        tx = 750 + i * 60
        jaw = 640 + rng.uniform(-20, 20)
        for a, b in (((tx, 476), (tx + 6, jaw)), ((tx + 14, 476), (tx + 8, jaw)), ((tx + 7, jaw), (tx - 4, jaw + 60)),
                     ((tx + 7, jaw), (tx + 18, jaw + 60))):
            c.draw.line([(c.px(a[0]), c.px(a[1])), (c.px(b[0]), c.px(b[1]))], fill=IRON, width=max(1, c.px(5)))
        c.circle(tx + 2, jaw - 5, 10, (90, 92, 98))
    photographed(c, rng)
    return c, k["truth"]


def cx_talk_invite(rng, scale, fonts):
    """A farriers' association evening opened in a desktop calendar: the month beside it, the event's title, its own
    date and place (not the request's), the organiser (the asker), the guests with their answers (the designer
    signed in among them), and the description with her note holding the request and the evening's running order
    with its speaker."""
    k = content174(rng, *novel.item(rng, INVITE174), no_size=0.1, no_deadline=0)  # else the evening's date would read as one
    c = Canvas(1260, 680, scale, (255, 255, 255), fonts)
    fg, grey, rule = (32, 33, 36), (95, 99, 104), (226, 228, 232)
    accent = rng.choice([(11, 128, 67), (63, 81, 181), (213, 0, 0), (3, 155, 229)])
    d = k["decoys"]
    me = d[0]
    c.rect(0, 0, c.w, 62, (255, 255, 255))
    c.rect(0, 62, c.w, 1, rule)
    c.rect(20, 16, 30, 30, accent, radius=6)
    c.text(28, 22, "17", 12, (255, 255, 255), "chrome", bold=True)
    c.text(62, 19, ui(rng, k, ["日历"], ["Calendar"]), 19, fg, "chrome")
    c.text(200, 21, ui(rng, k, ["今天   <   >   2025年6月"], ["Today   <   >   June 2025"]), 15, fg, "chrome")
    face(c, c.w - 50, 14, 34, me)
    c.text_right(c.w - 60, 22, me, 13, grey, "meta")
    # the month
    c.text(24, 84, ui(rng, k, ["2025年6月"], ["June 2025"]), 14, fg, "chrome", bold=True)
    for i, wd in enumerate(ui(rng, k, [["一", "二", "三", "四", "五", "六", "日"]], [["M", "T", "W", "T", "F", "S", "S"]])):
        c.text(30 + i * 30, 114, wd, 11, grey, "chrome")
    for day in range(1, 31):
        cell = day + 5  # the first of June 2025 falls on a Sunday
        col, row = cell % 7, cell // 7
        cx_, cy_ = 24 + col * 30, 138 + row * 28
        if day == 19:
            c.circle(cx_, cy_ - 4, 26, accent)
        c.text(cx_ + (9 if day < 10 else 5), cy_, str(day), 11, (255, 255, 255) if day == 19 else fg, "chrome")
    c.text(24, 330, ui(rng, k, ["我的日历"], ["My calendars"]), 13, fg, "chrome", bold=True)
    for i, (name, colour) in enumerate(zip(ui(rng, k, [["工作", "协会", "家里"]], [["Work", "Association", "Home"]]),
                                           [(3, 155, 229), accent, (246, 191, 38)])):
        c.rect(26, 362 + i * 30, 14, 14, colour, radius=3)
        c.text(50, 360 + i * 30, name, 13, fg, "chrome")
    # the event
    x = 290
    w = c.w - x - 60
    c.rect(x - 30, 62, 1, c.h - 62, rule)
    c.text_right(c.w - 40, 82, ui(rng, k, ["保存   ×"], ["Save   ×"]), 14, accent, "chrome")
    topic = pick(rng, k, ["蹄部平衡与跛行", "矫形钉蹄病例交流"], ["hoof balance and lameness", "remedial shoeing cases"])
    title = ui(rng, k, ["继续教育夜：{t}"], ["CPD evening: {t}"]).format(t=topic)
    c.rect(x, 90, 18, 18, accent, radius=4)
    c.text(x + 34, 84, fit(c, title, 24, w - 140), 24, fg, "meta")
    c.text(x + 34, 124, ui(rng, k, ["6月19日 周四 · 19:00 – 21:30"], ["Thursday, June 19 · 7:00 – 9:30 PM"]), 14, grey, "time")
    assoc = ui(rng, k, ["钉蹄师协会"], ["Farriers' Association"])
    c.text(x + 34, 152, ui(rng, k, ["兽医学院 报告厅B · {a}"], ["Vet school, lecture theatre B · {a}"]).format(a=assoc), 14, grey, "meta")
    y = 196
    c.rect(x, y, w, 1, rule)
    y += 22
    face(c, x, y - 4, 34, k["asker"])
    named(c, x + 48, y + 2, ui(rng, k, ["组织者：{n}"], ["Organizer: {n}"]).format(n=k["asker"]), k["asker"], 14, fg, "meta", bold=True)
    y += 50
    guests = [(me, ui(rng, k, ["（你）"], [" (you)"]), ui(rng, k, ["待回复"], ["awaiting"])),
              (d[1], "", ui(rng, k, ["已接受"], ["yes"])), (d[2], "", ui(rng, k, ["待定"], ["maybe"])),
              (d[3], "", ui(rng, k, ["已接受"], ["yes"])), (d[4], "", ui(rng, k, ["已拒绝"], ["no"]))]
    c.text(x, y, ui(rng, k, ["{n} 位嘉宾"], ["{n} guests"]).format(n=len(guests) + 1), 14, fg, "chrome", bold=True)
    c.text(x + 140, y + 1, ui(rng, k, ["3 人接受，1 人待定"], ["3 yes, 1 maybe"]), 12, grey, "chrome")
    y += 32
    for who, tag, answer in guests:
        face(c, x, y, 28, who)
        c.text(x + 40, y + 5, fit(c, who + tag, 13, 260), 13, fg, "meta")
        c.text(x + 320, y + 6, answer, 12, grey, "chrome")
        y += 38
    y += 8
    for label in ui(rng, k, [["提前 1 天提醒", "协会 · 忙碌 · 默认公开范围"]], [["1 day before", "Association · Busy · Default visibility"]]):
        c.rect(x + 6, y + 3, 14, 12, None, outline=grey)
        c.text(x + 40, y, label, 13, grey, "chrome")
        y += 30
    # the description, right of the guests on a wide screen
    dx = x + 420
    dw = c.w - dx - 50
    c.text(dx, 246, ui(rng, k, ["说明"], ["Description"]), 14, fg, "chrome", bold=True)
    context = pick(rng, k, ["各位，这次继续教育夜人数比上回多，会后在食堂吃饭。", "场地已经订好，兽医那边也确认了。"],
                   ["Numbers are up on last time, and there's supper in the canteen afterwards.",
                    "The room is booked and the vets have confirmed."])
    yy = lines_at(c, dx, 278, "@%s %s" % (me, context), 14, fg, "meta", dw, 1.6) + 4
    yy = lines_at(c, dx, yy, asked(rng, k, joined=rng.random() < 0.6), 14, fg, "body", dw, 1.6) + 14
    c.text(dx, yy, ui(rng, k, ["流程"], ["Running order"]), 13, grey, "chrome", bold=True)
    yy += 26
    order = ui(rng, k, [["19:00 签到、喝茶", "19:30 主讲：{s}", "20:45 病例讨论", "21:15 晚饭"]],
               [["7:00 Sign in, tea", "7:30 Talk: {s}", "8:45 Case discussion", "9:15 Supper"]])
    for line in order:
        yy = lines_at(c, dx, yy, line.format(s=d[5]), 13, fg, "meta", dw, 1.5)
    c.rect(x, c.h - 74, c.w - x - 40, 1, rule)
    bx = x
    c.text(bx, c.h - 50, ui(rng, k, ["参加？"], ["Going?"]), 14, fg, "chrome")
    bx += 90
    for b in ui(rng, k, [["是", "否", "待定"]], [["Yes", "No", "Maybe"]]):
        bw = c.width(b, 13) + 30
        c.rect(bx, c.h - 56, bw, 30, (255, 255, 255), radius=15, outline=rule)
        c.text(bx + 15, c.h - 50, b, 13, fg, "chrome")
        bx += bw + 12
    return c, k["truth"]


def cx_request_form(rng, scale, fonts):
    """A forms app on a phone open on one response to the forge's design request form: the form's title, its
    Responses tab on the Individual view with which response of how many, when it came in, then each question's
    card with its answer: the asker's name first, which side of the shop, what she needs, the size, when by, the
    customer it is for and whom to keep in the loop."""
    k = content174(rng, *novel.item(rng, FORM174), no_size=0.15, no_deadline=0.1)
    accent = rng.choice([(103, 58, 183), (0, 121, 107), (198, 84, 20)])
    back = mix((255, 255, 255), accent, 0.1)
    c = Canvas(390, 844, scale, back, fonts)
    fg, grey = (32, 33, 36), (95, 99, 104)
    th = dict(gen.THEMES["white"], bar=(255, 255, 255))
    d = k["decoys"]
    forge = pick(rng, k, *FORGE174)
    gen.status_bar(c, th, rng)
    c.rect(0, 28, c.w, 96, (255, 255, 255))
    c.text(14, 40, "<", 20, fg, "chrome")
    ftitle = ui(rng, k, ["{f} 设计需求表"], ["{f} design requests"]).format(f=forge)
    c.text(40, 42, fit(c, ftitle, 16, c.w - 100), 16, fg, "chrome", bold=True)
    face(c, c.w - 44, 38, 30, d[0])
    tabs = ui(rng, k, [["问题", "回复", "设置"]], [["Questions", "Responses", "Settings"]])
    for i, t in enumerate(tabs):
        tx = 24 + i * 120
        c.text(tx, 88, t, 14, accent if i == 1 else grey, "chrome", bold=i == 1)
        if i == 1:
            c.rect(tx, 114, c.width(t, 14, True), 3, accent, radius=1)
    c.rect(0, 124, c.w, 1, (224, 224, 228))
    total = rng.randrange(9, 40)
    at = rng.randrange(1, total)
    y = 136
    c.rect(12, y, c.w - 24, 96, (255, 255, 255), radius=8)
    c.text(26, y + 12, ui(rng, k, ["{n} 份回复"], ["{n} responses"]).format(n=total), 16, fg, "chrome", bold=True)
    views = ui(rng, k, [["摘要", "问题", "单份"]], [["Summary", "Question", "Individual"]])
    vx = 26
    for i, v in enumerate(views):
        vw = c.width(v, 12) + 20
        c.rect(vx, y + 44, vw, 26, accent if i == 2 else (255, 255, 255), radius=13, outline=None if i == 2 else (218, 220, 224))
        c.text(vx + 10, y + 49, v, 12, (255, 255, 255) if i == 2 else fg, "chrome")
        vx += vw + 8
    c.text_right(c.w - 26, y + 49, "<  %d / %d  >" % (at, total), 12, grey, "chrome")
    c.text(26, y + 76, ui(rng, k, ["提交于 6月12日 21:04"], ["Submitted 12 Jun, 21:04"]), 11, grey, "time")
    y += 108
    answers = [(ui(rng, k, ["你的名字"], ["Your name"]), k["asker"], "sender"),
               (ui(rng, k, ["哪个组？"], ["Which side of the shop?"]), "choice", "meta"),
               (ui(rng, k, ["需要做什么？"], ["What do you need?"]), asked(rng, k, size=False, deadline=False), "body"),
               (ui(rng, k, ["尺寸"], ["Size"]), k["size_text"], "body"),
               (ui(rng, k, ["什么时候要？"], ["When by?"]), due(k), "body"),
               (ui(rng, k, ["给哪位客户？"], ["Which customer is it for?"]), d[3], "meta"),
               (ui(rng, k, ["还要告诉谁？"], ["Anyone else to keep in the loop?"]), d[1], "meta")]
    options = pick(rng, k, [["钉蹄", "铁艺", "办公室"]], [["Farriery", "Ironwork", "Office"]])
    side = options[0]  # what the form's askers want is all farriery
    for q, a, role in answers:
        lines = [] if a == "choice" else wrap(c, a, 14, c.w - 64)
        h = 62 + 22 * max(0, len(lines) - 1) if a != "choice" else 40 + 28 * len(options)
        if y + h > c.h - 12:
            break
        c.rect(12, y, c.w - 24, h, (255, 255, 255), radius=8)
        c.text(26, y + 12, q, 13, fg, "chrome")
        if a == "choice":
            for i, o in enumerate(options):
                oy = y + 38 + i * 28
                c.circle(28, oy + 1, 16, (190, 192, 198))
                c.circle(30, oy + 3, 12, accent if o == side else (255, 255, 255))
                c.text(54, oy, o, 14, fg, "meta")
        elif lines:
            for j, line in enumerate(lines):
                c.text(26, y + 36 + j * 22, line, 14, fg, role)
        else:
            c.text(26, y + 36, ui(rng, k, ["（未填写）"], ["(no answer)"]), 13, grey, "chrome")
        y += h + 10
    return c, k["truth"]


LOOKS174 = {name[3:]: f for name, f in globals().items() if name.startswith("cx_")}


if __name__ == "__main__":
    novel.main_of(LOOKS174, "novel174.")
