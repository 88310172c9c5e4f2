#!/usr/bin/python3 -B
"""A thirty-eighth group of screens, all from universities and research (a
graduate school's form for a thesis defence poster, an alumni office's mail,
a lab website banner ticket, a student club's group chat, an admissions
office's approval flow, a library exhibition plan printed and scanned, an
organising committee's task sheet, a research group's team channel), with
names, deliverables, asks, sizes, deadlines, labels and chatter of their own.

These looks and this vocabulary train no model but the requester's and the size and
deadline one, and those only up to its last trained group
(gen.novel_trainable); a later group's score is a check of how far the engine
reads screens it was not fitted to.

  /usr/bin/python3 -B novel38.py --out DIR [--seed novel38] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel38.<look>", held out), so score.py reads the set
unchanged.
"""

import novel
from draw import Canvas
from novel import bubble, chip, dot, due, lines_at, mix, pick, request_text2
from novel5 import fit, ui
from novel16 import field
from novel19 import monitor_photo
from novel31 import scanned
from novel36 import named_bubble, phone_bar

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

SURNAMES38 = "成云元司宾冶智由位"
COMMON38 = "何罗许冯曹"
COMPOUND38 = ["伯赏", "子书", "归海"]
GIVEN38 = ["晓峰", "建国", "煜城", "懿轩", "烨磊", "晟睿", "文昊", "修洁", "黎昕", "旭尧", "鸿涛", "伟祺", "越泽", "子涵", "沛玲",
           "颖琪", "可岚", "之遥", "致知", "笃行", "敬亭", "乐天"]
EN_FIRST38 = ["Evelina", "Nesta", "Orsolya", "Pandora", "Yolande", "Algernon", "Digby", "Monty", "Cerys", "Ianto", "Lowri",
              "Rhodri", "Tegan", "Owain", "Cathal", "Eoghan"]
EN_LAST38 = ["Marchbank", "Zouch", "Tennant", "Ogilvie", "Blakemore", "Sunderland", "Ferrars", "Kingsbury", "Stainforth",
             "Balfour", "Cruickshank", "Hepburn", "Kinnaird", "Menzies", "Pringle", "Colquhoun"]
PINYIN38 = ["Cheng Yucheng", "Yun Yixuan", "He Xiujie", "Luo Lixin", "Xu Xuyao", "Si Peiling"]

DELIVERABLES38 = [("论文答辩海报", "答辩海报"), ("校友返校邀请函", "邀请函"), ("课题组网站头图", "头图"), ("社团纳新海报", "纳新海报"),
                  ("特藏展前言墙", "前言墙"), ("论坛主背景板", "背景板"), ("招生宣讲展架", "展架")]
EN_DELIVERABLES38 = [("thesis defence poster", "defence poster"), ("homecoming invitation", "homecoming invitation"),
                     ("lab homepage banner", "homepage banner"), ("societies fair poster", "societies fair poster"),
                     ("exhibition title wall", "title wall"), ("conference stage backdrop", "stage backdrop"),
                     ("open day pull-up banner", "pull-up banner")]
ASKS38 = ["劳驾安排设计一份{d}", "这边需要一份{d}，请排期", "烦请协助设计{d}", "想申请一张{d}", "有个{d}要做，辛苦看下", "能帮忙做个{d}吗"]
EN_ASKS38 = ["Could your office design a {d} for us?", "Might you have capacity for a {d}?", "I'd like to request a {d}, please",
             "Can you put together a {d} for us", "Would you mind making a {d}?"]
SIZES38 = [("594×841毫米", "594mm×841mm"), ("宽90 高120厘米", "90cm×120cm"), ("1440*400", "1440×400"), ("A0 竖排", "A0"),
           ("宽4米 高2.5米", "4m×2.5m"), ("1920×560 像素", "1920×560"), ("80*180cm", "80cm×180cm")]
EN_SIZES38 = [("594 x 841 mm", "594mm×841mm"), ("A0, upright", "A0"), ("1440 x 400 pixels", "1440×400"),
              ("3.6m wide, 2.4m high", "3.6m×2.4m"), ("1920 by 560 px", "1920×560"), ("4m by 2.5m", "4m×2.5m")]
SIZE_FORMS38 = ["尺寸麻烦按{s}", "版式定{s}", "尺寸就定{s}吧", "打印按{s}算"]
EN_SIZE_FORMS38 = ["print it {s}", "the board is {s}", "make it {s}, ideally", "to the venue's {s}"]
DEADLINES38 = [("答辩前三天", "答辩前三天"), ("下周二中午前", "下周二中午"), ("19号之前", "19号"), ("校庆前", "校庆"), ("寒假前", "寒假"),
               ("1月5日下午", "1月5日下午"), ("周一组会前", "周一组会"), ("28号上午", "28号上午")]
EN_DEADLINES38 = [("by Tuesday noon", "Tuesday noon"), ("before the viva", "viva"), ("by the 19th", "the 19th"),
                  ("ahead of reunion weekend", "reunion weekend"), ("before the open day", "open day"),
                  ("in time for graduation", "graduation"), ("ahead of Monday's lab meeting", "Monday's lab meeting")]
DEADLINE_FORMS38 = ["希望{t}能出来", "{t}得发出去", "{t}一定要", "{t}要送印"]
EN_DEADLINE_FORMS38 = ["please have it ready {t}", "it goes to print {t}", "can you do it {t}?", "has to be printed {t}"]
CHATTER38 = ["组会改到周五下午两点", "离心机又坏了，已报修", "投稿系统今晚关闭", "图书馆三楼研讨间订好了", "报销单记得贴发票"]
EN_CHATTER38 = ["Group meeting moved to Friday 2pm", "The centrifuge is down again", "Reviewer 2 strikes again",
                "Seminar room 3B is booked", "Reimbursement forms due Monday"]
ACKS38 = ["收到，排进本周", "好的，先出两稿给您看", "了解，我来跟进", "没问题，稍后发初稿"]
EN_ACKS38 = ["Got it, on the list for this week", "Sure, two drafts coming", "Noted, I'll pick this up",
             "No problem, first pass later today"]


def person38(rng, english=False):
    r = rng.random()
    if english and r < 0.75 or not english and r < 0.08:
        first = rng.choice(EN_FIRST38)
        return first + (" " + rng.choice(EN_LAST38) if rng.random() < 0.6 else "")
    if r < 0.2:  # pinyin, or an English first name with a Chinese surname
        return rng.choice(PINYIN38) if rng.random() < 0.5 else rng.choice(EN_FIRST38) + " " + rng.choice(COMMON38)
    if r < 0.26:
        return rng.choice(COMPOUND38) + rng.choice(GIVEN38)
    surname = rng.choice(COMMON38) if rng.random() < 0.5 else rng.choice(SURNAMES38)
    return surname + rng.choice(GIVEN38)


def mend38(form, deadline_text):
    """Every form here reads as well with a "前" in the span as without; none is mended."""
    return form


WORDS38 = dict(person=person38, deliverables=(DELIVERABLES38, EN_DELIVERABLES38), asks=(ASKS38, EN_ASKS38),
               sizes=(SIZES38, EN_SIZES38), deadlines=(DEADLINES38, EN_DEADLINES38),
               size_forms=(SIZE_FORMS38, EN_SIZE_FORMS38), deadline_forms=(DEADLINE_FORMS38, EN_DEADLINE_FORMS38), mend=mend38)


def content38(rng, no_size=0.12, no_deadline=0.1):
    """content() in this group's words; about one Chinese screen in six is mixed."""
    k = novel.content_in(rng, WORDS38, no_size, no_deadline)
    novel.mix_ui(rng, k, EN_FIRST38, EN_LAST38, (1, 3))
    return k


def theme38(rng, dark_share=0.35):
    """(background, panel, text, grey) of a light or a dark screen."""
    if rng.random() < dark_share:
        return (24, 26, 31), (36, 39, 46), (230, 232, 236), (148, 153, 162)
    return (243, 244, 246), (255, 255, 255), (28, 30, 36), (116, 121, 130)


def school(rng, k):
    return pick(rng, k, ["东林大学", "海川理工大学"], ["Eastmoor University", "Harlow Institute of Technology"])


# ---------------------------------------------------------------- looks

def bl_defence_form(rng, scale, fonts):
    """A graduate school's web form asking the design office for a thesis defence poster: the student in the
    applicant row, the supervisor and the committee chair in theirs, the defence's own date as a decoy."""
    k = content38(rng)
    bg, panel, fg, grey = theme38(rng, 0.15)
    c = Canvas(1100, 860, scale, bg, fonts)
    d = k["decoys"]
    accent = rng.choice([(130, 30, 40), (20, 70, 140), (30, 100, 80)])
    c.rect(0, 0, c.w, 64, accent)
    c.text(28, 18, "%s · %s" % (school(rng, k), ui(rng, k, ["研究生院"], ["Graduate School"])), 18, (255, 255, 255),
           "chrome", bold=True)
    c.text(60, 90, ui(rng, k, ["学位论文答辩宣传物料申请"], ["Thesis defence publicity request"]), 22, fg, "chrome", bold=True)
    c.text(60, 126, ui(rng, k, ["申请编号 GS-%d · 状态：待受理"], ["Ref GS-%d · Status: received"]) % rng.randrange(1000, 9999),
           12, grey, "meta")
    c.rect(40, 156, c.w - 80, 670, panel, radius=6, outline=mix(panel, fg, 0.12))
    rows = [(ui(rng, k, ["申请人"], ["Applicant"]), k["asker"], "sender"),
            (ui(rng, k, ["学号"], ["Student no."]), "%d" % rng.randrange(10 ** 9, 10 ** 10), "meta"),
            (ui(rng, k, ["导师"], ["Supervisor"]), d[0], "meta"),
            (ui(rng, k, ["答辩委员会主席"], ["Committee chair"]), d[1], "meta"),
            (ui(rng, k, ["答辩时间"], ["Defence date"]), ui(rng, k, ["1月%d日 14:00"], ["%d Jan, 2pm"]) % rng.randrange(6, 28),
             "meta"),
            (ui(rng, k, ["答辩地点"], ["Room"]), pick(rng, k, ["逸夫楼 305"], ["Aldine Building 2.14"]), "meta")]
    for i, (label, value, role) in enumerate(rows):
        field(c, 70 + (i % 2) * 500, 184 + (i // 2) * 40, label, value, 15, fg, grey, role, 150)
    c.rect(70, 312, c.w - 140, 1, mix(panel, fg, 0.15))
    c.text(70, 332, ui(rng, k, ["需求说明"], ["What do you need?"]), 15, grey, "chrome", bold=True)
    c.rect(70, 362, c.w - 140, 220, mix(panel, fg, 0.03), outline=mix(panel, fg, 0.2), radius=4)
    lines_at(c, 86, 378, request_text2(rng, k, joined=rng.random() < 0.5), 15, fg, "body", c.w - 180, 1.6)
    c.text(70, 604, ui(rng, k, ["附件"], ["Attachments"]), 15, grey, "chrome", bold=True)
    c.text(180, 604, pick(rng, k, ["论文摘要.pdf  照片.jpg"], ["abstract.pdf  headshot.jpg"]), 14, accent, "meta")
    c.text(70, 650, ui(rng, k, ["抄送"], ["Copy to"]), 15, grey, "chrome", bold=True)
    c.text(180, 650, "%s; %s" % (d[2], d[3]), 14, fg, "meta")
    chip(c, 70, 740, ui(rng, k, ["提交"], ["Submit"]), 15, (255, 255, 255), accent, "chrome")
    chip(c, 170, 740, ui(rng, k, ["保存草稿"], ["Save draft"]), 15, fg, mix(panel, fg, 0.1), "chrome")
    return c, k["truth"]


def bl_alumni_mail(rng, scale, fonts):
    """An alumni office's mail to the university's design office: From, To and Cc rows, a greeting to the designer,
    the ask, the office's signature block, and an older message from a class rep quoted under it."""
    k = content38(rng)
    bg, panel, fg, grey = theme38(rng, 0.3)
    c = Canvas(1000, 760, scale, panel, fonts)
    d = k["decoys"]
    c.rect(0, 0, c.w, 50, bg)
    c.text(24, 14, ui(rng, k, ["回复   全部回复   转发   归档"], ["Reply   Reply all   Forward   Archive"]), 13, grey, "chrome")
    subject = pick(rng, k, ["【校友会】{d}制作", "关于返校日物料"], ["Alumni office: {d}", "Reunion materials"]).format(
        d=k["deliverable"])
    c.text(30, 70, fit(c, subject, 20, c.w - 60), 20, fg, "chrome", bold=True)
    mail = pick(rng, k, ["alumni@donglin.edu.cn"], ["alumni@eastmoor.ac.uk"])
    rows = [(ui(rng, k, ["发件人"], ["From"]), "%s <%s>" % (k["asker"], mail), "sender"),
            (ui(rng, k, ["收件人"], ["To"]), d[0], "meta"),
            (ui(rng, k, ["抄送"], ["Cc"]), "%s, %s" % (d[1], d[2]), "meta"),
            (ui(rng, k, ["时间"], ["Date"]), ui(rng, k, ["12月16日 周三 09:41"], ["Wed 16 Dec, 09:41"]), "time")]
    for i, (label, value, role) in enumerate(rows):
        field(c, 30, 112 + i * 26, label, value, 13, fg, grey, role, 70)
    c.rect(30, 222, c.w - 60, 1, mix(panel, fg, 0.2))
    c.text(30, 244, pick(rng, k, ["{n}老师好：", "{n}，您好！"], ["Dear {n},", "Hi {n},"]).format(n=d[0]), 15, fg, "meta")
    y = lines_at(c, 30, 282, request_text2(rng, k, joined=rng.random() < 0.6), 15, fg, "body", c.w - 80, 1.6) + 12
    y = lines_at(c, 30, y, pick(rng, k, ["今年是建校七十周年，返校的校友会比往年多。"],
                                ["It's the seventieth year, so we expect a big turnout."]), 15, fg, "meta", c.w - 80) + 24
    c.text(30, y, pick(rng, k, ["谢谢！"], ["Many thanks,"]), 15, fg, "meta")
    c.text(30, y + 28, k["asker"], 15, fg, "sender", bold=True)
    c.text(30, y + 52, pick(rng, k, ["校友工作办公室 · 分机 6021"], ["Alumni Relations Office · ext. 6021"]), 13, grey, "meta")
    y += 100
    c.rect(30, y, 3, 70, mix(panel, fg, 0.3))
    c.text(44, y + 4, ui(rng, k, ["{n} 于 12月9日 写道："], ["On 9 Dec, {n} wrote:"]).format(n=d[3]), 13, grey, "meta")
    lines_at(c, 44, y + 32, pick(rng, k, ["我们九八级想在返校日拍一张大合影，能安排摄影吗？"],
                                 ["Could the class of '98 get a group photo slot on the day?"]), 14, grey, "meta", c.w - 110)
    return c, k["truth"]


def bl_lab_ticket(rng, scale, fonts):
    """A lab's ticket tracker with a banner ticket open: the description, a details panel with the reporter, the
    assignee and watchers, and the assignee's comment; sometimes a phone's photo of the monitor."""
    k = content38(rng)
    bg, panel, fg, grey = theme38(rng, 0.4)
    c = Canvas(1240, 780, scale, bg, fonts)
    d = k["decoys"]
    blue = (60, 110, 220)
    c.rect(0, 0, c.w, 48, mix(bg, (0, 0, 0), 0.3))
    c.text(20, 14, pick(rng, k, ["智能材料实验室 · 工单"], ["Polymer Lab · Tickets"]), 15, (235, 235, 240), "chrome", bold=True)
    key = "LAB-%d" % rng.randrange(40, 400)
    c.text(30, 70, key, 13, blue, "chrome")
    title = pick(rng, k, ["【设计】{d}", "{d}"], ["Design: {d}", "{d}"]).format(d=k["deliverable"])
    c.text(30, 94, fit(c, title, 22, 760), 22, fg, "chrome", bold=True)
    c.text(30, 150, ui(rng, k, ["描述"], ["Description"]), 14, fg, "chrome", bold=True)
    y = lines_at(c, 30, 180, request_text2(rng, k, joined=rng.random() < 0.5), 15, fg, "body", 760, 1.6) + 30
    c.text(30, y, ui(rng, k, ["评论"], ["Activity"]), 14, fg, "chrome", bold=True)
    y += 34
    for who, text in [(d[0], pick(rng, k, ACKS38, EN_ACKS38)), (d[1], pick(rng, k, CHATTER38, EN_CHATTER38))]:
        dot(c, 30, y, 30, rng, who)
        c.text(72, y, "%s  · %s" % (who, pick(rng, k, ["1小时前"], ["1 hour ago"])), 13, grey, "meta")
        c.text(72, y + 22, text, 14, fg, "meta")
        y += 70
    x = 850
    c.rect(x, 60, c.w - x - 20, 420, panel, radius=6)
    c.text(x + 18, 76, ui(rng, k, ["详情"], ["Details"]), 14, fg, "chrome", bold=True)
    rows = [(ui(rng, k, ["状态"], ["Status"]), ui(rng, k, ["待处理"], ["To do"]), "chrome"),
            (ui(rng, k, ["报告人"], ["Reporter"]), k["asker"], "sender"),
            (ui(rng, k, ["经办人"], ["Assignee"]), d[0], "meta"),
            (ui(rng, k, ["关注者"], ["Watchers"]), d[2], "meta"),
            (ui(rng, k, ["标签"], ["Labels"]), "web, design", "chrome"),
            (ui(rng, k, ["创建"], ["Created"]), ui(rng, k, ["12月15日"], ["15 Dec"]), "time")]
    for i, (label, value, role) in enumerate(rows):
        field(c, x + 18, 116 + i * 40, label, fit(c, value, 14, 220), 14, fg, grey, role, 110)
    if rng.random() < 0.3:
        monitor_photo(c, rng)
    return c, k["truth"]


def bl_club_chat(rng, scale, fonts):
    """A student club's group chat on a phone: a pinned notice from the club president, members chatting with
    names above their bubbles, the one asking writing to the club's designer by @; a join line in the middle."""
    k = content38(rng)
    bg, panel, fg, grey = theme38(rng, 0.3)
    c = Canvas(420, 900, scale, bg, fonts)
    d = k["decoys"]
    phone_bar(c, rng, fg)
    c.rect(0, 40, c.w, 50, panel)
    group = ui(rng, k, ["{c}·骨干群({n})"], ["{c} committee ({n})"]).format(
        c=pick(rng, k, ["摄影协会", "天文社", "辩论队"], ["PhotoSoc", "Astro Club", "Debating"]), n=rng.randrange(9, 60))
    c.text(48, 54, fit(c, group, 15, c.w - 90), 15, fg, "chrome", bold=True)
    c.rect(10, 100, c.w - 20, 52, mix(panel, (250, 200, 60), 0.15), radius=6)
    note = ui(rng, k, ["群公告 · {p}"], ["Pinned · {p}"]).format(p=d[0])
    c.text(22, 106, note, 11, grey, "meta")
    c.text(22, 126, fit(c, pick(rng, k, ["周日晚七点活动室开例会"], ["Meeting Sunday 7pm, club room"]), 13, c.w - 50), 13, fg,
           "meta")
    other = mix(panel, fg, 0.08)
    y = 172
    y = named_bubble(c, rng, 12, y, d[1], pick(rng, k, CHATTER38, EN_CHATTER38), 14, 290, fg, other, grey, "meta")
    line = ui(rng, k, ["{a} 加入了群聊"], ["{a} joined the group"]).format(a=d[4])
    c.text(c.w / 2 - c.width(line, 11) / 2, y, line, 11, grey, "meta")
    y += 30
    ask = "@%s %s" % (d[2], request_text2(rng, k, joined=rng.random() < 0.6))
    y = named_bubble(c, rng, 12, y, k["asker"], ask, 14, 290, fg, other, grey, "body")
    if rng.random() < 0.7:
        y = named_bubble(c, rng, 12, y, d[2], pick(rng, k, ACKS38, EN_ACKS38), 14, 290, fg, other, grey, "meta")
    if rng.random() < 0.5:
        named_bubble(c, rng, 12, y, d[3], pick(rng, k, ["辛苦了！", "冲冲冲"], ["Legend", "Thank you!!"]), 14, 290, fg, other,
                     grey, "meta")
    c.rect(0, c.h - 56, c.w, 56, panel)
    return c, k["truth"]


def bl_admit_oa(rng, scale, fonts):
    """An admissions office's approval flow on the office system: the initiator and department at the top, the
    form's fields (item, size, needed by, notes), and the approval chain with approvers and the copied people."""
    k = content38(rng)
    bg, panel, fg, grey = theme38(rng, 0.15)
    c = Canvas(1180, 820, scale, bg, fonts)
    d = k["decoys"]
    blue = (22, 119, 255)
    c.rect(0, 0, c.w, 54, panel)
    c.text(24, 16, ui(rng, k, ["协同办公 · 待我审批"], ["Workflow · Awaiting me"]), 16, fg, "chrome", bold=True)
    c.text(24, 76, ui(rng, k, ["宣传物料制作申请"], ["Publicity material request"]), 22, fg, "chrome", bold=True)
    chip(c, 320, 78, ui(rng, k, ["审批中"], ["In review"]), 12, (255, 255, 255), (250, 140, 22), "chrome")
    c.text(24, 116, ui(rng, k, ["发起人：{n}  ·  部门：招生办公室  ·  12月15日 16:22"],
                       ["Initiator: {n}  ·  Admissions Office  ·  15 Dec 16:22"]).format(n=k["asker"]), 13, grey, "sender")
    c.rect(24, 150, 720, 640, panel, radius=6)
    rows = [(ui(rng, k, ["物料名称"], ["Item"]), k["deliverable"], "meta"),
            (ui(rng, k, ["尺寸"], ["Size"]), k["size_text"] or "—", "body" if k["size_text"] else "meta"),
            (ui(rng, k, ["需要时间"], ["Needed by"]), due(k) or "—", "body" if due(k) else "meta"),
            (ui(rng, k, ["数量"], ["Qty"]), "%d" % rng.randrange(2, 40), "meta")]
    for i, (label, value, role) in enumerate(rows):
        field(c, 48, 174 + i * 40, label, value, 15, fg, grey, role, 130)
    c.text(48, 344, ui(rng, k, ["申请说明"], ["Notes"]), 15, grey, "chrome")
    lines_at(c, 178, 344, k["ask"] + pick(rng, k, ["，用于招生宣讲会。"], [" for the open day talks."]), 15, fg, "body", 540,
             1.6)
    x = 770
    c.text(x, 150, ui(rng, k, ["审批流程"], ["Approval"]), 15, fg, "chrome", bold=True)
    steps = [(k["asker"], ui(rng, k, ["发起"], ["Submitted"]), (82, 196, 26)),
             (d[0], ui(rng, k, ["已同意"], ["Approved"]), (82, 196, 26)),
             (d[1], ui(rng, k, ["审批中"], ["Pending"]), (250, 140, 22))]
    for i, (who, state, colour) in enumerate(steps):
        y = 190 + i * 76
        c.circle(x, y + 2, 14, colour)
        if i < 2:
            c.rect(x + 6, y + 20, 2, 56, mix(bg, fg, 0.2))
        c.text(x + 28, y, who, 14, fg, "sender" if i == 0 else "meta")
        c.text(x + 28, y + 22, state, 12, grey, "chrome")
    c.text(x, 430, ui(rng, k, ["抄送：{a}、{b}"], ["Cc: {a}, {b}"]).format(a=d[2], b=d[3]), 13, grey, "meta")
    chip(c, x, 740, ui(rng, k, ["同意"], ["Approve"]), 14, (255, 255, 255), blue, "chrome")
    chip(c, x + 110, 740, ui(rng, k, ["驳回"], ["Reject"]), 14, fg, mix(panel, fg, 0.1), "chrome")
    return c, k["truth"]


def bl_library_plan(rng, scale, fonts):
    """A library exhibition plan printed and scanned: the exhibition's facts with its curator, a schedule table
    with owners and dates, and a section on design needs bylined by the colleague who raises them."""
    k = content38(rng)
    fg, grey = (24, 24, 28), (100, 100, 108)
    c = Canvas(900, 960, scale, (252, 252, 250), fonts)
    d = k["decoys"]
    c.text(70, 60, pick(rng, k, ["图书馆冬季特藏展 策划方案（第三稿）"], ["Winter special collections show: plan, draft 3"]), 20,
           fg, "chrome", bold=True)
    c.text(70, 98, ui(rng, k, ["编写：{a}  审核：{b}"], ["Prepared by {a} · reviewed by {b}"]).format(a=d[0], b=d[1]), 13,
           grey, "meta")
    facts = [(ui(rng, k, ["策展人"], ["Curator"]), d[2]), (ui(rng, k, ["地点"], ["Venue"]),
                                                        pick(rng, k, ["总馆一层大厅"], ["Main library, ground floor"])),
             (ui(rng, k, ["展期"], ["Runs"]), pick(rng, k, ["1月8日—3月1日"], ["8 Jan – 1 Mar"]))]
    c.text(70, 140, ui(rng, k, ["一、展览信息"], ["1. The exhibition"]), 15, fg, "chrome", bold=True)
    for i, (label, value) in enumerate(facts):
        field(c, 90, 174 + i * 30, label, value, 14, fg, grey, "meta", 110)
    c.text(70, 282, ui(rng, k, ["二、筹备日程"], ["2. Schedule"]), 15, fg, "chrome", bold=True)
    head = ui(rng, k, [["事项", "负责", "完成时间"]], [["Task", "Owner", "Done by"]])
    tasks = pick(rng, k, [["借展协议签署", "展品清点", "布展"]], [["Loan agreements", "Object check", "Install"]])
    cols = [90, 400, 600]
    for j, h in enumerate(head):
        c.text(cols[j], 318, h, 13, fg, "chrome", bold=True)
    c.rect(90, 340, 700, 1, grey)
    for i, t in enumerate(tasks):
        y = 352 + i * 34
        c.text(cols[0], y, t, 13, fg, "meta")
        c.text(cols[1], y, d[3 + i], 13, fg, "meta")
        c.text(cols[2], y, pick(rng, k, ["12月%d日"], ["%d Dec"]) % rng.randrange(10, 31), 13, fg, "meta")
    c.text(70, 480, ui(rng, k, ["三、设计需求"], ["3. Design needs"]), 15, fg, "chrome", bold=True)
    c.text(90, 514, ui(rng, k, ["提出人：{n}"], ["Raised by {n}"]).format(n=k["asker"]), 13, grey, "sender")
    y = lines_at(c, 90, 546, request_text2(rng, k, joined=rng.random() < 0.6), 15, fg, "body", 700, 1.7) + 20
    lines_at(c, 90, y, pick(rng, k, ["展品图片由特藏部提供，文字稿另附。"], ["Object photos from Special Collections; text to follow."]),
             14, fg, "meta", 700)
    c.text_right(c.w - 70, c.h - 60, "— 2 —", 12, grey, "chrome")
    scanned(c, rng)
    return c, k["truth"]


def bl_committee_sheet(rng, scale, fonts):
    """A conference organising committee's task sheet in a browser: venue, catering and sign-up rows with their
    owners and dates, and one row where a member asks for the design with size and date in their own columns."""
    k = content38(rng)
    bg, panel, fg, grey = theme38(rng, 0.2)
    c = Canvas(1320, 520, scale, panel, fonts)
    d = k["decoys"]
    green = (16, 124, 65)
    c.rect(0, 0, c.w, 46, green)
    c.text(20, 12, pick(rng, k, ["第九届青年学者论坛 · 会务分工"], ["Young Researchers Symposium · committee tasks"]), 15,
           (255, 255, 255), "chrome", bold=True)
    head = ui(rng, k, [["事项", "提出人", "负责人", "截止", "尺寸 / 备注", "状态"]],
              [["Item", "Raised by", "Owner", "Due", "Size / notes", "Status"]])
    cols = [50, 500, 640, 780, 940, 1180]
    c.rect(0, 60, c.w, 32, mix(panel, fg, 0.07))
    for j, h in enumerate(head):
        c.text(cols[j], 68, h, 13, fg, "chrome", bold=True)
    others = pick(rng, k, [["确认报告厅和茶歇", "开通注册系统", "联系酒店协议价", "邀请嘉宾名单"]],
                  [["Book the lecture hall and breaks", "Open registration", "Hotel block rates", "Keynote invitations"]])
    rows = [(t, d[i], d[(i + 2) % 6], pick(rng, k, ["12月%d日"], ["%d Dec"]) % rng.randrange(18, 31), "", "meta",
             pick(rng, k, ["进行中", "未开始", "已完成"], ["Doing", "Not started", "Done"])) for i, t in enumerate(others)]
    mine = (k["ask"], k["asker"], d[5], due(k), k["size_text"], "body", ui(rng, k, ["待设计"], ["To design"]))
    rows.insert(rng.randrange(1, len(rows) + 1), mine)
    for i, row in enumerate(rows):
        y = 104 + i * 46
        c.text(8, y, str(i + 1), 12, grey, "chrome")
        c.rect(0, y + 34, c.w, 1, mix(panel, fg, 0.12))
        role = row[5]
        c.text(cols[0], y, fit(c, row[0], 13, cols[1] - cols[0] - 14), 13, fg, role)
        c.text(cols[1], y, row[1], 13, fg, "sender" if role == "body" else "meta")
        c.text(cols[2], y, row[2], 13, fg, "meta")
        c.text(cols[3], y, row[3], 13, fg, role)
        c.text(cols[4], y, row[4], 13, fg, role)
        c.text(cols[5], y, row[6], 13, grey, "chrome")
    c.rect(0, c.h - 34, c.w, 34, mix(panel, fg, 0.05))
    c.text(16, c.h - 26, ui(rng, k, ["分工表   嘉宾   预算"], ["Tasks   Speakers   Budget"]), 12, fg, "chrome")
    return c, k["truth"]


def bl_group_channel(rng, scale, fonts):
    """A research group's team channel on a desktop: channels and direct messages down the side, the PI's post,
    a member's request to the group's designer with an @, and a thread's reply count under it."""
    k = content38(rng)
    bg, panel, fg, grey = theme38(rng, 0.45)
    c = Canvas(1260, 760, scale, panel, fonts)
    d = k["decoys"]
    side = mix(bg, (60, 20, 80), 0.5)
    c.rect(0, 0, 240, c.h, side)
    c.text(18, 18, pick(rng, k, ["计算神经科学组"], ["Comp Neuro Group"]), 15, (240, 240, 245), "chrome", bold=True)
    chans = ["# general", "# papers", "# lab-site", "# journal-club"]
    for i, ch in enumerate(chans):
        c.text(18, 66 + i * 28, ch, 13, (210, 205, 220), "chrome", bold=ch == "# lab-site")
    c.text(18, 200, ui(rng, k, ["私信"], ["Direct messages"]), 12, (170, 165, 185), "chrome")
    for i, who in enumerate([d[3], d[1], d[4]]):
        c.text(18, 228 + i * 28, "● " + who, 13, (210, 205, 220), "meta")
    c.rect(240, 0, c.w - 240, 52, panel)
    c.text(264, 16, "# lab-site", 16, fg, "chrome", bold=True)
    c.text(380, 19, ui(rng, k, ["%d 位成员"], ["%d members"]) % rng.randrange(6, 30), 12, grey, "chrome")
    c.rect(240, 52, c.w - 240, 1, mix(panel, fg, 0.15))
    x, y = 264, 80
    posts = [(d[0], pick(rng, k, CHATTER38, EN_CHATTER38), "meta"),
             (k["asker"], "@%s %s" % (d[3], request_text2(rng, k, joined=rng.random() < 0.5)), "body")]
    for who, text, role in posts:
        dot(c, x, y, 38, rng, who)
        c.text(x + 50, y, who, 14, fg, "sender" if role == "body" else "meta", bold=True)
        c.text(x + 60 + c.width(who, 14, True), y + 2, pick(rng, k, ["上午 10:12", "昨天"], ["10:12 AM", "Yesterday"]), 11,
               grey, "time")
        y = lines_at(c, x + 50, y + 24, text, 14, fg, role, 800, 1.55) + 20
    c.text(x + 50, y - 8, ui(rng, k, ["%d 条回复 · 最后回复 {n}"], ["%d replies · last from {n}"]).format(n=d[3])
           % rng.randrange(2, 6), 12, (29, 120, 220), "meta")
    c.rect(264, c.h - 70, c.w - 290, 48, None, outline=mix(panel, fg, 0.3), radius=8)
    c.text(280, c.h - 56, ui(rng, k, ["发消息到 #lab-site"], ["Message #lab-site"]), 13, grey, "chrome")
    return c, k["truth"]


LOOKS38 = {name[3:]: f for name, f in globals().items() if name.startswith("bl_")}


if __name__ == "__main__":
    novel.main_of(LOOKS38, "novel38.")
