#!/usr/bin/python3 -B
"""A hundred-and-eighty-eighth group of screens, all from allotment societies and community gardens
(the plot-holders' group chat on a phone with a seed list and a photo of a raised bed in it, the
society secretary's mail read on a phone with the council's earlier mail forwarded under it, the
society's newsletter draft in an online document with its comment column, a growers' forum thread
with its votes and bylines, the working party's task board with one card's details open beside it,
the shed's whiteboard photographed with a handwritten card taped to it, a desktop calendar's week
with an invitation open over it, the society's plot map with its site messages window popped up),
with names, deliverables, asks, sizes, deadlines, labels and chatter of their own.

For evaluation only: these looks and this vocabulary are never trained or
tuned on, so the score on them is a check of how far the engine reads screens
it was not fitted to. Keep this file out of every training command; score
the set once.

  /usr/bin/python3 -B novel188.py --out DIR [--seed novel188] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel188.<look>", held out), so score.py reads the set
unchanged.
"""

from PIL import Image, ImageDraw

import gen
import novel
from draw import Canvas
from novel import asked, capital, chip, dash, due, face, lines_at, lines_to, mix, pick, wrap
from novel5 import comment_cards, fit, share_bar, ui
from novel16 import chat_end, chat_feed, face_rows, in_pen, named, pen_text, photographed
from novel118 import spoken
from novel130 import hide_under

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

COMMON188 = "颜屈章纪童毕庞尤"
RARE188 = "畲禤"
GIVEN188 = ["莳雨", "畦然", "藤生", "葵言", "菘宁", "苋之", "蕖安", "芫溪", "芊禾", "芥舟", "荠安", "莼秋"]
EN_FIRST188 = ["Ewart", "Nettie", "Gilly", "Merle", "Eira", "Elwyn", "Heulwen", "Dyfed"]
EN_LAST188 = ["Bunce", "Coppard", "Cruttwell", "Hoskins", "Twigg", "Marrable", "Gummow", "Rablen", "Griffiths", "Jarman"]
PINYIN188 = ["Yan Shiyu", "Qu Qiran", "Zhang Kuiyan", "Ji Songning", "Tong Qianhe", "Bi Jiezhou"]

ASKS188 = ["园里想请设计帮忙出一张{d}", "{d}这件事想托给设计", "菜园这边想做个{d}，麻烦设计的朋友们", "能请设计替园友们做个{d}吗"]
EN_ASKS188 = ["Could design cultivate a {d} for the plots?", "Might design have a go at a {d} for us?",
              "Is there any chance design could do us a {d}?", "The plot-holders have asked for a {d}"]
# boards by the paths are measured large, signs on posts in millimetres, cards small, newsletters as pages, posts in pixels
LARGE188 = ([("宽2.6米 高0.8米", "2.6m×0.8m"), ("190×70厘米", "190cm×70cm"), ("1400×950mm", "1400mm×950mm"), ("A0 竖版 过塑", "A0")],
            [("2.6 m wide, 0.8 m tall", "2.6m×0.8m"), ("190 x 70 cm", "190cm×70cm"), ("1400 x 950 mm", "1400mm×950mm"),
             ("A0, portrait, laminated", "A0")])
SIGN188 = ([("610×460毫米 铝塑板", "610mm×460mm"), ("42×28厘米", "42cm×28cm"), ("880×320mm 户外用", "880mm×320mm")],
           [("610 x 460 mm, aluminium", "610mm×460mm"), ("42 by 28 cm", "42cm×28cm"), ("880 x 320 mm, for outdoors", "880mm×320mm")])
SMALL188 = ([("102×70毫米", "102mm×70mm"), ("A6 正反面彩印", "A6"), ("8.6×5.6cm", "8.6cm×5.6cm"), ("66×92毫米", "66mm×92mm")],
            [("102 x 70 mm", "102mm×70mm"), ("A6, colour on both faces", "A6"), ("8.6 by 5.6 cm", "8.6cm×5.6cm")])
PAGE188 = ([("A4 一张两面", "A4"), ("A5 折页 共8面", "A5"), ("204×204毫米", "204mm×204mm")],
           [("A4, one sheet, both sides", "A4"), ("A5, folded to 8 sides", "A5"), ("204 x 204 mm", "204mm×204mm")])
SCREEN188 = ([("1080*1580 竖图", "1080×1580"), ("1280*660 横图", "1280×660"), ("1080*2250 全屏", "1080×2250")],
             [("1080 x 1580 px", "1080×1580"), ("1280 by 660, for the website", "1280×660"), ("1080 by 2250, full screen", "1080×2250")])
# what each look's asker is most likely to want, each with the sizes it is measured in
CHAT188 = [(("西葫芦称重赛海报", "西葫芦称重"), ("giant courgette weigh-off poster", "weigh-off poster"), [SCREEN188, LARGE188]),
           (("夏末分享餐海报", "分享餐"), ("bring-and-share lunch poster", "bring-and-share"), [SCREEN188, PAGE188]),
           (("落叶堆肥仓标牌", "落叶堆肥仓"), ("leaf mould bins sign", "leaf mould"), [SIGN188])]
# the council's mail that came before, forwarded under the secretary's own
MAIL188 = [(("园区大门告示板", "大门告示板"), ("main gate notice panel", "gate notice panel"), [SIGN188, LARGE188],
            ("各园艺协会：按新租约，每个园区大门须张贴协会联系人、开放时间和安全须知。下月起我们会逐个园区走访查看，请提前准备。",
             "Dear society secretaries, under the new lease every site must show the society's contact, opening hours and "
             "safety notes at its main gate. We will be visiting each site from next month, so please have this in hand.")),
           (("年度地租缴费单", "地租缴费单"), ("annual plot rent invoice", "rent invoice"), [PAGE188],
            ("各园艺协会：明年起地租由协会代收，请给每位租户寄一份缴费单，写明地块号、面积和金额，十月底前寄出。",
             "Dear society secretaries, from next year the societies collect plot rents themselves. Please send each tenant "
             "an invoice showing plot number, size and amount before the end of October.")),
           (("租户守则小册封面", "租户守则"), ("plot-holders' rulebook cover", "rulebook"), [PAGE188],
            ("各园艺协会：修订后的租户守则已经定稿，附件是文字稿。请各协会自行排印，发给每位租户一册。",
             "Dear society secretaries, the revised tenancy rules are now final and the text is attached. Each society "
             "should print its own copies and give one to every tenant."))]
DOC188 = [(("时令菜谱页", "时令菜谱"), ("plot-to-pan recipe page", "recipe page"), [PAGE188]),
          (("会刊头版题图", "头版题图"), ("newsletter front page header", "front page header"), [PAGE188, SCREEN188]),
          (("本月播什么栏目题图", "本月播什么"), ("'what to sow now' column header", "what to sow now"), [PAGE188, SCREEN188])]
FORUM188 = [(("春季育苗义卖横幅", "育苗义卖"), ("spring seedling sale banner", "seedling sale"), [LARGE188]),
            (("野花草甸说明牌", "野花草甸"), ("wildflower meadow sign", "wildflower meadow"), [SIGN188]),
            (("雨水桶贴纸", "雨水桶"), ("water butt sticker", "water butt"), [SMALL188])]
BOARD188 = [(("工具棚守则牌", "工具棚守则"), ("tool shed rules board", "tool shed rules"), [SIGN188]),
            (("劳动日召集海报", "劳动日召集"), ("working party poster", "working party"), [LARGE188, SCREEN188]),
            (("堆肥厕所标识", "堆肥厕所"), ("compost toilet sign", "compost toilet"), [SIGN188, SMALL188])]
PAPER188 = [(("农产品评比奖状", "评比奖状"), ("produce show certificate", "show certificate"), [PAGE188, SMALL188]),
            (("评比展台名签", "展台名签"), ("show bench entry cards", "entry cards"), [SMALL188]),
            (("评比项目小册", "评比项目"), ("show schedule booklet", "show schedule"), [PAGE188])]
INVITE188 = [(("园门口平面导览牌", "平面导览牌"), ("plot map for the gate", "plot map"), [SIGN188, LARGE188]),
             (("小学生种植课活动单", "种植课"), ("little growers' activity sheet", "little growers"), [PAGE188]),
             (("无障碍花坛铭牌", "无障碍花坛"), ("accessible raised bed plaque", "raised bed plaque"), [SIGN188, SMALL188])]
MAP188 = [(("新园友见面卡", "见面卡"), ("new plot-holder's hello card", "hello card"), [SMALL188]),
          (("果树认捐证书", "认捐证书"), ("fruit tree patron certificate", "patron certificate"), [PAGE188, SMALL188]),
          (("共用堆肥报名长图", "共用堆肥"), ("shared compost scheme sign-up graphic", "shared compost"), [SCREEN188])]

SIZE_FORMS188 = ["规格做{s}", "尺寸放{s}", "幅面定成{s}"]
EN_SIZE_FORMS188 = ["overall size {s}", "sized for the site at {s}", "{s} when finished, please"]
DEADLINES188 = [("收获节前", "收获节"), ("9月27日上午十点前", "9月27日上午十点"), ("缴租日前", "缴租日"), ("理事会月会前", "理事会月会"),
                ("西葫芦称重赛前", "西葫芦称重赛"), ("下周六劳动日前", "下周六劳动日")]
EN_DEADLINES188 = [("before the clocks go back", "clocks go back"), ("by 10am on the 27th", "10am on the 27th"),
                   ("ahead of rent day", "rent day"), ("before the committee meets on Tuesday", "committee meets on Tuesday"),
                   ("by the produce show", "produce show"), ("before Saturday's working party", "Saturday's working party")]
DEADLINE_FORMS188 = ["{t}要能挂上", "{t}请交到园里", "{t}用得上就行"]
EN_DEADLINE_FORMS188 = ["ready to go up {t}", "{t}, slugs permitting", "pinned up in the shed {t}"]
CHATTER188 = ["总水阀又冻住了", "三号棚的锄头谁借走了", "鸽子把豌豆尖啄光了", "粪肥卡车周六上午到", "蛞蝓太多了，谁有啤酒陷阱"]
EN_CHATTER188 = ["The standpipe by the top gate has frozen again", "Who borrowed the hoe from shed three?",
                 "Pigeons have stripped my brassicas", "Manure lorry comes Saturday morning", "Slugs everywhere, anyone got beer traps?"]
ACKS188 = ["好，拍几张园子的照片给我", "收到，周末前先画个草稿", "行，我拿今年收成的照片来做", "没问题，上面的字最后谁说了算？"]
EN_ACKS188 = ["Sure, send me some pictures of the plots", "Rough draft by the weekend", "I'll build it from this year's harvest pictures",
              "Happy to, who decides what it says?"]


person188 = novel.person_of(EN_FIRST188, EN_LAST188, PINYIN188, ["Yan", "Qu", "Tong"], RARE188, COMMON188, GIVEN188,
                            rare_share=0.02)


WORDS188 = dict(person=person188, asks=(ASKS188, EN_ASKS188), deadlines=(DEADLINES188, EN_DEADLINES188),
                size_forms=(SIZE_FORMS188, EN_SIZE_FORMS188), deadline_forms=(DEADLINE_FORMS188, EN_DEADLINE_FORMS188),
                mend=novel.as_written)


content188 = novel.content_of(WORDS188, EN_FIRST188, EN_LAST188)


def when188(rng, k):
    return ui(rng, k, ["刚刚", "12分钟前", "06:52", "昨天 19:14"], ["just now", "12 min ago", "6:52 AM", "Yesterday 7:14 PM"])


def others188(rng, k, n):
    """n more people of the screen (plot-holders, neighbours, volunteers) who are neither the asker nor a decoy."""
    return novel.others(rng, k, n, person188)


HAND188 = ("/usr/share/fonts/opentype/noto/NotoSerifCJK-Medium.ttc", 2, "/usr/share/fonts/opentype/noto/NotoSerifCJK-Medium.ttc", 2)
MARKER188 = ("/usr/share/fonts/opentype/noto/NotoSansCJK-Medium.ttc", 2, "/usr/share/fonts/opentype/noto/NotoSansCJK-Medium.ttc", 2)
SITES188 = (["苜蓿塘社区菜园", "榆荫份地协会", "西畈园艺协会"], ["Hollowfield Community Garden", "Sallowmead Allotment Society",
                                                  "Brackenhurst Road Allotments"])
SITE_MAIL188 = {"苜蓿塘社区菜园": "muxutang-caiyuan.cn", "榆荫份地协会": "yuyin-fendi.cn", "西畈园艺协会": "xifan-yuanyi.cn",
                "Hollowfield Community Garden": "hollowfieldgarden.org.uk", "Sallowmead Allotment Society": "sallowmeadallotments.org.uk",
                "Brackenhurst Road Allotments": "brackenhurstplots.org.uk"}
LEAF, SOIL, TIMBER = (86, 150, 70), (92, 66, 46), (150, 112, 70)


# ---------------------------------------------------------------- what the gardens' pictures are drawn with

def raised_bed(c, x, y, w, h, crop):
    """A timber raised bed seen from the path: its boards, the soil, rows of leaves and a crop's fruits among them."""
    c.rect(x, y, w, h, TIMBER)
    c.rect(x, y + h * 0.45, w, 2, mix(TIMBER, (0, 0, 0), 0.3))
    c.rect(x + 6, y + 6, w - 12, h * 0.3, SOIL)
    for i in range(int(w // 22)):
        c.circle(x + 8 + i * 22, y - 10 + (i % 2) * 4, 24, mix(LEAF, (255, 255, 255), 0.1 * (i % 3)))
    for i in range(int(w // 60)):
        c.circle(x + 20 + i * 60, y + 4, 18, crop)


# ---------------------------------------------------------------- looks

def cx_plot_chat(rng, scale, fonts):
    """The plot-holders' group chat on a phone: the site rep @-mentioning someone about the water, a seed list another
    shares in, chatter, then the asker (her name over her bubbles), with a photo of a raised bed now and then, and the
    request; a neighbour answers quoting her; the phone's owner writes on the right, unnamed. The oldest messages
    scroll away when the request would not fit."""
    k = content188(rng, *novel.item(rng, CHAT188))
    _, th = gen.theme(rng)
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey = th["text"], th["grey"]
    d = k["decoys"]
    site = pick(rng, k, *SITES188)
    gen.status_bar(c, th, rng)
    title = ui(rng, k, ["{s}·园友群(%d)"], ["{s} (%d)"]).format(s=site) % rng.randrange(30, 140)
    gen.title_bar(c, th, rng, 28, fit(c, title, 17, 270), "chrome")
    pieces = asked(rng, k, joined=rng.random() < 0.5).split("\n")
    seeds = list(zip(pick(rng, k, [["红花菜豆 两包", "紫叶生菜 一包", "樱桃萝卜 半包", "矮生豌豆 一包"]],
                          [["Runner beans, 2 packets", "Red oak lettuce, 1 packet", "Radish, half a packet", "Dwarf peas, 1 packet"]]),
                     others188(rng, k, 4)))
    crop = rng.choice([(236, 140, 30), (200, 60, 50), (230, 200, 60)])
    items = [("time", ui(rng, k, ["周四 18:20"], ["Thu 6:20 PM"]), "time"),
             (d[1], "@%s %s" % (d[2], pick(rng, k, ["周六轮到你开水闸，钥匙在信箱里", "你地块边的水管漏了，有空看一下"],
                                            ["you're on the water valve Saturday, key's in the box",
                                             "the hose by your plot is leaking, could you have a look"])), "meta"),
             (d[4], "seeds", "meta"),
             (d[2], pick(rng, k, CHATTER188, EN_CHATTER188), "meta"),
             ("time", when188(rng, k), "time")]
    if rng.random() < 0.6:
        items.append((k["asker"], "bed", "meta"))
    items.append((k["asker"], pick(rng, k, ["去年这个是手写在纸板上的，一下雨就糊了", "隔壁园区做得挺精神，我们也得有一个"],
                                   ["Last year we wrote it on cardboard and the rain got it", "The site down the road has a smart one"]),
                  "meta"))
    items += [(k["asker"], p, "body") for p in pieces]
    items.append((d[3], ui(rng, k, ["「{n}：{q}」\n"], ["\"{n}: {q}\"\n"]).format(n=k["asker"], q=fit(c, pieces[0], 11, 150))
                  + pick(rng, k, ACKS188, EN_ACKS188), "quote"))
    items.append(("me", pick(rng, k, ["我来做，周末拿给大家看", "好，我今晚先动手"], ["Count me in, you'll see it at the weekend",
                                                                      "Tonight, once the watering's done"]), "meta"))

    def photo(c, name, text, role, y):
        c.rect(56, y, 200, 140, (170, 205, 230), radius=6)
        c.rect(56, y + 62, 200, 78, (120, 160, 84), radius=6)
        c.rect(56, y + 62, 200, 10, (120, 160, 84))
        raised_bed(c, 70, y + 78, 172, 48, crop)
        return y + 152

    def seed_card(c, name, text, role, y):
        w, h = 262, 58 + 22 * len(seeds) + 30
        c.rect(56, y, w, h, th["other"], radius=8)
        c.rect(56, y, w, 36, mix(th["other"], LEAF, 0.3), radius=8)
        c.rect(56, y + 28, w, 8, mix(th["other"], LEAF, 0.3))
        c.text(68, y + 9, ui(rng, k, ["多余种子清单"], ["Spare seeds list"]), 13, fg, "meta", bold=True)
        for j, (what, who) in enumerate(seeds):
            c.text(68, y + 46 + j * 22, fit(c, "%s · %s" % (what, who), 12, w - 24), 12, fg, "meta")
        c.rect(56, y + h - 30, w, 1, mix(th["other"], fg, 0.1))
        c.text(68, y + h - 23, ui(rng, k, ["共享清单"], ["Shared list"]), 11, grey, "chrome")
        return y + h + 12

    def feed(c, items, y):
        return chat_feed(c, items, y, th, d[0], k["asker"], special={"bed": photo, "seeds": seed_card})

    chat_end(c, rng, k, th, feed, items)
    return c, k["truth"]


def cx_forwarded_mail(rng, scale, fonts):
    """The society secretary's mail read on a phone: the subject, From (the asker) with "to me" and a committee
    member, her note to the designer with the request and her signature, then the council officer's earlier mail
    forwarded under it with its own From, To and date; the mail app's toolbar over the foot, cutting off the rest."""
    entry = rng.choice(MAIL188)
    k = content188(rng, ([entry[0]], [entry[1]]), rng.choice(entry[2]), no_size=0.1)
    quoted = pick(rng, k, [entry[3][0]], [entry[3][1]])
    dark = rng.random() < 0.3
    bg, fg, grey, rule = ((20, 20, 22), (234, 234, 238), (150, 150, 158), (52, 52, 58)) if dark else \
        ((255, 255, 255), (22, 22, 26), (118, 118, 126), (226, 226, 230))
    link = rng.choice([(10, 110, 220), (0, 130, 110), (200, 70, 40)])
    c = Canvas(390, 844, scale, bg, fonts)
    d = k["decoys"]
    me, officer = d[0], d[3]
    site = pick(rng, k, *SITES188)
    gen.status_bar(c, dict(bar=bg, text=fg), rng)
    c.text(12, 38, "< " + ui(rng, k, ["收件箱"], ["Inbox"]), 16, link, "chrome")
    c.text_right(c.w - 16, 38, "↑    ↓", 16, link, "chrome")
    x, w = 16, c.w - 32
    subject = capital(pick(rng, k, ["转发：{d}这件事", "转发：园林处通知（{d}）"], ["Fwd: the {d}", "Fwd: council notice about the {d}"])
                      .format(d=k["deliverable"]))
    y = lines_at(c, x, 76, subject, 20, fg, "meta", w, 1.3, bold=True) + 10
    chip(c, x, y, ui(rng, k, ["收件箱"], ["Inbox"]), 11, grey, mix(bg, fg, 0.08), "chrome")
    y += 34
    face(c, x, y, 40, k["asker"])
    stamp = ui(rng, k, ["9月9日 08:17"], ["9 Sep, 08:17"])
    c.text(x + 50, y + 1, fit(c, k["asker"], 15, w - 60 - c.width(stamp, 12)), 15, fg, "sender", bold=True)
    c.text_right(x + w, y + 3, stamp, 12, grey, "time")
    c.text(x + 50, y + 22, fit(c, ui(rng, k, ["发给 我、{n}"], ["to me, {n}"]).format(n=d[1]), 12, w - 60), 12, grey, "meta")
    y += 56
    c.rect(x, y, w, 1, rule)
    y += 16
    bottom = c.h - 62
    greeting = pick(rng, k, ["{n}，你好：", "{n}："], ["Hi {n},", "Morning {n},"]).format(n=me)
    y = lines_to(c, x, y, greeting, 15, fg, "meta", w, bottom) + 4
    context = pick(rng, k, ["区园林处上周来了封信，转在下面，园里得赶紧准备。", "下面是园林处的通知，你先看看。"],
                   ["The council's allotments officer wrote last week, forwarded below, and we need to get moving.",
                    "The council's note is underneath, have a read first."])
    y = lines_to(c, x, y, context, 15, fg, "meta", w, bottom, 1.55) + 2
    y = lines_to(c, x, y, asked(rng, k, joined=rng.random() < 0.6), 15, fg, "body", w, bottom, 1.55) + 10
    y = lines_to(c, x, y, pick(rng, k, ["多谢！"], ["Many thanks,"]), 15, fg, "meta", w, bottom) + 2
    c.text(x, y, k["asker"], 15, fg, "sender", bold=True)
    c.text(x, y + 22, fit(c, ui(rng, k, ["{s} · 秘书"], ["Secretary · {s}"]).format(s=site), 12, w), 12, grey, "meta")
    y += 56
    y = lines_to(c, x, y, ui(rng, k, ["---------- 转发的邮件 ----------"], ["---------- Forwarded message ---------"]), 12, grey, "meta",
                 w, bottom)
    office = ui(rng, k, ["gongyuan@qu-yuanlin.gov.cn"], ["allotments@eastvale.gov.uk"])
    head = ui(rng, k, [["发件人：{o} <{m}>", "日期：2025年9月3日 周三 16:05", "主题：园区管理事项", "收件人：{n} <{a}>"]],
              [["From: {o} <{m}>", "Date: Wed, 3 Sep 2025 at 16:05", "Subject: Site management", "To: {n} <{a}>"]])
    address = "%s@%s" % (rng.choice(["secretary", "hello", "committee"]), SITE_MAIL188[site])
    for h in head:
        y = lines_to(c, x, y, h.format(o=officer, m=office, n=k["asker"], a=address), 12, grey, "quote", w, bottom, 1.5)
    y += 8
    top = y
    y = lines_to(c, x + 12, y, quoted, 14, grey, "quote", w - 14, bottom, 1.55)
    for ln in (officer, ui(rng, k, ["区园林绿化科"], ["Parks and Allotments, Eastvale Council"])):
        if y + 24 < bottom:
            c.text(x + 12, y + 2, fit(c, ln, 14, w - 14), 14, grey, "quote")
            y += 24
    c.rect(x, top - 2, 3, min(y, bottom) - top, mix(bg, link, 0.5))
    if y + 70 < bottom:  # what came with the council's mail
        c.rect(x, y + 16, 230, 48, mix(bg, fg, 0.05), radius=8, outline=rule)
        c.rect(x + 12, y + 28, 18, 24, (219, 68, 55), radius=3)
        c.text(x + 40, y + 22, ui(rng, k, ["新租约条款.pdf"], ["New lease terms.pdf"]), 12, fg, "meta")
        c.text(x + 40, y + 42, "%.1f MB" % rng.uniform(0.3, 2.4), 11, grey, "meta")
    # the toolbar over the foot
    c.rect(0, c.h - 58, c.w, 58, mix(bg, fg, 0.04))
    c.rect(0, c.h - 58, c.w, 1, rule)
    for i, b in enumerate(ui(rng, k, [["回复", "全部回复", "转发", "归档"]], [["Reply", "Reply all", "Forward", "Archive"]])):
        bx = 20 + i * (c.w - 40) / 4
        c.text(bx + ((c.w - 40) / 4 - c.width(b, 12)) / 2, c.h - 36, b, 12, link, "chrome")
    return c, k["truth"]


def cx_newsletter_doc(rng, scale, fonts):
    """The society's newsletter draft in an online document, its comment column open: the chair's piece with its byline,
    the new plot-holders with their plots, the kitchen page; the asker opens a thread on the kitchen page's heading
    asking for the design work and the designer answers in it; another comment @-mentions someone, a third is resolved;
    the document's owner and a viewer at the top."""
    k = content188(rng, *novel.item(rng, DOC188))
    c = Canvas(1280, 840, scale, (241, 243, 240), fonts)
    fg, grey, rule = (30, 34, 30), (104, 110, 104), (222, 226, 222)
    accent = rng.choice([(46, 125, 50), (26, 115, 232), (170, 90, 30)])
    d = k["decoys"]
    site = pick(rng, k, *SITES188)
    c.rect(0, 0, c.w, 56, (255, 255, 255))
    c.rect(18, 12, 28, 32, accent, radius=3)
    title = ui(rng, k, ["{s} 会刊 · 秋季号（草稿）"], ["{s} newsletter, autumn edition (draft)"]).format(s=site)
    c.text(58, 9, fit(c, title, 16, 700), 16, fg, "chrome")
    c.text(58, 33, ui(rng, k, ["所有者：{n} · 2分钟前已保存"], ["Owner: {n} · all changes saved"]).format(n=d[4]), 11, grey, "meta")
    share_bar(c, rng, k, accent, rule, grey, viewer=d[5])
    px, pw = 40, 780
    c.rect(px, 74, pw, 800, (255, 255, 255), outline=rule)
    x, w = px + 60, pw - 120
    c.text(x, 100, fit(c, pick(rng, k, ["{s} 会刊"], ["{s} News"]).format(s=site), 24, w), 24, accent, "meta", bold=True)
    c.text(x, 136, ui(rng, k, ["2025 年秋 · 第 31 期"], ["Autumn 2025 · No. 31"]), 12, grey, "meta")
    y = 172
    c.text(x, y, pick(rng, k, ["主席寄语"], ["Chair's corner"]), 17, fg, "meta", bold=True)
    h1 = y
    y += 30
    c.text(x, y, pick(rng, k, ["执笔：{n}"], ["By {n}, chair"]).format(n=d[1]), 12, grey, "meta")
    y += 24
    y = lines_at(c, x, y, pick(rng, k, ["今年夏天雨水多，番茄晚疫病闹得厉害，谢谢大家互相照应。水表读数请按时报给我，冬天前总阀要关。"
                                        "公用的割草机修好了，用完请把油加满。"],
                               ["A wet summer, and blight took most of the tomatoes; thank you all for looking out for each other's "
                                "plots. Please keep sending in your water meter readings, as the mains go off before winter. The "
                                "shared mower is mended, so fill it up when you've done."]), 14, fg, "meta", w, 1.7) + 14
    c.text(x, y, pick(rng, k, ["欢迎新园友"], ["Welcome to new plot-holders"]), 17, fg, "meta", bold=True)
    h2 = y
    y += 34
    new = others188(rng, k, 6)
    plots = ["%d%s" % (n, rng.choice("AB")) for n in sorted(rng.sample(range(2, 48), 6))]
    for i in range(3):
        for j in range(2):
            c.text(x + j * 330, y, fit(c, "%s  %s" % (plots[i * 2 + j], new[i * 2 + j]), 13, 300), 13, fg, "meta")
        y += 24
    y += 22
    heading3 = pick(rng, k, ["地里到锅里"], ["From the plot to the pan"])
    h3 = y
    c.rect(x - 3, y - 3, c.width(heading3, 17, True) + 6, 30, mix((255, 255, 255), (250, 200, 40), 0.45))
    c.text(x, y, heading3, 17, fg, "meta", bold=True)
    y += 36
    c.rect(x, y + 4, 150, 104, (226, 232, 220))  # the photo's place, still empty
    raised_bed(c, x + 12, y + 54, 126, 40, (226, 120, 40))
    c.text(x + 4, y + 114, ui(rng, k, ["图片占位"], ["Image placeholder"]), 11, grey, "chrome")
    lines_at(c, x + 170, y, pick(rng, k, ["西葫芦吃不完的，试试切片晒干；绿番茄可以做酸辣酱，做法下期登。欢迎把你家的吃法写下来交给编辑。"],
                                 ["Too many courgettes? Slice and dry them. Green tomatoes make a fine chutney, and the recipe "
                                  "follows in the next edition. Send the editor the way you cook yours."]), 14, fg, "meta", w - 170, 1.7)
    y += 150
    c.text(x, y, pick(rng, k, ["园区近期"], ["Coming up on the site"]), 17, fg, "meta", bold=True)
    diary = pick(rng, k, [["10月11日  种蒜分享会", "11月1日  落叶收集", "11月15日  年会（村礼堂）"]],
                 [["11 Oct  garlic planting swap", "1 Nov  leaf collecting", "15 Nov  AGM in the village hall"]])
    for j, line in enumerate(diary):
        c.text(x, y + 36 + j * 26, line, 14, fg, "meta")
    comments = [(d[2], "@%s %s" % (d[3], pick(rng, k, ["这段能不能删掉两句？", "配哪张照片？"], ["could we lose a sentence or two here?",
                                                                               "which photo goes with it?"])), h1, "meta", []),
                (d[3], pick(rng, k, ["地块号已和登记表核对", "名字都确认过了"], ["Plot numbers checked against the register",
                                                                 "Names all confirmed"]), h2, "resolved", []),
                (k["asker"], asked(rng, k, joined=rng.random() < 0.6), h3, "body", [(d[0], pick(rng, k, ACKS188, EN_ACKS188))])]
    comment_cards(c, rng, k, comments, (px + pw + 24, c.w - px - pw - 44), (fg, grey, accent, rule), face, when188, y=74)
    return c, k["truth"]


def cx_growers_forum(rng, scale, fonts):
    """A growers' forum on a desktop, one thread open: votes down each post's side, the first post's byline "Posted
    by" the asker over her words and the request, the designer's reply quoting her, another member's chatter
    @-mentioning someone; the board's moderators and the week's weather down the side; the signed-in member at the
    top and in the reply box."""
    k = content188(rng, *novel.item(rng, FORUM188))
    c = Canvas(1200, 900, scale, (244, 244, 240), fonts)
    fg, grey, rule = (32, 34, 30), (110, 112, 104), (220, 222, 214)
    accent = rng.choice([(70, 120, 40), (130, 80, 40), (30, 100, 130)])
    d = k["decoys"]
    site = pick(rng, k, *SITES188)
    c.rect(0, 0, c.w, 58, accent)
    c.text(26, 16, ui(rng, k, ["地头话 · 种菜人论坛"], ["Headland Talk · growers' forum"]), 18, (255, 255, 255), "chrome", bold=True)
    face(c, c.w - 48, 12, 34, d[5])
    c.text_right(c.w - 58, 20, d[5], 13, (255, 255, 255), "meta")
    c.text(26, 74, ui(rng, k, ["论坛 > 园区与协会 > 求助"], ["Forums > Sites and societies > Help wanted"]), 12, accent, "chrome")
    mx, mw = 26, 830
    title = capital(pick(rng, k, ["【求助】{s}想做{d}", "有没有人能帮忙设计{d}"], ["[Help] {d} for {s}", "Anyone good at a {d}?"])
                    .format(s=site, d=k["deliverable"]))
    c.text(mx, 100, fit(c, title, 21, mw), 21, fg, "meta", bold=True)
    xx = chip(c, mx, 136, ui(rng, k, ["求助"], ["Help wanted"]), 11, accent, mix((255, 255, 255), accent, 0.15), "chrome")
    chip(c, xx, 136, site, 11, grey, (230, 231, 226), "chrome")
    c.text_right(mx + mw, 138, ui(rng, k, ["%d 次浏览 · 3 条回复"], ["%d views · 3 replies"]) % rng.randrange(60, 700), 12, grey, "meta")
    text = asked(rng, k, joined=rng.random() < 0.5)
    context = pick(rng, k, ["我们园子一直没有像样的东西，每年都是拿马克笔在纸板上写。", "去年区里评比，人家的园子看着就是整齐。"],
                   ["Our site has never had anything proper, we scrawl it on cardboard every year.",
                    "At last year's borough judging the other sites just looked so much tidier."])
    posts = [(k["asker"], context + "\n" + text, None, "body", ui(rng, k, ["由 {n} 发布 · 5小时前"], ["Posted by {n} · 5h ago"])),
             (d[0], pick(rng, k, ACKS188, EN_ACKS188), k["asker"], "meta", ui(rng, k, ["{n} · 4小时前"], ["{n} · 4h ago"])),
             (d[1], "@%s %s" % (d[2], pick(rng, k, CHATTER188, EN_CHATTER188)), None, "meta", ui(rng, k, ["{n} · 2小时前"], ["{n} · 2h ago"])),
             (d[4], pick(rng, k, ["已移到求助版，同一件事别重复发帖哦", "版主提示：照片请压缩后再上传"],
                             ["Moved to Help wanted. Please keep it to one thread", "Mod note: please shrink photos before uploading"]),
              None, "meta", ui(rng, k, ["{n}（版主） · 1小时前"], ["{n} (moderator) · 1h ago"]))]
    first_line = text.split("\n")[0]
    y = 176
    for i, (who, body, quote, role, byline) in enumerate(posts):
        bx, tw = mx + 64, mw - 90
        qlines = wrap(c, first_line, 12, tw - 28) if quote else []
        tlines = wrap(c, body, 14, tw)
        h = 60 + (len(qlines) * 18 + 44 if quote else 0) + len(tlines) * 24 + 34
        if y + h > c.h - 96:
            break
        c.rect(mx, y, mw, h, (255, 255, 255), radius=6, outline=rule)
        c.rect(mx, y, 48, h, (248, 248, 244), radius=6)
        votes = str(rng.randrange(3, 60) if i == 0 else rng.randrange(0, 12))
        c.text(mx + 17, y + 14, "▲", 13, accent if i == 0 else grey, "chrome")
        c.text(mx + 24 - c.width(votes, 13, True) / 2, y + 36, votes, 13, fg, "meta", bold=True)
        c.text(mx + 17, y + 58, "▼", 13, grey, "chrome")
        face(c, bx, y + 14, 28, who)
        line = byline.format(n=who)
        if role == "body":
            named(c, bx + 38, y + 19, line, who, 13, grey, "time")
        else:
            c.text(bx + 38, y + 19, line, 13, grey, "time")
        yy = y + 54
        if quote:
            c.rect(bx, yy, tw, len(qlines) * 18 + 34, (246, 246, 242))
            c.rect(bx, yy, 3, len(qlines) * 18 + 34, accent)
            c.text(bx + 14, yy + 8, ui(rng, k, ["引用 {n} 的话："], ["Quoting {n}:"]).format(n=quote), 12, grey, "quote", bold=True)
            for j, ln in enumerate(qlines):
                c.text(bx + 14, yy + 28 + j * 18, ln, 12, grey, "quote")
            yy += len(qlines) * 18 + 44
        for ln in tlines:
            c.text(bx, yy, ln, 14, fg, role if ln not in context else "meta")
            yy += 24
        c.text(bx, yy + 6, ui(rng, k, ["回复   分享   举报"], ["Reply   Share   Report"]), 12, grey, "chrome")
        y += h + 14
    # the reply box, as the signed-in member
    c.rect(mx, c.h - 84, mw, 66, (255, 255, 255), radius=6, outline=rule)
    face(c, mx + 16, c.h - 70, 28, d[5])
    c.text(mx + 56, c.h - 66, fit(c, ui(rng, k, ["以 {n} 的身份回复…"], ["Reply as {n}…"]).format(n=d[5]), 13, mw - 80), 13, grey, "meta")
    # the side column
    sx = mx + mw + 24
    sw = c.w - sx - 26
    c.rect(sx, 100, sw, 150, (255, 255, 255), radius=6, outline=rule)
    c.text(sx + 16, 114, ui(rng, k, ["本版版主"], ["Board moderators"]), 14, fg, "chrome", bold=True)
    for i, m in enumerate([d[4], d[3]]):
        face(c, sx + 16, 148 + i * 40, 26, m)
        c.text(sx + 52, 152 + i * 40, fit(c, m, 13, sw - 70), 13, fg, "meta")
    c.rect(sx, 266, sw, 180, (255, 255, 255), radius=6, outline=rule)
    c.text(sx + 16, 280, ui(rng, k, ["本周地头天气"], ["This week on the plots"]), 14, fg, "chrome", bold=True)
    lines_at(c, sx + 16, 312, pick(rng, k, ["周五夜里可能有霜\n周六晴，适合挖土豆\n周日有雨，别浇水了"],
                                  ["Frost likely Friday night\nSaturday dry, good for lifting potatoes\nRain Sunday, skip the watering"]),
             13, fg, "meta", sw - 32)
    return c, k["truth"]


def cx_jobs_board(rng, scale, fonts):
    """The working party's task board on a desktop: to do, doing and done columns of the site's jobs, each card with
    its helper; the asker's card selected and its details open beside the board as label and value rows (requested
    by the asker, assigned to the designer, a watcher, the list, the size and the due date), the description with the
    request, and the card's activity (a comment @-mentioning someone, who added whom)."""
    k = content188(rng, *novel.item(rng, BOARD188), no_size=0.1, no_deadline=0.1)
    c = Canvas(1360, 820, scale, (232, 238, 230), fonts)
    fg, grey, rule = (30, 34, 30), (108, 114, 108), (218, 222, 216)
    accent = rng.choice([(56, 130, 60), (0, 110, 160), (170, 100, 20)])
    white = (255, 255, 255)
    d = k["decoys"]
    site = pick(rng, k, *SITES188)
    c.rect(0, 0, c.w, 52, mix(accent, (0, 0, 0), 0.35))
    c.text(20, 15, ui(rng, k, ["园务看板"], ["Plot jobs"]), 16, white, "chrome", bold=True)
    c.text(150, 16, fit(c, ui(rng, k, ["{s} · 劳动日任务"], ["{s} · working party jobs"]).format(s=site), 14, 520), 14, white, "chrome")
    face(c, c.w - 46, 10, 32, d[0])
    c.text_right(c.w - 56, 17, d[0], 13, white, "meta")
    cols = ui(rng, k, [["待办", "进行中", "已完成"]], [["To do", "Doing", "Done"]])
    # each job with its tag: 0 shared areas, 1 tools, 2 fruit trees, 3 safety
    jobs = pick(rng, k, [[("翻新三号堆肥箱", 0), ("补北边篱笆的缺口", 3), ("清理公用水槽", 0), ("给老苹果树剪枝", 2), ("换工具棚顶的油毡", 1),
                          ("整理种子柜", 0), ("割通道边的草", 0), ("修手推车的轮子", 1), ("给梨树绑防虫带", 2), ("给灭火器做年检", 3)]],
                [[("Turn compost bay 3", 0), ("Patch the gap in the north fence", 3), ("Clear out the water troughs", 0),
                  ("Prune the old apple trees", 2), ("Re-felt the tool shed roof", 1), ("Sort the seed cupboard", 0),
                  ("Strim the main paths", 0), ("Fix the wheelbarrow wheel", 1), ("Grease-band the pear trees", 2),
                  ("Check the fire extinguisher", 3)]])
    jobs = rng.sample(jobs, 8)
    helpers = [d[1], d[2], d[3], d[4]] + others188(rng, k, 4)
    rng.shuffle(helpers)
    tags = ui(rng, k, [["公共区", "工具", "果树", "安全"]], [["Shared areas", "Tools", "Fruit trees", "Safety"]])
    tag_colours = [(120, 180, 90), (230, 170, 60), (200, 90, 80), (90, 140, 210)]
    cw, gap = 246, 14
    target = rng.randrange(3)
    n = 0
    counts = [4, 3, 2]
    for i, col in enumerate(cols):
        x = 20 + i * (cw + gap)
        c.rect(x, 68, cw, c.h - 88, mix((232, 238, 230), fg, 0.06), radius=8)
        c.text(x + 12, 80, "%s  %d" % (col, counts[i]), 13, grey, "chrome", bold=True)
        y = 110
        for j in range(counts[i]):
            if i == 0 and j == target:
                tl = wrap(c, capital(k["deliverable"]), 13, cw - 40)[:2]
                h = 70 + 20 * len(tl)
                c.rect(x + 8, y, cw - 16, h, white, radius=6, outline=accent)
                c.rect(x + 8, y, cw - 16, 3, accent)
                chip(c, x + 18, y + 12, ui(rng, k, ["设计"], ["Design"]), 10, white, accent, "chrome")
                for m, ln in enumerate(tl):
                    c.text(x + 18, y + 38 + m * 20, ln, 13, fg, "meta")
                face(c, x + cw - 44, y + h - 32, 22, d[0])
                y += h + 10
                continue
            job, t = jobs[n]
            h = 92
            c.rect(x + 8, y, cw - 16, h, white, radius=6, outline=rule)
            c.rect(x + 18, y + 12, 38, 6, tag_colours[t], radius=3)
            c.text(x + 18, y + 26, fit(c, job, 13, cw - 40), 13, fg, "meta")
            c.text(x + 18, y + 48, tags[t], 11, grey, "chrome")
            face(c, x + 18, y + 66, 18, helpers[n])
            c.text(x + 42, y + 67, fit(c, helpers[n], 11, cw - 70), 11, grey, "meta")
            n += 1
            y += h + 10
        c.text(x + 14, y + 6, ui(rng, k, ["+ 添加卡片"], ["+ Add a card"]), 13, grey, "chrome")
    # the card's details
    px = 20 + 3 * (cw + gap) + 6
    pw = c.w - px - 20
    c.rect(px + 3, 71, pw, c.h - 88, (200, 206, 198), radius=10)
    c.rect(px, 68, pw, c.h - 88, white, radius=10)
    x, w = px + 26, pw - 52
    c.text(x, 86, ui(rng, k, ["在列表「{l}」中"], ["in list {l}"]).format(l=cols[0]), 12, grey, "chrome")
    c.text_right(px + pw - 20, 82, "×", 20, grey, "chrome")
    y = lines_at(c, x, 108, capital(k["deliverable"]), 20, fg, "meta", w, 1.35, bold=True) + 8
    rows = [(ui(rng, k, ["申请人"], ["Requested by"]), k["asker"], "sender"),
            (ui(rng, k, ["负责人"], ["Assigned to"]), d[0], "meta"),
            (ui(rng, k, ["关注者"], ["Watching"]), d[1], "meta"),
            (ui(rng, k, ["尺寸"], ["Size"]), dash(k["size_text"]), "body"),
            (ui(rng, k, ["截止日期"], ["Due"]), dash(due(k)), "body")]
    y = face_rows(c, x, y, rows, (k["asker"], d[0], d[1]), 120, w - 130, fg, grey, step=34)
    y += 10
    c.text(x, y, ui(rng, k, ["描述"], ["Description"]), 14, fg, "chrome", bold=True)
    text = asked(rng, k, size=False, deadline=False)
    if rng.random() < 0.5:
        text = pick(rng, k, ["上回的牌子被风吹跑了，这次想做结实点。\n"], ["The last one blew away in the gales, so this time it "
                                                                 "wants to be sturdy.\n"]) + text
    lines = wrap(c, text, 14, w - 28)
    c.rect(x, y + 26, w, 24 + 23 * len(lines), (247, 249, 246), radius=6, outline=rule)
    lines_at(c, x + 14, y + 38, text, 14, fg, "body", w - 28, 1.6)
    y += 26 + 24 + 23 * len(lines) + 18
    steps = ui(rng, k, [["量好要挂的位置", "定下上面的字", "找人打印"]],
               [["Measure up where it goes", "Settle the words on it", "Find someone to print it"]])
    c.text(x, y, ui(rng, k, ["清单 1/3"], ["Checklist 1/3"]), 14, fg, "chrome", bold=True)
    c.rect(x + 110, y + 7, w - 110, 6, rule, radius=3)
    c.rect(x + 110, y + 7, (w - 110) / 3, 6, accent, radius=3)
    y += 28
    for j, step in enumerate(steps):
        c.rect(x, y + 2, 14, 14, accent if j == 0 else white, radius=3, outline=accent if j == 0 else grey)
        c.text(x + 24, y, step, 13, grey if j == 0 else fg, "meta")
        y += 26
    y += 14
    c.text(x, y, ui(rng, k, ["活动"], ["Activity"]), 14, fg, "chrome", bold=True)
    y += 30
    note = "@%s %s" % (d[3], pick(rng, k, ["去年那块牌子的照片在共享相册里", "铝板可以找五金店老板要边角料"],
                                    ["last year's sign is in the shared album", "the hardware shop might give us offcuts"]))
    if y + 56 <= c.h - 86:  # the comment box at the foot covers what will not fit
        face(c, x, y, 26, d[2])
        c.text(x + 36, y, fit(c, d[2], 13, w - 150), 13, fg, "meta", bold=True)
        c.text_right(x + w, y + 1, ui(rng, k, ["1小时前"], ["1h ago"]), 11, grey, "time")
        c.text(x + 36, y + 20, fit(c, note, 13, w - 40), 13, fg, "meta")
        y += 56
    log = [ui(rng, k, ["{a} 将 {b} 设为负责人 · 3小时前"], ["{a} assigned {b} · 3h ago"]).format(a=d[4], b=d[0]),
           ui(rng, k, ["{a} 把这张卡片加进了「{l}」 · 昨天"], ["{a} added this card to {l} · yesterday"]).format(a=k["asker"], l=cols[0])]
    for ln in log:
        if y + 20 > c.h - 86:
            break
        c.circle(x + 6, y + 5, 8, grey)
        c.text(x + 24, y, fit(c, ln, 12, w - 24), 12, grey, "meta")
        y += 26
    face(c, x, c.h - 70, 28, d[0])
    c.rect(x + 38, c.h - 72, w - 38, 34, (247, 249, 246), radius=6, outline=rule)
    c.text(x + 50, c.h - 64, ui(rng, k, ["写评论…"], ["Write a comment…"]), 13, grey, "chrome")
    return c, k["truth"]


def cx_shed_whiteboard(rng, scale, fonts):
    """The communal shed's whiteboard, photographed: the working party's jobs in marker with who is on each, the water
    meter's reading, a printed rent reminder under a magnet, and a lined card taped on, handwritten to the designer
    with the request and signed by the asker under it."""
    k = content188(rng, *novel.item(rng, PAPER188), no_size=0.15)
    plank = rng.choice([(150, 116, 80), (128, 100, 72), (170, 136, 96)])
    c = Canvas(1000, 760, scale, plank, fonts)
    d = k["decoys"]
    for i in range(0, 1000, 56):  # the shed's boarding
        c.rect(i, 0, 2, c.h, mix(plank, (0, 0, 0), 0.3))
    c.rect(30, 30, 940, 620, (190, 194, 198))
    c.rect(40, 40, 920, 600, (250, 251, 252))
    for _ in range(30):  # old marker that never quite wiped off
        gx, gy = rng.uniform(60, 900), rng.uniform(60, 600)
        c.rect(gx, gy, rng.uniform(30, 120), 2, (232, 234, 238))
    c.rect(60, 650, 880, 16, (170, 174, 180))
    for i, col in enumerate([(30, 60, 160), (200, 40, 40), (30, 30, 30)]):
        c.rect(120 + i * 80, 640, 60, 12, col, radius=5)
    blue, red, black = (30, 60, 170), (200, 40, 40), (34, 34, 38)
    pen_text(c, MARKER188, 70, 60, pick(rng, k, ["周六劳动日 9:00 集合"], ["SAT WORKING PARTY 9AM"]), 28, blue, "chrome")
    jobs = pick(rng, k, [["翻堆肥", "修北边篱笆", "收拾工具棚", "给新地块松土"]], [["Turn compost", "Fix north fence", "Tidy the shed",
                                                                     "Dig over new plots"]])
    who = [d[1], d[2], d[3]] + others188(rng, k, 1)
    y = 120
    for job, w_ in zip(jobs, who):
        pen_text(c, MARKER188, 80, y, "· %s — %s" % (job, w_), 22, black, "meta")
        y += 50
    pen_text(c, MARKER188, 70, y + 20, pick(rng, k, ["水表：4821（9/6）"], ["Water meter 4821 (6/9)"]), 20, red, "meta")
    c.draw.line([(c.px(70), c.px(y + 56)), (c.px(420), c.px(y + 56))], fill=red, width=max(1, c.px(2)))
    pen_text(c, MARKER188, 70, y + 74, pick(rng, k, CHATTER188, EN_CHATTER188), 18, blue, "meta")
    # the printed rent reminder under a magnet
    nx, ny, nw = 80, 470, 330
    c.rect(nx + 4, ny + 4, nw, 150, (200, 202, 206))
    c.rect(nx, ny, nw, 150, (255, 255, 240))
    c.text(nx + 16, ny + 14, pick(rng, k, ["地租提醒"], ["RENT REMINDER"]), 15, black, "chrome", bold=True)
    lines_at(c, nx + 16, ny + 46, pick(rng, k, ["明年的地租请在11月30日前交给 {n}，现金或转账均可。"],
                                         ["Next year's rent to {n} by 30 November please, cash or transfer."]).format(n=d[4]),
             14, black, "meta", nw - 32)
    c.circle(nx + nw / 2 - 12, ny - 10, 24, (220, 60, 60))
    # the card, taped on, as long as the writing on it
    cx, cy, cw = 520, 110, 400
    hand = in_pen(c, HAND188, wrap, asked(rng, k, joined=True), 20, cw - 44)
    ch = 58 + 36 * len(hand) + 110
    c.rect(cx + 5, cy + 6, cw, ch, (205, 208, 212))
    c.rect(cx, cy, cw, ch, (254, 253, 246))
    c.rect(cx, cy + 48, cw, 2, (230, 120, 120))
    for j in range(int((ch - 90) // 36)):
        c.rect(cx, cy + 92 + j * 36, cw, 1, (186, 204, 232))
    for tx in (cx + 30, cx + cw - 110):
        c.rect(tx, cy - 12, 80, 26, (236, 230, 200))
    pen = rng.choice([(30, 50, 140), (30, 30, 36), (20, 90, 50)])
    pen_text(c, HAND188, cx + 20, cy + 12, pick(rng, k, ["给 {n}（设计）："], ["For {n} (design):"]).format(n=d[0]), 19, pen, "meta")
    y = cy + 58
    for ln in hand:
        pen_text(c, HAND188, cx + 20, y, ln, 20, pen, "body")
        y += 36
    pen_text(c, HAND188, cx + 20, y, pick(rng, k, ["辛苦啦！"], ["Ta, lovely!"]), 19, pen, "meta")
    sign = pick(rng, k, ["—— "], ["— "]) + k["asker"]
    pen_text(c, HAND188, cx + cw - 30 - in_pen(c, HAND188, lambda c: c.width(sign, 20)), y + 38, sign, 20, pen, "sender")
    # the new plots sketched in marker under the card
    sy = max(cy + ch + 40, 500)
    if sy + 110 < 630:
        pen_text(c, MARKER188, 540, sy, pick(rng, k, ["新地块"], ["New plots"]), 18, blue, "meta")
        holders = [others188(rng, k, 1)[0], "?", "?", pick(rng, k, ["待定"], ["tbc"])]
        for i, who in enumerate(holders):
            bx = 540 + i * 96
            c.draw.rectangle([c.px(bx), c.px(sy + 34), c.px(bx + 86), c.px(sy + 100)], outline=blue, width=max(1, c.px(2)))
            pen_text(c, MARKER188, bx + 8, sy + 40, str(31 + i), 16, blue, "meta")
            pen_text(c, MARKER188, bx + 8, sy + 66, in_pen(c, MARKER188, fit, who, 13, 72), 13, black, "meta")
    photographed(c, rng)
    return c, k["truth"]


def cx_workday_invite(rng, scale, fonts):
    """A desktop calendar's week, the society's events and the designer's own in it, dimmed by an invitation open over
    it: the event's title, time and place, "invited you" by the asker with her marked organiser among the guests (the
    designer, committee members with their answers), then her description with the request; the meeting's own date
    is not the deadline."""
    k = content188(rng, *novel.item(rng, INVITE188))
    c = Canvas(1320, 820, scale, (255, 255, 255), fonts)
    fg, grey, rule = (32, 33, 36), (100, 104, 110), (226, 228, 232)
    accent = rng.choice([(11, 128, 67), (3, 155, 229), (142, 36, 170)])
    d = k["decoys"]
    me = d[0]
    site = pick(rng, k, *SITES188)
    c.rect(0, 0, c.w, 60, (255, 255, 255))
    c.rect(0, 60, c.w, 1, rule)
    c.rect(20, 16, 28, 28, accent, radius=6)
    c.text(60, 19, ui(rng, k, ["日历"], ["Calendar"]), 18, fg, "chrome")
    c.rect(170, 14, 64, 32, (255, 255, 255), radius=6, outline=rule)
    c.text(186, 21, ui(rng, k, ["今天"], ["Today"]), 13, fg, "chrome")
    c.text(250, 18, "<   >", 16, grey, "chrome")
    c.text(306, 18, ui(rng, k, ["2025年9月"], ["September 2025"]), 18, fg, "chrome")
    face(c, c.w - 48, 14, 32, me)
    c.text_right(c.w - 58, 21, me, 13, grey, "meta")
    # the month and the calendars down the left
    c.text(24, 80, ui(rng, k, ["2025年9月"], ["September 2025"]), 13, fg, "chrome", bold=True)
    heads = ui(rng, k, [["一", "二", "三", "四", "五", "六", "日"]], [["M", "T", "W", "T", "F", "S", "S"]])
    for i, h in enumerate(heads):
        c.text(28 + i * 26, 108, h, 11, grey, "chrome")
    for n in range(30):
        r, col = divmod(n, 7)
        c.text(28 + col * 26, 132 + r * 24, str(n + 1), 11, fg, "time")
    c.text(24, 282, ui(rng, k, ["我的日历"], ["My calendars"]), 13, fg, "chrome", bold=True)
    for i, (name, colour) in enumerate([(me, accent), (site, (230, 124, 40)), (ui(rng, k, ["节假日"], ["Holidays"]), (120, 120, 200))]):
        c.rect(26, 312 + i * 28, 14, 14, colour, radius=3)
        c.text(48, 310 + i * 28, fit(c, name, 12, 170), 12, fg, "meta")
    # the week
    gx, gy = 230, 120
    cw, rh = (c.w - gx - 20) / 7, 62
    days = ui(rng, k, [["周一 15", "周二 16", "周三 17", "周四 18", "周五 19", "周六 20", "周日 21"]],
              [["Mon 15", "Tue 16", "Wed 17", "Thu 18", "Fri 19", "Sat 20", "Sun 21"]])
    for i, day in enumerate(days):
        c.text(gx + i * cw + 10, 78, day, 13, fg, "time")
        c.rect(gx + i * cw, 100, 1, c.h - 100, rule)
    for r in range(11):
        c.rect(gx, gy + r * rh, c.w - gx - 20, 1, rule)
        c.text_right(gx - 8, gy + r * rh - 7, "%d:00" % (8 + r), 10, grey, "time")
    events = [(0, 1.0, 1.0, ui(rng, k, ["周会"], ["Team stand-up"]), None),
              (1, 5.0, 1.5, ui(rng, k, ["堆肥培训 · {n}"], ["Composting talk · {n}"]).format(n=d[4]), (230, 124, 40)),
              (3, 2.0, 1.0, ui(rng, k, ["交稿：秋季海报"], ["Hand in autumn posters"]), None),
              (5, 1.0, 2.0, ui(rng, k, ["劳动日"], ["Working party"]), (230, 124, 40)),
              (5, 6.0, 1.0, ui(rng, k, ["聊聊{d}"], ["About the {d}"]).format(d=k["deliverable"]), accent),
              (6, 3.0, 1.0, ui(rng, k, ["{n} 的生日午饭"], ["Lunch for {n}'s birthday"]).format(n=d[5]), (120, 120, 200))]
    for day, at, span, label, colour in events:
        colour = colour or accent
        ex, ey = gx + day * cw + 3, gy + at * rh + 2
        c.rect(ex, ey, cw - 6, span * rh - 4, mix((255, 255, 255), colour, 0.25), radius=4)
        c.rect(ex, ey, 3, span * rh - 4, colour)
        for m, ln in enumerate(wrap(c, label, 11, cw - 16)[:int(span * 2)]):
            c.text(ex + 8, ey + 5 + m * 16, ln, 11, fg, "meta")
    # the invitation over it
    c.image = Image.blend(c.image, Image.new("RGB", c.image.size, (0, 0, 0)), 0.35)
    c.draw = ImageDraw.Draw(c.image)
    context = pick(rng, k, ["周六下午我们在工具棚碰一下，顺便看看地方。", "想当面聊聊，顺便带你在园子里转一圈。"],
                   ["Let's meet in the tool shed on Saturday afternoon and you can see the spot.",
                    "Easier to talk it through in person, and I'll walk you round the site."])
    mw = 560
    text = asked(rng, k, joined=rng.random() < 0.6)
    tlines = wrap(c, context + "\n" + text, 14, mw - 64)
    mh = 350 + 23 * len(tlines)
    mx, my = 500, max(76, (c.h - mh) / 2)
    hide_under(c, mx, my, mw, mh)
    c.rect(mx + 4, my + 6, mw, mh, (60, 60, 64), radius=12)
    c.rect(mx, my, mw, mh, (255, 255, 255), radius=12)
    x, w = mx + 32, mw - 64
    c.rect(x, my + 30, 16, 16, accent, radius=4)
    title = ui(rng, k, ["聊聊{d}"], ["About the {d}"]).format(d=k["deliverable"])
    c.text(x + 28, my + 26, fit(c, capital(title), 19, w - 60), 19, fg, "meta", bold=True)
    c.text_right(mx + mw - 20, my + 18, "×", 20, grey, "chrome")
    c.text(x + 28, my + 58, ui(rng, k, ["9月20日 周六 · 14:00 – 14:30"], ["Saturday 20 September · 2:00 – 2:30 PM"]), 13, grey, "time")
    c.text(x + 28, my + 80, fit(c, ui(rng, k, ["{s} 工具棚"], ["The tool shed, {s}"]).format(s=site), 13, w - 28), 13, grey, "meta")
    y = my + 116
    named(c, x, y, ui(rng, k, ["{n} 邀请了你"], ["{n} invited you"]).format(n=k["asker"]), k["asker"], 14, fg, "meta", bold=True)
    y += 30
    c.text(x, y, ui(rng, k, ["4 位参与者 · 2 位已接受"], ["4 guests · 2 yes"]), 12, grey, "chrome")
    y += 24
    guests = [(k["asker"], ui(rng, k, ["组织者"], ["Organiser"])), (me, ui(rng, k, ["待回复"], ["Awaiting"])),
              (d[1], ui(rng, k, ["已接受"], ["Yes"])), (d[2], ui(rng, k, ["也许"], ["Maybe"]))]
    for i, (who, state) in enumerate(guests):
        gx2, gy2 = x + (i % 2) * (w / 2), y + (i // 2) * 34
        face(c, gx2, gy2, 24, who)
        c.text(gx2 + 32, gy2 + 3, fit(c, who, 13, w / 2 - 110), 13, fg, "meta")
        c.text_right(gx2 + w / 2 - 12, gy2 + 4, state, 11, grey, "chrome")
    y += 80
    c.rect(x, y, w, 1, rule)
    y += 16
    y = lines_at(c, x, y, context, 14, fg, "meta", w, 1.6)
    y = lines_at(c, x, y, text, 14, fg, "body", w, 1.6) + 14
    c.rect(mx, my + mh - 60, mw, 1, rule)
    c.text(x, my + mh - 40, ui(rng, k, ["参加吗？"], ["Going?"]), 13, fg, "chrome")
    bx = x + 90
    for b in ui(rng, k, [["是", "否", "也许"]], [["Yes", "No", "Maybe"]]):
        bw = c.width(b, 13) + 30
        c.rect(bx, my + mh - 46, bw, 30, (255, 255, 255), radius=15, outline=rule)
        c.text(bx + 15, my + mh - 40, b, 13, fg, "chrome")
        bx += bw + 10
    return c, k["truth"]


def cx_plot_map(rng, scale, fonts):
    """The society's plot manager on a desktop, the site map open: each plot with its number and tenant, a selected
    plot's details down the right; the site messages window popped up over the corner, each line "Name: what was
    said" beside its time, members chatting, then the asker explaining and asking for the design work. The earliest
    lines scroll away when the request would not fit."""
    k = content188(rng, *novel.item(rng, MAP188))
    c = Canvas(1320, 820, scale, (245, 246, 242), fonts)
    fg, grey, rule = (30, 34, 30), (108, 112, 104), (216, 220, 212)
    accent = rng.choice([(60, 130, 60), (30, 110, 150), (160, 100, 30)])
    white = (255, 255, 255)
    d = k["decoys"]
    site = pick(rng, k, *SITES188)
    c.rect(0, 0, c.w, 54, white)
    c.rect(0, 54, c.w, 1, rule)
    c.rect(20, 13, 28, 28, accent, radius=14)
    c.text(58, 16, ui(rng, k, ["地块管家"], ["Plotkeeper"]), 17, fg, "chrome", bold=True)
    for i, tab in enumerate(ui(rng, k, [["地图", "租户", "候补名单", "地租", "留言 3"]], [["Map", "Tenants", "Waiting list", "Rents",
                                                                                 "Messages 3"]])):
        tx = 220 + i * 120
        c.text(tx, 18, tab, 14, accent if i == 0 else fg, "chrome", bold=i == 0)
        if i == 0:
            c.rect(tx, 50, c.width(tab, 14, True), 4, accent)
    face(c, c.w - 46, 11, 32, d[5])
    c.text_right(c.w - 56, 18, d[5], 13, fg, "meta")
    c.text(30, 72, fit(c, ui(rng, k, ["{s} · 园区地图"], ["{s} · site map"]).format(s=site), 18, 600), 18, fg, "chrome", bold=True)
    states = ui(rng, k, [["已出租", "空置", "待分配"]], [["Let", "Vacant", "Offered"]])
    fills = [(214, 234, 200), (240, 240, 236), (250, 230, 180)]
    xx = 30
    for s, f in zip(states, fills):
        c.rect(xx, 108, 14, 14, f, outline=rule)
        c.text(xx + 20, 106, s, 12, grey, "chrome")
        xx += c.width(s, 12) + 50
    # the map: two blocks of plots either side of the main path, the let ones with their tenants
    mx, my, mw, mh = 30, 136, 900, 660
    c.rect(mx, my, mw, mh, (222, 214, 190), radius=6)
    pw, ph = 124, 92
    spots = [(r, col) for r in range(5) for col in range(6)]
    state = {(r, col): 1 if (r * 7 + col * 3) % 11 == 0 else 2 if (r + col * 5) % 13 == 0 else 0 for r, col in spots}
    let = [p for p in spots if state[p] == 0]
    tenants = [d[1], d[2], d[3], d[4]] + others188(rng, k, len(let) - 4)
    rng.shuffle(tenants)
    tenant = dict(zip(let, tenants))
    chosen = rng.choice([p for p in let if p[1] < 4])
    c.rect(mx + 428, my + 10, 16, mh - 20, (200, 190, 160))  # the main path
    for r in range(2):
        c.circle(mx + 424, my + 120 + r * 250, 24, (120, 170, 220))  # the troughs on it
    for r, col in spots:
        x = mx + 20 + col * (pw + 14) + (20 if col >= 3 else 0)
        y = my + 20 + r * (ph + 34)
        fill = fills[state[(r, col)]]
        c.rect(x, y, pw, ph, fill, radius=4, outline=(180, 174, 150))
        c.text(x + 10, y + 8, "%d%s" % (r * 6 + col + 1, "AB"[(r + col) % 2]), 13, fg, "meta", bold=True)
        if (r, col) in tenant:
            c.text(x + 10, y + 34, fit(c, tenant[(r, col)], 12, pw - 20), 12, fg, "meta")
        else:
            c.text(x + 10, y + 34, states[state[(r, col)]], 12, grey, "chrome")
        for g in range(3):
            c.rect(x + 12 + g * 36, y + ph - 22, 28, 10, mix(fill, LEAF, 0.35), radius=5)
        if (r, col) == chosen:
            c.rect(x - 3, y - 3, pw + 6, ph + 6, None, radius=6, outline=accent)
            c.rect(x - 2, y - 2, pw + 4, ph + 4, None, radius=6, outline=accent)
    # the chosen plot
    r, col = chosen
    sx, sw = mx + mw + 20, c.w - mx - mw - 40
    c.rect(sx, my, sw, 240, white, radius=8, outline=rule)
    c.text(sx + 18, my + 16, ui(rng, k, ["地块 {n}"], ["Plot {n}"]).format(n="%d%s" % (r * 6 + col + 1, "AB"[(r + col) % 2])), 17, fg,
           "chrome", bold=True)
    info = [(ui(rng, k, ["租户"], ["Tenant"]), tenant[chosen]), (ui(rng, k, ["起租"], ["Since"]), ui(rng, k, ["2019年3月"], ["March 2019"])),
            (ui(rng, k, ["面积"], ["Size"]), ui(rng, k, ["125 平方米"], ["5 rods"])),
            (ui(rng, k, ["地租"], ["Rent"]), ui(rng, k, ["已缴（2025）"], ["Paid for 2025"]))]
    for i, (label, value) in enumerate(info):
        c.text(sx + 18, my + 52 + i * 46, label, 12, grey, "chrome")
        c.text(sx + 18, my + 70 + i * 46, fit(c, value, 14, sw - 36), 14, fg, "meta")
    # the messages window
    ww, wh = 400, 420
    wx, wy = c.w - ww - 24, c.h - wh - 16
    colon = "：" if not k["english"] else ": "
    context = pick(rng, k, ["新来的园友越来越多，光靠口头说不过来。", "这事上次理事会提过，一直没人弄。"],
                   ["We've had so many new people this year, telling everyone by word of mouth isn't working.",
                    "It came up at the last committee meeting and nobody's picked it up."])
    early = others188(rng, k, 1)[0]
    turns = [(early, "17:26", pick(rng, k, ["今晚最后走的记得锁大门", "谁的猫又在我的胡萝卜地里刨坑"],
                                   ["Last one out tonight, lock the top gate please", "Whose cat keeps digging in my carrots?"]), "meta"),
             (d[4], "17:31", pick(rng, k, ["好的，我六点走", "收到"], ["Will do, I'm off at six", "Noted"]), "meta"),
             (d[1], "18:02", pick(rng, k, CHATTER188, EN_CHATTER188), "meta"),
             (d[2], "18:05", pick(rng, k, ["我明早过去瞧瞧", "我那儿有备用的，借你"], ["I'll look in the morning", "I've a spare, you can borrow it"]),
              "meta"),
             (d[3], "18:40", "@%s %s" % (d[4], pick(rng, k, ["12号地块的篱笆是你负责的吧？", "候补名单上那位下周来看地"],
                                                       ["is the fence on plot 12 yours?", "the next on the waiting list comes to look next week"])),
              "meta"),
             (k["asker"], "19:12", context, "meta"),
             (k["asker"], "19:13", asked(rng, k, joined=True), "body"),
             (d[0], "19:30", pick(rng, k, ACKS188, EN_ACKS188), "meta")]
    top, foot = wy + 56, wy + wh - 60

    def show(c, turns, y):
        for who, at, said_, role in turns:
            c.text_right(wx + ww - 14, y + 2, at, 10, grey, "time")
            y = spoken(c, wx + 16, y, who + colon, said_, 13, fg, "sender" if who == k["asker"] else "meta", role, ww - 80, 1.55) + 10
        return y

    while show(Canvas(c.w, 3000, 1, white, fonts), turns, top) > foot and turns[0][0] != k["asker"]:
        turns.pop(0)
    hide_under(c, wx, wy, ww, wh)
    c.rect(wx + 4, wy + 6, ww, wh, (170, 174, 168), radius=10)
    c.rect(wx, wy, ww, wh, white, radius=10)
    c.rect(wx, wy, ww, 44, accent, radius=10)
    c.rect(wx, wy + 30, ww, 14, accent)
    c.text(wx + 16, wy + 12, ui(rng, k, ["园区留言"], ["Site messages"]), 14, white, "chrome", bold=True)
    c.text_right(wx + ww - 16, wy + 10, "—   ×", 14, white, "chrome")
    show(c, turns, top)
    c.rect(wx, foot + 8, ww, 1, rule)
    c.rect(wx + 14, foot + 18, ww - 28, 32, (244, 245, 242), radius=16)
    c.text(wx + 30, foot + 25, ui(rng, k, ["写留言…"], ["Write a message…"]), 12, grey, "chrome")
    return c, k["truth"]


LOOKS188 = {name[3:]: f for name, f in globals().items() if name.startswith("cx_")}


if __name__ == "__main__":
    novel.main_of(LOOKS188, "novel188.")
