#!/usr/bin/python3 -B
"""An eighty-eighth group of screens, all from marinas, sailing clubs, ski
schools and outdoor-adventure centres (a sailing club's racing group chat on
a phone with a wind forecast card, an adventure centre's mail forwarding a
school's booking, the centre's office system open on an internal request
record, a race notice on the clubhouse board photographed with a sticky note
stuck on it, a marina office's pontoon works sheet with a cell's note open, a
ski school's brochure draft with its comment column, a desktop piled with
notifications over the marina's booking screen, a ski school's staff
noticeboard of posts), with names, deliverables, asks, sizes, deadlines,
labels and chatter of their own.

For evaluation only: these looks and this vocabulary are never trained or
tuned on, so the score on them is a check of how far the engine reads screens
it was not fitted to. Keep this file out of every training command; score
the set once.

  /usr/bin/python3 -B novel88.py --out DIR [--seed novel88] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel88.<look>", held out), so score.py reads the set
unchanged.
"""

from PIL import Image, ImageDraw

import gen
import novel
from draw import Canvas
from novel import bubble, chip, dash, dot, due, lines_at, mix, pick, said, wrap
from novel5 import fit, share_bar, ui
from novel16 import pen_text, photographed

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

COMMON88 = "王李张刘陈杨黄赵吴周徐孙马朱胡郭何林高罗"
RARE88 = "禚"
GIVEN88 = ["听涛", "扬帆", "凌峰", "航之", "越岭", "踏雪", "沧浪", "浩渺", "岑峰", "观潮", "御风", "叠翠", "汀舟"]
EN_FIRST88 = ["Eirik", "Ragna", "Bjarne", "Magnhild", "Thora", "Arnfinn", "Ottar", "Kjell", "Maren", "Sindre", "Brynja", "Audun",
              "Idun", "Trygve"]
EN_LAST88 = ["Isbister", "Flett", "Rendall", "Linklater", "Halcrow", "Omand", "Drever", "Garriock", "Inkster", "Mowat", "Leask",
             "Scollay", "Hourston", "Kirkness", "Harcus", "Eunson", "Clouston", "Foubister", "Corrigall", "Swanney"]
PINYIN88 = ["Fang Tingtao", "Jiang Yangfan", "Qin Lingfeng", "Bai Tayue", "Duan Guanchao", "Hou Yufeng"]

# what each look's asker is most likely to want
REGATTA88 = ([("帆船赛成绩公告长图", "成绩公告"), ("秋季帆船赛报名推文封面", "报名推文"), ("颁奖晚宴邀请长图", "颁奖晚宴")],
             [("regatta results graphic", "results graphic"), ("autumn regatta sign-up graphic", "sign-up graphic"),
              ("trophy night invitation", "trophy night")])
FORWARD88 = ([("攀岩墙安全须知板", "攀岩墙安全"), ("溯溪活动报名海报", "溯溪活动"), ("营地入口欢迎横幅", "欢迎横幅")],
             [("climbing wall safety board", "climbing wall"), ("gorge walking poster", "gorge walking"),
              ("welcome banner for the gate", "welcome banner")])
RECORD88 = ([("高空绳索区安全吊牌", "安全吊牌"), ("营地房卡套", "房卡套"), ("装备借用登记卡", "装备借用")],
            [("high ropes safety tag", "safety tag"), ("bunkhouse key card sleeve", "key card sleeve"),
             ("kit loan tag", "kit loan tag")])
NOTICE88 = ([("帆船初级班结业证书", "初级班结业"), ("新手帆船体验课传单", "帆船体验课"), ("会员年鉴封面", "会员年鉴")],
            [("stage two sailing certificate", "sailing certificate"), ("learn-to-sail flyer", "learn-to-sail"),
             ("members' almanac cover", "almanac cover")])
BERTH88 = ([("浮码头入口指示牌", "浮码头入口"), ("加油码头价格牌", "加油码头"), ("访客靠泊指引图", "访客靠泊")],
           [("pontoon gate sign", "pontoon gate"), ("fuel berth price board", "fuel berth"),
            ("visitor berthing guide board", "visitor berthing")])
BROCHURE88 = ([("雪季课程手册", "雪季课程手册"), ("私教课收费页", "私教课收费"), ("雪具租赁流程图", "雪具租赁")],
              [("season lessons brochure", "lessons brochure"), ("private lesson price page", "private lesson"),
               ("equipment hire flow chart", "equipment hire")])
SHARE88 = ([("开放周末邀请卡", "开放周末"), ("码头餐厅菜单台卡", "菜单台卡"), ("泊位会员卡", "泊位会员卡")],
           [("open weekend invitation card", "open weekend"), ("quayside bar menu table card", "quayside bar"),
            ("berth-holder's card", "berth-holder")])
STAFF88 = ([("雪道难度标识牌", "雪道难度"), ("魔毯入口安全提示牌", "魔毯入口"), ("教学区围网横幅", "围网横幅")],
           [("set of run difficulty signs", "difficulty signs"), ("magic carpet safety sign", "magic carpet"),
            ("teaching area fence banner", "fence banner")])

ASKS88 = ["想请你们出一版{d}", "{d}得重新设计了，谁有空接", "帮咱们弄个{d}吧", "麻烦给做一套{d}"]
EN_ASKS88 = ["Could you knock together a {d}?", "We're badly in want of a {d}", "Might someone draw up a {d}?",
             "Hoping one of you can design a {d}"]
# signs, boards and banners are measured large, cards and tags small, brochures and flyers as pages, posts in pixels
LARGE88 = ([("A0 立式", "A0"), ("92×184厘米", "92cm×184cm"), ("横2.8米 竖1.3米", "2.8m×1.3m"), ("520×720mm", "520mm×720mm")],
           [("A0, standing", "A0"), ("92 x 184 cm", "92cm×184cm"), ("2.8m across by 1.3m high", "2.8m×1.3m"),
            ("520 x 720 mm", "520mm×720mm")])
SMALL88 = ([("118×42毫米", "118mm×42mm"), ("7×12.5cm", "7cm×12.5cm"), ("96×62毫米", "96mm×62mm"), ("A6 正面单印", "A6")],
           [("118 x 42 mm", "118mm×42mm"), ("7 by 12.5cm", "7cm×12.5cm"), ("96 x 62 mm", "96mm×62mm"), ("A6, front only", "A6")])
PAGE88 = ([("A4 订口骑马钉 16页", "A4"), ("150×210毫米", "150mm×210mm"), ("A5 横版对折", "A5")],
          [("A4, 16pp stapled", "A4"), ("150 x 210 mm", "150mm×210mm"), ("A5 landscape, folded", "A5")])
SCREEN88 = ([("1080*2040", "1080×2040"), ("1200*624", "1200×624"), ("864×486", "864×486")],
            [("1080 x 2040", "1080×2040"), ("1200x624", "1200×624"), ("864 x 486", "864×486")])
SIZE_FORMS88 = ["成品{s}", "按{s}来做", "大小照{s}"]
EN_SIZE_FORMS88 = ["{s} on the finished piece", "{s} once it's cut", "bled out to {s}"]
# any centre's deadlines, then those only the water or only the snow has
DEADLINES88 = [("周五下午五点半前", "周五下午五点半"), ("1月3日早上九点前", "1月3日早上九点"), ("下周一开营前", "下周一开营")]
EN_DEADLINES88 = [("by 9am on Jan 3", "9am on Jan 3"), ("by Wednesday's crew briefing", "Wednesday's crew briefing"),
                  ("by Thursday teatime", "Thursday teatime")]
SAIL_DEADLINES88 = (DEADLINES88[:2] + [("下周六开帆前", "下周六开帆"), ("下回船东大会前", "下回船东大会")],
                    EN_DEADLINES88[:2] + [("before Sunday's frostbite series", "Sunday's frostbite series"),
                                          ("before the boat jumble", "boat jumble")])
SNOW_DEADLINES88 = (DEADLINES88[:2] + [("12月28日雪场开板前", "12月28日雪场开板"), ("开雪季第一天前", "开雪季第一天")],
                    EN_DEADLINES88[:2] + [("by the first lift on the 20th", "first lift on the 20th"),
                                          ("before the half-term rush", "half-term rush")])
DEADLINE_FORMS88 = ["{t}要钉上公告板", "{t}交我手上", "争取{t}定稿"]
EN_DEADLINE_FORMS88 = ["wanted on the wall {t}", "{t} would be smashing", "{t} if it's doable at all"]
CHATTER88 = ["下水坡道结冰了，推船小心", "救生艇的油我加满了", "三号浮桥的缆桩松了", "访客泊位今晚全满"]
EN_CHATTER88 = ["Slipway's icy, mind your footing", "Safety rib is fuelled up", "Cleat on pontoon C is loose again",
                "Visitor berths are full tonight"]
SNOW_CHATTER88 = ["雪板打蜡机又卡住了", "拖牵明早检修，晚开一小时", "雪具房的烘鞋架坏了两格"]
EN_SNOW_CHATTER88 = ["Wax iron in the boot room has died", "Drag lift opens an hour late tomorrow", "Two boot dryers are on the blink"]
ACKS88 = ["行，先画两稿给你挑", "收到，旧版文件发我一下", "好，这周内排上", "可以，照片和标志打包给我"]
EN_ACKS88 = ["Aye, I'll sketch a couple up", "Send me the old files and I'm on it", "Will get to it this week",
             "Bung me the logo and photos"]


person88 = novel.person_of(EN_FIRST88, EN_LAST88, PINYIN88, ["Fang", "Qin", "Duan"], RARE88, COMMON88, GIVEN88, rare_share=0.02)


WORDS88 = dict(person=person88, asks=(ASKS88, EN_ASKS88), deadlines=(DEADLINES88, EN_DEADLINES88),
               size_forms=(SIZE_FORMS88, EN_SIZE_FORMS88), deadline_forms=(DEADLINE_FORMS88, EN_DEADLINE_FORMS88), mend=novel.as_written)


def content88(rng, deliverables, sizes, deadlines=None, no_size=0.12, no_deadline=0.1):
    """The group's content(): its words, with the water's or the snow's deadlines where the look is on one of them."""
    words = WORDS88 if deadlines is None else dict(WORDS88, deadlines=deadlines)
    return novel.content_of(words, EN_FIRST88, EN_LAST88)(rng, deliverables, sizes, no_size, no_deadline)


def when88(rng, k):
    return ui(rng, k, ["刚刚", "9分钟前", "06:58", "昨天 19:26"], ["just now", "9 min ago", "6:58 AM", "Yesterday 7:26 PM"])


def colon88(k):
    return ": " if k["ui_en"] else "："


HAND88 = ("/usr/share/fonts/opentype/noto/NotoSerifCJK-Light.ttc", 2, "/usr/share/fonts/opentype/noto/NotoSerifCJK-Light.ttc", 2)


# ---------------------------------------------------------------- looks

def cx_regatta_group(rng, scale, fonts):
    """A sailing club's racing group chat on a phone: the race officer's pinned notice, a line saying who added whom,
    a member @-mentioning another, a wind forecast card shared into the chat, the asker's request in one bubble or
    two under her name, a member's reply quoting her."""
    k = content88(rng, REGATTA88, SCREEN88, SAIL_DEADLINES88)
    _, th = gen.theme(rng)
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey, accent = th["text"], th["grey"], th["accent"]
    d = k["decoys"]
    gen.status_bar(c, th, rng)
    gen.title_bar(c, th, rng, 28, ui(rng, k, ["澄湖帆船会·赛事组(%d)"], ["Skerrywind SC racing (%d)"]) % rng.randrange(24, 120), "chrome")
    c.rect(0, 73, c.w, 34, mix(th["panel"], accent, 0.1))
    c.text(14, 82, fit(c, ui(rng, k, ["置顶 {n}："], ["Pinned · {n}: "]).format(n=d[0])
                       + pick(rng, k, ["周六两轮，首轮11:00鸣枪，10:15船长会", "本周末改用内湖航线"],
                              ["Two races Saturday, first gun 11:00", "Inner course this weekend, briefing 10:15"]), 12, c.w - 28),
           12, fg, "meta")
    y = 118
    sys_line = ui(rng, k, ["{a} 邀请 {b} 加入了群聊"], ["{a} added {b}"]).format(a=d[0], b=d[5])
    c.text((c.w - c.width(sys_line, 11)) / 2, y, sys_line, 11, grey, "meta")
    y += 28
    parts = said(rng, k, joined=rng.random() < 0.5).split("\n")
    items = [(d[1], pick(rng, k, ["@{m} 你的舵柄落在船库了", "@{m} 周六你当裁判船的助手？"],
                         ["@{m} your tiller extension's in the boat park", "@{m} you on the committee boat Saturday?"]).format(m=d[2]),
              "meta"),
             (d[4], pick(rng, k, CHATTER88, EN_CHATTER88), "meta"),
             (d[2], "forecast", "card"),
             ("time", when88(rng, k), "time")]
    items += [(k["asker"], p, "body") for p in parts]
    items.append((d[3], ui(rng, k, ["「{n}：{q}」\n"], ["\"{n}: {q}\"\n"]).format(n=k["asker"], q=fit(c, parts[0], 11, 170))
                  + pick(rng, k, ACKS88, EN_ACKS88), "quote"))
    prev = None
    for name, text, role in items:
        if name == "time":
            c.text((c.w - c.width(text, 11)) / 2, y, text, 11, grey, "time")
            y += 26
            continue
        if name != prev:
            gen.avatar(c, 12, y, 36, rng, name)
            c.text(56, y, name, 11, grey, "sender" if role == "body" else "meta")
            y += 16
        prev = name
        if role == "card":  # a shared forecast: a card in the chat
            c.rect(56, y, 240, 110, th["other"], radius=8)
            c.text(68, y + 10, ui(rng, k, ["风况预报 · 澄湖"], ["Wind forecast · the loch"]), 13, fg, "meta", bold=True)
            c.text(68, y + 36, pick(rng, k, ["周六 东南风 3–4级 阵风5级", "周日 北风 2–3级 转晴"],
                                    ["Sat SE 12–16 kn, gusts 22", "Sun N 8–10 kn, clearing"]), 12, fg, "meta")
            c.text(68, y + 58, ui(rng, k, ["高潮 10:42 · 低潮 16:55"], ["HW 10:42 · LW 16:55"]), 12, grey, "meta")
            c.rect(56, y + 82, 240, 1, th["rule"])
            c.text(68, y + 88, ui(rng, k, ["风浪通"], ["Gustline"]), 10, grey, "chrome")
            y += 126
            continue
        if role == "quote":
            quote, reply = text.split("\n")
            y = bubble(c, 56, y, reply, 14, 250, fg, th["other"], "meta") + 4
            c.rect(56, y, c.width(quote, 11) + 16, 22, mix(th["bg"], fg, 0.08), radius=4)
            c.text(64, y + 4, quote, 11, grey, "meta")
            y += 30
            continue
        y = bubble(c, 56, y, text, 14, 250, fg, th["other"], role) + 16
    c.rect(0, c.h - 52, c.w, 52, th["bar"])
    c.rect(14, c.h - 44, c.w - 90, 36, th["panel"], radius=6)
    c.text_right(c.w - 16, c.h - 36, ui(rng, k, ["发送"], ["Send"]), 14, grey, "chrome")
    return c, k["truth"]


def cx_forward_mail(rng, scale, fonts):
    """An adventure centre's webmail open on a forwarded message: the asker's From row, To the designer, Cc the
    bookings lead; the asker's own lines with the request and her signature; under them the forwarded mail from a
    school's trip leader (the customer the request is for), with its own From, Date and To rows."""
    k = content88(rng, FORWARD88, LARGE88)
    c = Canvas(1200, 780, scale, (255, 255, 255), fonts)
    fg, grey, rule = (30, 33, 38), (108, 113, 122), (226, 228, 232)
    accent = rng.choice([(40, 110, 60), (200, 100, 20), (30, 90, 170)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 54, accent)
    c.text(22, 15, ui(rng, k, ["野径户外营地 · 邮件"], ["Larchfell Outdoor Centre · Mail"]), 17, (255, 255, 255), "chrome", bold=True)
    c.rect(360, 11, 420, 32, mix(accent, (255, 255, 255), 0.25), radius=16)
    c.text(378, 17, ui(rng, k, ["搜索邮件"], ["Search mail"]), 13, (235, 240, 235), "chrome")
    c.rect(0, 54, 210, c.h - 54, (246, 247, 248))
    for i, f in enumerate(ui(rng, k, [["收件箱  12", "已加星标", "已发送", "草稿", "预订", "学校团体"]],
                             [["Inbox  12", "Starred", "Sent", "Drafts", "Bookings", "Schools"]])):
        if i == 0:
            c.rect(8, 70, 194, 30, mix((246, 247, 248), accent, 0.15), radius=4)
        c.text(24, 76 + i * 34, f, 13, fg, "chrome", bold=i == 0)
    x, w = 240, c.w - 280
    school = pick(rng, k, ["星河中学", "滨湖实验小学", "南山外国语学校"], ["Bramblecote Academy", "St Finnan's Primary", "Kelderwick High"])
    orig = pick(rng, k, ["{s}秋季研学行程确认", "{s}两日营地活动"], ["{s} residential - confirmed", "{s} activity days"]).format(s=school)
    subject = ui(rng, k, ["转发："], ["Fwd: "]) + orig
    c.text(x, 74, fit(c, subject, 19, w), 19, fg, "meta", bold=True)
    dot(c, x, 114, 40, rng, k["asker"])
    labels = ui(rng, k, [("发件人：", "收件人：", "抄送：")], [("From:", "To:", "Cc:")])
    lw = c.width(labels[0], 12) + 6
    c.text(x + 52, 112, labels[0], 12, grey, "chrome")
    c.text(x + 52 + lw, 111, k["asker"], 13, fg, "sender", bold=True)
    mail = "%s@%s" % (rng.choice(["activities", "ops", "groups"]), "larchfell-outdoor.co.uk" if k["ui_en"] else "yejing-camp.cn")
    c.text(x + 58 + lw + c.width(k["asker"], 13, True), 112, "<%s>" % mail, 12, grey, "meta")
    c.text(x + 52, 134, labels[1] + " " + d[0], 12, grey, "meta")
    c.text(x + 52, 154, labels[2] + " " + d[1], 12, grey, "meta")
    c.text_right(c.w - 40, 114, ui(rng, k, ["12月15日 周一 17:32"], ["Mon 15 Dec, 17:32"]), 12, grey, "time")
    c.rect(x, 182, w, 1, rule)
    y = 200
    c.text(x, y, pick(rng, k, ["{n}，你好：", "{n}："], ["Hi {n},", "{n} -"]).format(n=d[0]), 14, fg, "meta")
    y += 32
    y = lines_at(c, x, y, pick(rng, k, ["{s}这批学生一月来，带队的{p}老师的邮件在下面。", "下面是{p}转来的确认，人数比去年多一倍。"],
                                ["{s} are coming in January; {p}'s mail is below.",
                                 "Forwarding {p}'s confirmation - double last year's numbers."]).format(s=school, p=d[3]),
                 14, fg, "meta", w) + 6
    y = lines_at(c, x, y, said(rng, k, joined=rng.random() < 0.6), 14, fg, "body", w, 1.6) + 12
    y = lines_at(c, x, y, pick(rng, k, ["多谢！"], ["Thanks a million,"]), 14, fg, "meta", w) + 8
    c.text(x, y, k["asker"], 14, fg, "sender", bold=True)
    c.text(x, y + 22, ui(rng, k, ["活动运营主管 · 野径户外营地"], ["Activities Manager · Larchfell Outdoor Centre"]), 12, grey, "meta")
    c.text(x, y + 40, ui(rng, k, ["电话 0571-8%d"], ["Tel 01539 %d"]) % rng.randrange(100000, 999999), 12, grey, "meta")
    y += 84
    c.text(x, y, ui(rng, k, ["---------- 转发的邮件 ----------"], ["---------- Forwarded message ----------"]), 12, grey, "meta")
    y += 24
    domains = {"星河中学": "xinghe-school.cn", "滨湖实验小学": "binhu-shiyan.cn", "南山外国语学校": "nanshan-fls.cn",
               "Bramblecote Academy": "bramblecote.sch.uk", "St Finnan's Primary": "stfinnans.sch.uk",
               "Kelderwick High": "kelderwick.sch.uk"}
    teacher_mail = rng.choice(["trips", "office", "outdoor.ed"]) + "@" + domains[school]
    for row in (ui(rng, k, ["发件人：{n} <{m}>"], ["From: {n} <{m}>"]).format(n=d[3], m=teacher_mail),
                ui(rng, k, ["日期：2025年12月12日 周五 16:20"], ["Date: Fri, 12 Dec 2025 at 16:20"]),
                ui(rng, k, ["主题：{s}"], ["Subject: {s}"]).format(s=orig),
                ui(rng, k, ["收件人：{n}"], ["To: {n}"]).format(n=k["asker"])):
        c.text(x, y, fit(c, row, 12, w), 12, grey, "meta")
        y += 20
    y += 10
    y = lines_at(c, x, y, pick(rng, k, ["您好！我们初二年级共五十六名学生、六名老师，确定一月第二周来营地，两天一晚，活动按上次沟通的来。"
                                        "有两名学生饮食清真，麻烦安排。"],
                                       ["Hello again! We're confirmed for fifty-six pupils and six staff, second week of January, "
                                        "two days and one night, activities as we discussed. Two pupils need halal meals."]),
                 13, grey, "meta", w)
    y += 8
    c.text(x, y, d[3], 13, grey, "meta")
    c.text(x, y + 20, school + ui(rng, k, [" 年级组长"], [" · Head of Year 8"]), 12, grey, "meta")
    return c, k["truth"]


def cx_request_record(rng, scale, fonts):
    """An adventure centre's office system open on an internal request record: label and value rows with the
    requester, the handler it is assigned to, the group booking it is for and that group's contact, the size and the
    date it is needed; the description holding the ask; a timeline of who did what; the signed-in user in the top
    bar."""
    k = content88(rng, RECORD88, SMALL88, no_size=0.1, no_deadline=0.1)
    c = Canvas(1280, 720, scale, (240, 242, 245), fonts)
    fg, grey, rule = (28, 32, 40), (108, 114, 126), (224, 227, 232)
    accent = rng.choice([(20, 130, 90), (220, 100, 30), (60, 90, 200)])
    d = k["decoys"]
    c.rect(0, 0, 200, c.h, (34, 44, 52))
    c.text(20, 20, ui(rng, k, ["野径营地 OA"], ["Larchfell Ops"]), 16, (255, 255, 255), "chrome", bold=True)
    for i, item in enumerate(ui(rng, k, [["首页", "团体预订", "内部需求", "装备台账", "教练排班", "报表"]],
                                [["Home", "Group bookings", "Requests", "Kit register", "Staff rota", "Reports"]])):
        if i == 2:
            c.rect(0, 70 + i * 40, 200, 36, mix((34, 44, 52), accent, 0.5))
        c.text(24, 78 + i * 40, item, 13, (220, 226, 232), "chrome")
    c.rect(200, 0, c.w - 200, 52, (255, 255, 255))
    c.rect(200, 52, c.w - 200, 1, rule)
    c.text(224, 17, ui(rng, k, ["内部需求 / 设计类 / 详情"], ["Requests / Design / Details"]), 13, grey, "chrome")
    dot(c, c.w - 190, 12, 28, rng, d[5])
    c.text(c.w - 154, 17, fit(c, d[5], 13, 140), 13, fg, "meta")
    x = 224
    c.rect(x, 72, 700, c.h - 92, (255, 255, 255), radius=6)
    title = k["deliverable"][0].upper() + k["deliverable"][1:]
    c.text(x + 24, 92, fit(c, title, 20, 520), 20, fg, "meta", bold=True)
    chip(c, x + 24, 128, ui(rng, k, ["处理中"], ["In progress"]), 12, (255, 255, 255), accent, "chrome")
    c.text(x + 130, 132, ui(rng, k, ["编号 XQ-%05d"], ["REQ-%05d"]) % rng.randrange(100, 99999), 12, grey, "meta")
    booking = ui(rng, k, ["团体预订 #%d"], ["Group booking #%d"]) % rng.randrange(2000, 9000)
    rows = [(ui(rng, k, ["申请人"], ["Requester"]), k["asker"], "sender"),
            (ui(rng, k, ["经办人"], ["Assigned to"]), d[0], "meta"),
            (ui(rng, k, ["关联预订"], ["Linked booking"]), booking, "meta"),
            (ui(rng, k, ["客户联系人"], ["Customer contact"]), d[1], "meta"),
            (ui(rng, k, ["尺寸"], ["Size"]), dash(k["size_text"]), "body"),
            (ui(rng, k, ["期望完成"], ["Wanted by"]), dash(due(k)), "body")]
    y = 176
    for i, (label, value, role) in enumerate(rows):
        col = i % 2
        yy = y + (i // 2) * 48
        xx = x + 24 + col * 340
        c.text(xx, yy, label, 12, grey, "chrome")
        c.text(xx, yy + 18, fit(c, value, 14, 310), 14, fg, role)
    y += 3 * 48 + 14
    c.rect(x + 24, y, 652, 1, rule)
    y += 16
    c.text(x + 24, y, ui(rng, k, ["需求描述"], ["Description"]), 14, fg, "chrome", bold=True)
    y += 30
    y = lines_at(c, x + 24, y, said(rng, k, size=False, deadline=False) + "\n" +
                 pick(rng, k, ["{n}那边的团下个月就来，旧版照片在附件里。", "现在用的是手写的，客户{n}上次也提过。"],
                      ["{n}'s group arrive next month; the old one is attached.",
                       "We're making do with handwritten ones; {n} from the booking mentioned it too."]).format(n=d[1]),
                 14, fg, "body", 640, 1.6) + 14
    c.text(x + 24, y, ui(rng, k, ["附件"], ["Attachments"]), 13, grey, "chrome")
    c.text(x + 24, y + 22, pick(rng, k, ["旧版照片.jpg   营地标志.ai"], ["old_version.jpg   centre_logo.ai"]), 13, accent, "meta")
    y += 66
    c.rect(x + 24, y, 652, 1, rule)
    c.text(x + 24, y + 16, ui(rng, k, ["评论"], ["Comments"]), 14, fg, "chrome", bold=True)
    c.rect(x + 24, y + 46, 652, 40, (248, 249, 250), radius=4, outline=rule)
    c.text(x + 36, y + 57, ui(rng, k, ["写评论，@提及同事"], ["Write a comment, @ to mention"]), 13, grey, "chrome")
    sx = x + 724
    c.rect(sx, 72, c.w - sx - 24, c.h - 92, (255, 255, 255), radius=6)
    c.text(sx + 20, 92, ui(rng, k, ["处理记录"], ["Timeline"]), 15, fg, "chrome", bold=True)
    steps = [(k["asker"], ui(rng, k, ["提交了需求"], ["submitted this request"]), "meta"),
             (d[2], ui(rng, k, ["审批通过"], ["approved it"]), "meta"),
             (d[0], ui(rng, k, ["认领了该需求"], ["picked it up"]), "meta"),
             (d[4], pick(rng, k, ["评论：尺寸我去现场量过了", "评论：记得用新的营地标志"],
                         ["commented: measured it on site", "commented: use the new centre logo"]), "meta")]
    y = 134
    for i, (who, act, role) in enumerate(steps):
        c.circle(sx + 20, y + 3, 12, accent if i < 3 else (196, 200, 208))
        if i < len(steps) - 1:
            c.rect(sx + 25, y + 18, 2, 62, (214, 218, 226))
        c.text(sx + 42, y, fit(c, who, 13, c.w - sx - 90), 13, fg, role, bold=True)
        lines_at(c, sx + 42, y + 20, act, 12, grey, "meta", c.w - sx - 90, 1.4)
        c.text(sx + 42, y + 54, ui(rng, k, [["12-11 09:20", "12-11 14:02", "12-12 08:45", "12-12 10:31"][i]],
                                  [["11 Dec 09:20", "11 Dec 14:02", "12 Dec 08:45", "12 Dec 10:31"][i]]), 11, grey, "time")
        y += 84
    return c, k["truth"]


def cx_notice_sticky(rng, scale, fonts):
    """A race notice pinned on the sailing club's board, photographed: the printed notice with its race officer and
    secretary named and a table of race dates with the duty officers; a yellow sticky note stuck on it carrying the
    request in the asker's hand, signed; a second small note about the keys from someone else."""
    k = content88(rng, NOTICE88, PAGE88, SAIL_DEADLINES88, no_size=0.15)
    c = Canvas(880, 900, scale, (176, 140, 100), fonts)
    ink = (26, 26, 30)
    pen = rng.choice([(30, 46, 120), (34, 34, 38), (20, 90, 60)])
    d = k["decoys"]
    for i in range(0, 900, 30):  # the cork
        c.rect(0, i, 880, 2, (160, 124, 86))
    c.rect(50, 40, 780, 820, (246, 245, 240))
    c.circle(440, 48, 14, (200, 40, 40))
    title = pick(rng, k, ["澄湖帆船会 · 冬季系列赛通知"], ["SKERRYWIND SAILING CLUB · WINTER SERIES NOTICE"])
    c.text((c.w - c.width(title, 22, True)) / 2, 82, title, 22, ink, "meta", bold=True)
    sub = ui(rng, k, ["仅限会员 · 单人艇与双人艇分组"], ["Members only · single- and double-handed fleets"])
    c.text((c.w - c.width(sub, 13)) / 2, 120, sub, 13, ink, "meta")
    c.text(90, 160, ui(rng, k, ["竞赛主任：{a}        秘书：{b}"], ["Race Officer: {a}        Hon. Secretary: {b}"]).format(a=d[0], b=d[1]),
           14, ink, "meta")
    heads = ui(rng, k, [["日期", "首轮鸣枪", "值班裁判"]], [["Date", "First gun", "Duty officer"]])
    xs = [90, 300, 520]
    y = 206
    c.rect(80, y - 8, 720, 2, ink)
    for xx, h in zip(xs, heads):
        c.text(xx, y, h, 14, ink, "chrome", bold=True)
    c.rect(80, y + 28, 720, 1, ink)
    dates = ui(rng, k, [["12月7日", "12月14日", "12月21日", "1月4日", "1月11日"]], [["7 Dec", "14 Dec", "21 Dec", "4 Jan", "11 Jan"]])
    for i in range(5):
        yy = y + 42 + i * 36
        c.text(xs[0], yy, dates[i], 13, ink, "time")
        c.text(xs[1], yy, ["10:30", "11:00", "10:30", "11:30", "11:00"][i], 13, ink, "time")
        c.text(xs[2], yy, d[2 + i % 3], 13, ink, "meta")
        c.rect(80, yy + 26, 720, 1, (180, 178, 170))
    y += 240
    lines_at(c, 90, y, pick(rng, k, ["所有参赛者须穿救生衣。风力超过6级时由竞赛主任决定是否取消，取消通知发群内。报名费每场二十元，现场缴纳。"],
                                ["Buoyancy aids must be worn at all times. Racing is abandoned at the Race Officer's "
                                 "discretion above force 6; notice goes out on the group. Entry £3 a race, pay on the day."]),
             13, ink, "meta", 700, 1.6)
    # the sticky note
    sw = 360
    lines = wrap(c, said(rng, k, joined=rng.random() < 0.5), 18, sw - 36)
    sh = 40 + len(lines) * 30 + 50
    sx, sy = 460 + rng.randrange(-20, 20), 560
    c.rect(sx + 4, sy + 5, sw, sh, (120, 110, 80))
    c.rect(sx, sy, sw, sh, rng.choice([(252, 232, 120), (255, 214, 150), (200, 236, 160)]))
    yy = sy + 22
    for line in lines:
        pen_text(c, HAND88, sx + 18, yy, line, 18, pen, "body")
        yy += 30
    pen_text(c, HAND88, sx + sw - 160, yy + 8, ("—— " if not k["english"] else "— ") + k["asker"], 18, pen, "sender")
    # a small note about the keys, from someone else
    kx, ky = 90, 640
    c.rect(kx, ky, 240, 110, (250, 250, 210))
    pen_text(c, HAND88, kx + 14, ky + 16, ui(rng, k, ["船库钥匙在"], ["Boathouse key is"]), 16, pen, "meta")
    pen_text(c, HAND88, kx + 14, ky + 44, ui(rng, k, ["{n}那里"], ["with {n}"]).format(n=fit(c, d[5], 16, 150)), 16, pen, "meta")
    photographed(c, rng)
    return c, k["truth"]


def cx_berth_sheet(rng, scale, fonts):
    """A marina office's shared sheet of pontoon works: date, berth, vessel, owner, job, size, needed-by, raised-by
    and status columns; the other rows are berth-holders' repairs, one row is the asker's design job with its size
    and date in their cells; a cell's note by someone else open beside it; the sheet's owner and who is editing at the
    top."""
    k = content88(rng, BERTH88, LARGE88, SAIL_DEADLINES88, no_size=0.1, no_deadline=0.1)
    c = Canvas(1340, 560, scale, (255, 255, 255), fonts)
    fg, grey, rule = (32, 33, 36), (95, 99, 104), (218, 220, 224)
    accent = rng.choice([(24, 128, 56), (16, 100, 170), (0, 130, 140)])
    d = k["decoys"]
    title = ui(rng, k, ["码头浮桥维护登记"], ["Pontoon works log"])
    c.rect(0, 0, c.w, 44, (249, 251, 253))
    c.rect(14, 10, 24, 24, accent, radius=3)
    c.text(48, 12, title, 16, fg, "chrome")
    c.text(48 + c.width(title, 16) + 16, 15, ui(rng, k, ["所有者：{n}"], ["Owner: {n}"]).format(n=d[0]), 12, grey, "meta")
    c.text_right(c.w - 120, 14, ui(rng, k, ["{n} 正在编辑"], ["{n} is editing"]).format(n=d[4]), 11, grey, "meta")
    c.rect(c.w - 100, 8, 86, 28, accent, radius=14)
    c.text(c.w - 84, 13, ui(rng, k, ["共享"], ["Share"]), 13, (255, 255, 255), "chrome")
    c.text(14, 52, ui(rng, k, ["文件  编辑  查看  插入  格式  数据"], ["File  Edit  View  Insert  Format  Data"]), 12, grey, "chrome")
    c.rect(0, 74, c.w, 30, (241, 243, 244))
    c.text(14, 80, "fx", 12, grey, "chrome")
    c.rect(40, 74, 1, 30, rule)
    heads = ui(rng, k, [["日期", "泊位", "船名", "船东", "事项", "尺寸", "需要日期", "登记人", "状态"]],
               [["Date", "Berth", "Vessel", "Owner", "Job", "Size", "Needed by", "Raised by", "Status"]])
    widths = [62, 64, 128, 130, 318, 132, 200, 130, 96]
    x0, y0 = 46, 110
    c.rect(0, y0, c.w, 24, (248, 249, 250))
    x = x0
    for i, w in enumerate(widths):
        c.text(x + w / 2 - 4, y0 + 5, "ABCDEFGHI"[i], 11, grey, "chrome")
        c.rect(x, y0, 1, 24, rule)
        x += w
    boats = pick(rng, k, [["海燕号", "逐风者", "白鹭", "晨星号", "蓝鲸二号"]], [["Sea Wren", "Kittiwake", "Tern II", "Morning Haar", "Selkie"]])
    jobs = pick(rng, k, [["岸电箱跳闸", "护舷破损更换", "系缆桩松动", "淡水龙头漏水", "浮桥踏板开裂"]],
                [["Shore power tripping", "Fender board split", "Loose cleat", "Water tap dripping", "Decking plank cracked"]])
    states = ui(rng, k, [["已完成", "待配件", "处理中"]], [["Done", "Parts due", "In hand"]])
    owners = [d[1], d[2], d[3], d[5], d[1]]
    rows = [["12/%02d" % (3 + i), "%s%02d" % ("ABCD"[i % 4], rng.randrange(1, 40)), boats[i], owners[i], jobs[i], "—", "—",
             d[(i + 2) % 6] if (i + 2) % 6 != 0 else d[2], rng.choice(states), "meta"] for i in range(5)]
    target = rng.randrange(1, 5)
    rows.insert(target, ["12/%02d" % (3 + target), ui(rng, k, ["办公室"], ["Office"]), "—", "—",
                         said(rng, k, size=False, deadline=False), dash(k["size_text"]), dash(due(k)), k["asker"],
                         ui(rng, k, ["待设计"], ["For design"]), "body"])
    for i, r in enumerate(rows[target + 1:]):
        r[0] = "12/%02d" % (4 + target + i)
    y = y0 + 24
    allrows = [heads + ["chrome"]] + rows
    note_at = None
    for n, r in enumerate(allrows):
        cells = [wrap(c, r[col], 13, widths[col] - 14) or [""] for col in range(len(widths))]
        rh = max(30, 12 + 20 * max(len(cl) for cl in cells))
        c.rect(0, y, 46, rh, (248, 249, 250))
        c.text(14, y + 8, str(n + 1), 11, grey, "chrome")
        x = x0
        for col, w in enumerate(widths):
            c.rect(x, y, w, rh, (255, 255, 255) if n else (243, 246, 250), outline=rule)
            role = r[-1]
            if role == "body" and col in (0, 1, 2, 3, 8):
                role = "meta"
            if role == "body" and col == 7:
                role = "sender"
            for j, line in enumerate(cells[col]):
                c.text(x + 7, y + 7 + j * 20, line, 13, fg, role, bold=not n)
            x += w
        if r[-1] == "body":
            note_at = (x0 + sum(widths[:6]), y)
        y += rh
    if note_at and rng.random() < 0.75:  # a note shown on the size cell, from the office manager, under the table
        nx, ny = note_at
        c.rect(nx - 8, ny, 8, 8, (240, 150, 40))
        bx, by = nx - 60, y + 22
        c.rect(nx - 2, ny + 4, 1, by - ny - 4, (150, 150, 150))
        c.rect(bx + 3, by + 4, 250, 84, (200, 200, 200), radius=3)
        c.rect(bx, by, 250, 84, (255, 255, 255), radius=3, outline=(190, 190, 190))
        c.text(bx + 12, by + 10, d[0], 12, fg, "meta", bold=True)
        lines_at(c, bx + 12, by + 32, pick(rng, k, ["已问过标牌厂，不锈钢的贵一倍", "先做一块试挂在C浮桥"],
                                              ["Asked the sign shop, steel is double", "Trial one on pontoon C first"]), 12, fg,
                 "meta", 226, 1.45)
    c.rect(0, c.h - 32, c.w, 32, (241, 243, 244))
    c.text(50, c.h - 24, ui(rng, k, ["浮桥维护   访客登记   燃油记录"], ["Pontoon works   Visitors   Fuel log"]), 12, grey, "chrome")
    return c, k["truth"]


def cx_brochure_doc(rng, scale, fonts):
    """A ski school's brochure draft in an online document, its comment column open: the asker's comment on the title
    asking for the design work, @-mentioning and assigning it to the designer, with a reply; a comment on a price
    row from someone else and a resolved one; who last edited and who is viewing in the top bar."""
    k = content88(rng, BROCHURE88, PAGE88, SNOW_DEADLINES88)
    c = Canvas(1280, 820, scale, (246, 247, 249), fonts)
    fg, grey, rule = (32, 33, 36), (100, 104, 112), (222, 224, 228)
    accent = rng.choice([(26, 115, 232), (200, 60, 60), (0, 120, 140)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 56, (255, 255, 255))
    name = ui(rng, k, ["雪狐滑雪学校 · 2026雪季课程（草稿）"], ["Whitecairn Snowsports School 2026 - draft"])
    c.text(20, 10, name, 16, fg, "chrome")
    c.text(20, 33, ui(rng, k, ["最近编辑：{n} · 40分钟前"], ["Last edit by {n} · 40 min ago"]).format(n=d[2]), 11, grey, "meta")
    share_bar(c, rng, k, accent, rule, grey, viewer=d[4])
    px, pw = 50, 740
    c.rect(px, 78, pw, 760, (255, 255, 255), outline=rule)
    heading = ui(rng, k, ["2026 雪季课程与价格"], ["Lessons & prices, 2026 season"])
    c.rect(px + 56, 116, c.width(heading, 24, True) + 4, 36, (255, 236, 170))
    c.text(px + 58, 118, heading, 24, fg, "meta", bold=True)
    c.text(px + 58, 166, pick(rng, k, ["所有课程含雪具和头盔，缆车票另购。"], ["All lessons include skis or board and helmet; lift pass extra."]),
           13, grey, "meta")
    heads = ui(rng, k, [["课程", "时长", "人数", "价格"]], [["Lesson", "Length", "Group", "Price"]])
    kinds = pick(rng, k, [["零基础双板团课", "单板进阶团课", "儿童滑雪营（5天）", "一对一私教"]],
                 [["First-timer ski group", "Improver snowboard", "Kids' snow camp (5 days)", "Private, one-to-one"]])
    xs = [px + 58, px + 330, px + 460, px + 580]
    y = 206
    c.rect(px + 56, y - 6, pw - 112, 32, (242, 244, 246))
    for xx, h in zip(xs, heads):
        c.text(xx, y, h, 13, fg, "chrome", bold=True)
    y += 34
    cur = "¥" if not k["ui_en"] else "£"
    price_y = y
    for i, kind in enumerate(kinds):
        vals = [kind, ui(rng, k, [["2小时", "3小时", "每天4小时", "2小时"][i]], [["2 hrs", "3 hrs", "4 hrs a day", "2 hrs"][i]]),
                ["≤8", "≤6", "≤8", "1"][i], cur + str([380, 520, 2680, 900][i] if cur == "¥" else [55, 69, 310, 120][i])]
        for xx, val in zip(xs, vals):
            c.text(xx, y, fit(c, val, 13, 260), 13, fg, "meta")
        c.rect(px + 56, y + 26, pw - 112, 1, rule)
        y += 36
    lines_at(c, px + 58, y + 20, pick(rng, k, ["团课满四人开班；因天气取消的课程全额退款或改期。十二岁以下须由家长陪同签到。"],
                                       ["Groups run with four or more; lessons cancelled for weather are refunded or moved. "
                                        "Under-12s must be signed in by a parent."]), 13, fg, "meta", pw - 120)
    y += 96
    c.text(px + 58, y, ui(rng, k, ["集合地点"], ["Where to meet"]), 17, fg, "meta", bold=True)
    lines_at(c, px + 58, y + 34, pick(rng, k, ["初级道魔毯下方的橙色旗子处，提前十五分钟到。"],
                                      ["By the orange flags at the foot of the nursery slope, fifteen minutes early."]), 13, fg,
             "meta", pw - 120)
    cx = px + pw + 28
    cw = c.w - cx - 22
    mention = "@" + d[0]
    comments = [(k["asker"], mention + " " + said(rng, k, joined=rng.random() < 0.6), 110, "body",
                 [(d[0], pick(rng, k, ACKS88, EN_ACKS88))]),
                (d[1], pick(rng, k, ["私教价是不是该涨到九百五？", "儿童营的价格先别对外"], ["Should privates go up to £125?",
                                                                        "Keep the camp price internal for now"]),
                 price_y + 100, "meta", []),
                (d[3], pick(rng, k, ["集合地点已和雪场确认", "退款条款财务看过了"], ["Meeting point agreed with the lift company",
                                                                    "Accounts are happy with the refund line"]),
                 price_y + 270, "resolved", [])]
    y = 78
    for who, text, anchor, role, replies in comments:
        y = max(y, anchor - 10)
        lines = wrap(c, text, 13, cw - 28)
        h = 56 + len(lines) * 20 + 56 * len(replies) + (26 if role == "body" else 0)
        c.rect(cx, y, cw, h, (255, 255, 255) if role != "body" else mix((255, 255, 255), accent, 0.06), radius=8,
               outline=accent if role == "body" else rule)
        dot(c, cx + 12, y + 12, 26, rng, who)
        c.text(cx + 46, y + 10, fit(c, who, 13, cw - 140), 13, fg, "sender" if role == "body" else "meta", bold=True)
        c.text(cx + 46, y + 28, when88(rng, k), 11, grey, "time")
        if role == "resolved":
            c.text_right(cx + cw - 12, y + 12, ui(rng, k, ["已解决"], ["Resolved"]), 11, accent, "chrome")
        yy = lines_at(c, cx + 14, y + 48, text, 13, fg if role != "resolved" else grey, "body" if role == "body" else "meta",
                      cw - 28, 1.5)
        if role == "body":
            c.text(cx + 14, yy + 2, ui(rng, k, ["已分配给 {n}"], ["Assigned to {n}"]).format(n=d[0]), 11, accent, "meta")
            yy += 26
        for rwho, rtext in replies:
            c.rect(cx + 14, yy, cw - 28, 1, rule)
            c.text(cx + 14, yy + 8, rwho, 12, fg, "meta", bold=True)
            c.text(cx + 14, yy + 28, fit(c, rtext, 13, cw - 28), 13, fg, "meta")
            yy += 56
        y += h + 16
    return c, k["truth"]


def cx_share_toasts(rng, scale, fonts):
    """A desktop where the marina's booking screen is dimmed under a stack of notifications: a calendar reminder with
    its organiser, the file-sharing app's notice that the asker shared a file with a note carrying the request, a
    chat message from someone else, a mail from a berth-holder."""
    k = content88(rng, SHARE88, SMALL88, SAIL_DEADLINES88)
    c = Canvas(1280, 800, scale, (226, 230, 236), fonts)
    fg, grey = (30, 34, 42), (110, 116, 128)
    accent = rng.choice([(0, 110, 170), (20, 130, 120), (180, 70, 50)])
    d = k["decoys"]
    # the app behind: arrivals and a berth plan
    c.rect(0, 0, c.w, 30, (246, 246, 248))
    c.text(14, 7, ui(rng, k, ["碧澜游艇会 · 泊位预订"], ["Tidewrack Marina · Berthing"]), 12, fg, "chrome", bold=True)
    c.text_right(c.w - 14, 7, ui(rng, k, ["12月16日 周二 09:41"], ["Tue 16 Dec 09:41"]), 12, fg, "time")
    c.rect(20, 46, 760, 700, (255, 255, 255), radius=6)
    c.text(40, 62, ui(rng, k, ["今日到港"], ["Arrivals today"]), 15, fg, "chrome", bold=True)
    heads = ui(rng, k, [["船名", "船长", "泊位", "预计到达"]], [["Vessel", "Skipper", "Berth", "ETA"]])
    boats = pick(rng, k, [["海鸥号", "远行者", "晨雾", "小蓝帆"]], [["Fulmar", "Wayfarer", "Sea Haar", "Blue Peter"]])
    for j, h in enumerate(heads):
        c.text(40 + j * 170, 98, h, 12, grey, "chrome", bold=True)
    for i in range(4):
        yy = 128 + i * 34
        for j, v in enumerate([boats[i], d[(i + 1) % 6] if i != 3 else d[2], "V%02d" % rng.randrange(1, 30),
                               "%02d:%02d" % (rng.randrange(10, 18), rng.choice([0, 15, 30, 45]))]):
            c.text(40 + j * 170, yy, fit(c, v, 13, 160), 13, fg, "meta")
    c.text(40, 272, ui(rng, k, ["泊位图 · V 浮桥"], ["Berth plan · Pontoon V"]), 14, fg, "chrome", bold=True)
    for i in range(12):  # the berth plan, the taken berths darker with their boat
        taken = i % 3 == 0
        c.rect(40 + (i % 6) * 120, 304 + (i // 6) * 150, 100, 130, mix((255, 255, 255), accent, 0.3 if taken else 0.1), radius=4)
        c.text(50 + (i % 6) * 120, 314 + (i // 6) * 150, "V%02d" % (i + 1), 11, grey, "chrome")
        if taken:
            c.text(50 + (i % 6) * 120, 360 + (i // 6) * 150, fit(c, boats[i // 3], 12, 84), 12, fg, "meta")
    c.rect(420, c.h - 46, 440, 40, (250, 250, 252), radius=12)
    for i in range(7):
        c.rect(436 + i * 60, c.h - 40, 28, 28, gen.AVATARS[i], radius=7)
    c.image = Image.blend(c.image, Image.new("RGB", c.image.size, (0, 0, 0)), 0.35)
    c.draw = ImageDraw.Draw(c.image)
    for item in c.drawn:
        item["role"] = "chrome" if item["role"] == "chrome" else "meta"
    # the notifications
    nx, nw = 860, 396
    card, white = (250, 250, 252), (255, 255, 255)
    y = 44

    def head(app, when, colour):
        c.rect(nx + 16, y + 14, 18, 18, colour, radius=4)
        c.text(nx + 42, y + 14, app, 12, grey, "chrome")
        c.text_right(nx + nw - 16, y + 14, when, 11, grey, "time")

    c.rect(nx, y, nw, 96, card, radius=12)
    head(ui(rng, k, ["日历"], ["Calendar"]), ui(rng, k, ["10分钟后"], ["in 10 min"]), (220, 70, 60))
    c.text(nx + 16, y + 42, pick(rng, k, ["冬季保养排期会", "码头安全例会"], ["Winter lift-out planning", "Pontoon safety walk"]),
           14, fg, "meta", bold=True)
    c.text(nx + 16, y + 66, ui(rng, k, ["组织者：{n} · 二楼会议室"], ["Organiser: {n} · Upstairs office"]).format(n=d[0]), 12, grey,
           "meta")
    y += 108
    filename = pick(rng, k, ["开放日素材", "设计需求", "餐厅菜单旧版"], ["Open weekend assets", "Design brief", "Old menu"])
    note = said(rng, k, joined=rng.random() < 0.6)
    lines = wrap(c, note, 13, nw - 56)
    h = 144 + len(lines) * 20
    c.rect(nx, y, nw, h, card, radius=12)
    head(ui(rng, k, ["云盘"], ["Drive"]), ui(rng, k, ["刚刚"], ["now"]), accent)
    shared = ui(rng, k, [" 共享给你"], [" shared a folder with you"])
    c.text(nx + 16, y + 42, k["asker"], 14, fg, "sender", bold=True)
    c.text(nx + 16 + c.width(k["asker"], 14, True), y + 42, fit(c, shared, 14, nw - 40 - c.width(k["asker"], 14, True)), 14, fg,
           "chrome")
    c.rect(nx + 16, y + 68, 16, 12, mix(card, accent, 0.7), radius=2)
    c.text(nx + 40, y + 66, filename, 13, accent, "meta")
    c.rect(nx + 16, y + 92, 3, len(lines) * 20 - 4, mix(card, accent, 0.6))
    yy = y + 92
    for line in lines:
        c.text(nx + 28, yy, line, 13, fg, "body")
        yy += 20
    for j, b in enumerate(ui(rng, k, [["打开", "稍后"]], [["Open", "Later"]])):
        c.rect(nx + 16 + j * 96, yy + 8, 84, 28, accent if j == 0 else white, radius=6, outline=None if j == 0 else (210, 212, 218))
        c.text(nx + 16 + j * 96 + (84 - c.width(b, 13)) / 2, yy + 13, b, 13, white if j == 0 else fg, "chrome")
    y += h + 12
    c.rect(nx, y, nw, 96, card, radius=12)
    head(ui(rng, k, ["消息"], ["Messages"]), ui(rng, k, ["3分钟前"], ["3m ago"]), (60, 170, 90))
    c.text(nx + 16, y + 42, d[1], 14, fg, "meta", bold=True)
    c.text(nx + 16, y + 66, fit(c, pick(rng, k, CHATTER88, EN_CHATTER88), 13, nw - 32), 13, fg, "meta")
    y += 108
    if y + 96 < c.h - 10:
        c.rect(nx, y, nw, 96, card, radius=12)
        head(ui(rng, k, ["邮件"], ["Mail"]), ui(rng, k, ["08:12"], ["8:12"]), (60, 110, 200))
        c.text(nx + 16, y + 42, d[3], 14, fg, "meta", bold=True)
        c.text(nx + 16, y + 66, fit(c, pick(rng, k, ["泊位续约的发票收到了吗？", "下周想把船拖上岸过冬"],
                                            ["Did my berth renewal invoice go through?", "Can we book a winter lift-out?"]),
                                    13, nw - 32), 13, fg, "meta")
    return c, k["truth"]


def cx_staff_noticeboard(rng, scale, fonts):
    """A ski school's staff noticeboard: a pinned snow report from the head of school, posts in cards each with its
    byline, one post by the asker carrying the request (its deadline sometimes in a chip under it) with the first
    comment under it, a lost-property post naming a guest."""
    k = content88(rng, STAFF88, LARGE88, SNOW_DEADLINES88, no_deadline=0.1)
    dark = rng.random() < 0.3
    bg, panel = ((28, 31, 36), (42, 46, 53)) if dark else ((236, 240, 245), (255, 255, 255))
    fg, grey = ((228, 230, 234), (150, 156, 166)) if dark else ((28, 32, 40), (112, 118, 130))
    accent = rng.choice([(30, 120, 200), (200, 60, 70), (40, 150, 120)])
    c = Canvas(1260, 720, scale, bg, fonts)
    d = k["decoys"]
    c.rect(0, 0, c.w, 54, panel)
    c.text(24, 16, ui(rng, k, ["雪狐滑雪学校 · 员工公告栏"], ["Whitecairn Snowsports · Staff board"]), 17, accent, "chrome", bold=True)
    c.text_right(c.w - 24, 18, ui(rng, k, ["公告   排班   课时统计   我的"], ["Posts   Rota   Hours   Me"]), 13, grey, "chrome")
    c.rect(24, 70, c.w - 48, 66, mix(panel, accent, 0.1), radius=8)
    c.text(40, 80, ui(rng, k, ["置顶 · {n}"], ["Pinned · {n}"]).format(n=d[0]), 12, accent, "meta", bold=True)
    c.text(40, 104, fit(c, pick(rng, k, ["今日雪况：新雪12厘米，高级道上午关闭。教练8:15在魔毯旁集合。"],
                                ["Snow report: 12cm fresh overnight, black runs shut till noon. Instructors meet 8:15 by the carpet."]),
                        13, c.w - 100), 13, fg, "meta")
    cw = (c.w - 48 - 2 * 20) / 3
    when = [when88(rng, k) for _ in range(6)]
    lost = pick(rng, k, ["失物招领：{g}（二号团课的家长）的手套落在雪具房了，浅蓝色。",
                         "客人{g}预订的周四私教改到周五上午，谁有空？"],
                ["Lost property: {g} (mum from group 2) left blue gloves in the boot room.",
                 "Guest {g} has moved Thursday's private to Friday am - anyone free?"]).format(g=d[5])
    posts = [[(d[1], ui(rng, k, ["排班更新"], ["Rota change"]),
               pick(rng, k, ["下周二起早班改为7:45到岗，晚场夜滑课取消。", "圣诞周每人至少两个早班，请在排班表里签名。"],
                    ["From next Tuesday early shift starts 7:45; night skiing lessons are off.",
                     "Christmas week: two early shifts each, sign up on the rota."]), "meta"),
              (d[2], ui(rng, k, ["雪具房"], ["Boot room"]), pick(rng, k, SNOW_CHATTER88, EN_SNOW_CHATTER88), "meta"),
              (d[4], ui(rng, k, ["装备"], ["Kit"]), pick(rng, k, ["新头盔到了二十顶，儿童码在左边柜子。"],
                                                           ["Twenty new helmets in; kids' sizes in the left locker."]), "meta")],
             [("ask", None, None, "body")],
             [(d[3], ui(rng, k, ["客人事项"], ["Guests"]), lost, "meta"),
              (d[4], ui(rng, k, ["培训"], ["Training"]), pick(rng, k, ["周日下午考级前的内部培训，在二号道。"],
                                                                   ["Sunday pm: pre-exam clinic on run 2."]), "meta"),
              (d[1], ui(rng, k, ["活动"], ["Social"]), pick(rng, k, ["周五收工后员工聚餐，山脚下的火锅店。"],
                                                            ["Staff night Friday after close, the pub at the bottom of the hill."]),
               "meta")]]
    by = ui(rng, k, ["发布人 "], ["Posted by "])
    for i, col in enumerate(posts):
        x = 24 + i * (cw + 20)
        y = 156
        for who, tag, text, role in col:
            if who == "ask":
                tag = ui(rng, k, ["设计需求"], ["Design request"])
                body = said(rng, k, deadline=not (k["deadline_text"] and rng.random() < 0.5), joined=rng.random() < 0.6)
                chip_due = k["deadline_text"] and k["deadline"] not in body
                lines = wrap(c, body, 14, cw - 32)
                h = 112 + len(lines) * 22 + (34 if chip_due else 0) + 62
                c.rect(x, y, cw, h, panel, radius=8)
                c.rect(x, y, cw, 4, accent)
                chip(c, x + 16, y + 16, tag, 11, (255, 255, 255), accent, "chrome")
                yy = y + 50
                yy = lines_at(c, x + 16, yy, body, 14, fg, "body", cw - 32, 1.55) + 4
                if chip_due:
                    chip(c, x + 16, yy, ui(rng, k, ["截止 "], ["Due "]) + due(k), 11, fg, mix(panel, accent, 0.18), "body")
                    yy += 34
                c.text(x + 16, yy + 4, by, 12, grey, "chrome")
                c.text(x + 16 + c.width(by, 12), yy + 4, k["asker"], 12, fg, "sender", bold=True)
                c.text_right(x + cw - 16, yy + 4, when[i], 11, grey, "time")
                yy += 34
                c.rect(x + 16, yy, cw - 32, 1, mix(panel, fg, 0.12))
                c.text(x + 16, yy + 10, d[0 if rng.random() < 0.5 else 3] + colon88(k), 12, fg, "meta", bold=True)
                c.text(x + 16, yy + 32, fit(c, pick(rng, k, ACKS88, EN_ACKS88), 12, cw - 32), 12, grey, "meta")
                y += h + 16
                continue
            lines = wrap(c, text, 14, cw - 32)
            h = 96 + len(lines) * 22
            c.rect(x, y, cw, h, panel, radius=8)
            chip(c, x + 16, y + 16, tag, 11, fg, mix(panel, fg, 0.1), "chrome")
            yy = lines_at(c, x + 16, y + 50, text, 14, fg, role, cw - 32, 1.55) + 4
            c.text(x + 16, yy + 4, by + who, 12, grey, "meta")
            n = rng.randrange(0, 9)
            c.text_right(x + cw - 16, yy + 4, ui(rng, k, ["%d 条评论"], ["%d comment" if n == 1 else "%d comments"]) % n, 11, grey, "meta")
            y += h + 16
    return c, k["truth"]


LOOKS88 = {name[3:]: f for name, f in globals().items() if name.startswith("cx_")}


if __name__ == "__main__":
    novel.main_of(LOOKS88, "novel88.")
