#!/usr/bin/python3 -B
"""An eighty-ninth group of screens, all from florists, gift shops and
stationers (a flower shop's staff group chat on a phone, a gift shop's mail
forwarding a corporate customer's order with the owner's own ask on top, a
stationery chain's store-ops portal with a job ticket open beside the ticket
list, a florist's weddings and events sheet, a gift catalogue in a desktop
word processor with its review balloons, a florist's printed delivery run
photographed with a sticky note on it, a shop till on a tablet with the
notification panel pulled down, a papercraft makers' community thread), with
names, deliverables, asks, sizes, deadlines, labels and chatter of their own.

For evaluation only: these looks and this vocabulary are never trained or
tuned on, so the score on them is a check of how far the engine reads screens
it was not fitted to. Keep this file out of every training command; score
the set once.

  /usr/bin/python3 -B novel89.py --out DIR [--seed novel89] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel89.<look>", held out), so score.py reads the set
unchanged.
"""

from PIL import Image, ImageDraw

import gen
import novel
from draw import Canvas
from novel import bubble, chip, dash, dot, due, lines_at, mix, pick, said, wrap
from novel5 import fit, ui
from novel16 import field, pen_text, photographed

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

COMMON89 = "叶魏蒋姚卢傅钟汪田任姜范方石熊金陆郝孔白"
RARE89 = "弭郧"
GIVEN89 = ["栀言", "芸笺", "苡宁", "紫苑", "菀青", "雁书", "墨棠", "书桐", "杏禾", "茗心", "晓芸", "晴岚"]
EN_FIRST89 = ["Aoibheann", "Sadhbh", "Maartje", "Sanne", "Britt", "Eleni", "Stavros", "Despina", "Leandro", "Marit", "Wiebke"]
EN_LAST89 = ["Fitzgibbon", "Mulcahy", "Cullinane", "Devereux", "Hanrahan", "Lenihan", "MacNamara", "Noonan", "Scanlon", "Twomey",
             "Whelan", "Hoekstra", "Terpstra", "Sundberg", "Solberg", "Kloosterman"]
PINYIN89 = ["Shi Yanshu", "Jin Xinghe", "Bai Mingxin", "Kong Xiaoyun", "Fang Zhiyan", "Lu Yunjian"]

# what each look's asker is most likely to want
STAFF89 = ([("母亲节花礼预订海报", "花礼预订"), ("花店橱窗季节贴画", "季节贴画"), ("鲜花单枝价目牌", "单枝价目")],
           [("Mother's Day bouquet pre-order poster", "bouquet pre-order"), ("seasonal window mural", "window mural"),
            ("stem-by-stem price list board", "stem-by-stem")])
HAMPER89 = ([("企业年礼礼盒封条", "年礼礼盒"), ("礼盒随附致谢小卡", "致谢小卡"), ("定制烫金礼品袋", "烫金礼品袋")],
            [("corporate hamper sleeve", "hamper sleeve"), ("thank-you slip for the hampers", "thank-you slip"),
             ("foil-stamped gift bag", "foil-stamped")])
TICKET89 = ([("开学季文具吊旗", "开学季文具"), ("钢笔试写台价签", "试写台价签"), ("手账区顶部导视牌", "顶部导视")],
            [("back-to-school ceiling dangler", "ceiling dangler"), ("pen tester bar price cards", "pen tester"),
             ("journal aisle header board", "journal aisle")])
EVENT89 = ([("婚宴迎宾指引牌", "迎宾指引牌"), ("周末花艺课招生海报", "花艺课招生"), ("开业花篮缎带烫字", "缎带烫字")],
           [("wedding reception easel sign", "easel sign"), ("weekend floristry class poster", "floristry class"),
            ("opening-day ribbon wording", "ribbon wording")])
CATALOGUE89 = ([("情人节好物目录册", "好物目录"), ("新品到店长图", "新品到店"), ("手写体贺卡模板", "手写体贺卡")],
               [("Valentine's gift guide booklet", "gift guide"), ("just-landed arrivals banner", "just-landed"),
                ("hand-lettered card template", "card template")])
ROUND89 = ([("鲜花养护贴士卡", "养护贴士"), ("配送附言卡", "配送附言"), ("花束扎口贴", "扎口贴")],
           [("bloom care tips card", "bloom care"), ("delivery gift-message card", "gift-message"), ("bouquet tie sticker", "tie sticker")])
TILL89 = ([("收银台扫码支付立牌", "扫码支付立牌"), ("满额立减台卡", "满额立减"), ("会员周二电子屏海报", "会员周二")],
          [("till scan-to-pay stand", "scan-to-pay"), ("spend-more-save-more counter card", "spend-more"),
           ("Members' Tuesday screen poster", "Members' Tuesday")])
MAKER89 = ([("原创贴纸套装排版", "原创贴纸"), ("城市明信片套组", "城市明信片"), ("橡皮章小店招牌", "橡皮章小店")],
           [("die-cut sticker sheet layout", "die-cut sticker"), ("city postcard pack", "postcard pack"),
            ("rubber-stamp studio signboard", "rubber-stamp studio")])

ASKS89 = ["想找设计帮忙做{d}", "{d}能不能帮我们设计一下", "店里要做一份{d}，麻烦了", "{d}这次想请你们出稿"]
EN_ASKS89 = ["Might you be able to design a {d} for us?", "We're after a {d}, could design help?", "Hoping someone can do us a {d}",
             "Can the design side make a {d}?", "The shop would love a {d}"]
# signs and window graphics are measured large, cards and stickers small, catalogues as pages, shop screens in pixels
LARGE89 = ([("A2 横放", "A2"), ("64×172厘米", "64cm×172cm"), ("宽1.15米 高1.75米", "1.15m×1.75m"), ("535×745mm", "535mm×745mm")],
           [("A2, landscape way", "A2"), ("64 x 172 cm", "64cm×172cm"), ("1.15m wide x 1.75m high", "1.15m×1.75m"),
            ("535 x 745 mm", "535mm×745mm")])
SMALL89 = ([("96×136毫米", "96mm×136mm"), ("A7 单面印", "A7"), ("72×104mm", "72mm×104mm"), ("6.5×9.5cm", "6.5cm×9.5cm")],
           [("96 x 136 mm", "96mm×136mm"), ("A7, printed one side", "A7"), ("72 by 104mm", "72mm×104mm")])
PAGE89 = ([("A4 竖版 24页", "A4"), ("194×270毫米", "194mm×270mm"), ("A5 骑马订 12页", "A5")],
          [("A4, 24 pages", "A4"), ("194 x 270 mm", "194mm×270mm"), ("A5, 12 pages stapled", "A5")])
SCREEN89 = ([("1080×1660", "1080×1660"), ("864*1536", "864×1536"), ("1242×2100", "1242×2100")],
            [("1080 x 1660 px", "1080×1660"), ("864x1536", "864×1536"), ("1242 x 2100", "1242×2100")])
SIZE_FORMS89 = ["成品尺寸定为{s}", "尺寸是这样的：{s}", "做成{s}的大小"]
EN_SIZE_FORMS89 = ["the finished piece comes to {s}", "please make it {s}", "sizing it {s}"]
DEADLINES89 = [("下周四开门前", "下周四开门"), ("1月9日下午五点前", "1月9日下午五点"), ("周五进货前", "周五进货"), ("小年那天之前", "小年那天"),
               ("本周日打烊前", "本周日打烊"), ("大后天一早", "大后天一早")]
EN_DEADLINES89 = [("by Thursday's flower market", "Thursday's flower market"), ("before we open on the 12th", "open on the 12th"),
                  ("by Jan 7th", "Jan 7th"), ("before the January clearance", "January clearance"), ("by Saturday closing", "Saturday closing")]
DEADLINE_FORMS89 = ["{t}就要用上了", "{t}得给到印刷店", "{t}能好就太好了"]
EN_DEADLINE_FORMS89 = ["we'd need it displayed {t}", "{t} would be brilliant", "it has to be at the printer {t}"]
CHATTER89 = ["冷库温度调到4度了", "玫瑰到货了在后面醒花", "收银机的小票纸没了", "明早花市六点开门", "牛皮包装纸快用完了"]
EN_CHATTER89 = ["Roses are conditioning in the back", "Till roll's run out again", "Market van leaves at 5am",
                "Cold room is back to 4 degrees"]
ACKS89 = ["好的，我先画个草稿", "收到，花的照片发我一下", "可以，下午给你两版", "行，我来排版"]
EN_ACKS89 = ["Lovely, I'll sketch something", "Send me a photo of the shop front", "Will have two versions by lunch",
             "Yes, I'll take that on"]


person89 = novel.person_of(EN_FIRST89, EN_LAST89, PINYIN89, ["Shi", "Kong", "Bai"], RARE89, COMMON89, GIVEN89, rare_share=0.02)


WORDS89 = dict(person=person89, asks=(ASKS89, EN_ASKS89), deadlines=(DEADLINES89, EN_DEADLINES89),
               size_forms=(SIZE_FORMS89, EN_SIZE_FORMS89), deadline_forms=(DEADLINE_FORMS89, EN_DEADLINE_FORMS89), mend=novel.as_written)


content89 = novel.content_of(WORDS89, EN_FIRST89, EN_LAST89)


def paired89(rng, table, kinds, **kw):
    """content89() with the size drawn from a kind that fits the deliverable: kinds holds, for each of the table's
    deliverables in turn, the sizes it may come in."""
    i = rng.randrange(len(kinds))
    return content89(rng, ([table[0][i]], [table[1][i]]), rng.choice(kinds[i]), **kw)


def when89(rng, k):
    return ui(rng, k, ["刚刚", "9分钟前", "16:38", "昨天 19:52"], ["just now", "9 min ago", "4:38 PM", "Yesterday 7:52 PM"])


HAND89 = ("/usr/share/fonts/opentype/noto/NotoSerifCJK-Light.ttc", 2, "/usr/share/fonts/opentype/noto/NotoSerifCJK-Light.ttc", 2)


# ---------------------------------------------------------------- looks

def cx_shop_group(rng, scale, fonts):
    """A flower shop's staff group chat on a phone: the owner's pinned notice, a message telling a colleague when a
    customer collects, a recalled message, the asker's request in one bubble or two under her name (with a role tag
    at times), and a colleague's reply quoting her."""
    k = paired89(rng, STAFF89, [[LARGE89, SCREEN89], [LARGE89], [LARGE89]])
    _, th = gen.theme(rng)
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey, accent = th["text"], th["grey"], th["accent"]
    d = k["decoys"]
    gen.status_bar(c, th, rng)
    gen.title_bar(c, th, rng, 28, ui(rng, k, ["花间集·门店群(%d)"], ["Wrenfield Florist team (%d)"]) % rng.randrange(6, 30), "chrome")
    c.rect(0, 73, c.w, 34, mix(th["panel"], accent, 0.1))
    c.text(14, 82, fit(c, ui(rng, k, ["置顶 {n}："], ["Pinned · {n}: "]).format(n=d[0])
                       + pick(rng, k, ["情人节当天全员到岗，不排休", "新到的绣球先别上架"],
                              ["Everyone in on the 14th, no days off", "Keep the new hydrangeas out of the window"]),
                       12, c.w - 28), 12, fg, "meta")
    parts = said(rng, k, joined=rng.random() < 0.5).split("\n")
    tag = ui(rng, k, ["店长", "花艺师", "门店"], ["Manager", "Florist", "Shop"]) if rng.random() < 0.5 else None
    items = [(d[1], pick(rng, k, ["@{m} 客户{c}订的香槟玫瑰下午三点来取", "@{m} {c}的花篮地址改到二号楼了"],
                         ["@{m} {c}'s champagne roses are being collected at 3", "@{m} {c} changed the delivery to the back door"])
              .format(m=d[2], c=d[5]), "meta"),
             (d[1], pick(rng, k, ["刚扎好的，看看行不行", "门口摆出来了"], ["Just wrapped this one, ok?", "Window's done"]), "photo"),
             (d[2], pick(rng, k, CHATTER89, EN_CHATTER89), "meta"),
             ("recall", ui(rng, k, ["“{n}”撤回了一条消息"], ["{n} unsent a message"]).format(n=d[4]), "chrome"),
             ("time", when89(rng, k), "time")]
    items += [(k["asker"], p, "body") for p in parts]
    items.append((d[3], pick(rng, k, ACKS89, EN_ACKS89), "quote"))
    y = 120
    prev = None
    for name, text, role in items:
        if name in ("time", "recall"):
            c.text((c.w - c.width(text, 11)) / 2, y, text, 11, grey, role)
            y += 26
            prev = None
            continue
        if name != prev:
            gen.avatar(c, 12, y, 36, rng, name)
            c.text(56, y, name, 11, grey, "sender" if role == "body" else "meta")
            if role == "body" and tag:
                chip(c, 62 + c.width(name, 11), y - 2, tag, 9, (255, 255, 255), accent, "chrome")
            y += 16
        prev = name
        if role == "quote":
            y = bubble(c, 56, y, text, 14, 250, fg, th["other"], "meta") + 4
            quote = ui(rng, k, ["{n}：{q}"], ["{n}: {q}"]).format(n=k["asker"], q=parts[0])
            quote = fit(c, quote, 11, 260)
            c.rect(56, y, c.width(quote, 11) + 16, 22, mix(th["bg"], fg, 0.08), radius=4)
            c.text(64, y + 4, quote, 11, grey, "meta")
            y += 34
            continue
        y = bubble(c, 56, y, text, 14, 250, fg, th["other"], "meta" if role == "photo" else role) + 8
        if role == "photo":
            c.rect(56, y, 140, 140, mix(rng.choice(gen.AVATARS), th["bg"], 0.3), radius=6)
            y += 148
        y += 6
    c.rect(0, c.h - 52, c.w, 52, th["bar"])
    c.rect(14, c.h - 44, c.w - 90, 36, th["panel"], radius=6)
    c.text_right(c.w - 16, c.h - 36, ui(rng, k, ["发送"], ["Send"]), 14, grey, "chrome")
    return c, k["truth"]


def cx_forward_mail(rng, scale, fonts):
    """A gift shop owner's mail in a webmail reading pane: From, To and Cc rows; she forwards a company's order for
    staff gifts to the designer with her own ask on top and her signature under it; the company buyer's original
    mail quoted below the forward line."""
    k = content89(rng, HAMPER89, SMALL89)
    c = Canvas(1240, 800, scale, (255, 255, 255), fonts)
    fg, grey, rule = (34, 36, 42), (112, 116, 126), (226, 228, 233)
    accent = rng.choice([(180, 60, 90), (0, 110, 160), (60, 120, 60)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 52, mix((255, 255, 255), accent, 0.1))
    c.text(20, 15, ui(rng, k, ["拾光礼品铺 · 企业邮箱"], ["Thistledown Gifts · Mail"]), 16, accent, "chrome", bold=True)
    c.rect(360, 11, 420, 30, (255, 255, 255), radius=15, outline=rule)
    c.text(378, 17, ui(rng, k, ["搜索邮件"], ["Search mail"]), 13, grey, "chrome")
    c.rect(0, 52, 190, c.h - 52, (247, 247, 249))
    c.rect(14, 68, 160, 34, accent, radius=17)
    c.text(52, 75, ui(rng, k, ["写邮件"], ["Compose"]), 14, (255, 255, 255), "chrome", bold=True)
    for i, f in enumerate(ui(rng, k, [["收件箱  3", "已发送", "草稿", "订单", "供应商", "已删除"]],
                             [["Inbox  3", "Sent", "Drafts", "Orders", "Suppliers", "Bin"]])):
        if i == 0:
            c.rect(8, 118, 174, 30, mix((247, 247, 249), accent, 0.16), radius=4)
        c.text(26, 124 + i * 36, f, 13, fg, "chrome", bold=i == 0)
    x = 220
    w = c.w - x - 40
    company, domain = pick(rng, k, [("远航科技", "yuanhang-tech.com"), ("恒丰物业", "hengfeng-wy.cn"), ("晨星律师事务所", "chenxing-law.cn")],
                           [("Harbourline Logistics", "harbourline.com"), ("Penrose & Clay LLP", "penroseclay.co.uk"),
                            ("Oakvale Surgery", "oakvalesurgery.nhs.uk")])
    subject = pick(rng, k, ["转发：{c} 年会礼盒询价", "Fwd：{c}员工礼盒订单"], ["Fwd: {c} staff gifts order", "FW: Gift boxes for {c}"])
    subject = subject.format(c=company)
    c.text(x, 70, subject, 19, fg, "meta", bold=True)
    chip(c, x + c.width(subject, 19, True) + 12, 73, ui(rng, k, ["订单"], ["Orders"]), 11, fg, mix((255, 255, 255), accent, 0.2),
         "chrome")
    dot(c, x, 112, 40, rng, k["asker"])
    labels = ui(rng, k, [("发件人", "收件人", "抄送")], [("From", "To", "Cc")])
    mail = "%s@%s" % (rng.choice(["shop", "hello", "orders"]), rng.choice(["thistledowngifts.co.uk", "shiguang-gift.cn"]))
    c.text(x + 52, 110, labels[0], 12, grey, "chrome")
    c.text(x + 110, 109, k["asker"], 13, fg, "sender", bold=True)
    c.text(x + 116 + c.width(k["asker"], 13, True), 110, "<%s>" % mail, 12, grey, "meta")
    c.text(x + 52, 130, labels[1], 12, grey, "chrome")
    c.text(x + 110, 130, d[0], 12, fg, "meta")
    c.text(x + 52, 150, labels[2], 12, grey, "chrome")
    c.text(x + 110, 150, ui(rng, k, ["{a}；{b}"], ["{a}; {b}"]).format(a=d[2], b=d[3]), 12, fg, "meta")
    c.text_right(c.w - 40, 112, ui(rng, k, ["12月17日 周三 10:26"], ["Wed 17 Dec, 10:26"]), 12, grey, "time")
    c.rect(x, 178, w, 1, rule)
    y = 196
    c.text(x, y, pick(rng, k, ["{n}，你好：", "{n}："], ["Hi {n},", "Morning {n},"]).format(n=d[0]), 14, fg, "meta")
    y += 30
    y = lines_at(c, x, y, said(rng, k, joined=rng.random() < 0.6), 14, fg, "body", w, 1.6) + 4
    y = lines_at(c, x, y, pick(rng, k, ["客户的原邮件在下面，logo 在附件里。"], ["Their original mail is below and the logo is attached."]),
                 14, fg, "meta", w) + 10
    c.text(x, y, pick(rng, k, ["谢谢！"], ["Thanks so much,"]), 14, fg, "meta")
    y += 30
    c.text(x, y, k["asker"], 14, fg, "sender", bold=True)
    c.text(x, y + 22, ui(rng, k, ["店主 · 拾光礼品铺"], ["Owner · Thistledown Gifts"]), 12, grey, "meta")
    c.text(x, y + 40, ui(rng, k, ["电话 0571-8%d"], ["Tel 01865 %d"]) % rng.randrange(1000000, 9999999), 12, grey, "meta")
    y += 78
    c.text(x, y, ui(rng, k, ["---------- 转发的邮件 ----------"], ["---------- Forwarded message ----------"]), 12, grey, "chrome")
    buyer = "%s@%s" % (rng.choice(["admin", "hr", "office"]), domain)
    rows = [(ui(rng, k, ["发件人："], ["From: "]), "%s <%s>" % (d[4], buyer)),
            (ui(rng, k, ["日期："], ["Date: "]), ui(rng, k, ["2025年12月15日 16:02"], ["Mon, 15 Dec 2025 at 16:02"])),
            (ui(rng, k, ["主题："], ["Subject: "]), pick(rng, k, ["年会礼盒询价"], ["Staff gifts order"])),
            (ui(rng, k, ["收件人："], ["To: "]), k["asker"])]
    y += 22
    for label, value in rows:
        c.text(x, y, label + value, 12, grey, "meta")
        y += 19
    y += 8
    y = lines_at(c, x, y, pick(rng, k, ["您好，我们公司年会想订60份员工礼盒，预算每份200元左右，麻烦报个价，盒子上能不能印我们的logo？"],
                                    ["Hello, we'd like 60 gift boxes for our staff party, around £25 each. Could you quote, "
                                     "and can the boxes carry our logo?"]), 13, fg, "meta", w) + 8
    c.text(x, y, d[4], 13, fg, "meta")
    c.text(x, y + 20, ui(rng, k, ["行政部 · {c}"], ["Office Manager · {c}"]).format(c=company), 12, grey, "meta")
    y = max(y + 56, c.h - 130)
    c.rect(x, y, 200, 44, (248, 248, 250), radius=6, outline=rule)
    c.rect(x + 10, y + 10, 24, 24, accent, radius=4)
    c.text(x + 44, y + 6, "logo.png", 12, fg, "meta")
    c.text(x + 44, y + 24, "184 KB", 10, grey, "meta")
    for i, b in enumerate(ui(rng, k, [["回复", "全部回复", "转发"]], [["Reply", "Reply all", "Forward"]])):
        c.rect(x + i * 120, c.h - 60, 108, 36, (255, 255, 255), radius=18, outline=(200, 204, 212))
        c.text(x + i * 120 + (108 - c.width(b, 13)) / 2, c.h - 51, b, 13, fg, "chrome")
    return c, k["truth"]


def cx_ops_ticket(rng, scale, fonts):
    """A stationery chain's store-ops portal: the ticket list (till faults, stock transfers, rota swaps) with who
    raised each, one design ticket selected and open in the panel beside it: label and value rows with the
    requester, the store, the size and the date wanted, the handler and those copied; the signed-in user in the top
    bar and the history at the foot."""
    k = paired89(rng, TICKET89, [[LARGE89], [SMALL89], [LARGE89]])
    c = Canvas(1280, 800, scale, (243, 244, 246), fonts)
    fg, grey, rule = (30, 33, 40), (108, 114, 126), (224, 227, 232)
    accent = rng.choice([(40, 90, 200), (200, 70, 50), (20, 130, 110)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 50, (30, 36, 48))
    c.text(20, 14, ui(rng, k, ["墨语文具 · 门店运营"], ["Nibworth Stationers · Store Ops"]), 16, (255, 255, 255), "chrome", bold=True)
    c.text(320, 17, ui(rng, k, ["工单   库存   排班   公告"], ["Tickets   Stock   Rota   News"]), 13, (190, 196, 210), "chrome")
    c.text_right(c.w - 20, 17, d[5], 13, (255, 255, 255), "meta")
    c.circle(c.w - 54 - c.width(d[5], 13), 13, 24, rng.choice(gen.AVATARS))
    lx, lw = 20, 500
    c.rect(lx, 66, lw, 714, (255, 255, 255), radius=6)
    c.text(lx + 16, 80, ui(rng, k, ["全部工单"], ["All tickets"]), 15, fg, "chrome", bold=True)
    heads = ui(rng, k, [["标题", "提交人", "状态"]], [["Title", "Raised by", "Status"]])
    xs = [lx + 16, lx + 250, lx + 420]
    for xx, h in zip(xs, heads):
        c.text(xx, 116, h, 12, grey, "chrome", bold=True)
    c.rect(lx, 138, lw, 1, rule)
    others = pick(rng, k, [["收银机小票打印不出来", "调货：和纸胶带 × 40", "周六排班互换", "空调漏水", "试写台钢笔缺墨", "退货：礼品卡未激活",
                            "卷帘门遥控器失灵", "盘点差异复核"]],
                  [["Till receipt printer jammed", "Stock move: washi tape x40", "Swap Saturday shift", "Leak by the back door",
                    "Tester pens out of ink", "Refund: gift card not activated", "Shutter remote not working", "Stocktake variance"]])
    states = ui(rng, k, [["处理中", "已完成", "待处理"]], [["Open", "Done", "New"]])
    target = rng.randrange(1, 5)
    rows = [(o, d[1 + i % 4], rng.choice(states), False) for i, o in enumerate(others)]
    title = k["deliverable"][0].upper() + k["deliverable"][1:]
    rows.insert(target, (title, k["asker"], ui(rng, k, ["待设计"], ["With design"]), True))
    y = 146
    for name, who, state, mine in rows:
        if mine:
            c.rect(lx + 2, y - 6, lw - 4, 44, mix((255, 255, 255), accent, 0.1))
            c.rect(lx + 2, y - 6, 3, 44, accent)
        c.text(xs[0], y, fit(c, name, 13, 225), 13, fg, "meta", bold=mine)
        c.text(xs[0], y + 19, "#%d" % rng.randrange(3000, 3999), 10, grey, "meta")
        c.text(xs[1], y + 6, fit(c, who, 13, 160), 13, fg, "meta")
        c.text(xs[2], y + 6, state, 12, grey, "chrome")
        c.rect(lx, y + 38, lw, 1, rule)
        y += 52
    sx = lx + lw + 20
    sw = c.w - sx - 20
    c.rect(sx, 66, sw, 714, (255, 255, 255), radius=6)
    c.text(sx + 24, 84, title, 19, fg, "meta", bold=True)
    chip(c, sx + 24, 118, ui(rng, k, ["设计制作"], ["Design & print"]), 11, (255, 255, 255), accent, "chrome")
    c.text_right(sx + sw - 24, 88, "×", 20, grey, "chrome")
    store = pick(rng, k, ["湖滨店", "万象城店", "大学路店"], ["High Street", "Market Square", "University Road"])
    rows = [(ui(rng, k, ["提交人"], ["Requested by"]), k["asker"], "sender"),
            (ui(rng, k, ["门店"], ["Store"]), store, "meta"),
            (ui(rng, k, ["尺寸"], ["Size"]), dash(k["size_text"]), "body"),
            (ui(rng, k, ["期望完成"], ["Wanted by"]), dash(due(k)), "body"),
            (ui(rng, k, ["处理人"], ["Handler"]), d[0], "meta"),
            (ui(rng, k, ["抄送"], ["Copied"]), ui(rng, k, ["{a}、{b}"], ["{a}, {b}"]).format(a=d[2], b=d[3]), "meta")]
    y = 160
    for label, value, role in rows:
        field(c, sx + 24, y, label, fit(c, value, 14, sw - 190), 14, fg, grey, role, 130)
        c.rect(sx + 24, y + 28, sw - 48, 1, rule)
        y += 40
    y += 14
    c.text(sx + 24, y, ui(rng, k, ["需求描述"], ["Description"]), 14, fg, "chrome", bold=True)
    c.rect(sx + 24, y + 28, sw - 48, 150, (249, 250, 251), radius=4, outline=rule)
    why = pick(rng, k, ["新到了一批限定款，店里现在用的还是去年的旧物料。", "隔壁新开了一家同类店，我们想把店面弄得醒目一点。"],
               ["A new limited range has landed and we're still using last year's pieces.",
                "A rival shop opened next door and we want the store to stand out."])
    lines_at(c, sx + 38, y + 40, why + "\n" + said(rng, k, size=False, deadline=False), 14, fg, "body", sw - 80, 1.6)
    y += 200
    c.text(sx + 24, y, ui(rng, k, ["处理记录"], ["History"]), 14, fg, "chrome", bold=True)
    hist = [(ui(rng, k, ["{a} 将处理人设为 {b}"], ["{a} assigned this to {b}"]).format(a=d[1], b=d[0]),
             ui(rng, k, ["9分钟前"], ["9 min ago"])),
            (ui(rng, k, ["{a} 创建了工单"], ["{a} opened the ticket"]).format(a=k["asker"]),
             ui(rng, k, ["昨天 19:52"], ["Yesterday 7:52 PM"]))]
    for i, (h, when) in enumerate(hist):
        c.circle(sx + 26, y + 34 + i * 30, 8, (200, 204, 212))
        c.text(sx + 44, y + 28 + i * 30, fit(c, h, 12, sw - 180), 12, grey, "meta")
        c.text_right(sx + sw - 24, y + 28 + i * 30, when, 11, grey, "time")
    return c, k["truth"]


def cx_event_sheet(rng, scale, fonts):
    """A florist's weddings and events sheet: date, client, occasion, what is needed, size, due and raised-by
    columns; the flower orders are other people's rows, one row is the asker's design request with its size and due
    date in their cells; a note hovering on a neighbouring row, the sheet's owner and who is in it at the top."""
    k = paired89(rng, EVENT89, [[LARGE89], [LARGE89, SCREEN89], [LARGE89]])
    c = Canvas(1340, 540, scale, (255, 255, 255), fonts)
    fg, grey, rule = (32, 33, 36), (95, 99, 104), (218, 220, 224)
    accent = rng.choice([(24, 128, 56), (190, 60, 110), (26, 115, 232)])
    d = k["decoys"]
    title = ui(rng, k, ["婚礼与活动订单 2026"], ["Weddings & events 2026"])
    c.rect(0, 0, c.w, 44, (249, 251, 253))
    c.rect(14, 10, 24, 24, accent, radius=3)
    c.text(48, 12, title, 16, fg, "chrome")
    c.text(48 + c.width(title, 16) + 16, 15, ui(rng, k, ["所有者：{n}"], ["Owner: {n}"]).format(n=d[0]), 12, grey, "meta")
    for i in range(3):
        c.circle(c.w - 190 + i * 26, 10, 24, gen.AVATARS[(i * 2 + 1) % len(gen.AVATARS)])
    c.rect(c.w - 96, 8, 82, 28, accent, radius=14)
    c.text(c.w - 80, 13, ui(rng, k, ["共享"], ["Share"]), 13, (255, 255, 255), "chrome")
    c.text(14, 52, ui(rng, k, ["文件  编辑  查看  插入  格式  数据"], ["File  Edit  View  Insert  Format  Data"]), 12, grey, "chrome")
    c.rect(0, 74, c.w, 30, (241, 243, 244))
    c.text(14, 80, "fx", 12, grey, "chrome")
    heads = ui(rng, k, [["日期", "客户", "场合", "需要什么", "尺寸", "交付", "提出人", "状态"]],
               [["Date", "Client", "Occasion", "What's needed", "Size", "Due", "Raised by", "Status"]])
    widths = [64, 170, 90, 330, 150, 190, 170, 110]
    x0, y0 = 46, 110
    c.rect(0, y0, c.w, 24, (248, 249, 250))
    x = x0
    for i, w in enumerate(widths):
        c.text(x + w / 2 - 4, y0 + 5, "ABCDEFGH"[i], 11, grey, "chrome")
        c.rect(x, y0, 1, 24, rule)
        x += w
    occasions = ui(rng, k, [["婚礼", "开业", "生日宴", "答谢会", "周年庆"]], [["Wedding", "Opening", "Birthday", "Launch", "Anniversary"]])
    orders = pick(rng, k, [["手捧花 + 胸花6朵", "桌花12组，白绿色系", "拱门花艺一座", "签到台花艺", "花篮一对"]],
                  [["Bridal bouquet + 6 buttonholes", "12 table centres, white & green", "Floral arch", "Welcome table flowers",
                    "Pair of standing sprays"]])
    dues = ["12/%02d %s" % (18 + i, rng.choice(["09:00", "10:30", "14:00"])) for i in range(5)]
    states = ui(rng, k, [["已定", "备花中", "已交付"]], [["Booked", "Prepping", "Delivered"]])
    clients = [d[3], d[5]]
    while len(clients) < 5:
        name = person89(rng, k["english"])
        if name not in clients and name not in d and name != k["asker"]:
            clients.append(name)
    rng.shuffle(clients)
    rows = [["12/%02d" % (18 + i), clients[i], occasions[i], orders[i], "—", dues[i], d[1 + i % 2], rng.choice(states), "meta"]
            for i in range(5)]
    target = rng.randrange(1, 5)
    occasion = {"迎宾指引牌": ("婚礼", "Wedding"), "easel sign": ("婚礼", "Wedding"), "缎带烫字": ("开业", "Opening"),
                "ribbon wording": ("开业", "Opening")}.get(k["truth"]["title_key"])
    client = d[4] if occasion else ui(rng, k, ["店内"], ["In-house"])
    occasion = ui(rng, k, [occasion[0]], [occasion[1]]) if occasion else ui(rng, k, ["花艺课"], ["Workshop"])
    rows.insert(target, [rows[target - 1][0], client, occasion, said(rng, k, size=False, deadline=False),
                         dash(k["size_text"]), dash(due(k)), k["asker"], ui(rng, k, ["待设计"], ["Needs design"]), "body"])
    y = y0 + 24
    note_y = None
    for n, r in enumerate([heads + ["chrome"]] + rows):
        lines = wrap(c, r[3], 13, widths[3] - 16) or [""]
        rh = max(30, 12 + 20 * len(lines))
        c.rect(0, y, 46, rh, (248, 249, 250))
        c.text(14, y + 8, str(n + 1), 11, grey, "chrome")
        x = x0
        for col, w in enumerate(widths):
            c.rect(x, y, w, rh, (255, 255, 255) if n else (243, 246, 250), outline=rule)
            role = r[8]
            if role == "body" and col in (0, 1, 2, 7):
                role = "meta"
            if role == "body" and col == 6:
                role = "sender"
            if col == 3:
                for j, line in enumerate(lines):
                    c.text(x + 8, y + 7 + j * 20, line, 13, fg, role, bold=not n)
            else:
                c.text(x + 8, y + 7, fit(c, r[col], 13, w - 14), 13, fg, role, bold=not n)
            x += w
        if n and r[8] != "body" and note_y is None and n > target + 1:
            note_y = y
            c.rect(x0 + sum(widths[:4]) - 8, y, 8, 8, (240, 160, 40))
        if r[8] == "body":
            sel = x0 + sum(widths[:6])
            c.rect(sel - 1, y - 1, widths[6] + 2, rh + 2, None, outline=accent)
            c.rect(sel + 1, y + 1, widths[6] - 2, rh - 2, None, outline=accent)
            c.text(52, 80, k["asker"], 12, fg, "meta")
        y += rh
    if note_y is not None:
        nx = x0 + sum(widths[:4]) + 6
        c.drawn = [t for t in c.drawn if not (t["box"][2] > c.px(nx) and t["box"][0] < c.px(nx + 250)
                                              and t["box"][3] > c.px(note_y + 4) and t["box"][1] < c.px(note_y + 70))]
        c.rect(nx, note_y + 4, 250, 66, (255, 250, 220), outline=(220, 200, 120))
        c.text(nx + 10, note_y + 12, d[2], 12, fg, "meta", bold=True)
        c.text(nx + 10, note_y + 36, fit(c, pick(rng, k, ["客户要加尤加利叶", "改成香槟色缎带"], ["Client wants eucalyptus added",
                                                                                   "Swap to champagne ribbon"]), 12, 230),
               12, fg, "meta")
    c.rect(0, c.h - 32, c.w, 32, (241, 243, 244))
    c.text(50, c.h - 24, ui(rng, k, ["12月   1月   花材报价   归档"], ["December   January   Stem prices   Archive"]), 12, grey, "chrome")
    return c, k["truth"]


def cx_catalogue_review(rng, scale, fonts):
    """A gift shop's catalogue draft in a desktop word processor with Review open: the products and prices on the
    page, a tracked insertion by one colleague, comment balloons down the margin (the asker's on the heading asking
    for the design work with a reply under it, another on a price)."""
    k = paired89(rng, CATALOGUE89, [[PAGE89], [SCREEN89], [SMALL89]])
    c = Canvas(1280, 820, scale, (230, 231, 234), fonts)
    fg, grey, rule = (30, 30, 34), (104, 106, 114), (214, 216, 222)
    accent = rng.choice([(43, 87, 154), (160, 50, 70), (30, 120, 90)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 34, accent)
    fname = ui(rng, k, ["礼品目录_初稿v3.docx - 已保存"], ["gift_catalogue_draft_v3.docx - Saved"])
    c.text((c.w - c.width(fname, 12)) / 2, 9, fname, 12, (255, 255, 255), "chrome")
    c.rect(0, 34, c.w, 30, (246, 246, 248))
    for i, t in enumerate(ui(rng, k, [["文件", "开始", "插入", "布局", "审阅", "视图"]], [["File", "Home", "Insert", "Layout", "Review", "View"]])):
        if i == 4:
            c.rect(18 + i * 80, 58, 50, 3, accent)
        c.text(20 + i * 80, 40, t, 13, accent if i == 4 else fg, "chrome", bold=i == 4)
    c.rect(0, 64, c.w, 40, (252, 252, 253))
    c.text(20, 76, ui(rng, k, ["新建批注   上一条   下一条   修订：所有标记   接受   拒绝"],
                      ["New Comment   Previous   Next   Track Changes: All Markup   Accept   Reject"]), 12, grey, "chrome")
    c.rect(0, 104, c.w, 1, rule)
    px, pw = 90, 700
    c.rect(px, 124, pw, 700, (255, 255, 255))
    heading = pick(rng, k, ["拾光礼品铺 · 情人节礼物精选"], ["Thistledown · Valentine's edit"])
    hy = 180
    c.rect(px + 68, hy - 2, c.width(heading, 24, True) + 4, 36, (255, 238, 170))
    c.text(px + 70, hy, heading, 24, fg, "meta", bold=True)
    c.text(px + 70, hy + 50, pick(rng, k, ["今年主推手作类礼物，每件都可以免费包装。"], ["Handmade gifts lead this year; free wrapping on everything."]),
           13, grey, "meta")
    goods = pick(rng, k, [[("干花香薰蜡烛", "128"), ("黄铜书签礼盒", "96"), ("手工皂三件套", "88"), ("刻字钢笔", "260"), ("玫瑰永生花罩", "199")]],
                 [[("Pressed-flower candle", "18"), ("Brass bookmark set", "14"), ("Handmade soap trio", "12"),
                   ("Engraved fountain pen", "45"), ("Preserved rose dome", "32")]])
    cur = "¥" if not k["ui_en"] else "£"
    y = hy + 96
    price_y = y
    for name, price in goods:
        c.text(px + 70, y, name, 14, fg, "meta")
        c.text_right(px + pw - 70, y, cur + price, 14, fg, "meta")
        c.rect(px + 70, y + 28, pw - 140, 1, (236, 236, 240))
        y += 40
    y += 20
    ins_pre = pick(rng, k, ["全部商品支持同城配送，"], ["Local delivery on every item, "])
    ins = pick(rng, k, ["2月12日前下单保证节前送达。"], ["order by 12 February for delivery in time."])
    c.text(px + 70, y, ins_pre, 13, fg, "meta")
    ix = px + 70 + c.width(ins_pre, 13)
    red = (200, 40, 60)
    c.text(ix, y, ins, 13, red, "meta")
    c.rect(ix, y + 19, c.width(ins, 13), 1, red)
    c.rect(px + 40, y - 2, 2, 22, red)
    y2 = y + 60
    c.text(px + 70, y2, pick(rng, k, ["包装与贺卡"], ["Wrapping & cards"]), 18, fg, "meta", bold=True)
    y2 = lines_at(c, px + 70, y2 + 40, pick(rng, k, ["所有礼物可选三种包装纸：牛皮纸、雾粉和墨绿。手写贺卡免费，字数请控制在五十字以内。"
                                                   "到店自取的订单可以现场挑选缎带颜色。"],
                                               ["Every gift can be wrapped in kraft, dusty pink or forest green. A handwritten card is "
                                                "free; please keep messages under fifty words. Click-and-collect orders can choose "
                                                "their ribbon in the shop."]), 13, fg, "meta", pw - 140, 1.7)
    # the margin of balloons
    bx = px + pw + 30
    bw = c.w - bx - 24
    balloons = [(k["asker"], said(rng, k, joined=rng.random() < 0.6), hy, "body",
                 (d[0], pick(rng, k, ACKS89, EN_ACKS89))),
                (d[2], pick(rng, k, ["刻字钢笔的价格要不要改成起价？", "这款永生花还有货吗"], ["Should the pen price say 'from'?",
                                                                          "Do we still have the rose domes?"]),
                 price_y + 120, "meta", None),
                (d[1], ui(rng, k, ["已插入：{t}"], ["Inserted: {t}"]).format(t=ins), y, "change", None)]
    top = 124
    for who, text, anchor, role, reply in balloons:
        by = max(top, anchor - 10)
        lines = wrap(c, text, 12, bw - 24)
        h = 44 + len(lines) * 18 + (54 if reply else 0)
        colour = mix((255, 255, 255), accent if role != "change" else red, 0.07)
        c.rect(bx, by, bw, h, colour, outline=accent if role == "body" else rule)
        c.rect(px + pw, anchor + 12, bx - px - pw, 1, accent if role != "change" else red)
        c.text(bx + 12, by + 8, fit(c, who, 12, bw - 110), 12, fg, "sender" if role == "body" else "meta", bold=True)
        c.text_right(bx + bw - 10, by + 9, when89(rng, k), 10, grey, "time")
        yy = lines_at(c, bx + 12, by + 30, text, 12, fg, "body" if role == "body" else "meta", bw - 24, 1.5)
        if reply:
            c.rect(bx + 12, yy + 2, bw - 24, 1, rule)
            c.text(bx + 12, yy + 10, fit(c, reply[0], 12, bw - 24), 12, fg, "meta", bold=True)
            c.text(bx + 12, yy + 30, fit(c, reply[1], 12, bw - 24), 12, fg, "meta")
        top = by + h + 14
    c.rect(0, c.h - 26, c.w, 26, accent)
    c.text(14, c.h - 21, ui(rng, k, ["第 1 页，共 3 页   %d 个字   批注：3"], ["Page 1 of 3   %d words   Comments: 3"]) % rng.randrange(300, 900),
           11, (255, 255, 255), "chrome")
    return c, k["truth"]


def cx_run_sheet_photo(rng, scale, fonts):
    """A florist's printed delivery run for the day photographed on the workbench: orders with recipients, areas
    and drivers, the sheet printed by one colleague, and a yellow sticky note pressed on it with the asker's
    handwritten request and her name under it."""
    k = content89(rng, ROUND89, SMALL89, no_size=0.15)
    c = Canvas(880, 820, scale, (241, 239, 233), fonts)
    ink = (30, 30, 34)
    pen = rng.choice([(30, 46, 120), (36, 36, 40), (20, 90, 60)])
    d = k["decoys"]
    title = pick(rng, k, ["花间集花艺 · 今日配送单"], ["WRENFIELD FLORIST · DELIVERY RUN"])
    c.text(60, 50, title, 21, ink, "meta", bold=True)
    c.text(60, 86, ui(rng, k, ["打印：{n}   12月17日 07:55"], ["Printed by {n}   17/12 07:55"]).format(n=d[0]), 12, ink, "meta")
    heads = ui(rng, k, [["单号", "时段", "收花人", "区域", "司机"]], [["Order", "Slot", "Recipient", "Area", "Driver"]])
    xs = [60, 150, 270, 480, 650]
    y = 130
    c.rect(50, y - 8, 780, 2, ink)
    for xx, h in zip(xs, heads):
        c.text(xx, y, h, 13, ink, "chrome", bold=True)
    c.rect(50, y + 26, 780, 1, ink)
    areas = pick(rng, k, [["西湖区", "滨江区", "拱墅区", "上城区"]], [["Jericho", "Summertown", "Headington", "Cowley"]])
    slots = ["09-11", "11-13", "13-15", "15-17", "17-19"]
    recipients = [d[2], d[3], d[4]]
    while len(recipients) < 6:
        name = person89(rng, k["english"])
        if name not in recipients and name not in d and name != k["asker"]:
            recipients.append(name)
    rng.shuffle(recipients)
    for i in range(7):
        yy = y + 40 + i * 38
        c.text(xs[0], yy, "H%d" % rng.randrange(2000, 2999), 13, ink, "meta")
        c.text(xs[1], yy, slots[i % 5], 13, ink, "time")
        c.text(xs[2], yy, recipients[i % 6], 13, ink, "meta")
        c.text(xs[3], yy, areas[i % 4], 13, ink, "meta")
        c.text(xs[4], yy, d[1] if i % 2 else d[5], 13, ink, "meta")
        c.rect(50, yy + 26, 780, 1, (190, 188, 180))
    y += 40 + 7 * 38 + 20
    c.text(60, y, pick(rng, k, ["每单出车前拍照，卡片别忘了塞。"], ["Photo every bouquet before it leaves; don't forget the cards."]),
           12, ink, "meta")
    # the sticky note, a little askew
    nx, nw = rng.choice([90, 330, 420]), 380
    lines = wrap(c, said(rng, k, joined=rng.random() < 0.5), 19, nw - 60)
    nh = 40 + len(lines) * 32 + 60
    ny = y + 40
    c.rect(nx + 6, ny + 6, nw, nh, (200, 196, 170))
    paper = rng.choice([(255, 236, 120), (255, 214, 150), (200, 236, 160)])
    c.rect(nx, ny, nw, nh, paper)
    c.rect(nx, ny, nw, 16, mix(paper, (0, 0, 0), 0.06))
    yy = ny + 30
    for line in lines:
        pen_text(c, HAND89, nx + 24, yy, line, 19, pen, "body")
        yy += 32
    pen_text(c, HAND89, nx + nw - 30 - c.width("—— " + k["asker"], 19), yy + 10, ("—— " if not k["english"] else "— ") + k["asker"],
             19, pen, "sender")
    photographed(c, rng)
    return c, k["truth"]


def cx_till_notices(rng, scale, fonts):
    """A stationer's till on a tablet with the notification panel pulled down over it: the sale in progress with
    the member's name and the cashier on shift behind, and over it a daily report, "X shared with you" with her note
    asking for the design work, someone mentioning the user in the rota, a low-stock alert."""
    k = paired89(rng, TILL89, [[SMALL89], [SMALL89], [SCREEN89]])
    c = Canvas(1180, 820, scale, (236, 238, 242), fonts)
    fg, grey = (30, 32, 38), (110, 114, 124)
    accent = rng.choice([(230, 110, 40), (40, 110, 220), (120, 70, 180)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 24, (20, 20, 24))
    c.text(16, 4, "10:41", 12, (255, 255, 255), "chrome", bold=True)
    c.text_right(c.w - 16, 4, "%d%%" % rng.randrange(30, 99), 11, (255, 255, 255), "chrome")
    c.rect(0, 24, c.w, 52, (255, 255, 255))
    c.text(20, 38, ui(rng, k, ["墨语文具 · 收银"], ["Nibworth · Till"]), 17, accent, "chrome", bold=True)
    c.text(300, 41, ui(rng, k, ["收银员：{n}"], ["Cashier: {n}"]).format(n=d[5]), 13, grey, "meta")
    c.rect(20, 92, 660, 710, (255, 255, 255), radius=8)
    c.text(40, 108, ui(rng, k, ["当前订单"], ["Current sale"]), 15, fg, "chrome", bold=True)
    c.text(40, 136, ui(rng, k, ["会员：{n} · 积分 %d"], ["Member: {n} · %d points"]).format(n=d[4]) % rng.randrange(200, 3000), 13,
           fg, "meta")
    goods = pick(rng, k, [["点阵手账本", "中性笔 ×3", "牛皮纸信封", "火漆印章套装", "和纸胶带"]],
                 [["Dot-grid notebook", "Gel pens x3", "Kraft envelopes", "Wax seal kit", "Washi tape"]])
    y = 180
    cur = "¥" if not k["ui_en"] else "£"
    for g in goods:
        c.text(40, y, g, 14, fg, "meta")
        c.text_right(660, y, cur + "%d.%02d" % (rng.randrange(3, 60), rng.choice([0, 50, 99])), 14, fg, "meta")
        c.rect(40, y + 30, 620, 1, (232, 234, 238))
        y += 46
    c.rect(40, 700, 620, 60, accent, radius=8)
    pay = ui(rng, k, ["收款"], ["Charge"])
    c.text(40 + (620 - c.width(pay, 18, True)) / 2, 716, pay, 18, (255, 255, 255), "chrome", bold=True)
    for i in range(12):
        c.rect(700 + (i % 3) * 156, 92 + (i // 3) * 120, 146, 110, (255, 255, 255), radius=8)
    # the dimmed till under the panel
    c.image = Image.blend(c.image, Image.new("RGB", c.image.size, (0, 0, 0)), 0.35)
    c.draw = ImageDraw.Draw(c.image)
    for item in c.drawn:
        item["role"] = "chrome" if item["role"] == "chrome" else "meta"
    px, pw = 640, 520
    c.drawn = [t for t in c.drawn if t["box"][2] < c.px(px) or t["box"][3] < c.px(24)]
    c.rect(px, 24, pw, 756, (248, 248, 250), radius=14)
    c.text(px + 24, 42, ui(rng, k, ["通知"], ["Notifications"]), 20, fg, "chrome", bold=True)
    c.text_right(px + pw - 24, 46, ui(rng, k, ["全部清除"], ["Clear all"]), 13, accent, "chrome")
    y = 86

    def card(app, when, h):
        c.rect(px + 16, y, pw - 32, h, (255, 255, 255), radius=12)
        c.rect(px + 32, y + 14, 20, 20, rng.choice(gen.AVATARS), radius=5)
        c.text(px + 60, y + 16, app, 12, grey, "chrome")
        c.text_right(px + pw - 34, y + 16, when, 11, grey, "time")
        return y + 44

    yy = card(ui(rng, k, ["收银"], ["Till"]), ui(rng, k, ["08:30"], ["8:30 AM"]), 78)
    c.text(px + 32, yy, ui(rng, k, ["昨日日结报表已生成，共 %d 笔"], ["Yesterday's takings report is ready, %d sales"])
           % rng.randrange(40, 200), 13, fg, "meta")
    y += 90
    note = said(rng, k, joined=True)
    lines = wrap(c, "“" + note + "”", 13, pw - 80)
    h = 44 + 26 + 22 + len(lines) * 20 + 16
    yy = card(ui(rng, k, ["云盘"], ["Drive"]), ui(rng, k, ["5分钟前"], ["5 min ago"]), h)
    shared = ui(rng, k, [" 共享给你一个文件"], [" shared a file with you"])
    c.text(px + 32, yy, k["asker"], 14, fg, "sender", bold=True)
    c.text(px + 32 + c.width(k["asker"], 14, True), yy, shared, 14, fg, "meta")
    c.text(px + 32, yy + 24, fit(c, ui(rng, k, ["{d}_参考.pdf"], ["{d} - references.pdf"]).format(d=k["deliverable"]), 12, pw - 80),
           12, accent, "meta")
    yy += 48
    for line in lines:
        c.text(px + 32, yy, line, 13, fg, "body")
        yy += 20
    y += h + 12
    yy = card(ui(rng, k, ["排班"], ["Rota"]), ui(rng, k, ["昨天"], ["Yesterday"]), 78)
    c.text(px + 32, yy, fit(c, ui(rng, k, ["{a} 在「下周排班」中提到了你"], ["{a} mentioned you in Next week's rota"]).format(a=d[1]), 13,
                            pw - 80), 13, fg, "meta")
    y += 90
    if y + 80 < 780:
        yy = card(ui(rng, k, ["库存"], ["Stock"]), ui(rng, k, ["昨天"], ["Yesterday"]), 78)
        c.text(px + 32, yy, fit(c, ui(rng, k, ["库存不足：{g}（剩 3）· 补货人 {n}"], ["Low stock: {g} (3 left) · reorder by {n}"])
                                .format(g=goods[rng.randrange(len(goods))], n=d[2]), 13, pw - 80), 13, fg, "meta")
    return c, k["truth"]


def cx_maker_thread(rng, scale, fonts):
    """A papercraft makers' community thread: the post's title and flair, "Posted by" the asker with her request in
    the body, votes and actions; comments under it, one from a moderator, one quoting her; the community's
    moderators in the side column and the signed-in user at the top."""
    k = paired89(rng, MAKER89, [[SMALL89], [SMALL89], [LARGE89]])
    dark = rng.random() < 0.3
    bg, panel = ((18, 20, 24), (30, 33, 38)) if dark else ((236, 238, 241), (255, 255, 255))
    fg, grey = ((222, 224, 228), (140, 146, 156)) if dark else ((28, 30, 36), (114, 118, 128))
    accent = rng.choice([(255, 90, 40), (40, 140, 200), (200, 80, 140)])
    c = Canvas(1200, 820, scale, bg, fonts)
    d = k["decoys"]
    c.rect(0, 0, c.w, 52, panel)
    c.text(24, 14, ui(rng, k, ["纸间事 · 手作社区"], ["Papercraft Corner"]), 18, accent, "chrome", bold=True)
    c.rect(340, 11, 440, 30, mix(panel, fg, 0.06), radius=15)
    c.text(358, 17, ui(rng, k, ["搜索话题"], ["Search threads"]), 13, grey, "chrome")
    c.text_right(c.w - 24, 17, d[5], 13, fg, "meta")
    x, w = 40, 780
    intro = pick(rng, k, ["我们是一家开了两年的小文具店，最近要上一批自己的产品。"],
                 ["We're a two-year-old stationery shop about to launch our own range."])
    ask = said(rng, k, joined=rng.random() < 0.5)
    outro = pick(rng, k, ["预算可谈，私信我。"], ["Budget's flexible, DM me."])
    body_h = sum(len(wrap(c, t, 14, w - 80)) for t in (intro, ask, outro)) * 23 + 12
    ch = max(200, 144 + body_h + 34)
    c.rect(x, 70, w, ch, panel, radius=8)
    c.text(x + 16, 86, "▲", 14, accent, "chrome")
    c.text(x + 13, 108, str(rng.randrange(5, 120)), 13, fg, "chrome", bold=True)
    c.text(x + 16, 130, "▼", 14, grey, "chrome")
    bx = x + 56
    board = ui(rng, k, ["店主互助区"], ["Shop owners"])
    c.text(bx, 84, board, 12, fg, "chrome", bold=True)
    posted = ui(rng, k, ["  ·  发帖人 "], ["  ·  Posted by "])
    px = bx + c.width(board, 12, True)
    c.text(px, 84, posted, 12, grey, "chrome")
    px += c.width(posted, 12)
    c.text(px, 84, k["asker"], 12, grey, "sender")
    c.text(px + c.width(k["asker"], 12) + 8, 84, "· " + when89(rng, k), 12, grey, "time")
    flair = ui(rng, k, ["求设计"], ["Request"])
    fx = chip(c, bx, 108, flair, 11, (255, 255, 255), accent, "chrome")
    title = pick(rng, k, ["小店开业，想找人帮忙做{d}", "有偿：{d}"], ["Small shop looking for help with a {d}", "Paid: {d}"])
    c.text(fx + 4, 106, fit(c, title.format(d=k["deliverable"]), 18, w - (fx - x) - 30), 18, fg, "meta", bold=True)
    y = 144
    y = lines_at(c, bx, y, intro, 14, fg, "meta", w - 80) + 4
    y = lines_at(c, bx, y, ask, 14, fg, "body", w - 80, 1.6) + 4
    y = lines_at(c, bx, y, outro, 14, fg, "meta", w - 80)
    c.text(bx, 70 + ch - 34, ui(rng, k, ["%d 条评论   分享   收藏"], ["%d comments   Share   Save"]) % rng.randrange(4, 30), 12, grey,
           "chrome")
    y = 70 + ch + 24
    comments = [(d[0], ui(rng, k, ["版主"], ["MOD"]), pick(rng, k, ["提醒：有偿需求请写清预算和交付方式。"],
                                                          ["Reminder: paid requests need a budget and how files are delivered."]),
                 None),
                (d[1], None, pick(rng, k, ACKS89, EN_ACKS89), ui(rng, k, ["回复 {n}："], ["Replying to {n}: "]).format(n=k["asker"])),
                (d[2], None, pick(rng, k, ["{n} 去年做的那套就很好看，可以问问".format(n=d[3]), "楼上+1"],
                                  ["{n} did a lovely set last year, try them".format(n=d[3]), "Following this"]), None)]
    for who, badge, text, quote in comments:
        if y + 90 > c.h:
            break
        dot(c, x, y, 28, rng, who)
        c.text(x + 38, y + 4, who, 12, fg, "meta", bold=True)
        if badge:
            chip(c, x + 46 + c.width(who, 12, True), y + 1, badge, 10, (255, 255, 255), (40, 160, 90), "chrome")
        yy = y + 28
        if quote:
            c.rect(x + 38, yy, 2, 20, grey)
            c.text(x + 48, yy + 2, fit(c, quote + said(rng, k, joined=True), 12, w - 80), 12, grey, "meta")
            yy += 28
        yy = lines_at(c, x + 38, yy, text, 14, fg, "meta", w - 60, 1.5)
        c.text(x + 38, yy + 2, ui(rng, k, ["▲ 赞   回复"], ["▲ Vote   Reply"]), 11, grey, "chrome")
        y = yy + 34
    sx = x + w + 24
    sw = c.w - sx - 24
    c.rect(sx, 70, sw, 300, panel, radius=8)
    c.text(sx + 16, 86, ui(rng, k, ["关于本区"], ["About this board"]), 14, fg, "chrome", bold=True)
    lines_at(c, sx + 16, 116, pick(rng, k, ["文具店主交流进货、陈列和设计外包。"], ["Stationery shop owners on stock, display and commissions."]),
             12, grey, "meta", sw - 32)
    c.text(sx + 16, 190, ui(rng, k, ["版主"], ["Moderators"]), 13, fg, "chrome", bold=True)
    for i, m in enumerate((d[0], d[4])):
        c.text(sx + 16, 216 + i * 24, fit(c, m, 12, sw - 32), 12, accent, "meta")
    return c, k["truth"]


LOOKS89 = {name[3:]: f for name, f in globals().items() if name.startswith("cx_")}


if __name__ == "__main__":
    novel.main_of(LOOKS89, "novel89.")
