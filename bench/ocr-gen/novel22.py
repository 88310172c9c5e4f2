#!/usr/bin/python3 -B
"""A twenty-second group of screens in looks none of the other renderers
draws, all from the administration systems of schools, hospitals, unions,
councils and older firms (a client-server system's organisation tree with a
request document open, a council's internal minute going round for
approval, a college staff portal's home page of small widgets, a ward's
nursing station with its bed cards and message book, a terminal's request
entry screen, a union's casework record with its notes, a campus venue
booking grid with a booking open, a discussion database's categorised view
with a topic in the preview pane), with names, deliverables, asks, sizes,
deadlines, labels and chatter of their own.

These looks and this vocabulary train no model but the requester's and the size and
deadline one, and those only up to its last trained group
(gen.novel_trainable); a later group's score is a check of how far the engine
reads screens it was not fitted to.

  /usr/bin/python3 -B novel22.py --out DIR [--seed novel22] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel22.<look>", held out), so score.py reads the set
unchanged.
"""

import novel
from draw import Canvas
from novel import chip, lines_at, mix, pick, request_text2, wrap
from novel5 import fit, ui
from novel16 import field
from novel19 import monitor_photo

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

SURNAMES22 = "时来门宰利都区侍鄞糜伦雒南麴"
COMMON22 = "王陈林郑谢曹许"
COMPOUND22 = ["微生", "仲长", "南郭", "东里"]
GIVEN22 = ["鸿渐", "柔嘉", "辛楣", "葆光", "拂晓", "麦冬", "德馨", "慎行", "克勤", "惠芬", "志伟", "宏图", "绍棠", "季同", "孟琦",
           "仲谋", "跃进", "静宜", "书勤", "佩瑶", "聿修", "霁月", "乔木", "致远", "燮", "祎", "玮", "璞", "焘", "瑢", "暄"]
EN_FIRST22 = ["Ermengarde", "Sebastiana", "Wendeline", "Eustace", "Hortense", "Evadne", "Griselda", "Isidore", "Melisande",
              "Tancred", "Dunstan", "Iolanthe", "Linus", "Oswin", "Prudence", "Radhika", "Siobhan", "Ulick", "Vesna", "Wystan"]
EN_LAST22 = ["Bellingham", "Crabtree", "Dimbleby", "Entwistle", "Haworth", "Illingworth", "Jolliffe", "Lamplugh", "Mountjoy",
             "Nettleship", "Ormerod", "Ramsbottom", "Scattergood", "Umfreville", "Vavasour", "Yeadon", "Adebayo", "Haraldsen"]
PINYIN22 = ["Shi Jinghan", "Lai Qiuyue", "Zheng Yiheng", "Xie Ruolan", "Men Shaotang", "Lun Xiangjun"]

DELIVERABLES22 = [("展示墙喷绘", "展示墙"), ("安全警示标牌", "警示标牌"), ("班组荣誉榜", "荣誉榜"), ("便民联系卡", "便民联系卡"),
                  ("一次性告知单", "告知单")]
EN_DELIVERABLES22 = [("staff noticeboard header", "noticeboard header"), ("visitor badge", "visitor badge"),
                     ("wall planner", "wall planner"), ("committee room sign", "committee room")]
# what each kind of office is most likely to want
HOSPITAL22 = ([("科室简介展板", "科室简介"), ("健康讲座海报", "健康讲座"), ("出院指导手册", "出院指导"), ("院感防控提示", "院感")],
              [("patient information leaflet", "patient information"), ("fire assembly point sign", "assembly point"),
               ("visitor badge", "visitor badge"), ("retirement card", "retirement card")])
SCHOOL22 = ([("运动会号码布", "号码布"), ("校史馆导览图", "导览图"), ("家长会签到表", "签到表"), ("学术海报", "学术海报")],
            [("event programme insert", "programme insert"), ("exam hall seating plan", "seating plan"),
             ("staff noticeboard header", "noticeboard header"), ("retirement card", "retirement card")])
UNION22 = ([("会员入会申请表", "入会申请"), ("维权热线卡", "热线卡"), ("慰问信函", "慰问信"), ("罢工纠察袖标", "袖标")],
           [("strike bulletin", "strike bulletin"), ("members' welcome pack", "welcome pack"), ("wall planner", "wall planner"),
            ("retirement card", "retirement card")])
GOV22 = ([("选民登记提示", "选民登记"), ("税费缴纳指南", "税费缴纳"), ("一次性告知单", "告知单"), ("便民联系卡", "便民联系卡")],
         [("rates reminder flyer", "rates reminder"), ("committee room sign", "committee room"),
          ("staff noticeboard header", "noticeboard header")])
FACTORY22 = ([("安全警示标牌", "警示标牌"), ("质量月海报", "质量月"), ("工龄纪念牌", "工龄"), ("班组荣誉榜", "荣誉榜")],
             [("toolbox talk poster", "toolbox talk"), ("fire assembly point sign", "assembly point"),
              ("retirement card", "retirement card"), ("wall planner", "wall planner")])

ASKS22 = ["请宣传中心支援一下{d}", "麻烦做一张{d}", "{d}一事拜托美工", "需要做{d}，请安排", "请安排设计{d}", "能否协助出一个{d}"]
EN_ASKS22 = ["Could the print room design a {d}?", "Is a {d} something you could take on?", "We would like a {d} produced",
             "Putting in for a {d}", "Requesting a fresh {d}", "Hoping the studio can do a {d}"]
SIZES22 = [("宽1.8米 高0.9米", "1.8m×0.9m"), ("A2 横版", "A2"), ("120×240cm", "120cm×240cm"), ("297×420mm", "297mm×420mm"),
           ("2560*1440", "2560×1440"), ("900×2000毫米", "900mm×2000mm"), ("60×90厘米", "60cm×90cm"), ("3米×1.5米", "3m×1.5m"),
           ("85×55mm", "85mm×55mm")]
EN_SIZES22 = [("1.8 x 0.9 m", "1.8m×0.9m"), ("120 x 240 cm", "120cm×240cm"), ("297 x 420 mm", "297mm×420mm"),
              ("2560x1440 px", "2560×1440"), ("60 x 90 cm", "60cm×90cm"), ("85 x 55 mm", "85mm×55mm")]
SIZE_FORMS22 = ["照{s}设计", "尺寸就{s}", "出{s}的稿"]
EN_SIZE_FORMS22 = ["final trim {s}", "sheet size {s}", "made up at {s}"]
DEADLINES22 = [("周四上午九点前", "周四上午九点"), ("下周三例会前", "下周三例会"), ("23号中午", "23号中午"), ("年终总结会前", "年终总结会"),
               ("本周四下班前", "本周四下班"), ("29号上午", "29号上午")]
EN_DEADLINES22 = [("before 21 December", "21 December"), ("ahead of the AGM", "AGM"),
                  ("before the board meets", "board meets"), ("by 10am on the 18th", "10am on the 18th"),
                  ("inside a week", "inside a week"), ("by the Friday after next", "Friday after next")]
DEADLINE_FORMS22 = ["务必于{t}完成", "{t}得送印", "{t}交初稿", "请在{t}交付"]
EN_DEADLINE_FORMS22 = ["{t} without fail", "we'll need it {t}", "first proof {t} please"]
CHATTER22 = ["食堂周三加餐", "二楼饮水机没水了", "年终述职表周四收", "下午有应急演练", "工资条已发"]
EN_CHATTER22 = ["Hot water's off on level 2", "Canteen closes early Friday", "Boiler man due at 11", "Lost property box is full"]
ACKS22 = ["已收到，走流程", "好的，本周排上", "收悉，回头联系", "同意，转美工"]
EN_ACKS22 = ["Received, adding to the queue", "Noted - will call you", "Logged, ref to follow", "Thanks, pencilled in"]

# a terminal draws every character in one monospaced face, whatever the case's fonts
MONO22 = ("/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", 7, "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc", 7)


def person22(rng, english=False):
    r = rng.random()
    if english and r < 0.75 or not english and r < 0.08:
        first = rng.choice(EN_FIRST22)
        return first + (" " + rng.choice(EN_LAST22) if rng.random() < 0.6 else "")
    if r < 0.2:  # pinyin, or an English first name with a Chinese surname
        return rng.choice(PINYIN22) if rng.random() < 0.5 else rng.choice(EN_FIRST22) + " " + rng.choice(COMMON22)
    if r < 0.26:
        return rng.choice(COMPOUND22) + rng.choice(GIVEN22)
    surname = rng.choice(COMMON22) if rng.random() < 0.45 else rng.choice(SURNAMES22)
    return surname + rng.choice(GIVEN22)


def mend22(form, deadline_text):
    """Every deadline of this group reads right in every form: nothing to mend."""
    return form


WORDS22 = dict(person=person22, deliverables=(DELIVERABLES22, EN_DELIVERABLES22), asks=(ASKS22, EN_ASKS22),
               sizes=(SIZES22, EN_SIZES22), deadlines=(DEADLINES22, EN_DEADLINES22),
               size_forms=(SIZE_FORMS22, EN_SIZE_FORMS22), deadline_forms=(DEADLINE_FORMS22, EN_DEADLINE_FORMS22), mend=mend22)


def content22(rng, deliverables=None, no_size=0.12, no_deadline=0.1):
    """content() in this group's words, with an office's own deliverables where given. About one Chinese screen in six
    is mixed: the software's own labels in English, English names among the Chinese ones."""
    words = dict(WORDS22, deliverables=deliverables or WORDS22["deliverables"])
    k = novel.content_in(rng, words, no_size, no_deadline)
    novel.mix_ui(rng, k, EN_FIRST22, EN_LAST22, (2, 5))
    return k


def more22(rng, k, n):
    """n more people for a screen's lists (patients, applicants, bookers), none of them the asker or a decoy."""
    taken = {k["asker"].split()[0]} | {d.split()[0] for d in k["decoys"]}
    out = []
    while len(out) < n:
        name = person22(rng, k["english"] and rng.random() < 0.7)
        if name.split()[0] not in taken:
            taken.add(name.split()[0])
            out.append(name)
    return out


def stamp22(rng, k, day=None):
    """A date and time as administration software prints it."""
    day = day or rng.randrange(8, 16)
    return ui(rng, k, ["2026-12-%02d %02d:%02d"], ["%02d/12/2026 %02d:%02d"]) % (day, rng.randrange(8, 18), rng.randrange(60))


def sunken(c, x, y, w, h, text, size, fg, role):
    """A classic input box: white, a dark edge on top and left, the value inside."""
    c.rect(x, y, w, h, (255, 255, 255), outline=(128, 128, 128))
    c.rect(x + 1, y + 1, w - 2, 1, (64, 64, 64))
    c.rect(x + 1, y + 1, 1, h - 2, (64, 64, 64))
    if text:
        c.text(x + 5, y + (h - size) / 2 - 1, fit(c, text, size, w - 10), size, fg, role)


def grid(c, x, y, widths, rows, size, colours, row_h=24, roles=None):
    """A dense table with ruled cells: the first row is the header. Returns the bottom."""
    fg, line, head_bg = colours
    total = sum(widths)
    for r, row in enumerate(rows):
        if r == 0:
            c.rect(x, y, total, row_h, head_bg)
        xx = x
        for i, (w, v) in enumerate(zip(widths, row)):
            c.rect(xx, y, 1, row_h, line)
            role = "chrome" if r == 0 else (roles[r - 1][i] if roles else "meta")
            c.text(xx + 5, y + (row_h - size) / 2 - 1, fit(c, v, size, w - 10), size, fg, role, bold=r == 0)
            xx += w
        c.rect(xx, y, 1, row_h, line)
        c.rect(x, y, total, 1, line)
        y += row_h
    c.rect(x, y, total, 1, line)
    return y


# ---------------------------------------------------------------- looks

def i_erp_tree(rng, scale, fonts):
    """An older firm's client-server system in a classic grey window: menus, a toolbar, the organisation tree with
    departments and a few people in it, and a request document open beside it: label boxes (applicant, department,
    handler, reviewer), the request in the memo box, and the approval log in a grid under it."""
    k = content22(rng, FACTORY22)
    face, edge, white, fg = (212, 208, 200), (128, 128, 128), (255, 255, 255), (0, 0, 0)
    navy = rng.choice([(10, 36, 106), (0, 84, 120), (96, 32, 32)])
    c = Canvas(1280, 800, scale, face, fonts)
    d = k["decoys"]
    c.rect(0, 0, c.w, 26, navy)
    c.text(8, 5, ui(rng, k, ["华钢集团综合管理系统 V6.2 - [宣传品制作申请单]"], ["Northgate Mills ERP 4.1 - [Print & Design Request]"]),
           12, white, "chrome", bold=True)
    c.text_right(c.w - 10, 4, "_   □   ×", 12, white, "chrome")
    x = 8
    for m in ui(rng, k, [["文件(F)", "编辑(E)", "单据(D)", "查询(Q)", "报表(R)", "窗口(W)", "帮助(H)"]],
                [["File", "Edit", "Documents", "Query", "Reports", "Window", "Help"]]):
        c.text(x, 31, m, 12, fg, "chrome")
        x += c.width(m, 12) + 20
    c.rect(0, 50, c.w, 1, edge)
    for i, t in enumerate(ui(rng, k, [["新增", "修改", "保存", "删除", "提交", "审核", "打印", "退出"]],
                             [["New", "Edit", "Save", "Delete", "Submit", "Approve", "Print", "Close"]])):
        c.rect(8 + i * 66, 55, 60, 22, face, outline=edge)
        c.text(16 + i * 66, 59, t, 11, fg, "chrome")
    c.rect(0, 82, c.w, 1, edge)
    erp_tree(c, rng, k)
    x, w = 270, c.w - 270 - 8
    c.rect(x, 90, w, c.h - 120, face, outline=edge)
    title = ui(rng, k, ["宣传品制作申请单"], ["PRINT & DESIGN REQUEST"])
    c.text(x + (w - c.width(title, 18, True)) / 2, 102, title, 18, fg, "chrome", bold=True)
    dept = k["dept"]
    boxes = [(ui(rng, k, ["单据编号"], ["Doc no."]), "XC-2026-%04d" % rng.randrange(10000), "meta"),
             (ui(rng, k, ["单据日期"], ["Doc date"]), ui(rng, k, ["2026-12-15"], ["15/12/2026"]), "time"),
             (ui(rng, k, ["单据状态"], ["Status"]), ui(rng, k, ["待审核"], ["Awaiting approval"]), "meta"),
             (ui(rng, k, ["申请部门"], ["Department"]), dept, "meta"),
             (ui(rng, k, ["申请人"], ["Applicant"]), k["asker"], "sender"),
             (ui(rng, k, ["联系电话"], ["Extension"]), str(rng.randrange(6000, 6999)), "meta"),
             (ui(rng, k, ["经办人"], ["Handled by"]), d[0], "meta"),
             (ui(rng, k, ["审核人"], ["Reviewer"]), d[1], "meta"),
             (ui(rng, k, ["费用科目"], ["Cost code"]), ui(rng, k, ["管理费用-宣传费"], ["6602-PUBLICITY"]), "meta")]
    for i, (label, value, role) in enumerate(boxes):
        bx, by = x + 16 + (i % 3) * 320, 140 + (i // 3) * 34
        c.text(bx, by + 4, label, 12, fg, "chrome")
        sunken(c, bx + 80, by, 220, 24, value, 12, fg, role)
    c.text(x + 16, 248, ui(rng, k, ["需求说明："], ["Requirement:"]), 12, fg, "chrome")
    c.rect(x + 16, 268, w - 32, 150, white, outline=edge)
    lines_at(c, x + 24, 276, request_text2(rng, k, joined=rng.random() < 0.5), 13, fg, "body", w - 60, 1.6)
    c.text(x + 16, 430, ui(rng, k, ["附件：现场照片.jpg（1）"], ["Attachments: site-photo.jpg (1)"]), 12, fg, "meta")
    c.text(x + 16, 462, ui(rng, k, ["审批记录"], ["Approval log"]), 12, fg, "chrome", bold=True)
    rows = [ui(rng, k, [["序号", "环节", "处理人", "处理意见", "处理时间"]], [["No.", "Step", "By", "Comment", "Date"]]),
            ["1", ui(rng, k, ["部门负责人"], ["Head of dept"]), d[1], ui(rng, k, ["同意"], ["Approved"]), stamp22(rng, k, 14)],
            ["2", ui(rng, k, ["行政部"], ["Admin office"]), d[2],
             pick(rng, k, ["转宣传组办理", "请{n}安排"], ["Passed to design, {n}", "Over to {n}"]).format(n=d[0]), stamp22(rng, k, 15)],
            ["3", ui(rng, k, ["宣传组"], ["Design"]), d[0], ui(rng, k, ["（待处理）"], ["(pending)"]), ""]]
    grid(c, x + 16, 484, [60, 160, 160, 380, 180], rows, 12, (fg, edge, (230, 228, 222)), 26)
    c.rect(0, c.h - 24, c.w, 24, face, outline=edge)
    c.text(8, c.h - 20, ui(rng, k, ["操作员：{n}    账套：001 华钢集团    {t}"], ["User: {n}    Company: 01 Northgate    {t}"])
           .format(n=d[5], t=stamp22(rng, k, 15)), 11, fg, "meta")
    return c, k["truth"]


def erp_tree(c, rng, k):
    """The organisation tree: departments folded but two, people under the open ones (the asker among them now and
    then)."""
    fg, white = (0, 0, 0), (255, 255, 255)
    d = k["decoys"]
    c.rect(8, 90, 254, c.h - 120, white, outline=(128, 128, 128))
    depts = ui(rng, k, [["总经理办公室", "财务部", "人力资源部", "生产部", "质量安全部", "供应部", "党群工作部", "工会"]],
               [["MD's Office", "Finance", "Human Resources", "Production", "Quality & Safety", "Purchasing", "Works Council",
                 "Estates"]])
    mine, other = rng.sample(range(len(depts)), 2)
    k["dept"] = depts[mine]
    staff = {mine: [d[0], d[3]] + ([k["asker"]] if rng.random() < 0.5 else []), other: [d[1], d[4]] + more22(rng, k, 2)}
    c.text(16, 96, ui(rng, k, ["组织机构"], ["Organisation"]), 12, fg, "chrome", bold=True)
    c.text(16, 120, "- " + ui(rng, k, ["华钢集团有限公司"], ["Northgate Mills Ltd"]), 12, fg, "chrome")
    y = 142
    for i, dept in enumerate(depts):
        people = staff.get(i, [])
        c.rect(30, y + 3, 9, 9, white, outline=(128, 128, 128))
        c.text(31, y - 1, "-" if people else "+", 10, fg, "chrome")
        c.text(46, y, dept, 12, fg, "chrome")
        y += 22
        for name in people:
            c.text(64, y, name, 12, fg, "meta")
            y += 22


def i_council_minute(rng, scale, fonts):
    """A council's collaborative office system with an internal minute open for approval: a ruled form with its
    subject, drafter, checker, the departments' comments each signed and dated, the head's decision box, and the
    minute's text asking the publicity section for material; the routing history down the right."""
    k = content22(rng, GOV22)
    c = Canvas(1240, 860, scale, (236, 238, 242), fonts)
    red, fg, grey, line = (178, 30, 36), (24, 26, 30), (100, 104, 112), (200, 150, 150)
    d = k["decoys"]
    c.rect(0, 0, c.w, 50, rng.choice([(160, 24, 30), (26, 64, 128)]))
    c.text(20, 14, ui(rng, k, ["东川区人民政府 · 协同办公平台"], ["Eastmere Borough Council · Staff Workspace"]), 17, (255, 255, 255),
           "chrome", bold=True)
    c.text_right(c.w - 20, 17, ui(rng, k, ["{n}  |  待办 7  |  退出"], ["{n}  |  Tasks 7  |  Log out"]).format(n=d[5]), 12,
                 (240, 230, 230), "meta")
    for i, m in enumerate(ui(rng, k, [["待办事宜", "已办事宜", "签报", "收文", "发文", "督查督办", "通讯录"]],
                             [["My tasks", "Done", "Minutes", "Incoming", "Outgoing", "Follow-ups", "Directory"]])):
        c.text(20, 74 + i * 34, m, 13, red if i == 2 else fg, "chrome", bold=i == 2)
    x, w = 170, 700
    c.rect(x, 66, w, c.h - 84, (255, 255, 255))
    head = ui(rng, k, ["区 政 府 办 公 室 签 报"], ["INTERNAL MINUTE FOR DECISION"])
    c.text(x + (w - c.width(head, 24, True)) / 2, 88, head, 24, red, "chrome", bold=True)
    c.rect(x + 30, 130, w - 60, 2, red)
    subject = pick(rng, k, ["关于制作{d}的请示", "关于申请设计{d}的请示"], ["Request for a {d}", "Design of a {d}"]).format(d=k["deliverable"])
    rows = [(ui(rng, k, ["标  题"], ["Subject"]), subject, "meta"),
            (ui(rng, k, ["拟稿单位"], ["Team"]), pick(rng, k, ["政务服务科", "综合科", "信访办"], ["Customer Services", "Electoral Services",
                                                                                       "Revenues"]), "meta"),
            (ui(rng, k, ["拟 稿 人"], ["Drafted by"]), k["asker"], "sender"),
            (ui(rng, k, ["核 稿 人"], ["Checked by"]), d[0], "meta")]
    y = 146
    for label, value, role in rows:
        c.rect(x + 30, y, w - 60, 32, None, outline=line)
        c.rect(x + 130, y, 1, 32, line)
        c.text(x + 40, y + 8, label, 13, red, "chrome")
        c.text(x + 142, y + 8, fit(c, value, 13, w - 190), 13, fg, role)
        y += 32
    decided = rng.random() < 0.5
    y = minute_opinions(c, rng, k, x, y, (red, fg, grey, line), decided)
    c.rect(x + 30, y, w - 60, c.h - 40 - y, None, outline=line)
    c.text(x + 40, y + 10, ui(rng, k, ["正文"], ["Minute"]), 13, red, "chrome")
    opener = pick(rng, k, ["因工作需要，", "为做好年末宣传工作，", ""], ["", "For the new year campaign: "])
    lines_at(c, x + 44, y + 40, opener + request_text2(rng, k, joined=rng.random() < 0.6), 14, fg, "body", w - 110, 1.7)
    sx = x + w + 20
    c.rect(sx, 66, c.w - sx - 20, 420, (255, 255, 255))
    c.text(sx + 16, 80, ui(rng, k, ["流转记录"], ["Routing history"]), 14, fg, "chrome", bold=True)
    steps = [(k["asker"], ui(rng, k, ["发起"], ["started"])), (d[0], ui(rng, k, ["核稿通过"], ["checked"])),
             (d[1], ui(rng, k, ["会签"], ["commented"])), (d[2], ui(rng, k, ["会签"], ["commented"])),
             (d[3], ui(rng, k, ["已批示"], ["decided"]) if decided else ui(rng, k, ["待批示"], ["to decide"]))]
    for i, (who, act) in enumerate(steps):
        yy = 116 + i * 70
        c.circle(sx + 16, yy + 2, 10, red if i < 4 or decided else (190, 190, 196))
        c.text(sx + 36, yy - 2, "%s  %s" % (who, act), 12, fg, "meta")
        c.text(sx + 36, yy + 20, stamp22(rng, k, 11 + i), 11, grey, "time")
    return c, k["truth"]


def minute_opinions(c, rng, k, x, y, colours, decided):
    """The departments' comments, each signed and dated, and the head's decision box, empty or filled."""
    red, fg, grey, line = colours
    d = k["decoys"]
    w = 700
    notes = [(d[1], pick(rng, k, ["同意。请财务科按规定列支。", "拟同意，费用从宣传经费中列支。"],
                         ["Agreed; cost from the publicity budget.", "No objection from Finance."])),
             (d[2], pick(rng, k, ["请宣传科配合办理。", "无意见。"], ["Comms can take this on.", "Content checked, fine."]))]
    h = 16 + 56 * len(notes)
    c.rect(x + 30, y, w - 60, h, None, outline=line)
    c.rect(x + 130, y, 1, h, line)
    c.text(x + 40, y + 10, ui(rng, k, ["会签意见"], ["Consulted"]), 13, red, "chrome")
    yy = y + 12
    for i, (who, text) in enumerate(notes):
        c.text(x + 142, yy, text, 13, fg, "meta")
        c.text_right(x + w - 44, yy + 24, "%s  %s" % (who, ui(rng, k, ["12月%d日"], ["%d Dec"]) % (13 + i)), 12, grey, "meta")
        yy += 56
    y += h
    c.rect(x + 30, y, w - 60, 72, None, outline=line)
    c.rect(x + 130, y, 1, 72, line)
    c.text(x + 40, y + 10, ui(rng, k, ["领导批示"], ["Decision"]), 13, red, "chrome")
    if decided:
        c.text(x + 142, y + 12, pick(rng, k, ["同意。"], ["Approved."]), 14, fg, "meta")
        c.text_right(x + w - 44, y + 40, d[3], 13, grey, "meta")
    else:
        c.text(x + 142, y + 12, ui(rng, k, ["（待批示）"], ["(awaiting decision)"]), 13, grey, "chrome")
    return y + 72


def i_staff_portal(rng, scale, fonts):
    """A college staff portal's home page of small widgets: quick links, a to-do list of items others submitted (the
    design request one of them, its first lines under it), notices with their publishers, internal mail, today's
    duty roster."""
    k = content22(rng, SCHOOL22)
    accent = rng.choice([(0, 82, 147), (128, 0, 32), (0, 110, 80)])
    c = Canvas(1280, 820, scale, (240, 241, 244), fonts)
    fg, grey, white, rule = (30, 32, 38), (110, 114, 122), (255, 255, 255), (222, 224, 228)
    d = k["decoys"]
    c.rect(0, 0, c.w, 64, accent)
    c.circle(20, 12, 40, mix(accent, white, 0.3))
    c.text(72, 12, ui(rng, k, ["澄江师范学院 · 综合信息门户"], ["St Aldhelm's College · Staff Portal"]), 19, white, "chrome", bold=True)
    c.text(72, 40, ui(rng, k, ["教职工服务平台"], ["Serving staff since 1998"]), 11, mix(accent, white, 0.7), "chrome")
    c.text_right(c.w - 20, 24, ui(rng, k, ["欢迎您，{n}  |  退出"], ["Welcome, {n}  |  Sign out"]).format(n=d[4]), 13, white, "meta")
    for i, q in enumerate(ui(rng, k, [["教务系统", "人事系统", "财务报销", "资产管理", "科研管理", "场地预约", "邮箱", "网盘"]],
                             [["Timetables", "HR self-service", "Expenses", "Assets", "Research", "Room booking", "Mail",
                               "Files"]])):
        c.rect(20 + i * 155, 80, 145, 40, white, radius=4)
        c.text(34 + i * 155, 91, q, 13, accent, "chrome")
    x, w = 20, 720
    c.rect(x, 136, w, 420, white, radius=4)
    c.text(x + 16, 148, ui(rng, k, ["我的待办 (%d)"], ["My to-do (%d)"]) % rng.randrange(5, 19), 14, fg, "chrome", bold=True)
    c.rect(x, 176, w, 1, rule)
    others = portal_todos(rng, k)
    spot = rng.randrange(1, 3)
    y = 188
    for who, what in others[:spot] + [(None, None)] + others[spot:]:
        if who is None:
            y = portal_request(c, rng, k, x + 16, y, w - 32)
            continue
        c.text(x + 16, y, who, 13, fg, "meta")
        c.text(x + 24 + c.width(who, 13), y, what, 13, fg, "meta")
        c.text_right(x + w - 16, y, ui(rng, k, ["12-%02d"], ["%02d Dec"]) % rng.randrange(9, 16), 12, grey, "time")
        y += 34
    portal_side(c, rng, k, (fg, grey, white, rule, accent))
    c.rect(x, 572, w, 228, white, radius=4)
    c.text(x + 16, 584, ui(rng, k, ["内部邮件"], ["Internal mail"]), 14, fg, "chrome", bold=True)
    mails = [(d[1], pick(rng, k, ["关于期末监考安排的通知", "工会年末慰问品领取"], ["Invigilation rota for January", "Staff carol service"])),
             (d[2], pick(rng, k, ["回复：实验室安全检查", "会议室投影仪报修"], ["Re: lab safety walkround", "Projector in B12"])),
             (d[3], pick(rng, k, CHATTER22, EN_CHATTER22))]
    for i, (who, subject) in enumerate(mails):
        yy = 620 + i * 56
        c.rect(x + 16, yy - 8, w - 32, 1, rule)
        c.text(x + 16, yy, who, 13, fg, "meta", bold=True)
        c.text(x + 180, yy, fit(c, subject, 13, w - 320), 13, fg, "meta")
        c.text_right(x + w - 16, yy, ui(rng, k, ["昨天"], ["Yesterday"]) if i else "09:%02d" % rng.randrange(60), 12, grey, "time")
    return c, k["truth"]


def portal_todos(rng, k):
    """The other items waiting: who submitted what, as a portal words it."""
    people = more22(rng, k, 3) + [k["decoys"][0]]
    things = ui(rng, k, [[" 提交的《请假申请》", " 提交的《差旅费报销单》", " 提交的《调课申请》", " 提交的《会议室借用》"]],
                [[" submitted a leave request", " submitted an expenses claim", " asked to swap a lesson",
                  " booked meeting room B2"]])
    return list(zip(people, things))[:rng.randrange(2, 5)]


def portal_request(c, rng, k, x, y, w):
    """The design request in the to-do list: the asker's name, what was submitted, and the start of its text."""
    fg, grey = (30, 32, 38), (110, 114, 122)
    c.rect(x - 8, y - 8, w + 16, 2, (255, 196, 0))
    c.text(x, y, k["asker"], 13, fg, "sender", bold=True)
    what = ui(rng, k, [" 提交的《宣传设计需求》", " 提交的《美工制作申请》"], [" submitted a design request", " raised a print job"])
    c.text(x + 8 + c.width(k["asker"], 13, True), y, what, 13, fg, "meta")
    c.text_right(x + w, y, ui(rng, k, ["12-15"], ["15 Dec"]), 12, grey, "time")
    y = lines_at(c, x + 12, y + 26, request_text2(rng, k, joined=True), 12, grey, "body", w - 24, 1.6)
    return y + 18


def portal_side(c, rng, k, colours):
    """Notices with their publishers and today's duty roster, down the right."""
    fg, grey, white, rule, accent = colours
    d = k["decoys"]
    x, w = 756, c.w - 756 - 20
    c.rect(x, 136, w, 400, white, radius=4)
    c.text(x + 16, 148, ui(rng, k, ["通知公告"], ["Notices"]), 14, fg, "chrome", bold=True)
    c.text_right(x + w - 16, 150, ui(rng, k, ["更多 >"], ["More >"]), 12, accent, "chrome")
    notices = ui(rng, k, [["关于2027年元旦放假安排的通知", "图书馆寒假开放时间调整", "教职工年度体检安排", "校园网络设备升级公告",
                           "关于做好冬季消防安全的通知"]],
                 [["Christmas closure dates", "Library winter opening hours", "Staff flu jabs next week",
                   "Wi-Fi upgrade in Block C",
                   "Winter fire safety reminder"]])
    for i, notice in enumerate(notices):
        yy = 186 + i * 68
        c.text(x + 16, yy, fit(c, notice, 13, w - 32), 13, fg, "meta")
        who = rng.choice([d[1], d[3], d[5]])
        c.text(x + 16, yy + 24, "%s · %s" % (who, ui(rng, k, ["12-%02d"], ["%02d Dec"]) % (14 - i)), 11, grey, "meta")
    c.rect(x, 552, w, 248, white, radius=4)
    c.text(x + 16, 564, ui(rng, k, ["今日值班"], ["On duty today"]), 14, fg, "chrome", bold=True)
    roster = [(ui(rng, k, ["行政值班"], ["Duty manager"]), d[5]), (ui(rng, k, ["总值班"], ["Site lead"]), d[3]),
              (ui(rng, k, ["保卫处"], ["Security"]), more22(rng, k, 1)[0])]
    for i, (role_label, who) in enumerate(roster):
        field(c, x + 16, 604 + i * 40, role_label, who, 13, fg, grey, "meta", 130)


def i_nurse_station(rng, scale, fonts):
    """A hospital ward's nursing workstation: the ward's bed cards (bed, patient, age, care level, the nurse in
    charge) and beside them the ward's message book, each entry under its writer's name, role and time; the head
    of the ward's entry asks the publicity office for patient material."""
    k = content22(rng, HOSPITAL22)
    accent = rng.choice([(0, 102, 178), (0, 128, 118), (70, 90, 160)])
    c = Canvas(1366, 768, scale, (232, 238, 244), fonts)
    fg, grey, white = (24, 30, 38), (96, 106, 120), (255, 255, 255)
    d = k["decoys"]
    c.rect(0, 0, c.w, 40, accent)
    ward = pick(rng, k, ["心内科二病区", "骨科一病区", "呼吸内科三病区"], ["Ward 7B · Cardiology", "Ward 4 · Orthopaedics"])
    c.text(12, 10, ui(rng, k, ["住院护士工作站 - {w}"], ["Inpatient Nursing Station - {w}"]).format(w=ward), 15, white, "chrome",
           bold=True)
    c.text_right(c.w - 12, 12, ui(rng, k, ["当前用户：{n}  2026-12-15 星期二"], ["Logged in: {n}  Tue 15/12/2026"]).format(n=d[5]), 12,
                 white, "meta")
    for i, t in enumerate(ui(rng, k, [["床位一览", "医嘱执行", "体征录入", "护理记录", "交班报告", "费用查询"]],
                             [["Beds", "Orders", "Obs", "Care notes", "Handover", "Charges"]])):
        c.rect(8 + i * 96, 46, 90, 28, white if i == 0 else mix(white, accent, 0.12), outline=mix(white, accent, 0.4))
        c.text(20 + i * 96, 52, t, 12, accent if i == 0 else fg, "chrome")
    patients = more22(rng, k, 16)
    nurses = [d[0], d[1], d[2]]
    levels = ui(rng, k, [["特级护理", "一级护理", "二级护理", "三级护理"]], [["Level 1", "Level 2", "Level 3", "Self-care"]])
    strips = [(214, 40, 40), (232, 140, 30), (60, 150, 80), (120, 130, 140)]
    for i in range(16):
        bx, by = 8 + (i % 4) * 220, 84 + (i // 4) * 168
        c.rect(bx, by, 212, 160, white, outline=(200, 208, 218))
        lv = rng.choice([1, 1, 2, 2, 3, 0])
        c.rect(bx, by, 212, 6, strips[lv])
        c.text(bx + 10, by + 14, ui(rng, k, ["%02d床"], ["Bed %d"]) % (i + 1), 15, accent, "chrome", bold=True)
        if rng.random() < 0.12:
            c.text(bx + 10, by + 46, ui(rng, k, ["空床"], ["Empty"]), 13, grey, "chrome")
            continue
        c.text(bx + 10, by + 44, patients[i], 14, fg, "meta", bold=True)
        c.text(bx + 10, by + 70, ui(rng, k, ["{s} {a}岁"], ["{s} · {a}y"]).format(s=ui(rng, k, ["男", "女"], ["M", "F"]),
                                                                             a=rng.randrange(19, 92)), 12, grey, "meta")
        c.text(bx + 10, by + 94, levels[lv], 12, strips[lv], "chrome")
        c.text(bx + 10, by + 124, ui(rng, k, ["责任护士：{n}"], ["Nurse: {n}"]).format(n=rng.choice(nurses)), 12, grey, "meta")
    return nurse_book(c, rng, k, (fg, grey, white, accent))


def nurse_book(c, rng, k, colours):
    """The ward's message book down the right: entries newest last, the request among nurses' notes."""
    fg, grey, white, accent = colours
    d = k["decoys"]
    x, w = 900, c.w - 900 - 8
    c.rect(x, 84, w, c.h - 92, white, outline=(200, 208, 218))
    c.rect(x, 84, w, 34, mix(white, accent, 0.12))
    c.text(x + 12, 92, ui(rng, k, ["科室留言本"], ["Ward message book"]), 14, fg, "chrome", bold=True)
    head = pick(rng, k, ["护士长", "科主任"], ["Ward manager", "Matron"])
    entries = [(d[0], ui(rng, k, ["责任护士"], ["Staff nurse"]), pick(rng, k, ["12床家属要求明早和主治医生面谈", "库房的留置针只剩两盒了"],
                                                                     ["Bed 12's family want to see the consultant",
                                                                      "Cannula stock down to two boxes"])),
               (k["asker"], head, pick(rng, k, ["@{n} ", ""], ["@{n} ", ""]).format(n=d[4])
                + request_text2(rng, k, joined=rng.random() < 0.5)),
               (d[1], ui(rng, k, ["护士"], ["Nurse"]), pick(rng, k, CHATTER22, EN_CHATTER22))]
    if rng.random() < 0.5:
        entries.insert(0, (d[2], ui(rng, k, ["夜班"], ["Night shift"]), pick(rng, k, ["夜间平稳，3床凌晨血压偏高已处理"],
                                                                           ["Quiet night, bed 3 BP high at 3am, treated"])))
    if rng.random() < 0.5:
        entries.append((d[4], ui(rng, k, ["宣传科"], ["Comms office"]), pick(rng, k, ACKS22, EN_ACKS22)))
    y = 132
    for name, role_label, text in entries:
        mine = name == k["asker"]
        c.text(x + 12, y, name, 13, accent, "sender" if mine else "meta", bold=True)
        c.text(x + 18 + c.width(name, 13, True), y + 1, "· " + role_label, 12, grey, "meta")
        c.text_right(x + w - 12, y + 1, "%02d:%02d" % (rng.randrange(7, 17), rng.randrange(60)), 11, grey, "time")
        y = lines_at(c, x + 12, y + 24, text, 13, fg, "body" if mine else "meta", w - 24, 1.55) + 12
        c.rect(x + 12, y - 4, w - 24, 1, (226, 230, 236))
        y += 8
    return c, k["truth"]


def i_green_screen(rng, scale, fonts):
    """A terminal's request entry screen in one monospaced face: the program and screen name, label rows with dot
    leaders (requested by, department, assigned to, authorised by), the description lines, the previous request
    with its own requester, the function keys. Now and then photographed off the monitor."""
    k = content22(rng, rng.choice([FACTORY22, GOV22]))
    bg, label, value = rng.choice([((0, 0, 0), (60, 220, 110), (235, 235, 235)), ((0, 0, 0), (255, 176, 0), (255, 214, 120)),
                                   ((6, 10, 40), (90, 200, 255), (120, 255, 140))])
    c = Canvas(900, 640, scale, bg, MONO22)
    d = k["decoys"]
    size = 17
    cw, lh = c.width("M", size), 25

    def at(col, row, text, colour=label, role="chrome"):
        c.text(30 + col * cw, 24 + row * lh, text, size, colour, role)

    at(0, 0, "SRQ210")
    at(18, 0, ui(rng, k, ["设计制作申请录入"], ["SERVICE REQUEST ENTRY"]))
    at(62, 0, ui(rng, k, ["26/12/15 10:%02d"], ["15/12/26 10:%02d"]) % rng.randrange(60), value, "time")
    at(18, 1, ui(rng, k, ["宣传印务服务"], ["PRINT & DESIGN SERVICES"]))
    at(62, 1, ui(rng, k, ["第 1 页/共 1 页"], ["PAGE 1 OF 1"]))
    rows = [(ui(rng, k, ["申请单号 . . . . :"], ["Request number . . :"]), "%07d" % rng.randrange(10 ** 6, 10 ** 7), "meta"),
            (ui(rng, k, ["申请人 . . . . . :"], ["Requested by . . . :"]), k["asker"], "sender"),
            (ui(rng, k, ["部门 . . . . . . :"], ["Department . . . . :"]), pick(rng, k, ["设备动力处", "办公室", "安全环保部"],
                                                                              ["ESTATES", "HIGHWAYS", "LICENSING"]), "meta"),
            (ui(rng, k, ["分机 . . . . . . :"], ["Extension  . . . . :"]), str(rng.randrange(2000, 4999)), "meta"),
            (ui(rng, k, ["承办人 . . . . . :"], ["Assigned to  . . . :"]), d[0], "meta"),
            (ui(rng, k, ["批准人 . . . . . :"], ["Authorised by  . . :"]), d[1], "meta"),
            (ui(rng, k, ["优先级 . . . . . :"], ["Priority . . . . . :"]), ui(rng, k, ["2  (1=急 2=普通 3=缓)"],
                                                                          ["2   (1=Urgent 2=Normal 3=Low)"]), "meta")]
    for i, (lab, val, role) in enumerate(rows):
        at(1, 3 + i, lab)
        at(22, 3 + i, val, value, role)
    at(1, 11, ui(rng, k, ["需求描述："], ["Description:"]))
    for i, line in enumerate(wrap(c, request_text2(rng, k, joined=True), size, 70 * cw)[:6]):
        at(3, 12 + i, line, value, "body")
    at(1, 19, ui(rng, k, ["上一申请 . . . . :"], ["Previous request . :"]))
    at(22, 19, "%07d  %s" % (rng.randrange(10 ** 6, 10 ** 7), ui(rng, k, ["申请人 {n}"], ["by {n}"]).format(n=d[2])), value, "meta")
    at(1, 22, ui(rng, k, ["F3=退出  F4=提示  F5=刷新  F10=提交  F12=取消"], ["F3=Exit  F4=Prompt  F5=Refresh  F10=Update  F12=Cancel"]))
    at(1, 23, ui(rng, k, ["记录已由 {n} 更新。"], ["Record last changed by {n}."]).format(n=d[3]), value, "meta")
    if rng.random() < 0.5:
        monitor_photo(c, rng)
    return c, k["truth"]


def i_union_case(rng, scale, fonts):
    """A union's casework system in an old web layout: the case's ruled header (member, employer, rep, case officer),
    tabs, and the case notes in a grid of date, by (name over role) and note; one note asks the communications team
    for campaign material; related contacts down the side."""
    k = content22(rng, UNION22)
    band = rng.choice([(110, 20, 40), (20, 80, 60), (40, 40, 110)])
    c = Canvas(1240, 820, scale, (250, 250, 246), fonts)
    fg, grey, line, white = (20, 20, 24), (96, 96, 104), (180, 180, 176), (255, 255, 255)
    d = k["decoys"]
    c.rect(0, 0, c.w, 56, band)
    c.text(18, 10, ui(rng, k, ["市总工会 · 职工服务平台"], ["Allied Transport & General Union"]), 18, white, "chrome", bold=True)
    c.text(18, 34, ui(rng, k, ["诉求办理系统"], ["CaseTrack · branch casework"]), 11, mix(band, white, 0.7), "chrome")
    c.text_right(c.w - 18, 20, ui(rng, k, ["{n} 已登录  |  注销"], ["Signed in as {n}  |  Log off"]).format(n=d[5]), 12, white, "meta")
    c.text(18, 68, ui(rng, k, ["首页 > 诉求办理 > 个案 2026-0412"], ["Home > Cases > 2026/0412"]), 12, grey, "chrome")
    c.text(18, 94, pick(rng, k, ["个案 2026-0412：排班调整争议", "个案 2026-0412：夜班补贴"],
                        ["Case 2026/0412 - shift pattern grievance", "Case 2026/0412 - unpaid overtime"]), 18, fg, "meta",
           bold=True)
    facts = [(ui(rng, k, ["会员"], ["Member"]), d[0]), (ui(rng, k, ["会员证号"], ["Membership no."]), "M%07d" % rng.randrange(10 ** 7)),
             (ui(rng, k, ["工作单位"], ["Employer"]), pick(rng, k, ["江南公交三分公司", "滨海港务集团"], ["Harbourside Bus Depot",
                                                                                     "Ferrybridge Logistics"])),
             (ui(rng, k, ["基层联络员"], ["Workplace rep"]), d[1]), (ui(rng, k, ["经办人"], ["Case officer"]), d[2]),
             (ui(rng, k, ["状态"], ["Status"]), ui(rng, k, ["办理中"], ["Open"]))]
    for i, (lab, val) in enumerate(facts):
        fx, fy = 18 + (i % 2) * 430, 130 + (i // 2) * 30
        c.rect(fx, fy, 430, 30, None, outline=line)
        c.rect(fx, fy, 140, 30, mix(band, white, 0.88))
        c.text(fx + 8, fy + 7, lab, 13, fg, "chrome", bold=True)
        c.text(fx + 150, fy + 7, val, 13, fg, "meta")
    tx = 18
    for i, t in enumerate(ui(rng, k, [["概况", "办理记录 (4)", "材料", "联系人"]], [["Summary", "Notes (4)", "Documents", "Contacts"]])):
        tw = c.width(t, 13) + 28
        c.rect(tx, 232, tw, 28, white if i == 1 else mix(band, white, 0.8), outline=line)
        c.text(tx + 14, 238, t, 13, fg, "chrome", bold=i == 1)
        tx += tw + 4
    union_notes(c, rng, k, (fg, grey, line, band))
    sx = 890
    c.rect(sx, 130, c.w - sx - 18, 300, white, outline=line)
    c.text(sx + 12, 140, ui(rng, k, ["相关联系人"], ["Related contacts"]), 14, fg, "chrome", bold=True)
    contacts = [(d[3], ui(rng, k, ["企业人事经理"], ["Depot HR manager"])), (d[4], ui(rng, k, ["宣传干事"], ["Comms officer"])),
                (more22(rng, k, 1)[0], ui(rng, k, ["法律顾问"], ["Legal adviser"]))]
    for i, (who, what) in enumerate(contacts):
        c.text(sx + 12, 178 + i * 64, who, 13, fg, "meta", bold=True)
        c.text(sx + 12, 200 + i * 64, what, 12, grey, "meta")
    return c, k["truth"]


def union_notes(c, rng, k, colours):
    """The notes grid: date, who (name over role) and the note, the request one row among them."""
    fg, grey, line, band = colours
    d = k["decoys"]
    x, w = 18, 860
    notes = [(d[2], ui(rng, k, ["经办人"], ["Case officer"]), pick(rng, k, ["已与企业人事约谈，下周二再谈一次。", "会员材料已收齐。"],
                                                                   ["Met depot HR, second meeting Tuesday.",
                                                                    "Member's payslips received."])),
             (d[1], ui(rng, k, ["联络员"], ["Rep"]), pick(rng, k, ["同班组还有 6 人反映同样情况。", "车队已贴出新排班表。"],
                                                           ["Six more drivers on the same rota.",
                                                            "New rota posted in the canteen."])),
             (k["asker"], pick(rng, k, ["分会主席", "宣传委员"], ["Branch secretary", "Branch chair"]),
              pick(rng, k, ["", "宣传这块："], ["For the comms team: ", ""]) + request_text2(rng, k, joined=rng.random() < 0.5))]
    if rng.random() < 0.5:
        notes.append((d[4], ui(rng, k, ["宣传干事"], ["Comms officer"]), pick(rng, k, ACKS22, EN_ACKS22)))
    y = 260
    c.rect(x, y, w, 30, mix(band, (255, 255, 255), 0.85), outline=line)
    for xx, h in zip((x, x + 120, x + 300), ui(rng, k, [["日期", "记录人", "内容"]], [["Date", "By", "Note"]])):
        c.text(xx + 8, y + 7, h, 13, fg, "chrome", bold=True)
    y += 30
    for i, (who, role_label, text) in enumerate(notes):
        mine = who == k["asker"]
        lines = wrap(c, text, 13, w - 320)
        h = max(56, 16 + len(lines) * 21)
        c.rect(x, y, w, h, (255, 255, 255) if i % 2 == 0 else (246, 246, 242), outline=line)
        c.rect(x + 120, y, 1, h, line)
        c.rect(x + 300, y, 1, h, line)
        c.text(x + 8, y + 8, ui(rng, k, ["2026-12-%02d"], ["%02d/12/2026"]) % (8 + i * 2), 12, grey, "time")
        c.text(x + 128, y + 8, who, 13, fg, "sender" if mine else "meta", bold=True)
        c.text(x + 128, y + 30, role_label, 11, grey, "meta")
        for j, ln in enumerate(lines):
            c.text(x + 308, y + 8 + j * 21, ln, 13, fg, "body" if mine else "meta")
        y += h
    c.rect(x, y + 20, w, 90, (255, 255, 255), outline=line)
    c.text(x + 10, y + 30, ui(rng, k, ["添加办理记录…"], ["Add a note…"]), 13, grey, "chrome")


def i_venue_booking(rng, scale, fonts):
    """A campus venue booking system: the week's grid of venues by day, each booking a block with its event and who
    booked it, dimmed behind a booking's detail dialog: venue, time, booked by, supervising teacher, approver, and
    the publicity material the booker asks the design centre for."""
    k = content22(rng, SCHOOL22)
    accent = rng.choice([(30, 90, 170), (150, 40, 60), (20, 120, 110)])
    dim = 0.45  # the dialog's overlay, mixed into everything behind it

    def shade(colour):
        return mix(colour, (40, 40, 48), dim)

    c = Canvas(1280, 820, scale, shade((244, 245, 248)), fonts)
    fg, grey, white = (28, 30, 36), (110, 114, 124), (255, 255, 255)
    d = k["decoys"]
    c.rect(0, 0, c.w, 52, shade(accent))
    c.text(20, 14, ui(rng, k, ["南屏大学 · 场地预约管理系统"], ["Kingsmere University · Rooms & Events"]), 17, shade(white), "chrome",
           bold=True)
    c.text(20, 66, ui(rng, k, ["2026年12月14日 – 12月20日   楼宇：全部"], ["Week of 14 Dec 2026   Building: all"]), 13, shade(fg), "chrome")
    venues = ui(rng, k, [["学术报告厅", "多功能厅", "体育馆主馆", "图书馆报告厅", "音乐厅", "A301 会议室", "大礼堂", "田径场"]],
                [["Lecture Theatre 1", "Great Hall", "Sports Hall", "Library Forum", "Recital Room", "Seminar A301", "Chapel",
                  "Running Track"]])
    days = ui(rng, k, [["周一 14", "周二 15", "周三 16", "周四 17", "周五 18", "周六 19", "周日 20"]],
              [["Mon 14", "Tue 15", "Wed 16", "Thu 17", "Fri 18", "Sat 19", "Sun 20"]])
    x0, y0, cw, rh = 160, 100, 158, 86
    for j, day in enumerate(days):
        c.text(x0 + j * cw + 8, y0 + 6, day, 12, shade(grey), "chrome", bold=True)
    bookers = more22(rng, k, 6) + [d[2], d[3], d[5]]
    events = pick(rng, k, [["学术讲座", "班会", "合唱排练", "篮球联赛", "招聘宣讲", "读书会"]],
                  [["Guest lecture", "Choir rehearsal", "Netball league", "Careers fair", "Debating society", "Exam"]])
    for i, venue in enumerate(venues):
        y = y0 + 30 + i * rh
        c.rect(0, y, c.w, 1, shade((220, 222, 228)))
        c.text(16, y + 10, venue, 12, shade(fg), "chrome")
        for j in range(7):
            if rng.random() < 0.45:
                bx = x0 + j * cw + 4
                c.rect(bx, y + 6, cw - 8, rh - 12, shade(mix(white, accent, 0.18)), radius=3)
                c.text(bx + 6, y + 12, fit(c, rng.choice(events), 12, cw - 20), 12, shade(fg), "meta")
                c.text(bx + 6, y + 34, fit(c, rng.choice(bookers), 11, cw - 20), 11, shade(grey), "meta")
                c.text(bx + 6, y + 54, "%02d:00-%02d:00" % ((h := rng.randrange(8, 19)), h + 2), 11, shade(grey), "time")
    return venue_dialog(c, rng, k, venues, accent)


def venue_dialog(c, rng, k, venues, accent):
    """The booking's detail dialog over the grid, the request in its publicity field."""
    fg, grey, white = (28, 30, 36), (110, 114, 124), (255, 255, 255)
    d = k["decoys"]
    w = 560
    x, y = (c.w - w) / 2 + rng.randrange(-120, 120), 110
    text = request_text2(rng, k, joined=rng.random() < 0.5)
    lines = wrap(c, text, 13, w - 60)
    h = 470 + len(lines) * 21
    c.rect(x, y, w, h, white, radius=6)
    c.text(x + 22, y + 18, ui(rng, k, ["预约详情"], ["Booking details"]), 17, fg, "chrome", bold=True)
    c.text_right(x + w - 20, y + 18, "×", 18, grey, "chrome")
    chip(c, x + 22, y + 52, ui(rng, k, ["已通过"], ["Approved"]), 11, white, accent, "chrome")
    event = pick(rng, k, ["“青春向党”主题演讲比赛", "冬季长跑启动仪式", "校园十佳歌手决赛"], ["Winter concert", "Alumni careers evening",
                                                                               "Founders' Day service"])
    rows = [(ui(rng, k, ["场地"], ["Venue"]), rng.choice(venues), "meta"),
            (ui(rng, k, ["时间"], ["When"]), ui(rng, k, ["12月18日 18:30-21:00"], ["Fri 18 Dec, 6:30-9:00 PM"]), "time"),
            (ui(rng, k, ["活动名称"], ["Event"]), event, "meta"),
            (ui(rng, k, ["预约人"], ["Booked by"]),
             k["asker"] + pick(rng, k, ["（学生会宣传部）", "（团委）"], [" (Students' Union)", " (Music Dept)"]),
             "sender"),
            (ui(rng, k, ["指导教师"], ["Staff contact"]), d[0], "meta"),
            (ui(rng, k, ["审核人"], ["Approved by"]), d[1], "meta"),
            (ui(rng, k, ["参加人数"], ["Attendance"]), str(rng.randrange(40, 600)), "meta")]
    yy = y + 92
    for label, value, role in rows:
        field(c, x + 22, yy, label, fit(c, value, 13, w - 150), 13, fg, grey, role, 110)
        yy += 34
    c.text(x + 22, yy + 6, ui(rng, k, ["宣传物料需求（需设计中心协助请填写）"], ["Publicity needed (for the design centre)"]), 13, grey,
           "chrome")
    c.rect(x + 22, yy + 32, w - 44, len(lines) * 21 + 20, (247, 248, 250), outline=(222, 224, 230))
    for i, ln in enumerate(lines):
        c.text(x + 32, yy + 42 + i * 21, ln, 13, fg, "body")
    by = y + h - 52
    for i, b in enumerate(ui(rng, k, [["打印", "关闭"]], [["Print", "Close"]])):
        bx = x + w - 200 + i * 96
        c.rect(bx, by, 84, 32, accent if i else white, radius=4, outline=accent)
        c.text(bx + 26, by + 7, b, 13, white if i else accent, "chrome")
    return c, k["truth"]


def i_notes_view(rng, scale, fonts):
    """A discussion database in an old groupware client: views down the left, a categorised view of topics and
    indented responses (date, topic, author), the asker's topic selected and open in the preview pane below with
    its header (subject, author, category, notify) and body."""
    k = content22(rng)
    th = rng.choice([((236, 233, 216), (255, 255, 255), (49, 106, 197)), ((220, 226, 234), (255, 255, 255), (60, 90, 140))])
    face, white, sel = th
    fg, grey, edge = (0, 0, 0), (90, 90, 96), (150, 150, 150)
    c = Canvas(1280, 800, scale, face, fonts)
    d = k["decoys"]
    c.rect(0, 0, c.w, 24, mix(sel, (0, 0, 0), 0.2))
    c.text(8, 4, ui(rng, k, ["讨论库 - 后勤与宣传 - 按类别"], ["Discussion - Facilities & Communications - By Category"]), 12, white,
           "chrome", bold=True)
    x = 8
    for m in ui(rng, k, [["文件", "编辑", "查看", "创建", "操作", "帮助"]], [["File", "Edit", "View", "Create", "Actions", "Help"]]):
        c.text(x, 29, m, 12, fg, "chrome")
        x += c.width(m, 12) + 22
    c.rect(0, 48, c.w, 1, edge)
    for i, b in enumerate(ui(rng, k, [["新主题", "回复", "回复并引用", "转发"]], [["New Topic", "Response", "Response with History",
                                                                            "Forward"]])):
        bx = 8 + i * 150
        c.rect(bx, 54, 140, 22, face, outline=edge)
        c.text(bx + 8, 58, b, 11, fg, "chrome")
    c.rect(8, 84, 200, c.h - 92, white, outline=edge)
    for i, v in enumerate(ui(rng, k, [["全部文档", "按类别", "按作者", "按日期", "我的文档", "回收站"]],
                             [["All Documents", "By Category", "By Author", "By Date", "My Documents", "Trash"]])):
        if i == 1:
            c.rect(10, 94 + i * 26, 196, 22, sel)
        c.text(18, 97 + i * 26, v, 12, white if i == 1 else fg, "chrome")
    subject = pick(rng, k, ["{d} 设计申请", "申请：{d}"], ["Design request - {d}", "{d} please"]).format(d=k["deliverable"])
    subject = subject[0].upper() + subject[1:]
    notes_view_rows(c, rng, k, (fg, grey, edge, white, sel), subject)
    py = 420
    c.rect(216, py, c.w - 224, c.h - py - 8, white, outline=edge)
    head = [(ui(rng, k, ["主题："], ["Subject:"]), subject, "meta"), (ui(rng, k, ["作者："], ["Author:"]), k["asker"], "sender"),
            (ui(rng, k, ["类别："], ["Category:"]), ui(rng, k, ["设计与印务"], ["Design & Print"]), "meta"),
            (ui(rng, k, ["通知："], ["Notify:"]), d[0] + ui(rng, k, ["；"], ["; "]) + d[1], "meta"),
            (ui(rng, k, ["日期："], ["Date:"]), stamp22(rng, k, 14), "time")]
    for i, (label, value, role) in enumerate(head):
        field(c, 232, py + 12 + i * 22, label, value, 12, fg, grey, role, 80)
    c.rect(224, py + 126, c.w - 240, 1, edge)
    greet = pick(rng, k, ["各位好：", ""], ["Hello all,", ""])
    lines_at(c, 232, py + 140, (greet + "\n" if greet else "") + request_text2(rng, k, joined=rng.random() < 0.5), 13, fg, "body",
             c.w - 480, 1.6)
    return c, k["truth"]


def notes_view_rows(c, rng, k, colours, subject):
    """The view: categories with twisties, topics, responses indented under them; the asker's topic selected."""
    fg, grey, edge, white, sel = colours
    d = k["decoys"]
    x, w = 216, c.w - 224
    c.rect(x, 84, w, 328, white, outline=edge)
    c.rect(x, 84, w, 22, (230, 230, 230))
    for xx, h in zip((x + 8, x + 130, x + 820), ui(rng, k, [["日期", "主题", "作者"]], [["Date", "Topic", "Author"]])):
        c.text(xx, 88, h, 12, fg, "chrome", bold=True)
    topics = [("cat", ui(rng, k, ["车辆与停车"], ["Car parking"])),
              (d[2], pick(rng, k, ["东门停车证更换", "周末车辆进出登记"], ["New permits for the east gate", "Weekend access list"]), 0),
              (d[3], ui(rng, k, ["回复：东门停车证更换"], ["Re: New permits"]), 1),
              ("cat", ui(rng, k, ["设计与印务"], ["Design & Print"])),
              (d[4], pick(rng, k, ["名片印刷统一模板", "打印室节假日安排"], ["Business card template", "Print room holiday hours"]), 0),
              (k["asker"], subject, 0),
              (d[0], ui(rng, k, ["回复：收到"], ["Re: received"]) if rng.random() < 0.5 else ui(rng, k, ["回复：需要哪些素材？"],
                                                                                             ["Re: which photos?"]), 1),
              ("cat", ui(rng, k, ["会议室"], ["Meeting rooms"])),
              (d[5], pick(rng, k, CHATTER22, EN_CHATTER22), 0)]
    y, replying = 112, False
    for row in topics:
        if row[0] == "cat":
            c.rect(x + 8, y + 3, 9, 9, white, outline=edge)
            c.text(x + 10, y - 1, "-", 10, fg, "chrome")
            c.text(x + 24, y, row[1], 12, fg, "chrome", bold=True)
            y += 24
            continue
        who, topic, depth = row
        mine = who == k["asker"]
        if mine:
            c.rect(x + 1, y - 3, w - 2, 22, sel)
        colour = white if mine else fg
        day = 14 if mine else 15 if depth and replying else rng.randrange(8, 14)  # the answer to the request comes after it
        replying = mine
        c.text(x + 8, y, ui(rng, k, ["2026-12-%02d"], ["%02d/12/2026"]) % day, 12, colour, "time")
        c.text(x + 130 + depth * 24, y, fit(c, topic, 12, 660 - depth * 24), 12, colour, "meta")
        c.text(x + 820, y, who, 12, colour, "meta")
        y += 24


LOOKS22 = {name[2:]: f for name, f in globals().items() if name.startswith("i_")}


if __name__ == "__main__":
    novel.main_of(LOOKS22, "novel22.")
