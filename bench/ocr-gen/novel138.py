#!/usr/bin/python3 -B
"""A hundred-and-thirty-eighth group of screens, all from watchmakers and jewellers (a jewellery counter's staff
group chat on a phone with a product card shared into it, a boutique manager's mail in a webmail reading pane with
the wholesaler's mail forwarded under it, the chain's back office open on a materials request with its approval
flow, the bridal catalogue's copy in an online document with its comment column, a watch repair envelope on the
bench photographed with a sticky note on it, the head office's supplies shop on a phone open on an order, a
timing machine's readings on the watchmaker's desktop with chat notifications over them, the chain's staff
intranet on a post with its comments), with names, deliverables, asks, sizes, deadlines, labels and chatter of
their own.

For evaluation only: these looks and this vocabulary are never trained or
tuned on, so the score on them is a check of how far the engine reads screens
it was not fitted to. Keep this file out of every training command; score
the set once.

  /usr/bin/python3 -B novel138.py --out DIR [--seed novel138] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel138.<look>", held out), so score.py reads the set
unchanged.
"""

import gen
import novel
from draw import Canvas
from novel import asked, chip, dash, due, face, lines_at, mix, pick, wrap
from novel5 import comment_cards, fit, share_bar, ui
from novel16 import chat_end, chat_feed, face_rows, in_pen, named, pen_text, photographed

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

COMMON138 = "于肖潘余田付"
RARE138 = "干山"
GIVEN138 = ["璞然", "珩予", "琢微", "瑾屿", "钰衡", "晷宁", "时琛", "铂言", "瑢瑄", "錾秋", "玑然", "琬宁", "鎏川"]
EN_FIRST138 = ["Othmar", "Verena", "Beatus", "Burkhard", "Walpurga", "Gottlieb", "Ursina", "Meinrad"]
EN_LAST138 = ["Jeanneret", "Perrenoud", "Huguenin", "Sandoz", "Girardier", "Vuilleumier", "Matthey", "Calame", "Ducommun",
              "Grosclaude"]
PINYIN138 = ["Yu Puran", "Xiao Hengyu", "Pan Jinheng", "Tian Shichen", "Fu Guining", "Yu Wanning"]

ASKS138 = ["店里想请设计老师画个{d}", "{d}想托设计那边费心做一下", "柜台这边缺一个{d}", "能不能请设计部排个{d}"]
EN_ASKS138 = ["Could the studio draw us a {d} for the boutique?", "Would the studio sketch a {d} for us?",
              "Our showroom needs a {d}", "Is a {d} something the studio could slot in?"]
# showcases and walls are measured large, tags and cards small, notices as sheets, catalogues as books, engravings tiny,
# posts in pixels
LARGE138 = ([("宽1.8米 高2.4米", "1.8m×2.4m"), ("120×180厘米", "120cm×180cm"), ("1600×700mm", "1600mm×700mm"), ("A2 竖版", "A2")],
            [("1.8 m wide, 2.4 m tall", "1.8m×2.4m"), ("120 x 180 cm", "120cm×180cm"), ("1600 x 700 mm", "1600mm×700mm"),
             ("A2, portrait", "A2")])
SMALL138 = ([("87×54毫米", "87mm×54mm"), ("A7 小卡", "A7"), ("6.4×9cm", "6.4cm×9cm"), ("20×35毫米", "20mm×35mm")],
            [("87 x 54 mm", "87mm×54mm"), ("A7, small card", "A7"), ("6.4 by 9 cm", "6.4cm×9cm")])
PAGE138 = ([("A4 单面印", "A4"), ("A5 正反面", "A5"), ("160×220毫米", "160mm×220mm")],
           [("A4, printed one side", "A4"), ("A5, both sides printed", "A5"), ("160 x 220 mm", "160mm×220mm")])
BOOK138 = ([("A5 锁线装 32页", "A5"), ("200×250毫米", "200mm×250mm")], [("A5, sewn, 32 pages", "A5"), ("200 x 250 mm", "200mm×250mm")])
TINY138 = ([("25×18毫米", "25mm×18mm"), ("30×30mm", "30mm×30mm"), ("52×3毫米", "52mm×3mm")],
           [("25 x 18 mm", "25mm×18mm"), ("30 by 30 mm", "30mm×30mm"), ("52 x 3 mm", "52mm×3mm")])
SCREEN138 = ([("1200*1500 竖图", "1200×1500"), ("1350*1350 方图", "1350×1350"), ("1080*1920 开屏", "1080×1920")],
             [("1200 x 1500 px", "1200×1500"), ("1350 square", "1350×1350"), ("1080 by 1920, full screen", "1080×1920")])
# what each look's asker is most likely to want, each with the sizes it is measured in
CHAT138 = [(("七夕对戒橱窗海报", "对戒橱窗"), ("matching rings window poster", "matching rings"), [LARGE138, SCREEN138]),
           (("旧金回收活动展架", "旧金回收"), ("gold buy-back stand", "gold buy-back"), [LARGE138]),
           (("足金克价公示牌", "克价公示"), ("gold price board", "gold price board"), [LARGE138, SMALL138])]
MAIL138 = [(("钻石证书说明卡", "证书说明卡"), ("diamond grading card insert", "grading card"), [SMALL138, PAGE138]),
           (("培育钻石专柜灯箱", "培育钻石"), ("lab-grown diamond counter lightbox", "lab-grown"), [LARGE138]),
           (("珍珠展销会邀请函", "珍珠展销"), ("pearl trunk show invitation", "trunk show"), [PAGE138, SCREEN138])]
RECORD138 = [(("终身保养承诺卡", "保养承诺卡"), ("lifetime care promise card", "care promise"), [SMALL138]),
             (("柜台克重标签", "克重标签"), ("counter weight tags", "weight tags"), [SMALL138]),
             (("首饰焕亮服务台卡", "焕亮服务"), ("jewellery polish-up counter sign", "polish-up"), [SMALL138, PAGE138])]
DOC138 = [(("婚嫁系列画册", "婚嫁系列"), ("bridal collection catalogue", "bridal collection"), [BOOK138]),
          (("生肖吊坠上新长图", "生肖吊坠"), ("zodiac pendant launch graphic", "zodiac pendant"), [SCREEN138]),
          (("手工锤纹金手镯详情页", "锤纹金手镯"), ("hammered gold cuff product page", "hammered cuff"), [SCREEN138])]
BENCH138 = [(("修表完工通知卡", "完工通知"), ("service completed postcard", "service postcard"), [SMALL138]),
            (("表链调节说明牌", "表链调节"), ("bracelet sizing notice", "bracelet sizing"), [SMALL138, LARGE138]),
            (("表壳密封检测说明牌", "密封检测"), ("case seal test notice", "case seal"), [LARGE138, PAGE138])]
ORDER138 = [(("戒圈内刻图样", "内刻图样"), ("inside-band lettering artwork", "band lettering"), [TINY138]),
            (("珠宝匣贺卡", "珠宝匣贺卡"), ("keepsake box note card", "keepsake box"), [SMALL138]),
            (("定制吊坠设计稿", "吊坠设计稿"), ("custom pendant drawing", "pendant drawing"), [TINY138, SMALL138])]
TIMING138 = [(("拆表科普视频封面", "拆表科普"), ("watch teardown video cover", "teardown"), [SCREEN138]),
             (("工作台直播预告图", "工作台直播"), ("bench livestream teaser", "bench livestream"), [SCREEN138]),
             (("机械表年检优惠海报", "机械表年检"), ("mechanical watch check-up offer poster", "check-up offer"), [LARGE138, SCREEN138])]
FEED138 = [(("开店十年纪念橱窗贴", "十年纪念"), ("tenth anniversary window graphic", "anniversary window"), [LARGE138]),
           (("新店开幕打卡背景", "打卡背景"), ("grand opening selfie frame", "selfie frame"), [LARGE138, SCREEN138]),
           (("会员沙龙邀请卡", "会员沙龙"), ("VIP salon invitation", "salon invitation"), [SMALL138, SCREEN138])]

SIZE_FORMS138 = ["版面尺寸拟定{s}", "做{s}的就好", "出稿按{s}"]
EN_SIZE_FORMS138 = ["{s} on the proof", "set out at {s}", "{s} as the artboard"]
DEADLINES138 = [("七夕前", "七夕"), ("周四克价调整前", "周四克价调整"), ("3月8日周年活动前", "3月8日周年活动"), ("珠宝展开幕前", "珠宝展开幕"),
                ("下周一珍珠到货前", "下周一珍珠到货"), ("周末婚戒品鉴会前", "周末婚戒品鉴会")]
EN_DEADLINES138 = [("before the autumn gem show", "autumn gem show"), ("by 11am on the 8th", "11am on the 8th"),
                   ("ahead of Saturday's bridal evening", "Saturday's bridal evening"), ("by the anniversary sale", "anniversary sale"),
                   ("before the pearls arrive on Monday", "pearls arrive on Monday")]
DEADLINE_FORMS138 = ["{t}店里就要用", "{t}得送到店里", "{t}交到我这儿"]
EN_DEADLINE_FORMS138 = ["needed in the boutique {t}", "over to us {t}", "{t}, not a day after"]
CHATTER138 = ["今早克价又涨了六块", "三号柜玻璃上全是指纹", "保险柜密码周一换", "超声波清洗机该换水了", "顾客寄修的两块表到了"]
EN_CHATTER138 = ["Gold's up again this morning", "Fingerprints all over case three", "Safe code changes on Monday",
                 "Two posted-in watches arrived today"]
ACKS138 = ["好的，先把白底产品图发我", "收到，明天出两版", "行，字体还用店招那套？", "没问题，logo 要做烫金效果吗？"]
EN_ACKS138 = ["Sure, send me the product shots on white", "Two takes on it by tomorrow", "Same typeface as the shop sign?",
              "Happy to, gold foil on the logo?"]


person138 = novel.person_of(EN_FIRST138, EN_LAST138, PINYIN138, ["Pan", "Tian", "Xiao"], RARE138, COMMON138, GIVEN138,
                            rare_share=0.02)


WORDS138 = dict(person=person138, asks=(ASKS138, EN_ASKS138), deadlines=(DEADLINES138, EN_DEADLINES138),
                size_forms=(SIZE_FORMS138, EN_SIZE_FORMS138), deadline_forms=(DEADLINE_FORMS138, EN_DEADLINE_FORMS138),
                mend=novel.as_written)


content138 = novel.content_of(WORDS138, EN_FIRST138, EN_LAST138)


def when138(rng, k):
    return ui(rng, k, ["刚刚", "7分钟前", "10:26", "昨天 19:52"], ["just now", "7 min ago", "10:26 AM", "Yesterday 7:52 PM"])


def others138(rng, k, n):
    """n more people of the screen (customers, staff of other branches) who are neither the asker nor a decoy."""
    return novel.others(rng, k, n, person138)


HAND138 = ("/usr/share/fonts/opentype/noto/NotoSerifCJK-Light.ttc", 2, "/usr/share/fonts/opentype/noto/NotoSerifCJK-Light.ttc", 2)
SHOP138 = (["金缕坊", "衡时表行", "玉堂春银楼"], ["Pellingham & Rowe", "Hartsop Watchmakers", "Ludwell Goldsmiths"])
GOLD138 = (196, 160, 80)
# the card the counter chat's asker shares from the shop's app, for what she asks for
PIECES138 = {"对戒橱窗": ("18K金钻石对戒", "¥9,860"), "matching rings": ("18ct diamond bands, pair", "£2,150"),
             "旧金回收": ("旧金回收 · 今日回收价", "¥486/克"), "gold buy-back": ("Gold buy-back · today's rate", "£58/g"),
             "克价公示": ("足金999 · 今日克价", "¥692/克"), "gold price board": ("24ct gold · price per gram", "£82/g")}


# ---------------------------------------------------------------- looks

def cx_counter_chat(rng, scale, fonts):
    """A jewellery counter's staff group chat on a phone: someone @-mentioning a colleague about the stock count,
    chatter, the asker (her name over her bubbles) sharing the piece's card from the shop's app and asking for the
    design work; a colleague answers quoting her; the phone's owner writes on the right, unnamed. The oldest
    messages scroll away when the request would not fit."""
    k = content138(rng, *novel.item(rng, CHAT138))
    _, th = gen.theme(rng)
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey = th["text"], th["grey"]
    d = k["decoys"]
    shop = pick(rng, k, *SHOP138)
    gen.status_bar(c, th, rng)
    title = pick(rng, k, ["{s}·柜台(%d)"], ["Shop floor (%d)", "Counter team (%d)"]).format(s=shop) % rng.randrange(8, 24)
    gen.title_bar(c, th, rng, 28, fit(c, title, 17, 250), "chrome")
    parts = asked(rng, k, joined=rng.random() < 0.5).split("\n")
    piece = PIECES138[k["truth"]["title_key"]]
    items = [(d[1], pick(rng, k, ["@{m} 今天三号柜的钻戒你来点数", "@{m} 下午那位取戒指的客人你接待一下"],
                         ["@{m} you're counting case three's rings today", "@{m} can you look after the 3pm ring collection?"]).format(m=d[2]),
              "meta"),
             (d[2], pick(rng, k, CHATTER138, EN_CHATTER138), "meta"),
             ("time", when138(rng, k), "time")]
    if rng.random() < 0.6:
        items.append((k["asker"], "card", "meta"))
    items.append((k["asker"], pick(rng, k, ["这款最近问的人特别多，柜台上还没像样的物料", "对面商场那家都换新的了，我们的还是去年的"],
                                   ["Customers keep asking about this one and the counter has nothing for it",
                                    "The shop across the mall has new displays, ours are last year's"]), "meta"))
    items += [(k["asker"], p, "body") for p in parts]
    items.append((d[3], ui(rng, k, ["「{n}：{q}」\n"], ["\"{n}: {q}\"\n"]).format(n=k["asker"], q=fit(c, parts[0], 11, 150))
                  + pick(rng, k, ["店长同意了，就按这个来", "+1，二号柜的也旧了"], ["The manager's fine with it, go ahead",
                                                                 "+1, case two's cards are tatty too"]), "quote"))
    items.append(("me", pick(rng, k, ACKS138, EN_ACKS138), "meta"))

    def card(c, name, text, role, y):
        w = 240
        c.rect(56, y, w, 120, th["other"], radius=8)
        c.rect(66, y + 10, 72, 72, mix(th["other"], GOLD138, 0.35), radius=4)
        c.circle(80, y + 24, 44, mix(GOLD138, (255, 255, 255), 0.5))
        for j, line in enumerate(wrap(c, piece[0], 13, w - 98)[:2]):
            c.text(148, y + 12 + j * 19, line, 13, fg, "meta")
        c.text(148, y + 56, piece[1], 14, (200, 60, 40), "meta", bold=True)
        c.rect(66, y + 92, w - 20, 1, mix(th["other"], fg, 0.12))
        c.text(66, y + 98, ui(rng, k, ["店铺小程序"], ["Shop app"]), 10, grey, "chrome")
        return y + 132

    def feed(c, items, y):
        return chat_feed(c, items, y, th, d[0], k["asker"], special={"card": card})

    chat_end(c, rng, k, th, feed, items)
    return c, k["truth"]


def cx_forwarded_mail(rng, scale, fonts):
    """A boutique manager's mail in a webmail reading pane: folders on the left, the subject with its labels, From
    (the asker), To (the designer, signed in) and Cc rows, the request with her signature, then the wholesaler's
    mail forwarded under it with its own From and dates (the goods' arrival is not the deadline); a reply box
    at the foot."""
    k = content138(rng, *novel.item(rng, MAIL138))
    c = Canvas(1280, 860, scale, (255, 255, 255), fonts)
    fg, grey, rule = (32, 33, 36), (95, 99, 104), (224, 226, 230)
    accent = rng.choice([(176, 130, 40), (26, 90, 160), (120, 40, 80)])
    d = k["decoys"]
    me, seller = d[0], d[3]
    shop = pick(rng, k, *SHOP138)
    c.rect(0, 0, c.w, 58, (246, 247, 249))
    c.text(22, 17, ui(rng, k, ["企业邮箱"], ["Webmail"]), 18, fg, "chrome", bold=True)
    c.rect(220, 11, 520, 36, (232, 234, 238), radius=18)
    c.text(244, 19, ui(rng, k, ["搜索邮件"], ["Search mail"]), 13, grey, "chrome")
    face(c, c.w - 48, 12, 34, me)
    c.text_right(c.w - 58, 20, me, 13, fg, "meta")
    c.rect(0, 58, c.w, 1, rule)
    c.rect(18, 74, 150, 40, accent, radius=12)
    c.text(44, 84, ui(rng, k, ["写信"], ["Compose"]), 14, (255, 255, 255), "chrome", bold=True)
    for i, f in enumerate(ui(rng, k, [["收件箱  %d", "星标邮件", "已发送", "草稿箱", "供应商", "门店"]],
                              [["Inbox  %d", "Starred", "Sent", "Drafts", "Suppliers", "Boutiques"]])):
        if i == 0:
            c.rect(0, 130, 196, 34, mix((255, 255, 255), accent, 0.15), radius=0)
        c.text(26, 138 + i * 38, f.replace("%d", str(rng.randrange(4, 40))), 13, fg, "chrome", bold=i == 0)
    x = 230
    w = c.w - x - 40
    subject = pick(rng, k, ["{d}，麻烦设计部", "转发：秋季新货到店通知（附{d}需求）"], ["{d} for the boutique", "Fwd: autumn goods notice - {d}"]) \
        .format(d=k["deliverable"])
    subject = subject[0].upper() + subject[1:]
    c.text(x, 78, fit(c, subject, 20, w - 150), 20, fg, "meta")
    chip(c, x, 114, ui(rng, k, ["收件箱"], ["Inbox"]), 11, grey, (236, 237, 240), "chrome")
    y = 152
    face(c, x, y, 40, k["asker"])
    c.text(x + 52, y, k["asker"], 15, fg, "sender", bold=True)
    local = {"金缕坊": "jinlvfang.cn", "衡时表行": "hengshi-watch.cn", "玉堂春银楼": "yutangchun.cn", "Pellingham & Rowe": "pellinghamrowe.co.uk",
             "Hartsop Watchmakers": "hartsopwatch.co.uk", "Ludwell Goldsmiths": "ludwellgold.co.uk"}[shop]
    box = "<%s@%s>" % (rng.choice(["store02", "manager.east", "boutique"]), local)
    c.text(x + 60 + c.width(k["asker"], 15, True), y + 2, box, 12, grey, "meta")
    c.text_right(x + w, y + 2, ui(rng, k, ["9月2日 周二 10:14"], ["Tue 2 Sep, 10:14"]), 12, grey, "time")
    labels = ui(rng, k, [("收件人：", "抄送：")], [("to ", "cc ")])
    c.text(x + 52, y + 24, labels[0] + me, 12, grey, "meta")
    c.text(x + 52, y + 42, labels[1] + "%s, %s" % (d[1], d[2]), 12, grey, "meta")
    y += 80
    c.text(x, y, pick(rng, k, ["{n}，你好：", "{n}："], ["Hi {n},", "Morning {n},"]).format(n=me), 14, fg, "meta")
    y += 30
    y = lines_at(c, x, y, pick(rng, k, ["批发商那边的到货通知转给你看看，新货一到柜台就得跟上物料。"],
                               ["Forwarding the wholesaler's note below: once the new pieces land, the counters need materials to match."]),
                 14, fg, "meta", w) + 6
    y = lines_at(c, x, y, asked(rng, k, joined=rng.random() < 0.6), 14, fg, "body", w, 1.6) + 12
    y = lines_at(c, x, y, pick(rng, k, ["辛苦啦！"], ["Many thanks,"]), 14, fg, "meta", w) + 4
    c.text(x, y, k["asker"], 14, fg, "sender", bold=True)
    c.text(x, y + 22, pick(rng, k, ["{s} · 店长"], ["Boutique Manager · {s}"]).format(s=shop), 12, grey, "meta")
    phone = pick(rng, k, ["门店电话 021-6{a}"], ["T 0161 49{a}"]).format(a=rng.randrange(100000, 999999))
    c.text(x, y + 40, phone, 12, grey, "meta")
    y += 78
    c.text(x, y, ui(rng, k, ["---------- 转发的邮件 ----------"], ["---------- Forwarded message ---------"]), 12, grey, "chrome")
    y += 24
    mail = pick(rng, k, ["dinghuo@huaxin-zb.cn"], ["orders@brackleywholesale.co.uk"])
    head = ui(rng, k, [["发件人：{o} <{m}>", "日期：2025年8月29日 16:40", "主题：秋季新货到店通知", "收件人：{a}"]],
              [["From: {o} <{m}>", "Date: Fri, 29 Aug 2025, 16:40", "Subject: Autumn consignment", "To: {a}"]])
    for line in head:
        y = lines_at(c, x, y, line.format(o=seller, m=mail, a=k["asker"]), 12, grey, "quote", w, 1.5)
    y += 8
    quoted = pick(rng, k, ["各位店长好：秋季新货（天然钻石、培育钻石与南洋珍珠）将于9月6日前送达，9月13日起各门店可同步上柜。证书随货附上，请提前准备好柜台物料。{o} 敬上"],
                  ["Dear boutique managers, the autumn consignment (natural and lab-grown diamonds, South Sea pearls) reaches "
                   "stores by 6 September and can go on display from the 13th. Certificates travel with the goods; please "
                   "have your counter materials ready. Regards, {o}"]).format(o=seller)
    top = y
    y = lines_at(c, x + 14, y, quoted, 13, grey, "quote", w - 20, 1.55)
    c.rect(x, top - 2, 3, y - top, mix((255, 255, 255), accent, 0.4))
    if y + 58 < c.h - 76:  # the wholesaler's attachment, above the reply box
        c.rect(x, y + 14, 280, 44, (255, 255, 255), radius=6, outline=rule)
        c.rect(x + 12, y + 24, 20, 24, (30, 130, 70), radius=3)
        c.text(x + 42, y + 26, fit(c, ui(rng, k, ["秋季到货清单.xlsx  48 KB"], ["autumn_consignment.xlsx  48 KB"]), 12, 228), 12, fg, "meta")
    if y + 70 < c.h - 10:
        c.rect(x, c.h - 66, w, 46, (255, 255, 255), radius=8, outline=rule)
        c.text(x + 16, c.h - 52, ui(rng, k, ["回复 {n}"], ["Reply to {n}"]).format(n=k["asker"]), 13, grey, "chrome")
    return c, k["truth"]


def cx_request_record(rng, scale, fonts):
    """The chain's back office open on a materials request: label and value rows (requested by the asker, the
    branch, the designer it is assigned to, who is copied, the size and the date needed), the details with the
    request; on the right the approval flow (the asker's submission, the manager's and the area manager's
    approvals, the designer's step still open); a banner for the signed-in user over the top."""
    k = content138(rng, *novel.item(rng, RECORD138), no_size=0.1, no_deadline=0.1)
    c = Canvas(1280, 780, scale, (240, 241, 244), fonts)
    fg, grey, rule = (30, 34, 42), (112, 118, 130), (222, 225, 230)
    accent = rng.choice([(150, 110, 40), (40, 70, 150), (120, 30, 60)])
    d = k["decoys"]
    me = d[2]
    c.rect(0, 0, 210, c.h, mix(accent, (0, 0, 0), 0.55))
    c.text(22, 18, ui(rng, k, ["门店运营台"], ["StoreDesk"]), 18, (255, 255, 255), "chrome", bold=True)
    for i, m in enumerate(ui(rng, k, [["工作台", "库存", "维修单", "会员", "物料申请", "报表"]],
                             [["Home", "Stock", "Repairs", "Clients", "Materials", "Reports"]])):
        if i == 4:
            c.rect(0, 70 + i * 44, 210, 42, mix(accent, (0, 0, 0), 0.25))
        c.text(26, 82 + i * 44, m, 13, (236, 238, 242), "chrome", bold=i == 4)
    c.rect(210, 0, c.w - 210, 54, (255, 255, 255))
    c.rect(210, 54, c.w - 210, 1, rule)
    c.text(234, 18, ui(rng, k, ["物料申请 / 详情"], ["Materials / Request"]), 13, grey, "chrome")
    face(c, c.w - 46, 11, 32, me)
    c.text_right(c.w - 56, 18, me, 13, fg, "meta")
    # the banner
    c.rect(234, 68, c.w - 258, 38, (255, 246, 220), radius=6, outline=(240, 214, 150))
    c.text(252, 78, fit(c, ui(rng, k, ["你已被 {n} 加为抄送人，仅可查看"], ["{n} added you as a cc on this request (view only)"])
                        .format(n=d[1]), 13, c.w - 300), 13, (120, 90, 20), "meta")
    px, pw = 234, 660
    c.rect(px, 122, pw, c.h - 142, (255, 255, 255), radius=6, outline=rule)
    no = "MR-%05d" % rng.randrange(1000, 99999)
    c.text(px + 24, 140, no, 18, fg, "meta", bold=True)
    chip(c, px + 36 + c.width(no, 18, True), 143, ui(rng, k, ["审批中"], ["In approval"]), 12, (255, 255, 255), accent, "chrome")
    c.text(px + 24, 176, fit(c, k["deliverable"][0].upper() + k["deliverable"][1:], 16, pw - 48), 16, fg, "meta")
    c.rect(px + 24, 206, pw - 48, 1, rule)
    branch = pick(rng, k, ["银泰中心店", "南京西路旗舰店", "机场店"], ["Kings Arcade", "Bridge Street flagship", "Airport store"])
    rows = [(ui(rng, k, ["申请人"], ["Requested by"]), k["asker"], "sender"),
            (ui(rng, k, ["所属门店"], ["Branch"]), branch, "meta"),
            (ui(rng, k, ["设计负责人"], ["Designer"]), d[0], "meta"),
            (ui(rng, k, ["抄送"], ["Cc"]), "%s, %s" % (d[1], me), "meta"),
            (ui(rng, k, ["成品尺寸"], ["Size"]), dash(k["size_text"]), "body"),
            (ui(rng, k, ["需要日期"], ["Needed by"]), dash(due(k)), "body")]
    y = face_rows(c, px + 24, 222, rows, (k["asker"], d[0]), 130, pw - 190, fg, grey, step=36)
    c.rect(px + 24, y + 4, pw - 48, 1, rule)
    y += 20
    c.text(px + 24, y, ui(rng, k, ["申请说明"], ["Details"]), 14, grey, "chrome")
    text = asked(rng, k, size=False, deadline=False)
    if rng.random() < 0.5:
        text = pick(rng, k, ["现在用的还是三年前印的，字都磨花了。\n"], ["The ones on the counter now were printed three years ago "
                                                                "and have worn thin.\n"]) + text
    c.rect(px + 24, y + 26, pw - 48, 130, (250, 250, 252), radius=4, outline=rule)
    lines_at(c, px + 38, y + 38, text, 14, fg, "body", pw - 76, 1.6)
    c.text(px + 24, y + 172, ui(rng, k, ["附件：现有样品照片.jpg（2.1MB）"], ["Attachment: current_sample.jpg (2.1 MB)"]), 12, accent, "meta")
    y += 204
    if y + 80 < c.h - 20:
        c.text(px + 24, y, ui(rng, k, ["评论 (1)"], ["Comments (1)"]), 13, grey, "chrome", bold=True)
        face(c, px + 24, y + 28, 26, d[4])
        c.text(px + 60, y + 28, d[4], 13, fg, "meta", bold=True)
        c.text(px + 68 + c.width(d[4], 13, True), y + 29, when138(rng, k), 11, grey, "time")
        c.text(px + 60, y + 48, fit(c, "@%s %s" % (d[0], pick(rng, k, ["上次的刀模还在印厂，可以直接用", "店里的品牌色卡我放共享盘了"],
                                                                ["the printer still has last year's cutter", "brand swatches are on the drive"])),
                                    13, pw - 90), 13, fg, "meta")
    # the approval flow
    sx = px + pw + 20
    sw = c.w - sx - 24
    c.rect(sx, 122, sw, 420, (255, 255, 255), radius=6, outline=rule)
    c.text(sx + 18, 140, ui(rng, k, ["审批流程"], ["Approval flow"]), 15, fg, "chrome", bold=True)
    steps = [(ui(rng, k, ["提交申请"], ["Submitted"]), k["asker"], ui(rng, k, ["9月2日 10:14"], ["2 Sep 10:14"]), True),
             (ui(rng, k, ["店长审批"], ["Store manager"]), d[1], ui(rng, k, ["已同意 · 9月2日 11:30"], ["Approved · 2 Sep 11:30"]), True),
             (ui(rng, k, ["区域经理"], ["Area manager"]), d[3], ui(rng, k, ["已同意 · 9月3日 09:05"], ["Approved · 3 Sep 09:05"]), True),
             (ui(rng, k, ["设计接单"], ["Design"]), d[0], ui(rng, k, ["待处理"], ["Waiting"]), False)]
    y = 180
    for i, (step, who, note, done) in enumerate(steps):
        c.circle(sx + 20, y, 16, accent if done else (200, 204, 210))
        if i < len(steps) - 1:
            c.rect(sx + 27, y + 18, 2, 70, rule)
        c.text(sx + 48, y - 2, step, 13, fg, "chrome", bold=True)
        c.text(sx + 48, y + 20, fit(c, who, 13, sw - 70), 13, fg, "sender" if who == k["asker"] else "meta")
        c.text(sx + 48, y + 40, note, 11, grey, "time")
        y += 88
    return c, k["truth"]


def cx_catalogue_doc(rng, scale, fonts):
    """The bridal catalogue's copy in an online document, its comment column open: the collection's story with
    its writer's byline, the key pieces with their codes and prices, the counter display section; the asker opens
    a thread on the display heading asking for the design work and the designer answers in it; another's comment
    @-mentions someone, a third is resolved; the document's owner and a viewer at the top."""
    k = content138(rng, *novel.item(rng, DOC138))
    c = Canvas(1280, 840, scale, (244, 244, 246), fonts)
    fg, grey, rule = (32, 32, 36), (104, 106, 112), (224, 225, 228)
    accent = rng.choice([(26, 115, 232), (160, 110, 30), (140, 40, 70)])
    d = k["decoys"]
    shop = pick(rng, k, *SHOP138)
    c.rect(0, 0, c.w, 56, (255, 255, 255))
    c.rect(18, 12, 28, 32, accent, radius=3)
    title = pick(rng, k, ["{s} 秋冬上新 · 文案稿"], ["{s} - autumn launch copy"]).format(s=shop)
    c.text(58, 9, fit(c, title, 16, 700), 16, fg, "chrome")
    c.text(58, 33, ui(rng, k, ["所有者：{n} · 今天 16:02 保存"], ["Owner: {n} · saved today 16:02"]).format(n=d[4]), 11, grey, "meta")
    share_bar(c, rng, k, accent, rule, grey, viewer=d[5])
    px, pw = 40, 780
    c.rect(px, 74, pw, 800, (255, 255, 255), outline=rule)
    x, w = px + 60, pw - 120
    c.text(x, 104, fit(c, title, 22, w), 22, fg, "meta", bold=True)
    y = 150
    c.text(x, y, pick(rng, k, ["一、系列故事"], ["1. The story"]), 17, fg, "meta", bold=True)
    h1 = y
    y += 32
    c.text(x, y, ui(rng, k, ["撰稿 / {n}"], ["Copy: {n}"]).format(n=d[1]), 12, grey, "meta")
    y += 24
    y = lines_at(c, x, y, pick(rng, k, ["一枚戒指，从量指圈那天起就开始记时间。这一季我们把锤纹、细钻和老派的爪镶放在一起，给慢慢走的日子。"],
                               ["A ring starts keeping time the day it is sized. This season brings hammered gold, small diamonds and "
                                "old-fashioned claw settings together, for days that are in no hurry."]), 14, fg, "meta", w, 1.7) + 16
    c.text(x, y, pick(rng, k, ["二、主推款"], ["2. Key pieces"]), 17, fg, "meta", bold=True)
    y += 34
    pieces = pick(rng, k, [["WB-2107 锤纹素圈 ¥3,980", "WB-2113 细钻排戒 ¥6,420", "WB-2120 六爪单钻 ¥18,800", "WB-2131 珍珠耳坠 ¥2,260"]],
                  [["WB-2107 hammered band £720", "WB-2113 diamond half-eternity £1,180", "WB-2120 six-claw solitaire £3,400",
                    "WB-2131 pearl drops £410"]])
    ty = y
    for p in pieces:
        c.text(x + 16, y, "·  " + p, 13, fg, "meta")
        y += 24
    y += 18
    heading = pick(rng, k, ["三、柜台陈列"], ["3. Counter display"])
    hy = y
    c.rect(x - 3, y - 3, c.width(heading, 17, True) + 6, 30, mix((255, 255, 255), (250, 200, 40), 0.45))
    c.text(x, y, heading, 17, fg, "meta", bold=True)
    y += 36
    y = lines_at(c, x, y, pick(rng, k, ["婚嫁区用深蓝丝绒托盘，对戒成对摆放，证书放在托盘左侧。"],
                                   ["The bridal case uses the navy velvet trays, bands shown in pairs, certificates to the left of "
                                    "each tray."]), 14, fg, "meta", w, 1.7) + 16
    c.text(x, y, pick(rng, k, ["四、售后说明"], ["4. Aftercare"]), 17, fg, "meta", bold=True)
    y = lines_at(c, x, y + 34, pick(rng, k, ["婚戒终身免费清洗、改圈一次，凭证书到任意门店办理。"],
                                    ["Free cleaning for life and one free resize, at any of our boutiques with the certificate."]),
                 14, fg, "meta", w, 1.7) + 16
    c.text(x, y, pick(rng, k, ["五、门店活动"], ["5. In the boutiques"]), 17, fg, "meta", bold=True)
    lines_at(c, x, y + 34, pick(rng, k, ["9月13日上新当天起，购买新品可免费内刻一次，名额每店三十个。"],
                                ["From launch day on 13 September, new pieces come with one free engraving, thirty per boutique."]),
             14, fg, "meta", w, 1.7)
    comments = [(d[2], "@%s %s" % (d[3], pick(rng, k, ["这段能不能再短一点？", "“慢慢走的日子”要不要换个说法？"],
                                              ["could this be a touch shorter?", "is 'in no hurry' the right note?"])), h1, "meta", []),
                (d[3], pick(rng, k, ["编号和价格已和商品部核对", "价格按九月价目表"], ["Codes and prices checked with buying",
                                                                  "Prices as per the September list"]), ty, "resolved", []),
                (k["asker"], asked(rng, k, joined=rng.random() < 0.6), hy, "body", [(d[0], pick(rng, k, ACKS138, EN_ACKS138))])]
    comment_cards(c, rng, k, comments, (px + pw + 24, c.w - px - pw - 44), (fg, grey, accent, rule), face, when138, y=74)
    return c, k["truth"]


def cx_repair_envelope(rng, scale, fonts):
    """A watch repair envelope on the bench, photographed: its printed fields filled in by hand (the customer, the
    watch, the fault, who took it in and the promised collection date, which is not the deadline), a loupe and
    tweezers beside it, and a sticky note stuck on its edge to the designer with the request, signed by the asker."""
    k = content138(rng, *novel.item(rng, BENCH138), no_size=0.15)
    c = Canvas(1000, 760, scale, (118, 92, 66), fonts)
    d = k["decoys"]
    for i in range(0, 760, 38):  # the bench's boards
        c.rect(0, i, c.w, 36, mix((128, 100, 72), (100, 76, 52), rng.random()))
    print_, kraft = (70, 52, 36), (214, 186, 140)
    ink = rng.choice([(30, 50, 140), (30, 30, 36)])
    ex, ey, ew, eh = 40, 50, 470, 660
    c.rect(ex + 6, ey + 8, ew, eh, (80, 60, 42))
    c.rect(ex, ey, ew, eh, kraft)
    c.rect(ex, ey, ew, 70, mix(kraft, (0, 0, 0), 0.08))
    shop = pick(rng, k, *SHOP138)
    c.text(ex + 24, ey + 16, shop, 20, print_, "chrome", bold=True)
    c.text(ex + 24, ey + 44, ui(rng, k, ["钟表维修单"], ["WATCH REPAIR"]), 12, print_, "chrome")
    c.text_right(ex + ew - 64, ey + 22, "No. %05d" % rng.randrange(10000, 99999), 15, (170, 40, 40), "chrome")
    watch = pick(rng, k, ["自动机械 钢壳 38mm", "石英 女款 金色表链", "手动上链 老款 皮带"],
                 ["Automatic, steel, 38mm", "Quartz, ladies', gold", "Hand-wound, leather strap"])
    fault = pick(rng, k, ["走时快 每天约+40秒", "不走字，换电池后仍停", "表镜有划痕，要抛光"],
                 ["Gains about 40s a day", "Stopped, battery no help", "Scratched crystal"])
    fields = [(ui(rng, k, ["顾客"], ["Customer"]), d[1]), (ui(rng, k, ["电话"], ["Phone"]), ui(rng, k, ["139****%04d"], ["07*** ***%03d"])
                                                        % rng.randrange(100, 999)),
              (ui(rng, k, ["表款"], ["Watch"]), watch), (ui(rng, k, ["故障"], ["Fault"]), fault),
              (ui(rng, k, ["报价"], ["Quote"]), ui(rng, k, ["¥%d"], ["£%d"]) % rng.randrange(80, 900)),
              (ui(rng, k, ["接收人"], ["Taken in by"]), d[2]), (ui(rng, k, ["预计取件"], ["Ready on"]), ui(rng, k, ["9月18日"], ["18/9"]))]
    y = ey + 96
    vw = ew - 190  # the note covers the envelope's right edge, none of its writing
    for label, value in fields:
        c.text(ex + 24, y + 6, label, 14, print_, "chrome")
        c.rect(ex + 130, y + 30, ew - 160, 1, print_)
        value = value if in_pen(c, HAND138, lambda c: c.width(value, 19)) <= vw else in_pen(c, HAND138, fit, value, 19, vw)
        pen_text(c, HAND138, ex + 140, y, value, 19, ink, "meta")
        y += 54
    c.text(ex + 24, ey + eh - 36, ui(rng, k, ["凭此单取表 · 保修三个月"], ["Bring this to collect · 3 months' warranty"]), 11, print_, "chrome")
    # the sticky note, as tall as its writing
    nx, ny, nw = ex + ew - 40, 80, 450
    text = asked(rng, k, joined=True)
    lines = in_pen(c, HAND138, wrap, text, 20, nw - 48)
    nh = 62 + 36 * len(lines) + 96
    c.rect(nx + 5, ny + 6, nw, nh, (90, 74, 40))
    c.rect(nx, ny, nw, nh, (252, 234, 120))
    pen = rng.choice([(30, 50, 140), (30, 30, 36), (150, 30, 30)])
    pen_text(c, HAND138, nx + 22, ny + 18, pick(rng, k, ["给 {n}（设计）："], ["For {n} (design):"]).format(n=d[0]), 19, pen, "meta")
    y = ny + 62
    for line in lines:
        pen_text(c, HAND138, nx + 22, y, line, 20, pen, "body")
        y += 36
    pen_text(c, HAND138, nx + 22, y + 4, pick(rng, k, ["谢谢！"], ["Thanks!"]), 19, pen, "meta")
    sign = "—— " + k["asker"]
    pen_text(c, HAND138, nx + nw - 30 - in_pen(c, HAND138, lambda c: c.width(sign, 20)), y + 44, sign, 20, pen, "sender")
    # the loupe, the customer's watch and the tweezers under the note
    ly = max(ny + nh + 50, 540)
    c.circle(560, ly, 100, (30, 30, 34))
    c.circle(574, ly + 14, 72, (150, 160, 170))
    c.circle(588, ly + 26, 16, (210, 216, 222))
    c.rect(772, ly - 40, 56, 210, (70, 50, 36), radius=10)
    c.circle(730, ly, 140, (196, 198, 204))
    c.circle(742, ly + 12, 116, (246, 244, 236))
    c.rect(798, ly + 30, 4, 44, (30, 30, 34))
    c.rect(800, ly + 68, 40, 4, (30, 30, 34))
    c.rect(700, ly + 200, 260, 5, (190, 192, 196))
    c.rect(700, ly + 212, 260, 5, (170, 172, 176))
    photographed(c, rng)
    return c, k["truth"]


def cx_supplies_order(rng, scale, fonts):
    """The head office's supplies shop on a phone, open on an order: the status, "placed by" the asker with her
    branch, the delivery card with another colleague as the recipient, the items (bags and boxes, and the design
    service with its size and date), the asker's note with the request, the approver it waits on; the shop's
    help agent in the bottom bar."""
    k = content138(rng, *novel.item(rng, ORDER138), no_size=0.1, no_deadline=0.1)
    _, th = gen.theme(rng)
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey = th["text"], th["grey"]
    card = th["panel"] if th["panel"] != th["bg"] else mix(th["bg"], fg, 0.04)
    d = k["decoys"]
    accent = rng.choice([(190, 140, 50), (200, 60, 60), th["accent"]])
    gen.status_bar(c, th, rng)
    gen.title_bar(c, th, rng, 28, ui(rng, k, ["订单详情"], ["Order details"]), "chrome")
    c.rect(0, 73, c.w, 70, accent)
    c.text(18, 84, ui(rng, k, ["待审批"], ["Awaiting approval"]), 17, (255, 255, 255), "chrome", bold=True)
    c.text(18, 110, fit(c, ui(rng, k, ["等待 {n} 审批"], ["Waiting for {n} to approve"]).format(n=d[1]), 12, c.w - 36), 12,
           (255, 246, 230), "meta")
    x, w = 12, c.w - 24
    y = 154
    # who placed it
    c.rect(x, y, w, 70, card, radius=10)
    placed = ui(rng, k, ["{n} 于 9月4日 15:22 下单"], ["Placed by {n} on 4 Sep, 15:22"]).format(n=k["asker"])
    lines = wrap(c, placed, 14, w - 28)
    for j, line in enumerate(lines[:2]):
        named(c, x + 14, y + 12 + j * 20, line, k["asker"], 14, fg, "meta", bold=j == 0)
    branch = pick(rng, k, ["银泰中心店", "机场店", "东门老店"], ["Kings Arcade", "Airport store", "Old Market branch"])
    c.text(x + 14, y + 50, fit(c, ui(rng, k, ["门店：{b}"], ["Branch: {b}"]).format(b=branch), 12, w - 28), 12, grey, "meta")
    y += 80
    # delivery
    c.rect(x, y, w, 62, card, radius=10)
    c.text(x + 14, y + 10, fit(c, ui(rng, k, ["收货人：{n}  138****%04d"], ["Deliver to: {n}  07*** ***%03d"]).format(n=d[4])
                               % rng.randrange(100, 999), 13, w - 28), 13, fg, "meta")
    c.text(x + 14, y + 34, fit(c, ui(rng, k, ["{b} 后仓 · 工作日送达"], ["{b}, stock room · weekdays"]).format(b=branch), 12, w - 28), 12,
           grey, "meta")
    y += 72
    # the items
    goods = pick(rng, k, [[("手提纸袋（中号）", "×200"), ("丝绒戒指盒", "×60")], [("擦银布", "×300"), ("证书皮套", "×100")]],
                 [[("Paper carrier bags, medium", "×200"), ("Velvet ring boxes", "×60")], [("Polishing cloths", "×300"),
                                                                                        ("Certificate wallets", "×100")]])
    service = ui(rng, k, ["设计服务：{d}"], ["Design service: {d}"]).format(d=k["deliverable"])
    sl = wrap(c, service, 13, w - 110)
    h = 34 + 44 * len(goods) + 20 * len(sl) + 64
    c.rect(x, y, w, h, card, radius=10)
    c.text(x + 14, y + 10, ui(rng, k, ["商品"], ["Items"]), 12, grey, "chrome", bold=True)
    yy = y + 34
    for name, n in goods:
        c.rect(x + 14, yy, 32, 32, mix(card, GOLD138, 0.3), radius=4)
        c.text(x + 56, yy + 6, fit(c, name, 13, w - 130), 13, fg, "meta")
        c.text_right(x + w - 14, yy + 6, n, 13, grey, "meta")
        yy += 44
    c.rect(x + 14, yy, 32, 32, mix(card, accent, 0.3), radius=4)
    for j, line in enumerate(sl):
        c.text(x + 56, yy + 6 + j * 20, line, 13, fg, "meta")
    c.text_right(x + w - 14, yy + 6, "×1", 13, grey, "meta")
    yy += 12 + 20 * len(sl)
    c.text(x + 56, yy, fit(c, ui(rng, k, ["尺寸：{s}"], ["Size: {s}"]).format(s=dash(k["size_text"])), 12, w - 70), 12, grey, "body")
    c.text(x + 56, yy + 20, fit(c, ui(rng, k, ["需要：{t}"], ["Needed: {t}"]).format(t=dash(due(k))), 12, w - 70), 12, grey, "body")
    y += h + 10
    # the note
    note = asked(rng, k, size=False, deadline=False)
    nl = wrap(c, note, 13, w - 28)
    c.rect(x, y, w, 40 + 20 * len(nl), card, radius=10)
    c.text(x + 14, y + 10, ui(rng, k, ["下单备注"], ["Order note"]), 12, grey, "chrome", bold=True)
    for j, line in enumerate(nl):
        if y + 32 + j * 20 > c.h - 80:
            break
        c.text(x + 14, y + 32 + j * 20, line, 13, fg, "body")
    y += 50 + 20 * len(nl)
    if y + 110 < c.h - 64:  # the order's own details
        c.rect(x, y, w, 104, card, radius=10)
        info = [(ui(rng, k, ["订单编号"], ["Order no."]), "SO%08d" % rng.randrange(10 ** 7, 10 ** 8)),
                (ui(rng, k, ["付款方式"], ["Payment"]), ui(rng, k, ["门店月结"], ["Store account"])),
                (ui(rng, k, ["合计"], ["Total"]), ui(rng, k, ["¥%d.00"], ["£%d.00"]) % rng.randrange(300, 2000))]
        for j, (label, value) in enumerate(info):
            c.text(x + 14, y + 12 + j * 28, label, 12, grey, "chrome")
            c.text_right(x + w - 14, y + 12 + j * 28, value, 12, fg, "meta")
    # the bar
    c.rect(0, c.h - 60, c.w, 60, th["bar"])
    c.text(16, c.h - 40, fit(c, ui(rng, k, ["客服 {n}"], ["Help: {n}"]).format(n=d[5]), 13, 170), 13, grey, "meta")
    c.rect(c.w - 130, c.h - 50, 116, 38, accent, radius=19)
    c.text(c.w - 114, c.h - 40, ui(rng, k, ["催一下审批"], ["Nudge approver"]), 12, (255, 255, 255), "chrome")
    return c, k["truth"]


def cx_timing_toasts(rng, scale, fonts):
    """A timing machine's readings on the watchmaker's desktop (rate, amplitude, beat error, the trace, the six
    positions) for a customer's repair job, with the notification stack over its right side: the shop group's
    messages as "name: text" (the asker's request among them, a colleague's chatter above it), a supplier's mail,
    a reminder with its organiser."""
    k = content138(rng, *novel.item(rng, TIMING138))
    c = Canvas(1280, 720, scale, (22, 24, 28), fonts)
    fg, grey = (226, 230, 236), (140, 146, 158)
    green = rng.choice([(90, 210, 120), (80, 190, 230), (240, 190, 60)])
    d = k["decoys"]
    me = d[5]
    panel = (34, 37, 44)
    c.rect(0, 0, c.w, 48, (14, 15, 18))
    c.text(20, 13, ui(rng, k, ["校表仪 Pro"], ["Timing Pro"]), 16, fg, "chrome", bold=True)
    c.text(190, 16, ui(rng, k, ["测量   历史   设置"], ["Measure   History   Settings"]), 13, grey, "chrome")
    c.text_right(c.w - 60, 16, me, 13, fg, "meta")
    face(c, c.w - 48, 8, 32, me)
    job = pick(rng, k, ["工单 W-%04d · 顾客 {n}"], ["Job W-%04d · customer {n}"]).format(n=d[1]) % rng.randrange(100, 9999)
    c.text(24, 64, job, 14, fg, "meta")
    rate = rng.randrange(-6, 9)
    stats = ui(rng, k, [[("日差", "%+d 秒/天" % rate), ("振幅", "%d°" % rng.randrange(255, 305)), ("偏振", "0.%d ms" % rng.randrange(1, 7)),
                         ("摆频", "28800")]],
               [[("Rate", "%+d s/d" % rate), ("Amplitude", "%d°" % rng.randrange(255, 305)), ("Beat error", "0.%d ms" % rng.randrange(1, 7)),
                 ("Beat", "28800 bph")]])
    for i, (label, value) in enumerate(stats):
        sx = 24 + i * 200
        c.rect(sx, 96, 184, 96, panel, radius=8)
        c.text(sx + 16, 108, label, 12, grey, "chrome")
        c.text(sx + 16, 132, value, 26, green if i == 0 else fg, "meta", bold=True)
    # the trace
    c.rect(24, 208, 784, 250, panel, radius=8)
    for j in range(5):
        c.rect(40, 230 + j * 50, 752, 1, (52, 56, 64))
    base = [300, 360]
    for i in range(150):
        for b in base:
            c.circle(44 + i * 5, b - rate * i * 0.04 + rng.uniform(-2, 2), 3, green)
    # the six positions
    c.rect(24, 474, 784, 226, panel, radius=8)
    heads = ui(rng, k, [["位置", "日差", "振幅", "偏振"]], [["Position", "Rate", "Amplitude", "Beat error"]])
    xs = [44, 260, 420, 580]
    for xx, h in zip(xs, heads):
        c.text(xx, 488, h, 12, grey, "chrome", bold=True)
    places = ui(rng, k, [["表盘朝上", "表盘朝下", "把头朝上", "把头朝下", "把头朝左"]], [["Dial up", "Dial down", "Crown up", "Crown down",
                                                                               "Crown left"]])
    for j, p in enumerate(places):
        yy = 516 + j * 34
        c.text(xs[0], yy, p, 13, fg, "meta")
        c.text(xs[1], yy, "%+d" % (rate + rng.randrange(-4, 5)), 13, fg, "meta")
        c.text(xs[2], yy, "%d°" % rng.randrange(230, 300), 13, fg, "meta")
        c.text(xs[3], yy, "0.%d" % rng.randrange(1, 8), 13, fg, "meta")
    # the notification stack
    px, pw = c.w - 444, 420
    card, cfg, cgrey = (248, 249, 251), (26, 28, 34), (108, 112, 122)
    group = ui(rng, k, ["{s}·门店群"], ["{s} staff"]).format(s=pick(rng, k, *SHOP138))
    before = "%s: %s" % (d[2], pick(rng, k, CHATTER138, EN_CHATTER138)) if k["ui_en"] else "%s：%s" % (d[2], pick(rng, k, CHATTER138,
                                                                                                        EN_CHATTER138))
    colon = ": " if k["ui_en"] else "："
    msg = k["asker"] + colon + asked(rng, k, joined=True)
    blines = wrap(c, before, 13, pw - 28)[:1]
    mlines = wrap(c, msg, 13, pw - 28)
    h = 46 + 20 * (len(blines) + len(mlines)) + 48
    y = 62
    c.rect(px + 4, y + 6, pw, h, (6, 6, 8), radius=10)
    c.rect(px, y, pw, h, card, radius=10)
    c.rect(px + 14, y + 14, 18, 18, (60, 180, 90), radius=4)
    c.text(px + 40, y + 14, fit(c, group, 13, pw - 140), 13, cfg, "meta", bold=True)
    c.text_right(px + pw - 14, y + 15, ui(rng, k, ["刚刚"], ["now"]), 11, cgrey, "time")
    yy = y + 42
    for line in blines:
        c.text(px + 14, yy, fit(c, line, 13, pw - 28), 13, cgrey, "meta")
        yy += 20
    for j, line in enumerate(mlines):
        if j == 0:  # the sender's name and its colon lead the first line
            head = k["asker"] + colon
            c.text(px + 14, yy, k["asker"], 13, cfg, "sender")
            c.text(px + 14 + c.width(k["asker"], 13), yy, colon, 13, cfg, "meta")
            c.text(px + 14 + c.width(head, 13), yy, line[len(head):].lstrip(), 13, cfg, "body")
        else:
            c.text(px + 14, yy, line, 13, cfg, "body")
        yy += 20
    c.rect(px + 14, yy + 8, pw - 28, 30, mix(card, cfg, 0.06), radius=6)
    c.text(px + 26, yy + 14, ui(rng, k, ["回复…"], ["Reply…"]), 12, cgrey, "chrome")
    y += h + 12

    def small(app, when, title, line, dot):
        nonlocal y
        if y + 86 > c.h - 10:
            return
        c.rect(px + 4, y + 6, pw, 86, (6, 6, 8), radius=10)
        c.rect(px, y, pw, 86, card, radius=10)
        c.rect(px + 14, y + 14, 18, 18, dot, radius=4)
        c.text(px + 40, y + 14, app, 12, cgrey, "chrome")
        c.text_right(px + pw - 14, y + 15, when, 11, cgrey, "time")
        c.text(px + 14, y + 40, fit(c, title, 13, pw - 28), 13, cfg, "meta", bold=True)
        c.text(px + 14, y + 60, fit(c, line, 12, pw - 28), 12, cgrey, "meta")
        y += 98

    small(ui(rng, k, ["邮件"], ["Mail"]), ui(rng, k, ["12分钟前"], ["12m ago"]),
          ui(rng, k, ["{n}：配件已发货"], ["{n}: parts dispatched"]).format(n=d[3]),
          pick(rng, k, ["表冠两只、表镜一片，预计周五到", "发条和油已寄出，单号见附件"], ["Two crowns and a crystal, due Friday",
                                                                   "Mainspring and oils posted, tracking attached"]), (60, 130, 230))
    small(ui(rng, k, ["日历"], ["Calendar"]), ui(rng, k, ["30分钟后"], ["in 30 min"]), ui(rng, k, ["月度维修复盘 16:00"], ["Monthly repairs review 4pm"]),
          ui(rng, k, ["组织者：{n}"], ["Organiser: {n}"]).format(n=d[4]), (220, 90, 60))
    return c, k["truth"]


def cx_staff_intranet(rng, scale, fonts):
    """The chain's staff intranet on a post: the byline ("Posted by" the asker, in her boutique), her post with
    the request and two photos of the old display, the reactions, comments under it (the designer's answer, a
    colleague's @-mention); the month's top sellers and today's birthdays in the side column; the signed-in
    user at the top."""
    k = content138(rng, *novel.item(rng, FEED138))
    c = Canvas(1240, 860, scale, (238, 239, 242), fonts)
    fg, grey, rule = (30, 32, 38), (108, 112, 120), (220, 222, 228)
    accent = rng.choice([(150, 110, 40), (30, 70, 140), (130, 30, 60)])
    d = k["decoys"]
    me = d[5]
    shop = pick(rng, k, *SHOP138)
    c.rect(0, 0, c.w, 56, accent)
    c.text(24, 15, ui(rng, k, ["{s} · 员工之家"], ["{s} · Staff room"]).format(s=shop), 18, (255, 255, 255), "chrome", bold=True)
    face(c, c.w - 48, 11, 34, me)
    c.text_right(c.w - 58, 19, me, 13, (255, 255, 255), "meta")
    c.rect(0, 56, 200, c.h - 56, (255, 255, 255))
    for i, m in enumerate(ui(rng, k, [["动态", "公告", "培训", "排班", "通讯录"]], [["Feed", "Notices", "Training", "Rota", "People"]])):
        if i == 0:
            c.rect(0, 74 + i * 42, 200, 38, mix((255, 255, 255), accent, 0.12))
        c.text(28, 84 + i * 42, m, 14, fg, "chrome", bold=i == 0)
    mx, mw = 224, 680
    branch = pick(rng, k, ["银泰中心店", "机场店", "东门老店"], ["Kings Arcade", "the Airport store", "Old Market"])
    context = pick(rng, k, ["各位同事好，我们店下个月活动排得满满的，想请设计部帮个忙。", "照片是店里现在的样子，确实有点旧了。"],
                   ["Hello all, we've a busy month coming up at the boutique and could use the studio's help.",
                    "The photos show what we have now; it's looking tired."])
    request = asked(rng, k, joined=rng.random() < 0.5)
    tw = mw - 48
    lines = wrap(c, context, 14, tw) + wrap(c, request, 14, tw)
    nctx = len(wrap(c, context, 14, tw))
    h = 80 + 24 * len(lines) + 16 + 120 + 44
    y = 76
    c.rect(mx, y, mw, h, (255, 255, 255), radius=8, outline=rule)
    face(c, mx + 24, y + 20, 42, k["asker"])
    byline = ui(rng, k, ["由 {n} 发布 · {b} · 2小时前"], ["Posted by {n} in {b} · 2h"]).format(n=k["asker"], b=branch)
    named(c, mx + 78, y + 22, fit(c, byline, 13, mw - 110), k["asker"], 13, grey, "time")
    c.text(mx + 78, y + 42, ui(rng, k, ["发给：设计部、全部门店"], ["To: Design studio, all boutiques"]), 11, grey, "chrome")
    yy = y + 80
    for j, line in enumerate(lines):
        c.text(mx + 24, yy, line, 14, fg, "meta" if j < nctx else "body")
        yy += 24
    yy += 16
    for j in range(2):
        c.rect(mx + 24 + j * 170, yy, 156, 110, mix(GOLD138, (60, 50, 40), 0.3 + 0.3 * j), radius=6)
        c.rect(mx + 44 + j * 170, yy + 20, 116, 70, mix(GOLD138, (255, 255, 255), 0.4), radius=2)
    yy += 124
    c.text(mx + 24, yy + 8, ui(rng, k, ["♥ %d   评论 2   收藏"], ["♥ %d   2 comments   Save"]) % rng.randrange(8, 60), 12, grey, "chrome")
    y += h + 14
    replies = [(d[0], pick(rng, k, ACKS138, EN_ACKS138)),
               (d[1], "@%s %s" % (d[2], pick(rng, k, ["你们店去年那个橱窗就挺好看的", "旧道具还在仓库吗？"],
                                            ["your window last year was lovely", "are the old props still in the store room?"])))]
    for who, text in replies:
        rl = wrap(c, text, 13, mw - 100)
        rh = 52 + 20 * len(rl)
        if y + rh > c.h - 16:
            break
        c.rect(mx, y, mw, rh, (255, 255, 255), radius=8, outline=rule)
        face(c, mx + 20, y + 14, 30, who)
        c.text(mx + 62, y + 12, fit(c, who, 13, mw - 200), 13, fg, "meta", bold=True)
        c.text_right(mx + mw - 20, y + 14, when138(rng, k), 11, grey, "time")
        for j, line in enumerate(rl):
            c.text(mx + 62, y + 34 + j * 20, line, 13, fg, "meta")
        y += rh + 10
    if y + 120 < c.h:  # the post before hers, where the screen has room for it
        c.rect(mx, y + 6, mw, 150, (255, 255, 255), radius=8, outline=rule)
        face(c, mx + 24, y + 26, 42, d[3])
        c.text(mx + 78, y + 28, fit(c, ui(rng, k, ["由 {n} 发布 · 总部培训 · 昨天"], ["Posted by {n} in Head office training · yesterday"])
                                    .format(n=d[3]), 13, mw - 110), 13, grey, "time")
        lines_at(c, mx + 24, y + 86, pick(rng, k, ["本周四晚上七点线上培训：钻石4C讲解，请各店安排一人参加。"],
                                          ["Diamond grading training online on Thursday at 7pm, one person per boutique please."]),
                 14, fg, "meta", mw - 48)
    # the side column
    sx = mx + mw + 20
    sw = c.w - sx - 24
    c.rect(sx, 76, sw, 250, (255, 255, 255), radius=8, outline=rule)
    c.text(sx + 18, 92, ui(rng, k, ["本月销售之星"], ["Top sellers this month"]), 14, fg, "chrome", bold=True)
    for i, who in enumerate([d[3], d[4]] + others138(rng, k, 2)):
        face(c, sx + 18, 128 + i * 46, 28, who)
        c.text(sx + 56, 130 + i * 46, fit(c, who, 13, sw - 130), 13, fg, "meta")
        c.text_right(sx + sw - 18, 132 + i * 46, "#%d" % (i + 1), 12, accent, "meta", bold=True)
    c.rect(sx, 342, sw, 140, (255, 255, 255), radius=8, outline=rule)
    c.text(sx + 18, 358, ui(rng, k, ["今日生日"], ["Birthdays today"]), 14, fg, "chrome", bold=True)
    for i, who in enumerate(others138(rng, k, 2)):
        c.text(sx + 18, 392 + i * 34, fit(c, who, 13, sw - 36), 13, fg, "meta")
    return c, k["truth"]


LOOKS138 = {name[3:]: f for name, f in globals().items() if name.startswith("cx_")}


if __name__ == "__main__":
    novel.main_of(LOOKS138, "novel138.")
