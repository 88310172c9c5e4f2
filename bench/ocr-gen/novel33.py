#!/usr/bin/python3 -B
"""A thirty-third group of screens, all from logistics, manufacturing and
trade between firms (a factory's packaging artwork request in its ERP, a
trade fair stand's graphics order form, a supplier portal's message thread,
a warehouse's signage request on a handheld, a purchasing department's mail,
a product data sheet printed with its revision note and scanned, a sales
rep's chat with a distributor, a quality report asking for new warning
labels), with names, deliverables, asks, sizes, deadlines, labels and
chatter of their own.

These looks and this vocabulary train no model but the requester's and the size and
deadline one, and those only up to its last trained group
(gen.novel_trainable); a later group's score is a check of how far the engine
reads screens it was not fitted to.

  /usr/bin/python3 -B novel33.py --out DIR [--seed novel33] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel33.<look>", held out), so score.py reads the set
unchanged.
"""

import novel
from draw import Canvas
from novel import chip, dot, due, lines_at, mix, pick, request_text2, wrap
from novel5 import fit, ui
from novel16 import field, pen_text, photographed
from novel17 import HAND, scanned
from novel19 import monitor_photo

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

SURNAMES33 = "贲邬蹇冼宓郗"
COMMON33 = "杨黄周吴郑孙"
COMPOUND33 = ["太史", "司寇", "梁丘"]
GIVEN33 = ["钧铎", "焕章", "铸文", "锡荣", "运杰", "仓宁", "舸帆", "泊远", "钤", "铖", "舒航", "蕙兰", "储良", "港生",
           "鸿运", "霁航"]
EN_FIRST33 = ["Aurelian", "Balthazar", "Ermintrude", "Kenelm", "Radegund", "Swithin", "Ebenezer", "Fitzroy", "Winnifred",
              "Eglantine", "Athelstan", "Cuthbert", "Hereward", "Millicent", "Sigismund", "Gundred"]
EN_LAST33 = ["Bramhall", "Cheadle", "Dukinfield", "Farnworth", "Glossop", "Heywood", "Kearsley", "Marple", "Norbury",
             "Prestwich", "Romiley", "Stalybridge", "Tyldesley", "Whitworth", "Atherton", "Oakenshaw", "Leadbetter",
             "Higginbotham"]
PINYIN33 = ["Yang Junduo", "Huang Huanzhang", "Zhou Zhuwen", "Wu Xirong", "Zheng Gefan", "Sun Boyuan"]

DELIVERABLES33 = [("出口箱侧唛", "侧唛"), ("托盘标签", "托盘标签"), ("样品册内页", "样品册"), ("产品吊牌", "吊牌")]
EN_DELIVERABLES33 = [("shipping carton mark", "carton mark"), ("pallet label", "pallet label"),
                     ("sample book insert", "sample book"), ("swing tag", "swing tag")]
# what each look's asker is most likely to want
PACK33 = ([("内托彩卡", "内托"), ("外箱唛头", "外箱唛头"), ("使用须知折页", "须知折页"), ("条码贴纸", "条码贴纸")],
          [("retail box artwork", "retail box"), ("outer carton marking", "outer carton"),
           ("instruction leaflet", "instruction leaflet"), ("barcode sticker", "barcode sticker")])
BOOTH33 = ([("展位主画面", "主画面"), ("展台横眉", "横眉"), ("展柜贴膜", "贴膜"), ("展位地毯画", "地毯画")],
           [("stand main visual", "main visual"), ("header board over the stand", "header board"), ("showcase vinyl", "showcase vinyl"),
            ("floor graphic", "floor graphic")])
SUPPLY33 = ([("双品牌外箱", "双品牌"), ("供货目录封面", "目录封面"), ("新品上市彩页", "彩页"), ("合规标识贴", "标识贴")],
            [("dual-brand shipper", "dual-brand"), ("supply catalogue cover", "catalogue cover"),
             ("new line sell sheet", "sell sheet"), ("compliance mark sticker", "compliance mark")])
SIGN33 = ([("货架层位牌", "层位牌"), ("叉车通道地标", "叉车通道"), ("装卸口编号牌", "装卸口"), ("消防疏散图", "疏散图")],
          [("aisle location signs", "aisle location"), ("forklift lane floor markings", "forklift lane"),
           ("dock door numbers", "dock door"), ("fire exit plan", "fire exit")])
BUY33 = ([("供应商大会入场证", "入场证"), ("采购手册封面", "采购手册"), ("招标公告长图", "招标公告")],
         [("supplier day invitation", "supplier day"), ("buying guide cover", "buying guide"),
          ("tender notice graphic", "tender notice")])
SHEET33 = ([("产品参数页改版", "参数页"), ("安装示意图", "安装示意图"), ("尺寸线框图", "线框图")],
           [("data sheet redesign", "data sheet"), ("installation diagram", "installation diagram"),
            ("dimension line drawing", "line drawing")])
DIST33 = ([("经销商橱窗海报", "橱窗海报"), ("陈列架价签卡", "价签卡"), ("促销地台贴", "地台贴"), ("区域招商折页", "招商折页")],
          [("dealer window poster", "window poster"), ("shelf talker", "shelf talker"), ("counter display card", "counter card"),
           ("distributor recruitment flyer", "recruitment flyer")])
WARN33 = ([("高温警示标签", "高温警示"), ("夹手警告贴", "夹手"), ("电气危险标贴", "电气危险"), ("锐边提示标签", "锐边")],
          [("hot surface warning label", "hot surface"), ("pinch point warning decal", "pinch point"),
           ("electrical hazard label", "electrical hazard"), ("sharp edge caution label", "sharp edge")])

ASKS33 = ["烦请设计部出一版{d}", "{d}要重新出稿，麻烦了", "申请制作{d}", "需要美工帮忙做{d}", "{d}想请你们安排一下"]
EN_ASKS33 = ["Requesting new {d} artwork", "Could the design team produce a {d}?", "We'll need a {d} drawn up",
             "Please raise a {d} job for us", "Can you turn around a {d}?"]
SIZES33 = [("400×300×250mm", "400mm×300mm×250mm"), ("100x150毫米", "100mm×150mm"), ("3m×2.5m", "3m×2.5m"),
           ("A4 三折", "A4"), ("60*40mm", "60mm×40mm")]
EN_SIZES33 = [("400 x 300 x 250 mm", "400mm×300mm×250mm"), ("100 x 150mm", "100mm×150mm"), ("3 x 2.5 m", "3m×2.5m"),
              ("A4 tri-fold", "A4"), ("60mm by 40mm", "60mm×40mm")]
# labels, stands, signs and boxes measure as such things do
LABEL_SIZES33 = ([("100x150毫米", "100mm×150mm"), ("60*40mm", "60mm×40mm"), ("直径50mm", "50mm"), ("75×25mm", "75mm×25mm")],
                 [("100 x 150mm", "100mm×150mm"), ("60mm by 40mm", "60mm×40mm"), ("75 x 25 mm", "75mm×25mm")])
STAND_SIZES33 = ([("3m×2.5m", "3m×2.5m"), ("宽6米 高3米", "6m×3m"), ("4.8米×0.6米", "4.8m×0.6m"), ("990*2390mm", "990mm×2390mm")],
                 [("3 x 2.5 m", "3m×2.5m"), ("6m wide, 3m high", "6m×3m"), ("4.8 x 0.6 m", "4.8m×0.6m"),
                  ("990 x 2390 mm", "990mm×2390mm")])
BOX_SIZES33 = ([("400×300×250mm", "400mm×300mm×250mm"), ("展开 520*380mm", "520mm×380mm"), ("A4 三折", "A4"),
                ("210×140mm", "210mm×140mm")],
               [("400 x 300 x 250 mm", "400mm×300mm×250mm"), ("520 x 380 mm flat", "520mm×380mm"), ("A4 tri-fold", "A4")])
SIGN_SIZES33 = ([("600×400mm", "600mm×400mm"), ("A3 横版", "A3"), ("800*300毫米", "800mm×300mm")],
                [("600 x 400 mm", "600mm×400mm"), ("A3 landscape", "A3"), ("800 by 300 mm", "800mm×300mm")])
SIZE_FORMS33 = ["尺寸{s}", "成品{s}", "做成{s}", "尺寸按{s}"]
EN_SIZE_FORMS33 = ["finished size {s}", "to fit {s}", "at {s}", "dims {s}"]
DEADLINES33 = [("下周三出货前", "下周三出货"), ("1月8日", "1月8日"), ("本月25号前", "本月25号"), ("开展前一周", "开展前一周"),
               ("周五下班前", "周五下班"), ("装柜前", "装柜"), ("两个工作日内", "两个工作日"), ("春节停工前", "春节停工")]
EN_DEADLINES33 = [("before the container ships", "container ships"), ("by 8 Jan", "8 Jan"), ("by end of shift Friday", "end of shift Friday"),
                  ("a week before the fair opens", "a week before the fair opens"), ("within two working days", "two working days"),
                  ("ahead of the line changeover", "line changeover")]
DEADLINE_FORMS33 = ["{t}要定稿", "务必{t}给到", "{t}能出来吗", "{t}需要"]
EN_DEADLINE_FORMS33 = ["needed {t}", "{t} please", "has to be signed off {t}", "{t} at the latest"]
CHATTER33 = ["三号线下午停线保养", "集装箱还差两托没装", "谁把叉车钥匙拿走了", "供应商来厂审核改到周四", "今晚盘点，仓库七点关门"]
EN_CHATTER33 = ["Line 3 down for maintenance this afternoon", "Two pallets still to load", "Who has the forklift key?",
                "Supplier audit moved to Thursday", "Stocktake tonight, warehouse shuts at 7"]
ACKS33 = ["收到，先出两版给你选", "好的，现场照片发我一下", "了解，今天排进去", "明白，明天上午给初稿"]
EN_ACKS33 = ["Got it, two options by tomorrow", "Send me a site photo and I'll start", "Booked in for today",
             "On it, first draft in the morning"]


def person33(rng, english=False):
    r = rng.random()
    if english and r < 0.75 or not english and r < 0.08:
        first = rng.choice(EN_FIRST33)
        return first + (" " + rng.choice(EN_LAST33) if rng.random() < 0.6 else "")
    if r < 0.2:  # pinyin, or an English first name with a Chinese surname
        return rng.choice(PINYIN33) if rng.random() < 0.5 else rng.choice(EN_FIRST33) + " " + rng.choice(COMMON33)
    if r < 0.26:
        return rng.choice(COMPOUND33) + rng.choice(GIVEN33)
    surname = rng.choice(COMMON33) if rng.random() < 0.55 else rng.choice(SURNAMES33)
    return surname + rng.choice(GIVEN33)


def mend33(form, deadline_text):
    """This group's phrasings read with each of its deadlines as they are."""
    return form


WORDS33 = dict(person=person33, deliverables=(DELIVERABLES33, EN_DELIVERABLES33), asks=(ASKS33, EN_ASKS33),
               sizes=(SIZES33, EN_SIZES33), deadlines=(DEADLINES33, EN_DEADLINES33),
               size_forms=(SIZE_FORMS33, EN_SIZE_FORMS33), deadline_forms=(DEADLINE_FORMS33, EN_DEADLINE_FORMS33), mend=mend33)


def content33(rng, deliverables=None, sizes=None, no_size=0.12, no_deadline=0.1):
    """content() in this group's words, with a look's own deliverables and sizes where given; about one Chinese screen
    in six is mixed."""
    words = dict(WORDS33, deliverables=deliverables or WORDS33["deliverables"], sizes=sizes or WORDS33["sizes"])
    k = novel.content_in(rng, words, no_size, no_deadline)
    novel.mix_ui(rng, k, EN_FIRST33, EN_LAST33, (1, 3))
    return k


def stamps33(rng, k, n, spread=180):
    """n times of day within spread minutes, earliest first, as the screen's language writes them."""
    start = rng.randrange(8 * 60, 20 * 60 - spread)
    minutes = sorted(start + m for m in rng.sample(range(spread), n))
    if k["ui_en"]:
        return ["%d:%02d %s" % ((m // 60 - 1) % 12 + 1, m % 60, "AM" if m < 720 else "PM") for m in minutes]
    return ["%02d:%02d" % divmod(m, 60) for m in minutes]


def posts_at(c, rng, k, x, y, w, posts, colours, size=13):
    """Posts as a name over its text with a stamp at the right; the asker's text is the request. Returns the bottom."""
    fg, grey, name_fg = colours
    for (who, text), stamp in zip(posts, stamps33(rng, k, len(posts))):
        mine = who == k["asker"]
        c.text(x, y, who, size - 1, name_fg if mine else grey, "sender" if mine else "meta", bold=True)
        c.text_right(x + w, y, stamp, size - 2, grey, "time")
        y = lines_at(c, x, y + size + 9, text, size, fg, "body" if mine else "meta", w, 1.5) + 16
    return y


def table(c, x, y, heads, rows, xs, colours, size=12, step=30):
    """A grid: a header band and rows of cells cut to their column. Returns the bottom."""
    fg, grey, rule, head_bg = colours
    c.rect(x, y, xs[-1] - x, step, head_bg)
    for xx, h in zip(xs, heads):
        c.text(xx + 8, y + 8, h, size, grey, "chrome", bold=True)
    for row in rows:
        y += step
        for xx, nx, v in zip(xs, xs[1:], row):
            c.text(xx + 8, y + 8, fit(c, v, size, nx - xx - 14), size, fg, "meta")
        c.rect(x, y + step, xs[-1] - x, 1, rule)
    return y + step


# ---------------------------------------------------------------- looks

def erp_tree(c, rng, k, x, y, fg, grey):
    """The ERP's module tree down the left, the design request node open."""
    nodes = ui(rng, k, [["+ 销售管理", "+ 采购管理", "+ 生产计划", "- 工程技术", "    物料清单", "    包装设计申请", "    工艺路线",
                         "+ 仓储物流", "+ 质量管理", "+ 财务"]],
               [["+ Sales", "+ Purchasing", "+ Planning", "- Engineering", "    Bills of material", "    Packaging requests",
                 "    Routings", "+ Warehouse", "+ Quality", "+ Finance"]])
    for i, node in enumerate(nodes):
        c.text(x, y + i * 28, node, 13, fg if i == 5 else grey, "chrome", bold=i == 5)


def bg_pack_erp(rng, scale, fonts):
    """A factory's ERP on a packaging artwork request: the module tree, the request's header (item code, customer, the
    applicant, the approver and the design owner as label-value rows), the request's description, its approval steps
    with their people, and the status bar naming whoever last saved it."""
    k = content33(rng, PACK33, BOX_SIZES33)
    c = Canvas(1300, 800, scale, (228, 231, 236), fonts)
    fg, grey, rule = (24, 28, 36), (96, 102, 114), (196, 200, 208)
    accent = rng.choice([(0, 84, 150), (150, 60, 20), (40, 100, 60)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 36, accent)
    c.text(12, 9, ui(rng, k, ["制造云 ERP · 鑫恒五金制品有限公司"], ["MakeCloud ERP · Hengrun Hardware Co., Ltd."]), 14,
           (255, 255, 255), "chrome", bold=True)
    c.text_right(c.w - 12, 10, d[5] + ui(rng, k, [" · 退出"], [" · Sign out"]), 12, (230, 236, 245), "meta")
    c.rect(0, 36, 220, c.h - 36, (244, 245, 247))
    erp_tree(c, rng, k, 14, 56, fg, grey)
    x, w = 236, c.w - 252
    c.rect(x, 50, w, 734, (255, 255, 255), outline=rule)
    no = "PKG-%d%04d" % (rng.randrange(24, 27), rng.randrange(10 ** 4))
    c.text(x + 16, 64, ui(rng, k, ["包装设计申请单 %s"], ["Packaging artwork request %s"]) % no, 18, fg, "chrome", bold=True)
    chip(c, x + w - 110, 64, ui(rng, k, ["审批中"], ["In approval"]), 12, (255, 255, 255), accent, "chrome")
    rows = [(ui(rng, k, ["物料编码"], ["Item code"]), "%d.%02d.%05d" % (rng.randrange(1, 9), rng.randrange(100),
                                                                     rng.randrange(10 ** 5)), "meta"),
            (ui(rng, k, ["客户"], ["Customer"]), pick(rng, k, ["德国 Kraemer 集团", "澳洲 Bunyip Tools"], ["Kraemer GmbH",
                                                                                                "Bunyip Tools Pty"]), "meta"),
            (ui(rng, k, ["申请人"], ["Applicant"]), k["asker"], "sender"),
            (ui(rng, k, ["申请部门"], ["Department"]), ui(rng, k, ["外贸二部"], ["Export sales 2"]), "meta"),
            (ui(rng, k, ["审批人"], ["Approver"]), d[0], "meta"), (ui(rng, k, ["设计负责人"], ["Design owner"]), d[1], "meta"),
            (ui(rng, k, ["成品尺寸"], ["Finished size"]), k["size_text"] or "—", "meta"),
            (ui(rng, k, ["要求完成"], ["Needed by"]), due(k) or "—", "time")]
    for i, (label, value, role) in enumerate(rows):
        field(c, x + 16 + (i % 2) * 500, 108 + (i // 2) * 32, label, fit(c, value, 13, 360), 13, fg, grey, role, 100)
    c.rect(x + 16, 240, w - 32, 1, rule)
    c.text(x + 16, 256, ui(rng, k, ["需求说明"], ["Description"]), 13, grey, "chrome")
    y = lines_at(c, x + 16, 282, request_text2(rng, k, joined=rng.random() < 0.6), 14, fg, "body", w - 40, 1.6)
    extra = pick(rng, k, ["客户 logo 用附件里的矢量文件，条码 EAN-13。", "沿用去年的版式，只换型号和颜色。"],
                 ["Customer logo is in the attached vector file, barcode EAN-13.", "Keep last year's layout, change model and colour only."])
    y = lines_at(c, x + 16, y + 8, extra, 14, fg, "meta", w - 40, 1.6) + 24
    c.text(x + 16, y, ui(rng, k, ["审批流程"], ["Approval steps"]), 13, grey, "chrome", bold=True)
    heads = ui(rng, k, [["步骤", "处理人", "结果", "时间"]], [["Step", "Handled by", "Result", "Time"]])
    steps = ui(rng, k, [["提交", "部门审批", "设计接单"]], [["Submitted", "Department approval", "Design intake"]])
    states = ui(rng, k, [["已提交", "同意", "待处理"]], [["Sent", "Approved", "Pending"]])
    times = stamps33(rng, k, 3)
    rows = [[steps[0], k["asker"], states[0], times[0]], [steps[1], d[0], states[1], times[1]], [steps[2], d[1], states[2], ""]]
    xs = [x + 16, x + 240, x + 480, x + 680, x + w - 16]
    table(c, x + 16, y + 26, heads, rows, xs, (fg, grey, rule, (240, 242, 246)))
    c.rect(0, c.h - 22, c.w, 22, (210, 214, 220))
    c.text(12, c.h - 18, ui(rng, k, ["最后保存：{n}"], ["Last saved by {n}"]).format(n=d[2]), 11, grey, "meta")
    return c, k["truth"]


def bg_booth_order(rng, scale, fonts):
    """A trade fair's exhibitor portal on the stand graphics order: the exhibitor's details with its contact person,
    the organiser's account manager and the stand builder named, the ordered graphics in a table, and the order's
    note box where the contact writes what the fair's print studio should design."""
    k = content33(rng, BOOTH33, STAND_SIZES33)
    c = Canvas(1240, 840, scale, (245, 246, 248), fonts)
    fg, grey, rule = (30, 34, 42), (110, 116, 128), (220, 223, 229)
    accent = rng.choice([(200, 40, 60), (0, 120, 150), (90, 60, 160)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 64, (255, 255, 255))
    c.rect(0, 64, c.w, 3, accent)
    c.text(28, 18, ui(rng, k, ["2027 国际物流装备展 · 展商中心"], ["CargoTech Asia 2027 · Exhibitor Centre"]), 20, fg, "chrome",
           bold=True)
    c.text_right(c.w - 28, 24, ui(rng, k, ["展位 %s  ·  %s 馆"], ["Stand %s  ·  Hall %s"]) % ("E%d" % rng.randrange(10, 90),
                                                                                     rng.choice("1234")), 14, grey, "meta")
    c.text(28, 90, ui(rng, k, ["展位画面订单"], ["Stand graphics order"]), 18, fg, "chrome", bold=True)
    c.rect(28, 126, 560, 300, (255, 255, 255), radius=6, outline=rule)
    info = [(ui(rng, k, ["展商"], ["Exhibitor"]), pick(rng, k, ["宁波捷仓货架", "佛山顺腾输送"], ["Dockwise Racking Ltd",
                                                                                    "Tyne Conveyor Systems"]), "meta"),
            (ui(rng, k, ["联系人"], ["Contact person"]), k["asker"], "sender"),
            (ui(rng, k, ["邮箱"], ["Email"]), "expo@%s.com" % rng.choice(["dockwise", "jiecang", "tyneconv"]), "meta"),
            (ui(rng, k, ["主办方客户经理"], ["Organiser's account manager"]), d[0], "meta"),
            (ui(rng, k, ["搭建商"], ["Stand builder"]), pick(rng, k, ["卓展搭建 · {n}"], ["Boothcraft · {n}"]).format(n=d[1]), "meta"),
            (ui(rng, k, ["展位面积"], ["Stand area"]), ui(rng, k, ["36 平方米 光地"], ["36 sqm space only"]), "meta")]
    for i, (label, value, role) in enumerate(info):
        field(c, 48, 146 + i * 44, label, value, 14, fg, grey, role, 236)
    c.rect(612, 126, c.w - 640, 300, (255, 255, 255), radius=6, outline=rule)
    c.text(632, 144, ui(rng, k, ["已订画面"], ["Graphics ordered"]), 14, fg, "chrome", bold=True)
    heads = ui(rng, k, [["项目", "数量", "材质", "状态"]], [["Item", "Qty", "Material", "Status"]])
    items = ui(rng, k, [["企业 logo 墙", "接待台贴", "展板 1-3"]], [["Logo wall", "Counter wrap", "Panels 1-3"]])
    mats = ui(rng, k, [["KT 板", "PVC 背胶", "布"]], [["Foamboard", "Vinyl", "Fabric"]])
    states = ui(rng, k, [["已收稿", "待确认", "待付款"]], [["Artwork in", "To confirm", "Awaiting payment"]])
    rows = [[items[i], str(rng.randrange(1, 4)), mats[i], states[i]] for i in range(3)]
    table(c, 632, 176, heads, rows, [632, 820, 880, 990, c.w - 48], (fg, grey, rule, (246, 247, 249)), 13, 34)
    c.rect(28, 450, c.w - 56, 260, (255, 255, 255), radius=6, outline=rule)
    c.text(48, 468, ui(rng, k, ["需要主办方设计的画面 · 备注"], ["Design by the organiser's studio · Notes"]), 14, fg, "chrome", bold=True)
    lines_at(c, 48, 504, request_text2(rng, k, joined=rng.random() < 0.5), 15, fg, "body", c.w - 110, 1.6)
    c.text(48, 676, ui(rng, k, ["提交人：{n} · 抄送：{m}"], ["Submitted by {n} · cc {m}"]).format(n=k["asker"], m=d[2]), 12,
           grey, "meta")
    c.rect(c.w - 220, 736, 192, 44, accent, radius=6)
    c.text(c.w - 180, 748, ui(rng, k, ["提交订单"], ["Submit order"]), 15, (255, 255, 255), "chrome", bold=True)
    c.text(28, 750, ui(rng, k, ["画面最晚开展前 21 天提交，逾期加收 30%。"], ["Artwork after 21 days before opening carries a 30% surcharge."]),
           12, grey, "meta")
    return c, k["truth"]


def bg_supplier_msg(rng, scale, fonts):
    """A brand's supplier portal, messages: the conversations on the left with their senders and previews, the open
    thread with a supplier on the right, name over each message, where the supplier's account manager asks the brand's
    packaging studio for artwork; the brand's buyer and the studio around it. Light or dark."""
    k = content33(rng, SUPPLY33, LABEL_SIZES33 if rng.random() < 0.5 else BOX_SIZES33)
    dark = rng.random() < 0.4
    bg, panel, fg, grey = ((22, 24, 30), (32, 35, 42), (226, 228, 234), (140, 146, 158)) if dark else \
        ((240, 242, 245), (255, 255, 255), (28, 32, 40), (112, 118, 130))
    accent = rng.choice([(60, 130, 240), (20, 160, 130), (230, 120, 40)])
    c = Canvas(1280, 780, scale, bg, fonts)
    d = k["decoys"]
    c.text(24, 18, ui(rng, k, ["供应商协同平台"], ["Supplier Collaboration Portal"]), 17, fg, "chrome", bold=True)
    c.text_right(c.w - 24, 20, ui(rng, k, ["订单  交货  对账  消息"], ["Orders  Deliveries  Invoices  Messages"]), 13, grey, "chrome")
    c.rect(16, 60, 330, 704, panel, radius=8)
    c.text(32, 76, ui(rng, k, ["消息 (%d)"], ["Messages (%d)"]) % rng.randrange(4, 30), 14, fg, "chrome", bold=True)
    convos = [(k["asker"], pick(rng, k, ["关于新包装的事", "附件已上传"], ["Re: new packaging", "Files uploaded"])),
              (d[3], pick(rng, k, CHATTER33, EN_CHATTER33)), (d[4], pick(rng, k, ["对账单已确认", "交期顺延两天"],
                                                                          ["Statement confirmed", "Delivery slips two days"])),
              (d[5], pick(rng, k, ["样品已寄出", "请查收报价"], ["Samples are in the post", "Quote attached"]))]
    for i, (who, text) in enumerate(convos):
        y = 112 + i * 76
        if i == 0:
            c.rect(24, y - 8, 314, 70, mix(panel, accent, 0.15), radius=6)
        dot(c, 36, y, 36, rng, who)
        c.text(84, y, who, 13, fg, "sender" if i == 0 else "meta", bold=True)
        c.text(84, y + 24, fit(c, text, 12, 240), 12, grey, "meta")
    x, w = 362, c.w - 378
    c.rect(x, 60, w, 704, panel, radius=8)
    firm = pick(rng, k, ["常州恒裕纸品", "东莞骏达包装"], ["Harrowgate Cartons", "Pennine Board & Box"])
    c.text(x + 20, 76, firm + ui(rng, k, [" · 供应商编码 S%d"], [" · Supplier S%d"]) % rng.randrange(10 ** 4, 10 ** 5), 15, fg, "meta",
           bold=True)
    c.text(x + 20, 102, ui(rng, k, ["参与人：{a}、{b}、{n}"], ["Members: {a}, {b}, {n}"]).format(a=d[0], b=d[1], n=k["asker"]), 12,
           grey, "meta")
    c.rect(x, 128, w, 1, mix(panel, fg, 0.12))
    posts = [(d[0], pick(rng, k, ["下季度订单量会上调两成，请提前备料", "新品的刀模图我已经放在附件里"],
                         ["Next quarter's volumes go up a fifth, please stock up", "Dieline for the new line is attached"])),
             (k["asker"], ("@%s " % d[1] if rng.random() < 0.6 else "") + request_text2(rng, k, joined=rng.random() < 0.5))]
    if rng.random() < 0.6:
        posts.append((d[1], pick(rng, k, ACKS33, EN_ACKS33)))
    posts_at(c, rng, k, x + 20, 150, w - 40, posts, (fg, grey, accent), 14)
    c.rect(x + 16, 704, w - 32, 44, mix(panel, fg, 0.06), radius=6)
    c.text(x + 30, 717, ui(rng, k, ["输入消息，Enter 发送"], ["Write a message, Enter to send"]), 13, grey, "chrome")
    return c, k["truth"]


def bg_sign_handheld(rng, scale, fonts):
    """A warehouse handheld's maintenance app on a signage request: the zone and dock, who raised it, who it is
    assigned to and the shift lead as a card, the request's text, and the comments under it with their authors."""
    k = content33(rng, SIGN33, SIGN_SIZES33, no_size=0.2)
    dark = rng.random() < 0.5
    bg, panel, fg, grey = ((14, 16, 20), (30, 33, 40), (232, 234, 238), (146, 150, 160)) if dark else \
        ((236, 238, 242), (255, 255, 255), (24, 28, 36), (110, 116, 126))
    accent = rng.choice([(255, 170, 0), (0, 150, 220), (220, 60, 60)])
    c = Canvas(540, 1000, scale, bg, fonts)
    d = k["decoys"]
    c.rect(0, 0, c.w, 34, (0, 0, 0))
    c.text(16, 8, "%02d:%02d" % (rng.randrange(6, 22), rng.randrange(60)), 13, (255, 255, 255), "time")
    c.text_right(c.w - 16, 8, "WMS  4G  %d%%" % rng.randrange(20, 99), 12, (255, 255, 255), "chrome")
    c.rect(0, 34, c.w, 56, accent)
    c.text(16, 50, ui(rng, k, ["← 标识需求 #%d"], ["← Signage request #%d"]) % rng.randrange(100, 999), 17, (20, 20, 20), "chrome",
           bold=True)
    c.rect(14, 104, c.w - 28, 236, panel, radius=8)
    rows = [(ui(rng, k, ["库区"], ["Zone"]), ui(rng, k, ["B 区 冷链"], ["B · Chilled"]), "meta"),
            (ui(rng, k, ["位置"], ["Location"]), "B-%02d-%02d" % (rng.randrange(1, 40), rng.randrange(1, 9)), "meta"),
            (ui(rng, k, ["提出人"], ["Raised by"]), k["asker"], "sender"),
            (ui(rng, k, ["指派给"], ["Assigned to"]), d[0], "meta"), (ui(rng, k, ["班组长"], ["Shift lead"]), d[1], "meta"),
            (ui(rng, k, ["优先级"], ["Priority"]), ui(rng, k, ["高"], ["High"]), "meta")]
    for i, (label, value, role) in enumerate(rows):
        field(c, 30, 120 + i * 36, label, fit(c, value, 15, 330), 15, fg, grey, role, 140)
    c.text(16, 362, ui(rng, k, ["描述"], ["Description"]), 14, grey, "chrome", bold=True)
    y = lines_at(c, 16, 390, request_text2(rng, k, joined=rng.random() < 0.5), 16, fg, "body", c.w - 32, 1.55) + 20
    c.rect(0, y, c.w, 1, mix(bg, fg, 0.2))
    c.text(16, y + 16, ui(rng, k, ["评论"], ["Comments"]), 14, grey, "chrome", bold=True)
    posts = [(d[1], pick(rng, k, ["旧牌子反光看不清，叉车司机反映好几次了", "B 区下周要重新编号"],
                         ["Old signs glare under the lights, drivers keep saying", "Zone B is being renumbered next week"]))]
    if rng.random() < 0.6:
        posts.append((d[0], pick(rng, k, ACKS33, EN_ACKS33)))
    posts_at(c, rng, k, 16, y + 48, c.w - 32, posts, (fg, grey, accent), 14)
    c.rect(0, c.h - 70, c.w, 70, panel)
    c.text(16, c.h - 46, ui(rng, k, ["扫码   拍照   转派   完成"], ["Scan   Photo   Reassign   Done"]), 15, grey, "chrome")
    if rng.random() < 0.3:
        photographed(c, rng)
    return c, k["truth"]


def mail_list(c, rng, k, x, y, w, rows, colours):
    """The inbox's list: sender, subject and time per row, the open one shaded."""
    fg, grey, shade = colours
    for i, (who, subject, stamp) in enumerate(rows):
        yy = y + i * 66
        if i == 0:
            c.rect(x, yy - 6, w, 62, shade)
        c.text(x + 12, yy, who, 13, fg, "sender" if i == 0 else "meta", bold=True)
        c.text_right(x + w - 10, yy, stamp, 11, grey, "time")
        c.text(x + 12, yy + 24, fit(c, subject, 12, w - 24), 12, grey, "meta")


def bg_buyer_mail(rng, scale, fonts):
    """A purchasing department's mail: the inbox list with other senders, the open mail with its From, To and Cc, a
    greeting to the designer, the buyer's request and signature, and the supplier's earlier mail quoted under it."""
    k = content33(rng, BUY33 if rng.random() < 0.5 else PACK33)
    c = Canvas(1300, 820, scale, (255, 255, 255), fonts)
    fg, grey, rule = (32, 32, 36), (112, 114, 120), (226, 227, 230)
    accent = rng.choice([(16, 110, 190), (190, 40, 50), (70, 70, 80)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 48, accent)
    c.text(18, 14, ui(rng, k, ["邮箱 · 采购部"], ["Mail · Purchasing"]), 15, (255, 255, 255), "chrome", bold=True)
    c.rect(0, 48, 180, c.h - 48, (246, 247, 249))
    for i, f in enumerate(ui(rng, k, [["收件箱", "已发送", "供应商", "询价", "归档"]], ["Inbox Sent Suppliers RFQs Archive".split()])):
        c.text(20, 68 + i * 34, f, 13, fg if i == 0 else grey, "chrome", bold=i == 0)
    subject = pick(rng, k, ["设计需求：{d}"], ["Design request: {d}"]).format(d=k["deliverable"])
    times = stamps33(rng, k, 4)
    mail_list(c, rng, k, 180, 66, 320, [(k["asker"], subject, times[3]),
                                       (d[3], pick(rng, k, ["询价单 RFQ-2291 回复"], ["RFQ-2291 reply"]), times[2]),
                                       (d[4], pick(rng, k, CHATTER33, EN_CHATTER33), times[1]),
                                       (d[5], pick(rng, k, ["来料检验报告"], ["Incoming inspection report"]), times[0])],
              (fg, grey, mix((255, 255, 255), accent, 0.12)))
    c.rect(500, 48, 1, c.h - 48, rule)
    x, w = 524, c.w - 548
    c.text(x, 66, subject, 19, fg, "meta", bold=True)
    heads = [(ui(rng, k, ["发件人"], ["From"]), "%s <%s>" % (k["asker"], "buyer%d@corp-mail.cn" % rng.randrange(10, 99)), "sender"),
             (ui(rng, k, ["收件人"], ["To"]), d[0], "meta"), (ui(rng, k, ["抄送"], ["Cc"]), "%s; %s" % (d[1], d[2]), "meta")]
    for i, (label, value, role) in enumerate(heads):
        field(c, x, 108 + i * 26, label, value, 13, fg, grey, role, 64)
    c.rect(x, 194, w, 1, rule)
    hello = pick(rng, k, ["{n}，你好：", "{n} 您好，"], ["Hi {n},", "Dear {n},"]).format(n=d[0])
    c.text(x, 214, hello, 14, fg, "meta")
    y = lines_at(c, x, 246, request_text2(rng, k, joined=rng.random() < 0.5), 14, fg, "body", w, 1.6)
    y = lines_at(c, x, y + 18, pick(rng, k, ["谢谢！", "辛苦了"], ["Thanks,", "Many thanks,"]), 14, fg, "meta", w)
    c.text(x, y + 8, k["asker"], 14, fg, "sender", bold=True)
    c.text(x, y + 32, ui(rng, k, ["采购部 · 高级采购工程师"], ["Purchasing · Senior Buyer"]), 12, grey, "meta")
    c.text(x, y + 52, "T +86 512 %04d %04d" % (rng.randrange(10 ** 4), rng.randrange(10 ** 4)), 12, grey, "meta")
    y += 96
    c.rect(x, y, 3, 120, rule)
    quote = ui(rng, k, ["在 {t}，{n} 写道："], ["On {t}, {n} wrote:"]).format(t=times[0], n=d[3])
    c.text(x + 14, y + 4, quote, 12, grey, "meta")
    lines_at(c, x + 14, y + 30, pick(rng, k, ["新版刀模和材质清单已附上，请转给设计部门。", "我们这边随时可以打样。"],
                                     ["New dieline and material list attached, please pass to your designers.",
                                      "We're ready to make samples whenever you are."]), 12, grey, "meta", w - 20, 1.5)
    return c, k["truth"]


def bg_sheet_rev(rng, scale, fonts):
    """A product data sheet printed, written on and scanned: the product's table of values, the revision history with
    who drew and who checked each revision, and a handwritten revision note at the foot, signed, asking the design
    office for new drawings."""
    k = content33(rng, SHEET33, SIGN_SIZES33 if rng.random() < 0.5 else BOX_SIZES33, no_size=0.25)
    c = Canvas(900, 1160, scale, (252, 252, 250), fonts)
    ink, pen = (28, 28, 32), rng.choice([(20, 40, 140), (170, 30, 30)])
    d = k["decoys"]
    c.text(60, 50, ui(rng, k, ["产品参数表"], ["PRODUCT DATA SHEET"]), 24, ink, "meta", bold=True)
    model = "%s-%d" % (rng.choice(["HX", "TR", "PL"]), rng.randrange(100, 999))
    c.text_right(c.w - 60, 56, ui(rng, k, ["型号 {m}  ·  版本 C"], ["Model {m}  ·  Rev C"]).format(m=model), 14, ink, "meta")
    c.rect(60, 96, c.w - 120, 2, ink)
    vals = ui(rng, k, [[("额定载荷", "1200 kg"), ("自重", "18.5 kg"), ("材质", "Q235 冷轧钢"), ("表面处理", "静电喷涂"),
                        ("工作温度", "-20 ~ 60 ℃"), ("包装", "2 件/箱")]],
              [[("Rated load", "1200 kg"), ("Net weight", "18.5 kg"), ("Material", "Cold-rolled steel"), ("Finish", "Powder coat"),
                ("Working temperature", "-20 to 60 °C"), ("Pack", "2 per carton")]])
    for i, (label, value) in enumerate(vals):
        y = 120 + i * 38
        c.text(72, y + 10, label, 14, ink, "chrome")
        c.text(360, y + 10, value, 14, ink, "meta")
        c.rect(60, y + 36, c.w - 120, 1, (180, 180, 176))
    y = 120 + len(vals) * 38 + 30
    c.text(60, y, ui(rng, k, ["修订记录"], ["Revision history"]), 15, ink, "chrome", bold=True)
    heads = ui(rng, k, [["版本", "日期", "内容", "编制", "审核"]], [["Rev", "Date", "Change", "Drawn", "Checked"]])
    changes = ui(rng, k, [["首版", "载荷改为 1200kg", "增加防滑垫"]], [["First release", "Load raised to 1200 kg", "Anti-slip pads added"]])
    rows = [[r, "2026-%02d-%02d" % (rng.randrange(1, 12), rng.randrange(1, 28)), changes[i], d[i % 2], d[2]]
            for i, r in enumerate("ABC")]
    y = table(c, 60, y + 30, heads, rows, [60, 110, 230, 500, 670, c.w - 60], (ink, ink, (160, 160, 156), (236, 236, 232)), 13)
    y += 40
    c.rect(60, y, c.w - 120, 300, None, outline=ink)
    c.text(72, y + 10, ui(rng, k, ["修订说明 / 设计需求"], ["Revision note / drawing request"]), 13, ink, "chrome", bold=True)
    lines = wrap(c, request_text2(rng, k, joined=True), 20, c.w - 160)
    for i, line in enumerate(lines[:6]):
        pen_text(c, HAND, 78, y + 44 + i * 34, line, 20, pen, "body")
    pen_text(c, HAND, c.w - 300, y + 250, "—— " + k["asker"], 20, pen, "sender")
    c.text(60, c.h - 60, ui(rng, k, ["受控文件，未经许可不得复制"], ["Controlled document. Uncontrolled when printed."]), 11, ink,
           "meta")
    scanned(c, rng)
    return c, k["truth"]


def bg_rep_chat(rng, scale, fonts):
    """A phone's group chat between a sales rep, a distributor and the rep's marketing colleagues (light or dark): the
    group's name and count, a name over each bubble, the distributor asking for point-of-sale artwork for their shops,
    and the rep's own bubbles on the right without a name."""
    k = content33(rng, DIST33, SIGN_SIZES33 if rng.random() < 0.5 else LABEL_SIZES33)
    dark = rng.random() < 0.45
    bg, theirs, mine, fg, grey = ((18, 18, 20), (44, 44, 48), (38, 110, 70), (232, 232, 236), (140, 140, 148)) if dark else \
        ((237, 237, 240), (255, 255, 255), (150, 226, 110), (24, 24, 28), (120, 120, 128))
    c = Canvas(560, 1060, scale, bg, fonts)
    d = k["decoys"]
    c.rect(0, 0, c.w, 90, mix(bg, fg, 0.05))
    c.text(16, 10, "%02d:%02d" % (rng.randrange(7, 23), rng.randrange(60)), 13, fg, "time")
    group = pick(rng, k, ["华东区经销商对接群", "西南渠道 · 新品推广"], ["North region dealers", "Channel partners · spring push"])
    title = "%s(%d)" % (group, rng.randrange(6, 40))
    c.text((c.w - c.width(title, 16, True)) / 2, 52, title, 16, fg, "chrome", bold=True)
    c.text(16, 52, "‹", 20, fg, "chrome")
    y = 112
    c.text((c.w - c.width(stamps33(rng, k, 1)[0], 11)) / 2, y, stamps33(rng, k, 1)[0], 11, grey, "time")
    y += 32
    posts = [(d[0], pick(rng, k, ["上批货昨天到了，破损两箱", "这周末门店做活动"], ["Last load arrived, two cartons damaged",
                                                                        "Shop event this weekend"])),
             (None, pick(rng, k, ["破损的拍照发我，我来走补发", "好的，活动物料我跟市场部说"], ["Send photos, I'll get them replaced",
                                                                                  "OK, I'll loop in marketing for materials"])),
             (k["asker"], ("@%s " % d[1] if rng.random() < 0.6 else "") + request_text2(rng, k, joined=rng.random() < 0.5))]
    if rng.random() < 0.6:
        posts.append((d[1], pick(rng, k, ACKS33, EN_ACKS33)))
    if rng.random() < 0.5:
        posts.append((d[2], pick(rng, k, CHATTER33, EN_CHATTER33)))
    for who, text in posts:
        if who is None:
            lines = wrap(c, text, 15, 330)
            h = len(lines) * 22 + 20
            w = max(c.width(l, 15) for l in lines) + 24
            c.rect(c.w - 70 - w, y, w, h, mine, radius=8)
            lines_at(c, c.w - 58 - w, y + 10, text, 15, (20, 20, 20) if not dark else fg, "meta", 330, 1.45)
            dot(c, c.w - 58, y, 44, rng, "me")
            y += h + 22
            continue
        dot(c, 14, y, 44, rng, who)
        c.text(70, y, who, 12, grey, "sender" if who == k["asker"] else "meta")
        lines = wrap(c, text, 15, 330)
        h, w = len(lines) * 22 + 20, max(c.width(l, 15) for l in lines) + 24
        c.rect(70, y + 20, w, h, theirs, radius=8)
        lines_at(c, 82, y + 30, text, 15, fg, "body" if who == k["asker"] else "meta", 330, 1.45)
        y += h + 42
    c.rect(0, c.h - 64, c.w, 64, mix(bg, fg, 0.05))
    c.rect(56, c.h - 50, c.w - 140, 36, theirs, radius=6)
    return c, k["truth"]


def bg_qc_report(rng, scale, fonts):
    """A quality system's inspection report on a line-side monitor: the report's facts (product, line, inspector, the
    QE who wrote it), the findings table, and the corrective actions where the report's author asks for new warning
    labels, with an owner and a status per action. Now and then a phone's photo of the monitor."""
    k = content33(rng, WARN33, LABEL_SIZES33)
    c = Canvas(1300, 800, scale, (232, 235, 240), fonts)
    fg, grey, rule = (22, 26, 34), (100, 106, 118), (200, 204, 212)
    accent = rng.choice([(200, 60, 40), (20, 100, 170), (30, 130, 90)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 44, (36, 40, 50))
    c.text(16, 12, ui(rng, k, ["质量管理系统 · 检验报告"], ["QMS · Inspection report"]), 15, (255, 255, 255), "chrome", bold=True)
    no = "QR-%d-%04d" % (rng.randrange(2025, 2028), rng.randrange(10 ** 4))
    c.text_right(c.w - 16, 13, no, 13, (200, 206, 216), "meta")
    c.rect(16, 58, c.w - 32, 150, (255, 255, 255), outline=rule)
    facts = [(ui(rng, k, ["产品"], ["Product"]), pick(rng, k, ["电动托盘搬运车 EPT-20"], ["Electric pallet truck EPT-20"]), "meta"),
             (ui(rng, k, ["产线"], ["Line"]), ui(rng, k, ["总装二线"], ["Final assembly 2"]), "meta"),
             (ui(rng, k, ["检验员"], ["Inspector"]), d[0], "meta"), (ui(rng, k, ["报告人"], ["Reported by"]), k["asker"], "sender"),
             (ui(rng, k, ["抽样"], ["Sample"]), "%d / %d" % (rng.randrange(20, 80), rng.randrange(300, 900)), "meta"),
             (ui(rng, k, ["结论"], ["Result"]), ui(rng, k, ["有条件放行"], ["Released with conditions"]), "meta")]
    for i, (label, value, role) in enumerate(facts):
        field(c, 36 + (i % 3) * 420, 78 + (i // 3) * 60, label, fit(c, value, 14, 280), 14, fg, grey, role, 100)
    c.text(16, 226, ui(rng, k, ["不合格项"], ["Findings"]), 15, fg, "chrome", bold=True)
    heads = ui(rng, k, [["序号", "描述", "严重度", "数量"]], [["No.", "Description", "Severity", "Qty"]])
    finds = ui(rng, k, [["电机护罩边缘毛刺", "警示标签褪色看不清", "铭牌位置偏移"]],
               [["Burr on motor guard edge", "Warning label faded, unreadable", "Rating plate off position"]])
    sev = ui(rng, k, [["一般", "严重", "轻微"]], [["Major", "Critical", "Minor"]])
    rows = [[str(i + 1), finds[i], sev[i], str(rng.randrange(1, 12))] for i in range(3)]
    c.rect(16, 256, c.w - 32, 128, (255, 255, 255))
    table(c, 16, 256, heads, rows, [16, 90, 640, 800, c.w - 16], (fg, grey, rule, (244, 245, 248)), 13, 32)
    c.rect(16, 408, c.w - 32, 376, (255, 255, 255), outline=rule)
    c.rect(16, 408, c.w - 32, 34, mix((255, 255, 255), accent, 0.14))
    c.text(30, 416, ui(rng, k, ["纠正措施"], ["Corrective actions"]), 14, fg, "chrome", bold=True)
    heads = ui(rng, k, [["措施", "责任人", "状态"]], [["Action", "Owner", "Status"]])
    for xx, h in zip([30, 860, 1080], heads):
        c.text(xx, 456, h, 13, grey, "chrome", bold=True)
    y = lines_at(c, 30, 486, request_text2(rng, k, joined=rng.random() < 0.6), 14, fg, "body", 800, 1.6)
    c.text(860, 486, d[1], 14, fg, "meta")
    c.text(1080, 486, ui(rng, k, ["进行中"], ["Open"]), 14, accent, "meta", bold=True)
    c.rect(30, y + 14, c.w - 60, 1, rule)
    c.text(30, y + 30, pick(rng, k, ["对该批次加贴临时警示，并培训装配工位。"], ["Temporary labels on this batch; brief the assembly stations."]),
           14, fg, "meta")
    c.text(860, y + 30, d[2], 14, fg, "meta")
    c.text(1080, y + 30, ui(rng, k, ["已完成"], ["Closed"]), 14, grey, "meta")
    c.text(30, 750, ui(rng, k, ["审核：{n}"], ["Reviewed by {n}"]).format(n=d[3]), 12, grey, "meta")
    if rng.random() < 0.3:
        monitor_photo(c, rng)
    return c, k["truth"]


LOOKS33 = {name[3:]: f for name, f in globals().items() if name.startswith("bg_")}


if __name__ == "__main__":
    novel.main_of(LOOKS33, "novel33.")
