#!/usr/bin/python3 -B
"""A hundred-and-seventieth group of screens, all from seed banks and herbal nurseries (a herb nursery's
propagation team in a group chat on a phone with a germination test card and a photo of plug trays in it, a seed
bank's mail in a webmail conversation with a partner garden's earlier mail folded above it, the nursery's spring
list in an online document with its comment column, a seed savers' community thread with its byline, votes and
nested comments, the seed bank's outreach board with one card open in a dialog over it, the seed cleaning bench
photographed with its sieves, an accession envelope and a handwritten card, the nursery floor's push-to-talk
channel on a phone with its voice clips written out, the nursery's trade shop back office open on a customer's
order), with names, deliverables, asks, sizes, deadlines, labels and chatter of their own.

For evaluation only: these looks and this vocabulary are never trained or
tuned on, so the score on them is a check of how far the engine reads screens
it was not fitted to. Keep this file out of every training command; score
the set once.

  /usr/bin/python3 -B novel170.py --out DIR [--seed novel170] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel170.<look>", held out), so score.py reads the set
unchanged.
"""

from PIL import Image, ImageDraw

import gen
import novel
from draw import Canvas
from novel import asked, capital, chip, dash, due, face, lines_at, mix, pick, wrap
from novel5 import comment_cards, fit, note_card, person_card, ruled_table, share_bar, timeline, ui
from novel16 import chat_end, chat_feed, in_pen, named, pen_text, photographed
from novel118 import spoken
from novel130 import hide_under
from novel146 import triangle
from novel160 import line, poly

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

COMMON170 = "史尹方白薛贾雷黎"
RARE170 = "蘧禾"
GIVEN170 = ["苓安", "茴溪", "芩月", "蓍宁", "菘言", "萸青", "荠舟", "蘅舟", "莳安", "芃然", "芷宁", "芸舒", "藿青", "荞安"]
EN_FIRST170 = ["Briallen", "Gwawr", "Eirian", "Tesni", "Manon", "Awen", "Cynan", "Deiniol", "Heddwyn", "Cledwyn", "Ynyr", "Gwion"]
EN_LAST170 = ["Prytherch", "Protheroe", "Beddoe", "Penry", "Rhydderch", "Watkin", "Howells", "Llewellin", "Bellis", "Meyrick",
              "Yorath", "Eynon"]
PINYIN170 = ["Shi Qinyue", "Yin Huixi", "Fang Shining", "Bai Songyan", "Xue Yuqing", "Lei Pengran"]

ASKS170 = ["想请设计帮我们做一个{d}", "{d}这事想托设计费心", "手头正缺一个{d}，盼设计搭把手", "能否请设计的同事出一版{d}"]
EN_ASKS170 = ["Could design propagate a {d} for us?", "Might design find time to bring on a {d}?",
              "We'd be thankful for a {d}, should design have room", "Might one of the designers pot up a {d}?"]
# a shop that buys from the nursery asks for its own things
ORDER_ASKS170 = ["想请贵园的设计帮我们做{d}", "{d}想请你们帮着设计", "麻烦给我们店设计{d}"]
EN_ORDER_ASKS170 = ["Could your designer do us a {d}?", "We'd like your design team to make our {d}",
                    "Might your design team work up our {d}?"]
# a member asks the circle, where the designer is one of them
FORUM_ASKS170 = ["想请会里会画画的种友帮忙做个{d}", "{d}不知哪位种友肯出手设计", "想找人设计一个{d}，有偿也行"]
EN_FORUM_ASKS170 = ["Could someone in the circle with a design eye do a {d}?", "Is anyone here able to design a {d}?",
                    "Seeking a {d}; happy to pay for the design"]
# signs and banners are measured large, packets and envelopes as such, stakes and tags small, lists as pages,
# posts in pixels
LARGE170 = ([("宽2.3米 高0.85米", "2.3m×0.85m"), ("230×75厘米", "230cm×75cm"), ("1850×620mm", "1850mm×620mm"), ("A1 竖幅张贴", "A1")],
            [("2.3 m wide by 0.85 m high", "2.3m×0.85m"), ("230 x 75 cm", "230cm×75cm"), ("1850 x 620 mm", "1850mm×620mm"),
             ("A1", "A1")])
PACKET170 = ([("92×128毫米", "92mm×128mm"), ("7.8×11.5厘米", "7.8cm×11.5cm"), ("C7 信封大小", "C7")],
             [("92 x 128 mm", "92mm×128mm"), ("7.8 by 11.5 cm", "7.8cm×11.5cm"), ("C7", "C7")])
LABEL170 = ([("18×115毫米", "18mm×115mm"), ("2.2×14厘米", "2.2cm×14cm"), ("53×87mm", "53mm×87mm")],
            [("18 x 115 mm", "18mm×115mm"), ("2.2 by 14 cm", "2.2cm×14cm"), ("53 x 87 mm", "53mm×87mm")])
PAGE170 = ([("B6 骑马钉", "B6"), ("166×238毫米", "166mm×238mm"), ("A4 大小", "A4")],
           [("B6", "B6"), ("166 x 238 mm", "166mm×238mm"), ("A4", "A4")])
SCREEN170 = ([("1080*1475 竖图", "1080×1475"), ("1280*690 横图", "1280×690"), ("1420*1780", "1420×1780")],
             [("1080 x 1475 px", "1080×1475"), ("1280 by 690 px", "1280×690"), ("1420 x 1780", "1420×1780")])
# what each look's asker is most likely to want, each with the sizes it is measured in
CHAT170 = [(("穴盘苗插牌", "穴盘苗插牌"), ("set of plug tray labels", "plug tray labels"), [LABEL170]),
           (("香草苗价签", "香草苗价签"), ("set of herb pot price flags", "price flags"), [LABEL170]),
           (("香草苗春季开售海报", "春季开售"), ("spring herb plant sale poster", "herb plant sale"), [LARGE170, SCREEN170])]
# the partner garden's curator wrote first; the asker passes it on
MAIL170 = [(("种子库探访指引牌", "探访指引牌"), ("set of vault walk-through boards", "walk-through boards"), [LARGE170],
            ("下月起我们园的游客可以预约参观贵库，每周两批，每批二十人。参观动线和安全须知在附件里，请一并考虑。",
             "From next month our visitors can book a walk through your vault, two groups of twenty a week. The route "
             "and the safety notes are attached.")),
           (("联名种子包", "联名种子包"), ("co-branded wildflower seed sachet", "seed sachet"), [PACKET170],
            ("我们园的商店想上架贵库的本地野花种子，包装正面放两家的标志，背面印播种说明。",
             "Our shop would love to stock your local wildflower seed, with both our marks on the front and sowing "
             "notes on the back.")),
           (("年度保存报告封面", "保存报告"), ("annual conservation report cover", "conservation report"), [PAGE170],
            ("今年两家的联合保存数据已经汇总好了，共入库四百一十二份，报告正文下周发您。",
             "This year's joint figures are in: four hundred and twelve collections banked. The report's text follows "
             "next week."))]
DOC170 = [(("春季种苗目录封面", "种苗目录"), ("spring seed list cover", "seed list cover"), [PAGE170]),
          (("播种月历插页", "播种月历"), ("sowing calendar insert", "sowing calendar"), [PAGE170, LARGE170]),
          (("新品种介绍长图", "新品种介绍"), ("new varieties graphic", "new varieties"), [SCREEN170])]
FORUM170 = [(("老种子交换会横幅", "交换会横幅"), ("seed-sharing day banner", "seed-sharing"), [LARGE170]),
            (("会员留种信封", "留种信封"), ("set of members' seed envelopes", "seed envelopes"), [PACKET170]),
            (("留种手册插图", "留种手册"), ("seed saving handbook illustration", "seed saving"), [PAGE170])]
BOARD170 = [(("采种季帮手招募海报", "采种季帮手"), ("seed collecting helpers poster", "collecting helpers"), [LARGE170, SCREEN170]),
            (("开放日指示牌", "开放日指示牌"), ("set of open day arrow boards", "arrow boards"), [LARGE170]),
            (("濒危植物展板", "濒危植物展板"), ("threatened flora exhibition board", "threatened flora"), [LARGE170])]
BENCH170 = [(("标本瓶标签", "标本瓶标签"), ("set of seed jar labels", "seed jar labels"), [LABEL170, PACKET170]),
            (("干燥室操作告示", "干燥室"), ("drying room notice", "drying room"), [LARGE170, PAGE170]),
            (("野外采种记录卡", "采种记录卡"), ("field collecting card", "collecting card"), [PACKET170])]
PTT170 = [(("药草园导览图", "药草园导览图"), ("herb garden visitor map", "visitor map"), [PAGE170, LARGE170]),
          (("香草茶包装贴", "香草茶包装贴"), ("herbal tea pouch label", "tea pouch"), [LABEL170, PACKET170]),
          (("苗床分区吊牌", "分区吊牌"), ("set of bed section signs", "section signs"), [LARGE170])]
ORDER170 = [(("店内香草墙标牌", "香草墙"), ("herb wall sign", "herb wall"), [LARGE170]),
            (("定制插牌", "定制插牌"), ("set of custom pot labels", "pot labels"), [LABEL170]),
            (("香草菜单卡", "香草菜单卡"), ("herbal tisane menu card", "tisane menu"), [PAGE170, PACKET170])]

SIZE_FORMS170 = ["排版定在{s}", "版面取{s}", "裁切后{s}"]
EN_SIZE_FORMS170 = ["ending up at {s}", "cut to a neat {s}", "at a trim of {s}"]
# a nursery's dates are its sowing and its fairs, a seed bank's its intake and its collectors'; a date and a seed
# swap are either's
DEADLINES170 = [("春分播种前", "春分播种"), ("5月7日下午两点半前", "5月7日下午两点半"), ("种子交换会前", "种子交换会"),
                ("香草市集开摊前", "香草市集开摊")]
EN_DEADLINES170 = [("before spring sowing starts", "spring sowing starts"), ("by 2:30pm on the 7th", "2:30pm on the 7th"),
                   ("ahead of the spring seed fair", "spring seed fair"), ("by Saturday's herb fair", "Saturday's herb fair")]
BANK_DEADLINES170 = ([("5月7日下午两点半前", "5月7日下午两点半"), ("种子交换会前", "种子交换会"), ("新一批种子入库前", "新一批种子入库"),
                      ("下周四采种队出发前", "下周四采种队出发")],
                     [("by 2:30pm on the 7th", "2:30pm on the 7th"), ("ahead of the spring seed fair", "spring seed fair"),
                      ("before the new intake goes into the vault", "new intake goes into the vault"),
                      ("before the collectors head out on Thursday", "collectors head out on Thursday")])
DEADLINE_FORMS170 = ["{t}能拿到就踏实了", "{t}交来最好", "{t}赶得上就行"]
EN_DEADLINE_FORMS170 = ["{t}, frost permitting", "ready and waiting {t}", "{t} would suit us nicely"]
CHATTER170 = ["干燥室湿度又升到百分之二十了", "三号苗床的雾喷头堵了", "谁把十二目的筛子拿走了", "冷库门的密封条该换了",
              "薄荷又窜到鼠尾草那畦去了"]
EN_CHATTER170 = ["Drying room has crept up to twenty per cent again", "Mist nozzle on bench three is blocked",
                 "Who has the number twelve sieve?", "The mint has got into the sage bed again"]
ACKS170 = ["好，把种子照片和学名发我", "收到，后天先出两个样", "行，我照去年目录的字体来", "没问题，拉丁学名谁来校？"]
EN_ACKS170 = ["Sure, send me the photos and the Latin names", "Two roughs the day after tomorrow",
              "I'll start from last year's list lettering", "Happy to, who's checking the Latin?"]


person170 = novel.person_of(EN_FIRST170, EN_LAST170, PINYIN170, ["Shi", "Bai", "Lei"], RARE170, COMMON170, GIVEN170,
                            rare_share=0.02)


WORDS170 = dict(person=person170, asks=(ASKS170, EN_ASKS170), deadlines=(DEADLINES170, EN_DEADLINES170),
                size_forms=(SIZE_FORMS170, EN_SIZE_FORMS170), deadline_forms=(DEADLINE_FORMS170, EN_DEADLINE_FORMS170),
                mend=novel.as_written)


content170 = novel.content_of(WORDS170, EN_FIRST170, EN_LAST170)
bank170 = novel.content_of(dict(WORDS170, deadlines=BANK_DEADLINES170), EN_FIRST170, EN_LAST170)
# a shop's dates are its own, not the nursery's seed swap
ORDER_DEADLINES170 = ([d for d in DEADLINES170 if d[1] != "种子交换会"], [d for d in EN_DEADLINES170 if d[1] != "spring seed fair"])
forum170 = novel.content_of(dict(WORDS170, asks=(FORUM_ASKS170, EN_FORUM_ASKS170)), EN_FIRST170, EN_LAST170)
order170 = novel.content_of(dict(WORDS170, asks=(ORDER_ASKS170, EN_ORDER_ASKS170), deadlines=ORDER_DEADLINES170), EN_FIRST170,
                            EN_LAST170)


def when170(rng, k):
    return ui(rng, k, ["刚刚", "11分钟前", "07:26", "昨天 19:54"], ["just now", "11 min ago", "7:26 AM", "Yesterday 7:54 PM"])


def others170(rng, k, n):
    """n more people of the screen (growers, collectors, members) who are neither the asker nor a decoy."""
    return novel.others(rng, k, n, person170)


def settled(c, draw, items, keep, top, bottom):
    """A phone's list scrolled to its newest: the items it shows and the y to draw them from. The oldest drop away
    while the rest run past bottom (an item keep is true of stays), then the last dropped comes back and the list
    starts higher by as much as it runs past, its head going up under the bars drawn over it afterwards."""
    def end(its, y):
        return draw(Canvas(c.w, 3000, 1, (255, 255, 255), c.fonts_spec), its, y)

    dropped = None
    while end(items, top) > bottom and not keep(items[0]):
        dropped = items.pop(0)
    if dropped is None:
        return items, top
    items.insert(0, dropped)
    return items, top - (end(items, top) - bottom) - 0.5  # a hair above, so a second measure never finds it over


HAND170 = ("/usr/share/fonts/opentype/noto/NotoSerifCJK-Bold.ttc", 2, "/usr/share/fonts/opentype/noto/NotoSerifCJK-Bold.ttc", 2)
SEEDBANK170 = (["云岭野生种质库", "北麓种子库"], ["Garthowen Seed Bank", "Nant Gwyrdd Wild Seed Bank"])
# each bank's mail domain and the letters its accession numbers start with
BANK_MAIL170 = {"云岭野生种质库": "yunling-seedbank.cn", "北麓种子库": "beilu-seeds.org.cn", "Garthowen Seed Bank": "garthowenseeds.org.uk",
                "Nant Gwyrdd Wild Seed Bank": "nantgwyrdd.org.uk"}
BANK_ACC170 = {"云岭野生种质库": "YL", "北麓种子库": "BL", "Garthowen Seed Bank": "GS", "Nant Gwyrdd Wild Seed Bank": "NG"}
NURSERY170 = (["百草坡药草苗圃", "芸香谷香草园"], ["Sweet Cicely Herbs", "Lovage Lane Nursery"])
GARDEN170 = (["西岭植物园", "南湖药用植物园"], ["Kilvert Physic Garden", "Brecon Hollow Botanic Garden"])
CIRCLE170 = (["老种子守护会", "家传种子交换社"], ["Heirloom Seed Circle", "Keepers of Old Seed"])
SHOPS170 = (["青叶茶饮", "禾木花园中心"], ["Mill Leat Garden Centre", "The Tisane Room"])
# the herbs and wild plants of the trade, as their growers name them and as the Latin has it
HERBS170 = ([("紫苏", "Perilla frutescens"), ("百里香", "Thymus vulgaris"), ("香蜂草", "Melissa officinalis"),
             ("金盏花", "Calendula officinalis"), ("牛至", "Origanum vulgare"), ("黄芩", "Scutellaria baicalensis")],
            [("Lemon balm", "Melissa officinalis"), ("Wild thyme", "Thymus serpyllum"), ("Pot marigold", "Calendula officinalis"),
             ("Marjoram", "Origanum vulgare"), ("Hyssop", "Hyssopus officinalis"), ("Cowslip", "Primula veris")])
LEAF, COMPOST = (92, 150, 72), (72, 54, 40)
SEED_COLOURS = [(120, 84, 50), (48, 40, 36), (176, 140, 90), (140, 110, 60)]


# ---------------------------------------------------------------- what the trade's pictures are drawn with

def oval(c, x, y, w, h, colour):
    c.draw.ellipse([c.px(x), c.px(y), c.px(x + w), c.px(y + h)], fill=colour)


def seedling(c, x, y, s, green=LEAF):
    """A seedling at its seed leaves, its stem rising from x, y."""
    line(c, [(x, y), (x, y - s)], mix(green, (0, 0, 0), 0.25), max(1.0, s / 7))
    oval(c, x - s * 0.75, y - s * 1.2, s * 0.75, s * 0.4, green)
    oval(c, x, y - s * 1.2, s * 0.75, s * 0.4, mix(green, (255, 255, 255), 0.15))


def plug_tray(c, x, y, cols, rows, cell, sown, tray=(36, 36, 40)):
    """A plug tray from above: a cell of compost each, a seedling in those sown (a list of flags, row by row)."""
    c.rect(x, y, cols * cell + 6, rows * cell + 6, tray, radius=3)
    for j in range(rows):
        for i in range(cols):
            cx, cy = x + 3 + i * cell, y + 3 + j * cell
            c.rect(cx + 1, cy + 1, cell - 2, cell - 2, COMPOST)
            if sown[(j * cols + i) % len(sown)]:
                seedling(c, cx + cell / 2, cy + cell * 0.85, cell * 0.42)


def sieve(c, x, y, d, mesh, rim=(180, 146, 76)):
    """A round seed-cleaning sieve from above: the brass rim and its wire mesh, finer or coarser."""
    c.circle(x, y, d, mix(rim, (0, 0, 0), 0.3))
    c.circle(x + d * 0.05, y + d * 0.05, d * 0.9, rim)
    c.circle(x + d * 0.11, y + d * 0.11, d * 0.78, (206, 202, 190))
    r, cx, cy = d * 0.39, x + d / 2, y + d / 2
    t = -r + mesh
    while t < r:
        half = (r * r - t * t) ** 0.5
        line(c, [(cx - half, cy + t), (cx + half, cy + t)], (150, 146, 134))
        line(c, [(cx + t, cy - half), (cx + t, cy + half)], (150, 146, 134))
        t += mesh


def seeds(c, rng, x, y, w, h, n, colour, size=5):
    """n seeds scattered in a box, each a little oval turned this way or that."""
    for _ in range(n):
        sx, sy = x + rng.uniform(0, w), y + rng.uniform(0, h)
        if rng.random() < 0.5:
            oval(c, sx, sy, size, size * 0.6, mix(colour, (0, 0, 0), rng.uniform(0, 0.25)))
        else:
            oval(c, sx, sy, size * 0.6, size, mix(colour, (255, 255, 255), rng.uniform(0, 0.2)))


def seed_jar(c, rng, x, y, w, h, colour, label=(246, 240, 222)):
    """A glass jar of saved seed with its lid and a blank label."""
    c.rect(x - 3, y - 12, w + 6, 14, (150, 120, 70), radius=3)
    c.rect(x, y, w, h, (218, 226, 230), radius=8)
    c.rect(x + 4, y + h * 0.34, w - 8, h * 0.62, colour, radius=6)
    seeds(c, rng, x + 6, y + h * 0.36, w - 18, h * 0.55, 22, mix(colour, (255, 255, 255), 0.25), 4)
    c.rect(x + w * 0.15, y + h * 0.12, w * 0.7, h * 0.2, label, radius=2)


# ---------------------------------------------------------------- looks

def cx_propagation_chat(rng, scale, fonts):
    """The herb nursery's propagation team in a group chat on a phone: the head grower @-mentioning a grower about
    the mist bench, the seed room's germination test card shared in by another, chatter, then the asker (her name
    over her bubbles), a photo of plug trays now and then, and the request; a grower answers quoting her; the
    phone's owner writes on the right, unnamed. The oldest messages scroll away when the request would not fit."""
    k = content170(rng, *novel.item(rng, CHAT170))
    _, th = gen.theme(rng)
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey = th["text"], th["grey"]
    d = k["decoys"]
    nursery = pick(rng, k, *NURSERY170)
    title = ui(rng, k, ["{n}·育苗组(%d)"], ["{n} propagation (%d)"]).format(n=nursery) % rng.randrange(8, 26)
    pieces = asked(rng, k, joined=rng.random() < 0.5).split("\n")
    herb, latin = pick(rng, k, *HERBS170)
    test = ("L-25-%03d" % rng.randrange(10, 400), herb, latin, rng.randrange(62, 98), rng.randrange(6, 21), d[5])
    sown = [rng.random() < 0.86 for _ in range(40)]
    items = [("time", ui(rng, k, ["周二 07:12"], ["Tue 7:12 AM"]), "time"),
             (d[1], "@%s %s" % (d[2], pick(rng, k, ["雾喷苗床的定时器你今天调一下", "三号棚的薄荷插穗今天上盘"],
                                            ["can you reset the mist bench timer today", "the mint cuttings in tunnel three go into trays today"])),
              "meta"),
             (d[4], "germ", "meta"),
             (d[2], pick(rng, k, CHATTER170, EN_CHATTER170), "meta"),
             ("time", when170(rng, k), "time")]
    if rng.random() < 0.6:
        items.append((k["asker"], "trays", "meta"))
    items.append((k["asker"], pick(rng, k, ["店里客人一直在问这批苗什么时候卖", "老办法太寒碜了，今年换个样子"],
                                   ["Customers at the counter keep asking after these", "The old way looks tired, time for something better"]),
                  "meta"))
    items += [(k["asker"], p, "body") for p in pieces]
    items.append((d[3], ui(rng, k, ["「{n}：{q}」\n"], ["\"{n}: {q}\"\n"]).format(n=k["asker"], q=fit(c, pieces[0], 11, 150))
                  + pick(rng, k, ACKS170, EN_ACKS170), "quote"))
    items.append(("me", pick(rng, k, ["我接了，周末前发群里", "好，今晚先起个稿"], ["I'll take it, draft in here by the weekend",
                                                                  "I'll sketch one this evening, promise"]), "meta"))

    def trays(c, name, text, role, y):
        bench = (150, 156, 150)
        c.rect(56, y, 212, 142, bench, radius=6)
        plug_tray(c, 63, y + 7, 8, 5, 24.5, sown)
        return y + 154

    def germ_card(c, name, text, role, y):
        w = 262
        h = 152
        c.rect(56, y, w, h, th["other"], radius=8)
        c.rect(56, y, w, 30, mix(th["other"], LEAF, 0.25), radius=8)
        c.text(68, y + 8, ui(rng, k, ["发芽试验"], ["Germination test"]), 12, fg, "chrome", bold=True)
        c.text_right(56 + w - 12, y + 9, test[0], 11, grey, "meta")
        c.text(68, y + 40, fit(c, test[1], 14, w - 24), 14, fg, "meta", bold=True)
        c.text(68, y + 60, fit(c, test[2], 12, w - 24), 12, grey, "meta")
        c.rect(68, y + 88, 160, 8, mix(th["other"], fg, 0.12), radius=4)
        c.rect(68, y + 88, 160 * test[3] / 100, 8, (70, 160, 90), radius=4)
        c.text(238, y + 82, "%d%%" % test[3], 14, fg, "meta", bold=True)
        c.text(68, y + 104, fit(c, ui(rng, k, ["{d}天 · 20°C · 检测人 {n}"], ["{d} days · 20°C · tested by {n}"]).format(d=test[4], n=test[5]),
                                11, w - 24), 11, grey, "meta")
        c.rect(56, y + h - 28, w, 1, mix(th["other"], fg, 0.1))
        c.text(68, y + h - 21, ui(rng, k, ["种子室记录"], ["Seed room log"]), 11, grey, "chrome")
        return y + h + 12

    def feed(c, items, y):
        return chat_feed(c, items, y, th, d[0], k["asker"], special={"trays": trays, "germ": germ_card})

    items, start = settled(c, feed, items, lambda item: item[0] == k["asker"], 86, c.h - 64)
    chat_end(c, rng, k, th, lambda c, items, y: feed(c, items, y + start - 86), items)
    hide_under(c, 0, 0, c.w, 73)  # the oldest message runs on up under the bars
    gen.status_bar(c, th, rng)
    gen.title_bar(c, th, rng, 28, fit(c, title, 18, 270), "chrome")
    return c, k["truth"]


def cx_partner_mail(rng, scale, fonts):
    """A seed bank's mail in a webmail window's conversation view, under the thread's subject as the partner
    garden's curator began it: the curator's mail folded to a line, then the asker's open (From her with her
    address, To the designer, Cc two colleagues), passing it on with the request and her signature under it; the
    attachment that came with the thread, and the reply buttons."""
    entry = rng.choice(MAIL170)
    k = bank170(rng, ([entry[0]], [entry[1]]), rng.choice(entry[2]), no_size=0.1)
    theirs = pick(rng, k, [entry[3][0]], [entry[3][1]])
    c = Canvas(1280, 780, scale, (255, 255, 255), fonts)
    fg, grey, rule = (32, 33, 36), (98, 102, 110), (226, 228, 232)
    accent = rng.choice([(30, 110, 70), (20, 100, 170), (150, 90, 30)])
    d = k["decoys"]
    me, curator = d[0], d[3]
    bank = pick(rng, k, *SEEDBANK170)
    garden = pick(rng, k, *GARDEN170)
    c.rect(0, 0, c.w, 56, (246, 248, 247))
    c.rect(20, 16, 28, 24, accent, radius=4)
    c.text(58, 16, ui(rng, k, ["邮箱"], ["Mail"]), 18, fg, "chrome")
    c.rect(240, 10, 600, 36, (232, 236, 234), radius=18)
    c.text(268, 18, ui(rng, k, ["搜索邮件"], ["Search mail"]), 14, grey, "chrome")
    face(c, c.w - 50, 12, 32, me)
    c.text_right(c.w - 60, 19, me, 13, grey, "meta")
    # folders
    c.rect(0, 56, 210, c.h - 56, (246, 248, 247))
    c.rect(16, 72, 130, 44, accent, radius=14)
    c.text(40, 84, ui(rng, k, ["写邮件"], ["Compose"]), 14, (255, 255, 255), "chrome")
    for i, f in enumerate(ui(rng, k, [["收件箱  %d", "已加星标", "已发送", "草稿", "种子库", "合作方"]],
                             [["Inbox  %d", "Starred", "Sent", "Drafts", "Seed bank", "Partners"]])):
        if i == 0:
            c.rect(8, 132, 194, 32, mix((255, 255, 255), accent, 0.16), radius=16)
        c.text(32, 138 + i * 38, f.replace("%d", str(rng.randrange(4, 40))), 14, fg, "chrome", bold=i == 0)
    # the conversation
    x = 240
    w = c.w - x - 40
    c.text(x, 70, "←", 16, grey, "chrome")
    for i in range(4):  # archive, spam, delete, label
        c.rect(x + 48 + i * 40, 73, 18, 16, None, outline=grey)
    subject = pick(rng, k, ["{g} × {b}：合作事宜", "关于{g}和{b}的合作"], ["{g} and {b}: working together", "Joint plans, {g} and {b}"]) \
        .format(g=garden, b=bank)
    c.text(x, 110, fit(c, subject, 20, w - 160), 20, fg, "meta")
    chip(c, x + min(c.width(subject, 20), w - 160) + 14, 114, ui(rng, k, ["合作方"], ["Partners"]), 11, grey, (232, 234, 236), "chrome")
    y = 154
    c.rect(x, y, w, 1, rule)
    # the curator's mail, folded
    face(c, x, y + 14, 32, curator)
    c.text(x + 46, y + 12, curator, 13, fg, "meta", bold=True)
    c.text(x + 46, y + 32, fit(c, theirs, 12, w - 260), 12, grey, "quote")
    c.text_right(x + w, y + 14, ui(rng, k, ["3月10日 16:40"], ["10 Mar, 16:40"]), 12, grey, "time")
    y += 62
    c.rect(x, y, w, 1, rule)
    # the asker's, open
    y += 18
    face(c, x, y, 40, k["asker"])
    address = "%s@%s" % (rng.choice(["outreach", "visits", "hello"]), BANK_MAIL170[bank])
    c.text(x + 52, y, k["asker"], 15, fg, "sender", bold=True)
    c.text(x + 60 + c.width(k["asker"], 15, True), y + 2, "<%s>" % address, 12, grey, "meta")
    c.text_right(x + w, y + 2, ui(rng, k, ["3月11日 周二 09:05"], ["Tue 11 Mar, 09:05"]), 12, grey, "time")
    labels = ui(rng, k, [("收件人：", "抄送：")], [("To:", "Cc:")])
    lw = max(c.width(lb, 12) for lb in labels) + 6
    c.text(x + 52, y + 24, labels[0], 12, grey, "chrome")
    c.text(x + 52 + lw, y + 24, me, 12, fg, "meta")
    c.text(x + 52, y + 42, labels[1], 12, grey, "chrome")
    c.text(x + 52 + lw, y + 42, ("%s, %s" if k["ui_en"] else "%s、%s") % (d[1], d[2]), 12, fg, "meta")
    y += 80
    bx, bw = x + 52, w - 52
    y = lines_at(c, bx, y, pick(rng, k, ["{n}，你好：", "{n}："], ["Hi {n},", "Morning {n},"]).format(n=me), 14, fg, "meta", bw) + 4
    context = pick(rng, k, ["上面是{g}{c}的来信，你先看一下。", "{g}的{c}昨天来信了（见上一封），两家商量好一起做。"],
                   ["{c} at {g} wrote yesterday (the mail above), have a read first.",
                    "Passing on {c}'s note from {g}, just above; we've agreed to do it together."]).format(g=garden, c=curator)
    y = lines_at(c, bx, y, context, 14, fg, "meta", bw, 1.6) + 2
    y = lines_at(c, bx, y, asked(rng, k, joined=rng.random() < 0.6), 14, fg, "body", bw, 1.6) + 10
    y = lines_at(c, bx, y, pick(rng, k, ["谢谢！"], ["Many thanks,"]), 14, fg, "meta", bw) + 2
    c.text(bx, y, k["asker"], 14, fg, "sender", bold=True)
    c.text(bx, y + 22, pick(rng, k, ["{b} · 公众与合作"], ["Outreach & partnerships · {b}"]).format(b=bank), 12, grey, "meta")
    phone = pick(rng, k, ["电话 0871-6%d %04d"], ["T 01874 %d%03d"]) % (rng.randrange(100, 999), rng.randrange(1000))
    c.text(bx, y + 40, phone, 12, grey, "meta")
    y += 78
    if y + 110 < c.h:
        c.rect(bx, y, 250, 48, (248, 249, 250), radius=6, outline=rule)
        c.rect(bx + 12, y + 12, 18, 24, (219, 68, 55), radius=3)
        sent = pick(rng, k, ["{g}_合作说明.pdf"], ["{g} - notes.pdf"]).format(g=garden)
        c.text(bx + 40, y + 7, fit(c, sent, 12, 200), 12, fg, "meta")
        c.text(bx + 40, y + 26, "%.1f MB" % rng.uniform(0.3, 5.5), 11, grey, "meta")
        y += 70
    if y + 40 < c.h:
        xx = bx
        for b in ui(rng, k, [["回复", "全部回复", "转发"]], [["Reply", "Reply all", "Forward"]]):
            bw2 = c.width(b, 13) + 40
            c.rect(xx, y, bw2, 34, (255, 255, 255), radius=17, outline=rule)
            c.text(xx + 20, y + 8, b, 13, fg, "chrome")
            xx += bw2 + 12
    return c, k["truth"]


def cx_seedlist_doc(rng, scale, fonts):
    """The nursery's spring list in an online document, its comment column open: the owner's word with its byline,
    the new varieties in a table with their Latin, the layout section; the asker opens a thread on that section's
    heading asking for the design work and the designer answers in it; another's comment @-mentions someone, a third
    is resolved; the document's owner and a viewer at the top."""
    k = content170(rng, *novel.item(rng, DOC170))
    c = Canvas(1280, 860, scale, (243, 245, 243), fonts)
    fg, grey, rule = (32, 34, 32), (104, 108, 104), (222, 226, 222)
    accent = rng.choice([(26, 115, 232), (40, 120, 70), (160, 80, 40)])
    d = k["decoys"]
    nursery = pick(rng, k, *NURSERY170)
    c.rect(0, 0, c.w, 56, (255, 255, 255))
    c.rect(18, 12, 28, 32, accent, radius=3)
    title = pick(rng, k, ["{n} 2025 春季种苗目录（初稿）"], ["{n} spring list 2025 (draft)"]).format(n=nursery)
    c.text(58, 9, fit(c, title, 16, 700), 16, fg, "chrome")
    c.text(58, 33, ui(rng, k, ["所有者：{n} · 今天 21:36 保存"], ["Owner: {n} · saved today 21:36"]).format(n=d[4]), 11, grey, "meta")
    share_bar(c, rng, k, accent, rule, grey, viewer=d[5])
    px, pw = 40, 780
    c.rect(px, 74, pw, 800, (255, 255, 255), outline=rule)
    x, w = px + 60, pw - 120
    c.text(x, 104, fit(c, title, 22, w), 22, fg, "meta", bold=True)
    y = 150
    c.text(x, y, pick(rng, k, ["一、园主的话"], ["1. From the nursery"]), 17, fg, "meta", bold=True)
    h1 = y
    y += 32
    c.text(x, y, ui(rng, k, ["文 / {n}"], ["Words: {n}"]).format(n=d[1]), 12, grey, "meta")
    y += 24
    y = lines_at(c, x, y, pick(rng, k, ["去冬不算冷，母本苗都熬过来了。今年的种子大多是自家留的，发芽率比往年好，欢迎老朋友回来看看。"],
                               ["A mild winter, and the stock plants all came through. Most of this year's seed is our own "
                                "saving and it has germinated better than ever; old friends, do come and see."]), 14, fg, "meta", w, 1.7) + 14
    c.text(x, y, pick(rng, k, ["二、今年新品"], ["2. New this year"]), 17, fg, "meta", bold=True)
    y += 36
    ty = y
    heads = pick(rng, k, [["品名", "学名", "规格", "价格"]], [["Plant", "Latin name", "Pot", "Price"]])
    rows = pick(rng, k, [[("紫叶罗勒", "Ocimum basilicum", "9厘米盆", "¥12"), ("柠檬百里香", "Thymus citriodorus", "9厘米盆", "¥15"),
                          ("药用鼠尾草", "Salvia officinalis", "1升盆", "¥22")]],
                [[("Purple basil", "Ocimum basilicum", "9 cm", "£3.20"), ("Lemon thyme", "Thymus citriodorus", "9 cm", "£3.60"),
                  ("Common sage", "Salvia officinalis", "1 L", "£5.50")]])
    cols = [0, 160, 400, 520]
    y += ruled_table(c, x, y, w, heads, rows, cols, (fg, grey, rule, (245, 247, 245))) + 28
    heading3 = pick(rng, k, ["三、版式与配图"], ["3. Layout and pictures"])
    hy = y
    c.rect(x - 3, y - 3, c.width(heading3, 17, True) + 6, 30, mix((255, 255, 255), (250, 200, 40), 0.45))
    c.text(x, y, heading3, 17, fg, "meta", bold=True)
    y += 36
    y = lines_at(c, x, y, pick(rng, k, ["照片用去年夏天在苗圃拍的那批，每个品种配一句口味或用途，字号别太小，老客人看得清。"],
                               ["Photographs from last summer's shoot on the beds; each plant gets a line on taste or use, and "
                                "keep the type big enough for our older customers."]), 14, fg, "meta", w, 1.7) + 14
    c.text(x, y, pick(rng, k, ["四、订购与自提"], ["4. Ordering and collection"]), 17, fg, "meta", bold=True)
    y += 34
    for ln in pick(rng, k, [["· 邮购：每周二、周四发货", "· 自提：周六上午九点到十二点", "· 批发请联系前台"]],
                   [["· By post: sent out Tuesdays and Thursdays", "· Collection: Saturdays 9 to 12", "· Trade: ask at the office"]]):
        c.text(x, y, ln, 14, fg, "meta")
        y += 26
    y += 14
    c.text(x, y, pick(rng, k, ["五、本季活动"], ["5. This spring at the nursery"]), 17, fg, "meta", bold=True)
    y += 34
    for ln in pick(rng, k, [["· 3月22日 扦插小课堂（限二十人）", "· 4月5日 苗圃开放日", "· 每周六上午 香草茶试饮"]],
                   [["· 22 March, cuttings workshop (twenty places)", "· 5 April, nursery open day", "· Saturday mornings, herbal tea tasting"]]):
        c.text(x, y, ln, 14, fg, "meta")
        y += 26
    comments = [(d[3], pick(rng, k, ["已按园主的最后一版改好", "错字改完了"], ["Changed to the owner's final wording", "All the slips corrected"]),
                 h1, "resolved", []),
                (d[2], "@%s %s" % (d[3], pick(rng, k, ["柠檬百里香的学名再核对一下？", "价格以三月的价目表为准"],
                                                ["could you check the lemon thyme's Latin again?", "go by the March price list, please"])),
                 ty, "meta", []),
                (k["asker"], asked(rng, k, joined=rng.random() < 0.6), hy, "body", [(d[0], pick(rng, k, ACKS170, EN_ACKS170))])]
    comment_cards(c, rng, k, comments, (px + pw + 24, c.w - px - pw - 44), (fg, grey, accent, rule), face, when170, y=74)
    return c, k["truth"]


def cx_savers_thread(rng, scale, fonts):
    """A seed savers' community on a desktop, one thread open: the votes down its side, the byline "Posted by" the
    asker over the title, her words with the request and a photo of saved seed in jars; the comments under it,
    nested, the designer answering her, a member @-mentioning another and that one's reply; the circle's side
    column with its moderators and the next seed-sharing day; the signed-in member at the top."""
    k = forum170(rng, *novel.item(rng, FORUM170))
    c = Canvas(1200, 880, scale, (236, 238, 234), fonts)
    fg, grey, rule = (28, 32, 28), (108, 114, 108), (214, 218, 212)
    accent = rng.choice([(60, 120, 60), (150, 90, 40), (40, 100, 140)])
    white = (255, 255, 255)
    d = k["decoys"]
    circle = pick(rng, k, *CIRCLE170)
    c.rect(0, 0, c.w, 54, white)
    c.rect(0, 54, c.w, 1, rule)
    c.circle(20, 12, 30, accent)
    c.text(60, 15, ui(rng, k, ["种友社区"], ["Seedfolk"]), 18, fg, "chrome", bold=True)
    c.rect(320, 10, 460, 34, (240, 242, 240), radius=17)
    c.text(344, 17, ui(rng, k, ["搜索社区"], ["Search communities"]), 13, grey, "chrome")
    face(c, c.w - 48, 11, 32, d[5])
    c.text_right(c.w - 58, 18, d[5], 13, fg, "meta")
    mx, mw = 24, 800
    y = 74
    pieces = asked(rng, k, joined=rng.random() < 0.5)
    context = pick(rng, k, ["今年春天的交换会定了，会里想把东西做得像样些。", "留了十几年的老品种越攒越多，想好好整理一下。"],
                   ["The spring sharing day is booked, and the circle would like things done properly this time.",
                    "We've saved these old varieties for over ten years now and it's time they looked the part."])
    tw = mw - 90
    title = capital(pick(rng, k, ["求助：{d}", "有没有会设计的种友帮忙做{d}"], ["Help wanted: {d}", "Anyone able to design our {d}?"])
                    .format(d=k["deliverable"]))
    tlines = wrap(c, title, 19, tw)
    lines = wrap(c, context, 15, tw) + wrap(c, pieces, 15, tw)
    ph = 150
    h = 44 + 19 * 1.35 * len(tlines) + 46 + 15 * 1.7 * len(lines) + 8 + ph + 40
    c.rect(mx, y, mw, h, white, radius=8, outline=rule)
    c.rect(mx + 1, y + 1, 46, h - 2, (246, 247, 245), radius=8)
    triangle(c, mx + 16, y + 16, 14, accent)
    votes = str(rng.randrange(12, 240))
    c.text(mx + 23 - c.width(votes, 12, True) / 2, y + 34, votes, 12, fg, "chrome", bold=True)
    triangle(c, mx + 16, y + 58, 14, grey, down=True)
    bx = mx + 64
    face(c, bx, y + 14, 22, circle)
    byline = ui(rng, k, ["{c} · 由 {n} 发布 · 5小时前"], ["{c} · Posted by {n} · 5h"]).format(c=circle, n=k["asker"])
    named(c, bx + 30, y + 16, byline, k["asker"], 12, grey, "meta")
    yy = lines_at(c, bx, y + 44, title, 19, fg, "meta", tw, 1.35, bold=True) + 2
    chip(c, bx, yy + 10, ui(rng, k, ["活动"], ["Events"]), 11, white, accent, "chrome")
    yy += 44
    yy = lines_at(c, bx, yy, context, 15, fg, "meta", tw, 1.7)
    yy = lines_at(c, bx, yy, pieces, 15, fg, "body", tw, 1.7) + 8
    for j in range(3):
        seed_jar(c, rng, bx + j * 96 + 8, yy + 22, 72, 112, SEED_COLOURS[(j + len(circle)) % 4])
    yy += ph
    comments_n = 3
    c.text(bx, yy + 6, ui(rng, k, ["{n} 条评论   分享   收藏"], ["{n} comments   Share   Save"]).format(n=comments_n), 12, grey, "chrome")
    y += h + 14
    # the comments, nested under what they answer
    comments = [(d[0], 0, pick(rng, k, ACKS170, EN_ACKS170), ui(rng, k, ["4小时前"], ["4h"])),
                (d[1], 0, "@%s %s" % (d[2], pick(rng, k, ["你去年那批黄瓜种还有多余的吗？", "交换会的桌子你那边能借两张吗？"],
                                                   ["any of last year's cucumber seed spare?", "could you lend two tables for the day?"])),
                 ui(rng, k, ["2小时前"], ["2h"])),
                (d[2], 1, pick(rng, k, ["有，给你留一小包", "没问题，周五拉过去"], ["Yes, I'll put a packet by", "Sure, I'll bring them Friday"]),
                 ui(rng, k, ["1小时前"], ["1h"]))]
    shown = []
    bottom = y + 18
    for who, depth, text, when in comments:
        tl = wrap(c, text, 14, mw - depth * 40 - 104)
        if bottom + 56 + 22 * len(tl) > c.h - 20:
            break
        shown.append((who, depth, tl, when))
        bottom += 56 + 22 * len(tl)
    c.rect(mx, y, mw, bottom - y, white, radius=8, outline=rule)
    y += 18
    for who, depth, tl, when in shown:
        cx = mx + 24 + depth * 40
        if depth:
            c.rect(cx - 24, y - 10, 2, 44 + 22 * len(tl), rule)
        face(c, cx, y, 28, who)
        c.text(cx + 38, y + 1, who, 13, fg, "meta", bold=True)
        c.text(cx + 46 + c.width(who, 13, True), y + 2, "· " + when, 11, grey, "time")
        yy = y + 24
        for ln in tl:
            c.text(cx + 38, yy, ln, 14, fg, "meta")
            yy += 22
        triangle(c, cx + 38, yy + 4, 10, grey)
        c.text(cx + 54, yy + 2, ui(rng, k, ["{v}   回复"], ["{v}   Reply"]).format(v=rng.randrange(1, 30)), 11, grey, "chrome")
        y = yy + 32
    # the side column
    sx = mx + mw + 20
    sw = c.w - sx - 24
    c.rect(sx, 74, sw, 160, white, radius=8, outline=rule)
    c.rect(sx, 74, sw, 40, accent, radius=8)
    c.rect(sx, 100, sw, 14, accent)
    c.text(sx + 16, 84, fit(c, circle, 14, sw - 32), 14, white, "chrome", bold=True)
    lines_at(c, sx + 16, 128, ui(rng, k, ["收集、留存、分享本地老品种种子。交换只换不卖。"],
                                 ["Saving and sharing old local varieties. Swaps only, nothing sold."]), 13, fg, "chrome", sw - 32)
    c.text(sx + 16, 204, ui(rng, k, ["{m} 位成员 · {o} 人在线"], ["{m} members · {o} online"]).format(m=rng.randrange(800, 6000),
                                                                                      o=rng.randrange(8, 90)), 12, grey, "chrome")
    c.rect(sx, 250, sw, 150, white, radius=8, outline=rule)
    c.text(sx + 16, 264, ui(rng, k, ["版主"], ["Moderators"]), 14, fg, "chrome", bold=True)
    for i, m in enumerate([d[4], d[3]]):
        face(c, sx + 16, 298 + i * 44, 28, m)
        c.text(sx + 54, 303 + i * 44, fit(c, m, 13, sw - 70), 13, fg, "meta")
    c.rect(sx, 416, sw, 130, white, radius=8, outline=rule)
    c.text(sx + 16, 430, ui(rng, k, ["下一次种子分享日"], ["Next sharing day"]), 14, fg, "chrome", bold=True)
    lines_at(c, sx + 16, 460, pick(rng, k, ["3月29日 周六 上午\n村文化站二楼\n自带种子和信封"],
                                  ["Sat 29 March, morning\nThe village hall, upstairs\nBring seed and envelopes"]), 13, fg, "meta", sw - 32)
    return c, k["truth"]


def cx_outreach_card(rng, scale, fonts):
    """The seed bank's outreach board on a desktop, one card open in a dialog over the dimmed lists: its title and
    list, the request in the description, a checklist, the comments and history (a colleague @-mentioning another,
    who named the reviewer, the asker's creating it); down the dialog's right the card's fields as label and value
    rows, requested by the asker, the designer assigned, a reviewer, the size and the date needed."""
    k = bank170(rng, *novel.item(rng, BOARD170), no_size=0.1, no_deadline=0.1)
    c = Canvas(1360, 860, scale, (226, 234, 228), fonts)
    fg, grey, rule = (30, 34, 32), (108, 114, 110), (222, 226, 224)
    accent = rng.choice([(40, 110, 80), (60, 80, 170), (170, 90, 40)])
    white = (255, 255, 255)
    d = k["decoys"]
    bank = pick(rng, k, *SEEDBANK170)
    c.rect(0, 0, c.w, 52, mix(accent, (0, 0, 0), 0.35))
    c.text(20, 15, fit(c, ui(rng, k, ["{b} · 宣传与开放"], ["{b} · outreach"]).format(b=bank), 17, 520), 17, white, "chrome", bold=True)
    face(c, c.w - 48, 10, 32, d[5])
    lists = ui(rng, k, [["收到的需求", "设计中", "待审", "已付印"]], [["Incoming", "On the drawing board", "Waiting on sign-off", "Gone to the printer"]])
    filler = pick(rng, k, [["年报数据图表", "采集地图更新", "捐赠者感谢卡", "中小学研学手册", "种子冷库巡检表", "标本馆开放时间牌", "义务讲解员胸卡",
                            "种子捐赠表格"]],
                  [["Annual figures charts", "Collecting map update", "Donor thank-you card", "School visit pack", "Cold room log sheet",
                    "Herbarium opening hours", "Volunteer badges", "Seed donation form"]])
    rng.shuffle(filler)
    people = [d[1], d[2], d[3], d[4]] + others170(rng, k, 2)
    n = 0
    for i, name in enumerate(lists):
        x = 16 + i * 330
        cards = ([capital(k["deliverable"])] if i == 0 else []) + [filler.pop() for _ in range(min(len(filler), 1 + (i + 2) % 3))]
        c.rect(x, 68, 316, 60 + 96 * len(cards), (240, 243, 241), radius=10)
        c.text(x + 14, 80, "%s  %d" % (name, len(cards)), 13, fg, "chrome", bold=True)
        for j, card in enumerate(cards):
            yy = 112 + j * 96
            c.rect(x + 10, yy, 296, 84, white, radius=6)
            c.text(x + 22, yy + 12, fit(c, card, 13, 270), 13, fg, "meta")
            face(c, x + 22, yy + 46, 24, people[n % len(people)])
            n += 1
    # the dialog over the dimmed board, and nothing kept of what it covers
    c.image = Image.blend(c.image, Image.new("RGB", c.image.size, (0, 0, 0)), 0.45)
    c.draw = ImageDraw.Draw(c.image)
    text = asked(rng, k, size=False, deadline=False)
    if rng.random() < 0.6:
        text += "\n" + pick(rng, k, ["去年的照片在共享盘“开放日”文件夹里。", "物种名单以标本馆最新的为准。"],
                            ["Last year's photos are in the open day folder on the shared drive.",
                             "Go by the herbarium's latest species list."])
    x, w = 206, 600
    told = len(wrap(c, text, 14, w - 28))
    mw = 1020
    mh = 510 + 22 * 1.35 * len(wrap(c, capital(k["deliverable"]), 22, w)) + 23.8 * told  # as tall as what it holds
    mx, my = 170, max(20, (c.h - mh) / 2)
    hide_under(c, mx, my, mw, mh)
    c.rect(mx, my, mw, mh, (250, 251, 250), radius=12)
    c.text_right(mx + mw - 24, my + 18, "×", 22, grey, "chrome")
    y = lines_at(c, x, my + 28, capital(k["deliverable"]), 22, fg, "meta", w, 1.35, bold=True)
    c.text(x, y + 4, ui(rng, k, ["在列表「{l}」中"], ["in list {l}"]).format(l=lists[0]), 12, grey, "chrome")
    y += 34
    xx = chip(c, x, y, ui(rng, k, ["对外宣传"], ["Public"]), 11, white, accent, "chrome")
    chip(c, xx, y, ui(rng, k, ["先出样张"], ["Proof first"]), 11, fg, (246, 224, 160), "chrome")
    y += 40
    c.text(x, y, ui(rng, k, ["描述"], ["Description"]), 15, fg, "chrome", bold=True)
    y += 30
    c.rect(x, y, w, 24 * told + 24, white, radius=6, outline=rule)
    y = lines_at(c, x + 14, y + 12, text, 14, fg, "body", w - 28, 1.7) + 22
    c.text(x, y, ui(rng, k, ["检查清单  1/3"], ["Checklist  1/3"]), 15, fg, "chrome", bold=True)
    y += 30
    for i, item in enumerate(ui(rng, k, [["学名核对", "选定照片", "馆长签字"]], [["Latin names checked", "Photos chosen", "Head of collections signs off"]])):
        c.rect(x, y + 2, 14, 14, accent if i == 0 else white, radius=3, outline=accent)
        c.text(x + 24, y, item, 13, grey if i == 0 else fg, "chrome")
        y += 26
    y += 16
    c.text(x, y, ui(rng, k, ["评论和动态"], ["Comments and activity"]), 15, fg, "chrome", bold=True)
    y += 32
    events = [(d[2], "@%s %s" % (d[4], pick(rng, k, ["这个要给安全部门过目吗？", "印刷还找上次那家吧"],
                                              ["does this want a safety check before it goes up?", "the usual printer, I take it?"])),
               ui(rng, k, ["今天 10:14"], ["Today 10:14"]), True),
              (d[1], ui(rng, k, ["{n} 将审核人设为 {r}"], ["{n} set the reviewer to {r}"]).format(n=d[1], r=d[3]),
               ui(rng, k, ["昨天 17:02"], ["Yesterday 17:02"]), False),
              (k["asker"], ui(rng, k, ["{n} 创建了此卡片"], ["{n} created this card"]).format(n=k["asker"]),
               ui(rng, k, ["昨天 16:48"], ["Yesterday 16:48"]), False)]
    for who, said, when, comment in events:
        if y + 56 > my + mh - 14:
            break
        face(c, x, y, 28, who)
        if comment:
            c.text(x + 40, y, who, 13, fg, "meta", bold=True)
            c.text(x + 48 + c.width(who, 13, True), y + 1, when, 11, grey, "time")
            c.rect(x + 40, y + 22, w - 40, 34, white, radius=6, outline=rule)
            c.text(x + 52, y + 30, fit(c, said, 13, w - 64), 13, fg, "meta")
            y += 70
        else:
            named(c, x + 40, y + 1, fit(c, said, 13, w - 40), k["asker"], 13, fg, "meta")
            c.text(x + 40, y + 21, when, 11, grey, "time")
            y += 48
    # the card's fields
    sx = x + w + 40
    sw = mx + mw - sx - 30
    c.text(sx, my + 80, ui(rng, k, ["卡片信息"], ["Card details"]), 13, grey, "chrome", bold=True)
    rows = [(ui(rng, k, ["申请人"], ["Requested by"]), k["asker"], "sender"),
            (ui(rng, k, ["设计"], ["Designer"]), d[0], "meta"),
            (ui(rng, k, ["审核"], ["Reviewer"]), d[3], "meta"),
            (ui(rng, k, ["成品尺寸"], ["Size"]), dash(k["size_text"]), "body"),
            (ui(rng, k, ["需要日期"], ["Needed by"]), dash(due(k)), "body"),
            (ui(rng, k, ["部门"], ["Team"]), ui(rng, k, ["科普推广"], ["Public learning"]), "meta")]
    y = my + 110
    for label, value, role in rows:
        c.text(sx, y, label, 12, grey, "chrome")
        if role != "body" and value in (k["asker"], d[0], d[3]):
            face(c, sx, y + 20, 24, value)
            c.text(sx + 32, y + 23, fit(c, value, 14, sw - 32), 14, fg, role)
            y += 62
        else:
            for j, ln in enumerate(wrap(c, value, 14, sw)):
                c.text(sx, y + 22 + j * 20, ln, 14, fg, role)
            y += 42 + 20 * (len(wrap(c, value, 14, sw)) - 1) + 14
    return c, k["truth"]


def cx_cleaning_bench(rng, scale, fonts):
    """The seed bank's cleaning bench photographed: its sieves with seed in them, an accession envelope with its
    printed label (collected by one, named by another), a tray of cleaned seed, a colleague's sticky note, and an
    index card handwritten to the designer with the request, signed by the asker under it."""
    k = bank170(rng, *novel.item(rng, BENCH170), no_size=0.15)
    top = rng.choice([(206, 210, 212), (226, 222, 212), (190, 196, 192)])
    c = Canvas(1040, 800, scale, top, fonts)
    d = k["decoys"]
    for _ in range(160):  # the bench top's wear
        c.rect(rng.uniform(0, 1040), rng.uniform(0, 800), rng.uniform(20, 90), 1, mix(top, (0, 0, 0), rng.uniform(0.04, 0.1)))
    ink = (40, 42, 46)
    shadow = mix(top, (0, 0, 0), 0.35)
    # the sieves, coarse to fine, with what is left in them
    for i, (sx, sy, sd, mesh) in enumerate([(40, 40, 250, 16), (250, 250, 220, 10), (40, 470, 230, 6)]):
        c.circle(sx + 6, sy + 8, sd, shadow)
        sieve(c, sx, sy, sd, mesh)
        seeds(c, rng, sx + sd * 0.3, sy + sd * 0.32, sd * 0.38, sd * 0.34, 30 + i * 20, SEED_COLOURS[i], 7 - i * 1.5)
    # the accession envelope and its label
    ex, ey, ew, eh = 320, 520, 300, 240
    c.rect(ex + 5, ey + 6, ew, eh, shadow)
    c.rect(ex, ey, ew, eh, (222, 198, 152), radius=2)
    poly(c, [(ex, ey), (ex + ew, ey), (ex + ew / 2, ey + 46)], (206, 182, 136))
    lx, ly, lw = ex + 16, ey + 64, ew - 32
    c.rect(lx, ly, lw, 162, (252, 252, 248))
    bank = pick(rng, k, *SEEDBANK170)
    herb, latin = pick(rng, k, *HERBS170)
    c.text(lx + 10, ly + 8, fit(c, bank, 11, lw - 20), 11, ink, "chrome", bold=True)
    rows = [(ui(rng, k, ["编号"], ["Acc. no."]), "%s-%05d" % (BANK_ACC170[bank], rng.randrange(1000, 60000))),
            (ui(rng, k, ["物种"], ["Taxon"]), latin),
            (ui(rng, k, ["采集人"], ["Collected by"]), d[1]),
            (ui(rng, k, ["鉴定人"], ["Det."]), d[2]),
            (ui(rng, k, ["日期"], ["Date"]), ui(rng, k, ["2024-09-%02d"], ["%02d Sep 2024"]) % rng.randrange(1, 29))]
    lab = max(c.width(r[0], 11) for r in rows) + 8
    for i, (label, value) in enumerate(rows):
        c.text(lx + 10, ly + 32 + i * 25, label, 11, (100, 100, 104), "chrome")
        c.text(lx + 10 + lab, ly + 31 + i * 25, fit(c, value, 12, lw - lab - 20), 12, ink, "meta")
    # a tray of the cleaned seed
    c.rect(660, 600, 190, 140, shadow, radius=4)
    c.rect(654, 592, 190, 140, (250, 250, 250), radius=4)
    seeds(c, rng, 670, 608, 150, 108, 70, SEED_COLOURS[3], 6)
    # the index card
    cx, cy, cw, ch = 640, 40, 360, 500
    c.rect(cx + 5, cy + 6, cw, ch, shadow)
    c.rect(cx, cy, cw, ch, (253, 253, 249))
    c.rect(cx, cy + 46, cw, 2, (230, 120, 120))
    for j in range(12):
        c.rect(cx, cy + 88 + j * 34, cw, 1, (186, 204, 232))
    pen = rng.choice([(30, 50, 140), (36, 36, 40), (20, 90, 60)])
    pen_text(c, HAND170, cx + 18, cy + 12, pick(rng, k, ["给 {n}（设计）："], ["For {n} (design):"]).format(n=d[0]), 18, pen, "meta")
    y = cy + 58
    for ln in in_pen(c, HAND170, wrap, asked(rng, k, joined=True), 19, cw - 40):
        pen_text(c, HAND170, cx + 18, y, ln, 19, pen, "body")
        y += 34
    pen_text(c, HAND170, cx + 18, y, pick(rng, k, ["辛苦了！"], ["Thanks!"]), 18, pen, "meta")
    sign = pick(rng, k, ["—— "], ["— "]) + k["asker"]
    pen_text(c, HAND170, cx + cw - 26 - in_pen(c, HAND170, lambda c: c.width(sign, 19)), y + 36, sign, 19, pen, "sender")
    # the sticky note
    nx, ny = 860, 580
    c.rect(nx + 4, ny + 4, 160, 150, shadow)
    c.rect(nx, ny, 160, 150, (255, 232, 120))
    note = pick(rng, k, ["筛完的别混了\n—— {n}", "湿度计在抽屉里\n—— {n}"], ["Don't mix the\ncleaned lots\n— {n}", "Hygrometer's in\nthe drawer\n— {n}"])
    yy = ny + 16
    for said in note.format(n=d[4]).split("\n"):
        for bit in in_pen(c, HAND170, wrap, said, 16, 136):
            pen_text(c, HAND170, nx + 12, yy, bit, 16, (40, 40, 40), "meta")
            yy += 28
    photographed(c, rng)
    return c, k["truth"]


def cx_floor_talk(rng, scale, fonts):
    """The nursery floor's push-to-talk channel on a phone: the channel and who is on it at the top, its voice clips
    in order, each with the speaker's face, a play button, the clip's length and time, and the words written out as
    "Name: what was said"; the shift lead's and others' clips, the asker's lead-in and her request, a grower saying
    he will pass it to the designer; the big talk button at the foot with the phone's owner named under it. The
    oldest clips scroll away when the request would not fit."""
    k = content170(rng, *novel.item(rng, PTT170))
    th = gen.THEMES[rng.choice(["white", "dark", "light"])]
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey, rule, accent = th["text"], th["grey"], th["rule"], th["accent"]
    d = k["decoys"]
    channel = pick(rng, k, ["# 二号棚", "# 盆栽区", "# 前场"], ["# Tunnel 2", "# Potting yard", "# Shop floor"])
    online = ui(rng, k, ["{n} 人在线 · 对讲"], ["{n} online · Walkie-talkie"]).format(n=rng.randrange(5, 19))
    colon = ": " if k["ui_en"] else "："  # the app writes the speaker's label
    early = others170(rng, k, 2)
    clips = [(early[0], pick(rng, k, ["二号棚的水浇完了。", "大门我开了。"], ["Tunnel two is watered.", "Gates are open."]), "meta"),
             (early[1], pick(rng, k, ["堆肥车八点到，谁去卸一下？", "叉车没电了，先充着。"],
                             ["Compost lorry at eight, who's unloading?", "Forklift's flat, it's on charge."]), "meta"),
             (d[1], pick(rng, k, ["早上好，今天先把一号棚的薰衣草挪到外面炼苗。", "都听着，中午前把迷迭香的插穗全上完盘。"],
                         ["Morning all, lavender from tunnel one goes outside to harden off first thing.",
                          "Listen up, all the rosemary cuttings into trays before lunch."]), "meta"),
             (d[2], pick(rng, k, CHATTER170, EN_CHATTER170), "meta"),
             (d[4], pick(rng, k, ["收到，我带两个人过去。", "好，推车在我这儿。"], ["Got it, I'll bring two with me.", "Right, I've got the trolley."]),
              "meta"),
             (k["asker"], pick(rng, k, ["还有个事，店里那边的。", "前台这边说一下。"], ["One more, from the shop side.", "Quick one from the till."]),
              "meta"),
             (k["asker"], asked(rng, k, joined=True), "body"),
             (d[3], pick(rng, k, ["行，我转给{n}，她今天在办公室。", "收到，回头我告诉{n}。"],
                         ["Right, I'll pass it to {n}, she's in the office today.", "Got that, I'll tell {n}."]).format(n=d[0]), "meta"),
             ("me", pick(rng, k, ["好的。", "明白。"], ["Okay.", "Understood."]), "meta")]
    stamps = sorted(rng.sample(range(6 * 60 + 10, 8 * 60 + 50), len(clips)))  # the morning, before any clock the bar shows
    lengths = [rng.randrange(3, 19) for _ in clips]
    me = ui(rng, k, ["我"], ["You"])
    bars = [rng.uniform(0.25, 1.0) for _ in range(60)]
    top, bottom = 96, c.h - 170

    def draw(c, items, y):
        for (who, text, role), at, secs in items:
            mine = who == "me"
            face(c, 12, y, 34, d[5] if mine else who)
            c.circle(56, y + 2, 20, accent)
            c.draw.polygon([(c.px(63), c.px(y + 7)), (c.px(63), c.px(y + 17)), (c.px(71), c.px(y + 12))], fill=th["bg"])
            for i in range(8 + secs):
                b = bars[(at + i) % len(bars)]
                c.rect(84 + i * 5, y + 12 - 8 * b, 3, 16 * b, mix(th["bg"], fg, 0.35))
            c.text(90 + (8 + secs) * 5, y + 4, "0:%02d" % secs, 11, grey, "time")
            c.text_right(c.w - 14, y + 4, "%02d:%02d" % divmod(at, 60), 11, grey, "time")
            head = (me if mine else who) + colon
            y = spoken(c, 56, y + 28, head, text, 14, fg, "sender" if who == k["asker"] else "meta", role, c.w - 72) + 12
        return y

    items, start = settled(c, draw, list(zip(clips, stamps, lengths)), lambda item: item[0][0] == k["asker"], top, bottom)
    draw(c, items, start)
    # the channel's head over the oldest clip, which runs on up under it
    hide_under(c, 0, 0, c.w, 83)
    c.rect(0, 0, c.w, 83, th["bg"])
    gen.status_bar(c, th, rng)
    c.text(14, 40, "<", 17, fg, "chrome")
    c.text(36, 36, channel, 17, fg, "chrome", bold=True)
    c.text(36, 60, online, 11, grey, "chrome")
    c.rect(0, 82, c.w, 1, rule)
    c.rect(0, c.h - 160, c.w, 160, th["bar"])
    c.rect(0, c.h - 160, c.w, 1, rule)
    c.circle(c.w / 2 - 46, c.h - 146, 92, accent)
    talk = ui(rng, k, ["按住说话"], ["Hold to talk"])
    c.text((c.w - c.width(talk, 13, True)) / 2, c.h - 108, talk, 13, (255, 255, 255), "chrome", bold=True)
    who = ui(rng, k, ["以 {n} 的身份在线"], ["On air as {n}"]).format(n=d[5])
    c.text((c.w - c.width(who, 11)) / 2, c.h - 40, who, 11, grey, "meta")
    return c, k["truth"]


def cx_trade_order(rng, scale, fonts):
    """The herb nursery's trade shop back office open on a shop's order: the plants ordered in trays, the customer's
    note with the request, the staff's timeline; down the right the customer (the asker, buying for her shop) with
    her details, the delivery address with someone else receiving it, the account manager; the signed-in member of
    staff at the top."""
    k = order170(rng, *novel.item(rng, ORDER170), no_size=0.1)
    c = Canvas(1320, 780, scale, (242, 244, 241), fonts)
    fg, grey, rule = (30, 34, 30), (106, 112, 106), (220, 224, 218)
    accent = rng.choice([(40, 120, 70), (140, 70, 110), (30, 100, 150)])
    white = (255, 255, 255)
    d = k["decoys"]
    nursery = pick(rng, k, *NURSERY170)
    shop = pick(rng, k, *SHOPS170)
    c.rect(0, 0, 220, c.h, (30, 42, 34))
    c.text(22, 20, fit(c, nursery, 15, 180), 15, white, "chrome", bold=True)
    c.text(22, 44, ui(rng, k, ["批发后台"], ["Trade admin"]), 11, (170, 190, 176), "chrome")
    for i, m in enumerate(ui(rng, k, [["概览", "订单", "商品", "客户", "配送", "报表"]], [["Home", "Orders", "Plants", "Customers", "Deliveries",
                                                                                         "Reports"]])):
        if i == 1:
            c.rect(10, 86 + i * 42, 200, 36, mix((30, 42, 34), white, 0.12), radius=6)
        c.text(30, 94 + i * 42, m, 13, (226, 234, 228), "chrome", bold=i == 1)
    c.rect(220, 0, c.w - 220, 56, white)
    c.rect(220, 56, c.w - 220, 1, rule)
    c.rect(244, 12, 360, 32, (242, 244, 241), radius=8)
    c.text(260, 19, ui(rng, k, ["搜索订单、客户"], ["Search orders and customers"]), 13, grey, "chrome")
    face(c, c.w - 48, 12, 32, d[4])
    c.text_right(c.w - 58, 19, d[4], 13, fg, "meta")
    no = "TR-%05d" % rng.randrange(10000, 99999)
    head = ui(rng, k, ["订单 {n}"], ["Order {n}"]).format(n=no)
    mx = 252
    c.text(mx, 76, head, 22, fg, "chrome", bold=True)
    xx = chip(c, mx + 14 + c.width(head, 22, True), 81, ui(rng, k, ["已确认"], ["Confirmed"]), 11, fg, (222, 228, 222), "chrome")
    chip(c, xx, 81, ui(rng, k, ["含设计"], ["Includes design"]), 11, (110, 60, 0), (255, 222, 150), "chrome")
    c.text(mx, 112, ui(rng, k, ["2025年3月12日 14:08 · 批发账户下单"], ["12 March 2025 at 14:08 · trade account"]), 12, grey, "time")
    # the plants
    mw = 700
    y = 144
    money = ui(rng, k, ["¥{0:,}.00"], ["£{0:,}.00"])
    plants = pick(rng, k, [[("迷迭香 9厘米盆", "每盘 15 株"), ("柠檬马鞭草 1升盆", "每盘 8 株"), ("意大利欧芹 穴盘苗", "每盘 40 株")]],
                  [[("Rosemary, 9 cm pot", "tray of 15"), ("Lemon verbena, 1 L pot", "tray of 8"), ("Flat parsley plugs", "tray of 40")]])
    c.rect(mx, y, mw, 100 + 64 * len(plants), white, radius=10, outline=rule)
    c.text(mx + 20, y + 16, ui(rng, k, ["商品"], ["Items"]), 14, fg, "chrome", bold=True)
    yy = y + 52
    total = 0
    for name, unit in plants:
        qty, price = rng.randrange(2, 9), rng.choice([38, 46, 52, 64])
        total += qty * price
        c.rect(mx + 20, yy, 44, 44, (226, 236, 226), radius=6)
        seedling(c, mx + 42, yy + 38, 16)
        c.text(mx + 80, yy + 2, fit(c, name, 14, 330), 14, accent, "meta")
        c.text(mx + 80, yy + 24, unit, 12, grey, "meta")
        c.text(mx + 430, yy + 2, "%s × %d" % (money.format(price), qty), 13, grey, "meta")
        c.text_right(mx + mw - 20, yy + 2, money.format(price * qty), 13, fg, "meta")
        yy += 64
    c.text(mx + 430, yy + 4, ui(rng, k, ["合计"], ["Total"]), 13, fg, "chrome", bold=True)
    c.text_right(mx + mw - 20, yy + 4, money.format(total), 13, fg, "meta", bold=True)
    y += 100 + 64 * len(plants) + 18
    # the customer's note
    note = asked(rng, k, joined=rng.random() < 0.5)
    y = note_card(c, mx, y, mw, ui(rng, k, ["客户备注"], ["Customer note"]), note, (fg, white, rule)) + 18
    # the timeline
    c.text(mx, y, ui(rng, k, ["时间线"], ["Timeline"]), 14, fg, "chrome", bold=True)
    y += 30
    log = [(d[1], ui(rng, k, ["把设计部分转给了 {n}"], ["passed the design part to {n}"]).format(n=d[0]), ui(rng, k, ["今天 09:20"], ["Today 09:20"])),
           (d[5], pick(rng, k, ["备注：柠檬马鞭草下周才够货，先发其余两种", "备注：已和客户确认周四送货"],
                       ["noted: verbena short till next week, send the rest first", "noted: Thursday delivery agreed with the customer"]),
            ui(rng, k, ["昨天 16:45"], ["Yesterday 16:45"])),
           (None, ui(rng, k, ["客户下单"], ["Order placed"]), ui(rng, k, ["3月12日 14:08"], ["12 Mar 14:08"]))]
    y = timeline(c, mx, y, mw, log, (fg, grey, accent), cut=170)
    # the right column
    sx = mx + mw + 22
    sw = c.w - sx - 28
    y = 144
    c.rect(sx, y, sw, 210, white, radius=10, outline=rule)
    c.text(sx + 20, y + 16, ui(rng, k, ["客户"], ["Customer"]), 14, fg, "chrome", bold=True)
    face(c, sx + 20, y + 50, 40, k["asker"])
    c.text(sx + 72, y + 50, fit(c, k["asker"], 16, sw - 92), 16, accent, "sender", bold=True)
    c.text(sx + 72, y + 74, fit(c, shop, 12, sw - 92), 12, grey, "meta")
    local = "".join(ch for ch in k["asker"].lower() if ch.isascii() and ch.isalpha()) or "buyer%d" % rng.randrange(10, 99)
    site = {"青叶茶饮": "qingye-tea.cn", "禾木花园中心": "hemu-garden.cn", "Mill Leat Garden Centre": "millleat.co.uk",
            "The Tisane Room": "thetisaneroom.co.uk"}[shop]
    c.text(sx + 20, y + 114, fit(c, "%s@%s" % (local, site), 13, sw - 40), 13, fg, "meta")
    phone = ui(rng, k, ["13%d %04d %04d"], ["07%d %03d %04d"]) % (rng.randrange(10), rng.randrange(1000), rng.randrange(10000))
    c.text(sx + 20, y + 140, phone, 13, fg, "meta")
    c.text(sx + 20, y + 170, ui(rng, k, ["批发客户 · 第 {n} 单"], ["Trade customer · {n} orders"]).format(n=rng.randrange(3, 30)), 12, grey,
           "meta")
    y += 226
    c.rect(sx, y, sw, 178, white, radius=10, outline=rule)
    c.text(sx + 20, y + 16, ui(rng, k, ["送货地址"], ["Deliver to"]), 14, fg, "chrome", bold=True)
    address = pick(rng, k, [["{n}（收货）", "滨河路 218 号 后门卸货", "昆明市 官渡区"]],
                   [["{n} (goods in)", "Mill Lane, rear yard", "Hay-on-Wye HR3 5AB"]])
    for j, ln in enumerate(address):
        c.text(sx + 20, y + 50 + j * 26, fit(c, ln.format(n=d[2]), 13, sw - 40), 13, fg, "meta")
    c.text(sx + 20, y + 134, ui(rng, k, ["周四上午 · 自家货车"], ["Thursday morning · our van"]), 12, grey, "meta")
    y += 194
    person_card(c, sx, y, sw, 100, ui(rng, k, ["客户经理"], ["Account manager"]), d[1], (fg, white, rule))
    return c, k["truth"]


LOOKS170 = {name[3:]: f for name, f in globals().items() if name.startswith("cx_")}


if __name__ == "__main__":
    novel.main_of(LOOKS170, "novel170.")
