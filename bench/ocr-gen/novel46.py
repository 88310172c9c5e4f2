#!/usr/bin/python3 -B
"""A forty-sixth group of screens, all from public transport and utilities (a metro line's service notice request
on the operator's portal, a bus company's route change poster under review, a power company's outage flyer
request in a ticket, a water utility's bill insert brief in a mail, a ride-hailing app's driver notice in its
ops console, a toll road's sign request form, a railway station screen's slot booking, a utility's customer
service chat with a field manager), with names, deliverables, asks, sizes, deadlines, labels and chatter of
their own.

These looks and this vocabulary train no model but the requester's and the size and
deadline one, and those only up to its last trained group
(gen.novel_trainable); a later group's score is a check of how far the engine
reads screens it was not fitted to.

  /usr/bin/python3 -B novel46.py --out DIR [--seed novel46] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through novel.write_set (genre "novel46.<look>", held
out), so score.py reads the set unchanged.
"""

import novel
from draw import Canvas
from novel import bubble, chip, dot, due, lines_at, mix, pick, request_text2
from novel5 import fit, ui
from novel16 import field, photographed
from novel19 import monitor_photo

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

SURNAMES46 = "甄佟骆"
COMMON46 = "王李张刘陈杨黄赵吴周徐孙谢曹唐沈"
GIVEN46 = ["志坚", "长顺", "宝珍", "玉柱", "翠花", "俊驰", "盼盼", "雪琴", "兰英", "荣华"]
EN_FIRST46 = ["Gareth", "Trudy", "Lorraine", "Dwayne", "Maxine", "Clive", "Sheila", "Kelvin", "Bernadette", "Yvonne",
              "Glenys"]
EN_LAST46 = ["Gedge", "Lovibond", "Truscott", "Biddulph", "Quiller", "Goodbody", "Ekins", "Goodwin", "Ingham", "Parfitt",
             "Rudd", "Tolley"]
PINYIN46 = ["Tang Zhijian", "Shen Baozhen", "Xie Hongwei", "Cao Lanying", "Wang Guoqing", "Zhao Yongfu"]

METRO46 = ([("线路停运告示", "停运告示"), ("站内临时改道指引", "改道指引")],
           [("line closure notice", "closure notice"), ("platform diversion signs", "diversion signs")])
ROUTE46 = ([("公交线路调整海报", "线路调整海报"), ("站牌更新贴纸", "站牌贴纸")],
           [("route change poster", "route change"), ("bus stop flag stickers", "stop flag")])
OUTAGE46 = ([("计划停电告知单", "停电告知单"), ("检修停电小区公告", "检修停电公告")],
            [("planned outage flyer", "outage flyer"), ("maintenance power-cut notice", "power-cut notice")])
BILL46 = ([("水费账单夹页", "账单夹页"), ("节水宣传单张", "节水单张")],
          [("water bill insert", "bill insert"), ("save-water leaflet", "save-water")])
DRIVER46 = ([("司机端活动弹窗", "活动弹窗"), ("春运司机奖励海报", "司机奖励")],
            [("driver app pop-up", "driver pop-up"), ("holiday driver bonus banner", "driver bonus")])
TOLL46 = ([("收费站分流指示牌", "分流指示牌"), ("ETC车道提示牌", "ETC提示牌")],
          [("toll plaza lane sign", "lane sign"), ("tag lane warning board", "tag lane")])
STATION46 = ([("候车大厅屏幕广告", "屏幕广告"), ("站台电子屏公益片头", "公益片头")],
             [("concourse screen advert", "concourse screen"), ("platform display slide", "display slide")])
SERVICE46 = ([("抄表通知卡", "抄表通知卡"), ("燃气安全入户宣传册", "燃气安全")],
             [("meter reading card", "meter card"), ("gas safety door hanger", "door hanger")])
ASKS46 = ["麻烦帮我们做一版{d}", "{d}需要重新设计一下", "想请设计组出个{d}", "能不能帮忙弄个{d}？", "我们这边要一份{d}"]
EN_ASKS46 = ["Can the studio turn round a {d} for us?", "We're after a fresh {d}", "Need a {d} made up",
             "Would you be able to design the {d}?", "Looking for help with a {d}"]
SIZES46 = [("1080×1920 竖屏", "1080×1920"), ("A4 双面", "A4"), ("210×99mm", "210mm×99mm"), ("宽2.4米 高1.2米", "2.4m×1.2m"),
           ("750×1334", "750×1334"), ("A3 横版", "A3"), ("3840×1080", "3840×1080")]
EN_SIZES46 = [("1080 by 1920 portrait", "1080×1920"), ("DL, 210 x 99 mm", "210mm×99mm"), ("A4 both sides", "A4"),
              ("2.4 m wide by 1.2 m", "2.4m×1.2m"), ("3840 x 1080", "3840×1080"), ("A3 landscape", "A3")]
SIZE_FORMS46 = ["尺寸{s}", "做成{s}", "规格是{s}"]
EN_SIZE_FORMS46 = ["at {s}", "sized {s}", "format {s}"]
DEADLINES46 = [("周五中午前", "周五中午"), ("12月23日", "12月23日"), ("元旦前", "元旦"), ("后天一早", "后天一早"),
               ("下周二", "下周二"), ("月底之前", "月底")]
EN_DEADLINES46 = [("by Friday noon", "Friday noon"), ("before New Year's Day", "New Year's Day"), ("by 23 Dec", "23 Dec"),
                  ("first thing Tuesday", "Tuesday"), ("end of the month", "end of the month")]
DEADLINE_FORMS46 = ["{t}要用", "{t}交给我们", "希望{t}能定稿", "{t}上线"]
EN_DEADLINE_FORMS46 = ["needed {t}", "we'd need it {t}", "goes live {t}", "print-ready {t}"]
CHATTER46 = ["早班车晚点了五分钟", "今晚十点后抢修，注意安全", "巡检表记得签字", "周末调休的同事报一下", "三号线信号故障已恢复"]
EN_CHATTER46 = ["Night crew is on from 10pm", "Signal fault on line 3 cleared", "Remember to log the inspection",
                "Depot canteen shut Saturday"]
ACKS46 = ["收到，马上排期", "好，下午给你初稿", "明白，先出两版", "收到，文字请再确认一下"]
EN_ACKS46 = ["On it", "Got it, first draft this afternoon", "Two options coming", "Noted, please confirm the wording"]


def person46(rng, english=False):
    r = rng.random()
    if english and r < 0.75 or not english and r < 0.06:
        first = rng.choice(EN_FIRST46)
        return first + (" " + rng.choice(EN_LAST46) if rng.random() < 0.6 else "")
    if r < 0.18:  # pinyin, or an English first name with a Chinese surname
        return rng.choice(PINYIN46) if rng.random() < 0.5 else rng.choice(EN_FIRST46) + " " + rng.choice(COMMON46)
    surname = rng.choice(SURNAMES46) if rng.random() < 0.08 else rng.choice(COMMON46)
    return surname + rng.choice(GIVEN46)


def mend46(form, deadline_text):
    """"希望…能定稿" after "前" reads fine; "上线" after a bare "前" does not."""
    return "{t}要用" if form == "{t}上线" and deadline_text.endswith("前") else form


WORDS46 = dict(person=person46, asks=(ASKS46, EN_ASKS46), sizes=(SIZES46, EN_SIZES46), deadlines=(DEADLINES46, EN_DEADLINES46),
               size_forms=(SIZE_FORMS46, EN_SIZE_FORMS46), deadline_forms=(DEADLINE_FORMS46, EN_DEADLINE_FORMS46), mend=mend46)


def content46(rng, deliverables, no_size=0.12, no_deadline=0.1):
    """content() in this group's words with a look's own deliverables; about one Chinese screen in six is mixed."""
    k = novel.content_in(rng, dict(WORDS46, deliverables=deliverables), no_size, no_deadline)
    novel.mix_ui(rng, k, EN_FIRST46, EN_LAST46, (1, 3))
    return k


theme46 = novel.theme_of(((22, 25, 31), (34, 38, 46), (228, 230, 235), (146, 150, 160)),
                         ((238, 241, 244), (255, 255, 255), (30, 33, 38), (112, 118, 126)))


def rows_at(c, x, y, rows, size, fg, grey, lw, step=30):
    for i, (label, value, role) in enumerate(rows):
        field(c, x, y + i * step, label, value or "—", size, fg, grey, role if value else "meta", lw)
    return y + len(rows) * step


# ---------------------------------------------------------------- looks

def bt_metro_notice(rng, scale, fonts):
    """A metro operator's portal: a request for a service notice, the station master who raised it in the card's
    footer, the line's duty controller and the publicity officer it is assigned to in the side panel."""
    k = content46(rng, METRO46)
    bg, panel, fg, grey = theme46(rng, 0.3)
    c = Canvas(1240, 760, scale, bg, fonts)
    d = k["decoys"]
    line = rng.choice([(0, 150, 70), (230, 120, 0), (0, 110, 190)])
    c.rect(0, 0, c.w, 54, line)
    c.text(24, 16, pick(rng, k, ["地铁运营管理平台 · %d号线"], ["Metro Ops Portal · Line %d"]) % rng.randrange(1, 12), 17,
           (255, 255, 255), "chrome", bold=True)
    c.rect(24, 76, 800, 660, panel, radius=6)
    c.text(48, 96, ui(rng, k, ["乘客告示制作申请"], ["Passenger notice request"]), 20, fg, "chrome", bold=True)
    chip(c, 680, 96, ui(rng, k, ["待处理"], ["Open"]), 12, (255, 255, 255), (220, 120, 30), "chrome")
    y = lines_at(c, 48, 146, request_text2(rng, k, joined=rng.random() < 0.6), 15, fg, "body", 740, 1.6) + 18
    y = lines_at(c, 48, y, pick(rng, k, ["夜间施工期间部分出入口关闭，需张贴在站厅和换乘通道。"],
                                ["Some exits close during night works; to go up in the concourse and interchange."]),
                 14, grey, "meta", 740, 1.6) + 30
    c.rect(48, y, 752, 1, mix(panel, fg, 0.15))
    rows = [(ui(rng, k, ["提出人"], ["Raised by"]), k["asker"], "sender"),
            (ui(rng, k, ["所属车站"], ["Station"]), pick(rng, k, ["西湖文化广场站", "城站", "火车东站"], ["Riverside", "Central",
                                                                                              "East Depot"]), "meta"),
            (ui(rng, k, ["尺寸"], ["Size"]), k["size_text"], "body"), (ui(rng, k, ["需要时间"], ["Needed by"]), due(k), "body")]
    rows_at(c, 48, y + 20, rows, 14, fg, grey, 100, 34)
    x = 850
    c.rect(x, 76, c.w - x - 24, 660, panel, radius=6)
    c.text(x + 20, 96, ui(rng, k, ["处理信息"], ["Handling"]), 15, fg, "chrome", bold=True)
    side = [(ui(rng, k, ["值班调度"], ["Duty controller"]), d[0], "meta"), (ui(rng, k, ["指派给"], ["Assigned to"]), d[1], "meta"),
            (ui(rng, k, ["关注人"], ["Watchers"]), d[2], "meta"), (ui(rng, k, ["创建"], ["Created"]), "12-%02d 06:40" %
                                                                   rng.randrange(1, 17), "time")]
    rows_at(c, x + 20, 136, side, 13, fg, grey, 96, 36)
    c.text(x + 20, 300, ui(rng, k, ["动态"], ["Activity"]), 14, fg, "chrome", bold=True)
    lines_at(c, x + 20, 330, "%s: %s" % (d[1], pick(rng, k, ACKS46, EN_ACKS46)), 13, grey, "meta", c.w - x - 70)
    lines_at(c, x + 20, 390, "%s: %s" % (d[0], pick(rng, k, CHATTER46, EN_CHATTER46)), 13, grey, "meta", c.w - x - 70)
    return c, k["truth"]


def bt_route_poster(rng, scale, fonts):
    """A bus company's route change poster draft under review: the poster on the left with its own route numbers and
    hotline, and the review comments on the right where the line supervisor asks for the poster."""
    k = content46(rng, ROUTE46)
    bg, panel, fg, grey = theme46(rng, 0.25)
    c = Canvas(1280, 800, scale, bg, fonts)
    d = k["decoys"]
    c.rect(0, 0, c.w, 48, panel)
    c.text(20, 14, pick(rng, k, ["审稿 · 线路调整海报_v%d.pdf"], ["Review · route_change_v%d.pdf"]) % rng.randrange(1, 6), 15, fg,
           "chrome", bold=True)
    c.rect(40, 80, 560, 690, (255, 250, 235))
    c.rect(40, 80, 560, 90, (200, 30, 40))
    c.text(64, 104, pick(rng, k, ["%d路 线路调整公告"], ["Route %d is changing"]) % rng.randrange(2, 400), 26, (255, 255, 255),
           "meta", bold=True)
    for i in range(6):
        y = 220 + i * 70
        c.circle(90, y + 8, 12, (200, 30, 40) if i in (2, 3) else (120, 120, 120))
        c.text(120, y, pick(rng, k, ["人民路口", "新村", "体育馆", "北站", "医院东门", "公交总站"],
                            ["High St", "Park Gate", "Stadium", "North Stn", "Hospital", "Terminus"]), 16, (40, 40, 40), "meta")
    c.text(64, 700, ui(rng, k, ["服务热线 96%03d"], ["Helpline 96%03d"]) % rng.randrange(1000), 14, (90, 90, 90), "meta")
    x = 640
    c.text(x, 80, ui(rng, k, ["批注 (%d)"], ["Comments (%d)"]) % rng.randrange(3, 12), 15, fg, "chrome", bold=True)
    notes = [(d[0], pick(rng, k, ["站名字号再大一点", "颜色跟公司VI不一致"], ["Stop names bigger", "Red is off-brand"]), "meta"),
             (k["asker"], request_text2(rng, k, joined=rng.random() < 0.5), "body"),
             (d[2], "@%s %s" % (k["asker"], pick(rng, k, ACKS46, EN_ACKS46)), "meta")]
    y = 120
    for who, text, role in notes[:3 if rng.random() < 0.7 else 2]:
        c.rect(x, y, c.w - x - 30, 24 + 22 * len(novel.wrap(c, text, 14, c.w - x - 80)) + 40, panel, radius=6)
        dot(c, x + 14, y + 12, 26, rng, who)
        c.text(x + 50, y + 16, who, 13, fg, "sender" if role == "body" else "meta", bold=True)
        c.text_right(c.w - 44, y + 16, "%d:%02d" % (rng.randrange(8, 18), rng.randrange(60)), 11, grey, "time")
        y = lines_at(c, x + 16, y + 48, text, 14, fg, role, c.w - x - 80, 1.5) + 28
    c.text(x, c.h - 60, ui(rng, k, ["审核人：{a}、{b}"], ["Reviewers: {a}, {b}"]).format(a=d[3], b=d[4]), 12, grey, "meta")
    return c, k["truth"]


def bt_outage_flyer(rng, scale, fonts):
    """A power company's work ticket for an outage flyer: a grid supply area's engineer asks for it, the dispatcher
    who logged the ticket and the crew leaders of the outage sit in the ticket's rows."""
    k = content46(rng, OUTAGE46)
    bg, panel, fg, grey = theme46(rng, 0.35)
    c = Canvas(1200, 780, scale, bg, fonts)
    d = k["decoys"]
    c.rect(0, 0, c.w, 50, (0, 90, 80))
    c.text(20, 14, pick(rng, k, ["供电服务工单系统"], ["Grid Service Tickets"]), 16, (255, 255, 255), "chrome", bold=True)
    c.text(24, 70, ui(rng, k, ["工单 GD%06d · 宣传物料"], ["Ticket GD%06d · Publicity"]) % rng.randrange(10 ** 6), 19, fg, "chrome",
           bold=True)
    rows = [(ui(rng, k, ["登记人"], ["Logged by"]), d[0], "meta"), (ui(rng, k, ["需求方"], ["Requester"]), k["asker"], "sender"),
            (ui(rng, k, ["供电所"], ["Supply area"]), pick(rng, k, ["城南供电所", "开发区供电所"], ["South Area", "Business Park"]),
             "meta"),
            (ui(rng, k, ["停电时段"], ["Outage window"]), "12-%02d 08:00–17:00" % rng.randrange(18, 31), "meta"),
            (ui(rng, k, ["抢修负责人"], ["Crew leader"]), d[1], "meta")]
    y = rows_at(c, 24, 116, rows, 14, fg, grey, 110, 32) + 20
    c.rect(24, y, c.w - 48, 1, mix(bg, fg, 0.2))
    c.text(24, y + 16, ui(rng, k, ["需求描述"], ["Description"]), 14, grey, "chrome", bold=True)
    y = lines_at(c, 24, y + 44, request_text2(rng, k, joined=rng.random() < 0.5), 15, fg, "body", c.w - 80, 1.6) + 14
    y = lines_at(c, 24, y, pick(rng, k, ["涉及三个小区共约1200户，需贴在单元门口。"],
                                ["About 1,200 homes on three estates; flyers go on every stairwell door."]), 14, grey, "meta",
                 c.w - 80) + 30
    c.text(24, y, ui(rng, k, ["处理记录"], ["History"]), 14, fg, "chrome", bold=True)
    for i, (who, what) in enumerate([(d[0], ui(rng, k, ["创建工单"], ["created the ticket"])),
                                     (d[2], ui(rng, k, ["转派至品牌宣传"], ["passed it to Publicity"]))]):
        c.text(24, y + 32 + i * 28, "%s  %s  %s" % ("12-%02d" % rng.randrange(1, 17), who, what), 13, grey, "meta")
    return c, k["truth"]


def bt_bill_insert(rng, scale, fonts):
    """A water utility's mail about next quarter's bill insert: the customer-service head writes to the studio, a
    billing clerk is copied, the mail quotes the printer's earlier note, and a signature carries the sender."""
    k = content46(rng, BILL46)
    bg, panel, fg, grey = theme46(rng, 0.2)
    c = Canvas(1200, 760, scale, bg, fonts)
    d = k["decoys"]
    c.rect(0, 0, c.w, 44, (30, 110, 180))
    c.text(20, 12, ui(rng, k, ["邮件"], ["Mail"]), 15, (255, 255, 255), "chrome", bold=True)
    c.text(30, 64, pick(rng, k, ["Q%d 账单夹页设计"], ["Q%d bill insert artwork"]) % rng.randrange(1, 5), 20, fg, "chrome", bold=True)
    rows = [(ui(rng, k, ["发件人"], ["From"]), k["asker"], "sender"), (ui(rng, k, ["收件人"], ["To"]), d[0], "meta"),
            (ui(rng, k, ["抄送"], ["Cc"]), "%s; %s" % (d[1], d[2]), "meta")]
    rows_at(c, 30, 104, rows, 13, fg, grey, 70, 26)
    c.rect(30, 194, c.w - 60, 1, mix(bg, fg, 0.2))
    c.text(30, 212, pick(rng, k, ["{n}，您好："], ["Hi {n},"]).format(n=d[0]), 15, fg, "meta")
    y = lines_at(c, 30, 248, request_text2(rng, k, joined=rng.random() < 0.5), 15, fg, "body", c.w - 80, 1.6) + 12
    y = lines_at(c, 30, y, pick(rng, k, ["内容是阶梯水价调整和线上缴费二维码。"],
                                ["It covers the new tiered tariff and the pay-online QR code."]), 15, fg, "meta",
                 c.w - 80) + 20
    for i, line in enumerate([pick(rng, k, ["谢谢！"], ["Thanks,"]), k["asker"],
                              pick(rng, k, ["客户服务中心"], ["Customer Service Lead"])]):
        c.text(30, y + i * 24, line, 14, fg if i < 2 else grey, "sender" if i == 1 else "meta")
    y += 100
    c.rect(30, y, 3, 90, grey)
    c.text(46, y, ui(rng, k, ["—— 原邮件 ——  发件人：{p}"], ["-- Original --  From: {p}"]).format(p=d[3]), 12, grey, "meta")
    lines_at(c, 46, y + 26, pick(rng, k, ["印厂下周一排机，文件周五前给到即可。"], ["Press is booked Monday, files by Friday."]), 13,
             grey, "meta", c.w - 100)
    return c, k["truth"]


def bt_driver_app(rng, scale, fonts):
    """A ride-hailing company's ops console: a driver notice draft list with owners, and the chat pane where the city
    ops lead asks the design team for the artwork; a mentioned colleague and the on-call designer reply."""
    k = content46(rng, DRIVER46)
    bg, panel, fg, grey = theme46(rng, 0.5)
    c = Canvas(1300, 760, scale, bg, fonts)
    d = k["decoys"]
    c.rect(0, 0, c.w, 50, panel)
    c.text(20, 14, pick(rng, k, ["司机运营后台"], ["Driver Ops Console"]), 16, fg, "chrome", bold=True)
    c.text(24, 70, ui(rng, k, ["司机通知"], ["Driver notices"]), 15, fg, "chrome", bold=True)
    heads = ui(rng, k, [["标题", "负责人", "状态"]], [["Title", "Owner", "Status"]])
    for x, h in zip([24, 300, 440], heads):
        c.text(x, 104, h, 12, grey, "chrome", bold=True)
    for i in range(4):
        y = 134 + i * 40
        c.text(24, y, fit(c, pick(rng, k, ["夜间安全提醒", "机场排队规则", "高峰奖励", "车辆年检"],
                                  ["Night safety", "Airport queue", "Peak bonus", "Vehicle check"]), 13, 260), 13, fg, "meta")
        c.text(300, y, fit(c, d[i + 2], 13, 130), 13, fg, "meta")
        c.text(440, y, ui(rng, k, ["已发布", "草稿"], ["Live", "Draft"]), 13, grey, "meta")
    x = 600
    c.rect(x, 60, c.w - x - 20, 680, panel, radius=6)
    c.text(x + 20, 76, ui(rng, k, ["# 设计需求"], ["# design-requests"]), 15, fg, "chrome", bold=True)
    y = 120
    msgs = [(d[0], pick(rng, k, CHATTER46, EN_CHATTER46), "meta"),
            (k["asker"], "@%s %s" % (d[1], request_text2(rng, k, joined=True)), "body"),
            (d[1], pick(rng, k, ACKS46, EN_ACKS46), "meta")]
    for who, text, role in msgs:
        dot(c, x + 20, y, 34, rng, who)
        c.text(x + 64, y, who, 13, fg, "sender" if role == "body" else "meta", bold=True)
        c.text(x + 76 + c.width(who, 13, True), y + 2, "%d:%02d" % (rng.randrange(9, 20), rng.randrange(60)), 11, grey, "time")
        y = lines_at(c, x + 64, y + 22, text, 14, fg, role, c.w - x - 110, 1.5) + 22
    c.rect(x + 20, c.h - 70, c.w - x - 60, 40, mix(panel, fg, 0.06), radius=6)
    c.text(x + 32, c.h - 60, ui(rng, k, ["发消息…"], ["Message…"]), 13, grey, "chrome")
    return c, k["truth"]


def bt_toll_sign(rng, scale, fonts):
    """A toll road company's sign request form, printed, filled in by hand and photographed: the road section's
    manager fills it in, the safety officer countersigns and the receiving clerk initials it."""
    k = content46(rng, TOLL46, no_size=0.2)
    c = Canvas(900, 820, scale, (248, 247, 242), fonts)
    d = k["decoys"]
    ink = rng.choice([(30, 40, 120), (25, 25, 30)])
    fg, grey = (40, 40, 40), (110, 110, 110)
    title = ui(rng, k, ["高速公路标志标牌制作申请表"], ["Expressway Sign Request Form"])
    c.text(c.w / 2 - c.width(title, 22, True) / 2, 44, title, 22, fg, "chrome", bold=True)
    c.text(60, 96, ui(rng, k, ["路段：K%d+%03d  收费站"], ["Section: K%d+%03d  Toll plaza"]) % (rng.randrange(10, 300),
                                                                                   rng.randrange(1000)), 13, grey, "meta")
    rows = [(ui(rng, k, ["申请人"], ["Applicant"]), k["asker"], "sender"),
            (ui(rng, k, ["制作内容"], ["Item"]), k["ask"], "body"), (ui(rng, k, ["尺寸"], ["Size"]), k["size_text"], "body"),
            (ui(rng, k, ["完成时间"], ["Needed by"]), due(k), "body"),
            (ui(rng, k, ["安全员"], ["Safety officer"]), d[0], "meta")]
    y = 130
    for label, value, role in rows:
        lines = novel.wrap(c, value, 20, 540) if value else [""]
        h = max(62, 32 * len(lines) + 28)
        c.rect(60, y, c.w - 120, h, None, outline=fg)
        c.rect(60, y, 180, h, None, outline=fg)
        c.text(76, y + 20, label, 16, fg, "chrome")
        for i, line in enumerate(lines):
            c.text(260, y + 16 + i * 32, line, 20, ink, role if value else "meta")
        y += h
    c.text(60, y + 30, ui(rng, k, ["收件：{a}"], ["Received by: {a}"]).format(a=d[1]), 16, fg, "meta")
    c.text(480, y + 30, ui(rng, k, ["2026年12月%d日"], ["%d Dec 2026"]) % rng.randrange(1, 17), 15, grey, "time")
    photographed(c, rng)
    return c, k["truth"]


def bt_station_screen(rng, scale, fonts):
    """A railway station's screen slot calendar: booked slots with their owners, and a booking detail where the
    marketing contact asks for the slide, with the station's media officer as approver."""
    k = content46(rng, STATION46)
    bg, panel, fg, grey = theme46(rng, 0.4)
    c = Canvas(1280, 740, scale, bg, fonts)
    d = k["decoys"]
    c.rect(0, 0, c.w, 52, (20, 50, 110))
    c.text(20, 15, pick(rng, k, ["车站媒体排期"], ["Station Media Slots"]), 16, (255, 255, 255), "chrome", bold=True)
    days = ui(rng, k, [["周一", "周二", "周三", "周四", "周五"]], [["Mon", "Tue", "Wed", "Thu", "Fri"]])
    for i, day in enumerate(days):
        x = 24 + i * 130
        c.text(x + 10, 70, day, 13, grey, "chrome", bold=True)
        for j in range(3):
            if rng.random() < 0.5:
                c.rect(x, 100 + j * 90, 120, 76, mix(panel, (60, 120, 220), 0.2), radius=4)
                c.text(x + 8, 110 + j * 90, fit(c, d[(i + j) % 4 + 2], 12, 104), 12, fg, "meta")
    x = 700
    c.rect(x, 70, c.w - x - 24, 640, panel, radius=6)
    c.text(x + 20, 90, ui(rng, k, ["预约详情"], ["Booking"]), 17, fg, "chrome", bold=True)
    y = lines_at(c, x + 20, 134, request_text2(rng, k, joined=rng.random() < 0.5), 15, fg, "body", c.w - x - 70, 1.6) + 24
    rows = [(ui(rng, k, ["预约人"], ["Booked by"]), k["asker"], "sender"), (ui(rng, k, ["审批"], ["Approver"]), d[0], "meta"),
            (ui(rng, k, ["屏幕"], ["Screen"]), pick(rng, k, ["候车厅 A 区 LED"], ["Concourse A LED"]), "meta"),
            (ui(rng, k, ["规格"], ["Spec"]), k["size_text"], "body"), (ui(rng, k, ["素材截止"], ["Artwork due"]), due(k), "body")]
    rows_at(c, x + 20, y, rows, 13, fg, grey, 90, 32)
    chip(c, x + 20, c.h - 80, ui(rng, k, ["通过"], ["Approve"]), 13, (255, 255, 255), (40, 140, 80), "chrome")
    if rng.random() < 0.3:
        monitor_photo(c, rng)
    return c, k["truth"]


def bt_utility_chat(rng, scale, fonts):
    """A gas and water utility's customer-service chat on a phone: the agent's greeting, a field manager asking for
    the printed card, a forwarded customer's name and the agent's sign-off."""
    k = content46(rng, SERVICE46)
    bg, panel, fg, grey = theme46(rng, 0.3)
    c = Canvas(440, 860, scale, bg, fonts)
    d = k["decoys"]
    c.text(20, 12, "%d:%02d" % (rng.randrange(7, 22), rng.randrange(60)), 13, fg, "chrome", bold=True)
    c.rect(0, 40, c.w, 56, panel)
    c.text(16, 50, "‹  " + k["asker"], 16, fg, "sender", bold=True)
    c.text(40, 74, ui(rng, k, ["管网维护部"], ["Network Maintenance"]), 11, grey, "meta")
    y = 116
    other, mine = mix(panel, fg, 0.06), (149, 236, 105)
    c.text(c.w / 2 - 30, y, ui(rng, k, ["昨天 16:02"], ["Yesterday 16:02"]), 11, grey, "time")
    y = bubble(c, 16, y + 26, ui(rng, k, ["转发自客户 {p} 的留言"], ["Forwarded from customer {p}"]).format(p=d[0]), 13, 300, fg,
               other, "meta") + 14
    y = bubble(c, 16, y, request_text2(rng, k, joined=rng.random() < 0.6), 14, 320, fg, other, "body") + 14
    y = bubble(c, 0, y, pick(rng, k, ACKS46, EN_ACKS46), 14, 300, (20, 20, 20), mine, "meta", right=c.w - 16) + 14
    if rng.random() < 0.6:
        y = bubble(c, 16, y, pick(rng, k, ["另外{p}那边也在催", "{p}说文字他来定"], ["{p} is chasing too", "{p} will sign off the wording"])
                   .format(p=d[1]), 14, 320, fg, other, "meta") + 14
    c.rect(0, c.h - 60, c.w, 60, panel)
    c.text(20, c.h - 40, ui(rng, k, ["输入消息"], ["Type a message"]), 13, grey, "chrome")
    return c, k["truth"]


LOOKS46 = {name[3:]: f for name, f in globals().items() if name.startswith("bt_")}


if __name__ == "__main__":
    novel.main_of(LOOKS46, "novel46.")
