#!/usr/bin/python3 -B
"""A thirty-ninth group of screens, all from farms, food producers and rural
tourism (a farm co-op's group chat, a live-stream selling schedule with its
notes, a tea brand's packaging brief, a winery's label proof mail, a county
tourism bureau's posted notice, a farmers' market stall bookings page, a food
festival's volunteer board, an agritech dashboard's message panel), with
names, deliverables, asks, sizes, deadlines, labels and chatter of their own.

These looks and this vocabulary train no model but the requester's and the size and
deadline one, and those only up to its last trained group
(gen.novel_trainable); a later group's score is a check of how far the engine
reads screens it was not fitted to.

  /usr/bin/python3 -B novel39.py --out DIR [--seed novel39] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel39.<look>", held out), so score.py reads the set
unchanged.
"""

import novel
from draw import Canvas
from novel import bubble, chip, dot, lines_at, mix, pick, request_text2
from novel5 import fit, ui
from novel16 import field, photographed
from novel19 import monitor_photo, said

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

SURNAMES39 = "岑冉詹揭禤牟佘阙笪"
COMMON39 = "陈王刘黄周徐"
COMPOUND39 = ["欧阳", "司徒", "令狐"]
GIVEN39 = ["满园", "丰年", "兰香", "桂枝", "杏花", "槐生", "栓柱", "来福", "新苗", "润田", "金穗", "守田", "雨田", "晓禾",
           "佩玲", "家旺", "德旺", "芃芃", "晚禾", "乐禾"]
EN_FIRST39 = ["Alasdair", "Fergal", "Hartley", "Marnie", "Ewan", "Ivor", "Ianto", "Mairead", "Odhran", "Tegan",
              "Rowan", "Gwenllian"]
EN_LAST39 = ["Applegarth", "Barleycorn", "Dibble", "Hedgecock", "Meadowcroft", "Oatley", "Ploughman", "Shepherdson",
             "Thornberry", "Yeoman", "Wheatcroft"]
PINYIN39 = ["Cen Fengnian", "She Lanxiang", "Ran Xinmiao", "Zhan Runtian", "Que Jinsui", "Mou Xinghua"]

DELIVERABLES39 = [("农产品礼盒腰封", "腰封"), ("摊位招牌", "摊位招牌"), ("采摘园手绘地图", "手绘地图"), ("土鸡蛋箱贴", "箱贴"),
                  ("民宿房价牌", "房价牌")]
EN_DELIVERABLES39 = [("farm shop chalkboard price list", "chalkboard price list"), ("stall banner", "stall banner"),
                     ("pick-your-own map", "pick-your-own map"), ("egg box sticker", "egg box"),
                     ("farm stay welcome card", "welcome card")]
# what each look's asker is most likely to want
LIVE39 = ([("直播间角落的产地标", "产地标"), ("商品讲解卡", "讲解卡"), ("直播预告海报", "预告海报")],
          [("live stream name strip", "name strip"), ("set of product cue cards", "cue cards"),
           ("stream teaser poster", "teaser")])
TEA39 = ([("茶叶礼盒外包装", "礼盒"), ("小罐茶标签", "标签"), ("袋泡茶外盒", "外盒")],
         [("tea gift carton", "gift carton"), ("tea caddy label", "caddy label"), ("pouch front panel", "pouch")])
WINE39 = ([("酒标正标", "正标"), ("背标", "背标"), ("礼盒酒标", "酒标")],
          [("front label", "front label"), ("rear label", "rear label"), ("neck collar", "neck collar")])
TOUR39 = ([("乡村旅游节海报", "旅游节海报"), ("景区导览折页", "折页"), ("民宿地图", "民宿地图")],
          [("harvest trail poster", "trail poster"), ("village walking map", "walking map")])

ASKS39 = ["{d}得有人帮忙弄一下", "想请设计给做个{d}", "{d}谁能接一下？这边急用", "{d}拜托设计部门出个稿", "麻烦帮我们设计下{d}"]
EN_ASKS39 = ["Could design sort out a {d} for us?", "We're looking to get a {d} done", "Is anyone around to do the {d}?",
             "Hoping the design team can do a {d}"]
SIZES39 = [("90×135cm", "90cm×135cm"), ("宽1.5米 高2.4米", "1.5m×2.4m"), ("1280×1280像素", "1280×1280"), ("70×105mm", "70mm×105mm"),
           ("1242×1552", "1242×1552"), ("B4 竖版", "B4"), ("44×88毫米", "44mm×88mm")]
EN_SIZES39 = [("90 x 135cm", "90cm×135cm"), ("1.5 x 2.4 m", "1.5m×2.4m"), ("1280 by 1280px", "1280×1280"),
              ("70mm x 105mm", "70mm×105mm"), ("B4 portrait", "B4")]
# what a stream's phone screen, a tin and a bottle measure
LIVE_SIZES39 = ([("1080×2460", "1080×2460"), ("720*1600", "720×1600")], [("1080 x 2460", "1080×2460"), ("720x1600", "720×1600")])
TEA_SIZES39 = ([("210×135mm", "210mm×135mm"), ("95×65毫米", "95mm×65mm")], [("210 x 135 mm", "210mm×135mm"),
                                                                      ("95mm x 65mm", "95mm×65mm")])
WINE_SIZES39 = ([("80×110mm", "80mm×110mm"), ("宽9厘米 高12厘米", "9cm×12cm")], [("80 x 110mm", "80mm×110mm"),
                                                                          ("9cm wide by 12cm tall", "9cm×12cm")])
SIZE_FORMS39 = ["要做成{s}", "{s}应该够了", "跟上回一样{s}", "照{s}出"]
EN_SIZE_FORMS39 = ["same as last season, {s}", "it has to come out at {s}", "the template is {s}", "{s}, give or take"]
DEADLINES39 = [("赶大集那天早上", "赶大集那天早上"), ("开园前", "开园"), ("下礼拜三晌午", "下礼拜三晌午"), ("12月29号上午", "12月29号上午"),
               ("杀年猪前", "杀年猪"), ("周日早市前", "周日早市"), ("这周四晚上", "这周四晚上")]
EN_DEADLINES39 = [("before Sunday's market", "Sunday's market"), ("before the Christmas fair", "Christmas fair"),
                  ("by Friday teatime", "Friday teatime"),
                  ("ahead of the cider fair", "cider fair"), ("by 9am Wednesday", "9am Wednesday")]
DEADLINE_FORMS39 = ["{t}就要用上", "{t}发群里大家看看", "最好{t}能定稿", "{t}印刷厂要文件"]
EN_DEADLINE_FORMS39 = ["we need it in hand {t}", "{t} suits us best", "the printers in town want it {t}",
                       "can you manage it {t}?"]
CHATTER39 = ["明早六点菜车出发，别迟到", "大棚温度降了，今晚得盖膜", "冷库今天下午盘点", "这批土鸡蛋个头偏小", "收割机周五来"]
EN_CHATTER39 = ["Frost forecast tonight, cover the beds", "Egg van is running late again", "Cold store stocktake at 4",
                "Combine is booked for Friday"]
ACKS39 = ["好嘞，今晚先画个草样", "收到，产品照片发我原图", "行，明天上午给你看", "可以，先出两版你挑"]
EN_ACKS39 = ["On it, sketches by tomorrow", "Sure, send me the farm's logo", "Will do, first pass tonight"]


def person39(rng, english=False):
    r = rng.random()
    if english and r < 0.75 or not english and r < 0.08:
        first = rng.choice(EN_FIRST39)
        return first + (" " + rng.choice(EN_LAST39) if rng.random() < 0.6 else "")
    if r < 0.2:  # pinyin, or an English first name with a Chinese surname
        return rng.choice(PINYIN39) if rng.random() < 0.5 else rng.choice(EN_FIRST39) + " " + rng.choice(COMMON39)
    if r < 0.26:
        return rng.choice(COMPOUND39) + rng.choice(GIVEN39)
    surname = rng.choice(COMMON39) if rng.random() < 0.5 else rng.choice(SURNAMES39)
    return surname + rng.choice(GIVEN39)


def mend39(form, deadline_text):
    """A market morning is when the thing is hung up, too late to sign it off or send its files."""
    if "集" in deadline_text or "市" in deadline_text or "market" in deadline_text:
        return "we need it in hand {t}" if deadline_text.startswith("before") else "{t}就要用上"
    return form


WORDS39 = dict(person=person39, deliverables=(DELIVERABLES39, EN_DELIVERABLES39), asks=(ASKS39, EN_ASKS39),
               sizes=(SIZES39, EN_SIZES39), deadlines=(DEADLINES39, EN_DEADLINES39),
               size_forms=(SIZE_FORMS39, EN_SIZE_FORMS39), deadline_forms=(DEADLINE_FORMS39, EN_DEADLINE_FORMS39), mend=mend39)


def content39(rng, deliverables=None, sizes=None, no_size=0.12, no_deadline=0.1):
    """content() in this group's words, with a look's own deliverables and sizes where given; about one Chinese
    screen in six is mixed."""
    words = dict(WORDS39, deliverables=deliverables or WORDS39["deliverables"], sizes=sizes or WORDS39["sizes"])
    k = novel.content_in(rng, words, no_size, no_deadline)
    novel.mix_ui(rng, k, EN_FIRST39, EN_LAST39, (1, 4))
    return k


def when39(rng, k):
    return ui(rng, k, ["刚刚", "5分钟前", "07:42", "08:15"], ["just now", "5 min ago", "7:42 AM", "8:15 AM"])


def theme39(rng, dark_share=0.35):
    """(background, panel, text, grey) of a light or a dark screen."""
    if rng.random() < dark_share:
        return (20, 24, 22), (36, 42, 39), (228, 234, 230), (146, 156, 150)
    return (243, 245, 241), (255, 255, 255), (32, 36, 33), (116, 124, 118)


# ---------------------------------------------------------------- looks

def bm_coop_chat(rng, scale, fonts):
    """A farm co-op's group chat on a phone, light or dark: members' names above their bubbles, a notice about the
    truck pinned at the top, chatter and an @ to someone, then the member asking for the design work; the designer's
    own reply on the right."""
    k = content39(rng)
    bg, panel, fg, grey = theme39(rng)
    c = Canvas(420, 880, scale, bg, fonts)
    d = k["decoys"]
    c.text(20, 12, "%d:%02d" % (rng.randrange(6, 22), rng.randrange(60)), 13, fg, "chrome", bold=True)
    c.text_right(c.w - 20, 12, "4G  %d%%" % rng.randrange(15, 99), 12, fg, "chrome")
    c.rect(0, 38, c.w, 52, panel)
    c.text(14, 52, "<", 18, fg, "chrome")
    name = pick(rng, k, ["青石岭果蔬合作社 社员群", "红柳湾养殖合作社"], ["Ridgeway Growers Co-op", "Hollow Lane Dairy Co-op"])
    c.text(40, 52, fit(c, name + " (%d)" % rng.randrange(30, 180), 15, c.w - 90), 15, fg, "chrome", bold=True)
    c.text_right(c.w - 14, 52, "···", 16, fg, "chrome")
    c.rect(10, 98, c.w - 20, 42, mix(panel, (240, 170, 40), 0.18), radius=6)
    pinned, chatter = rng.sample(EN_CHATTER39 if k["english"] else CHATTER39, 2)
    c.text(22, 110, fit(c, ui(rng, k, ["群公告："], ["Pinned: "]) + pinned, 12, c.w - 50), 12, fg, "meta")
    other = mix(panel, fg, 0.07)
    mine = (149, 236, 105) if bg[0] > 100 else (58, 112, 66)
    y = 156
    c.text(c.w / 2 - 30, y, ui(rng, k, ["早上 6:20"], ["6:20 AM"]), 11, grey, "time")
    y += 28
    posts = [(d[0], chatter),
             (d[1], pick(rng, k, ["@{n} 今天的菜价表发一下", "@{n} 称坏了，借一台"], ["@{n} can you post today's prices?",
                                                                          "@{n} who has the spare scales?"]).format(n=d[2])),
             (d[2], pick(rng, k, ["发了，往上翻", "在我车上"], ["Posted above", "In my van"]))]
    for who, text in posts[:rng.randrange(2, 4)]:
        y = named(c, rng, 12, y, who, text, 14, 280, fg, other, grey, "meta")
    c.text(c.w / 2 - 30, y, when39(rng, k), 11, grey, "time")
    y += 28
    y = named(c, rng, 12, y, k["asker"], request_text2(rng, k, joined=rng.random() < 0.5), 14, 280, fg, other, grey, "body")
    if rng.random() < 0.6:
        c.rect(c.w - 48, y, 36, 36, mix(mine, bg, 0.4), radius=6)
        y = bubble(c, 0, y, pick(rng, k, ACKS39, EN_ACKS39), 14, 260, (20, 24, 20) if bg[0] > 100 else fg, mine, "meta",
                   right=c.w - 58) + 14
    c.rect(0, c.h - 56, c.w, 56, panel)
    c.rect(48, c.h - 46, c.w - 120, 36, mix(panel, fg, 0.06), radius=6)
    c.text_right(c.w - 16, c.h - 38, ui(rng, k, ["发送"], ["Send"]), 14, grey, "chrome")
    return c, k["truth"]


def named(c, rng, x, y, who, text, size, maxw, fg, bg, grey, role):
    """Someone else's message in a group: avatar, name above, bubble. Returns the bottom."""
    dot(c, x, y, 36, rng, who)
    c.text(x + 46, y, who, 12, grey, "sender" if role == "body" else "meta")
    return bubble(c, x + 46, y + 18, text, size, maxw, fg, bg, role) + 14


def bm_sell_schedule(rng, scale, fonts):
    """A live-stream selling team's schedule in a web sheet: time slots with host, products and floor manager in
    columns, and under it the notes, each "name: text", the producer's note asking for stream graphics."""
    k = content39(rng, LIVE39, LIVE_SIZES39)
    c = Canvas(1240, 620, scale, (250, 250, 248), fonts)
    fg, grey, accent = (30, 32, 30), (110, 116, 112), rng.choice([(230, 70, 60), (250, 110, 30), (190, 40, 110)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 50, accent)
    c.text(20, 14, ui(rng, k, ["田头直播 · 排期表"], ["FieldCast · Stream schedule"]), 16, (255, 255, 255), "chrome", bold=True)
    c.text_right(c.w - 20, 17, ui(rng, k, ["12月第3周   导出   分享"], ["Week 51   Export   Share"]), 13, (255, 236, 230), "chrome")
    heads = ui(rng, k, [["日期", "时段", "主播", "上播商品", "场控", "状态"]],
               [["Date", "Slot", "Host", "Products", "Floor", "Status"]])
    xs = [24, 150, 290, 440, 830, 980]
    c.rect(0, 64, c.w, 36, (238, 239, 235))
    for x, h in zip(xs, heads):
        c.text(x, 73, h, 13, grey, "chrome", bold=True)
    goods = pick(rng, k, [["高山小黄姜 5斤", "散养土鸡蛋 30枚", "冰糖心苹果 10斤", "古法红糖 2盒", "手工粉条 3斤"]],
                 [["Heritage apples 5kg", "Free-range eggs x30", "Raw honey 2 jars", "Oat flour 3kg", "Smoked ham hock"]])
    days = ui(rng, k, [["12-15 周一", "12-16 周二", "12-17 周三", "12-18 周四", "12-19 周五", "12-20 周六"]],
              [["Mon 15", "Tue 16", "Wed 17", "Thu 18", "Fri 19", "Sat 20"]])
    states = ui(rng, k, [["已播", "已播", "今晚", "待定", "待定", "待定"]], [["Done", "Done", "Tonight", "TBC", "TBC", "TBC"]])
    for i in range(6):
        y = 112 + i * 44
        c.rect(0, y + 34, c.w, 1, (226, 228, 222))
        slot = "%02d:00-%02d:00" % ((19 + i % 2, 21 + i % 2) if i % 3 else (12, 14))
        pair = ui(rng, k, ["、"], [", "]).join(rng.sample(goods, 2))
        row = [days[i], slot, d[i % 3], fit(c, pair, 13, 370), d[3 + i % 2], states[i]]
        for x, v in zip(xs, row):
            c.text(x, y + 8, v, 13, accent if v == states[2] and i == 2 else fg, "meta")
    y = 400
    c.text(24, y, ui(rng, k, ["备注（%d）"], ["Notes (%d)"]) % 3, 15, fg, "chrome", bold=True)
    y += 34
    notes = [(d[0], pick(rng, k, ["周三那场样品还没到，顺延一天", "今晚开场先抽奖"], ["Samples for Wed haven't arrived",
                                                                       "Giveaway at the top of tonight's show"])),
             (k["asker"], request_text2(rng, k, joined=True)),
             (d[4], pick(rng, k, ["补光灯我带两台", "运费模板改好了"], ["Bringing two extra lights", "Shipping rates updated"]))]
    rng.shuffle(notes)
    for who, text in notes:
        role = "body" if who == k["asker"] else "meta"
        c.text(24, y + 2, "•", 13, grey, "chrome")
        y = said(c, 40, y, who + ui(rng, k, ["："], [": "]), text, 13, fg, accent, role, 820, 1.6) + 10
    c.rect(900, 400, 316, 180, (255, 255, 255), radius=6, outline=(226, 228, 222))
    c.text(916, 414, ui(rng, k, ["本周数据"], ["This week"]), 13, fg, "chrome", bold=True)
    stats = ui(rng, k, [["观看 %d", "成交 %d 单", "GMV ¥%d"]], [["Views %d", "Orders %d", "Sales £%d"]])
    for i, s in enumerate(stats):
        c.text(916, 446 + i * 34, s % rng.randrange(300, 20000), 13, grey, "meta")
    return c, k["truth"]


def bm_pack_brief(rng, scale, fonts):
    """A tea brand's packaging brief as a printed form: the product, the applicant and the people who sign it off in
    label-value rows, the request in the free text box, a tick list of finishes; sometimes photographed on a desk."""
    k = content39(rng, TEA39, TEA_SIZES39)
    c = Canvas(900, 1180, scale, (252, 251, 246), fonts)
    fg, grey, line = (30, 30, 28), (100, 100, 94), (170, 168, 160)
    accent = rng.choice([(60, 110, 60), (130, 70, 40), (40, 80, 90)])
    d = k["decoys"]
    brand = pick(rng, k, ["雾溪茶业", "云岭山茶"], ["Mistbrook Tea Co.", "Highfold Leaf"])
    c.text(60, 56, brand, 26, accent, "chrome", bold=True)
    c.text_right(c.w - 60, 64, ui(rng, k, ["编号 BZ-%04d"], ["Ref PK-%04d"]) % rng.randrange(10000), 13, grey, "meta")
    c.text(60, 104, ui(rng, k, ["包装设计需求单"], ["Packaging design brief"]), 20, fg, "chrome", bold=True)
    c.rect(60, 140, c.w - 120, 2, accent)
    product = pick(rng, k, ["明前龙井 250g", "白毫银针 100g", "高山红茶 散装"], ["Spring green 250g", "Silver tip white 100g",
                                                                         "Hill black, loose"])
    rows = [(ui(rng, k, ["产品"], ["Product"]), product, "meta"),
            (ui(rng, k, ["申请人"], ["Requested by"]), k["asker"], "sender"),
            (ui(rng, k, ["部门"], ["Team"]), ui(rng, k, ["电商运营部"], ["Online sales"]), "meta"),
            (ui(rng, k, ["品牌负责人"], ["Brand lead"]), d[0], "meta"),
            (ui(rng, k, ["设计对接"], ["Designer"]), d[1], "meta"),
            (ui(rng, k, ["填表日期"], ["Date"]), ui(rng, k, ["2026年12月14日"], ["14 December 2026"]), "time")]
    y = 166
    for i, (label, value, role) in enumerate(rows):
        x = 60 + (i % 2) * 390
        c.text(x, y + (i // 2) * 52, label, 14, grey, "chrome")
        c.rect(x + 110, y + (i // 2) * 52 + 24, 250, 1, line)
        c.text(x + 116, y + (i // 2) * 52, fit(c, value, 15, 240), 15, fg, role)
    y += 3 * 52 + 20
    c.text(60, y, ui(rng, k, ["需求说明"], ["What we need"]), 15, fg, "chrome", bold=True)
    c.rect(60, y + 30, c.w - 120, 230, (255, 255, 255), outline=line)
    lines_at(c, 80, y + 50, request_text2(rng, k, joined=rng.random() < 0.4), 16, fg, "body", c.w - 160, 1.7)
    y += 290
    c.text(60, y, ui(rng, k, ["工艺"], ["Finish"]), 15, fg, "chrome", bold=True)
    finishes = ui(rng, k, [["烫金", "击凸", "专色", "哑膜", "局部UV"]], [["Foil", "Emboss", "Spot colour", "Matt lam", "Spot UV"]])
    x = 60
    for f in finishes:
        c.rect(x, y + 36, 16, 16, (255, 255, 255), outline=line)
        if rng.random() < 0.4:
            c.rect(x + 4, y + 40, 8, 8, accent)
        c.text(x + 24, y + 34, f, 14, fg, "chrome")
        x += c.width(f, 14) + 60
    y += 90
    c.text(60, y, ui(rng, k, ["参考"], ["References"]), 15, fg, "chrome", bold=True)
    for i in range(3):
        c.rect(60 + i * 200, y + 34, 180, 130, mix(accent, (255, 255, 255), 0.75 - i * 0.1), radius=4)
    y += 200
    sign = [(ui(rng, k, ["审核"], ["Checked"]), d[2]), (ui(rng, k, ["批准"], ["Approved"]), d[3])]
    for i, (label, who) in enumerate(sign):
        x = 60 + i * 390
        c.text(x, y, label + ui(rng, k, ["："], [": "]), 14, grey, "chrome")
        c.text(x + 80, y, who, 15, fg, "meta")
        c.rect(x + 70, y + 24, 260, 1, line)
    c.text(60, c.h - 60, pick(rng, k, ["茶叶为食品，包装须留 QS 位置及配料表"], ["Food contact: leave room for the ingredients panel"]),
           12, grey, "chrome")
    if rng.random() < 0.35:
        photographed(c, rng)
    return c, k["truth"]


def bm_wine_label(rng, scale, fonts):
    """A winery's mail about the label proof: From, To and Cc in the header, the sender asking for another label
    in the body and signing with name and title, the printer's earlier message quoted below."""
    k = content39(rng, WINE39, WINE_SIZES39)
    bg, panel, fg, grey = theme39(rng, 0.25)
    c = Canvas(1100, 720, scale, bg, fonts)
    d = k["decoys"]
    accent = rng.choice([(120, 30, 60), (70, 40, 110), (40, 90, 70)])
    c.rect(0, 0, 250, c.h, mix(bg, fg, 0.05))
    c.text(24, 24, ui(rng, k, ["邮件"], ["Mail"]), 18, fg, "chrome", bold=True)
    for i, f in enumerate(ui(rng, k, [["收件箱 12", "已发送", "草稿", "标签打样", "归档"]],
                            [["Inbox 12", "Sent", "Drafts", "Label proofs", "Archive"]])):
        if i == 3:
            c.rect(12, 66 + i * 36, 226, 30, mix(bg, accent, 0.18), radius=5)
        c.text(24, 72 + i * 36, f, 13, fg, "chrome", bold=i == 3)
    x, w = 280, c.w - 310
    c.rect(x - 10, 16, w + 20, c.h - 32, panel, radius=8)
    subject = pick(rng, k, ["回复：2025 赤霞珠 正标打样第二版", "回复：桃花酿酒标打样"], ["Re: 2025 Pinot front label, proof 2",
                                                                         "Re: Orchard cider label proof"])
    c.text(x + 10, 36, fit(c, subject, 18, w - 20), 18, fg, "chrome", bold=True)
    mailbox = k["asker"].lower().replace(" ", ".") if k["asker"].isascii() else "cellar%d" % rng.randrange(2, 9)
    mailbox += pick(rng, k, ["@taohuayuan-winery.cn"], ["@ashbrook-vineyard.co.uk"])
    dot(c, x + 10, 80, 40, rng, k["asker"])
    c.text(x + 60, 80, k["asker"], 14, fg, "sender", bold=True)
    c.text(x + 66 + c.width(k["asker"], 14, True), 81, "<%s>" % mailbox, 12, grey, "meta")
    c.text(x + 60, 102, ui(rng, k, ["收件人：{a}    抄送：{b}, {c}"], ["To: {a}    Cc: {b}, {c}"]).format(a=d[0], b=d[1], c=d[2]), 12,
           grey, "meta")
    c.text_right(x + w, 82, ui(rng, k, ["12月15日 周二 16:48"], ["Tue 15 Dec, 4:48 PM"]), 12, grey, "time")
    c.rect(x + 10, 134, w - 20, 1, mix(panel, fg, 0.12))
    greet = pick(rng, k, ["{n}，你好：", "{n}："], ["Hi {n},", "{n} —"]).format(n=d[0])
    y = lines_at(c, x + 10, 154, greet, 14, fg, "meta", w - 20) + 10
    y = lines_at(c, x + 10, y, pick(rng, k, ["第二版的金色偏暗，印厂说换专金能解决。"], ["Proof 2's gold is a bit flat; the printer says a"
                                                                       " spot gold will fix it."]), 14, fg, "meta", w - 20) + 10
    y = lines_at(c, x + 10, y, request_text2(rng, k, joined=rng.random() < 0.5), 14, fg, "body", w - 20, 1.6) + 16
    title = pick(rng, k, ["市场部 品牌专员", "酒庄运营"], ["Cellar door & brand", "Marketing, Ashbrook Vineyard"])
    y = lines_at(c, x + 10, y, pick(rng, k, ["谢谢！"], ["Cheers,"]), 14, fg, "meta", w - 20) + 4
    c.text(x + 10, y, k["asker"], 14, fg, "meta", bold=True)
    c.text(x + 10, y + 22, title, 12, grey, "meta")
    y += 60
    head = ui(rng, k, ["{n} 于 12月14日 10:02 写道："], ["On 14 Dec, at 10:02, {n} wrote:"]).format(n=d[3])
    c.text(x + 24, y, head, 12, grey, "meta")
    bottom = lines_at(c, x + 24, y + 26, pick(rng, k, ["附件是第二版打样，纸用的棉卡，请确认色彩。{n} 那边的条码已经加上。",
                                              "打样照片见附件，这次换了刀模。"],
                                             ["Proof 2 attached on cotton stock; please check colour. Barcode from {n} is"
                                              " now on.", "Photos of the new die-cut attached."]).format(n=d[4]),
             12, grey, "meta", w - 40, 1.6)
    c.rect(x + 10, y, 3, bottom - y, mix(panel, fg, 0.2))
    c.rect(x + 10, bottom + 24, 220, 40, mix(panel, fg, 0.05), radius=6)
    c.text(x + 24, bottom + 36, pick(rng, k, ["打样2_正标.jpg  1.8 MB"], ["proof2_front.jpg  1.8 MB"]), 12, fg, "meta")
    return c, k["truth"]


def bm_bureau_notice(rng, scale, fonts):
    """A county tourism bureau's notice as posted on its site: the byline names who posted it and from which
    office, the notice asks for a poster for the rural tourism festival, the contact person at its foot is the one
    posting it; reviewers and the office head named in the footer."""
    k = content39(rng, TOUR39)
    c = Canvas(1000, 920, scale, (255, 255, 255), fonts)
    fg, grey = (34, 34, 34), (120, 120, 120)
    red = (180, 30, 30)
    d = k["decoys"]
    c.rect(0, 0, c.w, 88, red)
    c.text(40, 26, pick(rng, k, ["青川县文化和旅游局"], ["Wendle County Tourism Office"]), 24, (255, 255, 255), "chrome", bold=True)
    c.text_right(c.w - 40, 36, ui(rng, k, ["首页 | 通知公告 | 政务公开"], ["Home | Notices | Open data"]), 13, (255, 225, 225),
                 "chrome")
    c.text(40, 108, ui(rng, k, ["当前位置：首页 > 通知公告"], ["You are here: Home > Notices"]), 12, grey, "chrome")
    title = pick(rng, k, ["关于征集“{f}”宣传物料设计的通知", "关于制作{f}宣传品的通知"],
                 ["Notice: design work wanted for the {f}", "Call for artwork: {f}"])
    fest = pick(rng, k, ["油菜花节", "稻田音乐季", "柿子红了乡村游"], ["Apple Blossom Weekend", "Harvest Lanes Festival"])
    lines_at(c, 80, 156, title.format(f=fest), 24, fg, "meta", c.w - 160, 1.4, bold=True)
    office = ui(rng, k, ["产业发展股"], ["Visitor Economy Team"])
    by = ui(rng, k, ["发布人：{n}（{o}）   发布时间：2026-12-14   浏览：{v}"], ["Posted by {n} ({o})  ·  14 Dec 2026  ·  {v} views"])
    head, _, tail = by.partition("{n}")
    views = rng.randrange(80, 2000)
    x = 80
    c.text(x, 250, head, 13, grey, "chrome")
    x += c.width(head, 13)
    c.text(x, 250, k["asker"], 13, grey, "sender")
    c.text(x + c.width(k["asker"], 13), 250, tail.format(o=office, v=views), 13, grey, "meta")
    c.rect(80, 282, c.w - 160, 1, (220, 220, 220))
    y = 310
    y = lines_at(c, 80, y, pick(rng, k, ["各相关单位、合作设计机构："], ["To our partner studios and village committees:"]), 16, fg,
                 "meta", c.w - 160) + 12
    y = lines_at(c, 112, y, pick(rng, k, ["为做好{f}的宣传推广，{n}牵头的筹备组现需对外征集设计。"],
                                 ["The {f} is coming and the steering group chaired by {n} is looking for design help."])
                 .format(f=fest, n=d[0]), 16, fg, "meta", c.w - 192, 1.8) + 12
    y = lines_at(c, 112, y, request_text2(rng, k, joined=True), 16, fg, "body", c.w - 192, 1.8) + 12
    y = lines_at(c, 112, y, pick(rng, k, ["稿件请注明单位及联系方式，选用稿件将支付设计费。"],
                                 ["Please include your studio's details; chosen work is paid."]), 16, fg, "meta", c.w - 192, 1.8)
    y += 40
    foot = [ui(rng, k, ["联系人：{n}"], ["Contact: {n}"]).format(n=k["asker"]),
            ui(rng, k, ["电话：0839-%d"], ["Tel: 01632 %06d"]) % rng.randrange(100000, 999999)]
    for i, text in enumerate(foot):
        c.text(112, y + i * 32, text, 16, fg, "meta")
    y += 110
    c.text_right(c.w - 80, y, pick(rng, k, ["青川县文化和旅游局"], ["Wendle County Tourism Office"]), 16, fg, "meta")
    c.text_right(c.w - 80, y + 32, ui(rng, k, ["2026年12月14日"], ["14 December 2026"]), 16, fg, "time")
    c.rect(0, c.h - 90, c.w, 90, (244, 244, 244))
    c.text(80, c.h - 66, ui(rng, k, ["审核：{a}    签发：{b}"], ["Checked by {a}    Signed off by {b}"]).format(a=d[1], b=d[2]), 12,
           grey, "meta")
    c.text(80, c.h - 40, ui(rng, k, ["主办：青川县文化和旅游局   技术支持：县融媒体中心"], ["Wendle County Council · accessibility · privacy"]),
           12, grey, "chrome")
    return c, k["truth"]


def bm_stall_order(rng, scale, fonts):
    """A farmers' market's stall bookings page: a table of stalls with vendor, goods and contact, one row picked;
    its drawer shows the vendor and the vendor's note to the market's design helper; the market manager assigned."""
    k = content39(rng)
    c = Canvas(1280, 780, scale, (245, 246, 243), fonts)
    fg, grey = (30, 34, 30), (112, 118, 112)
    accent = rng.choice([(70, 130, 60), (200, 120, 30), (40, 110, 140)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 54, (255, 255, 255))
    c.text(22, 16, ui(rng, k, ["周末农夫市集 · 摊位管理"], ["Saturday Farmers' Market · Stalls"]), 17, accent, "chrome", bold=True)
    c.text_right(c.w - 22, 19, ui(rng, k, ["12月第3场   管理员 {n}"], ["Market 3 of Dec   Admin {n}"]).format(n=d[5]), 13, grey,
                 "meta")
    c.rect(0, 54, c.w, 1, (224, 226, 222))
    heads = ui(rng, k, [["摊位", "摊主", "品类", "电话", "状态"]], [["Stall", "Vendor", "Goods", "Phone", "Status"]])
    xs = [24, 110, 290, 470, 620]
    c.rect(16, 72, 720, 690, (255, 255, 255), radius=6)
    for x, h in zip(xs, heads):
        c.text(x + 8, 86, h, 12, grey, "chrome", bold=True)
    goods = pick(rng, k, [["有机蔬菜", "手工豆腐", "蜂蜜", "现烤面包", "腊肉香肠", "鲜花", "土鸡蛋"]],
                 [["Veg boxes", "Sourdough", "Honey", "Cheese", "Cut flowers", "Eggs", "Cider"]])
    names = [d[0], d[1], d[2], k["asker"], d[3], d[4], d[1], d[0], d[2], d[3], d[4]]
    pickrow = rng.randrange(1, 6)
    names[3], names[pickrow] = names[pickrow], names[3]
    for i, who in enumerate(names):
        y = 120 + i * 46
        if i == pickrow:
            c.rect(16, y - 8, 720, 40, mix(accent, (255, 255, 255), 0.85))
        c.rect(16, y + 32, 720, 1, (236, 238, 234))
        phone = "1%d****%04d" % (rng.randrange(30, 99), rng.randrange(10000))
        row = ["%s-%02d" % ("AB"[i % 2], i + 3), who, goods[i % len(goods)], phone,
               ui(rng, k, [["已缴费", "待缴费"]], [["Paid", "Unpaid"]])[i % 2]]
        for x, v in zip(xs, row):
            c.text(x + 8, y + 4, v, 13, fg, "meta")
    px, pw = 760, c.w - 776
    c.rect(px, 72, pw, 690, (255, 255, 255), radius=6)
    c.text(px + 20, 90, ui(rng, k, ["摊位详情"], ["Stall details"]), 16, fg, "chrome", bold=True)
    c.text_right(px + pw - 16, 90, "×", 16, grey, "chrome")
    facts = [(ui(rng, k, ["摊位号"], ["Stall"]), "%s-%02d" % ("AB"[pickrow % 2], pickrow + 3), "meta"),
             (ui(rng, k, ["摊主"], ["Vendor"]), k["asker"], "sender"),
             (ui(rng, k, ["品类"], ["Goods"]), goods[pickrow % len(goods)], "meta"),
             (ui(rng, k, ["对接人"], ["Market contact"]), d[5], "meta")]
    y = 130
    for label, value, role in facts:
        field(c, px + 20, y, label, value, 13, fg, grey, role, 110)
        y += 34
    c.text(px + 20, y + 10, ui(rng, k, ["摊主留言"], ["Note from vendor"]), 13, grey, "chrome")
    c.rect(px + 20, y + 36, pw - 40, 200, (248, 249, 246), radius=6)
    lines_at(c, px + 34, y + 50, request_text2(rng, k, joined=rng.random() < 0.5), 14, fg, "body", pw - 70, 1.6)
    y += 260
    c.text(px + 20, y, ui(rng, k, ["回复"], ["Reply"]), 13, grey, "chrome")
    if rng.random() < 0.5:
        c.text(px + 20, y + 28, fit(c, d[5] + ui(rng, k, ["："], [": "]) + pick(rng, k, ACKS39, EN_ACKS39), 13, pw - 40), 13, fg,
               "meta")
    chip(c, px + 20, c.h - 64, ui(rng, k, ["标记为已处理"], ["Mark as handled"]), 13, (255, 255, 255), accent, "chrome")
    return c, k["truth"]


def bm_festival_roster(rng, scale, fonts):
    """A food festival's volunteer board: columns of cards (stalls, stage, kitchen, publicity), each card with its
    volunteers; the publicity column holds the card asking for the festival's signage, the poster's name in its footer."""
    k = content39(rng)
    bg, panel, fg, grey = theme39(rng, 0.3)
    c = Canvas(1280, 800, scale, bg, fonts)
    d = k["decoys"]
    accent = rng.choice([(220, 100, 40), (60, 140, 90), (160, 60, 140)])
    c.text(28, 22, pick(rng, k, ["第六届稻香美食节 · 志愿者看板"], ["Oakley Food Fair 2026 · Volunteer board"]), 20, fg, "chrome",
           bold=True)
    c.text_right(c.w - 28, 26, ui(rng, k, ["成员 %d   筛选   + 新建卡片"], ["%d members   Filter   + Add card"]) % rng.randrange(20, 90),
                 13, grey, "chrome")
    cols = ui(rng, k, [["摊位引导", "舞台", "后厨帮工", "宣传物料"]], [["Stall help", "Stage", "Kitchen", "Publicity"]])
    cw, gap = 296, 16
    jobs = pick(rng, k, [["周六 8:00 签到台 2 人", "搬桌椅 4 人", "试吃摊补货", "主持人串词打印", "洗碗区轮班", "垃圾分类引导"]],
                [["Sign-in desk, 2 people Sat 8am", "Tables and chairs, 4 people", "Tasting stall top-ups",
                  "Print the MC's running order", "Washing-up rota", "Recycling point"]])
    for i, col in enumerate(cols):
        x = 28 + i * (cw + gap)
        c.rect(x, 70, cw, c.h - 96, mix(bg, fg, 0.05), radius=8)
        c.text(x + 14, 84, col, 14, fg, "chrome", bold=True)
        c.circle(x + cw - 30, 86, 18, mix(accent, bg, 0.3))
        y = 120
        if i == 3:
            y = request_card(c, rng, k, x + 10, y, cw - 20, panel, fg, grey, accent)
        for j in range(2 if i == 3 else 3):
            job = jobs[(i * 2 + j) % len(jobs)]
            who = d[(i + j) % 5]
            c.rect(x + 10, y, cw - 20, 90, panel, radius=6)
            c.text(x + 22, y + 12, fit(c, job, 13, cw - 44), 13, fg, "meta")
            c.text(x + 22, y + 38, ui(rng, k, ["已报名："], ["Signed up: "]) + fit(c, who, 12, cw - 120), 12, grey, "meta")
            c.text(x + 22, y + 62, ui(rng, k, ["%d/%d 人"], ["%d of %d"]) % (rng.randrange(1, 4), 4), 11, accent, "chrome")
            y += 102
    return c, k["truth"]


def request_card(c, rng, k, x, y, w, panel, fg, grey, accent):
    """The publicity card: a label, the ask, who it is for, and the poster in its footer. Returns its bottom."""
    text = request_text2(rng, k, joined=rng.random() < 0.6)
    lines = novel.wrap(c, text, 13, w - 24)
    h = 110 + len(lines) * 20
    c.rect(x, y, w, h, panel, radius=6)
    c.rect(x, y, 4, h, accent)
    chip(c, x + 12, y + 10, ui(rng, k, ["求助"], ["Help wanted"]), 11, (255, 255, 255), accent, "chrome")
    yy = y + 40
    for line in lines:
        c.text(x + 12, yy, line, 13, fg, "body")
        yy += 20
    c.text(x + 12, yy + 6, ui(rng, k, ["@{n} 你看看"], ["cc @{n}"]).format(n=k["decoys"][5]), 11, grey, "meta")
    c.rect(x + 12, y + h - 34, w - 24, 1, mix(panel, fg, 0.1))
    dot(c, x + 12, y + h - 26, 20, rng, k["asker"])
    c.text(x + 40, y + h - 24, ui(rng, k, ["发布："], ["Posted by "]) + k["asker"], 11, grey, "sender")
    return y + h + 12


def bm_agri_dash(rng, scale, fonts):
    """An agritech dashboard on a wall monitor: greenhouse sensor tiles, alerts with the technician on call, and a
    message panel where the farm's people post, the grower's message asking the design team for something;
    sometimes photographed off the screen."""
    k = content39(rng)
    dark = rng.random() < 0.6
    bg, panel, fg, grey = ((14, 20, 26), (28, 36, 44), (220, 230, 236), (130, 146, 156)) if dark else \
        ((236, 241, 238), (255, 255, 255), (28, 36, 32), (110, 122, 116))
    accent = (60, 200, 140) if dark else (30, 140, 90)
    c = Canvas(1280, 760, scale, bg, fonts)
    d = k["decoys"]
    c.text(24, 18, pick(rng, k, ["智慧农场 · 3号基地"], ["GreenRow Farm OS · Site 3"]), 18, fg, "chrome", bold=True)
    c.text_right(c.w - 24, 22, ui(rng, k, ["值班：{n}   12-16 07:55"], ["On call: {n}   16 Dec 07:55"]).format(n=d[0]), 12, grey,
                 "meta")
    tiles = ui(rng, k, [["棚内温度", "空气湿度", "土壤含水", "光照", "CO2", "EC 值"]],
               [["Air temp", "Humidity", "Soil moisture", "Light", "CO2", "EC"]])
    values = ["%.1f℃" % rng.uniform(12, 28), "%d%%" % rng.randrange(50, 95), "%d%%" % rng.randrange(20, 45),
              "%d lx" % rng.randrange(8000, 40000), "%d ppm" % rng.randrange(400, 900), "%.1f mS" % rng.uniform(1, 3)]
    for i, (t, v) in enumerate(zip(tiles, values)):
        x, y = 24 + (i % 3) * 256, 60 + (i // 3) * 118
        c.rect(x, y, 240, 104, panel, radius=8)
        c.text(x + 16, y + 14, t, 13, grey, "chrome")
        c.text(x + 16, y + 44, v, 28, fg, "meta", bold=True)
    c.rect(24, 306, 752, 430, panel, radius=8)
    c.text(40, 322, ui(rng, k, ["告警"], ["Alerts"]), 14, fg, "chrome", bold=True)
    alerts = pick(rng, k, [["2号棚 卷帘电机无响应", "水肥机 A 路压力低", "5号棚 温度低于设定"]],
                  [["Bay 2 blind motor not responding", "Feed line A pressure low", "Bay 5 below set temperature"]])
    for i, a in enumerate(alerts):
        y = 360 + i * 50
        c.circle(48, y + 8, 10, (230, 90, 60) if i == 0 else (240, 180, 40))
        c.text(68, y, a, 13, fg, "meta")
        c.text_right(760, y, ui(rng, k, ["处理人 {n}"], ["Assigned {n}"]).format(n=d[1 + i % 2]), 12, grey, "meta")
    c.text(40, 530, ui(rng, k, ["近7日用水（吨）"], ["Water use, last 7 days (tonnes)"]), 13, grey, "chrome")
    for i in range(7):
        h = rng.randrange(40, 150)
        c.rect(60 + i * 100, 710 - h, 40, h, mix(accent, panel, 0.35))
    mx, mw = 800, c.w - 824
    c.rect(mx, 60, mw, 676, panel, radius=8)
    c.text(mx + 16, 76, ui(rng, k, ["消息"], ["Messages"]), 14, fg, "chrome", bold=True)
    posts = [(d[2], pick(rng, k, CHATTER39, EN_CHATTER39), "meta"),
             (d[3], pick(rng, k, ["滴灌管换好了", "三号棚的番茄可以摘了"], ["Drip line swapped", "Bay 3 tomatoes ready"]), "meta"),
             (k["asker"], request_text2(rng, k, joined=rng.random() < 0.5), "body")]
    stamps = ui(rng, k, [["06:12", "06:40"]], [["6:12 AM", "6:40 AM"]]) + [when39(rng, k)]
    y = 112
    for (who, text, role), stamp in zip(posts, stamps):
        c.text(mx + 16, y, who, 12, accent, "sender" if role == "body" else "meta", bold=True)
        c.text_right(mx + mw - 16, y, stamp, 11, grey, "time")
        y = lines_at(c, mx + 16, y + 22, text, 13, fg, role, mw - 32, 1.55) + 18
    c.rect(mx + 16, 736 - 52, mw - 32, 36, mix(panel, fg, 0.06), radius=6)
    c.text(mx + 28, 736 - 44, ui(rng, k, ["发消息…"], ["Message…"]), 13, grey, "chrome")
    if rng.random() < 0.35:
        monitor_photo(c, rng)
    return c, k["truth"]


LOOKS39 = {name[3:]: f for name, f in globals().items() if name.startswith("bm_")}


if __name__ == "__main__":
    novel.main_of(LOOKS39, "novel39.")
