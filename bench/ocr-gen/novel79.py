#!/usr/bin/python3 -B
"""A seventy-ninth group of screens, all from recruitment agencies, job boards
and staffing firms (a consultants' team channel, a client's mail to the
agency about its graduate scheme, a job description in an online document
with its comment column, a sheet of vacancy artwork with one row open, a
staffing system's job order record, a job board's freelance listing with its
proposals, a printed interview-day schedule photographed with a sticky note
on it, a direct chat on a phone with a notification dropping in), with names,
deliverables, asks, sizes, deadlines, labels and chatter of their own.

These looks and this vocabulary train no model but the requester's and the
size and deadline one, and those only up to its last trained group
(gen.novel_trainable); a later group's score is a check of how far the engine
reads screens it was not fitted to.

  /usr/bin/python3 -B novel79.py --out DIR [--seed novel79] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel79.<look>", held out), so score.py reads the set
unchanged.
"""

import gen
import novel
from draw import Canvas
from novel import bubble, chip, dot, due, lines_at, mix, pick, request_text2, wrap
from novel5 import fit, ui
from novel16 import field, pen_text, photographed

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

COMMON79 = "王李张刘陈杨黄赵吴周徐孙马朱胡郭何林高罗"
RARE79 = "郯鄂"
GIVEN79 = ["聘婷", "嘉穗", "韫玉", "绍庭", "蔚岚", "秉钧", "翊辰", "昭楠", "语棠", "峻熙", "允中", "钦若", "徽音", "立恒"]
EN_FIRST79 = ["Iestyn", "Cadfael", "Siwan", "Tegwen", "Meinir", "Ifor", "Aneirin", "Berwyn", "Demelza", "Ysella", "Jenifer"]
EN_LAST79 = ["Chenoweth", "Nancarrow", "Tregenza", "Carlyon", "Rosewarne", "Pengelly", "Hocking", "Kitto", "Bolitho", "Angove",
             "Roskilly", "Bracegirdle", "Shufflebottom", "Wrigglesworth"]
PINYIN79 = ["Zhou Yunzhong", "Lin Qinruo", "Gao Shaoting", "He Weilan", "Sun Junxi", "Luo Bingjun"]

# what each look's asker is most likely to want
CHANNEL79 = ([("招聘会展位易拉宝", "展位易拉宝"), ("员工内推海报", "员工内推"), ("雇主品牌九宫格", "雇主品牌九宫格")],
             [("careers fair stand banner", "fair stand banner"), ("refer-a-friend poster", "refer-a-friend"),
              ("employer brand carousel", "brand carousel")])
CLIENT79 = ([("校园宣讲会背景板", "宣讲会背景板"), ("管培生项目单页", "管培生项目"), ("雇主开放日请柬", "开放日请柬")],
            [("campus talk backdrop", "talk backdrop"), ("graduate scheme flyer", "scheme flyer"),
             ("assessment centre invitation", "assessment centre")])
JD79 = ([("岗位卡片图", "岗位卡片"), ("职位详情页横幅", "职位详情页横幅"), ("急招朋友圈配图", "急招朋友圈")],
        [("vacancy tile for socials", "vacancy tile"), ("job advert header image", "advert header"),
         ("we're-hiring story frame", "story frame")])
SHEET79 = ([("招聘专区通栏", "专区通栏"), ("急聘横幅广告", "急聘横幅"), ("岗位合集长图", "岗位合集")],
           [("job board display advert", "display advert"), ("urgent hiring leaderboard", "leaderboard"),
            ("featured roles roundup graphic", "roles roundup")])
ORDER79 = ([("外派员工上岗证", "上岗证"), ("驻场招聘台卡", "驻场招聘台卡"), ("入职指引卡", "入职指引")],
           [("temp worker site pass", "site pass"), ("on-site hiring desk card", "desk card"),
            ("first-day induction card", "induction card")])
GIG79 = ([("猎头业务介绍折页", "业务介绍折页"), ("候选人欢迎手册封面", "欢迎手册"), ("顾问个人名片", "顾问个人名片")],
         [("executive search brochure", "executive search"), ("candidate onboarding booklet cover", "onboarding booklet"),
          ("consultant desk card", "consultant desk card")])
PAPER79 = ([("面试日导引立牌", "导引立牌"), ("候选人等候区海报", "等候区海报"), ("测评室门贴", "测评室门贴")],
           [("interview day sign set", "day sign set"), ("candidate lounge poster", "candidate lounge"),
            ("assessment room door placard", "door placard")])
REPORT79 = ([("年度薪酬报告封面", "薪酬报告"), ("人才市场洞察信息图", "市场洞察"), ("热招职位月报配图", "职位月报")],
            [("salary guide cover", "salary guide"), ("talent market infographic", "market infographic"),
             ("hot jobs bulletin graphic", "hot jobs bulletin")])

ASKS79 = ["麻烦设计这边出一版{d}", "想约你做个{d}", "客户点名要个{d}，能帮忙做吗", "{d}这边急需，拜托了"]
EN_ASKS79 = ["Could you turn round a {d}?", "Can I book you in for a {d}?", "Hoping you can mock up a {d}",
             "The client has asked us for a {d}"]
# banners and backdrops are measured large, cards and passes small, brochures and reports in pages, adverts in pixels
LARGE79 = ([("82×205厘米", "82cm×205cm"), ("宽3.4米 高2.2米", "3.4m×2.2m"), ("A1 纵向", "A1"), ("1.25×1.9米", "1.25m×1.9m")],
           [("82 x 205 cm", "82cm×205cm"), ("3.4m wide by 2.2m high", "3.4m×2.2m"), ("A1, upright portrait", "A1")])
SMALL79 = ([("89×57毫米", "89mm×57mm"), ("A6 正反双面", "A6"), ("98×210mm", "98mm×210mm"), ("9.2×5.6cm", "9.2cm×5.6cm")],
           [("89 x 57 mm", "89mm×57mm"), ("A6, two-sided", "A6"), ("98 by 210mm", "98mm×210mm")])
PAGE79 = ([("A4 三折 六个面", "A4"), ("212×288毫米", "212mm×288mm"), ("A5 胶装 24页", "A5")],
          [("A4, three panels", "A4"), ("212 x 288 mm", "212mm×288mm"), ("A5, 24pp", "A5")])
SCREEN79 = ([("1242×1680", "1242×1680"), ("970*250", "970×250"), ("1080×1472", "1080×1472"), ("728×90", "728×90")],
            [("970 x 250 px", "970×250"), ("1242x1680", "1242×1680"), ("728 x 90", "728×90")])
SIZE_FORMS79 = ["设计尺寸按{s}来", "画面尺寸定为{s}", "成稿规格{s}"]
EN_SIZE_FORMS79 = ["artwork needs to be {s}", "please work to {s}", "the format is {s}"]
DEADLINES79 = [("周四宣讲会之前", "周四宣讲会"), ("下月3号招聘会前", "下月3号招聘会"), ("本周五下午四点半前", "本周五下午四点半"),
               ("客户周一开会前", "客户周一开会"), ("12月19日中午前", "12月19日中午"), ("春招启动前", "春招启动")]
EN_DEADLINES79 = [("before the careers fair on the 14th", "careers fair on the 14th"),
                  ("by the Wednesday pitch meeting", "Wednesday pitch meeting"), ("by 11am on Friday", "11am on Friday"),
                  ("before the graduate intake opens", "graduate intake opens"), ("by Jan 12th", "Jan 12th")]
DEADLINE_FORMS79 = ["{t}要出终稿", "麻烦{t}交稿给我", "{t}得发客户过目"]
EN_DEADLINE_FORMS79 = ["it has to land {t}", "ideally signed off {t}", "{t} works best for the client"]
CHATTER79 = ["今天上午两个候选人爽约了", "背调报告已经发邮箱了", "那个offer审批还卡在财务", "周三的人才盘点改到下午",
             "新来的顾问下周一入职"]
EN_CHATTER79 = ["Two no-shows this morning", "Reference checks are back", "Temp hours need approving by five",
                "The retained search is signed"]
ACKS79 = ["收到，先给你出个线稿", "可以，logo源文件发我一下", "这周排得开，没问题", "行，我对一下客户的VI"]
EN_ACKS79 = ["Sure, I'll slot it in tomorrow", "Send over their brand pack", "Can do, two drafts by Thursday",
             "Fine by me, I'll start on it"]


person79 = novel.person_of(EN_FIRST79, EN_LAST79, PINYIN79, ["Lu", "Shen", "Qin"], RARE79, COMMON79, GIVEN79, rare_share=0.02)


WORDS79 = dict(person=person79, asks=(ASKS79, EN_ASKS79), deadlines=(DEADLINES79, EN_DEADLINES79),
               size_forms=(SIZE_FORMS79, EN_SIZE_FORMS79), deadline_forms=(DEADLINE_FORMS79, EN_DEADLINE_FORMS79), mend=novel.as_written)


content79 = novel.content_of(WORDS79, EN_FIRST79, EN_LAST79)


def when79(rng, k):
    return ui(rng, k, ["刚刚", "7分钟前", "10:42", "昨天 18:05"], ["just now", "7 min ago", "10:42 AM", "Yesterday 6:05 PM"])


# ---------------------------------------------------------------- looks
def cx_desk_channel(rng, scale, fonts):
    """A recruitment agency's team channel on the desktop: the workspace's channels down the left, the desk's
    messages each under its sender's name and time, the asker's message @-mentioning the studio's designer (who is
    the one signed in), a folded thread under it, the channel's members listed on the right."""
    k = content79(rng, CHANNEL79, rng.choice([LARGE79, SCREEN79]))
    dark = rng.random() < 0.3
    bg, side = ((27, 29, 33), (17, 18, 21)) if dark else ((255, 255, 255), rng.choice([(52, 36, 70), (24, 52, 78)]))
    fg, grey = ((222, 224, 228), (140, 144, 152)) if dark else ((29, 28, 33), (110, 108, 116))
    accent = rng.choice([(18, 100, 163), (0, 122, 90), (190, 80, 40)])
    c = Canvas(1280, 800, scale, bg, fonts)
    d = k["decoys"]
    light, dim = (236, 234, 240), (176, 172, 186)
    c.rect(0, 0, 240, c.h, side)
    c.text(18, 18, ui(rng, k, ["才汇人力 · 工作台"], ["Keystone Talent"]), 16, light, "chrome", bold=True)
    channels = ui(rng, k, [["# 北区顾问组", "# 客户交付", "# 候选人库", "# 市场与设计", "# 闲聊"]],
                  [["# north-desk", "# client-delivery", "# talent-pool", "# marketing-studio", "# random"]])
    for i, ch in enumerate(channels):
        if i == 0:
            c.rect(8, 56 + i * 30, 224, 28, mix(side, (255, 255, 255), 0.18), radius=6)
        c.text(22, 61 + i * 30, ch, 13, light if i == 0 else dim, "chrome", bold=i == 0)
    c.text(22, 226, ui(rng, k, ["私信"], ["Direct messages"]), 12, dim, "chrome")
    for i, n in enumerate([d[4], d[1]]):
        c.circle(22, 256 + i * 28, 10, (60, 180, 110))
        c.text(40, 252 + i * 28, fit(c, n, 13, 186), 13, dim, "meta")
    c.rect(0, c.h - 56, 240, 56, mix(side, (0, 0, 0), 0.25))
    dot(c, 16, c.h - 46, 34, rng, d[2])
    c.text(60, c.h - 46, fit(c, d[2], 13, 170), 13, light, "meta", bold=True)
    c.text(60, c.h - 26, ui(rng, k, ["设计 · 在线"], ["Studio · active"]), 11, dim, "chrome")
    x0, x1 = 264, 1010
    c.text(x0, 18, channels[0], 17, fg, "chrome", bold=True)
    c.text(x0, 44, ui(rng, k, ["北区 IT 与财务岗位的日常推进"], ["Day-to-day for the north desk: IT and finance roles"]), 12, grey, "chrome")
    c.rect(240, 70, c.w - 240, 1, mix(bg, fg, 0.12))
    cand = pick(rng, k, ["{n} 二面过了，客户说下周谈薪", "{n} 的背调还差一家前雇主", "客户想加面一轮 {n}"],
                ["{n} passed the second interview, offer talk next week", "Still waiting on one referee for {n}",
                 "Client wants a third round with {n}"]).format(n=d[5])
    ask = "@%s %s" % (d[2], request_text2(rng, k, joined=rng.random() < 0.6))
    msgs = [(d[0], cand, "meta", False), (d[1], pick(rng, k, CHATTER79, EN_CHATTER79), "meta", False),
            (k["asker"], ask, "body", True), (d[3], pick(rng, k, ["周五拜访客户谁跟我一起？", "月度业绩表更新了，看下自己那行"],
                                                             ["Who's coming to the client visit on Friday?",
                                                              "Monthly billings sheet is updated"]), "meta", False)]
    y = 90
    c.text_right(x1, y, ui(rng, k, ["今天"], ["Today"]), 11, grey, "time")
    y += 16
    for name, text, role, thread in msgs:
        dot(c, x0, y + 2, 38, rng, name)
        c.text(x0 + 52, y, name, 14, fg, "sender" if role == "body" else "meta", bold=True)
        c.text(x0 + 60 + c.width(name, 14, True), y + 2, when79(rng, k), 11, grey, "time")
        y = lines_at(c, x0 + 52, y + 24, text, 14, fg, role, x1 - x0 - 60, 1.55) + 4
        if thread:
            dot(c, x0 + 52, y + 2, 20, rng, d[2])
            replies = ui(rng, k, ["%d 条回复"], ["%d replies"]) % rng.randrange(2, 5)
            c.text(x0 + 80, y + 4, replies, 12, accent, "chrome", bold=True)
            c.text(x0 + 92 + c.width(replies, 12, True), y + 4, ui(rng, k, ["最后回复 {n}"], ["last reply from {n}"]).format(n=d[2]), 12, grey, "meta")
            y += 30
        y += 18
    c.rect(x0, c.h - 72, x1 - x0, 48, bg, radius=8, outline=mix(bg, fg, 0.25))
    c.text(x0 + 14, c.h - 57, ui(rng, k, ["发消息到 {c}"], ["Message {c}"]).format(c=channels[0]), 13, grey, "chrome")
    px = x1 + 20
    c.rect(x1 + 10, 70, 1, c.h - 70, mix(bg, fg, 0.12))
    members = [d[0], d[1], d[2], d[3], k["asker"], d[4]]
    rng.shuffle(members)
    c.text(px, 90, ui(rng, k, ["成员 · %d"], ["Members · %d"]) % (len(members) + rng.randrange(3, 9)), 13, fg, "chrome", bold=True)
    for i, n in enumerate(members):
        dot(c, px, 122 + i * 34, 24, rng, n)
        c.text(px + 34, 125 + i * 34, fit(c, n, 12, c.w - px - 44), 12, fg, "meta")
    return c, k["truth"]


def cx_client_mail(rng, scale, fonts):
    """A mail client open on a client's mail to the agency about its graduate scheme: the asker in the From row,
    the account manager in To and two colleagues in Cc, the request in the body, the asker's signature, and the
    account manager's earlier mail quoted underneath with its shortlist of candidates."""
    k = content79(rng, CLIENT79, rng.choice([LARGE79, PAGE79, SMALL79]))
    c = Canvas(1280, 720, scale, (255, 255, 255), fonts)
    fg, grey = (32, 33, 38), (112, 115, 124)
    accent = rng.choice([(0, 95, 184), (196, 60, 40), (20, 120, 100)])
    d = k["decoys"]
    c.rect(0, 0, 190, c.h, (243, 244, 247))
    c.text(20, 20, ui(rng, k, ["邮件"], ["Mail"]), 17, fg, "chrome", bold=True)
    for i, f in enumerate(ui(rng, k, [["收件箱", "客户", "候选人", "已发送", "归档"]], [["Inbox", "Clients", "Candidates", "Sent", "Archive"]])):
        if i == 0:
            c.rect(8, 60, 174, 28, mix((243, 244, 247), accent, 0.15), radius=4)
        c.text(22, 65 + i * 34, f, 13, fg, "chrome", bold=i == 0)
    lx, lw = 190, 320
    c.rect(lx, 0, 1, c.h, (224, 226, 230))
    subject = pick(rng, k, ["春季校招宣讲：物料需求", "管培生项目宣传物料"], ["Graduate scheme: print for the spring tour",
                                                               "Campus talks - design bits"])
    rows = [(k["asker"], subject, True), (d[3], pick(rng, k, ["周报：本周到面 9 人"], ["Weekly: 9 interviews booked"]), False),
            (ui(rng, k, ["职汇周刊"], ["Talent Weekly"]), pick(rng, k, ["本周行业薪酬动态"], ["Pay trends this week"]), False),
            (d[4], pick(rng, k, ["回复：面试时间确认"], ["Re: interview slot"]), False)]
    for i, (who, subj, sel) in enumerate(rows):
        y = 16 + i * 78
        if sel:
            c.rect(lx + 1, y - 8, lw - 1, 74, mix((255, 255, 255), accent, 0.1))
        c.text(lx + 16, y, fit(c, who, 13, lw - 100), 13, fg, "meta", bold=True)
        c.text_right(lx + lw - 14, y + 1, ui(rng, k, [["周二", "周一", "12/05"]], [["Tue", "Mon", "5 Dec"]])[i % 3] if i else "09:12", 11,
                     grey, "time")
        c.text(lx + 16, y + 22, fit(c, subj, 12, lw - 32), 12, fg, "meta")
        c.text(lx + 16, y + 42, fit(c, pick(rng, k, CHATTER79, EN_CHATTER79), 11, lw - 32), 11, grey, "meta")
    x = lx + lw + 30
    w = c.w - x - 30
    c.rect(lx + lw, 0, 1, c.h, (224, 226, 230))
    c.text(x, 22, subject, 19, fg, "meta", bold=True)
    domain = pick(rng, k, ["hefeng-group.cn"], ["harwellfoods.com"])
    dot(c, x, 62, 40, rng, k["asker"])
    c.text(x + 52, 62, k["asker"], 14, fg, "sender", bold=True)
    c.text(x + 58 + c.width(k["asker"], 14, True), 63, "<hr@%s>" % domain, 12, grey, "meta")
    c.text_right(c.w - 30, 63, ui(rng, k, ["12月9日 周二 09:12"], ["Tue 9 Dec, 09:12"]), 12, grey, "time")
    c.text(x + 52, 84, ui(rng, k, ["收件人：{a}"], ["To: {a}"]).format(a=d[0]), 12, grey, "meta")
    c.text(x + 52, 102, ui(rng, k, ["抄送：{b}；{c}"], ["Cc: {b}; {c}"]).format(b=d[1], c=d[2]), 12, grey, "meta")
    chip(c, x, 130, pick(rng, k, ["宣讲日程.xlsx · 38 KB"], ["campus-dates.xlsx · 38 KB"]), 11, fg, (238, 240, 244), "chrome")
    y = 172
    c.text(x, y, pick(rng, k, ["{n}，你好：", "{n}："], ["Hi {n},", "Dear {n},"]).format(n=d[0]), 14, fg, "meta")
    y = lines_at(c, x, y + 30, pick(rng, k, ["今年我们在华东跑五所学校，日程在附件里。", "上次的校招海报内部反馈很好，这次继续找你们。"],
                                   ["We're visiting five campuses this spring; dates attached.",
                                    "The feedback on last year's campus poster was great, so back to you."]), 14, fg, "meta", w) + 8
    y = lines_at(c, x, y, request_text2(rng, k, joined=rng.random() < 0.5), 14, fg, "body", w, 1.6) + 8
    y = lines_at(c, x, y, pick(rng, k, ["logo 和主色用我们新版 VI，谢谢！", "有问题直接打我电话。"],
                               ["Please use our new brand colours. Thanks!", "Call me if anything's unclear."]), 14, fg, "meta", w) + 16
    c.text(x, y, k["asker"], 14, fg, "sender", bold=True)
    c.text(x, y + 22, pick(rng, k, ["校园招聘负责人 · 禾丰食品"], ["Early Careers Lead, Harwell Foods"]), 12, grey, "meta")
    c.text(x, y + 40, "+86 21 %04d %04d" % (rng.randrange(10 ** 4), rng.randrange(10 ** 4)) if not k["english"]
           else "+44 161 %03d %04d" % (rng.randrange(10 ** 3), rng.randrange(10 ** 4)), 12, grey, "meta")
    y += 78
    c.text(x, y, ui(rng, k, ["在 12月5日 周五，{n} 写道："], ["On Fri 5 Dec, {n} wrote:"]).format(n=d[0]), 12, grey, "meta")
    y += 24
    quoted = pick(rng, k, ["附上本周的短名单：{a}、{b}，两位都可以下周面试。", "{a} 已接受 offer，{b} 还在考虑。"],
                  ["Shortlist for this week attached: {a} and {b}, both free next week.",
                   "{a} has accepted; {b} is still thinking it over."]).format(a=d[5], b=d[3])
    top = y
    y = lines_at(c, x + 14, y, quoted, 13, grey, "meta", w - 20, 1.6)
    y = lines_at(c, x + 14, y, pick(rng, k, ["有需要随时说。"], ["Let me know if you need anything else."]), 13, grey, "meta", w - 20)
    c.rect(x, top - 2, 3, y - top, (200, 204, 212))
    return c, k["truth"]


def cx_jd_comments(rng, scale, fonts):
    """A job description in an online document shared with the studio: who shared it and who last edited it in
    the bar, the role's duties and requirements on the page, and the comment column beside it; the asker's comment
    on the title @-mentions the designer and carries the request, a reply under it, a colleague's comment on the
    salary line below."""
    k = content79(rng, JD79, rng.choice([SCREEN79, SMALL79]))
    dark = rng.random() < 0.2
    bg, page = ((32, 33, 36), (44, 45, 49)) if dark else ((241, 242, 245), (255, 255, 255))
    fg, grey = ((226, 227, 230), (150, 152, 158)) if dark else ((32, 33, 36), (112, 114, 120))
    accent = rng.choice([(26, 115, 232), (208, 110, 30), (60, 140, 80)])
    mark = (120, 100, 30) if dark else (255, 236, 160)
    c = Canvas(1280, 860, scale, bg, fonts)
    d = k["decoys"]
    c.rect(0, 0, c.w, 58, page)
    jobs = pick(rng, k, [[("高级财务分析师（驻场）", ["负责月度结账与合并报表", "配合审计，整理底稿", "搭建成本分析模型"],
                           ["本科及以上，财务相关专业", "三年以上相关经验", "熟练使用 Excel 与 ERP"]),
                          ("区域销售经理", ["开拓华南区域经销商", "制定季度销售计划", "维护重点客户关系"],
                           ["五年以上快消销售经验", "能适应经常出差", "有团队管理经验优先"]),
                          ("Java 开发工程师（外包）", ["参与订单系统的开发与维护", "编写单元测试与接口文档", "配合测试排查线上问题"],
                           ["计算机相关专业本科", "熟悉 Spring Boot 与 MySQL", "能接受驻场办公"])]],
                        [[("Senior Payroll Officer (12-month contract)", ["Run the monthly payroll for 900 staff",
                                                                       "Handle starters, leavers and changes",
                                                                       "Answer pay queries from employees"],
                           ["Payroll qualification or equivalent", "Three years in a similar role", "Confident with spreadsheets"]),
                          ("Warehouse Shift Lead (temp-to-perm)", ["Lead a team of 20 pickers on nights", "Hit the shift's pick rates",
                                                                   "Keep the floor safe and tidy"],
                           ["Warehouse experience, ideally as a lead", "Counterbalance licence a plus", "Happy to work nights"]),
                          ("Field Sales Manager", ["Grow accounts across the south west", "Plan the quarter's targets",
                                                   "Look after the key customers"],
                           ["Five years in field sales", "Full driving licence", "Team management a plus"])]])
    role, duties, needs = rng.choice(jobs)
    c.text(20, 10, "JD · " + role, 16, fg, "chrome", bold=True)
    c.text(20, 34, ui(rng, k, ["{a} 共享给你 · 最近编辑：{b}"], ["{a} shared this with you · Last edit by {b}"]).format(a=d[0], b=d[1]),
           11, grey, "meta")
    chip(c, c.w - 110, 16, ui(rng, k, ["共享"], ["Share"]), 13, (255, 255, 255), accent, "chrome")
    px, pw = 90, 740
    c.rect(px, 78, pw, c.h - 78, page)
    x = px + 60
    title_y = 120
    c.rect(x - 4, title_y - 4, c.width(role, 24, True) + 8, 38, mark)
    c.text(x, title_y, role, 24, fg, "meta", bold=True)
    info = ui(rng, k, ["客户：{c}  |  汇报对象：{n}  |  地点：{p}"], ["Client: {c}  |  Reports to: {n}  |  Based: {p}"])
    c.text(x, 170, fit(c, info.format(c=pick(rng, k, ["恒远物流", "启明软件"], ["Pellow Logistics", "Carrick Foods"]), n=d[5],
                                      p=pick(rng, k, ["苏州", "深圳"], ["Truro", "Leeds"])), 13, pw - 120), 13, grey, "meta")
    y = 214
    for head, items in ((ui(rng, k, ["岗位职责"], ["What you'll do"]), duties), (ui(rng, k, ["任职要求"], ["What you'll need"]), needs)):
        c.text(x, y, head, 16, fg, "meta", bold=True)
        y += 32
        for n, item in enumerate(items):
            c.text(x, y, "%d. %s" % (n + 1, item), 14, fg, "meta")
            y += 26
        y += 16
    pay = ui(rng, k, ["薪资范围：月薪 18–25K，13 薪"], ["Salary: £34,000–£38,000 plus overtime"])
    pay_y = y
    c.rect(x - 4, y - 4, c.width(pay, 14) + 8, 28, mark)
    c.text(x, y, pay, 14, fg, "meta")
    y += 44
    c.text(x, y, ui(rng, k, ["投递方式"], ["How to apply"]), 16, fg, "meta", bold=True)
    c.text(x, y + 32, pick(rng, k, ["简历发送至招聘顾问邮箱，注明岗位名称。"], ["Send your CV to the consultant, quoting the role title."]),
           14, fg, "meta")
    cx0, cw = px + pw + 24, c.w - px - pw - 44
    # the asker's comment, on the title
    text = "@%s %s" % (d[2], request_text2(rng, k, joined=rng.random() < 0.6))
    lines = wrap(c, text, 13, cw - 28)
    h = 76 + len(lines) * 20 + 58
    top = title_y - 10
    c.rect(cx0, top, cw, h, page, radius=8, outline=accent)
    dot(c, cx0 + 12, top + 12, 28, rng, k["asker"])
    c.text(cx0 + 48, top + 10, fit(c, k["asker"], 13, cw - 60), 13, fg, "sender", bold=True)
    c.text(cx0 + 48, top + 30, when79(rng, k), 11, grey, "time")
    yy = lines_at(c, cx0 + 14, top + 52, text, 13, fg, "body", cw - 28, 1.55) + 8
    c.rect(cx0 + 14, yy, cw - 28, 1, mix(page, fg, 0.12))
    c.text(cx0 + 14, yy + 10, fit(c, d[2], 12, cw - 28), 12, fg, "meta", bold=True)
    c.text(cx0 + 14, yy + 30, fit(c, pick(rng, k, ACKS79, EN_ACKS79), 12, cw - 28), 12, fg, "meta")
    # a colleague's comment on the salary line
    top2 = max(pay_y - 10, top + h + 16)
    c.rect(cx0, top2, cw, 100, page, radius=8, outline=mix(page, fg, 0.15))
    dot(c, cx0 + 12, top2 + 12, 28, rng, d[3])
    c.text(cx0 + 48, top2 + 10, fit(c, d[3], 13, cw - 60), 13, fg, "meta", bold=True)
    c.text(cx0 + 48, top2 + 30, when79(rng, k), 11, grey, "time")
    lines_at(c, cx0 + 14, top2 + 54, pick(rng, k, ["上限要和客户再确认一下", "这里写税前还是税后？"],
                                          ["Need the client to confirm the top of the band", "Is that before or after bonus?"]),
             13, fg, "meta", cw - 28)
    return c, k["truth"]


def cx_vacancy_sheet(rng, scale, fonts):
    """A staffing firm's sheet of job board artwork, one vacancy a row: the live rows reuse templates, the selected
    row is the new request, its ask in the formula bar and its cell, its size and deadline in their columns and the
    asker in the "Requested by" column; the neighbouring rows' requesters and designers stand beside it."""
    k = content79(rng, SHEET79, rng.choice([SCREEN79, LARGE79]), no_size=0.1, no_deadline=0.1)
    c = Canvas(1340, 700, scale, (255, 255, 255), fonts)
    fg, grey, rule = (32, 33, 36), (100, 104, 112), (218, 220, 224)
    accent = rng.choice([(16, 124, 65), (26, 115, 232), (180, 90, 20)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 44, accent)
    c.text(16, 12, ui(rng, k, ["招聘广告物料排期.xlsx"], ["Job board artwork tracker.xlsx"]), 15, (255, 255, 255), "chrome", bold=True)
    c.text_right(c.w - 16, 14, ui(rng, k, ["{n} 正在查看"], ["{n} is viewing"]).format(n=d[5]), 12, (235, 240, 236), "meta")
    c.text(16, 54, ui(rng, k, ["文件  开始  插入  公式  数据  审阅"], ["File  Home  Insert  Formulas  Data  Review"]), 12, grey, "chrome")
    heads = ui(rng, k, [["岗位", "客户", "投放渠道", "需求说明", "尺寸", "截止", "提交人", "设计", "状态"]],
               [["Role", "Client", "Board", "Brief", "Size", "Due", "Requested by", "Designer", "Status"]])
    widths = [140, 110, 100, 270, 110, 140, 180, 110, 90]
    x0, y0, rh = 44, 124, 34
    col = 3
    target = rng.randrange(2, 6)
    ask = k["ask"]
    c.rect(0, 74, c.w, 28, (248, 249, 250))
    c.text(12, 80, "%s%d" % ("ABCDEFGHI"[col], target + 2), 12, fg, "chrome")
    c.text(64, 79, "fx", 13, grey, "chrome")
    c.text(96, 80, fit(c, ask, 13, c.w - 120), 13, fg, "meta")
    c.rect(0, y0 - 22, c.w, rh + 22, (241, 243, 244))
    c.text(12, y0 + 10, "1", 11, grey, "chrome")
    x = x0
    for i, (h, w) in enumerate(zip(heads, widths)):
        c.text(x + w / 2 - 4, y0 - 19, "ABCDEFGHI"[i], 11, grey, "chrome")
        c.text(x + 6, y0 + 9, h, 12, fg, "chrome", bold=True)
        x += w
    roles = pick(rng, k, [["仓储主管", "注册会计师", "前台接待", "Java 工程师", "叉车司机", "护理员", "客服专员"]],
                 [["Warehouse supervisor", "Payroll clerk", "Receptionist", "Java developer", "Forklift driver", "Care assistant",
                   "Call centre agent"]])
    clients = pick(rng, k, [["恒远物流", "启明软件", "南湖医院", "佳禾超市"]], [["Pellow Logistics", "Carrick Foods", "St Austell NHS",
                                                                      "Trewin Retail"]])
    boards = ui(rng, k, [["职联网", "猎英", "校园站", "朋友圈"]], [["JobHarbour", "Hireline", "CampusWorks", "LinkedUp"]])
    reuse = pick(rng, k, [["沿用上期模板", "只换文案", "同上", "已投放"]], [["Reuse last template", "Copy swap only", "As above",
                                                                  "Already live"]])
    sizes = ["728×90", "300×250", "1080×1080", "970×250"]
    dates = ui(rng, k, [["12/02", "12/04", "12/08", "12/10"]], [["2 Dec", "4 Dec", "8 Dec", "10 Dec"]])
    states = ui(rng, k, [["已上线", "已完成"]], [["Live", "Done"]])
    people = iter([d[0], d[1], d[3], d[4], d[0], d[3], d[1]])
    for r in range(7):
        y = y0 + rh * (r + 1)
        c.text(12, y + 10, str(r + 2), 11, grey, "chrome")
        if r == target:
            c.rect(x0, y, sum(widths), rh, mix((255, 255, 255), accent, 0.1))
            row = [roles[r], clients[r % 4], boards[r % 4], fit(c, ask, 13, widths[3] - 12), k["size_text"] or "",
                   due(k) or "", k["asker"], "", ui(rng, k, ["待设计"], ["New"])]
            roles_of = ["meta", "meta", "meta", "body", "body", "body", "sender", "meta", "chrome"]
        else:
            row = [roles[r], clients[r % 4], boards[r % 4], reuse[r % 4], rng.choice(sizes), dates[r % 4], next(people),
                   rng.choice([d[2], d[5]]), states[r % 2]]
            roles_of = ["meta"] * 9
        x = x0
        for i, (v, w) in enumerate(zip(row, widths)):
            c.rect(x, y, w, rh, None, outline=rule)
            if v:
                c.text(x + 6, y + 9, fit(c, v, 13, w - 12), 13, fg, roles_of[i])
            x += w
    sel = x0 + sum(widths[:col])
    c.rect(sel, y0 + rh * (target + 1), widths[col], rh, None, outline=accent)
    c.rect(sel + 1, y0 + rh * (target + 1) + 1, widths[col] - 2, rh - 2, None, outline=accent)
    c.rect(0, c.h - 34, c.w, 34, (241, 243, 244))
    for i, tab in enumerate(ui(rng, k, [["本月", "上月", "模板库"]], [["This month", "Last month", "Templates"]])):
        c.text(20 + i * 110, c.h - 25, tab, 12, fg if i == 0 else grey, "chrome", bold=i == 0)
    return c, k["truth"]


def cx_joborder_record(rng, scale, fonts):
    """A staffing system's job order record: the order's fields (client contact, account owner, recruiter), a
    design request attached to it as label and value rows ("Requested by", "Assigned to", size, needed by, notes),
    the order's activity feed by other staff on the right, the signed-in user in the top bar."""
    k = content79(rng, ORDER79, SMALL79, no_size=0.12)
    c = Canvas(1300, 740, scale, (242, 244, 247), fonts)
    fg, grey = (30, 34, 40), (108, 114, 124)
    accent = rng.choice([(0, 112, 210), (112, 60, 170), (0, 130, 120)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 52, (30, 38, 52))
    c.text(22, 15, ui(rng, k, ["聚才派遣 · 业务系统"], ["Rostrum Staffing"]), 16, (255, 255, 255), "chrome", bold=True)
    c.text(240, 17, ui(rng, k, ["订单    候选人    客户    排班    报表"], ["Orders    Candidates    Clients    Shifts    Reports"]), 13,
           (190, 198, 212), "chrome")
    c.text_right(c.w - 22, 17, fit(c, d[5], 13, 200), 13, (255, 255, 255), "meta")
    ref = "JO-%05d" % rng.randrange(10 ** 5)
    c.text(30, 70, ui(rng, k, ["职位订单 / "], ["Job orders / "]) + ref, 12, grey, "chrome")
    title = pick(rng, k, ["仓储分拣员 × 40（旺季）", "商场促销员 × 12", "酒店宴会服务员 × 25"],
                 ["Seasonal pickers × 40", "Event stewards × 18", "Banqueting staff × 25"])
    c.text(30, 92, title, 22, fg, "meta", bold=True)
    chip(c, 30 + c.width(title, 22, True) + 16, 96, ui(rng, k, ["招聘中"], ["Open"]), 12, (255, 255, 255), accent, "chrome")
    lx, lw = 30, 800
    c.rect(lx, 140, lw, 190, (255, 255, 255), radius=6)
    c.text(lx + 20, 154, ui(rng, k, ["订单信息"], ["Order details"]), 14, fg, "chrome", bold=True)
    info = [(ui(rng, k, ["客户"], ["Client"]), pick(rng, k, ["佳禾超市配送中心", "南湖会展中心"], ["Trewin Retail DC", "Kernow Events"])),
            (ui(rng, k, ["客户联系人"], ["Client contact"]), d[0]), (ui(rng, k, ["客户经理"], ["Account owner"]), d[1]),
            (ui(rng, k, ["招聘顾问"], ["Recruiter"]), d[2]), (ui(rng, k, ["时薪"], ["Pay rate"]), ui(rng, k, ["¥26/小时"], ["£12.60/hr"])),
            (ui(rng, k, ["开始日期"], ["Start date"]), ui(rng, k, ["2026-01-05"], ["5 Jan 2026"]))]
    for i, (label, value) in enumerate(info):
        field(c, lx + 20 + (i % 2) * 390, 190 + (i // 2) * 40, label, fit(c, value, 13, 240), 13, fg, grey, "meta", 110)
    top = 350
    c.rect(lx, top, lw, 370, (255, 255, 255), radius=6)
    c.rect(lx, top, 4, 370, accent)
    c.text(lx + 20, top + 16, ui(rng, k, ["设计物料申请"], ["Design request"]), 14, fg, "chrome", bold=True)
    c.text_right(lx + lw - 20, top + 18, "DR-%04d" % rng.randrange(10 ** 4), 12, grey, "meta")
    rows = [(ui(rng, k, ["申请人"], ["Requested by"]), k["asker"], "sender"),
            (ui(rng, k, ["处理人"], ["Assigned to"]), d[3], "meta")]
    if rng.random() < 0.4:
        rows.reverse()
    rows += [(ui(rng, k, ["尺寸"], ["Size"]), k["size_text"] or "—", "body" if k["size_text"] else "chrome"),
             (ui(rng, k, ["需要日期"], ["Needed by"]), due(k) or ui(rng, k, ["未填"], ["not set"]), "body" if due(k) else "chrome")]
    for i, (label, value, role) in enumerate(rows):
        c.text(lx + 20, top + 58 + i * 44, label, 13, grey, "chrome")
        c.rect(lx + 150, top + 50 + i * 44, lw - 180, 32, (249, 250, 251), radius=4, outline=(218, 222, 228))
        c.text(lx + 162, top + 58 + i * 44, fit(c, value, 13, lw - 210), 13, fg, role)
    y = top + 58 + 4 * 44
    c.text(lx + 20, y, ui(rng, k, ["说明"], ["Notes"]), 13, grey, "chrome")
    c.rect(lx + 150, y - 8, lw - 180, 110, (249, 250, 251), radius=4, outline=(218, 222, 228))
    note = k["ask"] + ("" if k["ask"].endswith("?") else pick(rng, k, ["。"], ["."])) + \
        pick(rng, k, ["现场对接人是{n}。", "背面印紧急联系电话。"], [" {n} is the contact on site.", " Emergency number on the back."]).format(n=d[0])
    lines_at(c, lx + 162, y, note, 13, fg, "body", lw - 210, 1.6)
    rx = lx + lw + 24
    rw = c.w - rx - 30
    c.rect(rx, 140, rw, 580, (255, 255, 255), radius=6)
    c.text(rx + 18, 154, ui(rng, k, ["动态"], ["Activity"]), 14, fg, "chrome", bold=True)
    feed = [(d[2], pick(rng, k, ["推荐了候选人 {n}"], ["put forward {n}"]).format(n=d[4])),
            (d[1], pick(rng, k, ["把状态改为 招聘中"], ["set the status to Open"])),
            (d[3], pick(rng, k, ["被指派了设计申请"], ["was assigned the design request"])),
            (d[4], pick(rng, k, ["确认了首个班次"], ["confirmed a first shift"]))]
    y = 192
    for who, what in feed:
        dot(c, rx + 18, y, 28, rng, who)
        yy = lines_at(c, rx + 56, y + 2, "%s %s" % (who, what), 12, fg, "meta", rw - 74, 1.5)
        c.text(rx + 56, yy + 2, when79(rng, k), 11, grey, "time")
        y = yy + 36
    return c, k["truth"]


def cx_gig_listing(rng, scale, fonts):
    """A job board's freelance section open on a listing: the listing's title, a byline "Posted by" the asker with
    the agency's name, the budget and the brief, then the proposals from designers (one @-mentions a past client),
    the agency card and similar listings by others at the side, the signed-in freelancer in the top bar."""
    k = content79(rng, GIG79, rng.choice([PAGE79, SMALL79]))
    c = Canvas(1240, 800, scale, (246, 246, 243), fonts)
    fg, grey = (28, 30, 34), (112, 114, 120)
    accent = rng.choice([(20, 160, 110), (230, 90, 50), (60, 90, 200)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 56, (255, 255, 255))
    c.text(24, 15, ui(rng, k, ["零工帮 · 设计兼职"], ["Gigwell · Freelance"]), 18, accent, "chrome", bold=True)
    c.text(250, 19, ui(rng, k, ["找需求    我的投标    消息"], ["Find work    My proposals    Messages"]), 13, grey, "chrome")
    dot(c, c.w - 54, 12, 32, rng, d[4])
    c.text_right(c.w - 64, 19, fit(c, d[4], 13, 200), 13, fg, "meta")
    x, w = 30, 800
    agency = pick(rng, k, ["鼎石猎头", "远见人才顾问"], ["Carn Brea Search", "Penwith Recruitment"])
    title = ui(rng, k, ["设计需求：{d}"], ["Design wanted: {d}"]).format(d=k["deliverable"])
    brief = request_text2(rng, k, joined=rng.random() < 0.5)
    extra = pick(rng, k, ["品牌手册和文字稿中标后发。", "请附两件相关作品。"],
                 ["Brand guide and copy go to whoever we pick.", "Please include two relevant samples."])
    h = 20 + len(wrap(c, title, 21, w - 48)) * 21 * 1.4 + 14 + 34 + 44 + 30 + len(wrap(c, brief, 14, w - 48)) * 14 * 1.6 + 8 \
        + len(wrap(c, extra, 14, w - 48)) * 14 * 1.5 + 12 + 44
    c.rect(x, 76, w, h, (255, 255, 255), radius=8)
    y = lines_at(c, x + 24, 96, title, 21, fg, "meta", w - 48, 1.4, bold=True) + 14
    by = ui(rng, k, ["发布人 "], ["Posted by "])
    c.text(x + 24, y, by, 13, grey, "chrome")
    bx = x + 24 + c.width(by, 13)
    c.text(bx, y, k["asker"], 13, accent, "sender", bold=True)
    c.text(bx + c.width(k["asker"], 13, True) + 8, y, "· %s · %s" % (agency, when79(rng, k)), 13, grey, "meta")
    y += 34
    xx = x + 24
    for t in ui(rng, k, [["预算 ¥800–1500", "固定价", "远程"]], [["Budget £250–400", "Fixed price", "Remote"]]):
        xx = chip(c, xx, y, t, 12, fg, (238, 240, 236), "chrome")
    y += 44
    c.text(x + 24, y, ui(rng, k, ["需求描述"], ["About the job"]), 15, fg, "chrome", bold=True)
    y = lines_at(c, x + 24, y + 30, brief, 14, fg, "body", w - 48, 1.6) + 8
    y = lines_at(c, x + 24, y, extra, 14, fg, "meta", w - 48) + 12
    xx = x + 24
    for t in ui(rng, k, [["平面设计", "印刷品", "排版"]], [["Graphic design", "Print", "Layout"]]):
        xx = chip(c, xx, y, t, 12, accent, mix((255, 255, 255), accent, 0.12), "chrome")
    y = 76 + h + 24
    c.text(x, y, ui(rng, k, ["投标 (%d)"], ["Proposals (%d)"]) % rng.randrange(4, 15), 15, fg, "chrome", bold=True)
    props = [(d[0], pick(rng, k, ["去年给 {n} 那边做过类似的折页，作品集在主页。", "可以做，三天出初稿。"],
                          ["Did something similar for {n} last year, portfolio on my profile.",
                           "Happy to, first draft in three days."]).format(n=d[2])),
             (d[1], pick(rng, k, ["报价 ¥1200，含两轮修改。", "有猎头行业的案例，私信发你。"],
                          ["£320 with two rounds of changes.", "I've worked with two agencies before, happy to share."]))]
    y += 34
    for who, text in props:
        c.rect(x, y, w, 106, (255, 255, 255), radius=8)
        dot(c, x + 18, y + 16, 36, rng, who)
        c.text(x + 66, y + 16, who, 14, fg, "meta", bold=True)
        c.text(x + 66, y + 38, ui(rng, k, ["★ 4.%d · 已完成 %d 单"], ["★ 4.%d · %d jobs done"]) % (rng.randrange(5, 10), rng.randrange(8, 90)),
               11, grey, "meta")
        lines_at(c, x + 66, y + 62, text, 13, fg, "meta", w - 90, 1.5)
        y += 120
    sx = x + w + 24
    sw = c.w - sx - 30
    c.rect(sx, 76, sw, 200, (255, 255, 255), radius=8)
    c.text(sx + 18, 94, ui(rng, k, ["关于发布方"], ["About the client"]), 14, fg, "chrome", bold=True)
    c.text(sx + 18, 126, agency, 14, fg, "meta", bold=True)
    for i, t in enumerate(ui(rng, k, [["✓ 已认证企业", "发布过 %d 个需求", "雇佣率 78%%"]],
                              [["✓ Verified agency", "%d jobs posted", "78%% hire rate"]])):
        c.text(sx + 18, 156 + i * 26, (t % rng.randrange(3, 20)) if "%d" in t else t.replace("%%", "%"), 12, grey, "chrome")
    c.rect(sx, 296, sw, 340, (255, 255, 255), radius=8)
    c.text(sx + 18, 314, ui(rng, k, ["相似需求"], ["Similar jobs"]), 14, fg, "chrome", bold=True)
    similar = pick(rng, k, [["招聘会易拉宝一套", "人力公司官网首页改版", "年会邀请函"]],
                   [["Roll-up for a jobs fair", "Agency website refresh", "Christmas party invite"]])
    for i, (t, who) in enumerate(zip(similar, [d[3], d[5], d[0]])):
        yy = 350 + i * 90
        c.text(sx + 18, yy, fit(c, t, 13, sw - 36), 13, fg, "meta", bold=True)
        c.text(sx + 18, yy + 24, fit(c, ui(rng, k, ["{n} · 2天前"], ["{n} · 2 days ago"]).format(n=who), 12, sw - 36), 12, grey, "meta")
        c.rect(sx + 18, yy + 60, sw - 36, 1, (230, 230, 226))
    return c, k["truth"]


def cx_schedule_photo(rng, scale, fonts):
    """A printed interview-day schedule photographed on a desk: the client and the venue, a table of slots with
    each candidate and interviewer, who prepared the sheet at the foot, and a sticky note stuck on it with the
    request in pen, signed by the asker."""
    k = content79(rng, PAPER79, rng.choice([LARGE79, SMALL79]), no_size=0.15)
    paper = (248, 247, 242)
    c = Canvas(900, 900, scale, paper, fonts)
    ink, grey = (26, 26, 30), (96, 96, 104)
    pen = rng.choice([(30, 44, 140), (36, 36, 40), (150, 30, 40)])
    hand = ("/usr/share/fonts/opentype/noto/NotoSerifCJK-Light.ttc", 2, "/usr/share/fonts/opentype/noto/NotoSerifCJK-Light.ttc", 2)
    d = k["decoys"]
    c.text(60, 56, ui(rng, k, ["面试日安排"], ["INTERVIEW DAY SCHEDULE"]), 13, grey, "chrome", bold=True)
    c.text(60, 80, pick(rng, k, ["恒远物流 · 仓储主管岗位 · 12月16日（周二）", "启明软件 · 校招终面 · 12月17日（周三）"],
                        ["Pellow Logistics · Shift leads · Tuesday 16 December", "Carrick Foods · Graduate finals · Wed 17 Dec"]),
           19, ink, "meta", bold=True)
    c.text(60, 116, ui(rng, k, ["地点：本司 3 楼 A、B 会议室 · 候选人请提前 15 分钟到前台签到"],
                       ["Venue: our office, rooms A and B, 3rd floor · candidates sign in 15 min early"]), 12, grey, "meta")
    heads = ui(rng, k, [["时间", "候选人", "岗位", "面试官", "房间"]], [["Time", "Candidate", "Role", "Interviewer", "Room"]])
    xs = [60, 170, 380, 580, 760]
    y = 160
    c.rect(60, y - 6, 780, 2, ink)
    for xx, h in zip(xs, heads):
        c.text(xx, y + 2, h, 13, ink, "chrome", bold=True)
    c.rect(60, y + 28, 780, 1, ink)
    times = ["09:30", "10:15", "11:00", "11:45", "13:30", "14:15"]
    cands = [d[0], d[1], d[4], d[5], d[0 if rng.random() < 0.5 else 1] + ui(rng, k, ["（复试）"], [" (2nd)"]), d[4]]
    job = pick(rng, k, [["仓储主管", "夜班主管"]], [["Shift lead", "Night lead"]])
    for i in range(6):
        yy = y + 40 + i * 36
        row = [times[i], cands[i] if i < 5 else ui(rng, k, ["（空）"], ["(free)"]), job[i % 2], d[2 + i % 2], "AB"[i % 2]]
        for xx, v in zip(xs, row):
            c.text(xx, yy, fit(c, v, 13, 190), 13, ink, "time" if xx == 60 else "meta")
        c.rect(60, yy + 26, 780, 1, (180, 178, 170))
    y += 40 + 6 * 36 + 14
    c.text(60, y, ui(rng, k, ["制表：{a}    打印：12/15"], ["Prepared by {a}    Printed 15/12"]).format(a=d[3]), 12, grey, "meta")
    c.text(60, y + 24, pick(rng, k, ["请面试官填写评估表后交回前台。"], ["Interviewers: score sheets back to reception please."]), 12, grey,
           "meta")
    # the sticky note
    nx, ny, nw = rng.choice([90, 170, 250]), y + 80, 480
    lines = wrap(c, request_text2(rng, k, joined=rng.random() < 0.5), 19, nw - 48)
    nh = 70 + len(lines) * 32 + 40
    c.rect(nx + 6, ny + 6, nw, nh, (190, 186, 170))
    c.rect(nx, ny, nw, nh, rng.choice([(255, 238, 140), (255, 214, 170), (200, 236, 190)]))
    yy = ny + 28
    for line in lines:
        pen_text(c, hand, nx + 24, yy, line, 19, pen, "body")
        yy += 32
    pen_text(c, hand, nx + nw - 40 - c.width(k["asker"], 19) - 30, yy + 14,
             ("—— " if not k["english"] else "— ") + k["asker"], 19, pen, "sender")
    photographed(c, rng)
    return c, k["truth"]


def cx_report_dm(rng, scale, fonts):
    """A direct chat on a phone with the agency's research lead, named in the title bar: she sends a file and then
    the request, the designer answers naming a colleague, and a notification from another chat drops in above the
    input bar about a candidate at reception."""
    k = content79(rng, REPORT79, rng.choice([PAGE79, SCREEN79]))
    _, th = gen.theme(rng)
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey = th["text"], th["grey"]
    d = k["decoys"]
    gen.status_bar(c, th, rng)
    gen.title_bar(c, th, rng, 28, fit(c, k["asker"], 17, 260), "sender")
    parts = request_text2(rng, k, joined=rng.random() < 0.5).split("\n")
    items = [("time", ui(rng, k, ["今天 10:06"], ["Today 10:06"])),
             ("them", pick(rng, k, ["在吗？有个急活", "忙不忙？"], ["Got a minute?", "Hi! Quick one"])),
             ("me", pick(rng, k, ["在的", "你说"], ["Sure, go ahead", "Yep"])),
             ("file", pick(rng, k, ["2026薪酬调研_初稿.xlsx", "人才市场数据_Q4.pdf"], ["salary-survey-draft.xlsx", "market-data-Q4.pdf"]))]
    items += [("them", p) for p in parts]
    items.append(("me", pick(rng, k, ["好，我找{n}要一下图表数据", "行，数据图表我问{n}"],
                             ["OK, I'll get the charts from {n}", "Sure, {n} has the chart data right?"]).format(n=d[1])))
    theirs, mine = rng.sample(gen.AVATARS, 2)
    r = rng.choice([4, 20])
    y = 96
    for who, text in items:
        if who == "time":
            c.text((c.w - c.width(text, 11)) / 2, y + 8, text, 11, grey, "time")
            y += 36
            continue
        if who == "me":
            c.rect(c.w - 52, y, 40, 40, mine, radius=r)
            y = bubble(c, 0, y, text, 15, 240, fg, th["own"], "own", right=c.w - 60) + 14
            continue
        c.rect(12, y, 40, 40, theirs, radius=r)
        if who == "file":
            c.rect(60, y, 240, 72, th["other"], radius=8)
            c.text(72, y + 12, fit(c, text, 14, 170), 14, fg, "meta")
            c.text(72, y + 40, "%.1f MB" % rng.uniform(0.4, 6), 11, grey, "meta")
            c.rect(250, y + 14, 36, 44, rng.choice([(33, 150, 83), (214, 70, 60)]), radius=4)
            y += 86
        else:
            y = bubble(c, 60, y, text, 15, 250, fg, th["other"], "body") + 14
    # a notification from another chat, dropped in above the input bar
    ty = max(y + 6, c.h - 56 - 98)
    c.rect(12, ty, c.w - 24, 84, mix(th["panel"], th["text"], 0.08), radius=14)
    c.rect(24, ty + 12, 22, 22, th["accent"], radius=5)
    c.text(54, ty + 14, ui(rng, k, ["才汇 · 工作台"], ["Keystone Talent"]), 11, grey, "chrome")
    c.text_right(c.w - 26, ty + 14, ui(rng, k, ["现在"], ["now"]), 11, grey, "time")
    c.text(24, ty + 38, fit(c, d[2], 13, c.w - 60), 13, fg, "meta", bold=True)
    c.text(24 + min(c.width(d[2], 13, True), c.w - 60) + 10, ty + 38, "›", 13, grey, "chrome")
    c.text(24, ty + 60, fit(c, pick(rng, k, ["{n} 已到前台，等你面试", "{n} 的合同签回来了"], ["{n} is at reception for the 3pm",
                                                                        "{n} has signed the contract"]).format(n=d[3]), 12,
                       c.w - 60), 12, fg, "meta")
    c.rect(0, c.h - 56, c.w, 56, th["bar"])
    c.rect(48, c.h - 46, c.w - 140, 34, th["panel"], radius=6)
    c.text(14, c.h - 40, "⊕", 18, grey, "chrome")
    c.text_right(c.w - 16, c.h - 38, ui(rng, k, ["发送"], ["Send"]), 14, grey, "chrome")
    return c, k["truth"]


LOOKS79 = {name[3:]: f for name, f in globals().items() if name.startswith("cx_")}


if __name__ == "__main__":
    novel.main_of(LOOKS79, "novel79.")
