#!/usr/bin/python3 -B
"""A fifty-sixth group of screens, all from sports, gyms and fitness (a gym
chain's operations chat about a class poster, a marathon organiser's mail to
the print studio, a football club's match-day task board on the office TV, a
yoga studio's booking app with the owner's pinned note, a swimming school's
parents' group, a sports brand's store window request in the retail portal,
a league's fixture sheet with its side chat, a coach's direct messages),
with names, deliverables, asks, sizes, deadlines, labels and chatter of
their own.

These looks and this vocabulary train no model but the requester's and the size and
deadline one, and those only up to its last trained group
(gen.novel_trainable); a later group's score is a check of how far the engine
reads screens it was not fitted to.

  /usr/bin/python3 -B novel56.py --out DIR [--seed novel56] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel56.<look>", held out), so score.py reads the set
unchanged.
"""

import novel
from draw import Canvas
from novel import bubble, chip, dot, due, lines_at, mix, pick, request_text2
from novel5 import fit, ui
from novel16 import field
from novel19 import monitor_photo, said

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

COMMON56 = "杨黄吴周徐孙郭何林高"
SURNAMES56 = "栾敖"
GIVEN56 = ["劲松", "悦彤", "子骞", "立鹏", "泳琪", "晓跃", "志远", "向晖", "骁然", "俊豪", "朝晖", "秀梅", "建平", "丽娟", "思源",
           "可馨"]
EN_FIRST56 = ["Bethany", "Megan", "Rhys", "Shannon", "Jordan", "Abbie", "Liam", "Kayleigh", "Dean", "Stacey", "Gemma",
              "Leanne"]
EN_LAST56 = ["Calloway", "Harrop", "Bickerstaff", "Stansfield", "Bardsley", "Whitworth", "Kershaw", "Brierley", "Lomax",
             "Fairhurst"]
PINYIN56 = ["Yang Jinsong", "Huang Yuetong", "Wu Ziqian", "Zhou Lipeng", "Xu Yongqi", "Sun Xianghui"]

# what each look's asker is most likely to want
GYM56 = ([("拳击团课开班海报", "拳击团课"), ("会籍价目灯箱", "会籍价目"), ("体测报告模板", "体测报告")],
         [("boxing class launch poster", "boxing class"), ("membership rates board", "rates board"),
          ("body scan report template", "body scan")])
RACE56 = ([("赛道示意图", "赛道示意图"), ("志愿者证件卡", "证件卡"), ("存包处指示牌", "存包处")],
          [("course map", "course map"), ("volunteer ID pass", "ID pass"), ("bag drop sign", "bag drop")])
CLUB56 = ([("球迷看台横幅", "看台横幅"), ("中场抽奖展板", "抽奖展板"), ("赛后比分图", "比分图")],
          [("away end banner", "away end"), ("half-time lucky dip board", "lucky dip"),
           ("full-time score graphic", "score graphic")])
YOGA56 = ([("冥想课宣传卡", "冥想课"), ("十次卡卡面", "十次卡"), ("阴瑜伽周末营海报", "阴瑜伽")],
          [("sound bath flyer", "sound bath"), ("ten-class pass design", "ten-class"),
           ("sunrise flow retreat poster", "sunrise flow")])
SWIM56 = ([("冬季集训营招生单页", "集训营"), ("晋级奖状", "晋级奖状"), ("泳帽印花", "泳帽")],
          [("winter squad flyer", "winter squad"), ("stage award sheet", "award sheet"), ("swim cap print", "swim cap")])
WINDOW56 = ([("跑鞋新品橱窗海报", "跑鞋新品"), ("门店玻璃门贴", "玻璃门贴"), ("试穿区挂旗", "挂旗")],
            [("trail shoe window poster", "trail shoe"), ("glass door manifestation", "manifestation"),
             ("fitting area hanging flag", "hanging flag")])
LEAGUE56 = ([("联赛对阵海报", "对阵海报"), ("射手榜长图", "射手榜"), ("冬季联赛招募海报", "联赛招募")],
            [("matchweek poster", "matchweek"), ("top scorers graphic", "top scorers"),
             ("winter league entry poster", "entry poster")])
COACH56 = ([("私教课价目单", "私教价目"), ("学员蜕变对比海报", "蜕变"), ("训练计划封面", "训练计划")],
           [("coaching rate card", "rate card"), ("client transformation post", "transformation post"),
            ("training plan cover", "plan cover")])
ASKS56 = ["{d}这块想请设计帮忙", "有空帮我们整一个{d}", "想找设计帮着做{d}", "{d}得请你们设计一下", "能否帮忙做个{d}"]
EN_ASKS56 = ["Could you design us a {d}?", "We'd need a {d} from you", "Hoping you can design our {d}",
             "Looking for help with a {d}", "Could I book you in for a {d}?"]
SIZES56 = [("A2 竖版", "A2"), ("60×90cm", "60cm×90cm"), ("1080×1920", "1080×1920"), ("宽2.4米 高1.2米", "2.4m×1.2m"),
           ("85×200厘米", "85cm×200cm"), ("210×297mm", "210mm×297mm"), ("1242×1660", "1242×1660"), ("宽5米×高3米", "5m×3m")]
EN_SIZES56 = [("A2 portrait", "A2"), ("60 x 90 cm", "60cm×90cm"), ("1080x1920", "1080×1920"), ("2.4 x 1.2 m", "2.4m×1.2m"),
              ("85 by 200 cm", "85cm×200cm"), ("1242 x 1660 px", "1242×1660"), ("5 metres by 3", "5m×3m")]
SIZE_FORMS56 = ["尺寸定{s}", "出{s}的", "场地量下来是{s}", "做成{s}大小"]
EN_SIZE_FORMS56 = ["measured at {s}", "the space takes {s}", "artwork at {s}", "{s} overall"]
DEADLINES56 = [("周六比赛前", "周六比赛"), ("下周一早上八点前", "下周一早上八点"), ("12月21日", "12月21日"), ("后天中午", "后天中午"),
               ("五个工作日内", "五个工作日"), ("本周日晚上", "本周日晚上"), ("月底换季前", "月底换季")]
EN_DEADLINES56 = [("before Saturday's game", "Saturday's game"), ("by Monday 8am", "Monday 8am"),
                  ("by 21 December", "21 December"), ("by the weekend", "the weekend"), ("before race day", "race day"),
                  ("within five working days", "five working days")]
DEADLINE_FORMS56 = ["{t}要贴上墙", "{t}给我看稿", "{t}必须印好", "{t}能好吗"]
EN_DEADLINE_FORMS56 = ["needed {t}", "has to be printed {t}", "files {t} please", "is that doable {t}?"]
CHATTER56 = ["跑步机三号又坏了", "今晚单车课满员", "淋浴间热水修好了", "前台新到一批蛋白粉", "周末教练会议改到十点"]
EN_CHATTER56 = ["Spin is full tonight", "Lockers 40-60 are being repainted", "Who left a towel in studio 2?",
                "Car park gate is stuck again"]
ACKS56 = ["收到，今晚出稿", "好的，我先拉个草图", "没问题，素材发我", "明白，周末前给你"]
EN_ACKS56 = ["Sure, on it tonight", "Happy to, send the logo files", "Will have a sketch by lunch", "Consider it done"]


def person56(rng, english=False):
    r = rng.random()
    if english and r < 0.75 or not english and r < 0.07:
        first = rng.choice(EN_FIRST56)
        return first + (" " + rng.choice(EN_LAST56) if rng.random() < 0.6 else "")
    if r < 0.2:  # pinyin, or an English first name with a Chinese surname
        return rng.choice(PINYIN56) if rng.random() < 0.5 else rng.choice(EN_FIRST56) + " " + rng.choice(COMMON56)
    surname = rng.choice(SURNAMES56) if rng.random() < 0.03 else rng.choice(COMMON56)
    return surname + rng.choice(GIVEN56)


def mend56(form, deadline_text):
    """A span is not a moment to put a poster up by."""
    return "{t}给我看稿" if form in ("{t}要贴上墙", "{t}必须印好") and deadline_text.endswith("内") else form


WORDS56 = dict(person=person56, asks=(ASKS56, EN_ASKS56), sizes=(SIZES56, EN_SIZES56), deadlines=(DEADLINES56, EN_DEADLINES56),
               size_forms=(SIZE_FORMS56, EN_SIZE_FORMS56), deadline_forms=(DEADLINE_FORMS56, EN_DEADLINE_FORMS56), mend=mend56)


def content56(rng, deliverables, no_size=0.12, no_deadline=0.1):
    """content() in this group's words with a look's own deliverables; about one Chinese screen in six is mixed."""
    k = novel.content_in(rng, dict(WORDS56, deliverables=deliverables), no_size, no_deadline)
    novel.mix_ui(rng, k, EN_FIRST56, EN_LAST56, (1, 3))
    return k


theme56 = novel.theme_of(((20, 22, 26), (33, 36, 42), (228, 230, 234), (140, 146, 156)),
                         ((242, 243, 246), (255, 255, 255), (30, 32, 36), (112, 118, 128)))


def clock56(rng):
    return "%d:%02d" % (rng.randrange(6, 23), rng.randrange(60))


# ---------------------------------------------------------------- looks

def cd_gym_ops(rng, scale, fonts):
    """A gym chain's operations group on a desktop chat: the chat list on the left with its last senders, the group
    with a coach's timetable change, the branch manager asking the brand team for the class poster, an @ reply."""
    k = content56(rng, GYM56)
    bg, panel, fg, grey = theme56(rng, 0.35)
    c = Canvas(1200, 780, scale, bg, fonts)
    d = k["decoys"]
    side = mix(panel, (0, 0, 0), 0.05)
    c.rect(0, 0, 300, c.h, side)
    c.rect(16, 16, 268, 32, mix(side, fg, 0.07), radius=6)
    c.text(28, 23, ui(rng, k, ["搜索"], ["Search"]), 13, grey, "chrome")
    chats = [(ui(rng, k, ["门店运营群"], ["Branch ops"]), "%s: %s" % (d[2], pick(rng, k, CHATTER56, EN_CHATTER56))),
             (d[3], pick(rng, k, ["好的，明早到店", "排班表发你了"], ["See you at 7", "Rota sent"])),
             (ui(rng, k, ["教练组"], ["Coaches"]), "%s: %s" % (d[4], pick(rng, k, ["周三的课我顶上"], ["I'll cover Wednesday"]))),
             (ui(rng, k, ["品牌设计部"], ["Brand design"]), ui(rng, k, ["[图片]"], ["[Photo]"]))]
    for i, (name, last) in enumerate(chats):
        y = 66 + i * 66
        if i == 0:
            c.rect(0, y - 6, 300, 66, mix(side, fg, 0.08))
        dot(c, 16, y + 2, 40, rng, name)
        c.text(66, y, fit(c, name, 14, 160), 14, fg, "meta", bold=True)
        c.text_right(284, y + 2, clock56(rng), 11, grey, "time")
        c.text(66, y + 24, fit(c, last, 12, 214), 12, grey, "meta")
    brand = pick(rng, k, ["动能健身", "铁馆健身", "沸点运动"], ["PulseFit", "IronYard Gym", "Fuel Fitness"])
    c.text(324, 18, ui(rng, k, ["%s · 门店运营群 (%d)"], ["%s · Branch ops (%d)"]) % (brand, rng.randrange(12, 80)), 16, fg,
           "chrome", bold=True)
    c.rect(300, 56, c.w - 300, 1, mix(bg, fg, 0.12))
    other = mix(panel, fg, 0.06)
    y = 76
    c.text_right(c.w / 2 + 150, y, ui(rng, k, ["昨天 %s"], ["Yesterday %s"]) % clock56(rng), 11, grey, "time")
    y += 28
    posts = [(d[0], pick(rng, k, ["下周起周二晚的单车课改到周四", "新教练下周入职，课表要更新"],
                         ["Tuesday spin moves to Thursday from next week", "New coach starts Monday, timetable changes"]),
              "meta"),
             (k["asker"], request_text2(rng, k, joined=rng.random() < 0.5), "body")]
    if rng.random() < 0.5:
        posts.insert(1, (d[2], pick(rng, k, CHATTER56, EN_CHATTER56), "meta"))
    for who, text, role in posts:
        dot(c, 320, y, 36, rng, who)
        c.text(366, y, who, 12, grey, "sender" if role == "body" else "meta")
        y = bubble(c, 366, y + 18, text, 14, 520, fg, other, role) + 18
    if rng.random() < 0.7:
        bubble(c, 0, y, "@%s %s" % (k["asker"], pick(rng, k, ACKS56, EN_ACKS56)), 14, 440, (20, 20, 20), (158, 226, 120),
               "meta", right=c.w - 64)
        dot(c, c.w - 56, y, 36, rng, d[1])
    c.rect(300, c.h - 110, c.w - 300, 110, panel)
    c.text(320, c.h - 96, ui(rng, k, ["发送给 门店运营群"], ["Message Branch ops"]), 13, grey, "chrome")
    return c, k["truth"]


def cd_race_mail(rng, scale, fonts):
    """A marathon organiser's mail to the print studio: the race's mailbox, From with the address, To and Cc, the
    body naming the sponsor's contact, a signature, and an earlier mail from the course director quoted under it."""
    k = content56(rng, RACE56)
    bg, panel, fg, grey = theme56(rng, 0.2)
    c = Canvas(1260, 760, scale, panel, fonts)
    d = k["decoys"]
    race = pick(rng, k, ["2027滨江半程马拉松", "山城国际马拉松"], ["Riverside Half Marathon 2027", "Three Bridges Marathon"])
    c.rect(0, 0, c.w, 50, (210, 70, 40))
    c.text(20, 14, race + ui(rng, k, [" · 组委会邮箱"], [" · Organiser mail"]), 16, (255, 255, 255), "chrome", bold=True)
    c.rect(0, 50, 210, c.h - 50, mix(panel, fg, 0.04))
    for i, f in enumerate(ui(rng, k, [["收件箱 (%d)", "已发送", "赞助商", "志愿者", "物料"]],
                             [["Inbox (%d)", "Sent", "Sponsors", "Volunteers", "Materials"]])):
        c.text(22, 72 + i * 36, f % rng.randrange(3, 60) if "%d" in f else f, 14, fg, "chrome", bold=i == 4)
    x = 240
    c.text(x, 70, fit(c, pick(rng, k, ["【物料】{d}设计需求", "{d}，请设计支持"], ["Materials: {d}", "Design request - {d}"]).format(
        d=k["deliverable"]), 20, c.w - x - 30), 20, fg, "chrome", bold=True)
    sender = k["asker"] + ("  <%s>" % pick(rng, k, ["race@binjiang-run.cn"], ["ops@riversiderun.org"])
                           if rng.random() < 0.5 else "")
    rows = [(ui(rng, k, ["发件人"], ["From"]), sender, "sender"), (ui(rng, k, ["收件人"], ["To"]), d[0], "meta"),
            (ui(rng, k, ["抄送"], ["Cc"]), "%s; %s" % (d[1], d[2]), "meta"),
            (ui(rng, k, ["日期"], ["Date"]), ui(rng, k, ["2026年12月%d日 %s"], ["%d Dec 2026, %s"]) % (rng.randrange(1, 17),
                                                                                          clock56(rng)), "time")]
    for i, (label, value, role) in enumerate(rows):
        field(c, x, 112 + i * 26, label, value, 13, fg, grey, role, 70)
    c.rect(x, 222, c.w - x - 30, 1, mix(panel, fg, 0.15))
    c.text(x, 240, pick(rng, k, ["{n}，你好：", "{n}老师好，"], ["Hi {n},", "Dear {n},"]).format(n=d[0]), 15, fg, "meta")
    y = lines_at(c, x, 276, request_text2(rng, k, joined=rng.random() < 0.5), 15, fg, "body", c.w - x - 60, 1.6) + 10
    y = lines_at(c, x, y, pick(rng, k, ["赞助商Logo请找{s}要最新版，色值以他们为准。"],
                               ["Please get the latest sponsor logos from {s}; their colours rule."]).format(s=d[3]), 15, fg,
                 "meta", c.w - x - 60, 1.6) + 20
    for i, line in enumerate([pick(rng, k, ["谢谢！"], ["Thanks,"]), k["asker"],
                              pick(rng, k, ["组委会 · 赛事运营", "组委会竞赛部"], ["Race operations", "Event team"]),
                              "13%d %04d %04d" % (rng.randrange(10), rng.randrange(10000), rng.randrange(10000))]):
        c.text(x, y + i * 24, line, 14, fg if i < 2 else grey, "sender" if i == 1 else "meta")
    y += 118
    c.rect(x, y, 3, 96, grey)
    c.text(x + 16, y, ui(rng, k, ["在 12月%d日，{p} 写道："], ["On %d Dec, {p} wrote:"]).format(p=d[4]) % rng.randrange(1, 17), 12,
           grey, "meta")
    lines_at(c, x + 16, y + 26, pick(rng, k, ["赛道最终版已确认，起终点不变，20公里处新增一个补水点。"],
                                     ["Final course is confirmed; start and finish unchanged, extra water stop at 20k."]),
             13, grey, "meta", c.w - x - 80)
    return c, k["truth"]


def cd_matchday_tv(rng, scale, fonts):
    """A football club's match-day task board on the office TV, now and then photographed: the fixture and a
    countdown in the header, three columns of cards each with its owner in the footer; one card, raised by the
    commercial team's member, carries the design request."""
    k = content56(rng, CLUB56)
    c = Canvas(1280, 720, scale, (16, 22, 34), fonts)
    d = k["decoys"]
    fg, grey, card = (232, 236, 242), (150, 160, 176), (32, 42, 60)
    home, away = rng.sample(pick(rng, k, [["东岸联", "北港城", "青石竞技", "红杉FC"]],
                                 [["Eastbank United", "Northport City", "Greystone Athletic", "Redwood FC"]]), 2)
    c.text(28, 20, "%s  vs  %s" % (home, away), 22, fg, "chrome", bold=True)
    c.text(28, 56, ui(rng, k, ["比赛日看板 · 距开球 %d天 %d小时"], ["Match-day board · kick-off in %dd %dh"]) % (
        rng.randrange(1, 6), rng.randrange(24)), 13, grey, "chrome")
    c.text_right(c.w - 28, 26, ui(rng, k, ["主场 · 第%d轮"], ["Home · Round %d"]) % rng.randrange(3, 30), 14, (250, 200, 60),
                 "chrome", bold=True)
    heads = ui(rng, k, [["待办", "进行中", "已完成"]], [["To do", "Doing", "Done"]])
    fill = [[(pick(rng, k, ["检票口志愿者排班"], ["Turnstile steward rota"]), d[0], "meta")],
            [(pick(rng, k, ["客队更衣室布置"], ["Away dressing room set-up"]), d[1], "meta")],
            [(pick(rng, k, ["草皮修剪"], ["Pitch mowed"]), d[2], "meta"), (pick(rng, k, ["媒体证发放"], ["Press passes out"]),
                                                                        d[3], "meta")]]
    fill[rng.randrange(2)].insert(rng.randrange(2), (request_text2(rng, k, joined=True), k["asker"], "body"))
    for col, (head, cards) in enumerate(zip(heads, fill)):
        x = 28 + col * 414
        c.rect(x, 92, 396, 610, (24, 32, 48), radius=8)
        c.text(x + 16, 106, "%s  %d" % (head, len(cards)), 14, grey, "chrome", bold=True)
        y = 140
        for text, owner, role in cards:
            lines = novel.wrap(c, text, 14, 350)
            h = 64 + 21 * len(lines)
            c.rect(x + 12, y, 372, h, card, radius=6)
            for i, line in enumerate(lines):
                c.text(x + 26, y + 12 + i * 21, line, 14, fg, role)
            dot(c, x + 26, y + h - 34, 22, rng, owner)
            c.text(x + 56, y + h - 31, owner, 12, grey, "sender" if role == "body" else "meta")
            if role == "body":
                c.text_right(x + 370, y + h - 31, ui(rng, k, ["商务部"], ["Commercial"]), 11, (250, 200, 60), "chrome")
            y += h + 12
    if rng.random() < 0.45:
        monitor_photo(c, rng)
    return c, k["truth"]


def cd_yoga_note(rng, scale, fonts):
    """A yoga studio's booking app on a phone: today's classes with their teachers and spots left, and the studio
    owner's pinned note to the community's designer, signed with a dash and the owner's name under it."""
    k = content56(rng, YOGA56)
    dark = rng.random() < 0.3
    bg, panel, fg, grey = ((28, 26, 24), (42, 40, 37), (236, 230, 220), (160, 150, 138)) if dark else \
        ((246, 241, 234), (255, 252, 247), (52, 44, 38), (138, 124, 110))
    sage = (120, 150, 120)
    c = Canvas(390, 844, scale, bg, fonts)
    d = k["decoys"]
    c.text(20, 12, clock56(rng), 13, fg, "chrome", bold=True)
    c.text(20, 48, pick(rng, k, ["静观瑜伽", "一念瑜伽馆"], ["Stillwater Yoga", "Lotus Loft"]), 22, fg, "chrome", bold=True)
    day = ui(rng, k, ["四", "六"], ["Thu", "Sat"])
    c.text(20, 82, ui(rng, k, ["12月%d日 周%s"], ["Dec %d · %s"]) % (rng.randrange(1, 17), day), 13, grey, "time")
    y = 118
    for i in range(3):
        c.rect(16, y, c.w - 32, 74, panel, radius=12)
        c.text(32, y + 12, ["07:00", "12:15", "19:30"][i], 14, sage, "time", bold=True)
        c.text(100, y + 12, pick(rng, k, ["流瑜伽", "阴瑜伽", "空中瑜伽", "普拉提垫上"], ["Vinyasa Flow", "Yin", "Aerial",
                                                                               "Mat Pilates"]), 15, fg, "meta", bold=True)
        c.text(100, y + 40, ui(rng, k, ["{t} · 剩余 %d 位"], ["with {t} · %d spots left"]).format(t=d[i]) % rng.randrange(0, 9),
               12, grey, "meta")
        c.text_right(c.w - 32, y + 26, ui(rng, k, ["预约"], ["Book"]), 13, sage, "chrome", bold=True)
        y += 86
    y += 10
    c.text(20, y, ui(rng, k, ["置顶留言"], ["Pinned note"]), 13, grey, "chrome", bold=True)
    y += 26
    text = request_text2(rng, k, joined=rng.random() < 0.6)
    greet = pick(rng, k, ["会员里有做设计的朋友吗？", "想请馆里做设计的同学帮个忙："], ["Any designers among our members?",
                                                                   "A favour to ask our design friends:"])
    heads, lines = novel.wrap(c, greet, 14, c.w - 72), novel.wrap(c, text, 14, c.w - 72)
    h = 70 + 22 * (len(heads) + len(lines))
    c.rect(16, y, c.w - 32, h, mix(panel, sage, 0.12), radius=12)
    yy = y + 16
    for i, line in enumerate(heads + lines):
        c.text(34, yy, line, 14, fg, "meta" if i < len(heads) else "body")
        yy += 22
    c.text(34, yy + 10, "— " + k["asker"], 13, fg, "sender", bold=True)
    c.text_right(c.w - 34, yy + 12, ui(rng, k, ["馆主"], ["Studio owner"]), 11, grey, "meta")
    y += h + 16
    if y < c.h - 110:
        c.text(20, y, ui(rng, k, ["{a} 等 %d 人觉得有用"], ["{a} and %d others found this helpful"]).format(a=d[3]) %
               rng.randrange(2, 30), 12, grey, "meta")
    c.rect(0, c.h - 64, c.w, 64, panel)
    for i, tab in enumerate(ui(rng, k, [["课程", "预约", "会员卡", "我的"]], [["Classes", "Bookings", "Passes", "Me"]])):
        c.text(30 + i * 92, c.h - 40, tab, 12, sage if i == 0 else grey, "chrome")
    return c, k["truth"]


def cd_swim_parents(rng, scale, fonts):
    """A swimming school's parents' group on a phone: a join notice, parents signing their children off, then the
    school's head coach asking whether a parent can design the flyer, and a parent offering; names over bubbles."""
    k = content56(rng, SWIM56)
    bg = (237, 237, 237) if rng.random() < 0.7 else (17, 17, 17)
    dark = bg[0] < 100
    fg, grey, other = ((222, 222, 222), (130, 130, 130), (44, 44, 44)) if dark else ((26, 26, 26), (136, 136, 136),
                                                                                      (255, 255, 255))
    c = Canvas(390, 844, scale, bg, fonts)
    d = k["decoys"]
    c.text(18, 10, clock56(rng), 13, fg, "chrome", bold=True)
    title = pick(rng, k, ["小海豚游泳班家长群(%d)", "蓝鲸泳训周末班(%d)"], ["Little Dolphins parents (%d)",
                                                                 "Bluefin Swim Club (%d)"]) % rng.randrange(20, 90)
    c.text(c.w / 2 - c.width(title, 16, True) / 2, 44, title, 16, fg, "chrome", bold=True)
    c.text(14, 44, "<", 18, fg, "chrome")
    y = 88
    notice = ui(rng, k, ["\"{a}\"邀请\"{b}\"加入了群聊"], ['{a} added {b} to the group']).format(a=d[0], b=d[1])
    c.text(c.w / 2 - c.width(notice, 11) / 2, y, notice, 11, grey, "meta")
    y += 34
    posts = [(d[2], pick(rng, k, ["今天孩子感冒，请假一次", "周六能改到下午那节吗？"], ["Amy is off sick today, sorry",
                                                                   "Can we swap to the afternoon session?"]), "meta"),
             (d[3], pick(rng, k, ["泳镜落在更衣室了，谁看到了说一声", "收到"], ["Anyone seen a blue pair of goggles?", "Thanks!"]),
              "meta"),
             (k["asker"], pick(rng, k, ["各位家长好，有做设计的家长吗？", "打扰大家一下，"], ["Hi all, any designers among the parents?",
                                                                       "Quick one, everyone:"]) + "\n"
              + request_text2(rng, k, joined=True), "body")]
    for who, text, role in posts:
        dot(c, 12, y, 38, rng, who)
        c.text(58, y - 2, who, 11, grey, "sender" if role == "body" else "meta")
        y = bubble(c, 58, y + 16, text, 15, 250, fg, other, role) + 16
    if rng.random() < 0.6 and y < c.h - 140:
        dot(c, 12, y, 38, rng, d[4])
        c.text(58, y - 2, d[4], 11, grey, "meta")
        y = bubble(c, 58, y + 16, pick(rng, k, ["我可以试试，素材发我", "我老公做平面的，我问问"], ["I can help, send me the logo",
                                                                                    "My husband's a designer, I'll ask"]),
                   15, 250, fg, other, "meta") + 16
    c.rect(0, c.h - 56, c.w, 56, mix(bg, fg, 0.05))
    c.rect(50, c.h - 46, c.w - 140, 36, other, radius=6)
    return c, k["truth"]


def cd_window_brief(rng, scale, fonts):
    """A sports brand's retail portal: a store's window request with the store, requester, area manager and visual
    merchandiser in label-value rows, the window's size and install date, a sketch of the bay, and the approval."""
    k = content56(rng, WINDOW56, no_size=0.15)
    bg, panel, fg, grey = theme56(rng, 0.2)
    c = Canvas(1240, 800, scale, bg, fonts)
    d = k["decoys"]
    ink = (20, 20, 20) if bg[0] > 100 else (250, 250, 250)
    c.rect(0, 0, c.w, 56, ink)
    c.text(24, 16, pick(rng, k, ["STRIDE 门店空间平台"], ["STRIDE Retail Space"]), 17, bg, "chrome", bold=True)
    c.text(360, 20, ui(rng, k, ["橱窗   陈列指引   物料订单   门店"], ["Windows   Guidelines   Orders   Stores"]), 13,
           mix(ink, bg, 0.7), "chrome")
    c.text(24, 76, ui(rng, k, ["橱窗需求 WR-%04d"], ["Window request WR-%04d"]) % rng.randrange(1, 9999), 20, fg, "chrome",
           bold=True)
    chip(c, 330, 78, ui(rng, k, ["待设计"], ["Awaiting design"]), 12, (255, 255, 255), (230, 110, 30), "chrome")
    c.rect(24, 116, 700, 660, panel, radius=6)
    store = pick(rng, k, ["万象城店", "太古里旗舰店", "解放碑店"], ["Northgate Mall", "High Street flagship", "Riverside Outlet"])
    rows = [(ui(rng, k, ["门店"], ["Store"]), store, "meta"),
            (ui(rng, k, ["申请人"], ["Requested by"]), k["asker"], "sender"),
            (ui(rng, k, ["区域经理"], ["Area manager"]), d[0], "meta"),
            (ui(rng, k, ["陈列师"], ["Visual merchandiser"]), d[1], "meta"),
            (ui(rng, k, ["橱窗尺寸"], ["Window size"]), k["size_text"] or "—", "body" if k["size_text"] else "meta"),
            (ui(rng, k, ["安装日期"], ["Install by"]), due(k) or "—", "body" if due(k) else "meta"),
            (ui(rng, k, ["档期"], ["Campaign"]), pick(rng, k, ["冬季越野系列", "新年跑季"], ["Winter Trail", "New Year Run"]), "meta")]
    for i, (label, value, role) in enumerate(rows):
        y = 138 + i * 44
        c.rect(24, y + 34, 700, 1, mix(panel, fg, 0.08))
        field(c, 44, y + 6, label, value, 14, fg, grey, role, 170)
    y = 138 + len(rows) * 44 + 16
    c.text(44, y, ui(rng, k, ["需求说明"], ["Brief"]), 14, grey, "chrome", bold=True)
    y = lines_at(c, 44, y + 28, k["ask"], 15, fg, "body", 640, 1.6) + 8
    lines_at(c, 44, y, pick(rng, k, ["主推两款跑鞋，画面留出价格位，Logo放右上。"],
                            ["Two hero shoes, leave room for the price, logo top right."]), 14, grey, "meta", 640)
    x = 748
    c.rect(x, 116, c.w - x - 24, 380, panel, radius=6)
    c.text(x + 20, 134, ui(rng, k, ["橱窗立面示意"], ["Window elevation"]), 14, fg, "chrome", bold=True)
    c.rect(x + 40, 180, 380, 240, None, outline=grey)
    c.rect(x + 120, 230, 140, 150, mix(panel, (230, 110, 30), 0.25))
    c.text(x + 40, 432, ui(rng, k, ["现场照片 3 张"], ["3 site photos"]), 12, grey, "meta")
    c.rect(x, 512, c.w - x - 24, 264, panel, radius=6)
    c.text(x + 20, 530, ui(rng, k, ["审批"], ["Approvals"]), 14, fg, "chrome", bold=True)
    for i, (who, what) in enumerate([(d[0], ui(rng, k, ["区域经理 · 已同意"], ["Area manager · approved"])),
                                     (d[2], ui(rng, k, ["品牌设计 · 待处理"], ["Brand design · pending"]))]):
        dot(c, x + 20, 570 + i * 60, 30, rng, who)
        c.text(x + 60, 568 + i * 60, who, 13, fg, "meta", bold=True)
        c.text(x + 60, 590 + i * 60, what, 12, grey, "meta")
    return c, k["truth"]


def cd_fixture_sheet(rng, scale, fonts):
    """A league's fixture sheet in an online spreadsheet: the rounds with their teams, grounds and referees, who
    edited it last, and the sheet's chat on the right where each line reads "name: message" and the league
    secretary asks for the poster."""
    k = content56(rng, LEAGUE56)
    c = Canvas(1320, 760, scale, (255, 255, 255), fonts)
    d = k["decoys"]
    fg, grey, green = (32, 33, 36), (95, 99, 104), (24, 128, 56)
    c.rect(0, 0, c.w, 92, (249, 251, 253))
    c.text(20, 14, pick(rng, k, ["2026-27 冬季业余足球联赛 赛程"], ["Sunday League 2026-27 fixtures"]), 17, fg, "chrome")
    c.text(20, 44, ui(rng, k, ["文件  编辑  查看  插入  格式  数据"], ["File  Edit  View  Insert  Format  Data"]), 13, grey,
           "chrome")
    c.text(520, 44, ui(rng, k, ["最后编辑：{a}，%d分钟前"], ["Last edit was %d minutes ago by {a}"]).format(a=d[0]) %
           rng.randrange(2, 50), 12, grey, "meta")
    heads = ui(rng, k, [["轮次", "日期", "主队", "客队", "场地", "裁判"]], [["Rd", "Date", "Home", "Away", "Ground", "Referee"]])
    xs = [40, 100, 210, 390, 570, 730]
    teams = pick(rng, k, [["金沙FC", "老炮联队", "星期天竞技", "蓝桥", "江北流浪者", "铁狼"]],
                 [["Kings Arms FC", "Rovers Reserves", "Sunday Athletic", "Bluebridge", "Old Boys XI", "Ironworks"]])
    grounds = pick(rng, k, [["体育公园3号场", "大学城球场", "滨江7人制"]], [["Rec Ground 3", "Park Lane", "Riverside 3G"]])
    c.rect(0, 100, 880, 28, (248, 249, 250))
    for x, h in zip(xs, heads):
        c.text(x, 106, h, 12, grey, "chrome", bold=True)
    refs = [d[1], d[2], d[4]]
    for i in range(14):
        y = 128 + i * 30
        c.rect(0, y + 29, 880, 1, (226, 227, 229))
        c.text(8, y + 7, str(i + 2), 11, grey, "chrome")
        home, away = rng.sample(teams, 2)
        row = [str(i // 3 + 1), "%d/%d" % (rng.randrange(1, 29), rng.choice([1, 2, 3])), home, away, rng.choice(grounds),
               refs[i % 3]]
        for x, v in zip(xs, row):
            c.text(x, y + 7, v, 12, fg, "time" if x == 100 else "meta")
    x = 900
    c.rect(x, 92, c.w - x, c.h - 92, (255, 255, 255), outline=(218, 220, 224))
    c.text(x + 16, 108, ui(rng, k, ["表格内聊天 · %d人在线"], ["Chat · %d viewing"]) % rng.randrange(2, 6), 14, fg, "chrome",
           bold=True)
    y = 148
    lines = [(d[3], pick(rng, k, ["第三轮的场地还没定，我周五去确认", "裁判费这周结一下"], ["Round 3 ground still TBC, checking Friday",
                                                                        "Ref fees get paid this week"]), "meta"),
             (k["asker"], request_text2(rng, k, joined=True), "body"),
             (d[5], pick(rng, k, ACKS56, EN_ACKS56), "meta")]
    for who, text, role in lines[:rng.choice([2, 3, 3])]:
        c.text(x + 16, y, clock56(rng), 10, grey, "time")
        y = said(c, x + 16, y + 16, who + ("：" if not k["ui_en"] and not k["english"] else ": "), text, 13, fg, green, role,
                 c.w - x - 40) + 14
    c.rect(x + 12, c.h - 56, c.w - x - 24, 36, (241, 243, 244), radius=18)
    c.text(x + 28, c.h - 46, ui(rng, k, ["输入消息"], ["Type a message"]), 13, grey, "chrome")
    return c, k["truth"]


def cd_coach_dms(rng, scale, fonts):
    """A personal trainer's messages on a social app's desktop view: the inbox with other clients and their last
    lines, the coach's thread open with the coach's name in its header only, the coach's request among the
    thread's messages and the designer's own replies on the right."""
    k = content56(rng, COACH56)
    bg, panel, fg, grey = theme56(rng, 0.5)
    c = Canvas(1180, 760, scale, bg, fonts)
    d = k["decoys"]
    c.rect(0, 0, 360, c.h, panel)
    c.text(20, 20, ui(rng, k, ["私信"], ["Messages"]), 20, fg, "chrome", bold=True)
    inbox = [(k["asker"], fit(c, request_text2(rng, k), 12, 220)), (d[0], pick(rng, k, ["给你点赞了", "在吗？"], ["Liked your post",
                                                                                                     "You there?"])),
             (d[1], pick(rng, k, ["谢谢，logo很好看", "发票开好了"], ["Thanks, love the logo", "Invoice sent"])),
             (d[2], pick(rng, k, CHATTER56, EN_CHATTER56))]
    for i, (who, last) in enumerate(inbox):
        y = 70 + i * 72
        if i == 0:
            c.rect(0, y - 8, 360, 72, mix(panel, fg, 0.07))
        dot(c, 20, y, 48, rng, who)
        c.text(80, y + 2, who, 14, fg, "meta", bold=i == 0)
        c.text(80, y + 26, fit(c, last, 12, 220), 12, grey, "meta")
    x = 380
    dot(c, x, 16, 40, rng, k["asker"])
    c.text(x + 52, 16, k["asker"], 16, fg, "sender", bold=True)
    c.text(x + 52, 40, ui(rng, k, ["私教 · 已关注"], ["Personal trainer · Following"]), 12, grey, "meta")
    c.rect(360, 72, c.w - 360, 1, mix(bg, fg, 0.12))
    mine, theirs = (60, 110, 240), mix(panel, fg, 0.08)
    y = 96
    c.text(c.w / 2 + 120, y, ui(rng, k, ["12月%d日"], ["Dec %d"]) % rng.randrange(1, 17), 11, grey, "time")
    y += 30
    thread = [(pick(rng, k, ["你好，上次{a}推荐我找你的", "Hello！{a}说你设计做得好"], ["Hey! {a} said you're the person to ask",
                                                                       "Hi, {a} gave me your handle"]).format(a=d[3]), False),
              (pick(rng, k, ["你好，有什么可以帮你？", "哈哈谢谢，请说"], ["Hi! What can I do for you?", "Ha, thanks. Go on"]), True),
              (request_text2(rng, k, joined=rng.random() < 0.5), False)]
    if rng.random() < 0.6:
        thread.append((pick(rng, k, ACKS56, EN_ACKS56), True))
    for text, me in thread:
        if me:
            y = bubble(c, 0, y, text, 14, 420, (255, 255, 255), mine, "meta", right=c.w - 24) + 12
        else:
            y = bubble(c, x, y, text, 14, 420, fg, theirs, "body" if text == thread[2][0] else "meta") + 12
    c.text_right(c.w - 24, y, ui(rng, k, ["已读"], ["Seen"]), 11, grey, "meta")
    c.rect(x, c.h - 60, c.w - x - 24, 40, None, outline=mix(bg, fg, 0.2))
    c.text(x + 16, c.h - 50, ui(rng, k, ["发消息…"], ["Message…"]), 13, grey, "chrome")
    return c, k["truth"]


LOOKS56 = {name[3:]: f for name, f in globals().items() if name.startswith("cd_")}


if __name__ == "__main__":
    novel.main_of(LOOKS56, "novel56.")
