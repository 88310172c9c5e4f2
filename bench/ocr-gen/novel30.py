#!/usr/bin/python3 -B
"""A thirtieth group of screens, all from public institutions and non-profits
(a district office's document routing system with a drafted request and
its sign-off trail, a school's teachers' group on a phone with a parents'
notice posted in it, a hospital's publicity request in its office system, a
students' union publicity form as the union's staff see it, a museum's
exhibition plan with its graphics requests as cards, a residents'
committee's task app on a phone, a skilled-volunteer platform's need with
its applicants, a trade association's member desk photographed off the
monitor), with names, deliverables, asks, sizes, deadlines, labels and
chatter of their own.

These looks and this vocabulary train no model but the requester's and the size and
deadline one, and those only up to its last trained group
(gen.novel_trainable); a later group's score is a check of how far the engine
reads screens it was not fitted to.

  /usr/bin/python3 -B novel30.py --out DIR [--seed novel30] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel30.<look>", held out), so score.py reads the set
unchanged.
"""

import gen
import novel
from draw import Canvas
from novel import bubble, chip, dot, due, lines_at, mix, pick, request_text2, wrap
from novel5 import fit, ui
from novel16 import field
from novel19 import monitor_photo, said

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

SURNAMES30 = "贠苻昔蒉衷瓮佼笃邛羌"
COMMON30 = "杨黄赵周吴徐孙林"  # the commonest surnames again, with given names of this group's own
COMPOUND30 = ["司城", "公伯", "左人"]
GIVEN30 = ["宇航", "静怡", "晓红", "千禾", "芷兰", "云帆", "晓燕", "雅楠", "棠溪", "照野", "竹溪", "潇", "瑨", "婕", "锴", "砺",
           "毓"]
EN_FIRST30 = ["Eulalie", "Nathaniel", "Lazarus", "Theodora", "Cassius", "Gaspard", "Mordecai", "Padraig", "Svetlana", "Zainab",
              "Bongani", "Dafydd", "Goran", "Jovana", "Ludmila", "Mehmet", "Nkechi", "Oluwaseun", "Halvard"]
EN_LAST30 = ["Eastwood", "Jardine", "Langridge", "Shacklock", "Tolliver", "Vanstone", "Wetherall", "Dunnock", "Ibbotson",
             "Jowett", "Kinnear", "Loxley", "Macaulay", "Nuttall", "Rushworth", "Sowerby", "Tattersall", "Dewhurst", "Garside",
             "Openshaw", "Threlfall", "Walmsley", "Dlamini", "Fashola", "Hlongwane", "Quispe", "Valderrama", "Wieczorek"]
PINYIN30 = ["Yang Yuhang", "Huang Shiqi", "Zhao Mingze", "Zhou Yixuan", "Wu Jiaqi", "Xu Ruolan", "Lin Xiaotong", "Sun Haoran"]

DELIVERABLES30 = [("防诈骗宣传单", "防诈骗"), ("开放日指引图", "指引图"), ("年度工作报告封面", "报告封面"), ("志愿服务证书", "证书"),
                  ("活动签到背景板", "签到背景板")]
EN_DELIVERABLES30 = [("fraud awareness leaflet", "fraud awareness"), ("open day wayfinding map", "wayfinding map"),
                     ("annual report cover", "report cover"), ("volunteer certificate", "certificate"),
                     ("sign-in photo backdrop", "backdrop")]
# what each look's asker is most likely to want
GOV30 = ([("办事指南折页", "办事指南"), ("评价二维码牌", "二维码牌"), ("政务公开栏展板", "公开栏"), ("营商环境宣传海报", "营商环境")],
         [("service guide leaflet", "service guide"), ("counter feedback QR plate", "QR plate"),
          ("public notice board panel", "notice board"), ("business climate poster", "business climate")])
SCHOOL30 = ([("校运会秩序册封面", "秩序册"), ("家长会邀请函", "家长会"), ("读书节海报", "读书节"), ("毕业纪念册内页", "纪念册")],
            [("sports day programme cover", "sports day"), ("parents' evening invitation", "parents' evening"),
             ("book week poster", "book week"), ("yearbook spread", "yearbook")])
HOSPITAL30 = ([("候诊区科普挂图", "科普挂图"), ("术后康复手册", "康复手册"), ("科室导视牌", "导视牌"), ("义诊活动易拉宝", "义诊")],
              [("waiting-room health poster", "health poster"), ("discharge advice booklet", "discharge"),
               ("department wayfinding sign", "wayfinding sign"), ("free clinic day pull-up banner", "free clinic")])
UNION30 = ([("社团招新海报", "招新"), ("迎新晚会门票", "门票"), ("辩论赛背景板", "辩论赛"), ("讲座宣传推文头图", "头图")],
           [("freshers' fair poster", "freshers"), ("welcome ball ticket", "ticket"), ("debate final backdrop", "debate"),
            ("guest lecture header image", "lecture")])
MUSEUM30 = ([("特展主海报", "特展"), ("展签模板", "展签"), ("馆藏导览折页", "导览折页"), ("开幕式邀请卡", "开幕式")],
            [("exhibition poster", "exhibition poster"), ("object label template", "object label"),
             ("gallery guide leaflet", "gallery guide"), ("private view invitation", "private view")])
RESIDENTS30 = ([("垃圾分类告示", "垃圾分类"), ("停电检修通知", "停电检修"), ("邻里节宣传单", "邻里节"), ("电动车充电安全提示牌", "充电安全")],
               [("recycling notice", "recycling"), ("water outage notice", "water outage"),
                ("street party flyer", "street party"),
                ("e-bike charging safety sign", "charging safety")])
NGO30 = ([("募捐活动长图", "募捐"), ("年度影响力报告", "影响力报告"), ("志愿者招募海报", "志愿者招募"), ("义卖价签", "价签")],
         [("fundraising appeal graphic", "appeal"), ("annual impact summary", "impact summary"),
          ("volunteer call-out poster", "call-out"), ("set of charity shop price tags", "price tags")])
TRADE30 = ([("会员单位铭牌", "铭牌"), ("行业年会背景板", "年会背景"), ("会刊广告页", "会刊"), ("展会楣板", "楣板")],
           [("member plaque", "plaque"), ("annual conference backdrop", "conference backdrop"),
            ("members' journal ad page", "journal ad"), ("trade fair booth fascia", "fascia")])

ASKS30 = ["想请宣传组帮忙设计{d}", "{d}需要美工协助", "烦请设计一份{d}", "{d}这块想请你们支持一下", "能否安排人做个{d}"]
EN_ASKS30 = ["We'd appreciate help designing a {d}", "Could someone design a {d} for us?", "Looking for a hand with a {d}",
             "Would the comms team be able to make a {d}?", "May we ask for a {d}?"]
SIZES30 = [("65×95厘米", "65cm×95cm"), ("B5 双面", "B5"), ("宽2.6米 高1.3米", "2.6m×1.3m"), ("215×290毫米", "215mm×290mm"),
           ("1000×420", "1000×420"), ("1242*1700", "1242×1700"), ("85×195cm", "85cm×195cm"), ("宽5.5米 高2.7米", "5.5m×2.7m"),
           ("160×220mm", "160mm×220mm")]
EN_SIZES30 = [("65cm by 95cm", "65cm×95cm"), ("B5 double-sided", "B5"), ("2.6m x 1.3m", "2.6m×1.3m"),
              ("215 x 290 mm", "215mm×290mm"), ("1000 x 420 px", "1000×420"), ("85 x 195 cm", "85cm×195cm"),
              ("160 x 220mm", "160mm×220mm")]
SIZE_FORMS30 = ["规格拟按{s}", "版面按{s}", "成稿尺寸拟为{s}"]
EN_SIZE_FORMS30 = ["at a finished {s}", "{s}, please", "{s} when finished"]
DEADLINES30 = [("下周一八点半前", "下周一八点半"), ("12月24日之前", "12月24日"), ("周四上午十一点半前", "周四上午十一点半"),
               ("元月五号前", "元月五号"), ("开学前", "开学"), ("六个工作日之内", "六个工作日"), ("后天中午前", "后天中午")]
EN_DEADLINES30 = [("by Monday 8.30", "Monday 8.30"), ("by 24 Dec", "24 Dec"), ("by 5 January", "5 January"),
                  ("by the 21st", "21st"), ("ahead of the open day on Saturday", "open day on Saturday"),
                  ("before 22 December", "22 December")]
DEADLINE_FORMS30 = ["{t}要张贴", "{t}要送审", "请{t}报送", "{t}需上墙"]
EN_DEADLINE_FORMS30 = ["{t} if that's doable", "needed {t} for sign-off", "{t} please, it goes to print after"]
CHATTER30 = ["食堂今天有饺子", "下午消防演练，听到铃声往操场走", "门禁卡今天要重新登记", "报销单周五前交到财务"]
EN_CHATTER30 = ["Fire drill at 2pm, meet in the car park", "New ID badges at reception", "Expense claims due Friday"]
ACKS30 = ["收到，今天先出个草图", "好的，我明早给初稿", "没问题，文字稿发我", "知道了，排在明天"]
EN_ACKS30 = ["Received, draft to follow", "Will do, send me the wording", "Happy to, first go tomorrow",
             "Noted, I'll start after lunch"]


def person30(rng, english=False):
    r = rng.random()
    if english and r < 0.75 or not english and r < 0.08:
        first = rng.choice(EN_FIRST30)
        return first + (" " + rng.choice(EN_LAST30) if rng.random() < 0.65 else "")
    if r < 0.2:  # pinyin, or an English first name with a Chinese surname
        return rng.choice(PINYIN30) if rng.random() < 0.5 else rng.choice(EN_FIRST30) + " " + rng.choice(COMMON30)
    if r < 0.26:
        return rng.choice(COMPOUND30) + rng.choice(GIVEN30)
    surname = rng.choice(COMMON30) if rng.random() < 0.55 else rng.choice(SURNAMES30)
    return surname + rng.choice(GIVEN30)


def mend30(form, deadline_text):
    """A notice goes up by a time, not within a span: a span is reported."""
    if form in ("{t}要张贴", "{t}需上墙") and deadline_text.endswith("之内"):
        return "请{t}报送"
    return form


WORDS30 = dict(person=person30, deliverables=(DELIVERABLES30, EN_DELIVERABLES30), asks=(ASKS30, EN_ASKS30),
               sizes=(SIZES30, EN_SIZES30), deadlines=(DEADLINES30, EN_DEADLINES30),
               size_forms=(SIZE_FORMS30, EN_SIZE_FORMS30), deadline_forms=(DEADLINE_FORMS30, EN_DEADLINE_FORMS30), mend=mend30)


def content30(rng, deliverables=None, no_size=0.12, no_deadline=0.1):
    """content() in this group's words, with a look's own deliverables where given. About one Chinese screen in six
    is mixed: the software's own labels in English, English names among the Chinese ones."""
    words = dict(WORDS30, deliverables=deliverables or WORDS30["deliverables"])
    k = novel.content_in(rng, words, no_size, no_deadline)
    novel.mix_ui(rng, k, EN_FIRST30, EN_LAST30, (1, 4))
    return k


def when30(rng, k):
    return ui(rng, k, ["刚刚", "5分钟前", "10:17", "昨天 16:48"], ["just now", "5 min ago", "10:17 AM", "Yesterday 4:48 PM"])


def said_by(k, text):
    """A request as one sentence: a question keeps its mark, a statement gets a full stop."""
    if text[-1] in "?？。.!":
        return text
    return text + ("." if k["english"] else "。")


# ---------------------------------------------------------------- looks

def bd_gov_docflow(rng, scale, fonts):
    """A district office's document routing system on a memo asking for design work: the memo's header table (its
    number, drafting section, the drafter, who checked and who signs it), the text, and under it the routing trail
    where each reader's note reads "name: note"; the section's other memos listed on the left."""
    k = content30(rng, GOV30)
    c = Canvas(1300, 860, scale, (236, 240, 245), fonts)
    fg, grey, rule = (30, 36, 48), (105, 114, 128), (205, 212, 222)
    red, d = (178, 34, 34), k["decoys"]
    c.rect(0, 0, c.w, 56, (25, 72, 140))
    c.text(22, 16, ui(rng, k, ["清河区政务协同办公平台"], ["Qinghe District e-Office"]), 18, (255, 255, 255), "chrome", bold=True)
    c.text_right(c.w - 22, 19, ui(rng, k, ["{n}  |  待办 7  |  退出"], ["{n}  |  To do 7  |  Log out"]).format(n=d[5]), 13,
                 (210, 222, 240), "meta")
    c.rect(0, 56, 250, c.h - 56, (255, 255, 255))
    c.text(20, 74, ui(rng, k, ["签报"], ["Internal memos"]), 15, fg, "chrome", bold=True)
    titles = pick(rng, k, [["关于调整值班安排的报告", "关于采购打印耗材的请示", "关于召开年终总结会的通知", "关于借用三楼会议室的函"]],
                  [["On the holiday duty rota", "Purchase of printer supplies", "Year-end review meeting", "Use of room 301"]])
    c.rect(10, 104, 230, 62, (232, 240, 252), radius=4)
    c.text(20, 112, fit(c, ui(rng, k, ["关于制作{d}的请示"], ["Request: {d}"]).format(d=k["deliverable"]), 13, 210), 13, fg,
           "meta", bold=True)
    c.text(20, 138, ui(rng, k, ["办理中 · 12-16"], ["In progress · 16 Dec"]), 11, grey, "time")
    for i, t in enumerate(titles):
        c.text(20, 182 + i * 58, fit(c, t, 13, 210), 13, fg, "meta")
        c.text(20, 204 + i * 58, ui(rng, k, ["已办结 · 12-%02d"], ["Closed · %02d Dec"]) % (12 - i * 2), 11, grey, "time")
    x, w = 276, c.w - 276 - 24
    c.rect(x, 72, w, c.h - 90, (255, 255, 255))
    c.text(x + (w - c.width(ui(rng, k, ["清河区文化和旅游局签报"], ["Qinghe District Culture Bureau memo"]), 22, True)) / 2, 92,
           ui(rng, k, ["清河区文化和旅游局签报"], ["Qinghe District Culture Bureau memo"]), 22, red, "chrome", bold=True)
    c.rect(x + 30, 132, w - 60, 2, red)
    no = ui(rng, k, ["清文旅签〔2026〕%d号"], ["QCB memo 2026/%d"]) % rng.randrange(40, 300)
    rows = [(ui(rng, k, ["文号"], ["Ref."]), no, "meta", ui(rng, k, ["紧急程度"], ["Priority"]), ui(rng, k, ["加急"], ["Urgent"]),
             "chrome"),
            (ui(rng, k, ["拟稿处室"], ["Section"]), ui(rng, k, ["公共服务科"], ["Public Services"]), "meta",
             ui(rng, k, ["拟稿人"], ["Drafted by"]), k["asker"], "sender"),
            (ui(rng, k, ["核稿"], ["Checked by"]), d[0], "meta", ui(rng, k, ["签发"], ["Signed off by"]), d[1], "meta")]
    y = 150
    half = (w - 60) / 2
    for row in rows:
        c.rect(x + 30, y, w - 60, 40, None, outline=rule)
        for j in range(2):
            label, value, role = row[j * 3:j * 3 + 3]
            cx = x + 30 + j * half
            c.rect(cx, y, 110, 40, (244, 247, 251), outline=rule)
            c.text(cx + 12, y + 11, label, 13, grey, "chrome")
            c.text(cx + 124, y + 11, fit(c, value, 13, half - 136), 13, fg, role)
        y += 40
    c.text(x + 30, y + 18, ui(rng, k, ["标题：关于制作{d}的请示"], ["Subject: request for a {d}"]).format(d=k["deliverable"]), 15,
           fg, "meta", bold=True)
    lead = pick(rng, k, ["局宣传科："], ["To the Publicity Office:"])
    c.text(x + 30, y + 54, lead, 14, fg, "meta")
    y = lines_at(c, x + 58, y + 84, said_by(k, request_text2(rng, k, joined=True)), 14, fg, "body", w - 120, 1.7)
    c.text(x + 58, y + 6, pick(rng, k, ["妥否，请批示。"], ["For your approval."]), 14, fg, "meta")
    c.text(x + 30, y + 48, ui(rng, k, ["附件：1. 现用版式.jpg  2. 文字稿.docx"], ["Attachments: 1. current-design.jpg  2. wording.docx"]),
           13, grey, "meta")
    routing_trail(c, rng, k, x + 30, y + 92, w - 60, fg, grey, rule)
    c.text(x + 30, c.h - 196, ui(rng, k, ["办理意见"], ["Your note"]), 14, fg, "chrome", bold=True)
    c.rect(x + 30, c.h - 168, w - 60, 70, (250, 251, 253), outline=rule)
    c.text(x + 42, c.h - 156, ui(rng, k, ["请输入办理意见（常用语：已阅 / 同意 / 请阅处）"], ["Type a note (Seen / Agreed / For action)"]), 13,
           grey, "chrome")
    bx = x + 30
    for i, b in enumerate(ui(rng, k, [["提交", "退回", "转办", "打印稿纸"]], [["Submit", "Return", "Forward", "Print"]])):
        bw = c.width(b, 14) + 36
        c.rect(bx, c.h - 80, bw, 36, (25, 72, 140) if i == 0 else (255, 255, 255), radius=4, outline=(25, 72, 140))
        c.text(bx + 18, c.h - 71, b, 14, (255, 255, 255) if i == 0 else (25, 72, 140), "chrome")
        bx += bw + 12
    return c, k["truth"]


def routing_trail(c, rng, k, x, y, w, fg, grey, rule):
    """The memo's routing trail: each reader's note as "name: note" with the time it was signed."""
    d = k["decoys"]
    c.rect(x, y, w, 1, rule)
    c.text(x, y + 14, ui(rng, k, ["办理过程"], ["Routing"]), 15, fg, "chrome", bold=True)
    colon = ": " if k["english"] or k["ui_en"] else "："
    notes = [(d[0], pick(rng, k, ["已核，文字无误。", "已核，建议送宣传科。"], ["Checked, wording fine.", "Checked, route to publicity."])),
             (d[1], pick(rng, k, ["同意，请宣传科{n}同志办理。", "同意。请{n}牵头落实。"],
                             ["Approved, {n} in publicity to take it.", "Agreed. {n} to lead."]).format(n=d[2])),
             (d[2], pick(rng, k, ACKS30, EN_ACKS30))]
    yy = y + 48
    for i, (name, note) in enumerate(notes[:rng.randrange(2, 4)]):
        c.circle(x + 2, yy + 4, 10, (25, 72, 140) if i < 2 else (200, 205, 214))
        said(c, x + 24, yy, name + colon, note, 13, fg, fg, "meta", w - 220)
        c.text_right(x + w, yy, ui(rng, k, [["12-16 09:12", "12-16 10:40", "12-16 14:05"]],
                                   [["16 Dec 09:12", "16 Dec 10:40", "16 Dec 14:05"]])[i], 12, grey, "time")
        yy += 34


def bd_teacher_chat(rng, scale, fonts):
    """A grade's teachers' group on a phone: the group notice pinned at the top, a form tutor posting the parents'
    notice for everyone to pass on, chatter, then the head of year asking the art teacher (@-mentioned) for design
    work; each name above its bubble with a small role tag after it."""
    k = content30(rng, SCHOOL30)
    _, th = gen.theme(rng)
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey = th["text"], th["grey"]
    d = k["decoys"]
    gen.status_bar(c, th, rng)
    gen.title_bar(c, th, rng, 28, ui(rng, k, ["初二年级组(%d)"], ["Year 8 staff (%d)"]) % rng.randrange(18, 40), "chrome")
    c.rect(0, 73, c.w, 34, mix(th["bg"], th["accent"], 0.12))
    c.text(14, 82, fit(c, ui(rng, k, ["群公告：{n}：期末监考表已发，请核对"], ["Notice from {n}: exam invigilation list is out"])
                       .format(n=d[3]), 12, c.w - 28), 12, fg, "meta")
    notice = pick(rng, k, ["【家长通知】各位家长：本周五下午三点半召开家长会，请提前十分钟到校签到，车辆请停在东门外。",
                           "【家长通知】下周起早读提前到七点二十，请家长督促孩子按时到校，谢谢配合！"],
                  ["Note for parents: parents' meeting is this Friday at 3.30, please sign in at reception ten minutes early.",
                   "Note for parents: from Monday the school gates open at 7.20; thank you for helping your child be on time."])
    tags = ui(rng, k, [["班主任", "数学", "年级组长", "美术", "英语", "语文"]],
              [["Form tutor", "Maths", "Head of year", "Art", "English", "Science"]])
    items = [("stamp", ui(rng, k, ["昨天 17:36"], ["Yesterday 5:36 PM"])),
             (d[3], ui(rng, k, ["教务"], ["Office"]), pick(rng, k, ["期末监考表已上传群文件，时间有冲突的老师私聊我调换。"],
                                                        ["Exam invigilation list is in the group files; message me to swap."]),
              "meta"),
             ("stamp", ui(rng, k, ["上午 8:02"], ["8:02 AM"])),
             (d[0], tags[0], notice + pick(rng, k, ["\n请各班转发到家长群。"], ["\nPlease pass this on to your class groups."]), "meta"),
             (d[4], tags[4], pick(rng, k, ["收到", "收到，已转班群"], ["Got it", "Shared with my form"]), "meta"),
             (d[5], tags[5], pick(rng, k, ["已转发", "已发家长群"], ["Done", "Passed on, thanks"]), "meta"),
             (d[1], tags[1], pick(rng, k, CHATTER30, EN_CHATTER30), "meta"),
             ("stamp", ui(rng, k, ["上午 10:17", "11:40", "刚刚"], ["10:17 AM", "11:40 AM", "just now"])),
             (k["asker"], tags[2], "@%s " % d[2] + request_text2(rng, k, joined=rng.random() < 0.6), "body")]
    if rng.random() < 0.6:
        items.append((d[2], tags[3], pick(rng, k, ACKS30, EN_ACKS30), "meta"))

    def height(item):
        return 24 if item[0] == "stamp" else len(wrap(c, item[2], 14, 258)) * 14 * 1.45 + 20 - 14 * 0.45 + 32

    while sum(map(height, items)) > c.h - 60 - 116:  # the oldest messages scroll off first
        items.pop(next(i for i, item in enumerate(items) if item[0] != "stamp"))
        if items[0][0] == items[1][0] == "stamp":
            items.pop(0)
    y = max(116, c.h - 60 - sum(map(height, items)))
    for item in items:
        if item[0] == "stamp":
            c.text((c.w - c.width(item[1], 11)) / 2, y + 2, item[1], 11, grey, "time")
            y += 24
            continue
        name, tag, text, role = item
        gen.avatar(c, 12, y, 38, rng, name)
        c.text(60, y, name, 11, grey, "sender" if role == "body" else "meta")
        chip(c, 66 + c.width(name, 11), y - 2, tag, 9, th["accent"], mix(th["bg"], th["accent"], 0.15), "chrome")
        y = bubble(c, 60, y + 18, text, 14, 258, fg, th["other"], role) + 14
    c.rect(0, c.h - 52, c.w, 52, th["bar"])
    c.rect(14, c.h - 44, c.w - 90, 36, th["panel"], radius=6)
    c.text_right(c.w - 16, c.h - 36, ui(rng, k, ["发送"], ["Send"]), 14, grey, "chrome")
    return c, k["truth"]


def bd_hosp_oa(rng, scale, fonts):
    """A hospital's office system on a publicity request from a clinical department: the request's fields (the
    department, who applied, the department head who approved, the contact number), the deliverable, size and
    wanted-by date in fields of their own over the description; the approval trail on the right."""
    k = content30(rng, HOSPITAL30, no_size=0.15, no_deadline=0.15)
    c = Canvas(1280, 820, scale, (242, 245, 247), fonts)
    fg, grey, rule = (33, 37, 41), (108, 117, 125), (222, 226, 230)
    accent = rng.choice([(0, 133, 119), (31, 102, 176), (120, 82, 170)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 60, accent)
    c.text(24, 18, ui(rng, k, ["市第三人民医院 · 协同办公"], ["Third People's Hospital · Staff Office"]), 18, (255, 255, 255), "chrome",
           bold=True)
    c.text_right(c.w - 24, 22, ui(rng, k, ["宣传科  {n}"], ["Publicity  {n}"]).format(n=d[5]), 13, (230, 240, 240), "meta")
    c.rect(0, 60, c.w, 42, (255, 255, 255))
    crumbs = ui(rng, k, ["首页 / 流程中心 / 宣传需求申请 / 详情"], ["Home / Workflows / Publicity requests / Detail"])
    c.text(24, 72, crumbs, 13, grey, "chrome")
    x, w = 24, 820
    c.rect(x, 118, w, 684, (255, 255, 255), radius=6)
    dept = pick(rng, k, ["心血管内科", "儿科", "康复医学科", "眼科"], ["Cardiology", "Paediatrics", "Rehabilitation", "Ophthalmology"])
    c.text(x + 24, 136, ui(rng, k, ["宣传需求申请单"], ["Publicity request"]), 20, fg, "chrome", bold=True)
    c.text_right(x + w - 24, 142, "XC-2026-%04d" % rng.randrange(10 ** 4), 12, grey, "meta")
    rows = [(ui(rng, k, ["申请科室"], ["Department"]), dept, "meta"), (ui(rng, k, ["申请人"], ["Applicant"]), k["asker"], "sender"),
            (ui(rng, k, ["科主任"], ["Dept head"]), d[0], "meta"),
            (ui(rng, k, ["联系电话"], ["Extension"]), ui(rng, k, ["内线 %d"], ["ext. %d"]) % rng.randrange(6000, 8999), "meta"),
            (ui(rng, k, ["需求名称"], ["Item"]), k["deliverable"], "meta"),
            (ui(rng, k, ["规格尺寸"], ["Size"]), k["size_text"] or ui(rng, k, ["待定"], ["TBC"]), "meta"),
            (ui(rng, k, ["期望完成"], ["Wanted by"]), due(k) or ui(rng, k, ["无"], ["—"]), "meta"),
            (ui(rng, k, ["申请时间"], ["Submitted"]), ui(rng, k, ["2026-12-15 16:42"], ["15 Dec 2026, 4:42 PM"]), "time")]
    y = 184
    for i, (label, value, role) in enumerate(rows):
        cx = x + 24 + (i % 2) * 390
        c.rect(cx, y, 380, 40, None, outline=rule)
        c.rect(cx, y, 120, 40, (247, 249, 250), outline=rule)
        c.text(cx + 12, y + 11, label, 13, grey, "chrome")
        c.text(cx + 134, y + 11, fit(c, value, 13, 236), 13, fg, role)
        y += 40 * (i % 2)
    c.text(x + 24, y + 24, ui(rng, k, ["需求说明"], ["Details"]), 14, fg, "chrome", bold=True)
    c.rect(x + 24, y + 52, w - 48, 110, (250, 251, 252), outline=rule)
    story = pick(rng, k, ["门诊量大，患者常问同样的问题，希望用图示讲清楚。", "下月科室开展主题宣传周，需要配套物料。"],
                 ["Patients keep asking the same questions at the desk; pictures would help.",
                  "We run an awareness week next month and need materials for it."])
    lines_at(c, x + 38, y + 66, said_by(k, k["ask"]) + (" " if k["english"] else "") + story, 14, fg, "body", w - 76, 1.7)
    y += 186
    c.text(x + 24, y, ui(rng, k, ["附件"], ["Attachments"]), 14, fg, "chrome", bold=True)
    for i, f in enumerate(pick(rng, k, [["宣教文字稿.docx", "科室logo.png"]], [["patient-text.docx", "dept-logo.png"]])):
        c.text(x + 24 + i * 220, y + 30, f, 13, accent, "meta")
    c.text(x + 24, y + 70, ui(rng, k, ["本科室历史申请"], ["Earlier requests from this department"]), 14, fg, "chrome", bold=True)
    heads = ui(rng, k, [["事项", "申请人", "完成日期", "状态"]], [["Item", "Applicant", "Done on", "State"]])
    past = pick(rng, k, [["护士节合影背景", "科普讲座海报", "门诊排班表模板"]], [["Nurses' day backdrop", "Health talk poster",
                                                                   "Clinic rota template"]])
    xs = [x + 24, x + 300, x + 480, x + 640]
    for j in range(3):
        row = heads if j == 0 else [past[j - 1], d[2 + j], "2026-%02d-%02d" % (rng.randrange(3, 11), rng.randrange(1, 28)),
                                    ui(rng, k, ["已完成"], ["Done"])]
        c.rect(x + 24, y + 100 + j * 34, w - 48, 34, (247, 249, 250) if j == 0 else None, outline=rule)
        for xx, v, role in zip(xs, row, ("meta", "meta", "time", "chrome")):
            c.text(xx + 10, y + 108 + j * 34, v, 13, grey if j == 0 else fg, "chrome" if j == 0 else role)
    hosp_trail(c, rng, k, 868, c.w - 868 - 24, fg, grey, rule, accent)
    return c, k["truth"]


def hosp_trail(c, rng, k, x, w, fg, grey, rule, accent):
    """The request's approval trail: each step with who took it, their note and when."""
    d = k["decoys"]
    c.rect(x, 118, w, 684, (255, 255, 255), radius=6)
    c.text(x + 20, 136, ui(rng, k, ["审批记录"], ["Approval trail"]), 15, fg, "chrome", bold=True)
    steps = [(ui(rng, k, ["提交申请"], ["Submitted"]), k["asker"], "", "12-15 16:42"),
             (ui(rng, k, ["科主任审核"], ["Department head"]), d[0], pick(rng, k, ["同意"], ["Approved"]), "12-15 17:10"),
             (ui(rng, k, ["宣传科受理"], ["Publicity office"]), d[1],
              pick(rng, k, ["已受理，转{n}设计"], ["Accepted, passed to {n}"]).format(n=d[2]), "12-16 09:05"),
             (ui(rng, k, ["设计制作"], ["Design"]), d[2], ui(rng, k, ["处理中"], ["In progress"]), "")]
    y = 180
    for i, (step, who, note, when) in enumerate(steps):
        c.circle(x + 20, y, 16, accent if when else (205, 210, 216))
        if i < len(steps) - 1:
            c.rect(x + 27, y + 20, 2, 82, rule)
        c.text(x + 50, y - 2, step, 13, fg, "chrome", bold=True)
        c.text_right(x + w - 20, y - 1, when, 11, grey, "time")
        c.text(x + 50, y + 22, who, 13, fg, "meta")
        if note:
            c.text(x + 50, y + 44, fit(c, note, 12, w - 80), 12, grey, "meta")
        y += 104
    c.rect(x + 20, 640, w - 40, 40, accent, radius=5)
    label = ui(rng, k, ["催办"], ["Send reminder"])
    c.text(x + (w - c.width(label, 14)) / 2, 650, label, 14, (255, 255, 255), "chrome")
    c.text(x + 20, 700, ui(rng, k, ["抄送：{n}"], ["Cc: {n}"]).format(n=d[3]), 12, grey, "meta")


def bd_society_form(rng, scale, fonts):
    """A students' union publicity request as the union's staff see it in their forms inbox: the list of responses on
    the left, the open one on the right as question and answer pairs (the society, who is filling it in, their role,
    the society's president and treasurer), the ask in a long answer, and an internal note from the staff member it
    was assigned to."""
    k = content30(rng, UNION30, no_size=0.15)
    dark = rng.random() < 0.35
    bg, panel, fg, grey = ((24, 26, 32), (34, 37, 45), (226, 228, 234), (140, 146, 160)) if dark else \
        ((244, 244, 248), (255, 255, 255), (28, 30, 38), (110, 114, 126))
    rule = mix(panel, fg, 0.12)
    accent = rng.choice([(232, 60, 110), (90, 80, 220), (0, 140, 160)])
    c = Canvas(1240, 860, scale, bg, fonts)
    d = k["decoys"]
    c.rect(0, 0, c.w, 56, accent)
    c.text(22, 16, ui(rng, k, ["学生会 · 宣传服务台"], ["Students' Union · Publicity Desk"]), 17, (255, 255, 255), "chrome", bold=True)
    c.text_right(c.w - 22, 19, d[5], 13, (255, 255, 255), "meta")
    c.rect(0, 56, 330, c.h - 56, panel)
    c.rect(330, 56, 1, c.h - 56, rule)
    c.text(20, 74, ui(rng, k, ["收到的申请 (%d)"], ["Responses (%d)"]) % rng.randrange(12, 60), 14, fg, "chrome", bold=True)
    club = pick(rng, k, ["天文协会", "街舞社", "模拟联合国协会", "摄影协会", "围棋社"],
                ["Astronomy Society", "Hip-Hop Dance Society", "Model UN Society", "Photography Society", "Go Club"])
    others = pick(rng, k, [["登山社", "吉他社", "动漫社", "志愿者协会", "书法社"]],
                  [["Hillwalking Club", "Guitar Society", "Anime Society", "Volunteering Society", "Chess Club"]])
    sent = when30(rng, k)
    listed = [(club, k["asker"], sent, True)] + [(o, d[1 + i], ui(rng, k, ["%d天前"], ["%dd ago"]) % (i + 1), False)
                                                 for i, o in enumerate(others)]
    for i, (society, who, when, new) in enumerate(listed):
        y = 110 + i * 76
        if new:
            c.rect(0, y - 8, 330, 72, mix(panel, accent, 0.12))
        c.text(20, y, society, 14, fg, "meta", bold=new)
        c.text_right(310, y + 1, when, 11, grey, "time")
        c.text(20, y + 26, who, 12, grey, "meta")
    x, w = 360, c.w - 360 - 30
    c.text(x, 76, ui(rng, k, ["宣传物料申请表"], ["Publicity request form"]), 20, fg, "chrome", bold=True)
    c.text(x, 106, ui(rng, k, ["提交于 {t} · 分配给 {n}"], ["Submitted {t} · assigned to {n}"]).format(t=sent, n=d[0]), 12,
           grey, "meta")
    answers = [(ui(rng, k, ["社团名称"], ["Society"]), club, "meta"),
               (ui(rng, k, ["填表人姓名"], ["Your name"]), k["asker"], "sender"),
               (ui(rng, k, ["你在社团的职务"], ["Your role in the society"]),
                pick(rng, k, ["宣传部长", "副会长"], ["Publicity officer", "Vice-president"]), "meta"),
               (ui(rng, k, ["社长"], ["Society president"]), d[2], "meta"),
               (ui(rng, k, ["财务负责人"], ["Treasurer"]), d[3], "meta")]
    y = 140
    for i, (q, a, role) in enumerate(answers):
        cx = x + (i % 2) * (w / 2)
        c.text(cx, y, q, 12, grey, "chrome")
        c.text(cx, y + 22, a, 15, fg, role)
        y += 62 * (i % 2) + (62 if i == len(answers) - 1 else 0)
    c.text(x, y, ui(rng, k, ["你需要我们做什么？"], ["What do you need from us?"]), 12, grey, "chrome")
    c.rect(x, y + 22, w, 100, mix(panel, fg, 0.03), radius=6, outline=rule)
    lines_at(c, x + 14, y + 34, request_text2(rng, k, joined=True), 15, fg, "body", w - 28, 1.6)
    y += 140
    c.text(x, y, ui(rng, k, ["活动日期"], ["Date of the event"]), 12, grey, "chrome")
    c.text(x, y + 22, ui(rng, k, ["12月30日（周三）晚上七点"], ["Wed 30 Dec, 7pm"]), 15, fg, "meta")
    c.text(x + w / 2, y, ui(rng, k, ["发布渠道"], ["Where will it go?"]), 12, grey, "chrome")
    for i, ch in enumerate(ui(rng, k, [["公众号", "食堂海报栏", "宿舍楼大屏"]], [["Instagram", "Union noticeboards", "Plasma screens"]])):
        tick = i == 0 or rng.random() < 0.5
        c.rect(x + w / 2, y + 26 + i * 26, 14, 14, accent if tick else None, radius=3, outline=accent)
        c.text(x + w / 2 + 24, y + 22 + i * 26, ch, 14, fg, "chrome")
    y += 118
    c.rect(x, y, w, 1, rule)
    c.text(x, y + 16, ui(rng, k, ["内部备注"], ["Internal notes"]), 14, fg, "chrome", bold=True)
    note = pick(rng, k, ["先确认活动场地已批，再排设计。", "这个社团上次的海报还没结项。"],
                ["Check their room booking is confirmed before we start.", "Their last poster job is still open."])
    dot(c, x, y + 48, 30, rng, d[0])
    c.text(x + 42, y + 48, d[0], 13, fg, "meta", bold=True)
    c.text(x + 42, y + 70, note, 13, fg, "meta")
    c.rect(x, c.h - 130, w, 60, mix(panel, fg, 0.03), radius=6, outline=rule)
    c.text(x + 14, c.h - 110, ui(rng, k, ["回复申请人，或 @ 同事…"], ["Reply to the applicant, or @ a colleague…"]), 14, grey, "chrome")
    bx = x
    for i, b in enumerate(ui(rng, k, [["接单", "需补充信息", "婉拒"]], [["Accept", "Ask for more info", "Decline"]])):
        bw = c.width(b, 13) + 32
        c.rect(bx, c.h - 56, bw, 34, accent if i == 0 else panel, radius=17, outline=accent)
        c.text(bx + 16, c.h - 48, b, 13, (255, 255, 255) if i == 0 else accent, "chrome")
        bx += bw + 10
    return c, k["truth"]


def bd_exhibit_plan(rng, scale, fonts):
    """A museum's exhibition plan page: the show's title, dates and team (curator, registrar), its milestones and the
    lenders with their contacts; on the right the graphics requests as cards, each signed in its footer by who asked,
    the newest one open and the rest done."""
    k = content30(rng, MUSEUM30)
    c = Canvas(1320, 660, scale, (247, 245, 240), fonts)
    fg, grey, rule = (38, 34, 30), (120, 112, 102), (224, 218, 208)
    accent = rng.choice([(150, 60, 40), (40, 90, 110), (110, 90, 40)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 54, (38, 34, 30))
    c.text(24, 16, ui(rng, k, ["江城博物馆 · 展览项目"], ["Riverside Museum · Exhibitions"]), 16, (240, 235, 225), "chrome", bold=True)
    c.text_right(c.w - 24, 18, ui(rng, k, ["展览  藏品  借展  档案"], ["Shows  Collection  Loans  Archive"]), 13, (190, 182, 170),
                 "chrome")
    x = 30
    show = pick(rng, k, ["织造千年——馆藏丝织品特展", "纸上山河：近代地图展", "瓷上春秋"],
                ["Threads of a Thousand Years", "Paper Rivers: Maps 1850–1950", "The Potter's Year"])
    c.text(x, 76, show, 24, fg, "meta", bold=True)
    c.text(x, 116, ui(rng, k, ["2027年1月16日 – 5月9日 · 二号展厅"], ["16 Jan – 9 May 2027 · Gallery 2"]), 13, grey, "meta")
    team = [(ui(rng, k, ["策展人"], ["Curator"]), d[0]), (ui(rng, k, ["藏品登记"], ["Registrar"]), d[1]),
            (ui(rng, k, ["展陈设计"], ["Exhibition designer"]), d[2])]
    for i, (label, who) in enumerate(team):
        field(c, x + i * 260, 150, label, who, 13, fg, grey, "meta", c.width(label, 13) + 12)
    c.rect(x, 186, 800, 1, rule)
    c.text(x, 204, ui(rng, k, ["里程碑"], ["Milestones"]), 15, fg, "chrome", bold=True)
    stones = ui(rng, k, [["展品确认", "文字定稿", "图文制作", "布展", "开幕"]], [["Objects fixed", "Text signed off", "Graphics",
                                                                       "Install", "Opening"]])
    dates = ui(rng, k, [["11-20", "12-10", "12-28", "01-08", "01-16"]], [["20 Nov", "10 Dec", "28 Dec", "8 Jan", "16 Jan"]])
    c.rect(x + 10, 252, 760, 3, rule)
    for i, (stone, when) in enumerate(zip(stones, dates)):
        sx = x + 10 + i * 190
        c.circle(sx - 9, 244, 18, accent if i < 2 else (205, 198, 186))
        c.text(sx - 9, 272, stone, 12, fg, "chrome")
        c.text(sx - 9, 292, when, 11, grey, "time")
    c.text(x, 336, ui(rng, k, ["借展单位"], ["Lenders"]), 15, fg, "chrome", bold=True)
    heads = ui(rng, k, [["单位", "展品数", "联系人", "合同"]], [["Lender", "Objects", "Contact", "Agreement"]])
    lenders = pick(rng, k, [["省档案馆", "南洲大学图书馆", "私人藏家"]], [["County Record Office", "University Library",
                                                                  "Private collection"]])
    xs = [x, x + 300, x + 420, x + 640]
    for j in range(4):
        yy = 372 + j * 36
        row = heads if j == 0 else [lenders[j - 1], str(rng.randrange(2, 30)), d[2 + j], ui(rng, k, ["已签", "待签"], ["Signed",
                                                                                                              "Pending"])]
        c.rect(x, yy + 32, 800, 1, rule)
        for xx, v, role in zip(xs, row, ("meta", "meta", "meta", "chrome")):
            c.text(xx + 4, yy + 8, v, 13, grey if j == 0 else fg, "chrome" if j == 0 else role)
    c.text(x, 536, ui(rng, k, ["说明"], ["Notes"]), 15, fg, "chrome", bold=True)
    lines_at(c, x, 566, pick(rng, k, ["展柜恒湿要求 50%±5%，织物类展品照度不超过 50 勒克斯。", "地图原件每三个月轮换一次，复制件同步准备。"],
                             ["Textiles at 50 lux max, cases held at 50% RH.",
                              "Originals rotate every three months; facsimiles ready."]),
             13, fg, "meta", 800)
    graphics_cards(c, rng, k, 870, c.w - 870 - 24, fg, grey, rule, accent)
    return c, k["truth"]


def graphics_cards(c, rng, k, x, w, fg, grey, rule, accent):
    """The show's graphics requests as cards: the open one first, with its ask and who asked in the footer."""
    d = k["decoys"]
    c.text(x, 76, ui(rng, k, ["平面设计需求"], ["Graphics requests"]), 16, fg, "chrome", bold=True)
    c.text_right(x + w, 78, ui(rng, k, ["+ 新建"], ["+ New"]), 13, accent, "chrome")
    lines = wrap(c, request_text2(rng, k, joined=True), 14, w - 36)
    h = 96 + len(lines) * 22
    y = 112
    c.rect(x, y, w, h, (255, 255, 255), radius=8, outline=rule)
    c.rect(x, y, 4, h, accent)
    chip(c, x + 18, y + 14, ui(rng, k, ["待处理"], ["Open"]), 11, (255, 255, 255), accent, "chrome")
    yy = y + 44
    for line in lines:
        c.text(x + 18, yy, line, 14, fg, "body")
        yy += 22
    c.rect(x + 18, y + h - 40, w - 36, 1, rule)
    dept = ui(rng, k, ["展览部", "公共教育部"], ["Exhibitions", "Learning"])
    c.text(x + 18, y + h - 28, "— ", 12, grey, "chrome")
    c.text(x + 18 + c.width("— ", 12), y + h - 28, k["asker"], 12, fg, "sender", bold=True)
    c.text_right(x + w - 18, y + h - 28, "%s · %s" % (dept, when30(rng, k)), 11, grey, "meta")
    y += h + 16
    done = pick(rng, k, [["展厅入口主标题墙", "儿童导览卡", "展期倒计时海报"]], [["Entrance title wall", "Family trail card",
                                                                     "Countdown poster"]])
    for i, title in enumerate(done):
        if y + 96 > c.h - 20:
            break
        c.rect(x, y, w, 84, (251, 250, 247), radius=8, outline=rule)
        c.text(x + 18, y + 14, title, 14, grey, "meta")
        c.text_right(x + w - 18, y + 14, ui(rng, k, ["已完成"], ["Done"]), 11, (60, 140, 80), "chrome")
        c.rect(x + 18, y + 44, w - 36, 1, rule)
        c.text(x + 18, y + 56, "— " + (d[0], d[5], d[4])[i], 12, grey, "meta")
        c.text_right(x + w - 18, y + 56, ui(rng, k, ["12月%d日"], ["%d Dec"]) % (10 - i * 3), 11, grey, "time")
        y += 98


def bd_grid_app(rng, scale, fonts):
    """A residents' committee's task app on a phone, a task opened: who raised it (the committee's director, her role
    under her name), who it is assigned to and who helps, the estate and grid, the task's text, photos of the old
    notice, and the task's log with the grid workers' names."""
    k = content30(rng, RESIDENTS30)
    _, th = gen.theme(rng)
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey, accent, panel = th["text"], th["grey"], th["accent"], th["panel"]
    d = k["decoys"]
    gen.status_bar(c, th, rng)
    gen.title_bar(c, th, rng, 28, ui(rng, k, ["任务详情"], ["Task"]), "chrome")
    y = 88
    c.rect(12, y, c.w - 24, 92, panel, radius=10)
    c.text(26, y + 14, fit(c, ui(rng, k, ["【宣传】{d}"], ["[Publicity] {d}"]).format(d=k["deliverable"]), 16, c.w - 60), 16, fg,
           "meta", bold=True)
    nx = chip(c, 26, y + 46, ui(rng, k, ["待处理"], ["To do"]), 11, (255, 255, 255), accent, "chrome")
    c.text(nx + 4, y + 50, ui(rng, k, ["居委会交办 · 编号 %d"], ["From the committee · #%d"]) % rng.randrange(1000, 9999), 11, grey,
           "meta")
    y += 104
    c.rect(12, y, c.w - 24, 64, panel, radius=10)
    dot(c, 24, y + 12, 40, rng, k["asker"])
    c.text(76, y + 12, k["asker"], 15, fg, "sender", bold=True)
    c.text(76, y + 36, ui(rng, k, ["发起人 · 居委会主任"], ["Raised by · committee director"]), 11, grey, "meta")
    c.text_right(c.w - 26, y + 24, ui(rng, k, ["拨打"], ["Call"]), 13, accent, "chrome")
    y += 76
    rows = [(ui(rng, k, ["执行人"], ["Assigned to"]), d[0]), (ui(rng, k, ["协办"], ["Helping"]), d[1]),
            (ui(rng, k, ["所属网格"], ["Grid"]),
             pick(rng, k, ["桂花苑第三网格", "新村东区二网格"], ["Laurel Court, grid 3", "East Estate, grid 2"]))]
    c.rect(12, y, c.w - 24, 34 * len(rows) + 16, panel, radius=10)
    for i, (label, value) in enumerate(rows):
        field(c, 26, y + 12 + i * 34, label, fit(c, value, 13, c.w - 150), 13, fg, grey, "meta", 92)
    y += 34 * len(rows) + 28
    lines = wrap(c, request_text2(rng, k, joined=rng.random() < 0.5), 14, c.w - 52)
    h = 48 + len(lines) * 22
    c.rect(12, y, c.w - 24, h, panel, radius=10)
    c.text(26, y + 12, ui(rng, k, ["任务内容"], ["Details"]), 12, grey, "chrome")
    for i, line in enumerate(lines):
        c.text(26, y + 36 + i * 22, line, 14, fg, "body")
    y += h + 12
    c.rect(12, y, c.w - 24, 96, panel, radius=10)
    c.text(26, y + 10, ui(rng, k, ["现场照片 (3)"], ["Photos (3)"]), 12, grey, "chrome")
    for i in range(3):
        c.rect(26 + i * 72, y + 32, 62, 52, mix(rng.choice(gen.AVATARS), panel, 0.5), radius=4)
    y += 108
    c.text(18, y, ui(rng, k, ["处理记录"], ["Log"]), 12, grey, "chrome")
    log = [ui(rng, k, ["{n} 接收了任务"], ["{n} accepted the task"]).format(n=d[0]),
           ui(rng, k, ["{n} 创建了任务"], ["{n} created the task"]).format(n=k["asker"]),
           ui(rng, k, ["{n} 上传了照片"], ["{n} added photos"]).format(n=d[1])]
    for i, entry in enumerate(log):
        yy = y + 24 + i * 26
        if yy > c.h - 86:
            break
        c.text(18, yy, fit(c, entry, 12, c.w - 120), 12, fg, "meta")
        c.text_right(c.w - 18, yy, ui(rng, k, [["10:26", "09:58", "09:55"]], [["10:26", "9:58", "9:55"]])[i], 11, grey, "time")
    c.rect(0, c.h - 62, c.w, 62, th["bar"])
    half = (c.w - 36) / 2
    for i, b in enumerate(ui(rng, k, [["转派", "开始处理"]], [["Reassign", "Start"]])):
        bx = 12 + i * (half + 12)
        c.rect(bx, c.h - 52, half, 40, accent if i else panel, radius=20)
        c.text(bx + (half - c.width(b, 14)) / 2, c.h - 42, b, 14, (255, 255, 255) if i else fg, "chrome")
    return c, k["truth"]


def bd_skills_match(rng, scale, fonts):
    """A skilled-volunteer platform's page for one charity's need: the charity and its programme lead, the need as its
    project officer posted it (name and role in the byline), tags and hours; the volunteers who applied with their
    skills, and a question and answer under it."""
    k = content30(rng, NGO30)
    c = Canvas(1240, 700, scale, (250, 248, 244), fonts)
    fg, grey, rule = (34, 36, 40), (112, 114, 120), (228, 224, 216)
    accent = rng.choice([(226, 106, 44), (38, 132, 96), (64, 96, 196)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 60, (255, 255, 255))
    c.rect(0, 60, c.w, 1, rule)
    c.text(28, 18, ui(rng, k, ["益起来 · 技能志愿"], ["SkillShare for Good"]), 18, accent, "chrome", bold=True)
    c.text(300, 21, ui(rng, k, ["找需求   找机构   我的报名   成长记录"], ["Browse needs   Charities   My applications   Impact"]), 14, grey,
           "chrome")
    org = pick(rng, k, ["晨光助残服务中心", "绿川流域保护协会", "童心书屋公益图书馆"],
               ["Brightpath Disability Network", "Green River Trust", "Storyhouse Children's Library"])
    x, w = 40, 760
    c.text(x, 86, ui(rng, k, ["需求 / 设计 / 平面设计"], ["Needs / Design / Graphic design"]), 12, grey, "chrome")
    c.text(x, 112, k["deliverable"][0].upper() + k["deliverable"][1:], 26, fg, "meta", bold=True)
    dot(c, x, 160, 40, rng, k["asker"])
    c.text(x + 52, 160, k["asker"], 14, fg, "sender", bold=True)
    c.text(x + 52, 182, ui(rng, k, ["{o} · 项目官员 · 发布于 12月14日"], ["Project officer at {o} · posted 14 Dec"]).format(o=org), 12,
           grey, "meta")
    tx = x
    for tag in ui(rng, k, [["线上", "约 10 小时", "平面设计", "长期合作"]], [["Remote", "About 10 hours", "Graphic design", "Ongoing"]]):
        tx = chip(c, tx, 226, tag, 12, fg, mix((250, 248, 244), accent, 0.15), "chrome")
    c.text(x, 276, ui(rng, k, ["需求描述"], ["About this need"]), 16, fg, "chrome", bold=True)
    y = lines_at(c, x, 308, said_by(k, request_text2(rng, k, joined=rng.random() < 0.6)), 15, fg, "body", w, 1.6)
    y = lines_at(c, x, y + 10, pick(rng, k, ["我们是一家小机构，没有专职设计，文案和照片都已准备好。", "成稿会用于线下活动和公众号，署名志愿者。"],
                                    ["We are a small team with no designer; the words and photos are ready.",
                                     "The work will be credited to you wherever it is used."]), 15, fg, "meta", w, 1.6)
    c.rect(x, y + 20, w, 1, rule)
    c.text(x, y + 40, ui(rng, k, ["问答 (2)"], ["Questions (2)"]), 16, fg, "chrome", bold=True)
    qa = [(d[3], pick(rng, k, ["请问有品牌规范可以参考吗？"], ["Is there a brand guide I can follow?"])),
          (k["asker"], pick(rng, k, ["有的，报名后发你。"], ["Yes, I'll send it once you sign up."]))]
    y += 78
    for who, text in qa:
        colon = ": " if k["english"] or k["ui_en"] else "："
        y = said(c, x, y, who + colon, text, 14, fg, accent, "meta", w) + 8
    side_applicants(c, rng, k, 840, c.w - 840 - 32, org, fg, grey, rule, accent)
    return c, k["truth"]


def side_applicants(c, rng, k, x, w, org, fg, grey, rule, accent):
    """The need's side panel: the charity and its lead, the apply button and the volunteers who applied."""
    d = k["decoys"]
    c.rect(x, 86, w, 180, (255, 255, 255), radius=10, outline=rule)
    c.text(x + 20, 104, org, 15, fg, "meta", bold=True)
    c.text(x + 20, 132, ui(rng, k, ["机构负责人：{n}"], ["Programme lead: {n}"]).format(n=d[0]), 12, grey, "meta")
    c.text(x + 20, 154, ui(rng, k, ["已认证 · 服务 %d 年"], ["Verified · %d years on SkillShare"]) % rng.randrange(2, 9), 12, grey,
           "meta")
    c.rect(x + 20, 196, w - 40, 44, accent, radius=22)
    label = ui(rng, k, ["我要报名"], ["Apply to help"])
    c.text(x + (w - c.width(label, 15, True)) / 2, 207, label, 15, (255, 255, 255), "chrome", bold=True)
    c.rect(x, 286, w, 360, (255, 255, 255), radius=10, outline=rule)
    c.text(x + 20, 304, ui(rng, k, ["已报名 (%d)"], ["Applicants (%d)"]) % 3, 15, fg, "chrome", bold=True)
    skills = ui(rng, k, [["品牌设计 · 6年", "插画 · 3年", "排版 · 10年"]], [["Brand design · 6 yrs", "Illustration · 3 yrs",
                                                                    "Layout · 10 yrs"]])
    for i, who in enumerate((d[1], d[2], d[4])):
        yy = 344 + i * 92
        dot(c, x + 20, yy, 40, rng, who)
        c.text(x + 72, yy, who, 14, fg, "meta", bold=True)
        c.text(x + 72, yy + 22, skills[i], 12, grey, "meta")
        c.text(x + 72, yy + 44, ui(rng, k, ["报名于 12月%d日"], ["Applied %d Dec"]) % (15 - i), 11, grey, "time")


def bd_member_desk(rng, scale, fonts):
    """A trade association's member desk photographed off the secretariat's monitor: the members' requests in a table
    (company, contact, type, state, handler) and one opened as the mail it came in, from the member's contact with
    the company's chairman in copy, the ask in the body and the sender's signature under it."""
    k = content30(rng, TRADE30)
    c = Canvas(1280, 800, scale, (238, 241, 244), fonts)
    fg, grey, rule = (30, 34, 40), (110, 116, 126), (220, 224, 230)
    accent = rng.choice([(0, 94, 160), (150, 40, 60), (30, 120, 80)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 52, accent)
    c.text(20, 15, ui(rng, k, ["市包装印刷行业协会 · 会员服务"], ["Packaging & Print Association · Member desk"]), 16, (255, 255, 255),
           "chrome", bold=True)
    c.text_right(c.w - 20, 17, ui(rng, k, ["秘书处 {n}"], ["Secretariat · {n}"]).format(n=d[0]), 13, (225, 232, 240), "meta")
    firm = pick(rng, k, ["恒丰彩印有限公司", "东瑞纸品包装厂", "嘉信标签科技"], ["Harbourline Cartons Ltd", "Millbrook Labels", "Kestrel Print Co."])
    firms = pick(rng, k, [["远航纸业", "宏达印务", "瑞和包装", "金盛胶印"]],
                 [["Northgate Board Mills", "Apex Litho", "Fernvale Packaging", "Corran Flexo"]])
    heads = ui(rng, k, [["会员单位", "联系人", "类型", "状态"]], [["Member", "Contact", "Type", "State"]])
    types = ui(rng, k, [["设计服务", "证书补办", "展位咨询", "会费", "培训报名"]], [["Design", "Certificate", "Trade fair", "Dues",
                                                                          "Training"]])
    states = ui(rng, k, [["已办结", "处理中"]], [["Closed", "Open"]])
    rows = [(firm, k["asker"], types[0], ui(rng, k, ["新"], ["New"]))] + \
        [(f, who, types[1 + i], states[i % 2]) for i, (f, who) in enumerate(zip(firms, (d[1], d[2], d[3], d[5])))]
    x, w = 16, 500
    c.rect(x, 66, w, c.h - 80, (255, 255, 255))
    c.text(x + 16, 80, ui(rng, k, ["会员诉求 · 本月 %d 条"], ["Member requests · %d this month"]) % rng.randrange(9, 40), 14, fg,
           "chrome", bold=True)
    xs = [x + 16, x + 196, x + 320, x + 420]
    for j, row in enumerate([heads] + rows):
        yy = 116 + j * 52
        if j == 1:
            c.rect(x, yy - 14, w, 52, mix((255, 255, 255), accent, 0.1))
        c.rect(x, yy + 37, w, 1, rule)
        for xx, right, v in zip(xs, xs[1:] + [x + w], row):
            role = "chrome" if j == 0 or v in row[2:] else "meta"
            c.text(xx, yy, fit(c, v, 13, right - xx - 8), 13, grey if j == 0 else fg, role)
    c.text(x + 16, c.h - 50, ui(rng, k, ["共 %d 条   < 1 2 3 >"], ["%d in all   < 1 2 3 >"]) % rng.randrange(40, 200), 12, grey,
           "chrome")
    mail_open(c, rng, k, 532, c.w - 532 - 16, firm, fg, grey, rule, accent)
    monitor_photo(c, rng)
    return c, k["truth"]


def mail_open(c, rng, k, x, w, firm, fg, grey, rule, accent):
    """The member's mail as the desk shows it: header rows, the body with the ask, and the signature."""
    d = k["decoys"]
    c.rect(x, 66, w, c.h - 80, (255, 255, 255))
    c.text(x + 24, 84, ui(rng, k, ["申请：{d}"], ["Request: {d}"]).format(d=k["deliverable"]), 18, fg, "meta", bold=True)
    mail = k["asker"].lower().replace(" ", ".") if k["asker"].isascii() else "service%d" % rng.randrange(10, 99)
    domain = pick(rng, k, ["hfcy.cn", "drpack.com"], ["harbourline.co.uk", "millbrook.com"])
    heads = [(ui(rng, k, ["发件人"], ["From"]), "%s <%s@%s>" % (k["asker"], mail, domain), "sender"),
             (ui(rng, k, ["收件人"], ["To"]), ui(rng, k, ["协会秘书处"], ["Association secretariat"]), "meta"),
             (ui(rng, k, ["抄送"], ["Cc"]), d[4], "meta"),
             (ui(rng, k, ["时间"], ["Date"]), ui(rng, k, ["2026年12月16日 09:41"], ["Wed 16 Dec 2026, 09:41"]), "time")]
    for i, (label, value, role) in enumerate(heads):
        field(c, x + 24, 124 + i * 26, label, fit(c, value, 13, w - 140), 13, fg, grey, role, 70)
    c.rect(x + 24, 236, w - 48, 1, rule)
    greet = pick(rng, k, ["秘书处各位老师好：", "{n}秘书长您好："], ["Dear secretariat,", "Good morning {n},"]).format(n=d[0])
    c.text(x + 24, 256, greet, 14, fg, "meta")
    y = lines_at(c, x + 24, 290, said_by(k, request_text2(rng, k, joined=True)), 14, fg, "body", w - 48, 1.7)
    more = pick(rng, k, ["公司logo和文字已放在附件里，有问题随时联系我。"], ["Our logo and the wording are attached; call me with any questions."])
    y = lines_at(c, x + 24, y + 6, more, 14, fg, "meta", w - 48, 1.7)
    sign = [pick(rng, k, ["谢谢！"], ["With thanks,"]), k["asker"],
            pick(rng, k, ["市场部 经理", "行政主管"], ["Marketing manager", "Office manager"]), firm,
            ui(rng, k, ["电话 0571-8%d"], ["Tel. 0161 49%d"]) % rng.randrange(100000, 999999)]
    y += 18
    for i, line in enumerate(sign):
        c.text(x + 24, y, line, 13, fg if i < 2 else grey, "sender" if i == 1 else "meta")
        y += 22
    c.rect(x + 24, c.h - 72, 110, 36, accent, radius=4)
    c.text(x + 44, c.h - 63, ui(rng, k, ["受理"], ["Take it"]), 14, (255, 255, 255), "chrome")
    c.text(x + 160, c.h - 63, ui(rng, k, ["转交：{n}"], ["Pass to: {n}"]).format(n=d[2]), 13, grey, "meta")


LOOKS30 = {name[3:]: f for name, f in globals().items() if name.startswith("bd_")}


if __name__ == "__main__":
    novel.main_of(LOOKS30, "novel30.")
