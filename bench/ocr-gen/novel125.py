#!/usr/bin/python3 -B
"""A hundred-and-twenty-fifth group of screens, all from scuba diving schools and
dive shops (the weekend boat divers' group chat on a phone with a dive site's
card shared in it, a dive shop's mail in a two-pane client forwarding a
liveaboard operator's mail, the open water course's student manual in an
online document with its comment column, the shop's back office open on a
request ticket beside its queue with a toast over it, the dive centre's
whiteboard of the week's boats photographed with a note in marker, a calendar
invite for the pool session's planning, a direct chat on a phone with a voice
message turned into text, the shop's request form open on one response), with
names, deliverables, asks, sizes, deadlines, labels and chatter of their own.

For evaluation only: these looks and this vocabulary are never trained or
tuned on, so the score on them is a check of how far the engine reads screens
it was not fitted to. Keep this file out of every training command; score
the set once.

  /usr/bin/python3 -B novel125.py --out DIR [--seed novel125] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel125.<look>", held out), so score.py reads the set
unchanged.
"""

import gen
import novel
from draw import Canvas
from novel import asked, bubble, chip, dash, due, face, lines_at, mix, pick, wrap
from novel5 import comment_cards, fit, share_bar, ui
from novel16 import chat_end, chat_feed, face_rows, in_pen, pen_text, photographed

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

COMMON125 = "向崔武毛肖莫钱顾龙严"
RARE125 = "莘郄"
GIVEN125 = ["屿岚", "潜川", "礁宁", "鳍舟", "深蔚", "蔚汀", "泅然", "碧涔", "汀屿", "澄渊", "浮岚", "潜月", "蓝屿"]
EN_FIRST125 = ["Wayan", "Ketut", "Komang", "Kanoa", "Leilani", "Keoni", "Malia", "Sione", "Teuila", "Somchai"]
EN_LAST125 = ["Seabright", "Tidball", "Fishlock", "Shellard", "Mussell", "Crabbe", "Gulliford", "Trevorrow", "Brinkworth", "Seagrave",
              "Sealey", "Weatherby"]
PINYIN125 = ["Xiang Yulan", "Cui Qianchuan", "Wu Weiting", "Mao Jiaoning", "Xiao Fulan", "Mo Qianyue"]

ASKS125 = ["潜店这边想请设计做个{d}", "{d}能帮我们弄一版吗", "教练组想要一个{d}，拜托了", "想请设计同事出个{d}"]
EN_ASKS125 = ["Could the design desk whip up a {d}?", "The dive team needs a {d}", "Any chance of a fresh {d} for the shop?",
              "We're after a {d}, if you can fit it in"]
# signs on the jetty and the shopfront are measured large, cards small, manuals as pages, posts and reels in pixels
LARGE125 = ([("宽3米 高1米", "3m×1m"), ("180×60厘米", "180cm×60cm"), ("1500×500mm", "1500mm×500mm"), ("A0 竖版", "A0")],
            [("3 m wide by 1 m high", "3m×1m"), ("180 x 60 cm", "180cm×60cm"), ("1500 x 500 mm", "1500mm×500mm"), ("A0, portrait", "A0")])
SMALL125 = ([("85×55毫米", "85mm×55mm"), ("A6 防水铜版纸", "A6"), ("10×15cm", "10cm×15cm"), ("75×110毫米", "75mm×110mm")],
            [("85 x 55 mm", "85mm×55mm"), ("A6 on waterproof stock", "A6"), ("10 by 15 cm", "10cm×15cm")])
PAGE125 = ([("A5 三折页", "A5"), ("200×200毫米 方册", "200mm×200mm"), ("A4 双面", "A4")],
           [("A5, tri-fold", "A5"), ("200 x 200 mm", "200mm×200mm"), ("A4, both sides", "A4")])
SCREEN125 = ([("1080*1920 竖屏", "1080×1920"), ("1080*1350", "1080×1350"), ("1200*628 横图", "1200×628")],
             [("1080 x 1920 px, vertical", "1080×1920"), ("1080 by 1350", "1080×1350"), ("1200 x 628 pixels", "1200×628")])
TEE125 = ([("30×40厘米", "30cm×40cm")], [("30 x 40 cm", "30cm×40cm")])
# what each look's asker is most likely to want, each with the sizes it is measured in
CHAT125 = [(("夜潜活动海报", "夜潜"), ("night dive poster", "night dive"), [SCREEN125, LARGE125]),
           (("沉船潜点介绍图", "沉船潜点"), ("wreck dive site graphic", "wreck dive"), [SCREEN125]),
           (("潜伴招募长图", "潜伴招募"), ("dive buddy wanted graphic", "buddy wanted"), [SCREEN125])]
MAIL125 = [(("船宿行程单", "船宿行程"), ("liveaboard itinerary sheet", "liveaboard itinerary"), [PAGE125, SMALL125]),
           (("码头集合指示牌", "码头集合"), ("jetty meeting point sign", "meeting point sign"), [LARGE125]),
           (("潜水住宿套餐单页", "住宿套餐"), ("dive-and-stay package flyer", "dive-and-stay"), [PAGE125, SCREEN125])]
DOC125 = [(("开放水域学员手册封面", "学员手册封面"), ("open water manual cover", "manual cover"), [PAGE125]),
          (("潜水日志内页", "潜水日志"), ("logbook insert page", "logbook insert"), [PAGE125, SMALL125]),
          (("课程结业证书", "结业证书"), ("course completion certificate", "completion certificate"), [PAGE125])]
TICKET125 = [(("租赁装备价目牌", "装备价目"), ("rental gear price board", "rental gear price"), [LARGE125]),
             (("气瓶充气须知", "充气须知"), ("tank fill rules sign", "tank fill rules"), [LARGE125, SMALL125]),
             (("调节器保养吊牌", "保养吊牌"), ("regulator service tag", "service tag"), [SMALL125])]
BOARD125 = [(("店门口落地立牌", "落地立牌"), ("pavement stand sign", "stand sign"), [LARGE125]),
            (("潜前安全简报卡", "安全简报"), ("pre-dive briefing card", "briefing card"), [SMALL125]),
            (("珊瑚保育海报", "珊瑚保育"), ("reef care poster", "reef care"), [LARGE125, SCREEN125])]
INVITE125 = [(("泳池体验课宣传图", "体验课"), ("pool try-dive promo", "try-dive"), [SCREEN125]),
             (("潜水开放日横幅", "开放日横幅"), ("open day banner", "open day banner"), [LARGE125]),
             (("教练发展课招生海报", "教练发展课"), ("instructor course intake poster", "instructor course"), [LARGE125, SCREEN125])]
MEMO125 = [(("鲸鲨季短视频封面", "鲸鲨季"), ("whale shark season reel cover", "whale shark"), [SCREEN125]),
           (("水下摄影分享会海报", "水下摄影"), ("underwater photo night poster", "photo night"), [LARGE125, SCREEN125]),
           (("潜水会员积分卡", "积分卡"), ("diver loyalty card", "loyalty card"), [SMALL125])]
FORM125 = [(("装备清仓海报", "清仓"), ("gear clearance sale poster", "clearance sale"), [LARGE125, SCREEN125]),
           (("海洋日T恤图案", "T恤图案"), ("ocean day T-shirt print", "T-shirt print"), [TEE125]),
           (("潜水礼品券", "礼品券"), ("dive gift voucher", "gift voucher"), [SMALL125])]

SIZE_FORMS125 = ["成品是{s}", "尺寸照{s}来", "按{s}出"]
EN_SIZE_FORMS125 = ["{s} when printed", "trimmed to {s}", "{s} please"]
DEADLINES125 = [("周六出船前", "周六出船"), ("4月12日早上八点前", "4月12日早上八点"), ("鲸鲨季开始前", "鲸鲨季开始"),
                ("下周一开课前", "下周一开课"), ("潜水展开幕前", "潜水展开幕"), ("月底船宿出发前", "月底船宿出发")]
EN_DEADLINES125 = [("before Saturday's boat trip", "Saturday's boat trip"), ("by 8am on the 12th", "8am on the 12th"),
                   ("ahead of whale shark season", "whale shark season"), ("before Monday's course starts", "Monday's course starts"),
                   ("by the dive expo", "dive expo")]
DEADLINE_FORMS125 = ["{t}要能挂出来", "{t}务必给到", "{t}发群里就行"]
EN_DEADLINE_FORMS125 = ["it has to be out {t}", "{t} would be perfect", "ready {t}, fingers crossed"]
CHATTER125 = ["明早六点码头集合，别迟到", "三号气瓶阀门漏气，先别用", "湿的浮力背心挂后院晾", "今天能见度只有五米", "船长说下午起浪，改岸潜"]
EN_CHATTER125 = ["Boat leaves the jetty at 6 sharp tomorrow", "Tank 3's valve is leaking, tag it out", "Hang the wet BCDs out back",
                 "Vis was only five metres today"]
ACKS125 = ["好，把上次的水下照片发我", "收到，明天给你看草图", "行，用店里的那套蓝色", "没问题，文字谁来审？"]
EN_ACKS125 = ["Sure, send me the underwater shots", "Sketch coming tomorrow", "Will do it in the shop blues",
              "Happy to, who checks the wording?"]


person125 = novel.person_of(EN_FIRST125, EN_LAST125, PINYIN125, ["Xiang", "Cui", "Mo"], RARE125, COMMON125, GIVEN125,
                            rare_share=0.02)


WORDS125 = dict(person=person125, asks=(ASKS125, EN_ASKS125), deadlines=(DEADLINES125, EN_DEADLINES125),
                size_forms=(SIZE_FORMS125, EN_SIZE_FORMS125), deadline_forms=(DEADLINE_FORMS125, EN_DEADLINE_FORMS125),
                mend=novel.as_written)


content125 = novel.content_of(WORDS125, EN_FIRST125, EN_LAST125)


def when125(rng, k):
    return ui(rng, k, ["刚刚", "7分钟前", "16:38", "昨天 20:26"], ["just now", "7 min ago", "4:38 PM", "Yesterday 8:26 PM"])


def others125(rng, k, n):
    """n more people of the screen (students, boat crew) who are neither the asker nor a decoy."""
    return novel.others(rng, k, n, person125)


MARKER125 = ("/usr/share/fonts/opentype/noto/NotoSansCJK-Medium.ttc", 2, "/usr/share/fonts/opentype/noto/NotoSansCJK-Medium.ttc", 2)
SHOP125 = (["深蓝礁潜水", "汀屿潜水学校", "海龟湾潜店"], ["Turtle Bight Divers", "Saltgrass Scuba School", "Manta Point Dive Shop"])
SITES125 = (["沉船湾 18米", "蓝洞外墙 24米", "珊瑚花园 12米"], ["The Wreck, 18 m", "Blue Hole wall, 24 m", "Coral Garden, 12 m"])


# ---------------------------------------------------------------- looks

def cx_buddy_chat(rng, scale, fonts):
    """The weekend boat divers' group chat on a phone: a divemaster @-mentioning a diver, a dive site's card shared
    with its depth and the boat time, chatter, the asker (her name over her bubbles) asking for the design work;
    a diver answers quoting her; the phone's owner writes on the right, unnamed. The oldest messages scroll away
    when the request would not fit."""
    k = content125(rng, *novel.item(rng, CHAT125))
    _, th = gen.theme(rng)
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey = th["text"], th["grey"]
    d = k["decoys"]
    shop = pick(rng, k, *SHOP125)
    gen.status_bar(c, th, rng)
    gen.title_bar(c, th, rng, 28, fit(c, ui(rng, k, ["{s}·周末船潜(%d)"], ["{s} boat crew (%d)"]).format(s=shop) % rng.randrange(12, 48),
                                      17, 280), "chrome")
    parts = asked(rng, k, joined=rng.random() < 0.5).split("\n")
    site = pick(rng, k, *SITES125)
    items = [(d[1], pick(rng, k, ["@{m} 你的潜水电脑充好电没", "@{m} 面镜除雾剂记得带"],
                         ["@{m} is your dive computer charged?", "@{m} bring the mask defog this time"]).format(m=d[2]), "meta"),
             (d[1], "site", "meta"),
             (d[2], pick(rng, k, CHATTER125, EN_CHATTER125), "meta"),
             ("time", when125(rng, k), "time"),
             (k["asker"], pick(rng, k, ["上次那张是手机拼的，发出去有点丢人", "隔壁潜店的图做得好看多了"],
                                   ["Last one was thrown together on a phone", "The shop next door posts much nicer ones"]), "meta")]
    items += [(k["asker"], p, "body") for p in parts]
    items.append((d[3], ui(rng, k, ["「{n}：{q}」\n"], ["\"{n}: {q}\"\n"]).format(n=k["asker"], q=fit(c, parts[0], 11, 150))
                  + pick(rng, k, ACKS125, EN_ACKS125), "quote"))
    items.append(("me", pick(rng, k, ["我来弄，明晚给你们看", "好，我今晚做"], ["I'll take it, will show you tomorrow night", "Doing it tonight"]),
                  "meta"))

    def site_card(c, name, text, role, y):  # a shared location card: a map strip over the site's name and the boat time
        c.rect(56, y, 240, 128, th["other"], radius=8)
        c.rect(56, y, 240, 64, (70, 150, 190), radius=8)
        c.rect(56, y + 56, 240, 8, (70, 150, 190))
        c.circle(166, y + 20, 18, (230, 70, 60))
        c.text(68, y + 74, fit(c, site, 13, 216), 13, fg, "meta", bold=True)
        c.text(68, y + 98, ui(rng, k, ["出船 07:30 · 两潜"], ["Boat 7:30 · two tanks"]), 11, grey, "meta")
        return y + 140

    def feed(c, items, y):
        return chat_feed(c, items, y, th, d[0], k["asker"], special={"site": site_card})

    chat_end(c, rng, k, th, feed, items)
    return c, k["truth"]


def cx_forwarded_mail(rng, scale, fonts):
    """A dive shop's mail in a two-pane client: the folder and message list narrow on the left, the reading pane
    with From (the asker), To (the designer, signed in) and Cc; her note with the request signed with her name, and
    under it the liveaboard operator's mail she forwards, from its trip coordinator, with its boarding date."""
    k = content125(rng, *novel.item(rng, MAIL125), no_size=0.1, no_deadline=0)
    c = Canvas(1240, 840, scale, (255, 255, 255), fonts)
    fg, grey, rule = (28, 30, 36), (108, 112, 120), (226, 228, 232)
    accent = rng.choice([(0, 120, 170), (20, 90, 160), (0, 140, 130)])
    d = k["decoys"]
    me, operator = d[0], d[3]
    shop = pick(rng, k, *SHOP125)
    boat = pick(rng, k, ["蓝鳐号", "海燕号"], ["MV Kingfisher", "MV Sea Swift"])
    c.rect(0, 0, 330, c.h, (245, 247, 249))
    c.rect(330, 0, 1, c.h, rule)
    c.text(20, 18, ui(rng, k, ["收件箱"], ["Inbox"]), 18, fg, "chrome", bold=True)
    c.rect(20, 52, 290, 30, (255, 255, 255), radius=15, outline=rule)
    c.text(36, 58, ui(rng, k, ["搜索邮件"], ["Search mail"]), 12, grey, "chrome")
    subject = ui(rng, k, ["转发：{b} 下月包船确认"], ["Fwd: {b} charter confirmation"]).format(b=boat)
    rows = [(k["asker"], subject, True), (d[4], pick(rng, k, ["气瓶年检报告", "新到货：脚蹼"], ["Tank inspection report", "Fins back in stock"]), False),
            (d[5], pick(rng, k, ["学员推荐奖励", "四月排班表"], ["Student referral reward", "April rota"]), False),
            (others125(rng, k, 1)[0], pick(rng, k, ["询价：四人潜水课程", "能预约周日体验潜吗"],
                                           ["Quote for four on a course?", "Try-dive this Sunday?"]), False)]
    y = 100
    stamps = ui(rng, k, [["10:05", "昨天", "周二", "4月1日"]], [["10:05", "Yesterday", "Tue", "1 Apr"]])
    for i, (who, subj, sel) in enumerate(rows):
        if sel:
            c.rect(0, y - 10, 330, 72, mix((255, 255, 255), accent, 0.14))
        c.text(20, y, fit(c, who, 13, 220), 13, fg, "meta", bold=sel)
        c.text_right(314, y + 1, stamps[i], 11, grey, "time")
        c.text(20, y + 24, fit(c, subj, 12, 290), 12, fg if sel else grey, "meta")
        c.rect(0, y + 61, 330, 1, rule)
        y += 72
    x, w = 370, c.w - 410
    c.text(x, 24, fit(c, subject, 19, w), 19, fg, "meta", bold=True)
    face(c, x, 66, 40, k["asker"])
    labels = ui(rng, k, [("发件人：", "收件人：", "抄送：")], [("From:", "To:", "Cc:")])
    lw = max(c.width(l, 12) for l in labels) + 8
    c.text(x + 52, 64, labels[0], 12, grey, "chrome")
    c.text(x + 52 + lw, 63, k["asker"], 14, fg, "sender", bold=True)
    c.text(x + 52, 86, labels[1], 12, grey, "chrome")
    c.text(x + 52 + lw, 86, me, 12, fg, "meta")
    c.text(x + 52, 106, labels[2], 12, grey, "chrome")
    c.text(x + 52 + lw, 106, "%s; %s" % (d[1], d[2]), 12, fg, "meta")
    c.text_right(x + w, 64, ui(rng, k, ["4月2日 周三 10:05"], ["Wed 2 Apr, 10:05"]), 12, grey, "time")
    c.rect(x, 134, w, 1, rule)
    y = 152
    y = lines_at(c, x, y, pick(rng, k, ["{n}，船公司的确认邮件转给你看下。"], ["Hi {n}, forwarding the boat's confirmation below."])
                 .format(n=me), 14, fg, "meta", w) + 6
    y = lines_at(c, x, y, asked(rng, k, joined=rng.random() < 0.6), 14, fg, "body", w, 1.6) + 12
    y = lines_at(c, x, y, pick(rng, k, ["谢谢啦"], ["Thanks heaps,"]), 14, fg, "meta", w) + 2
    c.text(x, y, k["asker"], 14, fg, "sender", bold=True)
    c.text(x, y + 22, ui(rng, k, ["{s} · 前台主管"], ["Front desk lead · {s}"]).format(s=shop), 12, grey, "meta")
    y += 60
    head = ui(rng, k, ["---------- 转发的邮件 ----------"], ["---------- Forwarded message ----------"])
    c.text(x, y, head, 12, grey, "meta")
    y += 22
    omail = ui(rng, k, ["booking@lanyao-liveaboard.cn"], ["bookings@kingfisher-charters.com"])
    for line in ui(rng, k, [["发件人：{o} <{m}>", "日期：2025年3月31日 17:42", "主题：{b} 包船确认"]],
                   [["From: {o} <{m}>", "Date: Mon, 31 Mar 2025 at 17:42", "Subject: {b} charter confirmed"]]):
        c.text(x, y, fit(c, line.format(o=operator, m=omail, b=boat), 12, w), 12, grey, "quote")
        y += 20
    y += 8
    quoted = pick(rng, k, ["您好，{b} 已为贵店保留4月20日至23日的包船，共16个铺位。请在登船前一周提供潜水员名单和证书号。船上潜导为{g}。"],
                  ["Hello, {b} is held for your group from 20 to 23 April, 16 berths. Please send the diver list and cert "
                   "numbers a week before boarding. Your cruise director on board will be {g}."]).format(b=boat, g=d[4])
    top = y
    y = lines_at(c, x + 14, y, quoted, 13, grey, "quote", w - 20, 1.6)
    c.rect(x, top - 2, 3, y - top, mix((255, 255, 255), accent, 0.4))
    if y + 30 < c.h - 20:
        c.text(x + 14, y + 6, operator, 13, grey, "quote")
    return c, k["truth"]


def cx_manual_doc(rng, scale, fonts):
    """The open water course's student manual in an online document, its comment column open: sections on the
    buddy check and buoyancy with an instructor's byline, the kit list; the asker opens a thread on a heading asking
    for the design work and the designer answers in it; another's comment @-mentions someone, a third is resolved;
    the document's owner and a viewer at the top."""
    k = content125(rng, *novel.item(rng, DOC125))
    c = Canvas(1280, 840, scale, (243, 245, 247), fonts)
    fg, grey, rule = (30, 32, 36), (104, 106, 112), (224, 225, 228)
    accent = rng.choice([(0, 120, 200), (0, 130, 120), (40, 80, 170)])
    d = k["decoys"]
    shop = pick(rng, k, *SHOP125)
    c.rect(0, 0, c.w, 56, (255, 255, 255))
    c.rect(18, 12, 28, 32, accent, radius=3)
    title = pick(rng, k, ["{s} 开放水域学员手册（第3版）"], ["{s} Open Water student manual, 3rd ed."]).format(s=shop)
    c.text(58, 9, fit(c, title, 16, 700), 16, fg, "chrome")
    c.text(58, 33, ui(rng, k, ["所有者：{n} · 今天 16:02 已保存"], ["Owner: {n} · saved today 16:02"]).format(n=d[4]), 11, grey, "meta")
    share_bar(c, rng, k, accent, rule, grey, viewer=d[5])
    px, pw = 40, 780
    c.rect(px, 74, pw, 800, (255, 255, 255), outline=rule)
    x, w = px + 60, pw - 120
    c.text(x, 104, fit(c, title, 22, w), 22, fg, "meta", bold=True)
    y = 152
    h1 = y
    c.text(x, y, pick(rng, k, ["第一章 下水前的潜伴检查"], ["Chapter 1. The pre-dive buddy check"]), 17, fg, "meta", bold=True)
    y += 32
    c.text(x, y, ui(rng, k, ["撰写：{n}（课程总监）"], ["Written by {n}, course director"]).format(n=d[1]), 12, grey, "meta")
    y = lines_at(c, x, y + 24, pick(rng, k, ["每次下水前和潜伴互相检查浮力背心、配重、快卸扣、气源和最后的整体确认。"],
                                    ["Before every dive, check each other's BCD, weights, releases, air and a final "
                                     "look over, in that order."]), 14, fg, "meta", w, 1.7) + 16
    c.text(x, y, pick(rng, k, ["第二章 中性浮力"], ["Chapter 2. Neutral buoyancy"]), 17, fg, "meta", bold=True)
    y = lines_at(c, x, y + 34, pick(rng, k, ["用呼吸微调，少充少放；在泳池里先练悬停，再去开放水域。"],
                                    ["Fine-tune with your breath, add and dump air in small puffs; hover in the pool "
                                     "before open water."]), 14, fg, "meta", w, 1.7) + 16
    heading = pick(rng, k, ["第三章 装备清单"], ["Chapter 3. Your kit list"])
    hy = y
    c.rect(x - 3, y - 3, c.width(heading, 17, True) + 6, 30, mix((255, 255, 255), (250, 200, 40), 0.45))
    c.text(x, y, heading, 17, fg, "meta", bold=True)
    y += 38
    kit = ui(rng, k, [["面镜、呼吸管", "脚蹼、潜水靴", "湿衣（3mm 或 5mm）", "浮力背心、调节器", "潜水电脑表"]],
             [["Mask and snorkel", "Fins and boots", "Wetsuit, 3 mm or 5 mm", "BCD and regulator", "Dive computer"]])
    ky = y
    for i, item in enumerate(kit):
        c.text(x + 6 + (i % 2) * 330, y + (i // 2) * 26, "• " + item, 14, fg, "meta")
    y += 26 * 3 + 20
    c.text(x, y, pick(rng, k, ["第四章 你的第一次开放水域潜水"], ["Chapter 4. Your first open water dive"]), 17, fg, "meta", bold=True)
    lines_at(c, x, y + 34, pick(rng, k, ["四次开放水域潜水在两天内完成，最大深度18米。"], ["Four open water dives over two days, to 18 m at most."]),
             14, fg, "meta", w, 1.7)
    comments = [(d[2], "@%s %s" % (d[3], pick(rng, k, ["这段能不能配一张示意图？", "顺序和视频里的不一样"],
                                                   ["could this have a diagram?", "the order differs from the video"])), h1, "meta", []),
                (d[3], pick(rng, k, ["已和课程标准核对", "单位都改成米了"], ["Checked against the standards", "Units all in metres now"]), ky,
                 "resolved", []),
                (k["asker"], asked(rng, k, joined=rng.random() < 0.6), hy, "body", [(d[0], pick(rng, k, ACKS125, EN_ACKS125))])]
    comments.sort(key=lambda cm: cm[2])
    comment_cards(c, rng, k, comments, (px + pw + 24, c.w - px - pw - 44), (fg, grey, accent, rule), face, when125, y=74)
    return c, k["truth"]


def cx_shop_ticket(rng, scale, fonts):
    """The dive shop's back office on its requests queue: the list of tickets with who raised each, the asker's
    selected, and its detail beside it in label and value rows (raised by the asker, handled by a designer, watched
    by the manager, the size and the date needed) with the description; a toast by the signed-in user over the
    corner."""
    k = content125(rng, *novel.item(rng, TICKET125), no_size=0.1, no_deadline=0.1)
    c = Canvas(1300, 780, scale, (240, 243, 246), fonts)
    fg, grey, rule = (28, 34, 44), (110, 118, 130), (220, 224, 230)
    accent = rng.choice([(0, 120, 160), (30, 90, 190), (0, 140, 110)])
    d = k["decoys"]
    me = d[5]
    c.rect(0, 0, c.w, 52, mix(accent, (0, 0, 0), 0.35))
    c.text(20, 15, ui(rng, k, ["潜店管家"], ["DiveDesk"]), 17, (255, 255, 255), "chrome", bold=True)
    c.text(190, 18, ui(rng, k, ["预约   学员   装备租赁   充气记录   需求单"], ["Bookings   Students   Rentals   Fills   Requests"]), 13,
           (220, 232, 240), "chrome")
    face(c, c.w - 46, 10, 32, me)
    c.text_right(c.w - 56, 17, me, 13, (255, 255, 255), "meta")
    # the queue
    lx, lw = 20, 420
    c.rect(lx, 70, lw, c.h - 90, (255, 255, 255), radius=6, outline=rule)
    c.text(lx + 18, 86, ui(rng, k, ["需求单 · 待处理"], ["Requests · open"]), 15, fg, "chrome", bold=True)
    fillers = pick(rng, k, [["船票价目更新", "教练名牌", "浮潜团队合影相框", "防晒提醒小卡"]],
                   [["Boat fare update", "Instructor name badges", "Snorkel group photo frame", "Reef-safe sun cream card"]])
    title = k["deliverable"][0].upper() + k["deliverable"][1:]
    rows = [(fillers[i], d[1 + i]) for i in range(3)]
    target = rng.randrange(0, 3)
    rows.insert(target, (title, k["asker"]))
    y = 124
    for i, (what, who) in enumerate(rows):
        sel = i == target
        if sel:
            c.rect(lx + 1, y - 10, lw - 2, 74, mix((255, 255, 255), accent, 0.12))
            c.rect(lx + 1, y - 10, 4, 74, accent)
        c.text(lx + 18, y, "#%d" % rng.randrange(200, 900), 11, grey, "meta")
        c.text(lx + 70, y - 1, fit(c, what, 13, lw - 90), 13, fg, "meta", bold=sel)
        c.text(lx + 70, y + 24, fit(c, ui(rng, k, ["提交人 {n}"], ["Raised by {n}"]).format(n=who), 12, lw - 90), 12, grey,
               "sender" if sel else "meta")
        c.rect(lx + 1, y + 63, lw - 2, 1, rule)
        y += 74
    # the ticket
    px, pw = lx + lw + 20, c.w - lx - lw - 40
    c.rect(px, 70, pw, c.h - 90, (255, 255, 255), radius=6, outline=rule)
    c.text(px + 24, 90, fit(c, title, 19, pw - 180), 19, fg, "meta", bold=True)
    chip(c, px + pw - 110, 92, ui(rng, k, ["待处理"], ["Open"]), 12, (255, 255, 255), accent, "chrome")
    c.rect(px + 24, 128, pw - 48, 1, rule)
    rows = [(ui(rng, k, ["申请人"], ["Requested by"]), k["asker"], "sender"),
            (ui(rng, k, ["处理人"], ["Handled by"]), d[0], "meta"),
            (ui(rng, k, ["关注人"], ["Watchers"]), d[4], "meta"),
            (ui(rng, k, ["尺寸"], ["Size"]), dash(k["size_text"]), "body"),
            (ui(rng, k, ["需要日期"], ["Needed by"]), dash(due(k)), "body")]
    y, lab = 146, 130
    y = face_rows(c, px + 24, y, rows, (k["asker"], d[0], d[4]), lab, pw - lab - 60, fg, grey, step=36)
    c.rect(px + 24, y + 4, pw - 48, 1, rule)
    c.text(px + 24, y + 20, ui(rng, k, ["描述"], ["Description"]), 14, grey, "chrome")
    text = asked(rng, k, size=False, deadline=False)
    if rng.random() < 0.5:
        text = pick(rng, k, ["旧的那块被海风吹得褪色了。\n"], ["The old one has faded in the sea air.\n"]) + text
    y = lines_at(c, px + 24, y + 48, text, 14, fg, "body", pw - 48, 1.6) + 16
    c.text(px + 24, y, ui(rng, k, ["附件：旧版照片.jpg（2.1MB）"], ["Attachment: old_sign.jpg (2.1 MB)"]), 12, accent, "meta")
    y += 40
    c.text(px + 24, y, ui(rng, k, ["动态"], ["Activity"]), 14, fg, "chrome", bold=True)
    log = [ui(rng, k, ["{n} 把处理人改为 {m}"], ["{n} set the handler to {m}"]).format(n=me, m=d[0]),
           ui(rng, k, ["{n} 关注了这张单"], ["{n} is watching this"]).format(n=d[4])]
    for line in log:
        y += 28
        c.text(px + 24, y, fit(c, line, 12, pw - 48), 12, grey, "meta")
    tw = 360
    tx, ty = c.w - tw - 30, c.h - 84
    c.rect(tx + 3, ty + 4, tw, 54, (190, 194, 200), radius=8)
    c.rect(tx, ty, tw, 54, (34, 40, 50), radius=8)
    c.circle(tx + 16, ty + 17, 20, (70, 190, 110))
    c.text(tx + 46, ty + 9, ui(rng, k, ["已更新"], ["Updated"]), 13, (255, 255, 255), "chrome", bold=True)
    c.text(tx + 46, ty + 29, fit(c, ui(rng, k, ["处理人：{n}"], ["Handler: {n}"]).format(n=d[0]), 12, tw - 70), 12, (210, 214, 220), "meta")
    c.text_right(tx + tw - 14, ty + 9, "×", 14, (200, 200, 200), "chrome")
    return c, k["truth"]


def cx_whiteboard_photo(rng, scale, fonts):
    """The dive centre's whiteboard, photographed: the week's boats in marker (day, site, divemaster, divers), a
    printed tide table held by a magnet, and a note to the designer written in the corner with the request, signed
    by the asker under it."""
    k = content125(rng, *novel.item(rng, BOARD125), no_size=0.15)
    c = Canvas(1040, 740, scale, (150, 140, 128), fonts)
    d = k["decoys"]
    c.rect(24, 20, 992, 700, (170, 172, 176))
    c.rect(36, 32, 968, 676, (248, 249, 250))
    for i in range(40):  # old marker that never wiped off
        x, y = rng.uniform(60, 980), rng.uniform(60, 680)
        c.rect(x, y, rng.uniform(30, 120), 2, (232, 234, 236))
    blue, black, red = (30, 70, 170), (40, 40, 46), (190, 40, 40)
    pen_text(c, MARKER125, 66, 56, ui(rng, k, ["本周出船"], ["BOATS THIS WEEK"]), 26, blue, "chrome")
    dms = [d[1], d[2], d[4]] + others125(rng, k, 1)
    days = ui(rng, k, [["周二", "周三", "周五", "周六"]], [["Tue", "Wed", "Fri", "Sat"]])
    sites = pick(rng, k, [["沉船湾", "蓝洞", "珊瑚花园", "鳐鱼站"]], [["The Wreck", "Blue Hole", "Coral Garden", "Ray Station"]])
    y = 116
    c.rect(60, y + 40, 540, 3, black)
    for j, head in enumerate(ui(rng, k, [["日期", "潜点", "潜导", "人数"]], [["Day", "Site", "DM", "Divers"]])):
        pen_text(c, MARKER125, 66 + [0, 90, 260, 470][j], y, head, 20, black, "chrome")
    y += 56
    for day, site, dm in zip(days, sites, dms):
        for j, value in enumerate([day, site, dm, str(rng.randrange(4, 13))]):
            pen_text(c, MARKER125, 66 + [0, 90, 260, 470][j], y, value, 19, black, "meta")
        y += 44
    # the tide table, printed, under a magnet
    tx, ty = 80, 400
    c.rect(tx + 3, ty + 4, 300, 250, (200, 200, 204))
    c.rect(tx, ty, 300, 250, (255, 255, 255))
    c.text(tx + 16, ty + 16, ui(rng, k, ["潮汐表 4月"], ["TIDES, APRIL"]), 15, black, "chrome", bold=True)
    for i in range(6):
        c.text(tx + 16, ty + 52 + i * 30, "%d  %02d:%02d  %.1fm" % (14 + i, rng.randrange(24), rng.randrange(60), rng.uniform(0.3, 2.4)),
               13, black, "meta")
    c.circle(tx + 136, ty - 10, 22, (220, 60, 60))
    # the note in the corner
    nx, nw = 640, 330
    y = 60
    pen_text(c, MARKER125, nx, y, pick(rng, k, ["@{n}（设计）"], ["@{n} (design)"]).format(n=d[0]), 21, red, "meta")
    y += 46
    for line in in_pen(c, MARKER125, wrap, asked(rng, k, joined=True), 20, nw):
        if y > 560:
            break
        pen_text(c, MARKER125, nx, y, line, 20, red, "body")
        y += 38
    pen_text(c, MARKER125, nx + nw - in_pen(c, MARKER125, lambda c: c.width("— " + k["asker"], 21)), y + 16, "— " + k["asker"], 21, red,
             "sender")
    c.rect(nx - 20, 44, 2, y + 60 - 44, (200, 200, 204))
    pen_text(c, MARKER125, 640, 640, pick(rng, k, ["别擦！"], ["DO NOT WIPE"]), 18, blue, "chrome")
    c.rect(400, 708, 240, 12, (120, 122, 126))
    photographed(c, rng)
    return c, k["truth"]


def cx_pool_invite(rng, scale, fonts):
    """A calendar's invite for the pool session's planning, opened from a mail: the event's title, time and the pool
    as its place, the organiser (the asker) over the guests with their answers, and the notes with the request;
    the meeting's own date is not the deadline."""
    k = content125(rng, *novel.item(rng, INVITE125), no_deadline=0)
    _, th = gen.theme(rng)
    c = Canvas(980, 660, scale, th["bg"], fonts)
    fg, grey = th["text"], th["grey"]
    d = k["decoys"]
    c.rect(0, 0, c.w, 50, th["bar"])
    c.text(20, 15, ui(rng, k, ["日历"], ["Calendar"]), 16, fg, "chrome", bold=True)
    c.text_right(c.w - 20, 17, ui(rng, k, ["今天   <   >   周"], ["Today   <   >   Week"]), 13, grey, "chrome")
    x, w = 40, c.w - 80
    c.rect(x, 68, w, c.h - 88, th["panel"], radius=10, outline=th["rule"])
    c.rect(x, 68, 6, c.h - 88, th["accent"])
    left = x + 32
    title = pick(rng, k, ["泳池课排期 + {d}", "碰一下：{d}"], ["Pool sessions + {d}", "Catch-up: {d}"]).format(d=k["deliverable"])
    c.text(left, 90, fit(c, title, 20, w - 64), 20, fg, "meta", bold=True)
    c.text(left, 126, ui(rng, k, ["4月8日 周二 18:30 – 19:15"], ["Tue 8 Apr · 6:30 – 7:15 PM"]), 14, grey, "time")
    c.text(left, 152, pick(rng, k, ["店内泳池旁 · 教练室"], ["Instructors' room by the pool"]), 14, grey, "meta")
    y = 192
    label = ui(rng, k, ["组织者"], ["Organiser"])
    face(c, left, y - 2, 30, k["asker"])
    c.text(left + 40, y + 3, k["asker"], 15, fg, "sender", bold=True)
    c.text(left + 48 + c.width(k["asker"], 15, True), y + 5, label, 12, grey, "meta")
    y += 44
    guests = [d[0], d[1], d[2]] + ([d[4]] if rng.random() < 0.5 else [])
    c.text(left, y, ui(rng, k, ["参与者（%d）"], ["Guests (%d)"]) % (len(guests) + 1), 13, grey, "meta")
    y += 26
    for g in guests:
        face(c, left, y - 2, 24, g)
        c.text(left + 34, y, g, 13, fg, "meta")
        c.text(left + 44 + c.width(g, 13), y + 1, pick(rng, k, ["已接受", "待定", "未回复"], ["accepted", "maybe", "no reply"]), 11, grey,
               "meta")
        y += 30
    y += 8
    c.rect(left, y, w - 64, 1, th["rule"])
    y += 16
    c.text(left, y, ui(rng, k, ["备注"], ["Notes"]), 13, grey, "chrome", bold=True)
    body = pick(rng, k, ["先排下个月的泳池课，再聊物料：", "议程：泳池课时间表，然后这个——"],
                ["First the pool timetable for next month, then:", "Agenda: pool timetable, then this:"]) + "\n" + asked(rng, k, joined=False)
    y = lines_at(c, left, y + 26, body, 14, fg, "body", w - 96, 1.6)
    if y + 30 < c.h - 80:
        lines_at(c, left, y + 6, ui(rng, k, ["视频会议链接：meet.example/pool-%d"], ["Video link: meet.example/pool-%d"]) % rng.randrange(100, 999),
                 12, th["link"], "meta", w - 96)
    bx = left
    for b in ui(rng, k, [["接受", "暂定", "拒绝"]], [["Yes", "Maybe", "No"]]):
        bx = chip(c, bx, c.h - 66, b, 13, fg, th["bg"], "chrome") + 4
    return c, k["truth"]


def cx_voice_memo(rng, scale, fonts):
    """A direct chat on a phone with the asker, her name as the chat's title: the owner's question on the right, a
    chat record she forwarded earlier (two divers' messages), and her voice message with its text shown under it
    holding the request and naming who has the photos."""
    k = content125(rng, *novel.item(rng, MEMO125))
    _, th = gen.theme(rng)
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey = th["text"], th["grey"]
    d = k["decoys"]
    gen.status_bar(c, th, rng)
    gen.title_bar(c, th, rng, 28, k["asker"], "sender")
    y = 90
    c.text((c.w - c.width("16:1%d" % 2, 11)) / 2, y, "16:1%d" % rng.randrange(10), 11, grey, "time")
    y += 26
    face(c, 12, y, 36, k["asker"])
    # a chat record she forwarded: whose chat it was and two of its lines
    c.rect(56, y, 250, 112, th["other"], radius=8)
    c.text(68, y + 10, fit(c, ui(rng, k, ["{a}和{b}的聊天记录"], ["Chat between {a} and {b}"]).format(a=d[2], b=d[3]), 13, 226), 13, fg,
           "meta", bold=True)
    for j, (who, text) in enumerate([(d[2], pick(rng, k, CHATTER125, EN_CHATTER125)), (d[3], pick(rng, k, ["收到", "好的，我去看看"], ["OK", "On my way"]))]):
        c.text(68, y + 36 + j * 20, fit(c, "%s: %s" % (who, text), 12, 226), 12, grey, "meta")
    c.rect(68, y + 82, 226, 1, mix(th["other"], fg, 0.15))
    c.text(68, y + 88, ui(rng, k, ["聊天记录"], ["Chat history"]), 10, grey, "chrome")
    y += 128
    y = bubble(c, 0, y, pick(rng, k, ["这个是要我做什么？", "看到了，要我帮啥"], ["What do you need from me?", "Seen it, what's up?"]), 14, 230, fg,
               th["own"], "meta", right=c.w - 56) + 16
    face(c, c.w - 48, y - 52, 36, d[0])
    face(c, 12, y, 36, k["asker"])
    secs = rng.randrange(24, 59)
    c.rect(56, y, 150 + secs, 40, th["other"], radius=8)
    for i in range(3):
        c.rect(70 + i * 6, y + 20 - 4 * i, 3, 2 + 8 * i, fg)
    c.text_right(56 + 150 + secs - 12, y + 11, "%d\"" % secs, 13, fg, "meta")
    c.circle(56 + 150 + secs + 8, y + 16, 8, (230, 70, 60))
    y += 48
    text = asked(rng, k, joined=rng.random() < 0.5)
    text += pick(rng, k, ["，照片找{p}要", "，素材在{p}那"], [", {p} has the photos", ", ask {p} for the footage"]).format(p=d[1])
    lines = wrap(c, text, 13, 250)
    h = 36 + len(lines) * 19
    c.rect(56, y, 274, h, mix(th["bg"], fg, 0.06), radius=6)
    c.text(68, y + 8, ui(rng, k, ["转文字"], ["Transcript"]), 10, grey, "chrome")
    yy = y + 26
    for line in lines:
        c.text(68, yy, line, 13, fg, "body")
        yy += 19
    y += h + 18
    if y + 60 < c.h - 60:
        y = bubble(c, 0, y, pick(rng, k, ACKS125, EN_ACKS125), 14, 230, fg, th["own"], "meta", right=c.w - 56) + 14
        face(c, c.w - 48, y - 50, 36, d[0])
    c.rect(0, c.h - 52, c.w, 52, th["bar"])
    c.rect(48, c.h - 44, c.w - 120, 36, th["panel"], radius=6)
    c.text(c.w - 62, c.h - 36, "+", 16, grey, "chrome")
    return c, k["truth"]


def cx_request_form(rng, scale, fonts):
    """The shop's design request form open on its responses: the list of who answered on the left with the asker's
    selected among the staff's, and her answer on the right, question by question (her name, her role, what she
    needs, the size, when); the form's owner and who gets notified at the top."""
    k = content125(rng, *novel.item(rng, FORM125), no_size=0.1, no_deadline=0.1)
    c = Canvas(1240, 800, scale, (246, 244, 250), fonts)
    fg, grey, rule = (32, 33, 40), (108, 110, 120), (224, 222, 232)
    accent = rng.choice([(103, 58, 183), (0, 121, 107), (33, 100, 200)])
    d = k["decoys"]
    shop = pick(rng, k, *SHOP125)
    c.rect(0, 0, c.w, 56, (255, 255, 255))
    c.rect(20, 14, 28, 28, accent, radius=4)
    c.text(60, 10, fit(c, ui(rng, k, ["{s} 设计需求登记"], ["{s} design requests"]).format(s=shop), 16, 600), 16, fg, "chrome")
    c.text(60, 33, ui(rng, k, ["所有者：{n} · 新回复通知 {m}"], ["Owner: {n} · notifying {m}"]).format(n=d[4], m=d[0]), 11, grey, "meta")
    total = rng.randrange(9, 30)
    tabs = ui(rng, k, ["问题      回复 %d      设置"], ["Questions      Responses %d      Settings"]) % total
    c.text((c.w - c.width(tabs, 14)) / 2, 70, tabs, 14, fg, "chrome")
    c.rect(0, 98, c.w, 1, rule)
    lx, lw = 30, 320
    c.rect(lx, 116, lw, c.h - 136, (255, 255, 255), radius=8, outline=rule)
    c.text(lx + 18, 132, ui(rng, k, ["按回复人"], ["By respondent"]), 13, grey, "chrome", bold=True)
    people = [d[1], d[2], d[3], d[5]]
    target = rng.randrange(1, 4)
    people.insert(target, k["asker"])
    stamps = ui(rng, k, [["4月3日", "4月2日", "4月1日", "3月30日", "3月28日"]], [["3 Apr", "2 Apr", "1 Apr", "30 Mar", "28 Mar"]])
    y = 166
    for i, who in enumerate(people):
        sel = i == target
        if sel:
            c.rect(lx + 1, y - 10, lw - 2, 48, mix((255, 255, 255), accent, 0.12))
        face(c, lx + 18, y - 2, 26, who)
        c.text(lx + 54, y + 2, fit(c, who, 13, lw - 140), 13, fg, "meta", bold=sel)
        c.text_right(lx + lw - 16, y + 3, stamps[i], 11, grey, "time")
        y += 48
    fx, fw = lx + lw + 30, c.w - lx - lw - 60
    c.rect(fx, 116, fw, 10, accent, radius=4)
    c.rect(fx, 120, fw, c.h - 140, (255, 255, 255), outline=rule)
    c.text(fx + 28, 140, ui(rng, k, ["第 {i} 条回复，共 {n} 条"], ["Response {i} of {n}"]).format(i=total - target, n=total), 13, grey,
           "chrome")
    role_of = pick(rng, k, ["潜水教练", "前台", "潜导"], ["Instructor", "Front desk", "Divemaster"])
    rows = [(ui(rng, k, ["你的名字"], ["Your name"]), k["asker"], "sender"),
            (ui(rng, k, ["你的岗位"], ["Your role"]), role_of, "meta"),
            (ui(rng, k, ["需要做什么"], ["What do you need?"]), asked(rng, k, size=False, deadline=False), "body"),
            (ui(rng, k, ["尺寸"], ["Size"]), k["size_text"], "body"),
            (ui(rng, k, ["什么时候要"], ["When do you need it?"]), due(k), "body")]
    y = 176
    for label, value, role in rows:
        c.text(fx + 28, y, label, 14, fg, "chrome", bold=True)
        lines = wrap(c, value, 14, fw - 80) if value else []
        if lines:
            for j, line in enumerate(lines):
                c.text(fx + 28, y + 30 + j * 22, line, 14, fg, role)
        else:
            c.text(fx + 28, y + 30, ui(rng, k, ["（未填写）"], ["(no answer)"]), 14, (170, 170, 180), "chrome")
        n = max(1, len(lines))
        c.rect(fx + 28, y + 34 + n * 22, fw - 56, 1, rule)
        y += 58 + n * 22
    if y + 60 < c.h - 30:
        c.text(fx + 28, y, ui(rng, k, ["补充说明"], ["Anything else?"]), 14, fg, "chrome", bold=True)
        c.text(fx + 28, y + 30, fit(c, pick(rng, k, ["参考图在{p}的相册里"], ["{p} has reference photos"]).format(p=d[2]), 14, fw - 56), 14, fg,
               "meta")
    return c, k["truth"]


LOOKS125 = {name[3:]: f for name, f in globals().items() if name.startswith("cx_")}


if __name__ == "__main__":
    novel.main_of(LOOKS125, "novel125.")
