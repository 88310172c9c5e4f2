#!/usr/bin/python3 -B
"""A hundred-and-forty-fifth group of screens, all from ice-cream parlours and
gelato makers (the parlour floor team's group chat on a phone with a tub count
card in it, the wholesale manager's mail in a desktop client with a
restaurant's earlier mail quoted under it, the summer flavour plan in an
online document with its comment column, the store operations system's list
of print requests with one request open in a drawer and a toast under the
list, the lab's batch log on a clipboard photographed on the bench with a
handwritten card beside it, a tasting's invite open in a desktop calendar, a
shared photo album's picture open in its viewer with the caption and the
comments, a morning huddle's recording turned into a transcript on a phone),
with names, deliverables, asks, sizes, deadlines, labels and chatter of their
own.

For evaluation only: these looks and this vocabulary are never trained or
tuned on, so the score on them is a check of how far the engine reads screens
it was not fitted to. Keep this file out of every training command; score
the set once.

  /usr/bin/python3 -B novel145.py --out DIR [--seed novel145] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel145.<look>", held out), so score.py reads the set
unchanged.
"""

import gen
import novel
from draw import Canvas
from novel import asked, capital, chip, dash, due, face, lines_at, mix, pick, wrap
from novel5 import comment_cards, fit, share_bar, ui
from novel16 import chat_end, chat_feed, face_rows, in_pen, named, pen_text, photographed

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

COMMON145 = "洪葛霍邢耿祝翁柳"
RARE145 = "帖种"
GIVEN145 = ["甜岚", "莓予", "岑霜", "糯言", "蜜岑", "凝夏", "酥禾", "沁柠", "椰岚", "果岫", "可栀", "慕冰", "抹宁"]
EN_FIRST145 = ["Leopoldo", "Ambrogio", "Ornella", "Crescenza", "Ludovico", "Assunta", "Gaetano", "Loredana"]
EN_LAST145 = ["Crisafulli", "Tagliaferro", "Bellwood", "Tosetti", "Scarsbrook", "Dallimore", "Pettinger", "Grimbleby"]
PINYIN145 = ["Hong Tianlan", "Ge Meiyu", "Huo Censhuang", "Xing Nuoyan", "Weng Micen", "Zhu Ningxia"]

ASKS145 = ["店里想请设计帮忙出一版{d}", "{d}可以拜托设计做一下吗", "想麻烦设计同事画个{d}", "这边需要一个{d}，麻烦设计了"]
EN_ASKS145 = ["Could the studio churn out a {d}?", "The counter badly needs a {d}", "Any chance design could dish up a {d}?",
              "Would design be up for a {d}?"]
# fascias and kiosk canopies are measured large, vans by their sides, tub tags and cards small, menus as pages, the
# screens and posts in pixels
LARGE145 = ([("横2.4米 竖0.6米", "2.4m×0.6m"), ("60×120厘米", "60cm×120cm"), ("1800×500mm", "1800mm×500mm"), ("A1 横向挂", "A1")],
            [("2.4 m across by 0.6 m", "2.4m×0.6m"), ("60 x 120 cm", "60cm×120cm"), ("1800 x 500 mm", "1800mm×500mm"),
             ("A1, turned sideways", "A1")])
SMALL145 = ([("95×38毫米", "95mm×38mm"), ("8.5×5.5cm", "8.5cm×5.5cm"), ("52×74毫米", "52mm×74mm"), ("A6 横着印", "A6")],
            [("95 x 38 mm", "95mm×38mm"), ("8.5 by 5.5 cm", "8.5cm×5.5cm"), ("52 x 74 mm", "52mm×74mm")])
PAGE145 = ([("A4 正反印", "A4"), ("205×205毫米", "205mm×205mm"), ("A5 折三折", "A5")],
           [("A4, printed front and back", "A4"), ("205 x 205 mm", "205mm×205mm"), ("A5, folded in thirds", "A5")])
SCREEN145 = ([("竖版 1080×1350", "1080×1350"), ("1080*1080 方形", "1080×1080"), ("1920*1080 点单屏", "1920×1080")],
             [("1080 x 1350 px, portrait", "1080×1350"), ("1080 by 1080 px", "1080×1080"),
              ("1920 x 1080 for the menu screen", "1920×1080")])
VAN145 = ([("长4.6米 高1.8米", "4.6m×1.8m"), ("3200×1500mm", "3200mm×1500mm")],
          [("4.6 m long by 1.8 m high", "4.6m×1.8m"), ("3200 x 1500 mm", "3200mm×1500mm")])
BANNER145 = ([("1200*450 横幅", "1200×450"), ("750*422 封面", "750×422")], [("1200 x 450 px", "1200×450"), ("750 x 422 px", "750×422")])
# what each look's asker is most likely to want, each with the sizes it is measured in
CHAT145 = [(("本周新口味海报", "新口味"), ("flavour of the week poster", "flavour of the week"), [LARGE145, SCREEN145]),
           (("冰柜口味插牌", "口味插牌"), ("set of tub flavour tags", "flavour tags"), [SMALL145]),
           (("第二球半价活动图", "第二球半价"), ("second scoop half-price graphic", "second scoop"), [SCREEN145])]
MAIL145 = [(("餐厅甜品单冰淇淋页", "甜品单"), ("dessert menu gelato insert", "dessert menu insert"), [PAGE145]),
           (("批发报价手册", "批发报价"), ("wholesale flavour and price sheet", "flavour and price sheet"), [PAGE145]),
           (("冷链配送车车身贴", "配送车"), ("refrigerated van livery", "refrigerated van"), [VAN145])]
DOC145 = [(("季节限定口味日历", "口味日历"), ("seasonal flavour calendar", "flavour calendar"), [PAGE145, LARGE145]),
          (("过敏原标识卡", "过敏原"), ("allergen key card", "allergen key"), [SMALL145, PAGE145]),
          (("新品试吃会邀请图", "试吃会"), ("tasting evening invite", "tasting evening"), [SCREEN145, SMALL145])]
DRAWER145 = [(("海滨售卖亭顶棚字", "售卖亭"), ("seafront kiosk canopy lettering", "kiosk canopy"), [LARGE145]),
             (("冰淇淋推车侧板", "推车侧板"), ("gelato cart side panel", "cart side panel"), [LARGE145]),
             (("外卖平台门店横幅", "门店横幅"), ("takeaway app header image", "takeaway app header"), [BANNER145])]
CLIP145 = [(("外带冰淇淋盒标签", "外带冰淇淋盒"), ("take-home tub labels", "tub labels"), [SMALL145]),
           (("工坊参观守则", "参观守则"), ("lab visitors' rules board", "lab visitors"), [LARGE145, PAGE145]),
           (("冰淇淋蛋糕预订单", "冰淇淋蛋糕"), ("gelato cake order form", "cake order form"), [PAGE145])]
INVITE145 = [(("分店开业倒计时海报", "开业倒计时"), ("new parlour opening poster", "new parlour"), [LARGE145, SCREEN145]),
             (("蛋筒纸套", "蛋筒纸套"), ("cone sleeve", "cone sleeve"), [SMALL145]),
             (("冰淇淋车夏日路线图", "夏日路线"), ("ice cream van summer route map", "van summer route"), [SCREEN145, PAGE145])]
ALBUM145 = [(("售卖亭营业时间牌", "售卖亭营业时间"), ("kiosk opening hours sign", "kiosk opening hours"), [LARGE145, SMALL145]),
            (("柜台口味总览灯箱", "口味总览"), ("counter flavour board lightbox", "flavour board"), [LARGE145]),
            (("盖章集球卡", "集球卡"), ("ten-scoop reward card", "reward card"), [SMALL145])]
MEMO145 = [(("圣代菜单立牌", "圣代"), ("sundae menu standee", "sundae menu"), [LARGE145, PAGE145]),
           (("阿芙佳朵推广海报", "阿芙佳朵"), ("affogato promo poster", "affogato"), [LARGE145, SCREEN145]),
           (("冰淇淋三明治包装纸", "三明治包装"), ("ice cream sandwich wrapper", "sandwich wrapper"), [SMALL145])]

SIZE_FORMS145 = ["大小就{s}", "按{s}来排", "画幅定成{s}"]
EN_SIZE_FORMS145 = ["the size we settled on is {s}", "going with {s}", "printing out at {s}"]
DEADLINES145 = [("周五晚市开门前", "周五晚市开门"), ("6月21日中午前", "6月21日中午"), ("夏至冰淇淋节前", "夏至冰淇淋节"),
                ("下周二牛奶进货前", "下周二牛奶进货"), ("海滨店开张前", "海滨店开张"), ("暑假第一个周末前", "暑假第一个周末")]
EN_DEADLINES145 = [("before Friday's evening opening", "Friday's evening opening"), ("by half eleven on the 27th", "half eleven on the 27th"),
                   ("ahead of the midsummer gelato festival", "midsummer gelato festival"),
                   ("before Tuesday's dairy delivery", "Tuesday's dairy delivery"), ("before the seafront kiosk opens", "seafront kiosk opens")]
DEADLINE_FORMS145 = ["{t}给到就好", "{t}拿到稿子就行", "能赶在{t}吗"]
EN_DEADLINE_FORMS145 = ["up and running {t}", "sorted {t} please", "{t}, that's the hard stop"]
CHATTER145 = ["开心果酱快用完了", "二号展示柜温度又跳到零下十度", "今天到的华夫蛋筒碎了一箱", "打烊前记得把冰淇淋铲泡进消毒水",
              "奶罐车明早七点到"]
EN_CHATTER145 = ["We're nearly out of pistachio paste", "Display case two is reading minus ten again",
                 "A whole box of waffle cones came in broken", "Spades into the sanitiser before you lock up"]
ACKS145 = ["好，把柜台照片发我一张", "收到，后天给你草图", "行，我用夏天那套粉绿配色", "可以，口味名字最后谁确认？"]
EN_ACKS145 = ["Sure, send me a photo of the counter", "Sketch to you the day after tomorrow", "I'll go with the summer pastels",
              "Happy to, who confirms the flavour names?"]


person145 = novel.person_of(EN_FIRST145, EN_LAST145, PINYIN145, ["Ge", "Xing", "Weng"], RARE145, COMMON145, GIVEN145,
                            rare_share=0.02)


WORDS145 = dict(person=person145, asks=(ASKS145, EN_ASKS145), deadlines=(DEADLINES145, EN_DEADLINES145),
                size_forms=(SIZE_FORMS145, EN_SIZE_FORMS145), deadline_forms=(DEADLINE_FORMS145, EN_DEADLINE_FORMS145),
                mend=novel.as_written)


content145 = novel.content_of(WORDS145, EN_FIRST145, EN_LAST145)


def when145(rng, k):
    return ui(rng, k, ["刚刚", "7分钟前", "16:24", "昨天 22:31"], ["just now", "7 min ago", "4:24 PM", "Yesterday 10:31 PM"])


def others145(rng, k, n):
    """n more people of the screen (scoopers, lab hands, customers) who are neither the asker nor a decoy."""
    return novel.others(rng, k, n, person145)


HAND145 = ("/usr/share/fonts/opentype/noto/NotoSerifCJK-ExtraLight.ttc", 2, "/usr/share/fonts/opentype/noto/NotoSerifCJK-ExtraLight.ttc", 2)
SHOPS145 = (["雪缘意式冰淇淋", "霜叶手工冰淇淋", "圆勺冰室"], ["Scoop & Sundry", "Marrowby Gelato", "Brindle Lane Ices"])
DOMAINS145 = {"雪缘意式冰淇淋": "xueyuan-gelato.cn", "霜叶手工冰淇淋": "shuangye-ices.cn", "圆勺冰室": "yuanshao.cn",
              "Scoop & Sundry": "scoopandsundry.co.uk", "Marrowby Gelato": "marrowbygelato.com", "Brindle Lane Ices": "brindlelaneices.co.uk"}
SITES145 = (["滨海路售卖亭", "老街店", "工坊门市", "商场中庭店"], ["Promenade kiosk", "Old Town parlour", "Lab shop", "Arcade parlour"])
PLACES145 = (["栖山小馆", "鹭汀西餐厅", "半亩园私房菜"], ["The Salt Loft", "Marlowe's Brasserie", "Heron Quay Kitchen"])
PLACES145_MAIL = {"栖山小馆": "chef@qishan-bistro.cn", "鹭汀西餐厅": "kitchen@luting.cn", "半亩园私房菜": "banmuyuan@163.com",
                  "The Salt Loft": "kitchen@saltloft.co.uk", "Marlowe's Brasserie": "chef@marlowes.co.uk",
                  "Heron Quay Kitchen": "hello@heronquay.kitchen"}
# the tubs' colours in the display case, as the flavours look
GELATO145 = [(120, 170, 90), (250, 236, 200), (140, 90, 60), (240, 150, 170), (250, 220, 90), (90, 60, 50), (200, 120, 200),
             (250, 250, 244), (250, 170, 80)]
FLAVOURS145 = (["开心果", "榛子可可", "海盐焦糖", "柠檬罗勒", "黑芝麻", "芒果雪葩", "酸奶蓝莓", "朗姆葡萄干"],
               ["Pistachio", "Hazelnut cocoa", "Salted caramel", "Lemon basil", "Black sesame", "Mango sorbet", "Yoghurt blueberry",
                "Rum and raisin"])


# ---------------------------------------------------------------- looks

def cx_scoop_chat(rng, scale, fonts):
    """The parlour floor team's group chat on a phone: the shift lead @-mentioning a scooper, the tub count card of
    the evening's stock, chatter, then the asker (her name over her bubbles) with a photo of the display case and
    the request; a team-mate answers quoting her; the phone's owner writes on the right, unnamed. The oldest
    messages scroll away when the request would not fit."""
    k = content145(rng, *novel.item(rng, CHAT145))
    _, th = gen.theme(rng)
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey = th["text"], th["grey"]
    d = k["decoys"]
    shop = pick(rng, k, *SHOPS145)
    gen.status_bar(c, th, rng)
    title = ui(rng, k, ["{s}·前厅(%d)"], ["{s} · floor (%d)"]).format(s=shop) % rng.randrange(7, 26)
    gen.title_bar(c, th, rng, 28, title, "chrome")
    parts = asked(rng, k, joined=rng.random() < 0.5).split("\n")
    flavours = rng.sample(pick(rng, k, [FLAVOURS145[0]], [FLAVOURS145[1]]), 4)
    count = (ui(rng, k, ["冰柜盘点"], ["TUB COUNT"]), [(f, rng.randrange(0, 5)) for f in flavours],
             ui(rng, k, ["补货联系 {n}"], ["Reorder through {n}"]).format(n=d[5]))
    tubs = [rng.choice(GELATO145) for _ in range(6)]  # the case's tubs, fixed before the feed is measured
    items = [(d[1], "@%s %s" % (d[2], pick(rng, k, ["两点起你负责蛋筒台", "开心果那盘记得挪到前排"],
                                            ["you're on the cone station from 2", "move the pistachio pan to the front row"])), "meta"),
             (d[4], "count", "meta"),
             (d[2], pick(rng, k, CHATTER145, EN_CHATTER145), "meta"),
             ("time", when145(rng, k), "time")]
    if rng.random() < 0.6:
        items.append((k["asker"], "photo", "meta"))
    items.append((k["asker"], pick(rng, k, ["柜里的手写插牌都冻得卷边了", "客人总是隔着玻璃问这是什么口味"],
                                   ["The handwritten tags in the case have all curled up", "People keep asking what's in each pan"]),
                  "meta"))
    items += [(k["asker"], p, "body") for p in parts]
    items.append((d[3], ui(rng, k, ["「{n}：{q}」\n"], ["\"{n}: {q}\"\n"]).format(n=k["asker"], q=fit(c, parts[0], 11, 150))
                  + pick(rng, k, ACKS145, EN_ACKS145), "quote"))
    items.append(("me", pick(rng, k, ["我来弄，周末前给大家看", "好，今晚打烊后我画一下"], ["Leave it with me, you'll see it by the weekend",
                                                                         "Will sketch it tonight after close"]), "meta"))

    def photo(c, name, text, role, y):
        c.rect(56, y, 204, 124, (64, 68, 74), radius=6)
        c.rect(62, y + 8, 192, 80, mix((200, 222, 230), th["bg"], 0.1))
        for j, colour in enumerate(tubs):
            tx = 66 + j * 31
            c.rect(tx, y + 56, 28, 28, (232, 232, 236))
            c.circle(tx + 1, y + 36, 26, colour)
        c.rect(56, y + 94, 204, 30, (150, 154, 162), radius=4)
        return y + 136

    def count_card(c, name, text, role, y):
        w = 250
        c.rect(56, y, w, 60 + 24 * len(count[1]), th["other"], radius=8)
        c.text(68, y + 10, count[0], 11, th["accent"], "chrome", bold=True)
        for j, (flavour, n) in enumerate(count[1]):
            yy = y + 32 + j * 24
            c.text(68, yy, fit(c, flavour, 13, 120), 13, fg, "meta")
            for t in range(4):
                c.rect(190 + t * 16, yy + 4, 12, 10, th["accent"] if t < n else mix(th["other"], fg, 0.15), radius=2)
            c.text_right(56 + w - 12, yy, str(n), 12, grey, "meta")
        c.text(68, y + 36 + 24 * len(count[1]), fit(c, count[2], 11, w - 24), 11, grey, "meta")
        return y + 72 + 24 * len(count[1])

    def feed(c, items, y):
        return chat_feed(c, items, y, th, d[0], k["asker"], special={"photo": photo, "count": count_card})

    chat_end(c, rng, k, th, feed, items)
    return c, k["truth"]


def cx_trade_mail(rng, scale, fonts):
    """The wholesale manager's mail in a desktop client: an icon rail, the message list in today's and yesterday's
    groups, and the reading pane with the asker's face, name and address, the designer (signed in) and a colleague
    copied, the request with her signature, and the restaurant chef's earlier mail quoted under it line by line."""
    k = content145(rng, *novel.item(rng, MAIL145), no_size=0.1)
    c = Canvas(1300, 830, scale, (255, 255, 255), fonts)
    fg, grey, rule = (28, 30, 36), (108, 112, 120), (226, 228, 232)
    accent = rng.choice([(0, 120, 212), (196, 70, 110), (16, 124, 110)])
    d = k["decoys"]
    me, chef = d[0], d[3]
    shop = pick(rng, k, *SHOPS145)
    place = pick(rng, k, *PLACES145)
    c.rect(0, 0, c.w, 50, mix(accent, (255, 255, 255), 0.9))
    c.text(80, 14, ui(rng, k, ["邮件"], ["Mail"]), 17, fg, "chrome", bold=True)
    c.rect(330, 9, 460, 32, (255, 255, 255), radius=6, outline=rule)
    c.text(346, 16, ui(rng, k, ["搜索邮件和联系人"], ["Search mail and people"]), 13, grey, "chrome")
    face(c, c.w - 46, 9, 32, me)
    c.text_right(c.w - 56, 16, me, 13, fg, "meta")
    # the icon rail
    c.rect(0, 0, 64, c.h, mix(accent, (0, 0, 0), 0.25))
    for i in range(6):
        c.rect(20, 70 + i * 52, 24, 24, (255, 255, 255) if i == 0 else mix(accent, (255, 255, 255), 0.45), radius=5)
    # the message list
    lx, lw = 64, 370
    c.rect(lx + lw, 50, 1, c.h - 50, rule)
    c.text(lx + 20, 66, ui(rng, k, ["收件箱"], ["Inbox"]), 18, fg, "chrome", bold=True)
    c.text_right(lx + lw - 18, 70, ui(rng, k, ["筛选"], ["Filter"]), 12, accent, "chrome")
    subject = pick(rng, k, ["{p}的合作：{d}", "想请你做{d}"], ["{p} account: {d}", "Design help for {p}: {d}"]).format(p=place, d=k["deliverable"])
    snips = pick(rng, k, [["你好，附件是……", "各位，下周……", "上次说的那批……"]],
                 [["Hi, attached is…", "All, next week…", "About that batch…"]])
    strangers = others145(rng, k, 2)
    rows = [(k["asker"], subject, True),
            (d[4], pick(rng, k, ["六月奶款对账单", "淡奶油涨价通知"], ["June dairy statement", "Cream price change"]), False),
            (d[5], pick(rng, k, ["新一批蛋筒报价", "纸杯样品已寄出"], ["Waffle cone quote", "Cup samples posted"]), False),
            (d[1], pick(rng, k, ["冷柜保养约在周三", "6月第二周排班"], ["Freezer service booked Weds", "Rota for w/c 9 June"]), False),
            (strangers[0], pick(rng, k, ["婚礼甜品车咨询", "公司下午茶订购"], ["Wedding dessert cart enquiry", "Office afternoon treat order"]),
             False),
            (d[2], pick(rng, k, ["海滨店水电开通了", "收银系统升级通知"], ["Seafront kiosk power is on", "Till software update"]), False),
            (strangers[1], pick(rng, k, ["学校开放日冰淇淋摊位", "能否赞助社区跑步活动"], ["School fete ice cream stall",
                                                                       "Sponsoring the fun run?"]), False)]
    groups = {0: ui(rng, k, ["今天"], ["Today"]), 2: ui(rng, k, ["昨天"], ["Yesterday"]), 5: ui(rng, k, ["本周早些时候"], ["Earlier this week"])}
    stamps = ["09:26", "08:02", "17:45", "15:10", "11:38"] + ui(rng, k, [["周一", "周日"]], [["Mon", "Sun"]])
    y = 104
    for i, (who, subj, sel) in enumerate(rows):
        if i in groups:
            c.text(lx + 20, y, groups[i], 12, grey, "chrome", bold=True)
            y += 26
        if sel:
            c.rect(lx + 1, y - 6, lw - 1, 80, mix((255, 255, 255), accent, 0.12))
        face(c, lx + 18, y, 32, who)
        c.text(lx + 62, y, fit(c, who, 13, lw - 140), 13, fg, "meta", bold=sel)
        c.text_right(lx + lw - 16, y + 1, stamps[i], 11, grey, "time")
        c.text(lx + 62, y + 20, fit(c, subj, 12, lw - 80), 12, fg, "meta")
        c.text(lx + 62, y + 40, fit(c, rng.choice(snips), 12, lw - 80), 12, grey, "meta")
        y += 84
    # the reading pane
    x = lx + lw + 32
    w = c.w - x - 32
    c.text(x, 68, fit(c, subject, 20, w), 20, fg, "meta", bold=True)
    chip(c, x, 102, ui(rng, k, ["批发往来"], ["Trade account"]), 11, accent, mix((255, 255, 255), accent, 0.14), "chrome")
    y = 140
    face(c, x, y, 42, k["asker"])
    addr = "%s@%s" % (rng.choice(["trade", "wholesale", "orders"]), DOMAINS145[shop])
    c.text(x + 56, y, k["asker"], 15, fg, "sender", bold=True)
    c.text(x + 64 + c.width(k["asker"], 15, True), y + 2, fit(c, "<%s>" % addr, 12, w - 290 - c.width(k["asker"], 15, True)), 12, grey,
           "meta")
    c.text_right(x + w, y + 2, ui(rng, k, ["6月3日 周二 09:26"], ["Tue 3 Jun, 09:26"]), 12, grey, "time")
    c.text(x + 56, y + 24, ui(rng, k, ["收件人：{m}"], ["To: {m}"]).format(m=me), 12, grey, "meta")
    c.text(x + 56, y + 42, ui(rng, k, ["抄送：{n}"], ["Cc: {n}"]).format(n=d[2]), 12, grey, "meta")
    c.rect(x, y + 72, w, 1, rule)
    y += 92
    y = lines_at(c, x, y, pick(rng, k, ["{n}，早上好：", "{n}，见信好："], ["Ciao {n},", "Hello again {n},"]).format(n=me), 14, fg, "meta", w) + 4
    context = pick(rng, k, ["{p}下个月起要用我们的冰淇淋（主厨的邮件在下面），想借这个机会把给餐厅的东西做得像样一点。"],
                   ["{p} are taking our gelato from next month (the chef's mail is below) and I'd like what we send "
                    "restaurants to look properly turned out."]).format(p=place)
    y = lines_at(c, x, y, context, 14, fg, "meta", w) + 4
    y = lines_at(c, x, y, asked(rng, k, joined=rng.random() < 0.6), 14, fg, "body", w, 1.6) + 10
    y = lines_at(c, x, y, pick(rng, k, ["多谢多谢！"], ["Grazie mille,"]), 14, fg, "meta", w) + 2
    c.text(x, y, k["asker"], 14, fg, "sender", bold=True)
    c.text(x, y + 22, ui(rng, k, ["{s} · 批发业务"], ["Wholesale · {s}"]).format(s=shop), 12, grey, "meta")
    c.text(x, y + 40, ui(rng, k, ["电话 0592-5{n}"], ["Tel 01632 9{n}"]).format(n=rng.randrange(10000, 99999)), 12, grey, "meta")
    y += 76
    lmail = PLACES145_MAIL[place]
    head = ui(rng, k, ["在 2025年6月2日 周一 18:40，{t} <{m}> 写道："], ["On Mon, 2 Jun 2025 at 18:40, {t} <{m}> wrote:"]).format(t=chef, m=lmail)
    y = lines_at(c, x, y, head, 12, grey, "meta", w) + 4
    quoted = pick(rng, k, ["你好，我们下个月换夏季甜品单，想加三款你们的冰淇淋：开心果、海盐焦糖，再加一款雪葩。"
                           "每周二、周五送货可以吗？另外想要一份你们的口味介绍，服务员好给客人讲。谢谢！"],
                  ["Hello, we change to the summer dessert menu next month and would like three of your flavours on it: "
                   "pistachio, salted caramel and a sorbet. Could you deliver on Tuesdays and Fridays? Something describing "
                   "the flavours would help the waiting staff too. Thanks!"])
    for line in wrap(c, quoted, 13, w - 30):
        if y > c.h - 40:
            break
        c.text(x, y, "> " + line, 13, grey, "quote")
        y += 20
    if y + 24 < c.h - 20:
        c.text(x, y + 4, "> " + chef, 13, grey, "quote")
        y += 44
    files = pick(rng, k, [["口味介绍_旧版.pdf", "餐厅菜单照片.jpg"]], [["flavour notes (old).pdf", "their menu.jpg"]])
    if y + 60 < c.h:
        for i, name in enumerate(files):  # what she attached travels with the mail
            c.rect(x + i * 236, y, 222, 48, (255, 255, 255), radius=6, outline=rule)
            c.rect(x + i * 236 + 12, y + 12, 20, 24, (219, 68, 55) if name.endswith("pdf") else (60, 140, 220), radius=3)
            c.text(x + i * 236 + 42, y + 8, fit(c, name, 12, 170), 12, fg, "meta")
            c.text(x + i * 236 + 42, y + 26, "%.1f MB" % rng.uniform(0.3, 6.5), 11, grey, "meta")
        y += 64
    if y + 50 < c.h:
        for i, label in enumerate(ui(rng, k, [["回复", "全部回复", "转发"]], [["Reply", "Reply all", "Forward"]])):
            c.rect(x + i * 124, y, 112, 34, (255, 255, 255), radius=17, outline=(200, 203, 208))
            c.text(x + i * 124 + (112 - c.width(label, 13)) / 2, y + 8, label, 13, grey, "chrome")
    return c, k["truth"]


def cx_flavour_doc(rng, scale, fonts):
    """The summer flavour plan in an online document, its comment column open: the flavours in a table with their
    bases and allergens, the lab's schedule with its author, the parlours' display section; the asker opens a thread
    on that section's heading asking for the design work and the designer answers in it; another's comment
    @-mentions someone, a third is resolved; the document's owner and a viewer at the top."""
    k = content145(rng, *novel.item(rng, DOC145))
    c = Canvas(1280, 860, scale, (244, 245, 247), fonts)
    fg, grey, rule = (32, 32, 36), (104, 106, 112), (224, 225, 228)
    accent = rng.choice([(26, 115, 232), (200, 80, 120), (20, 130, 110)])
    d = k["decoys"]
    shop = pick(rng, k, *SHOPS145)
    c.rect(0, 0, c.w, 56, (255, 255, 255))
    c.rect(18, 12, 28, 32, accent, radius=3)
    title = pick(rng, k, ["{s} 夏季口味计划"], ["{s} summer flavour plan"]).format(s=shop)
    c.text(58, 9, fit(c, title, 16, 700), 16, fg, "chrome")
    c.text(58, 33, ui(rng, k, ["所有者：{n} · 今天 08:52 保存"], ["Owner: {n} · saved today 08:52"]).format(n=d[4]), 11, grey, "meta")
    share_bar(c, rng, k, accent, rule, grey, viewer=d[5])
    px, pw = 40, 780
    c.rect(px, 74, pw, 800, (255, 255, 255), outline=rule)
    x, w = px + 60, pw - 120
    c.text(x, 104, fit(c, title, 22, w), 22, fg, "meta", bold=True)
    y = 150
    c.text(x, y, pick(rng, k, ["一、本季口味"], ["1. This summer's flavours"]), 17, fg, "meta", bold=True)
    y += 36
    ty = y
    heads = pick(rng, k, [["口味", "基底", "过敏原"]], [["Flavour", "Base", "Allergens"]])
    rows = pick(rng, k, [[("开心果", "奶基", "坚果、奶"), ("芒果雪葩", "水果基", "无"), ("焦糖无花果", "奶基", "奶"),
                          ("黑芝麻", "奶基", "芝麻、奶")]],
                [[("Pistachio", "Milk base", "nuts, dairy"), ("Mango sorbet", "Fruit base", "—"), ("Caramel fig", "Milk base", "dairy"),
                  ("Black sesame", "Milk base", "sesame, dairy")]])
    cols = [0, 260, 420]
    c.rect(x, y, w, 30, (246, 247, 249))
    for cx, head in zip(cols, heads):
        c.text(x + cx + 10, y + 7, head, 13, grey, "chrome", bold=True)
    for i, row in enumerate(rows):
        for cx, cell in zip(cols, row):
            c.text(x + cx + 10, y + 37 + i * 30, cell, 13, fg, "meta")
    for i in range(len(rows) + 2):
        c.rect(x, y + i * 30, w, 1, rule)
    for cx in cols[1:] + [0, w - 1]:
        c.rect(x + cx, y, 1, 30 * (len(rows) + 1), rule)
    y += 30 * (len(rows) + 1) + 30
    c.text(x, y, pick(rng, k, ["二、工坊排产"], ["2. Lab schedule"]), 17, fg, "meta", bold=True)
    h2 = y
    y += 32
    c.text(x, y, ui(rng, k, ["整理 / {n}"], ["Written up by {n}"]).format(n=d[1]), 12, grey, "meta")
    y += 24
    y = lines_at(c, x, y, pick(rng, k, ["周一、周四做奶基，周二做雪葩；开心果酱每次现磨，一锅不超过十二公斤，"
                                        "出锅后老化一晚再进批次机。"],
                               ["Milk bases on Mondays and Thursdays, sorbets on Tuesdays. The pistachio paste is ground fresh "
                                "each time, no more than 12 kg a batch, and every mix ages overnight before churning."]),
                 14, fg, "meta", w, 1.7) + 16
    heading3 = pick(rng, k, ["三、柜台与插牌"], ["3. On the counter"])
    hy = y
    c.rect(x - 3, y - 3, c.width(heading3, 17, True) + 6, 30, mix((255, 255, 255), (250, 200, 40), 0.45))
    c.text(x, y, heading3, 17, fg, "meta", bold=True)
    y += 36
    y = lines_at(c, x, y, pick(rng, k, ["每家店柜台左边两盘放限定口味，插牌写清过敏原；价签统一用新版。"],
                               ["Each parlour keeps the two left-hand pans for the seasonal flavours, with the allergens on "
                                "the tags and the new price labels throughout."]), 14, fg, "meta", w, 1.7) + 16
    c.text(x, y, pick(rng, k, ["四、试吃分工"], ["4. Tasting rota"]), 17, fg, "meta", bold=True)
    y += 36
    jobs = pick(rng, k, [["配方试做", "门店试吃反馈", "成本核算"]], [["Recipe trials", "Tasting notes from the parlours", "Costings"]])
    for who, job in zip(others145(rng, k, 2) + [d[1]], jobs):
        c.text(x, y, "· %s — %s" % (job, who), 14, fg, "meta")
        y += 26
    if y + 140 < c.h:
        y += 16
        c.text(x, y, pick(rng, k, ["五、原料"], ["5. Ingredients"]), 17, fg, "meta", bold=True)
        y += 36
        for line in pick(rng, k, [["鲜奶、淡奶油：本地牧场，每周二、周五到货", "开心果：整颗去壳，一次订二十公斤",
                                   "水果：按周看市场价定"]],
                         [["Milk and cream: the local dairy, Tuesdays and Fridays", "Pistachios: shelled whole, 20 kg at a time",
                           "Fruit: bought weekly at market price"]]):
            c.text(x, y, "· " + line, 14, fg, "meta")
            y += 26
    comments = [(d[2], "@%s %s" % (d[3], pick(rng, k, ["焦糖无花果是不是也含麸质？", "芒果雪葩的糖度再核对一下？"],
                                                ["doesn't the caramel fig have gluten in it too?", "can you check the sugar in the mango sorbet?"])),
                 ty, "meta", []),
                (d[3], pick(rng, k, ["已按新配方改好", "排产表已更新"], ["Updated to the new recipe", "Schedule updated"]), h2, "resolved", []),
                (k["asker"], asked(rng, k, joined=rng.random() < 0.6), hy, "body", [(d[0], pick(rng, k, ACKS145, EN_ACKS145))])]
    comment_cards(c, rng, k, comments, (px + pw + 24, c.w - px - pw - 44), (fg, grey, accent, rule), face, when145, y=74)
    return c, k["truth"]


def cx_request_drawer(rng, scale, fonts):
    """The store operations system on its list of print and signage requests, a requester column with a name on every
    row; the asker's row is selected and open in a drawer on the right: label and value rows (requested by the asker,
    the site, assigned to the designer, the approver, the size and the date needed), the details and the activity;
    the signed-in user at the top and a toast of their last change under the list."""
    k = content145(rng, *novel.item(rng, DRAWER145), no_size=0.1, no_deadline=0.1)
    c = Canvas(1360, 800, scale, (244, 245, 248), fonts)
    fg, grey, rule = (30, 34, 42), (112, 118, 130), (222, 225, 230)
    accent = rng.choice([(214, 84, 120), (36, 120, 200), (0, 140, 120)])
    d = k["decoys"]
    me = d[5]
    c.rect(0, 0, 200, c.h, mix(accent, (0, 0, 0), 0.5))
    c.text(22, 18, ui(rng, k, ["冰点通"], ["Scoopdesk"]), 18, (255, 255, 255), "chrome", bold=True)
    menu = ui(rng, k, [["概览", "门店", "排班", "库存", "物料申请", "设备报修", "报表"]],
              [["Overview", "Parlours", "Rota", "Stock", "Print requests", "Equipment", "Reports"]])
    for i, m in enumerate(menu):
        if i == 4:
            c.rect(0, 70 + i * 44, 200, 42, mix(accent, (0, 0, 0), 0.25))
        c.text(24, 82 + i * 44, m, 13, (236, 238, 244), "chrome", bold=i == 4)
    c.rect(200, 0, c.w - 200, 54, (255, 255, 255))
    c.rect(200, 54, c.w - 200, 1, rule)
    c.text(224, 18, ui(rng, k, ["物料申请 / 全部"], ["Print requests / All"]), 13, grey, "chrome")
    face(c, c.w - 46, 11, 32, me)
    c.text_right(c.w - 56, 18, me, 13, fg, "meta")
    # the list
    lx = 224
    dx = c.w - 470
    lw = dx - lx - 24
    c.text(lx, 74, ui(rng, k, ["物料申请"], ["Print requests"]), 20, fg, "chrome", bold=True)
    xx = lx
    for i, f in enumerate(ui(rng, k, [["全部", "待处理", "设计中", "已完成"]], [["All", "Open", "In design", "Done"]])):
        xx = chip(c, xx, 110, f, 12, (255, 255, 255) if i == 0 else fg, accent if i == 0 else (232, 234, 238), "chrome")
    heads = ui(rng, k, [["编号", "标题", "申请人", "状态"]], [["No.", "Title", "Requested by", "Status"]])
    widths = [90, lw - 90 - 200 - 96, 200, 96]
    fillers = pick(rng, k, [["员工围裙胸口印字", "冷柜温度记录表", "洗手间提示牌", "外卖袋封口贴", "收银台二维码牌", "试吃勺托盘标签",
                             "会员专享日海报", "雨天打折告示", "员工更衣柜名牌"]],
                   [["Staff apron lettering", "Freezer temperature log sheet", "Toilet sign", "Delivery bag seal sticker",
                     "Till QR code stand", "Tasting spoon tray label", "Members' treat day poster", "Rainy day discount notice",
                     "Staff locker name tags"]])
    rng.shuffle(fillers)
    people = [d[1], d[2], d[3], d[4]] + others145(rng, k, 2)
    states = ui(rng, k, [["待处理", "设计中", "已完成", "已驳回"]], [["Open", "In design", "Done", "Declined"]])
    no = rng.randrange(300, 900)
    target = rng.randrange(1, 8)
    rows = []
    for i in range(9):
        if i == target:
            rows.append(("REQ-%d" % (no - i), capital(k["deliverable"]), k["asker"], states[0], True))
        else:
            state = rng.choice([states[0], states[1], states[1], states[2], states[2], states[2], states[3]])
            rows.append(("REQ-%d" % (no - i), fillers[i], people[i % len(people)], state, False))
    y = 150
    c.rect(lx, y, lw, 40, (236, 238, 242), radius=4)
    xx = lx
    for head, wd in zip(heads, widths):
        c.text(xx + 12, y + 12, head, 12, grey, "chrome", bold=True)
        xx += wd
    y += 40
    for no_, title, who, state, sel in rows:
        c.rect(lx, y, lw, 48, mix((255, 255, 255), accent, 0.12) if sel else (255, 255, 255))
        if sel:
            c.rect(lx, y, 4, 48, accent)
        c.rect(lx, y + 47, lw, 1, rule)
        xx = lx
        cells = [(no_, "meta"), (title, "meta"), (who, "sender" if sel else "meta"), (state, "meta")]
        for (text, role), wd in zip(cells, widths):
            if wd == widths[2]:
                face(c, xx + 10, y + 13, 22, text)
                c.text(xx + 38, y + 15, fit(c, text, 13, wd - 44), 13, fg, role)
            else:
                c.text(xx + 12, y + 15, fit(c, text, 13, wd - 20), 13, fg, role, bold=sel and wd == widths[1])
            xx += wd
        y += 48
    c.text(lx, y + 14, ui(rng, k, ["共 %d 条"], ["%d requests"]) % rng.randrange(40, 140), 12, grey, "meta")
    # the toast under the list
    tw = 380
    tx, ty = lx, c.h - 84
    c.rect(tx + 3, ty + 4, tw, 56, (196, 198, 204), radius=8)
    c.rect(tx, ty, tw, 56, (38, 42, 50), radius=8)
    c.circle(tx + 16, ty + 18, 20, (80, 190, 120))
    c.text(tx + 48, ty + 9, ui(rng, k, ["已更新"], ["Updated"]), 13, (255, 255, 255), "chrome", bold=True)
    c.text(tx + 48, ty + 30, fit(c, ui(rng, k, ["已指派给 {n}"], ["Assigned to {n}"]).format(n=d[0]), 12, tw - 80), 12, (210, 214, 222), "meta")
    c.text_right(tx + tw - 14, ty + 9, "×", 14, (200, 200, 204), "chrome")
    # the drawer
    c.rect(dx - 4, 55, 4, c.h - 55, (214, 216, 222))
    c.rect(dx, 55, c.w - dx, c.h - 55, (255, 255, 255))
    x, w = dx + 28, c.w - dx - 56
    c.text(x, 76, "REQ-%d" % (no - target), 13, grey, "meta")
    c.text_right(c.w - 24, 72, "×", 20, grey, "chrome")
    y = lines_at(c, x, 102, capital(k["deliverable"]), 19, fg, "meta", w, 1.4, bold=True) + 8
    xx = chip(c, x, y, states[0], 11, (255, 255, 255), accent, "chrome")
    site = pick(rng, k, *SITES145)
    chip(c, xx, y, site, 11, fg, (234, 236, 240), "chrome")
    y += 40
    rows = [(ui(rng, k, ["申请人"], ["Requested by"]), k["asker"], "sender"),
            (ui(rng, k, ["门店"], ["Site"]), site, "meta"),
            (ui(rng, k, ["指派给"], ["Designer on it"]), d[0], "meta"),
            (ui(rng, k, ["签批人"], ["Approver"]), d[4], "meta"),
            (ui(rng, k, ["成品尺寸"], ["Size"]), dash(k["size_text"]), "body"),
            (ui(rng, k, ["期望完成日"], ["Needed by"]), dash(due(k)), "body")]
    y = face_rows(c, x, y, rows, (k["asker"], d[0], d[4]), 110, w - 110, fg, grey, step=36)
    c.rect(x, y + 4, w, 1, rule)
    y += 20
    c.text(x, y, ui(rng, k, ["说明"], ["Details"]), 14, grey, "chrome")
    why = pick(rng, k, ["现在这个是开业时临时凑的，跟别的门店对不上。", "旺季快到了，旧的那个看着太旧了。"],
               ["What's there now was a stopgap from opening week and doesn't match the other parlours.",
                "Summer's nearly here and the old one looks tired."])
    text = why + "\n" + asked(rng, k, size=False, deadline=False)
    lines = wrap(c, text, 14, w - 28)
    c.rect(x, y + 26, w, 24 + 22 * len(lines), (250, 250, 252), radius=4, outline=rule)
    yy = y + 38
    for j, line in enumerate(lines):
        c.text(x + 14, yy, line, 14, fg, "meta" if j < len(wrap(c, why, 14, w - 28)) else "body")
        yy += 22
    y = yy + 26
    c.text(x, y, ui(rng, k, ["附件：现场照片.jpg（2.6MB）"], ["Attachment: site photo.jpg (2.6 MB)"]), 12, accent, "meta")
    y += 34
    c.text(x, y, ui(rng, k, ["动态"], ["Activity"]), 14, grey, "chrome")
    y += 28
    log = [(me, ui(rng, k, ["指派给了 {n}"], ["assigned this to {n}"]).format(n=d[0]), ui(rng, k, ["刚刚"], ["just now"])),
           (d[4], ui(rng, k, ["批准了预算"], ["approved the budget"]), ui(rng, k, ["今天 10:12"], ["Today 10:12"])),
           (k["asker"], ui(rng, k, ["提交了申请"], ["submitted this request"]), ui(rng, k, ["昨天 18:37"], ["Yesterday 18:37"]))]
    for who, what, when in log:
        if y > c.h - 40:
            break
        face(c, x, y, 24, who)
        c.text(x + 34, y + 3, fit(c, "%s %s" % (who, what), 13, w - 150), 13, fg, "meta")
        c.text_right(x + w, y + 4, when, 11, grey, "time")
        y += 34
    return c, k["truth"]


def cx_batch_clipboard(rng, scale, fonts):
    """The lab's batch log on a clipboard photographed on the steel bench: the printed sheet with the day's batches
    written in by hand, each with who made it, and who checked the sheet at its foot; beside it an index card
    handwritten to the designer with the request, signed by the asker under it; a spatula and a roll of labels."""
    k = content145(rng, *novel.item(rng, CLIP145), no_size=0.15)
    c = Canvas(1000, 780, scale, (196, 199, 204), fonts)
    d = k["decoys"]
    for i in range(90):  # the bench's brushed steel
        y = rng.uniform(0, 780)
        c.rect(0, y, 1000, rng.uniform(1, 3), mix((196, 199, 204), (160, 164, 170), rng.uniform(0.2, 0.8)))
    ink = (40, 40, 46)
    pen = rng.choice([(30, 50, 140), (30, 30, 36)])
    # the clipboard and its sheet
    bx, by, bw, bh = 44, 30, 500, 730
    c.rect(bx + 6, by + 8, bw, bh, (120, 122, 128), radius=12)
    c.rect(bx, by, bw, bh, (150, 108, 66), radius=12)
    sx, sy, sw, sh = bx + 22, by + 58, bw - 44, bh - 80
    c.rect(sx, sy, sw, sh, (252, 252, 250))
    c.rect(bx + bw / 2 - 80, by + 14, 160, 58, (176, 180, 188), radius=8)
    c.rect(bx + bw / 2 - 60, by + 26, 120, 20, (140, 144, 150), radius=6)
    c.text(sx + 20, sy + 24, ui(rng, k, ["工坊批次记录"], ["LAB BATCH LOG"]), 18, ink, "chrome", bold=True)
    c.text(sx + sw - 190, sy + 28, ui(rng, k, ["日期"], ["Date"]), 13, ink, "chrome")
    pen_text(c, HAND145, sx + sw - 140, sy + 18, pick(rng, k, ["6月3日"], ["3/6/25"]), 19, pen, "time")
    c.rect(sx + sw - 150, sy + 48, 130, 1, ink)
    heads = ui(rng, k, [["口味", "公斤", "杀菌", "制作人"]], [["Flavour", "kg", "85°C", "Made by"]])
    cols = [0, 160, 215, 270]
    ty = sy + 80
    c.rect(sx + 14, ty, sw - 28, 30, (234, 236, 240))
    for cx, head in zip(cols, heads):
        c.text(sx + 22 + cx, ty + 7, head, 12, ink, "chrome", bold=True)
    flavours = rng.sample(pick(rng, k, [FLAVOURS145[0]], [FLAVOURS145[1]]), 5)
    makers = [n.split()[0] for n in [d[1], d[2], d[1]] + others145(rng, k, 2)]  # a log is signed short
    rh = 44
    for j in range(9):
        yy = ty + 30 + j * rh
        c.rect(sx + 14, yy + rh - 1, sw - 28, 1, (170, 172, 178))
        if j < len(flavours):
            cells = [flavours[j], "%.1f" % rng.choice([4, 6, 7.5, 9, 12]), "✓", makers[j]]
            for cx, cell, cw in zip(cols, cells, [150, 50, 50, sw - 28 - 270 - 16]):
                pen_text(c, HAND145, sx + 22 + cx, yy + 10, in_pen(c, HAND145, fit, cell, 17, cw), 17, pen, "meta")
    for cx in cols[1:]:
        c.rect(sx + 14 + cx, ty, 1, 30 + 9 * rh, (170, 172, 178))
    fy = ty + 30 + 9 * rh + 26
    checked = ui(rng, k, ["核对人："], ["Checked:"])
    c.text(sx + 22, fy + 6, checked, 13, ink, "chrome")
    pen_text(c, HAND145, sx + 22 + c.width(checked, 13) + 60, fy, d[3], 19, pen, "meta")
    # the index card
    cx, cy, cw, ch = 584, 70, 380, 400
    c.rect(cx + 5, cy + 6, cw, ch, (140, 144, 150))
    c.rect(cx, cy, cw, ch, (254, 254, 250))
    c.rect(cx, cy + 48, cw, 2, (230, 120, 120))
    for j in range(9):
        c.rect(cx, cy + 90 + j * 34, cw, 1, (180, 200, 230))
    c.rect(cx + cw / 2 - 50, cy - 12, 100, 26, (238, 226, 180))
    hand = rng.choice([(30, 50, 140), (150, 30, 40), (30, 30, 36)])
    pen_text(c, HAND145, cx + 20, cy + 12, pick(rng, k, ["致 {n}（设计组）："], ["To {n} (design team):"]).format(n=d[0]), 19, hand, "meta")
    y = cy + 56
    for line in in_pen(c, HAND145, wrap, asked(rng, k, joined=True), 20, cw - 44):
        if y > cy + ch - 110:
            break
        pen_text(c, HAND145, cx + 20, y, line, 20, hand, "body")
        y += 34
    y += 4
    pen_text(c, HAND145, cx + 20, y, pick(rng, k, ["麻烦你啦！"], ["Ta very much!"]), 19, hand, "meta")
    sign = "—— " + k["asker"]
    pen_text(c, HAND145, cx + cw - 30 - in_pen(c, HAND145, lambda c: c.width(sign, 20)), y + 38, sign, 20, hand, "sender")
    # the spatula and the roll of labels
    c.rect(640, 600, 240, 26, (150, 154, 160), radius=8)
    c.rect(860, 596, 110, 34, (40, 40, 44), radius=12)
    c.circle(600, 640, 110, (246, 246, 242))
    c.circle(632, 672, 46, (170, 160, 140))
    photographed(c, rng)
    return c, k["truth"]


def cx_tasting_invite(rng, scale, fonts):
    """A tasting's invite open in a desktop calendar: the designer's week with the lab's and the parlours' other
    events, the invite not yet answered, and its pane on the right headed "invited you" by the asker, with the time
    and place, the organiser, the guests and their answers, and the description carrying the request."""
    k = content145(rng, *novel.item(rng, INVITE145), no_size=0.1, no_deadline=0.1)
    c = Canvas(1340, 820, scale, (255, 255, 255), fonts)
    fg, grey, rule = (32, 33, 36), (112, 116, 122), (226, 228, 232)
    accent = rng.choice([(3, 120, 212), (196, 60, 100), (11, 128, 67)])
    d = k["decoys"]
    me = d[0]
    c.text(24, 18, ui(rng, k, ["日历"], ["Calendar"]), 20, fg, "chrome")
    c.rect(130, 16, 60, 30, (255, 255, 255), radius=6, outline=rule)
    c.text(144, 22, ui(rng, k, ["今天"], ["Today"]), 12, fg, "chrome")
    c.text(206, 20, "<  >", 16, grey, "chrome")
    c.text(256, 21, ui(rng, k, ["2025年6月 · 第23周"], ["June 2025 · Week 23"]), 16, fg, "chrome")
    face(c, c.w - 46, 14, 32, me)
    c.rect(0, 62, c.w, 1, rule)
    # my calendars
    c.text(22, 82, ui(rng, k, ["我的日历"], ["My calendars"]), 13, fg, "chrome", bold=True)
    cals = [(me, accent), (ui(rng, k, ["工坊值班"], ["Lab shifts"]), (246, 160, 40)),
            (ui(rng, k, ["门店日程"], ["Parlour events"]), (51, 182, 121))]
    for i, (name, colour) in enumerate(cals):
        c.rect(22, 114 + i * 30, 14, 14, colour, radius=3)
        c.text(46, 112 + i * 30, fit(c, name, 13, 140), 13, fg, "meta")
    # the week
    gx, gw = 250, 620
    days = ui(rng, k, [["周一 2", "周二 3", "周三 4", "周四 5", "周五 6"]], [["Mon 2", "Tue 3", "Wed 4", "Thu 5", "Fri 6"]])
    cw = gw / len(days)
    hh = 66
    for i, day in enumerate(days):
        c.text(gx + i * cw + 10, 76, day, 12, grey, "chrome")
        c.rect(gx + i * cw, 100, 1, c.h - 100, rule)
    for h in range(11):
        c.text(gx - 48, 104 + h * hh, "%d:00" % (8 + h), 11, grey, "chrome")
        c.rect(gx, 104 + h * hh, gw, 1, rule)
    events = pick(rng, k, [["牛奶到货", "冷柜保养", "每周例会", "新人培训", "开心果酱试做", "月度盘点"]],
                  [["Milk delivery", "Freezer service", "Weekly huddle", "New starter training", "Pistachio paste trial", "Monthly stocktake"]])
    colours = [(246, 160, 40), (121, 134, 203), (51, 182, 121), (230, 124, 115), (3, 155, 229), (142, 36, 170)]
    target = 3
    free = [(day, hour) for day in range(len(days)) for hour in range(10) if not (day == target and hour in (6, 7, 8))]
    for i, ev in enumerate(events):
        day, hour = free.pop(rng.randrange(len(free)))
        top = 104 + hour * hh
        c.rect(gx + day * cw + 3, top + 2, cw - 6, hh - 6, mix(colours[i], (255, 255, 255), 0.15), radius=4)
        c.text(gx + day * cw + 10, top + 8, fit(c, ev, 12, cw - 20), 12, (255, 255, 255), "meta", bold=True)
        c.text(gx + day * cw + 10, top + 28, "%d:00" % (8 + hour), 11, (255, 255, 255), "time")
    title = pick(rng, k, ["新口味试吃 & 设计沟通", "试吃会：顺便聊聊设计"],
                 ["New flavours tasting & design chat", "Tasting, plus a design chat"])
    top = 104 + 7 * hh
    c.rect(gx + target * cw + 3, top + 2, cw - 6, hh * 1.5 - 6, (255, 255, 255), radius=4, outline=accent)
    c.rect(gx + target * cw + 3, top + 2, 4, hh * 1.5 - 6, accent)
    c.text(gx + target * cw + 12, top + 8, fit(c, title, 12, cw - 22), 12, accent, "meta", bold=True)
    c.text(gx + target * cw + 12, top + 28, "15:00", 11, accent, "time")
    # the invite's pane
    px = gx + gw + 24
    pw = c.w - px - 20
    c.rect(px, 76, pw, c.h - 96, (255, 255, 255), radius=10, outline=rule)
    c.rect(px + 1, 77, pw - 2, 52, mix((255, 255, 255), accent, 0.1), radius=10)
    named(c, px + 20, 94, fit(c, ui(rng, k, ["{n} 邀请你参加"], ["{n} invited you"]).format(n=k["asker"]), 13, pw - 40), k["asker"], 13, fg, "meta")
    y = 150
    c.rect(px + 20, y + 4, 18, 18, accent, radius=4)
    y = lines_at(c, px + 52, y, title, 19, fg, "meta", pw - 72, 1.4) + 4
    c.text(px + 52, y, ui(rng, k, ["6月5日 周四 · 15:00 – 16:30"], ["Thursday 5 June · 15:00 – 16:30"]), 13, grey, "time")
    c.text(px + 52, y + 24, pick(rng, k, ["工坊试吃台", "老街店后厅"], ["The lab's tasting bench", "Back room, Old Town parlour"]), 13, fg, "meta")
    y += 64
    c.text(px + 20, y, ui(rng, k, ["组织者"], ["Organiser"]), 12, grey, "chrome")
    face(c, px + 20, y + 22, 28, k["asker"])
    c.text(px + 58, y + 26, fit(c, k["asker"], 14, pw - 90), 14, fg, "sender")
    y += 66
    guests = [(me, ui(rng, k, ["未回复"], ["Not answered"])), (d[1], ui(rng, k, ["接受"], ["Accepted"])),
              (d[2], ui(rng, k, ["待定"], ["Tentative"])), (d[3], ui(rng, k, ["接受"], ["Accepted"]))]
    c.text(px + 20, y, ui(rng, k, ["{n} 位参与者"], ["{n} guests"]).format(n=len(guests) + 1), 12, grey, "chrome")
    y += 24
    for who, answer in guests:
        face(c, px + 20, y, 24, who)
        c.text(px + 54, y + 3, fit(c, who, 13, pw - 180), 13, fg, "meta")
        c.text_right(px + pw - 20, y + 4, answer, 11, grey, "chrome")
        y += 32
    c.rect(px + 20, y + 4, pw - 40, 1, rule)
    y += 18
    text = pick(rng, k, ["带大家尝三款新口味，顺便定一下宣传物料。\n", "试吃完一起看看门店要用的东西。\n"],
                ["We'll taste the three new flavours and settle the print while we're at it.\n", "After the tasting let's look at what the "
                 "parlours need.\n"]) + asked(rng, k, joined=rng.random() < 0.6)
    first = len(wrap(c, text.split("\n")[0], 13, pw - 40))
    for j, line in enumerate(wrap(c, text, 13, pw - 40)):
        if y > c.h - 130:
            break
        c.text(px + 20, y, line, 13, fg, "meta" if j < first else "body")
        y += 21
    c.rect(px, c.h - 92, pw, 1, rule)
    c.text(px + 20, c.h - 74, ui(rng, k, ["是否参加？"], ["Going?"]), 13, fg, "chrome")
    for i, b in enumerate(ui(rng, k, [["接受", "待定", "拒绝"]], [["Yes", "Maybe", "No"]])):
        c.rect(px + 110 + i * 82, c.h - 80, 70, 30, (255, 255, 255), radius=15, outline=rule)
        c.text(px + 145 + i * 82 - c.width(b, 13) / 2, c.h - 74, b, 13, fg, "chrome")
    return c, k["truth"]


def cx_album_lightbox(rng, scale, fonts):
    """A shared photo album's picture open in its viewer: the photo of the parlour's kiosk large on the dark
    backdrop with the strip of the album's photos under it; on the right the album's members, the asker's "added
    photos" line over her caption with the request, who liked it, and comments, one @-mentioning someone, the
    designer's answer."""
    k = content145(rng, *novel.item(rng, ALBUM145))
    c = Canvas(1280, 800, scale, (22, 22, 24), fonts)
    fg, grey, panel, rule = (232, 232, 236), (150, 152, 160), (36, 37, 41), (58, 60, 66)
    d = k["decoys"]
    site = pick(rng, k, *SITES145)
    album = pick(rng, k, ["{s} 现场照片"], ["{s} photos"]).format(s=site)
    c.text(24, 18, "<", 22, fg, "chrome")
    c.text(52, 20, fit(c, album, 16, 500), 16, fg, "chrome", bold=True)
    for i, b in enumerate(reversed(ui(rng, k, [["分享", "下载", "···"]], [["Share", "Download", "···"]]))):
        c.text_right(c.w - 24 - i * 100, 20, b, 13, fg, "chrome")
    # the photo
    ox, oy, ow, oh = 30, 64, 840, 600
    sky = rng.choice([((120, 180, 230), (220, 236, 248)), ((250, 190, 140), (252, 230, 200))])
    for i in range(0, oh, 6):
        c.rect(ox, oy + i, ow, 6, mix(sky[0], sky[1], i / oh))
    c.rect(ox, oy + 430, ow, oh - 430, (210, 196, 170))
    c.rect(ox, oy + 420, ow, 14, (120, 130, 140))
    kx, kw = ox + 220, 400
    stripes = rng.choice([((240, 120, 150), (255, 255, 255)), ((90, 170, 200), (255, 255, 255)), ((120, 180, 110), (250, 246, 230))])
    for i in range(10):
        c.rect(kx - 20 + i * (kw + 40) / 10, oy + 120, (kw + 40) / 10, 70, stripes[i % 2])
    c.rect(kx, oy + 190, kw, 270, (250, 244, 232))
    c.rect(kx + 30, oy + 210, kw - 60, 64, (236, 230, 218), outline=(200, 190, 170))  # the board waiting for its design
    c.rect(kx + 40, oy + 300, kw - 80, 90, (150, 200, 220))
    for j in range(5):
        c.circle(kx + 56 + j * 62, oy + 340, 40, rng.choice(GELATO145))
    c.rect(kx, oy + 392, kw, 68, (200, 120, 140) if stripes[0][0] > 200 else stripes[0])
    c.draw.polygon([(c.px(kx + kw + 60), c.px(oy + 330)), (c.px(kx + kw + 84), c.px(oy + 330)), (c.px(kx + kw + 72), c.px(oy + 380))],
                   fill=(210, 160, 90))
    c.circle(kx + kw + 58, oy + 300, 28, rng.choice(GELATO145))
    total = rng.randrange(8, 20)
    at = rng.randrange(1, total)
    c.text(ox + ow / 2 - 20, oy + oh + 12, "%d / %d" % (at, total), 12, grey, "chrome")
    for i in range(11):
        tx = ox + 130 + i * 54
        c.rect(tx, oy + oh + 40, 48, 48, mix(rng.choice(gen.AVATARS), (255, 255, 255), 0.3), radius=4)
        if i == min(at - 1, 5):
            c.rect(tx - 3, oy + oh + 37, 54, 3, (255, 255, 255))
    # the side panel
    px = ox + ow + 24
    pw = c.w - px - 20
    c.rect(px, 64, pw, c.h - 84, panel, radius=10)
    x, w = px + 20, pw - 40
    c.text(x, 82, ui(rng, k, ["共享相册 · {n} 位成员"], ["Shared album · {n} members"]).format(n=rng.randrange(5, 12)), 12, grey, "chrome")
    for i, who in enumerate([d[1], d[2], d[4], d[5]]):
        face(c, x + i * 26, 104, 28, who)
    y = 152
    c.rect(x, y - 10, w, 1, rule)
    face(c, x, y, 34, k["asker"])
    named(c, x + 44, y, fit(c, ui(rng, k, ["{n} 添加了 %d 张照片"], ["{n} added %d photos"]).format(n=k["asker"]) % rng.randrange(3, 9), 13,
                            w - 44), k["asker"], 13, fg, "meta", bold=True)
    c.text(x + 44, y + 20, ui(rng, k, ["6月2日 19:05"], ["2 Jun, 7:05 PM"]), 11, grey, "time")
    y += 54
    context = pick(rng, k, ["{s}现在就是这个样子，招牌那块还空着。", "拍了几张{s}的照片，你看看。"],
                   ["This is {s} as it stands, the board is still blank.", "A few shots of {s} for you."]).format(s=site)
    y = lines_at(c, x, y, context, 13, fg, "meta", w, 1.55)
    y = lines_at(c, x, y, asked(rng, k, joined=rng.random() < 0.5), 13, fg, "body", w, 1.55) + 10
    c.text(x, y, fit(c, ui(rng, k, ["♥ {n} 等 %d 人"], ["♥ {n} and %d others"]).format(n=d[3]) % rng.randrange(2, 7), 12, w), 12, grey, "meta")
    y += 30
    c.rect(x, y, w, 1, rule)
    y += 14
    comments = [(d[1], "@%s %s" % (d[2], pick(rng, k, ["梯子在仓库，量尺寸的时候用", "旁边那棵树夏天会挡住招牌"],
                                               ["the ladder is in the store if you're measuring", "the tree next door hides the board in summer"])),
                 ui(rng, k, ["昨天"], ["Yesterday"])),
                (d[0], pick(rng, k, ACKS145, EN_ACKS145), ui(rng, k, ["今天 08:40"], ["Today 8:40 AM"]))]
    for who, text, when in comments:
        lines = wrap(c, text, 13, w - 36)
        if y + 30 + 20 * len(lines) > c.h - 80:
            break
        face(c, x, y, 26, who)
        c.text(x + 36, y, fit(c, who, 12, w - 120), 12, fg, "meta", bold=True)
        c.text_right(x + w, y + 1, when, 11, grey, "time")
        for j, line in enumerate(lines):
            c.text(x + 36, y + 20 + j * 20, line, 13, fg, "meta")
        y += 30 + 20 * len(lines)
    info = [(ui(rng, k, ["拍摄时间"], ["Taken"]), ui(rng, k, ["6月2日 18:52"], ["2 Jun, 6:52 PM"])),
            (ui(rng, k, ["位置"], ["Place"]), site),
            (ui(rng, k, ["文件"], ["File"]), "IMG_%04d.jpg · %.1f MB" % (rng.randrange(1000, 9999), rng.uniform(1.8, 4.6)))]
    if y + 40 + 24 * len(info) < c.h - 84:
        c.rect(x, y, w, 1, rule)
        c.text(x, y + 14, ui(rng, k, ["详细信息"], ["Info"]), 12, grey, "chrome", bold=True)
        y += 40
        for label, value in info:
            c.text(x, y, label, 12, grey, "chrome")
            c.text(x + 76, y, fit(c, value, 12, w - 76), 12, fg, "meta")
            y += 24
    c.rect(x, c.h - 72, w, 36, (48, 50, 56), radius=18)
    c.text(x + 16, c.h - 63, ui(rng, k, ["添加评论…"], ["Add a comment…"]), 13, grey, "chrome")
    return c, k["truth"]


def cx_huddle_transcript(rng, scale, fonts):
    """A morning huddle's recording turned into a transcript on a phone: the recording's title and length, each turn
    with its speaker's name and the time into the recording over what they said; the asker's turn carries the
    request, another names who is off today, the designer answers; the oldest turns scroll away when hers would not
    fit, and the player sits at the foot."""
    k = content145(rng, *novel.item(rng, MEMO145))
    _, th = gen.theme(rng)
    c = Canvas(390, 844, scale, th["panel"], fonts)
    fg, grey = th["text"], th["grey"]
    d = k["decoys"]
    shop = pick(rng, k, *SHOPS145)
    gen.status_bar(c, dict(th, bar=th["panel"]), rng)
    c.text(14, 40, ui(rng, k, ["< 录音"], ["< Recordings"]), 15, th["link"], "chrome")
    c.text_right(c.w - 16, 38, "···", 17, fg, "chrome")
    c.text(16, 74, ui(rng, k, ["早会 6月3日"], ["Morning huddle, 3 June"]), 21, fg, "meta", bold=True)
    length = rng.randrange(9, 18)
    tabs = ui(rng, k, [["转写", "摘要", "笔记"]], [["Transcript", "Summary", "Notes"]])
    tx = 16
    for i, t in enumerate(tabs):
        c.text(tx, 136, t, 14, th["accent"] if i == 0 else grey, "chrome", bold=i == 0)
        if i == 0:
            c.rect(tx, 158, c.width(t, 14, True), 3, th["accent"])
        tx += c.width(t, 14, True) + 28
    c.rect(0, 161, c.w, 1, th["rule"])
    spoken = pick(rng, k, ["顺便说一句，", "我这边一件事，"], ["One more thing from me: ", "Quick one before we go: "])
    said = asked(rng, k, joined=True).replace("*", "×")  # the transcript writes a spoken "by" as a times sign
    if k["english"]:
        said = said[0].lower() + said[1:]
    end = "" if said[-1] in "?？" else "." if k["english"] else "。"
    off = pick(rng, k, ["好，开始吧。今天{n}请假，冷柜那边我先盯着。", "人齐了吧？{n}今天调休，收银我来顶。"],
               ["Right, let's start. {n}'s off today so I'll keep an eye on the freezers.",
                "Everyone here? {n} is off, so I'm on the till."]).format(n=d[4])
    turns = [(d[1], off, "meta"),
             (d[5], pick(rng, k, ["昨晚打烊盘点没问题，就是芒果雪葩只剩半盘。", "昨天晚班卖了三百多球，华夫蛋筒得多订点。"],
                         ["Last night's close was fine, only half a pan of mango sorbet left.",
                          "Over three hundred scoops on the late shift, we'll want more waffle cones."]), "meta"),
             (d[2], pick(rng, k, CHATTER145, EN_CHATTER145) + ("." if k["english"] else "。"), "meta"),
             (d[1], pick(rng, k, ["好，我记一下，今天下单。", "收到，这个我来跟。"], ["Noted, I'll order today.", "OK, I'll chase that."]), "meta"),
             (k["asker"], spoken + said + end, "body"),
             (d[0], pick(rng, k, ACKS145, EN_ACKS145), "meta"),
             (d[3], pick(rng, k, ["新口味的名字定了吗？", "周末要不要加人手？"], ["Have we named the new flavours yet?",
                                                                  "Do we want extra hands at the weekend?"]), "meta"),
             (d[1], pick(rng, k, ["行，那就这样，{n}下午记得签一下奶罐车的单子。", "好，散会，{n}把试吃勺补一下。"],
                          ["Good, that's us. {n}, sign for the dairy tanker this afternoon.", "Done. {n}, restock the tasting spoons."])
              .format(n=d[3]), "meta")]
    c.text(16, 106, fit(c, ui(rng, k, ["{s} · {m}分{t}秒 · {n} 位发言人"], ["{s} · {m}:{t} · {n} speakers"])
                        .format(s=shop, m=length, t="%02d" % rng.randrange(60), n=len(set(t[0] for t in turns))), 12, c.w - 32), 12, grey, "meta")
    start = rng.randrange(5, 40)
    stamps = []
    for _ in turns:
        stamps.append("%02d:%02d" % divmod(start, 60))
        start += rng.randrange(20, 70)

    def feed(c, turns, y):
        for (who, text, role), stamp in zip(turns, stamps[len(stamps) - len(turns):]):
            face(c, 16, y, 26, who)
            c.text(50, y + 4, fit(c, who, 13, 220), 13, fg, "sender" if who == k["asker"] else "meta", bold=True)
            c.text(50 + c.width(fit(c, who, 13, 220), 13, True) + 10, y + 5, stamp, 11, grey, "time")
            y += 32
            for line in wrap(c, text, 15, c.w - 66):
                c.text(50, y, line, 15, fg, role)
                y += 24
            y += 16
        return y

    while feed(Canvas(c.w, 3000, 1, th["panel"], c.fonts_spec), turns, 178) > c.h - 120 and turns[0][0] != k["asker"]:
        turns.pop(0)
    feed(c, turns, 178)
    # the player
    c.rect(0, c.h - 108, c.w, 108, th["bar"])
    c.rect(0, c.h - 108, c.w, 1, th["rule"])
    done = rng.uniform(0.2, 0.8)
    c.rect(20, c.h - 92, c.w - 40, 4, mix(th["bar"], fg, 0.15), radius=2)
    c.rect(20, c.h - 92, (c.w - 40) * done, 4, th["accent"], radius=2)
    c.circle(14 + (c.w - 40) * done, c.h - 98, 14, th["accent"])
    gone = int(length * 60 * done)
    c.text(20, c.h - 80, "%d:%02d" % divmod(gone, 60), 11, grey, "time")
    c.text_right(c.w - 20, c.h - 80, "-%d:%02d" % divmod(length * 60 - gone, 60), 11, grey, "time")
    c.circle(c.w / 2 - 26, c.h - 66, 52, th["accent"])
    c.draw.polygon([(c.px(c.w / 2 - 8), c.px(c.h - 54)), (c.px(c.w / 2 - 8), c.px(c.h - 26)), (c.px(c.w / 2 + 14), c.px(c.h - 40))],
                   fill=(255, 255, 255))
    c.text(c.w / 2 - 120, c.h - 50, "-15", 13, grey, "chrome")
    c.text(c.w / 2 + 96, c.h - 50, "+15", 13, grey, "chrome")
    return c, k["truth"]


LOOKS145 = {name[3:]: f for name, f in globals().items() if name.startswith("cx_")}


if __name__ == "__main__":
    novel.main_of(LOOKS145, "novel145.")
