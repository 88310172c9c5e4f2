#!/usr/bin/python3 -B
"""A two-hundred-and-second group of screens, all from mineral and fossil shops (the
shop floor's group chat on a phone with a specimen's listing card and a photo
of a cut geode in it, the shop's webmail open on a show organiser's thread with
the asker's reply under it, the new arrivals catalogue in an online document
with its comment column, a fossil hunters' community thread with its byline,
votes and nested replies, the shop's design request form open on one
response, a specimen drawer photographed with its printed labels and a
handwritten card laid on it, a phone's direct chat with the asker's voice
message transcribed, a desktop calendar's week with an invite's details open
over it), with names, deliverables, asks, sizes, deadlines, labels and chatter
of their own.

For evaluation only: these looks and this vocabulary are never trained or
tuned on, so the score on them is a check of how far the engine reads screens
it was not fitted to. Keep this file out of every training command; score
the set once.

  /usr/bin/python3 -B novel202.py --out DIR [--seed novel202] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel202.<look>", held out), so score.py reads the set
unchanged.
"""

import math

import gen
import novel
from draw import Canvas
from novel import asked, bubble, capital, chip, dash, due, face, lines_at, mix, pick, wrap
from novel5 import comment_cards, fit, share_bar, ui
from novel16 import chat_end, chat_feed, in_pen, named, pen_text, photographed
from novel112 import wave
from novel130 import hide_under
from novel160 import line, poly
from novel165 import oval

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

COMMON202 = "盛涂曲古时吉房蒙"
RARE202 = "束扶"
GIVEN202 = ["晶岚", "璞衡", "琮岩", "磬宁", "玢然", "砺舟", "珀言", "晶砚", "岫言", "璞川", "硕岩", "珀宁", "琢衡"]
EN_FIRST202 = ["Jurate", "Giedre", "Aiste", "Vytautas", "Dovile", "Arvydas", "Gintare", "Zilvinas"]
EN_LAST202 = ["Delves", "Gravett", "Scarrow", "Maddocks", "Nanney", "Colwell", "Rumbold", "Dowkes", "Oxtoby", "Whitelegg"]
PINYIN202 = ["Sheng Jinglan", "Tu Puheng", "Qu Congyan", "Gu Qingning", "Shi Lizhou", "Ji Poyan"]

ASKS202 = ["想请设计给店里做个{d}", "{d}能否麻烦设计出一版", "店里想要一份{d}，辛苦设计", "拜托设计同事打磨一个{d}"]
EN_ASKS202 = ["Could design polish up a {d} for us?", "We'd love design to cut us a {d}", "Might design find time for a {d}?",
              "The shop's after a {d} if design can fit it in"]
# boards over cabinets and show tables are measured large, labels and tags small, catalogues as pages, posts in pixels
LARGE202 = ([("宽2.8米 高0.95米", "2.8m×0.95m"), ("240×75厘米", "240cm×75cm"), ("1900×640mm", "1900mm×640mm"), ("A2 竖版上墙", "A2")],
            [("2.8 m across, 0.95 m tall", "2.8m×0.95m"), ("240 x 75 cm", "240cm×75cm"), ("1900 x 640 mm", "1900mm×640mm"),
             ("A2, upright on the wall", "A2")])
SMALL202 = ([("68×44毫米", "68mm×44mm"), ("7.5×4.8cm", "7.5cm×4.8cm"), ("58×38毫米", "58mm×38mm"), ("A8 小卡", "A8")],
            [("68 x 44 mm", "68mm×44mm"), ("7.5 by 4.8 cm", "7.5cm×4.8cm"), ("58 x 38 mm", "58mm×38mm")])
PAGE202 = ([("A4 锁线装 32页", "A4"), ("226×226毫米", "226mm×226mm"), ("A5 双折页", "A5")],
           [("A4, sewn, 32pp", "A4"), ("226 x 226 mm", "226mm×226mm"), ("A5, one fold", "A5")])
SCREEN202 = ([("1620*2160 竖图", "1620×2160"), ("2240*1260 横图", "2240×1260"), ("1560*1040", "1560×1040")],
             [("1620 x 2160 px", "1620×2160"), ("2240 by 1260, landscape", "2240×1260"), ("1560 by 1040 pixels", "1560×1040")])
# what each look's asker is most likely to want, each with the sizes it is measured in
CHAT202 = [(("标本产地标签", "产地标签"), ("set of specimen locality labels", "locality labels"), [SMALL202]),
           (("原石开切直播封面", "开切直播"), ("rough-cutting livestream cover", "rough-cutting"), [SCREEN202]),
           (("矿物展柜顶牌", "展柜顶牌"), ("mineral cabinet header board", "cabinet header"), [LARGE202])]
MAIL202 = [(("展会摊位桌裙", "摊位桌裙"), ("table skirt banner for the show", "table skirt"), [LARGE202]),
           (("展位标价立牌", "标价立牌"), ("stand price board", "stand price board"), [PAGE202, LARGE202]),
           (("化石鉴定讲座海报", "鉴定讲座"), ("fossil identification talk poster", "identification talk"), [LARGE202, SCREEN202])]
DOC202 = [(("新到标本图录封面", "标本图录"), ("new arrivals catalogue cover", "arrivals catalogue"), [PAGE202]),
          (("陨石鉴定证书模板", "陨石鉴定证书"), ("meteorite certificate of authenticity", "meteorite certificate"), [PAGE202, SMALL202]),
          (("三叶虫专题页", "三叶虫专题"), ("trilobite feature spread", "trilobite feature"), [PAGE202, SCREEN202])]
FORUM202 = [(("海滩化石徒步海报", "化石徒步"), ("foreshore fossil walk poster", "fossil walk"), [LARGE202, SCREEN202]),
            (("菊石识别图表", "菊石识别"), ("ammonite identification chart", "ammonite chart"), [PAGE202, LARGE202]),
            (("采集守则告示牌", "采集守则"), ("collecting code notice board", "collecting code"), [LARGE202])]
FORM202 = [(("水晶簇礼盒封贴", "礼盒封贴"), ("crystal cluster box band label", "band label"), [SMALL202]),
           (("原石称重价签", "称重价签"), ("price-by-weight tag", "price-by-weight"), [SMALL202]),
           (("荧光矿物暗房展示牌", "荧光矿物"), ("UV fluorescent minerals room sign", "fluorescent minerals"), [LARGE202, PAGE202])]
DRAWER202 = [(("周末敲晶洞活动海报", "敲晶洞"), ("crack-your-own-geode weekend poster", "crack-your-own"), [LARGE202, SCREEN202]),
             (("琥珀展柜说明牌", "琥珀说明牌"), ("amber cabinet caption card", "amber caption"), [SMALL202, PAGE202]),
             (("恐龙牙齿展台立卡", "恐龙牙齿"), ("dinosaur tooth stand card", "dinosaur tooth"), [SMALL202])]
VOICE202 = [(("原石拍卖直播预告", "原石拍卖"), ("live rough-stone auction teaser", "rough-stone auction"), [SCREEN202]),
            (("寻矿之旅行程单", "寻矿之旅"), ("mine dump trip itinerary", "mine dump trip"), [PAGE202]),
            (("矿友印章集卡", "印章集卡"), ("rockhound stamp card", "rockhound stamp card"), [SMALL202])]
INVITE202 = [(("地质研学课程单页", "地质研学"), ("geology field class flyer", "field class"), [PAGE202, LARGE202]),
             (("陨石之夜邀请函", "陨石之夜"), ("meteorite evening invitation", "meteorite evening"), [SMALL202, SCREEN202]),
             (("化石修复室橱窗展板", "化石修复室"), ("fossil preparation window board", "preparation window"), [LARGE202])]

SIZE_FORMS202 = ["成品切到{s}", "尺寸按{s}来", "版面裁成{s}"]
EN_SIZE_FORMS202 = ["mounted at {s}", "brought to {s} in the end", "trimmed true to {s}"]
DEADLINES202 = [("秋季矿物化石展开幕前", "秋季矿物化石展开幕"), ("6月8日上午十点前", "6月8日上午十点"), ("晶洞开箱直播前", "晶洞开箱直播"),
                ("这批标本清关前", "这批标本清关"), ("暑期研学团到店前", "暑期研学团到店"), ("下周二盘库前", "下周二盘库")]
EN_DEADLINES202 = [("before the gem and mineral show opens", "gem and mineral show opens"), ("by 10am on the 8th", "10am on the 8th"),
                   ("ahead of the geode-cracking livestream", "geode-cracking livestream"),
                   ("before the next spring low tide", "next spring low tide"), ("by the October half-term", "October half-term")]
DEADLINE_FORMS202 = ["{t}要能拿出来", "{t}请一定发来", "{t}得备齐"]
EN_DEADLINE_FORMS202 = ["all polished {t}", "boxed and labelled {t}", "set in stone {t}"]
CHATTER202 = ["紫晶洞的底座又松了", "暗房的紫外灯管该换了", "三叶虫那批还卡在海关", "称重台的校准砝码找不到了", "标本盒的海绵垫用完了"]
EN_CHATTER202 = ["The amethyst's base has worked loose again", "UV tube in the dark room wants replacing",
                 "The trilobite batch is still stuck in customs", "Anyone seen the calibration weights?",
                 "We're out of foam for the specimen boxes"]
ACKS202 = ["好，把标本照片原图发我", "收到，明天先出个小样", "行，我照橱窗那套配色来", "可以，产地和重量谁来核？"]
EN_ACKS202 = ["Sure, send me the specimen shots at full size", "A mock-up by tomorrow night", "I'll borrow the window display colours",
              "Fine, who checks the localities and weights?"]


person202 = novel.person_of(EN_FIRST202, EN_LAST202, PINYIN202, ["Sheng", "Tu", "Gu"], RARE202, COMMON202, GIVEN202,
                            rare_share=0.02)


WORDS202 = dict(person=person202, asks=(ASKS202, EN_ASKS202), deadlines=(DEADLINES202, EN_DEADLINES202),
                size_forms=(SIZE_FORMS202, EN_SIZE_FORMS202), deadline_forms=(DEADLINE_FORMS202, EN_DEADLINE_FORMS202),
                mend=novel.as_written)


content202 = novel.content_of(WORDS202, EN_FIRST202, EN_LAST202)


def when202(rng, k):
    return ui(rng, k, ["刚刚", "23分钟前", "15:38", "昨天 21:13"], ["just now", "23 min ago", "3:38 PM", "Yesterday 9:13 PM"])


def others202(rng, k, n):
    """n more people of the screen (collectors, dealers, customers) who are neither the asker nor a decoy."""
    return novel.others(rng, k, n, person202)


HAND202 = ("/usr/share/fonts/opentype/noto/NotoSerifCJK-Medium.ttc", 2, "/usr/share/fonts/opentype/noto/NotoSerifCJK-Medium.ttc", 2)
SHOP202 = (["拾砾矿物化石馆", "云峦晶石坊", "古贝化石屋"], ["Greywacke Minerals", "Cobble & Crinoid", "The Lodestone Shop"])
SHOP_MAIL202 = {"拾砾矿物化石馆": "shili-kuangwu.cn", "云峦晶石坊": "yunluan-jingshi.cn", "古贝化石屋": "gubei-fossil.cn",
                "Greywacke Minerals": "greywackeminerals.co.uk", "Cobble & Crinoid": "cobbleandcrinoid.com",
                "The Lodestone Shop": "lodestoneshop.co.uk"}
SHOW202 = (["秋季矿物化石博览会", "城南宝石矿物交流展"], ["Autumn Rock & Fossil Fair", "Eastbrook Gem & Mineral Show"])
QUARTZ, AMETHYST, FLUORITE, PYRITE = (236, 238, 244), (150, 100, 190), (110, 170, 150), (204, 176, 90)
STIBNITE, AGATE, SHELL, SLATE = (150, 154, 164), (196, 120, 80), (176, 150, 110), (120, 112, 100)
# a specimen as a label or a listing gives it (what it is, where it was found) and how its picture is drawn
SPECIMENS202 = ([("萤石", "湖南 瑶岗仙", "crystals", FLUORITE), ("辉锑矿", "湖南 锡矿山", "crystals", STIBNITE),
                 ("紫水晶晶洞", "巴西 南里奥格兰德", "geode", AMETHYST), ("黄铁矿立方", "西班牙 纳瓦洪", "cubes", PYRITE),
                 ("三叶虫", "摩洛哥 阿尔纳夫", "trilobite", SLATE), ("菊石", "马达加斯加 马哈赞加", "ammonite", SHELL),
                 ("玛瑙", "内蒙古 阿拉善", "geode", AGATE), ("白水晶", "巴西 米纳斯吉拉斯", "crystals", QUARTZ)],
                [("Fluorite", "Rogerley Mine, Weardale", "crystals", FLUORITE), ("Ammonite", "Charmouth, Dorset", "ammonite", SHELL),
                 ("Amethyst geode", "Artigas, Uruguay", "geode", AMETHYST), ("Pyrite cubes", "Navajun, Spain", "cubes", PYRITE),
                 ("Trilobite", "Wren's Nest, Dudley", "trilobite", SLATE), ("Quartz points", "Herkimer, New York", "crystals", QUARTZ),
                 ("Stibnite", "Wolfsberg, Harz", "crystals", STIBNITE), ("Agate nodule", "Ardownie, Angus", "geode", AGATE)])


# ---------------------------------------------------------------- what the trade's pictures are drawn with

def crystals(c, rng, x, y, w, h, colour, n=5):
    """A cluster of points standing from a lump of matrix, each a prism with a pointed end, one face lit, one in shade."""
    base = y + h * 0.86
    oval(c, x, base - h * 0.1, w, h * 0.22, (120, 110, 100))
    light, dark = mix(colour, (255, 255, 255), 0.4), mix(colour, (0, 0, 0), 0.25)
    points = []
    for i in range(n):
        bx = x + w * (0.16 + 0.68 * i / max(1, n - 1)) + rng.uniform(-4, 4)
        pw = w * rng.uniform(0.11, 0.17)
        ph = h * (0.62 - 0.3 * abs(i - (n - 1) / 2) / max(1, n - 1) * 2 + rng.uniform(-0.05, 0.04))
        lean = (i - (n - 1) / 2) * w * 0.05
        points.append((ph, bx, pw, lean))
    for ph, bx, pw, lean in sorted(points):  # the short ones behind
        top = base - ph
        tip = (bx + lean, top - pw * 0.9)
        poly(c, [(bx - pw / 2, base), (bx, base), (bx + lean, top), tip, (bx - pw / 2 + lean, top)], light)
        poly(c, [(bx, base), (bx + pw / 2, base), (bx + pw / 2 + lean, top), tip, (bx + lean, top)], dark)


def geode(c, x, y, w, h, rind, lining):
    """A geode cut in half: the rough rind, a band of pale chalcedony, the hollow lined with small points round a dark heart."""
    oval(c, x, y, w, h, rind)
    oval(c, x + w * 0.06, y + h * 0.07, w * 0.88, h * 0.86, (232, 230, 236))
    oval(c, x + w * 0.12, y + h * 0.14, w * 0.76, h * 0.72, lining)
    heart = mix(lining, (0, 0, 0), 0.5)
    oval(c, x + w * 0.3, y + h * 0.33, w * 0.4, h * 0.34, heart)
    cx, cy = x + w / 2, y + h / 2
    glint = mix(lining, (255, 255, 255), 0.45)
    for i in range(16):  # points along the lining, facing the hollow
        a = i / 16 * math.tau
        ca, sa = math.cos(a), math.sin(a)
        ox, oy = cx + ca * w * 0.35, cy + sa * h * 0.33
        ix, iy = cx + ca * w * 0.23, cy + sa * h * 0.21
        poly(c, [(ox - sa * 5, oy + ca * 5), (ox + sa * 5, oy - ca * 5), (ix, iy)], glint)


def ammonite(c, x, y, d, shell, rib):
    """An ammonite's coil seen from the side: each whorl inside the last, ribs across the outer ones."""
    cx, cy = x + d / 2, y + d / 2
    oval(c, x, y, d, d, shell)
    r = d / 2
    ox = 0
    for _ in range(5):  # each whorl a little smaller and nearer the umbilicus
        c.draw.ellipse([c.px(cx + ox - r), c.px(cy - r), c.px(cx + ox + r), c.px(cy + r)], outline=rib, width=max(1, c.px(1.4)))
        inner = r * 0.62
        for i in range(22):
            u, v = math.cos(i / 22 * math.tau), math.sin(i / 22 * math.tau)
            line(c, [(cx + ox + u * inner, cy + v * inner), (cx + ox + u * r * 0.97, cy + v * r * 0.97)], rib, 1)
        ox += (r - inner) * 0.35
        r = inner
    oval(c, cx + ox - r, cy - r, 2 * r, 2 * r, mix(shell, (0, 0, 0), 0.3))


def cubes(c, x, y, w, h, colour):
    """Pyrite's cubes grown into one another on their matrix, the top and one side of each lit."""
    oval(c, x, y + h * 0.76, w, h * 0.22, (120, 110, 100))
    top, side = mix(colour, (255, 255, 255), 0.35), mix(colour, (0, 0, 0), 0.3)
    for fx, fy, fs in ((0.08, 0.38, 0.42), (0.46, 0.3, 0.46), (0.3, 0.52, 0.34)):
        s, cx, cy = w * fs, x + w * fx, y + h * fy
        c.rect(cx, cy, s, s * 0.8, colour)
        poly(c, [(cx, cy), (cx + s * 0.25, cy - s * 0.2), (cx + s * 1.25, cy - s * 0.2), (cx + s, cy)], top)
        poly(c, [(cx + s, cy), (cx + s * 1.25, cy - s * 0.2), (cx + s * 1.25, cy + s * 0.6), (cx + s, cy + s * 0.8)], side)


def trilobite(c, x, y, w, h, rock):
    """A trilobite on its slab, head shield up: the three lobes down its length, the rings of its body across them."""
    c.rect(x, y, w, h, rock, radius=6)
    body = mix(rock, (0, 0, 0), 0.35)
    bx, bw = x + w * 0.3, w * 0.4
    oval(c, bx, y + h * 0.08, bw, h * 0.34, body)
    oval(c, bx + bw * 0.1, y + h * 0.2, bw * 0.8, h * 0.72, body)
    ridge = mix(rock, (255, 255, 255), 0.25)
    for j in range(9):
        yy = y + h * (0.38 + j * 0.058)
        line(c, [(bx + bw * 0.14, yy), (bx + bw * 0.86, yy)], ridge, 1.2)
    for fx in (0.36, 0.64):
        line(c, [(bx + bw * fx, y + h * 0.3), (bx + bw * fx, y + h * 0.86)], ridge, 1.2)
    oval(c, bx + bw * 0.18, y + h * 0.16, bw * 0.14, h * 0.06, ridge)
    oval(c, bx + bw * 0.68, y + h * 0.16, bw * 0.14, h * 0.06, ridge)


def arrows(c, x, y, colour):
    """A pager's back and forward chevrons, drawn: not every face of the case has them as characters."""
    line(c, [(x + 8, y), (x, y + 8), (x + 8, y + 16)], colour, 2)
    line(c, [(x + 30, y), (x + 38, y + 8), (x + 30, y + 16)], colour, 2)


def specimen(c, rng, x, y, w, h, kind, colour):
    """A specimen's picture in a box w by h, drawn as what it is."""
    s = min(w, h)
    if kind == "crystals":
        crystals(c, rng, x + (w - s) / 2, y, s, s, colour)
    elif kind == "cubes":
        cubes(c, x + (w - s) / 2, y + s * 0.1, s, s * 0.9, colour)
    elif kind == "geode":
        geode(c, x + w * 0.08, y + h * 0.12, w * 0.84, h * 0.76, (130, 122, 112), colour)
    elif kind == "ammonite":
        ammonite(c, x + (w - s * 0.86) / 2, y + s * 0.07, s * 0.86, colour, mix(colour, (0, 0, 0), 0.35))
    else:
        trilobite(c, x + (w - s * 0.8) / 2, y + s * 0.04, s * 0.8, s * 0.92, colour)


# ---------------------------------------------------------------- looks

def cx_counter_chat(rng, scale, fonts):
    """The shop floor's group chat on a phone: the manager @-mentioning a colleague about the UV room, a specimen's
    listing card another shares in, chatter, then the asker (her name over her bubbles), a photo of a geode cut in
    half now and then, and the request; a colleague answers quoting her; the phone's owner writes on the right,
    unnamed. The oldest messages scroll away when the request would not fit."""
    k = content202(rng, *novel.item(rng, CHAT202))
    _, th = gen.theme(rng)
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey = th["text"], th["grey"]
    d = k["decoys"]
    shop = pick(rng, k, *SHOP202)
    gen.status_bar(c, th, rng)
    title = ui(rng, k, ["{s}·店面(%d)"], ["{s} floor (%d)"]).format(s=shop) % rng.randrange(6, 19)
    gen.title_bar(c, th, rng, 28, fit(c, title, 17, 270), "chrome")
    pieces = asked(rng, k, joined=rng.random() < 0.5).split("\n")
    name, place, kind, colour = rng.choice(SPECIMENS202[1 if k["english"] else 0])
    listing = (name, place, "%d g" % rng.randrange(80, 1400), pick(rng, k, ["¥{p}"], ["£{p}"]).format(p=rng.choice([260, 480, 880, 1350])),
               "SP-%04d" % rng.randrange(100, 9999))
    items = [("time", ui(rng, k, ["周六 09:05"], ["Sat 9:05 AM"]), "time"),
             (d[1], "@%s %s" % (d[2], pick(rng, k, ["今天你守荧光暗房，记得开除湿机", "下午那位订晶洞的客人来取货，你接一下"],
                                            ["you're on the UV room today, dehumidifier on please",
                                             "the geode customer collects this afternoon, can you see to her"])), "meta"),
             (d[4], "listing", "meta"),
             (d[2], pick(rng, k, CHATTER202, EN_CHATTER202), "meta"),
             ("time", when202(rng, k), "time")]
    if rng.random() < 0.6:
        items.append((k["asker"], "geode", "meta"))
    items.append((k["asker"], pick(rng, k, ["这事拖了好久，趁这周不忙弄一下", "隔壁几家都换新的了，咱们也该像样点"],
                                   ["We've put this off for ages, let's do it while it's quiet",
                                    "The other shops on the street have smartened up, our turn"]), "meta"))
    items += [(k["asker"], p, "body") for p in pieces]
    items.append((d[3], ui(rng, k, ["「{n}：{q}」\n"], ["\"{n}: {q}\"\n"]).format(n=k["asker"], q=fit(c, pieces[0], 11, 150))
                  + pick(rng, k, ACKS202, EN_ACKS202), "quote"))
    items.append(("me", pick(rng, k, ["我来，周一给你们看初稿", "好，今晚先排一版"], ["I'll take it, first look on Monday",
                                                                       "Leave it with me tonight"]), "meta"))

    def photo(c, name, text, role, y):
        cloth = (44, 46, 54)
        c.rect(56, y, 200, 132, cloth, radius=6)
        geode(c, 76, y + 12, 160, 108, (130, 122, 112), rng.choice([AMETHYST, (120, 120, 136)]))
        return y + 144

    def listing_card(c, name, text, role, y):
        w = 262
        c.rect(56, y, w, 136, th["other"], radius=8)
        c.rect(66, y + 10, 84, 84, (36, 38, 44), radius=4)
        specimen(c, rng, 70, y + 14, 76, 76, kind, colour)
        tx = 160
        c.text(tx, y + 12, fit(c, listing[0], 14, w - 114), 14, fg, "meta", bold=True)
        c.text(tx, y + 34, fit(c, listing[1], 12, w - 114), 12, grey, "meta")
        c.text(tx, y + 54, listing[2], 12, grey, "meta")
        c.text(tx, y + 72, listing[3], 15, th["accent"], "meta", bold=True)
        c.rect(56, y + 104, w, 1, mix(th["other"], fg, 0.1))
        c.text(66, y + 112, fit(c, ui(rng, k, ["商品 · {s}"], ["Listing · {s}"]).format(s=shop), 11, w - 90), 11, grey, "chrome")
        c.text_right(56 + w - 10, y + 112, listing[4], 11, grey, "chrome")
        return y + 148

    def feed(c, items, y):
        return chat_feed(c, items, y, th, d[0], k["asker"], special={"geode": photo, "listing": listing_card})

    chat_end(c, rng, k, th, feed, items)
    return c, k["truth"]


def cx_show_mail(rng, scale, fonts):
    """The shop's webmail open on a show organiser's thread: folders, the message list round it, and in the reading
    pane the organiser's mail folded to a line, then the asker's reply opened out: From (her, with her address), To
    the designer and Cc a colleague, the request, her signature and what she attached."""
    k = content202(rng, *novel.item(rng, MAIL202), no_size=0.1)
    c = Canvas(1320, 760, scale, (255, 255, 255), fonts)
    fg, grey, rule = (32, 34, 40), (106, 110, 118), (226, 228, 232)
    accent = rng.choice([(200, 60, 40), (30, 100, 190), (40, 120, 90)])
    d = k["decoys"]
    me, organiser = d[0], d[3]
    shop = pick(rng, k, *SHOP202)
    show = pick(rng, k, *SHOW202)
    c.rect(0, 0, c.w, 56, (246, 248, 250))
    c.rect(0, 56, c.w, 1, rule)
    c.rect(22, 16, 26, 22, accent, radius=4)
    c.text(58, 16, ui(rng, k, ["邮箱"], ["Mail"]), 18, fg, "chrome")
    c.rect(230, 10, 560, 36, (233, 237, 242), radius=18)
    c.text(262, 19, ui(rng, k, ["搜索邮件"], ["Search mail"]), 14, grey, "chrome")
    face(c, c.w - 48, 12, 32, me)
    c.text_right(c.w - 58, 19, me, 13, fg, "meta")
    # folders
    c.rect(18, 72, 130, 44, mix((255, 255, 255), accent, 0.18), radius=14)
    c.text(42, 84, ui(rng, k, ["写信"], ["Compose"]), 14, fg, "chrome")
    for i, f in enumerate(ui(rng, k, [["收件箱", "星标", "已发送", "草稿", "展会", "供货商", "垃圾邮件"]],
                              [["Inbox", "Starred", "Sent", "Drafts", "Shows", "Suppliers", "Spam"]])):
        y = 136 + i * 36
        if i == 0:
            c.rect(8, y - 7, 180, 32, mix((255, 255, 255), accent, 0.12), radius=16)
            c.text_right(176, y, str(rng.randrange(4, 40)), 12, fg, "chrome", bold=True)
        c.text(30, y, f, 14, fg, "chrome", bold=i == 0)
    # the list
    lx, lw = 200, 360
    c.rect(lx, 57, 1, c.h - 57, rule)
    c.rect(lx + lw, 57, 1, c.h - 57, rule)
    theirs = pick(rng, k, ["{s}参展须知", "{s}：摊位确认与布展安排"], ["{s}: exhibitor pack", "{s} - your table is confirmed"]).format(s=show)
    more = others202(rng, k, 3)
    mails = [(d[4], [("本周到货清单", "附件是到货明细，请核对……"), ("退货申请 #2231", "客人说晶簇底部有裂……")],
              [("This week's delivery list", "Attached is the packing list…"),
               ("Return request #2231", "The customer says the base is cracked…")]),
             (None, [], []),
             (d[5], [("标本盒报价", "您好，按上次的规格报价如下……"), ("包装材料补货", "泡棉和气泡袋下周二送到……")],
              [("Quote: specimen boxes", "Hello, our prices for the same sizes as last time…"),
               ("Packing foam restock", "Foam and bubble bags arrive next Tuesday…")]),
             (more[0], [("想寄卖一批海胆化石", "家里长辈留下的，想请您看看……"), ("请问周日营业吗", "想带孩子来看看暗房……")],
              [("Consigning some echinoids", "They were my grandfather's, could you take a look…"),
               ("Open on Sunday?", "Hoping to bring the children to see the UV room…")]),
             (d[2], [("周末排班表", "大家看一下有没有冲突……"), ("暗房除湿机保修", "保修卡我拍照放共享盘了……")],
              [("Weekend rota", "Shout if anything clashes…"), ("Dehumidifier warranty", "Photo of the warranty card is on the drive…")]),
             (more[1], [("海关查验通知", "您的包裹需补充材料……")], [("Customs inspection notice", "Your parcel needs a declaration…")]),
             (more[2], [("地质社团参观预约", "我们大概二十人，想周六上午……")], [("Geology club visit", "About twenty of us, Saturday morning…")])]
    rows = []
    for who, zh, en in mails:
        if who is None:  # the thread
            rows.append(("%s, %s" % (organiser, k["asker"]), theirs, pick(rng, k, ["好的，我先发给设计……"], ["Passing this to design…"]),
                         True))
        else:
            subj, snippet = pick(rng, k, zh, en)
            rows.append((who, subj, snippet, False))
    stamps = ui(rng, k, [["10:41", "10:26", "昨天", "周三", "9月2日", "9月1日", "8月30日"]],
                [["10:41", "10:26", "Yesterday", "Wed", "2 Sep", "1 Sep", "30 Aug"]])
    y = 72
    for i, (who, subj, snippet, sel) in enumerate(rows):
        if sel:
            c.rect(lx + 1, y - 10, lw - 1, 90, mix((255, 255, 255), accent, 0.1))
        c.text(lx + 20, y, fit(c, who, 13, lw - 110) + ("  2" if sel else ""), 13, fg, "meta", bold=sel)
        c.text_right(lx + lw - 16, y + 1, stamps[i], 11, grey, "time")
        c.text(lx + 20, y + 22, fit(c, subj, 13, lw - 40), 13, fg, "meta", bold=sel)
        c.text(lx + 20, y + 44, fit(c, snippet, 12, lw - 40), 12, grey, "meta")
        c.rect(lx + 1, y + 79, lw - 1, 1, rule)
        y += 90
    # the thread
    x = lx + lw + 32
    w = c.w - x - 32
    subject = ui(rng, k, ["回复：{s}"], ["Re: {s}"]).format(s=theirs)
    c.text(x, 74, fit(c, subject, 19, w - 80), 19, fg, "meta", bold=True)
    chip(c, x, 106, ui(rng, k, ["展会"], ["Shows"]), 11, accent, mix((255, 255, 255), accent, 0.14), "chrome")
    y = 140
    # the organiser's mail, folded
    c.rect(x, y, w, 64, (250, 250, 252), radius=6, outline=rule)
    face(c, x + 14, y + 14, 36, organiser)
    c.text(x + 62, y + 12, organiser, 14, fg, "meta", bold=True)
    c.text_right(x + w - 14, y + 13, ui(rng, k, ["9月1日 16:40"], ["1 Sep, 16:40"]), 12, grey, "time")
    folded = pick(rng, k, ["各位参展商好：今年摊位为两米长桌，桌前可挂桌裙，背后不得立高于两米的展板……",
                           "您好，贵店的摊位已确认，在B区14号。入场布展时间为开展前一天下午……"],
                  ["Dear exhibitors, tables are two metres this year, banners may hang from the front but nothing behind "
                   "over two metres…", "Hello, your table is confirmed as B14. Set-up is the afternoon before we open…"])
    c.text(x + 62, y + 36, fit(c, folded, 13, w - 200), 13, grey, "quote")
    c.text_right(x + w - 14, y + 37, ui(rng, k, ["2 个附件"], ["2 attachments"]), 12, grey, "chrome")
    y += 80
    # the asker's reply, open
    face(c, x, y, 40, k["asker"])
    c.text(x + 52, y, k["asker"], 15, fg, "sender", bold=True)
    address = "%s@%s" % (rng.choice(["shop", "hello", "counter"]), SHOP_MAIL202[shop])
    c.text(x + 60 + c.width(k["asker"], 15, True), y + 2, fit(c, "<%s>" % address, 12, w - 260 - c.width(k["asker"], 15, True)), 12, grey,
           "meta")
    c.text_right(x + w, y + 2, ui(rng, k, ["10:26（1小时前）"], ["10:26 (1 hour ago)"]), 12, grey, "time")
    c.text(x + 52, y + 22, fit(c, ui(rng, k, ["发送给 {a}，抄送 {b}"], ["to {a}, cc {b}"]).format(a=me, b=d[1]), 12, w - 60), 12, grey,
           "meta")
    y += 64
    y = lines_at(c, x + 52, y, pick(rng, k, ["{n}，", "{n}你好："], ["Hi {n},", "{n},"]).format(n=me), 14, fg, "meta", w - 52) + 4
    context = pick(rng, k, ["展会那边的须知在上面，我们今年还是B区14号，就一张两米的长桌。", "主办方的邮件你也收到了，布展是开展前一天下午。"],
                   ["The organiser's note is above; we're at B14 again, one two-metre table.",
                    "You'll have seen the organiser's mail too; we set up the afternoon before."])
    y = lines_at(c, x + 52, y, context, 14, fg, "meta", w - 52, 1.6) + 2
    y = lines_at(c, x + 52, y, asked(rng, k, joined=rng.random() < 0.6), 14, fg, "body", w - 52, 1.6) + 10
    y = lines_at(c, x + 52, y, pick(rng, k, ["谢啦！"], ["Many thanks,"]), 14, fg, "meta", w - 52) + 4
    c.text(x + 52, y, k["asker"], 14, fg, "sender")
    c.text(x + 52, y + 22, ui(rng, k, ["{s} · 店长"], ["Shop manager · {s}"]).format(s=shop), 12, grey, "meta")
    c.text(x + 52, y + 40, ui(rng, k, ["电话 0571-8%d %04d"], ["T 01297 %d%04d"]) % (rng.randrange(100, 999), rng.randrange(10000)), 12,
           grey, "meta")
    y += 76
    snaps = pick(rng, k, ["去年摊位.jpg", "桌子尺寸.jpg"], ["last-years-table.jpg", "table-measurements.jpg"])
    for i, name in enumerate([snaps, ui(rng, k, ["店标_矢量.ai"], ["shop-logo.ai"])]):
        bx = x + 52 + i * 250
        c.rect(bx, y, 236, 48, (250, 250, 252), radius=6, outline=rule)
        c.rect(bx + 12, y + 12, 20, 24, (219, 68, 55) if name.endswith(".ai") else (66, 133, 244), radius=3)
        c.text(bx + 42, y + 7, fit(c, name, 12, 180), 12, fg, "meta")
        c.text(bx + 42, y + 26, "%.1f MB" % rng.uniform(0.3, 4.8), 11, grey, "meta")
    y += 70
    if y + 44 < c.h - 16:
        for i, b in enumerate(ui(rng, k, [["回复", "转发"]], [["Reply", "Forward"]])):
            bw = c.width(b, 13) + 44
            c.rect(x + 52 + i * (bw + 12), y, bw, 36, (255, 255, 255), radius=18, outline=rule)
            c.text(x + 74 + i * (bw + 12), y + 9, b, 13, fg, "chrome")
    return c, k["truth"]


def cx_arrivals_doc(rng, scale, fonts):
    """The shop's new arrivals catalogue drafted in an online document, its comment column open: the counter's note
    with its byline, this month's specimens in rows with their localities, weights and prices and the photographer's
    credit, a heading for what is still to design over the cover's candidate photos; the asker opens a thread on that
    heading with the request and the designer answers in it; another's comment @-mentions someone, a third is
    resolved; the owner and a viewer at the top."""
    k = content202(rng, *novel.item(rng, DOC202))
    c = Canvas(1280, 860, scale, (241, 242, 245), fonts)
    fg, grey, rule = (30, 31, 36), (104, 107, 114), (223, 225, 229)
    accent = rng.choice([(26, 115, 232), (150, 70, 170), (20, 130, 100)])
    d = k["decoys"]
    shop = pick(rng, k, *SHOP202)
    c.rect(0, 0, c.w, 56, (255, 255, 255))
    c.rect(18, 12, 26, 32, accent, radius=3)
    title = pick(rng, k, ["{s} 新到标本图录 · 秋季", "{s} 本季新到"], ["{s} new arrivals, autumn", "{s} arrivals catalogue"]).format(s=shop)
    c.text(56, 9, fit(c, title, 16, 680), 16, fg, "chrome")
    c.text(56, 33, ui(rng, k, ["所有者：{n} · 今天 11:02 已保存"], ["Owner: {n} · saved today 11:02"]).format(n=d[4]), 11, grey, "meta")
    share_bar(c, rng, k, accent, rule, grey, viewer=d[5])
    px, pw = 36, 790
    c.rect(px, 74, pw, c.h - 74, (255, 255, 255), outline=rule)
    x, w = px + 56, pw - 112
    c.text(x, 100, fit(c, title, 22, w), 22, fg, "meta", bold=True)
    y = 148
    h1 = y
    c.text(x, y, pick(rng, k, ["一、柜台的话"], ["1. From the counter"]), 17, fg, "meta", bold=True)
    y += 32
    c.text(x, y, ui(rng, k, ["文 / {n}"], ["Words: {n}"]).format(n=d[1]), 12, grey, "meta")
    y += 24
    y = lines_at(c, x, y, pick(rng, k, ["这个月到了一批老矿区的萤石，还有几块很完整的三叶虫。欢迎周末来店里看实物，灯下的颜色和照片不太一样。"],
                               ["A batch of fluorite from the old northern mines came in this month, and some very complete "
                                "trilobites. Come and see them in the shop; the colours under the lamps beat any photograph."]),
                 14, fg, "meta", w, 1.7) + 14
    c.text(x, y, pick(rng, k, ["二、本期新到"], ["2. This month's arrivals"]), 17, fg, "meta", bold=True)
    y += 36
    listed = y
    heads = ui(rng, k, [["编号", "标本", "产地", "重量", "价格"]], [["No.", "Specimen", "Locality", "Weight", "Price"]])
    cols = [x, x + 70, x + 230, x + 470, x + 560]
    for xx, h in zip(cols, heads):
        c.text(xx, y, h, 12, grey, "chrome", bold=True)
    y += 24
    money = pick(rng, k, ["¥{0:,}"], ["£{0:,}"])
    for i, (name, place, _, _) in enumerate(rng.sample(SPECIMENS202[1 if k["english"] else 0], 4)):
        c.rect(x, y - 6, w, 1, rule)
        c.text(cols[0], y, "%03d" % (31 + i), 13, grey, "meta")
        c.text(cols[1], y, fit(c, name, 13, 150), 13, fg, "meta")
        c.text(cols[2], y, fit(c, place, 13, 230), 13, fg, "meta")
        c.text(cols[3], y, "%d g" % rng.randrange(60, 1800), 13, fg, "meta")
        c.text(cols[4], y, money.format(rng.choice([180, 320, 640, 1280, 2400])), 13, fg, "meta")
        y += 30
    c.text(x, y + 4, ui(rng, k, ["摄影：{n}"], ["Photographs: {n}"]).format(n=d[2]), 12, grey, "meta")
    y += 44
    heading = pick(rng, k, ["三、封面与插页（待设计）"], ["3. Cover and inserts (to design)"])
    hy = y
    c.rect(x - 3, y - 3, c.width(heading, 17, True) + 6, 30, mix((255, 255, 255), (250, 200, 40), 0.45))
    c.text(x, y, heading, 17, fg, "meta", bold=True)
    y += 36
    y = lines_at(c, x, y, pick(rng, k, ["封面候选照片放在下面，插页放证书和专题。"],
                               ["Cover photo choices are below; the certificate and the feature go in as inserts."]),
                 14, fg, "meta", w, 1.7) + 8
    option = ui(rng, k, ["候选 {o} · {n}"], ["Option {o} · {n}"])
    for i, (name, _, kind, colour) in enumerate(rng.sample(SPECIMENS202[1 if k["english"] else 0], 3)):
        bx = x + i * 230
        c.rect(bx, y, 210, 140, (40, 42, 48), radius=4)
        specimen(c, rng, bx + 30, y + 12, 150, 116, kind, colour)
        c.text(bx, y + 148, fit(c, option.format(o="ABC"[i], n=name), 12, 210), 12, grey, "meta")
    y += 184
    c.text(x, y, pick(rng, k, ["四、店铺信息"], ["4. Visiting the shop"]), 17, fg, "meta", bold=True)
    lines_at(c, x, y + 34, pick(rng, k, ["周二至周日 10:00–18:00，周一闭店。暗房荧光展示每天下午三点开放。"],
                                ["Tuesday to Sunday, 10 till 6, closed Mondays. The UV room lights up at 3pm every day."]),
             14, fg, "meta", w, 1.7)
    comments = [(d[3], pick(rng, k, ["产地都和标签对过了", "编号顺序已调整"], ["Localities checked against the labels",
                                                                  "Numbers put in order"]), h1, "resolved", []),
                (d[2], "@%s %s" % (d[3], pick(rng, k, ["重量是上周称的，你再核一下", "价格按新的价目表改了吗？"],
                                               ["weights are from last week's weigh-in, worth checking",
                                                "are these the new prices?"])), listed, "meta", []),
                (k["asker"], asked(rng, k, joined=rng.random() < 0.6), hy, "body", [(d[0], pick(rng, k, ACKS202, EN_ACKS202))])]
    comment_cards(c, rng, k, comments, (px + pw + 22, c.w - px - pw - 40), (fg, grey, accent, rule), face, when202, y=74)
    return c, k["truth"]


def cx_hunters_thread(rng, scale, fonts):
    """The shop's fossil hunters' club in an online community on a desktop, one thread open: votes down its left, the
    byline "Posted by" the asker over the title, her words with the request and a photo of an ammonite on the shingle;
    the comments sorted under it, nested: the designer answering her, a member @-mentioning another and his reply,
    more members as room allows; the community's card, rules and moderators on the right; the signed-in member at
    the top."""
    k = content202(rng, *novel.item(rng, FORUM202))
    c = Canvas(1240, 880, scale, (232, 234, 238), fonts)
    fg, grey, rule = (28, 30, 34), (112, 116, 124), (220, 222, 226)
    accent = rng.choice([(210, 80, 30), (40, 110, 180), (60, 130, 80)])
    white = (255, 255, 255)
    d = k["decoys"]
    me = d[0]
    community = ui(rng, k, ["{s}·化石猎人会"], ["{s} Fossil Hunters"]).format(s=pick(rng, k, *SHOP202))
    c.rect(0, 0, c.w, 52, white)
    c.rect(0, 52, c.w, 1, rule)
    c.circle(20, 12, 28, accent)
    c.text(58, 15, community, 16, fg, "chrome", bold=True)
    c.rect(360, 9, 440, 34, (242, 243, 246), radius=17)
    c.text(384, 17, ui(rng, k, ["在社区内搜索"], ["Search this community"]), 13, grey, "chrome")
    face(c, c.w - 46, 10, 32, me)
    c.text_right(c.w - 56, 17, me, 13, fg, "meta")
    mx, mw = 24, 820
    # the post
    y = 72
    ammo = rng.random() < 0.7
    context = pick(rng, k, ["这个月大潮退得远，悬崖下面又冲出来不少东西。最近新来的朋友很多，不少人不知道哪里能敲、哪里不能碰。",
                            "上周末带了十几个新人去海滩，大家热情很高，可很多人分不清捡到的是什么。"],
                   ["The big tides this month have brought plenty down from the cliffs, and we have lots of new members who "
                    "aren't sure where they may dig and where they mustn't.",
                    "Took a dozen newcomers down to the beach last weekend; keen as anything, but most couldn't tell what they'd found."])
    request = asked(rng, k, joined=rng.random() < 0.5)
    tw = mw - 80
    clines = wrap(c, context, 14, tw)
    rlines = wrap(c, request, 14, tw)
    title = capital(pick(rng, k, ["求助：{d}", "有没有人能帮忙做{d}"], ["Help wanted: {d}", "Anyone able to design a {d}?"])
                    .format(d=k["deliverable"]))
    tlines = wrap(c, title, 19, tw)
    ph = 170 if ammo else 0
    h = 64 + 28 * len(tlines) + 23 * (len(clines) + len(rlines)) + 20 + ph + 50
    c.rect(mx, y, mw, h, white, radius=8, outline=rule)
    c.rect(mx, y, 48, h, (246, 247, 249), radius=8)
    c.text(mx + 17, y + 14, "▲", 14, accent, "chrome")
    votes = str(rng.randrange(14, 260))
    c.text(mx + 24 - c.width(votes, 12, True) / 2, y + 36, votes, 12, fg, "chrome", bold=True)
    c.text(mx + 17, y + 58, "▼", 14, grey, "chrome")
    x = mx + 64
    face(c, x, y + 14, 22, k["asker"])
    named(c, x + 30, y + 16, ui(rng, k, ["由 {n} 发布 · 5小时前"], ["Posted by {n} · 5h"]).format(n=k["asker"]), k["asker"], 12, grey, "time")
    yy = y + 46
    for ln in tlines:
        c.text(x, yy, ln, 19, fg, "meta", bold=True)
        yy += 28
    xx = chip(c, x, yy + 2, ui(rng, k, ["求助"], ["Help wanted"]), 11, white, accent, "chrome")
    chip(c, xx, yy + 2, ui(rng, k, ["设计"], ["Design"]), 11, grey, (236, 237, 240), "chrome")
    yy += 34
    for ln in clines:
        c.text(x, yy, ln, 14, fg, "meta")
        yy += 23
    yy += 6
    for ln in rlines:
        c.text(x, yy, ln, 14, fg, "body")
        yy += 23
    yy += 14
    if ammo:
        c.rect(x, yy, 300, 160, (150, 146, 136), radius=6)
        for _ in range(40):  # the shingle
            oval(c, x + rng.uniform(0, 280), yy + rng.uniform(0, 146), rng.uniform(10, 24), rng.uniform(7, 14),
                 mix((150, 146, 136), rng.choice([(90, 86, 80), (210, 204, 190)]), rng.uniform(0.2, 0.6)))
        ammonite(c, x + 90, yy + 22, 116, (178, 160, 128), (110, 94, 70))
        yy += ph
    c.text(x, yy, ui(rng, k, ["{n} 条评论    分享    收藏"], ["{n} comments    Share    Save"]).format(n=rng.randrange(3, 30)), 12, grey,
           "chrome", bold=True)
    y += h + 14
    # the comments
    c.rect(mx, y, mw, c.h - y - 14, white, radius=8, outline=rule)
    c.text(mx + 20, y + 16, ui(rng, k, ["排序：最佳"], ["Sort by: Best"]), 12, grey, "chrome", bold=True)
    y += 50
    stamps = ui(rng, k, [["4小时前", "3小时前", "2小时前", "1小时前", "40分钟前"]], [["4h", "3h", "2h", "1h", "40m"]])
    threads = [(0, d[0], stamps[0], pick(rng, k, ACKS202, EN_ACKS202)),
               (0, d[1], stamps[1], "@%s %s" % (d[2], pick(rng, k, ["周六早上退潮你还去吗？", "上次你捡的那块鱼龙脊椎鉴定了没？"],
                                                          ["are you out on Saturday's early tide?",
                                                           "did that ichthyosaur vertebra of yours get identified?"]))),
               (1, d[2], stamps[2], pick(rng, k, ["去，六点停车场见", "还没，等博物馆回信"], ["Yes, car park at six",
                                                                            "Not yet, waiting on the museum"])),
               (0, d[4], stamps[3], pick(rng, k, ["周日的徒步我报名，带两个孩子", "+1，上次好几个人在崖壁下面敲，太危险了"],
                                          ["Count me and my two in for Sunday's walk",
                                           "+1, saw people hammering at the cliff last time, not safe"])),
               (0, others202(rng, k, 1)[0], stamps[4], pick(rng, k, ["店里周末还有敲晶洞的活动吗？", "新手求推荐一把地质锤"],
                                                           ["Is the shop still doing geode cracking at weekends?",
                                                            "Any tips on a first geology hammer?"]))]
    for depth, who, when, text in threads:
        cx = mx + 20 + depth * 34
        lines = wrap(c, text, 14, mw - (cx - mx) - 60)
        hh = 30 + 22 * len(lines) + 28
        if y + hh > c.h - 24:
            break
        if depth:
            c.rect(cx - 22, y - 8, 2, hh, rule)
        face(c, cx, y, 24, who)
        c.text(cx + 32, y + 3, fit(c, who, 13, 300), 13, fg, "meta", bold=True)
        c.text(cx + 40 + c.width(fit(c, who, 13, 300), 13, True), y + 4, "· " + when, 12, grey, "time")
        yy = y + 30
        for ln in lines:
            c.text(cx + 32, yy, ln, 14, fg, "meta")
            yy += 22
        c.text(cx + 32, yy + 2, ui(rng, k, ["▲ {v}   回复   分享"], ["▲ {v}   Reply   Share"]).format(v=rng.randrange(1, 40)), 11, grey,
               "chrome")
        y += hh + 10
    # the community's card
    sx = mx + mw + 20
    sw = c.w - sx - 24
    c.rect(sx, 72, sw, 250, white, radius=8, outline=rule)
    c.rect(sx, 72, sw, 40, accent, radius=8)
    c.text(sx + 16, 82, ui(rng, k, ["关于本社区"], ["About community"]), 14, white, "chrome", bold=True)
    lines_at(c, sx + 16, 126, pick(rng, k, ["在海边和采石场捡化石的人。只捡落石，不挖崖壁。"],
                                  ["For people who hunt fossils on beaches and in quarries. Loose material only, never the cliff face."]),
             13, fg, "meta", sw - 32, 1.5)
    c.text(sx + 16, 214, "{:,}".format(rng.randrange(2000, 40000)), 15, fg, "meta", bold=True)
    c.text(sx + 16, 236, ui(rng, k, ["成员"], ["Members"]), 12, grey, "chrome")
    c.text(sx + 140, 214, str(rng.randrange(20, 300)), 15, fg, "meta", bold=True)
    c.text(sx + 140, 236, ui(rng, k, ["在线"], ["Online"]), 12, grey, "chrome")
    c.rect(sx + 16, 272, sw - 32, 34, accent, radius=17)
    join = ui(rng, k, ["已加入"], ["Joined"])
    c.text(sx + sw / 2 - c.width(join, 13) / 2, 280, join, 13, white, "chrome")
    c.rect(sx, 338, sw, 210, white, radius=8, outline=rule)
    c.text(sx + 16, 354, ui(rng, k, ["版规"], ["Rules"]), 14, fg, "chrome", bold=True)
    for i, r in enumerate(pick(rng, k, [["只捡落石，别碰崖壁", "查好潮汐再下海滩", "稀有标本先报给博物馆", "不许买卖"]],
                               [["Loose finds only", "Check the tide before you go", "Report rare finds to the museum",
                                 "No selling"]])):
        c.text(sx + 16, 388 + i * 36, "%d. %s" % (i + 1, r), 13, fg, "meta")
    c.rect(sx, 564, sw, 150, white, radius=8, outline=rule)
    c.text(sx + 16, 580, ui(rng, k, ["版主"], ["Moderators"]), 14, fg, "chrome", bold=True)
    for i, m in enumerate([d[5], d[3]]):
        face(c, sx + 16, 614 + i * 40, 26, m)
        c.text(sx + 52, 618 + i * 40, fit(c, m, 13, sw - 70), 13, fg, "meta")
    return c, k["truth"]


def cx_request_form(rng, scale, fonts):
    """The shop's design request form open on its responses, signed in as the designer who owns it: who responded
    down the left with what each wanted, one response open on the right as question and answer cards (the asker's
    name in "Your name", her shop, what she needs, the size, when, who else should know, her reference picture)."""
    k = content202(rng, *novel.item(rng, FORM202), no_size=0.1, no_deadline=0.1)
    c = Canvas(1280, 880, scale, (240, 236, 246), fonts)
    fg, grey, rule = (32, 33, 38), (100, 104, 112), (222, 220, 228)
    accent = rng.choice([(103, 58, 183), (0, 121, 107), (211, 84, 0)])
    white = (255, 255, 255)
    d = k["decoys"]
    me = d[0]
    shop = pick(rng, k, *SHOP202)
    c.rect(0, 0, c.w, 100, white)
    c.rect(0, 100, c.w, 1, rule)
    c.rect(22, 16, 26, 32, accent, radius=3)
    form = ui(rng, k, ["{s} 设计需求登记"], ["{s} design requests"]).format(s=shop)
    c.text(60, 20, fit(c, form, 17, 600), 17, fg, "chrome")
    face(c, c.w - 48, 16, 32, me)
    c.text_right(c.w - 58, 23, me, 13, fg, "meta")
    send = ui(rng, k, ["发送"], ["Send"])
    bx = c.w - 84 - c.width(me, 13) - c.width(send, 13) - 40
    c.rect(bx, 18, c.width(send, 13) + 40, 30, accent, radius=4)
    c.text(bx + 20, 24, send, 13, white, "chrome")
    tabs = ui(rng, k, [["问题", "回复", "设置"]], [["Questions", "Responses", "Settings"]])
    n = rng.randrange(9, 40)
    tx = c.w / 2 - 150
    for i, t in enumerate(tabs):
        label = t + (" %d" % n if i == 1 else "")
        c.text(tx, 70, label, 14, accent if i == 1 else fg, "chrome", bold=i == 1)
        if i == 1:
            c.rect(tx, 96, c.width(label, 14, True), 4, accent, radius=2)
        tx += c.width(label, 14, True) + 48
    # who responded
    lx, lw = 24, 330
    c.rect(lx, 118, lw, c.h - 136, white, radius=8, outline=rule)
    c.text(lx + 18, 134, ui(rng, k, ["{n} 份回复"], ["{n} responses"]).format(n=n), 15, fg, "chrome", bold=True)
    c.text(lx + 18, 160, ui(rng, k, ["正在接收回复"], ["Accepting responses"]), 12, accent, "chrome")
    more = others202(rng, k, 2)
    wants = [(d[2], pick(rng, k, ["国庆橱窗贴", "新员工胸牌"], ["Window stickers for the holiday", "Name badges for new staff"]),
              ui(rng, k, ["9月4日"], ["4 Sep"])),
             (k["asker"], capital(k["deliverable"]), ui(rng, k, ["9月3日"], ["3 Sep"])),
             (d[4], pick(rng, k, ["快递箱封箱贴", "会员卡补印"], ["Parcel tape print", "More loyalty cards"]), ui(rng, k, ["9月2日"], ["2 Sep"])),
             (more[0], pick(rng, k, ["团购优惠券", "暗房门口的提示牌"], ["Group discount voucher", "Sign by the UV room door"]),
              ui(rng, k, ["8月30日"], ["30 Aug"])),
             (d[5], pick(rng, k, ["证书上的店章", "展会名片"], ["Shop seal for the certificates", "Show business cards"]),
              ui(rng, k, ["8月28日"], ["28 Aug"])),
             (more[1], pick(rng, k, ["小程序首页图"], ["Web shop homepage picture"]), ui(rng, k, ["8月27日"], ["27 Aug"]))]
    y = 192
    for who, what, when in wants:
        if y + 70 > c.h - 24:
            break
        sel = who == k["asker"]
        if sel:
            c.rect(lx + 1, y - 8, lw - 2, 70, mix(white, accent, 0.1))
            c.rect(lx + 1, y - 8, 4, 70, accent)
        face(c, lx + 18, y, 30, who)
        c.text(lx + 58, y, fit(c, who, 14, lw - 150), 14, fg, "meta", bold=sel)
        c.text_right(lx + lw - 16, y + 1, when, 12, grey, "time")
        c.text(lx + 58, y + 24, fit(c, what, 12, lw - 80), 12, grey, "meta")
        c.rect(lx + 1, y + 61, lw - 2, 1, rule)
        y += 70
    # the open response
    x = lx + lw + 24
    w = c.w - x - 24
    c.rect(x, 118, w, 60, white, radius=8, outline=rule)
    c.text(x + 20, 132, ui(rng, k, ["回复 2 / {n}"], ["Response 2 of {n}"]).format(n=n), 14, fg, "chrome", bold=True)
    c.text(x + 20, 154, ui(rng, k, ["提交于 9月3日 14:22"], ["Submitted 3 Sep, 14:22"]), 12, grey, "time")
    arrows(c, x + w - 64, 140, grey)
    answers = [(ui(rng, k, ["你的名字 *"], ["Your name *"]), k["asker"], "sender"),
               (ui(rng, k, ["所在门店"], ["Which shop?"]), shop, "meta"),
               (ui(rng, k, ["需要做什么？请尽量写清楚 *"], ["What do you need? As much detail as you can *"]),
                asked(rng, k, size=False, deadline=False), "body"),
               (ui(rng, k, ["成品尺寸"], ["Finished size"]), dash(k["size_text"]), "body"),
               (ui(rng, k, ["什么时候要？"], ["When do you need it?"]), dash(due(k)), "body"),
               (ui(rng, k, ["还需要谁知道？"], ["Anyone else who should know?"]), d[1], "meta")]
    y = 192
    for question, answer, role in answers:
        lines = wrap(c, answer, 15, w - 48)
        h = 56 + 24 * len(lines)
        c.rect(x, y, w, h, white, radius=8, outline=rule)
        c.text(x + 20, y + 14, question, 13, grey, "chrome")
        yy = y + 38
        for ln in lines:
            c.text(x + 20, yy, ln, 15, fg, role)
            yy += 24
        c.rect(x + 20, yy + 2, min(w - 40, 360), 1, rule)
        y += h + 12
    if y + 96 < c.h - 10:
        c.rect(x, y, w, 92, white, radius=8, outline=rule)
        c.text(x + 20, y + 16, ui(rng, k, ["参考图片"], ["Reference picture"]), 13, grey, "chrome")
        c.rect(x + 20, y + 42, 236, 36, (246, 246, 250), radius=6, outline=rule)
        c.rect(x + 30, y + 50, 16, 20, (66, 133, 244), radius=3)
        c.text(x + 56, y + 51, pick(rng, k, ["参考_晶簇.jpg", "旧标签.jpg"], ["reference_cluster.jpg", "old_tag.jpg"]), 12, fg, "meta")
    return c, k["truth"]


def cx_drawer_photo(rng, scale, fonts):
    """A specimen drawer on the shop counter, photographed: six trays each with its specimen and its printed label
    (what it is, where from, who collected it or whose collection it came from), a colleague's sticky note, a rock
    hammer, and an index card laid across the drawer, handwritten to the designer with the request and signed by
    the asker under it."""
    k = content202(rng, *novel.item(rng, DRAWER202), no_size=0.15)
    wood = rng.choice([(150, 104, 66), (120, 84, 54), (176, 132, 88)])
    c = Canvas(1040, 780, scale, wood, fonts)
    d = k["decoys"]
    for j in range(14):  # the counter's grain
        for _ in range(5):
            gy = j * 58 + rng.uniform(0, 56)
            c.rect(rng.uniform(-200, 900), gy, rng.uniform(160, 420), 1, mix(wood, (0, 0, 0), rng.uniform(0.08, 0.2)))
    ink = (36, 36, 40)
    # the drawer
    dx, dy, dw, dh = 34, 40, 610, 560
    c.rect(dx + 6, dy + 8, dw, dh, mix(wood, (0, 0, 0), 0.4))
    c.rect(dx, dy, dw, dh, (92, 60, 36))
    c.rect(dx + 14, dy + 14, dw - 28, dh - 28, (228, 222, 206))
    specimens = rng.sample(SPECIMENS202[1 if k["english"] else 0], 6)
    keepers = [d[1], d[2], d[3]] + others202(rng, k, 3)
    rng.shuffle(keepers)
    tw, th_ = (dw - 28 - 40) / 3, (dh - 28 - 30) / 2
    for i in range(6):
        tx = dx + 24 + (i % 3) * (tw + 10)
        ty = dy + 24 + (i // 3) * (th_ + 10)
        c.rect(tx, ty, tw, th_, (250, 250, 246))
        c.rect(tx, ty, tw, 3, (214, 210, 200))
        name, place, kind, colour = specimens[i]
        specimen(c, rng, tx + 12, ty + 12, tw - 24, th_ * 0.52, kind, colour)
        lx, ly, lw = tx + 10, ty + th_ * 0.6, tw - 20
        c.rect(lx, ly, lw, th_ * 0.36, (255, 255, 255), outline=(200, 196, 186))
        c.text(lx + 6, ly + 6, fit(c, name, 11, lw - 12), 11, ink, "meta", bold=True)
        c.text(lx + 6, ly + 24, fit(c, place, 9, lw - 12), 9, ink, "meta")
        credit = rng.choice(ui(rng, k, [["采集：{n}", "旧藏：{n}"]], [["Coll. {n}", "Ex coll. {n}"]]))
        c.text(lx + 6, ly + 40, fit(c, credit.format(n=keepers[i]), 9, lw - 12), 9, ink, "meta")
        c.text(lx + 6, ly + 56, "No. %04d" % rng.randrange(100, 9999), 9, (110, 110, 114), "meta")
    # the index card, laid across the drawer's corner: the labels under it no longer show
    cx, cy, cw, ch = 590, 80, 400, 470
    hide_under(c, cx, cy, cw + 6, ch + 8)
    c.rect(cx + 6, cy + 8, cw, ch, mix(wood, (0, 0, 0), 0.4))
    c.rect(cx, cy, cw, ch, (253, 253, 249))
    c.rect(cx, cy + 48, cw, 2, (230, 120, 120))
    for j in range(11):
        c.rect(cx, cy + 86 + j * 34, cw, 1, (186, 204, 232))
    pen = rng.choice([(30, 50, 140), (34, 34, 38), (20, 90, 70)])
    pen_text(c, HAND202, cx + 18, cy + 14, pick(rng, k, ["{n}，麻烦你：", "设计 {n}："], ["{n}, when you get a minute:", "Design / {n}:"])
             .format(n=d[0]), 18, pen, "meta")
    y = cy + 58
    for ln in in_pen(c, HAND202, wrap, asked(rng, k, joined=True), 19, cw - 40):
        if y > cy + ch - 100:
            break
        pen_text(c, HAND202, cx + 18, y, ln, 19, pen, "body")
        y += 34
    pen_text(c, HAND202, cx + 18, y, pick(rng, k, ["多谢！"], ["Thanks ever so!"]), 18, pen, "meta")
    sign = pick(rng, k, ["—— "], ["— "]) + k["asker"]
    pen_text(c, HAND202, cx + cw - 26 - in_pen(c, HAND202, lambda c: c.width(sign, 19)), y + 36, sign, 19, pen, "sender")
    # the sticky note
    nx, ny = 690, 590
    c.rect(nx + 4, ny + 4, 230, 150, mix(wood, (0, 0, 0), 0.4))
    c.rect(nx, ny, 230, 150, (255, 226, 110))
    note = pick(rng, k, ["第三格那块别卖，\n有人预订了\n—— {n}", "紫外灯在下面抽屉\n—— {n}"],
                ["Don't sell tray 3,\nit's reserved\n— {n}", "UV torch is in\nthe drawer below\n— {n}"])
    yy = ny + 16
    for said_line in note.format(n=d[4]).split("\n"):
        for bit in in_pen(c, HAND202, wrap, said_line, 16, 200):
            pen_text(c, HAND202, nx + 16, yy, bit, 16, (40, 40, 40), "meta")
            yy += 30
    # the rock hammer
    line(c, [(110, 700), (470, 660)], (150, 40, 30), 14)
    poly(c, [(462, 624), (500, 620), (520, 700), (484, 704)], (70, 72, 78))
    photographed(c, rng)
    return c, k["truth"]


def cx_voice_direct(rng, scale, fonts):
    """A phone's direct chat with the asker, her name over the chat as its title and nowhere else: a word with the
    phone's owner the afternoon before (it scrolls away when room is short), the group chat record she forwarded last
    night (colleagues' lines in it), the owner asking, then her voice message this morning with its transcript holding
    the request, a specimen's photo now and then; the owner answers on the right."""
    k = content202(rng, *novel.item(rng, VOICE202))
    _, th = gen.theme(rng)
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey = th["text"], th["grey"]
    d = k["decoys"]
    me = d[0]
    gen.status_bar(c, th, rng)
    gen.title_bar(c, th, rng, 28, k["asker"], "sender")
    text = asked(rng, k, joined=True)
    seconds = rng.randrange(12, 52)
    group = pick(rng, k, ["{s}店员群", "店面值班群"], ["{s} floor", "Shop rota"]).format(s=pick(rng, k, *SHOP202))
    record = [(d[1], pick(rng, k, ["这周直播选品我列好了", "下个月的寻矿团报满了"], ["Livestream picks for this week are done",
                                                                "Next month's trip is full"])),
              (d[2], pick(rng, k, ["那宣传图谁做？", "要不要先发个预告"], ["Who's doing the picture for it?", "Shall we post a teaser first?"])),
              (d[1], pick(rng, k, ["问问设计吧", "让店长定"], ["Ask design", "Manager's call"]))]
    name, place, kind, colour = rng.choice(SPECIMENS202[1 if k["english"] else 0])
    items = [("time", ui(rng, k, ["昨天 15:06"], ["Yesterday 3:06 PM"]), "time"),
             ("me", pick(rng, k, ["明天我下午才到店", "上次那批标签的文件发你了"], ["I'm not in till the afternoon tomorrow",
                                                                   "Sent you the files for last time's labels"]), "meta"),
             (k["asker"], pick(rng, k, ["好，没事", "收到，谢谢"], ["No problem", "Got them, thanks"]), "meta"),
             ("time", ui(rng, k, ["昨天 21:40"], ["Yesterday 9:40 PM"]), "time"),
             (k["asker"], "record", "meta"),
             ("me", pick(rng, k, ["看到了，要我做哪个？", "嗯，需要我这边做什么？"], ["Seen it, which bit is mine?", "Right, what do you need from me?"]),
              "meta"),
             ("time", ui(rng, k, ["今天 08:12"], ["Today 8:12 AM"]), "time"),
             (k["asker"], pick(rng, k, ["在库房拆箱，手上全是土，发语音了", "开车呢，说一下"], ["Unpacking in the stockroom, hands filthy, voice note",
                                                                       "Driving, I'll just say it"]), "meta"),
             (k["asker"], "voice", "body")]
    if rng.random() < 0.5:
        items.append((k["asker"], "photo", "meta"))
    items.append(("me", pick(rng, k, ACKS202, EN_ACKS202), "meta"))

    def record_card(c, y):
        w = 250
        c.rect(56, y, w, 132, th["other"], radius=8)
        c.text(68, y + 10, fit(c, ui(rng, k, ["「{g}」的聊天记录"], ["Chat history: {g}"]).format(g=group), 13, w - 24), 13, fg, "meta")
        for j, (who, said_) in enumerate(record):
            c.text(68, y + 34 + j * 20, fit(c, "%s: %s" % (who, said_), 11, w - 24), 11, grey, "quote")
        c.rect(56, y + 102, w, 1, mix(th["other"], fg, 0.1))
        c.text(68, y + 110, ui(rng, k, ["聊天记录"], ["Chat history"]), 10, grey, "chrome")
        return y + 144

    def voice(c, text, y):
        w = 120 + seconds * 2.5
        c.rect(56, y, w, 38, th["other"], radius=8)
        c.text(68, y + 10, "▶", 14, fg, "chrome")
        wave(c, rng, 90, y + 9, w - 80, 20, grey)
        c.text_right(56 + w - 10, y + 11, '%d"' % seconds, 12, grey, "time")
        y += 44
        lines = wrap(c, text, 13, 236)
        c.rect(56, y, 262, 32 + 20 * len(lines), mix(th["other"], th["bg"], 0.5), radius=6)
        c.text(66, y + 7, ui(rng, k, ["转文字"], ["Transcript"]), 10, grey, "chrome")
        yy = y + 26
        for ln in lines:
            c.text(66, yy, ln, 13, fg, "body")
            yy += 20
        return yy + 18

    def photo(c, y):
        c.rect(56, y, 180, 150, (38, 40, 46), radius=6)
        specimen(c, rng, 76, y + 16, 140, 110, kind, colour)
        c.text(66, y + 128, fit(c, "%s · %s" % (name, place), 10, 160), 10, (220, 222, 226), "meta")
        return y + 162

    def feed(c, items, y):
        for who, what, role in items:
            if who == "time":
                c.text((c.w - c.width(what, 11)) / 2, y, what, 11, grey, "time")
                y += 26
            elif who == "me":
                face(c, c.w - 48, y, 36, me)
                y = bubble(c, 0, y, what, 14, 230, fg, th["own"], "meta", right=c.w - 56) + 14
            else:
                face(c, 12, y, 36, who)
                if what == "record":
                    y = record_card(c, y)
                elif what == "photo":
                    y = photo(c, y)
                elif what == "voice":
                    y = voice(c, text, y)
                else:
                    y = bubble(c, 56, y, what, 14, 250, fg, th["other"], role) + 12
        return y

    while feed(Canvas(c.w, 3000, 1, th["bg"], fonts), items, 86) > c.h - 64 and items[0][1] != "voice":
        items.pop(0)  # yesterday scrolls away, her voice message stays
    chat_end(c, rng, k, th, feed, items)
    return c, k["truth"]


def cx_week_invite(rng, scale, fonts):
    """A desktop calendar's week, the shop's rota, shows, livestreams and deliveries in it with who runs each, and one
    invite's details open over it: the asker as its organiser, the guests (the designer, signed in, and a colleague
    who is optional), where, and her description holding the request; the reply buttons at its foot."""
    k = content202(rng, *novel.item(rng, INVITE202))
    c = Canvas(1320, 820, scale, (255, 255, 255), fonts)
    fg, grey, rule = (32, 33, 36), (95, 99, 104), (226, 228, 231)
    accent = rng.choice([(26, 115, 232), (11, 128, 67), (180, 60, 90)])
    white = (255, 255, 255)
    d = k["decoys"]
    me = d[0]
    c.rect(0, 64, c.w, 1, rule)
    c.rect(20, 18, 28, 28, accent, radius=5)
    c.text(60, 20, ui(rng, k, ["日历"], ["Calendar"]), 20, fg, "chrome")
    c.rect(200, 16, 70, 34, white, radius=6, outline=rule)
    c.text(214, 23, ui(rng, k, ["今天"], ["Today"]), 14, fg, "chrome")
    arrows(c, 290, 24, grey)
    c.text(350, 20, ui(rng, k, ["2025年9月"], ["September 2025"]), 20, fg, "chrome")
    bx = c.w - 170 - c.width(me, 13)
    c.rect(bx, 16, 70, 34, white, radius=6, outline=rule)
    c.text(bx + 18, 23, ui(rng, k, ["周"], ["Week"]), 14, fg, "chrome")
    face(c, c.w - 52, 16, 34, me)
    c.text_right(c.w - 62, 24, me, 13, fg, "meta")
    # the side column
    sx = 20
    c.text(sx + 8, 84, ui(rng, k, ["2025年9月"], ["September 2025"]), 13, fg, "chrome", bold=True)
    for i, wd in enumerate(ui(rng, k, [["一", "二", "三", "四", "五", "六", "日"]], [["M", "T", "W", "T", "F", "S", "S"]])):
        c.text(sx + 10 + i * 25, 112, wd, 11, grey, "chrome")
    for day in range(1, 31):
        i = day - 1  # the first of the month is a Monday
        xx, yy = sx + 10 + (i % 7) * 25, 136 + (i // 7) * 24
        if 8 <= day <= 14:
            c.rect(xx - 6, yy - 4, 24, 22, mix(white, accent, 0.15), radius=11)
        c.text(xx + (0 if day > 9 else 3), yy, str(day), 11, fg, "chrome")
    c.text(sx + 8, 280, ui(rng, k, ["我的日历"], ["My calendars"]), 13, fg, "chrome", bold=True)
    mine = ui(rng, k, [["店面排班", "展会", "直播", "提醒"]], [["Shop rota", "Shows", "Livestreams", "Reminders"]])
    colours = [(3, 155, 229), (246, 191, 38), (230, 124, 115), (121, 134, 203)]
    for i, name in enumerate(mine):
        c.rect(sx + 8, 310 + i * 30, 14, 14, colours[i], radius=3)
        c.text(sx + 32, 308 + i * 30, name, 13, fg, "chrome")
    c.text(sx + 8, 440, ui(rng, k, ["其他日历"], ["Other calendars"]), 13, fg, "chrome", bold=True)
    c.rect(sx + 8, 470, 14, 14, (51, 182, 121), radius=3)
    c.text(sx + 32, 468, fit(c, d[4], 13, 160), 13, fg, "meta")
    # the week
    gx, top = 262, 120
    hours = list(range(9, 20))
    hh = (c.h - top - 10) / len(hours)
    dw = (c.w - gx - 20) / 7
    days = ui(rng, k, [["周一 8", "周二 9", "周三 10", "周四 11", "周五 12", "周六 13", "周日 14"]],
              [["Mon 8", "Tue 9", "Wed 10", "Thu 11", "Fri 12", "Sat 13", "Sun 14"]])
    for i, day in enumerate(days):
        c.text(gx + i * dw + 12, 82, day, 14, accent if i == 2 else fg, "chrome", bold=i == 2)
        c.rect(gx + i * dw, top - 8, 1, c.h - top, rule)
    for j, h in enumerate(hours):
        c.rect(gx, top + j * hh, c.w - gx - 20, 1, rule)
        c.text_right(gx - 8, top + j * hh - 7, "%02d:00" % h, 11, grey, "time")

    def event(day, start, length, title, who, colour):
        ex, ey = gx + day * dw + 3, top + (start - 9) * hh + 2
        eh = length * hh - 4
        c.rect(ex, ey, dw - 8, eh, colour, radius=5)
        c.text(ex + 6, ey + 4, fit(c, title, 12, dw - 20), 12, white, "meta", bold=True)
        if who and eh > 36:
            c.text(ex + 6, ey + 22, fit(c, who, 11, dw - 20), 11, white, "meta")
        return ex, ey, eh

    on = rng.choice([1, 2, 3])  # the invite's day and hour
    at = rng.choice([10, 11, 14, 15, 16])
    week = [(ui(rng, k, ["盘库"], ["Stocktake"]), d[4], colours[0], 1.5),
            (pick(rng, k, ["直播：晶洞开箱", "直播：原石开切"], ["Live: geode cracking", "Live: rough cutting"]), d[2], colours[2], 2),
            (pick(rng, k, ["海关提货"], ["Customs pick-up"]), d[5], colours[3], 1),
            (pick(rng, k, ["研学团到店"], ["School group visit"]), others202(rng, k, 1)[0], colours[1], 3),
            (pick(rng, k, ["供货商来访"], ["Supplier visit"]), d[5], colours[0], 1)]
    free = [i for i in range(5) if i != on]
    rng.shuffle(free)
    for (title, who, colour, length), day in zip(week, free + [on]):
        start = rng.choice([9.5, 10, 13, 14] if day != on else ([13, 16] if at < 13 else [9.5, 11.5]))
        event(day, start, length if day != on else 1, title, who, colour)
    event(rng.choice([5, 6]), 10, 7, ui(rng, k, ["展会"], ["Show"]) + " · " + pick(rng, k, *SHOW202), d[1], colours[1])
    subject = pick(rng, k, ["设计沟通：{d}", "{d} 碰一下"], ["Design chat: {d}", "Quick one on the {d}"]).format(d=k["deliverable"])
    ex, ey, eh = event(on, at, 1, subject, None, accent)
    c.rect(ex - 2, ey - 2, dw - 4, eh + 4, None, outline=fg)
    # the invite's details, over the week
    pw = 430
    text = asked(rng, k, joined=rng.random() < 0.6)
    lines = wrap(c, text, 13, pw - 72)
    ph = 400 + 20 * len(lines) + 25 * len(wrap(c, capital(subject), 18, pw - 76))
    px = ex - pw - 14 if ex - pw - 14 > gx else ex + dw + 6
    py = max(80, min(ey - 120, c.h - ph - 14))
    hide_under(c, px, py, pw + 6, ph + 8)
    c.rect(px + 3, py + 5, pw, ph, (200, 202, 206), radius=10)
    c.rect(px, py, pw, ph, white, radius=10, outline=rule)
    for i in range(2):  # edit and delete
        c.rect(px + pw - 110 + i * 34, py + 14, 16, 16, None, outline=grey)
    c.text_right(px + pw - 18, py + 8, "×", 18, grey, "chrome")
    c.rect(px + 24, py + 46, 16, 16, accent, radius=4)
    ty = lines_at(c, px + 56, py + 42, capital(subject), 18, fg, "meta", pw - 76, 1.35)
    when = ui(rng, k, ["9月{d}日 星期{w} · {a}:00–{b}:00"], ["{W} {d} September · {a}:00–{b}:00"])
    c.text(px + 56, ty + 2, when.format(d=8 + on, w="一二三四"[on], W=["Monday", "Tuesday", "Wednesday", "Thursday"][on], a=at, b=at + 1), 13,
           grey, "time")
    y = ty + 36
    c.circle(px + 26, y + 1, 12, grey)
    c.circle(px + 30, y + 5, 4, white)
    c.text(px + 56, y, pick(rng, k, ["店里二楼的大桌", "库房旁边的小桌"], ["The big table upstairs in the shop", "Small table by the stockroom"]),
           13, fg, "meta")
    y += 34
    c.text(px + 56, y, ui(rng, k, ["3 位邀请对象 · 2 人已接受"], ["3 guests · 2 yes"]), 13, fg, "chrome")
    y += 28
    guests = [(k["asker"], ui(rng, k, ["组织者"], ["Organiser"]), "sender"), (me, ui(rng, k, ["你"], ["You"]), "meta"),
              (d[3], ui(rng, k, ["可选"], ["Optional"]), "meta")]
    for who, tag, role in guests:
        face(c, px + 56, y, 26, who)
        c.text(px + 92, y + 1, fit(c, who, 13, pw - 200), 13, fg, role)
        c.text(px + 92 + c.width(fit(c, who, 13, pw - 200), 13) + 8, y + 2, tag, 11, grey, "chrome")
        y += 34
    y += 6
    c.rect(px + 24, y, pw - 48, 1, rule)
    y += 14
    c.text(px + 56, y, ui(rng, k, ["说明"], ["Description"]), 12, grey, "chrome")
    y += 22
    for ln in lines:
        c.text(px + 56, y, ln, 13, fg, "body")
        y += 20
    y += 6
    named(c, px + 56, y, ui(rng, k, ["由 {n} 创建"], ["Created by {n}"]).format(n=k["asker"]), k["asker"], 11, grey, "meta")
    by = py + ph - 50
    c.rect(px, by - 10, pw, 1, rule)
    c.text(px + 24, by + 6, ui(rng, k, ["参加？"], ["Going?"]), 13, fg, "chrome")
    bx = px + 110
    for b in ui(rng, k, [["是", "否", "可能"]], [["Yes", "No", "Maybe"]]):
        bw = c.width(b, 13) + 30
        c.rect(bx, by, bw, 30, white, radius=15, outline=rule)
        c.text(bx + 15, by + 6, b, 13, fg, "chrome")
        bx += bw + 10
    return c, k["truth"]


LOOKS202 = {name[3:]: f for name, f in globals().items() if name.startswith("cx_")}


if __name__ == "__main__":
    novel.main_of(LOOKS202, "novel202.")
