#!/usr/bin/python3 -B
"""A two-hundred-and-fifth group of screens, all from wool mills and hand-spinning guilds
(a spinning guild's members' group chat on a phone with a fleece for sale and a
photo of skeins in it, a mill's sales office mail in a desktop client's
conversation view with a stockist's and a colleague's earlier mails folded
above it, the mill's marketing board with one card's drawer open over it, a
knitting pattern's draft in an online document with its comment column, a
handspinners' forum thread with its votes down the side, a mill's paper
design request slip on a clipboard photographed among cones of yarn, a
guild's week in a desktop calendar with a meeting's invitation open over it,
a mill manager's voice messages turned into text in a direct chat on a
phone), with names, deliverables, asks, sizes, deadlines, labels and chatter
of their own.

For evaluation only: these looks and this vocabulary are never trained or
tuned on, so the score on them is a check of how far the engine reads screens
it was not fitted to. Keep this file out of every training command; score
the set once.

  /usr/bin/python3 -B novel205.py --out DIR [--seed novel205] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel205.<look>", held out), so score.py reads the set
unchanged.
"""

import gen
import novel
from draw import Canvas
from novel import asked, bubble, capital, chip, dash, due, face, lines_at, mix, pick, wrap
from novel5 import comment_cards, fit, share_bar, timeline, ui
from novel16 import chat_end, chat_feed, face_rows, in_pen, named, pen_text, photographed
from novel27 import voice
from novel130 import hide_under
from novel160 import line, poly

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

COMMON205 = "祁喻柴虞艾荣岳晏"
RARE205 = "綦蓟"
GIVEN205 = ["絮宁", "缕安", "绵远", "绒禾", "绵舒", "纤云", "絮川", "绾青", "纫兰", "捻秋", "绪宁", "缇秋", "缦禾"]
EN_FIRST205 = ["Ertie", "Lowrie", "Magnie", "Osla", "Ingirid", "Svanhild", "Thorgerd", "Herborg", "Hallveig", "Asdis"]
EN_LAST205 = ["Relph", "Jopson", "Scurrah", "Bowness", "Rukin", "Coatsworth", "Longstaff", "Tozer", "Milburn", "Hodgson"]
PINYIN205 = ["Qi Xuning", "Yu Mianyuan", "Rong Xianyun", "Yue Wanqing", "Yan Nianqiu", "Ai Xuchuan"]

ASKS205 = ["{d}想托设计出个样子", "能否拜托设计做一个{d}", "我们这边还缺一个{d}，设计能否帮衬一下", "设计那边能不能接一个{d}"]
EN_ASKS205 = ["Could design spin us a {d}?", "Might design knit together a {d} for us?",
              "We're lacking a {d}, and hoped design might help", "Could design weave us a {d}?"]
# banners in the mill yard and at the fairs are measured large, door and gable signs long and low, bands, tags and
# woven labels small, pattern leaflets and booklets as pages, posts in pixels
LARGE205 = ([("宽4.7米 高1.35米", "4.7m×1.35m"), ("235×145厘米", "235cm×145cm"), ("1850×2450mm", "1850mm×2450mm"), ("B1 竖挂", "B1")],
            [("4.7 m across, 1.35 m deep", "4.7m×1.35m"), ("235 x 145 cm", "235cm×145cm"), ("1850 x 2450 mm", "1850mm×2450mm"),
             ("B1, hung on the mill gate", "B1")])
SIGN205 = ([("2.8米×0.7米", "2.8m×0.7m"), ("1460×380毫米", "1460mm×380mm")],
           [("2.8 m by 0.7 m", "2.8m×0.7m"), ("1460 x 380 mm", "1460mm×380mm")])
LABEL205 = ([("38×110毫米", "38mm×110mm"), ("32×64毫米 织唛", "32mm×64mm"), ("A7 吊卡", "A7")],
            [("38 x 110 mm", "38mm×110mm"), ("32 by 64 mm, woven", "32mm×64mm"), ("A7 swing ticket", "A7")])
PAGE205 = ([("A5 折成四面", "A5"), ("172×240毫米 骑马钉", "172mm×240mm"), ("B5 二十页", "B5")],
           [("A5, folded to four sides", "A5"), ("172 x 240 mm, stapled", "172mm×240mm"), ("B5, twenty pages", "B5")])
SCREEN205 = ([("1380*1720 竖图", "1380×1720"), ("1640*720 横图", "1640×720"), ("1320*1760", "1320×1760")],
             [("1380 x 1720 px", "1380×1720"), ("1640 by 720", "1640×720"), ("1320 by 1760", "1320×1760")])
# what each look's asker is most likely to want, each with the sizes it is measured in
CHAT205 = [(("纺车日海报", "纺车日"), ("spinning wheel day poster", "wheel day"), [LARGE205, SCREEN205]),
           (("手纺线绕线标签", "绕线标签"), ("set of handspun skein labels", "skein labels"), [LABEL205]),
           (("羊毛节摊位招幌", "摊位招幌"), ("fleece fair pennant", "fair pennant"), [LARGE205, SIGN205])]
MAIL205 = [(("厂区开放日横幅", "厂区开放日"), ("open mill day banner", "open mill day"), [LARGE205]),
           (("纱线色卡册", "纱线色卡"), ("yarn shade booklet", "shade booklet"), [PAGE205]),
           (("毛线团腰封", "毛线团腰封"), ("ball band", "ball band"), [LABEL205])]
BOARD205 = [(("新品粗花呢发布图", "粗花呢"), ("new tweed launch graphic", "tweed launch"), [SCREEN205]),
            (("毛毯洗护标", "洗护标"), ("blanket care label", "blanket care"), [LABEL205]),
            (("车间参观导向牌", "参观导向"), ("set of mill visit direction signs", "visit direction"), [SIGN205, LARGE205])]
DOC205 = [(("编织图解封面", "图解封面"), ("knitting pattern cover", "pattern cover"), [PAGE205]),
          (("毛线套装说明卡", "套装说明卡"), ("yarn kit leaflet", "kit leaflet"), [PAGE205, LABEL205]),
          (("新纱线上架长图", "上架长图"), ("new yarn launch post", "yarn launch"), [SCREEN205])]
FORUM205 = [(("剪毛节集市海报", "剪毛节集市"), ("shearing day market poster", "shearing day"), [LARGE205, SCREEN205]),
            (("纺锤共纺活动徽章", "共纺活动"), ("spin-along badge", "spin-along"), [LABEL205, SCREEN205]),
            (("原毛交换会传单", "原毛交换"), ("fleece swap flyer", "fleece swap"), [PAGE205])]
SLIP205 = [(("染缸房安全告示", "染缸房"), ("dye house safety notice", "dye house"), [LARGE205, PAGE205]),
           (("毛毯包装腰带", "包装腰带"), ("blanket wrap band", "blanket wrap"), [LABEL205, SIGN205]),
           (("织机车间门牌", "织机车间"), ("weaving shed door sign", "weaving shed"), [SIGN205])]
# the guild event the meeting is about goes with what its organiser asks for
INVITE205 = [(("纺纱比赛奖状", "纺纱比赛"), ("spinning competition certificate", "spinning competition"), [PAGE205],
              ("年度纺纱比赛", "Annual spinning competition")),
             (("公开纺纱示范海报", "纺纱示范"), ("spinning demonstration poster", "spinning demonstration"), [LARGE205, SCREEN205],
              ("秋季示范日", "Autumn demonstration day")),
             (("手纺社社员证", "社员证"), ("guild members' card", "members' card"), [LABEL205],
              ("新社员见面会", "New members' evening"))]
VOICE205 = [(("原毛收购价目牌", "原毛收购"), ("fleece buying price board", "fleece buying"), [LARGE205, SIGN205]),
            (("老厂百年纪念册", "老厂百年"), ("mill centenary booklet", "mill centenary"), [PAGE205]),
            (("工厂店山墙招牌", "山墙招牌"), ("mill shop gable sign", "gable sign"), [SIGN205])]

SIZE_FORMS205 = ["成品尺寸要{s}", "就按{s}的样子做", "要{s}那么大"]
EN_SIZE_FORMS205 = ["all told, {s}", "wound up at {s}", "measured to {s}"]
DEADLINES205 = [("羊毛节开幕前", "羊毛节开幕"), ("10月23日中午前", "10月23日中午"), ("剪毛季开始前", "剪毛季开始"),
                ("下周四纺车课前", "下周四纺车课"), ("秋季集市前", "秋季集市"), ("染坊冬休前", "染坊冬休")]
EN_DEADLINES205 = [("before the wool fair opens", "wool fair opens"), ("by noon on the 23rd", "noon on the 23rd"),
                   ("before shearing starts", "shearing starts"), ("by Thursday's wheel class", "Thursday's wheel class"),
                   ("ahead of the autumn market", "autumn market")]
DEADLINE_FORMS205 = ["{t}得齐活", "{t}务必到手", "{t}给到我们就好"]
EN_DEADLINE_FORMS205 = ["spun and ready {t}", "{t}, if the wheel allows", "on our table {t}"]
CHATTER205 = ["纺车踏板又咯吱响了", "新收的原毛还没洗", "染缸里的茜草水先别倒", "谁借了我的手梳板", "周三的纺纱聚会改到图书馆"]
EN_CHATTER205 = ["The treadle on wheel three is squeaking again", "The new fleeces still need scouring",
                 "Don't tip out the madder in the dye pot", "Who borrowed my hand carders?", "Wednesday's spin-in has moved to the library"]
ACKS205 = ["好，先把线的实拍图发我", "收到，后天先出两版", "行，我从去年集市那张改起", "没问题，成分和洗涤说明谁来给？"]
EN_ACKS205 = ["Sure, send me a photo of the yarn", "A pair of drafts to you by Friday", "I'll start from last year's market one",
              "Happy to, who's giving me the fibre content?"]


person205 = novel.person_of(EN_FIRST205, EN_LAST205, PINYIN205, ["Qi", "Chai", "Rong"], RARE205, COMMON205, GIVEN205,
                            rare_share=0.02)


WORDS205 = dict(person=person205, asks=(ASKS205, EN_ASKS205), deadlines=(DEADLINES205, EN_DEADLINES205),
                size_forms=(SIZE_FORMS205, EN_SIZE_FORMS205), deadline_forms=(DEADLINE_FORMS205, EN_DEADLINE_FORMS205),
                mend=novel.as_written)


content205 = novel.content_of(WORDS205, EN_FIRST205, EN_LAST205)


def when205(rng, k):
    return ui(rng, k, ["刚刚", "12分钟前", "16:24", "昨天 20:51"], ["just now", "12 min ago", "4:24 PM", "Yesterday 8:51 PM"])


def others205(rng, k, n):
    """n more people of the screen (spinners, mill hands, farmers) who are neither the asker nor a decoy."""
    return novel.others(rng, k, n, person205)


HAND205 = ("/usr/share/fonts/opentype/noto/NotoSerifCJK-Medium.ttc", 2, "/usr/share/fonts/opentype/noto/NotoSerifCJK-Medium.ttc", 2)
MILL205 = (["雁栖毛纺厂", "苇原毛纺"], ["Becksfoot Mill", "Thornbeck Woollen Mill"])
MILL_MAIL205 = {"雁栖毛纺厂": "yanqi-wool.cn", "苇原毛纺": "weiyuan-maofang.cn", "Becksfoot Mill": "becksfootmill.co.uk",
                "Thornbeck Woollen Mill": "thornbeckwoollens.co.uk"}
GUILD205 = (["鹿角手纺社", "白桦纺织社"], ["Ravenbeck Spinners & Weavers", "Scarth Gap Handspinners"])
YARN205 = (["暮岚 粗纺", "霜野 四股"], ["Fellwool Aran", "Morning Mist 4-ply"])
FARMS205 = (["北岭牧场", "溪头羊场"], ["High Stile Farm", "Hollin Howe Farm"])
# natural dyes: madder, weld, woad, walnut, undyed
DYES205 = [(178, 60, 52), (214, 180, 72), (58, 86, 140), (112, 78, 52), (236, 228, 210), (124, 140, 84)]


def card_checks(c, rng, k, x, y, w, lines, checks, colours):
    """A board card's description in its box from y, the checklist under it (the first item ticked) and the head
    of its activity. checks: the items in Chinese and in English; colours: (text, grey, accent, white, rule). The
    y of the activity's head."""
    fg, grey, accent, white, rule = colours
    c.rect(x, y, w, 24 + 23 * len(lines), white, radius=6, outline=rule)
    for j, ln in enumerate(lines):
        c.text(x + 14, y + 12 + 23 * j, ln, 14, fg, "body")
    y += 24 + 23 * len(lines) + 18
    c.text(x, y, ui(rng, k, ["清单 1/3"], ["Checklist 1/3"]), 14, fg, "chrome", bold=True)
    checks = ui(rng, k, [checks[0]], [checks[1]])
    for j, item in enumerate(checks):
        c.rect(x, y + 30 + j * 26, 14, 14, accent if j == 0 else white, radius=3, outline=grey)
        c.text(x + 24, y + 27 + j * 26, item, 13, grey if j == 0 else fg, "meta")
    y += 30 + 26 * len(checks) + 12
    c.text(x, y, ui(rng, k, ["动态"], ["Activity"]), 14, fg, "chrome", bold=True)
    return y


# ---------------------------------------------------------------- what the trade's pictures are drawn with

def skein(c, x, y, w, h, colour):
    """A twisted skein hanging from its fold: the body rounded at both ends, the twist's strands running across it."""
    c.rect(x, y, w, h, colour, radius=w / 2)
    dark = mix(colour, (0, 0, 0), 0.22)
    for i in range(1, int(h // 9)):
        yy = y + i * 9
        line(c, [(x + 5, yy + 3), (x + w - 5, yy - 4)], dark, 1.5)
    c.rect(x + w * 0.18, y + h * 0.46, w * 0.64, 5, mix(colour, (255, 255, 255), 0.45), radius=2)  # the tie


def cone(c, x, y, w, h, colour):
    """A cone of yarn stood on its base: the wound yarn over the paper core showing at the top."""
    poly(c, [(x + w * 0.3, y), (x + w * 0.7, y), (x + w, y + h), (x, y + h)], colour)
    dark = mix(colour, (0, 0, 0), 0.18)
    for j in range(1, 6):
        t = j / 6
        line(c, [(x + w * 0.3 * (1 - t), y + h * t), (x + w - w * 0.3 * (1 - t), y + h * t)], dark)
    poly(c, [(x + w * 0.4, y - 12), (x + w * 0.6, y - 12), (x + w * 0.66, y + 2), (x + w * 0.34, y + 2)], (214, 190, 150))


def fleece(c, x, y, w, h, wool, locks):
    """A fleece spread out on a table, cut side down: lock after lock, each a little lighter or darker than the
    wool; locks holds (u, v, size, shade) with u and v from 0 to 1 across the fleece."""
    c.rect(x, y, w, h, mix(wool, (0, 0, 0), 0.14), radius=h / 3)
    for u, v, d, shade in locks:
        lx, ly = x + h / 6 + u * (w - h / 3 - d), y + 4 + v * (h - 8 - d * 0.6)
        c.draw.ellipse([c.px(lx), c.px(ly), c.px(lx + d), c.px(ly + d * 0.6)],
                       fill=mix(wool, (255, 255, 255) if shade > 0 else (60, 44, 30), abs(shade)))


def locks_of(rng, n):
    return [(rng.random(), rng.random(), rng.uniform(9, 17), rng.uniform(-0.25, 0.25)) for _ in range(n)]


# ---------------------------------------------------------------- looks

def cx_guild_chat(rng, scale, fonts):
    """The spinning guild's members' group chat on a phone: the secretary @-mentioning a member, a fleece for sale
    another shares in with its farm and seller, chatter, then the asker (her name over her bubbles), with a photo of
    the month's skeins now and then, and the request; a member answers quoting her; the phone's owner writes on the
    right, unnamed. The oldest messages scroll away when the request would not fit."""
    k = content205(rng, *novel.item(rng, CHAT205))
    _, th = gen.theme(rng)
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey = th["text"], th["grey"]
    d = k["decoys"]
    guild = pick(rng, k, *GUILD205)
    gen.status_bar(c, th, rng)
    title = ui(rng, k, ["{g}(%d)"], ["{g} (%d)"]).format(g=guild) % rng.randrange(18, 70)
    gen.title_bar(c, th, rng, 28, fit(c, title, 17, 260), "chrome")
    pieces = asked(rng, k, joined=rng.random() < 0.5).split("\n")
    wool = rng.choice([(238, 232, 216), (200, 196, 188), (120, 96, 78)])
    locks = locks_of(rng, 60)
    sale = (pick(rng, k, ["罗姆尼 银灰", "考力代 白", "边区莱斯特 深褐"], ["Romney, silver grey", "Corriedale, white", "Bluefaced Leicester, moorit"]),
            pick(rng, k, ["{w}公斤 · 已挑边"], ["{w} kg, skirted"]).format(w="%.1f" % rng.uniform(1.8, 3.6)),
            pick(rng, k, ["¥{p}"], ["£{p}"]).format(p=rng.choice([90, 120, 150, 180])),
            pick(rng, k, *FARMS205), others205(rng, k, 1)[0])
    dyes = rng.sample(DYES205, 4)
    items = [("time", ui(rng, k, ["周六 08:52"], ["Sat 8:52 AM"]), "time"),
             (d[1], "@%s %s" % (d[2], pick(rng, k, ["周三聚会你把纺车带来吗？", "上回借的纺锤记得还我"],
                                            ["bringing your wheel on Wednesday?", "don't forget the spindle you borrowed"])), "meta"),
             (d[4], "fleece", "meta"),
             (d[2], pick(rng, k, CHATTER205, EN_CHATTER205), "meta"),
             ("time", when205(rng, k), "time")]
    if rng.random() < 0.6:
        items.append((k["asker"], "skeins", "meta"))
    items.append((k["asker"], pick(rng, k, ["大家纺的线越来越多，该好好摆出来了", "去年摊位上手写的牌子被雨淋花了"],
                                   ["We've so much handspun now, it deserves showing off", "Last year's handwritten sign ran in the rain"]),
                  "meta"))
    items += [(k["asker"], p, "body") for p in pieces]
    items.append((d[3], ui(rng, k, ["「{n}：{q}」\n"], ["\"{n}: {q}\"\n"]).format(n=k["asker"], q=fit(c, pieces[0], 11, 150))
                  + pick(rng, k, ACKS205, EN_ACKS205), "quote"))
    items.append(("me", pick(rng, k, ["我来画，周日前出草稿", "纺纱聚会上我就画"], ["Mine to do, drafts by Sunday",
                                                                     "I'll sketch it at the spin-in"]), "meta"))

    def photo(c, name, text, role, y):
        basket = (190, 160, 116)
        c.rect(56, y, 210, 132, basket, radius=6)
        for j in range(1, 6):  # the basket's weave
            c.rect(56, y + j * 22, 210, 2, mix(basket, (0, 0, 0), 0.18))
        for i, colour in enumerate(dyes):
            skein(c, 68 + i * 48, y + 14 + (i % 2) * 14, 40, 96, colour)
        return y + 144

    def sale_card(c, name, text, role, y):
        w = 262
        c.rect(56, y, w, 146, th["other"], radius=8)
        fleece(c, 64, y + 10, 84, 92, wool, locks)
        c.text(156, y + 12, ui(rng, k, ["原毛出售"], ["FLEECE FOR SALE"]), 12, fg, "meta", bold=True)
        for j, bit in enumerate(wrap(c, sale[0], 12, w - 112)[:2] + [sale[1]]):
            c.text(156, y + 34 + j * 18, bit, 12, fg, "meta")
        c.text(156, y + 90, sale[2], 14, fg, "meta", bold=True)
        c.text(64, y + 110, fit(c, "%s · %s" % (sale[3], sale[4]), 11, w - 20), 11, grey, "meta")
        c.rect(56, y + 128, w, 1, mix(th["other"], fg, 0.1))
        c.text(66, y + 131, ui(rng, k, ["羊毛集市"], ["Fleece market"]), 10, grey, "chrome")
        return y + 158

    def feed(c, items, y):
        return chat_feed(c, items, y, th, d[0], k["asker"], special={"skeins": photo, "fleece": sale_card})

    chat_end(c, rng, k, th, feed, items)
    return c, k["truth"]


def cx_mill_mail(rng, scale, fonts):
    """The mill's sales office mail in a desktop client's conversation view: the folders down the left, the subject
    with its labels, a stockist's first mail and a colleague's reply folded above, and the asker's mail open under
    them: From (the asker) with her address, To the designer and Cc a colleague, her note pointing at the stockist's
    mail, the request and her signature; the reply bar under it."""
    k = content205(rng, *novel.item(rng, MAIL205), no_size=0.1)
    c = Canvas(1320, 840, scale, (255, 255, 255), fonts)
    fg, grey, rule = (30, 32, 38), (108, 112, 120), (226, 228, 232)
    accent = rng.choice([(40, 96, 170), (140, 60, 50), (50, 110, 80)])
    d = k["decoys"]
    me, stockist = d[0], d[3]
    mill = pick(rng, k, *MILL205)
    shop = pick(rng, k, ["松针毛线铺", "绕指毛线馆"], ["The Wool Basket, Kendal", "Purl & Ply, Hexham"])
    c.rect(0, 0, c.w, 54, (246, 247, 249))
    c.rect(0, 54, c.w, 1, rule)
    c.rect(20, 15, 26, 22, accent, radius=4)
    c.text(56, 16, ui(rng, k, ["邮件"], ["Mail"]), 17, fg, "chrome", bold=True)
    c.rect(240, 10, 520, 34, (234, 236, 240), radius=17)
    c.text(262, 18, ui(rng, k, ["搜索邮件"], ["Search mail"]), 13, grey, "chrome")
    face(c, c.w - 46, 11, 32, me)
    c.text_right(c.w - 56, 18, me, 13, fg, "meta")
    # the folders
    c.rect(0, 55, 210, c.h - 55, (248, 249, 251))
    c.rect(16, 72, 124, 40, accent, radius=12)
    c.text(36, 82, ui(rng, k, ["写邮件"], ["Compose"]), 14, (255, 255, 255), "chrome")
    for i, f in enumerate(ui(rng, k, [["收件箱  %d", "已加星标", "已发送", "草稿", "经销商", "厂区", "归档"]],
                              [["Inbox  %d", "Starred", "Sent", "Drafts", "Stockists", "Mill", "Archive"]])):
        if i == 0:
            c.rect(0, 128, 210, 34, mix((255, 255, 255), accent, 0.14))
        c.text(30, 136 + i * 38, f.replace("%d", str(rng.randrange(4, 40))), 13, fg, "chrome", bold=i == 0)
    # the conversation
    x = 240
    w = c.w - x - 40
    subject = capital(pick(rng, k, ["关于{d}", "{d}的事"], ["{d} for the shops", "Stockists asking about the {d}"]).format(d=k["deliverable"]))
    c.text(x, 74, fit(c, subject, 20, w - 260), 20, fg, "meta", bold=True)
    xx = chip(c, x, 108, ui(rng, k, ["收件箱"], ["Inbox"]), 11, grey, (236, 238, 241), "chrome")
    chip(c, xx, 108, ui(rng, k, ["经销商"], ["Stockists"]), 11, accent, mix((255, 255, 255), accent, 0.14), "chrome")
    c.text_right(x + w, 80, ui(rng, k, ["3 封邮件"], ["3 messages"]), 12, grey, "chrome")
    folded = [(stockist, pick(rng, k, ["你好，{s}这边客人一直在问你们的新线，有没有像样的东西可以摆在柜台上……",
                                      "您好，下个月我们店办毛线周，想请贵厂提供一些物料……"],
                               ["Hello, customers at {s} keep asking about your new yarn; have you anything smart for the counter…",
                                "Hi, we're running a wool week at {s} next month and wondered what you could send…"]).format(s=shop),
               ui(rng, k, ["10月6日"], ["6 Oct"])),
              (d[2], pick(rng, k, ["我问过车间了，样线可以先寄过去。", "价格表我下午更新好发你。"],
                          ["I've asked the floor, we can post samples first.", "I'll send the updated price list this afternoon."]),
               ui(rng, k, ["10月7日"], ["7 Oct"]))]
    y = 148
    for who, snippet, when in folded:
        c.rect(x, y, w, 58, (255, 255, 255), radius=6, outline=rule)
        face(c, x + 14, y + 13, 32, who)
        c.text(x + 58, y + 10, fit(c, who, 14, 300), 14, fg, "meta", bold=True)
        c.text(x + 58, y + 32, fit(c, snippet, 12, w - 200), 12, grey, "meta")
        c.text_right(x + w - 16, y + 12, when, 12, grey, "time")
        y += 66
    # the open mail
    top = y
    y += 18
    face(c, x + 16, y, 42, k["asker"])
    labels = ui(rng, k, [("发件人：", "收件人：", "抄送：")], [("From:", "To:", "Cc:")])
    lw = max(c.width(lb, 12) for lb in labels) + 8
    bx = x + 72
    address = "%s@%s" % (rng.choice(["sales", "shop", "office"]), MILL_MAIL205[mill])
    c.text(bx, y + 2, labels[0], 12, grey, "chrome")
    c.text(bx + lw, y, k["asker"], 14, fg, "sender", bold=True)
    c.text(bx + lw + 6 + c.width(k["asker"], 14, True), y + 2, "<%s>" % address, 12, grey, "meta")
    c.text(bx, y + 24, labels[1], 12, grey, "chrome")
    c.text(bx + lw, y + 24, me, 12, fg, "meta")
    c.text(bx, y + 44, labels[2], 12, grey, "chrome")
    c.text(bx + lw, y + 44, d[1], 12, fg, "meta")
    c.text_right(x + w - 16, y + 2, ui(rng, k, ["10月8日 周三 09:37"], ["Wed 8 Oct, 09:37"]), 12, grey, "time")
    y += 76
    tw = w - 88
    y = lines_at(c, bx, y, pick(rng, k, ["{n}，你好：", "{n}："], ["Hi {n},", "Morning {n},"]).format(n=me), 14, fg, "meta", tw) + 4
    context = pick(rng, k, ["上面是{s}（{p}）的来信，经销商那边一直在催。", "{s}那边（{p}，见上面的邮件）说店里客人老问，我们也觉得该做了。"],
                   ["See {s}'s note above from {p}; the stockists keep asking.",
                    "{s} at {p} (mail above) says customers keep asking, and we agree it's time."])
    y = lines_at(c, bx, y, context.format(s=stockist, p=shop), 14, fg, "meta", tw, 1.6) + 2
    y = lines_at(c, bx, y, asked(rng, k, joined=rng.random() < 0.6), 14, fg, "body", tw, 1.6) + 10
    y = lines_at(c, bx, y, pick(rng, k, ["谢谢！"], ["Many thanks,"]), 14, fg, "meta", tw) + 2
    c.text(bx, y, k["asker"], 14, fg, "sender", bold=True)
    c.text(bx, y + 22, ui(rng, k, ["{m} · 销售与工厂店"], ["Sales & mill shop · {m}"]).format(m=mill), 12, grey, "meta")
    c.text(bx, y + 40, ui(rng, k, ["电话 0571-8%d %04d"], ["T 015394 %d%02d"]) % (rng.randrange(100, 999), rng.randrange(100)), 12, grey,
           "meta")
    y += 74
    c.rect(bx, y, 250, 46, (248, 248, 250), radius=6, outline=rule)  # last year's artwork travels with the thread
    c.rect(bx + 12, y + 11, 18, 24, (219, 68, 55), radius=3)
    c.text(bx + 40, y + 6, ui(rng, k, ["旧版样稿.pdf"], ["how-it-looked.pdf"]), 12, fg, "meta")
    c.text(bx + 40, y + 25, "%.1f MB" % rng.uniform(0.3, 5.2), 11, grey, "meta")
    y += 64
    c.rect(x, top, w, y - top, None, outline=rule)
    c.rect(x, top, 3, y - top, accent)
    y += 18
    if y + 40 < c.h - 10:
        bx = x
        for b in ui(rng, k, [["回复", "全部回复", "转发"]], [["Reply", "Reply all", "Forward"]]):
            bw = c.width(b, 13) + 40
            c.rect(bx, y, bw, 34, (255, 255, 255), radius=17, outline=rule)
            c.text(bx + 20, y + 8, b, 13, fg, "chrome")
            bx += bw + 12
    return c, k["truth"]


def cx_board_drawer(rng, scale, fonts):
    """The mill's marketing and shop board: its lists of cards (each with its label, a face for who has it and a
    date) and one card's drawer open over the right: created by the asker, assigned to the designer, a watcher,
    the size and the due date in the card's fields, the description with the request, a checklist and the card's
    activity with a colleague's comment @-mentioning another; the signed-in member at the top."""
    k = content205(rng, *novel.item(rng, BOARD205), no_size=0.1, no_deadline=0.1)
    accent = rng.choice([(0, 121, 191), (137, 96, 158), (81, 152, 57)])
    c = Canvas(1380, 840, scale, mix(accent, (255, 255, 255), 0.25), fonts)
    white, fg, grey, rule = (255, 255, 255), (23, 43, 77), (94, 108, 132), (223, 225, 230)
    d = k["decoys"]
    me = d[5]
    mill = pick(rng, k, *MILL205)
    c.rect(0, 0, c.w, 48, mix(accent, (0, 0, 0), 0.3))
    c.text(18, 13, ui(rng, k, ["看板"], ["Boards"]), 16, white, "chrome", bold=True)
    face(c, c.w - 44, 8, 32, me)
    c.text_right(c.w - 54, 15, me, 13, white, "meta")
    c.text(18, 64, ui(rng, k, ["{m} · 市场与工厂店"], ["{m} · marketing & shop"]).format(m=mill), 18, white, "chrome", bold=True)
    # the board
    heads = ui(rng, k, [["待办", "进行中", "校稿", "已完成"]], [["To do", "Doing", "Proofing", "Done"]])
    jobs = ui(rng, k, [["工厂店秋季橱窗", "羊毛收购季告示", "新纱线产品照修图", "老织机展区说明牌", "染色工作坊报名页", "经销商目录更新",
                        "周年茶会桌卡", "工厂店积分卡"]],
              [["Mill shop autumn window", "Fleece buying season notice", "Retouch the new yarn photos", "Old loom exhibit captions",
                "Dyeing workshop sign-up page", "Stockist list update", "Anniversary tea place cards", "Mill shop loyalty card"]])
    tags = ui(rng, k, [[("工厂店", (97, 189, 79)), ("印刷", (242, 214, 0)), ("线上", (0, 121, 191)), ("展览", (255, 159, 26))]],
              [[("Shop", (97, 189, 79)), ("Print", (242, 214, 0)), ("Online", (0, 121, 191)), ("Exhibition", (255, 159, 26))]])
    people = [d[0], d[2], d[4], me] + others205(rng, k, 2)
    dates = ui(rng, k, [["10月10日", "10月14日", "10月17日", "10月21日", "10月24日"]], [["10 Oct", "14 Oct", "17 Oct", "21 Oct", "24 Oct"]])
    counts = [3, 2, 2]
    mine = capital(k["deliverable"])
    job = 0
    colw = 248
    for i, head in enumerate(heads[:3]):  # the last list lies under the drawer
        cx = 18 + i * (colw + 14)
        cards = []
        for _ in range(counts[i]):
            cards.append((jobs[job % len(jobs)], rng.choice(tags), rng.choice(people), rng.choice(dates)))
            job += 1
        if i == 0:
            cards.insert(rng.randrange(2), (mine, tags[1], d[0], None))
        h = 50 + sum(96 for _ in cards) + 36
        c.rect(cx, 100, colw, h, (241, 242, 244), radius=10)
        c.text(cx + 14, 112, head, 14, fg, "chrome", bold=True)
        c.text_right(cx + colw - 14, 112, str(len(cards)), 12, grey, "chrome")
        y = 144
        for title, (tag, colour), who, when in cards:
            selected = when is None
            c.rect(cx + 8, y, colw - 16, 86, white, radius=8, outline=accent if selected else None)
            c.rect(cx + 18, y + 10, 40, 8, colour, radius=4)
            c.text(cx + 18, y + 26, fit(c, title, 13, colw - 40), 13, fg, "meta")
            if when:
                chip(c, cx + 18, y + 54, when, 11, grey, (235, 236, 240), "time")
            face(c, cx + colw - 48, y + 52, 24, who)
            y += 96
        c.text(cx + 14, y + 6, ui(rng, k, ["+ 添加卡片"], ["+ Add a card"]), 13, grey, "chrome")
    # the card's drawer over the right of the board
    dx, dw = 820, c.w - 820
    c.rect(dx - 8, 48, 8, c.h - 48, mix(accent, (0, 0, 0), 0.15))
    c.rect(dx, 48, dw, c.h - 48, (244, 245, 247))
    x, w = dx + 28, dw - 56
    c.text(x, 66, ui(rng, k, ["在列表「{l}」中"], ["in list {l}"]).format(l=heads[0]), 12, grey, "chrome")
    c.text_right(x + w, 62, "×", 20, grey, "chrome")
    y = lines_at(c, x, 90, mine, 20, fg, "meta", w, 1.35, bold=True) + 10
    rows = [(ui(rng, k, ["创建人"], ["Created by"]), k["asker"], "sender"),
            (ui(rng, k, ["负责人"], ["Assignee"]), d[0], "meta"),
            (ui(rng, k, ["关注者"], ["Watching"]), d[1], "meta"),
            (ui(rng, k, ["成品尺寸"], ["Size"]), dash(k["size_text"]), "body"),
            (ui(rng, k, ["截止"], ["Due"]), dash(due(k)), "body")]
    y = face_rows(c, x, y, rows, (k["asker"], d[0], d[1]), 110, w - 110, fg, grey, step=34)
    c.text(x, y + 2, ui(rng, k, ["标签"], ["Labels"]), 13, grey, "chrome")
    chip(c, x + 110, y, tags[1][0], 11, fg, tags[1][1], "chrome")
    y += 40
    c.text(x, y, ui(rng, k, ["描述"], ["Description"]), 14, fg, "chrome", bold=True)
    text = asked(rng, k, size=False, deadline=False)
    if rng.random() < 0.5:
        text = pick(rng, k, ["参观的人越来越多，{s}那边已经问过两回了。\n", "这个之前都是手写的，实在不像样。\n"],
                    ["More visitors every month, and {s} has asked twice already.\n", "We've handwritten these till now, it won't do.\n"]) \
            .format(s=d[4]) + text
    lines = wrap(c, text, 14, w - 28)
    y = card_checks(c, rng, k, x, y + 26, w, lines,
                    (["要到纱线成分比例", "拍样品照片", "送印前给车间看"],
                     ["Get the fibre blend from the floor", "Photograph the samples", "Show the floor before print"]),
                    (fg, grey, accent, white, rule))
    log = [(d[2], ui(rng, k, ["评论：@{m} 去年的底稿在共享盘"], ["commented: @{m} last year's artwork is on the drive"]).format(m=d[4]),
            ui(rng, k, ["1小时前"], ["1h ago"])),
           (d[1], ui(rng, k, ["关注了这张卡片"], ["is watching this card"]), ui(rng, k, ["昨天"], ["yesterday"])),
           (k["asker"], ui(rng, k, ["把负责人设为 {n}"], ["set the assignee to {n}"]).format(n=d[0]), ui(rng, k, ["昨天"], ["yesterday"])),
           (k["asker"], ui(rng, k, ["创建了这张卡片"], ["created this card"]), ui(rng, k, ["10月7日"], ["7 Oct"]))]
    y = timeline(c, x, y + 30, w, log, (fg, grey, accent), bottom=76, step=30, cut=110)
    c.rect(x, c.h - 62, w, 42, white, radius=6, outline=rule)
    c.text(x + 14, c.h - 50, ui(rng, k, ["写评论…"], ["Write a comment…"]), 13, grey, "chrome")
    return c, k["truth"]


def cx_pattern_doc(rng, scale, fonts):
    """A knitting pattern's draft for the mill's yarn in an online document, its comment column open: the pattern's
    byline, the sizes it is knitted in (a chest's measurements, not the request's size), the materials, the
    tension and the abbreviations, then the cover and photographs section; the asker opens a thread on that
    section's heading asking for the design work and the designer answers in it; another's comment @-mentions
    someone, a third is resolved; the document's owner and a viewer at the top."""
    k = content205(rng, *novel.item(rng, DOC205))
    c = Canvas(1280, 880, scale, (244, 245, 247), fonts)
    fg, grey, rule = (32, 32, 36), (104, 106, 112), (224, 225, 228)
    accent = rng.choice([(26, 115, 232), (150, 70, 50), (60, 110, 80)])
    d = k["decoys"]
    yarn = pick(rng, k, *YARN205)
    garment = pick(rng, k, ["开衫", "套头衫", "披肩"], ["Cardigan", "Pullover", "Wrap"])
    c.rect(0, 0, c.w, 56, (255, 255, 255))
    c.rect(18, 12, 28, 32, accent, radius=3)
    title = pick(rng, k, ["{y} {g}图解（草稿）"], ["{g} in {y}: pattern draft"]).format(y=yarn, g=garment)
    c.text(58, 9, fit(c, title, 16, 700), 16, fg, "chrome")
    c.text(58, 33, ui(rng, k, ["所有者：{n} · 今天 17:02 保存"], ["Owner: {n} · saved today 17:02"]).format(n=d[4]), 11, grey, "meta")
    share_bar(c, rng, k, accent, rule, grey, viewer=d[5])
    px, pw = 40, 780
    c.rect(px, 74, pw, 820, (255, 255, 255), outline=rule)
    x, w = px + 60, pw - 120
    c.text(x, 104, fit(c, title, 22, w), 22, fg, "meta", bold=True)
    c.text(x, 142, ui(rng, k, ["图解设计：{n}"], ["Pattern design: {n}"]).format(n=d[1]), 13, grey, "meta")
    y = 182
    c.text(x, y, pick(rng, k, ["一、尺码"], ["1. Sizes"]), 17, fg, "meta", bold=True)
    sizes_at = y
    y += 34
    y = lines_at(c, x, y, pick(rng, k, ["适合胸围 86（96，106，116）厘米，成衣胸围多出约 8 厘米。"],
                               ["To fit chest 86 (96, 106, 116) cm, with about 8 cm of ease."]), 14, fg, "meta", w, 1.7) + 14
    c.text(x, y, pick(rng, k, ["二、材料"], ["2. Materials"]), 17, fg, "meta", bold=True)
    y += 34
    y = lines_at(c, x, y, pick(rng, k, ["{y} 6（7，8，9）团，每团 100 克；4 毫米环形针；纽扣 6 枚。"],
                               ["6 (7, 8, 9) x 100 g balls of {y}; 4 mm circular needle; 6 buttons."]).format(y=yarn), 14, fg, "meta", w,
                 1.7) + 14
    c.text(x, y, pick(rng, k, ["三、密度"], ["3. Tension"]), 17, fg, "meta", bold=True)
    tension_at = y
    y += 34
    y = lines_at(c, x, y, pick(rng, k, ["平针 10 厘米 = 22 针 × 30 行，洗后测量。"], ["22 sts and 30 rows to 10 cm over stocking stitch, "
                                                                          "after washing."]), 14, fg, "meta", w, 1.7) + 14
    c.text(x, y, pick(rng, k, ["四、缩写"], ["4. Abbreviations"]), 17, fg, "meta", bold=True)
    y += 34
    for ab in pick(rng, k, [["K 下针　P 上针　K2tog 左上二并一", "SSK 右上二并一　M1 加一针　PM 放记号圈"]],
                   [["k knit   p purl   k2tog knit two together", "ssk slip, slip, knit   m1 make one   pm place marker"]]):
        c.text(x, y, ab, 14, fg, "meta")
        y += 26
    y += 14
    heading = pick(rng, k, ["五、封面与照片"], ["5. Cover and photographs"])
    cover_at = y
    c.rect(x - 3, y - 3, c.width(heading, 17, True) + 6, 30, mix((255, 255, 255), (250, 200, 40), 0.45))
    c.text(x, y, heading, 17, fg, "meta", bold=True)
    y += 36
    y = lines_at(c, x, y, pick(rng, k, ["样衣已织好，拍摄安排在厂里老织机旁，模特穿第二个尺码。"],
                               ["The sample is finished; we'll shoot it by the old looms at the mill, on the second size."]), 14, fg, "meta",
                 w, 1.7) + 14
    c.text(x, y, ui(rng, k, ["试织者 {n}"], ["Test knitted by {n}"]).format(n=others205(rng, k, 1)[0]), 12, grey, "meta")
    y += 40
    c.text(x, y, pick(rng, k, ["六、编织步骤"], ["6. Instructions"]), 17, fg, "meta", bold=True)
    y += 34
    steps = pick(rng, k, [["后片：起 98（110，122，134）针，单罗纹织 6 厘米。", "换平针织至总长 38（39，40，41）厘米，开始袖窿减针。",
                           "前片：起 50（56，62，68）针，同后片织法……"]],
                 [["Back: cast on 98 (110, 122, 134) sts and work 6 cm in 1x1 rib.",
                   "Change to stocking stitch and work to 38 (39, 40, 41) cm, then shape the armholes.",
                   "Fronts: cast on 50 (56, 62, 68) sts and work as for the back…"]])
    for step in steps:
        y = lines_at(c, x, y, step, 14, fg, "meta", w, 1.7) + 4
    comments = [(d[2], "@%s %s" % (d[3], pick(rng, k, ["最大码的用量够吗？", "第四个尺码要不要加长？"],
                                            ["is that enough yarn for the largest size?", "should the fourth size be longer?"])),
                 sizes_at, "meta", []),
                (d[3], pick(rng, k, ["洗后重新量过了，密度没问题", "已按洗后数据改好"], ["Re-measured after washing, tension's right",
                                                                          "Updated to the washed figures"]), tension_at, "resolved", []),
                (k["asker"], asked(rng, k, joined=rng.random() < 0.6), cover_at, "body", [(d[0], pick(rng, k, ACKS205, EN_ACKS205))])]
    comment_cards(c, rng, k, comments, (px + pw + 24, c.w - px - pw - 44), (fg, grey, accent, rule), face, when205, y=74)
    return c, k["truth"]


def cx_spinners_forum(rng, scale, fonts):
    """A handspinners' forum on a thread page: the board's path, the thread's title and flair, the first post with
    its votes down the side and its byline "Posted by" the asker, her words and the request with a photo of a
    fleece on the skirting table; the designer's reply quoting her and a member's chatter @-mentioning another;
    a side column with the board's moderators and the coming meet-ups with their hosts."""
    k = content205(rng, *novel.item(rng, FORUM205))
    c = Canvas(1200, 900, scale, (236, 238, 232), fonts)
    fg, grey, rule = (30, 32, 30), (108, 112, 106), (214, 216, 210)
    accent = rng.choice([(110, 70, 40), (60, 100, 70), (90, 60, 110)])
    white = (255, 255, 255)
    d = k["decoys"]
    c.rect(0, 0, c.w, 58, accent)
    c.text(26, 16, ui(rng, k, ["纺友之家 · 手纺论坛"], ["The Treadle Room · handspinners' forum"]), 18, white, "chrome", bold=True)
    c.text(520, 20, ui(rng, k, ["版块   活动   集市   搜索"], ["Boards   Events   Market   Search"]), 13, white, "chrome")
    face(c, c.w - 48, 12, 34, d[5])
    c.text_right(c.w - 58, 20, d[5], 13, white, "meta")
    c.text(26, 74, ui(rng, k, ["首页 > 活动与聚会 > 帖子"], ["Home > Meet-ups and events > Thread"]), 12, accent, "chrome")
    mx, mw = 26, 820
    title = capital(pick(rng, k, ["【纺友求助】{d}", "哪位纺友能帮忙设计{d}"], ["[Ask the guild] {d}", "Could a kind soul design our {d}?"]).format(d=k["deliverable"]))
    c.text(mx, 100, fit(c, title, 21, mw), 21, fg, "meta", bold=True)
    xx = chip(c, mx, 136, ui(rng, k, ["活动"], ["Events"]), 11, white, accent, "chrome")
    chip(c, xx, 136, ui(rng, k, ["求助"], ["Help wanted"]), 11, grey, (228, 230, 224), "chrome")
    c.text_right(mx + mw, 138, ui(rng, k, ["浏览 %d · 回复 2"], ["%d views · 2 replies"]) % rng.randrange(60, 700), 12, grey, "meta")
    request = asked(rng, k, joined=rng.random() < 0.5)
    context = pick(rng, k, ["今年报名摆摊的农场比往年多，得早点把东西备好。", "上回的只印了黑白，大家说看不清。"],
                   ["More farms than ever have booked tables this year, so we'd best start early.",
                    "Last time's was black and white only and folk said it was hard to read."])
    posts = [(k["asker"], context + "\n" + request, None, "body", ui(rng, k, ["由 {n} 发布 · 2天前"], ["Posted by {n} · 2d"])),
             (d[0], pick(rng, k, ACKS205, EN_ACKS205), k["asker"], "meta", ui(rng, k, ["{n} 回复 · 1天前"], ["{n} replied · 1 day ago"])),
             (d[1], "@%s %s" % (d[2], pick(rng, k, CHATTER205, EN_CHATTER205)), None, "meta",
              ui(rng, k, ["{n} 回复 · 5小时前"], ["{n} replied · 5 hours ago"]))]
    first_line = request.split("\n")[0]
    wool = rng.choice([(236, 230, 214), (196, 190, 180), (112, 90, 72)])
    locks = locks_of(rng, 130)
    y = 176
    for n, (who, text, quote, role, byline) in enumerate(posts):
        bx = mx + 70
        tw = mw - 100
        qlines = wrap(c, first_line, 12, tw - 28) if quote else []
        tlines = wrap(c, text, 14, tw)
        h = 60 + (len(qlines) * 18 + 44 if quote else 0) + len(tlines) * 24 + (150 if n == 0 else 0) + 40
        if y + h > c.h - 20:
            break
        c.rect(mx, y, mw, h, white, radius=6, outline=rule)
        c.rect(mx, y, 54, h, (246, 247, 244), radius=6)
        c.text(mx + 20, y + 14, "▲", 14, accent if n == 0 else grey, "chrome")
        votes = str(rng.randrange(12, 90) if n == 0 else rng.randrange(1, 20))
        c.text(mx + 27 - c.width(votes, 13, True) / 2, y + 38, votes, 13, fg, "chrome", bold=True)
        c.text(mx + 20, y + 60, "▼", 14, grey, "chrome")
        face(c, bx, y + 14, 30, who)
        line_text = byline.format(n=who)
        if role == "body":
            named(c, bx + 40, y + 20, line_text, who, 13, grey, "time")
        else:
            c.text(bx + 40, y + 20, line_text, 13, grey, "time")
        yy = y + 56
        if quote:
            c.rect(bx, yy, tw, len(qlines) * 18 + 34, (245, 246, 243))
            c.rect(bx, yy, 3, len(qlines) * 18 + 34, accent)
            c.text(bx + 14, yy + 8, ui(rng, k, ["{n} 写道："], ["{n} wrote:"]).format(n=quote), 12, grey, "quote", bold=True)
            for j, ln in enumerate(qlines):
                c.text(bx + 14, yy + 28 + j * 18, ln, 12, grey, "quote")
            yy += len(qlines) * 18 + 44
        said_lines = wrap(c, context, 14, tw) if role == "body" else []
        for ln in tlines:
            c.text(bx, yy, ln, 14, fg, "meta" if ln in said_lines or role != "body" else "body")
            yy += 24
        if n == 0:  # a fleece on the skirting table, as members post them
            table = (150, 120, 84) if sum(wool) > 450 else (206, 184, 146)  # a dark fleece shows on a light table
            c.rect(bx, yy + 6, 260, 136, table, radius=4)
            for j in range(1, 7):
                c.rect(bx, yy + 6 + j * 19, 260, 2, mix(table, (0, 0, 0), 0.25))
            fleece(c, bx + 20, yy + 22, 220, 104, wool, locks)
            yy += 150
        c.text(bx, yy + 8, ui(rng, k, ["回复   分享   收藏"], ["Reply   Share   Save"]), 12, grey, "chrome")
        y += h + 14
    # the side column
    sx = mx + mw + 24
    sw = c.w - sx - 26
    c.rect(sx, 100, sw, 150, white, radius=6, outline=rule)
    c.text(sx + 16, 114, ui(rng, k, ["版主"], ["Moderators"]), 14, fg, "chrome", bold=True)
    for i, m in enumerate([d[4], d[3]]):
        face(c, sx + 16, 148 + i * 40, 26, m)
        c.text(sx + 52, 152 + i * 40, fit(c, m, 13, sw - 70), 13, fg, "meta")
    c.rect(sx, 266, sw, 214, white, radius=6, outline=rule)
    c.text(sx + 16, 280, ui(rng, k, ["近期聚会"], ["Coming meet-ups"]), 14, fg, "chrome", bold=True)
    hosts = others205(rng, k, 2)
    meets = pick(rng, k, [["10月15日 周三纺纱聚会", "10月26日 天然染色体验"]], [["Wed 15 Oct, spin-in", "Sun 26 Oct, natural dye day"]])
    y = 314
    for meet, host in zip(meets, hosts):
        y = lines_at(c, sx + 16, y, meet, 13, fg, "meta", sw - 32)
        c.text(sx + 16, y, fit(c, ui(rng, k, ["召集人 {n}"], ["Hosting: {n}"]).format(n=host), 12, sw - 32), 12, grey, "meta")
        y += 40
    return c, k["truth"]


def cx_slip_photo(rng, scale, fonts):
    """The mill's paper design request slip on a clipboard, photographed on the finishing room's table among cones of
    yarn and a shade card: printed labels with the answers in pen, the asker's name in its name field, her
    department and the date, what is needed, the size and when by, the supervisor's name in another pen; a
    colleague's sticky note on the board's foot naming a third person."""
    k = content205(rng, *novel.item(rng, SLIP205), no_size=0.1, no_deadline=0.1)
    top = rng.choice([(150, 146, 138), (176, 150, 112), (120, 124, 130)])
    c = Canvas(1040, 820, scale, top, fonts)
    d = k["decoys"]
    mill = pick(rng, k, *MILL205)
    for _ in range(60):  # the table's wear
        c.rect(rng.uniform(0, 1000), rng.uniform(0, 800), rng.uniform(30, 200), 1, mix(top, (0, 0, 0), rng.uniform(0.05, 0.15)))
    ink = (36, 36, 42)
    # cones of yarn and the shade card round the board
    for i, colour in enumerate(rng.sample(DYES205, 3)):
        cone(c, 40 + i * 90, 80 + (i % 2) * 40, 76, 150, colour)
    sx, sy = 40, 420
    c.rect(sx + 4, sy + 5, 250, 300, mix(top, (0, 0, 0), 0.35))
    c.rect(sx, sy, 250, 300, (252, 250, 244))
    c.text(sx + 16, sy + 14, fit(c, mill, 13, 220), 13, ink, "chrome", bold=True)
    shades = pick(rng, k, [["101 燕麦", "214 茜红", "305 靛青", "412 苔绿"]], [["101 Oatmeal", "214 Madder", "305 Woad", "412 Moss"]])
    for j, (name, colour) in enumerate(zip(shades, [(214, 200, 170), (178, 60, 52), (58, 86, 140), (124, 140, 84)])):
        c.rect(sx + 16, sy + 46 + j * 60, 70, 46, colour)
        c.text(sx + 100, sy + 60 + j * 60, name, 13, ink, "meta")
    # the clipboard and the slip
    bx, by, bw, bh = 330, 26, 470, 770
    c.rect(bx + 6, by + 8, bw, bh, mix(top, (0, 0, 0), 0.4), radius=10)
    c.rect(bx, by, bw, bh, (150, 108, 66), radius=10)
    px, py, pw, ph = bx + 22, by + 46, bw - 44, bh - 66
    c.rect(px, py, pw, ph, (253, 253, 250))
    c.rect(bx + bw / 2 - 70, by - 6, 140, 40, (176, 180, 188), radius=8)  # the clip
    c.rect(bx + bw / 2 - 46, by + 8, 92, 10, (120, 124, 132), radius=4)
    c.text(px + 20, py + 36, fit(c, mill, 12, pw - 40), 12, ink, "chrome")
    c.text(px + 20, py + 56, ui(rng, k, ["设计需求单"], ["DESIGN REQUEST SLIP"]), 19, ink, "chrome", bold=True)
    c.text_right(px + pw - 20, py + 62, "No. %04d" % rng.randrange(100, 2000), 12, ink, "chrome")
    c.rect(px + 20, py + 90, pw - 40, 2, ink)
    pen = rng.choice([(30, 50, 140), (28, 28, 34)])
    dept = pick(rng, k, ["染整车间", "纺纱车间", "工厂店", "后整理"], ["Dye house", "Spinning floor", "Mill shop", "Finishing room"])
    lab = 96 if not k["ui_en"] else 118

    def answer(y, label, value, role, colour=pen):
        c.text(px + 20, y + 6, label, 13, ink, "chrome")
        c.rect(px + 20 + lab, y + 30, pw - 40 - lab, 1, (150, 150, 156))
        size = 19
        while size > 14 and in_pen(c, HAND205, lambda c: c.width(value, size)) > pw - 48 - lab:  # people write smaller at the edge
            size -= 1
        if value:
            pen_text(c, HAND205, px + 28 + lab, y + (19 - size), value, size, colour, role)
        return y + 46

    y = py + 108
    y = answer(y, ui(rng, k, ["申请人"], ["Name"]), k["asker"], "sender")
    y = answer(y, ui(rng, k, ["部门"], ["Department"]), dept, "meta")
    y = answer(y, ui(rng, k, ["日期"], ["Date"]), pick(rng, k, ["10月8日", "10/8"], ["8/10", "8 Oct"]), "time")
    c.text(px + 20, y + 6, ui(rng, k, ["需要什么"], ["What do you need?"]), 13, ink, "chrome")
    y += 36
    for j in range(5):
        c.rect(px + 20, y + 30 + j * 38, pw - 40, 1, (150, 150, 156))
    text = asked(rng, k, size=False, deadline=False)
    for j, ln in enumerate(in_pen(c, HAND205, wrap, text, 19, pw - 60)[:5]):
        pen_text(c, HAND205, px + 28, y + j * 38, ln, 19, pen, "body")
    y += 5 * 38 + 10
    y = answer(y, ui(rng, k, ["尺寸"], ["Size"]), k["size_text"], "body")
    y = answer(y, ui(rng, k, ["何时要"], ["Needed by"]), due(k), "body")
    other = (28, 28, 34) if pen == (30, 50, 140) else (30, 50, 140)  # the supervisor signs in a pen of her own
    y = answer(y, ui(rng, k, ["主管签字"], ["Approved by"]), d[1], "meta", colour=other)
    c.rect(px + 20, y + 4, pw - 40, 1, ink)
    for j, ln in enumerate(ui(rng, k, [["设计部填写：收到日期 ________", "经手人 ________"]],
                                 [["Design office use: received ________", "by ________"]])):
        c.text(px + 20, y + 16 + j * 24, ln, 12, ink, "chrome")
    # a colleague's sticky note stuck half off the board's edge, clear of the answers
    nx, ny = bx + bw - 16, by + 560
    c.rect(nx + 4, ny + 4, 220, 140, mix(top, (0, 0, 0), 0.3))
    c.rect(nx, ny, 220, 140, (255, 232, 120))
    note = pick(rng, k, ["去年的样稿在{n}那儿\n—— {w}", "原图找{n}要\n—— {w}"], ["{n} has last year's proof\n— {w}", "Ask {n} for the artwork\n— {w}"])
    yy = ny + 16
    for said_line in note.format(n=d[4], w=d[2]).split("\n"):
        for bit in in_pen(c, HAND205, wrap, said_line, 17, 190):
            pen_text(c, HAND205, nx + 16, yy, bit, 17, (40, 40, 40), "meta")
            yy += 30
    photographed(c, rng)
    return c, k["truth"]


def cx_guild_invite(rng, scale, fonts):
    """The guild's week in a desktop calendar, a meeting's invitation open over it: the mini month and the
    calendars down the left, the week's events (fleece sorting, wheel classes, the dye house rota); in the popover
    the meeting's title, time and room (the meeting's own date is no deadline), "X invited you" naming the asker
    with the answer buttons, the guests with their answers (the asker marked as organiser) and the details with
    the request; the signed-in designer at the top."""
    entry = rng.choice(INVITE205)
    k = content205(rng, ([entry[0]], [entry[1]]), rng.choice(entry[2]))
    event = pick(rng, k, [entry[3][0]], [entry[3][1]])
    c = Canvas(1320, 840, scale, (255, 255, 255), fonts)
    fg, grey, rule = (32, 33, 36), (95, 99, 104), (224, 226, 230)
    accent = rng.choice([(11, 128, 67), (3, 155, 229), (142, 36, 170)])
    d = k["decoys"]
    me = d[0]
    guild = pick(rng, k, *GUILD205)
    c.rect(0, 64, c.w, 1, rule)
    c.rect(20, 18, 30, 30, accent, radius=6)
    c.text(62, 20, ui(rng, k, ["日历"], ["Calendar"]), 20, fg, "chrome")
    c.rect(250, 16, 70, 34, (255, 255, 255), radius=6, outline=rule)
    c.text(266, 24, ui(rng, k, ["今天"], ["Today"]), 14, fg, "chrome")
    c.text(340, 22, "<  >", 18, grey, "chrome")
    c.text(400, 20, ui(rng, k, ["2025年10月"], ["October 2025"]), 20, fg, "chrome")
    c.rect(c.w - 330, 16, 90, 34, (255, 255, 255), radius=6, outline=rule)
    c.text(c.w - 314, 24, ui(rng, k, ["周"], ["Week"]), 14, fg, "chrome")
    poly(c, [(c.w - 262, 30), (c.w - 252, 30), (c.w - 257, 36)], grey)
    face(c, c.w - 52, 15, 34, me)
    c.text_right(c.w - 62, 24, me, 13, fg, "meta")
    # the mini month and the calendars
    c.rect(16, 80, 130, 44, (255, 255, 255), radius=16, outline=rule)
    c.text(40, 92, ui(rng, k, ["+ 新建"], ["+ Create"]), 14, fg, "chrome")
    c.text(20, 146, ui(rng, k, ["2025年10月"], ["October 2025"]), 13, fg, "chrome")
    for i, wd in enumerate(ui(rng, k, [["一", "二", "三", "四", "五", "六", "日"]], [["M", "T", "W", "T", "F", "S", "S"]])):
        c.text(24 + i * 29, 172, wd, 11, grey, "chrome")
    for n in range(1, 32):
        cell = n + 1  # the first of the month falls on a Wednesday
        cx, cy = 24 + (cell % 7) * 29, 196 + (cell // 7) * 24
        if 13 <= n <= 19:
            c.rect(cx - 6, cy - 3, 26, 20, mix((255, 255, 255), accent, 0.15), radius=10)
        c.text(cx, cy, str(n), 11, fg, "chrome")
    c.text(20, 352, ui(rng, k, ["我的日历"], ["My calendars"]), 13, fg, "chrome", bold=True)
    cals = [guild, ui(rng, k, ["纺车课"], ["Wheel classes"]), ui(rng, k, ["个人"], ["Personal"]),
            ui(rng, k, ["{n} 的日历"], ["{n}'s calendar"]).format(n=d[4])]
    colours = [accent, (230, 124, 115), (121, 134, 203), (246, 191, 38)]
    for i, (cal, colour) in enumerate(zip(cals, colours)):
        c.rect(20, 384 + i * 30, 14, 14, colour, radius=3)
        c.text(44, 381 + i * 30, fit(c, cal, 13, 180), 13, fg, "meta")
    # the week
    gx, colw, hh, gy = 270, 148, 52, 130
    days = ui(rng, k, [["周一 13", "周二 14", "周三 15", "周四 16", "周五 17", "周六 18", "周日 19"]],
              [["Mon 13", "Tue 14", "Wed 15", "Thu 16", "Fri 17", "Sat 18", "Sun 19"]])
    for i, day in enumerate(days):
        c.text(gx + i * colw + 12, 86, day, 14, fg, "chrome")
        c.rect(gx + i * colw, 80, 1, c.h - 80, rule)
    for hour in range(8, 22):
        yy = gy + (hour - 8) * hh
        c.rect(gx, yy, c.w - gx, 1, rule)
        c.text_right(gx - 8, yy - 7, "%d:00" % hour, 11, grey, "time")
    rota = ui(rng, k, [[(0, 9, 11, "羊毛分拣"), (0, 14, 15, "会费对账"), (1, 18.5, 20.5, "纺车课（初级）"), (2, 10, 11.5, "染坊值班"),
                        (4, 10, 12, "天然染色试样"), (5, 9, 13, "秋季集市摆摊"), (2, 19, 21, "纺纱聚会")]],
              [[(0, 9, 11, "Fleece sorting"), (0, 14, 15, "Subs reconciling"), (1, 18.5, 20.5, "Wheel class (beginners)"),
                (2, 10, 11.5, "Dye house rota"), (4, 10, 12, "Natural dye tests"), (5, 9, 13, "Autumn market stall"),
                (2, 19, 21, "Spin-in")]])
    for day, start, end, what in rota:
        ex, ey = gx + day * colw + 4, gy + (start - 8) * hh + 2
        colour = rng.choice(colours[1:])
        c.rect(ex, ey, colw - 10, (end - start) * hh - 4, mix((255, 255, 255), colour, 0.35), radius=5)
        c.rect(ex, ey, 4, (end - start) * hh - 4, colour, radius=2)
        c.text(ex + 10, ey + 5, fit(c, what, 12, colw - 26), 12, fg, "meta")
    title = pick(rng, k, ["{e}筹备会", "{e}碰头"], ["{e}: planning", "{e} catch-up"]).format(e=event)
    ex, ey = gx + 3 * colw + 4, gy + 6 * hh + 2
    c.rect(ex, ey, colw - 10, 1.5 * hh - 4, accent, radius=5)
    c.text(ex + 8, ey + 5, fit(c, title, 12, colw - 22), 12, (255, 255, 255), "meta", bold=True)
    c.text(ex + 8, ey + 24, "14:00–15:30", 11, (255, 255, 255), "time")
    # the invitation over the week, left of its event
    text = asked(rng, k, joined=rng.random() < 0.5)
    pw = 440
    lines = wrap(c, text, 14, pw - 48)
    tl = wrap(c, title, 19, pw - 80)[:2]
    ph = 330 + 26 * len(tl) + 21 * len(lines) + 40 * 4
    px, py = ex - pw - 14, max(76, min(gy + 2 * hh, c.h - ph - 16))
    hide_under(c, px, py, pw, ph)
    c.rect(px + 4, py + 6, pw, ph, (200, 202, 206), radius=10)
    c.rect(px, py, pw, ph, (255, 255, 255), radius=10, outline=rule)
    c.text_right(px + pw - 18, py + 12, "×", 16, grey, "chrome")
    y = py + 40
    c.rect(px + 24, y + 5, 14, 14, accent, radius=3)
    for ln in tl:
        c.text(px + 50, y, ln, 19, fg, "meta")
        y += 26
    c.text(px + 50, y + 4, ui(rng, k, ["10月16日 周四 · 14:00–15:30"], ["Thursday 16 October · 2:00 – 3:30pm"]), 13, grey, "time")
    c.text(px + 50, y + 26, fit(c, pick(rng, k, ["{g}活动室", "老纺纱车间二楼"], ["{g} room, the Institute", "Upstairs at the old mill"])
                                .format(g=guild), 13, pw - 74), 13, fg, "meta")
    y += 60
    face(c, px + 24, y, 30, k["asker"])
    named(c, px + 64, y + 6, fit(c, ui(rng, k, ["{n} 邀请了你"], ["{n} invited you"]).format(n=k["asker"]), 14, pw - 90), k["asker"], 14, fg,
          "meta", bold=True)
    y += 44
    bw = (pw - 48 - 16) / 3
    for i, b in enumerate(ui(rng, k, [["参加", "不参加", "待定"]], [["Yes", "No", "Maybe"]])):
        c.rect(px + 24 + i * (bw + 8), y, bw, 32, (255, 255, 255), radius=16, outline=rule)
        c.text(px + 24 + i * (bw + 8) + (bw - c.width(b, 13)) / 2, y + 7, b, 13, fg, "chrome")
    y += 48
    guests = [(k["asker"], ui(rng, k, ["组织者"], ["Organiser"])), (d[1], ui(rng, k, ["已接受"], ["Accepted"])),
              (d[2], ui(rng, k, ["待定"], ["Maybe"])), (me, ui(rng, k, ["未回复"], ["Awaiting"]))]
    c.text(px + 24, y, ui(rng, k, ["{n} 位参与者"], ["{n} guests"]).format(n=len(guests)), 13, grey, "chrome")
    y += 26
    for who, state in guests:
        face(c, px + 24, y, 28, who)
        c.text(px + 62, y + 5, fit(c, who, 14, pw - 200), 14, fg, "sender" if who == k["asker"] else "meta")
        c.text_right(px + pw - 24, y + 6, state, 12, grey, "meta")
        y += 40
    y += 6
    c.rect(px + 24, y, pw - 48, 1, rule)
    c.text(px + 24, y + 12, ui(rng, k, ["说明"], ["Details"]), 13, grey, "chrome")
    y += 40
    for ln in lines:
        c.text(px + 24, y, ln, 14, fg, "body")
        y += 21
    chip(c, px + 24, y + 12, ui(rng, k, ["往年照片.jpg"], ["last-time.jpg"]), 11, fg, (238, 240, 242), "meta")
    return c, k["truth"]


def cx_voice_dm(rng, scale, fonts):
    """A mill manager's direct chat with the designer on a phone, the manager's name the chat's title and the mill
    under it: the designer's earlier message on the right, the manager's voice messages, one left unconverted and
    the others turned into text, the first of those about who did the old one and the last with the request, then
    a contact card for the printers she forwards and the designer's answer."""
    k = content205(rng, *novel.item(rng, VOICE205), no_size=0.2)
    th = gen.THEMES[rng.choice(["light", "beige", "dark", "white"])]
    if th.get("outline"):  # white bubbles on white want a tint of their own here
        th = dict(th, other=(242, 243, 245), own=(222, 238, 255))
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey = th["text"], th["grey"]
    d = k["decoys"]
    mill = pick(rng, k, *MILL205)
    gen.status_bar(c, th, rng)
    gen.title_bar(c, th, rng, 28, k["asker"], role="sender")
    c.rect(0, 72, c.w, 20, th["bar"])
    sub = "%s · %s" % (mill, pick(rng, k, ["厂长", "车间主任", "工厂店店长"], ["works manager", "dye house foreman", "mill shop manager"]))
    c.text((c.w - c.width(sub, 10)) / 2, 74, sub, 10, grey, "meta")
    c.rect(0, 92, c.w, 1, th["rule"])
    request = asked(rng, k, joined=True)
    lead = pick(rng, k, ["喂，", "那个，", ""], ["Right, ", "So, ", ""])
    if lead and k["english"]:
        request = request[0].lower() + request[1:]
    printer = pick(rng, k, ["老周印刷", "青石印务"], ["Fellside Print", "Kirkgate Printers"])
    # (who, kind, what): chat_end keeps the scroll from dropping past the manager's own messages
    items = [("time", "time", ui(rng, k, ["昨天 17:40"], ["Yesterday 5:40 PM"])),
             ("me", "text", pick(rng, k, ["样线我放您桌上了", "上次的色卡打样到了"], ["I left the sample yarn on your desk",
                                                                       "The shade card proofs came"])),
             ("time", "time", when205(rng, k))]
    if rng.random() < 0.5:
        items.append((k["asker"], "voice", (rng.randrange(3, 8), "", "meta")))
    items.append((k["asker"], "voice", (rng.randrange(6, 14), pick(rng, k, ["老的那块是{n}找人写的，风吹日晒早就看不清了", "{n}说客人老问，我一想也是该换了"],
                                                                   ["The old one {n} had painted years back, it's weathered to nothing",
                                                                    "{n} says folk keep asking, and she's right"]).format(n=d[2]), "meta")))
    items.append((k["asker"], "voice", (rng.randrange(10, 26), lead + request, "body")))
    items.append((k["asker"], "card", d[3]))
    items.append(("me", "text", pick(rng, k, ["好的，我先找找老照片", "收到，明天给您看草图"],
                                     ["Will do, I'll dig out the old photos", "Got it, a sketch for you tomorrow"])))

    def contact(c, y, who):
        w = 236
        c.rect(56, y, w, 92, th["other"], radius=8)
        face(c, 68, y + 12, 40, who)
        c.text(118, y + 14, fit(c, who, 15, w - 72), 15, fg, "meta")
        c.text(118, y + 38, fit(c, printer, 12, w - 72), 12, grey, "meta")
        c.rect(56, y + 66, w, 1, mix(th["other"], fg, 0.12))
        c.text(68, y + 72, ui(rng, k, ["个人名片"], ["Contact"]), 10, grey, "chrome")
        return y + 104

    def feed(c, items, y):
        for who, kind, what in items:
            if kind == "time":
                c.text((c.w - c.width(what, 11)) / 2, y, what, 11, grey, "time")
                y += 26
            elif who == "me":
                face(c, c.w - 48, y, 36, d[0])
                y = bubble(c, 0, y, what, 14, 230, fg, th["own"], "meta", right=c.w - 56) + 14
            else:
                face(c, 12, y, 36, who)
                if kind == "card":
                    y = contact(c, y, what)
                else:
                    secs, text, role = what
                    y = voice(c, th, rng, k, 56, y, secs, text, role) + 14
        return y

    chat_end(c, rng, k, th, feed, items, top=106, bar=False)
    c.rect(0, c.h - 52, c.w, 52, th["bar"])
    c.circle(12, c.h - 42, 30, mix(th["bar"], fg, 0.12))
    c.rect(52, c.h - 44, c.w - 124, 36, th["panel"], radius=6)
    talk = ui(rng, k, ["按住 说话"], ["Hold to talk"])
    c.text(52 + (c.w - 124 - c.width(talk, 13)) / 2, c.h - 35, talk, 13, grey, "chrome")
    c.text_right(c.w - 16, c.h - 36, "+", 18, grey, "chrome")
    return c, k["truth"]


LOOKS205 = {name[3:]: f for name, f in globals().items() if name.startswith("cx_")}


if __name__ == "__main__":
    novel.main_of(LOOKS205, "novel205.")
