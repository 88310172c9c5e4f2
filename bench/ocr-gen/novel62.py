#!/usr/bin/python3 -B
"""A sixty-second group of screens, all from a company's HR and internal life
(an onboarding task in the HR system, the employer-branding team's group
chat, the annual party's planning sheet, a training day mail, the staff
newsletter's submissions desk, a careers fair checklist photographed with
notes in pen, a staff awards nomination with the committee's comments, an
office move notice with its replies on a phone), with names, deliverables,
asks, sizes, deadlines, labels and chatter of their own.

These looks and this vocabulary train no model but the requester's and the size and
deadline one, and those only up to its last trained group
(gen.novel_trainable); a later group's score is a check of how far the engine
reads screens it was not fitted to.

  /usr/bin/python3 -B novel62.py --out DIR [--seed novel62] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel62.<look>", held out), so score.py reads the set
unchanged.
"""

import gen
import novel
from draw import Canvas
from novel import chip, dot, due, lines_at, mix, pick, request_text2, wrap
from novel5 import fit, ui
from novel16 import field, pen_text, photographed
from novel17 import HAND
from novel19 import said

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

COMMON62 = "王李张刘陈杨黄赵吴周徐孙马朱胡郭何林高罗"
RARE62 = "阙虞"
GIVEN62 = ["乐颐", "若瑜", "惟一", "雅琪", "国梁", "培源", "荣昌", "淑慧", "艳玲", "兴旺", "润泽", "沐橙", "韵之", "歆然", "昕妤",
           "靖瑶", "丹妮", "彦博", "宏亮", "雨泽", "子睿", "瑾萱"]
EN_FIRST62 = ["Rebecca", "Catherine", "Aileen", "Colleen", "Janine", "Stewart", "Robbie", "Scott", "Kyle", "Blair", "Jamie",
              "Carla", "Tara", "Lynsey", "Shauna", "Donna", "Niall", "Alan", "Graeme", "Alison", "Iain", "Calum", "Finlay",
              "Eleri"]
EN_LAST62 = ["Dalgleish", "Forsyth", "Halliday", "Imrie", "Laidlaw", "Nairn", "Rennie", "Wishart", "Murray"]
PINYIN62 = ["Yang Ruoyu", "Hu Peiyuan", "Luo Yanling", "Ma Guoliang", "Zhu Xinran", "Gao Yanbo"]

# what each look's asker is most likely to want
ONBOARD62 = ([("入职首日欢迎卡片", "欢迎卡片"), ("新人伴手礼盒腰封", "伴手礼"), ("入职百宝书封面", "百宝书")],
             [("day-one welcome postcard", "welcome postcard"), ("starter kit box band", "starter kit"),
              ("new joiner handbook cover", "joiner handbook")])
BRAND62 = ([("雇主品牌招聘主KV", "招聘主KV"), ("校招宣讲会长图", "宣讲会长图"), ("员工故事系列封面", "故事系列")],
           [("employer brand hero visual", "hero visual"), ("meet-the-team carousel", "meet-the-team"),
            ("graduate campaign tile", "graduate campaign")])
PARTY62 = ([("年会拍照打卡墙", "拍照打卡"), ("年会幸运抽奖券", "幸运抽奖"), ("尾牙晚宴节目册", "晚宴节目册"), ("年会桌号牌", "桌号牌")],
           [("selfie wall for the party", "selfie wall"), ("prize draw ticket", "prize draw"),
            ("evening programme card", "evening programme"), ("seating plan easel board", "seating plan easel")])
TRAINING62 = ([("新经理训练营结业证书", "训练营结业"), ("讲师桌签", "讲师桌签"), ("培训日流程单", "流程单")],
              [("course completion certificate", "course completion"), ("trainer desk tent card", "desk tent"),
               ("training day timetable sheet", "timetable sheet")])
NEWSLETTER62 = ([("内刊专栏刊头", "专栏刊头"), ("员工季刊封面", "季刊封面"), ("内刊人物专访配图", "专访配图")],
                [("new masthead for The Weekly Loop", "Weekly Loop"), ("quarterly staff magazine cover", "quarterly"),
                 ("illustration for the people profile", "people profile")])
FAIR62 = ([("双选会展位背景板", "展位背景板"), ("招聘会X型立牌", "X型立牌"), ("岗位介绍折页", "岗位介绍")],
          [("careers fair stand backdrop", "stand backdrop"), ("graduate roles leaflet", "graduate roles"),
           ("printed tablecloth for the stand", "tablecloth")])
AWARDS62 = ([("年度优秀员工荣誉证书", "荣誉证书"), ("水晶奖杯贴片", "奖杯贴片"), ("颁奖典礼获奖名单海报", "获奖名单")],
            [("recognition certificate", "recognition certificate"), ("engraved trophy plaque", "trophy plaque"),
             ("award winners' wall poster", "winners' wall")])
MOVE62 = ([("新办公区导视标识", "导视标识"), ("工位号码牌", "号码牌"), ("搬迁后楼层分布图", "楼层分布")],
          [("set of signs for the new office", "signs for the new office"), ("desk numbering tags", "numbering tags"),
           ("floor-by-floor directory poster", "floor-by-floor")])

ASKS62 = ["{d}想请设计组帮个忙", "人事这边需要一份{d}", "能否请设计老师支援{d}", "{d}这块想交给你们", "拜托设计部出{d}"]
EN_ASKS62 = ["Would the design team be able to take on a {d}?", "HR needs a {d}, can you help?",
             "Hoping to borrow a designer for a {d}", "Might the studio have room for a {d}?", "We'd like to put in for a {d}"]
PRINT_SIZES62 = ([("A4 纵向单页", "A4"), ("216×138毫米", "216mm×138mm"), ("宽2.4米×高2米", "2.4m×2m"), ("105×145mm", "105mm×145mm"),
                  ("A3 横放", "A3"), ("宽86 高205厘米", "86cm×205cm"), ("125×62毫米", "125mm×62mm")],
                 [("A4, portrait, one side", "A4"), ("216 x 138 mm", "216mm×138mm"), ("2.4m x 2m", "2.4m×2m"),
                  ("105 x 145mm", "105mm×145mm"), ("A3 landscape format", "A3"), ("86 x 205 cm", "86cm×205cm")])
SCREEN_SIZES62 = ([("1080×1464", "1080×1464"), ("900×385", "900×385"), ("1242×1662", "1242×1662"), ("1280×684", "1280×684")],
                  [("1080 x 1464", "1080×1464"), ("900 x 385 px", "900×385"), ("1280x684", "1280×684"),
                   ("1242 x 1662", "1242×1662")])
SIZE_FORMS62 = ["规格就定{s}", "成品大概{s}", "大小按{s}来", "按{s}大小出"]
EN_SIZE_FORMS62 = ["finished size roughly {s}", "{s} if at all possible", "the size we need is {s}", "printed up at {s}"]
DEADLINES62 = [("年会彩排那天之前", "年会彩排那天"), ("下周一早上十点", "下周一早上十点"), ("18号午饭前", "18号午饭"), ("元月五日前", "元月五日"),
               ("后天下午下班前", "后天下午下班"), ("本周日夜里", "本周日夜里"), ("12月22日17:30前", "12月22日17:30")]
EN_DEADLINES62 = [("by 9:30am Monday", "9:30am Monday"), ("ahead of the rehearsal on the 23rd", "rehearsal on the 23rd"),
                  ("by midday on the 18th", "midday on the 18th"), ("by 7 January", "7 January"),
                  ("by Weds lunchtime", "Weds lunchtime"), ("by close of play next Thursday", "close of play next Thursday")]
DEADLINE_FORMS62 = ["{t}先交个初稿", "{t}能定稿就最好了", "请在{t}提供", "{t}需要看到成品"]
EN_DEADLINE_FORMS62 = ["needed {t} latest", "{t} would suit us", "final artwork {t} please", "due {t}, if that works"]
CHATTER62 = ["体检预约链接已发邮箱", "社保基数调整通知请查收", "下午两点半消防疏散演练", "工牌补办找行政小窗口", "年假余额可在系统自助查询"]
EN_CHATTER62 = ["Payslips are live on the portal", "Evacuation drill at half two", "Appraisal forms close this Friday",
                "Lost property tray is at reception"]
ACKS62 = ["收到，明天下午给初稿", "好的，我先搜几张参考", "没问题，排进下周了", "可以，文案定稿了发我"]
EN_ACKS62 = ["Happy to, first pass tomorrow", "Booked in for next week", "Sure, send the final copy over",
             "Will do, any colours to steer clear of?"]


def person62(rng, english=False):
    r = rng.random()
    if english and r < 0.75 or not english and r < 0.07:
        first = rng.choice(EN_FIRST62)
        return first + (" " + rng.choice(EN_LAST62) if rng.random() < 0.6 else "")
    if r < 0.17:  # pinyin, or an English first name with a Chinese surname
        return rng.choice(PINYIN62) if rng.random() < 0.5 else rng.choice(EN_FIRST62) + " " + rng.choice("王李张陈周")
    surname = rng.choice(RARE62) if rng.random() < 0.02 else rng.choice(COMMON62)
    return surname + rng.choice(GIVEN62)


def mend62(form, deadline_text):
    """"needed ahead of ... latest" says the bound twice; a span that starts with "ahead" is said plainly."""
    return "due {t}, if that works" if form == "needed {t} latest" and deadline_text.startswith("ahead") else form


WORDS62 = dict(person=person62, asks=(ASKS62, EN_ASKS62), deadlines=(DEADLINES62, EN_DEADLINES62),
               size_forms=(SIZE_FORMS62, EN_SIZE_FORMS62), deadline_forms=(DEADLINE_FORMS62, EN_DEADLINE_FORMS62), mend=mend62)


def content62(rng, deliverables, sizes=PRINT_SIZES62, no_size=0.12, no_deadline=0.1):
    """content() in this group's words with a look's own deliverables and sizes; about one Chinese screen in six is
    mixed."""
    k = novel.content_in(rng, dict(WORDS62, deliverables=deliverables, sizes=sizes), no_size, no_deadline)
    novel.mix_ui(rng, k, EN_FIRST62, EN_LAST62, (1, 4))
    return k


theme62 = novel.theme_of(((24, 25, 29), (36, 38, 44), (226, 228, 232), (144, 148, 158)),
                         ((242, 243, 246), (255, 255, 255), (28, 31, 38), (112, 117, 128)))


def when62(rng, k):
    return ui(rng, k, ["刚刚", "5分钟前", "10:47", "昨天 19:20"], ["just now", "5 min ago", "10:47 AM", "Yesterday 7:20 PM"])


# ---------------------------------------------------------------- looks

def cj_onboard_task(rng, scale, fonts):
    """The HR system's onboarding page of one new hire: the hire's card with manager and buddy, the first-week
    checklist with an owner on each line, and a task drawer open on the design request, its asker in a
    "requested by" row above the assignee and watchers; an activity line under it names the asker again."""
    k = content62(rng, ONBOARD62)
    bg, panel, fg, grey = theme62(rng, 0.25)
    accent = rng.choice([(52, 120, 246), (0, 150, 136), (124, 77, 255)])
    c = Canvas(1280, 800, scale, bg, fonts)
    d = k["decoys"]
    c.rect(0, 0, c.w, 54, panel)
    c.text(22, 16, ui(rng, k, ["人才通 · 入职管理"], ["Peoplewise · Onboarding"]), 17, accent, "chrome", bold=True)
    c.text(280, 19, ui(rng, k, ["员工   入离职   假勤   薪酬   报表"], ["People   Joiners   Leave   Pay   Reports"]), 13, grey, "chrome")
    c.text_right(c.w - 22, 19, d[5], 13, grey, "meta")
    c.rect(20, 72, 300, 300, panel, radius=8)
    dot(c, 40, 92, 56, rng, d[0])
    c.text(110, 96, d[0], 17, fg, "meta", bold=True)
    c.text(110, 124, pick(rng, k, ["薪酬专员", "前端工程师", "区域销售经理"], ["Payroll analyst", "Site engineer", "Account manager"]), 12,
           grey, "meta")
    hire = [(ui(rng, k, ["入职日期"], ["Start date"]), ui(rng, k, ["2027-01-04"], ["4 Jan 2027"])),
            (ui(rng, k, ["直属上级"], ["Manager"]), d[1]), (ui(rng, k, ["入职伙伴"], ["Buddy"]), d[2]),
            (ui(rng, k, ["工号"], ["Employee ID"]), "E%05d" % rng.randrange(10 ** 5)),
            (ui(rng, k, ["办公地点"], ["Office"]), pick(rng, k, ["上海 · 徐汇", "深圳 · 南山"], ["Leeds, Wellington Pl", "Glasgow"]))]
    for i, (label, value) in enumerate(hire):
        field(c, 40, 172 + i * 36, label, value, 13, fg, grey, "meta", 88)
    c.rect(20, 388, 300, 390, panel, radius=8)
    c.text(40, 404, ui(rng, k, ["首周清单  3/7"], ["First week  3/7"]), 14, fg, "chrome", bold=True)
    jobs = ui(rng, k, [["开通邮箱账号", "领取电脑", "签订劳动合同", "安全培训", "工位安排", "入职礼包", "团队午餐"]],
              [["Email account", "Laptop pickup", "Sign contract", "Safety induction", "Desk set-up", "Welcome pack",
                 "Team lunch"]])
    for i, job in enumerate(jobs):
        y = 440 + i * 46
        c.rect(40, y, 16, 16, accent if i < 3 else panel, radius=3, outline=accent)
        c.text(66, y - 1, job, 13, grey if i < 3 else fg, "meta")
        c.text(66, y + 19, (d[3], d[4], d[1], d[3], d[4], k["asker"], d[2])[i], 11, grey, "meta")
    x, w = 340, 560
    c.rect(x, 72, w, 706, panel, radius=8)
    c.text(x + 24, 92, ui(rng, k, ["任务详情"], ["Task"]), 13, grey, "chrome")
    c.text(x + 24, 116, pick(rng, k, ["欢迎物料设计"], ["Welcome materials design"]), 20, fg, "meta", bold=True)
    chip(c, x + 24, 152, ui(rng, k, ["进行中"], ["In progress"]), 12, (255, 255, 255), accent, "chrome")
    rows = [(ui(rng, k, ["申请人"], ["Requested by"]), k["asker"] + ui(rng, k, ["（人力资源部）"], [" · People team"]), "sender"),
            (ui(rng, k, ["处理人"], ["Assignee"]), d[4], "meta"),
            (ui(rng, k, ["关注人"], ["Watchers"]), d[1] + ui(rng, k, ["、"], [", "]) + d[2], "meta"),
            (ui(rng, k, ["关联员工"], ["Linked joiner"]), d[0], "meta")]
    y = 196
    for label, value, role in rows:
        field(c, x + 24, y, label, fit(c, value, 13, w - 160), 13, fg, grey, role, 110)
        y += 34
    c.text(x + 24, y + 10, ui(rng, k, ["需求说明"], ["Details"]), 13, grey, "chrome")
    y = lines_at(c, x + 24, y + 36, request_text2(rng, k, joined=rng.random() < 0.5), 14, fg, "body", w - 48, 1.6) + 22
    c.rect(x + 24, y, w - 48, 1, mix(panel, fg, 0.12))
    c.text(x + 24, y + 16, ui(rng, k, ["动态"], ["Activity"]), 13, grey, "chrome")
    log = [ui(rng, k, ["{a} 创建了任务 · 12月14日"], ["{a} created this task · Dec 14"]).format(a=k["asker"]),
           ui(rng, k, ["{a} 指派给 {b}"], ["{a} assigned it to {b}"]).format(a=d[5], b=d[4])]
    for i, line in enumerate(log):
        c.text(x + 24, y + 44 + i * 26, line, 12, grey, "meta")
    if rng.random() < 0.6:
        c.text(x + 24, y + 96, fit(c, d[4] + ": " + pick(rng, k, ACKS62, EN_ACKS62), 13, w - 48), 13, fg, "meta")
    sx = x + w + 20
    c.rect(sx, 72, c.w - sx - 20, 706, panel, radius=8)
    c.text(sx + 18, 92, ui(rng, k, ["本月入职"], ["Joining this month"]), 14, fg, "chrome", bold=True)
    for i in range(6):
        who = person62(rng, k["english"])
        if who == k["asker"] or who in d:
            continue
        c.text(sx + 18, 130 + i * 54, who, 13, fg, "meta")
        c.text(sx + 18, 150 + i * 54, ui(rng, k, ["1月%d日"], ["Jan %d"]) % rng.randrange(4, 28), 11, grey, "time")
    c.text(sx + 18, 470, ui(rng, k, ["公告"], ["Notices"]), 14, fg, "chrome", bold=True)
    lines_at(c, sx + 18, 500, pick(rng, k, CHATTER62, EN_CHATTER62), 12, grey, "meta", c.w - sx - 56)
    return c, k["truth"]


def cj_talent_chat(rng, scale, fonts):
    """The employer-branding team's channel in a desktop chat app: the member list on the right, posts with the
    name and job title above each, a shared careers-page link, the asker's request @-mentioning the designer in
    the middle of the day's talk, reactions and a reply count under it."""
    k = content62(rng, BRAND62, SCREEN_SIZES62)
    _, th = gen.theme(rng)
    c = Canvas(1240, 800, scale, th["bg"], fonts)
    fg, grey, accent, panel = th["text"], th["grey"], th["accent"], th["panel"]
    d = k["decoys"]
    c.rect(0, 0, 220, c.h, th["side"])
    c.text(18, 20, ui(rng, k, ["星河集团"], ["Northmoor Group"]), 16, th["side_text"], "chrome", bold=True)
    chans = ui(rng, k, [["# 全员通知", "# 雇主品牌", "# 校园招聘", "# 人力小伙伴", "# 摄影素材"]],
               [["# all-staff", "# employer-brand", "# campus-hiring", "# people-team", "# photo-library"]])
    for i, ch in enumerate(chans):
        if i == 1:
            c.rect(8, 66 + i * 32, 204, 28, mix(th["side"], (255, 255, 255), 0.14), radius=5)
        c.text(20, 71 + i * 32, ch, 13, th["side_text"], "chrome", bold=i == 1)
    c.text(20, 260, ui(rng, k, ["私信"], ["Direct messages"]), 12, th["side_text"], "chrome")
    for i, n in enumerate((d[3], d[4])):
        c.text(20, 288 + i * 28, n, 13, th["side_text"], "meta")
    mw = 1240 - 220 - 240
    c.rect(220, 0, mw, 56, th["bar"])
    c.text(244, 17, chans[1], 17, fg, "chrome", bold=True)
    c.text_right(220 + mw - 20, 20, ui(rng, k, ["%d 位成员"], ["%d members"]) % rng.randrange(8, 40), 12, grey, "chrome")
    c.rect(220, 56, mw, 1, th["rule"])
    titles = ui(rng, k, [["招聘经理", "雇主品牌专员", "HRBP", "视觉设计", "校招负责人", "行政专员"]],
                [["Talent acquisition lead", "Employer brand manager", "HR business partner", "Visual designer",
                  "Campus recruiter", "Office manager"]])
    posts = [(d[5], titles[5], pick(rng, k, CHATTER62, EN_CHATTER62)),
             (d[0], titles[4], pick(rng, k, ["宣讲会场地定了，在大学生活动中心二楼", "今年校招简历比去年多了三成"],
                                    ["Campus talk venue is confirmed, Student Union level 2",
                                     "Applications are up by a third on last year"])),
             (d[1], titles[2], pick(rng, k, ["招聘官网已经改好了：careers.xinghe.cn/life", "新的员工照片在素材库里"],
                                    ["Careers page refresh is live: northmoor.jobs/life",
                                     "New staff photos are in the library"])),
             (k["asker"], titles[rng.choice([0, 1])], "@%s " % d[2] + request_text2(rng, k, joined=rng.random() < 0.6)),
             (d[2], titles[3], pick(rng, k, ACKS62, EN_ACKS62))]
    if rng.random() < 0.4:
        posts.pop()
    stamps = ui(rng, k, [["09:05", "09:38", "10:12", "10:26", "10:41"]],
                [["9:05 AM", "9:38 AM", "10:12 AM", "10:26 AM", "10:41 AM"]])
    c.text(220 + mw / 2 - 20, 72, ui(rng, k, ["今天"], ["Today"]), 11, grey, "time")
    y = 100
    for i, (name, title, text) in enumerate(posts):
        mine = name == k["asker"]
        gen.avatar(c, 240, y, 36, rng, name)
        c.text(288, y, name, 14, fg, "sender" if mine else "meta", bold=True)
        c.text(296 + c.width(name, 14, True), y + 2, title, 11, grey, "meta")
        c.text_right(220 + mw - 20, y + 2, stamps[i], 11, grey, "time")
        y = lines_at(c, 288, y + 24, text, 14, fg, "body" if mine else "meta", mw - 100, 1.55) + 6
        if mine:
            x = chip(c, 288, y, ui(rng, k, ["赞 %d"], ["+%d"]) % rng.randrange(1, 6), 11, fg, mix(panel, accent, 0.15), "chrome")
            c.text(x + 6, y + 4, ui(rng, k, ["%d 条回复"], ["%d replies"]) % rng.randrange(2, 6), 11, th["link"], "chrome")
            y += 26
        y += 18
    c.rect(240, c.h - 62, mw - 40, 42, panel, radius=8, outline=th["rule"])
    c.text(254, c.h - 50, ui(rng, k, ["发消息到 {c}"], ["Message {c}"]).format(c=chans[1]), 13, grey, "chrome")
    rx = 220 + mw
    c.rect(rx, 0, 1, c.h, th["rule"])
    c.text(rx + 18, 20, ui(rng, k, ["成员"], ["Members"]), 14, fg, "chrome", bold=True)
    members = [k["asker"], d[0], d[1], d[2], d[3], d[5]]
    rng.shuffle(members)
    for i, n in enumerate(members):
        c.circle(rx + 18, 62 + i * 34, 10, (60, 190, 110) if i % 3 else grey)
        c.text(rx + 36, 58 + i * 34, fit(c, n, 13, 190), 13, fg, "meta")
    return c, k["truth"]


def cj_party_sheet(rng, scale, fonts):
    """The annual party's planning sheet in an online spreadsheet: numbered rows of jobs with who raised each, who
    owns it, a due date and notes; the design row's notes cell holds the request (selected, its text also in the
    formula bar), its raiser in the "raised by" column among the other rows' raisers and owners."""
    k = content62(rng, PARTY62)
    c = Canvas(1300, 780, scale, (255, 255, 255), fonts)
    fg, grey, rule = (32, 33, 36), (95, 99, 104), (218, 220, 224)
    accent = rng.choice([(26, 115, 232), (15, 157, 88), (216, 48, 40)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 44, (249, 251, 253))
    c.text(18, 12, pick(rng, k, ["2027 年会筹备总表", "尾牙晚宴筹备清单"], ["Winter party 2026 - planning", "Year-end party tracker"]),
           16, fg, "chrome", bold=True)
    c.text_right(c.w - 18, 14, ui(rng, k, ["已保存   共享"], ["Saved   Share"]), 13, accent, "chrome")
    c.rect(0, 44, c.w, 30, (241, 243, 244))
    c.text(18, 51, ui(rng, k, ["文件  编辑  查看  插入  格式  数据"], ["File  Edit  View  Insert  Format  Data"]), 12, grey, "chrome")
    c.rect(0, 74, c.w, 30, (255, 255, 255))
    note = request_text2(rng, k, joined=True)
    c.text(14, 81, "fx", 12, grey, "chrome", bold=True)
    c.text(44, 81, fit(c, note, 12, c.w - 60), 12, fg, "meta")
    c.rect(0, 104, c.w, 1, rule)
    heads = ui(rng, k, [["#", "事项", "提出人", "负责人", "截止", "状态", "备注"]],
               [["#", "Job", "Raised by", "Owner", "Due", "Status", "Notes"]])
    xs = [0, 44, 250, 380, 510, 640, 740, c.w]
    c.rect(0, 105, c.w, 28, (248, 249, 250))
    for i, h in enumerate(heads):
        c.text(xs[i] + 8, 111, h, 12, grey, "chrome", bold=True)
    jobs = pick(rng, k, [["场地预订", "餐饮报价", "抽奖奖品采购", "节目彩排", "主持人串词", "员工大巴"]],
                [["Venue booking", "Catering quotes", "Raffle prizes", "Act rehearsals", "Host script", "Staff coaches"]])
    notes = pick(rng, k, [["押金已付", "三家比价中", "预算两万以内", "每周三晚排练", "", "两辆 50 座"]],
                 [["Deposit paid", "Three quotes pending", "Budget 2k", "Wednesdays 6pm", "", "2 x 50-seaters"]])
    stats = ui(rng, k, [["已完成", "进行中", "未开始"]], [["Done", "Doing", "Not started"]])
    rows = [(jobs[i], d[i % 3], d[3 + i % 2], ui(rng, k, ["12/%d"], ["%d Dec"]) % rng.randrange(10, 28), rng.choice(stats),
             notes[i],
             "meta") for i in range(len(jobs))]
    short = pick(rng, k, ["设计：{d}", "{d}设计"], ["Design: {d}", "{d} artwork"]).format(d=k["deliverable"])
    mine = (short, k["asker"], d[5], due(k) or "", stats[2], note, "body")
    at = rng.randrange(2, len(rows))
    rows.insert(at, mine)
    y = 133
    for i, row in enumerate(rows):
        lines = wrap(c, row[5], 12, xs[7] - xs[6] - 16) if row[6] == "body" else [row[5]]
        h = max(30, 10 + len(lines) * 18)
        if row[6] == "body":
            c.rect(xs[6], y, xs[7] - xs[6], h, None, outline=accent)
        c.rect(0, y + h, c.w, 1, rule)
        c.text(xs[0] + 8, y + 7, str(i + 1), 12, grey, "chrome")
        cells = [fit(c, row[0], 12, xs[2] - xs[1] - 14), row[1], row[2], row[3], row[4]]
        roles = ["meta", "sender" if row[6] == "body" else "meta", "meta", "time" if row[6] == "body" else "meta", "chrome"]
        for j, (v, role) in enumerate(zip(cells, roles)):
            c.text(xs[j + 1] + 8, y + 7, fit(c, v, 12, xs[j + 2] - xs[j + 1] - 14), 12, fg, role)
        for j, line in enumerate(lines):
            c.text(xs[6] + 8, y + 7 + j * 18, line, 12, fg, row[6])
        y += h
    for x in xs[1:-1]:
        c.rect(x, 105, 1, y - 105, rule)
    for i in range(len(rows), 18):
        if y + 30 > c.h - 40:
            break
        c.text(8, y + 7, str(i + 1), 12, grey, "chrome")
        c.rect(0, y + 30, c.w, 1, rule)
        y += 30
    c.rect(0, c.h - 36, c.w, 36, (241, 243, 244))
    tabs = ui(rng, k, [["筹备总表", "预算", "节目单", "座位表"]], [["Plan", "Budget", "Acts", "Seating"]])
    for i, t in enumerate(tabs):
        c.text(20 + i * 120, c.h - 26, t, 12, accent if i == 0 else grey, "chrome", bold=i == 0)
    return c, k["truth"]


def cj_training_mail(rng, scale, fonts):
    """A desktop mail client open on a training day mail: the list of other mails on the left, then the header
    (from the asker, or from the training team's shared mailbox on the asker's behalf), to and cc lines full of
    other names, the day's agenda with its trainers, the request to the design team and the asker's signature."""
    k = content62(rng, TRAINING62, no_size=0.2)
    bg, panel, fg, grey = theme62(rng, 0.3)
    accent = rng.choice([(0, 120, 212), (197, 90, 17), (16, 124, 16)])
    c = Canvas(1280, 820, scale, bg, fonts)
    d = k["decoys"]
    c.rect(0, 0, c.w, 48, accent)
    c.text(20, 13, ui(rng, k, ["邮件"], ["Mail"]), 16, (255, 255, 255), "chrome", bold=True)
    c.rect(300, 9, 420, 30, mix(accent, (255, 255, 255), 0.25), radius=4)
    c.text(314, 15, ui(rng, k, ["搜索"], ["Search"]), 13, (255, 255, 255), "chrome")
    c.rect(0, 48, 330, c.h - 48, panel)
    subject = pick(rng, k, ["【培训通知】{t} 新经理训练营物料", "关于{t}领导力培训日的准备"],
                   ["Training day {t}: materials", "Prep for the {t} leadership workshop"])
    subject = subject.format(t=ui(rng, k, ["1月12日"], ["12 Jan"]))
    inbox = [(d[3], pick(rng, k, ["季度绩效校准安排", "下周部门聚餐"], ["Quarterly calibration", "Team social next week"])),
             (k["asker"], subject), (d[4], pick(rng, k, CHATTER62, EN_CHATTER62)),
             (d[5], pick(rng, k, ["回复：会议室预订", "转发：报销流程"], ["RE: room booking", "FW: expenses process"]))]
    for i, (who, subj) in enumerate(inbox):
        y = 64 + i * 76
        if i == 1:
            c.rect(0, y - 8, 330, 72, mix(panel, accent, 0.14))
        c.text(20, y, who, 13, fg, "meta", bold=True)
        c.text(20, y + 22, fit(c, subj, 12, 290), 12, fg, "meta")
        c.text_right(312, y, ui(rng, k, [["10:15", "09:41", "昨天", "周一"]], [["10:15", "09:41", "Yesterday", "Mon"]])[i], 11, grey,
                     "time")
    x, w = 360, c.w - 380
    c.text(x, 66, fit(c, subject, 19, w), 19, fg, "meta", bold=True)
    shared = rng.random() < 0.3
    sender = ui(rng, k, ["培训发展中心"], ["Learning & Development"]) if shared else k["asker"]
    dot(c, x, 106, 40, rng, sender)
    head = "%s <%s>" % (sender, "learning@northmoor.co" if shared else "e%05d@northmoor.co" % rng.randrange(10 ** 5))
    if shared:
        head = ui(rng, k, ["{a} 代表 {s}"], ["{a} on behalf of {s}"]).format(a=k["asker"], s=head)
    c.text(x + 52, 106, fit(c, head, 14, w - 200), 14, fg, "sender", bold=True)
    c.text_right(x + w, 108, ui(rng, k, ["2026/12/15 周二 09:41"], ["Tue 15/12/2026 09:41"]), 12, grey, "time")
    c.text(x + 52, 130, fit(c, ui(rng, k, ["收件人：设计组; {a}"], ["To: Design Studio; {a}"]).format(a=d[0]), 12, w - 60),
           12, grey, "meta")
    c.text(x + 52, 150, fit(c, ui(rng, k, ["抄送：{a}; {b}"], ["Cc: {a}; {b}"]).format(a=d[1], b=d[2]), 12, w - 60),
           12, grey, "meta")
    y = 196
    c.text(x, y, pick(rng, k, ["各位好，", "设计组各位老师好："], ["Hi all,", "Hello Studio team,"]), 14, fg, "meta")
    y = lines_at(c, x, y + 30, pick(rng, k, ["新经理训练营定在1月12日，全天在三楼培训室，安排如下："],
                                    ["The new managers' training day is on 12 January, all day in the Level 3 suite:"]), 14, fg,
                 "meta", w) + 8
    agenda = [("09:00", pick(rng, k, ["开场与破冰", "角色转变"], ["Welcome and warm-up", "From peer to manager"]), d[1]),
              ("10:30", pick(rng, k, ["高效一对一", "绩效沟通"], ["Great one-to-ones", "Feedback that lands"]), d[3]),
              ("14:00", pick(rng, k, ["团队激励", "招聘面试技巧"], ["Motivating a team", "Interviewing well"]), d[0])]
    for t, topic, who in agenda:
        c.text(x + 20, y, t, 13, grey, "meta")
        c.text(x + 90, y, topic, 13, fg, "meta")
        c.text(x + 330, y, ui(rng, k, ["讲师：{n}"], ["Trainer: {n}"]).format(n=who), 13, grey, "meta")
        y += 26
    y = lines_at(c, x, y + 16, request_text2(rng, k, joined=rng.random() < 0.6), 14, fg, "body", w) + 16
    y = lines_at(c, x, y, pick(rng, k, ["有问题随时找我，谢谢！", "辛苦了，多谢。"], ["Any questions, just shout. Thanks!",
                                                                      "Thanks so much."]), 14, fg, "meta", w) + 20
    c.text(x, y, k["asker"], 14, fg, "sender", bold=True)
    c.text(x, y + 24, ui(rng, k, ["人力资源部 · 培训发展"], ["People Team · Learning & Development"]), 12, grey, "meta")
    phone = pick(rng, k, ["+86 21 6%03d %04d"], ["+44 113 4%02d %04d"]) % (rng.randrange(1000), rng.randrange(10 ** 4))
    c.text(x, y + 44, phone, 12, grey, "meta")
    return c, k["truth"]


def cj_submit_desk(rng, scale, fonts):
    """The staff newsletter's submissions desk in a web tool: the coming edition's submissions in a table (title,
    contributor, section, status), one selected, and its detail pane with the contributor's byline, the editor
    assigned, and an artwork note where the contributor asks for the design work."""
    k = content62(rng, NEWSLETTER62)
    bg, panel, fg, grey = theme62(rng, 0.4)
    accent = rng.choice([(232, 80, 91), (46, 125, 200), (30, 150, 110)])
    rule = mix(panel, fg, 0.12)
    c = Canvas(1280, 800, scale, bg, fonts)
    d = k["decoys"]
    c.rect(0, 0, c.w, 56, panel)
    c.text(22, 17, pick(rng, k, ["《星河人》编辑部", "《同行》内刊投稿台"], ["The Weekly Loop · Newsroom", "Inside Northmoor · Desk"]), 17,
           fg, "chrome", bold=True)
    c.text_right(c.w - 22, 20, ui(rng, k, ["第 %d 期 · 1月刊"], ["Edition %d · January"]) % rng.randrange(40, 120),
                 13, grey, "chrome")
    c.rect(20, 72, 700, 706, panel, radius=8)
    c.text(40, 90, ui(rng, k, ["本期投稿（%d）"], ["Submissions (%d)"]) % rng.randrange(9, 20), 15, fg, "chrome", bold=True)
    heads = ui(rng, k, [["标题", "投稿人", "栏目", "状态"]], [["Title", "Contributor", "Section", "Status"]])
    xs = [40, 320, 470, 600]
    for xx, h in zip(xs, heads):
        c.text(xx, 128, h, 12, grey, "chrome")
    sections = ui(rng, k, [["人物", "部门巡礼", "公益", "生活"]], [["People", "Team tour", "Giving", "Life"]])
    titles = pick(rng, k, [["仓库里的马拉松跑者", "财务部的一天", "冬季献血活动回顾", "我的第一个项目", "食堂新窗口测评", "十年老员工说"]],
                  [["The runner in our warehouse", "A day in Finance", "Winter blood drive", "My first project",
                    "Canteen's new counter, rated", "Ten years on"]])
    stats = ui(rng, k, [["已排版", "待审", "退回修改"]], [["Laid out", "In review", "Returned"]])
    rows = [(titles[i], d[i % 5 + 1], sections[i % 4], rng.choice(stats)) for i in range(6)]
    pick_at = rng.randrange(1, 6)
    rows[pick_at] = (rows[pick_at][0], k["asker"], rows[pick_at][2], stats[1])
    for i, row in enumerate(rows):
        y = 160 + i * 48
        if i == pick_at:
            c.rect(24, y - 12, 692, 44, mix(panel, accent, 0.16))
        c.rect(40, y + 32, 660, 1, rule)
        for j, (xx, v) in enumerate(zip(xs, row)):
            c.text(xx, y, fit(c, v, 13, (xs + [700])[j + 1] - xx - 12), 13, fg, "meta")
    c.text(40, 470, ui(rng, k, ["截稿提醒"], ["Copy deadline"]), 13, fg, "chrome", bold=True)
    lines_at(c, 40, 496, pick(rng, k, ["1月刊文字稿 12月28日截止，图片另算。"], ["Words for January close on 28 Dec; pictures after."]),
             12, grey, "meta", 640)
    px, pw = 740, c.w - 760
    c.rect(px, 72, pw, 706, panel, radius=8)
    title = rows[pick_at][0]
    y = lines_at(c, px + 22, 92, title, 18, fg, "meta", pw - 44, 1.4, bold=True) + 6
    c.text(px + 22, y, ui(rng, k, ["作者 {a} · {t}"], ["By {a} · {t}"]).format(a=k["asker"], t=when62(rng, k)), 12, grey, "sender")
    y += 34
    for label, value in ((ui(rng, k, ["责任编辑"], ["Editor"]), d[0]), (ui(rng, k, ["栏目"], ["Section"]), rows[pick_at][2]),
                         (ui(rng, k, ["字数"], ["Words"]), str(rng.randrange(600, 2400)))):
        field(c, px + 22, y, label, value, 13, fg, grey, "meta", 90)
        y += 30
    c.rect(px + 22, y + 8, pw - 44, 1, rule)
    c.text(px + 22, y + 22, ui(rng, k, ["配图需求"], ["Artwork note"]), 13, accent, "chrome", bold=True)
    y = lines_at(c, px + 22, y + 48, request_text2(rng, k, joined=rng.random() < 0.5), 14, fg, "body", pw - 44, 1.6) + 16
    c.text(px + 22, y, ui(rng, k, ["编辑批注"], ["Editor's note"]), 13, grey, "chrome")
    lines_at(c, px + 22, y + 26, d[0] + ": " + pick(rng, k, ["标题再短一点，图片要授权", "排在第4页"],
                                                   ["Headline could be shorter; photos need consent", "Slotting it on page 4"]),
             13, fg, "meta", pw - 44)
    c.rect(px + 22, 722, 110, 36, accent, radius=6)
    c.text(px + 40, 731, ui(rng, k, ["通过"], ["Approve"]), 13, (255, 255, 255), "chrome", bold=True)
    return c, k["truth"]


def cj_fair_checklist(rng, scale, fonts):
    """A careers fair stand checklist printed from the HR team's sheet and photographed: items, quantities, who
    brings each and a tick column filled in by pen; under the printed "extra requests" line the request is written
    in pen and signed in the "raised by" box; the sheet's preparer and checker are printed at the foot."""
    k = content62(rng, FAIR62, no_size=0.15)
    paper = (240, 238, 231)
    c = Canvas(900, 1060, scale, paper, fonts)
    ink = (34, 34, 38)
    pen = rng.choice([(24, 44, 128), (28, 28, 32), (120, 30, 40)])
    d = k["decoys"]
    title = pick(rng, k, ["2027届秋季双选会 · 展位物料清单", "春季校园招聘会 展位准备表"], ["CAREERS FAIR STAND CHECKLIST", "GRADUATE FAIR - STAND KIT"])
    c.text((c.w - c.width(title, 22, True)) / 2, 60, title, 22, ink, "meta", bold=True)
    c.text(60, 108, pick(rng, k, ["地点：理工大学体育馆 B12 展位", "地点：会展中心 3 号馆 C07"],
                         ["Venue: University Sports Hall, stand B12", "Venue: Exhibition Centre Hall 3, C07"]), 13, ink, "meta")
    c.text_right(c.w - 60, 108, ui(rng, k, ["日期：2027.03.%02d"], ["Date: %02d/03/2027"]) % rng.randrange(1, 29), 13, ink, "time")
    cols = [(60, ui(rng, k, ["物料"], ["Item"])), (400, ui(rng, k, ["数量"], ["Qty"])), (490, ui(rng, k, ["带货人"], ["Brought by"])),
            (700, ui(rng, k, ["确认"], ["OK"]))]
    items = pick(rng, k, [["易拉宝", "宣传单页", "企业介绍视频U盘", "简历收集箱", "纪念品帆布袋", "展桌桌布", "延长线插板"]],
                 [["Pull-up banners", "Flyers", "Company film on USB", "CV box", "Tote bag giveaways", "Table cover",
                   "Extension lead"]])
    x1, y = c.w - 60, 140
    c.rect(60, y, x1 - 60, 34, mix(paper, ink, 0.08), outline=ink)
    for x, label in cols:
        c.text(x + 10, y + 9, label, 14, ink, "meta", bold=True)
    y += 34
    counts = [2, 500, 1, 1, 300, 2, 3]
    for i, item in enumerate(items):
        c.rect(60, y, x1 - 60, 44, None, outline=ink)
        for x, _ in cols[1:]:
            c.rect(x, y, 1, 44, ink)
        c.text(70, y + 12, item, 14, ink, "meta")
        c.text(410, y + 12, str(counts[i]), 14, ink, "meta")
        pen_text(c, HAND, 500, y + 10, d[i % 4], 17 if c.width(d[i % 4], 17) < 180 else 13, pen, "meta")
        if rng.random() < 0.7:
            pen_text(c, HAND, 730, y + 8, "✓", 20, pen, "chrome")
        y += 44
    y += 30
    c.text(60, y, ui(rng, k, ["补充需求："], ["Extra requests:"]), 15, ink, "meta", bold=True)
    lines = wrap(c, request_text2(rng, k, joined=rng.random() < 0.5), 19, x1 - 100)
    for i in range(max(4, len(lines))):
        c.rect(60, y + 60 + i * 40, x1 - 60, 1, mix(paper, ink, 0.4))
    for i, line in enumerate(lines):
        pen_text(c, HAND, 70, y + 30 + i * 40, line, 19, pen, "body")
    y += 60 + max(4, len(lines)) * 40 + 16
    c.text(60, y, ui(rng, k, ["提出人："], ["Raised by:"]), 14, ink, "meta")
    c.rect(170, y + 24, 220, 1, ink)
    pen_text(c, HAND, 180, y - 6, k["asker"], 20, pen, "sender")
    c.text(460, y, ui(rng, k, ["部门："], ["Team:"]), 14, ink, "meta")
    pen_text(c, HAND, 530, y - 6, pick(rng, k, ["招聘组", "人力资源"], ["Talent", "HR"]), 20, pen, "meta")
    y += 70
    c.text(60, y, ui(rng, k, ["制表：{a}      审核：{b}"], ["Prepared by: {a}      Checked by: {b}"]).format(a=d[4], b=d[5]), 13,
           ink, "meta")
    c.text(60, y + 30, ui(rng, k, ["撤展后物料统一交回人力资源部前台。"], ["Return all kit to People Team reception after the fair."]),
           12, ink, "meta")
    photographed(c, rng)
    return c, k["truth"]


def cj_award_nomination(rng, scale, fonts):
    """A staff awards tool: the nominations of one category in a list (nominee, nominated by), one open with its
    nominee, nominator and citation, and the awards committee's comments under it, where the committee lead asks
    the designer for the awards artwork between the other members' votes."""
    k = content62(rng, AWARDS62)
    bg, panel, fg, grey = theme62(rng, 0.3)
    accent = rng.choice([(200, 140, 20), (150, 60, 170), (20, 130, 160)])
    rule = mix(panel, fg, 0.12)
    c = Canvas(1260, 820, scale, bg, fonts)
    d = k["decoys"]
    c.rect(0, 0, c.w, 54, panel)
    c.text(22, 16, ui(rng, k, ["闪光奖 · 年度评选"], ["Shine Awards 2026"]), 17, accent, "chrome", bold=True)
    c.text_right(c.w - 22, 19, ui(rng, k, ["评审委员会"], ["Judging panel"]), 13, grey, "chrome")
    category = pick(rng, k, ["最佳新人奖", "客户至上奖", "幕后英雄奖"], ["Rising Star", "Customer Champion", "Unsung Hero"])
    c.rect(20, 70, 340, 730, panel, radius=8)
    c.text(38, 88, category, 15, fg, "chrome", bold=True)
    c.text(38, 114, ui(rng, k, ["提名 %d · 截止 12月20日"], ["%d nominations · closes 20 Dec"]) % rng.randrange(6, 25), 12, grey,
           "chrome")
    others = [p for p in (person62(rng, k["english"]) for _ in range(12)) if p != k["asker"]]
    nominees = [(d[0], d[1])] + list(zip(others[:5], others[5:10]))
    for i, (who, by) in enumerate(nominees):
        y = 150 + i * 64
        if i == 0:
            c.rect(24, y - 8, 332, 58, mix(panel, accent, 0.15), radius=6)
        c.text(38, y, who, 14, fg, "meta", bold=True)
        c.text(38, y + 22, ui(rng, k, ["提名人 {n}"], ["Nominated by {n}"]).format(n=by), 12, grey, "meta")
    x, w = 380, c.w - 400
    c.rect(x, 70, w, 730, panel, radius=8)
    dot(c, x + 24, 92, 52, rng, d[0])
    c.text(x + 90, 94, d[0], 20, fg, "meta", bold=True)
    c.text(x + 90, 124, category + " · " + pick(rng, k, ["客服中心", "供应链"], ["Customer Care", "Supply Chain"]), 12, grey, "meta")
    field(c, x + 24, 166, ui(rng, k, ["提名人"], ["Nominated by"]), d[1], 13, fg, grey, "meta", 110)
    field(c, x + 24, 196, ui(rng, k, ["提交时间"], ["Submitted"]), ui(rng, k, ["12月9日 16:20"], ["9 Dec, 4:20 PM"]), 13, fg, grey,
          "time", 110)
    c.text(x + 24, 236, ui(rng, k, ["提名理由"], ["Citation"]), 13, grey, "chrome")
    y = lines_at(c, x + 24, 262, pick(rng, k, ["入职不到一年，主动接手最难的客户，季度满意度第一，还带了两个新人。"],
                                      ["In under a year they took on our toughest accounts, topped the quarter's satisfaction "
                                       "scores and still found time to mentor two new starters."]), 14, fg, "meta", w - 48) + 20
    c.rect(x + 24, y, w - 48, 1, rule)
    c.text(x + 24, y + 16, ui(rng, k, ["评委意见 (%d)"], ["Panel comments (%d)"]) % 3, 14, fg, "chrome", bold=True)
    y += 52
    posts = [(d[2], ui(rng, k, ["评委"], ["Panel"]), pick(rng, k, ["支持，理由很充分", "投一票"], ["Strong yes from me", "+1, deserved"])),
             (k["asker"], ui(rng, k, ["评委会召集人"], ["Panel lead"]),
              "@%s " % d[3] + request_text2(rng, k, joined=rng.random() < 0.6)),
             (d[4], ui(rng, k, ["评委"], ["Panel"]), pick(rng, k, ["同意，另外颁奖词我来写", "赞成"], ["Agree, I'll draft the citation",
                                                                                "Seconded"]))]
    rng.shuffle(posts)
    stamps = ui(rng, k, [["昨天 18:02", "今天 09:15", "10:40"]], [["Yesterday 6:02 PM", "9:15 AM", "10:40 AM"]])
    for name, role_label, text in posts:
        mine = name == k["asker"]
        dot(c, x + 24, y, 32, rng, name)
        c.text(x + 66, y, name, 13, fg, "sender" if mine else "meta", bold=True)
        chip(c, x + 72 + c.width(name, 13, True), y - 3, role_label, 10, fg, mix(panel, accent, 0.2), "chrome")
        c.text_right(x + w - 24, y, stamps.pop(0), 11, grey, "time")
        y = lines_at(c, x + 66, y + 24, text, 13, fg, "body" if mine else "meta", w - 100, 1.55) + 18
    c.rect(x + 24, 744, w - 48, 38, mix(panel, fg, 0.05), radius=6)
    c.text(x + 38, 754, ui(rng, k, ["写下你的意见…"], ["Add a comment…"]), 13, grey, "chrome")
    return c, k["truth"]


def cj_move_notice(rng, scale, fonts):
    """An office move notice in the company app on a phone: the notice with its author and department under the
    title, the move's dates and floors, read counts, then the replies as "name: text" lines. The design request is
    either the notice's last paragraph (its author asks) or a reply from someone in admin."""
    in_notice = rng.random() < 0.5
    k = content62(rng, MOVE62)
    _, th = gen.theme(rng)
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey, panel = th["text"], th["grey"], th["panel"]
    d = k["decoys"]
    author = k["asker"] if in_notice else d[0]
    gen.status_bar(c, th, rng)
    gen.title_bar(c, th, rng, 28, ui(rng, k, ["公告详情"], ["Announcement"]))
    title = pick(rng, k, ["关于总部搬迁至新大楼的通知", "办公室搬迁安排（请全员阅读）"],
                 ["Office move: what happens when", "We're moving - please read"])
    body = pick(rng, k, ["各位同事：公司将于12月26日（周六）搬至滨江中心18–19层。请在24日下班前打包好个人物品，纸箱到前台领取。",
                         "大家好，新办公室1月4日启用，周五下午IT统一拆装电脑，请提前备份资料。"],
                ["Hi everyone, we move to floors 18-19 of Riverside Exchange on Saturday 26 Dec. Please pack personal things "
                 "by Thursday evening; crates are at reception.",
                 "Hello all, the new office opens on 4 Jan. IT will move computers on Friday afternoon, so back up your files."])
    ask = pick(rng, k, ["另外，", "设计部："], ["Also, ", "Design team: "]) + request_text2(rng, k) if in_notice else ""
    rows = len(wrap(c, body, 14, c.w - 36)) + len(wrap(c, ask, 14, c.w - 36))
    tall = len(wrap(c, title, 18, c.w - 36)) * 18 * 1.4 + rows * 14 * 1.55
    c.rect(0, 82, c.w, tall + 120, panel)
    y = lines_at(c, 18, 96, title, 18, fg, "meta", c.w - 36, 1.4, bold=True) + 6
    c.text(18, y, "%s · %s" % (author, ui(rng, k, ["行政部"], ["Facilities"])), 12, grey, "sender" if in_notice else "meta")
    c.text_right(c.w - 18, y, ui(rng, k, ["12月14日"], ["14 Dec"]), 12, grey, "time")
    y += 30
    for text, role in ((body, "meta"), (ask, "body")):
        y = lines_at(c, 18, y, text, 14, fg, role, c.w - 36, 1.55) + 10
    c.text(18, y, ui(rng, k, ["已读 %d  ·  未读 %d"], ["Read by %d  ·  %d unread"]) % (rng.randrange(80, 300), rng.randrange(3, 40)),
           12, grey, "chrome")
    y += 56
    c.text(18, y, ui(rng, k, ["回复 %d"], ["Replies %d"]) % rng.randrange(4, 20), 13, fg, "chrome", bold=True)
    y += 30
    replies = [(d[1], pick(rng, k, ["停车位也跟着换吗？", "储物柜钥匙交给谁？"], ["Do parking spaces change too?",
                                                                "Who do we give locker keys to?"])),
               (d[0] if in_notice else d[2], pick(rng, k, ["会另发通知", "交给前台就行"],
                                                  ["Separate note coming", "Hand them to reception"])),
               (d[3], pick(rng, k, ["新楼有食堂吗", "收到"], ["Is there a canteen in the new place?", "Cheers, noted"])),
               (d[5], pick(rng, k, ["新工位表什么时候出？", "打印机也一起搬吗"], ["When does the new seating plan come out?",
                                                                  "Are the printers coming with us?"])),
               (d[1], pick(rng, k, ["辛苦行政的同事了", "周六需要志愿者帮忙吗？"], ["Thanks for organising this",
                                                                    "Need volunteers on Saturday?"]))]
    if not in_notice:
        replies.insert(rng.randrange(1, 3), (k["asker"], "@%s " % d[4] + request_text2(rng, k)))
    for name, text in replies:
        if y > c.h - 80:
            break
        mine = name == k["asker"] and not in_notice
        y = said(c, 18, y, name + ": ", text, 13, fg, th["link"], "body" if mine else "meta", c.w - 36) + 14
    c.rect(0, c.h - 52, c.w, 52, th["bar"])
    c.rect(14, c.h - 44, c.w - 90, 36, panel, radius=6)
    c.text(26, c.h - 35, ui(rng, k, ["写回复…"], ["Write a reply…"]), 13, grey, "chrome")
    c.text_right(c.w - 16, c.h - 35, ui(rng, k, ["发送"], ["Send"]), 14, grey, "chrome")
    return c, k["truth"]


LOOKS62 = {name[3:]: f for name, f in globals().items() if name.startswith("cj_")}


if __name__ == "__main__":
    novel.main_of(LOOKS62, "novel62.")
