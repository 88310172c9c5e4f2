#!/usr/bin/python3 -B
"""A hundred-and-sixty-third group of screens, all from printmaking studios and letterpress shops (an
open-access print studio's members' group chat on a phone with a press booking card and a proof's photo in it,
a letterpress shop's desktop team channel in its compact view of "name: text" lines with another member's thread
open beside it, the studio manager's mail in a message window forwarding an art fair's mail under her own,
the shop's stationery web shop back office open on a customer's order with her note, a printmakers' community
thread on a phone with its byline and comments, the ink mixing program on the workshop computer with
notifications stacked over it, a job bag photographed on the press bed with a handwritten sticky note on it, the
artwork board with one card's details open in a drawer over it), with names, deliverables, asks, sizes,
deadlines, labels and chatter of their own.

For evaluation only: these looks and this vocabulary are never trained or
tuned on, so the score on them is a check of how far the engine reads screens
it was not fitted to. Keep this file out of every training command; score
the set once.

  /usr/bin/python3 -B novel163.py --out DIR [--seed novel163] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel163.<look>", held out), so score.py reads the set
unchanged.
"""

import re

import gen
import novel
from draw import Canvas
from novel import asked, capital, chip, dash, due, face, lines_at, mix, pick, wrap
from novel5 import fit, ui
from novel16 import chat_end, chat_feed, face_rows, in_pen, named, pen_text, photographed
from novel130 import hide_under

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

COMMON163 = "倪佟娄焦游展宗植沙芦"
RARE163 = "丹仪"
GIVEN163 = ["梓镌", "宣禾", "楮云", "镌秋", "拓之", "梓笙", "宣棠", "楮宁", "朱棠", "笺禾", "印舟", "拓川", "镌溪"]
EN_FIRST163 = ["Wynkyn", "Hepsie", "Ursel", "Sophronia", "Merewyn", "Junia", "Erastus", "Persis"]
EN_LAST163 = ["Inkpen", "Galley", "Platten", "Brayley", "Furnivall", "Pressley", "Etchells", "Blockley", "Kerswell", "Impey"]
PINYIN163 = ["Ni Zijuan", "Tong Xuanhe", "Lou Chuyun", "Jiao Juanqiu", "You Tuozhi", "Zhan Zisheng"]

ASKS163 = ["想请设计给印坊排一个{d}", "{d}能不能劳烦设计出个稿", "工作室这边要添一份{d}，辛苦设计", "托设计做一个{d}，多谢"]
EN_ASKS163 = ["Could design set up a {d} for us?", "The studio has been meaning to get a {d}",
              "Would you be able to compose a {d}?", "We're without a {d} at the studio and need one"]
# a shop's customer asks for herself, not for the studio
ORDER_ASKS163 = (["想请贵店设计一款{d}", "{d}想交给你们设计"],
                 ["Could your designer create a {d} for me?", "I'm hoping you can design me a {d}"])
# hangings and shop glass are measured large, posters by the sheet, cards and labels small, booklets as pages,
# posts in pixels
LARGE163 = ([("宽2.3米 高0.65米", "2.3m×0.65m"), ("210×90厘米", "210cm×90cm"), ("1830×610mm", "1830mm×610mm"), ("A0 满幅", "A0")],
            [("2.3 m across and 0.65 m high", "2.3m×0.65m"), ("210 x 90 cm", "210cm×90cm"), ("1830 x 610 mm", "1830mm×610mm"),
             ("A0, printed to the edge", "A0")])
POSTER163 = ([("A2 立幅", "A2"), ("480×680毫米", "480mm×680mm"), ("B2 整张", "B2"), ("44×63厘米", "44cm×63cm")],
             [("A2, long side up", "A2"), ("480 x 680 mm", "480mm×680mm"), ("B2, a full sheet", "B2"), ("44 by 63 cm", "44cm×63cm")])
SMALL163 = ([("89×53毫米", "89mm×53mm"), ("A6 单片", "A6"), ("125×175毫米", "125mm×175mm"), ("9.5×9.5厘米", "9.5cm×9.5cm")],
            [("89 x 53 mm", "89mm×53mm"), ("A6 flat, no fold", "A6"), ("125 by 175 mm", "125mm×175mm"), ("9.5 cm square", "9.5cm×9.5cm")])
PAGE163 = ([("B5 骑线订 36页", "B5"), ("185×255毫米", "185mm×255mm"), ("A5 经折装", "A5")],
           [("B5, stitched, 36pp", "B5"), ("185 x 255 mm", "185mm×255mm"), ("A5, accordion-bound", "A5")])
SCREEN163 = ([("1080*1320 竖图", "1080×1320"), ("1240*1240 方图", "1240×1240"), ("1760*600 横幅", "1760×600")],
             [("1080 x 1320 px", "1080×1320"), ("1240 px square", "1240×1240"), ("1760 by 600, for the website", "1760×600")])
# what each look's asker is most likely to want, each with the sizes it is measured in
CHAT163 = [(("会员版画年展海报", "版画年展"), ("members' annual print show poster", "annual print show"), [POSTER163, SCREEN163]),
           (("凹版体验日导览单", "凹版体验日"), ("etching taster day handout", "etching taster day"), [PAGE163, SMALL163]),
           (("丝网印周末班招生图", "丝网印周末班"), ("weekend screen printing course flyer", "weekend screen printing"), [SCREEN163])]
CHANNEL163 = [(("婚礼文具样张册封面", "样张册"), ("wedding stationery specimen book cover", "specimen book"), [PAGE163]),
              (("活字明信片上新图", "活字明信片"), ("metal type postcard set graphic", "type postcard set"), [SCREEN163]),
              (("字盘抽屉标签", "字盘抽屉"), ("type case drawer labels", "type case drawer"), [SMALL163])]
MAIL163 = [(("展会摊位背幅", "摊位背幅"), ("fair table backcloth", "table backcloth"), [LARGE163]),
           (("驻场版画家征集海报", "驻场版画家"), ("printmaker in residence call-out poster", "printmaker in residence"), [POSTER163, SCREEN163]),
           (("限印版画编号证书", "编号证书"), ("numbered edition certificate", "numbered edition"), [SMALL163])]
ORDER163 = [(("私人藏书签", "藏书签"), ("personal ex libris plate", "ex libris"), [SMALL163]),
            (("凸印喜宴邀请卡", "喜宴邀请卡"), ("letterpress wedding breakfast invite", "wedding breakfast invite"), [SMALL163]),
            (("压凹名片", "压凹名片"), ("deep-impression business card", "deep-impression"), [SMALL163])]
FORUM163 = [(("麻胶版换画活动海报", "换画活动"), ("lino print swap poster", "lino print swap"), [POSTER163, SCREEN163]),
            (("木刻合集小册封面", "木刻合集"), ("woodcut anthology cover", "woodcut anthology"), [PAGE163]),
            (("版画市集摊位布旗", "摊位布旗"), ("print market stall pennant", "stall pennant"), [LARGE163])]
NOTIFY163 = [(("专色油墨样卡", "油墨样卡"), ("spot ink drawdown card", "drawdown card"), [SMALL163]),
             (("罐装油墨贴标", "油墨贴标"), ("ink tin sticker label", "ink tin"), [SMALL163]),
             (("调墨配比手册", "配比手册"), ("ink mixing ratios booklet", "mixing ratios"), [PAGE163])]
BAG163 = [(("店面橱窗字贴", "橱窗字贴"), ("shopfront glass sign", "glass sign"), [LARGE163]),
          (("手摇印机租用价格牌", "租用价格牌"), ("press hire rates board", "press hire rates"), [POSTER163, LARGE163]),
          (("活字夜课海报", "活字夜课"), ("letterpress night class poster", "night class poster"), [POSTER163])]
CARD163 = [(("活版周历", "活版周历"), ("letterpress week-to-view calendar", "week-to-view"), [POSTER163, PAGE163]),
           (("手抄纸样本册", "手抄纸"), ("handmade paper sampler booklet", "paper sampler"), [PAGE163]),
           (("节令贺卡组", "节令贺卡"), ("seasonal card set", "seasonal card set"), [SMALL163])]

SIZE_FORMS163 = ["版面开到{s}", "成品{s}大小", "做足{s}"]
EN_SIZE_FORMS163 = ["{s} as it leaves us", "{s} exactly, please", "keeping to {s}"]
DEADLINES163 = [("开放印坊日之前", "开放印坊日"), ("4月23日上午十点前", "4月23日上午十点"), ("书展进场前", "书展进场"),
                ("周一早班开机前", "周一早班开机"), ("纸商送货前", "纸商送货"), ("月底结版前", "月底结版")]
EN_DEADLINES163 = [("before the open press day", "open press day"), ("by 10am on the 23rd", "10am on the 23rd"),
                   ("before we load in at the book fair", "load in at the book fair"), ("ahead of Monday's make-ready", "Monday's make-ready"),
                   ("before the paper merchant delivers", "paper merchant delivers")]
DEADLINE_FORMS163 = ["{t}得把稿子给到", "{t}得定下来", "{t}拜托发过来"]
EN_DEADLINE_FORMS163 = ["{t} if the press allows", "proofed and ready {t}", "with me {t}"]
CHATTER163 = ["三号机的胶辊该换了", "丝网框洗完晾在后院了", "松节油的盖子又没拧紧", "新到的棉纸放在平面柜第二格", "用完的刮板记得擦干净"]
EN_CHATTER163 = ["Press three's rollers want replacing", "Screens are washed and drying out the back",
                 "Somebody left the solvent lid off again", "New cotton rag is in the plan chest, drawer two"]
ACKS163 = ["好，先把手稿扫给我", "收到，周四前出线稿", "行，字体沿用上回年展的", "没问题，印数定了吗？"]
EN_ACKS163 = ["Sure, scan me the sketches", "Line drawing by Thursday", "I'll keep the type from the last show",
              "Fine, how many are we pulling?"]


person163 = novel.person_of(EN_FIRST163, EN_LAST163, PINYIN163, ["Ni", "Tong", "Jiao"], RARE163, COMMON163, GIVEN163,
                            rare_share=0.02)


WORDS163 = dict(person=person163, asks=(ASKS163, EN_ASKS163), deadlines=(DEADLINES163, EN_DEADLINES163),
                size_forms=(SIZE_FORMS163, EN_SIZE_FORMS163), deadline_forms=(DEADLINE_FORMS163, EN_DEADLINE_FORMS163),
                mend=novel.as_written)


content163 = novel.content_of(WORDS163, EN_FIRST163, EN_LAST163)


def when163(rng, k):
    return ui(rng, k, ["刚刚", "6分钟前", "21:08", "昨天 23:14"], ["just now", "6 min ago", "9:08 PM", "Yesterday 11:14 PM"])


def others163(rng, k, n):
    """n more people of the screen (members, customers, printers) who are neither the asker nor a decoy."""
    return novel.others(rng, k, n, person163)


HAND163 = ("/usr/share/fonts/opentype/noto/NotoSerifCJK-Light.ttc", 2, "/usr/share/fonts/opentype/noto/NotoSerifCJK-Light.ttc", 2)
STUDIO163 = (["灰瓦版画工坊", "槐里活版印社", "北仓丝网工作室"], ["Brickfield Print Workshop", "Tanyard Letterpress", "Ropewalk Printmakers"])
STUDIO_MAIL163 = {"灰瓦版画工坊": "huiwa-banhua.cn", "槐里活版印社": "huaili-press.cn", "北仓丝网工作室": "beicang-sw.cn",
                  "Brickfield Print Workshop": "brickfieldprint.co.uk", "Tanyard Letterpress": "tanyardpress.co.uk",
                  "Ropewalk Printmakers": "ropewalkprint.org.uk"}
FAIR163 = (["苇洲艺术书展", "旧粮站版画双年展"], ["Ferrybank Art Book Fair", "Old Granary Print Biennial"])
FAIR_MAIL163 = {"苇洲艺术书展": "zhanshang@weizhou-artbook.cn", "旧粮站版画双年展": "office@jiuliangzhan-print.cn",
                "Ferrybank Art Book Fair": "exhibitors@ferrybankbookfair.org", "Old Granary Print Biennial": "office@oldgranaryprint.org.uk"}
INKS163 = [(196, 52, 40), (28, 62, 120), (30, 30, 34), (44, 110, 84), (214, 150, 40)]
PAPER163 = (246, 242, 230)


# ---------------------------------------------------------------- what the trade's pictures are drawn with

def print_block(c, x, y, w, h, ink, paper=PAPER163):
    """A relief print's inked image: a hill and a sun cut into the block, the gouge's strokes left white."""
    c.rect(x, y, w, h, ink)
    c.circle(x + w * 0.62, y + h * 0.12, h * 0.34, paper)
    c.draw.polygon([(c.px(x), c.px(y + h)), (c.px(x + w * 0.45), c.px(y + h * 0.45)), (c.px(x + w), c.px(y + h * 0.8)),
                    (c.px(x + w), c.px(y + h))], fill=mix(ink, paper, 0.35))
    for i in range(6):  # the cutter's marks across the sky
        c.rect(x + w * 0.06, y + h * (0.12 + i * 0.07), w * (0.18 + 0.05 * (i % 3)), max(1, h * 0.018), paper)


def brayer(c, x, y, w, ink):
    """An ink roller lying on its side: the roller, its frame and the handle."""
    c.rect(x, y, w, w * 0.32, mix(ink, (0, 0, 0), 0.2), radius=w * 0.16)
    c.rect(x - w * 0.08, y + w * 0.12, w * 0.08, w * 0.08, (120, 120, 124))
    c.rect(x - w * 0.62, y + w * 0.1, w * 0.56, w * 0.12, (140, 96, 60), radius=w * 0.06)


def type_sorts(c, x, y, n, rng):
    """A line of metal type standing in a composing stick: the sorts' shanks, their faces to the camera."""
    c.rect(x - 8, y - 6, n * 13 + 16, 42, (150, 150, 156), radius=3)
    for i in range(n):
        c.rect(x + i * 13, y, 12 if rng.random() < 0.8 else 6, 30, (118, 116, 112))
        c.rect(x + i * 13 + 2, y + 4, 8, 6, (80, 78, 76))


# ---------------------------------------------------------------- looks

def cx_members_chat(rng, scale, fonts):
    """An open-access print studio's members' group chat on a phone: one member asking about the presses, another
    @-mentioning a third, a member's press booking card, chatter, then the asker (her name over her bubbles), with a
    photo of a proof now and then, why, and the request; a member answers quoting her; the phone's owner writes on
    the right, unnamed. The oldest messages scroll away when the request would not fit."""
    k = content163(rng, *novel.item(rng, CHAT163))
    _, th = gen.theme(rng)
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey = th["text"], th["grey"]
    d = k["decoys"]
    studio = pick(rng, k, *STUDIO163)
    gen.status_bar(c, th, rng)
    title = ui(rng, k, ["{s}会员群(%d)"], ["{s} members (%d)"]).format(s=studio) % rng.randrange(30, 140)
    gen.title_bar(c, th, rng, 28, fit(c, title, 18, 270), "chrome")
    pieces = asked(rng, k, joined=rng.random() < 0.5).split("\n")
    ink = rng.choice(INKS163)
    booking = (pick(rng, k, ["凹版压印机", "二号凸版打样机", "丝网印台 A"], ["Etching press", "Proofing press 2", "Screen bed A"]),
               pick(rng, k, ["周六 10:00–13:00", "周日 14:00–17:00"], ["Sat 10:00–13:00", "Sun 14:00–17:00"]))
    items = [("time", ui(rng, k, ["周四 19:40"], ["Thu 7:40 PM"]), "time"),
             (d[5], pick(rng, k, ["这周六凹版机还有空吗？想约个上午", "谁手上有多余的拷贝纸？借我两张"],
                         ["Is the etching press free Saturday morning?", "Has anyone got spare tissue? I need two sheets"]), "meta"),
             (d[1], "@%s %s" % (d[2], pick(rng, k, ["腐蚀槽的盖子记得盖好", "晾画架上那几张是你的吧？"],
                                            ["remember to lid the acid tray", "are those prints on the drying rack yours?"])), "meta"),
             (d[4], "booking", "meta"),
             (d[2], pick(rng, k, CHATTER163, EN_CHATTER163), "meta"),
             ("time", when163(rng, k), "time")]
    if rng.random() < 0.6:
        items.append((k["asker"], "proof", "meta"))
    items.append((k["asker"], pick(rng, k, ["上回是手写的，这次想正式一点", "这次有几家画廊要来看，得像样点"],
                                   ["Last time we made do with a hand-lettered one", "A few galleries are coming this time, so it wants to look right"]),
                  "meta"))
    items += [(k["asker"], p, "body") for p in pieces]
    items.append((d[3], ui(rng, k, ["「{n}：{q}」\n"], ["\"{n}: {q}\"\n"]).format(n=k["asker"], q=fit(c, pieces[0], 11, 150))
                  + pick(rng, k, ACKS163, EN_ACKS163), "quote"))
    items.append(("me", pick(rng, k, ["这个我接了，周末出个草样", "好，我今晚先起个稿"], ["Mine, I'll have a rough by the weekend",
                                                                          "I'll make a start tonight"]), "meta"))

    def proof(c, name, text, role, y):
        c.rect(56, y, 200, 150, mix(th["other"], fg, 0.14), radius=6)
        c.rect(70, y + 12, 172, 126, PAPER163)
        print_block(c, 88, y + 24, 136, 84, ink)
        c.text(88, y + 116, "3/20", 9, (120, 120, 120), "meta")
        return y + 162

    def booking_card(c, name, text, role, y):
        w = 250
        c.rect(56, y, w, 112, th["other"], radius=8)
        c.rect(66, y + 12, 4, 88, th["accent"], radius=2)
        c.text(80, y + 10, ui(rng, k, ["压印机预约"], ["PRESS BOOKING"]), 11, grey, "chrome", bold=True)
        c.text(80, y + 32, fit(c, booking[0], 14, w - 36), 14, fg, "meta", bold=True)
        c.text(80, y + 56, booking[1], 13, fg, "time")
        c.text(80, y + 80, ui(rng, k, ["已确认 · 会员价"], ["Confirmed · member rate"]), 12, grey, "chrome")
        return y + 124

    def feed(c, items, y):
        return chat_feed(c, items, y, th, d[0], k["asker"], special={"proof": proof, "booking": booking_card})

    chat_end(c, rng, k, th, feed, items)
    return c, k["truth"]


def cx_press_channel(rng, scale, fonts):
    """A letterpress shop's team channel on the desktop in its compact view, each message one "name: text" line
    with its time at the line's end: the shop's channels and direct messages down the left, a pinned note by one
    hand, yesterday's last lines, then today's chatter, the asker's request over two or three lines, a question by
    another hand about the type cases with its thread open on the right (the designer and a third answering in it),
    a last line @-mentioning someone."""
    k = content163(rng, *novel.item(rng, CHANNEL163))
    c = Canvas(1280, 680, scale, (255, 255, 255), fonts)
    fg, grey, rule = (29, 28, 29), (97, 96, 97), (226, 226, 228)
    side = rng.choice([(52, 38, 30), (28, 40, 56), (40, 52, 44)])
    accent = rng.choice([(18, 100, 163), (170, 60, 40), (0, 120, 90)])
    light = mix(side, (255, 255, 255), 0.75)
    d = k["decoys"]
    me = d[0]
    shop = pick(rng, k, *STUDIO163)
    c.rect(0, 0, 60, c.h, mix(side, (0, 0, 0), 0.35))
    for i in range(3):
        c.rect(13, 14 + i * 50, 34, 34, mix(side, (255, 255, 255), 0.75 if i == 0 else 0.35), radius=8)
    c.rect(60, 0, 230, c.h, side)
    c.text(78, 16, fit(c, shop, 15, 196), 15, (255, 255, 255), "chrome", bold=True)
    c.text(78, 58, ui(rng, k, ["频道"], ["Channels"]), 12, light, "chrome")
    chans = ui(rng, k, [["印刷间", "新订单", "找设计", "铅字与耗材", "橱窗布置"]],
               [["pressroom", "orders-in", "artwork-requests", "type-and-metal", "window-display"]])
    sel = 2
    for i, ch in enumerate(chans):
        if i == sel:
            c.rect(66, 80 + i * 30, 218, 28, accent, radius=5)
        c.text(80, 85 + i * 30, "# " + ch, 13, (255, 255, 255) if i == sel else light, "chrome", bold=i == sel)
    y = 96 + len(chans) * 30
    c.text(78, y, ui(rng, k, ["私信"], ["Direct messages"]), 12, light, "chrome")
    for i, who in enumerate([d[5], d[3]] + others163(rng, k, 1)):
        c.circle(80, y + 28 + i * 30, 10, (90, 200, 120) if i != 1 else light)
        c.text(98, y + 23 + i * 30, fit(c, who, 13, 180), 13, light, "meta")
    face(c, 76, c.h - 46, 28, me, square=True)
    c.text(114, c.h - 42, fit(c, me, 13, 160), 13, (255, 255, 255), "meta", bold=True)
    # the channel
    mx, tx = 290, 900
    mw = tx - mx
    chan = "# " + chans[sel]
    members = rng.randrange(6, 19)
    pin = pick(rng, k, ["样张放蓝色托盘，别压在铅字上", "客户的原稿一律扫描存共享盘"],
               ["Proofs go in the blue tray, never on the type", "Scan every customer's original to the shared drive"])
    question = "@%s %s" % (me, pick(rng, k, ["十号宋体字盘里的“的”字不够了，去哪补？", "五号字的空铅是不是被谁借走了？"],
                                     ["the 10 pt roman case is short of lowercase e, where do we reorder?",
                                      "has someone borrowed the 12 pt spacing?"]))
    older = [(d[5], pick(rng, k, ["明早谁开门？我九点才到", "这周的废纸我拉去回收站了"],
                         ["Who's opening up tomorrow? I'm not in till nine", "I've taken this week's offcuts to the tip"]), "meta"),
             (d[4], pick(rng, k, ["铅字柜的钥匙挂回前台了", "那批请柬客人已经取走"],
                         ["The type cabinet key is back on its hook", "The invitation job has been collected"]), "meta")]
    lines = [(d[1], pick(rng, k, CHATTER163, EN_CHATTER163), "meta"),
             (d[2], pick(rng, k, ["二号机刚上了藏青墨，先别洗", "今天下午有客人来看样张"],
                         ["Press two is inked up in navy, don't wash it down", "A customer's in this afternoon to see proofs"]), "meta"),
             (k["asker"], asked(rng, k, joined=rng.random() < 0.6), "body"),
             (d[3], question, "thread"),
             (d[4], "@%s %s" % (d[2], pick(rng, k, ["纸样到了，放在前台", "裁纸刀换好刀片了"],
                                            ["paper samples are at the front desk", "the guillotine has a new blade"])), "meta")]
    if rng.random() < 0.5:
        lines.insert(2, (k["asker"], pick(rng, k, ["老样子那版是十年前做的，早该换了", "客人总问有没有成品照片可看"],
                                          ["The old one is ten years out of date", "Customers keep asking what the finished thing looks like"]),
                         "meta"))

    def clock(t):
        return "%d:%02d" % (t // 60, t % 60)

    today = sorted(rng.sample(range(8 * 60, 11 * 60), len(lines)))
    stamps = [clock(t) for t in sorted(rng.sample(range(15 * 60, 18 * 60), len(older)))]
    asked_at = today[[role for _, _, role in lines].index("thread")]
    tw = mw - 40
    replies = ui(rng, k, ["2 条回复"], ["2 replies"])

    def say(c, y, when, who, text, role):
        """One compact line: the name, a colon, the text running on and wrapping back to the name's left."""
        x = mx + 20
        head = who + ": "
        c.text(x, y, who, 14, fg, "sender" if who == k["asker"] else "meta", bold=True)
        c.text(x + c.width(who, 14, True), y, ":", 14, fg, "chrome", bold=True)
        first = x + c.width(head, 14, True) + 2
        words = wrap(c, text, 14, tw - 60 - (first - x))
        if len(words) > 1:
            words = words[:1] + wrap(c, text[len(words[0]):].strip(), 14, tw - 60)
        for j, line in enumerate(words):
            c.text(first if j == 0 else x, y + j * 22, line, 14, fg, "meta" if role == "thread" else role)
        c.text_right(mx + mw - 20, y + 1, when, 11, grey, "time")
        y += 22 * len(words)
        if role == "thread":
            c.text(x, y + 2, replies, 12, accent, "chrome", bold=True)
            y += 22
        return y + 12

    def divider(c, y, day):
        c.rect(mx + 20, y + 10, mw - 40, 1, rule)
        c.rect(mx + mw / 2 - 44, y, 88, 22, (255, 255, 255), radius=11, outline=rule)
        c.text(mx + (mw - c.width(day, 12, True)) / 2, y + 4, day, 12, fg, "chrome", bold=True)
        return y + 36

    yesterday, now = ui(rng, k, ["昨天"], ["Yesterday"]), ui(rng, k, ["今天"], ["Today"])

    def feed(c, y):
        if older:
            y = divider(c, y, yesterday)
        for when, (who, text, role) in zip(stamps, older):
            y = say(c, y, when, who, text, role)
        y = divider(c, y, now)
        for t, (who, text, role) in zip(today, lines):
            y = say(c, y, clock(t), who, text, role)
        return y

    # the channel opens scrolled to its newest line, just over the message box; the pinned bar covers what is above,
    # yesterday's lines giving way first
    end = feed(Canvas(c.w, 3000, 1, (255, 255, 255), fonts), 96)
    while older and end > c.h - 84:
        older.pop(0)
        stamps.pop(0)
        end = feed(Canvas(c.w, 3000, 1, (255, 255, 255), fonts), 96)
    feed(c, 96 + c.h - 84 - end)
    hide_under(c, mx, -3000, mw, 3090)
    c.rect(mx, 0, mw, 90, (255, 255, 255))
    c.text(mx + 20, 16, chan, 16, fg, "chrome", bold=True)
    c.text_right(tx - 20, 18, ui(rng, k, ["%d 位成员"], ["%d members"]) % members, 12, grey, "chrome")
    c.rect(mx, 50, mw, 1, rule)
    c.rect(mx, 51, mw, 32, (252, 248, 232))
    c.text(mx + 20, 58, fit(c, ui(rng, k, ["置顶 · {n}：{t}"], ["Pinned by {n}: {t}"]).format(n=d[4], t=pin), 12, mw - 40), 12,
           (120, 100, 40), "meta")
    c.rect(mx, 83, mw, 1, rule)
    c.rect(mx + 20, c.h - 66, mw - 40, 48, (255, 255, 255), radius=8, outline=(190, 190, 194))
    c.text(mx + 34, c.h - 52, ui(rng, k, ["发送消息到 {c}"], ["Message {c}"]).format(c=chan), 13, grey, "chrome")
    # the question's thread
    c.rect(tx, 0, 1, c.h, rule)
    x, w = tx + 20, c.w - tx - 40
    head = ui(rng, k, ["话题"], ["Thread"])
    c.text(x, 16, head, 16, fg, "chrome", bold=True)
    c.text(x + c.width(head, 16, True) + 10, 19, chan, 12, grey, "chrome")
    c.text_right(c.w - 20, 14, "×", 18, grey, "chrome")
    c.rect(tx, 50, c.w - tx, 1, rule)
    y = 68
    later = asked_at + rng.randrange(3, 15)
    thread = [(d[3], clock(asked_at), question),
              (me, clock(later), pick(rng, k, ["抽屉第三格还有半盒，先用着", "我下午去字模店顺便补"],
                                      ["There's half a fount in drawer three for now", "I'm at the typefounder's this afternoon, I'll get some"])),
              (d[5], clock(later + rng.randrange(5, 30)), pick(rng, k, ["记得登记在耗材表上", "顺便问问六号字有没有货"],
                                                                ["Put it on the supplies list", "Ask if they've got 8 pt in stock while you're there"]))]
    for i, (who, when, text) in enumerate(thread):
        face(c, x, y, 32, who, square=True)
        shown = fit(c, who, 13, w - 100)
        c.text(x + 44, y, shown, 13, fg, "meta", bold=True)
        c.text(x + 52 + c.width(shown, 13, True), y + 2, when, 11, grey, "time")
        y = lines_at(c, x + 44, y + 20, text, 13, fg, "meta", w - 44, 1.5) + 14
        if i == 0:
            c.rect(x, y, w, 1, rule)
            c.text(x, y + 8, replies, 11, grey, "chrome")
            y += 34
    c.rect(x, y + 6, w, 44, (255, 255, 255), radius=8, outline=(190, 190, 194))
    c.text(x + 12, y + 18, ui(rng, k, ["回复…"], ["Reply…"]), 13, grey, "chrome")
    return c, k["truth"]


def cx_forwarded_mail(rng, scale, fonts):
    """The studio manager's mail open in its own message window: Fwd: subject, From (the asker, with her address), To
    (the designer) and Cc rows, the date; her note with the request and her signature, then the art fair's mail
    forwarded under a "Forwarded message" rule with its own From, Date, Subject and To rows, signed by the fair's
    organiser."""
    k = content163(rng, *novel.item(rng, MAIL163), no_size=0.1)
    c = Canvas(1160, 820, scale, rng.choice([(70, 84, 100), (96, 88, 80), (54, 64, 60)]), fonts)
    fg, grey, rule = (30, 30, 32), (108, 108, 114), (224, 224, 228)
    accent = rng.choice([(30, 110, 200), (150, 60, 40), (40, 120, 90)])
    d = k["decoys"]
    me = d[0]
    studio = pick(rng, k, *STUDIO163)
    fair = pick(rng, k, *FAIR163)
    organiser = d[3]
    wx, wy, ww, wh = 40, 24, c.w - 80, c.h - 48
    c.rect(wx + 4, wy + 6, ww, wh, mix(c.image.getpixel((0, 0)), (0, 0, 0), 0.35), radius=10)
    c.rect(wx, wy, ww, wh, (255, 255, 255), radius=10)
    c.rect(wx, wy, ww, 40, (236, 236, 238), radius=10)
    c.rect(wx, wy + 30, ww, 10, (236, 236, 238))
    for i, col in enumerate([(236, 95, 87), (245, 190, 60), (98, 196, 84)]):
        c.circle(wx + 16 + i * 20, wy + 14, 12, col)
    subject = pick(rng, k, ["{f}·{d}", "关于{f}的{d}"], ["{D}, for {f}", "{f} and our {d}"])
    subject = subject.format(f=fair, d=k["deliverable"], D=capital(k["deliverable"]))
    fwd = ui(rng, k, ["转发：{s}"], ["Fwd: {s}"]).format(s=subject)
    c.text(wx + (ww - c.width(fit(c, fwd, 13, 600), 13)) / 2, wy + 11, fit(c, fwd, 13, 600), 13, grey, "chrome")
    # the toolbar
    c.rect(wx, wy + 40, ww, 44, (248, 248, 250))
    c.rect(wx, wy + 84, ww, 1, rule)
    xx = wx + 20
    for label in ui(rng, k, [["回复", "全部回复", "转发", "归档", "删除", "标记"]], [["Reply", "Reply All", "Forward", "Archive", "Delete", "Flag"]]):
        bw = c.width(label, 12) + 24
        c.rect(xx, wy + 49, bw, 26, (255, 255, 255), radius=6, outline=rule)
        c.text(xx + 12, wy + 54, label, 12, fg, "chrome")
        xx += bw + 8
    x, w = wx + 40, ww - 80
    y = wy + 102
    c.text(x, y, fit(c, fwd, 20, w), 20, fg, "meta", bold=True)
    y += 44
    face(c, x, y, 44, k["asker"])
    labels = ui(rng, k, [("发件人：", "收件人：", "抄送：")], [("From:", "To:", "Cc:")])
    lab = max(c.width(l, 12) for l in labels) + 8
    address = "%s@%s" % (rng.choice(["studio", "hello", "office"]), STUDIO_MAIL163[studio])
    c.text(x + 58, y + 1, labels[0], 12, grey, "chrome")
    c.text(x + 58 + lab, y - 1, k["asker"], 14, fg, "sender", bold=True)
    c.text(x + 64 + lab + c.width(k["asker"], 14, True), y + 1, "<%s>" % address, 12, grey, "meta")
    c.text(x + 58, y + 22, labels[1], 12, grey, "chrome")
    c.text(x + 58 + lab, y + 22, me, 12, fg, "meta")
    c.text(x + 58, y + 42, labels[2], 12, grey, "chrome")
    c.text(x + 58 + lab, y + 42, d[1], 12, fg, "meta")
    c.text_right(x + w, y + 1, ui(rng, k, ["2025年4月14日 周一 08:52"], ["Mon 14 Apr 2025, 08:52"]), 12, grey, "time")
    y += 72
    c.rect(x, y, 230, 40, (248, 248, 250), radius=6, outline=rule)
    c.rect(x + 10, y + 9, 18, 22, (210, 70, 60), radius=3)
    c.text(x + 38, y + 4, ui(rng, k, ["摊位示意图.pdf"], ["table-plan.pdf"]), 12, fg, "meta")
    c.text(x + 38, y + 21, "%.1f MB" % rng.uniform(0.4, 3.6), 11, grey, "meta")
    y += 58
    c.rect(x, y, w, 1, rule)
    y += 18
    y = lines_at(c, x, y, pick(rng, k, ["{n}，早：", "{n}，你好："], ["Morning {n},", "Hi {n},"]).format(n=me), 14, fg, "meta", w) + 4
    context = pick(rng, k, ["{f}那边确认了我们的摊位（邮件在下面），今年给了双倍桌位。",
                            "下面是{f}发来的通知，我们报上了，要带限印版画去卖。"],
                   ["{f} have confirmed our table (their mail is below) and given us a double this year.",
                    "See {f}'s note underneath: we're in, and we'll be selling editions there."]).format(f=fair)
    y = lines_at(c, x, y, context, 14, fg, "meta", w, 1.6) + 4
    y = lines_at(c, x, y, asked(rng, k, joined=rng.random() < 0.6), 14, fg, "body", w, 1.6) + 10
    y = lines_at(c, x, y, pick(rng, k, ["多谢！"], ["Many thanks again,"]), 14, fg, "meta", w)
    c.text(x, y, k["asker"], 14, fg, "sender", bold=True)
    c.text(x, y + 22, ui(rng, k, ["{s} · 工作室主理人"], ["Studio manager · {s}"]).format(s=studio), 12, grey, "meta")
    y += 60
    # the forwarded mail
    c.text(x, y, ui(rng, k, ["---------- 转发的邮件 ----------"], ["---------- Forwarded message ----------"]), 12, grey, "quote")
    y += 24
    head = ui(rng, k, [("发件人：", "日期：", "主题：", "收件人：")], [("From:", "Date:", "Subject:", "To:")])
    values = ["%s <%s>" % (organiser, FAIR_MAIL163[fair]), ui(rng, k, ["2025年4月11日 周五 17:26"], ["Fri, 11 Apr 2025 at 17:26"]),
              pick(rng, k, ["{f} 摊位确认"], ["{f}: your table is confirmed"]).format(f=fair), k["asker"]]
    hl = max(c.width(h, 12) for h in head) + 8
    for label, value in zip(head, values):
        c.text(x, y, label, 12, grey, "quote")
        c.text(x + hl, y, fit(c, value, 12, w - hl), 12, grey, "quote")
        y += 20
    y += 10
    quoted = pick(rng, k, ["您好，贵工作室已入选{f}，摊位为B区双桌，布展时间为开展前一天下午。请在月底前提交摊位背景及展示物料的尺寸，现场不提供墙面挂钩。"],
                  ["Dear exhibitor, we're delighted to confirm your place at {f}: a double table in Hall B, with set-up the "
                   "afternoon before we open. Please send us the size of anything you hang behind the table by the end of "
                   "the month; there are no wall hooks on site."]).format(f=fair)
    bottom = wy + wh - 20
    top = y
    for line in wrap(c, quoted, 13, w - 20):
        if y + 20 > bottom:
            break
        c.text(x + 14, y, line, 13, grey, "quote")
        y += 21
    if y + 44 < bottom:
        c.text(x + 14, y + 6, organiser, 13, grey, "quote")
        c.text(x + 14, y + 26, ui(rng, k, ["{f} 组委会"], ["{f} team"]).format(f=fair), 12, grey, "quote")
        y += 44
    c.rect(x, top - 2, 3, y - top, mix((255, 255, 255), accent, 0.5))
    return c, k["truth"]


def cx_shop_order(rng, scale, fonts):
    """The letterpress shop's stationery web shop back office open on one order: a custom design deposit with the
    size and date she asked for (or her note holding them), the paper she added, the customer's card with her name
    (the asker), the gift's delivery address in another's name, and the order's timeline with the staff's notes;
    the signed-in member of staff at the top."""
    k = content163(rng, *novel.item(rng, ORDER163), no_size=0.1, no_deadline=0.1)
    c = Canvas(1280, 880, scale, (241, 241, 239), fonts)
    fg, grey, rule = (32, 32, 32), (110, 110, 110), (222, 222, 220)
    accent = rng.choice([(30, 110, 90), (120, 50, 110), (40, 80, 160)])
    d = k["decoys"]
    staff = d[5]
    shop = pick(rng, k, *STUDIO163)
    c.rect(0, 0, c.w, 52, (30, 30, 28))
    c.text(20, 15, fit(c, ui(rng, k, ["{s} · 网店后台"], ["{s} · Shop admin"]).format(s=shop), 16, 500), 16, (255, 255, 255), "chrome", bold=True)
    face(c, c.w - 48, 10, 32, staff)
    c.text_right(c.w - 60, 17, staff, 13, (230, 230, 230), "meta")
    c.rect(0, 52, 210, c.h - 52, (233, 233, 231))
    for i, m in enumerate(ui(rng, k, [["首页", "订单", "商品", "顾客", "定制询价", "优惠", "设置"]],
                             [["Home", "Orders", "Products", "Customers", "Custom quotes", "Discounts", "Settings"]])):
        if i == 1:
            c.rect(8, 64 + i * 38, 194, 34, (255, 255, 255), radius=6)
        c.text(24, 72 + i * 38, m, 13, fg, "chrome", bold=i == 1)
    px, lw = 234, 640
    no = "#%d" % rng.randrange(2100, 8900)
    c.text(px, 70, ui(rng, k, ["← 订单"], ["← Orders"]), 12, grey, "chrome")
    c.text(px, 92, no, 22, fg, "meta", bold=True)
    xx = chip(c, px + c.width(no, 22, True) + 14, 97, ui(rng, k, ["已付定金"], ["Deposit paid"]), 11, fg, (226, 230, 226), "chrome")
    chip(c, xx, 97, ui(rng, k, ["待出稿"], ["Awaiting artwork"]), 11, (120, 80, 0), (255, 235, 180), "chrome")
    c.text(px, 128, ui(rng, k, ["4月12日 21:37 · 来自网店"], ["12 April at 9:37 pm from Online Store"]), 12, grey, "time")
    # the items: the design deposit carries what she chose in its fields, or her note carries it all
    in_fields = rng.random() < 0.5
    props = []
    if in_fields:
        if k["size_text"]:
            props.append(ui(rng, k, ["尺寸：{v}"], ["Size: {v}"]).format(v=k["size_text"]))
        if k["deadline_text"]:
            props.append(ui(rng, k, ["需要日期：{v}"], ["Needed by: {v}"]).format(v=due(k)))
    service = capital(ui(rng, k, ["定制设计：{d}（定金）"], ["Custom design: {d} (deposit)"]).format(d=k["deliverable"]))
    goods = [(service, props, pick(rng, k, ["¥300.00"], ["£60.00"])),
             (pick(rng, k, ["棉浆纸信封 50只装"], ["Cotton paper envelopes, pack of 50"]), [ui(rng, k, ["颜色：象牙白"], ["Colour: ivory"])],
              pick(rng, k, ["¥85.00"], ["£14.50"]))]
    h = 56 + sum(64 + 20 * len(p) for _, p, _ in goods)
    c.rect(px, 156, lw, h, (255, 255, 255), radius=10, outline=rule)
    c.text(px + 20, 172, ui(rng, k, ["未发货（2）"], ["Unfulfilled (2)"]), 14, fg, "chrome", bold=True)
    y = 206
    for i, (name, lines, price) in enumerate(goods):
        c.rect(px + 20, y, 44, 44, mix((255, 255, 255), accent, 0.3 if i == 0 else 0.15), radius=6)
        c.text(px + 78, y + 2, fit(c, name, 13, lw - 200), 13, fg, "meta")
        c.text_right(px + lw - 20, y + 2, price, 13, fg, "meta")
        yy = y + 24
        for line in lines:
            c.text(px + 78, yy, fit(c, line, 12, lw - 200), 12, grey, "body" if i == 0 else "meta")
            yy += 20
        c.text(px + 78, yy, "× 1", 12, grey, "meta")
        y += 64 + 20 * len(lines)
    # her note
    y = 156 + h + 18
    own = re.sub(r"\ba ([aeiou])", r"an \1", pick(rng, k, *ORDER_ASKS163).format(d=k["deliverable"]))
    note = asked(rng, dict(k, ask=own), size=not in_fields, deadline=not in_fields, joined=True)
    why = pick(rng, k, ["朋友推荐说你们的压印最有手感。", "在你们店里买过卡片，很喜欢那种纸感。"],
               ["A friend said your impression is the best around.", "I bought cards in your shop last year and loved the feel."])
    nlines = wrap(c, why, 13, lw - 40) + wrap(c, note, 13, lw - 40)
    c.rect(px, y, lw, 60 + 20 * len(nlines), (255, 255, 255), radius=10, outline=rule)
    c.text(px + 20, y + 14, ui(rng, k, ["顾客备注"], ["Note from customer"]), 14, fg, "chrome", bold=True)
    yy = lines_at(c, px + 20, y + 42, why, 13, fg, "meta", lw - 40, 1.54)
    lines_at(c, px + 20, yy, note, 13, fg, "body", lw - 40, 1.54)
    y += 78 + 20 * len(nlines)
    # the timeline
    c.text(px, y, ui(rng, k, ["时间线"], ["Timeline"]), 15, fg, "chrome", bold=True)
    y += 30
    c.rect(px, y, lw, 44, (255, 255, 255), radius=8, outline=rule)
    c.text(px + 16, y + 13, ui(rng, k, ["留个备注……"], ["Leave a comment..."]), 13, (160, 160, 160), "chrome")
    y += 62
    events = [(d[1], pick(rng, k, ["已打电话确认纸色，顾客要象牙白", "样张用上回剩下的棉纸打"],
                          ["Rang her to check the paper colour: ivory", "Proof on the cotton offcuts from last week"]),
               ui(rng, k, ["今天 10:06"], ["Today 10:06"])),
              (d[4], pick(rng, k, ["定金已到账", "发票已开"], ["Deposit received", "Invoice sent"]), ui(rng, k, ["4月12日 21:40"], ["12 Apr 21:40"])),
              (None, ui(rng, k, ["{n} 下单，支付 {p}"], ["{n} placed this order, paid {p}"]).format(n=k["asker"], p=goods[0][2]),
               ui(rng, k, ["4月12日 21:37"], ["12 Apr 21:37"]))]
    span = sum(74 for who, _, _ in events if who)  # the line runs from the newest note down to the order's first event
    c.rect(px + 18, y, 2, min(span, max(0, c.h - y - 20)), rule)
    for who, what, when in events:
        if y > c.h - 50:
            break
        c.circle(px + 12, y + 4, 14, accent if who else (190, 190, 190))
        if who:
            c.text(px + 40, y, who, 13, fg, "meta", bold=True)
            c.text_right(px + lw, y, when, 11, grey, "time")
            c.rect(px + 40, y + 22, lw - 40, 36, (255, 255, 255), radius=6, outline=rule)
            c.text(px + 52, y + 30, fit(c, what, 13, lw - 70), 13, fg, "meta")
            y += 74
        else:
            named(c, px + 40, y, fit(c, what, 13, lw - 150), k["asker"], 13, grey, "meta")
            c.text_right(px + lw, y, when, 11, grey, "time")
            y += 34
    # the customer and where it goes
    sx = px + lw + 20
    sw = c.w - sx - 24
    c.rect(sx, 156, sw, 200, (255, 255, 255), radius=10, outline=rule)
    c.text(sx + 18, 172, ui(rng, k, ["顾客"], ["Customer"]), 14, fg, "chrome", bold=True)
    face(c, sx + 18, 204, 32, k["asker"])
    c.text(sx + 60, 210, fit(c, k["asker"], 14, sw - 80), 14, accent, "sender")
    c.text(sx + 18, 248, ui(rng, k, ["第 %d 笔订单"], ["%d orders"]) % rng.randrange(2, 7), 12, grey, "meta")
    c.text(sx + 18, 278, ui(rng, k, ["联系方式"], ["Contact information"]), 13, fg, "chrome", bold=True)
    c.text(sx + 18, 302, ui(rng, k, ["已订阅邮件"], ["Subscribed to email"]), 12, grey, "chrome")
    c.text(sx + 18, 322, pick(rng, k, ["+86 139 {a} {b}"], ["+44 7700 9{c}"]).format(a=rng.randrange(1000, 9999), b=rng.randrange(1000, 9999),
                                                                                   c=rng.randrange(10000, 99999)), 12, grey, "meta")
    c.rect(sx, 372, sw, 170, (255, 255, 255), radius=10, outline=rule)
    c.text(sx + 18, 388, ui(rng, k, ["收货地址"], ["Shipping address"]), 14, fg, "chrome", bold=True)
    chip(c, sx + sw - 84, 386, ui(rng, k, ["礼物"], ["Gift"]), 11, fg, (236, 230, 214), "chrome")
    lines_at(c, sx + 18, 418, pick(rng, k, ["{n}\n梧桐里 7 号 2 单元\n苏州 215000"], ["{n}\n12 Cooper's Row\nLewes BN7 2AS"]).format(n=d[2]),
             13, grey, "meta", sw - 36)
    c.rect(sx, 558, sw, 110, (255, 255, 255), radius=10, outline=rule)
    c.text(sx + 18, 574, ui(rng, k, ["负责"], ["Assigned to"]), 14, fg, "chrome", bold=True)
    face(c, sx + 18, 606, 26, d[0])
    c.text(sx + 52, 610, fit(c, d[0], 13, sw - 70), 13, fg, "meta")
    return c, k["truth"]


def cx_circle_thread(rng, scale, fonts):
    """A printmakers' community app on a phone open on a thread: the circle's name, the post's title, its byline
    "posted by" the asker with her face, her words with the request and a photo of a cut block, the likes, then the
    comments (the designer answering her, a member @-mentioning another, a third's chatter); the box to comment as
    the phone's owner at the foot."""
    k = content163(rng, *novel.item(rng, FORUM163))
    th = gen.THEMES[rng.choice(["white", "blue", "dark", "light"])]
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey, rule = th["text"], th["grey"], th["rule"]
    d = k["decoys"]
    gen.status_bar(c, th, rng)
    c.rect(0, 28, c.w, 48, th["bar"])
    c.text(14, 40, "<", 18, fg, "chrome")
    circle = ui(rng, k, ["版画交流圈", "木刻与麻胶版"], ["Relief Printmakers", "Lino & Woodcut Circle"])
    c.text((c.w - c.width(circle, 16, True)) / 2, 41, circle, 16, fg, "chrome", bold=True)
    c.text_right(c.w - 14, 40, "···", 17, fg, "chrome")
    c.rect(0, 76, c.w, 1, rule)
    x, w = 16, c.w - 32
    title = pick(rng, k, ["征稿：{d}谁来帮个忙", "关于{d}"], ["Help wanted: {D}", "Who's up for our {d}?"]).format(
        d=k["deliverable"], D=capital(k["deliverable"]))
    y = lines_at(c, x, 92, title, 18, fg, "meta", w, 1.4, bold=True) + 8
    face(c, x, y, 34, k["asker"])
    byline = ui(rng, k, ["由 {n} 发布"], ["Posted by {n}"]).format(n=k["asker"])
    named(c, x + 44, y, fit(c, byline, 13, w - 50), k["asker"], 13, fg, "meta", bold=True)
    c.text(x + 44, y + 19, ui(rng, k, ["3小时前 · 活动与展览"], ["3h ago · Events & shows"]), 11, grey, "time")
    y += 50
    context = pick(rng, k, ["各位版友，今年想把活动办大一点，物料得早点准备。", "上次大家印的那批作品反响不错，这回想正经宣传一下。"],
                   ["Evening all, we'd like to do things properly this year, so getting the materials in early.",
                    "The last batch everyone printed went down well, so this time it deserves proper publicity."])
    y = lines_at(c, x, y, context, 14, fg, "meta", w, 1.55)
    y = lines_at(c, x, y, asked(rng, k, joined=rng.random() < 0.5), 14, fg, "body", w, 1.55) + 8
    ink = rng.choice(INKS163)
    c.rect(x, y, w, 150, mix(th["bg"], fg, 0.1), radius=8)  # her photo of the block on the bench
    c.rect(x + 30, y + 18, 170, 114, (196, 176, 140), radius=3)
    print_block(c, x + 40, y + 28, 150, 94, ink, (196, 176, 140))
    brayer(c, x + 250, y + 60, 80, ink)
    y += 162
    likes = rng.randrange(12, 80)
    c.text(x, y, ui(rng, k, ["赞 {a} · 评论 5 · 收藏 {b}"], ["{a} likes · 5 comments · {b} saves"]).format(a=likes, b=rng.randrange(2, 20)),
           12, grey, "chrome")
    y += 26
    c.rect(0, y, c.w, 8, mix(th["bg"], fg, 0.05))
    y += 20
    comments = [(d[0], pick(rng, k, ACKS163, EN_ACKS163), ui(rng, k, ["2小时前"], ["2h"])),
                (d[1], "@%s %s" % (d[2], pick(rng, k, ["你那块梨木板还出吗？", "周六的压印机我约到了"],
                                               ["still selling that cherry block?", "I've booked the press for Saturday"])),
                 ui(rng, k, ["1小时前"], ["1h"])),
                (d[3], pick(rng, k, CHATTER163, EN_CHATTER163), ui(rng, k, ["40分钟前"], ["40m"])),
                (d[4], pick(rng, k, ["算我一个，我带两张木刻来", "去年的照片我这里还有"], ["Count me in, I'll bring two woodcuts",
                                                                            "I've still got photos from last year"]),
                 ui(rng, k, ["25分钟前"], ["25m"])),
                (others163(rng, k, 1)[0], pick(rng, k, ["地点还在老仓库吗？", "新手也能参加吗？"],
                                               ["Is it at the old warehouse again?", "Can beginners join in?"]), ui(rng, k, ["8分钟前"], ["8m"]))]
    bottom = c.h - 64
    for who, text, when in comments:
        lines = wrap(c, text, 13, w - 44)
        if y + 46 + 19 * len(lines) > bottom:
            break
        face(c, x, y, 30, who)
        shown = fit(c, who, 13, w - 120)
        c.text(x + 40, y, shown, 13, fg, "meta", bold=True)
        c.text(x + 48 + c.width(shown, 13, True), y + 1, when, 11, grey, "time")
        yy = y + 20
        for line in lines:
            c.text(x + 40, yy, line, 13, fg, "meta")
            yy += 19
        c.text(x + 40, yy + 2, ui(rng, k, ["回复   赞"], ["Reply   Like"]), 11, grey, "chrome")
        y = yy + 30
    c.rect(0, c.h - 56, c.w, 56, th["bar"])
    c.rect(0, c.h - 56, c.w, 1, rule)
    c.rect(x, c.h - 46, w - 50, 36, th["panel"], radius=18)
    c.text(x + 16, c.h - 37, fit(c, ui(rng, k, ["以 {n} 的身份评论…"], ["Comment as {n}…"]).format(n=d[5]), 13, w - 80), 13, grey, "meta")
    c.text_right(c.w - 16, c.h - 37, "♡", 16, grey, "chrome")
    return c, k["truth"]


def cx_ink_notices(rng, scale, fonts):
    """The ink mixing program on the workshop computer open on a colour's recipe (the base inks, their parts and
    weights, who mixed it), with the desktop's notifications stacked over its right side: the asker's "shared a
    folder with you" from the drive carrying her note with the request, a press service reminder with its organiser,
    a colleague's chat message and a supplier's mail."""
    k = content163(rng, *novel.item(rng, NOTIFY163))
    c = Canvas(1280, 800, scale, (250, 250, 248), fonts)
    fg, grey, rule = (30, 30, 34), (110, 112, 118), (222, 222, 226)
    accent = rng.choice([(200, 70, 40), (40, 90, 170), (30, 120, 90)])
    d = k["decoys"]
    studio = pick(rng, k, *STUDIO163)
    # the desktop's menu bar
    c.rect(0, 0, c.w, 26, (236, 236, 238))
    app = ui(rng, k, ["调墨本"], ["Mixing Book"])
    c.text(44, 5, app, 12, fg, "chrome", bold=True)
    c.text(60 + c.width(app, 12, True), 5, ui(rng, k, ["文件   编辑   配方   窗口   帮助"], ["File   Edit   Recipe   Window   Help"]), 12, fg,
           "chrome")
    c.text_right(c.w - 16, 5, ui(rng, k, ["4月14日 周一 10:42"], ["Mon 14 Apr  10:42"]), 12, fg, "time")
    # the program
    c.rect(0, 26, c.w, 50, (255, 255, 255))
    c.rect(0, 76, c.w, 1, rule)
    c.text(20, 40, fit(c, ui(rng, k, ["{s} · 配方库"], ["{s} · recipes"]).format(s=studio), 16, 440), 16, fg, "chrome", bold=True)
    names = pick(rng, k, [["朱砂红 07", "港湾蓝", "苔绿 4", "暖灰 2", "杏黄", "墨黑 加浓", "旧纸米白"]],
                 [["Cinnabar 07", "Harbour Blue", "Moss 4", "Warm Grey 2", "Apricot", "Dense Black", "Old Paper Cream"]])
    swatches = [(196, 52, 40), (28, 62, 120), (84, 110, 60), (150, 146, 138), (232, 170, 80), (24, 24, 26), (238, 228, 204)]
    sel = rng.randrange(len(names))
    c.rect(0, 77, 260, c.h - 77, (244, 244, 242))
    c.rect(14, 90, 232, 30, (255, 255, 255), radius=6, outline=rule)
    c.text(26, 96, ui(rng, k, ["搜索配方"], ["Search recipes"]), 12, grey, "chrome")
    for i, (n, col) in enumerate(zip(names, swatches)):
        yy = 136 + i * 44
        if i == sel:
            c.rect(6, yy - 6, 248, 40, mix((255, 255, 255), accent, 0.18), radius=6)
        c.rect(18, yy, 28, 28, col, radius=4)
        c.text(58, yy + 5, n, 13, fg, "meta", bold=i == sel)
    px = 290
    col = swatches[sel]
    c.text(px, 100, names[sel], 24, fg, "meta", bold=True)
    c.text(px, 138, ui(rng, k, ["调配：{n} · 上次使用 4月9日"], ["Mixed by {n} · last used 9 Apr"]).format(n=d[1]), 12, grey, "meta")
    c.rect(px, 170, 360, 220, col, radius=6)
    c.rect(px + 360, 170, 180, 220, mix(col, (255, 255, 255), 0.55))
    c.text(px + 374, 180, ui(rng, k, ["压淡 50%"], ["Tint 50%"]), 12, (60, 60, 60), "chrome")
    heads = ui(rng, k, [["基础墨", "份数", "克重"]], [["Base ink", "Parts", "Grams"]])
    bases = pick(rng, k, [["透明调墨油", "原色红", "原色蓝", "黑"]], [["Transparent base", "Process red", "Process blue", "Black"]])
    parts = sorted(rng.sample(range(2, 60), 4), reverse=True)
    y = 414
    for j, head in enumerate(heads):
        c.text(px + [0, 260, 380][j], y, head, 12, grey, "chrome", bold=True)
    y += 24
    c.rect(px, y, 540, 1, rule)
    for base, p in zip(bases, parts):
        y += 12
        c.text(px, y, base, 14, fg, "meta")
        c.text(px + 260, y, str(p), 14, fg, "meta")
        c.text(px + 380, y, "%d g" % (p * 5), 14, fg, "meta")
        y += 26
        c.rect(px, y, 540, 1, rule)
    c.text(px, y + 16, ui(rng, k, ["合计 {g} g · 够印 A3 约 {n} 张"], ["Total {g} g · about {n} A3 sheets"]).format(
        g=sum(parts) * 5, n=rng.randrange(60, 400)), 13, grey, "meta")
    c.rect(px, y + 52, 130, 34, accent, radius=6)
    c.text(px + 18, y + 60, ui(rng, k, ["按此配方调墨"], ["Mix this"]), 13, (255, 255, 255), "chrome")
    # the notifications
    nx, nw = c.w - 392, 372
    card, cgrey = (246, 246, 248), (104, 106, 112)
    y = 40
    folder = pick(rng, k, ["{d} 底稿", "{d}（手稿扫描）"], ["{D} - scans", "{D} references"]).format(d=k["deliverable"], D=capital(k["deliverable"]))
    note = wrap(c, asked(rng, k, joined=True), 13, nw - 32)
    shared = ("drive", ui(rng, k, ["云盘"], ["Drive"]), ui(rng, k, ["3分钟前"], ["3m ago"]),
              ui(rng, k, ["{n} 共享给你一个文件夹"], ["{n} shared a folder with you"]).format(n=k["asker"]), [folder] + note, "body")
    service = ("cal", ui(rng, k, ["日历"], ["Calendar"]), ui(rng, k, ["14:00"], ["2:00 PM"]),
               ui(rng, k, ["二号机年检保养"], ["Press two: yearly service"]),
               [ui(rng, k, ["组织者：{n}"], ["Organiser: {n}"]).format(n=d[4])], "meta")
    chat = ("chat", ui(rng, k, ["消息"], ["Messages"]), ui(rng, k, ["刚刚"], ["now"]), d[2], [pick(rng, k, CHATTER163, EN_CHATTER163)], "meta")
    mail = ("mail", ui(rng, k, ["邮件"], ["Mail"]), ui(rng, k, ["9:58"], ["9:58 AM"]), d[3],
            [pick(rng, k, ["五月纸张报价单，请查收", "回复：棉浆纸缺货的事"], ["May paper price list attached", "Re: cotton rag back order"])], "meta")
    stack = [shared, service, chat, mail]
    first = stack.pop(rng.randrange(2))
    stack.insert(0, first)
    for kind, src, when, title, lines, role in stack:
        body = [fit(c, lines[0], 13, nw - 32)] + lines[1:]
        h = 62 + 20 * len(body) + (38 if kind == "drive" else 0)
        if y + h > c.h - 16:
            break
        c.rect(nx + 3, y + 4, nw, h, (200, 200, 204), radius=14)
        c.rect(nx, y, nw, h, card, radius=14, outline=rule)
        c.rect(nx + 14, y + 12, 18, 18, accent if kind == "drive" else rng.choice(gen.AVATARS), radius=4)
        c.text(nx + 40, y + 13, src, 11, cgrey, "chrome")
        c.text_right(nx + nw - 16, y + 13, when, 11, cgrey, "time")
        if kind == "drive":
            named(c, nx + 16, y + 36, fit(c, title, 14, nw - 32), k["asker"], 14, fg, "meta", bold=True)
        else:
            c.text(nx + 16, y + 36, fit(c, title, 14, nw - 32), 14, fg, "meta", bold=True)
        yy = y + 58
        for j, line in enumerate(body):
            c.text(nx + 16, yy, line, 13, cgrey if kind == "drive" and j == 0 else fg, "meta" if j == 0 else role)
            yy += 20
        if kind == "drive":
            for i, b in enumerate(ui(rng, k, [["打开", "稍后"]], [["Open", "Later"]])):
                bw = (nw - 44) / 2
                c.rect(nx + 16 + i * (bw + 12), yy + 4, bw, 28, mix(card, fg, 0.08), radius=8)
                c.text(nx + 16 + i * (bw + 12) + (bw - c.width(b, 12)) / 2, yy + 10, b, 12, fg, "chrome")
        y += h + 10
    return c, k["truth"]


def cx_job_bag_photo(rng, scale, fonts):
    """A job bag lying on the press bed, photographed: its printed docket filled in by hand (the customer, the job,
    the paper, the inks, the press and who runs it), a proof beside it, a composing stick of type and an ink roller,
    and a sticky note on the bag written to the designer with the request, signed by the asker under it."""
    k = content163(rng, *novel.item(rng, BAG163), no_size=0.15)
    bed = rng.choice([(120, 124, 128), (96, 100, 104), (140, 120, 96)])
    c = Canvas(1040, 780, scale, bed, fonts)
    d = k["decoys"]
    for i in range(220):  # the bed's worn steel
        x, y = rng.uniform(0, 1040), rng.uniform(0, 780)
        c.rect(x, y, rng.uniform(4, 30), 1, mix(bed, (255, 255, 255), rng.uniform(0.05, 0.18)))
    ink = (40, 40, 46)
    pen = rng.choice([(30, 50, 140), (30, 30, 36)])
    # the job bag
    bx, by, bw, bh = 60, 50, 440, 640
    kraft = (196, 160, 112)
    c.rect(bx + 6, by + 8, bw, bh, mix(bed, (0, 0, 0), 0.35))
    c.rect(bx, by, bw, bh, kraft)
    c.rect(bx + 20, by + 20, bw - 40, 44, None, outline=ink)
    c.text(bx + 34, by + 30, ui(rng, k, ["工单袋"], ["JOB TICKET"]), 18, ink, "chrome", bold=True)
    c.text_right(bx + bw - 34, by + 32, "No. %04d" % rng.randrange(100, 9999), 15, ink, "meta")
    job = pick(rng, k, ["婚礼请柬 120套", "咖啡馆菜单卡 300张", "诗集扉页 500张"],
               ["Wedding invitations ×120", "Café menu cards ×300", "Pamphlet titles ×500"])
    docket = ui(rng, k, [["客户", "内容", "纸张", "油墨", "打样", "机台", "机长"]],
                [["Customer", "Job", "Stock", "Ink", "Proof due", "Press", "Pressman"]])
    values = [d[3], job, pick(rng, k, ["600克 棉浆纸", "350克 手抄纸"], ["600gsm cotton", "350gsm handmade"]),
              pick(rng, k, ["两色：藏青 + 古铜", "单色：黑"], ["2 spot: navy + copper", "1 col: black"]),
              pick(rng, k, ["4/17"], ["17 Apr"]), pick(rng, k, ["2号机", "圆盘机"], ["No. 2", "Platen"]), d[1]]
    y = by + 84
    for label, value in zip(docket, values):
        c.text(bx + 24, y + 6, label, 13, ink, "chrome")
        c.rect(bx + 110, y + 30, bw - 140, 1, ink)
        pen_text(c, HAND163, bx + 118, y + 2, in_pen(c, HAND163, fit, value, 19, bw - 150), 19, pen, "meta")
        y += 44
    # the sticky note, stuck on the bag's lower half; a long note is written smaller to fit the paper
    text = asked(rng, k, joined=True)
    nw = 370
    for size in (19, 18, 17, 16):
        lines = in_pen(c, HAND163, wrap, text, size, nw - 36)
        step = round(size * 1.68)
        nh = 74 + step * (len(lines) + 1)
        if y + 4 + nh <= c.h - 16:
            break
    nx, ny = bx + 70, max(y + 4, min(by + bh - 40, c.h - 16) - nh)
    paper = rng.choice([(254, 236, 120), (255, 210, 150), (200, 236, 250)])
    c.rect(nx + 4, ny + 6, nw, nh, mix(kraft, (0, 0, 0), 0.3))
    c.rect(nx, ny, nw, nh, paper)
    c.rect(nx, ny, nw, 20, mix(paper, (0, 0, 0), 0.06))
    pen_text(c, HAND163, nx + 16, ny + 26, pick(rng, k, ["{n}（设计）："], ["{n} (design):"]).format(n=d[0]), 18, pen, "meta")
    yy = ny + 60
    for line in lines:
        pen_text(c, HAND163, nx + 18, yy, line, size, pen, "body")
        yy += step
    sign = "—— " + k["asker"]
    pen_text(c, HAND163, nx + nw - 24 - in_pen(c, HAND163, lambda c: c.width(sign, size)), yy + 4, sign, size, pen, "sender")
    # the proof, the stick of type and the roller
    ix, iy = 560, 70
    c.rect(ix + 5, iy + 6, 400, 300, mix(bed, (0, 0, 0), 0.35))
    c.rect(ix, iy, 400, 300, PAPER163)
    colour = rng.choice(INKS163)
    c.rect(ix + 60, iy + 60, 280, 6, colour)
    c.rect(ix + 100, iy + 96, 200, 40, colour, radius=4)
    c.rect(ix + 80, iy + 160, 240, 3, colour)
    c.rect(ix + 120, iy + 190, 160, 3, colour)
    c.rect(ix + 60, iy + 234, 280, 6, colour)
    pen_text(c, HAND163, ix + 260, iy + 262, "OK √", 18, (200, 40, 40), "meta")
    type_sorts(c, 600, 450, 18, rng)
    brayer(c, 760, 600, 160, rng.choice(INKS163))
    photographed(c, rng)
    return c, k["truth"]


def cx_board_drawer(rng, scale, fonts):
    """The studio's artwork board with one card's details open in a drawer over its right side: the lists behind
    (each card with its assignee's face), the card's title and list, rows of labels and values (requested by the
    asker, assigned to the designer, a watcher, the size and the date needed), the description with the request,
    and the activity (another adding a label, a comment @-mentioning someone, the asker's creating the card)."""
    k = content163(rng, *novel.item(rng, CARD163), no_size=0.1, no_deadline=0.1)
    c = Canvas(1320, 820, scale, (244, 242, 238), fonts)
    fg, grey, rule = (34, 34, 38), (112, 114, 120), (224, 222, 218)
    accent = rng.choice([(190, 80, 40), (40, 100, 170), (60, 120, 70)])
    d = k["decoys"]
    studio = pick(rng, k, *STUDIO163)
    c.rect(0, 0, c.w, 54, mix(accent, (0, 0, 0), 0.3))
    c.text(20, 16, fit(c, ui(rng, k, ["{s} · 设计排期"], ["{s} · artwork board"]).format(s=studio), 17, 520), 17, (255, 255, 255), "chrome",
           bold=True)
    face(c, c.w - 48, 11, 32, d[5])
    lists = ui(rng, k, [["待排期", "设计中", "打样", "上机", "完成"]], [["Next in line", "Designing", "Proofing", "On press", "Done"]])
    filler = pick(rng, k, [["咖啡馆菜单卡", "诗集扉页", "开业请柬", "书店书签", "周年纪念卡", "画展入场券", "铅字字样表", "学生作品集封面",
                            "茶室价目卡", "满月请帖"]],
                  [["Café menu cards", "Poetry pamphlet titles", "Shop opening invite", "Bookshop bookmarks", "Anniversary card",
                    "Exhibition tickets", "Type specimen sheet", "Student portfolio cover", "Tea room price card", "Naming day invite"]])
    rng.shuffle(filler)
    people = [d[1], d[2], d[3], d[4]] + others163(rng, k, 2)
    n = 0
    for i, name in enumerate(lists):
        x = 16 + i * 262
        cards = ([capital(k["deliverable"])] if i == 0 else []) + [filler.pop() for _ in range(min(len(filler), 2 + (i + 1) % 3))]
        c.rect(x, 70, 250, c.h - 90, (232, 230, 226), radius=10)
        c.text(x + 14, 82, "%s  %d" % (name, len(cards)), 13, fg, "chrome", bold=True)
        for j, title in enumerate(cards):
            yy = 114 + j * 92
            c.rect(x + 10, yy, 230, 80, (255, 255, 255), radius=6, outline=accent if i == j == 0 else None)
            c.text(x + 22, yy + 12, fit(c, title, 13, 200), 13, fg, "meta")
            face(c, x + 22, yy + 44, 24, d[0] if i == j == 0 else people[n % len(people)])
            n += 1
    # the drawer, and nothing kept of the board it covers
    dx = 640
    c.rect(dx - 6, 54, 6, c.h - 54, mix((244, 242, 238), (0, 0, 0), 0.15))
    c.rect(dx, 54, c.w - dx, c.h - 54, (255, 255, 255))
    hide_under(c, dx - 6, 54, c.w - dx + 6, c.h - 54)
    x, w = dx + 32, c.w - dx - 64
    c.text_right(c.w - 24, 70, "×", 20, grey, "chrome")
    y = lines_at(c, x, 74, capital(k["deliverable"]), 21, fg, "meta", w - 40, 1.35, bold=True)
    c.text(x, y + 2, ui(rng, k, ["在列表「{l}」中"], ["in list {l}"]).format(l=lists[0]), 12, grey, "chrome")
    y += 34
    rows = [(ui(rng, k, ["提出人"], ["Requested by"]), k["asker"], "sender"),
            (ui(rng, k, ["负责人"], ["Assigned to"]), d[0], "meta"),
            (ui(rng, k, ["关注"], ["Watching"]), d[1], "meta"),
            (ui(rng, k, ["成品尺寸"], ["Finished size"]), dash(k["size_text"]), "body"),
            (ui(rng, k, ["需要日期"], ["Due"]), dash(due(k)), "body"),
            (ui(rng, k, ["标签"], ["Labels"]), "labels", "meta")]
    lab = 130
    tags = ui(rng, k, [["门店用", "需打样"]], [["For the shop floor", "Needs a proof"]])
    for label, value, role in rows:
        if value == "labels":
            c.text(x, y + 2, label, 13, grey, "chrome")
            xx = x + lab
            for tag, col in zip(tags, [(250, 220, 150), (200, 226, 250)]):
                xx = chip(c, xx, y, tag, 12, fg, col, "chrome")
            y += 36
        else:
            y = face_rows(c, x, y, [(label, value, role)], (k["asker"], d[0], d[1]), lab, w - lab, fg, grey, step=36)
    c.rect(x, y + 4, w, 1, rule)
    y += 22
    c.text(x, y, ui(rng, k, ["描述"], ["Description"]), 15, fg, "chrome", bold=True)
    y += 30
    y = lines_at(c, x, y, asked(rng, k, size=False, deadline=False), 14, fg, "body", w, 1.6) + 4
    y = lines_at(c, x, y, pick(rng, k, ["去年那版的扫描件在附件里。", "纸样我已经放在设计桌上了。"],
                               ["Last year's, scanned, is attached.", "I've left the paper samples on the design desk."]), 14, fg, "meta", w,
                 1.6) + 18
    c.text(x, y, ui(rng, k, ["动态"], ["Activity"]), 15, fg, "chrome", bold=True)
    y += 32
    events = [(d[4], ui(rng, k, ["{n} 添加了标签「{t}」"], ["{n} added the label {t}"]).format(n=d[4], t=tags[1]),
               ui(rng, k, ["今天 09:12"], ["Today 9:12 AM"]), False),
              (d[2], "@%s %s" % (d[3], pick(rng, k, ["印数等你确认后再排机", "那批手抄纸够不够？"],
                                             ["we'll book the press once you confirm the run", "is there enough of the handmade stock?"])),
               ui(rng, k, ["昨天 17:50"], ["Yesterday 5:50 PM"]), True),
              (k["asker"], ui(rng, k, ["{n} 创建了此卡片"], ["{n} created this card"]).format(n=k["asker"]),
               ui(rng, k, ["昨天 16:31"], ["Yesterday 4:31 PM"]), False)]
    for who, text, when, said in events:
        if y + 60 > c.h - 10:
            break
        face(c, x, y, 28, who)
        if said:
            c.text(x + 40, y, who, 13, fg, "meta", bold=True)
            c.text(x + 48 + c.width(who, 13, True), y + 1, when, 11, grey, "time")
            c.rect(x + 40, y + 22, w - 40, 34, (247, 246, 244), radius=6, outline=rule)
            c.text(x + 52, y + 30, fit(c, text, 13, w - 64), 13, fg, "meta")
            y += 70
        else:
            named(c, x + 40, y + 1, fit(c, text, 13, w - 40), k["asker"], 13, fg, "meta")
            c.text(x + 40, y + 21, when, 11, grey, "time")
            y += 48
    return c, k["truth"]


LOOKS163 = {name[3:]: f for name, f in globals().items() if name.startswith("cx_")}


if __name__ == "__main__":
    novel.main_of(LOOKS163, "novel163.")
