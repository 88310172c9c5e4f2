#!/usr/bin/python3 -B
"""A hundred-and-thirty-fourth group of screens, all from circuses, magicians and
street performers (a touring circus's crew in a group chat on a phone with the
next pitch's location shared in it, the street performers' collective's server
in a desktop chat's compact view of "name: text" lines, a magician's agent
forwarding a client's mail in a three-pane mail client, the circus's production
request portal with one row's drawer open, a dressing-room mirror photographed
with a running order and notes stuck round it, a magicians' forum thread with
its floors and author cards, a phone's notification shade pulled down under the
quick settings, a phone calendar's event open on a design meeting), with names,
deliverables, asks, sizes, deadlines, labels and chatter of their own.

For evaluation only: these looks and this vocabulary are never trained or
tuned on, so the score on them is a check of how far the engine reads screens
it was not fitted to. Keep this file out of every training command; score
the set once.

  /usr/bin/python3 -B novel134.py --out DIR [--seed novel134] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel134.<look>", held out), so score.py reads the set
unchanged.
"""

import gen
import novel
from draw import Canvas
from novel import asked, chip, dash, due, face, lines_at, mix, pick, wrap
from novel5 import fit, ui
from novel16 import chat_end, chat_feed, face_rows, in_pen, named, pen_text, photographed

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

COMMON134 = "万向韦方白史孔尹江"
RARE134 = "戏伶"
GIVEN134 = ["翩翩", "腾云", "彩霓", "奇峰", "妙言", "灵犀", "幻辰", "飞鸿", "展翎", "弄影", "耀庭", "跃龙", "焕彩"]
EN_FIRST134 = ["Fortunato", "Mirabella", "Anatole", "Zdenka", "Jolanta", "Marcelino", "Consuelo", "Cadwalader"]
EN_LAST134 = ["Bellagamba", "Scarpelli", "Novotny", "Kratochvil", "Lazzarini", "Moncrieff", "Spillane", "Gandolfi", "Zanetti",
              "Prochazka"]
PINYIN134 = ["Wan Pianpian", "Xiang Tengyun", "Wei Qifeng", "Shi Miaoyan", "Kong Lingxi", "Fang Feihong"]

ASKS134 = ["团里想请设计出个{d}", "{d}能麻烦设计帮忙弄一下吗", "想劳烦设计做一版{d}", "演出这边需要一个{d}"]
EN_ASKS134 = ["Could design conjure up a {d}?", "The troupe would love a {d}", "Might the design desk pull a {d} out of the hat?",
              "Keen to get a {d} made"]
# the big top's banners and the caravans are measured large, tickets and cards small, programmes as pages, posts in pixels
LARGE134 = ([("宽6米、高2.5米", "6m×2.5m"), ("450×180厘米", "450cm×180cm"), ("3600×1200mm", "3600mm×1200mm"), ("B0 竖挂", "B0")],
            [("6 m wide by 2.5 m high", "6m×2.5m"), ("450 x 180 cm", "450cm×180cm"), ("3600 x 1200 mm", "3600mm×1200mm"),
             ("B0, hung upright", "B0")])
SMALL134 = ([("竖式55×90毫米", "55mm×90mm"), ("A6，正反都印", "A6"), ("7.5×12cm", "7.5cm×12cm")],
            [("55 x 90 mm", "55mm×90mm"), ("A6, printed front and back", "A6"), ("7.5 by 12 cm", "7.5cm×12cm")])
PAGE134 = ([("A4 竖版三折", "A4"), ("148×210毫米 竖版", "148mm×210mm"), ("B5 中间对折", "B5")],
           [("A4, in three panels", "A4"), ("148 x 210 mm, portrait", "148mm×210mm"), ("B5, folded down the middle", "B5")])
SCREEN134 = ([("1080×1440 竖图", "1080×1440"), ("1280*720 横版", "1280×720"), ("1242×1660 竖版", "1242×1660")],
             [("1080 px by 1440 px", "1080×1440"), ("1280 by 720 pixels", "1280×720"), ("1242 wide, 1660 tall", "1242×1660")])
# what each look's asker is most likely to want, each with the sizes it is measured in
CHAT134 = [(("巡演站点海报", "巡演站点"), ("tour stops poster", "tour stops"), [LARGE134, SCREEN134]),
           (("空中飞人宣传图", "空中飞人"), ("trapeze act promo graphic", "trapeze act"), [SCREEN134]),
           (("大篷正门拱廊横幅", "正门拱廊"), ("big top entrance banner", "entrance banner"), [LARGE134])]
SERVER134 = [(("街头表演打赏二维码牌", "打赏二维码"), ("busking tip QR sign", "tip QR sign"), [SMALL134, LARGE134]),
             (("周末街艺节海报", "街艺节"), ("street arts weekend poster", "street arts weekend"), [LARGE134, SCREEN134]),
             (("表演点位地图", "点位地图"), ("busking pitch map", "pitch map"), [PAGE134, SCREEN134])]
MAIL134 = [(("魔术师宣传小册", "宣传小册"), ("magician's promo booklet", "promo booklet"), [PAGE134]),
           (("近景魔术名片", "近景魔术名片"), ("close-up magician's calling card", "calling card"), [SMALL134]),
           (("魔术秀节目卡", "节目卡"), ("magic show card", "magic show card"), [SMALL134, PAGE134])]
PORTAL134 = [(("小丑剧场节目单", "小丑剧场"), ("clown theatre programme", "clown theatre"), [PAGE134]),
             (("售票车价目牌", "售票车价目"), ("ticket wagon price board", "ticket wagon"), [LARGE134]),
             (("演员休息区指引牌", "休息区指引"), ("artists' caravan park sign", "caravan park"), [LARGE134, SMALL134])]
MIRROR134 = [(("后台演出顺序表", "演出顺序表"), ("backstage act order sheet", "act order"), [PAGE134, LARGE134]),
             (("小丑合影会海报", "合影会"), ("meet the clowns poster", "meet the clowns"), [LARGE134, SCREEN134]),
             (("谢幕纪念卡", "谢幕纪念"), ("curtain call card", "curtain call"), [SMALL134])]
FORUM134 = [(("魔术沙龙海报", "魔术沙龙"), ("magic salon poster", "magic salon"), [SCREEN134]),
            (("定制扑克牌背图案", "扑克牌背"), ("custom card back design", "card back"), [SMALL134]),
            (("魔术讲座门票", "讲座门票"), ("magic lecture ticket", "lecture ticket"), [SMALL134, SCREEN134])]
SHADE134 = [(("杂技视频封面", "杂技视频"), ("troupe video cover", "troupe video"), [SCREEN134]),
            (("大篷车车身贴", "大篷车"), ("caravan side wrap", "caravan wrap"), [LARGE134]),
            (("火舞表演安全须知", "火舞"), ("fire show safety notice", "fire show"), [LARGE134, PAGE134])]
INVITE134 = [(("新季首演背景板", "首演背景板"), ("first-night backdrop", "first-night backdrop"), [LARGE134]),
             (("媒体探班邀请函", "探班邀请函"), ("press rehearsal invite", "press rehearsal"), [SMALL134, SCREEN134]),
             (("儿童杂技营招生单页", "杂技营"), ("kids' circus camp flyer", "circus camp"), [PAGE134, SMALL134])]

SIZE_FORMS134 = ["规格定在{s}", "画幅为{s}", "尺寸就是{s}"]
EN_SIZE_FORMS134 = ["{s}, no bigger", "{s} when finished off", "size-wise, {s}"]
DEADLINES134 = [("大篷搭好前", "大篷搭好"), ("8月9日下午两点前", "8月9日下午两点"), ("周五晚场开演前", "周五晚场开演"),
                ("转场去下一站前", "转场去下一站"), ("庙会开幕前", "庙会开幕"), ("下周四联排前", "下周四联排")]
EN_DEADLINES134 = [("before the big top goes up", "big top goes up"), ("by 2pm on the 9th", "2pm on the 9th"),
                   ("ahead of Friday's evening show", "Friday's evening show"), ("before we move on to the next town", "next town"),
                   ("by Thursday's run-through", "Thursday's run-through"), ("before the fringe festival opens", "fringe festival opens")]
DEADLINE_FORMS134 = ["{t}务必备好", "{t}递到我手上", "{t}能亮相就好"]
EN_DEADLINE_FORMS134 = ["{t} would be magic", "we have to have it {t}", "could it reach us {t}?"]
CHATTER134 = ["明早八点拆篷装车", "道具箱的锁又坏了", "防护网东角磨破了一块", "发电机的油快见底了", "独轮车的内胎要换"]
EN_CHATTER134 = ["Rigging check on the flying trapeze at 10", "Someone left the prop trunk open again",
                 "We strike the tent at 8 tomorrow", "Generator's running on fumes", "The unicycle needs a new tyre"]
ACKS134 = ["好，先把演出照片传我", "收到，今晚先画个样子", "行，颜色上有什么讲究吗？", "没问题，节目名字谁最后定？"]
EN_ACKS134 = ["Sure, send me the show photos", "I'll rough one out tonight", "Any colours you're set on?",
              "Fine by me, who signs off the act names?"]


person134 = novel.person_of(EN_FIRST134, EN_LAST134, PINYIN134, ["Wan", "Fang", "Bai"], RARE134, COMMON134, GIVEN134,
                            rare_share=0.02)


WORDS134 = dict(person=person134, asks=(ASKS134, EN_ASKS134), deadlines=(DEADLINES134, EN_DEADLINES134),
                size_forms=(SIZE_FORMS134, EN_SIZE_FORMS134), deadline_forms=(DEADLINE_FORMS134, EN_DEADLINE_FORMS134),
                mend=novel.as_written)


content134 = novel.content_of(WORDS134, EN_FIRST134, EN_LAST134)


def when134(rng, k):
    return ui(rng, k, ["刚刚", "7分钟前", "23:18", "昨天 22:40"], ["just now", "7 min ago", "11:18 PM", "Yesterday 10:40 PM"])


def others134(rng, k, n):
    """n more people of the screen (performers, riggers, clients) who are neither the asker nor a decoy."""
    return novel.others(rng, k, n, person134)


def tint(name):
    """A person's colour for a name drawn in it, the same as their face."""
    return gen.AVATARS[sum(map(ord, name)) % len(gen.AVATARS)]


HAND134 = ("/usr/share/fonts/opentype/noto/NotoSerifCJK-SemiBold.ttc", 2, "/usr/share/fonts/opentype/noto/NotoSerifCJK-SemiBold.ttc", 2)
TROUPE134 = (["星河马戏团", "云梯杂技团", "奇想魔术剧场"], ["Circus Fortunella", "The Lanternfield Big Top", "Velvet Cabinet Magic Co."])


# ---------------------------------------------------------------- looks

def cx_tour_chat(rng, scale, fonts):
    """A touring circus's crew in a group chat on a phone: the tour manager sharing the next pitch's location and
    the strike time, a rigger @-mentioning a hand, the asker (her name over her bubbles) with a photo of the tired
    banner and the request; a performer answers quoting her; the phone's owner writes on the right, unnamed. The
    oldest messages scroll away when the request would not fit."""
    k = content134(rng, *novel.item(rng, CHAT134))
    _, th = gen.theme(rng)
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey = th["text"], th["grey"]
    d = k["decoys"]
    troupe = pick(rng, k, *TROUPE134)
    gen.status_bar(c, th, rng)
    title = ui(rng, k, ["{t}·巡演组"], ["Tour crew", "On the road"]).format(t=troupe) + " (%d)" % rng.randrange(18, 46)
    gen.title_bar(c, th, rng, 28, fit(c, title, 17, 280), "chrome")
    parts = asked(rng, k, joined=rng.random() < 0.5).split("\n")
    town = pick(rng, k, ["临河镇", "石桥县", "北湾新区"], ["Wetherfield", "Alderbury", "Saltfleet"])
    spot = pick(rng, k, ["{t}体育公园南停车场", "{t}会展中心东广场"], ["{t} Recreation Ground", "{t} Showground, north field"]).format(t=town)
    far = ui(rng, k, ["位置 · 距你 %d 公里"], ["Location · %d km away"]) % rng.randrange(60, 340)
    roads = [(rng.uniform(0, 60), rng.uniform(10, 80)) for _ in range(3)]
    items = [(d[2], pick(rng, k, ["@{m} 你负责收防护网，别落下桩子", "@{m} 空中飞人的吊杆你去检查一下"],
                         ["@{m} you're on the safety net, count the stakes", "@{m} check the trapeze bar before it's packed"]).format(m=d[4]),
              "meta"),
             (d[1], "location", "meta"),
             (d[1], pick(rng, k, ["明早八点拆篷，十点车队出发", "新场地押金我已经交了"],
                         ["We strike at 8 tomorrow, convoy leaves at 10", "Deposit for the new pitch is paid"]), "meta"),
             ("time", when134(rng, k), "time")]
    if rng.random() < 0.6:
        items.append((k["asker"], "photo", "meta"))
    items.append((k["asker"], pick(rng, k, ["现在这个还是三年前印的，颜色都褪了", "下一站是大城市，门面得撑起来"],
                                   ["The one we've got is three seasons old and faded", "Next stop's a big town, we can't turn up looking shabby"]),
                  "meta"))
    items += [(k["asker"], p, "body") for p in parts]
    items.append((d[3], ui(rng, k, ["「{n}：{q}」\n"], ["\"{n}: {q}\"\n"]).format(n=k["asker"], q=fit(c, parts[0], 11, 150))
                  + pick(rng, k, ACKS134, EN_ACKS134), "quote"))
    items.append(("me", pick(rng, k, ["我来弄，后天给你们看稿", "行，我晚上开工"], ["Leave it with me, draft in two days", "I'll start tonight"]),
                  "meta"))

    def location(c, name, text, role, y):
        w = 240
        c.rect(56, y, w, 128, th["other"], radius=8)
        c.rect(56, y, w, 76, (226, 234, 220), radius=8)
        c.rect(56, y + 68, w, 8, (226, 234, 220))
        for rx, ry in roads:
            c.rect(56, y + ry * 0.8, w, 5, (255, 255, 255))
            c.rect(56 + 40 + rx * 2, y, 5, 76, (255, 255, 255))
        c.rect(56 + 140, y + 22, 50, 30, (200, 222, 190))
        c.circle(56 + 108, y + 22, 22, (220, 60, 50))
        c.circle(56 + 115, y + 29, 8, (255, 255, 255))
        c.text(66, y + 84, fit(c, spot, 13, w - 20), 13, fg, "meta", bold=True)
        c.text(66, y + 105, far, 11, grey, "meta")
        return y + 140

    def photo(c, name, text, role, y):
        c.rect(56, y, 180, 120, (70, 60, 90), radius=6)
        for i in range(6):  # the faded stripes of the old banner
            c.rect(66 + i * 27, y + 14, 14, 70, mix((200, 60, 60) if i % 2 else (240, 220, 150), (255, 255, 255), 0.35))
        c.rect(66, y + 90, 160, 16, (230, 220, 200))
        return y + 132

    def feed(c, items, y):
        return chat_feed(c, items, y, th, d[0], k["asker"], special={"location": location, "photo": photo})

    chat_end(c, rng, k, th, feed, items)
    return c, k["truth"]


def cx_collective_chat(rng, scale, fonts):
    """The street performers' collective's server in a desktop chat, its compact view: a line per message with the
    time, the name in its colour and a colon, then the text; the pitch rota's chatter, someone @-mentioning a
    juggler, a member joining, the asker's two lines with the request, the designer's answer; the channels down the
    left with the signed-in user at the foot, the members down the right. The oldest lines scroll away."""
    k = content134(rng, *novel.item(rng, SERVER134))
    dark = rng.random() < 0.6
    bg, side, rail, fg, grey = ((49, 51, 56), (43, 45, 49), (30, 31, 34), (222, 224, 228), (150, 156, 166)) if dark else \
        ((255, 255, 255), (242, 243, 245), (226, 228, 232), (40, 42, 48), (96, 100, 110))
    c = Canvas(1280, 780, scale, bg, fonts)
    accent = rng.choice([(88, 101, 242), (35, 150, 90), (220, 110, 40)])
    d = k["decoys"]
    me = d[0]
    guild = pick(rng, k, ["城南街头艺人联盟", "老街卖艺人互助会"], ["Cobblestone Buskers' Guild", "Riverside Street Performers"])
    c.rect(0, 0, 72, c.h, rail)
    for i in range(6):
        c.circle(12, 12 + i * 58, 48, accent if i == 1 else mix(rail, fg, 0.14))
    c.rect(72, 0, 240, c.h, side)
    c.text(88, 16, fit(c, guild, 15, 210), 15, fg, "chrome", bold=True)
    c.rect(72, 50, 240, 1, mix(side, fg, 0.12))
    chans = ui(rng, k, [["公告", "排班表", "设计求助", "器材互借", "闲聊"]], [["announcements", "pitch-rota", "design-help", "kit-swap",
                                                                   "off-topic"]])
    c.text(88, 66, ui(rng, k, ["文字频道"], ["TEXT CHANNELS"]), 11, grey, "chrome", bold=True)
    for i, ch in enumerate(chans):
        y = 90 + i * 32
        if i == 2:
            c.rect(80, y - 5, 224, 28, mix(side, fg, 0.12), radius=4)
        c.text(94, y, "# " + ch, 14, fg if i == 2 else grey, "chrome", bold=i == 2)
    c.text(88, 268, ui(rng, k, ["语音频道"], ["VOICE CHANNELS"]), 11, grey, "chrome", bold=True)
    c.text(94, 292, ui(rng, k, ["周六碰头"], ["saturday-huddle"]), 14, grey, "chrome")
    for i, who in enumerate([d[5]] + others134(rng, k, 1)):
        face(c, 110, 320 + i * 28, 20, who)
        c.text(138, 321 + i * 28, fit(c, who, 13, 150), 13, grey, "meta")
    c.rect(72, c.h - 56, 240, 56, mix(side, rail, 0.5))
    face(c, 82, c.h - 46, 34, me)
    c.text(124, c.h - 47, fit(c, me, 13, 170), 13, fg, "meta", bold=True)
    c.text(124, c.h - 27, ui(rng, k, ["在线"], ["Online"]), 11, grey, "chrome")
    # the members
    xm = c.w - 236
    c.rect(xm, 0, 236, c.h, side)
    online = [d[1], d[2], k["asker"], d[3]] + others134(rng, k, 2)
    rng.shuffle(online)
    y = 66
    for head, people in ((ui(rng, k, ["组织者 — 2"], ["ORGANISERS — 2"]), [d[4], d[5]]),
                         (ui(rng, k, ["在线 — %d"], ["ONLINE — %d"]) % (len(online) + 1), [me] + online)):
        c.text(xm + 16, y, head, 11, grey, "chrome", bold=True)
        y += 26
        for who in people:
            if y > c.h - 40:
                break
            face(c, xm + 16, y - 4, 28, who)
            c.text(xm + 54, y, fit(c, who, 14, 160), 14, fg, "meta")
            y += 38
        y += 12
    # the channel
    x0 = 312
    c.text(x0 + 20, 16, "# " + chans[2], 16, fg, "chrome", bold=True)
    topic = ui(rng, k, ["要海报、牌子、二维码的在这里说，设计组会接"], ["Posters, signs, QR boards: ask here and the design crew picks it up"])
    c.text(x0 + 40 + c.width("# " + chans[2], 16, True), 18, fit(c, topic, 13, xm - x0 - 80 - c.width("# " + chans[2], 16, True)), 13, grey,
           "chrome")
    c.rect(x0, 50, xm - x0, 1, mix(bg, fg, 0.12))
    tx = x0 + 20
    nx = tx + 64
    tw = xm - nx - 24
    context = pick(rng, k, ["上周末在步行街收打赏，好多人问怎么扫码", "这次街艺节报名的人比去年多一倍"],
                   ["Loads of people asked how to tip us on the high street last weekend",
                    "Twice as many acts signed up for the festival this year"])
    square = pick(rng, k, ["喷泉广场", "钟楼下", "码头步道"], ["Fountain Square", "the Clock Tower", "the harbour walk"])
    earlier = rng.sample(pick(rng, k, [["周六谁要借音箱？我这台闲着", "步行街下周修路，点位要换", "今天钟楼下人特别多，帽子里收了不少",
                                        "听说晚上十点以后不让放音乐了？", "我的高跷谁借走了还没还", "周四有火流星工作坊，想学的报名"]],
                                      [["Anyone need a spare amp Saturday? Mine's free", "High street's dug up next week, pitches will move",
                                        "Clock Tower was heaving today, good hat", "Heard music has to stop at 10pm now?",
                                        "Who's still got my stilts?", "Fire poi workshop Thursday if anyone's keen"]]), 4)
    lines = [(who, text, "meta") for who, text in zip([d[5], d[1]] + others134(rng, k, 2), earlier)]
    lines[2:2] = [("system", ui(rng, k, ["{n} 加入了服务器"], ["{n} joined the server"]).format(n=d[3]), "chrome")]
    lines += [(d[4], pick(rng, k, ["@{m} 周六你排在{s} 14:00–16:00", "@{m} 周日{s}那个点位留给你了"],
                          ["@{m} you're at {s} Saturday 2–4pm", "@{m} Sunday's slot at {s} is yours"]).format(m=d[2], s=square), "meta"),
              (k["asker"], context, "meta"),
              (k["asker"], asked(rng, k, joined=True), "body"),
              (me, "@%s %s" % (k["asker"], pick(rng, k, ACKS134, EN_ACKS134)), "meta"),
              (d[2], pick(rng, k, ["收到，周六见", "我带那套新彩球"], ["Got it, see you Saturday", "I'll bring the new juggling balls"]),
               "meta")]
    stamps = ["%02d:%02d" % divmod(m, 60) for m in sorted(rng.sample(range(17 * 60, 21 * 60), len(lines)))]

    def rows(who, text):
        """A compact line's text after "name: ", then the lines it wraps on to under the name."""
        first = wrap(c, text, 15, tw - c.width(who + ": ", 15, True))[0]
        rest = text[text.index(first) + len(first):].strip()
        return [first] + (wrap(c, rest, 15, tw) if rest else [])

    def height(item):
        who, text, _ = item
        return 30 if who == "system" else 24 * len(rows(who, text)) + 8

    top, bottom = 100, c.h - 84
    while top + sum(height(i) for i in lines) > bottom and lines[0][0] != k["asker"]:
        lines.pop(0)
        stamps.pop(0)
    # the newest line sits over the composer; above the first, the day and, with room, the channel's own start
    y = max(top, bottom - sum(height(i) for i in lines))
    c.text(tx, y - 34, ui(rng, k, ["——— 6月14日 ———"], ["——— 14 June ———"]), 12, grey, "time")
    if y - 34 > 200:
        wy = y - 200
        c.circle(tx, wy, 60, mix(bg, fg, 0.12))
        c.text(tx + 20, wy + 12, "#", 28, fg, "chrome", bold=True)
        c.text(tx, wy + 74, ui(rng, k, ["欢迎来到 #{c}"], ["Welcome to #{c}"]).format(c=chans[2]), 22, fg, "chrome", bold=True)
        c.text(tx, wy + 110, ui(rng, k, ["这是 #{c} 频道的开头。"], ["This is the start of the #{c} channel."]).format(c=chans[2]), 13, grey,
               "chrome")
    for (who, text, role), stamp in zip(lines, stamps):
        c.text(tx, y + 2, stamp, 12, grey, "time")
        if who == "system":
            c.text(nx, y, "→ " + text, 14, grey, "chrome")
            y += 30
            continue
        col = mix(tint(who), fg, 0.25)
        c.text(nx, y, who, 15, col, "sender" if who == k["asker"] else "meta", bold=True)
        c.text(nx + c.width(who, 15, True), y, ":", 15, col, "meta", bold=True)
        for j, line in enumerate(rows(who, text)):
            c.text(nx + (c.width(who + ": ", 15, True) if j == 0 else 0), y, line, 15, fg, role)
            y += 24
        y += 8
    c.rect(x0 + 20, c.h - 66, xm - x0 - 40, 46, mix(bg, fg, 0.07), radius=8)
    c.text(x0 + 40, c.h - 52, ui(rng, k, ["发消息到 #{c}"], ["Message #{c}"]).format(c=chans[2]), 14, grey, "chrome")
    return c, k["truth"]


def cx_agent_mail(rng, scale, fonts):
    """A magician's agent forwarding a client's mail, in a three-pane mail client: folders, the message list with
    the forward selected among the bookings' mail, and the reading pane with From (the asker), To (the designer,
    signed in) and Cc rows, her request and signature, then the client's mail as forwarded with its own From, date
    and To; the client's party date in it is not the deadline."""
    k = content134(rng, *novel.item(rng, MAIL134), no_size=0.1, no_deadline=0)
    c = Canvas(1320, 840, scale, (255, 255, 255), fonts)
    fg, grey, rule = (30, 30, 36), (108, 112, 120), (226, 227, 231)
    accent = rng.choice([(110, 40, 140), (20, 100, 170), (170, 50, 40)])
    d = k["decoys"]
    me, client = d[0], d[3]
    agency, domain = rng.choice(pick(rng, k, [[("幻方演艺经纪", "huanfang-yanyi.cn"), ("手彩艺人工作室", "shoucai-studio.cn")]],
                                      [[("Sleeve & Ace Talent", "sleeveandace.co.uk"), ("Midnight Deck Bookings", "midnightdeck.co.uk")]]))
    magician = d[2]
    # the client's do: what the forward's subject calls it, and how the client names it in their mail
    show, event = rng.choice(pick(rng, k, [[("婚礼魔术表演询价", "婚礼"), ("年会近景魔术预约", "公司年会"), ("生日派对魔术秀", "生日派对")]],
                                  [[("Wedding magic enquiry", "wedding"), ("Close-up magic at our dinner", "company dinner"),
                                    ("Magic show for a 40th", "40th birthday party")]]))
    c.rect(0, 0, c.w, 50, (248, 248, 250))
    c.rect(0, 50, c.w, 1, rule)
    c.text(20, 14, ui(rng, k, ["邮件"], ["Mail"]), 17, accent, "chrome", bold=True)
    c.rect(240, 10, 440, 30, (236, 237, 241), radius=15)
    c.text(258, 16, ui(rng, k, ["搜索邮件"], ["Search mail"]), 12, grey, "chrome")
    face(c, c.w - 44, 9, 32, me)
    c.text_right(c.w - 54, 16, me, 13, fg, "meta")
    # folders
    c.rect(0, 51, 200, c.h - 51, (248, 248, 250))
    c.rect(16, 66, 168, 36, accent, radius=8)
    c.text(40, 74, ui(rng, k, ["写邮件"], ["Compose"]), 14, (255, 255, 255), "chrome")
    for i, f in enumerate(ui(rng, k, [["收件箱  %d", "已加星标", "已发送", "草稿", "演出合同", "归档"]],
                              [["Inbox  %d", "Starred", "Sent", "Drafts", "Contracts", "Archive"]])):
        if i == 0:
            c.rect(0, 116, 200, 34, mix((255, 255, 255), accent, 0.14))
        c.text(28, 124 + i * 38, f.replace("%d", str(rng.randrange(4, 40))), 13, fg, "chrome", bold=i == 0)
    # the message list
    lx, lw = 200, 360
    c.rect(lx, 51, 1, c.h - 51, rule)
    c.rect(lx + lw, 51, 1, c.h - 51, rule)
    subject = ui(rng, k, ["转发：{s}"], ["Fwd: {s}"]).format(s=show)
    rows = [(d[4], pick(rng, k, ["剧场灯光音响清单", "周末演出合同回签"], ["Venue tech rider", "Signed contract for Saturday"]), False),
            (k["asker"], subject, True),
            (d[5], pick(rng, k, ["道具箱快递单号", "鸽子笼的发票"], ["Prop case courier number", "Invoice: dove cage"]), False),
            (magician, pick(rng, k, ["新节目的彩排视频", "下月排期"], ["Video of the new routine", "Next month's dates"]), False),
            (others134(rng, k, 1)[0], pick(rng, k, ["能否推荐一位魔术师", "演出费报价"], ["Could you recommend a magician?",
                                                                       "Fee quote"]), False),
            (d[1], pick(rng, k, ["周末演出的停车证", "酒店房间确认"], ["Parking pass for the weekend show", "Hotel booking confirmed"]), False),
            (d[4], pick(rng, k, ["Re: 剧场灯光音响清单", "Re: 合同第三条"], ["Re: Venue tech rider", "Re: Clause 3 of the contract"]), False)]
    stamps = ui(rng, k, [["10:24", "09:51", "昨天", "6月8日", "6月6日", "6月5日", "6月3日"]],
                [["10:24", "09:51", "Yesterday", "8 Jun", "6 Jun", "5 Jun", "3 Jun"]])
    y = 66
    for i, (who, subj, sel) in enumerate(rows):
        if sel:
            c.rect(lx + 1, y - 10, lw - 1, 88, mix((255, 255, 255), accent, 0.1))
            c.rect(lx + 1, y - 10, 4, 88, accent)
        c.text(lx + 18, y, fit(c, who, 13, lw - 110), 13, fg, "meta", bold=sel)
        c.text_right(lx + lw - 14, y + 1, stamps[i], 11, grey, "time")
        c.text(lx + 18, y + 22, fit(c, subj, 12, lw - 36), 12, fg, "meta")
        c.text(lx + 18, y + 42, fit(c, pick(rng, k, ["你好，麻烦看一下……", "附件请查收……"], ["Hi, have a look at…", "Attached is…"]), 12,
                                  lw - 36), 12, grey, "meta")
        c.rect(lx + 1, y + 77, lw - 1, 1, rule)
        y += 88
    # the reading pane
    x = lx + lw + 30
    w = c.w - x - 30
    c.text(x, 68, fit(c, subject, 19, w), 19, fg, "meta", bold=True)
    face(c, x, 108, 40, k["asker"])
    labels = ui(rng, k, [("发件人：", "收件人：", "抄送：")], [("From:", "To:", "Cc:")])
    lw2 = max(c.width(l, 12) for l in labels) + 8
    mail = "%s@%s" % (rng.choice(["bookings", "hello", "office"]), domain)
    c.text(x + 52, 106, labels[0], 12, grey, "chrome")
    c.text(x + 52 + lw2, 105, k["asker"], 14, fg, "sender", bold=True)
    aw = c.width(k["asker"], 14, True)
    c.text(x + 58 + lw2 + aw, 106, fit(c, "<%s>" % mail, 12, w - 250 - lw2 - aw), 12, grey, "meta")
    c.text(x + 52, 128, labels[1], 12, grey, "chrome")
    c.text(x + 52 + lw2, 128, me, 12, fg, "meta")
    c.text(x + 52, 148, labels[2], 12, grey, "chrome")
    c.text(x + 52 + lw2, 148, magician, 12, fg, "meta")
    c.text_right(x + w, 106, ui(rng, k, ["6月10日 周二 {t}"], ["Tue 10 Jun, {t}"]).format(t=stamps[1]), 12, grey, "time")
    c.rect(x, 176, w, 1, rule)
    y = 194
    y = lines_at(c, x, y, pick(rng, k, ["{n}，你好：", "{n}："], ["Hi {n},", "Morning {n},"]).format(n=me), 14, fg, "meta", w) + 6
    context = pick(rng, k, ["下面是客户发来的询价，{m}已经答应接了，正好把物料也升级一下。",
                            "客户的邮件转给你看看，这已经是{m}这个月接的第三场了。"],
                   ["The client's enquiry is below and {m} has said yes, so it's time the print caught up with the act.",
                    "Forwarding the client's mail: it's {m}'s third booking this month."]).format(m=magician)
    y = lines_at(c, x, y, context, 14, fg, "meta", w, 1.55) + 6
    y = lines_at(c, x, y, asked(rng, k, joined=rng.random() < 0.6), 14, fg, "body", w, 1.6) + 10
    y = lines_at(c, x, y, pick(rng, k, ["多谢！"], ["Many thanks,", "Best,"]), 14, fg, "meta", w) + 2
    c.text(x, y, k["asker"], 14, fg, "sender", bold=True)
    c.text(x, y + 22, ui(rng, k, ["{a} · 演出经纪"], ["Booking agent · {a}"]).format(a=agency), 12, grey, "meta")
    c.text(x, y + 40, ui(rng, k, ["电话 137 {a} {b}"], ["Tel 07700 9{c}"]).format(a=rng.randrange(1000, 9999), b=rng.randrange(1000, 9999),
                                                                            c=rng.randrange(10000, 99999)), 12, grey, "meta")
    y += 76
    c.text(x, y, ui(rng, k, ["---------- 转发的邮件 ----------"], ["---------- Forwarded message ---------"]), 12, grey, "quote")
    y += 22
    cmail = pick(rng, k, ["huali_0920@163.com", "events@jinghe-hotel.cn"], ["events@harbourhall.co.uk", "hello@goldleafweddings.com"])
    head = ui(rng, k, [["发件人：{c} <{m}>", "日期：2025年6月9日 周一 21:37", "主题：{s}", "收件人：{a}"]],
              [["From: {c} <{m}>", "Date: Mon, 9 Jun 2025 at 21:37", "Subject: {s}", "To: {a}"]])
    for line in head:
        y = lines_at(c, x, y, line.format(c=client, m=cmail, s=show, a=k["asker"]), 12, grey, "quote", w, 1.45)
    y += 8
    quoted = pick(rng, k, ["您好，我们的{e}在9月20日晚上，大约一百二十位宾客，想请{m}在晚宴时做四十分钟的近景魔术，再加一段舞台表演。请告知档期和报价。谢谢！{c}"],
                  ["Hello, our {e} is on the evening of 20 September with about 120 guests. We'd love {m} to do forty "
                   "minutes of close-up magic at dinner and a short stage set after. Could you let us know if {m} is free "
                   "that night and what it would cost? Thank you, {c}"]).format(e=event, m=magician, c=client)
    top = y
    y = lines_at(c, x + 14, y, quoted, 13, fg, "quote", w - 20, 1.55)
    c.rect(x, top - 2, 3, y - top, mix((255, 255, 255), accent, 0.45))
    return c, k["truth"]


def cx_request_portal(rng, scale, fonts):
    """The circus's production request portal: a table of requests (number, what, requested by, team, handled by,
    status), the asker's row selected and its drawer open on the right with the team, the handler, a watcher, the
    size and the date needed, the description and the activity; the signed-in user at the top."""
    k = content134(rng, *novel.item(rng, PORTAL134), no_size=0.1, no_deadline=0.1)
    c = Canvas(1460, 800, scale, (244, 245, 248), fonts)
    fg, grey, rule = (28, 32, 40), (108, 114, 126), (222, 225, 231)
    accent = rng.choice([(200, 40, 60), (30, 90, 180), (0, 120, 100)])
    d = k["decoys"]
    me = d[5]
    c.rect(0, 0, c.w, 54, mix(accent, (0, 0, 0), 0.35))
    c.text(22, 15, ui(rng, k, ["大篷后台 · 制作需求"], ["Backlot · Production requests"]), 17, (255, 255, 255), "chrome", bold=True)
    c.text(380, 18, ui(rng, k, ["需求   排期   物料库   供应商"], ["Requests   Schedule   Assets   Suppliers"]), 13, (225, 228, 236), "chrome")
    face(c, c.w - 46, 11, 32, me)
    c.text_right(c.w - 56, 18, me, 13, (255, 255, 255), "meta")
    # the table
    tx, tw = 20, 970
    c.rect(tx, 72, tw, c.h - 92, (255, 255, 255), radius=6, outline=rule)
    c.text(tx + 20, 88, ui(rng, k, ["全部需求"], ["All requests"]), 17, fg, "chrome", bold=True)
    c.rect(tx + tw - 230, 84, 210, 30, (255, 255, 255), radius=4, outline=rule)
    c.text(tx + tw - 218, 90, ui(rng, k, ["筛选：本周"], ["Filter: this week"]), 12, grey, "chrome")
    heads = ui(rng, k, [["编号", "需求", "提交人", "部门", "处理人", "状态"]], [["No.", "Request", "Requested by", "Team", "Handler", "Status"]])
    xs = [tx + 20, tx + 90, tx + 350, tx + 560, tx + 680, tx + 856]
    widths = [70, 250, 200, 110, 170, 110]
    for hx, head in zip(xs, heads):
        c.text(hx, 134, head, 12, grey, "chrome", bold=True)
    c.rect(tx, 158, tw, 1, rule)
    teams = ui(rng, k, [["宣传部", "票务", "舞台技术", "演员组", "后勤"]], [["Publicity", "Box office", "Stage tech", "Artists", "Site crew"]])
    fillers = pick(rng, k, [["节目单第二版排版", "排队护栏贴", "工作证照片更新", "抽奖箱贴纸", "安全出口指示", "爆米花车菜单", "赞助商鸣谢条幅",
                             "小丑鼻子包装贴"]],
                   [["Programme, second layout", "Queue barrier wraps", "Crew pass photos", "Raffle drum sticker", "Fire exit signs",
                     "Popcorn cart menu", "Sponsors' thank-you strip", "Clown nose packet label"]])
    states = ui(rng, k, [["进行中", "待认领", "已完成", "待确认"]], [["In progress", "Unclaimed", "Done", "Awaiting sign-off"]])
    target = rng.randrange(1, 4)
    team = rng.choice(teams)
    table = []
    for i in range(8):
        state = rng.choice(states)
        table.append([fillers[i], d[1 + i % 4], rng.choice(teams), "—" if state == states[1] else rng.choice([d[0], d[4], d[2 + i % 2]]),
                      state])
    table.insert(target, [k["deliverable"], k["asker"], team, d[0], states[0]])
    newest = rng.randrange(4150, 4400)  # the newest first
    table = [["#%d" % (newest - i * 3 - rng.randrange(3))] + row for i, row in enumerate(table)]
    y = 172
    for i, row in enumerate(table):
        sel = i == target
        if sel:
            c.rect(tx + 1, y - 10, tw - 2, 44, mix((255, 255, 255), accent, 0.1))
            c.rect(tx + 1, y - 10, 4, 44, accent)
        for j, (hx, value) in enumerate(zip(xs, row)):
            role = "sender" if sel and j == 2 else "meta"
            if j in (2, 4) and value != "—":
                face(c, hx, y - 2, 22, value)
                c.text(hx + 28, y, value if sel and j == 2 else fit(c, value, 13, widths[j] - 34), 13, fg, role)
            elif j == 5:
                chip(c, hx, y - 3, value, 11, fg, mix((255, 255, 255), accent if value == states[1] else grey, 0.15), "chrome")
            else:
                c.text(hx, y, fit(c, value[0].upper() + value[1:], 13, widths[j] - 14), 13, fg, role, bold=sel and j == 1)
        c.rect(tx + 10, y + 33, tw - 20, 1, rule)
        y += 44
    c.text(tx + 20, y + 14, ui(rng, k, ["共 %d 条"], ["%d requests"]) % rng.randrange(30, 120), 12, grey, "chrome")
    # the drawer
    px = tx + tw + 18
    pw = c.w - px - 20
    c.rect(px + 3, 76, pw, c.h - 92, (214, 217, 224), radius=8)
    c.rect(px, 72, pw, c.h - 92, (255, 255, 255), radius=8, outline=rule)
    c.text(px + 22, 90, table[target][0], 13, grey, "meta")
    c.text_right(px + pw - 18, 86, "×", 18, grey, "chrome")
    title = k["deliverable"][0].upper() + k["deliverable"][1:]
    yy = lines_at(c, px + 22, 114, title, 19, fg, "meta", pw - 44, 1.35, bold=True) + 6
    chip(c, px + 22, yy, states[0], 11, accent, mix((255, 255, 255), accent, 0.15), "chrome")
    yy += 40
    rows = [(ui(rng, k, ["部门"], ["Team"]), team, "meta"),
            (ui(rng, k, ["处理人"], ["Handler"]), d[0], "meta"),
            (ui(rng, k, ["关注人"], ["Watching"]), d[2], "meta"),
            (ui(rng, k, ["成品尺寸"], ["Finished size"]), dash(k["size_text"]), "body"),
            (ui(rng, k, ["需要日期"], ["Needed by"]), dash(due(k)), "body")]
    yy = face_rows(c, px + 22, yy, rows, (d[0], d[2]), 104, pw - 150, fg, grey, step=34)
    c.rect(px + 22, yy + 2, pw - 44, 1, rule)
    yy += 16
    c.text(px + 22, yy, ui(rng, k, ["说明"], ["Description"]), 13, grey, "chrome")
    yy += 24
    if rng.random() < 0.5:
        yy = lines_at(c, px + 22, yy, pick(rng, k, ["上一版是去年的，很多信息都过时了。", "这次巡演换了新的视觉，旧的要统一换掉。"],
                                          ["The one we have is last season's and half of it is out of date.",
                                           "The tour has a new look this year, so the old one has to go."]), 14, fg, "meta", pw - 44, 1.6)
    yy = lines_at(c, px + 22, yy, asked(rng, k, size=False, deadline=False), 14, fg, "body", pw - 44, 1.6) + 14
    c.rect(px + 22, yy, pw - 44, 1, rule)
    yy += 14
    c.text(px + 22, yy, ui(rng, k, ["动态"], ["Activity"]), 13, grey, "chrome")
    yy += 26
    log = [(d[0], ui(rng, k, ["认领了这条需求"], ["picked this up"]), ui(rng, k, ["今天 09:12"], ["Today 09:12"])),
           (k["asker"], ui(rng, k, ["创建了这条需求"], ["created this request"]), ui(rng, k, ["昨天 23:05"], ["Yesterday 23:05"]))]
    for who, what, when in log:
        if yy + 40 > c.h - 30:
            break
        face(c, px + 22, yy, 24, who)
        c.text(px + 54, yy, fit(c, "%s %s" % (who, what), 13, pw - 80), 13, fg, "meta")
        c.text(px + 54, yy + 19, when, 11, grey, "time")
        yy += 44
    return c, k["truth"]


def cx_mirror_photo(rng, scale, fonts):
    """A dressing-room mirror, photographed: bulbs round its frame, the printed running order taped to its corner
    with each act and its performers, a stage manager's sticky note, and a card handwritten to the designer with the
    request, signed by the asker under it; make-up on the counter below."""
    k = content134(rng, *novel.item(rng, MIRROR134), no_size=0.15)
    c = Canvas(1000, 780, scale, (96, 70, 64), fonts)
    d = k["decoys"]
    ink = (36, 36, 42)
    c.rect(0, 0, c.w, c.h, (108, 82, 74))
    c.rect(40, 24, 920, 620, (60, 46, 40))  # the frame
    for i in range(0, 560, 4):  # the glass, a little lighter at the top
        c.rect(70, 54 + i, 860, 4, mix((170, 180, 186), (120, 128, 134), i / 560))
    for i in range(4):  # the costume rail behind, in the glass
        c.rect(560 + i * 90, 470, 60, 130, mix((130, 138, 144), (150, 90, 100) if i % 2 else (80, 90, 120), 0.35), radius=8)
    c.rect(540, 462, 380, 4, (104, 110, 116))
    for i in range(10):
        for y in (30, 626):
            c.circle(70 + i * 92, y + 1, 16, (255, 244, 210))
    for j in range(6):
        for x in (44, 940):
            c.circle(x, 80 + j * 96, 16, (255, 244, 210))
    # the running order
    rx, ry, rw = 92, 76, 330
    c.rect(rx + 4, ry + 5, rw, 400, (80, 84, 88))
    c.rect(rx, ry, rw, 400, (252, 252, 250))
    c.rect(rx + rw / 2 - 40, ry - 10, 80, 22, (230, 226, 200))
    c.text(rx + 18, ry + 20, ui(rng, k, ["今晚演出顺序"], ["TONIGHT'S RUNNING ORDER"]), 15, ink, "chrome", bold=True)
    acts = pick(rng, k, [["开场 · 小丑入场", "高跷巡游", "空中绸吊", "抛接杂耍", "中场休息", "独轮车", "火舞", "大合演"]],
                [["Opening · clown parade", "Stilt walkers", "Aerial silks", "Juggling", "Interval", "Unicycle", "Fire show", "Finale"]])
    extra = others134(rng, k, 3)
    people = [d[1], d[2], d[3], extra[0], None, d[4], extra[1], extra[2]]  # nobody plays the interval
    y = ry + 56
    for i, (act, who) in enumerate(zip(acts, people)):
        c.text(rx + 18, y, "%d  %s" % (i + 1, act), 13, ink, "meta")
        if who:
            c.text_right(rx + rw - 16, y, fit(c, who, 12, 130), 12, (100, 100, 106), "meta")
        y += 38
    c.text(rx + 18, ry + 372, ui(rng, k, ["舞台监督：{n}"], ["Stage manager: {n}"]).format(n=d[5]), 11, (100, 100, 106), "meta")
    # the stage manager's sticky note
    sx, sy = 150, 508
    c.rect(sx + 3, sy + 4, 240, 112, (90, 90, 70))
    c.rect(sx, sy, 240, 112, (255, 236, 120))
    note = pick(rng, k, ["热身改到五点\n在后台帐篷\n—— {n}"], ["warm-up moved to 5\nin the back tent\n— {n}"]).format(n=d[5])
    for i, line in enumerate(note.split("\n")):  # the name kept whole on its own line
        pen_text(c, HAND134, sx + 12, sy + 14 + i * 28, line, 16, (50, 50, 60), "meta")
    # the card with the request
    cx, cy, cw = 500, 90, 400
    said = in_pen(c, HAND134, wrap, asked(rng, k, joined=True), 20, cw - 44)[:9]
    ch = 170 + 36 * len(said)
    c.rect(cx + 5, cy + 6, cw, ch, (80, 84, 88))
    c.rect(cx, cy, cw, ch, rng.choice([(252, 250, 244), (255, 228, 236), (226, 240, 255)]))
    c.rect(cx + cw / 2 - 44, cy - 12, 88, 24, (230, 226, 200))
    pen = rng.choice([(30, 50, 140), (30, 30, 36), (150, 30, 60)])
    pen_text(c, HAND134, cx + 20, cy + 22, pick(rng, k, ["{n}（设计）：", "给 {n}："], ["{n} (design):", "For {n}:"]).format(n=d[0]), 19, pen,
             "meta")
    y = cy + 66
    for line in said:
        pen_text(c, HAND134, cx + 22, y, line, 20, pen, "body")
        y += 36
    pen_text(c, HAND134, cx + 22, y + 6, pick(rng, k, ["拜托啦！", "谢谢！"], ["Thanks a million!", "Ta!"]), 19, pen, "meta")
    sign = "—— " + k["asker"]
    sw = in_pen(c, HAND134, lambda c: c.width(sign, 20))
    pen_text(c, HAND134, cx + cw - 30 - sw, y + 46, "—— ", 20, pen, "meta")
    pen_text(c, HAND134, cx + cw - 30 - sw + in_pen(c, HAND134, lambda c: c.width("—— ", 20)), y + 46, k["asker"], 20, pen, "sender")
    # the counter
    c.rect(0, 660, c.w, 120, (150, 120, 96))
    c.rect(0, 660, c.w, 6, (120, 94, 74))
    for i in range(5):
        x = 120 + i * 170 + rng.uniform(-20, 20)
        c.rect(x, 680, rng.choice([40, 60, 90]), rng.choice([24, 40, 60]), rng.choice([(220, 60, 70), (240, 240, 236), (40, 40, 44),
                                                                                     (200, 170, 120)]), radius=6)
    photographed(c, rng)
    return c, k["truth"]


def cx_magic_forum(rng, scale, fonts):
    """A magicians' forum thread in the old style: the board's path, the thread's title with "posted by" the asker
    over it, then its floors, each with an author card on the left (name, rank, posts) and the text on the right:
    the asker's first floor with the request, the designer's reply quoting her, a member's chatter @-mentioning
    another; the signed-in member at the top."""
    k = content134(rng, *novel.item(rng, FORUM134))
    c = Canvas(1200, 880, scale, (236, 232, 226), fonts)
    fg, grey, rule = (34, 30, 30), (112, 106, 100), (214, 208, 200)
    accent = rng.choice([(120, 30, 50), (30, 50, 110), (40, 90, 60)])
    d = k["decoys"]
    board = pick(rng, k, ["幻术同好会", "手彩论坛"], ["The Sleight Society", "Palm & Pass forum"])
    c.rect(0, 0, c.w, 60, accent)
    c.text(26, 17, board, 20, (255, 255, 255), "chrome", bold=True)
    c.text(300, 22, ui(rng, k, ["首页   版块   活动   会员"], ["Home   Boards   Events   Members"]), 13, (236, 226, 230), "chrome")
    face(c, c.w - 48, 13, 34, d[5], square=True)
    c.text_right(c.w - 58, 21, d[5], 13, (255, 255, 255), "meta")
    c.text(26, 76, ui(rng, k, ["首页 > 交流区 > 道具与印刷"], ["Home > Discussion > Props and print"]), 12, accent, "chrome")
    mx, mw = 26, c.w - 52
    c.rect(mx, 100, mw, 76, (255, 255, 255), outline=rule)
    title = pick(rng, k, ["【求帮忙】{d}", "求一位设计帮忙：{d}"], ["[Help] {D}", "Looking for design help: {d}"]) \
        .format(d=k["deliverable"], D=k["deliverable"][0].upper() + k["deliverable"][1:])
    c.text(mx + 20, 112, fit(c, title, 20, mw - 240), 20, fg, "meta", bold=True)
    byline = ui(rng, k, ["由 {n} 发布于 6月3日 22:14"], ["Posted by {n} on 3 June at 22:14"]).format(n=k["asker"])
    named(c, mx + 20, 146, byline, k["asker"], 12, grey, "time")
    c.text_right(mx + mw - 20, 116, ui(rng, k, ["查看 %d · 回复 2"], ["%d views · 2 replies"]) % rng.randrange(80, 700), 12, grey, "meta")
    parts = asked(rng, k, joined=rng.random() < 0.5)
    context = pick(rng, k, ["下个月我们几个在书店楼上办一场交流会，想弄得正式一点。", "自己用软件折腾了几个晚上，实在不像样。"],
                   ["A few of us are putting on an evening above the bookshop next month and want it to look proper.",
                    "I've spent three nights fighting the software myself and it still looks homemade."])
    ranks = ui(rng, k, [["魔术学徒", "资深会员", "版主"]], [["Apprentice", "Senior member", "Moderator"]])
    posts = [(k["asker"], context + "\n" + parts, None, "body", ranks[0],
              ui(rng, k, ["1楼 · 楼主 · 发表于 6月3日 22:14"], ["#1 · Original post · 3 June 22:14"])),
             (d[0], pick(rng, k, ACKS134, EN_ACKS134), k["asker"], "meta", ranks[1],
              ui(rng, k, ["2楼 · 发表于 6月3日 23:02"], ["#2 · 3 June 23:02"])),
             (d[1], "@%s %s" % (d[2], pick(rng, k, ["上次借你的鸽子笼还没还我", "周六的聚会还有位子吗"],
                                            ["you've still got my dove pan", "any seats left for Saturday's meet?"])), None, "meta", ranks[2],
              ui(rng, k, ["3楼 · 发表于 6月4日 08:40"], ["#3 · 4 June 08:40"]))]
    first_line = parts.split("\n")[0]
    y = 190
    aw = 180
    for who, text, quote, role, rank, stamp in posts:
        tw = mw - aw - 40
        qlines = wrap(c, first_line, 12, tw - 28) if quote else []
        tlines = wrap(c, text, 14, tw)
        context_lines = wrap(c, context, 14, tw) if role == "body" else []
        h = max(170, 50 + (len(qlines) * 18 + 46 if quote else 0) + len(tlines) * 24 + 44)
        if y + h > c.h - 10:
            break
        c.rect(mx, y, mw, h, (255, 255, 255), outline=rule)
        c.rect(mx, y, aw, h, (247, 244, 240))
        c.rect(mx + aw, y, 1, h, rule)
        face(c, mx + (aw - 64) / 2, y + 18, 64, who, square=True)
        c.text(mx + (aw - c.width(fit(c, who, 14, aw - 20), 14, True)) / 2, y + 92, fit(c, who, 14, aw - 20), 14, accent,
               "sender" if role == "body" else "meta", bold=True)
        c.text(mx + (aw - c.width(rank, 11)) / 2, y + 116, rank, 11, grey, "chrome")
        posts_n = ui(rng, k, ["帖子 %d"], ["Posts %d"]) % rng.randrange(12, 2400)
        c.text(mx + (aw - c.width(posts_n, 11)) / 2, y + 136, posts_n, 11, grey, "chrome")
        bx = mx + aw + 20
        c.text(bx, y + 14, stamp, 12, grey, "time")
        c.rect(bx, y + 38, tw, 1, rule)
        yy = y + 50
        if quote:
            c.rect(bx, yy, tw, len(qlines) * 18 + 34, (246, 243, 238), outline=rule)
            c.text(bx + 12, yy + 8, ui(rng, k, ["引用 {n} 的帖子："], ["Quote from {n}:"]).format(n=quote), 12, grey, "meta", bold=True)
            for j, line in enumerate(qlines):
                c.text(bx + 12, yy + 28 + j * 18, line, 12, grey, "quote")
            yy += len(qlines) * 18 + 46
        for line in tlines:
            c.text(bx, yy, line, 14, fg, "meta" if line in context_lines else role)
            yy += 24
        c.text_right(mx + mw - 20, y + h - 30, ui(rng, k, ["回复   引用   举报"], ["Reply   Quote   Report"]), 12, grey, "chrome")
        y += h + 12
    if y + 120 < c.h:  # the quick reply under the last floor
        c.rect(mx, y, mw, 108, (255, 255, 255), outline=rule)
        c.text(mx + 20, y + 12, ui(rng, k, ["快速回复"], ["Quick reply"]), 13, fg, "chrome", bold=True)
        c.rect(mx + 20, y + 38, mw - 160, 54, (250, 249, 247), outline=rule)
        c.text(mx + 32, y + 48, ui(rng, k, ["说点什么……"], ["Write a reply…"]), 13, grey, "chrome")
        c.rect(mx + mw - 120, y + 50, 100, 32, accent, radius=4)
        c.text(mx + mw - 70 - c.width(ui(rng, k, ["发表"], ["Post"]), 13) / 2, y + 57, ui(rng, k, ["发表"], ["Post"]), 13, (255, 255, 255),
               "chrome")
    return c, k["truth"]


def cx_notice_shade(rng, scale, fonts):
    """A phone's notification shade pulled down: the clock and date, the quick settings' tiles and the brightness
    bar, then the notifications, a chat message from a performer, the drive's "shared a folder with you" from the
    asker with her note expanded and its buttons, the box office app's sales with the buyer, a rehearsal reminder
    with its organiser; "Manage" and "Clear all" at the foot."""
    k = content134(rng, *novel.item(rng, SHADE134))
    dark = rng.random() < 0.6
    bg, card, fg, grey = ((18, 20, 26), (44, 47, 56), (236, 238, 242), (160, 164, 174)) if dark else \
        ((226, 230, 238), (250, 251, 253), (24, 26, 32), (96, 100, 110))
    c = Canvas(390, 844, scale, bg, fonts)
    d = k["decoys"]
    accent = rng.choice([(120, 170, 255), (240, 150, 90), (110, 200, 160)]) if dark else rng.choice([(40, 90, 200), (190, 80, 30)])
    clock = rng.choice(["23:07", "22:48", "00:15"])
    c.text(22, 18, clock, 30, fg, "time")
    c.text(24 + c.width(clock, 30), 32, ui(rng, k, ["6月12日 周四"], ["Thu, 12 June"]), 13, grey, "time")
    c.text_right(c.w - 20, 30, "%d%%" % rng.randrange(12, 80), 12, grey, "chrome")
    tiles = ui(rng, k, [["WLAN", "蓝牙", "手电筒", "勿扰", "定位", "热点", "飞行模式", "截屏"]],
               [["Wi-Fi", "Bluetooth", "Torch", "Do not disturb", "Location", "Hotspot", "Aeroplane", "Screenshot"]])
    on = {0, 4, rng.choice([1, 3])}
    for i, t in enumerate(tiles):
        col, row = i % 4, i // 4
        tx, ty = 22 + col * 88, 76 + row * 82
        c.circle(tx + 12, ty, 46, accent if i in on else mix(bg, fg, 0.14))
        c.rect(tx + 27, ty + 15, 16, 16, bg if i in on else mix(bg, fg, 0.6), radius=4 if i % 2 else 8)
        c.text(tx + 35 - c.width(fit(c, t, 11, 84), 11) / 2, ty + 54, fit(c, t, 11, 84), 11, fg, "chrome")
    c.rect(22, 250, c.w - 44, 30, mix(bg, fg, 0.12), radius=15)
    c.rect(22, 250, (c.w - 44) * rng.uniform(0.3, 0.8), 30, mix(accent, bg, 0.2), radius=15)
    x, w = 12, c.w - 24
    y = 300
    troupe = pick(rng, k, *TROUPE134)

    def note(app, when, title, lines, role, sender=False, buttons=()):
        nonlocal y
        h = 70 + 20 * len(lines) + (44 if buttons else 0)
        c.rect(x, y, w, h, card, radius=20)
        c.circle(x + 14, y + 14, 22, rng.choice(gen.AVATARS))
        c.text(x + 44, y + 17, "%s · %s" % (app, when), 11, grey, "chrome")
        if sender:
            named(c, x + 16, y + 42, fit(c, title, 14, w - 32), k["asker"], 14, fg, "meta", bold=True)
        else:
            c.text(x + 16, y + 42, fit(c, title, 14, w - 32), 14, fg, "meta", bold=True)
        yy = y + 64
        for line in lines:
            c.text(x + 16, yy, line, 13, fg, role)
            yy += 20
        bx = x + 16
        for b in buttons:
            c.text(bx, yy + 14, b, 13, accent, "chrome", bold=True)
            bx += c.width(b, 13, True) + 36
        y += h + 8

    body = wrap(c, asked(rng, k, joined=True), 13, w - 32)
    folder = pick(rng, k, ["{d} 旧版与参考", "{d}素材"], ["{d} - old versions", "{d} - pictures"]).format(d=k["deliverable"])
    shared = (ui(rng, k, ["云盘"], ["Drive"]), ui(rng, k, ["5分钟前"], ["5m"]),
              ui(rng, k, ["{n} 共享给你一个文件夹"], ["{n} shared a folder with you"]).format(n=k["asker"]),
              [fit(c, folder, 13, w - 32)] + body, "body", True, tuple(ui(rng, k, [["打开", "回复"]], [["Open", "Reply"]])))
    chat = (ui(rng, k, ["消息"], ["Messages"]), ui(rng, k, ["刚刚"], ["now"]), d[2],
            [fit(c, pick(rng, k, CHATTER134, EN_CHATTER134), 13, w - 32)], "meta", False, ())
    sales = (ui(rng, k, ["票务助手"], ["Box Office"]), ui(rng, k, ["1小时前"], ["1h"]),
             ui(rng, k, ["今晚 19:30 场已售 %d%%"], ["Tonight 7:30pm: %d%% sold"]) % rng.randrange(70, 98),
             [fit(c, ui(rng, k, ["最新订单：{n} · 4 张"], ["Latest order: {n} · 4 seats"]).format(n=d[3]), 13, w - 32)], "meta", False, ())
    remind = (ui(rng, k, ["日历"], ["Calendar"]), ui(rng, k, ["明天"], ["tomorrow"]),
              ui(rng, k, ["{t} 合练 14:00"], ["{t} run-through 2pm"]).format(t=troupe),
              [fit(c, ui(rng, k, ["组织者：{n}"], ["Organiser: {n}"]).format(n=d[1]), 13, w - 32)], "meta", False, ())
    stack = [chat, shared, sales, remind]
    stack.insert(0, stack.pop(rng.randrange(2)))
    for item in stack:
        if y + 70 + 20 * len(item[3]) + (44 if item[6] else 0) > c.h - 70:
            break
        note(*item)
    c.text(x + 16, c.h - 52, ui(rng, k, ["管理"], ["Manage"]), 13, fg, "chrome")
    c.text_right(x + w - 16, c.h - 52, ui(rng, k, ["全部清除"], ["Clear all"]), 13, fg, "chrome")
    c.rect((c.w - 120) / 2, c.h - 12, 120, 4, grey, radius=2)
    return c, k["truth"]


def cx_meeting_event(rng, scale, fonts):
    """A phone calendar's event open: the meeting's title, its time and place (not the deadline), the organiser row
    with the asker's face and name, the invitees with their answers, the reminder and the notes holding the
    request; the answer buttons at the foot."""
    k = content134(rng, *novel.item(rng, INVITE134))
    _, th = gen.theme(rng)
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey = th["text"], th["grey"]
    d = k["decoys"]
    accent = rng.choice([(200, 60, 80), (60, 110, 200), (120, 70, 170)])
    gen.status_bar(c, th, rng)
    c.rect(0, 28, c.w, 48, th["bar"])
    c.text(14, 42, ui(rng, k, ["< 6月"], ["< June"]), 16, accent, "chrome")
    c.text_right(c.w - 16, 42, ui(rng, k, ["编辑"], ["Edit"]), 16, accent, "chrome")
    x, w = 20, c.w - 40
    title = pick(rng, k, ["{d} 碰头", "聊聊{d}"], ["{D} catch-up", "Chat about the {d}"]).format(d=k["deliverable"],
                                                                                          D=k["deliverable"][0].upper() + k["deliverable"][1:])
    c.rect(x, 96, 6, 52, accent, radius=3)
    y = lines_at(c, x + 18, 94, title, 20, fg, "meta", w - 20, 1.3, bold=True) + 6
    y = max(y, 152)
    when = ui(rng, k, ["6月12日 周四\n14:30 – 15:00"], ["Thursday 12 June\n2:30 – 3:00 PM"])
    y = lines_at(c, x, y, when, 14, fg, "time", w, 1.5) + 4
    place = pick(rng, k, ["大篷后面的化妆车", "排练帐篷"], ["The make-up wagon behind the big top", "The rehearsal tent"])
    c.text(x, y, fit(c, place, 13, w), 13, grey, "meta")
    y += 34
    c.rect(x, y, w, 1, th["rule"])
    y += 14
    c.text(x, y, ui(rng, k, ["日历"], ["Calendar"]), 13, fg, "chrome")
    book = ui(rng, k, ["{t} · 宣传"], ["{t} · Publicity"]).format(t=pick(rng, k, *TROUPE134))
    c.circle(x + w - 12 - c.width(fit(c, book, 13, w - 120), 13) - 14, y + 3, 10, accent)
    c.text_right(x + w, y, fit(c, book, 13, w - 120), 13, grey, "meta")
    y += 34
    c.rect(x, y, w, 1, th["rule"])
    y += 14
    c.text(x, y, ui(rng, k, ["组织者"], ["Organiser"]), 12, grey, "chrome")
    y += 22
    face(c, x, y, 34, k["asker"])
    c.text(x + 44, y + 7, fit(c, k["asker"], 15, w - 60), 15, fg, "sender")
    y += 48
    guests = [(d[0], ui(rng, k, ["已接受"], ["Accepted"])), (d[2], ui(rng, k, ["待定"], ["Maybe"])),
              (d[3], ui(rng, k, ["未回复"], ["No reply"]))]
    c.text(x, y, ui(rng, k, ["受邀者（%d）"], ["Invitees (%d)"]) % len(guests), 12, grey, "chrome")
    y += 22
    for who, ans in guests:
        face(c, x, y, 28, who)
        c.text(x + 38, y + 5, fit(c, who, 14, w - 140), 14, fg, "meta")
        c.text_right(x + w, y + 6, ans, 12, grey, "chrome")
        y += 38
    c.rect(x, y, w, 1, th["rule"])
    y += 14
    c.text(x, y, ui(rng, k, ["提醒"], ["Alert"]), 13, fg, "chrome")
    c.text_right(x + w, y, ui(rng, k, ["提前 15 分钟"], ["15 minutes before"]), 13, grey, "chrome")
    y += 34
    c.rect(x, y, w, 1, th["rule"])
    y += 14
    c.text(x, y, ui(rng, k, ["备注"], ["Notes"]), 12, grey, "chrome")
    y += 24
    text = pick(rng, k, ["想当面说一下：", "要聊的事："], ["What I'd like to go through:", "Quick one:"]) + "\n" + asked(rng, k, joined=rng.random() < 0.5)
    for j, line in enumerate(wrap(c, text, 14, w)):
        if y > c.h - 110:
            break
        c.text(x, y, line, 14, fg, "meta" if j == 0 else "body")
        y += 22
    c.rect(0, c.h - 80, c.w, 80, th["bar"])
    c.rect(0, c.h - 80, c.w, 1, th["rule"])
    for i, b in enumerate(ui(rng, k, [["接受", "暂定", "拒绝"]], [["Accept", "Maybe", "Decline"]])):
        bx = 20 + i * (c.w - 40) / 3
        c.text(bx + ((c.w - 40) / 3 - c.width(b, 15)) / 2, c.h - 58, b, 15, accent, "chrome")
    c.rect((c.w - 130) / 2, c.h - 12, 130, 5, fg, radius=3)
    return c, k["truth"]


LOOKS134 = {name[3:]: f for name, f in globals().items() if name.startswith("cx_")}


if __name__ == "__main__":
    novel.main_of(LOOKS134, "novel134.")
