#!/usr/bin/python3 -B
"""A two-hundred-and-seventh group of screens, all from paintball and airsoft sites (the
marshals' group chat on a phone with the day's bookings card and a photo of
the speedball field in it, the site's staff channel on a desktop with a
thread open on the asker's message, a client's mail forwarded by the asker in
a webmail, the marketing board with one card open in a drawer at its side,
the briefing hut's whiteboard photographed with a card taped to it, the
morning briefing's recording on a phone with its transcript by speaker, a
planning meeting's invitation open in a desktop calendar, the site's web
enquiry forms open on one team's submission), with names, deliverables,
asks, sizes, deadlines, labels and chatter of their own.

For evaluation only: these looks and this vocabulary are never trained or
tuned on, so the score on them is a check of how far the engine reads screens
it was not fitted to. Keep this file out of every training command; score
the set once.

  /usr/bin/python3 -B novel207.py --out DIR [--seed novel207] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel207.<look>", held out), so score.py reads the set
unchanged.
"""

import math

import gen
import novel
from draw import Canvas
from novel import asked, capital, chip, dash, due, face, lines_at, mix, pick, wrap
from novel5 import fit, ui
from novel16 import chat_end, chat_feed, face_rows, in_pen, named, pen_text, photographed
from novel118 import spoken
from novel130 import hide_under
from novel160 import line, poly

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

COMMON207 = "官初劳南况修敬隆"
RARE207 = "戎宾"
GIVEN207 = ["靖野", "砺行", "戈宁", "翊铠", "铠川", "弋舟", "弋然", "霆岳", "擎远", "擎苇", "岑骁", "烽远", "砺然"]
EN_FIRST207 = ["Luella", "Orville", "Ardith", "Delbert", "Earlene", "Imogene", "Lavonne", "Waylon", "Junie", "Cletus", "Loretta",
               "Darla"]
EN_LAST207 = ["Huckabee", "Blevins", "Tackett", "Pridemore", "Shumate", "Caudill", "Hensley", "Sturgill", "Mullins", "Slone",
              "Bledsoe"]
PINYIN207 = ["Guan Jingye", "Chu Lixing", "Lao Gening", "Nan Yiran", "Kuang Tingyue", "Xiu Qingwei"]

ASKS207 = ["想请设计帮场子弄个{d}", "{d}就拜托设计了", "想跟设计讨一个{d}", "设计同事有空给做个{d}吗"]
EN_ASKS207 = ["Could design throw together a {d} for the site?", "Fancy having a go at a {d}?", "Can I pass a {d} across to design?",
              "We need a {d}, whenever design can fit it"]
# a team writes to the site through its web form about its own kit
FORM_ASKS207 = ["想请你们的设计师帮我们做个{d}", "{d}你们能帮忙设计吗", "我们队想定做{d}"]
EN_FORM_ASKS207 = ["Could your designer work up a {d} for us?", "We'd like a {d} designed for the team", "The team's after a {d}"]
# signs and banners at the gate and round the fields are measured large, patches, tags and cards small, armbands long and
# narrow, team flags by the hoist, shirts by the print on the back, briefing packs as pages, posts in pixels
LARGE207 = ([("宽6.3米 高1.9米", "6.3m×1.9m"), ("385×125厘米", "385cm×125cm"), ("2870×940mm", "2870mm×940mm"), ("A0 竖立", "A0")],
            [("6.3 m wide and 1.9 m tall", "6.3m×1.9m"), ("385 by 125 cm", "385cm×125cm"), ("2870 x 940 mm", "2870mm×940mm"),
             ("A0 stood up", "A0")])
SMALL207 = ([("83×57毫米", "83mm×57mm"), ("52×31mm", "52mm×31mm"), ("9.2×6.4厘米", "9.2cm×6.4cm")],
            [("83 x 57 mm", "83mm×57mm"), ("52 by 31 mm", "52mm×31mm"), ("9.2 x 6.4 cm", "9.2cm×6.4cm")])
BAND207 = ([("370×48毫米", "370mm×48mm"), ("长44厘米 宽6厘米", "44cm×6cm")],
           [("370 x 48 mm", "370mm×48mm"), ("44 cm long, 6 cm wide", "44cm×6cm")])
FLAG207 = ([("97×66厘米", "97cm×66cm"), ("142×94cm", "142cm×94cm")], [("97 x 66 cm", "97cm×66cm"), ("142 by 94 cm", "142cm×94cm")])
SHIRT207 = ([("31×37厘米", "31cm×37cm"), ("285×330mm", "285mm×330mm")], [("31 x 37 cm", "31cm×37cm"), ("285 by 330 mm", "285mm×330mm")])
PAGE207 = ([("A4 双面 折两道", "A4"), ("A5 钉装 12页", "A5"), ("234×162毫米", "234mm×162mm")],
           [("A4, both sides, letter-folded", "A4"), ("A5, stapled, 12 pages", "A5"), ("234 x 162 mm", "234mm×162mm")])
SCREEN207 = ([("1200*1620 竖图", "1200×1620"), ("1560*1560 方图", "1560×1560"), ("1920*990", "1920×990")],
             [("1200 by 1620 px", "1200×1620"), ("1560 x 1560, square", "1560×1560"), ("1920 x 990, top of the homepage", "1920×990")])
# what each look's asker is most likely to want, each with the sizes it is measured in
CHAT207 = [(("戴面罩警示牌", "戴面罩警示牌"), ("masks-on warning sign", "masks-on"), [LARGE207]),
           (("测速站指示牌", "测速站"), ("chrono station sign", "chrono station"), [LARGE207]),
           (("周末大场战况图", "大场战况"), ("weekend big game round-up graphic", "big game round-up"), [SCREEN207])]
CHANNEL207 = [(("公司拓展日宣传折页", "拓展日宣传折页"), ("corporate outing leaflet", "outing leaflet"), [PAGE207]),
              (("夜战场次海报", "夜战场次"), ("night game poster", "night game poster"), [LARGE207, SCREEN207]),
              (("租用装备价格牌", "租用装备"), ("hire kit price board", "hire kit"), [LARGE207])]
# the forwarded mail's sender, what they are to the site, and what they wrote
MAIL207 = [(("企业对抗赛冠军横幅", "冠军横幅"), ("company tournament winners' banner", "winners' banner"), [LARGE207],
            ("企业客户", "corporate client"),
            ("你好，我们公司六月的对抗赛定在贵基地，一共四支队。决赛打完想给冠军队拍张合影，能不能准备一条横幅？公司的标志在附件里。",
             "Hello, our company's tournament is booked with you for June, four teams in all. We'd like a banner behind the "
             "winning team's photo at the end; our logo is attached.")),
           (("单身派对定制臂章", "定制臂章"), ("stag do armbands", "stag do armbands"), [BAND207],
            ("单身派对的组织者", "stag do organiser"),
            ("我们一行十六个人。新郎那一队想戴和别人不一样的臂章，最好能印上「最后的自由」几个字。名单我回头再发。",
             "There are sixteen of us. The groom's side want armbands that set them apart from the rest, ideally with "
             "LAST STAND printed on them. I'll send the names on later.")),
           (("毕业生对战日证书", "对战日证书"), ("school leavers' battle day certificates", "battle day certificates"), [PAGE207],
            ("学校年级组长", "school's head of year"),
            ("毕业班的对战日定在贵场，孩子们都很期待。结束时想给每人发一张证书留念，学校的校徽附在邮件里。",
             "Our leavers' battle day is booked with you and the students can't wait. We'd like to hand each of them a "
             "certificate at the end; the school badge is attached."))]
CARD207 = [(("剧情战任务简报册", "任务简报册"), ("scenario game mission pack", "mission pack"), [PAGE207]),
           (("停车场场地导览图", "场地导览图"), ("car park site map board", "site map board"), [LARGE207]),
           (("充气掩体蒙皮印花", "掩体蒙皮"), ("inflatable bunker skin print", "bunker skin"), [LARGE207])]
BOARD207 = [(("红蓝两队队旗", "红蓝两队队旗"), ("red and blue team flags", "red and blue team flags"), [FLAG207]),
            (("场地士气章", "士气章"), ("site morale patch", "morale patch"), [SMALL207]),
            (("安全区规则板", "安全区规则"), ("safe zone rules board", "safe zone rules"), [LARGE207])]
MEMO207 = [(("老玩家积分卡", "老玩家积分卡"), ("regulars' stamp card", "regulars' stamp card"), [SMALL207]),
           (("儿童低冲击彩弹派对邀请卡", "派对邀请卡"), ("kids' low-impact party invitation", "low-impact party"), [SMALL207, SCREEN207]),
           (("彩弹与BB弹价目表", "BB弹价目表"), ("paintballs and BBs price list", "paintballs and BBs"), [PAGE207, LARGE207])]
INVITE207 = [(("开放体验日海报", "开放体验日"), ("try-it day poster", "try-it day"), [LARGE207, SCREEN207]),
             (("赛季天梯榜展板", "天梯榜"), ("season ladder board", "season ladder"), [LARGE207]),
             (("场地周年庆长图", "周年庆长图"), ("site birthday graphic", "site birthday"), [SCREEN207])]
FORM207 = [(("战队队徽", "战队队徽"), ("team crest", "team crest"), [SMALL207]),
           (("战队定制狗牌", "定制狗牌"), ("set of team dog tags", "team dog tags"), [SMALL207]),
           (("队服背号印花", "背号印花"), ("jersey back print", "jersey back print"), [SHIRT207])]

SIZE_FORMS207 = ["尺寸照着{s}做", "规格按{s}来排", "出品尺寸{s}"]
EN_SIZE_FORMS207 = ["a tidy {s}", "{s} on the money", "{s} and not a hair more"]
DEADLINES207 = [("周六第一场开打前", "周六第一场开打"), ("5月17日夜战前", "5月17日夜战"), ("客户包场日之前", "客户包场日"),
                ("春季联赛首轮前", "春季联赛首轮"), ("周五下午两点半前", "周五下午两点半"), ("新林地场开业前", "新林地场开业")]
EN_DEADLINES207 = [("before Saturday's first game", "Saturday's first game"), ("by the night game on the 17th", "night game on the 17th"),
                   ("before the private hire day", "private hire day"), ("by 2:30pm Friday", "2:30pm Friday"),
                   ("before the woodland field opens", "woodland field opens"),
                   ("ahead of round one of the league", "round one of the league")]
DEADLINE_FORMS207 = ["{t}务必拿到", "{t}能交到我手上", "{t}就靠它了"]
EN_DEADLINE_FORMS207 = ["locked and loaded {t}", "{t}, if there's any way at all", "printed and in hand {t}"]
CHATTER207 = ["三号场的蛇形掩体漏气了", "测速仪电池没电了", "租赁面罩的护目片又刮花了", "有两个弹仓老卡弹", "停车场指示牌歪了"]
EN_CHATTER207 = ["The snake on field three has a slow puncture", "Chrono batteries are flat again",
                 "Rental mask lenses are scratched to bits", "Two of the hoppers keep jamming", "Car park sign's leaning again"]
ACKS207 = ["好嘞，有场地的照片吗", "收到，明晚先给你看草图", "可以，我用场地那套橄榄绿配橙", "行，上面的字最后谁定？"]
EN_ACKS207 = ["Sure, got any drone shots of the field?", "You'll see a sketch tomorrow night", "I'll build on the site's olive and orange",
              "Happy to, who decides the wording?"]


person207 = novel.person_of(EN_FIRST207, EN_LAST207, PINYIN207, ["Guan", "Kuang", "Lao"], RARE207, COMMON207, GIVEN207,
                            rare_share=0.02)


WORDS207 = dict(person=person207, asks=(ASKS207, EN_ASKS207), deadlines=(DEADLINES207, EN_DEADLINES207),
                size_forms=(SIZE_FORMS207, EN_SIZE_FORMS207), deadline_forms=(DEADLINE_FORMS207, EN_DEADLINE_FORMS207),
                mend=novel.as_written)


content207 = novel.content_of(WORDS207, EN_FIRST207, EN_LAST207)
# a team's dates are its own games, not the site's opening of a new field
FORM_DEADLINES207 = ([d for d in DEADLINES207 if d[1] != "新林地场开业"], [d for d in EN_DEADLINES207 if d[1] != "woodland field opens"])
form207 = novel.content_of(dict(WORDS207, asks=(FORM_ASKS207, EN_FORM_ASKS207), deadlines=FORM_DEADLINES207), EN_FIRST207,
                           EN_LAST207)


def when207(rng, k):
    return ui(rng, k, ["刚刚", "12分钟前", "08:14", "昨天 21:37"], ["just now", "12 min ago", "8:14 AM", "Yesterday 9:37 PM"])


def others207(rng, k, n):
    """n more people of the screen (players, marshals, clients) who are neither the asker nor a decoy."""
    return novel.others(rng, k, n, person207)


HAND207 = ("/usr/share/fonts/opentype/noto/NotoSerifCJK-Light.ttc", 2, "/usr/share/fonts/opentype/noto/NotoSerifCJK-Light.ttc", 2)
MARKER207 = ("/usr/share/fonts/opentype/noto/NotoSansCJK-Medium.ttc", 2, "/usr/share/fonts/opentype/noto/NotoSansCJK-Medium.ttc", 2)
SITE207 = (["松岗彩弹基地", "铁丘真人CS营地", "北坡野战训练场"], ["Hollowmoor Paintball", "Ridgeback Airsoft", "Flintcombe Skirmish Park"])
SITE_MAIL207 = {"松岗彩弹基地": "songgang-caidan.cn", "铁丘真人CS营地": "tieqiu-cs.cn", "北坡野战训练场": "beipo-yezhan.cn",
                "Hollowmoor Paintball": "hollowmoorpaintball.co.uk", "Ridgeback Airsoft": "ridgebackairsoft.co.uk",
                "Flintcombe Skirmish Park": "flintcombeskirmish.co.uk"}
TEAMS207 = (["夜枭战队", "灰狼小队", "铁砧突击队"], ["Night Owls", "Grey Wolves", "Anvil Squad"])
BUNKERS207 = [(230, 90, 40), (40, 110, 200), (240, 200, 40), (200, 50, 60), (60, 60, 64)]
SPLATS207 = [(236, 120, 30), (60, 170, 80), (220, 60, 140), (250, 220, 50), (70, 120, 230)]


# ---------------------------------------------------------------- what the trade's pictures are drawn with

def bunker(c, x, y, w, h, colour, kind):
    """An inflatable bunker side on: a can, a dorito, a snake along the ground or a brick, its seams a shade darker."""
    dark = mix(colour, (0, 0, 0), 0.3)
    if kind == "dorito":
        poly(c, [(x, y + h), (x + w / 2, y), (x + w, y + h)], colour)
        line(c, [(x + w / 2, y + 1), (x + w / 2, y + h)], dark)
        return
    c.rect(x, y, w, h, colour, radius=min(w, h) / (2.2 if kind in ("can", "snake") else 5))
    if kind == "snake":
        for i in range(1, 4):
            line(c, [(x + w * i / 4, y + 1), (x + w * i / 4, y + h - 1)], dark)
    else:
        line(c, [(x + 1, y + h * 0.32), (x + w - 1, y + h * 0.32)], dark)


def sketched(c, x, y, kind, colour):
    """A bunker as a marshal draws one on the whiteboard's plan of a field: a ring, a triangle, a long bar or a box."""
    w = max(1, c.px(2.5))
    if kind == "can":
        c.draw.ellipse([c.px(x), c.px(y), c.px(x + 16), c.px(y + 16)], outline=colour, width=w)
    elif kind == "dorito":
        line(c, [(x, y + 16), (x + 9, y), (x + 18, y + 16), (x, y + 16)], colour, 2.5)
    elif kind == "snake":
        line(c, [(x, y + 8), (x + 30, y + 8)], colour, 5)
    else:
        c.draw.rectangle([c.px(x), c.px(y + 2), c.px(x + 20), c.px(y + 14)], outline=colour, width=w)


def field_layout(rng, n=9):
    """Where a speedball field's bunkers stand, drawn beforehand so a chat measured twice shows the same field:
    (across, depth, kind, colour), the far ones first."""
    spots = [(rng.uniform(0.02, 0.98), rng.random(), rng.choice(["can", "dorito", "snake", "brick"]), rng.choice(BUNKERS207))
             for _ in range(n)]
    return sorted(spots, key=lambda s: s[1])


def field_photo(c, x, y, w, h, spots, turf=(86, 142, 72)):
    """A photo of a speedball field: sky over a tree line, the netting on its poles, the turf, and the bunkers on it,
    the near ones bigger and lower."""
    horizon = y + h * 0.38
    c.rect(x, y, w, h, (176, 204, 228))
    tree = w * 0.11
    c.rect(x, horizon - tree * 0.4, w, tree * 0.4, (52, 88, 58))
    for i in range(int((w - tree) / (tree * 0.45)) + 1):  # the tree line
        c.circle(x + i * tree * 0.45, horizon - tree * (0.9 + (i * 37 % 9) / 30), tree, (52, 88, 58))
    c.rect(x, horizon, w, y + h - horizon, turf)
    for i in range(6):
        px = x + 6 + i * (w - 12) / 5
        line(c, [(px, y + 4), (px, horizon + 6)], (70, 70, 74), 1.4)
    for j in range(5):
        line(c, [(x + 6, y + 8 + j * (horizon - y - 6) / 5), (x + w - 6, y + 8 + j * (horizon - y - 6) / 5)], (140, 150, 160), 0.6)
    sizes = {"can": (16, 26), "dorito": (22, 22), "snake": (54, 12), "brick": (26, 18)}
    for u, v, kind, colour in spots:
        s = (0.45 + 0.75 * v) * w / 220
        bw, bh = sizes[kind][0] * s, sizes[kind][1] * s
        bunker(c, x + u * (w - bw), horizon + 8 + v * (y + h - horizon - 16) - bh, bw, bh, colour, kind)


def splat(c, x, y, r, colour, drops):
    """A paintball's burst on a board or a wall: the hit, and the drops flung round it (angle, reach, size)."""
    c.circle(x - r, y - r, 2 * r, colour)
    for a, reach, s in drops:
        c.circle(x + math.cos(a) * r * reach - s * r / 2, y + math.sin(a) * r * reach - s * r / 2, s * r, colour)


def splats(rng, n):
    """n bursts' drops, drawn beforehand: (colour, [(angle, reach, size)])."""
    return [(rng.choice(SPLATS207), [(rng.uniform(0, 6.3), rng.uniform(1.1, 2.1), rng.uniform(0.15, 0.4)) for _ in range(7)])
            for _ in range(n)]


# ---------------------------------------------------------------- looks

def cx_marshal_chat(rng, scale, fonts):
    """The marshals' group chat on a phone: the head marshal @-mentioning another about the morning's post, the
    day's bookings card shared in from the front desk (each group with its lead), chatter, then the asker (her name
    over her bubbles), a photo of the speedball field now and then, and the request; a marshal answers quoting her;
    the phone's owner writes on the right, unnamed. The oldest messages scroll away when the request would not fit."""
    k = content207(rng, *novel.item(rng, CHAT207))
    _, th = gen.theme(rng)
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey = th["text"], th["grey"]
    d = k["decoys"]
    site = pick(rng, k, *SITE207)
    gen.status_bar(c, th, rng)
    title = ui(rng, k, ["{s}·裁判组(%d)"], ["{s} marshals (%d)"]).format(s=site) % rng.randrange(7, 26)
    gen.title_bar(c, th, rng, 28, fit(c, title, 17, 270), "chrome")
    pieces = asked(rng, k, joined=rng.random() < 0.5).split("\n")
    leads = others207(rng, k, 3)
    bookings = [("09:30", pick(rng, k, ["单身派对"], ["Stag do"]), leads[0], rng.randrange(10, 19)),
                ("10:15", pick(rng, k, ["生日局"], ["Birthday"]), leads[1], rng.randrange(6, 12)),
                ("13:00", pick(rng, k, ["公司包场"], ["Company"]), leads[2], rng.randrange(24, 40))]
    spots = field_layout(rng)
    items = [("time", ui(rng, k, ["周六 07:36"], ["Sat 7:36 AM"]), "time"),
             (d[1], "@%s %s" % (d[2], pick(rng, k, ["今天上午你守测速站", "记得把二号场的界旗插好"],
                                            ["you're on the chrono this morning", "get the boundary flags up on field two"])), "meta"),
             (d[4], "bookings", "meta"),
             (d[2], pick(rng, k, CHATTER207, EN_CHATTER207), "meta"),
             ("time", when207(rng, k), "time")]
    if rng.random() < 0.6:
        items.append((k["asker"], "field", "meta"))
    items.append((k["asker"], pick(rng, k, ["周末人多，这些得弄得像样点", "好几个老玩家都问过这个"],
                                   ["Busy weekend coming, we want it looking proper", "A few of the regulars have asked about it"]),
                  "meta"))
    items += [(k["asker"], p, "body") for p in pieces]
    items.append((d[3], ui(rng, k, ["「{n}：{q}」\n"], ["\"{n}: {q}\"\n"]).format(n=k["asker"], q=fit(c, pieces[0], 11, 150))
                  + pick(rng, k, ACKS207, EN_ACKS207), "quote"))
    items.append(("me", pick(rng, k, ["我来弄，周四给大家看", "行，我今晚先排一版"], ["I'll take it, you'll see it Thursday",
                                                                      "Leave it with me tonight"]), "meta"))

    def photo(c, name, text, role, y):
        field_photo(c, 56, y, 220, 138, spots)
        return y + 150

    card = (ui(rng, k, ["今日预约 · 周六"], ["Today's bookings · Sat"]),
            ui(rng, k, ["共 {n} 人 · 早场 9:00 开门"], ["{n} players · gates at 9:00"]).format(n=sum(b[3] for b in bookings)),
            ui(rng, k, ["{n}人"], ["{n} players"]), ui(rng, k, ["联系人：{n}"], ["Lead: {n}"]), ui(rng, k, ["前台预约系统"], ["Front desk bookings"]))

    def booking_card(c, name, text, role, y):
        w = 262
        h = 68 + 40 * len(bookings) + 30
        c.rect(56, y, w, h, th["other"], radius=8)
        c.text(68, y + 10, card[0], 13, fg, "meta", bold=True)
        c.text(68, y + 32, card[1], 11, grey, "meta")
        yy = y + 58
        for at, kind, lead, n in bookings:
            c.text(68, yy, at, 12, fg, "time")
            c.text(112, yy, fit(c, kind, 12, 100), 12, fg, "meta")
            c.text_right(56 + w - 12, yy, card[2].format(n=n), 12, grey, "meta")
            c.text(112, yy + 17, fit(c, card[3].format(n=lead), 11, w - 70), 11, grey, "meta")
            yy += 40
        c.rect(56, y + h - 28, w, 1, mix(th["other"], fg, 0.1))
        c.text(68, y + h - 21, card[4], 11, grey, "chrome")
        return y + h + 12

    def feed(c, items, y):
        return chat_feed(c, items, y, th, d[0], k["asker"], special={"field": photo, "bookings": booking_card})

    chat_end(c, rng, k, th, feed, items)
    return c, k["truth"]


def cx_staff_channel(rng, scale, fonts):
    """The site's staff channel on a desktop with a thread open at its side: the channel's messages each under a
    "name time" row (the weather, the head marshal @-mentioning another, chatter), the asker's message with the
    request and its replies folded under it, a later message; the thread panel shows her message again over the
    replies, the designer answering and another @-mentioning someone; the signed-in user at the sidebar's foot.
    The oldest messages scroll away when the asker's would not fit."""
    k = content207(rng, *novel.item(rng, CHANNEL207))
    dark = rng.random() < 0.35
    bg, side, fg, grey, rule = ((26, 29, 33), (19, 21, 25), (222, 226, 230), (140, 146, 154), (52, 56, 62)) if dark else \
        ((255, 255, 255), (34, 50, 40), (29, 28, 29), (104, 104, 110), (226, 226, 228))
    accent = rng.choice([(230, 110, 40), (70, 150, 90), (60, 120, 210)])
    c = Canvas(1340, 820, scale, bg, fonts)
    d = k["decoys"]
    me = d[0]
    site = pick(rng, k, *SITE207)
    light, dim = (236, 238, 236), (166, 176, 170)
    # the sidebar
    sw = 250
    c.rect(0, 0, sw, c.h, side)
    c.text(18, 18, fit(c, site, 16, sw - 36), 16, light, "chrome", bold=True)
    c.rect(0, 56, sw, 1, mix(side, (255, 255, 255), 0.12))
    channels = ui(rng, k, [["# 前台", "# 场务", "# 装备间", "# 包场客户", "# 宣传"]],
                  [["# front-desk", "# field-ops", "# kit-room", "# group-bookings", "# marketing"]])
    here = rng.choice([1, 4])
    c.text(18, 72, ui(rng, k, ["频道"], ["Channels"]), 12, dim, "chrome")
    for i, ch in enumerate(channels):
        if i == here:
            c.rect(8, 94 + i * 32, sw - 16, 28, accent, radius=6)
        c.text(22, 99 + i * 32, ch, 14, (255, 255, 255) if i == here else dim, "chrome", bold=i == here)
    c.text(18, 276, ui(rng, k, ["私信"], ["Direct messages"]), 12, dim, "chrome")
    for i, who in enumerate([d[4], d[5]] + others207(rng, k, 1)):
        c.circle(22, 304 + i * 30, 10, (70, 190, 110) if i != 1 else (140, 140, 140))
        c.text(42, 298 + i * 30, fit(c, who, 14, sw - 60), 14, dim, "meta")
    c.rect(0, c.h - 60, sw, 60, mix(side, (0, 0, 0), 0.25))
    face(c, 16, c.h - 48, 34, me, square=True)
    c.text(60, c.h - 48, fit(c, me, 13, sw - 76), 13, light, "meta", bold=True)
    c.text(60, c.h - 29, ui(rng, k, ["在线"], ["Active"]), 11, dim, "chrome")
    # the channel
    tx = c.w - 430
    x, w = sw + 24, tx - sw - 48
    c.text(x, 16, channels[here], 18, fg, "chrome", bold=True)
    c.text_right(tx - 24, 20, ui(rng, k, ["成员 {n}"], ["{n} members"]).format(n=rng.randrange(14, 40)), 12, grey, "chrome")
    c.text(x, 42, fit(c, ui(rng, k, ["主题：场地、天气和当天的安排 · 由 {n} 设置"], ["Topic: fields, weather and the day's plan · set by {n}"])
                      .format(n=d[4]), 11, w - 10), 11, grey, "meta")
    c.rect(sw, 64, tx - sw, 1, rule)
    context = pick(rng, k, ["场子最近人多，前台天天有人问。", "周末散客越来越多，有些东西该换新的了。"],
                   ["It's been busy and the desk gets asked about it every day.",
                    "More walk-ins every weekend, and some of our stuff wants redoing."])
    request = asked(rng, k, joined=rng.random() < 0.5)
    mine = [(context, "meta"), (request, "body")]
    replies = [(d[0], "09:06", pick(rng, k, ACKS207, EN_ACKS207)),
               (d[3], "09:11", "@%s %s" % (d[0], pick(rng, k, ["去年的文件在共享盘「宣传」里", "场地照片我周一刚拍的，找我要"],
                                                        ["last year's file is in the Marketing folder",
                                                         "I took new field photos on Monday, ask me"]))),
               (d[1], "09:14", pick(rng, k, ["+1", "好主意"], ["+1", "Good shout"]))]
    older = others207(rng, k, 2)
    posts = [("day", ui(rng, k, ["昨天"], ["Yesterday"])),
             (older[1], "17:40", [(pick(rng, k, ["明天的雨衣放在前台了", "小卖部的能量饮料卖完了"],
                                        ["Ponchos for tomorrow are at the front desk", "The snack bar's out of energy drinks"]), "meta")]),
             (d[4], "18:05", [(pick(rng, k, ["今天一共进场 86 人，辛苦大家", "今天零事故，谢谢各位裁判"],
                                    ["86 players through the gate today, thanks all", "No injuries today, well done marshals"]), "meta")]),
             (d[3], "18:22", [(pick(rng, k, ["三号场的网破了个洞，明早补", "林地场那棵倒树我明天锯掉"],
                                    ["Hole in the netting on field three, fixing it first thing",
                                     "I'll saw up the fallen tree in the woods tomorrow"]),
                               "meta")]),
             ("day", ui(rng, k, ["今天"], ["Today"])),
             (older[0], "07:58", [(pick(rng, k, ["下午两点以后有阵雨，三号场的遮阳网先别收"],
                                                         ["Showers after 2, leave the shade nets up on field three"]), "meta")]),
             (d[1], "08:12", [("@%s %s" % (d[2], pick(rng, k, ["九点前把租赁面罩都擦一遍", "今天林地场归你，记得带对讲机"],
                                                       ["wipe down the rental masks before 9",
                                                        "you've got the woodland field today, take a radio"])),
                               "meta")]),
             (d[2], "08:15", [(pick(rng, k, CHATTER207, EN_CHATTER207), "meta")]),
             (k["asker"], "08:41", mine),
             (d[5], "09:20", [(pick(rng, k, ["十点那批单身派对提前到了", "气瓶充好了，放在装备间门口"],
                                    ["The 10 o'clock stag party is here early", "Air bottles are filled, by the kit room door"]), "meta")])]
    folded = ui(rng, k, ["{n} 条回复 · 最后回复 09:14"], ["{n} replies · last reply 09:14"]).format(n=len(replies))

    def post(c, x, y, w, who, when, parts, thread=False):
        """One message under its face and its "name time" row; the y under it."""
        face(c, x, y, 36, who, square=True)
        c.text(x + 48, y - 1, fit(c, who, 14, w - 120), 14, fg, "sender" if who == k["asker"] else "meta", bold=True)
        c.text(x + 56 + c.width(fit(c, who, 14, w - 120), 14, True), y + 1, when, 11, grey, "time")
        y += 22
        for text, role in parts:
            for ln in wrap(c, text, 14, w - 48):
                c.text(x + 48, y, ln, 14, fg, role)
                y += 22
        if thread:
            for i, (rwho, _, _) in enumerate(replies[:2]):
                face(c, x + 48 + i * 18, y + 6, 20, rwho, square=True)
            c.text(x + 96, y + 8, folded, 12, accent, "chrome", bold=True)
            y += 30
        return y + 16

    def show(c, posts, y):
        for p in posts:
            if p[0] == "day":
                c.rect(x, y + 9, w, 1, rule)
                c.rect(x + w / 2 - 40, y, 80, 20, bg, radius=10)
                c.text(x + w / 2 - c.width(p[1], 11) / 2, y + 3, p[1], 11, grey, "chrome", bold=True)
                y += 34
            else:
                y = post(c, x, y, w, p[0], p[1], p[2], p[0] == k["asker"])
        return y

    top, bottom = 80, c.h - 84
    while show(Canvas(c.w, 3000, 1, bg, c.fonts_spec), posts, 0) > bottom - top and posts[0][0] != k["asker"]:
        posts.pop(0)
    y = max(top, bottom - show(Canvas(c.w, 3000, 1, bg, c.fonts_spec), posts, 0))
    if y > top + 130:  # a short history shows the channel's beginning above it
        c.text(x, y - 124, channels[here], 22, fg, "chrome", bold=True)
        c.text(x, y - 88, fit(c, ui(rng, k, ["{n} 于 3月2日 创建了此频道。这是频道的开头。"],
                                    ["{n} created this channel on 2 March. This is the very beginning of it."]).format(n=d[4]), 13, w),
               13, grey, "meta")
    show(c, posts, y)
    c.rect(x, c.h - 70, w, 50, bg, radius=8, outline=rule)
    c.text(x + 16, c.h - 54, ui(rng, k, ["发消息到 {c}"], ["Message {c}"]).format(c=channels[here]), 14, grey, "chrome")
    # the thread
    c.rect(tx, 0, 1, c.h, rule)
    c.text(tx + 24, 18, ui(rng, k, ["话题"], ["Thread"]), 17, fg, "chrome", bold=True)
    c.text(tx + 30 + c.width(ui(rng, k, ["话题"], ["Thread"]), 17, True), 22, channels[here], 12, grey, "chrome")
    c.text_right(c.w - 20, 18, "×", 18, grey, "chrome")
    c.rect(tx, 64, c.w - tx, 1, rule)
    pw = c.w - tx - 48
    y = post(c, tx + 24, 84, pw, k["asker"], "08:41", mine)
    label = ui(rng, k, ["{n} 条回复"], ["{n} replies"]).format(n=len(replies))
    c.text(tx + 24, y, label, 12, grey, "chrome")
    c.rect(tx + 32 + c.width(label, 12), y + 8, pw - c.width(label, 12) - 8, 1, rule)
    y += 30
    for who, when, text in replies:
        if y + 60 > c.h - 100:
            break
        y = post(c, tx + 24, y, pw, who, when, [(text, "meta")])
    c.rect(tx + 24, c.h - 96, pw, 50, bg, radius=8, outline=rule)
    c.text(tx + 40, c.h - 80, ui(rng, k, ["回复…"], ["Reply…"]), 14, grey, "chrome")
    c.rect(tx + 24, c.h - 34, 14, 14, None, outline=grey)
    c.text(tx + 46, c.h - 36, ui(rng, k, ["同时发送到 {c}"], ["Also send to {c}"]).format(c=channels[here]), 12, grey, "chrome")
    return c, k["truth"]


def cx_client_forward(rng, scale, fonts):
    """A client's mail forwarded by the asker, open in a webmail: the folders, the toolbar, the subject with its
    label, From (the asker) with her address, To the designer (signed in) and Cc a colleague, her note with the
    request and her signature; under it the client's mail with its own From, Date, Subject and To lines, and the
    file the client sent."""
    entry = rng.choice(MAIL207)
    k = content207(rng, ([entry[0]], [entry[1]]), rng.choice(entry[2]), no_size=0.1)
    role = pick(rng, k, [entry[3][0]], [entry[3][1]])
    quoted = pick(rng, k, [entry[4][0]], [entry[4][1]])
    c = Canvas(1280, 820, scale, (255, 255, 255), fonts)
    fg, grey, rule = (32, 33, 36), (95, 99, 104), (226, 228, 232)
    accent = rng.choice([(196, 60, 40), (26, 115, 232), (30, 130, 90)])
    d = k["decoys"]
    me, client = d[0], d[3]
    site = pick(rng, k, *SITE207)
    c.rect(0, 0, c.w, 60, (246, 248, 252))
    c.rect(20, 16, 30, 26, accent, radius=5)
    c.text(62, 18, ui(rng, k, ["邮箱"], ["Mail"]), 19, fg, "chrome")
    c.rect(230, 10, 600, 40, (234, 239, 246), radius=20)
    c.text(262, 20, ui(rng, k, ["搜索邮件"], ["Search mail"]), 14, grey, "chrome")
    face(c, c.w - 50, 14, 32, me)
    c.text_right(c.w - 60, 21, me, 13, grey, "meta")
    # the folders
    c.rect(0, 60, 210, c.h - 60, (246, 248, 252))
    c.rect(16, 76, 130, 46, (255, 255, 255), radius=14, outline=rule)
    c.text(40, 89, ui(rng, k, ["写邮件"], ["Compose"]), 14, fg, "chrome")
    folders = ui(rng, k, [["收件箱  {n}", "已加星标", "已发送", "草稿", "包场客户", "供应商"]],
                 [["Inbox  {n}", "Starred", "Sent", "Drafts", "Group bookings", "Suppliers"]])
    for i, f in enumerate(folders):
        if i == 0:
            c.rect(8, 138, 194, 32, mix((255, 255, 255), accent, 0.16), radius=16)
        if i >= 4:
            c.rect(30, 150 + i * 38, 10, 10, rng.choice(BUNKERS207), radius=2)
        c.text(48 if i >= 4 else 30, 144 + i * 38, f.format(n=rng.randrange(4, 40)), 14, fg, "chrome", bold=i == 0)
    # the message
    x = 240
    w = c.w - x - 40
    bx = x
    for b in ui(rng, k, [["< 返回", "归档", "删除", "标为未读", "移动到"]], [["< Back", "Archive", "Delete", "Mark unread", "Move to"]]):
        c.text(bx, 76, b, 13, grey, "chrome")
        bx += c.width(b, 13) + 30
    c.rect(x, 104, w, 1, rule)
    theirs = pick(rng, k, ["关于{d}", "咨询：{d}"], ["About the {d}", "Enquiry: {d}"]).format(d=k["deliverable"])
    subject = ui(rng, k, ["转发：{s}"], ["Fwd: {s}"]).format(s=theirs)
    c.text(x, 122, fit(c, subject, 20, w - 130), 20, fg, "meta")
    chip(c, x + 14 + c.width(fit(c, subject, 20, w - 130), 20), 126, ui(rng, k, ["收件箱"], ["Inbox"]), 11, fg, (228, 230, 234), "chrome")
    face(c, x, 170, 42, k["asker"])
    address = "%s@%s" % (rng.choice(["groups", "events", "hello"]), SITE_MAIL207[site])
    c.text(x + 54, 170, k["asker"], 14, fg, "sender", bold=True)
    c.text(x + 60 + c.width(k["asker"], 14, True), 171, "<%s>" % address, 12, grey, "meta")
    c.text(x + 54, 192, ui(rng, k, ["发给 {m}，抄送 {c}"], ["to {m}, cc {c}"]).format(m=me, c=d[1]), 12, grey, "meta")
    c.text_right(x + w, 172, ui(rng, k, ["5月6日 周二 10:22"], ["Tue 6 May, 10:22"]), 12, grey, "time")
    y = 236
    y = lines_at(c, x, y, pick(rng, k, ["{n}，你好：", "{n}："], ["Hi {n},", "Morning {n},"]).format(n=me), 14, fg, "meta", w) + 4
    context = pick(rng, k, ["下面是{b}（{r}）发来的邮件，你先看一下。", "转一封{r}{b}的来信，详情见下方。"],
                   ["Forwarding a mail from {b} (the {r}), see below.", "{b}, the {r}, wrote in this morning; their mail is underneath."])
    y = lines_at(c, x, y, context.format(b=client, r=role), 14, fg, "meta", w, 1.6) + 2
    y = lines_at(c, x, y, asked(rng, k, joined=rng.random() < 0.6), 14, fg, "body", w, 1.6) + 10
    y = lines_at(c, x, y, pick(rng, k, ["谢了！"], ["Cheers,"]), 14, fg, "meta", w) + 2
    c.text(x, y, k["asker"], 14, fg, "sender", bold=True)
    c.text(x, y + 22, ui(rng, k, ["{s} · 团体活动"], ["Group events · {s}"]).format(s=site), 12, grey, "meta")
    c.text(x, y + 40, ui(rng, k, ["电话 0571-8%d %04d"], ["T 01392 %d%04d"]) % (rng.randrange(100, 999), rng.randrange(10000)), 12, grey,
           "meta")
    y += 84
    c.text(x, y, ui(rng, k, ["---------- 转发的邮件 ----------"], ["---------- Forwarded message ---------"]), 12, grey, "meta")
    y += 24
    kind = entry[3][1]
    local = "".join(ch for ch in client.lower() if ch.isascii() and ch.isalpha()) or rng.choice(["zhang.lin", "events", "wei.h"])
    domain = {"corporate client": (["lianchuang-keji.cn", "hexin-group.cn"], ["brightwell-group.com", "talbotlogistics.co.uk"]),
              "stag do organiser": (["163.com", "qq.com"], ["gmail.com", "outlook.com"]),
              "school's head of year": (["shizhong.edu.cn"], ["kingsmeadschool.org.uk"])}[kind]
    head = ui(rng, k, [["发件人：{b} <{m}>", "日期：2025年5月5日 周一 18:47", "主题：{s}", "收件人：{n} <{a}>"]],
              [["From: {b} <{m}>", "Date: Mon, 5 May 2025 at 18:47", "Subject: {s}", "To: {n} <{a}>"]])
    for h in head:
        h = h.format(b=client, m="%s@%s" % (local, pick(rng, k, *domain)), s=theirs, n=k["asker"], a=address)
        y = lines_at(c, x, y, h, 12, grey, "quote", w) - 2
    y += 10
    top = y
    y = lines_at(c, x + 14, y, quoted, 13, grey, "quote", w - 20, 1.6)
    if y + 24 < c.h - 80:
        c.text(x + 14, y + 4, client, 13, grey, "quote")
        y += 28
    c.rect(x, top - 2, 3, y - top, mix((255, 255, 255), accent, 0.4))
    if y + 64 < c.h - 10:
        sent = {"corporate client": (["公司标志.png"], ["logo.png"]), "stag do organiser": (["臂章参考.jpg"], ["armband-idea.jpg"]),
                "school's head of year": (["校徽.png"], ["school-badge.png"])}[kind]
        c.rect(x, y + 16, 240, 46, (248, 248, 250), radius=6, outline=rule)
        c.rect(x + 12, y + 27, 18, 24, (219, 68, 55), radius=3)
        c.text(x + 40, y + 22, ui(rng, k, *sent), 12, fg, "meta")
        c.text(x + 40, y + 40, "%d KB" % rng.randrange(80, 900), 11, grey, "meta")
        y += 62
    if y + 64 < c.h - 10:
        bx = x
        for b in ui(rng, k, [["回复", "全部回复", "转发"]], [["Reply", "Reply all", "Forward"]]):
            bw = c.width(b, 13) + 44
            c.rect(bx, y + 24, bw, 36, (255, 255, 255), radius=18, outline=(200, 202, 208))
            c.text(bx + 22, y + 33, b, 13, fg, "chrome")
            bx += bw + 12
    return c, k["truth"]


def cx_board_drawer(rng, scale, fonts):
    """The site's marketing board with one card open in a drawer at its right: the columns of cards behind, each with
    its member's face; in the drawer the card's title, status and label-value rows (requested by the asker, the
    assignee, a watcher, the date needed, the size), the description with the request, the subtasks, and the
    activity with the card moved by one colleague and another's comment @-mentioning a third."""
    k = content207(rng, *novel.item(rng, CARD207), no_size=0.1, no_deadline=0.1)
    c = Canvas(1360, 840, scale, (244, 245, 248), fonts)
    fg, grey, rule = (28, 32, 44), (104, 110, 124), (222, 225, 232)
    accent = rng.choice([(94, 80, 220), (226, 100, 40), (20, 130, 110)])
    white = (255, 255, 255)
    d = k["decoys"]
    site = pick(rng, k, *SITE207)
    crowd = others207(rng, k, 3)
    c.rect(0, 0, c.w, 52, white)
    c.rect(0, 52, c.w, 1, rule)
    c.rect(18, 14, 24, 24, accent, radius=6)
    board = ui(rng, k, ["{s} · 宣传物料"], ["{s} · Marketing"]).format(s=site)
    c.text(54, 15, board, 15, fg, "chrome", bold=True)
    tx = 54 + c.width(board, 15, True) + 40
    for i, t in enumerate(ui(rng, k, [["看板", "列表", "日历"]], [["Board", "List", "Calendar"]])):
        c.text(tx, 17, t, 13, accent if i == 0 else grey, "chrome", bold=i == 0)
        if i == 0:
            c.rect(tx, 48, c.width(t, 13, True), 3, accent)
        tx += c.width(t, 13, True) + 28
    for i, who in enumerate([d[5]] + crowd):
        face(c, c.w - 230 + i * 24, 12, 28, who)
    share = ui(rng, k, ["共享"], ["Share"])
    c.rect(c.w - 110, 12, 90, 30, accent, radius=6)
    c.text(c.w - 65 - c.width(share, 13) / 2, 18, share, 13, white, "chrome")
    # the columns
    lists = ui(rng, k, [["待处理", "设计中", "待审核", "已完成"]], [["To do", "In design", "Review", "Done"]])
    tasks = pick(rng, k, [["夏季促销横幅", "官网首页改版", "装备间标签", "员工T恤", "生日套餐菜单", "停车指引", "优惠券", "招聘海报",
                           "积分兑换规则", "教练介绍卡"]],
                 [["Summer offer banner", "Homepage refresh", "Kit room labels", "Staff T-shirts", "Birthday package menu",
                   "Parking directions", "Discount codes", "Marshals wanted poster", "Loyalty rewards rules", "Coach profile cards"]])
    tasks = rng.sample(tasks, len(tasks))
    stamps = ui(rng, k, [["5/12", "5/15", "5/20", "5/23"]], [["12 May", "15 May", "20 May", "23 May"]])
    colours = [(97, 189, 79), (242, 214, 0), (255, 159, 26), (0, 121, 191), (195, 119, 224)]
    mine = rng.randrange(2)
    slot = rng.randrange(2)
    title = capital(k["deliverable"])
    n = 0
    for i, name in enumerate(lists):
        lx = 20 + i * 318
        c.rect(lx, 70, 302, c.h - 90, (235, 236, 240), radius=10)
        c.text(lx + 14, 84, name, 14, fg, "chrome", bold=True)
        c.text_right(lx + 288, 86, str(3 - i % 2), 12, grey, "chrome")
        y = 116
        for j in range(3 - i % 2):
            own = i == mine and j == slot
            text = title if own else tasks[n % len(tasks)]
            n += 1
            lines = wrap(c, text, 13, 270)[:2]
            h = 66 + 18 * len(lines)
            c.rect(lx + 8, y, 286, h, white, radius=8, outline=accent if own else None)
            c.rect(lx + 20, y + 12, 40, 6, colours[(i + j * 2) % len(colours)], radius=3)
            for m, ln in enumerate(lines):
                c.text(lx + 20, y + 26 + m * 18, ln, 13, fg, "meta")
            c.text(lx + 20, y + h - 26, stamps[(i + j) % len(stamps)], 11, grey, "time")
            face(c, lx + 262, y + h - 32, 22, d[0] if own else crowd[(i + j) % len(crowd)])
            y += h + 10
    # the drawer
    dw = 560
    dx = c.w - dw
    hide_under(c, dx - 8, 53, dw + 8, c.h - 53)
    c.rect(dx - 8, 53, 8, c.h - 53, (214, 216, 222))
    c.rect(dx, 53, dw, c.h - 53, white)
    x, w = dx + 28, dw - 56
    c.text(x, 72, "%s / %s" % (ui(rng, k, ["宣传物料"], ["Marketing"]), lists[mine]), 12, grey, "chrome")
    c.text_right(dx + dw - 24, 68, "···   ×", 16, grey, "chrome")
    y = lines_at(c, x, 98, title, 21, fg, "meta", w, 1.3, bold=True) + 10
    xx = chip(c, x, y, lists[mine], 12, white, accent, "chrome")
    chip(c, xx, y, ui(rng, k, ["设计"], ["Design"]), 12, fg, (232, 234, 240), "chrome")
    y += 40
    rows = [(ui(rng, k, ["需求人"], ["Requested by"]), k["asker"], "sender"),
            (ui(rng, k, ["负责人"], ["Assignee"]), d[0], "meta"),
            (ui(rng, k, ["关注者"], ["Watching"]), d[1], "meta"),
            (ui(rng, k, ["截止日期"], ["Due"]), dash(due(k)), "body"),
            (ui(rng, k, ["成品尺寸"], ["Size"]), dash(k["size_text"]), "body")]
    y = face_rows(c, x, y, rows, (k["asker"], d[0], d[1]), 130, w - 140, fg, grey, step=36)
    c.rect(x, y + 2, w, 1, rule)
    c.text(x, y + 18, ui(rng, k, ["描述"], ["Description"]), 14, fg, "chrome", bold=True)
    y += 46
    context = pick(rng, k, ["上一版是印刷厂顺手做的，颜色跟场地对不上。", "客人老在前台问这个，解释起来很费劲。"],
                   ["The last one was knocked up by the printer and the colours don't match the site.",
                    "Players keep asking about this at the desk and it takes ages to explain."])
    y = lines_at(c, x, y, context, 14, fg, "meta", w, 1.6)
    y = lines_at(c, x, y, asked(rng, k, size=False, deadline=False), 14, fg, "body", w, 1.6) + 14
    steps = pick(rng, k, [["挑场地照片", "文字定稿", "出初稿", "打样确认"]], [["Pick the field photos", "Sign off the words", "First draft",
                                                                    "Print proof"]])
    done = rng.randrange(0, 3)
    c.text(x, y, ui(rng, k, ["子任务 {a}/{b}"], ["Subtasks {a}/{b}"]).format(a=done, b=len(steps)), 14, fg, "chrome", bold=True)
    y += 30
    for i, step in enumerate(steps):
        c.rect(x, y + 2, 15, 15, accent if i < done else white, radius=4, outline=grey)
        c.text(x + 26, y, step, 13, grey if i < done else fg, "meta")
        y += 26
    y += 12
    c.rect(x, y, w, 1, rule)
    c.text(x, y + 16, ui(rng, k, ["动态"], ["Activity"]), 14, fg, "chrome", bold=True)
    y += 48
    moved = ui(rng, k, ["{n} 把卡片从「{a}」移到了「{b}」"], ["{n} moved this card from {a} to {b}"]).format(n=d[4], a=lists[0], b=lists[mine]) \
        if mine else ui(rng, k, ["{n} 给卡片加了标签「设计」"], ["{n} added the label Design"]).format(n=d[4])
    if y + 110 < c.h - 70:
        face(c, x, y, 26, d[2])
        c.text(x + 36, y, d[2], 13, fg, "meta", bold=True)
        c.text(x + 44 + c.width(d[2], 13, True), y + 1, when207(rng, k), 11, grey, "time")
        c.rect(x + 36, y + 22, w - 36, 36, (246, 247, 250), radius=6, outline=rule)
        c.text(x + 48, y + 31, fit(c, "@%s %s" % (d[3], pick(rng, k, ["场地航拍放在共享盘了", "别忘了印上场地电话"],
                                                          ["the drone photos are on the shared drive",
                                                           "don't forget the site's phone number"])),
                                   13, w - 60), 13, fg, "meta")
        y += 74
    if y + 30 < c.h - 70:
        c.circle(x + 8, y + 4, 10, grey)
        c.text(x + 36, y, fit(c, moved, 12, w - 120), 12, grey, "meta")
        c.text_right(x + w, y, ui(rng, k, ["昨天"], ["Yesterday"]), 11, grey, "time")
    c.rect(x, c.h - 60, w, 40, (246, 247, 250), radius=6, outline=rule)
    c.text(x + 14, c.h - 49, ui(rng, k, ["写评论…"], ["Write a comment…"]), 13, grey, "chrome")
    return c, k["truth"]


def cx_hut_whiteboard(rng, scale, fonts):
    """The briefing hut's whiteboard, photographed on its plywood wall with the paint of old games on it: today's
    games with their fields, the red and blue captains, the marshals, a sketch of the field, a warning in red; an
    index card taped to the board's right, written to the designer with the request and signed by the asker."""
    k = content207(rng, *novel.item(rng, BOARD207), no_size=0.15)
    wood = rng.choice([(196, 160, 112), (176, 140, 96)])
    c = Canvas(1060, 780, scale, wood, fonts)
    d = k["decoys"]
    for j in range(40):  # the plywood's grain
        c.rect(0, rng.uniform(0, c.h), c.w, rng.uniform(1, 3), mix(wood, (90, 60, 30), rng.uniform(0.08, 0.2)))
    for (colour, drops), (sx, sy) in zip(splats(rng, 5), [(26, 30), (1030, 60), (30, 740), (1040, 720), (520, 758)]):
        splat(c, sx, sy, rng.uniform(9, 16), colour, drops)
    bx, by, bw, bh = 40, 36, 980, 640
    c.rect(bx - 10, by - 10, bw + 20, bh + 20, (176, 180, 186))
    c.rect(bx, by, bw, bh, (247, 248, 250))
    for _ in range(20):  # what the last wipe left
        c.rect(rng.uniform(bx + 20, bx + bw - 160), rng.uniform(by + 20, by + bh - 30), rng.uniform(40, 150), 3, (234, 236, 240))
    c.rect(bx + 60, by + bh + 10, 220, 14, (150, 154, 160))
    black, blue, red = (34, 36, 42), (30, 70, 170), (196, 40, 40)

    def marker(x, y, text, size, colour, role, width=440):
        for bit in in_pen(c, MARKER207, wrap, text, size, width):
            pen_text(c, MARKER207, x, y, bit, size, colour, role)
            y += size * 1.5
        return y

    x = bx + 28
    y = marker(x, by + 20, pick(rng, k, ["今日对战"], ["TODAY'S GAMES"]), 28, black, "chrome") + 4
    games = pick(rng, k, [["10:00 夺旗 · 林地场", "11:30 抢点 · 三号场", "14:00 护送 · 城镇区"]],
                 [["10:00 capture the flag · woods", "11:30 hold the hill · field 3", "14:00 escort · the village"]])
    for g in games:
        y = marker(x + 4, y, g, 21, black, "meta")
    y += 10
    y = marker(x, y, pick(rng, k, ["红队队长：{n}"], ["RED captain: {n}"]).format(n=d[1]), 21, red, "meta")
    y = marker(x, y, pick(rng, k, ["蓝队队长：{n}"], ["BLUE captain: {n}"]).format(n=d[2]), 21, blue, "meta")
    y = marker(x, y + 8, pick(rng, k, ["裁判：{a}、{b}"], ["Marshals: {a}, {b}"]).format(a=d[4], b=d[5]), 21, black, "meta")
    # the field, sketched
    fx, fy, fw, fh = x + 4, y + 16, 400, 170
    if fy + fh < by + bh - 70:
        for a, b in [((fx, fy), (fx + fw, fy)), ((fx + fw, fy), (fx + fw, fy + fh)), ((fx + fw, fy + fh), (fx, fy + fh)),
                     ((fx, fy + fh), (fx, fy))]:
            line(c, [a, b], black, 2.5)
        line(c, [(fx + fw / 2, fy + 6), (fx + fw / 2, fy + fh - 6)], (150, 152, 158), 1.5)
        rows = rng.sample(range(5), 5)
        for (u, _, kind, _), row in zip(field_layout(rng, 5), rows):  # the same either side of the centre line, a row each
            for bx0 in (fx + 36 + u * (fw / 2 - 80), fx + fw - 36 - u * (fw / 2 - 80) - 26):
                sketched(c, bx0, fy + 14 + row * (fh - 44) / 4, kind, black)
        pen_text(c, MARKER207, fx + 8, fy + fh / 2 - 14, pick(rng, k, ["红"], ["R"]), 22, red, "chrome")
        pen_text(c, MARKER207, fx + fw - 28, fy + fh / 2 - 14, pick(rng, k, ["蓝"], ["B"]), 22, blue, "chrome")
        y = fy + fh + 16
    marker(x, max(y, by + bh - 60), pick(rng, k, ["面罩全程不许摘！"], ["MASKS ON AT ALL TIMES!"]), 24, red, "meta")
    # the card taped on the right
    pen = rng.choice([(30, 50, 140), (36, 36, 40)])
    cx, cy, cw = bx + 520, by + 40, 420
    said = in_pen(c, HAND207, wrap, asked(rng, k, joined=True), 20, cw - 44)[:11]
    ch = max(330, 60 + 36 * len(said) + 120)
    c.rect(cx + 5, cy + 6, cw, ch, (200, 202, 206))
    c.rect(cx, cy, cw, ch, (253, 252, 246))
    c.rect(cx, cy + 48, cw, 2, (230, 120, 120))
    for j in range(int((ch - 100) // 36) + 1):
        c.rect(cx, cy + 88 + j * 36, cw, 1, (186, 204, 232))
    for tx in (cx - 16, cx + cw - 60):
        c.rect(tx, cy - 12, 76, 28, (236, 230, 200))
    pen_text(c, HAND207, cx + 20, cy + 14, pick(rng, k, ["给 {n}（设计）："], ["For {n} (design):"]).format(n=d[0]), 19, pen, "meta")
    y = cy + 60
    for ln in said:
        pen_text(c, HAND207, cx + 22, y, ln, 20, pen, "body")
        y += 36
    pen_text(c, HAND207, cx + 22, y, pick(rng, k, ["谢谢！"], ["Thanks!"]), 19, pen, "meta")
    sign = pick(rng, k, ["—— "], ["— "]) + k["asker"]
    pen_text(c, HAND207, cx + cw - 30 - in_pen(c, HAND207, lambda c: c.width(sign, 20)), y + 38, sign, 20, pen, "sender")
    y = cy + ch + 36  # the kit count under the card
    if y + 110 < by + bh:
        y = marker(cx + 4, y, pick(rng, k, ["装备间"], ["KIT ROOM"]), 22, black, "chrome", cw)
        y = marker(cx + 8, y, pick(rng, k, ["面罩 {a} · 马甲 {b} · 弹仓 {c}"], ["masks {a} · vests {b} · hoppers {c}"])
                   .format(a=rng.randrange(28, 40), b=rng.randrange(30, 44), c=rng.randrange(20, 32)), 19, black, "meta", cw)
        if y + 40 < by + bh:
            marker(cx + 8, y, pick(rng, k, ["收工前对讲机都充上电！"], ["charge ALL radios before close!"]), 19, blue, "meta", cw)
    for mx, my, colour in [(bx + 470, by + 16, (220, 60, 60)), (bx + bw - 40, by + bh - 46, (60, 120, 220))]:
        c.circle(mx, my, 22, colour)
    photographed(c, rng)
    return c, k["truth"]


def cx_briefing_recording(rng, scale, fonts):
    """The morning briefing's recording on a phone, its transcript open: who recorded it and the speakers' faces,
    each turn as "Name: what was said" with its time at the right; the site manager opens, a marshal and the kit room
    talk about the day, the asker (by her name before her words) explains and then asks for the design work, the
    designer answers; the turn being played is lit, a small player at the foot. The earliest turns scroll away when
    the request would not fit."""
    k = content207(rng, *novel.item(rng, MEMO207))
    th = gen.THEMES[rng.choice(["white", "dark", "light"])]
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey = th["text"], th["grey"]
    accent = rng.choice([(240, 110, 40), (60, 160, 90), (90, 110, 230)])
    d = k["decoys"]
    gen.status_bar(c, th, rng)
    c.text(14, 40, ui(rng, k, ["< 录音"], ["< Recordings"]), 14, accent, "chrome")
    c.text_right(c.w - 16, 40, ui(rng, k, ["分享"], ["Share"]), 14, accent, "chrome")
    title = pick(rng, k, ["周六早会", "开场前碰头", "员工周会"], ["Saturday briefing", "Pre-game huddle", "Weekly staff meeting"])
    c.text(16, 70, fit(c, title, 22, c.w - 32), 22, fg, "meta", bold=True)
    c.text(16, 104, ui(rng, k, ["5月10日 08:20 · 18:42"], ["10 May, 08:20 · 18:42"]), 12, grey, "time")
    c.text(16, 124, fit(c, ui(rng, k, ["录音：{n}"], ["Recorded by {n}"]).format(n=d[5]), 12, c.w - 32), 12, grey, "meta")
    speakers = [d[1], d[2], d[4], k["asker"], d[0]]
    for i, who in enumerate(speakers):
        face(c, 16 + i * 22, 150, 28, who)
    c.text(16 + len(speakers) * 22 + 16, 156, ui(rng, k, ["{n} 位说话人"], ["{n} speakers"]).format(n=len(speakers)), 12, grey, "chrome")
    c.rect(0, 192, c.w, 1, th["rule"])
    colon = "：" if not k["english"] else ": "
    context = pick(rng, k, ["还有个事，最近好几个客人问起这个，我们一直没有像样的。", "我补充一句，上周又有人在前台问了。"],
                   ["One more thing: players keep asking about this and we've nothing decent.",
                    "Quick one from me: someone asked at the desk again last week."])
    turns = [(d[1], "00:03", pick(rng, k, ["好，大家集合一下。今天三场包场，中午以后可能下雨。", "早。先说一下今天的安排，十点开第一场。"],
                                  ["Right, gather round. Three group bookings today and rain after lunch.",
                                   "Morning all. First game's at ten, so a quick run-through."]), "meta"),
             (d[2], "01:47", pick(rng, k, CHATTER207, EN_CHATTER207), "meta"),
             (d[4], "03:10", pick(rng, k, ["租赁面罩我数过了，少两个，{n}你再去车里找找。", "{n}今天负责测速，超速的一律不让进场。"],
                                  ["I've counted the rental masks, two short; {n}, have a look in the van?",
                                   "{n}'s on the chrono today; anything over the limit stays off the field."]).format(n=d[3]), "meta"),
             (k["asker"], "05:22", context, "meta"),
             (d[1], "05:40", pick(rng, k, ["你说。", "嗯，接着说。"], ["Go on.", "Yep, what do you need?"]), "meta"),
             (k["asker"], "05:44", asked(rng, k, joined=True), "body"),
             (d[0], "06:15", pick(rng, k, ACKS207, EN_ACKS207), "meta"),
             (d[1], "06:30", pick(rng, k, ["好，就这么定。最后说一下安全。", "行。下一个，停车场的事。"],
                                  ["Good, sorted. Last thing, safety.", "Right. Next up, the car park."]), "meta"),
             (others207(rng, k, 1)[0], "06:52", pick(rng, k, ["停车场今天我来指挥。", "急救箱我已经补齐了。"],
                                                     ["I'll run the car park today.", "First aid kit's restocked."]), "meta")]
    lit = (k["asker"], "05:44")

    def show(c, turns, y):
        for who, at, text, role in turns:
            bottom = spoken(Canvas(c.w, 3000, 1, th["bg"], fonts), 16, y, who + colon, text, 15, fg, "meta", role, c.w - 84)
            if (who, at) == lit:
                c.rect(8, y - 8, c.w - 16, bottom - y + 8, mix(th["bg"], accent, 0.14), radius=8)
                c.rect(8, y - 8, 4, bottom - y + 8, accent, radius=2)
            c.text_right(c.w - 16, y + 2, at, 11, accent if (who, at) == lit else grey, "time")
            y = spoken(c, 16, y, who + colon, text, 15, fg, "sender" if who == k["asker"] else "meta", role, c.w - 84) + 14
        return y

    bottom = c.h - 112
    while show(Canvas(c.w, 3000, 1, th["bg"], fonts), turns, 212) > bottom and turns[-1][3] != "body":
        turns.pop(0 if turns[0][0] != k["asker"] else -1)
    show(c, turns, 212)
    # the player
    c.rect(0, c.h - 100, c.w, 100, th["bar"])
    c.rect(0, c.h - 100, c.w, 1, th["rule"])
    c.rect(20, c.h - 82, c.w - 40, 4, mix(th["bar"], fg, 0.2), radius=2)
    c.rect(20, c.h - 82, (c.w - 40) * 0.31, 4, accent, radius=2)
    c.circle(20 + (c.w - 40) * 0.31 - 6, c.h - 86, 12, accent)
    c.text(20, c.h - 70, "05:44", 11, grey, "time")
    c.text_right(c.w - 20, c.h - 70, "18:42", 11, grey, "time")
    c.text(24, c.h - 42, "1×", 14, fg, "chrome", bold=True)
    c.circle(c.w / 2 - 22, c.h - 54, 44, accent)
    c.rect(c.w / 2 - 7, c.h - 43, 5, 22, (255, 255, 255))
    c.rect(c.w / 2 + 3, c.h - 43, 5, 22, (255, 255, 255))
    c.text(c.w / 2 - 96, c.h - 42, "-15", 14, fg, "chrome")
    c.text(c.w / 2 + 62, c.h - 42, "+15", 14, fg, "chrome")
    return c, k["truth"]


def cx_planning_invite(rng, scale, fonts):
    """A planning meeting's invitation open in a desktop calendar: the month and the calendars down the left, the
    event's title, its time (not the deadline) and place, "X invited you" naming the asker as its organiser, the
    answer buttons, her description with the request and a photo she attached; the guests with their answers down
    the right, the designer signed in among them."""
    k = content207(rng, *novel.item(rng, INVITE207), no_deadline=0.05)
    c = Canvas(1300, 740, scale, (255, 255, 255), fonts)
    fg, grey, rule = (32, 33, 36), (100, 104, 110), (226, 228, 232)
    accent = rng.choice([(11, 128, 67), (213, 0, 0), (63, 81, 181)])
    d = k["decoys"]
    me = d[0]
    site = pick(rng, k, *SITE207)
    c.rect(0, 60, c.w, 1, rule)
    c.rect(20, 16, 28, 28, accent, radius=5)
    c.text(60, 18, ui(rng, k, ["日历"], ["Calendar"]), 19, fg, "chrome")
    c.text(220, 20, ui(rng, k, ["今天    <  >    2025年5月"], ["Today    <  >    May 2025"]), 16, fg, "chrome")
    face(c, c.w - 50, 14, 32, me)
    c.text_right(c.w - 60, 21, me, 13, grey, "meta")
    # the month and the calendars
    c.text(24, 84, ui(rng, k, ["2025年5月"], ["May 2025"]), 14, fg, "chrome", bold=True)
    for i, dd in enumerate(ui(rng, k, [["一", "二", "三", "四", "五", "六", "日"]], [["M", "T", "W", "T", "F", "S", "S"]])):
        c.text(28 + i * 30, 114, dd, 11, grey, "chrome")
    for n in range(1, 32):
        col, row = (n + 2) % 7, (n + 2) // 7
        if n == 8:
            c.circle(20 + col * 30, 134 + row * 26, 24, accent)
        c.text(28 + col * 30 - (3 if n > 9 else 0), 138 + row * 26, str(n), 11, (255, 255, 255) if n == 8 else fg, "chrome")
    c.text(24, 310, ui(rng, k, ["我的日历"], ["My calendars"]), 13, fg, "chrome", bold=True)
    cals = [site, ui(rng, k, ["包场预约"], ["Group bookings"]), ui(rng, k, ["员工排班"], ["Staff rota"]), ui(rng, k, ["节假日"], ["Holidays"])]
    for i, cal in enumerate(cals):
        c.rect(24, 340 + i * 30, 14, 14, [accent, (244, 81, 30), (3, 155, 229), (142, 36, 170)][i], radius=3)
        c.text(48, 338 + i * 30, fit(c, cal, 13, 180), 13, fg, "chrome")
    c.text(24, 480, ui(rng, k, ["其他日历"], ["Other calendars"]), 13, fg, "chrome", bold=True)
    for i, who in enumerate([d[3]] + others207(rng, k, 1)):
        c.rect(24, 510 + i * 30, 14, 14, None, outline=[(0, 137, 123), (230, 124, 115)][i])
        c.text(48, 508 + i * 30, fit(c, who, 13, 180), 13, fg, "meta")
    c.rect(240, 60, 1, c.h - 60, rule)
    # the event
    x, w = 280, 600
    c.text(x, 80, "←", 20, grey, "chrome")
    c.text_right(x + w, 84, ui(rng, k, ["编辑   删除   ···"], ["Edit   Delete   ···"]), 13, grey, "chrome")
    title = capital(pick(rng, k, ["商量{d}", "{d}碰头"], ["Planning the {d}", "{d}: quick chat"]).format(d=k["deliverable"]))
    c.rect(x, 128, 18, 18, accent, radius=4)
    y = lines_at(c, x + 34, 122, title, 22, fg, "meta", w - 34, 1.3, bold=True)
    c.text(x + 34, y + 2, ui(rng, k, ["5月8日 周四 · 16:00 – 16:30"], ["Thursday 8 May · 4:00 – 4:30pm"]), 14, grey, "time")
    c.text(x + 34, y + 26, pick(rng, k, ["简报棚（停车场旁边）"], ["The briefing hut, by the car park"]), 14, grey, "meta")
    y += 66
    c.rect(x, y, w, 1, rule)
    y += 18
    face(c, x, y, 38, k["asker"])
    named(c, x + 52, y, fit(c, ui(rng, k, ["{n} 邀请了你"], ["{n} invited you"]).format(n=k["asker"]), 15, w - 60), k["asker"], 15, fg,
          "meta", bold=True)
    c.text(x + 52, y + 22, ui(rng, k, ["组织者 · {s}"], ["Organiser · {s}"]).format(s=site), 12, grey, "chrome")
    y += 56
    bx = x + 52
    c.text(x, y + 7, ui(rng, k, ["参加？"], ["Going?"]), 13, fg, "chrome")
    for i, b in enumerate(ui(rng, k, [["是", "可能", "否"]], [["Yes", "Maybe", "No"]])):
        bw = c.width(b, 13) + 40
        c.rect(bx, y, bw, 32, mix((255, 255, 255), accent, 0.15) if i == 0 else (255, 255, 255), radius=16, outline=rule)
        c.text(bx + 20, y + 8, b, 13, accent if i == 0 else fg, "chrome")
        bx += bw + 10
    y += 52
    c.rect(x, y, w, 1, rule)
    y += 18
    c.text(x, y, ui(rng, k, ["说明"], ["Description"]), 13, grey, "chrome", bold=True)
    y += 28
    context = pick(rng, k, ["这个月来打的新客人明显多了，想趁着势头做点宣传。", "上回的宣传做得太赶了，这次想早点准备。"],
                   ["We've had loads of first-timers this month and want to make the most of it.",
                    "Last time's publicity was a rush job, so let's start early."])
    y = lines_at(c, x, y, context, 14, fg, "meta", w, 1.6)
    y = lines_at(c, x, y, asked(rng, k, joined=rng.random() < 0.6), 14, fg, "body", w, 1.6) + 8
    y = lines_at(c, x, y, pick(rng, k, ["十分钟就够，带上电脑。"], ["Ten minutes should do; bring your laptop."]), 14, fg, "meta", w, 1.6) + 12
    if y + 60 < c.h - 20:
        c.rect(x, y, 250, 48, (248, 249, 250), radius=6, outline=rule)
        field_photo(c, x + 8, y + 8, 44, 32, field_layout(rng, 4))
        c.text(x + 62, y + 6, ui(rng, k, ["林地场_航拍.jpg"], ["woodland-field-drone.jpg"]), 12, fg, "meta")
        c.text(x + 62, y + 26, "%.1f MB" % rng.uniform(1.2, 6.8), 11, grey, "meta")
    # the guests
    gx = x + w + 50
    gw = c.w - gx - 30
    yes, maybe, no, waiting = ui(rng, k, [("已接受", "可能参加", "已拒绝", "未回复")], [("Yes", "Maybe", "No", "Awaiting")])
    guests = [(k["asker"], ui(rng, k, ["组织者"], ["Organiser"])), (me, waiting), (d[2], yes), (d[5], maybe), (d[4], no)]
    c.text(gx, 84, ui(rng, k, ["参与者（{n}）"], ["Guests ({n})"]).format(n=len(guests)), 14, fg, "chrome", bold=True)
    c.text(gx, 108, ui(rng, k, ["2 人接受 · 1 人可能 · 1 人拒绝"], ["2 yes · 1 maybe · 1 no"]), 12, grey, "chrome")
    y = 140
    for who, answer in guests:
        face(c, gx, y, 32, who)
        c.text(gx + 44, y, fit(c, who, 13, gw - 44), 13, fg, "meta")
        c.text(gx + 44, y + 18, answer, 11, grey, "chrome")
        y += 50
    c.rect(gx, y + 6, gw, 1, rule)
    c.text(gx, y + 24, ui(rng, k, ["提醒：提前 10 分钟"], ["Reminder: 10 minutes before"]), 12, grey, "chrome")
    return c, k["truth"]


def cx_enquiry_inbox(rng, scale, fonts):
    """The site's website admin open on its custom design enquiries: the submissions down the left, each with its
    sender's name; the open one from a team (the asker in the form's name field), its answers with the request,
    the size and the date wanted, who referred them; assigned to the designer, seen by a colleague, a third's
    internal note @-mentioning the designer; the signed-in admin at the top."""
    k = form207(rng, *novel.item(rng, FORM207), no_size=0.1, no_deadline=0.1)
    c = Canvas(1340, 840, scale, (243, 244, 246), fonts)
    fg, grey, rule = (30, 32, 38), (108, 112, 122), (224, 226, 230)
    accent = rng.choice([(230, 100, 30), (30, 120, 90), (50, 90, 200)])
    white = (255, 255, 255)
    d = k["decoys"]
    site = pick(rng, k, *SITE207)
    c.rect(0, 0, c.w, 54, (28, 32, 38))
    c.rect(18, 14, 26, 26, accent, radius=6)
    c.text(56, 16, ui(rng, k, ["{s} · 网站后台"], ["{s} · website admin"]).format(s=site), 15, white, "chrome", bold=True)
    face(c, c.w - 48, 11, 32, d[2])
    c.text_right(c.w - 58, 18, d[2], 13, (220, 224, 230), "meta")
    c.rect(0, 54, 190, c.h - 54, white)
    for i, m in enumerate(ui(rng, k, [["概览", "页面", "预约", "表单", "商店", "设置"]], [["Dashboard", "Pages", "Bookings", "Forms", "Shop",
                                                                                  "Settings"]])):
        if i == 3:
            c.rect(10, 74 + i * 42, 170, 34, mix(white, accent, 0.15), radius=6)
        c.text(26, 81 + i * 42, m, 14, accent if i == 3 else fg, "chrome", bold=i == 3)
    # the submissions
    lx, lw = 190, 360
    c.rect(lx, 54, 1, c.h - 54, rule)
    c.rect(lx + lw, 54, 1, c.h - 54, rule)
    c.text(lx + 20, 72, ui(rng, k, ["表单提交（{n}）"], ["Form submissions ({n})"]).format(n=rng.randrange(9, 30)), 15, fg, "chrome", bold=True)
    xx = lx + 20
    for i, f in enumerate(ui(rng, k, [["全部", "未读", "已分配"]], [["All", "Unread", "Assigned"]])):
        xx = chip(c, xx, 102, f, 12, white if i == 0 else fg, accent if i == 0 else (232, 234, 238), "chrome")
    team = pick(rng, k, *TEAMS207)
    crowd = others207(rng, k, 3)
    design, contact, booking = ui(rng, k, [("定制设计咨询", "联系我们", "预约咨询")], [("Custom design enquiry", "Contact us", "Booking enquiry")])
    rows = [(crowd[0], pick(rng, k, ["周日散客拼场", "能带自己的装备吗"], ["Sunday walk-on game", "Can we bring our own kit?"]), booking, True),
            (k["asker"], team, design, False),
            (d[5], pick(rng, k, ["生日派对改期", "团体价咨询"], ["Moving a birthday party", "Group rates"]), booking, False),
            (crowd[1], pick(rng, k, ["礼品卡丢了", "夜战还有名额吗"], ["Lost my gift card", "Any spaces on the night game?"]), contact, True),
            (crowd[2], pick(rng, k, ["公司出游报价", "发票抬头"], ["Quote for a work outing", "Invoice details"]), contact, False)]
    stamps = ui(rng, k, [["22:41", "21:14", "19:02", "昨天", "周三"]], [["22:41", "21:14", "19:02", "Yesterday", "Wed"]])
    y = 140
    for (who, subj, form, unread), when in zip(rows, stamps):
        sel = who == k["asker"]
        if sel:
            c.rect(lx + 1, y - 8, lw - 2, 84, mix(white, accent, 0.12))
            c.rect(lx + 1, y - 8, 4, 84, accent)
        if unread:
            c.circle(lx + 8, y + 5, 7, accent)
        c.text(lx + 20, y, fit(c, who, 14, lw - 110), 14, fg, "meta", bold=unread or sel)
        c.text_right(lx + lw - 16, y + 1, when, 11, grey, "time")
        c.text(lx + 20, y + 22, fit(c, subj, 13, lw - 40), 13, fg, "meta")
        c.text(lx + 20, y + 42, fit(c, ui(rng, k, ["表单：{f}"], ["Form: {f}"]).format(f=form), 12, lw - 40), 12, grey, "chrome")
        c.rect(lx + 1, y + 76, lw - 2, 1, rule)
        y += 84
    # the submission
    x = lx + lw + 30
    w = c.w - x - 30
    c.rect(x - 10, 66, w + 20, c.h - 82, white, radius=8, outline=rule)
    c.text(x + 10, 84, fit(c, "%s · %s" % (team, design), 19, w - 40), 19, fg, "meta", bold=True)
    c.text(x + 10, 116, ui(rng, k, ["提交于 5月9日 21:14 · 来自官网"], ["Submitted 9 May, 21:14 · from the website"]), 12, grey, "time")
    xx = chip(c, x + 10, 142, ui(rng, k, ["新"], ["New"]), 12, white, accent, "chrome")
    xx = chip(c, xx, 142, ui(rng, k, ["分配给 {n}"], ["Assigned to {n}"]).format(n=d[0]), 12, fg, (232, 234, 238), "meta")
    c.text(xx + 4, 146, ui(rng, k, ["{n} 已查看"], ["Seen by {n}"]).format(n=d[1]), 12, grey, "meta")
    local = "".join(ch for ch in k["asker"].lower() if ch.isascii() and ch.isalpha()) or \
        rng.choice(["yexiao2019", "huilang.cs", "tiezhen88"])
    email = "%s@%s" % (local, pick(rng, k, ["163.com", "qq.com"], ["gmail.com", "hotmail.co.uk"]))
    phone = pick(rng, k, ["13%d %04d %04d"], ["07%d %03d %04d"]) % (rng.randrange(10), rng.randrange(1000), rng.randrange(10000))
    none = ui(rng, k, ["未填写"], ["No answer"])
    context = pick(rng, k, ["我们是每周日固定来打的老队伍，一共十来个人。", "队里有人下个月结婚，想弄点纪念的东西。"],
                   ["We're a regular Sunday team, a dozen or so of us.", "One of the lads gets married next month, so we'd like something "
                    "to remember it by."])
    pairs = [[(ui(rng, k, ["姓名"], ["Your name"]), k["asker"], "sender"), (ui(rng, k, ["战队名称"], ["Team name"]), team, "meta")],
             [(ui(rng, k, ["邮箱"], ["Email"]), email, "meta"), (ui(rng, k, ["手机"], ["Phone"]), phone, "meta")],
             [(ui(rng, k, ["想设计什么？"], ["What would you like designed?"]), k["ask"], "body")],
             [(ui(rng, k, ["尺寸"], ["Size"]), k["size_text"] or none, "body" if k["size_text"] else "chrome"),
              (ui(rng, k, ["什么时候要？"], ["When do you need it?"]), due(k) or none, "body" if k["deadline_text"] else "chrome")],
             [(ui(rng, k, ["补充说明"], ["Anything else?"]), context, "meta")],
             [(ui(rng, k, ["谁推荐你来的？"], ["Who told you about us?"]), d[4], "meta"),
              (ui(rng, k, ["队伍人数"], ["Players"]), str(rng.randrange(8, 16)), "meta")]]
    y = 190
    half = (w - 40) / 2
    for pair in pairs:
        cw = w - 20 if len(pair) == 1 else half
        h = 0
        for i, (label, value, role) in enumerate(pair):
            fx = x + 10 + i * (half + 20)
            c.text(fx, y, label, 12, grey, "chrome")
            c.rect(fx, y + 20, cw, 1, rule)
            yy = lines_at(c, fx, y + 28, value, 14, fg if role != "chrome" else grey, role, cw, 1.55)
            h = max(h, yy - y)
        y += h + 14
    # the internal note
    if y + 90 < c.h - 30:
        c.rect(x + 10, y + 6, w - 20, 72, (255, 248, 220), radius=8, outline=(240, 220, 160))
        face(c, x + 24, y + 18, 26, d[3])
        c.text(x + 60, y + 18, d[3], 13, fg, "meta", bold=True)
        c.text_right(x + w - 24, y + 19, ui(rng, k, ["内部备注 · 今天 08:05"], ["Internal note · today 08:05"]), 11, (150, 110, 20), "chrome")
        c.text(x + 60, y + 46, fit(c, "@%s %s" % (d[0], pick(rng, k, ["他们上回来打过，拍了合影，可以用", "报价按老客户算"],
                                                             ["they played here last month, there's a team photo you can use",
                                                              "price it at the regulars' rate"])), 13, w - 100), 13, fg, "meta")
    c.rect(x + 10, c.h - 66, 120, 36, accent, radius=6)
    c.text(x + 30, c.h - 57, ui(rng, k, ["回复客户"], ["Reply"]), 13, white, "chrome")
    c.rect(x + 142, c.h - 66, 110, 36, white, radius=6, outline=rule)
    c.text(x + 162, c.h - 57, ui(rng, k, ["标为已处理"], ["Mark done"]), 13, fg, "chrome")
    return c, k["truth"]


LOOKS207 = {name[3:]: f for name, f in globals().items() if name.startswith("cx_")}


if __name__ == "__main__":
    novel.main_of(LOOKS207, "novel207.")
