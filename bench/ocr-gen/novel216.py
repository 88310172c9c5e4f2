#!/usr/bin/python3 -B
"""A two-hundred-and-sixteenth group of screens, all from flea markets and car-boot sales (the
Sunday car-boot crew's group chat on a phone with the booking app's pitch
count and a photo of a car's open boot in it, a webmail conversation with
the field owner's and a steward's mails folded over the asker's latest one,
the market's back office with a signage request open in a drawer over the
list of requests and a toast under it, a trestle table photographed with a
note markered on a cardboard flap among the cash tin and the records, a
phone calendar's invitation with its organiser, notes and guests, a phone
recording of a walk round the field with its transcript by speaker between
the places walked past, a pitch plan in a drawing tool with the "shared this
file with you" banner over it, the booking shop's back office open on a
trader's booking with her note), with names, deliverables, asks, sizes,
deadlines, labels and chatter of their own.

For evaluation only: these looks and this vocabulary are never trained or
tuned on, so the score on them is a check of how far the engine reads screens
it was not fitted to. Keep this file out of every training command; score
the set once.

  /usr/bin/python3 -B novel216.py --out DIR [--seed novel216] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel216.<look>", held out), so score.py reads the set
unchanged.
"""

from PIL import Image, ImageDraw

import gen
import novel
from draw import Canvas
from novel import asked, capital, chip, dash, due, face, lines_at, mix, pick, wrap
from novel5 import fit, note_card, person_card, timeline, ui
from novel16 import chat_end, chat_feed, face_rows, in_pen, named, pen_text, photographed
from novel112 import wave
from novel118 import spoken
from novel130 import hide_under
from novel160 import poly

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

COMMON216 = "万向武毛董覃韦丁"
RARE216 = "郈淦"
GIVEN216 = ["觅秋", "逢春", "遇安", "惜禾", "巧宁", "觅川", "逢年", "惜然", "拾言", "遇舟", "巧禾", "淘宁", "拾秋"]
EN_FIRST216 = ["Karmenu", "Censu", "Wenzu", "Salvu", "Pawlu", "Rozina", "Ninu", "Marija", "Tereza"]
EN_LAST216 = ["Pedder", "Chapman", "Tinkler", "Packwood", "Stallard", "Marchant", "Boxall", "Trinder", "Bricknell", "Haberfield"]
PINYIN216 = ["Wan Miqiu", "Xiang Fengchun", "Wu Xiran", "Mao Xihe", "Dong Qiaoning", "Wei Yuzhou"]

ASKS216 = ["想请设计给市集画个{d}", "{d}能不能劳烦设计动动手", "摊主们都念叨要个{d}，求设计成全", "拜托设计给咱们拼个{d}"]
EN_ASKS216 = ["Could design rummage up a {d} for the market?", "Any hope of design dusting off a {d} for us?",
              "If design can spare an hour, a {d} would go down a treat", "Could we twist design's arm for a {d}?"]
# a trader writes to the market's shop about her own stall
ORDER_ASKS216 = ["能帮我的摊子设计个{d}吗", "想订一份{d}的设计", "麻烦给我家摊位做{d}"]
EN_ORDER_ASKS216 = ["Could you design a {d} for my stall?", "I'd like a {d} designed for my pitch, please",
                    "Please could your designer do my {d}"]
# banners along the hedge are measured long and low, signs stand on stakes, tickets and tags are small, leaflets go
# by paper size, posts in pixels, a gazebo's front edge is a strip
LARGE216 = ([("宽5.2米 高0.8米", "5.2m×0.8m"), ("360×110厘米", "360cm×110cm"), ("1850×460mm", "1850mm×460mm"), ("A0 竖挂门口", "A0")],
            [("5.2 m long by 0.8 m high", "5.2m×0.8m"), ("360 x 110 cm", "360cm×110cm"), ("1850 x 460 mm", "1850mm×460mm"),
             ("A0, hung upright by the gate", "A0")])
SIGN216 = ([("610×870毫米", "610mm×870mm"), ("A1 正反两面", "A1"), ("52×78厘米", "52cm×78cm")],
           [("610 x 870 mm", "610mm×870mm"), ("A1, printed front and back", "A1"), ("52 by 78 cm", "52cm×78cm")])
SMALL216 = ([("45×32毫米", "45mm×32mm"), ("A7 小卡片", "A7"), ("5.5×8.5cm", "5.5cm×8.5cm"), ("35×35毫米", "35mm×35mm")],
            [("45 x 32 mm", "45mm×32mm"), ("A7 on a little card", "A7"), ("5.5 by 8.5 cm", "5.5cm×8.5cm")])
PAGE216 = ([("A5 正反两面都有字", "A5"), ("102×214毫米 三折页", "102mm×214mm"), ("A3 折一道", "A3")],
           [("A5, with print on the back too", "A5"), ("102 x 214 mm, folded in three", "102mm×214mm"),
            ("A3, folded down the middle", "A3")])
SCREEN216 = ([("1200*1480 竖图", "1200×1480"), ("1560*820 横图", "1560×820"), ("1170*2100 全屏", "1170×2100")],
             [("1200 x 1480 px", "1200×1480"), ("1560 by 820, landscape", "1560×820"), ("1170 by 2100, full screen", "1170×2100")])
EDGE216 = ([("300×28厘米", "300cm×28cm"), ("2950×260mm", "2950mm×260mm")],
           [("300 x 28 cm", "300cm×28cm"), ("2950 by 260 mm", "2950mm×260mm")])
# what each look's asker is most likely to want, each with the sizes it is measured in
CHAT216 = [(("早鸟场入口横幅", "早鸟场"), ("dawn buyers' entry banner", "entry banner"), [LARGE216]),
           (("后备箱集市预告图", "集市预告图"), ("boot sale sneak-peek post", "sneak-peek post"), [SCREEN216]),
           (("摊位号码牌", "摊位号码牌"), ("set of stall numbering cards", "numbering cards"), [SMALL216, SIGN216])]
MAIL216 = [(("停车场方向指示牌", "方向指示牌"), ("set of car park arrow signs", "arrow signs"), [SIGN216]),
           (("路边围栏横幅", "围栏横幅"), ("hedge-side roadside banner", "roadside banner"), [LARGE216]),
           (("摆摊守则单页", "摆摊守则"), ("traders' do-and-don't sheet", "do-and-don't sheet"), [PAGE216])]
# with why the asker wants it, as she puts it in the request's details
DRAWER216 = [(("场地寻摊图", "寻摊图"), ("find-a-stall field plan", "find-a-stall"), [PAGE216, LARGE216],
              ("新摊主老是问自己的摊位在哪。", "New traders keep asking where their pitch is.")),
             (("早场入场手背章", "手背章"), ("early-entry hand stamp", "hand stamp"), [SMALL216],
              ("早场收了钱，出去再进来的人没法分辨。", "Early birds pay extra and we can't tell who's paid once they pop out.")),
             (("走失儿童等候处标牌", "儿童等候处"), ("lost-child waiting post sign", "waiting post"), [SIGN216],
              ("上周有两家带着孩子的走散了，找了半小时。", "Two families lost each other last Sunday for half an hour."))]
TABLE216 = [(("一元区价签", "一元区价签"), ("set of pound-table price tents", "price tents"), [SMALL216]),
            (("周日旧物交换角海报", "交换角"), ("Sunday swap corner poster", "swap corner"), [SIGN216, PAGE216]),
            (("收摊清场提示牌", "清场提示"), ("pack-down reminder sign", "pack-down"), [SIGN216])]
INVITE216 = [(("季度摊位通票宣传单", "摊位通票"), ("season pitch pass leaflet", "season pitch pass"), [PAGE216]),
             (("开市首日海报", "开市首日"), ("opening Sunday poster", "opening Sunday"), [LARGE216, SCREEN216]),
             (("摊主招募长图", "摊主招募"), ("traders wanted graphic", "traders wanted"), [SCREEN216])]
WALK216 = [(("卸车限时牌", "卸车限时"), ("unloading bay time-limit sign", "unloading bay"), [SIGN216]),
           (("雨天停市告示", "停市告示"), ("rain-off notice", "rain-off notice"), [SIGN216, SCREEN216]),
           (("进场车辆通行证", "车辆通行证"), ("vehicle entry pass", "vehicle entry pass"), [SMALL216, PAGE216])]
PLAN216 = [(("大门岗亭摊位总览板", "摊位总览板"), ("gate-hut pitch plan board", "pitch plan board"), [LARGE216]),
           (("新摊主指南小册", "新摊主指南"), ("new traders' guide booklet", "traders' guide"), [PAGE216]),
           (("夜场灯笼挂牌", "灯笼挂牌"), ("set of evening market hanging tags", "hanging tags"), [SMALL216])]
ORDER216 = [(("雨棚檐边横幅", "檐边横幅"), ("gazebo front-edge banner", "front-edge banner"), [EDGE216]),
            (("摊位名片", "摊位名片"), ("set of contact cards", "contact cards"), [SMALL216]),
            (("摊位价格立牌", "价格立牌"), ("price A-frame", "price A-frame"), [SIGN216])]

SIZE_FORMS216 = ["尺寸给的是{s}", "大小要{s}", "尺寸咱们定了{s}"]
EN_SIZE_FORMS216 = ["{s} is the size we settled on", "the size we want is {s}", "{s} by my measure"]
DEADLINES216 = [("周日早上六点开闸前", "周日早上六点开闸"), ("5月4日散场前", "5月4日散场"), ("五一大集前", "五一大集"),
                ("市场监管来检查前", "市场监管来检查"), ("开春头一场前", "开春头一场"), ("下周六摆摊前", "下周六摆摊")]
EN_DEADLINES216 = [("before the gate opens at six on Sunday", "gate opens at six on Sunday"),
                   ("by packing-up time on 4 May", "packing-up time on 4 May"),
                   ("ahead of the Easter Monday boot sale", "Easter Monday boot sale"),
                   ("before the trading standards visit", "trading standards visit"),
                   ("by the first boot sale of the season", "first boot sale of the season")]
DEADLINE_FORMS216 = ["{t}能拿到就行", "{t}交到市集办公室", "{t}到手就踏实了"]
EN_DEADLINE_FORMS216 = ["in the office {t}", "on my table {t}", "{t}, rain or no rain"]
CHATTER216 = ["三号门的铁链锁又卡住了", "谁把贴摊位号的胶带拿走了", "东边草地昨晚积水了", "收费的小喇叭没电了", "早上四点就有人来排队"]
EN_CHATTER216 = ["The chain on the field gate won't budge again", "Who took the roll of pitch tape?",
                 "The east grass was waterlogged overnight", "Loudhailer needs new batteries", "Buyers were queuing at four this morning"]
ACKS216 = ["好嘞，把场子拍一张发我", "收到，明晚先拿两稿出来", "行，颜色跟大门那块牌子走", "没问题，上面的字谁最后点头？"]
EN_ACKS216 = ["Sure, send me the spot where it'll go", "Two rough versions tomorrow night", "I'll match the colours on the entrance board",
              "Happy to, whose say is final on the words?"]


person216 = novel.person_of(EN_FIRST216, EN_LAST216, PINYIN216, ["Wan", "Dong", "Wei"], RARE216, COMMON216, GIVEN216,
                            rare_share=0.02)


WORDS216 = dict(person=person216, asks=(ASKS216, EN_ASKS216), deadlines=(DEADLINES216, EN_DEADLINES216),
                size_forms=(SIZE_FORMS216, EN_SIZE_FORMS216), deadline_forms=(DEADLINE_FORMS216, EN_DEADLINE_FORMS216),
                mend=novel.as_written)


content216 = novel.content_of(WORDS216, EN_FIRST216, EN_LAST216)
# a trader's dates are her stall's, not the inspector's
ORDER_DEADLINES216 = ([d for d in DEADLINES216 if d[1] != "市场监管来检查"],
                      [d for d in EN_DEADLINES216 if d[1] != "trading standards visit"])
order216 = novel.content_of(dict(WORDS216, asks=(ORDER_ASKS216, EN_ORDER_ASKS216), deadlines=ORDER_DEADLINES216), EN_FIRST216,
                            EN_LAST216)


def when216(rng, k):
    return ui(rng, k, ["刚刚", "12分钟前", "06:18", "昨天 21:37"], ["just now", "12 min ago", "6:18 AM", "Yesterday 9:37 PM"])


def others216(rng, k, n):
    """n more people of the screen (traders, buyers, stewards) who are neither the asker nor a decoy."""
    return novel.others(rng, k, n, person216)


# a marker pen on cardboard
HAND216 = ("/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc", 2, "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc", 2)
MARKET216 = (["红桥旧物市集", "南堰周日后备箱集市", "旧船厂周六旧货集"], ["Ferndyke Sunday Car Boot", "Tanners Yard Bric-a-Brac Fair",
                                                        "Marlpit Lane Boot Sale"])
MARKET_MAIL216 = {"红桥旧物市集": "hongqiao-jiuwu.cn", "南堰周日后备箱集市": "nanyan-houbeixiang.cn", "旧船厂周六旧货集": "jiuchuanchang-ji.cn",
                  "Ferndyke Sunday Car Boot": "ferndykecarboot.co.uk", "Tanners Yard Bric-a-Brac Fair": "tannersyardfair.co.uk",
                  "Marlpit Lane Boot Sale": "marlpitbootsale.co.uk"}
GRASS, CARD = (104, 150, 72), (196, 160, 112)


# ---------------------------------------------------------------- what the trade's pictures are drawn with

def open_boot(c, x, y, w, h, paint):
    """A car seen from behind on the grass, its boot lid up and the boot full of boxes, a pasting table in front."""
    c.rect(x + w * 0.08, y + h * 0.32, w * 0.84, h * 0.42, paint, radius=6)
    poly(c, [(x + w * 0.16, y + h * 0.32), (x + w * 0.26, y + h * 0.08), (x + w * 0.74, y + h * 0.08), (x + w * 0.84, y + h * 0.32)],
         mix(paint, (0, 0, 0), 0.25))
    c.rect(x + w * 0.2, y + h * 0.02, w * 0.6, h * 0.1, mix(paint, (255, 255, 255), 0.2), radius=3)  # the lid, raised
    for i, tone in enumerate([(170, 130, 84), (150, 112, 70), (186, 150, 100)]):
        c.rect(x + w * (0.2 + i * 0.2), y + h * (0.24 + 0.03 * (i % 2)), w * 0.18, h * 0.16, tone)
    for sx in (0.14, 0.76):
        c.rect(x + w * sx, y + h * 0.74, w * 0.1, h * 0.12, (34, 34, 38), radius=3)
    c.rect(x, y + h * 0.8, w, h * 0.06, (236, 232, 220))  # the pasting table's top
    for sx in (0.06, 0.9):
        c.rect(x + w * sx, y + h * 0.86, 3, h * 0.14, (120, 110, 96))


def record(c, x, y, d, label):
    """A record out of its sleeve: black vinyl, its grooves, the paper label in the middle."""
    c.circle(x, y, d, (24, 24, 26))
    for r in (0.84, 0.68):
        c.draw.ellipse([c.px(x + d * (1 - r) / 2), c.px(y + d * (1 - r) / 2), c.px(x + d * (1 + r) / 2), c.px(y + d * (1 + r) / 2)],
                       outline=(52, 52, 56), width=max(1, c.px(1)))
    c.circle(x + d * 0.34, y + d * 0.34, d * 0.32, label)
    c.circle(x + d * 0.48, y + d * 0.48, d * 0.04, (24, 24, 26))


# ---------------------------------------------------------------- looks

def cx_boot_chat(rng, scale, fonts):
    """The Sunday car-boot crew's group chat on a phone: a steward @-mentioning another about the gate, the booking
    app's pitch count someone shares in, chatter, then the asker (her name over her bubbles), a photo of a car's
    boot on the field now and then, and the request; a steward answers quoting her; the phone's owner writes on the
    right, unnamed. The oldest messages scroll away when the request would not fit."""
    k = content216(rng, *novel.item(rng, CHAT216))
    _, th = gen.theme(rng)
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey = th["text"], th["grey"]
    d = k["decoys"]
    market = pick(rng, k, *MARKET216)
    gen.status_bar(c, th, rng)
    title = ui(rng, k, ["{m}·场务(%d)"], ["{m} crew (%d)"]).format(m=market) % rng.randrange(8, 26)
    gen.title_bar(c, th, rng, 28, fit(c, title, 17, 240), "chrome")
    pieces = asked(rng, k, joined=rng.random() < 0.5).split("\n")
    total = rng.choice([120, 150, 180])
    sold = rng.randrange(total // 2, total - 4)
    prices = pick(rng, k, [("小汽车 ¥30 · 面包车 ¥50", "早鸟 6:00 · 散客 7:30")], [("Car £10 · Van £15", "Early birds 6:00 · Buyers 7:30")])
    paint = rng.choice([(180, 40, 40), (60, 90, 150), (200, 200, 196), (40, 110, 80)])
    items = [("time", ui(rng, k, ["周日 05:12"], ["Sun 5:12 AM"]), "time"),
             (d[4], "pitches", "meta"),
             (d[1], "@%s %s" % (d[2], pick(rng, k, ["今天你守三号门，五点半到", "收费桌你来，零钱在蓝包里"],
                                            ["you're on the field gate today, half five please",
                                             "you're on the pay table, change is in the blue bag"])),
              "meta"),
             (d[2], pick(rng, k, CHATTER216, EN_CHATTER216), "meta"),
             ("time", when216(rng, k), "time")]
    if rng.random() < 0.6:
        items.append((k["asker"], "boot", "meta"))
    items.append((k["asker"], pick(rng, k, ["今天来的车比上周多一倍，好多人找不着地方", "买家一直问我们下次什么时候开"],
                                   ["Twice the cars of last week and half of them were lost", "Buyers keep asking when the next one is"]),
                  "meta"))
    items += [(k["asker"], p, "body") for p in pieces]
    items.append((d[3], ui(rng, k, ["「{n}：{q}」\n"], ["\"{n}: {q}\"\n"]).format(n=k["asker"], q=fit(c, pieces[0], 11, 150))
                  + pick(rng, k, ACKS216, EN_ACKS216), "quote"))
    items.append(("me", pick(rng, k, ["我来做，周四给大家过目", "好，收摊后我先排一版"], ["You'll see it Thursday, it's mine",
                                                                        "I'll lay it out once we've packed up"]), "meta"))

    def photo(c, name, text, role, y):
        c.rect(56, y, 210, 140, GRASS, radius=6)
        c.rect(56, y, 210, 34, (184, 210, 232), radius=6)
        c.rect(56, y + 28, 210, 8, GRASS)
        open_boot(c, 84, y + 30, 154, 104, paint)
        return y + 152

    def pitch_card(c, name, text, role, y):
        w, h = 262, 138
        c.rect(56, y, w, h, th["other"], radius=8, outline=th["rule"] if th.get("outline") else None)
        c.text(68, y + 10, ui(rng, k, ["今日摊位"], ["Pitches today"]), 13, fg, "meta", bold=True)
        c.text_right(56 + w - 12, y + 10, "%d / %d" % (sold, total), 13, fg, "meta", bold=True)
        c.rect(68, y + 36, w - 24, 8, mix(th["other"], fg, 0.12), radius=4)
        c.rect(68, y + 36, (w - 24) * sold / total, 8, th["accent"], radius=4)
        c.text(68, y + 54, fit(c, prices[0], 12, w - 24), 12, fg, "meta")
        c.text(68, y + 74, fit(c, prices[1], 12, w - 24), 12, grey, "time")
        c.rect(56, y + h - 30, w, 1, mix(th["other"], fg, 0.1))
        c.text(68, y + h - 22, ui(rng, k, ["摆摊通 · 预订"], ["Pitchbook · bookings"]), 11, grey, "chrome")
        return y + h + 12

    def feed(c, items, y):
        return chat_feed(c, items, y, th, d[0], k["asker"], special={"boot": photo, "pitches": pitch_card})

    chat_end(c, rng, k, th, feed, items)
    return c, k["truth"]


def cx_field_thread(rng, scale, fonts):
    """A webmail conversation about the field: the owner's mail to the asker and a steward's answer folded up at
    the top (name, first words, date), the asker's latest expanded under them, from her with her address, to the
    designer (the signed-in "me") and cc the steward, the request with her signature, a photo of the field
    attached; reply and forward under it."""
    k = content216(rng, *novel.item(rng, MAIL216), no_size=0.1)
    c = Canvas(1280, 820, scale, (246, 247, 249), fonts)
    fg, grey, rule = (30, 32, 38), (110, 114, 122), (222, 225, 230)
    accent = rng.choice([(200, 60, 40), (30, 100, 190), (30, 120, 90)])
    white = (255, 255, 255)
    d = k["decoys"]
    me, owner, steward = d[0], d[3], d[1]
    market = pick(rng, k, *MARKET216)
    c.rect(0, 0, c.w, 60, white)
    c.rect(0, 60, c.w, 1, rule)
    c.rect(22, 16, 30, 28, accent, radius=6)
    c.text(64, 18, ui(rng, k, ["邮箱"], ["Mail"]), 18, fg, "chrome")
    c.rect(250, 12, 560, 36, (236, 238, 242), radius=18)
    c.text(280, 21, ui(rng, k, ["搜索邮件"], ["Search mail"]), 13, grey, "chrome")
    face(c, c.w - 50, 14, 32, me)
    c.text_right(c.w - 60, 21, me, 13, fg, "meta")
    # folders
    c.rect(18, 76, 150, 44, mix(white, accent, 0.2), radius=14)
    c.text(48, 88, ui(rng, k, ["写邮件"], ["Compose"]), 14, fg, "chrome")
    for i, f in enumerate(ui(rng, k, [["收件箱  %d", "已加星标", "已发送", "草稿", "市集", "场地"]],
                             [["Inbox  %d", "Starred", "Sent", "Drafts", "Market", "Venues"]])):
        if i == 0:
            c.rect(8, 136, 196, 32, mix(white, accent, 0.14), radius=16)
        c.text(32, 142 + i * 38, f.replace("%d", str(rng.randrange(4, 40))), 14, fg, "chrome", bold=i == 0)
    # the conversation
    x, w = 240, c.w - 240 - 36
    c.rect(x - 12, 76, w + 24, c.h - 90, white, radius=12)
    for i in range(5):  # back, archive, report, delete, mark
        c.rect(x + 6 + i * 40, 90, 18, 18, None, outline=grey)
    x, w = x + 12, w - 24
    subject = capital(pick(rng, k, ["周日场地：{d}", "下面那块地 + {d}"], ["Sunday field: {d}", "The lower field and the {d}"])
                      .format(d=k["deliverable"]))
    shown = fit(c, subject, 20, w - 140)
    c.text(x, 128, shown, 20, fg, "meta", bold=True)
    chip(c, x + c.width(shown, 20, True) + 14, 133, ui(rng, k, ["场地"], ["Venues"]), 11, grey, (234, 236, 240), "chrome")
    folded = [(owner, pick(rng, k, ["下面那块草地五月起周日归你们用，从沼泽巷那个门进，别压了麦地边……",
                                    "地我跟家里说好了，周日早上五点我把门打开……"],
                               ["The lower meadow is yours on Sundays from May; use the Marsh Lane gate and keep off the barley…",
                                "All agreed at home, I'll have the gate open by five on Sunday mornings…"]),
               ui(rng, k, ["4月22日"], ["22 Apr"])),
              (steward, pick(rng, k, ["我周日可以守门，顺便把路口那块旧牌子拔了", "收到，停车那边我带两个人去"],
                                 ["I can do the gate on Sundays and pull up the old sign at the junction",
                                  "Noted, I'll take two of ours to run the car park"]),
               ui(rng, k, ["4月23日"], ["23 Apr"]))]
    y = 176
    for who, said, when in folded:
        c.rect(x, y, w, 1, rule)
        face(c, x, y + 12, 32, who)
        c.text(x + 46, y + 13, fit(c, who, 14, 190), 14, fg, "meta", bold=True)
        c.text(x + 250, y + 14, fit(c, said, 13, w - 370), 13, grey, "meta")
        c.text_right(x + w, y + 14, when, 12, grey, "time")
        y += 56
    c.rect(x, y, w, 1, rule)
    y += 18
    # the latest, open
    face(c, x, y, 40, k["asker"])
    c.text(x + 54, y, k["asker"], 15, fg, "sender", bold=True)
    address = "%s@%s" % (rng.choice(["site", "hello", "pitches"]), MARKET_MAIL216[market])
    c.text(x + 62 + c.width(k["asker"], 15, True), y + 2, fit(c, "<%s>" % address, 12, w - 420), 12, grey, "meta")
    c.text_right(x + w, y + 2, ui(rng, k, ["4月24日 周四 07:52"], ["Thu 24 Apr, 07:52"]), 12, grey, "time")
    to = ui(rng, k, ["发给 我，抄送 {s}"], ["to me, cc {s}"]).format(s=steward)
    c.text(x + 54, y + 22, fit(c, to, 12, w - 60), 12, grey, "meta")
    y += 60
    bx, bw = x + 54, min(w - 54, 760)
    y = lines_at(c, bx, y, pick(rng, k, ["{n}，你好：", "{n}："], ["Hi {n},", "Morning {n},"]).format(n=me), 14, fg, "meta", bw) + 4
    context = pick(rng, k, ["拉你进来：{o}同意把下面那块地借给我们（见上面的邮件），五月起市集挪过去。",
                            "{o}那边谈妥了，周日换到下面那块地，来的人多半会找不到路。"],
                   ["Looping you in: {o} has lent us the lower meadow (see above) and the market moves there in May.",
                    "It's settled with {o}, Sundays move to the lower field and people will struggle to find it."]).format(o=owner)
    y = lines_at(c, bx, y, context, 14, fg, "meta", bw, 1.6) + 4
    y = lines_at(c, bx, y, asked(rng, k, joined=rng.random() < 0.6), 14, fg, "body", bw, 1.6) + 10
    y = lines_at(c, bx, y, pick(rng, k, ["谢谢！"], ["Cheers muchly,"]), 14, fg, "meta", bw) + 2
    c.text(bx, y, k["asker"], 14, fg, "sender", bold=True)
    c.text(bx, y + 22, ui(rng, k, ["{m} · 场地协调"], ["Site coordinator · {m}"]).format(m=market), 12, grey, "meta")
    y += 56
    if y + 64 < c.h - 80:
        c.rect(bx, y, 240, 48, (248, 248, 250), radius=8, outline=rule)
        c.rect(bx + 10, y + 8, 40, 32, GRASS, radius=4)
        c.text(bx + 60, y + 6, ui(rng, k, ["下面那块地.jpg"], ["lower-meadow.jpg"]), 12, fg, "meta")
        c.text(bx + 60, y + 26, "%.1f MB" % rng.uniform(1.2, 5.8), 11, grey, "meta")
        y += 72
    by = min(y + 10, c.h - 66)
    for b in ui(rng, k, [["回复", "全部回复", "转发"]], [["Reply", "Reply all", "Forward"]]):
        bw2 = c.width(b, 13) + 40
        c.rect(bx, by, bw2, 34, white, radius=17, outline=rule)
        c.text(bx + 20, by + 8, b, 13, fg, "chrome")
        bx += bw2 + 12
    return c, k["truth"]


def cx_request_drawer(rng, scale, fonts):
    """The market's back office on its list of signage requests (number, what, raised by, area, status), dimmed under
    a drawer opened on the asker's: label and value rows (requested by the asker, the area, the steward on the
    day, assigned to the designer, the size and the date needed), the details, its history; a toast of the
    signed-in user's at the foot."""
    entry = rng.choice(DRAWER216)
    k = content216(rng, ([entry[0]], [entry[1]]), rng.choice(entry[2]), no_size=0.1, no_deadline=0.1)
    c = Canvas(1360, 820, scale, (244, 245, 247), fonts)
    fg, grey, rule = (30, 34, 42), (112, 118, 130), (222, 225, 230)
    accent = rng.choice([(200, 110, 20), (30, 110, 160), (120, 60, 150)])
    white = (255, 255, 255)
    d = k["decoys"]
    me = d[5]
    market = pick(rng, k, *MARKET216)
    c.rect(0, 0, 210, c.h, mix(accent, (0, 0, 0), 0.5))
    c.text(22, 18, ui(rng, k, ["摊位后台"], ["Stallbase"]), 18, white, "chrome", bold=True)
    c.text(22, 44, fit(c, market, 11, 170), 11, mix(accent, white, 0.7), "chrome")
    for i, m in enumerate(ui(rng, k, [["概览", "摊位预订", "摊主", "场地", "物料申请", "收款", "设置"]],
                             [["Overview", "Bookings", "Traders", "Fields", "Signage requests", "Takings", "Settings"]])):
        if i == 4:
            c.rect(0, 80 + i * 44, 210, 42, mix(accent, (0, 0, 0), 0.25))
        c.text(24, 92 + i * 44, m, 13, (236, 238, 242), "chrome", bold=i == 4)
    c.rect(210, 0, c.w - 210, 56, white)
    c.rect(210, 56, c.w - 210, 1, rule)
    c.text(236, 18, ui(rng, k, ["物料申请"], ["Signage requests"]), 17, fg, "chrome", bold=True)
    face(c, c.w - 48, 12, 32, me)
    c.text_right(c.w - 58, 19, me, 13, fg, "meta")
    # the list, the columns the drawer will cover left out of view
    dw = 580
    dx = c.w - dw
    tx, tw = 230, c.w - 250
    heads = ui(rng, k, [["编号", "提出人", "事项", "区域", "状态", "更新"]], [["No.", "Raised by", "Item", "Area", "Status", "Updated"]])
    cols = [0, 96, 300, 580, 720, 880]
    c.rect(tx, 76, tw, 44, (248, 249, 251), radius=6)
    for cx, head in zip(cols, heads):
        c.text(tx + cx + 16, 89, head, 13, grey, "chrome", bold=True)
    areas = ui(rng, k, [["北区草地", "停车场", "美食车区", "大门", "南区草地"]], [["North grass", "Car park", "Food vans", "Main gate", "South grass"]])
    states = ui(rng, k, [["待处理", "设计中", "已印刷", "已完成"]], [["New", "In design", "Printed", "Done"]])
    jobs = pick(rng, k, [["补印二十张摊位票", "收费桌价目换新", "厕所方向箭头", "失主认领登记表", "垃圾桶分类贴", "餐车区禁烟牌"]],
                [["Reprint twenty pitch tickets", "New prices for the pay table", "Arrows to the toilets", "Found items sign-out sheet",
                  "Rubbish and recycling signs", "No smoking by the food vans"]])
    raisers = [d[1], d[2], d[4]] + others216(rng, k, 3)
    rows = [[raisers[i], jobs[i], areas[i % len(areas)], states[rng.randrange(1, 4)]] for i in range(6)]
    mine = rng.randrange(0, 4)
    area = rng.choice(areas)
    rows.insert(mine, [k["asker"], capital(k["deliverable"]), area, states[0]])
    top = rng.randrange(300, 900)  # newest first
    stamps = ui(rng, k, [["今天", "今天", "昨天", "周二", "周一", "4月20日", "4月18日"]],
                [["Today", "Today", "Yesterday", "Tue", "Mon", "20 Apr", "18 Apr"]])
    y = 124
    for i, row in enumerate(rows):
        if i == mine:
            c.rect(tx, y, tw, 52, mix(white, accent, 0.12))
        for j, (cx, cell) in enumerate(zip(cols, ["SR-%04d" % (top - i)] + row + [stamps[i]])):
            if j == 1:
                face(c, tx + cx + 16, y + 14, 24, cell)
                c.text(tx + cx + 48, y + 17, fit(c, cell, 13, cols[2] - cols[1] - 56), 13, fg, "meta")
            else:
                width = min((cols + [tw])[j + 1] - cx - 24, dx - tx - cx - 28)
                if width > 40:
                    c.text(tx + cx + 16, y + 17, fit(c, cell, 13, width), 13, fg, "time" if j == 5 else "meta")
        c.rect(tx, y + 52, tw, 1, rule)
        y += 53
    no = top - mine
    # the dimmed page and the drawer
    c.image = Image.blend(c.image, Image.new("RGB", c.image.size, (0, 0, 0)), 0.38)
    c.draw = ImageDraw.Draw(c.image)
    hide_under(c, dx, 0, dw, c.h)
    c.rect(dx, 0, dw, c.h, white)
    x, w = dx + 30, dw - 60
    c.text(x, 24, "SR-%04d" % no, 20, fg, "meta", bold=True)
    chip(c, x + c.width("SR-%04d" % no, 20, True) + 14, 28, states[0], 12, white, accent, "chrome")
    c.text_right(x + w, 20, "×", 24, grey, "chrome")
    c.text(x, 62, fit(c, capital(k["deliverable"]), 16, w), 16, fg, "meta")
    c.rect(x, 96, w, 1, rule)
    rows = [(ui(rng, k, ["申请人"], ["Requested by"]), k["asker"], "sender"),
            (ui(rng, k, ["区域"], ["Area"]), area, "meta"),
            (ui(rng, k, ["当天场务"], ["Steward on the day"]), d[1], "meta"),
            (ui(rng, k, ["指派给"], ["Assigned to"]), d[0], "meta"),
            (ui(rng, k, ["成品尺寸"], ["Size"]), dash(k["size_text"]), "body"),
            (ui(rng, k, ["需要日期"], ["Needed by"]), dash(due(k)), "body")]
    y = face_rows(c, x, 114, rows, (k["asker"], d[1], d[0]), 150, w - 150, fg, grey, step=38)
    c.rect(x, y + 2, w, 1, rule)
    y += 18
    c.text(x, y, ui(rng, k, ["说明"], ["Details"]), 13, grey, "chrome")
    text = asked(rng, k, size=False, deadline=False)
    if rng.random() < 0.5:
        text = pick(rng, k, [entry[3][0]], [entry[3][1]]) + "\n" + text
    lines = wrap(c, text, 14, w - 28)
    c.rect(x, y + 26, w, 24 + 23 * len(lines), (249, 250, 251), radius=6, outline=rule)
    lines_at(c, x + 14, y + 38, text, 14, fg, "body", w - 28, 1.6)
    y += 26 + 24 + 23 * len(lines) + 22
    c.text(x, y, ui(rng, k, ["记录"], ["History"]), 13, grey, "chrome")
    log = [(me, ui(rng, k, ["指派给 {n}"], ["assigned it to {n}"]).format(n=d[0]), ui(rng, k, ["刚刚"], ["just now"])),
           (d[1], pick(rng, k, ["补充：钱从摊位费里出", "补充：印刷还找老地方"], ["added: it comes out of the pitch money",
                                                              "added: the usual printer, please"]),
            ui(rng, k, ["昨天 20:14"], ["Yesterday 20:14"])),
           (k["asker"], ui(rng, k, ["提交了申请"], ["raised this request"]), ui(rng, k, ["昨天 19:48"], ["Yesterday 19:48"]))]
    timeline(c, x, y + 30, w, log, (fg, grey, accent), cut=120)
    # the toast
    tw2 = 330
    tx2, ty2 = dx - tw2 - 24, c.h - 80
    c.rect(tx2, ty2, tw2, 54, (34, 38, 46), radius=8)
    c.circle(tx2 + 16, ty2 + 17, 20, (80, 190, 120))
    c.text(tx2 + 48, ty2 + 9, ui(rng, k, ["已保存"], ["Saved"]), 13, white, "chrome", bold=True)
    c.text(tx2 + 48, ty2 + 29, fit(c, ui(rng, k, ["已指派给 {n}"], ["Assigned to {n}"]).format(n=d[0]), 12, tw2 - 70), 12,
           (210, 214, 220), "meta")
    return c, k["truth"]


def cx_trestle_photo(rng, scale, fonts):
    """A trestle table photographed from above on its cloth: a cash tin with coins, two records out of their sleeves,
    a sheet of price dots, the printed pitch ticket with the trader's name, a colleague's sticky note, and a
    cardboard flap with the request markered to the designer and signed by the asker under it."""
    k = content216(rng, *novel.item(rng, TABLE216), no_size=0.15)
    cloth, check = rng.choice([((226, 70, 70), (246, 236, 230)), ((60, 110, 180), (236, 240, 246)), ((70, 140, 90), (240, 244, 236))])
    c = Canvas(1040, 800, scale, check, fonts)
    d = k["decoys"]
    for i in range(0, 1040, 40):  # the gingham cloth
        c.rect(i, 0, 20, c.h, mix(check, cloth, 0.35))
    for j in range(0, 800, 40):
        c.rect(0, j, c.w, 20, mix(check, cloth, 0.35))
    for i in range(0, 1040, 40):
        for j in range(0, 800, 40):
            c.rect(i, j, 20, 20, mix(check, cloth, 0.7))
    ink = (36, 36, 40)
    shade = mix(cloth, (0, 0, 0), 0.55)
    market = pick(rng, k, *MARKET216)
    # the cash tin
    c.rect(46, 48, 290, 190, shade, radius=8)
    c.rect(40, 40, 290, 190, (120, 128, 136), radius=8)
    c.rect(52, 52, 266, 166, (150, 158, 166), radius=6)
    for _ in range(14):
        c.circle(rng.uniform(64, 280), rng.uniform(64, 180), rng.choice([22, 26, 30]), rng.choice([(200, 170, 90), (190, 192, 196),
                                                                                               (180, 120, 80)]))
    # the records
    record(c, 40, 520, 240, rng.choice([(230, 200, 60), (200, 60, 60), (240, 240, 236)]))
    record(c, 210, 600, 180, rng.choice([(60, 140, 200), (240, 150, 60)]))
    # the price dots
    c.rect(380, 54, 150, 190, shade)
    c.rect(374, 48, 150, 190, (252, 252, 250))
    dots = pick(rng, k, [["¥1", "¥2", "¥5", "¥10"]], [["50p", "£1", "£2", "£5"]])
    for i in range(12):
        px, py = 390 + (i % 3) * 44, 64 + (i // 3) * 44
        c.circle(px, py, 36, [(240, 90, 80), (250, 200, 60), (90, 180, 110), (80, 150, 230)][i // 3])
        c.text(px + 6, py + 10, dots[i // 3], 12, ink, "chrome", bold=True)
    # the pitch ticket, printed by the market in its own language
    px, py, pw = 52, 290, 310
    c.rect(px + 5, py + 6, pw, 190, shade)
    c.rect(px, py, pw, 190, (250, 250, 246))
    c.rect(px, py, pw, 34, rng.choice([(40, 40, 44), (190, 60, 40)]))
    c.text(px + 14, py + 8, pick(rng, k, ["摊位票"], ["PITCH TICKET"]), 14, (255, 255, 255), "chrome", bold=True)
    c.text(px + 14, py + 46, fit(c, market, 13, pw - 28), 13, ink, "chrome")
    pitch = "%s%d" % (rng.choice("ABCD"), rng.randrange(1, 40))
    c.text(px + 14, py + 74, pick(rng, k, ["摊位 {p} · 5月4日"], ["Pitch {p} · Sun 4 May"]).format(p=pitch), 15, ink, "meta", bold=True)
    c.text(px + 14, py + 104, fit(c, pick(rng, k, ["摊主：{n}"], ["Trader: {n}"]).format(n=d[2]), 13, pw - 28), 13, ink, "meta")
    c.text(px + 14, py + 128, pick(rng, k, ["已付 ¥30 · 小汽车"], ["Paid £10 · car"]), 13, ink, "meta")
    for i in range(0, pw, 8):  # torn off along its perforations
        c.circle(px + i, py + 184, 6, check)
    # the cardboard flap, torn to fit what was written on it
    pen = rng.choice([(20, 20, 24), (30, 50, 140)])
    fx, fy, fw = 560, 40, 440
    text = asked(rng, k, joined=True)
    for size in (23, 21, 19, 17):  # a long note is written smaller rather than run off the flap
        lines = in_pen(c, HAND216, wrap, text, size, fw - 44)
        if len(lines) <= 7:
            break
    step = size * 1.8
    fh = 96 + step * len(lines) + 110
    c.rect(fx + 6, fy + 8, fw, fh, shade)
    c.rect(fx, fy, fw, fh, CARD)
    for i in range(0, fw, 9):  # the flutes showing through
        c.rect(fx + i, fy, 1, fh, mix(CARD, (0, 0, 0), 0.06))
    c.rect(fx, fy + 60, fw, 3, mix(CARD, (0, 0, 0), 0.18))  # the fold
    pen_text(c, HAND216, fx + 20, fy + 18, pick(rng, k, ["给{n}（设计）："], ["For {n} (design):"]).format(n=d[0]), 20, pen, "meta")
    y = fy + 84
    for ln in lines:
        pen_text(c, HAND216, fx + 22, y, ln, size, pen, "body")
        y += step
    pen_text(c, HAND216, fx + 22, y + 4, pick(rng, k, ["谢啦！"], ["Ta, you're a star!"]), 20, pen, "meta")
    sign = pick(rng, k, ["—— "], ["— "]) + k["asker"]
    pen_text(c, HAND216, fx + fw - 30 - in_pen(c, HAND216, lambda c: c.width(sign, 22)), y + 50, sign, 22, pen, "sender")
    # the sticky note
    nx, ny = 640, min(max(fy + fh + 40, 560), c.h - 170)
    c.rect(nx + 4, ny + 4, 250, 150, shade)
    c.rect(nx, ny, 250, 150, (255, 230, 110))
    note = pick(rng, k, ["零钱在蓝色腰包里\n—— {n}", "十点换我看摊\n—— {n}"], ["Float's in the blue\nbum bag\n— {n}", "I'll take over\nat ten\n— {n}"])
    yy = ny + 18
    for said in note.format(n=d[4]).split("\n"):
        for bit in in_pen(c, HAND216, wrap, said, 17, 220):
            pen_text(c, HAND216, nx + 16, yy, bit, 17, (40, 40, 40), "meta")
            yy += 30
    photographed(c, rng)
    return c, k["truth"]


def cx_invite_phone(rng, scale, fonts):
    """A phone calendar's invitation: "X invited you" over the event, its title, when, where and which calendar, the
    organiser (the asker), her notes with the request, the guests with their answers (the designer, who has not
    answered yet, and two stewards), and the answer buttons at the foot."""
    k = content216(rng, *novel.item(rng, INVITE216))
    th = gen.THEMES[rng.choice(["white", "light", "dark", "blue"])]
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey, rule, accent = th["text"], th["grey"], th["rule"], th["link"]
    d = k["decoys"]
    market = pick(rng, k, *MARKET216)
    gen.status_bar(c, th, rng)
    c.text(14, 40, ui(rng, k, ["< 日历"], ["< Calendar"]), 15, accent, "chrome")
    c.text_right(c.w - 16, 40, "···", 16, accent, "chrome")
    x, w = 18, c.w - 36
    c.rect(x, 72, w, 56, mix(th["bg"], accent, 0.1), radius=12)
    face(c, x + 12, 82, 36, k["asker"])
    named(c, x + 58, 82, fit(c, ui(rng, k, ["{n} 邀请你参加"], ["{n} invited you"]).format(n=k["asker"]), 14, w - 70), k["asker"], 14, fg,
          "meta", bold=True)
    c.text(x + 58, 104, ui(rng, k, ["昨天 21:06"], ["Yesterday 9:06 PM"]), 11, grey, "time")
    title = capital(pick(rng, k, ["十分钟聊聊{d}", "摊位物料碰一下：{d}"], ["Pop in re: {d}", "{d}: ten minutes?"]).format(d=k["deliverable"]))
    y = lines_at(c, x, 148, title, 22, fg, "meta", w, 1.35, bold=True) + 8
    colours = [(230, 90, 60), (60, 150, 220), (120, 180, 80), (200, 160, 40)]
    facts = [(ui(rng, k, ["4月30日 周三 · 10:00–10:30"], ["Wed 30 Apr · 10:00–10:30 AM"]), "time"),
             (pick(rng, k, ["市集办公室（北门岗亭旁）"], ["The market office by the gate hut"]), "meta"),
             (ui(rng, k, ["日历：{m}"], ["Calendar: {m}"]).format(m=market), "meta"),
             (ui(rng, k, ["提前 15 分钟提醒"], ["Alert 15 minutes before"]), "chrome")]
    for (fact, role), colour in zip(facts, colours):
        c.rect(x, y + 3, 14, 14, colour, radius=4)
        c.text(x + 26, y, fit(c, fact, 14, w - 26), 14, fg, role)
        y += 28
    c.rect(x, y + 6, w, 1, rule)
    y += 20
    c.text(x, y, ui(rng, k, ["组织者"], ["Organiser"]), 12, grey, "chrome")
    face(c, x, y + 22, 30, k["asker"])
    c.text(x + 40, y + 27, fit(c, k["asker"], 15, w - 40), 15, fg, "sender", bold=True)
    y += 66
    c.text(x, y, ui(rng, k, ["备注"], ["Notes"]), 12, grey, "chrome")
    y += 22
    context = pick(rng, k, ["今年摊位涨到一百五十个了，想趁开春前把东西弄齐。", "上回的都是手写的，风一吹就没了。"],
                   ["We're up to a hundred and fifty pitches this year and want things sorted before spring.",
                    "Last year's were all hand-lettered and the wind had them by ten."])
    note = context + "\n" + asked(rng, k, joined=rng.random() < 0.6)
    top = y
    y = lines_at(c, x + 12, y + 10, context, 14, fg, "meta", w - 24, 1.5)
    y = lines_at(c, x + 12, y, note.split("\n", 1)[1], 14, fg, "body", w - 24, 1.5) + 4
    c.rect(x, top, 3, y - top, mix(th["bg"], accent, 0.5))
    y += 18
    bottom = c.h - 78
    guests = [(d[1], ui(rng, k, ["已接受"], ["Going"])), (d[2], ui(rng, k, ["可能"], ["Maybe"])),
              (d[0], ui(rng, k, ["未回复"], ["Not answered"]))]
    rng.shuffle(guests)
    if y + 40 < bottom:
        c.text(x, y, ui(rng, k, ["受邀者（{n}）"], ["Guests ({n})"]).format(n=len(guests) + 1), 12, grey, "chrome")
        y += 24
    for who, answer in guests:
        if y + 34 > bottom:
            break
        face(c, x, y, 26, who)
        c.text(x + 36, y + 4, fit(c, who, 14, w - 150), 14, fg, "meta")
        c.text_right(x + w, y + 5, answer, 12, grey, "chrome")
        y += 36
    if y + 96 < bottom:  # what she attached to the invitation
        c.text(x, y + 12, ui(rng, k, ["附件"], ["Attachments"]), 12, grey, "chrome")
        c.rect(x, y + 36, w, 46, th["panel"], radius=10)
        c.rect(x + 10, y + 44, 30, 30, GRASS, radius=5)
        c.text(x + 52, y + 41, pick(rng, k, ["去年那张.jpg", "场地照片_南区.jpg"], ["last-season-sign.jpg", "south-field.jpg"]), 13, fg, "meta")
        c.text(x + 52, y + 61, "%.1f MB" % rng.uniform(0.8, 4.2), 11, grey, "meta")
    c.rect(0, c.h - 70, c.w, 70, th["bar"])
    c.rect(0, c.h - 70, c.w, 1, rule)
    for i, b in enumerate(ui(rng, k, [["接受", "可能", "拒绝"]], [["Accept", "Maybe", "Decline"]])):
        bw = (c.w - 48) / 3
        bx = 12 + i * (bw + 12)
        c.rect(bx, c.h - 58, bw, 38, accent if i == 0 else th["panel"], radius=19)
        c.text(bx + (bw - c.width(b, 14)) / 2, c.h - 49, b, 14, (255, 255, 255) if i == 0 else fg, "chrome")
    return c, k["truth"]


def cx_walk_memo(rng, scale, fonts):
    """A phone recording of a walk round the field, its transcript open: who recorded it, the waveform, each turn as
    "Name: what was said" beside its time, with the places walked past in between; the asker explains and then asks
    for the design work, the recorder says she will pass it to the designer (named). The earliest turns scroll away
    when the request would not fit; the player at the foot."""
    k = content216(rng, *novel.item(rng, WALK216))
    th = gen.THEMES[rng.choice(["white", "dark", "light"])]
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey, rule = th["text"], th["grey"], th["rule"]
    accent = rng.choice([(240, 110, 40), (60, 140, 230), (200, 60, 110)])
    d = k["decoys"]
    lead = d[5]
    gen.status_bar(c, th, rng)
    c.text(14, 40, ui(rng, k, ["< 录音"], ["< Recordings"]), 14, accent, "chrome")
    c.text_right(c.w - 16, 40, ui(rng, k, ["分享"], ["Share"]), 14, accent, "chrome")
    title = pick(rng, k, ["开春前场地巡一圈", "南区草地走一遍"], ["Walk round before the season", "South field walk-through"])
    c.text(16, 70, fit(c, title, 21, c.w - 32), 21, fg, "meta", bold=True)
    c.text(16, 102, ui(rng, k, ["4月27日 07:40 · 23:05"], ["27 Apr 07:40 · 23:05"]), 12, grey, "time")
    wave(c, rng, 16, 148, c.w - 32, 40, mix(th["bg"], accent, 0.6))
    c.rect(16 + (c.w - 32) * 0.31, 144, 2, 48, accent)
    tabs = ui(rng, k, [["文字稿", "待办"]], [["Transcript", "To-dos"]])
    c.text(16, 204, tabs[0], 14, fg, "chrome", bold=True)
    c.text(40 + c.width(tabs[0], 14, True), 204, tabs[1], 14, grey, "chrome")
    c.rect(16, 226, c.width(tabs[0], 14, True), 3, accent)
    c.rect(0, 229, c.w, 1, rule)
    colon = "：" if not k["english"] else ": "
    places = ui(rng, k, [["大门", "停车区", "美食车那排"]], [["Main gate", "Car park", "Food vans"]])
    context = pick(rng, k, ["你们看这儿，车一进来根本不知道往哪拐。", "每次开市这里都堵成一团。"],
                   ["Look here, nobody driving in knows which way to turn.", "Every Sunday this bit gets jammed solid."])
    turns = [("place", places[0]),
             (lead, "00:08", pick(rng, k, ["好，从大门开始，早鸟的车都从这边进。", "先看大门，开闸时间照旧六点。"],
                                  ["Right, start at the gate, the early cars all come in this way.",
                                   "Gate first, opening stays at six."]), "meta"),
             (d[2], "01:40", pick(rng, k, CHATTER216, EN_CHATTER216), "meta"),
             ("place", places[1]),
             (d[4], "04:12", pick(rng, k, ["这里坑太多，得叫{o}拉车碎石来填。", "{o}说这块下雨就陷车。"],
                                  ["Too many ruts, we'll need {o} to bring a load of hardcore.", "{o} says cars sink here when it rains."])
              .format(o=others216(rng, k, 1)[0]), "meta"),
             (k["asker"], "06:48", context, "meta"),
             (lead, "07:02", pick(rng, k, ["那你说要什么？", "嗯，你想怎么弄？"], ["So what do we need?", "Go on, what's your idea?"]), "meta"),
             (k["asker"], "07:10", asked(rng, k, joined=True), "body"),
             (lead, "07:44", pick(rng, k, ["行，我把这段转给设计的{n}。", "好，回头发给{n}做。"], ["Fine, I'll send this bit to {n} in design.",
                                                                                 "Good, I'll pass it to {n}."]).format(n=d[0]), "meta"),
             ("place", places[2]),
             (d[2], "09:15", pick(rng, k, ["今年餐车多了三辆，电不够。", "这排得留出消防通道。"],
                                  ["Three more food vans this year, not enough power.", "Keep a fire lane down this row."]), "meta")]
    voices = len({t[0] for t in turns if t[0] != "place"})
    c.text(16, 122, fit(c, ui(rng, k, ["{n} 的录音 · {v} 位发言人"], ["{n}'s recording · {v} speakers"]).format(n=lead, v=voices), 12,
                        c.w - 32), 12, grey, "meta")
    mark = mix(th["bg"], accent, 0.14)

    def show(c, turns, y):
        for turn in turns:
            if turn[0] == "place":
                w = c.width(turn[1], 11) + 20
                c.rect(16, y + 7, c.w - 32, 1, rule)
                c.rect((c.w - w) / 2, y, w, 18, th["panel"], radius=9)
                c.text((c.w - w) / 2 + 10, y + 2, turn[1], 11, grey, "meta")
                y += 30
                continue
            who, at, text, role = turn
            head = who + colon
            if role == "body":
                end = spoken(Canvas(c.w, 3000, 1, th["bg"], fonts), 66, y, head, text, 15, fg, "sender", role, c.w - 84)
                c.rect(8, y - 8, c.w - 16, end - y + 6, mark, radius=8)
            c.text(16, y + 2, at, 11, grey, "time")
            y = spoken(c, 66, y, head, text, 15, fg, "sender" if who == k["asker"] else "meta", role, c.w - 84) + 14
        return y

    bottom = c.h - 140
    while show(Canvas(c.w, 3000, 1, th["bg"], fonts), turns, 246) > bottom and len(turns) > 1:
        if turns[-1][0] != lead or turns[-1][1] != "07:44":  # the talk after the answer goes first, then the earliest
            turns.pop()
        elif turns[0][-1] != "body":
            turns.pop(0)
        else:
            break
        while turns[-1][0] == "place":  # a place is shown with what was said there
            turns.pop()
    show(c, turns, 246)
    # the player
    c.rect(0, c.h - 128, c.w, 128, th["bar"])
    c.rect(0, c.h - 128, c.w, 1, rule)
    c.rect(20, c.h - 104, c.w - 40, 4, mix(th["bar"], fg, 0.2), radius=2)
    c.rect(20, c.h - 104, (c.w - 40) * 0.31, 4, accent, radius=2)
    c.text(20, c.h - 92, "07:10", 11, grey, "time")
    c.text_right(c.w - 20, c.h - 92, "23:05", 11, grey, "time")
    c.text(c.w / 2 - 92, c.h - 58, "-10", 15, fg, "chrome")
    c.circle(c.w / 2 - 26, c.h - 70, 52, accent)
    poly(c, [(c.w / 2 - 8, c.h - 58), (c.w / 2 - 8, c.h - 30), (c.w / 2 + 14, c.h - 44)], (255, 255, 255))
    c.text(c.w / 2 + 60, c.h - 58, "+10", 15, fg, "chrome")
    return c, k["truth"]


def cx_plan_share(rng, scale, fonts):
    """The market's pitch plan open in a drawing tool: the field with its rows of numbered pitches, some with their
    trader's name in, the drive, the gate and the food vans; the selected pitch's details (its trader, vehicle,
    paid) and who edited it last down the right; across the top of the canvas the banner of the asker's "shared
    this file with you" with her message holding the request."""
    k = content216(rng, *novel.item(rng, PLAN216))
    c = Canvas(1320, 820, scale, (238, 240, 243), fonts)
    fg, grey, rule = (30, 32, 38), (106, 110, 120), (216, 220, 226)
    accent = rng.choice([(110, 70, 200), (20, 130, 120), (220, 90, 40)])
    white = (255, 255, 255)
    d = k["decoys"]
    me = d[0]
    market = pick(rng, k, *MARKET216)
    c.rect(0, 0, c.w, 52, white)
    c.rect(0, 52, c.w, 1, rule)
    c.rect(16, 12, 28, 28, accent, radius=7)
    name = ui(rng, k, ["{m} 摊位图 · 五月"], ["{m} pitch plan - May"]).format(m=market)
    c.text(56, 8, fit(c, name, 15, 560), 15, fg, "chrome", bold=True)
    c.text(56, 30, ui(rng, k, ["文件   编辑   视图   插入   排列"], ["File   Edit   View   Insert   Arrange"]), 11, grey, "chrome")
    c.rect(c.w - 200, 11, 84, 30, accent, radius=15)
    c.text(c.w - 182, 17, ui(rng, k, ["共享"], ["Share"]), 13, white, "chrome")
    face(c, c.w - 48, 10, 32, me)
    # the tools
    c.rect(0, 53, 56, c.h - 53, white)
    c.rect(56, 53, 1, c.h - 53, rule)
    for i in range(8):
        c.rect(16, 74 + i * 44, 24, 24, mix(white, accent, 0.6 if i == 1 else 0.15), radius=5)
    # the share's banner across the top of the canvas
    px, pw = 57, c.w - 57 - 300
    bx, bw2 = px + 20, pw - 40
    message = asked(rng, k, joined=rng.random() < 0.6)
    mlines = wrap(c, message, 14, bw2 - 200)
    bh = 84 + 22 * len(mlines)
    c.rect(bx, 66, bw2, bh, mix(white, accent, 0.08), radius=10, outline=mix(rule, accent, 0.4))
    face(c, bx + 18, 80, 40, k["asker"])
    verb = ui(rng, k, ["{n} 与你共享了此文件"], ["{n} shared this file with you"]).format(n=k["asker"])
    named(c, bx + 72, 80, fit(c, verb, 15, bw2 - 240), k["asker"], 15, fg, "meta", bold=True)
    c.text(bx + 72, 102, ui(rng, k, ["可编辑 · 今天 08:15"], ["Can edit · today 8:15 AM"]), 11, grey, "time")
    yy = 126
    for ln in mlines:
        c.text(bx + 72, yy, ln, 14, fg, "body")
        yy += 22
    got = ui(rng, k, ["知道了"], ["Got it"])
    gw = c.width(got, 13) + 30
    c.rect(bx + bw2 - gw - 18, 80, gw, 30, accent, radius=15)
    c.text(bx + bw2 - gw - 3, 86, got, 13, white, "chrome")
    # the field: two rows of pitches, the drive in from the gate, a row beyond it, the food vans at the far end
    fx, fy = px + 36, 66 + bh + 18
    fw, fh = pw - 72, c.h - 40 - fy
    c.rect(fx, fy, fw, fh, (190, 222, 170), radius=10)
    cols = 9
    ph = max(56, min(96, (fh - 270) / 3))  # the pitches drawn as large as the field leaves room for
    bw = (fw - 40) / cols
    tops = {"A": fy + 18, "B": fy + 18 + ph + 22}
    drive = tops["B"] + ph + 20
    tops["C"] = drive + 44 + 20
    c.rect(fx, drive, fw, 44, (214, 210, 200))
    c.rect(fx - 12, drive - 6, 24, 56, (150, 120, 90))
    c.text(fx + 20, drive + 13, ui(rng, k, ["大门进 · 车道单向 →"], ["In at the gate · one-way drive →"]), 12, grey, "meta")
    chosen = (rng.choice("ABC"), rng.randrange(1, cols + 1))
    spots = [(r, i) for r in "ABC" for i in range(1, cols + 1) if (r, i) != chosen]
    traders = others216(rng, k, 5) + [d[2], d[3]]
    held = dict(zip(rng.sample(spots, len(traders)), traders))
    held[chosen] = d[4]
    for row, top in tops.items():
        for i in range(cols):
            x0 = fx + 20 + i * bw
            sel = (row, i + 1) == chosen
            c.rect(x0 + 3, top, bw - 6, ph, mix(white, accent, 0.25) if sel else white, radius=4,
                   outline=accent if sel else (160, 180, 150))
            c.text(x0 + 10, top + 7, "%s%d" % (row, i + 1), 12, fg, "meta", bold=True)
            if (row, i + 1) in held:
                for j, ln in enumerate(wrap(c, held[(row, i + 1)], 10, bw - 18)[:2]):
                    c.text(x0 + 10, top + 28 + j * 14, ln, 10, grey, "meta")
    vans = tops["C"] + ph + 26
    if vans + 80 < fy + fh:
        for i in range(5):
            c.rect(fx + 40 + i * 118, vans, 96, 44, (250, 236, 200), radius=6, outline=(220, 190, 120))
        c.text(fx + 40, vans + 52, ui(rng, k, ["餐车区（要接电）"], ["Food vans (power)"]), 12, grey, "meta")
        c.rect(fx + fw - 110, vans, 80, 44, (220, 228, 240), radius=6, outline=(160, 176, 200))
        c.text(fx + fw - 100, vans + 13, ui(rng, k, ["厕所"], ["Toilets"]), 12, fg, "meta")
    c.text(px + 16, c.h - 26, ui(rng, k, ["缩放 60%  ·  图层 4  ·  比例 1:500"], ["Zoom 60%  ·  4 layers  ·  1:500"]), 11, grey, "chrome")
    # the selected pitch
    sx, sw = c.w - 300, 300
    c.rect(sx, 53, sw, c.h - 53, white)
    c.rect(sx, 53, 1, c.h - 53, rule)
    x, w = sx + 22, sw - 44
    c.text(x, 72, ui(rng, k, ["摊位 {p}"], ["Pitch {p}"]).format(p="%s%d" % chosen), 16, fg, "chrome", bold=True)
    holder = d[4]
    rows = [(ui(rng, k, ["摊主"], ["Trader"]), holder), (ui(rng, k, ["车辆"], ["Vehicle"]), ui(rng, k, ["面包车"], ["Van"])),
            (ui(rng, k, ["付款"], ["Paid"]), pick(rng, k, ["已付 ¥50"], ["£15, paid"])),
            (ui(rng, k, ["备注"], ["Note"]), pick(rng, k, ["要靠边，车门往外开"], ["Needs the end, van door opens outwards"]))]
    y = 110
    for label, value in rows:
        c.text(x, y, label, 12, grey, "chrome")
        y = lines_at(c, x, y + 18, value, 13, fg, "meta", w) + 12
    c.rect(x, y, w, 1, rule)
    c.text(x, y + 16, ui(rng, k, ["图层"], ["Layers"]), 13, fg, "chrome", bold=True)
    for i, layer in enumerate(ui(rng, k, [["摊位", "车道", "设施", "底图"]], [["Pitches", "Drives", "Facilities", "Base map"]])):
        c.rect(x, y + 48 + i * 28, 12, 12, accent if i < 3 else None, outline=grey)
        c.text(x + 22, y + 44 + i * 28, layer, 13, fg, "chrome")
    c.text(x, c.h - 40, fit(c, ui(rng, k, ["{n} 两天前编辑过"], ["Last edited by {n}, 2 days ago"]).format(n=d[1]), 12, w), 12, grey,
           "meta")
    return c, k["truth"]


def cx_stall_order(rng, scale, fonts):
    """The market's booking shop back office open on a trader's booking: the Sunday pitch and the design add-on with
    its options, the totals, her note with the request, the staff's history; down the right the customer (the
    asker) with her contact details, the neighbouring pitches' traders, the designer it went to; the signed-in
    member of staff at the top."""
    k = order216(rng, *novel.item(rng, ORDER216), no_size=0.1)
    c = Canvas(1320, 800, scale, (241, 242, 245), fonts)
    fg, grey, rule = (30, 32, 38), (108, 112, 120), (222, 224, 228)
    accent = rng.choice([(190, 70, 40), (40, 100, 170), (40, 130, 80)])
    white = (255, 255, 255)
    d = k["decoys"]
    market = pick(rng, k, *MARKET216)
    c.rect(0, 0, c.w, 58, white)
    c.rect(0, 58, c.w, 1, rule)
    c.rect(20, 14, 30, 30, accent, radius=8)
    c.text(62, 18, fit(c, ui(rng, k, ["{m} · 预订后台"], ["{m} · bookings admin"]).format(m=market), 15, 480), 15, fg, "chrome", bold=True)
    c.rect(560, 12, 340, 34, (241, 242, 245), radius=8)
    c.text(576, 20, ui(rng, k, ["搜索预订、摊主"], ["Search bookings, traders"]), 13, grey, "chrome")
    face(c, c.w - 48, 13, 32, d[4])
    c.text_right(c.w - 58, 20, d[4], 13, fg, "meta")
    no = "BK-%05d" % rng.randrange(10000, 99999)
    mx, mw = 40, 820
    head = ui(rng, k, ["预订 {n}"], ["Booking {n}"]).format(n=no)
    c.text(mx, 78, head, 22, fg, "chrome", bold=True)
    xx = chip(c, mx + c.width(head, 22, True) + 14, 83, ui(rng, k, ["已付款"], ["Paid"]), 11, fg, (222, 226, 230), "chrome")
    chip(c, xx, 83, ui(rng, k, ["待设计"], ["Design to do"]), 11, (120, 60, 0), (255, 224, 150), "chrome")
    c.text(mx, 114, ui(rng, k, ["2025年4月21日 22:14 · 网上预订"], ["21 April 2025 at 22:14 · online"]), 12, grey, "time")
    # the items
    y = 146
    money = pick(rng, k, ["¥{0}"], ["£{0}"])  # the market's money, whatever the software's language
    pitch = "%s%d" % (rng.choice("CDE"), rng.randrange(2, 30))
    items = [(pick(rng, k, ["周日摊位 · 小汽车 + 雨棚"], ["Sunday pitch · car + gazebo"]),
              [ui(rng, k, ["日期：5月4日"], ["Date: Sun 4 May"]), ui(rng, k, ["摊位：{p}"], ["Pitch: {p}"]).format(p=pitch)], rng.choice([30, 40])),
             (pick(rng, k, ["摊位设计（加购）"], ["Stall design add-on"]),
              [ui(rng, k, ["项目：{d}"], ["Item: {d}"]).format(d=k["deliverable"]), ui(rng, k, ["改稿：两次"], ["Revisions: two"])],
              rng.choice([60, 90, 120]))]
    c.rect(mx, y, mw, 266, white, radius=10, outline=rule)
    c.text(mx + 20, y + 16, ui(rng, k, ["项目"], ["Items"]), 14, fg, "chrome", bold=True)
    yy = y + 52
    for name, options, price in items:
        c.rect(mx + 20, yy, 52, 52, (234, 236, 240), radius=6)
        c.rect(mx + 30, yy + 14, 32, 28, rng.choice([GRASS, CARD, accent]), radius=3)
        c.text(mx + 88, yy, fit(c, name, 14, 420), 14, accent, "meta")
        for j, o in enumerate(options):
            c.text(mx + 88, yy + 22 + j * 20, fit(c, o, 12, 440), 12, grey, "meta")
        c.text_right(mx + mw - 20, yy, money.format(price), 13, fg, "meta")
        yy += 76
    total = sum(p for _, _, p in items)
    for label, value, bold in ((ui(rng, k, ["小计"], ["Subtotal"]), total, False), (ui(rng, k, ["合计"], ["Total"]), total, True)):
        c.text(mx + 520, yy, label, 13, fg, "chrome", bold=bold)
        c.text_right(mx + mw - 20, yy, money.format(value), 13, fg, "meta", bold=bold)
        yy += 28
    # her note
    y += 284
    note = asked(rng, k, joined=rng.random() < 0.5)
    y = note_card(c, mx, y, mw, ui(rng, k, ["摊主的话"], ["Note from the trader"]), note, (fg, white, rule)) + 20
    c.text(mx, y, ui(rng, k, ["记录"], ["History"]), 14, fg, "chrome", bold=True)
    log = [(d[1], ui(rng, k, ["把设计活转给 {n}"], ["passed the artwork job to {n}"]).format(n=d[0]), ui(rng, k, ["今天 09:05"], ["Today 09:05"])),
           (d[5], pick(rng, k, ["备注：摊主电话确认了摊位名的写法", "备注：旁边摊位换人了，已告知"],
                       ["noted: rang her to check the stall's name", "noted: told her the next-door pitch has changed hands"]),
            ui(rng, k, ["今天 08:31"], ["Today 08:31"])),
           (None, ui(rng, k, ["摊主下单并付款"], ["Booked and paid online"]), ui(rng, k, ["4月21日 22:14"], ["21 Apr 22:14"]))]
    timeline(c, mx, y + 32, mw, log, (fg, grey, accent))
    # the right column
    sx, sw = mx + mw + 24, c.w - mx - mw - 24 - 30
    y = 146
    c.rect(sx, y, sw, 176, white, radius=10, outline=rule)
    c.text(sx + 20, y + 16, ui(rng, k, ["摊主"], ["Customer"]), 14, fg, "chrome", bold=True)
    face(c, sx + 20, y + 50, 40, k["asker"])
    c.text(sx + 72, y + 50, fit(c, k["asker"], 16, sw - 90), 16, accent, "sender", bold=True)
    c.text(sx + 72, y + 72, ui(rng, k, ["第 {n} 次预订"], ["{n} bookings"]).format(n=rng.randrange(2, 19)), 12, grey, "meta")
    local = "".join(ch for ch in k["asker"].lower() if ch.isascii() and ch.isalpha()) or "stall%d" % rng.randrange(100, 999)
    mail = "%s@%s" % (local, pick(rng, k, ["163.com", "qq.com"], ["gmail.com", "btinternet.com"]))
    c.text(sx + 20, y + 106, fit(c, mail, 13, sw - 40), 13, fg, "meta")
    phone = pick(rng, k, ["13%d %04d %04d"], ["07%d %03d %04d"]) % (rng.randrange(10), rng.randrange(1000), rng.randrange(10000))
    c.text(sx + 20, y + 132, phone, 13, fg, "meta")
    y += 192
    c.rect(sx, y, sw, 124, white, radius=10, outline=rule)
    c.text(sx + 20, y + 16, ui(rng, k, ["隔壁摊位"], ["Next-door pitches"]), 14, fg, "chrome", bold=True)
    letter, n = pitch[0], int(pitch[1:])
    for i, (p, who) in enumerate((("%s%d" % (letter, n - 1), d[2]), ("%s%d" % (letter, n + 1), d[3]))):
        c.text(sx + 20, y + 52 + i * 30, p, 13, grey, "meta")
        c.text(sx + 70, y + 52 + i * 30, fit(c, who, 13, sw - 90), 13, fg, "meta")
    y += 140
    person_card(c, sx, y, sw, 104, ui(rng, k, ["负责设计"], ["Designer"]), d[0], (fg, white, rule))
    return c, k["truth"]


LOOKS216 = {name[3:]: f for name, f in globals().items() if name.startswith("cx_")}


if __name__ == "__main__":
    novel.main_of(LOOKS216, "novel216.")
