#!/usr/bin/python3 -B
"""A forty-ninth group of screens, all from science, environment and energy
work (a solar installer's sales chat with a homeowner, a climate NGO's
campaign tracker, a research institute's press visual request form, a
national park's trail sign order, a recycling station's printed notice
photographed on its wall, an environmental monitoring dashboard's note
panel, a zoo's exhibit sign thread, a beach cleanup volunteer group on a
phone), with names, deliverables, asks, sizes, deadlines, labels and
chatter of their own.

These looks and this vocabulary train no model but the requester's and the size and
deadline one, and those only up to its last trained group
(gen.novel_trainable); a later group's score is a check of how far the engine
reads screens it was not fitted to.

  /usr/bin/python3 -B novel49.py --out DIR [--seed novel49] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel49.<look>", held out), so score.py reads the set
unchanged.
"""

import novel
from draw import Canvas
from novel import bubble, chip, dot, due, lines_at, mix, pick, request_text2
from novel5 import fit, ui
from novel16 import field, photographed
from novel19 import monitor_photo

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

SURNAMES49 = "郁殷邝"
COMMON49 = "王李张陈杨黄周徐孙朱郭何林高"
GIVEN49 = ["汐远", "珂屿", "苍岩", "泽芊", "岫云", "蓼汀", "屿森", "潮生", "峦青", "渚言", "澄宇", "叙川", "禾青", "朗坤", "沁予",
           "苇航"]
EN_FIRST49 = ["Fulton", "Bjorn", "Leif", "Freja", "Greer", "Carys", "Mads", "Aslaug"]
EN_LAST49 = ["Stainsby", "Goodall", "Bickerton", "Marsden", "Tidewell", "Fernsby", "Eshelby", "Linfoot", "Haverstock",
             "Cresswick", "Langtree", "Fenwright"]
PINYIN49 = ["Zhou Yusen", "Lin Chaosheng", "Gao Luanqing", "Xu Xiyuan", "He Cangyan", "Guo Zeqian"]

# what each look's asker is most likely to want
SOLAR49 = ([("屋顶光伏方案效果图", "光伏效果图"), ("储能柜贴纸", "储能柜贴纸")],
           [("rooftop array mock-up", "array mock-up"), ("battery cabinet decal", "cabinet decal")])
CLIMATE49 = ([("减排倡议长图", "减排长图"), ("气候游行标语牌", "游行标语牌")],
             [("emissions pledge infographic", "pledge infographic"), ("climate march placards", "march placards")])
PRESS49 = ([("新闻发布配图", "发布配图"), ("论文成果示意图", "成果示意图")],
           [("press release hero image", "hero image"), ("findings explainer graphic", "explainer graphic")])
TRAIL49 = ([("步道寻路牌", "寻路牌"), ("观鸟点解说牌", "观鸟解说牌")],
           [("trailhead map board", "trailhead map"), ("birding hide panel", "hide panel")])
RECYCLE49 = ([("垃圾分类投放指引", "投放指引"), ("回收站开放时间牌", "开放时间牌")],
             [("sorting guide poster", "sorting guide"), ("opening hours plate", "hours plate")])
SENSOR49 = ([("水质月报封面", "水质月报"), ("空气站点位示意图", "点位示意图")],
            [("water quality report cover", "report cover"), ("station location map", "station map")])
ZOO49 = ([("小熊猫馆展示牌", "小熊猫展示牌"), ("夜行馆导视", "夜行馆导视")],
         [("red panda enclosure sign", "red panda sign"), ("nocturnal house wayfinding", "nocturnal wayfinding")])
BEACH49 = ([("净滩活动海报", "净滩海报"), ("志愿者马甲印花", "马甲印花")],
           [("beach cleanup poster", "cleanup poster"), ("volunteer vest print", "vest print")])
ASKS49 = ["麻烦帮忙做一版{d}", "我们这边想要{d}", "能不能出个{d}", "{d}想请你们设计", "项目上缺一个{d}"]
EN_ASKS49 = ["Could your studio sketch up a {d}?", "We'd love a {d}", "Hoping your designers can do our {d}",
             "Need a {d} from you", "Our team is after a {d}"]
SIZES49 = [("66×94cm", "66cm×94cm"), ("750×1150毫米", "750mm×1150mm"), ("A2 横着放", "A2"), ("1920×1080", "1920×1080"),
           ("宽1.6米高1.1米", "1.6m×1.1m"), ("35×45厘米", "35cm×45cm")]
EN_SIZES49 = [("66 x 94 cm", "66cm×94cm"), ("750 by 1150 mm", "750mm×1150mm"), ("A2, sideways", "A2"),
              ("1920 by 1080", "1920×1080"), ("1.6 m wide, 1.1 m tall", "1.6m×1.1m")]
SIZE_FORMS49 = ["尺寸{s}", "出图{s}", "板面{s}"]
EN_SIZE_FORMS49 = ["size {s}", "at {s}", "panel of {s}"]
DEADLINES49 = [("世界环境日前", "世界环境日"), ("下周二午饭前", "下周二午饭"), ("1月8日", "1月8日"), ("月底前", "月底"),
               ("春分前", "春分"), ("植树节之前", "植树节")]
EN_DEADLINES49 = [("before Earth Hour", "Earth Hour"), ("by 9 January", "9 January"),
                  ("ahead of World Oceans Day", "World Oceans Day"), ("by next Monday noon", "next Monday noon"),
                  ("before the spring tide", "the spring tide")]
DEADLINE_FORMS49 = ["{t}要到位", "{t}给到我们", "希望{t}能出", "{t}发印厂"]
EN_DEADLINE_FORMS49 = ["needed {t}", "ready {t} if possible", "we print {t}", "artwork {t} latest"]
CHATTER49 = ["今天逆变器到货了", "明早六点集合看日出", "传感器又掉线了", "采样瓶放冷库第二层", "周末有台风，注意安全"]
EN_CHATTER49 = ["Inverters arrived today", "Tide's low at 7, meet early", "Sensor 14 dropped offline again",
                "Sample bottles are in the cold room"]
ACKS49 = ["行，我先画个草图", "收到，今晚排进去", "OK，稍后给报价", "明白，文字稿发我一下"]
EN_ACKS49 = ["Will rough something out", "Got it, doing it tonight", "Sure, quote coming", "Pop the wording over please"]


def person49(rng, english=False):
    r = rng.random()
    if english and r < 0.75 or not english and r < 0.06:
        first = rng.choice(EN_FIRST49)
        return first + (" " + rng.choice(EN_LAST49) if rng.random() < 0.6 else "")
    if r < 0.18:  # pinyin, or an English first name with a Chinese surname
        return rng.choice(PINYIN49) if rng.random() < 0.5 else rng.choice(EN_FIRST49) + " " + rng.choice(COMMON49)
    surname = rng.choice(COMMON49) if rng.random() < 0.9 else rng.choice(SURNAMES49)
    return surname + rng.choice(GIVEN49)


def mend49(form, deadline_text):
    """"前" already says "before"; "希望…能出" then reads without it."""
    return "{t}给到我们" if form == "希望{t}能出" and deadline_text.endswith("前") else form


WORDS49 = dict(person=person49, asks=(ASKS49, EN_ASKS49), sizes=(SIZES49, EN_SIZES49), deadlines=(DEADLINES49, EN_DEADLINES49),
               size_forms=(SIZE_FORMS49, EN_SIZE_FORMS49), deadline_forms=(DEADLINE_FORMS49, EN_DEADLINE_FORMS49), mend=mend49)


def content49(rng, deliverables, no_size=0.12, no_deadline=0.1):
    """content() in this group's words with a look's own deliverables; about one Chinese screen in six is mixed."""
    k = novel.content_in(rng, dict(WORDS49, deliverables=deliverables), no_size, no_deadline)
    novel.mix_ui(rng, k, EN_FIRST49, EN_LAST49, (1, 3))
    return k


theme49 = novel.theme_of(((20, 28, 26), (32, 42, 40), (226, 234, 230), (140, 156, 150)),
                         ((238, 244, 240), (255, 255, 255), (28, 36, 32), (110, 124, 118)))


# ---------------------------------------------------------------- looks

def bw_solar_chat(rng, scale, fonts):
    """A solar installer's sales chat on the web: the homeowner's messages left, the sales rep's right, the rep's
    name in the header; the homeowner asks the installer's designer for the mock-up, a colleague is mentioned."""
    k = content49(rng, SOLAR49)
    bg, panel, fg, grey = theme49(rng, 0.25)
    c = Canvas(1100, 780, scale, bg, fonts)
    d = k["decoys"]
    orange = (240, 140, 30)
    c.rect(0, 0, c.w, 56, orange)
    c.text(24, 16, pick(rng, k, ["阳光屋顶 · 在线咨询"], ["SunRoof Live Chat"]), 18, (255, 255, 255), "chrome", bold=True)
    c.text_right(c.w - 24, 20, ui(rng, k, ["客服 {a} 为您服务"], ["You're chatting with {a}"]).format(a=d[0]), 13,
                 (255, 240, 220), "meta")
    c.rect(24, 76, 300, 150, panel, radius=6)
    c.text(40, 90, ui(rng, k, ["客户资料"], ["Customer"]), 14, grey, "chrome", bold=True)
    field(c, 40, 120, ui(rng, k, ["姓名"], ["Name"]), k["asker"], 13, fg, grey, "sender", 60)
    field(c, 40, 148, ui(rng, k, ["屋顶"], ["Roof"]), pick(rng, k, ["南向坡屋顶 86㎡"], ["South pitch, 86 sq m"]), 13, fg, grey,
          "meta", 60)
    field(c, 40, 176, ui(rng, k, ["装机"], ["System"]), "%.1f kWp" % rng.uniform(5, 20), 13, fg, grey, "meta", 60)
    other, mine = mix(panel, fg, 0.06), (255, 228, 190)
    y = 250
    say = [(d[0], pick(rng, k, ["您好，报价单已经发到您邮箱了", "补贴政策我整理好了"], ["Hi, the quote is in your inbox",
                                                                        "I've summarised the rebate for you"]), "meta", True),
           (k["asker"], pick(rng, k, CHATTER49[:1], ["Thanks, had a look"]), "meta", False),
           (k["asker"], request_text2(rng, k, joined=rng.random() < 0.6), "body", False),
           (d[0], ui(rng, k, ["我让设计 @{b} 跟进"], ["I'll loop in @{b} from design"]).format(b=d[1]), "meta", True)]
    for who, text, role, right in say:
        if right:
            y = bubble(c, 0, y, text, 14, 420, (40, 30, 20), mine, role, right=c.w - 40, head=who, head_colour=grey) + 14
        else:
            c.text(360, y, who, 12, grey, "sender" if role == "body" else "meta")
            y = bubble(c, 360, y + 18, text, 14, 460, fg, other, role) + 14
    c.rect(340, c.h - 64, c.w - 364, 44, panel, radius=22, outline=mix(panel, fg, 0.15))
    c.text(360, c.h - 52, ui(rng, k, ["输入消息…"], ["Type a message…"]), 13, grey, "chrome")
    return c, k["truth"]


def bw_ngo_tracker(rng, scale, fonts):
    """A climate NGO's campaign tracker: columns of actions with their owners, and the open card where the
    campaigner who wants the visual is the card's requester; the coordinator and watchers sit in its sidebar."""
    k = content49(rng, CLIMATE49)
    bg, panel, fg, grey = theme49(rng, 0.35)
    c = Canvas(1300, 800, scale, bg, fonts)
    d = k["decoys"]
    green = (40, 140, 90)
    c.rect(0, 0, c.w, 52, green)
    c.text(24, 14, pick(rng, k, ["气候行动 · 2027 春季倡议"], ["Climate Action · Spring 2027 Push"]), 17, (255, 255, 255), "chrome",
           bold=True)
    cols = ui(rng, k, [["构思", "进行中", "待审核"]], [["Ideas", "Doing", "Review"]])
    for i, col in enumerate(cols):
        x = 24 + i * 200
        c.text(x, 70, "%s  %d" % (col, rng.randrange(2, 9)), 13, grey, "chrome", bold=True)
        for j in range(3):
            c.rect(x, 100 + j * 90, 184, 78, panel, radius=6)
            c.text(x + 10, 110 + j * 90, fit(c, pick(rng, k, ["联署信", "市长会面", "校园宣讲", "媒体通稿"],
                                                     ["Open letter", "Mayor meeting", "Campus talks", "Media kit"]), 13, 160),
                   13, fg, "meta")
            c.text(x + 10, 150 + j * 90, fit(c, d[(i + j) % 6], 11, 160), 11, grey, "meta")
    x = 640
    c.rect(x, 70, c.w - x - 24, 710, panel, radius=8)
    c.text(x + 24, 90, fit(c, k["deliverable"], 20, 560), 20, fg, "chrome", bold=True)
    chip(c, x + 24, 126, ui(rng, k, ["设计需求"], ["Design ask"]), 12, (255, 255, 255), green, "chrome")
    y = lines_at(c, x + 24, 170, request_text2(rng, k, joined=rng.random() < 0.5), 15, fg, "body", 380, 1.6) + 20
    lines_at(c, x + 24, y, pick(rng, k, ["数据用IPCC最新那版，别用去年的。"], ["Use the latest IPCC figures, not last year's."]), 13,
             grey, "meta", 380)
    sx = c.w - 250
    rows = [(ui(rng, k, ["发起人"], ["Requested by"]), k["asker"], "sender"), (ui(rng, k, ["统筹"], ["Coordinator"]), d[2], "meta"),
            (ui(rng, k, ["尺寸"], ["Size"]), k["size_text"] or "—", "body" if k["size_text"] else "meta"),
            (ui(rng, k, ["截止"], ["Due"]), due(k) or "—", "body" if due(k) else "meta")]
    for i, (label, value, role) in enumerate(rows):
        c.text(sx, 170 + i * 56, label, 11, grey, "chrome")
        c.text(sx, 188 + i * 56, fit(c, value, 13, 210), 13, fg, role)
    c.text(sx, 410, ui(rng, k, ["关注者"], ["Watchers"]), 11, grey, "chrome")
    for i, who in enumerate(d[3:5]):
        c.text(sx, 430 + i * 22, who, 12, fg, "meta")
    c.rect(x + 24, 600, c.w - x - 72, 1, mix(panel, fg, 0.15))
    c.text(x + 24, 616, "%s · %s" % (d[2], pick(rng, k, ACKS49, EN_ACKS49)), 13, grey, "meta")
    return c, k["truth"]


def bw_press_visual(rng, scale, fonts):
    """A research institute's intranet form for a press visual: the comms officer's details in the form, the
    principal investigator named as the study's lead, and a reviewer's note under it."""
    k = content49(rng, PRESS49)
    bg, panel, fg, grey = theme49(rng, 0.15)
    c = Canvas(1000, 860, scale, bg, fonts)
    d = k["decoys"]
    navy = (26, 52, 96)
    c.rect(0, 0, c.w, 64, navy)
    c.text(30, 20, pick(rng, k, ["海岸带生态研究所 · 传播中心"], ["Institute for Coastal Ecology · Communications"]), 17,
           (255, 255, 255), "chrome", bold=True)
    c.rect(40, 90, c.w - 80, 740, panel, radius=4)
    c.text(64, 110, ui(rng, k, ["新闻配图申请"], ["Press visual request"]), 21, fg, "chrome", bold=True)
    rows = [(ui(rng, k, ["申请人"], ["Requester"]), k["asker"], "sender"),
            (ui(rng, k, ["课题负责人"], ["Principal investigator"]), d[0], "meta"),
            (ui(rng, k, ["论文题目"], ["Paper"]), pick(rng, k, ["红树林碳汇的季节变化"], ["Seasonal carbon uptake in mangroves"]), "meta"),
            (ui(rng, k, ["期刊"], ["Journal"]), pick(rng, k, ["《海洋生态学报》"], ["Estuarine Letters"]), "meta"),
            (ui(rng, k, ["成品尺寸"], ["Output size"]), k["size_text"] or "", "body"),
            (ui(rng, k, ["发布日期"], ["Embargo lifts"]), due(k) or "", "body")]
    y = 160
    for label, value, role in rows:
        c.text(64, y, label, 13, grey, "chrome")
        c.rect(64, y + 20, c.w - 128, 36, mix(panel, fg, 0.03), outline=mix(panel, fg, 0.15))
        if value:
            c.text(76, y + 28, fit(c, value, 14, c.w - 160), 14, fg, role)
        y += 70
    c.text(64, y, ui(rng, k, ["需求描述"], ["Brief"]), 13, grey, "chrome")
    c.rect(64, y + 20, c.w - 128, 120, mix(panel, fg, 0.03), outline=mix(panel, fg, 0.15))
    lines_at(c, 76, y + 30, request_text2(rng, k, joined=True), 14, fg, "body", c.w - 160, 1.6)
    y += 160
    c.text(64, y, ui(rng, k, ["审核意见（{a}）：{t}"], ["Reviewer ({a}): {t}"]).format(a=d[1], t=pick(rng, k, ["数据需课题组确认"],
                                                                                               ["figures to be checked by the lab"])),
           13, grey, "meta")
    chip(c, c.w - 200, c.h - 70, ui(rng, k, ["提交"], ["Submit"]), 14, (255, 255, 255), navy, "chrome")
    return c, k["truth"]


def bw_trail_order(rng, scale, fonts):
    """A national park's sign order in its procurement system: a table of sign lines with quantities, the ranger
    who ordered them in the order's head, the approver and the fabricator's contact; the ask sits in remarks."""
    k = content49(rng, TRAIL49)
    bg, panel, fg, grey = theme49(rng, 0.2)
    c = Canvas(1280, 720, scale, bg, fonts)
    d = k["decoys"]
    brown = (110, 80, 50)
    c.rect(0, 0, c.w, 54, brown)
    c.text(24, 16, pick(rng, k, ["云岭国家公园 · 物资采购"], ["Cloudridge National Park · Procurement"]), 17, (255, 255, 255), "chrome",
           bold=True)
    c.text(24, 74, ui(rng, k, ["订单 TS-%05d"], ["Order TS-%05d"]) % rng.randrange(99999), 19, fg, "chrome", bold=True)
    head = [(ui(rng, k, ["下单人"], ["Ordered by"]), k["asker"], "sender"), (ui(rng, k, ["审批"], ["Approver"]), d[0], "meta"),
            (ui(rng, k, ["制作方联系人"], ["Fabricator contact"]), d[1], "meta"),
            (ui(rng, k, ["保护站"], ["Station"]), pick(rng, k, ["东坡保护站"], ["East Slope Station"]), "meta")]
    for i, (label, value, role) in enumerate(head):
        field(c, 24 + (i % 2) * 560, 116 + (i // 2) * 32, label, value, 14, fg, grey, role, 130)
    heads = ui(rng, k, [["品名", "材质", "数量", "位置"]], [["Item", "Material", "Qty", "Location"]])
    xs = [24, 420, 660, 780]
    c.rect(24, 190, c.w - 48, 34, mix(panel, brown, 0.12))
    for x, h in zip(xs, heads):
        c.text(x + 10, 198, h, 13, fg, "chrome", bold=True)
    items = pick(rng, k, [["里程桩", "防火警示牌", "禁止投喂牌"]], [["Distance post", "Fire danger sign", "Do not feed sign"]])
    items.insert(rng.randrange(4), k["deliverable"])
    for i, item in enumerate(items):
        y = 224 + i * 40
        c.rect(24, y, c.w - 48, 40, panel if i % 2 else mix(panel, fg, 0.03))
        c.text(34, y + 11, fit(c, item, 13, 380), 13, fg, "meta")
        c.text(430, y + 11, pick(rng, k, ["防腐木", "铝板", "搪瓷"], ["Treated timber", "Aluminium", "Enamel"]), 13, fg, "meta")
        c.text(670, y + 11, str(rng.randrange(1, 30)), 13, fg, "meta")
        c.text(790, y + 11, pick(rng, k, ["3号步道", "瀑布观景台", "游客中心"], ["Trail 3", "Falls lookout", "Visitor centre"]), 13, fg,
               "meta")
    y = 224 + len(items) * 40 + 30
    c.text(24, y, ui(rng, k, ["备注"], ["Remarks"]), 14, grey, "chrome", bold=True)
    y = lines_at(c, 24, y + 28, request_text2(rng, k, joined=rng.random() < 0.6), 15, fg, "body", c.w - 100, 1.6) + 14
    lines_at(c, 24, y, pick(rng, k, ["图文需与林草局标准一致。"], ["Artwork must follow the parks authority's standard."]), 13, grey,
             "meta", c.w - 100)
    return c, k["truth"]


def bw_recycle_notice(rng, scale, fonts):
    """A recycling station's printed notice taped to its wall and photographed: the station's hours and rules, and a
    handwritten-style note at the bottom where the station keeper asks the residents' committee for new signs."""
    k = content49(rng, RECYCLE49)
    c = Canvas(860, 900, scale, (246, 244, 236), fonts)
    d = k["decoys"]
    fg, grey, ink = (30, 30, 30), (100, 100, 100), rng.choice([(20, 40, 130), (30, 30, 30)])
    title = ui(rng, k, ["再生资源回收站 告示"], ["Recycling Station Notice"])
    c.text(c.w / 2 - c.width(title, 26, True) / 2, 50, title, 26, fg, "chrome", bold=True)
    rules = pick(rng, k, [["开放时间：每天 7:00–19:00", "纸类、塑料、金属分开投放", "大件家具请预约", "值班电话 0571-8%07d"]],
                 [["Open daily 7:00–19:00", "Keep paper, plastic and metal apart", "Book ahead for furniture",
                   "Duty phone 0571-8%07d"]])
    y = 120
    for r in rules:
        c.text(70, y, "· " + (r % rng.randrange(10 ** 7) if "%" in r else r), 18, fg, "meta")
        y += 44
    c.text(70, y + 10, ui(rng, k, ["小区物业：{a}   街道环卫所：{b}"], ["Estate office: {a}   Sanitation: {b}"]).format(a=d[0], b=d[1]),
           15, grey, "meta")
    y += 70
    c.rect(60, y, c.w - 120, 1, grey)
    y = lines_at(c, 70, y + 24, ui(rng, k, ["致居委会{a}："], ["To {a} at the residents' committee:"]).format(a=d[2]), 18, ink, "meta",
                 c.w - 140) + 8
    y = lines_at(c, 70, y, request_text2(rng, k, joined=rng.random() < 0.5), 20, ink, "body", c.w - 140, 1.6) + 12
    lines_at(c, 70, y, pick(rng, k, ["旧牌子被雨淋坏了。"], ["The old ones got ruined by rain."]), 18, ink, "meta", c.w - 140)
    c.text(c.w - 300, c.h - 120, ui(rng, k, ["站长 {a}"], ["Station keeper {a}"]).format(a=k["asker"]), 20, ink, "sender")
    c.text(c.w - 300, c.h - 84, ui(rng, k, ["12月%d日"], ["%d Dec"]) % rng.randrange(1, 17), 16, ink, "time")
    photographed(c, rng)
    return c, k["truth"]


def bw_sensor_dash(rng, scale, fonts):
    """An environmental monitoring dashboard: station tiles with readings and an alert list, and the notes panel
    where the analyst who wants the graphic left a note; the on-duty engineer and the last editor are shown too."""
    k = content49(rng, SENSOR49)
    bg, panel, fg, grey = theme49(rng, 0.6)
    c = Canvas(1360, 780, scale, bg, fonts)
    d = k["decoys"]
    teal = (30, 150, 150)
    c.rect(0, 0, c.w, 50, panel)
    c.text(24, 14, pick(rng, k, ["流域水环境监测平台"], ["Watershed Monitoring Console"]), 17, fg, "chrome", bold=True)
    c.text_right(c.w - 24, 18, ui(rng, k, ["值班：{a}"], ["On duty: {a}"]).format(a=d[0]), 13, grey, "meta")
    names = pick(rng, k, [["上游断面", "水厂取水口", "入海口", "支流汇合"]], [["Upstream", "Intake", "Estuary", "Confluence"]])
    for i, n in enumerate(names):
        x, y = 24 + (i % 2) * 390, 70 + (i // 2) * 170
        c.rect(x, y, 370, 150, panel, radius=8)
        c.text(x + 16, y + 14, n, 14, grey, "chrome")
        c.text(x + 16, y + 46, "pH %.1f" % rng.uniform(6.5, 8.5), 28, fg, "meta", bold=True)
        c.text(x + 16, y + 100, "DO %.1f mg/L  ·  %d NTU" % (rng.uniform(4, 9), rng.randrange(2, 40)), 13, teal, "meta")
    c.rect(24, 420, 760, 340, panel, radius=8)
    c.text(40, 436, ui(rng, k, ["告警"], ["Alerts"]), 15, fg, "chrome", bold=True)
    for i in range(4):
        c.text(40, 476 + i * 34, "12-%02d %02d:%02d  %s" % (rng.randrange(1, 17), rng.randrange(24), rng.randrange(60),
                                                          pick(rng, k, ["浊度超限", "通信中断", "电量低"],
                                                               ["Turbidity high", "Link lost", "Battery low"])), 13, grey, "meta")
    x = 810
    c.rect(x, 70, c.w - x - 24, 690, panel, radius=8)
    c.text(x + 20, 88, ui(rng, k, ["备注"], ["Notes"]), 15, fg, "chrome", bold=True)
    c.text(x + 20, 128, k["asker"], 13, teal, "sender", bold=True)
    c.text_right(c.w - 44, 128, ui(rng, k, ["%d分钟前"], ["%d min ago"]) % rng.randrange(2, 59), 11, grey, "time")
    y = lines_at(c, x + 20, 154, request_text2(rng, k, joined=rng.random() < 0.5), 14, fg, "body", c.w - x - 70, 1.6) + 24
    c.text(x + 20, y, d[1], 13, teal, "meta", bold=True)
    lines_at(c, x + 20, y + 26, pick(rng, k, CHATTER49[2:4], EN_CHATTER49[2:]), 14, fg, "meta", c.w - x - 70)
    c.text(x + 20, c.h - 50, ui(rng, k, ["最后编辑：{a}"], ["Last edited by {a}"]).format(a=d[1]), 11, grey, "meta")
    return c, k["truth"]


def bw_zoo_thread(rng, scale, fonts):
    """A zoo's team workspace thread about an exhibit sign: a keeper's photo post, the curator's reply asking the
    graphics team for the sign, and later replies; the channel list sits on the left."""
    k = content49(rng, ZOO49)
    bg, panel, fg, grey = theme49(rng, 0.3)
    c = Canvas(1200, 800, scale, bg, fonts)
    d = k["decoys"]
    side = (52, 38, 60) if rng.random() < 0.5 else (30, 60, 48)
    c.rect(0, 0, 230, c.h, side)
    c.text(20, 20, pick(rng, k, ["城市动物园"], ["City Zoo Team"]), 17, (255, 255, 255), "chrome", bold=True)
    for i, ch in enumerate(ui(rng, k, [["# 饲养组", "# 展区导视", "# 科普", "# 兽医"]], [["# keepers", "# exhibit-signs",
                                                                                "# education", "# vet"]])):
        c.text(20, 70 + i * 32, ch, 14, (255, 255, 255) if i == 1 else (190, 180, 200), "chrome", bold=i == 1)
    c.rect(230, 0, c.w - 230, 54, panel)
    c.text(254, 16, ui(rng, k, ["# 展区导视"], ["# exhibit-signs"]), 17, fg, "chrome", bold=True)
    posts = [(d[0], pick(rng, k, ["旧牌子褪色得厉害，拍了张照片", "游客一直问这是什么动物"],
                         ["Old sign has faded badly, photo attached", "Visitors keep asking what this animal is"]), "meta"),
             (k["asker"], request_text2(rng, k, joined=rng.random() < 0.5), "body"),
             (d[1], pick(rng, k, ACKS49, EN_ACKS49), "meta")]
    if rng.random() < 0.5:
        posts.append((d[2], pick(rng, k, ["@{a} 学名记得用斜体"], ["@{a} italics for the Latin name please"]).format(a=k["asker"]),
                      "meta"))
    y = 80
    for i, (who, text, role) in enumerate(posts):
        dot(c, 254, y, 38, rng, who)
        c.text(304, y, who, 14, fg, "sender" if role == "body" else "meta", bold=True)
        c.text(304 + c.width(who, 14, True) + 12, y + 2, "%d:%02d" % (rng.randrange(8, 18), rng.randrange(60)), 11, grey, "time")
        y = lines_at(c, 304, y + 24, text, 14, fg, role, c.w - 360, 1.5) + 10
        if i == 0:
            c.rect(304, y, 220, 130, (150, 120, 80), radius=6)
            c.text(316, y + 100, "IMG_%04d.jpg" % rng.randrange(9999), 11, (240, 230, 210), "meta")
            y += 140
        y += 12
    c.rect(254, c.h - 64, c.w - 278, 44, panel, radius=6, outline=mix(panel, fg, 0.2))
    c.text(270, c.h - 52, ui(rng, k, ["发消息到 #展区导视"], ["Message #exhibit-signs"]), 13, grey, "chrome")
    return c, k["truth"]


def bw_beach_group(rng, scale, fonts):
    """A beach cleanup volunteer group on a phone: a pinned sign-up note from the organiser, volunteers chatting, and
    one of the leads asking the designer volunteer for the poster; sometimes a photo of the phone's screen."""
    k = content49(rng, BEACH49)
    bg, panel, fg, grey = theme49(rng, 0.3)
    c = Canvas(440, 900, scale, bg, fonts)
    d = k["decoys"]
    c.text(20, 12, "%d:%02d" % (rng.randrange(6, 22), rng.randrange(60)), 13, fg, "chrome", bold=True)
    c.rect(0, 40, c.w, 50, panel)
    c.text(16, 54, "‹ " + ui(rng, k, ["蓝色海岸净滩志愿者(%d)"], ["Blue Coast Cleanup (%d)"]) % rng.randrange(40, 400), 15, fg,
           "chrome", bold=True)
    c.rect(10, 100, c.w - 20, 70, mix(panel, (60, 140, 220), 0.12), radius=6)
    c.text(22, 110, ui(rng, k, ["群公告 · {a}"], ["Pinned · {a}"]).format(a=d[0]), 12, grey, "meta")
    lines_at(c, 22, 132, pick(rng, k, ["周六早上7点在灯塔下集合，自带手套"], ["Sat 7am at the lighthouse, bring gloves"]), 13, fg,
             "meta", c.w - 50)
    other, mine = mix(panel, fg, 0.06), (149, 236, 105)
    y = 190
    say = [(d[1], pick(rng, k, [CHATTER49[1], CHATTER49[4]], EN_CHATTER49[1:2]), "meta"),
           (d[2], pick(rng, k, ["上次捡了42公斤塑料瓶", "我带两个麻袋"], ["We picked up 42 kg last time", "I'll bring two sacks"]), "meta"),
           (k["asker"], "@%s %s" % (d[3], request_text2(rng, k, joined=rng.random() < 0.6)), "body")]
    for who, text, role in say:
        dot(c, 12, y, 34, rng, who)
        c.text(54, y, who, 11, grey, "sender" if role == "body" else "meta")
        y = bubble(c, 54, y + 16, text, 14, 300, fg, other, role) + 14
    if rng.random() < 0.7:
        bubble(c, 0, y, pick(rng, k, ACKS49, EN_ACKS49), 14, 280, (20, 20, 20), mine, "meta", right=c.w - 12)
    c.rect(0, c.h - 56, c.w, 56, panel)
    if rng.random() < 0.3:
        monitor_photo(c, rng)
    return c, k["truth"]


LOOKS49 = {name[3:]: f for name, f in globals().items() if name.startswith("bw_")}


if __name__ == "__main__":
    novel.main_of(LOOKS49, "novel49.")
