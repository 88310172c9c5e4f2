#!/usr/bin/python3 -B
"""A hundred-and-eighty-first group of screens, all from rope makers and net menders (the
net loft's menders in a group chat on a phone with a tide table's card and a
photo of a torn net in it, the ropeworks' team channel on the desktop in its
compact view with each line "name: text" and the channel's pinned note and
members beside it, a salesman's mail in a two-pane webmail forwarding a
chandler's order mail under his own, the works' board of cards with one
card's detail open over it, a knot and netting makers' community thread
with a byline over the post and replies nested under it, a calendar's week
with a meeting's details open beside it, the works' web shop back office
open on a customer's order and her note, the net loft's bench photographed
with a repair docket on a clipboard and a handwritten card beside it), with
names, deliverables, asks, sizes, deadlines, labels and chatter of their own.

For evaluation only: these looks and this vocabulary are never trained or
tuned on, so the score on them is a check of how far the engine reads screens
it was not fitted to. Keep this file out of every training command; score
the set once.

  /usr/bin/python3 -B novel181.py --out DIR [--seed novel181] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel181.<look>", held out), so score.py reads the set
unchanged.
"""

import gen
import novel
from draw import Canvas
from novel import asked, capital, chip, dash, due, face, lines_at, mix, pick, wrap
from novel5 import fit, timeline, ui
from novel16 import chat_end, chat_feed, in_pen, named, pen_text, photographed
from novel157 import said_line
from novel130 import hide_under
from novel160 import line, poly

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

COMMON181 = "刘吴杨赵任覃金"
RARE181 = "索麻"
GIVEN181 = ["缆青", "纲远", "绾禾", "纫秋", "络川", "梭宁", "绪安", "纬言", "缆舒", "纲屿", "梭溪", "绾月", "络晴"]
EN_FIRST181 = ["Gracinda", "Adelino", "Deolinda", "Custodio", "Zulmira", "Belmiro", "Laurindo", "Albano"]
EN_LAST181 = ["Roper", "Twyner", "Hempseed", "Tarbuck", "Cordery", "Braidwood", "Hankin", "Corbould", "Twisleton", "Ropley"]
PINYIN181 = ["Liu Lanqing", "Wu Gangyuan", "Yang Wanhe", "Zhao Renqiu", "Ren Luochuan", "Jin Suoning"]

ASKS181 = ["想请设计帮我们编排个{d}", "{d}能不能劳烦设计出一版", "这边想要一个{d}，拜托设计了", "有个{d}想请设计搭把手"]
EN_ASKS181 = ["Could design turn out a {d}?", "We're after a {d}, if design can spare the time",
              "Would design be able to run us up a {d}?", "Could we ask design for a {d}?"]
# a customer writes to the shop about her own order
ORDER_ASKS181 = ["能请你们的设计师帮我做个{d}吗", "{d}想请你们帮忙设计", "麻烦顺带给我们设计一下{d}"]
EN_ORDER_ASKS181 = ["Could your designer make the {d}?", "I'd love you to design the {d}",
                    "Please could someone design the {d} for us"]
# notices and walls are measured large, tags and cards small, catalogues and charts as pages, posts in pixels,
# doormats in centimetres across the mat
LARGE181 = ([("宽5.4米 高0.9米", "5.4m×0.9m"), ("260×120厘米", "260cm×120cm"), ("1980×740mm", "1980mm×740mm"), ("A1 挂墙横放", "A1")],
            [("5.4 m wide by 0.9 m high", "5.4m×0.9m"), ("260 x 120 cm", "260cm×120cm"), ("1980 x 740 mm", "1980mm×740mm"),
             ("A1, on its side on the wall", "A1")])
SMALL181 = ([("59×93毫米", "59mm×93mm"), ("A7 牛皮卡纸", "A7"), ("6.8×11.5cm", "6.8cm×11.5cm"), ("44×128毫米", "44mm×128mm")],
            [("59 x 93 mm", "59mm×93mm"), ("A7, on kraft card", "A7"), ("6.8 by 11.5 cm", "6.8cm×11.5cm")])
PAGE181 = ([("A5 骑马钉 36页", "A5"), ("195×265毫米", "195mm×265mm"), ("A4 折三折", "A4")],
           [("A5, stapled, 36pp", "A5"), ("195 x 265 mm", "195mm×265mm"), ("A4, triple-folded", "A4")])
SCREEN181 = ([("1080*1388 竖图", "1080×1388"), ("1640*620 横图", "1640×620"), ("1242*2690", "1242×2690")],
             [("1080 x 1388 px", "1080×1388"), ("1640 by 620 for the website", "1640×620"), ("1242 by 2690", "1242×2690")])
MAT181 = ([("64×42厘米", "64cm×42cm"), ("78×46cm", "78cm×46cm")], [("64 x 42 cm", "64cm×42cm"), ("78 by 46 cm", "78cm×46cm")])
# what each look's asker is most likely to want, each with the sizes it is measured in
CHAT181 = [(("补网工坊修补价目牌", "修补价目"), ("price list board for the net loft", "net loft price list"), [LARGE181, PAGE181]),
           (("旧网回收箱标识", "旧网回收箱"), ("old net bin sign", "old net bin"), [LARGE181, SMALL181]),
           (("网号吊牌", "网号吊牌"), ("set of net number tags", "net number tag"), [SMALL181])]
CHANNEL181 = [(("三股绳新品海报", "三股绳新品"), ("three-strand rope launch poster", "three-strand launch"), [LARGE181, SCREEN181]),
              (("绳卷包装箱贴", "包装箱贴"), ("coil box sticker", "coil box sticker"), [SMALL181]),
              (("渔具展展位背板", "渔具展背板"), ("fishing gear show backdrop", "gear show backdrop"), [LARGE181])]
MAIL181 = [(("绳索色卡", "绳索色卡"), ("rope colour card", "rope colour card"), [SMALL181, PAGE181]),
           (("绳结展示墙", "绳结展示墙"), ("knot display wall", "knot display wall"), [LARGE181]),
           (("船具店吊卡", "船具店吊卡"), ("chandlery hang card", "chandlery hang card"), [SMALL181])]
CARD181 = [(("绳卷标牌", "绳卷标牌"), ("coil label", "coil label"), [SMALL181]),
           (("破断拉力表", "破断拉力表"), ("breaking strain chart", "breaking strain chart"), [PAGE181, LARGE181]),
           (("网店首图", "网店首图"), ("web shop front picture", "shop front picture"), [SCREEN181])]
FORUM181 = [(("绳结入门挂图", "入门挂图"), ("knots wall chart for beginners", "knots wall chart"), [LARGE181, SCREEN181]),
            (("织网体验课招募图", "织网体验课"), ("netting taster evening poster", "netting taster"), [SCREEN181, LARGE181]),
            (("绳编市集摊头牌", "摊头牌"), ("rope market stall board", "rope market stall"), [LARGE181])]
INVITE181 = [(("老绳厂参观路线图", "老绳厂参观"), ("ropewalk tour route map", "ropewalk tour"), [PAGE181, LARGE181]),
             (("厂庆纪念卡", "厂庆纪念卡"), ("centenary card", "centenary card"), [SMALL181]),
             (("制绳工序展板", "制绳工序"), ("ropemaking steps panel", "ropemaking steps"), [LARGE181])]
ORDER181 = [(("吊床礼品卡", "吊床礼品卡"), ("hammock gift card", "hammock gift card"), [SMALL181]),
            (("绳编门垫字样", "门垫字样"), ("lettering for the rope doormat", "doormat lettering"), [MAT181]),
            (("同心结卡片", "同心结卡片"), ("lovers' knot card", "lovers' knot"), [SMALL181])]
DOCKET181 = [(("补网服务告示", "补网服务告示"), ("net mending notice", "net mending notice"), [LARGE181, PAGE181]),
             (("网具登记卡", "网具登记卡"), ("gear register card", "gear register card"), [SMALL181, PAGE181]),
             (("网棚安全告示牌", "网棚安全"), ("net shed safety notice", "net shed safety"), [LARGE181])]

SIZE_FORMS181 = ["规格就{s}", "尺寸拿{s}去做", "画面放{s}"]
EN_SIZE_FORMS181 = ["sizing it at {s}", "taking it out to {s}"]
DEADLINES181 = [("开渔节前", "开渔节"), ("9月16日开海前", "9月16日开海"), ("渔船出港前", "渔船出港"), ("下周四绳市开集前", "下周四绳市开集"),
                ("秋汛大潮前", "秋汛大潮"), ("网具展开幕前", "网具展开幕")]
EN_DEADLINES181 = [("before the fleet sails", "fleet sails"), ("by 5pm on the 14th", "5pm on the 14th"),
                   ("before the boats go back out", "boats go back out"), ("ahead of Thursday's rope market", "Thursday's rope market"),
                   ("in time for the gear show", "gear show")]
DEADLINE_FORMS181 = ["{t}赶得出来就行", "{t}能定下来最好"]
EN_DEADLINE_FORMS181 = ["spliced and finished {t}", "{t}, tide permitting", "if it can be in hand {t}"]
# a customer's dates are her own, not the fleet's
ORDER_DEADLINES181 = ([("下周六婚礼前", "下周六婚礼"), ("5月3日生日前", "5月3日生日"), ("月底搬新家前", "月底搬新家")],
                      [("before the wedding on Saturday week", "wedding on Saturday week"), ("by her birthday on 3 May", "birthday on 3 May"),
                       ("before we move house at the month's end", "move house at the month's end")])
ORDER_DEADLINE_FORMS181 = (["{t}想收到", "{t}能到我手上"], ["if it could come {t}", "if it could arrive {t}"])
CHATTER181 = ["三号绞绳机又卡股了", "补网的网梭谁拿走了", "渔业社的网明早来取", "麻纱到货了，堆在二号库", "焦油锅别忘了关火"]
EN_CHATTER181 = ["Number three twister is jamming again", "Who's walked off with the netting needles?",
                 "The co-op's nets get collected first thing", "Manila yarn's in, stacked in store two", "Someone left the tar pot on"]
ACKS181 = ["好，先把绳子的照片发我", "收到，周末前出两稿", "行，我照老标签的配色改", "可以，要印多少张？"]
EN_ACKS181 = ["Sure, send me a photo of the rope", "Two drafts before the weekend", "I'll work from the old label's colours",
              "Happy to, how many are we printing?"]


person181 = novel.person_of(EN_FIRST181, EN_LAST181, PINYIN181, ["Liu", "Wu", "Jin"], RARE181, COMMON181, GIVEN181,
                            rare_share=0.02)


WORDS181 = dict(person=person181, asks=(ASKS181, EN_ASKS181), deadlines=(DEADLINES181, EN_DEADLINES181),
                size_forms=(SIZE_FORMS181, EN_SIZE_FORMS181), deadline_forms=(DEADLINE_FORMS181, EN_DEADLINE_FORMS181),
                mend=novel.as_written)


content181 = novel.content_of(WORDS181, EN_FIRST181, EN_LAST181)
order181 = novel.content_of(dict(WORDS181, asks=(ORDER_ASKS181, EN_ORDER_ASKS181), deadlines=ORDER_DEADLINES181,
                                 deadline_forms=ORDER_DEADLINE_FORMS181), EN_FIRST181, EN_LAST181)


def when181(rng, k):
    return ui(rng, k, ["刚刚", "6分钟前", "05:52", "昨天 19:34"], ["just now", "6 min ago", "5:52 AM", "Yesterday 7:34 PM"])


def others181(rng, k, n):
    """n more people of the screen (skippers, menders, customers) who are neither the asker nor a decoy."""
    return novel.others(rng, k, n, person181)


HAND181 = ("/usr/share/fonts/opentype/noto/NotoSerifCJK-Medium.ttc", 2, "/usr/share/fonts/opentype/noto/NotoSerifCJK-Medium.ttc", 2)
LOFT181 = (["东礁补网社", "沙埕网具坊"], ["Saltcote Net Loft", "Pennock Quay Net Menders"])
WORKS181 = (["麻湾制绳厂", "长廊绳业"], ["Hempstead Ropeworks", "Longwalk Rope Company"])
WORKS_MAIL181 = {"麻湾制绳厂": "mawan-rope.cn", "长廊绳业": "changlang-shengye.cn", "Hempstead Ropeworks": "hempsteadropeworks.co.uk",
                 "Longwalk Rope Company": "longwalkrope.co.uk"}
SHOPS181 = {"海泰船具店": "haitai-chuanju.cn", "北埠渔需商行": "beibu-yuxu.cn", "Quayside Chandlery": "quaysidechandlery.co.uk",
            "Harbour Stores & Tackle": "harbourstores.co.uk"}
HARBOUR181 = (["石浦港", "沙埕港"], ["Saltcote harbour", "Pennock quay"])
BOATS181 = (["兴渔号", "海丰六号", "福顺号", "金沙号", "远鹰号"], ["Good Intent", "Provider", "Brighter Dawn", "Boy Andrew", "Sea Harvest"])
TWINE, HEMP, TAR = (46, 120, 84), (196, 164, 112), (60, 48, 40)


# ---------------------------------------------------------------- what the trade's pictures are drawn with

def netting(c, x, y, w, h, twine, mesh=16, hole=None, width=1.2, heap=False):
    """Diamond mesh over a box: twine running down each way at a slant, knotted where it crosses; hole (cx, cy, r)
    leaves a torn gap with loose ends; heap keeps only the oval in the box, as a net lies piled on a bench."""
    def shows(px, py):
        if hole and (px - hole[0]) ** 2 + (py - hole[1]) ** 2 <= hole[2] ** 2:
            return False
        return not heap or ((px - x - w / 2) / (w / 2)) ** 2 + ((py - y - h / 2) / (h / 2)) ** 2 <= 1

    step = mesh / 2
    for sign in (1, -1):
        a = -h
        while a < w + h:
            lo, hi = (max(0, -a), min(h, w - a)) if sign > 0 else (max(0, a - w), min(h, a))
            t = lo
            while t < hi:
                t1 = min(hi, t + step)
                x0, y0 = x + a + sign * t, y + t
                x1, y1 = x + a + sign * t1, y + t1
                if shows((x0 + x1) / 2, (y0 + y1) / 2):
                    line(c, [(x0, y0), (x1, y1)], twine, width)
                t = t1
            a += mesh
    for q in range(int(2 * h / mesh) + 1):  # the knots, where the two ways cross
        ky = y + q * mesh / 2
        for p in range(q % 2, int(2 * (w + h) / mesh) + 2, 2):
            kx = x - h + p * mesh / 2
            if x <= kx <= x + w and shows(kx, ky):
                c.circle(kx - 1.5, ky - 1.5, 3, mix(twine, (0, 0, 0), 0.3))


def coil(c, x, y, d, rope, behind):
    """A coil of rope seen from above, its turns a shade apart round the hole in the middle."""
    for i in range(7):
        inset = d * 0.36 * i / 7
        c.circle(x + inset, y + inset, d - 2 * inset, mix(rope, (0, 0, 0), 0.22) if i % 2 else rope)
    c.circle(x + d * 0.36, y + d * 0.36, d * 0.28, behind)


def needle(c, x, y, length, colour):
    """A netting needle lying flat: pointed at one end, the tongue cut in it, the twine wound on."""
    w = length * 0.16
    poly(c, [(x, y + w / 2), (x + length * 0.2, y), (x + length, y), (x + length, y + w), (x + length * 0.2, y + w)], colour)
    dark = mix(colour, (0, 0, 0), 0.35)
    line(c, [(x + length * 0.3, y + w / 2), (x + length * 0.55, y + w / 2)], dark, 2)
    for i in range(6):
        line(c, [(x + length * (0.6 + i * 0.05), y + 1), (x + length * (0.62 + i * 0.05), y + w - 1)], TWINE, 1.6)


# ---------------------------------------------------------------- looks

def cx_menders_chat(rng, scale, fonts):
    """The net loft's menders in a group chat on a phone: the foreman @-mentioning a mender about a boat's net, a
    tide table someone shares in, chatter, then the asker (her name over her bubbles), with a photo of a torn net
    now and then, and the request; a mender answers quoting her; the phone's owner writes on the right, unnamed.
    The oldest messages scroll away when the request would not fit."""
    k = content181(rng, *novel.item(rng, CHAT181))
    _, th = gen.theme(rng)
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey = th["text"], th["grey"]
    d = k["decoys"]
    loft = pick(rng, k, *LOFT181)
    gen.status_bar(c, th, rng)
    title = ui(rng, k, ["{l}补网班(%d)"], ["{l} (%d)"]).format(l=loft) % rng.randrange(9, 34)
    gen.title_bar(c, th, rng, 28, fit(c, title, 17, 240), "chrome")
    pieces = asked(rng, k, joined=rng.random() < 0.5).split("\n")
    harbour = pick(rng, k, *HARBOUR181)
    boat = pick(rng, k, *BOATS181)
    tides = (ui(rng, k, ["今日潮汐 · {h}"], ["Today's tides · {h}"]).format(h=harbour),
             [(ui(rng, k, ["高潮"], ["High"]), "05:12", "4.1m"), (ui(rng, k, ["低潮"], ["Low"]), "11:38", "0.7m"),
              (ui(rng, k, ["高潮"], ["High"]), "17:46", "4.3m")])
    items = [("time", ui(rng, k, ["周一 06:35"], ["Mon 6:35 AM"]), "time"),
             (d[1], "@%s %s" % (d[2], pick(rng, k, ["今天先补{b}那张拖网，网囊破了两处", "{b}的网下午送来，你接一下"],
                                            ["you're on the {b}'s trawl first, cod end's torn twice", "the {b}'s net comes in after lunch, "
                                             "can you take it"]).format(b=boat)), "meta"),
             (d[4], "tides", "meta"),
             (d[2], pick(rng, k, CHATTER181, EN_CHATTER181), "meta"),
             ("time", ui(rng, k, ["07:55", "08:20", "刚刚"], ["7:55 AM", "8:20 AM", "just now"]), "time")]
    if rng.random() < 0.6:
        items.append((k["asker"], "net", "meta"))
    items.append((k["asker"], pick(rng, k, ["上回的是手写的，看着不太像样", "船上的人老来问，该弄个正式的了"],
                                   ["Last time's was hand-lettered and it showed", "The skippers keep asking, time we had a proper one"]),
                  "meta"))
    items += [(k["asker"], p, "body") for p in pieces]
    items.append((d[3], ui(rng, k, ["「{n}：{q}」\n"], ["\"{n}: {q}\"\n"]).format(n=k["asker"], q=fit(c, pieces[0], 11, 150))
                  + pick(rng, k, ACKS181, EN_ACKS181), "quote"))
    items.append(("me", pick(rng, k, ["我来弄，周三给你们看", "行，今晚先排一版"], ["Leave it with me, Wednesday for a first look",
                                                                    "Sketching it tonight"]), "meta"))
    quay = mix(th["other"], (120, 120, 116), 0.5)

    def photo(c, name, text, role, y):
        c.rect(56, y, 210, 140, quay, radius=6)
        netting(c, 60, y + 4, 202, 132, TWINE, 14, hole=(150, y + 66, 26))
        return y + 152

    def tide_card(c, name, text, role, y):
        w = 250
        c.rect(56, y, w, 126, th["other"], radius=8)
        c.rect(56, y, w, 34, mix(th["other"], th["accent"], 0.22), radius=8)
        c.text(68, y + 9, fit(c, tides[0], 12, w - 24), 12, fg, "chrome", bold=True)
        for j, (lab, at, height) in enumerate(tides[1]):
            c.text(68, y + 46 + j * 24, lab, 12, grey, "chrome")
            c.text(130, y + 46 + j * 24, at, 12, fg, "meta")
            c.text_right(56 + w - 14, y + 46 + j * 24, height, 12, fg, "meta")
        return y + 138

    def feed(c, items, y):
        return chat_feed(c, items, y, th, d[0], k["asker"], special={"net": photo, "tides": tide_card})

    chat_end(c, rng, k, th, feed, items)
    return c, k["truth"]


def cx_works_channel(rng, scale, fonts):
    """The ropeworks' team channel on the desktop in its compact view, each message one "name: text" after its time:
    yesterday's few lines about another job, then today's chatter, someone @-mentioning another about a load, the
    asker's words (her name before each of them, one time for the run) with the request, the designer's answer
    @-mentioning her; the channels and direct messages down the left with the signed-in user at the foot; the
    channel's pinned note and its members (their jobs beside them) down the right."""
    k = content181(rng, *novel.item(rng, CHANNEL181))
    dark = rng.random() < 0.35
    if dark:
        bg, side, fg, grey, rule, side_fg = (27, 29, 33), (19, 20, 24), (220, 222, 226), (140, 145, 154), (50, 53, 58), (200, 204, 210)
    else:
        bg, fg, grey, rule = (255, 255, 255), (29, 28, 29), (110, 110, 116), (226, 226, 228)
        side, side_fg = rng.choice([((63, 30, 66), (230, 222, 232)), ((24, 70, 92), (220, 232, 240)), ((52, 58, 64), (226, 228, 230))])
    accent = rng.choice([(18, 100, 163), (0, 122, 90), (160, 70, 20)])
    c = Canvas(1280, 780, scale, bg, fonts)
    d = k["decoys"]
    works = pick(rng, k, *WORKS181)
    # the channels
    sw = 240
    c.rect(0, 0, sw, c.h, side)
    c.text(18, 18, fit(c, works, 16, sw - 36), 16, side_fg, "chrome", bold=True)
    c.rect(0, 54, sw, 1, mix(side, side_fg, 0.2))
    c.text(18, 70, ui(rng, k, ["频道"], ["Channels"]), 12, mix(side, side_fg, 0.7), "chrome")
    chans = ui(rng, k, [["绞绳车间", "补网", "发货", "设计需求", "闲聊"]], [["twisting-floor", "net-loft", "dispatch", "design-asks", "tea-room"]])
    here = 3
    for i, ch in enumerate(chans):
        yy = 96 + i * 30
        if i == here:
            c.rect(8, yy - 6, sw - 16, 31, mix(side, accent, 0.7), radius=5)
        c.text(22, yy, "# " + ch, 14, side_fg, "chrome", bold=i == here)
    c.text(18, 262, ui(rng, k, ["私信"], ["Direct messages"]), 12, mix(side, side_fg, 0.7), "chrome")
    for i, who in enumerate([d[1], d[4]] + others181(rng, k, 2)):
        face(c, 20, 286 + i * 32, 20, who, square=True)
        c.text(50, 288 + i * 32, fit(c, who, 13, sw - 70), 13, side_fg, "meta")
    face(c, 18, c.h - 52, 32, d[5], square=True)
    c.text(60, c.h - 52, fit(c, d[5], 13, sw - 80), 13, side_fg, "meta", bold=True)
    c.text(60, c.h - 32, ui(rng, k, ["● 在线"], ["● Active"]), 11, (60, 180, 100), "chrome")
    # the channel
    mx = sw + 24
    px = c.w - 300
    mw = px - mx - 24
    name = chans[here]
    c.text(mx, 16, "# " + name, 17, fg, "chrome", bold=True)
    c.text(mx, 40, fit(c, ui(rng, k, ["设计活儿都发这里，写清尺寸和日子"], ["Design jobs go here, with the size and the date"]), 12, mw),
           12, grey, "chrome")
    c.text_right(px - 24, 18, ui(rng, k, ["成员 %d"], ["%d members"]) % rng.randrange(9, 40), 12, grey, "chrome")
    c.rect(sw, 64, px - sw, 1, rule)
    sep = ": " if k["ui_en"] else "："
    before = [(d[4], pick(rng, k, ["发货单的新模板改好了吗？", "展会的邀请函谁在跟？"], ["Is the new dispatch note template done?",
                                                                       "Who's chasing the gear show invites?"]), "meta"),
              (d[0], pick(rng, k, ["改好了，放共享盘了", "我在弄，周五给"], ["Done, it's on the shared drive", "Mine, Friday"]), "meta"),
              (others181(rng, k, 1)[0], pick(rng, k, ["找到了，谢谢", "收到"], ["Ta, found it", "Lovely"]), "meta")]
    rows = [(d[2], pick(rng, k, CHATTER181, EN_CHATTER181), "meta"),
            (d[1], "@%s %s" % (d[3], pick(rng, k, ["那批十二毫米的尼龙绳今天打包发走", "二百米的马尼拉绳卷放门口了"],
                                            ["the 12 mm nylon goes out on today's van", "the 200 m manila coils are by the door"])), "meta"),
            (k["asker"], pick(rng, k, ["上回那版是供应商给的，跟我们的东西不搭", "客户问了好几回了，这次得弄像样点"],
                              ["Last time we used the supplier's one and it didn't look like us", "Customers keep asking, so let's do "
                               "it properly this time"]), "meta")]
    rows += [(k["asker"], p, "body") for p in asked(rng, k, joined=rng.random() < 0.5).split("\n")]
    rows.append((d[0], "@%s %s" % (k["asker"], pick(rng, k, ACKS181, EN_ACKS181)), "meta"))
    if rng.random() < 0.5:
        rows.append((d[2], pick(rng, k, ["顺便把去年的也更新下？", "我这有几张车间的照片可以用"], ["Update last year's while you're at it?",
                                                                         "I've some photos of the floor you can use"]), "meta"))

    def day_rule(y, day):
        c.rect(mx, y + 8, mw, 1, rule)
        c.rect(mx + (mw - c.width(day, 12) - 24) / 2, y, c.width(day, 12) + 24, 18, bg)
        c.text(mx + (mw - c.width(day, 12)) / 2, y + 1, day, 12, grey, "time", bold=True)
        return y + 34

    def said_rows(y, rows, start, end):  # one time for a run of one person's lines
        minutes = sorted(rng.sample(range(start, end), len(rows)))
        for i, (who, text, role) in enumerate(rows):
            if i and who == rows[i - 1][0]:
                minutes[i] = minutes[i - 1]
            if y > c.h - 120:
                break
            c.text(mx, y + 1, "%d:%02d" % (minutes[i] // 60, minutes[i] % 60), 11, grey, "time")
            y = said_line(c, mx + 56, y, who, text, 14, fg, role, mw - 56, sep, k["asker"]) + 10
        return y

    y = said_rows(day_rule(84, ui(rng, k, ["昨天"], ["Yesterday"])), before, 15 * 60, 17 * 60) + 8
    said_rows(day_rule(y, ui(rng, k, ["今天"], ["Today"])), rows, 7 * 60, 11 * 60)
    # the composer
    c.rect(mx, c.h - 84, mw, 60, bg, radius=8, outline=rule)
    c.text(mx + 16, c.h - 64, ui(rng, k, ["发消息到 # {c}"], ["Message # {c}"]).format(c=name), 13, grey, "chrome")
    # the details
    c.rect(px, 0, 1, c.h, rule)
    x, w = px + 22, c.w - px - 44
    c.text(x, 18, ui(rng, k, ["频道详情"], ["Channel details"]), 15, fg, "chrome", bold=True)
    c.text(x, 62, ui(rng, k, ["置顶"], ["Pinned"]), 12, grey, "chrome", bold=True)
    pin = pick(rng, k, ["新价目表已经更新，旧的别再发给客户了", "发货前记得拍绳卷标签"], ["New price list is up, don't send customers the old one",
                                                                "Photograph the coil labels before dispatch"])
    lines = wrap(c, pin, 13, w - 24)
    c.rect(x, 84, w, 44 + 20 * len(lines), mix(bg, (250, 200, 60), 0.14), radius=6)
    c.text(x + 12, 92, fit(c, d[4], 12, w - 110), 12, fg, "meta", bold=True)
    c.text_right(x + w - 12, 93, when181(rng, k), 11, grey, "time")
    for j, ln in enumerate(lines):
        c.text(x + 12, 114 + 20 * j, ln, 13, fg, "meta")
    y = 150 + 20 * len(lines)
    c.text(x, y, ui(rng, k, ["成员"], ["Members"]), 12, grey, "chrome", bold=True)
    jobs = ui(rng, k, [["设计", "车间主任", "销售", "补网", "仓库"]], [["Design", "Floor foreman", "Sales", "Net loft", "Stores"]])
    y += 26
    for who, job in zip([d[0], d[1], d[2], d[3], d[4]], jobs):
        face(c, x, y, 28, who, square=True)
        c.text(x + 38, y, fit(c, who, 13, w - 40), 13, fg, "meta")
        c.text(x + 38, y + 18, job, 11, grey, "chrome")
        y += 42
    return c, k["truth"]


def cx_buyer_forward(rng, scale, fonts):
    """A salesman's mail in a two-pane webmail, read by the designer: the list of mail (others' round the selected
    one), the reading pane with the asker as sender, to the designer, cc a colleague; the request with his signature,
    and under it the chandler's order mail he forwards with its own From, date, subject and signature."""
    k = content181(rng, *novel.item(rng, MAIL181), no_size=0.1)
    c = Canvas(1280, 860, scale, (255, 255, 255), fonts)
    fg, grey, rule = (32, 33, 36), (95, 99, 104), (225, 227, 231)
    accent = rng.choice([(11, 87, 208), (180, 40, 60), (16, 110, 90)])
    d = k["decoys"]
    me = d[0]
    works = pick(rng, k, *WORKS181)
    domain = WORKS_MAIL181[works]
    shop = pick(rng, k, list(SHOPS181)[:2], list(SHOPS181)[2:])
    buyer = d[3]
    c.rect(0, 0, c.w, 58, (246, 248, 252))
    c.text(22, 17, ui(rng, k, ["邮箱"], ["Mail"]), 19, accent, "chrome", bold=True)
    c.rect(200, 10, 560, 38, (234, 238, 244), radius=19)
    c.text(228, 20, ui(rng, k, ["搜索邮件"], ["Search mail"]), 14, grey, "chrome")
    face(c, c.w - 50, 13, 32, me)
    c.text_right(c.w - 60, 20, me, 13, grey, "meta")
    # the list
    lw = 380
    c.rect(lw, 58, 1, c.h - 58, rule)
    c.rect(0, 58, c.w, 1, rule)
    c.text(22, 74, ui(rng, k, ["收件箱"], ["Inbox"]), 15, fg, "chrome", bold=True)
    c.text_right(lw - 20, 76, ui(rng, k, ["%d 封未读"], ["%d unread"]) % rng.randrange(2, 12), 12, grey, "chrome")
    bsubj = pick(rng, k, ["{s}春季补货", "{s} 订货单"], ["Spring order from {s}", "{s}: stock order"]).format(s=shop)
    subject = ui(rng, k, ["转发：{s}"], ["Fwd: {s}"]).format(s=bsubj)
    rows = [(d[4], pick(rng, k, ["二号绞绳机保养单", "绞绳车间排班"], ["Twister two service sheet", "Twisting floor rota"])),
            (k["asker"], subject),
            (d[5], pick(rng, k, ["展会展位确认", "麻纱到货通知"], ["Gear show stand confirmed", "Manila yarn delivery note"])),
            (others181(rng, k, 1)[0], pick(rng, k, ["样绳收到了，谢谢", "能寄一份色卡吗"], ["Samples arrived, thanks", "Could you post us a card?"])),
            (d[2], pick(rng, k, ["三月麻纱对账单", "仓库盘点结果"], ["March yarn statement", "Stock take results"]))]
    more = others181(rng, k, 3)
    rows += [(more[0], pick(rng, k, ["渔具展参展手册"], ["Gear show exhibitor pack"])),
             (more[1], pick(rng, k, ["回复：麻绳报价"], ["Re: manila prices"])),
             (more[2], pick(rng, k, ["新版安全规程，请签收"], ["New safety rules, please sign"]))]
    stamps = ui(rng, k, [["10:20", "10:02", "08:15", "昨天", "周一", "3月7日", "3月6日", "3月5日"]],
                [["10:20", "10:02", "8:15", "Yesterday", "Mon", "7 Mar", "6 Mar", "5 Mar"]])
    y = 108
    for i, (who, subj) in enumerate(rows):
        sel = who == k["asker"]
        if sel:
            c.rect(0, y - 10, lw, 78, mix((255, 255, 255), accent, 0.1))
            c.rect(0, y - 10, 4, 78, accent)
        face(c, 18, y, 30, who)
        c.text(58, y, fit(c, who, 13, lw - 150), 13, fg, "meta", bold=sel)
        c.text_right(lw - 16, y + 1, stamps[i], 11, grey, "time")
        c.text(58, y + 20, fit(c, subj, 12, lw - 80), 12, fg, "meta")
        c.text(58, y + 39, fit(c, pick(rng, k, ["你好，下面是……", "各位，附件请查收"], ["Hi, see below…", "Please find attached…"]), 12, lw - 80),
               12, grey, "meta")
        c.rect(0, y + 67, lw, 1, rule)
        y += 78
    # the reading pane
    x = lw + 34
    w = c.w - x - 34
    c.text(x, 76, fit(c, subject, 19, w), 19, fg, "meta", bold=True)
    face(c, x, 116, 40, k["asker"])
    local = rng.choice(["sales", "orders", "trade"])
    c.text(x + 52, 114, k["asker"], 14, fg, "sender", bold=True)
    c.text(x + 58 + c.width(k["asker"], 14, True), 115, "<%s@%s>" % (local, domain), 12, grey, "meta")
    cc = ui(rng, k, ["发给 我，抄送 {n}"], ["to me, cc {n}"]).format(n=d[1])
    c.text(x + 52, 136, fit(c, cc, 12, w - 60), 12, grey, "meta")
    c.text_right(x + w, 116, ui(rng, k, ["3月11日 周二 10:02"], ["Tue 11 Mar, 10:02"]), 12, grey, "time")
    c.rect(x, 170, w, 1, rule)
    y = 188
    y = lines_at(c, x, y, pick(rng, k, ["{n}，你好：", "{n}："], ["Hi {n},", "Morning {n},"]).format(n=me), 14, fg, "meta", w) + 4
    context = pick(rng, k, ["{s}又来订货了（邮件在下面），他们想把我们的绳子摆得显眼点。", "下面是{s}的订单，量比去年大，店里想多做点宣传。"],
                   ["{s} have ordered again (their mail is below) and want our rope to stand out in the shop.",
                    "See {s}'s order underneath: bigger than last year, and they'd like something to show it off."]).format(s=shop)
    y = lines_at(c, x, y, context, 14, fg, "meta", w, 1.6) + 4
    y = lines_at(c, x, y, asked(rng, k, joined=rng.random() < 0.6), 14, fg, "body", w, 1.6) + 10
    y = lines_at(c, x, y, pick(rng, k, ["谢谢！"], ["Thanks,"]), 14, fg, "meta", w)
    c.text(x, y, k["asker"], 14, fg, "sender", bold=True)
    c.text(x, y + 21, fit(c, ui(rng, k, ["{w} · 销售"], ["Sales · {w}"]).format(w=works), 12, w), 12, grey, "meta")
    y += 58
    c.text(x, y, ui(rng, k, ["---------- 转发的邮件 ----------"], ["---------- Forwarded message ----------"]), 12, grey, "quote")
    y += 24
    bmail = rng.choice(["caigou", "orders", "buying"]) + "@" + SHOPS181[shop]
    fields = ui(rng, k, [("发件人：", "日期：", "主题：", "收件人：")], [("From: ", "Date: ", "Subject: ", "To: ")])
    vals = ["%s <%s>" % (buyer, bmail), ui(rng, k, ["2025年3月10日 16:25"], ["Mon, 10 Mar 2025 at 16:25"]), bsubj,
            "%s <%s@%s>" % (k["asker"], local, domain)]
    for label, value in zip(fields, vals):
        c.text(x, y, fit(c, label + value, 12, w), 12, grey, "quote")
        y += 19
    y += 10
    said = pick(rng, k, ["你好，春季我们想补三股麻绳和编织绳，12毫米和16毫米各两百卷，颜色照上次的。店里打算开辟一面专门放你们绳子的墙，"
                         "有什么宣传的东西也一起寄来吧。谢谢！"],
                ["Hello, for spring we'd like three-strand and braid again, two hundred coils each of 12 mm and 16 mm, same "
                 "colours as last time. We're giving your rope a wall of its own in the shop, so send anything you have to "
                 "go with it. Thanks!"])
    top = y
    for ln in wrap(c, said, 13, w - 20):
        if y + 22 > c.h - 30:
            break
        c.text(x + 14, y, ln, 13, grey, "quote")
        y += 20
    if y + 24 < c.h - 20:
        c.text(x + 14, y + 4, fit(c, "%s · %s" % (buyer, shop), 13, w - 20), 13, grey, "quote")
        y += 26
    c.rect(x, top - 2, 3, y - top, mix((255, 255, 255), accent, 0.4))
    y += 30
    for b in ui(rng, k, [["回复", "全部回复", "转发"]], [["Reply", "Reply all", "Forward"]]):
        if y + 40 > c.h:
            break
        bw = c.width(b, 13) + 40
        c.rect(x, y, bw, 36, (255, 255, 255), radius=18, outline=(190, 194, 200))
        c.text(x + 20, y + 9, b, 13, fg, "chrome")
        x += bw + 12
    return c, k["truth"]


def cx_task_card(rng, scale, fonts):
    """The works' board of cards, one card's detail open over it: the card's title and list, its members and labels,
    its finished-size and due-date fields, the description with the request, a photo attached, and the activity
    under it (a comment @-mentioning someone, a move between lists, a member joining, and at the foot the asker
    creating the card); the board's columns behind, dimmed, with other cards and their members, what the card
    covers of them dropped from what the canvas keeps."""
    k = content181(rng, *novel.item(rng, CARD181), no_size=0.1, no_deadline=0.1)
    c = Canvas(1320, 840, scale, (0, 0, 0), fonts)
    d = k["decoys"]
    board = rng.choice([(0, 101, 140), (90, 60, 150), (20, 120, 90), (176, 80, 40)])
    dim = 0.55
    c.rect(0, 0, c.w, c.h, mix(board, (0, 0, 0), dim))
    shade = mix((255, 255, 255), (0, 0, 0), dim)
    dim_fg = mix((40, 40, 44), (0, 0, 0), dim)
    c.text(20, 14, ui(rng, k, ["绳厂物料看板"], ["Print & web jobs"]), 17, shade, "chrome", bold=True)
    cols = ui(rng, k, [["需求池", "待设计", "设计中", "待确认", "已完成"]], [["Asks", "To design", "Designing", "Checking", "Done"]])
    fillers = pick(rng, k, [["发货单模板", "展会邀请函", "学徒工牌", "官网绳径对照表", "名片加印", "仓库指示牌", "样绳卡套"]],
                   [["Dispatch note template", "Gear show invite", "Apprentice name badges", "Rope diameter table", "Business cards reprint",
                     "Store signs", "Sample card sleeve"]])
    for i, col in enumerate(cols):
        x = 16 + i * 262
        c.rect(x, 56, 250, c.h - 72, mix((238, 240, 244), (0, 0, 0), dim), radius=10)
        c.text(x + 14, 68, col, 13, dim_fg, "chrome", bold=True)
        y = 98
        for j in range(rng.randrange(2, 5)):
            c.rect(x + 8, y, 234, 72, shade, radius=8)
            c.text(x + 18, y + 10, fit(c, rng.choice(fillers), 13, 210), 13, dim_fg, "chrome")
            face(c, x + 206, y + 40, 22, rng.choice([d[2], d[4], d[5]] + others181(rng, k, 1)))
            y += 82
    # the card
    mx, my, mw, mh = 250, 34, 820, c.h - 54
    hide_under(c, mx, my, mw, mh)
    c.rect(mx, my, mw, mh, (244, 245, 247), radius=12)
    fg, grey, rule = (23, 43, 77), (94, 108, 132), (220, 223, 228)
    x, w = mx + 28, 560
    c.text_right(mx + mw - 20, my + 16, "×", 20, grey, "chrome")
    title = fit(c, capital(k["deliverable"]), 20, w)
    c.text(x, my + 22, title, 20, fg, "meta", bold=True)
    c.text(x, my + 54, ui(rng, k, ["在列表 {l} 中"], ["in list {l}"]).format(l=cols[1]), 12, grey, "chrome")
    y = my + 86
    c.text(x, y, ui(rng, k, ["成员"], ["Members"]), 12, grey, "chrome", bold=True)
    c.text(x + 220, y, ui(rng, k, ["标签"], ["Labels"]), 12, grey, "chrome", bold=True)
    members = [d[0], d[1]]
    for i, m in enumerate(members):
        face(c, x + i * 34, y + 22, 30, m)
    c.text(x, y + 58, fit(c, "%s, %s" % tuple(members) if k["ui_en"] else "%s、%s" % tuple(members), 12, 200), 12, fg, "meta")
    web = "网店" in k["truth"]["title_key"] or "shop" in k["truth"]["title_key"]
    xx = chip(c, x + 220, y + 24, ui(rng, k, [["印刷", "网店"][web]], [["Print", "Web"][web]]), 12, (255, 255, 255), (80, 160, 90), "chrome")
    chip(c, xx, y + 24, ui(rng, k, ["客户要"], ["Customer"]), 12, (255, 255, 255), (200, 120, 30), "chrome")
    y += 92
    for i, (label, value) in enumerate(zip(ui(rng, k, [["成品尺寸", "截止日期"]], [["Finished size", "Due date"]]),
                                           (k["size_text"], due(k)))):
        fx = x + i * 290
        c.text(fx, y, label, 12, grey, "chrome", bold=True)
        c.rect(fx, y + 20, 270, 32, (255, 255, 255), radius=4, outline=rule)
        c.text(fx + 10, y + 27, fit(c, dash(value), 13, 250), 13, fg, "body")
    y += 72
    c.text(x, y, ui(rng, k, ["描述"], ["Description"]), 15, fg, "chrome", bold=True)
    text = asked(rng, k, size=False, deadline=False)
    lines = wrap(c, text, 14, w - 28)[:3]
    c.rect(x, y + 28, w, 26 + 22 * len(lines), (255, 255, 255), radius=6, outline=rule)
    for j, ln in enumerate(lines):
        c.text(x + 14, y + 40 + 22 * j, ln, 14, fg, "body")
    y += 28 + 26 + 22 * len(lines) + 24
    c.text(x, y, ui(rng, k, ["附件"], ["Attachments"]), 15, fg, "chrome", bold=True)
    c.rect(x, y + 30, 80, 56, mix(HEMP, (255, 255, 255), 0.4), radius=4)
    coil(c, x + 18, y + 36, 44, HEMP, mix(HEMP, (255, 255, 255), 0.4))
    c.text(x + 96, y + 34, ui(rng, k, ["样绳照片.jpg"], ["rope-sample.jpg"]), 13, fg, "meta", bold=True)
    c.text(x + 96, y + 56, ui(rng, k, ["3月9日添加 · 删除"], ["Added 9 Mar · Delete"]), 11, grey, "chrome")
    y += 110
    c.text(x, y, ui(rng, k, ["活动"], ["Activity"]), 15, fg, "chrome", bold=True)
    y += 30
    face(c, x, y, 30, d[5])
    c.rect(x + 40, y, w - 40, 32, (255, 255, 255), radius=6, outline=rule)
    c.text(x + 52, y + 8, ui(rng, k, ["写评论…"], ["Write a comment…"]), 13, grey, "chrome")
    y += 48
    stamp = ui(rng, k, ["3月{d}日 {h}:{m:02d}"], ["{d} Mar, {h}:{m:02d}"])
    times = [stamp.format(d=12 - i, h=rng.randrange(8, 18), m=rng.randrange(60)) for i in range(4)]
    face(c, x, y, 30, d[1])
    c.text(x + 40, y, d[1], 13, fg, "meta", bold=True)
    c.text(x + 48 + c.width(d[1], 13, True), y + 1, times[0], 11, grey, "time")
    note = "@%s %s" % (d[3], pick(rng, k, ["绳子的实拍照片在共享盘", "上面的数字让车间再核一遍"],
                                      ["photos of the rope are on the shared drive", "get the floor to check the figures on it"]))
    c.rect(x + 40, y + 22, w - 40, 34, (255, 255, 255), radius=6, outline=rule)
    c.text(x + 52, y + 30, fit(c, note, 13, w - 64), 13, fg, "meta")
    y += 72
    events = [(d[2], ui(rng, k, ["将此卡片从 {a} 移动到 {b}"], ["moved this card from {a} to {b}"]).format(a=cols[0], b=cols[1]), times[1]),
              (d[0], ui(rng, k, ["加入了此卡片"], ["joined this card"]), times[2]),
              (k["asker"], ui(rng, k, ["创建了此卡片，添加到 {a}"], ["created this card in {a}"]).format(a=cols[0]), times[3])]
    for who, what, when in events:
        face(c, x, y, 30, who)
        lead = "%s %s" % (who, what)
        named(c, x + 40, y, fit(c, lead, 13, w - 40), k["asker"], 13, fg, "meta")
        c.text(x + 40, y + 20, when, 11, grey, "time")
        y += 48
    # the card's buttons
    bx = mx + mw - 200
    c.text(bx, my + 86, ui(rng, k, ["添加到卡片"], ["Add to card"]), 12, grey, "chrome", bold=True)
    for i, b in enumerate(ui(rng, k, [["成员", "标签", "清单", "日期", "附件"]], [["Members", "Labels", "Checklist", "Dates", "Attachment"]])):
        c.rect(bx, my + 110 + i * 40, 172, 32, (228, 230, 234), radius=4)
        c.text(bx + 14, my + 117 + i * 40, b, 13, fg, "chrome")
    c.text(bx, my + 330, ui(rng, k, ["操作"], ["Actions"]), 12, grey, "chrome", bold=True)
    for i, b in enumerate(ui(rng, k, [["移动", "复制", "归档"]], [["Move", "Copy", "Archive"]])):
        c.rect(bx, my + 354 + i * 40, 172, 32, (228, 230, 234), radius=4)
        c.text(bx + 14, my + 361 + i * 40, b, 13, fg, "chrome")
    return c, k["truth"]


def cx_knot_forum(rng, scale, fonts):
    """A knot and netting makers' community thread: the post with its votes beside it and its byline over it (the
    asker), the title and a flair, the words with the request; under it the replies nested, the design volunteer's
    answering her, another's answering him, a third's question @-mentioning someone, members cheering it on; the
    community's card with its moderators and its rules on the right, the signed-in member at the top."""
    k = content181(rng, *novel.item(rng, FORUM181))
    c = Canvas(1200, 900, scale, (234, 237, 240), fonts)
    fg, grey, rule = (26, 28, 32), (98, 104, 114), (214, 218, 224)
    accent = rng.choice([(200, 76, 20), (30, 90, 170), (12, 120, 110)])
    d = k["decoys"]
    white = (255, 255, 255)
    c.rect(0, 0, c.w, 56, white)
    c.rect(0, 56, c.w, 1, rule)
    c.circle(20, 12, 32, accent)
    c.text(62, 16, ui(rng, k, ["结网人社区"], ["Knot & Net Commons"]), 18, fg, "chrome", bold=True)
    c.rect(360, 10, 420, 36, (240, 242, 245), radius=18)
    c.text(384, 19, ui(rng, k, ["搜索社区"], ["Search"]), 13, grey, "chrome")
    face(c, c.w - 48, 12, 32, d[5])
    c.text_right(c.w - 58, 19, d[5], 13, fg, "meta")
    group = ui(rng, k, ["n/补网与织网"], ["n/netmaking"])
    mx, mw = 30, 800
    # the post
    parts = asked(rng, k, joined=rng.random() < 0.5)
    if "摊" in k["truth"]["title_key"] or "stall" in k["truth"]["title_key"]:
        context = pick(rng, k, ["镇上的绳编市集下个月开张，我们也租了个摊位。"], ["The town's rope market opens next month and we've taken a stall."])
    else:
        context = pick(rng, k, ["我们几个老补网的周末在码头教人打结织网，来的人越来越多。"],
                       ["A few of us old menders teach knots and netting on the quay at weekends, and more turn up every time."])
    body = wrap(c, context, 15, mw - 96) + wrap(c, parts, 15, mw - 96)
    n_ctx = len(wrap(c, context, 15, mw - 96))
    title = capital(pick(rng, k, ["【求助·设计】{d}", "哪位能帮着弄个{d}？"], ["[Design help] {d}", "Anyone handy enough for a {d}?"]).format(d=k["deliverable"]))
    tlines = wrap(c, title, 20, mw - 96)[:2]
    ph = 150 + 30 * len(tlines) + 26 * len(body)
    y = 76
    c.rect(mx, y, mw, ph, white, radius=8, outline=rule)
    c.rect(mx, y, 52, ph, (246, 247, 249), radius=8)
    poly(c, [(mx + 26, y + 16), (mx + 16, y + 28), (mx + 36, y + 28)], accent)
    votes = str(rng.randrange(12, 240))
    c.text(mx + 26 - c.width(votes, 13, True) / 2, y + 36, votes, 13, fg, "meta", bold=True)
    poly(c, [(mx + 16, y + 60), (mx + 36, y + 60), (mx + 26, y + 72)], grey)
    x = mx + 70
    by = ui(rng, k, ["{g} · 由 {n} 发布 · 5小时前"], ["{g} · Posted by {n} · 5h"]).format(g=group, n=k["asker"])
    named(c, x, y + 16, by, k["asker"], 12, grey, "meta")
    yy = y + 42
    for ln in tlines:
        c.text(x, yy, ln, 20, fg, "meta", bold=True)
        yy += 30
    chip(c, x, yy + 2, ui(rng, k, ["求设计"], ["Design request"]), 11, white, accent, "chrome")
    yy += 38
    for j, ln in enumerate(body):
        c.text(x, yy, ln, 15, fg, "meta" if j < n_ctx else "body")
        yy += 26
    c.text(x, yy + 12, ui(rng, k, ["评论 %d   分享   收藏"], ["%d comments   Share   Save"]) % rng.randrange(6, 40), 12, grey, "chrome")
    y += ph + 18
    # the replies
    c.text(mx, y, ui(rng, k, ["按最佳排序"], ["Sort by: Best"]), 12, grey, "chrome", bold=True)
    y += 28
    replies = [(d[0], 0, "@%s %s" % (k["asker"], pick(rng, k, ACKS181, EN_ACKS181)), ui(rng, k, ["4小时前"], ["4h ago"])),
               (d[1], 1, pick(rng, k, ["码头那块老招牌的字体可以借来用", "记得把潮汐时间也印上"],
                              ["Borrow the lettering off the old quay sign", "Put the tide times on it too"]), ui(rng, k, ["3小时前"], ["3h ago"])),
               (d[2], 0, "@%s %s" % (d[3], pick(rng, k, ["哪里能买到好点的焦油麻线？", "上周教的双编结我又忘了"],
                                                ["where do you get decent tarred twine?", "I've forgotten the double sheet bend already"])),
                ui(rng, k, ["2小时前"], ["2h ago"])),
               (d[4], 1, pick(rng, k, ["周六我也来帮忙", "我带两团麻线过去"], ["I'll come and help Saturday", "I'll bring two balls of twine"]),
                ui(rng, k, ["1小时前"], ["1h ago"]))]
    more = others181(rng, k, 2)
    replies += [(more[0], 0, pick(rng, k, ["这个好，支持！", "我们村里也想搞一个"], ["Love this, count me in", "Our village should do one too"]),
                 ui(rng, k, ["40分钟前"], ["40m ago"])),
                (more[1], 1, pick(rng, k, ["到时候拍照发上来", "算我一个"], ["Post photos after!", "Same here"]), ui(rng, k, ["12分钟前"], ["12m ago"]))]
    c.rect(mx, y, mw, c.h - y - 16, white, radius=8, outline=rule)
    y += 18
    for who, depth, text, when in replies:
        x = mx + 20 + depth * 40
        tl = wrap(c, text, 14, mx + mw - x - 70)
        if y + 60 + 22 * len(tl) > c.h - 24:
            break
        if depth:
            c.rect(x - 22, y - 8, 2, 56 + 22 * len(tl), rule)
        face(c, x, y, 28, who)
        c.text(x + 38, y + 1, who, 13, fg, "meta", bold=True)
        c.text(x + 46 + c.width(who, 13, True), y + 2, "· " + when, 12, grey, "time")
        yy = y + 28
        for ln in tl:
            c.text(x + 38, yy, ln, 14, fg, "meta")
            yy += 22
        c.text(x + 38, yy + 4, ui(rng, k, ["▲ %d  回复"], ["▲ %d  Reply"]) % rng.randrange(1, 30), 11, grey, "chrome")
        y = yy + 36
    # the community's card
    sx = mx + mw + 22
    sw = c.w - sx - 26
    c.rect(sx, 76, sw, 300, white, radius=8, outline=rule)
    c.rect(sx, 76, sw, 40, accent, radius=8)
    c.text(sx + 16, 86, group, 14, white, "chrome", bold=True)
    about = pick(rng, k, ["补网、结绳、织网的老手和新手交流的地方。"], ["Menders, knotters and netmakers, old hands and beginners."])
    yy = lines_at(c, sx + 16, 130, about, 13, fg, "meta", sw - 32)
    c.text(sx + 16, yy + 8, ui(rng, k, ["成员 {a}  ·  在线 {b}"], ["{a} members  ·  {b} online"]).format(a=rng.randrange(2000, 9000),
                                                                                                    b=rng.randrange(20, 200)), 12, grey, "chrome")
    c.text(sx + 16, yy + 44, ui(rng, k, ["版主"], ["Moderators"]), 13, fg, "chrome", bold=True)
    for i, m in enumerate([d[3], d[5]]):
        face(c, sx + 16, yy + 72 + i * 36, 24, m)
        c.text(sx + 50, yy + 75 + i * 36, fit(c, m, 13, sw - 66), 13, fg, "meta")
    c.rect(sx, 392, sw, 170, white, radius=8, outline=rule)
    c.text(sx + 16, 408, ui(rng, k, ["版规"], ["Rules"]), 13, fg, "chrome", bold=True)
    for i, r in enumerate(ui(rng, k, [["1. 晒作品请配步骤", "2. 求助写清绳径", "3. 不许打广告"]],
                             [["1. Show your working", "2. Say the rope's size", "3. No selling"]])):
        c.text(sx + 16, 438 + i * 30, r, 12, grey, "chrome")
    return c, k["truth"]


def cx_tour_invite(rng, scale, fonts):
    """A calendar's week with a meeting's details open beside it: the days' other events (a skipper collecting his
    net, a supplier's call), the selected meeting lit; in the details its title, time and room, the organiser (the
    asker) by her face, the guests with their answers, and the notes with the request; the calendar's owner at the
    top. The meeting's own time is not the deadline."""
    k = content181(rng, *novel.item(rng, INVITE181))
    c = Canvas(1300, 820, scale, (255, 255, 255), fonts)
    fg, grey, rule = (32, 33, 36), (100, 104, 110), (226, 228, 232)
    accent = rng.choice([(3, 155, 229), (51, 182, 121), (142, 36, 170), (230, 124, 115)])
    d = k["decoys"]
    works = pick(rng, k, *WORKS181)
    c.text(24, 18, ui(rng, k, ["日历"], ["Calendar"]), 20, fg, "chrome")
    c.rect(140, 16, 60, 30, None, radius=4, outline=rule)
    c.text(152, 22, ui(rng, k, ["今天"], ["Today"]), 13, fg, "chrome")
    c.text(216, 20, ui(rng, k, ["‹  ›   2025年3月"], ["‹  ›   March 2025"]), 17, fg, "chrome")
    face(c, c.w - 50, 14, 32, d[0])
    c.text_right(c.w - 60, 21, d[0], 13, grey, "meta")
    c.rect(0, 60, c.w, 1, rule)
    # the week
    gx, gw = 70, 760
    days = ui(rng, k, [["周一 10", "周二 11", "周三 12", "周四 13", "周五 14"]], [["Mon 10", "Tue 11", "Wed 12", "Thu 13", "Fri 14"]])
    dw = gw / 5
    for i, day in enumerate(days):
        c.text(gx + i * dw + 10, 74, day, 13, accent if i == 2 else grey, "chrome", bold=i == 2)
    top, hh = 110, 60
    for i, hour in enumerate(range(8, 19)):
        yy = top + i * hh
        if yy > c.h - 10:
            break
        c.text(14, yy - 7, "%02d:00" % hour, 11, grey, "time")
        c.rect(gx, yy, gw, 1, rule)
    for i in range(6):
        c.rect(gx + i * dw, top, 1, c.h - top, rule)
    boat = pick(rng, k, *BOATS181)
    title = capital(pick(rng, k, ["{d}小会", "{d}对一下"], ["{d} get-together", "Talk about the {d}"]).format(d=k["deliverable"]))
    events = [(0, 8.5, 0.5, ui(rng, k, ["车间早会"], ["Floor briefing"]), (200, 220, 250)),
              (0, 13, 1, pick(rng, k, ["{n} 来取{b}的网"], ["{n} collects the {b}'s net"]).format(n=d[2], b=boat), (255, 224, 178)),
              (1, 10, 1.5, ui(rng, k, ["绞绳机保养"], ["Twister servicing"]), (220, 230, 210)),
              (2, 14, 1, title, mix((255, 255, 255), accent, 0.45)),
              (3, 9, 1, pick(rng, k, ["{n} 报价电话"], ["Call with {n} re prices"]).format(n=d[4]), (230, 214, 246)),
              (4, 15.5, 1, ui(rng, k, ["发货盘点"], ["Dispatch count"]), (214, 236, 240))]
    for day, start, length, name, colour in events:
        ex, ey = gx + day * dw + 3, top + (start - 8) * hh + 2
        c.rect(ex, ey, dw - 6, length * hh - 4, colour, radius=4)
        for j, ln in enumerate(wrap(c, name, 11, dw - 18)[:max(1, int(length * 2))]):
            c.text(ex + 6, ey + 4 + j * 15, ln, 11, fg, "chrome" if day != 2 else "meta", bold=j == 0)
    # the details
    px = gx + gw + 30
    pw = c.w - px - 32
    c.rect(px - 14, 60, 1, c.h - 60, rule)
    c.rect(px, 82, 18, 18, accent, radius=4)
    y = lines_at(c, px + 30, 78, title, 19, fg, "meta", pw - 30, 1.4) + 6
    c.text(px + 30, y, ui(rng, k, ["3月12日 星期三 · 14:00 – 15:00"], ["Wednesday 12 March · 2:00 – 3:00pm"]), 13, grey, "time")
    y += 24
    room = pick(rng, k, ["{w} 长廊二楼"], ["Upstairs at {w}'s long shed"]).format(w=works)
    c.text(px + 30, y, fit(c, room, 13, pw - 30), 13, grey, "meta")
    y += 24
    c.text(px + 30, y, ui(rng, k, ["提前 30 分钟提醒"], ["Reminder: 30 minutes before"]), 13, grey, "chrome")
    y += 24
    c.text(px + 30, y, fit(c, ui(rng, k, ["日历：{n}"], ["Calendar: {n}"]).format(n=d[0]), 13, pw - 30), 13, grey, "meta")
    y += 40
    face(c, px, y, 32, k["asker"])
    c.text(px + 44, y, fit(c, k["asker"], 14, pw - 60), 14, fg, "sender", bold=True)
    c.text(px + 44, y + 20, ui(rng, k, ["组织者"], ["Organiser"]), 11, grey, "chrome")
    y += 50
    guests = [(d[0], ui(rng, k, ["已接受"], ["Yes"])), (d[1], ui(rng, k, ["待定"], ["Maybe"])), (d[3], ui(rng, k, ["未回复"], ["Awaiting"]))]
    c.text(px + 30, y, ui(rng, k, ["{n} 位邀请对象 · 1 人接受"], ["{n} guests · 1 yes"]).format(n=len(guests)), 12, grey, "chrome")
    y += 24
    for who, said in guests:
        face(c, px + 30, y, 24, who)
        c.text(px + 64, y + 3, fit(c, who, 13, pw - 160), 13, fg, "meta")
        c.text_right(px + pw, y + 4, said, 11, grey, "chrome")
        y += 32
    c.rect(px, y + 6, pw, 1, rule)
    y += 20
    c.text(px, y, ui(rng, k, ["说明"], ["Notes"]), 13, fg, "chrome", bold=True)
    y += 26
    if "厂庆" in k["truth"]["title_key"] or "centenary" in k["truth"]["title_key"]:
        intro = pick(rng, k, ["厂庆一百年的事大家先聊聊。"], ["A first chat about the works' hundredth year."])
    else:
        intro = pick(rng, k, ["下个月厂里开放参观，先碰一下要准备的东西。"], ["We open the works to visitors next month, so a quick look at what we need."])
    y = lines_at(c, px, y, intro, 13, fg, "meta", pw, 1.6) + 4
    for ln in wrap(c, asked(rng, k, joined=False), 13, pw):
        if y > c.h - 96:
            break
        c.text(px, y, ln, 13, fg, "body")
        y += 21
    c.text(px, c.h - 84, ui(rng, k, ["附件：老厂房平面图.pdf"], ["Attached: old-works-plan.pdf"]), 12, accent, "meta")
    xx = px
    c.text(xx, c.h - 46, ui(rng, k, ["参加？"], ["Going?"]), 13, grey, "chrome")
    xx += 70
    for b in ui(rng, k, [["是", "否", "可能"]], [["Yes", "No", "Maybe"]]):
        xx = chip(c, xx, c.h - 50, b, 12, fg, (240, 241, 243), "chrome") + 4
    return c, k["truth"]


def cx_web_order(rng, scale, fonts):
    """The works' web shop back office open on an order: the items, the totals, the customer's note with the request
    and the order's timeline (staff by name); on the right the customer (the asker) with her contact details and
    address, the tags and the member of staff it is assigned to; the signed-in staff member at the top."""
    k = order181(rng, *novel.item(rng, ORDER181), no_size=0.15, no_deadline=0.1)
    c = Canvas(1320, 860, scale, (241, 242, 244), fonts)
    fg, grey, rule = (30, 32, 36), (106, 110, 118), (222, 224, 228)
    accent = rng.choice([(0, 128, 96), (42, 90, 190), (160, 60, 40)])
    d = k["decoys"]
    works = pick(rng, k, *WORKS181)
    white = (255, 255, 255)
    c.rect(0, 0, 210, c.h, (30, 34, 40))
    c.text(20, 20, fit(c, works, 15, 170), 15, white, "chrome", bold=True)
    for i, m in enumerate(ui(rng, k, [["首页", "订单", "商品", "顾客", "优惠", "报表", "设置"]],
                             [["Home", "Orders", "Products", "Customers", "Discounts", "Reports", "Settings"]])):
        if i == 1:
            c.rect(8, 66 + i * 40, 194, 34, (58, 64, 74), radius=6)
        c.text(24, 73 + i * 40, m, 13, (220, 224, 230), "chrome", bold=i == 1)
    c.rect(210, 0, c.w - 210, 54, white)
    c.rect(210, 54, c.w - 210, 1, rule)
    no = "#R%d" % rng.randrange(1200, 4800)
    c.text(232, 18, ui(rng, k, ["订单 / {n}"], ["Orders / {n}"]).format(n=no), 13, grey, "chrome")
    face(c, c.w - 46, 11, 32, d[5])
    c.text_right(c.w - 56, 18, d[5], 13, fg, "meta")
    mx, mw = 234, 700
    c.text(mx, 76, no, 22, fg, "meta", bold=True)
    xx = chip(c, mx + 20 + c.width(no, 22, True), 80, ui(rng, k, ["已付款"], ["Paid"]), 12, fg, (214, 236, 222), "chrome")
    chip(c, xx, 80, ui(rng, k, ["待发货"], ["Unfulfilled"]), 12, fg, (252, 230, 180), "chrome")
    c.text(mx, 112, ui(rng, k, ["3月9日 21:14 · 来自网店"], ["9 March at 21:14 · from the web shop"]), 12, grey, "time")
    # the items
    y = 142
    bought = {"吊床礼品卡": ("棉绳吊床 双人", "原色", 1, 268), "门垫字样": ("绳编门垫 定制字样", "原色麻", 1, 158),
              "同心结卡片": ("手工同心结挂饰", "红色", 2, 38), "hammock gift card": ("Cotton rope hammock, double", "Natural", 1, 84),
              "doormat lettering": ("Rope doormat, with lettering", "Natural manila", 1, 52),
              "lovers' knot": ("Lovers' knot hanging", "Red", 2, 12)}[k["truth"]["title_key"]]
    extras = pick(rng, k, [[("三股马尼拉麻绳 12mm", "20 米", 2, 96), ("麻绳钥匙扣", "3 个装", 1, 29), ("棉绳收纳篮", "小号", 1, 68)]],
                  [[("Three-strand manila, 12 mm", "20 m", 2, 31), ("Manila key ring", "Pack of 3", 1, 9), ("Cotton rope basket", "Small", 1, 22)]])
    items = [bought] + rng.sample(extras, rng.randrange(1, 3))
    money = "¥%d" if not k["english"] else "£%d"
    ih = 54 + 64 * len(items) + 110
    c.rect(mx, y, mw, ih, white, radius=8, outline=rule)
    c.text(mx + 20, y + 16, ui(rng, k, ["待发货（{n}）"], ["Unfulfilled ({n})"]).format(n=sum(i[2] for i in items)), 14, fg, "chrome",
           bold=True)
    yy = y + 50
    total = 0
    for name, variant, qty, price in items:
        c.rect(mx + 20, yy, 44, 44, mix(HEMP, white, 0.3), radius=6)
        coil(c, mx + 26, yy + 6, 32, HEMP, mix(HEMP, white, 0.3))
        c.text(mx + 78, yy + 2, fit(c, name, 14, 330), 14, fg, "meta")
        c.text(mx + 78, yy + 24, variant, 12, grey, "meta")
        c.text(mx + 440, yy + 12, "%s × %d" % (money % price, qty), 13, grey, "meta")
        c.text_right(mx + mw - 20, yy + 12, money % (price * qty), 13, fg, "meta")
        total += price * qty
        yy += 64
    c.rect(mx + 20, yy, mw - 40, 1, rule)
    for j, (label, value) in enumerate(zip(ui(rng, k, [["小计", "运费", "合计"]], [["Subtotal", "Shipping", "Total"]]),
                                           [total, 12, total + 12])):
        c.text(mx + 420, yy + 14 + j * 26, label, 13, grey if j < 2 else fg, "chrome", bold=j == 2)
        c.text_right(mx + mw - 20, yy + 14 + j * 26, money % value, 13, fg, "meta", bold=j == 2)
    y += ih + 18
    # the customer's note
    note = asked(rng, k, joined=rng.random() < 0.6)
    nl = wrap(c, note, 14, mw - 60)
    nh = 58 + 23 * len(nl)
    c.rect(mx, y, mw, nh, white, radius=8, outline=rule)
    c.text(mx + 20, y + 16, ui(rng, k, ["买家留言"], ["Note from customer"]), 14, fg, "chrome", bold=True)
    c.rect(mx + 20, y + 44, 3, 23 * len(nl) - 4, mix(white, accent, 0.5))
    for j, ln in enumerate(nl):
        c.text(mx + 34, y + 44 + 23 * j, ln, 14, fg, "body")
    y += nh + 18
    # the timeline
    c.rect(mx, y, mw, c.h - y - 20, white, radius=8, outline=rule)
    c.text(mx + 20, y + 16, ui(rng, k, ["时间线"], ["Timeline"]), 14, fg, "chrome", bold=True)
    log = [(d[0], ui(rng, k, ["看过买家留言，转给了设计"], ["read the note and passed it to design"]), ui(rng, k, ["今天 09:20"], ["Today 09:20"])),
           (d[1], ui(rng, k, ["打印了拣货单"], ["printed the picking list"]), ui(rng, k, ["今天 08:47"], ["Today 08:47"])),
           ("", ui(rng, k, ["付款成功"], ["Payment received"]), ui(rng, k, ["3月9日 21:14"], ["9 Mar 21:14"])),
           ("", ui(rng, k, ["订单已提交"], ["Order placed"]), ui(rng, k, ["3月9日 21:13"], ["9 Mar 21:13"]))]
    timeline(c, mx + 20, y + 52, mw - 40, log, (fg, grey, accent), bottom=24)
    # the customer
    sx = mx + mw + 22
    sw = c.w - sx - 24
    c.rect(sx, 76, sw, 330, white, radius=8, outline=rule)
    c.text(sx + 20, 92, ui(rng, k, ["顾客"], ["Customer"]), 14, fg, "chrome", bold=True)
    face(c, sx + 20, 124, 36, k["asker"])
    c.text(sx + 66, 124, fit(c, k["asker"], 15, sw - 86), 15, accent, "sender", bold=True)
    c.text(sx + 66, 146, ui(rng, k, ["第 {n} 笔订单"], ["{n} orders"]).format(n=rng.randrange(2, 9)), 12, grey, "meta")
    c.rect(sx + 20, 180, sw - 40, 1, rule)
    c.text(sx + 20, 194, ui(rng, k, ["联系方式"], ["Contact"]), 12, grey, "chrome", bold=True)
    mail = "%s%d@%s" % (rng.choice(["sea", "tide", "knot", "harbour"]), rng.randrange(10, 99),
                        rng.choice(["163.com", "qq.com"]) if not k["english"] else rng.choice(["gmail.com", "outlook.com"]))
    c.text(sx + 20, 216, mail, 13, accent, "meta")
    phone = "07%03d %06d" % (rng.randrange(300, 1000), rng.randrange(10 ** 6)) if k["english"] else \
        "1%d %04d %04d" % (rng.randrange(30, 90), rng.randrange(10 ** 4), rng.randrange(10 ** 4))
    c.text(sx + 20, 238, phone, 13, fg, "meta")
    c.rect(sx + 20, 268, sw - 40, 1, rule)
    c.text(sx + 20, 282, ui(rng, k, ["收货地址"], ["Shipping address"]), 12, grey, "chrome", bold=True)
    addr = pick(rng, k, ["浙江省象山县石浦镇\n渔港路 {n} 号"], ["{n} Harbour Row\nSaltcote\nSC4 {m}QR"]).format(n=rng.randrange(2, 90),
                                                                                                         m=rng.randrange(1, 9))
    lines_at(c, sx + 20, 304, addr, 13, fg, "meta", sw - 40, 1.5)
    c.rect(sx, 422, sw, 150, white, radius=8, outline=rule)
    c.text(sx + 20, 438, ui(rng, k, ["标签"], ["Tags"]), 14, fg, "chrome", bold=True)
    xx = chip(c, sx + 20, 466, ui(rng, k, ["回头客"], ["Returning"]), 12, fg, (232, 234, 238), "chrome")
    chip(c, xx, 466, ui(rng, k, ["定制"], ["Custom"]), 12, fg, (232, 234, 238), "chrome")
    c.text(sx + 20, 508, ui(rng, k, ["负责人"], ["Assigned to"]), 12, grey, "chrome", bold=True)
    face(c, sx + 20, 530, 24, d[2])
    c.text(sx + 52, 533, fit(c, d[2], 13, sw - 72), 13, fg, "meta")
    return c, k["truth"]


def cx_docket_photo(rng, scale, fonts):
    """The net loft's bench photographed: a repair docket on a clipboard, printed labels filled in by pen (the boat,
    her skipper, the net, who took it in, the dates), a lined card beside it handwritten to the designer with the
    request and signed by the asker under it; a heap of net, a coil of rope and a netting needle round them."""
    k = content181(rng, *novel.item(rng, DOCKET181), no_size=0.15)
    c = Canvas(1000, 760, scale, (150, 112, 74), fonts)
    d = k["decoys"]
    bench = rng.choice([(150, 112, 74), (128, 100, 70), (166, 130, 92)])
    c.rect(0, 0, c.w, c.h, bench)
    for i in range(14):  # the bench's planks
        c.rect(0, i * 56, c.w, 2, mix(bench, (0, 0, 0), 0.25))
    twine = rng.choice([TWINE, (190, 90, 50), (40, 90, 150)])
    for hx, hy, hw, hh, mesh in ((-60, 600, 520, 220, 18), (200, 650, 400, 160, 15), (20, 560, 360, 150, 21)):  # the net, heaped
        netting(c, hx, hy, hw, hh, mix(twine, (0, 0, 0), rng.uniform(0, 0.3)), mesh, width=1.8, heap=True)
    coil(c, 800, 540, 170, HEMP, bench)
    needle(c, 560, 700, 220, (220, 200, 150))
    loft = pick(rng, k, *LOFT181)
    ink = (40, 40, 46)
    # the clipboard and its docket
    bx, by, bw, bh = 50, 36, 450, 600
    c.rect(bx + 6, by + 8, bw, bh, mix(bench, (0, 0, 0), 0.4), radius=10)
    c.rect(bx, by, bw, bh, (120, 84, 50), radius=10)
    px, py, pw, ph = bx + 20, by + 44, bw - 40, bh - 64
    c.rect(px, py, pw, ph, (252, 252, 248))
    c.rect(bx + bw / 2 - 70, by - 6, 140, 56, (170, 172, 178), radius=8)
    c.rect(bx + bw / 2 - 50, by + 6, 100, 30, (140, 142, 148), radius=6)
    c.text(px + 18, py + 38, fit(c, loft, 12, pw - 36), 12, ink, "chrome")
    c.text(px + 18, py + 58, ui(rng, k, ["补网登记单"], ["NET REPAIR DOCKET"]), 18, ink, "chrome", bold=True)
    c.text_right(px + pw - 18, py + 60, "No. %04d" % rng.randrange(300, 2999), 14, (180, 40, 40), "chrome")
    pen = rng.choice([(30, 50, 140), (30, 30, 36)])
    boat = pick(rng, k, *BOATS181)
    rows = [(ui(rng, k, ["船名"], ["Vessel"]), boat),
            (ui(rng, k, ["船长"], ["Skipper"]), d[1]),
            (ui(rng, k, ["网具"], ["Gear"]), pick(rng, k, ["底拖网，网囊破两处", "刺网，浮纲断了"], ["Trawl, cod end torn twice", "Gill net, float line gone"])),
            (ui(rng, k, ["收网人"], ["Taken in by"]), d[2]),
            (ui(rng, k, ["收网日期"], ["Date in"]), ui(rng, k, ["3月4日"], ["4/3"])),
            (ui(rng, k, ["取网日期"], ["Collect by"]), ui(rng, k, ["3月9日"], ["9/3"]))]
    lab = max(c.width(r[0], 13) for r in rows) + 16
    y = py + 104
    for label, value in rows:
        c.text(px + 18, y + 6, label, 13, ink, "chrome")
        c.rect(px + 18 + lab, y + 30, pw - 36 - lab, 1, (150, 150, 150))
        pen_text(c, HAND181, px + 22 + lab, y, fit(c, value, 18, pw - 44 - lab), 18, pen, "meta")
        y += 44
    c.text(px + 18, y + 10, ui(rng, k, ["备注"], ["Notes"]), 13, ink, "chrome")
    for j in range(3):
        c.rect(px + 18, y + 62 + j * 38, pw - 36, 1, (150, 150, 150))
    pen_text(c, HAND181, px + 22, y + 36, pick(rng, k, ["浮纲也换新的"], ["new headline too"]), 18, pen, "meta")
    # the card
    cx, cy, cw, ch = 540, 60, 420, 400
    c.rect(cx + 5, cy + 7, cw, ch, mix(bench, (0, 0, 0), 0.4))
    c.rect(cx, cy, cw, ch, (253, 252, 246))
    c.rect(cx, cy + 46, cw, 2, (226, 126, 126))
    for j in range(9):
        c.rect(cx, cy + 88 + j * 38, cw, 1, (184, 204, 232))
    hand = rng.choice([(30, 50, 140), (30, 30, 36), (20, 90, 60)])
    pen_text(c, HAND181, cx + 18, cy + 12, pick(rng, k, ["给 {n}（设计）："], ["For {n} (design):"]).format(n=d[0]), 19, hand, "meta")
    y = cy + 58
    for ln in in_pen(c, HAND181, wrap, asked(rng, k, joined=True), 20, cw - 44):
        if y > cy + ch - 120:
            break
        pen_text(c, HAND181, cx + 20, y, ln, 20, hand, "body")
        y += 38
    pen_text(c, HAND181, cx + 20, y, pick(rng, k, ["多谢！"], ["Cheers!"]), 19, hand, "meta")
    sign = "—— " + k["asker"]
    pen_text(c, HAND181, cx + cw - 36 - in_pen(c, HAND181, lambda c: c.width(sign, 20)), y + 40, sign, 20, hand, "sender")
    photographed(c, rng)
    return c, k["truth"]


LOOKS181 = {name[3:]: f for name, f in globals().items() if name.startswith("cx_")}


if __name__ == "__main__":
    novel.main_of(LOOKS181, "novel181.")
