#!/usr/bin/python3 -B
"""A seventy-fourth group of screens, all from student unions and campus
societies (a student union's events channel, a society's committee minutes,
a campus radio's request form, a freshers' fair stall sign-up sheet
photographed, a debating club's group chat, a student newspaper's layout
desk board, a sports society's fixtures mail, a hall council's notice board
photographed), with names, deliverables, asks, sizes, deadlines, labels and
chatter of their own.

These looks and this vocabulary train no model but the requester's and the size and
deadline one, and those only up to its last trained group
(gen.novel_trainable); a later group's score is a check of how far the engine
reads screens it was not fitted to.

  /usr/bin/python3 -B novel74.py --out DIR [--seed novel74] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel74.<look>", held out), so score.py reads the set
unchanged.
"""

import gen
import novel
from draw import Canvas
from novel import chip, dot, due, lines_at, mix, pick, request_text2, wrap
from novel5 import fit, ui
from novel16 import field, pen_text, photographed

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

COMMON74 = "王李张刘陈杨黄赵吴周徐孙马朱胡郭何林高罗郑梁谢宋唐"
RARE74 = "阚訾"
GIVEN74 = ["若苒", "子湛", "一珩", "晗雪", "知岚", "楠楠", "筠溪", "璟行", "翊晨", "菁菁", "屹川", "湛然", "樾之", "檀心", "钰涵",
           "曦文", "旻昊", "恬恬", "歆怡", "朗清", "子骁", "翊铭"]
EN_FIRST74 = ["Clemmie", "Wilf", "Merlin", "Jory", "Linnet", "Yestin", "Kester", "Lowen", "Nico", "Hebe", "Ralph"]
EN_LAST74 = ["Clutterbuck", "Sheepshanks", "Tinsley", "Micklethwaite", "Honeysett", "Makepeace", "Tollemache", "Cheesewright",
             "Goodfellow", "Brotherton", "Bottomley", "Stainthorpe"]
PINYIN74 = ["Kan Yuxi", "Deng Wanqing", "Jiang Yichen", "Cao Ruolin", "Ye Zhiqiu", "Fang Mingze"]

# what each look's asker is most likely to want
EVENTS74 = ([("迎新晚会主视觉", "迎新晚会"), ("社团巡游领队旗", "领队旗"), ("跨年音乐会门票", "跨年音乐会")],
            [("welcome week key visual", "welcome week"), ("club crawl route map", "club crawl"), ("winter ball ticket", "winter ball")])
MINUTES74 = ([("招新宣传单页", "招新宣传"), ("社徽重新描一版", "社徽"), ("换届大会签到展板", "签到展板")],
             [("taster session flyer", "taster session"), ("society crest redraw", "crest redraw"), ("AGM arrivals board", "arrivals board")])
RADIO74 = ([("节目封面方图", "封面方图"), ("主播阵容海报", "主播阵容"), ("直播间背景布", "背景布")],
           [("show cover square", "cover square"), ("presenter line-up poster", "presenter line-up"), ("studio door vinyl", "door vinyl")])
FAIR74 = ([("摊位顶部招牌", "顶部招牌"), ("扫码入群立牌", "入群立牌"), ("社团贴纸套装", "贴纸套装")],
          [("stall header board", "stall header"), ("join-us QR stand", "join-us"), ("die-cut sticker set", "die-cut")])
DEBATE74 = ([("辩论赛对阵图", "对阵图"), ("辩手介绍卡", "辩手介绍"), ("决赛宣传海报", "决赛海报")],
            [("knockout draw graphic", "knockout draw"), ("speaker profile card", "speaker profile"),
             ("grand final poster", "grand final")])
PAPER74 = ([("头版主插图", "头版"), ("评论专栏题图", "评论专栏"), ("中间跨页信息图", "中间跨页")],
           [("front page illustration", "front page"), ("opinion column masthead", "opinion column"),
            ("centre spread chart", "centre spread")])
SPORTS74 = ([("赛程表海报", "赛程表"), ("队服背号设计", "背号"), ("比赛日预热图", "预热图")],
            [("fixtures list poster", "fixtures list"), ("shirt number design", "shirt number"), ("match day hype graphic", "hype graphic")])
HALL74 = ([("安静时段告示", "安静时段"), ("洗衣房使用须知", "洗衣房"), ("楼层联谊海报", "联谊")],
          [("quiet hours notice", "quiet hours"), ("laundry room sign", "laundry"), ("corridor social poster", "corridor social")])

ASKS74 = ["想麻烦宣传部做个{d}", "谁能帮忙设计一下{d}", "{d}还缺人做，求助", "求一位会设计的同学做{d}", "社里需要一个{d}"]
EN_ASKS74 = ["Could someone design us a {d}?", "We need a {d}, can anyone help?", "Any designers up for a {d}?",
             "Hoping a designer can help with a {d}", "Can the publicity team do us a {d}?"]
# posters and banners are measured large, socials in pixels, cards and stickers small
POSTER_SIZES74 = ([("A2 竖着的", "A2"), ("宽60 高90公分", "60cm×90cm"), ("1080×1350像素", "1080×1350"), ("3米×1米", "3m×1m")],
                  [("A2, portrait way", "A2"), ("60cm wide by 90cm", "60cm×90cm"), ("1080 x 1350 pixels", "1080×1350"),
                   ("3m by 1m", "3m×1m")])
SCREEN_SIZES74 = ([("3000×3000 方图", "3000×3000"), ("1920*1080 横屏", "1920×1080"), ("1500×500 头图", "1500×500")],
                  [("3000 x 3000 square", "3000×3000"), ("1920x1080 landscape", "1920×1080"), ("1500 by 500 header", "1500×500")])
SMALL_SIZES74 = ([("A6 双面都印", "A6"), ("85×55毫米 名片大小", "85mm×55mm"), ("10×15厘米 明信片", "10cm×15cm"), ("A5 竖的", "A5")],
                 [("A6, double-sided print", "A6"), ("85 x 55 mm, card size", "85mm×55mm"), ("10 by 15 cm postcard", "10cm×15cm")])
SIZE_FORMS74 = ["尺寸约莫{s}", "做成{s}就行", "规格定的是{s}"]
EN_SIZE_FORMS74 = ["the sizing we want is {s}", "{s} would be ideal", "thinking {s}"]
DEADLINES74 = [("周日社团巡游前", "周日社团巡游"), ("12月21号晚上", "12月21号晚上"), ("期末考试周之前", "期末考试周"),
               ("下周二例会前", "下周二例会"), ("大后天下午三点", "大后天下午三点"), ("放寒假前", "放寒假")]
EN_DEADLINES74 = [("before reading week", "reading week"), ("by Thursday's committee meeting", "Thursday's committee meeting"),
                  ("by the 20th", "20th"), ("before the end of term", "end of term"), ("by Monday dinner time", "Monday dinner time"),
                  ("ahead of Saturday's away game", "Saturday's away game")]
DEADLINE_FORMS74 = ["{t}要张贴出去", "{t}想先瞄一眼草图", "{t}务必要拿到", "{t}能不能搞定"]
EN_DEADLINE_FORMS74 = ["ideally ready {t}", "we'd be thrilled to have it {t}", "{t} if that's doable at all", "is {t} realistic?"]
CHATTER74 = ["食堂三楼今晚有火锅", "图书馆通宵开放到周五", "活动室钥匙在我这", "报销单周四前交财务", "社费还没交的抓紧"]
EN_CHATTER74 = ["Union bar quiz is back on Wednesday", "Minibus keys are at reception", "Room 2.14 is double booked again",
                "Reimbursement forms due Friday"]
ACKS74 = ["我来吧，今晚出草图", "好嘞，文案发我", "可以，明天给你两版", "收到，先做个方向"]
EN_ACKS74 = ["I'll grab this one", "On it, drafts tonight", "Happy to, send me the wording", "Yes! Will share roughs tomorrow"]


person74 = novel.person_of(EN_FIRST74, EN_LAST74, PINYIN74, ["Kan", "Deng", "Jiang", "Cao"], RARE74, COMMON74, GIVEN74, rare_share=0.02)


WORDS74 = dict(person=person74, asks=(ASKS74, EN_ASKS74), deadlines=(DEADLINES74, EN_DEADLINES74),
               size_forms=(SIZE_FORMS74, EN_SIZE_FORMS74), deadline_forms=(DEADLINE_FORMS74, EN_DEADLINE_FORMS74), mend=novel.as_written)


content74 = novel.content_of(WORDS74, EN_FIRST74, EN_LAST74)


def when74(rng, k):
    return ui(rng, k, ["刚刚", "5分钟前", "14:37", "昨天 22:15"], ["just now", "5 min ago", "2:37 PM", "Yesterday 10:15 PM"])


def shade74(rng, dark_share=0.3):
    """(background, panel, text, grey) of a light or a dark screen."""
    if rng.random() < dark_share:
        return (27, 28, 34), (38, 40, 48), (224, 226, 232), (146, 150, 160)
    return (247, 247, 250), (255, 255, 255), (30, 32, 38), (112, 116, 126)


HAND74 = ("/usr/share/fonts/opentype/noto/NotoSerifCJK-Light.ttc", 2, "/usr/share/fonts/opentype/noto/NotoSerifCJK-Light.ttc", 2)


# ---------------------------------------------------------------- looks

def cv_events_channel(rng, scale, fonts):
    """A student union's events channel in a desktop chat app: channels on the left, an officer's event post with
    reactions, the asker's request under her name, a reply @-mentioning another member; the member list on the
    right."""
    k = content74(rng, EVENTS74, POSTER_SIZES74)
    bg, panel, fg, grey = shade74(rng, 0.4)
    c = Canvas(1240, 780, scale, bg, fonts)
    d = k["decoys"]
    accent = rng.choice([(88, 101, 242), (214, 60, 90), (20, 150, 130)])
    side = mix(bg, fg, 0.06)
    c.rect(0, 0, 220, c.h, side)
    c.text(18, 20, ui(rng, k, ["学生会 · 活动部"], ["Students' Union · Events"]), 15, fg, "chrome", bold=True)
    for i, ch in enumerate(ui(rng, k, [["# 通知", "# 活动", "# 场地借用", "# 闲聊", "# 报销"]],
                              [["# announcements", "# events", "# room-bookings", "# off-topic", "# expenses"]])):
        if i == 1:
            c.rect(8, 62 + i * 32, 204, 28, mix(side, fg, 0.1), radius=5)
        c.text(20, 67 + i * 32, ch, 13, fg if i == 1 else grey, "chrome", bold=i == 1)
    x, w = 244, 760
    c.text(x, 20, ui(rng, k, ["# 活动"], ["# events"]), 17, fg, "chrome", bold=True)
    c.text(x + 110, 23, ui(rng, k, ["本学期所有活动的筹备都在这里"], ["Planning for everything on this term"]), 12, grey, "chrome")
    c.rect(x - 24, 58, w + 24, 1, mix(bg, fg, 0.12))
    event = pick(rng, k, ["周五晚上 7 点，大礼堂，圣诞市集", "本周三的电影夜改到 B201"], ["Christmas market, Friday 7pm in the Great Hall",
                                                                    "Wednesday's film night moved to room B201"])
    posts = [(d[0], pick(rng, k, CHATTER74, EN_CHATTER74), "meta"), (d[1], event, "meta"),
             (k["asker"], request_text2(rng, k, joined=rng.random() < 0.6), "body")]
    if rng.random() < 0.7:
        posts.append((d[2], pick(rng, k, ["@{n} 你上次那个海报做得好，这个也交给你？", "@{n} 这个你有空吗"],
                                 ["@{n} you did the last one, fancy this?", "@{n} is this one for you?"]).format(n=d[3]), "meta"))
    stamps = ui(rng, k, [["昨天 18:02", "今天 09:40", "今天 11:15", "今天 11:21"]],
                [["Yesterday 6:02 PM", "Today 9:40 AM", "Today 11:15 AM", "Today 11:21 AM"]])
    y = 78
    for i, (name, text, role) in enumerate(posts):
        dot(c, x, y, 38, rng, name)
        c.text(x + 52, y, name, 14, fg, "sender" if role == "body" else "meta", bold=True)
        c.text(x + 62 + c.width(name, 14, True), y + 2, stamps[i], 11, grey, "time")
        y = lines_at(c, x + 52, y + 24, text, 14, fg, role, w - 60, 1.55)
        if i == 1:
            chip(c, x + 52, y + 4, ui(rng, k, ["+%d 想去"], ["+%d going"]) % rng.randrange(3, 40), 11, fg, mix(panel, accent, 0.15), "chrome")
            y += 30
        y += 22
    c.rect(x, c.h - 62, w, 42, panel, radius=8)
    c.text(x + 14, c.h - 50, ui(rng, k, ["发消息到 # 活动"], ["Message #events"]), 13, grey, "chrome")
    mx = x + w + 20
    c.rect(mx, 0, c.w - mx, c.h, side)
    c.text(mx + 18, 20, ui(rng, k, ["成员 — %d"], ["Members — %d"]) % rng.randrange(12, 60), 12, grey, "chrome", bold=True)
    roles = ui(rng, k, [["主席", "活动部长", "宣传部", "财务", "干事"]], [["President", "Events officer", "Publicity", "Treasurer",
                                                                    "Volunteer"]])
    for i, name in enumerate([d[4], d[3], d[5], d[1], d[0]]):
        yy = 52 + i * 52
        dot(c, mx + 18, yy, 30, rng, name)
        c.text(mx + 58, yy, fit(c, name, 13, c.w - mx - 70), 13, fg, "meta")
        c.text(mx + 58, yy + 18, roles[i], 11, grey, "chrome")
    return c, k["truth"]


def cv_agm_minutes(rng, scale, fonts):
    """A society's committee minutes, a typed page and sometimes its photo: who was there, apologies, the minute
    taker; numbered items each with who raised it and who follows up, the design request one of them."""
    k = content74(rng, MINUTES74, SMALL_SIZES74, no_size=0.2)
    paper = (252, 251, 247)
    c = Canvas(880, 860, scale, paper, fonts)
    ink, grey = (24, 24, 28), (96, 96, 104)
    d = k["decoys"]
    club = pick(rng, k, ["摄影协会", "天文社", "街舞社"], ["Photography Society", "Astronomy Society", "Hillwalking Club"])
    title = ui(rng, k, ["{c} 第 %d 次干事会会议纪要"], ["{c} — Committee Meeting %d, Minutes"]).format(c=club) % rng.randrange(3, 19)
    c.text(60, 60, title, 20, ink, "meta", bold=True)
    c.text(60, 98, ui(rng, k, ["时间：12月15日 19:00    地点：学生活动中心 304"], ["Mon 15 Dec, 7pm · Union Building, room 304"]), 13,
           grey, "time")
    people = [(ui(rng, k, ["出席："], ["Present: "]), ui(rng, k, ["、"], [", "]).join([d[0], d[1], k["asker"], d[2]])),
              (ui(rng, k, ["请假："], ["Apologies: "]), d[3]), (ui(rng, k, ["记录："], ["Minutes: "]), d[4])]
    y = 132
    for label, names in people:
        c.text(60, y, label, 13, ink, "chrome", bold=True)
        c.text(60 + c.width(label, 13, True), y, names, 13, ink, "meta")
        y += 26
    c.rect(60, y + 6, c.w - 120, 1, grey)
    items = [(ui(rng, k, ["财务"], ["Treasurer's report"]), pick(rng, k, ["本学期余额 %d 元，下次活动前交预算。"],
                                                                ["Balance is £%d; budgets before the next event."])
              % rng.randrange(300, 3000), d[1], d[1], "meta"),
             (ui(rng, k, ["宣传"], ["Publicity"]), request_text2(rng, k, joined=rng.random() < 0.5), k["asker"], d[5], "body"),
             (ui(rng, k, ["场地"], ["Rooms"]), pick(rng, k, ["下学期周二晚的活动室已续订。"], ["Tuesday room rebooked for next term."]),
              d[0], d[2], "meta")]
    if rng.random() < 0.5:
        items.insert(0, items.pop(1))
    y += 28
    for i, (head, text, raised, follow, role) in enumerate(items):
        c.text(60, y, "%d. %s" % (i + 1, head), 15, ink, "chrome", bold=True)
        y = lines_at(c, 84, y + 28, text, 14, ink, role, c.w - 160, 1.6) + 4
        c.text(84, y, ui(rng, k, ["提出：{a}    跟进：{b}"], ["Raised by {a}    Action: {b}"]).format(a=raised, b=follow), 12, grey,
               "sender" if role == "body" else "meta")
        y += 44
    c.text(60, y, ui(rng, k, ["下次会议：12月22日 同一地点"], ["Next meeting: Mon 22 Dec, same room"]), 13, grey, "time")
    if rng.random() < 0.4:
        photographed(c, rng)
    return c, k["truth"]


def cv_radio_form(rng, scale, fonts):
    """A campus radio's artwork request form, filled in and shown before it is sent: the presenter's name and show,
    the co-host, the station manager who approves, what is needed, the size and date as fields; recent requests in
    a side list."""
    k = content74(rng, RADIO74, SCREEN_SIZES74)
    bg, panel, fg, grey = shade74(rng, 0.3)
    c = Canvas(1200, 820, scale, bg, fonts)
    d = k["decoys"]
    accent = rng.choice([(230, 80, 40), (120, 60, 200), (10, 130, 180)])
    c.rect(0, 0, c.w, 60, accent)
    c.text(28, 18, ui(rng, k, ["校园之声 FM 98.6 · 节目组后台"], ["Campus Radio 1350AM · Crew Hub"]), 18, (255, 255, 255), "chrome",
           bold=True)
    c.text_right(c.w - 28, 22, ui(rng, k, ["排班表   节目单   退出"], ["Rota   Schedule   Sign out"]), 13, (255, 240, 235), "chrome")
    x, w = 40, 720
    c.rect(x - 16, 84, w + 32, 712, panel, radius=10)
    c.text(x, 104, ui(rng, k, ["美术需求申请"], ["Artwork request"]), 20, fg, "chrome", bold=True)
    c.text(x, 136, ui(rng, k, ["请至少提前一周提交，宣传组会在群里认领"], ["Give us a week's notice; the design crew picks these up"]),
           12, grey, "chrome")
    show = pick(rng, k, ["《深夜电台》", "《周三爵士》", "《宿舍楼下》"], ["The Graveyard Shift", "Jazz on Wednesdays", "Halls Hour"])
    rows = [(ui(rng, k, ["申请人"], ["Your name"]), k["asker"], "sender"), (ui(rng, k, ["节目"], ["Show"]), show, "meta"),
            (ui(rng, k, ["搭档主播"], ["Co-host"]), d[0], "meta"), (ui(rng, k, ["审批（台长）"], ["Station manager"]), d[1], "meta")]
    y = 170
    for label, value, role in rows:
        c.text(x, y, label, 12, grey, "chrome")
        c.rect(x, y + 20, w, 36, mix(panel, fg, 0.04), radius=6, outline=mix(panel, fg, 0.15))
        c.text(x + 12, y + 29, value, 14, fg, role)
        y += 70
    c.text(x, y, ui(rng, k, ["需要什么"], ["What do you need?"]), 12, grey, "chrome")
    c.rect(x, y + 20, w, 110, mix(panel, fg, 0.04), radius=6, outline=mix(panel, fg, 0.15))
    text = k["ask"] if rng.random() < 0.5 else request_text2(rng, k)
    lines_at(c, x + 12, y + 30, text, 14, fg, "body", w - 24, 1.55)
    y += 146
    pair = [(ui(rng, k, ["尺寸"], ["Size"]), k["size_text"]), (ui(rng, k, ["需要日期"], ["Needed by"]), due(k))]
    if text != k["ask"]:
        pair = [(label, "") for label, _ in pair]
    for i, (label, value) in enumerate(pair):
        c.text(x + i * 370, y, label, 12, grey, "chrome")
        c.rect(x + i * 370, y + 20, 350, 36, mix(panel, fg, 0.04), radius=6, outline=mix(panel, fg, 0.15))
        c.text(x + i * 370 + 12, y + 29, value or "—", 14, fg, "body" if value else "chrome")
    c.rect(x, 740, 130, 40, accent, radius=6)
    c.text(x + 24, 750, ui(rng, k, ["提交申请"], ["Submit"]), 14, (255, 255, 255), "chrome", bold=True)
    sx = 800
    c.rect(sx, 84, c.w - sx - 24, 500, panel, radius=10)
    c.text(sx + 18, 102, ui(rng, k, ["最近的申请"], ["Recent requests"]), 14, fg, "chrome", bold=True)
    recent = [(d[2], pick(rng, k, ["招新推文头图", "台标贴纸"], ["Freshers' week banner", "Station sticker"]), ui(rng, k, ["已完成"], ["Done"])),
              (d[3], pick(rng, k, ["直播预告图"], ["Live session teaser"]), ui(rng, k, ["进行中"], ["In progress"])),
              (d[4], pick(rng, k, ["年终歌单封面"], ["End-of-year playlist cover"]), ui(rng, k, ["待认领"], ["Unclaimed"]))]
    for i, (who, what, state) in enumerate(recent):
        yy = 142 + i * 78
        c.text(sx + 18, yy, fit(c, what, 13, 230), 13, fg, "meta")
        c.text(sx + 18, yy + 22, who, 12, grey, "meta")
        c.text_right(c.w - 44, yy, state, 11, accent, "chrome")
        c.rect(sx + 18, yy + 54, c.w - sx - 60, 1, mix(panel, fg, 0.1))
    return c, k["truth"]


def cv_fresher_signup(rng, scale, fonts):
    """A freshers' fair stall's sign-up sheet, printed, filled in by hand and photographed: rows of new members'
    names, courses and emails, and at the foot the society secretary's note to the publicity team, signed."""
    k = content74(rng, FAIR74, SMALL_SIZES74, no_size=0.15)
    paper = (244, 242, 234)
    c = Canvas(860, 1080, scale, paper, fonts)
    ink = (30, 30, 34)
    pen = rng.choice([(26, 44, 140), (24, 24, 30), (120, 30, 40)])
    d = k["decoys"]
    club = pick(rng, k, ["登山社", "桌游社", "动漫社"], ["Board Games Society", "Climbing Club", "Anime Society"])
    title = ui(rng, k, ["{c} · 百团大战报名表"], ["{c} · Freshers' Fair sign-up"]).format(c=club)
    c.text((c.w - c.width(title, 22, True)) / 2, 50, title, 22, ink, "meta", bold=True)
    c.text(60, 96, ui(rng, k, ["填了就拉你进群，第一次活动免费"], ["Leave your details and we'll add you to the group chat"]), 13, ink,
           "chrome")
    cols = [(60, ui(rng, k, ["姓名"], ["Name"])), (250, ui(rng, k, ["专业/年级"], ["Course & year"])),
            (470, ui(rng, k, ["邮箱/微信"], ["Email"]))]
    y = 130
    c.rect(60, y, c.w - 120, 34, mix(paper, ink, 0.08), outline=ink)
    for x, label in cols:
        c.text(x + 10, y + 9, label, 13, ink, "chrome", bold=True)
    courses = pick(rng, k, [["计算机 大一", "法学 大一", "护理 大二", "会计 大一", "建筑 研一"]],
                   [["History, 1st", "Maths, 1st", "Nursing, 2nd", "Law, 1st", "MSc Design"]])
    names = [d[0], d[1], d[2], d[4], d[5]] + [person74(rng, k["english"]) for _ in range(3)]
    y += 34
    for i in range(12):
        c.rect(60, y, c.w - 120, 46, None, outline=ink)
        for x, _ in cols[1:]:
            c.rect(x, y, 1, 46, ink)
        if i < len(names):
            mail = "%s%d@%s" % (rng.choice(["xy", "jl", "mk", "ra", "tb"]), rng.randrange(10, 99), rng.choice(["qq.com", "uni.ac.uk"]))
            for x, text in zip((70, 260, 480), (names[i], courses[i % len(courses)], mail)):
                pen_text(c, HAND74, x, y + 12, text, 17, pen, "meta")
        y += 46
    y += 24
    c.text(60, y, ui(rng, k, ["备注"], ["Notes"]), 13, ink, "chrome", bold=True)
    head = pick(rng, k, ["给宣传组：", "宣传部看到请回："], ["For publicity: ", "Note to the design team: "])
    y += 28
    for line in wrap(c, head + request_text2(rng, k, joined=True), 17, c.w - 140):
        pen_text(c, HAND74, 64, y, line, 17, pen, "body")
        y += 30
    sign = pick(rng, k, ["—— {n}（秘书）", "{n} 留"], ["— {n}, secretary", "thanks, {n}"]).format(n=k["asker"])
    pen_text(c, HAND74, c.w - 80 - c.width(sign, 17), y + 6, sign, 17, pen, "sender")
    photographed(c, rng)
    return c, k["truth"]


def telegram74(c, x, y, name, text, size, maxw, fg, bg, name_colour, role, quote=None):
    """A group chat bubble with the poster's name in colour inside its top, and a replied-to message quoted."""
    lines = wrap(c, text, size, maxw)
    qh = 44 if quote else 0
    w = max([c.width(line, size) for line in lines] + [c.width(name, 13, True), 160 if quote else 0]) + 20
    h = 30 + qh + len(lines) * size * 1.45 + 6
    c.rect(x, y, w, h, bg, radius=10)
    c.text(x + 10, y + 8, name, 13, name_colour, "sender" if role == "body" else "meta", bold=True)
    yy = y + 30
    if quote:
        c.rect(x + 10, yy, 3, 36, name_colour)
        c.text(x + 18, yy, quote[0], 12, name_colour, "meta", bold=True)
        c.text(x + 18, yy + 18, fit(c, quote[1], 12, w - 40), 12, fg, "meta")
        yy += qh
    for line in lines:
        c.text(x + 10, yy, line, size, fg, role)
        yy += size * 1.45
    return y + h


def cv_debate_chat(rng, scale, fonts):
    """A debating club's group chat on a phone: names in colour inside the bubbles, a motion pinned at the top, a
    reply quoting an earlier message, the asker's request, the designer's own answer on the right."""
    k = content74(rng, DEBATE74, SCREEN_SIZES74)
    _, th = gen.theme(rng)
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey, accent = th["text"], th["grey"], th["accent"]
    other = th["other"] if th["other"] != th["bg"] else mix(th["bg"], fg, 0.07)
    d = k["decoys"]
    gen.status_bar(c, th, rng)
    gen.title_bar(c, th, rng, 28, ui(rng, k, ["辩论队 大群（%d）"], ["Debating Soc (%d)"]) % rng.randrange(15, 80))
    c.rect(0, 73, c.w, 40, th["panel"])
    motion = pick(rng, k, ["置顶：本周辩题「大学应取消期末考试」", "置顶：周四训练改到文科楼 205"],
                  ["Pinned: THW abolish unpaid internships", "Pinned: Thursday practice in Arts 205"])
    c.text(14, 84, fit(c, motion, 12, c.w - 28), 12, accent, "meta")
    colours = [(220, 80, 60), (40, 130, 210), (150, 80, 200), (20, 150, 110)]
    earlier = pick(rng, k, ["这周谁能当评委？", "新生赛报名截止了吗"], ["Who's judging the novice round?", "Any spare speakers for Saturday?"])
    y = 126
    y = telegram74(c, 10, y, d[0], earlier, 14, 260, fg, other, colours[0], "meta") + 10
    y = telegram74(c, 10, y, d[1], pick(rng, k, ["我可以，@{n} 一起？", "我周六有空"], ["I can, @{n} too?", "Count me in"])
                   .format(n=d[2]), 14, 260, fg, other, colours[1], "meta", quote=(d[0], earlier)) + 10
    if rng.random() < 0.5:
        c.text((c.w - c.width(when74(rng, k), 11)) / 2, y, when74(rng, k), 11, grey, "time")
        y += 24
    y = telegram74(c, 10, y, k["asker"], request_text2(rng, k, joined=rng.random() < 0.6), 14, 260, fg, other, colours[2],
                   "body") + 10
    if rng.random() < 0.75:
        ack = pick(rng, k, ACKS74, EN_ACKS74)
        lines = wrap(c, ack, 14, 230)
        w = max(c.width(line, 14) for line in lines) + 20
        h = len(lines) * 20 + 16
        c.rect(c.w - 10 - w, y, w, h, th["own"], radius=10)
        lines_at(c, c.w - w, y + 8, ack, 14, fg, "meta", 230, 1.45)
        y += h + 10
    if y < c.h - 140:
        telegram74(c, 10, y, d[3], pick(rng, k, CHATTER74, EN_CHATTER74), 14, 260, fg, other, colours[3], "meta")
    c.rect(0, c.h - 52, c.w, 52, th["bar"])
    c.rect(14, c.h - 44, c.w - 90, 36, th["panel"], radius=18)
    c.text(28, c.h - 36, ui(rng, k, ["消息"], ["Message"]), 14, grey, "chrome")
    return c, k["truth"]


def cv_newsroom_board(rng, scale, fonts):
    """A student newspaper's layout desk board: columns of story cards by page, each with its headline and byline;
    one card in the art column is the request, its asker in the card's footer, the illustrator it is assigned to
    beside."""
    k = content74(rng, PAPER74, rng.choice([POSTER_SIZES74, SMALL_SIZES74]), no_size=0.2)
    bg, panel, fg, grey = shade74(rng, 0.3)
    c = Canvas(1280, 800, scale, bg, fonts)
    d = k["decoys"]
    accent = rng.choice([(200, 40, 50), (30, 100, 200), (230, 140, 20)])
    c.rect(0, 0, c.w, 56, panel)
    c.text(24, 16, ui(rng, k, ["校报编辑部 · 第 %d 期排版"], ["The Quad · Issue %d layout"]) % rng.randrange(80, 240), 18, fg, "chrome",
           bold=True)
    c.text_right(c.w - 24, 20, ui(rng, k, ["截稿倒计时 3 天   筛选   分享"], ["Print deadline in 3 days   Filter   Share"]), 13, grey,
                 "chrome")
    heads = ui(rng, k, [["选题", "写作中", "校对", "需要配图", "已上版"]], [["Pitched", "Writing", "Subbing", "Needs art", "On the page"]])
    stories = pick(rng, k, [["食堂涨价调查", "图书馆扩建进展", "校队夺冠专访", "留学生眼中的春节", "学生会选举前瞻", "宿舍断网之谜",
                             "校园流浪猫普查", "考研自习室抢座", "毕业季二手市集"]],
                   [["Rent strike: one month on", "Library hours cut", "Varsity win report", "Inside the union elections",
                     "Campus cats census", "Why the Wi-Fi keeps dropping", "Review: the winter musical", "Bus route 9 axed",
                     "Meet the new chaplain"]])
    byline = ui(rng, k, ["作者 {n}"], ["by {n}"])
    others = [d[0], d[1], d[2], d[4], d[5]]
    stories = rng.sample(stories, len(stories))
    cw, gap = 236, 14
    for i, head in enumerate(heads):
        x = 20 + i * (cw + gap)
        c.rect(x, 74, cw, c.h - 94, mix(bg, fg, 0.05), radius=8)
        c.text(x + 12, 86, "%s  %d" % (head, 2 if i != 3 else 1), 13, grey, "chrome", bold=True)
        y = 120
        if i == 3:
            lines = wrap(c, request_text2(rng, k, joined=rng.random() < 0.6), 13, cw - 28)
            h = 96 + len(lines) * 20
            c.rect(x + 8, y, cw - 16, h, panel, radius=6)
            c.rect(x + 8, y, 4, h, accent)
            c.text(x + 20, y + 10, ui(rng, k, ["P%d 配图"], ["Art for p.%d"]) % rng.randrange(2, 16), 12, accent, "chrome", bold=True)
            yy = y + 34
            for line in lines:
                c.text(x + 20, yy, line, 13, fg, "body")
                yy += 20
            c.text(x + 20, yy + 8, ui(rng, k, ["提需求：{n}"], ["Requested by {n}"]).format(n=k["asker"]), 11, grey, "sender")
            c.text(x + 20, yy + 28, ui(rng, k, ["负责：{n}"], ["Assigned to {n}"]).format(n=d[3]), 11, grey, "meta")
            y += h + 10
        for j in range(2 if i != 3 else 1):
            title, who = stories[(i * 2 + j - (i > 3)) % len(stories)], others[(i + j) % len(others)]
            c.rect(x + 8, y, cw - 16, 84, panel, radius=6)
            lines_at(c, x + 20, y + 10, fit(c, title, 13, cw - 40), 13, fg, "meta", cw - 40)
            c.text(x + 20, y + 34, byline.format(n=who), 11, grey, "meta")
            c.text(x + 20, y + 56, ui(rng, k, ["%d 字 · P%d"], ["%d words · p.%d"]) % (rng.randrange(3, 15) * 100, rng.randrange(2, 16)),
                   11, grey, "meta")
            y += 94
    return c, k["truth"]


def cv_fixtures_mail(rng, scale, fonts):
    """A sports society's fixtures mail in webmail: From is the asker or the club's shared account (the asker then
    signs), To the union's publicity list, Cc the captain; the body lists the fixtures with each side's captain,
    then the request, then the signature."""
    k = content74(rng, SPORTS74, rng.choice([POSTER_SIZES74, SCREEN_SIZES74]))
    bg, panel, fg, grey = shade74(rng, 0.25)
    c = Canvas(1200, 740, scale, bg, fonts)
    d = k["decoys"]
    club = pick(rng, k, ["校女足", "羽毛球协会", "橄榄球社"], ["Women's Hockey Club", "Rowing Club", "Ultimate Frisbee"])
    rule = mix(panel, fg, 0.12)
    c.rect(0, 0, 200, c.h, mix(bg, fg, 0.04))
    c.text(22, 22, ui(rng, k, ["校园邮箱"], ["Uni Mail"]), 16, fg, "chrome", bold=True)
    for i, f in enumerate(ui(rng, k, [["收件箱  %d", "已发送", "草稿", "社团", "垃圾邮件"]], [["Inbox  %d", "Sent", "Drafts", "Societies",
                                                                                   "Junk"]])):
        c.text(22, 70 + i * 32, f % rng.randrange(4, 60) if "%d" in f else f, 13, fg if i == 0 else grey, "chrome", bold=i == 0)
    x, w = 230, c.w - 260
    c.rect(x - 10, 12, w + 20, c.h - 24, panel, radius=8)
    c.text(x + 10, 30, ui(rng, k, ["{c} 本月赛程 + 一个小请求"], ["{c}: December fixtures + a favour"]).format(c=club), 19, fg, "chrome",
           bold=True)
    shared = rng.random() < 0.35
    sender = (ui(rng, k, ["{c}官方"], ["{c} Committee"]).format(c=club)) if shared else k["asker"]
    mail = "%s@%s" % (rng.choice(["fixtures", "sec", "club"]), rng.choice(["su.ac.uk", "stu.edu.cn"]))
    rows = [(ui(rng, k, ["发件人"], ["From"]), "%s <%s>" % (sender, mail), "meta" if shared else "sender"),
            (ui(rng, k, ["收件人"], ["To"]), ui(rng, k, ["学生会宣传部"], ["SU Publicity"]) + " <publicity@su.ac.uk>", "meta"),
            (ui(rng, k, ["抄送"], ["Cc"]), d[0], "meta"), (ui(rng, k, ["日期"], ["Date"]), when74(rng, k), "time")]
    for i, (label, value, role) in enumerate(rows):
        field(c, x + 10, 70 + i * 24, label, value, 13, fg, grey, role, 70)
    c.rect(x + 10, 172, w - 20, 1, rule)
    y = lines_at(c, x + 10, 190, pick(rng, k, ["宣传部的同学们好，", "各位好！"], ["Hi publicity team,", "Hello all,"]), 14, fg, "meta",
                 w - 20) + 6
    heads = ui(rng, k, [["日期", "对手", "主/客", "队长"]], [["Date", "Opponent", "H/A", "Captain"]])
    xs = [x + 10, x + 170, x + 460, x + 560]
    c.rect(x + 10, y, 720, 30, mix(panel, fg, 0.05))
    for xx, h in zip(xs, heads):
        c.text(xx + 8, y + 7, h, 12, grey, "chrome", bold=True)
    y += 30
    teams = pick(rng, k, [["理工大学", "师范学院", "财经大学", "医学院"]], [["Northfield Uni", "St Aldhelm's", "Kingsbridge", "Vale College"]])
    for i in range(rng.randrange(3, 5)):
        row = ["%d/12" % (6 + i * 4), teams[i], ui(rng, k, [["主", "客"]], [["H", "A"]])[i % 2], [d[1], d[2], d[1], d[4]][i]]
        for xx, v in zip(xs, row):
            c.text(xx + 8, y + 8, v, 13, fg, "meta")
        c.rect(x + 10, y + 32, 720, 1, rule)
        y += 34
    y = lines_at(c, x + 10, y + 16, request_text2(rng, k, joined=rng.random() < 0.5), 14, fg, "body", w - 30, 1.6) + 14
    sign = [pick(rng, k, ["谢谢啦", "辛苦！"], ["Cheers,", "Many thanks,"]), k["asker"],
            pick(rng, k, ["{c} · 赛事干事"], ["Fixtures Secretary, {c}"]).format(c=club)]
    for i, line in enumerate(sign):
        c.text(x + 10, y + i * 22, line, 13, fg if i < 2 else grey, "sender" if i == 1 and shared else "meta")
    return c, k["truth"]


def cv_hall_noticeboard(rng, scale, fonts):
    """A hall of residence's cork notice board, photographed: a printed rule from the warden, a torn-tab flyer, a
    cleaning rota of names, and the hall council's note asking for a design, signed with the asker's name and
    role."""
    k = content74(rng, HALL74, SMALL_SIZES74, no_size=0.15, no_deadline=0.15)
    c = Canvas(1100, 780, scale, (176, 132, 88), fonts)
    ink = (28, 28, 32)
    d = k["decoys"]
    for _ in range(60):
        c.circle(rng.randrange(c.w), rng.randrange(c.h), rng.randrange(3, 9), (160, 118, 76))
    c.rect(40, 40, 330, 380, (252, 252, 250))
    c.text(60, 64, ui(rng, k, ["宿舍管理规定"], ["HALL RULES"]), 20, ink, "meta", bold=True)
    rules = pick(rng, k, ["晚上 11 点后请保持安静。\n公共厨房用完请清洁。\n禁止使用大功率电器。"],
                 ["Quiet after 11pm, please.\nClean the kitchen after use.\nNo candles in rooms."])
    yy = lines_at(c, 60, 110, rules, 14, ink, "meta", 290, 1.7)
    c.text(60, yy + 20, ui(rng, k, ["宿管 {n}"], ["Warden: {n}"]).format(n=d[0]), 13, ink, "meta")
    c.rect(400, 60, 300, 300, (255, 236, 120))
    c.text(420, 84, pick(rng, k, ["出二手自行车！"], ["Bike for sale!"]), 20, ink, "meta", bold=True)
    c.text(420, 124, pick(rng, k, ["八成新，价格可议"], ["Good nick, £40 ono"]), 14, ink, "meta")
    c.text(420, 150, d[1], 14, ink, "meta")
    for i in range(6):
        c.rect(410 + i * 48, 260, 1, 100, ink)
        c.text(422 + i * 48, 280, "☎", 13, ink, "chrome")
    c.rect(730, 40, 330, 380, (236, 244, 252))
    c.text(750, 64, ui(rng, k, ["厨房值日表"], ["Kitchen rota"]), 18, ink, "meta", bold=True)
    days = ui(rng, k, [["周一", "周二", "周三", "周四", "周五"]], [["Mon", "Tue", "Wed", "Thu", "Fri"]])
    for i, (day, name) in enumerate(zip(days, [d[2], d[3], d[4], d[5], d[1]])):
        c.text(750, 110 + i * 40, day, 14, ink, "chrome")
        c.text(820, 110 + i * 40, fit(c, name, 14, 220), 14, ink, "meta")
    paper = (250, 250, 246)
    c.rect(180, 460, 740, 290, paper)
    c.text(210, 486, ui(rng, k, ["楼委会 · 求助"], ["HALL COUNCIL — HELP WANTED"]), 22, ink, "meta", bold=True)
    yy = lines_at(c, 210, 536, request_text2(rng, k, joined=rng.random() < 0.5), 16, ink, "body", 680, 1.6)
    yy = lines_at(c, 210, yy + 10, pick(rng, k, ["有兴趣的请来 A 栋 101 找我，或在群里私聊。"],
                                     ["Knock on A101 or message me in the hall group."]), 14, ink, "meta", 680, 1.6)
    sign = pick(rng, k, ["—— {n}，楼委会文体委员"], ["— {n}, Social Rep"]).format(n=k["asker"])
    c.text(210, yy + 20, sign, 15, ink, "sender")
    for px, py in ((200, 470), (900, 470), (55, 50), (550, 50), (745, 50)):
        c.circle(px, py, 14, rng.choice([(210, 40, 40), (40, 90, 200), (30, 160, 80)]))
    photographed(c, rng)
    return c, k["truth"]


LOOKS74 = {name[3:]: f for name, f in globals().items() if name.startswith("cv_")}


if __name__ == "__main__":
    novel.main_of(LOOKS74, "novel74.")
