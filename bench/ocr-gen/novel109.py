#!/usr/bin/python3 -B
"""A hundred-and-ninth group of screens, all from car rental firms and
chauffeur services (a chauffeur firm's drivers in a group chat on a phone, a
rental branch manager's direct messages with the in-house designer in a
desktop messenger, a forwarded corporate-account mail read in a three-pane
mail client, the rental firm's operations system open on a material request
with its approval steps, a shared sheet of the fleet's jobs for the month,
the chauffeur service's standards in an online document with its comment
column, a branch's typed memo signed by hand and photographed, the
dispatchers' shared calendar with one event's pop-up open), with names,
deliverables, asks, sizes, deadlines, labels and chatter of their own.

For evaluation only: these looks and this vocabulary are never trained or
tuned on, so the score on them is a check of how far the engine reads screens
it was not fitted to. Keep this file out of every training command; score
the set once.

  /usr/bin/python3 -B novel109.py --out DIR [--seed novel109] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel109.<look>", held out), so score.py reads the set
unchanged.
"""

import gen
import novel
from draw import Canvas
from novel import asked, chip, dash, due, face, lines_at, mix, pick, wrap
from novel5 import comment_cards, fit, share_bar, ui
from novel16 import chat_feed, in_pen, pen_text, photographed
from novel108 import SHEET_LEFT, sheet_grid, sheet_note, sheet_top

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

COMMON109 = "曾彭吕苏蒋蔡贾丁魏余"
RARE109 = "隰廪"
GIVEN109 = ["骋宇", "驭川", "程锦", "骁行", "致恒", "嘉途", "韬驰", "悦程", "驿舟", "御航", "启辙", "辕宁", "轩驰", "驭衡", "骏程"]
EN_FIRST109 = ["Theophania", "Rupertina", "Lorimer", "Marius", "Clementina", "Annunziata", "Ancelin", "Heledd", "Bertilda"]
EN_LAST109 = ["Ostler", "Drayman", "Coachman", "Brougham", "Hackney", "Lorrimer", "Motley", "Chaffey", "Wagstaff", "Shafto",
              "Postgate", "Bradshaw", "Hornblower", "Sledmere"]
PINYIN109 = ["Zeng Chengyu", "Peng Yuchuan", "Su Yuheng", "Cai Xuanchi", "Jia Juncheng", "Ding Qizhe"]

ASKS109 = ["车队这边想请设计做一个{d}", "{d}能不能麻烦设计排一下", "门店急着要一个{d}，拜托了", "想劳驾设计同事出一版{d}"]
EN_ASKS109 = ["Could the studio kit us out with a {d}?", "The depot badly needs a {d}", "Is there a slot for a {d}?",
              "The branch would love a {d}"]
# desk and lane signs are measured large, cards and tags small, stickers for the cars as decals, booklets as pages,
# the tablets the chauffeurs hold up and the app in pixels
LARGE109 = ([("A1 竖版", "A1"), ("80×200厘米", "80cm×200cm"), ("宽3.6米 高1.2米", "3.6m×1.2m"), ("600×1600mm", "600mm×1600mm")],
            [("A1, portrait", "A1"), ("80 x 200 cm", "80cm×200cm"), ("3.6 m wide by 1.2 m tall", "3.6m×1.2m"),
             ("600 x 1600 mm", "600mm×1600mm")])
SMALL109 = ([("85×55毫米", "85mm×55mm"), ("A6 双面", "A6"), ("95×45mm", "95mm×45mm"), ("10×21cm", "10cm×21cm")],
            [("85 x 55 mm", "85mm×55mm"), ("A6, both sides", "A6"), ("95 by 45mm", "95mm×45mm")])
DECAL109 = ([("600×300毫米 磁吸", "600mm×300mm"), ("1100×350mm", "1100mm×350mm"), ("45×60cm", "45cm×60cm")],
            [("600 x 300 mm, magnetic", "600mm×300mm"), ("1100 by 350 mm", "1100mm×350mm"), ("45 x 60 cm", "45cm×60cm")])
PAGE109 = ([("A4 三折页", "A4"), ("210×210毫米 方形", "210mm×210mm"), ("A5 骑马钉 16页", "A5")],
           [("A4, folded in three", "A4"), ("210 x 210 mm square", "210mm×210mm"), ("A5, stapled, 16pp", "A5")])
SCREEN109 = ([("2732*2048 平板横屏", "2732×2048"), ("1080*2340", "1080×2340"), ("1200*500", "1200×500")],
             [("2732 x 2048, tablet landscape", "2732×2048"), ("1080 by 2340 px", "1080×2340"), ("1200 x 500", "1200×500")])
# what each look's asker is most likely to want, each with the sizes it is measured in
CHAT109 = [(("接机举牌", "接机举牌"), ("meet-and-greet placard", "meet-and-greet placard"), [SCREEN109, PAGE109]),
           (("司机胸卡", "司机胸卡"), ("chauffeur lapel badge", "lapel badge"), [SMALL109]),
           (("车内乘客须知卡", "乘客须知"), ("back-seat passenger card", "passenger card"), [SMALL109])]
DM109 = [(("柜台租金灯箱", "租金灯箱"), ("rental desk tariff lightbox", "tariff lightbox"), [LARGE109]),
         (("取车须知卡", "取车须知"), ("pick-up checklist card", "pick-up checklist"), [SMALL109, PAGE109]),
         (("钥匙挂牌", "钥匙挂牌"), ("fob tag for the keys", "fob tag"), [SMALL109])]
MAIL109 = [(("年会接送车队车头牌", "车头牌"), ("conference shuttle windscreen sign", "windscreen sign"), [DECAL109]),
           (("嘉宾接送指引易拉宝", "接送指引"), ("guest transfer roll-up banner", "transfer roll-up"), [LARGE109]),
           (("企业用车服务手册", "用车服务手册"), ("corporate chauffeur account handbook", "account handbook"), [PAGE109])]
RECORD109 = [(("还车区指示牌", "还车区"), ("car return lane sign", "return lane"), [LARGE109]),
             (("车身磁贴", "车身磁贴"), ("magnetic door sign", "magnetic door sign"), [DECAL109]),
             (("加油提醒挂牌", "加油提醒"), ("refuel reminder mirror hanger", "mirror hanger"), [SMALL109])]
SHEET109 = [(("车门侧贴", "车门侧贴"), ("door livery", "door livery"), [DECAL109]),
            (("后窗贴", "后窗贴"), ("back glass sticker", "back glass"), [DECAL109]),
            (("机场门店柜台背板", "柜台背板"), ("airport desk back panel", "desk back panel"), [LARGE109])]
DOC109 = [(("礼宾接送欢迎卡", "接送欢迎卡"), ("transfer greeting card", "transfer greeting card"), [SMALL109]),
          (("婚车头花牌", "婚车头花牌"), ("wedding car ribbon plate", "ribbon plate"), [DECAL109]),
          (("贵宾接送动线图", "接送动线图"), ("VIP pick-up route diagram", "route diagram"), [PAGE109, SCREEN109])]
MEMO109 = [(("节假日柜台时间告示", "柜台时间告示"), ("bank holiday desk hours notice", "desk hours"), [LARGE109, SMALL109]),
           (("押金说明牌", "押金说明"), ("deposit terms board", "deposit terms"), [LARGE109, SMALL109]),
           (("门店前场导视", "前场导视"), ("branch drop-off lane sign", "drop-off lane"), [LARGE109])]
CAL109 = [(("环岛租车促销海报", "环岛租车"), ("coast road hire sale poster", "coast road hire"), [LARGE109, SCREEN109]),
          (("包月用车优惠长图", "包月用车"), ("monthly hire deal graphic", "monthly hire"), [SCREEN109]),
          (("会员里程兑换海报", "里程兑换"), ("drive miles rewards poster", "miles rewards"), [LARGE109, SCREEN109])]

SIZE_FORMS109 = ["画面开成{s}", "版式定成{s}", "幅面走{s}"]
EN_SIZE_FORMS109 = ["the size being {s}", "coming in at {s}", "scaled to {s}"]
DEADLINES109 = [("五一小长假前", "五一小长假"), ("8月12日傍晚五点半前", "8月12日傍晚五点半"), ("新门店试营业前", "新门店试营业"),
                ("周四车检前", "周四车检"), ("航展开幕前", "航展开幕"), ("下下周一早班前", "下下周一早班")]
EN_DEADLINES109 = [("before the Whitsun getaway", "Whitsun getaway"), ("by 5:30pm on the 12th", "5:30pm on the 12th"),
                   ("before the new branch soft-opens", "new branch soft-opens"),
                   ("by Thursday's fleet check", "Thursday's fleet check"), ("before the air show weekend", "air show weekend")]
DEADLINE_FORMS109 = ["{t}就要上车", "{t}一定要贴好", "{t}请把终稿发我"]
EN_DEADLINE_FORMS109 = ["we need it on the cars {t}", "ready {t} for the drivers", "could we have it {t}?"]
CHATTER109 = ["三号车的轮胎气压灯又亮了", "机场T2的停车卡快用完了", "明早六点有两单送机", "洗车房的水枪坏了", "新到的七座商务车还没上牌"]
EN_CHATTER109 = ["Car 3's tyre pressure light is on again", "Running low on T2 parking passes", "Two 6am airport drops tomorrow",
                 "The jet wash bay is out of order"]
ACKS109 = ["好的，先发我车型照片", "收到，今晚先出个线稿", "明白，我拿门店旧版改改", "行，要不要加预订热线？"]
EN_ACKS109 = ["Sure, send me a photo of the car", "Rough sketch tonight", "I'll rework the last template",
              "OK, should it carry the booking hotline?"]


person109 = novel.person_of(EN_FIRST109, EN_LAST109, PINYIN109, ["Zeng", "Peng", "Cai"], RARE109, COMMON109, GIVEN109, rare_share=0.02)


WORDS109 = dict(person=person109, asks=(ASKS109, EN_ASKS109), deadlines=(DEADLINES109, EN_DEADLINES109),
                size_forms=(SIZE_FORMS109, EN_SIZE_FORMS109), deadline_forms=(DEADLINE_FORMS109, EN_DEADLINE_FORMS109),
                mend=novel.as_written)


content109 = novel.content_of(WORDS109, EN_FIRST109, EN_LAST109)


def when109(rng, k):
    return ui(rng, k, ["刚刚", "9分钟前", "16:38", "昨天 22:05"], ["just now", "9 min ago", "4:38 PM", "Yesterday 10:05 PM"])


def others109(rng, k, n):
    """n more people of the screen (passengers, renters, drivers) who are neither the asker nor a decoy."""
    return novel.others(rng, k, n, person109)


def plate109(rng, k):
    """A number plate as the fleet lists it."""
    if k["english"]:
        return "%s%02d %s" % (rng.choice(["KV", "LR", "YD", "SN"]), rng.randrange(10, 75), "".join(rng.choice("BCFHJKMRTWX") for _ in range(3)))
    return "%s%s·%s" % (rng.choice("沪浙苏粤京"), rng.choice("ABDEF"), "".join(rng.choice("0123456789DFKLM") for _ in range(5)))


HAND109 = ("/usr/share/fonts/opentype/noto/NotoSerifCJK-Medium.ttc", 2, "/usr/share/fonts/opentype/noto/NotoSerifCJK-Medium.ttc", 2)


# ---------------------------------------------------------------- looks

def cx_driver_group(rng, scale, fonts):
    """A chauffeur firm's drivers in a group chat on a phone: a system line of someone added by a colleague, a
    dispatcher @-mentioning a driver, chatter and a booking card with its passenger's name, the asker (her name over
    her bubbles) asking for the design work; a driver answers quoting her; the phone's owner writes on the right."""
    k = content109(rng, *novel.item(rng, CHAT109))
    _, th = gen.theme(rng)
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey = th["text"], th["grey"]
    d = k["decoys"]
    gen.status_bar(c, th, rng)
    gen.title_bar(c, th, rng, 28, ui(rng, k, ["御途礼宾·司机群(%d)"], ["Velvetline drivers (%d)"]) % rng.randrange(12, 60), "chrome")
    y = 86
    system = ui(rng, k, ["{a} 邀请 {b} 加入了群聊"], ["{a} added {b} to the group"]).format(a=d[4], b=d[5])
    c.rect((c.w - c.width(system, 11) - 16) / 2, y - 2, c.width(system, 11) + 16, 20, mix(th["bg"], fg, 0.08), radius=4)
    c.text((c.w - c.width(system, 11)) / 2, y, system, 11, grey, "meta")
    y += 32
    parts = asked(rng, k, joined=rng.random() < 0.5).split("\n")
    passenger = others109(rng, k, 1)[0]
    items = [(d[1], pick(rng, k, ["@{m} 明早送机那台车记得加满油", "@{m} 下午三点的单子改到T3了"],
                         ["@{m} fill up the car for tomorrow's airport drop", "@{m} the 3pm job moved to Terminal 3"]).format(m=d[2]), "meta"),
             (d[2], pick(rng, k, CHATTER109, EN_CHATTER109), "meta"),
             (d[2], "order", "meta"),
             ("time", when109(rng, k), "time"),
             (k["asker"], pick(rng, k, ["最近客人的反馈里好几次提到这个", "上周客户回访时有人提了意见"],
                                ["Guests have mentioned this a few times lately", "It came up again in last week's guest calls"]), "meta")]
    items += [(k["asker"], p, "body") for p in parts]
    items.append((d[3], ui(rng, k, ["「{n}：{q}」\n"], ["\"{n}: {q}\"\n"]).format(n=k["asker"], q=fit(c, parts[0], 11, 150))
                  + pick(rng, k, ACKS109, EN_ACKS109), "quote"))
    items.append(("me", pick(rng, k, ["我晚点去车库量一下", "好的，辛苦"], ["I'll measure one in the garage later", "Thanks both"]), "meta"))

    def order(c, name, text, role, y):  # a booking card forwarded from the dispatch app
        card = mix(th["other"], (255, 255, 255), 0.3)
        c.rect(56, y, 250, 96, card, radius=8)
        c.text(68, y + 10, ui(rng, k, ["接机订单 #%06d"], ["Pick-up #%06d"]) % rng.randrange(100000, 999999), 12, grey, "meta")
        c.text(68, y + 32, fit(c, ui(rng, k, ["乘客：{p}"], ["Passenger: {p}"]).format(p=passenger), 14, 226), 14, fg, "meta", bold=True)
        c.text(68, y + 56, ui(rng, k, ["航班 ZV1839 · 15:20 到达 T2"], ["Flight ZV1839 · lands 15:20 T2"]), 12, fg, "meta")
        c.rect(56, y + 76, 250, 1, mix(card, fg, 0.15))
        c.text(68, y + 80, ui(rng, k, ["御途派单"], ["Velvetline Dispatch"]), 9, grey, "chrome")
        return y + 108

    y = chat_feed(c, items, y, th, d[0], k["asker"], special={"order": order})
    c.rect(0, c.h - 52, c.w, 52, th["bar"])
    c.rect(14, c.h - 44, c.w - 90, 36, th["panel"], radius=6)
    c.text_right(c.w - 16, c.h - 36, ui(rng, k, ["发送"], ["Send"]), 14, grey, "chrome")
    return c, k["truth"]


def cx_branch_dm(rng, scale, fonts):
    """A desktop messenger open on direct messages between a rental branch's manager (the asker, named in the
    conversation's header and over her messages) and the in-house designer, who is signed in; the sidebar lists
    other conversations; she forwards a renter's complaint as a quoted card, then asks for the design work."""
    k = content109(rng, *novel.item(rng, DM109))
    c = Canvas(1200, 760, scale, (255, 255, 255), fonts)
    fg, grey, rule = (29, 28, 33), (110, 108, 118), (226, 226, 230)
    side = rng.choice([(52, 28, 64), (24, 44, 70), (30, 60, 52)])
    light = (236, 232, 242)
    d = k["decoys"]
    me = d[0]
    sw = 290
    c.rect(0, 0, sw, c.h, side)
    c.text(20, 18, ui(rng, k, ["驰程租车"], ["Roadwell Hire"]), 17, (255, 255, 255), "chrome", bold=True)
    face(c, sw - 50, 14, 30, me, square=True)
    c.rect(16, 56, sw - 32, 30, mix(side, (255, 255, 255), 0.15), radius=6)
    c.text(28, 62, ui(rng, k, ["搜索"], ["Search"]), 13, mix(light, side, 0.35), "chrome")
    c.text(20, 104, ui(rng, k, ["频道"], ["Channels"]), 12, mix(light, side, 0.3), "chrome", bold=True)
    y = 128
    for ch in ui(rng, k, [["# 全国门店", "# 车队调度", "# 市场与设计"]], [["# all-branches", "# fleet-desk", "# marketing-studio"]]):
        c.text(28, y, ch, 13, mix(light, side, 0.2), "chrome")
        y += 26
    y += 12
    c.text(20, y, ui(rng, k, ["私信"], ["Direct messages"]), 12, mix(light, side, 0.3), "chrome", bold=True)
    y += 26
    people = [d[1], k["asker"], d[2], d[3], d[4]]
    for who in people:
        if who == k["asker"]:
            c.rect(8, y - 5, sw - 16, 30, mix(side, (255, 255, 255), 0.22), radius=6)
        face(c, 24, y, 20, who, square=True)
        c.text(54, y + 1, fit(c, who, 13, sw - 90), 13, (255, 255, 255) if who == k["asker"] else mix(light, side, 0.2),
               "meta", bold=who == k["asker"])
        y += 32
    # the conversation
    x0 = sw
    c.rect(x0, 0, c.w - x0, 64, (255, 255, 255))
    c.rect(x0, 64, c.w - x0, 1, rule)
    face(c, x0 + 20, 14, 36, k["asker"], square=True)
    c.text(x0 + 66, 12, k["asker"], 16, fg, "meta", bold=True)
    c.circle(x0 + 72 + c.width(k["asker"], 16, True), 18, 9, (44, 180, 100))
    c.text(x0 + 66, 36, pick(rng, k, ["虹桥机场店 · 店长", "高铁站店 · 店长"], ["Manager · Airport branch", "Manager · Station branch"]),
           12, grey, "meta")
    c.text_right(c.w - 24, 24, ui(rng, k, ["通话   文件   更多"], ["Call   Files   More"]), 13, grey, "chrome")
    x, w = x0 + 24, c.w - x0 - 48
    y = 84
    earlier = pick(rng, k, [["上次那批门店海报印好了吗？", "印好了，今天已经贴上"]],
                   [["Did the last branch posters come back from the printer?", "Yes, they went up today"]])
    stamps = ui(rng, k, [["17:40", "17:52"]], [["5:40 PM", "5:52 PM"]])
    for day, block in zip(ui(rng, k, [["昨天", "今天"]], [["Yesterday", "Today"]]),
                          [[(me, stamps[0], earlier[0]), (k["asker"], stamps[1], earlier[1])], []]):
        c.rect(x, y + 9, w, 1, rule)
        c.rect(x + w / 2 - 44, y, 88, 20, (255, 255, 255), radius=10, outline=rule)
        c.text(x + w / 2 - c.width(day, 11) / 2, y + 3, day, 11, grey, "chrome")
        y += 36
        for who, when, text in block:
            face(c, x, y, 36, who, square=True)
            c.text(x + 48, y - 1, who, 14, fg, "sender" if who == k["asker"] else "meta", bold=True)
            c.text(x + 56 + c.width(who, 14, True), y + 1, when, 11, grey, "time")
            y = lines_at(c, x + 48, y + 24, text, 14, fg, "meta", w - 60, 1.55) + 14
    renter = others109(rng, k, 1)[0]
    complaint = pick(rng, k, ["客户{r}还车时说：柜台上的东西太乱，看不出哪项要额外收费。", "客户{r}留言：取车时没人告诉我要拍车况照片。"],
                     ["From renter {r}: the desk was confusing and nobody said what costs extra.",
                      "From renter {r}: nobody told me to photograph the car at pick-up."]).format(r=renter)
    times = ui(rng, k, [["10:02", "10:03", "10:05", "10:21"]], [["10:02 AM", "10:03 AM", "10:05 AM", "10:21 AM"]])
    msgs = [(k["asker"], times[0], pick(rng, k, ["在吗？有个事想麻烦你一下", "早，打扰一下"], ["Morning! Got a minute?", "Hi, quick one for you"]), "meta"),
            (k["asker"], times[1], "fwd", "meta"),
            (k["asker"], times[2], asked(rng, k, joined=rng.random() < 0.6), "body"),
            (me, times[3], pick(rng, k, ACKS109, EN_ACKS109), "meta")]
    prev = None
    for who, when, text, role in msgs:
        if who != prev:
            y += 6
            face(c, x, y, 36, who, square=True)
            c.text(x + 48, y - 1, who, 14, fg, "sender" if who == k["asker"] else "meta", bold=True)
            c.text(x + 56 + c.width(who, 14, True), y + 1, when, 11, grey, "time")
            y += 22
        prev = who
        if text == "fwd":
            lines = wrap(c, complaint, 13, w - 90)
            h = 28 + len(lines) * 20 + 4
            c.rect(x + 48, y + 4, 4, h, mix((255, 255, 255), side, 0.45))
            c.text(x + 62, y + 6, ui(rng, k, ["转发自 {n} · 客户服务"], ["Forwarded from {n} · Customer care"]).format(n=d[3]), 12, grey, "meta")
            yy = y + 30
            for line in lines:
                c.text(x + 62, yy, line, 13, fg, "meta")
                yy += 20
            y += h + 14
            continue
        y = lines_at(c, x + 48, y + 2, text, 14, fg, role, w - 60, 1.55) + 10
    c.rect(x, c.h - 76, w, 54, (255, 255, 255), radius=8, outline=(190, 190, 198))
    c.text(x + 14, c.h - 58, ui(rng, k, ["发送给 {n}"], ["Message {n}"]).format(n=k["asker"]), 13, grey, "chrome")
    return c, k["truth"]


def cx_account_mail(rng, scale, fonts):
    """A three-pane mail client: folders, the inbox's list (the asker's row selected among others'), and the reading
    pane with a corporate-account manager's forward: From (the asker), To (the designer) and Cc rows, her request and
    signature, and under a "Forwarded message" rule the client's travel coordinator's mail about the cars."""
    k = content109(rng, *novel.item(rng, MAIL109), no_size=0.1)
    c = Canvas(1280, 760, scale, (255, 255, 255), fonts)
    fg, grey, rule = (28, 30, 36), (104, 108, 118), (224, 226, 230)
    accent = rng.choice([(0, 100, 190), (180, 60, 40), (40, 120, 100)])
    d = k["decoys"]
    me = d[0]
    c.rect(0, 0, c.w, 46, mix(accent, (0, 0, 0), 0.15))
    c.text(20, 12, ui(rng, k, ["驰程租车 邮件"], ["Roadwell Mail"]), 15, (255, 255, 255), "chrome", bold=True)
    c.rect(420, 8, 420, 30, mix(accent, (255, 255, 255), 0.2), radius=4)
    c.text(434, 14, ui(rng, k, ["搜索邮件和联系人"], ["Search mail and people"]), 12, (236, 240, 246), "chrome")
    c.text_right(c.w - 56, 14, me, 13, (255, 255, 255), "meta")
    face(c, c.w - 46, 8, 30, me)
    fw = 170
    c.rect(0, 46, fw, c.h - 46, (246, 247, 249))
    for i, f in enumerate(ui(rng, k, [["收件箱  7", "已发送", "草稿", "企业客户", "门店", "已删除"]],
                             [["Inbox  7", "Sent", "Drafts", "Corporate", "Branches", "Deleted"]])):
        if not i:
            c.rect(8, 58, fw - 16, 30, mix((255, 255, 255), accent, 0.18), radius=4)
        c.text(22, 64 + i * 36, f, 13, fg, "chrome", bold=not i)
    lx, lw = fw, 330
    c.rect(lx, 46, 1, c.h - 46, rule)
    c.rect(lx + lw, 46, 1, c.h - 46, rule)
    subject = pick(rng, k, ["转发：{d}（{c}年会）", "Fw：{c}年会接送 - {d}"], ["Fw: {d} for {c}", "FW: {c} conference transfers - {d}"]).format(
        d=k["deliverable"], c=ui(rng, k, ["澜芯生物"], ["Ravensholt Bio"]) if not k["english"] else "Ravensholt Bio")
    client = d[3]
    rows = [(d[1], pick(rng, k, ["下周车辆保养排期", "本月油卡对账"], ["Service slots next week", "Fuel card statement"]), "09:12"),
            (k["asker"], subject, "11:47"),
            (d[2], pick(rng, k, ["回复：T2停车证续办", "新员工驾驶记录核查"], ["Re: T2 parking permits", "Driver record checks"]), "08:30"),
            (d[4], pick(rng, k, ["周五门店例会", "保险理赔进度"], ["Branch call on Friday", "Insurance claim update"]), ui(rng, k, ["昨天"], ["Yesterday"])),
            (d[5], pick(rng, k, ["七座车到货通知", "客户满意度月报"], ["Seven-seaters delivered", "Satisfaction survey, monthly"]),
             ui(rng, k, ["周一"], ["Mon"]))]
    y = 58
    for who, subj, when in rows:
        sel = who == k["asker"]
        if sel:
            c.rect(lx + 1, y - 8, lw - 1, 74, mix((255, 255, 255), accent, 0.12))
            c.rect(lx + 1, y - 8, 3, 74, accent)
        c.text(lx + 16, y, fit(c, who, 13, lw - 100), 13, fg, "meta", bold=True)
        c.text_right(lx + lw - 12, y + 1, when, 11, grey, "time")
        c.text(lx + 16, y + 22, fit(c, subj, 12, lw - 32), 12, fg, "meta")
        c.text(lx + 16, y + 41, fit(c, pick(rng, k, ["详见附件。", "请查收。"], ["See attached.", "Please find below."]), 11, lw - 32), 11, grey, "meta")
        c.rect(lx + 10, y + 64, lw - 20, 1, rule)
        y += 74
    x = lx + lw + 28
    w = c.w - x - 28
    c.text(x, 64, fit(c, subject, 18, w), 18, fg, "meta", bold=True)
    face(c, x, 100, 40, k["asker"])
    mail = "%s@roadwell-hire.%s" % (rng.choice(["accounts", "corporate", "b2b"]), "com" if k["english"] else "cn")
    labels = ui(rng, k, [("发件人：", "收件人：", "抄送：")], [("From:", "To:", "Cc:")])
    lw2 = max(c.width(l, 12) for l in labels) + 8
    c.text(x + 52, 100, labels[0], 12, grey, "chrome")
    c.text(x + 52 + lw2, 99, k["asker"], 14, fg, "sender", bold=True)
    c.text(x + 56 + lw2 + c.width(k["asker"], 14, True), 100, fit(c, "<%s>" % mail, 12, w - 100 - lw2 - c.width(k["asker"], 14, True)),
           12, grey, "meta")
    c.text(x + 52, 120, labels[1], 12, grey, "chrome")
    c.text(x + 52 + lw2, 120, me, 12, fg, "meta")
    c.text(x + 52, 140, labels[2], 12, grey, "chrome")
    c.text(x + 52 + lw2, 140, fit(c, "%s; %s" % (d[1], d[2]), 12, w - 60 - lw2), 12, fg, "meta")
    c.text_right(x + w, 120, ui(rng, k, ["8月4日 周一 11:47"], ["Mon 4 Aug, 11:47"]), 12, grey, "time")
    c.rect(x, 168, w, 1, rule)
    y = 186
    c.text(x, y, pick(rng, k, ["{n}，你好：", "{n}："], ["Hi {n},", "Hello {n},"]).format(n=me), 14, fg, "meta")
    y += 28
    context = pick(rng, k, ["澜芯生物的年会定了，我们出六台商务车负责嘉宾接送，对方的邮件在下面。",
                            "下面是客户行政的邮件，车辆和司机已经排好。"],
                   ["Ravensholt Bio have booked us for their conference transfers, six cars with drivers; their coordinator's "
                    "mail is below.", "Cars and drivers are sorted for Ravensholt Bio, see their note underneath."])
    y = lines_at(c, x, y, context, 14, fg, "meta", w) + 4
    y = lines_at(c, x, y, asked(rng, k, joined=rng.random() < 0.6), 14, fg, "body", w, 1.6) + 10
    y = lines_at(c, x, y, pick(rng, k, ["谢谢！"], ["Thanks ever so much,"]), 14, fg, "meta", w) + 4
    c.text(x, y, k["asker"], 14, fg, "sender", bold=True)
    c.text(x, y + 22, ui(rng, k, ["驰程租车 · 企业客户部"], ["Corporate Accounts · Roadwell Hire"]), 12, grey, "meta")
    c.text(x, y + 40, ui(rng, k, ["手机 139 %04d %04d"], ["Mobile 07700 9%05d"]) % ((rng.randrange(1000, 9999), rng.randrange(1000, 9999))
                                                                                     if not k["ui_en"] else rng.randrange(10000, 99999)), 12, grey, "meta")
    y += 74
    c.text(x, y, ui(rng, k, ["---------- 转发的邮件 ----------"], ["---------- Forwarded message ----------"]), 12, grey, "meta")
    y += 22
    omail = ui(rng, k, ["admin@lanxin-bio.cn"], ["events@ravensholt-bio.co.uk"])
    for label, value in ui(rng, k, [[("发件人：", "{t} <{m}>"), ("日期：", "2025年8月1日 16:20"), ("收件人：", "{a}")]],
                           [[("From:", "{t} <{m}>"), ("Date:", "Fri, 1 Aug 2025 16:20"), ("To:", "{a}")]]):
        c.text(x, y, label, 12, grey, "chrome", bold=True)
        c.text(x + c.width(label, 12, True) + 6, y, fit(c, value.format(t=client, m=omail, a=k["asker"]), 12, w - 80), 12, grey, "meta")
        y += 20
    y += 8
    quoted = pick(rng, k, ["您好，我司8月21日至22日在滨江国际会议中心举办年会，约140位嘉宾分三批从机场和高铁站过来，请按附件名单安排车辆，谢谢。"],
                  ["Hello, our conference runs 21-22 August at the Riverside Centre. About 140 guests arrive in three waves "
                   "from the airport and the station; please arrange cars as per the attached list. Thank you."])
    top = y
    y = lines_at(c, x + 14, y, quoted, 13, grey, "meta", w - 20)
    c.rect(x, top - 2, 3, y - top, mix((255, 255, 255), accent, 0.4))
    c.text(x + 14, y + 4, client, 13, grey, "meta")
    return c, k["truth"]


def cx_ops_request(rng, scale, fonts):
    """The rental firm's operations system open on a material request: its number and status, label and value rows
    (applicant the asker, her branch, the handler a designer, the approver, the size, the date needed, the car it is
    for), the description, and the approval steps with names and times; beside it today's pick-ups with renters and
    agents; the signed-in user at the top."""
    k = content109(rng, *novel.item(rng, RECORD109), no_size=0.1, no_deadline=0.1)
    c = Canvas(1300, 710, scale, (238, 240, 244), fonts)
    fg, grey, rule = (28, 32, 40), (108, 114, 126), (220, 224, 230)
    accent = rng.choice([(0, 140, 120), (40, 90, 200), (200, 100, 20)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 50, (255, 255, 255))
    c.rect(0, 50, c.w, 1, rule)
    c.rect(18, 12, 26, 26, accent, radius=6)
    c.text(54, 14, ui(rng, k, ["驰程租车 运营平台"], ["Roadwell Ops"]), 16, fg, "chrome", bold=True)
    c.text(250, 17, ui(rng, k, ["订单   车辆   门店   物料申请   报表"], ["Bookings   Fleet   Branches   Material requests   Reports"]), 13,
           grey, "chrome")
    c.text_right(c.w - 60, 17, d[5], 13, fg, "meta")
    face(c, c.w - 48, 9, 32, d[5])
    px, pw = 24, 800
    c.text(px, 64, ui(rng, k, ["物料申请 / 详情"], ["Material requests / Detail"]), 12, grey, "chrome")
    c.rect(px, 88, pw, c.h - 106, (255, 255, 255), radius=8)
    no = "MR-%s%04d" % (rng.choice("ABCK"), rng.randrange(1000, 9999))
    c.text(px + 24, 106, no, 19, fg, "meta", bold=True)
    chip(c, px + 36 + c.width(no, 19, True), 109, ui(rng, k, ["待设计"], ["Awaiting design"]), 12, (255, 255, 255), accent, "chrome")
    c.text(px + 24, 140, fit(c, k["deliverable"][0].upper() + k["deliverable"][1:], 15, pw - 48), 15, fg, "meta")
    c.rect(px + 24, 170, pw - 48, 1, rule)
    rows = [(ui(rng, k, ["申请人"], ["Applicant"]), k["asker"], "sender"),
            (ui(rng, k, ["处理人"], ["Handler"]), d[0], "meta"),
            (ui(rng, k, ["所属门店"], ["Branch"]), pick(rng, k, ["南站门店", "城东门店", "机场T2门店"], ["Southgate", "Eastfield", "Airport T2"]), "meta"),
            (ui(rng, k, ["审批人"], ["Approver"]), d[1], "meta"),
            (ui(rng, k, ["尺寸"], ["Size"]), dash(k["size_text"]), "body"),
            (ui(rng, k, ["需用日期"], ["Needed by"]), dash(due(k)), "body"),
            (ui(rng, k, ["使用位置"], ["Where"]), pick(rng, k, ["门店前场", "地库B2", "柜台旁"], ["Forecourt", "Basement B2", "By the desk"]), "meta"),
            (ui(rng, k, ["数量"], ["Quantity"]), str(rng.choice([2, 4, 6, 12, 20])), "meta")]
    half = (pw - 48) / 2
    lab = 96
    y = 186
    for i in range(0, len(rows), 2):
        pair = rows[i:i + 2]
        cells = [wrap(c, value, 14, half - lab - 20) or ["—"] for _, value, _ in pair]
        h = 40 + 20 * (max(len(cell) for cell in cells) - 1)
        for col, ((label, _, role), cell) in enumerate(zip(pair, cells)):
            xx = px + 24 + col * half
            c.text(xx, y + 1, label, 13, grey, "chrome")
            for j, line in enumerate(cell):
                c.text(xx + lab, y + j * 20, line, 14, fg, role)
        y += h
    c.rect(px + 24, y, pw - 48, 1, rule)
    y += 16
    c.text(px + 24, y, ui(rng, k, ["申请说明"], ["Description"]), 14, grey, "chrome")
    why = pick(rng, k, ["门店客人最近反馈挺多，想借这次统一一下。", "旧的那批已经褪色，和新的品牌色也对不上。"],
               ["Renters have been telling us about this for a while; time to tidy it up.",
                "The old ones have faded and no longer match the new brand colours."])
    y = lines_at(c, px + 24, y + 28, why + "\n" + asked(rng, k, size=False, deadline=False), 14, fg, "body", pw - 48, 1.6) + 12
    c.rect(px + 24, y, pw - 48, 1, rule)
    c.text(px + 24, y + 14, ui(rng, k, ["审批流程"], ["Approval steps"]), 14, grey, "chrome")
    y += 48
    steps = [(k["asker"], ui(rng, k, ["提交申请"], ["Submitted"]), ui(rng, k, ["8月5日 09:14"], ["5 Aug 09:14"]), True),
             (d[1], ui(rng, k, ["区域经理审批 · 同意"], ["Area manager · approved"]), ui(rng, k, ["8月5日 11:30"], ["5 Aug 11:30"]), True),
             (d[0], ui(rng, k, ["设计处理中"], ["Design in progress"]), "", False)]
    sx = px + 40
    for i, (who, what, when, done) in enumerate(steps):
        if y > c.h - 60:
            break
        c.circle(sx - 8, y + 2, 16, accent if done else (200, 204, 212))
        if i < len(steps) - 1:
            c.rect(sx - 1, y + 20, 2, 22, rule)
        c.text(sx + 20, y, fit(c, "%s · %s" % (what, who), 13, pw - 240), 13, fg, "meta")
        if when:
            c.text_right(px + pw - 24, y + 1, when, 11, grey, "time")
        y += 44
    sx = px + pw + 20
    sw = c.w - sx - 24
    c.rect(sx, 88, sw, 470, (255, 255, 255), radius=8)
    c.text(sx + 18, 106, ui(rng, k, ["今日取车"], ["Today's pick-ups"]), 15, fg, "chrome", bold=True)
    renters = others109(rng, k, 5)
    agents = [d[2], d[3], d[4]]
    y = 142
    for i, r in enumerate(renters):
        c.rect(sx + 16, y - 8, sw - 32, 1, rule)
        c.text(sx + 18, y, fit(c, r, 13, sw - 110), 13, fg, "meta")
        c.text_right(sx + sw - 18, y, "%02d:%s" % (rng.randrange(8, 19), rng.choice(["00", "15", "30", "45"])), 12, grey, "time")
        c.text(sx + 18, y + 20, fit(c, ui(rng, k, ["{p} · 经办 {a}"], ["{p} · agent {a}"]).format(p=plate109(rng, k), a=agents[i % 3]), 11,
                                    sw - 36), 11, grey, "meta")
        y += 62
    return c, k["truth"]


def cx_fleet_sheet(rng, scale, fonts):
    """A shared sheet of the fleet's jobs for the month: plate, model, job, size or quantity, due, raised-by, fitter
    and status columns; one row is the asker's design request with its size and date in their cells, the others are
    colleagues' servicing jobs; a cell's note by someone else open over the sheet; owner and editor at the top."""
    k = content109(rng, *novel.item(rng, SHEET109), no_size=0.1, no_deadline=0.1)
    c = Canvas(1460, 520, scale, (255, 255, 255), fonts)
    accent = rng.choice([(16, 124, 65), (0, 110, 180), (150, 60, 160)])
    d = k["decoys"]
    sheet_top(c, rng, k, accent, ui(rng, k, ["2025年8月 车队作业表 · 驰程租车"], ["Fleet jobs, August 2025 · Roadwell"]),
              ui(rng, k, ["文件   编辑   查看   插入   格式   数据   工具"], ["File   Edit   View   Insert   Format   Data   Tools"]),
              ui(rng, k, ["所有者：{o} · {n} 正在编辑"], ["Owner: {o} · {n} is editing"]).format(o=d[4], n=d[5]))
    heads = ui(rng, k, [["车牌", "车型", "事项", "尺寸/数量", "截止", "提出人", "执行人", "状态"]],
               [["Plate", "Model", "Job", "Size / qty", "Due", "Raised by", "Done by", "Status"]])
    widths = [110, 150, 320, 160, 230, 170, 150, 104]
    states = ui(rng, k, [["已完成", "进行中", "未开始"]], [["Done", "Under way", "Not started"]])
    jobs = pick(rng, k, [[("二万公里保养", "1次"), ("更换雨刮片", "2根"), ("年检", "—"), ("前保险杠补漆", "1处"), ("更换轮胎", "4条")]],
                [[("20,000-mile service", "1"), ("New wiper blades", "2"), ("Annual test", "—"), ("Touch up front bumper", "1"),
                  ("Replace tyres", "4")]])
    models = pick(rng, k, [["七座商务车", "中型轿车", "紧凑型SUV", "电动轿车", "豪华轿车", "九座面包车"]],
                  [["7-seat MPV", "Saloon", "Compact SUV", "Electric hatch", "Executive saloon", "9-seat minibus"]])
    dates = ui(rng, k, [["8/06", "8/08", "8/11", "8/14", "8/19"]], [["6 Aug", "8 Aug", "11 Aug", "14 Aug", "19 Aug"]])
    rows = [[plate109(rng, k), models[i], e[0], e[1], dates[i], d[1 + i % 3], rng.choice([d[4], d[5], d[1 + (i + 1) % 3]]),
             rng.choice(states), "meta"] for i, e in enumerate(jobs)]
    target = rng.randrange(1, 5)
    rows.insert(target, [plate109(rng, k), models[5], asked(rng, k, size=False, deadline=False), dash(k["size_text"]), dash(due(k)), k["asker"],
                         d[0] if rng.random() < 0.6 else ui(rng, k, ["待分配"], ["Unassigned"]), ui(rng, k, ["待设计"], ["To design"]), "body"])
    chosen = len(rows) - 1  # the last row, so its note opens over the empty rows

    def note(cell, bottom):  # a note on the selected row, by someone who is not asking for anything
        _, y, _, h = cell
        sheet_note(c, min(SHEET_LEFT + sum(widths[:6]) + 30, c.w - 300), y + h - 6, d[2],
                   pick(rng, k, ["4S店说配件周三到", "这台车周末有长租订单，尽量周五前弄完"],
                        ["Dealer says parts arrive Wednesday", "It's on a long hire from the weekend, Friday at the latest"]))

    sheet_grid(c, rng, k, accent, heads, rows, widths, states, chosen, (["8月", "7月", "车辆清单"], ["August", "July", "Fleet list"]), note,
               text=(2, 3, 4), sender=5, pad=16, head_pad=30, filters=True)
    return c, k["truth"]


def cx_standards_doc(rng, scale, fonts):
    """The chauffeur service's standards in an online document, its comment column open: the asker's comment on the
    heading of the printed material asks for the design work and the designer answers in it; another colleague's
    comment on the pick-up times and a resolved one; a table of who looks after what; the owner and a viewer at the top."""
    k = content109(rng, *novel.item(rng, DOC109))
    c = Canvas(1280, 860, scale, (244, 245, 247), fonts)
    fg, grey, rule = (32, 32, 36), (104, 106, 112), (224, 225, 228)
    accent = rng.choice([(26, 115, 232), (170, 110, 20), (110, 60, 170)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 56, (255, 255, 255))
    c.rect(18, 12, 28, 32, accent, radius=3)
    c.text(58, 9, ui(rng, k, ["御途礼宾 · 贵宾接送服务标准（第三版）"], ["Velvetline · Chauffeur standards, 3rd edition"]), 16, fg, "chrome")
    c.text(58, 33, ui(rng, k, ["所有者：{n} · 今天 14:26 保存"], ["Owner: {n} · saved today 14:26"]).format(n=d[4]), 11, grey, "meta")
    share_bar(c, rng, k, accent, rule, grey, viewer=d[5])
    px, pw = 40, 780
    c.rect(px, 74, pw, 800, (255, 255, 255), outline=rule)
    x, w = px + 60, pw - 120
    c.text(x, 104, pick(rng, k, ["贵宾接送服务标准"], ["Chauffeur service standards"]), 24, fg, "meta", bold=True)
    y = 154
    c.text(x, y, pick(rng, k, ["一、接机"], ["1. Airport pick-ups"]), 17, fg, "meta", bold=True)
    y += 34
    for line in pick(rng, k, [["航班落地前30分钟到达停车场", "司机在到达口举牌等候，不得离开", "行李由司机搬运上车"]],
                     [["Be at the car park 30 minutes before landing", "Wait at arrivals with the placard, never leave it",
                       "The chauffeur loads all luggage"]]):
        c.circle(x + 4, y + 7, 6, fg)
        c.text(x + 18, y, line, 14, fg, "meta")
        y += 26
    ty = y + 18
    y += 18
    c.text(x, y, pick(rng, k, ["二、分工"], ["2. Who looks after what"]), 17, fg, "meta", bold=True)
    y += 36
    heads = pick(rng, k, [["事项", "负责人"]], [["Area", "Lead"]])
    areas = pick(rng, k, [["司机排班", "车辆清洁与检查", "客户回访", "印刷与物料"]],
                 [["Driver rota", "Car cleaning and checks", "Guest follow-up", "Print and material"]])
    leads = [d[1], d[2], d[3], d[0]]
    for i, (a, b) in enumerate([heads] + list(zip(areas, ["@" + n for n in leads]))):
        c.rect(x, y, w, 32, mix((255, 255, 255), accent, 0.1) if not i else (255, 255, 255), outline=rule)
        c.rect(x + 300, y, 1, 32, rule)
        c.text(x + 12, y + 8, a, 13, fg, "meta", bold=not i)
        c.text(x + 312, y + 8, b, 13, accent if i else fg, "meta", bold=not i)
        y += 32
    y += 30
    heading3 = pick(rng, k, ["三、车内与随车物料"], ["3. In the car"])
    hy = y
    c.rect(x - 3, y - 3, c.width(heading3, 17, True) + 6, 30, mix((255, 255, 255), (250, 200, 40), 0.45))
    c.text(x, y, heading3, 17, fg, "meta", bold=True)
    y += 36
    y = lines_at(c, x, y, pick(rng, k, ["后座备矿泉水两瓶、纸巾一盒、手机充电线三种接口。所有印刷品由市场部统一设计，门店不得自行制作。"],
                                   ["Two bottles of water, tissues and three kinds of charging cable on the back seat. All printed "
                                    "material comes from the marketing studio; branches never make their own."]),
                 14, fg, "meta", w, 1.7)
    y += 20
    c.text(x, y, pick(rng, k, ["四、投诉处理"], ["4. Complaints"]), 17, fg, "meta", bold=True)
    y += 36
    lines_at(c, x, y, pick(rng, k, ["客人投诉须在两小时内回电，处理结果记入客户档案。"],
                           ["Call a guest back within two hours of a complaint and log the outcome on their record."]), 14, fg, "meta", w, 1.7)
    cx = px + pw + 24
    comments = [(d[2], pick(rng, k, ["落地前30分钟是不是太紧了？晚高峰建议45分钟", "国际航班要不要单独写？"],
                            ["Is 30 minutes enough at rush hour? I'd say 45", "Should international flights have their own line?"]), 150, "meta", []),
                (d[3], pick(rng, k, ["排班表已更新到共享盘", "联系人已确认"], ["Rota is on the shared drive now", "Contacts are confirmed"]),
                 ty, "resolved", []),
                (k["asker"], asked(rng, k, joined=rng.random() < 0.6), hy, "body",
                 [(d[0], pick(rng, k, ACKS109, EN_ACKS109))])]
    comment_cards(c, rng, k, comments, (cx, c.w - cx - 20), (fg, grey, accent, rule), face, when109, y=74)
    return c, k["truth"]


def cx_branch_memo(rng, scale, fonts):
    """A branch's typed memo to the marketing studio, printed, signed by hand and photographed on a counter: the
    letterhead, To / Cc / Date / Re rows (a colleague copied), the body with the request and a renter it mentions,
    the asker's signature over her printed name and title; the studio's "received" stamp with a designer's initials;
    a sticky note of someone else's over a corner."""
    k = content109(rng, *novel.item(rng, MEMO109), no_size=0.1, no_deadline=0.1)
    c = Canvas(940, 710, scale, (112, 118, 126), fonts)
    d = k["decoys"]
    ink, print_ = rng.choice([(24, 44, 130), (30, 30, 36)]), (40, 40, 44)
    px, py, pw, ph = 60, 30, 760, 640
    c.rect(px + 6, py + 8, pw, ph, (80, 84, 90))
    c.rect(px, py, pw, ph, (250, 250, 247))
    x, w = px + 60, pw - 120
    c.rect(x, py + 40, 30, 30, (200, 40, 40), radius=6)
    c.text(x + 42, py + 40, ui(rng, k, ["驰程租车"], ["ROADWELL CAR HIRE"]), 22, print_, "chrome", bold=True)
    c.text_right(x + w, py + 46, pick(rng, k, ["城东门店", "高铁站门店"], ["Eastfield branch", "Station branch"]), 13, print_, "meta")
    c.rect(x, py + 84, w, 2, print_)
    c.text(x, py + 104, ui(rng, k, ["内部联络函"], ["INTERNAL MEMO"]), 18, print_, "chrome", bold=True)
    y = py + 148
    rows = [(ui(rng, k, ["致："], ["To:"]), ui(rng, k, ["市场部 设计组"], ["Marketing studio"])),
            (ui(rng, k, ["抄送："], ["Cc:"]), d[1]),
            (ui(rng, k, ["日期："], ["Date:"]), ui(rng, k, ["2025年8月6日"], ["6 August 2025"])),
            (ui(rng, k, ["事由："], ["Re:"]), k["deliverable"])]
    lab = max(c.width(r[0], 14, True) for r in rows) + 14
    for label, value in rows:
        c.text(x, y, label, 14, print_, "chrome", bold=True)
        c.text(x + lab, y, fit(c, value, 14, w - lab), 14, print_, "meta")
        y += 28
    c.rect(x, y + 6, w, 1, print_)
    y += 30
    renter = others109(rng, k, 1)[0]
    context = pick(rng, k, ["上周六客户{r}还车时没看到指引，把车停进了隔壁商场的车位，被贴了罚单。门店已经道歉并承担了费用。",
                            "最近好几位客户（包括上周的{r}）反映门店的说明看不清楚。"],
                   ["Last Saturday our renter {r} could not find where to leave the car and was fined in the shopping "
                    "centre next door; we apologised and paid it.", "Several renters lately, {r} among them, told us our "
                    "notices are hard to follow."]).format(r=renter)
    y = lines_at(c, x, y, context, 14, print_, "meta", w, 1.7) + 8
    y = lines_at(c, x, y, asked(rng, k, joined=True), 14, print_, "body", w, 1.7) + 8
    y = lines_at(c, x, y, pick(rng, k, ["如需现场照片，可以联系门店。谢谢！"], ["Photos of the spot are available from the branch. Thank you."]),
                 14, print_, "meta", w, 1.7) + 30
    c.text(x, y, ui(rng, k, ["此致"], ["Regards,"]), 14, print_, "meta")
    y += 34
    pen_text(c, HAND109, x + 10, y, k["asker"], 26, ink, "sender")
    y += 44
    c.rect(x, y, 240, 1, print_)
    c.text(x, y + 8, k["asker"], 13, print_, "sender")
    c.text(x, y + 28, ui(rng, k, ["门店经理"], ["Branch manager"]), 12, print_, "meta")
    # the studio's received stamp, red, with a designer's name in it
    sx, sy = x + w - 230, min(y - 40, py + ph - 150)
    red = (200, 50, 50)
    c.rect(sx, sy, 210, 96, None, outline=red)
    c.rect(sx + 3, sy + 3, 204, 90, None, outline=red)
    c.text(sx + 16, sy + 12, ui(rng, k, ["市场部 已收"], ["STUDIO - RECEIVED"]), 15, red, "chrome", bold=True)
    c.text(sx + 16, sy + 40, ui(rng, k, ["8月7日"], ["7 AUG"]), 13, red, "chrome")
    pen_text(c, HAND109, sx + 16, sy + 62, fit(c, d[0], 16, 180), 16, ink, "meta")
    # a sticky note stuck on over the memo's top corner
    nx, ny = px + pw - 170, py - 10
    c.rect(nx + 4, ny + 4, 210, 120, (150, 140, 70))
    c.rect(nx, ny, 210, 120, (255, 240, 140))
    note = pick(rng, k, ["{n}：\n尺寸我明天再量一次", "{n}：\n旧牌子还在仓库"], ["{n}:\nI'll re-measure tomorrow", "{n}:\nold sign is in the store room"])
    yy = ny + 16
    for line in note.format(n=d[2]).split("\n"):
        for bit in in_pen(c, HAND109, wrap, line, 16, 186):
            pen_text(c, HAND109, nx + 14, yy, bit, 16, (40, 40, 40), "meta")
            yy += 26
    photographed(c, rng)
    return c, k["truth"]


def cx_dispatch_calendar(rng, scale, fonts):
    """The dispatchers' shared calendar, a working week of chauffeur jobs (passenger and driver in each), with one
    meeting's pop-up open: its title, time and room, the organiser (the asker) with her face, the guests (the designer
    and a colleague), and the description with the request; the calendar's owner signed in at the top."""
    k = content109(rng, *novel.item(rng, CAL109), no_size=0.1, no_deadline=0.1)
    c = Canvas(1320, 760, scale, (255, 255, 255), fonts)
    fg, grey, rule = (32, 33, 36), (100, 104, 112), (226, 228, 232)
    accent = rng.choice([(26, 115, 232), (0, 137, 123), (190, 70, 40)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 60, (255, 255, 255))
    c.rect(0, 60, c.w, 1, rule)
    c.rect(18, 16, 28, 28, accent, radius=6)
    c.text(58, 18, ui(rng, k, ["御途调度日历"], ["Velvetline Dispatch Calendar"]), 17, fg, "chrome", bold=True)
    c.text(330, 20, ui(rng, k, ["今天   <  >   2025年8月11日 – 15日"], ["Today   <  >   11 – 15 Aug 2025"]), 14, fg, "chrome")
    c.text_right(c.w - 60, 21, d[5], 13, fg, "meta")
    face(c, c.w - 48, 13, 32, d[5])
    lx = 200
    c.text(20, 80, ui(rng, k, ["我的日历"], ["My calendars"]), 13, fg, "chrome", bold=True)
    for i, (name, col) in enumerate(ui(rng, k, [[("接送任务", (66, 133, 244)), ("车辆保养", (246, 160, 40)), ("会议", (0, 150, 120))]],
                                       [[("Chauffeur jobs", (66, 133, 244)), ("Servicing", (246, 160, 40)), ("Meetings", (0, 150, 120))]])):
        c.rect(22, 110 + i * 28, 14, 14, col, radius=3)
        c.text(44, 108 + i * 28, name, 13, fg, "chrome")
    days = ui(rng, k, [["周一 11", "周二 12", "周三 13", "周四 14", "周五 15"]], [["Mon 11", "Tue 12", "Wed 13", "Thu 14", "Fri 15"]])
    gx, gy = lx + 50, 110
    colw = (c.w - gx - 20) / 5
    hour_h = 54
    c.rect(lx, 61, 1, c.h - 61, rule)
    for i, dname in enumerate(days):
        c.text(gx + i * colw + 12, 76, dname, 13, grey, "chrome", bold=True)
        c.rect(gx + i * colw, 100, 1, c.h - 100, rule)
    hours = list(range(8, 20))
    for j, hr in enumerate(hours):
        yy = gy + j * hour_h
        if yy > c.h:
            break
        c.rect(gx, yy, c.w - gx - 20, 1, rule)
        c.text(lx + 8, yy - 7, "%02d:00" % hr, 10, grey, "chrome")
    passengers = others109(rng, k, 6)
    drivers = [d[2], d[3], d[4]]
    jobs = [(0, 0.5, 1.5), (0, 4, 1), (1, 2, 1.5), (2, 1, 1), (2, 6, 1.5), (3, 0, 1), (4, 3, 1.5), (1, 7, 1)]
    blue = (66, 133, 244)
    for n, (day, start, length) in enumerate(jobs):
        ex, ey = gx + day * colw + 4, gy + start * hour_h + 2
        c.rect(ex, ey, colw - 10, length * hour_h - 4, mix((255, 255, 255), blue, 0.22), radius=4)
        c.rect(ex, ey, 4, length * hour_h - 4, blue)
        title = pick(rng, k, ["接机 · {p}", "送机 · {p}", "商务包车 · {p}"], ["Pick-up · {p}", "Airport drop · {p}", "Day hire · {p}"])
        c.text(ex + 10, ey + 4, fit(c, title.format(p=passengers[n % 6]), 12, colw - 28), 12, fg, "meta", bold=True)
        if length > 1:
            c.text(ex + 10, ey + 24, fit(c, ui(rng, k, ["司机：{d}"], ["Driver: {d}"]).format(d=drivers[n % 3]), 11, colw - 28), 11, fg, "meta")
    # the design meeting, on a day to the left, its pop-up to the right of it
    mday = rng.randrange(0, 2)
    mstart = rng.choice([s for s in (2, 3, 5, 6) if all(not (dd == mday and st < s + 1 and s < st + ln) for dd, st, ln in jobs)])
    green = (0, 150, 120)
    mx, my = gx + mday * colw + 4, gy + mstart * hour_h + 2
    mtitle = pick(rng, k, ["设计需求沟通：{d}", "{d} 设计碰头"], ["Design brief: {d}", "{d}: design catch-up"]).format(d=k["deliverable"])
    c.rect(mx, my, colw - 10, hour_h - 4, mix((255, 255, 255), green, 0.3), radius=4, outline=green)
    c.text(mx + 10, my + 4, fit(c, mtitle, 12, colw - 28), 12, fg, "meta", bold=True)
    popx = gx + (mday + 1) * colw + 10
    popw = 440
    popy = 120
    desc = asked(rng, k, size=rng.random() < 0.6, deadline=rng.random() < 0.6, joined=rng.random() < 0.5)
    dlines = wrap(c, desc, 13, popw - 64)
    tlines = wrap(c, mtitle, 18, popw - 80)
    h = 324 + len(tlines) * 26 + len(dlines) * 20
    fields = []
    if k["size_text"] and k["size_text"] not in desc:
        fields.append((ui(rng, k, ["尺寸"], ["Size"]), k["size_text"]))
    if k["deadline_text"] and k["deadline_text"] not in desc:
        fields.append((ui(rng, k, ["交稿"], ["Due"]), due(k)))
    h += 26 * len(fields)
    c.rect(popx + 5, popy + 7, popw, h, (200, 202, 208), radius=10)
    c.rect(popx, popy, popw, h, (255, 255, 255), radius=10, outline=rule)
    c.text_right(popx + popw - 20, popy + 12, "×", 20, grey, "chrome")
    y = popy + 40
    c.rect(popx + 24, y + 4, 16, 16, green, radius=4)
    for line in tlines:
        c.text(popx + 52, y, line, 18, fg, "meta")
        y += 26
    c.text(popx + 52, y + 2, ui(rng, k, ["{d} · {a}–{b}"], ["{d} · {a} – {b}"]).format(d=days[mday], a="%02d:00" % (8 + mstart),
                                                                                       b="%02d:00" % (9 + mstart)), 13, grey, "time")
    y += 30
    c.text(popx + 52, y, ui(rng, k, ["3楼 小会议室"], ["Room 3B, upstairs"]), 13, fg, "meta")
    y += 36
    c.text(popx + 24, y, ui(rng, k, ["组织者"], ["Organizer"]), 12, grey, "chrome")
    y += 20
    face(c, popx + 52, y, 24, k["asker"])
    c.text(popx + 84, y + 3, fit(c, k["asker"], 14, popw - 110), 14, fg, "sender")
    y += 34
    c.text(popx + 24, y, ui(rng, k, ["参与者"], ["Guests"]), 12, grey, "chrome")
    y += 20
    for i, g in enumerate([d[0], d[1]]):
        gxx = popx + 52 + i * 190
        face(c, gxx, y, 22, g)
        c.text(gxx + 30, y + 3, fit(c, g, 13, 150), 13, fg, "meta")
    y += 38
    for label, value in fields:
        c.text(popx + 24, y, label, 12, grey, "chrome")
        c.text(popx + 84, y - 1, fit(c, value, 13, popw - 110), 13, fg, "body")
        y += 26
    c.text(popx + 24, y, ui(rng, k, ["说明"], ["Description"]), 12, grey, "chrome")
    y += 22
    for line in dlines:
        c.text(popx + 52, y, line, 13, fg, "body")
        y += 20
    y += 14
    for i, b in enumerate(ui(rng, k, [["接受", "暂定", "拒绝"]], [["Yes", "Maybe", "No"]])):
        c.rect(popx + 52 + i * 90, y, 80, 30, (255, 255, 255), radius=15, outline=rule)
        c.text(popx + 52 + i * 90 + (80 - c.width(b, 13)) / 2, y + 6, b, 13, fg, "chrome")
    return c, k["truth"]


LOOKS109 = {name[3:]: f for name, f in globals().items() if name.startswith("cx_")}


if __name__ == "__main__":
    novel.main_of(LOOKS109, "novel109.")
