#!/usr/bin/python3 -B
"""A sixtieth group of screens, all from small neighbourhood businesses (a
bakery owner's phone chat with her designer, a florist's order book
photographed with a note stuck on it, a barber shop's booking screen with
the shop's notes, a bookshop's event mail, a laundry's old price board marked
up on a phone, a pet groomer's message inbox, a tea shop's loyalty card
brief, a market stall holder's text messages), with names, deliverables,
asks, sizes, deadlines, labels and chatter of their own.

These looks and this vocabulary train no model but the requester's and the size and
deadline one, and those only up to its last trained group
(gen.novel_trainable); a later group's score is a check of how far the engine
reads screens it was not fitted to.

  /usr/bin/python3 -B novel60.py --out DIR [--seed novel60] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel60.<look>", held out), so score.py reads the set
unchanged.
"""

import novel
from draw import Canvas
from novel import bubble, dot, due, lines_at, mix, pick, request_text2
from novel5 import fit, ui
from novel16 import field, pen_text, photographed
from novel17 import HAND
from novel19 import said

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

COMMON60 = "王李张刘陈杨黄赵吴周徐孙朱郭何林高梁"
RARE60 = "檀浦"
GIVEN60 = ["伟强", "保华", "燕玲", "惠珍", "小芸", "月仙", "润生", "可欣", "梦琪", "博文", "向东", "春香", "秋月", "晓梅", "家明",
           "伟明", "少芬", "淑仪", "嘉敏", "咏诗", "伟业", "锦荣", "丽珠", "绮雯", "家乐"]
EN_FIRST60 = ["Maureen", "Glenda", "Sandra", "Derek", "Keith", "Colin", "Pauline", "Gordon", "Shirley", "Duncan", "Gail",
              "Ronnie", "Mandy", "Darren", "Tina", "Wayne", "Sharon", "Vince", "Stanley", "Doreen", "Rhys", "Yvette"]
EN_LAST60 = ["Honeyford", "Treadwell", "Varley", "Buckley", "Pickering", "Brierley", "Flanagan", "Doherty", "Mulligan",
             "Dobbs", "Pratt", "Yates", "Gormley"]
ROMAN60 = ["Leung", "Cheung", "Tsang", "Yeung", "Kwok", "Wong"]  # as Hong Kong and overseas shop owners spell them
PINYIN60 = ["Huang Yanling", "Zhou Huizhen", "Xu Runsheng", "Liu Shaofen", "Guo Jiaming", "Chen Xiangdong"]

# what each look's asker is most likely to want
BAKERY60 = ([("新品面包价签", "面包价签"), ("生日蛋糕预订单", "蛋糕预订单"), ("烘焙坊纸袋印花", "纸袋印花")],
            [("set of sourdough price tags", "sourdough tags"), ("birthday cake order card", "cake order"),
             ("paper bag print", "paper bag")])
FLORIST60 = ([("花束配送卡片", "配送卡片"), ("鲜花养护小卡", "养护小卡"), ("包花纸贴纸", "包花纸")],
             [("bouquet gift tag", "gift tag"), ("flower care card", "care card"),
              ("wrapping paper sticker", "wrapping paper")])
BARBER60 = ([("理发价目单", "价目单"), ("剪发套餐海报", "剪发套餐"), ("玻璃门营业时间贴", "营业时间")],
            [("barbershop price list", "barbershop prices"), ("walk-ins welcome window decal", "walk-ins decal"),
             ("beard trim offer poster", "beard trim")])
BOOKSHOP60 = ([("读书会活动海报", "读书会活动"), ("新书签售易拉宝", "签售易拉宝"), ("诗歌夜橱窗海报", "诗歌夜")],
              [("author talk poster", "author talk"), ("book signing roll-up banner", "book signing"),
               ("poetry night window poster", "poetry night")])
LAUNDRY60 = ([("洗衣价目板", "洗衣价目板"), ("干洗收费灯片", "收费灯片"), ("门口价目立板", "价目立板")],
             [("laundry price board", "laundry prices"), ("dry cleaning rate board", "rate board"),
              ("pavement price sign", "pavement sign")])
GROOMER60 = ([("宠物洗护价目卡", "洗护价目"), ("美容预约提示卡", "预约提示卡"), ("洗澡套餐宣传单", "洗澡套餐")],
             [("grooming menu card", "grooming menu"), ("puppy spa flyer", "puppy spa"),
              ("appointment reminder card", "appointment reminder")])
TEA60 = ([("奶茶集点卡", "集点卡"), ("会员积分小卡", "积分小卡"), ("茶饮盖章卡", "盖章卡")],
         [("tea loyalty card", "tea loyalty"), ("tea stamp card", "tea stamp"), ("bubble tea punch card", "punch card")])
STALL60 = ([("摊位招牌布", "招牌布"), ("水果价签牌", "价签牌"), ("摊位遮阳篷横幅", "遮阳篷")],
           [("market stall banner", "market banner"), ("produce price board", "produce prices"), ("awning sign", "awning sign")])

ASKS60 = ["{d}想麻烦你帮我弄一下", "能不能帮我们店做个{d}", "店里想换{d}，拜托了", "{d}你看能帮忙设计吗", "想找你做{d}"]
EN_ASKS60 = ["Could you mock up a {d} for the shop?", "Looking for someone to design our {d}",
             "We need a new {d} for the counter", "Would you be able to do a {d}?", "Hoping you can sort out a {d} for us"]
# cards and tags are measured small, boards and banners large
CARD_SIZES60 = ([("85.5×54毫米", "85.5mm×54mm"), ("A6 正反两面", "A6"), ("10.5×14.8厘米", "10.5cm×14.8cm"), ("9×5.4cm", "9cm×5.4cm"),
                 ("7×10cm", "7cm×10cm"), ("6×9厘米", "6cm×9cm")],
                [("85.5 x 54 mm", "85.5mm×54mm"), ("A6, printed both sides", "A6"), ("112 x 162 mm", "112mm×162mm"),
                 ("9 x 5.4cm", "9cm×5.4cm"), ("7 by 10 cm", "7cm×10cm")])
SIGN_SIZES60 = ([("宽75 高105厘米", "75cm×105cm"), ("52×76cm", "52cm×76cm"), ("1.6米×0.9米", "1.6m×0.9m"), ("A2 竖的", "A2"),
                 ("2.4×0.7米", "2.4m×0.7m"), ("80×190厘米", "80cm×190cm")],
                [("75 by 105 cm", "75cm×105cm"), ("52x76cm", "52cm×76cm"), ("1.6 x 0.9 m", "1.6m×0.9m"), ("A2, tall way", "A2"),
                 ("80 by 190 cm", "80cm×190cm")])
SIZE_FORMS60 = ["尺寸大约{s}", "做{s}那种", "{s}那么大", "照{s}做"]
EN_SIZE_FORMS60 = ["somewhere around {s}", "{s}-ish", "{s} would be perfect", "going for {s}"]
DEADLINES60 = [("周六开门前", "周六开门"), ("后天晌午", "后天晌午"), ("下礼拜二早上", "下礼拜二早上"), ("下周三收摊前", "下周三收摊"),
               ("礼拜天傍晚", "礼拜天傍晚"), ("12月19号晚上", "12月19号晚上"), ("圣诞集市开张前", "圣诞集市开张")]
EN_DEADLINES60 = [("by Saturday opening", "Saturday opening"), ("by Friday the 18th", "Friday the 18th"),
                  ("by Sunday teatime", "Sunday teatime"), ("before the Christmas market", "the Christmas market"),
                  ("by Wednesday closing", "Wednesday closing"), ("by Monday the 21st", "Monday the 21st")]
DEADLINE_FORMS60 = ["{t}要摆出来", "{t}发过来就好", "{t}能弄好吗", "争取{t}搞定"]
EN_DEADLINE_FORMS60 = ["we're hoping for it {t}", "{t} would be a lifesaver", "think it'd be done {t}?", "ideally sorted {t}"]
CHATTER60 = ["今天面粉到货了", "冷柜门又关不严", "隔壁在装修，吵死了", "零钱不够了谁去换点", "明天下雨记得收遮阳棚"]
EN_CHATTER60 = ["Card reader's playing up again", "Delivery van is running late", "Who's opening tomorrow?",
                "We're out of small change"]
ACKS60 = ["好嘞，晚上给你看稿", "没问题，先发两个样子", "可以，把店名和电话发我", "行，明天中午前给你"]
EN_ACKS60 = ["Sure thing, drafts tonight", "Happy to, send me your logo", "Will do, two options by tomorrow",
             "No problem, what colours do you like?"]


def person60(rng, english=False):
    r = rng.random()
    if english and r < 0.75 or not english and r < 0.07:
        first = rng.choice(EN_FIRST60)
        return first + (" " + rng.choice(EN_LAST60) if rng.random() < 0.6 else "")
    if r < 0.17:  # pinyin, or an English first name with a romanised surname
        return rng.choice(PINYIN60) if rng.random() < 0.5 else rng.choice(EN_FIRST60) + " " + rng.choice(ROMAN60)
    surname = rng.choice(RARE60) if rng.random() < 0.02 else rng.choice(COMMON60)
    return surname + rng.choice(GIVEN60)


def mend60(form, deadline_text):
    """"争取…搞定" and "要摆出来" read oddly after a span that already ends in "前"; those say it plainly."""
    return "{t}发过来就好" if form in ("争取{t}搞定", "{t}要摆出来") and deadline_text.endswith("前") else form


WORDS60 = dict(person=person60, asks=(ASKS60, EN_ASKS60), deadlines=(DEADLINES60, EN_DEADLINES60),
               size_forms=(SIZE_FORMS60, EN_SIZE_FORMS60), deadline_forms=(DEADLINE_FORMS60, EN_DEADLINE_FORMS60), mend=mend60)


content60 = novel.content_of(WORDS60, EN_FIRST60, EN_LAST60)


theme60 = novel.theme_of(((22, 24, 27), (34, 37, 42), (228, 230, 233), (146, 150, 158)),
                         ((243, 243, 240), (255, 255, 255), (30, 32, 36), (118, 120, 126)))


def shop60(rng, k, zh, en):
    """A shop's name in the screen's language."""
    return pick(rng, k, zh, en)


# ---------------------------------------------------------------- looks

def ch_oven_chat(rng, scale, fonts):
    """A bakery owner's one-to-one phone chat with her freelance designer: the owner's name in the title bar only,
    a contact card she shares for her supplier, her chatter and request on the left, the designer's replies on the
    right; sometimes the first message is a forwarded one from her shop assistant."""
    k = content60(rng, BAKERY60, CARD_SIZES60)
    bg, panel, fg, grey = theme60(rng, 0.35)
    c = Canvas(420, 880, scale, bg, fonts)
    d = k["decoys"]
    c.text(20, 12, "%d:%02d" % (rng.randrange(6, 23), rng.randrange(60)), 13, fg, "chrome", bold=True)
    c.text_right(c.w - 20, 12, "5G  %d%%" % rng.randrange(12, 99), 12, fg, "chrome")
    c.rect(0, 40, c.w, 54, panel)
    c.text(16, 56, "<", 20, fg, "chrome")
    c.text(c.w / 2 - c.width(k["asker"], 16, True) / 2, 56, k["asker"], 16, fg, "sender", bold=True)
    c.text_right(c.w - 16, 58, "···", 16, fg, "chrome")
    other, mine = mix(panel, fg, 0.06), ((149, 236, 105) if bg[0] > 100 else (60, 140, 80))
    y = 112
    c.text(c.w / 2 - 40, y, ui(rng, k, ["昨天 20:14"], ["Yesterday 8:14 PM"]), 11, grey, "time")
    y += 28
    if rng.random() < 0.5:
        head = ui(rng, k, ["转发自 {a}"], ["Forwarded from {a}"]).format(a=d[0])
        y = bubble(c, 14, y, pick(rng, k, CHATTER60, EN_CHATTER60), 14, 280, fg, other, "meta", head=head,
                   head_colour=grey) + 14
    c.rect(14, y, 250, 78, other, radius=8)
    dot(c, 24, y + 12, 40, rng, d[1])
    c.text(74, y + 14, d[1], 14, fg, "meta", bold=True)
    c.text(74, y + 38, pick(rng, k, ["面粉供应 · 个人名片", "包装盒批发"], ["Flour supplier · contact", "Box wholesaler"]), 11, grey,
           "meta")
    y += 92
    y = bubble(c, 14, y, pick(rng, k, ["这是我们进货那家，他说可以帮印", "你有空可以问问他纸的价格"],
                               ["That's who supplies us, he can print too", "Ask him about paper prices if you like"]), 14, 280,
               fg, other, "meta") + 14
    c.text(c.w / 2 - 30, y, ui(rng, k, ["今天 09:02"], ["Today 9:02 AM"]), 11, grey, "time")
    y += 26
    parts = [request_text2(rng, k, joined=True)] if rng.random() < 0.5 else [k["ask"]] + [p for p in (k["size"], k["deadline"])
                                                                                            if p]
    for part in parts:
        y = bubble(c, 14, y, part, 15, 290, fg, other, "body") + 10
    y += 6
    if rng.random() < 0.8:
        y = bubble(c, 0, y, pick(rng, k, ACKS60, EN_ACKS60), 15, 260, (20, 20, 20), mine, "meta", right=c.w - 14) + 10
    if rng.random() < 0.5:
        bubble(c, 14, y, pick(rng, k, ["店员{a}会把照片发你", "logo问{a}要"], ["{a} will send you the photos",
                                                                      "Get the logo from {a}"]).format(a=d[2]),
               14, 280, fg, other, "meta")
    c.rect(0, c.h - 64, c.w, 64, panel)
    c.rect(56, c.h - 52, c.w - 130, 38, mix(panel, fg, 0.06), radius=6)
    return c, k["truth"]


def ch_order_book(rng, scale, fonts):
    """A florist's paper order book photographed on the counter: the day's orders ruled in columns with each
    customer, the flowers, the delivery time and who took the order, and a sticky note on the page where the
    owner writes the design request and signs it."""
    k = content60(rng, FLORIST60, CARD_SIZES60)
    c = Canvas(1000, 820, scale, (247, 244, 234), fonts)
    d = k["decoys"]
    ink, fg = rng.choice([(30, 40, 120), (25, 25, 30)]), (60, 60, 60)
    c.text(60, 40, ui(rng, k, ["订 花 登 记 簿"], ["ORDER BOOK"]), 22, fg, "chrome", bold=True)
    c.text_right(c.w - 60, 46, ui(rng, k, ["12月%d日  星期%s"], ["%d December  %s"]) % (rng.randrange(1, 17), pick(
        rng, k, ["一", "三", "五", "六"], ["Monday", "Wednesday", "Friday"])), 15, ink, "time")
    heads = ui(rng, k, [["顾客", "花材", "送达时间", "金额", "经手"]], [["Customer", "Flowers", "Deliver at", "Price", "Staff"]])
    xs = [60, 230, 470, 620, 720]
    c.rect(60, 98, 820, 1, fg)
    for x, h in zip(xs, heads):
        c.text(x + 6, 76, h, 14, fg, "chrome")
    flowers = pick(rng, k, [["红玫瑰 11枝", "向日葵花束", "百合+满天星", "开业花篮一对", "康乃馨 9枝"]],
                   [["12 red roses", "Sunflower bunch", "Lilies and gypsophila", "Opening basket", "Carnations x9"]])
    staff = [d[4], d[5]]
    for i, who in enumerate(d[:4] + [w for w in (person60(rng, k["english"]),) if w != k["asker"]]):
        y = 110 + i * 48
        c.rect(60, y + 40, 820, 1, mix((247, 244, 234), fg, 0.35))
        pen_text(c, HAND, xs[0] + 6, y + 8, who, 17, ink, "meta")
        pen_text(c, HAND, xs[1] + 6, y + 8, flowers[i], 17, ink, "meta")
        pen_text(c, HAND, xs[2] + 6, y + 8, "%d:%02d" % (rng.randrange(9, 19), rng.choice([0, 30])), 17, ink, "meta")
        pen_text(c, HAND, xs[3] + 6, y + 8, "%d" % rng.randrange(60, 600), 17, ink, "meta")
        pen_text(c, HAND, xs[4] + 6, y + 8, staff[i % 2][:1] if not k["english"] else staff[i % 2].split()[0], 17, ink, "meta")
    nx, ny = rng.choice([440, 480]), 420
    note = rng.choice([(255, 236, 120), (255, 200, 210), (190, 235, 255)])
    c.rect(nx + 6, ny + 6, 440, 330, mix(note, (0, 0, 0), 0.25))
    c.rect(nx, ny, 440, 330, note)
    y = ny + 24
    for line in novel.wrap(c, request_text2(rng, k, joined=False), 20, 390):
        pen_text(c, HAND, nx + 24, y, line, 20, ink, "body")
        y += 34
    pen_text(c, HAND, nx + 24, y + 8, pick(rng, k, ["店名照旧，用绿色", "别太花哨"], ["Keep our green", "Nothing too fussy"]), 17,
             ink, "meta")
    sign = rng.choice(["—— {a}", "{a} 留", "{a}"]) if not k["english"] else rng.choice(["— {a}", "{a} x", "thanks, {a}"])
    pen_text(c, HAND, nx + 240, ny + 280, sign.format(a=k["asker"]), 20, ink, "sender")
    pen_text(c, HAND, 70, 470, pick(rng, k, ["{a}的花篮下午三点来取", "记得给{a}回电话"], ["{a} collecting at 3",
                                                                             "Ring {a} back"]).format(a=d[1]), 17, ink,
             "meta")
    photographed(c, rng)
    return c, k["truth"]


def ch_barber_slots(rng, scale, fonts):
    """A barber shop's booking screen on the counter tablet: today's slots in a column per barber with each
    client's name, and the shop notes panel on the right where the owner's note, its byline under it, asks for
    the design work among the barbers' own notes."""
    k = content60(rng, BARBER60, SIGN_SIZES60)
    bg, panel, fg, grey = theme60(rng, 0.45)
    c = Canvas(1280, 800, scale, bg, fonts)
    d = k["decoys"]
    accent = rng.choice([(200, 60, 50), (30, 110, 180), (170, 130, 40)])
    c.rect(0, 0, c.w, 56, panel)
    c.text(24, 16, shop60(rng, k, ["剪刀手理发 · 预约台", "老街男士理容"], ["Sharp & Co. Bookings", "Corner Cuts"]), 18, fg,
           "chrome", bold=True)
    c.text_right(c.w - 24, 20, ui(rng, k, ["今天 12月%d日  ·  已约 %d"], ["Today, Dec %d  ·  %d booked"]) % (
        rng.randrange(1, 17), rng.randrange(9, 30)), 13, grey, "chrome")
    barbers = [d[0], d[1], d[2]]
    cw = 250
    for j, who in enumerate(barbers):
        x = 90 + j * (cw + 10)
        c.rect(x, 70, cw, 40, mix(panel, accent, 0.12))
        c.text(x + 12, 80, fit(c, who, 14, cw - 24), 14, fg, "meta", bold=True)
    for i in range(9):
        y = 118 + i * 72
        c.text(24, y + 4, "%d:%s" % (10 + i // 2, "00" if i % 2 == 0 else "30"), 12, grey, "time")
        c.rect(80, y, 780, 1, mix(bg, fg, 0.12))
        for j in range(3):
            if rng.random() < 0.55:
                x = 90 + j * (cw + 10)
                c.rect(x, y + 6, cw, 58, mix(panel, accent, 0.2), radius=4)
                c.text(x + 10, y + 12, person60(rng, k["english"]), 13, fg, "meta")
                c.text(x + 10, y + 34, pick(rng, k, ["洗剪吹", "寸头", "修胡子", "烫发"], ["Skin fade", "Beard trim", "Wash & cut"]),
                       11, grey, "meta")
    x = 880
    c.rect(x, 70, c.w - x - 20, c.h - 90, panel, radius=6)
    c.text(x + 18, 86, ui(rng, k, ["店内留言板"], ["Shop notes"]), 16, fg, "chrome", bold=True)
    notes = [(d[1], pick(rng, k, CHATTER60, EN_CHATTER60), "meta"),
             (k["asker"], request_text2(rng, k, joined=rng.random() < 0.6), "body"),
             (d[2], pick(rng, k, ["周二我请假，客人改到{a}那边"], ["Off Tuesday, my clients go to {a}"]).format(a=d[0]), "meta")]
    if rng.random() < 0.5:
        notes[1], notes[2] = notes[2], notes[1]
    y = 124
    for who, text, role in notes:
        y0 = y
        y = lines_at(c, x + 30, y + 8, text, 14, fg, role, c.w - x - 80, 1.5)
        byline = ui(rng, k, ["—— {a} · {t}"], ["— {a}, {t}"]).format(a=who, t=rng.choice(["09:40", "11:07", "14:26"]))
        c.text(x + 30, y + 4, byline, 12, grey, "sender" if role == "body" else "meta")
        c.rect(x + 18, y0, 4, y - y0 + 24, accent if role == "body" else mix(panel, fg, 0.2))
        y += 44
    owner = k["asker"] if rng.random() < 0.5 else d[0]
    field(c, x + 18, c.h - 60, ui(rng, k, ["店长"], ["Owner"]), owner, 13, fg, grey, "sender" if owner == k["asker"] else "meta",
          60)
    return c, k["truth"]


def ch_bookshop_event(rng, scale, fonts):
    """An independent bookshop's event mail to a designer: the header's From shows the shop's shared address or
    the events person, To and Cc carry the designer and the visiting author, the body names the author and the
    manager, and the events person signs off with name, role and the shop's hours."""
    k = content60(rng, BOOKSHOP60, SIGN_SIZES60)
    bg, panel, fg, grey = theme60(rng, 0.2)
    c = Canvas(1200, 760, scale, bg, fonts)
    d = k["decoys"]
    shop = shop60(rng, k, ["拾页书店", "巷口书房"], ["Dog-Ear Books", "The Reading Nook"])
    c.rect(0, 0, c.w, 48, mix(panel, fg, 0.04))
    c.text(20, 14, ui(rng, k, ["收件箱 (%d)   已发送   草稿"], ["Inbox (%d)   Sent   Drafts"]) % rng.randrange(2, 60), 14, fg,
           "chrome")
    c.rect(24, 64, c.w - 48, c.h - 88, panel, radius=6)
    subject = pick(rng, k, ["{s}活动物料｜{m}月", "【{s}】下个月读书会海报"], ["{s} events: {m} artwork", "Artwork for {s}'s next event"])
    c.text(48, 84, subject.format(s=shop, m=pick(rng, k, ["1", "12"], ["January", "December"])), 20, fg, "chrome", bold=True)
    sender = k["asker"] if rng.random() < 0.5 else shop
    rows = [(ui(rng, k, ["发件人"], ["From"]), "%s <events@%s.shop>" % (sender, rng.choice(["pageturn", "nookbooks", "lanepress"])),
             "sender" if sender == k["asker"] else "meta"),
            (ui(rng, k, ["收件人"], ["To"]), d[0], "meta"), (ui(rng, k, ["抄送"], ["Cc"]), "%s; %s" % (d[1], d[2]), "meta"),
            (ui(rng, k, ["日期"], ["Date"]), ui(rng, k, ["12月%d日 周%s 16:05"], ["%d Dec, %s 4:05 PM"]) % (
                rng.randrange(1, 17), ui(rng, k, ["二", "四"], ["Tue", "Thu"])), "time")]
    for i, (label, value, role) in enumerate(rows):
        field(c, 48, 126 + i * 26, label, value, 13, fg, grey, role, 70)
    c.rect(48, 236, c.w - 96, 1, mix(panel, fg, 0.15))
    c.text(48, 254, pick(rng, k, ["{a}你好，", "Hi {a}～"], ["Hello {a},", "Hi {a},"]).format(a=d[0]), 15, fg, "meta")
    intro = pick(rng, k, ["下个月我们请到作家{a}来店里做分享，店长{b}让我来联系你。"],
                 ["Next month the author {a} is coming in for a talk, and {b}, our manager, asked me to get in touch."])
    y = lines_at(c, 48, 288, intro.format(a=d[1], b=d[3]), 15, fg, "meta", c.w - 140, 1.6) + 8
    y = lines_at(c, 48, y, request_text2(rng, k, joined=rng.random() < 0.6), 15, fg, "body", c.w - 140, 1.6) + 8
    y = lines_at(c, 48, y, pick(rng, k, ["封面图和作者照片在附件里。", "预算不多，见谅。"],
                                ["The cover and the author photo are attached.", "Budget is small, sorry!"]), 15, fg, "meta",
                 c.w - 140, 1.6) + 24
    sign = [pick(rng, k, ["谢谢！", "辛苦啦"], ["Many thanks,", "All the best,"]), k["asker"],
            pick(rng, k, ["{s} · 活动策划"], ["Events, {s}"]).format(s=shop),
            ui(rng, k, ["营业时间 10:00–21:00，周一闭店"], ["Open 10–9, closed Mondays"])]
    for i, line in enumerate(sign):
        c.text(48, y + i * 24, line, 14, fg if i < 2 else grey, "sender" if i == 1 else "meta")
    y += 116
    c.rect(48, y, 220, 48, mix(panel, fg, 0.05), radius=4)
    c.text(60, y + 14, pick(rng, k, ["封面.jpg  2.1 MB"], ["cover.jpg  2.1 MB"]), 12, grey, "meta")
    return c, k["truth"]


def board_photo(c, rng, k, x, y, w, h, contact):
    """The laundry's old price board as the phone's photo shows it: a dark board, white rows of prices, the shop's
    phone and contact at its foot."""
    c.rect(x, y, w, h, (32, 52, 60), radius=4)
    c.text(x + 24, y + 18, pick(rng, k, ["洁白洗衣 价目表", "快洁干洗"], ["Bubbles Launderette", "Fresh Press Dry Cleaning"]), 20,
           (255, 255, 255), "meta", bold=True)
    items = pick(rng, k, [["衬衫", "西装(套)", "羽绒服", "床单被套", "窗帘/公斤"]], [["Shirt", "Suit", "Duvet", "Bedding set",
                                                                            "Curtains per kg"]])
    for i, item in enumerate(items):
        yy = y + 64 + i * 38
        c.text(x + 24, yy, item, 16, (240, 240, 230), "meta")
        c.text_right(x + w - 24, yy, pick(rng, k, ["¥%d"], ["£%d"]) % rng.randrange(8, 90), 16, (250, 220, 120), "meta")
    c.text(x + 24, y + h - 34, ui(rng, k, ["联系人 {a}  138%08d"], ["Contact {a}  07%09d"]).format(a=contact) % rng.randrange(
        10 ** 8), 12, (200, 210, 210), "meta")


def ch_laundry_board(rng, scale, fonts):
    """A laundry owner's photo of the shop's old price board, marked up in a phone's photo editor and sent in a chat:
    red rings and scrawled notes over the prices, the sender's name over the image, and the request in the caption
    under it; the board's contact line names someone else."""
    k = content60(rng, LAUNDRY60, SIGN_SIZES60)
    bg, panel, fg, grey = theme60(rng, 0.4)
    c = Canvas(430, 900, scale, bg, fonts)
    d = k["decoys"]
    c.text(20, 12, "%d:%02d" % (rng.randrange(7, 22), rng.randrange(60)), 13, fg, "chrome", bold=True)
    c.rect(0, 40, c.w, 52, panel)
    group = ui(rng, k, ["洗衣店装修群 (%d)"], ["Launderette refit (%d)"]) % rng.randrange(3, 9)
    c.text(16, 54, "<  " + group, 16, fg, "chrome", bold=True)
    y = 110
    dot(c, 12, y, 34, rng, d[1])
    c.text(56, y, d[1], 12, grey, "meta")
    y = bubble(c, 56, y + 18, pick(rng, k, ["招牌下周一安装", "灯箱电线我找人接好了"], ["Sign goes up next Monday",
                                                                       "Electrician sorted the lightbox"]), 14, 300,
               fg, mix(panel, fg, 0.06), "meta") + 16
    dot(c, 12, y, 34, rng, k["asker"])
    c.text(56, y, k["asker"], 12, grey, "sender")
    y += 20
    board_photo(c, rng, k, 56, y, 340, 330, d[0])
    red = (230, 40, 40)
    for i in range(2):
        cx, cy = 220 + i * 40, y + 100 + i * 76
        c.draw.ellipse([c.px(cx), c.px(cy), c.px(cx + 150), c.px(cy + 40)], outline=red, width=c.px(3))
    pen_text(c, HAND, 80, y + 256, pick(rng, k, ["价格全改", "字太小"], ["new prices", "text too small"]), 18, red, "meta")
    y += 346
    y = bubble(c, 56, y, request_text2(rng, k, joined=rng.random() < 0.5), 15, 330, fg, mix(panel, fg, 0.06), "body") + 16
    if rng.random() < 0.7:
        dot(c, 12, y, 34, rng, d[2])
        c.text(56, y, d[2], 12, grey, "meta")
        bubble(c, 56, y + 18, pick(rng, k, ACKS60, EN_ACKS60), 14, 300, fg, mix(panel, fg, 0.06), "meta")
    c.rect(0, c.h - 60, c.w, 60, panel)
    return c, k["truth"]


def ch_groomer_thread(rng, scale, fonts):
    """A pet grooming salon's shared message inbox on a laptop: clients' threads listed on the left with their pets'
    names, and the open thread with the salon's designer, whose name heads it; the thread runs as "name: message"
    lines, the owner writing from the salon's account under her own name."""
    k = content60(rng, GROOMER60, CARD_SIZES60)
    bg, panel, fg, grey = theme60(rng, 0.3)
    c = Canvas(1240, 760, scale, bg, fonts)
    d = k["decoys"]
    accent = rng.choice([(230, 120, 160), (60, 160, 150), (120, 90, 200)])
    c.rect(0, 0, c.w, 52, accent)
    c.text(22, 14, shop60(rng, k, ["毛孩子宠物美容 · 消息"], ["Wag & Wash · Messages"]), 17, (255, 255, 255), "chrome", bold=True)
    c.rect(0, 52, 320, c.h - 52, panel)
    pets = pick(rng, k, [["豆豆", "可乐", "团子", "旺财"]], [["Biscuit", "Pepper", "Crumpet", "Waffles"]])
    threads = [(d[0], pets[0]), (d[1], ui(rng, k, ["设计"], ["design"])), (d[2], pets[1]), (d[3], pets[2]), (d[4], pets[3])]
    for i, (who, about) in enumerate(threads):
        y = 64 + i * 70
        if i == 1:
            c.rect(0, y - 6, 320, 66, mix(panel, accent, 0.15))
        dot(c, 16, y, 40, rng, who)
        c.text(66, y + 2, fit(c, who, 14, 200), 14, fg, "meta", bold=True)
        c.text(66, y + 26, "%s · %s" % (about, when60(rng, k)), 12, grey, "meta")
    x = 344
    c.text(x, 72, d[1], 18, fg, "meta", bold=True)
    c.text(x, 100, ui(rng, k, ["设计师 · 共 %d 条"], ["Designer · %d messages"]) % rng.randrange(5, 30), 12, grey, "meta")
    c.rect(x, 126, c.w - x - 24, 1, mix(bg, fg, 0.15))
    lines = [(k["asker"], pick(rng, k, ["上次那张{p}的照片客人很喜欢", "{a}问能不能周末约"], ["Clients loved the photo of {p}",
                                                                               "{a} asked about a weekend slot"])
              .format(p=pets[0], a=d[0]), "meta"),
             (d[1], pick(rng, k, ["哈哈，那就好", "周末我也在"], ["Glad to hear it", "I'm around at the weekend"]), "meta"),
             (k["asker"], request_text2(rng, k, joined=rng.random() < 0.6), "body")]
    if rng.random() < 0.6:
        lines.append((d[1], pick(rng, k, ACKS60, EN_ACKS60), "meta"))
    y, hour, minute = 146, rng.choice([9, 13, 20]), rng.randrange(30)
    for who, text, role in lines:
        minute += rng.randrange(1, 8)
        c.text(x, y, "%d:%02d" % (hour, minute), 11, grey, "time")
        y = said(c, x + 60, y, who + ": ", text, 15, fg, accent if who == k["asker"] else grey, role, c.w - x - 120) + 12
    c.rect(x, c.h - 70, c.w - x - 24, 46, panel, radius=6)
    c.text(x + 14, c.h - 56, ui(rng, k, ["回复{a}…"], ["Reply to {a}…"]).format(a=d[1]), 13, grey, "chrome")
    return c, k["truth"]


def when60(rng, k):
    return ui(rng, k, ["刚刚", "13分钟前", "昨天", "周二"], ["now", "10m", "Yesterday", "Tue"])


def ch_loyalty_brief(rng, scale, fonts):
    """A tea shop's loyalty card brief in a notes app: the title, a byline with the writer and the last editor,
    headed sections (what, size, when, likes), and a reviewer's comment in the margin; a section left blank where
    the shop has not decided."""
    k = content60(rng, TEA60, CARD_SIZES60, 0.18, 0.15)
    bg, panel, fg, grey = theme60(rng, 0.3)
    c = Canvas(1160, 840, scale, bg, fonts)
    d = k["decoys"]
    c.rect(0, 0, c.w, 46, mix(panel, fg, 0.04))
    c.text(20, 13, ui(rng, k, ["笔记  ›  店务  ›  会员"], ["Notes  ›  Shop  ›  Members"]), 13, grey, "chrome")
    c.rect(40, 64, 780, c.h - 84, panel, radius=6)
    title = pick(rng, k, ["{s}集点卡设计需求", "会员卡改版 · 简要"], ["{s} loyalty card brief", "New stamp card: brief"])
    c.text(70, 90, title.format(s=shop60(rng, k, ["半日茶事"], ["Leaf & Ladle"])), 24, fg, "chrome", bold=True)
    byline = ui(rng, k, ["{a} 创建 · 最后由 {b} 编辑于 12月%d日"], ["By {a} · last edited by {b} on %d Dec"]) % rng.randrange(1, 17)
    c.text(70, 134, byline.format(a=k["asker"], b=d[0]), 13, grey, "sender")
    sections = [(ui(rng, k, ["要做什么"], ["What it's for"]), k["ask"], "body"),
                (ui(rng, k, ["尺寸"], ["Size"]), k["size_text"] or ui(rng, k, ["还没定"], ["TBC"]),
                 "body" if k["size_text"] else "meta"),
                (ui(rng, k, ["什么时候要"], ["When"]), due(k) or ui(rng, k, ["不急"], ["No rush"]),
                 "body" if due(k) else "meta"),
                (ui(rng, k, ["参考"], ["Likes"]), pick(rng, k, ["{a}家那种牛皮纸的感觉", "十个章换一杯"],
                                                          ["Kraft paper like {a}'s café", "Ten stamps, one free drink"])
                 .format(a=d[4]), "meta")]
    y = 176
    for head, text, role in sections:
        c.text(70, y, head, 16, fg, "chrome", bold=True)
        y = lines_at(c, 70, y + 30, text, 15, fg, role, 700, 1.6) + 18
    c.text(70, y + 6, ui(rng, k, ["分享给：{a}、{b}"], ["Shared with {a}, {b}"]).format(a=d[1], b=d[2]), 12, grey, "meta")
    mx = 840
    c.rect(mx, 176, c.w - mx - 20, 150, mix(panel, (255, 220, 90), 0.25), radius=6)
    dot(c, mx + 14, 190, 28, rng, d[3])
    c.text(mx + 50, 194, d[3], 13, fg, "meta", bold=True)
    lines_at(c, mx + 14, 232, pick(rng, k, ["背面留地址和电话吧", "盖章格子大一点"], ["Address and phone on the back?",
                                                                     "Make the stamp boxes bigger"]), 13, fg, "meta",
             c.w - mx - 50)
    return c, k["truth"]


def ch_stall_texts(rng, scale, fonts):
    """A market stall holder's text messages on the designer's phone: the thread's title is the saved contact or
    only a number, then the stall holder introduces himself in the first text; a husband or neighbour is named in
    passing, and another contact's message drops in as a banner."""
    k = content60(rng, STALL60, SIGN_SIZES60, 0.15, 0.1)
    bg, panel, fg, grey = theme60(rng, 0.3)
    c = Canvas(400, 860, scale, bg, fonts)
    d = k["decoys"]
    c.text(22, 12, "%d:%02d" % (rng.randrange(6, 21), rng.randrange(60)), 13, fg, "chrome", bold=True)
    saved = rng.random() < 0.5
    number = "+86 1%02d %04d %04d" % (rng.randrange(30, 99), rng.randrange(10 ** 4), rng.randrange(10 ** 4))
    title = k["asker"] if saved else number
    dot(c, c.w / 2 - 24, 88, 48, rng, title if saved else "#")
    c.text(c.w / 2 - c.width(title, 14) / 2, 144, title, 14, fg, "sender" if saved else "meta")
    c.text(c.w / 2 - 60, 176, ui(rng, k, ["短信 · 今天 %d:%02d"], ["Text Message · Today %d:%02d"]) % (
        rng.randrange(7, 12), rng.randrange(60)), 11, grey, "time")
    grey_bg, blue = mix(panel, fg, 0.1), (10, 132, 255)
    intro = pick(rng, k, ["你好，我是菜市场{n}号摊卖水果的{a}", "老师好，我{a}，{d}介绍的"], ["Hi, it's {a} from stall {n} at the market",
                                                                          "Hello, {a} here, {d} gave me your number"])
    texts = [intro.format(a=k["asker"], n=rng.randrange(3, 80), d=d[0])] if not saved or rng.random() < 0.4 else []
    texts += [request_text2(rng, k, joined=rng.random() < 0.5)]
    texts += [pick(rng, k, ["我老公{a}说颜色要显眼点", "隔壁{a}家做的那种就挺好"], ["My husband {a} wants it bright",
                                                                      "Like the one {a} next door has"]).format(a=d[1])]
    y = 206
    for text in texts:
        y = bubble(c, 12, y, text, 15, 270, fg, grey_bg, "body" if text.startswith(k["ask"][:4]) else "meta", pad=11) + 8
    y += 10
    if rng.random() < 0.75:
        y = bubble(c, 0, y, pick(rng, k, ACKS60, EN_ACKS60), 15, 250, (255, 255, 255), blue, "meta", right=c.w - 12) + 4
        c.text_right(c.w - 14, y, ui(rng, k, ["已送达"], ["Delivered"]), 11, grey, "chrome")
    if rng.random() < 0.5:
        c.rect(10, 6, c.w - 20, 76, mix(panel, fg, 0.04), radius=14)
        c.text(24, 16, ui(rng, k, ["信息 · 现在"], ["MESSAGES · now"]), 11, grey, "chrome")
        c.text(24, 34, d[2], 13, fg, "meta", bold=True)
        c.text(24, 56, fit(c, pick(rng, k, CHATTER60, EN_CHATTER60), 13, c.w - 60), 13, fg, "meta")
    c.rect(0, c.h - 60, c.w, 60, panel)
    c.rect(50, c.h - 48, c.w - 100, 36, bg, radius=18)
    return c, k["truth"]


LOOKS60 = {name[3:]: f for name, f in globals().items() if name.startswith("ch_")}


if __name__ == "__main__":
    novel.main_of(LOOKS60, "novel60.")
