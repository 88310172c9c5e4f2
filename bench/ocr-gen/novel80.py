#!/usr/bin/python3 -B
"""An eightieth group of screens, all from garden centres, landscapers and
plant nurseries (a nursery's staff group chat on a phone, a landscaper's mail
with a client's earlier mail quoted under it, a garden centre's jobs log
sheet, a landscaping job record with its design request panel, a planting
plan document with its comment column, a garden centre's shared drive with a
share notice popped up, a growers' community thread, a staff rota
photographed with a sticky note on it), with names, deliverables, asks,
sizes, deadlines, labels and chatter of their own.

These looks and this vocabulary train no model but the requester's and the
size and deadline one, and those only up to its last trained group
(gen.novel_trainable); a later group's score is a check of how far the engine
reads screens it was not fitted to.

  /usr/bin/python3 -B novel80.py --out DIR [--seed novel80] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel80.<look>", held out), so score.py reads the set
unchanged.
"""

import gen
import novel
from draw import Canvas
from novel import bubble, chip, dot, due, lines_at, mix, pick, request_text2, wrap
from novel5 import fit, ui
from novel16 import field, pen_text, photographed

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

COMMON80 = "王李张刘陈杨黄赵吴周徐孙马朱胡郭何林高罗郑谢"
RARE80 = "郦昝"
GIVEN80 = ["树人", "梓苗", "春芽", "桂生", "素馨", "荫棠", "圃生", "林泉", "新植", "秀禾", "春霖", "泽芝", "有田", "富根"]
EN_FIRST80 = ["Alfhild", "Roswitha", "Isembard", "Aldith", "Philander", "Mehala", "Oriana", "Godwin", "Wulfric", "Amabel"]
EN_LAST80 = ["Bramley", "Larkworthy", "Pennick", "Sedgwick", "Burrell", "Kemble", "Carew", "Rosevear", "Keast", "Varcoe",
             "Wakelam", "Pinchbeck", "Culpeper", "Tradescant", "Loudon", "Muskett", "Pyefinch", "Blencowe", "Coldicott"]
PINYIN80 = ["Lu Qinghe", "Song Baizhou", "Qian Shuren", "Yue Chunya", "Xie Guisheng", "Ye Linquan"]

# what each look's asker is most likely to want, by the kind of size it is measured in
BENCH80 = dict(small=([("苗圃价目插牌", "价目插牌"), ("月季品种标签", "品种标签")],
                      [("set of bench price stakes", "price stake"), ("rose variety label", "variety label")]),
               large=([("多肉区指引牌", "多肉区指引")], [("glasshouse way-finding board", "way-finding")]))
LANDSCAPE80 = dict(large=([("施工围挡喷绘", "围挡喷绘"), ("工程车侧面车贴", "侧面车贴")],
                          [("site hoarding print", "hoarding print"), ("crew van side panel", "van side panel")]),
                   page=([("庭院案例宣传册", "案例宣传册")], [("garden portfolio brochure", "portfolio brochure")]))
JOBS80 = dict(large=([("春季大促吊旗", "吊旗"), ("种子架顶牌", "种子架")],
                     [("spring sale ceiling flag", "ceiling flag"), ("seed stand header", "seed stand")]),
              small=([("收银台会员台卡", "会员台卡")], [("till-point counter card", "till-point")]))
SITE80 = dict(large=([("竣工交付展示板", "交付展示板"), ("工地安全告示牌", "安全告示")],
                     [("handover display board", "handover display"), ("site safety notice", "safety notice")]),
              small=([("养护说明卡", "养护说明")], [("plant aftercare leaflet", "aftercare leaflet")]))
SCHEME80 = dict(large=([("种植方案效果图版面", "效果图版面")], [("planting scheme presentation board", "presentation board")]),
                page=([("植物配置图例", "配置图例"), ("方案汇报封面", "汇报封面")],
                      [("plant schedule key", "schedule key"), ("scheme cover page", "scheme cover")]))
PROMO80 = dict(screen=([("公众号蝴蝶兰推文头图", "蝴蝶兰推文"), ("小程序启动闪屏", "启动闪屏"), ("直播间绿植背景板", "绿植背景")],
                       [("web banner for the Christmas tree yard", "Christmas tree yard"),
                        ("email header for the bulb sale", "bulb sale"), ("app splash for the loyalty club", "loyalty club")]))
GROWER80 = dict(small=([("自家苗圃的种子包装袋", "种子包装"), ("扦插苗吊牌", "扦插苗")],
                       [("seed packet front", "seed packet"), ("plug plant tray label", "tray label")]),
                large=([("花木场招牌", "花木场招牌")], [("nursery gate signboard", "gate signboard")]))
ROTA80 = dict(large=([("新品到货告示", "到货告示"), ("会员开放日海报", "会员开放日")],
                     [("just-potted arrivals notice", "arrivals notice"), ("members' evening poster", "members' evening")]),
              small=([("盆栽养护小贴士卡", "养护小贴士")], [("houseplant care tip card", "care tip")]))

ASKS80 = ["麻烦设计那边帮忙出个{d}", "{d}得请人设计一下", "想做一版{d}，谁有空接", "求帮忙设计{d}"]
EN_ASKS80 = ["We'd love someone to design a {d}", "Could you draw us up a {d}?", "Is anyone free to design a {d}?",
             "Could we get a {d} made?"]
# boards, flags and hoardings are measured large, labels and cards small, brochures as pages, web pictures in pixels
LARGE80 = ([("宽2.6米 高1.1米", "2.6m×1.1m"), ("640×940mm A字板", "640mm×940mm"), ("A1 横着放", "A1"), ("3.2米×0.7米", "3.2m×0.7m"),
            ("520×740mm", "520mm×740mm")],
           [("2.6m wide by 1.1m high", "2.6m×1.1m"), ("640 x 940 mm", "640mm×940mm"), ("A1, long side across", "A1"),
            ("3.2m x 0.7m", "3.2m×0.7m")])
SMALL80 = ([("插牌 32×125毫米", "32mm×125mm"), ("8×5.5厘米", "8cm×5.5cm"), ("96×142mm", "96mm×142mm"), ("A7 双面都要印", "A7")],
           [("32 x 125 mm", "32mm×125mm"), ("8cm by 5.5cm", "8cm×5.5cm"), ("A7, two-sided print", "A7"), ("96 x 142mm", "96mm×142mm")])
PAGE80 = ([("A4 三折小册", "A4"), ("214×290毫米", "214mm×290mm"), ("A5 横版 16页", "A5")],
          [("A4 folded three ways", "A4"), ("214 x 290 mm", "214mm×290mm"), ("A5 landscape, 16 pages", "A5")])
SCREEN80 = ([("1242×1668", "1242×1668"), ("1080*612", "1080×612"), ("1920×584", "1920×584")],
            [("1242 x 1668 px", "1242×1668"), ("1080x612", "1080×612"), ("1920 x 584", "1920×584")])
SIZE_FORMS80 = ["成品做成{s}", "尺寸{s}为准", "规格照{s}出"]
EN_SIZE_FORMS80 = ["{s} suits us", "cut at {s}", "run off at {s}"]
DEADLINES80 = [("清明节前", "清明节"), ("下周一开园前", "下周一开园"), ("年宵花市开市前", "年宵花市开市"), ("周五早上八点", "周五早上八点"),
               ("1月8日下午前", "1月8日下午"), ("寒潮来之前", "寒潮来")]
EN_DEADLINES80 = [("before the spring plant fair", "spring plant fair"), ("by Jan 19th", "Jan 19th"),
                  ("ahead of the bare-root season opening", "bare-root season opening"), ("by the Friday stock take", "Friday stock take"),
                  ("by the 13th of January", "13th of January")]
DEADLINE_FORMS80 = ["{t}就要摆出来", "最迟{t}给到我", "{t}必须挂出去"]
EN_DEADLINE_FORMS80 = ["it has to be out {t}", "{t} latest, please", "could you get it to me {t}"]
CHATTER80 = ["三号棚的喷灌又漏水了", "明早七点卸一车罗汉松", "叉车钥匙放回办公室", "寒潮要来记得盖膜"]
EN_CHATTER80 = ["Frost fleece is on pallet 4", "Lorry from the Dutch grower lands at 7", "Who moved the pallet truck?",
                "Watering rota is on the board"]
ACKS80 = ["行，我先勾个草图", "交给我吧，下午看", "好的，品种名单发我", "收到，我去量一下尺寸"]
EN_ACKS80 = ["Yep, I'll take that one", "I'll sketch something up tonight", "Send me the plant list and I'm on it",
             "Sure, will mock it up"]


person80 = novel.person_of(EN_FIRST80, EN_LAST80, PINYIN80, ["Zheng", "Xie", "Lin"], RARE80, COMMON80, GIVEN80, rare_share=0.02)


WORDS80 = dict(person=person80, asks=(ASKS80, EN_ASKS80), deadlines=(DEADLINES80, EN_DEADLINES80),
               size_forms=(SIZE_FORMS80, EN_SIZE_FORMS80), deadline_forms=(DEADLINE_FORMS80, EN_DEADLINE_FORMS80), mend=novel.as_written)


content80 = novel.content_of(WORDS80, EN_FIRST80, EN_LAST80)


def kind80(rng, table):
    """A look's deliverables of one kind with the sizes they are measured in."""
    kind = rng.choice(sorted(table))
    return table[kind], dict(large=LARGE80, small=SMALL80, page=PAGE80, screen=SCREEN80)[kind]


def when80(rng, k):
    return ui(rng, k, ["刚刚", "6分钟前", "07:42", "昨天 16:25"], ["just now", "6 min ago", "7:42 AM", "Yesterday 4:25 PM"])


def sep80(k):
    return "：" if not k["english"] else ": "


# ---------------------------------------------------------------- looks

def cx_nursery_chat(rng, scale, fonts):
    """A wholesale nursery's staff work group on a phone: a pinned notice from the owner, a stock photo card, members
    with role tags beside their names, the asker's request (sometimes @ the designer) under her name, a reply that
    quotes her."""
    k = content80(rng, *kind80(rng, BENCH80))
    _, th = gen.theme(rng)
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey, accent = th["text"], th["grey"], th["accent"]
    d = k["decoys"]
    gen.status_bar(c, th, rng)
    gen.title_bar(c, th, rng, 28, ui(rng, k, ["青苗园艺·苗圃工作群(%d)"], ["Greenhollow Nursery staff (%d)"]) % rng.randrange(12, 48),
                  "chrome")
    c.rect(0, 73, c.w, 34, mix(th["panel"], accent, 0.1))
    c.text(14, 82, fit(c, ui(rng, k, ["群公告 {n}："], ["Notice · {n}: "]).format(n=d[0]) + pick(rng, k, CHATTER80, EN_CHATTER80), 12,
                       c.w - 28), 12, fg, "meta")
    tags = ui(rng, k, [["苗圃主管", "销售", "采购", "养护"]], [["Yard lead", "Sales", "Buying", "Growing"]])
    mention = rng.random() < 0.5
    parts = request_text2(rng, k, joined=rng.random() < 0.5).split("\n")
    if mention:
        parts[0] = "@%s %s" % (d[4], parts[0])
    items = [(d[1], tags[0], pick(rng, k, ["二号地的红叶石楠到了，放在东边", "罗汉松今天点完数了，一共两百棵"],
                                         ["Photinia delivery is in, east beds", "Counted the box balls, 200 exactly"]), "meta", True),
             (d[2], tags[2], pick(rng, k, ["收到，下午我去拍照上架", "好，价格表我改一下"], ["Cheers, I'll photograph them for the web",
                                                                         "OK, updating the price list"]), "meta", False),
             ("time", when80(rng, k), None, "time", False)]
    asker_tag = rng.choice(tags[1:3])
    items += [(k["asker"], asker_tag, p, "body", False) for p in parts]
    items.append((d[4] if mention else d[3], tags[3], None, "quote", False))
    y = 118
    prev = None
    for name, tag, text, role, photo in items:
        if name == "time":
            c.text((c.w - c.width(tag, 11)) / 2, y, tag, 11, grey, "time")
            y += 24
            continue
        if name != prev:
            gen.avatar(c, 12, y, 36, rng, name)
            c.text(56, y, name, 11, grey, "sender" if role == "body" else "meta")
            chip(c, 62 + c.width(name, 11), y - 3, tag, 9, accent, mix(th["bg"], accent, 0.15), "chrome")
            y += 18
        prev = name
        if role == "quote":
            quote = fit(c, "%s%s%s" % (k["asker"], sep80(k), parts[-1]), 11, 220)
            reply = pick(rng, k, ACKS80, EN_ACKS80)
            bottom = bubble(c, 56, y, reply, 14, 250, fg, th["other"], "meta")
            c.rect(56, bottom + 4, c.width(quote, 11) + 16, 24, mix(th["bg"], fg, 0.08), radius=4)
            c.text(64, bottom + 9, quote, 11, grey, "quote")
            y = bottom + 36
            continue
        y = bubble(c, 56, y, text, 14, 250, fg, th["other"], role) + 8
        if photo:
            c.rect(56, y, 200, 120, mix(rng.choice(gen.AVATARS), (60, 140, 70), 0.6), radius=6)
            c.text(64, y + 96, ui(rng, k, ["IMG_2046.jpg"], ["IMG_2046.jpg"]), 10, (255, 255, 255), "chrome")
            y += 128
        y += 8
    c.rect(0, c.h - 52, c.w, 52, th["bar"])
    c.rect(14, c.h - 44, c.w - 90, 36, th["panel"], radius=6)
    c.text_right(c.w - 16, c.h - 36, ui(rng, k, ["发送"], ["Send"]), 14, grey, "chrome")
    return c, k["truth"]


def cx_landscape_mail(rng, scale, fonts):
    """A landscaping firm's mail in a web client: the asker's reply to a client's mail, From, To and Cc rows, the
    request to the firm's designer, the asker's signature, and the client's earlier mail quoted under it."""
    k = content80(rng, *kind80(rng, LANDSCAPE80))
    c = Canvas(1180, 780, scale, (255, 255, 255), fonts)
    fg, grey, accent = (32, 36, 32), (112, 118, 112), rng.choice([(46, 125, 50), (0, 105, 120), (150, 90, 30)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 52, accent)
    c.text(22, 15, ui(rng, k, ["绿篱庭院 · 企业邮箱"], ["Fernbrake Landscapes · Webmail"]), 17, (255, 255, 255), "chrome", bold=True)
    c.text_right(c.w - 22, 18, d[5], 13, (235, 245, 235), "meta")  # the one logged in
    c.rect(0, 52, 210, c.h - 52, (244, 246, 243))
    for i, f in enumerate(ui(rng, k, [["收件箱 (3)", "已发送", "草稿", "客户", "供应商", "已删除"]],
                             [["Inbox (3)", "Sent", "Drafts", "Clients", "Suppliers", "Bin"]])):
        c.text(24, 78 + i * 34, f, 13, fg, "chrome", bold=i == 0)
    x, right = 240, c.w - 30
    client_place = pick(rng, k, ["翠湖天地 7栋 花园", "云栖别墅 B区"], ["12 Orchard Rise", "The Old Rectory, Little Haddon"])
    topic = pick(rng, k, ["{p} 改造方案", "{p} 施工安排"], ["{p} - garden redesign", "{p} - start date"]).format(p=client_place)
    subject = ui(rng, k, ["回复："], ["Re: "]) + topic
    c.text(x, 74, fit(c, subject, 19, right - x), 19, fg, "meta", bold=True)
    dot(c, x, 116, 40, rng, k["asker"])
    c.text(x + 52, 114, k["asker"], 14, fg, "sender", bold=True)
    local = "".join(ch for ch in k["asker"].lower() if ch.isascii() and ch.isalpha())[:12] or "office"
    c.text(x + 60 + c.width(k["asker"], 14, True), 115, "<%s@fernbrake.co>" % local, 12, grey, "meta")
    rows = [(ui(rng, k, ["收件人"], ["To"]), d[0]), (ui(rng, k, ["抄送"], ["Cc"]), ui(rng, k, ["{a}；{b}"], ["{a}; {b}"]).format(a=d[1], b=d[2]))]
    for i, (label, value) in enumerate(rows):
        c.text(x + 52, 138 + i * 20, "%s%s%s" % (label, sep80(k), value), 12, grey, "meta")
    c.text_right(right, 116, ui(rng, k, ["12月17日 周四 08:12"], ["Thu 17 Dec, 8:12 AM"]), 12, grey, "time")
    y = 196
    y = lines_at(c, x, y, pick(rng, k, ["{n}，你好：", "{n}："], ["Hi {n},", "Morning {n},"]).format(n=d[0]), 14, fg, "meta", 860) + 6
    y = lines_at(c, x, y, pick(rng, k, ["客户那边定了，下面是他们的邮件。", "方案客户已经确认，开工日期见下面。"],
                                ["The client has signed off, see their mail below.",
                                 "Client's happy with the plan; start date is in their note below."]), 14, fg, "meta", 860) + 6
    y = lines_at(c, x, y, request_text2(rng, k, joined=rng.random() < 0.6), 14, fg, "body", 860, 1.6) + 10
    y = lines_at(c, x, y, pick(rng, k, ["谢谢！"], ["Thanks,"]), 14, fg, "meta", 860) + 14
    c.rect(x, y, 50, 1, grey)
    y += 10
    c.text(x, y, k["asker"], 14, fg, "sender", bold=True)
    c.text(x, y + 24, ui(rng, k, ["绿篱庭院景观工程 · 项目经理"], ["Contracts Manager, Fernbrake Landscapes"]), 12, grey, "meta")
    c.text(x, y + 44, ui(rng, k, ["电话 0571-8866 %04d"], ["T 01392 %06d"]) % rng.randrange(10000), 12, grey, "meta")
    y += 84
    c.rect(x, y, right - x, 1, (220, 224, 220))
    y += 14
    client = d[3]
    c.text(x, y, ui(rng, k, ["—— 原始邮件 ——"], ["-----Original message-----"]), 12, grey, "meta")
    y += 22
    for line in ui(rng, k, [["发件人：{c}", "发送时间：12月15日 周二 19:40", "主题：{t}"]],
                   [["From: {c}", "Sent: Tuesday, 15 December 19:40", "Subject: {t}"]]):
        c.text(x, y, line.format(c=client, t=topic), 12, grey, "meta")
        y += 20
    y += 8
    c.rect(x, y, 3, 90, (200, 206, 200))
    quoted = pick(rng, k, ["方案我们看过了，就按第二版来，樱花树保留。{n}说一月中可以进场，没问题。",
                           "价格可以接受，麻烦把石材换成浅色的。什么时候能开工请告诉我，{n}那边我来通知。"],
                  ["We've looked at the plans and we're happy with option two; please keep the cherry tree. {n} said "
                   "you could start mid-January, which suits us.",
                   "The quote is fine, but could the paving be the lighter stone? Let us know a start date and I'll tell {n}."])
    lines_at(c, x + 14, y + 4, quoted.format(n=d[4]), 13, grey, "quote", right - x - 30, 1.55)
    c.text(x + 14, y + 68, "%s" % client, 13, grey, "quote")
    return c, k["truth"]


def cx_jobs_sheet(rng, scale, fonts):
    """A garden centre's jobs log in a spreadsheet: a row per job raised by staff (watering, repairs, restocking),
    one row the design job with its size and due date in their own cells, the one who raised it under 'Raised by'
    and the one it went to under 'Assigned to'; the job cell's whole text in the formula bar."""
    k = content80(rng, *kind80(rng, JOBS80), no_size=0.15)
    c = Canvas(1280, 560, scale, (255, 255, 255), fonts)
    fg, grey, rule = (32, 32, 32), (110, 110, 110), (218, 220, 224)
    green = rng.choice([(16, 124, 65), (33, 115, 70), (60, 110, 160)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 40, green)
    c.text(16, 10, ui(rng, k, ["门店事务登记表 - 柳岸花园中心"], ["Jobs log - Willowmere Garden Centre"]), 15, (255, 255, 255), "chrome",
           bold=True)
    c.text_right(c.w - 16, 12, d[5], 12, (230, 240, 232), "meta")  # the one logged in
    c.rect(0, 40, c.w, 34, (243, 243, 243))
    for i, m in enumerate(ui(rng, k, [["文件", "编辑", "视图", "插入", "格式", "数据"]], [["File", "Edit", "View", "Insert", "Format", "Data"]])):
        c.text(16 + i * 62, 48, m, 13, fg, "chrome")
    heads = ui(rng, k, [["日期", "事项", "区域", "提出人", "处理人", "尺寸", "截止", "状态"]],
               [["Date", "Job", "Area", "Raised by", "Assigned to", "Size", "Due", "Status"]])
    xs = [46, 112, 372, 456, 596, 736, 906, 1156]
    ws = [xs[i + 1] - xs[i] for i in range(len(xs) - 1)] + [c.w - xs[-1]]
    jobs = pick(rng, k, [["温室三号棚喷头更换", "堆肥区补货 40 袋", "停车场指示灯维修", "圣诞树区围栏加固", "水生植物池换水"]],
                [["Replace sprinklers, glasshouse 3", "Restock compost bay, 40 bags", "Fix car park lights",
                  "Shore up Christmas tree yard fence", "Drain and refill pond plant tanks"]])
    areas = ui(rng, k, [["温室", "户外区", "停车场", "圣诞区", "水景区", "收银台"]], [["Glasshouse", "Outdoor", "Car park", "Xmas yard", "Aquatics", "Tills"]])
    row = rng.randrange(2, 5)
    nrows, rh = 7, 44
    fy = 80
    c.rect(0, fy, c.w, 30, (255, 255, 255), outline=rule)
    c.text(10, fy + 7, "fx", 12, grey, "chrome", bold=True)
    top = 118
    c.rect(0, top, c.w, 26, (243, 243, 243))
    c.rect(0, top, 40, 26 + rh * nrows, (243, 243, 243))
    for xx, h in zip(xs, heads):
        c.text(xx + 6, top + 5, h, 12, fg, "chrome", bold=True)
        c.rect(xx, top, 1, 26 + rh * nrows, rule)
    note = request_text2(rng, k, joined=True)
    job_i = 0
    for r in range(nrows):
        y = top + 26 + r * rh
        c.rect(0, y, c.w, 1, rule)
        c.text(14, y + 14, str(r + 2), 11, grey, "chrome")
        date = "12/%02d" % (8 + r)
        if r == row:
            c.rect(41, y + 1, c.w - 41, rh - 1, mix((255, 255, 255), green, 0.1))
            vals = [(date, "time"), (wrap(c, note, 12, ws[1] - 12)[0], "body"), (rng.choice(areas), "meta"),
                    (k["asker"], "sender"), (d[0], "meta"), (k["size_text"] or "", "body"), (due(k), "body"),
                    (ui(rng, k, ["新建"], ["New"]), "meta")]
        else:
            vals = [(date, "time"), (jobs[job_i % len(jobs)], "meta"), (areas[job_i % len(areas)], "meta"),
                    (d[1 + (r % 3)], "meta"), (d[4 if r % 2 else 0], "meta"), ("", "meta"),
                    ("12/%02d" % (10 + r), "time"), (ui(rng, k, ["已完成", "处理中"], ["Done", "In hand"]), "meta")]
            job_i += 1
        for xx, w, (v, role) in zip(xs, ws, vals):
            if not v:
                continue
            cell = wrap(c, v, 12, w - 12)
            if len(cell) == 1:
                c.text(xx + 6, y + 14, cell[0], 12, fg, role)
            else:  # the cell wraps its text, two lines in a taller row
                c.text(xx + 6, y + 5, cell[0], 12, fg, role)
                c.text(xx + 6, y + 23, fit(c, " ".join(cell[1:]) if cell[1][0].isascii() else "".join(cell[1:]), 12, w - 12), 12, fg, role)
    # the formula bar shows the whole text of the design row's job cell, which the cell itself cuts off
    c.text(44, fy + 6, fit(c, note, 13, c.w - 60), 13, fg, "body")
    c.rect(xs[1], top + 26 + row * rh, ws[1], rh, None, outline=green)
    c.rect(0, c.h - 34, c.w, 34, (243, 243, 243))
    for i, tab in enumerate(ui(rng, k, [["事务登记", "值班表", "供应商"]], [["Jobs", "Rota", "Suppliers"]])):
        c.text(20 + i * 110, c.h - 26, tab, 12, green if i == 0 else grey, "chrome", bold=i == 0)
    return c, k["truth"]


def cx_job_record(rng, scale, fonts):
    """A landscaping firm's job management record: the client, site and crew as label-value rows, a 'Design request'
    panel with the requester, the designer it is assigned to, the brief, size and needed-by date, and an activity
    feed of the crew's updates beside it."""
    k = content80(rng, *kind80(rng, SITE80), no_deadline=0.15)
    c = Canvas(1240, 820, scale, (240, 242, 240), fonts)
    fg, grey, accent = (30, 34, 30), (108, 114, 108), rng.choice([(64, 120, 60), (30, 100, 140), (120, 80, 40)])
    d = k["decoys"]
    c.rect(0, 0, 200, c.h, (34, 48, 38))
    c.text(20, 20, ui(rng, k, ["园匠通"], ["Groundwork"]), 18, (255, 255, 255), "chrome", bold=True)
    for i, m in enumerate(ui(rng, k, [["工单", "日程", "客户", "报价", "物料", "团队"]], [["Jobs", "Schedule", "Clients", "Quotes", "Materials", "Team"]])):
        if i == 0:
            c.rect(10, 68 + i * 38, 180, 32, (58, 80, 62), radius=6)
        c.text(26, 74 + i * 38, m, 14, (220, 230, 220), "chrome")
    x = 228
    job = "LS-%04d" % rng.randrange(1000, 9999)
    place = pick(rng, k, ["滨江花苑 3-201 露台", "梧桐里 18号 前院"], ["14 Beech Hollow, front garden", "Millbrook School, sensory garden"])
    c.text(x, 22, "%s · %s" % (job, place), 20, fg, "meta", bold=True)
    chip(c, x, 58, ui(rng, k, ["施工中"], ["On site"]), 12, (255, 255, 255), accent, "chrome")
    c.text(x + 90, 60, ui(rng, k, ["第 3 周 / 共 5 周"], ["Week 3 of 5"]), 12, grey, "meta")
    c.rect(x, 96, 560, 250, (255, 255, 255), radius=8)
    c.text(x + 20, 112, ui(rng, k, ["项目信息"], ["Job details"]), 15, fg, "chrome", bold=True)
    info = [(ui(rng, k, ["客户"], ["Client"]), d[0]), (ui(rng, k, ["地址"], ["Site"]), place),
            (ui(rng, k, ["项目经理"], ["Project manager"]), d[1]), (ui(rng, k, ["施工队长"], ["Crew lead"]), d[2]),
            (ui(rng, k, ["开工日期"], ["Start date"]), ui(rng, k, ["12月1日"], ["1 Dec"]))]
    for i, (label, value) in enumerate(info):
        field(c, x + 20, 146 + i * 36, label, fit(c, value, 13, 380), 13, fg, grey, "meta", 140)
    c.rect(x, 362, 560, 430, (255, 255, 255), radius=8)
    c.rect(x, 362, 560, 4, accent)
    c.text(x + 20, 380, ui(rng, k, ["设计需求"], ["Design request"]), 15, fg, "chrome", bold=True)
    rows = [(ui(rng, k, ["申请人"], ["Requested by"]), k["asker"], "sender"),
            (ui(rng, k, ["设计负责人"], ["Assigned designer"]), d[3], "meta"),
            (ui(rng, k, ["尺寸"], ["Size"]), k["size_text"] or "—", "body"),
            (ui(rng, k, ["需要时间"], ["Needed by"]), due(k) or "—", "body")]
    for i, (label, value, role) in enumerate(rows):
        field(c, x + 20, 416 + i * 36, label, fit(c, value, 13, 360), 13, fg, grey, role, 160)
    c.text(x + 20, 566, ui(rng, k, ["说明"], ["Brief"]), 13, grey, "chrome")
    c.rect(x + 20, 590, 520, 180, (248, 249, 248), radius=4, outline=(214, 218, 214))
    lines_at(c, x + 34, 604, request_text2(rng, k, joined=rng.random() < 0.5), 14, fg, "body", 490, 1.6)
    fx = 810
    c.rect(fx, 96, c.w - fx - 24, 696, (255, 255, 255), radius=8)
    c.text(fx + 20, 112, ui(rng, k, ["动态"], ["Activity"]), 15, fg, "chrome", bold=True)
    feed = [(d[2], pick(rng, k, ["上传了 6 张现场照片", "完成了排水沟开挖"], ["uploaded 6 site photos", "finished digging the drainage run"])),
            (d[4], pick(rng, k, ["下单：透水砖 28㎡", "确认了苗木到货时间"], ["ordered 28m² permeable paving", "confirmed the plant delivery"])),
            (d[1], pick(rng, k, ["把工期延后了两天（下雨）", "更新了报价单 v3"], ["pushed the schedule by two days (rain)", "updated quote to v3"])),
            (d[5], pick(rng, k, ["添加了备注：邻居车位别挡", "记录了工时 7.5 小时"], ["added a note: don't block next door's drive",
                                                                     "logged 7.5 hours"]))]
    y = 150
    for name, text in feed:
        dot(c, fx + 20, y, 30, rng, name)
        c.text(fx + 60, y, fit(c, name, 13, 300), 13, fg, "meta", bold=True)
        y = lines_at(c, fx + 60, y + 22, text, 12, grey, "meta", 320, 1.5)
        c.text(fx + 60, y + 2, when80(rng, k), 11, grey, "time")
        y += 40
    return c, k["truth"]


def cx_plan_comments(rng, scale, fonts):
    """A planting plan open in an online document editor: the plan's text and its plant schedule table, the owner and
    last editor in the header, and a comment column where the asker's comment holds the request; other comments by
    colleagues, one resolved, one a reply to the asker."""
    k = content80(rng, *kind80(rng, SCHEME80))
    c = Canvas(1280, 800, scale, (241, 243, 244), fonts)
    fg, grey, accent = (32, 33, 36), (95, 99, 104), rng.choice([(26, 115, 232), (52, 128, 76), (180, 95, 6)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 60, (255, 255, 255))
    title = pick(rng, k, ["临湖小区中心花园种植方案 v4", "社区口袋公园 植物配置说明"], ["Riverside courtyard planting plan v4",
                                                                        "Community orchard planting notes"])
    c.text(20, 10, title, 17, fg, "meta", bold=True)
    c.text(20, 36, ui(rng, k, ["所有者：{o}    上次编辑：{e}，{t}"], ["Owner: {o}    Last edit by {e}, {t}"]).format(
        o=d[0], e=d[1], t=when80(rng, k)), 11, grey, "meta")
    c.rect(c.w - 120, 14, 96, 32, accent, radius=16)
    c.text(c.w - 96, 21, ui(rng, k, ["共享"], ["Share"]), 13, (255, 255, 255), "chrome", bold=True)
    px, pw = 60, 760
    c.rect(px, 76, pw, c.h - 76, (255, 255, 255))
    y = 110
    c.text(px + 50, y, ui(rng, k, ["一、设计意图"], ["1. Design intent"]), 16, fg, "meta", bold=True)
    y = lines_at(c, px + 50, y + 32, pick(rng, k, ["以耐旱宿根花卉为主，四季有景；北侧种植常绿绿篱遮挡道路，南侧开阔留出草坪。",
                                                   "保留现有两棵香樟，林下以蕨类和玉簪为主，步道两侧种低矮观赏草。"],
                                                  ["Drought-tolerant perennials for year-round interest; an evergreen hedge on the "
                                                   "north side to screen the road, open lawn to the south.",
                                                   "Keep the two existing oaks; ferns and hostas beneath, low grasses along the path."]),
                 14, fg, "meta", pw - 100, 1.7) + 16
    c.text(px + 50, y, ui(rng, k, ["二、苗木表"], ["2. Plant schedule"]), 16, fg, "meta", bold=True)
    y += 34
    heads = ui(rng, k, [["编号", "品种", "规格", "数量"]], [["Code", "Plant", "Pot size", "Qty"]])
    plants = pick(rng, k, [["紫娇花", "细叶芒", "金叶过路黄", "鼠尾草 '卡拉多纳'", "玉簪"]],
                  [["Tulbaghia violacea", "Miscanthus 'Morning Light'", "Salvia 'Caradonna'", "Geranium 'Rozanne'",
                    "Hakonechloa macra"]])
    cx = [px + 50, px + 130, px + 420, px + 560]
    for xx, h in zip(cx, heads):
        c.text(xx, y, h, 12, grey, "chrome", bold=True)
    c.rect(px + 50, y + 22, pw - 100, 1, (200, 200, 200))
    y += 30
    hit = None
    for i, p in enumerate(plants):
        if i == 1:  # the text the first comment is anchored on
            c.rect(cx[1] - 2, y - 2, c.width(p, 13) + 4, 20, (252, 240, 200))
        c.text(cx[0], y, "P%02d" % (i + 1), 13, fg, "meta")
        c.text(cx[1], y, p, 13, fg, "meta")
        c.text(cx[2], y, rng.choice(["2L", "3L", "9cm", "P9"]), 13, fg, "meta")
        c.text(cx[3], y, str(rng.randrange(12, 240)), 13, fg, "meta")
        if i == 1:
            hit = y
        y += 28
    y += 18
    c.text(px + 50, y, ui(rng, k, ["三、汇报材料"], ["3. Presentation"]), 16, fg, "meta", bold=True)
    anchor = y + 34
    marked = ui(rng, k, ["下周三向业委会汇报"], ["Residents' committee review next Wednesday"])
    c.rect(px + 48, anchor - 2, c.width(marked, 14) + 4, 22, (252, 232, 178))
    c.text(px + 50, anchor, marked, 14, fg, "meta")
    # the comment column
    mx, mw = px + pw + 24, c.w - (px + pw + 24) - 20
    comments = [(d[2], pick(rng, k, ["细叶芒会不会太高？挡住窗户了", "这个数量够吗"], ["Won't the Miscanthus block the windows?",
                                                                     "Is that enough for the bed?"]), hit - 10, False, "meta"),
                (k["asker"], request_text2(rng, k, joined=rng.random() < 0.5), anchor - 40, False, "body")]
    if rng.random() < 0.5:
        comments.insert(0, (d[3], pick(rng, k, ["已改为三年生苗"], ["Changed to 3L pots"]), 90, True, "meta"))
    last = 76
    for name, text, want, resolved, role in comments:
        y = max(want, last + 12)
        lines = wrap(c, text, 13, mw - 28)
        h = 58 + len(lines) * 20 + (64 if role == "body" else 0)
        c.rect(mx, y, mw, h, (255, 255, 255) if not resolved else (246, 246, 246), radius=8,
               outline=accent if role == "body" else (218, 220, 224))
        dot(c, mx + 12, y + 12, 26, rng, name)
        c.text(mx + 46, y + 12, fit(c, name, 13, mw - 150), 13, fg, "sender" if role == "body" else "meta", bold=True)
        c.text(mx + 46, y + 30, when80(rng, k), 10, grey, "time")
        if resolved:
            c.text_right(mx + mw - 12, y + 14, ui(rng, k, ["已解决"], ["Resolved"]), 11, grey, "chrome")
        yy = lines_at(c, mx + 14, y + 50, text, 13, fg if not resolved else grey, role, mw - 28, 1.55)
        if role == "body":
            c.rect(mx + 14, yy + 6, mw - 28, 1, (228, 228, 228))
            c.text(mx + 14, yy + 14, fit(c, d[4], 12, mw - 28), 12, fg, "meta", bold=True)
            c.text(mx + 14, yy + 34, fit(c, pick(rng, k, ACKS80, EN_ACKS80), 12, mw - 28), 12, fg, "meta")
        last = y + h
    return c, k["truth"]


def cx_drive_share(rng, scale, fonts):
    """A garden centre's marketing drive in a browser: a list of folders with their owners, the signed-in user at
    the top, and a share notice popped up in the corner, 'X shared a folder with you', carrying X's message with the
    request; others the folder is also shared with named under it."""
    k = content80(rng, *kind80(rng, PROMO80), no_size=0.1)
    dark = rng.random() < 0.25
    bg, panel = ((32, 33, 36), (45, 46, 50)) if dark else ((248, 249, 250), (255, 255, 255))
    fg, grey = ((232, 234, 237), (154, 160, 166)) if dark else ((32, 33, 36), (95, 99, 104))
    accent = rng.choice([(11, 87, 208), (24, 128, 56), (176, 96, 0)])
    c = Canvas(1240, 760, scale, bg, fonts)
    d = k["decoys"]
    me = d[5]
    c.text(24, 20, ui(rng, k, ["云盘"], ["Drive"]), 20, fg, "chrome", bold=True)
    c.rect(160, 14, 560, 38, mix(bg, fg, 0.08), radius=19)
    c.text(184, 23, ui(rng, k, ["在云盘中搜索"], ["Search in Drive"]), 14, grey, "chrome")
    dot(c, c.w - 60, 14, 36, rng, me)
    c.text_right(c.w - 72, 24, me, 13, grey, "meta")
    for i, m in enumerate(ui(rng, k, [["我的云盘", "与我共享", "最近使用", "已加星标", "回收站"]],
                             [["My Drive", "Shared with me", "Recent", "Starred", "Bin"]])):
        if i == 1:
            c.rect(12, 76 + i * 40, 200, 32, mix(bg, accent, 0.18), radius=16)
        c.text(32, 82 + i * 40, m, 14, fg, "chrome", bold=i == 1)
    x = 240
    c.text(x, 78, ui(rng, k, ["与我共享"], ["Shared with me"]), 20, fg, "chrome")
    heads = ui(rng, k, [["名称", "共享者", "共享日期"]], [["Name", "Shared by", "Date shared"]])
    xs = [x, x + 480, x + 720]
    for xx, h in zip(xs, heads):
        c.text(xx, 126, h, 13, grey, "chrome", bold=True)
    c.rect(x, 150, c.w - x - 24, 1, mix(bg, fg, 0.15))
    files = pick(rng, k, [["2026 年宵花 产品图", "春季球根 价目表.xlsx", "会员卡 设计稿", "门店照片 11月", "圣诞树区 布置方案.pdf", "花市摊位 报名表"]],
                 [["2026 bulb catalogue photos", "Spring price list.xlsx", "Loyalty card artwork", "Store photos - November",
                   "Christmas yard layout.pdf", "Plant fair stall bookings"]])
    for i, f in enumerate(files):
        y = 162 + i * 48
        c.rect(x, y + 4, 18, 16, rng.choice([(95, 99, 104), (52, 168, 83), (234, 67, 53), (251, 188, 4)]), radius=3)
        c.text(x + 30, y + 2, f, 14, fg, "meta")
        c.text(xs[1], y + 2, d[i % 5], 13, grey, "meta")
        c.text(xs[2], y + 2, ui(rng, k, ["12月%d日"], ["%d Dec"]) % (3 + i * 2), 13, grey, "time")
        c.rect(x, y + 38, c.w - x - 24, 1, mix(bg, fg, 0.08))
    # the share notice
    w = 440
    text = request_text2(rng, k, joined=rng.random() < 0.5)
    lines = wrap(c, text, 13, w - 48)
    h = 196 + len(lines) * 20
    nx, ny = c.w - w - 28, c.h - h - 28
    c.rect(nx + 3, ny + 4, w, h, mix(bg, (0, 0, 0), 0.25), radius=12)
    c.rect(nx, ny, w, h, panel, radius=12, outline=mix(panel, fg, 0.15))
    dot(c, nx + 20, ny + 20, 40, rng, k["asker"])
    folder = pick(rng, k, ["「年宵花推广素材」", "「线上活动 1月」"], ["\"Winter promo assets\"", "\"January web campaign\""])
    head = ui(rng, k, ["{n} 共享给你一个文件夹"], ["{n} shared a folder with you"]).format(n=k["asker"])
    hl = wrap(c, head, 14, w - 96)
    yy = ny + 20
    for line in hl:
        c.text(nx + 72, yy, line, 14, fg, "sender", bold=True)
        yy += 21
    c.text(nx + 72, yy + 2, fit(c, folder, 13, w - 96), 13, grey, "meta")
    yy = max(yy + 34, ny + 76)
    c.rect(nx + 24, yy, w - 48, 1, mix(panel, fg, 0.12))
    yy = lines_at(c, nx + 24, yy + 12, text, 13, fg, "body", w - 48, 1.55) + 8
    c.text(nx + 24, yy, fit(c, ui(rng, k, ["同时共享给：{a}、{b}"], ["Also shared with {a}, {b}"]).format(a=d[1], b=d[3]), 12, w - 48),
           12, grey, "meta")
    by = ny + h - 48
    c.rect(nx + w - 124, by, 100, 34, accent, radius=17)
    c.text(nx + w - 100, by + 8, ui(rng, k, ["打开"], ["Open"]), 13, (255, 255, 255), "chrome", bold=True)
    c.text(nx + w - 210, by + 8, ui(rng, k, ["忽略"], ["Dismiss"]), 13, accent, "chrome")
    return c, k["truth"]


def cx_growers_thread(rng, scale, fonts):
    """A growers' community site: a thread whose opening post is a small nursery owner's request for design work,
    with 'Posted by X' above it and votes beside it; replies under it from other growers, one naming a designer who
    did their labels, a moderator's pinned note at the top."""
    k = content80(rng, *kind80(rng, GROWER80))
    dark = rng.random() < 0.3
    bg, panel = ((26, 26, 27), (39, 39, 41)) if dark else ((228, 232, 226), (255, 255, 255))
    fg, grey = ((215, 218, 220), (129, 131, 132)) if dark else ((28, 32, 28), (112, 118, 112))
    accent = rng.choice([(70, 140, 60), (200, 110, 30), (90, 90, 170)])
    c = Canvas(1040, 780, scale, bg, fonts)
    d = k["decoys"]
    c.rect(0, 0, c.w, 52, panel)
    c.text(24, 14, ui(rng, k, ["种苗人社区"], ["GrowersPatch"]), 18, accent, "chrome", bold=True)
    c.text(200, 18, ui(rng, k, ["版块：小苗圃经营"], ["/ Small nurseries & market growers"]), 13, grey, "chrome")
    c.text_right(c.w - 24, 18, d[5], 13, grey, "meta")  # the one logged in
    x, w = 60, c.w - 120
    c.rect(x, 66, w, 40, mix(panel, accent, 0.12), radius=6)
    c.text(x + 14, 77, fit(c, ui(rng, k, ["版主 {n} 置顶：发帖求设计请写清楚规格和时间"], ["Pinned by mod {n}: design requests, please give sizes and dates"])
                       .format(n=d[0]), 13, w - 28), 13, fg, "meta")
    text = request_text2(rng, k, joined=rng.random() < 0.5)
    intro = pick(rng, k, ["我们家是做宿根花卉的小苗圃，明年想正经做一下品牌。", "在镇上开了个小花木场，三年了。"],
                 ["We're a two-person perennial nursery and finally doing some proper branding.",
                  "Small cut-flower and plug nursery here, third season now."])
    lines = wrap(c, intro + "\n" + text, 15, w - 100)
    h = 150 + len(lines) * 26
    y = 120
    c.rect(x, y, w, h, panel, radius=8)
    c.text(x + 22, y + 20, "▲", 16, accent, "chrome")
    c.text(x + 20, y + 44, str(rng.randrange(3, 60)), 13, fg, "meta", bold=True)
    c.text(x + 22, y + 66, "▼", 16, grey, "chrome")
    by = ui(rng, k, ["{n} 发布于 {t}"], ["Posted by {n} · {t}"])
    pre, post = by.split("{n}")
    c.text(x + 70, y + 18, pre, 12, grey, "meta")
    px = x + 70 + c.width(pre, 12)
    c.text(px, y + 18, k["asker"], 12, fg, "sender", bold=True)
    c.text(px + c.width(k["asker"], 12, True), y + 18, post.format(t=when80(rng, k)), 12, grey, "time")
    c.text(x + 70, y + 42, fit(c, pick(rng, k, ["求推荐能做{d}的设计师", "想找人设计{d}"], ["Looking for someone to design our {d}",
                                                                          "Designer wanted: {d}"]).format(d=k["deliverable"]), 19,
                               w - 100), 19, fg, "meta", bold=True)
    yy = y + 80
    for i, line in enumerate(lines):
        c.text(x + 70, yy, line, 15, fg, "body")
        yy += 26
    c.text(x + 70, y + h - 36, ui(rng, k, ["💬 %d 条评论   分享   收藏"], ["%d comments   Share   Save"]) % rng.randrange(3, 20), 12, grey, "chrome")
    y += h + 16
    c.rect(x, y, w, 44, panel, radius=8, outline=mix(panel, fg, 0.15))
    c.text(x + 16, y + 12, ui(rng, k, ["写下你的评论…"], ["Add a comment"]), 14, grey, "chrome")
    y += 62
    replies = [(d[1], pick(rng, k, ["可以找{n}，我家的吊牌就是她做的，价格公道。", "{n}做过好几家苗圃的包装，可以私信问问。"],
                           ["Try {n}, she did our plant labels last year and was brilliant.",
                            "{n} did the packets for a couple of seed swaps round here, worth a message."]).format(n=d[2])),
               (d[3], pick(rng, k, ["记得问清楚防水，户外的标签很容易褪色。", "提前要印刷文件，不然赶不上开春。"],
                           ["Ask for waterproof stock, outdoor labels fade fast.",
                            "Get the print files early or you'll miss the spring rush."])),
               (d[4], pick(rng, k, ACKS80, EN_ACKS80))]
    for i, (name, body) in enumerate(replies):
        ix = x + 24 + min(i, 1) * 30
        c.rect(ix, y, 2, 70, mix(bg, fg, 0.2))
        dot(c, ix + 14, y, 24, rng, name)
        c.text(ix + 46, y + 3, name, 12, fg, "meta", bold=True)
        c.text(ix + 54 + c.width(name, 12, True), y + 3, when80(rng, k), 11, grey, "time")
        yy = lines_at(c, ix + 46, y + 28, body, 14, fg, "meta", w - 100 - min(i, 1) * 30, 1.55)
        y = yy + 18
    return c, k["truth"]


def cx_rota_sticky(rng, scale, fonts):
    """A garden centre's printed weekly staff rota on the staff-room wall, photographed: a table of who is on tills,
    yard and café each day, the duty manager on the foot of it, and a yellow sticky note stuck on it with the request
    handwritten and signed by the asker."""
    k = content80(rng, *kind80(rng, ROTA80), no_size=0.15)
    c = Canvas(900, 840, scale, (236, 234, 226), fonts)
    ink = (30, 30, 34)
    pen = rng.choice([(30, 44, 120), (36, 36, 40), (20, 90, 50)])
    hand = ("/usr/share/fonts/opentype/noto/NotoSerifCJK-Light.ttc", 2, "/usr/share/fonts/opentype/noto/NotoSerifCJK-Light.ttc", 2)
    d = k["decoys"]
    title = pick(rng, k, ["柳岸花园中心 · 员工排班表", "百草园艺 · 本周排班"], ["WILLOWMERE GARDEN CENTRE · STAFF ROTA",
                                                                 "HEATHERSIDE PLANTS · WEEKLY ROTA"])
    c.text((c.w - c.width(title, 22, True)) / 2, 48, title, 22, ink, "meta", bold=True)
    sub = ui(rng, k, ["12月14日 – 12月20日"], ["Week of 14 December"])
    c.text((c.w - c.width(sub, 13)) / 2, 84, sub, 13, ink, "time")
    days = ui(rng, k, [["周一", "周二", "周三", "周四", "周五", "周六", "周日"]], [["Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"]])
    posts = ui(rng, k, [["收银", "户外区", "温室", "咖啡厅"]], [["Tills", "Yard", "Glasshouse", "Café"]])
    x0, rh = 60, 44
    y = 130
    c.rect(x0, y, 780, 2, ink)
    for j, p in enumerate(posts):
        c.text(x0 + 120 + j * 165, y + 12, p, 14, ink, "chrome", bold=True)
    c.rect(x0, y + 42, 780, 1, ink)
    staff = d[:5]
    for i, day in enumerate(days):
        yy = y + 52 + i * rh
        c.text(x0 + 10, yy + 8, day, 13, ink, "time")
        for j in range(len(posts)):
            c.text(x0 + 120 + j * 165, yy + 8, fit(c, staff[(i + j) % 5], 13, 150), 13, ink, "meta")
        c.rect(x0, yy + rh - 4, 780, 1, (168, 166, 158))
    foot = y + 52 + 7 * rh + 10
    c.text(x0 + 10, foot, ui(rng, k, ["值班经理：{n}    换班请提前两天告知"], ["Duty manager: {n}    Swaps: give two days' notice"])
           .format(n=d[0]), 13, ink, "meta")
    c.text(x0 + 10, foot + 28, pick(rng, k, CHATTER80, EN_CHATTER80), 13, ink, "meta")
    # the sticky note
    text = request_text2(rng, k, joined=rng.random() < 0.5)
    nw = 300
    lines = wrap(c, text, 17, nw - 70)  # the hand is wider than the screen font it is measured in
    nh = 80 + len(lines) * 27
    nx = rng.choice([x0 + 30, x0 + 420, x0 + 470])
    ny = foot + 62
    c.rect(nx + 4, ny + 5, nw, nh, (190, 186, 160))
    c.rect(nx, ny, nw, nh, rng.choice([(253, 238, 140), (255, 226, 150), (214, 240, 170)]))
    yy = ny + 16
    for line in lines:
        pen_text(c, hand, nx + 18, yy, line, 17, pen, "body")
        yy += 27
    pen_text(c, hand, nx + nw - 50 - c.width("—— " + k["asker"], 17), yy + 12, ("—— " if not k["english"] else "— ") + k["asker"], 17,
             pen, "sender")
    photographed(c, rng)
    return c, k["truth"]


LOOKS80 = {name[3:]: f for name, f in globals().items() if name.startswith("cx_")}


if __name__ == "__main__":
    novel.main_of(LOOKS80, "novel80.")
