#!/usr/bin/python3 -B
"""A hundred-and-seventy-eighth group of screens, all from cheesemakers and small
dairies (the make room's crew in a group chat on a phone with a vat's make
sheet and a photo of the maturing shelves in it, a trade buyer's thread in a
webmail conversation with the latest message open under the earlier ones, a
cheese's product sheet in an online document with its comment column, the
maturing cave's turning log on a clipboard photographed with a handwritten
note stuck beside it, the farm office's milk recording program with chat
toasts stacked over its corner, the dairy's design request form open on its
responses, a meeting's details in a phone's calendar, the milk co-op's
members' app on its noticeboard feed), with names, deliverables, asks,
sizes, deadlines, labels and chatter of their own.

For evaluation only: these looks and this vocabulary are never trained or
tuned on, so the score on them is a check of how far the engine reads screens
it was not fitted to. Keep this file out of every training command; score
the set once.

  /usr/bin/python3 -B novel178.py --out DIR [--seed novel178] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel178.<look>", held out), so score.py reads the set
unchanged.
"""

import gen
import novel
from draw import Canvas
from novel import asked, capital, chip, dash, due, face, lines_at, mix, pick, wrap
from novel5 import comment_cards, fit, share_bar, ui
from novel16 import chat_end, chat_feed, in_pen, named, pen_text, photographed
from novel130 import hide_under

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

COMMON178 = "秦邱侯段萧程袁邓"
RARE178 = "哈墨"
GIVEN178 = ["牧禾", "苜青", "蓿安", "醇言", "凝溪", "酿舟", "醍安", "饴宁", "凝舒", "栖牧", "露晗", "芊牧", "青醇", "禾凝", "溪牧"]
EN_FIRST178 = ["Mechtild", "Florin", "Hildegund", "Lioba", "Notburga", "Afra", "Pirmin", "Gallus"]
EN_LAST178 = ["Calverley", "Herdman", "Dayman", "Lattimer", "Wensley", "Crudgington", "Buttery", "Parlby", "Milnthorpe", "Cowburn"]
PINYIN178 = ["Qin Muhe", "Qiu Muqing", "Hou Suan", "Duan Chunyan", "Xiao Ningxi", "Deng Yining"]

ASKS178 = ["想请设计帮奶坊张罗一个{d}", "{d}这件事想交托给设计", "咱们正缺一个{d}，盼设计帮衬", "劳烦设计同仁出一版{d}"]
EN_ASKS178 = ["Could our designer put their mind to a {d}?", "Might design spare an afternoon for a {d}?",
              "We'd dearly love a {d} from design", "Would design make the dairy a {d}?"]
# stall banners and gate signs are measured large, labels and cards small, sheets and menus as pages, posts in pixels
LARGE178 = ([("宽2.8米 高0.9米", "2.8m×0.9m"), ("260×70厘米", "260cm×70cm"), ("1740×580mm", "1740mm×580mm"), ("A2 立式", "A2")],
            [("2.8 m wide by 0.9 m high", "2.8m×0.9m"), ("260 x 70 cm", "260cm×70cm"), ("1740 x 580 mm", "1740mm×580mm"),
             ("A2, upright for the wall", "A2")])
SMALL178 = ([("105×38毫米", "105mm×38mm"), ("A7 卡纸小签", "A7"), ("6.8×9.6cm", "6.8cm×9.6cm"), ("58×72毫米", "58mm×72mm")],
            [("105 x 38 mm", "105mm×38mm"), ("A7, cut from card", "A7"), ("6.8 by 9.6 cm", "6.8cm×9.6cm"), ("58 x 72 mm", "58mm×72mm")])
PAGE178 = ([("A5 正反两面印", "A5"), ("196×196毫米 方形", "196mm×196mm"), ("A4 散页", "A4")],
           [("A5, printed both ways round", "A5"), ("196 x 196 mm, square", "196mm×196mm"), ("A4, single sheet", "A4")])
SCREEN178 = ([("1080*1452 竖图", "1080×1452"), ("1560*520 横幅", "1560×520"), ("1242*1596", "1242×1596")],
             [("1080 x 1452 px", "1080×1452"), ("1560 by 520, for the website header", "1560×520"), ("1242 x 1596", "1242×1596")])
# what each look's asker is most likely to want, each with the sizes it is measured in
CHAT178 = [(("新款软质奶酪裹纸贴", "裹纸贴"), ("wrapper seal for the new soft cheese", "wrapper seal"), [SMALL178]),
           (("挤奶体验活动海报", "挤奶体验"), ("milking-time visit poster", "milking-time visit"), [LARGE178, SCREEN178]),
           (("试吃小旗", "试吃小旗"), ("set of tasting flags", "tasting flags"), [SMALL178])]
MAIL178 = [(("熟食柜奶酪插牌", "奶酪插牌"), ("set of cheese marker picks", "cheese marker"), [SMALL178]),
           (("批发奶酪目录", "奶酪目录"), ("trade cheese catalogue", "cheese catalogue"), [PAGE178]),
           (("奶酪配酒建议卡", "配酒建议"), ("cheese and wine pairing card", "pairing card"), [SMALL178, PAGE178])]
DOC178 = [(("熟成奶酪产品说明页", "产品说明页"), ("profile sheet for the aged cheese", "profile sheet"), [PAGE178]),
          (("蜡封奶酪外包装", "蜡封"), ("waxed truckle wrap", "truckle wrap"), [SMALL178]),
          (("奶酪礼盒内页", "礼盒内页"), ("cheese hamper leaflet", "hamper leaflet"), [SMALL178, PAGE178])]
CAVE178 = [(("熟成窖门牌", "熟成窖门牌"), ("cave door sign", "cave door sign"), [LARGE178]),
           (("参观通道提示牌", "参观通道"), ("viewing gallery sign", "viewing gallery"), [LARGE178]),
           (("卫生规范挂图", "卫生规范"), ("hygiene rules wall chart", "hygiene rules"), [LARGE178, PAGE178])]
TOAST178 = [(("牧场大门招牌", "大门招牌"), ("farm gate sign", "farm gate sign"), [LARGE178]),
            (("自提冰箱说明牌", "自提冰箱"), ("honesty fridge notice", "honesty fridge"), [PAGE178, SMALL178]),
            (("鲜奶瓶盖贴", "瓶盖贴"), ("milk bottle cap label", "cap label"), [SMALL178])]
FORM178 = [(("集市帐篷檐布", "帐篷檐布"), ("market tent header strip", "tent header"), [LARGE178]),
           (("送奶上门订阅卡", "订阅卡"), ("milk round subscription card", "milk round"), [SMALL178]),
           (("奶酪制作课报名海报", "奶酪制作课"), ("cheesemaking class poster", "cheesemaking class"), [LARGE178, SCREEN178])]
INVITE178 = [(("奶酪品鉴夜菜单", "品鉴夜"), ("cheese flight menu", "cheese flight"), [PAGE178]),
             (("农博会奶酪展台布景", "奶酪展台布景"), ("show marquee back wall", "marquee back wall"), [LARGE178]),
             (("奶酪评比参赛卡", "参赛卡"), ("competition entry card", "entry card"), [SMALL178])]
FEED178 = [(("合作社年度通讯封面", "年度通讯"), ("co-op members' handbook cover", "members' handbook"), [PAGE178]),
           (("挤奶厅安全告示", "挤奶厅"), ("milking parlour safety notice", "parlour safety"), [LARGE178, PAGE178]),
           (("小牛认养海报", "小牛认养"), ("adopt-a-calf poster", "adopt-a-calf"), [SCREEN178, LARGE178])]

SIZE_FORMS178 = ["按{s}打样", "版面要{s}", "大小依{s}"]
EN_SIZE_FORMS178 = ["it should come to {s}", "{s} is what we're after"]
DEADLINES178 = [("奶酪节开幕前", "奶酪节开幕"), ("5月9日周六集市前", "5月9日周六集市"), ("头批山羊奶酪出窖前", "头批山羊奶酪出窖"),
                ("周四奶车进城前", "周四奶车进城"), ("乳品大赛评审前", "乳品大赛评审"), ("春季放牧日前", "春季放牧日")]
EN_DEADLINES178 = [("before the cheese festival opens", "cheese festival opens"),
                   ("by the village market on the 9th", "village market on the 9th"),
                   ("before the first goat's cheeses leave the cave", "first goat's cheeses leave the cave"),
                   ("before Thursday's chilled van leaves", "Thursday's chilled van"),
                   ("ahead of the dairy awards judging", "dairy awards judging"), ("before the cows go out to grass", "cows go out to grass")]
DEADLINE_FORMS178 = ["{t}交到奶坊", "{t}请备齐", "{t}盼能拿到"]
EN_DEADLINE_FORMS178 = ["set and ready {t}", "firmed up {t}", "{t}, if milking allows"]
CHATTER178 = ["三号缸的凝乳今天切得早", "洗浸奶酪该翻面了", "冷库温度又高了一度", "周五收奶车改到下午", "盐水池要换新盐水"]
EN_CHATTER178 = ["Vat three set early, cutting the curd now", "Washed rinds want turning", "Cold store's up a degree again",
                 "Milk tanker's coming Friday afternoon instead", "Brine bath needs changing"]
ACKS178 = ["好，先把奶酪的照片发我", "收到，后天给你两个方案", "行，我沿用去年那套标签字体", "没问题，配料表谁来核对？"]
EN_ACKS178 = ["Sure, send me photos of the wheels", "Two options by Wednesday", "I'll build on last year's label lettering",
              "Happy to, who's checking the ingredients list?"]


person178 = novel.person_of(EN_FIRST178, EN_LAST178, PINYIN178, ["Qin", "Hou", "Deng"], RARE178, COMMON178, GIVEN178,
                            rare_share=0.02)


WORDS178 = dict(person=person178, asks=(ASKS178, EN_ASKS178), deadlines=(DEADLINES178, EN_DEADLINES178),
                size_forms=(SIZE_FORMS178, EN_SIZE_FORMS178), deadline_forms=(DEADLINE_FORMS178, EN_DEADLINE_FORMS178),
                mend=novel.as_written)


content178 = novel.content_of(WORDS178, EN_FIRST178, EN_LAST178)


def when178(rng, k):
    return ui(rng, k, ["刚刚", "31分钟前", "06:47", "昨天 19:41"], ["just now", "31 min ago", "6:47 AM", "Yesterday 7:41 PM"])


def others178(rng, k, n):
    """n more people of the screen (milkers, stallholders, co-op members) who are neither the asker nor a decoy."""
    return novel.others(rng, k, n, person178)


HAND178 = ("/usr/share/fonts/opentype/noto/NotoSerifCJK-Regular.ttc", 2, "/usr/share/fonts/opentype/noto/NotoSerifCJK-Regular.ttc", 2)
DAIRY178 = (["青崖奶酪坊", "苔溪山羊牧场"], ["Greyscar Creamery", "Dalecote Goat Dairy"])
DAIRY_MAIL178 = {"青崖奶酪坊": "qingya-cheese.cn", "苔溪山羊牧场": "taixi-goats.cn", "Greyscar Creamery": "greyscarcreamery.co.uk",
                 "Dalecote Goat Dairy": "dalecotegoats.co.uk"}
CHEESES178 = (["青崖软白酪", "苔溪灰烬山羊酪", "老窖布裹硬酪", "洗浸红皮酪"],
              ["Greyscar Soft White", "Dalecote Ash Log", "Old Cave Clothbound", "Scarthwaite Washed Rind"])
SHOPS178 = (["山城熟食铺", "河埠头食品店"], ["Wicket Lane Delicatessen", "The Larder on Kiln Row"])
RIND = (214, 176, 110)


# ---------------------------------------------------------------- what the trade's pictures are drawn with

def wheels(c, x, y, w, n, rind=RIND, plank=(128, 92, 58)):
    """A maturing shelf seen from the front: a plank of width w at y, n wheels side on sitting on it."""
    c.rect(x, y, w, 10, plank)
    c.rect(x, y + 10, w, 3, mix(plank, (0, 0, 0), 0.35))
    step = w / n
    for i in range(n):
        ww = step * 0.78
        hh = ww * 0.42
        colour = mix(rind, (255, 255, 255), 0.12 * (i % 2))
        c.rect(x + i * step + step * 0.11, y - hh, ww, hh, colour, radius=hh * 0.35)
        c.rect(x + i * step + step * 0.11, y - hh * 0.55, ww, 1.5, mix(colour, (0, 0, 0), 0.2))


def cows(c, x, y, w, h, rng):
    """A photo of a field with a few black-and-white cows grazing in it."""
    c.rect(x, y, w, h * 0.42, (176, 206, 232), radius=6)
    c.rect(x, y + h * 0.38, w, h * 0.62, (104, 156, 72), radius=6)
    c.rect(x, y + h * 0.38, w, 6, (84, 130, 60))
    for i in range(3):
        cx, cy = x + w * (0.12 + 0.3 * i) + rng.uniform(-8, 8), y + h * (0.5 + 0.12 * (i % 2))
        bw, bh = w * 0.2, h * 0.2
        for lx in (cx + bw * 0.1, cx + bw * 0.75):  # legs
            c.rect(lx, cy + bh * 0.8, bw * 0.1, bh * 0.6, (40, 40, 40))
        c.rect(cx, cy, bw, bh, (250, 250, 248), radius=bh * 0.35)
        c.rect(cx + bw * 0.2, cy + bh * 0.15, bw * 0.3, bh * 0.5, (36, 36, 36), radius=bh * 0.2)
        c.rect(cx + bw * 0.92, cy - bh * 0.1, bw * 0.26, bh * 0.55, (36, 36, 36), radius=bh * 0.2)  # the head


# ---------------------------------------------------------------- looks

def cx_make_room_chat(rng, scale, fonts):
    """The make room's crew in a group chat on a phone: the head cheesemaker @-mentioning a hand, a vat's make sheet
    another shares in, chatter, then the asker (her name over her bubbles), a photo of the maturing shelves now and
    then, and the request; a hand answers quoting her; the phone's owner writes on the right, unnamed. The oldest
    messages scroll away when the request would not fit."""
    k = content178(rng, *novel.item(rng, CHAT178))
    _, th = gen.theme(rng)
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey = th["text"], th["grey"]
    d = k["decoys"]
    dairy = pick(rng, k, *DAIRY178)
    gen.status_bar(c, th, rng)
    title = ui(rng, k, ["{p}·制酪间(%d)"], ["{p} make room (%d)"]).format(p=dairy) % rng.randrange(6, 24)
    gen.title_bar(c, th, rng, 28, fit(c, title, 17, 270), "chrome")
    pieces = asked(rng, k, joined=rng.random() < 0.5).split("\n")
    vat = (rng.randrange(1, 5), "B%02d%02d" % (rng.randrange(3, 7), rng.randrange(1, 29)), rng.randrange(420, 980),
           others178(rng, k, 1)[0], rng.choice([(60, 150, 210), (220, 150, 40)]))
    items = [("time", ui(rng, k, ["周二 06:15"], ["Tue 6:15 AM"]), "time"),
             (d[1], "@%s %s" % (d[2], pick(rng, k, ["今天你去收奶罐", "三号缸的温度你记一下"],
                                            ["you're on the milk churns this morning", "log vat three's temperature, would you"])),
              "meta"),
             (d[4], "vat", "meta"),
             (d[2], pick(rng, k, CHATTER178, EN_CHATTER178), "meta"),
             ("time", when178(rng, k), "time")]
    if rng.random() < 0.6:
        items.append((k["asker"], "shelf", "meta"))
    items.append((k["asker"], pick(rng, k, ["来买奶酪的客人总问这个问那个", "现在都是手写的，看着不够体面"],
                                   ["Customers keep asking what's what at the counter", "It's all handwritten now and looks it"]),
                  "meta"))
    items += [(k["asker"], p, "body") for p in pieces]
    items.append((d[3], ui(rng, k, ["「{n}：{q}」\n"], ["\"{n}: {q}\"\n"]).format(n=k["asker"], q=fit(c, pieces[0], 11, 150))
                  + pick(rng, k, ACKS178, EN_ACKS178), "quote"))
    items.append(("me", pick(rng, k, ["我揽下了，周末前发群里", "好，等挤完奶我就开工"], ["I'll take it, draft by the weekend",
                                                                       "On it after evening milking"]), "meta"))

    def shelf(c, name, text, role, y):
        c.rect(56, y, 210, 140, (58, 50, 42), radius=6)
        wheels(c, 64, y + 60, 194, 4)
        wheels(c, 64, y + 124, 194, 4, rind=mix(RIND, (120, 100, 80), 0.4))
        return y + 152

    def vat_card(c, name, text, role, y):
        w, h = 262, 150
        c.rect(56, y, w, h, th["other"], radius=8)
        c.rect(56, y, 6, h, vat[4], radius=3)
        c.text(72, y + 10, ui(rng, k, ["{v}号缸 · 批次 {b}"], ["Vat {v} · batch {b}"]).format(v=vat[0], b=vat[1]), 13, fg, "meta", bold=True)
        rows = [ui(rng, k, ["牛奶 {l} 升 · 32.5°C"], ["Milk {l} L · 32.5°C"]).format(l=vat[2]),
                ui(rng, k, ["点酶 06:40 · 切块 07:25"], ["Rennet 6:40 · cut 7:25"]),
                ui(rng, k, ["出缸 pH 6.31"], ["pH at drain 6.31"]),
                fit(c, ui(rng, k, ["操作：{n}"], ["Maker: {n}"]).format(n=vat[3]), 12, w - 30)]
        for j, r in enumerate(rows):
            c.text(72, y + 34 + j * 20, r, 12, fg if j < 3 else grey, "meta")
        c.rect(56, y + h - 28, w, 1, mix(th["other"], fg, 0.1))
        c.text(72, y + h - 21, ui(rng, k, ["制酪记录"], ["Make sheet"]), 11, grey, "chrome")
        return y + h + 12

    def feed(c, items, y):
        return chat_feed(c, items, y, th, d[0], k["asker"], special={"shelf": shelf, "vat": vat_card})

    chat_end(c, rng, k, th, feed, items)
    return c, k["truth"]


def cx_trade_mail(rng, scale, fonts):
    """A trade buyer's thread in a webmail conversation: the buyer's first mail and a colleague's reply folded to a
    line each, the asker's latest open under them with her name in its header (to the designer, signed in, and a
    colleague), the request and her signature; the buyer's contact card down the right."""
    k = content178(rng, *novel.item(rng, MAIL178), no_size=0.1)
    c = Canvas(1280, 720, scale, (255, 255, 255), fonts)
    fg, grey, rule = (32, 33, 38), (108, 112, 120), (226, 228, 232)
    accent = rng.choice([(30, 110, 200), (180, 60, 40), (40, 130, 90)])
    white = (255, 255, 255)
    d = k["decoys"]
    me, buyer = d[0], d[3]
    dairy = pick(rng, k, *DAIRY178)
    shop = pick(rng, k, *SHOPS178)
    c.rect(0, 0, c.w, 56, (246, 247, 249))
    c.rect(0, 56, c.w, 1, rule)
    c.text(22, 16, ui(rng, k, ["邮箱"], ["Mail"]), 18, accent, "chrome", bold=True)
    c.rect(220, 12, 520, 32, (234, 236, 240), radius=16)
    c.text(240, 19, ui(rng, k, ["搜索邮件"], ["Search mail"]), 13, grey, "chrome")
    face(c, c.w - 48, 12, 32, me)
    c.text_right(c.w - 58, 19, me, 13, fg, "meta")
    # the folders
    c.rect(16, 72, 150, 40, accent, radius=12)
    c.text(44, 82, ui(rng, k, ["写邮件"], ["Compose"]), 14, white, "chrome")
    folders = ui(rng, k, [["收件箱", "星标", "已发送", "草稿"]], [["Inbox", "Starred", "Sent", "Drafts"]])
    for i, f in enumerate(folders):
        if i == 0:
            c.rect(0, 128, 196, 32, mix(white, accent, 0.14), radius=0)
            c.text_right(184, 134, str(rng.randrange(3, 19)), 12, fg, "chrome", bold=True)
        c.text(28, 134 + i * 36, f, 13, fg, "chrome", bold=i == 0)
    c.text(28, 290, ui(rng, k, ["标签"], ["Labels"]), 12, grey, "chrome")
    for i, lab in enumerate(ui(rng, k, [["批发", "集市", "供应商"]], [["Trade", "Markets", "Suppliers"]])):
        c.rect(28, 318 + i * 32, 10, 10, gen.AVATARS[i], radius=2)
        c.text(48, 313 + i * 32, lab, 13, fg, "chrome")
    # the conversation
    x, w = 230, 720
    subject = capital(pick(rng, k, ["{s}进货的事", "关于{s}的订单"], ["Stocking us at {s}", "{s} order"]).format(s=shop))
    c.text(x, 76, fit(c, subject, 20, w - 120), 20, fg, "meta", bold=True)
    chip(c, x + min(c.width(subject, 20, True), w - 120) + 14, 80, ui(rng, k, ["批发"], ["Trade"]), 11, fg, (230, 232, 236), "chrome")
    folded = [(buyer, pick(rng, k, ["您好，下个月起我们想在冷柜里加两款你们的奶酪……", "上回的样品客人反响很好，想谈谈长期供货……"],
                               ["Hello, from next month we'd like two of your cheeses in our counter…",
                                "Customers loved the samples, so we'd like to talk about a standing order…"]),
               ui(rng, k, ["5月2日"], ["2 May"])),
              (d[1], pick(rng, k, ["{n}要的样品我周三寄出去了", "价格我按批发二档报给{n}了"],
                          ["Sent {n} the samples on Wednesday", "I quoted {n} our second trade band"]).format(n=buyer),
               ui(rng, k, ["5月3日"], ["3 May"]))]
    y = 120
    for who, snippet, when in folded:
        c.rect(x, y, w, 58, white, outline=rule)
        face(c, x + 14, y + 13, 32, who)
        c.text(x + 58, y + 10, fit(c, who, 13, 220), 13, fg, "meta", bold=True)
        c.text(x + 58, y + 31, fit(c, snippet, 12, w - 170), 12, grey, "meta")
        c.text_right(x + w - 14, y + 11, when, 12, grey, "time")
        y += 58
    # the latest, open
    y += 18
    face(c, x + 4, y, 40, k["asker"])
    c.text(x + 56, y, k["asker"], 15, fg, "sender", bold=True)
    address = "%s@%s" % (rng.choice(["hello", "trade", "dairy"]), DAIRY_MAIL178[dairy])
    c.text(x + 64 + c.width(k["asker"], 15, True), y + 2, "<%s>" % address, 12, grey, "meta")
    c.text(x + 56, y + 22, ui(rng, k, ["发给 我、{n}"], ["to me, {n}"]).format(n=d[2]), 12, grey, "meta")
    c.text_right(x + w, y + 2, ui(rng, k, ["5月6日 周二 08:14"], ["Tue 6 May, 08:14"]), 12, grey, "time")
    y += 62
    bx, bw = x + 56, w - 60
    y = lines_at(c, bx, y, pick(rng, k, ["{n}，早：", "{n}，你好："], ["Morning {n},", "Hi {n},"]).format(n=me), 14, fg, "meta", bw) + 4
    context = pick(rng, k, ["{b}（{s}的采购）下个月开始进我们的奶酪，问我们有没有现成的物料。",
                            "上面是{s}那边的来信，{b}说店里想把我们的奶酪摆得显眼些。"],
                   ["{b}, who buys for {s}, starts stocking us next month and asked what we can send along.",
                    "See {b}'s note up the thread: {s} want our cheeses to stand out on their counter."]).format(b=buyer, s=shop)
    y = lines_at(c, bx, y, context, 14, fg, "meta", bw, 1.6)
    y = lines_at(c, bx, y, asked(rng, k, joined=rng.random() < 0.6), 14, fg, "body", bw, 1.6) + 10
    y = lines_at(c, bx, y, pick(rng, k, ["谢谢！"], ["Many thanks,"]), 14, fg, "meta", bw) + 2
    c.text(bx, y, k["asker"], 14, fg, "sender", bold=True)
    c.text(bx, y + 22, ui(rng, k, ["{p} · 销售与批发"], ["Sales & trade · {p}"]).format(p=dairy), 12, grey, "meta")
    c.text(bx, y + 40, ui(rng, k, ["电话 0572-2%d %04d"], ["T 01969 %d%03d"]) % (rng.randrange(100, 999), rng.randrange(1000)), 12, grey,
           "meta")
    y += 80
    for i, b in enumerate(ui(rng, k, [["回复", "全部回复", "转发"]], [["Reply", "Reply all", "Forward"]])):
        c.rect(bx + i * 130, y, 116, 36, white, radius=18, outline=rule)
        c.text(bx + i * 130 + (116 - c.width(b, 13)) / 2, y + 9, b, 13, fg, "chrome")
    # the buyer's card
    sx = x + w + 30
    sw = c.w - sx - 24
    c.rect(sx - 14, 57, 1, c.h - 57, rule)
    face(c, sx, 84, 48, buyer)
    c.text(sx, 146, fit(c, buyer, 15, sw), 15, fg, "meta", bold=True)
    c.text(sx, 170, fit(c, ui(rng, k, ["奶酪采购 · {s}"], ["Cheese buyer · {s}"]).format(s=shop), 12, sw), 12, grey, "meta")
    c.rect(sx, 200, sw, 1, rule)
    c.text(sx, 214, ui(rng, k, ["近期邮件"], ["Recent mail"]), 12, grey, "chrome", bold=True)
    recent = pick(rng, k, [["样品签收确认", "四月对账单", "圣诞礼盒询价"]], [["Sample box signed for", "April statement", "Christmas hamper enquiry"]])
    dates = ui(rng, k, [["4月22日", "4月3日", "去年12月1日"]], [["22 Apr", "3 Apr", "1 Dec 2024"]])
    for i, (what, when) in enumerate(zip(recent, dates)):
        c.text(sx, 238 + i * 46, fit(c, what, 13, sw), 13, fg, "meta")
        c.text(sx, 258 + i * 46, when, 11, grey, "time")
    c.rect(sx, 380, sw, 1, rule)
    c.text(sx, 394, ui(rng, k, ["电话"], ["Phone"]), 12, grey, "chrome", bold=True)
    c.text(sx, 416, ui(rng, k, ["0572-2%d %04d"], ["01632 %d%03d"]) % (rng.randrange(100, 999), rng.randrange(1000)), 13, fg, "meta")
    return c, k["truth"]


def cx_product_doc(rng, scale, fonts):
    """A cheese's product sheet in an online document, its comment column open: the facts in label and value rows,
    the ingredients, storage, the packaging section; a hand's comment @-mentions another on the facts, one is
    resolved, the asker opens a thread on the packaging heading with the request and the designer answers in it;
    the document's owner and a viewer at the top."""
    k = content178(rng, *novel.item(rng, DOC178))
    c = Canvas(1280, 840, scale, (243, 244, 246), fonts)
    fg, grey, rule = (32, 32, 36), (104, 106, 112), (224, 225, 228)
    accent = rng.choice([(26, 115, 232), (190, 120, 20), (30, 120, 70)])
    d = k["decoys"]
    cheese = pick(rng, k, *CHEESES178)
    c.rect(0, 0, c.w, 56, (255, 255, 255))
    c.rect(18, 12, 28, 32, accent, radius=3)
    title = pick(rng, k, ["{c} 产品说明（第2版）"], ["{c} product sheet (v2)"]).format(c=cheese)
    c.text(58, 9, fit(c, title, 16, 700), 16, fg, "chrome")
    c.text(58, 33, ui(rng, k, ["所有者：{n} · 今天 07:02 保存"], ["Owner: {n} · saved today 07:02"]).format(n=d[4]), 11, grey, "meta")
    share_bar(c, rng, k, accent, rule, grey, viewer=d[5])
    px, pw = 40, 780
    c.rect(px, 74, pw, 800, (255, 255, 255), outline=rule)
    x, w = px + 60, pw - 120
    c.text(x, 100, fit(c, title, 22, w), 22, fg, "meta", bold=True)
    y = 146
    h1 = y
    c.text(x, y, pick(rng, k, ["一、概况"], ["1. At a glance"]), 16, fg, "meta", bold=True)
    y += 32
    facts = pick(rng, k, [[("奶源", "自家牧场鲜奶，未经巴氏杀菌"), ("熟成", "8–10 周"), ("单重", "约 1.1 千克"), ("凝乳酶", "植物性")]],
                 [[("Milk", "our own herd's, unpasteurised"), ("Matured", "8–10 weeks"), ("Weight", "about 1.1 kg"),
                   ("Rennet", "vegetarian")]])
    for label, value in facts:
        c.text(x, y, label, 13, grey, "meta")
        c.text(x + 120, y, value, 13, fg, "meta")
        y += 24
    y += 16
    h2 = y
    c.text(x, y, pick(rng, k, ["二、配料与过敏原"], ["2. Ingredients and allergens"]), 16, fg, "meta", bold=True)
    y = lines_at(c, x, y + 32, pick(rng, k, ["牛奶、盐、发酵剂、凝乳酶。含乳。"], ["Milk, salt, starter cultures, rennet. Contains milk."]), 14,
                 fg, "meta", w, 1.7) + 14
    c.text(x, y, pick(rng, k, ["三、贮存与食用"], ["3. Storage and serving"]), 16, fg, "meta", bold=True)
    y = lines_at(c, x, y + 32, pick(rng, k, ["0–5°C冷藏，开封后用油纸包好，两周内吃完。食用前半小时从冰箱取出。"],
                                    ["Keep at 0–5°C. Once cut, wrap in wax paper and eat within two weeks. Take it out of the "
                                     "fridge half an hour before serving."]), 14, fg, "meta", w, 1.7) + 14
    heading = pick(rng, k, ["四、包装与标签"], ["4. Packaging and labels"])
    h4 = y
    c.rect(x - 3, y - 3, c.width(heading, 16, True) + 6, 28, mix((255, 255, 255), (250, 200, 40), 0.45))
    c.text(x, y, heading, 16, fg, "meta", bold=True)
    y = lines_at(c, x, y + 32, pick(rng, k, ["现在出货用的是牛皮纸加手写标签，批发客户希望换成统一印刷的。"],
                                    ["We ship in kraft paper with handwritten labels for now; trade customers would like "
                                     "something printed and consistent."]), 14, fg, "meta", w, 1.7) + 14
    c.text(x, y, pick(rng, k, ["五、批次追溯"], ["5. Batch tracing"]), 16, fg, "meta", bold=True)
    y = lines_at(c, x, y + 32, pick(rng, k, ["每块奶酪的批次号与制酪记录对应，记录保存两年。"],
                                    ["Every wheel's batch number matches its make sheet; sheets are kept for two years."]), 14, fg, "meta",
                 w, 1.7) + 14
    c.text(x, y, pick(rng, k, ["六、营养成分（每100克）"], ["6. Nutrition (per 100 g)"]), 16, fg, "meta", bold=True)
    y += 36
    nutrition = ui(rng, k, [[("能量", "1,620 kJ"), ("蛋白质", "25.1 g"), ("脂肪", "32.4 g"), ("碳水化合物", "0.1 g"), ("钠", "640 mg")]],
                   [[("Energy", "1,620 kJ"), ("Protein", "25.1 g"), ("Fat", "32.4 g"), ("Carbohydrate", "0.1 g"), ("Salt", "1.6 g")]])
    for i, (label, value) in enumerate(nutrition):
        if y + 30 > c.h:
            break
        c.rect(x, y, 360, 30, (248, 248, 246) if i % 2 else (255, 255, 255), outline=rule)
        c.text(x + 12, y + 7, label, 13, fg, "meta")
        c.text_right(x + 348, y + 7, value, 13, fg, "meta")
        y += 30
    comments = [(d[2], "@%s %s" % (d[3], pick(rng, k, ["熟成期写8周还是10周？", "单重要不要写区间？"],
                                              ["is it 8 weeks or 10 we're saying?", "should the weight be a range?"])), h1, "meta", []),
                (d[3], pick(rng, k, ["过敏原已核对", "配料顺序改好了"], ["Allergens checked", "Ingredient order fixed"]), h2, "resolved", []),
                (k["asker"], asked(rng, k, joined=rng.random() < 0.6), h4, "body", [(d[0], pick(rng, k, ACKS178, EN_ACKS178))])]
    comment_cards(c, rng, k, comments, (px + pw + 24, c.w - px - pw - 44), (fg, grey, accent, rule), face, when178, y=74)
    return c, k["truth"]


def cx_cave_clipboard(rng, scale, fonts):
    """The maturing cave photographed: the turning log on its clipboard (the date, the shelf, who turned and brushed
    the wheels, in their own hands, and who checked it), shelves of wheels, and a note stuck to the shelf's end
    handwritten to the designer with the request, signed by the asker under it."""
    k = content178(rng, *novel.item(rng, CAVE178), no_size=0.15)
    stone = rng.choice([(92, 86, 78), (104, 96, 84), (80, 78, 74)])
    c = Canvas(1000, 780, scale, stone, fonts)
    d = k["decoys"]
    for _ in range(70):  # the cave's stones
        sx, sy = rng.uniform(-40, 980), rng.uniform(-20, 760)
        c.rect(sx, sy, rng.uniform(60, 140), rng.uniform(30, 60), mix(stone, (0, 0, 0), rng.uniform(0.05, 0.25)), radius=10)
    ink = (36, 38, 44)
    # the clipboard and its log
    bx, by, bw, bh = 40, 40, 540, 710
    c.rect(bx + 6, by + 8, bw, bh, mix(stone, (0, 0, 0), 0.4), radius=14)
    c.rect(bx, by, bw, bh, (150, 108, 66), radius=14)
    px, py, pw = bx + 22, by + 44, bw - 44
    c.rect(px, py, pw, bh - 62, (250, 250, 246))
    c.rect(bx + bw / 2 - 70, by + 12, 140, 46, (190, 192, 196), radius=6)
    c.rect(bx + bw / 2 - 40, by + 24, 80, 10, (150, 152, 158), radius=4)
    cave = rng.randrange(1, 4)
    c.text(px + 20, py + 30, ui(rng, k, ["{n}号熟成窖 · 翻面记录"], ["CAVE {n} - TURNING LOG"]).format(n=cave), 17, ink, "chrome", bold=True)
    c.text(px + 20, py + 58, ui(rng, k, ["温度 11°C  湿度 92%  每两天翻面一次"], ["11°C  92% RH  turn every other day"]), 12, ink, "chrome")
    cols = ui(rng, k, [["日期", "架位", "批次", "翻面人", "备注"]], [["Date", "Shelf", "Batch", "Turned by", "Notes"]])
    cx = [px + 14, px + 74, px + 124, px + 196, px + 376]
    ty = py + 92
    c.rect(px + 10, ty - 6, pw - 20, 28, (232, 232, 226))
    for x, h in zip(cx, cols):
        c.text(x, ty, h, 12, ink, "chrome", bold=True)
    hands = [d[1], d[2], d[4], d[1]] + others178(rng, k, 2)
    notes = pick(rng, k, [["白霉均匀", "刷盐水", "两块有裂", "", "擦皮", ""]], [["even bloom", "brine-washed", "two cracked", "", "rind brushed", ""]])
    dates = ui(rng, k, [["4/24", "4/26", "4/28", "4/30", "5/2", "5/4"]], [["24/4", "26/4", "28/4", "30/4", "2/5", "4/5"]])
    pens = [(30, 50, 140), (36, 36, 40), (40, 90, 60)]
    for i in range(9):  # the last rows are the days still to come
        ry = ty + 34 + i * 44
        c.rect(px + 10, ry + 30, pw - 20, 1, (200, 200, 196))
        if i >= 6:
            continue
        c.text(cx[0], ry + 6, dates[i], 12, ink, "meta")
        c.text(cx[1], ry + 6, "%s%d" % ("ABC"[i % 3], 1 + i % 4), 12, ink, "meta")
        c.text(cx[2], ry + 6, "B04%02d" % (10 + i), 12, ink, "meta")
        pen_text(c, HAND178, cx[3], ry + 2, hands[i], 15, pens[i % 3], "meta")
        if notes[i]:
            pen_text(c, HAND178, cx[4], ry + 2, notes[i], 15, pens[(i + 1) % 3], "meta")
    fy = ty + 34 + 9 * 44 + 24
    c.text(px + 20, fy, ui(rng, k, ["核查人："], ["Checked by:"]), 13, ink, "chrome")
    pen_text(c, HAND178, px + 30 + c.width(ui(rng, k, ["核查人："], ["Checked by:"]), 13), fy - 4, d[3], 16, (36, 36, 40), "meta")
    c.text(px + 20, fy + 40, ui(rng, k, ["出窖前请通知制酪间"], ["Tell the make room before anything leaves the cave"]), 12, ink, "chrome")
    # the note stuck on the shelf's end, and the shelves under it
    pen = rng.choice([(30, 50, 140), (36, 36, 40)])
    text = asked(rng, k, joined=True)
    nw = 330
    size = 19
    while len(in_pen(c, HAND178, wrap, text, size, nw - 40)) > 7 and size > 15:
        size -= 1
    lines = in_pen(c, HAND178, wrap, text, size, nw - 40)
    nh = 150 + len(lines) * (size + 15)
    nx, ny = 630, 44
    for sy in range(int(ny + nh + 140), 760, 170):
        wheels(c, 600, sy, 380, 3)
    c.rect(nx + 4, ny + 5, nw, nh, mix(stone, (0, 0, 0), 0.4))
    c.rect(nx, ny, nw, nh, rng.choice([(255, 234, 130), (250, 210, 220), (200, 236, 250)]))
    pen_text(c, HAND178, nx + 18, ny + 16, pick(rng, k, ["{n}（管设计）："], ["{n} (does our design):"]).format(n=d[0]), size, pen, "meta")
    yy = ny + 24 + size + 14
    for line in lines:
        pen_text(c, HAND178, nx + 18, yy, line, size, pen, "body")
        yy += size + 15
    pen_text(c, HAND178, nx + 18, yy + 2, pick(rng, k, ["多谢！"], ["Obliged to you!"]), size, pen, "meta")
    sign = pick(rng, k, ["—— "], ["— "]) + k["asker"]
    pen_text(c, HAND178, nx + nw - 24 - in_pen(c, HAND178, lambda c: c.width(sign, size + 1)), yy + size + 18, sign, size + 1, pen,
             "sender")
    photographed(c, rng)
    return c, k["truth"]


def cx_milk_toasts(rng, scale, fonts):
    """The farm office's milk recording program on a desktop, today's yields by ear tag with a vet's note on one cow,
    the tanker's collection (its driver, who took the sample) down the right; chat toasts stacked over the lower
    right: a reminder of the vet's visit, the asker's message under her name with the request, a colleague's
    chatter. The signed-in user at the top is the designer."""
    k = content178(rng, *novel.item(rng, TOAST178), no_size=0.1, no_deadline=0.1)
    c = Canvas(1360, 820, scale, (242, 244, 240), fonts)
    fg, grey, rule = (30, 34, 32), (104, 110, 108), (218, 222, 218)
    accent = rng.choice([(46, 120, 70), (30, 100, 150), (150, 90, 30)])
    white = (255, 255, 255)
    d = k["decoys"]
    me = d[0]
    c.rect(0, 0, 210, c.h, mix(accent, (0, 0, 0), 0.5))
    c.text(22, 20, ui(rng, k, ["牧簿"], ["HerdLedger"]), 19, white, "chrome", bold=True)
    menu = ui(rng, k, [["概览", "牛群", "产奶记录", "繁育", "兽医", "收奶", "报表"]],
              [["Overview", "Herd", "Milk recording", "Breeding", "Vet", "Collections", "Reports"]])
    for i, m in enumerate(menu):
        if i == 2:
            c.rect(0, 74 + i * 44, 210, 42, mix(accent, (0, 0, 0), 0.2))
        c.text(24, 86 + i * 44, m, 13, (234, 240, 236), "chrome", bold=i == 2)
    c.rect(210, 0, c.w - 210, 56, white)
    c.rect(210, 56, c.w - 210, 1, rule)
    c.text(234, 17, ui(rng, k, ["产奶记录 · 5月6日 周二"], ["Milk recording · Tue 6 May"]), 16, fg, "chrome", bold=True)
    face(c, c.w - 46, 12, 32, me)
    c.text_right(c.w - 56, 19, me, 13, fg, "meta")
    # today's yields
    tx, tw = 230, 800
    c.rect(tx, 74, tw, c.h - 94, white, radius=6, outline=rule)
    heads = ui(rng, k, [["耳标", "品种", "泌乳天数", "早班 (升)", "晚班 (升)", "体细胞", "备注"]],
               [["Tag", "Breed", "Days in milk", "AM (L)", "PM (L)", "SCC", "Notes"]])
    xs = [tx + 18, tx + 100, tx + 200, tx + 310, tx + 400, tx + 490, tx + 580]
    for x, h in zip(xs, heads):
        c.text(x, 90, h, 12, grey, "chrome", bold=True)
    c.rect(tx, 116, tw, 1, rule)
    breeds = ui(rng, k, [["荷斯坦", "娟姗", "褐牛"]], [["Holstein", "Jersey", "Brown Swiss"]])
    vet = d[2]
    flagged = rng.randrange(2, 9)
    y = 128
    for r in range(14):
        if r % 2:
            c.rect(tx + 1, y - 6, tw - 2, 42, (249, 250, 248))
        am, pm = rng.uniform(9, 19), rng.uniform(8, 17)
        row = ["UK%06d" % rng.randrange(100000, 999999) if k["ui_en"] else "%06d" % rng.randrange(100000, 999999), rng.choice(breeds),
               str(rng.randrange(12, 290)), "%.1f" % am, "%.1f" % pm, str(rng.randrange(60, 260))]
        for x, v in zip(xs, row):
            c.text(x, y + 6, v, 13, fg, "meta")
        if r == flagged:
            c.text(xs[6], y + 6, fit(c, ui(rng, k, ["乳房炎复查：{n}"], ["Mastitis recheck: {n}"]).format(n=vet), 12, tw - 600), 12,
                   (190, 60, 40), "meta")
        elif r % 5 == 3:
            c.text(xs[6], y + 6, ui(rng, k, ["轻微跛行"], ["Slightly lame"]), 12, grey, "meta")
        y += 42
    # the tanker's collection
    sx = tx + tw + 20
    sw = c.w - sx - 20
    c.rect(sx, 74, sw, 250, white, radius=6, outline=rule)
    c.text(sx + 18, 90, ui(rng, k, ["今日收奶"], ["Today's collection"]), 15, fg, "chrome", bold=True)
    rows = [(ui(rng, k, ["收奶量"], ["Volume"]), ui(rng, k, ["1,820 升"], ["1,820 L"])),
            (ui(rng, k, ["奶罐温度"], ["Tank temp"]), "3.6°C"),
            (ui(rng, k, ["司机"], ["Driver"]), d[3]),
            (ui(rng, k, ["取样"], ["Sampled by"]), d[4])]
    for i, (label, value) in enumerate(rows):
        c.text(sx + 18, 128 + i * 44, label, 12, grey, "chrome")
        c.text(sx + 18, 146 + i * 44, fit(c, value, 13, sw - 36), 13, fg, "meta")
    # the toasts
    nx, nw = c.w - 404, 384
    app = ui(rng, k, ["牧笛"], ["Cowbell"])
    body = wrap(c, asked(rng, k, joined=True), 13, nw - 34)
    toasts = [(ui(rng, k, ["日历"], ["Calendar"]), ui(rng, k, ["明天 07:30"], ["Tomorrow 7:30"]),
               ui(rng, k, ["兽医出诊：{n}"], ["Vet's call: {n}"]).format(n=vet), [ui(rng, k, ["二号牛棚 · 孕检"], ["Shed 2 · pregnancy checks"])],
               "meta", False),
              (app, ui(rng, k, ["刚刚"], ["now"]), k["asker"], body, "body", True),
              (app, ui(rng, k, ["3分钟前"], ["3m ago"]), d[1], [fit(c, pick(rng, k, CHATTER178, EN_CHATTER178), 13, nw - 34)], "meta", False)]
    if rng.random() < 0.5:
        toasts[1], toasts[2] = toasts[2], toasts[1]
    heights = [64 + 20 * len(t[3]) + (40 if t[5] else 0) for t in toasts]
    y = c.h - 16 - sum(heights) - 12 * (len(toasts) - 1)
    for (src, when, title, lines, role, mine), h in zip(toasts, heights):
        hide_under(c, nx, y, nw + 4, h + 6)
        c.rect(nx + 3, y + 5, nw, h, (184, 188, 186), radius=10)
        c.rect(nx, y, nw, h, (252, 252, 252), radius=10)
        c.rect(nx + 14, y + 14, 18, 18, accent if src == app else (220, 80, 60), radius=5)
        c.text(nx + 40, y + 15, src, 11, grey, "chrome")
        c.text_right(nx + nw - 16, y + 15, when, 11, grey, "time")
        c.text_right(nx + nw - 16, y + 36, "×", 14, grey, "chrome")
        c.text(nx + 16, y + 38, fit(c, title, 14, nw - 60), 14, fg, "sender" if mine else "meta", bold=True)
        yy = y + 62
        for ln in lines:
            c.text(nx + 16, yy, ln, 13, fg, role)
            yy += 20
        if mine:
            for i, b in enumerate(ui(rng, k, [["回复", "标为已读"]], [["Reply", "Mark as read"]])):
                bw = (nw - 44) / 2
                c.rect(nx + 16 + i * (bw + 12), yy + 4, bw, 28, mix((252, 252, 252), fg, 0.08), radius=6)
                c.text(nx + 16 + i * (bw + 12) + (bw - c.width(b, 12)) / 2, yy + 10, b, 12, fg, "chrome")
        y += h + 12
    return c, k["truth"]


def cx_request_responses(rng, scale, fonts):
    """The dairy's design request form open on its responses: the respondents listed down the left with when they
    sent it, the asker's answers open on the right, her name in the form's name field, where she works, what she
    needs, the size and the date as she filled them in, and who signs it off."""
    k = content178(rng, *novel.item(rng, FORM178), no_size=0.1, no_deadline=0.1)
    c = Canvas(1280, 860, scale, (240, 238, 246), fonts)
    fg, grey, rule = (32, 32, 40), (108, 108, 120), (222, 220, 230)
    accent = rng.choice([(103, 58, 183), (0, 121, 107), (200, 80, 40)])
    white = (255, 255, 255)
    d = k["decoys"]
    dairy = pick(rng, k, *DAIRY178)
    c.rect(0, 0, c.w, 60, white)
    c.rect(20, 14, 30, 32, accent, radius=4)
    c.text(64, 18, fit(c, ui(rng, k, ["{p} 设计需求登记"], ["{p} design request form"]).format(p=dairy), 17, 600), 17, fg, "chrome")
    face(c, c.w - 48, 14, 32, d[0])
    c.text_right(c.w - 58, 21, d[0], 13, fg, "meta")
    total = rng.randrange(8, 15)
    tabs = ui(rng, k, [["问题", "回复（%d）" % total, "设置"]], [["Questions", "Responses (%d)" % total, "Settings"]])
    tx = (c.w - sum(c.width(t, 14) + 40 for t in tabs)) / 2
    for i, t in enumerate(tabs):
        c.text(tx + 20, 66, t, 14, accent if i == 1 else grey, "chrome", bold=i == 1)
        if i == 1:
            c.rect(tx + 10, 92, c.width(t, 14) + 20, 3, accent, radius=1)
        tx += c.width(t, 14) + 40
    c.rect(0, 96, c.w, 1, rule)
    # who answered
    lx, lw = 40, 300
    c.rect(lx, 116, lw, 700, white, radius=8, outline=rule)
    c.text(lx + 18, 132, ui(rng, k, ["个人回复"], ["Individual responses"]), 14, fg, "chrome", bold=True)
    people = [d[1], d[2], d[4], d[5]] + others178(rng, k, 3)
    at = rng.randrange(1, 5)
    people.insert(at, k["asker"])
    stamps = ui(rng, k, [["5月6日 07:42", "5月5日 18:10", "5月5日 09:31", "5月3日 16:54", "5月2日 12:20", "4月30日 08:05",
                          "4月28日 21:47", "4月27日 10:12"]],
                [["6 May, 07:42", "5 May, 18:10", "5 May, 09:31", "3 May, 16:54", "2 May, 12:20", "30 Apr, 08:05", "28 Apr, 21:47",
                  "27 Apr, 10:12"]])
    y = 168
    for i, who in enumerate(people):
        if i == at:
            c.rect(lx + 1, y - 8, lw - 2, 60, mix(white, accent, 0.1))
            c.rect(lx + 1, y - 8, 4, 60, accent)
        face(c, lx + 18, y, 32, who)
        c.text(lx + 62, y, fit(c, who, 13, lw - 80), 13, fg, "sender" if i == at else "meta", bold=i == at)
        c.text(lx + 62, y + 22, stamps[i], 11, grey, "time")
        y += 60
        if y > 780:
            break
    # the asker's answers
    rx, rw = lx + lw + 30, c.w - lx - lw - 70
    c.rect(rx, 116, rw, 56, white, radius=8, outline=rule)
    c.text(rx + 20, 132, "<   %d / %d   >" % (at + 1, total), 14, fg, "chrome")
    c.text_right(rx + rw - 20, 134, ui(rng, k, ["提交于 {t}"], ["Submitted {t}"]).format(t=stamps[at]), 12, grey, "time")
    where = ui(rng, k, [["制酪间", "熟成窖", "农场商店", "送奶车"]], [["Make room", "Cave", "Farm shop", "Milk round"]])
    mine = rng.randrange(len(where))
    need = asked(rng, k, size=False, deadline=False)
    if rng.random() < 0.5:
        need = pick(rng, k, ["来店里的人越来越多，现在贴的都是手写纸。\n"], ["More people are coming by and all we have up is handwritten.\n"]) \
            + need
    questions = [(ui(rng, k, ["你的名字"], ["Your name"]), k["asker"], "sender"),
                 (ui(rng, k, ["你在哪个岗位？"], ["Where do you work?"]), where, "choice"),
                 (ui(rng, k, ["需要设计什么？用在哪里？"], ["What do you need designed, and what for?"]), need, "body"),
                 (ui(rng, k, ["成品尺寸"], ["Finished size"]), dash(k["size_text"]), "body"),
                 (ui(rng, k, ["最晚什么时候要？"], ["When do you need it by?"]), dash(due(k)), "body"),
                 (ui(rng, k, ["由谁签字？"], ["Who signs for it?"]), d[3], "meta")]
    def height(q, a, role, across):
        if role == "choice":
            return 84 if across else 56 + 28 * len(a)
        return 76 + 22 * (len(wrap(c, a, 14, rw - 40)) - 1)

    across = sum(height(*q, False) + 12 for q in questions) > c.h - 200
    y = 188
    for q, a, role in questions:
        h = height(q, a, role, across)
        c.rect(rx, y, rw, h, white, radius=8, outline=rule)
        c.text(rx + 20, y + 14, q, 14, fg, "chrome")
        if role == "choice":
            ox, oy = rx + 20, y + 46
            for j, opt in enumerate(a):
                c.circle(ox, oy, 14, accent if j == mine else (200, 200, 208))
                if j != mine:
                    c.circle(ox + 2, oy + 2, 10, white)
                c.text(ox + 24, oy - 2, opt, 13, fg, "meta")
                if across:
                    ox += c.width(opt, 13) + 60
                else:
                    oy += 28
        else:
            lines_at(c, rx + 20, y + 42, a, 14, fg, role, rw - 40, 22 / 14)
            c.rect(rx + 20, y + h - 12, rw - 40, 1, rule)
        y += h + 12
    return c, k["truth"]


def cx_phone_invite(rng, scale, fonts):
    """A meeting's details in a phone's calendar: its title, when and where, the calendar it is on, the organiser
    (the asker) under her label with a face, the invitees and their answers, the alert, then the notes she wrote
    with the request; the answer buttons at the foot. The meeting's time is not the deadline."""
    k = content178(rng, *novel.item(rng, INVITE178), no_size=0.15)
    th = gen.THEMES[rng.choice(["white", "dark", "light"])]
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey, rule, accent = th["text"], th["grey"], th["rule"], th["link"]
    d = k["decoys"]
    dairy = pick(rng, k, *DAIRY178)
    gen.status_bar(c, th, rng)
    c.text(14, 40, "< " + ui(rng, k, ["5月"], ["May"]), 16, accent, "chrome")
    c.text_right(c.w - 16, 40, ui(rng, k, ["编辑"], ["Edit"]), 16, accent, "chrome")
    x, w = 20, c.w - 40
    y = 80
    title = capital(pick(rng, k, ["{d}碰个头", "聊聊{d}"], ["The {d}: ten minutes over cheese", "Sit down about the {d}"]).format(d=k["deliverable"]))
    c.rect(x, y + 4, 6, 22, accent, radius=3)
    for ln in wrap(c, title, 20, w - 16)[:2]:
        c.text(x + 16, y, ln, 20, fg, "meta", bold=True)
        y += 28
    y += 6
    c.text(x, y, pick(rng, k, ["品鉴室", "制酪间楼上办公室"], ["The office behind the cheese counter", "Office above the make room"]), 14, grey, "meta")
    y += 26
    c.text(x, y, ui(rng, k, ["5月8日 周四"], ["Thursday 8 May 2025"]), 14, fg, "time")
    c.text(x, y + 22, ui(rng, k, ["15:30 至 16:00"], ["from 15:30 to 16:00"]), 14, fg, "time")
    y += 58
    c.rect(x, y, w, 1, rule)
    y += 14
    c.text(x, y, ui(rng, k, ["日历"], ["Calendar"]), 14, fg, "chrome")
    c.circle(c.w - 40 - c.width(dairy, 14), y + 4, 10, accent)
    c.text_right(c.w - 20, y, dairy, 14, grey, "meta")
    y += 34
    c.rect(x, y, w, 1, rule)
    y += 12
    c.text(x, y, ui(rng, k, ["组织者"], ["Organiser"]), 12, grey, "chrome")
    face(c, x, y + 22, 32, k["asker"])
    c.text(x + 44, y + 28, fit(c, k["asker"], 15, w - 60), 15, fg, "sender")
    y += 66
    answers = ui(rng, k, [["已接受", "暂定", "未回复"]], [["Accepted", "Maybe", "No reply"]])
    invitees = [(d[0], rng.choice(answers[1:])), (d[1], answers[0]), (d[2], rng.choice(answers))]
    c.text(x, y, ui(rng, k, ["受邀人（{n}）"], ["Invitees ({n})"]).format(n=len(invitees)), 12, grey, "chrome")
    y += 22
    for who, answer in invitees:
        face(c, x, y, 28, who)
        c.text(x + 40, y + 5, fit(c, who, 14, w - 150), 14, fg, "meta")
        c.text_right(x + w, y + 6, answer, 12, grey, "chrome")
        y += 38
    c.rect(x, y, w, 1, rule)
    y += 12
    c.text(x, y, ui(rng, k, ["提醒"], ["Alert"]), 14, fg, "chrome")
    c.text_right(x + w, y, ui(rng, k, ["提前 15 分钟"], ["15 minutes before"]), 14, grey, "chrome")
    y += 34
    c.rect(x, y, w, 1, rule)
    y += 12
    c.text(x, y, ui(rng, k, ["备注"], ["Notes"]), 12, grey, "chrome")
    y += 24
    context = pick(rng, k, ["想当面对一下细节，我会把去年的样子带来。", "十五分钟就够，顺便尝尝新出的奶酪。"],
                   ["I'd like to go over it face to face; I'll bring last year's.", "Fifteen minutes will do, and there's new cheese to try."])
    request = asked(rng, k, joined=rng.random() < 0.6)
    bottom = c.h - 96
    if y + 22 * len(wrap(c, context + "\n" + request, 15, w)) > bottom:
        context = ""
    if context:
        y = lines_at(c, x, y, context, 15, fg, "meta", w, 1.45)
    lines_at(c, x, y, request, 15, fg, "body", w, 1.45)
    # the answer buttons
    c.rect(0, c.h - 86, c.w, 86, th["bar"])
    c.rect(0, c.h - 86, c.w, 1, rule)
    for i, b in enumerate(ui(rng, k, [["接受", "暂定", "拒绝"]], [["Accept", "Maybe", "Decline"]])):
        bx = c.w * (i + 0.5) / 3
        c.text(bx - c.width(b, 16) / 2, c.h - 64, b, 16, (220, 60, 50) if i == 2 else accent, "chrome")
    c.rect((c.w - 134) / 2, c.h - 12, 134, 5, fg, radius=3)
    return c, k["truth"]


def cx_coop_feed(rng, scale, fonts):
    """The milk co-op's members' app on its noticeboard: a pinned notice posted by the office, then the asker's post
    with its byline "Posted by" her, her words with the request and a photo of the herd out in the field, its first
    comments (the designer answering her, a member @-mentioning another); the next post's byline under it and the
    app's tab bar at the foot."""
    k = content178(rng, *novel.item(rng, FEED178))
    th = gen.THEMES[rng.choice(["white", "light", "blue"])]
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey, rule, accent = th["text"], th["grey"], th["rule"], th["link"]
    d = k["decoys"]
    card = th["panel"] if th["bg"] != th["panel"] else (255, 255, 255)
    gen.status_bar(c, th, rng)
    c.rect(0, 28, c.w, 52, th["bar"])
    c.text(16, 40, ui(rng, k, ["乳农合作社"], ["Dale Milk Co-op"]), 18, fg, "chrome", bold=True)
    c.circle(c.w - 38, 42, 16, fg)  # the search glass
    c.circle(c.w - 36, 44, 12, th["bar"])
    c.rect(c.w - 25, 56, 7, 3, fg, radius=1)
    tabs = ui(rng, k, [["公告栏", "求助", "二手农机", "活动"]], [["Noticeboard", "Help wanted", "Kit for sale", "Events"]])
    xx = 16
    for i, t in enumerate(tabs):
        c.text(xx, 90, t, 13, accent if i == 0 else grey, "chrome", bold=i == 0)
        if i == 0:
            c.rect(xx, 112, c.width(t, 13, True), 3, accent)
        xx += c.width(t, 13, i == 0) + 22
    c.rect(0, 115, c.w, 1, rule)
    x, w = 14, c.w - 28
    bottom = c.h - 70
    # the pinned notice
    y = 128
    c.rect(0, y - 4, c.w, 92, card)
    xx = chip(c, x, y, ui(rng, k, ["置顶"], ["Pinned"]), 10, (255, 255, 255), accent, "chrome")
    c.text(xx + 2, y + 1, fit(c, ui(rng, k, ["由 {n} 发布 · 办公室"], ["Posted by {n} · Co-op office"]).format(n=d[4]), 12, w - xx), 12, grey,
           "meta")
    c.text(x, y + 28, fit(c, pick(rng, k, ["5月奶价及质量奖励已公布", "收奶车夏季时间表"], ["May milk price and quality bonus",
                                                                           "Summer collection times"]), 15, w), 15, fg, "meta", bold=True)
    c.text(x, y + 54, fit(c, pick(rng, k, ["详见附件，有疑问找办公室。"], ["Details attached; ask the office if unsure."]), 13, w), 13, grey,
           "meta")
    y += 100
    # the asker's post
    context = pick(rng, k, ["我们几家牧场商量了一下，今年想做得像样点。", "上次开会大家都说这个该换了。"],
                    ["A few of us farms got talking and we'd like to do it properly this year.",
                     "Everyone at the last meeting said this was overdue."])
    request = asked(rng, k, joined=rng.random() < 0.5)
    title = capital(pick(rng, k, ["求助：{d}", "哪位能帮忙设计{d}？"], ["Help wanted: {d}", "Who could design our {d}?"])
                    .format(d=k["deliverable"]))
    tlines = wrap(c, title, 16, w)
    text = wrap(c, context + "\n" + request, 14, w)
    need = 58 + len(tlines) * 23 + len(text) * 22 + 40
    photo = y + need + 130 < bottom - 60
    top = y
    c.rect(0, top, c.w, bottom - top, card)
    face(c, x, y + 4, 38, k["asker"])
    named(c, x + 48, y + 4, ui(rng, k, ["由 {n} 发布"], ["Posted by {n}"]).format(n=k["asker"]), k["asker"], 13, fg, "meta", bold=True)
    c.text(x + 48, y + 24, ui(rng, k, ["2小时前 · 求助"], ["2h · Help wanted"]), 11, grey, "time")
    c.text_right(x + w, y + 6, "···", 15, grey, "chrome")
    y += 56
    for ln in tlines:
        c.text(x, y, ln, 16, fg, "meta", bold=True)
        y += 23
    y += 4
    y = lines_at(c, x, y, context, 14, fg, "meta", w, 22 / 14)
    y = lines_at(c, x, y, request, 14, fg, "body", w, 22 / 14) + 6
    if photo:
        cows(c, x, y, w, 120, rng)
        y += 130
    c.text(x, y, ui(rng, k, ["赞 {a} · 评论 {b}"], ["{a} likes · {b} comments"]).format(a=rng.randrange(5, 60), b=rng.randrange(3, 9)), 12,
           grey, "chrome")
    y += 24
    comments = [(d[0], ui(rng, k, ["回复 {n}："], ["replying to {n}:"]).format(n=k["asker"]), pick(rng, k, ACKS178, EN_ACKS178)),
                (d[1], "", "@%s %s" % (d[2], pick(rng, k, ["你家挤奶机修好了吗？", "周六评比你去不去？"],
                                                  ["is your parlour pump fixed yet?", "are you going to Saturday's judging?"])))]
    for who, to, said_text in comments:
        line = fit(c, "%s %s" % (to, said_text) if to else said_text, 13, w - c.width(who, 13, True) - 10)
        if y + 26 > bottom:
            break
        c.rect(x, y - 2, w, 24, mix(card, fg, 0.04), radius=4)
        c.text(x + 6, y + 1, who, 13, fg, "meta", bold=True)
        c.text(x + 12 + c.width(who, 13, True), y + 1, line, 13, fg if not to else grey, "meta")
        y += 30
    # the next post, cut off by the tab bar
    y += 14
    if y + 40 < bottom:
        c.rect(0, y - 6, c.w, 1, rule)
        face(c, x, y + 4, 38, d[3])
        c.text(x + 48, y + 4, fit(c, ui(rng, k, ["由 {n} 发布"], ["Posted by {n}"]).format(n=d[3]), 13, w - 60), 13, fg, "meta", bold=True)
        c.text(x + 48, y + 24, ui(rng, k, ["5小时前 · 二手农机"], ["5h · Kit for sale"]), 11, grey, "time")
        sale = pick(rng, k, ["出一台二手奶罐，1500升，带制冷", "转让挤奶杯组两套，九成新"],
                    ["For sale: 1,500 L bulk tank with cooling", "Two milking clusters going, hardly used"])
        if y + 76 < bottom:
            c.text(x, y + 56, fit(c, sale, 15, w), 15, fg, "meta", bold=True)
    # the tab bar
    c.rect(0, bottom, c.w, c.h - bottom, th["bar"])
    c.rect(0, bottom, c.w, 1, rule)
    for i, t in enumerate(ui(rng, k, [["首页", "奶价", "消息", "我的"]], [["Home", "Prices", "Messages", "Me"]])):
        cx = c.w * (i + 0.5) / 4
        colour = accent if i == 0 else grey
        c.circle(cx - 10, bottom + 10, 20, mix(th["bar"], colour, 0.6))
        c.text(cx - c.width(t, 10) / 2, bottom + 34, t, 10, colour, "chrome")
    return c, k["truth"]


LOOKS178 = {name[3:]: f for name, f in globals().items() if name.startswith("cx_")}


if __name__ == "__main__":
    novel.main_of(LOOKS178, "novel178.")
