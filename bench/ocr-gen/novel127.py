#!/usr/bin/python3 -B
"""A hundred-and-twenty-seventh group of screens, all from fencing, archery and
martial-arts clubs (a dojo's group chat on a phone with the sensei's notice
in it, a forwarded mail in a desktop client with the county archery
association's mail quoted under it, a fencing open's entry form as the
club's inbox shows a submission, the club's task board with one card open,
a calendar invite open over the week with its organiser and guests, the
range hut's whiteboard photographed with its jobs written up in marker, a
direct chat on a phone with a voice message turned into text, the club's
team channel on a desktop with a thread open), with names, deliverables,
asks, sizes, deadlines, labels and chatter of their own.

For evaluation only: these looks and this vocabulary are never trained or
tuned on, so the score on them is a check of how far the engine reads screens
it was not fitted to. Keep this file out of every training command; score
the set once.

  /usr/bin/python3 -B novel127.py --out DIR [--seed novel127] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel127.<look>", held out), so score.py reads the set
unchanged.
"""

import gen
import novel
from draw import Canvas
from novel import asked, bubble, chip, dash, due, face, lines_at, mix, pick, wrap
from novel5 import fit, ui
from novel16 import chat_end, in_pen, named, pen_text, photographed

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

COMMON127 = "易岳祝谷滕霍耿欧"
RARE127 = "竺勾"
GIVEN127 = ["弓岚", "箭秋", "铎远", "砺城", "靖岳", "擎苍", "岱霆", "骁墨", "铮言", "澈戈", "鸣镝", "拳舟"]
EN_FIRST127 = ["Hrothgar", "Sigeric", "Ealdred", "Morwenna", "Isolde", "Gawain", "Elaine", "Tristram"]
EN_LAST127 = ["Fletcher", "Bowyer", "Quarrell", "Spearing", "Tillotson", "Strongitharm", "Gaunt", "Tiverton"]
PINYIN127 = ["Huo Jianqiu", "Geng Duoyuan", "Teng Qingcang", "Yue Lichang", "Gu Xiaomo", "Zhu Mingdi"]

ASKS127 = ["馆里想请设计做一张{d}", "{d}想麻烦设计帮忙弄一下", "道场这边需要一个{d}，拜托了", "能不能请设计出个{d}"]
EN_ASKS127 = ["Could someone in design knock up a {d}?", "The club would be grateful for a {d}",
              "Is a {d} something you could take on?", "We're after a {d}, if there's time"]
# banners for the hall and range are measured large, cards small, leaflets as pages, posts in pixels
LARGE127 = ([("宽3米 高0.9米", "3m×0.9m"), ("150×200厘米", "150cm×200cm"), ("1800×600mm", "1800mm×600mm"), ("A0 竖版", "A0")],
            [("3 m across by 0.9 m tall", "3m×0.9m"), ("150 x 200 cm", "150cm×200cm"), ("1800 x 600 mm", "1800mm×600mm"),
             ("A0, portrait", "A0")])
SMALL127 = ([("85×120毫米", "85mm×120mm"), ("A6 双面哑膜", "A6"), ("10×15cm", "10cm×15cm")],
            [("85 x 120 mm", "85mm×120mm"), ("A6, matt both sides", "A6"), ("10 by 15 cm", "10cm×15cm")])
PAGE127 = ([("A4 三折页", "A4"), ("200×280毫米", "200mm×280mm"), ("A5 单页", "A5")],
           [("A4, folded in three", "A4"), ("200 x 280 mm", "200mm×280mm"), ("A5, single sheet", "A5")])
SCREEN127 = ([("1080*1920 竖屏", "1080×1920"), ("1200*628", "1200×628"), ("1440*1440 方图", "1440×1440")],
             [("1080 by 1920 px", "1080×1920"), ("1200 x 628 pixels", "1200×628"), ("1440 x 1440, square", "1440×1440")])
# what each look's asker is most likely to want, each with the sizes it is measured in
CHAT127 = [(("升段考核通知海报", "升段考核"), ("belt grading notice", "belt grading"), [SCREEN127, LARGE127]),
           (("道场墙面标语横幅", "墙面标语"), ("dojo wall motto banner", "motto banner"), [LARGE127]),
           (("少儿班招生长图", "少儿班招生"), ("kids' class sign-up graphic", "kids' class"), [SCREEN127])]
MAIL127 = [(("射箭场安全须知牌", "安全须知"), ("range safety rules board", "range safety"), [LARGE127]),
           (("射箭体验日宣传单", "射箭体验日"), ("have-a-go archery day leaflet", "have-a-go"), [PAGE127, SMALL127]),
           (("靶位编号牌", "靶位编号"), ("target lane number boards", "lane number"), [SMALL127, LARGE127])]
FORM127 = [(("击剑公开赛秩序册封面", "秩序册封面"), ("fencing open programme cover", "programme cover"), [PAGE127]),
           (("赛事成绩公告图", "成绩公告"), ("results announcement graphic", "results announcement"), [SCREEN127]),
           (("剑道背景板", "剑道背景板"), ("piste backdrop", "piste backdrop"), [LARGE127])]
BOARD127 = [(("段位证书模板", "段位证书"), ("grading certificate template", "certificate template"), [PAGE127, SMALL127]),
            (("会员卡", "会员卡"), ("membership card", "membership card"), [SMALL127]),
            (("器材室借用规则", "借用规则"), ("kit room lending rules sign", "lending rules"), [LARGE127, PAGE127])]
INVITE127 = [(("表演赛主视觉", "表演赛"), ("display night key visual", "display night"), [SCREEN127, LARGE127]),
             (("教练介绍展板", "教练介绍"), ("coaches' profile board", "coaches' profile"), [LARGE127]),
             (("周年庆邀请函", "周年庆邀请"), ("anniversary dinner invitation", "anniversary dinner"), [SMALL127, SCREEN127])]
WALL127 = [(("射手排名榜", "排名榜"), ("archers' ladder board", "ladder board"), [LARGE127]),
           (("新手入门手册", "入门手册"), ("beginners' course handbook", "beginners' course"), [PAGE127]),
           (("冬季室内赛海报", "室内赛"), ("winter indoor shoot poster", "indoor shoot"), [LARGE127, SCREEN127])]
VOICE127 = [(("自卫防身课海报", "防身课"), ("self-defence course poster", "self-defence"), [SCREEN127, LARGE127]),
            (("道服胸标", "道服胸标"), ("gi chest patch", "chest patch"), [SMALL127]),
            (("公开课预约二维码牌", "预约二维码"), ("open class booking QR sign", "booking QR"), [SMALL127, LARGE127])]
CHANNEL127 = [(("联赛对阵图", "对阵图"), ("league bout sheet graphic", "bout sheet"), [SCREEN127, PAGE127]),
              (("剑服背号", "剑服背号"), ("name patch for fencing whites", "name patch"), [SMALL127]),
              (("赞助商答谢墙", "答谢墙"), ("sponsor thank-you wall", "thank-you wall"), [LARGE127])]

SIZE_FORMS127 = ["成品{s}", "规格按{s}", "做{s}的"]
EN_SIZE_FORMS127 = ["{s} when finished", "printed at {s}", "{s} overall"]
DEADLINES127 = [("段位考核前", "段位考核"), ("4月19日中午前", "4月19日中午"), ("市锦标赛报名截止前", "市锦标赛报名截止"),
                ("周四晚训前", "周四晚训"), ("开馆周年日前", "开馆周年日")]
EN_DEADLINES127 = [("before the grading on Saturday", "grading on Saturday"), ("by noon on the 19th", "noon on the 19th"),
                   ("ahead of the county open", "county open"), ("before Thursday's evening class", "Thursday's evening class"),
                   ("by the anniversary shoot", "anniversary shoot")]
DEADLINE_FORMS127 = ["{t}要挂上", "{t}得拿到手", "{t}能出稿就好"]
EN_DEADLINE_FORMS127 = ["it needs to be ready {t}", "{t} if you can manage", "ideally {t}"]
CHATTER127 = ["护具架上的面罩谁没擦", "下周三馆里停水，晚训改到周五", "新到的箭羽放在器材室", "垫子该换新的了", "靶纸只剩两盒"]
EN_CHATTER127 = ["Someone left a mask on the drying rack", "Mats are being cleaned Wednesday, no class",
                 "New fletchings are in the kit room", "We're down to two boxes of target faces"]
ACKS127 = ["好的，把馆徽源文件发我", "收到，这周末出个草图", "行，我参考去年的改", "没问题，谁来定最终文字？"]
EN_ACKS127 = ["Sure, send me the club badge file", "I'll sketch something this weekend", "I'll rework last year's",
              "No problem, who signs off the wording?"]


person127 = novel.person_of(EN_FIRST127, EN_LAST127, PINYIN127, ["Huo", "Geng", "Yue"], RARE127, COMMON127, GIVEN127,
                            rare_share=0.02)


WORDS127 = dict(person=person127, asks=(ASKS127, EN_ASKS127), deadlines=(DEADLINES127, EN_DEADLINES127),
                size_forms=(SIZE_FORMS127, EN_SIZE_FORMS127), deadline_forms=(DEADLINE_FORMS127, EN_DEADLINE_FORMS127),
                mend=novel.as_written)


content127 = novel.content_of(WORDS127, EN_FIRST127, EN_LAST127)


def when127(rng, k):
    return ui(rng, k, ["刚刚", "6分钟前", "21:12", "昨天 20:30"], ["just now", "6 min ago", "9:12 PM", "Yesterday 8:30 PM"])


def others127(rng, k, n):
    """n more people of the screen (students, coaches, archers) who are neither the asker nor a decoy."""
    return novel.others(rng, k, n, person127)


MARKER127 = ("/usr/share/fonts/opentype/noto/NotoSerifCJK-Bold.ttc", 2, "/usr/share/fonts/opentype/noto/NotoSerifCJK-Bold.ttc", 2)
CLUB127 = (["青锋击剑馆", "鸣镝射箭俱乐部", "正心武道馆"], ["Saltire Fencing Club", "Greenhithe Bowmen", "Kestrel Dojo"])


# ---------------------------------------------------------------- looks

def cx_dojo_chat(rng, scale, fonts):
    """A dojo's group chat on a phone: the sensei's pinned notice at the top, a student's chatter, the asker (her
    name over her bubbles) asking for the design work; a team-mate answers quoting her; the phone's owner writes on
    the right, unnamed. The oldest messages scroll away when the request would not fit."""
    k = content127(rng, *novel.item(rng, CHAT127))
    _, th = gen.theme(rng)
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey = th["text"], th["grey"]
    d = k["decoys"]
    club = pick(rng, k, *CLUB127)
    gen.status_bar(c, th, rng)
    gen.title_bar(c, th, rng, 28, "%s (%d)" % (club, rng.randrange(18, 60)), "chrome")
    c.rect(0, 72, c.w, 40, mix(th["bg"], th["accent"], 0.12))
    notice = ui(rng, k, ["公告 · {n}：本周六上午考核，穿全套道服"], ["Pinned · {n}: grading Saturday 10am, full whites please"]).format(n=d[1])
    c.text(14, 84, fit(c, notice, 12, c.w - 28), 12, fg, "meta")
    parts = asked(rng, k, joined=rng.random() < 0.5).split("\n")
    items = [(d[2], pick(rng, k, CHATTER127, EN_CHATTER127), "meta"),
             (d[4], "@%s %s" % (d[2], pick(rng, k, ["我明天去擦", "收到"], ["I'll sort it tomorrow", "Noted"])), "meta"),
             ("time", when127(rng, k), "time"),
             (k["asker"], pick(rng, k, ["馆长让我来问问", "上次那张是自己拿手机做的，有点拿不出手"],
                                ["Sensei asked me to check", "The last one was done on a phone and it showed"]), "meta")]
    items += [(k["asker"], p, "body") for p in parts]
    items.append((d[3], ui(rng, k, ["「{n}：{q}」\n"], ["\"{n}: {q}\"\n"]).format(n=k["asker"], q=fit(c, parts[0], 11, 150))
                  + pick(rng, k, ACKS127, EN_ACKS127), "quote"))
    items.append(("me", pick(rng, k, ["我来吧，周五给大家看", "交给我"], ["I'll do it, will share Friday", "Leave it with me"]), "meta"))

    def feed(c, items, y):
        prev = None
        for name, text, role in items:
            if name == "time":
                c.text((c.w - c.width(text, 11)) / 2, y, text, 11, grey, "time")
                y, prev = y + 26, None
            elif name == "me":
                face(c, c.w - 48, y, 36, d[0])
                y = bubble(c, 0, y, text, 14, 230, fg, th["own"], "meta", right=c.w - 56) + 14
            elif role == "quote":
                face(c, 12, y, 36, name)
                c.text(56, y, name, 11, grey, "meta")
                quote, reply = text.split("\n")
                y = bubble(c, 56, y + 16, reply, 14, 250, fg, th["other"], "meta") + 4
                c.rect(56, y, c.width(quote, 11) + 16, 22, mix(th["bg"], fg, 0.08), radius=4)
                c.text(64, y + 4, quote, 11, grey, "meta")
                y, prev = y + 34, None
            else:
                if name != prev:
                    face(c, 12, y, 36, name)
                    c.text(56, y, name, 11, grey, "sender" if name == k["asker"] else "meta")
                    y += 16
                prev = name
                y = bubble(c, 56, y, text, 14, 250, fg, th["other"], role) + 12
        return y

    chat_end(c, rng, k, th, feed, items, top=124)
    return c, k["truth"]


def cx_forward_mail(rng, scale, fonts):
    """A forwarded mail in a desktop client: folders at the left, the reading pane with From (the asker), To (the
    designer, signed in) and Cc rows, her note with the request and her signature, and under it the county archery
    association's mail she forwards, with its own From and To."""
    k = content127(rng, *novel.item(rng, MAIL127), no_size=0.1)
    c = Canvas(1180, 800, scale, (255, 255, 255), fonts)
    fg, grey, rule = (28, 30, 36), (108, 112, 120), (222, 224, 228)
    accent = rng.choice([(30, 90, 170), (120, 60, 150), (20, 120, 100)])
    d = k["decoys"]
    me, assoc = d[0], d[3]
    club = pick(rng, k, *CLUB127)
    c.rect(0, 0, 200, c.h, (244, 245, 247))
    c.rect(16, 18, 168, 36, accent, radius=6)
    c.text(40, 26, ui(rng, k, ["新邮件"], ["New message"]), 13, (255, 255, 255), "chrome")
    for i, f in enumerate(ui(rng, k, [["收件箱", "星标", "已发送", "草稿", "协会", "赛事"]], [["Inbox", "Starred", "Sent", "Drafts", "Association", "Shoots"]])):
        c.text(30, 80 + i * 36, f, 13, fg, "chrome", bold=i == 0)
    c.text(30, c.h - 40, fit(c, me, 12, 150), 12, grey, "meta")
    x, w = 232, c.w - 264
    subject = ui(rng, k, ["转发：{s}"], ["Fwd: {s}"]).format(s=pick(rng, k, ["场地检查通知"], ["Range inspection notice"]))
    c.text(x, 24, subject, 20, fg, "meta", bold=True)
    face(c, x, 66, 40, k["asker"])
    labels = ui(rng, k, [("发件人：", "收件人：", "抄送：")], [("From:", "To:", "Cc:")])
    lw = max(c.width(l, 12) for l in labels) + 8
    c.text(x + 52, 64, labels[0], 12, grey, "chrome")
    c.text(x + 52 + lw, 63, k["asker"], 14, fg, "sender", bold=True)
    c.text(x + 52, 86, labels[1], 12, grey, "chrome")
    c.text(x + 52 + lw, 86, me, 12, fg, "meta")
    c.text(x + 52, 106, labels[2], 12, grey, "chrome")
    c.text(x + 52 + lw, 106, d[1], 12, fg, "meta")
    c.text_right(x + w, 64, ui(rng, k, ["4月8日 周二 20:41"], ["Tue 8 Apr, 20:41"]), 12, grey, "time")
    c.rect(x, 134, w, 1, rule)
    y = lines_at(c, x, 152, pick(rng, k, ["{n}，你好：", "{n}："], ["Hi {n},", "Evening {n},"]).format(n=me), 14, fg, "meta", w) + 6
    y = lines_at(c, x, y, pick(rng, k, ["协会下个月来检查场地（邮件在下面），场边的东西得弄规范些。"],
                               ["The association is inspecting the range next month (their mail is below), so the field needs tidying up."]),
                 14, fg, "meta", w) + 6
    y = lines_at(c, x, y, asked(rng, k, joined=rng.random() < 0.6), 14, fg, "body", w, 1.6) + 12
    y = lines_at(c, x, y, pick(rng, k, ["谢谢！"], ["Thanks,"]), 14, fg, "meta", w) + 4
    c.text(x, y, k["asker"], 14, fg, "sender", bold=True)
    c.text(x, y + 22, ui(rng, k, ["{c} · 场地负责人"], ["Range officer · {c}"]).format(c=club), 12, grey, "meta")
    y += 64
    c.text(x, y, ui(rng, k, ["---------- 转发的邮件 ----------"], ["---------- Forwarded message ----------"]), 12, grey, "meta")
    y += 22
    amail = ui(rng, k, ["office@county-archery.cn"], ["secretary@countyarchery.org.uk"])
    head = ui(rng, k, [["发件人：{a} <{m}>", "日期：2025年4月7日 16:05", "主题：场地检查通知", "收件人：{n}"]],
              [["From: {a} <{m}>", "Date: Mon, 7 Apr 2025 at 16:05", "Subject: Range inspection notice", "To: {n}"]])
    for line in head:
        c.text(x, y, line.format(a=assoc, m=amail, n=k["asker"]), 12, grey, "meta")
        y += 19
    y += 8
    quoted = pick(rng, k, ["各俱乐部：协会将于5月对各射箭场进行年度检查，重点是安全线、靶道标识和场边告示。请提前准备。协会办公室"],
                  ["Dear clubs, the association will carry out annual range checks in May: shooting lines, lane markings "
                   "and signs at the field's edge. Please be ready. Association office"])
    top = y
    y = lines_at(c, x + 14, y, quoted, 13, grey, "quote", w - 20)
    c.rect(x, top - 2, 3, y - top, mix((255, 255, 255), accent, 0.4))
    return c, k["truth"]


def cx_entry_form(rng, scale, fonts):
    """A fencing open's request form as the club's inbox of submissions shows one: the list of submissions on the
    left (other members' names), the open one with its label and value rows, the asker in the name field, the
    coach and the person it was passed to in rows of their own; the signed-in volunteer at the top."""
    k = content127(rng, *novel.item(rng, FORM127), no_size=0.1, no_deadline=0.1)
    c = Canvas(1240, 780, scale, (240, 242, 245), fonts)
    fg, grey, rule = (30, 34, 40), (110, 116, 126), (222, 225, 230)
    accent = rng.choice([(180, 30, 50), (30, 60, 140), (0, 120, 120)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 52, accent)
    c.text(24, 14, ui(rng, k, ["表单收集 · 设计需求"], ["Forms · Design requests"]), 17, (255, 255, 255), "chrome", bold=True)
    face(c, c.w - 46, 10, 32, d[5])
    c.text_right(c.w - 56, 17, d[5], 13, (255, 255, 255), "meta")
    lx, lw = 20, 300
    c.rect(lx, 70, lw, c.h - 90, (255, 255, 255), radius=6, outline=rule)
    c.text(lx + 16, 84, ui(rng, k, ["提交记录 (%d)"], ["Submissions (%d)"]) % rng.randrange(12, 40), 13, grey, "chrome")
    names = [d[1], k["asker"], d[2], d[4]] + others127(rng, k, 2)
    stamps = ui(rng, k, [["今天 10:02", "今天 08:47", "昨天", "周一", "4月5日", "4月2日"]], [["Today 10:02", "Today 08:47", "Yesterday", "Mon", "5 Apr", "2 Apr"]])
    for i, who in enumerate(names):
        y = 112 + i * 62
        if who == k["asker"]:
            c.rect(lx + 1, y - 6, lw - 2, 60, mix((255, 255, 255), accent, 0.1))
        c.text(lx + 16, y, fit(c, who, 13, lw - 120), 13, fg, "meta", bold=who == k["asker"])
        c.text_right(lx + lw - 14, y + 1, stamps[i], 11, grey, "time")
        c.text(lx + 16, y + 22, fit(c, pick(rng, k, ["设计需求表"], ["Design request form"]) + " · #%d" % (300 + i * 7), 12, lw - 32), 12, grey, "meta")
    px = lx + lw + 20
    pw = c.w - px - 20
    c.rect(px, 70, pw, c.h - 90, (255, 255, 255), radius=6, outline=rule)
    c.text(px + 24, 90, ui(rng, k, ["提交 #307"], ["Submission #307"]), 19, fg, "chrome", bold=True)
    chip(c, px + pw - 120, 92, ui(rng, k, ["已转交"], ["Passed on"]), 12, (255, 255, 255), accent, "chrome")
    c.rect(px + 24, 128, pw - 48, 1, rule)
    club = pick(rng, k, *CLUB127)
    rows = [(ui(rng, k, ["你的姓名"], ["Your name"]), k["asker"], "sender"),
            (ui(rng, k, ["所属俱乐部"], ["Club"]), club, "meta"),
            (ui(rng, k, ["主教练"], ["Head coach"]), d[3], "meta"),
            (ui(rng, k, ["需要什么"], ["What do you need"]), k["deliverable"], "meta"),
            (ui(rng, k, ["尺寸"], ["Size"]), dash(k["size_text"]), "body"),
            (ui(rng, k, ["最晚什么时候要"], ["Needed by"]), dash(due(k)), "body"),
            (ui(rng, k, ["转交给"], ["Passed to"]), d[0], "meta")]
    y = 146
    for label, value, role in rows:
        c.text(px + 24, y, label, 12, grey, "chrome")
        c.text(px + 24, y + 18, fit(c, value, 15, pw - 48) if role != "sender" else value, 15, fg, role)
        y += 50
    c.text(px + 24, y, ui(rng, k, ["补充说明"], ["Anything else"]), 12, grey, "chrome")
    c.rect(px + 24, y + 20, pw - 48, 110, (249, 250, 251), radius=4, outline=rule)
    lines_at(c, px + 36, y + 30, asked(rng, k, size=False, deadline=False), 14, fg, "body", pw - 72, 1.6)
    return c, k["truth"]


def cx_task_card(rng, scale, fonts):
    """The club's task board with one card open over it: the card's title, "Created by" the asker, the designer
    assigned, a watcher, the due field, the description with the request and a comment by someone else; the board's
    other cards behind carry their own assignees."""
    k = content127(rng, *novel.item(rng, BOARD127), no_deadline=0.1)
    c = Canvas(1240, 800, scale, (226, 230, 236), fonts)
    fg, grey, rule = (30, 34, 40), (110, 116, 126), (220, 223, 228)
    accent = rng.choice([(0, 100, 160), (150, 60, 30), (60, 120, 40)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 50, mix(accent, (0, 0, 0), 0.3))
    c.text(22, 14, ui(rng, k, ["{c} · 事务看板"], ["{c} · Club jobs"]).format(c=pick(rng, k, *CLUB127)), 16, (255, 255, 255), "chrome", bold=True)
    heads = ui(rng, k, [["待办", "进行中", "待确认", "完成"]], [["To do", "Doing", "Check", "Done"]])
    jobs = pick(rng, k, [["修补箭靶", "订新护具", "更新会员名单", "联系场馆续约", "整理器材室", "报名表收齐"]],
                [["Patch the bosses", "Order new masks", "Update the members list", "Renew the hall hire", "Tidy the kit room", "Collect entry forms"]])
    for i, h in enumerate(heads):
        x = 20 + i * 304
        c.rect(x, 66, 290, c.h - 86, (238, 240, 244), radius=8)
        c.text(x + 14, 78, h, 13, grey, "chrome", bold=True)
        for j in range(2):
            y = 108 + j * 86
            c.rect(x + 10, y, 270, 74, (255, 255, 255), radius=6)
            c.text(x + 22, y + 12, jobs[(i * 2 + j) % len(jobs)], 13, fg, "meta")
            who = d[1 + (i + j) % 4]
            face(c, x + 22, y + 40, 22, who)
            c.text(x + 52, y + 43, fit(c, who, 12, 200), 12, grey, "meta")
    mx, my, mw, mh = 230, 70, 780, 700
    c.rect(mx + 4, my + 6, mw, mh, (150, 156, 166), radius=10)
    c.rect(mx, my, mw, mh, (255, 255, 255), radius=10)
    title = k["deliverable"][0].upper() + k["deliverable"][1:]
    c.text(mx + 28, my + 24, fit(c, title, 21, mw - 100), 21, fg, "meta", bold=True)
    c.text_right(mx + mw - 22, my + 22, "×", 20, grey, "chrome")
    named(c, mx + 28, my + 62, ui(rng, k, ["由 {n} 创建 · 在「待办」列表中"], ["Created by {n} · in list To do"]).format(n=k["asker"]),
          k["asker"], 13, grey, "meta")
    y = my + 100
    fields = [(ui(rng, k, ["负责人"], ["Assignee"]), d[0]), (ui(rng, k, ["关注者"], ["Watching"]), d[2]),
              (ui(rng, k, ["截止"], ["Due"]), dash(due(k)))]
    for i, (label, value) in enumerate(fields):
        x = mx + 28 + i * 240
        c.text(x, y, label, 12, grey, "chrome")
        if i < 2:
            face(c, x, y + 22, 24, value)
            c.text(x + 32, y + 25, fit(c, value, 13, 190), 13, fg, "meta")
        else:
            chip(c, x, y + 24, value, 13, fg, mix((255, 255, 255), accent, 0.15), "body")
    y += 76
    c.text(mx + 28, y, ui(rng, k, ["描述"], ["Description"]), 14, fg, "chrome", bold=True)
    y = lines_at(c, mx + 28, y + 30, asked(rng, k, deadline=False, joined=rng.random() < 0.5), 14, fg, "body", mw - 56, 1.6) + 24
    c.rect(mx + 28, y, mw - 56, 1, rule)
    c.text(mx + 28, y + 16, ui(rng, k, ["评论"], ["Comments"]), 14, fg, "chrome", bold=True)
    y += 48
    for who, text in [(d[4], pick(rng, k, CHATTER127, EN_CHATTER127)), (d[0], pick(rng, k, ACKS127, EN_ACKS127))]:
        face(c, mx + 28, y, 30, who)
        c.text(mx + 68, y, who, 13, fg, "meta", bold=True)
        c.text(mx + 68 + c.width(who, 13, True) + 10, y + 1, when127(rng, k), 11, grey, "time")
        c.text(mx + 68, y + 20, fit(c, text, 13, mw - 110), 13, fg, "meta")
        y += 58
    return c, k["truth"]


def cx_invite_popover(rng, scale, fonts):
    """A calendar invite open over the week: the event's title, its time, the organiser (the asker) with her face,
    the guests with their answers, the description holding the request; the week's other events carry the names of
    who runs them."""
    k = content127(rng, *novel.item(rng, INVITE127))
    c = Canvas(1280, 800, scale, (255, 255, 255), fonts)
    fg, grey, rule = (32, 34, 40), (112, 116, 124), (228, 230, 234)
    accent = rng.choice([(26, 115, 232), (200, 80, 20), (110, 60, 170)])
    d = k["decoys"]
    c.text(24, 16, ui(rng, k, ["日历"], ["Calendar"]), 20, fg, "chrome")
    c.text(140, 20, ui(rng, k, ["2025年4月 第15周"], ["April 2025, week 15"]), 15, fg, "chrome")
    days = ui(rng, k, [["周一 7", "周二 8", "周三 9", "周四 10", "周五 11", "周六 12", "周日 13"]], [["Mon 7", "Tue 8", "Wed 9", "Thu 10", "Fri 11", "Sat 12", "Sun 13"]])
    gx, gw = 70, (c.w - 90) / 7
    for i, day in enumerate(days):
        c.text(gx + i * gw + 10, 62, day, 12, grey, "chrome")
        c.rect(gx + i * gw, 90, 1, c.h - 90, rule)
    for h in range(9):
        c.text(16, 96 + h * 76, "%d:00" % (10 + h), 11, grey, "time")
        c.rect(gx, 96 + h * 76, c.w - gx, 1, rule)
    runs = [(0, 8, pick(rng, k, ["晚训 · {n}"], ["Evening class · {n}"]).format(n=d[3])),
            (2, 1, pick(rng, k, ["裁判培训 · {n}"], ["Referee course · {n}"]).format(n=d[5])),
            (5, 0, pick(rng, k, ["升段考核 · {n}"], ["Grading · {n}"]).format(n=d[1])),
            (6, 3, pick(rng, k, ["自由对练"], ["Open sparring"]))]
    for day, hour, text in runs:
        c.rect(gx + day * gw + 4, 98 + hour * 76, gw - 8, 66, mix((255, 255, 255), accent, 0.18), radius=4)
        lines_at(c, gx + day * gw + 10, 104 + hour * 76, text, 11, fg, "meta", gw - 20, 1.3)
    ev = (3, 2)
    c.rect(gx + ev[0] * gw + 4, 98 + ev[1] * 76, gw - 8, 66, accent, radius=4)
    c.text(gx + ev[0] * gw + 10, 104 + ev[1] * 76, fit(c, k["deliverable"], 11, gw - 20), 11, (255, 255, 255), "meta")
    px, py, pw = 330, 110, 520
    title = ui(rng, k, ["设计沟通：{d}"], ["Design chat: {d}"]).format(d=k["deliverable"])
    lines = wrap(c, asked(rng, k, joined=rng.random() < 0.5), 14, pw - 80)
    ph = 330 + 22 * len(lines)
    c.rect(px + 4, py + 6, pw, ph, (180, 184, 192), radius=10)
    c.rect(px, py, pw, ph, (255, 255, 255), radius=10, outline=rule)
    c.rect(px + 24, py + 28, 16, 16, accent, radius=3)
    c.text(px + 56, py + 22, fit(c, title, 18, pw - 80), 18, fg, "meta", bold=True)
    c.text(px + 56, py + 52, ui(rng, k, ["4月10日 周四 · 12:00 – 12:30"], ["Thursday, 10 April · 12:00 – 12:30"]), 13, grey, "time")
    y = py + 88
    c.text(px + 56, y, ui(rng, k, ["组织者"], ["Organiser"]), 12, grey, "chrome")
    face(c, px + 56, y + 22, 28, k["asker"])
    c.text(px + 92, y + 26, k["asker"], 14, fg, "sender")
    y += 64
    c.text(px + 56, y, ui(rng, k, ["3 位邀请对象 · 2 人接受"], ["3 guests · 2 yes"]), 12, grey, "chrome")
    y += 22
    answers = ui(rng, k, [["接受", "接受", "待定"]], [["Yes", "Yes", "Maybe"]])
    for who, a in zip([d[0], d[2], d[4]], answers):
        face(c, px + 56, y, 22, who)
        c.text(px + 86, y + 2, fit(c, who, 13, 260), 13, fg, "meta")
        c.text_right(px + pw - 28, y + 2, a, 12, grey, "chrome")
        y += 28
    y += 10
    for line in lines:
        c.text(px + 56, y, line, 14, fg, "body")
        y += 22
    return c, k["truth"]


def cx_range_whiteboard(rng, scale, fonts):
    """The range hut's whiteboard, photographed: this week's jobs written up in marker as "name: what", the asker's
    line the request, the others' lines chores; a printed class timetable with its coaches taped beside it."""
    k = content127(rng, *novel.item(rng, WALL127), no_size=0.15)
    c = Canvas(1000, 720, scale, (150, 140, 128), fonts)
    d = k["decoys"]
    c.rect(30, 30, 640, 660, (200, 200, 204))
    c.rect(40, 40, 620, 640, (246, 247, 248))
    ink = rng.choice([(30, 40, 120), (30, 30, 34)])
    pen_text(c, MARKER127, 60, 56, ui(rng, k, ["本周事项"], ["THIS WEEK"]), 26, (180, 30, 30), "chrome")
    rows = [(d[1], pick(rng, k, CHATTER127, EN_CHATTER127), "meta"), (k["asker"], asked(rng, k, joined=True), "body"),
            (d[2], pick(rng, k, ["周日早上开门", "收本月会费"], ["Open up Sunday morning", "Collect this month's subs"]), "meta")]
    rng.shuffle(rows)
    y = 112
    for who, text, role in rows:
        head = who + ui(rng, k, ["："], [": "])
        pen_text(c, MARKER127, 60, y, who, 20, ink, "sender" if who == k["asker"] else "meta")
        pen_text(c, MARKER127, 60 + in_pen(c, MARKER127, lambda cc: cc.width(who, 20)), y, head[len(who):], 20, ink, "meta")
        hw = in_pen(c, MARKER127, lambda cc: cc.width(head, 20))
        for line in in_pen(c, MARKER127, wrap, text, 20, 580 - hw):
            if y > 640:
                break
            pen_text(c, MARKER127, 60 + hw, y, line, 20, ink, role)
            y += 36
        y += 22
    tx, ty = 700, 70
    c.rect(tx, ty, 270, 360, (253, 253, 250))
    c.rect(tx + 100, ty - 10, 70, 22, (230, 226, 200))
    c.text(tx + 16, ty + 20, ui(rng, k, ["课程表"], ["CLASS TIMES"]), 15, (30, 30, 30), "chrome", bold=True)
    slots = ui(rng, k, [["周二 19:00 初学", "周四 19:00 进阶", "周六 09:30 少儿", "周日 10:00 自由射"]],
               [["Tue 7pm beginners", "Thu 7pm improvers", "Sat 9:30 juniors", "Sun 10am open shoot"]])
    for i, (s, who) in enumerate(zip(slots, [d[3], d[4], d[5], d[3]])):
        c.text(tx + 16, ty + 60 + i * 70, s, 13, (30, 30, 30), "meta")
        c.text(tx + 16, ty + 80 + i * 70, ui(rng, k, ["教练：{n}"], ["Coach: {n}"]).format(n=who), 12, (90, 90, 90), "meta")
    photographed(c, rng)
    return c, k["truth"]


def cx_voice_dm(rng, scale, fonts):
    """A direct chat on a phone with the asker's name as its title: the owner's question, her voice message with its
    text underneath holding the request, a contact card of someone else she passes on; another chat's banner drops
    over the top."""
    k = content127(rng, *novel.item(rng, VOICE127))
    _, th = gen.theme(rng)
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey = th["text"], th["grey"]
    d = k["decoys"]
    gen.status_bar(c, th, rng)
    gen.title_bar(c, th, rng, 28, k["asker"], "sender")
    y = 96
    c.text((c.w - c.width(when127(rng, k), 11)) / 2, y, when127(rng, k), 11, grey, "time")
    y += 28
    y = bubble(c, 0, y, pick(rng, k, ["道场那边最近还好吗？", "有空吗，想问你个事"], ["How's the dojo doing?", "Got a minute?"]), 14, 230, fg,
               th["own"], "meta", right=c.w - 56) + 16
    face(c, 12, y, 36, k["asker"])
    c.rect(56, y, 200, 40, th["other"], radius=8)
    c.text(70, y + 10, "▶  ▮▮▯▮▮▮▯▮▯  0:%02d" % rng.randrange(20, 58), 13, fg, "chrome")
    y += 48
    text = ui(rng, k, ["转文字："], ["Transcript: "]) + asked(rng, k, joined=True)
    y = bubble(c, 56, y, text, 13, 260, fg, mix(th["bg"], th["other"], 0.6), "body") + 14
    c.rect(56, y, 220, 76, th["other"], radius=8)
    face(c, 68, y + 12, 36, d[1])
    c.text(114, y + 14, fit(c, d[1], 14, 150), 14, fg, "meta")
    c.text(114, y + 38, ui(rng, k, ["个人名片"], ["Contact card"]), 11, grey, "chrome")
    y += 90
    y = bubble(c, 56, y, pick(rng, k, ["有问题找他，他是馆长", "文字的事问他"], ["Ask him about the wording", "He runs the club"]), 14, 250, fg,
               th["other"], "meta") + 14
    bubble(c, 0, y, pick(rng, k, ACKS127, EN_ACKS127), 14, 230, fg, th["own"], "meta", right=c.w - 56)
    c.rect(10, 34, c.w - 20, 62, mix(th["panel"], fg, 0.06), radius=12)
    c.text(24, 42, fit(c, d[2], 13, 200), 13, fg, "meta", bold=True)
    c.text_right(c.w - 24, 42, ui(rng, k, ["现在"], ["now"]), 11, grey, "time")
    c.text(24, 64, fit(c, pick(rng, k, CHATTER127, EN_CHATTER127), 12, c.w - 48), 12, fg, "meta")
    c.rect(0, c.h - 52, c.w, 52, th["bar"])
    c.rect(14, c.h - 44, c.w - 90, 36, th["panel"], radius=6)
    return c, k["truth"]


def cx_team_channel(rng, scale, fonts):
    """The club's team channel on a desktop: channels and direct chats at the left, the channel's messages in the
    middle, and the thread open at the right with the asker's message at its root and replies under it; an
    @-mention of the designer by someone else in the channel."""
    k = content127(rng, *novel.item(rng, CHANNEL127))
    c = Canvas(1280, 760, scale, (255, 255, 255), fonts)
    fg, grey, rule = (30, 30, 36), (110, 112, 120), (226, 226, 230)
    side = rng.choice([(60, 20, 70), (20, 50, 70), (40, 40, 44)])
    d = k["decoys"]
    c.rect(0, 0, 230, c.h, side)
    c.text(18, 18, pick(rng, k, *CLUB127), 15, (255, 255, 255), "chrome", bold=True)
    for i, ch in enumerate(ui(rng, k, [["# 综合", "# 比赛", "# 设计", "# 器材"]], [["# general", "# competitions", "# design", "# kit"]])):
        c.text(24, 66 + i * 30, ch, 13, (225, 220, 230), "chrome", bold=i == 1)
    c.text(18, 200, ui(rng, k, ["私信"], ["Direct messages"]), 12, (190, 184, 196), "chrome")
    for i, who in enumerate([d[3], d[4], d[5]]):
        c.text(24, 228 + i * 28, fit(c, who, 13, 190), 13, (225, 220, 230), "meta")
    mx, mw = 250, 600
    c.text(mx, 18, ui(rng, k, ["# 比赛"], ["# competitions"]), 17, fg, "chrome", bold=True)
    c.rect(230, 56, c.w - 230, 1, rule)
    y = 76
    msgs = [(d[1], pick(rng, k, CHATTER127, EN_CHATTER127), 0),
            (d[2], "@%s %s" % (d[0], pick(rng, k, ["报名表模板在共享盘", "周六记得来拍照"], ["entry template is in the drive", "photos on Saturday?"])), 0),
            (k["asker"], asked(rng, k, joined=True), 3)]
    for who, text, replies in msgs:
        face(c, mx, y, 36, who, square=True)
        c.text(mx + 48, y, who, 14, fg, "sender" if who == k["asker"] else "meta", bold=True)
        c.text(mx + 56 + c.width(who, 14, True), y + 2, when127(rng, k), 11, grey, "time")
        y = lines_at(c, mx + 48, y + 22, text, 14, fg, "body" if who == k["asker"] else "meta", mw - 60)
        if replies:
            c.text(mx + 48, y + 4, ui(rng, k, ["%d 条回复"], ["%d replies"]) % replies, 12, (20, 100, 200), "chrome")
            y += 24
        y += 20
    tx = mx + mw + 20
    tw = c.w - tx - 20
    c.rect(tx - 10, 56, 1, c.h - 56, rule)
    c.text(tx, 70, ui(rng, k, ["话题"], ["Thread"]), 15, fg, "chrome", bold=True)
    y = 104
    c.text(tx, y, k["asker"], 13, fg, "sender", bold=True)
    y = lines_at(c, tx, y + 20, fit(c, asked(rng, k, size=False, deadline=False), 13, tw), 13, grey, "quote", tw) + 16
    for who, text in [(d[0], pick(rng, k, ACKS127, EN_ACKS127)), (d[1], pick(rng, k, ["👍"], ["👍"])),
                      (d[0], pick(rng, k, ["初稿放设计频道了", "我先出两个方向"], ["Draft is in #design", "Two directions coming"]))]:
        face(c, tx, y, 28, who, square=True)
        c.text(tx + 38, y, fit(c, who, 13, tw - 40), 13, fg, "meta", bold=True)
        y = lines_at(c, tx + 38, y + 20, text, 13, fg, "meta", tw - 40) + 16
    c.rect(mx, c.h - 60, mw, 42, None, radius=6, outline=rule)
    c.text(mx + 14, c.h - 48, ui(rng, k, ["发消息到 # 比赛"], ["Message #competitions"]), 13, grey, "chrome")
    return c, k["truth"]


LOOKS127 = {name[3:]: f for name, f in globals().items() if name.startswith("cx_")}


if __name__ == "__main__":
    novel.main_of(LOOKS127, "novel127.")
