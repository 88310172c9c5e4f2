#!/usr/bin/python3 -B
"""A thirty-first group of screens, all from shops, restaurants and hotels at
work (a franchise chain's operations app with a store's task open, a
restaurant group's chat about the new menu, a hotel's banquet event order
scanned from the office printer, a shopping mall's floor plan with a point's
comments, a supermarket's promotion calendar with a period's drawer open, a
store's daily checklist app, a food-delivery platform's merchant messages, a
property sales office's request slip photographed on the counter), with
names, deliverables, asks, sizes, deadlines, labels and chatter of their own.

These looks and this vocabulary train no model but the requester's and the size and
deadline one, and those only up to its last trained group
(gen.novel_trainable); a later group's score is a check of how far the engine
reads screens it was not fitted to.

  /usr/bin/python3 -B novel31.py --out DIR [--seed novel31] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel31.<look>", held out), so score.py reads the set
unchanged.
"""

from PIL import Image, ImageFilter

import gen
import novel
from draw import Canvas
from novel import bubble, chip, dot, lines_at, mix, pick, request_text2, wrap
from novel5 import fit, ui
from novel16 import field, pen_text, photographed

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

SURNAMES31 = "安路管房松富印堵支"
COMMON31 = "孟熊梁杜许唐冯董"
COMPOUND31 = ["北宫", "公叔", "北堂"]
GIVEN31 = ["昭宁", "凌霄", "宝林", "乐怡", "思琪", "梓涵", "知遥", "照野", "芷兰", "锦书", "倚楠", "辞盈", "小燕", "晓红", "利民",
           "桉"]
EN_FIRST31 = ["Tarquin", "Eudora", "Nerissa", "Yorick", "Tadhg", "Zuleika", "Euphemia", "Ignatia", "Leontyne", "Noelani",
              "Obadiah", "Persephone", "Theodora", "Zephaniah", "Lucan", "Ursuline"]
EN_LAST31 = ["Carmichael", "Galbraith", "Huxtable", "Beauchamp", "Inglis", "Jardine", "Kettlewell", "Nethercott", "Postlethwaite",
             "Sowerby", "Wetherell", "Gustafsson", "Saarinen", "Tiwari", "Wozniak"]
PINYIN31 = ["Meng Zhaoning", "Xiong Lingxiao", "Du Zhiyao", "Tang Jinshu", "Feng Yinan", "Dong Ciying", "An Xiaohong", "Xu Lemin"]

DELIVERABLES31 = [("新品桌卡", "桌卡"), ("门店橱窗贴", "橱窗贴"), ("收银台台卡", "台卡"), ("会员日海报", "会员日"),
                  ("圣诞限定杯套", "杯套")]
EN_DELIVERABLES31 = [("tabletop tent card", "tent card"), ("glass door decal", "door decal"), ("till counter card", "till counter"),
                     ("loyalty day poster", "loyalty day"), ("takeaway bag seal sticker", "seal sticker"),
                     ("festive cup sleeve", "cup sleeve")]
# what each look's asker is most likely to want
FRANCHISE31 = ([("加盟店开业物料包", "开业物料"), ("门头招牌", "招牌"), ("价目灯片", "价目"), ("店内形象墙", "形象墙")],
               [("grand opening kit", "opening kit"), ("fascia signage", "fascia"), ("menu board lightbox", "menu board"),
                ("feature wall graphic", "feature wall")])
MENU31 = ([("冬季新菜单", "新菜单"), ("菜品单页", "单页"), ("套餐推荐台卡", "台卡"), ("新品菜单内页", "内页")],
          [("winter hotpot menu", "hotpot menu"), ("set lunch insert", "set lunch"), ("chef's specials card", "specials"),
           ("new dessert menu", "dessert menu")])
BANQUET31 = ([("迎宾水牌", "水牌"), ("签到处背景板", "背景板"), ("席位卡", "席位卡"), ("宴会菜单卡", "菜单卡")],
             [("welcome easel board", "welcome"), ("step-and-repeat backdrop", "backdrop"), ("set of place cards", "place card"),
              ("printed dinner menu", "dinner menu")])
MALL31 = ([("中庭吊旗一组", "吊旗"), ("扶梯侧贴", "扶梯"), ("导视灯箱", "灯箱"), ("圣诞美陈围挡", "围挡")],
          [("set of atrium drop banners", "drop banner"), ("escalator side panel", "escalator"), ("wayfinding lightbox", "wayfinding"),
           ("hoarding wrap", "hoarding")])
PROMO31 = ([("年货节DM单", "DM"), ("堆头价签", "价签"), ("端架海报", "端架"), ("限时特价爆炸贴", "爆炸贴")],
           [("weekly flyer", "flyer"), ("shelf wobbler set", "wobbler"), ("end-cap poster", "end-cap"),
            ("price-drop shelf strip", "shelf strip")])
CHECK31 = ([("门口A字牌海报", "A字牌"), ("冷柜贴", "冷柜贴"), ("排队提示牌", "提示牌"), ("试吃台台卡", "试吃")],
           [("A-board poster", "A-board"), ("fridge door sticker", "fridge"), ("queue here sign", "queue"),
            ("sampling table card", "sampling")])
DELIVERY31 = ([("店招主图", "店招"), ("外卖招牌图", "招牌图"), ("满减活动海报", "满减"), ("菜品主图", "主图")],
              [("store header image", "header image"), ("shop logo tile", "logo tile"), ("spend-and-save banner", "spend-and-save"),
               ("dish hero image", "hero")])
PROPERTY31 = ([("开盘倒计时海报", "开盘"), ("样板间导视牌", "样板间"), ("户型单页", "户型"), ("暖场活动海报", "暖场")],
              [("launch countdown poster", "countdown"), ("show flat sign", "show flat"), ("floor plan leaflet", "floor plan"),
               ("weekend open day poster", "open day")])

ASKS31 = ["想请设计部做个{d}", "{d}这边急需设计", "辛苦帮忙设计{d}", "店里要一个{d}，麻烦排期", "特此申请设计{d}", "能不能出一版{d}"]
EN_ASKS31 = ["Could design make us a {d}?", "We'll need a {d} designed", "Requesting artwork for a {d}", "Can you whip up a {d}?",
             "Hoping design can do a {d}", "Could we get a {d} done?"]
SIZES31 = [("宽60 高160cm", "60cm×160cm"), ("A3 竖幅", "A3"), ("1242x2688", "1242×2688"), ("100*150mm", "100mm×150mm"),
           ("宽240cm 高120cm", "240cm×120cm"), ("210×99mm", "210mm×99mm"), ("960×960", "960×960"), ("A1 竖排", "A1")]
EN_SIZES31 = [("60cm wide, 160cm tall", "60cm×160cm"), ("A3, portrait", "A3"), ("1242 by 2688", "1242×2688"), ("100 x 150mm", "100mm×150mm"),
              ("240 x 120 cm", "240cm×120cm"), ("210 by 99 mm", "210mm×99mm"), ("A1 upright", "A1")]
# what a shop's window and a platform's image slots measure
SCREEN_SIZES31 = ([("750×352", "750×352"), ("960*960", "960×960"), ("1125×633", "1125×633"), ("1080x1440", "1080×1440")],
                  [("750 x 352", "750×352"), ("960 x 960 px", "960×960"), ("1125x633", "1125×633")])
BIG_SIZES31 = ([("宽3米 高6米", "3m×6m"), ("宽1.8m 高0.9m", "1.8m×0.9m"), ("600×1800mm", "600mm×1800mm"), ("A0 竖向", "A0")],
               [("3m wide x 6m high", "3m×6m"), ("1.8m x 0.9m", "1.8m×0.9m"), ("600 x 1800 mm", "600mm×1800mm"),
                ("A0, portrait", "A0")])
SIZE_FORMS31 = ["画面尺寸定{s}", "尺寸量好了是{s}", "物料尺寸{s}", "位置尺寸{s}"]
EN_SIZE_FORMS31 = ["dims are {s}", "we measured {s}", "the slot is {s}", "the frame takes {s}"]
DEADLINES31 = [("周四上午十点之前", "周四上午十点"), ("12月27日前", "12月27日"), ("本周六晚上八点", "本周六晚上八点"), ("下周二早上", "下周二早上"),
               ("开业前两天", "开业前两天"), ("明天中午十二点", "明天中午十二点"), ("月底前三天", "月底前三天"), ("下周一开店前", "下周一开店"),
               ("后天中午一点前", "后天中午一点")]
EN_DEADLINES31 = [("by Thurs 10 am", "Thurs 10 am"), ("before Xmas Eve", "Xmas Eve"), ("by Saturday 8pm", "Saturday 8pm"),
                  ("by next Tuesday morning", "next Tuesday morning"), ("before 1 January", "1 January"),
                  ("by Wed lunchtime", "Wed lunchtime"), ("ahead of Monday's opening", "Monday's opening"), ("by the 28th", "28th")]
DEADLINE_FORMS31 = ["{t}要上墙", "{t}得摆出去", "{t}能给到最好", "{t}要到店"]
EN_DEADLINE_FORMS31 = ["must go up {t}", "has to be up {t}", "we need it out {t}", "{t} for the stores"]
CHATTER31 = ["今天客流比昨天多两成", "冷库温度记得登记", "晚班记得关招牌灯", "新到的围裙在仓库"]
EN_CHATTER31 = ["Chiller log due by 9", "Float counted, all good", "Delivery is running late again", "Staff meal at 4:30"]
ACKS31 = ["好的，下午出初稿", "收到，先做两个方向", "可以，把门店照片发我", "没问题，排进本周"]
EN_ACKS31 = ["Sure, first draft this afternoon", "Got it, two directions coming", "Send me photos of the spot",
             "Fine, slotting it in this week"]
STORES31 = (["望京SOHO店", "徐汇滨江店", "天河城店", "春熙路店", "西湖银泰店"],
            ["Kingsway", "Harbourside", "Old Town Square", "Riverside Mall", "Station Road"])


def person31(rng, english=False):
    r = rng.random()
    if english and r < 0.75 or not english and r < 0.08:
        first = rng.choice(EN_FIRST31)
        return first + (" " + rng.choice(EN_LAST31) if rng.random() < 0.6 else "")
    if r < 0.2:  # pinyin, or an English first name with a Chinese surname
        return rng.choice(PINYIN31) if rng.random() < 0.5 else rng.choice(EN_FIRST31) + " " + rng.choice(COMMON31)
    if r < 0.26:
        return rng.choice(COMPOUND31) + rng.choice(GIVEN31)
    surname = rng.choice(COMMON31) if rng.random() < 0.55 else rng.choice(SURNAMES31)
    return surname + rng.choice(GIVEN31)


def mend31(form, deadline_text):
    """This group's phrasings read with each of its deadlines as they are."""
    return form


WORDS31 = dict(person=person31, deliverables=(DELIVERABLES31, EN_DELIVERABLES31), asks=(ASKS31, EN_ASKS31),
               sizes=(SIZES31, EN_SIZES31), deadlines=(DEADLINES31, EN_DEADLINES31),
               size_forms=(SIZE_FORMS31, EN_SIZE_FORMS31), deadline_forms=(DEADLINE_FORMS31, EN_DEADLINE_FORMS31), mend=mend31)


def content31(rng, deliverables=None, sizes=None, no_size=0.12, no_deadline=0.1):
    """content() in this group's words, with a look's own deliverables and sizes where given. About one Chinese
    screen in six is mixed: the software's own labels in English, English names among the Chinese ones."""
    words = dict(WORDS31, deliverables=deliverables or WORDS31["deliverables"], sizes=sizes or WORDS31["sizes"])
    k = novel.content_in(rng, words, no_size, no_deadline)
    novel.mix_ui(rng, k, EN_FIRST31, EN_LAST31, (1, 4))
    k["store"] = pick(rng, k, *STORES31)
    return k


def when31(rng, k):
    return ui(rng, k, ["刚刚", "6分钟前", "10:47", "昨天 21:15"], ["just now", "6 min ago", "10:47 AM", "Yesterday 9:15 PM"])


def scanned(c, rng):
    """A page through the office scanner: a hair off square, a little soft, the paper gone grey."""
    c.image = c.image.rotate(rng.uniform(-0.6, 0.6), resample=Image.BICUBIC, fillcolor=(250, 250, 250))
    c.image = c.image.filter(ImageFilter.GaussianBlur(rng.uniform(0.3, 0.6) * c.s))
    c.image = Image.blend(c.image, Image.new("RGB", c.image.size, (205, 205, 200)), rng.uniform(0.05, 0.15))


def theme31(rng):
    """A phone app's colours: light or dark, with the chain's accent."""
    accent = rng.choice([(230, 90, 40), (0, 150, 136), (200, 40, 60), (60, 100, 220)])
    if rng.random() < 0.35:
        return dict(bg=(16, 17, 20), panel=(32, 33, 38), fg=(228, 229, 233), grey=(140, 143, 152), rule=(52, 54, 60), accent=accent)
    return dict(bg=(244, 245, 247), panel=(255, 255, 255), fg=(28, 30, 36), grey=(120, 124, 134), rule=(228, 230, 234), accent=accent)


def phone_top(c, th, rng, title, right):
    """A status bar and an app's title bar with a back arrow and a word on the right."""
    c.rect(0, 0, c.w, 28, th["panel"])
    c.text(16, 6, rng.choice(["9:41", "10:18", "14:02", "17:36"]), 13, th["fg"], "chrome", bold=True)
    c.text_right(c.w - 14, 6, "%d%%" % rng.randrange(20, 100), 12, th["fg"], "chrome")
    c.rect(0, 28, c.w, 48, th["panel"])
    c.text(14, 40, "<", 18, th["fg"], "chrome")
    c.text((c.w - c.width(title, 17, True)) / 2, 41, title, 17, th["fg"], "chrome", bold=True)
    c.text_right(c.w - 14, 43, right, 13, th["accent"], "chrome")
    c.rect(0, 76, c.w, 1, th["rule"])


def tab_bar(c, th, tabs, on):
    c.rect(0, c.h - 60, c.w, 60, th["panel"])
    c.rect(0, c.h - 60, c.w, 1, th["rule"])
    step = c.w / len(tabs)
    for i, tab in enumerate(tabs):
        c.text(i * step + (step - c.width(tab, 12)) / 2, c.h - 34, tab, 12, th["accent"] if i == on else th["grey"], "chrome")


# ---------------------------------------------------------------- looks

def be_franchise_task(rng, scale, fonts):
    """A franchise chain's operations app on a phone: a store's task to head office open, label and value rows (the
    raising store and its owner, the area supervisor, the handler in brand design), the description, then the task's
    log of who did what."""
    k = content31(rng, FRANCHISE31)
    th = theme31(rng)
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey, panel, accent = th["fg"], th["grey"], th["panel"], th["accent"]
    d = k["decoys"]
    phone_top(c, th, rng, ui(rng, k, ["任务详情"], ["Task"]), ui(rng, k, ["更多"], ["More"]))
    y = 92
    c.rect(12, y, c.w - 24, 120, panel, radius=10)
    c.text(26, y + 14, "T%d-%04d" % (2612, rng.randrange(10000)), 11, grey, "meta")
    chip(c, c.w - 96, y + 10, ui(rng, k, ["处理中"], ["In progress"]), 11, (255, 255, 255), accent, "chrome")
    title = ui(rng, k, ["门店物料申请 · {s}"], ["Store artwork request · {s}"]).format(s=k["store"])
    lines_at(c, 26, y + 40, fit(c, title, 16, c.w - 60), 16, fg, "meta", c.w - 60, bold=True)
    c.text(26, y + 72, ui(rng, k, ["类型：品牌设计支持   优先级：高"], ["Type: brand design   Priority: high"]), 12, grey, "meta")
    c.text(26, y + 94, ui(rng, k, ["创建于 12月15日 09:32"], ["Opened Dec 15, 9:32 AM"]), 11, grey, "time")
    y += 132
    rows = [(ui(rng, k, ["发起门店"], ["Store"]), k["store"], "meta"),
            (ui(rng, k, ["发起人"], ["Raised by"]), k["asker"] + ui(rng, k, ["（加盟商）", "（店长）"], [" (franchisee)", " (manager)"]),
             "sender"),
            (ui(rng, k, ["区域督导"], ["Area coach"]), d[0], "meta"),
            (ui(rng, k, ["处理人"], ["Handler"]), d[1] + ui(rng, k, ["（品牌设计部）"], [" · Brand design"]), "meta")]
    c.rect(12, y, c.w - 24, 24 + 36 * len(rows), panel, radius=10)
    for i, (label, value, role) in enumerate(rows):
        field(c, 26, y + 14 + i * 36, label, fit(c, value, 13, c.w - 150), 13, fg, grey, role, 96)
    y += 36 + 36 * len(rows)
    c.text(16, y, ui(rng, k, ["任务描述"], ["Description"]), 13, grey, "chrome")
    text = request_text2(rng, k, joined=rng.random() < 0.5)
    lines = wrap(c, text, 14, c.w - 56)
    c.rect(12, y + 24, c.w - 24, 28 + len(lines) * 22, panel, radius=10)
    yy = y + 38
    for line in lines:
        c.text(26, yy, line, 14, fg, "body")
        yy += 22
    y = yy + 26
    c.text(16, y, ui(rng, k, ["附件 (2)"], ["Attachments (2)"]), 13, grey, "chrome")
    for i in range(2):
        c.rect(16 + i * 92, y + 24, 80, 80, mix(rng.choice(gen.AVATARS), panel, 0.5), radius=8)
    y += 128
    c.text(16, y, ui(rng, k, ["处理记录"], ["Activity"]), 13, grey, "chrome")
    y += 26
    log = [ui(rng, k, ["{n} 提交了任务"], ["{n} opened the task"]).format(n=k["asker"]),
           ui(rng, k, ["{n} 审核通过"], ["{n} approved"]).format(n=d[0]),
           ui(rng, k, ["{n} 已接单，抄送 {m}"], ["{n} picked it up, cc {m}"]).format(n=d[1], m=d[2])]
    for i, event in enumerate(log[:rng.randrange(2, 4)]):
        if y > c.h - 110:
            break
        c.circle(22, y + 3, 9, accent if i == 0 else grey)
        c.text(42, y, fit(c, event, 12, c.w - 130), 12, fg, "meta")
        c.text_right(c.w - 16, y, ui(rng, k, [["09:32", "10:05", "11:20"]], [["9:32", "10:05", "11:20"]])[i], 11, grey, "time")
        y += 30
    tab_bar(c, th, ui(rng, k, [["工作台", "任务", "巡店", "我的"]], [["Home", "Tasks", "Visits", "Me"]]), 1)
    return c, k["truth"]


def be_menu_group(rng, scale, fonts):
    """A restaurant group's desktop chat: the chats down the left, the new-menu group open; the head chef shares the
    menu file, others chatter, and the asker quotes the chef's message as she asks the designer for the printed
    menu, a name above each message."""
    k = content31(rng, MENU31)
    dark = rng.random() < 0.35
    bg, side, panel, fg, grey = ((30, 31, 35), (22, 23, 26), (46, 48, 54), (226, 227, 231), (140, 142, 150)) if dark else \
        ((245, 245, 245), (233, 234, 237), (255, 255, 255), (26, 27, 31), (128, 130, 138))
    c = Canvas(1200, 800, scale, bg, fonts)
    d = k["decoys"]
    chef = d[0]
    c.rect(0, 0, 280, c.h, side)
    c.rect(14, 16, 252, 32, mix(side, fg, 0.08), radius=6)
    c.text(26, 23, ui(rng, k, ["搜索"], ["Search"]), 13, grey, "chrome")
    group = pick(rng, k, ["冬季菜单研发群", "新品菜单定稿群"], ["Winter menu working group", "New menu sign-off"])
    chats = [(group, "%s: %s" % (chef, ui(rng, k, ["[文件]"], ["[File]"]))), (d[2], pick(rng, k, CHATTER31, EN_CHATTER31)),
             (ui(rng, k, ["各门店店长群"], ["Store managers"]), "%s: %s" % (d[3], ui(rng, k, ["收到"], ["Noted"]))),
             (d[5], pick(rng, k, ["明天几点到店？"], ["What time tomorrow?"]))]
    for i, (name, last) in enumerate(chats):
        y = 64 + i * 68
        if i == 0:
            c.rect(0, y, 280, 68, mix(side, fg, 0.1))
        dot(c, 14, y + 14, 40, rng, name)
        c.text(64, y + 14, fit(c, name, 14, 160), 14, fg, "meta")
        c.text(64, y + 38, fit(c, last, 12, 196), 12, grey, "meta")
    c.text(304, 20, "%s (%d)" % (group, rng.randrange(8, 30)), 17, fg, "chrome", bold=True)
    c.rect(280, 60, c.w - 280, 1, mix(bg, fg, 0.12))
    quoted = pick(rng, k, ["新菜单定稿了，一共 18 道，价格表在附件", "冬季菜单终版我发群里了"],
                  ["Menu is final: 18 dishes, prices in the file", "Final winter menu is in the group"])
    items = [(d[1], pick(rng, k, ["试菜的反馈我整理好了", "周三试菜大家都来吗"], ["Tasting notes are done", "All in for Wednesday's tasting?"]),
              None),
             (chef, quoted, None), (chef, "file", None),
             (d[4], pick(rng, k, ["@{n} 酸菜鱼的价格是不是还要调？", "@{n} 甜品换成桂花糕了吧"],
                             ["@{n} is the cod still at 88?", "@{n} did we swap the dessert?"]).format(n=chef), None),
             (k["asker"], request_text2(rng, k, joined=rng.random() < 0.6), "%s: %s" % (chef, quoted))]
    if rng.random() < 0.5:
        items.append((d[4], pick(rng, k, ACKS31, EN_ACKS31), None))
    y = 80
    for name, text, quote in items:
        dot(c, 304, y, 36, rng, name)
        mine = name == k["asker"]
        c.text(352, y, name, 12, grey, "sender" if mine else "meta")
        if text == "file":
            c.rect(352, y + 20, 300, 64, panel, radius=6)
            c.text(366, y + 32, pick(rng, k, ["2026冬季菜单_终版.xlsx"], ["winter-menu-final.xlsx"]), 13, fg, "meta")
            c.text(366, y + 56, "%d KB" % rng.randrange(30, 400), 11, grey, "meta")
            y += 100
            continue
        y = bubble(c, 352, y + 20, text, 14, 560, fg, panel, "body" if mine else "meta")
        if quote:
            c.rect(352, y + 6, 12 + c.width(fit(c, quote, 12, 520), 12), 26, mix(bg, fg, 0.06), radius=4)
            c.text(358, y + 11, fit(c, quote, 12, 520), 12, grey, "meta")
            y += 34
        y += 18
    c.rect(280, c.h - 130, c.w - 280, 1, mix(bg, fg, 0.12))
    c.text(304, c.h - 116, ui(rng, k, ["表情   文件   截图   @"], ["Emoji   File   Screenshot   @"]), 12, grey, "chrome")
    c.text_right(c.w - 24, c.h - 40, ui(rng, k, ["发送(S)"], ["Send"]), 13, grey, "chrome")
    return c, k["truth"]


def be_banquet_order(rng, scale, fonts):
    """A hotel's banquet event order printed and scanned: the event's facts in a ruled grid (the client's contact,
    the catering sales manager, the banquet captain), sections for food, drinks and set-up, and a graphics section
    with who asked for the signage; the distribution list at the foot."""
    k = content31(rng, BANQUET31, no_size=0.2)
    c = Canvas(900, 1000, scale, (255, 255, 255), fonts)
    ink, grey = (20, 20, 22), (90, 90, 96)
    d = k["decoys"]
    hotel = pick(rng, k, ["澜庭酒店", "锦江湾大酒店"], ["The Larchmont Hotel", "Quayside Grand"])
    c.text(60, 48, hotel, 14, grey, "meta")
    title = ui(rng, k, ["宴会活动通知单  BEO"], ["BANQUET EVENT ORDER"])
    c.text((c.w - c.width(title, 22, True)) / 2, 74, title, 22, ink, "chrome", bold=True)
    c.text_right(c.w - 60, 48, "BEO #%d" % rng.randrange(20000, 40000), 13, ink, "meta")
    event = pick(rng, k, ["{n}公司年会晚宴", "{n}婚宴"], ["{n} annual dinner", "{n} awards night"])
    facts = [(ui(rng, k, ["活动名称"], ["Event"]), event.format(n=pick(rng, k, ["瑞禾", "启明", "北辰"], ["Hollins", "Marwood", "Ashby"]))),
             (ui(rng, k, ["客户联系人"], ["Client contact"]), d[0]),
             (ui(rng, k, ["宴会销售"], ["Catering sales"]), d[1]),
             (ui(rng, k, ["宴会领班"], ["Banquet captain"]), d[2]),
             (ui(rng, k, ["日期"], ["Date"]), ui(rng, k, ["2026年12月30日 18:00"], ["Wed 30 Dec 2026, 6 PM"])),
             (ui(rng, k, ["场地 / 人数"], ["Room / covers"]), ui(rng, k, ["宴会厅A / %d人"], ["Ballroom A / %d"]) % rng.randrange(80, 400))]
    y = 120
    for i, (label, value) in enumerate(facts):
        x = 60 + (i % 2) * 390
        c.rect(x, y + (i // 2) * 40, 390, 40, None, outline=ink)
        c.text(x + 10, y + 12 + (i // 2) * 40, label, 13, grey, "chrome")
        c.text(x + 130, y + 12 + (i // 2) * 40, fit(c, value, 13, 250), 13, ink, "meta")
    y += 140
    sections = [(ui(rng, k, ["餐饮"], ["FOOD"]), pick(rng, k, ["十二道中式围餐；另加素食 4 份；甜品改为寿桃"],
                                                          ["Four-course plated dinner; 6 vegetarian; no nuts at table 9"])),
                (ui(rng, k, ["酒水"], ["BEVERAGE"]), pick(rng, k, ["软饮畅饮；红酒客带，开瓶费免"], ["House wine package, 3 hours"])),
                (ui(rng, k, ["布置"], ["SET-UP"]), pick(rng, k, ["圆桌 10 人位，主桌 16 人；舞台 6×4 米"],
                                                          ["Rounds of 10, top table for 16, stage 6 x 4 m"])),
                (ui(rng, k, ["音响灯光"], ["AUDIO-VISUAL"]), pick(rng, k, ["无线话筒 4 支，LED 屏播放客户视频"],
                                                                 ["Two lectern mics, client's own laptop on the screen"])),
                (ui(rng, k, ["流程"], ["TIMELINE"]), pick(rng, k, ["17:30 签到  18:30 开席  20:30 抽奖  21:30 结束"],
                                                           ["5:30 reception  6:30 dinner  8:30 awards  10:00 close"]))]
    for head, body in sections:
        c.rect(60, y, 780, 30, (232, 232, 232))
        c.text(70, y + 7, head, 13, ink, "chrome", bold=True)
        y = lines_at(c, 70, y + 42, body, 13, ink, "meta", 760, 1.6) + 12
    c.rect(60, y, 780, 30, (232, 232, 232))
    c.text(70, y + 7, ui(rng, k, ["美工 / 设计"], ["GRAPHICS & SIGNAGE"]), 13, ink, "chrome", bold=True)
    c.text(70, y + 42, ui(rng, k, ["提出人："], ["Requested by: "]) + k["asker"], 13, ink, "sender")
    y = lines_at(c, 70, y + 70, request_text2(rng, k), 13, ink, "body", 760, 1.6) + 16
    c.rect(60, y, 780, 1, ink)
    y += 22
    dist = ui(rng, k, ["分发：前厅、厨房、工程部、{a}、{b}"], ["Distribution: Kitchen, Front Office, Engineering, {a}, {b}"])
    c.text(60, y, dist.format(a=d[3], b=d[5]), 12, grey, "meta")
    c.text(60, y + 30, ui(rng, k, ["制表：{n}    打印于 12/16 17:42"], ["Prepared by {n}    Printed 12/16 5:42 PM"]).format(n=d[1]), 12,
           grey, "meta")
    c.text(60, y + 80, ui(rng, k, ["客户确认签字：____________"], ["Client signature: ____________"]), 13, ink, "chrome")
    scanned(c, rng)
    return c, k["truth"]


def be_floor_map(rng, scale, fonts):
    """A shopping mall's marketing workspace: a floor's plan with its shop units and numbered signage points, and
    the chosen point's panel (its keeper, its size on record) with comments where the marketing department asks
    for new artwork."""
    k = content31(rng, MALL31, BIG_SIZES31)
    c = Canvas(1280, 800, scale, (238, 240, 243), fonts)
    fg, grey = (30, 33, 40), (112, 117, 128)
    accent = rng.choice([(214, 60, 90), (30, 120, 200), (20, 140, 110)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 52, (255, 255, 255))
    c.text(20, 15, ui(rng, k, ["星汇广场 · 营销点位管理"], ["Elmgate Centre · Media points"]), 16, accent, "chrome", bold=True)
    c.text_right(c.w - 20, 18, d[5], 13, grey, "meta")
    floors = ["B1", "L1", "L2", "L3", "L4"]
    for i, f in enumerate(floors):
        on = i == 1
        c.rect(20, 72 + i * 44, 44, 36, accent if on else (255, 255, 255), radius=6)
        c.text(30, 80 + i * 44, f, 14, (255, 255, 255) if on else fg, "chrome", bold=on)
    mx, my, mw, mh = 84, 72, 760, 708
    c.rect(mx, my, mw, mh, (255, 255, 255), radius=8)
    shops = pick(rng, k, [["优衣坊", "星巴菲咖啡", "屈臣堂", "小米之家", "喜茶坊", "鞋柜", "周大金", "名创屋"]],
                 [["Northwind", "Bean & Leaf", "Pharmaworld", "Gadgetry", "Tea Cove", "Footnote", "Goldline", "Mini Mart"]])
    for i, shop in enumerate(shops):
        col, row = i % 4, i // 4
        x, y = mx + 30 + col * 180, my + 40 + row * 440
        c.rect(x, y, 160, 200, (236, 238, 242), outline=(200, 204, 212))
        c.text(x + 12, y + 12, shop, 13, grey, "meta")
        c.text(x + 12, y + 34, "L1-%02d" % (i + 1), 11, grey, "meta")
    c.rect(mx + 280, my + 290, 200, 120, (246, 240, 230), radius=60)
    c.text(mx + 344, my + 340, ui(rng, k, ["中庭"], ["Atrium"]), 14, grey, "chrome")
    pins = [(mx + 380, my + 270), (mx + 120, my + 260), (mx + 620, my + 420), (mx + 480, my + 600)]
    chosen = rng.randrange(len(pins))
    for i, (x, y) in enumerate(pins):
        c.circle(x - 14, y - 14, 28, accent if i == chosen else (120, 126, 140))
        c.text(x - 5, y - 9, str(i + 1), 13, (255, 255, 255), "chrome", bold=True)
    px, pw = 864, c.w - 864 - 20
    c.rect(px, 72, pw, 708, (255, 255, 255), radius=8)
    c.text(px + 18, 90, ui(rng, k, ["点位 #{n}"], ["Point #{n}"]).format(n=chosen + 1) + " · " + k["deliverable"], 16, fg, "meta",
           bold=True)
    rows = [(ui(rng, k, ["位置"], ["Where"]), ui(rng, k, ["L1 中庭东侧"], ["L1, atrium east"])),
            (ui(rng, k, ["点位维护"], ["Keeper"]), d[0]),
            (ui(rng, k, ["当前画面"], ["Now showing"]), pick(rng, k, ["双十二狂欢"], ["Autumn sale"])),
            (ui(rng, k, ["下刊日期"], ["Comes down"]), ui(rng, k, ["12月20日"], ["20 Dec"]))]
    for i, (label, value) in enumerate(rows):
        field(c, px + 18, 126 + i * 30, label, fit(c, value, 13, pw - 140), 13, fg, grey, "meta", 100)
    y = 262
    c.rect(px, y - 12, pw, 1, (230, 232, 236))
    c.text(px + 18, y, ui(rng, k, ["评论"], ["Comments"]), 14, fg, "chrome", bold=True)
    y += 32
    posts = [(d[2], ui(rng, k, ["工程部"], ["Facilities"]), pick(rng, k, ["这个点位的灯箱上周修好了", "吊点承重确认过了，可以挂"],
                                                            ["Lightbox here was fixed last week", "Rigging point is rated, fine to hang"])),
             (k["asker"], ui(rng, k, ["市场部"], ["Marketing"]), "@%s " % d[3] + request_text2(rng, k, joined=rng.random() < 0.5))]
    if rng.random() < 0.6:
        posts.append((d[3], ui(rng, k, ["设计"], ["Design"]), pick(rng, k, ACKS31, EN_ACKS31)))
    for name, dept, text in posts:
        mine = name == k["asker"]
        dot(c, px + 18, y, 30, rng, name)
        c.text(px + 58, y, name, 13, fg, "sender" if mine else "meta", bold=True)
        c.text(px + 64 + c.width(name, 13, True), y + 1, "· " + dept, 12, grey, "meta")
        y = lines_at(c, px + 58, y + 22, text, 13, fg, "body" if mine else "meta", pw - 80, 1.55) + 8
        c.text(px + 58, y, when31(rng, k), 11, grey, "time")
        y += 28
    c.rect(px + 18, 730, pw - 36, 36, (244, 245, 247), radius=6)
    c.text(px + 30, 740, ui(rng, k, ["添加评论…"], ["Add a comment…"]), 12, grey, "chrome")
    return c, k["truth"]


def be_promo_calendar(rng, scale, fonts):
    """A supermarket's promotion calendar: weeks across, categories down, each promotion a bar with its buyer's
    name; one period's drawer open on the right with its buyer, approver and the material request under the name of
    whoever filed it."""
    k = content31(rng, PROMO31)
    dark = rng.random() < 0.3
    bg, panel, fg, grey = ((24, 26, 31), (36, 39, 46), (226, 228, 234), (140, 146, 158)) if dark else \
        ((246, 247, 249), (255, 255, 255), (30, 33, 40), (112, 117, 128))
    rule = mix(panel, fg, 0.12)
    c = Canvas(1280, 800, scale, bg, fonts)
    d = k["decoys"]
    bars = [(232, 106, 60), (60, 140, 220), (40, 160, 110), (150, 90, 200), (220, 170, 40)]
    c.rect(0, 0, c.w, 52, panel)
    c.text(20, 15, ui(rng, k, ["鲜多多超市 · 促销档期日历"], ["FreshCart · Promo calendar"]), 16, fg, "chrome", bold=True)
    c.text_right(c.w - 20, 18, ui(rng, k, ["2026年12月 – 2027年1月"], ["Dec 2026 – Jan 2027"]), 13, grey, "chrome")
    gx, gw = 20, 820
    weeks = ["W51", "W52", "W53", "W1", "W2"]
    cw = (gw - 120) / len(weeks)
    for i, w in enumerate(weeks):
        c.text(gx + 120 + i * cw + 10, 70, w, 12, grey, "chrome")
    cats = pick(rng, k, [["生鲜", "粮油", "日化", "酒饮", "冻品", "零食"]], [["Fresh", "Pantry", "Household", "Drinks", "Frozen", "Snacks"]])
    promos = pick(rng, k, [["年货节", "会员周", "清仓特价", "火锅季", "跨年囤货"]], [["Festive", "Members week", "Clearance", "Hotpot", "New year"]])
    picked = rng.randrange(len(cats))
    for r, cat in enumerate(cats):
        y = 96 + r * 100
        c.rect(gx, y, gw, 1, rule)
        c.text(gx + 8, y + 38, cat, 13, fg, "chrome", bold=True)
        start, span = rng.randrange(0, 3), rng.randrange(2, 4)
        span = min(span, len(weeks) - start)
        colour = bars[r % len(bars)]
        c.rect(gx + 120 + start * cw, y + 20, span * cw - 8, 58, colour if r != picked else mix(colour, (0, 0, 0), 0.2), radius=6)
        c.text(gx + 130 + start * cw, y + 28, fit(c, promos[r % len(promos)], 13, span * cw - 30), 13, (255, 255, 255), "meta", bold=True)
        c.text(gx + 130 + start * cw, y + 52, fit(c, d[r % 3], 11, span * cw - 30), 11, (255, 255, 255), "meta")
    px, pw = 860, c.w - 860
    c.rect(px, 52, pw, c.h - 52, panel)
    c.rect(px, 52, 1, c.h - 52, rule)
    c.text(px + 20, 70, "%s · %s" % (cats[picked], promos[picked % len(promos)]), 17, fg, "meta", bold=True)
    rows = [(ui(rng, k, ["档期"], ["Period"]), ui(rng, k, ["12.21 – 1.03"], ["21 Dec – 3 Jan"]), "time"),
            (ui(rng, k, ["品类采购"], ["Buyer"]), d[picked % 3], "meta"),
            (ui(rng, k, ["审批"], ["Approver"]), d[3], "meta"),
            (ui(rng, k, ["参与门店"], ["Stores"]), ui(rng, k, ["全部 %d 家"], ["All %d"]) % rng.randrange(12, 90), "meta")]
    for i, (label, value, role) in enumerate(rows):
        field(c, px + 20, 108 + i * 30, label, value, 13, fg, grey, role, 90)
    y = 244
    c.rect(px + 20, y, pw - 40, 1, rule)
    c.text(px + 20, y + 14, ui(rng, k, ["物料需求"], ["Artwork needed"]), 14, fg, "chrome", bold=True)
    y += 46
    dot(c, px + 20, y, 32, rng, k["asker"])
    c.text(px + 62, y, k["asker"], 13, fg, "sender", bold=True)
    c.text(px + 62, y + 20, ui(rng, k, ["提报人 · 营运部 · {t}"], ["Filed by · Store ops · {t}"]).format(t=when31(rng, k)), 11, grey, "meta")
    y = lines_at(c, px + 20, y + 50, request_text2(rng, k, joined=rng.random() < 0.5), 13, fg, "body", pw - 44, 1.6) + 20
    c.text(px + 20, y, ui(rng, k, ["指派给：{n}"], ["Assigned to: {n}"]).format(n=d[4]), 12, grey, "meta")
    c.rect(px + 20, c.h - 60, 110, 34, mix(panel, fg, 0.08), radius=6)
    c.text(px + 34, c.h - 52, ui(rng, k, ["编辑档期"], ["Edit period"]), 13, fg, "chrome")
    return c, k["truth"]


def be_store_checklist(rng, scale, fonts):
    """A store's daily checklist app on a phone: today's opening checks ticked off by staff with times, one item
    flagged with the store manager's note asking head office design for a replacement sign, a photo beside it."""
    k = content31(rng, CHECK31)
    th = theme31(rng)
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey, panel, accent = th["fg"], th["grey"], th["panel"], th["accent"]
    d = k["decoys"]
    phone_top(c, th, rng, ui(rng, k, ["每日巡检"], ["Daily checks"]), ui(rng, k, ["历史"], ["History"]))
    c.text(16, 90, "%s · %s" % (k["store"], ui(rng, k, ["12月16日 周三"], ["Wed 16 Dec"])), 13, grey, "meta")
    done = rng.randrange(5, 9)
    c.text_right(c.w - 16, 90, ui(rng, k, ["已完成 {a}/12"], ["{a}/12 done"]).format(a=done), 13, accent, "chrome")
    c.rect(16, 114, c.w - 32, 6, th["rule"], radius=3)
    c.rect(16, 114, (c.w - 32) * done / 12, 6, accent, radius=3)
    checks = ui(rng, k, [["地面清洁", "冷柜温度记录", "收银备用金清点", "货架陈列", "灯箱与招牌", "消防通道畅通"]],
                [["Floor clean", "Fridge temps logged", "Till float counted", "Shelf display", "Signs & lightboxes",
                  "Fire exits clear"]])
    flagged = 4
    y = 136
    for i, item in enumerate(checks):
        if i == flagged:
            y = flag_card(c, rng, k, th, y, item)
            continue
        if y > c.h - 130:
            break
        c.rect(12, y, c.w - 24, 52, panel, radius=8)
        c.rect(24, y + 16, 20, 20, accent, radius=10)
        c.text(28, y + 16, "✓", 13, (255, 255, 255), "chrome")
        c.text(56, y + 9, item, 14, fg, "meta")
        c.text(56, y + 30, "%s · %s" % (d[i % 3], rng.choice(["07:52", "08:05", "08:14", "08:31"])), 11, grey, "meta")
        y += 60
    tab_bar(c, th, ui(rng, k, [["今日", "巡检", "反馈", "我"]], [["Today", "Checks", "Reports", "Me"]]), 1)
    return c, k["truth"]


def flag_card(c, rng, k, th, y, item):
    """The checklist's flagged item: a warning mark, the note's writer and role, the note, a photo; returns its bottom."""
    fg, grey, panel = th["fg"], th["grey"], th["panel"]
    lines = wrap(c, request_text2(rng, k, joined=rng.random() < 0.6), 13, c.w - 140)
    h = 96 + len(lines) * 20
    c.rect(12, y, c.w - 24, h, panel, radius=8, outline=(230, 140, 40))
    c.rect(24, y + 16, 20, 20, (230, 140, 40), radius=10)
    c.text(31, y + 16, "!", 13, (255, 255, 255), "chrome", bold=True)
    c.text(56, y + 9, item, 14, fg, "meta")
    c.text(56, y + 30, ui(rng, k, ["需跟进"], ["Needs follow-up"]), 11, (230, 140, 40), "chrome")
    c.text(56, y + 52, k["asker"] + ui(rng, k, ["（店长）· 08:40"], [" (store manager) · 8:40"]), 12, fg, "sender", bold=True)
    yy = y + 74
    for line in lines:
        c.text(56, yy, line, 13, fg, "body")
        yy += 20
    c.rect(c.w - 76, y + 14, 52, 52, mix(rng.choice(gen.AVATARS), (255, 255, 255), 0.5), radius=6)
    return y + h + 8


def be_delivery_chat(rng, scale, fonts):
    """A food-delivery platform's merchant back office: the menu down the left, the message centre with riders,
    customers and the platform's account manager, whose conversation is open; the shop's own replies are signed by
    its staff account."""
    k = content31(rng, DELIVERY31, SCREEN_SIZES31)
    c = Canvas(1280, 800, scale, (242, 243, 245), fonts)
    fg, grey = (30, 32, 38), (118, 122, 132)
    accent = rng.choice([(255, 176, 0), (0, 152, 240), (240, 80, 50)])
    d = k["decoys"]
    shop = pick(rng, k, ["巷口牛肉面（{s}）", "小满煲仔饭（{s}）"], ["Noodle Lane ({s})", "Clay Pot Kitchen ({s})"]).format(s=k["store"])
    c.rect(0, 0, c.w, 56, (255, 255, 255))
    c.text(20, 17, ui(rng, k, ["食速达 商家中心"], ["QuickBite Merchant"]), 17, fg, "chrome", bold=True)
    c.text_right(c.w - 20, 20, fit(c, shop, 13, 300) + "  |  " + d[0], 13, grey, "meta")
    for i, m in enumerate(ui(rng, k, [["首页", "订单", "商品", "活动中心", "店铺装修", "消息", "账单"]],
                             [["Home", "Orders", "Menu", "Campaigns", "Storefront", "Messages", "Payouts"]])):
        if i == 5:
            c.rect(0, 76 + i * 44, 170, 40, mix((255, 255, 255), accent, 0.15))
        c.text(28, 86 + i * 44, m, 14, fg, "chrome", bold=i == 5)
    lx = 190
    c.rect(lx, 72, 300, c.h - 92, (255, 255, 255), radius=8)
    convs = [(k["asker"], ui(rng, k, ["平台业务经理"], ["Account manager"]), pick(rng, k, ["图片发我就行"], ["Send it over when ready"])),
             (d[1], ui(rng, k, ["骑手"], ["Rider"]), pick(rng, k, ["已送达，请查收"], ["Delivered, thanks"])),
             (d[2], ui(rng, k, ["顾客"], ["Customer"]), pick(rng, k, ["餐到了吗？"], ["Is my order on its way?"])),
             (ui(rng, k, ["系统通知"], ["System"]), "", ui(rng, k, ["您有新的活动邀请"], ["New campaign invite"])),
             (d[3], ui(rng, k, ["骑手"], ["Rider"]), pick(rng, k, ["到店了，出餐了吗"], ["At the counter now"]))]
    for i, (name, tag, last) in enumerate(convs):
        y = 84 + i * 72
        if i == 0:
            c.rect(lx, y - 6, 300, 70, mix((255, 255, 255), accent, 0.1))
        dot(c, lx + 16, y + 4, 40, rng, name)
        c.text(lx + 66, y + 4, fit(c, name, 14, 120), 14, fg, "meta")
        if tag:
            chip(c, lx + 72 + c.width(fit(c, name, 14, 120), 14), y + 2, tag, 10, grey, (240, 241, 244), "chrome")
        c.text(lx + 66, y + 30, fit(c, last, 12, 210), 12, grey, "meta")
    cx = lx + 320
    cw = c.w - cx - 20
    c.rect(cx, 72, cw, c.h - 92, (255, 255, 255), radius=8)
    c.text(cx + 20, 88, k["asker"] + ui(rng, k, ["（平台业务经理）"], ["  · Account manager"]), 15, fg, "sender", bold=True)
    c.rect(cx, 120, cw, 1, (232, 233, 236))
    sign = ui(rng, k, ["{n}（店员）"], ["{n} (staff)"]).format(n=d[0])
    msgs = [("them", pick(rng, k, ["您好，下周平台有冬季暖食活动，店铺已帮您报名", "店铺这个月评分涨到4.8了，继续保持"],
                           ["Hi! You're entered in next week's winter warmers campaign", "Your rating is up to 4.8 this month"]), "meta"),
            ("us", pick(rng, k, ["好的谢谢", "收到"], ["Great, thanks", "Noted, thanks"]), "meta"),
            ("them", request_text2(rng, k, joined=rng.random() < 0.5), "body")]
    if rng.random() < 0.5:
        msgs.append(("us", pick(rng, k, ["好的，我让设计{n}做", "收到，转给{n}了"], ["OK, passing it to {n}"]).format(n=d[4]), "meta"))
    y = 140
    stamp = when31(rng, k)
    c.text(cx + (cw - c.width(stamp, 11)) / 2, y, stamp, 11, grey, "time")
    y += 28
    for who, text, role in msgs:
        if who == "them":
            dot(c, cx + 20, y, 34, rng, k["asker"])
            y = bubble(c, cx + 64, y, text, 14, cw - 200, fg, (242, 243, 246), role) + 18
        else:
            y = bubble(c, 0, y, text, 14, cw - 200, fg, mix((255, 255, 255), accent, 0.3), "meta", right=cx + cw - 20,
                       head=sign, head_colour=grey) + 18
    c.rect(cx, c.h - 120, cw, 1, (232, 233, 236))
    c.text(cx + 20, c.h - 104, ui(rng, k, ["输入回复内容，Enter 发送"], ["Type a reply, Enter to send"]), 13, grey, "chrome")
    return c, k["truth"]


def be_sales_slip(rng, scale, fonts):
    """A property sales office's printed request slip for a poster, filled in by pen and photographed on the
    counter: project, department, applicant, the request, the sales manager's and the marketing director's
    signatures, and the duty list of sales consultants printed at the foot."""
    k = content31(rng, PROPERTY31, BIG_SIZES31)
    paper = (242, 240, 232)
    c = Canvas(860, 940, scale, paper, fonts)
    ink = (30, 30, 34)
    pen = rng.choice([(26, 40, 120), (30, 30, 36)])
    hand = ("/usr/share/fonts/opentype/noto/NotoSerifCJK-Light.ttc", 2, "/usr/share/fonts/opentype/noto/NotoSerifCJK-Light.ttc", 2)
    d = k["decoys"]
    project = pick(rng, k, ["云栖湾 · 营销中心", "翠湖名邸 售楼处"], ["Larkfield Rise Sales Suite", "The Wharf Show Home"])
    c.text(60, 50, project, 14, ink, "meta")
    title = ui(rng, k, ["宣传物料制作申请单"], ["MARKETING MATERIAL REQUEST"])
    c.text((c.w - c.width(title, 24, True)) / 2, 84, title, 24, ink, "chrome", bold=True)
    c.text_right(c.w - 60, 50, ui(rng, k, ["编号：%04d"], ["No. %04d"]) % rng.randrange(10000), 13, ink, "meta")
    rows = [(ui(rng, k, ["申请部门"], ["Department"]), ui(rng, k, ["销售部"], ["Sales"]), "meta"),
            (ui(rng, k, ["申请人"], ["Applicant"]), k["asker"], "sender"),
            (ui(rng, k, ["申请日期"], ["Date"]), ui(rng, k, ["12 月 16 日"], ["16 / 12"]), "time")]
    y = 140
    for label, value, role in rows:
        c.rect(60, y, 740, 50, None, outline=ink)
        c.rect(220, y, 1, 50, ink)
        c.text(74, y + 16, label, 15, ink, "chrome")
        pen_text(c, hand, 236, y + 12, value, 19, pen, role)
        y += 50
    lines = wrap(c, request_text2(rng, k), 19, 540)
    h = max(200, 40 + len(lines) * 34)
    c.rect(60, y, 740, h, None, outline=ink)
    c.rect(220, y, 1, h, ink)
    c.text(74, y + 16, ui(rng, k, ["需求说明"], ["Details"]), 15, ink, "chrome")
    for i, line in enumerate(lines):
        pen_text(c, hand, 236, y + 14 + i * 34, line, 19, pen, "body")
    y += h
    signs = [(ui(rng, k, ["销售经理意见"], ["Sales manager"]), d[0]), (ui(rng, k, ["营销总监审批"], ["Marketing director"]), d[1]),
             (ui(rng, k, ["设计接单"], ["Designer"]), "")]
    for label, who in signs:
        c.rect(60, y, 740, 56, None, outline=ink)
        c.rect(220, y, 1, 56, ink)
        c.text(74, y + 18, label, 14, ink, "chrome")
        if who:
            pen_text(c, hand, 236, y + 14, ui(rng, k, ["同意 "], ["OK "]) + who, 19, pen, "meta")
        y += 56
    y += 40
    c.text(60, y, ui(rng, k, ["本周置业顾问值班表"], ["Sales consultants on duty this week"]), 14, ink, "chrome", bold=True)
    days = ui(rng, k, [["周一", "周二", "周三", "周四", "周五"]], [["Mon", "Tue", "Wed", "Thu", "Fri"]])
    for i, day in enumerate(days):
        c.text(60 + i * 150, y + 34, "%s  %s" % (day, d[2 + i % 4]), 13, ink, "meta")
    c.text(60, y + 80, ui(rng, k, ["注：物料上线前须经营销总监签字确认。"], ["Note: nothing goes up without the director's sign-off."]), 12,
           ink, "meta")
    photographed(c, rng)
    return c, k["truth"]


LOOKS31 = {name[3:]: f for name, f in globals().items() if name.startswith("be_")}


if __name__ == "__main__":
    novel.main_of(LOOKS31, "novel31.")
