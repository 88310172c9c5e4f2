#!/usr/bin/python3 -B
"""A two-hundred-and-nineteenth group of screens, all from stone quarries and gravel pits (the pit's loading and
weighbridge crew in a group chat on a phone with a weighbridge ticket and a photo of the face in it, the quarry
manager's mail in a three-pane client with the planning officer's earlier mail quoted under it, the site works
board with one card's drawer open beside the columns, the site office's whiteboard photographed with its week's
plan and its notes left as "name: text", the firm's intranet group on one post with its byline and comments, the
in-house designer's layout program with a site map on its artboard and the desktop's notifications stacked over
it, a form's response mailed to the design inbox and read on a phone, the monthly site meeting's minutes open in
a PDF viewer with their actions table), with names, deliverables, asks, sizes, deadlines, labels and chatter of
their own.

For evaluation only: these looks and this vocabulary are never trained or
tuned on, so the score on them is a check of how far the engine reads screens
it was not fitted to. Keep this file out of every training command; score
the set once.

  /usr/bin/python3 -B novel219.py --out DIR [--seed novel219] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel219.<look>", held out), so score.py reads the set
unchanged.
"""

import gen
import novel
from draw import Canvas
from novel import asked, capital, chip, dash, due, face, lines_at, mix, pick, wrap
from novel5 import fit, note_stack, timeline, ui
from novel16 import chat_end, chat_feed, face_rows, named, pen_text, photographed
from novel118 import spoken
from novel160 import poly
from novel166 import map_pin, terrain

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

COMMON219 = "强晋屠裘廉步鹿束"
RARE219 = "沮瓯"
GIVEN219 = ["嶂平", "崟远", "垚林", "崮安", "峪青", "嵘川", "璞生", "砺野", "岱安", "屹平", "嵩林", "峤生", "岭生", "砚峰", "峦平", "崧远",
            "砥青", "岑远", "巍林", "峒青", "岫平", "磊安"]
EN_FIRST219 = ["Alun", "Colm", "Senan", "Phoebe", "Susannah", "Nuria", "Jordi", "Baptiste"]
EN_LAST219 = ["Stonier", "Rockcliffe", "Froggatt", "Shimwell", "Redfern", "Bagguley", "Harpur", "Grindey", "Blore", "Crookes"]
PINYIN219 = ["Qiang Zhangping", "Jin Yinyuan", "Tu Yaolin", "Qiu Pusheng", "Lian Yuqing", "Lu Rongchuan"]

ASKS219 = ["想请设计给矿上做个{d}", "{d}可否劳驾设计出个样稿", "劳烦设计的同事赶一个{d}", "我们场里缺一个{d}，辛苦设计帮忙"]
EN_ASKS219 = ["Could design chisel out a {d} for the pit?", "We need a {d} from design", "Is design free to put together a {d}?",
              "The pit is crying out for a {d}"]
# boards at the gate are measured large, road signs and door crests in between, cards and labels small, guides and
# calendars as pages, posts and screens in pixels, a vest's print across its back
LARGE219 = ([("宽2.75米 高1.35米", "2.75m×1.35m"), ("235×118厘米", "235cm×118cm"), ("1960×1180mm 铝塑板", "1960mm×1180mm"),
             ("A0 竖版 户外覆膜", "A0")],
            [("2.75 m across, 1.35 m high", "2.75m×1.35m"), ("235 x 118 cm", "235cm×118cm"), ("1960 x 1180 mm on dibond", "1960mm×1180mm"),
             ("A0 upright, outdoor laminate", "A0")])
SIGN219 = ([("660×470毫米", "660mm×470mm"), ("宽94厘米 高63厘米", "94cm×63cm"), ("1130×790mm", "1130mm×790mm")],
           [("660 x 470 mm", "660mm×470mm"), ("94 cm by 63 cm", "94cm×63cm"), ("1130 by 790 mm", "1130mm×790mm")])
SMALL219 = ([("91×59毫米", "91mm×59mm"), ("A7 双面 防水纸", "A7"), ("7.3×10.9cm", "7.3cm×10.9cm"), ("104×41毫米 不干胶", "104mm×41mm")],
            [("91 x 59 mm", "91mm×59mm"), ("A7 on waterproof stock", "A7"), ("7.3 by 10.9 cm", "7.3cm×10.9cm"),
             ("104 x 41 mm, peel-off", "104mm×41mm")])
PAGE219 = ([("A4 骑马钉 28页", "A4"), ("185×185毫米 方册", "185mm×185mm"), ("A3 单折 四面", "A3")],
           [("A4, stapled, 28pp", "A4"), ("185 x 185 mm square", "185mm×185mm"), ("A3, one fold, four sides", "A3")])
SCREEN219 = ([("1080*1265 竖图", "1080×1265"), ("1620*545 横幅", "1620×545"), ("1920*735", "1920×735")],
             [("1080 x 1265 px", "1080×1265"), ("1620 by 545, for the website header", "1620×545"), ("1920 x 735", "1920×735")])
VEST219 = ([("31×13厘米", "31cm×13cm"), ("27×11cm", "27cm×11cm")],
           [("31 x 13 cm across the back", "31cm×13cm"), ("27 by 11 cm", "27cm×11cm")])
# what each look's asker is most likely to want, each with the sizes it is measured in
CHAT219 = [(("地磅房骨料价目牌", "骨料价目牌"), ("weighbridge price board for the aggregates", "aggregates price board"), [LARGE219, SIGN219]),
           (("运输便道限速牌", "便道限速牌"), ("set of haul road speed signs", "haul road speed"), [SIGN219]),
           (("外来司机安全须知卡", "司机须知卡"), ("visiting drivers' rules card", "drivers' rules card"), [SMALL219])]
MAIL219 = [(("复垦方案公示牌", "复垦方案公示牌"), ("restoration plan display board", "restoration plan"), [LARGE219]),
           (("爆破时间告示", "爆破时间告示"), ("blasting times notice for the village", "blasting times notice"), [SIGN219]),
           (("社区联络会邀请卡", "联络会邀请卡"), ("liaison committee invitation card", "liaison committee invitation"), [SMALL219])]
BOARD219 = [(("破碎站安全标识", "破碎站安全标识"), ("set of crusher plant safety signs", "crusher plant safety signs"), [SIGN219]),
            (("访客入场须知卡", "入场须知卡"), ("visitors' site safety briefing card", "safety briefing card"), [SMALL219]),
            (("场口车辆引导牌", "车辆引导牌"), ("gatehouse traffic routing board", "traffic routing board"), [LARGE219, SIGN219])]
WALL219 = [(("湖边禁止游泳警示牌", "禁止游泳"), ("no swimming sign for the pit lake", "no swimming sign"), [SIGN219, LARGE219]),
           (("挖机司机招聘海报", "挖机司机招聘"), ("plant operators wanted poster", "plant operators wanted"), [LARGE219, SCREEN219]),
           (("反光马甲背后印字", "马甲印字"), ("hi-vis vest back print", "vest back print"), [VEST219])]
# each with why the asker brings it up, and what her photo shows
THREAD219 = [(("观鸟屋解说牌", "观鸟屋解说牌"), ("bird hide interpretation panel", "bird hide panel"), [LARGE219],
              ("各位，复垦那片湖边已经有人专门来看鸟了，观鸟屋也搭好了。", "Morning all. People come to the restored lake just for the birds now, "
               "and the hide is built."), "lake"),
             (("采面化石推文头图", "采面化石"), ("quarry fossil story header", "fossil story"), [SCREEN219],
              ("上周三号台阶上又挖出一块菊石，大家都挺兴奋。", "We turned up another ammonite on bench three last week and everyone was thrilled."),
              "face"),
             (("矿区风景年历", "风景年历"), ("quarry landscapes calendar", "landscapes calendar"), [PAGE219],
              ("这一年大家拍了不少场子里的好照片，光放在手机里可惜了。", "Between us we've taken some lovely photos of the site this year and they're "
               "wasted on our phones."), None)]
TOAST219 = [(("送货单抬头", "送货单抬头"), ("delivery ticket heading", "delivery ticket heading"), [SMALL219]),
            (("骨料样品袋标签", "样品袋标签"), ("set of aggregate sample bag labels", "sample bag labels"), [SMALL219]),
            (("自卸车驾驶室门徽", "驾驶室门徽"), ("tipper cab door crest", "cab door crest"), [SIGN219])]
FORM219 = [(("骨料产品手册", "骨料产品手册"), ("aggregates product guide", "product guide"), [PAGE219]),
           (("石材样板架标签", "样板架标签"), ("set of stone sample rack labels", "sample rack labels"), [SMALL219]),
           (("投标资质册封面", "资质册封面"), ("tender capability booklet cover", "capability booklet"), [PAGE219])]
MINUTES219 = [(("扬尘监测屏画面", "扬尘监测屏"), ("dust monitor display screen", "dust monitor display"), [SCREEN219]),
              (("周边村民简报", "村民简报"), ("neighbours' bulletin", "neighbours' bulletin"), [PAGE219]),
              (("安全宣传周横幅", "安全宣传周"), ("safety fortnight banner for the gatehouse", "safety fortnight"), [LARGE219])]

SIZE_FORMS219 = ["画面按{s}来排版", "按{s}开版", "{s}，按这个出"]
EN_SIZE_FORMS219 = ["size {s}, please", "{s} is the size we want", "sizing {s}"]
DEADLINES219 = [("下周二爆破前", "下周二爆破"), ("3月28日联络会前", "3月28日联络会"), ("环保督查进场前", "环保督查进场"),
                ("月底盘方前", "月底盘方"), ("新台阶开采前", "新台阶开采"), ("五一复工前", "五一复工")]
EN_DEADLINES219 = [("before Tuesday's blast", "Tuesday's blast"), ("by the liaison meeting on the 28th", "liaison meeting on the 28th"),
                   ("ahead of the regulator's site visit", "regulator's site visit"),
                   ("before the month-end stockpile survey", "month-end stockpile survey"),
                   ("before the new bench is opened", "new bench is opened")]
DEADLINE_FORMS219 = ["{t}就得派上用场", "{t}务必交到我手上", "{t}要能拿出来用"]
EN_DEADLINE_FORMS219 = ["up and in use {t}", "{t}, no slipping", "all squared away {t}"]
CHATTER219 = ["二号破碎机皮带又跑偏了", "下午三点爆破，人员车辆撤到警戒线外", "洒水车的泵又坏了", "地磅昨天校过了，误差在范围内", "东边那段坡又塌了一块"]
EN_CHATTER219 = ["Belt on the secondary crusher is tracking off again", "Blast at 3 this afternoon, everyone back past the barrier",
                 "Bowser pump's packed in again", "Weighbridge was calibrated yesterday, all within tolerance",
                 "A bit more of the east bank has slumped"]
ACKS219 = ["好，把现场照片发我几张", "收到，周四先出初稿", "行，我按公司的安全色来配", "没问题，上面的字谁来审？"]
EN_ACKS219 = ["Sure, send me a few photos from the face", "First draft by Thursday", "I'll keep to the company safety colours",
              "Fine, who gets the final read of the text?"]


person219 = novel.person_of(EN_FIRST219, EN_LAST219, PINYIN219, ["Qiang", "Jin", "Qiu"], RARE219, COMMON219, GIVEN219,
                            rare_share=0.02)


WORDS219 = dict(person=person219, asks=(ASKS219, EN_ASKS219), deadlines=(DEADLINES219, EN_DEADLINES219),
                size_forms=(SIZE_FORMS219, EN_SIZE_FORMS219), deadline_forms=(DEADLINE_FORMS219, EN_DEADLINE_FORMS219),
                mend=novel.as_written)


content219 = novel.content_of(WORDS219, EN_FIRST219, EN_LAST219)


def when219(rng, k):
    return ui(rng, k, ["刚刚", "6分钟前", "06:42", "昨天 16:55"], ["just now", "6 min ago", "6:42 AM", "Yesterday 4:55 PM"])


def others219(rng, k, n):
    """n more people of the screen (drivers, fitters, neighbours) who are neither the asker nor a decoy."""
    return novel.others(rng, k, n, person219)


def called219(name):
    """How a colleague opens a note to someone: an English first name alone, a pinyin name by its given name, a
    Chinese name whole."""
    if name in PINYIN219:
        return name.split()[1]
    return name.split()[0] if name.isascii() else name


def apart219(who, to, spare):
    """Whom who @-mentions: to, or spare where to goes by who's own first name and the line would read as talking
    to oneself."""
    return spare if to.split()[0] == who.split()[0] else to


def plate219(rng, k):
    """A tipper's number plate as the weighbridge prints it."""
    if k["english"]:
        return "%s%02d %s" % ("".join(rng.choice("BDFGKLMNPSVWY") for _ in range(2)), rng.randrange(10, 75),
                              "".join(rng.choice("ABCDEFGHJKLMNPRSTVWXYZ") for _ in range(3)))
    return "%s·%d%s%03d" % (rng.choice(["皖K", "鄂F", "湘G", "赣C"]), rng.randrange(1, 9), rng.choice("ABCDEFGHJKLMN"), rng.randrange(1000))


MARKER219 = ("/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc", 0, "/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc", 0)
QUARRY219 = (["岚岗采石场", "石砦坳采石场", "鹭湾砂砾场"], ["Crowstone Edge Quarry", "Hollinsend Quarry", "Saltmere Sand & Gravel"])
FIRM219 = (["岚岗建材"], ["Crowstone Aggregates"])
MAIL_DOMAIN219 = ("langang-jc.cn", "crowstoneaggregates.co.uk")
PRODUCTS219 = (["10-20mm 碎石", "5-10mm 石屑", "机制砂", "40mm 毛石", "级配碎石"],
               ["20mm clean stone", "6mm dust", "Type 1 sub-base", "40mm ballast", "washed sharp sand"])
ROCK219 = [(170, 162, 150), (152, 146, 136), (186, 172, 150)]
SAND219 = (214, 190, 142)
SKY219 = (204, 220, 234)


# ---------------------------------------------------------------- what the trade's pictures are drawn with

def benches(c, x, y, w, h, rock, sky=SKY219):
    """A quarry's worked face across the pit: sky over the top, benches stepping down and out, each a lit ledge over
    a shaded face, and the floor with its haul ramp."""
    c.rect(x, y, w, h, sky)
    for i in range(4):
        top = y + h * (0.12 + 0.17 * i)
        tilt = h * 0.05 * (1 if i % 2 else -1)
        poly(c, [(x, top + h * 0.04 + tilt), (x + w * 0.45, top), (x + w, top + h * 0.03 - tilt), (x + w, y + h), (x, y + h)],
             mix(rock, (255, 255, 255), 0.3))
        poly(c, [(x, top + h * 0.07 + tilt), (x + w * 0.45, top + h * 0.03), (x + w, top + h * 0.06 - tilt), (x + w, y + h), (x, y + h)],
             mix(rock, (0, 0, 0), 0.06 + 0.06 * i))
        for j in range(1, 7):  # the drill lines left down the face
            fx = x + w * j / 7
            c.rect(fx, top + h * 0.08, 1, h * 0.09, mix(rock, (0, 0, 0), 0.3))
    floor = y + h * 0.82
    c.rect(x, floor, w, y + h - floor, mix(rock, SAND219, 0.5))
    poly(c, [(x + w * 0.5, y + h), (x + w * 0.66, y + h), (x + w, y + h * 0.6), (x + w, y + h * 0.68)], mix(rock, SAND219, 0.75))


def stockpile(c, x, y, w, h, colour):
    """A conical heap of stone with its spill of scattered pieces."""
    poly(c, [(x, y + h), (x + w * 0.44, y + h * 0.04), (x + w * 0.5, y), (x + w * 0.56, y + h * 0.04), (x + w, y + h)], colour)
    shade = mix(colour, (0, 0, 0), 0.22)
    poly(c, [(x + w * 0.5, y), (x + w * 0.56, y + h * 0.04), (x + w, y + h), (x + w * 0.6, y + h)], shade)
    for j in range(1, 5):  # pieces, more towards the foot
        for i in range(j * 3):
            px = x + w * (0.5 - 0.12 * j) + i * (w * 0.24 * j) / max(1, j * 3 - 1)
            c.circle(px, y + h * (0.2 * j), 3, mix(colour, (0, 0, 0), 0.35))


def tipper(c, x, y, w, paint, body=(126, 130, 136)):
    """A tipper lorry side on, facing right: the tipping body, the cab, the chassis and three axles."""
    h = w * 0.42
    poly(c, [(x, y + h * 0.1), (x + w * 0.68, y + h * 0.1), (x + w * 0.66, y + h * 0.62), (x + w * 0.03, y + h * 0.62)], body)
    c.rect(x + w * 0.71, y, w * 0.27, h * 0.66, paint, radius=w * 0.03)
    c.rect(x + w * 0.8, y + h * 0.08, w * 0.15, h * 0.24, (206, 222, 236), radius=w * 0.015)
    c.rect(x, y + h * 0.62, w, h * 0.1, (40, 40, 44))
    for ax in (0.16, 0.33, 0.86):
        c.circle(x + w * ax - h * 0.16, y + h * 0.56, h * 0.32, (30, 30, 32))
        c.circle(x + w * ax - h * 0.07, y + h * 0.65, h * 0.14, (160, 160, 166))


def pit_lake(c, x, y, w, h, water=(92, 132, 150)):
    """A worked-out gravel pit flooded: the far bank's trees, the water, reeds in front and a timber bird hide."""
    c.rect(x, y, w, h, SKY219)
    c.rect(x, y + h * 0.34, w, h * 0.1, (96, 128, 84))
    for i in range(9):  # the trees along the far bank
        c.circle(x + w * i / 9 + 2, y + h * 0.2 + (i % 3) * 4, h * 0.2, mix((80, 118, 70), (0, 0, 0), (i % 2) * 0.15))
    c.rect(x, y + h * 0.42, w, h * 0.4, water)
    for j in range(4):
        c.rect(x + w * (0.1 + 0.2 * j), y + h * (0.5 + 0.07 * j), w * 0.14, 2, mix(water, (255, 255, 255), 0.35))
    c.rect(x, y + h * 0.8, w, h * 0.2, (150, 140, 96))
    for i in range(int(w // 7)):
        c.rect(x + 3 + i * 7, y + h * (0.7 + 0.05 * (i % 3)), 2, h * (0.3 - 0.05 * (i % 3)), (120, 118, 70))
    hx, hy = x + w * 0.62, y + h * 0.5
    c.rect(hx, hy, w * 0.26, h * 0.32, (118, 88, 60))
    poly(c, [(hx - 6, hy + 2), (hx + w * 0.13, hy - h * 0.12), (hx + w * 0.26 + 6, hy + 2)], (84, 62, 44))
    c.rect(hx + w * 0.03, hy + h * 0.1, w * 0.2, h * 0.05, (40, 32, 26))


def in_marker(c, f, *args):
    """f(c, *args) drawn in the marker's hand rather than the case's fonts."""
    keep = c.fonts_spec, c.fonts
    c.fonts_spec, c.fonts = MARKER219, {}
    try:
        return f(c, *args)
    finally:
        c.fonts_spec, c.fonts = keep


# ---------------------------------------------------------------- looks

def cx_pit_chat(rng, scale, fonts):
    """The pit's loading and weighbridge crew in a group chat on a phone: the shift foreman @-mentioning a loader
    driver about the morning's loads, a weighbridge ticket another shares in, chatter, then the asker (her name over
    her bubbles), a photo of the face now and then, and the request; a driver answers quoting her; the phone's owner
    writes on the right, unnamed. The oldest messages scroll away when the request would not fit."""
    k = content219(rng, *novel.item(rng, CHAT219))
    _, th = gen.theme(rng)
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg = th["text"]
    d = k["decoys"]
    site = pick(rng, k, *QUARRY219)
    gen.status_bar(c, th, rng)
    title = ui(rng, k, ["{s}·装车地磅(%d)"], ["{s} loading (%d)"]).format(s=site) % rng.randrange(12, 46)
    gen.title_bar(c, th, rng, 28, fit(c, title, 17, 270), "chrome")
    pieces = asked(rng, k, joined=rng.random() < 0.5).split("\n")
    rock, paint = rng.choice(ROCK219), rng.choice([(230, 170, 30), (200, 50, 40), (40, 90, 160)])
    gross, tare = rng.randrange(386, 442) / 10, rng.randrange(142, 161) / 10
    ticket = (rng.randrange(20000, 69999), plate219(rng, k), pick(rng, k, *PRODUCTS219), gross, tare, others219(rng, k, 1)[0],
              rng.choice(["05:47", "06:03", "06:18"]))
    items = [("time", ui(rng, k, ["周一 05:52"], ["Mon 5:52 AM"]), "time"),
             (d[1], "@%s %s" % (apart219(d[1], d[2], d[5]), pick(rng, k, ["明早六点先装三车10-20的碎石", "铲车今天先去二号料堆"],
                                            ["first three loads of 20mm at six tomorrow", "loader to stockpile two first thing"])), "meta"),
             (d[4], "ticket", "meta"),
             (d[2], pick(rng, k, CHATTER219, EN_CHATTER219), "meta"),
             ("time", when219(rng, k), "time")]
    if rng.random() < 0.6:
        items.append((k["asker"], "face", "meta"))
    items.append((k["asker"], pick(rng, k, ["老的那版用了快十年，早该换了", "外面来的司机老问，说看不明白"],
                                   ["The old one's been in use nearly ten years and it shows",
                                    "Visiting drivers keep asking, they can't follow the old one"]), "meta"))
    items += [(k["asker"], p, "body") for p in pieces]
    items.append((d[3], ui(rng, k, ["「{n}：{q}」\n"], ["\"{n}: {q}\"\n"]).format(n=k["asker"], q=fit(c, pieces[0], 11, 150))
                  + pick(rng, k, ACKS219, EN_ACKS219), "quote"))
    items.append(("me", pick(rng, k, ["我来弄，周三给大家看", "好，今晚先出个样子"], ["I'll take it, you'll see it Wednesday",
                                                                       "Leave it with me tonight"]), "meta"))

    def photo(c, name, text, role, y):
        benches(c, 56, y, 220, 150, rock)
        stockpile(c, 66, y + 96, 80, 44, mix(rock, SAND219, 0.4))
        tipper(c, 160, y + 104, 96, paint)
        return y + 162

    def ticket_card(c, name, text, role, y):
        w, h = 250, 214
        c.rect(56, y, w, h, mix(th["other"], fg, 0.06), radius=8)
        c.rect(64, y + 8, w - 16, h - 16, (252, 252, 246))  # the printed slip, photographed
        ink = (40, 40, 46)
        c.text(76, y + 16, fit(c, site, 12, w - 40), 12, ink, "meta", bold=True)
        c.text(76, y + 34, ui(rng, k, ["过磅单"], ["WEIGHBRIDGE TICKET"]), 11, ink, "chrome")
        y += 18
        rows = [ui(rng, k, ["单号 {n}   {t}"], ["Ticket {n}   {t}"]).format(n=ticket[0], t=ticket[6]),
                ui(rng, k, ["车牌 {p}"], ["Reg {p}"]).format(p=ticket[1]), ui(rng, k, ["货品 {g}"], ["Product {g}"]).format(g=ticket[2]),
                ui(rng, k, ["毛重 {a:.1f} t   皮重 {b:.1f} t"], ["Gross {a:.1f} t   Tare {b:.1f} t"]).format(a=ticket[3], b=ticket[4]),
                ui(rng, k, ["净重 {n:.1f} t"], ["Net {n:.1f} t"]).format(n=ticket[3] - ticket[4]),
                fit(c, ui(rng, k, ["司机 {n}"], ["Driver {n}"]).format(n=ticket[5]), 12, w - 40)]
        for j, row in enumerate(rows):
            c.text(76, y + 42 + j * 22, row, 12, ink, "meta", bold=j == 4)
        c.rect(76, y + 38, w - 40, 1, (200, 200, 196))
        return y + h - 6

    def feed(c, items, y):
        return chat_feed(c, items, y, th, d[0], k["asker"], special={"face": photo, "ticket": ticket_card})

    chat_end(c, rng, k, th, feed, items)
    return c, k["truth"]


def cx_planning_mail(rng, scale, fonts):
    """The quarry manager's mail in a three-pane client: folders, the message list (the explosives supplier's, the
    planning officer's and the neighbours' mail round the selected one), and the reading pane with From (the asker)
    and her address, To (the designer, signed in) and Cc rows, the request with her signature, and the planning
    officer's earlier mail quoted below with its own sender."""
    k = content219(rng, *novel.item(rng, MAIL219), no_size=0.1)
    c = Canvas(1320, 840, scale, (255, 255, 255), fonts)
    fg, grey, rule = (30, 32, 38), (108, 112, 120), (226, 228, 232)
    accent = rng.choice([(30, 90, 160), (120, 70, 30), (40, 110, 90)])
    d = k["decoys"]
    me, officer = d[0], d[3]
    site = pick(rng, k, *QUARRY219)
    domain = MAIL_DOMAIN219[1 if k["english"] else 0]
    c.rect(0, 0, c.w, 50, (246, 247, 249))
    c.rect(0, 50, c.w, 1, rule)
    c.rect(18, 13, 24, 24, accent, radius=5)
    c.text(52, 15, ui(rng, k, ["邮件"], ["Mail"]), 16, fg, "chrome", bold=True)
    c.rect(250, 10, 440, 30, (255, 255, 255), radius=15, outline=rule)
    c.text(270, 16, ui(rng, k, ["搜索邮件和联系人"], ["Search mail and people"]), 12, grey, "chrome")
    face(c, c.w - 46, 9, 32, me)
    c.text_right(c.w - 56, 16, me, 13, fg, "meta")
    # folders
    c.rect(0, 51, 180, c.h - 51, (249, 250, 251))
    c.rect(18, 66, 144, 34, accent, radius=6)
    c.text(40, 73, ui(rng, k, ["+ 新邮件"], ["+ New message"]), 13, (255, 255, 255), "chrome")
    folders = ui(rng, k, [["收件箱", "已发送", "草稿", "规划许可", "社区联络", "供应商", "归档"]],
                 [["Inbox", "Sent", "Drafts", "Planning", "Liaison", "Suppliers", "Archive"]])
    for i, f in enumerate(folders):
        if i == 0:
            c.rect(0, 114, 180, 32, mix((255, 255, 255), accent, 0.14))
            c.text_right(164, 121, str(rng.randrange(4, 25)), 12, accent, "chrome", bold=True)
        c.text(26, 121 + i * 36, f, 13, fg, "chrome", bold=i == 0)
    # the message list
    lx, lw = 181, 350
    c.rect(lx + lw, 51, 1, c.h - 51, rule)
    subject = capital(pick(rng, k, ["{d}的设计", "设计需求：{d}"], ["{d}, please", "Design request: {d}"]).format(d=k["deliverable"]))
    context = pick(rng, k, ["规划那边来信了（见下方），检查前这些都得弄好。", "县里的检查快到了，下面是他们上周的邮件。"],
                   ["The council have written (see below) and we need this sorted before they come.",
                    "The inspection's coming up; their mail from last week is underneath."])
    more = others219(rng, k, 2)
    rows = [(None, ui(rng, k, ["今天"], ["Today"])),
            (d[4], pick(rng, k, ["炸药配送时间确认", "周二爆破用量确认"], ["Explosives delivery slot", "Tuesday's shot: quantities"]),
             pick(rng, k, ["周二上午九点到，请安排人签收"], ["Arriving 9am Tuesday, someone to sign for it please"]), "07:12"),
            (k["asker"], subject, context, "08:40"),
            (officer, pick(rng, k, ["回复：季度检查安排", "回复：规划条件落实"], ["Re: quarterly inspection", "Re: planning conditions"]),
             pick(rng, k, ["检查定在下月初，具体日期另行通知"], ["We'll be with you early next month, date to follow"]), "09:05"),
            (None, ui(rng, k, ["昨天"], ["Yesterday"])),
            (d[5], pick(rng, k, ["地磅年检报告"], ["Weighbridge test certificate"]),
             pick(rng, k, ["报告已附上，请查收"], ["Certificate attached for your records"]), "16:20"),
            (more[0], pick(rng, k, ["村口道路扬尘的事", "周末能不能少几车"], ["Dust on the village road", "Fewer lorries at the weekend?"]),
             pick(rng, k, ["这几天风大，车一过全是灰"], ["It's been windy and every lorry leaves a cloud"]), "14:02"),
            (None, ui(rng, k, ["3月14日"], ["14 Mar"])),
            (more[1], pick(rng, k, ["颚板衬板报价"], ["Jaw plates and liners: prices"]),
             pick(rng, k, ["报价单见附件，含运费"], ["Prices attached, delivery included"]), ui(rng, k, ["周五"], ["Fri"]))]
    y = 60
    for row in rows:
        if y + 73 > c.h:
            break
        if row[0] is None:
            c.text(lx + 18, y + 10, row[1], 12, grey, "chrome", bold=True)
            y += 34
            continue
        who, subj, preview, at = row
        mine = who == k["asker"]
        if mine:
            c.rect(lx, y, lw, 72, mix((255, 255, 255), accent, 0.1))
            c.rect(lx, y, 3, 72, accent)
        c.text(lx + 18, y + 10, fit(c, who, 13, lw - 110), 13, fg, "meta", bold=mine)
        c.text_right(lx + lw - 16, y + 11, at, 11, grey, "time")
        c.text(lx + 18, y + 32, fit(c, subj, 12, lw - 40), 12, fg, "meta")
        c.text(lx + 18, y + 50, fit(c, preview, 11, lw - 40), 11, grey, "meta")
        c.rect(lx, y + 72, lw, 1, rule)
        y += 73
    # the reading pane
    x = lx + lw + 32
    w = c.w - x - 36
    c.text(x, 70, fit(c, subject, 20, w), 20, fg, "meta", bold=True)
    face(c, x, 112, 42, k["asker"])
    local = "".join(ch for ch in k["asker"].lower() if ch.isascii() and ch.isalpha()) or "changzhang"
    c.text(x + 54, 112, k["asker"], 14, fg, "sender", bold=True)
    c.text(x + 62 + c.width(k["asker"], 14, True), 113, "<%s@%s>" % (local, domain), 12, grey, "meta")
    labels = ui(rng, k, [("收件人：", "抄送：")], [("To:", "Cc:")])
    c.text(x + 54, 134, labels[0] + " " + me, 12, grey, "meta")
    sep = "、" if not k["ui_en"] else ", "
    c.text(x + 54, 152, labels[1] + " " + sep.join([d[1], d[2]]), 12, grey, "meta")
    c.text_right(x + w, 113, ui(rng, k, ["3月17日 周一 08:40"], ["Mon 17 Mar, 08:40"]), 12, grey, "time")
    c.rect(x, 182, w, 1, rule)
    y = 200
    y = lines_at(c, x, y, pick(rng, k, ["{n}，你好：", "{n}："], ["Hi {n},", "Morning {n},"]).format(n=called219(me)), 14, fg, "meta", w) + 4
    y = lines_at(c, x, y, context, 14, fg, "meta", w, 1.6) + 4
    y = lines_at(c, x, y, asked(rng, k, joined=rng.random() < 0.6), 14, fg, "body", w, 1.6) + 10
    y = lines_at(c, x, y, pick(rng, k, ["谢谢！"], ["Thanks,"]), 14, fg, "meta", w) + 2
    c.text(x, y, k["asker"], 14, fg, "sender", bold=True)
    c.text(x, y + 22, ui(rng, k, ["{s} · 场长"], ["Quarry Manager · {s}"]).format(s=site), 12, grey, "meta")
    c.text(x, y + 40, ui(rng, k, ["手机 138 {a} {b}"], ["Mob 07700 9{a}"]).format(a=rng.randrange(1000, 9999), b=rng.randrange(1000, 9999)),
           12, grey, "meta")
    y += 72
    c.rect(x, y, 250, 46, (248, 249, 250), radius=6, outline=rule)
    c.rect(x + 12, y + 11, 20, 24, (60, 140, 220), radius=3)
    c.text(x + 44, y + 6, ui(rng, k, ["现场照片.zip"], ["site-photos.zip"]), 12, fg, "meta")
    c.text(x + 44, y + 25, "%.1f MB" % rng.uniform(3, 18), 11, grey, "meta")
    y += 66
    council = ui(rng, k, ["kuangchan@xian-zrzy.gov.cn"], ["minerals.planning@countycouncil.gov.uk"])
    head = ui(rng, k, ["在 2025年3月11日 15:26，{n} <{m}> 写道："], ["On Tue, 11 Mar 2025 at 15:26, {n} <{m}> wrote:"]).format(n=officer, m=council)
    y = lines_at(c, x, y, head, 12, grey, "quote", w) + 4
    quoted = pick(rng, k, ["{s}：按规划许可的附加条件，场区入口须公示复垦方案和爆破时间，并每季度召开一次社区联络会。下次检查前请落实到位，检查时我们会逐项核对。"],
                  ["Dear {s}, under the conditions of your planning permission the restoration plan and the blasting times must "
                   "be shown at the entrance, and a liaison meeting held every quarter. Please have these in place before "
                   "our next inspection, when we will go through each one."]).format(s=site)
    top = y
    y = lines_at(c, x + 14, y, quoted, 13, grey, "quote", w - 20, 1.6)
    if y + 44 < c.h:
        c.text(x + 14, y + 4, officer, 13, grey, "quote")
        c.text(x + 14, y + 24, ui(rng, k, ["县自然资源局 · 矿产规划科"], ["Minerals Planning, County Council"]), 12, grey, "quote")
        y += 44
    c.rect(x, top - 2, 3, y - top, mix((255, 255, 255), accent, 0.45))
    return c, k["truth"]


def cx_works_board(rng, scale, fonts):
    """The quarry's site works board: columns of cards (screens to change, pumps to mend, each with its assignee's
    face), the asker's card outlined in the first column and its drawer open on the right with label and value
    rows (requested by the asker, the assignee, a watcher, the site, the size and the due date), the description
    with the request and the card's activity under it; the signed-in user at the top."""
    k = content219(rng, *novel.item(rng, BOARD219), no_size=0.1, no_deadline=0.1)
    c = Canvas(1360, 820, scale, (236, 238, 242), fonts)
    fg, grey, rule = (28, 32, 40), (110, 116, 126), (218, 222, 228)
    accent = rng.choice([(0, 102, 204), (196, 96, 20), (24, 128, 96)])
    white = (255, 255, 255)
    d = k["decoys"]
    site = pick(rng, k, *QUARRY219)
    c.rect(0, 0, c.w, 54, mix(accent, (0, 0, 0), 0.35))
    c.text(20, 16, ui(rng, k, ["场务看板"], ["Siteboard"]), 17, white, "chrome", bold=True)
    c.text(150, 18, ui(rng, k, ["{s} · 场务"], ["{s} · works"]).format(s=site), 14, (226, 232, 240), "chrome")
    face(c, c.w - 46, 11, 32, d[5])
    c.text_right(c.w - 56, 18, d[5], 13, white, "meta")
    xx = 20
    for f in ui(rng, k, [["全部", "我负责的", "本周到期"]], [["All cards", "Mine", "Due this week"]]):
        xx = chip(c, xx, 68, f, 12, fg, white, "chrome") + 4
    # the columns
    dw = 500
    cols = ui(rng, k, [["待办", "进行中", "完成"]], [["To do", "Doing", "Done"]])
    jobs = pick(rng, k, [["更换二号筛网", "洒水车水泵维修", "地磅房窗户换玻璃", "东坡排水沟清淤", "炸药库围栏加高", "皮带机护罩补焊", "料堆体积测量",
                          "东侧土堤补种灌木", "洗轮机喷嘴疏通", "地磅房加装监控"]],
                [["Replace screen deck two", "Fix the bowser pump", "Reglaze the weighbridge window", "Clear the east bank drains",
                  "Raise the magazine fence", "Weld the conveyor guard", "Survey the stockpiles", "Replant the east bund",
                  "Unblock the wheel wash jets", "Camera for the weighbridge"]])
    rng.shuffle(jobs)
    people = [d[1], d[2], d[3], d[4]] + others219(rng, k, 2)
    dates = ui(rng, k, [["3月19日", "3月21日", "3月24日", "3月26日", "3月31日"]], [["19 Mar", "21 Mar", "24 Mar", "26 Mar", "31 Mar"]])
    cw = (c.w - dw - 40 - 44) / 3
    slot = rng.randrange(2)
    n = 0
    for i, col in enumerate(cols):
        x = 20 + i * (cw + 12)
        c.rect(x, 104, cw, c.h - 120, mix((236, 238, 242), fg, 0.05), radius=8)
        c.text(x + 14, 116, "%s  %d" % (col, rng.randrange(3, 12)), 13, grey, "chrome", bold=True)
        y = 146
        for j in range(3 if i else 4):
            mine = i == 0 and j == slot
            title = capital(k["deliverable"]) if mine else jobs[n % len(jobs)]
            lines = wrap(c, title, 13, cw - 36)[:2]
            h = 72 + 19 * len(lines)
            c.rect(x + 8, y, cw - 16, h, white, radius=6, outline=accent if mine else rule)
            chip(c, x + 18, y + 10, ui(rng, k, ["设计"], ["Design"]) if mine else rng.choice(ui(rng, k, [["机修", "安全", "环保"]],
                                                                                               [["Plant", "Safety", "Environment"]])),
                 10, fg, mix(white, accent if mine else (120, 120, 120), 0.18), "chrome")
            for m, line in enumerate(lines):
                c.text(x + 18, y + 36 + m * 19, line, 13, fg, "meta")
            when = due(k) if mine else (ui(rng, k, ["已完成"], ["Done"]) if i == 2 else rng.choice(dates))
            if when:
                c.text(x + 18, y + h - 24, fit(c, when, 11, cw - 80), 11, grey, "time")
            face(c, x + cw - 44, y + h - 30, 22, d[0] if mine else people[n % len(people)])
            if not mine:
                n += 1
            y += h + 10
    # the drawer
    px = c.w - dw - 20
    c.rect(px, 96, dw, c.h - 110, white, radius=10, outline=rule)
    c.text(px + 24, 114, ui(rng, k, ["待办 · #{n}"], ["To do · #{n}"]).format(n=rng.randrange(120, 480)), 12, grey, "chrome")
    c.text_right(px + dw - 22, 110, "×", 18, grey, "chrome")
    y = lines_at(c, px + 24, 140, capital(k["deliverable"]), 19, fg, "meta", dw - 48, 1.35, bold=True) + 8
    rows = [(ui(rng, k, ["提出人"], ["Requested by"]), k["asker"], "sender"),
            (ui(rng, k, ["负责人"], ["Assignee"]), d[0], "meta"),
            (ui(rng, k, ["关注人"], ["Watching"]), d[1], "meta"),
            (ui(rng, k, ["场区"], ["Site"]), site, "meta"),
            (ui(rng, k, ["尺寸"], ["Size"]), dash(k["size_text"]), "body"),
            (ui(rng, k, ["截止"], ["Due"]), dash(due(k)), "body")]
    y = face_rows(c, px + 24, y, rows, (k["asker"], d[0], d[1]), 120, dw - 168, fg, grey, step=34)
    c.rect(px + 24, y + 2, dw - 48, 1, rule)
    c.text(px + 24, y + 14, ui(rng, k, ["描述"], ["Description"]), 13, grey, "chrome", bold=True)
    text = asked(rng, k, size=False, deadline=False)
    if rng.random() < 0.5:
        text = pick(rng, k, ["上次检查被提了一句，说现场标识太旧。\n", "新来的几个司机总找不到路。\n"],
                    ["The last inspection said our signs were past it.\n", "The new drivers keep getting lost.\n"]) + text
    lines = wrap(c, text, 14, dw - 76)
    c.rect(px + 24, y + 38, dw - 48, 22 + 22 * len(lines), (248, 249, 251), radius=6, outline=rule)
    lines_at(c, px + 38, y + 50, text, 14, fg, "body", dw - 76, 1.55)
    y += 38 + 22 + 22 * len(lines) + 18
    c.text(px + 24, y, ui(rng, k, ["动态"], ["Activity"]), 13, grey, "chrome", bold=True)
    log = [(d[5], ui(rng, k, ["把负责人设为 {n}"], ["set the assignee to {n}"]).format(n=d[0]), ui(rng, k, ["今天 07:58"], ["Today 07:58"])),
           (d[2], "@%s %s" % (apart219(d[2], d[4], d[3]), pick(rng, k, ["旧牌子拆下来先别扔", "安装找上次那家"],
                                                              ["keep the old signs when they come down", "same fitters as last time"])),
            ui(rng, k, ["昨天 18:10"], ["Yesterday 18:10"])),
           (k["asker"], ui(rng, k, ["创建了此卡片"], ["created this card"]), ui(rng, k, ["昨天 17:32"], ["Yesterday 17:32"]))]
    timeline(c, px + 24, y + 28, dw - 48, log, (fg, grey, accent), bottom=70, step=30, cut=130)
    c.rect(px + 24, c.h - 62, dw - 48, 36, (248, 249, 251), radius=6, outline=rule)
    c.text(px + 38, c.h - 53, ui(rng, k, ["写评论…"], ["Write a comment…"]), 13, grey, "chrome")
    return c, k["truth"]


def cx_office_whiteboard(rng, scale, fonts):
    """The site office's whiteboard photographed: the week's plan in marker (blasts, crusher work, loads), who is on
    call, a printed blast notice held up by a magnet with its shotfirer, and the notes column headed with the day the
    designer visits, each note "name: text", the asker's with the request."""
    k = content219(rng, *novel.item(rng, WALL219), no_size=0.15)
    wall = rng.choice([(214, 208, 196), (198, 204, 198), (222, 214, 192)])
    c = Canvas(1100, 780, scale, wall, fonts)
    d = k["decoys"]
    for j in range(14):  # the block wall's courses
        c.rect(0, j * 58, c.w, 2, mix(wall, (0, 0, 0), 0.12))
        for i in range(7):
            c.rect(i * 190 + (95 if j % 2 else 0), j * 58, 2, 58, mix(wall, (0, 0, 0), 0.12))
    bx, by, bw, bh = 40, 34, 1020, 664
    c.rect(bx - 9, by - 9, bw + 18, bh + 18, (170, 174, 180), radius=4)
    c.rect(bx, by, bw, bh, (249, 250, 250))
    c.rect(bx + 80, by + bh + 9, bw - 160, 16, (150, 154, 160), radius=3)  # the tray and its pens
    for i, pen in enumerate([(30, 32, 40), (30, 70, 170), (190, 40, 40)]):
        c.rect(bx + 140 + i * 90, by + bh + 4, 70, 10, pen, radius=5)
    black, blue, red = (28, 30, 38), (26, 66, 168), (186, 36, 36)
    colon = "：" if not k["english"] else ": "
    # the week
    gx, gy = bx + 28, by + 26
    pen_text(c, MARKER219, gx, gy, ui(rng, k, ["本周安排"], ["THIS WEEK"]), 24, black, "chrome")
    days = ui(rng, k, [["周一", "周二", "周三", "周四", "周五"]], [["MON", "TUE", "WED", "THU", "FRI"]])
    heads = ui(rng, k, [["爆破", "破碎", "发运"]], [["BLAST", "CRUSHER", "LOADS"]])
    lab, cw, rh = 96, 88, 74
    top = gy + 48
    for i, day in enumerate(days):
        pen_text(c, MARKER219, gx + lab + i * cw + 14, top, day, 17, black, "chrome")
    for j in range(len(heads) + 1):
        c.rect(gx, top + 30 + j * rh, lab + cw * 5, 2, mix(black, (255, 255, 255), 0.35))
    for i in range(6):
        c.rect(gx + lab + i * cw - 1, top, 2, 30 + rh * len(heads), mix(black, (255, 255, 255), 0.35))
    blast_day = 1 if rng.random() < 0.6 else 3
    cells = {(0, blast_day): ("14:00", red),
             (1, rng.choice([0, 2])): (ui(rng, k, ["换筛网"], ["SCREENS"]), blue),
             (1, 4): (ui(rng, k, ["保养"], ["SERVICE"]), blue)}
    for i in range(5):
        cells[(2, i)] = ("%dt" % rng.randrange(280, 620), black)
    for j, head in enumerate(heads):
        pen_text(c, MARKER219, gx + 8, top + 52 + j * rh, head, 16, black, "chrome")
        for i in range(5):
            if (j, i) in cells:
                text, ink = cells[(j, i)]
                pen_text(c, MARKER219, gx + lab + i * cw + 10, top + 52 + j * rh, text, 16, ink, "meta")
    y = top + 30 + rh * len(heads) + 26
    pen_text(c, MARKER219, gx, y, ui(rng, k, ["值班：{n}"], ["ON CALL: {n}"]).format(n=d[3]), 19, red, "meta")
    # the blast notice under its magnet
    nx, ny, nw, nh = gx + 10, y + 50, 330, 190
    c.rect(nx + 3, ny + 4, nw, nh, (214, 216, 218))
    c.rect(nx, ny, nw, nh, (255, 255, 255))
    c.rect(nx, ny, nw, 40, (230, 190, 30))
    c.text(nx + 16, ny + 9, ui(rng, k, ["爆破通知"], ["BLAST NOTICE"]), 17, (20, 20, 20), "chrome", bold=True)
    notice = [ui(rng, k, ["{d} 14:00 北侧二号台阶"], ["{d} 2:00 PM, north face, bench 2"]).format(d=days[blast_day]),
              ui(rng, k, ["听到长哨后撤到警戒线外"], ["Long whistle: everyone behind the barrier"]),
              ui(rng, k, ["爆破员：{n}"], ["Shotfirer: {n}"]).format(n=d[4]),
              ui(rng, k, ["安全员：{n}"], ["Safety: {n}"]).format(n=others219(rng, k, 1)[0])]
    for j, line in enumerate(notice):
        c.text(nx + 16, ny + 54 + j * 30, fit(c, line, 13, nw - 32), 13, (30, 30, 34), "meta")
    c.circle(nx + nw / 2 - 14, ny - 12, 28, (40, 120, 210))
    # the notes for the designer's day on site
    rx = bx + 600
    rw = bx + bw - 30 - rx
    c.rect(rx - 30, by + 24, 2, bh - 48, mix(black, (255, 255, 255), 0.35))
    head = ui(rng, k, ["设计 {n} 周四来场"], ["DESIGN: {n} HERE THURSDAY"]).format(n=d[0])
    pen_text(c, MARKER219, rx, by + 26, head, 21, black, "meta")
    c.rect(rx, by + 62, min(rw, in_marker(c, lambda c: c.width(head, 21))), 2, black)
    notes = [(d[1], pick(rng, k, ["钥匙在地磅房抽屉里", "旧牌子在二号库房"], ["keys in the weighbridge drawer", "old signs are in store two"]),
              blue, "meta"),
             (k["asker"], asked(rng, k, joined=True), black, "body"),
             (d[2], pick(rng, k, CHATTER219, EN_CHATTER219), red, "meta")]
    if rng.random() < 0.5:
        notes[0], notes[1] = notes[1], notes[0]
    y = by + 84
    for who, text, ink, role in notes:
        y = in_marker(c, spoken, rx, y, who + colon, text, 20, ink, "sender" if role == "body" else "meta", role, rw, 1.55) + 18
    jobs = ui(rng, k, [["灭火器年检", "急救箱补货", "洗轮机换喷嘴"]], [["FIRE EXTINGUISHERS DUE", "FIRST AID BOX TOP-UP", "WHEEL WASH JETS"]])
    y = max(y + 10, by + bh - 40 - 34 * len(jobs))
    for j, job in enumerate(jobs):
        c.rect(rx, y + 6 + j * 34, 16, 16, None, outline=black)
        if j == 1:  # one already done
            c.rect(rx + 3, y + 9 + j * 34, 10, 10, black)
        pen_text(c, MARKER219, rx + 28, y + j * 34, job, 17, black, "chrome")
    photographed(c, rng)
    return c, k["truth"]


def cx_intranet_post(rng, scale, fonts):
    """The aggregates firm's intranet, the sites group open on one post: its byline "Posted by" the asker over the
    title, her words with the request and a photo from the pit; the comments under it, the designer answering her,
    one member @-mentioning another, one more; the group's admins and what is coming up down the right, the
    signed-in member at the top."""
    entry = rng.choice(THREAD219)
    k = content219(rng, ([entry[0]], [entry[1]]), rng.choice(entry[2]))
    c = Canvas(1240, 900, scale, (243, 242, 241), fonts)
    fg, grey, rule = (32, 31, 30), (96, 94, 92), (225, 223, 221)
    accent = rng.choice([(0, 94, 140), (150, 70, 30), (70, 90, 40)])
    white = (255, 255, 255)
    d = k["decoys"]
    firm = pick(rng, k, *FIRM219)
    c.rect(0, 0, c.w, 52, accent)
    c.text(22, 14, ui(rng, k, ["{f} · 内网"], ["{f} · intranet"]).format(f=firm), 17, white, "chrome", bold=True)
    c.rect(400, 11, 420, 30, mix(accent, white, 0.2), radius=15)
    c.text(420, 17, ui(rng, k, ["搜索人员、群组和帖子"], ["Search people, groups and posts"]), 12, mix(accent, white, 0.8), "chrome")
    face(c, c.w - 46, 10, 32, d[5])
    c.text_right(c.w - 56, 17, d[5], 13, white, "meta")
    # the groups
    c.text(24, 74, ui(rng, k, ["我的群组"], ["My groups"]), 13, grey, "chrome", bold=True)
    groups = ui(rng, k, [["各场区", "安全生产", "车队与运输", "社区与环境", "食堂菜单"]],
                [["Sites & quarries", "Safety", "Fleet & haulage", "Community", "Canteen"]])
    for i, g in enumerate(groups):
        if i == 0:
            c.rect(12, 98 + i * 36, 196, 32, mix((243, 242, 241), accent, 0.14), radius=6)
        c.rect(24, 106 + i * 36, 16, 16, mix(accent, white, 0.17 * i), radius=4)
        c.text(50, 104 + i * 36, fit(c, g, 13, 150), 13, fg, "chrome", bold=i == 0)
    # the post
    mx, mw = 228, 660
    c.rect(mx, 70, mw, 70, white, radius=8, outline=rule)
    c.text(mx + 20, 82, groups[0], 18, fg, "chrome", bold=True)
    c.text(mx + 20, 112, ui(rng, k, ["{n} 位成员 · 公开群组"], ["{n} members · public group"]).format(n=rng.randrange(180, 900)), 12, grey, "meta")
    y = 154
    x, w = mx + 20, mw - 40
    context = pick(rng, k, [entry[3][0]], [entry[3][1]])
    text = asked(rng, k, joined=rng.random() < 0.5)
    body = wrap(c, context, 14, w) + wrap(c, text, 14, w)
    title = capital(pick(rng, k, ["求助：{d}", "关于{d}"], ["Help wanted: {d}", "Our {d}"]).format(d=k["deliverable"]))
    ph = 200
    h = 78 + 17 * 1.4 * len(wrap(c, title, 17, w)) + 6 + 14 * 1.7 * len(body) + 8 + ph + 20
    c.rect(mx, y, mw, h, white, radius=8, outline=rule)
    face(c, x, y + 18, 42, k["asker"])
    named(c, x + 54, y + 20, ui(rng, k, ["由 {n} 发布"], ["Posted by {n}"]).format(n=k["asker"]), k["asker"], 14, fg, "meta", bold=True)
    c.text(x + 54, y + 42, ui(rng, k, ["3小时前 · {g}"], ["3 hours ago · {g}"]).format(g=groups[0]), 12, grey, "time")
    c.text_right(x + w, y + 20, "···", 16, grey, "chrome")
    yy = lines_at(c, x, y + 78, title, 17, fg, "meta", w, 1.4, bold=True) + 6
    yy = lines_at(c, x, yy, context, 14, fg, "meta", w, 1.7)
    yy = lines_at(c, x, yy, text, 14, fg, "body", w, 1.7) + 8
    if (entry[4] or rng.choice(["lake", "face"])) == "lake":
        pit_lake(c, x, yy, w, ph)
    else:
        benches(c, x, yy, w, ph, rng.choice(ROCK219))
        stockpile(c, x + 40, yy + ph * 0.58, 150, ph * 0.4, SAND219)
    y += h + 10
    c.rect(mx, y, mw, 40, white, radius=8, outline=rule)
    c.text(x, y + 11, ui(rng, k, ["赞 {a}   评论 3   分享"], ["{a} likes   3 comments   Share"]).format(a=rng.randrange(6, 60)), 12, grey,
           "chrome")
    y += 52
    comments = [(d[0], ui(rng, k, ["回复 {n}"], ["Replying to {n}"]).format(n=k["asker"]), pick(rng, k, ACKS219, EN_ACKS219)),
                (d[1], None, "@%s %s" % (apart219(d[1], d[2], d[5]), pick(rng, k, ["周五的安全会你去吗？", "洗轮机那边今天谁值班？"],
                                                   ["are you at Friday's safety briefing?", "who's on the wheel wash today?"]))),
                (d[3], None, pick(rng, k, ["去年的照片还在共享盘里，可以挑几张", "+1，我手机里也有几张好的"],
                                  ["Last year's photos are still on the shared drive if you want some",
                                   "+1, I've a few good ones on my phone too"]))]
    stamps = ui(rng, k, [["2小时前", "1小时前", "40分钟前"]], [["2h", "1h", "40m"]])
    for (who, to, said), when in zip(comments, stamps):
        tl = wrap(c, said, 14, w - 54)
        ch = 44 + (18 if to else 0) + 21 * len(tl)
        if y + ch > c.h - 16:
            break
        c.rect(mx, y, mw, ch, white, radius=8, outline=rule)
        face(c, x, y + 14, 34, who)
        c.text(x + 46, y + 12, fit(c, who, 13, w - 160), 13, fg, "meta", bold=True)
        c.text_right(x + w, y + 13, when, 11, grey, "time")
        yy = y + 32
        if to:
            c.text(x + 46, yy, fit(c, to, 12, w - 54), 12, accent, "quote")
            yy += 18
        for line in tl:
            c.text(x + 46, yy, line, 14, fg, "meta")
            yy += 21
        y += ch + 8
    # the side column
    sx = mx + mw + 20
    sw = c.w - sx - 24
    c.rect(sx, 70, sw, 160, white, radius=8, outline=rule)
    c.text(sx + 18, 86, ui(rng, k, ["群管理员"], ["Group admins"]), 14, fg, "chrome", bold=True)
    for i, m in enumerate([d[3], d[4]]):
        face(c, sx + 18, 122 + i * 48, 32, m)
        c.text(sx + 60, 124 + i * 48, fit(c, m, 13, sw - 80), 13, fg, "meta")
        c.text(sx + 60, 142 + i * 48, ui(rng, k, ["管理员"], ["Admin"]), 11, grey, "chrome")
    c.rect(sx, 246, sw, 190, white, radius=8, outline=rule)
    c.text(sx + 18, 262, ui(rng, k, ["近期安排"], ["Coming up"]), 14, fg, "chrome", bold=True)
    events = ui(rng, k, [["3月20日 爆破安全培训", "3月25日 联络小组会议", "4月2日 破碎站停机检修"]],
                [["20 Mar  blasting safety training", "25 Mar  liaison group meeting", "2 Apr  crusher shutdown"]])
    for i, e in enumerate(events):
        c.text(sx + 18, 296 + i * 44, fit(c, e, 13, sw - 36), 13, fg, "meta")
    return c, k["truth"]


def cx_layout_toasts(rng, scale, fonts):
    """The in-house designer's layout program, the quarry's site map board on its artboard (the map, its pins and
    labels, the visitors' rule), the layers down the right; the desktop's notifications stacked over the lower right:
    a colleague's chat message, the asker's "shared a folder with you" with her note holding the request expanded,
    and the day's safety briefing with its organiser."""
    k = content219(rng, *novel.item(rng, TOAST219))
    c = Canvas(1360, 820, scale, (56, 56, 60), fonts)
    fg, grey, light = (228, 228, 232), (150, 150, 158), (74, 74, 80)
    d = k["decoys"]
    me = d[0]
    site = pick(rng, k, *QUARRY219)
    c.rect(0, 0, c.w, 30, (40, 40, 44))
    c.text(16, 7, ui(rng, k, ["文件   编辑   对象   文字   选择   视图   窗口"], ["File   Edit   Object   Type   Select   View   Window"]), 12, fg,
           "chrome")
    face(c, c.w - 36, 4, 22, me)
    c.text_right(c.w - 44, 7, me, 12, fg, "meta")
    tab = ui(rng, k, ["{s}_场区导览图_v3"], ["{s}_site_map_v3"]).format(s=site)
    c.rect(52, 34, c.width(tab, 12) + 28, 28, light, radius=4)
    c.text(66, 40, tab, 12, fg, "chrome")
    c.rect(0, 30, 44, c.h - 30, (44, 44, 48))
    for i in range(11):
        c.rect(12, 46 + i * 34, 20, 20, mix(light, fg, 0.35 if i == 0 else 0.12), radius=4)
    # the artboard
    ax, ay, aw, ah = 120, 96, 720, 500
    c.rect(ax + 4, ay + 5, aw, ah, (34, 34, 38))
    c.rect(ax, ay, aw, ah, (255, 255, 255))
    c.text(ax, ay - 22, ui(rng, k, ["画板 1"], ["Artboard 1"]), 11, grey, "chrome")
    band = rng.choice([(230, 170, 30), (20, 70, 130), (40, 110, 70)])
    c.rect(ax, ay, aw, 70, band)
    c.text(ax + 28, ay + 18, ui(rng, k, ["{s} 场区导览"], ["{s}: site map"]).format(s=site), 26, (255, 255, 255), "meta", bold=True)
    mx, my, mw, mh = ax + 24, ay + 90, aw - 250, ah - 110
    paper = Canvas(c.w, c.h, c.s, (236, 232, 214), c.fonts_spec)  # drawn apart so the contours stop at the map's frame
    terrain(paper, rng, mx, my, mw, mh, (236, 232, 214), (120, 170, 200), lane=7)
    box = (c.px(mx), c.px(my), c.px(mx + mw), c.px(my + mh))
    c.image.paste(paper.image.crop(box), box[:2])
    c.rect(mx, my, mw, mh, None, outline=(120, 120, 120))
    places = ui(rng, k, [["地磅", "破碎站", "办公室", "访客停车"]], [["Weighbridge", "Crusher", "Office", "Visitor parking"]])
    spots = [(0.3, 0.84), (0.6, 0.38), (0.16, 0.2), (0.72, 0.72)]
    pins = [(200, 50, 40), (40, 90, 160), (40, 130, 80), (230, 150, 20)]
    for (u, v), place, colour in zip(spots, places, pins):
        px, py = mx + mw * u, my + mh * v
        map_pin(c, px, py, colour)
        c.text(px + 12, py - 22, place, 12, (30, 30, 30), "meta", bold=True)
    kx = mx + mw + 24
    c.text(kx, my, ui(rng, k, ["图例"], ["Key"]), 15, (30, 30, 30), "meta", bold=True)
    for j, (place, colour) in enumerate(zip(places, pins)):
        c.circle(kx, my + 34 + j * 32, 14, colour)
        c.text(kx + 22, my + 32 + j * 32, place, 13, (30, 30, 30), "meta")
    rules = ui(rng, k, [["所有访客须先到办公室登记", "场内限速 15", "爆破期间禁止进入"]],
               [["All visitors report to the office", "Site speed limit 15", "No entry during blasting"]])
    yy = my + 180
    for line in rules:
        yy = lines_at(c, kx, yy, line, 13, (30, 30, 30), "meta", 200, 1.45) + 6
    c.rect(44, c.h - 26, c.w - 344, 26, (44, 44, 48))
    c.text(60, c.h - 20, ui(rng, k, ["66.7%    画板 1 / 1    CMYK"], ["66.7%    Artboard 1 of 1    CMYK"]), 11, grey, "chrome")
    # the layers
    rx = c.w - 300
    c.rect(rx, 30, 300, c.h - 30, (48, 48, 52))
    c.rect(rx, 30, 1, c.h - 30, (30, 30, 34))
    c.text(rx + 16, 44, ui(rng, k, ["图层"], ["Layers"]), 13, fg, "chrome", bold=True)
    layers = ui(rng, k, [["标题栏", "地图", "图钉", "图例", "须知", "背景"]], [["Title band", "Map", "Pins", "Key", "Rules", "Background"]])
    for i, layer in enumerate(layers):
        if i == 1:
            c.rect(rx + 8, 72 + i * 32, 284, 28, mix((48, 48, 52), (80, 140, 240), 0.4), radius=3)
        c.rect(rx + 18, 79 + i * 32, 14, 14, None, outline=grey)
        c.text(rx + 44, 76 + i * 32, layer, 12, fg, "chrome")
    # the notifications
    nx, nw = c.w - 396, 380
    y = 300
    card, cfg, cgrey = (250, 250, 252), (24, 26, 30), (100, 104, 112)

    chat = (ui(rng, k, ["场聊"], ["Benchtalk"]), ui(rng, k, ["刚刚"], ["now"]), d[2],
            [fit(c, pick(rng, k, CHATTER219, EN_CHATTER219), 13, nw - 28)], "meta", (), False)
    verb = ui(rng, k, ["{n} 共享给你一个文件夹"], ["{n} shared a folder with you"]).format(n=k["asker"])
    folder = pick(rng, k, ["{d} 现场照片", "{d} 参考"], ["{D} - site photos", "{D} refs"]).format(d=k["deliverable"], D=capital(k["deliverable"]))
    shared = (ui(rng, k, ["云盘"], ["Drive"]), ui(rng, k, ["5分钟前"], ["5m ago"]), fit(c, verb, 14, nw - 28),
              [fit(c, folder, 13, nw - 28)] + wrap(c, asked(rng, k, joined=True), 13, nw - 28), "body",
              tuple(ui(rng, k, [["打开", "稍后"]], [["Open", "Later"]])), True)
    briefing = (ui(rng, k, ["日历"], ["Calendar"]), ui(rng, k, ["14:00"], ["2:00 PM"]), ui(rng, k, ["安全例会 14:00"], ["Safety briefing, 2 PM"]),
                [fit(c, ui(rng, k, ["组织者：{n}"], ["Organiser: {n}"]).format(n=d[1]), 13, nw - 28)], "meta", (), False)
    stack = [chat, shared, briefing]
    note_stack(c, rng, k, nx, y, nw, stack, (card, cfg, cgrey), (24, 24, 28))
    return c, k["truth"]


def cx_form_mail(rng, scale, fonts):
    """A form's response mailed to the design inbox and read on a phone: the forms robot as the sender, the design
    inbox and the asker's line manager in the header, then the answers one under another, the asker's name the
    first of them, her site, her manager, what she needs, its size and when by, and a note naming who has the site
    photos. The answers run on under the mail app's bar at the foot."""
    k = content219(rng, *novel.item(rng, FORM219), no_size=0.15, no_deadline=0.1)
    th = gen.THEMES[rng.choice(["white", "dark", "blue"])]
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey, rule, accent = th["text"], th["grey"], th["rule"], th["link"]
    d = k["decoys"]
    site = pick(rng, k, *QUARRY219)
    domain = MAIL_DOMAIN219[1 if k["english"] else 0]
    gen.status_bar(c, th, rng)
    c.text(14, 38, ui(rng, k, ["< 收件箱"], ["< Inbox"]), 16, accent, "chrome")
    for i in range(3):  # archive, delete, more
        c.rect(c.w - 110 + i * 36, 41, 18, 16, None, outline=accent)
    x, w = 16, c.w - 32
    form = ui(rng, k, ["设计与印刷申请"], ["Design & print request"])
    subject = ui(rng, k, ["新回复：{f}"], ["New response: {f}"]).format(f=form)
    y = lines_at(c, x, 76, subject, 18, fg, "meta", w, 1.4, bold=True) + 8
    robot = ui(rng, k, ["表单助手"], ["Forms"])
    face(c, x, y, 40, robot)
    c.text(x + 52, y, robot, 15, fg, "meta", bold=True)
    c.text_right(x + w, y + 2, ui(rng, k, ["07:36"], ["7:36 AM"]), 12, grey, "time")
    c.text(x + 52, y + 21, fit(c, "noreply@forms.%s" % domain, 12, w - 60), 12, grey, "meta")
    y += 50
    c.text(x, y, fit(c, ui(rng, k, ["收件人：设计组"], ["To: Design team"]), 12, w), 12, grey, "meta")
    c.text(x, y + 18, fit(c, ui(rng, k, ["抄送：{n}"], ["Cc: {n}"]).format(n=d[1]), 12, w), 12, grey, "meta")
    y += 46
    c.rect(x, y, w, 1, rule)
    y += 14
    y = lines_at(c, x, y, ui(rng, k, ["「{f}」收到一条新回复："], ["Your form \"{f}\" has a new response:"]).format(f=form), 13, fg, "chrome", w) + 6
    note = pick(rng, k, ["现场照片在{n}那里，直接找他要。", "去年那版是{n}做的，可以参考。"],
                ["{n} has photos from the site, just ask.", "{n} did last year's, worth a look."]).format(n=d[2])
    empty = ui(rng, k, ["（未填写）"], ["(no answer)"])
    answers = [(ui(rng, k, ["您的姓名"], ["Your name"]), k["asker"], "sender"),
               (ui(rng, k, ["所在场区"], ["Site"]), site, "meta"),
               (ui(rng, k, ["直属主管"], ["Line manager"]), d[1], "meta"),
               (ui(rng, k, ["需要设计什么？"], ["What do you need designed?"]), asked(rng, k, size=False, deadline=False), "body"),
               (ui(rng, k, ["成品尺寸"], ["Finished size"]), k["size_text"] or empty, "body" if k["size_text"] else "chrome"),
               (ui(rng, k, ["什么时候要？"], ["When do you need it?"]), due(k) or empty, "body" if due(k) else "chrome"),
               (ui(rng, k, ["数量"], ["Quantity"]), str(rng.choice([50, 100, 200, 500])), "meta"),
               (ui(rng, k, ["其他说明"], ["Anything else?"]), note, "meta")]
    bottom = c.h - 60
    box = mix(th["bg"], fg, 0.04)
    for q, a, role in answers:
        lines = wrap(c, a, 14, w - 28)
        h = 44 + 20 * len(lines)
        if y + h > bottom:
            break
        c.rect(x, y, w, h - 6, box, radius=8)
        c.text(x + 14, y + 8, q, 12, grey, "chrome")
        for j, line in enumerate(lines):
            c.text(x + 14, y + 27 + j * 20, line, 14, fg if role != "chrome" else grey, role)
        y += h
    c.rect(0, c.h - 56, c.w, 56, th["bar"])
    c.rect(0, c.h - 56, c.w, 1, rule)
    for i, label in enumerate(ui(rng, k, [["回复", "转发", "查看全部回复"]], [["Reply", "Forward", "View all responses"]])):
        c.text(24 + i * 110, c.h - 38, label, 13, accent, "chrome")
    return c, k["truth"]


def cx_meeting_minutes(rng, scale, fonts):
    """The monthly site meeting's minutes open in a PDF viewer: the page thumbnails down the left, the page with its
    title, date and room, the chair, the minute-taker and who was there, the safety and production items, and the
    actions table (what, raised by, owner, by when), the asker's row the design request with its size and its date;
    the viewer's own toolbar with the file's name and the signed-in reader."""
    k = content219(rng, *novel.item(rng, MINUTES219), no_size=0.1, no_deadline=0.1)
    c = Canvas(1280, 900, scale, (82, 86, 92), fonts)
    fg, grey, rule = (26, 28, 32), (104, 106, 112), (200, 202, 206)
    tool, tool_fg = (50, 52, 56), (226, 228, 232)
    d = k["decoys"]
    site = pick(rng, k, *QUARRY219)
    c.rect(0, 0, c.w, 46, tool)
    name = ui(rng, k, ["{s}_3月例会纪要.pdf"], ["{s} - March site meeting minutes.pdf"]).format(s=site)
    c.text(20, 14, fit(c, name, 14, 520), 14, tool_fg, "chrome")
    c.text(600, 14, "1 / 3", 13, tool_fg, "chrome")
    c.text(680, 14, "−   100%   +", 13, tool_fg, "chrome")
    face(c, c.w - 44, 8, 30, d[0])
    c.text_right(c.w - 54, 14, d[0], 13, tool_fg, "meta")
    c.rect(0, 46, 150, c.h - 46, (64, 66, 72))
    for i in range(3):
        c.rect(30, 66 + i * 150, 90, 124, (250, 250, 250) if i else (255, 255, 255), outline=(120, 170, 240) if i == 0 else None)
        for j in range(8):
            c.rect(40, 80 + i * 150 + j * 12, 70 - (j % 3) * 12, 3, (200, 200, 204))
        c.text(70, 194 + i * 150, str(i + 1), 11, tool_fg, "chrome")
    # the page
    px, pw = 200, 860
    c.rect(px + 4, 66, pw, c.h, (50, 52, 58))
    c.rect(px, 62, pw, c.h, (255, 255, 255))
    x, w = px + 60, pw - 120
    title = ui(rng, k, ["{s} 3月生产与安全例会纪要"], ["{s}: site meeting, March - minutes"]).format(s=site)
    y = lines_at(c, x, 100, title, 20, fg, "meta", w, 1.4, bold=True) + 8
    c.text(x, y, ui(rng, k, ["时间：2025年3月14日 07:30   地点：地磅房二楼会议室"], ["Fri 14 March 2025, 7:30 am · Weighbridge office, upstairs"]),
           12, grey, "time")
    y += 24
    c.text(x, y, ui(rng, k, ["主持：{a}    记录：{b}"], ["Chair: {a}    Minutes: {b}"]).format(a=d[1], b=d[5]), 12, grey, "meta")
    y += 22
    present = [d[1], d[5], k["asker"], d[2], d[3], d[4], d[0]]
    rng.shuffle(present)
    sep = "、" if not k["ui_en"] else ", "
    y = lines_at(c, x, y, ui(rng, k, ["出席："], ["Present: "]) + sep.join(present), 12, grey, "meta", w, 1.5) + 8
    c.rect(x, y, w, 1, rule)
    y += 18
    items = [(ui(rng, k, ["一、安全"], ["1. Safety"]),
              pick(rng, k, ["本月无工伤。{n}提醒：周二爆破前后，便道两头各派一人看守，外来车辆一律在地磅房等候。"],
                   ["No injuries this month. {n} reminded everyone that the haul road is manned at both ends around Tuesday's "
                    "shot and visiting lorries wait at the weighbridge."]).format(n=d[3])),
             (ui(rng, k, ["二、生产"], ["2. Production"]),
              pick(rng, k, ["二号筛网已换，产量恢复。料堆测量由{n}月底完成。"],
                   ["Screen deck two is replaced and output is back up. {n} to survey the stockpiles at month end."]).format(n=d[4]))]
    for head, text in items:
        c.text(x, y, head, 15, fg, "meta", bold=True)
        y = lines_at(c, x, y + 28, text, 13, fg, "meta", w, 1.6) + 12
    c.text(x, y, ui(rng, k, ["三、行动项"], ["3. Actions"]), 15, fg, "meta", bold=True)
    y += 30
    heads = ui(rng, k, [["序号", "事项", "提出", "负责", "期限"]], [["No.", "Action", "Raised by", "Owner", "By"]])
    cols = [0, 40, 316, 470, 614, w]
    tasks = pick(rng, k, [[("洒水车水泵维修", "3月21日"), ("东坡排水沟清淤", "3月24日"), ("炸药库围栏加高", "4月3日")]],
                 [[("Fix the bowser pump", "21 Mar"), ("Clear the east bank drains", "24 Mar"), ("Raise the magazine fence", "3 Apr")]])
    rows = [(t, r, o, b, "meta") for (t, b), r, o in zip(tasks, [d[2], d[3], d[4]], [d[4], d[2], others219(rng, k, 1)[0]])]
    action = pick(rng, k, ["{d}：请设计出稿"], ["Design to draw up the {d}"]).format(d=k["deliverable"])
    if k["size_text"]:
        action += pick(rng, k, ["（{s}）"], [" ({s})"]).format(s=k["size_text"])
    rows.insert(rng.randrange(1, 3), (action, k["asker"], d[0], dash(due(k)), "body"))
    c.rect(x, y, w, 28, (240, 241, 243))
    for cx_, head in zip(cols, heads):
        c.text(x + cx_ + 8, y + 6, head, 12, fg, "chrome", bold=True)
    top = y
    y += 28
    for n, (task, raiser, owner, by, role) in enumerate(rows):
        mine = role == "body"
        cells = [(str(n + 1), "meta"), (task, role), (raiser, "sender" if mine else "meta"), (owner, "meta"),
                 (by, role if mine else "time")]
        wrapped = [wrap(c, text, 13, cols[i + 1] - cols[i] - 16) if i in (1, 4) else [text] for i, (text, _) in enumerate(cells)]
        h = 14 + 20 * max(len(lines) for lines in wrapped)
        c.rect(x, y, w, 1, rule)
        for i, ((_, cell_role), lines) in enumerate(zip(cells, wrapped)):
            for j, line in enumerate(lines):
                c.text(x + cols[i] + 8, y + 7 + j * 20, line, 13, fg, cell_role)
        y += h
    c.rect(x, y, w, 1, rule)
    for cx_ in cols:
        c.rect(x + min(cx_, w - 1), top, 1, y - top, rule)
    y += 26
    c.text(x, y, ui(rng, k, ["四、其他事项"], ["4. Any other business"]), 15, fg, "meta", bold=True)
    y = lines_at(c, x, y + 28, pick(rng, k, ["村委会反映周末运输车太多，{n}去和车队商量错开时间。"],
                                    ["The parish council asked for fewer lorries at weekends; {n} to talk to the hauliers about it."])
                 .format(n=d[2]), 13, fg, "meta", w, 1.6) + 16
    c.text(x, y, ui(rng, k, ["下次例会：4月11日 周五 07:30，同一地点。"], ["Next meeting: Fri 11 April, 7:30 am, same room."]), 13, fg, "time")
    c.text(x, c.h - 40 if c.h - 40 > y + 40 else y + 40, ui(rng, k, ["纪要分发：全体出席人员"], ["Circulated to everyone present"]), 11, grey,
           "chrome")
    return c, k["truth"]


LOOKS219 = {name[3:]: f for name, f in globals().items() if name.startswith("cx_")}


if __name__ == "__main__":
    novel.main_of(LOOKS219, "novel219.")
