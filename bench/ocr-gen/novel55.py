#!/usr/bin/python3 -B
"""A fifty-fifth group of screens, all from government and public services (a district office's document flow
form, a street committee's group chat, a tax bureau's notice request in its publicity portal, a police station's
safety poster mail, a civil registry's signage ticket, a public hearing's minutes scanned from paper, a city open
day's plan sheet, a citizen hotline's work order), with names, deliverables, asks, sizes, deadlines, labels and
chatter of their own.

These looks and this vocabulary train no model but the requester's and the size and
deadline one, and those only up to its last trained group
(gen.novel_trainable); a later group's score is a check of how far the engine
reads screens it was not fitted to.

  /usr/bin/python3 -B novel55.py --out DIR [--seed novel55] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through novel.write_set (genre "novel55.<look>", held out),
so score.py reads the set unchanged.
"""

import novel
from draw import Canvas
from novel import bubble, chip, dot, lines_at, mix, pick, request_text2
from novel5 import fit, ui
from novel16 import field, photographed

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

COMMON55 = "王李张刘陈杨赵吴周徐孙"
RARE55 = "逄"
GIVEN55 = ["永胜", "文轩", "学民", "为民", "守业", "润生", "安邦", "瑞霞", "向东", "立本", "志远", "宪章"]
EN_FIRST55 = ["Moira", "Shona", "Duncan", "Heather", "Colin", "Graham", "Eileen", "Maureen", "Dermot", "Pauline"]
EN_LAST55 = ["Pembridge", "Treloar", "Bannerman", "Alderton", "Redpath", "Skelton", "Tilbury"]
PIN_SURNAMES55 = ["Wang", "Li", "Zhang", "Liu", "Chen", "Yang", "Zhao", "Wu", "Zhou", "Xu", "Sun"]
PINYIN55 = ["Wang Xuemin", "Zhang Weimin", "Liu Xiangdong", "Chen Runsheng", "Zhao Zhiyuan", "Sun Anbang"]

# what each look's asker is most likely to want
OFFICE55 = ([("政务服务事项公示栏", "公示栏"), ("便民服务手册", "便民服务手册")],
            [("service catalogue display board", "display board"), ("residents' services handbook", "services handbook")])
STREET55 = ([("楼道禁停电动车提示牌", "禁停电动车"), ("邻里节活动海报", "邻里节")],
            [("e-bike parking ban sign", "e-bike"), ("neighbours' day poster", "neighbours' day")])
TAX55 = ([("个税汇算提醒海报", "汇算提醒"), ("电子发票推广台卡", "电子发票")],
         [("tax filing reminder poster", "filing reminder"), ("e-invoice counter card", "e-invoice")])
POLICE55 = ([("防电诈宣传海报", "防电诈"), ("冬季防火安全挂图", "防火挂图")],
            [("anti-fraud poster", "anti-fraud"), ("winter fire safety chart", "fire safety")])
REGISTRY55 = ([("登记大厅指引标识", "指引标识"), ("颁证厅背景墙", "颁证厅")],
              [("registry hall direction signs", "direction signs"), ("ceremony room backdrop", "ceremony room")])
HEARING55 = ([("听证会结果公示", "结果公示"), ("燃气价格调整解读图", "燃气价格")],
             [("hearing outcome notice", "outcome notice"), ("gas tariff explainer graphic", "gas tariff")])
OPENDAY55 = ([("开放日参观线路图", "参观线路"), ("开放日参观证", "参观证")],
             [("open day tour route map", "tour route"), ("open day visitor pass", "visitor pass")])
HOTLINE55 = ([("道路施工告知牌", "施工告知牌"), ("停车须知提示牌", "停车须知")],
             [("roadworks notice board", "roadworks notice"), ("parking rules sign", "parking rules")])
ASKS55 = ["{d}请设计室协助制作", "需要做一版{d}，辛苦", "{d}拜托宣传科安排一下", "麻烦出一下{d}", "{d}想找设计同事帮忙"]
EN_ASKS55 = ["Could design help us with the {d}?", "We need the {d} made up", "Requesting a {d} from your team",
             "Would you be able to produce the {d}?", "Please arrange the {d} for us"]
SIZES55 = [("55×80厘米", "55cm×80cm"), ("宽2.6米 高1.3米", "2.6m×1.3m"), ("A2 横版", "A2"), ("700×1000毫米", "700mm×1000mm"),
           ("190×265mm", "190mm×265mm"), ("4米×2米", "4m×2m")]
EN_SIZES55 = [("55 x 80 cm", "55cm×80cm"), ("2.6 m wide by 1.3 m high", "2.6m×1.3m"), ("A2 landscape", "A2"),
              ("700 by 1000 mm", "700mm×1000mm"), ("4 by 2 metres", "4m×2m")]
SIZE_FORMS55 = ["成品{s}", "尺寸按{s}", "按{s}做"]
EN_SIZE_FORMS55 = ["finished size {s}", "trimmed to {s}", "make it {s}"]
DEADLINES55 = [("下周一上班前", "下周一上班"), ("12月24日以前", "12月24日"), ("这周五午饭前", "这周五"), ("周三下班以前", "周三下班"),
               ("元旦假期前", "元旦假期"), ("五个工作日内", "五个工作日")]
EN_DEADLINES55 = [("by Monday first thing", "Monday first thing"), ("before 24 December", "24 December"),
                  ("by Friday afternoon", "Friday afternoon"), ("before the New Year break", "the New Year break"),
                  ("within six working days", "six working days")]
DEADLINE_FORMS55 = ["{t}要贴出去", "请{t}交稿件", "{t}务必到位", "{t}能不能出来"]
EN_DEADLINE_FORMS55 = ["we need it up {t}", "draft {t} please", "has to be printed {t}", "if possible {t}"]
CHATTER55 = ["明天上午市里来检查，各社区注意卫生", "网格员例会改到周四下午", "防寒物资还剩两箱，需要的来领", "供暖报修电话已更新",
             "入户走访记录本周要交"]
PINNED55 = ["本周六上午统一清理楼道堆物，请各网格提前通知", "冬季用电安全入户检查请于月底前完成"]
EN_PINNED55 = ["Stairwell clear-out this Saturday morning, please tell your blocks",
               "Winter electrical safety home checks to be done by month end"]
EN_CHATTER55 = ["Inspection team visits tomorrow morning", "Grid staff meeting moved to Thursday",
                "Heating repair number has changed", "Door-to-door visit logs due this week"]
ACKS55 = ["好的，我安排人做", "收到，今天先出草稿", "明白，文字内容请再核一下", "可以，周四前给你看稿"]
EN_ACKS55 = ["OK, I'll put someone on it", "Received, rough draft today", "Understood, please double-check the wording",
             "Sure, proof before Thursday"]


def person55(rng, english=False):
    r = rng.random()
    if english and r < 0.75 or not english and r < 0.06:
        first = rng.choice(EN_FIRST55)
        return first + (" " + rng.choice(EN_LAST55) if rng.random() < 0.6 else "")
    if r < 0.18:  # pinyin, or an English first name with a Chinese surname
        return rng.choice(PINYIN55) if rng.random() < 0.5 else rng.choice(EN_FIRST55) + " " + rng.choice(PIN_SURNAMES55)
    surname = rng.choice(RARE55) if rng.random() < 0.03 else rng.choice(COMMON55)
    return surname + rng.choice(GIVEN55)


def mend55(form, deadline_text):
    """A span is not a moment to put something up at."""
    return "{t}务必到位" if form == "{t}要贴出去" and deadline_text.endswith("内") else form


WORDS55 = dict(person=person55, asks=(ASKS55, EN_ASKS55), sizes=(SIZES55, EN_SIZES55), deadlines=(DEADLINES55, EN_DEADLINES55),
               size_forms=(SIZE_FORMS55, EN_SIZE_FORMS55), deadline_forms=(DEADLINE_FORMS55, EN_DEADLINE_FORMS55), mend=mend55)


def content55(rng, deliverables, no_size=0.12, no_deadline=0.1):
    """content() in this group's words with a look's own deliverables; about one Chinese screen in six is mixed."""
    k = novel.content_in(rng, dict(WORDS55, deliverables=deliverables), no_size, no_deadline)
    novel.mix_ui(rng, k, EN_FIRST55, EN_LAST55, (1, 3))
    return k


theme55 = novel.theme_of(((21, 24, 29), (33, 37, 44), (226, 229, 234), (144, 150, 160)),
                         ((238, 241, 245), (255, 255, 255), (30, 34, 40), (112, 118, 128)))


def stamp(c, cx, cy, text, colour):
    """A round office seal with its words across the middle."""
    c.draw.ellipse([c.px(cx), c.px(cy), c.px(cx + 130), c.px(cy + 130)], outline=colour, width=c.px(3))
    c.text(cx + 65 - c.width(text, 14) / 2, cy + 56, text, 14, colour, "chrome")


# ---------------------------------------------------------------- looks

def cc_office_flow(rng, scale, fonts):
    """A district office's document flow form in its e-government system: the drafter and the drafting section in
    the form's grid, a reviewer and a signing leader beside them, the matter in the body and leaders' remarks below."""
    k = content55(rng, OFFICE55)
    bg, panel, fg, grey = theme55(rng, 0.15)
    c = Canvas(1260, 840, scale, bg, fonts)
    d = k["decoys"]
    red = (176, 30, 36)
    c.rect(0, 0, c.w, 56, red)
    c.text(24, 16, pick(rng, k, ["滨河区政务协同办公系统"], ["District e-Government Workspace"]), 18, (255, 255, 255), "chrome",
           bold=True)
    c.text_right(c.w - 24, 20, ui(rng, k, ["待办件 %d  待阅件  督办"], ["To handle %d  To read  Follow-up"]) % rng.randrange(2, 30),
                 13, (255, 226, 226), "chrome")
    c.rect(30, 76, c.w - 60, 744, panel, radius=3)
    title = ui(rng, k, ["区政府办公室 发文处理笺"], ["District Office · Outgoing Document Sheet"])
    c.text(c.w / 2 - c.width(title, 22, True) / 2, 96, title, 22, red, "chrome", bold=True)
    c.text_right(c.w - 60, 138, ui(rng, k, ["文号：区办〔2026〕%d号"], ["Ref. DO-2026-%d"]) % rng.randrange(20, 400), 12, grey,
                 "meta")
    line = mix(panel, fg, 0.3)
    section = pick(rng, k, ["综合科", "行政审批科"], ["General Affairs", "Permits"])
    rows = [((ui(rng, k, ["拟稿人"], ["Drafted by"]), k["asker"], "sender"), (ui(rng, k, ["拟稿科室"], ["Section"]), section, "meta")),
            ((ui(rng, k, ["核稿"], ["Checked by"]), d[0], "meta"), (ui(rng, k, ["签发"], ["Signed off by"]), d[1], "meta")),
            ((ui(rng, k, ["会签"], ["Co-signed"]), "%s  %s" % (d[2], d[3]), "meta"),
             (ui(rng, k, ["日期"], ["Date"]), "2026-12-%02d" % rng.randrange(1, 17), "time"))]
    y = 166
    for pair in rows:
        for j, (label, value, role) in enumerate(pair):
            x = 60 + j * 570
            c.rect(x, y, 570, 44, None, outline=line)
            c.rect(x, y, 120, 44, mix(panel, red, 0.05), outline=line)
            c.text(x + 12, y + 13, label, 14, grey, "chrome")
            c.text(x + 136, y + 13, fit(c, value, 15, 420), 15, fg, role)
        y += 44
    c.rect(60, y, 1140, 200, None, outline=line)
    c.rect(60, y, 120, 200, mix(panel, red, 0.05), outline=line)
    c.text(72, y + 14, ui(rng, k, ["事由"], ["Matter"]), 14, grey, "chrome")
    end = lines_at(c, 196, y + 14, request_text2(rng, k, joined=rng.random() < 0.6), 15, fg, "body", 980, 1.6) + 6
    lines_at(c, 196, end, pick(rng, k, ["内容依据区政务服务事项目录（2026版），文字稿见附件。"],
                               ["Wording follows the 2026 service catalogue; text attached."]), 13, grey, "meta", 980)
    y += 200
    c.rect(60, y, 1140, 170, None, outline=line)
    c.rect(60, y, 120, 170, mix(panel, red, 0.05), outline=line)
    c.text(72, y + 14, ui(rng, k, ["领导批示"], ["Remarks"]), 14, grey, "chrome")
    notes = pick(rng, k, [["拟同意，注意用语规范。", "同意，请宣传科按规范落实。"]],
                 [["Fine, keep the wording plain.", "Agreed; publicity to follow the house style."]])
    for i, who in enumerate(d[1:3] if rng.random() < 0.6 else d[1:2]):
        c.text(196, y + 14 + i * 56, notes[i], 15, (30, 50, 150), "meta")
        c.text(196, y + 38 + i * 56, "%s  12-%02d" % (who, rng.randrange(1, 17)), 12, grey, "meta")
    y += 190
    c.text(60, y, ui(rng, k, ["附件：1. 文字稿.docx   2. 参考样式.jpg"], ["Attachments: 1. text.docx   2. sample.jpg"]), 13, grey,
           "meta")
    chip(c, c.w - 280, c.h - 60, ui(rng, k, ["送下一步"], ["Send on"]), 14, (255, 255, 255), red, "chrome")
    chip(c, c.w - 160, c.h - 60, ui(rng, k, ["退回"], ["Return"]), 14, fg, mix(panel, fg, 0.08), "chrome")
    return c, k["truth"]


def cc_street_chat(rng, scale, fonts):
    """A street committee's work group on a phone: the pinned notice from the committee's director, grid workers
    chatting, a neighbourhood's officer asking the street's publicity helper for the print job, someone @-ing him."""
    k = content55(rng, STREET55)
    bg, panel, fg, grey = theme55(rng, 0.35)
    c = Canvas(430, 860, scale, bg, fonts)
    d = k["decoys"]
    c.text(20, 12, "%d:%02d" % (rng.randrange(7, 21), rng.randrange(60)), 13, fg, "chrome", bold=True)
    c.rect(0, 40, c.w, 50, panel)
    group = ui(rng, k, ["和平街道网格工作群(%d)"], ["Heping Street grid team (%d)"]) % rng.randrange(30, 180)
    c.text(14, 54, fit(c, group, 16, c.w - 40), 16, fg, "chrome", bold=True)
    c.rect(10, 100, c.w - 20, 62, mix(panel, (240, 170, 40), 0.12), radius=6)
    c.text(22, 108, ui(rng, k, ["群公告 · {a}"], ["Pinned · {a}"]).format(a=d[0]), 12, grey, "meta")
    c.text(22, 132, fit(c, pick(rng, k, PINNED55, EN_PINNED55), 13, c.w - 44), 13, fg, "meta")
    other = mix(panel, fg, 0.06) if bg[0] > 100 else mix(panel, fg, 0.12)
    say = [(d[3], pick(rng, k, ["我们社区的台账已经交了", "上午的会我请假，下午补"], ["Our estate's logs are in",
                                                                     "Missing the morning meeting, will catch up"]), "meta"),
           (d[2], pick(rng, k, CHATTER55, EN_CHATTER55), "meta"),
           (d[4], pick(rng, k, ["收到", "好的，已转发到小区群", "三号楼的情况我下午去看"], ["Noted", "Forwarded to the estate group",
                                                                           "I'll check block 3 this afternoon"]), "meta"),
           (k["asker"], "@%s %s" % (d[1], request_text2(rng, k, joined=rng.random() < 0.5)), "body")]
    y = 184
    c.text(c.w / 2 - 30, y, pick(rng, k, ["上午 9:%02d", "昨天 16:%02d"], ["9:%02d AM", "Yesterday 4:%02d PM"]) % rng.randrange(60),
           11, grey, "time")
    y += 28
    for who, text, role in say:
        dot(c, 12, y, 36, rng, who)
        c.text(58, y, who, 12, grey, "sender" if role == "body" else "meta")
        y = bubble(c, 58, y + 18, text, 15, c.w - 110, fg, other, role) + 16
    if rng.random() < 0.7 and y < c.h - 170:
        dot(c, 12, y, 36, rng, d[1])
        c.text(58, y, d[1], 12, grey, "meta")
        y = bubble(c, 58, y + 18, "@%s %s" % (k["asker"], pick(rng, k, ACKS55, EN_ACKS55)), 15, c.w - 110, fg, other,
                   "meta") + 16
    if rng.random() < 0.5 and y < c.h - 110:
        bubble(c, 0, y, pick(rng, k, ["我们楼下也要一块", "辛苦了"], ["Our block needs one too", "Thanks all"]), 15, 260,
               (20, 20, 20), (149, 236, 105), "meta", right=c.w - 56)
        dot(c, c.w - 48, y, 36, rng, d[5])
    c.rect(0, c.h - 60, c.w, 60, panel)
    c.rect(50, c.h - 48, c.w - 150, 36, mix(panel, fg, 0.06), radius=6)
    return c, k["truth"]


def cc_tax_request(rng, scale, fonts):
    """A tax bureau's publicity portal: a list of this month's notices on the left, the open request on the right
    with the requesting section and officer, its reviewer and the designer it went to, and the request's text."""
    k = content55(rng, TAX55)
    bg, panel, fg, grey = theme55(rng, 0.25)
    c = Canvas(1300, 680, scale, bg, fonts)
    d = k["decoys"]
    blue = (22, 86, 160)
    c.rect(0, 0, c.w, 54, blue)
    c.text(24, 15, pick(rng, k, ["税务局 · 纳税服务宣传管理平台"], ["Tax Bureau · Taxpayer Outreach Portal"]), 17, (255, 255, 255),
           "chrome", bold=True)
    c.rect(20, 74, 400, 586, panel, radius=6)
    c.text(40, 90, ui(rng, k, ["宣传需求 (%d)"], ["Outreach requests (%d)"]) % rng.randrange(8, 40), 15, fg, "chrome", bold=True)
    titles = pick(rng, k, [["年度汇算宣传", "社保费缴费提醒", "发票新规解读", "办税服务厅改造", "减税政策一览"]],
                  [["Annual filing campaign", "Social insurance reminder", "New invoice rules", "Service hall refit",
                    "Tax relief overview"]])
    mine = rng.randrange(len(titles))
    titles[mine] = k["deliverable"]
    for i, t in enumerate(titles):
        y = 130 + i * 72
        if i == mine:
            c.rect(24, y - 8, 392, 66, mix(panel, blue, 0.12), radius=4)
        c.text(40, y, t, 14, fg, "meta", bold=i == mine)
        c.text(40, y + 26, ui(rng, k, ["12月%d日 · 待处理", "12月%d日 · 已完成"], ["Dec %d · open", "Dec %d · done"]) %
               rng.randrange(1, 17), 12, grey, "meta")
    x = 440
    c.rect(x, 74, c.w - x - 20, 586, panel, radius=6)
    c.text(x + 24, 92, titles[mine], 19, fg, "chrome", bold=True)
    chip(c, c.w - 140, 92, ui(rng, k, ["待设计"], ["To design"]), 12, (255, 255, 255), (226, 128, 30), "chrome")
    rows = [(ui(rng, k, ["需求科室"], ["Section"]), pick(rng, k, ["纳税服务科", "征管科"], ["Taxpayer Services", "Collection"]),
             "meta"),
            (ui(rng, k, ["需求人"], ["Requested by"]), k["asker"], "sender"),
            (ui(rng, k, ["审核人"], ["Reviewer"]), d[0], "meta"),
            (ui(rng, k, ["承接设计"], ["Designer"]), d[1], "meta"),
            (ui(rng, k, ["提交时间"], ["Submitted"]), "2026-12-%02d 10:%02d" % (rng.randrange(1, 17), rng.randrange(60)), "time")]
    for i, (label, value, role) in enumerate(rows):
        field(c, x + 24 + (i % 2) * 400, 140 + (i // 2) * 34, label, value, 14, fg, grey, role, 110)
    c.rect(x + 24, 250, c.w - x - 68, 1, mix(panel, fg, 0.15))
    c.text(x + 24, 268, ui(rng, k, ["需求说明"], ["Details"]), 14, grey, "chrome", bold=True)
    y = lines_at(c, x + 24, 298, request_text2(rng, k, joined=rng.random() < 0.6), 15, fg, "body", c.w - x - 90, 1.6) + 14
    y = lines_at(c, x + 24, y, pick(rng, k, ["放在办税服务厅取号机旁，口径以总局最新公告为准。"],
                                    ["For the service hall, next to the ticket machine; wording per the latest notice."]),
                 14, grey, "meta", c.w - x - 90) + 30
    c.text(x + 24, y, ui(rng, k, ["处理记录"], ["History"]), 14, grey, "chrome", bold=True)
    for i, (who, what) in enumerate([(d[0], ui(rng, k, ["审核通过"], ["approved"])), (d[1], ui(rng, k, ["已领取"], ["picked up"]))]):
        c.text(x + 24, y + 30 + i * 28, "12-%02d  %s  %s" % (rng.randrange(1, 17), who, what), 13, grey, "meta")
    return c, k["truth"]


def cc_police_mail(rng, scale, fonts):
    """A police station's community officer mails the district's design studio about a safety poster: the mail
    client's header with From, To and Cc, the ask in the body, a badge-numbered signature and a forwarded notice."""
    k = content55(rng, POLICE55)
    bg, panel, fg, grey = theme55(rng, 0.25)
    c = Canvas(1240, 760, scale, bg, fonts)
    d = k["decoys"]
    c.rect(0, 0, 210, c.h, mix(panel, (0, 0, 0), 0.05))
    c.text(20, 22, pick(rng, k, ["政务邮箱"], ["Gov Mail"]), 17, (20, 60, 140), "chrome", bold=True)
    for i, f in enumerate(ui(rng, k, [["收件箱 (%d)", "已发送", "草稿箱", "警民共建", "已删除"]],
                             [["Inbox (%d)", "Sent", "Drafts", "Community", "Deleted"]])):
        c.text(20, 70 + i * 36, f % rng.randrange(3, 60) if "%d" in f else f, 14, fg, "chrome", bold=i == 0)
    x = 240
    subject = pick(rng, k, ["关于制作{d}的请示", "请协助：{d}"], ["Request: {d}", "Help needed with the {d}"])
    c.text(x, 24, fit(c, subject.format(d=k["deliverable"]), 20, c.w - x - 40), 20, fg, "chrome", bold=True)
    station = pick(rng, k, ["城关派出所"], ["Chengguan Police Station"])
    rows = [(ui(rng, k, ["发件人"], ["From"]), "%s（%s）" % (k["asker"], station) if not k["ui_en"] else
             "%s (%s)" % (k["asker"], station), "sender"),
            (ui(rng, k, ["收件人"], ["To"]), d[0], "meta"),
            (ui(rng, k, ["抄送"], ["Cc"]), "%s; %s" % (d[1], d[2]), "meta"),
            (ui(rng, k, ["时间"], ["Sent"]), ui(rng, k, ["2026年12月%d日 15:40"], ["%d Dec 2026, 3:40 PM"]) % rng.randrange(1, 17),
             "time")]
    for i, (label, value, role) in enumerate(rows):
        field(c, x, 68 + i * 26, label, value, 13, fg, grey, role, 70)
    c.rect(x, 180, c.w - x - 30, 1, mix(bg, fg, 0.2))
    c.text(x, 200, pick(rng, k, ["{n}，您好：", "{n}老师："], ["Hello {n},", "Dear {n},"]).format(n=d[0]), 15, fg, "meta")
    y = lines_at(c, x, 236, request_text2(rng, k, joined=rng.random() < 0.5), 15, fg, "body", c.w - x - 60, 1.6) + 10
    y = lines_at(c, x, y, pick(rng, k, ["主要张贴在辖区银行网点和小区门口，案例素材附后。"],
                               ["They go up in bank branches and estate gates; case notes attached."]), 15, fg, "meta",
                 c.w - x - 60, 1.6) + 22
    sign = [pick(rng, k, ["谢谢支持！"], ["Many thanks,"]), k["asker"],
            pick(rng, k, ["社区民警 · 警号 %06d", "社区警务室 警号%06d"], ["Community Officer · Badge %06d"]) % rng.randrange(10 ** 6),
            station]
    for i, s in enumerate(sign):
        c.text(x, y + i * 24, s, 14, fg if i < 2 else grey, "sender" if i == 1 else "meta")
    y += 118
    c.rect(x, y, 3, 70, grey)
    c.text(x + 16, y, ui(rng, k, ["—— 转发的邮件 ——  发件人：{p}"], ["-- Forwarded --  From: {p}"]).format(p=d[3]), 12, grey,
           "meta")
    lines_at(c, x + 16, y + 26, pick(rng, k, ["近期辖区发生多起冒充客服诈骗案件，请各所加强宣传。", "入冬以来火灾多发，请做好防范提示。"],
                                     ["Several fake customer-service scams reported this month; step up warnings.",
                                      "House fires are up this winter; please remind residents."]), 13, grey, "meta",
             c.w - x - 80)
    return c, k["truth"]


def cc_registry_ticket(rng, scale, fonts):
    """A civil registry's facilities ticket in a tracker: the ticket's title and status, a fields sidebar whose
    reporter is the asker and whose assignee and watchers are others, the description and an activity feed."""
    k = content55(rng, REGISTRY55)
    bg, panel, fg, grey = theme55(rng, 0.4)
    c = Canvas(1280, 720, scale, bg, fonts)
    d = k["decoys"]
    green = (40, 140, 100)
    c.rect(0, 0, c.w, 48, panel)
    c.text(20, 14, ui(rng, k, ["民政服务中心 · 事项跟踪"], ["Civil Affairs Centre · Tracker"]), 15, fg, "chrome", bold=True)
    c.text(20, 66, ui(rng, k, ["婚姻登记处 / 设施改造 / MZ-%d"], ["Registry / Facilities / MZ-%d"]) % rng.randrange(100, 999), 12,
           grey, "meta")
    c.text(20, 92, fit(c, pick(rng, k, ["{d}更新"], ["Update the {d}"]).format(d=k["deliverable"]), 22, 820), 22, fg, "chrome",
           bold=True)
    chip(c, 20, 134, ui(rng, k, ["处理中"], ["In progress"]), 12, (255, 255, 255), green, "chrome")
    c.text(20, 182, ui(rng, k, ["描述"], ["Description"]), 14, grey, "chrome", bold=True)
    y = lines_at(c, 20, 210, request_text2(rng, k, joined=rng.random() < 0.5), 15, fg, "body", 820, 1.6) + 10
    y = lines_at(c, 20, y, pick(rng, k, ["现有标识褪色，群众反映找不到窗口。", "配合大厅改造，风格与新地面协调。"],
                                ["Old signs have faded; people can't find the counters.", "Ties in with the hall refit."]),
                 14, grey, "meta", 820) + 30
    c.text(20, y, ui(rng, k, ["动态"], ["Activity"]), 14, grey, "chrome", bold=True)
    feed = [(d[0], ui(rng, k, ["将经办人改为 {a}"], ["changed the assignee to {a}"]).format(a=d[0])),
            (d[4], pick(rng, k, ["现场照片已上传，共6张", "施工队周末可以进场"], ["Uploaded 6 site photos", "Fitters free at the weekend"])),
            (d[0], pick(rng, k, ACKS55, EN_ACKS55))]
    y += 32
    for who, text in feed[:rng.randrange(2, 4)]:
        dot(c, 20, y, 30, rng, who)
        c.text(62, y, "%s · %s" % (who, ui(rng, k, ["%d小时前"], ["%dh ago"]) % rng.randrange(1, 20)), 12, grey, "meta")
        y = lines_at(c, 62, y + 20, text, 14, fg, "meta", 760) + 16
    sx = 880
    c.rect(sx, 60, c.w - sx - 20, 640, panel, radius=6)
    rows = [(ui(rng, k, ["报告人"], ["Reporter"]), k["asker"], "sender"),
            (ui(rng, k, ["经办人"], ["Assignee"]), d[0], "meta"),
            (ui(rng, k, ["关注人"], ["Watchers"]), ("%s, %s" if k["ui_en"] else "%s、%s") % (d[1], d[2]), "meta"),
            (ui(rng, k, ["优先级"], ["Priority"]), ui(rng, k, ["中", "高"], ["Medium", "High"]), "meta"),
            (ui(rng, k, ["创建"], ["Created"]), "2026-12-%02d" % rng.randrange(1, 17), "time"),
            (ui(rng, k, ["标签"], ["Labels"]), ui(rng, k, ["标识 · 大厅"], ["signage · hall"]), "meta")]
    for i, (label, value, role) in enumerate(rows):
        c.text(sx + 20, 80 + i * 64, label, 12, grey, "chrome")
        c.text(sx + 20, 102 + i * 64, fit(c, value, 14, c.w - sx - 70), 14, fg, role)
    return c, k["truth"]


def cc_hearing_minutes(rng, scale, fonts):
    """A public hearing's minutes, printed and scanned: the chair, the recorder and attendees at the head, the
    speakers' points as "name: text", and in the follow-up a department's officer asking for the published notice."""
    k = content55(rng, HEARING55)
    c = Canvas(920, 820, scale, (252, 251, 247), fonts)
    d = k["decoys"]
    fg, grey = (30, 30, 30), (100, 100, 100)
    title = ui(rng, k, ["价格听证会会议纪要"], ["Minutes of the Public Price Hearing"])
    c.text(c.w / 2 - c.width(title, 24, True) / 2, 50, title, 24, fg, "chrome", bold=True)
    c.text(70, 104, ui(rng, k, ["时间：2026年12月%d日上午9:30"], ["Date: %d December 2026, 9:30"]) % rng.randrange(1, 17), 15, fg,
           "time")
    c.text(70, 132, ui(rng, k, ["地点：区行政中心三楼听证室"], ["Venue: Hearing Room, Civic Centre, 3F"]), 15, fg, "meta")
    c.text(70, 160, ui(rng, k, ["主持人：{a}    记录人：{b}"], ["Chair: {a}    Recorder: {b}"]).format(a=d[0], b=d[1]), 15, fg,
           "meta")
    c.text(70, 188, fit(c, ui(rng, k, ["听证参加人：{a}、{b}等15人"], ["Participants: {a}, {b} and 13 others"])
                        .format(a=d[2], b=d[3]), 15, c.w - 140), 15, fg, "meta")
    c.rect(70, 222, c.w - 140, 1, fg)
    c.text(70, 240, ui(rng, k, ["一、发言要点"], ["1. Points raised"]), 16, fg, "chrome", bold=True)
    y = 274
    for who, text in [(d[2], pick(rng, k, ["建议对低保户保留优惠气量。", "调价幅度应分步实施。"],
                                  ["Keep the discount for low-income homes.", "Phase the rise in over two years."])),
                      (d[3], pick(rng, k, ["希望公开成本监审报告。", "同意方案，但应加强宣传解释。"],
                                  ["Publish the cost audit.", "Agree, but explain it better to residents."]))]:
        y = lines_at(c, 90, y, "%s：%s" % (who, text) if not k["ui_en"] else "%s: %s" % (who, text), 15, fg, "meta",
                     c.w - 180, 1.6) + 8
    y += 16
    c.text(70, y, ui(rng, k, ["二、会后事项"], ["2. Follow-up"]), 16, fg, "chrome", bold=True)
    y += 34
    head = "%s%s" % (k["asker"], ui(rng, k, ["（区发改局）："], [" (Development & Reform): "]))
    c.text(90, y, head, 15, fg, "sender")
    y = lines_at(c, 90, y + 28, request_text2(rng, k, joined=True), 15, fg, "body", c.w - 180, 1.6) + 8
    y = lines_at(c, 90, y, "%s%s" % (d[4], pick(rng, k, ["：负责对接媒体发布。"], [": to handle the press release."])), 15, fg,
                 "meta", c.w - 180, 1.6) + 30
    c.text(70, y, ui(rng, k, ["（本纪要经主持人审阅）"], ["(Reviewed by the chair)"]), 14, grey, "meta")
    c.text_right(c.w - 70, y + 40, ui(rng, k, ["区发展和改革局"], ["District Development & Reform Bureau"]), 15, fg, "meta")
    stamp(c, c.w - 230, y + 10, ui(rng, k, ["听证专用章"], ["SEAL"]), (205, 40, 40))
    photographed(c, rng)
    return c, k["truth"]


def cc_openday_sheet(rng, scale, fonts):
    """A city open day's plan in a shared sheet: each row a task with its owner and time, the design row's
    "raised by" column naming the asker; the sheet's tab strip, editors' presence chips and a formula bar above."""
    k = content55(rng, OPENDAY55)
    bg, panel, fg, grey = theme55(rng, 0.2)
    c = Canvas(1340, 620, scale, bg, fonts)
    d = k["decoys"]
    c.rect(0, 0, c.w, 48, panel)
    c.text(20, 14, ui(rng, k, ["2027政府开放日筹备表"], ["City Open Day 2027 · plan"]), 16, fg, "chrome", bold=True)
    x = c.w - 30
    for who in d[3:6]:
        x -= 38
        dot(c, x, 8, 32, rng, who)
    c.rect(0, 48, c.w, 34, mix(panel, fg, 0.04))
    c.text(20, 56, "fx", 13, grey, "chrome", bold=True)
    heads = ui(rng, k, [["序号", "环节", "工作内容", "负责人", "提出人", "时间节点"]],
               [["#", "Stage", "Task", "Owner", "Raised by", "When"]])
    xs = [20, 80, 220, 830, 980, 1130]
    c.rect(20, 96, c.w - 40, 36, mix(panel, (60, 120, 200), 0.15))
    for xx, h in zip(xs, heads):
        c.text(xx + 8, 106, h, 13, fg, "chrome", bold=True)
    plan = pick(rng, k, [[("预约报名", "开通线上预约通道"), ("接待引导", "安排志愿者二十名"), ("安全保障", "制定安保预案"),
                          ("交通停车", "协调临时停车场"), ("媒体采访", "联系电视台"), ("餐饮保障", "准备茶歇"),
                          ("总结报道", "撰写新闻稿")]],
                [[("Booking", "Open online booking"), ("Welcome desk", "Book twenty volunteers"), ("Safety", "Security plan"),
                  ("Parking", "Arrange overflow parking"), ("Press", "Call the TV station"), ("Catering", "Tea and snacks"),
                  ("Wrap-up", "Write the press story")]])
    mine = rng.randrange(1, 6)
    plan.insert(mine, (ui(rng, k, ["宣传物料"], ["Publicity"]), request_text2(rng, k, joined=True)))
    offices = ui(rng, k, [["办公室", "信访科", "机关党委"]], [["Office", "Petitions", "Party office"]])
    c.text(56, 56, "C%d" % (mine + 2), 13, grey, "chrome")
    y = 132
    for i, (stage, text) in enumerate(plan):
        lines = novel.wrap(c, text, 13, 590)
        h = max(40, 22 * len(lines) + 16)
        c.rect(20, y, c.w - 40, h, mix(panel, (250, 220, 90), 0.2) if i == mine else panel, outline=mix(panel, fg, 0.12))
        owner, raised = (d[2], k["asker"]) if i == mine else (d[(0, 1, 4, 5)[i % 4]], rng.choice(offices))
        when = "" if i == mine else "12-%02d" % rng.randrange(18, 31)
        cells = [("%d" % (i + 1), "meta"), (stage, "meta"), (owner, "meta"), (raised, "sender" if i == mine else "meta"),
                 (when, "time")]
        for xx, (v, role) in zip(xs[:2] + xs[3:], cells):
            c.text(xx + 8, y + 10, v, 13, fg, role)
        for j, line in enumerate(lines):
            c.text(xs[2] + 8, y + 10 + j * 22, line, 13, fg, "body" if i == mine else "meta")
        y += h
    c.rect(0, c.h - 36, c.w, 36, mix(panel, fg, 0.05))
    x = 20
    for t in ui(rng, k, [["总体方案", "分工表", "物资清单"]], [["Overview", "Tasks", "Supplies"]]):
        x = chip(c, x, c.h - 30, t, 12, fg, panel, "chrome") + 4
    return c, k["truth"]


def cc_hotline_case(rng, scale, fonts):
    """A citizen hotline's work order: the caller's details and complaint as the operator took them, the unit it
    went to, and that unit's handler asking its publicity team for the notice in the handling section."""
    k = content55(rng, HOTLINE55)
    bg, panel, fg, grey = theme55(rng, 0.25)
    c = Canvas(1240, 780, scale, bg, fonts)
    d = k["decoys"]
    teal = (0, 120, 130)
    c.rect(0, 0, c.w, 52, teal)
    c.text(24, 15, pick(rng, k, ["12345 市民服务热线 · 工单系统"], ["Citizen Hotline · Work Orders"]), 17, (255, 255, 255),
           "chrome", bold=True)
    c.rect(24, 70, c.w - 48, 690, panel, radius=4)
    c.text(44, 88, ui(rng, k, ["工单 GD2026121%05d"], ["Order GD2026121%05d"]) % rng.randrange(10 ** 5), 18, fg, "chrome",
           bold=True)
    chip(c, c.w - 170, 88, ui(rng, k, ["承办中"], ["Handling"]), 12, (255, 255, 255), teal, "chrome")
    phone = "1%d****%04d" % (rng.randrange(30, 99), rng.randrange(10 ** 4))
    received = "2026-12-%02d 08:%02d" % (rng.randrange(1, 17), rng.randrange(60))
    unit = pick(rng, k, ["区城管局", "区住建局"], ["City Management", "Housing & Works"])
    rows = [(ui(rng, k, ["来电人"], ["Caller"]), d[0], "meta"), (ui(rng, k, ["来电号码"], ["Phone"]), phone, "meta"),
            (ui(rng, k, ["受理坐席"], ["Operator"]), d[1], "meta"), (ui(rng, k, ["受理时间"], ["Received"]), received, "time"),
            (ui(rng, k, ["承办单位"], ["Unit"]), unit, "meta"),
            (ui(rng, k, ["诉求类型"], ["Type"]), ui(rng, k, ["投诉"], ["Complaint"]), "meta")]
    for i, (label, value, role) in enumerate(rows):
        field(c, 44 + (i % 2) * 580, 134 + (i // 2) * 34, label, value, 14, fg, grey, role, 100)
    c.text(44, 254, ui(rng, k, ["诉求内容"], ["Complaint"]), 14, grey, "chrome", bold=True)
    y = lines_at(c, 44, 282, pick(rng, k, ["市民反映路口施工没有任何告示，晚上车辆乱停，出行不便，要求处理。"],
                                  ["Caller says the roadworks at the junction have no notice up and cars park anywhere "
                                   "at night; asks for action."]), 14, fg, "meta", c.w - 120, 1.6) + 24
    c.rect(44, y, c.w - 88, 1, mix(panel, fg, 0.15))
    y += 20
    c.text(44, y, ui(rng, k, ["处理意见"], ["Handling"]), 14, grey, "chrome", bold=True)
    field(c, 44, y + 32, ui(rng, k, ["承办人"], ["Handler"]), k["asker"], 14, fg, grey, "sender", 80)
    c.text(340, y + 32, ui(rng, k, ["12月%d日 14:%02d"], ["Dec %d, 2:%02d PM"]) % (rng.randrange(1, 17), rng.randrange(60)), 13,
           grey, "time")
    y = lines_at(c, 44, y + 66, request_text2(rng, k, joined=rng.random() < 0.6), 15, fg, "body", c.w - 120, 1.6) + 24
    c.text(44, y, ui(rng, k, ["流转记录"], ["Trail"]), 14, grey, "chrome", bold=True)
    trail = [(d[1], ui(rng, k, ["受理并派单"], ["took the call and dispatched"])),
             (d[2], ui(rng, k, ["签收"], ["signed for it"])), (k["asker"], ui(rng, k, ["处理中"], ["handling"]))]
    for i, (who, what) in enumerate(trail):
        c.circle(48, y + 36 + i * 30, 10, teal if i < 2 else (230, 150, 40))
        c.text(68, y + 32 + i * 30, "%s  %s" % (who, what), 13, grey, "meta")
    chip(c, c.w - 260, c.h - 64, ui(rng, k, ["回访"], ["Call back"]), 14, fg, mix(panel, fg, 0.08), "chrome")
    chip(c, c.w - 150, c.h - 64, ui(rng, k, ["办结"], ["Close"]), 14, (255, 255, 255), teal, "chrome")
    return c, k["truth"]


LOOKS55 = {name[3:]: f for name, f in globals().items() if name.startswith("cc_")}


if __name__ == "__main__":
    novel.main_of(LOOKS55, "novel55.")
