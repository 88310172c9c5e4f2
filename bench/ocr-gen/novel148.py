#!/usr/bin/python3 -B
"""A hundred-and-forty-eighth group of screens, all from stamp and coin dealers and
collectors' fairs (a stamp society's members' group chat on a phone with an
auction lot card shared into it, the fair organiser's mail read on a phone
with the venue's earlier mail quoted under it, the society's bulletin draft
in an online document with its comment column, a coin collectors' forum
thread in the old style with each poster's profile down the side, an online
form's submissions inbox open on one dealer's answers, the fair's
registration desk photographed with a handwritten note left on it, a coin
dealer's cloud drive with a folder shared with its message, the fair's
exhibitor help desk open on a ticket with its properties down the side), with
names, deliverables, asks, sizes, deadlines, labels and chatter of their own.

For evaluation only: these looks and this vocabulary are never trained or
tuned on, so the score on them is a check of how far the engine reads screens
it was not fitted to. Keep this file out of every training command; score
the set once.

  /usr/bin/python3 -B novel148.py --out DIR [--seed novel148] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel148.<look>", held out), so score.py reads the set
unchanged.
"""

import gen
import novel
from draw import Canvas
from novel import asked, chip, dash, due, face, lines_at, mix, pick, wrap
from novel5 import comment_cards, fit, share_bar, ui
from novel16 import chat_end, chat_feed, in_pen, named, pen_text, photographed
from novel140 import capital

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

COMMON148 = "穆楚房贝印云宝平"
RARE148 = "通能"
GIVEN148 = ["泉声", "钤玉", "珏安", "绶宁", "鉴秋", "藏锦", "品钧", "珑泉", "雪笺", "钧雁", "珍屿", "铭泉", "钤舟", "泉溪",
            "鉴川", "珏言", "铭笺", "品秋", "银禾"]
EN_FIRST148 = ["Honorius", "Valerian", "Lucilla", "Crispina", "Plautilla", "Aureliana", "Quintilla", "Severinus"]
EN_LAST148 = ["Halfpenny", "Farthing", "Marklew", "Crownshaw", "Penfold", "Mintoft", "Tuppen", "Philpott", "Sixsmith", "Grote"]
PINYIN148 = ["Mu Quansheng", "Chu Qianyu", "Fang Shouning", "Bei Jianqiu", "Yin Pinjun", "Yun Longquan"]

ASKS148 = ["想托设计给咱们弄个{d}", "{d}能否请设计出手相助", "烦请设计部的老师做一份{d}", "藏友们合计着要个{d}，拜托"]
EN_ASKS148 = ["Could design mint us a {d}?", "We're hoping design can strike up a {d}", "Would design be good enough to produce a {d}?",
              "The collectors here are keen on a {d}"]
# hall banners are measured large, tickets, flips and covers small, journals and album leaves as pages, posts in pixels
LARGE148 = ([("宽3.2米 高0.85米", "3.2m×0.85m"), ("175×55厘米", "175cm×55cm"), ("2100×760mm", "2100mm×760mm"), ("B0 竖幅", "B0")],
            [("3.2 m wide, 0.85 m high", "3.2m×0.85m"), ("175 x 55 cm", "175cm×55cm"), ("2100 x 760 mm", "2100mm×760mm"),
             ("B0, upright on an easel", "B0")])
SMALL148 = ([("46×46毫米", "46mm×46mm"), ("76×51毫米", "76mm×51mm"), ("162×114mm 信封大小", "162mm×114mm"), ("A7 单张卡", "A7")],
            [("46 x 46 mm", "46mm×46mm"), ("76 by 51 mm", "76mm×51mm"), ("162 x 114 mm, envelope size", "162mm×114mm")])
PAGE148 = ([("A4 活页", "A4"), ("B5 胶装 48页", "B5"), ("186×258毫米", "186mm×258mm")],
           [("A4, loose-leaf", "A4"), ("B5, perfect-bound, 48pp", "B5"), ("186 x 258 mm", "186mm×258mm")])
SCREEN148 = ([("1080*1420 竖图", "1080×1420"), ("1640*560 横图", "1640×560"), ("1240*1660", "1240×1660")],
             [("1080 x 1420 px", "1080×1420"), ("1640 by 560, for the web", "1640×560"), ("1240 x 1660", "1240×1660")])
# what each look's asker is most likely to want, each with the sizes it is measured in
CHAT148 = [(("邮展参展框标题卡", "参展框标题卡"), ("set of exhibit frame title cards", "frame title cards"), [SMALL148, PAGE148]),
           (("集邮协会招新海报", "协会招新"), ("stamp society new members poster", "new members poster"), [LARGE148, SCREEN148]),
           (("会员换邮日预告图", "换邮日"), ("stamp swap evening announcement", "swap evening"), [SCREEN148])]
MAIL148 = [(("展馆门头横幅", "门头横幅"), ("hall doorway banner", "doorway banner"), [LARGE148]),
           (("展商通讯录小册", "展商通讯录"), ("dealer directory booklet", "dealer directory"), [PAGE148]),
           (("展位号桌牌", "展位号桌牌"), ("set of table number tents", "table number tents"), [SMALL148])]
DOC148 = [(("会刊封面插画", "会刊封面插画"), ("society journal front cover", "journal front cover"), [PAGE148]),
          (("新邮预告插页", "新邮预告"), ("new stamps insert", "new stamps insert"), [PAGE148, SMALL148]),
          (("邮展获奖榜长图", "获奖榜"), ("stamp show medal winners graphic", "medal winners"), [SCREEN148])]
BBS148 = [(("泉友年会胸牌", "泉友年会胸牌"), ("coin club meeting name badge", "meeting name badge"), [SMALL148]),
          (("交流会场地指引图", "场地指引"), ("bourse venue map", "venue map"), [PAGE148, SCREEN148]),
          (("纪念封封面图案", "纪念封"), ("club commemorative cover cachet", "cachet"), [SMALL148])]
FORM148 = [(("摊位后挂布", "后挂布"), ("stand back cloth", "back cloth"), [LARGE148]),
           (("评级币标签底图", "评级币标签"), ("slab label artwork", "slab label"), [SMALL148]),
           (("钱币保护夹插卡", "保护夹插卡"), ("batch of coin flip inserts", "flip inserts"), [SMALL148])]
DESK148 = [(("鉴定咨询台指示牌", "鉴定咨询台"), ("free valuations desk sign", "valuations desk"), [LARGE148, PAGE148]),
           (("展会日票", "展会日票"), ("one-day fair pass", "one-day pass"), [SMALL148]),
           (("少年集邮角海报", "少年集邮角"), ("junior collectors' corner poster", "junior corner"), [LARGE148])]
DRIVE148 = [(("网店新货上架图", "新货上架图"), ("web shop new stock graphic", "new stock graphic"), [SCREEN148]),
            (("钱币收藏册内页", "收藏册内页"), ("set of coin album page inserts", "album page inserts"), [PAGE148]),
            (("邮票定位册封面", "定位册封面"), ("stamp album cover", "stamp album cover"), [PAGE148])]
TICKET148 = [(("展台顶部招牌", "展台顶部招牌"), ("stand header sign", "header sign"), [LARGE148]),
             (("摊位报价卡", "报价卡"), ("stand price list sign", "price list sign"), [PAGE148, SMALL148]),
             (("展商三折页", "展商三折页"), ("exhibitor leaflet", "exhibitor leaflet"), [PAGE148])]

SIZE_FORMS148 = ["成品裁到{s}", "规格依{s}", "幅面定为{s}"]
EN_SIZE_FORMS148 = ["with the size at {s}", "measured out to {s}", "the size to be {s}"]
DEADLINES148 = [("春季邮币展开幕前", "春季邮币展开幕"), ("5月21日下午六点前", "5月21日下午六点"), ("会刊截稿前", "会刊截稿"),
                ("邮展评审前", "邮展评审"), ("新邮首发日前", "新邮首发日"), ("下周五布展前", "下周五布展")]
EN_DEADLINES148 = [("before the spring fair opens", "spring fair opens"), ("by 6pm on the 21st", "6pm on the 21st"),
                   ("ahead of judging at the stamp show", "judging at the stamp show"),
                   ("before the new stamps go on sale", "new stamps go on sale"), ("by Friday's set-up", "Friday's set-up")]
DEADLINE_FORMS148 = ["{t}得备妥", "{t}务请交来", "{t}一定要拿到"]
EN_DEADLINE_FORMS148 = ["all wrapped up {t}", "{t}, not a minute after", "in my inbox {t}"]
CHATTER148 = ["护邮袋又用完了", "放大镜谁借走了还没还", "上周送评的那枚银元回来了", "新到的邮票护套尺寸不对", "会场的展框还差六个"]
EN_CHATTER148 = ["We're out of glassine envelopes again", "Who's got the loupe from the club cupboard?",
                 "The crown I sent off for grading is back", "Six exhibit frames still missing at the hall"]
ACKS148 = ["好，先把样张扫描给我", "收到，后天给草图", "行，我用去年展会那套字体", "没问题，最后的文字谁来校？"]
EN_ACKS148 = ["Sure, send me a scan of the stamp", "Sketch by the day after tomorrow", "I'll reuse last year's fair type",
              "No problem, who proofs the final text?"]


person148 = novel.person_of(EN_FIRST148, EN_LAST148, PINYIN148, ["Mu", "Chu", "Yin"], RARE148, COMMON148, GIVEN148,
                            rare_share=0.02)


WORDS148 = dict(person=person148, asks=(ASKS148, EN_ASKS148), deadlines=(DEADLINES148, EN_DEADLINES148),
                size_forms=(SIZE_FORMS148, EN_SIZE_FORMS148), deadline_forms=(DEADLINE_FORMS148, EN_DEADLINE_FORMS148),
                mend=novel.as_written)


content148 = novel.content_of(WORDS148, EN_FIRST148, EN_LAST148)


def when148(rng, k):
    return ui(rng, k, ["刚刚", "7分钟前", "19:36", "昨天 22:18"], ["just now", "7 min ago", "7:36 PM", "Yesterday 10:18 PM"])


def others148(rng, k, n):
    """n more people of the screen (dealers, members, visitors) who are neither the asker nor a decoy."""
    return novel.others(rng, k, n, person148)


HAND148 = ("/usr/share/fonts/opentype/noto/NotoSerifCJK-SemiBold.ttc", 2, "/usr/share/fonts/opentype/noto/NotoSerifCJK-SemiBold.ttc", 2)
CLUB148 = (["鹭城集邮协会", "苇塘邮币研究会", "柳堤邮币社"], ["Kestrelford Philatelic Society", "Wenlow Stamp & Coin Society",
                                                  "Pitchcombe Stamp & Coin Club"])
FAIR148 = (["鹭城春季邮币博览会", "柳堤钱币邮票交流会"], ["Kestrelford Stamp & Coin Fair", "Pitchcombe Coin & Banknote Show"])
FAIR_MAIL148 = {"鹭城春季邮币博览会": "zuwei@lucheng-youbi.cn", "柳堤钱币邮票交流会": "huiwu@liudi-qianbi.cn",
                "Kestrelford Stamp & Coin Fair": "bookings@kestrelfordfair.org.uk",
                "Pitchcombe Coin & Banknote Show": "hello@pitchcombeshow.co.uk"}
VENUES148 = (["鹭城会展中心三号馆", "柳堤工人文化宫"], ["Kestrelford Corn Exchange", "Pitchcombe Drill Hall"])
HOUSES148 = (["泓泉拍卖", "瑞笺拍卖行"], ["Meriden Lane Auctioneers", "Harrowby & Pell"])
SILVER, GOLD, COPPER = (196, 198, 202), (214, 178, 86), (186, 116, 72)


# ---------------------------------------------------------------- what the trade's pictures are drawn with

def stamp(c, x, y, w, h, ink, behind):
    """A stamp: white paper, its perforations bitten out in the colour behind it, the design inside."""
    c.rect(x, y, w, h, (250, 248, 240))
    for i in range(int(w // 7) + 1):
        c.circle(x + i * 7 - 2.5, y - 2.5, 5, behind)
        c.circle(x + i * 7 - 2.5, y + h - 2.5, 5, behind)
    for j in range(int(h // 7) + 1):
        c.circle(x - 2.5, y + j * 7 - 2.5, 5, behind)
        c.circle(x + w - 2.5, y + j * 7 - 2.5, 5, behind)
    c.rect(x + 6, y + 6, w - 12, h - 12, ink)
    c.circle(x + w * 0.22, y + h * 0.2, w * 0.56, mix(ink, (255, 255, 255), 0.35))
    c.rect(x + 10, y + h - 20, w * 0.4, 6, mix(ink, (255, 255, 255), 0.7))


def coin(c, x, y, d, metal, reverse=False):
    """A coin: its milled rim and field, a head in profile on the obverse, a wreath round the value on the reverse."""
    c.circle(x, y, d, mix(metal, (0, 0, 0), 0.3))
    c.circle(x + d * 0.05, y + d * 0.05, d * 0.9, metal)
    c.circle(x + d * 0.14, y + d * 0.14, d * 0.72, mix(metal, (255, 255, 255), 0.2))
    dark = mix(metal, (0, 0, 0), 0.16)
    if reverse:
        w = max(1, c.px(d * 0.05))
        c.draw.ellipse([c.px(x + d * 0.22), c.px(y + d * 0.22), c.px(x + d * 0.78), c.px(y + d * 0.78)], outline=dark, width=w)
        c.rect(x + d * 0.42, y + d * 0.36, d * 0.16, d * 0.28, dark)
    else:
        c.circle(x + d * 0.32, y + d * 0.26, d * 0.34, dark)
        c.rect(x + d * 0.4, y + d * 0.56, d * 0.22, d * 0.16, dark)


def postmark(c, x, y, d, colour):
    """A round cancellation with its wavy bars, struck over a stamp's corner."""
    w = max(1, c.px(1.5))
    c.draw.ellipse([c.px(x), c.px(y), c.px(x + d), c.px(y + d)], outline=colour, width=w)
    c.draw.ellipse([c.px(x + d * 0.2), c.px(y + d * 0.2), c.px(x + d * 0.8), c.px(y + d * 0.8)], outline=colour, width=w)
    for i in range(4):
        yy = y + d * 0.2 + i * d * 0.2
        c.draw.line([(c.px(x + d + 4 + t * 7), c.px(yy + (3 if t % 2 else -3))) for t in range(9)], fill=colour, width=w)


def cover(c, x, y, w, h, ink, behind):
    """An old envelope with a stamp on it, cancelled, and the address in lines of ink."""
    c.rect(x, y, w, h, (238, 228, 204), radius=3)
    stamp(c, x + w - 58, y + 10, 44, 52, ink, (238, 228, 204))
    postmark(c, x + w - 96, y + 18, 40, (70, 70, 84))
    for j, lw in enumerate((0.5, 0.42, 0.34)):
        c.rect(x + w * 0.3, y + h * 0.55 + j * 12, w * lw, 3, (90, 84, 96))


# ---------------------------------------------------------------- looks

def doc_page(c, rng, k, title, saved, page_h, viewer, colours):
    """An online document's top bar (its icon, the title, who owns it and when it was saved, the share bar with a
    viewer) and the white page under it, page_h high, with the title set large. Returns the page's left and width
    and the text's left and width."""
    fg, grey, rule, accent = colours
    c.rect(0, 0, c.w, 56, (255, 255, 255))
    c.rect(18, 12, 28, 32, accent, radius=3)
    c.text(58, 9, fit(c, title, 16, 700), 16, fg, "chrome")
    c.text(58, 33, saved, 11, grey, "meta")
    share_bar(c, rng, k, accent, rule, grey, viewer=viewer)
    px, pw = 40, 780
    c.rect(px, 74, pw, page_h, (255, 255, 255), outline=rule)
    x, w = px + 60, pw - 120
    c.text(x, 104, fit(c, title, 22, w), 22, fg, "meta", bold=True)
    return px, pw, x, w


def cx_society_chat(rng, scale, fonts):
    """The stamp society's members' group chat on a phone: the secretary @-mentioning a member about the next
    meeting, an auction house's lot card another shares in, chatter, then the asker (her name over her bubbles),
    with a photo of an old cover now and then, and the request; a member answers quoting her; the phone's owner
    writes on the right, unnamed. The oldest messages scroll away when the request would not fit."""
    k = content148(rng, *novel.item(rng, CHAT148))
    _, th = gen.theme(rng)
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey = th["text"], th["grey"]
    d = k["decoys"]
    club = pick(rng, k, *CLUB148)
    gen.status_bar(c, th, rng)
    title = ui(rng, k, ["{c}会员群(%d)"], ["{c} (%d)"]).format(c=club) % rng.randrange(40, 190)
    gen.title_bar(c, th, rng, 28, fit(c, title, 18, 270), "chrome")
    pieces = asked(rng, k, joined=rng.random() < 0.5).split("\n")
    ink = rng.choice([(176, 48, 52), (40, 90, 150), (60, 120, 70)])
    house = pick(rng, k, *HOUSES148)
    what, is_stamp = pick(rng, k, [("早期实寄封一枚，盖戳清晰", True), ("早期普票 四方连 原胶", True), ("1914年银元 评级 AU58", False)],
                          [("Penny red block of four, full gum", True), ("1911 crown, graded EF45", False),
                           ("Early airmail cover, clear strike", True)])
    lot = (house, rng.randrange(101, 980), what,
           pick(rng, k, ["估价 ¥{a}–{b}"], ["Estimate £{a}–{b}"]).format(a=rng.choice([800, 1200, 2000]), b=rng.choice([2500, 3000, 4000])),
           is_stamp)
    items = [("time", ui(rng, k, ["周二 20:15"], ["Tue 8:15 PM"]), "time"),
             (d[5], pick(rng, k, ["周六旧货市场有人去淘邮票盒子吗？", "谁有多余的护邮袋，匀我一包"],
                         ["Anyone going to the flea market Saturday for stamp boxes?", "Has anyone a spare pack of hinges?"]), "meta"),
             (d[1], "@%s %s" % (d[2], pick(rng, k, ["下周例会带上你那本定位册", "例会改到周四晚上七点，记得来"],
                                            ["bring your stockbook to Thursday's meeting", "meeting's moved to 7 on Thursday, don't forget"])),
              "meta"),
             (d[4], "lot", "meta"),
             (d[2], pick(rng, k, CHATTER148, EN_CHATTER148), "meta"),
             ("time", when148(rng, k), "time")]
    if rng.random() < 0.6:
        items.append((k["asker"], "cover", "meta"))
    items.append((k["asker"], pick(rng, k, ["上回用的是随手拍的照片，不够正式", "别的协会都做得挺像样，我们也该换换"],
                                   ["Last time we made do with a phone photo, it looked amateur", "The other societies have smart ones now"]),
                  "meta"))
    items += [(k["asker"], p, "body") for p in pieces]
    items.append((d[3], ui(rng, k, ["「{n}：{q}」\n"], ["\"{n}: {q}\"\n"]).format(n=k["asker"], q=fit(c, pieces[0], 11, 150))
                  + pick(rng, k, ACKS148, EN_ACKS148), "quote"))
    items.append(("me", pick(rng, k, ["我来弄，周末给大家看", "好，我今晚先排个版"], ["I'll do it, you'll see it at the weekend",
                                                                      "Leave it with me tonight"]), "meta"))

    def photo(c, name, text, role, y):
        c.rect(56, y, 200, 126, mix(th["other"], fg, 0.12), radius=6)
        cover(c, 66, y + 14, 180, 98, ink, mix(th["other"], fg, 0.12))
        return y + 138

    def lot_card(c, name, text, role, y):
        w = 262
        lines = wrap(c, lot[2], 12, w - 108)[:3]
        h = 138 + 18 * max(0, len(lines) - 2)
        c.rect(56, y, w, h, th["other"], radius=8)
        mount = (44, 44, 48)  # lots are photographed on black card
        c.rect(64, y + 10, 80, 88, mount, radius=4)
        if lot[4]:
            stamp(c, 73, y + 18, 62, 72, ink, mount)
        else:
            coin(c, 68, y + 18, 72, SILVER)
        c.text(150, y + 12, ui(rng, k, ["拍品 %d"], ["Lot %d"]) % lot[1], 13, fg, "meta", bold=True)
        for j, line in enumerate(lines):
            c.text(150, y + 34 + j * 18, line, 12, fg, "meta")
        c.text(150, y + 40 + 18 * len(lines), lot[3], 12, grey, "meta")
        c.rect(56, y + h - 30, w, 1, mix(th["other"], fg, 0.1))
        c.text(68, y + h - 22, fit(c, lot[0], 11, w - 24), 11, grey, "chrome")
        return y + h + 12

    def feed(c, items, y):
        return chat_feed(c, items, y, th, d[0], k["asker"], special={"cover": photo, "lot": lot_card})

    chat_end(c, rng, k, th, feed, items)
    return c, k["truth"]


def cx_fair_mail(rng, scale, fonts):
    """The fair organiser's mail read on a phone: the subject, the sender (the asker) with her address, the header's
    details opened (to the designer, cc two dealers on the committee, the date), the request with her signature,
    and the venue's earlier mail quoted under it with its own sender; the mail app's bar at the foot."""
    k = content148(rng, *novel.item(rng, MAIL148), no_size=0.1)
    th = gen.THEMES[rng.choice(["white", "dark", "blue"])]
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey, rule, accent = th["text"], th["grey"], th["rule"], th["link"]
    d = k["decoys"]
    me = d[0]
    fair = pick(rng, k, *FAIR148)
    venue = pick(rng, k, *VENUES148)
    gen.status_bar(c, th, rng)
    c.rect(0, 28, c.w, 44, th["bg"])
    c.text(14, 39, ui(rng, k, ["< 收件箱"], ["< Inbox"]), 16, accent, "chrome")
    for i in range(3):  # archive, delete, more
        c.rect(c.w - 110 + i * 36, 42, 18, 16, None, outline=accent)
    x, w = 16, c.w - 32
    subject = pick(rng, k, ["{f}：{d}的事", "关于{d}"], ["{F}: the {d}", "About the {d}"]).format(f=fair, F=fair, d=k["deliverable"])
    y = lines_at(c, x, 84, subject, 19, fg, "meta", w, 1.35, bold=True) + 6
    chip(c, x, y, ui(rng, k, ["收件箱"], ["Inbox"]), 11, grey, mix(th["bg"], fg, 0.08), "chrome")
    y += 34
    face(c, x, y, 40, k["asker"])
    c.text(x + 52, y, fit(c, k["asker"], 16, w - 130), 16, fg, "sender", bold=True)
    c.text_right(x + w, y + 2, ui(rng, k, ["09:14"], ["9:14 AM"]), 12, grey, "time")
    c.text(x + 52, y + 22, fit(c, FAIR_MAIL148[fair], 12, w - 60), 12, grey, "meta")
    y += 52
    labels = ui(rng, k, [("收件人", "抄送", "日期")], [("To", "Cc", "Date")])
    lab = max(c.width(l, 12) for l in labels) + 12
    c.rect(x, y, w, 86, mix(th["bg"], fg, 0.04), radius=8)
    details = [me, "%s, %s" % (d[1], d[2]) if k["ui_en"] else "%s、%s" % (d[1], d[2]),
               ui(rng, k, ["2025年4月9日 周三 09:14"], ["Wed 9 Apr 2025, 9:14 AM"])]
    for i, (label, value) in enumerate(zip(labels, details)):
        c.text(x + 12, y + 10 + i * 24, label, 12, grey, "chrome")
        c.text(x + 12 + lab, y + 10 + i * 24, fit(c, value, 12, w - lab - 24), 12, fg, "time" if i == 2 else "meta")
    y += 102
    bw = w
    y = lines_at(c, x, y, pick(rng, k, ["{n}，你好：", "{n}："], ["Hi {n},", "Morning {n},"]).format(n=me), 15, fg, "meta", bw) + 4
    context = pick(rng, k, ["场地那边回信了（见下面），今年{v}给我们的位置更大，展商也多了二十多家。",
                            "{v}确认了档期，下面是他们的邮件。今年展位比去年多，东西得重新做。"],
                   ["The venue have come back (their mail is below): we've got more of {v} this year and twenty-odd "
                    "more dealers.", "{v} have confirmed the dates, see their note underneath. More tables than last year, "
                    "so things need redoing."]).format(v=venue)
    y = lines_at(c, x, y, context, 15, fg, "meta", bw, 1.5) + 6
    y = lines_at(c, x, y, asked(rng, k, joined=rng.random() < 0.6), 15, fg, "body", bw, 1.55) + 8
    y = lines_at(c, x, y, pick(rng, k, ["多谢！"], ["Many thanks,"]), 15, fg, "meta", bw)
    c.text(x, y, k["asker"], 15, fg, "sender", bold=True)
    c.text(x, y + 22, fit(c, ui(rng, k, ["{f} · 组委会"], ["Organiser · {f}"]).format(f=fair), 12, bw), 12, grey, "meta")
    y += 56
    bottom = c.h - 60
    vname = d[3]
    head = ui(rng, k, ["在 2025年4月8日 16:52，{n} 写道："], ["On 8 Apr 2025 at 16:52, {n} wrote:"]).format(n=vname)
    quoted = pick(rng, k, ["您好，{v}已为贵会保留5月17日、18日两天，布展可在16日下午两点后进场。桌椅按一百二十张准备，电源请提前告知。"],
                  ["Dear organiser, {v} is held for you on 17 and 18 May, with set-up from 2pm on the 16th. We'll lay out "
                   "120 tables; let us know about power points in good time."]).format(v=venue)
    if y + 40 < bottom:
        y = lines_at(c, x, y, head, 12, grey, "meta", bw, 1.45) + 4
        top = y
        for line in wrap(c, quoted, 13, bw - 16):
            if y + 20 > bottom:
                break
            c.text(x + 12, y, line, 13, grey, "quote")
            y += 20
        if y + 24 < bottom:
            c.text(x + 12, y + 2, fit(c, "%s · %s" % (vname, venue), 13, bw - 16), 13, grey, "quote")
            y += 24
        c.rect(x, top - 2, 3, y - top, mix(th["bg"], accent, 0.5))
        if y + 70 < bottom:  # the venue's floor plan travels with the thread
            c.rect(x, y + 14, 220, 48, mix(th["bg"], fg, 0.05), radius=6, outline=rule)
            c.rect(x + 12, y + 26, 18, 24, (219, 68, 55), radius=3)
            c.text(x + 40, y + 20, ui(rng, k, ["场地平面图.pdf"], ["hall-floor-plan.pdf"]), 12, fg, "meta")
            c.text(x + 40, y + 38, "%.1f MB" % rng.uniform(0.6, 4.8), 11, grey, "meta")
    c.rect(0, c.h - 56, c.w, 56, th["bar"])
    c.rect(0, c.h - 56, c.w, 1, rule)
    for i, label in enumerate(ui(rng, k, [["回复", "全部回复", "转发"]], [["Reply", "Reply all", "Forward"]])):
        c.text(28 + i * 124, c.h - 38, label, 13, accent, "chrome")
    return c, k["truth"]


def cx_bulletin_doc(rng, scale, fonts):
    """The stamp society's bulletin draft in an online document, its comment column open: the chair's letter with
    its byline, the coming stamps in a table, the cover and inserts section; the asker opens a thread on that
    section's heading asking for the design work and the designer answers in it; another's comment @-mentions
    someone, a third is resolved; the document's owner and a viewer at the top."""
    k = content148(rng, *novel.item(rng, DOC148))
    c = Canvas(1280, 860, scale, (244, 245, 247), fonts)
    fg, grey, rule = (32, 32, 36), (104, 106, 112), (224, 225, 228)
    accent = rng.choice([(26, 115, 232), (140, 40, 60), (30, 110, 90)])
    d = k["decoys"]
    club = pick(rng, k, *CLUB148)
    number = rng.randrange(38, 96)
    title = pick(rng, k, ["{c}会刊 第{n}期（初稿）"], ["{c} Bulletin No. {n} (draft)"]).format(c=club, n=number)
    saved = ui(rng, k, ["所有者：{n} · 今天 20:41 保存"], ["Owner: {n} · saved today 20:41"]).format(n=d[4])
    px, pw, x, w = doc_page(c, rng, k, title, saved, 800, d[5], (fg, grey, rule, accent))
    y = 150
    c.text(x, y, pick(rng, k, ["一、会长的话"], ["1. From the chair"]), 17, fg, "meta", bold=True)
    h1 = y
    y += 32
    c.text(x, y, ui(rng, k, ["文 / {n}"], ["By {n}"]).format(n=d[1]), 12, grey, "meta")
    y += 24
    y = lines_at(c, x, y, pick(rng, k, ["上季度会员又多了十一位，其中三位是中学生。换邮日来的人一次比一次多，感谢每位带邮册来的朋友。"],
                               ["Eleven new members joined this quarter, three of them still at school. Each swap evening is "
                                "busier than the last, so thank you to everyone who brings their albums."]), 14, fg, "meta", w, 1.7) + 14
    c.text(x, y, pick(rng, k, ["二、新邮预告"], ["2. New stamps coming up"]), 17, fg, "meta", bold=True)
    y += 36
    ty = y
    heads = pick(rng, k, [["发行日", "名称", "枚数", "面值"]], [["On sale", "Title", "Stamps", "Values"]])
    rows = pick(rng, k, [[("5月10日", "江南园林（二）", "4", "1.20元 ×4"), ("6月1日", "儿童游戏", "2", "1.20元 / 3元"),
                          ("6月18日", "古代钱币", "6", "0.80–2.40元")]],
                    [[("6 May", "Coastal Lighthouses", "6", "1st, 2nd, £1.85"), ("22 May", "Garden Birds", "8", "1st ×8"),
                      ("12 Jun", "Old Coins of the Realm", "4", "£1.10–£2.55")]])
    cols = [0, 130, 400, 480]
    c.rect(x, y, w, 30, (246, 247, 249))
    for cx, head in zip(cols, heads):
        c.text(x + cx + 10, y + 7, head, 13, grey, "chrome", bold=True)
    for i, row in enumerate(rows):
        for j, (cx, cell) in enumerate(zip(cols, row)):
            c.text(x + cx + 10, y + 37 + i * 30, fit(c, cell, 13, (cols + [w])[j + 1] - cx - 16), 13, fg, "time" if j == 0 else "meta")
    for i in range(len(rows) + 2):
        c.rect(x, y + i * 30, w, 1, rule)
    for cx in cols[1:] + [0, w - 1]:
        c.rect(x + cx, y, 1, 30 * (len(rows) + 1), rule)
    y += 30 * (len(rows) + 1) + 28
    heading3 = pick(rng, k, ["三、封面与插页"], ["3. Cover and inserts"])
    hy = y
    c.rect(x - 3, y - 3, c.width(heading3, 17, True) + 6, 30, mix((255, 255, 255), (250, 200, 40), 0.45))
    c.text(x, y, heading3, 17, fg, "meta", bold=True)
    y += 36
    y = lines_at(c, x, y, pick(rng, k, ["本期随刊附赠纪念张一枚，封面用会员投稿的邮票照片，插页放下半年的活动安排。"],
                               ["This number comes with a souvenir sheet; the cover uses a member's photo of a stamp and the "
                                "insert carries the second half-year's programme."]), 14, fg, "meta", w, 1.7) + 14
    c.text(x, y, pick(rng, k, ["四、活动安排"], ["4. Dates for the diary"]), 17, fg, "meta", bold=True)
    y += 34
    talks = pick(rng, k, [["5月8日 换邮日（会所二楼）", "5月17–18日 春季邮币展", "6月12日 讲座：邮戳里的地名"]],
                 [["8 May, swap evening (upstairs room)", "17–18 May, spring fair", "12 Jun, talk: place names in postmarks"]])
    for line in talks:
        c.text(x, y, "· " + line, 14, fg, "meta")
        y += 26
    y += 14
    c.text(x, y, pick(rng, k, ["五、会员动态"], ["5. Members' news"]), 17, fg, "meta", bold=True)
    y += 34
    members = others148(rng, k, 4)
    news = pick(rng, k, ["欢迎新会员：{a}、{b}、{c}。{m}的《邮路百年》在省邮展获镀金奖。"],
                ["Welcome to new members {a}, {b} and {c}. {m}'s \"A Century of Mail Coaches\" took vermeil at the county show."])
    y = lines_at(c, x, y, news.format(a=members[0], b=members[1], c=members[2], m=members[3]), 14, fg, "meta", w, 1.7) + 10
    c.text(x, y, ui(rng, k, ["校对：{n}"], ["Proofread by {n}"]).format(n=d[5]), 12, grey, "meta")
    comments = [(d[3], pick(rng, k, ["已改成会长最后发来的那一版", "错别字改好了"], ["Swapped in the chair's final version", "Typos fixed"]),
                 h1, "resolved", []),
                (d[2], "@%s %s" % (d[3], pick(rng, k, ["6月那套的面值再核对一下？", "发行日期以邮局公告为准"],
                                                ["could you double-check the June values?", "go by the Post Office's dates, please"])),
                 ty, "meta", []),
                (k["asker"], asked(rng, k, joined=rng.random() < 0.6), hy, "body", [(d[0], pick(rng, k, ACKS148, EN_ACKS148))])]
    comment_cards(c, rng, k, comments, (px + pw + 24, c.w - px - pw - 44), (fg, grey, accent, rule), face, when148, y=74)
    return c, k["truth"]


def cx_coin_forum(rng, scale, fonts):
    """A coin collectors' forum in the old style on a thread page: each floor with its poster's profile down the left
    (face, name, rank, posts, joined) and the first floor's marked as the thread's starter, the asker's; her post with
    the request and a photo of both sides of a coin, the designer's reply quoting her, a third floor's chatter
    @-mentioning another member; the signed-in member and who is online at the foot."""
    k = content148(rng, *novel.item(rng, BBS148))
    c = Canvas(1200, 1000, scale, (232, 235, 239), fonts)
    fg, grey, rule = (34, 36, 40), (112, 116, 124), (208, 212, 218)
    accent = rng.choice([(150, 60, 30), (30, 80, 130), (90, 70, 30)])
    side = mix(accent, (255, 255, 255), 0.9)
    d = k["decoys"]
    c.rect(0, 0, c.w, 64, accent)
    c.text(24, 12, ui(rng, k, ["泉友之家"], ["The Milled Edge"]), 22, (255, 255, 255), "chrome", bold=True)
    c.text(24, 42, ui(rng, k, ["钱币收藏交流论坛"], ["coin collectors' forum"]), 11, mix(accent, (255, 255, 255), 0.7), "chrome")
    c.text(260, 24, ui(rng, k, ["首页   论坛   鉴定区   交易区   搜索"], ["Home   Forums   Identify   Trade   Search"]), 13,
           (255, 255, 255), "chrome")
    c.text_right(c.w - 24, 24, ui(rng, k, ["欢迎，{n}  |  消息  |  退出"], ["Welcome, {n}  |  Messages  |  Log out"]).format(n=d[5]), 12,
                 (255, 255, 255), "meta")
    c.text(24, 78, ui(rng, k, ["论坛首页 > 会务与活动 > 正文"], ["Forum index > Club business > Thread"]), 12, accent, "chrome")
    title = pick(rng, k, ["[求助] {d}谁能帮忙设计", "关于{d}"], ["[Help] {D}", "Who can design our {d}?"]) \
        .format(d=k["deliverable"], D=capital(k["deliverable"]))
    mx, mw = 20, c.w - 40
    c.rect(mx, 102, mw, 52, (255, 255, 255), outline=rule)
    c.text(mx + 18, 115, fit(c, title, 19, mw - 260), 19, fg, "meta", bold=True)
    c.text_right(mx + mw - 18, 120, ui(rng, k, ["查看: {v}  |  回复: 2"], ["Views: {v}  |  Replies: 2"]).format(v=rng.randrange(120, 2400)),
                 12, grey, "meta")
    pieces = asked(rng, k, joined=rng.random() < 0.5)
    context = pick(rng, k, ["各位泉友，秋季年会和交流会的日子定了，会里想早点把东西备齐。", "委员会好几位只看论坛，所以在这儿发一下。"],
                   ["Evening all, the autumn meeting and bourse are booked, so we're getting things ready early.",
                    "Posting here as half the committee only reads the forum."])
    ranks = ui(rng, k, [["版主", "金牌会员", "高级会员", "注册会员"]], [["Moderator", "Gold member", "Senior member", "Member"]])
    stamps = ui(rng, k, [["发表于 2025-4-9 21:17", "发表于 2025-4-9 22:03", "发表于 2025-4-10 08:26"]],
                [["Posted 9 Apr 2025, 21:17", "Posted 9 Apr 2025, 22:03", "Posted 10 Apr 2025, 08:26"]])
    posts = [(k["asker"], context + "\n" + pieces, None, "body"),
             (d[0], pick(rng, k, ACKS148, EN_ACKS148), k["asker"], "meta"),
             (d[1], "@%s %s" % (d[2], pick(rng, k, CHATTER148, EN_CHATTER148)), None, "meta")]
    first_line = pieces.split("\n")[0]
    metal = rng.choice([SILVER, GOLD, COPPER])
    y = 166
    lw = 180
    for n, (who, text, quote, role) in enumerate(posts):
        tw = mw - lw - 48
        tlines = wrap(c, text, 14, tw)
        qlines = wrap(c, first_line, 12, tw - 40)[:2] if quote else []
        body_h = 46 + 26 * len(tlines) + (len(qlines) * 18 + 48 if quote else 0) + (130 if n == 0 else 0) + 70
        h = max(body_h, 206)
        if y + h > c.h - 60:
            break
        c.rect(mx, y, mw, h, (255, 255, 255), outline=rule)
        c.rect(mx + 1, y + 1, lw, h - 2, side)
        c.rect(mx + lw, y, 1, h, rule)
        c.text(mx + 16, y + 14, fit(c, who, 14, lw - 30), 14, accent, "sender" if who == k["asker"] else "meta", bold=True)
        face(c, mx + 16, y + 42, 72, who, square=True)
        if n == 0:
            chip(c, mx + 98, y + 46, ui(rng, k, ["楼主"], ["OP"]), 11, (255, 255, 255), accent, "chrome")
        c.text(mx + 16, y + 126, ranks[rng.randrange(len(ranks))], 12, grey, "meta")
        c.text(mx + 16, y + 148, ui(rng, k, ["帖子 {p}"], ["Posts {p}"]).format(p=rng.randrange(40, 6000)), 12, grey, "meta")
        c.text(mx + 16, y + 170, ui(rng, k, ["注册 {a}-{b}"], ["Joined {a}-{b:02d}"]).format(a=rng.randrange(2008, 2024), b=rng.randrange(1, 13)),
               12, grey, "meta")
        bx = mx + lw + 24
        c.text(bx, y + 14, stamps[n], 12, grey, "time")
        c.text_right(mx + mw - 18, y + 14, ui(rng, k, ["{n}#"], ["#{n}"]).format(n=n + 1), 12, grey, "chrome")
        c.rect(bx, y + 36, tw, 1, mix(rule, (255, 255, 255), 0.4))
        yy = y + 48
        if quote:
            c.rect(bx, yy, tw, len(qlines) * 18 + 36, (246, 247, 249), outline=rule)
            c.text(bx + 14, yy + 8, ui(rng, k, ["引用 {n} 的帖子："], ["Quote from {n}:"]).format(n=quote), 12, grey, "quote", bold=True)
            for j, line in enumerate(qlines):
                c.text(bx + 14, yy + 28 + j * 18, line, 12, grey, "quote")
            yy += len(qlines) * 18 + 48
        if role != "body":
            lines_at(c, bx, yy, text, 14, fg, role, tw, 1.85)
        else:
            yy = lines_at(c, bx, yy, context, 14, fg, "meta", tw, 1.85)
            yy = lines_at(c, bx, yy, pieces, 14, fg, "body", tw, 1.85)
            for j in range(2):  # the coin's two sides, as members post them
                c.rect(bx + j * 130, yy + 8, 118, 118, (40, 40, 44))
                coin(c, bx + j * 130 + 12, yy + 20, 94, metal, reverse=j == 1)
        c.rect(bx, y + h - 40, tw, 1, mix(rule, (255, 255, 255), 0.4))
        c.text_right(mx + mw - 18, y + h - 30, ui(rng, k, ["回复   引用   举报"], ["Reply   Quote   Report"]), 12, grey, "chrome")
        y += h + 10
    online = [d[3], d[4], d[5]] + others148(rng, k, 2)
    c.rect(mx, c.h - 48, mw, 36, (255, 255, 255), outline=rule)
    c.text(mx + 16, c.h - 39, fit(c, ui(rng, k, ["在线会员："], ["Online now: "]) + ("、" if not k["ui_en"] else ", ").join(online), 12,
                                  mw - 32), 12, grey, "meta")
    return c, k["truth"]


def cx_form_inbox(rng, scale, fonts):
    """An online form's submissions inbox for the fair's dealers: the list of submissions down the left (each
    dealer's name, table and when), one open on the right with its answers, the dealer's name the first of them
    (the asker), then her table, what she deals in, what she needs designed, its size and when by, and a note
    naming her neighbour; the form's owner signed in at the top and a colleague's star on the submission."""
    k = content148(rng, *novel.item(rng, FORM148), no_size=0.15, no_deadline=0.1)
    accent = rng.choice([(96, 60, 180), (0, 120, 110), (200, 90, 30)])
    c = Canvas(1280, 900, scale, (244, 245, 248), fonts)
    fg, grey, rule = (30, 32, 38), (108, 112, 120), (222, 224, 230)
    d = k["decoys"]
    fair = pick(rng, k, *FAIR148)
    c.rect(0, 0, c.w, 58, (255, 255, 255))
    c.rect(0, 58, c.w, 1, rule)
    c.rect(20, 14, 30, 30, accent, radius=6)
    c.text(64, 10, fit(c, ui(rng, k, ["{f} · 展商设计服务申请"], ["{f} - dealer design service"]).format(f=fair), 16, 640), 16, fg, "chrome",
           bold=True)
    c.text(64, 34, ui(rng, k, ["表单   提交   设置   发布"], ["Form   Submissions   Settings   Publish"]), 11, grey, "chrome")
    face(c, c.w - 48, 13, 32, d[0])
    c.text_right(c.w - 58, 20, d[0], 13, fg, "meta")
    # the inbox
    lx, lw = 0, 330
    c.rect(lx, 59, lw, c.h - 59, (255, 255, 255))
    c.rect(lw, 59, 1, c.h - 59, rule)
    n = rng.randrange(18, 60)
    c.text(20, 76, ui(rng, k, ["全部提交（{n}）"], ["All submissions ({n})"]).format(n=n), 14, fg, "chrome", bold=True)
    c.rect(20, 104, lw - 40, 32, (244, 245, 248), radius=6)
    c.text(32, 111, ui(rng, k, ["搜索提交"], ["Search submissions"]), 12, grey, "chrome")
    names = [d[1], d[2], k["asker"], d[4]] + others148(rng, k, 3)
    rng.shuffle(names)
    tables = rng.sample(["%s%d" % (row, n) for row in "ABCD" for n in range(1, 40)], len(names))
    table = tables[names.index(k["asker"])]
    # each submission's time as the list shortens it and as the open one spells it out
    stamps = ui(rng, k, [[("今天 22:41", "4月9日 22:41"), ("今天 18:05", "4月9日 18:05"), ("今天 09:12", "4月9日 09:12"),
                          ("昨天", "4月8日 20:37"), ("周一", "4月7日 13:50"), ("4月6日", "4月6日 11:26"), ("4月5日", "4月5日 16:03")]],
                [[("Today 22:41", "9 Apr, 22:41"), ("Today 18:05", "9 Apr, 18:05"), ("Today 09:12", "9 Apr, 09:12"),
                  ("Yesterday", "8 Apr, 20:37"), ("Mon", "7 Apr, 13:50"), ("6 Apr", "6 Apr, 11:26"), ("5 Apr", "5 Apr, 16:03")]])
    y = 150
    for i, who in enumerate(names):
        mine = who == k["asker"]
        if mine:
            c.rect(0, y - 10, lw, 70, mix((255, 255, 255), accent, 0.1))
            c.rect(0, y - 10, 4, 70, accent)
        face(c, 20, y, 36, who)
        c.text(66, y, fit(c, who, 13, lw - 170), 13, fg, "meta", bold=mine)
        c.text_right(lw - 18, y + 1, stamps[i][0], 11, grey, "time")
        c.text(66, y + 22, ui(rng, k, ["展位 {t}"], ["Table {t}"]).format(t=tables[i]), 12, grey, "meta")
        c.rect(0, y + 60, lw, 1, rule)
        y += 70
    # the open submission
    x = lw + 40
    w = c.w - x - 40
    c.text(x, 76, ui(rng, k, ["提交 #{n}"], ["Submission #{n}"]).format(n=rng.randrange(100, 400)), 18, fg, "chrome", bold=True)
    star = ui(rng, k, ["☆ {n} 已加星标   打印   删除"], ["☆ Starred by {n}   Print   Delete"]).format(n=d[3])
    c.text_right(x + w, 80, star, 12, grey, "meta")
    when = stamps[names.index(k["asker"])][1]
    c.text(x, 106, ui(rng, k, ["提交于 {w} · IP 已隐藏"], ["Submitted {w} · IP hidden"]).format(w=when), 12, grey, "time")
    deals = ui(rng, k, [["邮票", "钱币", "纸币", "邮政用品"]], [["Stamps", "Coins", "Banknotes", "Postal history"]])
    ticked = set(rng.sample(range(4), 2))
    note = pick(rng, k, ["和隔壁展位的{n}共用一张长桌，颜色别太花。", "去年的是{n}帮忙做的，这次想换个样子。"],
                 ["We share a long table with {n} next door, so nothing too loud.", "{n} did last year's for us; we'd like a change."]) \
        .format(n=d[5])
    answers = [(ui(rng, k, ["您的姓名"], ["Your name"]), k["asker"], "sender"),
               (ui(rng, k, ["展位号"], ["Table number"]), table, "meta"),
               (ui(rng, k, ["经营品类"], ["What do you deal in?"]), "ticks", "meta"),
               (ui(rng, k, ["需要设计什么？"], ["What would you like designed?"]), asked(rng, k, size=False, deadline=False), "body"),
               (ui(rng, k, ["成品尺寸"], ["Finished size"]), k["size_text"], "body"),
               (ui(rng, k, ["什么时候要？"], ["When do you need it by?"]), due(k), "body"),
               (ui(rng, k, ["其他说明"], ["Anything else?"]), note, "meta")]
    y = 136
    for q, a, role in answers:
        lines = [] if a == "ticks" else wrap(c, a, 14, w - 48)
        h = 74 + 22 * max(0, len(lines) - 1)
        c.rect(x, y, w, h, (255, 255, 255), radius=8, outline=rule)
        c.text(x + 24, y + 14, q, 13, grey, "chrome")
        if a == "ticks":
            xx = x + 24
            for i, label in enumerate(deals):
                c.rect(xx, y + 44, 14, 14, accent if i in ticked else (255, 255, 255), radius=3, outline=accent)
                c.text(xx + 22, y + 41, label, 14, fg, "meta")
                xx += 50 + c.width(label, 14)
        elif lines:
            for j, line in enumerate(lines):
                c.text(x + 24, y + 40 + j * 22, line, 14, fg, role)
        else:
            c.text(x + 24, y + 40, ui(rng, k, ["未填写"], ["No answer"]), 13, grey, "chrome")
        y += h + 10
    return c, k["truth"]


def cx_desk_photo(rng, scale, fonts):
    """The fair's registration desk photographed on its baize: the printed table plan with each dealer's name by
    their table, one dealer's exhibitor badge, a coin in its card holder, a loupe, and a page torn off the fair's
    notepad with the request handwritten to the designer and signed by the asker under it."""
    k = content148(rng, *novel.item(rng, DESK148), no_size=0.15)
    baize = rng.choice([(38, 92, 62), (30, 70, 100), (110, 36, 40)])
    c = Canvas(1040, 800, scale, baize, fonts)
    d = k["decoys"]
    for i in range(300):  # the cloth's nap
        x, y = rng.uniform(0, 1040), rng.uniform(0, 800)
        c.rect(x, y, rng.uniform(2, 6), 1, mix(baize, (0, 0, 0), rng.uniform(0.1, 0.3)))
    ink = (36, 36, 42)
    fair = pick(rng, k, *FAIR148)
    # the table plan
    px, py, pw, ph = 50, 46, 420, 560
    c.rect(px + 5, py + 6, pw, ph, mix(baize, (0, 0, 0), 0.4))
    c.rect(px, py, pw, ph, (252, 252, 250))
    c.text(px + 20, py + 18, fit(c, fair, 15, pw - 40), 15, ink, "chrome", bold=True)
    c.text(px + 20, py + 44, ui(rng, k, ["展位分布 · 一号厅"], ["TABLE PLAN - MAIN HALL"]), 13, ink, "chrome")
    dealers = [d[1], d[2], d[4], d[5]] + others148(rng, k, 4)
    rng.shuffle(dealers)
    tables = ["%s%d" % ("AB"[i // 4], i % 4 + 1) for i in range(len(dealers))]
    y = py + 84
    for i, who in enumerate(dealers):
        c.rect(px + 20, y - 4, 46, 26, None, outline=ink)
        c.text(px + 28, y, tables[i], 13, ink, "meta")
        c.text(px + 80, y, fit(c, who, 14, pw - 110), 14, ink, "meta")
        y += 40
    c.rect(px + 20, y + 6, pw - 40, 1, ink)
    c.text(px + 20, y + 18, ui(rng, k, ["咨询台：{n}"], ["Enquiries: {n}"]).format(n=d[3]), 13, ink, "meta")
    for j, line in enumerate(ui(rng, k, [["开放时间 9:30–16:00", "展商 8:00 起进场布展", "请勿在过道堆放货箱"]],
                                [["Doors 9:30–16:00", "Dealers in from 8:00 to set up", "Keep the aisles clear of stock boxes"]])):
        c.text(px + 20, y + 48 + j * 24, line, 12, ink, "chrome")
    # the exhibitor's badge
    bx, by = 80, 640
    c.rect(bx + 4, by + 5, 250, 130, mix(baize, (0, 0, 0), 0.4), radius=8)
    c.rect(bx, by, 250, 130, (255, 255, 255), radius=8)
    c.rect(bx, by, 250, 36, rng.choice([(200, 40, 40), (30, 90, 170)]), radius=8)
    c.text(bx + 16, by + 9, ui(rng, k, ["参展商"], ["EXHIBITOR"]), 14, (255, 255, 255), "chrome", bold=True)
    c.text(bx + 16, by + 52, fit(c, d[5], 18, 218), 18, ink, "meta", bold=True)
    c.text(bx + 16, by + 88, ui(rng, k, ["展位 {t}"], ["Table {t}"]).format(t=tables[dealers.index(d[5])]), 13, ink, "meta")
    # the coin in its card holder
    c.rect(376, 630, 120, 120, (232, 224, 200))
    c.circle(398, 652, 76, (214, 206, 184))
    coin(c, 402, 656, 68, rng.choice([SILVER, GOLD, COPPER]))
    # the notepad page
    nx, ny, nw, nh = 540, 60, 450, 560
    c.rect(nx + 6, ny + 8, nw, nh, mix(baize, (0, 0, 0), 0.4))
    c.rect(nx, ny, nw, nh, (254, 253, 246))
    c.rect(nx, ny, nw, 44, mix((254, 253, 246), baize, 0.15))
    c.text(nx + 18, ny + 13, fit(c, fair, 13, nw - 36), 13, mix(baize, (0, 0, 0), 0.2), "chrome")
    for j in range(12):
        c.rect(nx + 16, ny + 96 + j * 38, nw - 32, 1, (200, 210, 226))
    pen = rng.choice([(30, 50, 140), (30, 30, 36), (20, 90, 60)])
    pen_text(c, HAND148, nx + 22, ny + 70, pick(rng, k, ["给 {n}（设计）："], ["For {n} (design):"]).format(n=d[0]), 19, pen, "meta")
    y = ny + 108  # the writing sits on the pad's lines
    for line in in_pen(c, HAND148, wrap, asked(rng, k, joined=True), 20, nw - 50):
        pen_text(c, HAND148, nx + 24, y, line, 20, pen, "body")
        y += 38
    pen_text(c, HAND148, nx + 24, y, pick(rng, k, ["辛苦！"], ["Thank you!"]), 19, pen, "meta")
    sign = "—— " + k["asker"]
    pen_text(c, HAND148, nx + nw - 40 - in_pen(c, HAND148, lambda c: c.width(sign, 20)), y + 38, sign, 20, pen, "sender")
    # a loupe left on the cloth
    c.draw.line([(c.px(968), c.px(700)), (c.px(1020), c.px(770))], fill=(40, 40, 44), width=c.px(16))
    c.circle(860, 600, 124, (40, 40, 44))
    c.circle(870, 610, 104, mix(baize, (255, 255, 255), 0.35))
    photographed(c, rng)
    return c, k["truth"]


def cx_shared_folder(rng, scale, fonts):
    """A coin dealer's cloud drive on the "shared with me" page: the banner of the asker's "shared a folder with you"
    with her message holding the request, the list of what others shared (each row with its sharer), and the
    folder's details on the right with who has access (her as owner, the designer, someone who can only view)."""
    k = content148(rng, *novel.item(rng, DRIVE148))
    c = Canvas(1320, 820, scale, (255, 255, 255), fonts)
    fg, grey, rule = (32, 33, 36), (95, 99, 104), (226, 228, 232)
    accent = rng.choice([(26, 115, 232), (0, 120, 212), (15, 130, 90)])
    d = k["decoys"]
    me = d[0]
    c.rect(0, 0, c.w, 60, (248, 250, 253))
    c.rect(20, 16, 30, 26, accent, radius=5)
    c.text(62, 17, ui(rng, k, ["云盘"], ["Drive"]), 19, fg, "chrome")
    c.rect(250, 10, 640, 40, (234, 239, 246), radius=20)
    c.text(284, 20, ui(rng, k, ["在云盘中搜索"], ["Search in Drive"]), 14, grey, "chrome")
    face(c, c.w - 50, 14, 32, me)
    c.text_right(c.w - 60, 21, me, 13, grey, "meta")
    c.rect(0, 60, 230, c.h - 60, (248, 250, 253))
    c.rect(16, 76, 110, 44, (255, 255, 255), radius=14, outline=rule)
    c.text(40, 88, ui(rng, k, ["+ 新建"], ["+ New"]), 14, fg, "chrome")
    for i, f in enumerate(ui(rng, k, [["我的云盘", "与我共享", "最近使用", "已加星标", "回收站"]],
                             [["My Drive", "Shared with me", "Recent", "Starred", "Bin"]])):
        if i == 1:
            c.rect(8, 136 + i * 38, 214, 32, mix((255, 255, 255), accent, 0.16), radius=16)
        c.text(36, 142 + i * 38, f, 14, fg, "chrome", bold=i == 1)
    c.text(30, c.h - 60, ui(rng, k, ["已用 11.2 GB，共 15 GB"], ["11.2 GB of 15 GB used"]), 12, grey, "chrome")
    c.rect(30, c.h - 36, 170, 4, rule, radius=2)
    c.rect(30, c.h - 36, 126, 4, accent, radius=2)
    x = 262
    rx = c.w - 340
    w = rx - x - 24
    c.text(x, 78, ui(rng, k, ["与我共享"], ["Shared with me"]), 22, fg, "chrome")
    folder = pick(rng, k, ["{d} 素材", "{d}（参考图）"], ["{D} - photos", "{D} refs"]).format(d=k["deliverable"], D=capital(k["deliverable"]))
    # the share's banner
    verb = ui(rng, k, ["{n} 共享给你一个文件夹"], ["{n} shared a folder with you"]).format(n=k["asker"])
    note = asked(rng, k, joined=rng.random() < 0.6)
    nlines = wrap(c, note, 14, w - 110)
    bh = 108 + 22 * len(nlines) + 44
    y = 124
    c.rect(x, y, w, bh, mix((255, 255, 255), accent, 0.06), radius=10, outline=mix(rule, accent, 0.3))
    face(c, x + 20, y + 20, 40, k["asker"])
    named(c, x + 74, y + 20, fit(c, verb, 15, w - 200), k["asker"], 15, fg, "meta", bold=True)
    c.text_right(x + w - 20, y + 22, ui(rng, k, ["08:52"], ["8:52 AM"]), 12, grey, "time")
    c.rect(x + 74, y + 48, 22, 18, (244, 180, 0), radius=3)
    c.text(x + 104, y + 48, fit(c, folder, 13, w - 140), 13, grey, "meta")
    yy = y + 82
    c.rect(x + 74, yy - 4, 3, 22 * len(nlines) + 6, mix(rule, accent, 0.5))
    for line in nlines:
        c.text(x + 88, yy, line, 14, fg, "body")
        yy += 22
    bx = x + 74
    for i, b in enumerate(ui(rng, k, [["打开", "添加快捷方式"]], [["Open", "Add shortcut"]])):
        bw = c.width(b, 13) + 32
        c.rect(bx, y + bh - 44, bw, 30, accent if i == 0 else (255, 255, 255), radius=15, outline=None if i == 0 else rule)
        c.text(bx + 16, y + bh - 38, b, 13, (255, 255, 255) if i == 0 else accent, "chrome")
        bx += bw + 12
    # the list
    y += bh + 24
    heads = ui(rng, k, [["名称", "共享者", "共享日期"]], [["Name", "Shared by", "Date shared"]])
    xs = [x + 16, x + w * 0.55, x + w * 0.8]
    for xx, h in zip(xs, heads):
        c.text(xx, y, h, 13, grey, "chrome", bold=True)
    y += 28
    c.rect(x, y, w, 1, rule)
    rows = [(folder, k["asker"], ui(rng, k, ["今天"], ["Today"]), True),
            (pick(rng, k, ["四月到货 银元照片"], ["April arrivals - crowns"]), d[1], ui(rng, k, ["4月7日"], ["7 Apr"]), False),
            (pick(rng, k, ["评级报告 2025.pdf"], ["Grading certificates 2025.pdf"]), d[3], ui(rng, k, ["4月3日"], ["3 Apr"]), False),
            (pick(rng, k, ["邮币展 展位合同.pdf"], ["Fair table contract.pdf"]), d[4], ui(rng, k, ["3月28日"], ["28 Mar"]), False),
            (pick(rng, k, ["库存清单 第一季度"], ["Stock list Q1"]), d[2], ui(rng, k, ["3月20日"], ["20 Mar"]), False)]
    more = others148(rng, k, 2)
    rows += [(pick(rng, k, ["纸币拍照 背光版"], ["Banknotes - backlit shots"]), more[0], ui(rng, k, ["3月14日"], ["14 Mar"]), False),
             (pick(rng, k, ["邮友会通讯录.pdf"], ["Club members list.pdf"]), more[1], ui(rng, k, ["2月27日"], ["27 Feb"]), False)]
    for name, who, when, sel in rows:
        if y + 48 > c.h - 10:
            break
        if sel:
            c.rect(x, y + 1, w, 46, mix((255, 255, 255), accent, 0.12))
        colour = (244, 180, 0) if "." not in name else (219, 68, 55)
        c.rect(xs[0], y + 14, 20, 18, colour, radius=3)
        c.text(xs[0] + 32, y + 14, fit(c, name, 13, xs[1] - xs[0] - 50), 13, fg, "meta")
        face(c, xs[1], y + 12, 22, who)
        c.text(xs[1] + 30, y + 14, fit(c, who, 13, xs[2] - xs[1] - 40), 13, fg, "meta")
        c.text(xs[2], y + 14, when, 13, grey, "time")
        y += 48
        c.rect(x, y, w, 1, rule)
    # the details
    c.rect(rx, 70, 1, c.h - 70, rule)
    sx, sw = rx + 24, c.w - rx - 48
    c.rect(sx, 88, 26, 22, (244, 180, 0), radius=4)
    lines_at(c, sx + 38, 88, folder, 15, fg, "meta", sw - 40, 1.4)
    c.text(sx, 146, ui(rng, k, ["有权访问的用户"], ["Who has access"]), 13, fg, "chrome", bold=True)
    access = [(k["asker"], ui(rng, k, ["所有者"], ["Owner"])), (me, ui(rng, k, ["可编辑"], ["Editor"])),
              (d[5], ui(rng, k, ["可查看"], ["Viewer"]))]
    y = 176
    for who, right in access:
        face(c, sx, y, 30, who)
        c.text(sx + 40, y + 6, fit(c, who, 13, sw - 120), 13, fg, "meta")
        c.text_right(sx + sw, y + 7, right, 12, grey, "chrome")
        y += 44
    c.rect(sx, y + 4, sw, 1, rule)
    c.text(sx, y + 20, ui(rng, k, ["文件夹信息"], ["Folder details"]), 13, fg, "chrome", bold=True)
    info = ui(rng, k, [[("类型", "文件夹"), ("位置", "与我共享"), ("内容", "{n} 个文件")]],
              [[("Type", "Folder"), ("Location", "Shared with me"), ("Contains", "{n} files")]])
    y += 50
    for label, value in info:
        c.text(sx, y, label, 12, grey, "chrome")
        c.text(sx, y + 18, value.format(n=rng.randrange(6, 40)), 13, fg, "meta")
        y += 46
    return c, k["truth"]


def cx_exhibitor_ticket(rng, scale, fonts):
    """The fair's exhibitor help desk open on a ticket: the queue down the left, the ticket's conversation in the
    middle (the asker's first message with the request, an automatic reply, who assigned it, a colleague's
    internal note @-mentioning another), and its properties down the right as label and value rows: requested by
    the asker, her table, the size and the date needed, the assignee, a follower, the status."""
    k = content148(rng, *novel.item(rng, TICKET148), no_size=0.1)
    c = Canvas(1340, 820, scale, (246, 247, 249), fonts)
    fg, grey, rule = (30, 34, 42), (110, 116, 128), (222, 225, 230)
    accent = rng.choice([(3, 120, 110), (70, 60, 190), (190, 70, 40)])
    d = k["decoys"]
    fair = pick(rng, k, *FAIR148)
    c.rect(0, 0, 64, c.h, (34, 38, 46))
    for i in range(6):
        c.rect(20, 80 + i * 52, 24, 24, (120, 126, 138) if i else accent, radius=5)
    c.rect(64, 0, c.w - 64, 52, (255, 255, 255))
    c.rect(64, 52, c.w - 64, 1, rule)
    c.text(86, 16, fit(c, ui(rng, k, ["{f} · 展商服务台"], ["{f} · exhibitor desk"]).format(f=fair), 15, 520), 15, fg, "chrome", bold=True)
    face(c, c.w - 46, 10, 32, d[5])
    c.text_right(c.w - 56, 17, d[5], 13, fg, "meta")
    # the queue
    qx, qw = 64, 270
    c.rect(qx, 53, qw, c.h - 53, (255, 255, 255))
    c.rect(qx + qw, 53, 1, c.h - 53, rule)
    c.text(qx + 18, 70, ui(rng, k, ["我的待办（{n}）"], ["My open tickets ({n})"]).format(n=rng.randrange(5, 16)), 13, fg, "chrome", bold=True)
    no = rng.randrange(2100, 4800)
    subject = capital(pick(rng, k, ["{d}设计申请", "申请：{d}"], ["{d} for our table", "Request: {d}"]).format(d=k["deliverable"]))
    queue = [(pick(rng, k, ["展位电源插座不够"], ["Extra power socket at the table"]), d[1]),
             (subject, k["asker"]),
             (pick(rng, k, ["停车证还没收到"], ["Parking pass not arrived"]), d[4]),
             (pick(rng, k, ["能否调换到靠窗展位"], ["Can we move nearer the window?"]), others148(rng, k, 1)[0]),
             (pick(rng, k, ["发票抬头写错了"], ["Invoice has the wrong name"]), d[2])]
    y = 104
    for i, (subj, who) in enumerate(queue):
        mine = who == k["asker"]
        if mine:
            c.rect(qx, y - 8, qw, 66, mix((255, 255, 255), accent, 0.1))
        c.text(qx + 18, y, "#%d" % (no - 1 + i if i else no - 7), 11, grey, "chrome")
        c.text(qx + 18, y + 16, fit(c, subj, 13, qw - 36), 13, fg, "meta", bold=mine)
        c.text(qx + 18, y + 36, fit(c, who, 11, qw - 36), 11, grey, "meta")
        c.rect(qx, y + 58, qw, 1, rule)
        y += 66
    # the conversation
    mx = qx + qw + 28
    rx = c.w - 330
    mw = rx - mx - 28
    c.text(mx, 72, fit(c, subject, 19, mw - 80), 19, fg, "meta", bold=True)
    c.text_right(mx + mw, 76, "#%d" % no, 13, grey, "chrome")
    y = 112
    face(c, mx, y, 36, k["asker"])
    c.text(mx + 48, y, fit(c, k["asker"], 14, mw - 220), 14, fg, "sender", bold=True)
    c.text_right(mx + mw, y + 1, ui(rng, k, ["4月9日 10:32"], ["9 Apr, 10:32"]), 12, grey, "time")
    c.text(mx + 48, y + 20, ui(rng, k, ["通过展商门户提交"], ["via the exhibitor portal"]), 12, grey, "chrome")
    y += 50
    c.rect(mx + 48, y, mw - 48, 1, rule)
    y += 14
    y = lines_at(c, mx + 48, y, pick(rng, k, ["你们好，", "组委会各位好："], ["Hello,", "Hi there,"]), 14, fg, "meta", mw - 48) + 2
    y = lines_at(c, mx + 48, y, asked(rng, k, size=False, deadline=False), 14, fg, "body", mw - 48, 1.6) + 4
    y = lines_at(c, mx + 48, y, pick(rng, k, ["展位上的照片附在后面了，谢谢。"], ["Photo of our table attached. Thanks."]), 14, fg, "meta",
                 mw - 48) + 10
    c.rect(mx + 48, y, 200, 40, (255, 255, 255), radius=6, outline=rule)
    c.rect(mx + 58, y + 9, 18, 22, (90, 150, 220), radius=3)
    c.text(mx + 86, y + 11, ui(rng, k, ["展位照片.jpg"], ["our-table.jpg"]), 12, fg, "meta")
    y += 64
    c.rect(mx, y, mw, 64, (255, 255, 255), radius=8, outline=rule)
    c.text(mx + 16, y + 10, ui(rng, k, ["自动回复 · 4月9日 10:32"], ["Automatic reply · 9 Apr, 10:32"]), 12, grey, "chrome")
    auto = ui(rng, k, ["已收到您的申请，我们会在两个工作日内回复。"], ["We've got your request and will reply within two working days."])
    c.text(mx + 16, y + 32, fit(c, auto, 13, mw - 32), 13, grey, "chrome")
    y += 80
    events = [ui(rng, k, ["{a} 将负责人设为 {b} · 10:40"], ["{a} assigned this to {b} · 10:40"]).format(a=d[5], b=d[0]),
              ui(rng, k, ["{a} 添加了关注人 {b} · 10:41"], ["{a} added {b} as a follower · 10:41"]).format(a=d[5], b=d[1])]
    for line in events:
        c.circle(mx + 6, y + 5, 8, grey)
        c.text(mx + 24, y, fit(c, line, 12, mw - 30), 12, grey, "meta")
        y += 28
    y += 8
    c.rect(mx, y, mw, 72, (255, 248, 220), radius=8, outline=(240, 220, 160))
    face(c, mx + 14, y + 12, 26, d[3])
    c.text(mx + 50, y + 12, fit(c, d[3], 13, mw - 260), 13, fg, "meta", bold=True)
    c.text_right(mx + mw - 16, y + 13, ui(rng, k, ["内部备注 · 11:05"], ["Internal note · 11:05"]), 11, (150, 110, 20), "chrome")
    c.text(mx + 50, y + 40, fit(c, "@%s %s" % (d[4], pick(rng, k, ["这家去年也做过，可以参考他们的旧稿", "展位图最新版在共享盘"],
                                                          ["they had one last year too, the old file is on the drive",
                                                           "latest table plan is on the shared drive"])), 13, mw - 70), 13, fg, "meta")
    c.rect(mx, c.h - 120, mw, 96, (255, 255, 255), radius=8, outline=rule)
    c.text(mx + 16, c.h - 108, ui(rng, k, ["回复   内部备注"], ["Reply   Internal note"]), 12, grey, "chrome")
    c.text(mx + 16, c.h - 80, ui(rng, k, ["输入回复…"], ["Type your reply…"]), 13, grey, "chrome")
    # the properties
    c.rect(rx, 53, c.w - rx, c.h - 53, (255, 255, 255))
    c.rect(rx, 53, 1, c.h - 53, rule)
    sx, sw = rx + 22, c.w - rx - 44
    c.text(sx, 72, ui(rng, k, ["工单属性"], ["Ticket properties"]), 14, fg, "chrome", bold=True)
    table = "%s%d" % (rng.choice("ABC"), rng.randrange(1, 30))
    rows = [(ui(rng, k, ["申请人"], ["Requested by"]), k["asker"], "sender"),
            (ui(rng, k, ["展位"], ["Table"]), table, "meta"),
            (ui(rng, k, ["成品尺寸"], ["Size"]), dash(k["size_text"]), "body"),
            (ui(rng, k, ["需要日期"], ["Needed by"]), dash(due(k)), "body"),
            (ui(rng, k, ["负责人"], ["Assignee"]), d[0], "meta"),
            (ui(rng, k, ["关注人"], ["Followers"]), d[1], "meta"),
            (ui(rng, k, ["状态"], ["Status"]), ui(rng, k, ["处理中"], ["Open"]), "meta"),
            (ui(rng, k, ["优先级"], ["Priority"]), ui(rng, k, ["普通"], ["Normal"]), "meta")]
    y = 108
    for label, value, role in rows:
        c.text(sx, y, label, 12, grey, "chrome")
        if role != "body" and value in (k["asker"], d[0], d[1]):
            face(c, sx, y + 20, 22, value)
            c.text(sx + 30, y + 22, fit(c, value, 14, sw - 30), 14, fg, role)
            y += 58
        else:
            lines = wrap(c, value, 14, sw)
            for j, line in enumerate(lines):
                c.text(sx, y + 20 + j * 20, line, 14, fg, role)
            y += 38 + 20 * len(lines)
    return c, k["truth"]


LOOKS148 = {name[3:]: f for name, f in globals().items() if name.startswith("cx_")}


if __name__ == "__main__":
    novel.main_of(LOOKS148, "novel148.")
