#!/usr/bin/python3 -B
"""A hundred-and-eighty-fifth group of screens, all from pigeon racing clubs and lofts (a
racing club's members' group chat on a phone with a liberation notice and a
photo of a bird in it, the club secretary's mail in a browser's webmail
forwarding the federation's mail under her own note, a one-loft race's admin
system on its design requests with one request open in a drawer and a toast,
a fanciers' forum thread in the old style with each poster's profile down the
side, the basketing sheet on a clipboard photographed on the clubhouse table
with a handwritten card and the race clock beside it, a committee meeting's
recording on a tablet with its transcript by speaker, a design request form's
responses open on one fancier's answers, the club's pedigree program on a
desktop with notifications stacked over its corner), with names,
deliverables, asks, sizes, deadlines, labels and chatter of their own.

For evaluation only: these looks and this vocabulary are never trained or
tuned on, so the score on them is a check of how far the engine reads screens
it was not fitted to. Keep this file out of every training command; score
the set once.

  /usr/bin/python3 -B novel185.py --out DIR [--seed novel185] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel185.<look>", held out), so score.py reads the set
unchanged.
"""

import gen
import novel
from draw import Canvas
from novel import asked, capital, chip, dash, due, face, lines_at, mix, pick, wrap
from novel5 import fit, timeline, ui
from novel16 import chat_end, chat_feed, face_rows, in_pen, named, pen_text, photographed
from novel118 import spoken
from novel130 import hide_under

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

COMMON185 = "杨徐孙韩唐冯"
RARE185 = "寿计"
GIVEN185 = ["归鸿", "翎远", "羽航", "翔归", "鸿程", "迅翎", "翮远", "程羽", "羽辰", "翥云", "归雁", "远翥", "翎秀", "归晴", "飞棠"]
EN_FIRST185 = ["Achiel", "Odiel", "Gerolf", "Wannes", "Lieven", "Griet", "Veerle", "Mieke", "Godelieve", "Jozefien", "Bavo",
               "Anneleen"]
EN_LAST185 = ["Claeys", "Verbeke", "Desmet", "Goossens", "Vandeput", "Dewulf", "Vanhee", "Roelandt", "Beernaert", "Loftus",
              "Verschoot", "Meulemans"]
PINYIN185 = ["Yang Guihong", "Xu Lingyuan", "Sun Yuhang", "Han Xianggui", "Tang Hongcheng", "Feng Xunling"]

ASKS185 = ["想劳烦设计给鸽会做个{d}", "{d}能否劳烦设计出一版", "鸽友们商量着要个{d}，麻烦了", "请设计帮我们排一个{d}"]
EN_ASKS185 = ["Could design knock up a {d} for the club?", "We're after a {d}, if design has a spare evening",
              "Would design be able to do us a {d}?", "The fanciers would love a {d}"]
# banners and boards at the clubhouse are measured large, the transporter along its sides, labels and cards small,
# loft boards long and low, pennants by the hoist, handbooks as pages, posts in pixels
LARGE185 = ([("宽5.4米 高1.6米", "5.4m×1.6m"), ("265×85厘米", "265cm×85cm"), ("3600×1100mm", "3600mm×1100mm"), ("B1 竖贴", "B1")],
            [("5.4 m wide by 1.6 m tall", "5.4m×1.6m"), ("265 x 85 cm", "265cm×85cm"), ("3600 x 1100 mm", "3600mm×1100mm"),
             ("B1, tall way up", "B1")])
TRUCK185 = ([("长7.2米 高2.1米", "7.2m×2.1m"), ("6800×1900毫米", "6800mm×1900mm")],
            [("7.2 m long by 2.1 m high", "7.2m×2.1m"), ("6800 x 1900 mm", "6800mm×1900mm")])
SMALL185 = ([("64×40毫米", "64mm×40mm"), ("A7 卡纸双面", "A7"), ("11×7cm", "11cm×7cm"), ("92×46毫米", "92mm×46mm")],
            [("64 x 40 mm", "64mm×40mm"), ("A7 on card, front and back", "A7"), ("11 by 7 cm", "11cm×7cm")])
PLATE185 = ([("1200×300毫米", "1200mm×300mm"), ("宽80厘米 高25厘米", "80cm×25cm")],
            [("1200 x 300 mm", "1200mm×300mm"), ("80 cm by 25 cm", "80cm×25cm")])
FLAG185 = ([("150×90厘米", "150cm×90cm"), ("宽1.3米 高0.9米", "1.3m×0.9m")], [("150 x 90 cm", "150cm×90cm"), ("1.3 m by 0.9 m", "1.3m×0.9m")])
PAGE185 = ([("A5 骑马钉 32页", "A5"), ("216×292毫米", "216mm×292mm"), ("A4 折成两折", "A4")],
           [("A5, stapled, 32pp", "A5"), ("216 x 292 mm", "216mm×292mm"), ("A4, folded down the middle", "A4")])
SCREEN185 = ([("1080*1620 竖图", "1080×1620"), ("1200*1580", "1200×1580"), ("1350*1060 横图", "1350×1060")],
             [("1080 x 1620 px", "1080×1620"), ("1200 by 1580", "1200×1580"), ("1350 x 1060, landscape", "1350×1060")])
# what each look's asker is most likely to want, each with the sizes it is measured in
CHAT185 = [(("周赛成绩长图", "周赛成绩"), ("weekly race result graphic", "race result graphic"), [SCREEN185]),
           (("训放日程海报", "训放日程"), ("training toss timetable poster", "toss timetable"), [LARGE185, SCREEN185]),
           (("集鸽站指示牌", "集鸽站指示牌"), ("basketing station sign", "basketing station sign"), [LARGE185, PLATE185])]
# the federation's mail each is forwarded under: its subject and what it says
MAIL185 = [(("授奖会舞台侧墙", "舞台侧墙"), ("prize presentation stage wall", "stage wall"), [LARGE185],
            ("年度授奖会安排", "Prize presentation arrangements"),
            ("各会员俱乐部：今年的年度授奖会仍在市体育馆举行，舞台两侧各留一面墙给获奖俱乐部布置，画面请提前报会务组审核。联合会秘书处",
             "Dear club secretaries, this year's prize presentation is at the Civic Hall again. The walls either side of the stage "
             "are kept for the winning clubs to dress; please send your artwork to the office to be checked first. Federation office")),
           (("司放车车身画面", "司放车车身"), ("set of transporter side panels", "transporter side panels"), [TRUCK185],
            ("新司放车交车", "The new transporter"),
            ("各俱乐部：联合会新订的司放车即将交车，车身两侧留给承办俱乐部做画面，设计稿请先交联合会审核后再制作。联合会秘书处",
             "Dear all, the federation's new transporter is nearly ready. The club hosting it may put its own artwork along both "
             "sides; please let us approve the design before anything is made. Federation office")),
           (("竞翔规程手册", "竞翔规程手册"), ("race programme booklet", "race programme"), [PAGE185],
            ("新赛季竞翔规程", "Race rules for the new season"),
            ("各俱乐部秘书：新赛季竞翔规程已定稿（见附件），请各俱乐部自行排印会员手册，并把本会的集鸽地点和时间印在里面。联合会秘书处",
             "Club secretaries: the race rules for the new season are final (attached). Clubs are asked to print their own "
             "members' programme with their basketing place and times in it. Federation office"))]
RECORD185 = [(("公棚决赛海报", "公棚决赛海报"), ("final race day poster", "final race day poster"), [LARGE185, SCREEN185]),
             (("参赛鸽足环登记卡", "足环登记卡"), ("ring registration card", "ring registration card"), [SMALL185]),
             (("冠军鸽荣誉证书", "冠军鸽荣誉证书"), ("winning bird's certificate", "winning bird's certificate"), [PAGE185, SMALL185])]
FORUM185 = [(("鸽舍开放日传单", "鸽舍开放日"), ("open loft day leaflet", "open loft day"), [PAGE185, SMALL185]),
            (("鸽友会徽章", "鸽友会徽章"), ("members' enamel brooch", "enamel brooch"), [SMALL185]),
            (("幼鸽认购海报", "幼鸽认购"), ("young bird sale poster", "young bird sale"), [LARGE185, SCREEN185])]
PHOTO185 = [(("集鸽时间表", "集鸽时间表"), ("basketing night timetable", "basketing timetable"), [LARGE185, PAGE185]),
            (("鸽笼标签", "鸽笼标签"), ("set of race basket labels", "basket labels"), [SMALL185]),
            (("鸽粮铺价目牌", "鸽粮铺价目"), ("corn store price list", "corn store"), [LARGE185, PLATE185])]
MEMO185 = [(("年终授奖宴请柬", "授奖宴请柬"), ("end-of-season prize dinner card", "prize dinner card"), [SMALL185, PAGE185]),
           (("鸽会年册封面", "年册封面"), ("club annual cover", "club annual"), [PAGE185]),
           (("赛季积分榜长图", "赛季积分榜"), ("season averages graphic", "season averages"), [SCREEN185])]
FORM185 = [(("鸽舍门牌", "鸽舍门牌"), ("loft name board", "loft name board"), [PLATE185]),
           (("电子鸽钟操作卡", "鸽钟操作卡"), ("clock setting instructions card", "clock setting"), [SMALL185]),
           (("鸽会会旗", "鸽会会旗"), ("club pennant", "club pennant"), [FLAG185])]
TOAST185 = [(("血统书模板", "血统书模板"), ("pedigree sheet template", "pedigree sheet"), [PAGE185]),
            (("种鸽拍卖图录", "种鸽拍卖图录"), ("stock bird auction catalogue", "stock bird auction"), [PAGE185]),
            (("种鸽展示图", "种鸽展示图"), ("stock bird showcase graphic", "showcase graphic"), [SCREEN185])]

SIZE_FORMS185 = ["尺寸请做到{s}", "大小就{s}吧", "图幅落在{s}"]
EN_SIZE_FORMS185 = ["{s} for the final thing", "{s}, give or take nothing", "{s} when made up"]
DEADLINES185 = [("周五集鸽前", "周五集鸽"), ("大赛放飞前", "大赛放飞"), ("6月14日晚上八点前", "6月14日晚上八点"), ("秋季拍卖开拍前", "秋季拍卖开拍"),
                ("幼鸽上棚前", "幼鸽上棚"), ("公棚决赛前", "公棚决赛")]
EN_DEADLINES185 = [("before Friday's basketing", "Friday's basketing"), ("ahead of the Guernsey liberation", "Guernsey liberation"),
                   ("by 8 o'clock on the 14th", "8 o'clock on the 14th"), ("before the autumn auction opens", "autumn auction opens"),
                   ("before the one-loft final", "one-loft final")]
DEADLINE_FORMS185 = ["{t}弄好就成", "{t}务必备妥", "{t}送到我这儿"]
EN_DEADLINE_FORMS185 = ["{t}, all being fair", "sent over {t}", "done and boxed {t}"]
CHATTER185 = ["鸽钟电池谁换过了", "保健砂又快见底了", "棚顶那只鹰又来转了两圈", "谁家还有多的育雏巢盆", "新到的玉米有点潮"]
EN_CHATTER185 = ["Has anyone changed the clock batteries?", "We're nearly out of grit again", "That hawk was round the loft twice again",
                 "Anyone got spare nest bowls?", "The new corn's a bit damp"]
ACKS185 = ["好，把鸽子照片原图发我", "收到，周末前给个初稿", "行，我拿去年的版式改改", "没问题，获奖名单谁来核？"]
EN_ACKS185 = ["Sure, send me the bird photos full size", "Rough draft before the weekend", "I'll rework last year's layout",
              "No problem, who checks the prize list?"]


person185 = novel.person_of(EN_FIRST185, EN_LAST185, PINYIN185, ["Yang", "Han", "Tang"], RARE185, COMMON185, GIVEN185,
                            rare_share=0.02)


WORDS185 = dict(person=person185, asks=(ASKS185, EN_ASKS185), deadlines=(DEADLINES185, EN_DEADLINES185),
                size_forms=(SIZE_FORMS185, EN_SIZE_FORMS185), deadline_forms=(DEADLINE_FORMS185, EN_DEADLINE_FORMS185),
                mend=novel.as_written)


content185 = novel.content_of(WORDS185, EN_FIRST185, EN_LAST185)


def when185(rng, k):
    return ui(rng, k, ["刚刚", "6分钟前", "21:12", "昨天 20:37"], ["just now", "6 min ago", "9:12 PM", "Yesterday 8:37 PM"])


def others185(rng, k, n):
    """n more people of the screen (fanciers, convoyers, members) who are neither the asker nor a decoy."""
    return novel.others(rng, k, n, person185)


HAND185 = ("/usr/share/fonts/opentype/noto/NotoSerifCJK-Medium.ttc", 2, "/usr/share/fonts/opentype/noto/NotoSerifCJK-Medium.ttc", 2)
CLUB185 = (["东郊赛鸽协会", "青石桥信鸽俱乐部", "北坞鸽友会"], ["Haverbrook Flying Club", "Foxhollow Homing Society", "Millrace Racing Pigeon Club"])
CLUB_MAIL185 = {"东郊赛鸽协会": "dongjiao-saige.cn", "青石桥信鸽俱乐部": "qingshiqiao-xinge.cn", "北坞鸽友会": "beiwu-gehui.cn",
                "Haverbrook Flying Club": "haverbrookfc.org.uk", "Foxhollow Homing Society": "foxhollowhs.org.uk",
                "Millrace Racing Pigeon Club": "millracerpc.co.uk"}
FED185 = (["沙河信鸽联合会", "回翔赛鸽协会"], ["Wold Federation", "Fenland Marsh Combine"])
FED_MAIL185 = {"沙河信鸽联合会": "shahe-xinge.cn", "回翔赛鸽协会": "huixiang-saige.cn", "Wold Federation": "woldfed.org.uk",
               "Fenland Marsh Combine": "fenlandcombine.org.uk"}
ONELOFT185 = (["千里公棚", "翔云公棚"], ["Saltings One-Loft Race", "Kettlewick Cross One-Loft"])
POINTS185 = (["宿州", "许昌", "晋城"], ["Lerwick", "Alençon", "Fougères"])
LOFTS185 = (["檐下鸽舍", "后坡鸽舍", "枣园鸽舍"], ["Brookside Loft", "Top Lane Lofts", "Old Mill Loft"])
PLUMAGE185 = [(128, 138, 156), (160, 104, 84), (196, 182, 166), (84, 86, 96), (226, 224, 220)]


# ---------------------------------------------------------------- what the sport's pictures are drawn with

def oval(c, x, y, w, h, colour):
    c.draw.ellipse([c.px(x), c.px(y), c.px(x + w) - 1, c.px(y + h) - 1], fill=colour)


def poly(c, points, colour):
    c.draw.polygon([(c.px(x), c.px(y)) for x, y in points], fill=colour)


def pigeon(c, x, y, w, plumage):
    """A racing pigeon standing side on, facing right, in a box w wide and 0.8 w high: the tail, the body and its
    barred wing, the neck's green sheen, the head with its eye, wattle and beak, the legs with a ring on one."""
    dark = mix(plumage, (0, 0, 0), 0.3)
    poly(c, [(x, y + 0.5 * w), (x + 0.34 * w, y + 0.4 * w), (x + 0.36 * w, y + 0.6 * w), (x + 0.02 * w, y + 0.58 * w)], dark)
    oval(c, x + 0.18 * w, y + 0.3 * w, 0.58 * w, 0.38 * w, plumage)
    oval(c, x + 0.24 * w, y + 0.34 * w, 0.4 * w, 0.2 * w, mix(plumage, (255, 255, 255), 0.15))
    for i in range(2):
        c.rect(x + (0.36 + 0.1 * i) * w, y + 0.38 * w, 0.035 * w, 0.14 * w, dark)
    oval(c, x + 0.56 * w, y + 0.18 * w, 0.17 * w, 0.28 * w, mix(plumage, (70, 140, 110), 0.3))
    c.circle(x + 0.6 * w, y + 0.07 * w, 0.16 * w, plumage)
    c.circle(x + 0.69 * w, y + 0.11 * w, 0.04 * w, (230, 140, 40))
    c.circle(x + 0.74 * w, y + 0.115 * w, 0.035 * w, (240, 236, 226))
    poly(c, [(x + 0.75 * w, y + 0.135 * w), (x + 0.85 * w, y + 0.16 * w), (x + 0.75 * w, y + 0.18 * w)], (60, 56, 60))
    for lx in (0.44, 0.53):
        c.rect(x + lx * w, y + 0.66 * w, 0.03 * w, 0.13 * w, (200, 110, 110))
    c.rect(x + 0.435 * w, y + 0.72 * w, 0.045 * w, 0.035 * w, (40, 110, 200))


def race_clock(c, x, y, w, h):
    """The club's race clock on the table: a grey case, its lid's hinge, the dial with its hands, the slot for the
    rings and the printer's paper curling out."""
    c.rect(x + 6, y + 8, w, h, (60, 48, 36), radius=8)
    c.rect(x, y, w, h, (74, 78, 86), radius=8)
    c.rect(x, y + h * 0.22, w, 4, (50, 52, 58))
    c.circle(x + w * 0.08, y + h * 0.34, h * 0.52, (236, 236, 230))
    cx, cy = x + w * 0.08 + h * 0.26, y + h * 0.34 + h * 0.26
    c.draw.line([(c.px(cx), c.px(cy)), (c.px(cx + h * 0.16), c.px(cy - h * 0.1))], fill=(30, 30, 30), width=max(1, c.px(3)))
    c.draw.line([(c.px(cx), c.px(cy)), (c.px(cx - h * 0.04), c.px(cy - h * 0.2))], fill=(30, 30, 30), width=max(1, c.px(2)))
    c.rect(x + w * 0.58, y + h * 0.42, w * 0.32, 10, (30, 30, 34), radius=4)
    c.rect(x + w * 0.6, y - 26, w * 0.24, 30, (250, 250, 244))
    for j in range(3):
        c.rect(x + w * 0.62, y - 20 + j * 7, w * 0.18, 2, (170, 170, 176))


# ---------------------------------------------------------------- looks

def cx_members_chat(rng, scale, fonts):
    """A racing club's members' group chat on a phone: the race secretary @-mentioning a member, the federation's
    liberation notice shared in by another (the convoyer named on it), chatter, then the asker (her name over her
    bubbles) with a photo of a bird now and then and the request; a member answers quoting her; the phone's owner
    writes on the right, unnamed. The oldest messages scroll away when the request would not fit."""
    k = content185(rng, *novel.item(rng, CHAT185))
    _, th = gen.theme(rng)
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey = th["text"], th["grey"]
    d = k["decoys"]
    club = pick(rng, k, *CLUB185)
    gen.status_bar(c, th, rng)
    title = ui(rng, k, ["{c}(%d)"], ["{c} (%d)"]).format(c=club) % rng.randrange(30, 160)
    gen.title_bar(c, th, rng, 28, fit(c, title, 17, 270), "chrome")
    pieces = asked(rng, k, joined=rng.random() < 0.5).split("\n")
    band = rng.choice([(40, 110, 190), (200, 90, 40), (40, 140, 90)])
    notice = [(ui(rng, k, ["司放地"], ["Liberation"]), pick(rng, k, *POINTS185)),
              (ui(rng, k, ["开笼"], ["Released"]), rng.choice(["05:40", "06:15", "06:50"])),
              (ui(rng, k, ["天气"], ["Weather"]), pick(rng, k, ["晴 西南风2级", "多云 北风1级"], ["Clear, light SW", "Cloudy, light N"])),
              (ui(rng, k, ["司放员"], ["Convoyer"]), others185(rng, k, 1)[0]),
              (ui(rng, k, ["参赛羽数"], ["Birds"]), "{:,}".format(rng.randrange(600, 3200)))]
    notice_head = ui(rng, k, ["放飞通知"], ["Liberation notice"])
    notice_foot = ui(rng, k, ["联合会竞翔平台"], ["Federation race desk"])
    plumage = rng.choice(PLUMAGE185)
    items = [("time", ui(rng, k, ["周六 06:58"], ["Sat 6:58 AM"]), "time"),
             (d[1], "@%s %s" % (d[2], pick(rng, k, ["今晚核足环你来开门", "周三训放你开车"],
                                            ["you're opening up for the ring check tonight", "you're driving Wednesday's toss"])), "meta"),
             (d[4], "notice", "meta"),
             (d[2], pick(rng, k, CHATTER185, EN_CHATTER185), "meta"),
             ("time", when185(rng, k), "time")]
    if rng.random() < 0.6:
        items.append((k["asker"], "bird", "meta"))
    items.append((k["asker"], pick(rng, k, ["每次都是手写贴出来的，鸽友们说看不清", "隔壁鸽会做得都挺像样，我们也该弄弄了"],
                                   ["We've been handwriting it every week and nobody can read it",
                                    "The other clubs have proper ones now, about time we did"]), "meta"))
    items += [(k["asker"], p, "body") for p in pieces]
    items.append((d[3], ui(rng, k, ["「{n}：{q}」\n"], ["\"{n}: {q}\"\n"]).format(n=k["asker"], q=fit(c, pieces[0], 11, 150))
                  + pick(rng, k, ACKS185, EN_ACKS185), "quote"))
    items.append(("me", pick(rng, k, ["交给我，这两天出图", "行，我晚上弄一版看看"], ["Leave it with me, couple of days", "I'll get on it tonight"]),
                  "meta"))

    def bird(c, name, text, role, y):
        wall = (214, 200, 176)
        c.rect(56, y, 200, 150, wall, radius=6)
        for j in range(1, 5):  # the loft's boards behind her
            c.rect(56, y + j * 28, 200, 1, mix(wall, (0, 0, 0), 0.15))
        c.rect(70, y + 122, 172, 10, (120, 84, 52))
        pigeon(c, 90, y + 14, 130, plumage)
        return y + 162

    def notice_card(c, name, text, role, y):
        w = 262
        h = 48 + 22 * len(notice) + 30
        c.rect(56, y, w, h, th["other"], radius=8)
        c.rect(56, y, w, 36, band, radius=8)
        c.rect(56, y + 26, w, 10, band)
        c.text(68, y + 9, notice_head, 13, (255, 255, 255), "meta", bold=True)
        lab = max(c.width(label, 12) for label, _ in notice) + 12
        for j, (label, value) in enumerate(notice):
            c.text(68, y + 46 + j * 22, label, 12, grey, "chrome")
            c.text(68 + lab, y + 46 + j * 22, fit(c, value, 12, w - lab - 28), 12, fg, "meta")
        c.rect(56, y + h - 28, w, 1, mix(th["other"], fg, 0.1))
        c.text(68, y + h - 21, notice_foot, 11, grey, "chrome")
        return y + h + 12

    def feed(c, items, y):
        return chat_feed(c, items, y, th, d[0], k["asker"], special={"bird": bird, "notice": notice_card})

    chat_end(c, rng, k, th, feed, items)
    return c, k["truth"]


def cx_forward_mail(rng, scale, fonts):
    """The club secretary's mail in a browser's webmail: From (the asker, her address) over "to me" and a
    committee member, her note with the request and her signature, then the federation's mail forwarded under it
    with its own From, Date, Subject and To lines, signed by the federation's office, and its attachment."""
    entry = rng.choice(MAIL185)
    k = content185(rng, ([entry[0]], [entry[1]]), rng.choice(entry[2]), no_size=0.1)
    theirs = pick(rng, k, [entry[3][0]], [entry[3][1]])
    quoted = pick(rng, k, [entry[4][0]], [entry[4][1]])
    c = Canvas(1280, 820, scale, (255, 255, 255), fonts)
    fg, grey, rule = (32, 33, 36), (95, 99, 104), (226, 228, 232)
    accent = rng.choice([(26, 115, 232), (196, 62, 44), (22, 122, 92)])
    d = k["decoys"]
    me, writer = d[0], d[3]
    club = pick(rng, k, *CLUB185)
    fed = pick(rng, k, *FED185)
    # the browser
    c.rect(0, 0, c.w, 40, (222, 225, 230))
    c.rect(10, 6, 270, 34, (255, 255, 255), radius=8)
    c.rect(24, 17, 12, 12, accent, radius=3)
    unread = rng.randrange(3, 40)
    c.text(44, 14, ui(rng, k, ["收件箱 (%d) - 邮箱"], ["Inbox (%d) - Mail"]) % unread, 12, fg, "chrome")
    c.text_right(270, 13, "×", 13, grey, "chrome")
    c.rect(0, 40, c.w, 42, (255, 255, 255))
    c.text(18, 50, "<   >", 16, grey, "chrome")
    c.rect(90, 46, 780, 30, (241, 243, 244), radius=15)
    c.text(110, 52, ui(rng, k, ["mail.roostpost.cn/#inbox"], ["mail.roostpost.net/#inbox"]), 13, grey, "chrome")
    c.rect(0, 82, c.w, 1, rule)
    # the mail's own header
    c.text(24, 100, ui(rng, k, ["邮箱"], ["Mail"]), 20, accent, "chrome", bold=True)
    c.rect(240, 94, 560, 38, (241, 243, 244), radius=19)
    c.text(264, 103, ui(rng, k, ["搜索邮件"], ["Search mail"]), 14, grey, "chrome")
    face(c, c.w - 52, 96, 34, me)
    c.text_right(c.w - 62, 104, me, 13, fg, "meta")
    c.rect(0, 144, c.w, 1, rule)
    # folders
    c.rect(16, 160, 130, 44, mix((255, 255, 255), accent, 0.16), radius=16)
    c.text(40, 172, ui(rng, k, ["写信"], ["Compose"]), 14, fg, "chrome")
    folders = ui(rng, k, [["收件箱", "星标邮件", "已发送", "草稿箱", "鸽会", "联合会"]], [["Inbox", "Starred", "Sent", "Drafts", "Club", "Federation"]])
    for i, f in enumerate(folders):
        if i == 0:
            c.rect(0, 222, 220, 32, mix((255, 255, 255), accent, 0.12), radius=16)
        c.text(30, 229 + i * 38, f, 13, fg, "chrome", bold=i == 0)
        if i == 0:
            c.text_right(204, 229, str(unread), 12, fg, "chrome", bold=True)
    for i, colour in enumerate([(66, 133, 244), (251, 188, 4), (52, 168, 83)]):  # the other apps down the right
        c.rect(c.w - 40, 166 + i * 48, 22, 22, colour, radius=6)
    c.rect(c.w - 60, 145, 1, c.h - 145, rule)
    # the reading pane
    x, w = 250, c.w - 340
    subject = ui(rng, k, ["转发：{s}"], ["Fwd: {s}"]).format(s=theirs)
    c.text(x, 162, fit(c, subject, 20, w - 120), 20, fg, "meta")
    chip(c, x + min(c.width(subject, 20), w - 120) + 14, 166, ui(rng, k, ["收件箱"], ["Inbox"]), 11, grey, (234, 236, 240), "chrome")
    y = 212
    face(c, x, y, 40, k["asker"])
    address = "%s@%s" % (rng.choice(["secretary", "races", "club"]), CLUB_MAIL185[club])
    c.text(x + 52, y, k["asker"], 14, fg, "sender", bold=True)
    c.text(x + 58 + c.width(k["asker"], 14, True), y + 1, "<%s>" % address, 12, grey, "meta")
    c.text(x + 52, y + 22, ui(rng, k, ["发送给 我、{n}"], ["to me, {n}"]).format(n=d[1]), 12, grey, "meta")
    c.text_right(x + w, y + 1, ui(rng, k, ["6月4日 周三 20:41"], ["Wed 4 Jun, 20:41"]), 12, grey, "time")
    y += 66
    y = lines_at(c, x, y, pick(rng, k, ["{n}，你好：", "{n}："], ["Hi {n},", "Evening {n},"]).format(n=me), 14, fg, "meta", w) + 4
    context = pick(rng, k, ["{f}发来的通知在下面，你先看看。", "转一封{f}{n}的邮件给你，详情见下方。"],
                   ["Forwarding the note from {n} at the {f}, see below.", "The {f} sent this round; their mail is underneath."])
    y = lines_at(c, x, y, context.format(f=fed, n=writer), 14, fg, "meta", w, 1.6) + 2
    y = lines_at(c, x, y, asked(rng, k, joined=rng.random() < 0.6), 14, fg, "body", w, 1.6) + 10
    y = lines_at(c, x, y, pick(rng, k, ["多谢！"], ["Many thanks,"]), 14, fg, "meta", w) + 2
    c.text(x, y, k["asker"], 14, fg, "sender", bold=True)
    c.text(x, y + 22, ui(rng, k, ["{c} · 秘书"], ["Secretary · {c}"]).format(c=club), 12, grey, "meta")
    phone = pick(rng, k, ["手机 138 {a} {b}"], ["Mob 07700 9{c}"]).format(a=rng.randrange(1000, 9999), b=rng.randrange(1000, 9999),
                                                                       c=rng.randrange(10000, 99999))
    c.text(x, y + 40, phone, 12, grey, "meta")
    y += 80
    c.text(x, y, ui(rng, k, ["---------- 转发的邮件 ----------"], ["---------- Forwarded message ---------"]), 12, grey, "quote")
    y += 24
    local = rng.choice(["office", "secretary", "races"])
    head = ui(rng, k, [["发件人：{w} <{m}>", "日期：2025年6月3日 周二 17:52", "主题：{s}", "收件人：{n} <{a}>"]],
              [["From: {w} <{m}>", "Date: Tue, 3 Jun 2025 at 17:52", "Subject: {s}", "To: {n} <{a}>"]])
    for h in head:
        h = h.format(w=writer, m="%s@%s" % (local, FED_MAIL185[fed]), s=theirs, n=k["asker"], a=address)
        y = lines_at(c, x, y, h, 12, grey, "quote", w) - 2
    y += 10
    top = y
    y = lines_at(c, x + 14, y, quoted, 13, grey, "quote", w - 20, 1.6)
    if y + 24 < c.h - 70:
        c.text(x + 14, y + 4, writer, 13, grey, "quote")
        y += 28
    c.rect(x, top - 2, 3, y - top, mix((255, 255, 255), accent, 0.4))
    if y + 60 < c.h - 6:
        c.rect(x, y + 14, 250, 44, (248, 248, 250), radius=6, outline=rule)
        c.rect(x + 12, y + 24, 18, 24, (219, 68, 55), radius=3)
        c.text(x + 40, y + 18, ui(rng, k, ["联合会通知.pdf"], ["federation-notice.pdf"]), 12, fg, "meta")
        c.text(x + 40, y + 36, "%d KB" % rng.randrange(120, 900), 11, grey, "meta")
        y += 70
    if y + 50 < c.h:
        bx = x
        for b in ui(rng, k, [["回复", "全部回复", "转发"]], [["Reply", "Reply all", "Forward"]]):
            bw = c.width(b, 13) + 40
            c.rect(bx, y + 8, bw, 34, (255, 255, 255), radius=17, outline=(200, 203, 208))
            c.text(bx + 20, y + 16, b, 13, fg, "chrome")
            bx += bw + 12
    return c, k["truth"]


def cx_oneloft_drawer(rng, scale, fonts):
    """A one-loft race's admin system on its design requests: the season's figures, the list of requests (each row with
    who asked, its status and its handler), one row open in a drawer over the list's right side: label and value rows
    (requested by the asker, her department, the handler, a follower, the size and the date needed), the details,
    the activity; a "saved" toast by the signed-in user over the list's foot."""
    k = content185(rng, *novel.item(rng, RECORD185), no_size=0.1, no_deadline=0.1)
    c = Canvas(1360, 820, scale, (243, 244, 246), fonts)
    fg, grey, rule = (30, 34, 42), (110, 116, 128), (222, 225, 230)
    accent = rng.choice([(0, 120, 100), (50, 80, 180), (180, 80, 30)])
    white = (255, 255, 255)
    d = k["decoys"]
    me = d[5]
    race = pick(rng, k, *ONELOFT185)
    c.rect(0, 0, 210, c.h, mix(accent, (0, 0, 0), 0.5))
    c.text(22, 18, ui(rng, k, ["鸽务通"], ["LoftDesk"]), 18, white, "chrome", bold=True)
    menu = ui(rng, k, [["概览", "参赛鸽", "训放记录", "归巢成绩", "鸽主", "设计需求", "财务"]],
              [["Overview", "Entries", "Training tosses", "Arrivals", "Fanciers", "Design requests", "Accounts"]])
    for i, m in enumerate(menu):
        if i == 5:
            c.rect(0, 70 + i * 44, 210, 42, mix(accent, (0, 0, 0), 0.25))
        c.text(24, 82 + i * 44, m, 13, (232, 236, 240), "chrome", bold=i == 5)
    c.rect(210, 0, c.w - 210, 56, white)
    c.rect(210, 56, c.w - 210, 1, rule)
    c.text(234, 18, ui(rng, k, ["{r} / 设计需求"], ["{r} / Design requests"]).format(r=race), 14, grey, "chrome")
    face(c, c.w - 48, 12, 32, me)
    c.text_right(c.w - 58, 19, me, 13, fg, "meta")
    # the season's figures
    figures = ui(rng, k, [["参赛羽数", "在棚羽数", "已训放", "决赛距离"]], [["Birds entered", "In the loft", "Tosses flown", "Final distance"]])
    values = ["{:,}".format(rng.randrange(1800, 4200)), "{:,}".format(rng.randrange(1500, 1800)), str(rng.randrange(8, 20)),
              "%d km" % rng.choice([480, 520, 560])]
    fw = (c.w - 234 - 24 - 3 * 16) / 4
    for i, (label, value) in enumerate(zip(figures, values)):
        fx = 234 + i * (fw + 16)
        c.rect(fx, 76, fw, 80, white, radius=6, outline=rule)
        c.text(fx + 18, 90, label, 12, grey, "chrome")
        c.text(fx + 18, 112, value, 22, fg, "meta", bold=True)
    # the list of requests
    tx, ty = 234, 176
    c.rect(tx, ty, c.w - tx - 24, c.h - ty - 20, white, radius=6, outline=rule)
    heads = ui(rng, k, [["编号", "需求", "申请人", "状态", "处理人", "更新"]], [["No.", "Request", "Requested by", "Status", "Handler", "Updated"]])
    xs = [tx + 20, tx + 96, tx + 364, tx + 506, tx + 660, tx + 860]
    for xx, h in zip(xs, heads):
        c.text(xx, ty + 16, h, 12, grey, "chrome", bold=True)
    c.rect(tx, ty + 44, c.w - tx - 24, 1, rule)
    jobs = pick(rng, k, [["集鸽站门口灯箱", "训放车路线图", "鸽主大会签到表", "秋拍成交公告", "会员足环订购单", "归巢登记台桌牌", "鸽棚消毒告示"]],
                [["Lightbox for the basketing station door", "Toss route map", "Fanciers' meeting sign-in sheet",
                  "Autumn sale results notice", "Members' ring order form", "Arrivals desk table sign", "Loft disinfection notice"]])
    states = ui(rng, k, [["处理中", "待处理", "已完成"]], [["In progress", "New", "Done"]])
    stamps = ui(rng, k, [["今天", "昨天", "6月2日", "5月30日", "5月28日", "5月27日", "5月24日", "5月21日"]],
                [["Today", "Yesterday", "2 Jun", "30 May", "28 May", "27 May", "24 May", "21 May"]])
    who = [d[1], d[2], d[3], d[4]] + others185(rng, k, 3)
    rows = [(jobs[i], who[i], rng.choice(states), rng.choice([d[0], me])) for i in range(7)]
    mine = rng.randrange(1, 6)
    rows.insert(mine, (capital(k["deliverable"]), k["asker"], states[1], d[0]))
    no = rng.randrange(200, 900)
    y = ty + 60
    for i, (job, raised, state, handler) in enumerate(rows):
        if i == mine:
            c.rect(tx + 1, y - 12, c.w - tx - 26, 46, mix(white, accent, 0.1))
            c.rect(tx + 1, y - 12, 4, 46, accent)
        c.text(xs[0], y, "DR-%d" % (no - i * 3), 12, grey, "chrome")
        c.text(xs[1], y, fit(c, job, 13, xs[2] - xs[1] - 16), 13, fg, "meta", bold=i == mine)
        c.text(xs[2], y, fit(c, raised, 13, xs[3] - xs[2] - 16), 13, fg, "meta")
        chip(c, xs[3], y - 3, state, 11, grey, (236, 238, 242), "chrome")
        c.text(xs[4], y, fit(c, handler, 13, xs[5] - xs[4] - 16), 13, fg, "meta")
        c.text(xs[5], y, stamps[i], 12, grey, "time")
        c.rect(tx, y + 34, c.w - tx - 24, 1, rule)
        y += 46
    # the toast over the list's foot
    tw, tx2, ty2 = 360, tx + 20, c.h - 92
    hide_under(c, tx2, ty2, tw, 54)
    c.rect(tx2 + 3, ty2 + 4, tw, 54, (196, 198, 204), radius=8)
    c.rect(tx2, ty2, tw, 54, (36, 40, 48), radius=8)
    c.circle(tx2 + 16, ty2 + 17, 20, (70, 190, 110))
    c.text(tx2 + 46, ty2 + 9, ui(rng, k, ["已保存"], ["Saved"]), 13, white, "chrome", bold=True)
    c.text(tx2 + 46, ty2 + 29, fit(c, ui(rng, k, ["处理人已改为 {n}"], ["Handler changed to {n}"]).format(n=d[0]), 12, tw - 70), 12,
           (210, 214, 220), "meta")
    # the drawer
    dw = 500
    dx = c.w - dw
    hide_under(c, dx - 12, 57, dw + 12, c.h - 57)
    c.rect(dx - 12, 57, 12, c.h - 57, mix((243, 244, 246), (0, 0, 0), 0.06))
    c.rect(dx, 57, dw, c.h - 57, white)
    c.rect(dx, 57, 1, c.h - 57, rule)
    code = "DR-%d" % (no - mine * 3)
    c.text(dx + 24, 76, code, 18, fg, "meta", bold=True)
    chip(c, dx + 36 + c.width(code, 18, True), 78, states[1], 12, white, accent, "chrome")
    c.text_right(c.w - 22, 72, "×", 20, grey, "chrome")
    c.text(dx + 24, 112, fit(c, capital(k["deliverable"]), 16, dw - 48), 16, fg, "meta")
    c.rect(dx + 24, 144, dw - 48, 1, rule)
    rows = [(ui(rng, k, ["申请人"], ["Requested by"]), k["asker"], "sender"),
            (ui(rng, k, ["部门"], ["Department"]), pick(rng, k, ["赛务部", "拍卖组", "鸽主服务"], ["Race office", "Auctions", "Fancier care"]),
             "meta"),
            (ui(rng, k, ["处理人"], ["Handler"]), d[0], "meta"),
            (ui(rng, k, ["关注人"], ["Following"]), d[1], "meta"),
            (ui(rng, k, ["成品尺寸"], ["Size"]), dash(k["size_text"]), "body"),
            (ui(rng, k, ["需要日期"], ["Needed by"]), dash(due(k)), "body")]
    y = face_rows(c, dx + 24, 160, rows, (k["asker"], d[0], d[1]), 120, dw - 48 - 120, fg, grey, step=36)
    c.text(dx + 24, y + 8, ui(rng, k, ["需求说明"], ["Details"]), 13, grey, "chrome")
    text = asked(rng, k, size=False, deadline=False)
    if rng.random() < 0.5:
        text = pick(rng, k, ["今年参赛的鸽主比往年多，想做得正式些。\n", "鸽主们一直在问这个。\n"],
                    ["We've more fanciers entered than ever, so it wants to look proper.\n", "Fanciers keep asking us for this.\n"]) + text
    lines = wrap(c, text, 14, dw - 76)
    c.rect(dx + 24, y + 32, dw - 48, 24 + 22 * len(lines), (249, 250, 251), radius=6, outline=rule)
    lines_at(c, dx + 38, y + 44, text, 14, fg, "body", dw - 76, 1.57)
    y += 32 + 24 + 22 * len(lines) + 16
    c.text(dx + 24, y, ui(rng, k, ["附件：参赛鸽照片.zip"], ["Attachment: bird-photos.zip"]), 12, accent, "meta")
    y += 36
    c.text(dx + 24, y, ui(rng, k, ["动态"], ["Activity"]), 14, fg, "chrome", bold=True)
    log = [(me, ui(rng, k, ["把处理人设为 {n}"], ["set the handler to {n}"]).format(n=d[0]), ui(rng, k, ["刚刚"], ["just now"])),
           (d[1], ui(rng, k, ["关注了这条需求"], ["started following"]), ui(rng, k, ["今天 09:12"], ["Today 09:12"])),
           (k["asker"], ui(rng, k, ["提交了这条需求"], ["raised this request"]), ui(rng, k, ["昨天 21:40"], ["Yesterday 21:40"]))]
    timeline(c, dx + 24, y + 30, dw - 48, log, (fg, grey, accent), bottom=24, step=30, cut=110)
    c.rect(dx, c.h - 70, dw, 1, rule)
    c.rect(dx + 24, c.h - 56, dw - 48, 38, (249, 250, 251), radius=6, outline=rule)
    c.text(dx + 38, c.h - 46, ui(rng, k, ["写评论，@ 提及同事"], ["Add a comment, @ to mention"]), 13, grey, "chrome")
    return c, k["truth"]


def cx_fanciers_forum(rng, scale, fonts):
    """A fanciers' forum thread in the old style: the board's path, the topic's title, each post with its poster's
    profile down the left (name, avatar, years racing, posts, loft) and "posted" with the time over the words; the
    asker's first post with the request, the designer's reply quoting her, a third @-mentioning another member; who
    is online at the foot, the signed-in member at the top."""
    k = content185(rng, *novel.item(rng, FORUM185))
    c = Canvas(1180, 900, scale, (226, 230, 234), fonts)
    fg, grey, rule = (34, 36, 40), (104, 108, 116), (206, 210, 216)
    accent = rng.choice([(40, 90, 150), (140, 50, 40), (50, 110, 70)])
    white = (255, 255, 255)
    d = k["decoys"]
    club = pick(rng, k, *CLUB185)
    c.rect(0, 0, c.w, 66, accent)
    c.text(24, 18, ui(rng, k, ["千羽鸽友论坛"], ["Loft & Basket forum"]), 22, white, "chrome", bold=True)
    c.text_right(c.w - 24, 24, ui(rng, k, ["欢迎，{n}  |  消息  |  退出"], ["Welcome, {n}  |  Messages  |  Log out"]).format(n=d[5]), 13,
                 white, "meta")
    c.text(24, 80, ui(rng, k, ["论坛首页 > 鸽会与赛事 > 帖子"], ["Forum index > Clubs and racing > Topic"]), 12, accent, "chrome")
    c.rect(20, 104, c.w - 40, 48, white, outline=rule)
    title = capital(pick(rng, k, ["【请教】{d}", "{c}的{d}，谁能帮忙"], ["[Help wanted] {D}", "{D} for {c}"])
                    .format(c=club, d=k["deliverable"], D=capital(k["deliverable"])))
    c.text(36, 116, fit(c, title, 18, c.w - 300), 18, fg, "meta", bold=True)
    c.text_right(c.w - 36, 120, ui(rng, k, ["查看 %d · 回复 2"], ["%d views · 2 replies"]) % rng.randrange(90, 900), 12, grey, "meta")
    parts = asked(rng, k, joined=rng.random() < 0.5)
    context = pick(rng, k, ["各位鸽友，咱们会这几年越办越好，东西也得跟上。", "上个月去隔壁鸽会参观，人家的东西做得真讲究。"],
                   ["Evening all. The club's grown these last few years and what we put out ought to keep up.",
                    "Visited another club last month and everything of theirs looked so smart."])
    stamps = ui(rng, k, [["2025-6-3 21:14", "2025-6-3 22:02", "2025-6-4 07:36"]], [["3 Jun 2025, 21:14", "3 Jun 2025, 22:02", "4 Jun 2025, 07:36"]])
    places = pick(rng, k, [["东郊", "青石桥", "河湾村", "槐树坡"]], [["Haverbrook", "Millrace", "Foxhollow", "Cold Edge"]])
    posts = [(k["asker"], [(context, "meta"), (parts, "body")], None),
             (d[0], [(pick(rng, k, ACKS185, EN_ACKS185), "meta")], k["asker"]),
             (d[1], [("@%s %s" % (d[2], pick(rng, k, CHATTER185, EN_CHATTER185)), "meta")], None)]
    first_line = parts.split("\n")[0]
    bx = 220
    bw = c.w - 40 - bx - 20
    y = 164
    for i, (who, words, quote) in enumerate(posts):
        qlines = wrap(c, first_line, 13, bw - 40) if quote else []
        tlines = [(line, role) for text, role in words for line in wrap(c, text, 14, bw)]
        h = max(200, 62 + (len(qlines) * 20 + 48 if quote else 0) + len(tlines) * 24 + 46)
        if y + h > c.h - 44:
            break
        c.rect(20, y, c.w - 40, h, white, outline=rule)
        c.rect(21, y + 1, 180, h - 2, mix(white, accent, 0.06))
        c.rect(200, y, 1, h, rule)
        c.text(36, y + 14, fit(c, who, 14, 150), 14, accent, "sender" if who == k["asker"] else "meta", bold=True)
        face(c, 36, y + 42, 64, who, square=True)
        c.text(36, y + 118, ui(rng, k, ["鸽龄 %d 年"], ["Racing %d years"]) % rng.randrange(3, 40), 12, grey, "meta")
        c.text(36, y + 138, ui(rng, k, ["帖子 %s"], ["Posts %s"]) % "{:,}".format(rng.randrange(20, 4000)), 12, grey, "meta")
        c.text(36, y + 158, fit(c, ui(rng, k, ["鸽舍：{p}"], ["Loft: {p}"]).format(p=rng.choice(places)), 12, 150), 12, grey, "meta")
        c.text(bx, y + 14, ui(rng, k, ["发表于 {t}"], ["Posted {t}"]).format(t=stamps[i]), 12, grey, "time")
        c.text_right(c.w - 40, y + 14, "#%d" % (i + 1), 12, grey, "chrome")
        c.rect(bx, y + 38, bw, 1, rule)
        yy = y + 54
        if quote:
            c.rect(bx, yy, bw, len(qlines) * 20 + 36, (245, 246, 248), outline=rule)
            c.text(bx + 14, yy + 8, ui(rng, k, ["引用 {n} 的帖子："], ["Quote from {n}:"]).format(n=quote), 12, grey, "meta", bold=True)
            for j, line in enumerate(qlines):
                c.text(bx + 14, yy + 28 + j * 20, line, 13, grey, "quote")
            yy += len(qlines) * 20 + 48
        for line, role in tlines:
            c.text(bx, yy, line, 14, fg, role)
            yy += 24
        c.text_right(c.w - 40, y + h - 28, ui(rng, k, ["回复   引用   举报"], ["Reply   Quote   Report"]), 12, grey, "chrome")
        y += h + 12
    if y + 30 < c.h:
        online = ui(rng, k, ["当前在线：{a}、{b} 等 %d 人"], ["Online now: {a}, {b} and %d guests"]).format(a=d[4], b=d[5])
        c.text(24, y + 6, online % rng.randrange(20, 120), 12, grey, "meta")
    return c, k["truth"]


def cx_basketing_photo(rng, scale, fonts):
    """The clubhouse table photographed on basketing night: the basketing sheet on a clipboard (each fancier's name,
    birds and initials in pen, the checker named at its foot), an index card handwritten to the designer with the
    request and signed by the asker, the race clock with its printout and a few rubber rings beside them."""
    k = content185(rng, *novel.item(rng, PHOTO185), no_size=0.15)
    c = Canvas(1000, 760, scale, (150, 112, 74), fonts)
    d = k["decoys"]
    wood = rng.choice([(150, 112, 74), (168, 130, 88), (122, 94, 66)])
    c.rect(0, 0, c.w, c.h, wood)
    for i in range(48):  # the table's grain
        c.rect(0, rng.uniform(0, c.h), c.w, rng.choice([1, 1, 2]), mix(wood, (0, 0, 0), rng.uniform(0.06, 0.18)))
    ink = (36, 36, 40)
    club = pick(rng, k, *CLUB185)
    # the clipboard
    bx, by, bw, bh = 40, 34, 430, 690
    c.rect(bx + 6, by + 8, bw, bh, mix(wood, (0, 0, 0), 0.4), radius=12)
    c.rect(bx, by, bw, bh, (92, 66, 44), radius=12)
    c.rect(bx + 18, by + 48, bw - 36, bh - 66, (252, 252, 248))
    c.rect(bx + bw / 2 - 70, by + 18, 140, 48, (188, 190, 196), radius=8)
    c.rect(bx + bw / 2 - 36, by + 6, 72, 22, (160, 162, 168), radius=10)
    px, pw = bx + 38, bw - 76
    c.text(px, by + 82, fit(c, ui(rng, k, ["{c} 集鸽登记表"], ["{c} basketing sheet"]).format(c=club), 15, pw), 15, ink, "chrome", bold=True)
    race = ui(rng, k, ["第{n}关 · {p}"], ["Race {n} · {p}"]).format(n=rng.randrange(3, 12), p=pick(rng, k, *POINTS185))
    c.text(px, by + 108, race, 12, ink, "meta")
    cols = ui(rng, k, [["鸽主", "羽数", "签名"]], [["Fancier", "Birds", "Initials"]])
    cx = [px, px + 218, px + 282]
    y = by + 140
    for xx, h in zip(cx, cols):
        c.text(xx, y, h, 12, ink, "chrome", bold=True)
    c.rect(px, y + 22, pw, 2, ink)
    pen = rng.choice([(30, 50, 140), (30, 30, 36)])
    names = [d[1], d[2], d[4]] + others185(rng, k, 7)
    y += 30
    for i, name in enumerate(names):
        pen_text(c, HAND185, px + 2, y + 8, in_pen(c, HAND185, fit, name, 16, 206), 16, pen, "meta")
        pen_text(c, HAND185, cx[1] + 6, y + 8, str(rng.randrange(4, 30)), 16, pen, "meta")
        sx, step, lift = cx[2] + 6, rng.uniform(6, 11), rng.uniform(3, 7)
        c.draw.line([(c.px(sx + t * step), c.px(y + 22 + (lift if t % 2 else -lift))) for t in range(rng.randrange(4, 8))], fill=pen,
                    width=max(1, c.px(1.6)))
        c.rect(px, y + 40, pw, 1, (190, 196, 206))
        y += 42
    for xx in cx[1:]:
        c.rect(xx - 8, by + 162, 1, y - by - 162, (190, 196, 206))
    c.text(px, y + 16, ui(rng, k, ["核对员："], ["Checked by:"]), 12, ink, "chrome")
    pen_text(c, HAND185, px + c.width(ui(rng, k, ["核对员："], ["Checked by:"]), 12) + 10, y + 10, d[3], 17, pen, "meta")
    # the index card, as long as the note wants
    written = in_pen(c, HAND185, wrap, asked(rng, k, joined=True), 20, 382)
    kx, ky, kw, kh = 520, 60, 430, min(440, max(300, 180 + 36 * len(written)))
    c.rect(kx + 5, ky + 7, kw, kh, mix(wood, (0, 0, 0), 0.4))
    c.rect(kx, ky, kw, kh, (253, 253, 250))
    c.rect(kx, ky + 44, kw, 2, (230, 120, 120))
    for j in range(int((kh - 90) // 36) + 1):
        c.rect(kx, ky + 84 + j * 36, kw, 1, (180, 200, 230))
    hand = rng.choice([(30, 50, 140), (20, 90, 60), (30, 30, 36)])
    pen_text(c, HAND185, kx + 20, ky + 10, pick(rng, k, ["给 {n}（设计）："], ["For {n} (design):"]).format(n=d[0]), 19, hand, "meta")
    y = ky + 54
    for line in written:
        if y > ky + kh - 110:
            break
        pen_text(c, HAND185, kx + 22, y, line, 20, hand, "body")
        y += 36
    pen_text(c, HAND185, kx + 22, y + 4, pick(rng, k, ["辛苦啦，多谢！"], ["Cheers!"]), 19, hand, "meta")
    sign = "—— " + k["asker"]
    pen_text(c, HAND185, kx + kw - 36 - in_pen(c, HAND185, lambda c: c.width(sign, 20)), y + 42, sign, 20, hand, "sender")
    # the race clock and the rings
    top = min(570, ky + kh + 110)
    race_clock(c, 560, top, 250, 140)
    for i in range(5):
        rx, ry = 850 + (i % 3) * 34, top - 10 + (i // 3) * 40 + rng.uniform(-4, 4)
        c.circle(rx, ry, 26, rng.choice([(220, 60, 60), (60, 130, 220), (240, 200, 40), (60, 170, 90)]))
        c.circle(rx + 7, ry + 7, 12, wood)
    photographed(c, rng)
    return c, k["truth"]


def cx_committee_memo(rng, scale, fonts):
    """A committee meeting's recording on a tablet: the recordings down the left, the open one's title, time and who
    recorded it, and its transcript with each turn "Name: what was said" beside its time; the chair opens, members
    talk about the rota and the clocks, the asker (by her name before her words) explains and then asks for the
    design work, and the designer answers; the player at the foot. The earliest turns scroll away when the request
    would not fit."""
    k = content185(rng, *novel.item(rng, MEMO185))
    th = gen.THEMES[rng.choice(["white", "light", "dark"])]
    c = Canvas(1180, 820, scale, th["bg"], fonts)
    fg, grey = th["text"], th["grey"]
    accent = rng.choice([(230, 80, 60), (250, 150, 30), (70, 130, 240)])
    d = k["decoys"]
    club = pick(rng, k, *CLUB185)
    gen.status_bar(c, th, rng)
    # the recordings
    side = mix(th["bg"], fg, 0.04)
    c.rect(0, 28, 360, c.h - 28, side)
    c.rect(360, 28, 1, c.h - 28, th["rule"])
    c.text(20, 46, ui(rng, k, ["全部录音"], ["All recordings"]), 22, fg, "chrome", bold=True)
    c.rect(20, 88, 320, 34, mix(side, fg, 0.06), radius=10)
    c.text(40, 96, ui(rng, k, ["搜索"], ["Search"]), 14, grey, "chrome")
    title = pick(rng, k, ["{c}六月例会", "{c}委员会碰头"], ["{c} June committee", "{c} committee catch-up"]).format(c=club)
    listed = [(pick(rng, k, ["训放路线讨论"], ["Toss routes"]), ui(rng, k, ["6月9日"], ["9 Jun"]), "18:40"),
              (title, ui(rng, k, ["6月5日"], ["5 Jun"]), "46:12"),
              (pick(rng, k, ["秋拍筹备会"], ["Autumn sale planning"]), ui(rng, k, ["5月29日"], ["29 May"]), "31:05"),
              (pick(rng, k, ["幼鸽防疫安排"], ["Young bird jabs"]), ui(rng, k, ["5月20日"], ["20 May"]), "12:48"),
              (pick(rng, k, ["鸽舍改造报价"], ["Loft rebuild quotes"]), ui(rng, k, ["5月11日"], ["11 May"]), "22:30")]
    y = 140
    for i, (name, day, length) in enumerate(listed):
        if i == 1:
            c.rect(10, y - 10, 340, 66, mix(side, accent, 0.18), radius=10)
        c.text(24, y, fit(c, name, 14, 310), 14, fg, "meta", bold=i == 1)
        c.text(24, y + 24, day, 12, grey, "time")
        c.text_right(336, y + 24, length, 12, grey, "time")
        y += 74
    # the open recording
    x = 390
    c.text_right(c.w - 24, 44, ui(rng, k, ["编辑"], ["Edit"]), 14, accent, "chrome")
    c.text(x, 48, fit(c, title, 24, c.w - x - 120), 24, fg, "meta", bold=True)
    c.text(x, 86, ui(rng, k, ["6月5日 19:30 · 46:12"], ["5 Jun 19:30 · 46:12"]), 12, grey, "time")
    c.text(x + 200, 86, ui(rng, k, ["录音：{n}"], ["Recorded by {n}"]).format(n=d[5]), 12, grey, "meta")
    seg = ui(rng, k, [["转写", "摘要"]], [["Transcript", "Summary"]])
    c.rect(x, 116, 280, 32, mix(th["bg"], fg, 0.08), radius=8)
    c.rect(x + 2, 118, 138, 28, th["panel"], radius=7)
    for i, s in enumerate(seg):
        c.text(x + 70 + 140 * i - c.width(s, 13) / 2, 123, s, 13, fg, "chrome", bold=i == 0)
    c.text(x + 300, 123, ui(rng, k, ["发言人"], ["Speakers"]), 12, grey, "chrome")
    sx = x + 310 + c.width(ui(rng, k, ["发言人"], ["Speakers"]), 12)
    for who in [d[1], k["asker"], d[0], d[2], d[4]]:
        face(c, sx, 118, 26, who)
        sx += 30
    colon = "：" if not k["english"] else ": "
    context = pick(rng, k, ["还有一件事，我们这季发出去的东西都是手写的，外面的鸽友看不明白。", "我补充一下，今年会员多了二十几个，很多人不认识咱们的老规矩。"],
                   ["One more thing: everything we've put out this season is handwritten and nobody outside can follow it.",
                    "Quick one from me. We've twenty-odd new members this year who don't know how we do things."])
    turns = [(d[1], "00:05", pick(rng, k, ["人到得差不多了，开始吧。先说训放路线。", "先把上次的事项过一遍。"],
                                  ["Right, most of us are here. Toss routes first.", "Let's go through last meeting's actions."]), "meta"),
             (d[2], "04:12", pick(rng, k, CHATTER185, EN_CHATTER185), "meta"),
             (d[4], "09:30", pick(rng, k, ["核足环那晚我和{n}一起。", "鸽钟我约了{n}下周二统一校时。"],
                                  ["{n} and I are on the ring check.", "{n} is setting all the clocks next Tuesday."]).format(n=d[3]), "meta"),
             (k["asker"], "13:48", context, "meta"),
             (d[1], "14:02", pick(rng, k, ["请讲。", "嗯，说来听听。"], ["Let's have it.", "Over to you."]), "meta"),
             (k["asker"], "14:07", asked(rng, k, joined=True), "body"),
             (d[0], "14:40", pick(rng, k, ACKS185, EN_ACKS185), "meta"),
             (d[1], "15:01", pick(rng, k, ["好，就这么定。下一项，防疫。", "行。下一项是鸽舍保险。"],
                                  ["Good, that's agreed. Next, vaccinations.", "Right. Next, insurance for the lofts."]), "meta"),
             (others185(rng, k, 1)[0], "15:22", pick(rng, k, ["我这个月能帮忙两个晚上。", "兽医的报价我发群里了。"],
                                                     ["I can help two nights this month.", "I've put the vet's quote in the group."]), "meta")]
    tx, tw = x + 60, c.w - x - 60 - 40

    def show(c, turns, y):
        for who, at, text, role in turns:
            head = who + colon
            if role == "body":
                bottom = spoken(Canvas(c.w, 3000, 1, th["bg"], fonts), tx, y, head, text, 16, fg, "sender", role, tw)
                c.rect(x - 10, y - 8, c.w - x - 20, bottom - y + 12, mix(th["bg"], accent, 0.14), radius=8)
            c.text(x, y + 2, at, 11, grey, "time")
            y = spoken(c, tx, y, head, text, 16, fg, "sender" if who == k["asker"] else "meta", role, tw) + 20
        return y

    bottom = c.h - 140
    while show(Canvas(c.w, 3000, 1, th["bg"], fonts), turns, 172) > bottom and turns[-1][3] != "body":
        turns.pop(0 if turns[0][0] != k["asker"] else -1)
    show(c, turns, 172)
    # the player
    c.rect(361, c.h - 124, c.w - 361, 124, th["bar"])
    c.rect(361, c.h - 124, c.w - 361, 1, th["rule"])
    for i in range(110):
        hgt = 4 + 26 * abs(((i * 7919) % 97) / 97 - 0.5) * 2
        c.rect(x + i * 6.6, c.h - 94 - hgt / 2, 3, hgt, accent if i < 34 else mix(th["bar"], fg, 0.3), radius=1)
    c.text(x, c.h - 70, "14:07", 11, grey, "time")
    c.text_right(c.w - 40, c.h - 70, "46:12", 11, grey, "time")
    mid = x + (c.w - 40 - x) / 2
    c.text(mid - 90, c.h - 52, "-15", 15, fg, "chrome")
    c.circle(mid - 24, c.h - 62, 48, accent)
    c.rect(mid - 7, c.h - 49, 5, 22, (255, 255, 255))
    c.rect(mid + 3, c.h - 49, 5, 22, (255, 255, 255))
    c.text(mid + 60, c.h - 52, "+15", 15, fg, "chrome")
    return c, k["truth"]


def cx_request_form(rng, scale, fonts):
    """The club's design request form on its responses: who has answered down the left (the asker's row lit), the
    open response's answers in cards, the first the respondent's name, then her loft, what she wants, the size and
    the date (either left blank now and then), her phone; the form's owner and a collaborator on the right, the
    owner signed in at the top."""
    k = content185(rng, *novel.item(rng, FORM185), no_size=0.15, no_deadline=0.12)
    accent = rng.choice([(103, 58, 183), (0, 121, 107), (25, 103, 210), (198, 40, 90)])
    c = Canvas(1280, 820, scale, mix((255, 255, 255), accent, 0.08), fonts)
    fg, grey, rule = (32, 33, 36), (95, 99, 104), (218, 220, 224)
    white = (255, 255, 255)
    d = k["decoys"]
    me = d[0]
    club = pick(rng, k, *CLUB185)
    c.rect(0, 0, c.w, 108, white)
    c.rect(20, 16, 28, 34, accent, radius=4)
    c.text(62, 14, fit(c, ui(rng, k, ["{c} 设计需求登记"], ["{c} design requests"]).format(c=club), 17, 560), 17, fg, "chrome")
    c.text(62, 38, ui(rng, k, ["所有更改都已保存"], ["All changes saved"]), 11, grey, "chrome")
    send = ui(rng, k, ["发送"], ["Send"])
    sw = c.width(send, 14) + 40
    c.rect(c.w - 70 - sw, 14, sw, 36, accent, radius=6)
    c.text(c.w - 50 - sw, 22, send, 14, white, "chrome")
    face(c, c.w - 52, 16, 32, me)
    tabs = ui(rng, k, [["问题", "回复", "设置"]], [["Questions", "Responses", "Settings"]])
    total = rng.randrange(9, 30)
    tx = c.w / 2 - 160
    for i, t in enumerate(tabs):
        label = t + ("  %d" % total if i == 1 else "")
        c.text(tx, 74, label, 14, accent if i == 1 else fg, "chrome")
        if i == 1:
            c.rect(tx - 4, 104, c.width(label, 14) + 8, 4, accent, radius=2)
        tx += c.width(label, 14) + 60
    c.rect(0, 108, c.w, 1, rule)
    # who has answered
    lx, lw = 24, 270
    people = [d[1], d[2], d[4]] + others185(rng, k, 3)
    mine = rng.randrange(1, 4)
    people.insert(mine, k["asker"])
    c.rect(lx, 128, lw, c.h - 152, white, radius=8, outline=rule)
    c.text(lx + 18, 146, ui(rng, k, ["回复（{n}）"], ["Responses ({n})"]).format(n=total), 14, fg, "chrome", bold=True)
    stamps = ui(rng, k, [["6月4日", "6月3日", "6月3日", "6月1日", "5月30日", "5月28日", "5月27日"]],
                [["4 Jun", "3 Jun", "3 Jun", "1 Jun", "30 May", "28 May", "27 May"]])
    y = 184
    for i, who in enumerate(people):
        if i == mine:
            c.rect(lx + 1, y - 8, lw - 2, 48, mix(white, accent, 0.12))
        face(c, lx + 16, y, 30, who)
        c.text(lx + 56, y + 6, fit(c, who, 13, lw - 130), 13, fg, "meta", bold=i == mine)
        c.text_right(lx + lw - 14, y + 7, stamps[i], 11, grey, "time")
        y += 52
    # the open response
    mx, mw = 318, 640
    c.rect(mx, 128, mw, 60, white, radius=8, outline=rule)
    c.text(mx + 20, 148, "<", 18, grey, "chrome")
    where = ui(rng, k, ["第 {i} 份，共 {n} 份"], ["{i} of {n}"]).format(i=total - mine, n=total)
    c.text(mx + 44, 150, where, 14, fg, "chrome")
    c.text(mx + 60 + c.width(where, 14), 148, ">", 18, grey, "chrome")
    c.text_right(mx + mw - 20, 151, ui(rng, k, ["提交于 {t} 21:16"], ["Submitted {t}, 21:16"]).format(t=stamps[mine]), 12, grey, "time")
    phone = pick(rng, k, ["139 %04d %04d" % (rng.randrange(10000), rng.randrange(10000))], ["07700 9%05d" % rng.randrange(100000)])
    blank = ui(rng, k, ["（未填写）"], ["No answer"])
    answers = [(ui(rng, k, ["您的姓名 *"], ["Your name *"]), k["asker"], "sender"),
               (ui(rng, k, ["鸽舍名称"], ["Your loft"]), pick(rng, k, *LOFTS185), "meta"),
               (ui(rng, k, ["需要设计什么？ *"], ["What would you like designed? *"]), asked(rng, k, size=False, deadline=False), "body"),
               (ui(rng, k, ["成品尺寸"], ["Finished size"]), k["size_text"], "body"),
               (ui(rng, k, ["最晚什么时候要？"], ["When do you need it by?"]), due(k), "body"),
               (ui(rng, k, ["联系电话"], ["Phone"]), phone, "meta")]
    y = 204
    for question, answer, role in answers:
        lines = wrap(c, answer, 14, mw - 40) if answer else [blank]
        h = 72 + 24 * (len(lines) - 1)
        if y + h > c.h - 20:
            break
        c.rect(mx, y, mw, h, white, radius=8, outline=rule)
        c.text(mx + 20, y + 16, question, 14, fg, "chrome", bold=True)
        for j, line in enumerate(lines):
            c.text(mx + 20, y + 44 + 24 * j, line, 14, fg if answer else grey, role if answer else "chrome")
        y += h + 12
    # the form's people
    rx, rw = mx + mw + 24, c.w - mx - mw - 48
    c.rect(rx, 128, rw, 196, white, radius=8, outline=rule)
    c.text(rx + 18, 146, ui(rng, k, ["表单成员"], ["People"]), 14, fg, "chrome", bold=True)
    for i, (who, what) in enumerate([(me, ui(rng, k, ["所有者"], ["Owner"])), (d[5], ui(rng, k, ["协作者"], ["Editor"]))]):
        face(c, rx + 18, 182 + i * 56, 32, who)
        c.text(rx + 60, 180 + i * 56, fit(c, who, 13, rw - 80), 13, fg, "meta")
        c.text(rx + 60, 200 + i * 56, what, 11, grey, "chrome")
    c.rect(rx, 340, rw, 110, white, radius=8, outline=rule)
    c.text(rx + 18, 358, ui(rng, k, ["正在接受回复"], ["Accepting responses"]), 13, fg, "chrome")
    c.rect(rx + rw - 58, 358, 40, 20, accent, radius=10)
    c.circle(rx + rw - 38, 360, 16, white)
    c.text(rx + 18, 398, fit(c, ui(rng, k, ["新回复时通知 {n}"], ["Notify {n} of new responses"]).format(n=me), 12, rw - 36), 12, grey, "meta")
    return c, k["truth"]


def cx_pedigree_toasts(rng, scale, fonts):
    """The club's pedigree program on a desktop, a bird's four generations open (her owner and a breeder named in the
    boxes), with notifications stacked over its corner: the drive's "shared a folder with you" from the asker with
    her note holding the request, a chat message from a member, the race clock's sync; the signed-in user in the
    status bar."""
    k = content185(rng, *novel.item(rng, TOAST185))
    c = Canvas(1360, 820, scale, (250, 250, 251), fonts)
    fg, grey, rule = (30, 32, 36), (110, 114, 120), (218, 220, 226)
    accent = rng.choice([(40, 100, 170), (150, 70, 40), (40, 120, 80)])
    white = (255, 255, 255)
    d = k["decoys"]
    me = d[0]
    club = pick(rng, k, *CLUB185)
    app = ui(rng, k, ["翔谱"], ["Pedigree Loft"])
    # the window
    c.rect(0, 0, c.w, 34, (232, 233, 236))
    for i, col in enumerate([(240, 96, 90), (245, 190, 60), (90, 200, 90)]):
        c.circle(14 + i * 22, 11, 12, col)
    head = "%s — %s" % (app, club)
    c.text((c.w - c.width(head, 13)) / 2, 9, head, 13, grey, "chrome")
    c.rect(0, 34, c.w, 28, (246, 246, 248))
    mx = 16
    for m in ui(rng, k, [["文件", "编辑", "鸽子", "谱系", "成绩", "打印", "帮助"]], [["File", "Edit", "Birds", "Pedigree", "Results", "Print", "Help"]]):
        c.text(mx, 40, m, 13, fg, "chrome")
        mx += c.width(m, 13) + 24
    c.rect(0, 62, c.w, 44, white)
    bx = 16
    for b in ui(rng, k, [["新建鸽子", "打印血统", "导出 PDF", "比赛成绩"]], [["New bird", "Print pedigree", "Export PDF", "Race results"]]):
        bw = c.width(b, 12) + 28
        c.rect(bx, 70, bw, 28, (244, 245, 247), radius=5, outline=rule)
        c.text(bx + 14, 76, b, 12, fg, "chrome")
        bx += bw + 10
    c.rect(0, 106, c.w, 1, rule)
    # the birds
    english = k["english"]
    colours = pick(rng, k, [["灰", "雨点", "红轮", "灰白条", "绛", "花"]], [["Blue bar", "Blue cheq", "Red cheq", "Mealy", "Dark cheq", "Pied"]])
    sexes = pick(rng, k, [["雄", "雌"]], [["cock", "hen"]])

    def ring(year):
        return "GB%02dN%05d" % (year % 100, rng.randrange(100000)) if english else "%d-15-%07d" % (year, rng.randrange(10000000))

    def kind(sex=None):
        return ("%s %s" if english else "%s%s") % (rng.choice(colours), rng.choice(sexes) if sex is None else sexes[sex])

    c.rect(0, 107, 290, c.h - 131, (246, 247, 249))
    c.rect(290, 107, 1, c.h - 131, rule)
    c.text(16, 120, ui(rng, k, ["鸽子（{n}）"], ["Birds ({n})"]).format(n=rng.randrange(120, 480)), 13, fg, "chrome", bold=True)
    c.rect(16, 146, 258, 28, white, radius=5, outline=rule)
    c.text(28, 151, ui(rng, k, ["查找足环号"], ["Find a ring"]), 12, grey, "chrome")
    chosen = rng.randrange(2, 6)
    y = 188
    birds = []
    for i in range(11):
        year = rng.randrange(2021, 2025)
        birds.append((ring(year), kind(), year))
        if i == chosen:
            c.rect(0, y - 6, 290, 48, mix(white, accent, 0.16))
        c.text(16, y, birds[-1][0], 12, fg, "meta", bold=i == chosen)
        c.text(16, y + 18, birds[-1][1], 11, grey, "meta")
        y += 52
    # the pedigree: the bird, her parents, grandparents and great-grandparents
    gens = [(310, 250), (580, 240), (840, 230), (1090, 250)]
    top, span = 124, 650
    results = pick(rng, k, [["{y} {p} {k}公里 第{n}名"]], [["{y} {p} {k} km, position {n}"]])
    for g, (gx, gw) in enumerate(gens):
        n = 2 ** g
        slot = span / n
        bh = [240, 170, 120, 68][g]
        for j in range(n):
            by = top + j * slot + (slot - bh) / 2
            c.rect(gx, by, gw, bh, white if g else mix(white, accent, 0.08), radius=6, outline=accent if g == 0 else rule)
            ring_no, what = birds[chosen][:2] if g == 0 else (ring(birds[chosen][2] - 2 * g - rng.randrange(2)), kind(j % 2))
            c.text(gx + 12, by + 10, ring_no, 13 if g < 3 else 12, fg, "meta", bold=True)
            c.text(gx + 12, by + 30, what, 12, grey, "meta")
            if g < 3:
                res = results[0].format(y=birds[chosen][2] + 1 - 2 * g, p=pick(rng, k, *POINTS185), k=rng.randrange(300, 700), n=rng.randrange(1, 30))
                c.text(gx + 12, by + 52, fit(c, res, 12, gw - 24), 12, fg, "meta")
            if g == 0:
                c.text(gx + 12, by + 82, fit(c, ui(rng, k, ["鸽主：{n}"], ["Owner: {n}"]).format(n=d[3]), 12, gw - 24), 12, fg, "meta")
                c.text(gx + 12, by + 104, fit(c, ui(rng, k, ["育种：{n}"], ["Bred by: {n}"]).format(n=d[4]), 12, gw - 24), 12, fg, "meta")
            if g < 3:  # the lines out to her parents
                nx = gens[g + 1][0]
                c.rect(gx + gw, by + bh / 2, (nx - gx - gw) / 2, 2, rule)
                c.rect(gx + gw + (nx - gx - gw) / 2, by + bh / 2 - slot / 4, 2, slot / 2, rule)
                for s in (-1, 1):
                    c.rect(gx + gw + (nx - gx - gw) / 2, by + bh / 2 + s * slot / 4, (nx - gx - gw) / 2, 2, rule)
    # the status bar
    c.rect(0, c.h - 24, c.w, 24, (238, 239, 242))
    c.text(12, c.h - 19, ui(rng, k, ["数据库：{c} · 当前用户：{n}"], ["Database: {c} · signed in as {n}"]).format(c=club, n=me), 11, grey, "meta")
    # the notifications
    tw = 390
    tx = c.w - tw - 18
    share = ui(rng, k, ["{n} 共享给你一个文件夹"], ["{n} shared a folder with you"]).format(n=k["asker"])
    folder = pick(rng, k, ["{d} 鸽照", "{d} 往年样张"], ["{D} - bird photos", "{D} - old copies"]).format(d=k["deliverable"], D=capital(k["deliverable"]))
    note = wrap(c, asked(rng, k, joined=True), 13, tw - 32)
    toasts = [("drive", ui(rng, k, ["云盘"], ["Drive"]), ui(rng, k, ["刚刚"], ["now"]), share, [fit(c, folder, 12, tw - 32)], note,
               ui(rng, k, [("打开", "忽略")], [("Open", "Dismiss")])),
              ("chat", ui(rng, k, ["鸽友通"], ["Roostchat"]), ui(rng, k, ["2分钟前"], ["2m ago"]), d[2],
               [fit(c, pick(rng, k, CHATTER185, EN_CHATTER185), 13, tw - 32)], [], ()),
              ("clock", ui(rng, k, ["鸽钟助手"], ["Clock sync"]), ui(rng, k, ["9分钟前"], ["9m ago"]),
               ui(rng, k, ["已同步：{n} 羽归巢"], ["Synced: {n} birds clocked"]).format(n=rng.randrange(2, 9)),
               [ui(rng, k, ["最快 07:52:14 · {r}"], ["First 07:52:14 · {r}"]).format(r=birds[rng.randrange(11)][0])], [], ())]
    rng.shuffle(toasts)
    y = c.h - 40
    for kind_, app_name, when, head, meta, body, buttons in toasts:
        h = 72 + 18 * len(meta) + (20 * len(body) + 6 if body else 0) + (42 if buttons else 0)
        y -= h
        hide_under(c, tx, y, tw, h + 4)
        c.rect(tx + 3, y + 4, tw, h, (200, 202, 208), radius=10)
        c.rect(tx, y, tw, h, (252, 252, 253), radius=10, outline=rule)
        c.rect(tx + 16, y + 14, 16, 16, accent if kind_ == "drive" else rng.choice(gen.AVATARS), radius=4)
        c.text(tx + 40, y + 14, app_name, 11, grey, "chrome")
        c.text_right(tx + tw - 16, y + 14, when, 11, grey, "time")
        if kind_ == "drive":
            named(c, tx + 16, y + 38, fit(c, head, 14, tw - 32), k["asker"], 14, fg, "meta", bold=True)
        else:
            c.text(tx + 16, y + 38, fit(c, head, 14, tw - 32), 14, fg, "meta", bold=True)
        yy = y + 60
        for line in meta:
            c.text(tx + 16, yy, line, 12, grey, "meta")
            yy += 18
        if body:
            yy += 6
            for line in body:
                c.text(tx + 16, yy, line, 13, fg, "body")
                yy += 20
        for i, b in enumerate(buttons):
            bw = (tw - 44) / 2
            c.rect(tx + 16 + i * (bw + 12), yy + 6, bw, 28, accent if i == 0 else (238, 239, 242), radius=6)
            c.text(tx + 16 + i * (bw + 12) + (bw - c.width(b, 12)) / 2, yy + 12, b, 12, white if i == 0 else fg, "chrome")
        y -= 12
    return c, k["truth"]


LOOKS185 = {name[3:]: f for name, f in globals().items() if name.startswith("cx_")}


if __name__ == "__main__":
    novel.main_of(LOOKS185, "novel185.")
