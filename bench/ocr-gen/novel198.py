#!/usr/bin/python3 -B
"""A hundred-and-ninety-eighth group of screens, all from coopers and barrel makers (the
cooperage floor's group chat on a phone with a cask order's card and a photo
of casks on the rack in it, a cooper's lock screen with the floor's group
messages stacked as "name: text" among a missed call and the yard's other
notifications, the cooperage's mail with a distillery's conversation folded
above the latest message, the cooperage's works system open on a design work
order's record, the design board with one card's details open over it, the
workshop's chalk slate photographed with the week's jobs and a chalked note on
it, a desktop calendar's week with an event's details beside it, a phone's mail
of the website's enquiry form), with names, deliverables, asks, sizes,
deadlines, labels and chatter of their own.

For evaluation only: these looks and this vocabulary are never trained or
tuned on, so the score on them is a check of how far the engine reads screens
it was not fitted to. Keep this file out of every training command; score
the set once.

  /usr/bin/python3 -B novel198.py --out DIR [--seed novel198] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel198.<look>", held out), so score.py reads the set
unchanged.
"""

import gen
import novel
from draw import Canvas
from novel import asked, capital, chip, dash, due, face, lines_at, mix, pick, wrap
from novel5 import fit, timeline, ui
from novel6 import wallpaper
from novel16 import chat_end, chat_feed, face_rows, in_pen, named, pen_text, photographed
from novel29 import dim
from novel118 import spoken
from novel130 import hide_under
from novel190 import barrel

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

COMMON198 = "闫覃韦龚毛钱武向"
RARE198 = "畅保"
GIVEN198 = ["樽川", "楔然", "焙青", "樽远", "醅生", "箍宁", "橡朗", "醇屿", "栎宁", "箍远", "焙言", "醅宁", "楔舟", "樽禾", "醇野", "焙舟"]
EN_FIRST198 = ["Aurelien", "Bastien", "Anselme", "Theophile", "Gervaise", "Ludivine", "Prosper", "Seraphin", "Victorine", "Cyprien",
               "Eudoxie", "Firmin"]
EN_LAST198 = ["Hooper", "Vatcher", "Trusler", "Bungay", "Crozier", "Firkins", "Cowper", "Tubbs", "Dowler", "Hogarth"]
PINYIN198 = ["Yan Zunchuan", "Qin Xieran", "Gong Beiqing", "Mao Peisheng", "Qian Xianglang", "Xiang Chunye"]

ASKS198 = ["想请设计帮桶坊做个{d}", "{d}能否请设计动动手", "作坊里想要一个{d}，劳您费心", "烦请设计的同事打个{d}的样"]
EN_ASKS198 = ["Could design whittle us a {d}?", "We'd be very glad of a {d} from design",
              "Is there any chance design could make the cooperage a {d}?", "The lads in the workshop would like a {d}"]
# a customer writes in through the website about a piece for her own home
FORM_ASKS198 = ["想请贵坊帮忙设计{d}", "{d}能请你们的设计师画一下吗", "我们想定做{d}，图样请你们出"]
EN_FORM_ASKS198 = ["Could your designer work up the {d}?", "I'm after the {d}, designed by you", "Would you design the {d} for us?"]
# yard signs are measured large, tags and cards small, certificates and booklets as pages, posts in pixels,
# plaques and table tops by the piece of oak they go on
LARGE198 = ([("宽3.4米 高1.15米", "3.4m×1.15m"), ("285×105厘米", "285cm×105cm"), ("1760×580mm", "1760mm×580mm"), ("A0 靠墙立放", "A0")],
            [("3.4 m wide, 1.15 m high", "3.4m×1.15m"), ("285 x 105 cm", "285cm×105cm"), ("1760 x 580 mm", "1760mm×580mm"),
             ("A0, propped against the wall", "A0")])
SMALL198 = ([("64×90毫米", "64mm×90mm"), ("A7 卡纸 圆角", "A7"), ("5.8×9.2cm", "5.8cm×9.2cm"), ("110×38毫米", "110mm×38mm")],
            [("64 x 90 mm", "64mm×90mm"), ("A7 on card, round corners", "A7"), ("5.8 by 9.2 cm", "5.8cm×9.2cm")])
PAGE198 = ([("A4 竖版 单页", "A4"), ("208×268毫米", "208mm×268mm"), ("A5 对开 八页", "A5")],
           [("A4 portrait, single sheet", "A4"), ("208 x 268 mm", "208mm×268mm"), ("A5, eight pages", "A5")])
SCREEN198 = ([("1260*1590 竖图", "1260×1590"), ("1140*1425", "1140×1425"), ("1680*540 横幅", "1680×540")],
             [("1260 x 1590 px", "1260×1590"), ("1140 by 1425", "1140×1425"), ("1680 by 540, a web header", "1680×540")])
PLAQUE198 = ([("460×310毫米", "460mm×310mm"), ("58×58厘米", "58cm×58cm"), ("320×120mm", "320mm×120mm")],
             [("460 x 310 mm", "460mm×310mm"), ("58 by 58 cm", "58cm×58cm"), ("320 x 120 mm", "320mm×120mm")])
# what each look's asker is most likely to want, each with the sizes it is measured in
CHAT198 = [(("烤桶间安全告示", "烤桶间"), ("toasting bay safety notice", "toasting bay"), [LARGE198, PAGE198]),
           (("学徒满师证书", "满师证书"), ("apprentice's indenture certificate", "indenture certificate"), [PAGE198]),
           (("桶板堆场分区牌", "桶板堆场"), ("set of seasoning yard bay signs", "seasoning yard"), [LARGE198, SMALL198])]
LOCK198 = [(("修桶价目牌", "修桶价目"), ("cask mending tariff board", "mending tariff"), [LARGE198, PAGE198]),
           (("半桶花箱挂牌", "花箱挂牌"), ("half-barrel planter tag", "planter tag"), [SMALL198]),
           (("桶坊参观路标", "参观路标"), ("set of yard visitor waymarkers", "waymarkers"), [LARGE198])]
MAIL198 = [(("酒厂桶头火印图样", "火印图样"), ("cask-end brand for the distillery", "cask-end brand"), [SMALL198]),
           (("单桶认购证书", "认购证书"), ("single cask owner's certificate", "owner's certificate"), [PAGE198]),
           (("交桶随附说明卡", "随附说明卡"), ("cask handover card", "handover card"), [SMALL198, PAGE198])]
ORDER198 = [(("桶号喷码样式", "喷码样式"), ("cask number marking layout", "number marking"), [SMALL198]),
            (("质检合格吊牌", "合格吊牌"), ("passed-inspection tag", "inspection tag"), [SMALL198]),
            (("橡木产地溯源卡", "溯源卡"), ("oak provenance card", "provenance card"), [SMALL198, PAGE198])]
CARD198 = [(("手艺短片封面", "手艺短片"), ("craft film cover frame", "craft film"), [SCREEN198]),
           (("网店酒桶家具横幅", "酒桶家具"), ("web shop cask furniture banner", "cask furniture"), [SCREEN198]),
           (("作坊宣传册内页", "宣传册内页"), ("cooperage brochure's middle pages", "middle pages"), [PAGE198])]
SLATE198 = [(("车间学徒招收告示", "学徒招收"), ("apprentices sought notice", "apprentices sought"), [LARGE198, PAGE198]),
            (("桶匠行会会旗", "行会会旗"), ("coopers' guild flag", "guild flag"), [LARGE198]),
            (("工具架标签", "工具架"), ("set of tool rack labels", "tool rack"), [SMALL198])]
INVITE198 = [(("开桶品鉴会邀请卡", "开桶品鉴会"), ("new-cask tasting invitation", "new-cask tasting"), [SMALL198, SCREEN198]),
             (("百年桶坊纪念册", "百年桶坊"), ("hundredth-year booklet for the cooperage", "hundredth-year booklet"), [PAGE198]),
             (("开放参观日地图", "参观日地图"), ("visitors' day map", "visitors' day map"), [PAGE198, LARGE198])]
FORM198 = [(("酒桶桌面刻字", "桌面刻字"), ("lettering for a barrel table top", "barrel table"), [PLAQUE198]),
           (("酒窖门牌", "酒窖门牌"), ("wine cellar door plaque", "cellar door plaque"), [PLAQUE198]),
           (("威士忌桶吧台铭牌", "吧台铭牌"), ("whisky cask bar nameplate", "bar nameplate"), [PLAQUE198])]

SIZE_FORMS198 = ["按{s}落料", "幅面落到{s}", "画面取{s}"]
EN_SIZE_FORMS198 = ["planed to {s}", "{s} by the rule", "{s} once it's knocked together"]
DEADLINES198 = [("酒厂来提货前", "酒厂来提货"), ("6月14日上午十点前", "6月14日上午十点"), ("桶匠节开幕前", "桶匠节开幕"),
                ("下周二装柜前", "下周二装柜"), ("月底盘桶前", "月底盘桶")]
EN_DEADLINES198 = [("before the distillery collects", "distillery collects"), ("by ten on the morning of the 14th", "ten on the morning of the 14th"),
                   ("ahead of the coopers' fair", "coopers' fair"), ("before Tuesday's container loading", "Tuesday's container loading"),
                   ("by the month-end cask count", "month-end cask count")]
# a customer's dates are her own, not the yard's loading or its stock count
FORM_DEADLINES198 = ([("6月14日上午十点前", "6月14日上午十点"), ("新居暖房酒会前", "新居暖房酒会"), ("外婆八十寿宴前", "外婆八十寿宴")],
                     [("by ten on the morning of the 14th", "ten on the morning of the 14th"),
                      ("before the house-warming party on the 21st", "house-warming party on the 21st"), ("ahead of Gran's eightieth", "Gran's eightieth")])
DEADLINE_FORMS198 = ["{t}得弄妥", "{t}务必送到", "{t}麻烦交给我们"]
EN_DEADLINE_FORMS198 = ["sat ready {t}", "{t}, bar none", "on the bench {t}"]
CHATTER198 = ["二号烤桶炉的火又不稳", "新到的橡木板还没风干够", "箍铁不够了，得去订", "打水试漏漏了两只，要返工", "刨子该送去开刃了"]
EN_CHATTER198 = ["The toasting fire on two keeps flaring", "That new lot of oak isn't seasoned yet", "We're short of hoop iron again",
                 "Two casks weeped when we filled them", "The planes want honing before Monday"]
ACKS198 = ["好，先拍张桶坊的照片给我", "收到，大后天出两稿", "行，我照老样子的字体改", "没问题，字句最后谁拍板？"]
EN_ACKS198 = ["Sure, take me a picture of the yard first", "A couple of drafts by Thursday", "I'll work from the old lettering",
              "Fine, who okays the wording?"]


person198 = novel.person_of(EN_FIRST198, EN_LAST198, PINYIN198, ["Yan", "Gong", "Qian"], RARE198, COMMON198, GIVEN198,
                            rare_share=0.02)


WORDS198 = dict(person=person198, asks=(ASKS198, EN_ASKS198), deadlines=(DEADLINES198, EN_DEADLINES198),
                size_forms=(SIZE_FORMS198, EN_SIZE_FORMS198), deadline_forms=(DEADLINE_FORMS198, EN_DEADLINE_FORMS198),
                mend=novel.as_written)


content198 = novel.content_of(WORDS198, EN_FIRST198, EN_LAST198)
customer198 = novel.content_of(dict(WORDS198, asks=(FORM_ASKS198, EN_FORM_ASKS198), deadlines=FORM_DEADLINES198), EN_FIRST198,
                               EN_LAST198)


def when198(rng, k):
    return ui(rng, k, ["刚刚", "11分钟前", "06:54", "昨天 17:32"], ["just now", "11 min ago", "6:54 AM", "Yesterday 5:32 PM"])


def others198(rng, k, n):
    """n more people of the screen (coopers, drivers, distillers) who are neither the asker nor a decoy."""
    return novel.others(rng, k, n, person198)


CHALK198 = ("/usr/share/fonts/opentype/noto/NotoSansCJK-Light.ttc", 2, "/usr/share/fonts/opentype/noto/NotoSansCJK-Light.ttc", 2)
COOPERAGE198 = (["老橡桶坊", "溪口制桶厂", "北岸桶业"], ["Kilnhollow Cooperage", "Drumwhin Cask Works", "Ashvale Coopers"])
COOPERAGE_MAIL198 = {"老橡桶坊": "laoxiang-tong.cn", "溪口制桶厂": "xikou-zhitong.cn", "北岸桶业": "beian-tongye.cn",
                     "Kilnhollow Cooperage": "kilnhollow.co.uk", "Drumwhin Cask Works": "drumwhincasks.co.uk",
                     "Ashvale Coopers": "ashvalecoopers.co.uk"}
DISTILLERY198 = (["云岭酒厂", "泉湾酿造"], ["Tallowhaugh Distillery", "Corriebrack Distillery"])
CASKS198 = (["225升 波尔多桶", "200升 美国桶", "500升 雪莉桶", "250升 猪头桶"],
            ["225 L barrique", "200 L American standard", "500 L butt", "250 L hogshead"])
TOASTS198 = (["法国橡木 · 中度烘烤", "美国白橡 · 重度炭化", "匈牙利橡木 · 轻度烘烤"],
             ["French oak · medium toast", "American white oak · heavy char", "Hungarian oak · light toast"])
OAK198, HOOP198 = (158, 112, 66), (70, 70, 74)


def rack(c, x, y, w, h, rows, cols, wood=OAK198):
    """Casks lying on a rack, seen end on, row over row, the rack's rails under each row."""
    cw, ch = w / cols, h / rows
    for r in range(rows):
        for i in range(cols):
            barrel(c, x + i * cw + cw * 0.04, y + r * ch, cw * 0.92, ch * 0.9, mix(wood, (255, 255, 255), 0.08 * ((r + i) % 3)))
        c.rect(x - 4, y + (r + 1) * ch - ch * 0.1, w + 8, 5, mix(wood, (0, 0, 0), 0.5))


def chalk_cask(c, x, y, w, h, chalk):
    """A cask stood on end, drawn in chalk: the head, the staves bellied out to the bilge, two hoops each end."""
    pen = max(1, c.px(2))

    def arc(x0, y0, x1, y1, a, b):
        c.draw.arc([c.px(x0), c.px(y0), c.px(x1), c.px(y1)], a, b, fill=chalk, width=pen)

    inset, lip = w * 0.18, h * 0.08
    arc(x, y + lip / 2, x + inset * 2, y + h - lip / 2, 90, 270)  # the belly, left and right
    arc(x + w - inset * 2, y + lip / 2, x + w, y + h - lip / 2, 270, 90)
    arc(x + inset, y, x + w - inset, y + lip, 0, 360)  # the head
    arc(x + inset, y + h - lip, x + w - inset, y + h, 0, 180)
    for t in (0.18, 0.3, 0.7, 0.82):  # the hoops follow the bulge
        side = inset * (1 - (1 - ((t - 0.5) * 2) ** 2) ** 0.5)
        arc(x + side, y + h * t - lip / 2, x + w - side, y + h * t + lip / 2, 0, 180)


# ---------------------------------------------------------------- looks

def cx_floor_chat(rng, scale, fonts):
    """The cooperage floor's group chat on a phone: the foreman @-mentioning a cooper, a cask order's card
    another posts, chatter, then the asker (her name over her bubbles), a photo of casks on the rack now and then,
    and the request; a cooper answers quoting her; the phone's owner writes on the right, unnamed. The oldest
    messages scroll away when the request would not fit."""
    k = content198(rng, *novel.item(rng, CHAT198))
    _, th = gen.theme(rng)
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey = th["text"], th["grey"]
    d = k["decoys"]
    shop = pick(rng, k, *COOPERAGE198)
    gen.status_bar(c, th, rng)
    title = ui(rng, k, ["{s}·箍桶间(%d)"], ["Coopers' shop (%d)", "The cooperage (%d)"]).format(s=shop) % rng.randrange(7, 24)
    gen.title_bar(c, th, rng, 28, fit(c, title, 17, 220), "chrome")
    pieces = asked(rng, k, joined=rng.random() < 0.5).split("\n")
    order = (rng.randrange(1200, 4800), pick(rng, k, *CASKS198), rng.choice([6, 12, 24, 40]), pick(rng, k, *TOASTS198),
            pick(rng, k, *DISTILLERY198), ui(rng, k, ["周四备齐"], ["Ready Thu"]), others198(rng, k, 1)[0])
    items = [("time", ui(rng, k, ["周一 06:40"], ["Mon 6:40 AM"]), "time"),
             (d[1], "@%s %s" % (d[2], pick(rng, k, ["今天你跟我去酒厂收空桶", "上午先把那批桶箍上，下午烤"],
                                            ["you're with me collecting empties from the distillery today",
                                             "hoop that lot this morning, we toast after lunch"])), "meta"),
             (d[4], "order", "meta"),
             (d[2], pick(rng, k, CHATTER198, EN_CHATTER198), "meta"),
             ("time", when198(rng, k), "time")]
    if rng.random() < 0.5:
        items.append((k["asker"], "rack", "meta"))
    items.append((k["asker"], pick(rng, k, ["这些一直是手写的纸，看着不像样", "来作坊参观的人越来越多了"],
                                   ["We've made do with scribbled paper for years", "We get more and more visitors through the yard"]),
                  "meta"))
    items += [(k["asker"], p, "body") for p in pieces]
    items.append((d[3], ui(rng, k, ["「{n}：{q}」\n"], ["\"{n}: {q}\"\n"]).format(n=k["asker"], q=fit(c, pieces[0], 11, 150))
                  + pick(rng, k, ACKS198, EN_ACKS198), "quote"))
    items.append(("me", pick(rng, k, ["这活归我，周六前给大家过目", "行，今晚先打个底稿"], ["Mine, you'll see it before the weekend",
                                                                      "I'll have a rough go at it tonight"]), "meta"))

    def photo(c, name, text, role, y):
        c.rect(56, y, 190, 116, (72, 60, 50), radius=6)
        rack(c, 72, y + 10, 158, 98, 2, 3)
        return y + 128

    def order_card(c, name, text, role, y):
        w = 262
        h = 128
        c.rect(56, y, w, h, th["other"], radius=8)
        c.rect(56, y, 6, h, rng.choice([(160, 100, 40), (120, 60, 40)]), radius=3)
        c.text(72, y + 9, ui(rng, k, ["桶单 #%d"], ["Cask order #%d"]) % order[0], 13, fg, "meta", bold=True)
        c.text_right(56 + w - 12, y + 10, order[5], 11, grey, "time")
        c.text(72, y + 30, fit(c, "%s × %d · %s" % (order[1], order[2], order[3].split(" · ")[1]), 12, w - 30), 12, fg, "meta")
        c.text(72, y + 48, fit(c, ui(rng, k, ["客户：{c}"], ["For: {c}"]).format(c=order[4]), 12, w - 30), 12, grey, "meta")
        c.text(72, y + 66, fit(c, ui(rng, k, ["桶匠：{n}"], ["Cooper: {n}"]).format(n=order[6]), 12, w - 30), 12, grey, "meta")
        c.rect(56, y + h - 28, w, 1, mix(th["other"], fg, 0.1))
        c.text(72, y + h - 21, ui(rng, k, ["生产排程"], ["Production plan"]), 11, grey, "chrome")
        return y + h + 12

    def feed(c, items, y):
        return chat_feed(c, items, y, th, d[0], k["asker"], special={"rack": photo, "order": order_card})

    chat_end(c, rng, k, th, feed, items)
    return c, k["truth"]


def cx_lock_stack(rng, scale, fonts):
    """A cooper's phone on its lock screen over the lunch break: the clock, and the notifications stacked under it:
    the floor's group chat expanded with its messages as "name: text" (chatter, the asker's reason and her request,
    a cooper's answer), a missed call, the haulier's delivery note signed for by a driver, the charring oven's
    service in the calendar with its organiser. The oldest messages fall off the card when the request would not
    fit."""
    k = content198(rng, *novel.item(rng, LOCK198))
    c = Canvas(390, 844, scale, (0, 0, 0), fonts)
    wallpaper(c, rng)
    d = k["decoys"]
    white = (252, 252, 250)
    shop = pick(rng, k, *COOPERAGE198)
    c.text(22, 12, ui(rng, k, ["中国移动", "中国电信"], ["EE", "Three"]), 12, white, "chrome")
    c.text_right(c.w - 18, 12, "%d%%" % rng.randrange(18, 96), 12, white, "chrome")
    date = ui(rng, k, ["6月9日 星期一"], ["Monday 9 June"])
    c.text((c.w - c.width(date, 16)) / 2, 56, date, 16, white, "time")
    clock = rng.choice(["12:18", "12:41", "13:05"])
    c.text((c.w - c.width(clock, 70, True)) / 2, 78, clock, 70, white, "time", bold=True)
    card, cfg, cgrey = (240, 238, 234), (26, 24, 22), (104, 100, 96)
    x, w = 12, c.w - 24
    colon = ": " if k["ui_en"] else "："
    chat = ui(rng, k, ["聊吧"], ["Tattle"])
    talk = [(d[5], "@%s %s" % (d[1], pick(rng, k, ["下午的车几点到？", "空桶放哪个棚？"], ["what time's the lorry this afternoon?",
                                                                          "which shed do the empties go in?"])), "meta"),
            (d[2], pick(rng, k, CHATTER198, EN_CHATTER198), "meta"),
            (k["asker"], pick(rng, k, ["周末来了好几拨人问东问西，都得靠嘴说", "这些以前都是随手写的"],
                              ["Folk kept asking us the same thing all Saturday", "We've only ever had handwritten ones"]), "meta"),
            (k["asker"], asked(rng, k, joined=True), "body"),
            (d[0], pick(rng, k, ACKS198, EN_ACKS198), "meta")]
    probe = Canvas(c.w, 3000, 1, card, fonts)

    def said(c, turns, y):
        for who, text, role in turns:
            y = spoken(c, x + 14, y, who + colon, text, 13, cfg, "sender" if who == k["asker"] else "meta", role, w - 28, 1.5) + 4
        return y

    while said(probe, talk, 0) > 330 and talk[0][0] != k["asker"]:
        talk.pop(0)
    group = (chat, ui(rng, k, ["现在"], ["now"]), ui(rng, k, ["{s}·箍桶间"], ["{s} · the shop"]).format(s=shop), talk)
    missed = (ui(rng, k, ["电话"], ["Phone"]), ui(rng, k, ["8分钟前"], ["8m ago"]), ui(rng, k, ["未接来电"], ["Missed call"]),
              [(None, d[1], "meta")])
    freight = (ui(rng, k, ["货运宝"], ["Haulage"]), ui(rng, k, ["11:52"], ["11:52"]), ui(rng, k, ["已签收"], ["Delivered"]),
               [(None, ui(rng, k, ["{n} 已签收 {q} 只空桶"], ["{q} empty casks signed for by {n}"]).format(n=d[4], q=rng.choice([18, 24, 36])),
                 "meta")])
    oven = (ui(rng, k, ["日历"], ["Calendar"]), ui(rng, k, ["14:30"], ["2:30 PM"]), ui(rng, k, ["烤桶炉检修"], ["Charring oven service"]),
            [(None, ui(rng, k, ["组织者：{n}"], ["Organiser: {n}"]).format(n=d[3]), "meta")])
    stack = [group, missed, freight, oven]
    if rng.random() < 0.4:
        stack[0], stack[1] = stack[1], stack[0]
    y = 190
    for app, when, title, lines in stack:
        h = 64 + (said(probe, lines, 0) if lines[0][0] else 20 * len(lines))
        if y + h > c.h - 120:
            break
        c.rect(x, y, w, h, card, radius=18)
        c.rect(x + 14, y + 14, 20, 20, rng.choice(gen.AVATARS), radius=5)
        c.text(x + 42, y + 16, app, 11, cgrey, "chrome")
        c.text_right(x + w - 16, y + 16, when, 11, cgrey, "time")
        c.text(x + 14, y + 38, fit(c, title, 14, w - 28), 14, cfg, "meta", bold=True)
        if lines[0][0]:
            said(c, lines, y + 60)
        else:
            for j, (_, text, role) in enumerate(lines):
                c.text(x + 14, y + 60 + 20 * j, fit(c, text, 13, w - 28), 13, cfg, role)
        y += h + 10
    c.circle(40, c.h - 84, 48, (60, 60, 64))
    c.circle(c.w - 88, c.h - 84, 48, (60, 60, 64))
    c.rect((c.w - 140) / 2, c.h - 14, 140, 5, white, radius=3)
    return c, k["truth"]


def cx_distillery_mail(rng, scale, fonts):
    """The cooperage's mail in a desktop client's conversation view: the distillery's mail and a colleague's answer
    folded into rows above (each its sender, a line of it and its date), the latest message open under them from
    the asker (From with her address, to the designer, cc a colleague), the request with her signature; the people
    in the conversation down the right."""
    k = content198(rng, *novel.item(rng, MAIL198), no_size=0.1)
    c = Canvas(1320, 840, scale, (255, 255, 255), fonts)
    fg, grey, rule = (30, 30, 34), (110, 112, 118), (226, 227, 230)
    accent = rng.choice([(30, 100, 190), (160, 70, 30), (30, 120, 90)])
    d = k["decoys"]
    me = d[0]
    shop = pick(rng, k, *COOPERAGE198)
    distillery = pick(rng, k, *DISTILLERY198)
    c.rect(0, 0, c.w, 56, (246, 247, 249))
    c.rect(0, 56, c.w, 1, rule)
    c.text(22, 17, ui(rng, k, ["邮件"], ["Mail"]), 18, accent, "chrome", bold=True)
    c.rect(220, 11, 520, 34, (234, 236, 240), radius=17)
    c.text(244, 18, ui(rng, k, ["搜索邮件"], ["Search mail"]), 13, grey, "chrome")
    face(c, c.w - 48, 12, 32, me)
    c.text_right(c.w - 58, 19, me, 13, fg, "meta")
    c.rect(0, 57, 200, c.h - 57, (246, 247, 249))
    for i, f in enumerate(ui(rng, k, [["收件箱  %d", "已加星标", "已发送", "草稿", "酒厂客户", "供应商"]],
                             [["Inbox  %d", "Starred", "Sent", "Drafts", "Distillery customers", "Suppliers"]])):
        if i == 0:
            c.rect(8, 76, 184, 34, mix((255, 255, 255), accent, 0.16), radius=17)
        c.text(30, 83 + i * 40, f.replace("%d", str(rng.randrange(2, 40))), 13, fg, "chrome", bold=i == 0)
    x = 230
    rx = c.w - 290
    w = rx - x - 30
    subject = capital(pick(rng, k, ["{t}：{d}", "关于{d}"], ["{t}: the {d}", "The {d} for {t}"]).format(t=distillery, d=k["deliverable"]))
    c.text(x, 74, fit(c, subject, 20, w - 90), 20, fg, "meta", bold=True)
    chip(c, x + min(w - 80, c.width(subject, 20, True) + 12), 77, ui(rng, k, ["收件箱"], ["Inbox"]), 11, grey, (236, 237, 240), "chrome")
    c.text(x, 108, ui(rng, k, ["3 封往来邮件"], ["3 in this thread"]), 12, grey, "chrome")
    folded = [(d[3], pick(rng, k, ["二十四只桶周四收到了，成色很好，谢谢。七月那批的款已经安排了……",
                                   "你们好，下个月我们开始灌新酒，到时候桶要按批次编号……"],
                          ["The 24 casks arrived on Thursday in fine shape, thank you. Payment for the July lot is on its way…",
                           "Hello both, we start filling new make next month and the casks will need numbering by batch…"]),
               ui(rng, k, ["6月5日"], ["5 Jun"])),
              (d[1], pick(rng, k, ["我跟他们确认了八月的交期，排程见附件。", "收到，打水试漏都过了，下周发车。"],
                          ["I've confirmed August delivery with them, schedule attached.", "Noted, all passed the water fill, they go next week."]),
               ui(rng, k, ["6月6日"], ["6 Jun"]))]
    y = 136
    for who, line, when in folded:
        c.rect(x, y, w, 58, (255, 255, 255), outline=rule)
        face(c, x + 14, y + 13, 32, who)
        c.text(x + 58, y + 10, fit(c, who, 13, 220), 13, fg, "meta", bold=True)
        c.text(x + 58, y + 32, fit(c, line, 12, w - 170), 12, grey, "meta")
        c.text_right(x + w - 14, y + 11, when, 12, grey, "time")
        y += 58
    y += 14
    face(c, x, y, 44, k["asker"])
    local = rng.choice(["sales", "office", "yard"])
    address = "<%s@%s>" % (local, COOPERAGE_MAIL198[shop])
    c.text(x + 56, y, k["asker"], 15, fg, "sender", bold=True)
    c.text(x + 64 + c.width(k["asker"], 15, True), y + 2, address, 12, grey, "meta")
    to = ui(rng, k, ["发给 {a}，抄送 {b}"], ["to {a}, cc {b}"]).format(a=me, b=d[2])
    c.text(x + 56, y + 24, fit(c, to, 12, w - 240), 12, grey, "meta")
    c.text_right(x + w, y + 2, ui(rng, k, ["6月9日 周一 08:17"], ["Mon 9 Jun, 08:17"]), 12, grey, "time")
    y += 66
    y = lines_at(c, x, y, pick(rng, k, ["{n}，你好：", "{n}："], ["Hi {n},", "Morning {n},"]).format(n=me), 14, fg, "meta", w) + 4
    context = pick(rng, k, ["{t}那边的邮件在上面，他们这批桶订得多，想在交货时显得正式一些。",
                            "{t}是我们今年最大的客户，上面是他们之前的来信。"],
                   ["{t}'s mail is above; it's a big order and they'd like the handover to feel like an occasion.",
                    "{t} are our biggest customer this year, see their earlier note above."]).format(t=distillery)
    y = lines_at(c, x, y, context, 14, fg, "meta", w, 1.6) + 2
    y = lines_at(c, x, y, asked(rng, k, joined=rng.random() < 0.6), 14, fg, "body", w, 1.6) + 10
    y = lines_at(c, x, y, pick(rng, k, ["谢谢！"], ["Many thanks,"]), 14, fg, "meta", w) + 2
    c.text(x, y, k["asker"], 14, fg, "sender", bold=True)
    c.text(x, y + 22, ui(rng, k, ["{s} · 销售与客户"], ["Sales & accounts · {s}"]).format(s=shop), 12, grey, "meta")
    c.text(x, y + 40, ui(rng, k, ["电话 0797-6%d %04d"], ["T 01340 %d%04d"]) % (rng.randrange(100, 999), rng.randrange(10000)), 12, grey,
           "meta")
    y += 72
    c.rect(x, y, c.width("···", 12) + 16, 16, (236, 237, 240), radius=8)  # the folded quote of the mails above
    c.text(x + 8, y - 2, "···", 12, grey, "chrome")
    y += 34
    if y + 120 < c.h:
        c.rect(x, y, 230, 44, (248, 248, 250), radius=6, outline=rule)
        c.rect(x + 12, y + 10, 18, 24, (219, 68, 55), radius=3)
        c.text(x + 40, y + 6, ui(rng, k, ["酒厂标志.pdf"], ["distillery-logo.pdf"]), 12, fg, "meta")
        c.text(x + 40, y + 24, "%.1f MB" % rng.uniform(0.3, 4.2), 11, grey, "meta")
        y += 68
    bx = x
    for b in ui(rng, k, [["回复", "全部回复", "转发"]], [["Reply", "Reply all", "Forward"]]):
        bw = c.width(b, 13) + 34
        c.rect(bx, min(y, c.h - 50), bw, 34, (255, 255, 255), radius=17, outline=rule)
        c.text(bx + 17, min(y, c.h - 50) + 8, b, 13, fg, "chrome")
        bx += bw + 12
    # the people in the conversation
    c.rect(rx, 57, 1, c.h - 57, rule)
    sx, sw = rx + 22, c.w - rx - 44
    c.text(sx, 78, ui(rng, k, ["会话中的人"], ["In this conversation"]), 14, fg, "chrome", bold=True)
    people = [(d[3], distillery), (d[1], shop), (k["asker"], shop), (me, shop), (d[2], shop)]
    y = 114
    for who, where in people:
        face(c, sx, y, 34, who)
        c.text(sx + 46, y, fit(c, who, 13, sw - 50), 13, fg, "meta")
        c.text(sx + 46, y + 18, fit(c, where, 11, sw - 50), 11, grey, "meta")
        y += 52
    return c, k["truth"]


def cx_work_order(rng, scale, fonts):
    """The cooperage's works system open on a design work order: label and value rows (requested by the asker, the
    distillery it is for, the sales order, the lead cooper, assigned to the designer, the reviewer, the size and the
    date needed), the details with the request; the sales order's lines and the work order's history down the
    right; the signed-in clerk at the top."""
    k = content198(rng, *novel.item(rng, ORDER198), no_size=0.1, no_deadline=0.1)
    c = Canvas(1320, 820, scale, (240, 239, 236), fonts)
    fg, grey, rule = (32, 30, 28), (112, 108, 104), (222, 219, 214)
    accent = rng.choice([(140, 80, 30), (40, 90, 120), (90, 110, 40)])
    white = (255, 255, 255)
    d = k["decoys"]
    clerk = d[5]
    shop = pick(rng, k, *COOPERAGE198)
    distillery = pick(rng, k, *DISTILLERY198)
    c.rect(0, 0, c.w, 52, mix(accent, (0, 0, 0), 0.45))
    c.text(22, 14, ui(rng, k, ["桶账"], ["Caskbook"]), 18, white, "chrome", bold=True)
    tabs = ui(rng, k, [["订单", "生产", "库存", "质检", "设计工单", "发货"]], [["Orders", "Production", "Stock", "QC", "Design jobs", "Dispatch"]])
    tx = 160
    for i, t in enumerate(tabs):
        if i == 4:
            c.rect(tx - 10, 8, c.width(t, 13) + 20, 36, mix(accent, (0, 0, 0), 0.15), radius=6)
        c.text(tx, 17, t, 13, (236, 232, 226), "chrome", bold=i == 4)
        tx += c.width(t, 13) + 34
    face(c, c.w - 46, 10, 32, clerk)
    c.text_right(c.w - 56, 17, clerk, 13, white, "meta")
    c.text(30, 68, ui(rng, k, ["{s} / 设计工单 / 详情"], ["{s} / Design jobs / Detail"]).format(s=shop), 12, grey, "chrome")
    px, pw = 30, 760
    c.rect(px, 94, pw, c.h - 114, white, radius=8, outline=rule)
    no = "WO-%05d" % rng.randrange(10000, 99999)
    c.text(px + 24, 114, no, 20, fg, "meta", bold=True)
    xx = chip(c, px + 36 + c.width(no, 20, True), 118, ui(rng, k, ["待设计"], ["To design"]), 12, white, accent, "chrome")
    chip(c, xx, 118, ui(rng, k, ["普通"], ["Normal"]), 12, fg, (236, 234, 230), "chrome")
    c.text(px + 24, 152, fit(c, capital(k["deliverable"]), 16, pw - 48), 16, fg, "meta")
    c.rect(px + 24, 184, pw - 48, 1, rule)
    so = "SO-%05d" % rng.randrange(10000, 99999)
    rows = [(ui(rng, k, ["申请人"], ["Requested by"]), k["asker"], "sender"),
            (ui(rng, k, ["客户"], ["Customer"]), distillery, "meta"),
            (ui(rng, k, ["关联订单"], ["Sales order"]), so, "meta"),
            (ui(rng, k, ["负责桶匠"], ["Lead cooper"]), d[1], "meta"),
            (ui(rng, k, ["指派给"], ["Assigned to"]), d[0], "meta"),
            (ui(rng, k, ["审核人"], ["Approver"]), d[2], "meta"),
            (ui(rng, k, ["成品尺寸"], ["Size"]), dash(k["size_text"]), "body"),
            (ui(rng, k, ["需要日期"], ["Needed by"]), dash(due(k)), "body")]
    y = face_rows(c, px + 24, 200, rows, (k["asker"], d[0], d[1], d[2]), 140, pw - 200, fg, grey, step=36)
    c.rect(px + 24, y + 2, pw - 48, 1, rule)
    y += 18
    c.text(px + 24, y, ui(rng, k, ["需求说明"], ["Details"]), 14, grey, "chrome")
    text = asked(rng, k, size=False, deadline=False)
    if rng.random() < 0.5:
        text = pick(rng, k, ["{t}这批桶要出口，对方海关要看清楚标识。\n", "去年用的是手刷的，客户嫌不整齐。\n"],
                    ["{t}'s casks are going abroad this time and customs want clear markings.\n",
                     "Last year's were brushed on by hand and the customer thought them untidy.\n"]).format(t=distillery) + text
    lines = wrap(c, text, 14, pw - 76)
    c.rect(px + 24, y + 26, pw - 48, 26 + 22 * len(lines), (250, 249, 247), radius=4, outline=rule)
    lines_at(c, px + 38, y + 38, text, 14, fg, "body", pw - 76, 1.57)
    y += 26 + 26 + 22 * len(lines) + 18
    c.text(px + 24, y, ui(rng, k, ["附件：桶头照片.jpg（2.1MB）"], ["Attachment: cask-head.jpg (2.1 MB)"]), 12, accent, "meta")
    y += 28
    if y + 132 < c.h - 20:
        c.rect(px + 24, y, pw - 48, 1, rule)
        c.text(px + 24, y + 12, ui(rng, k, ["备注（1）"], ["Notes (1)"]), 14, fg, "chrome", bold=True)
        y += 42
        face(c, px + 24, y, 28, d[3])
        c.text(px + 62, y, fit(c, d[3], 13, 240), 13, fg, "meta", bold=True)
        c.text(px + 70 + c.width(fit(c, d[3], 13, 240), 13, True), y + 1, ui(rng, k, ["今天 07:58"], ["Today 07:58"]), 11, grey, "time")
        c.text(px + 62, y + 22, fit(c, pick(rng, k, ["桶的照片我周三补拍一组", "酒厂那边的对接人换成我了"],
                                          ["I'll reshoot the casks on Wednesday", "I'm the distillery's contact now, by the way"]), 13, pw - 110),
               13, fg, "meta")
        y += 50
        c.rect(px + 24, y, pw - 48, 34, (250, 249, 247), radius=6, outline=rule)
        c.text(px + 36, y + 8, ui(rng, k, ["写评论…"], ["Write a comment…"]), 13, grey, "chrome")
    # the sales order's lines
    sx = px + pw + 20
    sw = c.w - sx - 30
    c.rect(sx, 94, sw, 230, white, radius=8, outline=rule)
    c.text(sx + 18, 110, ui(rng, k, ["订单明细 {o}"], ["Order lines {o}"]).format(o=so), 14, fg, "chrome", bold=True)
    heads = ui(rng, k, [["桶型", "数量", "烘烤"]], [["Cask", "Qty", "Toast"]])
    cols = [sx + 18, sx + sw * 0.56, sx + sw * 0.72]
    for cx, h in zip(cols, heads):
        c.text(cx, 142, h, 12, grey, "chrome", bold=True)
    c.rect(sx + 18, 164, sw - 36, 1, rule)
    casks = rng.sample(range(4), 3)
    toast = ui(rng, k, [["轻", "中", "中+", "重"]], [["Light", "Medium", "Med+", "Heavy"]])
    for i, j in enumerate(casks):
        yy = 176 + i * 40
        c.text(cols[0], yy, fit(c, pick(rng, k, [CASKS198[0][j]], [CASKS198[1][j]]), 13, cols[1] - cols[0] - 10), 13, fg, "meta")
        c.text(cols[1], yy, str(rng.choice([6, 12, 24, 36])), 13, fg, "meta")
        c.text(cols[2], yy, rng.choice(toast), 13, fg, "meta")
    # the history
    c.rect(sx, 340, sw, c.h - 360, white, radius=8, outline=rule)
    c.text(sx + 18, 356, ui(rng, k, ["记录"], ["History"]), 14, fg, "chrome", bold=True)
    log = [(clerk, ui(rng, k, ["交给 {n} 处理"], ["handed it to {n}"]).format(n=d[0]), ui(rng, k, ["今天 09:20"], ["Today 09:20"])),
           (d[2], ui(rng, k, ["审核通过"], ["approved"]), ui(rng, k, ["今天 08:55"], ["Today 08:55"])),
           (d[4], pick(rng, k, ["备注：喷码机下周才修好", "备注：吊牌用防水纸"], ["noted: marking gun fixed next week",
                                                                "noted: tags on waterproof stock"]), ui(rng, k, ["昨天 16:10"], ["Yesterday 16:10"])),
           (k["asker"], ui(rng, k, ["创建了工单"], ["created the job"]), ui(rng, k, ["昨天 15:42"], ["Yesterday 15:42"])),
           (None, ui(rng, k, ["关联订单 {o}"], ["Linked to {o}"]).format(o=so), ui(rng, k, ["昨天 15:42"], ["Yesterday 15:42"]))]
    timeline(c, sx + 18, 392, sw - 36, log, (fg, grey, accent), step=44, cut=110)
    return c, k["truth"]


def cx_board_card(rng, scale, fonts):
    """The cooperage's design board, its lists of cards with their members, dimmed under one card's details: its
    title, the list it is in and who added it (the asker), its members and labels, the due date, the description
    with the request, a checklist, and its activity with a colleague's comment @-mentioning another."""
    k = content198(rng, *novel.item(rng, CARD198), no_size=0.1, no_deadline=0.1)
    c = Canvas(1320, 840, scale, (120, 86, 52), fonts)
    fg, grey, rule = (24, 28, 34), (100, 106, 116), (220, 223, 228)
    white = (255, 255, 255)
    d = k["decoys"]
    shop = pick(rng, k, *COOPERAGE198)
    c.rect(0, 0, c.w, 48, (70, 48, 28))
    c.text(20, 13, ui(rng, k, ["{s} · 设计看板"], ["{s} · design board"]).format(s=shop), 16, white, "chrome", bold=True)
    lists = ui(rng, k, [["需求", "设计中", "待确认", "已完成"]], [["Requests", "In design", "Waiting sign-off", "Done"]])
    fillers = pick(rng, k, [["价目表改版", "烤桶间照片修图", "桶坊招牌刷新", "桶匠节摊位布置", "老客户节礼卡", "网站关于我们页", "学徒胸牌"]],
                   [["Price list refresh", "Toasting photos retouch", "Yard gate sign", "Coopers' fair stall dressing",
                     "Regulars' seasonal card", "About us web page", "Apprentices' lanyard cards"]])
    people = [d[1], d[2], d[4], d[5], d[0]]
    lw = 300
    n = 0
    for i, name in enumerate(lists):
        lx = 16 + i * (lw + 14)
        c.rect(lx, 62, lw, c.h - 80, (236, 237, 240), radius=10)
        c.text(lx + 14, 74, name, 14, fg, "chrome", bold=True)
        y = 104
        for j in range(3 if i else 4):
            title = fillers[n % len(fillers)]
            n += 1
            c.rect(lx + 8, y, lw - 16, 76, white, radius=8)
            c.text(lx + 20, y + 12, fit(c, title, 13, lw - 50), 13, fg, "meta")
            who = people[(i + j) % len(people)]
            face(c, lx + 20, y + 42, 22, who)
            c.text(lx + 50, y + 44, fit(c, who, 12, lw - 80), 12, grey, "meta")
            y += 88
    dim(c, 0.45)
    # the card
    mw, iw = 760, 520
    desc = asked(rng, k, deadline=False, joined=rng.random() < 0.5)
    mh = 600 + 27 * len(wrap(c, capital(k["deliverable"]), 20, iw - 34)) + 22.4 * len(wrap(c, desc, 14, iw))
    mx, my = (c.w - mw) / 2, 60  # over the lists' heads, not through a card's text
    hide_under(c, mx, my, mw, mh)
    c.rect(mx, my, mw, mh, (244, 245, 247), radius=12)
    ix = mx + 28
    c.rect(ix, my + 26, 20, 20, None, outline=grey)
    y = lines_at(c, ix + 34, my + 22, capital(k["deliverable"]), 20, fg, "meta", iw - 34, 1.35, bold=True) + 2
    byline = ui(rng, k, ["{n} 添加于「{l}」"], ["added to {l} by {n}"]).format(l=lists[0], n=k["asker"])
    named(c, ix + 34, y, fit(c, byline, 12, iw - 34), k["asker"], 12, grey, "meta")
    c.text_right(mx + mw - 22, my + 18, "×", 22, grey, "chrome")
    y += 36
    c.text(ix, y, ui(rng, k, ["成员"], ["Members"]), 12, grey, "chrome", bold=True)
    c.text(ix + 200, y, ui(rng, k, ["标签"], ["Labels"]), 12, grey, "chrome", bold=True)
    y += 22
    for j, who in enumerate((d[0], d[4])):
        face(c, ix + j * 36, y, 30, who)
    xx = chip(c, ix + 200, y + 4, ui(rng, k, ["宣传"], ["Marketing"]), 11, white, (216, 120, 40), "chrome")
    chip(c, xx, y + 4, ui(rng, k, ["本月"], ["This month"]), 11, white, (60, 130, 180), "chrome")
    y += 34
    c.text(ix, y + 4, " · ".join((d[0], d[4])), 11, grey, "meta")
    y += 32
    c.text(ix, y, ui(rng, k, ["截止日期"], ["Due date"]), 12, grey, "chrome", bold=True)
    y += 22
    if k["deadline"]:
        c.rect(ix, y, c.width(due(k), 13) + 40, 30, (228, 230, 234), radius=5)
        c.rect(ix + 10, y + 9, 12, 12, None, outline=grey)
        c.text(ix + 30, y + 6, due(k), 13, fg, "body")
    else:
        c.text(ix, y + 6, ui(rng, k, ["设置截止"], ["Set a due date"]), 13, grey, "chrome")
    y += 48
    c.text(ix, y, ui(rng, k, ["描述"], ["Description"]), 15, fg, "chrome", bold=True)
    y = lines_at(c, ix, y + 30, desc, 14, fg, "body", iw, 1.6) + 14
    c.text(ix, y, ui(rng, k, ["清单 1/3"], ["Checklist 1/3"]), 15, fg, "chrome", bold=True)
    y += 30
    c.rect(ix, y, iw, 6, (220, 222, 226), radius=3)
    c.rect(ix, y, iw / 3, 6, (90, 170, 90), radius=3)
    y += 18
    checks = [ui(rng, k, ["找 {n} 要桶坊的老照片"], ["Get the old yard photos from {n}"]).format(n=d[1]),
              ui(rng, k, ["核对字句"], ["Check the words against the order"]),
              ui(rng, k, ["先出两版草样"], ["A pair of rough layouts"])]
    for j, ch in enumerate(checks):
        c.rect(ix, y + 2, 16, 16, (90, 170, 90) if j == 0 else white, radius=3, outline=grey)
        c.text(ix + 26, y, fit(c, ch, 13, iw - 30), 13, grey if j == 0 else fg, "meta")
        y += 28
    y += 12
    c.text(ix, y, ui(rng, k, ["动态"], ["Activity"]), 15, fg, "chrome", bold=True)
    y += 30
    activity = [(d[2], "@%s %s" % (d[3], pick(rng, k, ["桶坊的标志用新版的那个", "照片在共享盘的‘车间’文件夹"],
                                                 ["use the new yard logo, please", "photos are in the Workshop folder on the drive"])),
                 ui(rng, k, ["1小时前"], ["1 hour ago"]), True),
                (d[4], ui(rng, k, ["加入了此卡片"], ["joined this card"]), ui(rng, k, ["2小时前"], ["2 hours ago"]), False),
                (k["asker"], ui(rng, k, ["将此卡片添加到 {l}"], ["added this card to {l}"]).format(l=lists[0]), ui(rng, k, ["昨天 16:48"],
                                                                                                    ["Yesterday 4:48 PM"]), False)]
    for who, what, when, comment in activity:
        if y + (64 if comment else 40) > my + mh - 10:
            break
        face(c, ix, y, 28, who)
        if comment:
            c.text(ix + 38, y, fit(c, who, 13, 200), 13, fg, "meta", bold=True)
            c.text(ix + 46 + c.width(fit(c, who, 13, 200), 13, True), y + 1, when, 11, grey, "time")
            c.rect(ix + 38, y + 20, iw - 38, 32, white, radius=6, outline=rule)
            c.text(ix + 48, y + 27, fit(c, what, 13, iw - 58), 13, fg, "meta")
            y += 64
        else:
            c.text(ix + 38, y + 2, fit(c, "%s %s" % (who, what), 13, iw - 40), 13, fg, "meta")
            c.text(ix + 38, y + 20, when, 11, grey, "time")
            y += 44
    # the card's buttons
    bx = mx + mw - 190
    c.text(bx, my + 70, ui(rng, k, ["添加到卡片"], ["Add to card"]), 12, grey, "chrome", bold=True)
    for j, b in enumerate(ui(rng, k, [["成员", "标签", "清单", "日期", "附件"]], [["Members", "Labels", "Checklist", "Dates", "Attachment"]])):
        c.rect(bx, my + 94 + j * 40, 164, 32, (228, 230, 234), radius=5)
        c.text(bx + 14, my + 101 + j * 40, b, 13, fg, "chrome")
    c.text(bx, my + 310, ui(rng, k, ["操作"], ["Actions"]), 12, grey, "chrome", bold=True)
    for j, b in enumerate(ui(rng, k, [["移动", "复制", "归档"]], [["Move", "Copy", "Archive"]])):
        c.rect(bx, my + 334 + j * 40, 164, 32, (228, 230, 234), radius=5)
        c.text(bx + 14, my + 341 + j * 40, b, 13, fg, "chrome")
    return c, k["truth"]


def cx_slate_photo(rng, scale, fonts):
    """The workshop's chalk slate photographed on its brick wall: the week's jobs chalked down the left with the
    cooper on each, a doodle of a cask, and on the right a note chalked to the designer with the request, signed by
    the asker under it; the haulier's dispatch sheet taped beside the slate, its driver named."""
    k = content198(rng, *novel.item(rng, SLATE198), no_size=0.15)
    brick = rng.choice([(150, 78, 56), (132, 70, 52), (164, 96, 70)])
    c = Canvas(1040, 780, scale, mix(brick, (220, 210, 196), 0.5), fonts)
    d = k["decoys"]
    for j in range(0, 780, 30):  # the courses of the wall, each offset half a brick
        for i in range(-1, 12):
            bx = i * 96 + (48 if j // 30 % 2 else 0)
            c.rect(bx + 2, j + 2, 92, 26, mix(brick, (0, 0, 0), rng.uniform(0, 0.18)))
    slate = rng.choice([(40, 46, 44), (34, 40, 48), (46, 50, 42)])
    chalk = (236, 234, 224)
    sx, sy, sw, sh = 50, 40, 700, 600
    c.rect(sx - 16, sy - 16, sw + 32, sh + 32, (116, 80, 48))
    c.rect(sx, sy, sw, sh, slate)
    for i in range(60):  # old wiping, never quite clean
        c.rect(sx + rng.uniform(0, sw - 160), sy + rng.uniform(0, sh - 30), rng.uniform(60, 160), rng.uniform(10, 30),
               mix(slate, chalk, rng.uniform(0.015, 0.04)), radius=8)
    c.rect(sx - 16, sy + sh + 16, sw + 32, 14, (96, 64, 38))
    for i, col in enumerate([(240, 240, 232), (240, 220, 120), (240, 240, 232)]):  # chalk stubs on the ledge
        c.rect(sx + 60 + i * 44, sy + sh + 10, 30, 8, col, radius=3)
    pen_text(c, CHALK198, sx + 28, sy + 22, ui(rng, k, ["本周活计"], ["THIS WEEK"]), 26, chalk, "chrome")
    c.rect(sx + 28, sy + 62, 180, 2, chalk)
    coopers = [d[1], d[2], d[4]] + others198(rng, k, 1)
    jobs = pick(rng, k, [["周一 拆修12只", "周二 烤桶 中+", "周三 装柜 24只", "周四 试水"]],
                [["Mon strip & repair 12", "Tue toast med+", "Wed load 24", "Thu water test"]])
    y = sy + 84
    for job, who in zip(jobs, coopers):
        pen_text(c, CHALK198, sx + 28, y, job, 19, chalk, "meta")
        pen_text(c, CHALK198, sx + 48, y + 30, "— " + who, 17, mix(chalk, slate, 0.15), "meta")
        y += 74
    chalk_cask(c, sx + 60, sy + sh - 190, 110, 160, chalk)
    c.rect(sx + 300, sy + 30, 2, sh - 60, mix(slate, chalk, 0.6))
    # the note
    nx, nw = sx + 326, sw - 350
    pen_text(c, CHALK198, nx, sy + 26, pick(rng, k, ["{n}（管设计的）："], ["Over to {n}, design:"]).format(n=d[0]), 20, chalk, "meta")
    y = sy + 74
    for line in in_pen(c, CHALK198, wrap, asked(rng, k, joined=True), 21, nw):
        if y > sy + sh - 130:
            break
        pen_text(c, CHALK198, nx, y, line, 21, chalk, "body")
        y += 40
    pen_text(c, CHALK198, nx, y + 4, pick(rng, k, ["谢了！"], ["Ta!"]), 20, chalk, "meta")
    sign = "— " + k["asker"]
    pen_text(c, CHALK198, nx + nw - in_pen(c, CHALK198, lambda c: c.width(sign, 21)), y + 48, sign, 21, chalk, "sender")
    for i in range(900):  # chalk does not cover the slate's grain
        c.rect(sx + rng.uniform(0, sw), sy + rng.uniform(0, sh), 1.2, 1.2, slate)
    # the dispatch sheet
    px, py, pw = 790, 90, 220
    c.rect(px + 4, py + 5, pw, 300, mix(brick, (0, 0, 0), 0.4))
    c.rect(px, py, pw, 300, (250, 250, 246))
    c.rect(px + 70, py - 10, 80, 22, (230, 222, 180))
    ink = (40, 40, 44)
    c.text(px + 16, py + 22, ui(rng, k, ["发货单"], ["DISPATCH"]), 16, ink, "chrome", bold=True)
    sheet = [ui(rng, k, ["客户：{t}"], ["To: {t}"]).format(t=pick(rng, k, *DISTILLERY198)),
             ui(rng, k, ["数量：24 只"], ["Qty: 24 casks"]),
             ui(rng, k, ["承运：{n}"], ["Haulier: {n}"]).format(n=d[3]),
             ui(rng, k, ["车牌：{p}"], ["Reg: {p}"]).format(p=ui(rng, k, ["赣G·%05d" % rng.randrange(10000, 99999)], ["SK19 " + "".join(rng.sample("HKNTVWXY", 3))])),
             ui(rng, k, ["装车：周三 7:30"], ["Loading: Wed 7:30"])]
    for j, line in enumerate(sheet):
        c.text(px + 16, py + 60 + j * 30, fit(c, line, 13, pw - 30), 13, ink, "meta")
    c.text(px + 16, py + 266, ui(rng, k, ["签收：________"], ["Signed: ________"]), 12, ink, "chrome")
    photographed(c, rng)
    return c, k["truth"]


def cx_week_invite(rng, scale, fonts):
    """A desktop calendar's week with the yard's events, one selected and its details beside the grid: its title
    and time, the tasting room, the organiser (the asker), the guests with their answers, and the description with
    the request; the event's own time is not the deadline."""
    k = content198(rng, *novel.item(rng, INVITE198))
    c = Canvas(1320, 820, scale, (255, 255, 255), fonts)
    fg, grey, rule = (32, 33, 36), (110, 112, 118), (228, 229, 232)
    accent = rng.choice([(26, 115, 232), (180, 90, 30), (40, 130, 90)])
    d = k["decoys"]
    shop = pick(rng, k, *COOPERAGE198)
    c.rect(0, 0, c.w, 60, (255, 255, 255))
    c.rect(0, 60, c.w, 1, rule)
    c.rect(20, 16, 28, 28, accent, radius=5)
    c.text(60, 18, ui(rng, k, ["日历"], ["Calendar"]), 19, fg, "chrome")
    c.text(200, 20, ui(rng, k, ["今天   <  >"], ["Today   <  >"]), 14, fg, "chrome")
    c.text(330, 18, ui(rng, k, ["2025年6月"], ["June 2025"]), 19, fg, "chrome")
    c.text_right(c.w - 70, 20, ui(rng, k, ["周"], ["Week"]), 14, fg, "chrome")
    face(c, c.w - 52, 14, 32, d[0])
    # the week
    gx, gw = 70, 820
    days = ui(rng, k, [["周一 9", "周二 10", "周三 11", "周四 12", "周五 13"]], [["Mon 9", "Tue 10", "Wed 11", "Thu 12", "Fri 13"]])
    dw = gw / len(days)
    for i, day in enumerate(days):
        c.text(gx + i * dw + 12, 74, day, 13, accent if i == 0 else grey, "time", bold=i == 0)
        c.rect(gx + i * dw, 100, 1, c.h - 100, rule)
    top, hh = 110, 70
    for i, hour in enumerate(range(8, 18)):
        yy = top + i * hh
        c.text(14, yy - 7, "%02d:00" % hour if not k["ui_en"] else "%d %s" % ((hour - 1) % 12 + 1, "AM" if hour < 12 else "PM"), 11, grey,
               "time")
        c.rect(gx, yy, gw, 1, rule)
    colours = [(214, 232, 250), (226, 242, 224), (252, 232, 210), (238, 228, 248)]
    title = capital(pick(rng, k, ["{d}的事，坐下聊", "定一下{d}"], ["Sitting down over the {d}", "Settling the {d}"]).format(d=k["deliverable"], D=capital(
        k["deliverable"])))
    events = [(0, 8.5, 1, ui(rng, k, ["车间晨会"], ["Floor stand-up"])),
              (1, 10, 1.5, ui(rng, k, ["装柜：{t}"], ["Loading: {t}"]).format(t=pick(rng, k, *DISTILLERY198))),
              (2, 14.5, 1, ui(rng, k, ["烤桶炉检修"], ["Charring oven service"])),
              (3, 9, 1, ui(rng, k, ["给{n}回电话"], ["Phone {n} about the staves"]).format(n=d[4])),
              (4, 13, 2, ui(rng, k, ["盘桶"], ["Cask count"]))]
    pick_day = rng.choice([1, 3, 4])
    pick_at = rng.choice([11.5, 15, 16])
    events.append((pick_day, pick_at, 1, title))
    for day, at, length, text in events:
        ex, ey = gx + day * dw + 4, top + (at - 8) * hh + 2
        sel = text == title
        col = accent if sel else rng.choice(colours)
        c.rect(ex, ey, dw - 8, length * hh - 4, col, radius=5)
        for j, line in enumerate(wrap(c, text, 12, dw - 24)[:2 if length > 0.9 else 1]):
            c.text(ex + 8, ey + 6 + j * 17, line, 12, (255, 255, 255) if sel else fg, "meta", bold=j == 0 and sel)
    # the details
    px = gx + gw + 24
    pw = c.w - px - 20
    c.rect(px - 12, 61, 1, c.h - 61, rule)
    y = lines_at(c, px, 80, title, 18, fg, "meta", pw, 1.4, bold=True) + 6
    daytext = days[pick_day].split()[0]
    hours = "%d:%02d" % (int(pick_at), int(pick_at % 1 * 60))
    ends = "%d:%02d" % (int(pick_at + 1), int(pick_at % 1 * 60))
    stamp = ui(rng, k, ["6月{n}日 {d} · {a} – {b}"], ["{d}, {n} June · {a} – {b}"]).format(n=9 + pick_day, d=daytext, a=hours, b=ends)
    c.text(px, y, stamp, 13, grey, "time")
    y += 26
    c.text(px, y, fit(c, ui(rng, k, ["{s} 品酒室"], ["Tasting room, {s}"]).format(s=shop), 13, pw), 13, grey, "meta")
    y += 40
    face(c, px, y, 34, k["asker"])
    c.text(px + 44, y, fit(c, k["asker"], 14, pw - 44), 14, fg, "sender", bold=True)
    c.text(px + 44, y + 20, ui(rng, k, ["组织者"], ["Organiser"]), 12, grey, "chrome")
    y += 52
    guests = [d[0], d[1], d[2], d[5]]
    answers = ui(rng, k, [["已接受", "待定", "未回复"]], [["Yes", "Maybe", "Awaiting"]])
    c.text(px, y, ui(rng, k, ["{n} 位参与者"], ["{n} guests"]).format(n=len(guests) + 1), 13, fg, "chrome", bold=True)
    y += 26
    for who in guests:
        face(c, px, y, 26, who)
        c.text(px + 36, y + 4, fit(c, who, 13, pw - 110), 13, fg, "meta")
        c.text_right(px + pw, y + 5, rng.choice(answers), 11, grey, "chrome")
        y += 34
    y += 10
    c.rect(px, y, pw, 1, rule)
    y += 16
    c.text(px, y, ui(rng, k, ["说明"], ["Description"]), 13, grey, "chrome", bold=True)
    y += 24
    text = asked(rng, k, joined=rng.random() < 0.5)
    if rng.random() < 0.6:
        text = pick(rng, k, ["今年是桶坊开张第一百年，碰头时一起定一下。\n", "酒厂的人那天也在，顺便聊。\n"],
                    ["We're a hundred years old this year; let's settle it when we meet.\n",
                     "The distillery folk are in that day too, so we can talk it over.\n"]) + text
    lines_at(c, px, y, text, 13, fg, "body", pw, 1.6)
    c.text(px, c.h - 46, ui(rng, k, ["出席？ 是 · 否 · 待定"], ["Attending?  Yes · No · Maybe"]), 13, grey, "chrome")
    return c, k["truth"]


def cx_enquiry_mail(rng, scale, fonts):
    """The website's enquiry form mailed to the cooperage, read on a phone: the subject, the form's own sender (no
    one's name), sent to the designer and a colleague; the fields in label and value rows, the customer's name
    first (the asker), her phone and mail, what she would like, its size and when by, who recommended the yard, who
    takes the delivery."""
    k = customer198(rng, *novel.item(rng, FORM198), no_size=0.15, no_deadline=0.1)
    th = gen.THEMES[rng.choice(["white", "dark", "blue"])]
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey, rule, accent = th["text"], th["grey"], th["rule"], th["link"]
    d = k["decoys"]
    shop = pick(rng, k, *COOPERAGE198)
    gen.status_bar(c, th, rng)
    c.rect(0, 28, c.w, 44, th["bg"])
    c.text(14, 39, ui(rng, k, ["< 收件箱"], ["< Inbox"]), 16, accent, "chrome")
    for i in range(3):
        c.rect(c.w - 110 + i * 36, 42, 18, 16, None, outline=accent)
    x, w = 16, c.w - 32
    subject = pick(rng, k, ["新询价：{d}", "网站留言 · {d}"], ["New enquiry: {d}", "Website enquiry · {d}"]).format(d=k["deliverable"])
    y = lines_at(c, x, 82, subject, 18, fg, "meta", w, 1.35, bold=True) + 8
    c.rect(x, y, 38, 38, accent, radius=8)
    c.text(x + 12, y + 8, "W", 17, (255, 255, 255), "chrome", bold=True)
    c.text(x + 50, y, ui(rng, k, ["网站表单"], ["Website forms"]), 15, fg, "meta", bold=True)
    c.text_right(x + w, y + 2, ui(rng, k, ["07:12"], ["7:12 AM"]), 12, grey, "time")
    c.text(x + 50, y + 21, fit(c, "noreply@%s" % COOPERAGE_MAIL198[shop], 12, w - 60), 12, grey, "meta")
    y += 46
    to = ui(rng, k, ["发给 {a}、{b}"], ["to {a}, {b}"]).format(a=d[0], b=d[1])
    c.text(x, y, fit(c, to, 12, w), 12, grey, "meta")
    y += 24
    c.rect(0, y, c.w, 1, rule)
    y += 14
    y = lines_at(c, x, y, ui(rng, k, ["{s} 网站收到一条新的询价："], ["A new enquiry came in through the {s} website:"]).format(s=shop),
                 13, fg, "meta", w) + 6
    phone = ui(rng, k, ["13%d %04d %04d"], ["07%d %03d %04d"]) % (rng.randrange(10), rng.randrange(1000), rng.randrange(10000))
    local = "".join(ch for ch in k["asker"].lower() if ch.isascii() and ch.isalpha()) or "oak%d" % rng.randrange(100, 999)
    fields = [(ui(rng, k, ["姓名"], ["Name"]), k["asker"], "sender"),
              (ui(rng, k, ["电话"], ["Phone"]), phone, "meta"),
              (ui(rng, k, ["邮箱"], ["Email"]), "%s@%s" % (local, pick(rng, k, ["163.com", "qq.com"], ["mail.com", "btinternet.com"])), "meta"),
              (ui(rng, k, ["想定做什么"], ["What can we make for you?"]), asked(rng, k, size=False, deadline=False), "body"),
              (ui(rng, k, ["尺寸"], ["Size"]), dash(k["size_text"]), "body"),
              (ui(rng, k, ["什么时候要"], ["Needed by"]), dash(due(k)), "body"),
              (ui(rng, k, ["您是怎么找到我们的"], ["How did you find us?"]), pick(rng, k, ["是{n}介绍我们来的"], ["{n} told us about you"]).format(n=d[2]),
               "meta"),
              (ui(rng, k, ["谁来收货"], ["Who takes delivery?"]), d[3], "meta")]
    c.rect(x, y, w, 1, rule)
    for label, value, role in fields:
        lines = wrap(c, value, 14, w - 20)
        h = 30 + 20 * len(lines)
        if y + h > c.h - 70:
            break
        c.text(x + 10, y + 8, label, 11, grey, "chrome")
        for j, line in enumerate(lines):
            c.text(x + 10, y + 25 + 20 * j, line, 14, fg, role)
        y += h + 6
        c.rect(x, y, w, 1, rule)
    c.rect(0, c.h - 56, c.w, 56, th["bar"])
    c.rect(0, c.h - 56, c.w, 1, rule)
    for i, label in enumerate(ui(rng, k, [["回复", "全部回复", "转发"]], [["Reply", "Reply all", "Forward"]])):
        c.text(28 + i * 124, c.h - 38, label, 13, accent, "chrome")
    return c, k["truth"]


LOOKS198 = {name[3:]: f for name, f in globals().items() if name.startswith("cx_")}


if __name__ == "__main__":
    novel.main_of(LOOKS198, "novel198.")
