#!/usr/bin/python3 -B
"""An eighty-third group of screens, all from breweries, wineries, tea houses
and coffee roasters (a brewery's taproom crew group chat, a winery's mail
about a label with an importer's earlier mail quoted, a roastery's weekly
task sheet with one design row, a tea house's menu draft with its comment
column, a winery's cellar work order, a roastery's wholesale dashboard with a
file shared in a pop-up, a brewhouse's brew day log photographed with notes
pencilled at its foot, a tea shop's direct messages with its designer), with
names, deliverables, asks, sizes, deadlines, labels and chatter of their own.

These looks and this vocabulary train no model but the requester's and the
size and deadline one, and those only up to its last trained group
(gen.novel_trainable); a later group's score is a check of how far the engine
reads screens it was not fitted to.

  /usr/bin/python3 -B novel83.py --out DIR [--seed novel83] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel83.<look>", held out), so score.py reads the set
unchanged.
"""

import gen
import novel
from draw import Canvas
from novel import bubble, chip, dot, due, lines_at, mix, pick, request_text2, wrap
from novel5 import fit, ui
from novel16 import field, pen_text, photographed

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

COMMON83 = "王李张刘陈杨黄赵吴周徐孙马朱胡郭何林高罗"
RARE83 = "楮"
GIVEN83 = ["岩韵", "岱川", "酌川", "远帆", "曲岚", "澈言", "柘生", "知醇", "茗远", "沁远", "醴泉", "醇和", "桂生"]
EN_FIRST83 = ["Cosimo", "Benedetta", "Ignatius", "Wilhelmina", "Rafferty", "Ottoline", "Caspian", "Elspeth", "Barnaby",
              "Perpetua", "Honora"]
EN_LAST83 = ["Maltby", "Hopwood", "Kellaway", "Cooperage", "Trevelyan", "Ashdown", "Gaskell", "Marchbank", "Quennell",
             "Rushworth", "Sandiford", "Treadwell", "Winstanley", "Yelland", "Hollinrake", "Pengelly"]
PINYIN83 = ["Song Yanqiu", "Lu Daichuan", "Cao Jibai", "Jiang Wenxi", "Fang Hefeng", "Xie Tangxi"]

# what each look's asker is most likely to want
TAP83 = ([("精酿酒头把手贴标", "酒头把手"), ("季节限定啤酒罐标", "罐标"), ("酒馆黑板菜单海报", "黑板菜单")],
         [("tap handle decal", "tap handle"), ("seasonal can wrap", "can wrap"), ("taproom chalkboard poster", "chalkboard")])
WINE83 = ([("珍藏干红酒标正标", "酒标正标"), ("酒庄开放日邀请函", "开放日邀请"), ("木箱烙印图样", "烙印图样")],
          [("front label for the reserve red", "front label"), ("cellar door open day invitation", "cellar door"),
           ("wooden case brand stamp", "case brand")])
ROAST83 = ([("挂耳包外袋", "挂耳包"), ("单品豆卡", "豆卡"), ("咖啡豆袋贴", "豆袋贴")],
           [("drip bag sleeve", "drip bag"), ("single-origin bean card", "bean card"), ("coffee bag sticker", "bag sticker")])
TEAMENU83 = ([("新茶上市菜单页", "新茶上市"), ("茶席价目立牌", "价目立牌"), ("茶点单页", "茶点单")],
             [("first-flush menu page", "first-flush"), ("tea tasting price stand", "price stand"),
              ("teahouse snack leaflet", "snack leaflet")])
CELLAR83 = ([("橡木桶标识牌", "橡木桶"), ("酒窖参观导览图", "酒窖参观"), ("品鉴会桌卡", "品鉴会桌卡")],
            [("barrel head stencil", "barrel head"), ("cellar tour map", "tour map"), ("tasting flight placemat", "placemat")])
ROASTER83 = ([("烘焙坊外墙招牌", "外墙招牌"), ("订阅礼盒内卡", "礼盒内卡"), ("外带杯套印刷图", "杯套")],
             [("roastery fascia sign", "fascia sign"), ("subscription box insert", "box insert"),
              ("cup sleeve artwork", "cup sleeve")])
BREW83 = ([("酒花丰收节横幅", "酒花丰收"), ("发酵罐编号牌", "发酵罐"), ("啤酒杯垫图案", "杯垫")],
          [("hop harvest banner", "hop harvest"), ("set of fermenter number plates", "fermenter"), ("beer mat design", "beer mat")])
TEADM83 = ([("普洱茶饼内飞", "内飞"), ("茶饼包装棉纸", "棉纸"), ("茶叶罐腰封", "腰封")],
           [("tea cake wrapper", "cake wrapper"), ("gift tin band", "tin band"), ("loose-leaf pouch label", "pouch label")])

ASKS83 = ["想请设计帮忙出一版{d}", "{d}得麻烦你们做一下", "{d}能帮忙排个期吗", "求设计一款{d}"]
EN_ASKS83 = ["Could the design team make us a {d}?", "We need a {d} designed", "Can you put together a {d} for us?",
             "Hoping you can draw up a {d}"]
# signs and banners are measured large, labels and cards small, menus as pages, shop pages on screens in pixels
LARGE83 = ([("宽80厘米 高120厘米", "80cm×120cm"), ("A1 横版", "A1"), ("600×1800mm", "600mm×1800mm"), ("2.4米×0.9米", "2.4m×0.9m")],
           [("80 x 120 cm", "80cm×120cm"), ("A1 landscape", "A1"), ("2.4m x 0.9m", "2.4m×0.9m")])
SMALL83 = ([("90×120毫米", "90mm×120mm"), ("A6 横版", "A6"), ("6.2×8.8cm", "6.2cm×8.8cm"), ("62×88mm", "62mm×88mm")],
           [("90 x 120 mm", "90mm×120mm"), ("A6 landscape", "A6"), ("62 by 88mm", "62mm×88mm")])
PAGE83 = ([("A4 双面", "A4"), ("210×285毫米", "210mm×285mm"), ("B5 对折", "B5")],
          [("A4, printed both sides", "A4"), ("210 x 285 mm", "210mm×285mm"), ("B5, one fold", "B5")])
SCREEN83 = ([("1242×1660", "1242×1660"), ("1080*1350", "1080×1350"), ("750×1000", "750×1000")],
            [("1242 x 1660 px", "1242×1660"), ("1080x1350", "1080×1350"), ("750 x 1000", "750×1000")])
SIZE_FORMS83 = ["成品{s}", "印出来是{s}", "尺寸就按{s}来"]
EN_SIZE_FORMS83 = ["printed at {s}", "{s} finished", "sized {s}"]
DEADLINES83 = [("下周五品鉴会前", "下周五品鉴会"), ("12月29日下午三点前", "12月29日下午三点"), ("新品上架那天之前", "新品上架那天"),
               ("周四出货前", "周四出货"), ("春节备货前", "春节备货"), ("大后天傍晚", "大后天傍晚")]
EN_DEADLINES83 = [("before Friday's pop-up", "Friday's pop-up"), ("by the tasting on the 22nd", "tasting on the 22nd"),
                  ("by Dec 28th", "Dec 28th"), ("before the winter release party", "winter release party"),
                  ("by Wednesday's wholesale drop", "Wednesday's wholesale drop")]
DEADLINE_FORMS83 = ["{t}要拿到", "{t}给到我就行", "争取{t}定稿"]
EN_DEADLINE_FORMS83 = ["we'd like proofs {t}", "ready {t} would be perfect", "finished {t} if you can"]
CHATTER83 = ["麦芽到货了放二号库", "今天的冷萃做完了", "三号罐温度有点高", "明早八点开始采葡萄", "新到的茶记得避光放"]
EN_CHATTER83 = ["Malt delivery is in bay two", "Cold brew batch is done", "Tank three is running warm",
                "Picking starts at eight tomorrow"]
ACKS83 = ["收到，先出个草图", "好，明天给你两稿", "行，素材打包发我", "这个我接了"]
EN_ACKS83 = ["On it, sketches tomorrow", "Sure, send over the copy", "Leave that one with me", "I'll mock up a couple"]


person83 = novel.person_of(EN_FIRST83, EN_LAST83, PINYIN83, ["Song", "Lu", "Cao"], RARE83, COMMON83, GIVEN83, rare_share=0.02)


WORDS83 = dict(person=person83, asks=(ASKS83, EN_ASKS83), deadlines=(DEADLINES83, EN_DEADLINES83),
               size_forms=(SIZE_FORMS83, EN_SIZE_FORMS83), deadline_forms=(DEADLINE_FORMS83, EN_DEADLINE_FORMS83), mend=novel.as_written)


content83 = novel.content_of(WORDS83, EN_FIRST83, EN_LAST83)


def when83(rng, k):
    return ui(rng, k, ["刚刚", "7分钟前", "16:42", "昨天 10:05"], ["just now", "7 min ago", "4:42 PM", "Yesterday 10:05 AM"])


# ---------------------------------------------------------------- looks

def cx_taproom_chat(rng, scale, fonts):
    """A brewery's taproom crew group chat on a phone: a pinned note from the head brewer, a recalled message, staff
    chatter with a photo of a pour, the asker's request in one bubble or two under her name with the designer
    @-mentioned, the logged-in user's own green reply on the right."""
    k = content83(rng, TAP83, rng.choice([SMALL83, LARGE83]))
    _, th = gen.theme(rng)
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey, accent = th["text"], th["grey"], th["accent"]
    d = k["decoys"]
    gen.status_bar(c, th, rng)
    gen.title_bar(c, th, rng, 28, ui(rng, k, ["麦垛精酿·前厅(%d)"], ["Hopstack taproom crew (%d)"]) % rng.randrange(9, 40), "chrome")
    c.rect(0, 73, c.w, 34, mix(th["panel"], accent, 0.1))
    c.text(14, 82, fit(c, ui(rng, k, ["置顶 · {n}："], ["Pinned · {n}: "]).format(n=d[0]) + pick(rng, k, CHATTER83, EN_CHATTER83),
                       12, c.w - 28), 12, fg, "meta")
    text = request_text2(rng, k, joined=rng.random() < 0.5)
    if rng.random() < 0.6:
        text = "@%s %s" % (d[4], text)
    parts = text.split("\n")
    items = [(d[3], pick(rng, k, ["今晚的酒单我改好了", "二号酒头有点起泡过多", "周六的乐队几点到？"],
                         ["Tonight's beer list is updated", "Line two is pouring foamy", "What time is Saturday's band in?"]),
              "meta", False),
             (d[1], pick(rng, k, ["新桶的西海岸IPA上线了", "这杯泡沫挂杯怎么样"], ["West Coast IPA keg is on now",
                                                                   "How's the head on this pour?"]), "meta", True),
             ("sys", ui(rng, k, ["{n} 撤回了一条消息"], ["{n} unsent a message"]).format(n=d[2]), "meta", False),
             ("time", when83(rng, k), "time", False)]
    items += [(k["asker"], p, "body", False) for p in parts]
    items.append(("own", pick(rng, k, ACKS83, EN_ACKS83), "meta", False))
    items.append((d[5], pick(rng, k, ["今晚谁关店？", "冰柜门又没关好"], ["Who's closing tonight?", "Cooler door was left open again"]),
                  "meta", False))
    y = 118
    prev = None
    for name, text, role, photo in items:
        if name in ("time", "sys"):
            c.text((c.w - c.width(text, 11)) / 2, y, text, 11, grey, role)
            y += 26
            prev = None
            continue
        if name == "own":
            gen.avatar(c, c.w - 48, y, 36, rng, "")
            y = bubble(c, 0, y, text, 14, 230, (20, 20, 20), th["own"], role, right=c.w - 56) + 16
            continue
        if name != prev:
            gen.avatar(c, 12, y, 36, rng, name)
            c.text(56, y, name, 11, grey, "sender" if role == "body" else "meta")
            y += 16
        prev = name
        y = bubble(c, 56, y, text, 14, 250, fg, th["other"], role) + 8
        if photo:
            c.rect(56, y, 140, 170, mix((200, 140, 40), th["bg"], 0.25), radius=6)
            c.rect(56, y, 140, 34, mix((250, 246, 230), th["bg"], 0.1), radius=6)
            y += 178
        y += 8
    c.rect(0, c.h - 52, c.w, 52, th["bar"])
    c.rect(14, c.h - 44, c.w - 90, 36, th["panel"], radius=6)
    c.text_right(c.w - 16, c.h - 36, ui(rng, k, ["发送"], ["Send"]), 14, grey, "chrome")
    return c, k["truth"]


def cx_winery_mail(rng, scale, fonts):
    """A three-pane mail client open on a winery's mail to its design agency: the message list in the middle, the
    reading pane with From, To and Cc rows, the request, a signature with the asker's title, then the importer's
    earlier mail quoted under it."""
    k = content83(rng, WINE83, rng.choice([SMALL83, PAGE83]))
    c = Canvas(1280, 720, scale, (255, 255, 255), fonts)
    fg, grey, accent = (32, 32, 38), (112, 114, 124), rng.choice([(120, 30, 60), (40, 90, 160), (60, 110, 60)])
    d = k["decoys"]
    c.rect(0, 0, 200, c.h, (244, 242, 246))
    c.text(20, 22, ui(rng, k, ["企业邮箱"], ["Mail"]), 18, fg, "chrome", bold=True)
    for i, f in enumerate(ui(rng, k, [["收件箱 (4)", "待办", "已发送", "草稿", "经销商"]], [["Inbox (4)", "Flagged", "Sent", "Drafts",
                                                                                  "Importers"]])):
        if i == 0:
            c.rect(8, 66, 184, 30, mix((244, 242, 246), accent, 0.14), radius=6)
        c.text(22, 72 + i * 36, f, 13, fg, "chrome", bold=i == 0)
    # the message list
    c.rect(200, 0, 330, c.h, (250, 250, 252))
    c.rect(530, 0, 1, c.h, (226, 226, 232))
    subject = pick(rng, k, ["关于今年年份酒的包装物料", "开放日物料需求"], ["Packaging for this year's vintage", "Open day materials"])
    rows = [(k["asker"], subject),
            (d[3], pick(rng, k, ["回复：十二月装柜日期", "出口单据已寄出"], ["Re: December container date", "Export papers sent"])),
            (d[4], pick(rng, k, ["瓶塞报价单", "下周采收安排"], ["Cork quote", "Harvest rota next week"])),
            (d[5], pick(rng, k, ["品鉴会名单确认", "发票已开"], ["Tasting guest list", "Invoice attached"])),
            (d[2], pick(rng, k, ["橡木桶到货照片", "周末游客预约"], ["Barrel delivery photos", "Weekend visitor bookings"])),
            (d[1], pick(rng, k, ["年份酒评分结果", "装瓶线检修通知"], ["Vintage scores are in", "Bottling line maintenance"]))]
    for i, (who, subj) in enumerate(rows):
        y = 20 + i * 78
        if i == 0:
            c.rect(200, y - 10, 330, 78, mix((250, 250, 252), accent, 0.1))
        c.text(218, y, fit(c, who, 13, 200), 13, fg, "meta", bold=i == 0)
        c.text_right(514, y + 2, ui(rng, k, [["09:12", "08:47", "昨天", "周一", "周一", "12/11"]],
                                    [["9:12", "8:47", "Yesterday", "Mon", "Mon", "12/11"]])[i], 11, grey, "time")
        c.text(218, y + 24, fit(c, subj, 12, 290), 12, grey, "meta")
    x = 560
    c.text(x, 24, subject, 20, fg, "meta", bold=True)
    mail = "%s@%s" % (rng.choice(["marketing", "cellar", "office"]), rng.choice(["vinebrook-estate.com", "lanshan-winery.cn"]))
    dot(c, x, 68, 42, rng, k["asker"])
    label = ui(rng, k, ["发件人："], ["From: "])
    c.text(x + 54, 66, label, 13, grey, "chrome")
    lx = x + 54 + c.width(label, 13)
    c.text(lx, 66, k["asker"], 13, fg, "sender", bold=True)
    c.text(lx + c.width(k["asker"], 13, True) + 6, 67, "<%s>" % mail, 12, grey, "meta")
    c.text(x + 54, 88, ui(rng, k, ["收件人：{a}"], ["To: {a}"]).format(a=d[0]), 12, grey, "meta")
    c.text(x + 54, 106, ui(rng, k, ["抄送：{b}; {c}"], ["Cc: {b}; {c}"]).format(b=d[1], c=d[2]), 12, grey, "meta")
    c.text_right(c.w - 24, 68, ui(rng, k, ["12月16日 09:12"], ["16 Dec 2026, 9:12 AM"]), 12, grey, "time")
    y = 150
    c.text(x, y, pick(rng, k, ["{n}，你好：", "{n}老师好，"], ["Hi {n},", "Dear {n},"]).format(n=d[0]), 14, fg, "meta")
    y += 34
    y = lines_at(c, x, y, request_text2(rng, k, joined=rng.random() < 0.6), 14, fg, "body", 680, 1.6) + 8
    y = lines_at(c, x, y, pick(rng, k, ["酒标的文字和条码我下午发你。", "进口商那边的要求见下面的邮件。"],
                                ["I'll send the label copy and barcode this afternoon.", "The importer's notes are below."]),
                 14, fg, "meta", 680) + 16
    c.text(x, y, pick(rng, k, ["谢谢！"], ["Best,", "Cheers,"]), 14, fg, "meta")
    c.text(x, y + 26, k["asker"], 14, fg, "sender", bold=True)
    c.text(x, y + 48, ui(rng, k, ["岚山酒庄 · 市场部"], ["Marketing, Vinebrook Estate"]), 12, grey, "meta")
    c.text(x, y + 66, ui(rng, k, ["电话 0535-%d"], ["+44 1872 %d"]) % rng.randrange(100000, 999999), 12, grey, "meta")
    y += 106
    c.rect(x, y, 3, 96, (210, 210, 218))
    c.text(x + 14, y, ui(rng, k, ["在 12月14日，{n} <{m}> 写道："], ["On 14 Dec, {n} <{m}> wrote:"])
           .format(n=d[3], m="orders@" + rng.choice(["harbourline-imports.com", "dongfang-jiuye.cn"])), 12, grey, "meta")
    lines_at(c, x + 14, y + 26, pick(rng, k, ["出口那批的背标要加进口商地址，十二月的柜子请再确认一下装柜日期。",
                                              "这批货的报关单我这边已经填好，托盘数量请回复确认。"],
                                     ["Back labels for the export lot need our address added, and please confirm the "
                                      "December container date.", "Customs forms are filled in on our side; please confirm "
                                      "the pallet count."]), 12, grey, "meta", 660)
    return c, k["truth"]


def cx_roast_sheet(rng, scale, fonts):
    """A coffee roastery's weekly task sheet in a spreadsheet: rows of roasting, shipping and buying jobs, one row
    the design job, its ask, size and due date in cells and the asker under 'Raised by'; the roaster, the
    shipper and the designer in the 'Owner' column, the selected cell echoed in the formula bar."""
    k = content83(rng, ROAST83, rng.choice([SMALL83, SCREEN83]), no_size=0.15)
    c = Canvas(1320, 560, scale, (255, 255, 255), fonts)
    fg, grey, line = (30, 30, 30), (110, 110, 110), (218, 220, 224)
    green = rng.choice([(16, 124, 65), (26, 115, 232), (200, 110, 20)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 40, green)
    c.text(16, 10, ui(rng, k, ["焙然咖啡 · 本周任务表.xlsx"], ["Ember & Ash Roasters - weekly jobs.xlsx"]), 15, (255, 255, 255), "chrome",
           bold=True)
    c.text_right(c.w - 16, 12, ui(rng, k, ["共享  ·  已保存"], ["Share  ·  Saved"]), 13, (255, 255, 255), "chrome")
    c.rect(0, 40, c.w, 34, (246, 246, 246))
    c.text(16, 48, ui(rng, k, ["开始  插入  公式  数据  审阅  视图"], ["Home  Insert  Formulas  Data  Review  View"]), 13, fg, "chrome")
    heads = ui(rng, k, [["类型", "事项", "规格", "截止", "提出人", "负责人", "状态"]],
               [["Type", "Job", "Size", "Due", "Raised by", "Owner", "Status"]])
    ws = [90, 420, 150, 190, 150, 150, 110]
    xs = [50]
    for w in ws[:-1]:
        xs.append(xs[-1] + w)
    types = ui(rng, k, [["烘焙", "发货", "采购", "设计"]], [["Roast", "Ship", "Buy", "Design"]])
    jobs = pick(rng, k, [[(0, "埃塞 耶加雪菲 浅烘 20kg"), (1, "给{n}的咖啡馆补货"), (2, "阀门袋 500 个"), (0, "圣诞拼配 试烘"),
                          (1, "寄样品豆给{n}"), (2, "生豆：云南保山 2 袋"), (0, "低因 哥伦比亚 12kg")]],
                [[(0, "Ethiopia Guji light, 20kg"), (1, "Restock for {n}'s cafe"), (2, "One-way valve bags x500"),
                  (0, "Holiday blend test roast"), (1, "Samples out to {n}"), (2, "Green: Brazil Cerrado, 2 sacks"),
                  (0, "Decaf Colombia, 12kg")]])
    dates = ui(rng, k, [["周一", "周二", "周三", "周四", "周五", "周五", "周六"]], [["Mon", "Tue", "Wed", "Thu", "Fri", "Fri", "Sat"]])
    states = ui(rng, k, [["已完成", "进行中", "待开始"]], [["Done", "In progress", "Not started"]])
    ask_row = rng.randrange(1, 7)
    rows = []
    for i, (kind, job) in enumerate(jobs):
        raised, owner = rng.sample(d[1:5], 2)
        rows.append(([types[kind], job.format(n=d[5]), "", dates[i], raised, owner, rng.choice(states)], False))
    job = k["deliverable"][0].upper() + k["deliverable"][1:]
    rows.insert(ask_row, ([types[3], job, k["size_text"], due(k), k["asker"], d[0], states[2]], True))
    sel = rng.choice([1, 4])
    cell = "%s%d" % ("ABCDEFG"[sel], ask_row + 2)
    c.rect(0, 74, c.w, 32, (255, 255, 255))
    c.rect(0, 105, c.w, 1, line)
    c.text(16, 82, cell, 13, fg, "chrome")
    c.text(80, 82, "fx", 13, grey, "chrome")
    c.text(116, 82, fit(c, rows[ask_row][0][sel], 13, c.w - 140), 13, fg, "body" if sel == 1 else "sender")
    top = 118
    c.rect(0, top, c.w, 28, (243, 244, 246))
    for j, w in enumerate(ws):
        c.text(xs[j] + w / 2 - 4, top + 6, "ABCDEFG"[j], 12, grey, "chrome")
    rh = 36
    y = top + 28
    for r in range(len(rows) + 1):
        c.rect(0, y + r * rh, 40, rh, (243, 244, 246))
        c.text(14, y + r * rh + 10, str(r + 1), 12, grey, "chrome")
        c.rect(0, y + (r + 1) * rh, c.w, 1, line)
    for j in range(len(ws) + 1):
        xx = xs[j] - 6 if j < len(ws) else xs[-1] + ws[-1] - 6
        c.rect(xx, top, 1, rh * (len(rows) + 1) + 28, line)
    for j, h in enumerate(heads):
        c.text(xs[j], y + 10, h, 13, fg, "chrome", bold=True)
    for r, (vals, ask) in enumerate(rows):
        yy = y + (r + 1) * rh
        if ask:
            c.rect(xs[sel] - 6, yy, ws[sel], rh, mix((255, 255, 255), green, 0.08), outline=green)
        for j, v in enumerate(vals):
            if not v:
                continue
            role = "meta"
            if ask:
                role = "body" if j in (1, 2, 3) else "sender" if j == 4 else "meta"
            c.text(xs[j], yy + 10, fit(c, v, 13, ws[j] - 12), 13, fg, role)
    c.rect(0, c.h - 34, c.w, 34, (243, 244, 246))
    x = 16
    for i, tab in enumerate(ui(rng, k, [["本周任务", "烘焙曲线", "库存", "客户"]], [["This week", "Roast curves", "Stock", "Wholesale"]])):
        if i == 0:
            c.rect(x - 8, c.h - 34, c.width(tab, 12, True) + 16, 34, (255, 255, 255))
        c.text(x, c.h - 25, tab, 12, green if i == 0 else grey, "chrome", bold=i == 0)
        x += c.width(tab, 12, True) + 30
    c.text_right(c.w - 16, c.h - 25, pick(rng, k, CHATTER83, EN_CHATTER83), 11, grey, "meta")
    return c, k["truth"]


def cx_tea_menu_doc(rng, scale, fonts):
    """A tea house's winter menu draft in an online document, shared by its owner: the menu with prices on the
    page, a comment column beside it where a staff note and a reply sit above the asker's comment (her name over
    it) asking the designer, who is @-mentioned and answers under it."""
    k = content83(rng, TEAMENU83, rng.choice([PAGE83, SMALL83]))
    c = Canvas(1260, 820, scale, (241, 243, 244), fonts)
    fg, grey, accent = (32, 33, 36), (112, 116, 122), rng.choice([(26, 115, 232), (0, 130, 100), (170, 90, 40)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 64, (255, 255, 255))
    c.rect(14, 14, 30, 36, accent, radius=3)
    c.text(56, 12, pick(rng, k, ["栖云茶舍 冬季茶单 v3", "茶单改版（草稿）"], ["Cloudrest Tea House - winter menu v3",
                                                                       "Menu refresh (draft)"]), 16, fg, "meta")
    c.text(56, 38, ui(rng, k, ["文件  编辑  查看  插入  格式  工具"], ["File  Edit  View  Insert  Format  Tools"]), 12, grey, "chrome")
    owner = ui(rng, k, ["所有者：{n}"], ["Owner: {n}"]).format(n=d[0])
    c.text_right(c.w - 130, 24, owner, 12, grey, "meta")
    c.rect(c.w - 116, 16, 92, 32, accent, radius=16)
    c.text(c.w - 96, 22, ui(rng, k, ["共享"], ["Share"]), 13, (255, 255, 255), "chrome", bold=True)
    c.rect(0, 64, c.w, 1, (220, 222, 226))
    px, pw = 60, 760
    c.rect(px, 84, pw, 736, (255, 255, 255))
    c.text(px + 60, 130, ui(rng, k, ["冬季茶单"], ["Winter Tea Menu"]), 26, fg, "meta", bold=True)
    c.text(px + 60, 176, pick(rng, k, ["每壶可续水三次 · 茶点另计"], ["Each pot refilled three times · snacks extra"]), 13, grey, "meta")
    teas = pick(rng, k, [["明前龙井", "凤凰单丛 蜜兰香", "正山小种", "白毫银针", "老枞水仙", "十年陈皮普洱"]],
                [["Dragon Well, pre-Qingming", "Phoenix Dancong, honey orchid", "Lapsang Souchong", "Silver Needle",
                  "Old Bush Shui Xian", "Ten-year aged Pu'er"]])
    y = 220
    hi = rng.randrange(0, 4)
    for i, tea in enumerate(teas):
        if i == hi:
            c.rect(px + 56, y - 4, c.width(tea, 15) + 8, 28, (253, 230, 160))
        c.text(px + 60, y, tea, 15, fg, "meta")
        c.text_right(px + pw - 60, y, ui(rng, k, ["¥%d / 壶"], ["£%d / pot"]) % rng.randrange(28, 168), 15, fg, "meta")
        c.rect(px + 60, y + 30, pw - 120, 1, (232, 232, 232))
        y += 46
    y += 20
    c.text(px + 60, y, ui(rng, k, ["茶点"], ["Snacks"]), 18, fg, "meta", bold=True)
    lines_at(c, px + 60, y + 36, pick(rng, k, ["桂花糕、绿豆糕、陈皮梅、盐焗腰果"], ["Osmanthus cake, mung bean cake, "
                                                                    "salted cashews, candied ginger"]), 14, fg, "meta", pw - 120)
    # the comment column
    cx = px + pw + 24
    cw = c.w - cx - 20
    y = 92
    notes = [(d[1], pick(rng, k, ["这个价格跟上季一样吗？", "单丛换成鸭屎香吧"], ["Same price as last season?",
                                                                     "Swap this for the Milk Oolong?"]), "meta"),
             (d[0], pick(rng, k, ["先按这个，下周再调", "可以"], ["Keep it for now", "Fine by me"]), "meta")]
    c.rect(cx, y, cw, 134, (255, 255, 255), radius=8)
    yy = y + 12
    for i, (who, text, role) in enumerate(notes):
        dot(c, cx + 12, yy, 26, rng, who)
        c.text(cx + 46, yy, fit(c, who, 12, cw - 130), 12, fg, "meta", bold=True)
        c.text_right(cx + cw - 12, yy + 1, when83(rng, k), 11, grey, "time")
        c.text(cx + 46, yy + 22, fit(c, text, 12, cw - 60), 12, fg, role)
        yy += 58
    y += 148
    text = ("@%s " % d[2]) + request_text2(rng, k, joined=rng.random() < 0.6)
    lines = wrap(c, text, 13, cw - 40)
    h = 60 + len(lines) * 20 + 64
    c.rect(cx, y, cw, h, (255, 255, 255), radius=8, outline=accent)
    dot(c, cx + 12, y + 12, 28, rng, k["asker"])
    c.text(cx + 48, y + 12, fit(c, k["asker"], 13, cw - 150), 13, fg, "sender", bold=True)
    c.text(cx + 48, y + 33, when83(rng, k), 11, grey, "time")
    yy = lines_at(c, cx + 14, y + 52, text, 13, fg, "body", cw - 40, 1.55) + 8
    c.rect(cx + 14, yy, cw - 28, 1, (230, 230, 232))
    c.text(cx + 14, yy + 10, d[2], 12, fg, "meta", bold=True)
    c.text(cx + 14, yy + 30, fit(c, pick(rng, k, ACKS83, EN_ACKS83), 12, cw - 28), 12, fg, "meta")
    y += h + 14
    c.rect(cx, y, cw, 40, (248, 248, 249), radius=8)
    c.text(cx + 12, y + 12, fit(c, ui(rng, k, ["✓ {n} 已解决 1 条评论"], ["✓ {n} resolved 1 comment"]).format(n=d[3]), 12, cw - 24),
           12, grey, "meta")
    return c, k["truth"]


def cx_cellar_order(rng, scale, fonts):
    """A winery's internal work order for a design job: label-value rows (requester, department, handler, approver,
    copied to), the size and the wanted date in fields or in the description, and an activity log where the
    approver and the handler act on it."""
    k = content83(rng, CELLAR83, rng.choice([LARGE83, SMALL83, PAGE83]), no_deadline=0.15)
    c = Canvas(1240, 720, scale, (240, 241, 244), fonts)
    fg, grey, accent = (30, 32, 40), (116, 120, 130), rng.choice([(110, 30, 50), (50, 70, 140), (40, 110, 90)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 52, (38, 40, 48))
    c.text(22, 15, ui(rng, k, ["岚山酒庄 OA"], ["Vinebrook Estate · Work orders"]), 17, (255, 255, 255), "chrome", bold=True)
    c.text_right(c.w - 22, 18, ui(rng, k, ["{n}  |  退出"], ["{n}  |  Sign out"]).format(n=d[5]), 13, (210, 212, 220), "meta")
    c.text(24, 68, ui(rng, k, ["工单 / 设计类 / WO-%d"], ["Work orders / Design / WO-%d"]) % rng.randrange(2000, 9000), 12, grey,
           "chrome")
    c.rect(24, 94, 780, c.h - 110, (255, 255, 255), radius=6)
    c.text(44, 112, ui(rng, k, ["设计工单：{t}"], ["Design job: {t}"]).format(t=k["deliverable"]), 19, fg, "meta", bold=True)
    chip(c, 44, 148, ui(rng, k, ["审批通过", "处理中"], ["Approved", "In progress"]), 12, (255, 255, 255), accent, "chrome")
    in_fields = rng.random() < 0.55
    rows = [(ui(rng, k, ["申请人"], ["Requested by"]), k["asker"], "sender"),
            (ui(rng, k, ["申请部门"], ["Department"]), ui(rng, k, ["酒窖部", "市场部", "游客中心"],
                                                            ["Cellar", "Marketing", "Visitor centre"]), "meta"),
            (ui(rng, k, ["处理人"], ["Assigned to"]), d[0], "meta"),
            (ui(rng, k, ["审批人"], ["Approver"]), d[1], "meta"),
            (ui(rng, k, ["抄送"], ["Cc"]), "%s, %s" % (d[2], d[3]), "meta")]
    if in_fields and k["size_text"]:
        rows.append((ui(rng, k, ["规格尺寸"], ["Size"]), k["size_text"], "body"))
    if in_fields and k["deadline_text"]:
        rows.append((ui(rng, k, ["期望完成"], ["Wanted by"]), due(k), "body"))
    y = 194
    for label, value, role in rows:
        field(c, 44, y, label, fit(c, value, 14, 560), 14, fg, grey, role, 150)
        c.rect(44, y + 30, 740, 1, (236, 237, 240))
        y += 42
    y += 14
    c.text(44, y, ui(rng, k, ["需求描述"], ["Description"]), 14, grey, "chrome")
    desc = request_text2(rng, k, joined=rng.random() < 0.5) if not in_fields else k["ask"]
    desc += ("\n" if rng.random() < 0.5 else (" " if k["english"] else "，")) + pick(
        rng, k, ["参考去年的版式，颜色换成酒红。", "酒窖里比较暗，字要大一点。"],
        ["Same layout as last year but in claret.", "The cellar is dim, so keep the type large."])
    c.rect(44, y + 28, 740, 120, (249, 249, 251), radius=4, outline=(226, 228, 232))
    lines_at(c, 58, y + 42, desc, 14, fg, "body", 712, 1.6)
    c.text(44, y + 164, ui(rng, k, ["附件：去年酒标.ai · 酒窖平面图.pdf"], ["Attachments: last_year.ai · cellar_plan.pdf"]), 12, accent,
           "meta")
    # the activity log
    sx = 830
    c.rect(sx, 94, c.w - sx - 24, c.h - 110, (255, 255, 255), radius=6)
    c.text(sx + 20, 112, ui(rng, k, ["处理记录"], ["Activity"]), 15, fg, "chrome", bold=True)
    log = [(d[0], ui(rng, k, ["已接单"], ["picked this up"]), "12-16 10:20"),
           (d[1], ui(rng, k, ["审批通过"], ["approved"]), "12-16 09:05"),
           (k["asker"], ui(rng, k, ["提交了工单"], ["submitted the order"]), "12-15 17:48")]
    y = 150
    for who, what, t in log:
        c.circle(sx + 20, y + 4, 10, accent)
        c.text(sx + 40, y, fit(c, who, 13, 200), 13, fg, "sender" if who == k["asker"] else "meta", bold=True)
        c.text(sx + 40, y + 22, what, 12, grey, "meta")
        c.text(sx + 40, y + 42, t, 11, grey, "time")
        c.rect(sx + 24, y + 18, 1, 50, (220, 222, 228))
        y += 72
    c.text(sx + 20, y + 10, ui(rng, k, ["添加备注…"], ["Add a note…"]), 13, grey, "chrome")
    return c, k["truth"]


def cx_roastery_share(rng, scale, fonts):
    """A coffee roastery's wholesale dashboard, its orders table listing cafes and their contacts, with pop-ups in
    the corner: a new order from a cafe's buyer, and 'X shared a file with you' carrying the sharer's note with
    the request; the logged-in user named in the top bar."""
    k = content83(rng, ROASTER83, rng.choice([LARGE83, SMALL83, SCREEN83]))
    c = Canvas(1280, 660, scale, (246, 244, 240), fonts)
    fg, grey, accent = (36, 30, 26), (120, 112, 104), rng.choice([(150, 80, 40), (30, 100, 90), (60, 60, 60)])
    d = k["decoys"]
    c.rect(0, 0, 210, c.h, (44, 36, 30))
    c.text(20, 18, ui(rng, k, ["焙然咖啡"], ["Ember & Ash"]), 17, (250, 240, 228), "chrome", bold=True)
    c.text(20, 44, ui(rng, k, ["批发后台"], ["Wholesale"]), 12, (200, 186, 170), "chrome")
    for i, m in enumerate(ui(rng, k, [["概览", "订单", "客户", "烘焙排期", "库存", "文件"]],
                             [["Overview", "Orders", "Customers", "Roast plan", "Stock", "Files"]])):
        if i == 1:
            c.rect(10, 80 + i * 40, 190, 32, (72, 60, 50), radius=6)
        c.text(26, 86 + i * 40, m, 14, (230, 220, 208), "chrome")
    c.rect(210, 0, c.w - 210, 56, (255, 255, 255))
    c.text(234, 17, ui(rng, k, ["订单"], ["Orders"]), 18, fg, "chrome", bold=True)
    c.text_right(c.w - 24, 19, ui(rng, k, ["当前用户：{n}"], ["Signed in as {n}"]).format(n=d[0]), 13, grey, "meta")
    heads = ui(rng, k, [["单号", "咖啡馆", "联系人", "品项", "重量", "状态"]], [["Order", "Cafe", "Contact", "Beans", "Weight", "Status"]])
    xs = [240, 306, 456, 586, 706, 766]
    c.rect(226, 76, 634, c.h - 96, (255, 255, 255), radius=6)
    for xx, h in zip(xs, heads):
        c.text(xx, 92, h, 12, grey, "chrome", bold=True)
    cafes = pick(rng, k, [["半山咖啡", "拾光书店", "北巷小馆", "晴川面包房", "南门咖啡车", "白塔茶饮"]],
                 [["Lantern Lane Cafe", "The Wheelhouse", "Copper Kettle", "North Quay Bakery", "Fernside Deli", "Piper's"]])
    beans = pick(rng, k, [["意式拼配", "耶加雪菲", "曼特宁", "低因拼配"]], [["House espresso", "Guji natural", "Sumatra", "Decaf blend"]])
    states = ui(rng, k, [["待烘焙", "已发货", "已签收"]], [["To roast", "Shipped", "Delivered"]])
    for i in range(9):
        y = 124 + i * 44
        c.rect(240, y - 10, 606, 1, (236, 234, 230))
        row = ["#%d" % (4120 + i * 7), cafes[i % len(cafes)], d[1 + i % 5], beans[i % 4], "%dkg" % rng.randrange(3, 40),
               states[i % 3]]
        for xx, v in zip(xs, row):
            c.text(xx, y, v, 13, fg, "meta")
    # the pop-ups
    tw = 380
    tx = c.w - tw - 24
    y = 70
    c.rect(tx, y, tw, 74, (255, 255, 255), radius=10, outline=(222, 218, 212))
    c.text(tx + 16, y + 12, ui(rng, k, ["新订单"], ["New order"]), 13, fg, "chrome", bold=True)
    c.text_right(tx + tw - 16, y + 13, when83(rng, k), 11, grey, "time")
    c.text(tx + 16, y + 40, fit(c, ui(rng, k, ["{n}（{c}）下单 %dkg 意式拼配"], ["{n} ({c}) ordered %dkg house espresso"])
                           .format(n=d[2], c=cafes[1]) % rng.randrange(5, 30), 13, tw - 32), 13, fg, "meta")
    y += 88
    note = request_text2(rng, k, joined=rng.random() < 0.6)
    lines = wrap(c, note, 13, tw - 56)
    h = 128 + len(lines) * 20
    c.rect(tx, y, tw, h, (255, 255, 255), radius=10, outline=(222, 218, 212))
    dot(c, tx + 16, y + 14, 32, rng, k["asker"])
    head = ui(rng, k, ["{n} 共享给你"], ["{n} shared with you"]).format(n=k["asker"])
    c.text(tx + 58, y + 14, fit(c, head, 13, tw - 74), 13, fg, "sender", bold=True)
    c.text(tx + 58, y + 34, fit(c, ui(rng, k, ["「设计需求 - {t}」"], ["“Design brief - {t}”"]).format(t=k["deliverable"]), 12, tw - 74),
           12, accent, "meta")
    c.rect(tx + 16, y + 62, 3, len(lines) * 20 + 6, mix((255, 255, 255), accent, 0.5))
    lines_at(c, tx + 28, y + 64, note, 13, fg, "body", tw - 56, 1.55)
    by = y + h - 46
    c.rect(tx + 16, by, 80, 30, accent, radius=6)
    c.text(tx + 30, by + 6, ui(rng, k, ["打开"], ["Open"]), 13, (255, 255, 255), "chrome", bold=True)
    c.text(tx + 112, by + 7, ui(rng, k, ["稍后提醒"], ["Later"]), 13, grey, "chrome")
    y += h + 24
    c.rect(tx, y, tw, c.h - y - 20, (255, 255, 255), radius=6)
    c.text(tx + 16, y + 14, ui(rng, k, ["今日烘焙"], ["Roasting today"]), 14, fg, "chrome", bold=True)
    for i, b in enumerate(beans[:max(0, min(4, int((c.h - y - 80) // 30)))]):
        c.text(tx + 16, y + 48 + i * 30, b, 13, fg, "meta")
        c.text_right(tx + tw - 16, y + 48 + i * 30, "%d kg" % rng.randrange(6, 60), 13, grey, "meta")
    return c, k["truth"]


def cx_brewlog_photo(rng, scale, fonts):
    """A brewhouse's printed brew day log on a clipboard, photographed: the batch header with the brewer and the
    assistant, the steps with times and initials, and a Notes box at the foot where two people have pencilled
    notes as 'name: text', the second one asking for the design work."""
    k = content83(rng, BREW83, rng.choice([LARGE83, SMALL83]), no_size=0.15)
    c = Canvas(860, 780, scale, (238, 236, 226), fonts)
    ink = (30, 30, 34)
    pen = rng.choice([(36, 50, 130), (44, 44, 48), (110, 36, 36)])
    hand = ("/usr/share/fonts/opentype/noto/NotoSerifCJK-Light.ttc", 2, "/usr/share/fonts/opentype/noto/NotoSerifCJK-Light.ttc", 2)
    d = k["decoys"]
    c.rect(30, 20, 800, 40, (90, 90, 92), radius=8)  # the clipboard's clip
    c.text(60, 84, pick(rng, k, ["麦垛精酿 · 酿造日记录表"], ["HOPSTACK BREWING · BREW DAY LOG"]), 21, ink, "meta", bold=True)
    c.text(60, 122, ui(rng, k, ["批次 B-%d    酒款：{s}"], ["Batch B-%d    Beer: {s}"]).format(
        s=pick(rng, k, ["燕麦世涛", "比利时小麦"], ["Oatmeal Stout", "Saison"])) % rng.randrange(300, 900), 14, ink, "meta")
    c.text(60, 148, ui(rng, k, ["酿酒师：{a}    助手：{b}"], ["Brewer: {a}    Assistant: {b}"]).format(a=d[0], b=d[1]), 14, ink,
           "meta")
    heads = ui(rng, k, [["步骤", "时间", "温度/数值", "签名"]], [["Step", "Time", "Temp / reading", "Initials"]])
    xs = [60, 300, 440, 650]
    y = 196
    c.rect(50, y - 8, 760, 2, ink)
    for xx, h in zip(xs, heads):
        c.text(xx, y, h, 14, ink, "chrome", bold=True)
    c.rect(50, y + 28, 760, 1, ink)
    steps = ui(rng, k, [["下麦糖化", "洗糟", "煮沸开始", "投酒花 60分钟", "冷却入罐", "接种酵母"]],
               [["Mash in", "Sparge", "Start of boil", "Hops @ 60 min", "Knock out", "Pitch yeast"]])
    readings = ["66°C", "76°C", "1.052", "35 g", "19°C", "US-05"]
    for i, st in enumerate(steps):
        yy = y + 42 + i * 38
        c.text(xs[0], yy, st, 13, ink, "meta")
        c.text(xs[2], yy, readings[i], 13, ink, "meta")
        c.rect(50, yy + 27, 760, 1, (176, 174, 164))
        pen_text(c, hand, xs[1], yy - 2, "%d:%02d" % (7 + i, rng.randrange(0, 60)), 15, pen, "time")
        who = d[i % 2]
        pen_text(c, hand, xs[3], yy - 2, "".join(w[0] for w in who.split()) if who.isascii() else who, 15, pen, "meta")
    y += 42 + 6 * 38 + 24
    c.text(60, y, ui(rng, k, ["备注"], ["NOTES"]), 14, ink, "chrome", bold=True)
    c.rect(50, y + 26, 760, c.h - y - 56, (244, 242, 234), outline=(150, 148, 140))
    yy = y + 42
    note = pick(rng, k, ["糖化温度偏高0.5度，已调", "三号罐压力阀要换"], ["Mash ran half a degree hot, corrected",
                                                                "Tank 3 pressure valve needs replacing"])
    pen_text(c, hand, 70, yy, "%s: %s" % (d[2], note), 18, pen, "meta")
    yy += 40
    text = "%s: %s" % (k["asker"], request_text2(rng, k, joined=True))
    for i, line in enumerate(wrap(c, text, 19, 700)):
        pen_text(c, hand, 70 if i == 0 else 90, yy, line, 19, pen, "body")
        yy += 32
    if rng.random() < 0.4:  # the head brewer ticked the log off
        pen_text(c, hand, 640, 84, "✓ " + d[0], 15, pen, "meta")
    photographed(c, rng)
    return c, k["truth"]


def cx_tea_dm(rng, scale, fonts):
    """A desktop messenger open on a direct conversation between a tea shop's owner and the designer (the
    logged-in user): the owner's name only in the conversation's header, the chat list of other people beside it,
    a forwarded chat record naming two others, a customer the owner talks about, the designer's reply."""
    k = content83(rng, TEADM83, rng.choice([SMALL83, PAGE83]))
    _, th = gen.theme(rng)
    c = Canvas(1120, 660, scale, th["bg"], fonts)
    fg, grey, accent = th["text"], th["grey"], th["accent"]
    d = k["decoys"]
    ack = pick(rng, k, ACKS83, EN_ACKS83)
    mine, theirs = rng.sample(gen.AVATARS, 2)

    def face(x, y, colour, name):
        c.rect(x, y, 36, 36, colour, radius=6)
        c.text(x + 9, y + 7, name[0].upper(), 16, (255, 255, 255), "chrome")

    c.rect(0, 0, 60, c.h, th["side"])
    face(12, 24, mine, d[0])
    for i in range(3):
        c.rect(20, 90 + i * 50, 20, 20, th["side_text"], radius=4)
    c.rect(60, 0, 260, c.h, mix(th["panel"], th["bg"], 0.5))
    c.rect(72, 16, 236, 30, th["panel"], radius=6)
    c.text(84, 22, ui(rng, k, ["搜索"], ["Search"]), 13, grey, "chrome")
    chats = [(k["asker"], ack),
             (d[5], pick(rng, k, ["样品茶已经寄出", "什么时候能发货"], ["Sample tea is in the post", "When will it ship?"])),
             (d[2], pick(rng, k, CHATTER83, EN_CHATTER83)),
             (ui(rng, k, ["茶舍设计对接群"], ["Teahouse design crew"]), "%s: %s" % (d[3], pick(rng, k, ACKS83, EN_ACKS83))),
             (d[4], ui(rng, k, ["[文件] 报价单.pdf"], ["[File] quote.pdf"]))]
    for i, (who, last) in enumerate(chats):
        y = 62 + i * 70
        if i == 0:
            c.rect(60, y, 260, 70, mix(th["panel"], accent, 0.12))
        if i == 0:
            face(76, y + 17, theirs, who)
        else:
            gen.avatar(c, 72, y + 13, 42, rng, who)
        c.text(124, y + 14, fit(c, who, 14, 130), 14, fg, "meta")
        c.text_right(308, y + 16, ui(rng, k, [["16:42", "14:03", "昨天", "周一", "12/11"]],
                                     [["4:42 PM", "2:03 PM", "Yesterday", "Mon", "12/11"]])[i], 11, grey, "time")
        c.text(124, y + 40, fit(c, last, 12, 180), 12, grey, "meta")
    x0 = 320
    c.rect(x0, 0, c.w - x0, 58, th["bar"])
    c.text(x0 + 24, 17, k["asker"], 17, fg, "sender", bold=True)
    c.text_right(c.w - 24, 20, "···", 16, fg, "chrome")
    c.rect(x0, 58, c.w - x0, 1, th["rule"])
    y = 80
    stamp = ui(rng, k, ["16:31", "下午 4:31"], ["4:31 PM", "16:31"])
    c.text(x0 + (c.w - x0 - c.width(stamp, 11)) / 2, y, stamp, 11, grey, "time")
    y += 30
    # the forwarded chat record
    face(x0 + 20, y, theirs, k["asker"])
    c.rect(x0 + 66, y, 280, 104, th["other"], radius=6)
    c.text(x0 + 78, y + 10, fit(c, ui(rng, k, ["{a}和{b}的聊天记录"], ["Chat history: {a} & {b}"]).format(a=d[1], b=d[5]), 13, 256),
           13, fg, "meta", bold=True)
    c.text(x0 + 78, y + 36, fit(c, "%s: %s" % (d[1], pick(rng, k, ["包装能印我们的店名吗", "想要定制一批送客户"],
                                                            ["Can the wrapping carry our shop name?",
                                                             "We'd like a custom batch for clients"])), 12, 256), 12, grey, "meta")
    c.text(x0 + 78, y + 56, fit(c, "%s: %s" % (d[5], pick(rng, k, ["可以的，我问问设计", "我跟老板说一下"],
                                                            ["Sure, I'll check with design", "Let me ask the owner"])), 12, 256),
           12, grey, "meta")
    c.rect(x0 + 78, y + 78, 256, 1, th["rule"])
    c.text(x0 + 78, y + 84, ui(rng, k, ["聊天记录"], ["Chat history"]), 11, grey, "chrome")
    y += 122
    lead = pick(rng, k, ["{n}那边订了两百饼，要做他们自己的包装", "上面是{n}的意思，他们要送客户"],
                ["{n} has ordered 200 for their clients and wants their own packaging",
                 "That's {n}'s order above - it's for their clients"]).format(n=d[1])
    parts = [lead] + request_text2(rng, k, joined=rng.random() < 0.5).split("\n")
    for p in parts:
        face(x0 + 20, y, theirs, k["asker"])
        y = bubble(c, x0 + 66, y, p, 14, 440, fg, th["other"], "body" if p != lead else "meta") + 14
    y += 6
    face(c.w - 56, y, mine, d[0])
    bubble(c, 0, y, ack, 14, 400, (20, 20, 20), th["own"], "meta", right=c.w - 66)
    c.rect(x0, c.h - 130, c.w - x0, 1, th["rule"])
    c.rect(x0, c.h - 129, c.w - x0, 129, th["panel"])
    c.text_right(c.w - 24, c.h - 44, ui(rng, k, ["发送(S)"], ["Send"]), 13, grey, "chrome")
    return c, k["truth"]


LOOKS83 = {name[3:]: f for name, f in globals().items() if name.startswith("cx_")}


if __name__ == "__main__":
    novel.main_of(LOOKS83, "novel83.")
