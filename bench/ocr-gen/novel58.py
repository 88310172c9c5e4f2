#!/usr/bin/python3 -B
"""A fifty-eighth group of screens, all from factories and trade fairs (a
line-side shift board whose notes column carries the safety officer's ask, an
exhibitor service centre's graphics order, a product manager's mail about a
datasheet with the old one previewed, a distributor's one-to-one chat with a
forwarded chat record, a factory's approval sheet printed and photographed, a
packaging line's label change work order on a tablet, a sales rep's visit log
in a mobile CRM, a team thread on a hall's floor plan), with names,
deliverables, asks, sizes, deadlines, labels and chatter of their own.

These looks and this vocabulary train no model but the requester's and the size and
deadline one, and those only up to its last trained group
(gen.novel_trainable); a later group's score is a check of how far the engine
reads screens it was not fitted to.

  /usr/bin/python3 -B novel58.py --out DIR [--seed novel58] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel58.<look>", held out), so score.py reads the set
unchanged.
"""

import gen
import novel
from draw import Canvas
from novel import bubble, chip, dot, due, lines_at, mix, pick, request_text2
from novel5 import fit, ui
from novel16 import field, photographed
from novel19 import monitor_photo, said

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

COMMON58 = "杨黄赵吴周徐孙朱郭林郑梁宋唐韩曹"
RARE58 = "冼岑"
GIVEN58 = ["炳坤", "维汉", "绍华", "正阳", "立峰", "世杰", "润生", "晋生", "恒远", "广才", "汉卿", "昌盛", "景山", "庆云", "仁杰",
           "爱玲", "婉婷", "可欣", "诗涵", "楚瑜", "博文", "睿哲", "泽楷", "炯", "倩", "莹", "崇德", "向东", "慧珍", "晓琳", "丽霞",
           "海萍", "春花", "美琪", "诗雨", "若兰", "沛珊", "倩如", "静雯"]
EN_FIRST58 = ["Bethan", "Iona", "Keira", "Huw", "Seren", "Tomos", "Glyn", "Carwyn", "Delyth", "Vikram", "Samir", "Yasmin",
              "Tunde", "Aiko", "Haruto", "Sunita", "Linh"]
EN_LAST58 = ["Cardew", "Grierson", "Haddow", "Lamont", "Macrae", "Nisbet", "Rintoul", "Urwin", "Veitch", "Baird", "Calder",
             "Dewar", "Erskine", "Fordyce", "Guthrie", "Henshall", "Marwick", "Naughton", "Orrell", "Sheridan"]
PINYIN58 = ["Yang Bingkun", "Zheng Weihan", "Tang Jinsheng", "Liang Wanting", "Guo Shijie", "Han Kexin"]

# what each look's asker is most likely to want
SAFETY58 = ([("车间安全看板", "安全看板"), ("劳保穿戴示意图", "劳保"), ("班前会讲解牌", "讲解牌"), ("6S区域标识", "6S")],
            [("shop-floor safety board", "safety board"), ("PPE wall chart", "PPE"), ("machine guard notice", "guard notice")])
BOOTH58 = ([("展位门楣", "门楣"), ("展位形象柱", "形象柱"), ("桁架喷绘", "桁架")],
           [("stand header panel", "header panel"), ("column wrap", "column wrap"), ("truss banner", "truss banner")])
DATASHEET58 = ([("产品规格书", "规格书"), ("选型手册", "选型手册"), ("技术白皮书", "白皮书")],
               [("product datasheet", "datasheet"), ("selection guide", "selection guide"),
                ("application note layout", "application note")])
DEALER58 = ([("货架插卡", "插卡"), ("经销商授权牌", "授权牌"), ("新品推介折页", "推介折页")],
            [("authorised dealer plaque", "dealer plaque"), ("counter stand card", "counter stand"), ("new-model flyer", "new-model")])
PLANT58 = ([("访客须知牌", "访客须知"), ("客户参观路线图", "参观路线"), ("厂区荣誉墙", "荣誉墙")],
           [("visitor rules board", "visitor rules"), ("customer tour route map", "tour route"), ("plant honour wall", "honour wall")])
LABEL58 = ([("合格证标签", "合格证"), ("装箱单模板", "装箱单"), ("物料卡", "物料卡")],
           [("inspection pass label", "pass label"), ("packing list template", "packing list"),
            ("inner carton sticker", "inner carton")])
CATALOGUE58 = ([("样本册", "样本册"), ("产品目录册", "目录册"), ("新品推介折页", "推介折页")],
               [("range catalogue", "range catalogue"), ("line card", "line card"), ("new-model flyer", "new-model")])
HALL58 = ([("展区指引牌", "展区指引"), ("展馆平面图海报", "平面图"), ("参展商名录牌", "名录牌")],
          [("hall directory board", "hall directory"), ("aisle hanging signs", "hanging signs"),
           ("visitor floor plan", "visitor floor plan")])

ASKS58 = ["{d}这块想请设计部支援", "{d}麻烦给排一下", "{d}得重新设计一版", "急需一个{d}，辛苦安排一下", "能否帮忙改一下{d}"]
EN_ASKS58 = ["Can we get the {d} redone?", "Could the studio help out with a {d}?", "Any chance of a fresh {d}?",
             "We're after artwork for a {d}", "Hoping you can turn around a {d}"]
SIZES58 = [("1200×800mm", "1200mm×800mm"), ("4米宽×2.5米高", "4m×2.5m"), ("3米×0.3米", "3m×0.3m"), ("80×120厘米", "80cm×120cm"),
           ("A2 竖放", "A2")]
EN_SIZES58 = [("1200 x 800 mm", "1200mm×800mm"), ("4 m across, 2.5 m tall", "4m×2.5m"), ("3 m x 0.3 m", "3m×0.3m"),
              ("80 x 120 cm", "80cm×120cm"), ("A2 sheet", "A2")]
# what printed matter and shop cards measure
PRINT58 = ([("A5 三折页", "A5"), ("285×210毫米", "285mm×210mm"), ("A4 正反面", "A4")],
           [("A5 tri-fold", "A5"), ("A4, both sides", "A4"), ("285 by 210 mm", "285mm×210mm")])
SHOP58 = ([("300×400毫米", "300mm×400mm"), ("60×40厘米", "60cm×40cm"), ("A5 三折页", "A5")],
          [("60 x 40 cm", "60cm×40cm"), ("A5 tri-fold", "A5"), ("300 by 400 mm", "300mm×400mm")])
# what labels and small print measure
SMALL58 = ([("60×40毫米", "60mm×40mm"), ("100×150mm", "100mm×150mm"), ("50×30mm", "50mm×30mm"), ("A4 横排", "A4")],
           [("60 x 40mm", "60mm×40mm"), ("100 x 150 mm", "100mm×150mm"), ("50x30 mm", "50mm×30mm")])
# what a stand's graphics measure
STAND58 = ([("3米×0.3米", "3m×0.3m"), ("宽2.97米 高2.4米", "2.97m×2.4m"), ("0.5×2.5米", "0.5m×2.5m"), ("6×1米", "6m×1m")],
           [("3 m x 0.3 m", "3m×0.3m"), ("2.97m wide, 2.4m high", "2.97m×2.4m"), ("6 x 1 m", "6m×1m")])
SIZE_FORMS58 = ["成品尺寸为{s}", "{s}这个尺寸", "尺寸要求{s}", "尺寸定成{s}"]
EN_SIZE_FORMS58 = ["{s} when trimmed", "built to {s}", "to a finished {s}", "finished dimensions of {s}"]
DEADLINES58 = [("开展前五天", "开展前五天"), ("周四下午三点前", "周四下午三点"), ("12月19号前", "12月19号"), ("下下周二", "下下周二"),
               ("月底盘点前", "月底盘点"), ("这周日晚上前", "这周日晚上"), ("1月7号之前", "1月7号")]
EN_DEADLINES58 = [("by Monday 10:30", "Monday 10:30"), ("before the show opens", "the show opens"), ("by the 21st of December", "21st of December"),
                  ("by lunch on Thursday", "lunch on Thursday"), ("inside six business days", "six business days")]
DEADLINE_FORMS58 = ["{t}要到现场", "{t}得定下稿子", "请{t}给到", "{t}必须出来"]
EN_DEADLINE_FORMS58 = ["files wanted {t}", "{t}, if that's doable", "we'd want files {t}", "has to go to print {t}"]
CHATTER58 = ["二号线下午换模，停机两小时", "园区南门在修路，走北门", "明早八点全员安全早会", "质检月报已发邮箱", "叉车充电区挪到B栋了"]
EN_CHATTER58 = ["Line 2 down for changeover till 3", "South gate closed for roadworks", "Toolbox talk 8am sharp",
                "Hi-vis vests are in the store room"]
ACKS58 = ["行，我先出个草图", "收到，文件发我邮箱", "好的，明早给初稿", "没问题，把现场照片发我"]
EN_ACKS58 = ["Sure, send me the site photos", "Will have a draft by morning", "Got it, email me the files",
             "Okay, roughing it out now"]


def person58(rng, english=False):
    r = rng.random()
    if english and r < 0.75 or not english and r < 0.07:
        first = rng.choice(EN_FIRST58)
        return first + (" " + rng.choice(EN_LAST58) if rng.random() < 0.6 else "")
    if r < 0.18:  # pinyin, or an English first name with a Chinese surname
        return rng.choice(PINYIN58) if rng.random() < 0.5 else rng.choice(EN_FIRST58) + " " + rng.choice(COMMON58)
    surname = rng.choice(RARE58) if rng.random() < 0.02 else rng.choice(COMMON58)
    return surname + rng.choice(GIVEN58)


def mend58(form, deadline_text):
    """"请…前给到" and "…前必须出来" say "before" twice; a date said with "前" takes a plain due phrase."""
    if form in ("{t}必须出来", "请{t}给到") and deadline_text.endswith("前"):
        return "{t}得定下稿子"
    return form


WORDS58 = dict(person=person58, asks=(ASKS58, EN_ASKS58), sizes=(SIZES58, EN_SIZES58), deadlines=(DEADLINES58, EN_DEADLINES58),
               size_forms=(SIZE_FORMS58, EN_SIZE_FORMS58), deadline_forms=(DEADLINE_FORMS58, EN_DEADLINE_FORMS58), mend=mend58)


def content58(rng, deliverables, sizes=None, no_size=0.12, no_deadline=0.1):
    """content() in this group's words with a look's own deliverables (and sizes); about one Chinese screen in six
    is mixed."""
    k = novel.content_in(rng, dict(WORDS58, deliverables=deliverables, sizes=sizes or WORDS58["sizes"]), no_size, no_deadline)
    novel.mix_ui(rng, k, EN_FIRST58, EN_LAST58, (1, 3))
    return k


theme58 = novel.theme_of(((22, 24, 28), (34, 37, 43), (228, 230, 234), (146, 150, 158)),
                         ((241, 243, 246), (255, 255, 255), (30, 33, 38), (114, 119, 128)))


def when58(rng, k):
    return ui(rng, k, ["刚刚", "6分钟前", "10:47", "昨天 19:05"], ["just now", "6 min ago", "10:47 AM", "Yesterday 7:05 PM"])


def comma(k):
    return "、" if not k["ui_en"] else ", "


# ---------------------------------------------------------------- looks

def cf_shift_screen(rng, scale, fonts):
    """A line-side TV's shift board: days without a lost-time injury, the shift's output tiles, who is on shift
    (lead, safety officer, inspector), and a notes column of "name: text" lines where the asker wants a new board;
    now and then photographed off the screen."""
    k = content58(rng, SAFETY58)
    c = Canvas(1280, 720, scale, (14, 18, 26), fonts)
    fg, grey, green, amber = (232, 236, 242), (140, 150, 166), (70, 200, 120), (240, 180, 50)
    d = k["decoys"]
    c.rect(0, 0, c.w, 60, (24, 60, 120))
    c.text(24, 16, ui(rng, k, ["总装二车间 · 班组看板"], ["Assembly Hall 2 · Shift Board"]), 22, (255, 255, 255), "chrome", bold=True)
    c.text_right(c.w - 24, 20, ui(rng, k, ["白班  2026-12-%02d  %02d:%02d"], ["Day shift  %02d Dec 2026  %02d:%02d"])
                 % (rng.randrange(1, 17), rng.randrange(8, 17), rng.randrange(60)), 16, (210, 225, 245), "time")
    c.rect(24, 80, 380, 200, (26, 34, 46), radius=8)
    c.text(44, 96, ui(rng, k, ["安全生产天数"], ["Days without lost-time injury"]), 16, grey, "chrome")
    c.text(44, 130, "%d" % rng.randrange(60, 900), 80, green, "meta", bold=True)
    tiles = [(ui(rng, k, ["计划 / 实际"], ["Plan / Actual"]), "%d / %d" % (rng.randrange(400, 600), rng.randrange(300, 600))),
             ("OEE", "%d.%d%%" % (rng.randrange(70, 92), rng.randrange(10))),
             (ui(rng, k, ["不良率"], ["Scrap rate"]), "%d.%02d%%" % (rng.randrange(0, 2), rng.randrange(100)))]
    for i, (label, value) in enumerate(tiles):
        x = 424 + i * 284
        c.rect(x, 80, 268, 200, (26, 34, 46), radius=8)
        c.text(x + 18, 96, label, 15, grey, "chrome")
        c.text(x + 18, 150, value, 30, amber if i == 2 else fg, "meta", bold=True)
    c.rect(24, 300, 580, 400, (26, 34, 46), radius=8)
    c.text(44, 316, ui(rng, k, ["当班人员"], ["On shift"]), 17, fg, "chrome", bold=True)
    crew = [(ui(rng, k, ["班长"], ["Shift lead"]), d[0]), (ui(rng, k, ["安全员"], ["Safety rep"]), d[1]),
            (ui(rng, k, ["质检"], ["Inspector"]), d[2]), (ui(rng, k, ["物料员"], ["Materials"]), d[4])]
    for i, (role, who) in enumerate(crew):
        y = 360 + i * 64
        dot(c, 44, y, 40, rng, who)
        c.text(100, y, who, 17, fg, "meta", bold=True)
        c.text(100, y + 24, role, 13, grey, "chrome")
    c.text(44, 630, ui(rng, k, ["今日重点：叉车限速 5km/h，进入冲压区必须戴耳塞"], ["Today: forklifts 5 km/h, ear defenders in the press shop"]),
           14, amber, "meta")
    x, w = 624, c.w - 624 - 24
    c.rect(x, 300, w, 400, (26, 34, 46), radius=8)
    c.text(x + 20, 316, ui(rng, k, ["留言板"], ["Notes"]), 17, fg, "chrome", bold=True)
    notes = [(d[3], pick(rng, k, CHATTER58, EN_CHATTER58), "meta"), (k["asker"], request_text2(rng, k, joined=True), "body")]
    if rng.random() < 0.6:
        notes.append((d[5], pick(rng, k, ACKS58, EN_ACKS58), "meta"))
    y, hour = 356, rng.randrange(7, 13)
    for i, (who, text, role) in enumerate(notes):
        c.text(x + 20, y, "%02d:%02d" % (hour + i, rng.randrange(60)), 12, grey, "time")
        y = said(c, x + 70, y, who + ": ", text, 15, fg, (120, 190, 255), role, w - 100, 1.5) + 10
    if rng.random() < 0.45:
        monitor_photo(c, rng)
    return c, k["truth"]


def cf_exhibitor_kit(rng, scale, fonts):
    """A trade fair's exhibitor service centre: the stand's facts with the organiser's account manager, the stand
    staff's badges, and a graphics order whose contact asks for the stand's graphics in the notes box."""
    k = content58(rng, BOOTH58, STAND58)
    bg, panel, fg, grey = theme58(rng, 0.15)
    c = Canvas(1280, 820, scale, bg, fonts)
    accent = rng.choice([(0, 120, 140), (180, 60, 30), (60, 70, 170)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 60, accent)
    c.text(24, 18, pick(rng, k, ["2027 东方国际机床与自动化展 · 展商服务中心"], ["Automate Expo 2027 · Exhibitor Centre"]), 18,
           (255, 255, 255), "chrome", bold=True)
    c.text_right(c.w - 24, 22, ui(rng, k, ["退出登录"], ["Sign out"]), 13, (230, 240, 245), "chrome")
    c.rect(0, 60, 200, c.h - 60, panel)
    for i, m in enumerate(ui(rng, k, [["展商手册", "展位信息", "证件办理", "图文制作", "搭建报馆", "物流服务"]],
                             [["Manual", "My stand", "Badges", "Graphics", "Contractors", "Freight"]])):
        if i == 3:
            c.rect(10, 78 + i * 42, 180, 34, mix(panel, accent, 0.15), radius=4)
        c.text(26, 86 + i * 42, m, 14, accent if i == 3 else fg, "chrome", bold=i == 3)
    x = 224
    c.rect(x, 80, 640, 130, panel, radius=6)
    company = pick(rng, k, ["宁波恒钧液压科技有限公司", "苏州迈拓精密传动有限公司"], ["Calder Hydraulics Ltd", "Brightgear Motion GmbH"])
    c.text(x + 20, 96, company, 17, fg, "meta", bold=True)
    facts = [(ui(rng, k, ["展位号"], ["Stand"]), "%d.%d%s %s%d" % (rng.randrange(1, 9), rng.randrange(1, 3), ui(rng, k, ["馆"], [""]),
                                                             rng.choice("ABCDE"), rng.randrange(10, 80)), "meta"),
             (ui(rng, k, ["展位类型"], ["Type"]), ui(rng, k, ["标准展位 9㎡", "光地 36㎡"], ["Shell scheme 9 m²", "Space only 36 m²"]),
              "meta"),
             (ui(rng, k, ["客户经理"], ["Account manager"]), d[0], "meta"),
             (ui(rng, k, ["布展时间"], ["Build-up"]), ui(rng, k, ["3月2日–3月3日"], ["2–3 March"]), "time")]
    for i, (label, value, role) in enumerate(facts):
        field(c, x + 20 + (i % 2) * 310, 134 + (i // 2) * 30, label, value, 13, fg, grey, role, 100)
    c.rect(x, 226, 640, 574, panel, radius=6)
    c.text(x + 20, 244, ui(rng, k, ["图文制作订单"], ["Graphics order"]), 17, fg, "chrome", bold=True)
    chip(c, x + 520, 242, ui(rng, k, ["草稿"], ["Draft"]), 12, (255, 255, 255), (200, 130, 40), "chrome")
    rows = [(ui(rng, k, ["联系人"], ["Contact"]), k["asker"], "sender"),
            (ui(rng, k, ["手机"], ["Mobile"]), "13%d %04d %04d" % (rng.randrange(50, 99), rng.randrange(10 ** 4), rng.randrange(10 ** 4)),
             "meta"),
            (ui(rng, k, ["制作项目"], ["Item"]), k["deliverable"], "meta"),
            (ui(rng, k, ["画面尺寸"], ["Artwork size"]), k["size_text"] or "—", "body" if k["size_text"] else "meta"),
            (ui(rng, k, ["交稿时间"], ["Files due"]), due(k) or "—", "body" if due(k) else "meta")]
    for i, (label, value, role) in enumerate(rows):
        y = 290 + i * 44
        c.rect(x + 20, y - 8, 600, 36, None, outline=mix(panel, fg, 0.15))
        field(c, x + 32, y, label, value, 14, fg, grey, role, 130)
    c.text(x + 20, 516, ui(rng, k, ["需求说明"], ["Notes for the studio"]), 14, grey, "chrome")
    c.rect(x + 20, 542, 600, 150, mix(panel, fg, 0.03), outline=mix(panel, fg, 0.15))
    lines_at(c, x + 34, 556, request_text2(rng, k, joined=rng.random() < 0.5), 14, fg, "body", 570, 1.6)
    c.rect(x + 20, 720, 120, 40, accent, radius=4)
    c.text(x + 44, 730, ui(rng, k, ["提交订单"], ["Submit"]), 14, (255, 255, 255), "chrome", bold=True)
    sx = 884
    c.rect(sx, 80, c.w - sx - 24, 300, panel, radius=6)
    c.text(sx + 20, 96, ui(rng, k, ["参展证件 (3)"], ["Stand badges (3)"]), 15, fg, "chrome", bold=True)
    for i, who in enumerate(d[1:4]):
        dot(c, sx + 20, 136 + i * 70, 40, rng, who)
        c.text(sx + 74, 138 + i * 70, who, 14, fg, "meta")
        c.text(sx + 74, 160 + i * 70, ui(rng, k, ["已审核", "待审核"], ["Approved", "Pending"]), 12, grey, "chrome")
    c.rect(sx, 400, c.w - sx - 24, 200, panel, radius=6)
    c.text(sx + 20, 416, ui(rng, k, ["服务公告"], ["Notices"]), 15, fg, "chrome", bold=True)
    lines_at(c, sx + 20, 450, pick(rng, k, ["特装展位报馆截止 1月31日，逾期收取加急费。"],
                                   ["Space-only stand plans close 31 January; late plans carry a fee."]), 13, grey, "meta",
             c.w - sx - 64)
    return c, k["truth"]


def cf_datasheet_mail(rng, scale, fonts):
    """A mail client in three panes: folders, the message list with other senders, and the product manager's mail
    asking for the datasheet's new layout, the old PDF previewed with its drafter and checker in the title block."""
    k = content58(rng, DATASHEET58, PRINT58)
    bg, panel, fg, grey = theme58(rng, 0.3)
    c = Canvas(1320, 800, scale, bg, fonts)
    accent = (0, 110, 200)
    d = k["decoys"]
    c.rect(0, 0, 160, c.h, mix(panel, (0, 0, 0), 0.07))
    for i, f in enumerate(ui(rng, k, [["收件箱  12", "星标", "已发送", "草稿", "市场资料", "归档"]],
                             [["Inbox  12", "Starred", "Sent", "Drafts", "Collateral", "Archive"]])):
        c.text(20, 28 + i * 36, f, 13, fg, "chrome", bold=i == 0)
    lx, lw = 160, 340
    c.rect(lx, 0, lw, c.h, panel)
    c.rect(lx + lw, 0, 1, c.h, mix(panel, fg, 0.15))
    subject = pick(rng, k, ["{d}改版需求", "关于{d}重新排版"], ["{d}: new layout", "Re: {d} refresh"]).format(d=k["deliverable"])
    subject = subject[0].upper() + subject[1:]
    others = [(d[2], pick(rng, k, ["样机寄出，单号已发", "EMC 测试报告"], ["Sample unit shipped", "EMC test report"])),
              (d[4], pick(rng, k, ["下周客户来厂参观安排", "展会名额确认"], ["Customer visit next week", "Fair headcount"])),
              (d[5], pick(rng, k, CHATTER58, EN_CHATTER58))]
    sel = rng.randrange(3)
    others.insert(sel, (k["asker"], subject))
    for i, (who, subj) in enumerate(others):
        y = 20 + i * 76
        if i == sel:
            c.rect(lx, y - 10, lw, 72, mix(panel, accent, 0.12))
        c.text(lx + 18, y, who, 14, fg, "sender" if i == sel else "meta", bold=True)
        c.text_right(lx + lw - 14, y + 2, ui(rng, k, ["10:26", "昨天", "周一"], ["10:26", "Yesterday", "Mon"]), 11, grey, "time")
        c.text(lx + 18, y + 24, fit(c, subj, 13, lw - 36), 13, grey, "meta")
    x = lx + lw + 30
    w = c.w - x - 30
    c.text(x, 24, fit(c, subject, 20, w), 20, fg, "chrome", bold=True)
    dot(c, x, 66, 40, rng, k["asker"])
    c.text(x + 52, 66, k["asker"], 15, fg, "sender", bold=True)
    c.text(x + 52, 90, ui(rng, k, ["收件人：{a}   抄送：{b}"], ["To: {a}   Cc: {b}"]).format(a=d[0], b=d[1]), 12, grey, "meta")
    c.text_right(c.w - 30, 68, ui(rng, k, ["2026年12月%d日 09:14"], ["%d Dec 2026, 09:14"]) % rng.randrange(1, 17), 12, grey, "time")
    y = 140
    c.text(x, y, pick(rng, k, ["{n}，你好：", "{n}老师好，"], ["Hi {n},"]).format(n=d[0]), 15, fg, "meta")
    y = lines_at(c, x, y + 34, request_text2(rng, k, joined=rng.random() < 0.5), 15, fg, "body", w, 1.6) + 10
    y = lines_at(c, x, y, pick(rng, k, ["参数以附件为准，新增了 IP65 款，表格需要加两列。"],
                               ["Figures as in the attachment; the IP65 variant is new, so the table gains two columns."]),
                 15, fg, "meta", w, 1.6) + 20
    for i, line in enumerate([k["asker"], pick(rng, k, ["产品经理 · 伺服驱动事业部"], ["Product Manager, Motion Control"]),
                              ui(rng, k, ["分机 %d"], ["Ext. %d"]) % rng.randrange(3000, 8999)]):
        c.text(x, y + i * 24, line, 14, fg if i == 0 else grey, "sender" if i == 0 else "meta")
    y += 96
    c.rect(x, y, 300, 210, (250, 250, 250), outline=mix(panel, fg, 0.2))
    c.text(x + 14, y + 12, pick(rng, k, ["HX-S 系列伺服驱动器"], ["HX-S servo drive"]), 12, (30, 30, 30), "meta", bold=True)
    for j in range(7):
        c.rect(x + 14, y + 40 + j * 16, 272 - (j % 3) * 40, 6, (215, 218, 224))
    c.rect(x + 14, y + 160, 272, 1, (120, 120, 120))
    c.text(x + 14, y + 168, ui(rng, k, ["编制 {a}  审核 {b}"], ["Drawn {a}  Checked {b}"]).format(a=d[2], b=d[3]), 10,
           (70, 70, 70), "meta")
    c.text(x + 14, y + 186, "Rev C  ·  2024-06", 10, (70, 70, 70), "meta")
    c.text(x + 320, y + 10, pick(rng, k, ["规格书_RevC.pdf  ·  1.8 MB"], ["datasheet_revC.pdf  ·  1.8 MB"]), 12, grey, "meta")
    return c, k["truth"]


def cf_distributor_im(rng, scale, fonts):
    """A phone chat one to one with a distributor, the distributor named only in the title: a grumble about the
    last delivery, a forwarded chat record with two of the distributor's shop staff, then the ask; the brand's
    rep answers in green on the right."""
    k = content58(rng, DEALER58, SHOP58)
    bg, panel, fg, grey = theme58(rng, 0.3)
    c = Canvas(390, 844, scale, bg, fonts)
    d = k["decoys"]
    c.text(22, 14, "%d:%02d" % (rng.randrange(8, 21), rng.randrange(60)), 14, fg, "chrome", bold=True)
    c.text_right(c.w - 18, 14, "5G  %d%%" % rng.randrange(20, 99), 12, fg, "chrome")
    c.rect(0, 44, c.w, 60, panel)
    c.text(14, 60, "<", 20, fg, "chrome")
    c.text((c.w - c.width(k["asker"], 17, True)) / 2, 52, k["asker"], 17, fg, "sender", bold=True)
    where = pick(rng, k, ["华东区总经销 · 宁波", "西南代理 · 成都"], ["Distributor · North West", "Dealer · Glasgow"])
    c.text((c.w - c.width(where, 11)) / 2, 78, where, 11, grey, "meta")
    other, mine = mix(panel, fg, 0.02), (149, 236, 105)
    y = 120
    stamp = ui(rng, k, ["昨天 16:20"], ["Yesterday 4:20 PM"])
    c.text((c.w - c.width(stamp, 11)) / 2, y, stamp, 11, grey, "time")
    y += 28
    face, me = rng.choice(gen.AVATARS), rng.choice(gen.AVATARS)
    first, answer = rng.choice(pick(rng, k, [[("上批货到了，外箱压坏两件", "收到，我跟仓库反馈"), ("样品收到了，客户挺满意", "好的，辛苦")]],
                                         [[("Last delivery arrived, two cartons crushed", "Sorry about that, I'll tell the warehouse"),
                                           ("Samples came, the customer liked them", "Great news")]]))
    c.circle(12, y, 36, face)
    y = bubble(c, 56, y, first, 15, 250, fg, other, "meta") + 14
    c.circle(c.w - 48, y, 36, me)
    y = bubble(c, 0, y, answer, 15, 250, (20, 20, 20), mine, "meta", right=c.w - 56) + 14
    c.circle(12, y, 36, face)
    card = ui(rng, k, ["{a}和{b}的聊天记录"], ["Chat history: {a} and {b}"]).format(a=d[1], b=d[2])
    c.rect(56, y, 260, 118, other, radius=8)
    c.text(68, y + 10, fit(c, card, 14, 236), 14, fg, "meta", bold=True)
    quoted = [(d[1], pick(rng, k, ["老板，店里的旧牌子掉色了", "隔壁店都换新物料了"], ["Boss, the old sign is fading", "Next door has new POS"])),
              (d[2], pick(rng, k, ["让厂家出一套吧", "问问品牌方"], ["Ask the brand for a set", "Check with the factory"]))]
    for i, (who, text) in enumerate(quoted):
        c.text(68, y + 38 + i * 22, fit(c, "%s: %s" % (who, text), 12, 236), 12, grey, "meta")
    c.rect(68, y + 88, 236, 1, mix(other, fg, 0.15))
    c.text(68, y + 94, ui(rng, k, ["聊天记录"], ["Chat history"]), 10, grey, "chrome")
    y += 132
    c.circle(12, y, 36, face)
    y = bubble(c, 56, y, request_text2(rng, k, joined=rng.random() < 0.6), 15, 250, fg, other, "body") + 14
    if rng.random() < 0.6:
        c.circle(c.w - 48, y, 36, me)
        bubble(c, 0, y, pick(rng, k, ["好的，我转给市场部", "收到，我找设计排期"], ["Will pass it to marketing", "I'll get it to the studio"]),
               15, 250, (20, 20, 20), mine, "meta", right=c.w - 56)
    c.rect(0, c.h - 64, c.w, 64, panel)
    c.rect(50, c.h - 52, c.w - 120, 38, mix(panel, fg, 0.06), radius=6)
    c.text_right(c.w - 16, c.h - 44, "+", 20, fg, "chrome")
    return c, k["truth"]


def cf_oa_sheet(rng, scale, fonts):
    """A factory OA's approval sheet for visitor-area signs, printed and photographed on a desk: the applicant in
    the sheet's head, the reason in the body, the countersigning heads with their opinions, the printer's line at
    the foot and the approval stamp."""
    k = content58(rng, PLANT58)
    c = Canvas(900, 860, scale, (252, 251, 247), fonts)
    fg, grey, red = (30, 30, 30), (100, 100, 100), (205, 40, 40)
    d = k["decoys"]
    title = pick(rng, k, ["宣传物料制作审批表"], ["Signage & print approval sheet"])
    c.text((c.w - c.width(title, 24, True)) / 2, 48, title, 24, fg, "chrome", bold=True)
    c.text(60, 100, pick(rng, k, ["浙江恒钧机械股份有限公司"], ["Fordyce Precision Castings Ltd"]), 13, grey, "meta")
    c.text_right(c.w - 60, 100, ui(rng, k, ["单号：SP%d%04d"], ["Ref: SP%d%04d"]) % (2026, rng.randrange(10 ** 4)), 13, grey, "meta")
    rows = [((ui(rng, k, ["申请人"], ["Applicant"]), k["asker"], "sender"), (ui(rng, k, ["部门"], ["Dept."]),
                                                                         pick(rng, k, ["行政部", "总经办"], ["Admin", "MD's office"]), "meta")),
            ((ui(rng, k, ["物料名称"], ["Item"]), k["deliverable"], "meta"), (ui(rng, k, ["申请日期"], ["Date"]),
                                                                           "2026-12-%02d" % rng.randrange(1, 8), "time")),
            ((ui(rng, k, ["尺寸"], ["Size"]), k["size_text"] or "/", "body" if k["size_text"] else "meta"),
             (ui(rng, k, ["完成时间"], ["Needed by"]), due(k) or "/", "body" if due(k) else "meta"))]
    y = 130
    for pair in rows:
        for i, (label, value, role) in enumerate(pair):
            x = 60 + i * 390
            c.rect(x, y, 390, 50, None, outline=fg)
            c.rect(x, y, 110, 50, None, outline=fg)
            c.text(x + 12, y + 15, label, 15, fg, "chrome")
            c.text(x + 124, y + 15, fit(c, value, 15, 256), 15, fg, role)
        y += 50
    reason = request_text2(rng, k, joined=True)
    lines = novel.wrap(c, reason, 15, 640)
    h = max(110, 24 * len(lines) + 30)
    c.rect(60, y, 780, h, None, outline=fg)
    c.rect(60, y, 110, h, None, outline=fg)
    c.text(72, y + 15, ui(rng, k, ["申请事由"], ["Reason"]), 15, fg, "chrome")
    lines_at(c, 184, y + 15, reason, 15, fg, "body", 640, 1.6)
    y += h
    steps = [(ui(rng, k, ["部门意见"], ["Dept. head"]), d[0]), (ui(rng, k, ["品牌部意见"], ["Brand team"]), d[1]),
             (ui(rng, k, ["总经理意见"], ["MD"]), d[2])]
    day = rng.randrange(8, 14)
    for i, (label, who) in enumerate(steps):
        c.rect(60, y, 780, 80, None, outline=fg)
        c.rect(60, y, 110, 80, None, outline=fg)
        c.text(72, y + 15, label, 15, fg, "chrome")
        c.text(184, y + 15, pick(rng, k, ["同意。", "同意，注意控制费用。", "按厂区VI执行。"], ["Agreed.", "Agreed, keep to budget."]), 15,
               fg, "meta")
        c.text(470, y + 48, "%s  2026-12-%02d" % (who, day + i), 14, fg, "meta")
        y += 80
    c.text(60, y + 24, ui(rng, k, ["打印人：{a}    打印时间：2026-12-16 15:02"], ["Printed by {a}, 16 Dec 2026 15:02"]).format(a=d[3]),
           12, grey, "meta")
    cx, cy = 680, y - 150
    c.draw.ellipse([c.px(cx), c.px(cy), c.px(cx + 140), c.px(cy + 140)], outline=red, width=c.px(3))
    c.text(cx + 30, cy + 58, ui(rng, k, ["审批通过"], ["APPROVED"]), 18, red, "chrome", bold=True)
    if rng.random() < 0.75:
        photographed(c, rng)
    return c, k["truth"]


def cf_label_change(rng, scale, fonts):
    """A packaging line's change work order on a rugged tablet: the order's fields (line, SKU, the reporter, the
    artwork assignee, QA, watchers), the change described by its reporter, the current label drawn, and the
    order's history."""
    k = content58(rng, LABEL58, SMALL58)
    bg, panel, fg, grey = theme58(rng, 0.5)
    c = Canvas(1180, 820, scale, bg, fonts)
    accent = rng.choice([(240, 140, 0), (0, 150, 136), (90, 110, 230)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 56, panel)
    c.text(20, 16, ui(rng, k, ["包装三线 · 变更工单"], ["Pack Line 3 · Change orders"]), 18, fg, "chrome", bold=True)
    c.text_right(c.w - 20, 18, "%s  ·  %s" % (d[5], ui(rng, k, ["在线"], ["online"])), 13, grey, "meta")
    no = "LC-%05d" % rng.randrange(10 ** 5)
    c.text(24, 76, no, 22, fg, "meta", bold=True)
    chip(c, 40 + c.width(no, 22, True), 80, ui(rng, k, ["待设计"], ["Awaiting artwork"]), 13, (20, 20, 20), accent, "chrome")
    rows = [(ui(rng, k, ["产线"], ["Line"]), ui(rng, k, ["包装三线 / 贴标工位"], ["Pack 3 / labeller"]), "meta"),
            (ui(rng, k, ["物料号"], ["SKU"]), "%d-%04d" % (rng.randrange(100, 999), rng.randrange(10 ** 4)), "meta"),
            (ui(rng, k, ["提出人", "发起人"], ["Reporter", "Raised by"]), k["asker"], "sender"),
            (ui(rng, k, ["处理人"], ["Assignee"]), d[0], "meta"),
            (ui(rng, k, ["QA 审核"], ["QA sign-off"]), d[1], "meta"),
            (ui(rng, k, ["关注人"], ["Watchers"]), d[2] + comma(k) + d[3], "meta"),
            (ui(rng, k, ["优先级"], ["Priority"]), ui(rng, k, ["高"], ["High"]), "meta")]
    y = 130
    c.rect(20, 116, 400, 690, panel, radius=8)
    for label, value, role in rows:
        field(c, 40, y, label, fit(c, value, 14, 250), 14, fg, grey, role, 110)
        y += 44
    c.text(40, y + 16, ui(rng, k, ["当前标签"], ["Current label"]), 14, grey, "chrome")
    ly = y + 46
    c.rect(40, ly, 360, 200, (250, 250, 248), radius=4)
    c.text(56, ly + 14, pick(rng, k, ["电动扳手 ES-18"], ["Cordless driver CD-18"]), 15, (20, 20, 20), "meta", bold=True)
    for i in range(38):
        c.rect(56 + i * 7, ly + 120, 3 + (i * 7 % 3), 50, (20, 20, 20))
    c.text(56, ly + 44, pick(rng, k, ["检验员：QC07   批号 2612"], ["QC07  Lot 2612"]), 12, (60, 60, 60), "meta")
    x, w = 440, c.w - 460
    c.rect(x, 116, w, 330, panel, radius=8)
    c.text(x + 20, 132, ui(rng, k, ["变更说明"], ["Change description"]), 15, fg, "chrome", bold=True)
    yy = lines_at(c, x + 20, 168, request_text2(rng, k, joined=rng.random() < 0.5), 15, fg, "body", w - 40, 1.6) + 14
    lines_at(c, x + 20, yy, pick(rng, k, ["原因：客户新增CE标识和回收标志。", "原因：地址变更，旧标签停用。"],
                                 ["Why: the customer now wants CE and recycling marks.", "Why: address change, old stock scrapped."]),
             14, grey, "meta", w - 40)
    c.rect(x, 466, w, 340, panel, radius=8)
    c.text(x + 20, 482, ui(rng, k, ["记录"], ["History"]), 15, fg, "chrome", bold=True)
    log = [ui(rng, k, ["{a} 创建了工单"], ["{a} created the order"]).format(a=k["asker"]),
           ui(rng, k, ["{a} 将处理人设为 {b}"], ["{a} assigned it to {b}"]).format(a=d[4], b=d[0]),
           ui(rng, k, ["{a} 添加了附件 旧标签.jpg"], ["{a} attached old-label.jpg"]).format(a=d[4])]
    day = rng.randrange(10, 16)
    for i, line in enumerate(log):
        c.circle(x + 22, 524 + i * 56, 10, accent if i == 0 else grey)
        c.text(x + 44, 518 + i * 56, line, 14, fg, "meta")
        c.text(x + 44, 540 + i * 56, "12-%02d %02d:%02d" % (day + i // 2, 8 + i * 3, rng.randrange(60)), 11, grey, "time")
    return c, k["truth"]


def cf_visit_log(rng, scale, fonts):
    """A sales rep's visit record in a mobile CRM: the customer with its buyer, the rep who visited and who went
    along, the visit notes, the support the rep asks marketing for, and the sales manager's comment @-mentioning
    marketing."""
    k = content58(rng, CATALOGUE58, PRINT58)
    bg, panel, fg, grey = theme58(rng, 0.2)
    c = Canvas(390, 844, scale, bg, fonts)
    accent = rng.choice([(22, 110, 230), (230, 90, 40), (0, 150, 110)])
    d = k["decoys"]
    c.text(22, 14, "%d:%02d" % (rng.randrange(8, 21), rng.randrange(60)), 14, fg, "chrome", bold=True)
    c.rect(0, 44, c.w, 48, panel)
    c.text(14, 56, "‹", 20, fg, "chrome")
    title = ui(rng, k, ["拜访详情"], ["Visit details"])
    c.text((c.w - c.width(title, 17, True)) / 2, 56, title, 17, fg, "chrome", bold=True)
    c.rect(12, 104, c.w - 24, 250, panel, radius=10)
    c.text(28, 118, pick(rng, k, ["温州瑞达五金制品厂", "东莞骏宏注塑有限公司"], ["Haddow Fabrication Ltd", "Lamont Pumps & Valves"]), 16,
           fg, "meta", bold=True)
    chip(c, 28, 146, ui(rng, k, ["A类客户"], ["Key account"]), 11, (255, 255, 255), accent, "chrome")
    rows = [(ui(rng, k, ["客户联系人"], ["Customer contact"]), d[0] + ui(rng, k, ["（采购经理）"], [" (buyer)"]), "meta"),
            (ui(rng, k, ["拜访人"], ["Visited by"]), k["asker"], "sender"),
            (ui(rng, k, ["同行"], ["With"]), d[1], "meta"),
            (ui(rng, k, ["时间"], ["When"]), ui(rng, k, ["12月%d日 14:00-15:30"], ["%d Dec, 2-3:30 PM"]) % rng.randrange(1, 17), "time"),
            (ui(rng, k, ["地点"], ["Where"]), pick(rng, k, ["客户工厂 三楼会议室"], ["Customer's plant"]), "meta")]
    for i, (label, value, role) in enumerate(rows):
        field(c, 28, 186 + i * 32, label, fit(c, value, 13, 210), 13, fg, grey, role, 122)
    y = 370
    c.text(16, y, ui(rng, k, ["拜访纪要"], ["Notes"]), 14, grey, "chrome", bold=True)
    y = lines_at(c, 16, y + 26, pick(rng, k, ["客户明年扩两条产线，对新款气缸有兴趣，要求报价。竞品在压价。"],
                                     ["They add two lines next year and want prices on the new cylinders; a rival is "
                                      "undercutting."]), 14, fg, "meta", c.w - 32, 1.5) + 14
    c.text(16, y, ui(rng, k, ["需要支持"], ["Support needed"]), 14, grey, "chrome", bold=True)
    c.rect(12, y + 24, c.w - 24, 1, mix(bg, fg, 0.15))
    y = lines_at(c, 16, y + 34, request_text2(rng, k, joined=rng.random() < 0.5), 15, fg, "body", c.w - 32, 1.5) + 18
    c.text(16, y, ui(rng, k, ["评论 (2)"], ["Comments (2)"]), 14, grey, "chrome", bold=True)
    y += 30
    comments = [(d[2], ui(rng, k, ["销售经理"], ["Sales manager"]), pick(rng, k, ["同意，@{m} 市场部跟进一下"], ["Approved. @{m} can marketing pick this up?"])
                 .format(m=d[3])), (d[3], ui(rng, k, ["市场部"], ["Marketing"]), pick(rng, k, ACKS58, EN_ACKS58))]
    for who, role, text in comments:
        if y > c.h - 80:
            break
        dot(c, 16, y, 30, rng, who)
        c.text(54, y, "%s · %s" % (who, role), 12, grey, "meta")
        c.text_right(c.w - 16, y, when58(rng, k), 11, grey, "time")
        y = lines_at(c, 54, y + 20, text, 14, fg, "meta", c.w - 72, 1.5) + 12
    c.rect(0, c.h - 56, c.w, 56, panel)
    c.text(20, c.h - 38, ui(rng, k, ["写评论…"], ["Add a comment…"]), 14, grey, "chrome")
    return c, k["truth"]


def plan_image(c, x, y, w, h, rng):
    """A hall's floor plan as a posted picture: booths in rows with their numbers, aisles between."""
    c.rect(x, y, w, h, (236, 240, 236))
    for row in range(4):
        for col in range(6):
            bx, by = x + 14 + col * (w - 28) / 6, y + 14 + row * (h - 28) / 4
            c.rect(bx, by, (w - 28) / 6 - 6, (h - 28) / 4 - 14, rng.choice([(200, 220, 240), (240, 220, 190), (210, 235, 210)]))
            c.text(bx + 4, by + 4, "%s%02d" % ("ABCD"[row], col + 1), 10, (60, 60, 60), "meta")


def cf_plan_thread(rng, scale, fonts):
    """A team chat's thread on a hall's floor plan: the channel's messages on the left, the thread open on the right
    with the organiser's plan picture, a stand change, the ask for the hall's signs and an answer."""
    k = content58(rng, HALL58)
    bg, panel, fg, grey = theme58(rng, 0.35)
    c = Canvas(1280, 800, scale, bg, fonts)
    d = k["decoys"]
    c.rect(0, 0, 220, c.h, (40, 24, 56))
    c.text(18, 20, pick(rng, k, ["春季工博会筹备组"], ["Spring Fair Team"]), 16, (255, 255, 255), "chrome", bold=True)
    for i, ch in enumerate(ui(rng, k, [["# 总群", "# 展位平面", "# 搭建商", "# 物流"]], [["# general", "# floor-plan", "# contractors",
                                                                                      "# freight"]])):
        c.text(22, 70 + i * 30, ch, 13, (220, 210, 230), "chrome", bold=i == 1)
    mx, mw = 220, 520
    c.rect(mx, 0, mw, c.h, panel)
    c.text(mx + 20, 18, ui(rng, k, ["# 展位平面"], ["# floor-plan"]), 17, fg, "chrome", bold=True)
    head = pick(rng, k, ["5号馆最终平面图，请大家核对展位号"], ["Final plan for Hall 5, check your stand numbers"])
    posts = [(d[1], pick(rng, k, ["B03 和 B04 合并了，客户加了面积", "C 排往后挪了两米"], ["B03 and B04 merged", "Row C moved back 2 m"]),
              "meta"), (k["asker"], request_text2(rng, k, joined=rng.random() < 0.5), "body")]
    if rng.random() < 0.6:
        posts.append((d[2], pick(rng, k, ACKS58, EN_ACKS58), "meta"))
    y = 70
    for who, text in [(d[3], pick(rng, k, CHATTER58, EN_CHATTER58)), (d[0], head),
                      (d[4], pick(rng, k, ["3号馆电箱位置改了，图已更新", "搭建商名单周五前报"], ["Power points in Hall 3 moved",
                                                                                "Contractor list due Friday"]))]:
        dot(c, mx + 20, y, 36, rng, who)
        c.text(mx + 66, y, who, 14, fg, "meta", bold=True)
        y = lines_at(c, mx + 66, y + 22, text, 14, fg, "meta", mw - 90, 1.5) + 12
        if text == head:
            plan_image(c, mx + 66, y, 240, 120, rng)
            c.text(mx + 66, y + 130, ui(rng, k, ["{n} 条回复"], ["{n} replies"]).format(n=len(posts)), 12, (40, 120, 220), "chrome")
            y += 156
        y += 10
    tx, tw = mx + mw + 1, c.w - mx - mw - 1
    c.rect(tx - 1, 0, 1, c.h, mix(panel, fg, 0.15))
    c.text(tx + 20, 18, ui(rng, k, ["讨论串"], ["Thread"]), 17, fg, "chrome", bold=True)
    y = 64
    dot(c, tx + 20, y, 36, rng, d[0])
    c.text(tx + 66, y, d[0], 14, fg, "meta", bold=True)
    c.text(tx + 66, y + 22, head, 14, fg, "meta")
    plan_image(c, tx + 66, y + 50, tw - 100, 210, rng)
    y += 290
    for i, (who, text, role) in enumerate(posts):
        dot(c, tx + 20, y, 36, rng, who)
        c.text(tx + 66, y, who, 14, fg, "sender" if role == "body" else "meta", bold=True)
        c.text(tx + 74 + c.width(who, 14, True), y + 2, "%d:%02d" % (9 + i, rng.randrange(60)), 11, grey, "time")
        y = lines_at(c, tx + 66, y + 22, text, 14, fg, role, tw - 90, 1.5) + 18
    c.rect(tx + 16, c.h - 60, tw - 32, 40, mix(panel, fg, 0.05), radius=6)
    c.text(tx + 28, c.h - 50, ui(rng, k, ["回复…"], ["Reply…"]), 13, grey, "chrome")
    return c, k["truth"]


LOOKS58 = {name[3:]: f for name, f in globals().items() if name.startswith("cf_")}


if __name__ == "__main__":
    novel.main_of(LOOKS58, "novel58.")
