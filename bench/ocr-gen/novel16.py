#!/usr/bin/python3 -B
"""A sixteenth group of screens in looks none of the other renderers draws (a
property listing portal where the listing agent messages the marketing
studio, a volunteer shift app with the coordinator's note, a hotel front
desk's handwritten shift handover log photographed, a mobile app's release
dashboard with the product owner's comment, a customer group chat where a
sign-up chain carries the request, a warehouse management screen with a work
order drawer open, a coworking space's community board, a contract review
portal's comment thread), with names, deliverables, asks, sizes, deadlines,
labels and chatter of their own.

These looks and this vocabulary train no model but the requester's and the size and
deadline one, and those only up to its last trained group
(gen.novel_trainable); a later group's score is a check of how far the engine
reads screens it was not fitted to.

  /usr/bin/python3 -B novel16.py --out DIR [--seed novel16] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel16.<look>", held out), so score.py reads the set
unchanged.
"""

from PIL import Image

import gen
import novel
from draw import Canvas
from novel import bubble, chip, dot, due, face, lines_at, mix, pick, request_text2, wrap
from novel5 import fit, ui

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

SURNAMES16 = "项幸贝古和穆苟皮明连沐兰梅解敬那郇双"
COMMON16 = "邱尹龙史黎贺毛郝邵钱严武"
COMPOUND16 = ["东郭", "仲孙", "公羊"]
GIVEN16 = ["砚舟", "照临", "若木", "仲夏", "半夏", "蔚然", "远舟", "慕青", "见山", "南枝", "宛秋", "秋池", "冬生", "书砚", "溪午",
           "曜", "韫", "琰", "赟", "昶", "炜", "韬", "淼", "骅", "爱华", "建华", "丽君", "红霞", "卫国", "淑琴", "桂英"]
EN_FIRST16 = ["Auberon", "Lysander", "Morwenna", "Seraphina", "Ursula", "Vashti", "Wilfred", "Xanthe", "Zebedee", "Benedikt",
              "Clemency", "Rufus", "Ivo", "Mirabel", "Ambrose", "Constance", "Ignatius", "Kerensa", "Piran", "Hyacinth"]
EN_LAST16 = ["Bramall", "Dalrymple", "Esterhuizen", "Fitzwilliam", "Gallacher", "Hetherington", "Kirkpatrick", "Lowenthal",
             "Montgomerie", "Nwachukwu", "Rautenbach", "Stavrou", "Urquhart", "Wojcik"]
PINYIN16 = ["Qiu Yanting", "Yin Haoze", "Long Shiyun", "Shao Kexin", "He Junyi", "Mao Ruoqing"]

DELIVERABLES16 = [("会员储值卡", "储值卡"), ("招募长图", "招募长图"), ("路演模板", "路演模板"), ("品牌标识焕新", "标识"),
                  ("门头灯箱片", "灯箱片"), ("年货礼盒封套", "封套"), ("课程体验券", "体验券")]
EN_DELIVERABLES16 = [("investor deck template", "deck template"), ("logo tidy-up", "logo"), ("careers banner", "careers banner"),
                     ("gift voucher", "voucher"), ("shopfront decal", "decal"), ("set of meeting room door signs", "door sign")]
# what each look's asker is most likely to want
LISTING16 = ([("房源宣传页", "宣传页"), ("看房指引牌", "指引牌"), ("开放日海报", "开放日海报"), ("楼书内页", "楼书")],
             [("listing flyer", "flyer"), ("open house sign", "open house sign"), ("property brochure spread", "brochure"),
              ("just-listed social tile", "social tile")])
VOLUNTEER16 = ([("爱心义卖海报", "义卖海报"), ("志愿者马甲印花", "马甲"), ("签到二维码台卡", "台卡"), ("募捐箱贴纸", "募捐箱")],
               [("plant swap poster", "plant swap"), ("volunteer T-shirt print", "T-shirt"), ("QR sign-in stand", "sign-in stand"),
                ("donation box sticker", "donation box")])
HOTEL16 = ([("早餐时段提示卡", "提示卡"), ("客房送餐菜单", "送餐菜单"), ("电梯厅活动海报", "电梯厅"), ("圣诞自助餐桌牌", "桌牌")],
           [("breakfast hours card", "breakfast"), ("in-room dining menu", "dining menu"), ("lift lobby poster", "lift lobby"),
            ("buffet table card", "table card")])
APP16 = ([("新版应用图标", "图标"), ("启动画面插画", "启动画面"), ("应用商店截图", "商店截图"), ("版本更新弹层配图", "弹层")],
         [("new app icon", "icon"), ("launch screen illustration", "launch screen"), ("set of store listing screenshots", "store listing"),
          ("what's-new dialog illustration", "what's-new")])
WAREHOUSE16 = ([("外箱唛头标签", "唛头"), ("托盘标识卡", "托盘"), ("库位标签", "库位标签"), ("易碎品警示贴", "警示贴")],
               [("carton label", "carton label"), ("pallet placard", "pallet"), ("bin location label", "bin location"),
                ("fragile warning sticker", "fragile")])
CONTRACT16 = ([("产品一页纸", "一页纸"), ("合作案例单页", "案例"), ("联名宣传单页", "联名")],
              [("one-page product sheet", "product sheet"), ("client story sheet", "client story"),
               ("co-branded one-pager", "co-branded")])

ASKS16 = ["{d}这事想托付给设计", "劳驾帮忙出个{d}", "急活：{d}，哪位老师有空", "麻烦设计老师出一版{d}", "有个{d}想请各位老师操刀",
          "{d}想请设计帮忙排个版"]
EN_ASKS16 = ["Could your team put together a {d}?", "We are hoping for a {d}", "Is anyone free for a {d}?", "I'd love a {d}",
             "Please can we get a {d}", "Would design have time for a {d}?"]
SIZES16 = [("120×90mm", "120mm×90mm"), ("A4 单面", "A4"), ("宽90 高210厘米", "90cm×210cm"), ("1584×396", "1584×396"),
           ("180×250毫米", "180mm×250mm"), ("1179*2556", "1179×2556"), ("B3 横版", "B3"), ("宽3.6米 高1.8米", "3.6m×1.8m"),
           ("1080×1620", "1080×1620"), ("75×50mm", "75mm×50mm")]
EN_SIZES16 = [("120 x 90 mm", "120mm×90mm"), ("A4 single-sided", "A4"), ("90 x 210 cm", "90cm×210cm"),
              ("1584 x 396", "1584×396"), ("1179 x 2556", "1179×2556"), ("3.6m x 1.8m", "3.6m×1.8m"), ("75 x 50mm", "75mm×50mm")]
# what screens and printed labels measure
APP_SIZES16 = ([("180×180", "180×180"), ("1179*2556", "1179×2556"), ("1290×2796", "1290×2796"), ("2048×2732", "2048×2732")],
               [("180 x 180 px", "180×180"), ("1290x2796", "1290×2796"), ("2048 x 2732", "2048×2732")])
LABEL_SIZES16 = ([("100×70mm", "100mm×70mm"), ("75×50mm", "75mm×50mm"), ("A5 对折", "A5"), ("95×60毫米", "95mm×60mm")],
                 [("100 x 70 mm", "100mm×70mm"), ("75 x 50mm", "75mm×50mm"), ("A5 folded", "A5")])
SIZE_FORMS16 = ["印出来{s}", "画面尺寸{s}", "{s}的尺寸", "尺寸照{s}", "要{s}的"]
EN_SIZE_FORMS16 = ["final dimensions {s}", "sized to {s}", "printed at {s}", "it should measure {s}"]
DEADLINES16 = [("周三下午五点前", "周三下午五点"), ("12月20号", "12月20号"), ("腊月二十前", "腊月二十"), ("这礼拜之内", "这礼拜"),
               ("明晚八点前", "明晚八点"), ("下周五收工前", "下周五收工"), ("四个工作日内", "四个工作日"), ("本月17号", "17号")]
EN_DEADLINES16 = [("by Tuesday 3pm", "Tuesday 3pm"), ("before the 19th", "19th"),
                  ("by close of business Friday", "close of business Friday"), ("by Dec 17", "Dec 17"),
                  ("inside four working days", "four working days"), ("by tomorrow evening", "tomorrow evening")]
DEADLINE_FORMS16 = ["{t}要挂出去", "{t}发我看看", "{t}务必给到", "{t}能否出初稿", "{t}得见到稿子"]
EN_DEADLINE_FORMS16 = ["has to be ready {t}", "{t}, fingers crossed", "we're aiming to have it {t}", "could you do it {t}?"]
CHATTER16 = ["电梯三号机在检修", "访客车位今天满了", "下午四点发水果", "谁的充电宝落在前台", "周四停水两小时"]
EN_CHATTER16 = ["Recycling pickup is Tuesday now", "Bike racks moved to level B1", "Toner on level 3 is empty",
                "Boiler check Thursday morning"]
ACKS16 = ["好，我今天先排版", "收到，晚点给你两稿", "行，素材发我网盘", "可以，我周末前弄好"]
EN_ACKS16 = ["Yep, sketching now", "On my list for tomorrow", "Send the copy over and I'm on it", "Gladly, first round by tonight"]


def person16(rng, english=False):
    r = rng.random()
    if english and r < 0.75 or not english and r < 0.08:
        first = rng.choice(EN_FIRST16)
        return first + (" " + rng.choice(EN_LAST16) if rng.random() < 0.6 else "")
    if r < 0.2:  # pinyin, or an English first name with a Chinese surname
        return rng.choice(PINYIN16) if rng.random() < 0.5 else rng.choice(EN_FIRST16) + " " + rng.choice(COMMON16)
    if r < 0.27:
        return rng.choice(COMPOUND16) + rng.choice(GIVEN16)
    surname = rng.choice(COMMON16) if rng.random() < 0.45 else rng.choice(SURNAMES16)
    return surname + rng.choice(GIVEN16)


def mend16(form, deadline_text):
    """Phrasings as people write them: a span is not something to hang up or to "see" at."""
    if form in ("{t}要挂出去", "{t}发我看看") and deadline_text.endswith("内"):
        return "{t}务必给到"
    return form


WORDS16 = dict(person=person16, deliverables=(DELIVERABLES16, EN_DELIVERABLES16), asks=(ASKS16, EN_ASKS16),
               sizes=(SIZES16, EN_SIZES16), deadlines=(DEADLINES16, EN_DEADLINES16),
               size_forms=(SIZE_FORMS16, EN_SIZE_FORMS16), deadline_forms=(DEADLINE_FORMS16, EN_DEADLINE_FORMS16), mend=mend16)


def content16(rng, deliverables=None, sizes=None, no_size=0.12, no_deadline=0.1):
    """content() in this group's words, with a look's own deliverables and sizes where given. About one Chinese
    screen in six is mixed: the software's own labels in English, English names among the Chinese ones."""
    words = dict(WORDS16, deliverables=deliverables or WORDS16["deliverables"], sizes=sizes or WORDS16["sizes"])
    k = novel.content_in(rng, words, no_size, no_deadline)
    novel.mix_ui(rng, k, EN_FIRST16, EN_LAST16, (1, 4))
    return k


def when16(rng, k):
    return ui(rng, k, ["刚刚", "8分钟前", "11:06", "昨天 18:41"], ["just now", "8m ago", "11:06 AM", "Yesterday 6:41 PM"])


def pen_text(c, pen, x, y, text, size, colour, role):
    """Text in another hand: the canvas draws it in the pen's fonts and keeps it as any other text."""
    keep = c.fonts_spec, c.fonts
    c.fonts_spec, c.fonts = pen, {}
    c.text(x, y, text, size, colour, role)
    c.fonts_spec, c.fonts = keep


def in_pen(c, pen, f, *args):
    """f(c, *args) measured in the pen's fonts rather than the case's: on a canvas of no size drawn in the pen."""
    return f(Canvas(1, 1, c.s, (255, 255, 255), pen), *args)


def named(c, x, y, line, name, size, fg, role, bold=False):
    """A line with a name in it, the name drawn as the sender and the rest as role."""
    i = line.find(name)
    if i < 0:
        c.text(x, y, line, size, fg, role, bold=bold)
        return
    if line[:i]:
        c.text(x, y, line[:i], size, fg, role, bold=bold)
    xx = x + c.width(line[:i], size, bold)
    c.text(xx, y, name, size, fg, "sender", bold=bold)
    if line[i + len(name):].strip():
        c.text(xx + c.width(name, size, bold), y, line[i + len(name):], size, fg, role, bold=bold)

def photographed(c, rng):
    """A phone's photo of a page on a desk: turned a little, lit from one corner."""
    c.image = c.image.rotate(rng.uniform(-0.8, 0.8), resample=Image.BICUBIC, fillcolor=(70, 62, 55))
    light = Image.radial_gradient("L").resize(c.image.size)
    dim = Image.new("RGB", c.image.size, (120, 112, 100))
    c.image = Image.composite(dim, c.image, light.point(lambda v: max(0, v - 150) // 2))


def field(c, x, y, label, value, size, fg, grey, role, lw):
    c.text(x, y, label, size, grey, "chrome")
    c.text(x + lw, y, value, size, fg, role)


def chat_feed(c, items, y, th, me, asker, special=None, own=None, other=None, quote_shade=0.08, quote_role="meta",
              gap=26, system=False):
    """A phone group chat's messages from y down, returning the y under the last: time rows centred, the phone
    owner's ("me", face me) on the right, a face and a name row (the asker's as the sender) where the sender
    changes, then the bubble; a quote item's text is "quote\nreply", the reply's bubble over the quoted line.
    Items are (name, text, role), or (name, kind, text, role) when a look tells its items by kind; special maps
    a kind (for three-item rows the text itself) to f(c, name, text, role, y) -> y, a look's own message under
    the name row. system: rows named "system" are notices in a shaded box, spaced like the time rows by gap."""
    fg, grey = th["text"], th["grey"]
    own = th["own"] if own is None else own
    other = th["other"] if other is None else other
    special = special or {}
    prev = None
    for item in items:
        name, kind, text, role = item if len(item) == 4 else (item[0], item[1], item[1], item[2])
        if name == "time" or (system and name == "system"):
            w = c.width(text, 11)
            if name == "system":
                c.rect((c.w - w - 16) / 2, y - 2, w + 16, 20, mix(th["bg"], fg, 0.08), radius=4)
            c.text((c.w - w) / 2, y, text, 11, grey, role)
            y += gap
            prev = None
            continue
        if name == "me":
            face(c, c.w - 48, y, 36, me)
            y = bubble(c, 0, y, text, 14, 230, fg, own, "meta", right=c.w - 56) + 14
            continue
        if name != prev:
            face(c, 12, y, 36, name)
            c.text(56, y, name, 11, grey, "sender" if name == asker else "meta")
            y += 16
        prev = name
        if kind in special:
            y = special[kind](c, name, text, role, y)
        elif role == "quote":
            quote, reply = text.split("\n")
            y = bubble(c, 56, y, reply, 14, 250, fg, other, "meta") + 4
            c.rect(56, y, c.width(quote, 11) + 16, 22, mix(th["bg"], fg, quote_shade), radius=4)
            c.text(64, y + 4, quote, 11, grey, quote_role)
            y += 34
        else:
            y = bubble(c, 56, y, text, 14, 250, fg, other, role) + 12
    return y


def chat_end(c, rng, k, th, feed, items, top=86, radius=6, bar=True):
    """A phone chat scrolled to the newest: drops the oldest items until feed(canvas, items, top) ends above the
    composer bar, an item of the asker's staying, and draws them on c; then, with bar, the composer bar (the input
    box's corners rounded by radius, and Send). A look with its own bar draws it after, bar=False."""
    while feed(Canvas(c.w, 3000, 1, th["bg"], c.fonts_spec), items, top) > c.h - 64 and items[0][0] != k["asker"]:
        items.pop(0)
    feed(c, items, top)
    if bar:
        c.rect(0, c.h - 52, c.w, 52, th["bar"])
        c.rect(14, c.h - 44, c.w - 90, 36, th["panel"], radius=radius)
        c.text_right(c.w - 16, c.h - 36, ui(rng, k, ["发送"], ["Send"]), 14, th["grey"], "chrome")


def face_rows(c, x, y, rows, names, lab, width, fg, grey, step=34, cut=30, label_dy=2):
    """A record's (label, value, role) rows from y, returning the y under them: the label at x, the value lab to
    its right cut to width; a person's name (a value in names, its role not "body") after a face, cut to
    width - cut."""
    for label, value, role in rows:
        c.text(x, y + label_dy, label, 13, grey, "chrome")
        if role != "body" and value in names:
            face(c, x + lab, y, 22, value)
            c.text(x + lab + 30, y + 2, fit(c, value, 14, width - cut), 14, fg, role)
        else:
            c.text(x + lab, y + 2, fit(c, value, 14, width), 14, fg, role)
        y += step
    return y


# ---------------------------------------------------------------- looks

def e_listing_portal(rng, scale, fonts):
    """A property agency's listing portal: the listing's photos, price and facts with the listing agent and the
    photographer named; beside it the messages with the in-house marketing studio, the agent's request last."""
    k = content16(rng, LISTING16)
    c = Canvas(1280, 800, scale, (246, 247, 249), fonts)
    fg, grey, accent = (28, 32, 40), (112, 118, 130), rng.choice([(0, 110, 90), (200, 70, 40), (40, 80, 170)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 58, (255, 255, 255))
    c.rect(0, 58, c.w, 1, (226, 228, 232))
    c.text(24, 18, ui(rng, k, ["安居通 · 经纪人工作台"], ["Keyhaven Agent Hub"]), 17, accent, "chrome", bold=True)
    c.text(300, 21, ui(rng, k, ["房源   客源   带看   成交   报表"], ["Listings   Buyers   Viewings   Deals   Reports"]), 13, grey,
           "chrome")
    c.text_right(c.w - 24, 21, ui(rng, k, ["消息 3   个人中心"], ["Inbox 3   Account"]), 13, grey, "chrome")
    c.rect(24, 78, 740, 700, (255, 255, 255), radius=8)
    c.rect(44, 98, 440, 290, mix(rng.choice(gen.AVATARS), (255, 255, 255), 0.55), radius=6)
    for i in range(4):
        c.rect(496 + (i % 2) * 128, 98 + (i // 2) * 148, 120, 142, mix(rng.choice(gen.AVATARS), (255, 255, 255), 0.6), radius=6)
    c.text(56, 360, ui(rng, k, ["共 %d 张 · 拍摄于 12月9日"], ["%d photos · shot Dec 9"]) % rng.randrange(14, 40), 11,
           (255, 255, 255), "meta")
    addr = pick(rng, k, ["锦绣路 {a} 弄 {b} 号 {c} 室", "滨江花园 {a} 栋 {b} 单元 {c}"], ["{a} Larkspur Lane, Unit {b}",
                                                                             "Flat {b}, {a} Harbour View"])
    addr = addr.format(a=rng.randrange(10, 300), b=rng.randrange(1, 20), c=rng.randrange(101, 2400))
    c.text(44, 408, addr, 20, fg, "meta", bold=True)
    price = pick(rng, k, ["挂牌价 %d 万", "月租 %d 元"], ["Asking £%d,000", "Listed at $%d,000"]) % rng.randrange(180, 900)
    c.text(44, 442, price, 18, accent, "meta", bold=True)
    x = chip(c, 44, 476, ui(rng, k, ["在售"], ["Active"]), 12, (255, 255, 255), accent, "chrome")
    chip(c, x, 476, ui(rng, k, ["独家委托"], ["Exclusive"]), 12, fg, (236, 238, 242), "chrome")
    facts = [(ui(rng, k, ["户型"], ["Layout"]), pick(rng, k, ["3室2厅", "2室1厅"], ["3 bed · 2 bath", "2 bed · 1 bath"]), "meta"),
             (ui(rng, k, ["面积"], ["Floor area"]), pick(rng, k, ["%d㎡"], ["%d sq ft"]) % rng.randrange(60, 160), "meta"),
             (ui(rng, k, ["挂牌经纪人"], ["Listing agent"]), k["asker"], "sender"),
             (ui(rng, k, ["合作经纪人"], ["Co-agent"]), d[0], "meta"),
             (ui(rng, k, ["摄影"], ["Photographer"]), d[1], "meta"),
             (ui(rng, k, ["上架日期"], ["Listed on"]), ui(rng, k, ["2026-12-11"], ["11 Dec 2026"]), "time")]
    for i, (label, value, role) in enumerate(facts):
        field(c, 44 + (i % 2) * 360, 530 + (i // 2) * 40, label, value, 13, fg, grey, role, 110)
    c.text(44, 664, ui(rng, k, ["房源描述"], ["Description"]), 13, fg, "chrome", bold=True)
    lines_at(c, 44, 688, pick(rng, k, ["南北通透，近地铁，满五唯一，业主诚心出售。"],
                              ["Bright corner home, two minutes from the station, no onward chain."]), 13, grey, "meta", 690)
    mx, mw = 784, c.w - 784 - 24
    c.rect(mx, 78, mw, 700, (255, 255, 255), radius=8)
    c.text(mx + 20, 96, ui(rng, k, ["与 营销设计部 的消息"], ["Messages · Marketing Studio"]), 15, fg, "chrome", bold=True)
    c.text(mx + 20, 120, ui(rng, k, ["成员：{a}、{b}"], ["Members: {a}, {b}"]).format(a=d[2], b=d[3]), 11, grey, "meta")
    c.rect(mx, 146, mw, 1, (230, 232, 236))
    y = 164
    posts = [(k["asker"], pick(rng, k, ["拍摄约在周二下午两点，业主在家，钥匙不用拿", "周二上午可以上门拍，物业已经打过招呼"],
                                ["Shoot is booked for Tuesday 2pm, the owners will be in", "Tuesday morning works for the shoot"]),
              "meta"),
             (d[3], pick(rng, k, ["好的，摄影那边我约", "收到"], ["Great, I'll book the photographer", "Noted"]), "meta"),
             (d[2], pick(rng, k, ["照片已经修好传到相册了，你看下", "精修图上传完毕"], ["Edited photos are up in the album",
                                                                           "Retouched set uploaded"]), "meta"),
             (k["asker"], request_text2(rng, k, joined=rng.random() < 0.5), "body")]
    if rng.random() < 0.5:
        posts.append((d[3], pick(rng, k, ACKS16, EN_ACKS16), "meta"))
    for i, (name, text, role) in enumerate(posts):
        dot(c, mx + 20, y, 32, rng, name)
        c.text(mx + 62, y, name, 13, fg, "sender" if role == "body" else "meta", bold=True)
        stamps = ui(rng, k, [["12月9日", "12月10日", "昨天 16:12"]], [["Dec 9", "Dec 10", "Yesterday 4:12 PM"]])
        c.text_right(c.w - 44, y + 2, stamps[i] if i < 3 else when16(rng, k), 11, grey, "time")
        y = lines_at(c, mx + 62, y + 24, text, 13, fg, role, mw - 90, 1.55) + 22
    c.rect(mx + 20, 730, mw - 40, 36, (244, 245, 247), radius=6)
    c.text(mx + 32, 740, ui(rng, k, ["输入消息…"], ["Write a message…"]), 13, grey, "chrome")
    return c, k["truth"]


def e_volunteer_shift(rng, scale, fonts):
    """A volunteer shift app on a phone: my next shift with who else is on it, the coordinator's note with the
    request (the coordinator named over it), other open shifts with their leads, a tab bar."""
    k = content16(rng, VOLUNTEER16)
    _, th = gen.theme(rng)
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey, accent, panel = th["text"], th["grey"], th["accent"], th["panel"]
    d = k["decoys"]
    gen.status_bar(c, th, rng)
    c.rect(0, 28, c.w, 56, th["bar"])
    c.text(18, 42, ui(rng, k, ["邻里帮 · 志愿排班"], ["ShiftMate"]), 18, fg, "chrome", bold=True)
    c.text_right(c.w - 18, 46, ui(rng, k, ["通知"], ["Alerts"]), 13, accent, "chrome")
    y = 100
    c.text(18, y, ui(rng, k, ["我的下一个班次"], ["Your next shift"]), 13, grey, "chrome")
    y += 24
    c.rect(14, y, c.w - 28, 128, panel, radius=12)
    c.rect(14, y, 6, 128, accent, radius=3)
    c.text(32, y + 14, pick(rng, k, ["社区食物银行 · 分拣打包", "敬老院探访 · 陪伴"], ["Food bank · sorting", "Park clean-up crew"]), 15,
           fg, "meta", bold=True)
    c.text(32, y + 40, ui(rng, k, ["周六 12月19日  9:00–12:00"], ["Sat 19 Dec · 9:00 AM – 12:00 PM"]), 12, grey, "time")
    c.text(32, y + 62, pick(rng, k, ["地点：东湖街道活动中心"], ["Where: Elm Street community hall"]), 12, grey, "meta")
    c.text(32, y + 90, fit(c, ui(rng, k, ["同班：{a}、{b}、{c}"], ["With {a}, {b} and {c}"]).format(a=d[0], b=d[1], c=d[2]), 12,
                           c.w - 80), 12, fg, "meta")
    y += 148
    c.text(18, y, ui(rng, k, ["协调员留言"], ["Note from your coordinator"]), 13, grey, "chrome")
    y += 24
    text = request_text2(rng, k, joined=rng.random() < 0.6)
    greet = pick(rng, k, ["听说你是做设计的，", "设计小能手看过来："], ["Hi! I heard you do design -", "Hello designer friend,"])
    heads, lines = wrap(c, greet, 13, c.w - 60), wrap(c, text, 13, c.w - 60)
    h = 70 + (len(heads) + len(lines)) * 20
    c.rect(14, y, c.w - 28, h, panel, radius=12)
    dot(c, 28, y + 14, 36, rng, k["asker"])
    c.text(74, y + 14, k["asker"], 14, fg, "sender", bold=True)
    c.text(74, y + 34, ui(rng, k, ["志愿者协调员 · {t}"], ["Volunteer coordinator · {t}"]).format(t=when16(rng, k)), 11, grey, "meta")
    yy = y + 60
    for i, line in enumerate(heads + lines):
        c.text(30, yy, line, 13, fg, "meta" if i < len(heads) else "body")
        yy += 20
    y += h + 10
    c.text_right(c.w - 20, y, ui(rng, k, ["回复   已读"], ["Reply   Seen"]), 12, accent, "chrome")
    y += 30
    c.text(18, y, ui(rng, k, ["可报名的班次"], ["Open shifts"]), 13, grey, "chrome")
    y += 24
    opens = [(pick(rng, k, ["周日 社区跳蚤市场", "周三 图书角整理"], ["Sun · Flea market stalls", "Wed · Library shelving"]), d[3]),
             (pick(rng, k, ["周五 夜间送餐", "下周一 义诊引导"], ["Fri · Evening meal run", "Mon · Clinic greeters"]), d[5]),
             (pick(rng, k, ["周日 河道清洁", "下周二 课后辅导"], ["Sun · River clean-up", "Tue · Homework club"]), d[4])]
    for title, lead in opens:
        if y + 70 > c.h - 70:
            break
        c.rect(14, y, c.w - 28, 62, panel, radius=10)
        c.text(28, y + 10, title, 13, fg, "meta", bold=True)
        c.text(28, y + 34, ui(rng, k, ["负责人 {n} · 还差 %d 人"], ["Lead {n} · %d more needed"]).format(n=lead) % rng.randrange(1, 6),
               11, grey, "meta")
        y += 72
    if y + 60 < c.h - 70:
        c.text(18, y + 8, ui(rng, k, ["本月已服务 %d 小时 · 累计 %d 小时"], ["%d hours this month · %d in total"])
               % (rng.randrange(3, 20), rng.randrange(30, 300)), 12, grey, "meta")
    c.rect(0, c.h - 62, c.w, 62, th["bar"])
    for i, tab in enumerate(ui(rng, k, [["首页", "班次", "消息", "我的"]], [["Home", "Shifts", "Inbox", "Me"]])):
        c.text(34 + i * 92, c.h - 36, tab, 12, accent if i == 1 else grey, "chrome")
    return c, k["truth"]


def e_handover_log(rng, scale, fonts):
    """A hotel front desk's printed shift handover log filled in by pen and photographed: dated rows of time, matter,
    recorded by and follow-up; one row is a manager's request to the marketing designer; outgoing and incoming
    shift leads sign at the foot."""
    k = content16(rng, HOTEL16, no_size=0.2)
    paper = (238, 235, 226)
    c = Canvas(900, 1040, scale, paper, fonts)
    ink = (30, 30, 34)
    pen = rng.choice([(28, 46, 130), (30, 30, 36), (50, 40, 110)])
    hand = ("/usr/share/fonts/opentype/noto/NotoSerifCJK-Light.ttc", 2, "/usr/share/fonts/opentype/noto/NotoSerifCJK-Light.ttc", 2)
    d = k["decoys"]
    title = ui(rng, k, ["前厅部交接班记录表"], ["FRONT OFFICE SHIFT HANDOVER LOG"])
    c.text((c.w - c.width(title, 24, True)) / 2, 56, title, 24, ink, "meta", bold=True)
    c.text(60, 104, ui(rng, k, ["日期：2026 年 12 月 15 日      班次：早班 / 中班 / 夜班"],
                          ["Date: 15 / 12 / 2026      Shift: AM / PM / Night"]), 13, ink, "meta")
    c.text_right(c.w - 60, 104, ui(rng, k, ["第 %d 页"], ["Page %d"]) % rng.randrange(2, 40), 13, ink, "meta")
    cols = [(60, ui(rng, k, ["时间"], ["Time"])), (140, ui(rng, k, ["交接事项"], ["Matter"])),
            (560, ui(rng, k, ["记录人"], ["Logged by"])), (740, ui(rng, k, ["跟进"], ["Follow-up"]))]
    x1, y = c.w - 60, 136
    c.rect(60, y, x1 - 60, 36, mix(paper, ink, 0.08), outline=ink)
    for x, label in cols:
        c.text(x + 10, y + 10, label, 14, ink, "meta", bold=True)
    routine = [(pick(rng, k, ["1206 客人要求延迟退房至14点，已批"], ["Room 1206 late checkout to 2 pm, approved"]), d[0],
                ui(rng, k, ["已办"], ["done"])),
               (pick(rng, k, ["机场接送车牌已更新，见白板"], ["Airport shuttle plate changed, see board"]), d[1], ""),
               (pick(rng, k, ["行李寄存 3 件，牌号 A12–A14"], ["3 bags in storage, tags A12–A14"]), d[1], ui(rng, k, ["已取"], ["out"])),
               (pick(rng, k, ["{n} 会员卡补办，等财务回复"], ["Member card reissue for {n}, awaiting finance"]).format(n=d[2]), d[3], ""),
               (pick(rng, k, ["1503 保险箱打不开，工程部已处理"], ["1503 safe jammed, engineering fixed it"]), d[3],
                ui(rng, k, ["已办"], ["done"]))]
    rows = rng.sample(routine, rng.randrange(2, 5))
    rows.insert(rng.randrange(1, len(rows) + 1), ("", k["asker"], ""))
    minutes = sorted(rng.sample(range(7 * 60, 15 * 60, 5), len(rows)))
    rows = [("%02d:%02d" % divmod(m, 60),) + row for m, row in zip(minutes, rows)]
    req = pick(rng, k, ["请市场部设计：", "转设计："], ["For marketing design: ", "Design pls: "]) + request_text2(rng, k)
    y += 36
    for time, matter, who, done in rows:
        lines = wrap(c, req if not matter else matter, 17, 400)
        h = max(56, 22 + len(lines) * 30)
        for x, _ in cols[1:]:
            c.rect(x, y, 1, h, ink)
        c.rect(60, y, x1 - 60, h, None, outline=ink)
        pen_text(c, hand, 70, y + 14, time, 17, pen, "time")
        for i, line in enumerate(lines):
            pen_text(c, hand, 150, y + 12 + i * 30, line, 17, pen, "body" if not matter else "meta")
        who_size = 17 if c.width(who, 17) < 160 else 13  # a long name written smaller to fit the column
        pen_text(c, hand, 570, y + 14, who, who_size, pen, "sender" if not matter else "meta")
        if done:
            pen_text(c, hand, 770, y + 14, done, 17, pen, "chrome")
        y += h
    while y < c.h - 190:
        c.rect(60, y, x1 - 60, 56, None, outline=ink)
        for x, _ in cols[1:]:
            c.rect(x, y, 1, 56, ink)
        y += 56
    y += 34
    c.text(60, y, ui(rng, k, ["交班人签字："], ["Outgoing lead:"]), 14, ink, "meta")
    pen_text(c, hand, 190, y - 4, d[4], 19, pen, "meta")
    c.text(480, y, ui(rng, k, ["接班人签字："], ["Incoming lead:"]), 14, ink, "meta")
    pen_text(c, hand, 610, y - 4, d[5], 19, pen, "meta")
    c.text(60, y + 50, ui(rng, k, ["注：贵重物品及现金交接须双方当面点清。"],
                              ["Note: valuables and float must be counted by both leads."]), 12, ink, "meta")
    photographed(c, rng)
    return c, k["truth"]


def e_release_dash(rng, scale, fonts):
    """A mobile app's release dashboard: the builds of the coming version with who uploaded them, the release
    checklist with owners, and the release's discussion where the product owner (a role chip beside the name) asks
    the designer for new artwork."""
    k = content16(rng, APP16, APP_SIZES16)
    dark = rng.random() < 0.45
    bg, panel, fg, grey = ((22, 24, 30), (32, 35, 43), (226, 228, 234), (140, 146, 160)) if dark else \
        ((244, 245, 248), (255, 255, 255), (30, 33, 40), (110, 116, 128))
    rule = mix(panel, fg, 0.12)
    accent = rng.choice([(94, 106, 210), (16, 150, 120), (232, 96, 44)])
    c = Canvas(1280, 800, scale, bg, fonts)
    d = k["decoys"]
    c.rect(0, 0, 210, c.h, mix(bg, (0, 0, 0), 0.25 if dark else 0.04))
    c.text(22, 22, ui(rng, k, ["发版台"], ["Shipyard"]), 18, fg, "chrome", bold=True)
    for i, item in enumerate(ui(rng, k, [["总览", "版本发布", "构建", "崩溃", "用户评价", "设置"]],
                                   [["Overview", "Releases", "Builds", "Crashes", "Reviews", "Settings"]])):
        if i == 1:
            c.rect(12, 70 + i * 36, 186, 30, mix(bg, accent, 0.25), radius=6)
        c.text(26, 76 + i * 36, item, 13, fg if i == 1 else grey, "chrome")
    x = 236
    version = "%d.%d.%d" % (rng.randrange(2, 9), rng.randrange(0, 20), rng.randrange(0, 5))
    c.text(x, 24, ui(rng, k, ["版本 {v} · 发布计划"], ["Release {v}"]).format(v=version), 22, fg, "meta", bold=True)
    chip(c, x, 62, ui(rng, k, ["待提审"], ["Pending review"]), 12, (255, 255, 255), accent, "chrome")
    c.text(x + 130, 66, ui(rng, k, ["计划上架：12月22日"], ["Target: Dec 22"]), 12, grey, "meta")
    c.rect(x, 100, 560, 250, panel, radius=8)
    c.text(x + 18, 114, ui(rng, k, ["构建"], ["Builds"]), 14, fg, "chrome", bold=True)
    heads = ui(rng, k, [["构建号", "平台", "状态", "上传人"]], [["Build", "Platform", "Status", "Uploaded by"]])
    xs = [x + 18, x + 130, x + 250, x + 390]
    for xx, h in zip(xs, heads):
        c.text(xx, 146, h, 12, grey, "chrome")
    for i in range(4):
        yy = 176 + i * 40
        c.rect(x + 12, yy - 10, 536, 1, rule)
        row = [str(rng.randrange(1200, 4800)), "iOS" if i % 2 == 0 else "Android",
               ui(rng, k, ["已通过", "处理中", "测试中"], ["Ready", "Processing", "In testing"]), d[i % 3]]
        for xx, v in zip(xs, row):
            c.text(xx, yy, v, 13, fg, "meta")
    c.rect(x, 366, 560, 410, panel, radius=8)
    c.text(x + 18, 380, ui(rng, k, ["发布清单"], ["Release checklist"]), 14, fg, "chrome", bold=True)
    checks = ui(rng, k, [["回归测试", "更新说明", "隐私标签", "商店素材", "客服话术更新", "埋点验收", "灰度 5%"]],
                [["Regression pass", "Release notes", "Privacy labels", "Store assets", "Support FAQ", "Analytics check",
                  "Phased rollout 5%"]])
    for i, item in enumerate(checks):
        yy = 416 + i * 40
        done = i < 2
        c.rect(x + 18, yy, 16, 16, accent if done else panel, radius=3, outline=accent)
        c.text(x + 46, yy - 1, item, 13, grey if done else fg, "meta")
        c.text_right(x + 540, yy - 1, d[(i + 2) % 4], 12, grey, "meta")
    px = x + 580
    pw = c.w - px - 20
    c.rect(px, 100, pw, 676, panel, radius=8)
    c.text(px + 18, 114, ui(rng, k, ["讨论 (%d)"], ["Discussion (%d)"]) % rng.randrange(3, 12), 14, fg, "chrome", bold=True)
    y = 150
    posts = [(d[0], ui(rng, k, ["QA"], ["QA"]), pick(rng, k, ["安卓闪退已修，build 可以提审了", "回归测试全部通过"],
                                                   ["Android crash fixed, build is good to submit", "Regression all green"])),
             (k["asker"], ui(rng, k, ["产品负责人"], ["Product owner"]),
              "@" + d[4] + " " + request_text2(rng, k, joined=rng.random() < 0.6))]
    if rng.random() < 0.6:
        posts.append((d[4], ui(rng, k, ["设计"], ["Design"]), pick(rng, k, ACKS16, EN_ACKS16)))
    for i, (name, role_label, text) in enumerate(posts):
        mine = name == k["asker"]
        dot(c, px + 18, y, 30, rng, name)
        c.text(px + 58, y, name, 13, fg, "sender" if mine else "meta", bold=True)
        chip(c, px + 64 + c.width(name, 13, True), y - 3, role_label, 10, fg, mix(panel, accent, 0.2), "chrome")
        c.text(px + 58, y + 20, ui(rng, k, [["09:12", "10:40", "11:06"]], [["9:12 AM", "10:40 AM", "11:06 AM"]])[i], 11, grey, "time")
        y = lines_at(c, px + 58, y + 42, text, 13, fg, "body" if mine else "meta", pw - 80, 1.55) + 20
    c.rect(px + 18, 720, pw - 36, 40, mix(panel, fg, 0.05), radius=6)
    c.text(px + 30, 732, ui(rng, k, ["添加评论，@ 提及同事"], ["Add a comment, @ to mention"]), 12, grey, "chrome")
    return c, k["truth"]


def e_jielong(rng, scale, fonts):
    """A shop's customer group chat on a phone: the owner announced a Saturday workshop, members joined the sign-up
    chain by reposting it with their own line; the asker's line also asks the shop's designer for something."""
    k = content16(rng)
    _, th = gen.theme(rng)
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey = th["text"], th["grey"]
    d = k["decoys"]
    owner = d[0]
    gen.status_bar(c, th, rng)
    group = pick(rng, k, ["拾光手作 · 老客户群(%d)", "木子烘焙 会员群(%d)"], ["Maple & Wick regulars (%d)", "Clayhouse members (%d)"])
    gen.title_bar(c, th, rng, 28, fit(c, group % rng.randrange(80, 480), 17, 260))
    event = pick(rng, k, ["周六下午 香薰蜡烛体验课", "周日上午 亲子烘焙课"], ["Saturday candle-making class", "Sunday family bake class"])
    joined = [(d[2], "2"), (d[3], "1")] + ([(d[5], "1")] if rng.random() < 0.5 else [])
    head = pick(rng, k, ["#接龙\n{e}\n", "#接龙 {e}\n"], ["{e} - list\n"]).format(e=event)
    chain = [pick(rng, k, ["{i}. {n} {m}人"], ["{i}. {n} x{m}"]).format(i=i + 1, n=n, m=m) for i, (n, m) in enumerate(joined)]
    own = pick(rng, k, ["{i}. {n} 1人  另外{r}", "{i}. {n} 1人（{r}）"], ["{i}. {n} x1 - also {r}", "{i}. {n} x1 ({r})"])
    ask = request_text2(rng, k)
    if k["english"]:
        ask = ask[0].lower() + ask[1:]
    mine = head + "\n".join(chain + [own.format(i=len(joined) + 1, n=k["asker"],
                                                 r=pick(rng, k, ["老板，", "想问下店里设计，"], [""]) + ask)])
    announce = pick(rng, k, ["【{e}】名额 8 位，想来的接龙报名哦，材料费到店付", "{e}开放报名啦，接龙就行"],
                    ["{e}: 8 places, add your name below!", "Sign-up for the {e} is open, add yourself to the list"])
    # newest at the bottom, over the input bar; older messages fill the screen above
    items = [("stamp", ui(rng, k, ["昨天 20:31"], ["Yesterday 8:31 PM"])), (owner, announce.format(e=event), "meta"),
             (joined[-1][0], head + "\n".join(chain), "meta"),  # the one before reposted the chain without the asker
             ("stamp", ui(rng, k, ["今天 09:14", "10:02"], ["9:14 AM", "Today 10:02"])), (k["asker"], mine, "body")]
    if rng.random() < 0.6:
        items.append((owner, pick(rng, k, ["收到～设计那边我转给{n}", "好的，我让{n}联系你"], ["Got it! I'll pass it to {n}"])
                      .format(n=d[4]), "meta"))
    older = [(d[1], pick(rng, k, ["老板明天几点开门？", "上次的课好好玩"], ["What time do you open tomorrow?",
                                                                "Loved last week's class!"]), "meta"),
             (owner, pick(rng, k, ["今天新到了一批陶土", "周一店休哦"], ["New clay arrived today", "Closed Monday, see you Tuesday"]),
              "meta"),
             (d[4], pick(rng, k, ["我那个杯子烧好了吗", "周末人多吗"], ["Is my mug out of the kiln yet?", "Busy this weekend?"]), "meta")]

    def height(item):
        return 24 if item[0] == "stamp" else len(wrap(c, item[1], 14, 262)) * 14 * 1.45 + 20 - 14 * 0.45 + 32

    room = c.h - 60 - 84
    while sum(map(height, items)) > room and items[-1][2] != "body":
        items.pop()
    if sum(map(height, items)) > room:
        del items[2]
    for extra in older:
        if sum(map(height, items)) + height(extra) <= room:
            items.insert(1, extra)
    y = max(84, c.h - 60 - sum(map(height, items)))
    for item in items:
        if item[0] == "stamp":
            c.text((c.w - c.width(item[1], 11)) / 2, y + 2, item[1], 11, grey, "time")
            y += 24
            continue
        name, text, role = item
        gen.avatar(c, 12, y, 38, rng, name)
        c.text(60, y, name, 11, grey, "sender" if role == "body" else "meta")
        y = bubble(c, 60, y + 18, text, 14, 262, fg, th["other"], role) + 14
    c.rect(0, c.h - 52, c.w, 52, th["bar"])
    c.rect(14, c.h - 44, c.w - 90, 36, th["panel"], radius=6)
    c.text_right(c.w - 16, c.h - 36, ui(rng, k, ["发送"], ["Send"]), 14, grey, "chrome")
    return c, k["truth"]


def e_wms_order(rng, scale, fonts):
    """A warehouse management system: the stock table of a zone with operators, and a work order drawer open on the
    right: raised by the asker in logistics, assigned to a designer, cc'd to a supervisor, with the old label
    attached."""
    k = content16(rng, WAREHOUSE16, LABEL_SIZES16)
    c = Canvas(1280, 800, scale, (240, 242, 245), fonts)
    fg, grey = (32, 36, 44), (112, 118, 130)
    accent = rng.choice([(22, 119, 255), (0, 140, 120), (240, 130, 20)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 52, (0, 33, 64))
    c.text(20, 15, ui(rng, k, ["云仓 WMS · 嘉定二号仓"], ["StockPilot WMS · DC-2 Riverside"]), 16, (255, 255, 255), "chrome", bold=True)
    c.text_right(c.w - 20, 18, d[5] + ui(rng, k, ["  |  退出"], ["  |  Sign out"]), 13, (200, 210, 225), "meta")
    c.rect(0, 52, 180, c.h - 52, (255, 255, 255))
    for i, m in enumerate(ui(rng, k, [["入库", "出库", "库存查询", "波次拣货", "标签打印", "工单"]],
                             [["Inbound", "Outbound", "Inventory", "Wave picking", "Label printing", "Work orders"]])):
        c.text(24, 76 + i * 40, m, 13, accent if i == 2 else fg, "chrome")
    x = 200
    c.text(x, 70, ui(rng, k, ["库存查询 · A 区"], ["Inventory · Zone A"]), 18, fg, "chrome", bold=True)
    c.rect(x, 108, 640, 670, (255, 255, 255))
    heads = ui(rng, k, [["SKU", "品名", "库位", "数量", "操作人"]], [["SKU", "Item", "Bin", "Qty", "Operator"]])
    xs = [x + 14, x + 140, x + 330, x + 430, x + 510]
    c.rect(x, 108, 640, 38, (247, 248, 250))
    for xx, h in zip(xs, heads):
        c.text(xx, 119, h, 12, grey, "chrome", bold=True)
    items = pick(rng, k, [["保温杯 500ml", "收纳盒 大号", "无线鼠标", "帆布袋", "陶瓷碗 4只装", "香薰机"]],
                 [["Steel bottle 500ml", "Storage box L", "Wireless mouse", "Canvas tote", "Bowl set x4", "Diffuser"]])
    for i in range(12):
        yy = 158 + i * 42
        c.rect(x, yy + 30, 640, 1, (236, 238, 242))
        row = ["SK%06d" % rng.randrange(10 ** 6), items[i % len(items)], "A-%02d-%02d" % (rng.randrange(1, 30), rng.randrange(1, 9)),
               str(rng.randrange(4, 900)), d[1 + i % 3]]
        for xx, v in zip(xs, row):
            c.text(xx, yy, v, 12, fg, "meta")
    total = rng.randrange(300, 3000)
    c.text(x + 14, 740, ui(rng, k, ["共 {n} 条  ·  第 1 / {p} 页"], ["{n} rows  ·  page 1 of {p}"]).format(n=total, p=-(-total // 12)),
           12, grey, "chrome")
    px = 860
    pw = c.w - px
    c.rect(px - 6, 52, 6, c.h - 52, (220, 223, 228))
    c.rect(px, 52, pw, c.h - 52, (255, 255, 255))
    c.text(px + 22, 72, ui(rng, k, ["工单详情"], ["Work order"]), 17, fg, "chrome", bold=True)
    c.text_right(c.w - 20, 74, "×", 17, grey, "chrome")
    order = "WO-%d%05d" % (2026, rng.randrange(10 ** 5))
    c.text(px + 22, 102, order, 12, grey, "meta")
    chip(c, px + 34 + c.width(order, 12), 98, ui(rng, k, ["待处理"], ["Open"]), 11, (255, 255, 255), accent, "chrome")
    rows = [(ui(rng, k, ["类型"], ["Type"]), ui(rng, k, ["设计需求"], ["Design request"]), "meta"),
            (ui(rng, k, ["发起人"], ["Raised by"]), k["asker"] + ui(rng, k, ["（物流部）"], [" (Logistics)"]), "sender"),
            (ui(rng, k, ["处理人"], ["Assignee"]), d[0], "meta"),
            (ui(rng, k, ["抄送"], ["Cc"]), d[2] + ui(rng, k, ["、"], [", "]) + d[3], "meta"),
            (ui(rng, k, ["创建时间"], ["Created"]), ui(rng, k, ["2026-12-15 10:22"], ["15 Dec 2026, 10:22"]), "time")]
    y = 140
    for label, value, role in rows:
        field(c, px + 22, y, label, fit(c, value, 13, pw - 140), 13, fg, grey, role, 96)
        y += 34
    c.text(px + 22, y + 8, ui(rng, k, ["描述"], ["Description"]), 13, grey, "chrome")
    y = lines_at(c, px + 22, y + 34, request_text2(rng, k, joined=rng.random() < 0.5), 13, fg, "body", pw - 48, 1.6) + 18
    c.text(px + 22, y, ui(rng, k, ["附件"], ["Attachments"]), 13, grey, "chrome")
    c.rect(px + 22, y + 26, pw - 44, 44, (247, 248, 250), radius=6)
    c.text(px + 36, y + 40, pick(rng, k, ["旧版标签.pdf  ·  312 KB"], ["old-label.pdf  ·  312 KB"]), 12, fg, "meta")
    c.rect(px + 22, c.h - 64, 100, 36, accent, radius=6)
    c.text(px + 40, c.h - 55, ui(rng, k, ["接单"], ["Accept"]), 13, (255, 255, 255), "chrome", bold=True)
    return c, k["truth"]


def e_cowork_board(rng, scale, fonts):
    """A coworking space's community app in a browser: channels on the left, a board of members' posts (name,
    company and floor under it), one a member asking for a designer in the building, with replies @-mentioning
    others; the community manager's notice pinned above."""
    k = content16(rng)
    _, th = gen.theme(rng)
    c = Canvas(1180, 820, scale, th["bg"], fonts)
    fg, grey, accent, panel = th["text"], th["grey"], th["accent"], th["panel"]
    d = k["decoys"]
    c.rect(0, 0, 230, c.h, th["side"])
    c.text(22, 22, ui(rng, k, ["蜂巢社区"], ["Hive Commons"]), 18, th["side_text"], "chrome", bold=True)
    c.text(22, 48, ui(rng, k, ["漕河泾空间 · 7F"], ["Canal Street · Level 7"]), 11, th["side_text"], "chrome")
    for i, ch in enumerate(ui(rng, k, [["# 公告", "# 互助墙", "# 活动", "# 闲置转让", "# 失物招领"]],
                              [["# announcements", "# help-board", "# events", "# marketplace", "# lost-and-found"]])):
        if i == 1:
            c.rect(10, 92 + i * 34, 210, 28, mix(th["side"], (255, 255, 255), 0.15), radius=5)
        c.text(22, 97 + i * 34, ch, 13, th["side_text"], "chrome", bold=i == 1)
    x, w = 256, c.w - 256 - 24
    c.text(x, 22, ui(rng, k, ["互助墙"], ["Help board"]), 20, fg, "chrome", bold=True)
    c.text(x, 52, ui(rng, k, ["找人、找资源、找合作"], ["Ask the building for a hand"]), 12, grey, "chrome")
    y = 84
    c.rect(x, y, w, 64, mix(panel, accent, 0.1), radius=8)
    c.text(x + 16, y + 12, ui(rng, k, ["置顶 · {n}（社区经理）"], ["Pinned · {n}, community manager"]).format(n=d[0]), 12, grey, "meta")
    c.text(x + 16, y + 34, fit(c, pick(rng, k, CHATTER16, EN_CHATTER16), 13, w - 32), 13, fg, "meta")
    y += 80
    company = pick(rng, k, ["青橙科技", "半亩方塘咖啡", "远山律所"], ["Fernleaf Labs", "Tidewater Coffee", "Northbank Legal"])
    head = pick(rng, k, ["有没有楼里做设计的朋友？", "求推荐设计师！"], ["Any designers in the building?", "Looking for a designer"])
    text = head + "\n" + request_text2(rng, k, joined=rng.random() < 0.6)
    lines = wrap(c, text, 14, w - 90)
    replies = [(d[1], pick(rng, k, ["@{n} 你不是接私单吗", "顶一下，@{n} 可以问问"], ["@{n} isn't this your thing?", "Tagging @{n}"])
                .format(n=d[2])), (d[2], pick(rng, k, ACKS16, EN_ACKS16))]
    h = 120 + len(lines) * 22 + 56 * len(replies)
    c.rect(x, y, w, h, panel, radius=8)
    dot(c, x + 16, y + 16, 40, rng, k["asker"])
    c.text(x + 68, y + 16, k["asker"], 14, fg, "sender", bold=True)
    c.text(x + 68, y + 38, "%s · %s" % (company, ui(rng, k, ["7F 0%d 工位"], ["Desk 7-0%d"]) % rng.randrange(1, 9)), 11, grey, "meta")
    c.text_right(x + w - 16, y + 18, when16(rng, k), 11, grey, "time")
    yy = y + 70
    for line in lines:
        c.text(x + 68, yy, line, 14, fg, "body")
        yy += 22
    yy += 6
    c.text(x + 68, yy, ui(rng, k, ["赞 %d   评论 %d"], ["%d likes   %d replies"]) % (rng.randrange(2, 20), len(replies)), 11, grey,
           "chrome")
    yy += 26
    for name, reply in replies:
        c.rect(x + 68, yy, w - 90, 48, mix(panel, fg, 0.04), radius=6)
        c.text(x + 80, yy + 6, name, 12, fg, "meta", bold=True)
        c.text(x + 80, yy + 26, fit(c, reply, 12, w - 120), 12, fg, "meta")
        yy += 56
    y += h + 16
    others = [(d[3], pick(rng, k, ["云栖瑜伽", "小满文创"], ["Stillwater Yoga", "Paperkite Studio"]),
               pick(rng, k, ["出一把人体工学椅，九成新，自提", "有人知道附近哪里能修打印机吗"],
                    ["Selling a standing desk, barely used", "Anyone know a good printer repair place?"])),
              (d[5], pick(rng, k, ["半亩方塘咖啡", "青橙科技"], ["Tidewater Coffee", "Fernleaf Labs"]),
               pick(rng, k, ["周五下午楼顶有市集，欢迎来摆摊", "本周四晚上有桌游局，来的扣 1"],
                    ["Rooftop market Friday, stalls free", "Board games Thursday night, who's in?"]))]
    for name, firm, text in others:
        if y + 110 > c.h:
            break
        c.rect(x, y, w, 100, panel, radius=8)
        dot(c, x + 16, y + 16, 40, rng, name)
        c.text(x + 68, y + 16, name, 14, fg, "meta", bold=True)
        c.text(x + 68, y + 38, firm, 11, grey, "meta")
        c.text_right(x + w - 16, y + 18, ui(rng, k, ["2天前"], ["2d ago"]), 11, grey, "time")
        c.text(x + 68, y + 66, fit(c, text, 14, w - 100), 14, fg, "meta")
        y += 116
    return c, k["truth"]


def e_contract_portal(rng, scale, fonts):
    """A contract review portal: the contract's header (counterparty, value, status), its approval flow with the
    reviewers from legal and finance, and the comment tab where someone from marketing asks the designer for
    collateral once it is signed."""
    k = content16(rng, CONTRACT16)
    c = Canvas(1260, 820, scale, (255, 255, 255), fonts)
    fg, grey = (25, 28, 36), (108, 114, 126)
    accent = rng.choice([(86, 66, 200), (20, 110, 170), (176, 58, 46)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 54, accent)
    c.text(22, 16, ui(rng, k, ["契约云 · 合同管理"], ["Clausewise CLM"]), 16, (255, 255, 255), "chrome", bold=True)
    c.text_right(c.w - 22, 18, ui(rng, k, ["我的待办 4    帮助"], ["My tasks 4    Help"]), 13, (235, 235, 250), "chrome")
    x = 30
    no = "HT-2026-%04d" % rng.randrange(10000)
    party = pick(rng, k, ["上海澄明文化传播有限公司", "杭州纵横物流有限公司"], ["Quillstone Media Ltd", "Harlow & Finch LLP"])
    c.text(x, 74, pick(rng, k, ["年度内容合作框架协议", "渠道分销合作协议"], ["Annual content partnership agreement",
                                                              "Channel distribution agreement"]), 21, fg, "meta", bold=True)
    chip(c, x, 112, ui(rng, k, ["法务审核中"], ["In legal review"]), 12, (255, 255, 255), accent, "chrome")
    c.text(x + 130, 116, no, 12, grey, "meta")
    facts = [(ui(rng, k, ["相对方"], ["Counterparty"]), party), (ui(rng, k, ["合同金额"], ["Value"]),
             pick(rng, k, ["¥ %d,000.00"], ["£%d,000"]) % rng.randrange(50, 900)),
             (ui(rng, k, ["经办人"], ["Owner"]), d[0]), (ui(rng, k, ["到期日"], ["Expires"]), ui(rng, k, ["2027-12-31"], ["31 Dec 2027"]))]
    for i, (label, value) in enumerate(facts):
        field(c, x + (i % 2) * 400, 154 + (i // 2) * 30, label, value, 13, fg, grey, "meta", 90)
    c.rect(x, 222, 780, 1, (228, 230, 236))
    tabs = ui(rng, k, [["详情", "审批流", "附件 3", "评论"]], [["Details", "Approvals", "Files 3", "Comments"]])
    tx = x
    for i, t in enumerate(tabs):
        c.text(tx, 236, t, 14, accent if i == 3 else grey, "chrome", bold=i == 3)
        if i == 3:
            c.rect(tx, 262, c.width(t, 14, True), 3, accent)
        tx += c.width(t, 14, True) + 36
    y = 290
    events = [ui(rng, k, ["{n} 发起了审批 · 12-14 09:20"], ["{n} submitted for approval · Dec 14, 9:20 AM"]).format(n=d[0]),
              ui(rng, k, ["{n} 已同意 · 12-14 15:02"], ["{n} approved · Dec 14, 3:02 PM"]).format(n=d[3]),
              ui(rng, k, ["{n} 上传了 合同正文_v3.docx"], ["{n} uploaded agreement_v3.docx"]).format(n=d[1])]
    for event in events[:rng.randrange(1, 4)]:
        c.circle(x + 13, y + 4, 8, (200, 203, 212))
        c.text(x + 46, y, event, 12, grey, "meta")
        y += 30
    y += 12
    posts = [(d[1], ui(rng, k, ["法务"], ["Legal"]), pick(rng, k, ["第 7.2 条违约金比例建议改为 10%，已批注。", "保密条款缺少期限，请补充。"],
                                                           ["Suggest capping liability in 7.2 at 10%; marked up.",
                                                            "Confidentiality clause needs a term, please add."])),
             (k["asker"], ui(rng, k, ["市场部"], ["Marketing"]), "@%s " % d[4] + request_text2(rng, k, joined=rng.random() < 0.5))]
    if rng.random() < 0.5:
        posts.insert(1, (d[2], ui(rng, k, ["财务"], ["Finance"]), pick(rng, k, ["付款节点没问题。"], ["Payment schedule is fine."])))
    for name, dept, text in posts:
        mine = name == k["asker"]
        dot(c, x, y, 34, rng, name)
        c.text(x + 46, y, name, 13, fg, "sender" if mine else "meta", bold=True)
        c.text(x + 52 + c.width(name, 13, True), y + 1, "· " + dept, 12, grey, "meta")
        c.text_right(x + 780, y, when16(rng, k), 11, grey, "time")
        y = lines_at(c, x + 46, y + 24, text, 13, fg, "body" if mine else "meta", 720, 1.6) + 22
    c.rect(x, 740, 780, 44, (247, 248, 251), radius=6, outline=(226, 228, 234))
    c.text(x + 14, 753, ui(rng, k, ["写评论，输入 @ 提醒同事"], ["Comment, or @ someone to notify them"]), 13, grey, "chrome")
    sx = 850
    c.rect(sx, 74, c.w - sx - 24, 420, (248, 249, 252), radius=8)
    c.text(sx + 18, 92, ui(rng, k, ["审批进度"], ["Approval flow"]), 14, fg, "chrome", bold=True)
    steps = [(ui(rng, k, ["发起"], ["Submitted"]), d[0], True), (ui(rng, k, ["业务负责人"], ["Business lead"]), d[3], True),
             (ui(rng, k, ["法务审核"], ["Legal review"]), d[1], False), (ui(rng, k, ["财务审核"], ["Finance review"]), d[2], False),
             (ui(rng, k, ["盖章归档"], ["Sign & file"]), d[5], False)]
    for i, (step, who, done) in enumerate(steps):
        yy = 130 + i * 70
        c.circle(sx + 20, yy, 18, accent if done else (205, 208, 216))
        if i < len(steps) - 1:
            c.rect(sx + 28, yy + 22, 2, 44, (215, 218, 226))
        c.text(sx + 52, yy - 2, step, 13, fg, "chrome", bold=True)
        c.text(sx + 52, yy + 20, who + ("  ✓" if done else ""), 12, grey, "meta")
    c.rect(sx, 514, c.w - sx - 24, 150, (248, 249, 252), radius=8)
    c.text(sx + 18, 532, ui(rng, k, ["附件"], ["Files"]), 14, fg, "chrome", bold=True)
    files = ui(rng, k, [["合同正文_v3.docx", "报价单.xlsx", "营业执照.pdf"]], [["agreement_v3.docx", "quote.xlsx", "certificate.pdf"]])
    for i, f in enumerate(files):
        c.text(sx + 18, 566 + i * 28, f, 12, fg, "meta")
        c.text_right(c.w - 44, 566 + i * 28, "%d KB" % rng.randrange(40, 900), 11, grey, "meta")
    return c, k["truth"]


LOOKS16 = {name[2:]: f for name, f in globals().items() if name.startswith("e_")}


if __name__ == "__main__":
    novel.main_of(LOOKS16, "novel16.")
