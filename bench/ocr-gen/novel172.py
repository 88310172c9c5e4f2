#!/usr/bin/python3 -B
"""A hundred-and-seventy-second group of screens, all from typewriter and radio repairers (the
repair shop's bench crew in a group chat on a phone with a repair tag and a
photo of a wireless set on the bench in it, a wireless club's weekly net in a
web chat room with its list of who is on, the shop manager's mail in a
desktop client's three panes with a supplier's original message under it, a
vintage wireless community's thread with its votes and comments, the
workshop system open on a design request record with a snackbar over it, a
typed memo photographed on the bench beside a typewriter and signed by hand,
a calendar invitation open on a phone, the shop's web orders with one
customer's order open in a drawer), with names, deliverables, asks, sizes,
deadlines, labels and chatter of their own.

For evaluation only: these looks and this vocabulary are never trained or
tuned on, so the score on them is a check of how far the engine reads screens
it was not fitted to. Keep this file out of every training command; score
the set once.

  /usr/bin/python3 -B novel172.py --out DIR [--seed novel172] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel172.<look>", held out), so score.py reads the set
unchanged.
"""

import gen
import novel
from draw import Canvas
from novel import asked, capital, chip, dash, due, face, lines_at, mix, pick, wrap
from novel5 import fit, ui
from novel16 import chat_end, chat_feed, face_rows, in_pen, named, pen_text, photographed
from novel130 import hide_under
from novel160 import line, poly

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

COMMON172 = "尹薛贾郝雷黎钱白"
RARE172 = "卯刀"
GIVEN172 = ["键秋", "铿言", "波宁", "音澈", "铃远", "讯安", "律舟", "簧生", "声澈", "弦宁", "墨澜", "律泉", "键澄"]
EN_FIRST172 = ["Thelma", "Elmer", "Velma", "Harold", "Rita", "Walter", "Brenda", "Ronald"]
EN_LAST172 = ["Keysell", "Spindler", "Capstick", "Voller", "Inchley", "Swaffield", "Leverett", "Tickell", "Whiston", "Ingledew"]
PINYIN172 = ["Yin Jianqiu", "Xue Kengyan", "Jia Boning", "Hao Lingyuan", "Lei Shengche", "Qian Molan"]

ASKS172 = ["能不能劳烦设计给做个{d}", "{d}想请设计出个样", "咱们想弄一个{d}，有劳设计", "求设计同事给拾掇个{d}"]
EN_ASKS172 = ["Could design type us up a {d}?", "Could design tune up a {d} for us?", "Could design tap out a {d} for us?",
              "We'd be tickled with a {d}"]
# a customer writes to the shop about her own machine
ORDER_ASKS172 = ["想请店里的设计帮我做{d}", "{d}可否请你们设计一下", "麻烦给我这台老机器配个{d}"]
EN_ORDER_ASKS172 = ["Could your designer draw up the {d} for me?", "I'd like your designer to do the {d}",
                    "Would your designer mind doing the {d} for my machine?"]
# window boards and walls are measured large, tags and cards small, tin lids square, dials across the glass,
# leaflets and guides as pages, posts in pixels
LARGE172 = ([("宽2.9米 高0.58米", "2.9m×0.58m"), ("165×95厘米", "165cm×95cm"), ("1950×880mm", "1950mm×880mm"), ("A1 横向张贴", "A1")],
            [("2.9 m across, 0.58 m deep", "2.9m×0.58m"), ("165 x 95 cm", "165cm×95cm"), ("1950 x 880 mm", "1950mm×880mm"),
             ("A1, posted sideways", "A1")])
SMALL172 = ([("105×68毫米", "105mm×68mm"), ("A7 正反印", "A7"), ("9.3×5.7cm", "9.3cm×5.7cm"), ("128×82毫米", "128mm×82mm")],
            [("105 x 68 mm", "105mm×68mm"), ("A7, double-sided on card", "A7"), ("9.3 by 5.7 cm", "9.3cm×5.7cm")])
TIN172 = ([("57×57毫米", "57mm×57mm"), ("53×53mm 圆形", "53mm×53mm")], [("57 x 57 mm", "57mm×57mm"), ("53 by 53 mm, round", "53mm×53mm")])
DIAL172 = ([("268×96毫米", "268mm×96mm"), ("宽29.5厘米 高10.5厘米", "29.5cm×10.5cm"), ("185×142mm", "185mm×142mm")],
           [("268 x 96 mm", "268mm×96mm"), ("29.5 cm wide by 10.5 cm high", "29.5cm×10.5cm"), ("185 by 142 mm", "185mm×142mm")])
PAGE172 = ([("A4 对开折", "A4"), ("208×276毫米", "208mm×276mm"), ("B6 锁线 32页", "B6")],
           [("A4, in a zigzag fold", "A4"), ("208 x 276 mm", "208mm×276mm"), ("B6, sewn, 32pp", "B6")])
SCREEN172 = ([("1080*1530 竖图", "1080×1530"), ("1920*760 横幅", "1920×760"), ("1170*1520", "1170×1520")],
             [("1080 x 1530 px, upright", "1080×1530"), ("1920 by 760 for the website", "1920×760"), ("1170 x 1520", "1170×1520")])
# what each look's asker is most likely to want, each with the sizes it is measured in
CHAT172 = [(("老机器新生长图", "老机器新生"), ("good-as-new restoration graphic", "good-as-new"), [SCREEN172]),
           (("取机通知卡", "取机通知卡"), ("ready-for-collection card", "ready-for-collection"), [SMALL172]),
           (("旧机器义修日海报", "旧机器义修"), ("fix-it Saturday poster", "fix-it Saturday"), [LARGE172, SCREEN172])]
NET172 = [(("矿石机组装课海报", "矿石机组装课"), ("crystal set build night poster", "crystal set"), [LARGE172, SCREEN172]),
          (("短波收听夜宣传图", "短波收听夜"), ("shortwave listening night graphic", "listening night"), [SCREEN172]),
          (("俱乐部呼号胸章", "呼号胸章"), ("club callsign badge", "callsign badge"), [SMALL172])]
# the supplier's original message that the asker's mail answers
MAIL172 = [(("色带铁盒盒盖贴", "色带铁盒"), ("ribbon tin lid label", "ribbon tin"), [TIN172],
            ("您好，新一批铁盒色带快到了，盒盖是空白的。贵店如需印自己的标贴，请把图样和尺寸发给我们，我们贴好再发货。",
             "Hello, the next batch of ribbons in tins is nearly here, with plain lids. If you'd like your own label on "
             "them, send us the artwork and its size and we'll apply them before dispatch.")),
           (("零配件目录册", "零配件目录"), ("spares catalogue", "spares catalogue"), [PAGE172],
            ("您好，附件是今年的配件价目。您上次说想把常用配件编成一本小目录给客人翻，编号请以这份为准。",
             "Hello, this year's parts list is attached. You mentioned putting the common spares into a little "
             "catalogue for customers to leaf through; please keep to the numbers in it.")),
           (("柜台展示卡头", "展示卡头"), ("counter display header card", "display header"), [PAGE172, SMALL172],
            ("您好，贵店订的柜台展示架已经备好，顶部留了一个卡头的插槽，可以插你们自己的卡片，图纸在附件里。",
             "Hello, the counter display stand you ordered is ready. There's a slot along the top for a header card of "
             "your own; the drawing is attached."))]
FORUM172 = [(("刻度盘玻璃图样重绘", "刻度盘"), ("dial glass artwork redraw", "dial glass"), [DIAL172]),
            (("电路图重绘", "电路图"), ("redrawn circuit diagram", "circuit diagram"), [PAGE172]),
            (("修复教程封面", "修复教程"), ("restoration guide cover", "restoration guide"), [PAGE172, SCREEN172])]
RECORD172 = [(("修后保固卡", "保固卡"), ("after-repair guarantee slip", "guarantee slip"), [SMALL172]),
             (("店门玻璃字", "店门玻璃字"), ("set of shop door transfers", "door transfers"), [LARGE172]),
             (("维修工单抬头", "工单抬头"), ("repair docket letterhead", "repair docket"), [PAGE172])]
MEMO172 = [(("打字机展品铭卡", "展品铭卡"), ("set of typewriter exhibit labels", "exhibit labels"), [SMALL172]),
           (("盲打夜校海报", "盲打夜校"), ("touch typing night school poster", "night school"), [LARGE172]),
           (("临街橱窗底板", "橱窗底板"), ("street window dressing board", "window dressing"), [LARGE172])]
INVITE172 = [(("开放日参观导引图", "参观导引"), ("open day walk-round plan", "walk-round plan"), [PAGE172, SCREEN172]),
             (("老电台展签名背板", "签名背板"), ("vintage wireless show signing wall", "signing wall"), [LARGE172]),
             (("修理铺周年明信片", "周年明信片"), ("workshop anniversary postcard", "anniversary postcard"), [SMALL172])]
ORDER172 = [(("打字机机身烫金贴", "烫金贴"), ("gold typewriter body transfers", "body transfers"), [SMALL172]),
            (("收音机后盖铭牌", "后盖铭牌"), ("wireless back cover plate", "back cover plate"), [SMALL172, TIN172]),
            (("调谐刻度面板", "调谐刻度"), ("tuning scale face", "tuning scale"), [DIAL172])]

SIZE_FORMS172 = ["版面放成{s}", "出图定在{s}", "尺寸按着{s}走"]
EN_SIZE_FORMS172 = ["turned out at {s}", "printed off at {s}", "bang on {s}"]
DEADLINES172 = [("无线电展开幕前", "无线电展开幕"), ("11月8日中午前", "11月8日中午"), ("周二进货前", "周二进货"), ("打字比赛前", "打字比赛"),
                ("老街夜市前", "老街夜市"), ("开播纪念日前", "开播纪念日")]
EN_DEADLINES172 = [("before the wireless fair opens", "wireless fair opens"), ("by noon on the 8th", "noon on the 8th"),
                   ("before Tuesday's delivery", "Tuesday's delivery"), ("ahead of the typing contest", "typing contest"),
                   ("before the late-night market", "late-night market")]
DEADLINE_FORMS172 = ["{t}一准得好", "{t}就要拿出来用", "{t}交来就赶得上"]
EN_DEADLINE_FORMS172 = ["wrapped and ready {t}", "sorted and printed {t}", "{t}, please and thanks"]
# a customer's dates are her own or the shows she goes to, not the shop's deliveries
ORDER_DEADLINES172 = ([("父亲七十大寿前", "父亲七十大寿"), ("11月8日中午前", "11月8日中午"), ("无线电展开幕前", "无线电展开幕")],
                      [("before Grandad's ninetieth", "Grandad's ninetieth"), ("by noon on the 8th", "noon on the 8th"),
                       ("before the wireless fair opens", "wireless fair opens")])
ORDER_DEADLINE_FORMS172 = (["{t}想拿到手", "{t}能寄到就好"], ["{t} if your bench allows", "could it reach me {t}?"])
CHATTER172 = ["那台手提打字机的色带又卡了", "6V6到货了，放二号抽屉", "烙铁架子谁挪走了", "有客人打电话问短波天线", "信号发生器借给隔壁钟表铺了"]
EN_CHATTER172 = ["The portable's ribbon has jammed again", "Box of 6V6s came, in drawer two", "Who moved the iron stand?",
                 "Someone rang about shortwave aerials", "Lent the signal generator to the clock shop"]
ACKS172 = ["好，先把要用的照片发我", "收到，周末出两稿", "行，我先照老样子描一版", "没问题，上面印的字谁来拍板？"]
EN_ACKS172 = ["Sure, send me the photos you want on it", "Two drafts by the weekend", "I'll start from the old one and tidy it up",
              "Fine, who checks the words?"]


person172 = novel.person_of(EN_FIRST172, EN_LAST172, PINYIN172, ["Yin", "Xue", "Hao"], RARE172, COMMON172, GIVEN172,
                            rare_share=0.02)


WORDS172 = dict(person=person172, asks=(ASKS172, EN_ASKS172), deadlines=(DEADLINES172, EN_DEADLINES172),
                size_forms=(SIZE_FORMS172, EN_SIZE_FORMS172), deadline_forms=(DEADLINE_FORMS172, EN_DEADLINE_FORMS172),
                mend=novel.as_written)


content172 = novel.content_of(WORDS172, EN_FIRST172, EN_LAST172)
order172 = novel.content_of(dict(WORDS172, asks=(ORDER_ASKS172, EN_ORDER_ASKS172), deadlines=ORDER_DEADLINES172,
                                 deadline_forms=ORDER_DEADLINE_FORMS172), EN_FIRST172, EN_LAST172)


def when172(rng, k):
    return ui(rng, k, ["刚刚", "12分钟前", "16:42", "昨天 19:07"], ["just now", "12 min ago", "4:42 PM", "Yesterday 7:07 PM"])


def others172(rng, k, n):
    """n more people of the screen (customers, club members, repairers) who are neither the asker nor a decoy."""
    return novel.others(rng, k, n, person172)


NOTO = "/usr/share/fonts/opentype/noto/"
HAND172 = (NOTO + "NotoSerifCJK-ExtraLight.ttc", 2, NOTO + "NotoSerifCJK-ExtraLight.ttc", 2)
# a typewriter's face: a monospaced one for Latin, a Song face where the memo has Chinese in it
TYPED172 = ("/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf", 0, "/usr/share/fonts/truetype/dejavu/DejaVuSansMono-Bold.ttf", 0)
TYPED_CJK172 = (NOTO + "NotoSerifCJK-Regular.ttc", 2, NOTO + "NotoSerifCJK-Bold.ttc", 2)
SHOP172 = (["键声打字机修理铺", "回波无线电修理社"], ["Keystrike Typewriter Repairs", "Echo & Valve Wireless Repairs"])
SHOP_MAIL172 = {"键声打字机修理铺": "jiansheng-xiuli.cn", "回波无线电修理社": "huibo-radio.cn", "Keystrike Typewriter Repairs": "keystrike.co.uk",
                "Echo & Valve Wireless Repairs": "echoandvalve.co.uk"}
CLUB172 = (["城南无线电爱好者协会", "短波之友俱乐部"], ["Wrenbury Wireless Club", "Longwave Listeners' Society"])
SUPPLIER172 = (["华通色带厂", "远声电子管行"], ["Carbonell Ribbon Co.", "Tollgate Valve Supplies"])
SUPPLIER_MAIL172 = {"华通色带厂": "huatong-sedai.cn", "远声电子管行": "yuansheng-tube.cn", "Carbonell Ribbon Co.": "carbonellribbon.co.uk",
                    "Tollgate Valve Supplies": "tollgatevalves.co.uk"}
STATIONS172 = (["北京", "上海", "天津", "广州", "武汉", "重庆"], ["London", "Hilversum", "Droitwich", "Athlone", "Luxembourg", "Oslo"])
MACHINES172 = (["手提打字机 · 换色带、调字距", "电子管收音机 · 换滤波电容", "台式打字机 · 滚筒换胶", "晶体管收音机 · 换喇叭"],
               ["Portable typewriter · ribbon, spacing", "Valve set · recap the smoothing", "Desk typewriter · new platen rubber",
                "Transistor set · new speaker"])
WOOD = [(120, 72, 40), (150, 96, 56), (96, 60, 38)]


# ---------------------------------------------------------------- what the trade's pictures are drawn with

def wireless(c, x, y, w, h, wood, dial=(236, 222, 176)):
    """A valve wireless from the front: the cabinet, its speaker cloth behind a fret, the dial's glass and its knobs."""
    c.rect(x, y, w, h, wood, radius=w * 0.08)
    c.rect(x + w * 0.04, y + h * 0.05, w * 0.92, h * 0.9, mix(wood, (0, 0, 0), 0.18), radius=w * 0.06)
    cloth = (200, 176, 128)
    c.rect(x + w * 0.1, y + h * 0.12, w * 0.8, h * 0.44, cloth, radius=w * 0.04)
    for i in range(5):  # the fret's bars over the cloth
        c.rect(x + w * (0.17 + i * 0.15), y + h * 0.12, w * 0.05, h * 0.44, wood)
    c.rect(x + w * 0.1, y + h * 0.62, w * 0.8, h * 0.13, dial, radius=3)
    for i in range(11):
        c.rect(x + w * (0.14 + i * 0.07), y + h * 0.64, 1, h * 0.05, (90, 70, 50))
    c.rect(x + w * 0.56, y + h * 0.62, 2, h * 0.13, (190, 40, 30))  # the pointer
    for kx in (0.16, 0.44, 0.72):
        c.circle(x + w * kx, y + h * 0.79, w * 0.12, (40, 30, 24))


def typewriter(c, x, y, w, h, body):
    """A typewriter from the front: a sheet in the platen, the carriage's knobs, the body and its rows of round keys."""
    c.rect(x + w * 0.24, y, w * 0.52, h * 0.34, (250, 250, 244))
    for j in range(3):  # lines already typed on the sheet
        c.rect(x + w * 0.28, y + h * (0.08 + j * 0.06), w * (0.4 - j * 0.08), 2, (120, 120, 130))
    c.rect(x + w * 0.06, y + h * 0.28, w * 0.88, h * 0.1, (34, 34, 38), radius=h * 0.05)
    c.circle(x, y + h * 0.26, h * 0.14, (60, 60, 64))
    c.circle(x + w - h * 0.14, y + h * 0.26, h * 0.14, (60, 60, 64))
    poly(c, [(x + w * 0.08, y + h * 0.4), (x + w * 0.92, y + h * 0.4), (x + w, y + h), (x, y + h)], body)
    keys = (236, 234, 226)
    for r, n in enumerate((10, 10, 9, 8)):
        ky = y + h * (0.48 + r * 0.11)
        left = x + w * (0.12 + r * 0.03)
        step = w * (0.76 - r * 0.06) / n
        for i in range(n):
            c.circle(left + i * step, ky, min(step * 0.7, h * 0.08), keys)
    c.rect(x + w * 0.3, y + h * 0.92, w * 0.4, h * 0.04, keys, radius=2)


def valve(c, x, y, h, glow=False):
    """A valve standing on its base: the glass, the anode inside, the getter's silvering at the top."""
    w = h * 0.42
    c.rect(x, y, w, h * 0.82, (214, 222, 228), radius=w * 0.45)
    c.rect(x + w * 0.1, y + h * 0.02, w * 0.8, h * 0.12, (150, 156, 164), radius=w * 0.3)
    c.rect(x + w * 0.28, y + h * 0.24, w * 0.44, h * 0.42, (238, 150, 70) if glow else (110, 110, 118))
    c.rect(x - w * 0.05, y + h * 0.78, w * 1.1, h * 0.2, (30, 30, 32), radius=3)


def dial_glass(c, rng, k, x, y, w, h, ink=(40, 36, 30), glass=(240, 228, 190)):
    """A wireless's dial: the glass with its wavebands, each a rule of ticks with station names along it."""
    c.rect(x, y, w, h, glass, radius=6)
    c.rect(x + 4, y + 4, w - 8, h - 8, None, outline=mix(glass, ink, 0.5))
    names = pick(rng, k, [STATIONS172[0]], [STATIONS172[1]])
    bands = ui(rng, k, [["中波", "短波"]], [["MW", "SW"]])
    for b, band in enumerate(bands):
        yy = y + h * (0.22 + b * 0.42)
        c.text(x + 10, yy - 4, band, 10, ink, "chrome", bold=True)
        c.rect(x + 40, yy + 8, w - 56, 1, ink)
        for i in range(16):
            c.rect(x + 40 + i * (w - 56) / 15, yy + (4 if i % 3 else 0), 1, 8 if i % 3 else 12, ink)
        for i, name in enumerate(rng.sample(names, 3)):
            c.text(x + 52 + i * (w - 80) / 3, yy + 14, name, 9, ink, "meta")
    c.rect(x + w * rng.uniform(0.3, 0.75), y + 6, 2, h - 12, (190, 40, 30))


def callsign(rng, k):
    """An amateur licence's call sign, of the country the screen is in."""
    letters = "".join(rng.choice("ABCDEFGHJKLMNPRSTUVWXYZ") for _ in range(3))
    return pick(rng, k, ["BG%d" % rng.randrange(1, 10), "BH%d" % rng.randrange(1, 10), "BD%d" % rng.randrange(1, 10)],
                ["G4", "M0", "G3", "2E0", "M6"]) + letters


def said_to(c, x, y, head, text, size, fg, head_fg, head_role, role, maxw, gap=1.55):
    """A chat room's line, "name: text", the words wrapping under where they start rather than under the name."""
    hw = c.width(head, size, True) + 6
    c.text(x, y, head, size, head_fg, head_role, bold=True)
    lines = wrap(c, text, size, maxw - hw) or [""]
    for ln in lines:
        c.text(x + hw, y, ln, size, fg, role)
        y += size * gap
    return y


# ---------------------------------------------------------------- looks

def cx_bench_chat(rng, scale, fonts):
    """The repair shop's bench crew in a group chat on a phone: the owner @-mentioning a repairer about a customer's
    machine, a repair tag another shares in, chatter, then the asker (her name over her bubbles), a photo of a wireless
    set on the bench now and then, and the request; a repairer answers quoting her; the phone's owner writes on the
    right, unnamed. The oldest messages scroll away when the request would not fit."""
    k = content172(rng, *novel.item(rng, CHAT172))
    _, th = gen.theme(rng)
    c = Canvas(390, 844, scale, th["bg"], fonts)
    d = k["decoys"]
    shop = pick(rng, k, *SHOP172)
    gen.status_bar(c, th, rng)
    title = ui(rng, k, ["{s}·师傅群(%d)"], ["{s} bench (%d)"]).format(s=shop) % rng.randrange(5, 16)
    gen.title_bar(c, th, rng, 28, fit(c, title, 17, 270), "chrome")
    pieces = asked(rng, k, joined=rng.random() < 0.5).split("\n")
    tag = (rng.randrange(1200, 4800), pick(rng, k, *MACHINES172), others172(rng, k, 1)[0], ui(rng, k, ["修好待取"], ["Ready to collect"]))
    wood = rng.choice(WOOD)
    items = [("time", ui(rng, k, ["周四 08:52"], ["Thu 8:52 AM"]), "time"),
             (d[1], "@%s %s" % (d[2], pick(rng, k, ["那台手提机的客人下午三点来取", "后屋那台落地收音机你先看看"],
                                            ["the portable's owner is in at three for it",
                                             "have a look at the radiogram in the back first"])), "meta"),
             (d[4], "tag", "meta"),
             (d[2], pick(rng, k, CHATTER172, EN_CHATTER172), "meta"),
             ("time", when172(rng, k), "time")]
    if rng.random() < 0.6:
        items.append((k["asker"], "photo", "meta"))
    items.append((k["asker"], pick(rng, k, ["修好的机器一直没好好拍过照，可惜了", "来取机器的客人老问我们还修什么"],
                                   ["We never show off the machines once they're mended, shame really",
                                    "Customers collecting keep asking what else we fix"]), "meta"))
    items += [(k["asker"], p, "body") for p in pieces]
    items.append((d[3], ui(rng, k, ["「{n}：{q}」\n"], ["\"{n}: {q}\"\n"]).format(n=k["asker"], q=fit(c, pieces[0], 11, 150))
                  + pick(rng, k, ACKS172, EN_ACKS172), "quote"))
    items.append(("me", pick(rng, k, ["我来，弄好了发群里", "好，今晚先排一版"], ["Mine, I'll post a draft in here", "I'll lay one out tonight"]),
                  "meta"))

    def photo(c, name, text, role, y):
        bench = (168, 128, 84)
        c.rect(56, y, 200, 140, mix(bench, (255, 255, 255), 0.35), radius=6)
        c.rect(56, y + 104, 200, 36, bench, radius=6)
        wireless(c, 92, y + 16, 128, 104, wood)
        valve(c, 230, y + 84, 34, glow=True)
        return y + 152

    def tag_card(c, name, text, role, y):
        w, h = 262, 132
        manila, ink = (230, 206, 156), (56, 44, 30)
        c.rect(56, y, w, h, th["other"], radius=8)
        top, bottom, right = y + 10, y + h - 10, 56 + w - 10
        poly(c, [(66, top + 18), (84, top), (right, top), (right, bottom), (84, bottom), (66, bottom - 18)], manila)
        c.circle(70, y + h / 2 - 6, 12, th["other"])
        line(c, [(76, y + h / 2), (60, y + h / 2 + 30)], (120, 120, 120), 1.5)  # the tag's string
        c.text(96, top + 10, ui(rng, k, ["维修牌 No.%d"], ["Repair tag No. %d"]) % tag[0], 13, ink, "meta", bold=True)
        c.text(96, top + 34, fit(c, tag[1], 12, right - 106), 12, ink, "meta")
        c.text(96, top + 56, fit(c, ui(rng, k, ["客户：{n}"], ["Customer: {n}"]).format(n=tag[2]), 12, right - 106), 12, ink, "meta")
        c.text(96, top + 84, tag[3], 11, (150, 40, 30), "chrome", bold=True)
        return y + h + 12

    def feed(c, items, y):
        return chat_feed(c, items, y, th, d[0], k["asker"], special={"photo": photo, "tag": tag_card})

    chat_end(c, rng, k, th, feed, items)
    return c, k["truth"]


def cx_net_chatroom(rng, scale, fonts):
    """A wireless club's weekly net in a web chat room: the channels down the left, the topic naming tonight's net
    control, the lines as "name: text" with their times (check-ins with call signs, someone joining, an @-mention,
    chatter), the asker's lines explaining and asking for the design work, the designer answering her; who is on down
    the right with the operators first; the signed-in member at the top and in the box at the foot. The oldest lines
    scroll away when the request would not fit."""
    k = content172(rng, *novel.item(rng, NET172))
    if rng.random() < 0.35:
        bg, side, fg, grey, rule = (34, 36, 41), (26, 27, 31), (222, 224, 228), (142, 146, 154), (56, 58, 64)
    else:
        bg, side, fg, grey, rule = (255, 255, 255), (243, 244, 247), (30, 32, 36), (108, 112, 120), (224, 226, 230)
    accent = rng.choice([(76, 110, 220), (20, 140, 110), (200, 96, 40)])
    c = Canvas(1280, 780, scale, bg, fonts)
    d = k["decoys"]
    me = d[0]
    club = pick(rng, k, *CLUB172)
    channel = ui(rng, k, ["#周三夜网"], ["#wednesday-net"])
    signs = {who: callsign(rng, k) for who in [k["asker"]] + d}
    # the top bar
    c.rect(0, 0, c.w, 48, mix(side, accent, 0.12))
    c.rect(0, 48, c.w, 1, rule)
    c.text(20, 14, fit(c, ui(rng, k, ["{c} · 网聊室"], ["{c} · web chat"]).format(c=club), 15, 520), 15, fg, "chrome", bold=True)
    face(c, c.w - 44, 10, 28, me)
    c.text_right(c.w - 54, 15, me, 13, fg, "meta")
    # the channels
    lw = 210
    c.rect(0, 49, lw, c.h - 49, side)
    c.rect(lw, 49, 1, c.h - 49, rule)
    c.text(18, 66, ui(rng, k, ["频道"], ["CHANNELS"]), 11, grey, "chrome", bold=True)
    for i, ch in enumerate(ui(rng, k, [["#闲聊", "#周三夜网", "#二手交换", "#维修求助", "#天线"]],
                              [["#general", "#wednesday-net", "#swap-shop", "#repairs", "#aerials"]])):
        if i == 1:
            c.rect(8, 88 + i * 32, lw - 16, 28, mix(side, accent, 0.25), radius=5)
        c.text(24, 93 + i * 32, ch, 13, fg, "chrome", bold=i == 1)
    c.text(18, 268, ui(rng, k, ["私信"], ["DIRECT"]), 11, grey, "chrome", bold=True)
    for i, who in enumerate([d[5]] + others172(rng, k, 2)):
        c.circle(24, 296 + i * 30, 8, (80, 190, 110) if i != 1 else grey)
        c.text(40, 291 + i * 30, fit(c, who, 13, lw - 56), 13, fg, "meta")
    # the people on, the operators first
    rx = c.w - 240
    c.rect(rx, 49, 1, c.h - 49, rule)
    c.rect(rx + 1, 49, c.w - rx - 1, c.h - 49, side)
    extra = others172(rng, k, 3)
    signs.update((who, callsign(rng, k)) for who in extra)
    on = [d[1], d[4]] + sorted({k["asker"], d[0], d[2], d[3], d[5]} | set(extra))
    c.text(rx + 18, 66, ui(rng, k, ["在线 — {n}"], ["ONLINE — {n}"]).format(n=len(on)), 11, grey, "chrome", bold=True)
    y = 92
    for i, who in enumerate(on):
        if y > c.h - 40:
            break
        nick = ("@" if i < 2 else "") + who
        c.text(rx + 20, y, fit(c, nick, 13, 130), 13, gen.AVATARS[sum(map(ord, who)) % len(gen.AVATARS)], "meta", bold=i < 2)
        c.text_right(c.w - 16, y + 2, signs[who], 11, grey, "meta")
        y += 26
    # the channel's head
    mx = lw + 24
    mw = rx - mx - 24
    c.text(mx, 64, channel, 17, fg, "chrome", bold=True)
    topic = ui(rng, k, ["今晚主控：{n}（{s}）· 145.525 MHz · 20:00 开始签到"],
               ["Net control tonight: {n} ({s}) · 145.525 MHz · check-ins from 8pm"]).format(n=d[1], s=signs[d[1]])
    c.text(mx, 90, fit(c, topic, 12, mw), 12, grey, "meta")
    c.rect(lw + 1, 116, rx - lw - 1, 1, rule)
    colon = "：" if not k["english"] else ":"
    sys_join = ui(rng, k, ["* {n} 加入了 {c}"], ["* {n} has joined {c}"])
    lines = [("system", sys_join.format(n=extra[0], c=channel), "meta"),
             (d[1], pick(rng, k, ["晚上好，周三夜网开始，大家按顺序签到。", "各位晚上好，今晚的网开始了，请签到。"],
                         ["Evening all, the Wednesday net is open, check in when you're ready.",
                          "Good evening, net's open, go ahead with check-ins."]), "meta"),
             (d[1], pick(rng, k, ["先请移动台和手持台签到。"], ["Mobile and portable stations first, please."]), "meta"),
             (extra[0], pick(rng, k, ["{s} 移动台签到，在车里。"], ["{s} mobile, checking in from the car."]).format(s=signs[extra[0]]), "meta"),
             (d[2], pick(rng, k, ["{s} 签到，信号五九，家里天线刚修好。"], ["{s} checking in, five and nine, aerial's back up."])
              .format(s=signs[d[2]]), "meta"),
             (extra[1], pick(rng, k, ["{s} 签到，今晚这边信号有点弱。"], ["{s} checking in, a bit weak here tonight."]).format(s=signs[extra[1]]),
              "meta"),
             (d[4], "@%s %s" % (d[2], pick(rng, k, ["你那台矿石机的线圈绕好了没？", "上次借的电烙铁还在你那吧"],
                                            ["did you finish winding that coil?", "you've still got my iron from last month"])),
              "meta"),
             ("system", sys_join.format(n=d[3], c=channel), "meta"),
             (d[5], pick(rng, k, ["{s} 签到，今晚就听听。"], ["{s} checking in, listening only tonight."]).format(s=signs[d[5]]), "meta"),
             (d[2], pick(rng, k, CHATTER172, EN_CHATTER172), "meta"),
             (d[3], pick(rng, k, ["{s} 签到，来晚了几分钟。"], ["{s} checking in, sorry I'm late."]).format(s=signs[d[3]]), "meta"),
             (k["asker"], pick(rng, k, ["{s} 签到。另外有件俱乐部的事想说一下。", "{s} 签到，顺便说件事：今年新会员比往年多。"],
                               ["{s} checking in. One bit of club business too.",
                                "{s} here. Quick thing: more new members this year than ever."]).format(s=signs[k["asker"]]), "meta")]
    lines += [(k["asker"], p, "body") for p in asked(rng, k, joined=rng.random() < 0.5).split("\n")]
    lines += [(d[0], "@%s %s" % (k["asker"], pick(rng, k, ACKS172, EN_ACKS172)), "meta"),
              (d[1], pick(rng, k, ["好，记下了。下一位签到。", "收到，下一位。"], ["Noted, thanks. Next check-in please.", "Lovely. Who's next?"]),
               "meta")]
    minute = rng.randrange(1, 8)
    stamps = []
    for _ in lines:  # the lines' times, fixed before the oldest scroll away
        stamps.append("20:%02d" % minute)
        minute += rng.randrange(0, 3)
    lines = [(stamp,) + ln for stamp, ln in zip(stamps, lines)]
    # the talk before the net, each question with its own answer
    ask1, answer1 = pick(rng, k, [("今晚中继台好像有点杂音", "明天我上山看看天线"), ("谁知道二手市场那台短波机卖掉没", "卖了，周日就没了")],
                         [("The repeater sounds a bit rough tonight", "I'll go up and look at the aerial tomorrow"),
                          ("Anyone know if that shortwave set at the market sold?", "Gone by Sunday, sorry")])
    ask2, answer2 = pick(rng, k, [("有人有多余的 6V6 吗？匀我一只", "我有，下周例会带给你"), ("周六跳蚤市场有人去吗", "我去，早上七点到")],
                         [("Anyone got a spare 6V6 going?", "I have, I'll bring it to the meeting"),
                          ("Who's going to the rally on Saturday?", "I'll be there from seven")])
    before = [("19:%02d" % rng.randrange(12, 20), extra[1], ask1, "meta"), ("19:%02d" % rng.randrange(21, 29), d[4], answer1, "meta"),
              ("19:%02d" % rng.randrange(30, 40), extra[2], ask2, "meta"), ("19:%02d" % rng.randrange(41, 55), d[5], answer2, "meta")]
    lines = before + lines

    def show(c, lines, y):
        for stamp, who, text, role in lines:
            c.text(mx, y + 1, stamp, 11, grey, "time")
            if who == "system":
                c.text(mx + 52, y, text, 13, grey, "meta")
                y += 26
                continue
            colour = gen.AVATARS[sum(map(ord, who)) % len(gen.AVATARS)]
            y = said_to(c, mx + 52, y, who + colon, text, 14, fg, colour, "sender" if who == k["asker"] else "meta", role,
                        mw - 52) + 6
        return y

    # the newest line sits over the box at the foot, as a chat room scrolls
    while show(Canvas(c.w, 3000, 1, bg, fonts), lines, 132) > c.h - 78 and lines[0][1] != k["asker"]:
        lines.pop(0)
    show(c, lines, max(132, c.h - 78 - (show(Canvas(c.w, 3000, 1, bg, fonts), lines, 0))))
    # the box at the foot
    c.rect(mx, c.h - 60, mw, 40, mix(bg, fg, 0.05), radius=6, outline=rule)
    c.text(mx + 14, c.h - 49, fit(c, ui(rng, k, ["[{n}] 发消息到 {c}"], ["[{n}] Message {c}"]).format(n=me, c=channel), 13, mw - 30), 13,
           grey, "chrome")
    return c, k["truth"]


def cx_supplier_mail(rng, scale, fonts):
    """The shop manager's mail in a desktop client's three panes: the ribbon of buttons, the folders, the list of
    messages (the supplier's, a customer's, the landlord's round the selected one), and the reading pane: From (the
    asker) with her address, To the designer, Cc the owner, her note with the request and her signature, and under it
    the supplier's original message with its own From, Sent, To and Subject lines."""
    entry = rng.choice(MAIL172)
    k = content172(rng, ([entry[0]], [entry[1]]), rng.choice(entry[2]), no_size=0.1)
    quoted = pick(rng, k, [entry[3][0]], [entry[3][1]])
    c = Canvas(1360, 800, scale, (255, 255, 255), fonts)
    fg, grey, rule = (32, 33, 38), (106, 110, 118), (225, 227, 231)
    accent = rng.choice([(0, 99, 177), (160, 50, 40), (40, 110, 70)])
    d = k["decoys"]
    me, owner, rep = d[0], d[1], d[3]
    # ribbons go to the typewriter shop, valves to the wireless one
    trade = int(entry[0][1] == "零配件目录")
    shop = pick(rng, k, [SHOP172[0][trade]], [SHOP172[1][trade]])
    supplier = pick(rng, k, [SUPPLIER172[0][trade]], [SUPPLIER172[1][trade]])
    # the ribbon
    c.rect(0, 0, c.w, 34, accent)
    c.text(16, 8, ui(rng, k, ["收件箱 - {m} - 邮件"], ["Inbox - {m} - Mail"]).format(m=me), 12, (255, 255, 255), "chrome")
    c.rect(0, 34, c.w, 30, (243, 244, 246))
    x = 16
    for i, tab in enumerate(ui(rng, k, [["文件", "开始", "发送/接收", "文件夹", "视图"]], [["File", "Home", "Send / Receive", "Folder", "View"]])):
        c.text(x, 41, tab, 12, fg if i != 1 else accent, "chrome", bold=i == 1)
        x += c.width(tab, 12, True) + 30
    c.rect(0, 64, c.w, 62, (250, 250, 251))
    c.rect(0, 126, c.w, 1, rule)
    x = 16
    for b in ui(rng, k, [["新建邮件", "删除", "归档", "答复", "全部答复", "转发", "移动", "标记"]],
                [["New Email", "Delete", "Archive", "Reply", "Reply All", "Forward", "Move", "Flag"]]):
        c.rect(x + (c.width(b, 12) - 22) / 2, 72, 22, 22, mix(accent, (255, 255, 255), 0.55), radius=4)
        c.text(x, 100, b, 12, fg, "chrome")
        x += c.width(b, 12) + 26
    # the folders
    c.rect(0, 127, 200, c.h - 127, (247, 247, 249))
    c.text(18, 142, me, 12, grey, "meta")
    for i, f in enumerate(ui(rng, k, [["收件箱  %d", "已发送邮件", "草稿", "供应商", "客户", "存档"]],
                              [["Inbox  %d", "Sent Items", "Drafts", "Suppliers", "Customers", "Archive"]])):
        if i == 0:
            c.rect(0, 166, 200, 32, mix((255, 255, 255), accent, 0.15))
        c.text(30, 173 + i * 36, f.replace("%d", str(rng.randrange(4, 40))), 13, fg, "chrome", bold=i == 0)
    # the list
    lx, lw = 200, 360
    c.rect(lx, 127, 1, c.h - 127, rule)
    c.rect(lx + lw, 127, 1, c.h - 127, rule)
    c.text(lx + 16, 140, ui(rng, k, ["重点  其他"], ["Focused  Other"]), 13, accent, "chrome", bold=True)
    subject = capital(pick(rng, k, ["回复：{d}", "{d}的事"], ["RE: {d}", "The {d}"]).format(d=k["deliverable"]))
    context = pick(rng, k, ["{s}的邮件在下面，你先看一下。", "下面是{s}发来的，我们这边得配一个。"],
                   ["The message underneath is from {s}, have a read.", "The note below is from {s}; we need one of our own."]) \
        .format(s=supplier)
    customers = others172(rng, k, 3)
    rows = [(customers[0], pick(rng, k, ["我的打字机修好了吗", "想问下修收音机的价钱"], ["Is my typewriter ready yet?",
                                                                      "Price for mending a wireless?"]), False),
            (k["asker"], subject, True),
            (rep, pick(rng, k, ["{s}：本月发货单"], ["{s}: this month's invoice"]).format(s=supplier), False),
            (d[4], pick(rng, k, ["铺面租约续签", "下季度房租"], ["Lease renewal for the shop", "Next quarter's rent"]), False),
            (d[5], pick(rng, k, ["无线电展摊位确认", "展会的桌子要几张"], ["Your table at the wireless fair", "How many tables for the fair?"]),
             False),
            (customers[1], pick(rng, k, ["旧收音机能换成蓝牙的吗", "打字机的字锤断了一根"], ["Can an old wireless take Bluetooth?",
                                                                          "One of my typebars has snapped"]), False),
            (customers[2], pick(rng, k, ["谢谢，机器收到了，很好用", "下周能送修吗"], ["Machine arrived, works a treat, thanks",
                                                                    "Can I bring a set in next week?"]), False)]
    stamps = ui(rng, k, [["10:52", "10:26", "昨天", "周一", "11月1日", "10月31日", "10月30日"]],
                [["10:52", "10:26", "Yesterday", "Mon", "1 Nov", "31 Oct", "30 Oct"]])
    y = 172
    for i, (who, subj, sel) in enumerate(rows):
        if sel:
            c.rect(lx + 1, y - 10, lw - 1, 84, mix((255, 255, 255), accent, 0.13))
            c.rect(lx + 1, y - 10, 3, 84, accent)
        c.text(lx + 18, y, fit(c, who, 14, lw - 110), 14, fg, "meta", bold=sel)
        c.text_right(lx + lw - 14, y + 2, stamps[i], 11, grey, "time")
        c.text(lx + 18, y + 22, fit(c, subj, 12, lw - 36), 12, accent if sel else fg, "meta")
        preview = context if sel else pick(rng, k, ["您好，请看一下……", "你好，下面是……"], ["Hello, please see below…", "Hi, about the…"])
        c.text(lx + 18, y + 42, fit(c, preview, 12, lw - 36), 12, grey, "meta")
        c.rect(lx + 1, y + 73, lw - 1, 1, rule)
        y += 84
    # the reading pane
    x = lx + lw + 28
    w = c.w - x - 28
    c.text(x, 142, fit(c, subject, 19, w), 19, fg, "meta", bold=True)
    face(c, x, 182, 42, k["asker"])
    mail = "%s@%s" % (rng.choice(["shop", "manager", "hello"]), SHOP_MAIL172[shop])
    c.text(x + 54, 180, k["asker"], 15, fg, "sender", bold=True)
    nw = c.width(k["asker"], 15, True)
    c.text(x + 60 + nw, 182, fit(c, "<%s>" % mail, 12, w - 260 - nw), 12, grey, "meta")
    c.text_right(x + w, 182, ui(rng, k, ["2025/11/3 周一 10:26"], ["Mon 03/11/2025 10:26"]), 12, grey, "time")
    labels = ui(rng, k, [("收件人", "抄送")], [("To", "Cc")])
    c.text(x + 54, 204, "%s  %s" % (labels[0], me), 12, grey, "meta")
    c.text(x + 54 + c.width("%s  %s" % (labels[0], me), 12) + 18, 204, "%s  %s" % (labels[1], owner), 12, grey, "meta")
    c.rect(x, 240, w, 1, rule)
    y = 258
    y = lines_at(c, x, y, pick(rng, k, ["{n}：", "{n}，你好："], ["Hi {n},", "{n},"]).format(n=me), 14, fg, "meta", w) + 4
    y = lines_at(c, x, y, context, 14, fg, "meta", w, 1.6) + 2
    y = lines_at(c, x, y, asked(rng, k, joined=rng.random() < 0.6), 14, fg, "body", w, 1.6) + 10
    y = lines_at(c, x, y, pick(rng, k, ["谢谢！"], ["Thanks ever so,"]), 14, fg, "meta", w) + 2
    c.text(x, y, k["asker"], 14, fg, "sender", bold=True)
    c.text(x, y + 22, ui(rng, k, ["{s} · 店长"], ["Shop manager · {s}"]).format(s=shop), 12, grey, "meta")
    phone = ui(rng, k, ["电话 0571-8%d %04d"], ["T 0117 %d %04d"]) % (rng.randrange(100, 999), rng.randrange(10000))
    c.text(x, y + 40, phone, 12, grey, "meta")
    y += 78
    c.text(x, y, ui(rng, k, ["-----原始邮件-----"], ["-----Original Message-----"]), 12, grey, "meta")
    y += 22
    local = "".join(ch for ch in rep.lower() if ch.isascii() and ch.isalpha()) or rng.choice(["sales", "orders"])
    head = ui(rng, k, [["发件人: {r} <{m}>", "发送时间: 2025年10月31日 16:12", "收件人: {n}", "主题: {t}"]],
              [["From: {r} <{m}>", "Sent: Friday, 31 October 2025 16:12", "To: {n}", "Subject: {t}"]])
    theirs = pick(rng, k, ["{d}"], ["{D}"]).format(d=k["deliverable"], D=capital(k["deliverable"]))
    for h in head:
        h = h.format(r=rep, m="%s@%s" % (local, SUPPLIER_MAIL172[supplier]), n=k["asker"], t=theirs)
        c.text(x, y, fit(c, h, 12, w), 12, grey, "quote")
        y += 19
    y += 10
    y = lines_at(c, x, y, quoted, 13, grey, "quote", w, 1.6)
    if y + 26 < c.h - 20:
        c.text(x, y + 4, "%s · %s" % (rep, supplier), 13, grey, "quote")
    return c, k["truth"]


def cx_wireless_forum(rng, scale, fonts):
    """A vintage wireless community's thread: the votes down the post's side, its head with the community and the
    byline "Posted by" the asker, the title and flair, her words with the request and a photo of the old dial, the
    comments under it (the designer answering her, a member @-mentioning another and the answer); the community's card
    and its moderators on the right; the signed-in member at the top."""
    k = content172(rng, *novel.item(rng, FORUM172))
    c = Canvas(1220, 920, scale, (218, 224, 230), fonts)
    fg, grey, rule = (26, 28, 32), (110, 116, 124), (216, 220, 226)
    accent = rng.choice([(255, 69, 0), (0, 121, 211), (60, 130, 80)])
    white = (255, 255, 255)
    d = k["decoys"]
    c.rect(0, 0, c.w, 52, white)
    c.rect(0, 52, c.w, 1, rule)
    c.circle(18, 12, 28, accent)
    c.text(56, 14, ui(rng, k, ["旧电波"], ["oldwave"]), 18, fg, "chrome", bold=True)
    c.rect(340, 10, 460, 32, (244, 246, 248), radius=16, outline=rule)
    c.text(362, 17, ui(rng, k, ["搜索 旧电波"], ["Search oldwave"]), 13, grey, "chrome")
    face(c, c.w - 46, 11, 30, d[5])
    c.text_right(c.w - 56, 17, d[5], 13, fg, "meta")
    community = ui(rng, k, ["老收音机修复"], ["ValveWirelessRestoration"])
    c.rect(0, 53, c.w, 62, mix(accent, white, 0.85))
    c.circle(40, 66, 40, accent)
    c.text(92, 74, community, 19, fg, "chrome", bold=True)
    mx, mw = 24, 800
    # the post
    parts = asked(rng, k, joined=rng.random() < 0.5)
    if k["truth"]["title_key"] in ("刻度盘", "dial glass"):
        context = pick(rng, k, ["家里老人留下的一台电子管机，修好能响了，可刻度盘玻璃背面的字掉得差不多了。"],
                       ["I've got my grandad's old valve set playing again, but the printing on the back of the dial glass has "
                        "mostly flaked off."])
    else:
        context = pick(rng, k, ["俱乐部这两年修了不少老机器，资料都是手抄的，想弄得规整些。"],
                       ["The club has brought a lot of old sets back these last two years, and our notes are all handwritten; "
                        "time to tidy them up."])
    text_w = mw - 80
    body = wrap(c, context, 15, text_w) + ["\n"] + wrap(c, parts, 15, text_w)
    title = capital(pick(rng, k, ["求助：{d}", "有没有人能帮忙做{d}"], ["Help wanted: {d}", "Anyone up for a {d}?"]).format(d=k["deliverable"]))
    tlines = wrap(c, title, 20, text_w)
    ph = 40 + 30 * len(tlines) + 36 + 24 * (len(body) - 1) + 6 + 8 + 176 + 34
    y = 134
    c.rect(mx, y, mw, ph, white, radius=6, outline=rule)
    c.rect(mx + 1, y + 1, 48, ph - 2, (248, 249, 250), radius=6)
    c.text(mx + 17, y + 14, "▲", 14, accent, "chrome")
    votes = str(rng.randrange(12, 380))
    c.text(mx + 25 - c.width(votes, 12, True) / 2, y + 38, votes, 12, fg, "meta", bold=True)
    c.text(mx + 17, y + 60, "▼", 14, grey, "chrome")
    px = mx + 64
    byline = ui(rng, k, ["由 {n} 发布 · 5小时前"], ["Posted by {n} · 5h ago"]).format(n=k["asker"])
    c.text(px, y + 14, community + " ·", 12, fg, "chrome", bold=True)
    named(c, px + c.width(community + " ·", 12, True) + 6, y + 14, byline, k["asker"], 12, grey, "time")
    yy = y + 40
    for ln in tlines:
        c.text(px, yy, ln, 20, fg, "meta", bold=True)
        yy += 30
    chip(c, px, yy + 2, ui(rng, k, ["求助"], ["Help wanted"]), 11, white, accent, "chrome")
    yy += 36
    role = "meta"
    for ln in body:
        if ln == "\n":
            role = "body"
            yy += 6
            continue
        c.text(px, yy, ln, 15, fg, role)
        yy += 24
    yy += 8
    glass = rng.choice([(240, 228, 190), (40, 36, 34)])
    ink = (40, 36, 30) if glass[0] > 100 else (230, 210, 160)
    c.rect(px, yy, 360, 160, (60, 44, 32), radius=6)
    dial_glass(c, rng, k, px + 16, yy + 20, 328, 120, ink, glass)
    c.rect(px + 376, yy, 180, 160, (140, 100, 64), radius=6)
    wireless(c, px + 396, yy + 12, 140, 136, rng.choice(WOOD))
    yy += 176
    c.text(px, yy, ui(rng, k, ["{n} 条评论    分享    收藏"], ["{n} Comments    Share    Save"]).format(n=3), 12, grey, "chrome", bold=True)
    y += ph + 16
    # the comments
    c.rect(mx, y, mw, c.h - y - 16, white, radius=6, outline=rule)
    c.text(mx + 24, y + 14, ui(rng, k, ["排序：最佳"], ["Sort by: Best"]), 12, grey, "chrome")
    y += 46
    asking, answer = pick(rng, k, [("你上回说的那种胶能粘刻度盘玻璃吗？", "能粘，不过得先把旧漆清干净。"), ("你那台短波机最后修好没？", "修好了，换了两个电容。")],
                          [("would that glue you mentioned hold a dial glass?", "It will, but get the old paint off first."),
                           ("did you ever get that shortwave set going?", "Got it going, two capacitors did it.")])
    comments = [(d[0], 0, pick(rng, k, ACKS172, EN_ACKS172), ui(rng, k, ["4小时前"], ["4h ago"])),
                (d[1], 0, "@%s %s" % (d[2], asking), ui(rng, k, ["3小时前"], ["3h ago"])),
                (d[2], 1, answer, ui(rng, k, ["2小时前"], ["2h ago"]))]
    for who, depth, text, when in comments:
        cx = mx + 24 + depth * 36
        tl = wrap(c, text, 14, mw - (cx - mx) - 60)
        if y + 50 + 22 * len(tl) > c.h - 24:
            break
        if depth:
            c.rect(cx - 22, y - 6, 2, 40 + 22 * len(tl), rule)
        face(c, cx, y, 26, who)
        c.text(cx + 34, y + 4, fit(c, who, 13, 260), 13, fg, "meta", bold=True)
        c.text(cx + 44 + c.width(fit(c, who, 13, 260), 13, True), y + 5, "· " + when, 12, grey, "time")
        yy = y + 32
        for ln in tl:
            c.text(cx + 34, yy, ln, 14, fg, "meta")
            yy += 22
        acts = ui(rng, k, ["▲ {v}  回复  分享"], ["▲ {v}  Reply  Share"]).format(v=rng.randrange(1, 40))
        c.text(cx + 34, yy + 2, acts, 11, grey, "chrome")
        y = yy + 30
    # the community's card
    sx = mx + mw + 20
    sw = c.w - sx - 24
    c.rect(sx, 134, sw, 230, white, radius=6, outline=rule)
    c.rect(sx, 134, sw, 40, accent, radius=6)
    c.text(sx + 16, 145, ui(rng, k, ["关于本社区"], ["About Community"]), 14, white, "chrome", bold=True)
    lines_at(c, sx + 16, 190, pick(rng, k, ["电子管、晶体管收音机的修复、资料和零件交流。"],
                                   ["Bringing valve and transistor wireless sets back to life: repairs, service data, spares."]),
             13, fg, "meta", sw - 32)
    c.text(sx + 16, 272, "{:,}".format(rng.randrange(3000, 90000)), 15, fg, "meta", bold=True)
    c.text(sx + 16, 294, ui(rng, k, ["成员"], ["Members"]), 12, grey, "chrome")
    c.text(sx + 150, 272, str(rng.randrange(20, 400)), 15, fg, "meta", bold=True)
    c.text(sx + 150, 294, ui(rng, k, ["在线"], ["Online"]), 12, grey, "chrome")
    c.text(sx + 16, 330, ui(rng, k, ["创建于 2014年3月"], ["Created Mar 2014"]), 12, grey, "time")
    c.rect(sx, 380, sw, 170, white, radius=6, outline=rule)
    c.text(sx + 16, 396, ui(rng, k, ["版主"], ["Moderators"]), 14, fg, "chrome", bold=True)
    for i, m in enumerate([d[4]] + others172(rng, k, 2)):
        face(c, sx + 16, 430 + i * 38, 24, m)
        c.text(sx + 50, 433 + i * 38, fit(c, m, 13, sw - 66), 13, fg, "meta")
    return c, k["truth"]


def cx_job_record(rng, scale, fonts):
    """The workshop system open on a design request record: tabs across the top, the record's two columns of label and
    value rows (requested by the asker, the repair job it belongs to with its customer, assigned to the designer;
    the size, the date needed, approved by the owner, the state), the details with the request, the photos attached,
    and the comments on the right; a snackbar over the top saying who it was just assigned to."""
    k = content172(rng, *novel.item(rng, RECORD172), no_size=0.1, no_deadline=0.1)
    c = Canvas(1300, 800, scale, (240, 242, 245), fonts)
    fg, grey, rule = (30, 34, 42), (110, 116, 128), (222, 225, 230)
    accent = rng.choice([(190, 90, 30), (40, 90, 170), (20, 120, 100)])
    white = (255, 255, 255)
    d = k["decoys"]
    shop = pick(rng, k, *SHOP172)
    c.rect(0, 0, c.w, 56, mix(accent, (0, 0, 0), 0.35))
    c.text(24, 17, fit(c, shop, 16, 240), 16, white, "chrome", bold=True)
    tabs = ui(rng, k, [["工作台", "维修单", "客户", "库存", "设计需求", "报表"]],
              [["Bench", "Jobs", "Customers", "Stock", "Design requests", "Reports"]])
    x = 300
    for i, t in enumerate(tabs):
        if i == 4:
            c.rect(x - 10, 44, c.width(t, 13) + 20, 4, white)
        c.text(x, 19, t, 13, white if i == 4 else mix(white, accent, 0.4), "chrome", bold=i == 4)
        x += c.width(t, 13) + 36
    face(c, c.w - 46, 12, 32, d[5])
    c.text_right(c.w - 56, 19, d[5], 13, white, "meta")
    c.text(32, 74, ui(rng, k, ["设计需求 › 详情"], ["Design requests › Detail"]), 12, grey, "chrome")
    px, pw = 32, 860
    no = "DQ-%04d" % rng.randrange(100, 9999)
    job = "J-%05d" % rng.randrange(10000, 99999)
    c.rect(px, 100, pw, c.h - 120, white, radius=8, outline=rule)
    c.text(px + 28, 120, no, 20, fg, "meta", bold=True)
    chip(c, px + 40 + c.width(no, 20, True), 124, ui(rng, k, ["已指派"], ["Assigned"]), 12, white, accent, "chrome")
    c.text(px + 28, 156, fit(c, capital(k["deliverable"]), 16, pw - 56), 16, fg, "meta")
    c.rect(px + 28, 188, pw - 56, 1, rule)
    left = [(ui(rng, k, ["申请人"], ["Requested by"]), k["asker"], "sender"),
            (ui(rng, k, ["关联维修单"], ["Linked job"]), job, "meta"),
            (ui(rng, k, ["客户"], ["Customer"]), d[3], "meta"),
            (ui(rng, k, ["指派给"], ["Assigned to"]), d[0], "meta")]
    right = [(ui(rng, k, ["成品尺寸"], ["Size"]), dash(k["size_text"]), "body"),
             (ui(rng, k, ["需要日期"], ["Needed by"]), dash(due(k)), "body"),
             (ui(rng, k, ["审批人"], ["Approved by"]), d[1], "meta"),
             (ui(rng, k, ["优先级"], ["Priority"]), ui(rng, k, ["普通"], ["Normal"]), "meta")]
    names = (k["asker"], d[3], d[0], d[1])
    half = (pw - 56) / 2
    lab = 120
    y = face_rows(c, px + 28, 206, left, names, lab, half - lab - 20, fg, grey, step=40)
    face_rows(c, px + 28 + half, 206, right, names, lab, half - lab - 10, fg, grey, step=40)
    c.rect(px + 28, y + 4, pw - 56, 1, rule)
    y += 22
    c.text(px + 28, y, ui(rng, k, ["需求说明"], ["Details"]), 14, grey, "chrome", bold=True)
    text = asked(rng, k, size=False, deadline=False)
    if rng.random() < 0.5:
        text = pick(rng, k, ["客人取机的时候总问我们还修什么，想借这个机会说清楚。\n", "{j} 那位客人也提过一样的事。\n"],
                    ["Customers keep asking what else we mend when they collect, so this is a chance to say.\n",
                     "The customer on {j} asked about the same thing.\n"]).format(j=job) + text
    tl = wrap(c, text, 14, pw - 84)
    c.rect(px + 28, y + 28, pw - 56, 30 + 23 * len(tl), (249, 250, 251), radius=6, outline=rule)
    lines_at(c, px + 42, y + 42, text, 14, fg, "body", pw - 84, 1.6)
    y += 28 + 30 + 23 * len(tl) + 22
    c.text(px + 28, y, ui(rng, k, ["附件（2）"], ["Attachments (2)"]), 13, grey, "chrome", bold=True)
    y += 26
    if y + 120 < c.h - 24:
        c.rect(px + 28, y, 150, 110, (196, 170, 130), radius=6)
        typewriter(c, px + 44, y + 14, 118, 86, rng.choice([(40, 40, 44), (120, 30, 30), (40, 80, 60)]))
        c.rect(px + 192, y, 150, 110, (200, 196, 188), radius=6)
        wireless(c, px + 212, y + 10, 110, 92, rng.choice(WOOD))
        y += 130
    if y + 96 < c.h - 24:  # the repair job the request came out of
        c.text(px + 28, y, ui(rng, k, ["关联维修单"], ["Linked job"]), 13, grey, "chrome", bold=True)
        c.rect(px + 28, y + 26, pw - 56, 58, (249, 250, 251), radius=6, outline=rule)
        c.text(px + 44, y + 36, "%s  ·  %s" % (job, pick(rng, k, *MACHINES172)), 13, fg, "meta", bold=True)
        c.text(px + 44, y + 58, ui(rng, k, ["客户：{n} · 维修：{m} · 修好待取"], ["Customer: {n} · Repairer: {m} · Ready to collect"])
               .format(n=d[3], m=d[2]), 12, grey, "meta")
    # the comments
    sx = px + pw + 20
    sw = c.w - sx - 24
    c.rect(sx, 100, sw, c.h - 120, white, radius=8, outline=rule)
    c.text(sx + 20, 118, ui(rng, k, ["评论与动态"], ["Comments & activity"]), 14, fg, "chrome", bold=True)
    log = [(d[1], ui(rng, k, ["批准了这条需求"], ["approved this request"]), ui(rng, k, ["今天 09:14"], ["Today 09:14"])),
           (d[2], "@%s %s" % (d[4], pick(rng, k, ["旧的那版文件在共享盘里", "店招的字体别换"],
                                         ["the old file's on the shared drive", "keep the shop sign's lettering"])),
            ui(rng, k, ["昨天 17:30"], ["Yesterday 17:30"])),
           (d[5], ui(rng, k, ["把优先级改为普通"], ["set the priority to Normal"]), ui(rng, k, ["昨天 17:02"], ["Yesterday 17:02"])),
           (k["asker"], ui(rng, k, ["创建了这条需求"], ["created this request"]), ui(rng, k, ["昨天 16:52"], ["Yesterday 16:52"]))]
    if rng.random() < 0.5:
        log.insert(0, (d[0], ui(rng, k, ["开始处理"], ["started work on this"]), ui(rng, k, ["今天 10:40"], ["Today 10:40"])))
    y = 154
    for who, what, when in log:
        face(c, sx + 20, y, 28, who)
        c.text(sx + 58, y, fit(c, who, 13, sw - 80), 13, fg, "meta", bold=True)
        yy = lines_at(c, sx + 58, y + 20, what, 13, fg, "meta", sw - 80)
        c.text(sx + 58, yy, when, 11, grey, "time")
        y = yy + 34
    c.rect(sx + 20, c.h - 84, sw - 40, 40, (247, 248, 250), radius=6, outline=rule)
    c.text(sx + 32, c.h - 73, ui(rng, k, ["写评论…"], ["Write a comment…"]), 13, grey, "chrome")
    # the snackbar
    msg = ui(rng, k, ["已指派给 {n}"], ["Assigned to {n}"]).format(n=d[0])
    tw = max(320, c.width(msg, 13) + 150)
    tx, ty = (c.w - tw) / 2, 64
    hide_under(c, tx, ty, tw + 3, 48)
    c.rect(tx + 2, ty + 3, tw, 44, (170, 174, 180), radius=6)
    c.rect(tx, ty, tw, 44, (40, 44, 52), radius=6)
    c.text(tx + 18, ty + 13, msg, 13, (236, 238, 242), "meta")
    c.text_right(tx + tw - 18, ty + 13, ui(rng, k, ["撤销"], ["UNDO"]), 13, mix(accent, white, 0.45), "chrome", bold=True)
    return c, k["truth"]


def cx_typed_memo(rng, scale, fonts):
    """A memo typed on the shop's notepaper and photographed on the bench: to the designer, copied to the owner, the
    date and what it is about typed at the top, the request under it, and the asker's signature in pen at its foot;
    beside it the typewriter it was typed on, a customer's repair tag on its string, a screwdriver, and a colleague's
    sticky note."""
    k = content172(rng, *novel.item(rng, MEMO172), no_size=0.15)
    mat = rng.choice([(46, 96, 74), (52, 70, 96), (150, 118, 82)])
    c = Canvas(1060, 800, scale, mat, fonts)
    d = k["decoys"]
    for i in range(0, 1060, 40):  # the cutting mat's grid
        c.rect(i, 0, 1, c.h, mix(mat, (255, 255, 255), 0.18))
    for j in range(0, 800, 40):
        c.rect(0, j, c.w, 1, mix(mat, (255, 255, 255), 0.18))
    shadow = mix(mat, (0, 0, 0), 0.45)
    shop = pick(rng, k, [SHOP172[0][0]], [SHOP172[1][0]])  # the typewriter shop: its machine is in the picture
    # the typewriter, half out of the picture
    typewriter(c, -60, 430, 420, 330, rng.choice([(36, 36, 40), (110, 28, 30), (36, 72, 56)]))
    # the memo, as long as what is typed on it
    head = pick(rng, k, [["致：{a}（设计）", "抄送：{b}", "日期：11月3日", "事由：{d}"]],
                [["TO:   {a} (design)", "CC:   {b}", "DATE: 3 Nov", "RE:   {D}"]])
    head = [h.format(a=d[0], b=d[1], d=k["deliverable"], D=capital(k["deliverable"])) for h in head]
    if k["truth"]["title_key"] in ("盲打夜校", "night school"):
        context = pick(rng, k, ["下个月报名的人多，得提前准备。"], ["Next month gets busy with sign-ups, so I'm asking early."])
    else:
        context = pick(rng, k, ["店里那几台修好的老打字机想摆出来给人看，也好让路过的人知道我们修什么。"],
                       ["We'd like to put a few of the mended machines on show so passers-by know what we do."])
    text = asked(rng, k, joined=True)
    ascii_only = all(ch.isascii() for ch in "".join(head) + context + text)
    typed = TYPED172 if ascii_only else TYPED_CJK172
    size = 14 if ascii_only else 15
    mx, my, mw = 400, 40, 500
    tw = mw - 64
    typing = [(ln, "meta", 1.7) for h in head for ln in in_pen(c, typed, wrap, h, size, tw)] + [("", "meta", 0.6)]
    typing += [(ln, "meta", 1.75) for ln in in_pen(c, typed, wrap, context, size, tw)] + [("", "meta", 0.5)]
    typing += [(ln, "body", 1.75) for ln in in_pen(c, typed, wrap, text, size, tw)] + [("", "meta", 0.5)]
    typing.append((pick(rng, k, ["谢谢。"], ["Thanks."]), "meta", 1.75))
    mh = min(c.h - 70, 92 + sum(size * gap for _, _, gap in typing) + 110)
    my = max(my, (c.h - mh) / 2 - 30)
    c.rect(mx + 6, my + 8, mw, mh, shadow)
    c.rect(mx, my, mw, mh, (252, 251, 245))
    ink = (34, 34, 40)
    c.text(mx + 28, my + 22, fit(c, shop, 16, mw - 56), 16, mix(ink, (150, 40, 30), 0.6), "chrome", bold=True)
    c.text(mx + 28, my + 48, ui(rng, k, ["内部便笺"], ["INTERNAL MEMO"]), 11, (120, 120, 126), "chrome")
    c.rect(mx + 28, my + 70, mw - 56, 1, (150, 40, 30))
    y = my + 92
    for ln, role, gap in typing:
        if ln:
            pen_text(c, typed, mx + 32, y, ln, size, ink, role)
        y += size * gap
    pen = rng.choice([(30, 50, 140), (30, 30, 36)])
    sign = pick(rng, k, ["—— ", ""], ["— ", ""]) + k["asker"]
    pen_text(c, HAND172, mx + mw - 40 - in_pen(c, HAND172, lambda c: c.width(sign, 24)), y + 24, sign, 24, pen, "sender")
    # the screwdriver
    line(c, [(110, 300), (290, 345)], (190, 40, 40), 16)
    line(c, [(290, 345), (370, 365)], (200, 204, 210), 5)
    # the repair tag on its string
    tx, ty = 70, 70
    manila = (232, 206, 150)
    poly(c, [(tx + 4, ty + 30 + 5), (tx + 34, ty + 5), (tx + 264, ty + 5), (tx + 264, ty + 175), (tx + 34, ty + 175),
             (tx + 4, ty + 145 + 5)], shadow)
    poly(c, [(tx, ty + 30), (tx + 30, ty), (tx + 260, ty), (tx + 260, ty + 170), (tx + 30, ty + 170), (tx, ty + 140)], manila)
    c.circle(tx + 14, ty + 76, 18, mat)
    line(c, [(tx + 23, ty + 85), (tx - 30, ty + 230), (tx + 10, ty + 330)], (230, 230, 226), 2)
    tag = "%s\n%s\n%s" % (ui(rng, k, ["维修牌 No.%d"], ["REPAIR No. %d"]) % rng.randrange(1200, 4800),
                          pick(rng, k, *MACHINES172), ui(rng, k, ["客户：{n}"], ["Cust: {n}"]).format(n=d[3]))
    yy = ty + 22
    for said_line in tag.split("\n"):
        for ln in in_pen(c, HAND172, wrap, said_line, 17, 200):
            pen_text(c, HAND172, tx + 48, yy, ln, 17, (40, 40, 44), "meta")
            yy += 28
    # the sticky note, in the margin right of the memo
    note = pick(rng, k, ["滚筒胶到了\n在门口\n—— {n}", "下午停电\n两点到四点\n—— {n}"],
                ["Platen rubber\ncame, by the door\n— {n}", "Power off\n2 till 4 today\n— {n}"]).format(n=d[4])
    scrawl = [ln for said_line in note.split("\n") for ln in in_pen(c, HAND172, wrap, said_line, 15, 112)]
    nx, nw, nh = mx + mw + 14, c.w - mx - mw - 24, 28 + 26 * len(scrawl)
    ny = c.h - nh - 60
    c.rect(nx + 4, ny + 5, nw, nh, shadow)
    c.rect(nx, ny, nw, nh, (255, 236, 130))
    for i, ln in enumerate(scrawl):
        pen_text(c, HAND172, nx + 12, ny + 14 + i * 26, ln, 15, (40, 40, 40), "meta")
    photographed(c, rng)
    return c, k["truth"]


def cx_invite_phone(rng, scale, fonts):
    """A calendar invitation open on a phone: the banner "invited you" with the asker's name and face, the event's
    title, its own time and place (not the deadline), a clash with another call, the guests (the phone's owner among
    them), the notes with the request, an attachment, and the reply buttons at the foot."""
    k = content172(rng, *novel.item(rng, INVITE172))
    th = gen.THEMES[rng.choice(["white", "dark", "light"])]
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey, rule, accent = th["text"], th["grey"], th["rule"], th["link"]
    d = k["decoys"]
    me = d[0]
    gen.status_bar(c, th, rng)
    c.text(14, 40, ui(rng, k, ["‹ 11月"], ["‹ November"]), 15, accent, "chrome")
    c.text_right(c.w - 16, 38, "···", 17, fg, "chrome")
    x, w = 16, c.w - 32
    y = 76
    c.rect(x, y, w, 58, mix(th["bg"], accent, 0.12), radius=12)
    face(c, x + 12, y + 11, 36, k["asker"])
    invited = ui(rng, k, ["{n} 邀请你参加"], ["{n} invited you"]).format(n=k["asker"])
    named(c, x + 58, y + 11, fit(c, invited, 14, w - 70), k["asker"], 14, fg, "meta", bold=True)
    c.text(x + 58, y + 33, ui(rng, k, ["11月3日 10:26 发出"], ["Sent 3 Nov, 10:26"]), 11, grey, "time")
    y += 78
    c.rect(x, y + 4, 6, 22, rng.choice([(230, 120, 40), (60, 140, 220), (140, 90, 200)]), radius=3)
    title = capital(pick(rng, k, ["碰一下{d}", "{d}的事聊十分钟"], ["Quick natter about the {d}", "{D}: ten minutes"])
                    .format(d=k["deliverable"], D=capital(k["deliverable"])))
    y = lines_at(c, x + 16, y, title, 20, fg, "meta", w - 16, 1.35, bold=True) + 10
    rows = [("time", ui(rng, k, ["11月4日 周二  10:30 – 11:00"], ["Tue 4 Nov · 10:30 – 11:00"]), "time"),
            ("place", pick(rng, k, ["铺子二楼修理台", "后屋工作台"], ["Upstairs at the bench", "Back room workbench"]), "meta"),
            ("clash", ui(rng, k, ["与「和 {n} 通电话」冲突"], ["Conflicts with: call with {n}"]).format(n=d[5]), "meta"),
            ("alert", ui(rng, k, ["提前 15 分钟提醒"], ["Alert: 15 minutes before"]), "chrome")]
    red = (200, 70, 50)
    for icon, text, role in rows:
        if icon == "time":  # a clock's face and hands
            c.circle(x + 2, y + 1, 16, grey)
            c.circle(x + 4, y + 3, 12, th["bg"])
            c.rect(x + 9.5, y + 5, 1.5, 5, grey)
            c.rect(x + 9.5, y + 9, 4, 1.5, grey)
        elif icon == "place":  # a pin
            c.circle(x + 3, y, 14, grey)
            c.circle(x + 7, y + 4, 6, th["bg"])
            poly(c, [(x + 5, y + 11), (x + 15, y + 11), (x + 10, y + 18)], grey)
        elif icon == "clash":
            poly(c, [(x + 10, y), (x + 19, y + 17), (x + 1, y + 17)], red)
            c.rect(x + 9.3, y + 6, 1.6, 6, (255, 255, 255))
        else:  # a bell
            c.circle(x + 4, y + 1, 12, grey)
            c.rect(x + 4, y + 7, 12, 7, grey)
            c.rect(x + 2, y + 13, 16, 2, grey)
        c.text(x + 30, y, fit(c, text, 14, w - 34), 14, red if icon == "clash" else fg, role)
        y += 30
    c.rect(x, y + 4, w, 1, rule)
    y += 18
    guests = [(me, ui(rng, k, ["（你）"], [" (you)"]), ui(rng, k, ["待回复"], ["Awaiting"])),
              (d[1], "", ui(rng, k, ["已接受"], ["Going"])),
              (d[2], "", ui(rng, k, ["待定"], ["Maybe"])),
              (d[4], "", ui(rng, k, ["未回复"], ["No reply"]))]
    c.text(x, y, ui(rng, k, ["参加者（{n}）"], ["{n} guests"]).format(n=len(guests) + 1), 13, grey, "chrome", bold=True)
    y += 26
    for who, tag, state in guests:
        face(c, x, y, 28, who)
        c.text(x + 38, y + 5, fit(c, who + tag, 14, w - 130), 14, fg, "meta")
        c.text_right(x + w, y + 6, state, 12, grey, "chrome")
        y += 38
    c.rect(x, y + 2, w, 1, rule)
    y += 16
    c.text(x, y, ui(rng, k, ["备注"], ["Notes"]), 13, grey, "chrome", bold=True)
    y += 24
    bottom = c.h - 150
    for ln in wrap(c, asked(rng, k, joined=rng.random() < 0.6), 15, w):
        if y + 22 > bottom:
            break
        c.text(x, y, ln, 15, fg, "body")
        y += 23
    if y + 60 < bottom:
        c.rect(x, y + 12, 220, 44, mix(th["bg"], fg, 0.05), radius=8, outline=rule)
        c.rect(x + 12, y + 22, 20, 24, (90, 150, 220), radius=3)
        c.text(x + 42, y + 16, ui(rng, k, ["旧样子.jpg"], ["old-one.jpg"]), 12, fg, "meta")
        c.text(x + 42, y + 34, "%.1f MB" % rng.uniform(0.8, 5.2), 11, grey, "meta")
    # the reply bar
    c.rect(0, c.h - 96, c.w, 96, th["bar"])
    c.rect(0, c.h - 96, c.w, 1, rule)
    c.text(x, c.h - 86, ui(rng, k, ["参加吗？"], ["Going?"]), 12, grey, "chrome")
    bw = (w - 20) / 3
    for i, b in enumerate(ui(rng, k, [["接受", "暂定", "拒绝"]], [["Yes", "Maybe", "No"]])):
        bx = x + i * (bw + 10)
        c.rect(bx, c.h - 62, bw, 36, mix(th["bar"], fg, 0.07), radius=18)
        c.text(bx + (bw - c.width(b, 14)) / 2, c.h - 54, b, 14, accent if i == 0 else fg, "chrome")
    return c, k["truth"]


def cx_shop_orders(rng, scale, fonts):
    """The shop's web orders: the back office's menu down the left, the list of orders with a column for each order's
    customer (the asker's row ticked and lit), and her order open in a drawer on the right: what she bought (the
    design service with its options), her note with the request, and the staff's timeline (who it was handed to, a
    note by another); the signed-in member of staff at the top."""
    k = order172(rng, *novel.item(rng, ORDER172), no_size=0.1)
    c = Canvas(1400, 840, scale, (244, 245, 247), fonts)
    fg, grey, rule = (30, 32, 38), (108, 112, 120), (222, 224, 228)
    accent = rng.choice([(0, 110, 100), (90, 60, 170), (200, 80, 30)])
    white = (255, 255, 255)
    d = k["decoys"]
    shop = pick(rng, k, *SHOP172)
    c.rect(0, 0, 220, c.h, (30, 34, 42))
    c.text(20, 20, fit(c, shop, 14, 184), 14, white, "chrome", bold=True)
    c.text(20, 42, ui(rng, k, ["网店后台"], ["Shop admin"]), 11, (160, 166, 176), "chrome")
    for i, m in enumerate(ui(rng, k, [["概览", "订单", "商品", "客户", "维修预约", "优惠", "设置"]],
                             [["Home", "Orders", "Products", "Customers", "Repair bookings", "Discounts", "Settings"]])):
        if i == 1:
            c.rect(10, 82 + i * 40, 200, 34, (54, 60, 72), radius=6)
        c.text(26, 90 + i * 40, m, 13, white if i == 1 else (196, 200, 208), "chrome", bold=i == 1)
    c.rect(220, 0, c.w - 220, 56, white)
    c.rect(220, 56, c.w - 220, 1, rule)
    c.rect(244, 12, 360, 32, (244, 245, 247), radius=8)
    c.text(260, 19, ui(rng, k, ["搜索订单号、客户"], ["Search orders or customers"]), 13, grey, "chrome")
    face(c, c.w - 46, 12, 32, d[5])
    c.text_right(c.w - 56, 19, d[5], 13, fg, "meta")
    c.text(244, 74, ui(rng, k, ["订单"], ["Orders"]), 22, fg, "chrome", bold=True)
    x = 244
    for i, t in enumerate(ui(rng, k, [["全部", "待处理", "定制", "已发货"]], [["All", "Unfulfilled", "Custom", "Shipped"]])):
        if i == 0:
            c.rect(x - 8, 138, c.width(t, 13) + 16, 3, accent)
        c.text(x, 114, t, 13, fg if i == 0 else grey, "chrome", bold=i == 0)
        x += c.width(t, 13) + 34
    # the list
    tx, tw = 232, 760
    c.rect(tx, 146, tw, c.h - 166, white, radius=8, outline=rule)
    heads = ui(rng, k, [["订单号", "日期", "客户", "商品", "金额", "状态"]], [["Order", "Date", "Customer", "Items", "Total", "Status"]])
    xs = [tx + 44, tx + 130, tx + 226, tx + 396, tx + 590, tx + 666]
    for xx, h in zip(xs, heads):
        c.text(xx, 162, h, 12, grey, "chrome", bold=True)
    c.rect(tx, 188, tw, 1, rule)
    money = ui(rng, k, ["¥{0:,}"], ["£{0:,}"])
    stock = pick(rng, k, [["双色色带 ×2", "6V6 电子管一对", "胶木旋钮 一套", "打字机清洁保养", "中波天线线圈", "打字机防尘罩", "单色色带 ×3",
                           "EL84 电子管", "收音机拉线 两米", "打字机橡胶脚垫", "喇叭布 50×50cm", "色带盘一对"]],
                 [["Two-colour ribbon ×2", "Matched pair of 6V6s", "Set of bakelite knobs", "Typewriter clean & oil",
                   "Medium wave aerial coil", "Typewriter dust cover", "Black ribbon ×3", "EL84 valve", "Dial cord, 2 m",
                   "Typewriter rubber feet", "Speaker cloth, 50 x 50 cm", "Pair of ribbon spools"]])
    # the customers are not the staff who handle the order
    buyers = [d[2], d[3]] + others172(rng, k, 9)
    rows = [(b, s) for b, s in zip(buyers, rng.sample(stock, len(stock)))]
    mine_at = rng.randrange(1, 5)
    service = ui(rng, k, ["定制设计：{d}"], ["Custom design: {d}"]).format(d=k["deliverable"])
    rows.insert(mine_at, (k["asker"], service))
    states = ui(rng, k, [["待发货", "已发货", "已付款"]], [["Unfulfilled", "Shipped", "Paid"]])
    y = 200
    days = sorted((rng.randrange(20, 31) for _ in rows), reverse=True)
    no = rng.randrange(2100, 2600)
    price = rng.choice([45, 60, 85]) if k["ui_en"] else rng.choice([180, 260, 320])
    for i, (who, what) in enumerate(rows):
        if y + 40 > c.h - 30:
            break
        mine = who == k["asker"]
        if mine:
            c.rect(tx + 1, y - 10, tw - 2, 44, mix(white, accent, 0.12))
        c.rect(tx + 16, y, 14, 14, accent if mine else white, radius=3, outline=accent if mine else (180, 184, 190))
        c.text(xs[0], y, "#%d" % (no - i), 13, fg, "meta", bold=mine)
        c.text(xs[1], y, ui(rng, k, ["10月{n}日"], ["{n} Oct"]).format(n=days[i]), 13, grey, "time")
        c.text(xs[2], y, fit(c, who, 13, xs[3] - xs[2] - 12), 13, fg, "sender" if mine else "meta")
        c.text(xs[3], y, fit(c, what, 13, xs[4] - xs[3] - 12), 13, fg, "meta")
        cost = price if mine else rng.choice([8, 14, 22, 35] if k["ui_en"] else [24, 38, 65, 120])
        c.text(xs[4], y, money.format(cost), 13, fg, "meta")
        c.text(xs[5], y, states[0] if mine else rng.choice(states), 12, grey, "chrome")
        c.rect(tx + 1, y + 34, tw - 2, 1, rule)
        y += 44
    # the drawer
    dx = tx + tw + 18
    dw = c.w - dx - 18
    c.rect(dx, 74, dw, c.h - 94, white, radius=8, outline=rule)
    head = ui(rng, k, ["订单 #{n}"], ["Order #{n}"]).format(n=no - mine_at)
    c.text(dx + 22, 92, head, 18, fg, "chrome", bold=True)
    c.text_right(dx + dw - 20, 90, "×", 20, grey, "chrome")
    xx = chip(c, dx + 22, 124, ui(rng, k, ["已付款"], ["Paid"]), 11, fg, (226, 230, 234), "chrome")
    chip(c, xx, 124, ui(rng, k, ["待设计"], ["Awaiting design"]), 11, (110, 60, 0), (255, 222, 150), "chrome")
    y = 164
    c.rect(dx + 22, y, dw - 44, 1, rule)
    y += 16
    c.rect(dx + 22, y, 56, 56, (236, 232, 222), radius=6)
    if k["truth"]["title_key"] in ("调谐刻度", "tuning scale", "后盖铭牌", "back cover plate"):
        wireless(c, dx + 28, y + 6, 44, 44, rng.choice(WOOD))
    else:
        typewriter(c, dx + 28, y + 10, 44, 38, (40, 40, 44))
    named_as = wrap(c, service, 13, dw - 190)[:2]
    options = [ui(rng, k, ["含两次修改"], ["Two rounds of changes"]), ui(rng, k, ["数量：1"], ["Qty: 1"])]
    for j, o in enumerate(named_as):
        c.text(dx + 92, y + j * 19, o, 13, fg, "meta")
    for j, o in enumerate(options):
        c.text(dx + 92, y + 19 * len(named_as) + 2 + j * 19, o, 12, grey, "meta")
    c.text_right(dx + dw - 22, y, money.format(price), 13, fg, "meta")
    y += max(78, 19 * (len(named_as) + 2) + 22)
    c.text(dx + 22, y, ui(rng, k, ["买家留言"], ["Note from customer"]), 13, fg, "chrome", bold=True)
    y += 26
    note = asked(rng, k, joined=rng.random() < 0.5)
    nl = wrap(c, note, 14, dw - 72)
    c.rect(dx + 22, y, dw - 44, 24 + 22 * len(nl), (250, 248, 240), radius=6, outline=(236, 226, 200))
    yy = y + 12
    for ln in nl:
        c.text(dx + 36, yy, ln, 14, fg, "body")
        yy += 22
    y += 24 + 22 * len(nl) + 24
    c.text(dx + 22, y, ui(rng, k, ["时间线"], ["Timeline"]), 13, fg, "chrome", bold=True)
    y += 30
    log = [(d[1], ui(rng, k, ["把设计交给了 {n}"], ["passed the design to {n}"]).format(n=d[0]), ui(rng, k, ["今天 09:05"], ["Today 09:05"])),
           (d[4], pick(rng, k, ["备注：原机照片客户已发邮箱", "备注：旧件客户会寄过来"],
                       ["note: the customer emailed photos of the old one", "note: the customer is posting the old one in"]),
            ui(rng, k, ["昨天 18:20"], ["Yesterday 18:20"])),
           (None, ui(rng, k, ["客户下单并付款"], ["Order placed and paid"]), ui(rng, k, ["10月{n}日"], ["{n} Oct"]).format(n=days[mine_at]))]
    for who, what, when in log:
        text = "%s %s" % (who, what) if who else what
        tl = wrap(c, text, 13, dw - 70)
        if y + 22 * len(tl) + 20 > c.h - 30:
            break
        c.circle(dx + 24, y + 3, 10, accent if who else grey)
        for ln in tl:
            c.text(dx + 46, y, ln, 13, fg, "meta")
            y += 20
        c.text(dx + 46, y, when, 11, grey, "time")
        y += 30
    return c, k["truth"]


LOOKS172 = {name[3:]: f for name, f in globals().items() if name.startswith("cx_")}


if __name__ == "__main__":
    novel.main_of(LOOKS172, "novel172.")
