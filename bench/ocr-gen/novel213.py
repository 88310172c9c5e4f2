#!/usr/bin/python3 -B
"""A two-hundred-and-thirteenth group of screens, all from rugby clubs and referees'
societies (the referees' society's group chat on a phone with the weekend's
appointments card posted in it, a club secretary's mail in a webmail reading
view forwarding the county union's mail under her signature, the club
website's back office on a request form's entries with one entry open, the
committee's task board with one card open over it, the referees' society's
members' forum on a thread page with the topic list beside it, a match video
analysis program with a shared clip's pop-up over it, a team sheet on a
clipboard photographed with a handwritten note clipped to it, the society's
online meeting with its chat panel open beside the speaker's slide), with
names, deliverables, asks, sizes, deadlines, labels and chatter of their own.

For evaluation only: these looks and this vocabulary are never trained or
tuned on, so the score on them is a check of how far the engine reads screens
it was not fitted to. Keep this file out of every training command; score
the set once.

  /usr/bin/python3 -B novel213.py --out DIR [--seed novel213] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel213.<look>", held out), so score.py reads the set
unchanged.
"""

from PIL import Image, ImageDraw

import gen
import novel
from draw import Canvas
from novel import asked, capital, chip, dash, due, face, lines_at, mix, pick, wrap
from novel5 import fit, ui
from novel16 import chat_end, chat_feed, face_rows, in_pen, named, pen_text, photographed
from novel130 import hide_under

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

COMMON213 = "解全卜牟臧佟冷"
RARE213 = "仉"
GIVEN213 = ["骁原", "撼岳", "擎川", "犇野", "砥锋", "达朗", "冲霖", "阵宇", "扑岚", "骁渝", "砥言", "擎岳", "撼宁", "冲远", "阵朗"]
EN_FIRST213 = ["Tevita", "Viliami", "Semisi", "Losana", "Salote", "Iosefa", "Akanesi", "Taniela"]
EN_LAST213 = ["Hookway", "Vaipulu", "Falemaka", "Tauaika", "Hucklebridge", "Penwarden", "Scrumgeour", "Bindon", "Tregembo",
              "Allsebrook"]
PINYIN213 = ["Xie Qingchuan", "Quan Hanyue", "Bu Benye", "Mou Dalang", "Zang Chonglin", "Tong Zhenyu"]

ASKS213 = ["想劳烦设计给咱们整个{d}", "{d}想请设计伸把手", "我们这边就缺一个{d}，先行谢过", "能否请设计的同事出手做一个{d}"]
EN_ASKS213 = ["Could design get stuck into a {d} for us?", "We'd be made up with a {d}",
              "We're after a {d}, if design have a gap in the fixtures", "Might the design crew sort us a {d}?"]
# touchline banners and boards are measured large, post pads unrolled, badges and prints on the cloth, cards small,
# handbooks and forms as pages, posts and clips in pixels
LARGE213 = ([("宽3.45米 高0.95米", "3.45m×0.95m"), ("380×95厘米", "380cm×95cm"), ("2250×720mm", "2250mm×720mm"), ("B1 立在门口", "B1")],
            [("3.45 m wide and 0.95 m tall", "3.45m×0.95m"), ("380 by 95 cm", "380cm×95cm"), ("2250 x 720 mm", "2250mm×720mm"),
             ("B1, stood by the door", "B1")])
PAD213 = ([("展开宽1.65米 高2.1米", "1.65m×2.1m"), ("820×2150毫米", "820mm×2150mm")],
          [("1.65 m round by 2.1 m high, unrolled", "1.65m×2.1m"), ("820 x 2150 mm a face", "820mm×2150mm")])
CLOTH213 = ([("胸前 28×32厘米", "28cm×32cm"), ("75×90毫米", "75mm×90mm")], [("28 x 32 cm on the chest", "28cm×32cm"), ("75 by 90 mm", "75mm×90mm")])
SMALL213 = ([("99×148毫米", "99mm×148mm"), ("8.5×11厘米", "8.5cm×11cm"), ("68×68mm 方形", "68mm×68mm"), ("A6 厚卡双面", "A6")],
            [("99 x 148 mm", "99mm×148mm"), ("8.5 by 11 cm", "8.5cm×11cm"), ("68 mm square", "68mm×68mm"), ("A6, heavy board", "A6")])
PAGE213 = ([("172×242毫米", "172mm×242mm"), ("A5 骑缝钉 12页", "A5"), ("A4 正反彩印", "A4")],
           [("172 x 242 mm", "172mm×242mm"), ("A5, twelve pages, stapled", "A5"), ("one A4 sheet", "A4")])
SCREEN213 = ([("1280*1600 竖图", "1280×1600"), ("1660*870 横图", "1660×870"), ("1080*1680", "1080×1680")],
             [("1280 x 1600, portrait", "1280×1600"), ("1660 by 870, landscape", "1660×870"), ("1080 by 1680", "1080×1680")])
SIGN213 = ([("A4 横版 覆膜", "A4"), ("300×100毫米", "300mm×100mm")], [("A4 landscape, laminated", "A4"), ("300 x 100 mm", "300mm×100mm")])
VIDEO213 = ([("2304*1296 横版", "2304×1296"), ("1660*870 横图", "1660×870")], [("2304 x 1296", "2304×1296"), ("1660 by 870, landscape", "1660×870")])
# what each look's asker is most likely to want, each with the sizes it is measured in
CHAT213 = [(("裁判招募海报", "裁判招募"), ("referee recruitment poster", "referee recruitment"), [LARGE213, SCREEN213]),
           (("例会通知图", "例会通知"), ("monthly meeting notice graphic", "meeting notice"), [SCREEN213]),
           (("裁判更衣室门牌", "更衣室门牌"), ("referees' changing room door sign", "changing room door sign"), [SIGN213])]
# the union's mail under the secretary's: its subject and what it said
MAIL213 = [(("七人制邀请赛场边横幅", "七人制横幅"), ("sevens tournament pitch-side banner", "sevens banner"), [LARGE213],
            ("七人制邀请赛承办事宜", "Hosting the county sevens"),
            ("各俱乐部秘书：今年七人制邀请赛由贵俱乐部承办，主场地两侧须悬挂赛事横幅，赞助商标识放在右下角。横幅请于赛前一周报联合会审核。",
             "Dear secretaries, your club hosts this year's county sevens. Both touchlines of the main pitch must carry the "
             "tournament banner, with the sponsor's mark bottom right. Please send the artwork to the union a week before.")),
           (("球门柱护垫图案", "护垫图案"), ("design for the goalpost pads", "goalpost pads"), [PAD213],
            ("球门柱护垫新规", "New rules on post protectors"),
            ("各俱乐部：自下赛季起，所有比赛场地的球门柱须加装护垫，护垫上可印俱乐部标识，但不得遮挡柱基的安全标记。未达标的场地不予排赛。",
             "Dear clubs, from next season every match pitch must have protectors on the posts. Club marks may be printed on "
             "them but must not cover the safety markings at the base. Pitches that fall short will not be given fixtures.")),
           (("杯赛决赛场刊封面", "决赛场刊"), ("cup final matchday programme cover", "final programme"), [PAGE213],
            ("杯赛决赛主办须知", "Cup final: notes for the host club"),
            ("各位好：杯赛决赛定在贵俱乐部主场。主办方负责场刊，封面须有两队队徽和联合会标识，内页的赛事规程由我们提供。",
             "Hello all, the cup final is at your ground. The host club produces the programme; its cover must carry both "
             "crests and the union's mark, and we'll supply the competition rules for the inside pages."))]
FORM213 = [(("少儿腰旗橄榄球节海报", "腰旗橄榄球节"), ("tag rugby festival poster", "tag rugby festival"), [LARGE213, SCREEN213]),
           (("走步橄榄球体验课传单", "走步橄榄球"), ("walking rugby taster flyer", "walking rugby"), [PAGE213]),
           (("U12 参赛纪念证书", "参赛纪念证书"), ("under-12s festival certificate", "festival certificate"), [PAGE213])]
CARD213 = [(("巡回赛卫衣印花", "卫衣印花"), ("tour hoodie print", "tour hoodie"), [CLOTH213]),
           (("争球训练器包膜", "争球训练器"), ("scrum machine wrap", "scrum machine wrap"), [LARGE213]),
           (("新赛季球衣发布图", "球衣发布"), ("new kit launch graphic", "kit launch"), [SCREEN213])]
FORUM213 = [(("裁判服臂章", "裁判服臂章"), ("sleeve badge for the referees' shirts", "sleeve badge"), [CLOTH213]),
            (("新裁判上路手册封面", "上路手册"), ("new referees' starter handbook cover", "starter handbook"), [PAGE213]),
            (("裁判年宴桌签", "年宴桌签"), ("referees' dinner table cards", "dinner table cards"), [SMALL213])]
CLIP213 = [(("比赛集锦封面", "集锦封面"), ("match highlights thumbnail", "highlights thumbnail"), [VIDEO213]),
           (("本月最佳达阵评选图", "最佳达阵"), ("try of the month graphic", "try of the month"), [SCREEN213, VIDEO213]),
           (("赛季回顾视频片尾画面", "片尾画面"), ("season review video closing frame", "closing frame"), [VIDEO213])]
PAPER213 = [(("女子队招新海报", "女子队招新"), ("women's XV recruitment poster", "women's XV"), [LARGE213, SCREEN213]),
            (("会所历任队长名录板", "历任队长"), ("clubhouse past captains board", "past captains"), [LARGE213]),
            (("副会长午宴请柬", "午宴请柬"), ("vice-presidents' lunch invitation", "vice-presidents' lunch"), [SMALL213, PAGE213])]
CALL213 = [(("新裁判课程通过证书", "通过证书"), ("new referees' course pass certificate", "pass certificate"), [PAGE213]),
           (("评估员报告表版式", "报告表"), ("assessor's report form layout", "report form"), [PAGE213]),
           (("新会员入会资料夹", "入会资料夹"), ("new members' starter folder", "starter folder"), [PAGE213])]

SIZE_FORMS213 = ["成品以{s}为准", "画面按{s}出", "大小就按{s}走"]
EN_SIZE_FORMS213 = ["on the size front, {s}", "size we're after: {s}", "kitted out at {s}"]
DEADLINES213 = [("七人制邀请赛前", "七人制邀请赛"), ("4月19日下午两点前", "4月19日下午两点"), ("裁判年会前", "裁判年会"), ("巡回赛出发前", "巡回赛出发"),
                ("杯赛半决赛前", "杯赛半决赛"), ("下周二晚训前", "下周二晚训")]
EN_DEADLINES213 = [("before the sevens tournament", "sevens tournament"), ("by 2pm on the 19th", "2pm on the 19th"),
                   ("ahead of the referees' annual dinner", "referees' annual dinner"), ("before the tour coach leaves", "tour coach leaves"),
                   ("by Tuesday night training", "Tuesday night training"), ("ahead of the cup semi", "cup semi")]
DEADLINE_FORMS213 = ["{t}要派得上", "{t}得出样", "{t}烦请交来"]
EN_DEADLINE_FORMS213 = ["ready for the whistle {t}", "{t} would be cracking", "{t} and no later, please"]
CHATTER213 = ["争球机的垫子又裂了", "谁有多的护齿套", "腰旗少了两条", "冰浴桶又漏水了", "记分表用完了，谁那还有"]
EN_CHATTER213 = ["Scrum machine pads are split again", "Anyone got a spare gum shield?", "Two tag belts missing from the bag",
                 "The ice bath's leaking again", "We're out of match cards, who's got some?"]
ACKS213 = ["好，把队徽矢量稿发我", "收到，周四训练后给初稿", "行，我照老巡回赛球衣的配色来", "没问题，印上去的名字谁来核对？"]
EN_ACKS213 = ["Grand, send me the crest artwork", "First go after Thursday training", "I'll start from the old tour shirt colours",
              "No bother, who's checking the spelling of the names?"]


person213 = novel.person_of(EN_FIRST213, EN_LAST213, PINYIN213, ["Xie", "Mou", "Zang"], RARE213, COMMON213, GIVEN213,
                            rare_share=0.02)


WORDS213 = dict(person=person213, asks=(ASKS213, EN_ASKS213), deadlines=(DEADLINES213, EN_DEADLINES213),
                size_forms=(SIZE_FORMS213, EN_SIZE_FORMS213), deadline_forms=(DEADLINE_FORMS213, EN_DEADLINE_FORMS213),
                mend=novel.as_written)


content213 = novel.content_of(WORDS213, EN_FIRST213, EN_LAST213)


def when213(rng, k):
    return ui(rng, k, ["刚刚", "12分钟前", "21:52", "昨天 20:14"], ["just now", "12 min ago", "9:52 PM", "Yesterday 8:14 PM"])


def others213(rng, k, n):
    """n more people of the screen (players, referees, committee members) who are neither the asker nor a decoy."""
    return novel.others(rng, k, n, person213)


HAND213 = ("/usr/share/fonts/opentype/noto/NotoSerifCJK-Medium.ttc", 2, "/usr/share/fonts/opentype/noto/NotoSerifCJK-Medium.ttc", 2)
CLUB213 = (["青杠坡橄榄球会", "北郊野牛", "滨江老炮"], ["Old Ferrovians RFC", "Kettleby Vale RUFC", "Saltings Corinthians"])
CLUB_MAIL213 = {"青杠坡橄榄球会": "qinggangpo-rugby.cn", "北郊野牛": "beijiao-bison.cn", "滨江老炮": "binjiang-laopao.cn",
                "Old Ferrovians RFC": "oldferrovians.co.uk", "Kettleby Vale RUFC": "kettlebyvale.org.uk",
                "Saltings Corinthians": "saltingsrugby.co.uk"}
OPPONENTS213 = (["石门犀牛", "南岸海鸥", "西山矿工"], ["Brackley Heath", "Wickhambrook", "Thornaby Priory"])
SOCIETY213 = (["滨江橄榄球裁判协会", "东郊橄榄球裁判会"], ["Wenslow Society of Rugby Referees", "Harrowmere & District Referees"])
UNION213 = (["江城橄榄球协会", "临川橄榄球联合会"], ["Harrowmere Rugby Union", "Wenslow County RU"])
UNION_MAIL213 = {"江城橄榄球协会": "saishi@jiangcheng-rugby.cn", "临川橄榄球联合会": "bisai@linchuan-rugby.cn",
                 "Harrowmere Rugby Union": "competitions@harrowmererugby.org.uk", "Wenslow County RU": "fixtures@wenslowrugby.org.uk"}
GRASS, TURF, PAD = (74, 136, 72), (62, 122, 64), (200, 40, 46)


# ---------------------------------------------------------------- what the game's pictures are drawn with

def line(c, points, colour, width=1.0):
    c.draw.line([(c.px(x), c.px(y)) for x, y in points], fill=colour, width=max(1, c.px(width)))


def posts(c, x, y, w, h, pad=PAD):
    """A set of posts seen from the field: the uprights with their pads at the foot, the crossbar a third up."""
    white = (248, 248, 246)
    for px in (x + w * 0.3, x + w * 0.7):
        c.rect(px - 2, y, 4, h, white)
        c.rect(px - 7, y + h * 0.68, 14, h * 0.32, pad, radius=2)
    c.rect(x + w * 0.3, y + h * 0.42, w * 0.4, 4, white)


def pitch(c, x, y, w, h, rng, home, away, bg):
    """A broadcast's view of a pitch from the stand, framed at x, y, w, h on bg: the mown stripes and the lines leaning
    the same way (the halfway, the 22s, the dashed 10s), and two sides of players round the ball."""
    lean = w * 0.04

    def at(t, v):  # a point t across the pitch's length and v down its width
        return x + w * t - lean + 2 * lean * v, y + h * v

    for i in range(-1, 13):
        t0, t1 = i / 12, (i + 1) / 12
        poly = [at(t0, 0), at(t1, 0), at(t1, 1), at(t0, 1)]
        c.draw.polygon([(c.px(px), c.px(py)) for px, py in poly], fill=GRASS if i % 2 else TURF)
    white = (236, 240, 236)
    for t in (0.04, 0.27, 0.5, 0.73, 0.96):
        line(c, [at(t, 0), at(t, 1)], white, 2)
    for t in (0.41, 0.59):  # the 10 m lines, dashed
        for j in range(8):
            line(c, [at(t, j / 8), at(t, (j + 0.5) / 8)], white, 2)
    bx, by = at(rng.uniform(0.3, 0.65), rng.uniform(0.35, 0.6))
    for colour in (home, away):
        for _ in range(9):
            px, py = bx + rng.uniform(-w * 0.15, w * 0.15), by + rng.uniform(-h * 0.28, h * 0.28)
            c.rect(px, py, 12, 22, colour, radius=4)
            c.circle(px + 2, py - 8, 8, (226, 190, 160))
            c.rect(px + 1, py + 22, 4, 9, (40, 40, 44))
            c.rect(px + 7, py + 22, 4, 9, (40, 40, 44))
    c.draw.ellipse([c.px(bx), c.px(by + 20), c.px(bx + 12), c.px(by + 28)], fill=(250, 240, 210))
    c.rect(x - 3 * lean, y, 3 * lean, h, bg)  # the frame's edges cut the leaning stripes
    c.rect(x + w, y, 3 * lean, h, bg)
    c.rect(x - 3 * lean, y + h, w + 6 * lean, 1, bg)


# ---------------------------------------------------------------- looks

def cx_whistle_chat(rng, scale, fonts):
    """The referees' society's group chat on a phone: the appointments secretary posting the weekend's appointments
    card and @-mentioning a member who runs touch for him, chatter, then the asker (her name over her bubbles), a
    photo of the posts now and then, and the request; a member answers quoting her; the phone's owner writes on the
    right, unnamed. The oldest messages scroll away when the request would not fit."""
    k = content213(rng, *novel.item(rng, CHAT213))
    _, th = gen.theme(rng)
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey = th["text"], th["grey"]
    d = k["decoys"]
    society = pick(rng, k, *SOCIETY213)
    gen.status_bar(c, th, rng)
    title = ui(rng, k, ["{s}(%d)"], ["{s} (%d)"]).format(s=society) % rng.randrange(40, 160)
    gen.title_bar(c, th, rng, 28, fit(c, title, 18, 270), "chrome")
    pieces = asked(rng, k, joined=rng.random() < 0.5).split("\n")
    home, away = pick(rng, k, [CLUB213[0]], [CLUB213[1]]), pick(rng, k, [OPPONENTS213[0]], [OPPONENTS213[1]])
    games = ["%s v %s" % (h, a) for h, a in zip(rng.sample(home, 3), rng.sample(away, 3))]
    refs = [d[4]] + others213(rng, k, 2)
    rng.shuffle(refs)
    card = (pick(rng, k, ["本周末委派 · 4月12日"], ["Appointments · Sat 12 Apr"]), pick(rng, k, ["裁判：{n}"], ["Ref: {n}"]),
            pick(rng, k, ["委派秘书发布 · 请回复确认"], ["From appointments · reply to confirm"]))
    items = [("time", ui(rng, k, ["周四 21:05"], ["Thu 9:05 PM"]), "time"),
             (d[5], pick(rng, k, CHATTER213, EN_CHATTER213), "meta"),
             (d[1], "appoint", "meta"),
             (d[1], "@%s %s" % (d[2], pick(rng, k, ["周六你给我跑边线，十二点半到场", "这周你做助理裁判，旗子自己带"],
                                            ["you're running touch for me Saturday, be there 12:30",
                                             "you're on the flag this week, bring your own"])), "meta"),
             ("time", when213(rng, k), "time")]
    if rng.random() < 0.45:
        items.append((k["asker"], "posts", "meta"))
    items.append((k["asker"], pick(rng, k, ["新来的几个年轻裁判都说没见过咱们的宣传", "协会的东西还是十年前那套，该换换了"],
                                   ["Half the new refs say they never saw anything about us", "Our stuff hasn't changed in ten years"]),
                  "meta"))
    items += [(k["asker"], p, "body") for p in pieces]
    items.append((d[3], ui(rng, k, ["「{n}：{q}」\n"], ["\"{n}: {q}\"\n"]).format(n=k["asker"], q=fit(c, pieces[0], 11, 150))
                  + pick(rng, k, ["+1，确实该换了", "赞成，我这有比赛照片可以用"], ["+1, long overdue", "Seconded, I've got match photos"]),
                  "quote"))
    items.append(("me", pick(rng, k, ACKS213, EN_ACKS213), "meta"))

    def photo(c, name, text, role, y):
        sky = mix((150, 176, 200), th["bg"], 0.15)
        c.rect(56, y, 200, 132, sky, radius=6)
        c.rect(56, y + 84, 200, 48, GRASS, radius=6)
        c.rect(56, y + 84, 200, 10, GRASS)
        posts(c, 76, y + 14, 160, 100)
        return y + 144

    def appoint_card(c, name, text, role, y):
        w = 262
        h = 54 + 36 * len(games)
        c.rect(56, y, w, h, th["other"], radius=8)
        c.rect(56, y, 6, h, (220, 180, 30), radius=3)
        c.text(72, y + 9, fit(c, card[0], 13, w - 30), 13, fg, "meta", bold=True)
        yy = y + 32
        for g, r in zip(games, refs):
            c.text(72, yy, fit(c, g, 12, w - 30), 12, fg, "meta")
            c.text(72, yy + 16, fit(c, card[1].format(n=r), 11, w - 30), 11, grey, "meta")
            yy += 36
        c.text(72, yy + 1, fit(c, card[2], 11, w - 30), 11, grey, "chrome")
        return y + h + 12

    def feed(c, items, y):
        return chat_feed(c, items, y, th, d[0], k["asker"], special={"posts": photo, "appoint": appoint_card})

    chat_end(c, rng, k, th, feed, items)
    return c, k["truth"]


def cx_union_forward(rng, scale, fonts):
    """A club secretary's mail open in a webmail's reading view: From (the asker) with her address, To the designer,
    Cc a committee member; her note with the request and her signature, and under it the county union's forwarded
    mail with its own From, Date, Subject and To lines and the union officer's name at its foot; the attachment."""
    entry = rng.choice(MAIL213)
    k = content213(rng, ([entry[0]], [entry[1]]), rng.choice(entry[2]), no_size=0.1)
    theirs = pick(rng, k, [entry[3][0]], [entry[3][1]])
    quoted = pick(rng, k, [entry[4][0]], [entry[4][1]])
    c = Canvas(1240, 840, scale, (255, 255, 255), fonts)
    fg, grey, rule = (28, 30, 36), (106, 110, 118), (224, 226, 230)
    accent = rng.choice([(0, 90, 160), (140, 30, 50), (30, 110, 70)])
    white = (255, 255, 255)
    d = k["decoys"]
    me, officer = d[0], d[3]
    club = pick(rng, k, *CLUB213)
    union = pick(rng, k, *UNION213)
    c.rect(0, 0, c.w, 52, (246, 247, 249))
    c.rect(0, 52, c.w, 1, rule)
    c.rect(18, 13, 26, 26, accent, radius=6)
    c.text(54, 15, ui(rng, k, ["邮箱"], ["Mail"]), 17, fg, "chrome", bold=True)
    c.rect(240, 10, 460, 32, (234, 236, 240), radius=16)
    c.text(262, 17, ui(rng, k, ["搜索邮件"], ["Search mail"]), 13, grey, "chrome")
    face(c, c.w - 46, 10, 32, me)
    c.text_right(c.w - 56, 17, me, 13, fg, "meta")
    # the folders
    c.rect(0, 53, 200, c.h - 53, (250, 250, 252))
    c.rect(200, 53, 1, c.h - 53, rule)
    c.rect(16, 68, 150, 36, accent, radius=18)
    c.text(40, 76, ui(rng, k, ["写邮件"], ["Compose"]), 13, white, "chrome")
    folders = ui(rng, k, [["收件箱", "星标邮件", "已发送", "草稿箱", "俱乐部", "联合会"]], [["Inbox", "Starred", "Sent", "Drafts", "Club", "Union"]])
    for i, f in enumerate(folders):
        if i == 0:
            c.rect(0, 118, 200, 34, mix(white, accent, 0.14))
            c.text_right(184, 126, str(rng.randrange(3, 40)), 12, fg, "chrome", bold=True)
        c.text(28, 126 + i * 38, f, 13, fg, "chrome", bold=i == 0)
    # the toolbar over the message
    x = 232
    w = c.w - x - 36
    bx = x
    for b in ui(rng, k, [["← 返回", "归档", "删除", "标为未读", "移动到…"]], [["← Back", "Archive", "Delete", "Mark unread", "Move to…"]]):
        bw = c.width(b, 13) + 24
        c.rect(bx, 66, bw, 28, white, radius=6, outline=rule)
        c.text(bx + 12, 71, b, 13, fg, "chrome")
        bx += bw + 8
    c.text_right(x + w, 71, "3 / %d" % rng.randrange(20, 90), 12, grey, "chrome")
    fwd = ui(rng, k, ["转发：{s}"], ["Fwd: {s}"]).format(s=theirs)
    c.text(x, 114, fit(c, fwd, 20, w), 20, fg, "meta", bold=True)
    y = 156
    face(c, x, y, 44, k["asker"])
    labels = ui(rng, k, [("发件人：", "收件人：", "抄送：")], [("From:", "To:", "Cc:")])
    lw = max(c.width(lb, 13) for lb in labels) + 8
    address = "%s@%s" % (rng.choice(["secretary", "hon.sec", "admin"]), CLUB_MAIL213[club])
    c.text(x + 58, y, labels[0], 13, grey, "chrome")
    c.text(x + 58 + lw, y - 1, k["asker"], 14, fg, "sender", bold=True)
    c.text(x + 64 + lw + c.width(k["asker"], 14, True), y, "<%s>" % address, 13, grey, "meta")
    c.text(x + 58, y + 22, labels[1], 13, grey, "chrome")
    c.text(x + 58 + lw, y + 22, me, 13, fg, "meta")
    c.text(x + 58, y + 44, labels[2], 13, grey, "chrome")
    c.text(x + 58 + lw, y + 44, d[1], 13, fg, "meta")
    c.text_right(x + w, y, ui(rng, k, ["4月3日 周四 22:17"], ["Thu 3 Apr, 22:17"]), 12, grey, "time")
    c.rect(x, y + 74, w, 1, rule)
    y += 94
    hello = me.split(" ")[0] if k["english"] else me  # an English mail greets by the first name
    y = lines_at(c, x, y, pick(rng, k, ["{n}，你好：", "{n}："], ["Hi {n},", "Evening, {n},"]).format(n=hello), 14, fg, "meta", w) + 4
    context = pick(rng, k, ["{u}的通知转给你，原文在下面。", "转一下{u}{o}发来的邮件，细节见下方。"],
                   ["Forwarding the note from {o} at {u}, it's underneath.", "{u} have been in touch, see {o}'s mail below."])
    y = lines_at(c, x, y, context.format(u=union, o=officer), 14, fg, "meta", w, 1.6) + 2
    y = lines_at(c, x, y, asked(rng, k, joined=rng.random() < 0.6), 14, fg, "body", w, 1.6) + 10
    y = lines_at(c, x, y, pick(rng, k, ["谢谢！", "辛苦了，"], ["Many thanks,", "Cheers,"]), 14, fg, "meta", w) + 2
    c.text(x, y, k["asker"], 14, fg, "sender", bold=True)
    c.text(x, y + 22, ui(rng, k, ["{c} · 俱乐部秘书"], ["Hon. Secretary · {c}"]).format(c=club), 12, grey, "meta")
    phone = ui(rng, k, ["手机 138 {a:04d} {b:04d}"], ["Mob 07700 {a:03d}{b:03d}"]).format(a=rng.randrange(1000), b=rng.randrange(1000))
    c.text(x, y + 40, phone, 12, grey, "meta")
    y += 84
    c.text(x, y, ui(rng, k, ["---------- 转发的邮件 ----------"], ["---------- Forwarded message ---------"]), 12, grey, "quote")
    y += 24
    head = ui(rng, k, [["发件人：{o} <{m}>", "日期：2025年4月2日 周三 16:40", "主题：{s}", "收件人：{n} <{a}>"]],
              [["From: {o} <{m}>", "Date: Wed, 2 Apr 2025 at 16:40", "Subject: {s}", "To: {n} <{a}>"]])
    for h in head:
        y = lines_at(c, x, y, h.format(o=officer, m=UNION_MAIL213[union], s=theirs, n=k["asker"], a=address), 12, grey, "quote", w) - 2
    y += 10
    top = y
    y = lines_at(c, x + 14, y, quoted, 13, grey, "quote", w - 20, 1.6)
    if y + 48 < c.h - 70:
        c.text(x + 14, y + 4, officer, 13, grey, "quote")
        c.text(x + 14, y + 24, ui(rng, k, ["{u} 赛事部"], ["Competitions, {u}"]).format(u=union), 12, grey, "quote")
        y += 48
    c.rect(x, top - 2, 3, y - top, mix(white, accent, 0.4))
    if y + 60 < c.h - 10:
        c.rect(x, y + 16, 240, 44, (248, 248, 250), radius=6, outline=rule)
        c.rect(x + 12, y + 26, 18, 24, (219, 68, 55), radius=3)
        c.text(x + 40, y + 20, ui(rng, k, ["赛事规程.pdf"], ["regulations.pdf"]), 12, fg, "meta")
        c.text(x + 40, y + 38, "%.1f MB" % rng.uniform(0.3, 4.8), 11, grey, "meta")
        y += 60
    if y + 60 < c.h - 10:  # the reply buttons under the message
        bx = x
        for b in ui(rng, k, [["回复", "全部回复", "转发"]], [["Reply", "Reply all", "Forward"]]):
            bw = c.width(b, 13) + 40
            c.rect(bx, y + 20, bw, 34, white, radius=17, outline=rule)
            c.text(bx + 20, y + 28, b, 13, fg, "chrome")
            bx += bw + 12
    return c, k["truth"]


def cx_form_entries(rng, scale, fonts):
    """The club website's back office on a print and design request form's entries: the list (each entry's name
    and when it came in, the asker's selected among her clubmates'), and the entry open beside it, its fields as the
    form asked them (her name under "Your name", her team, what she needs, the size and the date as she gave
    them); the internal note of the member of staff who took it, and the signed-in editor at the top."""
    k = content213(rng, *novel.item(rng, FORM213), no_size=0.1, no_deadline=0.1)
    c = Canvas(1320, 780, scale, (243, 244, 246), fonts)
    fg, grey, rule = (30, 34, 40), (110, 115, 124), (222, 224, 229)
    accent = rng.choice([(200, 30, 60), (20, 90, 170), (0, 120, 90)])
    white = (255, 255, 255)
    d = k["decoys"]
    club = pick(rng, k, *CLUB213)
    c.rect(0, 0, 210, c.h, (32, 36, 44))
    c.text(20, 18, fit(c, club, 15, 176), 15, white, "chrome", bold=True)
    c.text(20, 40, ui(rng, k, ["网站后台"], ["Site admin"]), 11, (160, 166, 178), "chrome")
    for i, m in enumerate(ui(rng, k, [["仪表盘", "页面", "新闻", "赛程", "表单", "媒体库", "会员"]],
                             [["Dashboard", "Pages", "News", "Fixtures", "Forms", "Media", "Members"]])):
        if i == 4:
            c.rect(0, 74 + i * 42, 210, 40, mix((32, 36, 44), accent, 0.5))
        c.text(26, 85 + i * 42, m, 13, (226, 230, 236), "chrome", bold=i == 4)
    c.rect(210, 0, c.w - 210, 56, white)
    c.rect(210, 56, c.w - 210, 1, rule)
    c.text(232, 19, ui(rng, k, ["表单 / 印刷与设计申请 / 提交记录"], ["Forms / Print & design request / Entries"]), 13, grey, "chrome")
    face(c, c.w - 46, 12, 32, d[5])
    c.text_right(c.w - 56, 19, d[5], 13, fg, "meta")
    # the list
    lx, lw = 232, 400
    c.rect(lx, 76, lw, c.h - 96, white, radius=6, outline=rule)
    count = rng.randrange(24, 80)
    c.text(lx + 18, 92, ui(rng, k, ["提交记录（{n}）"], ["Entries ({n})"]).format(n=count), 15, fg, "chrome", bold=True)
    heads = ui(rng, k, [["#", "姓名", "提交时间"]], [["#", "Name", "Submitted"]])
    xs = [lx + 18, lx + 78, lx + 270]
    for xx, h in zip(xs, heads):
        c.text(xx, 130, h, 12, grey, "chrome", bold=True)
    c.rect(lx, 152, lw, 1, rule)
    names = [d[1], d[2], d[4]] + others213(rng, k, 8)
    mine = rng.randrange(1, 6)
    names.insert(mine, k["asker"])
    stamps = ui(rng, k, [["4月7日 21:40", "4月7日 19:02", "4月6日 22:15", "4月6日 08:31", "4月5日 17:48", "4月4日 20:06", "4月3日 12:30",
                          "4月2日 18:55", "4月1日 07:42", "3月31日 21:10", "3月30日 16:03", "3月29日 11:27"]],
                [["7 Apr 21:40", "7 Apr 19:02", "6 Apr 22:15", "6 Apr 08:31", "5 Apr 17:48", "4 Apr 20:06", "3 Apr 12:30", "2 Apr 18:55",
                  "1 Apr 07:42", "31 Mar 21:10", "30 Mar 16:03", "29 Mar 11:27"]])
    no = rng.randrange(1100, 1900)
    y = 153
    for i, who in enumerate(names):
        if y + 48 > c.h - 22:
            break
        sel = i == mine
        if sel:
            c.rect(lx + 1, y, lw - 2, 48, mix(white, accent, 0.1))
            c.rect(lx + 1, y, 4, 48, accent)
        c.text(xs[0], y + 15, str(no - i), 12, grey, "meta")
        c.text(xs[1], y + 14, fit(c, who, 13, xs[2] - xs[1] - 12), 13, fg, "meta", bold=sel)
        c.text(xs[2], y + 15, stamps[i], 12, grey, "time")
        y += 48
        c.rect(lx, y, lw, 1, rule)
    # the entry
    ex = lx + lw + 20
    ew = c.w - ex - 24
    c.rect(ex, 76, ew, c.h - 96, white, radius=6, outline=rule)
    head = ui(rng, k, ["提交 #{n}"], ["Entry #{n}"]).format(n=no - mine)
    c.text(ex + 24, 94, head, 18, fg, "chrome", bold=True)
    chip(c, ex + 36 + c.width(head, 18, True), 97, ui(rng, k, ["未处理"], ["New"]), 11, white, accent, "chrome")
    c.text_right(ex + ew - 24, 98, stamps[mine], 12, grey, "time")
    c.rect(ex + 24, 130, ew - 48, 1, rule)
    local = "".join(ch for ch in k["asker"].lower() if ch.isascii() and ch.isalpha()) or "member%d" % rng.randrange(10, 99)
    team = pick(rng, k, ["U12 男孩组", "女子十五人队", "元老队", "周三腰旗组"], ["Under-12s", "Women's XV", "Vets", "Wednesday tag group"])
    text = asked(rng, k, size=False, deadline=False)
    if rng.random() < 0.5:
        text = pick(rng, k, ["报名的家长越来越多，原来的通知太简陋了。", "去年是手写的，今年想像样一点。"],
                    ["More parents are signing up and what we hand out is tired.", "Last year's was handwritten; this year we'd like it done properly."]) \
            + "\n" + text
    fields = [(ui(rng, k, ["你的姓名"], ["Your name"]), k["asker"], "sender"),
              (ui(rng, k, ["邮箱"], ["Email"]), "%s@%s" % (local, pick(rng, k, ["163.com", "qq.com"], ["gmail.com", "btinternet.com"])), "meta"),
              (ui(rng, k, ["所属球队"], ["Team or section"]), team, "meta"),
              (ui(rng, k, ["需要做什么？"], ["What do you need?"]), text, "body"),
              (ui(rng, k, ["尺寸"], ["Size"]), dash(k["size_text"]), "body"),
              (ui(rng, k, ["什么时候要？"], ["When do you need it?"]), dash(due(k)), "body"),
              (ui(rng, k, ["同意接收俱乐部邮件"], ["Happy to hear from the club by email"]), ui(rng, k, ["是"], ["Yes"]), "meta")]
    y = 146
    for label, value, role in fields:
        c.text(ex + 24, y, label, 12, grey, "chrome")
        y = lines_at(c, ex + 24, y + 20, value, 14, fg, role, ew - 48, 1.5, bold=role == "sender") + 12
    c.rect(ex + 24, y, ew - 48, 1, rule)
    y += 16
    c.text(ex + 24, y, ui(rng, k, ["内部备注"], ["Internal notes"]), 13, fg, "chrome", bold=True)
    y += 28
    c.rect(ex + 24, y, ew - 48, 66, (255, 250, 228), radius=6, outline=(240, 226, 170))
    face(c, ex + 36, y + 10, 24, d[0])
    c.text(ex + 68, y + 12, fit(c, d[0], 13, ew - 240), 13, fg, "meta", bold=True)
    c.text_right(ex + ew - 36, y + 13, ui(rng, k, ["今天 09:20"], ["Today 09:20"]), 11, grey, "time")
    c.text(ex + 68, y + 36, fit(c, "@%s %s" % (d[3], pick(rng, k, ["这个我接了，队徽用新版", "我来做，照片找你要"],
                                                          ["I'll take this one, using the new crest", "Mine, I'll need your photos"])),
                                 13, ew - 110), 13, fg, "meta")
    y += 84
    if y + 60 < c.h - 20:
        bx = ex + 24
        for i, b in enumerate(ui(rng, k, [["标为已处理", "回复", "导出"]], [["Mark as done", "Reply", "Export"]])):
            bw = c.width(b, 13) + 28
            c.rect(bx, y, bw, 32, accent if i == 0 else white, radius=6, outline=None if i == 0 else rule)
            c.text(bx + 14, y + 7, b, 13, white if i == 0 else fg, "chrome")
            bx += bw + 10
        page = ui(rng, k, ["来源页面：/青训/报名"], ["Sent from: /juniors/get-involved"])
        c.text_right(ex + ew - 24, y + 9, page, 12, grey, "chrome")
    return c, k["truth"]


def cx_committee_card(rng, scale, fonts):
    """The club committee's task board (lists of cards, each with its members' faces) dimmed under one card opened
    over it: the card's fields as label and value rows (requested by the asker, its members, the size, the due
    date, its labels), the description with the request, a checklist, and the activity with a member's comment
    @-mentioning another and who moved the card."""
    k = content213(rng, *novel.item(rng, CARD213), no_size=0.1, no_deadline=0.1)
    c = Canvas(1360, 840, scale, (255, 255, 255), fonts)
    fg, grey, rule = (23, 43, 77), (94, 108, 132), (223, 225, 230)
    accent = rng.choice([(0, 82, 204), (172, 40, 60), (30, 110, 80)])
    white = (255, 255, 255)
    d = k["decoys"]
    club = pick(rng, k, *CLUB213)
    back = mix(accent, (255, 255, 255), 0.25)
    c.rect(0, 0, c.w, c.h, back)
    c.rect(0, 0, c.w, 48, mix(accent, (0, 0, 0), 0.3))
    c.text(20, 13, ui(rng, k, ["看板"], ["Boards"]), 15, white, "chrome", bold=True)
    face(c, c.w - 44, 8, 32, d[5])
    c.text(20, 62, pick(rng, k, ["{c} 委员会事务"], ["{c} committee"]).format(c=club), 18, white, "chrome", bold=True)
    lists = ui(rng, k, [["想法", "待办", "进行中", "已完成"]], [["Ideas", "To do", "Doing", "Done"]])
    jobs = pick(rng, k, [["订下赛季训练场", "联系比赛日救护员", "核对会员会费", "比赛日烧烤采购", "清点训练锥桶", "青训教练证续期", "修会所的记分牌",
                          "巡回赛订大巴", "女子队招新日", "找球衣赞助商续约"]],
                [["Book next season's training pitch", "Find a first-aider for home games", "Chase unpaid subs",
                  "Matchday barbecue shopping", "Count the training cones", "Renew the youth coaching badges",
                  "Fix the clubhouse scoreboard", "Book the tour coach", "Women's XV open evening", "Renew the shirt sponsor"]])
    people = [d[1], d[2], d[3], d[4], d[5]] + others213(rng, k, 2)
    lw = 300
    n = 0
    for i, name in enumerate(lists):
        x = 20 + i * (lw + 16)
        c.rect(x, 100, lw, c.h - 120, (241, 242, 244), radius=10)
        c.text(x + 14, 114, name, 14, fg, "chrome", bold=True)
        y = 146
        for j in range(2 + i % 2):
            job = jobs[n % len(jobs)]
            n += 1
            lines = wrap(c, job, 13, lw - 40)[:2]
            h = 24 + 20 * len(lines) + 28
            c.rect(x + 8, y, lw - 16, h, white, radius=8)
            for m, ln in enumerate(lines):
                c.text(x + 20, y + 12 + m * 20, ln, 13, fg, "meta")
            face(c, x + lw - 44, y + h - 32, 24, people[(i + j * 2) % len(people)])
            y += h + 8
    # the dimmed board and the card
    c.image = Image.blend(c.image, Image.new("RGB", c.image.size, (0, 0, 0)), 0.45)
    c.draw = ImageDraw.Draw(c.image)
    text = asked(rng, k, size=False, deadline=False)
    if rng.random() < 0.5:
        text = pick(rng, k, ["去年的是外面印刷店随便出的，大家都不满意。\n", "今年人多了，想做得像样一点。\n"],
                    ["Last year's was whatever the print shop came up with and nobody liked it.\n",
                     "There are more of us this year, so we'd like it done properly.\n"]) + text
    mw = 800
    main = 540
    lines = wrap(c, text, 14, main - 28)
    mh = 640 + 22 * len(lines)  # the rows, the description, the checklist and two entries of activity
    mx, my = (c.w - mw) / 2, max(16, min(48, c.h - mh - 16))
    hide_under(c, mx, my, mw, mh)
    c.rect(mx, my, mw, mh, (244, 245, 247), radius=10)
    c.text_right(mx + mw - 20, my + 14, "×", 20, grey, "chrome")
    x = mx + 28
    c.text(x, my + 22, fit(c, capital(k["deliverable"]), 20, main), 20, fg, "meta", bold=True)
    c.text(x, my + 54, ui(rng, k, ["在列表「待办」中"], ["in list To do"]), 12, grey, "chrome")
    labels = pick(rng, k, ["青训 · 印刷", "巡回赛 · 设计"], ["Juniors · Print", "Tour · Design"])
    rows = [(ui(rng, k, ["申请人"], ["Requested by"]), k["asker"], "sender"),
            (ui(rng, k, ["成员"], ["Members"]), d[0], "meta"),
            (ui(rng, k, ["尺寸"], ["Size"]), dash(k["size_text"]), "body"),
            (ui(rng, k, ["截止日期"], ["Due date"]), dash(due(k)), "body"),
            (ui(rng, k, ["标签"], ["Labels"]), labels, "meta")]
    y = face_rows(c, x, my + 86, rows, (k["asker"], d[0]), 110, main - 110, fg, grey, step=34)
    c.text(x, y + 8, ui(rng, k, ["描述"], ["Description"]), 14, fg, "chrome", bold=True)
    c.rect(x, y + 34, main, 22 * len(lines) + 24, white, radius=6, outline=rule)
    for n, ln in enumerate(lines):
        c.text(x + 14, y + 46 + n * 22, ln, 14, fg, "body")
    y += 34 + 22 * len(lines) + 40
    c.text(x, y, ui(rng, k, ["清单"], ["Checklist"]), 14, fg, "chrome", bold=True)
    ticks = pick(rng, k, [["队徽定稿", "文字核对", "送印刷厂"]], [["Final crest", "Check the wording", "Off to the printer"]])
    c.rect(x, y + 28, main, 6, (222, 224, 228), radius=3)
    c.rect(x, y + 28, main / 3, 6, accent, radius=3)
    for n, t in enumerate(ticks):
        yy = y + 44 + n * 26
        c.rect(x, yy + 2, 14, 14, accent if n == 0 else white, radius=3, outline=None if n == 0 else grey)
        c.text(x + 24, yy, t, 13, grey if n == 0 else fg, "meta")
    y += 44 + 26 * len(ticks) + 12
    c.text(x, y, ui(rng, k, ["动态"], ["Activity"]), 14, fg, "chrome", bold=True)
    y += 30
    log = [(d[1], "@%s %s" % (d[4], pick(rng, k, ["旧的源文件在共享盘里", "印刷报价发你了"], ["the old files are on the shared drive",
                                                                          "I've sent you the printer's quote"])), True),
           (d[5], ui(rng, k, ["{n} 把此卡片从「想法」移到了「待办」"], ["{n} moved this card from Ideas to To do"]).format(n=d[5]), False)]
    for who, what, comment in log:
        if y + 50 > my + mh:
            break
        face(c, x, y, 28, who)
        if comment:
            c.text(x + 38, y, who, 13, fg, "meta", bold=True)
            c.text(x + 38 + c.width(who, 13, True) + 10, y + 1, when213(rng, k), 11, grey, "time")
            c.rect(x + 38, y + 20, main - 38, 32, white, radius=6, outline=rule)
            c.text(x + 48, y + 27, fit(c, what, 13, main - 58), 13, fg, "meta")
            y += 66
        else:
            c.text(x + 38, y + 5, fit(c, what, 13, main - 160), 13, fg, "meta")
            c.text_right(x + main, y + 6, ui(rng, k, ["昨天 22:31"], ["Yesterday 22:31"]), 11, grey, "time")
            y += 40
    # the card's buttons
    sx = x + main + 28
    sw = mx + mw - 24 - sx
    for head, buttons, top in ((ui(rng, k, ["添加到卡片"], ["Add to card"]), ui(rng, k, [["成员", "标签", "清单", "日期", "附件"]],
                                                                            [["Members", "Labels", "Checklist", "Dates", "Attachment"]]), my + 86),
                               (ui(rng, k, ["操作"], ["Actions"]), ui(rng, k, [["移动", "复制", "归档", "分享"]], [["Move", "Copy", "Archive", "Share"]]),
                                my + 330)):
        c.text(sx, top, head, 12, grey, "chrome")
        for n, b in enumerate(buttons):
            c.rect(sx, top + 22 + n * 38, sw, 32, (230, 232, 236), radius=4)
            c.text(sx + 12, top + 29 + n * 38, b, 13, fg, "chrome")
    return c, k["truth"]


def cx_refs_forum(rng, scale, fonts):
    """The referees' society's members' forum on a thread page: the topic list down the left (each topic with who
    started it, the open one the asker's), the thread's title and tags, the first post with its byline "Posted by"
    the asker and the request, a member's reply quoting her, another's chatter @-mentioning a third; the signed-in
    member at the top."""
    k = content213(rng, *novel.item(rng, FORUM213))
    c = Canvas(1280, 860, scale, (240, 242, 245), fonts)
    fg, grey, rule = (28, 32, 40), (106, 112, 122), (220, 223, 228)
    accent = rng.choice([(20, 40, 90), (120, 20, 40), (10, 90, 80)])
    white = (255, 255, 255)
    d = k["decoys"]
    society = pick(rng, k, *SOCIETY213)
    c.rect(0, 0, c.w, 60, accent)
    c.text(24, 10, fit(c, society, 17, 600), 17, white, "chrome", bold=True)
    c.text(24, 36, ui(rng, k, ["会员论坛"], ["Members' forum"]), 12, mix(white, accent, 0.25), "chrome")
    face(c, c.w - 48, 14, 32, d[5])
    c.text_right(c.w - 58, 21, d[5], 13, white, "meta")
    tabs = ui(rng, k, [["最新", "规则答疑", "委派与评估", "培训", "闲聊"]], [["Latest", "Law queries", "Appointments", "Training", "Clubhouse"]])
    tx = 24
    c.rect(0, 60, c.w, 40, white)
    c.rect(0, 100, c.w, 1, rule)
    for i, t in enumerate(tabs):
        c.text(tx, 71, t, 13, accent if i == 4 else fg, "chrome", bold=i == 4)
        if i == 4:
            c.rect(tx, 96, c.width(t, 13, True), 3, accent)
        tx += c.width(t, 13, True) + 30
    # the topic list
    lx, lw = 20, 330
    c.rect(lx, 116, lw, c.h - 136, white, radius=6, outline=rule)
    c.text(lx + 16, 130, ui(rng, k, ["话题"], ["Topics"]), 14, fg, "chrome", bold=True)
    title = capital(pick(rng, k, ["有没有会设计的同行帮忙做{d}", "协会的{d}找人设计"], ["Design help wanted: the {d}", "Who fancies designing the {d}?"]).format(d=k["deliverable"]))
    topics = [(pick(rng, k, ["五月培训课报名"], ["May training evening sign-up"]), d[1], 12),
              (title, k["asker"], 2),
              (pick(rng, k, ["越位线判罚的讨论"], ["Offside at the ruck, again"]), d[2], 31),
              (pick(rng, k, ["旧哨子换新"], ["Whistles: which one now?"]), d[4], 8),
              (pick(rng, k, ["周日的评估反馈"], ["Sunday's assessment feedback"]), d[3], 5)]
    more = others213(rng, k, 4)
    topics += [(pick(rng, k, ["护膝和护具的规定"], ["Knee braces: allowed or not?"]), more[0], 17),
               (pick(rng, k, ["有人出二手裁判服吗"], ["Anyone selling a spare ref's shirt?"]), more[1], 3),
               (pick(rng, k, ["U14 赛事缺裁判"], ["Refs needed for the U14 festival"]), more[2], 9),
               (pick(rng, k, ["通讯耳机充电问题"], ["Comms earpieces won't charge"]), more[3], 6)]
    started = ui(rng, k, ["{n} 发起 · {r} 回复"], ["started by {n} · {r} replies"])
    y = 162
    for t, who, n in topics:
        if y + 66 > c.h - 20:
            break
        if t == title:
            c.rect(lx + 1, y - 8, lw - 2, 66, mix(white, accent, 0.08))
            c.rect(lx + 1, y - 8, 4, 66, accent)
        c.text(lx + 16, y, fit(c, t, 13, lw - 32), 13, fg, "meta", bold=t == title)
        c.text(lx + 16, y + 24, fit(c, started.format(n=who, r=n), 12, lw - 32), 12, grey, "meta")
        c.rect(lx, y + 58, lw, 1, rule)
        y += 66
    # the thread
    mx = lx + lw + 24
    mw = c.w - mx - 24
    c.text(mx, 118, ui(rng, k, ["首页 / 闲聊 / 话题"], ["Home / Clubhouse / Topic"]), 12, accent, "chrome")
    c.text(mx, 142, fit(c, title, 21, mw), 21, fg, "meta", bold=True)
    xx = chip(c, mx, 178, ui(rng, k, ["设计"], ["Design"]), 11, accent, mix(white, accent, 0.12), "chrome")
    chip(c, xx, 178, ui(rng, k, ["协会事务"], ["Society business"]), 11, grey, (230, 231, 234), "chrome")
    request = asked(rng, k, joined=rng.random() < 0.5)
    context = pick(rng, k, ["各位，下个赛季协会想换个面貌。", "上次开会大家提的事，我来跟进一下。"],
                   ["Evening all, the society could do with a smarter face next season.", "Following up on what came up at the last meeting."])
    first = request.split("\n")[0]
    posts = [(k["asker"], context + "\n" + request, None, "body", ui(rng, k, ["由 {n} 发布 · 2天前"], ["Posted by {n} · 2 days ago"])),
             (d[0], pick(rng, k, ACKS213, EN_ACKS213), k["asker"], "meta", ui(rng, k, ["{n} 回复于 1天前"], ["Reply from {n} · 1 day ago"])),
             (d[1], "@%s %s" % (d[2], pick(rng, k, CHATTER213, EN_CHATTER213)), None, "meta",
              ui(rng, k, ["{n} 回复于 5小时前"], ["Reply from {n} · 5 hours ago"]))]
    y = 218
    for n, (who, text, quote, role, byline) in enumerate(posts):
        tw = mw - 100
        qlines = wrap(c, first, 12, tw - 28) if quote else []
        tlines = wrap(c, text, 14, tw)
        h = 64 + (len(qlines) * 18 + 44 if quote else 0) + len(tlines) * 24 + 36
        if y + h > c.h - 16:
            break
        c.rect(mx, y, mw, h, white, radius=6, outline=rule)
        face(c, mx + 18, y + 18, 40, who)
        bx = mx + 76
        if role == "body":
            named(c, bx, y + 20, byline.format(n=who), who, 13, grey, "time")
        else:
            c.text(bx, y + 20, byline.format(n=who), 13, grey, "time")
        c.text_right(mx + mw - 18, y + 20, "#%d" % (n + 1), 12, grey, "chrome")
        yy = y + 50
        if quote:
            c.rect(bx, yy, tw, len(qlines) * 18 + 34, (245, 246, 248))
            c.rect(bx, yy, 3, len(qlines) * 18 + 34, accent)
            c.text(bx + 14, yy + 8, ui(rng, k, ["{n} 写道："], ["{n} wrote:"]).format(n=quote), 12, grey, "quote", bold=True)
            for j, ln in enumerate(qlines):
                c.text(bx + 14, yy + 28 + j * 18, ln, 12, grey, "quote")
            yy += len(qlines) * 18 + 44
        for ln in tlines:
            c.text(bx, yy, ln, 14, fg, role if ln not in context else "meta")
            yy += 24
        c.text(bx, yy + 8, ui(rng, k, ["赞 %d   回复   引用"], ["Like %d   Reply   Quote"]) % rng.randrange(0, 30), 12, grey, "chrome")
        y += h + 14
    if y + 110 < c.h - 16:  # the reply box, as the signed-in member
        c.rect(mx, y, mw, 96, white, radius=6, outline=rule)
        face(c, mx + 18, y + 18, 32, d[5])
        c.rect(mx + 66, y + 16, mw - 84, 44, (247, 248, 250), radius=4, outline=rule)
        c.text(mx + 78, y + 29, ui(rng, k, ["以 {n} 的身份回复…"], ["Reply as {n}…"]).format(n=d[5]), 13, grey, "meta")
        c.text_right(mx + mw - 18, y + 68, ui(rng, k, ["发表回复"], ["Post reply"]), 12, accent, "chrome")
    return c, k["truth"]


def cx_clip_share(rng, scale, fonts):
    """A match video analysis program on a desktop, a game open: the frame of the pitch with the score, the tagged
    moments along the timeline with who tagged them, the match's details (the referee, the analyst who uploaded
    it) down the right; a pop-up over the lower right corner: the asker's "shared a clip with you" with her note
    holding the request and its buttons."""
    k = content213(rng, *novel.item(rng, CLIP213))
    c = Canvas(1360, 820, scale, (24, 26, 32), fonts)
    fg, grey, rule = (230, 232, 238), (150, 156, 168), (52, 56, 66)
    accent = rng.choice([(255, 170, 30), (60, 200, 140), (80, 160, 255)])
    d = k["decoys"]
    me = d[0]
    club = pick(rng, k, *CLUB213)
    opp = pick(rng, k, *OPPONENTS213)
    c.rect(0, 0, c.w, 46, (32, 34, 42))
    c.rect(0, 46, c.w, 1, rule)
    c.rect(16, 12, 22, 22, accent, radius=5)
    c.text(48, 13, ui(rng, k, ["回放台"], ["Replay Bench"]), 15, fg, "chrome", bold=True)
    c.text(200, 14, ui(rng, k, ["比赛   片段   标签   报告"], ["Games   Clips   Tags   Reports"]), 13, grey, "chrome")
    face(c, c.w - 44, 8, 30, me)
    c.text_right(c.w - 54, 14, me, 13, fg, "meta")
    # the frame
    vx, vy, vw, vh = 24, 66, 900, 506
    pitch(c, vx, vy, vw, vh, rng, rng.choice([(200, 30, 40), (20, 40, 120)]), rng.choice([(250, 250, 250), (30, 120, 60)]), (24, 26, 32))
    home_pts, away_pts = rng.choice([(12, 7), (17, 10), (5, 3), (22, 19)])
    board = "%s  %d – %d  %s" % (club, home_pts, away_pts, opp)
    c.rect(vx + 16, vy + 16, c.width(board, 14, True) + 90, 30, (16, 18, 22), radius=4)
    c.text(vx + 28, vy + 21, board, 14, (255, 255, 255), "meta", bold=True)
    c.text(vx + 48 + c.width(board, 14, True), vy + 22, "%d'" % rng.randrange(41, 79), 13, accent, "time")
    c.rect(vx, vy + vh, vw, 44, (16, 18, 22))
    c.rect(vx + 60, vy + vh + 20, vw - 200, 4, (70, 74, 84), radius=2)
    played = rng.uniform(0.35, 0.7)
    c.rect(vx + 60, vy + vh + 20, (vw - 200) * played, 4, accent, radius=2)
    c.text(vx + 18, vy + vh + 13, "▶", 14, fg, "chrome")
    c.text_right(vx + vw - 18, vy + vh + 13, "%d:%02d / 84:10" % (int(84 * played), rng.randrange(60)), 12, grey, "time")
    # the tagged moments
    y = vy + vh + 60
    c.text(vx, y, ui(rng, k, ["标记"], ["Tagged moments"]), 14, fg, "chrome", bold=True)
    tags = ui(rng, k, [["争球", "边线球", "达阵", "点球", "冲撞", "踢球出界"]], [["Scrum", "Lineout", "Try", "Penalty", "Breakdown", "Kick to touch"]])
    taggers = [d[1], d[2], d[1], d[4], d[2], d[1]]
    y += 28
    for i in range(6):
        at = "%02d:%02d" % (rng.randrange(2 + i * 13, 13 + i * 13), rng.randrange(60))
        col = [(240, 200, 60), (90, 170, 240), (80, 200, 120), (230, 90, 80), (190, 120, 230), (240, 150, 60)][i]
        xx = vx + (i % 2) * 450
        yy = y + (i // 2) * 30
        c.rect(xx, yy + 4, 10, 10, col, radius=2)
        c.text(xx + 20, yy, "%s  %s" % (at, tags[i]), 13, fg, "meta")
        c.text(xx + 160, yy + 1, fit(c, ui(rng, k, ["标记人：{n}"], ["tagged by {n}"]).format(n=taggers[i]), 12, 260), 12, grey, "meta")
    # the match's details
    sx = vx + vw + 24
    sw = c.w - sx - 24
    c.rect(sx, 66, sw, 300, (32, 34, 42), radius=8)
    c.text(sx + 18, 82, ui(rng, k, ["比赛信息"], ["Match details"]), 14, fg, "chrome", bold=True)
    info = [(ui(rng, k, ["对阵"], ["Fixture"]), "%s v %s" % (club, opp)),
            (ui(rng, k, ["日期"], ["Date"]), ui(rng, k, ["4月5日 周六 14:30"], ["Sat 5 Apr, 14:30"])),
            (ui(rng, k, ["裁判"], ["Referee"]), d[3]),
            (ui(rng, k, ["上传"], ["Uploaded by"]), d[2])]
    for i, (label, value) in enumerate(info):
        c.text(sx + 18, 116 + i * 60, label, 12, grey, "chrome")
        c.text(sx + 18, 134 + i * 60, fit(c, value, 13, sw - 36), 13, fg, "meta")
    c.rect(sx, 382, sw, 190, (32, 34, 42), radius=8)
    c.text(sx + 18, 398, ui(rng, k, ["片段"], ["Clips"]), 14, fg, "chrome", bold=True)
    for i, t in enumerate(ui(rng, k, [["上半场集锦", "定位球", "防守反击"]], [["First half", "Set pieces", "Turnovers"]])):
        c.rect(sx + 18, 432 + i * 44, 56, 32, (60, 110, 70), radius=3)
        c.text(sx + 86, 438 + i * 44, t, 13, fg, "meta")
    # the pop-up
    tw = 400
    note = asked(rng, k, joined=True)
    lines = wrap(c, note, 13, tw - 40)
    th = 128 + 20 * len(lines) + 44
    tx, ty = c.w - tw - 20, c.h - th - 20
    hide_under(c, tx, ty, tw, th)
    c.rect(tx + 3, ty + 5, tw, th, (8, 8, 10), radius=10)
    c.rect(tx, ty, tw, th, (250, 250, 252), radius=10)
    dark, mid = (26, 28, 34), (100, 104, 114)
    face(c, tx + 18, ty + 18, 36, k["asker"])
    verb = ui(rng, k, ["{n} 与你共享了一个片段"], ["{n} shared a clip with you"]).format(n=k["asker"])
    named(c, tx + 64, ty + 18, fit(c, verb, 14, tw - 110), k["asker"], 14, dark, "meta", bold=True)
    c.text(tx + 64, ty + 40, ui(rng, k, ["刚刚"], ["just now"]), 11, mid, "time")
    c.text_right(tx + tw - 16, ty + 16, "×", 16, mid, "chrome")
    clip = ui(rng, k, ["{t} · {a} 第{m}分钟"], ["{t} · {a}, {m}'"]).format(t=tags[2], a=club, m=rng.randrange(50, 79))
    c.rect(tx + 18, ty + 68, tw - 36, 40, (236, 238, 242), radius=6)
    c.rect(tx + 26, ty + 74, 44, 28, GRASS, radius=3)
    c.text(tx + 80, ty + 79, fit(c, clip, 13, tw - 110), 13, dark, "meta")
    yy = ty + 120
    for ln in lines:
        c.text(tx + 20, yy, ln, 13, dark, "body")
        yy += 20
    bx = tx + 20
    for i, b in enumerate(ui(rng, k, [["查看片段", "忽略"]], [["View clip", "Dismiss"]])):
        bw = c.width(b, 13) + 32
        c.rect(bx, yy + 10, bw, 30, accent if i == 0 else (236, 238, 242), radius=15)
        c.text(bx + 16, yy + 16, b, 13, dark, "chrome")
        bx += bw + 10
    return c, k["truth"]


def cx_clipboard_photo(rng, scale, fonts):
    """A team sheet on a clipboard, photographed on the clubhouse table: the printed fifteen and the replacements,
    the coach and the referee at its foot, a team-mate's sticky note on it, and a page torn from a notebook clipped
    over its corner, handwritten to the designer with the request and signed by the asker under it."""
    k = content213(rng, *novel.item(rng, PAPER213), no_size=0.15)
    wood = rng.choice([(150, 112, 74), (128, 92, 60), (176, 138, 96)])
    c = Canvas(1040, 800, scale, wood, fonts)
    d = k["decoys"]
    for j in range(14):  # the table's grain
        c.rect(0, j * 60 + rng.uniform(0, 20), c.w, 1, mix(wood, (0, 0, 0), rng.uniform(0.1, 0.25)))
    ink = (34, 36, 44)
    club = pick(rng, k, *CLUB213)
    opp = pick(rng, k, *OPPONENTS213)
    # the clipboard and the sheet
    bx, by, bw, bh = 60, 40, 520, 720
    c.rect(bx + 6, by + 8, bw, bh, mix(wood, (0, 0, 0), 0.4), radius=10)
    c.rect(bx, by, bw, bh, (120, 84, 50), radius=10)
    px, py, pw, ph = bx + 20, by + 40, bw - 40, bh - 56
    c.rect(px, py, pw, ph, (250, 250, 246))
    c.rect(bx + bw / 2 - 70, by - 6, 140, 40, (180, 184, 190), radius=6)
    c.rect(bx + bw / 2 - 40, by + 4, 80, 14, (130, 134, 140), radius=4)
    c.text(px + 20, py + 34, pick(rng, k, ["{c} 一队 v {o}"], ["{c} 1st XV v {o}"]).format(c=club, o=opp), 16, ink, "chrome", bold=True)
    c.text(px + 20, py + 58, pick(rng, k, ["4月12日 周六 · 14:30 开球 · 主场"], ["Saturday 12 April · KO 14:30 · Home"]), 12, ink, "time")
    squad = others213(rng, k, 15)
    for i, who in enumerate(squad):
        col, row = i // 8, i % 8
        c.text(px + 20 + col * 220, py + 90 + row * 30, "%2d" % (i + 1), 13, ink, "meta", bold=True)
        c.text(px + 50 + col * 220, py + 90 + row * 30, fit(c, who, 13, 160), 13, ink, "meta")
    c.text(px + 20 + 220, py + 90 + 7 * 30, pick(rng, k, ["替补：16–23"], ["Reps: 16–23"]), 12, (100, 100, 106), "meta")
    c.rect(px + 20, py + 350, pw - 40, 1, ink)
    c.text(px + 20, py + 364, pick(rng, k, ["主教练：{n}"], ["Head coach: {n}"]).format(n=d[1]), 13, ink, "meta")
    c.text(px + 20, py + 388, pick(rng, k, ["队长：{n}"], ["Captain: {n}"]).format(n=d[2]), 13, ink, "meta")
    c.text(px + 20, py + 412, pick(rng, k, ["裁判：{n}（{s}）"], ["Referee: {n} ({s})"]).format(n=d[4], s=pick(rng, k, *SOCIETY213)), 13, ink,
           "meta")
    # the sticky note on the sheet
    sx, sy = px + 20, py + 470
    c.rect(sx + 3, sy + 4, 220, 140, (150, 130, 80))
    c.rect(sx, sy, 220, 140, (255, 234, 120))
    pen = rng.choice([(30, 50, 140), (30, 30, 36)])
    note = pick(rng, k, ["12号换成{m}\n—— {n}", "角旗在我车上\n—— {n}"], ["{m} in at 12\n— {n}", "Corner flags in my car\n— {n}"])
    yy = sy + 16
    for said_line in note.format(n=d[3], m=others213(rng, k, 1)[0]).split("\n"):
        for bit in in_pen(c, HAND213, wrap, said_line, 17, 190):
            pen_text(c, HAND213, sx + 14, yy, bit, 17, (40, 40, 40), "meta")
            yy += 30
    # the notebook page
    nx, ny, nw, nh = 600, 120, 400, 520
    c.rect(nx + 6, ny + 8, nw, nh, mix(wood, (0, 0, 0), 0.4))
    c.rect(nx, ny, nw, nh, (253, 253, 248))
    for j in range(6):  # the torn edge's holes
        c.circle(nx + 8, ny + 30 + j * 84, 10, wood)
    for j in range(13):
        c.rect(nx + 26, ny + 78 + j * 34, nw - 40, 1, (186, 204, 232))
    c.rect(nx + 56, ny, 2, nh, (230, 140, 140))
    c.rect(nx + nw / 2 - 30, ny - 14, 60, 30, (170, 174, 182), radius=3)  # the bulldog clip
    pen_text(c, HAND213, nx + 68, ny + 50, pick(rng, k, ["{n}：", "给 {n}："], ["{n} -", "For {n}:"]).format(n=d[0]), 19, pen, "meta")
    y = ny + 88  # the writing sits on the page's rules
    for ln in in_pen(c, HAND213, wrap, asked(rng, k, joined=True), 19, nw - 90):
        if y > ny + nh - 100:
            break
        pen_text(c, HAND213, nx + 68, y, ln, 19, pen, "body")
        y += 34
    pen_text(c, HAND213, nx + 68, y, pick(rng, k, ["多谢！"], ["Ta, much appreciated!"]), 18, pen, "meta")
    sign = pick(rng, k, ["—— "], ["— "]) + k["asker"]
    pen_text(c, HAND213, nx + nw - 30 - in_pen(c, HAND213, lambda c: c.width(sign, 19)), y + 34, sign, 19, pen, "sender")
    # a whistle on its lanyard, left on the table
    steel, dark = (196, 200, 206), (120, 124, 130)
    line(c, [(832, 716), (780, 760), (700, 778), (620, 800)], (30, 30, 34), 3)
    c.circle(820, 690, 34, (30, 30, 34))
    c.circle(826, 696, 22, mix(wood, (0, 0, 0), 0.2))
    c.circle(846, 662, 70, steel)
    c.rect(900, 672, 96, 34, steel, radius=8)
    c.rect(900, 672, 30, 10, dark, radius=3)
    c.circle(862, 678, 38, mix(steel, (255, 255, 255), 0.4))
    photographed(c, rng)
    return c, k["truth"]


def cx_meeting_chat(rng, scale, fonts):
    """The referees' society's monthly online meeting on a desktop: the presenter's slide (a law clinic) with his name
    at its foot, the participants' tiles in a strip, and the meeting's chat open on the right, each message under a
    line "From X to Everyone"; members chat about the evening, the asker explains and asks for the design work, the
    host passes it to the designer, who answers, and one message came privately from a member. The oldest messages
    scroll away when the request would not fit."""
    k = content213(rng, *novel.item(rng, CALL213))
    c = Canvas(1360, 780, scale, (30, 31, 36), fonts)
    fg, grey = (232, 234, 238), (150, 154, 164)
    accent = rng.choice([(46, 140, 255), (120, 90, 230), (0, 160, 130)])
    white = (255, 255, 255)
    d = k["decoys"]
    society = pick(rng, k, *SOCIETY213)
    host = d[1]
    c.rect(0, 0, c.w, 40, (22, 23, 27))
    c.text(16, 11, fit(c, pick(rng, k, ["{s} · 四月例会"], ["{s} · April meeting"]).format(s=society), 13, 600), 13, fg, "chrome")
    c.text_right(c.w - 16, 11, "01:12:%02d" % rng.randrange(60), 13, grey, "time")
    # the slide
    sx, sy, sw, sh = 24, 56, 900, 506
    c.rect(sx, sy, sw, sh, white)
    c.rect(sx, sy, sw, 70, accent)
    c.text(sx + 36, sy + 20, pick(rng, k, ["规则研讨：第19条 边线球"], ["Law clinic: Law 19, the lineout"]), 22, white, "meta", bold=True)
    bullets = pick(rng, k, [["投球必须沿直线进入通道", "接球队员不得在空中被拉扯", "5米线与15米线之间形成边线队列"]],
                   [["The throw must be straight down the middle", "Jumpers may not be pulled down in the air",
                     "The line forms between the 5 m and 15 m lines"]])
    for i, b in enumerate(bullets):
        c.circle(sx + 46, sy + 118 + i * 56, 10, accent)
        c.text(sx + 70, sy + 110 + i * 56, fit(c, b, 18, sw - 420), 18, (30, 32, 38), "meta")
    ix, iy = sx + sw - 330, sy + 100  # the slide's picture: the posts from the 22
    c.rect(ix, iy, 290, 330, (170, 196, 220))
    c.rect(ix, iy + 220, 290, 110, GRASS)
    posts(c, ix + 30, iy + 40, 230, 240)
    c.rect(sx, sy + sh - 40, sw, 40, (240, 242, 246))
    c.text(sx + 36, sy + sh - 30, pick(rng, k, ["主讲：{n}"], ["Presenter: {n}"]).format(n=d[2]), 13, (60, 64, 72), "meta")
    c.text_right(sx + sw - 24, sy + sh - 30, "7 / 18", 13, (60, 64, 72), "chrome")
    # the tiles
    people = [d[2], host, d[4], d[5], d[0], k["asker"]]
    rng.shuffle(people)
    tw = (sw - 5 * 10) / 6
    for i, who in enumerate(people):
        x = sx + i * (tw + 10)
        c.rect(x, sy + sh + 16, tw, 96, (48, 50, 58), radius=6)
        face(c, x + tw / 2 - 20, sy + sh + 26, 40, who)
        c.text(x + 8, sy + sh + 84, fit(c, who, 11, tw - 16), 11, fg, "meta")
    c.rect(0, c.h - 72, sx + sw + 24, 72, (22, 23, 27))
    for i, b in enumerate(ui(rng, k, [["静音", "视频", "共享", "参会者", "聊天", "离开"]], [["Mute", "Video", "Share", "People", "Chat", "Leave"]])):
        bx = 120 + i * 120
        c.rect(bx + 12, c.h - 62, 22, 22, (200, 60, 60) if i == 5 else (90, 94, 104), radius=5)
        c.text(bx + 23 - c.width(b, 11) / 2, c.h - 32, b, 11, fg, "chrome")
    # the chat
    px = sx + sw + 24
    pw = c.w - px
    c.rect(px, 40, pw, c.h - 40, (40, 42, 48))
    c.text(px + 18, 56, ui(rng, k, ["聊天"], ["Chat"]), 15, fg, "chrome", bold=True)
    c.rect(px, 86, pw, 1, (60, 62, 70))
    everyone = ui(rng, k, ["{n} 发给 所有人"], ["From {n} to Everyone"])
    private = ui(rng, k, ["{n} 发给 我（私聊）"], ["From {n} to Me (privately)"])
    context = pick(rng, k, ["说到新裁判，我这边有件事想请大家帮忙。", "顺便提一下协会的事。"],
                   ["While we're on new referees, one thing from me.", "Something for the society while I think of it."])
    before = [(d[4], everyone, pick(rng, k, ["声音有点断，我重连一下", "幻灯片能再放大一点吗？"], ["Sound's breaking up, rejoining",
                                                                              "Could the slides be a bit bigger?"]), "meta"),
              (d[5], everyone, pick(rng, k, CHATTER213, EN_CHATTER213), "meta"),
              (d[3], private, pick(rng, k, ["周六你能帮我跑边线吗？", "评估报告我周末发你"], ["Could you run touch for me Saturday?",
                                                                         "I'll send you the assessment at the weekend"]), "meta")]
    core = [(k["asker"], everyone, context, "meta"),
            (k["asker"], everyone, asked(rng, k, joined=rng.random() < 0.6), "body"),
            (host, everyone, pick(rng, k, ["好的，我转给{n}", "记下了，会后找{n}"], ["Noted, I'll pass it to {n}", "Got it, {n} will pick it up"])
             .format(n=d[0]), "meta")]
    after = [(d[0], everyone, pick(rng, k, ACKS213, EN_ACKS213), "meta"),
             (d[2], everyone, pick(rng, k, ["好，回到第19条", "我们继续"], ["Right, back to Law 19", "On we go"]), "meta")]
    stamps = ["19:%02d" % m for m in sorted(rng.sample(range(31, 59), 8))]

    def show(c, msgs, y):
        for (who, head, text, role), at in zip(msgs, stamps[-len(msgs):]):
            top = head.format(n=who)
            if head == private:
                c.rect(px + 8, y - 6, pw - 16, 30 + 20 * len(wrap(c, text, 13, pw - 40)), (64, 52, 40), radius=6)
            if who == k["asker"]:
                named(c, px + 18, y, fit(c, top, 12, pw - 90), who, 12, grey, "meta", bold=True)
            else:
                c.text(px + 18, y, fit(c, top, 12, pw - 90), 12, grey, "meta", bold=True)
            c.text_right(c.w - 16, y, at, 11, grey, "time")
            y += 22
            for ln in wrap(c, text, 13, pw - 40):
                c.text(px + 18, y, ln, 13, fg, role)
                y += 20
            y += 16
        return y

    bottom = c.h - 70
    while show(Canvas(c.w, 3000, 1, (0, 0, 0), fonts), before + core + after, 104) > bottom and (before or after):
        if before:  # the earliest messages scroll away first, then the last
            before.pop(0)
        else:
            after.pop()
    show(c, before + core + after, 104)
    c.rect(px, c.h - 60, pw, 60, (34, 36, 42))
    c.rect(px + 14, c.h - 48, pw - 28, 36, (56, 58, 66), radius=6)
    c.text(px + 26, c.h - 40, ui(rng, k, ["发给：所有人"], ["To: Everyone"]), 12, grey, "chrome")
    return c, k["truth"]


LOOKS213 = {name[3:]: f for name, f in globals().items() if name.startswith("cx_")}


if __name__ == "__main__":
    novel.main_of(LOOKS213, "novel213.")
