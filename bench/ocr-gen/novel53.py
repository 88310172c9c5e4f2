#!/usr/bin/python3 -B
"""A fifty-third group of screens, all from hotels, restaurants and catering
(a hotel front office's group chat, a restaurant group's print portal with a
menu reprint drawer open, a catering firm's event order photographed on the
pass, a banquet sales manager's mail, a chain's store-opening tracker with a
task open, an in-room dining tablet with a staff note over it, a bar's
chalkboard in the back office, a delivery platform's merchant message
centre), with names, deliverables, asks, sizes, deadlines, labels and chatter
of their own.

These looks and this vocabulary train no model but the requester's and the size and
deadline one, and those only up to its last trained group
(gen.novel_trainable); a later group's score is a check of how far the engine
reads screens it was not fitted to.

  /usr/bin/python3 -B novel53.py --out DIR [--seed novel53] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel53.<look>", held out), so score.py reads the set
unchanged.
"""

from PIL import Image, ImageDraw

import novel
from draw import Canvas
from novel import bubble, chip, dot, due, lines_at, mix, pick, request_text2
from novel5 import fit, ui
from novel16 import field, photographed
from novel19 import monitor_photo

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

SURNAMES53 = "宓蒯"
COMMON53 = "王李张刘陈杨黄赵吴周徐孙郭何林高"
GIVEN53 = ["耀祖", "伟明", "志远", "小梅", "晓庆", "博文", "昕妍", "文彬", "国平", "爱国", "润生", "泓宇", "彦霖", "秋月", "春花",
           "丽霞", "建明", "少波"]
EN_FIRST53 = ["Darren", "Wayne", "Sharon", "Craig", "Beverley", "Stuart", "Tracey", "Gillian", "Barry", "Janice", "Malcolm",
              "Denise", "Dermot", "Rhys"]
EN_LAST53 = ["Lumb", "Pickering", "Cottingham", "Duckworth", "Bagshaw", "Gledhill", "Holroyd", "Lightfoot", "Oldroyd",
             "Stansfield", "Varley", "Whiteley"]
PINYIN53 = ["Zhou Qiuyue", "Guo Yaozu", "Lin Xiaoqing", "Huang Weiming", "Xu Chunhua", "Gao Zhiyuan"]

# what each look's asker is most likely to want
FRONT53 = ([("大堂欢迎水牌", "欢迎水牌"), ("前台入住须知卡", "入住须知"), ("周边美食地图", "美食地图")],
           [("lobby welcome board on an easel", "lobby welcome board"), ("check-in info card", "check-in card"),
            ("street-by-street food map", "food map")])
MENU53 = ([("冬季限定菜单", "冬季菜单"), ("酒水牌改价版", "酒水牌"), ("儿童涂色餐垫", "涂色餐垫")],
          [("winter set menu", "winter set menu"), ("wine list reprint", "wine list"), ("kids' colouring placemat", "placemat")])
EVENT53 = ([("自助餐菜品标签", "菜品标签"), ("茶歇区指示牌", "茶歇"), ("冷餐台背景板", "冷餐台")],
           [("set of buffet food labels", "food labels"), ("coffee break sign", "coffee break"),
            ("canapé station backdrop", "canapé station")])
BANQUET53 = ([("婚宴迎宾海报", "迎宾海报"), ("宴会桌次图", "桌次图"), ("寿宴签到板", "签到板")],
             [("wedding welcome board", "welcome board"), ("banquet table plan", "table plan"),
              ("set of table number cards", "table number")])
OPENING53 = ([("新店施工围挡画面", "施工围挡"), ("开业倒数日历海报", "倒数日历"), ("点餐台价目表", "点餐台价目")],
             [("skin for the site hoarding", "hoarding"), ("grand opening countdown poster", "opening countdown"),
              ("set of menu board panels", "menu board panels")])
TABLET53 = ([("送餐菜单首页轮播图", "轮播图"), ("深夜食堂卡片图", "深夜食堂"), ("早餐预订卡片", "早餐预订")],
            [("in-room dining hero image", "dining hero"), ("late-night menu tile", "late-night"),
             ("breakfast pre-order card", "pre-order")])
BAR53 = ([("欢乐时光促销海报", "欢乐时光促销"), ("精酿啤酒节立牌", "啤酒节"), ("周末乐队之夜传单", "乐队之夜")],
         [("two-for-one happy hour poster", "two-for-one"), ("craft beer week A-board", "beer week"),
          ("quiz night flyer", "quiz night")])
TAKEOUT53 = ([("外卖店招头图", "店招头图"), ("满30减8活动图", "满30减8"), ("招牌菜主图", "招牌菜主图")],
             [("storefront banner for the delivery app", "storefront banner"), ("bundle deal tile", "bundle deal"),
              ("hero dish photo layout", "hero dish")])
ASKS53 = ["{d}得麻烦设计部出一下", "能帮忙弄个{d}吗", "我们这边要做{d}，拜托了", "{d}需要重新设计一版", "请设计组安排一下{d}"]
EN_ASKS53 = ["Could the design crew rustle up a {d}?", "Hoping design can knock together a {d}", "We're in need of a new {d}",
             "Any chance someone could do a {d}?", "Need the studio to turn around a {d}"]
SIZES53 = [("A4 三折页", "A4"), ("297x420毫米", "297mm×420mm"), ("1.5米宽×2米高", "1.5m×2m"), ("60×160 公分", "60cm×160cm"),
           ("A3 正反面", "A3"), ("100×150 mm", "100mm×150mm"), ("50×80cm", "50cm×80cm"), ("80×200cm 易拉宝", "80cm×200cm"),
           ("A5 单页", "A5")]
EN_SIZES53 = [("A4 folded in three", "A4"), ("297 by 420mm", "297mm×420mm"), ("60cm wide by 160cm high", "60cm×160cm"),
              ("A3, printed both sides", "A3"), ("100 by 150 mm", "100mm×150mm"), ("50x80cm", "50cm×80cm")]
# what a tablet's or an app's picture measures
SCREEN_SIZES53 = ([("1280×800", "1280×800"), ("2160*1620", "2160×1620"), ("750×420像素", "750×420"), ("1200×600", "1200×600")],
                  [("1280 x 800", "1280×800"), ("2160x1620 px", "2160×1620"), ("750 by 420 pixels", "750×420")])
SIZE_FORMS53 = ["成品尺寸定{s}", "按{s}来出", "规格就{s}吧", "要出{s}的"]
EN_SIZE_FORMS53 = ["{s} once trimmed", "printing at {s}", "we print at {s}"]
DEADLINES53 = [("周六午市前", "周六午市"), ("平安夜晚市前", "平安夜晚市"), ("12月23号晚上", "12月23号晚上"), ("后天开餐前", "后天开餐"),
               ("本周日", "本周日"), ("下周一早班前", "下周一早班"), ("元旦前一天", "元旦前一天"), ("明早十一点前", "明早十一点"),
               ("周五晚市前", "周五晚市"), ("1月2号", "1月2号")]
EN_DEADLINES53 = [("by Saturday lunch service", "Saturday lunch service"),
                  ("before Friday dinner service", "Friday dinner service"),
                  ("by Wednesday the 30th", "Wednesday the 30th"), ("ahead of the Boxing Day brunch", "Boxing Day brunch"),
                  ("before the tasting on Thursday", "tasting on Thursday"), ("by Sunday brunch", "Sunday brunch"),
                  ("by noon tomorrow", "noon tomorrow"), ("by 3 January", "3 January"), ("by 11am Tuesday", "11am Tuesday")]
DEADLINE_FORMS53 = ["{t}要摆出来", "{t}要贴上", "{t}我们要用上", "劳烦{t}发终稿", "最迟{t}给到"]
EN_DEADLINE_FORMS53 = ["needs to be out {t}", "files {t} would be ideal", "we'd like it in hand {t}"]
CHATTER53 = ["1208房客人投诉空调太吵", "今晚有旅行团，四十间房", "布草间钥匙在夜审那", "洗碗机又漏水了", "明早海鲜到货请签收"]
EN_CHATTER53 = ["Coach party of forty arriving tonight", "Room 1208 says the aircon rattles", "Linen delivery is late again",
                "Fish order lands at 6am, someone sign for it"]
ACKS53 = ["收到，今天先出一稿", "好的，文字发我一下", "明白，我和主厨确认菜名", "行，晚上给你看小样"]
EN_ACKS53 = ["Sure, first pass today", "Send me the wording and I'll start", "Will check dish names with chef",
             "Mock-up tonight"]


def person53(rng, english=False):
    r = rng.random()
    if english and r < 0.75 or not english and r < 0.07:
        first = rng.choice(EN_FIRST53)
        return first + (" " + rng.choice(EN_LAST53) if rng.random() < 0.6 else "")
    if r < 0.18:  # pinyin, or an English first name with a Chinese surname
        return rng.choice(PINYIN53) if rng.random() < 0.5 else rng.choice(EN_FIRST53) + " " + rng.choice(COMMON53)
    surname = rng.choice(SURNAMES53) if rng.random() < 0.02 else rng.choice(COMMON53)
    return surname + rng.choice(GIVEN53)


def mend53(form, deadline_text):
    """"最迟" already says "before"; with a deadline ending in "前" the span reads without it."""
    return "{t}要贴上" if form.startswith("最迟") and deadline_text.endswith("前") else form


WORDS53 = dict(person=person53, asks=(ASKS53, EN_ASKS53), sizes=(SIZES53, EN_SIZES53), deadlines=(DEADLINES53, EN_DEADLINES53),
               size_forms=(SIZE_FORMS53, EN_SIZE_FORMS53), deadline_forms=(DEADLINE_FORMS53, EN_DEADLINE_FORMS53), mend=mend53)


def content53(rng, deliverables, sizes=None, no_size=0.12, no_deadline=0.1):
    """content() in this group's words with a look's own deliverables (and sizes); about one Chinese screen in six
    is mixed."""
    k = novel.content_in(rng, dict(WORDS53, deliverables=deliverables, sizes=sizes or WORDS53["sizes"]), no_size, no_deadline)
    novel.mix_ui(rng, k, EN_FIRST53, EN_LAST53, (1, 3))
    return k


theme53 = novel.theme_of(((22, 24, 28), (34, 37, 43), (228, 230, 234), (146, 150, 158)),
                         ((243, 241, 237), (255, 255, 255), (34, 32, 30), (118, 114, 108)))


def venue53(rng, k):
    return pick(rng, k, ["云栖酒店", "江畔大酒店", "悦湖度假村", "城南花园酒店"],
                ["The Harbourside Hotel", "Linden Court Hotel", "Millbrook Lodge", "The Quayside Inn"])


def stamp53(rng, k):
    return ui(rng, k, ["12月%d日 %02d:%02d"], ["Dec %d, %02d:%02d"]) % (rng.randrange(1, 17), rng.randrange(7, 23),
                                                                       rng.randrange(60))


def when_ago53(rng, k):
    return ui(rng, k, ["刚刚", "5分钟前", "14:20", "昨天"], ["now", "5 min", "2:20 PM", "Yesterday"])


def dialog(c, x, y, w, h, colour, outline):
    """A dialog open over the page: the page shaded as web apps shade it, and its text under the dialog no longer
    on the screen."""
    c.image = Image.blend(c.image, Image.new("RGB", c.image.size, (0, 0, 0)), 0.45)
    c.draw = ImageDraw.Draw(c.image)
    box = [c.px(x), c.px(y), c.px(x + w), c.px(y + h)]
    c.drawn = [t for t in c.drawn if t["box"][3] <= box[1] or t["box"][1] >= box[3] or t["box"][2] <= box[0]
               or t["box"][0] >= box[2]]
    c.rect(x, y, w, h, colour, radius=10, outline=outline)


# ---------------------------------------------------------------- looks

def ca_frontdesk_chat(rng, scale, fonts):
    """A hotel front office's group chat on the desk PC: the chat list with other groups and guests' agents, the
    duty manager named in the group's pinned notice, night-audit chatter, and the front office manager's request
    for the designer, each message with its sender's name and time above it."""
    k = content53(rng, FRONT53)
    bg, panel, fg, grey = theme53(rng, 0.35)
    c = Canvas(1200, 780, scale, bg, fonts)
    d = k["decoys"]
    side = 280
    c.rect(0, 0, side, c.h, mix(panel, fg, 0.04))
    c.text(20, 20, ui(rng, k, ["消息"], ["Chats"]), 18, fg, "chrome", bold=True)
    chats = [(ui(rng, k, ["前厅部工作群"], ["Front Office team"]), "%s: %s" % (k["asker"], pick(rng, k, ["[图片]"], ["[Photo]"]))),
             (d[4], pick(rng, k, ["明天的VIP名单发你了", "好的"], ["VIP list for tomorrow sent", "Okay"])),
             (ui(rng, k, ["客房部"], ["Housekeeping"]), "%s: %s" % (d[5], pick(rng, k, CHATTER53, EN_CHATTER53))),
             (ui(rng, k, ["旅行社对接群"], ["Tour operators"]), ui(rng, k, ["[文件] 团队房单.xlsx"], ["[File] rooming list.xlsx"]))]
    for i, (name, last) in enumerate(chats):
        y = 64 + i * 68
        if i == 0:
            c.rect(0, y - 8, side, 68, mix(panel, fg, 0.1))
        dot(c, 16, y, 40, rng, name)
        c.text(66, y, fit(c, name, 14, side - 80), 14, fg, "meta", bold=True)
        c.text(66, y + 24, fit(c, last, 12, side - 80), 12, grey, "meta")
    c.rect(side, 0, c.w - side, 60, panel)
    c.text(side + 24, 18, chats[0][0] + " (%d)" % rng.randrange(12, 48), 16, fg, "chrome", bold=True)
    c.rect(side + 16, 72, c.w - side - 32, 36, mix(panel, (230, 170, 40), 0.15), radius=4)
    c.text(side + 28, 81, fit(c, ui(rng, k, ["置顶：今日值班经理 {a}，分机 8%02d"], ["Pinned: duty manager today is {a}, ext. 8%02d"])
                              .format(a=d[0]) % rng.randrange(100), 13, c.w - side - 60), 13, fg, "meta")
    other = mix(panel, fg, 0.07)
    say = [(d[1], pick(rng, k, CHATTER53, EN_CHATTER53), "meta"),
           (d[2], pick(rng, k, ["夜审报表已经打印放经理桌上了", "房价码改好了"], ["Night audit report is on your desk", "Rate codes updated"]),
            "meta"),
           (k["asker"], request_text2(rng, k, joined=rng.random() < 0.6), "body")]
    y = 128
    for who, text, role in say:
        dot(c, side + 20, y, 36, rng, who)
        c.text(side + 66, y, "%s  %s" % (who, stamp53(rng, k)[-5:]), 12, grey, "sender" if role == "body" else "meta")
        y = bubble(c, side + 66, y + 20, text, 14, 520, fg, other, role) + 18
    if rng.random() < 0.7:
        bubble(c, 0, y, "@%s %s" % (k["asker"], pick(rng, k, ACKS53, EN_ACKS53)), 14, 440, (20, 20, 20), (160, 225, 140), "meta",
               right=c.w - 24)
    c.rect(side, c.h - 110, c.w - side, 110, panel)
    c.text(side + 24, c.h - 96, ui(rng, k, ["表情   截图   文件"], ["Emoji   Capture   File"]), 13, grey, "chrome")
    c.text_right(c.w - 24, c.h - 40, ui(rng, k, ["发送(S)"], ["Send"]), 13, grey, "chrome")
    return c, k["truth"]


def ca_menu_reprint(rng, scale, fonts):
    """A restaurant group's print portal: the list of print requests from its outlets with who raised each, and the
    drawer of the selected one with the applicant, the outlet's chef who approved the wording and the print buyer."""
    k = content53(rng, MENU53)
    bg, panel, fg, grey = theme53(rng, 0.2)
    c = Canvas(1320, 760, scale, bg, fonts)
    d = k["decoys"]
    brand = rng.choice([(150, 40, 40), (40, 90, 70), (60, 50, 110)])
    c.rect(0, 0, c.w, 54, brand)
    c.text(24, 16, pick(rng, k, ["味道集团 · 印刷物料平台"], ["Hearth & Co. · Print Desk"]), 17, (255, 255, 255), "chrome", bold=True)
    c.text(24, 72, ui(rng, k, ["印刷申请"], ["Print requests"]), 18, fg, "chrome", bold=True)
    heads = ui(rng, k, [["门店", "物料", "申请人", "状态"]], [["Outlet", "Item", "Raised by", "Status"]])
    xs = [24, 200, 420, 560]
    c.rect(24, 110, 660, 34, mix(panel, brand, 0.08))
    for x, h in zip(xs, heads):
        c.text(x + 10, 118, h, 13, fg, "chrome", bold=True)
    outlets = pick(rng, k, [["南京西路店", "万象城店", "机场店", "滨江店", "大学城店"]],
                   [["King St", "Riverside", "Airport T2", "Old Town", "Campus"]])
    items = pick(rng, k, [["桌卡", "外卖单", "代金券", "收银台贴", "员工手册"]], [["Table talker", "Takeaway menu", "Voucher",
                                                                             "Till sticker", "Staff handbook"]])
    mine, others = rng.randrange(5), [d[2], d[3], d[4], d[5], d[2]]
    for i in range(5):
        y = 144 + i * 46
        c.rect(24, y, 660, 46, mix(panel, brand, 0.12) if i == mine else panel)
        c.text(34, y + 14, outlets[i], 13, fg, "meta")
        item = k["deliverable"][0].upper() + k["deliverable"][1:] if i == mine else items[i]
        c.text(210, y + 14, fit(c, item, 13, 200), 13, fg, "meta")
        c.text(430, y + 14, fit(c, k["asker"] if i == mine else others[i], 13, 125), 13, fg, "meta")
        state = ui(rng, k, ["待审核"], ["Pending"]) if i == mine else ui(rng, k, ["已下单", "已完成"], ["Ordered", "Done"])
        chip(c, 570, y + 10, state, 12, (255, 255, 255),
             (200, 130, 40) if i == mine else (110, 140, 120), "chrome")
    c.text(34, 384, ui(rng, k, ["共 %d 条  ‹ 1 2 3 ›"], ["Showing 1–5 of %d  ‹ 1 2 3 ›"]) % rng.randrange(12, 40), 12, grey,
           "chrome")
    x = 710
    c.rect(x, 54, c.w - x, c.h - 54, panel)
    c.rect(x, 54, 1, c.h - 54, mix(panel, fg, 0.15))
    c.text(x + 24, 76, fit(c, ui(rng, k, ["申请详情 · {o}"], ["Request · {o}"]).format(o=outlets[mine]), 18, c.w - x - 80), 18, fg,
           "chrome", bold=True)
    rows = [(ui(rng, k, ["申请人"], ["Requested by"]), k["asker"], "sender"),
            (ui(rng, k, ["菜名审核"], ["Wording OK'd by"]), d[0], "meta"),
            (ui(rng, k, ["采购对接"], ["Print buyer"]), d[1], "meta"),
            (ui(rng, k, ["成品尺寸"], ["Finished size"]), k["size_text"] or "—", "body" if k["size_text"] else "meta"),
            (ui(rng, k, ["需要日期"], ["Needed by"]), due(k) or "—", "body" if due(k) else "meta"),
            (ui(rng, k, ["数量"], ["Quantity"]), "%d" % rng.choice([50, 120, 300, 500]), "meta")]
    for i, (label, value, role) in enumerate(rows):
        field(c, x + 24, 120 + i * 34, label, value, 14, fg, grey, role, 140)
    c.text(x + 24, 340, ui(rng, k, ["说明"], ["Notes"]), 14, grey, "chrome", bold=True)
    y = lines_at(c, x + 24, 366, request_text2(rng, k, joined=True), 15, fg, "body", c.w - x - 60, 1.6) + 14
    lines_at(c, x + 24, y, pick(rng, k, ["新版到店后旧版全部收回。", "品牌标志请用今年的新版。"],
                                ["Old copies get pulled once the new ones land.", "Use this year's logo, please."]), 13, grey,
             "meta", c.w - x - 60)
    chip(c, x + 24, c.h - 64, ui(rng, k, ["通过"], ["Approve"]), 14, (255, 255, 255), brand, "chrome")
    chip(c, x + 110, c.h - 64, ui(rng, k, ["退回修改"], ["Send back"]), 14, fg, mix(panel, fg, 0.08), "chrome")
    return c, k["truth"]


def ca_event_order(rng, scale, fonts):
    """A catering firm's printed event order clipped on the pass and photographed: the client and its contact, the
    sales coordinator, chef and captain in the head, the menu, and a note to the design team signed by the
    coordinator."""
    k = content53(rng, EVENT53)
    c = Canvas(920, 900, scale, (252, 251, 247), fonts)
    d = k["decoys"]
    fg, grey = (30, 30, 30), (105, 105, 105)
    title = ui(rng, k, ["宴会活动通知单"], ["EVENT ORDER"])
    c.text(c.w / 2 - c.width(title, 24, True) / 2, 40, title, 24, fg, "chrome", bold=True)
    c.text(50, 90, pick(rng, k, ["金勺餐饮管理有限公司"], ["Silver Ladle Catering Ltd"]), 13, grey, "meta")
    c.text_right(c.w - 50, 90, ui(rng, k, ["单号 EO-%04d"], ["EO #%04d"]) % rng.randrange(1, 9999), 13, grey, "meta")
    rows = [(ui(rng, k, ["客户"], ["Client"]), pick(rng, k, ["远航科技年会", "明德中学校友会"], ["Northwind AGM", "Alder Law dinner"])),
            (ui(rng, k, ["客户联系人"], ["Client contact"]), d[0]), (ui(rng, k, ["销售统筹"], ["Sales coordinator"]), k["asker"]),
            (ui(rng, k, ["厨师长"], ["Head chef"]), d[1]), (ui(rng, k, ["服务领班"], ["Captain"]), d[2]),
            (ui(rng, k, ["人数"], ["Guests"]), "%d" % rng.randrange(40, 400)),
            (ui(rng, k, ["日期"], ["Date"]), ui(rng, k, ["2026年12月%d日"], ["%d Dec 2026"]) % rng.randrange(18, 31)),
            (ui(rng, k, ["场地"], ["Venue"]), pick(rng, k, ["会展中心二楼B厅"], ["Hall B, Expo Centre"]))]
    for i, (label, value) in enumerate(rows):
        x, y = 50 + (i % 2) * 410, 124 + (i // 2) * 40
        c.rect(x, y, 410, 40, None, outline=fg)
        c.text(x + 10, y + 11, label, 14, grey, "chrome")
        c.text(x + 150, y + 11, fit(c, value, 15, 250), 15, fg, "meta")
    y = 310
    c.text(50, y, ui(rng, k, ["菜单"], ["MENU"]), 16, fg, "chrome", bold=True)
    dishes = pick(rng, k, [["香煎三文鱼配柠檬黄油", "黑椒牛仔骨", "时令蔬菜沙拉", "芒果西米露", "现磨咖啡 / 茶"]],
                  [["Seared salmon, lemon butter", "Braised short rib", "Winter leaf salad", "Sticky toffee pudding",
                    "Coffee and tea"]])
    for i, dish in enumerate(dishes):
        c.text(70, y + 34 + i * 30, "· " + dish, 15, fg, "meta")
    y += 34 + len(dishes) * 30 + 24
    lines = novel.wrap(c, request_text2(rng, k, joined=rng.random() < 0.5), 17, c.w - 150)
    h = 130 + len(lines) * 27
    c.rect(50, y, c.w - 100, h, None, outline=fg)
    c.text(66, y + 14, ui(rng, k, ["设计部请阅"], ["Design team, please"]), 16, fg, "chrome", bold=True)
    for i, line in enumerate(lines):
        c.text(66, y + 50 + i * 27, line, 17, fg, "body")
    c.text(c.w - 90 - c.width("— " + k["asker"], 17), y + h - 44, "— " + k["asker"], 17, fg, "sender")
    y += h + 30
    c.text(50, y, ui(rng, k, ["客户确认：{a}"], ["Client sign-off: {a}"]).format(a=d[0]), 15, fg, "meta")
    c.text(480, y, ui(rng, k, ["抄送：厨房 / 宴会部 / {a}"], ["Copies: kitchen, banqueting, {a}"]).format(a=d[3]), 13, grey, "meta")
    photographed(c, rng)
    return c, k["truth"]


def ca_banquet_mail(rng, scale, fonts):
    """A banquet sales manager's mail to the hotel's designer in a web mail client: the message list with other
    senders, the header's From, To and Cc, the couple or the host named in the body, the sales manager's signature
    and the client's earlier mail quoted under it."""
    k = content53(rng, BANQUET53)
    bg, panel, fg, grey = theme53(rng, 0.25)
    c = Canvas(1320, 780, scale, bg, fonts)
    d = k["decoys"]
    lw = 330
    c.rect(0, 0, lw, c.h, mix(panel, fg, 0.03))
    c.text(20, 20, ui(rng, k, ["收件箱"], ["Inbox"]), 18, fg, "chrome", bold=True)
    subject = pick(rng, k, ["{a}&{b} 宴会物料", "{a}宴会设计需求"], ["{a} & {b} function: print items", "Banquet for {a}: signage"])
    subject = subject.format(a=d[2], b=d[3])
    inbox = [(k["asker"], subject), (d[4], pick(rng, k, ["本周宴会排期", "厨房设备报修"], ["This week's function sheet",
                                                                                 "Kitchen repair request"])),
             (d[5], pick(rng, k, ["年终员工大会通知", "制服换季"], ["Year-end staff meeting", "Uniform changeover"])),
             (d[1], pick(rng, k, ["场地预订确认单", "试菜时间"], ["Site visit on Thursday", "Tasting menu dates"])),
             (d[3], pick(rng, k, ["回复：报价", "合同已盖章"], ["Re: quotation", "Contract signed and scanned"]))]
    for i, (who, subj) in enumerate(inbox):
        y = 64 + i * 76
        if i == 0:
            c.rect(0, y - 10, lw, 76, mix(panel, fg, 0.1))
        c.text(20, y, fit(c, who, 14, lw - 110), 14, fg, "meta", bold=i == 0)
        c.text_right(lw - 16, y + 2, ui(rng, k, ["10:4%d", "昨天", "周一", "12/0%d"], ["10:4%d", "Yesterday", "Mon", "12/0%d"])
                     .replace("%d", str(i)), 11, grey, "time")
        c.text(20, y + 24, fit(c, subj, 12, lw - 40), 12, grey, "meta")
    x = lw + 30
    c.text(x, 24, fit(c, subject, 20, c.w - x - 30), 20, fg, "chrome", bold=True)
    rows = [(ui(rng, k, ["发件人"], ["From"]), k["asker"], "sender"), (ui(rng, k, ["收件人"], ["To"]), d[0], "meta"),
            (ui(rng, k, ["抄送"], ["Cc"]), "%s; %s" % (d[1], d[4]), "meta"),
            (ui(rng, k, ["时间"], ["Sent"]), stamp53(rng, k), "time")]
    for i, (label, value, role) in enumerate(rows):
        field(c, x, 66 + i * 26, label, value, 13, fg, grey, role, 70)
    c.rect(x, 176, c.w - x - 30, 1, mix(bg, fg, 0.2))
    c.text(x, 196, pick(rng, k, ["{n}你好：", "{n}："], ["Hi {n},", "Hello {n},"]).format(n=d[0]), 15, fg, "meta")
    y = lines_at(c, x, 230, pick(rng, k, ["{a}和{b}的宴会已经确认在宴会厅，共{n}桌。"], ["The {a} / {b} party is confirmed in the "
                                                                               "ballroom, {n} tables."])
                 .format(a=d[2], b=d[3], n=rng.randrange(12, 60)), 15, fg, "meta", c.w - x - 60, 1.6) + 6
    y = lines_at(c, x, y, request_text2(rng, k, joined=rng.random() < 0.5), 15, fg, "body", c.w - x - 60, 1.6) + 20
    for i, line in enumerate([pick(rng, k, ["谢谢！"], ["Many thanks,"]), k["asker"],
                              pick(rng, k, ["宴会销售经理"], ["Banquet Sales Manager"]) + " | " + venue53(rng, k),
                              ui(rng, k, ["电话 0571-8%07d"], ["Tel. +44 20 7%07d"]) % rng.randrange(10 ** 7)]):
        c.text(x, y + i * 24, line, 14 if i else 15, fg if i < 2 else grey, "sender" if i == 1 else "meta")
    y += 122
    c.rect(x, y, 3, 100, grey)
    c.text(x + 16, y, ui(rng, k, ["—— 原始邮件 ——  发件人：{p}"], ["-- Original message --  From: {p}"]).format(p=d[2]), 12, grey,
           "meta")
    lines_at(c, x + 16, y + 26, pick(rng, k, ["迎宾牌上想用我们的合照，字体要简单一点。", "座位表我周末整理好发你。"],
                                     ["We'd love our photo on the sign, simple lettering please.",
                                      "I'll send the seating list over the weekend."]), 13, grey, "meta", c.w - x - 80)
    return c, k["truth"]


def ca_opening_tracker(rng, scale, fonts):
    """A restaurant chain's store-opening tracker: the opening's tasks by phase with their owners, dimmed under a task
    opened from it; the task names its creator, who asks for the opening graphics, apart from its assignee and
    followers, and its activity log names them all again."""
    k = content53(rng, OPENING53)
    bg, panel, fg, grey = theme53(rng, 0.3)
    c = Canvas(1280, 820, scale, bg, fonts)
    d = k["decoys"]
    store = pick(rng, k, ["杭州湖滨银泰店", "成都太古里店", "深圳湾万象店"], ["Leeds Trinity", "Bristol Cabot Circus", "Glasgow Buchanan St"])
    c.rect(0, 0, c.w, 56, panel)
    c.text(24, 16, ui(rng, k, ["新店筹开 · {s}"], ["New opening · {s}"]).format(s=store), 17, fg, "chrome", bold=True)
    c.text_right(c.w - 24, 20, ui(rng, k, ["距开业 %d 天"], ["%d days to opening"]) % rng.randrange(5, 40), 13, grey, "chrome")
    phases = ui(rng, k, [["工程", "证照", "招聘培训", "开业物料"]], [["Fit-out", "Licences", "Hiring", "Opening materials"]])
    tasks = pick(rng, k, [["水电验收", "消防检查", "营业执照", "健康证办理", "店员面试", "试营业演练"]],
                 [["Electrics sign-off", "Fire inspection", "Premises licence", "Food hygiene course", "Interviews",
                   "Soft opening drill"]])
    for i, phase in enumerate(phases):
        x = 24 + i * 312
        c.rect(x, 76, 296, c.h - 96, mix(panel, bg, 0.4), radius=6)
        c.text(x + 14, 88, phase, 14, fg, "chrome", bold=True)
        for j in range(3):
            y = 124 + j * 90
            c.rect(x + 10, y, 276, 78, panel, radius=6)
            c.text(x + 22, y + 12, tasks[(i * 3 + j) % len(tasks)], 13, fg, "meta")
            c.text(x + 22, y + 44, d[(i + j) % 6], 12, grey, "meta")
    mx, my, mw = 200, 60, 880
    desc = novel.wrap(c, request_text2(rng, k, joined=rng.random() < 0.5), 15, mw - 80)
    dialog(c, mx, my, mw, 400 + 24 * len(desc), panel, mix(panel, fg, 0.25))
    chip(c, mx + 30, my + 24, phases[3], 12, (255, 255, 255), (210, 110, 50), "chrome")
    c.text(mx + 30, my + 60, fit(c, k["deliverable"][0].upper() + k["deliverable"][1:], 22, mw - 60), 22, fg, "chrome", bold=True)
    rows = [(ui(rng, k, ["创建人"], ["Created by"]), k["asker"], "sender"), (ui(rng, k, ["负责人"], ["Assignee"]), d[0], "meta"),
            (ui(rng, k, ["关注人"], ["Followers"]), ui(rng, k, ["%s、%s"], ["%s, %s"]) % (d[1], d[2]), "meta"),
            (ui(rng, k, ["截止日期"], ["Due"]), due(k) or "—", "body" if due(k) else "meta")]
    for i, (label, value, role) in enumerate(rows):
        field(c, mx + 30 + (i % 2) * 420, my + 110 + (i // 2) * 34, label, value, 14, fg, grey, role, 110)
    c.text(mx + 30, my + 190, ui(rng, k, ["描述"], ["Description"]), 14, grey, "chrome", bold=True)
    y = my + 216
    for line in desc:
        c.text(mx + 30, y, line, 15, fg, "body")
        y += 24
    y += 24
    c.rect(mx + 30, y, mw - 60, 1, mix(panel, fg, 0.15))
    c.text(mx + 30, y + 16, ui(rng, k, ["动态"], ["Activity"]), 14, grey, "chrome", bold=True)
    log = [ui(rng, k, ["{a} 创建了任务"], ["{a} created this task"]).format(a=k["asker"]),
           ui(rng, k, ["{b} 将负责人设为 {c}"], ["{b} set the assignee to {c}"]).format(b=d[3], c=d[0]),
           "%s: %s" % (d[0], pick(rng, k, ACKS53, EN_ACKS53))]
    days = sorted(rng.sample(range(1, 17), 3))
    for i, line in enumerate(log[:rng.randrange(2, 4)]):
        c.text(mx + 30, y + 48 + i * 30, fit(c, line, 13, mw - 220), 13, fg, "meta")
        c.text_right(mx + mw - 30, y + 48 + i * 30, ui(rng, k, ["12月%d日"], ["Dec %d"]) % days[i], 11, grey, "time")
    return c, k["truth"]


def ca_room_tablet(rng, scale, fonts):
    """The in-room dining app on a guest room's tablet, in staff mode: the guest and the room's butler greeted in
    the app's head, dishes with the chef who signs them, and the F&B manager's note to the designer pinned over the
    page with the colleague it is assigned to; now and then photographed off the tablet."""
    k = content53(rng, TABLET53, SCREEN_SIZES53)
    c = Canvas(1280, 860, scale, (18, 18, 20), fonts)
    d = k["decoys"]
    dark = rng.random() < 0.5
    page, card, fg, grey = ((28, 24, 22), (44, 38, 34), (240, 232, 220), (170, 160, 146)) if dark else \
        ((248, 244, 236), (255, 255, 255), (48, 40, 32), (130, 120, 108))
    gold = (190, 150, 80)
    c.rect(40, 30, c.w - 80, c.h - 60, page, radius=14)
    c.text(80, 60, ui(rng, k, ["客房送餐 · %d 房"], ["In-Room Dining · Room %d"]) % rng.randrange(801, 2420), 20, gold, "chrome",
           bold=True)
    c.text(80, 96, ui(rng, k, ["欢迎您，{g}   您的管家：{b}"], ["Welcome, {g}   Your butler: {b}"]).format(g=d[2], b=d[3]), 14, grey,
           "meta")
    tabs = ui(rng, k, [["早餐", "全天餐", "深夜", "酒水", "儿童"]], [["Breakfast", "All day", "Late night", "Drinks", "Kids"]])
    x = 80
    for i, t in enumerate(tabs):
        x = chip(c, x, 132, t, 13, (255, 255, 255) if i == 1 else fg, gold if i == 1 else card, "chrome") + 4
    dishes = pick(rng, k, [["黑松露炒饭", "招牌牛肉面", "海南鸡饭", "凯撒沙拉"]], [["Club sandwich", "Beef noodle soup",
                                                                           "Chicken rice", "Caesar salad"]])
    for i, dish in enumerate(dishes):
        x, y = 80 + (i % 2) * 300, 190 + (i // 2) * 290
        c.rect(x, y, 280, 270, card, radius=10)
        c.rect(x, y, 280, 150, mix(gold, page, 0.55), radius=10)
        c.text(x + 16, y + 166, dish, 15, fg, "meta", bold=True)
        c.text(x + 16, y + 194, ui(rng, k, ["主厨推荐 · {c}"], ["Chef's pick · {c}"]).format(c=d[1]) if i == 0 else
               ui(rng, k, ["约25分钟"], ["About 25 min"]), 12, grey, "meta")
        c.text(x + 16, y + 226, pick(rng, k, ["¥ %d"], ["£%d.50"]) % rng.randrange(9, 40), 15, gold, "meta", bold=True)
    nx, ny, nw = 720, 170, 480
    lines = novel.wrap(c, request_text2(rng, k, joined=rng.random() < 0.6), 15, nw - 48)
    c.rect(nx, ny, nw, 200 + 24 * len(lines), (255, 244, 180), radius=6)
    c.text(nx + 24, ny + 18, ui(rng, k, ["员工模式 · 内容修改"], ["Staff mode · content change"]), 13, (120, 90, 20), "chrome",
           bold=True)
    field(c, nx + 24, ny + 50, ui(rng, k, ["提交人"], ["Posted by"]), k["asker"], 14, (40, 34, 20), (120, 100, 60), "sender", 80)
    c.text(nx + 24, ny + 76, pick(rng, k, ["餐饮部 · {t}"], ["Food & Beverage · {t}"]).format(t=stamp53(rng, k)), 12,
           (120, 100, 60), "meta")
    y = ny + 110
    for line in lines:
        c.text(nx + 24, y, line, 15, (40, 34, 20), "body")
        y += 24
    c.text(nx + 24, y + 20, ui(rng, k, ["指派给：{a}"], ["Assigned to: {a}"]).format(a=d[0]), 13, (120, 100, 60), "meta")
    c.text(c.w / 2 - 40, c.h - 52, ui(rng, k, ["购物车 (%d)"], ["Basket (%d)"]) % rng.randrange(0, 4), 13, grey, "chrome")
    if rng.random() < 0.4:
        monitor_photo(c, rng)
    return c, k["truth"]


def ca_bar_chalk(rng, scale, fonts):
    """The chalkboard in a bar's back office, photographed: this week's specials, the bar staff's rota, the band
    booked for Friday, and the bar manager's chalked note to the designer, signed under it with a dash."""
    k = content53(rng, BAR53, no_deadline=0.15)
    c = Canvas(1120, 700, scale, (120, 84, 50), fonts)
    d = k["decoys"]
    board = rng.choice([(38, 58, 46), (34, 36, 38)])
    chalk, yellow, pink = (236, 236, 228), (240, 222, 130), (240, 170, 180)
    c.rect(30, 30, c.w - 60, c.h - 60, board)
    c.text(70, 60, pick(rng, k, ["本周特调", "本周酒单"], ["THIS WEEK", "SPECIALS"]), 30, yellow, "chrome", bold=True)
    drinks = pick(rng, k, [["桂花莫吉托 48", "热红酒 42", "生姜威士忌酸 55", "白桃气泡 38"]],
                  [["Spiced pear mule 9", "Mulled wine 7", "Ginger whisky sour 10", "Elderflower fizz 8"]])
    for i, drink in enumerate(drinks):
        c.text(80, 120 + i * 44, drink, 20, chalk, "meta")
    c.text(620, 60, ui(rng, k, ["吧台排班"], ["BAR ROTA"]), 24, pink, "chrome", bold=True)
    rota = ui(rng, k, [["周二", "周四", "周六"]], [["Tue", "Thu", "Sat"]])
    for i, day in enumerate(rota):
        c.text(630, 108 + i * 40, "%s  %s" % (day, d[i]), 19, chalk, "meta")
    c.text(630, 248, ui(rng, k, ["周五驻唱：{a}"], ["Fri live: {a}"]).format(a=d[3]), 19, yellow, "meta")
    c.rect(60, 330, c.w - 120, 2, mix(board, chalk, 0.5))
    c.text(70, 356, pick(rng, k, ["@{a} 设计：", "给{a}："], ["@{a} (design):", "For {a}:"]).format(a=d[4]), 22, pink, "meta")
    y = lines_at(c, 70, 400, request_text2(rng, k, joined=rng.random() < 0.5), 22, chalk, "body", c.w - 180, 1.55) + 14
    c.text(c.w - 100 - c.width("— " + k["asker"], 22), y, "— " + k["asker"], 22, chalk, "sender")
    c.text(70, c.h - 96, pick(rng, k, ["冰机周三保养，别放冰桶", "收银找零不够了"], ["Ice machine service Wed", "Need more change"]), 17,
           mix(chalk, board, 0.25), "meta")
    photographed(c, rng)
    return c, k["truth"]


def ca_takeout_inbox(rng, scale, fonts):
    """A food-delivery platform's merchant back office, its message centre open: platform notices and customers'
    messages in the list, and the thread with the platform's shopfront design adviser, where the store manager,
    named over the right-hand bubbles, asks for the picture."""
    k = content53(rng, TAKEOUT53, SCREEN_SIZES53)
    bg, panel, fg, grey = theme53(rng, 0.2)
    c = Canvas(1300, 800, scale, bg, fonts)
    d = k["decoys"]
    brand = rng.choice([(255, 196, 0), (0, 150, 220), (240, 90, 40)])
    c.rect(0, 0, c.w, 56, brand)
    c.text(24, 16, pick(rng, k, ["饱了么商家版 · 老街牛肉面（二店）"], ["MunchRun Merchant · Noodle Bar (Deansgate)"]), 17,
           (20, 20, 20), "chrome", bold=True)
    c.text_right(c.w - 24, 20, ui(rng, k, ["营业中"], ["Open"]), 13, (20, 20, 20), "chrome")
    c.rect(0, 56, 160, c.h - 56, panel)
    for i, item in enumerate(ui(rng, k, [["订单", "商品", "营销", "店铺装修", "消息中心", "财务"]],
                                [["Orders", "Menu", "Promos", "Shopfront", "Messages", "Payouts"]])):
        c.text(24, 80 + i * 44, item, 14, brand if i == 4 else fg, "chrome", bold=i == 4)
    lx = 176
    c.rect(lx, 72, 330, c.h - 88, panel, radius=6)
    entries = [(ui(rng, k, ["平台通知"], ["Platform"]), pick(rng, k, ["元旦活动报名开启"], ["New Year promo sign-up is open"])),
               (ui(rng, k, ["顾客 {a}"], ["Customer {a}"]).format(a=d[1]), pick(rng, k, ["面汤洒了，能补一份吗"],
                                                                              ["Soup leaked in the bag"])),
               (ui(rng, k, ["装修顾问 {a}"], ["Design adviser {a}"]).format(a=d[0]), pick(rng, k, ["好的，稍后给您"], ["Sure thing"])),
               (ui(rng, k, ["顾客 {a}"], ["Customer {a}"]).format(a=d[2]), pick(rng, k, ["可以不放香菜吗"], ["No coriander please"]))]
    for i, (who, last) in enumerate(entries):
        y = 88 + i * 70
        if i == 2:
            c.rect(lx, y - 10, 330, 70, mix(panel, brand, 0.15))
        c.text(lx + 16, y, fit(c, who, 14, 230), 14, fg, "meta", bold=True)
        c.text_right(lx + 316, y + 2, when_ago53(rng, k), 11, grey, "time")
        c.text(lx + 16, y + 26, fit(c, last, 12, 298), 12, grey, "meta")
    x = lx + 346
    c.rect(x, 72, c.w - x - 16, c.h - 88, panel, radius=6)
    c.text(x + 20, 88, entries[2][0], 16, fg, "chrome", bold=True)
    other, mine = mix(panel, fg, 0.07), mix(panel, brand, 0.35)
    y = 132
    c.text(x + 20, y, d[0], 12, grey, "meta")
    y = bubble(c, x + 20, y + 18, pick(rng, k, ["您好，我是店铺装修顾问，有什么可以帮您？"], ["Hi, I'm your shopfront adviser. "
                                                                             "How can I help?"]), 14, 420, fg, other,
               "meta") + 20
    right = c.w - 40
    role_line = ui(rng, k, ["店长 {a}"], ["Manager {a}"]).format(a=k["asker"])
    c.text_right(right, y, role_line, 12, grey, "sender")
    y = bubble(c, 0, y + 18, request_text2(rng, k, joined=rng.random() < 0.6), 14, 440, fg, mine, "body", right=right) + 20
    if rng.random() < 0.6:
        c.text(x + 20, y, d[0], 12, grey, "meta")
        bubble(c, x + 20, y + 18, pick(rng, k, ACKS53, EN_ACKS53), 14, 420, fg, other, "meta")
    c.rect(x + 20, c.h - 76, c.w - x - 56, 40, mix(panel, fg, 0.04), radius=4)
    c.text(x + 32, c.h - 66, ui(rng, k, ["输入消息，Enter 发送"], ["Type a message"]), 13, grey, "chrome")
    return c, k["truth"]


LOOKS53 = {name[3:]: f for name, f in globals().items() if name.startswith("ca_")}


if __name__ == "__main__":
    novel.main_of(LOOKS53, "novel53.")
