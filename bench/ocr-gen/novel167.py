#!/usr/bin/python3 -B
"""A hundred-and-sixty-seventh group of screens, all from dry-stone wallers and hedge layers (a walling gang's group
chat on a phone with a shared location and a photo of a wall in it, a hedge walk's voice recording on a tablet
with its transcript by speaker, the hedgelaying society's mail thread in a desktop client's conversation view, an
estate's works system open on a job with the boundary's map, the society's members' question board with an asked-by
card under the question, a shared photo album's invitation on a phone, a site diary photographed open on the top
of a wall, a desktop calendar with a site meeting's details open over the week), with names, deliverables, asks,
sizes, deadlines, labels and chatter of their own.

For evaluation only: these looks and this vocabulary are never trained or
tuned on, so the score on them is a check of how far the engine reads screens
it was not fitted to. Keep this file out of every training command; score
the set once.

  /usr/bin/python3 -B novel167.py --out DIR [--seed novel167] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel167.<look>", held out), so score.py reads the set
unchanged.
"""

import random

import gen
import novel
from draw import Canvas
from novel import asked, capital, chip, dash, due, face, lines_at, mix, pick, wrap
from novel5 import fit, ui
from novel16 import chat_end, chat_feed, face_rows, in_pen, named, pen_text, photographed
from novel118 import spoken
from novel130 import hide_under

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

COMMON167 = "翟强牛季申左安路"
RARE167 = "薄位"
GIVEN167 = ["垒青", "垣秋", "篱安", "榛言", "磐生", "砾禾", "棘远", "岩篱", "垣平", "榛雨", "篱生", "砌禾", "岭安", "坡禾", "青垣"]
EN_FIRST167 = ["Aldreda", "Eadwin", "Ketel", "Askell", "Beornwyn", "Tostig", "Ulfkel", "Saxa"]
EN_LAST167 = ["Blenkharn", "Cowperthwaite", "Alderson", "Harker", "Hird", "Iveson", "Spensley", "Brayshaw", "Mawer", "Airey", "Routh"]
PINYIN167 = ["Zhai Leiqing", "Qiang Yuanqiu", "Niu Li'an", "Ji Zhenyan", "Shen Pansheng", "Zuo Lihe"]

ASKS167 = ["能不能请设计给垒一个{d}", "{d}想请设计帮忙码一码", "我们篱匠这边想要个{d}，请设计帮衬", "请设计替咱们砌一个{d}出来"]
EN_ASKS167 = ["Could design lay up a {d} for us?", "Is there any chance of design building us a {d}?",
              "We'd be glad if design could raise up a {d}", "Might someone in design stack together a {d}?"]
# boards by a wall and show tents are measured large, badges and cards small, programmes as pages, posts in pixels
LARGE167 = ([("宽1.7米 高0.85米", "1.7m×0.85m"), ("260×115厘米", "260cm×115cm"), ("1400×1000mm", "1400mm×1000mm"), ("A2 横摆", "A2")],
            [("1.7 m wide by 0.85 m high", "1.7m×0.85m"), ("260 x 115 cm", "260cm×115cm"), ("1400 x 1000 mm", "1400mm×1000mm"),
             ("A2, turned sideways", "A2")])
SMALL167 = ([("95×95毫米", "95mm×95mm"), ("56×87毫米", "56mm×87mm"), ("10×7cm", "10cm×7cm"), ("A6 双面厚卡", "A6")],
            [("95 x 95 mm", "95mm×95mm"), ("56 by 87 mm", "56mm×87mm"), ("A6, thick card both sides", "A6")])
PAGE167 = ([("A5 二十页", "A5"), ("198×198毫米", "198mm×198mm"), ("A4 一页纸", "A4")],
           [("A5, twenty pages", "A5"), ("198 x 198 mm", "198mm×198mm"), ("A4, a single leaf", "A4")])
SCREEN167 = ([("1140*1520 竖图", "1140×1520"), ("1500*560 横幅", "1500×560"), ("1125*2280", "1125×2280")],
             [("1140 x 1520 px", "1140×1520"), ("1500 by 560, for the top of the page", "1500×560"), ("1125 by 2280", "1125×2280")])
# what each look's asker is most likely to want, each with the sizes it is measured in
CHAT167 = [(("砌墙志愿日招募海报", "砌墙志愿日"), ("walling volunteer day poster", "volunteer day"), [SCREEN167, LARGE167]),
           (("工程车车门字样", "车门字样"), ("van door signwriting", "van door signwriting"), [LARGE167]),
           (("完工路段告示牌", "完工告示牌"), ("roadside board for the finished length", "roadside board"), [LARGE167])]
MEMO167 = [(("编篱示范日海报", "编篱示范日"), ("hedge-laying demonstration poster", "demonstration poster"), [LARGE167, SCREEN167]),
           (("田边小路解说牌", "解说牌"), ("field path interpretation board", "interpretation board"), [LARGE167]),
           (("编篱入门课传单", "入门课"), ("beginners' hedging course leaflet", "hedging course"), [PAGE167, SMALL167])]
MAIL167 = [(("编篱大赛秩序册", "秩序册"), ("match day programme for the hedging match", "match day programme"), [PAGE167]),
           (("裁判胸牌", "裁判胸牌"), ("set of judges' lapel badges", "lapel badges"), [SMALL167]),
           (("获奖证书", "获奖证书"), ("prize certificates for the classes", "prize certificates"), [PAGE167])]
ESTATE167 = [(("界墙修复公示牌", "界墙修复"), ("boundary wall restoration notice", "restoration notice"), [LARGE167]),
             (("牧场门口关门提醒牌", "关门提醒牌"), ("field gate safety sign", "gate safety sign"), [LARGE167, SMALL167]),
             (("认可工匠名录", "工匠名录"), ("approved craftsmen leaflet", "craftsmen leaflet"), [PAGE167])]
QA167 = [(("各地编篱样式对照图", "样式对照图"), ("chart of the regional hedge styles", "hedge styles chart"), [LARGE167, SCREEN167]),
         (("钩刀保养小卡", "钩刀保养"), ("billhook care card", "billhook care"), [SMALL167]),
         (("村礼堂讲座海报", "礼堂讲座"), ("village hall talk poster", "village hall talk"), [LARGE167, SCREEN167])]
ALBUM167 = [(("作品汇编封面", "作品汇编"), ("cover for the gang's book of work", "book of work"), [PAGE167]),
            (("主页顶部横图", "主页横图"), ("top banner for the society's web page", "web page banner"), [SCREEN167]),
            (("石墙年历", "石墙年历"), ("calendar of the year's walls", "year's walls"), [PAGE167])]
DIARY167 = [(("采石场开放日指路牌", "指路牌"), ("set of quarry open day arrows", "open day arrows"), [LARGE167]),
            (("石匠记号贴纸", "石匠记号"), ("mason's mark stickers", "mason's mark"), [SMALL167]),
            (("木桩编条价目牌", "价目牌"), ("board of stake and binder prices", "stake and binder prices"), [LARGE167, PAGE167])]
INVITE167 = [(("遗产步道启用请柬", "步道启用"), ("heritage trail opening invitation", "trail opening"), [SMALL167, PAGE167]),
             (("农展会工艺帐篷背景布", "工艺帐篷"), ("craft tent backdrop for the show", "craft tent backdrop"), [LARGE167]),
             (("学徒拜师告示", "拜师告示"), ("apprentice wanted poster", "apprentice wanted"), [LARGE167, SCREEN167])]

SIZE_FORMS167 = ["按{s}放线", "大小就定{s}", "尺码定死{s}"]
EN_SIZE_FORMS167 = ["built out to {s}", "squared up at {s}", "{s} from edge to edge"]
DEADLINES167 = [("编篱锦标赛前", "编篱锦标赛"), ("10月19日下午四点前", "10月19日下午四点"), ("山谷农展会开幕前", "山谷农展会开幕"),
                ("下周二交墙前", "下周二交墙"), ("头场霜冻前", "头场霜冻"), ("砌石开放日前", "砌石开放日")]
EN_DEADLINES167 = [("before the hedge-laying championship", "hedge-laying championship"), ("by 4pm on the 19th", "4pm on the 19th"),
                   ("ahead of the dale show", "dale show"), ("before Tuesday's wall handover", "Tuesday's wall handover"),
                   ("before the first hard frost", "first hard frost")]
DEADLINE_FORMS167 = ["{t}得立住", "{t}务必齐活", "{t}交到就成"]
EN_DEADLINE_FORMS167 = ["stood up and ready {t}", "{t}, come rain or shine", "sorted and stacked {t}"]
CHATTER167 = ["拖车的胎又瘪了", "采石场的贯石没货了", "下草场的门没关，羊全跑出来了", "钩刀得拿去磨了", "木桩和编条卸在路边了"]
EN_CHATTER167 = ["Trailer's got a flat again", "Quarry's out of through-stones",
                 "Someone left the gate open at the bottom field, sheep everywhere",
                 "Billhook wants sharpening", "Stakes and binders dropped off in the lay-by"]
ACKS167 = ["好嘞，把现场照片传我一份", "收到，这两天先画个草图", "没问题，标志还用协会那个吗？", "行，我先翻翻去年的底稿"]
EN_ACKS167 = ["Righto, get me a snap of the length", "I'll sketch something over the next couple of days",
              "Happy to. Does the society's crest stay?", "I'll hunt out last season's artwork first"]


person167 = novel.person_of(EN_FIRST167, EN_LAST167, PINYIN167, ["Qiang", "Zuo", "Niu"], RARE167, COMMON167, GIVEN167,
                            rare_share=0.02)


WORDS167 = dict(person=person167, asks=(ASKS167, EN_ASKS167), deadlines=(DEADLINES167, EN_DEADLINES167),
                size_forms=(SIZE_FORMS167, EN_SIZE_FORMS167), deadline_forms=(DEADLINE_FORMS167, EN_DEADLINE_FORMS167),
                mend=novel.as_written)


content167 = novel.content_of(WORDS167, EN_FIRST167, EN_LAST167)


def when167(rng, k):
    return ui(rng, k, ["刚刚", "23分钟前", "06:58", "昨天 19:33"], ["just now", "23 min ago", "6:58 AM", "Yesterday 7:33 PM"])


def others167(rng, k, n):
    """n more people of the screen (farmers, wallers, walkers) who are neither the asker nor a decoy."""
    return novel.others(rng, k, n, person167)


HAND167 = ("/usr/share/fonts/opentype/noto/NotoSerifCJK-Medium.ttc", 2, "/usr/share/fonts/opentype/noto/NotoSerifCJK-Medium.ttc", 2)
GANG167 = (["青岗砌石队", "西岭石墙社"], ["Cotterdale Wallers", "Scarbeck Walling Gang"])
SOCIETY167 = (["上溪编篱协会", "西岭树篱匠人会"], ["Cotterdale Hedgers' Society", "Scarbeck Hedgelaying Association"])
SOCIETY_MAIL167 = {"上溪编篱协会": "shangxi-bianli.cn", "西岭树篱匠人会": "xiling-shuli.cn",
                   "Cotterdale Hedgers' Society": "cotterdalehedgers.org.uk", "Scarbeck Hedgelaying Association": "scarbeckhedging.org.uk"}
FARMS167 = (["下河庄", "岩背农场", "鹰石农场"], ["Low Garth Farm", "Hagg Side Farm", "Raven Scar Farm"])
FIELDS167 = (["上坡地", "溪边牧场", "老磨坊地", "北岗"], ["Top Intake", "Beck Pasture", "Mill Close", "High Rigg"])
SHOWS167 = (["山谷农展会", "上溪秋季农展"], ["Cotterdale Show", "Scarbeck Autumn Show"])
STONE167 = [(150, 146, 134), (128, 124, 116), (168, 158, 138), (112, 110, 106)]
GRASS167, LEAF167, WOOD167 = (96, 132, 70), (88, 120, 58), (108, 82, 56)


# ---------------------------------------------------------------- what the trade's pictures are drawn with

def wall(c, x, y, w, h, r, stone=None):
    """A dry-stone wall side on: courses of stones, smaller towards the top, in the dark of the gaps between them,
    and a row of copes set on end along the top. r is a random.Random of its own so a drawing measured twice is
    the same drawing."""
    stone = stone or r.choice(STONE167)
    cope = h * 0.22
    c.rect(x, y + cope * 0.3, w, h - cope * 0.3, mix(stone, (0, 0, 0), 0.55))
    yy = y + h
    while yy - (y + cope) > 4:
        ch = min(yy - (y + cope), max(6.0, (yy - y) * r.uniform(0.16, 0.26)))
        xx = x - r.uniform(0, ch)
        while xx < x + w - 3:
            sw = ch * r.uniform(1.2, 2.6)
            left, right = max(x, xx), min(x + w, xx + sw)
            if right - left > 3:
                c.rect(left + 1, yy - ch + 1, right - left - 2, ch - 2, mix(stone, r.choice([(0, 0, 0), (255, 255, 255)]),
                                                                         r.uniform(0, 0.22)), radius=min(ch, right - left) * 0.25)
            xx += sw
        yy -= ch
    xx = x
    while xx < x + w - 3:
        cw = min(x + w - xx, cope * r.uniform(0.45, 0.7))
        top = y + r.uniform(0, cope * 0.25)
        if cw > 3:
            c.rect(xx + 1, top, cw - 2, y + cope - top + 2, mix(stone, (0, 0, 0), r.uniform(0.05, 0.25)), radius=cw * 0.3)
        xx += cw


def hedge(c, x, y, w, h, r):
    """A laid hedge side on: the pleachers cut low and laid along at a slant, stakes upright among them, the binders
    twisted along the top, new growth coming through; on the bank it grows from."""
    c.rect(x, y + h * 0.9, w, h * 0.1, mix(GRASS167, (0, 0, 0), 0.25))
    width = max(1, c.px(max(1.0, h * 0.025)))
    run = h * 0.8
    n = max(3, int((w - run) / (h * 0.14)))
    for i in range(n):
        bx = x + i * (w - run) / max(1, n - 1)
        c.draw.line([(c.px(bx), c.px(y + h * 0.9)), (c.px(bx + run), c.px(y + h * 0.3))], fill=mix(WOOD167, (0, 0, 0), 0.15), width=width)
    for j in range(int(w / (h * 0.3)) + 1):
        sx = x + 4 + j * h * 0.3
        if sx < x + w - 2:
            c.draw.line([(c.px(sx), c.px(y + h * 0.16)), (c.px(sx), c.px(y + h * 0.92))], fill=mix(WOOD167, (255, 255, 255), 0.15),
                        width=width)
    for phase in (0, 1):  # the binders, plaited along the stake tops
        pts = [(c.px(x + t * 6), c.px(y + h * (0.19 + 0.035 * (1 if (t + phase) % 2 else -1)))) for t in range(int(w / 6) + 1)]
        c.draw.line(pts, fill=WOOD167, width=width)
    for _ in range(int(w / 14)):
        c.circle(x + r.uniform(0, w - 10), y + r.uniform(h * 0.05, h * 0.5), r.uniform(5, 10),
                 mix(LEAF167, (255, 255, 255), r.uniform(0, 0.25)))


def fields(c, x, y, w, h, r, walls=(120, 116, 106)):
    """Fields from above as a map draws them: a patchwork of greens with the walls between them; returns the lines
    the walls run along, (xs, ys)."""
    xs = [x] + sorted(x + w * (i + r.uniform(-0.15, 0.15)) / 3 for i in (1, 2)) + [x + w]
    ys = [y] + [y + h * (0.5 + r.uniform(-0.12, 0.12))] + [y + h]
    for i in range(3):
        for j in range(2):
            c.rect(xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j], mix(GRASS167, (235, 238, 210), r.uniform(0.35, 0.75)))
    width = max(1, c.px(1.6))
    for xx in xs[1:-1]:
        c.draw.line([(c.px(xx), c.px(y)), (c.px(xx), c.px(y + h))], fill=walls, width=width)
    for yy in ys[1:-1]:
        c.draw.line([(c.px(x), c.px(yy)), (c.px(x + w), c.px(yy))], fill=walls, width=width)
    return xs, ys


def pin(c, x, y, colour):
    """A map's drop pin with its point at x, y."""
    c.draw.polygon([(c.px(x - 7), c.px(y - 16)), (c.px(x + 7), c.px(y - 16)), (c.px(x), c.px(y))], fill=colour)
    c.circle(x - 10, y - 30, 20, colour)
    c.circle(x - 4, y - 24, 8, (255, 255, 255))


# ---------------------------------------------------------------- looks

def cx_gang_chat(rng, scale, fonts):
    """A walling gang's group chat on a phone: the foreman @-mentioning a waller about tomorrow's gap, the farmer
    dropping the field's location in, chatter, then the asker (her name over her bubbles), a photo of the finished
    length now and then, and the request; a waller answers quoting her; the phone's owner writes on the right,
    unnamed. The oldest messages scroll away when the request would not fit."""
    k = content167(rng, *novel.item(rng, CHAT167))
    _, th = gen.theme(rng)
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey = th["text"], th["grey"]
    d = k["decoys"]
    gang = pick(rng, k, *GANG167)
    gen.status_bar(c, th, rng)
    title = ui(rng, k, ["{g}(%d)"], ["{g} (%d)"]).format(g=gang) % rng.randrange(6, 24)
    gen.title_bar(c, th, rng, 28, fit(c, title, 17, 270), "chrome")
    pieces = asked(rng, k, joined=rng.random() < 0.5).split("\n")
    where = pick(rng, k, ["距你 {a}.{b} 公里"], ["SD {a}{b} {c}"]).format(a=rng.randrange(1, 9), b=rng.randrange(10, 99),
                                                                       c=rng.randrange(600, 999))
    place = (pick(rng, k, *FARMS167), pick(rng, k, *FIELDS167), where)
    seed = rng.randrange(1 << 30)  # the pictures' own randomness, the same each time the feed is measured
    items = [("time", ui(rng, k, ["周四 06:52"], ["Thu 6:52 AM"]), "time"),
             (d[1], "@%s %s" % (d[2], pick(rng, k, ["明早先去谷仓边那个豁口，把坡度架带上", "今天盖顶石归你挑"],
                                            ["we start on the gap by the barn tomorrow, bring the batter frames",
                                             "you're picking out the copes today"])), "meta"),
             (d[4], "pin", "meta"),
             (d[2], pick(rng, k, CHATTER167, EN_CHATTER167), "meta"),
             ("time", when167(rng, k), "time")]
    if rng.random() < 0.6:
        items.append((k["asker"], "wall", "meta"))
    items.append((k["asker"], pick(rng, k, ["路过的人老停下来问是谁砌的", "以前那块板子是粉笔写的，一下雨就糊了"],
                                   ["Walkers keep stopping to ask who built it",
                                    "The old board was chalked and the first shower washed it off"]),
                  "meta"))
    items += [(k["asker"], p, "body") for p in pieces]
    items.append((d[3], ui(rng, k, ["「{n}：{q}」\n"], ["\"{n}: {q}\"\n"]).format(n=k["asker"], q=fit(c, pieces[0], 11, 150))
                  + pick(rng, k, ACKS167, EN_ACKS167), "quote"))
    items.append(("me", pick(rng, k, ["我来弄，周六给大家看", "好，今晚先出个样"], ["I'll make a start, something for Saturday",
                                                                      "Right, first go tonight"]), "meta"))

    def photo(c, name, text, role, y):
        r = random.Random(seed)
        c.rect(56, y, 220, 140, (188, 210, 228), radius=6)
        c.rect(56, y + 96, 220, 44, GRASS167, radius=6)
        wall(c, 62, y + 50, 208, 62, r)
        return y + 152

    def pin_card(c, name, text, role, y):
        r = random.Random(seed + 1)
        w = 250
        c.rect(56, y, w, 190, th["other"], radius=8)
        fields(c, 56, y, w, 112, r)
        pin(c, 56 + w * 0.55, y + 70, (214, 64, 52))
        c.text(68, y + 122, fit(c, "%s · %s" % place[:2], 13, w - 24), 13, fg, "meta", bold=True)
        c.text(68, y + 144, place[2], 12, grey, "meta")
        c.text(68, y + 164, ui(rng, k, ["位置共享"], ["Shared location"]), 11, grey, "chrome")
        return y + 202

    def feed(c, items, y):
        return chat_feed(c, items, y, th, d[0], k["asker"], special={"wall": photo, "pin": pin_card})

    chat_end(c, rng, k, th, feed, items)
    return c, k["truth"]


def cx_walk_memo(rng, scale, fonts):
    """A hedge walk's voice recording on a tablet, its transcript open: the list of recordings down the left, who
    recorded it, the player, and each turn as "Name: what was said" beside its time; the farmer and the hedge layer
    talk over the hedge, the asker (by her name before her words) turns to the society's business and asks for
    the design work, the designer, along on the walk, answers; the turn being played is lit. The earliest turns
    scroll away when the request would not fit."""
    k = content167(rng, *novel.item(rng, MEMO167))
    dark = rng.random() < 0.3
    bg, panel, fg, grey, rule = ((28, 28, 30), (44, 44, 46), (236, 236, 240), (150, 150, 158), (60, 60, 64)) if dark else \
        ((255, 255, 255), (246, 246, 248), (28, 28, 30), (120, 120, 128), (226, 226, 230))
    accent = rng.choice([(230, 70, 60), (240, 140, 20), (40, 130, 240)])
    c = Canvas(1180, 820, scale, bg, fonts)
    d = k["decoys"]
    farm = pick(rng, k, *FARMS167)
    c.text(24, 8, rng.choice(gen.CLOCKS), 13, fg, "chrome", bold=True)
    c.text_right(c.w - 20, 8, "%d%%" % rng.randrange(20, 100), 12, fg, "chrome")
    # the recordings
    lw = 330
    c.rect(0, 30, lw, c.h - 30, panel)
    c.rect(lw, 30, 1, c.h - 30, rule)
    c.text(24, 50, ui(rng, k, ["录音"], ["Recordings"]), 26, fg, "chrome", bold=True)
    c.rect(20, 96, lw - 40, 34, mix(panel, fg, 0.07), radius=10)
    c.text(36, 104, ui(rng, k, ["搜索"], ["Search"]), 14, grey, "chrome")
    title = pick(rng, k, ["{f}树篱踏勘", "{f}篱笆走一遍"], ["Hedge walk at {f}", "{f} hedge line"]).format(f=farm)
    recs = [(title, ui(rng, k, ["今天 10:12"], ["Today 10:12"]), "07:48"),
            (pick(rng, k, ["采石场来电"], ["Call with the quarry"]), ui(rng, k, ["昨天"], ["Yesterday"]), "03:05"),
            (pick(rng, k, ["协会例会"], ["Society committee"]), ui(rng, k, ["周二"], ["Tuesday"]), "41:17"),
            (pick(rng, k, ["工具清单"], ["Tool list"]), ui(rng, k, ["3月1日"], ["1 Mar"]), "00:52"),
            (pick(rng, k, ["比赛场地看地"], ["Looking at the match field"]), ui(rng, k, ["2月26日"], ["26 Feb"]), "12:30")]
    y = 150
    for i, (name, when, length) in enumerate(recs):
        if i == 0:
            c.rect(10, y - 10, lw - 20, 70, mix(panel, accent, 0.16), radius=10)
        c.text(24, y, fit(c, name, 15, lw - 60), 15, fg, "meta", bold=i == 0)
        c.text(24, y + 26, when, 12, grey, "time")
        c.text_right(lw - 24, y + 26, length, 12, grey, "time")
        c.rect(24, y + 60, lw - 48, 1, rule)
        y += 72
    # the recording
    x = lw + 32
    w = c.w - x - 32
    c.text(x, 50, fit(c, title, 22, w - 80), 22, fg, "meta", bold=True)
    c.text_right(x + w, 54, ui(rng, k, ["分享"], ["Share"]), 14, accent, "chrome")
    c.text(x, 84, ui(rng, k, ["3月4日 周二 10:12 · {f} · 7分48秒"], ["Tue 4 Mar, 10:12 · {f} · 7 min 48 s"]).format(f=farm), 12, grey, "time")
    c.text(x, 104, ui(rng, k, ["录音者 {n}"], ["Recording by {n}"]).format(n=d[5]), 12, grey, "meta")
    c.rect(x, 132, w, 70, mix(bg, fg, 0.04), radius=12)
    r = random.Random(rng.randrange(1 << 30))
    bars = int((w - 140) / 5)
    for i in range(bars):
        bh = 6 + 40 * abs(r.gauss(0, 0.4))
        c.rect(x + 80 + i * 5, 167 - min(bh, 48) / 2, 3, min(bh, 48), accent if i < bars * 0.75 else mix(bg, fg, 0.25), radius=1)
    c.circle(x + 18, 145, 44, accent)
    c.draw.polygon([(c.px(x + 35), c.px(156)), (c.px(x + 35), c.px(178)), (c.px(x + 52), c.px(167))], fill=(255, 255, 255))
    c.text_right(x + w - 12, 208, "05:52 / 07:48", 11, grey, "time")
    for i, tab in enumerate(ui(rng, k, [["转写", "摘要"]], [["Transcript", "Summary"]])):
        c.text(x + i * 120, 232, tab, 15, fg if i == 0 else grey, "chrome", bold=i == 0)
    c.rect(x, 258, c.width(ui(rng, k, ["转写"], ["Transcript"]), 15, True), 3, accent)
    c.rect(x, 261, w, 1, rule)
    # the turns: before the asker, hers with the designer's answer, and after
    colon = ": " if k["english"] else "："
    before = [(d[1], "00:04", pick(rng, k, ["这段篱笆从路口一直到溪边，快二十年没人动过了。"],
                                   ["This hedge runs from the lane end down to the beck, nobody's touched it in twenty years."]), "meta"),
              (d[2], "01:36", pick(rng, k, ["底下全空了，得贴根砍开重新编，桩子用榛木。", "这几棵山楂长得太高，得先放倒。"],
                                   ["It's gone gappy at the bottom, it wants cutting and laying again, hazel stakes.",
                                    "These thorns have shot up, they'll want bringing down first."]), "meta"),
              (d[4], "03:10", pick(rng, k, ["靠溪那头有几棵老白蜡，别动它们。"], ["Leave the old ash trees at the beck end, mind."]), "meta"),
              (d[1], "04:02", pick(rng, k, ["下礼拜羊要转到这块地来。"], ["The ewes come into this field next week."]), "meta"),
              (d[2], "04:25", pick(rng, k, ["那我们礼拜一就开工。"], ["We'll make a start Monday then."]), "meta")]
    core = [(k["asker"], "05:40", pick(rng, k, ["趁大家都在，说件协会的事。", "我顺便说件协会的事。"],
                                       ["Before we head back, one thing for the society.",
                                        "Society business while I've got you."]), "meta"),
            (d[1], "05:48", pick(rng, k, ["你说。"], ["Fire away."]), "meta"),
            (k["asker"], "05:52", asked(rng, k, joined=True), "body"),
            (d[0], "06:30", pick(rng, k, ACKS167, EN_ACKS167), "meta")]
    after = [(d[4], "06:58", pick(rng, k, ["我去看看溪边那个豁口。"], ["I'll go and look at the gap by the beck."]), "meta"),
             (d[1], "07:20", pick(rng, k, ["走，回院子喝口茶。"], ["Come on, back to the yard for a brew."]), "meta")]
    lit = mix(bg, accent, 0.14)

    def show(c, turns, y):
        for who, at, text, role in turns:
            head = who + colon
            if role == "body":
                end = spoken(Canvas(c.w, 3000, 1, bg, fonts), x + 64, y, head, text, 15, fg, "sender", role, w - 72)
                c.rect(x - 8, y - 8, w + 16, end - y + 8, lit, radius=8)
            c.text(x, y + 2, at, 12, grey, "time")
            y = spoken(c, x + 64, y, head, text, 15, fg, "sender" if who == k["asker"] else "meta", role, w - 72) + 14
        return y

    while show(Canvas(c.w, 3000, 1, bg, fonts), before + core + after, 282) > c.h - 16 and (after or before):
        if after:  # what came after the request goes first, then the earliest turns scroll away
            after.pop()
        else:
            before.pop(0)
    show(c, before + core + after, 282)
    return c, k["truth"]


def cx_secretary_thread(rng, scale, fonts):
    """The hedgelaying society's mail thread in a desktop client's conversation view: the folders, the thread's
    subject, the farmer's and a judge's earlier mails folded to a line each, and the asker's mail open under them,
    her name and address at its head, to the designer (signed in) and copied to another; the request, the
    society's sign-off, the attachment, and the reply buttons."""
    k = content167(rng, *novel.item(rng, MAIL167), no_size=0.1)
    c = Canvas(1300, 820, scale, (255, 255, 255), fonts)
    fg, grey, rule = (32, 33, 36), (100, 104, 110), (228, 229, 232)
    accent = rng.choice([(11, 87, 208), (26, 120, 80), (160, 50, 40)])
    d = k["decoys"]
    me, host, judge = d[0], d[3], d[1]
    society = pick(rng, k, *SOCIETY167)
    farm = pick(rng, k, *FARMS167)
    c.rect(0, 0, c.w, 60, (246, 248, 252))
    c.text(24, 18, ui(rng, k, ["邮件"], ["Mail"]), 20, fg, "chrome")
    c.rect(230, 10, 620, 40, (232, 237, 245), radius=20)
    c.text(264, 20, ui(rng, k, ["搜索邮件"], ["Search mail"]), 14, grey, "chrome")
    face(c, c.w - 50, 14, 32, me)
    c.text_right(c.w - 60, 21, me, 13, grey, "meta")
    # the folders
    c.rect(0, 60, 220, c.h - 60, (246, 248, 252))
    c.rect(16, 74, 140, 50, mix((255, 255, 255), accent, 0.2), radius=16)
    c.text(44, 89, ui(rng, k, ["写邮件"], ["Compose"]), 14, fg, "chrome")
    folders = ui(rng, k, [["收件箱", "已加星标", "已延后", "已发送", "草稿", "更多"]], [["Inbox", "Starred", "Snoozed", "Sent", "Drafts", "More"]])
    for i, f in enumerate(folders):
        if i == 0:
            c.rect(0, 142, 206, 32, mix((255, 255, 255), accent, 0.14), radius=16)
            c.text_right(190, 149, str(rng.randrange(3, 40)), 12, fg, "meta", bold=True)
        c.text(30, 148 + i * 36, f, 14, fg, "chrome", bold=i == 0)
    c.text(30, 380, ui(rng, k, ["标签"], ["Labels"]), 14, fg, "chrome", bold=True)
    labels = ui(rng, k, [["协会", "比赛", "采石场", "发票"]], [["Society", "Matches", "Quarry", "Invoices"]])
    for i, (f, colour) in enumerate(zip(labels, [(240, 150, 40), (60, 160, 90), (130, 120, 110), (90, 120, 200)])):
        c.rect(30, 420 + i * 36, 12, 12, colour, radius=3)
        c.text(54, 415 + i * 36, f, 14, fg, "chrome")
    c.rect(30, c.h - 50, 160, 4, (220, 224, 230), radius=2)
    c.rect(30, c.h - 50, 160 * rng.uniform(0.2, 0.8), 4, accent, radius=2)
    c.text(30, c.h - 40, ui(rng, k, ["已用 15 GB 中的 {n} GB"], ["{n} GB of 15 GB used"]).format(n=rng.randrange(2, 13)), 11, grey, "chrome")
    # the thread
    x = 250
    w = c.w - x - 70
    c.rect(c.w - 52, 60, 52, c.h - 60, (246, 248, 252))
    for i in range(4):
        c.circle(c.w - 38, 90 + i * 52, 24, mix(accent, (255, 255, 255), 0.6 if i else 0.3))
    subject = capital(pick(rng, k, ["说说{d}", "请帮忙：{d}"], ["the {d}", "A favour: the {d}"]).format(d=k["deliverable"]))
    c.text(x, 80, fit(c, subject, 21, w - 120), 21, fg, "meta")
    chip(c, x + min(c.width(subject, 21), w - 120) + 14, 84, ui(rng, k, ["协会"], ["Society"]), 11, grey, (234, 236, 240), "chrome")
    y = 128
    folded = [(host, pick(rng, k, ["比赛还放在{f}吧，停车跟去年一样，就在院子后面那块……"],
                          ["Happy to have the match at {f} again, parking as last year behind the yard…"]).format(f=farm),
               ui(rng, k, ["3月2日"], ["2 Mar"])),
              (judge, pick(rng, k, ["评分表我改了一版，加了一项收尾整洁度，大家看看……", "今年我带两位新裁判，名单附后……"],
                           ["I've had a go at the judging sheet and added a mark for finish…",
                            "I'm bringing two new judges this year, names below…"]), ui(rng, k, ["3月3日"], ["3 Mar"]))]
    for i, (who, snippet, when) in enumerate(folded):
        c.rect(x, y + 60, w, 1, rule)
        face(c, x, y + 14, 32, who)
        c.text(x + 46, y + 12, fit(c, who, 14, 220), 14, fg, "meta", bold=True)
        c.text(x + 46, y + 34, fit(c, snippet, 13, w - 170), 13, grey, "meta")
        c.text_right(x + w, y + 14, when, 12, grey, "time")
        y += 61
        if i == 0:  # the mails between them, folded away to a count
            c.rect(x, y + 10, w, 1, rule)
            c.rect(x, y + 14, w, 1, rule)
            c.circle(x + 2, y - 2, 28, (255, 255, 255))
            c.draw.ellipse([c.px(x + 2), c.px(y - 2), c.px(x + 30), c.px(y + 26)], outline=rule, width=max(1, c.px(1)))
            n = str(rng.randrange(2, 6))
            c.text(x + 16 - c.width(n, 13) / 2, y + 3, n, 13, grey, "chrome")
            y += 26
    # the open mail
    y += 18
    mine = "%s@%s" % (rng.choice(["secretary", "hon.sec", "matches"]), SOCIETY_MAIL167[society])
    face(c, x, y, 40, k["asker"])
    c.text(x + 54, y, k["asker"], 15, fg, "sender", bold=True)
    c.text(x + 62 + c.width(k["asker"], 15, True), y + 2, "<%s>" % mine, 12, grey, "meta")
    c.text_right(x + w, y + 2, ui(rng, k, ["3月4日 周二 21:14（1小时前）"], ["Tue 4 Mar, 21:14 (1 hour ago)"]), 12, grey, "time")
    to = ui(rng, k, ["给我，抄送 {n}"], ["to me and {n}"]).format(n=d[2])
    c.text(x + 54, y + 22, to, 12, grey, "meta")
    y += 64
    bx, bw = x + 54, w - 54
    y = lines_at(c, bx, y, pick(rng, k, ["{n}，近来好：", "{n}兄："], ["Now then {n},", "Afternoon {n},"]).format(n=me), 14, fg, "meta", bw) + 4
    context = pick(rng, k, ["今年的编篱比赛还是在{f}办，{h}已经答应借地（他的邮件在上头），{j}那边裁判也定了。",
                            "比赛的事基本定了：场地在{f}，裁判由{j}带队。"],
                   ["This year's hedging match is at {f} again; {h} has said yes to the field (see above) and {j} has the "
                    "judges sorted.", "The match is more or less settled: {f} for the field and {j} leading the judges."]) \
        .format(f=farm, h=host, j=judge)
    y = lines_at(c, bx, y, context, 14, fg, "meta", bw, 1.6) + 6
    classes = pick(rng, k, ["今年分公开组、新手组和青年组，报名的大概有二十五位，每人一链长的篱笆，早上八点半开砍，下午三点收刀。",
                            "选手们的名单我下周发出来，场地上要插每个人的号牌。"],
                   ["Three classes this year, open, novice and young hedgers, about twenty-five entrants with a chain of hedge "
                    "each; cutting starts at half eight and tools down at three.",
                    "I'll send the entrants' list next week; every plot wants its number on a stake."])
    y = lines_at(c, bx, y, classes, 14, fg, "meta", bw, 1.6) + 6
    y = lines_at(c, bx, y, asked(rng, k, joined=rng.random() < 0.6), 14, fg, "body", bw, 1.6) + 10
    y = lines_at(c, bx, y, pick(rng, k, ["多谢费神！"], ["With the committee's thanks,"]), 14, fg, "meta", bw) + 2
    c.text(bx, y, ui(rng, k, ["{s} 秘书处"], ["Hon. Secretary, {s}"]).format(s=society), 13, grey, "meta")
    y += 40
    files = [(ui(rng, k, ["去年秩序册.pdf"], ["last-years-programme.pdf"]), (219, 68, 55)),
             (ui(rng, k, ["场地示意.jpg"], ["field-plan.jpg"]), (66, 133, 244))]
    for i, (name, colour) in enumerate(files):
        fx = bx + i * 266
        c.rect(fx, y, 250, 56, (255, 255, 255), radius=8, outline=rule)
        c.rect(fx + 12, y + 14, 22, 28, colour, radius=3)
        c.text(fx + 44, y + 10, fit(c, name, 13, 196), 13, fg, "meta")
        c.text(fx + 44, y + 30, "%.1f MB" % rng.uniform(0.8, 5.4), 11, grey, "meta")
    y += 80
    for b in ui(rng, k, [["回复", "全部回复", "转发"]], [["Reply", "Reply all", "Forward"]]):
        if y + 40 > c.h:
            break
        bw2 = c.width(b, 14) + 48
        c.rect(bx, y, bw2, 38, (255, 255, 255), radius=19, outline=(190, 194, 200))
        c.text(bx + 24, y + 9, b, 14, fg, "chrome")
        bx += bw2 + 12
    return c, k["truth"]


def cx_estate_job(rng, scale, fonts):
    """An estate's works system open on a job: the menu, the job's rows of label and value (requested by the asker,
    the holding and field, the tenant, the walling contractor, assigned to the designer, the size and the date
    needed), the details with why and the request; the boundary's map and the job's activity down the right."""
    k = content167(rng, *novel.item(rng, ESTATE167), no_size=0.1, no_deadline=0.1)
    c = Canvas(1320, 800, scale, (240, 242, 240), fonts)
    fg, grey, rule = (30, 36, 32), (110, 118, 112), (220, 224, 220)
    accent = rng.choice([(46, 110, 60), (120, 80, 40), (40, 90, 130)])
    white = (255, 255, 255)
    d = k["decoys"]
    farm, field = pick(rng, k, *FARMS167), pick(rng, k, *FIELDS167)
    c.rect(0, 0, 210, c.h, mix(accent, (0, 0, 0), 0.5))
    c.text(22, 20, ui(rng, k, ["庄园账簿"], ["Estate Ledger"]), 18, white, "chrome", bold=True)
    menu = ui(rng, k, [["地块", "租约", "边界", "工单", "设计需求", "承包人", "报表"]],
              [["Holdings", "Tenancies", "Boundaries", "Works orders", "Design requests", "Contractors", "Reports"]])
    for i, m in enumerate(menu):
        if i == 3:
            c.rect(0, 72 + i * 44, 210, 42, mix(accent, (0, 0, 0), 0.25))
        c.text(24, 84 + i * 44, m, 13, (232, 238, 234), "chrome", bold=i == 3)
    c.rect(210, 0, c.w - 210, 56, white)
    c.rect(210, 56, c.w - 210, 1, rule)
    no = "WO-%04d" % rng.randrange(1000, 9999)
    c.text(232, 19, ui(rng, k, ["工单 > {n}"], ["Works orders > {n}"]).format(n=no), 13, grey, "chrome")
    face(c, c.w - 46, 12, 32, d[5])
    c.text_right(c.w - 56, 19, d[5], 13, fg, "meta")
    # the job
    px, pw = 232, 660
    c.rect(px, 76, pw, c.h - 96, white, radius=6, outline=rule)
    head = capital(k["deliverable"])
    c.text(px + 24, 96, fit(c, head, 19, pw - 160), 19, fg, "meta", bold=True)
    chip(c, px + pw - 100, 98, ui(rng, k, ["待处理"], ["Open"]), 12, white, accent, "chrome")
    c.text(px + 24, 128, "%s · %s · %s" % (no, farm, field), 12, grey, "meta")
    for i, tab in enumerate(ui(rng, k, [["详情", "附件 (3)", "动态"]], [["Details", "Files (3)", "Activity"]])):
        c.text(px + 24 + i * 100, 158, tab, 13, fg if i == 0 else grey, "chrome", bold=i == 0)
    c.rect(px + 24, 180, 40, 2, accent)
    c.rect(px + 24, 182, pw - 48, 1, rule)
    rows = [(ui(rng, k, ["申请人"], ["Requested by"]), k["asker"], "sender"),
            (ui(rng, k, ["地块"], ["Holding"]), "%s · %s" % (farm, field), "meta"),
            (ui(rng, k, ["租户"], ["Tenant"]), d[3], "meta"),
            (ui(rng, k, ["砌墙承包人"], ["Walling contractor"]), d[1], "meta"),
            (ui(rng, k, ["指派给"], ["Assigned to"]), d[0], "meta"),
            (ui(rng, k, ["成品尺寸"], ["Size"]), dash(k["size_text"]), "body"),
            (ui(rng, k, ["需要日期"], ["Needed by"]), dash(due(k)), "body")]
    lab = 150
    y = face_rows(c, px + 24, 200, rows, (k["asker"], d[3], d[1], d[0]), lab, pw - lab - 60, fg, grey, step=36)
    c.rect(px + 24, y + 2, pw - 48, 1, rule)
    y += 18
    c.text(px + 24, y, ui(rng, k, ["说明"], ["Details"]), 13, grey, "chrome")
    why = pick(rng, k, ["{f}北边那道界墙去冬塌了十几米，{c}正在重砌，沿路的人都看得到。",
                        "这段墙是庄园里最老的，修好以后想让走步道的人知道它的来历。"],
                ["The boundary wall on the north side of {f} came down over the winter and {c} is rebuilding it in full "
                 "view of the road.", "It's the oldest length on the estate, and once it's mended we'd like walkers "
                 "to know its story."]).format(f=field, c=d[1])
    c.rect(px + 24, y + 26, pw - 48, c.h - 40 - (y + 26), (250, 251, 250), radius=4, outline=rule)
    yy = lines_at(c, px + 38, y + 40, why, 14, fg, "meta", pw - 76, 1.6) + 4
    yy = lines_at(c, px + 38, yy, asked(rng, k, size=False, deadline=False), 14, fg, "body", pw - 76, 1.6) + 16
    r = random.Random(rng.randrange(1 << 30))
    for i in range(3):  # the contractor's photos of the length
        if yy + 80 < c.h - 50:
            c.rect(px + 38 + i * 130, yy, 118, 80, (196, 214, 226), radius=4)
            c.rect(px + 38 + i * 130, yy + 56, 118, 24, GRASS167, radius=4)
            wall(c, px + 42 + i * 130, yy + 22, 110, 44, r)
    # the map and the activity
    sx = px + pw + 20
    sw = c.w - sx - 24
    c.rect(sx, 76, sw, 300, white, radius=6, outline=rule)
    c.text(sx + 18, 92, ui(rng, k, ["边界"], ["Boundary"]), 14, fg, "chrome", bold=True)
    xs, ys = fields(c, sx + 18, 122, sw - 36, 190, r)
    c.draw.line([(c.px(xs[0] + 4), c.px(ys[1])), (c.px(xs[2]), c.px(ys[1]))], fill=(220, 50, 40), width=max(2, c.px(4)))
    length = ui(rng, k, ["B-%d · 干砌石墙 · %d 米"], ["B%d · dry-stone wall · %d m"]) % (rng.randrange(10, 80), rng.randrange(90, 400))
    c.text(sx + 18, 324, length, 12, fg, "meta")
    c.text(sx + 18, 346, ui(rng, k, ["比例 1:2500"], ["Scale 1:2500"]), 11, grey, "chrome")
    c.rect(sx, 392, sw, c.h - 412, white, radius=6, outline=rule)
    c.text(sx + 18, 408, ui(rng, k, ["动态"], ["Activity"]), 14, fg, "chrome", bold=True)
    log = [(d[5], ui(rng, k, ["把工单指派给 {n}"], ["assigned the job to {n}"]).format(n=d[0]), ui(rng, k, ["今天 08:20"], ["Today 08:20"])),
           (d[2], pick(rng, k, ["备注：石料从老采石场调，颜色要对得上", "备注：路边要围起来，别让行人靠近"],
                       ["noted: stone to come from the old quarry so the colour matches",
                        "noted: fence off the verge while the gang is working"]), ui(rng, k, ["昨天 17:30"], ["Yesterday 17:30"])),
           (d[1], ui(rng, k, ["上传了 3 张照片"], ["added 3 photos"]), ui(rng, k, ["昨天 16:45"], ["Yesterday 16:45"])),
           (d[3], ui(rng, k, ["已收到通知"], ["was notified"]), ui(rng, k, ["昨天 16:03"], ["Yesterday 16:03"])),
           (k["asker"], ui(rng, k, ["开了这张工单"], ["opened the job"]), ui(rng, k, ["昨天 16:02"], ["Yesterday 16:02"]))]
    y = 442
    for who, what, when in log:
        if y + 50 > c.h - 24:
            break
        face(c, sx + 18, y, 26, who)
        yy = lines_at(c, sx + 54, y + 2, "%s %s" % (who, what), 13, fg, "meta", sw - 72)
        c.text(sx + 54, yy, when, 11, grey, "time")
        y = yy + 28
    return c, k["truth"]


def cx_craft_qa(rng, scale, fonts):
    """The hedgelaying society's members' question board on a question page: its votes, the words with the request
    and a photo of a laid hedge, the tags, the card of the member who last edited it and the asked-by card of the
    asker beside it; a member's comment @-mentioning another; the designer's answer with its own card; related
    questions down the right; the signed-in member at the top."""
    k = content167(rng, *novel.item(rng, QA167))
    c = Canvas(1240, 900, scale, (255, 255, 255), fonts)
    fg, grey, rule = (35, 38, 41), (106, 115, 124), (227, 230, 232)
    accent = rng.choice([(0, 116, 204), (80, 110, 40), (150, 70, 30)])
    d = k["decoys"]
    society = pick(rng, k, *SOCIETY167)
    c.rect(0, 0, c.w, 4, accent)
    c.rect(0, 4, c.w, 52, (248, 249, 249))
    c.rect(0, 56, c.w, 1, rule)
    c.text(24, 18, fit(c, ui(rng, k, ["{s} · 会员问答"], ["{s} · members' questions"]).format(s=society), 16, 440), 16, fg, "chrome",
           bold=True)
    c.rect(500, 14, 400, 30, (255, 255, 255), radius=4, outline=rule)
    c.text(512, 20, ui(rng, k, ["在问答里搜索…"], ["Search the questions…"]), 13, grey, "chrome")
    face(c, c.w - 44, 14, 28, d[5])
    c.text_right(c.w - 54, 20, d[5], 13, fg, "meta")
    for i, m in enumerate(ui(rng, k, [["首页", "问题", "标签", "会员", "未回答"]], [["Home", "Questions", "Tags", "Members", "No answers yet"]])):
        if i == 1:
            c.rect(0, 80 + i * 36, 160, 32, (241, 242, 243))
            c.rect(157, 80 + i * 36, 3, 32, accent)
        c.text(24, 86 + i * 36, m, 13, fg if i == 1 else grey, "chrome", bold=i == 1)
    c.rect(160, 57, 1, c.h - 57, rule)
    x = 190
    mw = 740
    title = capital(pick(rng, k, ["谁能帮协会做个{d}？", "想请设计帮忙弄{d}"], ["Who can help with a {d} for the society?",
                                                                 "Asking design about a {d}"]).format(d=k["deliverable"]))
    y = lines_at(c, x, 76, title, 21, fg, "meta", mw, 1.35)
    c.text(x, y + 6, ui(rng, k, ["提问于 2天前 · 浏览 {v} 次"], ["Asked 2 days ago · Viewed {v} times"]).format(v=rng.randrange(40, 400)),
           12, grey, "time")
    y += 32
    c.rect(x, y, c.w - x - 24, 1, rule)
    y += 20
    # the votes and the question
    def votes(y):
        n = str(rng.randrange(1, 30))
        c.text(x + 16 - c.width(n, 19) / 2, y + 26, n, 19, fg, "meta")
        for dy, up in ((0, True), (56, False)):
            tip = (y + dy + 4, y + dy + 20) if up else (y + dy + 20, y + dy + 4)
            c.draw.polygon([(c.px(x + 2), c.px(tip[1])), (c.px(x + 30), c.px(tip[1])), (c.px(x + 16), c.px(tip[0]))], fill=(186, 191, 196))

    votes(y)
    qx, qw = x + 60, mw - 60
    context = pick(rng, k, ["上个月礼堂那场讲座坐满了，好些人想要点能带回去的东西。", "新会员在篱笆边上老问那几样事。"],
                   ["Forty-odd came to last month's talk and several asked for something to take home.",
                    "At every work party the new members ask the same handful of things."])
    yy = lines_at(c, qx, y, context, 15, fg, "meta", qw, 1.65) + 4
    yy = lines_at(c, qx, yy, asked(rng, k, joined=rng.random() < 0.5), 15, fg, "body", qw, 1.65) + 10
    r = random.Random(rng.randrange(1 << 30))
    c.rect(qx, yy, 300, 120, (206, 222, 234), radius=4)
    hedge(c, qx + 8, yy + 16, 284, 100, r)
    yy += 136
    xx = qx
    for tag in ui(rng, k, [["设计", "编篱", "协会活动"]], [["design", "hedge-laying", "society-events"]]):
        xx = chip(c, xx, yy, tag, 11, mix(accent, (0, 0, 0), 0.2), mix((255, 255, 255), accent, 0.14), "chrome")
    yy += 40
    # the cards: who edited it and who asked it
    c.text(qx, yy + 6, ui(rng, k, ["分享   编辑   关注"], ["Share   Edit   Follow"]), 12, grey, "chrome")
    ex, ax = qx + qw - 440, qx + qw - 210
    c.text(ex, yy, ui(rng, k, ["编辑于 昨天 18:02"], ["edited yesterday at 18:02"]), 11, accent, "time")
    face(c, ex, yy + 20, 30, d[4], square=True)
    c.text(ex + 38, yy + 25, fit(c, d[4], 13, 170), 13, accent, "meta")
    c.rect(ax - 8, yy - 6, 218, 64, mix((255, 255, 255), accent, 0.1), radius=3)
    c.text(ax, yy, ui(rng, k, ["提问于 3月2日 09:14"], ["asked Mar 2 at 9:14"]), 11, grey, "time")
    face(c, ax, yy + 20, 30, k["asker"], square=True)
    c.text(ax + 38, yy + 19, fit(c, k["asker"], 13, 160), 13, accent, "sender")
    c.text(ax + 38, yy + 37, "%d · %d" % (rng.randrange(100, 3000), rng.randrange(2, 30)), 11, grey, "meta")
    yy += 76
    c.rect(qx, yy, qw, 1, rule)
    note = "@%s %s – %s" % (d[1], pick(rng, k, ["去年讲座的照片还在你那儿吗？", "你那套钩刀的照片能借来用吗？"],
                                       ["did the slides from last winter's talk ever turn up?",
                                        "could we borrow the photos of your billhooks?"]), d[2])
    c.text(qx + 18, yy + 10, fit(c, note, 13, qw - 140), 13, fg, "meta")
    c.text_right(qx + qw, yy + 10, ui(rng, k, ["3月2日 10:05"], ["Mar 2 at 10:05"]), 11, grey, "time")
    yy += 36
    c.rect(qx, yy, qw, 1, rule)
    # the answer
    yy += 24
    if yy + 150 < c.h:
        c.text(x, yy, ui(rng, k, ["1 个回答"], ["1 Answer"]), 18, fg, "chrome")
        yy += 40
        votes(yy)
        c.text(qx, yy, pick(rng, k, ACKS167, EN_ACKS167), 15, fg, "meta")
        c.text(ax, yy + 40, ui(rng, k, ["回答于 3月2日 11:40"], ["answered Mar 2 at 11:40"]), 11, grey, "time")
        face(c, ax, yy + 60, 30, d[0], square=True)
        c.text(ax + 38, yy + 65, fit(c, d[0], 13, 160), 13, accent, "meta")
        yy += 110
    if yy + 90 < c.h:  # the box for an answer of one's own, running on under the screen's edge when the page is long
        c.text(x, yy, ui(rng, k, ["你的回答"], ["Your Answer"]), 18, fg, "chrome")
        c.rect(x, yy + 36, mw, 36, (248, 249, 249), outline=rule)
        c.text(x + 12, yy + 45, "B   I", 13, grey, "chrome", bold=True)
        for i in range(5):
            c.rect(x + 64 + i * 30, yy + 47, 16, 14, None, outline=grey)
        eh = max(60, c.h - yy - 140)
        c.rect(x, yy + 71, mw, eh, (255, 255, 255), outline=rule)
        post = ui(rng, k, ["提交回答"], ["Post Answer"])
        if yy + 71 + eh + 50 < c.h:
            c.rect(x, yy + 85 + eh, c.width(post, 13) + 32, 34, accent, radius=4)
            c.text(x + 16, yy + 93 + eh, post, 13, (255, 255, 255), "chrome")
    # the side column
    sx = x + mw + 30
    sw = c.w - sx - 24
    related = pick(rng, k, [["榛木桩该砍多长？", "各地编法怎么区分？", "比赛评分表在哪下载？", "冬天砌墙要注意什么？"]],
                   [["How long should hazel stakes be cut?", "Telling the regional styles apart", "Where's the judging sheet?",
                     "Walling in a frost: any tips?"]])
    rh = 60 + sum(len(wrap(c, q, 13, sw - 76)) * 13 * 1.45 + 12 for q in related)
    c.rect(sx, 190, sw, rh, (253, 247, 226), outline=(241, 228, 180))
    c.text(sx + 16, 204, ui(rng, k, ["类似的问题"], ["Similar questions"]), 14, fg, "chrome", bold=True)
    yy = 236
    for q in related:
        votes = str(rng.randrange(1, 40))
        c.rect(sx + 16, yy, 34, 22, (255, 255, 255), radius=3, outline=rule)
        c.text(sx + 33 - c.width(votes, 11) / 2, yy + 4, votes, 11, fg, "meta")
        yy = lines_at(c, sx + 60, yy + 2, q, 13, accent, "meta", sw - 76, 1.45) + 12
    my = 190 + rh + 20
    c.rect(sx, my, sw, 160, (255, 255, 255), outline=rule)
    c.text(sx + 16, my + 14, ui(rng, k, ["版主"], ["Moderators"]), 14, fg, "chrome", bold=True)
    for i, m in enumerate(others167(rng, k, 2) + [d[3]]):
        face(c, sx + 16, my + 46 + i * 36, 24, m)
        c.text(sx + 48, my + 49 + i * 36, fit(c, m, 13, sw - 64), 13, fg, "meta")
    return c, k["truth"]


def cx_wall_album(rng, scale, fonts):
    """A shared photo album's invitation on a phone: the asker's invitation to share it with her face, the
    album's name, her note on it with the request, accept and decline, the photos of walls and hedges others added,
    and what the subscribers did lately (added photos, a comment, a like)."""
    k = content167(rng, *novel.item(rng, ALBUM167))
    th = gen.THEMES[rng.choice(["white", "dark", "light"])]
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey, rule, accent = th["text"], th["grey"], th["rule"], th["link"]
    d = k["decoys"]
    gang = pick(rng, k, *GANG167)
    gen.status_bar(c, th, rng)
    c.text(14, 40, ui(rng, k, ["‹ 共享相册"], ["‹ Shared Albums"]), 15, accent, "chrome")
    c.text_right(c.w - 16, 40, "···", 16, accent, "chrome")
    x, w = 16, c.w - 32
    y = 78
    face(c, x, y, 44, k["asker"])
    verb = ui(rng, k, ["{n} 拉你进了一个共享相册"], ["{n} wants to share an album with you"]).format(n=k["asker"])
    vlines = wrap(c, verb, 15, w - 58)
    for j, line in enumerate(vlines):
        named(c, x + 56, y + j * 20, line, k["asker"], 15, fg, "meta", bold=True)
    c.text(x + 56, y + 4 + 20 * len(vlines), ui(rng, k, ["2小时前"], ["2 hours ago"]), 12, grey, "time")
    y += max(60, 28 + 20 * len(vlines))
    album = pick(rng, k, ["{g} · 今年的活", "{g} 作品"], ["{g} - this year's work", "{g} walls"]).format(g=gang)
    y = lines_at(c, x, y, album, 22, fg, "meta", w - 40, 1.3, bold=True) + 4  # wrap() measures the regular face
    n_photos = rng.randrange(40, 300)
    c.text(x, y, ui(rng, k, ["{p} 张照片 · {s} 位订阅者"], ["{p} photos · {s} subscribers"]).format(p=n_photos, s=rng.randrange(4, 12)),
           12, grey, "meta")
    y += 28
    note = pick(rng, k, ["这些是今年砌的和编的，挑着用。", "照片全在这个相册里。"], ["Here's everything we built and laid this year, take your pick.",
                                                                "Every photo's in this one."])
    body = asked(rng, k, joined=rng.random() < 0.5)
    nl = wrap(c, note, 14, w - 28)
    bl = wrap(c, body, 14, w - 28)
    h = 24 + 21 * (len(nl) + len(bl))
    c.rect(x, y, w, h, mix(th["bg"], fg, 0.05), radius=10)
    yy = y + 12
    for line in nl:
        c.text(x + 14, yy, line, 14, fg, "meta")
        yy += 21
    for line in bl:
        c.text(x + 14, yy, line, 14, fg, "body")
        yy += 21
    y += h + 14
    bw = (w - 12) / 2
    for i, b in enumerate(ui(rng, k, [["接受", "拒绝"]], [["Accept", "Decline"]])):
        c.rect(x + i * (bw + 12), y, bw, 40, accent if i == 0 else mix(th["bg"], fg, 0.08), radius=10)
        c.text(x + i * (bw + 12) + (bw - c.width(b, 15, True)) / 2, y + 10, b, 15, (255, 255, 255) if i == 0 else fg, "chrome", bold=True)
    y += 56
    # the photos
    r = random.Random(rng.randrange(1 << 30))
    side = (w - 8) / 3
    bottom = c.h - 84
    for i in range(6):
        px, py = x + (i % 3) * (side + 4), y + (i // 3) * (side + 4)
        if py + side > bottom:
            break
        c.rect(px, py, side, side, (190, 212, 230))
        c.rect(px, py + side * 0.7, side, side * 0.3, GRASS167)
        if (i + r.randrange(2)) % 2:
            wall(c, px, py + side * 0.4, side, side * 0.42, r)
        else:
            hedge(c, px + 2, py + side * 0.25, side - 4, side * 0.6, r)
    y += 2 * (side + 4) + 12
    # what the subscribers did
    said = pick(rng, k, ["这段墙的盖顶真齐", "那棵老山楂留得好"], ["Lovely straight copes on that one", "Glad we kept the old thorn"])
    acts = [(d[1], ui(rng, k, ["新添 {n} 张照片"], ["put in {n} photos"]).format(n=rng.randrange(3, 18)), ui(rng, k, ["昨天"], ["Yesterday"])),
            (d[2], ui(rng, k, ["评论：“{t}”"], ["commented: \"{t}\""]).format(t=said), ui(rng, k, ["周一"], ["Monday"])),
            (d[4], ui(rng, k, ["喜欢了一张照片"], ["liked a photo"]), ui(rng, k, ["周日"], ["Sunday"]))]
    for who, what, when in acts:
        if y + 34 > bottom:
            break
        face(c, x, y, 28, who)
        c.text(x + 38, y, fit(c, "%s %s" % (who, what), 13, w - 100), 13, fg, "meta")
        c.text(x + 38, y + 18, when, 11, grey, "time")
        y += 40
    c.rect(0, c.h - 76, c.w, 76, th["bar"])
    c.rect(0, c.h - 76, c.w, 1, rule)
    for i, t in enumerate(ui(rng, k, [["图库", "为你推荐", "相簿", "搜索"]], [["Library", "For You", "Albums", "Search"]])):
        cx = c.w * (i + 0.5) / 4
        c.rect(cx - 11, c.h - 66, 22, 20, accent if i == 2 else grey, radius=5)
        c.text(cx - c.width(t, 10) / 2, c.h - 42, t, 10, accent if i == 2 else grey, "chrome")
    c.rect((c.w - 134) / 2, c.h - 10, 134, 5, fg, radius=3)
    return c, k["truth"]


def cx_diary_photo(rng, scale, fonts):
    """A walling gang's site diary photographed open on the top of a wall: the left page the day's tally in pencil
    (each waller's name and the length he built, the weather, who checked it), the right page a note handwritten
    to the designer with the request and signed by the asker under it; a pencil across the book."""
    k = content167(rng, *novel.item(rng, DIARY167), no_size=0.15)
    c = Canvas(1040, 800, scale, (120, 116, 106), fonts)
    d = k["decoys"]
    r = random.Random(rng.randrange(1 << 30))
    stone = r.choice(STONE167)
    c.rect(0, 0, c.w, c.h, mix(stone, (0, 0, 0), 0.5))
    for _ in range(420):  # the wall's top seen from above: flat stones packed in the dark of the gaps, moss on some
        sw, sh = r.uniform(40, 130), r.uniform(30, 80)
        tint = r.choice([(0, 0, 0), (255, 255, 255), (255, 255, 255), LEAF167])
        c.rect(r.uniform(-40, c.w), r.uniform(-30, c.h), sw, sh, mix(stone, tint, r.uniform(0, 0.25)),
               radius=min(sw, sh) * r.uniform(0.1, 0.4))
    page = (250, 248, 238)
    bx, by, bw, bh = 70, 70, 900, 640
    c.rect(bx + 8, by + 10, bw, bh, (50, 46, 40), radius=6)
    c.rect(bx - 6, by - 6, bw + 12, bh + 12, rng.choice([(40, 70, 50), (110, 40, 36), (40, 50, 90)]), radius=8)
    c.rect(bx, by, bw, bh, page, radius=4)
    c.rect(bx + bw / 2 - 1, by, 2, bh, (210, 204, 190))
    for j in range(16):
        for half in (0, 1):
            c.rect(bx + half * bw / 2 + 20, by + 96 + j * 34, bw / 2 - 40, 1, (196, 208, 226))
    ink = (60, 62, 70) if rng.random() < 0.6 else (30, 50, 140)
    # the left page: the day's tally
    lx = bx + 28
    c.text(lx, by + 24, ui(rng, k, ["施工日志"], ["SITE DIARY"]), 14, (120, 110, 96), "chrome", bold=True)
    farm, field = pick(rng, k, *FARMS167), pick(rng, k, *FIELDS167)
    pen_text(c, HAND167, lx, by + 56, pick(rng, k, ["3月6日 周四  {f} · {p}"], ["Thu 6 Mar  {f} · {p}"]).format(f=farm, p=field), 17, ink,
             "time")
    gang = [d[1], d[2], d[4]] + others167(rng, k, 1)
    y = by + 94  # the pen's words sit on the page's lines
    for who in gang:
        length = pick(rng, k, ["{n} 米"], ["{n} yds"]).format(n=rng.choice([4, 5, 6, 7, 9]))
        pen_text(c, HAND167, lx + 8, y, fit(c, who, 18, 250), 18, ink, "meta")
        pen_text(c, HAND167, bx + bw / 2 - 130, y, length, 18, ink, "meta")
        y += 34
    y += 34
    for line in pick(rng, k, [["天气：晴，北风", "用掉贯石 6 块", "明天：谷仓边的豁口"]],
                     [["Weather: dry, wind from the north", "6 throughs used", "Tomorrow: the gap by the barn"]]):
        pen_text(c, HAND167, lx + 8, y, line, 17, ink, "meta")
        y += 34
    pen_text(c, HAND167, lx + 8, y + 34, pick(rng, k, ["检查：{n}"], ["Looked over: {n}"]).format(n=d[5]), 17, ink, "meta")
    # the right page: the note to the designer
    rx = bx + bw / 2 + 28
    rw = bw / 2 - 56
    pen_text(c, HAND167, rx, by + 56, pick(rng, k, ["致设计 {n}："], ["Note for {n}, design:"]).format(n=d[0]), 18, ink, "meta")
    y = by + 94
    for line in in_pen(c, HAND167, wrap, asked(rng, k, joined=True), 19, rw):
        pen_text(c, HAND167, rx, y, line, 19, ink, "body")
        y += 34
    pen_text(c, HAND167, rx, y, pick(rng, k, ["有劳！"], ["Cheers, ta!"]), 18, ink, "meta")
    sign = pick(rng, k, ["—— "], ["— "]) + k["asker"]
    pen_text(c, HAND167, rx + rw - in_pen(c, HAND167, lambda c: c.width(sign, 19)), y + 34, sign, 19, ink, "sender")
    if y + 260 < by + bh:  # a sketch of the thing, as wallers draw one
        sy = y + 100
        sketch = max(1, c.px(1.5))
        c.draw.rectangle([c.px(rx + 20), c.px(sy), c.px(rx + 240), c.px(sy + 120)], outline=ink, width=sketch)
        c.draw.ellipse([c.px(rx + 40), c.px(sy + 24), c.px(rx + 110), c.px(sy + 94)], outline=ink, width=sketch)
        for j in range(3):
            c.draw.line([(c.px(rx + 130), c.px(sy + 34 + j * 24)), (c.px(rx + 220 - j * 20), c.px(sy + 34 + j * 24))], fill=ink,
                        width=sketch)
    # the pencil
    c.draw.line([(c.px(540), c.px(760)), (c.px(930), c.px(690))], fill=(232, 178, 40), width=c.px(13))
    c.draw.line([(c.px(930), c.px(690)), (c.px(956), c.px(686))], fill=(70, 60, 50), width=c.px(5))
    photographed(c, rng)
    return c, k["truth"]


def cx_site_invite(rng, scale, fonts):
    """A desktop calendar's week with a site meeting's details open over it: the meeting's time and place (not the
    deadline), the guests with the asker marked as organiser, the designer (signed in) and others with their
    replies, then her description with the request; the week's other entries around it."""
    k = content167(rng, *novel.item(rng, INVITE167))
    c = Canvas(1320, 820, scale, (255, 255, 255), fonts)
    fg, grey, rule = (32, 33, 36), (95, 99, 104), (226, 228, 231)
    accent = rng.choice([(11, 87, 208), (3, 130, 100), (180, 60, 60)])
    white = (255, 255, 255)
    d = k["decoys"]
    me = d[0]
    farm, show = pick(rng, k, *FARMS167), pick(rng, k, *SHOWS167)
    c.rect(0, 0, c.w, 64, white)
    c.rect(0, 64, c.w, 1, rule)
    c.rect(24, 18, 28, 28, accent, radius=5)
    c.text(64, 20, ui(rng, k, ["日历"], ["Calendar"]), 20, fg, "chrome")
    c.rect(190, 16, 70, 32, white, radius=16, outline=rule)
    c.text(206, 22, ui(rng, k, ["今天"], ["Today"]), 14, fg, "chrome")
    stroke = max(1, c.px(1.6))
    for i, tip in enumerate((286, 318)):  # the back and forward chevrons
        back = 8 if i == 0 else -8
        c.draw.line([(c.px(tip + back), c.px(24)), (c.px(tip), c.px(32)), (c.px(tip + back), c.px(40))], fill=fg, width=stroke)
    c.text(350, 20, ui(rng, k, ["2025年3月"], ["March 2025"]), 18, fg, "chrome")
    c.rect(c.w - 240, 16, 92, 32, white, radius=6, outline=rule)
    view = ui(rng, k, ["周"], ["Week"])
    c.text(c.w - 224, 22, view, 14, fg, "chrome")
    vx = c.w - 218 + c.width(view, 14)
    c.draw.polygon([(c.px(vx), c.px(29)), (c.px(vx + 10), c.px(29)), (c.px(vx + 5), c.px(35))], fill=fg)
    face(c, c.w - 52, 16, 32, me)
    # the left column
    c.text(24, 86, ui(rng, k, ["2025年3月"], ["March 2025"]), 13, fg, "chrome", bold=True)
    for j, day in enumerate(ui(rng, k, [list("一二三四五六日")], [list("MTWTFSS")])):
        c.text(28 + j * 26, 112, day, 11, grey, "chrome")
    for n in range(31):
        col, row = (n + 5) % 7, (n + 5) // 7
        today = n + 1 == 4
        if today:
            c.circle(22 + col * 26, 128 + row * 24, 22, accent)
        c.text(28 + col * 26 + (4 if n < 9 else 0), 131 + row * 24, str(n + 1), 11, white if today else fg, "chrome")
    c.text(24, 300, ui(rng, k, ["我的日历"], ["My calendars"]), 13, fg, "chrome", bold=True)
    calendars = [(me, accent), (pick(rng, k, *SOCIETY167), (240, 150, 40)), (ui(rng, k, ["节假日"], ["Holidays"]), (60, 160, 90))]
    for i, (name, colour) in enumerate(calendars):
        c.rect(24, 330 + i * 30, 14, 14, colour, radius=3)
        c.text(48, 328 + i * 30, fit(c, name, 13, 170), 13, fg, "meta")
    # the week
    gx, top = 276, 120
    cw = (c.w - gx - 20) / 7
    hh = 56
    days = ui(rng, k, [["周一 3", "周二 4", "周三 5", "周四 6", "周五 7", "周六 8", "周日 9"]],
              [["Mon 3", "Tue 4", "Wed 5", "Thu 6", "Fri 7", "Sat 8", "Sun 9"]])
    for j, day in enumerate(days):
        c.text(gx + j * cw + 10, 82, day, 13, accent if j == 1 else grey, "time", bold=j == 1)
    for i in range(12):
        yy = top + i * hh
        c.rect(gx, yy, c.w - gx - 20, 1, rule)
        c.text_right(gx - 8, yy - 7, "%02d:00" % (8 + i), 10, grey, "time")
    for j in range(8):
        c.rect(gx + j * cw, top, 1, c.h - top, rule)
    meet_day, meet_at = 2, rng.choice([2, 3])  # the site meeting: Wednesday at ten or eleven
    entries = [(0, 1, 2, ui(rng, k, ["砌墙 · {p}"], ["Walling · {p}"]).format(p=pick(rng, k, *FIELDS167)), (96, 150, 90)),
               (1, 6, 1, ui(rng, k, ["给 {n} 回电话"], ["Phone {n}"]).format(n=d[4]), (120, 120, 200)),
               (3, 0, 3, ui(rng, k, ["编篱 · {f}"], ["Hedging · {f}"]).format(f=farm), (96, 150, 90)),
               (4, 5, 1, ui(rng, k, ["协会例会"], ["Committee"]), (240, 150, 40)),
               (1, 1, 2, ui(rng, k, ["采石场拉石料"], ["Quarry run for stone"]), (170, 150, 120)),
               (0, 6, 2, ui(rng, k, ["盖顶 · {p}"], ["Coping · {p}"]).format(p=pick(rng, k, *FIELDS167)), (96, 150, 90)),
               (meet_day, meet_at, 1, ui(rng, k, ["现场碰头"], ["Site meeting"]), accent)]
    for day, start, length, label, colour in entries:
        ex, ey = gx + day * cw + 3, top + start * hh + 2
        c.rect(ex, ey, cw - 8, length * hh - 4, mix(white, colour, 0.3 if colour != accent else 0.9), radius=5)
        c.text(ex + 8, ey + 6, fit(c, label, 12, cw - 24), 12, white if colour == accent else fg, "meta", bold=colour == accent)
    # the meeting's details
    pw = 470
    px = min(gx + (meet_day + 1) * cw + 16, c.w - pw - 24)
    title = pick(rng, k, ["现场碰头：{s} 的事", "{f} 现场碰头"], ["Site meeting: {s}", "Meeting at {f}"]).format(s=show, f=farm)
    guests = [(k["asker"], ui(rng, k, ["组织者"], ["Organiser"]), "sender"), (me, ui(rng, k, ["已接受"], ["Yes"]), "meta"),
              (d[1], ui(rng, k, ["已接受"], ["Yes"]), "meta"), (d[2], ui(rng, k, ["可选 · 待定"], ["Optional · Maybe"]), "meta"),
              (d[3], ui(rng, k, ["未回复"], ["Awaiting"]), "meta")]
    context = pick(rng, k, ["到{f}看看场地，顺便把{s}的东西定一下。", "碰头主要是看帐篷摆在哪儿。"],
                   ["We'll look at the ground at {f} and settle things for the {s}.", "Mostly to decide where the tent goes."]) \
        .format(f=farm, s=show)
    request = asked(rng, k, joined=rng.random() < 0.5)
    cl, rl = wrap(c, context, 14, pw - 76), wrap(c, request, 14, pw - 76)
    when = ui(rng, k, ["3月5日 周三 · {a}:00 – {b}:00"], ["Wednesday, 5 March · {a}:00 – {b}:00"]).format(a=8 + meet_at, b=9 + meet_at)
    place = fit(c, pick(rng, k, ["{f} 院子"], ["The yard, {f}"]).format(f=farm), 13, pw - 80)
    count = ui(rng, k, ["{n} 人受邀 · 2 人会来 · 1 人未定"], ["{n} invited · 2 going · 1 maybe"]).format(n=len(guests))
    remind = ui(rng, k, ["提前 45 分钟提醒"], ["45 minutes before"])
    going = ui(rng, k, ["参加？"], ["Going?"])
    answers = ui(rng, k, [["是", "否", "也许"]], [["Yes", "No", "Maybe"]])

    def details(c, py):
        """The panel's contents from its top at py; returns its bottom."""
        c.text_right(px + pw - 20, py + 12, "···    ×", 15, grey, "chrome")
        c.rect(px + 24, py + 48, 16, 16, accent, radius=4)
        y = lines_at(c, px + 56, py + 44, title, 19, fg, "meta", pw - 80, 1.35)
        c.text(px + 56, y + 4, when, 13, grey, "time")
        y += 40
        c.circle(px + 26, y + 2, 12, grey)
        c.circle(px + 30, y + 6, 4, white)
        c.text(px + 56, y, place, 13, fg, "meta")
        y += 34
        c.text(px + 56, y, count, 13, fg, "meta")
        y += 30
        for who, what, role in guests:
            face(c, px + 56, y, 30, who)
            c.text(px + 96, y - 1, fit(c, who, 14, pw - 130), 14, fg, role)
            c.text(px + 96, y + 17, what, 11, grey, "chrome")
            y += 44
        y += 4
        for j in range(3):
            c.rect(px + 26, y + 4 + j * 5, 14 - 4 * (j == 2), 2, grey)
        for line in cl:
            c.text(px + 56, y, line, 14, fg, "meta")
            y += 22
        for line in rl:
            c.text(px + 56, y, line, 14, fg, "body")
            y += 22
        y += 14
        c.text(px + 56, y, remind, 12, grey, "chrome")
        y += 34
        c.rect(px, y, pw, 1, rule)
        c.text(px + 24, y + 16, going, 13, fg, "chrome")
        bx = px + 110
        for i, b in enumerate(answers):
            bw = c.width(b, 13) + 30
            c.rect(bx, y + 10, bw, 30, mix(white, accent, 0.15) if i == 0 else white, radius=15, outline=rule)
            c.text(bx + 15, y + 16, b, 13, fg, "chrome")
            bx += bw + 10
        return y + 54

    ph = details(Canvas(c.w, 3000, 1, white, fonts), 0)
    py = max(76, min(top + meet_at * hh - 120, c.h - ph - 12))
    hide_under(c, px, py, pw + 4, ph + 6)
    c.rect(px + 4, py + 6, pw, ph, (200, 202, 206), radius=14)
    c.rect(px, py, pw, ph, white, radius=14, outline=rule)
    details(c, py)
    return c, k["truth"]


LOOKS167 = {name[3:]: f for name, f in globals().items() if name.startswith("cx_")}


if __name__ == "__main__":
    novel.main_of(LOOKS167, "novel167.")
