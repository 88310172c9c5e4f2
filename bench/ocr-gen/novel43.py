#!/usr/bin/python3 -B
"""A forty-third group of screens, all from healthcare and pharma marketing (a
congress organiser's booth artwork portal, a dental clinic's staff group chat,
a health app's ticket for an in-app banner, a medical device brochure open for
review with its comments, a vet clinic's text messages about a poster, a
pharmacy chain's promo requests system, a hospital department's notice in a
work chat, a clinical trial flyer's approval route), with names,
deliverables, asks, sizes, deadlines, labels and chatter of their own.

These looks and this vocabulary train no model but the requester's and the size and
deadline one, and those only up to its last trained group
(gen.novel_trainable); a later group's score is a check of how far the engine
reads screens it was not fitted to.

  /usr/bin/python3 -B novel43.py --out DIR [--seed novel43] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel43.<look>", held out), so score.py reads the set
unchanged.
"""

import novel
from draw import Canvas
from novel import bubble, chip, dot, due, lines_at, mix, pick, request_text2
from novel5 import fit, ui
from novel16 import field, photographed
from novel19 import monitor_photo
from novel36 import named_bubble, phone_bar

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

SURNAMES43 = "欧鲜庹仉逯晏鄢綦訾昝佘亓"
COMMON43 = "黄周吴徐孙朱"
COMPOUND43 = ["钟离", "闾丘", "澹台"]
GIVEN43 = ["杏林", "济川", "仁心", "颐宁", "康平", "惠民", "归真", "佩玲", "晓霞", "怀仁", "庆余", "百川", "忘忧", "涵之", "庭芳",
           "竹君", "雪芹", "乐天"]
EN_FIRST43 = ["Iolo", "Roisin", "Sholto", "Odhran", "Finnian", "Ivor", "Nye", "Aled", "Branwen", "Dilys", "Eluned", "Hywel",
              "Ieuan", "Mairead", "Ailsa", "Catriona", "Dougal", "Isobel", "Kirsty", "Morag", "Clodagh", "Jerome", "Raphaela"]
EN_LAST43 = ["Anstruther", "Eccleston", "Gillespie", "Loughlin", "Nettleton", "Verrall", "Cobbold", "Dimmock", "Gosling",
             "Dinsdale", "Earnshaw", "Heseltine", "Cragg", "Dobbie", "Etheridge", "Midgley", "Royle", "Wadsworth"]
PINYIN43 = ["Huang Xinglin", "Zhou Yining", "Wu Tingfang", "Xu Zhujun", "Sun Huairen", "Zhu Hanzhi"]

# what each look's asker is most likely to want
BOOTH43 = ([("展位主形象画面", "主形象"), ("展台背板喷绘", "背板"), ("展位门型架", "门型架"), ("卫星会请柬", "卫星会")],
           [("booth header graphic", "header graphic"), ("set of stand panels", "stand panels"), ("counter wrap", "counter wrap"),
            ("satellite symposium invite", "symposium invite")])
DENTAL43 = ([("洁牙套餐海报", "洁牙"), ("正畸前后对比展板", "对比展板"), ("儿童窝沟封闭宣传单", "窝沟封闭"), ("种植牙收费一览", "收费一览")],
            [("teeth whitening poster", "whitening"), ("aligner before-and-after board", "before-and-after"),
             ("kids' fissure sealant leaflet", "fissure sealant"), ("implant fee card", "fee card")])
APP43 = ([("首页轮播位Banner", "轮播位"), ("开屏闪屏", "闪屏"), ("在线问诊活动弹层", "问诊"), ("体检套餐入口图", "入口图")],
         [("in-app banner", "in-app banner"), ("launch splash", "launch splash"), ("telehealth promo sheet", "telehealth"),
          ("health check tile", "health check tile")])
DEVICE43 = ([("产品宣传彩册", "彩册"), ("经销商培训图册", "培训图册"), ("型号对比单页", "型号对比"), ("快速操作卡", "操作卡")],
            [("product brochure", "product brochure"), ("distributor training booklet", "training booklet"),
             ("model comparison sheet", "model comparison"), ("quick start card", "quick start")])
VET43 = ([("狂犬疫苗提醒海报", "狂犬疫苗"), ("驱虫月海报", "驱虫"), ("绝育优惠海报", "绝育"), ("候诊区须知牌", "候诊区")],
         [("vaccination reminder poster", "vaccination"), ("flea and worm month poster", "flea and worm"),
          ("neutering offer poster", "neutering"), ("waiting room notice", "waiting room")])
PHARMACY43 = ([("会员日堆头围挡", "堆头"), ("收银台亚克力台牌", "亚克力台牌"), ("橱窗玻璃贴", "玻璃贴"), ("秋冬进补海报", "进补")],
              [("set of shelf wobblers", "wobblers"), ("till point card", "till point"), ("set of shop window graphics", "shop window graphics"),
               ("cold and flu poster", "cold and flu")])
DEPT43 = ([("患者宣教折页", "宣教折页"), ("义诊X型展架", "X型展架"), ("健康宣教展板", "宣教展板"), ("科室风采海报", "科室风采")],
          [("patient guidance leaflet", "guidance leaflet"), ("open clinic pull-up", "open clinic"),
           ("health education board", "education board"), ("department poster", "department poster")])
TRIAL43 = ([("受试者招募海报", "受试者招募"), ("招募宣传单页", "宣传单页"), ("知情同意书封面", "知情同意书")],
           [("participant recruitment flyer", "participant recruitment"), ("study recruitment poster", "study recruitment"),
            ("study information leaflet", "study information")])
ASKS43 = ["请设计组支援一下{d}", "{d}要劳烦设计组", "想请你们出一稿{d}", "能安排做个{d}吗", "{d}这回还是交给你们", "科里想做{d}"]
EN_ASKS43 = ["Could the design team help with a {d}?", "We'll need a {d} for this", "Any chance you can fit in a {d}?",
             "Requesting design support on a {d}", "Hoping you can turn round a {d}"]
PRINT43 = ([("216×291mm", "216mm×291mm"), ("A4 风琴三折", "A4"), ("125*65毫米", "125mm×65mm"), ("A2 竖幅", "A2"),
            ("48×68厘米", "48cm×68cm")],
           [("A4 roll-fold", "A4"), ("B2 portrait", "B2"), ("48 x 68 cm", "48cm×68cm"), ("A3 gatefold", "A3")])
# what stands and boards measure, and what a phone's screen does
LARGE43 = ([("宽5.8米 高2.6米", "5.8m×2.6m"), ("85×205cm", "85cm×205cm"), ("4×2.7米", "4m×2.7m"), ("100×240厘米", "100cm×240cm")],
           [("5.8m wide x 2.6m high", "5.8m×2.6m"), ("85 x 205 cm", "85cm×205cm"), ("4m x 2.7m", "4m×2.7m")])
SCREEN43 = ([("828×1600", "828×1600"), ("1242×486", "1242×486"), ("1170*2250", "1170×2250"), ("686×240", "686×240")],
            [("1242 x 486 px", "1242×486"), ("1170 x 2250", "1170×2250"), ("828x1600", "828×1600")])
SIZE_FORMS43 = ["尺寸就定{s}", "画面按{s}设计", "{s}大小即可", "成品规格是{s}"]
EN_SIZE_FORMS43 = ["trim size is {s}", "to {s}", "artwork at {s} please", "we're working to {s}"]
DEADLINES43 = [("下周二午休前", "下周二午休"), ("腊八节之前", "腊八节"), ("24号中午以前", "24号中午"), ("周四早交班前", "周四早交班"),
               ("本礼拜以内", "本礼拜"), ("二十八号前", "二十八号"), ("后天早八点以前", "后天早八点")]
EN_DEADLINES43 = [("by lunchtime on Thursday", "lunchtime on Thursday"), ("no later than 27 Dec", "27 Dec"),
                  ("by 9am Monday", "9am Monday"), ("ahead of Friday's clinic", "Friday's clinic"),
                  ("by the close of this week", "close of this week")]
DEADLINE_FORMS43 = ["{t}需送厂印刷", "{t}能交付吗", "尽量{t}", "{t}须定稿"]
EN_DEADLINE_FORMS43 = ["we really need it {t}", "{t} if at all feasible", "could it be turned round {t}?",
                       "it must go to the printer {t}"]
CHATTER43 = ["下午三点科室例会", "药代说样品明天到", "门诊二楼空调又坏了", "院感检查下周一", "值班表更新了，大家看下"]
EN_CHATTER43 = ["Ward round moved to 8:30", "Samples arrive tomorrow", "Fire drill at 2pm today",
                "Safety reporting training is online this year", "Who has the key to the sample cupboard?"]
ACKS43 = ["收到，下午先出线稿", "好，排到明早", "OK，先出一版给合规看", "明白，素材请发邮箱"]
EN_ACKS43 = ["Got it, sketching this afternoon", "Noted, first pass in the morning", "Sure, pop the copy over",
             "Will do once legal has seen the copy"]


def person43(rng, english=False):
    r = rng.random()
    if english and r < 0.75 or not english and r < 0.08:
        first = rng.choice(EN_FIRST43)
        return first + (" " + rng.choice(EN_LAST43) if rng.random() < 0.6 else "")
    if r < 0.2:  # pinyin, or an English first name with a Chinese surname
        return rng.choice(PINYIN43) if rng.random() < 0.5 else rng.choice(EN_FIRST43) + " " + rng.choice(COMMON43)
    if r < 0.26:
        return rng.choice(COMPOUND43) + rng.choice(GIVEN43)
    surname = rng.choice(COMMON43) if rng.random() < 0.5 else rng.choice(SURNAMES43)
    return surname + rng.choice(GIVEN43)


def mend43(form, deadline_text):
    """A span is not a day to send to print on: "本礼拜以内" is what the files are final by."""
    return "{t}须定稿" if form == "{t}需送厂印刷" and deadline_text == "本礼拜以内" else form


WORDS43 = dict(person=person43, asks=(ASKS43, EN_ASKS43), deadlines=(DEADLINES43, EN_DEADLINES43),
               size_forms=(SIZE_FORMS43, EN_SIZE_FORMS43), deadline_forms=(DEADLINE_FORMS43, EN_DEADLINE_FORMS43), mend=mend43)


def content43(rng, deliverables, sizes=PRINT43, no_size=0.12, no_deadline=0.1):
    """content() in this group's words with a look's own deliverables and sizes; about one Chinese screen in six is
    mixed."""
    k = novel.content_in(rng, dict(WORDS43, deliverables=deliverables, sizes=sizes), no_size, no_deadline)
    novel.mix_ui(rng, k, EN_FIRST43, EN_LAST43, (1, 3))
    return k


theme43 = novel.theme_of(((24, 26, 30), (36, 39, 45), (228, 230, 234), (146, 150, 158)),
                         ((242, 245, 247), (255, 255, 255), (28, 34, 40), (116, 122, 130)))


def or_none(rng, k, value):
    return value or ui(rng, k, ["待定"], ["TBC"])


# ---------------------------------------------------------------- looks

def bq_congress_booth(rng, scale, fonts):
    """A congress organiser's exhibitor portal: the booth's facts, the artwork request form as an exhibitor filled
    it in (requested by, the booth manager and the stand builder's contact beside), and the organiser's reply under it."""
    k = content43(rng, BOOTH43, LARGE43)
    bg, panel, fg, grey = theme43(rng, 0.15)
    c = Canvas(1280, 820, scale, bg, fonts)
    d = k["decoys"]
    accent = rng.choice([(0, 102, 153), (120, 40, 110), (0, 128, 110)])
    c.rect(0, 0, c.w, 64, accent)
    c.text(24, 20, pick(rng, k, ["2026 华东心血管学术年会 · 展商中心"], ["ESCardio Forum 2026 · Exhibitor Hub"]), 18,
           (255, 255, 255), "chrome", bold=True)
    c.text_right(c.w - 24, 24, ui(rng, k, ["展商手册   账单   退出"], ["Manual   Invoices   Log out"]), 13, (230, 236, 240), "chrome")
    c.rect(24, 84, 300, c.h - 108, panel, radius=8)
    booth = "%s%d" % (rng.choice("ABCH"), rng.randrange(10, 99))
    facts = [(ui(rng, k, ["展位号"], ["Booth"]), booth), (ui(rng, k, ["面积"], ["Area"]), "%d㎡" % rng.choice([9, 18, 36, 54])),
             (ui(rng, k, ["展位负责人"], ["Booth manager"]), d[0]), (ui(rng, k, ["搭建商联系人"], ["Stand builder"]), d[1]),
             (ui(rng, k, ["布展时间"], ["Build-up"]), ui(rng, k, ["3月12日 08:00"], ["12 Mar, 8:00"]))]
    for i, (label, value) in enumerate(facts):
        c.text(44, 104 + i * 56, label, 12, grey, "chrome")
        c.text(44, 124 + i * 56, value, 15, fg, "meta")
    x, w = 348, c.w - 372
    c.rect(x, 84, w, 460, panel, radius=8)
    c.text(x + 24, 102, ui(rng, k, ["展位画面制作申请"], ["Booth artwork request"]), 18, fg, "chrome", bold=True)
    chip(c, x + w - 130, 102, ui(rng, k, ["已提交"], ["Submitted"]), 12, (255, 255, 255), accent, "chrome")
    rows = [(ui(rng, k, ["申请人"], ["Requested by"]), k["asker"], "sender"),
            (ui(rng, k, ["抄送"], ["Cc"]), "%s, %s" % (d[2], d[0]), "meta"),
            (ui(rng, k, ["画面尺寸"], ["Artwork size"]), or_none(rng, k, k["size_text"]), "body"),
            (ui(rng, k, ["交稿时间"], ["Files due"]), or_none(rng, k, due(k)), "body")]
    for i, (label, value, role) in enumerate(rows):
        field(c, x + 24, 146 + i * 34, label, value, 14, fg, grey, role, 130)
    c.text(x + 24, 290, ui(rng, k, ["需求说明"], ["Brief"]), 13, grey, "chrome")
    lines_at(c, x + 24, 314, request_text2(rng, k, joined=rng.random() < 0.6), 15, fg, "body", w - 60, 1.6)
    c.rect(x, 564, w, c.h - 588, panel, radius=8)
    c.text(x + 24, 580, ui(rng, k, ["主办方回复"], ["Organiser replies"]), 14, fg, "chrome", bold=True)
    dot(c, x + 24, 614, 30, rng, d[3])
    c.text(x + 64, 616, "%s · %s" % (d[3], ui(rng, k, ["会务组"], ["Events team"])), 13, grey, "meta")
    lines_at(c, x + 64, 642, pick(rng, k, ["已收到，画面须在布展前48小时上传，逾期将收取加急费。", "搭建图纸请一并上传。"],
                                  ["Thanks, artwork must be uploaded 48h before build-up.", "Please attach the stand drawings too."]),
             14, fg, "meta", w - 100)
    return c, k["truth"]


def bq_dental_group(rng, scale, fonts):
    """A dental clinic's staff group chat on a phone: the clinic in the group's title, nurses and dentists chatting,
    a withdrawn message, one of them asking the clinic's designer by @ for a poster; the designer answers on the right."""
    k = content43(rng, DENTAL43)
    bg, panel, fg, grey = theme43(rng, 0.35)
    c = Canvas(420, 900, scale, bg, fonts)
    d = k["decoys"]
    phone_bar(c, rng, fg)
    c.rect(0, 40, c.w, 50, panel)
    clinic = pick(rng, k, ["皓齿口腔", "贝乐齿科", "仁和口腔门诊"], ["Brightbite Dental", "Kingsway Dental Care"])
    title = ui(rng, k, ["{c}·前台医护群({n})"], ["{c} staff ({n})"]).format(c=clinic, n=rng.randrange(9, 26))
    c.text(44, 54, fit(c, title, 15, c.w - 90), 15, fg, "chrome", bold=True)
    c.text(14, 52, "<", 20, fg, "chrome")
    other = mix(panel, fg, 0.08)
    mine = (149, 236, 105) if bg[0] > 100 else (60, 120, 70)
    y = 106
    c.text(c.w / 2 - 30, y, ui(rng, k, ["上午 9:02"], ["9:02 AM"]), 11, grey, "time")
    y += 28
    y = named_bubble(c, rng, 12, y, d[0], pick(rng, k, ["明天上午的种植手术改到下午了", "三号诊室的灯该换了"],
                                                ["Implant case moved to the afternoon", "Surgery 3 needs a new light"]),
                     14, 290, fg, other, grey, "meta")
    line = ui(rng, k, ["\"{a}\" 撤回了一条消息"], ["{a} unsent a message"]).format(a=d[1])
    c.text(c.w / 2 - c.width(line, 11) / 2, y, line, 11, grey, "meta")
    y += 30
    ask = "@%s %s" % (d[2], request_text2(rng, k, joined=rng.random() < 0.6))
    y = named_bubble(c, rng, 12, y, k["asker"], ask, 14, 290, fg, other, grey, "body")
    if rng.random() < 0.5:
        y = named_bubble(c, rng, 12, y, d[3], pick(rng, k, ["价格记得跟收费处核对", "上次那版颜色太冷了"],
                                                    ["Check the prices with reception", "Last one was too blue"]),
                         14, 290, fg, other, grey, "meta")
    if rng.random() < 0.7:
        bubble(c, 0, y, pick(rng, k, ACKS43, EN_ACKS43), 14, 260, (20, 20, 20) if bg[0] > 100 else fg, mine, "meta",
               right=c.w - 12)
    c.rect(0, c.h - 56, c.w, 56, panel)
    c.rect(48, c.h - 46, c.w - 100, 36, mix(panel, fg, 0.06), radius=6)
    return c, k["truth"]


def bq_banner_ticket(rng, scale, fonts):
    """A health app team's ticket for an in-app banner: key and summary, the reporter, assignee and watchers in the
    side panel, the description holding the ask, and an activity stream with an automation and a colleague's comment."""
    k = content43(rng, APP43, SCREEN43)
    bg, panel, fg, grey = theme43(rng, 0.4)
    c = Canvas(1280, 780, scale, bg, fonts)
    d = k["decoys"]
    blue = (76, 154, 255) if bg[0] < 100 else (0, 82, 204)
    c.rect(0, 0, c.w, 52, panel)
    c.text(20, 16, ui(rng, k, ["康伴 App · 运营需求"], ["Pulsewise App · Growth board"]), 15, fg, "chrome", bold=True)
    key = "GRW-%d" % rng.randrange(100, 2000)
    c.text(32, 76, ui(rng, k, ["项目 / 运营需求 / {k}"], ["Projects / Growth / {k}"]).format(k=key), 12, grey, "chrome")
    summary = pick(rng, k, ["首页 Banner：{d}"], ["Banner: {d}"]).format(d=k["deliverable"])
    c.text(32, 100, fit(c, summary, 22, 780), 22, fg, "chrome", bold=True)
    c.text(32, 150, ui(rng, k, ["描述"], ["Description"]), 14, fg, "chrome", bold=True)
    y = lines_at(c, 32, 178, request_text2(rng, k, joined=rng.random() < 0.5), 15, fg, "body", 760, 1.6) + 10
    y = lines_at(c, 32, y, pick(rng, k, ["文案已过医学审核，见附件。", "不要出现疗效承诺。"],
                                ["Copy is medically reviewed, see attachment.", "No efficacy claims please."]),
                 15, fg, "meta", 760, 1.6) + 24
    c.text(32, y, ui(rng, k, ["动态"], ["Activity"]), 14, fg, "chrome", bold=True)
    y += 32
    c.text(32, y, ui(rng, k, ["自动化 将状态改为 待设计"], ["Automation changed status to To design"]), 13, grey, "meta")
    y += 36
    dot(c, 32, y, 30, rng, d[4])
    c.text(72, y + 2, "%s  %s" % (d[4], ui(rng, k, ["1小时前"], ["1 hour ago"])), 13, grey, "meta")
    lines_at(c, 72, y + 26, pick(rng, k, CHATTER43, EN_CHATTER43), 14, fg, "meta", 700)
    x = 880
    c.rect(x, 70, c.w - x - 24, 420, panel, radius=6, outline=mix(panel, fg, 0.15))
    chip(c, x + 20, 88, ui(rng, k, ["待设计"], ["TO DESIGN"]), 12, (255, 255, 255), blue, "chrome")
    rows = [(ui(rng, k, ["经办人"], ["Assignee"]), d[0], "meta"), (ui(rng, k, ["报告人"], ["Reporter"]), k["asker"], "sender"),
            (ui(rng, k, ["关注人"], ["Watchers"]), "%s, %s" % (d[1], d[2]), "meta"),
            (ui(rng, k, ["优先级"], ["Priority"]), ui(rng, k, ["高"], ["High"]), "meta"),
            (ui(rng, k, ["标签"], ["Labels"]), "banner, h5", "meta"),
            (ui(rng, k, ["创建"], ["Created"]), ui(rng, k, ["12月15日 10:12"], ["Dec 15, 10:12 AM"]), "time")]
    for i, (label, value, role) in enumerate(rows):
        field(c, x + 20, 138 + i * 48, label, value, 13, fg, grey, role, 120)
    return c, k["truth"]


def bq_device_markup(rng, scale, fonts):
    """A medical device brochure open in a review tool: the page with its numbered pins, the file's uploader and
    version above, and the comments list where reviewers note changes and the product manager asks for new artwork."""
    k = content43(rng, DEVICE43)
    bg, panel, fg, grey = theme43(rng, 0.3)
    c = Canvas(1300, 800, scale, bg, fonts)
    d = k["decoys"]
    red = (220, 60, 70)
    c.rect(0, 0, c.w, 56, panel)
    name = pick(rng, k, ["血糖仪产品手册_v%d.pdf", "呼吸机三折页_v%d.pdf"], ["GlucoSense brochure v%d.pdf", "Nebulizer leaflet v%d.pdf"])
    c.text(20, 16, name % rng.randrange(2, 9), 16, fg, "chrome", bold=True)
    c.text_right(c.w - 20, 20, ui(rng, k, ["上传者 {u} · 第 2/6 页"], ["Uploaded by {u} · Page 2 of 6"]).format(u=d[0]), 12,
                 grey, "meta")
    c.rect(40, 80, 760, 700, (250, 250, 248))
    c.rect(80, 120, 680, 260, mix((60, 130, 190), (255, 255, 255), 0.5))
    c.text(80, 400, pick(rng, k, ["精准监测 安心每一天"], ["Accuracy you can live with"]), 24, (30, 60, 100), "meta", bold=True)
    for i in range(6):
        c.rect(80, 450 + i * 26, 680 - (i % 3) * 120, 10, (206, 210, 214))
    for n, (px, py) in enumerate([(300, 180), (46, 402), (500, 520)]):
        c.circle(px, py, 24, red)
        c.text(px + 7, py + 3, str(n + 1), 13, (255, 255, 255), "chrome", bold=True)
    x, w = 830, c.w - 850
    c.text(x, 80, ui(rng, k, ["批注 (%d)"], ["Comments (%d)"]) % rng.randrange(4, 12), 15, fg, "chrome", bold=True)
    posts = [(d[1], pick(rng, k, ["①适应症表述需与注册证一致", "①产品图换成最新批次"], ["1. Match the indication to the label",
                                                                       "1. Use the current device photo"]), "meta"),
             (d[2], pick(rng, k, ["②删除“最准确”字样", "②加注册证编号"], ["2. Remove 'most accurate'", "2. Add the UDI line"]),
              "meta"),
             (k["asker"], request_text2(rng, k, joined=True), "body")]
    y = 120
    for who, text, role in posts:
        c.rect(x, y, w, 1, mix(bg, fg, 0.15))
        dot(c, x, y + 12, 26, rng, who)
        c.text(x + 36, y + 15, who, 13, fg, "sender" if role == "body" else "meta", bold=True)
        c.text_right(x + w, y + 16, pick(rng, k, ["今天", "昨天"], ["Today", "Yesterday"]), 11, grey, "time")
        y = lines_at(c, x + 36, y + 42, text, 13, fg, role, w - 40, 1.55) + 16
    if rng.random() < 0.6:
        c.text(x + 36, y, "↳ %s: %s" % (d[3], pick(rng, k, ACKS43, EN_ACKS43)), 12, grey, "meta")
    c.rect(x, c.h - 60, w, 40, mix(panel, fg, 0.06), radius=6)
    c.text(x + 12, c.h - 49, ui(rng, k, ["添加批注，@提及同事"], ["Comment or @mention"]), 12, grey, "chrome")
    return c, k["truth"]


def bq_vet_texts(rng, scale, fonts):
    """A phone's text thread with a vet clinic's practice manager, saved under her name and the clinic: the ask for
    a poster in her texts, the vet she mentions in another, and another thread's message dropping in above the input
    box."""
    k = content43(rng, VET43)
    dark = rng.random() < 0.35
    bg, fg, grey = ((18, 18, 20), (236, 236, 238), (140, 140, 146)) if dark else ((250, 250, 252), (24, 24, 26), (120, 120, 128))
    c = Canvas(400, 860, scale, bg, fonts)
    d = k["decoys"]
    phone_bar(c, rng, fg)
    clinic = pick(rng, k, ["爪爪宠物医院", "安宠动物诊所"], ["Meadowbank Vets", "Paws & Claws Clinic"])
    c.rect(0, 40, c.w, 64, mix(bg, fg, 0.05))
    c.text(16, 56, "←", 20, fg, "chrome")
    c.text(52, 50, k["asker"], 16, fg, "sender", bold=True)
    c.text(52, 74, clinic, 12, grey, "meta")
    theirs = (44, 46, 50) if dark else (232, 234, 238)
    mine = (46, 110, 220)
    y = 124
    c.text(c.w / 2 - 40, y, ui(rng, k, ["周一 16:20"], ["Mon 4:20 PM"]), 11, grey, "time")
    y += 26
    y = bubble(c, 14, y, pick(rng, k, ["你好，我是{c}的".format(c=clinic)], ["Hi, it's the practice at {c}".format(c=clinic)]),
               15, 260, fg, theirs, "meta", pad=11) + 10
    y = bubble(c, 14, y, request_text2(rng, k, joined=rng.random() < 0.5), 15, 270, fg, theirs, "body", pad=11) + 10
    if rng.random() < 0.7:
        mention = pick(rng, k, ["{v}医生说放她家猫的照片", "照片找{v}要"], ["{v} says use her cat for the photo",
                                                                 "{v} has the photos"]).format(v=d[0])
        y = bubble(c, 14, y, mention, 15, 270, fg, theirs, "meta", pad=11) + 10
    y = bubble(c, 0, y, pick(rng, k, ACKS43, EN_ACKS43), 15, 240, (255, 255, 255), mine, "meta", right=c.w - 14, pad=11) + 6
    c.text_right(c.w - 14, y, ui(rng, k, ["已读"], ["Read"]), 11, grey, "chrome")
    if rng.random() < 0.6:  # another thread's message shown over this one, above the input box
        c.rect(10, c.h - 150, c.w - 20, 78, (58, 58, 62) if dark else (255, 255, 255), radius=16, outline=mix(bg, fg, 0.15))
        c.text(24, c.h - 140, d[1], 13, fg, "meta", bold=True)
        c.text(24, c.h - 114, fit(c, pick(rng, k, CHATTER43, EN_CHATTER43), 13, c.w - 60), 13, fg, "meta")
    c.rect(12, c.h - 54, c.w - 24, 40, None, outline=grey, radius=20)
    c.text(28, c.h - 44, ui(rng, k, ["短信"], ["Text message"]), 13, grey, "chrome")
    return c, k["truth"]


def bq_pharmacy_promo(rng, scale, fonts):
    """A pharmacy chain's promo requests system: a table of stores' requests with who filed each, one row selected,
    and its detail drawer with the store, the filer, the area manager who approves and the request itself."""
    k = content43(rng, PHARMACY43)
    bg, panel, fg, grey = theme43(rng, 0.2)
    c = Canvas(1320, 780, scale, bg, fonts)
    d = k["decoys"]
    green = (0, 140, 90)
    c.rect(0, 0, c.w, 54, green)
    c.text(22, 16, pick(rng, k, ["康源大药房 · 门店营销物料系统"], ["WellChem Pharmacy · Store Marketing"]), 16, (255, 255, 255),
           "chrome", bold=True)
    heads = [ui(rng, k, ["单号"], ["No."]), ui(rng, k, ["门店"], ["Store"]), ui(rng, k, ["物料"], ["Item"]),
             ui(rng, k, ["提报人"], ["Filed by"]), ui(rng, k, ["状态"], ["Status"])]
    cols = [24, 120, 260, 440, 580]
    c.rect(20, 74, 680, 36, mix(panel, fg, 0.05))
    for x, h in zip(cols, heads):
        c.text(x, 84, h, 13, grey, "chrome", bold=True)
    stores = pick(rng, k, [["人民路店", "滨湖店", "西城店", "高新店", "南门店"]],
                  [["High St", "Riverside", "Westgate", "Parkway", "Old Town"]])
    items = pick(rng, k, [["会员日海报", "收银台贴", "橱窗贴", "价签"]], [["Member day poster", "Till sticker", "Window vinyl",
                                                                    "Shelf talker"]])
    who = [d[0], d[1], k["asker"], d[2], d[3]]
    pos = rng.randrange(5)
    who[2], who[pos] = who[pos], who[2]
    for i in range(5):
        y = 110 + i * 44
        c.rect(20, y, 680, 44, mix(panel, green, 0.12) if i == pos else panel)
        item = fit(c, k["deliverable"], 13, 170) if i == pos else rng.choice(items)
        status = ui(rng, k, ["待设计", "已完成", "审核中"], ["To design", "Done", "In review"])
        for x, v in zip(cols, ["P%d" % rng.randrange(3000, 9999), stores[i], item, who[i], status]):
            c.text(x, y + 14, v, 13, fg, "sender" if i == pos and v == who[i] else "meta")
    x, w = 724, c.w - 744
    c.rect(x, 74, w, c.h - 94, panel, radius=6, outline=mix(panel, fg, 0.15))
    c.text(x + 20, 92, ui(rng, k, ["需求详情"], ["Request details"]), 16, fg, "chrome", bold=True)
    rows = [(ui(rng, k, ["提报门店"], ["Store"]), stores[pos], "meta"), (ui(rng, k, ["提报人"], ["Filed by"]), k["asker"], "sender"),
            (ui(rng, k, ["区域经理"], ["Area manager"]), d[4], "meta"), (ui(rng, k, ["设计"], ["Designer"]), d[5], "meta")]
    for i, (label, value, role) in enumerate(rows):
        field(c, x + 20, 134 + i * 32, label, value, 14, fg, grey, role, 110)
    c.text(x + 20, 276, ui(rng, k, ["需求描述"], ["Description"]), 13, grey, "chrome")
    y = lines_at(c, x + 20, 300, request_text2(rng, k, joined=rng.random() < 0.5), 15, fg, "body", w - 40, 1.6) + 20
    lines_at(c, x + 20, y, pick(rng, k, ["处方药不得出现在促销画面中。", "活动价以系统为准。"],
                                ["No prescription medicines in promo artwork.", "Prices as per the system."]), 13, grey,
             "meta", w - 40)
    if rng.random() < 0.25:
        monitor_photo(c, rng)
    return c, k["truth"]


def bq_dept_circular(rng, scale, fonts):
    """A hospital department's notice posted in a work chat: the poster's name above a notice card with its title,
    greeting and signature line, read and unread counts, the unread members listed, and a colleague's reply below."""
    k = content43(rng, DEPT43, (PRINT43[0] + LARGE43[0], PRINT43[1] + LARGE43[1]))
    bg, panel, fg, grey = theme43(rng, 0.25)
    c = Canvas(440, 940, scale, bg, fonts)
    d = k["decoys"]
    phone_bar(c, rng, fg)
    c.rect(0, 40, c.w, 50, panel)
    dept = pick(rng, k, ["护理部", "内分泌科", "儿科门诊", "药剂科"], ["Nursing Office", "Endocrinology", "Paediatric OPD"])
    c.text(44, 54, fit(c, ui(rng, k, ["{d}工作群({n})"], ["{d} team ({n})"]).format(d=dept, n=rng.randrange(20, 80)), 15,
                       c.w - 90), 15, fg, "chrome", bold=True)
    y = 110
    y = named_bubble(c, rng, 12, y, d[0], pick(rng, k, CHATTER43, EN_CHATTER43), 14, 300, fg, mix(panel, fg, 0.08), grey,
                     "meta")
    dot(c, 12, y, 36, rng, k["asker"])
    c.text(58, y, k["asker"], 12, grey, "sender")
    cx, cw = 58, c.w - 76
    card_top = y + 18
    c.rect(cx, card_top, cw, 440, panel, radius=8, outline=mix(panel, fg, 0.12))
    c.text(cx + 16, card_top + 14, ui(rng, k, ["【通知】"], ["NOTICE"]), 12, (220, 90, 40), "chrome", bold=True)
    c.text(cx + 16, card_top + 38, fit(c, pick(rng, k, ["关于制作{d}的通知"], ["About the {d}"]).format(d=k["deliverable"]), 16,
                                       cw - 32), 16, fg, "meta", bold=True)
    yy = lines_at(c, cx + 16, card_top + 72, pick(rng, k, ["各位同事："], ["Dear all,"]), 14, fg, "meta", cw - 32)
    yy = lines_at(c, cx + 16, yy, pick(rng, k, ["为配合糖尿病日宣传，", "下月开展义诊活动，"],
                                       ["Ahead of the awareness week,", "For next month's open clinic,"]), 14, fg, "meta",
                  cw - 32, 1.55)
    yy = lines_at(c, cx + 16, yy, request_text2(rng, k, joined=True), 14, fg, "body", cw - 32, 1.55) + 12
    c.text_right(cx + cw - 16, yy, "%s  %s" % (dept, pick(rng, k, ["12月16日"], ["16 Dec"])), 13, grey, "meta")
    c.rect(cx, card_top + 390, cw, 1, mix(panel, fg, 0.12))
    read = rng.randrange(12, 40)
    c.text(cx + 16, card_top + 404, ui(rng, k, ["已读 %d · 未读 3"], ["Read by %d · 3 unread"]) % read, 12, (40, 120, 220),
           "chrome")
    y = card_top + 460
    c.text(cx, y, ui(rng, k, ["未读：{a}、{b}、{c}"], ["Unread: {a}, {b}, {c}"]).format(a=d[1], b=d[2], c=d[3]), 11, grey, "meta")
    y += 30
    if rng.random() < 0.7:
        named_bubble(c, rng, 12, y, d[4], pick(rng, k, ["收到", "好的，@{a} 文案我来写"], ["Noted", "@{a} I'll draft the copy"])
                     .format(a=d[5]), 14, 300, fg, mix(panel, fg, 0.08), grey, "meta")
    return c, k["truth"]


def bq_trial_approval(rng, scale, fonts):
    """A clinical trial's recruitment flyer on its approval route: the study number and site, the submitter's notes
    holding the ask, and the route's steps with each reviewer's name and state; now and then printed and photographed."""
    k = content43(rng, TRIAL43)
    bg, panel, fg, grey = theme43(rng, 0.1)
    c = Canvas(1200, 820, scale, bg, fonts)
    d = k["decoys"]
    navy = (30, 60, 110)
    c.rect(0, 0, c.w, 60, navy)
    c.text(24, 18, ui(rng, k, ["临床试验材料审批"], ["Study Materials Approval"]), 18, (255, 255, 255), "chrome", bold=True)
    study = "%s-%d-%03d" % (rng.choice(["CT", "HX", "RZ"]), rng.randrange(2024, 2027), rng.randrange(1, 400))
    c.text(24, 80, ui(rng, k, ["方案编号 {s} · 中心 03"], ["Protocol {s} · Site 03"]).format(s=study), 14, grey, "meta")
    c.text(24, 108, fit(c, pick(rng, k, ["受试者招募材料：{d}"], ["Recruitment material: {d}"]).format(d=k["deliverable"]), 22,
                        700), 22, fg, "chrome", bold=True)
    c.rect(24, 156, 700, 400, panel, radius=8, outline=mix(panel, fg, 0.12))
    rows = [(ui(rng, k, ["提交人"], ["Submitted by"]), k["asker"], "sender"),
            (ui(rng, k, ["主要研究者"], ["Principal investigator"]), d[0], "meta"),
            (ui(rng, k, ["CRA"], ["Monitor"]), d[1], "meta")]
    for i, (label, value, role) in enumerate(rows):
        field(c, 44, 176 + i * 30, label, value, 14, fg, grey, role, 150)
    c.text(44, 280, ui(rng, k, ["提交说明"], ["Submitter's notes"]), 13, grey, "chrome")
    y = lines_at(c, 44, 304, request_text2(rng, k, joined=rng.random() < 0.5), 15, fg, "body", 640, 1.6) + 14
    lines_at(c, 44, y, pick(rng, k, ["措辞须经伦理委员会批准后方可张贴。"], ["Wording must be ethics-approved before posting."]),
             13, grey, "meta", 640)
    x = 760
    c.text(x, 156, ui(rng, k, ["审批流程"], ["Route"]), 15, fg, "chrome", bold=True)
    steps = [(ui(rng, k, ["提交"], ["Submitted"]), k["asker"], ui(rng, k, ["已提交"], ["Done"]), (60, 160, 90)),
             (ui(rng, k, ["医学审核"], ["Medical review"]), d[2], ui(rng, k, ["已通过"], ["Approved"]), (60, 160, 90)),
             (ui(rng, k, ["伦理委员会"], ["Ethics committee"]), d[3], ui(rng, k, ["审核中"], ["Pending"]), (230, 150, 40)),
             (ui(rng, k, ["设计制作"], ["Design"]), d[4], ui(rng, k, ["未开始"], ["Not started"]), grey)]
    for i, (step, who, state, colour) in enumerate(steps):
        y = 196 + i * 90
        c.circle(x, y, 18, colour)
        if i < 3:
            c.rect(x + 8, y + 20, 2, 68, mix(bg, fg, 0.2))
        c.text(x + 32, y - 2, step, 14, fg, "chrome", bold=True)
        c.text(x + 32, y + 22, "%s · %s" % (who, state), 13, grey, "sender" if i == 0 else "meta")
    if rng.random() < 0.3:
        photographed(c, rng)
    return c, k["truth"]


LOOKS43 = {name[3:]: f for name, f in globals().items() if name.startswith("bq_")}


if __name__ == "__main__":
    novel.main_of(LOOKS43, "novel43.")
