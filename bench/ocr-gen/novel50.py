#!/usr/bin/python3 -B
"""A fiftieth group of screens, all from cross-border teams working in two
languages (a factory's mail thread with an overseas buyer about cartons, an
agency's bilingual team channel, a Hong Kong office memo in traditional
characters, a cafe chain's regional managers' chat, a partner's English mail
answered in Chinese, a freelance designer's messenger chat with a client
abroad, a bilingual school's notice request form, an importer's label order
sheet photographed on a desk), with names, deliverables, asks, sizes,
deadlines, labels and chatter of their own.

These looks and this vocabulary train no model but the requester's and the size and
deadline one, and those only up to its last trained group
(gen.novel_trainable); a later group's score is a check of how far the engine
reads screens it was not fitted to.

  /usr/bin/python3 -B novel50.py --out DIR [--seed novel50] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel50.<look>", held out), so score.py reads the set
unchanged.
"""

import novel
from draw import Canvas
from novel import bubble, chip, dot, due, lines_at, mix, pick, request_text2
from novel5 import fit, ui
from novel16 import field, photographed

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

SURNAMES50 = "陈林黄张李吴周郭"
RARE50 = "仉"
GIVEN50 = ["家骏", "志豪", "雅婷", "宛蓉", "秉坤", "冠廷", "佩珊", "建邦", "柏霖", "嘉欣", "少卿", "颂恩"]
EN_FIRST50 = ["Thandiwe", "Leopoldine", "Giulia", "Annelise", "Ruaridh", "Yevgenia", "Dorotea", "Lisandro"]
EN_LAST50 = ["Dufresne", "Takeda", "Vukovic", "Amundsen", "Kipruto", "Corcoran", "Esterhazy", "Lomax", "Pellegrino",
             "Szczepanski", "Hallgrimsson", "Uchenna"]
PINYIN50 = ["Chen Jiajun", "Huang Zhihao", "Lin Yating", "Zhou Wanrong", "Guo Bingkun", "Wu Songen"]

FACTORY50 = ([("外箱唛头", "唛头"), ("彩盒包装", "彩盒")], [("carton shipping marks", "shipping marks"),
                                                    ("retail gift box", "gift box")])
AGENCY50 = ([("双语活动主视觉", "主视觉"), ("小红书封面图", "小红书封面")], [("bilingual campaign key visual", "key visual"),
                                                            ("launch social tiles", "social tiles")])
MEMO50 = ([("週年慶海報", "週年慶海報"), ("辦公室指示牌", "指示牌")], [("anniversary poster", "anniversary poster"),
                                                       ("office wayfinding signs", "wayfinding signs")])
CAFE50 = ([("冬季新品桌卡", "新品桌卡"), ("门店橱窗贴", "橱窗贴")], [("winter drinks table tent", "table tent"),
                                                     ("shopfront window decal", "window decal")])
PARTNER50 = ([("联名款包装", "联名款包装"), ("展会易拉宝", "易拉宝")], [("co-branded pack", "co-branded pack"),
                                                       ("trade show roll-up", "roll-up")])
CLIENT50 = ([("餐厅菜单", "菜单"), ("品牌名片", "名片")], [("restaurant menu", "menu"), ("set of business cards", "business cards")])
SCHOOL50 = ([("开放日双语通知", "开放日通知"), ("中英文毕业典礼节目单", "节目单")], [("open day notice", "open day notice"),
                                                            ("graduation programme", "graduation programme")])
LABEL50 = ([("中文背标", "中文背标"), ("进口食品贴标", "贴标")], [("Chinese back label", "back label"),
                                                  ("import sticker label", "sticker label")])
ASKS50 = ["{d}麻烦你们出一版", "想请设计那边做一下{d}", "{d}要重新设计，拜托了", "{d}帮忙排一下期", "{d}能不能这周安排上"]
TRAD_ASKS50 = ["{d}煩請設計部協助製作", "麻煩幫忙設計{d}", "{d}需要重新設計，謝謝", "請安排同事跟進{d}"]
EN_ASKS50 = ["Can your team mock up the {d}?", "We'd need a {d} designed", "Looking for someone to do the {d}",
             "Would you be able to redo our {d}?", "Need artwork for the {d}"]
SIZES50 = [("85×54mm", "85mm×54mm"), ("A5 双面", "A5"), ("60×160cm", "60cm×160cm"), ("8×12厘米", "8cm×12cm"),
           ("1080×1350", "1080×1350"), ("宽45 高30 厘米", "45cm×30cm")]
EN_SIZES50 = [("85 x 54 mm", "85mm×54mm"), ("A5 double-sided", "A5"), ("80cm x 200cm", "80cm×200cm"),
              ("1080 x 1350 px", "1080×1350"), ("45 by 30 cm", "45cm×30cm")]
SIZE_FORMS50 = ["尺寸{s}", "做{s}的", "规格：{s}"]
EN_SIZE_FORMS50 = ["size {s}", "at {s}", "it's {s}"]
DEADLINES50 = [("圣诞节前", "圣诞节"), ("下周二中午", "下周二中午"), ("12月30号", "12月30号"), ("工厂放假前", "工厂放假"),
               ("春节放假前", "春节放假"), ("这周五", "这周五")]
EN_DEADLINES50 = [("before Christmas", "Christmas"), ("by next Tuesday noon", "next Tuesday noon"),
                  ("by 30 Dec", "30 Dec"), ("before the 8th", "the 8th"),
                  ("before Chinese New Year", "Chinese New Year"), ("by Friday your time", "Friday your time")]
DEADLINE_FORMS50 = ["{t}要定稿", "最好{t}给到", "{t}前发我", "{t}要上架"]
EN_DEADLINE_FORMS50 = ["final {t}", "we need it {t}", "files {t} please", "has to be printed {t}"]
CHATTER50 = ["报关单我下午发过去", "汇率又涨了", "样品寄出了，单号稍后给", "明天台风，可能居家办公"]
EN_CHATTER50 = ["Customs paperwork is on its way", "Sample shipped, tracking to follow", "Happy holidays everyone!",
                "Our office is closed Monday"]
ACKS50 = ["收到，我跟设计说", "OK 没问题", "好的，晚点给你报价", "明白，先出两个方向"]
EN_ACKS50 = ["Got it, will loop in design", "No problem", "Sure, quote to follow", "Understood, two options first"]


def person50(rng, english=False):
    r = rng.random()
    if english and r < 0.75 or not english and r < 0.08:
        first = rng.choice(EN_FIRST50)
        return first + (" " + rng.choice(EN_LAST50) if rng.random() < 0.6 else "")
    if r < 0.22:  # pinyin, or an English first name with a Chinese surname as cross-border staff sign
        return rng.choice(PINYIN50) if rng.random() < 0.5 else rng.choice(EN_FIRST50) + " " + rng.choice(PINYIN50).split()[0]
    surname = RARE50 if rng.random() < 0.015 else rng.choice(SURNAMES50)
    return surname + rng.choice(GIVEN50)


def mend50(form, deadline_text):
    """"{t}前" after a span already ending in "前" would say it twice."""
    return "{t}发我" if form == "{t}前发我" and deadline_text.endswith("前") else form


WORDS50 = dict(person=person50, asks=(ASKS50, EN_ASKS50), sizes=(SIZES50, EN_SIZES50), deadlines=(DEADLINES50, EN_DEADLINES50),
               size_forms=(SIZE_FORMS50, EN_SIZE_FORMS50), deadline_forms=(DEADLINE_FORMS50, EN_DEADLINE_FORMS50),
               mend=mend50)


def content50(rng, deliverables, no_size=0.12, no_deadline=0.1, asks=None):
    """content() in this group's words with a look's own deliverables; mixed screens are common here."""
    words = dict(WORDS50, deliverables=deliverables)
    if asks:
        words["asks"] = (asks, EN_ASKS50)
    k = novel.content_in(rng, words, no_size, no_deadline)
    novel.mix_ui(rng, k, EN_FIRST50, EN_LAST50, (1, 3), share=0.3)
    return k


theme50 = novel.theme_of(((22, 24, 28), (34, 37, 43), (228, 230, 234), (146, 150, 158)),
                         ((242, 243, 246), (255, 255, 255), (30, 32, 36), (112, 116, 124)))


# ---------------------------------------------------------------- looks

def bx_factory_mail(rng, scale, fonts):
    """A factory's sales rep reads the overseas buyer's mail about carton artwork: a mail list on the left, the open
    mail with From, To and Cc, the buyer's ask and signature, and the factory's earlier reply quoted below."""
    k = content50(rng, FACTORY50)
    bg, panel, fg, grey = theme50(rng, 0.25)
    c = Canvas(1280, 760, scale, bg, fonts)
    d = k["decoys"]
    c.rect(0, 0, 300, c.h, mix(panel, fg, 0.04))
    c.text(20, 18, ui(rng, k, ["收件箱 (%d)"], ["Inbox (%d)"]) % rng.randrange(3, 80), 15, fg, "chrome", bold=True)
    for i, who in enumerate([k["asker"], d[4], d[5], d[2]]):
        y = 60 + i * 72
        if i == 0:
            c.rect(0, y - 8, 300, 70, mix(panel, (60, 120, 220), 0.15))
        c.text(20, y, fit(c, who, 13, 250), 13, fg, "meta", bold=i == 0)
        c.text(20, y + 22, fit(c, pick(rng, k, ["RE: PO#%d 大货进度", "验货报告", "FW: 报价单"],
                                       ["RE: PO#%d schedule", "Inspection report", "FW: quotation"]).replace("%d", "4471"),
                                  12, 260), 12, grey, "meta")
    x = 330
    subject = pick(rng, k, ["PO#{n} 包装设计需求"], ["PO#{n} packaging artwork"]).format(n=rng.randrange(3000, 9999))
    c.text(x, 24, subject, 19, fg, "chrome", bold=True)
    rows = [(ui(rng, k, ["发件人"], ["From"]), k["asker"], "sender"), (ui(rng, k, ["收件人"], ["To"]), d[0], "meta"),
            (ui(rng, k, ["抄送"], ["Cc"]), "%s; %s" % (d[1], d[2]), "meta"),
            (ui(rng, k, ["日期"], ["Date"]), "2026-12-%02d 03:%02d" % (rng.randrange(1, 17), rng.randrange(60)), "time")]
    for i, (label, value, role) in enumerate(rows):
        field(c, x, 64 + i * 26, label, value, 13, fg, grey, role, 64)
    c.rect(x, 174, c.w - x - 30, 1, mix(bg, fg, 0.2))
    c.text(x, 192, pick(rng, k, ["{n}你好，"], ["Hi {n},"]).format(n=d[0]), 15, fg, "meta")
    y = lines_at(c, x, 226, request_text2(rng, k, joined=rng.random() < 0.5), 15, fg, "body", c.w - x - 60, 1.6) + 12
    y = lines_at(c, x, y, pick(rng, k, ["条码和箱规见附件。"], ["Barcodes and carton specs attached."]), 15, fg, "meta",
                 c.w - x - 60) + 22
    for i, line in enumerate([pick(rng, k, ["谢谢"], ["Cheers,", "Kind regards,"]), k["asker"],
                              pick(rng, k, ["采购部"], ["Sourcing Manager", "Buyer, Homeware"])]):
        c.text(x, y + i * 24, line, 14, fg if i < 2 else grey, "sender" if i == 1 else "meta")
    y += 100
    c.rect(x, y, 3, 90, grey)
    c.text(x + 16, y, ui(rng, k, ["在 12月%d日，{p} 写道："], ["On %d Dec, {p} wrote:"]).replace("{p}", d[0])
           % rng.randrange(1, 17), 12, grey, "meta")
    lines_at(c, x + 16, y + 24, pick(rng, k, ["大货下周完成，请确认包装文件。"], ["Bulk finishes next week, please confirm the artwork."]),
             13, grey, "meta", c.w - x - 80)
    return c, k["truth"]


def bx_agency_channel(rng, scale, fonts):
    """An agency's bilingual team channel on a desktop: a channel list, the account lead posting the client's ask in
    two languages, colleagues replying in threads, a pinned message by someone else at the top."""
    k = content50(rng, AGENCY50)
    bg, panel, fg, grey = theme50(rng, 0.45)
    c = Canvas(1220, 780, scale, bg, fonts)
    d = k["decoys"]
    side = (44, 30, 60) if rng.random() < 0.5 else (30, 50, 70)
    c.rect(0, 0, 230, c.h, side)
    c.text(18, 18, "Studio Nord·北", 16, (255, 255, 255), "chrome", bold=True)
    for i, ch in enumerate(["# general", "# client-shanghai", "# 设计组", "# random", "# billing"]):
        c.text(18, 64 + i * 30, ch, 13, (255, 255, 255) if i == 1 else (190, 180, 200), "chrome", bold=i == 1)
    c.text(18, 240, ui(rng, k, ["私信"], ["Direct messages"]), 12, (190, 180, 200), "chrome")
    for i, who in enumerate([d[4], d[5]]):
        c.text(30, 268 + i * 26, "● " + fit(c, who, 12, 180), 12, (220, 220, 230), "meta")
    x = 254
    c.text(x, 18, "# client-shanghai", 17, fg, "chrome", bold=True)
    c.rect(x, 52, c.w - x - 20, 34, mix(panel, (240, 200, 60), 0.18), radius=4)
    c.text(x + 12, 60, fit(c, ui(rng, k, ["置顶 · {p}：客户资料都在共享盘"], ["Pinned by {p}: client files on the drive"])
                           .replace("{p}", d[0]), 12, c.w - x - 60), 12, fg, "meta")
    msgs = [(d[1], pick(rng, k, CHATTER50, EN_CHATTER50), "meta"),
            (k["asker"], request_text2(rng, k, joined=rng.random() < 0.5), "body"),
            (d[2], "@%s %s" % (k["asker"], pick(rng, k, ACKS50, EN_ACKS50)), "meta")]
    if rng.random() < 0.5:
        msgs.insert(2, (k["asker"], pick(rng, k, ["(EN) Client wants it in both languages."],
                                         ["(中文) 客户要中英两版。"]), "meta"))
    y, minute = 110, rng.randrange(60, 300)
    for who, text, role in msgs:
        minute += rng.randrange(1, 40)
        dot(c, x, y, 36, rng, who)
        c.text(x + 48, y, who, 14, fg, "sender" if role == "body" else "meta", bold=True)
        c.text(x + 56 + c.width(who, 14, True), y + 2, "%d:%02d PM" % divmod(minute, 60), 11, grey,
               "time")
        y = lines_at(c, x + 48, y + 24, text, 14, fg, role, c.w - x - 100, 1.5) + 10
        if who == d[2] and rng.random() < 0.6:
            c.text(x + 48, y, ui(rng, k, ["%d 条回复"], ["%d replies"]) % rng.randrange(2, 9), 12, (60, 120, 220), "chrome")
            y += 24
        y += 14
    c.rect(x, c.h - 64, c.w - x - 20, 44, panel, radius=6, outline=mix(panel, fg, 0.2))
    c.text(x + 14, c.h - 52, ui(rng, k, ["发消息到 #client-shanghai"], ["Message #client-shanghai"]), 13, grey, "chrome")
    return c, k["truth"]


def bx_trad_memo(rng, scale, fonts):
    """A Hong Kong office's internal memo in traditional characters: To, From, cc and date rows in the head, the body
    asking the design team for work, and a distribution list at the foot; about one in three is scanned."""
    k = content50(rng, MEMO50, asks=TRAD_ASKS50)
    c = Canvas(900, 760, scale, (252, 252, 250), fonts)
    d = k["decoys"]
    fg, grey = (25, 25, 25), (100, 100, 100)
    title = ui(rng, k, ["內部備忘錄"], ["INTERNAL MEMO"])
    c.text(c.w / 2 - c.width(title, 26, True) / 2, 60, title, 26, fg, "chrome", bold=True)
    c.text(c.w / 2 - 120, 100, "MEMORANDUM · 備忘", 13, grey, "chrome")
    rows = [(ui(rng, k, ["致"], ["To"]), ui(rng, k, ["設計部 {p}"], ["Design, attn. {p}"]).replace("{p}", d[0]), "meta"),
            (ui(rng, k, ["發件人"], ["From"]), k["asker"], "sender"),
            (ui(rng, k, ["副本"], ["cc"]), "%s, %s" % (d[1], d[2]), "meta"),
            (ui(rng, k, ["日期"], ["Date"]), ui(rng, k, ["2026年12月%d日"], ["%d December 2026"]) % rng.randrange(1, 17), "time"),
            (ui(rng, k, ["事由"], ["Re"]), k["deliverable"], "meta")]
    for i, (label, value, role) in enumerate(rows):
        field(c, 80, 160 + i * 34, label + ("：" if not k["ui_en"] else ":"), value, 16, fg, grey, role, 90)
    c.rect(80, 340, c.w - 160, 2, fg)
    y = lines_at(c, 80, 370, request_text2(rng, k, joined=True), 17, fg, "body", c.w - 170, 1.7) + 20
    y = lines_at(c, 80, y, pick(rng, k, ["如有查詢，請致電內線。", "文字稿稍後由市場部提供。"],
                                ["Copy will follow from Marketing.", "Please call if anything is unclear."]), 16, fg, "meta",
                 c.w - 170, 1.7) + 60
    c.text(80, y, ui(rng, k, ["分發：人事部、行政部、{p}"], ["Distribution: HR, Admin, {p}"]).replace("{p}", d[3]), 14, grey, "meta")
    c.text(80, c.h - 60, "Ref: ADM/%02d/%03d" % (rng.randrange(1, 13), rng.randrange(1, 400)), 12, grey, "meta")
    if rng.random() < 0.35:
        photographed(c, rng)
    return c, k["truth"]


def bx_cafe_region(rng, scale, fonts):
    """A cafe chain's regional managers' chat on a phone: store managers posting sales and photos, the area manager
    asking head office's designer for the store material, and a colleague quoting her reply."""
    k = content50(rng, CAFE50)
    bg, panel, fg, grey = theme50(rng, 0.35)
    c = Canvas(430, 900, scale, bg, fonts)
    d = k["decoys"]
    c.text(20, 12, "%d:%02d" % (rng.randrange(7, 23), rng.randrange(60)), 13, fg, "chrome", bold=True)
    c.rect(0, 40, c.w, 52, panel)
    group = ui(rng, k, ["华南区店长群 (%d)"], ["South China store leads (%d)"]) % rng.randrange(8, 60)
    c.text(16, 56, "‹  " + fit(c, group, 16, c.w - 80), 16, fg, "chrome", bold=True)
    other = mix(panel, fg, 0.07)
    y = 110
    c.text(c.w / 2 - 40, y, ui(rng, k, ["昨天 21:14"], ["Yesterday 9:14 PM"]), 11, grey, "time")
    y += 30
    say = [(d[0], pick(rng, k, ["天河店今日营业额破万", "新到的燕麦奶不够用"], ["Record day at the mall store!",
                                                                  "Oat milk running short"]), "meta"),
           (d[1], pick(rng, k, CHATTER50, EN_CHATTER50), "meta"),
           (k["asker"], request_text2(rng, k, joined=rng.random() < 0.6), "body")]
    for who, text, role in say:
        dot(c, 14, y, 36, rng, who)
        c.text(58, y, who, 12, grey, "sender" if role == "body" else "meta")
        y = bubble(c, 58, y + 18, text, 14, 300, fg, other, role) + 16
    if rng.random() < 0.7:
        quote = "%s: %s" % (k["asker"], fit(c, k["ask"], 11, 220))
        bubble(c, 0, y, pick(rng, k, ACKS50, EN_ACKS50), 14, 260, (20, 20, 20), (149, 236, 105), "meta", right=c.w - 14,
               head=quote, head_colour=(70, 90, 70))
    c.rect(0, c.h - 60, c.w, 60, panel)
    c.rect(14, c.h - 48, c.w - 80, 36, mix(panel, fg, 0.06), radius=6)
    return c, k["truth"]


def bx_mixed_reply(rng, scale, fonts):
    """A partner's English mail answered in Chinese inside a web mail client: the newest reply from the partner's
    China office on top, the overseas partner's original ask quoted under it, the ask's sender in the quote's header."""
    k = content50(rng, PARTNER50)
    bg, panel, fg, grey = theme50(rng, 0.2)
    c = Canvas(1200, 820, scale, bg, fonts)
    d = k["decoys"]
    c.rect(0, 0, c.w, 54, (30, 90, 170))
    c.text(24, 16, "Mail · 邮件", 17, (255, 255, 255), "chrome", bold=True)
    c.rect(24, 74, c.w - 48, 730, panel, radius=4)
    c.text(48, 92, "Re: " + pick(rng, k, ["联名合作物料"], ["Co-branding materials"]), 20, fg, "chrome", bold=True)
    field(c, 48, 134, ui(rng, k, ["发件人"], ["From"]), d[0], 13, fg, grey, "meta", 70)
    field(c, 48, 160, ui(rng, k, ["收件人"], ["To"]), "%s; %s" % (k["asker"], d[1]), 13, fg, grey, "meta", 70)
    lines_at(c, 48, 198, pick(rng, k, ["收到，我们这边设计同事{p}会跟进，先出初稿给您看。"],
                              ["收到，设计由{p}跟进，初稿出来再发您。"]).replace("{p}", d[2]), 15, fg, "meta", c.w - 140,
             1.6)
    c.text(48, 262, d[0], 14, fg, "meta")
    y = 310
    c.rect(48, y, c.w - 96, 1, mix(panel, fg, 0.2))
    hdr = "On %d Dec 2026, at %d:%02d, %s wrote:" % (rng.randrange(1, 17), rng.randrange(8, 12), rng.randrange(60),
                                                      k["asker"])
    c.text(48, y + 18, fit(c, hdr, 13, c.w - 120), 13, grey, "sender")
    c.rect(48, y + 48, 3, 220, mix(panel, fg, 0.3))
    yy = lines_at(c, 66, y + 52, "Hi %s," % d[0], 14, fg, "meta", c.w - 160) + 8
    yy = lines_at(c, 66, yy, request_text2(rng, k, joined=rng.random() < 0.5), 14, fg, "body", c.w - 160, 1.6) + 10
    yy = lines_at(c, 66, yy, "Our logo files are in the shared folder. %s from our side will approve." % d[3], 14, fg, "meta",
                  c.w - 160, 1.6) + 16
    for i, line in enumerate(["Best,", k["asker"], rng.choice(["Partnerships Lead", "Head of Brand, EMEA"])]):
        c.text(66, yy + i * 22, line, 13, fg if i < 2 else grey, "sender" if i == 1 else "meta")
    return c, k["truth"]


def bx_abroad_dm(rng, scale, fonts):
    """A freelance designer's messenger on a desktop, chatting with a client abroad: a contact list with unread
    counts, the client's local time under her name, the client's ask in grey bubbles and the designer's in green."""
    k = content50(rng, CLIENT50)
    bg, panel, fg, grey = theme50(rng, 0.4)
    c = Canvas(1100, 760, scale, bg, fonts)
    d = k["decoys"]
    c.rect(0, 0, 280, c.h, mix(panel, fg, 0.03))
    c.rect(16, 16, 248, 32, mix(panel, fg, 0.07), radius=6)
    c.text(28, 24, ui(rng, k, ["搜索"], ["Search"]), 12, grey, "chrome")
    for i, who in enumerate([k["asker"], d[0], d[1], d[4]]):
        y = 70 + i * 64
        if i == 0:
            c.rect(0, y - 8, 280, 62, mix(panel, (40, 170, 90), 0.12))
        dot(c, 16, y, 40, rng, who)
        c.text(66, y + 2, fit(c, who, 13, 160), 13, fg, "meta", bold=True)
        c.text(66, y + 24, fit(c, pick(rng, k, ["[图片]", "好的", "报价收到"], ["[Photo]", "ok!", "Invoice received"]), 12, 160),
               12, grey, "meta")
        if i and rng.random() < 0.5:
            chip(c, 240, y + 6, "%d" % rng.randrange(1, 9), 10, (255, 255, 255), (220, 60, 60), "chrome")
    x = 300
    c.text(x, 18, k["asker"], 16, fg, "sender", bold=True)
    c.text(x, 42, ui(rng, k, ["对方当地时间 %d:%02d"], ["Local time %d:%02d"]) % (rng.randrange(1, 12), rng.randrange(60)), 11,
           grey, "time")
    c.rect(x - 20, 66, c.w - x + 20, 1, mix(bg, fg, 0.15))
    other, mine = mix(panel, fg, 0.08), (149, 236, 105)
    y = 90
    msgs = [(False, pick(rng, k, ["你好，朋友介绍来的", "Hi! 我们在墨尔本开了家店"], ["Hello! Got your name from a friend",
                                                                   "Hi, we're opening a place in Lisbon"]), "meta"),
            (False, request_text2(rng, k, joined=rng.random() < 0.5), "body"),
            (True, pick(rng, k, ACKS50, EN_ACKS50), "meta"),
            (True, pick(rng, k, ["我这边报价发给{p}了"], ["I'll send the quote via {p}"]).replace("{p}", d[2]), "meta")]
    for right, text, role in msgs:
        if right:
            y = bubble(c, 0, y, text, 14, 420, (20, 20, 20), mine, role, right=c.w - 24) + 14
        else:
            y = bubble(c, x, y, text, 14, 460, fg, other, role) + 14
    c.rect(x - 20, c.h - 90, c.w - x + 20, 90, panel)
    c.text(x, c.h - 70, ui(rng, k, ["输入消息"], ["Type a message"]), 13, grey, "chrome")
    return c, k["truth"]


def bx_school_notice(rng, scale, fonts):
    """A bilingual school's design request form as the comms office sees it in the admin system: the requesting
    teacher and department in the form, the head of year and the homeroom teachers named as others."""
    k = content50(rng, SCHOOL50)
    bg, panel, fg, grey = theme50(rng, 0.15)
    c = Canvas(1180, 640, scale, bg, fonts)
    d = k["decoys"]
    navy = (20, 40, 90)
    c.rect(0, 0, c.w, 60, navy)
    c.text(24, 18, "Riverside Bilingual School · 河畔双语学校", 17, (255, 255, 255), "chrome", bold=True)
    c.text_right(c.w - 24, 22, "%s | Logout" % d[5], 12, (200, 210, 230), "meta")
    c.rect(24, 80, c.w - 48, 540, panel, radius=6)
    c.text(48, 100, ui(rng, k, ["宣传设计需求单 / Design Request"], ["Design Request / 宣传设计需求单"]), 19, fg, "chrome", bold=True)
    rows = [(ui(rng, k, ["申请老师"], ["Requested by"]), k["asker"], "sender"),
            (ui(rng, k, ["学部"], ["Division"]), pick(rng, k, ["小学部", "国际部 IB"], ["Primary", "Secondary (IB)"]), "meta"),
            (ui(rng, k, ["年级组长"], ["Head of Year"]), d[0], "meta"),
            (ui(rng, k, ["需求内容"], ["Item"]), k["deliverable"], "meta"),
            (ui(rng, k, ["尺寸"], ["Size"]), k["size_text"] or "—", "body" if k["size_text"] else "meta"),
            (ui(rng, k, ["使用日期"], ["Needed by"]), due(k) or "—", "body" if due(k) else "meta")]
    for i, (label, value, role) in enumerate(rows):
        x, y = 48 + (i % 2) * 550, 150 + (i // 2) * 46
        c.rect(x, y - 10, 530, 38, None, outline=mix(panel, fg, 0.15))
        field(c, x + 10, y, label, value, 14, fg, grey, role, 130)
    c.text(48, 300, ui(rng, k, ["说明 Notes"], ["Notes 说明"]), 14, grey, "chrome", bold=True)
    y = lines_at(c, 48, 328, request_text2(rng, k, joined=True), 15, fg, "body", c.w - 120, 1.6) + 14
    y = lines_at(c, 48, y, pick(rng, k, ["中英文各一版，英文稿由外教{p}校对。"], ["English copy will be proofread by {p}."])
                 .replace("{p}", d[1]), 14, grey, "meta", c.w - 120) + 30
    c.text(48, y, ui(rng, k, ["班主任"], ["Homeroom teachers"]), 13, grey, "chrome")
    xx = 180
    for who in d[2:5]:
        xx = chip(c, xx, y - 2, who, 12, fg, mix(panel, fg, 0.08), "meta") + 8
    chip(c, c.w - 250, c.h - 70, ui(rng, k, ["受理"], ["Accept"]), 14, (255, 255, 255), navy, "chrome")
    chip(c, c.w - 160, c.h - 70, ui(rng, k, ["退回"], ["Return"]), 14, fg, mix(panel, fg, 0.08), "chrome")
    return c, k["truth"]


def bx_label_order(rng, scale, fonts):
    """An importer's printed label order sheet, filled in by pen and photographed on a desk: the ordering buyer in
    the form, the supplier's contact and the customs broker named elsewhere, a stamp in the corner."""
    k = content50(rng, LABEL50)
    c = Canvas(900, 760, scale, (250, 249, 244), fonts)
    d = k["decoys"]
    ink = rng.choice([(30, 40, 130), (20, 20, 30)])
    fg, grey = (40, 40, 40), (110, 110, 110)
    title = ui(rng, k, ["进口商品标签制作委托单"], ["Import Label Artwork Order"])
    c.text(c.w / 2 - c.width(title, 22, True) / 2, 46, title, 22, fg, "chrome", bold=True)
    c.text(60, 98, "Order No. IL-%04d" % rng.randrange(1, 9999), 13, grey, "meta")
    c.text_right(c.w - 60, 98, ui(rng, k, ["供应商联系人：{p}"], ["Supplier contact: {p}"]).replace("{p}", d[0]), 13, grey, "meta")
    rows = [(ui(rng, k, ["委托人"], ["Ordered by"]), k["asker"], "sender"),
            (ui(rng, k, ["品名"], ["Product"]), pick(rng, k, ["意大利橄榄油", "智利红酒", "新西兰蜂蜜"],
                                                    ["Olive oil", "Chilean red", "Manuka honey"]), "meta"),
            (ui(rng, k, ["要求"], ["Request"]), k["ask"], "body"),
            (ui(rng, k, ["规格"], ["Size"]), k["size_text"], "body"),
            (ui(rng, k, ["交稿日期"], ["Due"]), due(k), "body"),
            (ui(rng, k, ["报关行"], ["Customs broker"]), d[1], "meta")]
    y = 136
    for label, value, role in rows:
        lines = novel.wrap(c, value, 20, 560) if value else [""]
        h = max(58, 32 * len(lines) + 26)
        c.rect(60, y, c.w - 120, h, None, outline=fg)
        c.rect(60, y, 170, h, None, outline=fg)
        c.text(74, y + 18, label, 15, fg, "chrome")
        for i, line in enumerate(lines):
            c.text(248, y + 14 + i * 32, line, 20, ink, role if value else "meta")
        y += h
    c.text(60, y + 30, ui(rng, k, ["审核：{p}"], ["Checked: {p}"]).replace("{p}", d[2]), 16, fg, "meta")
    c.text(60, y + 66, ui(rng, k, ["2026年12月%d日"], ["%d Dec 2026"]) % rng.randrange(1, 17), 15, grey, "time")
    cx, cy = c.w - 240, y + 30
    c.draw.ellipse([c.px(cx), c.px(cy), c.px(cx + 150), c.px(cy + 150)], outline=(200, 40, 40), width=c.px(3))
    c.text(cx + 30, cy + 62, ui(rng, k, ["业务专用章"], ["RECEIVED"]), 16, (200, 40, 40), "chrome")
    photographed(c, rng)
    return c, k["truth"]


LOOKS50 = {name[3:]: f for name, f in globals().items() if name.startswith("bx_")}


if __name__ == "__main__":
    novel.main_of(LOOKS50, "novel50.")
