#!/usr/bin/python3 -B
"""An eighty-seventh group of screens, all from home service trades (a
plumber's direct messages with the designer on a phone, a cleaning
franchise's group channel on a desktop with a toast from another chat, an
electrician's mail forwarding a customer's enquiry, a pest control firm's
internal request record, a cleaning firm's shared sheet of what each branch
needs, a heating engineer's price guide with its margin comments, a trades
community forum thread, a pest control visit docket photographed with a sticky
note on it), with names, deliverables, asks, sizes, deadlines, labels and
chatter of their own.

For evaluation only: these looks and this vocabulary are never trained or
tuned on, so the score on them is a check of how far the engine reads screens
it was not fitted to. Keep this file out of every training command; score
the set once.

  /usr/bin/python3 -B novel87.py --out DIR [--seed novel87] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel87.<look>", held out), so score.py reads the set
unchanged.
"""

import gen
import novel
from draw import Canvas
from novel import bubble, chip, dash, dot, due, lines_at, mix, pick, said, wrap
from novel5 import fit, ui
from novel16 import field, pen_text, photographed

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

COMMON87 = "魏薛叶阎杜戴夏钟汪任姜范方石姚谭廖邹熊金"
RARE87 = "訾缑"
GIVEN87 = ["砚耕", "墨畦", "岱宗", "槐序", "澍雨", "耘田", "砺锋", "棣华", "春耕", "石泉", "檀生", "椿龄", "萱草", "桐荫"]
EN_FIRST87 = ["Tamsyn", "Denzel", "Talan", "Nessa", "Jowan", "Bryok", "Derwa", "Lowena", "Kenwyn", "Petroc", "Endelyn", "Casek"]
EN_LAST87 = ["Penhallow", "Trethewey", "Uren", "Menhennick", "Teague", "Glasson", "Tregear", "Trevaskis", "Tangye", "Kneebone",
             "Trezise", "Behenna", "Scoble", "Tremellen", "Laity"]
PINYIN87 = ["Wei Yangeng", "Xue Huaixu", "Ye Shuyu", "Du Yuntian", "Zou Lifeng", "Jiang Dihua"]

# what each look's asker is most likely to want
DM87 = ([("上门疏通服务名片", "疏通服务名片"), ("疏通冰箱磁贴", "疏通冰箱磁贴"), ("面包车车窗车门贴", "车窗车门贴")],
        [("callout business card", "callout card"), ("drain unblocking fridge magnet", "unblocking fridge magnet"),
         ("set of van window and door stickers", "window and door stickers")])
CHANNEL87 = ([("开荒保洁促销海报", "开荒保洁"), ("保洁阿姨胸卡", "阿姨胸卡"), ("深度保洁套餐价目图", "保洁套餐")],
             [("end-of-tenancy clean promo poster", "end-of-tenancy"), ("cleaner ID badge insert", "badge insert"),
              ("oven clean offer flyer", "oven clean")])
SPARKY87 = ([("充电桩安装宣传页", "充电桩安装"), ("配电箱检修提示贴", "检修提示贴"), ("电工资质展示板", "资质展示板")],
            [("flyer for EV charger installs", "charger install"), ("consumer unit warning sticker", "consumer unit warning"),
             ("certificates display board", "certificates display")])
PEST87 = ([("灭鼠站警示标签", "灭鼠站警示"), ("除虫作业告示卡", "作业告示卡"), ("白蚁防治宣传折页", "白蚁防治")],
          [("bait station warning label", "bait station"), ("treatment notice card", "treatment notice"),
           ("wasp nest removal flyer", "wasp nest")])
SHEET87 = ([("地毯清洗优惠券", "地毯清洗"), ("油烟机清洗传单", "油烟机清洗"), ("保洁车车身贴", "保洁车车身贴")],
           [("carpet clean voucher", "carpet clean"), ("window round price card", "window round"),
            ("set of cleaning van door and window stickers", "van door and window")])
HEAT87 = ([("锅炉年检价目单", "锅炉年检"), ("防冻保养小贴士卡", "防冻保养"), ("地暖清洗宣传册", "地暖清洗")],
          [("boiler service price guide", "boiler service"), ("frozen pipes tips card", "frozen pipes"),
           ("underfloor heating brochure", "underfloor heating")])
FORUM87 = ([("维修铺门楣字牌", "门楣字牌"), ("店门口展架海报", "展架海报"), ("上门收费明细牌", "收费明细牌")],
           [("lettering over the workshop door", "workshop door"), ("stand-up banner for the trade counter", "stand-up banner"),
            ("call-out charges board", "call-out charges")])
DOCKET87 = ([("除螨服务宣传单", "除螨服务"), ("防鼠网安装说明卡", "防鼠网"), ("上门回访满意度卡", "满意度卡")],
            [("moth treatment leaflet", "moth treatment"), ("aftercare advice sheet", "aftercare advice"),
             ("customer feedback card", "feedback card")])

ASKS87 = ["想请你们帮忙设计一个{d}", "{d}能帮忙做一版吗", "公司需要一份{d}，麻烦设计一下", "我们师傅想要个{d}"]
EN_ASKS87 = ["Could you knock us up a {d}?", "We're after a {d} if you've time", "Any chance of you sketching out a {d}?",
             "I'm needing a {d} done"]
# signs and boards are measured large, cards and stickers small, leaflets as pages, phone graphics in pixels
LARGE87 = ([("52×73厘米", "52cm×73cm"), ("宽2.6米 高0.9米", "2.6m×0.9m"), ("A2 横向摆放", "A2"), ("620×1580mm", "620mm×1580mm")],
           [("52 x 73 cm", "52cm×73cm"), ("2.6m wide by 0.9m high", "2.6m×0.9m"), ("A2, sideways on", "A2"),
            ("620 x 1580 mm", "620mm×1580mm")])
SMALL87 = ([("87×53毫米", "87mm×53mm"), ("A6 只印正面", "A6"), ("68×68mm", "68mm×68mm"), ("11×7.5cm", "11cm×7.5cm")],
           [("87 x 53 mm", "87mm×53mm"), ("A6, printed one side only", "A6"), ("68 by 68mm", "68mm×68mm"),
            ("11 x 7.5 cm", "11cm×7.5cm")])
PAGE87 = ([("A4 对折成四面", "A4"), ("144×206毫米", "144mm×206mm"), ("A5 骑马钉8页", "A5")],
          [("A4 folded to four sides", "A4"), ("144 x 206 mm", "144mm×206mm"), ("A5, 8 pages stapled", "A5")])
SCREEN87 = ([("1080×1960", "1080×1960"), ("880*372", "880×372"), ("1236×1648", "1236×1648")],
            [("1080 x 1960 px", "1080×1960"), ("880x372", "880×372"), ("1236 x 1648", "1236×1648")])
VAN87 = ([("后窗 118×42厘米", "118cm×42cm"), ("车门 56×36厘米", "56cm×36cm")],
         [("118 x 42 cm back window", "118cm×42cm"), ("56 x 36 cm door panel", "56cm×36cm")])
SIZE_FORMS87 = ["量过了，{s}", "成品定为{s}", "照{s}排版"]
EN_SIZE_FORMS87 = ["measured up at {s}", "it wants to be {s}", "cut at {s} once trimmed"]
DEADLINES87 = [("下周四开工前", "下周四开工"), ("12月23日上午九点半前", "12月23日上午九点半"), ("春节大扫除旺季前", "春节大扫除旺季"),
               ("本周五收工前", "本周五收工"), ("月中例会前", "月中例会"), ("大后天天黑前", "大后天天黑")]
EN_DEADLINES87 = [("by Wednesday's toolbox talk", "Wednesday's toolbox talk"), ("before the spring-clean rush", "spring-clean rush"),
                  ("by half nine on the 23rd", "half nine on the 23rd"), ("before the trade show on the 9th", "trade show on the 9th"),
                  ("by Friday knocking-off time", "Friday knocking-off time")]
DEADLINE_FORMS87 = ["{t}就要派发", "{t}交稿就好", "{t}我要拿去印"]
EN_DEADLINE_FORMS87 = ["the lads want it {t}", "{t} would do us nicely", "we'd be chuffed to have it {t}"]
CHATTER87 = ["明早的钥匙在前台信封里", "3号楼业主说下午才有人在家", "吸尘器滤网该换了", "进门记得穿鞋套", "管钳谁借走了还一下"]
EN_CHATTER87 = ["Keys for tomorrow are in the front desk envelope", "Who borrowed the pipe wrench?",
                "Shoe covers on at the Hill Street job", "Van 2 needs a new ladder rack"]
ACKS87 = ["行，我先出个样子给你看", "收到，商标原文件发我一下", "没问题，这周内给你初稿", "好的，照片和电话号码发我"]
EN_ACKS87 = ["No bother, I'll mock one up", "Sure, send me your logo file", "Will have a first go by Thursday",
             "Righto, pop the phone number over"]


person87 = novel.person_of(EN_FIRST87, EN_LAST87, PINYIN87, ["Wei", "Xue", "Ye"], RARE87, COMMON87, GIVEN87, rare_share=0.02)


WORDS87 = dict(person=person87, asks=(ASKS87, EN_ASKS87), deadlines=(DEADLINES87, EN_DEADLINES87),
               size_forms=(SIZE_FORMS87, EN_SIZE_FORMS87), deadline_forms=(DEADLINE_FORMS87, EN_DEADLINE_FORMS87), mend=novel.as_written)


content87 = novel.content_of(WORDS87, EN_FIRST87, EN_LAST87)


def paired87(rng, deliverables, sizes, **kw):
    """content87() with one of deliverables and the sizes that fit it: sizes[i] are the size lists of the i-th."""
    i = rng.randrange(len(deliverables[0]))
    k = content87(rng, (deliverables[0][i:i + 1], deliverables[1][i:i + 1]), rng.choice(sizes[i]), **kw)
    k["which"] = i
    return k


def when87(rng, k):
    return ui(rng, k, ["刚刚", "9分钟前", "16:48", "昨天 19:25"], ["just now", "9 min ago", "4:48 PM", "Yesterday 7:25 PM"])


HAND87 = ("/usr/share/fonts/opentype/noto/NotoSerifCJK-Light.ttc", 2, "/usr/share/fonts/opentype/noto/NotoSerifCJK-Light.ttc", 2)


# ---------------------------------------------------------------- looks

def cx_plumber_dm(rng, scale, fonts):
    """A plumber's direct messages with the designer on a phone: the plumber's name in the chat's title bar (the
    other side of the chat, left), the designer's own replies on the right; the plumber forwards his apprentice's
    contact card and talks of a customer before asking for the design work."""
    k = paired87(rng, DM87, [[SMALL87], [SMALL87], [VAN87]])
    _, th = gen.theme(rng)
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey = th["text"], th["grey"]
    d = k["decoys"]
    gen.status_bar(c, th, rng)
    c.rect(0, 28, c.w, 56, th["bar"])
    c.text(12, 44, "<", 17, fg, "chrome")
    c.text((c.w - c.width(k["asker"], 17, True)) / 2, 34, k["asker"], 17, fg, "sender", bold=True)
    c.text_right(c.w - 14, 42, "···", 17, fg, "chrome")
    firm = ui(rng, k, ["通顺水电维修"], ["Flowright Plumbing"])
    sub = ui(rng, k, ["{f} · 对方正在输入…"], ["{f} · typing…"]).format(f=firm)
    c.text((c.w - c.width(sub, 11)) / 2, 60, sub, 11, grey, "chrome")
    c.rect(0, 84, c.w, 1, th["rule"])
    them, me = rng.sample(gen.AVATARS, 2)
    right = c.w - 14
    # (who, text, role): who None is the designer's own bubble
    items = [("time", ui(rng, k, ["昨天 18:02"], ["Yesterday 6:02 PM"])),
             ("them", pick(rng, k, ["师傅你好，我是上次朋友介绍的", "在吗？想问个事"], ["Hiya, got your number off my cousin",
                                                                     "You about? Quick one for you"])),
             ("me", pick(rng, k, ["在的，您说", "你好，请讲"], ["Hi, yes go ahead", "Hello! What can I do?"])),
             ("card", d[0]),
             ("them", pick(rng, k, ["这是我徒弟{n}，以后对接也可以找他", "{n}是跟我跑单的，有事也能找他"],
                           ["That's {n}, my apprentice, he can answer too", "{n} does the jobs with me, you can ring him"])
              .format(n=d[0])),
             ("time", when87(rng, k)),
             ("them", pick(rng, k, ["上回给{n}家换阀门，人家说我连张像样的名片都没有", "小区里{n}阿姨帮我到处发广告"],
                           ["Did a valve at {n}'s last week and she said I've not even got a proper card",
                            "{n} on Elm Road keeps handing my number round"]).format(n=d[1]))]
    parts = said(rng, k, joined=rng.random() < 0.5).split("\n")
    items += [("them", p, "body") for p in parts]
    items.append(("me", pick(rng, k, ACKS87, EN_ACKS87)))
    y = 100
    for item in items:
        kind, text = item[0], item[1]
        role = item[2] if len(item) > 2 else "meta"
        if kind == "time":
            c.text((c.w - c.width(text, 11)) / 2, y, text, 11, grey, "time")
            y += 26
            continue
        if kind == "me":
            c.rect(right - 36, y, 36, 36, me, radius=6)
            y = bubble(c, 0, y, text, 14, 230, fg, th["own"], "meta", right=right - 44) + 14
            continue
        c.rect(14, y, 36, 36, them, radius=6)
        c.text(14 + 36 * 0.25, y + 36 * 0.2, k["asker"][0], 36 * 0.45, (255, 255, 255), "chrome")
        if kind == "card":
            c.rect(58, y, 220, 92, th["other"], radius=8)
            dot(c, 70, y + 12, 40, rng, text)
            c.text(120, y + 16, fit(c, text, 15, 150), 15, fg, "meta", bold=True)
            c.text(120, y + 38, ui(rng, k, ["手机 13%d"], ["Mob 07%d"]) % rng.randrange(100000000, 999999999), 11, grey, "meta")
            c.rect(58, y + 64, 220, 1, th["rule"])
            c.text(70, y + 70, ui(rng, k, ["个人名片"], ["Contact card"]), 10, grey, "chrome")
            y += 106
            continue
        y = bubble(c, 58, y, text, 14, 230, fg, th["other"], role) + 14
    c.rect(0, c.h - 52, c.w, 52, th["bar"])
    c.rect(14, c.h - 44, c.w - 90, 36, th["panel"], radius=6)
    c.text_right(c.w - 16, c.h - 36, ui(rng, k, ["发送"], ["Send"]), 14, grey, "chrome")
    return c, k["truth"]


def cx_franchise_channel(rng, scale, fonts):
    """A cleaning franchise's team channel on a desktop: channels down the side, messages each under a name and a
    time, an @-mention, the asker's request (in one message or two) with a thread of replies under it, the members
    panel with the owner and admins; a toast from another chat in the corner; the signed-in user at the top."""
    k = paired87(rng, CHANNEL87, [[LARGE87, SCREEN87], [SMALL87], [SCREEN87, PAGE87]])
    dark = rng.random() < 0.3
    bg, side, panel = ((27, 29, 33), (20, 22, 25), (36, 39, 44)) if dark else ((255, 255, 255), (63, 14, 64), (248, 248, 248))
    if not dark and rng.random() < 0.5:
        side = (24, 64, 90)
    fg, grey = ((220, 221, 222), (140, 142, 148)) if dark else ((29, 28, 29), (110, 110, 115))
    accent = rng.choice([(18, 100, 163), (0, 122, 90), (190, 70, 40)])
    c = Canvas(1280, 780, scale, bg, fonts)
    d = k["decoys"]
    white = (236, 234, 240)
    c.rect(0, 0, 240, c.h, side)
    c.text(18, 18, ui(rng, k, ["净邻家政 · 加盟店"], ["Brightnest Cleaning"]), 16, white, "chrome", bold=True)
    c.text(18, 42, "● " + d[5], 12, (190, 200, 190), "meta")
    chans = ui(rng, k, [["# 总部通知", "# 门店运营", "# 设计需求", "# 培训", "# 闲聊"]],
               [["# announcements", "# branch-ops", "# design-asks", "# training", "# random"]])
    cur = rng.randrange(1, 3)
    for i, ch in enumerate(chans):
        if i == cur:
            c.rect(8, 84 + i * 32, 224, 28, mix(side, (255, 255, 255), 0.18), radius=5)
        c.text(20, 89 + i * 32, ch, 13, white, "chrome", bold=i == cur)
    c.text(18, 270, ui(rng, k, ["私信"], ["Direct messages"]), 12, (180, 180, 190), "chrome")
    for i in range(3):
        c.text(26, 296 + i * 28, "● " + fit(c, d[(i + 2) % 6], 13, 190), 13, (200, 200, 210), "meta")
    x = 264
    c.text(x, 18, chans[cur], 18, fg, "chrome", bold=True)
    c.text(x, 46, ui(rng, k, [["门店日常问题都在这里说", "各门店宣传物料统一在这里提"][cur - 1]],
                       [["Day-to-day branch chat", "Branch print and promo asks go here"][cur - 1]]), 12, grey, "meta")
    c.rect(240, 72, c.w - 240, 1, mix(bg, fg, 0.12))
    mx, mw = x, 700
    msgs = [(d[0], pick(rng, k, CHATTER87, EN_CHATTER87), "meta", 0),
            (d[1], "@%s " % d[2] + pick(rng, k, ["下周的开荒单你那边人手够吗", "新来的两个阿姨培训排了吗"],
                                         ["have you got enough crew for next week's deep cleans?",
                                          "are the two new starters booked on training?"]), "meta", 0)]
    parts = said(rng, k, joined=rng.random() < 0.6).split("\n")
    msgs += [(k["asker"], p, "body", 3 if j == len(parts) - 1 else 0) for j, p in enumerate(parts)]
    msgs.append((d[2], pick(rng, k, ["好的，我这边够", "排了，周三上午"], ["Yep, we're covered", "Booked for Wednesday morning"]), "meta", 0))
    stamps = iter(ui(rng, k, [["09:02", "09:15", "10:41", "11:03", "11:20"]], [["9:02 AM", "9:15 AM", "10:41 AM", "11:03 AM",
                                                                               "11:20 AM"]]))
    y = 92
    prev = None
    for who, text, role, replies in msgs:
        if who != prev:
            y += 8
            dot(c, mx, y, 38, rng, who)
            c.text(mx + 50, y, who, 14, fg, "sender" if role == "body" else "meta", bold=True)
            c.text(mx + 58 + c.width(who, 14, True), y + 2, next(stamps), 11, grey, "time")
            y += 22
        prev = who
        y = lines_at(c, mx + 50, y, text, 14, fg, role, mw - 60, 1.5) + 4
        if replies:
            for j in range(3):
                c.rect(mx + 50 + j * 20, y + 2, 18, 18, gen.AVATARS[(j * 2 + 1) % len(gen.AVATARS)], radius=4)
            c.text(mx + 118, y + 3, ui(rng, k, ["%d 条回复"], ["%d replies"]) % replies, 12, accent, "chrome", bold=True)
            c.text(mx + 200, y + 3, ui(rng, k, ["最后回复 {n}"], ["Last reply from {n}"]).format(n=d[3]), 12, grey, "meta")
            y += 30
        y += 6
    c.rect(mx, c.h - 70, mw, 50, bg, radius=8, outline=mix(bg, fg, 0.3))
    c.text(mx + 14, c.h - 54, ui(rng, k, ["发消息到 {c}"], ["Message {c}"]).format(c=chans[cur]), 13, grey, "chrome")
    px = mx + mw + 24
    c.rect(px - 12, 72, 1, c.h - 72, mix(bg, fg, 0.12))
    c.text(px, 90, ui(rng, k, ["成员 %d"], ["Members %d"]) % rng.randrange(12, 60), 14, fg, "chrome", bold=True)
    members = [(d[4], ui(rng, k, ["群主"], ["Owner"])), (d[0], ui(rng, k, ["管理员"], ["Admin"])), (d[3], ""), (k["asker"], ""),
               (d[1], ""), (d[2], "")]
    rest = members[2:]
    rng.shuffle(rest)
    members[2:] = rest
    for i, (who, tag) in enumerate(members):
        yy = 124 + i * 34
        dot(c, px, yy, 24, rng, who)
        c.text(px + 34, yy + 3, fit(c, who, 13, 170), 13, fg, "meta")
        if tag:
            c.text_right(c.w - 20, yy + 4, tag, 11, grey, "chrome")
    # a toast from another chat
    tx, ty = mx + mw + 12, c.h - 140
    tw = c.w - tx - 14
    c.rect(tx + 3, ty + 3, tw, 96, mix(bg, (0, 0, 0), 0.25), radius=10)
    c.rect(tx, ty, tw, 96, panel if dark else (255, 255, 255), radius=10, outline=mix(bg, fg, 0.2))
    dot(c, tx + 14, ty + 14, 30, rng, d[4])
    c.text(tx + 54, ty + 14, fit(c, d[4], 13, 160), 13, fg, "meta", bold=True)
    c.text_right(tx + tw - 14, ty + 15, ui(rng, k, ["私信"], ["Direct message"]), 11, grey, "chrome")
    c.text(tx + 54, ty + 40, fit(c, pick(rng, k, ["周六那个大单客户改时间了", "报销单我帮你交了"],
                                          ["Saturday's big job moved to Sunday", "I've put your mileage claim in"]), 13, tw - 70),
           13, fg, "meta")
    c.text(tx + 54, ty + 66, ui(rng, k, ["回复"], ["Reply"]), 12, accent, "chrome")
    return c, k["truth"]


def cx_sparky_mail(rng, scale, fonts):
    """An electrician's mail forwarding a customer's enquiry to the designer: toolbar, subject with 'Fwd', From, To
    and Cc rows, the asker's note on top with the request and the asker's signature, and under a rule the forwarded
    mail with its own From, Date and To lines from the customer."""
    k = paired87(rng, SPARKY87, [[PAGE87, SCREEN87], [SMALL87], [LARGE87]])
    c = Canvas(1180, 700, scale, (255, 255, 255), fonts)
    fg, grey, rule = (34, 36, 40), (112, 116, 124), (226, 228, 232)
    accent = rng.choice([(0, 95, 184), (200, 110, 0), (40, 130, 70)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 50, (243, 244, 246))
    c.text(20, 15, ui(rng, k, ["亮工电气 · 企业邮箱"], ["Voltwise Electrical Mail"]), 15, accent, "chrome", bold=True)
    for i, b in enumerate(ui(rng, k, [["回复", "全部回复", "转发", "删除", "标记"]], [["Reply", "Reply all", "Forward", "Delete", "Flag"]])):
        c.text(330 + i * 96, 17, b, 13, fg, "chrome")
    c.text_right(c.w - 20, 17, d[0], 13, grey, "meta")
    x, w = 40, c.w - 80
    subj = ui(rng, k, ["转发："], ["Fwd: "]) + pick(rng, k, ["充电桩安装咨询", "电箱和充电桩的问题"],
                                                     ["EV charger enquiry", "Fuse box and charger question"])
    c.text(x, 72, subj, 20, fg, "meta", bold=True)
    dot(c, x, 112, 44, rng, k["asker"])
    labels = ui(rng, k, [("发件人", "收件人", "抄送", "时间")], [("From", "To", "Cc", "Date")])
    mail = "%s@%s" % (rng.choice(["office", "jobs", "hello"]), ui(rng, k, ["lianggong-dq.cn"], ["voltwise-electric.co.uk"]))
    c.text(x + 58, 110, labels[0], 12, grey, "chrome")
    c.text(x + 120, 109, k["asker"], 14, fg, "sender", bold=True)
    c.text(x + 128 + c.width(k["asker"], 14, True), 111, "<%s>" % mail, 12, grey, "meta")
    c.text(x + 58, 132, labels[1], 12, grey, "chrome")
    c.text(x + 120, 132, d[0], 12, fg, "meta")
    c.text(x + 58, 152, labels[2], 12, grey, "chrome")
    c.text(x + 120, 152, ui(rng, k, ["{a}；{b}"], ["{a}; {b}"]).format(a=d[2], b=d[3]), 12, fg, "meta")
    c.text_right(c.w - 40, 112, ui(rng, k, ["2025年12月15日 08:31"], ["Mon 15 Dec 2025, 08:31"]), 12, grey, "time")
    c.rect(x, 182, w, 1, rule)
    y = 200
    c.text(x, y, pick(rng, k, ["{n}，你好：", "{n}："], ["Hi {n},", "Morning {n},"]).format(n=d[0]), 14, fg, "meta")
    y += 32
    y = lines_at(c, x, y, pick(rng, k, ["客户的来信附在下面，这类咨询最近不少，我们想正式做点宣传。",
                                       "转给你看看客户都关心什么。"],
                                ["Customer's mail is below; we get a lot of these, so time we did some proper publicity.",
                                 "Forwarding this so you can see what customers ask about."]), 14, fg, "meta", w) + 6
    y = lines_at(c, x, y, said(rng, k, joined=rng.random() < 0.6), 14, fg, "body", w, 1.6) + 12
    y = lines_at(c, x, y, pick(rng, k, ["多谢！"], ["Thanks a lot,"]), 14, fg, "meta", w) + 8
    c.text(x, y, k["asker"], 14, fg, "sender", bold=True)
    c.text(x, y + 22, ui(rng, k, ["经理 · 亮工电气工程"], ["Director · Voltwise Electrical Ltd"]), 12, grey, "meta")
    c.text(x, y + 40, ui(rng, k, ["电话 0571-8%d"], ["Tel 01872 %d"]) % rng.randrange(100000, 999999), 12, grey, "meta")
    y += 80
    c.text(x, y, ui(rng, k, ["---------- 转发的邮件 ----------"], ["---------- Forwarded message ----------"]), 12, grey, "meta")
    cmail = rng.choice(["home", "mail", "hi"]) + ui(rng, k, ["@qmail.cn"], ["@postbox.co.uk"])
    fwd = [(labels[0] + (": " if k["ui_en"] else "："), "%s <%s>" % (d[1], cmail)),
           (labels[3] + (": " if k["ui_en"] else "："), ui(rng, k, ["2025年12月13日 21:17"], ["Sat 13 Dec 2025, 21:17"])),
           (labels[1] + (": " if k["ui_en"] else "："), "%s <%s>" % (k["asker"], mail))]
    y += 22
    for label, value in fwd:
        c.text(x, y, label + value, 12, grey, "meta")
        y += 20
    y += 8
    lines_at(c, x, y, pick(rng, k, ["您好，我家刚买了电动车，小区车位在地下二层，想问问装充电桩要多少钱，物业那边需要什么手续？另外家里配电箱好像有点老了，能不能一起看看。"],
                           ["Hello, we've just got an electric car and would like a charger on the side of the house. "
                            "Roughly what would it cost, and do we need anything from the council? Our fuse box is "
                            "quite old too, could you look at that at the same time?"]), 13, grey, "meta", w)
    return c, k["truth"]


def cx_pest_record(rng, scale, fonts):
    """A pest control firm's back-office system open on an internal request record: label and value rows with the
    one who raised it, the handler it is assigned to, the customer and technician of the linked job, the item, its
    size and needed-by date; the description holding the ask; a history of changes beside it; the signed-in user."""
    k = paired87(rng, PEST87, [[SMALL87], [SMALL87, PAGE87], [PAGE87]], no_size=0.1, no_deadline=0.1)
    c = Canvas(1260, 800, scale, (240, 242, 245), fonts)
    fg, grey, rule = (30, 34, 40), (108, 114, 124), (224, 227, 232)
    accent = rng.choice([(46, 125, 50), (200, 80, 30), (25, 90, 160)])
    d = k["decoys"]
    c.rect(0, 0, 210, c.h, (34, 40, 48))
    c.text(20, 20, ui(rng, k, ["安虫宁 · 业务系统"], ["Quillbay Pest Control"]), 15, (255, 255, 255), "chrome", bold=True)
    nav = ui(rng, k, [["派单中心", "客户档案", "服务工单", "内部需求", "药剂库存", "报表"]],
             [["Dispatch", "Customers", "Jobs", "Internal requests", "Stock", "Reports"]])
    for i, n in enumerate(nav):
        if i == 3:
            c.rect(0, 64 + i * 40, 210, 40, mix((34, 40, 48), accent, 0.5))
        c.text(24, 75 + i * 40, n, 13, (220, 224, 230), "chrome")
    c.rect(210, 0, c.w - 210, 50, (255, 255, 255))
    c.text(232, 16, ui(rng, k, ["内部需求 / 详情"], ["Internal requests / Detail"]), 13, grey, "chrome")
    dot(c, c.w - 190, 12, 26, rng, d[4])
    c.text(c.w - 156, 16, fit(c, d[4], 13, 140), 13, fg, "meta")
    x = 232
    c.rect(x, 70, 640, 710, (255, 255, 255), radius=6)
    title = ui(rng, k, ["宣传物料设计需求"], ["Print & artwork request"])
    c.text(x + 24, 90, title, 19, fg, "meta", bold=True)
    chip(c, x + 34 + c.width(title, 19, True), 93, ui(rng, k, ["处理中"], ["In progress"]), 12, (255, 255, 255), accent, "chrome")
    c.text(x + 24, 124, ui(rng, k, ["单号 NX-%05d"], ["Ref IR-%05d"]) % rng.randrange(1, 99999), 12, grey, "meta")
    raised = ui(rng, k, [rng.choice(["提交人", "申请人"])], [rng.choice(["Raised by", "Requested by"])])
    rows = [(raised, k["asker"], "sender"),
            (ui(rng, k, ["处理人"], ["Assigned to"]), d[0], "meta"),
            (ui(rng, k, ["关联工单"], ["Linked job"]), ui(rng, k, ["GD-%d · 客户 {n}"], ["JB-%d · customer {n}"])
             .format(n=d[1]) % rng.randrange(10000, 99999), "meta"),
            (ui(rng, k, ["上门技术员"], ["Technician"]), d[2], "meta"),
            (ui(rng, k, ["物料"], ["Item"]), k["deliverable"], "meta"),
            (ui(rng, k, ["尺寸"], ["Size"]), dash(k["size_text"]), "body"),
            (ui(rng, k, ["期望完成"], ["Wanted by"]), dash(due(k)), "body")]
    y = 160
    for i, (label, value, role) in enumerate(rows):
        if i % 2:
            c.rect(x + 16, y - 8, 608, 38, (248, 249, 251))
        field(c, x + 28, y + 2, label, fit(c, value, 14, 440), 14, fg, grey, role, 140)
        y += 38
    y += 18
    c.text(x + 28, y, ui(rng, k, ["需求说明"], ["Description"]), 14, grey, "chrome")
    c.rect(x + 168, y - 6, 450, 130, (250, 251, 252), radius=4, outline=rule)
    why = pick(rng, k, [["现场老是有住户乱动药盒，得贴明显一点的提示。", "客户反映看不懂我们留下的告示。",
                         "开春白蚁咨询多，门店要有资料可发。"][k["which"]]],
               [["Residents keep moving the boxes; we need something clearer on them.",
                 "Customers say they can't follow the notices we leave behind.",
                 "Wasp season calls are starting and the branch has nothing to hand out."][k["which"]]])
    lines_at(c, x + 180, y + 4, why + "\n" + said(rng, k, size=False, deadline=False), 14, fg, "body", 425, 1.6)
    y += 150
    c.text(x + 28, y, ui(rng, k, ["附件"], ["Files"]), 14, grey, "chrome")
    c.text(x + 168, y, pick(rng, k, ["现场照片3张.zip  ·  旧版标签.pdf"], ["site_photos.zip  ·  old_label.pdf"]), 13, accent, "meta")
    sx = x + 660
    c.rect(sx, 70, c.w - sx - 22, 710, (255, 255, 255), radius=6)
    c.text(sx + 20, 90, ui(rng, k, ["变更记录"], ["History"]), 15, fg, "chrome", bold=True)
    hist = [(k["asker"], ui(rng, k, ["创建了需求"], ["created the request"])),
            (d[3], ui(rng, k, ["将处理人改为 {n}"], ["set the assignee to {n}"]).format(n=d[0])),
            (d[0], ui(rng, k, ["状态改为 处理中"], ["changed status to In progress"])),
            (d[5], pick(rng, k, ["这个顺便给分店也做一份", "药剂名称以说明书为准"], ["Do one for the other branch too",
                                                                     "Use the chemical names off the labels"]))]
    stamps = ui(rng, k, [["12-15 09:12", "12-15 09:40", "12-15 10:05", "12-15 14:31"]],
                [["15 Dec 09:12", "15 Dec 09:40", "15 Dec 10:05", "15 Dec 14:31"]])
    y = 130
    for (who, what), stamp in zip(hist, stamps):
        c.circle(sx + 20, y + 4, 10, accent)
        c.rect(sx + 24, y + 18, 2, 70, rule)
        c.text(sx + 42, y, fit(c, who, 13, 200), 13, fg, "meta", bold=True)
        c.text_right(c.w - 40, y + 1, stamp, 11, grey, "time")
        lines_at(c, sx + 42, y + 22, what, 12, grey, "meta", c.w - sx - 90)
        y += 92
    return c, k["truth"]


def cx_branch_sheet(rng, scale, fonts):
    """A cleaning firm's shared sheet of what each branch needs from the office: date, branch, item, size, needed-by,
    requested-by, owner and status columns; the supply rows are other people's, one row is the asker's design request
    with its size and date in their cells; the sheet's owner, an editor and the tabs along the foot."""
    k = paired87(rng, SHEET87, [[SMALL87], [PAGE87], [VAN87]], no_size=0.1, no_deadline=0.1)
    c = Canvas(1320, 560, scale, (255, 255, 255), fonts)
    fg, grey, rule = (32, 33, 36), (95, 99, 104), (218, 220, 224)
    accent = rng.choice([(16, 124, 65), (26, 115, 232), (180, 90, 30)])
    d = k["decoys"]
    title = ui(rng, k, ["净邻保洁 各分店需求汇总"], ["Brightnest branch needs"])
    c.rect(0, 0, c.w, 44, (249, 251, 253))
    c.rect(14, 10, 24, 24, accent, radius=3)
    c.text(48, 12, title, 16, fg, "chrome")
    c.text(48 + c.width(title, 16) + 16, 15, ui(rng, k, ["创建者 {n}"], ["Created by {n}"]).format(n=d[0]), 12, grey, "meta")
    c.text_right(c.w - 110, 14, ui(rng, k, ["{n} 也在此表格中"], ["{n} is also here"]).format(n=d[5]), 11, grey, "meta")
    c.rect(c.w - 96, 8, 82, 28, accent, radius=14)
    c.text(c.w - 80, 13, ui(rng, k, ["共享"], ["Share"]), 13, (255, 255, 255), "chrome")
    c.text(14, 52, ui(rng, k, ["文件  编辑  视图  插入  格式  数据"], ["File  Edit  View  Insert  Format  Data"]), 12, grey, "chrome")
    c.rect(0, 74, c.w, 30, (241, 243, 244))
    c.text(14, 80, "fx", 12, grey, "chrome")
    heads = ui(rng, k, [["日期", "分店", "需要什么", "尺寸/数量", "什么时候要", "提出人", "跟进人", "状态"]],
               [["Date", "Branch", "What's needed", "Size / qty", "Needed by", "Requested by", "Owner", "Status"]])
    widths = [60, 100, 340, 170, 240, 140, 110, 80]
    x0, y0 = 40, 110
    c.rect(0, y0, c.w, 24, (248, 249, 250))
    x = x0
    for i, w in enumerate(widths):
        c.text(x + w / 2 - 4, y0 + 5, "ABCDEFGH"[i], 11, grey, "chrome")
        c.rect(x, y0, 1, 24, rule)
        x += w
    branches = pick(rng, k, [["城东店", "滨湖店", "大学城店", "西苑店", "总部"]], [["Eastgate", "Lakeside", "Campus", "Westfield", "Head office"]])
    supplies = pick(rng, k, [[("超细纤维抹布", "50条"), ("玻璃刮", "6把"), ("除垢剂", "3箱"), ("蒸汽机配件", "2套"), ("鞋套", "10包")]],
                    [[("Microfibre cloths", "50"), ("Window squeegees", "6"), ("Descaler", "3 cases"),
                      ("Steam cleaner heads", "2"), ("Shoe covers", "10 packs")]])
    states = ui(rng, k, [["已采购", "已到", "待批"]], [["Ordered", "Arrived", "Waiting"]])
    ask_row = rng.randrange(2, 5)
    rows = []
    n = 0
    for r in range(6):
        date = ui(rng, k, ["12/%d"], ["%d/12"]) % (8 + r)
        if r == ask_row:
            rows.append([date, rng.choice(branches), said(rng, k, size=False, deadline=False), dash(k["size_text"]),
                         dash(due(k)), k["asker"], d[1], ui(rng, k, ["设计中"], ["Design"])])
        else:
            item, qty = supplies[n % len(supplies)]
            rows.append([date, branches[(r + n) % len(branches)], item, qty, ui(rng, k, ["本周内"], ["this week"]),
                         d[2 + n % 4], d[0] if n % 2 else d[1], states[n % 3]])
            n += 1
    y = y0 + 24
    c.rect(0, y, c.w, 1, rule)
    c.text(8, y + 7, "1", 11, grey, "chrome")
    x = x0
    for w, h in zip(widths, heads):
        c.text(x + 6, y + 6, h, 13, fg, "chrome", bold=True)
        c.rect(x, y, 1, 30, rule)
        x += w
    c.rect(0, y + 30, c.w, 1, rule)
    y += 30
    for r, row in enumerate(rows):
        cells = {i: wrap(c, row[i], 13, widths[i] - 12) for i in (2, 3, 4)}
        h = max(30, 10 + max(len(v) for v in cells.values()) * 20)
        c.text(8, y + 7, str(r + 2), 11, grey, "chrome")
        if r == ask_row:
            c.rect(x0, y, c.w - x0, h, mix((255, 255, 255), accent, 0.07))
        x = x0
        for i, (w, v) in enumerate(zip(widths, row)):
            ask = r == ask_row
            role = ("body" if i in (2, 3, 4) else "sender" if i == 5 else "meta") if ask else "meta"
            if i in cells:
                for j, line in enumerate(cells[i]):
                    c.text(x + 6, y + 6 + j * 20, line, 13, fg, role)
            else:
                c.text(x + 6, y + 6, fit(c, v, 13, w - 12), 13, fg, role)
            c.rect(x, y, 1, h, rule)
            x += w
        c.rect(0, y + h, c.w, 1, rule)
        y += h
    hr = ask_row
    c.text(x0, y + 16, ui(rng, k, ["第 {r} 行由 {n} 编辑"], ["Row {r} last edited by {n}"]).format(r=hr + 2, n=d[3]), 11, grey, "meta")
    c.rect(0, c.h - 36, c.w, 36, (241, 243, 244))
    for i, tab in enumerate(ui(rng, k, [["排班", "需求汇总", "客户回访", "+"]], [["Rota", "Branch needs", "Callbacks", "+"]])):
        if i == 1:
            c.rect(50 + i * 130, c.h - 36, 120, 36, (255, 255, 255))
        c.text(64 + i * 130, c.h - 27, tab, 12, accent if i == 1 else grey, "chrome", bold=i == 1)
    return c, k["truth"]


def cx_price_margin(rng, scale, fonts):
    """A heating engineer's price guide in a word processor with the review pane: the page with its table of
    services, and balloons in the right margin tied to the text by lines, each headed 'Comment [initials]: name';
    the asker's balloon asks for the design work, a reply from the office under it, another's note on a price; the
    author in the title bar."""
    k = paired87(rng, HEAT87, [[PAGE87], [SMALL87, SCREEN87], [PAGE87, SCREEN87]])
    c = Canvas(1240, 820, scale, (214, 217, 222), fonts)
    fg, grey, rule = (30, 30, 34), (104, 106, 112), (208, 210, 214)
    accent = rng.choice([(43, 87, 154), (160, 40, 60), (70, 110, 40)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 34, accent)
    doc = ui(rng, k, ["锅炉与地暖服务价目.docx"], ["Heating price guide.docx"])
    c.text((c.w - c.width(doc, 13)) / 2, 9, doc, 13, (255, 255, 255), "chrome")
    c.rect(0, 34, c.w, 62, (243, 243, 245))
    for i, t in enumerate(ui(rng, k, [["文件", "开始", "插入", "布局", "审阅", "视图"]], [["File", "Home", "Insert", "Layout", "Review", "View"]])):
        c.text(20 + i * 72, 42, t, 12, accent if i == 4 else fg, "chrome", bold=i == 4)
    for i, t in enumerate(ui(rng, k, [["新建批注", "删除", "上一条", "下一条", "修订"]], [["New comment", "Delete", "Previous", "Next", "Track changes"]])):
        c.text(20 + i * 110, 70, t, 11, grey, "chrome")
    px, pw = 40, 700
    c.rect(px, 110, pw, 720, (255, 255, 255))
    heading = ui(rng, k, ["暖居 · 锅炉与地暖服务价目"], ["Hearthglow Heating · Service prices"])
    c.rect(px + 60, 158, c.width(heading, 22, True) + 4, 32, (255, 240, 180))
    c.text(px + 62, 160, heading, 22, fg, "meta", bold=True)
    c.text(px + 62, 204, pick(rng, k, ["所有价格含上门费，配件另计。"], ["All prices include the call-out; parts extra."]), 13, grey, "meta")
    heads = ui(rng, k, [["项目", "时长", "价格"]], [["Service", "Time", "Price"]])
    svc = pick(rng, k, [["燃气锅炉年度保养", "地暖管道清洗", "暖气片排气", "恒温阀更换"]],
               [["Annual boiler service", "Power flush", "Radiator bleed", "Thermostatic valve swap"]])
    xs = [px + 62, px + 380, px + 520]
    y = 244
    c.rect(px + 58, y - 6, pw - 120, 30, (240, 242, 246))
    for xx, h in zip(xs, heads):
        c.text(xx, y, h, 13, fg, "chrome", bold=True)
    y += 34
    cur = "¥" if not k["ui_en"] else "£"
    price_y = y
    for s in svc:
        for xx, v in zip(xs, [s, ui(rng, k, ["%d 小时"], ["%d hr"]) % rng.randrange(1, 5), cur + str(rng.randrange(3, 30) * 10)]):
            c.text(xx, y, v, 13, fg, "meta")
        c.rect(px + 58, y + 26, pw - 120, 1, rule)
        y += 36
    lines_at(c, px + 62, y + 20, pick(rng, k, ["入冬前预约保养可享九折；老客户免上门费。保养后出具检测报告。"],
                                       ["Book before November for 10% off; no call-out for returning customers. A safety "
                                        "record is left after every service."]), 13, fg, "meta", pw - 130)
    # the margin balloons
    bx = px + pw + 50
    bw = c.w - bx - 20

    def initials(name):
        parts = name.split()
        return "".join(p[0] for p in parts[:2]).upper() if len(parts) > 1 else name[:1]

    notes = [(k["asker"], said(rng, k, joined=rng.random() < 0.6), 164, "body", 1),
             (d[0], pick(rng, k, ACKS87, EN_ACKS87), None, "meta", 2),
             (d[1], pick(rng, k, ["地暖清洗是不是该涨价了？", "恒温阀的价格跟供应商再确认下"],
                         ["Should the power flush go up?", "Check the valve price with the merchant"]), price_y + 40, "meta", 3)]
    y = 120
    for who, text, anchor, role, n in notes:
        if anchor is not None:
            y = max(y, anchor - 20)
        ix = bx + (24 if anchor is None else 0)  # a reply sits indented under the comment it answers
        iw = bw - (ix - bx)
        lines = wrap(c, text, 12, iw - 24)
        h = 40 + len(lines) * 18
        fill = mix((255, 255, 255), accent, 0.1)
        c.rect(ix, y, iw, h, fill, outline=accent)
        if anchor is not None:
            c.rect(px + pw - 40, anchor, bx - (px + pw - 40), 1, accent)
        head = ui(rng, k, ["批注 [{i}{n}]："], ["Comment [{i}{n}]: "]).format(i=initials(who), n=n)
        c.text(ix + 10, y + 8, head, 12, accent, "chrome", bold=True)
        c.text(ix + 10 + c.width(head, 12, True), y + 8, fit(c, who, 12, iw - 30 - c.width(head, 12, True)), 12, accent,
               "sender" if role == "body" else "meta", bold=True)
        lines_at(c, ix + 10, y + 30, text, 12, fg, role, iw - 24, 1.5)
        y += h + (6 if n == 1 else 14)
    c.rect(0, c.h - 24, c.w, 24, (243, 243, 245))
    c.text(14, c.h - 20, ui(rng, k, ["第 1 页，共 2 页    作者：{n}"], ["Page 1 of 2    Author: {n}"]).format(n=d[2]), 11, grey, "meta")
    return c, k["truth"]


def cx_trade_forum(rng, scale, fonts):
    """A trades community forum: the post with its vote count, community name and 'Posted by' byline, the asker's
    post being the request; comments under it, one mentioning another member, one quoting the post; the community's
    moderators in the sidebar."""
    k = paired87(rng, FORUM87, [[LARGE87], [LARGE87], [LARGE87, PAGE87]])
    dark = rng.random() < 0.35
    bg, panel = ((14, 16, 18), (26, 28, 30)) if dark else ((218, 224, 230), (255, 255, 255))
    fg, grey = ((215, 218, 220), (130, 134, 138)) if dark else ((28, 28, 28), (120, 124, 128))
    accent = rng.choice([(255, 69, 0), (0, 121, 211), (70, 140, 60)])
    c = Canvas(1180, 760, scale, bg, fonts)
    d = k["decoys"]
    c.rect(0, 0, c.w, 48, panel)
    c.text(20, 13, ui(rng, k, ["匠友社区"], ["Toolbelt Talk"]), 18, accent, "chrome", bold=True)
    c.rect(300, 9, 420, 30, mix(panel, fg, 0.06), radius=15)
    c.text(318, 15, ui(rng, k, ["搜索 水电工交流"], ["Search t/sparks-and-pipes"]), 13, grey, "chrome")
    c.text_right(c.w - 20, 15, ui(rng, k, ["登录 / 注册"], ["Log in / Sign up"]), 13, grey, "chrome")
    x, w = 24, 800
    title = pick(rng, k, ["有没有会设计的朋友？自己开的小维修铺", "求推荐：想给自己的招牌换个样子"],
                 ["Anyone here good with design? One-man band, need some help", "Finally sorting my branding - help?"])
    intro = pick(rng, k, ["干了十几年水电，今年终于租了个门面。", "客户老说找不到我，手机号也记不住。"],
                 ["Fifteen years on the tools and I've finally taken a little unit.",
                  "Customers keep saying they can't find me or remember the number."])
    text = said(rng, k, joined=rng.random() < 0.5)
    h = (36 + len(wrap(c, title, 19, w - 80)) * 19 * 1.35 + 40 + len(wrap(c, intro, 14, w - 80)) * 21 + 4
         + len(wrap(c, text, 14, w - 80)) * 14 * 1.6 + 60)
    c.rect(x, 64, w, h, panel, radius=6)
    c.rect(x, 64, 44, h, mix(panel, fg, 0.03), radius=6)
    c.text(x + 14, 80, "▲", 14, grey, "chrome")
    c.text(x + 8, 104, str(rng.randrange(3, 90)), 13, fg, "chrome", bold=True)
    c.text(x + 14, 126, "▼", 14, grey, "chrome")
    tx = x + 60
    comm = ui(rng, k, ["水电工交流"], ["t/sparks-and-pipes"])
    c.text(tx, 76, comm, 12, fg, "chrome", bold=True)
    by = ui(rng, k, ["  ·  发帖人 "], ["  ·  Posted by "])
    c.text(tx + c.width(comm, 12, True), 76, by, 12, grey, "chrome")
    bx = tx + c.width(comm, 12, True) + c.width(by, 12)
    c.text(bx, 76, k["asker"], 12, grey, "sender")
    c.text(bx + c.width(k["asker"], 12) + 8, 76, ui(rng, k, ["3小时前"], ["3h ago"]), 12, grey, "time")
    y = lines_at(c, tx, 100, title, 19, fg, "meta", w - 80, 1.35, bold=True) + 6
    chip(c, tx, y, ui(rng, k, ["求助"], ["Help wanted"]), 11, (255, 255, 255), accent, "chrome")
    y += 34
    y = lines_at(c, tx, y, intro, 14, fg, "meta", w - 80) + 4
    y = lines_at(c, tx, y, text, 14, fg, "body", w - 80, 1.6) + 10
    c.text(tx, 64 + h - 34, ui(rng, k, ["%d 条评论   分享   收藏"], ["%d comments   Share   Save"]) % rng.randrange(4, 30), 12, grey,
           "chrome")
    y = 64 + h + 26
    comments = [(d[0], pick(rng, k, ["@{m} 之前给我做过车贴，挺靠谱的", "你可以问问@{m}，他老婆就是做设计的"],
                            ["@{m} did my van last year, worth a shout", "Ask @{m}, his missus does this for a living"])
                 .format(m=d[1]), 0),
                (d[2], pick(rng, k, ["电话号码一定要大，别的都是次要的", "颜色别太花，远处要看得清"],
                            ["Make the phone number huge, nothing else matters", "Keep it simple so it reads from across the road"]), 1),
                (d[3], pick(rng, k, ["我也想做一个，蹲一下", "楼主哪个城市的？"], ["Following, need the same", "Whereabouts are you?"]), 0)]
    stamps = ui(rng, k, [["2小时前", "1小时前", "40分钟前"]], [["2h ago", "1h ago", "40 min ago"]])
    for (who, text, depth), stamp in zip(comments, stamps):
        cx = x + 20 + depth * 30
        if y + 90 > c.h:
            break
        c.rect(x, y - 10, w, 96, panel)
        if depth:
            c.rect(cx - 16, y - 6, 2, 86, mix(panel, fg, 0.2))
        dot(c, cx, y, 26, rng, who)
        c.text(cx + 36, y + 4, who, 13, fg, "meta", bold=True)
        c.text(cx + 46 + c.width(who, 13, True), y + 5, stamp, 11, grey, "time")
        lines_at(c, cx + 36, y + 30, text, 13, fg, "meta", w - 100 - depth * 30)
        c.text(cx + 36, y + 56, ui(rng, k, ["▲ %d ▼   回复"], ["▲ %d ▼   Reply"]) % rng.randrange(1, 20), 11, grey, "chrome")
        y += 100
    sx = x + w + 20
    c.rect(sx, 64, c.w - sx - 20, 300, panel, radius=6)
    c.rect(sx, 64, c.w - sx - 20, 40, accent, radius=6)
    c.text(sx + 14, 74, ui(rng, k, ["关于本版"], ["About community"]), 14, (255, 255, 255), "chrome", bold=True)
    lines_at(c, sx + 14, 118, pick(rng, k, ["水电、装修、维修师傅的交流地"], ["For plumbers, sparks and anyone on the tools"]),
             12, fg, "meta", c.w - sx - 50)
    c.text(sx + 14, 180, ui(rng, k, ["版主"], ["Moderators"]), 13, fg, "chrome", bold=True)
    for i, m in enumerate((d[4], d[5])):
        c.text(sx + 14, 206 + i * 24, fit(c, m, 12, c.w - sx - 60), 12, accent, "meta")
    c.text(sx + 14, 270, ui(rng, k, ["成员 1.2万 · 在线 86"], ["12.4k members · 86 online"]), 11, grey, "meta")
    return c, k["truth"]


def cx_docket_note(rng, scale, fonts):
    """A pest control visit docket photographed on a clipboard: the printed form filled in by hand with the customer,
    the address, the technician, what was treated and the customer's signature; a yellow sticky note stuck across
    its foot with the request for the design work, signed by the asker."""
    k = paired87(rng, DOCKET87, [[PAGE87], [PAGE87, SMALL87], [SMALL87]], no_size=0.15)
    c = Canvas(860, 900, scale, (244, 242, 236), fonts)
    ink = (30, 30, 34)
    pen = rng.choice([(30, 50, 140), (40, 40, 44)])
    pen2 = rng.choice([(20, 20, 24), (60, 60, 160)])
    d = k["decoys"]
    head = ui(rng, k, ["安虫宁有害生物防治 · 上门服务单"], ["QUILLBAY PEST CONTROL · VISIT RECORD"])
    c.text((c.w - c.width(head, 21, True)) / 2, 50, head, 21, ink, "meta", bold=True)
    sub = ui(rng, k, ["服务热线 400-8%d"], ["Freephone 0800 %d"]) % rng.randrange(100000, 999999)
    c.text((c.w - c.width(sub, 12)) / 2, 84, sub, 12, ink, "meta")
    c.text(680, 112, "No. %06d" % rng.randrange(1, 999999), 13, (170, 40, 40), "meta")
    rows = [(ui(rng, k, ["客户姓名"], ["Customer"]), d[0]),
            (ui(rng, k, ["地址"], ["Address"]), pick(rng, k, ["翠苑三区12幢2单元"], ["14 Chapel Row, Truro"])),
            (ui(rng, k, ["服务日期"], ["Date"]), ui(rng, k, ["2025.12.12"], ["12/12/25"])),
            (ui(rng, k, ["技术员"], ["Technician"]), d[1])]
    y = 140
    for label, value in rows:
        c.text(70, y, label + (":" if k["ui_en"] else "："), 14, ink, "chrome", bold=True)
        c.rect(190, y + 24, 600, 1, ink)
        pen_text(c, HAND87, 200, y - 4, value, 19, pen2, "meta")
        y += 44
    y += 10
    c.text(70, y, ui(rng, k, ["处理项目"], ["Treated for"]), 14, ink, "chrome", bold=True)
    pests = ui(rng, k, [["鼠", "蟑螂", "白蚁", "蚊蝇", "其他"]], [["Rats/mice", "Cockroach", "Wasps", "Moths", "Other"]])
    ticked = rng.randrange(0, 4)
    for i, p in enumerate(pests):
        xx = 200 + i * 116
        c.rect(xx, y + 2, 16, 16, (255, 255, 255), outline=ink)
        c.text(xx + 22, y, p, 13, ink, "meta")
        if i == ticked:
            pen_text(c, HAND87, xx + 1, y - 6, "✓", 20, pen2, "chrome")
    y += 44
    c.text(70, y, ui(rng, k, ["现场情况"], ["Findings"]), 14, ink, "chrome", bold=True)
    for r in range(3):
        c.rect(70, y + 56 + r * 34, 720, 1, (160, 158, 150))
    pen_text(c, HAND87, 76, y + 26, pick(rng, k, ["全屋检查，厨房和卫生间重点处理", "已按约定处理，两周后回访"],
                                         ["Whole house checked, kitchen and bathroom treated", "Treated as agreed, revisit in two weeks"]),
             18, pen2, "meta")
    y += 170
    c.text(70, y, ui(rng, k, ["客户签字"], ["Customer signature"]), 14, ink, "chrome", bold=True)
    pen_text(c, HAND87, 260, y - 6, d[0], 22, pen2, "meta")
    c.rect(250, y + 26, 260, 1, ink)
    # the sticky note
    nx, ny, nw = 120, y + 60, 600
    lines = wrap(c, said(rng, k, joined=rng.random() < 0.5), 19, nw - 60)
    nh = 110 + len(lines) * 32
    c.rect(nx + 5, ny + 6, nw, nh, (200, 196, 170))
    c.rect(nx, ny, nw, nh, rng.choice([(255, 236, 130), (255, 222, 150), (210, 240, 160)]))
    yy = ny + 18
    pen_text(c, HAND87, nx + 24, yy, ui(rng, k, ["给设计：", "设计同事："], ["To the design team:", "For design -"]), 18, pen, "meta")
    yy += 34
    for line in lines:
        pen_text(c, HAND87, nx + 24, yy, line, 19, pen, "body")
        yy += 32
    pen_text(c, HAND87, nx + nw - 200, yy + 6, ("—— " if not k["english"] else "— ") + k["asker"], 19, pen, "sender")
    photographed(c, rng)
    return c, k["truth"]


LOOKS87 = {name[3:]: f for name, f in globals().items() if name.startswith("cx_")}


if __name__ == "__main__":
    novel.main_of(LOOKS87, "novel87.")
