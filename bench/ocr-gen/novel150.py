#!/usr/bin/python3 -B
"""A hundred-and-fiftieth group of screens, all from dog sled tours and husky
kennels (the kennel hands' group chat on a phone with a photo of the dogs in
it, the tour desk's team channel on a desktop in its compact view, a mail
forwarded from a travel agency read in a web mail client, a planning meeting's
invite open over a week's calendar, the dog yard's whiteboard photographed
with its rota and a note in marker, a task board's card open over the board,
a one-to-one chat on a phone with voice messages turned to text, the winter
brochure's draft in an online document with its comment column), with names,
deliverables, asks, sizes, deadlines, labels and chatter of their own.

For evaluation only: these looks and this vocabulary are never trained or
tuned on, so the score on them is a check of how far the engine reads screens
it was not fitted to. Keep this file out of every training command; score
the set once.

  /usr/bin/python3 -B novel150.py --out DIR [--seed novel150] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel150.<look>", held out), so score.py reads the set
unchanged.
"""

import gen
import novel
from draw import Canvas
from novel import asked, chip, dash, due, face, lines_at, mix, pick, wrap
from novel5 import comment_cards, fit, share_bar, ui
from novel16 import chat_end, chat_feed, face_rows, in_pen, pen_text, photographed
from novel140 import capital

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

COMMON150 = "狄索钮桑嵇牧原"
RARE150 = "仇沃"
GIVEN150 = ["凇然", "橇川", "霰宁", "犴舟", "岚驹", "冽川", "凇禾", "踏霰", "冽安", "蹄风", "骁凇", "橇安", "霁驰", "澈岭", "岭驰"]
EN_FIRST150 = ["Ingvild", "Gunnvor", "Leiv", "Bjarte", "Oddbjorn", "Hallgerd", "Kjersti"]
EN_LAST150 = ["Brekke", "Solheim", "Tollefsen", "Ekstrom", "Harnett", "Moberg", "Aasen", "Rustad", "Skaug", "Vatne"]
PINYIN150 = ["Di Qiaochuan", "Suo Lanju", "Niu Tifeng", "Di Xianning", "Suo Lie'an", "Niu Jichi"]

ASKS150 = ["我们这边想请设计做个{d}", "{d}想拜托设计出一版", "麻烦设计帮我们弄一个{d}", "领队们商量了，想要个{d}"]
EN_ASKS150 = ["Could design rig us up a {d}?", "The kennel's after a {d}", "Would design have time for a {d}?",
              "The mushers are hoping for a {d}"]
# yard signs and flags are measured large, cards and decals small, brochures as pages, posts in pixels
LARGE150 = ([("宽2.4米 高0.9米", "2.4m×0.9m"), ("160×60厘米", "160cm×60cm"), ("850×2000mm", "850mm×2000mm"), ("A0 横版", "A0")],
            [("2.4 m wide by 0.9 m high", "2.4m×0.9m"), ("160 x 60 cm", "160cm×60cm"), ("850 x 2000 mm", "850mm×2000mm"),
             ("A0, landscape", "A0")])
SMALL150 = ([("54×86毫米", "54mm×86mm"), ("A6 双面", "A6"), ("9×5.5cm", "9cm×5.5cm"), ("120×40毫米", "120mm×40mm")],
            [("54 x 86 mm", "54mm×86mm"), ("A6, double-sided", "A6"), ("9 by 5.5 cm", "9cm×5.5cm")])
PAGE150 = ([("A4 三折页", "A4"), ("210×210毫米 方册", "210mm×210mm"), ("B5 骑马钉 16页", "B5")],
           [("A4, folded in three", "A4"), ("210 x 210 mm, square", "210mm×210mm"), ("B5, stapled, 16pp", "B5")])
SCREEN150 = ([("1080*1920 竖屏", "1080×1920"), ("1920*800 横幅", "1920×800"), ("1200*1500", "1200×1500")],
             [("1080 x 1920 px", "1080×1920"), ("1920 by 800, for the web", "1920×800"), ("1200 x 1500", "1200×1500")])
# what each look's asker is most likely to want, each with the sizes it is measured in
CHAT150 = [(("雪橇犬认领海报", "认领海报"), ("sponsor a husky poster", "sponsor a husky"), [LARGE150, SCREEN150]),
           (("幼犬起名投票图", "起名投票"), ("puppy naming vote graphic", "naming vote"), [SCREEN150]),
           (("犬舍参观日拉旗", "参观日拉旗"), ("kennel tour day flag", "kennel tour day"), [LARGE150])]
CHANNEL150 = [(("狗拉雪橇套餐价格牌", "雪橇套餐"), ("sled ride prices board", "sled ride prices"), [LARGE150, PAGE150]),
              (("极夜出车宣传图", "极夜出车"), ("polar night run graphic", "polar night run"), [SCREEN150]),
              (("乘橇须知卡", "乘橇须知"), ("sled passenger briefing card", "passenger briefing"), [SMALL150])]
MAIL150 = [(("旅行社合作折页", "合作折页"), ("agency partner leaflet", "partner leaflet"), [PAGE150]),
           (("机场接团举牌", "接团举牌"), ("airport pick-up sign for tour groups", "pick-up sign"), [LARGE150]),
           (("雪橇体验礼券", "雪橇礼券"), ("sled ride gift card", "sled ride gift card"), [SMALL150])]
INVITE150 = [(("雪橇赛参赛号码背心", "号码背心"), ("set of musher race bibs", "musher race bibs"), [SMALL150, PAGE150]),
             (("出发栏拱门", "出发栏拱门"), ("start chute arch", "start chute"), [LARGE150]),
             (("赞助商鸣谢长图", "鸣谢长图"), ("race sponsors' thanks graphic", "sponsors' thanks"), [SCREEN150])]
BOARD150 = [(("犬舍入口注意事项牌", "入口注意事项"), ("yard rules sign for visitors", "yard rules"), [LARGE150]),
            (("犬屋门牌", "犬屋门牌"), ("set of dog house name boards", "dog house name boards"), [SMALL150]),
            (("领队犬介绍海报", "领队犬"), ("lead dogs poster", "lead dogs"), [PAGE150, LARGE150])]
CARD150 = [(("官网冬季首页大图", "冬季首页大图"), ("winter front page image for the website", "front page image"), [SCREEN150]),
           (("退役雪橇犬认养手册", "认养手册"), ("retired sled dog adoption handbook", "adoption handbook"), [PAGE150]),
           (("爪印贴纸", "爪印贴纸"), ("sheet of paw print decals", "paw print decals"), [SMALL150])]
VOICE150 = [(("少年驭犬营招募海报", "驭犬营"), ("junior mushing camp poster", "mushing camp"), [LARGE150, SCREEN150]),
            (("运狗车车身图案", "运狗车"), ("set of dog truck side graphics", "dog truck side"), [LARGE150]),
            (("游客换装处指示牌", "换装处"), ("guest kit-up room sign", "kit-up room"), [LARGE150, SMALL150])]
DOC150 = [(("冬季线路手册封面", "线路手册"), ("winter trails brochure cover", "trails brochure"), [PAGE150]),
          (("线路地图插页", "线路地图"), ("route map insert", "route map insert"), [PAGE150, LARGE150]),
          (("犬只档案卡", "犬只档案"), ("set of dog roster cards", "dog roster cards"), [SMALL150, SCREEN150])]

SIZE_FORMS150 = ["尺寸拉到{s}", "出图用{s}", "就按{s}的规格走"]
EN_SIZE_FORMS150 = ["scaled to {s}", "{s} at full size", "the finished size {s}"]
DEADLINES150 = [("首批游客到达前", "首批游客到达"), ("12月19日傍晚前", "12月19日傍晚"), ("冬季赛抽签前", "冬季赛抽签"),
                ("第一场雪前", "第一场雪"), ("元旦团期前", "元旦团期"), ("下周四出车前", "下周四出车")]
EN_DEADLINES150 = [("before the first tour group lands", "first tour group lands"), ("by dusk on the 19th", "dusk on the 19th"),
                   ("ahead of the winter race draw", "winter race draw"), ("before the first snowfall", "first snowfall"),
                   ("by Thursday's early run", "Thursday's early run")]
DEADLINE_FORMS150 = ["{t}务必挂上", "{t}能交最好", "{t}得弄完"]
EN_DEADLINE_FORMS150 = ["all done {t}", "{t} ideally", "on the wall {t}"]
CHATTER150 = ["三号犬笼的门闩又松了", "今天的冻鱼到货了，放冷库", "雪地摩托又打不着火", "阿黑的爪垫有点裂，记得抹油", "明早五点套车"]
EN_CHATTER150 = ["Latch on run three is loose again", "The frozen salmon came, it's in the cold store",
                 "Snowmobile won't start, again", "Check Tikka's paw pads, they're cracking", "Harnessing at five tomorrow"]
ACKS150 = ["好，先把狗的高清照传我", "收到，明晚给你看初稿", "行，用咱们犬舍的蓝白配色", "没问题，上面写哪几条狗的名字？"]
EN_ACKS150 = ["Sure, send me the best dog photos", "Draft by tomorrow night", "I'll keep to the kennel's blue and white",
              "Happy to, which dogs go on it?"]


person150 = novel.person_of(EN_FIRST150, EN_LAST150, PINYIN150, ["Di", "Suo", "Niu"], RARE150, COMMON150, GIVEN150,
                            rare_share=0.02)


WORDS150 = dict(person=person150, asks=(ASKS150, EN_ASKS150), deadlines=(DEADLINES150, EN_DEADLINES150),
                size_forms=(SIZE_FORMS150, EN_SIZE_FORMS150), deadline_forms=(DEADLINE_FORMS150, EN_DEADLINE_FORMS150),
                mend=novel.as_written)


content150 = novel.content_of(WORDS150, EN_FIRST150, EN_LAST150)


def when150(rng, k):
    return ui(rng, k, ["刚刚", "6分钟前", "17:52", "昨天 21:33"], ["just now", "6 min ago", "5:52 PM", "Yesterday 9:33 PM"])


def others150(rng, k, n):
    """n more people of the screen (guides, handlers, guests) who are neither the asker nor a decoy."""
    return novel.others(rng, k, n, person150)


MARKER150 = ("/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc", 2, "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc", 2)
KENNEL150 = (["北麓雪橇犬舍", "白桦岭犬舍", "镜泊雪橇营"], ["Northslope Sled Dogs", "Birchridge Kennels", "Icelake Sled Tours"])
DOGS150 = ["Tikka", "Ruska", "Nanook", "Pilvi", "Kobuk", "Sisu", "Taiga", "Aput", "Juniper", "Lumi"]


def huskies(c, x, y, w, h, rng):
    """A phone photo of dogs in the snow: sky, snow, and a few grey-and-white heads with their pricked ears."""
    c.rect(x, y, w, h * 0.45, rng.choice([(150, 180, 214), (196, 206, 220), (120, 140, 180)]))
    c.rect(x, y + h * 0.45, w, h * 0.55, (238, 242, 248))
    for i in range(3):
        d = h * 0.34
        hx, hy = x + 12 + i * (w - 24 - d) / 2, y + h * 0.42 + (i % 2) * 8
        coat = rng.choice([(90, 92, 100), (60, 60, 66), (150, 110, 80)])
        c.draw.polygon([(c.px(hx + d * 0.1), c.px(hy + d * 0.2)), (c.px(hx + d * 0.22), c.px(hy - d * 0.25)),
                        (c.px(hx + d * 0.42), c.px(hy + d * 0.1))], fill=coat)
        c.draw.polygon([(c.px(hx + d * 0.58), c.px(hy + d * 0.1)), (c.px(hx + d * 0.78), c.px(hy - d * 0.25)),
                        (c.px(hx + d * 0.9), c.px(hy + d * 0.2))], fill=coat)
        c.circle(hx, hy, d, coat)
        c.circle(hx + d * 0.2, hy + d * 0.4, d * 0.6, (246, 246, 246))  # the white mask
        c.circle(hx + d * 0.3, hy + d * 0.22, d * 0.12, (246, 246, 246))
        c.circle(hx + d * 0.58, hy + d * 0.22, d * 0.12, (246, 246, 246))
        c.circle(hx + d * 0.28, hy + d * 0.38, d * 0.12, (40, 60, 90))
        c.circle(hx + d * 0.6, hy + d * 0.38, d * 0.12, (40, 60, 90))
        c.circle(hx + d * 0.42, hy + d * 0.72, d * 0.16, (30, 30, 34))


# ---------------------------------------------------------------- looks

def cx_kennel_chat(rng, scale, fonts):
    """The kennel hands' group chat on a phone: the head musher @-mentioning a hand about the morning's teams, a
    vet's visit noted, chatter, then the asker (her name over her bubbles) with a photo of the dogs now and then
    and the request; a hand answers quoting her; the phone's owner writes on the right, unnamed. The oldest
    messages scroll away when the request would not fit."""
    k = content150(rng, *novel.item(rng, CHAT150))
    _, th = gen.theme(rng)
    c = Canvas(390, 844, scale, th["bg"], fonts)
    d = k["decoys"]
    kennel = pick(rng, k, *KENNEL150)
    gen.status_bar(c, th, rng)
    title = ui(rng, k, ["{c}·犬舍群(%d)"], ["{c} crew (%d)"]).format(c=kennel) % rng.randrange(9, 30)
    gen.title_bar(c, th, rng, 28, fit(c, title, 17, 280), "chrome")
    pieces = asked(rng, k, joined=rng.random() < 0.5).split("\n")
    dogs = rng.sample(DOGS150, 2)
    items = [("time", ui(rng, k, ["周一 06:10"], ["Mon 6:10 AM"]), "time"),
             (d[1], pick(rng, k, ["@{m} 今早你带八犬队，{a}当领队", "@{m} {a}和{b}今天别套在一起"],
                         ["@{m} you're on the eight-dog team, {a} in lead", "@{m} keep {a} and {b} apart today"])
              .format(m=d[2], a=dogs[0], b=dogs[1]), "meta"),
             (d[4], pick(rng, k, ["兽医周三上午来打疫苗，{n}负责牵狗"], ["Vet's in Wednesday morning for jabs, {n} is handling"])
              .format(n=d[5]), "meta"),
             (d[2], pick(rng, k, CHATTER150, EN_CHATTER150), "meta"),
             ("time", when150(rng, k), "time")]
    if rng.random() < 0.6:
        items.append((k["asker"], "photo", "meta"))
    items.append((k["asker"], pick(rng, k, ["上回那张是随手拍的，游客都说看不清狗", "人家别的犬舍都有像样的图了"],
                                   ["Last one was a blurry phone snap, guests couldn't see the dogs",
                                    "The other kennels all have proper ones now"]), "meta"))
    items += [(k["asker"], p, "body") for p in pieces]
    items.append((d[3], ui(rng, k, ["「{n}：{q}」\n"], ["\"{n}: {q}\"\n"]).format(n=k["asker"], q=fit(c, pieces[0], 11, 150))
                  + pick(rng, k, ACKS150, EN_ACKS150), "quote"))
    items.append(("me", pick(rng, k, ["我来弄，周末前给你们看", "好，今晚先出个草图"], ["I'll take it, you'll see it before the weekend",
                                                                      "On it tonight"]), "meta"))

    def photo(c, name, text, role, y):
        huskies(c, 56, y, 200, 130, rng)
        return y + 142

    def feed(c, items, y):
        return chat_feed(c, items, y, th, d[0], k["asker"], special={"photo": photo})

    chat_end(c, rng, k, th, feed, items)
    return c, k["truth"]


def cx_desk_channel(rng, scale, fonts):
    """The tour desk's team channel on a desktop in its compact view, each message a "name: text" line under the
    day's rule: the channel's topic set by someone else, guides talking about the bookings, one @-mentioning
    another, then the asker's lines with the request and the designer's answer; the signed-in user at the
    bottom of the sidebar."""
    k = content150(rng, *novel.item(rng, CHANNEL150))
    dark = rng.random() < 0.4
    bg, side, fg, grey, rule = ((30, 31, 35), (22, 23, 26), (226, 228, 232), (140, 144, 152), (54, 56, 62)) if dark else \
        ((255, 255, 255), (48, 36, 62), (30, 30, 34), (110, 112, 118), (226, 226, 230))
    accent = rng.choice([(80, 140, 220), (220, 120, 50), (60, 170, 140)])
    c = Canvas(1280, 780, scale, bg, fonts)
    d = k["decoys"]
    me = d[0]
    kennel = pick(rng, k, *KENNEL150)
    sw = 240
    c.rect(0, 0, sw, c.h, side)
    c.text(18, 18, fit(c, kennel, 16, sw - 36), 16, (255, 255, 255), "chrome", bold=True)
    c.rect(0, 54, sw, 1, mix(side, (255, 255, 255), 0.12))
    channels = ui(rng, k, [["# 前台", "# 出车排班", "# 犬舍日常", "# 旅行社对接", "# 设计需求"]],
                  [["# front-desk", "# run-rota", "# kennel-yard", "# agencies", "# design-asks"]])
    here = rng.choice([0, 4])
    c.text(18, 72, ui(rng, k, ["频道"], ["Channels"]), 12, (170, 164, 182), "chrome")
    for i, ch in enumerate(channels):
        if i == here:
            c.rect(8, 94 + i * 32, sw - 16, 28, accent, radius=5)
        c.text(22, 99 + i * 32, ch, 14, (255, 255, 255) if i == here else (196, 190, 206), "chrome", bold=i == here)
    c.text(18, 280, ui(rng, k, ["私信"], ["Direct messages"]), 12, (170, 164, 182), "chrome")
    for i, who in enumerate([d[4], d[5]]):
        c.circle(22, 308 + i * 30, 10, (70, 190, 110) if i == 0 else (150, 150, 150))
        c.text(42, 302 + i * 30, fit(c, who, 14, sw - 60), 14, (196, 190, 206), "meta")
    c.rect(0, c.h - 58, sw, 58, mix(side, (0, 0, 0), 0.2))
    face(c, 16, c.h - 46, 32, me, square=True)
    c.text(58, c.h - 46, fit(c, me, 13, sw - 70), 13, (255, 255, 255), "meta", bold=True)
    c.text(58, c.h - 27, ui(rng, k, ["在线"], ["Active"]), 11, (170, 164, 182), "chrome")
    # the channel
    x = sw + 24
    w = c.w - x - 24
    c.text(x, 16, channels[here], 18, fg, "chrome", bold=True)
    topic = ui(rng, k, ["主题：冬季出车与游客接待 · 由 {n} 设置"], ["Topic: winter runs and guests · set by {n}"]).format(n=d[4])
    c.text(x + c.width(channels[here], 18, True) + 16, 20, fit(c, topic, 12, w - 260), 12, grey, "meta")
    c.rect(sw, 52, c.w - sw, 1, rule)
    parts = asked(rng, k, joined=rng.random() < 0.4).split("\n")
    older = others150(rng, k, 2)
    lines = [("day", ui(rng, k, ["昨天"], ["Yesterday"])),
             ("16:40", older[0], pick(rng, k, ["明天的团有两位小朋友，要儿童座", "有客人问能不能带无人机拍"],
                                           ["Two kids on tomorrow's group, we'll need the child seats",
                                            "A guest asked if they can fly a drone"]), "meta"),
             ("16:44", d[4], pick(rng, k, ["可以，但别在狗跑的时候飞", "儿童座在二号仓库"], ["Fine, but not while the dogs are running",
                                                                            "Child seats are in store two"]), "meta"),
             ("17:15", older[1], pick(rng, k, ["旅行社那边把尾款打过来了", "冰湖那条线今天冰面有裂，明天绕开"],
                                            ["The agency paid the balance", "Crack in the lake ice today, go round it tomorrow"]), "meta"),
             ("17:20", d[1], pick(rng, k, ["收到", "好的"], ["Noted", "Thanks"]), "meta"),
             ("day", ui(rng, k, ["今天"], ["Today"])),
             ("07:02", d[1], pick(rng, k, ["今天上午两团，一共十四位客人，九点半集合", "下午那团改到三点，客人航班晚了"],
                                      ["Two groups this morning, fourteen guests, meet at 9:30",
                                       "Afternoon group moved to 3, their flight's late"]), "meta"),
             ("07:05", d[2], "@%s %s" % (d[3], pick(rng, k, ["防寒服够不够？儿童码好像缺", "你那边雪地靴数过了吗"],
                                                     ["have we enough snowsuits? short on kids' sizes",
                                                      "did you count the boots?"])), "meta"),
             ("07:11", d[3], pick(rng, k, CHATTER150, EN_CHATTER150), "meta"),
             ("07:40", k["asker"], pick(rng, k, ["早，顺便提个设计的事。", "设计那边看一眼："], ["Morning, one for design.",
                                                                           "A design one, when someone has a sec:"]), "meta")]
    lines += [("07:41", k["asker"], p, "body") for p in parts]
    lines.append(("07:52", me, pick(rng, k, ACKS150, EN_ACKS150), "meta"))

    def height(line):
        if line[0] == "day":
            return 36
        return 24 * len(wrap(c, line[2], 14, x + w - (x + 56 + c.width(line[1] + ": ", 14, True)))) + 6

    while sum(map(height, lines)) > c.h - 180 and lines[0][1] != k["asker"]:
        lines.pop(0)
    y = c.h - 96 - sum(map(height, lines))
    if y > 190:  # the channel's beginning shows above a short history
        c.text(x, y - 112, channels[here], 22, fg, "chrome", bold=True)
        c.text(x, y - 78, ui(rng, k, ["{n} 于 11月3日 创建了此频道。这是频道的开头。"],
                             ["{n} created this channel on 3 November. This is the very beginning of it."]).format(n=d[4]), 13, grey, "meta")
    for line in lines:
        if line[0] == "day":
            c.rect(x, y + 9, w, 1, rule)
            c.rect(x + w / 2 - 44, y, 88, 20, bg, radius=10, outline=rule)
            c.text(x + w / 2 - c.width(line[1], 11) / 2, y + 3, line[1], 11, grey, "chrome")
            y += 36
            continue
        when, who, text, role = line
        c.text(x, y + 1, when, 12, grey, "time")
        tx = x + 56
        head = who + ": "
        colour = mix(accent, fg, 0.3)
        if who == k["asker"]:
            c.text(tx, y, who, 14, colour, "sender", bold=True)
        else:
            c.text(tx, y, who, 14, colour, "meta", bold=True)
        c.text(tx + c.width(who, 14, True), y, ":", 14, colour, "chrome", bold=True)
        indent = tx + c.width(head, 14, True)
        for line in wrap(c, text, 14, x + w - indent):
            c.text(indent, y, line, 14, fg, role)
            y += 24
        y += 6
    # the composer
    c.rect(x, c.h - 74, w, 52, bg, radius=8, outline=rule)
    c.text(x + 16, c.h - 58, ui(rng, k, ["发消息到 {c}"], ["Message {c}"]).format(c=channels[here]), 14, grey, "chrome")
    return c, k["truth"]


def cx_forwarded_mail(rng, scale, fonts):
    """A mail read in a web mail client: From the asker, To the designer (signed in), Cc the head guide; her note
    with the request and her signature, then the travel agency's mail she forwards, with its own sender, date and
    subject, under the forward's rule."""
    k = content150(rng, *novel.item(rng, MAIL150), no_size=0.1)
    c = Canvas(1200, 860, scale, (246, 247, 250), fonts)
    fg, grey, rule = (28, 30, 36), (108, 112, 122), (222, 224, 230)
    accent = rng.choice([(212, 60, 50), (30, 110, 200), (100, 70, 170)])
    d = k["decoys"]
    me = d[0]
    kennel = pick(rng, k, *KENNEL150)
    agency = pick(rng, k, ["极北之旅国际旅行社", "驯鹿旅行"], ["Aurora Trails Travel", "Polar Loop Holidays"])
    c.rect(0, 0, c.w, 56, (255, 255, 255))
    c.rect(0, 56, c.w, 1, rule)
    c.rect(18, 14, 28, 28, accent, radius=6)
    c.text(56, 17, ui(rng, k, ["邮箱"], ["Mail"]), 18, fg, "chrome")
    c.rect(200, 10, 520, 36, (238, 240, 244), radius=18)
    c.text(226, 19, ui(rng, k, ["搜索邮件"], ["Search mail"]), 13, grey, "chrome")
    face(c, c.w - 48, 12, 32, me)
    c.text_right(c.w - 58, 19, me, 13, fg, "meta")
    c.rect(0, 57, 180, c.h - 57, (246, 247, 250))
    for i, f in enumerate(ui(rng, k, [["收件箱", "已加星标", "已发送", "草稿", "旅行社", "垃圾邮件"]],
                             [["Inbox", "Starred", "Sent", "Drafts", "Agencies", "Spam"]])):
        if i == 0:
            c.rect(8, 80, 164, 30, mix((255, 255, 255), accent, 0.18), radius=15)
        c.text(28, 86 + i * 36, f, 13, fg, "chrome", bold=i == 0)
    x, w = 200, c.w - 224
    c.rect(x - 8, 70, w + 16, c.h - 84, (255, 255, 255), radius=10, outline=rule)
    subject = capital(pick(rng, k, ["转发：{d}的事", "Fw: 关于{d}"], ["Fwd: {d}", "Fw: about the {d}"]).format(d=k["deliverable"]))
    c.text(x + 20, 88, fit(c, subject, 20, w - 140), 20, fg, "meta")
    chip(c, x + w - 90, 92, ui(rng, k, ["收件箱"], ["Inbox"]), 11, grey, (236, 237, 240), "chrome")
    face(c, x + 20, 134, 40, k["asker"])
    hx = x + 72
    c.text(hx, 134, k["asker"], 15, fg, "sender", bold=True)
    domain = {"北麓雪橇犬舍": "beilu-sled.cn", "白桦岭犬舍": "baihualing-dogs.cn", "镜泊雪橇营": "jingpo-sled.cn",
              "Northslope Sled Dogs": "northslopesled.com", "Birchridge Kennels": "birchridgekennels.com",
              "Icelake Sled Tours": "icelaketours.com"}[kennel]
    c.text(hx + c.width(k["asker"], 15, True) + 8, 136, "<%s@%s>" % (rng.choice(["office", "bookings", "yard"]), domain), 12, grey, "meta")
    to = ui(rng, k, ["发送给 {a}，抄送 {b}"], ["to {a}, cc {b}"]).format(a=me, b=d[1])
    c.text(hx, 158, fit(c, to, 12, w - 300), 12, grey, "meta")
    c.text_right(x + w - 20, 136, ui(rng, k, ["12月2日 周二 08:47"], ["Tue 2 Dec, 08:47"]), 12, grey, "time")
    y = 200
    body_w = w - 92
    y = lines_at(c, hx, y, pick(rng, k, ["{n}，早：", "{n}，你好："], ["Hi {n},", "Morning {n},"]).format(n=me), 14, fg, "meta", body_w) + 4
    y = lines_at(c, hx, y, pick(rng, k, ["下面是{a}的邮件，他们今冬要往我们这儿送团，想要些资料。",
                                         "{a}转来了合作的事（见下面），团客冬天就到。"],
                                ["{a} wrote to us (below): they're sending groups our way this winter and want material.",
                                 "Forwarding {a}'s note below, their first groups arrive this winter."]).format(a=agency),
                 14, fg, "meta", body_w, 1.6) + 6
    y = lines_at(c, hx, y, asked(rng, k, joined=rng.random() < 0.6), 14, fg, "body", body_w, 1.6) + 10
    y = lines_at(c, hx, y, pick(rng, k, ["谢谢！"], ["Thanks,"]), 14, fg, "meta", body_w) + 2
    c.text(hx, y, k["asker"], 14, fg, "sender")
    c.text(hx, y + 22, ui(rng, k, ["{c} · 前台主管"], ["Front desk lead · {c}"]).format(c=kennel), 12, grey, "meta")
    y += 58
    # the forwarded mail
    c.text(hx, y, ui(rng, k, ["---------- 转发的邮件 ----------"], ["---------- Forwarded message ---------"]), 12, grey, "chrome")
    y += 22
    amail = ui(rng, k, ["hezuo@jibei-travel.cn"], ["groups@auroratrails.co.uk"])
    heads = ui(rng, k, [["发件人：{p} <{m}>", "日期：2025年12月1日 16:20", "主题：今冬合作", "收件人：{a}"]],
               [["From: {p} <{m}>", "Date: Mon, 1 Dec 2025 at 16:20", "Subject: Working together this winter", "To: {a}"]])
    for h in heads:
        c.text(hx, y, fit(c, h.format(p=d[3], m=amail, a=k["asker"]), 12, body_w), 12, grey, "quote")
        y += 19
    y += 10
    quoted = pick(rng, k, ["您好！我们今年冬天计划每周送两个团到贵犬舍体验狗拉雪橇，每团十到十六人。"
                           "能否提供一些可以放在我们门店和行程单里的资料？另外接机时最好有醒目的标识。祝好！{p}"],
                  ["Hello! This winter we plan to send two groups a week to you for sled rides, ten to sixteen guests "
                   "each. Could you let us have something for our shop window and itineraries? Something bright "
                   "to spot at arrivals would help too. Best wishes, {p}"]).format(p=d[3])
    top = y
    y = lines_at(c, hx + 14, y, quoted, 13, grey, "quote", body_w - 20, 1.6)
    c.rect(hx, top - 2, 3, y - top, mix((255, 255, 255), accent, 0.4))
    bx = hx
    for b in ui(rng, k, [["回复", "转发"]], [["Reply", "Forward"]]):
        if y + 60 > c.h - 20:
            break
        bw = c.width(b, 13) + 40
        c.rect(bx, y + 20, bw, 34, (255, 255, 255), radius=17, outline=rule)
        c.text(bx + 20, y + 28, b, 13, fg, "chrome")
        bx += bw + 12
    return c, k["truth"]


def cx_planning_invite(rng, scale, fonts):
    """A planning meeting's invite open over a week's calendar: the week's runs and the vet behind it, each with its
    owner, and the event's card with its time, the organiser (the asker), the guests (the designer signed in and
    two others) and her description with the request."""
    k = content150(rng, *novel.item(rng, INVITE150), no_deadline=0.05)
    c = Canvas(1300, 820, scale, (255, 255, 255), fonts)
    fg, grey, rule = (32, 33, 36), (100, 104, 110), (226, 228, 232)
    accent = rng.choice([(26, 115, 232), (11, 128, 67), (142, 36, 170)])
    d = k["decoys"]
    me = d[0]
    c.rect(0, 0, c.w, 60, (255, 255, 255))
    c.rect(0, 60, c.w, 1, rule)
    c.rect(20, 16, 28, 28, accent, radius=5)
    c.text(60, 18, ui(rng, k, ["日历"], ["Calendar"]), 19, fg, "chrome")
    c.text(220, 20, ui(rng, k, ["今天    ‹  ›    2025年12月"], ["Today    ‹  ›    December 2025"]), 16, fg, "chrome")
    face(c, c.w - 50, 14, 32, me)
    gx, gy = 80, 110
    days = ui(rng, k, [["周一 1", "周二 2", "周三 3", "周四 4", "周五 5", "周六 6", "周日 7"]],
              [["Mon 1", "Tue 2", "Wed 3", "Thu 4", "Fri 5", "Sat 6", "Sun 7"]])
    cw = (c.w - gx - 20) / 7
    for i, dd in enumerate(days):
        c.text(gx + i * cw + 10, 74, dd, 13, grey, "chrome")
        c.rect(gx + i * cw, 100, 1, c.h - 100, rule)
    hours = list(range(8, 19))
    rh = (c.h - gy - 10) / len(hours)
    for j, hr in enumerate(hours):
        c.text_right(gx - 10, gy + j * rh - 7, "%02d:00" % hr, 11, grey, "chrome")
        c.rect(gx, gy + j * rh, c.w - gx - 20, 1, rule)
    events = [(0, 9, 2, ui(rng, k, ["上午出车 · {n}"], ["Morning run · {n}"]).format(n=d[1]), (230, 124, 115)),
              (1, 9, 2, ui(rng, k, ["上午出车 · {n}"], ["Morning run · {n}"]).format(n=d[3]), (230, 124, 115)),
              (2, 10, 1.5, ui(rng, k, ["兽医巡诊 · {n}"], ["Vet visit · {n}"]).format(n=d[4]), (121, 134, 203)),
              (4, 14, 2, ui(rng, k, ["极光夜车准备"], ["Night run prep"]), (246, 191, 38)),
              (5, 9, 3, ui(rng, k, ["旅行社团 · 14人"], ["Agency group · 14"]), (51, 182, 121))]
    for day, start, length, label, colour in events:
        ex, ey = gx + day * cw + 3, gy + (start - 8) * rh + 2
        c.rect(ex, ey, cw - 8, length * rh - 4, colour, radius=4)
        for j, line in enumerate(wrap(c, label, 11, cw - 20)[:2]):
            c.text(ex + 6, ey + 4 + j * 15, line, 11, (255, 255, 255), "meta")
    mday = rng.choice([1, 3])
    title = capital(pick(rng, k, ["{d}碰头", "商量{d}"], ["{d}: quick chat", "Planning the {d}"]).format(d=k["deliverable"]))
    ex, ey = gx + mday * cw + 3, gy + 7 * rh + 2
    c.rect(ex, ey, cw - 8, rh - 4, accent, radius=4)
    c.text(ex + 6, ey + 4, fit(c, title, 11, cw - 20), 11, (255, 255, 255), "meta")
    # the invite's card
    pw = 470
    px = ex + cw + 10 if ex + cw + 10 + pw < c.w - 10 else ex - pw - 10
    desc = asked(rng, k, joined=rng.random() < 0.6)
    dlines = wrap(c, desc, 13, pw - 76)
    ph = 350 + len(wrap(c, title, 19, pw - 80)) * 19 * 1.3 + len(dlines) * 21  # the rows below add up to this
    py = 90
    c.rect(px + 4, py + 6, pw, ph, (200, 202, 208), radius=10)
    c.rect(px, py, pw, ph, (255, 255, 255), radius=10, outline=rule)
    c.text_right(px + pw - 18, py + 12, ui(rng, k, ["编辑   删除   ×"], ["Edit   Delete   ×"]), 12, grey, "chrome")
    c.rect(px + 24, py + 50, 16, 16, accent, radius=4)
    yy = lines_at(c, px + 56, py + 46, title, 19, fg, "meta", pw - 80, 1.3)
    when = ui(rng, k, ["12月{d}日 周{w} · 15:00 – 15:30"], ["{W}, {d} December · 3:00 – 3:30pm"])
    c.text(px + 56, yy + 2, when.format(d=mday + 1, w="二四"[mday // 2], W=["Tuesday", "Thursday"][mday // 2]), 13, grey, "time")
    yy += 36
    c.circle(px + 26, yy + 2, 12, grey)
    c.text(px + 56, yy, pick(rng, k, ["犬舍休息室（烧柴炉那间）"], ["Kennel warm room, by the wood stove"]), 13, fg, "meta")
    yy += 34
    c.circle(px + 27, yy, 8, grey)
    c.rect(px + 24, yy + 9, 14, 7, grey, radius=3)
    c.text(px + 56, yy, ui(rng, k, ["3 位邀请对象 · 1 位接受"], ["3 guests · 1 yes"]), 13, fg, "chrome")
    yy += 26
    people = [(k["asker"], ui(rng, k, ["组织者"], ["Organiser"])), (me, ""), (d[2], ""), (d[5], ui(rng, k, ["可选"], ["Optional"]))]
    for who, tag in people:
        face(c, px + 56, yy, 26, who)
        c.text(px + 92, yy + 4, fit(c, who, 13, pw - 220), 13, fg, "sender" if who == k["asker"] else "meta")
        if tag:
            c.text(px + 100 + c.width(fit(c, who, 13, pw - 220), 13), yy + 5, tag, 11, grey, "chrome")
        yy += 34
    yy += 6
    for j in range(3):
        c.rect(px + 24, yy + 3 + j * 5, 14, 2, grey)
    for line in dlines:
        c.text(px + 56, yy, line, 13, fg, "body")
        yy += 21
    yy += 14
    c.rect(px, yy, pw, 1, rule)
    c.text(px + 24, yy + 14, ui(rng, k, ["参加？   是   否   可能"], ["Going?   Yes   No   Maybe"]), 13, fg, "chrome")
    return c, k["truth"]


def cx_yard_whiteboard(rng, scale, fonts):
    """The dog yard's whiteboard, photographed: today's teams with their mushers, who feeds and who cleans, the vet's
    day and the dogs resting, a shopping list, and a note in another colour to the designer with the request,
    signed by the asker under it."""
    k = content150(rng, *novel.item(rng, BOARD150), no_size=0.15)
    c = Canvas(1040, 760, scale, (104, 88, 72), fonts)
    d = k["decoys"]
    for i in range(0, 760, 40):  # the shed's boards behind
        c.rect(0, i, c.w, 38, mix((120, 98, 76), (90, 72, 56), (i // 40) % 2 * 0.5))
    bx, by, bw, bh = 40, 40, 960, 660
    c.rect(bx - 8, by - 8, bw + 16, bh + 16, (170, 174, 180))
    c.rect(bx, by, bw, bh, (246, 248, 250))
    for i in range(24):  # what the last wipe left
        x, y = rng.uniform(bx + 20, bx + bw - 120), rng.uniform(by + 20, by + bh - 30)
        c.rect(x, y, rng.uniform(40, 140), 3, (234, 236, 240))
    c.rect(bx + 40, by + bh + 8, 200, 14, (150, 154, 160))
    black, blue, red, green = (34, 36, 40), (30, 70, 170), (190, 40, 40), (30, 120, 70)

    def marker(x, y, text, size, colour, role, width=430, step=None):
        for bit in in_pen(c, MARKER150, wrap, text, size, width):
            pen_text(c, MARKER150, x, y, bit, size, colour, role)
            y += step or size * 1.55
        return y

    y = marker(bx + 24, by + 18, ui(rng, k, ["今日出车"], ["TODAY'S RUNS"]), 26, black, "chrome") + 6
    dogs = rng.sample(DOGS150, 7)
    for i, m in enumerate([d[1], d[2], d[3]]):
        line = pick(rng, k, ["{t} {m}：{a}+{b}领队"], ["{t} {m}: {a} + {b} lead"]).format(
            t=["9:00", "11:30", "14:00"][i], m=m, a=dogs[2 * i], b=dogs[2 * i + 1])
        y = marker(bx + 28, y, line, 21, black, "meta") + 4
    c.rect(bx + 24, y + 4, 430, 2, (180, 184, 190))
    y = marker(bx + 24, y + 20, ui(rng, k, ["喂食 / 清扫"], ["FEED / MUCK OUT"]), 24, black, "chrome") + 6
    y = marker(bx + 28, y, pick(rng, k, ["早 {a} · 晚 {b}"], ["am {a} · pm {b}"]).format(a=d[4], b=d[5]), 21, black, "meta") + 4
    y = marker(bx + 28, y, pick(rng, k, ["犬笼 1–12：{a}"], ["runs 1-12: {a}"]).format(a=others150(rng, k, 1)[0]), 21, black, "meta")
    y = marker(bx + 24, y + 18, pick(rng, k, ["周三 兽医 10点！"], ["WED vet 10am!"]), 23, red, "meta")
    marker(bx + 24, y + 8, pick(rng, k, ["休息：{g}（左前爪）"], ["Resting: {g} (front paw)"]).format(g=dogs[6]), 21, red, "meta")
    # the note to the designer, on the right half
    nx, nw = bx + 500, 430
    c.rect(nx - 20, by + 20, 2, bh - 40, (200, 204, 210))
    pen = rng.choice([blue, green])
    y = marker(nx, by + 22, pick(rng, k, ["@{n}（设计）"], ["@{n} (design)"]).format(n=d[0]), 23, pen, "meta", nw) + 8
    for line in in_pen(c, MARKER150, wrap, asked(rng, k, joined=True), 23, nw):
        pen_text(c, MARKER150, nx, y, line, 23, pen, "body")
        y += 40
    sign = "—— " + k["asker"]
    pen_text(c, MARKER150, nx + nw - in_pen(c, MARKER150, lambda c: c.width(sign, 23)), y + 10, sign, 23, pen, "sender")
    y += 80
    c.rect(nx, y, nw, 2, (200, 204, 210))
    y = marker(nx, y + 18, ui(rng, k, ["要买"], ["TO BUY"]), 24, black, "chrome") + 4
    for thing in pick(rng, k, [["鱼油 ×2桶", "护脚套 40只", "新牵引绳"], ["冻鱼 50公斤", "稻草 10捆", "护脚套 40只"]],
                      [["fish oil x2", "booties x40", "new gangline"], ["frozen fish 50 kg", "straw x10 bales", "booties x40"]]):
        if y > by + bh - 40:
            break
        y = marker(nx + 4, y, "□ " + thing, 20, black, "meta", nw)
    for mx, my, colour in [(bx + 460, by + 14, (220, 60, 60)), (bx + bw - 50, by + bh - 60, (60, 120, 220))]:
        c.circle(mx, my, 22, colour)
    photographed(c, rng)
    return c, k["truth"]


def cx_task_card(rng, scale, fonts):
    """A task board's card open over the dimmed board: its list, labels, created by the asker, the assignee and
    the card's members, a due date and a size field, the description with the request; the activity under it
    with a colleague's comment @-mentioning another."""
    k = content150(rng, *novel.item(rng, CARD150), no_size=0.1, no_deadline=0.1)
    c = Canvas(1320, 840, scale, (0, 82, 150), fonts)
    fg, grey, rule = (23, 43, 77), (94, 108, 132), (223, 225, 230)
    d = k["decoys"]
    board = rng.choice([(0, 82, 150), (80, 110, 60), (130, 70, 40)])
    c.rect(0, 0, c.w, c.h, board)
    c.rect(0, 0, c.w, 48, mix(board, (0, 0, 0), 0.3))
    c.text(20, 13, ui(rng, k, ["看板 · 犬舍宣传"], ["Boards · Kennel marketing"]), 16, (255, 255, 255), "chrome", bold=True)
    lists = ui(rng, k, [["待办", "进行中", "待审核", "完成"]], [["To do", "Doing", "Review", "Done"]])
    crowd = others150(rng, k, 3)
    tasks = pick(rng, k, [["更新价格表", "拍新的狗狗照", "订防寒服", "旅行社返佣表", "游客反馈整理", "圣诞活动文案"]],
                 [["Update the price list", "New dog photos", "Order snowsuits", "Agency commission sheet", "Sort guest feedback",
                   "Christmas run copy"]])
    for i, name in enumerate(lists):
        lx = 16 + i * 290
        c.rect(lx, 64, 274, 520, (235, 236, 240), radius=10)
        c.text(lx + 14, 78, name, 14, fg, "chrome", bold=True)
        for j in range(3 - i % 2):
            c.rect(lx + 8, 108 + j * 86, 258, 76, (255, 255, 255), radius=8)
            c.text(lx + 18, 120 + j * 86, tasks[(i * 2 + j) % len(tasks)], 13, fg, "meta")
            face(c, lx + 232, 150 + j * 86, 22, crowd[(i + j) % 3])
    shade = c.image.point(lambda v: v * 45 // 100)
    c.image.paste(shade)
    # the card
    mw, mx = 820, (c.w - 820) / 2
    my = 40
    c.rect(mx, my, mw, c.h - 60, (244, 245, 247), radius=12)
    title = capital(k["deliverable"])
    c.rect(mx + 24, my + 26, 20, 20, grey, radius=4)
    yy = lines_at(c, mx + 58, my + 22, title, 20, fg, "meta", mw - 120, 1.3, bold=True)
    c.text(mx + 58, yy + 2, ui(rng, k, ["在列表 {l} 中"], ["in list {l}"]).format(l=lists[0]), 12, grey, "chrome")
    c.text_right(mx + mw - 20, my + 18, "×", 22, grey, "chrome")
    y = yy + 36
    x = mx + 58
    c.text(x, y, ui(rng, k, ["标签"], ["Labels"]), 12, grey, "chrome")
    xx = chip(c, x, y + 20, ui(rng, k, ["冬季"], ["Winter"]), 12, (255, 255, 255), (70, 120, 210), "chrome")
    chip(c, xx, y + 20, ui(rng, k, ["设计"], ["Design"]), 12, (255, 255, 255), (200, 90, 60), "chrome")
    y += 62
    rows = [(ui(rng, k, ["创建人"], ["Created by"]), k["asker"], "sender"),
            (ui(rng, k, ["负责人"], ["Assignee"]), d[0], "meta"),
            (ui(rng, k, ["成员"], ["Members"]), "%s, %s" % (d[1], d[2]), "meta"),
            (ui(rng, k, ["截止日期"], ["Due"]), dash(due(k)), "body"),
            (ui(rng, k, ["尺寸"], ["Size"]), dash(k["size_text"]), "body")]
    y = face_rows(c, x, y, rows, (k["asker"], d[0]), 120, 440, fg, grey, step=36)
    # the card's actions down the right
    ax = mx + mw - 190
    c.text(ax, yy + 36, ui(rng, k, ["添加到卡片"], ["Add to card"]), 12, grey, "chrome")
    for i, a in enumerate(ui(rng, k, [["成员", "标签", "清单", "日期", "附件", "封面"]],
                             [["Members", "Labels", "Checklist", "Dates", "Attachment", "Cover"]])):
        c.rect(ax, yy + 58 + i * 40, 168, 32, (230, 232, 236), radius=4)
        c.text(ax + 14, yy + 64 + i * 40, a, 13, fg, "chrome")
    y += 10
    c.text(x, y, ui(rng, k, ["描述"], ["Description"]), 15, fg, "chrome", bold=True)
    y += 30
    y = lines_at(c, x, y, asked(rng, k, size=False, deadline=False), 14, fg, "body", mw - 270, 1.6)
    y = lines_at(c, x, y, pick(rng, k, ["狗的照片在共享盘「冬季素材」里。"], ["Dog photos are in the Winter shots folder."]), 14, fg, "meta",
                 mw - 270, 1.6) + 14
    c.text(x, y, ui(rng, k, ["清单"], ["Checklist"]), 15, fg, "chrome", bold=True)
    steps = pick(rng, k, [["挑狗的照片", "文案定稿", "出初稿", "打样"]], [["Pick the dog photos", "Sign off the words", "First draft",
                                                                  "Print proof"]])
    done = rng.randrange(0, 3)
    c.text(x + 80, y + 2, "%d%%" % (done * 25), 12, grey, "chrome")
    c.rect(x + 120, y + 8, 300, 6, (223, 225, 230), radius=3)
    if done:
        c.rect(x + 120, y + 8, 75 * done, 6, (90, 170, 90), radius=3)
    y += 30
    for i, step in enumerate(steps):
        c.rect(x, y + 2, 15, 15, (90, 170, 90) if i < done else (255, 255, 255), radius=3, outline=grey)
        c.text(x + 26, y, step, 13, grey if i < done else fg, "meta")
        y += 26
    y += 14
    c.text(x, y, ui(rng, k, ["动态"], ["Activity"]), 15, fg, "chrome", bold=True)
    y += 34
    face(c, mx + 22, y, 28, d[3])
    c.text(x, y, d[3], 13, fg, "meta", bold=True)
    c.text(x + c.width(d[3], 13, True) + 10, y + 1, when150(rng, k), 11, grey, "time")
    c.rect(x, y + 22, mw - 100, 38, (255, 255, 255), radius=6, outline=rule)
    c.text(x + 12, y + 32, fit(c, "@%s %s" % (d[4], pick(rng, k, ["去年的版本还在吗？", "记得加上犬舍的地址"],
                                                      ["do we still have last year's file?", "don't forget the kennel address"])),
                               13, mw - 130), 13, fg, "meta")
    y += 74
    if y < my + c.h - 100:
        c.text(x, y, ui(rng, k, ["{n} 创建了此卡片 · {t}"], ["{n} added this card · {t}"]).format(n=k["asker"], t=when150(rng, k)),
               12, grey, "meta")
    return c, k["truth"]


def cx_voice_notes(rng, scale, fonts):
    """A one-to-one chat on a phone with the asker, her name over the chat: her voice messages, each shown with its
    length and the text it was turned into, one holding the request; a contact card she passes on for the vet and
    a hand she names in passing; the phone's owner answers on the right."""
    k = content150(rng, *novel.item(rng, VOICE150), no_size=0.15)
    _, th = gen.theme(rng)
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey = th["text"], th["grey"]
    d = k["decoys"]
    gen.status_bar(c, th, rng)
    gen.title_bar(c, th, rng, 28, fit(c, k["asker"], 17, 260), "sender")
    request = asked(rng, k, joined=True)
    items = [("time", ui(rng, k, ["周六 08:05"], ["Sat 8:05 AM"])),
             ("her", "text", pick(rng, k, CHATTER150, EN_CHATTER150)),
             ("me", "text", pick(rng, k, ["知道了，我跟{n}说", "好，我中午去看看"], ["OK, I'll tell {n}", "I'll look at lunchtime"])
              .format(n=d[3])),
             ("time", ui(rng, k, ["昨天 19:20"], ["Yesterday 7:20 PM"])),
             ("her", "card", d[1]),
             ("her", "text", pick(rng, k, ["这是新来的兽医，电话在上面"], ["That's the new vet, number's on there"])),
             ("me", "text", pick(rng, k, ["好的存了", "收到"], ["Saved, thanks", "Got it"])),
             ("time", when150(rng, k)),
             ("her", "voice", pick(rng, k, ["我在路上不方便打字。{n}说旧的那个已经褪色了，游客总找不着地方。"],
                                   ["Driving so can't type. {n} says the old one's faded and guests keep getting lost."]).format(n=d[2])),
             ("her", "voice", request),
             ("me", "text", pick(rng, k, ACKS150, EN_ACKS150))]

    def voice(c, text, y):
        lines = wrap(c, text, 13, 226)
        h = 50 + len(lines) * 19 + 10
        face(c, 12, y, 36, k["asker"])
        c.rect(56, y, 250, h, th["other"], radius=8)
        c.draw.polygon([(c.px(70), c.px(y + 13)), (c.px(70), c.px(y + 27)), (c.px(82), c.px(y + 20))], fill=th["accent"])
        for i in range(18):
            bar = 4 + (i * 7 % 11) * 1.4
            c.rect(92 + i * 7, y + 20 - bar / 2, 3, bar, grey)
        c.text_right(294, y + 12, "%d\"" % (6 + len(text) % 40), 12, grey, "time")
        c.rect(68, y + 38, 226, 1, mix(th["other"], fg, 0.12))
        for j, line in enumerate(lines):
            c.text(70, y + 46 + j * 19, line, 13, fg, "body" if text == request else "meta")
        return y + h + 14

    def card(c, who, y):
        face(c, 12, y, 36, k["asker"])
        c.rect(56, y, 240, 96, th["other"], radius=8)
        face(c, 70, y + 14, 40, who, square=True)
        c.text(122, y + 16, fit(c, who, 15, 160), 15, fg, "meta")
        c.text(122, y + 40, vet, 12, grey, "meta")
        c.rect(56, y + 70, 240, 1, mix(th["other"], fg, 0.12))
        c.text(68, y + 76, ui(rng, k, ["个人名片"], ["Contact"]), 10, grey, "chrome")
        return y + 110

    def feed(c, items, y):
        for item in items:
            if item[0] == "time":
                c.text((c.w - c.width(item[1], 11)) / 2, y, item[1], 11, grey, "time")
                y += 28
            elif item[0] == "me":
                face(c, c.w - 48, y, 36, d[0])
                y = novel.bubble(c, 0, y, item[2], 14, 230, fg, th["own"], "meta", right=c.w - 56) + 14
            elif item[1] == "voice":
                y = voice(c, item[2], y)
            elif item[1] == "card":
                y = card(c, item[2], y)
            else:
                face(c, 12, y, 36, k["asker"])
                y = novel.bubble(c, 56, y, item[2], 14, 250, fg, th["other"], "meta") + 14
        return y

    vet = pick(rng, k, ["兽医"], ["Vet"])
    while feed(Canvas(c.w, 3000, 1, th["bg"], c.fonts_spec), items, 86) > c.h - 64 and items[0][2:] != (request,):
        items.pop(0)
    feed(c, items, 86)
    c.rect(0, c.h - 52, c.w, 52, th["bar"])
    c.circle(14, c.h - 40, 26, grey)
    c.circle(17, c.h - 37, 20, th["bar"])
    c.rect(52, c.h - 44, c.w - 110, 36, th["panel"], radius=6)
    talk = ui(rng, k, ["按住 说话"], ["Hold to talk"])
    c.text(52 + (c.w - 110 - c.width(talk, 13)) / 2, c.h - 35, talk, 13, grey, "chrome")
    c.circle(c.w - 48, c.h - 40, 26, grey)
    c.text(c.w - 41, c.h - 39, "+", 18, th["bar"], "chrome", bold=True)
    return c, k["truth"]


def cx_brochure_doc(rng, scale, fonts):
    """The winter brochure's draft in an online document, its comment column open: the tours with their prices,
    the dogs' roster, a byline; the asker opens a thread on the cover's heading asking for the design work and the
    designer answers in it; another comment @-mentions someone, a third is resolved; the owner and a viewer at
    the top."""
    k = content150(rng, *novel.item(rng, DOC150))
    c = Canvas(1280, 840, scale, (241, 243, 244), fonts)
    fg, grey, rule = (32, 33, 36), (100, 104, 110), (224, 225, 228)
    accent = rng.choice([(26, 115, 232), (0, 128, 128), (190, 60, 40)])
    d = k["decoys"]
    kennel = pick(rng, k, *KENNEL150)
    c.rect(0, 0, c.w, 56, (255, 255, 255))
    c.rect(18, 12, 26, 32, accent, radius=3)
    title = pick(rng, k, ["{c} 2025–26 冬季手册（草稿）"], ["{c} winter 2025-26 brochure (draft)"]).format(c=kennel)
    c.text(56, 9, fit(c, title, 16, 700), 16, fg, "chrome")
    c.text(56, 33, ui(rng, k, ["所有者：{n} · 上次修改于 1 小时前"], ["Owner: {n} · last edit an hour ago"]).format(n=d[4]), 11, grey, "meta")
    share_bar(c, rng, k, accent, rule, grey, viewer=d[5])
    px, pw = 40, 780
    c.rect(px, 74, pw, 800, (255, 255, 255), outline=rule)
    x, w = px + 60, pw - 120
    heading = pick(rng, k, ["封面：北纬六十度的冬天"], ["Cover: Winter at sixty north"])
    hy = 104
    c.rect(x - 3, hy - 3, c.width(heading, 20, True) + 6, 34, mix((255, 255, 255), (250, 200, 40), 0.45))
    c.text(x, hy, heading, 20, fg, "meta", bold=True)
    y = hy + 40
    c.text(x, y, ui(rng, k, ["撰稿：{n}"], ["Words: {n}"]).format(n=d[1]), 12, grey, "meta")
    y += 26
    y = lines_at(c, x, y, pick(rng, k, ["跟着我们的阿拉斯加雪橇犬穿过白桦林和结冰的湖面。每条线路都有经验丰富的领队，出发前有半小时驾橇教学。"],
                               ["Ride behind our huskies through the birch woods and across the frozen lake. Every trail has an "
                                "experienced musher, and half an hour of sled school before you set off."]), 14, fg, "meta", w, 1.7) + 16
    h2 = y
    c.text(x, y, pick(rng, k, ["线路与价格"], ["Tours and prices"]), 17, fg, "meta", bold=True)
    y += 34
    tours = pick(rng, k, [[("短线体验 5公里", "¥480"), ("半日林间 15公里", "¥1280"), ("极光夜车", "¥1680")]],
                 [[("Taster, 5 km", "£95"), ("Half day in the woods, 15 km", "£210"), ("Northern lights night run", "£260")]])
    for name, price in tours:
        c.text(x, y, name, 14, fg, "meta")
        c.text_right(x + w, y, price, 14, fg, "meta")
        c.rect(x, y + 24, w, 1, rule)
        y += 32
    y += 18
    h3 = y
    c.text(x, y, pick(rng, k, ["认识我们的狗"], ["Meet the dogs"]), 17, fg, "meta", bold=True)
    y += 34
    dogs = rng.sample(DOGS150, 6)
    for i in range(3):
        for j in range(2):
            c.text(x + j * 330, y, "• " + dogs[i * 2 + j], 14, fg, "meta")
        y += 24
    y += 22
    c.text(x, y, pick(rng, k, ["穿什么"], ["What to wear"]), 17, fg, "meta", bold=True)
    y = lines_at(c, x, y + 34, pick(rng, k, ["连体防寒服、雪地靴和手套都由我们提供，零下三十度也不怕。请自带帽子和围脖，手机记得放内兜保暖。"],
                                    ["We lend you a snowsuit, boots and mitts good to thirty below. Bring a hat and a neck warmer, "
                                     "and keep your phone in an inside pocket so the cold doesn't drain it."]), 14, fg, "meta", w, 1.7) + 16
    c.text(x, y, pick(rng, k, ["怎么到这里"], ["Getting here"]), 17, fg, "meta", bold=True)
    lines_at(c, x, y + 34, pick(rng, k, ["从镇上开车四十分钟，最后五公里是雪路，冬天请用雪地胎。也可以预约我们的接驳车。"],
                                ["Forty minutes' drive from town, the last five kilometres on snow, so winter tyres please. "
                                 "Or book a seat on our shuttle."]), 14, fg, "meta", w, 1.7)
    comments = [(k["asker"], asked(rng, k, joined=rng.random() < 0.6), hy, "body", [(d[0], pick(rng, k, ACKS150, EN_ACKS150))]),
                (d[2], "@%s %s" % (d[3], pick(rng, k, ["价格含不含防寒服租借？", "夜车的价格要不要标“起”？"],
                                                   ["do prices include snowsuit hire?", "should the night run say 'from'?"])), h2, "meta", []),
                (d[3], pick(rng, k, ["狗名已和犬舍核对", "照片授权都拿到了"], ["Dog names checked with the yard", "Photo releases all in"]),
                 h3, "resolved", [])]
    comment_cards(c, rng, k, comments, (px + pw + 24, c.w - px - pw - 44), (fg, grey, accent, rule), face, when150, y=74)
    return c, k["truth"]


LOOKS150 = {name[3:]: f for name, f in globals().items() if name.startswith("cx_")}


if __name__ == "__main__":
    novel.main_of(LOOKS150, "novel150.")
