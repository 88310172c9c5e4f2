#!/usr/bin/python3 -B
"""A sixty-first group of screens, all from education and training businesses
(a tutoring centre's homework check-in feed in its parent app, a language
school's term planner with a comment open on a course, a driving school's
booking tablet with its inbox, a music academy's recital mail read on a
phone, an online course platform's instructor dashboard with its team tasks,
a kindergarten's staff group chat quoting a teacher's photos, a training
firm's certificate order, an exam-prep school's enrolment whiteboard
photographed with a request sheet pinned to it), with names, deliverables,
asks, sizes, deadlines, labels and chatter of their own.

These looks and this vocabulary train no model but the requester's and the size and
deadline one, and those only up to its last trained group
(gen.novel_trainable); a later group's score is a check of how far the engine
reads screens it was not fitted to.

  /usr/bin/python3 -B novel61.py --out DIR [--seed novel61] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel61.<look>", held out), so score.py reads the set
unchanged.
"""

import novel
from draw import Canvas
from novel import bubble, chip, dot, due, lines_at, mix, pick, request_text2, wrap
from novel5 import fit, ui
from novel16 import field, pen_text, photographed
from novel17 import HAND

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

COMMON61 = "王李张刘陈杨黄赵吴周徐孙马朱胡郭何林高罗"
RARE61 = "覃滕"
GIVEN61 = ["兰馨", "艺丹", "卓群", "宜修", "星澜", "小军", "远航", "佩琳", "沐晨", "亦凡", "梓豪", "书宁", "丽娜", "晓丽", "海洋",
           "予心"]
EN_FIRST61 = ["Rosie", "Poppy", "Jamie", "Aisling", "Bridget", "Jocelyn", "Tilly", "Freddie", "Archie", "Millie", "Ruby",
              "Ellie", "Georgie", "Lottie", "Ollie", "Cara", "Lana", "Kavya", "Ishaan", "Anil", "Sven", "Henrik"]
EN_LAST61 = ["Carrick", "Dinwiddie", "Glendinning", "Elliot", "Forsyth", "Kendrick", "Medway", "Oakley", "Selby", "Vickers",
             "Wakeham", "Brigstock", "Eversley", "Gillard"]
PINYIN61 = ["Luo Peilin", "Hu Yifan", "Zhao Shuning", "Gao Zihao", "Ma Lina", "Yang Yuanhang"]
SURNAMES_EN61 = ["Chen", "Lin", "Zhang", "Wu", "Huang", "Ma"]  # a Chinese surname after an English first name

# what each look's asker is most likely to want
TUTOR61 = ([("寒假班招生海报", "寒假班"), ("学霸榜展板", "学霸榜"), ("期末表彰喜报", "喜报")],
           [("winter term enrolment poster", "winter term"), ("reading challenge chart", "reading challenge"),
            ("parents' consultation poster", "consultation")])
LANGUAGE61 = ([("春季雅思班海报", "雅思班"), ("日语入门课海报", "日语入门"), ("外教口语课展架", "口语课"), ("韩语体验课招生图", "韩语体验课")],
              [("spring IELTS course poster", "IELTS"), ("beginners' Spanish poster", "Spanish"),
               ("conversation club pull-up banner", "conversation club"),
               ("evening French class window poster", "French class")])
DRIVING61 = ([("教练车车身贴", "车身贴"), ("暑期学车优惠海报", "学车优惠"), ("科目二考场路线图", "路线图"), ("报名须知展板", "报名须知")],
             [("instructor car door decal", "door decal"), ("intensive course poster", "intensive course"),
              ("test route map", "route map"), ("pass board for the office window", "pass board")])
MUSIC61 = ([("新年音乐会节目单", "节目单"), ("钢琴汇报演出海报", "汇报演出"), ("音乐会宣传折页", "折页")],
           [("recital programme", "programme"), ("spring concert flyer", "spring concert"),
            ("concert foyer poster", "foyer poster")])
ONLINE61 = ([("课程封面图", "课程封面"), ("直播课预告图", "预告图"), ("课程详情页长图", "详情页")],
            [("course thumbnail", "thumbnail"), ("promo video end card", "end card"), ("live session banner", "live session")])
KINDER61 = ([("新年联欢会背景板", "背景板"), ("亲子运动会横幅", "运动会横幅"), ("六一活动签到墙", "签到墙"), ("冬季亲子活动海报", "亲子活动")],
            [("nativity play backdrop", "backdrop"), ("sports day banner", "sports day"),
             ("winter fayre poster", "winter fayre")])
CERT61 = ([("结业证书模板", "证书"), ("培训合格证", "合格证"), ("结业证书封套", "封套")],
          [("certificate of completion template", "certificate"), ("certificate presentation folder", "presentation folder"),
           ("CPD attendance certificate", "attendance")])
EXAM61 = ([("高考冲刺班招生海报", "冲刺班"), ("考研集训营易拉宝", "集训营"), ("中考提分班门口展架", "提分班")],
          [("SAT bootcamp poster", "SAT bootcamp"), ("GCSE revision course stand banner", "revision course"),
           ("mock exam timetable poster", "mock exam")])

ASKS61 = ["想请你帮忙设计一个{d}", "{d}能麻烦你做一下吗", "我们需要一份{d}", "{d}还得请你出马", "帮忙做个{d}呗"]
EN_ASKS61 = ["Could you knock up a {d} for us?", "We'd like a {d}, please", "Any chance you could do a {d}?",
             "I need a {d} putting together", "Can I ask you for a {d}?"]
# what goes on a wall or a stand, and what goes on a screen
PRINT_SIZES61 = ([("A3 竖版", "A3"), ("宽88高196公分", "88cm×196cm"), ("420×594毫米", "420mm×594mm"), ("A2 横着", "A2"),
                  ("70×165cm", "70cm×165cm"), ("A1 竖着", "A1")],
                 [("A3 tall", "A3"), ("86 x 204 cm", "86cm×204cm"), ("500 by 700 mm", "500mm×700mm"), ("A2, landscape", "A2"),
                  ("70x165 cm", "70cm×165cm")])
SCREEN_SIZES61 = ([("750×422", "750×422"), ("1024×576像素", "1024×576"), ("1080*608", "1080×608"), ("750宽 1700高", "750×1700")],
                  [("750 x 422", "750×422"), ("1024x576 px", "1024×576"), ("1080 by 608", "1080×608")])
# programmes and tickets are handed out, posters go up in the foyer
MUSIC_SIZES61 = ([("A4 对折", "A4"), ("A3 竖版", "A3"), ("13.5×19.5厘米", "13.5cm×19.5cm"), ("A5 双面", "A5")],
                 [("A4 folded", "A4"), ("A3 tall", "A3"), ("135 x 195 mm", "135mm×195mm")])
CERT_SIZES61 = ([("A4 横版", "A4"), ("297×210mm", "297mm×210mm"), ("宽29.7 高21厘米", "29.7cm×21cm"), ("A5 对开", "A5")],
                [("A4 landscape", "A4"), ("297 x 210mm", "297mm×210mm"), ("A5, landscape", "A5")])
SIZE_FORMS61 = ["成品尺寸按{s}", "{s}，跟上学期那张一样", "尺寸就{s}吧", "尺寸得是{s}"]
EN_SIZE_FORMS61 = ["{s}, like the last one", "the print shop wants {s}", "{s}, same as last term",
                   "{s} to match the old one"]
DEADLINES61 = [("寒假开课前", "寒假开课"), ("下周一早会前", "下周一早会"), ("本周日晚上", "本周日晚上"), ("12月22日前", "12月22日"),
               ("元月3号", "元月3号"), ("家长会之前", "家长会"), ("后天上午", "后天上午"), ("两天之内", "两天")]
EN_DEADLINES61 = [("by the first day of term", "first day of term"), ("before the open morning", "open morning"),
                  ("by Wednesday break time", "Wednesday break time"), ("by 4 January", "4 January"),
                  ("no later than the 29th", "29th"), ("within three school days", "three school days")]
DEADLINE_FORMS61 = ["{t}到时候要用", "{t}要贴出来", "辛苦{t}交稿", "{t}给个初稿行吗"]
EN_DEADLINE_FORMS61 = ["needs to be with the printers {t}", "is it doable {t}?", "ideally {t}, enrolment opens then",
                       "{t}, before the newsletter goes out"]
CHATTER61 = ["教室空调遥控器在前台", "下午三点有消防演练", "周六补课名单发一下", "复印机缺纸了", "明天家长开放日，早点到"]
EN_CHATTER61 = ["Room 2 projector is fixed", "Fire alarm test at 2:45", "Who borrowed the big stapler?",
                "Mock papers arrive Monday"]
ACKS61 = ["好的，今晚出草图", "没问题，我先找找参考", "收到，周末前给你看", "行，文案发我一下"]
EN_ACKS61 = ["Sure, sketches tonight", "Yes, happy to help", "Got it, send the copy over", "Will do, give me a day"]


def person61(rng, english=False):
    r = rng.random()
    if english and r < 0.75 or not english and r < 0.07:
        first = rng.choice(EN_FIRST61)
        return first + (" " + rng.choice(EN_LAST61) if rng.random() < 0.6 else "")
    if r < 0.17:  # pinyin, or an English first name with a Chinese surname
        return rng.choice(PINYIN61) if rng.random() < 0.5 else rng.choice(EN_FIRST61) + " " + rng.choice(SURNAMES_EN61)
    surname = rng.choice(RARE61) if rng.random() < 0.015 else rng.choice(COMMON61)
    return surname + rng.choice(GIVEN61)


def mend61(form, deadline_text):
    """A span ("within three school days") is not a moment that enrolment opens at."""
    return "is it doable {t}?" if form == "ideally {t}, enrolment opens then" and deadline_text.startswith("within") else form


WORDS61 = dict(person=person61, asks=(ASKS61, EN_ASKS61), deadlines=(DEADLINES61, EN_DEADLINES61),
               size_forms=(SIZE_FORMS61, EN_SIZE_FORMS61), deadline_forms=(DEADLINE_FORMS61, EN_DEADLINE_FORMS61), mend=mend61)


content61 = novel.content_of(WORDS61, EN_FIRST61, EN_LAST61)


theme61 = novel.theme_of(((20, 22, 26), (33, 36, 41), (226, 228, 232), (140, 146, 155)),
                         ((244, 245, 247), (255, 255, 255), (28, 30, 34), (115, 120, 128)))


def others61(rng, k, n):
    """n more people on the screen (students, trainees), none of them the asker or a decoy."""
    out = []
    while len(out) < n:
        p = person61(rng, k["english"])
        if p != k["asker"] and p not in k["decoys"] and p not in out:
            out.append(p)
    return out


def when61(rng, k):
    return ui(rng, k, ["刚刚", "6分钟前", "10:37", "昨天 19:52"], ["just now", "6 min ago", "10:37 AM", "Yesterday 7:52 PM"])


# ---------------------------------------------------------------- looks

def ci_checkin_feed(rng, scale, fonts):
    """A tutoring centre's parent app on a phone: the homework check-in feed, parents posting their children's
    day with a teacher's comment under each, and a post by the centre's head, her role tagged beside her name,
    asking the parents whether one of them could do the design work; a parent answers under it."""
    k = content61(rng, TUTOR61, PRINT_SIZES61)
    bg, panel, fg, grey = theme61(rng, 0.3)
    c = Canvas(390, 844, scale, bg, fonts)
    d = k["decoys"]
    accent = rng.choice([(255, 122, 40), (40, 150, 240), (20, 170, 120)])
    c.text(20, 12, "%d:%02d" % (rng.randrange(7, 22), rng.randrange(60)), 13, fg, "chrome", bold=True)
    c.text_right(c.w - 20, 12, "%d%%" % rng.randrange(15, 99), 12, fg, "chrome")
    c.rect(0, 38, c.w, 50, panel)
    c.text(16, 52, ui(rng, k, ["启航学堂 · 学习打卡"], ["Brightpath Tutors · Check-ins"]), 16, fg, "chrome", bold=True)
    tabs = ui(rng, k, [["全部", "数学", "英语", "阅读"]], [["All", "Maths", "English", "Reading"]])
    x = 16
    for i, t in enumerate(tabs):
        c.text(x, 98, t, 13, accent if i == 0 else grey, "chrome", bold=i == 0)
        x += c.width(t, 13, True) + 26
    y = 128
    head = pick(rng, k, ["各位家长好，有没有做设计的爸爸妈妈？", "家长们打扰一下～"], ["Hello parents, any designers among you?",
                                                                     "Quick one for the parents"])
    posts = [(d[0], pick(rng, k, ["第{n}天 · 口算二十道，全对", "第{n}天 · 英语跟读打卡"], ["Day {n} · times tables, all correct",
                                                                             "Day {n} · reading aloud, 15 minutes"])
              .format(n=rng.randrange(3, 40)), d[2]),
             (k["asker"], head + "\n" + request_text2(rng, k, joined=rng.random() < 0.6), None),
             (d[1], pick(rng, k, ["第{n}天 · 古诗背诵《静夜思》", "第{n}天 · 错题订正"], ["Day {n} · spelling list 6",
                                                                        "Day {n} · fractions worksheet"])
              .format(n=rng.randrange(3, 40)), d[4])]
    if rng.random() < 0.5:
        posts[0], posts[1] = posts[1], posts[0]
    for name, text, teacher in posts:
        if y > c.h - 150:
            break
        y = checkin_post(c, rng, k, y, name, text, teacher, (panel, fg, grey, accent)) + 10
    c.rect(0, c.h - 56, c.w, 56, panel)
    for i, t in enumerate(ui(rng, k, [["首页", "打卡", "课表", "我的"]], [["Home", "Check-in", "Timetable", "Me"]])):
        c.text(30 + i * 96, c.h - 36, t, 12, accent if i == 1 else grey, "chrome")
    return c, k["truth"]


def checkin_post(c, rng, k, y, name, text, teacher, colours):
    """One post of the check-in feed: a parent's with a teacher's comment, or the head's request with a parent's
    answer. Returns its bottom."""
    panel, fg, grey, accent = colours
    mine = teacher is None
    lines = wrap(c, text, 14, c.w - 88)
    h = 70 + len(lines) * 21 + (0 if mine else 96) + 52
    c.rect(10, y, c.w - 20, h, panel, radius=10)
    dot(c, 22, y + 14, 38, rng, name)
    c.text(70, y + 14, name, 14, fg, "sender" if mine else "meta", bold=True)
    if mine:
        role = ui(rng, k, ["校长"], ["Head of centre"])
        chip(c, 76 + c.width(name, 14, True), y + 12, role, 11, (255, 255, 255), accent, "chrome")
    else:
        c.text(76 + c.width(name, 14, True), y + 16, ui(rng, k, ["家长"], ["Parent"]), 12, grey, "meta")
    c.text(70, y + 36, when61(rng, k), 11, grey, "time")
    yy = y + 62
    for line in lines:
        c.text(70, yy, line, 14, fg, "body" if mine else "meta")
        yy += 21
    if not mine:
        for i in range(3):
            c.rect(70 + i * 80, yy + 4, 72, 72, mix(panel, accent, 0.25 + i * 0.1), radius=4)
        yy += 86
    yy += 6
    c.rect(70, yy, c.w - 100, 40, mix(panel, fg, 0.05), radius=6)
    if mine:
        reply = "%s: %s" % (k["decoys"][3], pick(rng, k, ACKS61, EN_ACKS61))
    else:
        reply = ui(rng, k, ["{t}老师：{c}"], ["{t} (teacher): {c}"]).format(t=teacher, c=pick(
            rng, k, ["很认真，继续保持！", "字迹工整，棒"], ["Lovely effort, keep going!", "Neat work, well done"]))
    c.text(80, yy + 12, fit(c, reply, 12, c.w - 120), 12, fg, "meta")
    return y + h


def ci_term_planner(rng, scale, fonts):
    """A language school's term planner in a browser: the term's courses in a table with each teacher, level, start
    date and seats, one row selected and its comment popover open, where the course coordinator asks the designer
    for the course's poster under her name and a colleague has answered."""
    k = content61(rng, LANGUAGE61, PRINT_SIZES61)
    bg, panel, fg, grey = theme61(rng, 0.25)
    c = Canvas(1280, 800, scale, bg, fonts)
    d = k["decoys"]
    accent = rng.choice([(214, 64, 88), (34, 120, 200), (112, 80, 190)])
    c.rect(0, 0, c.w, 54, panel)
    c.text(24, 16, ui(rng, k, ["博言外语 · 学期排课"], ["Polyglot House · Term planner"]), 17, accent, "chrome", bold=True)
    c.text_right(c.w - 24, 19, d[5] + ui(rng, k, ["  ·  退出"], ["  ·  Log out"]), 13, grey, "meta")
    c.text(30, 74, ui(rng, k, ["2027 春季学期"], ["Spring term 2027"]), 20, fg, "chrome", bold=True)
    x = chip(c, 30, 110, ui(rng, k, ["全部校区"], ["All campuses"]), 12, fg, mix(panel, fg, 0.08), "chrome")
    chip(c, x, 110, ui(rng, k, ["已开放报名"], ["Enrolment open"]), 12, (255, 255, 255), accent, "chrome")
    heads = ui(rng, k, [["课程", "级别", "任课老师", "开课", "名额", "海报"]], [["Course", "Level", "Teacher", "Starts", "Seats",
                                                                       "Poster"]])
    xs = [44, 330, 430, 600, 720, 820]
    c.rect(30, 150, 900, 40, mix(panel, fg, 0.04))
    for xx, h in zip(xs, heads):
        c.text(xx, 162, h, 12, grey, "chrome", bold=True)
    courses = pick(rng, k, [["雅思强化", "日语五十音", "商务英语", "韩语入门", "德语 A1", "西班牙语周末班", "少儿自然拼读"]],
                   [["IELTS intensive", "Spanish for beginners", "Business English", "French conversation", "German A1",
                     "Japanese kana", "Phonics for kids"]])
    teachers = [d[0], d[1], d[2], d[4], d[0], d[2], d[1]]
    sel = rng.randrange(1, 5)
    for i, name in enumerate(courses):
        yy = 190 + i * 46
        c.rect(30, yy, 900, 46, mix(panel, accent, 0.12) if i == sel else panel)
        c.rect(30, yy + 45, 900, 1, mix(panel, fg, 0.1))
        row = [name, rng.choice(["A1", "A2", "B1", "B2", "C1"]), teachers[i],
               ui(rng, k, ["%d月%d日"], ["%d/%d"]) % rng.choice([(1, 6), (1, 13), (2, 3), (2, 24)]),
               "%d/%d" % (rng.randrange(3, 16), 16), ui(rng, k, ["待设计", "已完成", "—"], ["To do", "Done", "—"])]
        for xx, v in zip(xs, row):
            c.text(xx, yy + 14, v, 13, fg, "meta")
        if i == sel:
            c.text(xs[5] + 70, yy + 14, "● 2", 12, accent, "chrome")
    planner_popover(c, rng, k, 190 + sel * 46, courses[sel], (panel, fg, grey, accent))
    return c, k["truth"]


def planner_popover(c, rng, k, row_y, course, colours):
    """The comment popover beside a selected row: the coordinator's request, a colleague's reply, a reply box."""
    panel, fg, grey, accent = colours
    d = k["decoys"]
    px, pw = 950, c.w - 950 - 20
    text = request_text2(rng, k, joined=rng.random() < 0.5)
    lines = wrap(c, text, 13, pw - 70)
    h = 250 + len(lines) * 20
    py = max(70, min(row_y - 40, c.h - h - 20))
    c.rect(px + 4, py + 4, pw, h, mix(panel, (0, 0, 0), 0.2), radius=8)
    c.rect(px, py, pw, h, panel, radius=8, outline=mix(panel, fg, 0.15))
    c.text(px + 16, py + 14, ui(rng, k, ["评论 (2)"], ["Comments (2)"]), 14, fg, "chrome", bold=True)
    c.text_right(px + pw - 16, py + 16, fit(c, course, 12, pw - 140), 12, grey, "meta")
    y = py + 48
    dot(c, px + 16, y, 28, rng, k["asker"])
    c.text(px + 52, y, fit(c, k["asker"], 13, pw - 140), 13, fg, "sender", bold=True)
    c.text_right(px + pw - 16, y + 2, ui(rng, k, ["课程顾问 · 09:12"], ["Coordinator · 9:12"]), 11, grey, "meta")
    y += 34
    for line in lines:
        c.text(px + 52, y, line, 13, fg, "body")
        y += 20
    y += 12
    dot(c, px + 16, y, 28, rng, d[3])
    c.text(px + 52, y, fit(c, d[3], 13, pw - 120), 13, fg, "meta", bold=True)
    c.text_right(px + pw - 16, y + 2, when61(rng, k), 11, grey, "time")
    reply = pick(rng, k, ["@{a} 任课老师照片我找{b}要了", "排期已加，@{a}"], ["@{a} I'll get {b}'s photo for it", "Added to the board, @{a}"])
    lines_at(c, px + 52, y + 30, reply.format(a=k["asker"], b=d[0]), 13, fg, "meta", pw - 70)
    c.rect(px + 16, py + h - 50, pw - 32, 34, mix(panel, fg, 0.05), radius=6)
    c.text(px + 28, py + h - 42, ui(rng, k, ["回复…"], ["Reply…"]), 12, grey, "chrome")


def ci_drive_slots(rng, scale, fonts):
    """A driving school's booking app on the office tablet: today's lessons in a column per instructor, each slot a
    pupil's name and car, and the inbox open on the right, a message from the office manager to the designer
    with its From and To rows."""
    k = content61(rng, DRIVING61, PRINT_SIZES61)
    bg, panel, fg, grey = theme61(rng, 0.2)
    c = Canvas(1180, 820, scale, bg, fonts)
    d = k["decoys"]
    accent = rng.choice([(0, 140, 200), (230, 100, 20), (40, 160, 90)])
    c.rect(0, 0, c.w, 56, accent)
    c.text(22, 16, ui(rng, k, ["安途驾校 · 约车管理"], ["Clearway Driving School · Bookings"]), 17, (255, 255, 255), "chrome",
           bold=True)
    c.text_right(c.w - 22, 19, ui(rng, k, ["12月%d日 星期%s"], ["%d Dec, %s"]) % (rng.randrange(14, 19), ui(
        rng, k, ["二", "三", "四"], ["Tue", "Wed", "Thu"])), 13, (255, 255, 255), "time")
    pupils = others61(rng, k, 9)
    cols = [d[0], d[1], d[2]]
    cw = 210
    for j, coach in enumerate(cols):
        x = 80 + j * (cw + 10)
        c.rect(x, 70, cw, 44, panel, radius=6)
        c.text(x + 12, 80, fit(c, coach, 14, cw - 60), 14, fg, "meta", bold=True)
        c.text_right(x + cw - 10, 82, ui(rng, k, ["教练"], ["ADI"]), 11, grey, "chrome")
    for i in range(7):
        hour = 8 + i * 1.5
        yy = 126 + i * 96
        c.text(20, yy + 4, "%d:%02d" % (int(hour), 30 if hour % 1 else 0), 12, grey, "time")
        for j in range(3):
            if rng.random() < 0.3:
                continue
            x = 80 + j * (cw + 10)
            c.rect(x, yy, cw, 86, mix(panel, accent, 0.12), radius=6)
            c.rect(x, yy, 4, 86, accent)
            c.text(x + 14, yy + 10, fit(c, pupils[(i + j * 3) % 9], 13, cw - 24), 13, fg, "meta", bold=True)
            c.text(x + 14, yy + 34, pick(rng, k, ["科目二 · 倒车入库", "科目三 · 路考", "夜间驾驶"],
                                         ["Manoeuvres", "Mock test", "Motorway lesson"]), 12, grey, "meta")
            n = rng.randrange(10, 99)
            plate = "LK%d ZXB" % n if k["english"] else "粤B·%dK%02d" % (n, rng.randrange(100))
            c.text(x + 14, yy + 56, plate, 11, grey, "meta")
    drive_inbox(c, rng, k, 760, (panel, fg, grey, accent))
    return c, k["truth"]


def drive_inbox(c, rng, k, x, colours):
    """The inbox panel: the message list, then the open message with label and value rows over its text."""
    panel, fg, grey, accent = colours
    d = k["decoys"]
    w = c.w - x - 20
    c.rect(x, 70, w, c.h - 90, panel, radius=8)
    c.text(x + 18, 86, ui(rng, k, ["站内信 (3)"], ["Messages (3)"]), 15, fg, "chrome", bold=True)
    items = [(d[4], pick(rng, k, ["科目三车辆保养通知"], ["Car 4 service on Friday"])),
             (k["asker"], k["deliverable"]), (d[3], pick(rng, k, CHATTER61, EN_CHATTER61))]
    for i, (who, subject) in enumerate(items):
        yy = 120 + i * 52
        if i == 1:
            c.rect(x + 6, yy - 6, w - 12, 48, mix(panel, accent, 0.15), radius=6)
        c.text(x + 18, yy, fit(c, who, 13, w - 110), 13, fg, "meta", bold=i == 1)
        c.text_right(x + w - 16, yy, when61(rng, k), 11, grey, "time")
        c.text(x + 18, yy + 20, fit(c, subject, 12, w - 40), 12, grey, "meta")
    y = 286
    c.rect(x + 18, y - 12, w - 36, 1, mix(panel, fg, 0.12))
    manager = ui(rng, k, ["（办公室主任）"], [" (office manager)"])
    rows = [(ui(rng, k, ["发件人"], ["From"]), k["asker"] + manager, "sender"), (ui(rng, k, ["收件人"], ["To"]), d[5], "meta"),
            (ui(rng, k, ["抄送"], ["Cc"]), d[0], "meta")]
    for label, value, role in rows:
        field(c, x + 18, y, label, fit(c, value, 13, w - 110), 13, fg, grey, role, 70)
        y += 28
    y += 14
    greet = pick(rng, k, ["{a}，你好：", "{a}："], ["Hi {a},", "{a} –"]).format(a=d[5])
    c.text(x + 18, y, greet, 14, fg, "meta")
    y = lines_at(c, x + 18, y + 30, request_text2(rng, k, joined=rng.random() < 0.5), 14, fg, "body", w - 40, 1.6) + 8
    y = lines_at(c, x + 18, y, pick(rng, k, ["学员通过率数据在共享盘里。", "教练的照片我找{b}要。"],
                                    ["Pass rates are on the shared drive.", "I'll ask {b} for the car photos."])
                 .format(b=d[1]), 14, fg, "meta", w - 40, 1.6)
    c.rect(x + 18, c.h - 74, 90, 34, accent, radius=6)
    c.text(x + 34, c.h - 66, ui(rng, k, ["回复"], ["Reply"]), 13, (255, 255, 255), "chrome", bold=True)


def ci_programme_mail(rng, scale, fonts):
    """A music academy's recital mail read in a phone's mail app: the subject, the From line showing the academy's
    shared address or the administrator, To and Cc folded into "to me, +2", the request and the running
    order of pupils, and the administrator's sign-off; an earlier mail from a teacher is quoted under it."""
    k = content61(rng, MUSIC61, MUSIC_SIZES61)
    bg, panel, fg, grey = theme61(rng, 0.35)
    c = Canvas(400, 860, scale, panel, fonts)
    d = k["decoys"]
    school = pick(rng, k, ["弦歌音乐学校", "小音符琴行艺术中心"], ["Allegro Music Academy", "Fernside School of Music"])
    c.text(22, 12, "%d:%02d" % (rng.randrange(7, 23), rng.randrange(60)), 13, fg, "chrome", bold=True)
    c.text(16, 48, "<  " + ui(rng, k, ["收件箱"], ["Inbox"]), 15, (10, 120, 240), "chrome")
    subject = pick(rng, k, ["关于{s}汇报演出的宣传物料", "新年音乐会 · 需要你帮忙"],
                   ["{s} winter recital: print bits", "Recital artwork help?"]).format(s=school)
    y = lines_at(c, 18, 88, subject, 19, fg, "chrome", 364, 1.4, bold=True) + 10
    shared = rng.random() < 0.45
    sender = school if shared else k["asker"]
    dot(c, 18, y, 40, rng, sender)
    c.text(68, y + 2, fit(c, sender, 15, 250), 15, fg, "meta" if shared else "sender", bold=True)
    c.text_right(c.w - 18, y + 4, ui(rng, k, ["昨天"], ["Yesterday"]), 12, grey, "time")
    c.text(68, y + 24, ui(rng, k, ["发送至 我 和另外 2 人"], ["to me, +2"]), 12, grey, "meta")
    y += 62
    greet = pick(rng, k, ["Hi {a}，", "{a}老师好，"], ["Dear {a},", "Hello {a},"]).format(a=d[0])
    c.text(18, y, greet, 15, fg, "meta")
    y = lines_at(c, 18, y + 30, request_text2(rng, k, joined=rng.random() < 0.6), 15, fg, "body", 360, 1.55) + 10
    y = lines_at(c, 18, y, ui(rng, k, ["节目单暂定如下："], ["Running order so far:"]), 15, fg, "meta", 360) + 4
    tunes = pick(rng, k, [["肖邦《小狗圆舞曲》", "小提琴《新春乐》", "四手联弹《茉莉花》"]],
                 [["Clementi Sonatina in C", "Handel Hornpipe (violin)", "Duet: Chanson"]])
    for i, (tune, player) in enumerate(zip(tunes, others61(rng, k, 3))):
        c.text(30, y, fit(c, "%d. %s — %s" % (i + 1, tune, player), 13, 350), 13, fg, "meta")
        y += 22
    y += 12
    sign = [pick(rng, k, ["先谢啦！", "辛苦了"], ["Many thanks in advance,", "Warmly,"]), k["asker"],
            pick(rng, k, ["{s} 教务"], ["Administrator, {s}"]).format(s=school)]
    for i, line in enumerate(sign):
        c.text(18, y + i * 22, fit(c, line, 14, 360), 14, fg if i < 2 else grey, "sender" if i == 1 else "meta")
    y += 86
    c.rect(18, y, 3, 84, mix(panel, fg, 0.25))
    quoted = ui(rng, k, ["{a} 于 12月{n}日 写道："], ["On {n} Dec, {a} wrote:"]).format(a=d[2], n=rng.randrange(5, 15))
    c.text(30, y, fit(c, quoted, 12, 350), 12, grey, "meta")
    lines_at(c, 30, y + 24, pick(rng, k, ["我这边学生的曲目定了，附件是名单。", "彩排改到周六下午。"],
                                 ["My pupils' repertoire is confirmed, list attached.", "Dress rehearsal moved to Saturday."]),
             12, grey, "meta", 350)
    c.rect(0, c.h - 56, c.w, 56, bg)
    c.text(30, c.h - 38, ui(rng, k, ["回复      全部回复      转发"], ["Reply      Reply all      Forward"]), 13, (10, 120, 240),
           "chrome")
    return c, k["truth"]


def ci_instructor_dash(rng, scale, fonts):
    """An online course platform's instructor dashboard: the course's figures in cards, the latest reviews with
    each student's name and stars, and a team tasks panel where a card for the design work shows who created it,
    who it is assigned to, its text and its due date."""
    k = content61(rng, ONLINE61, SCREEN_SIZES61)
    bg, panel, fg, grey = theme61(rng, 0.4)
    c = Canvas(1280, 820, scale, bg, fonts)
    d = k["decoys"]
    accent = rng.choice([(164, 53, 240), (20, 160, 140), (236, 82, 82)])
    c.rect(0, 0, 210, c.h, panel)
    c.text(22, 22, ui(rng, k, ["知行课堂"], ["Learnwell"]), 20, accent, "chrome", bold=True)
    c.text(22, 50, ui(rng, k, ["讲师后台"], ["Instructor"]), 12, grey, "chrome")
    for i, m in enumerate(ui(rng, k, [["概览", "课程", "学员问答", "收入", "团队", "设置"]],
                             [["Overview", "Courses", "Q&A", "Revenue", "Team", "Settings"]])):
        if i == 0:
            c.rect(10, 90 + i * 40, 190, 32, mix(panel, accent, 0.15), radius=6)
        c.text(24, 96 + i * 40, m, 14, fg if i == 0 else grey, "chrome", bold=i == 0)
    c.text(22, c.h - 40, fit(c, d[5], 13, 170), 13, fg, "meta")
    x = 236
    course = pick(rng, k, ["零基础学 Excel 数据透视", "21天素描入门"], ["Excel Pivot Tables from Scratch", "Watercolour in 21 Days"])
    c.text(x, 24, course, 21, fg, "meta", bold=True)
    c.text(x, 58, ui(rng, k, ["主讲 {a} · 联合讲师 {b}"], ["Taught by {a} · co-instructor {b}"]).format(a=d[5], b=d[1]), 12, grey,
           "meta")
    figures = ui(rng, k, [["学员", "评分", "本月收入", "完课率"]], [["Students", "Rating", "This month", "Completion"]])
    money = ui(rng, k, ["¥%d"], ["$%d"]) % rng.randrange(2000, 9000)
    values = ["%d" % rng.randrange(800, 20000), "4.%d" % rng.randrange(3, 10), money, "%d%%" % rng.randrange(30, 80)]
    for i, (f, v) in enumerate(zip(figures, values)):
        cx = x + i * 160
        c.rect(cx, 90, 148, 86, panel, radius=8)
        c.text(cx + 14, 104, f, 12, grey, "chrome")
        c.text(cx + 14, 130, v, 22, fg, "meta", bold=True)
    c.rect(x, 196, 630, c.h - 216, panel, radius=8)
    c.text(x + 18, 212, ui(rng, k, ["最新评价"], ["Latest reviews"]), 15, fg, "chrome", bold=True)
    texts = pick(rng, k, [["讲得很细，适合新手", "第三章有点快", "案例很实用", "音质可以再好点"]],
                 [["Clear and well paced", "Section 3 felt rushed", "Loved the exercises", "Audio a bit quiet in places"]])
    for i, (who, text) in enumerate(zip([d[0], d[2]] + others61(rng, k, 2), texts)):
        yy = 250 + i * 118
        dot(c, x + 18, yy, 36, rng, who)
        c.text(x + 64, yy, who, 13, fg, "meta", bold=True)
        c.text(x + 64, yy + 22, "★" * rng.randrange(3, 6), 13, (240, 170, 30), "chrome")
        c.text_right(x + 610, yy, when61(rng, k), 11, grey, "time")
        c.text(x + 64, yy + 48, text, 13, fg, "meta")
    dash_task(c, rng, k, x + 650, (panel, fg, grey, accent))
    return c, k["truth"]


def dash_task(c, rng, k, x, colours):
    """The team tasks panel: a done task, then the open design task with its creator, assignee and due date."""
    panel, fg, grey, accent = colours
    d = k["decoys"]
    w = c.w - x - 24
    c.rect(x, 90, w, c.h - 110, panel, radius=8)
    c.text(x + 18, 106, ui(rng, k, ["团队任务"], ["Team tasks"]), 15, fg, "chrome", bold=True)
    c.rect(x + 14, 140, w - 28, 54, mix(panel, fg, 0.04), radius=6)
    c.text(x + 28, 150, "✓ " + pick(rng, k, ["第四章字幕校对"], ["Proofread chapter 4 captions"]), 13, grey, "meta")
    c.text(x + 28, 172, d[4], 11, grey, "meta")
    y = 212
    c.rect(x + 14, y, w - 28, c.h - y - 40, mix(panel, accent, 0.06), radius=6, outline=mix(panel, accent, 0.4))
    c.text(x + 28, y + 14, fit(c, k["deliverable"], 15, w - 60), 15, fg, "meta", bold=True)
    chip(c, x + 28, y + 44, ui(rng, k, ["进行中"], ["In progress"]), 11, (255, 255, 255), accent, "chrome")
    rows = [(ui(rng, k, ["创建人"], ["Created by"]), k["asker"], "sender"), (ui(rng, k, ["负责人"], ["Assignee"]), d[3], "meta"),
            (ui(rng, k, ["截止"], ["Due"]), due(k) or "—", "body" if due(k) else "meta")]
    yy = y + 84
    for label, value, role in rows:
        field(c, x + 28, yy, label, fit(c, value, 13, w - 150), 13, fg, grey, role, 96)
        yy += 30
    yy += 10
    lines_at(c, x + 28, yy, request_text2(rng, k, joined=rng.random() < 0.5), 13, fg, "body", w - 60, 1.6)


def ci_staffroom_chat(rng, scale, fonts):
    """A kindergarten's staff group chat on a phone: a teacher's photos of the children's work, a recalled message,
    then the director quoting that teacher and @-mentioning the art teacher with the request; names over the
    bubbles, the art teacher's answer last."""
    k = content61(rng, KINDER61, PRINT_SIZES61)
    bg, panel, fg, grey = theme61(rng, 0.3)
    c = Canvas(414, 896, scale, bg, fonts)
    d = k["decoys"]
    other = panel if bg[0] > 100 else mix(panel, fg, 0.08)
    c.text(20, 12, "%d:%02d" % (rng.randrange(7, 22), rng.randrange(60)), 13, fg, "chrome", bold=True)
    c.rect(0, 40, c.w, 50, mix(bg, fg, 0.04))
    group = ui(rng, k, ["向日葵幼儿园 教师群(%d)"], ["Little Acorns staff (%d)"]) % rng.randrange(12, 40)
    c.text(c.w / 2 - c.width(group, 16, True) / 2, 54, group, 16, fg, "chrome", bold=True)
    y = 106
    c.text(c.w / 2 - 40, y, ui(rng, k, ["今天 15:%02d"], ["Today 3:%02d PM"]) % rng.randrange(60), 11, grey, "time")
    y += 26
    photo_note = pick(rng, k, ["大二班今天的手工，孩子们做得真好", "中一班的树叶拼贴"], ["Reception's leaf collages today",
                                                                      "Look what Class 2 made!"])
    dot(c, 12, y, 36, rng, d[0])
    c.text(56, y, d[0], 11, grey, "meta")
    y = bubble(c, 56, y + 18, photo_note, 14, 290, fg, other, "meta") + 6
    for i in range(3):
        c.rect(56 + i * 92, y, 86, 86, mix(other, (240, 170, 60), 0.3 + 0.15 * i), radius=6)
    y += 100
    c.text(c.w / 2 - 70, y, ui(rng, k, ["{a} 撤回了一条消息"], ["{a} recalled a message"]).format(a=d[1]), 11, grey, "meta")
    y += 28
    dot(c, 12, y, 36, rng, k["asker"])
    c.text(56, y, k["asker"] + ui(rng, k, ["（园长）"], [" (Head)"]), 11, grey, "sender")
    text = "@%s %s" % (d[2], request_text2(rng, k, joined=rng.random() < 0.6))
    quote = "%s: %s" % (d[0], photo_note)
    y = bubble(c, 56, y + 18, text, 14, 290, fg, other, "body") + 4
    c.rect(56, y, 290, 30, mix(bg, fg, 0.06), radius=4)
    c.text(64, y + 8, fit(c, quote, 11, 274), 11, grey, "meta")
    y += 44
    if rng.random() < 0.75:
        dot(c, 12, y, 36, rng, d[2])
        c.text(56, y, d[2], 11, grey, "meta")
        y = bubble(c, 56, y + 18, pick(rng, k, ACKS61, EN_ACKS61), 14, 290, fg, other, "meta") + 14
    if rng.random() < 0.5 and y < c.h - 140:
        dot(c, 12, y, 36, rng, d[4])
        c.text(56, y, d[4], 11, grey, "meta")
        bubble(c, 56, y + 18, pick(rng, k, CHATTER61, EN_CHATTER61), 14, 290, fg, other, "meta")
    c.rect(0, c.h - 58, c.w, 58, mix(bg, fg, 0.04))
    c.rect(52, c.h - 48, c.w - 130, 38, other, radius=6)
    return c, k["truth"]


def ci_cert_order(rng, scale, fonts):
    """A training firm's certificate order in its admin site: the order's label and value rows (client, course,
    ordered by, account manager, approver), the trainees to print for, a thumbnail of the current template, and
    the order notes where the orderer asks for the design work, signed with a byline."""
    k = content61(rng, CERT61, CERT_SIZES61)
    c = Canvas(1260, 800, scale, (246, 247, 250), fonts)
    fg, grey = (30, 34, 42), (110, 116, 128)
    accent = rng.choice([(0, 102, 204), (0, 128, 96), (196, 92, 20)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 54, (255, 255, 255))
    c.text(24, 16, ui(rng, k, ["卓越培训 · 证书中心"], ["Keystone Training · Certificates"]), 17, accent, "chrome", bold=True)
    c.text_right(c.w - 24, 19, ui(rng, k, ["订单   学员   模板   报表"], ["Orders   Delegates   Templates   Reports"]), 13, grey,
                 "chrome")
    no = "CO-%d%04d" % (2612, rng.randrange(10000))
    c.text(30, 74, ui(rng, k, ["证书订单 {n}"], ["Certificate order {n}"]).format(n=no), 20, fg, "chrome", bold=True)
    chip(c, 30, 108, ui(rng, k, ["待制作"], ["Artwork pending"]), 12, (255, 255, 255), accent, "chrome")
    c.rect(30, 146, 600, 250, (255, 255, 255), radius=8)
    firm = pick(rng, k, ["华安物业管理有限公司", "恒信建设集团"], ["Northgate Facilities Ltd", "Brook & Hale Engineering"])
    rows = [(ui(rng, k, ["客户"], ["Client"]), firm, "meta"),
            (ui(rng, k, ["课程"], ["Course"]), pick(rng, k, ["安全主任上岗培训（两天）", "急救员复训"],
                                                        ["First aid at work (3 days)", "Fire marshal refresher"]), "meta"),
            (ui(rng, k, ["下单人"], ["Ordered by"]), k["asker"], "sender"),
            (ui(rng, k, ["客户经理"], ["Account manager"]), d[0], "meta"),
            (ui(rng, k, ["审核"], ["Approver"]), d[1], "meta"),
            (ui(rng, k, ["下单时间"], ["Placed"]),
             ui(rng, k, ["2026-12-%02d 14:20"], ["%d Dec 2026, 2:20 PM"]) % rng.randrange(8, 17), "time")]
    for i, (label, value, role) in enumerate(rows):
        field(c, 50, 166 + i * 36, label, fit(c, value, 13, 420), 13, fg, grey, role, 120)
    c.rect(30, 414, 600, 364, (255, 255, 255), radius=8)
    c.text(50, 430, ui(rng, k, ["学员名单（{n}）"], ["Delegates ({n})"]).format(n=rng.randrange(8, 30)), 14, fg, "chrome", bold=True)
    for i, who in enumerate([d[2], d[4]] + others61(rng, k, 6)):
        yy = 466 + i * 36
        c.text(50, yy, "%02d" % (i + 1), 12, grey, "meta")
        c.text(90, yy, who, 13, fg, "meta")
        c.text(380, yy, ui(rng, k, ["合格"], ["Passed"]), 12, (40, 150, 80), "meta")
    cert_notes(c, rng, k, accent)
    return c, k["truth"]


def cert_notes(c, rng, k, accent):
    """The right column: the current template's thumbnail and the order notes with the request and its byline."""
    fg, grey = (30, 34, 42), (110, 116, 128)
    x, w = 650, c.w - 650 - 30
    c.rect(x, 146, w, 250, (255, 255, 255), radius=8)
    c.text(x + 20, 162, ui(rng, k, ["当前模板"], ["Current template"]), 14, fg, "chrome", bold=True)
    c.rect(x + 20, 196, 260, 184, (250, 246, 232), outline=mix(accent, (255, 255, 255), 0.3))
    c.text(x + 60, 240, ui(rng, k, ["结 业 证 书"], ["CERTIFICATE"]), 18, mix(accent, (0, 0, 0), 0.2), "meta", bold=True)
    c.rect(x + 60, 290, 180, 1, grey)
    c.text(x + 300, 200, "v2 · 2024", 12, grey, "meta")
    c.rect(x, 414, w, 364, (255, 255, 255), radius=8)
    c.text(x + 20, 430, ui(rng, k, ["订单备注"], ["Order notes"]), 14, fg, "chrome", bold=True)
    y = lines_at(c, x + 20, 466, request_text2(rng, k, joined=rng.random() < 0.5), 14, fg, "body", w - 40, 1.6) + 6
    y = lines_at(c, x + 20, y, pick(rng, k, ["客户新 logo 请找{a}要。", "抬头要加客户的公司名。"],
                                    ["{a} has the client's new logo.", "Client's name should sit above the course."])
                 .format(a=k["decoys"][0]), 14, fg, "meta", w - 40, 1.6) + 10
    byline = ui(rng, k, ["—— {a} · 12-%02d 14:26"], ["— {a}, %d Dec 2:26 PM"]) % rng.randrange(8, 17)
    c.text(x + 20, y, byline.format(a=k["asker"]), 12, grey, "sender")
    c.rect(x + 20, 720, 120, 38, accent, radius=6)
    c.text(x + 38, 730, ui(rng, k, ["指派设计"], ["Assign design"]), 13, (255, 255, 255), "chrome", bold=True)
    c.text(x + 160, 731, ui(rng, k, ["设计：{a}"], ["Designer: {a}"]).format(a=k["decoys"][3]), 13, grey, "meta")


def ci_enrol_board(rng, scale, fonts):
    """An exam-prep school's enrolment whiteboard photographed in the office: classes tallied in marker with each
    class's teacher and target, a printed request sheet held by a magnet with its label and value rows (asker,
    what, size, when) and a signature, and marker notes naming other staff around it."""
    k = content61(rng, EXAM61, PRINT_SIZES61, 0.15, 0.12)
    c = Canvas(1200, 820, scale, (236, 238, 236), fonts)
    d = k["decoys"]
    ink = rng.choice([(30, 40, 120), (25, 25, 30)])
    red = (200, 40, 40)
    c.rect(20, 20, c.w - 40, c.h - 40, (250, 251, 250), outline=(170, 172, 170))
    pen_text(c, HAND, 60, 44, ui(rng, k, ["寒假班招生进度"], ["Enrolment tracker"]), 28, ink, "chrome")
    heads = ui(rng, k, [["班级", "老师", "已报", "目标"]], [["Class", "Teacher", "Enrolled", "Target"]])
    xs = [60, 260, 420, 520]
    for xx, h in zip(xs, heads):
        pen_text(c, HAND, xx, 104, h, 20, ink, "chrome")
    c.draw.line([c.px(56), c.px(138), c.px(600), c.px(138)], fill=ink, width=c.px(2))
    classes = pick(rng, k, [["高三冲刺A", "高三冲刺B", "初三物理", "初三数学", "考研英语"]],
                   [["SAT Maths", "SAT Reading", "GCSE Physics", "GCSE Maths", "A-level Chemistry"]])
    for i, (cls, teacher) in enumerate(zip(classes, [d[0], d[1], d[2], d[0], d[4]])):
        yy = 156 + i * 58
        pen_text(c, HAND, xs[0], yy, cls, 19, ink, "meta")
        pen_text(c, HAND, xs[1], yy, teacher, 19, ink, "meta")
        tally = str(rng.randrange(4, 30)) if k["english"] else "正" * rng.randrange(1, 4)
        pen_text(c, HAND, xs[2], yy, tally, 19, ink, "meta")
        pen_text(c, HAND, xs[3], yy, str(rng.choice([20, 25, 30, 40])), 19, ink, "meta")
    pen_text(c, HAND, 60, 480, pick(rng, k, ["{a}：周五前回访未续费的家长！", "提醒{a}更新试听名单"],
                                    ["{a}: chase unpaid deposits by Fri!", "{a} to update the trial list"])
             .format(a=d[3]), 19, red, "meta")
    pen_text(c, HAND, 60, 540, pick(rng, k, CHATTER61, EN_CHATTER61), 17, ink, "meta")
    enrol_sheet(c, rng, k, rng.choice([640, 670]), rng.choice([90, 120]))
    photographed(c, rng)
    return c, k["truth"]


def enrol_sheet(c, rng, k, x, y):
    """The printed request sheet on the board: a title, label and value rows, and the asker's signature in pen."""
    w, h = 480, 600
    fg, grey = (35, 35, 38), (100, 100, 104)
    c.rect(x + 5, y + 6, w, h, (190, 192, 190))
    c.rect(x, y, w, h, (255, 255, 255))
    c.circle(x + w / 2 - 14, y - 10, 28, rng.choice([(220, 50, 50), (40, 90, 200), (30, 30, 30)]))
    c.text(x + 30, y + 30, ui(rng, k, ["宣传物料申请单"], ["Marketing artwork request"]), 20, fg, "chrome", bold=True)
    c.rect(x + 30, y + 66, w - 60, 1, fg)
    rows = [(ui(rng, k, ["申请人"], ["Requested by"]), k["asker"], "sender"),
            (ui(rng, k, ["部门"], ["Team"]), ui(rng, k, ["招生部"], ["Admissions"]), "meta"),
            (ui(rng, k, ["物料"], ["Item"]), k["deliverable"], "meta"),
            (ui(rng, k, ["尺寸"], ["Size"]), k["size_text"] or ui(rng, k, ["待定"], ["TBC"]), "body" if k["size_text"] else "meta"),
            (ui(rng, k, ["截止"], ["Needed by"]), due(k) or ui(rng, k, ["待定"], ["TBC"]), "body" if due(k) else "meta")]
    yy = y + 86
    for label, value, role in rows:
        field(c, x + 30, yy, label, fit(c, value, 14, w - 180), 14, fg, grey, role, 120)
        yy += 36
    c.text(x + 30, yy + 10, ui(rng, k, ["说明"], ["Notes"]), 14, grey, "chrome")
    yy = lines_at(c, x + 30, yy + 38, k["ask"], 14, fg, "body", w - 60, 1.6) + 10
    lines_at(c, x + 30, yy, pick(rng, k, ["往届提分数据找{a}核对。"], ["Check last year's results with {a}."])
             .format(a=k["decoys"][2]), 14, fg, "meta", w - 60, 1.6)
    c.text(x + 30, y + h - 70, ui(rng, k, ["申请人签字："], ["Signed:"]), 13, grey, "chrome")
    sign = k["asker"] if k["english"] or rng.random() < 0.6 else k["asker"][:1] + ui(rng, k, ["老师"], [""])
    pen_text(c, HAND, x + 150, y + h - 78, sign, 22, (30, 40, 120), "meta")


LOOKS61 = {name[3:]: f for name, f in globals().items() if name.startswith("ci_")}


if __name__ == "__main__":
    novel.main_of(LOOKS61, "novel61.")
