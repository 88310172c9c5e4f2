#!/usr/bin/python3 -B
"""A sixty-sixth group of screens, all from print shops and sign makers
taking orders (a print shop's shared order desk inbox, a sign maker's quote
chat on a phone, a copy shop's counter screen, a large-format printer's job
queue, a sticker shop's order page in its back office, a banner shop's
voicemail list with transcripts, an embroidery shop's artwork mail thread, a
print broker's paper job sheet), with names, deliverables, asks, sizes,
deadlines, labels and chatter of their own.

These looks and this vocabulary train no model but the requester's and the size and
deadline one, and those only up to its last trained group
(gen.novel_trainable); a later group's score is a check of how far the engine
reads screens it was not fitted to.

  /usr/bin/python3 -B novel66.py --out DIR [--seed novel66] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel66.<look>", held out), so score.py reads the set
unchanged.
"""

import novel
from draw import Canvas
from novel import bubble, chip, dot, due, lines_at, mix, pick, request_text2
from novel5 import fit, ui
from novel16 import field, pen_text, photographed
from novel17 import HAND
from novel60 import theme60

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

COMMON66 = "王李张刘陈杨黄赵吴周徐孙马朱胡郭何林高罗"
RARE66 = "冼"
GIVEN66 = ["宏亮", "文涛", "瑞霖", "佩仪", "素珍", "梓航", "世昌", "锦华", "海鹰", "巧玲", "国梁", "德海", "雪莲", "彩云", "忠良",
           "光耀", "星辰", "兴旺", "立伟"]
EN_FIRST66 = ["Lyle", "Marcia", "Winston", "Howard", "Mervyn", "Cyril", "Dolores", "Reggie", "Phyllis", "Bernard", "Jasmine",
              "Sonia", "Ruby", "Lester", "Gladys", "Boyd", "Dawn", "Carol", "Alan", "Brian", "Lynne", "Terry"]
EN_LAST66 = ["Ashcroft", "Meadows", "Tindall", "Hebden", "Ollerton", "Quarmby", "Scholes", "Hepworth", "Broadbent", "Priestley",
             "Barraclough", "Cawthorne", "Dyson", "Firth", "Hinchliffe"]
ROMAN66 = ["Wang", "Li", "Zhang", "Chen", "Yang", "Huang", "Zhao", "Wu"]  # as they sign in English
PINYIN66 = ["Ma Wentao", "Luo Peiyi", "Guo Ruilin", "He Suzhen", "Gao Zihang", "Lin Haiying"]

# what each look's customer is most likely to want
PRINTSHOP66 = ([("企业画册", "画册"), ("无纺布手提袋", "手提袋"), ("牛皮纸档案袋", "档案袋"), ("药品说明书", "说明书")],
               [("company profile brochure", "company profile"), ("presentation folder", "presentation folder"),
                ("letterhead and compliment slip", "compliment slip"), ("price catalogue", "price catalogue")])
SIGN66 = ([("门头发光字", "发光字"), ("亚克力门牌", "门牌"), ("不锈钢楼层牌", "楼层牌"), ("车间标语牌", "车间标语")],
          [("projecting sign", "projecting sign"), ("brushed steel plaque", "steel plaque"),
           ("cut vinyl lettering for the window", "vinyl lettering"), ("swinging pub sign", "pub sign")])
COPY66 = ([("结婚请柬", "请柬"), ("论文封面", "论文封面"), ("毕业相册", "毕业相册"), ("满月酒请柬", "满月酒")],
          [("retirement party invitation", "retirement party"), ("christening invitation", "christening"),
           ("memorial card", "memorial card"), ("golden wedding invitation", "golden wedding")])
RIP66 = ([("桁架背景喷绘", "桁架"), ("商场墙贴", "墙贴"), ("道旗画面", "道旗"), ("龙舟赛背景墙", "龙舟赛")],
         [("foyer pull-up stand", "foyer pull-up"), ("feather flag", "feather flag"),
          ("mesh banner for the scaffold", "mesh banner"), ("sponsor board", "sponsor board")])
STICKER66 = ([("罐头标签", "罐头标签"), ("蜂蜜瓶贴", "蜂蜜瓶贴"), ("异形不干胶", "不干胶"), ("酱料瓶标", "酱料瓶标")],
             [("honey jar label", "honey jar"), ("candle label", "candle label"), ("kiss-cut sticker sheet", "kiss-cut"),
              ("chilli sauce label", "chilli sauce")])
BANNER66 = ([("拱门横幅", "拱门"), ("广场舞比赛横幅", "广场舞"), ("开业条幅", "开业条幅"), ("校运会横幅", "校运会")],
            [("club banner", "club banner"), ("church bake sale banner", "church bake sale"),
             ("welcome home banner", "welcome home"), ("fun run banner", "fun run")])
STITCH66 = ([("工装胸前logo", "胸前"), ("帽子刺绣", "帽子"), ("队徽布章", "队徽"), ("围裙刺绣店名", "围裙")],
            [("embroidered cap logo", "cap logo"), ("work polo logo", "work polo"), ("hi-vis vest logo", "hi-vis"),
             ("cricket club badge", "cricket club")])
DOCKET66 = ([("楼书折页", "楼书折页"), ("会议资料袋", "资料袋"), ("价目册", "价目册")],
            [("pocket folder", "pocket folder"), ("bowls club fixtures card", "fixtures card"),
             ("school fete programme", "school fete")])

ASKS66 = ["想请你们帮忙设计一下{d}", "{d}还没有稿子，能帮忙设计吗", "需要你们出个{d}的设计", "{d}想连设计带印刷一起交给你们"]
EN_ASKS66 = ["Can your studio design a {d} for us?", "We've no artwork yet for a {d}, could you design one?",
             "Do you do design? We need a {d}", "Could you lot design us a {d}?"]
# printed matter is measured small, signs and banners large
PRINT_SIZES66 = ([("220×290mm", "220mm×290mm"), ("145×215毫米", "145mm×215mm"), ("A4 竖着排", "A4"), ("宽32 高25厘米", "32cm×25cm")],
                 [("220 x 290 mm", "220mm×290mm"), ("A4 upright", "A4"), ("11 x 17 in", "11×17in"),
                  ("145 x 215mm", "145mm×215mm")])
LARGE_SIZES66 = ([("宽4.5米 高2.2米", "4.5m×2.2m"), ("6.2×1.5米", "6.2m×1.5m"), ("2.8×0.6米", "2.8m×0.6m"), ("3.4m×2.1m", "3.4m×2.1m"),
                  ("320×90cm", "320cm×90cm")],
                 [("4.5m wide, 2.2m high", "4.5m×2.2m"), ("6.2 x 1.5 m", "6.2m×1.5m"), ("18 x 24 in", "18×24in"),
                  ("320 x 90 cm", "320cm×90cm"), ("2.8 x 0.6 m", "2.8m×0.6m")])
SMALL_SIZES66 = ([("5×5cm", "5cm×5cm"), ("9×6厘米", "9cm×6cm"), ("80×50mm", "80mm×50mm"), ("宽7 高4.5厘米", "7cm×4.5cm")],
                 [("3 x 3 in", "3×3in"), ("3.5 x 2.25 in", "3.5×2.25in"), ("80 x 50 mm", "80mm×50mm"), ("2.5 x 4 in", "2.5×4in")])
SIZE_FORMS66 = ["成品要做到{s}", "净尺寸要{s}", "{s}，不含出血", "大小按{s}来"]
EN_SIZE_FORMS66 = ["finished trim {s}", "cut down to {s}", "{s} finished, please", "trimming to {s}"]
DEADLINES66 = [("周四打烊前", "周四打烊"), ("后天上午十点", "后天上午十点"), ("本周六中午", "本周六中午"), ("下周一开工前", "下周一开工"),
               ("12月22号下午", "12月22号下午"), ("礼拜五一早", "礼拜五一早")]
EN_DEADLINES66 = [("by half four Thursday", "half four Thursday"), ("any day before the 23rd", "23rd"),
                  ("by Christmas Eve morning", "Christmas Eve morning"),
                  ("by Wednesday week", "Wednesday week"), ("first thing Friday", "first thing Friday"),
                  ("before we close on the 22nd", "22nd")]
DEADLINE_FORMS66 = ["{t}要拿货", "{t}能交稿不", "{t}要上机印", "顶多拖到{t}"]
EN_DEADLINE_FORMS66 = ["artwork needed {t}", "we collect {t}", "{t} or we're stuck", "could we see a proof {t}?"]
CHATTER66 = ["覆膜机又卡纸了", "铜版纸下午到货", "快递四点来收件", "裁切刀该换了"]
EN_CHATTER66 = ["Laminator's jammed again", "Paper delivery's early today", "Courier's coming at four",
                "Guillotine blade needs changing"]
ACKS66 = ["收到，今天出初稿给您确认", "好的，设计费另算哈", "行，出了稿先发您看", "明白，先排两版"]
EN_ACKS66 = ["Thanks, first proof to you tomorrow", "Happy to, design's charged separately", "Noted, proof coming shortly",
             "Got it, mock-up on its way"]


def person66(rng, english=False):
    r = rng.random()
    if english and r < 0.75 or not english and r < 0.07:
        first = rng.choice(EN_FIRST66)
        return first + (" " + rng.choice(EN_LAST66) if rng.random() < 0.6 else "")
    if r < 0.16:  # pinyin, or an English first name with a Chinese surname
        return rng.choice(PINYIN66) if rng.random() < 0.5 else rng.choice(EN_FIRST66) + " " + rng.choice(ROMAN66)
    surname = rng.choice(RARE66) if rng.random() < 0.015 else rng.choice(COMMON66)
    return surname + rng.choice(GIVEN66)


def mend66(form, deadline_text):
    """Nobody collects "before the 22nd" or "first thing Friday" in those words; they want the artwork then."""
    if form == "we collect {t}" and not deadline_text.startswith("by "):
        return "artwork needed {t}"
    return form


WORDS66 = dict(person=person66, asks=(ASKS66, EN_ASKS66), deadlines=(DEADLINES66, EN_DEADLINES66),
               size_forms=(SIZE_FORMS66, EN_SIZE_FORMS66), deadline_forms=(DEADLINE_FORMS66, EN_DEADLINE_FORMS66), mend=mend66)


def content66(rng, deliverables, sizes, no_size=0.12, no_deadline=0.1):
    """content() in this group's words with a look's own deliverables and sizes; about one Chinese screen in six is
    mixed."""
    k = novel.content_in(rng, dict(WORDS66, deliverables=deliverables, sizes=sizes), no_size, no_deadline)
    novel.mix_ui(rng, k, EN_FIRST66, EN_LAST66, (1, 4))
    return k


def when66(rng, k):
    return ui(rng, k, ["刚刚", "6分钟前", "10:48", "昨天 17:20"], ["just now", "6 min", "10:48 AM", "Yesterday 5:20 PM"])


def company66(rng, k):
    """The customer's firm or club, as an order desk files it."""
    return pick(rng, k, ["鸿达医药", "东升幼儿园", "禾丰农庄", "湖滨街道办"], ["Hebden Bridge Bowls Club", "Oakfield Dental",
                                                                  "Marsh Lane Primary", "Copperkettle Tearooms"])


# ---------------------------------------------------------------- looks

def cn_desk_inbox(rng, scale, fonts):
    """A print shop's shared order desk inbox: folders by job stage, the customers' mails listed, and the open one;
    its From shows the customer or only the firm's address, the signature names who writes, and a colleague's
    internal note under it passes the job to the shop's designer."""
    k = content66(rng, PRINTSHOP66, PRINT_SIZES66)
    bg, panel, fg, grey = theme60(rng, 0.25)
    c = Canvas(1260, 800, scale, bg, fonts)
    d = k["decoys"]
    accent = rng.choice([(0, 120, 200), (200, 80, 30), (30, 140, 90)])
    firm = company66(rng, k)
    c.rect(0, 0, c.w, 50, accent)
    c.text(20, 14, pick(rng, k, ["墨点快印 · 订单台", "恒通印务 · 接单邮箱"], ["Inkwell Print · Order desk", "Redbridge Printers · Orders"]),
           16, (255, 255, 255), "chrome", bold=True)
    c.text_right(c.w - 20, 17, "orders@" + rng.choice(["inkwellprint.co", "redbridge-print.com"]), 13, (235, 240, 250), "chrome")
    folders = ui(rng, k, [["收件箱 %d", "待报价 %d", "已确认", "待取货", "已完成"]], [["Inbox %d", "To quote %d", "Confirmed",
                                                                            "Ready to collect", "Done"]])
    for i, f in enumerate(folders):
        c.text(22, 72 + i * 36, f % rng.randrange(3, 30) if "%d" in f else f, 14, accent if i == 0 else fg, "chrome", bold=i == 0)
    shown = k["asker"] if rng.random() < 0.55 else firm
    c.rect(190, 50, 340, c.h - 50, panel)
    subjects = pick(rng, k, [["名片加印200盒", "发票抬头改一下", "上次的样品到了吗", "海报能加急吗"]],
                    [["Reprint of 200 cards", "Invoice address", "Did the samples arrive?", "Rush on the posters?"]])
    rows = [(shown, pick(rng, k, ["设计+印刷咨询"], ["Design and print enquiry"]), True)]
    rows += [(d[i], subjects[j], False) for j, i in enumerate((1, 2, 3, 5))]
    rng.shuffle(rows)
    for i, (who, subject, open_) in enumerate(rows):
        y = 64 + i * 78
        if open_:
            c.rect(190, y - 8, 340, 76, mix(panel, accent, 0.12))
        c.text(206, y, fit(c, who, 14, 220), 14, fg, "meta", bold=True)
        c.text_right(516, y + 2, when66(rng, k), 11, grey, "time")
        c.text(206, y + 26, fit(c, subject, 13, 300), 13, grey, "meta")
    x, w = 556, c.w - 556 - 28
    c.text(x, 68, pick(rng, k, ["设计+印刷咨询"], ["Design and print enquiry"]), 20, fg, "chrome", bold=True)
    addr = "%s <%s@%s>" % (shown, rng.choice(["office", "admin", "hello"]), rng.choice(["163.com", "outlook.com", "qq.com"]))
    field(c, x, 108, ui(rng, k, ["发件人"], ["From"]), fit(c, addr, 13, w - 80), 13, fg, grey,
          "sender" if shown == k["asker"] else "meta", 70)
    field(c, x, 134, ui(rng, k, ["收件人"], ["To"]), "orders@…", 13, fg, grey, "meta", 70)
    chip(c, x, 164, ui(rng, k, ["待报价"], ["To quote"]), 11, (255, 255, 255), accent, "chrome")
    c.rect(x, 200, w, 1, mix(panel, fg, 0.15))
    y = lines_at(c, x, 220, pick(rng, k, ["你们好，", "您好！"], ["Hello,", "Hi there,"]), 14, fg, "meta", w) + 6
    y = lines_at(c, x, y, request_text2(rng, k, joined=rng.random() < 0.6), 14, fg, "body", w, 1.6) + 6
    y = lines_at(c, x, y, pick(rng, k, ["logo 文件在附件，颜色跟官网一致就行。"], ["Our logo is attached; colours as on the website."]),
                 14, fg, "meta", w, 1.6) + 18
    for i, line in enumerate([pick(rng, k, ["谢谢", "祝好"], ["Thanks,", "Kind regards,"]), k["asker"], firm,
                              "T: 0%d %04d %04d" % (rng.randrange(20, 29), rng.randrange(10 ** 4), rng.randrange(10 ** 4))]):
        c.text(x, y + i * 22, line, 13, fg if i < 2 else grey, "sender" if i == 1 else "meta")
    y += 112
    c.rect(x, y, w, 70, mix(panel, (255, 210, 80), 0.3), radius=6)
    c.text(x + 14, y + 10, ui(rng, k, ["内部备注 · {a}"], ["Internal note · {a}"]).format(a=d[0]), 12, grey, "meta")
    c.text(x + 14, y + 36, fit(c, pick(rng, k, ["@{b} 这单你来做设计，我先报价"], ["@{b} can you take the design? I'll quote"])
                               .format(b=d[4]), 13, w - 28), 13, fg, "meta")
    return c, k["truth"]


def shopfront(c, x, y, w, h, rng):
    """A phone photo of a bare shopfront: the fascia board still blank, a door and a window."""
    c.rect(x, y, w, h, mix(rng.choice([(150, 140, 130), (120, 130, 140)]), (255, 255, 255), 0.2), radius=6)
    c.rect(x + 16, y + 18, w - 32, h * 0.22, (70, 70, 74))
    c.rect(x + 24, y + h * 0.42, w * 0.4, h * 0.5, (180, 200, 210))
    c.rect(x + w * 0.55, y + h * 0.42, w * 0.3, h * 0.58, (90, 70, 60))


def cn_sign_quote(rng, scale, fonts):
    """A sign maker's quote chat on a phone: a one-to-one chat titled with the customer's name, or the shop's fit-out
    group with names over the messages; the customer's photo of the bare shopfront and the request, the sign
    maker's quote card with his name on its footer, the landlord's or the fitter's remarks."""
    k = content66(rng, SIGN66, LARGE_SIZES66)
    bg, panel, fg, grey = theme60(rng, 0.35)
    c = Canvas(400, 900, scale, bg, fonts)
    d = k["decoys"]
    group = rng.random() < 0.5
    c.text(20, 12, "%d:%02d" % (rng.randrange(7, 21), rng.randrange(60)), 13, fg, "chrome", bold=True)
    c.rect(0, 40, c.w, 52, panel)
    title = ui(rng, k, ["新店招牌制作 (%d)"], ["Shop sign job (%d)"]) % rng.randrange(3, 7) if group else k["asker"]
    c.text(16, 54, "<", 18, fg, "chrome")
    c.text(c.w / 2 - c.width(title, 16, True) / 2, 54, title, 16, fg, "meta" if group else "sender", bold=True)
    other, mine = mix(panel, fg, 0.07), ((149, 236, 105) if bg[0] > 100 else (50, 130, 80))
    c.text(c.w / 2 - 36, 104, ui(rng, k, ["今天 %d:%02d"], ["Today %d:%02d"]) % (rng.randrange(8, 12), rng.randrange(60)), 11, grey,
           "time")
    y = 130

    def head(name, role):
        nonlocal y
        if group:
            c.text(56, y, name, 11, grey, role)
            y += 16

    if group:
        dot(c, 12, y, 34, rng, d[1])
        head(d[1], "meta")
        y = bubble(c, 56, y, pick(rng, k, ["物业说招牌要先报效果图审批", "电箱在左边，别挡住"], ["The landlord wants a mock-up before approval",
                                                                              "Mind the meter box on the left"]),
                   14, 270, fg, other, "meta") + 12
    dot(c, 12, y, 34, rng, k["asker"])
    head(k["asker"], "sender")
    shopfront(c, 56, y, 230, 150, rng)
    y += 162
    y = bubble(c, 56, y, request_text2(rng, k, joined=rng.random() < 0.5), 15, 280, fg, other, "body") + 14
    card_h = 150
    c.rect(c.w - 12 - 260, y, 260, card_h, mine, radius=8)
    c.text(c.w - 260, y + 12, ui(rng, k, ["报价单"], ["Quote"]), 15, (20, 20, 20), "chrome", bold=True)
    items = pick(rng, k, [["字体制作", "安装+吊车", "设计费"]], [["Fabrication", "Fitting and access", "Design"]])
    for i, item in enumerate(items):
        c.text(c.w - 260, y + 42 + i * 22, item, 12, (30, 30, 30), "meta")
        price = pick(rng, k, ["¥%d"], ["£%d"]) % (rng.randrange(3, 60) * 100)
        c.text_right(c.w - 24, y + 42 + i * 22, price, 12, (30, 30, 30), "meta")
    c.text(c.w - 260, y + card_h - 30, ui(rng, k, ["报价人：{a}"], ["Quoted by {a}"]).format(a=d[0]), 11, (70, 70, 70), "meta")
    y += card_h + 14
    if rng.random() < 0.7:
        y = bubble(c, 0, y, pick(rng, k, ACKS66, EN_ACKS66), 14, 250, (20, 20, 20), mine, "meta", right=c.w - 12) + 12
    if group and y < c.h - 150:
        dot(c, 12, y, 34, rng, d[2])
        head(d[2], "meta")
        bubble(c, 56, y, pick(rng, k, ["安装那天我在现场", "周末施工要跟物业报备"], ["I'll be on site for the fitting",
                                                                   "Weekend work needs a permit"]), 14, 270, fg, other, "meta")
    c.rect(0, c.h - 60, c.w, 60, panel)
    c.rect(50, c.h - 48, c.w - 110, 36, bg, radius=6)
    return c, k["truth"]


def cn_copy_counter(rng, scale, fonts):
    """A copy shop's counter screen: the walk-in order being keyed in (customer, phone, who served), the lines of
    copying and binding, the customer's request typed into the notes, and today's pick-ups on the right with
    other customers' names; now and then a phone's photo of the monitor."""
    k = content66(rng, COPY66, PRINT_SIZES66)
    c = Canvas(1280, 800, scale, (236, 239, 243), fonts)
    fg, grey = (30, 34, 40), (110, 116, 126)
    accent = rng.choice([(220, 90, 30), (40, 100, 200), (0, 130, 110)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 48, (44, 48, 56))
    c.text(18, 13, pick(rng, k, ["蓝鲸图文 · 前台收银", "方寸快印 收银系统"], ["CopyCorner Till", "Paper Lane Counter"]), 16,
           (255, 255, 255), "chrome", bold=True)
    c.text_right(c.w - 18, 15, ui(rng, k, ["收银员：{a}"], ["Cashier: {a}"]).format(a=d[0]), 13, (210, 214, 222), "meta")
    c.rect(20, 66, 820, 714, (255, 255, 255), radius=6)
    c.text(40, 82, ui(rng, k, ["新建订单  No.%05d"], ["New order  No.%05d"]) % rng.randrange(10 ** 5), 17, fg, "chrome", bold=True)
    rows = [(ui(rng, k, ["顾客"], ["Customer"]), k["asker"], "sender"),
            (ui(rng, k, ["电话"], ["Phone"]), "1%02d****%04d" % (rng.randrange(30, 99), rng.randrange(10 ** 4)), "meta"),
            (ui(rng, k, ["接待"], ["Served by"]), d[0], "meta"),
            (ui(rng, k, ["取件"], ["Pick-up"]), ui(rng, k, ["到店自取"], ["Collect in store"]), "meta")]
    for i, (label, value, role) in enumerate(rows):
        field(c, 40 + (i % 2) * 400, 122 + (i // 2) * 34, label, value, 14, fg, grey, role, 80)
    heads = ui(rng, k, [["项目", "规格", "数量", "金额"]], [["Item", "Spec", "Qty", "Amount"]])
    xs = [40, 330, 560, 700]
    c.rect(40, 200, 780, 34, (245, 246, 248))
    for x, h in zip(xs, heads):
        c.text(x + 8, 209, h, 13, grey, "chrome", bold=True)
    items = pick(rng, k, [[("黑白复印", "A4 双面"), ("彩色打印", "A3 单面"), ("胶装", "封面200g"), ("设计服务", "按稿计")]],
                 [[("B&W copies", "A4 duplex"), ("Colour prints", "A3 single"), ("Binding", "Comb"), ("Design", "Per job")]])
    for i, (item, spec) in enumerate(items):
        y = 246 + i * 36
        for x, v in zip(xs, [item, spec, str(rng.randrange(1, 120)), "%.2f" % (rng.randrange(100, 9000) / 10)]):
            c.text(x + 8, y, v, 13, fg, "meta")
        c.rect(40, y + 28, 780, 1, (236, 238, 242))
    c.text(40, 408, ui(rng, k, ["顾客要求"], ["Customer notes"]), 14, fg, "chrome", bold=True)
    c.rect(40, 436, 780, 190, (250, 250, 252), outline=(220, 223, 230))
    lines_at(c, 56, 452, request_text2(rng, k, joined=rng.random() < 0.5), 15, fg, "body", 740, 1.6)
    c.text(40, 650, ui(rng, k, ["合计 ¥%d.00"], ["Total £%d.00"]) % rng.randrange(20, 400), 18, accent, "meta", bold=True)
    for i, b in enumerate(ui(rng, k, [["挂单", "收款"]], [["Hold", "Take payment"]])):
        c.rect(520 + i * 150, 700, 140, 44, accent if i else (222, 225, 232), radius=6)
        c.text(536 + i * 150, 712, b, 14, (255, 255, 255) if i else fg, "chrome", bold=True)
    px = 860
    c.rect(px, 66, c.w - px - 20, 714, (255, 255, 255), radius=6)
    c.text(px + 18, 82, ui(rng, k, ["今日待取"], ["Today's pick-ups"]), 16, fg, "chrome", bold=True)
    states = ui(rng, k, [["已完成", "制作中", "待付款"]], [["Ready", "In progress", "Unpaid"]])
    jobs = pick(rng, k, [["标书 ×3 胶装", "照片冲印 6寸", "身份证复印", "试卷 200份"]],
                [["Tender docs x3", "Photo prints", "Passport copies", "Exam papers x200"]])
    for i, who in enumerate([d[1], d[2], d[3], d[5]]):
        y = 124 + i * 74
        c.text(px + 18, y, fit(c, who, 14, 230), 14, fg, "meta", bold=True)
        c.text(px + 18, y + 24, jobs[i], 12, grey, "meta")
        chip(c, px + 270, y, states[i % 3], 11, (255, 255, 255), mix(accent, (120, 120, 120), 0.3 * (i % 2)), "chrome")
    if rng.random() < 0.3:
        photographed(c, rng)
    return c, k["truth"]


def cn_rip_queue(rng, scale, fonts):
    """A large-format printer's print queue in a dark RIP program: the jobs in a table with media, size, copies,
    status and the operator, one held for artwork; its properties below give the customer, the sales rep who took
    it and the customer's note with the request."""
    k = content66(rng, RIP66, LARGE_SIZES66)
    c = Canvas(1280, 800, scale, (30, 32, 36), fonts)
    fg, grey, line = (222, 225, 230), (140, 146, 156), (52, 55, 62)
    accent = rng.choice([(255, 170, 40), (80, 180, 255), (120, 210, 120)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 44, (22, 23, 26))
    c.text(16, 12, pick(rng, k, ["彩域 RIP 8 — 打印队列", "宽幅输出中心 · 队列"], ["WideJet RIP 8 — Print queue", "Ripline Queue Manager"]),
           15, fg, "chrome", bold=True)
    c.text_right(c.w - 16, 14, ui(rng, k, ["打印机：3.2米UV卷材机  ● 在线"], ["Printer: 3.2m UV roll  ● Online"]), 12, grey, "chrome")
    heads = ui(rng, k, [["文件名", "材料", "尺寸", "份数", "状态", "操作员"]], [["File", "Media", "Size", "Copies", "Status", "Operator"]])
    xs = [20, 330, 520, 700, 790, 980]
    c.rect(0, 56, c.w, 34, (40, 43, 48))
    for x, h in zip(xs, heads):
        c.text(x, 64, h, 12, grey, "chrome", bold=True)
    media = pick(rng, k, [["PP背胶", "灯布", "网格布", "车贴"]], [["Self-adhesive PP", "Frontlit PVC", "Mesh", "Cast vinyl"]])
    states = ui(rng, k, [["打印中", "排队", "已完成", "排队"]], [["Printing", "Queued", "Done", "Queued"]])
    held = rng.randrange(1, 6)
    for i in range(7):
        y = 100 + i * 40
        name = k["asker"] if i == held else d[2 + i % 3]
        row = ["%s_%s.pdf" % (name, rng.choice(["final", "v2", "print"])), media[i % 4],
               "%d×%dcm" % (rng.randrange(60, 400), rng.randrange(60, 300)), str(rng.randrange(1, 12)), states[i % 4], d[i % 2]]
        if i == held:
            c.rect(0, y - 8, c.w, 38, mix((30, 32, 36), accent, 0.2))
            waiting = ui(rng, k, ["待设计"], ["Awaiting artwork"])
            row[:5] = [name + pick(rng, k, ["_参考图.jpg"], ["_sketch.jpg"]), "—", "—", "—", waiting]
        for x, v in zip(xs, row):
            c.text(x, y, fit(c, v, 13, 180), 13, fg, "meta")
        c.rect(0, y + 30, c.w, 1, line)
    y = 396
    c.rect(0, y, c.w, 1, accent)
    c.text(20, y + 14, ui(rng, k, ["作业属性"], ["Job properties"]), 14, fg, "chrome", bold=True)
    props = [(ui(rng, k, ["客户"], ["Customer"]), k["asker"], "sender"), (ui(rng, k, ["业务员"], ["Sales rep"]), d[5], "meta"),
             (ui(rng, k, ["来源"], ["Received via"]), ui(rng, k, ["微信", "网站上传"], ["Web upload", "Email"]), "meta"),
             (ui(rng, k, ["操作员"], ["Operator"]), d[0], "meta")]
    for i, (label, value, role) in enumerate(props):
        field(c, 20, y + 50 + i * 32, label, value, 13, fg, grey, role, 100)
    c.text(440, y + 50, ui(rng, k, ["客户留言"], ["Customer's note"]), 13, grey, "chrome")
    c.rect(440, y + 76, c.w - 460, 170, (40, 43, 48), radius=4)
    lines_at(c, 456, y + 90, request_text2(rng, k, joined=rng.random() < 0.5), 14, fg, "body", c.w - 500, 1.6)
    c.text(440, y + 262, pick(rng, k, CHATTER66, EN_CHATTER66) + "  — " + d[0], 12, grey, "meta")
    c.rect(0, c.h - 40, c.w, 40, (22, 23, 26))
    c.text(16, c.h - 28, ui(rng, k, ["墨量 C 62%  M 48%  Y 71%  K 33%"], ["Ink C 62%  M 48%  Y 71%  K 33%"]), 12, grey, "chrome")
    return c, k["truth"]


def cn_sticker_order(rng, scale, fonts):
    """A sticker shop's order page in its web shop's back office: the buyer's account and order, the sticker's
    options, the buyer's note carrying the request, the delivery block addressed to someone else, and the
    customer service timeline with the staff who handled it."""
    k = content66(rng, STICKER66, SMALL_SIZES66)
    bg, panel, fg, grey = theme60(rng, 0.2)
    c = Canvas(1240, 820, scale, bg, fonts)
    d = k["decoys"]
    accent = rng.choice([(235, 80, 120), (250, 120, 30), (90, 90, 220)])
    c.rect(0, 0, 200, c.h, (34, 36, 48))
    c.text(20, 20, pick(rng, k, ["贴贴工坊 · 商家后台", "小圆贴纸铺"], ["Stickerloft Admin", "Peel & Post Shop"]), 15, (255, 255, 255),
           "chrome", bold=True)
    for i, m in enumerate(ui(rng, k, [["概览", "订单", "商品", "售后", "客户", "设置"]], [["Home", "Orders", "Products", "Returns",
                                                                               "Customers", "Settings"]])):
        c.text(24, 76 + i * 38, m, 13, accent if i == 1 else (200, 204, 214), "chrome", bold=i == 1)
    x, w = 224, 640
    no = "%d%08d" % (rng.randrange(20, 29), rng.randrange(10 ** 8))
    c.text(x, 22, ui(rng, k, ["订单 {n}"], ["Order #{n}"]).format(n=no), 19, fg, "meta", bold=True)
    chip(c, x, 56, ui(rng, k, ["已付款 · 待设计"], ["Paid · awaiting design"]), 12, (255, 255, 255), accent, "chrome")
    c.rect(x, 96, w, 150, panel, radius=6)
    rows = [(ui(rng, k, ["买家"], ["Customer"]), k["asker"], "sender"),
            (ui(rng, k, ["下单时间"], ["Placed"]), ui(rng, k, ["2026-12-16 21:37"], ["16 Dec 2026, 9:37 PM"]), "time"),
            (ui(rng, k, ["商品"], ["Product"]), pick(rng, k, ["定制贴纸（含设计）"], ["Custom stickers + design"]), "meta"),
            (ui(rng, k, ["选项"], ["Options"]), pick(rng, k, ["透明PVC / 异形 / %d张"], ["Clear vinyl / die-cut / %d pcs"])
             % rng.choice([100, 250, 500]), "meta")]
    for i, (label, value, role) in enumerate(rows):
        field(c, x + 18, 112 + i * 32, label, value, 13, fg, grey, role, 90)
    c.text(x, 266, ui(rng, k, ["买家留言"], ["Note from customer"]), 14, fg, "chrome", bold=True)
    c.rect(x, 294, w, 160, mix(panel, accent, 0.06), radius=6)
    lines_at(c, x + 16, 310, request_text2(rng, k, joined=rng.random() < 0.6), 15, fg, "body", w - 32, 1.6)
    c.text(x, 474, ui(rng, k, ["收货信息"], ["Ship to"]), 14, fg, "chrome", bold=True)
    c.rect(x, 502, w, 110, panel, radius=6)
    phone = "07%03d %06d" % (rng.randrange(10 ** 3), rng.randrange(10 ** 6)) if k["english"] else "1%02d %04d %04d" % (
        rng.randrange(30, 99), rng.randrange(10 ** 4), rng.randrange(10 ** 4))
    ship = [d[1], phone,
            pick(rng, k, ["浙江省杭州市西湖区文三路%d号"], ["%d Mill Street, Hebden Bridge"]) % rng.randrange(2, 400)]
    for i, v in enumerate(ship):
        c.text(x + 18, 516 + i * 28, v, 13, fg if i == 0 else grey, "meta")
    c.text(x, 634, ui(rng, k, ["商家备注"], ["Staff note"]), 14, fg, "chrome", bold=True)
    c.text(x, 662, fit(c, pick(rng, k, ["{a}：已电话确认，交给{b}出稿"], ["{a}: phoned to confirm, {b} to draw it up"])
                       .format(a=d[2], b=d[3]), 13, w), 13, grey, "meta")
    tx = 890
    c.rect(tx, 96, c.w - tx - 20, 516, panel, radius=6)
    c.text(tx + 18, 112, ui(rng, k, ["订单动态"], ["Timeline"]), 14, fg, "chrome", bold=True)
    events = [ui(rng, k, ["买家下单"], ["Order placed"]), ui(rng, k, ["买家付款"], ["Payment received"]),
              ui(rng, k, ["{a} 接单"], ["{a} accepted"]).format(a=d[2]),
              ui(rng, k, ["分配设计师 {b}"], ["Assigned to {b}"]).format(b=d[3])]
    for i, e in enumerate(events):
        y = 150 + i * 64
        c.circle(tx + 20, y + 2, 10, accent if i == len(events) - 1 else mix(panel, fg, 0.25))
        c.text(tx + 42, y, fit(c, e, 13, c.w - tx - 90), 13, fg, "meta")
        stamp = ui(rng, k, ["12-16 %02d:%02d"], ["Dec 16, %02d:%02d"]) % (21 + i // 3, (37 + i * 9) % 60)
        c.text(tx + 42, y + 22, stamp, 11, grey, "time")
    return c, k["truth"]


def cn_voicemail_list(rng, scale, fonts):
    """A banner shop's phone system in a browser: the voicemails listed with caller, time and length, each forwarded
    to someone; the open one has its transcript, in which a caller saved in the contacts asks for the banner, or an
    unknown number says who is calling."""
    k = content66(rng, BANNER66, LARGE_SIZES66)
    bg, panel, fg, grey = theme60(rng, 0.3)
    c = Canvas(1180, 800, scale, bg, fonts)
    d = k["decoys"]
    accent = rng.choice([(0, 150, 136), (220, 60, 80), (60, 110, 220)])
    c.rect(0, 0, c.w, 52, panel)
    c.text(22, 15, pick(rng, k, ["大旗横幅 · 云总机", "红标广告 电话"], ["Big Flag Banners · Phones", "Bannerworks Line"]), 16, fg,
           "chrome", bold=True)
    tabs = ui(rng, k, [["通话记录", "语音信箱", "通讯录"]], [["Calls", "Voicemail", "Contacts"]])
    tx = 420
    for i, t in enumerate(tabs):
        c.text(tx, 17, t, 14, accent if i == 1 else grey, "chrome", bold=i == 1)
        tx += c.width(t, 14, True) + 36
    saved = rng.random() < 0.55
    number = "1%02d %04d %04d" % (rng.randrange(30, 99), rng.randrange(10 ** 4), rng.randrange(10 ** 4))
    calls = [(k["asker"] if saved else number, True)] + [(d[i], False) for i in (1, 2, 3)]
    rng.shuffle(calls)
    y = 76
    for caller, open_ in calls:
        h = 250 if open_ else 66
        c.rect(24, y, c.w - 48, h, panel, radius=6)
        dot(c, 40, y + 14, 38, rng, caller if caller != number else "#")
        c.text(92, y + 14, caller, 15, fg, "sender" if open_ and saved else "meta", bold=True)
        c.text(92, y + 38, when66(rng, k) + "  ·  0:%02d" % rng.randrange(12, 59), 12, grey, "time")
        fwd = ui(rng, k, ["已转给 {a}"], ["Forwarded to {a}"]).format(a=d[0] if open_ else d[4])
        c.text_right(c.w - 44, y + 16, fwd, 12, grey, "meta")
        if open_:
            c.rect(92, y + 66, 400, 6, mix(panel, fg, 0.15), radius=3)
            c.rect(92, y + 66, 130, 6, accent, radius=3)
            c.text(92, y + 86, ui(rng, k, ["转写（仅供参考）"], ["Transcript (may contain errors)"]), 11, grey, "chrome")
            intro = pick(rng, k, ["喂你好，我是{o}的{a}，", "你好，我{a}啊，"], ["Hi, it's {a} from {o}. ", "Hello, this is {a}. "])
            spoken = "" if saved and rng.random() < 0.5 else intro.format(a=k["asker"], o=company66(rng, k))
            text = spoken + request_text2(rng, k, joined=True) + pick(rng, k, ["，回个电话吧，谢谢。"], [" Call me back, thanks."])
            lines_at(c, 92, y + 108, text, 15, fg, "body", c.w - 180, 1.6)
        y += h + 12
    c.text(24, c.h - 36, ui(rng, k, ["团队留言："], ["Team note: "]) + pick(rng, k, CHATTER66, EN_CHATTER66) + "  —  " + d[5], 12,
           grey, "meta")
    return c, k["truth"]


def cn_stitch_mail(rng, scale, fonts):
    """An embroidery shop's artwork mail thread: the newest message on top, either the shop's digitiser answering
    with the stitch count over the customer's quoted request, or the customer writing again over the shop's quoted
    price; the quote's header names the earlier writer."""
    k = content66(rng, STITCH66, SMALL_SIZES66)
    bg, panel, fg, grey = theme60(rng, 0.25)
    c = Canvas(1180, 840, scale, bg, fonts)
    d = k["decoys"]
    shop = pick(rng, k, ["针语刺绣", "金线绣坊"], ["Threadworks Embroidery", "Stitch & Badge Co."])
    c.rect(0, 0, c.w, 46, mix(panel, fg, 0.05))
    c.text(20, 13, ui(rng, k, ["收件箱  ›  客户稿件"], ["Inbox  ›  Customer artwork"]), 13, grey, "chrome")
    c.rect(24, 62, c.w - 48, c.h - 86, panel, radius=6)
    x, w = 52, c.w - 104
    c.text(x, 82, pick(rng, k, ["回复：刺绣logo询价"], ["Re: embroidery quote"]), 20, fg, "chrome", bold=True)
    top_is_customer = rng.random() < 0.45
    writer, earlier = (k["asker"], d[0]) if top_is_customer else (d[0], k["asker"])
    box = "<%s@%s>" % (rng.choice(["mail", "info", "office"]),
                       pick(rng, k, ["163.com", "126.com"], ["gmail.com", "btinternet.com"]))
    rows = [(ui(rng, k, ["发件人"], ["From"]), writer + " " + (box if top_is_customer else "· " + shop), writer),
            (ui(rng, k, ["收件人"], ["To"]), earlier, earlier), (ui(rng, k, ["抄送"], ["Cc"]), d[2], d[2])]
    for i, (label, value, who) in enumerate(rows):
        field(c, x, 122 + i * 26, label, value, 13, fg, grey, "sender" if who == k["asker"] and i == 0 else "meta", 70)
    c.rect(x, 210, w, 1, mix(panel, fg, 0.15))
    if top_is_customer:
        top = request_text2(rng, k, joined=rng.random() < 0.6)
        quoted = pick(rng, k, ["绣一个胸标大概8元一件，50件起做。"], ["Each chest logo is about £4 stitched, minimum 50."])
    else:
        top = pick(rng, k, ["收到，logo针数大约9400针，4个线色，明天给你发实绣照片。"],
                   ["Thanks, that logo digitises to about 9,400 stitches in four thread colours; sew-out photo tomorrow."])
        quoted = request_text2(rng, k, joined=rng.random() < 0.6)
    y = lines_at(c, x, 230, pick(rng, k, ["{a}，你好：", "Hi {a}，"], ["Hi {a},", "Hello {a},"]).format(a=earlier), 15, fg, "meta",
                 w) + 6
    y = lines_at(c, x, y, top, 15, fg, "body" if top_is_customer else "meta", w, 1.6) + 10
    c.text(x, y, writer, 14, fg, "sender" if top_is_customer else "meta")
    y += 44
    head = ui(rng, k, ["在 2026年12月%d日 09:%02d，{a} 写道："], ["On %d Dec 2026, at 09:%02d, {a} wrote:"]) % (
        rng.randrange(8, 15), rng.randrange(60))
    c.text(x, y, head.format(a=earlier), 13, grey, "sender" if not top_is_customer else "meta")
    yy = lines_at(c, x + 16, y + 32, quoted, 14, grey, "meta" if top_is_customer else "body", w - 40, 1.6) + 8
    c.text(x + 16, yy, earlier + ("" if not top_is_customer else " · " + shop), 13, grey, "meta")
    c.rect(x, y + 28, 3, yy - y - 4, mix(panel, fg, 0.25))
    y = yy + 50
    for i, name in enumerate(pick(rng, k, [["logo_刺绣.ai", "参考图.jpg"]], [["logo_embroidery.ai", "reference.jpg"]])):
        c.rect(x + i * 230, y, 210, 52, mix(panel, fg, 0.05), radius=4)
        c.text(x + 14 + i * 230, y + 16, name, 12, fg, "meta")
    c.text(x, y + 76, pick(rng, k, ["线色参考：{a}上次那批队服"], ["Thread colours as on {a}'s last order"]).format(a=d[3]), 12, grey,
           "meta")
    return c, k["truth"]


def cn_job_docket(rng, scale, fonts):
    """A print broker's paper job sheet, filled in by hand or typed, then scanned or photographed: the client and the
    contact who briefed the job, the account manager, the printer it goes to and the designer, the client's brief
    in a box, and the finished size and the artwork date in fields of their own (left blank when not known)."""
    k = content66(rng, DOCKET66, PRINT_SIZES66, 0.15, 0.15)
    c = Canvas(1000, 1180, scale, (250, 250, 246), fonts)
    d = k["decoys"]
    ink = rng.choice([(25, 40, 120), (30, 30, 34)])
    fg, grey = (40, 40, 44), (110, 110, 116)
    hand = rng.random() < 0.6

    def value(x, y, text, role):
        if hand:
            pen_text(c, HAND, x, y - 2, text, 18, ink, role)
        else:
            c.text(x, y, text, 15, (20, 20, 24), role)

    c.text(50, 40, pick(rng, k, ["博远印务经纪", "众诚印刷代理"], ["Brightline Print Management", "Northgate Print Brokers"]), 22, fg,
           "chrome", bold=True)
    c.text(50, 76, ui(rng, k, ["工 单"], ["JOB SHEET"]), 16, grey, "chrome", bold=True)
    c.text_right(c.w - 50, 46, "No. %05d" % rng.randrange(10 ** 5), 18, (180, 40, 40), "meta", bold=True)
    boxes = [(ui(rng, k, ["客户单位"], ["Client"]), company66(rng, k), "meta"),
             (ui(rng, k, ["联系人"], ["Contact"]), k["asker"], "sender"),
             (ui(rng, k, ["客户经理"], ["Account manager"]), d[0], "meta"), (ui(rng, k, ["日期"], ["Date"]), "16/12/2026", "time"),
             (ui(rng, k, ["印厂"], ["Printer"]), pick(rng, k, ["嘉禾彩印厂"], ["Pennine Litho"]), "meta"),
             (ui(rng, k, ["设计"], ["Artwork by"]), d[1], "meta")]
    for i, (label, text, role) in enumerate(boxes):
        bx, by = 50 + (i % 2) * 450, 120 + (i // 2) * 70
        c.rect(bx, by, 440, 62, fg, outline=fg)
        c.rect(bx + 1, by + 1, 438, 60, (250, 250, 246))
        c.text(bx + 10, by + 6, label, 12, grey, "chrome")
        value(bx + 14, by + 30, fit(c, text, 16, 410), role)
    c.text(50, 344, ui(rng, k, ["客户要求（原话）"], ["Client brief (as given)"]), 13, grey, "chrome", bold=True)
    c.rect(50, 366, 890, 220, (250, 250, 246), outline=fg)
    y = 384
    for line in novel.wrap(c, request_text2(rng, k, joined=False), 18 if hand else 15, 850):
        value(66, y, line, "body")
        y += 34 if hand else 26
    specs = [(ui(rng, k, ["成品尺寸"], ["Finished size"]), k["size_text"]), (ui(rng, k, ["设计稿交付"], ["Artwork due"]), due(k)),
             (ui(rng, k, ["数量"], ["Quantity"]), str(rng.choice([500, 1000, 2500]))),
             (ui(rng, k, ["纸张"], ["Stock"]), pick(rng, k, ["157g铜版纸", "250g白卡"], ["170gsm silk", "350gsm uncoated"]))]
    for i, (label, text) in enumerate(specs):
        by = 610 + i * 58
        c.rect(50, by, 890, 52, (250, 250, 246), outline=fg)
        c.text(64, by + 17, label, 13, grey, "chrome")
        if text:
            value(260, by + 14, text, "meta")
    y = 860
    c.text(50, y, ui(rng, k, ["后道工艺"], ["Finishing"]), 13, grey, "chrome", bold=True)
    for i, f in enumerate(ui(rng, k, [["覆膜", "烫金", "模切", "装订"]], [["Laminate", "Foil", "Die-cut", "Binding"]])):
        c.rect(50 + i * 160, y + 34, 18, 18, (250, 250, 246), outline=fg)
        if rng.random() < 0.4:
            value(52 + i * 160, y + 30, "✓", "chrome")
        c.text(78 + i * 160, y + 34, f, 13, fg, "chrome")
    signers = [(ui(rng, k, ["接单人"], ["Taken by"]), d[2]), (ui(rng, k, ["客户确认"], ["Client sign-off"]), "")]
    for i, (label, who) in enumerate(signers):
        bx = 50 + i * 450
        c.text(bx, 980, label, 13, grey, "chrome")
        c.rect(bx, 1030, 400, 1, fg)
        if who:
            value(bx + 10, 1000, who, "meta")
    c.text(50, 1110, ui(rng, k, ["白联：存根  黄联：印厂  红联：客户"], ["White: office  Yellow: printer  Pink: client"]), 11, grey, "chrome")
    if rng.random() < 0.6:
        photographed(c, rng)
    return c, k["truth"]


LOOKS66 = {name[3:]: f for name, f in globals().items() if name.startswith("cn_")}


if __name__ == "__main__":
    novel.main_of(LOOKS66, "novel66.")
