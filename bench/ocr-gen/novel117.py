#!/usr/bin/python3 -B
"""A hundred-and-seventeenth group of screens, all from beekeepers, apiaries
and honey farms (the local beekeepers' association's group chat on a phone
with a swarm's location and a voice message turned into text, a honey
co-operative's team channel on the desktop with a thread open beside it, a
farm's sales mail forwarding a shop buyer's mail, the farm shop's admin page
of an order with the staff's notes in its timeline, a voice memo of a hive
inspection transcribed with its speakers, the honey traceability system open
on a batch's record with a label request in it, the honey house whiteboard
photographed, the association newsletter's draft in an online document with a
"shared with you" notice over it), with names, deliverables, asks, sizes,
deadlines, labels and chatter of their own.

For evaluation only: these looks and this vocabulary are never trained or
tuned on, so the score on them is a check of how far the engine reads screens
it was not fitted to. Keep this file out of every training command; score
the set once.

  /usr/bin/python3 -B novel117.py --out DIR [--seed novel117] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel117.<look>", held out), so score.py reads the set
unchanged.
"""

import gen
import novel
from draw import Canvas
from novel import asked, bubble, chip, dash, due, face, lines_at, mix, pick, wrap
from novel5 import comment_cards, fit, share_bar, ui
from novel16 import chat_feed, in_pen, named, pen_text, photographed
from novel103 import cover

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

COMMON117 = "沈钟魏任姚谭廖邹熊金"
RARE117 = "岐密"
GIVEN117 = ["槐英", "秋荞", "春椴", "荆山", "芸芳", "野樵", "岭梅", "紫云", "坡生", "蕙岭", "云蕊", "荆芳", "露华"]
EN_FIRST117 = ["Melissa", "Aeron", "Hefin", "Elin", "Ceinwen", "Kerenza", "Anneke", "Jelle"]
EN_LAST117 = ["Beeby", "Swarbrick", "Hunnisett", "Beaman", "Drane", "Skeffington", "Butterfield", "Wildblood", "Sweeting",
              "Honeychurch", "Bumpstead"]
PINYIN117 = ["Shen Huaiying", "Zhong Qiuqiao", "Wei Chunduan", "Ren Jingshan", "Yao Yunfang", "Tan Lingmei"]

ASKS117 = ["我们蜂场缺一个{d}，能帮忙设计吗", "{d}想请你们出个稿", "合作社打算做{d}，拜托设计帮个忙", "能不能给我们弄个{d}"]
EN_ASKS117 = ["Could the studio do us a {d}?", "We're after a {d}", "Would someone have time for a {d}?", "The apiary needs a {d}"]
# banners and signs at the gate or the stall are measured large, jar labels and tags small, leaflets as pages, posts in pixels
LARGE117 = ([("宽2米 高0.7米", "2m×0.7m"), ("150×50厘米", "150cm×50cm"), ("1800×600mm", "1800mm×600mm"), ("A2 横版", "A2")],
            [("2 m wide by 0.7 m high", "2m×0.7m"), ("150 x 50 cm", "150cm×50cm"), ("1800 x 600 mm", "1800mm×600mm"),
             ("A2, landscape", "A2")])
SMALL117 = ([("45×110毫米", "45mm×110mm"), ("A7 单面", "A7"), ("5×8cm", "5cm×8cm"), ("38×95毫米 环绕贴", "38mm×95mm")],
            [("45 x 110 mm", "45mm×110mm"), ("A7, one side", "A7"), ("5 by 8 cm", "5cm×8cm"), ("38 x 95 mm, wrap-round", "38mm×95mm")])
PAGE117 = ([("A5 三折页", "A5"), ("200×200毫米 方册", "200mm×200mm"), ("A4 双面", "A4")],
           [("A5, folded in three", "A5"), ("200 x 200 mm square", "200mm×200mm"), ("A4, both sides", "A4")])
SCREEN117 = ([("800*800 主图", "800×800"), ("1080*1440 竖图", "1080×1440"), ("1200*1200", "1200×1200")],
             [("800 x 800 px, square", "800×800"), ("1080 by 1440 px", "1080×1440"), ("1200 by 1200", "1200×1200")])
# what each look's asker is most likely to want, each with the sizes it is measured in
CHAT117 = [(("分蜂收捕热线海报", "分蜂收捕"), ("swarm call-out poster", "swarm call-out"), [LARGE117, SCREEN117]),
           (("养蜂入门课招生海报", "养蜂入门课"), ("beginners' beekeeping course poster", "beekeeping course"), [SCREEN117, LARGE117]),
           (("蜂友会秋季聚会邀请函", "秋季聚会"), ("bee club autumn social invite", "autumn social"), [SMALL117, SCREEN117])]
CHANNEL117 = [(("合作社蜂蜜罐统一标签", "蜂蜜罐"), ("co-op honey jar wrap", "jar wrap"), [SMALL117]),
              (("中秋礼盒蜂场故事卡", "蜂场故事卡"), ("honey gift crate card", "gift crate card"), [PAGE117, SMALL117]),
              (("网店蜂蜜详情页主图", "详情页主图"), ("web shop honey listing image set", "honey listing"), [SCREEN117])]
MAIL117 = [(("商超蜂蜜专柜吊旗", "专柜吊旗"), ("deli honey ceiling hanger", "ceiling hanger"), [LARGE117]),
           (("批发价目单", "批发价目"), ("trade price list", "trade price list"), [PAGE117]),
           (("蜜源地图展板", "蜜源地图"), ("where-our-bees-forage map panel", "forage map"), [LARGE117])]
ORDER117 = [(("婚礼回赠蜂蜜瓶签", "回赠"), ("wedding favour honey label", "wedding favour"), [SMALL117]),
            (("企业团购感谢卡", "团购感谢卡"), ("client thank-you honey card", "thank-you honey card"), [SMALL117, PAGE117]),
            (("蜂蜡蜡烛挂签", "挂签"), ("beeswax candle tie-on tag", "tie-on tag"), [SMALL117])]
MEMO117 = [(("蜂场禁入告示", "禁入告示"), ("'bees at work' keep-out sign", "keep-out sign"), [LARGE117]),
           (("蜂箱认领铭牌", "认领铭牌"), ("hive sponsor plaque", "hive sponsor"), [SMALL117, LARGE117]),
           (("蜂场游学日横幅", "游学日"), ("apiary visit day banner", "visit day"), [LARGE117])]
BATCH117 = [(("椴树蜜批次瓶标", "椴树蜜"), ("lime-tree honey batch label", "lime-tree"), [SMALL117]),
            (("荆条蜜限量标签", "荆条蜜"), ("borage honey limited-run label", "borage"), [SMALL117]),
            (("溯源码台卡", "溯源码"), ("batch trace code counter stand", "trace code"), [SMALL117, PAGE117])]
BOARD117 = [(("摇蜜间卫生守则", "卫生守则"), ("extraction room clean-down notice", "clean-down"), [LARGE117, PAGE117]),
            (("市集摊位顶棚横幅", "顶棚横幅"), ("market canopy valance", "canopy valance"), [LARGE117]),
            (("散装蜂蜜价格板", "价格板"), ("honey by-the-pound price board", "by-the-pound"), [LARGE117])]
SHARE117 = [(("流蜜期朋友圈海报", "流蜜期"), ("honey flow social post", "honey flow"), [SCREEN117]),
            (("授粉服务宣传册", "授粉服务"), ("pollination service brochure", "pollination"), [PAGE117]),
            (("蜂蜜酒酒标", "蜂蜜酒"), ("mead bottle label", "mead bottle"), [SMALL117])]

SIZE_FORMS117 = ["成品按{s}裁", "印{s}的", "尺寸就{s}"]
EN_SIZE_FORMS117 = ["trim size: {s}", "{s}, trimmed", "{s} when cut"]
DEADLINES117 = [("槐花蜜开摇前", "槐花蜜开摇"), ("5月18日中午前", "5月18日中午"), ("周六农夫市集前", "周六农夫市集"),
                ("下周四灌装前", "下周四灌装"), ("转场去油菜地前", "转场去油菜地"), ("这个月蜂蜜评比前", "蜂蜜评比")]
EN_DEADLINES117 = [("before the spring extraction", "spring extraction"), ("by noon on the 18th", "noon on the 18th"),
                   ("ahead of Saturday's farmers' market", "Saturday's farmers' market"), ("by Thursday's bottling", "Thursday's bottling"),
                   ("before the hives go up to the heather", "hives go up to the heather"),
                   ("in time for the county honey show", "county honey show")]
DEADLINE_FORMS117 = ["{t}发我过目", "{t}能不能好", "{t}得送去印厂"]
EN_DEADLINE_FORMS117 = ["{t} so it's on the shelves", "ready to print {t}", "if it can be done {t}"]
CHATTER117 = ["三号箱今早分蜂了", "谁那还有多余的巢框", "今天查蜂看到两个王台", "喷烟器的燃料用完了", "油菜花快谢了，该转场了"]
EN_CHATTER117 = ["Hive 3 swarmed this morning", "Has anyone got spare frames?", "Found two queen cells on today's check",
                 "We're out of smoker fuel", "The oilseed rape is nearly over"]
ACKS117 = ["好，先把蜂场的照片发我几张", "收到，这周给你初稿", "行，我拿去年的瓶标改", "可以，净含量和批号谁给我？"]
EN_ACKS117 = ["Sure, send me a few photos of the hives", "First draft this week", "I'll start from last year's label",
              "Happy to, who has the net weights and lot numbers?"]


person117 = novel.person_of(EN_FIRST117, EN_LAST117, PINYIN117, ["Shen", "Zhong", "Yao"], RARE117, COMMON117, GIVEN117,
                            rare_share=0.02)


WORDS117 = dict(person=person117, asks=(ASKS117, EN_ASKS117), deadlines=(DEADLINES117, EN_DEADLINES117),
                size_forms=(SIZE_FORMS117, EN_SIZE_FORMS117), deadline_forms=(DEADLINE_FORMS117, EN_DEADLINE_FORMS117),
                mend=novel.as_written)


content117 = novel.content_of(WORDS117, EN_FIRST117, EN_LAST117)


def when117(rng, k):
    return ui(rng, k, ["刚刚", "7分钟前", "06:48", "昨天 19:26"], ["just now", "7 min ago", "6:48 AM", "Yesterday 7:26 PM"])


def others117(rng, k, n):
    """n more people of the screen (members, customers, pickers) who are neither the asker nor a decoy."""
    return novel.others(rng, k, n, person117)


MARKER117 = ("/usr/share/fonts/opentype/noto/NotoSansCJK-Medium.ttc", 2, "/usr/share/fonts/opentype/noto/NotoSansCJK-Medium.ttc", 2)
FARM117 = (["青檀沟蜂场", "槐荫蜂业合作社", "北坡百花蜂园"], ["Combe Bottom Apiary", "Upper Teme Honey Farm", "Nant Gwyn Bees"])


def cap(text):
    return text[0].upper() + text[1:]


# ---------------------------------------------------------------- looks

def cx_swarm_chat(rng, scale, fonts):
    """The local beekeepers' association's group chat on a phone: a member sending a swarm's location, another
    @-mentioning a third, the asker (her name over her bubbles) with a photo of her hives and her request, typed or
    sent as a voice message with its text turned out under it; a member answers quoting her; the phone's owner
    writes on the right, unnamed. Scrolled to the newest, the oldest messages gone under the title bar."""
    k = content117(rng, *novel.item(rng, CHAT117))
    _, th = gen.theme(rng)
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey = th["text"], th["grey"]
    # a white theme's bubbles are told from the page by a tint rather than a border here
    other, own = (th["other"], th["own"]) if not th.get("outline") else ((243, 243, 245), (226, 240, 255))
    d = k["decoys"]
    town = pick(rng, k, ["东山县", "城西", "青檀沟"], ["Vale", "Upper Teme", "Nant Gwyn"])
    title = ui(rng, k, ["{t}蜂友群(%d)"], ["{t} beekeepers (%d)"]).format(t=town) % rng.randrange(30, 200)
    voice = rng.random() < 0.5
    text = asked(rng, k, joined=voice or rng.random() < 0.5)
    place = pick(rng, k, ["村口老槐树上", "小学围墙边", "加油站后面的果树上"],
                 ["the oak by the village hall", "the school's back fence", "a plum tree behind the garage"])
    items = [(d[1], "pin", pick(rng, k, ["分蜂了！在{p}，谁离得近去收一下", "{p}挂了一团蜂，谁有空"],
                                ["Swarm on {p}, anyone close enough to collect?", "There's a cluster on {p}, who's free?"]).format(p=place),
              "meta"),
             (d[2], "text", "@%s %s" % (d[3], pick(rng, k, ["你借的摇蜜机用完了吗", "明天查蜂记得带隔王板"],
                                                   ["are you done with the extractor you borrowed?",
                                                    "bring the queen excluder tomorrow"])), "meta"),
             (d[3], "text", pick(rng, k, CHATTER117, EN_CHATTER117), "meta"),
             ("time", "time", when117(rng, k), "time")]
    if rng.random() < 0.6:
        items.append((k["asker"], "photo", "", "meta"))
    items.append((k["asker"], "text", pick(rng, k, ["去年那张是手写的，太不像样了", "今年新会员多，得弄个像样点的"],
                                           ["Last year's was handwritten and looked it",
                                            "Lots of new members this year, time we had something smart"]), "meta"))
    if voice:
        items.append((k["asker"], "voice", text, "body"))
    else:
        items += [(k["asker"], "text", p, "body") for p in text.split("\n")]
    secs = rng.randrange(9, 40)
    located = ui(rng, k, ["位置"], ["Location"])
    first = text.split("\n")[0]
    items.append((d[4], "quote", ui(rng, k, ["「{n}：{q}」"], ["\"{n}: {q}\""]).format(n=k["asker"], q=fit(c, first, 11, 150))
                  + "\n" + pick(rng, k, ACKS117, EN_ACKS117), "quote"))
    items.append(("me", "text", pick(rng, k, ["我来弄，周末给你看", "好的，我晚上画"], ["I'll take it, will show you at the weekend",
                                                                        "Sure, I'll sketch tonight"]), "meta"))

    def photo(c, name, text, role, y):  # two hives on the grass
        c.rect(56, y, 170, 120, (120, 170, 90), radius=6)
        c.rect(56, y, 170, 48, (190, 215, 235), radius=6)
        for j, hx in enumerate((74, 146)):
            for b in range(2 + j):
                c.rect(hx, y + 86 - b * 22, 58, 20, (245, 236, 200) if b % 2 else (230, 200, 110))
            c.rect(hx - 4, y + 86 - (2 + j) * 22, 66, 6, (110, 100, 90))
        return y + 132

    def pin(c, name, text, role, y):  # her words, then the map she sent
        y = bubble(c, 56, y, text, 14, 250, fg, other, role) + 6
        c.rect(56, y, 230, 120, other, radius=8)
        c.rect(56, y, 230, 76, (214, 230, 206), radius=8)
        c.rect(56, y + 36, 230, 6, (250, 250, 250))
        c.rect(150, y, 6, 76, (250, 250, 250))
        c.circle(160, y + 22, 18, (220, 60, 50))
        c.text(66, y + 84, fit(c, place, 13, 210), 13, fg, "meta")
        c.text(66, y + 102, located, 10, grey, "chrome")
        return y + 132

    def voice_note(c, name, text, role, y):
        w = min(230, 90 + secs * 4)
        c.rect(56, y, w, 40, other, radius=8)
        c.draw.polygon([(c.px(68), c.px(y + 12)), (c.px(68), c.px(y + 28)), (c.px(80), c.px(y + 20))], fill=fg)
        for j in range(int((w - 90) / 6)):
            hh = 6 + (j * 7) % 14
            c.rect(90 + j * 6, y + 20 - hh / 2, 3, hh, grey)
        c.text_right(56 + w - 10, y + 12, "%d″" % secs, 12, grey, "meta")
        y += 46
        return bubble(c, 56, y, text, 13, 240, fg, mix(other, th["bg"], 0.5), role) + 12

    def feed(c, items, y):
        return chat_feed(c, items, y, th, d[0], k["asker"], special={"photo": photo, "pin": pin, "voice": voice_note},
                         own=own, other=other, quote_role="quote")

    def end(items):
        return feed(Canvas(c.w, 3000, 1, th["bg"], fonts), items, 86)

    # scrolled to the newest: the oldest messages gone above the title bar, one of them half under it
    bottom = c.h - 60
    while items[0][0] != k["asker"] and end(items[1:]) > bottom:
        items.pop(0)
    feed(c, items, 86 - max(0, end(items) - bottom) if items[0][0] != k["asker"] else 86)
    cover(c, 0, -3000, c.w, 3073)
    c.rect(0, 0, c.w, 73, th["bg"])
    gen.status_bar(c, th, rng)
    gen.title_bar(c, th, rng, 28, title, "chrome")
    c.rect(0, c.h - 52, c.w, 52, th["bar"])
    c.rect(14, c.h - 44, c.w - 90, 36, th["panel"], radius=6)
    c.text_right(c.w - 16, c.h - 36, ui(rng, k, ["发送"], ["Send"]), 14, grey, "chrome")
    return c, k["truth"]


def cx_coop_channel(rng, scale, fonts):
    """A honey co-operative's team channel on the desktop: the workspace's channels and direct messages down the
    left, the design channel's messages each under its "name  time" header (a pinned notice, a member's chatter,
    someone joining, the asker's request with her photo of the old jar, a member @-mentioning the designer about the
    printer), and the thread of that member's message open on the right with others' replies."""
    k = content117(rng, *novel.item(rng, CHANNEL117))
    c = Canvas(1280, 780, scale, (255, 255, 255), fonts)
    fg, grey, rule = (29, 28, 29), (97, 96, 97), (226, 226, 228)
    side = rng.choice([(63, 14, 64), (26, 56, 46), (36, 40, 56)])
    accent = rng.choice([(18, 100, 163), (0, 122, 90), (196, 90, 20)])
    d = k["decoys"]
    farm = pick(rng, k, *FARM117)
    c.rect(0, 0, 64, c.h, mix(side, (0, 0, 0), 0.3))
    for i in range(3):
        c.rect(14, 14 + i * 50, 36, 36, mix(side, (255, 255, 255), 0.5 if i else 0.8), radius=8)
    c.rect(64, 0, 240, c.h, side)
    light = (236, 226, 236) if side[0] > side[1] else (222, 236, 230)
    c.text(82, 16, fit(c, farm, 15, 200), 15, (255, 255, 255), "chrome", bold=True)
    c.text(82, 60, ui(rng, k, ["频道"], ["Channels"]), 12, light, "chrome")
    channel = ui(rng, k, ["设计需求"], ["design-asks"])
    chans = ui(rng, k, [["摇蜜进度", "灌装线", "网店订单", "设计需求", "闲聊"]], [["extraction", "bottling-line", "web-orders",
                                                                          "design-asks", "random"]])
    for i, ch in enumerate(chans):
        if ch == channel:
            c.rect(70, 84 + i * 30, 228, 28, accent, radius=5)
        c.text(84, 89 + i * 30, "# " + ch, 13, (255, 255, 255) if ch == channel else light, "chrome", bold=ch == channel)
    c.text(82, 250, ui(rng, k, ["私信"], ["Direct messages"]), 12, light, "chrome")
    for i, who in enumerate([d[5], d[1]] + others117(rng, k, 2)):
        c.circle(84, 278 + i * 30, 10, (90, 200, 120) if i % 2 == 0 else light)
        c.text(102, 273 + i * 30, fit(c, who, 13, 190), 13, light, "meta")
    # the channel
    mx, tx = 304, 880
    mw = tx - mx
    c.text(mx + 20, 16, "# " + channel, 16, fg, "chrome", bold=True)
    c.text_right(tx - 20, 18, ui(rng, k, ["%d 位成员"], ["%d members"]) % rng.randrange(8, 30), 12, grey, "chrome")
    c.text(mx + 20, 40, fit(c, ui(rng, k, ["提需求请写明尺寸和日期 · 品牌色在置顶里"], ["Ask here with a size and a date · brand colours pinned"]),
                            12, mw - 40), 12, grey, "chrome")
    c.rect(mx, 62, mw, 1, rule)
    tw = mw - 90
    ask = pick(rng, k, ["@{m} 上次印瓶标的那家厂还能联系上吗？", "@{m} 老板说今年的标签要加溯源码"],
               ["@{m} do we still have the number of the label printer?", "@{m} the boss wants trace codes on this year's labels"])
    ask = ask.format(m=d[0])
    context = pick(rng, k, ["现在各家的罐子长得都不一样，摆在一起像杂货铺。", "网店的顾客说看不出是哪家蜂场的蜜。"],
                   ["Every member's jars look different, and on a stall together it's a jumble.",
                    "Web shop customers say they can't tell whose honey it is."])
    posts = [("post", d[5], ui(rng, k, ["昨天 17:20"], ["Yesterday 5:20 PM"]),
              pick(rng, k, ["置顶了一条消息：品牌色和字体都在《品牌手册v3》里"], ["pinned a message: brand colours and fonts are in Brand guide v3"]),
              "meta"),
             ("day", "", "", ui(rng, k, ["今天"], ["Today"]), "chrome"),
             ("post", d[1], "07:58", pick(rng, k, CHATTER117, EN_CHATTER117), "meta"),
             ("join", d[2], "", ui(rng, k, ["{n} 加入了 #{c}"], ["{n} joined #{c}"]).format(n=d[2], c=channel), "meta"),
             ("request", k["asker"], "09:41", asked(rng, k, joined=rng.random() < 0.6), "body"),
             ("post", d[3], "10:05", ask, "meta")]
    reactions = ["+1  %d" % rng.randrange(1, 6), ui(rng, k, ["收到 1"], ["on it  1"])]
    jar = ui(rng, k, ["旧罐子.jpg"], ["old_jar.jpg"])
    replies_link = ui(rng, k, ["2 条回复"], ["2 replies"])

    def feed(c, y):
        for kind, who, when, text, role in posts:
            if kind == "day":
                c.rect(mx + 20, y + 10, mw - 40, 1, rule)
                c.rect(mx + mw / 2 - 40, y, 80, 22, (255, 255, 255), radius=11, outline=rule)
                c.text(mx + (mw - c.width(text, 12)) / 2, y + 4, text, 12, fg, "chrome", bold=True)
                y += 36
                continue
            if kind == "join":
                c.text(mx + 68, y, text, 13, grey, "meta")
                y += 32
                continue
            face(c, mx + 20, y, 36, who, square=True)
            c.text(mx + 68, y, who, 14, fg, "sender" if who == k["asker"] else "meta", bold=True)
            c.text(mx + 76 + c.width(who, 14, True), y + 2, when, 11, grey, "time")
            y += 22
            if kind == "request":
                y = lines_at(c, mx + 68, y, context, 14, fg, "meta", tw, 1.5)
            y = lines_at(c, mx + 68, y, text, 14, fg, role, tw, 1.5) + 6
            if kind == "request":  # her photo of the jar as it is, and the team's reactions
                c.rect(mx + 68, y, 220, 140, (246, 246, 246), radius=6, outline=rule)
                c.rect(mx + 128, y + 20, 100, 90, (232, 186, 70), radius=10)
                c.rect(mx + 124, y + 14, 108, 14, (120, 110, 100), radius=3)
                c.rect(mx + 138, y + 50, 80, 34, (252, 250, 240))
                c.text(mx + 76, y + 118, jar, 11, grey, "meta")
                y += 150
                xx = chip(c, mx + 68, y, reactions[0], 11, fg, (240, 240, 242), "chrome")
                chip(c, xx, y, reactions[1], 11, fg, (240, 240, 242), "chrome")
                y += 28
            if who == d[3]:
                c.text(mx + 68, y, replies_link, 12, accent, "chrome", bold=True)
                y += 22
            y += 12
        return y

    # the newest messages sit on the message box, as the channel opens scrolled to the end
    end = feed(Canvas(c.w, 3000, 1, (255, 255, 255), fonts), 78)
    feed(c, 78 + max(0, c.h - 84 - end))
    c.rect(mx + 20, c.h - 66, mw - 40, 48, (255, 255, 255), radius=8, outline=(190, 190, 194))
    c.text(mx + 34, c.h - 52, ui(rng, k, ["发送消息到 #{c}"], ["Message #{c}"]).format(c=channel), 13, grey, "chrome")
    # the thread
    c.rect(tx, 0, 1, c.h, rule)
    x, w = tx + 20, c.w - tx - 40
    head = ui(rng, k, ["话题"], ["Thread"])
    c.text(x, 16, head, 16, fg, "chrome", bold=True)
    c.text(x + c.width(head, 16, True) + 10, 19, "# " + channel, 12, grey, "chrome")
    c.text_right(c.w - 20, 14, "×", 18, grey, "chrome")
    c.rect(tx, 62, c.w - tx, 1, rule)
    y = 80
    replies = [(d[3], "10:05", ask),
               (d[0], "10:12", pick(rng, k, ["有，我私信你", "我这里有，回头发你"], ["Yes, I'll DM it to you", "I've got it somewhere, will send"])),
               (d[4], "10:20", pick(rng, k, ["他们五一放假，6号才开工", "记得问一下防水纸的价格"],
                                    ["They're shut until the 6th", "Ask them about waterproof stock while you're at it"]))]
    for i, (who, when, text) in enumerate(replies):
        face(c, x, y, 32, who, square=True)
        c.text(x + 44, y, fit(c, who, 13, w - 100), 13, fg, "meta", bold=True)
        c.text(x + 52 + c.width(fit(c, who, 13, w - 100), 13, True), y + 2, when, 11, grey, "time")
        y = lines_at(c, x + 44, y + 20, text, 13, fg, "meta", w - 44, 1.5) + 14
        if i == 0:
            c.rect(x, y, w, 1, rule)
            c.text(x, y + 8, ui(rng, k, ["2 条回复"], ["2 replies"]), 11, grey, "chrome")
            y += 34
    c.rect(x, y + 6, w, 44, (255, 255, 255), radius=8, outline=(190, 190, 194))
    c.text(x + 12, y + 18, ui(rng, k, ["回复…"], ["Reply…"]), 13, grey, "chrome")
    return c, k["truth"]


def cx_forward_mail(rng, scale, fonts):
    """A honey farm's sales mail read in a webmail's reading pane: Fwd: subject, From (the asker), To (the designer,
    signed in) and Cc rows, her note with the request and her signature, then the shop buyer's mail forwarded under
    a "Forwarded message" rule with its own From, Date and To rows."""
    k = content117(rng, *novel.item(rng, MAIL117), no_size=0.1)
    c = Canvas(1120, 820, scale, (246, 246, 244), fonts)
    fg, grey, rule = (32, 32, 30), (112, 112, 108), (224, 224, 220)
    accent = rng.choice([(196, 130, 20), (60, 110, 60), (40, 90, 160)])
    d = k["decoys"]
    me = d[0]
    farm = pick(rng, k, *FARM117)
    buyer = pick(rng, k, ["禾木生活馆", "鲜丰超市"], ["Pennant Farm Shops", "Larder & Loaf Delis"])
    c.rect(0, 0, 72, c.h, (40, 40, 38))
    for i in range(5):
        c.rect(22, 24 + i * 56, 28, 28, mix((40, 40, 38), (255, 255, 255), 0.55 if i == 0 else 0.25), radius=6)
    c.rect(72, 0, c.w - 72, 54, (255, 255, 255))
    c.rect(72, 54, c.w - 72, 1, rule)
    x = 96
    for b in ui(rng, k, [["← 收件箱", "回复", "全部回复", "转发", "归档"]], [["← Inbox", "Reply", "Reply all", "Forward", "Archive"]]):
        c.text(x, 18, b, 13, accent if x == 96 else fg, "chrome")
        x += c.width(b, 13) + 26
    face(c, c.w - 46, 11, 32, me)
    c.text_right(c.w - 56, 18, me, 13, fg, "meta")
    px, pw = 96, c.w - 96 - 30
    c.rect(px, 70, pw, c.h - 86, (255, 255, 255), radius=6, outline=rule)
    x, w = px + 30, pw - 60
    subject = pick(rng, k, ["转发：{b}上架的事", "Fwd: {b}门店陈列"], ["Fwd: {b} stocking our honey", "Fwd: Display material for {b}"]).format(b=buyer)
    c.text(x, 90, fit(c, subject, 20, w), 20, fg, "meta", bold=True)
    chip(c, x, 124, ui(rng, k, ["批发"], ["Wholesale"]), 11, accent, mix((255, 255, 255), accent, 0.15), "chrome")
    face(c, x, 158, 42, k["asker"])
    labels = ui(rng, k, [("发件人：", "收件人：", "抄送：")], [("From:", "To:", "Cc:")])
    lw = max(c.width(l, 12) for l in labels) + 8
    domain = {"青檀沟蜂场": "qingtangou-bees.cn", "槐荫蜂业合作社": "huaiyin-coop.cn", "北坡百花蜂园": "beipo-honey.cn",
              "Combe Bottom Apiary": "combebottom.co.uk", "Upper Teme Honey Farm": "uppertemehoney.co.uk",
              "Nant Gwyn Bees": "nantgwynbees.co.uk"}[farm]
    mail = "%s@%s" % (rng.choice(["sales", "shop", "orders"]), domain)
    c.text(x + 56, 156, labels[0], 12, grey, "chrome")
    c.text(x + 56 + lw, 155, k["asker"], 14, fg, "sender", bold=True)
    c.text(x + 62 + lw + c.width(k["asker"], 14, True), 156, "<%s>" % mail, 12, grey, "meta")
    c.text(x + 56, 178, labels[1], 12, grey, "chrome")
    c.text(x + 56 + lw, 178, me, 12, fg, "meta")
    c.text(x + 56, 198, labels[2], 12, grey, "chrome")
    c.text(x + 56 + lw, 198, d[1], 12, fg, "meta")
    c.text_right(x + w, 156, ui(rng, k, ["5月6日 周二 07:32"], ["Tue 6 May, 07:32"]), 12, grey, "time")
    c.rect(x, 226, w, 1, rule)
    y = 244
    c.text(x, y, pick(rng, k, ["{n}，早：", "{n}："], ["Morning {n},", "Hi {n},"]).format(n=me), 14, fg, "meta")
    y += 30
    context = pick(rng, k, ["{b}要在他们的门店卖我们的蜜了（邮件在下面），得给他们配点东西。", "下面是{b}采购的邮件，下个月就上架。"],
                   ["{b} want to stock our honey in their shops (their mail's below), so we need to give them something to show.",
                    "See the buyer's mail from {b} underneath; we're on their shelves next month."]).format(b=buyer)
    y = lines_at(c, x, y, context, 14, fg, "meta", w) + 6
    y = lines_at(c, x, y, asked(rng, k, joined=rng.random() < 0.6), 14, fg, "body", w, 1.6) + 12
    y = lines_at(c, x, y, pick(rng, k, ["谢谢！"], ["Thanks,"]), 14, fg, "meta", w) + 4
    c.text(x, y, k["asker"], 14, fg, "sender", bold=True)
    c.text(x, y + 22, ui(rng, k, ["{f} · 销售"], ["Sales · {f}"]).format(f=farm), 12, grey, "meta")
    phone = ui(rng, k, ["手机 136 {a:04d} {b:04d}"], ["Mob 07700 9{a:02d}{b:03d}"]).format(a=rng.randrange(100), b=rng.randrange(1000))
    c.text(x, y + 40, phone, 12, grey, "meta")
    y += 78
    c.text(x, y, ui(rng, k, ["---------- 转发的邮件 ----------"], ["---------- Forwarded message ---------"]), 12, grey, "quote")
    y += 22
    bmail = {"禾木生活馆": "caigou@hemu-life.cn", "鲜丰超市": "caigou@xianfeng-mart.cn", "Pennant Farm Shops": "buying@pennantfarmshops.co.uk",
             "Larder & Loaf Delis": "buyers@larderandloaf.co.uk"}[buyer]
    for label, value in ui(rng, k, [[("发件人：", "{t} <{m}>"), ("日期：", "2025年5月5日 16:48"), ("主题：", "门店上架及陈列"), ("收件人：", "{a}")]],
                           [[("From:", "{t} <{m}>"), ("Date:", "Mon, 5 May 2025 at 16:48"), ("Subject:", "Stocking and display"),
                             ("To:", "{a}")]]):
        c.text(x, y, label, 12, grey, "chrome", bold=True)
        c.text(x + c.width(label, 12, True) + 6, y, value.format(t=d[3], m=bmail, a=k["asker"]), 12, grey, "quote")
        y += 20
    y += 10
    quoted = pick(rng, k, ["您好，下月起我们十二家门店将上架贵场的蜂蜜。希望店里能讲讲蜂场和蜜源的故事，也请发一份最新的批发价。谢谢！"],
                  ["Hello, from next month our twelve shops will carry your honey. We'd like the shops to tell customers "
                   "where it comes from, and could you send your latest trade prices? Many thanks."])
    top = y
    y = lines_at(c, x + 14, y, quoted, 13, grey, "quote", w - 20)
    c.rect(x, top - 2, 3, y - top, mix((255, 255, 255), accent, 0.4))
    if y + 26 < c.h - 30:
        c.text(x + 14, y + 4, d[3], 13, grey, "quote")
        c.text(x + 14, y + 24, ui(rng, k, ["{b} 采购部"], ["Buying team, {b}"]).format(b=buyer), 12, grey, "quote")
    y = max(y + 70, c.h - 86)
    if y + 44 < c.h - 20:
        c.rect(x, y, w, 44, (250, 250, 248), radius=6, outline=rule)
        c.text(x + 16, y + 13, ui(rng, k, ["点击此处回复或转发"], ["Click here to reply or forward"]), 13, grey, "chrome")
    return c, k["truth"]


def cx_shop_order(rng, scale, fonts):
    """The farm shop's admin page of one order: its number and state, the jars and extras bought with their prices;
    the customer's note with the names to print, the customer and a gift's recipient on the right; the timeline
    under the order with the staff's events and the asker's internal note, "X added a note", holding the request;
    the signed-in colleague at the top."""
    k = content117(rng, *novel.item(rng, ORDER117))
    c = Canvas(1320, 840, scale, (241, 241, 241), fonts)
    fg, grey, rule = (32, 32, 32), (110, 110, 110), (222, 222, 222)
    accent = rng.choice([(0, 128, 96), (90, 60, 160), (200, 110, 20)])
    d = k["decoys"]
    me = d[5]
    c.rect(0, 0, c.w, 52, (26, 26, 26))
    c.text(22, 15, ui(rng, k, ["蜂场小店 · 后台"], ["Honey shop admin"]), 16, (255, 255, 255), "chrome", bold=True)
    c.rect(360, 10, 420, 32, (60, 60, 60), radius=6)
    c.text(374, 17, ui(rng, k, ["搜索订单、商品、顾客"], ["Search orders, products, customers"]), 12, (180, 180, 180), "chrome")
    face(c, c.w - 46, 10, 32, me)
    c.text_right(c.w - 56, 17, me, 13, (255, 255, 255), "meta")
    c.rect(0, 52, 210, c.h - 52, (235, 235, 235))
    for i, m in enumerate(ui(rng, k, [["首页", "订单", "商品", "顾客", "优惠", "统计"]], [["Home", "Orders", "Products", "Customers",
                                                                                   "Discounts", "Analytics"]])):
        if i == 1:
            c.rect(8, 64 + i * 38, 194, 34, (255, 255, 255), radius=6)
        c.text(24, 72 + i * 38, m, 13, fg, "chrome", bold=i == 1)
    no = "#%d" % rng.randrange(1040, 1990)
    c.text(236, 70, "← " + no, 20, fg, "meta", bold=True)
    xx = chip(c, 270 + c.width(no, 20, True), 74, ui(rng, k, ["已付款"], ["Paid"]), 11, fg, (228, 228, 228), "chrome")
    chip(c, xx, 74, ui(rng, k, ["未发货"], ["Unfulfilled"]), 11, (120, 80, 0), (255, 234, 180), "chrome")
    c.text(236, 102, ui(rng, k, ["5月3日 21:16 · 来自网店"], ["3 May at 9:16 pm from Online Store"]), 12, grey, "time")
    # the order's lines
    lx, lw = 236, 700
    c.rect(lx, 130, lw, 296, (255, 255, 255), radius=10)
    c.text(lx + 20, 146, ui(rng, k, ["未发货（3）"], ["Unfulfilled (3)"]), 14, fg, "chrome", bold=True)
    money = "£%.2f" if k["english"] else "¥%.2f"
    lines = pick(rng, k, [[("百花蜜 500g", 68), ("椴树蜜 250g", 42), (k["deliverable"], 3)]],
                 [[("Wildflower honey 340g", 8.5), ("Set honey 227g", 6.25), (cap(k["deliverable"]), 0.5)]])
    y = 180
    for name, price in lines:
        n = rng.randrange(12, 60) if price < 5 else rng.randrange(6, 40)
        c.rect(lx + 20, y, 44, 44, (236, 196, 90) if price >= 5 else (240, 236, 226), radius=6)
        c.text(lx + 80, y + 2, fit(c, name, 14, 360), 14, accent, "meta")
        c.text(lx + 80, y + 24, (money % price) + " × %d" % n, 12, grey, "meta")
        c.text_right(lx + lw - 20, y + 12, money % (price * n), 14, fg, "meta")
        y += 62
    c.rect(lx + lw - 180, y + 4, 160, 34, accent, radius=6)
    c.text(lx + lw - 166, y + 12, ui(rng, k, ["标记为已发货"], ["Mark as fulfilled"]), 13, (255, 255, 255), "chrome")
    # the timeline
    c.text(lx, 446, ui(rng, k, ["时间线"], ["Timeline"]), 15, fg, "chrome", bold=True)
    c.rect(lx, 474, lw, 50, (255, 255, 255), radius=8, outline=rule)
    c.text(lx + 16, 490, ui(rng, k, ["留个备注……"], ["Leave a comment…"]), 13, grey, "chrome")
    y = 546
    c.rect(lx + 27, y, 2, c.h - y, (210, 210, 210))
    note = pick(rng, k, ["顾客要的字写在右边的备注里。", "这单是老顾客介绍来的，做好看点。"],
                ["The customer's wording is in their note on the right. ", "This one came through a regular, let's make it nice. "])
    note += asked(rng, k, joined=True)
    events = [(me, ui(rng, k, ["{n} 打印了拣货单"], ["{n} printed the packing slip"]).format(n=me), ui(rng, k, ["今天 08:02"], ["Today 8:02 am"]),
               None),
              (k["asker"], ui(rng, k, ["{n} 添加了备注"], ["{n} added a note"]).format(n=k["asker"]),
               ui(rng, k, ["昨天 18:40"], ["Yesterday 6:40 pm"]), note),
              (d[2], ui(rng, k, ["{n} 确认了库存"], ["{n} checked the stock"]).format(n=d[2]), ui(rng, k, ["5月4日 09:15"], ["4 May 9:15 am"]),
               None),
              (None, ui(rng, k, ["已收到付款"], ["Payment received"]), ui(rng, k, ["5月3日 21:16"], ["3 May 9:16 pm"]), None)]
    for who, what, when, text in events:
        if y > c.h - 40:
            break
        c.circle(lx + 20, y + 2, 16, accent if text else (180, 180, 180))
        if who == k["asker"]:
            named(c, lx + 50, y, what, who, 13, fg, "meta", bold=True)
        else:
            c.text(lx + 50, y, what, 13, fg, "meta")
        c.text_right(lx + lw, y, when, 11, grey, "time")
        y += 24
        if text:
            tl = wrap(c, text, 13, lw - 80)
            c.rect(lx + 50, y, lw - 50, len(tl) * 21 + 20, (255, 250, 232), radius=6, outline=(236, 222, 170))
            y = lines_at(c, lx + 64, y + 10, text, 13, fg, "body", lw - 80, 1.6) + 16
        y += 14
    # the customer
    rx = lx + lw + 20
    rw = c.w - rx - 24
    other = others117(rng, k, 1)[0]
    key = k["truth"]["title_key"]
    if key in ("回赠", "wedding favour"):
        wording = pick(rng, k, ["瓶签上印：{a} & {b}，谢谢光临", "瓶签写：{a}与{b}，感恩相遇"],
                       ["Labels to read: {a} & {b}, thank you for coming", "Please print: love from {a} and {b}"])
    elif key in ("挂签", "tie-on tag"):
        wording = pick(rng, k, ["挂签写：{b}生日快乐，{a}送"], ["Tags to say: happy birthday {b}, love {a}"])
    else:
        wording = pick(rng, k, ["卡片写：感谢一路同行，{a}及全体同事敬上"], ["Cards to say: with thanks from {a} and everyone at the surgery"])
    boxes = [(ui(rng, k, ["顾客备注"], ["Notes"]), [(wording.format(a=d[3], b=other), "meta")]),
             (ui(rng, k, ["顾客"], ["Customer"]),
              [(d[3], "meta"), (ui(rng, k, ["%d 个订单"], ["%d orders"]) % rng.randrange(1, 6), "meta"),
               ("%s@%s" % (rng.choice(["hello", "mail", "home"]), "outlook.com" if k["english"] else rng.choice(["126.com", "163.com"])),
                "meta")]),
             (ui(rng, k, ["收货地址"], ["Shipping address"]),
              [(d[4], "meta"), (pick(rng, k, ["东山县槐荫路 18 号", "城西镇果园村 3 组"], ["2 Orchard Cottages", "The Old Forge, Mill Lane"]), "meta"),
               (pick(rng, k, ["135 %04d %04d" % (rng.randrange(10000), rng.randrange(10000))],
                     ["Ledbury HR8 %dQT" % rng.randrange(1, 9)]), "meta")]),
             (ui(rng, k, ["标签"], ["Tags"]), [(ui(rng, k, ["定制 · 礼品"], ["custom · gift"]), "meta")])]
    y = 130
    for title, rows in boxes:
        shown = [(line, role) for text, role in rows for line in wrap(c, text, 13, rw - 40)]
        h = 50 + len(shown) * 22
        c.rect(rx, y, rw, h, (255, 255, 255), radius=10)
        c.text(rx + 20, y + 16, title, 13, fg, "chrome", bold=True)
        yy = y + 42
        for line, role in shown:
            c.text(rx + 20, yy, line, 13, fg, role)
            yy += 22
        y += h + 14
    return c, k["truth"]


def cx_inspection_memo(rng, scale, fonts):
    """A voice memo of a walk round the hives, transcribed on a phone: the recording's title and length, then turns
    as "name: text" under their time into the memo, the asker's turn holding her request among her helpers' talk
    (one naming someone who is not there); the player at the bottom."""
    k = content117(rng, *novel.item(rng, MEMO117), no_size=0.15)
    dark = rng.random() < 0.35
    bg, card, fg, grey = ((0, 0, 0), (28, 28, 30), (236, 236, 240), (150, 150, 158)) if dark else \
        ((242, 242, 247), (255, 255, 255), (20, 20, 24), (118, 118, 126))
    accent = rng.choice([(255, 69, 58), (255, 159, 10), (48, 176, 199)])
    c = Canvas(390, 844, scale, bg, fonts)
    d = k["decoys"]
    c.text(24, 12, rng.choice(gen.CLOCKS), 13, fg, "chrome", bold=True)
    c.text_right(c.w - 18, 12, "%d%%" % rng.randrange(20, 100), 12, fg, "chrome")
    c.text(16, 46, ui(rng, k, ["〈 录音"], ["< Recordings"]), 15, accent, "chrome")
    c.text_right(c.w - 16, 46, ui(rng, k, ["分享"], ["Share"]), 15, accent, "chrome")
    farm = pick(rng, k, *FARM117)
    title = ui(rng, k, ["{f}查蜂"], ["Hive check, {f}"]).format(f=farm)
    y = lines_at(c, 16, 82, title, 22, fg, "meta", c.w - 32, 1.3, bold=True) + 4
    length = rng.randrange(8 * 60, 20 * 60)
    c.text(16, y, ui(rng, k, ["5月9日 上午 · {m}:{s:02d}"], ["9 May, morning · {m}:{s:02d}"]).format(m=length // 60, s=length % 60), 12, grey,
           "time")
    y += 30
    tabs = ui(rng, k, [["转写", "摘要"]], [["Transcript", "Summary"]])
    c.rect(16, y, c.w - 32, 32, mix(bg, fg, 0.08), radius=8)
    c.rect(18, y + 2, (c.w - 36) / 2, 28, card, radius=7)
    for i, t in enumerate(tabs):
        c.text(16 + (c.w - 32) / 4 * (1 + 2 * i) - c.width(t, 13) / 2, y + 7, t, 13, fg, "chrome", bold=i == 0)
    y += 48
    spoken = asked(rng, k, joined=True)
    if k["english"]:  # said after a lead-in, mid-sentence
        spoken = spoken[0].lower() + spoken[1:]
    absent = d[3]
    turns = [(d[2], pick(rng, k, ["开始录了，今天先看一到十二号。", "录上了啊，从北边那排开始。"],
                         ["Recording now. We're doing one to twelve today.", "It's on. Starting with the top row."])),
             (d[1], pick(rng, k, ["这箱蜂脾满了，得加继箱。", "七号箱有点凶，面罩戴好。"],
                         ["This box is full, it needs a super on.", "Number seven is tetchy today, keep your veil on."])),
             (k["asker"], pick(rng, k, ["嗯。对了，趁大家都在，", "好。还有个事，"],
                               ["Right. While we're all here, ", "Yes. And one more thing, "]) + spoken),
             (d[2], pick(rng, k, ["行，我记下了。让{a}明天把糖水带过来。", "那我跟{a}说一声，印厂是{a}联系的。"],
                         ["Noted. I'll get {a} to bring the syrup tomorrow.", "I'll tell {a}, who deals with the printers."])
              .format(a=absent)),
             (d[1], pick(rng, k, CHATTER117, EN_CHATTER117)),
             (k["asker"], pick(rng, k, ["好，去下一排。七号的盖子压块砖。"], ["Right, next row. Put a brick on seven's lid."])),
             (d[2], pick(rng, k, ["这箱沉，至少能摇两框。"], ["This one's heavy, two frames ready to come off at least."]))]
    t = rng.randrange(2, 12)
    sep = "：" if not k["english"] else ": "
    shown = []
    h = 14
    for who, text in turns:  # as many turns as the screen holds
        lines = wrap(c, who + sep + text, 14, c.w - 60)
        if y + h + 20 + len(lines) * 22 > c.h - 160:
            break
        shown.append((t, who, text, lines))
        h += 32 + len(lines) * 22
        t += rng.randrange(15, length // 9)
    c.rect(12, y, c.w - 24, h + 2, card, radius=12)
    y += 14
    for t, who, text, lines in shown:
        c.text(28, y, "%02d:%02d" % (t // 60, t % 60), 11, accent, "time")
        y += 20
        role = "body" if text.endswith(spoken) else "meta"
        for j, line in enumerate(lines):
            if j == 0 and who == k["asker"]:
                named(c, 28, y, line, who, 14, fg, role)
            else:
                c.text(28, y, line, 14, fg, role)
            y += 22
        y += 12
    # the player
    py = c.h - 136
    for j in range(60):
        hh = 4 + (j * 13 + 7) % 22
        c.rect(24 + j * 5.7, py + 18 - hh / 2, 3, hh, accent if j < 22 else mix(bg, fg, 0.3))
    played = length * 22 // 60
    c.text(24, py + 38, "%02d:%02d" % (played // 60, played % 60), 11, grey, "time")
    c.text_right(c.w - 24, py + 38, "-%02d:%02d" % ((length - played) // 60, (length - played) % 60), 11, grey, "time")
    c.circle(c.w / 2 - 26, py + 60, 52, fg)
    c.draw.polygon([(c.px(c.w / 2 - 7), c.px(py + 74)), (c.px(c.w / 2 - 7), c.px(py + 98)), (c.px(c.w / 2 + 13), c.px(py + 86))], fill=bg)
    c.text(60, py + 76, "-15", 14, fg, "chrome")
    c.text_right(c.w - 60, py + 76, "+15", 14, fg, "chrome")
    return c, k["truth"]


def cx_batch_record(rng, scale, fonts):
    """The honey traceability system open on one batch: its number and state, label and value rows of where and
    when it was taken off the hives and by whom, the moisture reading and who tested it, and its label request with
    requested by (the asker), the designer, the size and the date needed, and her notes; the batch's activity; the
    hives in the batch with their keepers beside it; a colleague's "updated" toast over the corner."""
    k = content117(rng, *novel.item(rng, BATCH117), no_size=0.1, no_deadline=0.1)
    c = Canvas(1300, 800, scale, (236, 238, 232), fonts)
    fg, grey, rule = (34, 36, 30), (112, 116, 106), (220, 222, 214)
    accent = rng.choice([(190, 130, 0), (70, 120, 50), (150, 80, 30)])
    d = k["decoys"]
    me = d[5]
    c.rect(0, 0, c.w, 54, mix(accent, (0, 0, 0), 0.35))
    c.text(22, 16, ui(rng, k, ["蜜源追溯"], ["HiveTrace"]), 17, (255, 255, 255), "chrome", bold=True)
    c.text(180, 19, ui(rng, k, ["批次   蜂场   蜂箱   检测   标签   报表"], ["Batches   Apiaries   Hives   Tests   Labels   Reports"]), 13,
           (236, 230, 214), "chrome")
    face(c, c.w - 46, 11, 32, me)
    c.text_right(c.w - 56, 18, me, 13, (255, 255, 255), "meta")
    px, pw = 24, 820
    c.text(px, 68, ui(rng, k, ["批次 / 2025 春 / 详情"], ["Batches / Spring 2025 / Detail"]), 12, grey, "chrome")
    c.rect(px, 92, pw, c.h - 112, (255, 255, 255), radius=6, outline=rule)
    no = "HB-25-%04d" % rng.randrange(100, 9999)
    c.text(px + 24, 110, no, 20, fg, "meta", bold=True)
    xx = chip(c, px + 36 + c.width(no, 20, True), 114, ui(rng, k, ["已灌装"], ["Bottled"]), 12, (255, 255, 255), accent, "chrome")
    chip(c, xx, 114, ui(rng, k, ["待贴标"], ["Awaiting labels"]), 12, (140, 70, 0), (255, 236, 200), "chrome")
    farm = pick(rng, k, *FARM117)
    key = k["truth"]["title_key"]
    source = {"椴树蜜": "椴树", "荆条蜜": "荆条", "lime-tree": "Lime tree", "borage": "Borage"}.get(
        key, pick(rng, k, ["洋槐", "油菜、紫云英"], ["Spring blossom and rape", "Bramble and clover"]))
    jars, grams = rng.randrange(120, 600), rng.choice([340, 454, 250])
    facts = [(ui(rng, k, ["蜂场"], ["Apiary"]), farm), (ui(rng, k, ["蜜源"], ["Floral source"]), source),
             (ui(rng, k, ["摇蜜日期"], ["Extracted"]), ui(rng, k, ["4月28日"], ["28 Apr 2025"])), (ui(rng, k, ["摇蜜人"], ["Extracted by"]), d[1]),
             (ui(rng, k, ["含水量"], ["Moisture"]), "%.1f%%" % rng.uniform(16.8, 18.6)), (ui(rng, k, ["检测人"], ["Tested by"]), d[2]),
             (ui(rng, k, ["灌装"], ["Jars"]), "%d × %dg" % (jars, grams)),
             (ui(rng, k, ["净重合计"], ["Net weight"]), "%d kg" % (jars * grams // 1000))]
    half = (pw - 48) / 2
    lab = 110
    y = 156
    for i in range(0, len(facts), 2):
        for col, (label, value) in enumerate(facts[i:i + 2]):
            xx = px + 24 + col * half
            c.text(xx, y + 1, label, 13, grey, "chrome")
            c.text(xx + lab, y, fit(c, value, 14, half - lab - 16), 14, fg, "meta")
        y += 34
    c.rect(px + 24, y + 4, pw - 48, 1, rule)
    y += 22
    c.text(px + 24, y, ui(rng, k, ["标签申请"], ["Label request"]), 15, fg, "chrome", bold=True)
    y += 34
    rows = [(ui(rng, k, ["申请人"], ["Requested by"]), k["asker"], "sender"),
            (ui(rng, k, ["设计"], ["Designer"]), d[0], "meta"),
            (ui(rng, k, ["物料"], ["Item"]), cap(k["deliverable"]), "meta"),
            (ui(rng, k, ["尺寸"], ["Size"]), dash(k["size_text"]), "body"),
            (ui(rng, k, ["需要日期"], ["Needed by"]), dash(due(k)), "body")]
    for label, value, role in rows:
        c.text(px + 24, y + 2, label, 13, grey, "chrome")
        if value in (k["asker"], d[0]):
            face(c, px + 24 + lab, y, 22, value)
            c.text(px + 54 + lab, y + 2, value, 14, fg, role)
        else:
            c.text(px + 24 + lab, y + 2, fit(c, value, 14, pw - lab - 60), 14, fg, role)
        y += 34
    c.text(px + 24, y + 2, ui(rng, k, ["说明"], ["Notes"]), 13, grey, "chrome")
    text = asked(rng, k, size=False, deadline=False)
    if rng.random() < 0.5:
        text = pick(rng, k, ["这批是今年第一批，量不大，想做得特别一点。\n"],
                    ["This is the first batch of the year and there isn't much of it, so it should feel special.\n"]) + text
    c.rect(px + 24 + lab, y, pw - lab - 48, 112, (250, 250, 246), radius=4, outline=rule)
    lines_at(c, px + 36 + lab, y + 10, text, 14, fg, "body", pw - lab - 72, 1.6)
    y += 132
    c.text(px + 24, y, ui(rng, k, ["动态"], ["Activity"]), 13, grey, "chrome")
    log = [(k["asker"], ui(rng, k, ["提交了标签申请"], ["submitted the label request"]), ui(rng, k, ["今天 07:55"], ["Today 07:55"])),
           (d[2], ui(rng, k, ["上传了 检测报告.pdf"], ["uploaded test_report.pdf"]), ui(rng, k, ["昨天 16:10"], ["Yesterday 16:10"])),
           (d[1], ui(rng, k, ["创建了批次"], ["created the batch"]), ui(rng, k, ["4月28日 18:32"], ["28 Apr 18:32"]))]
    for who, what, when in log:
        if y + 30 > c.h - 30:
            break
        face(c, px + 24 + lab, y - 2, 22, who)
        c.text(px + 54 + lab, y, fit(c, "%s %s" % (who, what), 13, pw - lab - 230), 13, fg, "meta")
        c.text_right(px + pw - 24, y + 1, when, 11, grey, "time")
        y += 32
    # the hives
    sx = px + pw + 20
    sw = c.w - sx - 24
    c.rect(sx, 92, sw, 346, (255, 255, 255), radius=6, outline=rule)
    c.text(sx + 18, 110, ui(rng, k, ["本批次蜂箱"], ["Hives in this batch"]), 15, fg, "chrome", bold=True)
    keepers = [d[3], d[4]] + others117(rng, k, 3)
    y = 146
    for i, who in enumerate(keepers):
        c.rect(sx + 18, y, 30, 22, (240, 214, 130), radius=3)
        c.text(sx + 22, y + 3, "%02d" % rng.randrange(1, 60), 12, fg, "meta")
        c.text(sx + 60, y + 2, fit(c, who, 13, sw - 150), 13, fg, "meta")
        c.text_right(sx + sw - 18, y + 3, "%d kg" % rng.randrange(8, 40), 12, grey, "meta")
        c.rect(sx + 18, y + 34, sw - 36, 1, rule)
        y += 48
    c.text(sx + 18, y + 6, ui(rng, k, ["查看全部 →"], ["View all →"]), 12, accent, "chrome")
    # the toast
    tw = 340
    tx, ty = c.w - tw - 24, c.h - 84
    c.rect(tx + 3, ty + 4, tw, 58, (190, 190, 184), radius=8)
    c.rect(tx, ty, tw, 58, (40, 42, 36), radius=8)
    c.circle(tx + 16, ty + 19, 20, (120, 190, 90))
    c.text(tx + 46, ty + 10, ui(rng, k, ["批次已更新"], ["Batch updated"]), 13, (255, 255, 255), "chrome", bold=True)
    c.text(tx + 46, ty + 31, fit(c, ui(rng, k, ["{n} 上传了检测报告"], ["{n} uploaded the test report"]).format(n=d[2]), 12, tw - 70), 12,
           (214, 214, 206), "meta")
    c.text_right(tx + tw - 14, ty + 9, "×", 14, (200, 200, 200), "chrome")
    return c, k["truth"]


def cx_honeyhouse_whiteboard(rng, scale, fonts):
    """The honey house whiteboard, photographed: the week's hive inspections drawn as a table in marker with who
    checks which hives, the jar counts, a reminder naming a colleague, and in another colour the asker's request to
    the designer, signed with her name under it; a printed sheet held on with magnets."""
    k = content117(rng, *novel.item(rng, BOARD117), no_size=0.15)
    c = Canvas(1040, 740, scale, (196, 190, 178), fonts)
    d = k["decoys"]
    c.rect(26, 24, 988, 692, (160, 162, 166))
    c.rect(34, 32, 972, 676, (250, 250, 248))
    for i in range(40):  # ghosts of wiped writing
        x, y = rng.uniform(60, 820), rng.uniform(60, 660)
        c.rect(x, y, rng.uniform(40, 160), 3, (236, 236, 232), radius=1)
    c.rect(34, 700, 972, 14, (150, 152, 156))
    black, blue, red, green = (40, 40, 46), (30, 70, 160), (190, 40, 40), (30, 120, 60)
    # the inspections
    x0, y0 = 70, 60
    pen_text(c, MARKER117, x0, y0, pick(rng, k, ["本周查蜂"], ["HIVE CHECKS THIS WEEK"]), 26, black, "chrome")
    heads = pick(rng, k, [["蜂箱", "查蜂", "情况"]], [["Hives", "Who", "Notes"]])
    cols = [x0, x0 + 100, x0 + 250]
    checkers = [d[1], d[2], d[4]] + others117(rng, k, 1)
    notes = pick(rng, k, [["加继箱", "有王台！", "喂糖水", "正常"]], [["add supers", "queen cells!", "feed syrup", "all fine"]])
    y = y0 + 52
    for x, h in zip(cols, heads):
        pen_text(c, MARKER117, x, y, h, 20, black, "chrome")
    c.rect(x0 - 6, y + 32, 400, 3, black)
    c.rect(cols[1] - 12, y, 3, 190, black)
    c.rect(cols[2] - 12, y, 3, 190, black)
    y += 44
    for i, (who, note) in enumerate(zip(checkers, notes)):
        pen_text(c, MARKER117, x0, y, "%d-%d" % (i * 8 + 1, i * 8 + 8), 18, black, "meta")
        who_w = in_pen(c, MARKER117, lambda cc: cc.width(who, 18))
        pen_text(c, MARKER117, cols[1], y, who if who_w < 126 else who.split()[0], 18, blue, "meta")
        pen_text(c, MARKER117, cols[2], y, note, 18, red if "!" in note or "！" in note else black, "meta")
        y += 36
    # the jars
    y += 30
    pen_text(c, MARKER117, x0, y, pick(rng, k, ["库存"], ["JARS"]), 22, black, "chrome")
    stock = ["340g × %d" % rng.randrange(80, 400), "1kg × %d" % rng.randrange(10, 90),
             pick(rng, k, ["巢蜜 × %d"], ["comb × %d"]) % rng.randrange(4, 30)]
    for j, s in enumerate(stock):
        pen_text(c, MARKER117, x0 + 10, y + 40 + j * 34, s, 18, green, "meta")
    y += 40 + len(stock) * 34 + 30
    reminder = pick(rng, k, ["摇蜜机钥匙在{n}那", "找{n}拿新纱网"], ["Extractor key is with {n}", "See {n} for the new veils"])
    pen_text(c, MARKER117, x0, y, reminder.format(n=d[3]), 18, red, "meta")
    pen_text(c, MARKER117, x0, y + 36, pick(rng, k, ["周三 换巢础", "桶子洗完倒扣放"], ["Wed: new foundation in", "Buckets upside down to dry"]), 18,
             black, "meta")
    # the request, boxed in another colour
    rx, ry, rw = 540, 64, 420
    pen = rng.choice([blue, green, (120, 40, 140)])
    head = pick(rng, k, ["{n}（设计）："], ["{n} (design):"]).format(n=d[0])
    lines = [head] + in_pen(c, MARKER117, wrap, asked(rng, k, joined=True), 20, rw - 40)
    sig = "—— " + k["asker"] if not k["english"] else "— " + k["asker"]
    bh = 40 + len(lines) * 38 + 56
    c.rect(rx, ry, rw, bh, None, outline=pen)
    c.rect(rx + 1, ry + 1, rw - 2, bh - 2, None, outline=pen)
    yy = ry + 20
    for j, line in enumerate(lines):
        pen_text(c, MARKER117, rx + 20, yy, line, 20, pen, "meta" if j == 0 else "body")
        yy += 38
    sig_w = in_pen(c, MARKER117, lambda cc: cc.width(sig, 20))
    pen_text(c, MARKER117, rx + rw - 24 - sig_w, yy + 8, sig, 20, pen, "sender")
    # a printed sheet under magnets
    sx, sy = 600, ry + bh + 40
    if sy + 150 < 690:
        c.rect(sx + 4, sy + 5, 300, 150, (200, 200, 196))
        c.rect(sx, sy, 300, 150, (255, 255, 255))
        c.text(sx + 18, sy + 20, pick(rng, k, ["春季蜂病防治提醒"], ["Spring brood disease check"]), 14, black, "chrome", bold=True)
        lines_at(c, sx + 18, sy + 50, pick(rng, k, ["开箱前洗手换手套，\n发现异常子脾先拍照，\n上报协会检查员。"],
                                             ["Wash and change gloves between hives.\nPhotograph any odd brood.\n"
                                              "Tell the association's inspector."]), 12, (80, 80, 80), "meta", 260, 1.6)
        for mx in (sx + 30, sx + 250):
            c.circle(mx, sy - 8, 18, rng.choice([(220, 60, 50), (40, 110, 200), (250, 190, 30)]))
    photographed(c, rng)
    return c, k["truth"]


def cx_newsletter_share(rng, scale, fonts):
    """The association newsletter's draft in an online document, its comment column open (one comment @-mentioning a
    member, one resolved), an article's byline, the owner and a viewer at the top; over it a desktop notice from the
    drive, "X shared a folder with you", carrying the asker's note with the request."""
    k = content117(rng, *novel.item(rng, SHARE117))
    c = Canvas(1280, 820, scale, (244, 244, 240), fonts)
    fg, grey, rule = (32, 32, 30), (104, 104, 100), (224, 224, 218)
    accent = rng.choice([(26, 115, 232), (200, 140, 0), (40, 130, 80)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 56, (255, 255, 255))
    c.rect(18, 12, 28, 32, accent, radius=3)
    title = pick(rng, k, ["蜂友通讯 · 春季号 草稿"], ["The Vale Beekeeper, spring edition (draft)"])
    c.text(58, 9, title, 16, fg, "chrome")
    c.text(58, 33, ui(rng, k, ["所有者：{n} · 今天 20:31 保存"], ["Owner: {n} · saved today 20:31"]).format(n=d[4]), 11, grey, "meta")
    share_bar(c, rng, k, accent, rule, grey, viewer=d[5])
    px, pw = 40, 780
    c.rect(px, 74, pw, 800, (255, 255, 255), outline=rule)
    x, w = px + 60, pw - 120
    c.text(x, 104, fit(c, pick(rng, k, ["蜂友通讯 · 春季号"], ["The Vale Beekeeper · Spring"]), 24, w), 24, fg, "meta", bold=True)
    y = 154
    c.text(x, y, pick(rng, k, ["一、分蜂季要注意什么"], ["1. Getting through swarm season"]), 17, fg, "meta", bold=True)
    h1 = y
    y += 32
    c.text(x, y, ui(rng, k, ["文 / {n}"], ["By {n}"]).format(n=d[1]), 12, grey, "meta")
    y += 24
    y = lines_at(c, x, y, pick(rng, k, ["四月底到六月是分蜂高峰。每七到九天查一次王台，蜂箱拥挤就及时加继箱。看到分蜂团别慌，打协会热线会有人来收。"],
                               ["Late April to June is when colonies swarm. Check for queen cells every seven to nine days and add "
                                "space before the box gets crowded. If you see a swarm, don't panic: ring the association and someone "
                                "will collect it."]), 14, fg, "meta", w, 1.7) + 16
    c.text(x, y, pick(rng, k, ["二、本季活动"], ["2. Dates for the season"]), 17, fg, "meta", bold=True)
    y += 34
    ty = y
    for line in pick(rng, k, [["5月10日 开箱示范（协会蜂场）", "6月7日 摇蜜体验日", "7月 县蜂蜜评比报名"]],
                     [["10 May: open hive demonstration, association apiary", "7 Jun: extracting day", "July: county honey show entries"]]):
        c.circle(x + 4, y + 7, 6, fg)
        c.text(x + 18, y, line, 14, fg, "meta")
        y += 26
    y += 18
    c.text(x, y, pick(rng, k, ["三、新会员"], ["3. New members"]), 17, fg, "meta", bold=True)
    y = lines_at(c, x, y + 34, pick(rng, k, ["欢迎今年加入的 14 位新会员，导师名单见附页。"],
                                    ["A warm welcome to the fourteen members who joined this year; mentors are listed overleaf."]),
                 14, fg, "meta", w, 1.7) + 16
    c.text(x, y, pick(rng, k, ["四、协会蜂场近况"], ["4. News from the association apiary"]), 17, fg, "meta", bold=True)
    y = lines_at(c, x, y + 34, pick(rng, k, ["协会蜂场的八群蜂都平安越冬，其中两群已经分过一次。本月起每周六上午开放，欢迎新会员来看。"],
                                    ["All eight colonies at the association apiary came through the winter, and two have swarmed "
                                     "already. It is open on Saturday mornings from this month for anyone who'd like to look in."]),
                 14, fg, "meta", w, 1.7) + 16
    c.text(x, y, pick(rng, k, ["五、会费"], ["5. Subscriptions"]), 17, fg, "meta", bold=True)
    lines_at(c, x, y + 34, pick(rng, k, ["今年会费不变，请交给司库 {n}。"], ["Subs are unchanged this year; please pay our treasurer, {n}."])
             .format(n=others117(rng, k, 1)[0]), 14, fg, "meta", w, 1.7)
    comments = [(d[2], "@%s %s" % (d[3], pick(rng, k, ["这段能不能配一张分蜂团的照片？", "热线号码要更新吗？"],
                                                   ["could this have a photo of a swarm?", "is the hotline number still right?"])), h1,
                 "meta", []),
                (d[3], pick(rng, k, ["日期已和场地确认", "评比报名表已上传"], ["Dates checked with the venue", "Show entry form is uploaded"]), ty,
                 "resolved", [])]
    comment_cards(c, rng, k, comments, (px + pw + 24, c.w - px - pw - 44), (fg, grey, accent, rule), face, when117, y=74)
    # the drive's notice
    nw = 380
    nx, ny = c.w - nw - 20, c.h - 20
    verb = ui(rng, k, ["{n} 共享给你一个文件夹"], ["{n} shared a folder with you"]).format(n=k["asker"])
    folder = cap(pick(rng, k, ["「{d}」素材"], ["{d} - photos and copy"]).format(d=k["deliverable"]))
    vlines = wrap(c, verb, 14, nw - 72)
    nlines = wrap(c, asked(rng, k, joined=rng.random() < 0.6), 13, nw - 110)
    h = 44 + len(vlines) * 22 + 26 + len(nlines) * 20 + 58
    ny -= h
    c.rect(nx + 4, ny + 6, nw, h, (176, 176, 170), radius=12)
    c.rect(nx, ny, nw, h, (252, 252, 250), radius=12, outline=(214, 214, 208))
    c.rect(nx + 16, ny + 16, 18, 18, (60, 130, 230), radius=4)
    c.text(nx + 42, ny + 16, ui(rng, k, ["云盘"], ["Drive"]), 12, grey, "chrome")
    c.text_right(nx + nw - 16, ny + 16, ui(rng, k, ["现在"], ["now"]), 11, grey, "time")
    face(c, nx + 16, ny + 44, 40, k["asker"])
    yy = ny + 44
    for line in vlines:
        named(c, nx + 66, yy, line, k["asker"], 14, fg, "meta", bold=True)
        yy += 22
    c.text(nx + 66, yy, fit(c, folder, 12, nw - 82), 12, grey, "meta")
    yy += 26
    c.rect(nx + 66, yy - 2, 3, len(nlines) * 20 + 2, (200, 200, 194))
    for line in nlines:
        c.text(nx + 78, yy, line, 13, fg, "body")
        yy += 20
    yy += 14
    for i, b in enumerate(ui(rng, k, [["打开", "稍后"]], [["Open", "Later"]])):
        bw = (nw - 98) / 2
        c.rect(nx + 66 + i * (bw + 16), yy, bw, 30, accent if i == 0 else (236, 236, 232), radius=6)
        c.text(nx + 66 + i * (bw + 16) + (bw - c.width(b, 13)) / 2, yy + 7, b, 13, (255, 255, 255) if i == 0 else fg, "chrome")
    return c, k["truth"]


LOOKS117 = {name[3:]: f for name, f in globals().items() if name.startswith("cx_")}


if __name__ == "__main__":
    novel.main_of(LOOKS117, "novel117.")
