#!/usr/bin/python3 -B
"""A hundred-and-fifty-eighth group of screens, all from tea plantations and
tea-tasting rooms (the estate's pluckers' supervisors in a group chat on a
phone with the day's leaf weigh-in card and a photo of the rows in it, a
tasting room manager's mail in a desktop message window forwarding a tea
broker's mail under the request, the cupping bench photographed with the
session's score sheet on its clipboard and a handwritten card signed under
the request, the factory's process monitor with the team chat's pop-ups
stacked beside it, the estate's office system open on a materials request
with its approval steps, a tea circle's post in a community app on a phone
with its byline and comments, a cupping session's recording transcribed line
by line as "name: text", a planning meeting's invitation open beside the
week in a desktop calendar), with names, deliverables, asks, sizes,
deadlines, labels and chatter of their own.

For evaluation only: these looks and this vocabulary are never trained or
tuned on, so the score on them is a check of how far the engine reads screens
it was not fitted to. Keep this file out of every training command; score
the set once.

  /usr/bin/python3 -B novel158.py --out DIR [--seed novel158] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel158.<look>", held out), so score.py reads the set
unchanged.
"""

import gen
import novel
from draw import Canvas
from novel import asked, chip, dash, due, face, lines_at, mix, pick, wrap
from novel5 import fit, ui
from novel16 import chat_end, chat_feed, face_rows, in_pen, named, pen_text, photographed
from novel140 import capital

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

COMMON158 = "叶陆舒祝洪甘柯蒙岳龙"
RARE158 = "茶郦"
GIVEN158 = ["芽青", "沏然", "萃禾", "毫雪", "翠岩", "焙新", "露芽", "春茗", "茗溪", "雾芽", "芳渚", "若茗", "峰翠", "芽舟", "茗蕙"]
EN_FIRST158 = ["Chaminda", "Dilrukshi", "Wanjiru", "Kiprono", "Pranjal", "Jonali", "Nadeesha", "Chebet", "Tharindu", "Rupjyoti"]
EN_LAST158 = ["Wickramasinghe", "Jayasuriya", "Herath", "Kamau", "Borah", "Gogoi", "Saikia", "Hazarika", "Rotich", "Ekanayake",
              "Teasdale", "Pluckrose"]
PINYIN158 = ["Ye Yaqing", "Shu Cuiyan", "Zhu Beixin", "Hong Mingxi", "Gan Ruoming", "Ke Wuya"]

ASKS158 = ["茶山这边想求一款{d}", "{d}能否请设计得空出一稿", "品茗室这边需要一份{d}", "想托设计同事帮忙做{d}"]
EN_ASKS158 = ["Could design brew us up a {d}?", "Would design find room for a {d}?", "The estate office is keen to get a {d}",
              "The tasting room would welcome a {d}"]
# signs in the rows and the factory are measured large, tins and cards small, leaflets as pages, posts in pixels
LARGE158 = ([("宽2.3米 高0.75米", "2.3m×0.75m"), ("170×65厘米", "170cm×65cm"), ("1750×720mm", "1750mm×720mm"), ("A0 全开", "A0")],
            [("2.3 m wide, 0.75 m tall", "2.3m×0.75m"), ("170 x 65 cm", "170cm×65cm"), ("1750 x 720 mm", "1750mm×720mm"),
             ("A0, to stand by the door", "A0")])
SMALL158 = ([("59×59毫米 圆形", "59mm×59mm"), ("82×52mm", "82mm×52mm"), ("7.4×10.6cm", "7.4cm×10.6cm"), ("A6 覆哑膜", "A6")],
            [("59 x 59 mm, round", "59mm×59mm"), ("82 by 52 mm", "82mm×52mm"), ("A6, matt-laminated", "A6")])
PAGE158 = ([("A5 单页正反印", "A5"), ("146×212毫米", "146mm×212mm"), ("A4 卷折", "A4")],
           [("A5, one sheet, both sides", "A5"), ("146 x 212 mm", "146mm×212mm"), ("A4, tri-folded", "A4")])
SCREEN158 = ([("1080*1490 竖图", "1080×1490"), ("1280*670", "1280×670"), ("960*1290", "960×1290")],
             [("1080 x 1490 px", "1080×1490"), ("1280 by 670 pixels", "1280×670"), ("960 x 1290", "960×1290")])
BADGE158 = ([("59×59毫米 圆形", "59mm×59mm"), ("44×44毫米 圆形", "44mm×44mm")], [("59 x 59 mm, round", "59mm×59mm"), ("44 by 44 mm", "44mm×44mm")])
CHEST158 = ([("480×480毫米", "480mm×480mm"), ("宽46 高30厘米", "46cm×30cm")], [("480 x 480 mm", "480mm×480mm"), ("46 by 30 cm", "46cm×30cm")])
# what each look's asker is most likely to want, each with the sizes it is measured in
CHAT158 = [(("采茶工招募海报", "采茶工招募"), ("tea plucker recruitment poster", "plucker recruitment"), [LARGE158, SCREEN158]),
           (("开园采摘节横幅", "采摘节横幅"), ("first plucking festival banner", "plucking festival"), [LARGE158]),
           (("茶园防蛇提示牌", "防蛇提示"), ("snake warning sign for the rows", "snake warning sign"), [LARGE158, SMALL158])]
MAIL158 = [(("拍卖样茶罐标签", "样茶罐标签"), ("auction sample tin label", "sample tin label"), [SMALL158]),
           (("茶叶拍卖批次目录封面", "批次目录"), ("auction lot list cover", "lot list cover"), [PAGE158]),
           (("产区溯源展板", "溯源展板"), ("estate origin display board", "origin display"), [LARGE158])]
BENCH158 = [(("杯评记录卡", "杯评记录卡"), ("cupping record card", "cupping record card"), [SMALL158]),
            (("茶样罐贴", "茶样罐贴"), ("sample caddy sticker", "caddy sticker"), [SMALL158]),
            (("品茗室茶单牌", "茶单牌"), ("tasting room tea list board", "tea list board"), [LARGE158])]
FACTORY158 = [(("萎凋车间工艺流程图", "工艺流程图"), ("withering loft process chart", "process chart"), [LARGE158]),
              (("头春新茶预告图", "头春新茶"), ("new season first flush graphic", "first flush graphic"), [SCREEN158]),
              (("茶厂开放日导引牌", "开放日导引"), ("factory open day direction board", "open day direction"), [LARGE158])]
RECORD158 = [(("出口茶箱唛头", "茶箱唛头"), ("export tea chest marking", "chest marking"), [CHEST158]),
             (("茶山步道导览图", "步道导览"), ("garden path guide", "garden path guide"), [PAGE158, LARGE158]),
             (("有机茶认证圆标", "认证圆标"), ("organic tea roundel", "organic roundel"), [SMALL158])]
CIRCLE158 = [(("斗茶赛海报", "斗茶赛"), ("tea tasting contest poster", "tasting contest"), [LARGE158, SCREEN158]),
             (("茶友会徽章", "茶友会徽章"), ("tea circle button badge", "button badge"), [BADGE158]),
             (("茶席布置图解", "茶席图解"), ("tea table layout guide", "table layout guide"), [PAGE158, SCREEN158])]
MEMO158 = [(("品茗课时间表", "品茗课"), ("tasting course timetable", "course timetable"), [PAGE158, SCREEN158]),
           (("冲泡指南卡", "冲泡指南"), ("brewing guide card", "brewing guide"), [SMALL158]),
           (("新调配茶灯片", "调配茶灯片"), ("new blend counter panel", "blend counter panel"), [LARGE158])]
INVITE158 = [(("春茶开汤会请柬", "开汤会请柬"), ("spring harvest cupping invitation", "harvest cupping"), [SMALL158, SCREEN158]),
             (("茶艺表演节目单", "茶艺表演"), ("tea ceremony demonstration programme", "ceremony demonstration"), [PAGE158]),
             (("品茗会欢迎立牌", "欢迎立牌"), ("tasting evening greeting board", "greeting board"), [LARGE158])]

SIZE_FORMS158 = ["画幅开成{s}", "成品定在{s}", "规格是{s}的"]
EN_SIZE_FORMS158 = ["brought up to {s}", "laid out to {s}", "{s} in its final form"]
DEADLINES158 = [("明前茶上市前", "明前茶上市"), ("头采过磅前", "头采过磅"), ("4月2日晚七点四十前", "4月2日晚七点四十"),
                ("周四开汤前", "周四开汤"), ("谷雨节气前", "谷雨节气"), ("茶博会布展前", "茶博会布展")]
EN_DEADLINES158 = [("before the first flush is in", "first flush is in"), ("by 7:40pm on the 2nd", "7:40pm on the 2nd"),
                   ("ahead of Thursday's cupping", "Thursday's cupping"), ("before Monday's auction", "Monday's auction"),
                   ("by the tea fair set-up", "tea fair set-up")]
DEADLINE_FORMS158 = ["{t}劳烦交稿", "{t}想拿到打样", "{t}务必放上桌"]
EN_DEADLINE_FORMS158 = ["all settled {t}", "{t}, all going well", "with everything done {t}"]
CHATTER158 = ["三号地块的遮阴网被风刮掉了", "揉捻机下午要换皮带", "今天的鲜叶露水重", "品茗室的白瓷盖碗少了两只", "过磅的秤又不准了"]
EN_CHATTER158 = ["Shade netting on block three blew down", "The roller needs a new belt this afternoon", "Leaf's coming in wet today",
                 "Two of the white cupping bowls have gone walkabout", "The weighing scale is off again"]
ACKS158 = ["好，先传几张茶垄照片给我", "收到，明晚先给个粗稿", "行，我沿用去年茶罐的颜色", "可以，上面的字谁来定？"]
EN_ACKS158 = ["Sure, send me some photos of the rows", "Rough one by tomorrow night", "I'll keep last year's tin colours",
              "Happy to, who settles the wording?"]


person158 = novel.person_of(EN_FIRST158, EN_LAST158, PINYIN158, ["Ye", "Shu", "Hong"], RARE158, COMMON158, GIVEN158,
                            rare_share=0.02)


WORDS158 = dict(person=person158, asks=(ASKS158, EN_ASKS158), deadlines=(DEADLINES158, EN_DEADLINES158),
                size_forms=(SIZE_FORMS158, EN_SIZE_FORMS158), deadline_forms=(DEADLINE_FORMS158, EN_DEADLINE_FORMS158),
                mend=novel.as_written)


content158 = novel.content_of(WORDS158, EN_FIRST158, EN_LAST158)


def when158(rng, k):
    return ui(rng, k, ["刚刚", "5分钟前", "16:24", "昨天 20:51"], ["just now", "5 min ago", "4:24 PM", "Yesterday 8:51 PM"])


def others158(rng, k, n):
    """n more people of the screen (pluckers, tasters, buyers) who are neither the asker nor a decoy."""
    return novel.others(rng, k, n, person158)


HAND158 = ("/usr/share/fonts/opentype/noto/NotoSerifCJK-Medium.ttc", 2, "/usr/share/fonts/opentype/noto/NotoSerifCJK-Medium.ttc", 2)
ESTATE158 = (["云雾岭茶园", "白鹭坡茶场", "凤栖山茶园"], ["Mistvale Tea Estate", "Heronslope Estate", "Kilncombe Tea Garden"])
ESTATE_MAIL158 = {"云雾岭茶园": "yunwuling-tea.cn", "白鹭坡茶场": "bailupo-tea.cn", "凤栖山茶园": "fengqishan-tea.cn",
                  "Mistvale Tea Estate": "mistvale-estate.com", "Heronslope Estate": "heronslope.co", "Kilncombe Tea Garden": "kilncombetea.com"}
ROOM158 = (["一叶品茗室", "竹影茶室"], ["The Leaf Room", "Pinebrook Tasting Room"])
BROKERS158 = (["恒丰茶叶经纪行", "岭南茶叶拍卖行"], ["Harrow & Teague Tea Brokers", "Southbank Leaf Brokers"])
BROKER_MAIL158 = {"恒丰茶叶经纪行": "paimai@hengfeng-tea.cn", "岭南茶叶拍卖行": "yangcha@lingnan-paimai.cn",
                  "Harrow & Teague Tea Brokers": "catalogue@harrowteague.co", "Southbank Leaf Brokers": "samples@southbankleaf.com"}
LIQUOR = [(196, 132, 40), (170, 96, 30), (214, 170, 70), (150, 150, 60)]  # amber, copper, gold and green cups


# ---------------------------------------------------------------- what the trade's pictures are drawn with

def tea_rows(c, x, y, w, h, rng):
    """A phone's photo of a hillside of tea: a misty sky, the slope, and the bushes clipped into their rows."""
    c.rect(x, y, w, h, rng.choice([(214, 224, 226), (196, 214, 230), (226, 222, 210)]), radius=6)
    c.rect(x, y + h * 0.3, w, h * 0.7, (58, 110, 58))
    d = 16
    for j in range(5):
        yy = y + h * 0.33 + j * h * 0.13
        if yy + d > y + h - 2:
            break
        shade = (84 + j * 9, 148 + j * 6, 68 + j * 3)
        i = 0
        while x + i * 13 + (j % 2) * 6 + d <= x + w - 2:
            c.circle(x + 2 + i * 13 + (j % 2) * 6, yy, d, shade)
            i += 1


def cup(c, x, y, d, liquor):
    """A white cupping bowl seen from above with its liquor."""
    c.circle(x, y, d, (246, 246, 242))
    c.circle(x + d * 0.13, y + d * 0.13, d * 0.74, liquor)
    c.circle(x + d * 0.28, y + d * 0.22, d * 0.16, mix(liquor, (255, 255, 255), 0.35))


# ---------------------------------------------------------------- looks

def cx_pluckers_chat(rng, scale, fonts):
    """The estate's pluckers' supervisors in a group chat on a phone: the clerk's leaf weigh-in card, the field
    manager @-mentioning a supervisor, chatter, then the asker (her name over her bubbles) with a photo of the rows
    now and then and the request; a supervisor answers quoting her; the phone's owner writes on the right, unnamed.
    The oldest messages scroll away when the request would not fit, the tall card first."""
    k = content158(rng, *novel.item(rng, CHAT158))
    _, th = gen.theme(rng)
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey = th["text"], th["grey"]
    d = k["decoys"]
    estate = pick(rng, k, *ESTATE158)
    gen.status_bar(c, th, rng)
    title = ui(rng, k, ["{e}·采摘组(%d)"], ["{e} pluckers (%d)"]).format(e=estate) % rng.randrange(12, 60)
    gen.title_bar(c, th, rng, 28, fit(c, title, 17, 280), "chrome")
    pieces = asked(rng, k, joined=rng.random() < 0.5).split("\n")
    plots = rng.sample(pick(rng, k, [["一号地块", "三号地块", "茶王坡", "老丛区"]], [["Block 1", "Block 3", "Top terrace", "Old bushes"]]), 3)
    kilos = [rng.randrange(180, 460) for _ in plots]
    items = [("time", ui(rng, k, ["周一 06:40"], ["Mon 6:40 AM"]), "time"),
             (d[4], "weigh", "meta"),
             (d[1], "@%s %s" % (d[2], pick(rng, k, ["明早六点在三号地块集合", "老丛区今天先别采，等露水干"],
                                            ["meet at block three, six sharp tomorrow", "leave the old bushes till the dew's off"])), "meta"),
             (d[2], pick(rng, k, CHATTER158, EN_CHATTER158), "meta"),
             ("time", when158(rng, k), "time")]
    if rng.random() < 0.6:
        items.append((k["asker"], "rows", "meta"))
    items.append((k["asker"], pick(rng, k, ["今年开采早，东西得提前备好", "去年那块是手写的，太简陋了"],
                                   ["The season's early this year, so we need to get ahead",
                                    "Last year's was handwritten and looked a bit sorry"]), "meta"))
    items += [(k["asker"], p, "body") for p in pieces]
    items.append((d[3], ui(rng, k, ["「{n}：{q}」\n"], ["\"{n}: {q}\"\n"]).format(n=k["asker"], q=fit(c, pieces[0], 11, 150))
                  + pick(rng, k, ACKS158, EN_ACKS158), "quote"))
    items.append(("me", pick(rng, k, ["我来排版，周三给大家看", "行，我晚上先弄"], ["I'll lay it out, you'll see it Wednesday",
                                                                   "Will make a start tonight"]), "meta"))

    def photo(c, name, text, role, y):
        tea_rows(c, 56, y, 200, 116, rng)
        return y + 128

    def weigh_card(c, name, text, role, y):
        w = 250
        h = 74 + 22 * len(plots)
        c.rect(56, y, w, h, th["other"], radius=8)
        c.text(68, y + 10, ui(rng, k, ["鲜叶过磅 · 今日"], ["Green leaf weigh-in · today"]), 12, grey, "chrome", bold=True)
        for j, (plot, kg) in enumerate(zip(plots, kilos)):
            yy = y + 34 + j * 22
            c.text(68, yy, plot, 13, fg, "meta")
            c.rect(150, yy + 6, kg // 6, 6, th["accent"], radius=3)
            c.text_right(56 + w - 12, yy, "%d kg" % kg, 13, fg, "meta")
        c.rect(68, y + h - 34, w - 24, 1, mix(th["other"], fg, 0.15))
        c.text(68, y + h - 26, ui(rng, k, ["合计"], ["Total"]), 13, fg, "meta", bold=True)
        c.text_right(56 + w - 12, y + h - 26, "%d kg" % sum(kilos), 13, fg, "meta", bold=True)
        return y + h + 12

    def feed(c, items, y):
        return chat_feed(c, items, y, th, d[0], k["asker"], special={"rows": photo, "weigh": weigh_card})

    chat_end(c, rng, k, th, feed, items)
    return c, k["truth"]


def cx_broker_forward(rng, scale, fonts):
    """A tasting room manager's mail open in its own desktop window: the toolbar, the subject, From (the asker) with
    her address, To (the designer) and Cc rows, the request with her signature under it, then the tea broker's mail
    she forwards, with its own From, Date, Subject and To lines, and the broker's price list attached."""
    k = content158(rng, *novel.item(rng, MAIL158), no_size=0.1)
    c = Canvas(1060, 800, scale, (255, 255, 255), fonts)
    fg, grey, rule = (28, 30, 36), (108, 112, 120), (224, 226, 230)
    accent = rng.choice([(0, 99, 177), (24, 120, 90), (150, 60, 40)])
    d = k["decoys"]
    me = d[0]
    estate = pick(rng, k, *ESTATE158)
    broker = pick(rng, k, *BROKERS158)
    subject = pick(rng, k, ["转发：拍卖样茶寄送须知 / {d}", "转发：下周拍卖安排（{d}）"],
                   ["Fwd: sample dispatch for the sale / {d}", "Fwd: next week's auction ({d})"]).format(d=k["deliverable"])
    # the window's own bar and toolbar
    c.rect(0, 0, c.w, 36, (236, 237, 240))
    for i, dot in enumerate([(236, 95, 90), (244, 190, 80), (98, 196, 84)]):
        c.circle(14 + i * 20, 12, 12, dot)
    c.text(90, 9, fit(c, subject, 13, c.w - 180), 13, grey, "chrome")
    c.rect(0, 36, c.w, 48, (248, 248, 250))
    c.rect(0, 84, c.w, 1, rule)
    x = 24
    for label in ui(rng, k, [["回复", "全部回复", "转发", "归档", "删除", "标记"]], [["Reply", "Reply all", "Forward", "Archive", "Delete", "Flag"]]):
        c.rect(x, 47, 16, 16, mix(accent, (255, 255, 255), 0.65), radius=4)
        c.text(x + 24, 47, label, 13, fg, "chrome")
        x += 48 + c.width(label, 13)
    # the header
    x, w = 40, c.w - 80
    c.text(x, 104, fit(c, subject, 20, w), 20, fg, "meta", bold=True)
    face(c, x, 146, 44, k["asker"])
    labels = ui(rng, k, [("发件人：", "收件人：", "抄送：")], [("From:", "To:", "Cc:")])
    lw = max(c.width(l, 12) for l in labels) + 8
    hx = x + 58
    local = rng.choice(["tasting", "leafroom", "cupping"])
    c.text(hx, 146, labels[0], 12, grey, "chrome")
    c.text(hx + lw, 145, k["asker"], 14, fg, "sender", bold=True)
    c.text(hx + lw + 8 + c.width(k["asker"], 14, True), 146, "<%s@%s>" % (local, ESTATE_MAIL158[estate]), 12, grey, "meta")
    c.text(hx, 168, labels[1], 12, grey, "chrome")
    c.text(hx + lw, 168, me, 12, fg, "meta")
    c.text(hx, 188, labels[2], 12, grey, "chrome")
    c.text(hx + lw, 188, ("%s; %s" if k["ui_en"] else "%s；%s") % (d[1], d[2]), 12, fg, "meta")
    c.text_right(x + w, 146, ui(rng, k, ["2025年3月24日 周一 10:18"], ["Mon 24 Mar 2025, 10:18"]), 12, grey, "time")
    c.rect(x, 216, w, 1, rule)
    # the request
    y = 234
    bw = w - 100
    y = lines_at(c, x, y, pick(rng, k, ["{n}，你好：", "{n}："], ["Hi {n},", "Morning {n},"]).format(n=me), 14, fg, "meta", bw) + 6
    context = pick(rng, k, ["经纪行的通知转给你看（见下面），我们这季有四个批次进拍卖。",
                            "下面是{b}发来的邮件，今年他们要我们自己把样茶包装好。"],
                   ["Forwarding the brokers' note below: we've four lots going into the sale this season.",
                    "See {b}'s mail underneath; this year they want our samples packed by us."]).format(b=broker)
    y = lines_at(c, x, y, context, 14, fg, "meta", bw, 1.6) + 4
    y = lines_at(c, x, y, asked(rng, k, joined=rng.random() < 0.6), 14, fg, "body", bw, 1.6) + 10
    y = lines_at(c, x, y, pick(rng, k, ["麻烦了！"], ["Many thanks,"]), 14, fg, "meta", bw) + 2
    c.text(x, y, k["asker"], 14, fg, "sender", bold=True)
    c.text(x, y + 22, ui(rng, k, ["{e} · 品茗室主管"], ["Tasting Room Manager · {e}"]).format(e=estate), 12, grey, "meta")
    c.text(x, y + 40, ui(rng, k, ["电话 0571-8{a} 转 {b}"], ["Tel +94 52 22{a}, ext. {b}"]).format(a=rng.randrange(1000000, 9999999),
                                                                                            b=rng.randrange(10, 99)), 12, grey, "meta")
    y += 80
    # the broker's mail
    c.text(x, y, ui(rng, k, ["---------- 转发的邮件 ----------"], ["---------- Forwarded message ----------"]), 12, grey, "meta")
    y += 24
    bmail = BROKER_MAIL158[broker]
    fwd = ui(rng, k, [[("发件人：", "{n} <{m}>"), ("日期：", "2025年3月21日 周五 16:05"), ("主题：", "第14期拍卖 样茶寄送须知"),
                       ("收件人：", "{a}")]],
             [[("From:", "{n} <{m}>"), ("Date:", "Fri, 21 Mar 2025 at 16:05"), ("Subject:", "Sale 14: sending your samples"),
               ("To:", "{a}")]])
    fw = max(c.width(label, 12) for label, _ in fwd) + 8
    for label, value in fwd:
        c.text(x, y, label, 12, grey, "meta")
        c.text(x + fw, y, value.format(n=d[3], m=bmail, a=k["asker"]), 12, grey, "meta")
        y += 20
    y += 10
    quoted = pick(rng, k, ["各位茶园：第14期拍卖定于4月7日举行。请于3月31日前将每个批次的样茶寄到我行，每批两罐，罐上注明批号、等级和净重。"
                           "图录会在拍卖前一周发给买家。如有疑问请联系我行{p}。"],
                  ["Dear estates, Sale 14 takes place on 7 April. Please send two sample tins for each lot to reach us by 31 "
                   "March, each marked with the lot number, grade and net weight. The catalogue goes to buyers a week before "
                   "the sale. Any questions, ask {p} in our office."]).format(p=d[4])
    top = y
    for line in wrap(c, quoted, 13, bw - 20):
        if y + 20 > c.h - 90:
            break
        c.text(x + 14, y, line, 13, grey, "quote")
        y += 21
    if y + 20 <= c.h - 90:
        c.text(x + 14, y + 4, "%s · %s" % (d[3], broker), 13, grey, "quote")
        y += 26
    c.rect(x, top - 2, 3, y - top, mix((255, 255, 255), accent, 0.45))
    # the broker's price list travels with the thread
    ay = min(y + 20, c.h - 64)
    c.rect(x, ay, 250, 50, (247, 248, 250), radius=6, outline=rule)
    c.rect(x + 12, ay + 12, 20, 26, (33, 115, 70), radius=3)
    c.text(x + 42, ay + 8, ui(rng, k, ["第14期 估价表.xlsx"], ["Sale14_valuations.xlsx"]), 12, fg, "meta")
    c.text(x + 42, ay + 27, "%d KB" % rng.randrange(40, 400), 11, grey, "meta")
    return c, k["truth"]


def cx_cupping_photo(rng, scale, fonts):
    """The tasting room's cupping bench photographed from above: the session's printed score sheet on its clipboard
    (the tasters and each lot's marks), a row of bowls with their liquor and the sample tins behind them with their
    lot numbers in pen, and an index card handwritten to the designer with the request, signed by the asker under
    it."""
    k = content158(rng, *novel.item(rng, BENCH158), no_size=0.15)
    wood = rng.choice([(156, 116, 76), (120, 86, 58), (186, 150, 108)])
    c = Canvas(1060, 800, scale, wood, fonts)
    d = k["decoys"]
    for i in range(70):  # the bench's grain
        y = rng.uniform(0, 800)
        c.rect(0, y, 1060, rng.uniform(1, 3), mix(wood, (60, 40, 24), rng.uniform(0.1, 0.3)))
    shade = mix(wood, (0, 0, 0), 0.4)
    ink = (36, 36, 42)
    # the clipboard and its score sheet
    bx, by, bw, bh = 36, 40, 480, 720
    c.rect(bx + 6, by + 8, bw, bh, shade, radius=10)
    c.rect(bx, by, bw, bh, (176, 146, 100), radius=10)
    px, py, pw = bx + 20, by + 44, bw - 40
    c.rect(px, py, pw, bh - 64, (252, 252, 249))
    c.rect(bx + bw / 2 - 70, by - 8, 140, 46, (150, 152, 158), radius=8)
    c.text(px + 18, py + 16, ui(rng, k, ["杯评记录"], ["CUPPING RECORD"]), 18, ink, "chrome", bold=True)
    c.text(px + 18, py + 46, ui(rng, k, ["日期：3月24日    场次：第2场"], ["Date: 24/3    Session 2"]), 12, ink, "chrome")
    tasters = [d[1], d[2]]
    c.text(px + 18, py + 68, fit(c, ui(rng, k, ["评茶员：{a}、{b}"], ["Tasters: {a}, {b}"]).format(a=tasters[0], b=tasters[1]), 12,
                                 pw - 36), 12, ink, "meta")
    heads = ui(rng, k, [["批号", "外形", "汤色", "香气", "滋味", "总分"]], [["Lot", "Leaf", "Liquor", "Aroma", "Taste", "Total"]])
    cols = [0, 96, 160, 224, 288, 352]
    ty = py + 100
    c.rect(px + 12, ty, pw - 24, 28, (236, 238, 232))
    for cx, h in zip(cols, heads):
        c.text(px + 20 + cx, ty + 6, h, 12, ink, "chrome", bold=True)
    lots = ["L-%d" % n for n in sorted(rng.sample(range(401, 499), 7))]
    pen = rng.choice([(30, 50, 140), (30, 30, 36), (130, 30, 40)])
    for i, lot in enumerate(lots):
        yy = ty + 34 + i * 40
        c.text(px + 20, yy + 8, lot, 13, ink, "meta")
        marks = [rng.randrange(6, 10) for _ in range(4)]
        for cx, m in zip(cols[1:5], marks):
            pen_text(c, HAND158, px + 30 + cx, yy + 4, str(m), 17, pen, "meta")
        pen_text(c, HAND158, px + 24 + cols[5], yy + 4, str(sum(marks) * 2 + rng.randrange(0, 12)), 17, pen, "meta")
        c.rect(px + 12, yy + 34, pw - 24, 1, (200, 202, 196))
    for cx in cols[1:]:
        c.rect(px + 12 + cx, ty, 1, 34 + 40 * len(lots), (200, 202, 196))
    yy = ty + 34 + 40 * len(lots) + 16
    c.text(px + 18, yy, ui(rng, k, ["备注："], ["Notes:"]), 12, ink, "chrome")
    note = pick(rng, k, ["{a}那批略带烟味，复评", "L-4 系列送{b}再看一次"], ["{a}'s lot a touch smoky, recup", "send the 400s to {b} again"])
    pen_text(c, HAND158, px + 70, yy - 4, in_pen(c, HAND158, fit, note.format(a=d[5], b=d[4]), 17, pw - 100), 17, pen, "meta")
    # the tasters sign the sheet at its foot
    sy = py + bh - 64 - 130
    for i, who in enumerate(tasters):
        c.text(px + 18, sy + i * 52, ui(rng, k, ["评茶员签字："], ["Taster's signature:"]), 12, ink, "chrome")
        c.rect(px + 150, sy + i * 52 + 18, pw - 180, 1, ink)
        pen_text(c, HAND158, px + 160, sy + i * 52 - 8, in_pen(c, HAND158, fit, who, 19, pw - 190), 19, pen, "meta")
    # the bowls and the tins behind them
    tx = 560
    for i in range(4):
        cup(c, tx + i * 116, 40, 92, rng.choice(LIQUOR))
    for i in range(4):
        x = tx + 8 + i * 116
        c.rect(x + 4, 150, 76, 60, shade, radius=6)
        c.rect(x, 146, 76, 60, (214, 216, 220), radius=6)
        c.rect(x + 6, 162, 64, 26, (250, 250, 244))
        pen_text(c, HAND158, x + 10, 164, lots[i], 15, pen, "meta")
    # the index card
    cx, cy, cw, ch = 556, 252, 460, 440
    c.rect(cx + 6, cy + 8, cw, ch, shade)
    c.rect(cx, cy, cw, ch, (253, 253, 250))
    c.rect(cx, cy + 48, cw, 2, (226, 118, 118))
    for j in range(9):
        c.rect(cx, cy + 88 + j * 36, cw, 1, (182, 202, 230))
    card_pen = rng.choice([(30, 50, 140), (30, 30, 36)])
    pen_text(c, HAND158, cx + 20, cy + 12, pick(rng, k, ["给 {n}（设计）："], ["For {n} (design):"]).format(n=d[0]), 19, card_pen, "meta")
    y = cy + 58
    for line in in_pen(c, HAND158, wrap, asked(rng, k, joined=True), 20, cw - 50):
        if y > cy + ch - 110:
            break
        pen_text(c, HAND158, cx + 22, y, line, 20, card_pen, "body")
        y += 36
    y += 4
    pen_text(c, HAND158, cx + 22, y, pick(rng, k, ["多谢！"], ["Cheers!"]), 19, card_pen, "meta")
    sign = "—— " + k["asker"]
    pen_text(c, HAND158, cx + cw - 40 - in_pen(c, HAND158, lambda c: c.width(sign, 20)), y + 40, sign, 20, card_pen, "sender")
    # a tasting spoon laid on the bench under the card
    c.draw.line([(c.px(640), c.px(742)), (c.px(900), c.px(760))], fill=(190, 192, 198), width=c.px(7))
    c.draw.ellipse([c.px(586), c.px(722), c.px(650), c.px(762)], fill=(204, 206, 212))
    photographed(c, rng)
    return c, k["truth"]


def cx_factory_popups(rng, scale, fonts):
    """The tea factory's process monitor on the shift lead's desktop (the withering troughs, the rollers, the dryer's
    inlet temperature, the day's batches with their leaders) and the team chat's pop-ups stacked down its right-hand
    side: a colleague's line in the factory channel, the asker's message in the print and design channel (her name
    its title) with the request and a reply box, a blending trial's reminder with its organiser."""
    k = content158(rng, *novel.item(rng, FACTORY158))
    dark = rng.random() < 0.5
    bg, panel, fg, grey = ((22, 28, 26), (34, 42, 40), (226, 232, 228), (146, 156, 152)) if dark else \
        ((236, 240, 238), (255, 255, 255), (28, 34, 32), (110, 118, 114))
    c = Canvas(1360, 800, scale, bg, fonts)
    accent = rng.choice([(64, 170, 110), (220, 150, 40), (60, 150, 210)])
    d = k["decoys"]
    lead = d[5]
    estate = pick(rng, k, *ESTATE158)
    c.rect(0, 0, c.w, 52, mix(bg, (0, 0, 0), 0.3) if dark else (255, 255, 255))
    c.text(22, 15, fit(c, ui(rng, k, ["{e} · 制茶车间监控"], ["{e} · factory monitor"]).format(e=estate), 17, 420), 17, fg, "chrome", bold=True)
    c.text(470, 18, ui(rng, k, ["实时   批次   设备   报警"], ["Live   Batches   Machines   Alarms"]), 13, grey, "chrome")
    face(c, c.w - 48, 10, 32, lead)
    c.text_right(c.w - 58, 17, lead, 13, fg, "meta")
    # the troughs
    c.text(24, 70, ui(rng, k, ["萎凋槽"], ["Withering troughs"]), 15, fg, "chrome", bold=True)
    for i in range(6):
        x, y = 24 + (i % 3) * 290, 100 + (i // 3) * 104
        c.rect(x, y, 276, 92, panel, radius=8)
        c.text(x + 14, y + 10, ui(rng, k, ["{n}号槽"], ["Trough {n}"]).format(n=i + 1), 13, grey, "chrome")
        c.text(x + 14, y + 36, "%d°C" % rng.randrange(24, 32), 24, fg, "meta", bold=True)
        c.text(x + 120, y + 40, ui(rng, k, ["湿度 {h}%"], ["RH {h}%"]).format(h=rng.randrange(55, 80)), 13, fg, "meta")
        c.text(x + 120, y + 62, ui(rng, k, ["已萎凋 {t} 小时"], ["{t} h withered"]).format(t=rng.randrange(4, 16)), 12, grey, "meta")
        c.rect(x + 250, y + 14, 12, 12, accent if rng.random() < 0.8 else (220, 80, 60), radius=6)
    # the dryer's inlet temperature
    gx, gy, gw, gh = 24, 322, 560, 220
    c.rect(gx, gy, gw, gh, panel, radius=8)
    c.text(gx + 16, gy + 12, ui(rng, k, ["烘干机进风温度（°C）"], ["Dryer inlet (°C)"]), 13, fg, "chrome", bold=True)
    for j, t in enumerate(("120", "110", "100")):
        yy = gy + 50 + j * 52
        c.text(gx + 16, yy - 8, t, 11, grey, "chrome")
        c.rect(gx + 50, yy, gw - 70, 1, mix(panel, fg, 0.12))
    points = []
    v = rng.uniform(0.3, 0.7)
    for i in range(40):
        v = min(0.95, max(0.05, v + rng.uniform(-0.08, 0.08)))
        points.append((c.px(gx + 52 + i * (gw - 74) / 39), c.px(gy + 50 + v * 104)))
    c.draw.line(points, fill=accent, width=max(1, c.px(2)))
    for j, t in enumerate(("06:00", "08:00", "10:00", "12:00")):
        c.text(gx + 50 + j * (gw - 110) / 3, gy + gh - 24, t, 11, grey, "time")
    # the rollers
    rx = gx + gw + 16
    c.rect(rx, gy, 290, gh, panel, radius=8)
    c.text(rx + 16, gy + 12, ui(rng, k, ["揉捻机"], ["Rollers"]), 13, fg, "chrome", bold=True)
    for j in range(3):
        yy = gy + 48 + j * 54
        c.text(rx + 16, yy, ui(rng, k, ["{n}号机"], ["Roller {n}"]).format(n=j + 1), 13, fg, "meta")
        left = rng.randrange(3, 40)
        c.rect(rx + 16, yy + 24, 250, 8, mix(panel, fg, 0.1), radius=4)
        c.rect(rx + 16, yy + 24, 250 * left / 45, 8, accent, radius=4)
        c.text_right(rx + 266, yy, ui(rng, k, ["剩 {m} 分钟"], ["{m} min left"]).format(m=left), 12, grey, "meta")
    # today's batches
    ty = gy + gh + 16
    c.rect(24, ty, 866, c.h - ty - 20, panel, radius=8)
    heads = ui(rng, k, [["批次", "茶类", "鲜叶(kg)", "工序", "班组长"]], [["Batch", "Tea", "Leaf (kg)", "Stage", "Leader"]])
    xs = [44, 170, 330, 460, 620]
    for x, h in zip(xs, heads):
        c.text(x, ty + 14, h, 12, grey, "chrome", bold=True)
    kinds = ui(rng, k, [["红茶", "绿茶", "白茶"]], [["Black", "Green", "White"]])
    stages = ui(rng, k, [["萎凋", "揉捻", "发酵", "烘干"]], [["Withering", "Rolling", "Oxidising", "Drying"]])
    leaders = [d[1], d[2]] + others158(rng, k, 2)
    y = ty + 44
    for i, who in enumerate(leaders):
        if y + 30 > c.h - 24:
            break
        c.rect(40, y - 8, 834, 1, mix(panel, fg, 0.1))
        row = ["B%03d" % rng.randrange(100, 999), rng.choice(kinds), str(rng.randrange(300, 1400)), rng.choice(stages), who]
        for x, v in zip(xs, row):
            c.text(x, y, v, 13, fg, "meta")
        y += 36
    # the chat's pop-ups down the right
    px, pw = c.w - 440, 410
    card, cfg, cgrey = ((48, 54, 60), (234, 238, 240), (160, 166, 172)) if dark else ((255, 255, 255), (26, 28, 32), (112, 116, 124))
    chat = ui(rng, k, ["叶信"], ["LeafChat"])
    y = 70

    def pop(title, app, lines, role, when, height_extra=0, title_role="meta"):
        nonlocal y
        h = 66 + 20 * len(lines) + height_extra
        c.rect(px + 3, y + 5, pw, h, mix(bg, (0, 0, 0), 0.35 if dark else 0.1), radius=10)
        c.rect(px, y, pw, h, card, radius=10)
        c.rect(px + 14, y + 14, 16, 16, accent, radius=4)
        c.text(px + 38, y + 14, fit(c, app, 11, pw - 130), 11, cgrey, "chrome")
        c.text_right(px + pw - 14, y + 14, when, 11, cgrey, "time")
        c.text(px + 14, y + 38, fit(c, title, 14, pw - 28), 14, cfg, title_role, bold=True)
        yy = y + 62
        for line in lines:
            c.text(px + 14, yy, line, 13, cfg, role)
            yy += 20
        y += h + 12
        return yy

    floor = "%s · %s" % (chat, ui(rng, k, ["#车间", "#制茶一线"], ["#factory-floor", "#shift"]))
    pop(d[1], floor, [fit(c, "@%s %s" % (d[2], pick(rng, k, CHATTER158, EN_CHATTER158)), 13, pw - 28)], "meta",
        ui(rng, k, ["现在"], ["now"]))
    design = "%s · %s" % (chat, ui(rng, k, ["#印刷与设计"], ["#print-and-design"]))
    lines = wrap(c, asked(rng, k, joined=rng.random() < 0.6), 13, pw - 28)
    yy = pop(k["asker"], design, lines, "body", ui(rng, k, ["2分钟前"], ["2m ago"]), 44, "sender")
    c.rect(px + 14, yy + 6, pw - 28, 30, mix(card, cfg, 0.06), radius=6)
    c.text(px + 24, yy + 12, ui(rng, k, ["回复…"], ["Reply…"]), 12, cgrey, "chrome")
    if y + 110 < c.h - 20:
        pop(ui(rng, k, ["提醒：周三 14:00 拼配试饮"], ["Reminder: blending trial Wed 2:00 PM"]), ui(rng, k, ["日历"], ["Calendar"]),
            [fit(c, ui(rng, k, ["组织者：{n} · 拼配间"], ["Organiser: {n} · blending room"]).format(n=d[3]), 13, pw - 28)], "meta",
            ui(rng, k, ["15分钟前"], ["15m ago"]))
    return c, k["truth"]


def cx_estate_record(rng, scale, fonts):
    """The estate's office system open on a materials request: its approval steps across the top (submitted by the
    asker, approved by the department head, taken by the designer), label and value rows (requested by the asker,
    her department, cost centre, the designer, the approver, the size and the date needed), the details with the
    request, and a colleague's comment @-mentioning another; other people's requests in a list on the right."""
    k = content158(rng, *novel.item(rng, RECORD158), no_size=0.1, no_deadline=0.1)
    c = Canvas(1300, 780, scale, (240, 242, 240), fonts)
    fg, grey, rule = (30, 36, 34), (110, 118, 114), (220, 224, 222)
    accent = rng.choice([(46, 125, 50), (0, 105, 120), (160, 100, 20)])
    d = k["decoys"]
    me = d[5]
    c.rect(0, 0, 210, c.h, mix(accent, (0, 0, 0), 0.5))
    c.text(22, 18, ui(rng, k, ["茶园管家"], ["LeafLedger"]), 18, (255, 255, 255), "chrome", bold=True)
    for i, m in enumerate(ui(rng, k, [["首页", "采摘记录", "加工批次", "库存", "物料申请", "审批中心", "报表"]],
                             [["Home", "Plucking log", "Factory batches", "Stock", "Materials requests", "Approvals", "Reports"]])):
        if i == 4:
            c.rect(0, 72 + i * 44, 210, 42, mix(accent, (0, 0, 0), 0.25))
        c.text(24, 84 + i * 44, m, 13, (236, 242, 238), "chrome", bold=i == 4)
    c.rect(210, 0, c.w - 210, 54, (255, 255, 255))
    c.rect(210, 54, c.w - 210, 1, rule)
    no = "WQ-2025-%04d" % rng.randrange(100, 9999)
    c.text(232, 18, ui(rng, k, ["物料申请 / {n}"], ["Materials requests / {n}"]).format(n=no), 13, grey, "chrome")
    face(c, c.w - 46, 11, 32, me)
    c.text_right(c.w - 56, 18, me, 13, fg, "meta")
    px, pw = 232, 720
    c.rect(px, 72, pw, c.h - 90, (255, 255, 255), radius=6, outline=rule)
    title = capital(k["deliverable"])
    c.text(px + 24, 92, fit(c, title, 19, pw - 180), 19, fg, "meta", bold=True)
    chip(c, px + pw - 120, 94, ui(rng, k, ["设计中"], ["In design"]), 12, (255, 255, 255), accent, "chrome")
    # the approval steps
    steps = [(ui(rng, k, ["提交"], ["Submitted"]), k["asker"], True), (ui(rng, k, ["部门审批"], ["Dept. approval"]), d[1], True),
             (ui(rng, k, ["设计接单"], ["Design"]), d[0], False), (ui(rng, k, ["验收"], ["Sign-off"]), "", False)]
    sw = (pw - 48) / len(steps)
    sy = 140
    c.rect(px + 24 + sw / 2, sy + 11, sw * (len(steps) - 1), 2, rule)
    for i, (label, who, done) in enumerate(steps):
        x = px + 24 + i * sw + sw / 2
        c.circle(x - 11, sy, 24, accent if done else (mix(accent, (255, 255, 255), 0.6) if who else rule))
        if done:  # a tick, drawn: not every case's font has the mark
            c.draw.line([(c.px(x - 5), c.px(sy + 12)), (c.px(x - 1), c.px(sy + 16)), (c.px(x + 6), c.px(sy + 7))], fill=(255, 255, 255),
                        width=max(1, c.px(2)))
        else:
            c.text(x - 3, sy + 4, str(i + 1), 12, (255, 255, 255) if who else grey, "chrome")
        c.text(x - c.width(label, 12) / 2, sy + 32, label, 12, fg, "chrome")
        if who:
            c.text(x - min(c.width(who, 11), sw - 10) / 2, sy + 50, fit(c, who, 11, sw - 10), 11, grey, "meta")
    c.rect(px + 24, sy + 80, pw - 48, 1, rule)
    dept = pick(rng, k, ["品茗室", "加工厂", "茶园部", "出口部"], ["Tasting room", "Factory", "Field office", "Export desk"])
    rows = [(ui(rng, k, ["申请人"], ["Requested by"]), k["asker"], "sender"),
            (ui(rng, k, ["所属部门"], ["Department"]), dept, "meta"),
            (ui(rng, k, ["成本中心"], ["Cost centre"]), "CC-%d" % rng.randrange(1100, 1990), "meta"),
            (ui(rng, k, ["设计负责人"], ["Designer"]), d[0], "meta"),
            (ui(rng, k, ["审批人"], ["Approved by"]), d[1], "meta"),
            (ui(rng, k, ["成品尺寸"], ["Finished size"]), dash(k["size_text"]), "body"),
            (ui(rng, k, ["需要日期"], ["Needed by"]), dash(due(k)), "body")]
    y = face_rows(c, px + 24, sy + 98, rows, (k["asker"], d[0], d[1]), 140, pw - 200, fg, grey, step=34)
    c.rect(px + 24, y + 2, pw - 48, 1, rule)
    c.text(px + 24, y + 16, ui(rng, k, ["申请说明"], ["Details"]), 14, grey, "chrome")
    c.rect(px + 24, y + 42, pw - 48, 104, (249, 250, 249), radius=4, outline=rule)
    why = pick(rng, k, ["旧的那版是好几年前做的了，颜色也对不上。", "上次年检时审核员提过这件事。"],
               ["The old one dates back years and the colours are off.", "The auditors brought it up at the last inspection."])
    yy = lines_at(c, px + 38, y + 54, why, 14, fg, "meta", pw - 76, 1.6)
    lines_at(c, px + 38, yy, asked(rng, k, size=False, deadline=False), 14, fg, "body", pw - 76, 1.6)
    y += 162
    c.text(px + 24, y, ui(rng, k, ["评论"], ["Comments"]), 14, grey, "chrome")
    y += 28
    face(c, px + 24, y, 28, d[3])
    c.text(px + 62, y, fit(c, d[3], 13, 300), 13, fg, "meta", bold=True)
    c.text_right(px + pw - 24, y + 1, when158(rng, k), 11, grey, "time")
    c.text(px + 62, y + 22, fit(c, "@%s %s" % (d[4], pick(rng, k, ["预算从包装费里出，已确认", "去年的文件在共享盘“包装”文件夹"],
                                                               ["paid from the packaging budget, confirmed",
                                                                "last year's files are in the Packaging folder"])), 13, pw - 110), 13, fg, "meta")
    # other requests
    sx = px + pw + 20
    sw2 = c.w - sx - 24
    c.rect(sx, 72, sw2, 420, (255, 255, 255), radius=6, outline=rule)
    c.text(sx + 18, 90, ui(rng, k, ["最近的申请"], ["Recent requests"]), 15, fg, "chrome", bold=True)
    recent = pick(rng, k, [["茶箱封箱胶带", "品茗室桌卡", "采茶工胸牌", "样茶袋贴纸"]],
                  [["Chest sealing tape", "Tasting table cards", "Plucker ID badges", "Sample bag stickers"]])
    people = [d[2], d[4]] + others158(rng, k, 2)
    states = ui(rng, k, [["已完成", "审批中", "已驳回"]], [["Done", "Pending", "Declined"]])
    y = 128
    for what, who in zip(recent, people):
        c.text(sx + 18, y, "WQ-2025-%04d" % rng.randrange(100, 9999), 11, grey, "chrome")
        c.text(sx + 18, y + 18, fit(c, what, 13, sw2 - 36), 13, fg, "meta")
        c.text(sx + 18, y + 40, fit(c, "%s · %s" % (who, rng.choice(states)), 12, sw2 - 36), 12, grey, "meta")
        c.rect(sx + 18, y + 70, sw2 - 36, 1, rule)
        y += 88
    return c, k["truth"]


def cx_circle_post(rng, scale, fonts):
    """A tea circle's post in a community app on a phone: the circle's name and an admin's pin notice, the post's
    byline ("posted by" the asker), its title, the request with three photos of cups under it, then the comments:
    the designer answering her, a member @-mentioning another, a third's chatter; the comment box at the foot."""
    k = content158(rng, *novel.item(rng, CIRCLE158))
    _, th = gen.theme(rng)
    c = Canvas(390, 844, scale, th["panel"], fonts)
    fg, grey, rule = th["text"], th["grey"], th["rule"]
    d = k["decoys"]
    room = pick(rng, k, *ROOM158)
    gen.status_bar(c, dict(th, bar=th["panel"]), rng)
    c.rect(0, 28, c.w, 46, th["panel"])
    c.text(14, 39, "<", 18, fg, "chrome")
    circle = ui(rng, k, ["茶友圈"], ["Tea Circles"])
    c.text((c.w - c.width(circle, 16, True)) / 2, 40, circle, 16, fg, "chrome", bold=True)
    c.text_right(c.w - 14, 38, "···", 18, fg, "chrome")
    c.rect(0, 74, c.w, 1, rule)
    x, w = 16, c.w - 32
    group = pick(rng, k, ["{r}·茶友会", "{r}老茶客"], ["{r} regulars", "Friends of {r}"]).format(r=room)
    c.rect(x, 88, 34, 34, th["accent"], radius=8)
    c.text(x + 44, 86, fit(c, group, 14, w - 110), 14, fg, "meta", bold=True)
    c.text(x + 44, 106, ui(rng, k, ["{n} 位成员"], ["{n} members"]).format(n=rng.randrange(180, 2600)), 11, grey, "chrome")
    c.rect(c.w - 80, 92, 64, 26, None, radius=13, outline=th["accent"])
    c.text(c.w - 66, 97, ui(rng, k, ["已加入"], ["Joined"]), 12, th["accent"], "chrome")
    y = 136
    c.rect(x, y, w, 26, mix(th["panel"], th["accent"], 0.1), radius=4)
    c.text(x + 10, y + 5, fit(c, ui(rng, k, ["管理员 {n} 置顶了此帖"], ["Pinned by admin {n}"]).format(n=d[4]), 12, w - 20), 12, grey, "meta")
    y += 40
    face(c, x, y, 40, k["asker"])
    byline = ui(rng, k, ["由 {n} 发布"], ["Posted by {n}"]).format(n=k["asker"])
    named(c, x + 50, y + 1, fit(c, byline, 14, w - 60), k["asker"], 14, fg, "meta", bold=True)
    c.text(x + 50, y + 22, ui(rng, k, ["2小时前 · 来自 {r}"], ["2 h ago · in {r}"]).format(r=fit(c, group, 11, 160)), 11, grey, "time")
    y += 54
    title = capital(pick(rng, k, ["【求设计】{d}", "关于咱们的{d}"], ["Design help: {d}", "Our {d}"]).format(d=k["deliverable"]))
    y = lines_at(c, x, y, title, 17, fg, "meta", w, 1.4, bold=True) + 4
    context = pick(rng, k, ["下个月茶会人多，品茗室想把东西弄得像样一点。", "老茶客们聊了好几次，今年终于定下来了。"],
                   ["The tasting room's busy next month, so we'd like things to look their best.",
                    "The regulars have talked about this for ages and it's finally happening."])
    y = lines_at(c, x, y, context, 15, fg, "meta", w, 1.5)
    y = lines_at(c, x, y, asked(rng, k, joined=rng.random() < 0.5), 15, fg, "body", w, 1.5) + 8
    pw = (w - 16) / 3
    for i in range(3):
        c.rect(x + i * (pw + 8), y, pw, pw * 0.8, mix(th["panel"], (120, 90, 60), 0.25), radius=6)
        cup(c, x + i * (pw + 8) + pw * 0.18, y + pw * 0.1, pw * 0.62, rng.choice(LIQUOR))
    y += pw * 0.8 + 12
    likes = rng.randrange(8, 140)
    c.text(x, y, ui(rng, k, ["赞 {l}    评论 3    分享"], ["{l} likes    3 comments    Share"]).format(l=likes), 12, grey, "chrome")
    y += 30
    c.rect(0, y, c.w, 8, mix(th["panel"], fg, 0.05))
    y += 20
    c.text(x, y, ui(rng, k, ["评论"], ["Comments"]), 14, fg, "chrome", bold=True)
    y += 30
    comments = [(d[0], ui(rng, k, ["回复 {n}："], ["Replying to {n}: "]).format(n=k["asker"]) + pick(rng, k, ACKS158, EN_ACKS158)),
                (d[1], "@%s %s" % (d[2], pick(rng, k, ["周六的茶会你带那套青瓷来？", "上次那款老枞还有吗"],
                                               ["bringing the celadon set on Saturday?", "any of that old-bush oolong left?"]))),
                (d[3], pick(rng, k, CHATTER158, EN_CHATTER158))]
    bottom = c.h - 60
    stamps = ui(rng, k, [["1小时前", "40分钟前", "12分钟前"]], [["1 h ago", "40 min ago", "12 min ago"]])
    for (who, text), stamp in zip(comments, stamps):
        lines = wrap(c, text, 13, w - 44)
        if y + 24 + 20 * len(lines) > bottom:
            break
        face(c, x, y, 32, who)
        c.text(x + 44, y, fit(c, who, 13, w - 120), 13, grey, "meta", bold=True)
        c.text_right(x + w, y + 1, stamp, 11, grey, "time")
        yy = y + 22
        for line in lines:
            c.text(x + 44, yy, line, 13, fg, "meta")
            yy += 20
        y = yy + 16
    c.rect(0, c.h - 56, c.w, 56, th["bar"])
    c.rect(0, c.h - 56, c.w, 1, rule)
    c.rect(14, c.h - 46, c.w - 110, 36, th["bg"], radius=18)
    c.text(30, c.h - 38, ui(rng, k, ["说点什么…"], ["Add a comment…"]), 13, grey, "chrome")
    c.text_right(c.w - 18, c.h - 38, ui(rng, k, ["发送"], ["Send"]), 14, th["accent"], "chrome")
    return c, k["truth"]


def cx_session_transcript(rng, scale, fonts):
    """A cupping session's recording in a phone's recorder app, transcribed line by line as "name: text" under a
    timestamp: the head taster on the lots, another taster on a liquor, the asker (her name before her words) with
    the request, the designer's answer; the recording's title, who recorded it, the waveform and the player's
    controls."""
    k = content158(rng, *novel.item(rng, MEMO158), no_size=0.12)
    dark = rng.random() < 0.4
    bg, fg, grey, rule = ((16, 16, 18), (232, 232, 236), (140, 140, 148), (48, 48, 54)) if dark else \
        ((252, 252, 252), (24, 24, 28), (120, 120, 128), (226, 226, 230))
    accent = rng.choice([(230, 80, 60), (40, 130, 230), (40, 160, 110)])
    c = Canvas(390, 844, scale, bg, fonts)
    d = k["decoys"]
    owner = d[5]
    gen.status_bar(c, dict(text=fg, bar=bg), rng)
    c.text(14, 40, ui(rng, k, ["< 录音"], ["< Recordings"]), 15, accent, "chrome")
    c.text_right(c.w - 16, 40, ui(rng, k, ["编辑"], ["Edit"]), 15, accent, "chrome")
    x, w = 18, c.w - 36
    title = pick(rng, k, ["周一开汤复盘", "春茶杯评 第二场"], ["Monday cupping debrief", "Spring lots, session two"])
    c.text(x, 74, fit(c, title, 21, w), 21, fg, "meta", bold=True)
    c.text(x, 106, fit(c, ui(rng, k, ["3月24日 16:02 · 18:37 · {n} 录制"], ["24 Mar, 4:02 PM · 18:37 · recorded by {n}"]).format(n=owner),
                       12, w), 12, grey, "meta")
    # the waveform and the player
    for i in range(70):
        hgt = rng.uniform(4, 36)
        c.rect(x + i * 5, 160 - hgt / 2, 3, hgt, accent if i < 24 else mix(bg, fg, 0.3), radius=1)
    c.text(x, 188, "06:12", 11, grey, "time")
    c.text_right(x + w, 188, "-12:25", 11, grey, "time")
    c.circle(c.w / 2 - 24, 210, 48, accent)
    c.rect(c.w / 2 - 8, 224, 6, 20, (255, 255, 255))
    c.rect(c.w / 2 + 3, 224, 6, 20, (255, 255, 255))
    c.text(c.w / 2 - 110, 224, "-15", 14, fg, "chrome")
    c.text(c.w / 2 + 86, 224, "+15", 14, fg, "chrome")
    tabs = ui(rng, k, [["转写", "摘要", "笔记"]], [["Transcript", "Summary", "Notes"]])
    tx = x
    for i, t in enumerate(tabs):
        c.text(tx, 276, t, 14, fg if i == 0 else grey, "chrome", bold=i == 0)
        if i == 0:
            c.rect(tx, 298, c.width(t, 14, True), 3, accent)
        tx += c.width(t, 14, True) + 28
    c.rect(0, 302, c.w, 1, rule)
    sep = ": " if k["english"] else "："
    lots = pick(rng, k, ["四一二那批香气最好，四一五有点闷，回头复评。", "今天六个批次，红茶那两批发酵偏重了。"],
                ["Four-twelve has the best nose, four-fifteen's a bit flat, we'll recup it.",
                 "Six lots today; the two black ones are over-oxidised."])
    liquor = pick(rng, k, ["同意，{n}那边送来的汤色偏暗。", "我觉得叶底还行，就是有点碎。"],
                  ["Agreed, the liquor from {n}'s garden is dark.", "Infused leaf's fine, just a bit broken."]).format(n=d[4])
    context = pick(rng, k, ["顺带说一句，", "对了，"], ["One more thing,", "Oh, and"])
    request = asked(rng, k, joined=True)
    spoken = context + " " + request[0].lower() + request[1:] if k["english"] else context + request
    segments = [("00:14", d[1], lots, "meta"), ("01:02", d[2], liquor, "meta"),
                ("05:40", k["asker"], spoken, "body"),
                ("06:11", d[0], pick(rng, k, ACKS158, EN_ACKS158), "meta"),
                ("06:30", d[1], pick(rng, k, CHATTER158, EN_CHATTER158), "meta"),
                ("07:02", d[3], pick(rng, k, ["下周三那场改在拼配间，记得把秤带过去。", "{n}说新到的白瓷碗周五能送来。"],
                                     ["Wednesday's session moves to the blending room, bring the scales.",
                                      "{n} says the new white bowls arrive Friday."]).format(n=d[4]), "meta")]
    y = 318
    for stamp, who, text, role in segments:
        lines = wrap(c, who + sep + text, 15, w - 14)  # the name is set in bold, a little wider than wrap measures
        if y + 22 + 24 * len(lines) > c.h - 20:
            break
        c.text(x, y, stamp, 11, grey, "time")
        y += 20
        for j, line in enumerate(lines):
            if j == 0 and line.startswith(who):
                c.text(x, y, who + sep.rstrip(), 15, fg, "sender" if who == k["asker"] else "meta", bold=True)
                rest = line[len(who) + len(sep):]
                if rest.strip():
                    c.text(x + c.width(who + sep, 15, True), y, rest, 15, fg, role)
            else:
                c.text(x, y, line, 15, fg, role)
            y += 24
        y += 12
    return c, k["truth"]


def cx_planning_invite(rng, scale, fonts):
    """A desktop calendar's week with an invitation open in the panel beside it: "X invited you" over the event (the
    asker, also the organiser in the guest list), its time and room, the guests with their answers, the notes with
    the request and the answer buttons; the week's other events carry other people's names; the event's own time is
    not the deadline."""
    k = content158(rng, *novel.item(rng, INVITE158))
    c = Canvas(1320, 820, scale, (255, 255, 255), fonts)
    fg, grey, rule = (32, 33, 36), (112, 116, 122), (228, 230, 232)
    accent = rng.choice([(11, 128, 67), (3, 105, 161), (180, 80, 20)])
    d = k["decoys"]
    me = d[0]
    c.rect(0, 0, c.w, 56, (255, 255, 255))
    c.rect(0, 56, c.w, 1, rule)
    c.rect(20, 14, 28, 28, accent, radius=6)
    c.text(60, 15, ui(rng, k, ["日历"], ["Calendar"]), 19, fg, "chrome")
    c.text(170, 19, ui(rng, k, ["今天   <   >   2025年3月 第13周"], ["Today   <   >   March 2025, week 13"]), 14, fg, "chrome")
    face(c, c.w - 48, 12, 32, me)
    c.text_right(c.w - 58, 19, me, 13, grey, "meta")
    # the week
    gx, top, hour = 70, 110, 64
    days = ui(rng, k, [["周一 24", "周二 25", "周三 26", "周四 27", "周五 28"]], [["Mon 24", "Tue 25", "Wed 26", "Thu 27", "Fri 28"]])
    dw = 162
    for i, day in enumerate(days):
        c.text(gx + i * dw + 10, 74, day, 13, accent if i == 1 else grey, "chrome", bold=i == 1)
    for j, h in enumerate(range(9, 19)):
        y = top + j * hour
        c.text(18, y - 7, "%02d:00" % h, 11, grey, "time")
        c.rect(gx, y, dw * 5, 1, rule)
    for i in range(6):
        c.rect(gx + i * dw, top, 1, hour * 10, rule)
    title = capital(pick(rng, k, ["{d} 碰头", "聊聊{d}"], ["{d}: planning", "Talk through the {d}"]).format(d=k["deliverable"]))
    plain = [(0, 9.5, 1, pick(rng, k, ["采摘进度会"], ["Plucking round-up"])),
             (0, 14, 1.5, pick(rng, k, ["与 {n} 对样"], ["Samples with {n}"]).format(n=d[3])),
             (2, 10, 1, pick(rng, k, ["红茶分级评审"], ["Grading: black teas"])),
             (3, 15, 1, pick(rng, k, ["{n} 来访"], ["Visit: {n}"]).format(n=d[4])),
             (4, 11, 2, pick(rng, k, ["茶厂安全检查"], ["Factory safety walk"]))]
    colours = [(220, 238, 224), (226, 236, 250), (252, 236, 214), (238, 230, 250)]
    for day, start, length, text in plain:
        x, y = gx + day * dw + 4, top + (start - 9) * hour + 2
        col = rng.choice(colours)
        c.rect(x, y, dw - 8, length * hour - 4, col, radius=4)
        c.rect(x, y, 3, length * hour - 4, mix(col, (0, 0, 0), 0.4))
        for j, line in enumerate(wrap(c, text, 12, dw - 22)[:int(length * 2)]):
            c.text(x + 10, y + 6 + j * 17, line, 12, fg, "meta")
    ex, ey = gx + 1 * dw + 4, top + 4 * hour + 2
    c.rect(ex, ey, dw - 8, hour - 4, accent, radius=4)
    for j, line in enumerate(wrap(c, title, 12, dw - 22)[:2]):
        c.text(ex + 8, ey + 6 + j * 17, line, 12, (255, 255, 255), "meta", bold=True)
    # the invitation
    px = gx + 5 * dw + 24
    pw = c.w - px - 24
    c.rect(px - 12, 57, 1, c.h - 57, rule)
    y = 76
    face(c, px, y, 36, k["asker"])
    verb = ui(rng, k, ["{n} 邀请你参加"], ["{n} invited you"]).format(n=k["asker"])
    named(c, px + 46, y + 8, fit(c, verb, 14, pw - 50), k["asker"], 14, fg, "meta", bold=True)
    y += 54
    y = lines_at(c, px, y, title, 19, fg, "meta", pw, 1.35, bold=True) + 6
    c.text(px, y, ui(rng, k, ["3月25日 周二 13:00 – 14:00"], ["Tue 25 Mar · 1:00 – 2:00 PM"]), 13, grey, "time")
    y += 24
    c.text(px, y, pick(rng, k, ["品茗室二楼 · 长桌"], ["Tasting room, upstairs, long table"]), 13, grey, "meta")
    y += 34
    guests = [(k["asker"], ui(rng, k, ["组织者"], ["Organiser"])), (me, ui(rng, k, ["待回复"], ["Awaiting"])),
              (d[1], ui(rng, k, ["已接受"], ["Yes"])), (d[2], ui(rng, k, ["可能"], ["Maybe"]))]
    c.text(px, y, ui(rng, k, ["{n} 位参与者"], ["{n} guests"]).format(n=len(guests)), 13, fg, "chrome", bold=True)
    y += 26
    for who, state in guests:
        face(c, px, y, 26, who)
        c.text(px + 36, y + 4, fit(c, who, 13, pw - 130), 13, fg, "meta")
        c.text_right(px + pw, y + 5, state, 11, grey, "chrome")
        y += 34
    y += 8
    c.rect(px, y, pw, 1, rule)
    y += 14
    c.text(px, y, ui(rng, k, ["说明"], ["Notes"]), 13, fg, "chrome", bold=True)
    y += 24
    context = pick(rng, k, ["开汤会前大家一起把物料过一遍。", "顺便把今年的茶样也带来看看。"],
                   ["Let's go through the print bits together before the season starts.", "Bring this year's samples along too."])
    y = lines_at(c, px, y, context, 13, fg, "meta", pw, 1.55)
    y = lines_at(c, px, y, asked(rng, k, joined=rng.random() < 0.5), 13, fg, "body", pw, 1.55) + 10
    c.rect(px, y, pw, 40, (247, 248, 250), radius=6, outline=rule)
    c.rect(px + 10, y + 9, 18, 22, (219, 68, 55), radius=3)
    c.text(px + 38, y + 11, fit(c, ui(rng, k, ["去年的样稿.pdf"], ["last-years-version.pdf"]), 12, pw - 50), 12, fg, "meta")
    bx = px
    for label in ui(rng, k, [["接受", "暂定", "拒绝"]], [["Yes", "Maybe", "No"]]):
        bw = c.width(label, 13) + 34
        c.rect(bx, c.h - 56, bw, 32, (255, 255, 255), radius=16, outline=rule)
        c.text(bx + 17, c.h - 49, label, 13, fg, "chrome")
        bx += bw + 10
    return c, k["truth"]


LOOKS158 = {name[3:]: f for name, f in globals().items() if name.startswith("cx_")}


if __name__ == "__main__":
    novel.main_of(LOOKS158, "novel158.")
