#!/usr/bin/python3 -B
"""A two-hundred-and-ninth group of screens, all from village bakeries and flour mills (a
village bakery's early shift in a group chat on a phone with a flour delivery note and a
photo of a rack of loaves in it, the mill's trade sales mail in a browser's webmail
forwarding a bakery's letter under her own note, the mill's open day task board with
one card's details open in a drawer over it, a village's community noticeboard on a
thread page with its byline and replies, a call's recording on a phone with its
transcript by speaker, a bakery's order book photographed open on the worktop with a
handwritten note in it, the mill's desktop calendar with a planning meeting's details
open over the week, a form tool's responses open on one bakery's answers), with names,
deliverables, asks, sizes, deadlines, labels and chatter of their own.

For evaluation only: these looks and this vocabulary are never trained or
tuned on, so the score on them is a check of how far the engine reads screens
it was not fitted to. Keep this file out of every training command; score
the set once.

  /usr/bin/python3 -B novel209.py --out DIR [--seed novel209] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel209.<look>", held out), so score.py reads the set
unchanged.
"""

import gen
import novel
from draw import Canvas
from novel import asked, capital, chip, dash, due, face, lines_at, mix, pick, wrap
from novel5 import fit, ui
from novel16 import chat_end, chat_feed, face_rows, in_pen, named, pen_text, photographed
from novel118 import spoken
from novel130 import hide_under

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

COMMON209 = "麦岑于戴龚闫钱顾"
RARE209 = "糜戎"
GIVEN209 = ["禾晏", "禾秋", "稷言", "稷宁", "岁稔", "稔之", "仓秋", "粟禾", "新禾", "仓实", "碾青", "粟宁", "粟言"]
EN_FIRST209 = ["Aubert", "Perrine", "Mathurin", "Amandine", "Octavie", "Germaine", "Evrard", "Berthe", "Ombeline", "Isaure"]
EN_LAST209 = ["Millward", "Backhouse", "Baxter", "Bolter", "Garner", "Whitbread", "Kilby", "Crowfoot", "Ryecroft", "Boulter"]
PINYIN209 = ["Mai Heyan", "Cen Jining", "Yu Suiren", "Dai Cangqiu", "Gong Suhe", "Gu Nianqing"]

ASKS209 = ["想请设计帮忙揉一个{d}出来", "{d}这事想劳烦设计", "盼望着有个{d}，麻烦设计出手", "烦请设计的老师给做个{d}"]
EN_ASKS209 = ["Could design knead together a {d} for us?", "Might design find time to bake up a {d}?",
              "We're hoping design could shape us a {d}", "Would design have a moment to mix up a {d}?"]
# shop boards and banners are measured large, tags and stickers small, leaflets as pages, posts in pixels, flour
# bags by their face and a van down its side
LARGE209 = ([("宽2.6米 高0.65米", "2.6m×0.65m"), ("160×55厘米", "160cm×55cm"), ("2800×750mm", "2800mm×750mm"), ("A2 竖版张贴", "A2")],
            [("2.6 m across, 0.65 m deep", "2.6m×0.65m"), ("160 x 55 cm", "160cm×55cm"), ("2800 x 750 mm", "2800mm×750mm"),
             ("A2, pinned upright", "A2")])
SMALL209 = ([("57×84毫米", "57mm×84mm"), ("A7 牛皮卡片", "A7"), ("6.5×9.8cm", "6.5cm×9.8cm"), ("72×48毫米", "72mm×48mm")],
            [("57 x 84 mm", "57mm×84mm"), ("A7 on kraft card", "A7"), ("6.5 by 9.8 cm", "6.5cm×9.8cm")])
PAGE209 = ([("A5 单张两面印", "A5"), ("210×99毫米 折三折", "210mm×99mm"), ("A4 折成两页", "A4")],
           [("A5, printed front and back", "A5"), ("210 x 99 mm, folded in three", "210mm×99mm"), ("A4, folded to two pages", "A4")])
SCREEN209 = ([("1200*1560 竖图", "1200×1560"), ("1360*1360 方图", "1360×1360"), ("1080*1660", "1080×1660")],
             [("1200 x 1560 px", "1200×1560"), ("1360 square", "1360×1360"), ("1080 by 1660 pixels", "1080×1660")])
SACK209 = ([("34×52厘米 袋面", "34cm×52cm"), ("420×640mm 牛皮纸袋", "420mm×640mm")],
           [("34 x 52 cm on the bag face", "34cm×52cm"), ("420 by 640 mm, kraft sack", "420mm×640mm")])
VAN209 = ([("车身侧面 宽4.2米 高1.5米", "4.2m×1.5m"), ("3600×1400mm", "3600mm×1400mm")],
          [("4.2 m by 1.5 m down the side", "4.2m×1.5m"), ("3600 x 1400 mm", "3600mm×1400mm")])
# what each look's asker is most likely to want, each with the sizes it is measured in
CHAT209 = [(("周末面包价目小黑板", "价目小黑板"), ("weekend bread price chalkboard", "price chalkboard"), [LARGE209]),
           (("早班面包师招人海报", "早班面包师"), ("early shift baker wanted poster", "baker wanted"), [LARGE209, SCREEN209]),
           (("面包袋扎口小签", "扎口小签"), ("set of bread bag closure tags", "closure tags"), [SMALL209])]
# the bakery's letter the mill's sales office forwards, and what it said
MAIL209 = [(("石磨面粉零售袋正面", "零售袋"), ("front of the stoneground flour retail bag", "retail bag"), [SACK209],
            ("你们的石磨粉我们店用了两年了，客人常问能不能买一袋回家。要是有小包装、袋子印得好看些，我们愿意在店里代卖。",
             "We've baked with your stoneground flour for two years and customers keep asking to buy a bag to take home. "
             "If there were a smaller bag, nicely printed, we'd happily sell it over the counter.")),
           (("面粉批发报价册", "批发报价册"), ("wholesale flour price book", "flour price book"), [PAGE209],
            ("我们新开了一家面包房，想从你们这里进面粉。能不能寄一份正式的价目单？各种粉的规格和起订量都写上就好。",
             "We've just opened a bakery and would like to buy our flour from you. Could you send a proper price list, "
             "with each flour's sack sizes and the minimum order?")),
           (("合作面包房门贴", "合作面包房"), ("stockist door sticker", "stockist door sticker"), [SMALL209],
            ("我们店一直用你们磨坊的粉，想在门上贴个标识告诉客人。你们有现成的贴纸吗？没有的话能不能做一个？",
             "We've always used your mill's flour and would like something on the door that says so. Is there a sticker "
             "already? If not, could one be made?"))]
BOARD209 = [(("开放日路边指示牌", "路边指示牌"), ("set of open day roadside signs", "roadside signs"), [LARGE209]),
            (("水车修缮募捐海报", "水车修缮"), ("waterwheel restoration appeal poster", "waterwheel restoration"), [LARGE209, SCREEN209]),
            (("磨坊参观小册", "参观小册"), ("mill visitors' booklet", "visitors' booklet"), [PAGE209])]
FORUM209 = [(("收获节面包义卖海报", "面包义卖"), ("harvest festival bread sale poster", "bread sale poster"), [LARGE209, SCREEN209]),
            (("村集市面包摊招牌", "面包摊招牌"), ("bread stall sign for the village fete", "bread stall sign"), [LARGE209]),
            (("公用烤炉点火节传单", "点火节"), ("community oven lighting leaflet", "oven lighting leaflet"), [PAGE209])]
CALL209 = [(("送货车两侧彩绘", "两侧彩绘"), ("lettering for the bread van's sides", "bread van's sides"), [VAN209]),
           (("节庆蛋糕预订卡", "蛋糕预订卡"), ("celebration cake booking card", "cake booking card"), [SMALL209, PAGE209]),
           (("早餐面包订送传单", "订送传单"), ("breakfast bread round leaflet", "bread round leaflet"), [PAGE209])]
BOOK209 = [(("面包篮吊牌", "面包篮吊牌"), ("set of bread basket tags", "basket tags"), [SMALL209]),
           (("节日姜饼盒标签", "姜饼盒"), ("gingerbread tin label", "gingerbread tin"), [SMALL209]),
           (("店门口双面立牌", "双面立牌"), ("pavement chalk sign", "chalk sign"), [LARGE209])]
EVENT209 = [(("开放日大门横幅", "大门横幅"), ("banner for the mill gate on open day", "banner for the mill gate"), [LARGE209]),
            (("手推石磨体验海报", "手推石磨"), ("hand quern workshop poster", "quern workshop"), [LARGE209, SCREEN209]),
            (("新麦节邀请函", "新麦节"), ("new harvest flour launch invitation", "harvest flour launch"), [PAGE209, SMALL209])]
FORM209 = [(("面包房橱窗字画", "橱窗字画"), ("set of window transfers for the bakery shop", "window transfers"), [LARGE209, PAGE209]),
           (("柜台上方价目挂板", "价目挂板"), ("hanging price board over the counter", "hanging price board"), [LARGE209, PAGE209]),
           (("恢复营业海报", "恢复营业"), ("reopening announcement post", "reopening announcement"), [SCREEN209])]

SIZE_FORMS209 = ["成品出来是{s}", "尺寸照{s}来", "幅面排到{s}"]
EN_SIZE_FORMS209 = ["{s} for the final version", "done up at {s}", "{s} in the final artwork"]
DEADLINES209 = [("晒秋节前", "晒秋节"), ("周六早市开门前", "周六早市开门"), ("9月12日上午九点半前", "9月12日上午九点半"),
                ("新麦开磨前", "新麦开磨"), ("磨坊开放日前", "磨坊开放日"), ("中秋前一周", "中秋前一周")]
EN_DEADLINES209 = [("before the harvest home supper", "harvest home supper"),
                   ("by the time the market stalls go up on Saturday", "market stalls go up"),
                   ("by 9:30am on the 12th", "9:30am on the 12th"), ("before we mill the new wheat", "mill the new wheat"),
                   ("ahead of the mill's open day", "mill's open day")]
DEADLINE_FORMS209 = ["{t}就要拿去用", "{t}盼能备好", "{t}务必备好送来"]
EN_DEADLINE_FORMS209 = ["ready {t}", "{t}, if it's at all doable", "with us {t}"]
CHATTER209 = ["二号炉温度又偏低了", "黑麦粉只剩三袋", "昨晚酵头没人喂", "送货车胎压灯又亮了", "水车闸口明早要清一下"]
EN_CHATTER209 = ["Deck oven two is running cold again", "Down to three sacks of rye", "Nobody fed the starter last night",
                 "Van's tyre light is on again", "Sluice by the wheel wants clearing in the morning"]
ACKS209 = ["好，把店里的老照片发我", "收到，周四前给两版", "行，我照去年的字体改", "没问题，最后谁来拍板？"]
EN_ACKS209 = ["Sure, send me some photos of the shop", "Two versions by Thursday", "I'll build on last year's one",
              "No trouble, who has the last word on it?"]


person209 = novel.person_of(EN_FIRST209, EN_LAST209, PINYIN209, ["Mai", "Cen", "Gu"], RARE209, COMMON209, GIVEN209,
                            rare_share=0.02)


WORDS209 = dict(person=person209, asks=(ASKS209, EN_ASKS209), deadlines=(DEADLINES209, EN_DEADLINES209),
                size_forms=(SIZE_FORMS209, EN_SIZE_FORMS209), deadline_forms=(DEADLINE_FORMS209, EN_DEADLINE_FORMS209),
                mend=novel.as_written)


content209 = novel.content_of(WORDS209, EN_FIRST209, EN_LAST209)


def when209(rng, k):
    return ui(rng, k, ["刚刚", "12分钟前", "05:47", "昨天 21:03"], ["just now", "12 min ago", "5:47 AM", "Yesterday 9:03 PM"])


def others209(rng, k, n):
    """n more people of the screen (bakers, millers, villagers) who are neither the asker nor a decoy."""
    return novel.others(rng, k, n, person209)


HAND209 = ("/usr/share/fonts/opentype/noto/NotoSerifCJK-Medium.ttc", 2, "/usr/share/fonts/opentype/noto/NotoSerifCJK-Medium.ttc", 2)
COUNTER209 = ("/usr/share/fonts/opentype/noto/NotoSansCJK-Light.ttc", 2, "/usr/share/fonts/opentype/noto/NotoSansCJK-Light.ttc", 2)
BAKERY209 = (["槐树湾面包房", "老井头面包铺", "柿子坡烤坊"], ["Kettlebury Bakehouse", "Nether Stoke Bakery", "Cowlings Green Bakers"])
MILL209 = (["清河水磨坊", "石桥面粉坊"], ["Ashwell Brook Mill", "Dunmere Watermill"])
MILL_MAIL209 = {"清河水磨坊": "qinghe-mofang.cn", "石桥面粉坊": "shiqiao-mianfen.cn", "Ashwell Brook Mill": "ashwellbrookmill.co.uk",
                "Dunmere Watermill": "dunmerewatermill.co.uk"}
VILLAGE209 = (["槐树湾", "柿子坡"], ["Kettlebury", "Nether Stoke"])
CRUSTS = [(176, 112, 52), (150, 88, 40), (198, 140, 70), (120, 72, 38)]


# ---------------------------------------------------------------- what the trade's pictures are drawn with

def loaf(c, x, y, w, h, crust):
    """A bloomer side on: the crust's dome, its paler foot, slashes across the top opened in the oven."""
    c.rect(x, y, w, h, crust, radius=h * 0.48)
    c.rect(x + w * 0.05, y + h * 0.66, w * 0.9, h * 0.3, mix(crust, (250, 226, 180), 0.3), radius=h * 0.14)
    cut = mix(crust, (250, 226, 180), 0.55)
    for i in range(3):
        x0 = x + w * (0.22 + 0.22 * i)
        c.draw.line([(c.px(x0), c.px(y + h * 0.18)), (c.px(x0 + w * 0.12), c.px(y + h * 0.5))], fill=cut,
                    width=max(1, c.px(h * 0.09)))


def ear(c, x, y, h, colour):
    """An ear of wheat: the stalk and the grains either side of it, the awns off the top."""
    c.draw.line([(c.px(x), c.px(y + h * 0.3)), (c.px(x), c.px(y + h))], fill=colour, width=max(1, c.px(1.5)))
    for i in range(5):
        gy = y + h * 0.3 - i * h * 0.06
        c.draw.ellipse([c.px(x - h * 0.09), c.px(gy), c.px(x), c.px(gy + h * 0.1)], fill=colour)
        c.draw.ellipse([c.px(x), c.px(gy - h * 0.03), c.px(x + h * 0.09), c.px(gy + h * 0.07)], fill=colour)
    for dx in (-0.06, 0, 0.06):
        c.draw.line([(c.px(x + h * dx * 0.5), c.px(y + h * 0.05)), (c.px(x + h * dx), c.px(y - h * 0.05))], fill=colour,
                    width=max(1, c.px(1)))


def dust(c, rng, x, y, w, h, n, colour, surface):
    """Flour spilled over a surface: soft patches a little paler than it, and specks."""
    for _ in range(n // 40):
        d = rng.uniform(30, 70)
        c.circle(rng.uniform(x, x + w - d), rng.uniform(y, y + h - d), d, mix(surface, colour, 0.12))
    for _ in range(n):
        c.circle(rng.uniform(x, x + w), rng.uniform(y, y + h), rng.uniform(1.5, 4), colour)


# ---------------------------------------------------------------- looks

def cx_shift_chat(rng, scale, fonts):
    """A village bakery's early shift in a group chat on a phone: the head baker @-mentioning a baker about the ovens,
    the mill's delivery note another shares in, chatter, then the asker (her name over her bubbles), a photo of a rack
    of loaves now and then, and the request; a baker answers quoting her; the phone's owner writes on the right,
    unnamed. The oldest messages scroll away when the request would not fit."""
    k = content209(rng, *novel.item(rng, CHAT209))
    _, th = gen.theme(rng)
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey = th["text"], th["grey"]
    d = k["decoys"]
    bakery = pick(rng, k, *BAKERY209)
    gen.status_bar(c, th, rng)
    title = ui(rng, k, ["{b}·凌晨班(%d)"], ["{b} dawn bakers (%d)"]).format(b=bakery) % rng.randrange(6, 19)
    gen.title_bar(c, th, rng, 28, fit(c, title, 17, 270), "chrome")
    pieces = asked(rng, k, joined=rng.random() < 0.5).split("\n")
    note = (ui(rng, k, ["到货单 #%d"], ["Delivery note #%d"]) % rng.randrange(1200, 9800), pick(rng, k, *MILL209),
            pick(rng, k, [[("石磨高筋粉 25kg", 12), ("黑麦粉 25kg", 4)], [("全麦粉 25kg", 8), ("斯佩尔特粉 16kg", 3)]],
                 [[("Stoneground strong white 25kg", 12), ("Dark rye 25kg", 4)], [("Wholemeal 25kg", 8), ("Spelt 16kg", 3)]]),
            ui(rng, k, ["司机：{n}"], ["Driver: {n}"]).format(n=others209(rng, k, 1)[0]), ui(rng, k, ["磨坊配送"], ["Mill deliveries"]),
            ui(rng, k, ["已点收"], ["Received OK"]))
    crusts = [rng.choice(CRUSTS) for _ in range(9)]
    items = [("time", ui(rng, k, ["周五 03:12"], ["Fri 3:12 AM"]), "time"),
             (d[1], "@%s %s" % (d[2], pick(rng, k, ["明早三点你来开炉", "法棍今天归你整形"],
                                            ["you're lighting the ovens at 3 tomorrow", "you're shaping the baguettes today"])), "meta"),
             (d[4], "delivery", "meta"),
             (d[2], pick(rng, k, CHATTER209, EN_CHATTER209), "meta"),
             ("time", when209(rng, k), "time")]
    if rng.random() < 0.6:
        items.append((k["asker"], "rack", "meta"))
    items.append((k["asker"], pick(rng, k, ["周末来买面包的人越来越多了", "现在用的还是几年前随手做的，早该换了"],
                                   ["Weekends are getting busier at the counter", "What we use now was thrown together years ago"]),
                  "meta"))
    items += [(k["asker"], p, "body") for p in pieces]
    items.append((d[3], ui(rng, k, ["「{n}：{q}」\n"], ["\"{n}: {q}\"\n"]).format(n=k["asker"], q=fit(c, pieces[0], 11, 150))
                  + pick(rng, k, ACKS209, EN_ACKS209), "quote"))
    items.append(("me", pick(rng, k, ["我来弄，周日给大家看", "好，今晚下班后排一版"], ["Leave it with me, you'll see it Sunday",
                                                                      "I'll lay one out after my shift"]), "meta"))

    def rack(c, name, text, role, y):
        c.rect(56, y, 210, 100, (64, 60, 58), radius=6)
        for j in range(2):  # the cooling rack's shelves, three loaves to a shelf
            c.rect(64, y + 42 + j * 42, 194, 3, (176, 176, 182))
            for i in range(3):
                loaf(c, 70 + i * 62, y + 14 + j * 42, 54, 28, crusts[j * 3 + i])
        return y + 112

    def delivery(c, name, text, role, y):
        w = 262
        h = 108 + 20 * len(note[2])
        c.rect(56, y, w, h, th["other"], radius=8)
        c.rect(56, y, 6, h, (200, 150, 70), radius=3)
        c.text(72, y + 10, note[0], 13, fg, "meta", bold=True)
        c.text_right(56 + w - 12, y + 11, note[5], 11, grey, "chrome")
        c.text(72, y + 32, fit(c, note[1], 12, w - 30), 12, grey, "meta")
        yy = y + 56
        for what, n in note[2]:
            c.text(72, yy, fit(c, what, 12, w - 80), 12, fg, "meta")
            c.text_right(56 + w - 12, yy, "× %d" % n, 12, fg, "meta")
            yy += 20
        c.text(72, yy + 2, fit(c, note[3], 12, w - 30), 12, grey, "meta")
        c.rect(56, y + h - 28, w, 1, mix(th["other"], fg, 0.1))
        c.text(72, y + h - 21, note[4], 11, grey, "chrome")
        return y + h + 12

    def feed(c, items, y):
        return chat_feed(c, items, y, th, d[0], k["asker"], special={"rack": rack, "delivery": delivery})

    chat_end(c, rng, k, th, feed, items)
    return c, k["truth"]


def cx_trade_webmail(rng, scale, fonts):
    """The mill's trade sales mail in a browser's webmail, the designer signed in: From (the asker) with her address,
    To the designer, Cc a colleague; her note with the request and her signature, and under it the bakery's letter
    she forwards with its own From, To and subject lines, signed by the baker who wrote it."""
    entry = rng.choice(MAIL209)
    k = content209(rng, ([entry[0]], [entry[1]]), rng.choice(entry[2]), no_size=0.1)
    quoted = pick(rng, k, [entry[3][0]], [entry[3][1]])
    c = Canvas(1280, 840, scale, (255, 255, 255), fonts)
    fg, grey, rule = (32, 33, 38), (105, 110, 118), (226, 228, 232)
    accent = rng.choice([(190, 96, 30), (30, 100, 170), (70, 120, 60)])
    d = k["decoys"]
    me, baker = d[0], d[3]
    mill = pick(rng, k, *MILL209)
    bakery = pick(rng, k, *BAKERY209)
    domain = MILL_MAIL209[mill]
    # the browser
    c.rect(0, 0, c.w, 40, (222, 225, 230))
    for i, col in enumerate([(240, 96, 90), (245, 190, 60), (90, 200, 90)]):
        c.circle(14 + i * 20, 14, 12, col)
    c.rect(84, 6, 280, 34, (255, 255, 255), radius=8)
    c.rect(98, 16, 14, 14, accent, radius=3)
    c.text(120, 14, fit(c, ui(rng, k, ["收件箱 - {m}邮箱"], ["Inbox - {m} Mail"]).format(m=mill), 12, 230), 12, fg, "chrome")
    c.rect(0, 40, c.w, 40, (255, 255, 255))
    for i in range(3):
        c.circle(16 + i * 30, 50, 18, (236, 238, 241))
    c.rect(120, 46, 720, 28, (241, 243, 245), radius=14)
    c.text(138, 51, "mail.%s/#inbox" % domain, 12, grey, "chrome")
    c.rect(0, 80, c.w, 1, rule)
    # the mail app's own bar
    c.text(24, 96, ui(rng, k, ["{m} 邮箱"], ["{m} Mail"]).format(m=mill), 17, accent, "chrome", bold=True)
    c.rect(320, 90, 460, 34, (241, 243, 245), radius=8)
    c.text(338, 98, ui(rng, k, ["搜索邮件"], ["Search mail"]), 13, grey, "chrome")
    face(c, c.w - 48, 91, 32, me)
    c.text_right(c.w - 58, 98, me, 13, fg, "meta")
    c.rect(0, 134, c.w, 1, rule)
    # the folders
    c.rect(0, 135, 210, c.h - 135, (248, 248, 246))
    c.rect(16, 150, 150, 38, accent, radius=19)
    c.text(44, 159, ui(rng, k, ["写信"], ["Compose"]), 14, (255, 255, 255), "chrome")
    for i, f in enumerate(ui(rng, k, [["收件箱  %d", "星标", "已发送", "草稿", "面包房客户", "供应商", "归档"]],
                             [["Inbox  %d", "Starred", "Sent", "Drafts", "Bakeries", "Suppliers", "Archive"]])):
        if i == 0:
            c.rect(0, 204, 210, 34, mix((255, 255, 255), accent, 0.16))
        c.text(28, 212 + i * 38, f.replace("%d", str(rng.randrange(2, 24))), 13, fg, "chrome", bold=i == 0)
    c.rect(210, 135, 1, c.h - 135, rule)
    # the message
    x = 240
    w = c.w - x - 40
    bx = x
    for b in ui(rng, k, [["返回", "归档", "移动到", "标为未读", "更多"]], [["Back", "Archive", "Move to", "Mark unread", "More"]]):
        bw = c.width(b, 12) + 24
        c.rect(bx, 148, bw, 28, (255, 255, 255), radius=6, outline=rule)
        c.text(bx + 12, 154, b, 12, fg, "chrome")
        bx += bw + 8
    theirs = pick(rng, k, ["关于{d}", "想问问{d}的事"], ["About a {d}", "A question about the {d}"]).format(d=k["deliverable"])
    subject = ui(rng, k, ["转发：{s}"], ["Fwd: {s}"]).format(s=theirs)
    c.text(x, 194, fit(c, subject, 20, w - 120), 20, fg, "meta", bold=True)
    chip(c, x + min(c.width(subject, 20, True), w - 120) + 14, 198, ui(rng, k, ["面包房客户"], ["Bakeries"]), 11, accent,
         mix((255, 255, 255), accent, 0.14), "chrome")
    face(c, x, 240, 44, k["asker"])
    labels = ui(rng, k, [("发件人：", "收件人：", "抄送：")], [("From:", "To:", "Cc:")])
    lw = max(c.width(lb, 13) for lb in labels) + 8
    address = "%s@%s" % (rng.choice(["trade", "sales", "orders"]), domain)
    c.text(x + 58, 240, labels[0], 13, grey, "chrome")
    c.text(x + 58 + lw, 239, k["asker"], 14, fg, "sender", bold=True)
    c.text(x + 64 + lw + c.width(k["asker"], 14, True), 240, "<%s>" % address, 13, grey, "meta")
    c.text(x + 58, 262, labels[1], 13, grey, "chrome")
    c.text(x + 58 + lw, 262, me, 13, fg, "meta")
    c.text(x + 58, 284, labels[2], 13, grey, "chrome")
    c.text(x + 58 + lw, 284, d[1], 13, fg, "meta")
    c.text_right(x + w, 240, ui(rng, k, ["2025年9月4日 周四 08:26"], ["Thu 4 Sep 2025, 08:26"]), 12, grey, "time")
    c.rect(x, 312, w, 1, rule)
    y = 330
    y = lines_at(c, x, y, pick(rng, k, ["{n}，你好：", "{n}："], ["Hi {n},", "Morning {n},"]).format(n=me), 14, fg, "meta", w) + 4
    context = pick(rng, k, ["下面是{p}的{b}写来的信，你先过目。", "转一封{p}的{b}写来的信，详情见下方。"],
                   ["Forwarding a letter from {b} at {p}, see below.", "{b} from {p} wrote to us yesterday; it's underneath."])
    y = lines_at(c, x, y, context.format(b=baker, p=bakery), 14, fg, "meta", w, 1.6) + 2
    y = lines_at(c, x, y, asked(rng, k, joined=rng.random() < 0.6), 14, fg, "body", w, 1.6) + 10
    y = lines_at(c, x, y, pick(rng, k, ["谢谢！"], ["Many thanks,"]), 14, fg, "meta", w) + 2
    c.text(x, y, k["asker"], 14, fg, "sender", bold=True)
    c.text(x, y + 22, ui(rng, k, ["{m} · 批发部"], ["Trade desk · {m}"]).format(m=mill), 12, grey, "meta")
    c.text(x, y + 40, ui(rng, k, ["电话 0571-8%d %04d"], ["T 01984 %d%04d"]) % (rng.randrange(100, 999), rng.randrange(10000)), 12,
           grey, "meta")
    y += 80
    c.text(x, y, ui(rng, k, ["---------- 转发的邮件 ----------"], ["---------- Forwarded message ---------"]), 12, grey, "meta")
    y += 24
    local = "".join(ch for ch in baker.lower() if ch.isascii() and ch.isalpha()) or rng.choice(["mianbao", "zaoban", "huaishu"])
    mail = pick(rng, k, ["163.com", "qq.com"], ["btinternet.com", "outlook.com"])
    head = ui(rng, k, [["发件人：{b} <{m}>", "日期：2025年9月3日 周三 16:48", "主题：{s}", "收件人：{n} <{a}>"]],
              [["From: {b} <{m}>", "Date: Wed, 3 Sep 2025 at 16:48", "Subject: {s}", "To: {n} <{a}>"]])
    for h in head:
        y = lines_at(c, x, y, h.format(b=baker, m="%s@%s" % (local, mail), s=theirs, n=k["asker"], a=address), 12, grey, "quote", w) - 2
    y += 10
    top = y
    y = lines_at(c, x + 14, y, quoted, 13, grey, "quote", w - 20, 1.6)
    if y + 50 < c.h - 20:
        c.text(x + 14, y + 4, baker, 13, grey, "quote")
        c.text(x + 14, y + 24, bakery, 13, grey, "quote")
        y += 48
    c.rect(x, top - 2, 3, y - top, mix((255, 255, 255), accent, 0.4))
    return c, k["truth"]


def cx_openday_board(rng, scale, fonts):
    """The mill's open day task board with one card's details open in a drawer over its right side: the lists behind
    (each card with its assignee's face and name, some with a due date), the card's title and list, rows of labels and
    values (created by the asker, the designer it is assigned to, a watcher, the size and the due date), the
    description with the request, and the activity (a comment @-mentioning someone, the asker's creating the card)."""
    k = content209(rng, *novel.item(rng, BOARD209), no_size=0.1, no_deadline=0.1)
    c = Canvas(1360, 820, scale, (238, 236, 230), fonts)
    fg, grey, rule = (34, 34, 38), (112, 114, 120), (224, 222, 216)
    accent = rng.choice([(150, 100, 40), (40, 100, 150), (70, 120, 70)])
    white = (255, 255, 255)
    d = k["decoys"]
    mill = pick(rng, k, *MILL209)
    c.rect(0, 0, c.w, 54, mix(accent, (0, 0, 0), 0.3))
    c.text(20, 16, fit(c, ui(rng, k, ["{m} · 开放日筹备"], ["{m} · open day"]).format(m=mill), 17, 480), 17, white, "chrome", bold=True)
    for i, who in enumerate([d[5], d[2], d[4]]):
        face(c, 560 + i * 24, 12, 30, who)
    c.text_right(c.w - 58, 18, d[0], 13, white, "meta")
    face(c, c.w - 48, 11, 32, d[0])
    lists = ui(rng, k, [["待排期", "进行中", "待确认", "已完成"]], [["To do", "Doing", "Checking", "Done"]])
    filler = pick(rng, k, [["磨盘更换安全告示", "面粉袋缝口机操作贴", "参观路线地贴", "捐款箱标牌", "开放日志愿者名单", "二楼栏杆加固",
                            "停车场借用确认", "试吃摊位桌布", "磨坊历史展板文字", "急救箱添药", "水车闸门上油", "纪念品茶巾下单"]],
                  [["Millstone safety notice", "Sack stitcher instructions", "Floor arrows for the tour", "Donations box sign",
                    "Open day volunteers list", "Loft railing repair", "Car park with the farm", "Tasting table cloths",
                    "History panel text", "Restock the first aid box", "Grease the sluice gate", "Order the souvenir tea towels"]])
    rng.shuffle(filler)
    people = [d[1], d[2], d[4], d[5]] + others209(rng, k, 2)
    dates = ui(rng, k, [["9月6日", "9月9日", "9月11日"]], [["6 Sep", "9 Sep", "11 Sep"]])
    slot = rng.randrange(2)
    n = 0
    for i, name in enumerate(lists):
        x = 16 + i * 204  # four lists, the last ending where the drawer begins
        cards = [filler.pop() for _ in range(rng.randrange(2, 4))]
        if i == 0:
            cards.insert(slot, None)
        c.rect(x, 70, 194, c.h - 90, (228, 226, 220), radius=10)
        c.text(x + 14, 82, "%s  %d" % (name, len(cards)), 13, fg, "chrome", bold=True)
        yy = 114
        for title in cards:
            mine = title is None
            who = d[0] if mine else people[n % len(people)]
            text = capital(k["deliverable"]) if mine else title
            lines = wrap(c, text, 13, 150)[:3]
            h = 62 + 19 * len(lines)
            c.rect(x + 10, yy, 174, h, white, radius=6, outline=accent if mine else None)
            if mine:
                c.rect(x + 10, yy, 174, 5, accent, radius=2)
            for j, ln in enumerate(lines):
                c.text(x + 22, yy + 12 + j * 19, ln, 13, fg, "meta")
            face(c, x + 22, yy + h - 32, 22, who)
            c.text(x + 50, yy + h - 29, fit(c, who, 11, 70), 11, grey, "meta")
            if not mine and n % 3 == 1:
                due_on = dates[n // 3 % 3]
                chip(c, x + 160 - c.width(due_on, 10), yy + h - 31, due_on, 10, grey, (240, 238, 232), "time")
            n += not mine
            yy += h + 10
    # the drawer
    dx = c.w - 520
    dw = c.w - dx
    c.rect(dx - 8, 54, 8, c.h - 54, (214, 212, 206))
    c.rect(dx, 54, dw, c.h - 54, white)
    c.text(dx + 28, 74, ui(rng, k, ["在「{l}」列表中"], ["in list {l}"]).format(l=lists[0]), 12, grey, "chrome")
    c.text_right(c.w - 24, 70, "×", 20, grey, "chrome")
    y = lines_at(c, dx + 28, 98, capital(k["deliverable"]), 20, fg, "meta", dw - 60, 1.35, bold=True) + 12
    rows = [(ui(rng, k, ["创建人"], ["Created by"]), k["asker"], "sender"),
            (ui(rng, k, ["负责人"], ["Assignee"]), d[0], "meta"),
            (ui(rng, k, ["关注人"], ["Watching"]), d[1], "meta"),
            (ui(rng, k, ["尺寸"], ["Size"]), dash(k["size_text"]), "body"),
            (ui(rng, k, ["截止日期"], ["Due"]), dash(due(k)), "body")]
    y = face_rows(c, dx + 28, y, rows, (k["asker"], d[0], d[1]), 110, dw - 166, fg, grey, step=36)
    c.text(dx + 28, y + 2, ui(rng, k, ["标签"], ["Labels"]), 13, grey, "chrome")
    xx = dx + 138
    for tag in ui(rng, k, [["开放日", "印刷"]], [["Open day", "Print"]]):
        xx = chip(c, xx, y, tag, 11, fg, mix(white, accent, 0.2), "chrome")
    y += 44
    c.text(dx + 28, y, ui(rng, k, ["描述"], ["Description"]), 14, fg, "chrome", bold=True)
    text = asked(rng, k, size=False, deadline=False)
    if rng.random() < 0.5:
        text = pick(rng, k, ["去年开放日来了三百多人，好多人找不到路。\n", "村里人都说水车该修了，想趁开放日筹点钱。\n"],
                    ["Over three hundred came last open day and plenty got lost on the way.\n",
                     "The whole village says the wheel wants mending, so we'll raise what we can on the day.\n"]) + text
    lines = wrap(c, text, 14, dw - 84)
    c.rect(dx + 28, y + 28, dw - 56, 24 + 22 * len(lines), (250, 249, 246), radius=6, outline=rule)
    lines_at(c, dx + 42, y + 40, text, 14, fg, "body", dw - 84, 1.57)
    y += 28 + 24 + 22 * len(lines) + 24
    c.text(dx + 28, y, ui(rng, k, ["动态"], ["Activity"]), 14, fg, "chrome", bold=True)
    y += 32
    log = [(d[2], "@%s %s" % (d[4], pick(rng, k, ["去年的旧牌子在仓库二楼，可以拿来量一下", "打印店周三休息，记得提前送"],
                                          ["last year's old boards are up in the store loft if you want to measure them",
                                           "the printer's shut on Wednesdays, send it early"])),
            ui(rng, k, ["今天 10:18"], ["Today 10:18"])),
           (d[5], ui(rng, k, ["把负责人设为 {n}"], ["set the assignee to {n}"]).format(n=d[0]),
            ui(rng, k, ["今天 08:05"], ["Today 08:05"])),
           (d[1], ui(rng, k, ["关注了此卡片"], ["started watching this card"]), ui(rng, k, ["昨天 18:02"], ["Yesterday 18:02"])),
           (k["asker"], ui(rng, k, ["创建了此卡片"], ["created this card"]), ui(rng, k, ["昨天 17:40"], ["Yesterday 17:40"]))]
    for who, what, when in log:
        if y + 60 > c.h - 70:
            break
        face(c, dx + 28, y, 28, who)
        c.text_right(c.w - 28, y + 5, when, 11, grey, "time")
        if what.startswith("@"):  # a comment: the name over what was said
            c.text(dx + 66, y + 4, fit(c, who, 13, dw - 210), 13, fg, "meta", bold=True)
            c.text(dx + 66, y + 26, fit(c, what, 13, dw - 100), 13, fg, "meta")
            y += 60
        else:  # an event of the card's, in a line
            named(c, dx + 66, y + 4, fit(c, "%s %s" % (who, what), 13, dw - 210), k["asker"], 13, fg, "meta")
            y += 40
    c.rect(dx + 28, c.h - 60, dw - 56, 40, white, radius=6, outline=rule)
    c.text(dx + 42, c.h - 49, ui(rng, k, ["写评论…"], ["Write a comment…"]), 13, grey, "chrome")
    return c, k["truth"]


def cx_village_noticeboard(rng, scale, fonts):
    """A village's community website on its noticeboard, one thread open: the post's byline "Posted by" the asker
    over its title, her words with the request and a photo of the bakery's window; the replies under it, the designer
    answering her, a neighbour @-mentioning another, one more; the village diary and the moderator down the side, the
    signed-in neighbour at the top."""
    k = content209(rng, *novel.item(rng, FORUM209))
    c = Canvas(1200, 880, scale, (246, 244, 238), fonts)
    fg, grey, rule = (36, 36, 34), (110, 108, 102), (222, 218, 208)
    accent = rng.choice([(60, 110, 70), (120, 70, 50), (50, 90, 130)])
    white = (255, 255, 255)
    d = k["decoys"]
    village = pick(rng, k, *VILLAGE209)
    bakery = pick(rng, k, *BAKERY209)
    c.rect(0, 0, c.w, 64, accent)
    ear(c, 34, 16, 34, (240, 220, 160))
    c.text(60, 19, pick(rng, k, ["{v}乡邻网"], ["{v} Together"]).format(v=village), 19, white, "chrome", bold=True)
    c.text(330, 23, ui(rng, k, ["公告栏      活动      失物招领      村委会"],
                       ["Noticeboard      What's on      Lost & found      Parish council"]),
           13, mix(white, accent, 0.2), "chrome")
    face(c, c.w - 48, 15, 34, d[5])
    c.text_right(c.w - 58, 23, d[5], 13, white, "meta")
    c.text(28, 80, ui(rng, k, ["公告栏 > 求助 > 帖子"], ["Noticeboard > Help wanted > Thread"]), 12, accent, "chrome")
    mx, mw = 28, 800
    x, w = mx + 24, mw - 48
    title = capital(pick(rng, k, ["【求助】{d}", "村里哪位能帮忙设计{d}"], ["Help wanted: {d}", "Could anyone here help with our {d}?"])
                    .format(d=k["deliverable"]))
    context = pick(rng, k, ["{b}今年想在村里的活动上出点力，可店里谁也不会弄这些。", "大家好，{b}这边有件事想请村里懂行的帮忙。"],
                   ["{b} would like to do its bit at this year's doings, but none of us behind the counter can do this "
                    "sort of thing.",
                    "Hello all, a favour from us at {b}."]).format(b=bakery)
    request = asked(rng, k, joined=rng.random() < 0.5)
    clines = wrap(c, context, 15, w)
    rlines = wrap(c, request, 15, w)
    tlines = wrap(c, title, 21, w)
    photo = rng.random() < 0.7
    h = 96 + 32 * len(tlines) + 25 * (len(clines) + len(rlines)) + (168 if photo else 0) + 50
    y = 108
    c.rect(mx, y, mw, h, white, radius=8, outline=rule)
    face(c, x, y + 20, 42, k["asker"])
    named(c, x + 54, y + 22, ui(rng, k, ["由 {n} 发布"], ["Posted by {n}"]).format(n=k["asker"]), k["asker"], 14, fg, "meta", bold=True)
    c.text(x + 54, y + 44, ui(rng, k, ["2天前 · 求助"], ["2 days ago · Help wanted"]), 12, grey, "time")
    yy = y + 82
    for ln in tlines:
        c.text(x, yy, ln, 21, fg, "meta", bold=True)
        yy += 32
    yy += 6
    for ln in clines:
        c.text(x, yy, ln, 15, fg, "meta")
        yy += 25
    for ln in rlines:
        c.text(x, yy, ln, 15, fg, "body")
        yy += 25
    if photo:  # the bakery's window, its shelves of loaves
        yy += 10
        c.rect(x, yy, 300, 150, (90, 70, 50), radius=4)
        c.rect(x + 8, yy + 8, 284, 134, (236, 226, 200))
        for j in range(2):
            c.rect(x + 8, yy + 70 + j * 60, 284, 4, (120, 90, 60))
            for i in range(4):
                loaf(c, x + 20 + i * 68, yy + 36 + j * 60, 56, 30, rng.choice(CRUSTS))
        yy += 158
    likes = ui(rng, k, ["♥ {a}   回复 3   分享"], ["♥ {a}   3 replies   Share"]).format(a=rng.randrange(6, 48))
    c.text(x, y + h - 34, likes, 12, grey, "chrome")
    y += h + 18
    replies = [(d[0], ui(rng, k, ["回复 {n}"], ["Replying to {n}"]).format(n=k["asker"]), pick(rng, k, ACKS209, EN_ACKS209)),
               (d[1], None, "@%s %s" % (d[2], pick(rng, k, ["周六村集市你还摆摊吗？", "你家那张长桌能借我们用一天吗？"],
                                                   ["are you still doing a stall at Saturday's fete?",
                                                    "could we borrow your trestle table for the day?"]))),
               (d[3], None, pick(rng, k, ["去年那张海报还贴在村口公交站，可以拿来参考", "+1，到时候我来帮忙搬东西"],
                                 ["Last year's poster is still up at the bus shelter if anyone wants to look",
                                  "+1, I'll help carry things on the day"]))]
    stamps = ui(rng, k, [["1天前", "20小时前", "3小时前"]], [["1 day ago", "20 hours ago", "3 hours ago"]])
    for (who, to, text), when in zip(replies, stamps):
        tl = wrap(c, text, 14, mw - 100)
        rh = 52 + (20 if to else 0) + 22 * len(tl)
        if y + rh > c.h - 16:
            break
        c.rect(mx + 40, y, mw - 40, rh, white, radius=8, outline=rule)
        face(c, mx + 56, y + 14, 30, who)
        c.text(mx + 96, y + 14, fit(c, who, 13, 360), 13, fg, "meta", bold=True)
        c.text_right(mx + mw - 16, y + 15, when, 11, grey, "time")
        yy = y + 40
        if to:
            c.text(mx + 96, yy, fit(c, to, 12, mw - 120), 12, accent, "quote")
            yy += 20
        for ln in tl:
            c.text(mx + 96, yy, ln, 14, fg, "meta")
            yy += 22
        y += rh + 10
    if y + 70 < c.h - 10:  # the reply box, as the signed-in neighbour
        face(c, mx + 40, y + 12, 34, d[5])
        c.rect(mx + 86, y + 8, mw - 86, 42, white, radius=8, outline=rule)
        c.text(mx + 100, y + 20, ui(rng, k, ["写下你的回复…"], ["Add a reply…"]), 14, grey, "chrome")
    # the side column
    sx = mx + mw + 24
    sw = c.w - sx - 24
    c.rect(sx, 108, sw, 250, white, radius=8, outline=rule)
    c.text(sx + 16, 124, ui(rng, k, ["村里日程"], ["Village diary"]), 15, fg, "chrome", bold=True)
    diary = pick(rng, k, [[("周四 19:45", "手铃队排练"), ("周六 08:30", "河堤捡垃圾"), ("下周二", "村礼堂管委会")]],
                 [[("Thu 7:45 PM", "Handbell practice in the chapel"), ("Sat 8:30 AM", "Litter pick along the brook"),
                   ("Next Tue", "Village hall committee")]])
    for i, (when, what) in enumerate(diary):
        c.text(sx + 16, 160 + i * 62, when, 12, accent, "time")
        c.text(sx + 16, 180 + i * 62, fit(c, what, 14, sw - 32), 14, fg, "meta")
    c.rect(sx, 374, sw, 120, white, radius=8, outline=rule)
    c.text(sx + 16, 390, ui(rng, k, ["版主"], ["Moderator"]), 15, fg, "chrome", bold=True)
    face(c, sx + 16, 428, 32, d[4])
    c.text(sx + 58, 434, fit(c, d[4], 13, sw - 74), 13, fg, "meta")
    posts = pick(rng, k, [["捡到一串钥匙，在村口小卖部", "周日教堂后院旧物交换", "谁家的鸡跑到我园子里了"]],
                 [["Keys found, left at the village shop", "Swap shop behind the chapel, Sunday", "Whose hens are in my garden?"]])
    c.rect(sx, 510, sw, 64 + 62 * len(posts), white, radius=8, outline=rule)
    c.text(sx + 16, 526, ui(rng, k, ["最近的帖子"], ["Recent posts"]), 15, fg, "chrome", bold=True)
    ago = ui(rng, k, ["%d小时前"], ["%dh ago"])
    for i, (title, who) in enumerate(zip(posts, others209(rng, k, len(posts)))):
        c.text(sx + 16, 562 + i * 62, fit(c, title, 14, sw - 32), 14, accent, "meta")
        c.text(sx + 16, 584 + i * 62, fit(c, "%s · %s" % (who, ago % (5 + 9 * i)), 12, sw - 32), 12, grey, "meta")
    return c, k["truth"]


def cx_call_transcript(rng, scale, fonts):
    """A call's recording on the designer's phone, its transcript open: the caller (the asker) named over the call's
    details, the player, then each turn "Name: what was said" under its time, the phone's owner's as "Me"; the asker
    greets, explains, asks for the design work and names who will send the photos, the owner names who will go and
    take more; whom the transcript was shared with at the foot. The earliest turns scroll away when the request
    would not fit."""
    k = content209(rng, *novel.item(rng, CALL209))
    th = gen.THEMES[rng.choice(["white", "dark", "light"])]
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey, rule = th["text"], th["grey"], th["rule"]
    accent = rng.choice([(230, 120, 40), (50, 130, 220), (40, 160, 110)])
    d = k["decoys"]
    bakery = pick(rng, k, *BAKERY209)
    gen.status_bar(c, th, rng)
    c.text(14, 40, ui(rng, k, ["< 最近通话"], ["< Recents"]), 15, accent, "chrome")
    c.text_right(c.w - 16, 40, ui(rng, k, ["编辑"], ["Edit"]), 15, accent, "chrome")
    face(c, (c.w - 64) / 2, 72, 64, k["asker"])
    name = fit(c, k["asker"], 20, c.w - 40)
    c.text((c.w - c.width(name, 20, True)) / 2, 146, name, 20, fg, "sender", bold=True)
    number = ui(rng, k, ["139 %04d %04d"], ["07700 9%05d"])
    number = number % ((rng.randrange(10000), rng.randrange(10000)) if "%04d" in number else (rng.randrange(100000),))
    line = "%s · %s" % (number, bakery)
    c.text((c.w - c.width(fit(c, line, 12, c.w - 40), 12)) / 2, 176, fit(c, line, 12, c.w - 40), 12, grey, "meta")
    when = ui(rng, k, ["来电 · 9月8日 07:42 · 6分12秒"], ["Incoming · 8 Sep, 7:42 AM · 6m 12s"])
    c.text((c.w - c.width(when, 12)) / 2, 196, when, 12, grey, "time")
    # the player
    c.rect(14, 226, c.w - 28, 70, mix(th["bg"], fg, 0.06), radius=12)
    c.circle(28, 243, 36, accent)
    c.text(41, 250, "▶", 14, (255, 255, 255), "chrome")
    for i in range(46):  # the recording's waveform, played up to a third
        bh = 4 + 22 * abs(((i * 37) % 17) / 17 - 0.5) * (1 if i % 3 else 0.6)
        c.rect(78 + i * 5.6, 254 - bh / 2, 3, bh, accent if i < 15 else mix(th["bg"], fg, 0.3), radius=1)
    c.text(78, 274, "02:06 / 06:12", 10, grey, "time")
    seg = ui(rng, k, [["转写", "摘要"]], [["Transcript", "Summary"]])
    c.rect(14, 308, c.w - 28, 32, mix(th["bg"], fg, 0.08), radius=8)
    c.rect(16, 310, (c.w - 32) / 2, 28, th["panel"], radius=7)
    for i, s in enumerate(seg):
        c.text(16 + (c.w - 32) / 4 + i * (c.w - 32) / 2 - c.width(s, 13) / 2, 316, s, 13, fg if i == 0 else grey, "chrome", bold=i == 0)
    colon = ": " if k["ui_en"] else "："
    mine = ui(rng, k, ["我"], ["Me"])
    context = pick(rng, k, ["我们店最近订面包的人多起来了，想弄得正式一点。", "店里用的那些东西都是好几年前的了。"],
                   ["More people are ordering from us lately, so we'd like things to look proper.",
                    "Everything we use at the shop is years old now."])
    turns = [(k["asker"], "00:03", pick(rng, k, ["喂，您好，我这边是{b}。"], ["Morning, it's {b} ringing."]).format(b=bakery), "meta"),
             (mine, "00:07", pick(rng, k, ["您好，您说。"], ["Morning, go ahead."]), "meta"),
             (k["asker"], "00:10", context, "meta"),
             (mine, "00:21", pick(rng, k, ["嗯，明白。"], ["Right, I follow."]), "meta"),
             (k["asker"], "00:24", asked(rng, k, joined=True), "body"),
             (mine, "00:41", pick(rng, k, ACKS209, EN_ACKS209), "meta"),
             (k["asker"], "00:46", pick(rng, k, ["老照片我让{n}发到你邮箱。"], ["I'll have {n} email you the old photos."]).format(n=d[1]), "meta"),
             (mine, "00:52", pick(rng, k, ["好，我再让{n}周三去店里拍几张。"],
                                  ["Good, and I'll send {n} round Wednesday for a few shots of the shop."])
              .format(n=d[2]), "meta")]
    bottom = c.h - 104
    mark = mix(th["bg"], accent, 0.12)

    def show(c, turns, y):
        for who, at, text, role in turns:
            c.text(16, y, at, 10, grey, "time")
            y += 16
            head = who + colon
            if role == "body":
                end = spoken(Canvas(c.w, 3000, 1, th["bg"], fonts), 16, y, head, text, 14, fg, "sender", role, c.w - 32)
                c.rect(10, y - 4, c.w - 20, end - y + 2, mark, radius=6)
            y = spoken(c, 16, y, head, text, 14, fg, "sender" if who == k["asker"] else "meta", role, c.w - 32) + 10
        return y

    while show(Canvas(c.w, 3000, 1, th["bg"], fonts), turns, 356) > bottom and len(turns) > 1:
        turns.pop(0 if turns[0][3] != "body" else -1)  # the earliest turns scroll away, then the last ones are left off
    show(c, turns, 356)
    c.rect(0, c.h - 96, c.w, 96, th["bar"])
    c.rect(0, c.h - 96, c.w, 1, rule)
    c.text(16, c.h - 84, fit(c, ui(rng, k, ["已分享给 {n}"], ["Shared with {n}"]).format(n=d[4]), 12, c.w - 32), 12, grey, "meta")
    for i, b in enumerate(ui(rng, k, [["分享", "导出文本", "删除"]], [["Share", "Save as text", "Delete"]])):
        c.text(16 + i * 124, c.h - 52, b, 14, accent if i < 2 else (220, 60, 50), "chrome")
    return c, k["truth"]


def cx_order_book_photo(rng, scale, fonts):
    """A village bakery's order book photographed open on the floury worktop: the left page's printed columns with the
    week's orders written in (each customer's name, what, when they collect), the right page's notes, a colleague's
    line signed in pencil, then a message handwritten to the designer holding the request and signed by the asker
    under it; a rolling pin and a scraper by the book."""
    k = content209(rng, *novel.item(rng, BOOK209), no_size=0.15)
    top = rng.choice([(196, 198, 200), (176, 136, 94), (214, 206, 190)])
    c = Canvas(1060, 780, scale, top, fonts)
    d = k["decoys"]
    dust(c, rng, 0, 0, c.w, c.h, 420, mix(top, (255, 255, 255), 0.6), top)
    ink = (44, 42, 40)
    paper = (250, 247, 236)
    bx, by, pw, ph = 50, 36, 470, 640
    c.rect(bx + 8, by + 10, pw * 2, ph, mix(top, (0, 0, 0), 0.35), radius=4)
    c.rect(bx, by, pw * 2, ph, paper, radius=4)
    for i in range(10):  # the gutter's shadow
        c.rect(bx + pw - 10 + i * 2, by, 2, ph, mix(paper, (0, 0, 0), 0.16 - abs(i - 5) * 0.025))
    pen = rng.choice([(30, 50, 140), (36, 36, 40)])
    pencil = (96, 96, 104)
    # the left page: the printed columns and the orders written in
    c.text(bx + 30, by + 26, ui(rng, k, ["订单登记"], ["ORDERS"]), 16, ink, "chrome", bold=True)
    heads = ui(rng, k, [["日期", "姓名", "品种 / 数量", "取货"]], [["Date", "Name", "What", "Collect"]])
    cols = [0, 54, 200, 356, pw - 48]
    hy = by + 66
    for cx, head in zip(cols, heads):
        c.text(bx + 30 + cx, hy, head, 12, (110, 106, 100), "chrome", bold=True)
    c.rect(bx + 24, hy + 22, pw - 48, 2, (120, 116, 110))
    for j in range(13):
        c.rect(bx + 24, hy + 62 + j * 40, pw - 48, 1, (190, 200, 220))
    for cx in cols[1:-1]:
        c.rect(bx + 24 + cx, hy, 1, 560, (220, 190, 190))
    names = [d[1], d[2], d[3]] + others209(rng, k, 5)
    rng.shuffle(names)
    what = pick(rng, k, [["黑麦面包 ×2", "肉桂卷 ×6", "全麦吐司 ×1", "法棍 ×3", "司康 ×8", "生日蛋糕 8寸", "杂粮包 ×4", "苹果派 ×1"]],
                [["Rye loaf ×2", "Cinnamon buns ×6", "Wholemeal tin ×1", "Baguettes ×3", "Scones ×8", "Birthday cake 8\"",
                  "Seeded rolls ×4", "Apple pie ×1"]])
    days = ui(rng, k, [["9/6", "9/6", "9/6", "9/7", "9/8", "9/8", "9/9", "9/9"]],
              [["6/9", "6/9", "6/9", "7/9", "8/9", "8/9", "9/9", "9/9"]])
    picks = pick(rng, k, [["周六", "周六", "周六", "周日", "周一", "周一", "周二", "周二"]],
                 [["Sat", "Sat", "Sat", "Sun", "Mon", "Mon", "Tue", "Tue"]])
    for j, who in enumerate(names):
        for i, cell in enumerate((days[j], who, what[j], picks[j])):
            size = 15
            while size > 11 and in_pen(c, COUNTER209, lambda c: c.width(cell, size)) > cols[i + 1] - cols[i] - 8:
                size -= 1  # a long name is written smaller to stay in its column
            pen_text(c, COUNTER209, bx + 30 + cols[i], hy + 36 + j * 40 + (15 - size), cell, size, pen, "meta")
    # the right page: the notes, a colleague's and the message
    rx = bx + pw
    c.text(rx + 30, by + 26, ui(rng, k, ["留言"], ["NOTES"]), 16, ink, "chrome", bold=True)
    rules = [by + 96 + j * 38 for j in range(14)]
    for ry in rules:
        c.rect(rx + 24, ry, pw - 48, 1, (190, 200, 220))
    lines = [(pick(rng, k, ["周四磨坊送粉改到下午", "二号炉周一有师傅来修"], ["Mill's flour drop moved to Thursday pm",
                                                                 "Oven engineer coming Monday"]), pencil, "meta", False),
             (pick(rng, k, ["—— "], ["— "]) + d[4], pencil, "meta", True), None,
             (pick(rng, k, ["给 {n}（设计）："], ["For {n} (design):"]).format(n=d[0]), pen, "meta", False)]
    lines += [(ln, pen, "body", False) for ln in in_pen(c, HAND209, wrap, asked(rng, k, joined=True), 20, pw - 70)]
    lines += [(pick(rng, k, ["辛苦了！"], ["Thank you!"]), pen, "meta", False),
              (pick(rng, k, ["—— "], ["— "]) + k["asker"], pen, "sender", True)]
    while len(lines) > len(rules):  # a long request leaves no gap after the colleague's line, then no room for it
        lines.remove(None) if None in lines else lines.pop(0)
    for ry, line in zip(rules, lines):  # the writing sits on the page's rules
        if line:
            text, colour, role, right = line
            x = rx + pw - 40 - in_pen(c, HAND209, lambda c: c.width(text, 20)) if right else rx + 30
            pen_text(c, HAND209, x, ry - 30, text, 20, colour, role)
    # the rolling pin and the scraper
    wood = (206, 170, 120)
    c.draw.line([(c.px(540), c.px(742)), (c.px(1010), c.px(712))], fill=mix(wood, (0, 0, 0), 0.3), width=c.px(32))
    c.draw.line([(c.px(540), c.px(738)), (c.px(1010), c.px(708))], fill=wood, width=c.px(28))
    c.rect(90, 702, 150, 60, (226, 228, 232), radius=8)
    c.rect(90, 702, 150, 18, (60, 120, 170), radius=6)
    dust(c, rng, 0, 690, c.w, 90, 36, mix(top, (255, 255, 255), 0.7), top)
    photographed(c, rng)
    return c, k["truth"]


def cx_planning_calendar(rng, scale, fonts):
    """The mill's desktop calendar in its week view with a planning meeting's details open over the later days: the
    week's other events (a delivery, the accounts with someone, a bread class with its teacher, the millstone's
    dressing), and the meeting's card with its time and place, the organiser (the asker) by her face, the guests with
    their answers, and the notes holding the request; the meeting's own time is not the deadline."""
    k = content209(rng, *novel.item(rng, EVENT209))
    c = Canvas(1320, 820, scale, (255, 255, 255), fonts)
    fg, grey, rule = (36, 38, 42), (112, 116, 122), (228, 230, 233)
    accent = rng.choice([(200, 110, 40), (40, 110, 190), (60, 130, 80)])
    white = (255, 255, 255)
    d = k["decoys"]
    mill = pick(rng, k, *MILL209)
    c.text(24, 18, ui(rng, k, ["日历"], ["Calendar"]), 19, fg, "chrome", bold=True)
    c.rect(130, 14, 70, 30, white, radius=6, outline=rule)
    c.text(146, 20, ui(rng, k, ["今天"], ["Today"]), 13, fg, "chrome")
    c.text(220, 18, ui(rng, k, ["<  >   2025年9月"], ["<  >   September 2025"]), 17, fg, "chrome")
    c.text_right(c.w - 100, 22, ui(rng, k, ["日   周   月"], ["Day   Week   Month"]), 13, grey, "chrome")
    face(c, c.w - 48, 12, 32, d[0])
    c.rect(0, 58, c.w, 1, rule)
    # the side column: the month and the calendars
    c.rect(24, 76, 170, 40, accent, radius=20)
    c.text(58, 86, ui(rng, k, ["+ 新建"], ["+ Create"]), 14, white, "chrome")
    for i, wd in enumerate(ui(rng, k, [["一", "二", "三", "四", "五", "六", "日"]], [["M", "T", "W", "T", "F", "S", "S"]])):
        c.text(28 + i * 24, 138, wd, 11, grey, "chrome")
    for n in range(1, 31):
        i = n - 1
        if n in range(8, 15):
            c.rect(22 + (i % 7) * 24, 158 + (i // 7) * 24, 22, 20, mix(white, accent, 0.18), radius=4)
        c.text(28 + (i % 7) * 24, 160 + (i // 7) * 24, str(n), 11, fg, "chrome")
    c.text(24, 310, ui(rng, k, ["我的日历"], ["My calendars"]), 13, fg, "chrome", bold=True)
    for i, (cal, col) in enumerate(zip(ui(rng, k, [["{m}", "送货", "课程", "节假日"]], [["{m}", "Deliveries", "Classes", "Holidays"]]),
                                       [accent, (90, 150, 200), (160, 110, 190), (120, 170, 110)])):
        c.rect(24, 342 + i * 30, 14, 14, col, radius=3)
        c.text(48, 340 + i * 30, fit(c, cal.format(m=mill), 13, 160), 13, fg, "chrome")
    # the week
    gx, top, hour = 270, 122, 58
    colw = (c.w - gx - 20) / 7
    days = ui(rng, k, [["周一 8", "周二 9", "周三 10", "周四 11", "周五 12", "周六 13", "周日 14"]],
              [["Mon 8", "Tue 9", "Wed 10", "Thu 11", "Fri 12", "Sat 13", "Sun 14"]])
    for i, day in enumerate(days):
        c.text(gx + i * colw + 10, 76, day, 13, fg, "chrome", bold=i == 2)
        c.rect(gx + i * colw, 70, 1, c.h - 70, rule)
    for j, hr in enumerate(range(8, 19)):
        c.text(gx - 50, top + j * hour - 7, "%02d:00" % hr, 11, grey, "time")
        c.rect(gx, top + j * hour, c.w - gx - 20, 1, rule)
    meeting = pick(rng, k, ["开放日筹备碰头", "开放日物料讨论"], ["Open day run-through", "Open day: what we need"])
    colours = [(255, 232, 206), (214, 232, 250), (232, 220, 248), (222, 240, 220)]
    events = [(0, 9, 1, pick(rng, k, ["面粉发货"], ["Flour out to bakeries"]), colours[1]),
              (1, 11, 1, pick(rng, k, ["跟 {n} 结月账"], ["Settling up with {n}"]).format(n=d[3]), colours[0]),
              (2, 15, 1, meeting, mix(white, accent, 0.3)),
              (3, 14, 2, pick(rng, k, ["面包课：{n}"], ["Bread class: {n}"]).format(n=d[4]), colours[2]),
              (4, 8, 2, pick(rng, k, ["磨盘修整"], ["Dressing the millstones"]), colours[3]),
              (5, 10, 3, pick(rng, k, ["周六农夫集市"], ["Farmers' market stall"]), colours[1])]
    for day, start, length, title, col in events:
        ex, ey = gx + day * colw + 4, top + (start - 8) * hour + 2
        c.rect(ex, ey, colw - 8, length * hour - 4, col, radius=5)
        c.rect(ex, ey, 4, length * hour - 4, mix(col, (0, 0, 0), 0.35))
        for j, ln in enumerate(wrap(c, title, 12, colw - 22)[:2]):
            c.text(ex + 10, ey + 6 + j * 17, ln, 12, fg, "meta", bold=j == 0 and title == meeting)
    # the meeting's card
    px, pw = gx + 3 * colw + 8, 470
    guests = [(d[0], ui(rng, k, ["已接受"], ["Yes"])), (d[1], ui(rng, k, ["待定"], ["Maybe"])), (d[2], ui(rng, k, ["未回复"], ["Awaiting"]))]
    notes = asked(rng, k, joined=rng.random() < 0.4)
    if rng.random() < 0.5:
        notes = pick(rng, k, ["议程：路线、停车、试吃摊位。\n"], ["Agenda: the route, parking, the tasting table.\n"]) + notes
    nlines = wrap(c, notes, 14, pw - 48)
    ph = 334 + 34 * len(guests) + 22 * len(nlines)
    py = max(76, min(top + 5 * hour, c.h - ph - 16))
    hide_under(c, px, py, pw + 6, ph + 6)
    c.rect(px + 5, py + 6, pw, ph, (210, 212, 216), radius=12)
    c.rect(px, py, pw, ph, white, radius=12, outline=rule)
    c.rect(px + 24, py + 26, 16, 16, accent, radius=4)
    c.text(px + 52, py + 22, fit(c, meeting, 19, pw - 110), 19, fg, "meta", bold=True)
    c.text_right(px + pw - 20, py + 18, "×", 20, grey, "chrome")
    c.text(px + 52, py + 54, ui(rng, k, ["9月10日 周三 · 15:00 – 16:00"], ["Wednesday, 10 September · 3:00 – 4:00 PM"]), 13, grey, "time")
    c.text(px + 52, py + 78, fit(c, ui(rng, k, ["{m} 二楼磨房"], ["The stone floor, {m}"]).format(m=mill), 13, pw - 80), 13, grey, "meta")
    y = py + 116
    face(c, px + 24, y, 30, k["asker"])
    c.text(px + 64, y + 6, fit(c, k["asker"], 14, pw - 200), 14, fg, "sender", bold=True)
    c.text(px + 72 + c.width(fit(c, k["asker"], 14, pw - 200), 14, True), y + 8, ui(rng, k, ["组织者"], ["Organiser"]), 12, grey, "meta")
    y += 44
    c.text(px + 24, y, ui(rng, k, ["参加者（{n}）"], ["{n} guests"]).format(n=len(guests) + 1), 13, grey, "chrome")
    y += 26
    for who, answer in guests:
        face(c, px + 24, y, 24, who)
        c.text(px + 58, y + 3, fit(c, who, 13, pw - 200), 13, fg, "meta")
        c.text_right(px + pw - 24, y + 4, answer, 12, grey, "meta")
        y += 34
    c.rect(px + 24, y + 6, pw - 48, 1, rule)
    y += 20
    c.text(px + 24, y, ui(rng, k, ["说明"], ["Notes"]), 13, grey, "chrome", bold=True)
    y = lines_at(c, px + 24, y + 24, notes, 14, fg, "body", pw - 48, 1.57)
    by = py + ph - 48
    c.rect(px, by - 12, pw, 1, rule)
    c.text(px + 24, by + 4, ui(rng, k, ["参加？"], ["Going?"]), 13, grey, "chrome")
    xx = px + 100
    for b in ui(rng, k, [["是", "否", "待定"]], [["Yes", "No", "Maybe"]]):
        xx = chip(c, xx, by, b, 13, fg, (240, 241, 243), "chrome") + 6
    return c, k["truth"]


def cx_form_responses(rng, scale, fonts):
    """A form tool's responses to the mill's design help form for the bakeries it supplies, one response open: the
    list of who answered down the left, the answers as label and value pairs (the asker's name in "Your name", her
    bakery, what she needs, the size and when, who to invoice, who told her of it), an internal note by a colleague;
    the signed-in designer at the top."""
    k = content209(rng, *novel.item(rng, FORM209), no_size=0.1, no_deadline=0.1)
    c = Canvas(1320, 860, scale, (243, 243, 246), fonts)
    fg, grey, rule = (32, 33, 40), (108, 110, 120), (224, 225, 230)
    accent = rng.choice([(104, 70, 170), (0, 120, 140), (190, 90, 40)])
    white = (255, 255, 255)
    d = k["decoys"]
    mill = pick(rng, k, *MILL209)
    bakery = pick(rng, k, *BAKERY209)
    c.rect(0, 0, c.w, 60, white)
    c.rect(0, 60, c.w, 1, rule)
    c.rect(20, 16, 28, 28, accent, radius=6)
    form = ui(rng, k, ["{m} · 面包房设计协助申请"], ["{m} · bakery design help"]).format(m=mill)
    c.text(62, 19, fit(c, form, 16, 520), 16, fg, "chrome", bold=True)
    count = rng.randrange(14, 60)
    tabs = ui(rng, k, [["编辑", "设置", "回复 ({n})"]], [["Edit", "Settings", "Responses ({n})"]])
    tx = 640
    for i, t in enumerate(tabs):
        t = t.format(n=count)
        c.text(tx, 21, t, 14, accent if i == 2 else grey, "chrome", bold=i == 2)
        if i == 2:
            c.rect(tx, 56, c.width(t, 14, True), 4, accent)
        tx += c.width(t, 14, True) + 40
    face(c, c.w - 48, 14, 32, d[0])
    # who answered
    lx, lw = 24, 330
    c.rect(lx, 80, lw, c.h - 100, white, radius=10, outline=rule)
    c.rect(lx + 16, 96, lw - 32, 34, (244, 244, 247), radius=8)
    c.text(lx + 30, 104, ui(rng, k, ["搜索回复"], ["Search responses"]), 13, grey, "chrome")
    more = others209(rng, k, 3)
    rows = [(more[0], ui(rng, k, ["今天 08:02"], ["Today 08:02"])), (k["asker"], ui(rng, k, ["昨天 21:14"], ["Yesterday 21:14"])),
            (d[3], ui(rng, k, ["9月3日"], ["3 Sep"])), (more[1], ui(rng, k, ["9月1日"], ["1 Sep"])),
            (d[4], ui(rng, k, ["8月29日"], ["29 Aug"])), (more[2], ui(rng, k, ["8月26日"], ["26 Aug"]))]
    no = count - 1
    y = 146
    for i, (who, when) in enumerate(rows):
        sel = who == k["asker"]
        if sel:
            c.rect(lx + 1, y - 8, lw - 2, 62, mix(white, accent, 0.1))
            c.rect(lx + 1, y - 8, 4, 62, accent)
        face(c, lx + 18, y, 30, who)
        c.text(lx + 58, y, fit(c, who, 14, lw - 150), 14, fg, "meta", bold=sel)
        c.text_right(lx + lw - 16, y + 1, when, 11, grey, "time")
        c.text(lx + 58, y + 22, "#%d" % (count - i), 12, grey, "chrome")
        if sel:
            no = count - i
        c.rect(lx + 16, y + 53, lw - 32, 1, rule)
        y += 62
    # the open response
    rx = lx + lw + 20
    rw = c.w - rx - 24
    c.rect(rx, 80, rw, c.h - 100, white, radius=10, outline=rule)
    x, w = rx + 32, rw - 64
    c.text(x, 100, ui(rng, k, ["回复 #{n}"], ["Response #{n}"]).format(n=no), 20, fg, "chrome", bold=True)
    c.text(x, 132, ui(rng, k, ["提交于 2025年9月4日 21:14"], ["Submitted 4 September 2025, 21:14"]), 12, grey, "time")
    bx = x + w
    for b in reversed(ui(rng, k, [["打印", "导出", "删除"]], [["Print", "Export", "Delete"]])):
        bw = c.width(b, 12) + 26
        bx -= bw
        c.rect(bx, 100, bw, 28, white, radius=6, outline=rule)
        c.text(bx + 13, 106, b, 12, fg, "chrome")
        bx -= 8
    c.rect(x, 160, w, 1, rule)
    phone = ui(rng, k, ["13%d %04d %04d"], ["07%d %03d %04d"]) % (rng.randrange(10), rng.randrange(1000), rng.randrange(10000))
    answers = [(ui(rng, k, ["您的姓名"], ["Your name"]), k["asker"], "sender"),
               (ui(rng, k, ["面包房名称"], ["Bakery"]), bakery, "meta"),
               (ui(rng, k, ["联系电话"], ["Phone"]), phone, "meta"),
               (ui(rng, k, ["需要设计什么？"], ["What would you like designed?"]), asked(rng, k, size=False, deadline=False), "body"),
               (ui(rng, k, ["成品尺寸"], ["Finished size"]), dash(k["size_text"]), "body"),
               (ui(rng, k, ["什么时候需要？"], ["When do you need it?"]), dash(due(k)), "body"),
               (ui(rng, k, ["开票联系人"], ["Who should we invoice?"]), d[1], "meta"),
               (ui(rng, k, ["您是怎么知道我们的？"], ["How did you hear about us?"]),
                pick(rng, k, ["{n} 推荐的", "听{n}说的"], ["{n} put us on to you", "Heard from {n}"]).format(n=d[2]), "meta")]
    y = 178
    for label, value, role in answers:
        lines = wrap(c, value, 15, w)
        if y + 30 + 23 * len(lines) > c.h - 150:
            break
        c.text(x, y, label, 12, grey, "chrome", bold=True)
        for j, ln in enumerate(lines):
            c.text(x, y + 22 + 23 * j, ln, 15, fg, role)
        y += 30 + 23 * len(lines) + 14
    # the colleague's note at the foot
    ny = c.h - 128
    c.rect(x, ny, w, 92, (255, 248, 222), radius=8, outline=(240, 220, 160))
    face(c, x + 16, ny + 14, 26, d[5])
    c.text(x + 52, ny + 16, fit(c, d[5], 13, w - 260), 13, fg, "meta", bold=True)
    c.text_right(x + w - 16, ny + 17, ui(rng, k, ["内部备注 · 今天 08:30"], ["Internal note · today 08:30"]), 11, (150, 110, 20), "chrome")
    c.text(x + 52, ny + 46, fit(c, pick(rng, k, ["这家每月进二十袋粉，是老客户了，优先安排。", "他们家的店标原稿在共享盘里。"],
                                         ["They take twenty sacks a month, a good customer; put them first.",
                                          "Their shop logo is on the shared drive."]), 13, w - 70), 13, fg, "meta")
    return c, k["truth"]


LOOKS209 = {name[3:]: f for name, f in globals().items() if name.startswith("cx_")}


if __name__ == "__main__":
    novel.main_of(LOOKS209, "novel209.")
