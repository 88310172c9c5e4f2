#!/usr/bin/python3 -B
"""A hundred-and-fortieth group of screens, all from coffee roasters and
specialty cafés (the bar team's group chat on a phone with a shift swap card
in it, a head of coffee's forwarded mail open in a webmail thread with the
green coffee importer's mail under it, the season's cupping notes in an
online document with its comment column, the web shop's admin open on a
customer's order with her note, the bar's handover notebook photographed on
the counter, a direct chat on a phone with a voice message turned into text,
the store materials board with one card's panel open, the roast logger's
curve with a team chat's toasts over it), with names, deliverables, asks,
sizes, deadlines, labels and chatter of their own.

For evaluation only: these looks and this vocabulary are never trained or
tuned on, so the score on them is a check of how far the engine reads screens
it was not fitted to. Keep this file out of every training command; score
the set once.

  /usr/bin/python3 -B novel140.py --out DIR [--seed novel140] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel140.<look>", held out), so score.py reads the set
unchanged.
"""

import math

import gen
import novel
from draw import Canvas
from novel import asked, bubble, capital, chip, face, lines_at, mix, pick, wrap
from novel5 import comment_cards, fit, share_bar, timeline, ui
from novel16 import chat_end, chat_feed, in_pen, named, pen_text, photographed

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

COMMON140 = "麦关华安燕卫景宁"
RARE140 = "呙鄯"
GIVEN140 = ["焙宁", "醇予", "栗言", "棕雨", "可萃", "岚焙", "萃然", "苦禾", "萃雯", "晓焙", "研香", "予焙", "栗棠"]
EN_FIRST140 = ["Fulvio", "Amadeo", "Ettore", "Serafino", "Gualtiero", "Ermelinda", "Geltrude", "Brunilde"]
EN_LAST140 = ["Slingsby", "Shillito", "Ickeringill", "Wimpenny", "Fawthrop", "Wrigley", "Hoyle"]
PINYIN140 = ["Mai Beining", "Guan Chunyu", "Hua Lixia", "An Cuiran", "Yan Kelan", "Wei Zongyu"]

ASKS140 = ["门店这边想请设计帮忙做个{d}", "{d}可否劳烦设计出一版", "想拜托设计部做一份{d}", "{d}需要设计支援一下"]
EN_ASKS140 = ["Could design brew up a {d} for us?", "The bar's crying out for a {d}", "Any room on the design list for a {d}?",
              "Might design knock together a {d}?"]
# boards by the bar and the hatch are measured large, labels and stickers small, menus and booklets as pages,
# the shop's posts and the delivery app in pixels
LARGE140 = ([("宽1.6米 高0.5米", "1.6m×0.5m"), ("70×190厘米", "70cm×190cm"), ("1400×450mm", "1400mm×450mm"), ("A2 竖版", "A2")],
            [("1.6 m wide, 0.5 m tall", "1.6m×0.5m"), ("70 x 190 cm", "70cm×190cm"), ("1400 x 450 mm", "1400mm×450mm"),
             ("A2, stood upright", "A2")])
SMALL140 = ([("45×45毫米", "45mm×45mm"), ("66×42毫米", "66mm×42mm"), ("5.4×8.6cm", "5.4cm×8.6cm"), ("A7 单面", "A7")],
            [("45 x 45 mm", "45mm×45mm"), ("66 by 42 mm", "66mm×42mm"), ("5.4 x 8.6 cm", "5.4cm×8.6cm")])
PAGE140 = ([("A5 对折", "A5"), ("150×150毫米", "150mm×150mm"), ("A4 三折", "A4")],
           [("A5 folded into a card", "A5"), ("150 x 150 mm", "150mm×150mm"), ("A4, folded in three", "A4")])
SCREEN140 = ([("1080*1280 竖图", "1080×1280"), ("1080*1920 快拍", "1080×1920")],
             [("1080 x 1280 px", "1080×1280"), ("1080 by 1920, for stories", "1080×1920")])
BANNER140 = ([("960*360 横幅", "960×360"), ("1200*400", "1200×400")], [("960 x 360 px", "960×360"), ("1200 by 400", "1200×400")])
# what each look's asker is most likely to want, each with the sizes it is measured in
CHAT140 = [(("滴滤吧台价格牌", "滴滤价格"), ("filter bar price board", "filter bar prices"), [LARGE140, PAGE140]),
           (("拉花擂台赛海报", "拉花擂台"), ("latte art throwdown poster", "throwdown"), [LARGE140, SCREEN140]),
           (("当季创意饮品卡", "创意饮品"), ("seasonal signature drinks card", "signature drinks"), [SMALL140, PAGE140])]
MAIL140 = [(("产地故事展板", "产地故事"), ("origin story board", "origin story"), [LARGE140]),
           (("新产季到店海报", "新产季到店"), ("new-crop arrivals poster", "new-crop arrivals"), [LARGE140, SCREEN140]),
           (("庄园杯测会邀请卡", "杯测会邀请"), ("farm cupping session invitation", "cupping invitation"), [SMALL140, SCREEN140])]
DOC140 = [(("风味轮卡片", "风味轮"), ("flavour wheel card", "flavour wheel"), [SMALL140, PAGE140]),
          (("本季豆单手册", "豆单手册"), ("coffee list booklet", "coffee list"), [PAGE140]),
          (("烘焙度对照图", "烘焙度"), ("roast level chart", "roast level"), [PAGE140, LARGE140])]
ORDER140 = [(("喜宴答谢咖啡包标签", "答谢咖啡包"), ("wedding-favour coffee bag labels", "favour bag labels"), [SMALL140]),
            (("企业年礼咖啡盒外封", "咖啡盒外封"), ("corporate gift coffee box wraps", "gift coffee box"), [SMALL140, PAGE140]),
            (("开业纪念杯身贴", "杯身贴"), ("opening-day cup stickers", "cup stickers"), [SMALL140])]
BOOK140 = [(("外带窗口点单指引", "点单指引"), ("takeaway hatch ordering sign", "ordering sign"), [LARGE140, PAGE140]),
           (("植物奶加价告示", "植物奶加价"), ("plant milk surcharge notice", "plant milk"), [SMALL140, LARGE140]),
           (("自带杯减价贴", "自带杯"), ("bring-your-own-cup discount sticker", "own-cup"), [SMALL140])]
VOICE140 = [(("快闪咖啡推车车身贴", "咖啡推车"), ("pop-up coffee trike wrap", "coffee trike"), [LARGE140]),
            (("盖章集杯卡", "集杯卡"), ("coffee passport card", "coffee passport"), [SMALL140]),
            (("外卖平台店铺横幅", "店铺横幅"), ("delivery app shop header", "shop header"), [BANNER140])]
BOARD140 = [(("豆子订阅计划长图", "订阅计划"), ("bean subscription explainer graphic", "bean subscription"), [SCREEN140]),
            (("家庭咖啡师课程海报", "咖啡师课程"), ("home barista course poster", "barista course"), [LARGE140, SCREEN140]),
            (("招牌综合豆包装正面", "综合豆包装"), ("house blend bag front", "house blend"), [SMALL140, PAGE140])]
ROAST140 = [(("烘焙车间参观指引牌", "参观指引"), ("roastery visitors' path board", "visitors' path"), [LARGE140, PAGE140]),
            (("批次烘焙日期贴", "烘焙日期贴"), ("sheet of roast date stickers", "roast date"), [SMALL140]),
            (("生豆麻布袋展示墙牌", "麻布袋"), ("hessian sack wall display", "sack wall"), [LARGE140])]

SIZE_FORMS140 = ["做成{s}那种", "规格拿{s}", "图幅按{s}"]
EN_SIZE_FORMS140 = ["pencilled in at {s}", "aiming at {s}", "the size we're after is {s}"]
DEADLINES140 = [("周六街市出摊前", "周六街市出摊"), ("4月19日上午七点前", "4月19日上午七点"), ("新产季豆开卖前", "新产季豆开卖"),
                ("周四公开杯测前", "周四公开杯测"), ("店庆周末前", "店庆周末"), ("下周一开档前", "下周一开档")]
EN_DEADLINES140 = [("before Saturday's street market", "Saturday's street market"), ("by 7am on the 19th", "7am on the 19th"),
                   ("ahead of the new-crop release", "new-crop release"), ("before Thursday's public cupping", "Thursday's public cupping"),
                   ("by our anniversary weekend", "anniversary weekend")]
DEADLINE_FORMS140 = ["{t}想看到成品", "{t}出个稿就好", "{t}麻烦弄好"]
EN_DEADLINE_FORMS140 = ["all sorted {t}", "ready to roll {t}", "{t} would make our week"]
CHATTER140 = ["磨豆机刻度又被调过了", "蒸汽棒喷头堵了", "今天浓缩流速偏快", "鲜奶冷柜只剩两箱", "后门的快递盒谁拆一下"]
EN_CHATTER140 = ["Someone's changed the burr setting again", "Steam tip is clogged", "Espresso is pulling fast this morning",
                 "Only two crates of milk left in the fridge"]
ACKS140 = ["好，把吧台的照片拍给我", "收到，明晚给你初稿", "行，我沿用咖啡袋那套配色", "没问题，价格最后谁来定？"]
EN_ACKS140 = ["Sure, snap me the counter", "First draft tomorrow night", "I'll keep the bag colours",
              "Happy to, who signs off the prices?"]
# a customer of the web shop asks as a customer does, to a date of her own
ORDER_ASKS140 = ["想在你们家定制一批{d}", "{d}能帮我们设计一下吗", "想请你们的设计师画一版{d}"]
EN_ORDER_ASKS140 = ["We'd love to order some {d}", "Could your designer do our {d}?", "Would your team design our {d}?"]
ORDER_DEADLINES140 = [("5月16日前", "5月16日"), ("下月10号之前", "下月10号"), ("端午节前", "端午节")]
EN_ORDER_DEADLINES140 = [("by 16 May", "16 May"), ("before the 10th of next month", "10th of next month"),
                         ("in time for the 24th", "24th")]
ORDER_FORMS140 = ["{t}要收到货", "最好{t}能寄到", "{t}必须到手"]
EN_ORDER_FORMS140 = ["we need them {t}", "delivered {t} ideally", "{t} please, it's a hard date"]


person140 = novel.person_of(EN_FIRST140, EN_LAST140, PINYIN140, ["Mai", "Guan", "Hua"], RARE140, COMMON140, GIVEN140,
                            rare_share=0.02)


WORDS140 = dict(person=person140, asks=(ASKS140, EN_ASKS140), deadlines=(DEADLINES140, EN_DEADLINES140),
                size_forms=(SIZE_FORMS140, EN_SIZE_FORMS140), deadline_forms=(DEADLINE_FORMS140, EN_DEADLINE_FORMS140),
                mend=novel.as_written)


content140 = novel.content_of(WORDS140, EN_FIRST140, EN_LAST140)
order140 = novel.content_of(dict(WORDS140, asks=(ORDER_ASKS140, EN_ORDER_ASKS140), deadlines=(ORDER_DEADLINES140, EN_ORDER_DEADLINES140),
                                 deadline_forms=(ORDER_FORMS140, EN_ORDER_FORMS140)), EN_FIRST140, EN_LAST140)


def when140(rng, k):
    return ui(rng, k, ["刚刚", "5分钟前", "07:18", "昨天 20:53"], ["just now", "5 min ago", "7:18 AM", "Yesterday 8:53 PM"])


def others140(rng, k, n):
    """n more people of the screen (baristas, roasters, customers) who are neither the asker nor a decoy."""
    return novel.others(rng, k, n, person140)


HAND140 = ("/usr/share/fonts/opentype/noto/NotoSerifCJK-Light.ttc", 2, "/usr/share/fonts/opentype/noto/NotoSerifCJK-Light.ttc", 2)
SHOPS140 = (["栗壳咖啡", "坡顶烘焙所", "一勺半咖啡"], ["Husk & Ember", "Hilltop Roastworks", "Spoon and a Half"])
DOMAINS140 = {"栗壳咖啡": "likecoffee.cn", "坡顶烘焙所": "podingroast.cn", "一勺半咖啡": "yishaoban.cn",
              "Husk & Ember": "huskandember.co.uk", "Hilltop Roastworks": "hilltoproastworks.com", "Spoon and a Half": "spoonandahalf.cafe"}
IMPORTERS140 = (["远峰生豆行", "赤道带生豆"], ["Longitude Green Coffee", "Equatorial Green Imports"])
IMPORTER_MAIL140 = {"远峰生豆行": "xiaoshou@yuanfeng-green.cn", "赤道带生豆": "sales@chidaodai.cn",
                    "Longitude Green Coffee": "sales@longitudegreen.com", "Equatorial Green Imports": "orders@equatorialgreen.co.uk"}
LOTS140 = ([("埃塞 西达摩 班莎", "日晒", "87.5", "蓝莓、茉莉"), ("哥伦比亚 考卡", "水洗", "86", "红苹果、焦糖"),
            ("肯尼亚 基里尼亚加", "水洗", "88", "黑醋栗、西柚"), ("危地马拉 薇薇特南果", "蜜处理", "85.5", "可可、橙皮")],
           [("Ethiopia Sidama Bensa", "Natural", "87.5", "blueberry, jasmine"), ("Colombia Cauca", "Washed", "86", "red apple, caramel"),
            ("Kenya Kirinyaga", "Washed", "88", "blackcurrant, grapefruit"),
            ("Guatemala Huehuetenango", "Honey", "85.5", "cocoa, orange peel")])


# ---------------------------------------------------------------- looks

def cx_bar_chat(rng, scale, fonts):
    """The bar team's group chat on a phone: a barista @-mentioning another about the morning's dial-in, a shift swap
    card naming who covers, chatter, then the asker (her name over her bubbles) with a photo of the chalked menu and
    the request; a team-mate answers quoting her; the phone's owner writes on the right, unnamed. The oldest
    messages scroll away when the request would not fit."""
    k = content140(rng, *novel.item(rng, CHAT140))
    _, th = gen.theme(rng)
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg = th["text"]
    d = k["decoys"]
    shop = pick(rng, k, *SHOPS140)
    gen.status_bar(c, th, rng)
    title = ui(rng, k, ["{s}·吧台组(%d)"], ["{s} · bar (%d)"]).format(s=shop) % rng.randrange(6, 24)
    gen.title_bar(c, th, rng, 28, title, "chrome")
    parts = asked(rng, k, joined=rng.random() < 0.5).split("\n")
    swap = (ui(rng, k, ["换班申请"], ["SHIFT SWAP"]),
            pick(rng, k, ["周六早班 07:00–13:00", "周日晚班 14:00–20:00"], ["Sat opening, 7:00–13:00", "Sun close, 14:00–20:00"]),
            ui(rng, k, ["接班：{n}"], ["Covering: {n}"]).format(n=d[5]), ui(rng, k, [("同意", "拒绝")], [("Approve", "Decline")]))
    chalk = [rng.uniform(60, 140) for _ in range(6)]  # the menu's lines of chalk, fixed before the feed is measured
    items = [(d[1], "@%s %s" % (d[2], pick(rng, k, ["研磨度我调到 2.6 了，你早班再试一杯", "新豆的配方写在磨豆机旁边"],
                                            ["I've set the grind to 2.6, pull one when you open", "New recipe is taped by the grinder"])),
              "meta"),
             (d[4], "swap", "meta"),
             (d[2], pick(rng, k, CHATTER140, EN_CHATTER140), "meta"),
             ("time", when140(rng, k), "time")]
    if rng.random() < 0.6:
        items.append((k["asker"], "photo", "meta"))
    items.append((k["asker"], pick(rng, k, ["现在全靠手写，客人老看不清", "隔壁新开那家做得挺好看的"],
                                   ["It's all chalk at the moment and people squint at it", "The new place up the road has lovely ones"]),
                  "meta"))
    items += [(k["asker"], p, "body") for p in parts]
    items.append((d[3], ui(rng, k, ["「{n}：{q}」\n"], ["\"{n}: {q}\"\n"]).format(n=k["asker"], q=fit(c, parts[0], 11, 150))
                  + pick(rng, k, ACKS140, EN_ACKS140), "quote"))
    items.append(("me", pick(rng, k, ["这个我来，周末前给你们看", "好，我今晚先排一下"], ["I'll take it, you'll see it by the weekend",
                                                                          "On it this evening"]), "meta"))

    def photo(c, name, text, role, y):
        c.rect(56, y, 180, 120, (120, 84, 52), radius=6)
        c.rect(64, y + 8, 164, 104, (44, 50, 46))
        for j, w in enumerate(chalk):
            c.rect(76, y + 20 + j * 15, w, 3, (222, 222, 212))
        c.circle(190, y + 70, 22, (236, 232, 222))
        return y + 132

    def swap_card(c, name, text, role, y):
        w = 250
        c.rect(56, y, w, 128, th["other"], radius=8)
        c.text(68, y + 10, swap[0], 11, th["accent"], "chrome", bold=True)
        c.text(68, y + 32, swap[1], 13, fg, "meta")
        c.text(68, y + 54, fit(c, swap[2], 13, w - 24), 13, fg, "meta")
        bw = (w - 36) / 2
        for i, label in enumerate(swap[3]):
            c.rect(68 + i * (bw + 12), y + 84, bw, 30, mix(th["other"], fg, 0.08), radius=15)
            c.text(68 + i * (bw + 12) + (bw - c.width(label, 12)) / 2, y + 91, label, 12, fg, "chrome")
        return y + 140

    def feed(c, items, y):
        return chat_feed(c, items, y, th, d[0], k["asker"], special={"photo": photo, "swap": swap_card})

    chat_end(c, rng, k, th, feed, items)
    return c, k["truth"]


def cx_forward_thread(rng, scale, fonts):
    """A webmail thread: the importer's first mail and a colleague's reply folded to a line each, then the asker's
    forward open (From her, to the designer, cc a colleague) with the request and her signature, and the importer's
    mail as it was forwarded under it, its own sender, date and arrival dates in it; the signed-in user at the top."""
    k = content140(rng, *novel.item(rng, MAIL140))
    c = Canvas(1280, 860, scale, (255, 255, 255), fonts)
    fg, grey, rule = (32, 33, 36), (95, 99, 104), (225, 227, 231)
    accent = rng.choice([(11, 87, 208), (176, 58, 46), (24, 128, 56)])
    d = k["decoys"]
    me, mate, importer = d[0], d[1], d[3]
    shop = pick(rng, k, *SHOPS140)
    firm = pick(rng, k, *IMPORTERS140)
    c.rect(0, 0, c.w, 60, (246, 248, 252))
    c.text(24, 18, ui(rng, k, ["邮箱"], ["Mail"]), 20, fg, "chrome")
    c.rect(220, 10, 620, 40, (233, 238, 246), radius=20)
    c.text(252, 20, ui(rng, k, ["搜索邮件"], ["Search mail"]), 14, grey, "chrome")
    face(c, c.w - 50, 13, 34, me)
    c.text_right(c.w - 60, 21, me, 13, grey, "meta")
    # folders
    c.rect(0, 60, 210, c.h - 60, (246, 248, 252))
    c.rect(16, 74, 140, 46, mix(accent, (255, 255, 255), 0.82), radius=14)
    c.text(42, 87, ui(rng, k, ["写邮件"], ["Compose"]), 14, fg, "chrome")
    folders = ui(rng, k, [["收件箱", "已加星标", "已发送", "草稿", "供应商", "批发客户"]],
                 [["Inbox", "Starred", "Sent", "Drafts", "Suppliers", "Wholesale"]])
    for i, f in enumerate(folders):
        if i == 0:
            c.rect(0, 134, 200, 32, mix(accent, (255, 255, 255), 0.85), radius=16)
            c.text_right(184, 141, str(rng.randrange(4, 40)), 12, fg, "chrome", bold=True)
        c.text(30, 141 + i * 36, f, 14, fg, "chrome", bold=i == 0)
    # the thread
    x = 240
    w = c.w - x - 40
    subject = ui(rng, k, ["转发：{f} 新产季到港安排"], ["Fwd: {f} new-crop arrivals"]).format(f=firm)
    c.text(x, 80, fit(c, subject, 21, w - 140), 21, fg, "meta")
    chip(c, x + min(c.width(subject, 21), w - 140) + 14, 84, ui(rng, k, ["供应商"], ["Suppliers"]), 11, grey, (232, 234, 237), "chrome")
    folded = [(importer, pick(rng, k, ["新产季的埃塞和哥伦比亚批次三月初到港，样品清单见附件……"],
                              ["This season's Ethiopian and Colombian lots land early March, sample list attached…"]),
               ui(rng, k, ["3月1日"], ["1 Mar"])),
              (mate, pick(rng, k, ["我觉得日晒那支可以先订两袋，价格比去年高一点", "考卡那支去年卖得最好，今年还要"],
                              ["Happy to take two bags of the natural, prices are up a bit on last year",
                               "The Cauca sold best last year, let's have it again"]), ui(rng, k, ["3月2日"], ["2 Mar"]))]
    y = 126
    for who, snip, when in folded:
        face(c, x, y, 32, who)
        c.text(x + 46, y + 6, fit(c, who, 14, 190), 14, fg, "meta", bold=True)
        c.text(x + 250, y + 7, fit(c, snip, 13, w - 360), 13, grey, "meta")
        c.text_right(x + w, y + 7, when, 12, grey, "time")
        c.rect(x, y + 44, w, 1, rule)
        y += 56
    y += 8
    face(c, x, y, 40, k["asker"])
    addr = "%s@%s" % (rng.choice(["coffee", "hello", "bar"]), DOMAINS140[shop])
    c.text(x + 54, y, k["asker"], 15, fg, "sender", bold=True)
    c.text(x + 62 + c.width(k["asker"], 15, True), y + 2, "<%s>" % addr, 12, grey, "meta")
    c.text(x + 54, y + 22, ui(rng, k, ["发送至 {m}，抄送 {c}"], ["to {m}, cc {c}"]).format(m=me, c=d[2]), 12, grey, "meta")
    c.text_right(x + w, y + 2, ui(rng, k, ["3月3日 周一 08:47"], ["Mon 3 Mar, 08:47"]), 12, grey, "time")
    y += 60
    bx, bw = x + 54, w - 54
    y = lines_at(c, bx, y, pick(rng, k, ["{n}，早：", "{n}，上午好："], ["Morning {n},", "Hi {n},"]).format(n=me), 14, fg, "meta", bw) + 4
    y = lines_at(c, bx, y, pick(rng, k, ["{f}那边新产季要到港了（邮件在下面），门店想借这个机会好好宣传一下。"],
                                 ["{f} have the new crop landing (their mail is below) and we'd like to make something of it "
                                  "in the shops."]).format(f=firm), 14, fg, "meta", bw) + 4
    y = lines_at(c, bx, y, asked(rng, k, joined=rng.random() < 0.6), 14, fg, "body", bw, 1.6) + 8
    y = lines_at(c, bx, y, pick(rng, k, ["辛苦啦，"], ["Ever grateful,"]), 14, fg, "meta", bw)
    c.text(bx, y, k["asker"], 14, fg, "sender", bold=True)
    c.text(bx, y + 22, ui(rng, k, ["{s} · 咖啡主理人"], ["Head of Coffee · {s}"]).format(s=shop), 12, grey, "meta")
    y += 58
    c.text(bx, y, ui(rng, k, ["---------- 转发的邮件 ----------"], ["---------- Forwarded message ---------"]), 12, grey, "chrome")
    y += 22
    mail = IMPORTER_MAIL140[firm]
    head = ui(rng, k, [["发件人：{o} <{m}>", "日期：2025年3月1日 周六 16:20", "主题：{f} 新产季到港安排", "收件人：{a}"]],
              [["From: {o} <{m}>", "Date: Sat, 1 Mar 2025 at 16:20", "Subject: {f} new-crop arrivals", "To: {a}"]])
    for line in head:
        y = lines_at(c, bx, y, line.format(o=importer, m=mail, f=firm, a=k["asker"]), 12, grey, "quote", bw, 1.45)
    y += 10
    quoted = pick(rng, k, ["您好！今年新产季的埃塞俄比亚和哥伦比亚批次预计3月6日到港，清关后一周内可以发货。3月12日下午我们在仓库办一场杯测，"
                           "欢迎带门店的同事一起来。样品和产地照片稍后另发。"],
                  ["Hello, this season's Ethiopian and Colombian lots are due into port on 6 March and can ship within a week "
                   "of clearing customs. We're holding a cupping at the warehouse on the afternoon of 12 March, so do bring "
                   "anyone from the shops along. Samples and farm photos to follow."])
    top = y
    y = lines_at(c, bx + 14, y, quoted, 13, grey, "quote", bw - 20, 1.55)
    y = lines_at(c, bx + 14, y + 4, "%s · %s" % (importer, firm), 13, grey, "quote", bw - 20)
    c.rect(bx, top - 2, 3, y - top, mix((255, 255, 255), accent, 0.4))
    y += 14
    files = pick(rng, k, [["新产季样品清单.pdf", "庄园照片.zip"]], [["new-crop samples.pdf", "farm photos.zip"]])
    for i, name in enumerate(files):  # the importer's attachments travel with the forward
        c.rect(bx + i * 230, y, 216, 48, (255, 255, 255), radius=6, outline=rule)
        c.rect(bx + i * 230 + 12, y + 12, 20, 24, (219, 68, 55) if name.endswith("pdf") else (244, 180, 0), radius=3)
        c.text(bx + i * 230 + 42, y + 8, fit(c, name, 12, 164), 12, fg, "meta")
        c.text(bx + i * 230 + 42, y + 26, "%.1f MB" % rng.uniform(0.4, 9.5), 11, grey, "meta")
    y += 56
    if y + 60 < c.h:
        for i, label in enumerate(ui(rng, k, [["回复", "全部回复", "转发"]], [["Reply", "Reply all", "Forward"]])):
            c.rect(bx + i * 130, y + 16, 118, 36, (255, 255, 255), radius=18, outline=(200, 203, 208))
            c.text(bx + i * 130 + (118 - c.width(label, 13)) / 2, y + 25, label, 13, grey, "chrome")
    return c, k["truth"]


def cx_cupping_notes(rng, scale, fonts):
    """The season's cupping notes in an online document, its comment column open: the lots in a table with their
    scores, the roast notes with their author, the shop display section; the asker opens a thread on that section's
    heading asking for the design work and the designer answers in it; another's comment @-mentions someone, a
    third is resolved; the document's owner and a viewer at the top."""
    k = content140(rng, *novel.item(rng, DOC140))
    c = Canvas(1280, 860, scale, (244, 245, 247), fonts)
    fg, grey, rule = (32, 32, 36), (104, 106, 112), (224, 225, 228)
    accent = rng.choice([(26, 115, 232), (150, 80, 40), (30, 120, 70)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 56, (255, 255, 255))
    c.rect(18, 12, 28, 32, accent, radius=3)
    title = pick(rng, k, ["春季杯测记录与新豆单"], ["Spring cupping notes and new coffee list"])
    c.text(58, 9, fit(c, title, 16, 700), 16, fg, "chrome")
    c.text(58, 33, ui(rng, k, ["所有者：{n} · 今天 10:27 保存"], ["Owner: {n} · saved today 10:27"]).format(n=d[4]), 11, grey, "meta")
    share_bar(c, rng, k, accent, rule, grey, viewer=d[5])
    px, pw = 40, 780
    c.rect(px, 74, pw, 800, (255, 255, 255), outline=rule)
    x, w = px + 60, pw - 120
    c.text(x, 104, fit(c, title, 22, w), 22, fg, "meta", bold=True)
    y = 150
    c.text(x, y, pick(rng, k, ["一、本季新豆"], ["1. This season's lots"]), 17, fg, "meta", bold=True)
    y += 36
    ty = y
    heads = pick(rng, k, [["产区", "处理法", "分数", "风味"]], [["Origin", "Process", "Score", "Notes"]])
    cols = [0, 250, 350, 420]
    lots = pick(rng, k, [LOTS140[0]], [LOTS140[1]])
    c.rect(x, y, w, 30, (246, 247, 249))
    for cx, head in zip(cols, heads):
        c.text(x + cx + 10, y + 7, head, 13, grey, "chrome", bold=True)
    for i, lot in enumerate(lots):
        yy = y + 30 + i * 30
        for cx, cell in zip(cols, lot):
            c.text(x + cx + 10, yy + 7, fit(c, cell, 13, (cols + [w])[cols.index(cx) + 1] - cx - 16), 13, fg, "meta")
    for i in range(len(lots) + 2):
        c.rect(x, y + i * 30, w, 1, rule)
    for cx in cols[1:] + [0, w - 1]:
        c.rect(x + cx, y, 1, 30 * (len(lots) + 1), rule)
    y += 30 * (len(lots) + 1) + 30
    c.text(x, y, pick(rng, k, ["二、烘焙建议"], ["2. Roast notes"]), 17, fg, "meta", bold=True)
    h2 = y
    y += 32
    c.text(x, y, ui(rng, k, ["整理 / {n}"], ["Notes by {n}"]).format(n=d[1]), 12, grey, "meta")
    y += 24
    y = lines_at(c, x, y, pick(rng, k, ["日晒那支一爆后再走一分四十秒左右，甜感最好；肯尼亚别烘太深，酸质会变钝。"],
                               ["Take the natural about 1:40 past first crack for the sweetness; keep the Kenya light or "
                                "the acidity goes flat."]), 14, fg, "meta", w, 1.7) + 16
    heading3 = pick(rng, k, ["三、门店展示"], ["3. In the shops"])
    hy = y
    c.rect(x - 3, y - 3, c.width(heading3, 17, True) + 6, 30, mix((255, 255, 255), (250, 200, 40), 0.45))
    c.text(x, y, heading3, 17, fg, "meta", bold=True)
    y += 36
    y = lines_at(c, x, y, pick(rng, k, ["新豆上架后，每家店的滴滤吧台放两支做推荐，包装袋上的风味描述和这里保持一致。"],
                               ["Once the lots are on sale each shop features two on the filter bar, and the tasting notes on "
                                "the bags should match these."]), 14, fg, "meta", w, 1.7) + 16
    c.text(x, y, pick(rng, k, ["四、杯测分工"], ["4. Who cups what"]), 17, fg, "meta", bold=True)
    y += 36
    for who, job in zip(others140(rng, k, 2) + [d[1]], pick(rng, k, [["生豆样品登记", "门店盲测反馈", "分数汇总"]],
                                                             [["Logging green samples", "Blind tastings in the shops", "Collating scores"]])):
        c.text(x, y, "· %s — %s" % (job, who), 14, fg, "meta")
        y += 26
    comments = [(d[2], "@%s %s" % (d[3], pick(rng, k, ["肯尼亚的分数是不是记成第一轮的了？", "哥伦比亚的风味再写具体点？"],
                                                ["is the Kenya score from the first round?", "could the Colombia notes be more specific?"])),
                 ty, "meta", []),
                (d[3], pick(rng, k, ["已按第二轮的分数改好", "曲线截图已补上"], ["Changed to the second-round scores", "Curve screenshots added"]),
                 h2, "resolved", []),
                (k["asker"], asked(rng, k, joined=rng.random() < 0.6), hy, "body", [(d[0], pick(rng, k, ACKS140, EN_ACKS140))])]
    comment_cards(c, rng, k, comments, (px + pw + 24, c.w - px - pw - 44), (fg, grey, accent, rule), face, when140, y=74)
    return c, k["truth"]


def cx_shop_order(rng, scale, fonts):
    """The roastery's web shop admin open on one order: the items (the custom design service with its options, the
    size among them now and then, and the beans), the customer's note with the request, the staff's timeline;
    down the right the customer (the asker) with her contact details, the shipping address with someone else
    receiving it, the order's tags; the signed-in member of staff at the top."""
    k = order140(rng, *novel.item(rng, ORDER140), no_size=0.1)
    c = Canvas(1320, 860, scale, (241, 242, 244), fonts)
    fg, grey, rule = (30, 32, 38), (108, 112, 120), (222, 224, 228)
    accent = rng.choice([(0, 128, 96), (44, 110, 203), (160, 82, 45)])
    d = k["decoys"]
    shop = pick(rng, k, *SHOPS140)
    c.rect(0, 0, 220, c.h, (30, 32, 36))
    c.text(20, 18, fit(c, shop, 16, 180), 16, (255, 255, 255), "chrome", bold=True)
    for i, m in enumerate(ui(rng, k, [["首页", "订单", "商品", "客户", "订阅", "优惠", "数据", "设置"]],
                             [["Home", "Orders", "Products", "Customers", "Subscriptions", "Discounts", "Analytics", "Settings"]])):
        if i == 1:
            c.rect(10, 64 + i * 40, 200, 34, (58, 61, 68), radius=6)
        c.rect(24, 74 + i * 40, 14, 14, (150, 154, 162), radius=3)
        c.text(50, 71 + i * 40, m, 14, (236, 238, 242), "chrome", bold=i == 1)
    c.rect(220, 0, c.w - 220, 56, (255, 255, 255))
    c.rect(220, 56, c.w - 220, 1, rule)
    c.rect(250, 12, 420, 32, (241, 242, 244), radius=8)
    c.text(266, 19, ui(rng, k, ["搜索"], ["Search"]), 13, grey, "chrome")
    face(c, c.w - 48, 12, 32, d[4])
    c.text_right(c.w - 58, 19, d[4], 13, fg, "meta")
    no = rng.randrange(1040, 1980)
    c.text(250, 74, ui(rng, k, ["← 订单 #%d"], ["← Order #%d"]) % no, 20, fg, "chrome", bold=True)
    xx = chip(c, 266 + c.width(ui(rng, k, ["← 订单 #%d"], ["← Order #%d"]) % no, 20, True), 78, ui(rng, k, ["已付款"], ["Paid"]), 11, fg,
              (222, 226, 230), "chrome")
    chip(c, xx, 78, ui(rng, k, ["待发货"], ["Unfulfilled"]), 11, (90, 60, 0), (255, 226, 140), "chrome")
    c.text(250, 108, ui(rng, k, ["2025年4月2日 21:14 · 来自网店"], ["2 April 2025 at 21:14 from Online Store"]), 12, grey, "time")
    # the items
    mx, mw = 250, 680
    sized = bool(k["size_text"]) and rng.random() < 0.6
    money = ui(rng, k, ["¥{0:,}.00"], ["£{0:,}.00"])
    service = (pick(rng, k, ["定制包装设计与印刷", "定制标签服务"], ["Custom packaging design & print", "Custom label service"]),
               [ui(rng, k, ["用途：{d}"], ["For: {d}"]).format(d=k["deliverable"])]
               + ([ui(rng, k, ["尺寸：{s}"], ["Size: {s}"]).format(s=k["size_text"])] if sized else []), 1, rng.choice([180, 260, 380]))
    beans = (pick(rng, k, ["招牌综合豆 250g", "埃塞 西达摩 班莎 日晒 200g"], ["House espresso 250g", "Ethiopia Sidama Bensa natural 200g"]),
             [ui(rng, k, ["研磨：整豆"], ["Grind: whole bean"])], rng.choice([40, 60, 120]), rng.choice([8, 12]))
    h = 64 + 86 * 2 + 110
    c.rect(mx, 138, mw, h, (255, 255, 255), radius=10, outline=rule)
    chip(c, mx + 20, 154, ui(rng, k, ["待发货（2）"], ["Unfulfilled (2)"]), 12, (90, 60, 0), (255, 226, 140), "chrome")
    y = 198
    for name, options, qty, price in (service, beans):
        c.rect(mx + 20, y, 52, 52, (236, 230, 220), radius=6)
        c.rect(mx + 34, y + 10, 24, 32, rng.choice([(120, 84, 52), (60, 90, 70), (170, 60, 40)]), radius=3)
        c.text(mx + 88, y, fit(c, name, 14, 360), 14, accent, "meta")
        for j, o in enumerate(options):
            c.text(mx + 88, y + 22 + j * 20, fit(c, o, 12, 380), 12, grey, "body" if o.endswith(k["size_text"]) and sized else "meta")
        c.text(mx + 480, y, "%s × %d" % (money.format(price), qty), 13, grey, "meta")
        c.text_right(mx + mw - 20, y, money.format(price * qty), 13, fg, "meta")
        y += 86
    total = service[2] * service[3] + beans[2] * beans[3]
    for label, value, bold in ((ui(rng, k, ["小计"], ["Subtotal"]), total, False), (ui(rng, k, ["运费"], ["Shipping"]), 12, False),
                               (ui(rng, k, ["合计"], ["Total"]), total + 12, True)):
        c.text(mx + 380, y, label, 13, fg, "chrome", bold=bold)
        c.text_right(mx + mw - 20, y, money.format(value), 13, fg, "meta", bold=bold)
        y += 30
    # the customer's note
    y = 138 + h + 18
    note = asked(rng, k, size=not sized, joined=rng.random() < 0.5)
    lines = wrap(c, note, 14, mw - 40)
    c.rect(mx, y, mw, 64 + 22 * len(lines), (255, 255, 255), radius=10, outline=rule)
    c.text(mx + 20, y + 16, ui(rng, k, ["买家留言"], ["Note from customer"]), 14, fg, "chrome", bold=True)
    yy = y + 46
    for line in lines:
        c.text(mx + 20, yy, line, 14, fg, "body")
        yy += 22
    y += 64 + 22 * len(lines) + 18
    # the timeline
    c.text(mx, y, ui(rng, k, ["时间线"], ["Timeline"]), 14, fg, "chrome", bold=True)
    y += 30
    log = [(d[1], pick(rng, k, ["给客户打了电话，印在上面的文字已确认", "已跟客户确认印刷数量"],
                       ["called the customer to confirm the wording", "confirmed the print run with the customer"]),
            ui(rng, k, ["今天 10:05"], ["Today 10:05"])),
           (d[5], ui(rng, k, ["添加了标签 定制"], ["added the tag Custom"]), ui(rng, k, ["今天 09:40"], ["Today 09:40"])),
           (None, ui(rng, k, ["{n} 下单，已付款"], ["{n} placed this order and paid"]).format(n=k["asker"]),
            ui(rng, k, ["4月2日 21:14"], ["2 Apr 21:14"]))]
    y = timeline(c, mx, y, mw, log, (fg, grey, accent), bottom=40, step=34)
    # the right column
    sx, sw = mx + mw + 20, c.w - mx - mw - 44
    c.rect(sx, 74, sw, 196, (255, 255, 255), radius=10, outline=rule)
    c.text(sx + 20, 90, ui(rng, k, ["客户"], ["Customer"]), 14, fg, "chrome", bold=True)
    face(c, sx + 20, 122, 32, k["asker"])
    c.text(sx + 62, 120, fit(c, k["asker"], 14, sw - 80), 14, accent, "sender", bold=True)
    c.text(sx + 62, 140, ui(rng, k, ["共 %d 笔订单"], ["%d orders"]) % rng.randrange(2, 9), 12, grey, "meta")
    c.text(sx + 20, 174, ui(rng, k, ["联系方式"], ["Contact information"]), 12, grey, "chrome")
    local = "".join(ch for ch in k["asker"].lower() if ch.isascii() and ch.isalpha()) or "hi%d" % rng.randrange(100, 999)
    c.text(sx + 20, 196, fit(c, "%s@%s" % (local, rng.choice(["mail.com", "outlook.com", "163.com"])), 13, sw - 40), 13, accent, "meta")
    c.text(sx + 20, 220, ui(rng, k, ["13%d %04d %04d"], ["07%d %03d %04d"]) % (rng.randrange(10), rng.randrange(1000), rng.randrange(10000)),
           13, fg, "meta")
    c.rect(sx, 286, sw, 176, (255, 255, 255), radius=10, outline=rule)
    c.text(sx + 20, 302, ui(rng, k, ["收货地址"], ["Shipping address"]), 14, fg, "chrome", bold=True)
    address = pick(rng, k, [["{n}", "梧桐路 18 号 2 单元 301", "杭州市 西湖区", "13%d %04d %04d"]],
                   [["{n}", "14 Orchard Lane", "Harrogate HG1 2PX", "07%d %03d %04d"]])
    for j, line in enumerate(address):
        line = line.format(n=d[2]) if "{n}" in line else line
        if "%" in line:
            line = line % (rng.randrange(10), rng.randrange(1000), rng.randrange(10000))
        c.text(sx + 20, 334 + j * 24, fit(c, line, 13, sw - 40), 13, fg, "meta")
    c.rect(sx, 478, sw, 90, (255, 255, 255), radius=10, outline=rule)
    c.text(sx + 20, 494, ui(rng, k, ["标签"], ["Tags"]), 14, fg, "chrome", bold=True)
    xx = chip(c, sx + 20, 526, ui(rng, k, ["定制"], ["Custom"]), 11, fg, (232, 234, 237), "chrome")
    chip(c, xx, 526, ui(rng, k, ["礼品"], ["Gift"]), 11, fg, (232, 234, 237), "chrome")
    return c, k["truth"]


def cx_handover_book(rng, scale, fonts):
    """The bar's handover notebook photographed on the counter: the day's entries in different pens, each signed, one
    of them the asker's request to the designer with her signature under it, another naming who to ring about the
    milk; the end-of-day till slip with the cashier's name and a supplier's sticky note beside the book."""
    k = content140(rng, *novel.item(rng, BOOK140), no_size=0.15)
    c = Canvas(1000, 800, scale, (140, 100, 66), fonts)
    d = k["decoys"]
    for i in range(40):  # the counter's grain
        y = rng.uniform(0, 800)
        c.rect(0, y, 1000, rng.uniform(1, 4), mix((140, 100, 66), (96, 64, 40), rng.uniform(0.2, 0.7)))
    bx, by, bw, bh = 60, 30, 590, 740
    c.rect(bx + 6, by + 8, bw, bh, (86, 60, 38))
    c.rect(bx, by, bw, bh, (250, 248, 240))
    for j in range(18):  # the spiral
        c.circle(bx - 10, by + 20 + j * 40, 18, (150, 150, 156))
    c.rect(bx + 56, by, 2, bh, (230, 140, 140))
    step = 34
    for j in range(19):
        c.rect(bx, by + 110 + j * step, bw, 1, (184, 204, 230))
    ink = (40, 40, 46)
    c.text(bx + 72, by + 26, ui(rng, k, ["交接班记录"], ["SHIFT HANDOVER"]), 18, ink, "chrome", bold=True)
    c.text(bx + bw - 190, by + 30, ui(rng, k, ["日期"], ["Date"]), 13, ink, "chrome")
    pen_text(c, HAND140, bx + bw - 140, by + 20, pick(rng, k, ["4月2日 周三"], ["Wed 2/4"]), 19, (30, 50, 140), "time")
    c.rect(bx + bw - 150, by + 50, 130, 1, ink)
    milk = pick(rng, k, ["鲜奶冷柜只剩两箱，明早打给{n}补货", "燕麦饮用完了，{n}说周五才能送"],
                ["Two crates of milk left, ring {n} first thing", "Out of oat, {n} says Friday for the next drop"]).format(n=d[2])
    late = pick(rng, k, ["蒸汽棒喷头堵了，泡了除垢剂，明早记得装回去", "磨豆机刻度又被调过了，我调回 2.4", "后门的快递盒还没拆，是新到的滤纸"],
                ["Steam tip was clogged, it's soaking in descaler, refit it in the morning", "Burr setting had moved again, back on 2.4 now",
                 "Boxes at the back door are the new filter papers, not opened yet"])
    entries = [(d[1], milk, "meta"), (d[3], late, "meta")]
    request = pick(rng, k, ["交设计 {n}：", "设计{n}："], ["Over to {n} (design):", "{n} in design -"]).format(n=d[0]) + "\n" + \
        asked(rng, k, joined=True)
    entries.insert(rng.randrange(3), (k["asker"], request, "body"))
    shifts = ui(rng, k, [["早班", "午班", "晚班"]], [["AM", "Mid", "PM"]])
    pens = rng.sample([(30, 50, 140), (30, 30, 36), (150, 30, 40), (20, 90, 60)], 3)
    y = by + 110 - 26  # writing sits on the lines
    for (who, text, role), shift, pen in zip(entries, shifts, pens):
        pen_text(c, HAND140, bx + 70, y, shift, 17, pen, "meta")
        y += step
        for j, line in enumerate(in_pen(c, HAND140, wrap, text, 19, bw - 110)):
            pen_text(c, HAND140, bx + 70, y, line, 19, pen, "meta" if role == "body" and j == 0 else role)
            y += step
        sign = "—— " + who
        sx = bx + bw - 40 - in_pen(c, HAND140, lambda c: c.width(sign, 19))
        pen_text(c, HAND140, sx, y, "—— ", 19, pen, "meta")
        pen_text(c, HAND140, sx + in_pen(c, HAND140, lambda c: c.width("—— ", 19)), y, who, 19, pen,
                 "sender" if who == k["asker"] else "meta")
        y += step * 2
    # the till slip
    tx, ty = 690, 70
    c.rect(tx + 4, ty + 5, 250, 296, (96, 66, 42))
    c.rect(tx, ty, 250, 296, (252, 252, 248))
    shop = pick(rng, k, *SHOPS140)
    c.text(tx + 20, ty + 18, fit(c, shop, 15, 210), 15, ink, "chrome", bold=True)
    c.text(tx + 20, ty + 44, ui(rng, k, ["日结单"], ["END OF DAY"]), 13, ink, "chrome")
    cups = rng.randrange(180, 420)
    money = ui(rng, k, ["¥{0}"], ["£{0}"])
    rows = ui(rng, k, [["出杯数", "现金", "刷卡/扫码", "退款"]], [["Cups", "Cash", "Card", "Refunds"]])
    values = [str(cups), money.format(rng.randrange(200, 900)), money.format(rng.randrange(3000, 9000)), money.format(rng.randrange(0, 60))]
    for j, (label, value) in enumerate(zip(rows, values)):
        c.text(tx + 20, ty + 84 + j * 30, label, 13, ink, "meta")
        c.text_right(tx + 230, ty + 84 + j * 30, value, 13, ink, "meta")
    c.rect(tx + 20, ty + 212, 210, 1, ink)
    c.text(tx + 20, ty + 226, ui(rng, k, ["收银员：{n}"], ["Cashier: {n}"]).format(n=fit(c, d[4], 13, 140)), 13, ink, "meta")
    c.text(tx + 20, ty + 254, ui(rng, k, ["2025-04-02 18:02"], ["02/04/2025 18:02"]), 12, (90, 90, 96), "time")
    # the sticky note and a cup
    nx, ny = 700, 480
    c.rect(nx + 3, ny + 4, 220, 150, (120, 90, 40))
    c.rect(nx, ny, 220, 150, (255, 236, 120))
    note = pick(rng, k, ["牛奶供应商\n{n}\n13%d %04d %04d"], ["Milk supplier\n{n}\n07%d %03d %04d"]).format(n=d[5]) % (
        rng.randrange(10), rng.randrange(1000), rng.randrange(10000))
    yy = ny + 16
    for line in note.split("\n"):
        for bit in in_pen(c, HAND140, wrap, line, 17, 190):
            pen_text(c, HAND140, nx + 16, yy, bit, 17, (40, 40, 40), "meta")
            yy += 32
    c.circle(780, 660, 120, (236, 234, 228))
    c.circle(796, 676, 88, (92, 58, 34))
    photographed(c, rng)
    return c, k["truth"]


def cx_voice_chat(rng, scale, fonts):
    """A direct chat on a phone with the asker, her name only in the title bar: a forwarded chat history card from
    the managers' group (two others' lines in it), the owner's question, then her voice message with its text
    under it holding the request (someone she talked it over with named in it); the owner answers on the right."""
    k = content140(rng, *novel.item(rng, VOICE140))
    _, th = gen.theme(rng)
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey = th["text"], th["grey"]
    d = k["decoys"]
    shop = pick(rng, k, *SHOPS140)
    gen.status_bar(c, th, rng)
    gen.title_bar(c, th, rng, 28, k["asker"], "sender")
    spoken = pick(rng, k, ["刚跟{m}在店里商量了一下，", "我在{s}这边，跟你说个事，"],
                  ["Just talked it over with {m} at the shop, ", "Hiya, I'm over at {s}, "]).format(m=d[3], s=shop)
    said = asked(rng, k, joined=True).replace("*", "×")  # the phone writes out a spoken "by" as a times sign
    if k["english"]:
        said = said[0].lower() + said[1:]
    end = "" if said[-1] in "?？" else "." if k["english"] else "。"
    text = spoken + said + end + pick(rng, k, ["你看着弄，谢啦。"], [" Ta, speak later."])
    history = (ui(rng, k, ["{g}的聊天记录"], ["Chat history: {g}"]).format(g=pick(rng, k, ["店长群"], ["shop managers"])),
               ["%s%s%s" % (d[1], ui(rng, k, ["："], [": "]), pick(rng, k, ["推车周六停在东门口", "周末要多备两桶冰"],
                                                                       ["Trike's parked at the east gate Saturday", "Need two extra tubs of ice"])),
                "%s%s%s" % (d[2], ui(rng, k, ["："], [": "]), pick(rng, k, CHATTER140, EN_CHATTER140))])
    seconds = rng.randrange(18, 58)
    earlier = pick(rng, k, [("新的咖啡袋样品到了吗？", "到了，放你桌上了"), ("周末推车出摊，有空过来喝一杯", "好呀，我周六过去")],
                   [("Did the new bag samples turn up?", "They did, left them on your desk"),
                    ("Trike's out at the weekend, come by for a cup", "Will do, see you Saturday")])
    items = [("time", ui(rng, k, ["周一 17:45"], ["Mon 5:45 PM"])),
             ("them", earlier[0]),
             ("me", earlier[1]),
             ("time", ui(rng, k, ["昨天 21:08"], ["Yesterday 9:08 PM"])),
             ("history", history),
             ("me", pick(rng, k, ["看到了，要我这边做什么？", "收到，有什么要我弄的吗？"], ["Seen it, what do you need from me?",
                                                                          "Got it, anything for me?"])),
             ("time", ui(rng, k, ["08:12"], ["8:12 AM"])),
             ("voice", text),
             ("me", pick(rng, k, ACKS140, EN_ACKS140))]

    def feed(c, items, y):
        for kind, what in items:
            if kind == "time":
                c.text((c.w - c.width(what, 11)) / 2, y, what, 11, grey, "time")
                y += 28
            elif kind == "me":
                face(c, c.w - 48, y, 36, d[0])
                y = bubble(c, 0, y, what, 14, 230, fg, th["own"], "meta", right=c.w - 56) + 16
            elif kind == "them":
                face(c, 12, y, 36, k["asker"])
                y = bubble(c, 56, y, what, 14, 250, fg, th["other"], "meta") + 16
            elif kind == "history":
                face(c, 12, y, 36, k["asker"])
                w = 250
                lines = [fit(c, line, 12, w - 24) for line in what[1]]
                c.rect(56, y, w, 58 + 20 * len(lines) + 30, th["other"], radius=8)
                c.text(68, y + 10, fit(c, what[0], 14, w - 24), 14, fg, "meta")
                for j, line in enumerate(lines):
                    c.text(68, y + 36 + j * 20, line, 12, grey, "meta")
                c.rect(68, y + 48 + 20 * len(lines), w - 24, 1, mix(th["other"], fg, 0.12))
                c.text(68, y + 56 + 20 * len(lines), ui(rng, k, ["聊天记录"], ["Chat history"]), 11, grey, "chrome")
                y += 58 + 20 * len(lines) + 30 + 16
            else:
                face(c, 12, y, 36, k["asker"])
                vw = min(230, 90 + seconds * 2.5)
                c.rect(56, y, vw, 40, th["other"], radius=8)
                c.text(70, y + 10, ")))", 14, fg, "chrome", bold=True)
                c.text(56 + vw + 8, y + 12, "%d''" % seconds, 13, grey, "chrome")
                y += 48
                lines = wrap(c, what, 14, 236)
                c.rect(56, y, 260, 20 + 21 * len(lines), mix(th["other"], th["bg"], 0.5), radius=8)
                for j, line in enumerate(lines):
                    c.text(68, y + 10 + j * 21, line, 14, fg, "body")
                y += 20 + 21 * len(lines) + 16
        return y

    while feed(Canvas(c.w, 3000, 1, th["bg"], c.fonts_spec), items, 88) > c.h - 64 and items[0][0] != "voice":
        items.pop(0)
    feed(c, items, 88)
    c.rect(0, c.h - 56, c.w, 56, th["bar"])
    c.circle(12, c.h - 44, 30, mix(th["bar"], fg, 0.15))
    c.rect(52, c.h - 46, c.w - 130, 36, th["panel"], radius=6)
    c.text_right(c.w - 16, c.h - 38, ui(rng, k, ["发送"], ["Send"]), 14, grey, "chrome")
    return c, k["truth"]


def cx_materials_board(rng, scale, fonts):
    """The store materials board in a desktop task tool with one card's panel open on the right: the lists of cards,
    each with its due date and who has it; the open card's title, "opened by" the asker in its byline, the
    assignee and the shop, the description with the request, and comments (one @-mentioning someone, the
    designer's answer); the board's members and the signed-in user at the top."""
    k = content140(rng, *novel.item(rng, BOARD140))
    c = Canvas(1360, 820, scale, (236, 238, 242), fonts)
    fg, grey, rule = (30, 34, 42), (110, 116, 128), (220, 223, 229)
    accent = rng.choice([(92, 60, 200), (0, 121, 150), (200, 90, 40)])
    d = k["decoys"]
    shop = pick(rng, k, *SHOPS140)
    c.rect(0, 0, c.w, 52, mix(accent, (0, 0, 0), 0.3))
    c.text(20, 15, ui(rng, k, ["门店物料"], ["Store materials"]), 17, (255, 255, 255), "chrome", bold=True)
    for i, who in enumerate([d[1], d[4], d[5]]):
        face(c, 220 + i * 26, 11, 30, who)
    c.text(310, 17, ui(rng, k, ["+ 邀请"], ["+ Invite"]), 13, (230, 230, 240), "chrome")
    face(c, c.w - 46, 10, 32, d[5])
    c.text_right(c.w - 56, 17, d[5], 13, (255, 255, 255), "meta")
    lists = ui(rng, k, [["新需求", "排期中", "设计中"]], [["Requests", "Scheduled", "In design"]])
    fillers = pick(rng, k, [["冰滴壶说明卡", "早午餐套餐立牌", "围裙胸口印字", "咖啡渣领取告示", "外带纸袋改版", "会员日桌贴",
                             "无线网络密码立牌", "洗手间门牌", "吧台值日表底版", "冬季热饮杯圈", "豆仓货架标签", "玻璃门营业时间字"]],
                   [["Cold drip tower card", "Brunch set stand", "Apron chest print", "Free coffee grounds notice", "Takeaway bag refresh",
                     "Loyalty day table sticker", "Wireless code tent card", "Toilet door sign", "Bar cleaning checklist",
                     "Holiday cup band", "Bean shelf labels", "Door opening-hours lettering"]])
    rng.shuffle(fillers)
    owners = [d[1], d[2], d[4]] + others140(rng, k, 2)
    dates = ui(rng, k, [["4月8日", "4月11日", "4月15日", "4月22日", "5月2日"]], [["8 Apr", "11 Apr", "15 Apr", "22 Apr", "2 May"]])
    slot = rng.randrange(3)
    cw = 262
    n = 0
    for i, name in enumerate(lists):
        lx = 16 + i * (cw + 14)
        c.rect(lx, 66, cw, c.h - 82, (226, 229, 235), radius=10)
        c.text(lx + 14, 78, "%s  %d" % (name, rng.randrange(3, 9)), 13, fg, "chrome", bold=True)
        y = 108
        for j in range(4):
            mine = i == 0 and j == slot
            title = capital(k["deliverable"]) if mine else fillers[n % len(fillers)]
            lines = wrap(c, title, 13, cw - 40)
            ch = 76 + 20 * len(lines)
            if y + ch > c.h - 24:
                break
            c.rect(lx + 8, y, cw - 16, ch, (255, 255, 255), radius=8, outline=accent if mine else None)
            yy = lines_at(c, lx + 20, y + 12, title, 13, fg, "meta", cw - 40)
            chip(c, lx + 20, yy + 6, ui(rng, k, ["新"], ["New"]) if mine else rng.choice(ui(rng, k, [["印刷", "线上", "门店"]],
                                                                                             [["Print", "Online", "In store"]])),
                 10, grey, (238, 240, 244), "chrome")
            if mine:
                face(c, lx + cw - 44, yy + 4, 22, k["asker"])
            else:
                c.text(lx + 96, yy + 8, dates[n % len(dates)], 11, grey, "time")
                who = owners[n % len(owners)]
                face(c, lx + cw - 44, yy + 4, 22, who)
                n += 1
            y += ch + 10
    # the open card's panel
    px, pw = 858, c.w - 858 - 14
    c.rect(px - 4, 62, pw + 8, c.h - 70, (200, 203, 210), radius=12)
    c.rect(px, 60, pw, c.h - 72, (255, 255, 255), radius=12)
    x, w = px + 26, pw - 52
    c.text(x, 78, ui(rng, k, ["在「{l}」列表中"], ["in list {l}"]).format(l=lists[0]), 12, grey, "chrome")
    c.text_right(px + pw - 20, 74, "×", 20, grey, "chrome")
    y = lines_at(c, x, 104, capital(k["deliverable"]), 19, fg, "meta", w, 1.4, bold=True) + 8
    face(c, x, y - 2, 24, k["asker"])
    named(c, x + 32, y + 2, fit(c, ui(rng, k, ["由 {n} 创建 · 昨天 16:40"], ["Opened by {n} · yesterday 4:40 PM"]).format(n=k["asker"]),
                                13, w - 32), k["asker"], 13, grey, "meta")
    y += 40
    c.text(x, y + 3, ui(rng, k, ["负责人"], ["Assignee"]), 13, grey, "chrome")
    face(c, x + 110, y, 24, d[0])
    c.text(x + 142, y + 2, fit(c, d[0], 14, w - 150), 14, fg, "meta")
    y += 34
    c.text(x, y + 3, ui(rng, k, ["门店"], ["Shop"]), 13, grey, "chrome")
    c.text(x + 110, y + 2, fit(c, shop + pick(rng, k, [" · 城东店", " · 总店"], [" · Market St", " · Flagship"]), 14, w - 110), 14, fg, "meta")
    y += 34
    c.text(x, y + 3, ui(rng, k, ["标签"], ["Labels"]), 13, grey, "chrome")
    xx = chip(c, x + 110, y, ui(rng, k, ["新需求"], ["Request"]), 11, (255, 255, 255), accent, "chrome")
    chip(c, xx, y, ui(rng, k, ["门店物料"], ["In store"]), 11, (255, 255, 255), (210, 120, 40), "chrome")
    y += 44
    c.text(x, y, ui(rng, k, ["描述"], ["Description"]), 15, fg, "chrome", bold=True)
    y += 28
    context = pick(rng, k, ["老客户一直在问，店里也没有东西能指给他们看。", "上个月试过口头介绍，效果一般。"],
                   ["Regulars keep asking and there's nothing in the shop to point them at.",
                    "We tried just telling people about it last month, it didn't land."])
    y = lines_at(c, x, y, context, 14, fg, "meta", w, 1.6)
    y = lines_at(c, x, y, asked(rng, k, joined=rng.random() < 0.5), 14, fg, "body", w, 1.6) + 18
    c.text(x, y, ui(rng, k, ["附件"], ["Attachments"]), 15, fg, "chrome", bold=True)
    y += 28
    for i, name in enumerate(pick(rng, k, [["吧台现场照.jpg", "色号对照.pdf"]], [["counter as it is.jpg", "palette codes.pdf"]])):
        c.rect(x + i * 200, y, 188, 40, (246, 247, 249), radius=6, outline=rule)
        c.rect(x + i * 200 + 10, y + 9, 18, 22, (90, 150, 220) if name.endswith("jpg") else (219, 68, 55), radius=3)
        c.text(x + i * 200 + 38, y + 11, fit(c, name, 12, 140), 12, fg, "meta")
    y += 62
    c.text(x, y, ui(rng, k, ["评论"], ["Comments"]), 15, fg, "chrome", bold=True)
    y += 30
    comments = [(d[2], "@%s %s" % (d[3], pick(rng, k, ["去年的照片在共享盘「门店」文件夹里", "价格表最新版在我这"],
                                               ["last year's photos are in the Shops folder", "I have the latest price list"])),
                 ui(rng, k, ["今天 09:20"], ["Today 9:20 AM"])),
                (d[0], pick(rng, k, ACKS140, EN_ACKS140), ui(rng, k, ["今天 09:41"], ["Today 9:41 AM"]))]
    for who, text, when in comments:
        lines = wrap(c, text, 13, w - 40)
        if y + 34 + 20 * len(lines) > c.h - 80:
            break
        face(c, x, y, 28, who)
        c.text(x + 40, y, fit(c, who, 13, w - 160), 13, fg, "meta", bold=True)
        c.text(x + 48 + c.width(fit(c, who, 13, w - 160), 13, True), y + 1, when, 11, grey, "time")
        for j, line in enumerate(lines):
            c.text(x + 40, y + 22 + j * 20, line, 13, fg, "meta")
        y += 34 + 20 * len(lines)
    c.rect(x, c.h - 66, w, 38, (246, 247, 249), radius=8, outline=rule)
    c.text(x + 14, c.h - 56, ui(rng, k, ["写评论…"], ["Write a comment…"]), 13, grey, "chrome")
    return c, k["truth"]


def cx_roast_logger(rng, scale, fonts):
    """The roast logger on the roastery's laptop: today's batches down the side with their roasters, the open batch's
    curves with its events and figures, the roaster's batch note; a team chat's toast in the corner with the
    asker's name over her message and the request, under (or over) a calendar reminder with its organiser."""
    k = content140(rng, *novel.item(rng, ROAST140))
    c = Canvas(1366, 800, scale, (24, 26, 30), fonts)
    fg, grey, panel, rule = (225, 228, 232), (140, 146, 156), (34, 37, 43), (52, 56, 64)
    d = k["decoys"]
    roaster = d[1]
    lots = pick(rng, k, [["西达摩 班莎", "考卡", "基里尼亚加", "招牌综合"]], [["Sidama Bensa", "Cauca", "Kirinyaga", "House blend"]])
    batch = rng.randrange(300, 900)
    c.rect(0, 0, c.w, 48, (18, 19, 22))
    c.text(20, 13, ui(rng, k, ["焙火记录"], ["Crackwatch"]), 17, (255, 170, 80), "chrome", bold=True)
    c.text(190, 15, ui(rng, k, ["批次 R-{b} · {l}"], ["Batch R-{b} · {l}"]).format(b=batch, l=lots[0]), 14, fg, "meta")
    c.text_right(c.w - 20, 15, ui(rng, k, ["● 已连接 · 15公斤烘焙机"], ["● Connected · 15 kg roaster"]), 12, (120, 200, 130), "chrome")
    # today's batches
    c.rect(0, 48, 250, c.h - 48, panel)
    c.text(18, 64, ui(rng, k, ["今日批次"], ["Today's batches"]), 13, grey, "chrome", bold=True)
    names = [roaster, roaster, d[3], d[4], roaster] + others140(rng, k, 1)
    y = 92
    minute = rng.randrange(11 * 60, 13 * 60)  # batches a quarter of an hour apart, the newest at the top
    for i in range(6):
        sel = i == 0
        if sel:
            c.rect(6, y - 6, 238, 64, (52, 48, 44), radius=6)
        c.text(18, y, "R-%d  %s" % (batch - i, lots[i % len(lots)]), 13, fg, "meta", bold=sel)
        c.text(18, y + 22, fit(c, names[i], 12, 140), 12, grey, "meta")
        c.text_right(236, y + 22, "%02d:%02d" % divmod(minute, 60), 11, grey, "time")
        minute -= rng.randrange(15, 24)
        y += 70
    # the curves
    gx, gy, gw, gh = 310, 80, 720, 460
    c.rect(gx - 40, gy - 20, gw + 90, gh + 70, panel, radius=8)
    for t in range(0, 13, 2):
        xx = gx + t / 12 * gw
        c.rect(xx, gy, 1, gh, rule)
        c.text(xx - 10, gy + gh + 8, "%d:00" % t, 11, grey, "chrome")
    for temp in range(0, 251, 50):
        yy = gy + gh - temp / 250 * gh
        c.rect(gx, yy, gw, 1, rule)
        c.text(gx - 32, yy - 7, str(temp), 11, grey, "chrome")
        c.text(gx + gw + 8, yy - 7, str(temp * 30 // 250), 11, (90, 160, 240), "chrome")
    drop, crack, turn = rng.uniform(10.3, 11.2), rng.uniform(8.2, 8.9), rng.uniform(1.3, 1.7)
    charge, low, end = rng.randrange(198, 212), rng.randrange(88, 98), rng.randrange(204, 214)

    def bean(t):
        if t < turn:
            return charge - (charge - low) * math.sqrt(t / turn)
        return low + (end - low) * (1 - math.exp(-(t - turn) / 4.5)) / (1 - math.exp(-(drop - turn) / 4.5))

    def at(t, v, top=250):
        return c.px(gx + t / 12 * gw), c.px(gy + gh - v / top * gh)

    steps = [i * 0.05 for i in range(int(drop / 0.05) + 1)]
    width = max(1, c.px(2))
    c.draw.line([at(t, 218 + 14 * (1 - math.exp(-t / 3)) - 6 * t / 12) for t in steps], fill=(220, 70, 60), width=width)
    c.draw.line([at(t, bean(t)) for t in steps], fill=(255, 170, 60), width=width)
    c.draw.line([at(t, (bean(t + 0.05) - bean(t)) / 0.05, 30) for t in steps if t > turn + 0.3], fill=(90, 160, 240), width=width)
    for t, label in ((turn, ui(rng, k, ["回温点"], ["TP"])), (crack, ui(rng, k, ["一爆"], ["FC"])), (drop, ui(rng, k, ["下豆"], ["Drop"]))):
        xx = gx + t / 12 * gw
        for yy in range(int(gy), int(gy + gh), 12):
            c.rect(xx, yy, 1, 6, grey)
        c.text(xx + 4, gy + 4, label, 11, grey, "chrome")
    legend = ui(rng, k, [["豆温", "风温", "升温速率"]], [["Bean", "Env", "RoR"]])
    lx = gx
    for label, colour in zip(legend, [(255, 170, 60), (220, 70, 60), (90, 160, 240)]):
        c.rect(lx, gy + gh + 34, 14, 4, colour)
        c.text(lx + 20, gy + gh + 27, label, 11, grey, "chrome")
        lx += 30 + c.width(label, 11)
    # the figures
    sx, sw = 1060, c.w - 1060 - 20
    c.rect(sx, 60, sw, 330, panel, radius=8)
    c.text(sx + 16, 74, ui(rng, k, ["批次数据"], ["Batch figures"]), 13, grey, "chrome", bold=True)
    clock = "%d:%02d"
    figures = [(ui(rng, k, ["入豆温度"], ["Charge"]), "%d°C" % charge),
               (ui(rng, k, ["回温点"], ["Turning point"]), (clock + " · %d°C") % (int(turn), int(turn % 1 * 60), low)),
               (ui(rng, k, ["一爆"], ["First crack"]), clock % (int(crack), int(crack % 1 * 60))),
               (ui(rng, k, ["下豆"], ["Drop"]), (clock + " · %d°C") % (int(drop), int(drop % 1 * 60), end)),
               (ui(rng, k, ["发展率"], ["Development"]), "%.1f%%" % ((drop - crack) / drop * 100)),
               (ui(rng, k, ["失重率"], ["Weight loss"]), "%.1f%%" % rng.uniform(12.5, 15.5)),
               (ui(rng, k, ["烘焙师"], ["Roaster"]), roaster)]
    y = 106
    for label, value in figures:
        c.text(sx + 16, y, label, 13, grey, "chrome")
        c.text_right(sx + sw - 16, y, fit(c, value, 13, sw - 130), 13, fg, "meta")
        y += 38
    # the batch note
    c.rect(gx - 40, gy + gh + 66, gw + 90, 110, panel, radius=8)
    c.text(gx - 24, gy + gh + 80, ui(rng, k, ["批次备注"], ["Batch notes"]), 13, grey, "chrome", bold=True)
    c.text(gx - 24, gy + gh + 108, fit(c, "%s%s%s" % (roaster, ui(rng, k, ["："], [": "]),
                                                     pick(rng, k, ["一爆前一分钟降了一档火，甜感更好", "进豆量少了半公斤，下锅补回来"],
                                                          ["dropped the gas a notch a minute before crack, sweeter cup",
                                                           "charged half a kilo light, make it up next batch"])), 13, gw + 50),
           13, fg, "meta")
    c.text(gx - 24, gy + gh + 134, ui(rng, k, ["杯测：{n} · 86.25"], ["Cupped by {n} · 86.25"]).format(n=d[3]), 12, grey, "meta")
    # the toasts
    tw = 380
    tx = c.w - tw - 18
    lines = wrap(c, asked(rng, k, joined=rng.random() < 0.5), 13, tw - 74)
    chat_h = 88 + 20 * len(lines) + 44
    cal_h = 92
    toasts = [("chat", chat_h), ("calendar", cal_h)]
    if rng.random() < 0.5:
        toasts.reverse()
    y = c.h - 18 - chat_h - cal_h - 12
    for kind, h in toasts:
        c.rect(tx + 3, y + 4, tw, h, (8, 9, 11), radius=10)
        c.rect(tx, y, tw, h, (50, 54, 62), radius=10)
        c.text_right(tx + tw - 14, y + 10, "×", 14, grey, "chrome")
        if kind == "chat":
            c.rect(tx + 16, y + 14, 14, 14, (80, 150, 240), radius=3)
            c.text(tx + 38, y + 13, ui(rng, k, ["工作信"], ["Crewpost"]), 11, grey, "chrome")
            c.text(tx + 100, y + 13, ui(rng, k, ["刚刚"], ["now"]), 11, grey, "time")
            face(c, tx + 16, y + 40, 36, k["asker"])
            c.text(tx + 62, y + 40, fit(c, k["asker"], 14, tw - 80), 14, fg, "sender", bold=True)
            yy = y + 64
            for line in lines:
                c.text(tx + 62, yy, line, 13, fg, "body")
                yy += 20
            c.rect(tx + 62, y + h - 42, tw - 78, 30, (36, 39, 45), radius=6)
            c.text(tx + 74, y + h - 36, ui(rng, k, ["回复…"], ["Reply…"]), 12, grey, "chrome")
        else:
            c.rect(tx + 16, y + 14, 14, 14, (230, 90, 70), radius=3)
            c.text(tx + 38, y + 13, ui(rng, k, ["日历"], ["Calendar"]), 11, grey, "chrome")
            c.text(tx + 16, y + 38, ui(rng, k, ["生豆到货签收 15:00"], ["Green coffee delivery 3:00 PM"]), 14, fg, "meta", bold=True)
            c.text(tx + 16, y + 62, fit(c, ui(rng, k, ["组织者：{n}"], ["Organiser: {n}"]).format(n=d[5]), 12, tw - 40), 12, grey, "meta")
        y += h + 12
    return c, k["truth"]


LOOKS140 = {name[3:]: f for name, f in globals().items() if name.startswith("cx_")}


if __name__ == "__main__":
    novel.main_of(LOOKS140, "novel140.")
