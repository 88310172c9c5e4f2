#!/usr/bin/python3 -B
"""A fifty-first group of screens, all from facilities, security and property
management (a building management office's notice on the lobby board, a
security company's patrol app, a lift contractor's maintenance work order, a
cleaning company's weekly roster board, a parking garage's signage mail, a
facility request portal, a homeowners' association's forum board, a warehouse
landlord's mail to a tenant), with names, deliverables, asks, sizes,
deadlines, labels and chatter of their own.

These looks and this vocabulary train no model but the requester's and the size and
deadline one, and those only up to its last trained group
(gen.novel_trainable); a later group's score is a check of how far the engine
reads screens it was not fitted to.

  /usr/bin/python3 -B novel51.py --out DIR [--seed novel51] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel51.<look>", held out), so score.py reads the set
unchanged.
"""

import novel
from draw import Canvas
from novel import bubble, chip, dot, due, lines_at, mix, pick, request_text2
from novel5 import fit, ui
from novel16 import field, photographed
from novel19 import monitor_photo

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

SURNAMES51 = "王李张刘陈杨黄赵吴周徐孙郑韩唐冯董"
RARE51 = "亓"
GIVEN51 = ["玉坤", "雅静", "广发", "瑞祥", "铁军", "洪涛", "晓霖", "燕萍", "俊辉", "家宝", "子豪", "佳怡", "艳红"]
EN_FIRST51 = ["Priscilla", "Odessa", "Hiram", "Tremaine", "Marjorie", "Glenys", "Royston", "Lorna", "Beryl", "Noreen"]
EN_LAST51 = ["Kettering", "Blanchard", "Brackley", "Ridley", "Scrimshaw", "Quayle", "Gaskell", "Mapplethorpe", "Eckersley",
             "Rowbotham"]
PINYIN51 = ["Zheng Yukun", "Han Yajing", "Tang Guangfa", "Feng Ruixiang", "Dong Tiejun", "Zhao Zhenbang"]

# what each look's asker is most likely to want
NOTICE51 = ([("大堂电子屏临时停水公告", "临时停水公告"), ("物业收费标准公示牌", "收费标准公示牌")],
            [("lobby screen water shut-off notice", "shut-off notice"), ("service charter board", "charter board")])
PATROL51 = ([("巡更点位二维码牌", "巡更点位牌"), ("消防通道禁停标识", "禁停标识")],
            [("patrol checkpoint tags", "checkpoint tags"), ("fire lane no-parking signs", "fire lane signs")])
LIFT51 = ([("电梯轿厢维保告示", "轿厢告示"), ("电梯安全乘梯须知", "乘梯须知")],
          [("lift car service notice", "lift car notice"), ("safe lift riding sticker", "riding sticker")])
CLEAN51 = ([("保洁员姓名牌", "保洁员姓名牌"), ("地面湿滑提示立牌", "湿滑立牌")],
           [("cleaning crew name badges", "crew badges"), ("wet floor A-frame", "wet floor A-frame")])
GARAGE51 = ([("车库指示牌", "车库指示牌"), ("新能源车位地贴", "新能源车位地贴")],
            [("car park level signs", "level signs"), ("charging bay floor decals", "charging bay decals")])
PORTAL51 = ([("房号牌", "房号牌"), ("楼层水牌", "楼层水牌")],
            [("meeting room door plates", "door plates"), ("floor directory panel", "floor directory")])
HOA51 = ([("业主大会投票公告海报", "投票公告"), ("分类投放点指引牌", "投放点指引牌")],
         [("owners' meeting ballot poster", "ballot poster"), ("waste sorting noticeboard", "waste sorting noticeboard")])
TENANT51 = ([("卸货平台地标线", "卸货平台地标线"), ("防撞柱警示贴", "防撞柱警示贴")],
            [("loading bay floor markings", "bay markings"), ("yard safety signage", "yard signage")])
ASKS51 = ["麻烦出一版{d}", "物业这边要做{d}，请设计一下", "{d}需要重新设计", "能不能帮我们把{d}做出来", "想请你们给{d}画个稿"]
EN_ASKS51 = ["We need the {d} redone", "Can your team rough out the {d}?", "Requesting artwork for the {d}",
             "Please design new {d} for the site", "Looking for someone to draw up the {d}"]
SIZES51 = [("55×75cm", "55cm×75cm"), ("1280×720像素", "1280×720"), ("宽80 高120厘米", "80cm×120cm"), ("A3横版", "A3"),
           ("30cm×30cm", "30cm×30cm"), ("2.4米×0.5米", "2.4m×0.5m")]
EN_SIZES51 = [("55 x 75 cm", "55cm×75cm"), ("1280x720 px", "1280×720"), ("A3, landscape", "A3"),
              ("300 by 300 mm", "300mm×300mm"), ("2.4 m by 0.5 m", "2.4m×0.5m")]
SIZE_FORMS51 = ["尺寸要{s}", "打{s}", "{s}成品"]
EN_SIZE_FORMS51 = ["the sign at {s}", "{s} overall size", "{s} please"]
DEADLINES51 = [("本周五之前", "本周五"), ("12月20号", "12月20号"), ("这个月底之前", "这个月底"), ("明儿中午", "明儿中午"), ("新年前", "新年"),
               ("下周二九点前", "下周二九点")]
EN_DEADLINES51 = [("by close of Friday", "close of Friday"), ("before 20th Dec", "20th Dec"), ("before month end", "month end"),
                  ("before the handover inspection", "the handover inspection"), ("Tuesday before nine", "Tuesday before nine")]
DEADLINE_FORMS51 = ["{t}要装上", "{t}给到物业", "{t}出图", "希望{t}能贴出来"]
EN_DEADLINE_FORMS51 = ["we want them up {t}", "install {t}", "artwork {t} if possible", "ideally approved {t}"]
CHATTER51 = ["3号楼今晚十点高压电切换", "电瓶车请停到东门车棚", "明早消防联动测试，警报会响", "B4层车库照明在换灯管",
             "请提醒业主不要在楼道堆放杂物"]
EN_CHATTER51 = ["Power off in Block 3 tonight at 10", "Scooters to the east gate shelter please",
                "Fire alarm test tomorrow morning", "Level B4 lights being replaced"]
ACKS51 = ["收到，排一下期", "好，先画个样给您看", "行，尺寸我们再去量", "收到，今天对接"]
EN_ACKS51 = ["Got it, scheduling it", "Will send a sketch first", "Noted, we'll re-measure on site", "On it today"]


def person51(rng, english=False):
    r = rng.random()
    if english and r < 0.75 or not english and r < 0.06:
        first = rng.choice(EN_FIRST51)
        return first + (" " + rng.choice(EN_LAST51) if rng.random() < 0.6 else "")
    if r < 0.18:  # pinyin, or an English first name with a Chinese surname
        return rng.choice(PINYIN51) if rng.random() < 0.5 else rng.choice(EN_FIRST51) + " " + rng.choice("王李张陈")
    surname = RARE51 if rng.random() < 0.03 else rng.choice(SURNAMES51)
    return surname + rng.choice(GIVEN51)


def mend51(form, deadline_text):
    """"希望…能贴出来" after "前" reads oddly; such a span takes the plain form."""
    return "{t}给到物业" if form == "希望{t}能贴出来" and deadline_text.endswith("前") else form


WORDS51 = dict(person=person51, asks=(ASKS51, EN_ASKS51), sizes=(SIZES51, EN_SIZES51), deadlines=(DEADLINES51, EN_DEADLINES51),
               size_forms=(SIZE_FORMS51, EN_SIZE_FORMS51), deadline_forms=(DEADLINE_FORMS51, EN_DEADLINE_FORMS51), mend=mend51)


def content51(rng, deliverables, no_size=0.12, no_deadline=0.1):
    """content() in this group's words with a look's own deliverables; about one Chinese screen in six is mixed."""
    k = novel.content_in(rng, dict(WORDS51, deliverables=deliverables), no_size, no_deadline)
    novel.mix_ui(rng, k, EN_FIRST51, EN_LAST51, (1, 3))
    return k


theme51 = novel.theme_of(((22, 24, 28), (34, 37, 43), (228, 230, 233), (146, 150, 158)),
                         ((238, 241, 244), (255, 255, 255), (30, 33, 37), (112, 117, 125)))


def stamp(c, x, y, text, colour):
    """A round office seal, the way printed notices are signed off."""
    c.draw.ellipse([c.px(x), c.px(y), c.px(x + 130), c.px(y + 130)], outline=colour, width=c.px(3))
    c.text(x + 65 - c.width(text, 14) / 2, y + 56, text, 14, colour, "chrome")


# ---------------------------------------------------------------- looks

def by_office_notice(rng, scale, fonts):
    """The building management office's printed notice pinned on the lobby board and photographed: the notice
    itself is signed by the office, and a handwritten note clipped to it asks the design firm for the artwork."""
    k = content51(rng, NOTICE51)
    c = Canvas(920, 720, scale, (246, 244, 236), fonts)
    d = k["decoys"]
    fg, grey, red = (35, 35, 35), (110, 110, 110), (196, 40, 40)
    title = ui(rng, k, ["温馨提示"], ["NOTICE TO RESIDENTS"])
    c.text(c.w / 2 - c.width(title, 30, True) / 2, 50, title, 30, fg, "chrome", bold=True)
    y = lines_at(c, 70, 120, pick(rng, k, ["尊敬的各位业主：因市政管网改造，本周四8:00至18:00小区停水，请提前储水。"],
                                  ["Dear residents, the water supply will be off on Thursday 8am-6pm for mains works. "
                                   "Please store water in advance."]), 17, fg, "meta", c.w - 140, 1.7) + 12
    c.text(70, y, ui(rng, k, ["服务热线：%d"], ["Helpdesk: %d"]) % rng.randrange(60000000, 69999999), 15, grey, "meta")
    c.text_right(c.w - 70, y + 50, ui(rng, k, ["物业服务中心"], ["Management Office"]), 16, fg, "meta")
    c.text_right(c.w - 70, y + 78, ui(rng, k, ["2026年12月%d日"], ["%d December 2026"]) % rng.randrange(1, 17), 15, fg, "time")
    stamp(c, c.w - 420, y + 10, ui(rng, k, ["物业专用章"], ["SEAL"]), red)
    c.text(70, y + 60, ui(rng, k, ["经理：{a}"], ["Manager: {a}"]).format(a=d[0]), 15, grey, "meta")
    y += 170
    note = (255, 240, 150)
    c.rect(90, y, c.w - 180, 250, note, radius=2)
    ink = rng.choice([(30, 40, 130), (20, 20, 20)])
    c.text(110, y + 18, pick(rng, k, ["致 {a}（设计）：", "{a}："], ["To {a} (design):", "{a} -"]).format(a=d[1]), 17, ink, "meta")
    yy = lines_at(c, 110, y + 52, request_text2(rng, k, joined=True), 18, ink, "body", c.w - 240, 1.6) + 10
    c.text_right(c.w - 110, yy, "— " + k["asker"], 18, ink, "sender")
    photographed(c, rng)
    return c, k["truth"]


def by_patrol_app(rng, scale, fonts):
    """A security company's patrol app on a guard's phone: tonight's checkpoints with the guard on each, then the
    shift's log where the site supervisor asks head office's design desk for new signs; mostly dark."""
    k = content51(rng, PATROL51)
    bg, panel, fg, grey = theme51(rng, 0.6)
    c = Canvas(440, 900, scale, bg, fonts)
    d = k["decoys"]
    c.text(20, 12, "%d:%02d" % (rng.randrange(0, 24), rng.randrange(60)), 13, fg, "chrome", bold=True)
    c.rect(0, 40, c.w, 52, (20, 70, 140))
    c.text(16, 54, ui(rng, k, ["智慧巡更 · 夜班"], ["Patrol · Night shift"]), 17, (255, 255, 255), "chrome", bold=True)
    c.text(16, 104, ui(rng, k, ["巡更点 %d/%d 已完成"], ["Checkpoints %d/%d done"]) % (rng.randrange(3, 9), 12), 13, grey,
           "meta")
    points = pick(rng, k, [["A区大门", "B2车库", "3号楼天台", "配电房"]], [["Gate A", "Car park B2", "Roof, Block 3", "Switch room"]])
    for i, where in enumerate(points):
        y = 132 + i * 46
        c.rect(12, y, c.w - 24, 40, panel, radius=6)
        c.circle(32, y + 20, 6, (70, 170, 100) if i < 2 else (200, 150, 40))
        c.text(48, y + 11, where, 14, fg, "meta")
        c.text_right(c.w - 24, y + 12, "%s  %02d:%02d" % (d[2 + i % 3], rng.randrange(24), rng.randrange(60)), 12, grey, "meta")
    c.text(16, 330, ui(rng, k, ["值班日志"], ["Shift log"]), 15, fg, "chrome", bold=True)
    y = 362
    log = [(d[2], pick(rng, k, CHATTER51, EN_CHATTER51), "meta"),
           (k["asker"], "@%s %s" % (d[1], request_text2(rng, k, joined=rng.random() < 0.6)), "body")]
    if rng.random() < 0.6:
        log.append((d[1], pick(rng, k, ACKS51, EN_ACKS51), "meta"))
    for who, text, role in log:
        dot(c, 16, y, 30, rng, who)
        c.text(56, y, who + (ui(rng, k, ["  主管"], ["  supervisor"]) if role == "body" else ""), 12, grey,
               "sender" if role == "body" else "meta")
        y = bubble(c, 56, y + 18, text, 14, c.w - 80, fg, mix(panel, fg, 0.06), role) + 16
    c.rect(0, c.h - 60, c.w, 60, panel)
    c.text(20, c.h - 40, ui(rng, k, ["打卡    日志    事件上报    我的"], ["Clock    Log    Report    Me"]), 13, grey, "chrome")
    return c, k["truth"]


def by_lift_order(rng, scale, fonts):
    """A lift maintenance contractor's work order on the service portal: the unit, the technician and the checks done,
    and a remark from the building's property manager asking for a new notice for the car; the manager is the contact."""
    k = content51(rng, LIFT51)
    bg, panel, fg, grey = theme51(rng, 0.2)
    c = Canvas(1200, 680, scale, bg, fonts)
    d = k["decoys"]
    c.rect(0, 0, c.w, 50, (40, 46, 58))
    c.text(24, 14, pick(rng, k, ["电梯维保云平台"], ["LiftCare Service Portal"]), 17, (255, 255, 255), "chrome", bold=True)
    c.text(24, 70, ui(rng, k, ["维保工单 WB%06d"], ["Work order WB%06d"]) % rng.randrange(10 ** 6), 20, fg, "chrome", bold=True)
    chip(c, c.w - 150, 70, ui(rng, k, ["半月保养"], ["Fortnightly"]), 12, (255, 255, 255), (60, 130, 200), "chrome")
    rows = [(ui(rng, k, ["电梯编号"], ["Unit"]), "T%d-%d" % (rng.randrange(1, 9), rng.randrange(1, 5)), "meta"),
            (ui(rng, k, ["维保人员"], ["Technician"]), d[0], "meta"),
            (ui(rng, k, ["物业联系人"], ["Site contact"]), k["asker"], "sender"),
            (ui(rng, k, ["复核人"], ["Checked by"]), d[1], "meta"),
            (ui(rng, k, ["到场时间"], ["On site"]), "2026-12-%02d 14:%02d" % (rng.randrange(1, 17), rng.randrange(60)), "time")]
    for i, (label, value, role) in enumerate(rows):
        field(c, 24 + (i % 2) * 580, 120 + (i // 2) * 34, label, value, 14, fg, grey, role, 110)
    c.rect(24, 236, c.w - 48, 200, panel, radius=6)
    c.text(44, 250, ui(rng, k, ["保养项目"], ["Checks"]), 14, grey, "chrome", bold=True)
    checks = pick(rng, k, [["曳引机 正常", "门锁回路 正常", "抱闸间隙 已调整", "轿厢照明 正常", "应急电话 正常"]],
                  [["Traction machine OK", "Door locks OK", "Brake gap adjusted", "Car lighting OK", "Alarm phone OK"]])
    for i, item in enumerate(checks):
        c.text(44 + (i % 3) * 370, 286 + (i // 3) * 40, "✓ " + item, 14, fg, "meta")
    c.text(44, 380, ui(rng, k, ["签字：{a}"], ["Signed: {a}"]).format(a=d[0]), 13, grey, "meta")
    c.text(24, 460, ui(rng, k, ["物业备注"], ["Remarks from the site"]), 15, fg, "chrome", bold=True)
    y = lines_at(c, 24, 492, request_text2(rng, k, joined=rng.random() < 0.5), 15, fg, "body", c.w - 80, 1.6) + 12
    c.text(24, y, "— %s" % k["asker"], 13, grey, "sender")
    if rng.random() < 0.6:
        c.text(24, y + 40, ui(rng, k, ["{a} 回复：{s}"], ["{a} replied: {s}"]).format(a=d[2], s=pick(rng, k, ACKS51, EN_ACKS51)),
               13, grey, "meta")
    return c, k["truth"]


def by_clean_roster(rng, scale, fonts):
    """A cleaning company's weekly roster board on the office TV: crews by floor and day, and the notes strip at the
    bottom where the site lead asks for the crew's printed items; sometimes photographed off the screen."""
    k = content51(rng, CLEAN51)
    bg, panel, fg, grey = theme51(rng, 0.4)
    c = Canvas(1280, 720, scale, bg, fonts)
    d = k["decoys"]
    c.text(24, 18, ui(rng, k, ["保洁排班 · 第%d周"], ["Cleaning roster · week %d"]) % rng.randrange(40, 53), 22, fg, "chrome",
           bold=True)
    days = ui(rng, k, [["楼层", "周一", "周二", "周三", "周四", "周五"]], [["Floor", "Mon", "Tue", "Wed", "Thu", "Fri"]])
    col = (c.w - 48) / 6
    for i, h in enumerate(days):
        c.rect(24 + i * col, 64, col - 4, 34, mix(panel, (60, 140, 120), 0.3))
        c.text(34 + i * col, 72, h, 14, fg, "chrome", bold=True)
    crew = [d[0], d[1], d[2], d[3]]
    for r in range(5):
        y = 102 + r * 52
        c.rect(24, y, col - 4, 48, panel)
        c.text(34, y + 14, "%dF" % (r + 1) if r else ui(rng, k, ["大堂"], ["Lobby"]), 14, fg, "meta")
        for i in range(5):
            c.rect(24 + (i + 1) * col, y, col - 4, 48, panel)
            c.text(34 + (i + 1) * col, y + 14, fit(c, crew[(r + i) % 4], 13, col - 24), 13, fg, "meta")
    y = 382
    c.rect(24, y, c.w - 48, c.h - y - 24, panel, radius=6)
    c.text(44, y + 14, ui(rng, k, ["留言"], ["Notes"]), 15, fg, "chrome", bold=True)
    y += 50
    notes = [(d[4], pick(rng, k, CHATTER51, EN_CHATTER51), "meta"), (k["asker"], request_text2(rng, k, joined=True), "body")]
    rng.shuffle(notes)
    for who, text, role in notes:
        label = who + ui(rng, k, ["（领班）"], [" (site lead)"]) if role == "body" else who
        c.text(44, y, label, 13, grey, "sender" if role == "body" else "meta", bold=True)
        y = lines_at(c, 44, y + 24, text, 15, fg, role, c.w - 140, 1.5) + 18
    if rng.random() < 0.3:
        monitor_photo(c, rng)
    return c, k["truth"]


def by_garage_mail(rng, scale, fonts):
    """A parking operator's mail about the garage's signs: the header with From, To and Cc, the operations manager's
    ask, a forwarded line from the landlord's engineer, and a signature block with the company and mobile."""
    k = content51(rng, GARAGE51)
    bg, panel, fg, grey = theme51(rng, 0.3)
    c = Canvas(1180, 720, scale, bg, fonts)
    d = k["decoys"]
    c.rect(0, 0, c.w, 46, mix(panel, (0, 0, 0), 0.08))
    c.text(20, 12, ui(rng, k, ["← 返回   归档   删除   回复全部"], ["← Back   Archive   Delete   Reply all"]), 13, fg, "chrome")
    c.rect(24, 60, c.w - 48, c.h - 84, panel, radius=4)
    subject = pick(rng, k, ["B1-B3车库标识更新", "关于停车场导视的需求"], ["Car park signage refresh, levels B1-B3"])
    c.text(48, 80, subject, 20, fg, "chrome", bold=True)
    rows = [(ui(rng, k, ["发件人"], ["From"]), k["asker"], "sender"),
            (ui(rng, k, ["收件人"], ["To"]), "%s; %s" % (d[0], d[1]), "meta"),
            (ui(rng, k, ["抄送"], ["Cc"]), d[2], "meta"),
            (ui(rng, k, ["日期"], ["Date"]), ui(rng, k, ["12月%d日 周二 16:05"], ["Tue %d Dec, 16:05"]) % rng.randrange(1, 17),
             "time")]
    for i, (label, value, role) in enumerate(rows):
        field(c, 48, 122 + i * 26, label, value, 13, fg, grey, role, 70)
    c.rect(48, 232, c.w - 96, 1, mix(panel, fg, 0.2))
    c.text(48, 252, pick(rng, k, ["{a}，您好：", "{a}，"], ["Hi {a},"]).format(a=d[0]), 15, fg, "meta")
    y = lines_at(c, 48, 288, request_text2(rng, k, joined=rng.random() < 0.5), 15, fg, "body", c.w - 140, 1.6) + 12
    y = lines_at(c, 48, y, pick(rng, k, ["现场照片和平面图在附件里，出入口方向别搞反。"],
                                ["Site photos and the floor plan are attached; mind the entry and exit arrows."]), 15, fg,
                 "meta", c.w - 140, 1.6) + 20
    sign = [pick(rng, k, ["谢谢！"], ["Thanks,"]), k["asker"], pick(rng, k, ["运营经理 · 泊安停车"], ["Operations Manager, ParkWell"]),
            "+86 13%d" % rng.randrange(10 ** 8, 10 ** 9)]
    for i, line in enumerate(sign):
        c.text(48, y + i * 24, line, 14, fg if i < 2 else grey, "sender" if i == 1 else "meta")
    y += 120
    c.rect(48, y, 3, 70, grey)
    c.text(62, y, ui(rng, k, ["{a} 转发："], ["Forwarded from {a}:"]).format(a=d[3]), 12, grey, "meta")
    lines_at(c, 62, y + 24, pick(rng, k, ["车位号牌需要反光材料，消防审查要求。"], ["Bay numbers must be reflective, per fire code."]),
             13, grey, "meta", c.w - 160)
    return c, k["truth"]


def by_fm_portal(rng, scale, fonts):
    """A facility request portal: a queue of requests with requester, category and status, and the opened request's
    detail pane beside it with the assigned coordinator and watchers."""
    k = content51(rng, PORTAL51)
    bg, panel, fg, grey = theme51(rng, 0.3)
    c = Canvas(1320, 640, scale, bg, fonts)
    d = k["decoys"]
    teal = (20, 120, 120)
    c.rect(0, 0, c.w, 52, teal)
    c.text(24, 15, pick(rng, k, ["设施服务台"], ["Facilities Service Desk"]), 17, (255, 255, 255), "chrome", bold=True)
    heads = ui(rng, k, [["编号", "申请人", "类别", "状态"]], [["ID", "Requester", "Category", "Status"]])
    xs = [24, 120, 270, 400]
    for x, h in zip(xs, heads):
        c.text(x + 8, 70, h, 13, grey, "chrome", bold=True)
    cats = pick(rng, k, [["空调", "门禁", "标识", "照明", "保洁"]], [["HVAC", "Access", "Signage", "Lighting", "Cleaning"]])
    mine = rng.randrange(5)
    for i in range(5):
        y = 100 + i * 48
        c.rect(24, y, 500, 44, mix(panel, teal, 0.12) if i == mine else panel)
        who = k["asker"] if i == mine else d[i]
        c.text(32, y + 14, "FR-%d" % rng.randrange(1000, 9999), 12, fg, "meta")
        c.text(128, y + 14, fit(c, who, 13, 140), 13, fg, "meta")
        c.text(278, y + 14, cats[2] if i == mine else cats[(i + 3) % 5], 13, fg, "meta")
        c.text(408, y + 14, ui(rng, k, ["处理中", "已关闭", "新建"], ["Open", "Closed", "New"]), 12, grey, "meta")
    x = 550
    c.rect(x, 70, c.w - x - 24, c.h - 94, panel, radius=6)
    c.text(x + 24, 88, ui(rng, k, ["请求详情"], ["Request details"]), 18, fg, "chrome", bold=True)
    rows = [(ui(rng, k, ["申请人"], ["Requested by"]), k["asker"], "sender"),
            (ui(rng, k, ["指派给"], ["Assigned to"]), d[5], "meta"),
            (ui(rng, k, ["关注人"], ["Watchers"]), "%s, %s" % (d[0], d[1]), "meta"),
            (ui(rng, k, ["位置"], ["Location"]), pick(rng, k, ["A座 12层"], ["Tower A, level 12"]), "meta")]
    for i, (label, value, role) in enumerate(rows):
        field(c, x + 24, 130 + i * 30, label, value, 13, fg, grey, role, 100)
    y = lines_at(c, x + 24, 270, request_text2(rng, k, joined=rng.random() < 0.6), 15, fg, "body", c.w - x - 90, 1.6) + 24
    c.text(x + 24, y, ui(rng, k, ["动态"], ["Activity"]), 14, grey, "chrome", bold=True)
    c.text(x + 24, y + 28, ui(rng, k, ["{a} 将状态改为 处理中"], ["{a} changed status to Open"]).format(a=d[5]), 13, grey, "meta")
    c.text(x + 24, y + 54, "%s: %s" % (d[5], pick(rng, k, ACKS51, EN_ACKS51)), 13, fg, "meta")
    return c, k["truth"]


def by_hoa_forum(rng, scale, fonts):
    """A homeowners' association's board in the residents' app: the committee's pinned post, then replies, one of
    them a committee member asking a resident who designs for a poster; others chatter or quote the ask."""
    k = content51(rng, HOA51)
    bg, panel, fg, grey = theme51(rng, 0.25)
    c = Canvas(460, 900, scale, bg, fonts)
    d = k["decoys"]
    c.text(20, 12, "%d:%02d" % (rng.randrange(7, 23), rng.randrange(60)), 13, fg, "chrome", bold=True)
    c.rect(0, 40, c.w, 50, panel)
    c.text(16, 54, "‹  " + ui(rng, k, ["业委会 · 邻里议事"], ["Owners' Committee board"]), 16, fg, "chrome", bold=True)
    c.rect(12, 100, c.w - 24, 120, mix(panel, (240, 180, 60), 0.15), radius=8)
    c.text(24, 112, ui(rng, k, ["置顶"], ["Pinned"]), 11, (200, 120, 20), "chrome", bold=True)
    lines_at(c, 24, 134, pick(rng, k, ["关于召开第二届业主大会的公告，请各位业主留意投票时间。"],
                              ["Second owners' general meeting: voting dates inside."]), 14, fg, "meta", c.w - 60, 1.5)
    c.text(24, 194, ui(rng, k, ["业委会 · {a}"], ["Committee · {a}"]).format(a=d[0]), 11, grey, "meta")
    y = 240
    posts = [(d[1], pick(rng, k, CHATTER51, EN_CHATTER51), "meta"),
             (k["asker"], "@%s %s" % (d[2], request_text2(rng, k, joined=True)), "body")]
    if rng.random() < 0.6:
        posts.append((d[2], pick(rng, k, ACKS51, EN_ACKS51), "meta"))
    if rng.random() < 0.5:
        posts.append((d[3], pick(rng, k, ["支持{a}，宣传栏早该换了"], ["+1 to {a}, the old board is a mess"]).format(a=k["asker"]),
                      "meta"))
    for who, text, role in posts:
        dot(c, 16, y, 34, rng, who)
        c.text(60, y, who, 13, fg, "sender" if role == "body" else "meta", bold=True)
        c.text(60, y + 20, pick(rng, k, ["%d栋 %d室"], ["Block %d, flat %d"]) % (rng.randrange(1, 20), rng.randrange(101, 2800)), 11,
               grey, "meta")
        y = lines_at(c, 60, y + 42, text, 14, fg, role, c.w - 84, 1.5) + 22
        if y > c.h - 120:
            break
    c.rect(0, c.h - 56, c.w, 56, panel)
    c.text(20, c.h - 38, ui(rng, k, ["写回复…"], ["Write a reply…"]), 13, grey, "chrome")
    return c, k["truth"]


def by_landlord_mail(rng, scale, fonts):
    """A warehouse landlord's mail to a tenant, on a tablet: the landlord's leasing officer sends the tenancy reminder,
    and the tenant's site manager's reply on top asks the landlord's design vendor for the yard's signs; everyone in Cc."""
    k = content51(rng, TENANT51)
    bg, panel, fg, grey = theme51(rng, 0.2)
    c = Canvas(1100, 680, scale, bg, fonts)
    d = k["decoys"]
    c.rect(0, 0, c.w, 48, panel)
    c.text(20, 14, ui(rng, k, ["收件箱 (%d)"], ["Inbox (%d)"]) % rng.randrange(2, 90), 15, fg, "chrome", bold=True)
    c.text(24, 70, pick(rng, k, ["回复：3号库租赁事项提醒"], ["RE: Unit 3 tenancy reminders"]), 20, fg, "chrome", bold=True)
    y = 112
    dot(c, 24, y, 40, rng, k["asker"])
    c.text(76, y, k["asker"], 15, fg, "sender", bold=True)
    c.text(76, y + 22, ui(rng, k, ["发给 {a}，抄送 {b}、{c}"], ["to {a}, cc {b}, {c}"]).format(a=d[0], b=d[1], c=d[2]), 12, grey,
           "meta")
    c.text_right(c.w - 24, y, ui(rng, k, ["12月%d日"], ["%d Dec"]) % rng.randrange(1, 17), 12, grey, "time")
    y = lines_at(c, 76, y + 56, request_text2(rng, k, joined=rng.random() < 0.5), 15, fg, "body", c.w - 140, 1.6) + 16
    c.text(76, y, k["asker"], 14, fg, "sender")
    c.text(76, y + 22, pick(rng, k, ["现场经理 · 3号库"], ["Site manager, Unit 3"]), 13, grey, "meta")
    y += 74
    c.rect(24, y, c.w - 48, 1, mix(panel, fg, 0.2))
    y += 20
    dot(c, 24, y, 40, rng, d[3])
    c.text(76, y, d[3], 15, grey, "meta", bold=True)
    c.text(76, y + 22, ui(rng, k, ["招商部 · 发给 {a}"], ["Leasing · to {a}"]).format(a=k["asker"]), 12, grey, "meta")
    lines_at(c, 76, y + 56, pick(rng, k, ["温馨提示：一季度租金及物业费请于1月5日前缴纳；库区内禁止明火作业，叉车限速5公里。"],
                                 ["Reminder: Q1 rent and service charge are due 5 January. No hot works in the yard; "
                                  "forklifts 5 km/h."]), 14, grey, "meta", c.w - 140, 1.6)
    c.rect(0, c.h - 60, c.w, 60, panel)
    c.text(24, c.h - 40, ui(rng, k, ["回复    全部回复    转发"], ["Reply    Reply all    Forward"]), 13, grey, "chrome")
    return c, k["truth"]


LOOKS51 = {name[3:]: f for name, f in globals().items() if name.startswith("by_")}


if __name__ == "__main__":
    novel.main_of(LOOKS51, "novel51.")
