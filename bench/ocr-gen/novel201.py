#!/usr/bin/python3 -B
"""A two-hundred-and-first group of screens, all from folk dance troupes and folk festivals (a troupe's practice
group chat on a phone with a sign-up list and a photo of a costume in it, the festival office's mail open as a
conversation with the earlier messages folded above it, the festival's design request form open on one
response, a recording of the after-practice meeting on a phone with its transcript by speaker, the festival
committee's task list with one task opened, the rehearsal studio's whiteboard photographed with a handwritten
card taped to it, a calendar's event page for a planning meeting, last year's festival photo album shared with
its note), with names, deliverables, asks, sizes, deadlines, labels and chatter of their own.

For evaluation only: these looks and this vocabulary are never trained or
tuned on, so the score on them is a check of how far the engine reads screens
it was not fitted to. Keep this file out of every training command; score
the set once.

  /usr/bin/python3 -B novel201.py --out DIR [--seed novel201] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel201.<look>", held out), so score.py reads the set
unchanged.
"""

import gen
import novel
from draw import Canvas
from novel import asked, capital, chip, dash, due, face, lines_at, mix, pick, wrap
from novel5 import fit, ui
from novel16 import chat_end, chat_feed, in_pen, named, pen_text, photographed
from novel118 import spoken
from novel160 import line, poly

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

COMMON201 = "严史付夏汤潘肖陶"
RARE201 = "木伞"
GIVEN201 = ["袖岚", "跹羽", "旋秋", "铃禾", "歌潼", "鼓川", "旋舟", "蹈远", "歌遥", "袖舟", "跹云", "铃安", "笛秋"]
EN_FIRST201 = ["Ainhoa", "Xabier", "Oihana", "Maialen", "Leire", "Josune", "Edurne", "Gawen", "Milica", "Dragana", "Zorica",
               "Breixo"]
EN_LAST201 = ["Dancey", "Hornsby", "Ludlam", "Trollope", "Cockroft", "Smurthwaite", "Brammall", "Didsbury", "Arrieta",
              "Olabarria", "Jankovic", "Stojanovic"]
PINYIN201 = ["Pan Xiulan", "Fu Xianyu", "Xia Xuanqiu", "Tang Linghe", "Yan Guchuan", "Shi Getong"]

ASKS201 = ["劳烦设计老师出一个{d}", "{d}能不能拜托设计帮个忙", "我们这边想要一个{d}，劳驾了", "有空的话帮我们设计个{d}吧"]
EN_ASKS201 = ["Could design lend us a hand with a {d}?", "Might design whirl up a {d} for us?", "We'd be over the moon with a {d}",
              "Would design spare an evening for a {d}?"]
# backdrops and stall signs are measured large, passes and vouchers small, flags by the hoist, embroidery on the cloth,
# booklets as pages, posts in pixels
LARGE201 = ([("宽5.8米 高2.4米", "5.8m×2.4m"), ("360×120厘米", "360cm×120cm"), ("2700×900mm", "2700mm×900mm"), ("B1 挂在横杆上", "B1")],
            [("5.8 m wide and 2.4 m tall", "5.8m×2.4m"), ("360 by 120 cm", "360cm×120cm"), ("2700 x 900 mm", "2700mm×900mm"),
             ("B1, to hang from the rail", "B1")])
SMALL201 = ([("112×76毫米", "112mm×76mm"), ("A6 折成两半", "A6"), ("10.5×14cm", "10.5cm×14cm"), ("70×104毫米", "70mm×104mm")],
            [("112 x 76 mm", "112mm×76mm"), ("A6, one fold", "A6"), ("10.5 by 14 cm", "10.5cm×14cm")])
FLAG201 = ([("94×62厘米", "94cm×62cm"), ("宽1.35米 高0.9米", "1.35m×0.9m")], [("94 x 62 cm", "94cm×62cm"), ("1.35 m by 0.9 m", "1.35m×0.9m")])
MOTIF201 = ([("28×18厘米", "28cm×18cm"), ("32×20cm", "32cm×20cm")], [("28 x 18 cm", "28cm×18cm"), ("32 by 20 cm", "32cm×20cm")])
PAGE201 = ([("A5 对折两次", "A5"), ("245×245毫米 方本", "245mm×245mm"), ("B5 线装", "B5")],
           [("A5, two folds", "A5"), ("245 x 245 mm, square", "245mm×245mm"), ("B5, with a ribbon marker", "B5")])
SCREEN201 = ([("1080*1520 竖图", "1080×1520"), ("1600*840 横图", "1600×840"), ("1242*2480", "1242×2480")],
             [("1080 x 1520 px", "1080×1520"), ("1600 by 840 pixels", "1600×840"), ("1242 x 2480, full-screen", "1242×2480")])
# what each look's asker is most likely to want, each with the sizes it is measured in
CHAT201 = [(("舞队队旗", "舞队队旗"), ("troupe flag", "troupe flag"), [FLAG201]),
           (("秋季展演海报", "秋季展演"), ("autumn dance-out poster", "dance-out poster"), [LARGE201, SCREEN201]),
           (("新学员招募图", "新学员招募"), ("new dancers wanted graphic", "new dancers wanted"), [SCREEN201])]
MAIL201 = [(("大戏台背景幕", "背景幕"), ("main stage drop cloth", "drop cloth"), [LARGE201]),
           (("民俗节演出册", "演出册"), ("festival line-up booklet", "line-up booklet"), [PAGE201]),
           (("演员证", "演员证"), ("performer's pass", "performer's pass"), [SMALL201])]
FORM201 = [(("巡游方阵举牌", "方阵举牌"), ("parade placard", "parade placard"), [LARGE201]),
           (("非遗体验摊位招牌", "体验摊位"), ("folk craft stall sign", "craft stall sign"), [LARGE201, SMALL201]),
           (("舞蹈体验课兑换卡", "体验课兑换卡"), ("try-a-dance voucher", "try-a-dance voucher"), [SMALL201])]
MEMO201 = [(("演出服刺绣图样", "刺绣图样"), ("costume embroidery pattern", "embroidery pattern"), [MOTIF201]),
           (("建队纪念画册", "纪念画册"), ("anniversary photo book", "anniversary photo book"), [PAGE201]),
           (("下乡演出宣传单", "下乡演出"), ("village tour handout", "village tour"), [PAGE201, SMALL201])]
TASK201 = [(("场地导视地图", "导视地图"), ("festival meadow map", "meadow map"), [LARGE201, PAGE201]),
           (("志愿者工作证", "志愿者工作证"), ("steward's badge", "steward's badge"), [SMALL201]),
           (("长街宴座位签", "座位签"), ("set of long-table supper place cards", "supper place cards"), [SMALL201])]
BOARD201 = [(("舞步分解图", "舞步分解"), ("step diagram chart", "step diagram"), [LARGE201, PAGE201]),
            (("排练厅门上告示", "门上告示"), ("notice for the practice hall door", "practice hall door"), [PAGE201]),
            (("免费体验夜海报", "免费体验夜"), ("open practice night poster", "open practice"), [LARGE201])]
INVITE201 = [(("民俗节开幕预热图", "开幕预热图"), ("festival opening day teaser", "opening day teaser"), [SCREEN201]),
             (("赞助商鸣谢牌", "鸣谢牌"), ("sponsors' name wall", "sponsors' name wall"), [LARGE201]),
             (("交流会请帖", "交流会请帖"), ("twinning exchange invitation", "twinning exchange"), [SMALL201, PAGE201])]
ALBUM201 = [(("民俗节精彩回顾图", "精彩回顾图"), ("festival look-back photo story", "look-back"), [SCREEN201]),
            (("摄影展展板", "摄影展展板"), ("set of photo exhibition panels", "exhibition panels"), [LARGE201]),
            (("舞队年历", "舞队年历"), ("troupe's year planner", "year planner"), [PAGE201])]

SIZE_FORMS201 = ["画幅就按{s}", "尺码照{s}", "裁出来{s}"]
EN_SIZE_FORMS201 = ["it'll want to be {s}", "aiming for {s}"]
DEADLINES201 = [("篝火舞会前", "篝火舞会"), ("6月17日中午前", "6月17日中午"), ("民俗节彩排前", "民俗节彩排"), ("巡游集合前", "巡游集合"),
                ("端午汇演前", "端午汇演"), ("下周四走台前", "下周四走台")]
EN_DEADLINES201 = [("before Saturday's ceilidh", "Saturday's ceilidh"), ("by noon on the 17th", "noon on the 17th"),
                   ("ahead of the festival run-through", "festival run-through"), ("before the parade musters", "parade musters"),
                   ("by Thursday's stage walk-through", "Thursday's stage walk-through")]
DEADLINE_FORMS201 = ["{t}能亮相最好", "{t}给到我们就行", "{t}劳驾备齐"]
EN_DEADLINE_FORMS201 = ["safely with us {t}", "{t}, should that be doable", "finished and handed over {t}"]
CHATTER201 = ["周六排练挪到镇礼堂二楼", "谁借走那串铜铃铛还没还", "舞鞋底的防滑贴又掉了", "手风琴师傅下周请假", "彩带又打结了，谁有空理一理"]
EN_CHATTER201 = ["Saturday's practice has moved to the scout hut", "Who still has the string of brass bells?",
                 "The grip tape on my dance shoes is peeling again", "Our melodeon player is off next week",
                 "The ribbons are in a tangle again"]
ACKS201 = ["好，把上回演出的照片传我", "收到，后天先拿两版给大家挑", "行，我配着演出服的颜色来", "没问题，上面的字最后谁拍板？"]
EN_ACKS201 = ["Sure, send over photos from the last show", "Two versions to pick from by the weekend",
              "I'll work from the costume colours", "Happy to, who okays the wording?"]


person201 = novel.person_of(EN_FIRST201, EN_LAST201, PINYIN201, ["Xia", "Tang", "Pan"], RARE201, COMMON201, GIVEN201,
                            rare_share=0.02)


WORDS201 = dict(person=person201, asks=(ASKS201, EN_ASKS201), deadlines=(DEADLINES201, EN_DEADLINES201),
                size_forms=(SIZE_FORMS201, EN_SIZE_FORMS201), deadline_forms=(DEADLINE_FORMS201, EN_DEADLINE_FORMS201),
                mend=novel.as_written)


content201 = novel.content_of(WORDS201, EN_FIRST201, EN_LAST201)


def when201(rng, k):
    return ui(rng, k, ["刚刚", "16分钟前", "21:54", "昨天 20:39"], ["just now", "16 min ago", "9:54 PM", "Yesterday 8:39 PM"])


def others201(rng, k, n):
    """n more people of the screen (dancers, musicians, stewards) who are neither the asker nor a decoy."""
    return novel.others(rng, k, n, person201)


HAND201 = ("/usr/share/fonts/opentype/noto/NotoSansCJK-Light.ttc", 2, "/usr/share/fonts/opentype/noto/NotoSansCJK-Light.ttc", 2)
MARKER201 = ("/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc", 2, "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc", 2)
TROUPE201 = (["青禾民间舞队", "踏月舞社", "石榴花舞蹈队"], ["Greywell Maypole Dancers", "Tarnbeck Folk Dancers", "Wickenby Longsword"])
FESTIVAL201 = (["月光坝民俗文化节", "三月街踏歌会"], ["Fernmoor Folk Festival", "Cold Harbour Dance Gathering"])
FEST_MAIL201 = {"月光坝民俗文化节": "yueguangba-minsu.cn", "三月街踏歌会": "sanyuejie-tage.cn", "Fernmoor Folk Festival": "fernmoorfolk.org.uk",
                "Cold Harbour Dance Gathering": "coldharbourdance.org.uk"}
SKIRTS201 = [(196, 40, 52), (30, 70, 140), (30, 120, 80), (220, 150, 30)]


# ---------------------------------------------------------------- what the trade's pictures are drawn with

def dancer(c, x, y, h, skirt, skin=(236, 200, 170), arms_up=False):
    """A dancer seen from the front, h tall from her head to her feet: the skirt flared mid-turn, its hem banded."""
    head = h * 0.16
    c.circle(x - head / 2, y, head, skin)
    waist = y + h * 0.42
    poly(c, [(x - h * 0.08, y + head), (x + h * 0.08, y + head), (x + h * 0.06, waist), (x - h * 0.06, waist)],
         mix(skirt, (255, 255, 255), 0.7))
    hem = y + h * 0.82
    poly(c, [(x - h * 0.06, waist), (x + h * 0.06, waist), (x + h * 0.3, hem), (x - h * 0.3, hem)], skirt)
    line(c, [(x - h * 0.28, hem - h * 0.04), (x + h * 0.28, hem - h * 0.04)], mix(skirt, (255, 255, 255), 0.6), max(1, h * 0.025))
    reach = -h * 0.2 if arms_up else h * 0.12
    for side in (-1, 1):
        line(c, [(x + side * h * 0.07, y + head + h * 0.04), (x + side * h * 0.24, y + head + reach)], skin, max(1, h * 0.03))
        line(c, [(x + side * h * 0.04, hem), (x + side * h * 0.05, y + h)], (60, 50, 46), max(1, h * 0.03))


def snapshot(c, rng, x, y, w, h, kind):
    """One of the festival's photographs, in a box: dancers in a line on the grass, a pair on the stage under its
    lights, or the lanterns over the street at night; each framed a little differently."""
    if kind == 0:
        c.rect(x, y, w, h, rng.choice([(150, 196, 226), (178, 208, 230), (206, 214, 222)]))
        ground = rng.uniform(0.5, 0.62)
        c.rect(x, y + h * ground, w, h * (1 - ground), rng.choice([(104, 160, 84), (120, 150, 80), (140, 170, 96)]))
        n = rng.randrange(2, 6)
        size = h * rng.uniform(0.45, 0.62)
        for i in range(n):
            dancer(c, x + size * 0.32 + (w - size * 0.64) * (i + 0.5) / n, y + h * ground - size * 0.75 + rng.uniform(-4, 8), size,
                   rng.choice(SKIRTS201), arms_up=rng.random() < 0.5)
    elif kind == 1:
        c.rect(x, y, w, h, (34, 28, 44))
        c.rect(x, y + h * 0.7, w, h * 0.3, (110, 70, 44))
        for i in range(4):
            c.circle(x + w * (0.12 + i * 0.22), y + 6, 14, (250, 220, 140))
        pair = rng.sample(SKIRTS201, 2)
        at = rng.uniform(0.25, 0.45)
        dancer(c, x + w * at, y + h * 0.22, h * 0.55, pair[0], arms_up=rng.random() < 0.5)
        dancer(c, x + w * (at + 0.3), y + h * 0.22, h * 0.55, pair[1], arms_up=True)
    else:
        c.rect(x, y, w, h, (24, 30, 60))
        sag = rng.uniform(0.15, 0.3)
        n = rng.randrange(5, 9)
        for i in range(n):
            t = i / (n - 1)
            c.circle(x + 8 + t * (w - 24), y + h * (sag + 0.12 * (1 - (2 * t - 1) ** 2)), 16, rng.choice([(230, 60, 50), (250, 170, 40)]))
        c.rect(x, y + h * 0.75, w, h * 0.25, (60, 56, 60))
        for i in range(rng.randrange(2, 5)):  # people walking under them
            px = x + rng.uniform(0.1, 0.9) * w
            c.circle(px - 5, y + h * 0.62, 10, (20, 20, 26))
            c.rect(px - 6, y + h * 0.62 + 9, 12, h * 0.2, (20, 20, 26))


# ---------------------------------------------------------------- looks

def cx_troupe_chat(rng, scale, fonts):
    """The troupe's practice group on a phone: the leader @-mentioning a dancer, a sign-up list for Saturday's practice
    that another starts, chatter, then the asker (her name over her bubbles) with a photo of a costume now and then
    and the request; a dancer answers quoting her; the phone's owner writes on the right, unnamed. The oldest
    messages scroll away when the request would not fit."""
    k = content201(rng, *novel.item(rng, CHAT201))
    _, th = gen.theme(rng)
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey = th["text"], th["grey"]
    d = k["decoys"]
    troupe = pick(rng, k, *TROUPE201)
    gen.status_bar(c, th, rng)
    title = ui(rng, k, ["{t}·排练群(%d)"], ["{t} practice (%d)"]).format(t=troupe) % rng.randrange(14, 46)
    gen.title_bar(c, th, rng, 28, fit(c, title, 17, 270), "chrome")
    pieces = asked(rng, k, joined=rng.random() < 0.5).split("\n")
    # what the drawn cards show is fixed here: the feed is laid out more than once before it is drawn
    roll = ([d[4]] + others201(rng, k, rng.randrange(1, 4)),
            ui(rng, k, ["接龙"], ["Sign-up"]),
            pick(rng, k, ["周六下午两点合排，能来的接一下", "周六下午排练，来的人报个名"], ["Saturday 2pm practice, put your name down",
                                                                          "Who's coming Saturday afternoon?"]),
            ui(rng, k, ["点此参与接龙"], ["Tap to add your name"]))
    skirt = rng.choice(SKIRTS201)
    items = [("time", ui(rng, k, ["周四 20:58"], ["Thu 8:58 PM"]), "time"),
             (d[1], "@%s %s" % (d[2], pick(rng, k, ["周六记得把铃铛带来", "你的绑腿我缝好了，周六来拿"],
                                            ["bring the bell pads on Saturday", "I've mended your baldrick, collect it Saturday"])), "meta"),
             (d[4], "roll", "meta"),
             (d[2], pick(rng, k, CHATTER201, EN_CHATTER201), "meta"),
             ("time", when201(rng, k), "time")]
    if rng.random() < 0.6:
        items.append((k["asker"], "costume", "meta"))
    items.append((k["asker"], pick(rng, k, ["上次展演用的还是前年那套，颜色都褪了", "好几个队都换了新的，咱们不能太寒酸"],
                                   ["We're still using the one from two summers ago, it's faded", "The other sides all have smart ones now"]),
                  "meta"))
    items += [(k["asker"], p, "body") for p in pieces]
    items.append((d[3], ui(rng, k, ["「{n}：{q}」\n"], ["\"{n}: {q}\"\n"]).format(n=k["asker"], q=fit(c, pieces[0], 11, 150))
                  + pick(rng, k, ACKS201, EN_ACKS201), "quote"))
    items.append(("me", pick(rng, k, ["我来吧，周末给大家看", "交给我，今晚先起个稿"], ["Leave it with me, something by Sunday",
                                                                       "Mine, I'll sketch it tonight"]), "meta"))

    def photo(c, name, text, role, y):
        wall = mix(th["other"], fg, 0.1)
        c.rect(56, y, 180, 132, wall, radius=6)
        line(c, [(110, y + 24), (146, y + 8), (182, y + 24), (110, y + 24)], (130, 130, 136), 2)  # the hanger
        poly(c, [(124, y + 24), (168, y + 24), (164, y + 58), (128, y + 58)], mix(skirt, (255, 255, 255), 0.75))
        poly(c, [(128, y + 58), (164, y + 58), (198, y + 122), (94, y + 122)], skirt)
        for t in (0.55, 0.8):  # braid round the skirt
            yy = y + 58 + 64 * t
            line(c, [(128 - 34 * t, yy), (164 + 34 * t, yy)], (250, 226, 120), 3)
        return y + 144

    def sign_up(c, name, text, role, y):
        w = 262
        names, label, head, tap = roll
        rows = (len(names) + 1) // 2
        h = 64 + 20 * rows + 28
        c.rect(56, y, w, h, th["other"], radius=8)
        c.text(68, y + 10, label, 11, grey, "chrome", bold=True)
        c.text(68, y + 28, fit(c, head, 13, w - 24), 13, fg, "meta", bold=True)
        for j, who in enumerate(names):  # two to a row, as the list wraps on a phone
            c.text(68 + (j % 2) * 122, y + 52 + (j // 2) * 20, fit(c, "%d. %s" % (j + 1, who), 12, 114), 12, fg, "meta")
        c.rect(56, y + h - 30, w, 1, mix(th["other"], fg, 0.1))
        c.text(68, y + h - 22, tap, 11, th["link"], "chrome")
        return y + h + 12

    def feed(c, items, y):
        return chat_feed(c, items, y, th, d[0], k["asker"], special={"costume": photo, "roll": sign_up})

    chat_end(c, rng, k, th, feed, items)
    return c, k["truth"]


def cx_office_mail(rng, scale, fonts):
    """The festival office's mail open as a conversation: the programme director's message and a troupe leader's answer
    folded above, the asker's open under them with her From line, To the designer (signed in), Cc two committee
    members, her request and her signature, an attachment, the reply box; the folders down the left."""
    k = content201(rng, *novel.item(rng, MAIL201), no_size=0.1)
    c = Canvas(1240, 720, scale, (255, 255, 255), fonts)
    fg, grey, rule = (30, 32, 38), (108, 112, 120), (224, 226, 230)
    accent = rng.choice([(0, 105, 170), (150, 50, 90), (30, 120, 90)])
    d = k["decoys"]
    me, director = d[0], d[3]
    fest = pick(rng, k, *FESTIVAL201)
    c.rect(0, 0, c.w, 56, (246, 247, 249))
    c.rect(0, 56, c.w, 1, rule)
    c.text(22, 17, ui(rng, k, ["邮件"], ["Mail"]), 18, accent, "chrome", bold=True)
    c.rect(220, 12, 480, 32, (234, 236, 240), radius=16)
    c.text(240, 19, ui(rng, k, ["搜索邮件"], ["Search mail"]), 13, grey, "chrome")
    face(c, c.w - 46, 12, 32, me)
    c.text_right(c.w - 56, 19, me, 13, fg, "meta")
    c.rect(16, 72, 150, 40, accent, radius=20)
    c.text(52, 82, ui(rng, k, ["写邮件"], ["Compose"]), 14, (255, 255, 255), "chrome")
    for i, f in enumerate(ui(rng, k, [["收件箱", "已加星标", "已发送", "草稿", "民俗节", "舞队往来"]],
                              [["Inbox", "Starred", "Sent", "Drafts", "Festival", "Troupes"]])):
        if i == 0:
            c.rect(0, 128, 196, 34, mix((255, 255, 255), accent, 0.14), radius=0)
            c.text_right(184, 136, str(rng.randrange(4, 40)), 12, fg, "chrome", bold=True)
        c.text(28, 136 + i * 38, f, 13, fg, "chrome", bold=i == 0)
    x = 230
    w = c.w - x - 40
    subject = capital(pick(rng, k, ["{f}：{d}", "关于今年的{d}"], ["{f}: the {d}", "This year's {d}"]).format(f=fest, d=k["deliverable"]))
    c.text(x, 78, fit(c, subject, 20, w - 140), 20, fg, "meta", bold=True)
    chip(c, x, 114, ui(rng, k, ["收件箱"], ["Inbox"]), 11, grey, (236, 237, 240), "chrome")
    # the director's message and a troupe leader's answer, folded above the open one
    leader = others201(rng, k, 1)[0]
    folded = [(director, pick(rng, k, ["各位，今年各舞队的出场顺序排好了，请看附件，有问题这周内告诉我……", "节目单初稿已出，大戏台每队十二分钟……"],
                              ["Dear all, this year's running order for the sides is attached, shout by Friday if anything's wrong…",
                               "First draft of the bill is done: twelve minutes per side on the main stage…"]),
               ui(rng, k, ["6月2日 16:20"], ["2 Jun, 16:20"])),
              (leader, pick(rng, k, ["收到，我们队能不能往后挪一个？鼓手那天下午才到……", "谢谢！我们想借用一下大戏台的侧幕……"],
                               ["Thanks, could we go one slot later? Our drummer only gets there after lunch…",
                                "Lovely, could we borrow the wings of the main stage to change…"]),
               ui(rng, k, ["6月2日 18:05"], ["2 Jun, 18:05"]))]
    y = 150
    for who, snippet, when in folded:
        c.rect(x, y, w, 1, rule)
        face(c, x, y + 14, 32, who)
        c.text(x + 44, y + 14, fit(c, who, 13, 220), 13, fg, "meta", bold=True)
        c.text(x + 44, y + 34, fit(c, snippet, 13, w - 200), 13, grey, "meta")
        c.text_right(x + w, y + 14, when, 12, grey, "time")
        y += 62
    c.rect(x, y, w, 1, rule)
    # the asker's message, open
    y += 18
    face(c, x, y, 40, k["asker"])
    local = rng.choice(["office", "programme", "sides", "hello"])
    c.text(x + 52, y, k["asker"], 14, fg, "sender", bold=True)
    c.text(x + 58 + c.width(k["asker"], 14, True), y + 1, "<%s@%s>" % (local, FEST_MAIL201[fest]), 12, grey, "meta")
    c.text_right(x + w, y + 1, ui(rng, k, ["6月3日 周二 09:41"], ["Tue 3 Jun, 09:41"]), 12, grey, "time")
    to = ui(rng, k, ["发送给 {m}，抄送 {a}、{b}"], ["to {m}, cc {a}, {b}"]).format(m=me, a=d[1], b=d[2])
    c.text(x + 52, y + 22, fit(c, to, 12, w - 60), 12, grey, "meta")
    y += 66
    bw = min(w, 760)
    y = lines_at(c, x + 52, y, pick(rng, k, ["{n}，你好：", "{n}："], ["Hi {n},", "Morning {n},"]).format(n=me), 14, fg, "meta", bw) + 6
    context = pick(rng, k, ["{n}把出场顺序定了（见上一封），物料这边要跟上。", "上面是{n}发的节目单，今年报名的舞队比去年多了七支。"],
                   ["{n} has settled the running order (see the mail above), so the printed things need to catch up.",
                    "That's {n}'s bill above; seven more sides have signed up than last year."]).format(n=director)
    y = lines_at(c, x + 52, y, context, 14, fg, "meta", bw, 1.6) + 4
    y = lines_at(c, x + 52, y, asked(rng, k, joined=rng.random() < 0.6), 14, fg, "body", bw, 1.6) + 12
    y = lines_at(c, x + 52, y, pick(rng, k, ["辛苦啦！"], ["All the best for now,"]), 14, fg, "meta", bw) + 2
    c.text(x + 52, y, k["asker"], 14, fg, "sender", bold=True)
    c.text(x + 52, y + 22, fit(c, pick(rng, k, ["{f} · 演出联络"], ["Sides liaison · {f}"]).format(f=fest), 12, bw), 12, grey, "meta")
    y += 58
    c.rect(x + 52, y, 240, 46, (248, 248, 250), radius=6, outline=rule)
    c.rect(x + 64, y + 11, 18, 24, (219, 68, 55), radius=3)
    c.text(x + 92, y + 6, ui(rng, k, ["上届样稿.pdf"], ["last-year-proof.pdf"]), 12, fg, "meta")
    c.text(x + 92, y + 24, "%.1f MB" % rng.uniform(0.8, 7.5), 11, grey, "meta")
    y += 66
    # the reply box, as the client shows it under the last message
    if y + 60 < c.h:
        face(c, x, y, 32, me)
        c.rect(x + 52, y - 4, w - 52, 44, (255, 255, 255), radius=8, outline=rule)
        bx = x + 68
        for b in ui(rng, k, [["回复", "全部回复", "转发"]], [["Reply", "Reply all", "Forward"]]):
            c.text(bx, y + 8, b, 13, accent, "chrome")
            bx += c.width(b, 13) + 36
    return c, k["truth"]


def cx_request_form(rng, scale, fonts):
    """The festival's design request form on its responses page: the list of who has answered down the left, one
    response open with its questions: the asker's name, her troupe, what she needs, the size, when by, the
    committee member she deals with and a phone number; the form's owner signed in and a collaborator at the top."""
    k = content201(rng, *novel.item(rng, FORM201), no_size=0.15, no_deadline=0.1)
    c = Canvas(1300, 840, scale, (240, 236, 246), fonts)
    fg, grey, rule = (32, 33, 38), (104, 106, 116), (222, 220, 230)
    accent = rng.choice([(103, 58, 183), (0, 121, 107), (200, 80, 40)])
    white = (255, 255, 255)
    d = k["decoys"]
    fest = pick(rng, k, *FESTIVAL201)
    c.rect(0, 0, c.w, 60, white)
    c.rect(18, 14, 24, 32, accent, radius=4)
    form = ui(rng, k, ["{f} 物料设计报名"], ["{f} design requests"]).format(f=fest)
    c.text(54, 11, fit(c, form, 16, 520), 16, fg, "chrome")
    c.text(54, 35, ui(rng, k, ["所有更改都已保存到云端"], ["All changes saved"]), 11, grey, "chrome")
    c.text_right(c.w - 190, 20, ui(rng, k, ["协作者：{n}"], ["Collaborator: {n}"]).format(n=d[4]), 12, grey, "meta")
    c.rect(c.w - 170, 14, 86, 32, accent, radius=4)
    c.text(c.w - 152, 20, ui(rng, k, ["发送"], ["Send"]), 14, white, "chrome")
    face(c, c.w - 60, 14, 32, d[0])
    tabs = ui(rng, k, [["问题", "回复", "设置"]], [["Questions", "Responses", "Settings"]])
    total = rng.randrange(14, 40)
    tx = c.w / 2 - 150
    for i, t in enumerate(tabs):
        label = "%s %d" % (t, total) if i == 1 else t
        c.text(tx, 68, label, 14, accent if i == 1 else fg, "chrome", bold=i == 1)
        if i == 1:
            c.rect(tx, 92, c.width(label, 14, True), 3, accent)
        tx += c.width(label, 14, True) + 40
    c.rect(0, 96, c.w, 1, rule)
    # who has answered
    lx, lw = 40, 330
    c.rect(lx, 116, lw, c.h - 136, white, radius=8)
    c.text(lx + 18, 132, ui(rng, k, ["按人查看"], ["By respondent"]), 13, fg, "chrome", bold=True)
    more = others201(rng, k, 3)
    troupes = TROUPE201[1] if k["ui_en"] or k["english"] else TROUPE201[0]
    rows = [(d[1], troupes[0]), (more[0], troupes[2]), (k["asker"], None), (d[2], troupes[1]), (more[1], troupes[0]),
            (more[2], troupes[1])]
    mine = rng.choice(troupes)
    stamps = ui(rng, k, [["6月1日", "6月1日", "6月2日", "6月2日", "6月3日", "6月3日"]], [["1 Jun", "1 Jun", "2 Jun", "2 Jun", "3 Jun", "3 Jun"]])
    y = 166
    for (who, troupe), when in zip(rows, stamps):
        sel = who == k["asker"]
        if sel:
            c.rect(lx, y - 8, lw, 58, mix(white, accent, 0.12))
            c.rect(lx, y - 8, 4, 58, accent)
        c.text(lx + 20, y, fit(c, who, 13, lw - 110), 13, fg, "meta", bold=sel)
        c.text(lx + 20, y + 20, fit(c, troupe or mine, 12, lw - 40), 12, grey, "meta")
        c.text_right(lx + lw - 16, y, when, 11, grey, "time")
        y += 58
        c.rect(lx + 12, y - 8, lw - 24, 1, rule)
    # the open response
    rx = lx + lw + 24
    rw = c.w - rx - 40
    c.rect(rx, 116, rw, c.h - 136, white, radius=8)
    c.rect(rx, 116, rw, 8, accent, radius=4)
    no = rng.randrange(5, total)
    c.text(rx + 28, 140, ui(rng, k, ["第 {n} 份回复，共 {t} 份"], ["Response {n} of {t}"]).format(n=no, t=total), 13, grey, "chrome")
    c.text_right(rx + rw - 28, 140, ui(rng, k, ["提交于 6月2日 20:14"], ["Submitted 2 Jun, 20:14"]), 12, grey, "time")
    none = ui(rng, k, ["（未填写）"], ["(no answer)"])
    phone = ui(rng, k, ["1%d%d %04d %04d"], ["07%d%d %03d %04d"]) % (rng.randrange(3, 9), rng.randrange(10), rng.randrange(1000),
                                                                      rng.randrange(10000))
    questions = [(ui(rng, k, ["你的名字"], ["Your name"]), k["asker"], "sender"),
                 (ui(rng, k, ["所属舞队或摊位"], ["Your side or stall"]), mine, "meta"),
                 (ui(rng, k, ["想做什么物料？"], ["What should we design for you?"]), asked(rng, k, size=False, deadline=False), "body"),
                 (ui(rng, k, ["尺寸"], ["Size"]), k["size_text"] or none, "body" if k["size_text"] else "chrome"),
                 (ui(rng, k, ["哪天用得上？"], ["Date you need it for"]), due(k) or none, "body" if k["deadline_text"] else "chrome"),
                 (ui(rng, k, ["组委会对接人"], ["Your contact on the committee"]), d[3], "meta"),
                 (ui(rng, k, ["联系电话"], ["Phone"]), phone, "meta")]
    y = 176
    for label, value, role in questions:
        lines = wrap(c, value, 14, rw - 80)[:3]
        if y + 56 + 22 * len(lines) > c.h - 24:
            break
        c.text(rx + 28, y, label, 13, fg, "chrome", bold=True)
        c.rect(rx + 28, y + 24, rw - 56, 18 + 22 * len(lines), (250, 249, 252), radius=4, outline=rule)
        for j, ln in enumerate(lines):
            c.text(rx + 40, y + 33 + j * 22, ln, 14, fg if role != "chrome" else grey, role)
        y += 62 + 22 * len(lines)
    return c, k["truth"]


def cx_practice_memo(rng, scale, fonts):
    """The troupe's after-practice meeting recorded on a phone, its transcript open: who recorded it, the waveform and
    controls at the top, then each turn as "Name: what was said" under its time; the leader opens, dancers talk about
    shoes and fittings, the asker (her name before her words) explains and then asks for the design work, the
    designer, there too, answers. The earliest turns scroll away when the request would not fit."""
    k = content201(rng, *novel.item(rng, MEMO201))
    th = gen.THEMES[rng.choice(["white", "dark", "blue"])]
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey = th["text"], th["grey"]
    accent = rng.choice([(220, 60, 80), (240, 140, 20), (40, 150, 120)])
    d = k["decoys"]
    troupe = pick(rng, k, *TROUPE201)
    gen.status_bar(c, th, rng)
    c.text(14, 40, ui(rng, k, ["‹ 录音"], ["‹ Voice notes"]), 14, accent, "chrome")
    c.text_right(c.w - 16, 40, ui(rng, k, ["分享"], ["Share"]), 14, accent, "chrome")
    title = pick(rng, k, ["周三排练后小会", "{t} 六月碰头"], ["After Wednesday's practice", "{t} June get-together"]).format(t=troupe)
    c.text(16, 68, fit(c, title, 21, c.w - 32), 21, fg, "meta", bold=True)
    c.text(16, 100, ui(rng, k, ["6月4日 21:40 · 18:52 · 排练厅"], ["4 Jun 21:40 · 18:52 · practice hall"]), 12, grey, "time")
    c.text(16, 120, ui(rng, k, ["录音人：{n}"], ["Recorded by {n}"]).format(n=d[5]), 12, grey, "meta")
    # the waveform, played up to the request
    top = 146
    for i in range(58):
        hgt = 4 + 30 * abs(((i * 6151) % 89) / 89 - 0.5) * 2
        c.rect(18 + i * 6, top + 22 - hgt / 2, 3, hgt, accent if i < 30 else mix(th["bg"], fg, 0.25), radius=1)
    c.rect(18 + 30 * 6, top, 2, 44, fg)
    c.text(16, top + 50, "09:12", 11, grey, "time")
    c.text_right(c.w - 16, top + 50, "18:52", 11, grey, "time")
    c.circle(c.w / 2 - 20, top + 46, 40, accent)
    c.rect(c.w / 2 - 6, top + 58, 4, 16, (255, 255, 255))
    c.rect(c.w / 2 + 3, top + 58, 4, 16, (255, 255, 255))
    c.text(c.w / 2 - 88, top + 56, "−10", 14, fg, "chrome")
    c.text(c.w / 2 + 58, top + 56, "+10", 14, fg, "chrome")
    c.rect(0, top + 98, c.w, 1, th["rule"])
    c.text(16, top + 110, ui(rng, k, ["文字稿"], ["Transcript"]), 14, fg, "chrome", bold=True)
    colon = "：" if not k["english"] else ": "
    context = pick(rng, k, ["我说个事，下个月的活儿排得满满的，我们手上能拿出去的东西太旧了。", "还有一件，上回演出完好多人来问我们是哪个队的。"],
                   ["One thing from me: next month is packed and what we've got to show people is tired.",
                    "Quick one. After the last show loads of people asked who we were."])
    turns = [(d[1], "00:05", pick(rng, k, ["好，先别走，五分钟说完。先说周六的场地。", "趁大家都在，先把下个月的演出过一遍。"],
                                  ["Right, don't go yet, five minutes. Saturday's venue first.",
                                   "While everyone's here, let's run through next month's bookings."]), "meta"),
             (d[2], "02:31", pick(rng, k, CHATTER201, EN_CHATTER201), "meta"),
             (d[4], "05:48", pick(rng, k, ["{n}那边的裙子周日能改好，大家记得去试。", "新来的{n}还缺一双舞鞋。"],
                                  ["{n} will have the skirts altered by Sunday, go and try them on.",
                                   "{n}, who's just joined, still needs dance shoes."]).format(n=d[3]), "meta"),
             (k["asker"], "08:57", context, "meta"),
             (d[1], "09:06", pick(rng, k, ["嗯，你说。", "那你想要什么？"], ["Go on.", "What are you after?"]), "meta"),
             (k["asker"], "09:12", asked(rng, k, joined=True), "body"),
             (d[0], "09:50", pick(rng, k, ACKS201, EN_ACKS201), "meta"),
             (d[1], "10:14", pick(rng, k, ["好，就这么办。最后说一下乐手的事。", "行。下一件，篝火那晚谁开车。"],
                                  ["Good, that's that. Last thing, the musicians.", "Right. Next, who's driving on the bonfire night."]), "meta"),
             (others201(rng, k, 1)[0], "10:40", pick(rng, k, ["我能开车，坐得下四个人。", "乐手那边我去问。"],
                                                     ["I can drive, room for four.", "I'll ask the band."]), "meta")]
    lit = mix(th["bg"], accent, 0.14)

    def show(c, turns, y):
        for who, at, text, role in turns:
            head = who + colon
            if role == "body":
                end = spoken(Canvas(c.w, 3000, 1, th["bg"], fonts), 16, y + 18, head, text, 15, fg, "sender", role, c.w - 32)
                c.rect(8, y - 6, c.w - 16, end - y + 8, lit, radius=8)
            c.text(16, y, at, 11, grey, "time")
            y = spoken(c, 16, y + 18, head, text, 15, fg, "sender" if who == k["asker"] else "meta", role, c.w - 32) + 12
        return y

    start, bottom = top + 144, c.h - 70
    while show(Canvas(c.w, 3000, 1, th["bg"], fonts), turns, start) > bottom and turns[-1][3] != "body":
        turns.pop(0 if turns[0][0] != k["asker"] else -1)
    show(c, turns, start)
    c.rect(0, c.h - 60, c.w, 60, th["bar"])
    c.rect(0, c.h - 60, c.w, 1, th["rule"])
    for i, b in enumerate(ui(rng, k, [["复制文字", "导出", "删除"]], [["Copy text", "Export", "Delete"]])):
        c.text(30 + i * 130, c.h - 40, b, 13, accent if i < 2 else (200, 60, 60), "chrome")
    return c, k["truth"]


def cx_committee_tasks(rng, scale, fonts):
    """The festival committee's tasks in a project tool's list view, grouped by section: each row's task, who raised
    it, who has it and when it is due; the asker's row, selected, opens to show her request under its title, with the
    size in it and the date in its due cell; the project's owner and who else is viewing at the top."""
    k = content201(rng, *novel.item(rng, TASK201), no_size=0.15, no_deadline=0.1)
    c = Canvas(1380, 800, scale, (255, 255, 255), fonts)
    fg, grey, rule = (30, 31, 36), (110, 112, 120), (230, 231, 235)
    accent = rng.choice([(240, 106, 106), (79, 70, 229), (14, 130, 110)])
    white = (255, 255, 255)
    d = k["decoys"]
    fest = pick(rng, k, *FESTIVAL201)
    side = (38, 40, 46)
    c.rect(0, 0, 230, c.h, side)
    c.text(22, 20, ui(rng, k, ["筹备组"], ["Committee"]), 16, white, "chrome", bold=True)
    for i, p in enumerate(ui(rng, k, [["我的任务", "收件箱", "民俗节 2025", "舞队联络", "赞助", "志愿者"]],
                             [["My tasks", "Inbox", "Festival 2025", "Sides liaison", "Sponsors", "Stewards"]])):
        if i == 2:
            c.rect(8, 66 + i * 38, 214, 32, (64, 66, 74), radius=6)
        c.circle(24, 76 + i * 38, 10, accent if i == 2 else (120, 124, 132))
        c.text(44, 72 + i * 38, p, 13, (228, 230, 234), "chrome", bold=i == 2)
    x = 260
    c.text(x, 20, fit(c, fest, 20, 600), 20, fg, "chrome", bold=True)
    c.text(x, 52, ui(rng, k, ["所有者：{n}"], ["Owner: {n}"]).format(n=d[4]), 12, grey, "meta")
    c.text_right(c.w - 30, 24, ui(rng, k, ["{n} 正在查看"], ["{n} is viewing"]).format(n=d[5]), 12, grey, "meta")
    views = ui(rng, k, [["列表", "看板", "时间线", "日历"]], [["List", "Board", "Timeline", "Calendar"]])
    vx = x
    for i, v in enumerate(views):
        c.text(vx, 82, v, 13, fg if i == 0 else grey, "chrome", bold=i == 0)
        if i == 0:
            c.rect(vx, 104, c.width(v, 13, True), 2, fg)
        vx += c.width(v, 13, True) + 36
    c.rect(x, 106, c.w - x, 1, rule)
    heads = ui(rng, k, [["任务", "提出人", "负责人", "截止", "状态"]], [["Task", "Raised by", "Assignee", "Due", "Status"]])
    xs = [x + 24, x + 500, x + 680, x + 860, x + 1010]
    for xx, h in zip(xs, heads):
        c.text(xx, 122, h, 12, grey, "chrome", bold=True)
    c.rect(x, 146, c.w - x, 1, rule)
    more = others201(rng, k, 4)
    states = ui(rng, k, [("进行中", "待开始", "已完成")], [("Doing", "To do", "Done")])
    dates = ui(rng, k, [["6月9日", "6月12日", "6月6日", "6月15日", "6月11日", "6月8日", "6月13日"]],
               [["9 Jun", "12 Jun", "6 Jun", "15 Jun", "11 Jun", "8 Jun", "13 Jun"]])
    stage = [(pick(rng, k, ["搭大戏台，确认电源", "请音响师傅"], ["Put up the main stage, check power", "Book the sound man"]), d[1], more[0], 0),
             (pick(rng, k, ["排各舞队出场顺序"], ["Draw up the running order"]), d[3], d[1], 1)]
    mine = (capital(k["deliverable"]), k["asker"], d[0] if rng.random() < 0.7 else None, 1)
    publicity = [mine, (pick(rng, k, ["公众号推文：舞队介绍"], ["Newsletter: meet the sides"]), d[2], more[1], 0),
                 (pick(rng, k, ["联系本地电台做访谈"], ["Ring the local radio about an interview"]), more[3], d[2], 1)]
    rng.shuffle(publicity)
    camp = [(pick(rng, k, ["租帐篷和桌椅"], ["Hire the marquee and tables"]), d[5], d[3], 2),
            (pick(rng, k, ["联系卫生站，备急救箱"], ["First aid cover and kit"]), more[2], d[2], 1),
            (pick(rng, k, ["排志愿者班次"], ["Stewards' shifts"]), d[4], more[3], 0)]
    sections = ui(rng, k, [("舞台", "宣传", "后勤")], [("Stage", "Publicity", "On the ground")])
    colours = [(255, 236, 179), (220, 232, 255), (214, 245, 222)]
    y = 160
    n = 0
    for sec, rows in zip(sections, (stage, publicity, camp)):
        poly(c, [(x + 10, y + 5), (x + 22, y + 5), (x + 16, y + 13)], fg)  # the section is open
        c.text(x + 30, y, sec, 14, fg, "chrome", bold=True)
        c.text(x + 40 + c.width(sec, 14, True), y + 1, str(len(rows)), 12, grey, "chrome")
        y += 34
        for title, raised, owner, state in rows:
            sel = title == mine[0] and raised == k["asker"]
            desc = wrap(c, asked(rng, k, deadline=False), 13, xs[1] - xs[0] - 60) if sel else []
            when = wrap(c, dash(due(k)), 13, xs[4] - xs[3] - 16) if sel else [dates[n % len(dates)]]
            h = 42 + max(22 * len(desc) + 4, 20 * (len(when) - 1))
            if sel:
                c.rect(x, y - 10, c.w - x, h, mix(white, accent, 0.08))
                c.rect(x, y - 10, 3, h, accent)
            else:
                n += 1
            c.draw.ellipse([c.px(xs[0]), c.px(y + 1), c.px(xs[0] + 16), c.px(y + 17)], outline=grey,
                           fill=(60, 170, 100) if state == 2 else None)
            c.text(xs[0] + 28, y, fit(c, title, 14, xs[1] - xs[0] - 60), 14, fg, "meta", bold=sel)
            for j, ln in enumerate(desc):
                c.text(xs[0] + 28, y + 26 + j * 22, ln, 13, fg, "body")
            face(c, xs[1], y - 2, 22, raised)
            c.text(xs[1] + 30, y, fit(c, raised, 13, xs[2] - xs[1] - 40), 13, fg, "sender" if sel else "meta")
            if owner:
                face(c, xs[2], y - 2, 22, owner)
                c.text(xs[2] + 30, y, fit(c, owner, 13, xs[3] - xs[2] - 40), 13, fg, "meta")
            else:
                c.text(xs[2], y, ui(rng, k, ["未分配"], ["Unassigned"]), 13, grey, "chrome")
            for j, ln in enumerate(when):
                c.text(xs[3], y + j * 20, ln, 13, fg if sel else grey, "body" if sel else "time")
            chip(c, xs[4], y - 4, states[state], 11, fg, colours[state], "chrome")
            y += h
            c.rect(x, y - 10, c.w - x, 1, rule)
        y += 14
    c.text(x + 10, y, ui(rng, k, ["+ 添加任务"], ["+ Add task"]), 13, grey, "chrome")
    return c, k["truth"]


def cx_studio_whiteboard(rng, scale, fonts):
    """The rehearsal studio's whiteboard, photographed: the week's practices written up in marker with who leads them,
    a formation drawn in circles and arrows, a note telling everyone about the shoes, a lined card taped on with the
    request to the designer, signed by the asker under it, and last year's flyer under a magnet when there is room."""
    k = content201(rng, *novel.item(rng, BOARD201), no_size=0.15)
    wall = rng.choice([(214, 206, 190), (196, 204, 210), (222, 214, 200)])
    c = Canvas(1040, 780, scale, wall, fonts)
    d = k["decoys"]
    c.rect(30, 34, 980, 640, (168, 170, 174))
    c.rect(40, 44, 960, 620, (248, 249, 250))
    c.rect(40, 664, 960, 16, (150, 152, 156))  # the pen tray
    blue, red, black = (30, 60, 170), (190, 40, 40), (36, 36, 40)
    for i in range(12):  # old marker not quite wiped off
        gw = rng.uniform(40, 160)
        c.rect(rng.uniform(60, 980 - gw), rng.uniform(60, 640), gw, 2, (232, 234, 238))
    # the week
    head = ui(rng, k, ["本周排练"], ["THIS WEEK"])
    pen_text(c, MARKER201, 70, 66, head, 26, blue, "chrome")
    week = [ui(rng, k, ["周三 19:30 基本功 — {n}"], ["Wed 7:30 basics - {n}"]).format(n=d[1]),
            ui(rng, k, ["周六 14:00 全队合排"], ["Sat 2pm whole side"]),
            ui(rng, k, ["周日 上午 新人班 — {n}"], ["Sun am beginners - {n}"]).format(n=d[2])]
    y = 116
    for ln in week:
        pen_text(c, MARKER201, 74, y, ln, 20, black, "meta")
        y += 40
    # the formation: two lines of three, each dancer's path to her next place
    fx, fy = 110, 300
    pen_text(c, MARKER201, fx - 30, fy - 20, ui(rng, k, ["第二段 队形"], ["Second figure"]), 18, red, "chrome")
    width = max(1, c.px(2))
    for i in range(6):
        px, py = fx + (i % 3) * 110, fy + 30 + (i // 3) * 120
        c.draw.ellipse([c.px(px), c.px(py), c.px(px + 44), c.px(py + 44)], outline=blue, width=width)
        pen_text(c, MARKER201, px + 14, py + 8, "ABCDEF"[i], 18, blue, "chrome")
        if i < 3:  # the top line crosses down, the bottom line up
            line(c, [(px + 30, py + 50), (px + 80, py + 106)], red, 2)
            line(c, [(px + 80, py + 106), (px + 68, py + 102)], red, 2)
            line(c, [(px + 80, py + 106), (px + 78, py + 94)], red, 2)
    # the shoes
    pen_text(c, MARKER201, 520, 70, ui(rng, k, ["舞鞋放回鞋柜！—{n}"], ["Shoes back in the cupboard! - {n}"]).format(n=d[4]), 18, red, "meta")
    # the card, taped on, as long as its writing
    text = in_pen(c, HAND201, wrap, asked(rng, k, joined=True), 19, 396)
    cx, cy, cw = 520, 140, 440
    ch = min(500, 58 + 34 * len(text) + 110)
    c.rect(cx + 4, cy + 5, cw, ch, (214, 214, 216))
    c.rect(cx, cy, cw, ch, (253, 252, 244))
    c.rect(cx, cy + 46, cw, 2, (230, 120, 120))
    for j in range(int((ch - 92) // 34) + 1):
        c.rect(cx, cy + 88 + j * 34, cw, 1, (190, 206, 232))
    c.rect(cx + cw / 2 - 40, cy - 12, 80, 26, (236, 222, 170))  # masking tape
    pen = rng.choice([(30, 50, 140), (36, 36, 40)])
    pen_text(c, HAND201, cx + 20, cy + 12, pick(rng, k, ["给 {n}（设计）："], ["For {n} (design):"]).format(n=d[0]), 18, pen, "meta")
    y = cy + 58
    for ln in text:
        pen_text(c, HAND201, cx + 22, y, ln, 19, pen, "body")
        y += 34
    pen_text(c, HAND201, cx + 22, y, pick(rng, k, ["多谢！"], ["Thank you!"]), 18, pen, "meta")
    sign = pick(rng, k, ["—— "], ["— "]) + k["asker"]
    pen_text(c, HAND201, cx + cw - 30 - in_pen(c, HAND201, lambda c: c.width(sign, 19)), y + 38, sign, 19, pen, "sender")
    # a flyer from last year under a magnet, beside the card
    if cy + ch + 20 < 560:
        fy2 = cy + ch + 30
        c.rect(cx + 30, fy2, 180, 640 - fy2, (250, 240, 226))
        snapshot(c, rng, cx + 40, fy2 + 10, 160, min(100, 620 - fy2 - 20), 0)
        c.circle(cx + 110, fy2 - 8, 18, (220, 60, 60))
        if fy2 + 150 < 630:
            c.text(cx + 44, fy2 + 122, fit(c, pick(rng, k, *FESTIVAL201), 13, 150), 13, (60, 40, 40), "meta", bold=True)
        pen_text(c, MARKER201, cx + 240, fy2 + 20, ui(rng, k, ["去年的，参考"], ["last year's, for reference"]), 16, blue, "meta")
    # the markers and the eraser in the tray
    for i, col in enumerate((blue, red, black)):
        c.rect(120 + i * 70, 664, 56, 10, col, radius=4)
    c.rect(400, 656, 90, 20, (60, 60, 66), radius=3)
    photographed(c, rng)
    return c, k["truth"]


def cx_planning_invite(rng, scale, fonts):
    """A calendar's page for the festival's planning meeting: the title, when and where, "invited you" with the asker's
    name as its organiser, the answer buttons, the guests with theirs, and the description holding the request (the
    meeting's own time is not the deadline); the month down the left and the day's other events with their people."""
    k = content201(rng, *novel.item(rng, INVITE201))
    c = Canvas(1240, 700, scale, (255, 255, 255), fonts)
    fg, grey, rule = (32, 33, 36), (95, 99, 104), (226, 228, 232)
    accent = rng.choice([(11, 87, 208), (0, 130, 90), (180, 60, 110)])
    d = k["decoys"]
    me = d[0]
    c.rect(0, 0, c.w, 60, (255, 255, 255))
    c.rect(0, 60, c.w, 1, rule)
    c.rect(20, 16, 28, 28, accent, radius=6)
    c.text(30, 22, "17", 11, (255, 255, 255), "chrome", bold=True)
    c.text(60, 18, ui(rng, k, ["日历"], ["Calendar"]), 19, fg, "chrome")
    face(c, c.w - 48, 14, 32, me)
    c.text_right(c.w - 58, 21, me, 13, grey, "meta")
    # the month
    c.text(24, 84, ui(rng, k, ["2025年6月"], ["June 2025"]), 14, fg, "chrome", bold=True)
    for i, wd in enumerate(ui(rng, k, [["一", "二", "三", "四", "五", "六", "日"]], [["M", "T", "W", "T", "F", "S", "S"]])):
        c.text(28 + i * 30, 116, wd, 11, grey, "chrome")
    for n in range(30):
        col, row = (n + 6) % 7, (n + 6) // 7  # the first of June 2025 is a Sunday
        xx, yy = 24 + col * 30, 140 + row * 28
        if n + 1 == 5:
            c.circle(xx, yy - 4, 24, accent)
        c.text(xx + (6 if n < 9 else 3), yy, str(n + 1), 11, (255, 255, 255) if n + 1 == 5 else fg, "chrome")
    c.text(24, 330, ui(rng, k, ["我的日历"], ["My calendars"]), 13, fg, "chrome", bold=True)
    for i, cal in enumerate(ui(rng, k, [["民俗节筹备", "舞队排练", "个人", "节假日"]], [["Festival", "Practice nights", "Personal", "Holidays"]])):
        c.rect(26, 362 + i * 30, 14, 14, [accent, (230, 124, 40), (120, 120, 130), (60, 160, 90)][i], radius=3)
        c.text(50, 360 + i * 30, cal, 13, fg, "chrome")
    # the event
    x = 290
    w = 600
    c.rect(x - 20, 80, 1, c.h - 100, rule)
    title = pick(rng, k, ["民俗节宣传碰头会", "筹备组周会"], ["Festival publicity huddle", "Committee weekly"])
    c.rect(x, 86, 16, 16, accent, radius=4)
    c.text(x + 30, 80, title, 22, fg, "meta", bold=True)
    c.text(x + 30, 116, ui(rng, k, ["6月5日 星期四 · 19:30 – 20:30"], ["Thursday, 5 June · 7:30 – 8:30 PM"]), 13, grey, "time")
    c.text(x + 30, 138, pick(rng, k, ["镇礼堂二楼小会议室", "线上会议"], ["Village hall, back room", "Video call"]), 13, grey, "meta")
    y = 178
    face(c, x, y - 4, 30, k["asker"])
    invited = ui(rng, k, ["{n} 邀请你参加"], ["{n} invited you"]).format(n=k["asker"])
    named(c, x + 40, y + 2, invited, k["asker"], 14, fg, "meta", bold=True)
    y += 40
    bx = x + 40
    for i, b in enumerate(ui(rng, k, [["参加", "待定", "不参加"]], [["Yes", "Maybe", "No"]])):
        bw = c.width(b, 13) + 30
        c.rect(bx, y, bw, 30, accent if i == 0 else (255, 255, 255), radius=15, outline=None if i == 0 else rule)
        c.text(bx + 15, y + 6, b, 13, (255, 255, 255) if i == 0 else fg, "chrome")
        bx += bw + 10
    y += 52
    c.rect(x, y, w, 1, rule)
    y += 18
    c.text(x, y, ui(rng, k, ["说明"], ["Description"]), 13, grey, "chrome", bold=True)
    y += 26
    context = pick(rng, k, ["会上主要定一下宣传物料。提前说一下我这边的需要：", "周四碰头前，先把我这块写下来："],
                   ["Mostly to agree the publicity things. Ahead of it, here's what I need:",
                    "Before we meet on Thursday, my bit in writing:"])
    y = lines_at(c, x, y, context, 14, fg, "meta", w, 1.6) + 2
    y = lines_at(c, x, y, asked(rng, k, joined=rng.random() < 0.5), 14, fg, "body", w, 1.6) + 10
    y = lines_at(c, x, y, pick(rng, k, ["其他议程：{n}讲一下赞助进度。"], ["Also: {n} on where sponsorship has got to."]).format(n=d[3]), 14, fg,
                 "meta", w, 1.6) + 12
    c.rect(x, y, 250, 44, (248, 249, 250), radius=6, outline=rule)
    c.rect(x + 12, y + 10, 18, 24, (52, 120, 220), radius=3)
    c.text(x + 40, y + 5, ui(rng, k, ["上次的物料清单.docx"], ["last-time-print-list.docx"]), 12, fg, "meta")
    c.text(x + 40, y + 23, ui(rng, k, ["来自 {n} 的云盘"], ["from {n}'s drive"]).format(n=k["asker"]), 11, grey, "meta")
    y += 64
    c.text(x, y, ui(rng, k, ["提醒：提前 20 分钟"], ["Reminder: 20 minutes before"]), 12, grey, "chrome")
    c.text(x, y + 22, ui(rng, k, ["邀请对象可以：邀请他人、查看邀请对象列表"], ["Guests can: invite others, see the guest list"]), 12, grey,
           "chrome")
    # the guests
    gx = x + w + 40
    gw = c.w - gx - 30
    c.rect(gx - 20, 80, 1, c.h - 100, rule)
    guests = [(k["asker"], ui(rng, k, ["组织者"], ["Organiser"])), (d[1], ui(rng, k, ["参加"], ["Going"])),
              (d[2], ui(rng, k, ["待定"], ["Maybe"])), (d[3], ui(rng, k, ["参加"], ["Going"])),
              (me, ui(rng, k, ["未回复"], ["Awaiting"]))]
    c.text(gx, 84, ui(rng, k, ["{n} 位邀请对象"], ["{n} guests"]).format(n=len(guests)), 14, fg, "chrome", bold=True)
    y = 120
    for who, state in guests:
        face(c, gx, y, 30, who)
        c.text(gx + 40, y + 1, fit(c, who, 13, gw - 40), 13, fg, "meta")
        c.text(gx + 40, y + 19, state, 11, grey, "chrome")
        y += 48
    y += 20
    c.rect(gx, y, gw, 1, rule)
    y += 18
    c.text(gx, y, ui(rng, k, ["当天其他安排"], ["Also that day"]), 13, fg, "chrome", bold=True)
    y += 30
    later = [(ui(rng, k, ["10:00 赞助商回电"], ["10:00 Sponsor call back"]), d[4]),
             (ui(rng, k, ["16:00 看场地"], ["16:00 Walk the meadow"]), d[5])]
    for what, who in later:
        c.rect(gx, y, 4, 40, mix(accent, (255, 255, 255), 0.4))
        c.text(gx + 14, y, fit(c, what, 13, gw - 14), 13, fg, "meta")
        c.text(gx + 14, y + 20, fit(c, ui(rng, k, ["与 {n}"], ["with {n}"]).format(n=who), 12, gw - 14), 12, grey, "meta")
        y += 56
    return c, k["truth"]


def cx_album_share(rng, scale, fonts):
    """Last year's festival photos in a shared album on the web: the asker's "shared an album with you" across the top
    with her note holding the request, the photos below with their photographer's credit, the people in the album
    and its activity down the right (who added photos, who commented); the designer signed in at the top."""
    k = content201(rng, *novel.item(rng, ALBUM201))
    c = Canvas(1320, 840, scale, (255, 255, 255), fonts)
    fg, grey, rule = (32, 33, 36), (95, 99, 104), (226, 228, 232)
    accent = rng.choice([(26, 115, 232), (200, 70, 50), (20, 130, 110)])
    d = k["decoys"]
    me = d[0]
    fest = pick(rng, k, *FESTIVAL201)
    c.rect(0, 0, c.w, 60, (255, 255, 255))
    c.rect(0, 60, c.w, 1, rule)
    for i, col in enumerate([(234, 67, 53), (251, 188, 5), (52, 168, 83), (66, 133, 244)]):
        c.circle(20 + (i % 2) * 14, 16 + (i // 2) * 14, 14, col)
    c.text(60, 18, ui(rng, k, ["相册"], ["Photos"]), 19, fg, "chrome")
    c.rect(260, 12, 520, 36, (241, 243, 244), radius=18)
    c.text(284, 20, ui(rng, k, ["搜索照片"], ["Search your photos"]), 13, grey, "chrome")
    face(c, c.w - 48, 14, 32, me)
    c.text_right(c.w - 58, 21, me, 13, grey, "meta")
    x = 40
    rx = c.w - 320
    w = rx - x - 30
    # the share
    note = asked(rng, k, joined=rng.random() < 0.6)
    nlines = wrap(c, note, 14, w - 124)
    bh = 96 + 22 * len(nlines)
    y = 80
    c.rect(x, y, w, bh, mix((255, 255, 255), accent, 0.06), radius=10, outline=mix(rule, accent, 0.3))
    face(c, x + 20, y + 18, 40, k["asker"])
    verb = ui(rng, k, ["{n} 共享给你一个相册"], ["{n} shared an album with you"]).format(n=k["asker"])
    named(c, x + 74, y + 18, fit(c, verb, 15, w - 220), k["asker"], 15, fg, "meta", bold=True)
    c.text_right(x + w - 20, y + 20, ui(rng, k, ["昨天 22:16"], ["Yesterday 10:16 PM"]), 12, grey, "time")
    c.text(x + 74, y + 42, ui(rng, k, ["附言："], ["Message:"]), 12, grey, "chrome")
    yy = y + 64
    c.rect(x + 74, yy - 4, 3, 22 * len(nlines) + 6, mix(rule, accent, 0.5))
    for ln in nlines:
        c.text(x + 88, yy, ln, 14, fg, "body")
        yy += 22
    y += bh + 24
    album = pick(rng, k, ["{f} · 现场", "去年{f}的照片"], ["{f} - on the day", "{f} last year"]).format(f=fest)
    c.text(x, y, fit(c, album, 22, w), 22, fg, "meta", bold=True)
    count = rng.randrange(60, 400)
    c.text(x, y + 36, ui(rng, k, ["{n} 张照片 · 摄影：{p}"], ["{n} photos · photographs by {p}"]).format(n=count, p=d[3]), 13, grey,
           "meta")
    y += 72
    tile = (w - 3 * 10) / 4
    tile_h = tile * 0.72
    kinds = [rng.randrange(3) for _ in range(12)]
    for i, kind in enumerate(kinds):
        tx, ty = x + (i % 4) * (tile + 10), y + (i // 4) * (tile_h + 10)
        if ty + tile_h > c.h - 10:
            break
        snapshot(c, rng, tx, ty, tile, tile_h, kind)
    # the people and the activity
    c.rect(rx, 61, c.w - rx, c.h - 61, (248, 249, 250))
    c.rect(rx, 61, 1, c.h - 61, rule)
    sx, sw = rx + 24, c.w - rx - 48
    c.text(sx, 84, ui(rng, k, ["成员"], ["People"]), 14, fg, "chrome", bold=True)
    people = [(k["asker"], ui(rng, k, ["所有者"], ["Owner"])), (d[3], ui(rng, k, ["可添加"], ["Can add"])),
              (d[1], ui(rng, k, ["可添加"], ["Can add"])), (me, ui(rng, k, ["你"], ["You"]))]
    y = 116
    for who, right in people:
        face(c, sx, y, 28, who)
        c.text(sx + 38, y + 5, fit(c, who, 13, sw - 100), 13, fg, "meta")
        c.text_right(sx + sw, y + 6, right, 12, grey, "chrome")
        y += 42
    y += 14
    c.rect(sx, y, sw, 1, rule)
    y += 18
    c.text(sx, y, ui(rng, k, ["动态"], ["Activity"]), 14, fg, "chrome", bold=True)
    y += 34
    log = [(d[1], ui(rng, k, ["添加了 {n} 张照片"], ["added {n} photos"]).format(n=rng.randrange(8, 40)), ui(rng, k, ["昨天"], ["Yesterday"])),
           (d[2], ui(rng, k, ["评论："], ["commented: "]) + pick(rng, k, ["“转圈那张裙子拍得真好”"], ["\"the one mid-spin is gorgeous\""]),
            ui(rng, k, ["6月1日"], ["1 Jun"])),
           (d[5], ui(rng, k, ["赞了 4 张照片"], ["liked 4 photos"]), ui(rng, k, ["5月30日"], ["30 May"]))]
    for who, what, when in log:
        face(c, sx, y, 26, who)
        yy = lines_at(c, sx + 36, y + 2, "%s %s" % (who, what), 13, fg, "meta", sw - 40)
        c.text(sx + 36, yy, when, 11, grey, "time")
        y = yy + 28
    return c, k["truth"]


LOOKS201 = {name[3:]: f for name, f in globals().items() if name.startswith("cx_")}


if __name__ == "__main__":
    novel.main_of(LOOKS201, "novel201.")
