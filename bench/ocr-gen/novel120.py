#!/usr/bin/python3 -B
"""A hundred-and-twentieth group of screens, all from hostels and campsites (a
hostel's front-desk volunteers in a group chat on a phone with a voice
message's transcript open in it, a tour group's mail forwarded by the manager
and read in a phone's mail app, the hostel's booking system open on its bed
chart with an internal task in a drawer beside it, the campsite's guest guide
in an online document with its comment column, a meeting invite opened in a
phone's calendar, a print and signage request form's responses with one
response open, the reception's handover whiteboard photographed, the new
site's opening board with one card open in a pop-up over it), with names,
deliverables, asks, sizes, deadlines, labels and chatter of their own.

For evaluation only: these looks and this vocabulary are never trained or
tuned on, so the score on them is a check of how far the engine reads screens
it was not fitted to. Keep this file out of every training command; score
the set once.

  /usr/bin/python3 -B novel120.py --out DIR [--seed novel120] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel120.<look>", held out), so score.py reads the set
unchanged.
"""

from PIL import Image, ImageDraw

import gen
import novel
from draw import Canvas
from novel import asked, chip, dash, due, face, lines_at, mix, pick, wrap
from novel5 import comment_cards, fit, share_bar, ui
from novel16 import chat_end, chat_feed, face_rows, in_pen, named, pen_text, photographed
from novel103 import cover

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

COMMON120 = "尹江邱付史孔戴方郝黎"
RARE120 = "宿臧"
GIVEN120 = ["松涧", "岚屿", "野蘅", "棠篱", "苔青", "苇汀", "牧云", "暮川", "星屿", "溪岚", "野岑", "晚汀", "山桦"]
EN_FIRST120 = ["Kirsteen", "Mairi", "Seonag", "Seumas", "Peigi", "Morven", "Beathag", "Chirsty"]
EN_LAST120 = ["MacAulay", "Matheson", "Nicolson", "Macleod", "MacIver", "MacAskill", "Gillies", "Mackinnon", "Beaton", "Munro"]
PINYIN120 = ["Yin Songjian", "Jiang Lanyu", "Qiu Tangli", "Fu Muyun", "Shi Xingyu", "Dai Wanting"]

ASKS120 = ["前台这边想请设计做一版{d}", "{d}能不能请设计出个稿", "我们这儿想要一个{d}，有劳了", "想请你设计一个{d}"]
EN_ASKS120 = ["Could you do the artwork for a {d}?", "The site is after a {d}", "Is there time in your week for a {d}?",
              "The season needs a {d}"]
# signs on the pitches and doors are measured large, vouchers and tags small, guides as pages, posts and pages in pixels
LARGE120 = ([("宽2.4米 高0.7米", "2.4m×0.7m"), ("600×450毫米", "600mm×450mm"), ("A2 覆膜", "A2"), ("48×68cm", "48cm×68cm")],
            [("2.4 m across, 0.7 m high", "2.4m×0.7m"), ("600 x 450 mm", "600mm×450mm"), ("A2, laminated", "A2"),
             ("48 by 68 cm", "48cm×68cm")])
SMALL120 = ([("52×88毫米", "52mm×88mm"), ("A7 过塑", "A7"), ("8×11cm", "8cm×11cm"), ("40×60毫米", "40mm×60mm")],
            [("52 x 88 mm", "52mm×88mm"), ("A7, wipe-clean", "A7"), ("8 by 11 cm", "8cm×11cm")])
PAGE120 = ([("A5 十六页 胶装", "A5"), ("200×200mm 方册", "200mm×200mm"), ("A4 双折六面", "A4")],
           [("A5, sixteen pages, glued", "A5"), ("200 x 200 mm, square", "200mm×200mm"), ("A4 folded to six panels", "A4")])
SCREEN120 = ([("1440*1920 竖图", "1440×1920"), ("1600*400 横幅", "1600×400")],
             [("1440 x 1920 px, portrait", "1440×1920"), ("1600 by 400 pixels", "1600×400")])
# what each look's asker is most likely to want, each with the sizes it is measured in
CHAT120 = [(("背包客旅行分享夜海报", "旅行分享夜"), ("backpackers' story night poster", "story night"), [LARGE120, SCREEN120]),
           (("公共厨房使用守则", "厨房使用守则"), ("shared kitchen rules poster", "kitchen rules"), [LARGE120]),
           (("天台观影夜海报", "天台观影"), ("rooftop film night poster", "rooftop film night"), [SCREEN120, LARGE120])]
MAIL120 = [(("团队入住欢迎牌", "入住欢迎牌"), ("group welcome-in sign", "welcome-in sign"), [LARGE120]),
           (("团体早餐券", "早餐券"), ("group breakfast voucher", "breakfast voucher"), [SMALL120]),
           (("门卡卡夹", "门卡卡夹"), ("keycard wallet", "keycard wallet"), [SMALL120])]
TASK120 = [(("床位号码牌", "床位号码"), ("set of bunk number tags", "bunk number"), [SMALL120]),
           (("女生宿舍门牌", "女生宿舍"), ("female dorm door sign", "female dorm"), [LARGE120, SMALL120]),
           (("自助洗衣房价目牌", "洗衣房价目"), ("washing machine tariff card", "washing machine tariff"), [LARGE120, SMALL120])]
DOC120 = [(("营地手绘鸟瞰图", "手绘鸟瞰"), ("hand-drawn site map", "site map"), [PAGE120, LARGE120]),
          (("篝火之夜节目单", "篝火之夜"), ("campfire evening programme", "campfire evening"), [PAGE120, SMALL120]),
          (("观星夜活动海报", "观星夜"), ("night sky evening poster", "night sky evening"), [LARGE120, SCREEN120])]
CAL120 = [(("房车营位价目牌", "房车营位"), ("motorhome pitch tariff board", "motorhome pitch"), [LARGE120]),
          (("开营日朋友圈海报", "开营日"), ("first weekend of the season post", "first weekend"), [SCREEN120]),
          (("淋浴间节水提示贴", "节水提示"), ("shower block water-saving sticker", "water-saving"), [SMALL120, LARGE120])]
FORM120 = [(("烧烤区安全告示", "烧烤区"), ("barbecue area safety notice", "barbecue area"), [LARGE120]),
           (("垃圾分类回收点指示牌", "回收点"), ("bin and recycling hut sign", "recycling hut"), [LARGE120, SMALL120]),
           (("帐篷租赁价目表", "帐篷租赁"), ("tent hire price list", "tent hire"), [PAGE120, LARGE120])]
BOARD120 = [(("周五桌游夜海报", "桌游夜"), ("Friday board games night poster", "board games night"), [LARGE120, SCREEN120]),
            (("早餐时间提示牌", "早餐时间"), ("breakfast times board", "breakfast times"), [LARGE120, SMALL120]),
            (("周边步道卡片", "周边步道"), ("local walks card", "local walks"), [SMALL120, PAGE120])]
CARD120 = [(("木屋入住指南册", "入住指南"), ("cabin welcome booklet", "welcome booklet"), [PAGE120]),
           (("天幕营位预订页头图", "天幕营位"), ("bell tent booking page header", "bell tent"), [SCREEN120]),
           (("营地水獭贴纸", "水獭贴纸"), ("otter mascot sticker sheet", "otter mascot"), [SMALL120])]

SIZE_FORMS120 = ["版式按{s}走", "大小得是{s}", "规格定{s}的"]
EN_SIZE_FORMS120 = ["{s}, we reckon", "{s} would be right", "{s} once finished"]
DEADLINES120 = [("劳动节假期前", "劳动节假期"), ("4月26日下午三点前", "4月26日下午三点"), ("营地开门前", "营地开门"),
                ("周五大团入住前", "周五大团入住"), ("清明露营周末前", "清明露营周末"), ("下周二消防检查前", "下周二消防检查")]
EN_DEADLINES120 = [("before the Easter opening", "Easter opening"), ("by 3pm on the 26th", "3pm on the 26th"),
                   ("before Friday's big group checks in", "Friday's big group checks in"),
                   ("ahead of the fire safety visit", "fire safety visit"),
                   ("before the Highland games weekend", "Highland games weekend")]
DEADLINE_FORMS120 = ["{t}一定要备好", "{t}准备妥当就行", "{t}给到前台就行"]
EN_DEADLINE_FORMS120 = ["we'd like to have it {t}", "any time {t} is fine", "{t} would suit us fine"]
CHATTER120 = ["6号房的空调遥控器找不到了", "今晚有个十二人的团入住", "洗衣机又漏水了", "厨房冰箱周日要清一次", "B区营位的电桩跳闸了"]
EN_CHATTER120 = ["Dorm 6 is short of pillows again", "The dryer is eating coins", "Twelve-bed group checking in tonight",
                 "Hook-up on pitch 14 keeps tripping"]
ACKS120 = ["行，我先出个草图给你看", "收到，明早给你两个方向", "好的，营地logo的矢量文件在哪？", "可以，文字你先定一下"]
EN_ACKS120 = ["Glad to, send me the words", "Will sketch something tonight", "Do we have the logo as a vector?",
              "Two rough options by tomorrow, ok?"]


person120 = novel.person_of(EN_FIRST120, EN_LAST120, PINYIN120, ["Yin", "Qiu", "Dai"], RARE120, COMMON120, GIVEN120,
                            rare_share=0.02)


WORDS120 = dict(person=person120, asks=(ASKS120, EN_ASKS120), deadlines=(DEADLINES120, EN_DEADLINES120),
                size_forms=(SIZE_FORMS120, EN_SIZE_FORMS120), deadline_forms=(DEADLINE_FORMS120, EN_DEADLINE_FORMS120),
                mend=novel.as_written)


content120 = novel.content_of(WORDS120, EN_FIRST120, EN_LAST120)


def when120(rng, k):
    return ui(rng, k, ["刚刚", "7分钟前", "22:18", "昨天 23:40"], ["just now", "7 min ago", "10:18 PM", "Yesterday 11:40 PM"])


def others120(rng, k, n):
    """n more people of the screen (guests, group leaders) who are neither the asker nor a decoy."""
    return novel.others(rng, k, n, person120)


def title120(k):
    return k["deliverable"][0].upper() + k["deliverable"][1:]


HAND120 = ("/usr/share/fonts/opentype/noto/NotoSansCJK-Medium.ttc", 2, "/usr/share/fonts/opentype/noto/NotoSansCJK-Medium.ttc", 2)
SITE120 = (["溪畔野营地", "青苔巷青旅", "云杉坡营地"], ["Glenbrae Bunkhouse", "Loch Sgiath Campsite", "Harbour Brae Hostel"])
CAMP120 = (["溪畔野营地", "云杉坡营地"], ["Loch Sgiath Campsite", "Achnabrae Campsite"])


# ---------------------------------------------------------------- looks

def cx_desk_voice(rng, scale, fonts):
    """A hostel's front-desk volunteers in a group chat on a phone: one nudging another, a volunteer @-mentioning a
    colleague, the asker (her name over her bubbles) saying why, then a voice message whose transcript is open
    under it with the request; a colleague answers quoting the voice message; the phone's owner writes on the
    right, unnamed. The oldest messages scroll away when the request would not fit."""
    k = content120(rng, *novel.item(rng, CHAT120))
    _, th = gen.theme(rng)
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey = th["text"], th["grey"]
    d = k["decoys"]
    site = pick(rng, k, *SITE120)
    gen.status_bar(c, th, rng)
    title = pick(rng, k, ["{s}·前台义工({n})"], ["{s} desk ({n})"]).format(s=site, n=rng.randrange(12, 36))
    gen.title_bar(c, th, rng, 28, fit(c, title, 18, 270), "chrome")
    seconds = rng.randrange(12, 50)
    said_ = asked(rng, k, joined=True)
    items = [(d[1], pick(rng, k, ["今天退房的床都查过了", "晚班的钥匙我放抽屉了"], ["All today's check-outs are stripped",
                                                              "Late shift keys are in the drawer"]), "meta"),
             (d[5], pick(rng, k, CHATTER120, EN_CHATTER120), "meta"),
             ("system", ui(rng, k, ["{a} 拍了拍 {b}"], ["{a} nudged {b}"]).format(a=d[4], b=d[5]), "meta"),
             (d[2], "@%s %s" % (d[3], pick(rng, k, CHATTER120, EN_CHATTER120)), "meta"),
             (d[3], pick(rng, k, ["好，我下午去看看", "知道了"], ["I'll look this afternoon", "Noted"]), "meta"),
             ("time", when120(rng, k), "time"),
             (k["asker"], pick(rng, k, ["打字太慢，我直接说吧", "刚跟店长商量完，语音说一下"],
                                ["Quicker to say it than type it", "Just talked it over with the manager, voice note coming"]), "meta"),
             (k["asker"], "voice", "body"),
             (d[3], ui(rng, k, ["「{n}：[语音] {s}″」\n"], ["\"{n}: [Voice message] {s}″\"\n"]).format(n=k["asker"], s=seconds)
              + pick(rng, k, ACKS120, EN_ACKS120), "quote"),
             ("me", pick(rng, k, ["我来弄，明天给你看", "行，晚上做"], ["On it, will show you tomorrow", "Doing it tonight"]), "meta")]

    def voice_note(c, name, text, role, y):
        vw = min(220, 80 + seconds * 3)
        c.rect(56, y, vw, 40, th["other"], radius=8)
        for i in range(3):  # the sound waves
            c.rect(68 + i * 6, y + 20 - 4 * i, 3, 8 * i + 4, fg, radius=1)
        c.text_right(56 + vw - 12, y + 11, '%d″' % seconds, 13, fg, "meta")
        y += 46
        lines = wrap(c, said_, 14, 236)
        h = len(lines) * 20 + 42
        c.rect(56, y, 260, h, mix(th["other"], th["accent"], 0.1), radius=8)
        for j, line in enumerate(lines):
            c.text(68, y + 10 + j * 20, line, 14, fg, "body")
        c.text(68, y + h - 24, ui(rng, k, ["已转为文字"], ["Converted to text"]), 10, grey, "chrome")
        return y + h + 12

    def feed(c, items, y):
        return chat_feed(c, items, y, th, d[0], k["asker"], special={"voice": voice_note}, gap=30, system=True)

    chat_end(c, rng, k, th, feed, items, top=88)
    return c, k["truth"]


def cx_forwarded_mail(rng, scale, fonts):
    """The hostel manager's mail read in a phone's mail app: a tour group organiser's mail forwarded to the designer,
    the asker in From with her note, the request and her signature over the forwarded block; the designer (To), a
    colleague (Cc) and the organiser (the forwarded mail's From) are named too. The group's arrival in the forwarded
    mail is not the designer's deadline, so the asker always gives one."""
    k = content120(rng, *novel.item(rng, MAIL120), no_size=0.1, no_deadline=0)
    dark = rng.random() < 0.25
    bg, fg, grey, rule = ((18, 18, 20), (232, 232, 236), (150, 152, 160), (52, 52, 58)) if dark else \
        ((255, 255, 255), (24, 24, 28), (118, 120, 128), (226, 226, 230))
    accent = (10, 132, 255)
    c = Canvas(390, 844, scale, bg, fonts)
    d = k["decoys"]
    me, organiser = d[0], d[3]
    gen.status_bar(c, dict(bar=bg, text=fg), rng)
    c.text(14, 38, ui(rng, k, ["< 收件箱"], ["< Inbox"]), 16, accent, "chrome")
    for i in range(3):  # flag, folder, bin
        c.rect(c.w - 104 + i * 32, 40, 18, 16, None, radius=3, outline=accent)
    site = pick(rng, k, *SITE120)
    n = rng.randrange(3)
    group = pick(rng, k, [["骑行队", "大学登山社", "中学研学营"][n]], [["cyclists' touring group", "university hillwalking club",
                                                                "school geography trip"][n]])
    riders = rng.randrange(12, 30)
    original = pick(rng, k, ["{g}{n}人，5月2日入住", "5月2日 {g} 团队入住"], ["Booking for {n}, {g}, 2 May", "Our {g} stay on 2 May"]) \
        .format(g=group, n=riders)
    subject = ui(rng, k, ["转发：{s}"], ["Fwd: {s}"]).format(s=original)
    y = 74
    for line in wrap(c, subject, 20, c.w - 32)[:2]:
        c.text(16, y, line, 20, fg, "meta", bold=True)
        y += 28
    y += 10
    face(c, 16, y, 40, k["asker"])
    c.text(66, y, fit(c, k["asker"], 15, 200), 15, fg, "sender", bold=True)
    c.text_right(c.w - 16, y + 2, ui(rng, k, ["昨天 22:41"], ["Yesterday 10:41 PM"]), 12, grey, "time")
    c.text(66, y + 22, fit(c, ui(rng, k, ["收件人：{n}"], ["To: {n}"]).format(n=me), 12, c.w - 82), 12, grey, "meta")
    c.text(66, y + 40, fit(c, ui(rng, k, ["抄送：{n}"], ["Cc: {n}"]).format(n=d[1]), 12, c.w - 82), 12, grey, "meta")
    y += 70
    c.rect(16, y, c.w - 32, 1, rule)
    y += 16
    x, w = 16, c.w - 32
    bottom = c.h - 64
    note = [(pick(rng, k, ["{n}，你好：", "{n}："], ["Hi {n},", "Morning {n},"]).format(n=me), "meta"),
            (pick(rng, k, ["下面是{o}的邮件，他们{g}五月初来住。", "{o}那边的团要来了，邮件在下面。"],
                  ["See {o}'s mail below: their {g} is with us in May.", "{o}'s group is coming, their mail is underneath."])
             .format(o=organiser, g=group), "meta"),
            (asked(rng, k, joined=rng.random() < 0.6), "body"),
            (pick(rng, k, ["谢谢！"], ["Thanks!"]), "meta")]
    for text, role in note:
        y = lines_at(c, x, y, text, 15, fg, role, w, 1.5) + 6
    c.text(x, y, k["asker"], 14, fg, "sender", bold=True)
    c.text(x, y + 22, fit(c, pick(rng, k, ["当班负责人 · {s}"], ["Duty manager · {s}"]).format(s=site), 12, w), 12, grey, "meta")
    y += 56
    c.text(x, y, ui(rng, k, ["—— 转发的邮件 ——"], ["---------- Forwarded message ----------"]), 12, grey, "chrome")
    y += 24
    omail = rng.choice(["bookings", "trips", "hello"]) + pick(rng, k, [["@qixingdui.cn", "@dengshanshe.edu.cn", "@yanxue.cn"][n]],
                                                               [["@wheelers.org.uk", "@hillwalkers.ac.uk", "@geogtrips.sch.uk"][n]])
    head = [ui(rng, k, ["发件人：{o} <{m}>"], ["From: {o} <{m}>"]).format(o=organiser, m=omail),
            ui(rng, k, ["日期：2025年4月14日 20:31"], ["Date: Mon, 14 Apr 2025 at 20:31"]),
            ui(rng, k, ["主题：{s}"], ["Subject: {s}"]).format(s=original),
            ui(rng, k, ["收件人：{n}"], ["To: {n}"]).format(n=k["asker"])]
    for line in head:
        if y > bottom - 20:
            break
        named(c, x, y, fit(c, line, 12, w), k["asker"], 12, grey, "meta")
        y += 19
    y += 8
    letter = pick(rng, k, ["你好！我们{g}一行{n}人，5月2日下午到，住三晚，早餐都要。到时候麻烦前台多关照，谢谢！\n{o}"],
                  ["Hello! We're a {g} of {n}, arriving the afternoon of 2 May for three nights, breakfast for all. "
                   "Do look after us at the desk, thank you!\n{o}"]).format(g=group, n=riders, o=organiser)
    for line in wrap(c, letter, 13, w - 14):
        if y > bottom - 20:
            break
        c.rect(x, y - 2, 2, 21, rule)
        c.text(x + 12, y, line, 13, grey, "quote")
        y += 21
    if y < bottom - 50:
        chip(c, x, y + 14, ui(rng, k, ["行程单.pdf  86 KB"], ["itinerary.pdf  86 KB"]), 12, fg, mix(bg, fg, 0.08), "meta")
    c.rect(0, c.h - 52, c.w, 52, mix(bg, fg, 0.04))
    c.rect(0, c.h - 52, c.w, 1, rule)
    for i, b in enumerate(ui(rng, k, [["回复", "全部回复", "转发", "删除"]], [["Reply", "Reply all", "Forward", "Delete"]])):
        c.text(16 + i * (c.w - 16) / 4, c.h - 36, b, 13, accent, "chrome")
    return c, k["truth"]


def cx_bed_chart(rng, scale, fonts):
    """The hostel's booking system on its bed chart, a week of beds with the guests' bookings as bars, and an internal
    task open in a drawer beside it: label and value rows (requested by the asker, assigned to the designer,
    watchers, where, the size and the date needed), the description with the request, a colleague's comment; the
    signed-in receptionist at the top."""
    k = content120(rng, *novel.item(rng, TASK120), no_size=0.1, no_deadline=0.1)
    c = Canvas(1360, 780, scale, (246, 247, 249), fonts)
    fg, grey, rule = (30, 34, 42), (110, 116, 128), (222, 225, 231)
    accent = rng.choice([(0, 120, 110), (60, 80, 190), (200, 90, 40)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 54, mix(accent, (0, 0, 0), 0.35))
    c.text(22, 15, ui(rng, k, ["床位通"], ["Bunkwise"]), 18, (255, 255, 255), "chrome", bold=True)
    x = 160
    for i, tab in enumerate(ui(rng, k, [["前台", "床位图", "预订", "任务", "报表"]], [["Desk", "Bed chart", "Bookings", "Tasks", "Reports"]])):
        c.text(x, 18, tab, 13, (255, 255, 255) if i == 1 else (200, 210, 220), "chrome", bold=i == 1)
        x += c.width(tab, 13, True) + 30
    face(c, c.w - 46, 11, 32, d[5])
    c.text_right(c.w - 56, 18, d[5], 13, (255, 255, 255), "meta")
    # the chart
    gx, gy, lab = 16, 118, 150
    days = ui(rng, k, [["4/21 一", "4/22 二", "4/23 三", "4/24 四", "4/25 五", "4/26 六", "4/27 日"]],
              [["Mon 21", "Tue 22", "Wed 23", "Thu 24", "Fri 25", "Sat 26", "Sun 27"]])
    colw = 96
    c.text(gx, 62, ui(rng, k, ["床位图 · 本周"], ["Bed chart · this week"]), 16, fg, "chrome", bold=True)
    c.rect(gx, gy - 30, lab + colw * 7, 30, (236, 238, 242))
    for i, day in enumerate(days):
        c.text(gx + lab + i * colw + 10, gy - 23, day, 12, grey, "chrome", bold=True)
    beds = ui(rng, k, [["101 六人间 上铺1", "101 六人间 下铺1", "101 六人间 上铺2", "102 女生四人间 1", "102 女生四人间 2",
                        "103 双人房", "201 八人间 上铺1", "201 八人间 下铺1", "201 八人间 上铺2", "202 家庭房", "203 双人房",
                        "营位 A3 帐篷", "营位 A4 帐篷"]],
               [["101 six-bed, top 1", "101 six-bed, low 1", "101 six-bed, top 2", "102 female 4, bed 1", "102 female 4, bed 2",
                 "103 twin", "201 eight-bed, top 1", "201 eight-bed, low 1", "201 eight-bed, top 2", "202 family", "203 twin",
                 "Pitch A3, tent", "Pitch A4, tent"]])
    guests = others120(rng, k, 18)
    colours = [(120, 170, 230), (110, 190, 150), (240, 180, 90)]
    rh = 44
    for i, bed in enumerate(beds):
        c.rect(gx, gy + i * rh, lab + colw * 7, rh, (255, 255, 255), outline=rule)
        c.text(gx + 10, gy + i * rh + 14, fit(c, bed, 12, lab - 16), 12, fg, "chrome")
    for i in range(8):
        c.rect(gx + lab + i * colw, gy, 1, rh * len(beds), rule)
    g = 0
    for i in range(len(beds)):
        y = gy + i * rh
        start = rng.randrange(0, 5)
        while start < 7 and g < len(guests):
            length = rng.randrange(1, 4)
            if rng.random() < 0.7:
                bw = min(length, 7 - start) * colw - 8
                col = rng.choice(colours)
                c.rect(gx + lab + start * colw + 4, y + 8, bw, rh - 16, col, radius=5)
                c.text(gx + lab + start * colw + 12, y + 14, fit(c, guests[g], 11, bw - 14), 11, (20, 24, 30), "meta")
                g += 1
            start += length + rng.randrange(1, 3)
    ly = gy + rh * len(beds) + 14
    for i, (name, col) in enumerate(zip(ui(rng, k, [["直订", "平台", "团体"]], [["Direct", "Online agent", "Group"]]), colours)):
        c.rect(gx + i * 120, ly + 2, 14, 14, col, radius=3)
        c.text(gx + i * 120 + 20, ly, name, 12, grey, "chrome")
    # the drawer
    px = gx + lab + colw * 7 + 24
    pw = c.w - px
    c.rect(px - 5, 54, 5, c.h - 54, (214, 218, 224))
    c.rect(px, 54, pw, c.h - 54, (255, 255, 255))
    x, w = px + 24, pw - 48
    c.text(x, 72, ui(rng, k, ["内部任务"], ["Internal task"]), 12, grey, "chrome")
    c.text_right(x + w, 68, "×", 20, grey, "chrome")
    no = "T-%04d" % rng.randrange(100, 9999)
    c.text(x, 96, no, 13, grey, "meta")
    chip(c, x + 12 + c.width(no, 13), 93, ui(rng, k, ["待处理"], ["Open"]), 11, (255, 255, 255), accent, "chrome")
    y = 124
    for line in wrap(c, title120(k), 19, w)[:2]:
        c.text(x, y, line, 19, fg, "meta", bold=True)
        y += 28
    y += 8
    rows = [(ui(rng, k, ["申请人"], ["Requested by"]), k["asker"], "sender"),
            (ui(rng, k, ["指派给"], ["Assigned to"]), d[0], "meta"),
            (ui(rng, k, ["关注人"], ["Watchers"]), ui(rng, k, ["{a}、{b}"], ["{a}, {b}"]).format(a=d[1], b=d[2]), "meta"),
            (ui(rng, k, ["位置"], ["Where"]), pick(rng, k, ["二楼走廊", "一楼厨房", "前台"], ["First-floor landing", "Shared kitchen",
                                                                                 "Front desk"]), "meta"),
            (ui(rng, k, ["尺寸"], ["Size"]), dash(k["size_text"]), "body"),
            (ui(rng, k, ["需要日期"], ["Needed by"]), dash(due(k)), "body")]
    lw = 110
    y = face_rows(c, x, y, rows, (k["asker"], d[0]), lw, w - lw, fg, grey, step=36, label_dy=3)
    y += 6
    c.text(x, y, ui(rng, k, ["描述"], ["Description"]), 13, grey, "chrome", bold=True)
    text = asked(rng, k, size=False, deadline=False)
    lines = wrap(c, text, 14, w - 24)
    c.rect(x, y + 24, w, len(lines) * 22 + 20, (248, 249, 251), radius=6, outline=rule)
    y = lines_at(c, x + 12, y + 34, text, 14, fg, "body", w - 24, 1.57) + 18
    c.text(x, y, ui(rng, k, ["附件：旧的那块.jpg（2.1MB）"], ["Attached: old-one.jpg (2.1 MB)"]), 12, accent, "meta")
    y += 36
    c.text(x, y, ui(rng, k, ["评论"], ["Comments"]), 13, grey, "chrome", bold=True)
    y += 28
    if y + 60 < c.h:
        face(c, x, y, 26, d[2])
        c.text(x + 36, y + 1, fit(c, d[2], 13, w - 150), 13, fg, "meta", bold=True)
        c.text_right(x + w, y + 2, when120(rng, k), 11, grey, "time")
        lines_at(c, x + 36, y + 24, pick(rng, k, CHATTER120, EN_CHATTER120), 13, fg, "meta", w - 36)
    return c, k["truth"]


def cx_guide_doc(rng, scale, fonts):
    """The campsite's guest guide for the season in an online document, its comment column open: arrival, pitches
    and hook-ups with their writer's byline, quiet hours, things to do nearby; the asker opens a thread on the last
    heading asking for the design work and the designer answers in it; another's comment @-mentions someone, a third
    is resolved; the document's owner and a viewer at the top."""
    k = content120(rng, *novel.item(rng, DOC120))
    c = Canvas(1280, 840, scale, (243, 245, 244), fonts)
    fg, grey, rule = (32, 34, 34), (104, 108, 108), (222, 226, 224)
    accent = rng.choice([(26, 115, 232), (30, 120, 80), (200, 100, 20)])
    d = k["decoys"]
    site = pick(rng, k, *CAMP120)
    c.rect(0, 0, c.w, 56, (255, 255, 255))
    c.rect(18, 12, 28, 32, accent, radius=3)
    title = pick(rng, k, ["{s} 入营指南（2025 草稿）"], ["{s} guest guide, 2025 draft"]).format(s=site)
    c.text(58, 9, fit(c, title, 16, 700), 16, fg, "chrome")
    c.text(58, 33, ui(rng, k, ["所有者：{n} · 昨天 23:02 保存"], ["Owner: {n} · saved yesterday 23:02"]).format(n=d[4]), 11, grey, "meta")
    share_bar(c, rng, k, accent, rule, grey, viewer=d[5])
    px, pw = 40, 780
    c.rect(px, 74, pw, 800, (255, 255, 255), outline=rule)
    x, w = px + 60, pw - 120
    c.text(x, 104, fit(c, title, 22, w), 22, fg, "meta", bold=True)
    y = 152
    sections = [(pick(rng, k, ["一、到达与登记"], ["1. Arriving and checking in"]),
                 pick(rng, k, ["前台早八点到晚十点有人。晚到的客人请提前打电话，钥匙会放在门口的密码箱里。"],
                      ["The desk is staffed 8am to 10pm. Arriving late? Ring ahead and we'll leave your key in the lockbox "
                       "by the door."])),
                (pick(rng, k, ["二、营位与用电"], ["2. Pitches and hook-ups"]),
                 pick(rng, k, ["A区是草地帐篷营位，B区有电桩，每个营位限两顶帐篷一辆车。"],
                      ["Field A is grass pitches for tents; field B has hook-ups. Two tents and one car to a pitch, please."])),
                (pick(rng, k, ["三、安静时间"], ["3. Quiet hours"]),
                 pick(rng, k, ["晚上十点半以后请保持安静，公共区的灯十一点关。"],
                      ["Please keep it down after 10:30pm; the common room lights go off at 11."])),
                (pick(rng, k, ["四、周边可以玩什么"], ["4. Things to do nearby"]),
                 pick(rng, k, ["沿溪边的小路走四十分钟可以到瀑布，前台可以借手电和地图。"],
                      ["The burn path takes you to the falls in about forty minutes; borrow a torch and a map at the desk."]))]
    heads = []
    for i, (head, text) in enumerate(sections):
        if i == 3:
            c.rect(x - 3, y - 3, c.width(head, 17, True) + 6, 30, mix((255, 255, 255), (250, 200, 40), 0.45))
        c.text(x, y, head, 17, fg, "meta", bold=True)
        heads.append(y)
        y += 32
        if i == 1:
            c.text(x, y, ui(rng, k, ["撰写：{n}"], ["Written by {n}"]).format(n=d[1]), 12, grey, "meta")
            y += 24
        y = lines_at(c, x, y, text, 14, fg, "meta", w, 1.7) + 20
        if i == 1:  # the season's prices under the pitches
            prices = pick(rng, k, [[("帐篷营位（每晚）", "¥60"), ("电桩营位（每晚）", "¥90"), ("加一辆车", "¥15")]],
                          [[("Tent pitch, per night", "£14"), ("Hook-up pitch, per night", "£21"), ("Extra car", "£3")]])
            for j, (what, price) in enumerate(prices):
                c.rect(x, y + j * 32, 360, 32, (250, 250, 250) if j % 2 else (255, 255, 255), outline=rule)
                c.text(x + 12, y + j * 32 + 8, what, 13, fg, "meta")
                c.text_right(x + 348, y + j * 32 + 8, price, 13, fg, "meta")
            y += 32 * len(prices) + 22
    for head, text in ((pick(rng, k, ["五、淋浴和洗衣"], ["5. Showers and laundry"]),
                        pick(rng, k, ["淋浴间全天有热水，投币洗衣机在淋浴间旁边，烘干机每次十元。"],
                             ["Showers have hot water round the clock; the coin laundry is next door, dryers £2 a go."])),
                       (pick(rng, k, ["六、离营"], ["6. Leaving"]),
                        pick(rng, k, ["退房时间是上午十一点，垃圾请分好类放到大门边的垃圾桶。"],
                             ["Check out by 11am, and sort your rubbish into the bins by the gate."]))):
        c.text(x, y, head, 17, fg, "meta", bold=True)
        y = lines_at(c, x, y + 32, text, 14, fg, "meta", w, 1.7) + 20
    comments = [(d[2], "@%s %s" % (d[3], pick(rng, k, ["登记时间要不要写清楚？", "密码箱的号码别写进去"],
                                               ["should we give the check-in times?", "don't put the lockbox code in"])), heads[0], "meta", []),
                (d[3], pick(rng, k, ["电桩价格已更新", "帐篷数量和前台确认过了"], ["Hook-up prices updated", "Checked the tent limit with the desk"]),
                 heads[1], "resolved", []),
                (k["asker"], asked(rng, k, joined=rng.random() < 0.6), heads[3], "body", [(d[0], pick(rng, k, ACKS120, EN_ACKS120))])]
    comment_cards(c, rng, k, comments, (px + pw + 24, c.w - px - pw - 44), (fg, grey, accent, rule), face, when120, y=74)
    return c, k["truth"]


def cx_phone_invite(rng, scale, fonts):
    """A meeting invite opened in a phone's calendar: its title, time and place (the meeting's own date is no
    deadline), "X invited you" naming the asker with the answer buttons, the notes with the request, the guests with
    their answers (the asker marked as organiser) and the calendar it sits in."""
    k = content120(rng, *novel.item(rng, CAL120))
    dark = rng.random() < 0.3
    bg, card, fg, grey, rule = ((0, 0, 0), (28, 28, 30), (236, 236, 240), (152, 152, 160), (56, 56, 60)) if dark else \
        ((242, 242, 247), (255, 255, 255), (20, 20, 24), (120, 120, 128), (224, 224, 230))
    accent = rng.choice([(255, 59, 48), (10, 132, 255), (52, 170, 90)])
    c = Canvas(390, 844, scale, bg, fonts)
    d = k["decoys"]
    gen.status_bar(c, dict(bar=bg, text=fg), rng)
    c.text(12, 38, ui(rng, k, ["< 4月"], ["< April"]), 16, accent, "chrome")
    c.text_right(c.w - 16, 38, "···", 16, accent, "chrome")
    x, w = 16, c.w - 32
    y = 74
    title = pick(rng, k, ["开营物料碰头：{d}", "{d}聊一下"], ["Catch-up: {d}", "{D}, before we open"]).format(d=k["deliverable"],
                                                                                                      D=title120(k))
    tl = wrap(c, title, 19, w - 52)[:2]
    c.rect(x, y, w, 112 + 26 * len(tl), card, radius=12)
    yy = y + 16
    c.rect(x + 16, yy + 5, 12, 12, accent, radius=3)
    for line in tl:
        c.text(x + 36, yy, line, 19, fg, "meta", bold=True)
        yy += 26
    c.text(x + 36, yy + 6, ui(rng, k, ["4月18日 周五"], ["Friday 18 April"]), 14, grey, "time")
    c.text(x + 36, yy + 28, "14:00 – 14:45", 14, grey, "time")
    c.text(x + 36, yy + 54, fit(c, pick(rng, k, ["前台后面的办公室", "营地小木屋餐厅"], ["Site office behind reception", "The cabin cafe"]),
                                14, w - 52), 14, fg, "meta")
    y += 126 + 26 * len(tl)
    c.rect(x, y, w, 100, card, radius=12)
    face(c, x + 16, y + 14, 32, k["asker"])
    invited = ui(rng, k, ["{n} 邀请了你"], ["{n} invited you"]).format(n=k["asker"])
    named(c, x + 58, y + 20, fit(c, invited, 14, w - 74), k["asker"], 14, fg, "meta", bold=True)
    bw = (w - 48) / 3
    for i, b in enumerate(ui(rng, k, [["接受", "暂定", "拒绝"]], [["Accept", "Maybe", "Decline"]])):
        bx = x + 16 + i * (bw + 8)
        c.rect(bx, y + 56, bw, 32, mix(card, fg, 0.07), radius=8)
        c.text(bx + (bw - c.width(b, 13)) / 2, y + 63, b, 13, accent, "chrome")
    y += 114
    text = asked(rng, k, joined=rng.random() < 0.5)
    lines = wrap(c, text, 14, w - 32)
    h = 48 + len(lines) * 22 + 44
    c.rect(x, y, w, h, card, radius=12)
    c.text(x + 16, y + 14, ui(rng, k, ["备注"], ["Notes"]), 13, grey, "chrome")
    yy = y + 40
    for line in lines:
        c.text(x + 16, yy, line, 14, fg, "body")
        yy += 22
    chip(c, x + 16, yy + 8, ui(rng, k, ["营位图.pdf"], ["pitch-plan.pdf"]), 11, fg, mix(card, fg, 0.07), "meta")
    y += h + 14
    guests = [(k["asker"], ui(rng, k, ["组织者"], ["Organiser"]), True), (d[1], ui(rng, k, ["已接受"], ["Accepted"]), False),
              (d[2], ui(rng, k, ["暂定"], ["Maybe"]), False), (d[3], ui(rng, k, ["未回复"], ["Awaiting reply"]), False)]
    room = int((c.h - 112 - y - 48) // 40)
    if room >= 2:
        shown = guests[:room]
        c.rect(x, y, w, 44 + 40 * len(shown), card, radius=12)
        c.text(x + 16, y + 14, ui(rng, k, ["参与者 {n}"], ["{n} guests"]).format(n=len(guests) + 1), 13, grey, "chrome")
        yy = y + 42
        for who, state, organiser in shown:
            face(c, x + 16, yy, 28, who)
            c.text(x + 54, yy + 5, fit(c, who, 14, w - 170), 14, fg, "sender" if organiser else "meta")
            c.text_right(x + w - 16, yy + 6, state, 12, grey, "meta")
            yy += 40
        y += 44 + 40 * len(shown) + 14
    if y + 90 < c.h - 20:
        c.rect(x, y, w, 88, card, radius=12)
        for i, (label, value) in enumerate(ui(rng, k, [[("日历", "工作"), ("提醒", "提前15分钟")]],
                                              [[("Calendar", "Work"), ("Alert", "15 minutes before")]])):
            c.text(x + 16, y + 14 + i * 40, label, 14, fg, "chrome")
            c.text_right(x + w - 16, y + 14 + i * 40, value, 14, grey, "chrome")
        c.rect(x + 16, y + 44, w - 32, 1, rule)
    return c, k["truth"]


def cx_request_form(rng, scale, fonts):
    """A print and signage request form's responses, one response open: the list of responses down the left (who
    sent each and when), and the open one's answers in cards: the asker's name in its name field, the site, what is
    needed, the size, when by, and the manager who approved it; the form's owner signed in at the top."""
    k = content120(rng, *novel.item(rng, FORM120), no_size=0.1, no_deadline=0.1)
    accent = rng.choice([(103, 58, 183), (0, 121, 107), (211, 84, 0)])
    c = Canvas(1260, 800, scale, mix((255, 255, 255), accent, 0.1), fonts)
    fg, grey, rule = (32, 33, 36), (95, 99, 104), (218, 220, 224)
    d = k["decoys"]
    c.rect(0, 0, c.w, 100, (255, 255, 255))
    c.rect(0, 100, c.w, 1, rule)
    c.rect(20, 14, 26, 32, accent, radius=3)
    c.text(58, 18, ui(rng, k, ["营地物料设计申请"], ["Print & signage requests"]), 17, fg, "chrome")
    face(c, c.w - 48, 12, 34, d[4])
    c.text_right(c.w - 60, 20, d[4], 13, fg, "meta")
    tabs = ui(rng, k, [["问题", "回复 23", "设置"]], [["Questions", "Responses 23", "Settings"]])
    tx = c.w / 2 - 170
    for i, t in enumerate(tabs):
        c.text(tx, 66, t, 14, accent if i == 1 else grey, "chrome", bold=i == 1)
        if i == 1:
            c.rect(tx, 96, c.width(t, 14, True), 4, accent, radius=2)
        tx += c.width(t, 14, True) + 56
    # the responses down the left
    lx, lw = 40, 330
    c.rect(lx, 120, lw, c.h - 140, (255, 255, 255), radius=8, outline=rule)
    c.text(lx + 18, 136, ui(rng, k, ["按时间"], ["By date"]), 13, grey, "chrome", bold=True)
    earlier = pick(rng, k, [["前台排班表", "营地地图更新", "洗手间提示贴", "员工名牌", "小卖部价签", "烘干机使用说明"]],
                   [["Rota template", "Site map update", "Toilet block stickers", "Staff lanyards", "Shop shelf labels", "Dryer instructions"]])
    people = [d[1], d[2], d[3]] + others120(rng, k, 3)
    rows = [(people[i], earlier[i % len(earlier)]) for i in range(6)]
    mine = rng.randrange(0, 3)
    rows.insert(mine, (k["asker"], title120(k)))
    stamps = ui(rng, k, [["4月16日", "4月15日", "4月15日", "4月13日", "4月11日", "4月9日", "4月8日"]],
                [["16 Apr", "15 Apr", "15 Apr", "13 Apr", "11 Apr", "9 Apr", "8 Apr"]])
    y = 176
    for i, (who, what) in enumerate(rows):
        if i == mine:
            c.rect(lx + 1, y - 8, lw - 2, 66, mix((255, 255, 255), accent, 0.12))
            c.rect(lx + 1, y - 8, 4, 66, accent)
        face(c, lx + 18, y, 30, who)
        c.text(lx + 58, y, fit(c, who, 13, lw - 150), 13, fg, "meta", bold=i == mine)
        c.text_right(lx + lw - 16, y + 1, stamps[i], 11, grey, "time")
        c.text(lx + 58, y + 22, fit(c, what, 12, lw - 80), 12, grey, "meta")
        y += 72
    # the open response
    rx = lx + lw + 30
    rw = c.w - rx - 40
    c.rect(rx, 120, rw, 60, (255, 255, 255), radius=8, outline=rule)
    c.text(rx + 20, 128, ui(rng, k, ["第 {i} 条回复，共 23 条"], ["Response {i} of 23"]).format(i=23 - mine), 15, fg, "chrome", bold=True)
    c.text(rx + 20, 152, ui(rng, k, ["提交于 {d} 21:08"], ["Submitted {d}, 21:08"]).format(d=stamps[mine]), 12, grey, "time")
    c.text_right(rx + rw - 20, 138, ui(rng, k, ["<  >   打印"], ["<  >   Print"]), 14, grey, "chrome")
    answers = [(ui(rng, k, ["你的名字"], ["Your name"]), k["asker"], "sender"),
               (ui(rng, k, ["哪个营地 / 青旅"], ["Which site?"]), pick(rng, k, *SITE120), "meta"),
               (ui(rng, k, ["需要设计什么？"], ["What do you need designed?"]), asked(rng, k, size=False, deadline=False), "body"),
               (ui(rng, k, ["尺寸"], ["Size"]), dash(k["size_text"]), "body"),
               (ui(rng, k, ["最晚什么时候要？"], ["When do you need it by?"]), dash(due(k)), "body"),
               (ui(rng, k, ["哪位主管批准的？"], ["Which manager approved it?"]), d[2], "meta")]
    y = 194
    for question, answer, role in answers:
        lines = wrap(c, answer, 15, rw - 40)
        h = 58 + 22 * len(lines)
        if y + h > c.h - 16:
            break
        c.rect(rx, y, rw, h, (255, 255, 255), radius=8, outline=rule)
        c.text(rx + 20, y + 12, question, 13, fg, "chrome", bold=True)
        for j, line in enumerate(lines):
            c.text(rx + 20, y + 38 + j * 22, line, 15, fg, role)
        c.rect(rx + 20, y + h - 12, min(rw - 40, max(c.width(line, 15) for line in lines) + 20), 1, rule)
        y += h + 10
    return c, k["truth"]


def cx_handover_whiteboard(rng, scale, fonts):
    """The reception's handover whiteboard, photographed: the date and who is on, lines in marker each starting with
    its writer's name and a colon (one of them the asker's request), a printed list of this week's groups with their
    leaders held on by magnets, and a sticky note asking to ring someone back."""
    k = content120(rng, *novel.item(rng, BOARD120), no_size=0.15)
    c = Canvas(1000, 760, scale, (196, 188, 172), fonts)
    d = k["decoys"]
    c.rect(30, 24, 940, 690, (160, 164, 170))
    c.rect(40, 34, 920, 670, (246, 248, 248))
    c.rect(60, 704, 880, 16, (150, 154, 160))
    for i in range(30):  # ghosts of what was wiped off
        gx, gy = rng.uniform(60, 780), rng.uniform(60, 680)
        c.rect(gx, gy, rng.uniform(40, 160), rng.uniform(2, 6), (232, 234, 236), radius=2)
    black, blue, red = (30, 32, 38), (30, 60, 160), (190, 40, 40)
    colon = "：" if not k["english"] else ": "
    pen_text(c, HAND120, 70, 54, pick(rng, k, ["前台交接 4/21 周一"], ["DESK HANDOVER  Mon 21 Apr"]), 26, red, "chrome")
    pen_text(c, HAND120, 70, 98, pick(rng, k, ["值班：早 {a}  晚 {b}"], ["On: {a} (am), {b} (pm)"]).format(a=d[1], b=d[2]), 19, blue,
             "meta")
    entries = [(d[3], pick(rng, k, CHATTER120, EN_CHATTER120), black),
               (d[4], pick(rng, k, ["3号房退押金找我", "明早有两辆房车要进场"], ["Room 3's deposit is with me", "Two motorhomes due in tomorrow early"]),
                blue)]
    entries.insert(rng.randrange(0, 3), (k["asker"], asked(rng, k, joined=True), rng.choice([black, blue])))
    y = 150
    right = 600
    for who, text, ink in entries:
        head = who + colon
        hw = in_pen(c, HAND120, lambda c: c.width(head, 20))
        pen_text(c, HAND120, 70, y, who, 20, ink, "sender" if who == k["asker"] else "meta")
        pen_text(c, HAND120, 70 + in_pen(c, HAND120, lambda c: c.width(who, 20)), y, colon.strip(), 20, ink, "meta")
        indent = 70 + (hw if hw < 200 else 24)
        lines = in_pen(c, HAND120, wrap, text, 20, right - indent)
        if hw >= 200:
            y += 34
        for line in lines:
            pen_text(c, HAND120, indent, y, line, 20, ink, "body" if who == k["asker"] else "meta")
            y += 34
        y += 18
    # what the morning shift always writes up, lower down where there is room
    y = max(y + 10, 500)
    for line, ink in ((pick(rng, k, ["今日退房：101 203 营位A4"], ["Check-outs: 101, 203, pitch A4"]), red),
                      (pick(rng, k, ["无线网：glenbrae-guest  密码在前台"], ["WiFi: glenbrae-guest, code at desk"]), black)):
        if y + 40 < 690:
            pen_text(c, HAND120, 70, y, line, 19, ink, "meta")
            y += 40
    # the printed list of groups
    sx, sy = 640, 90
    c.rect(sx + 3, sy + 4, 290, 300, (200, 202, 206))
    c.rect(sx, sy, 290, 300, (255, 255, 255))
    c.circle(sx + 130, sy - 10, 24, (40, 40, 44))
    c.text(sx + 18, sy + 22, ui(rng, k, ["本周团队入住"], ["GROUPS THIS WEEK"]), 15, black, "chrome", bold=True)
    leaders = others120(rng, k, 3)
    groups = pick(rng, k, [["4/22 骑行队 12人", "4/24 中学研学 26人", "4/26 登山社 9人"]],
                  [["22 Apr  Touring cyclists, 12", "24 Apr  School trip, 26", "26 Apr  Hillwalkers, 9"]])
    yy = sy + 62
    for gname, leader in zip(groups, leaders):
        c.text(sx + 18, yy, gname, 13, black, "meta")
        c.text(sx + 18, yy + 22, fit(c, ui(rng, k, ["领队：{n}"], ["Leader: {n}"]).format(n=leader), 12, 254), 12, (100, 100, 106), "meta")
        c.rect(sx + 18, yy + 48, 254, 1, (220, 220, 224))
        yy += 62
    c.text(sx + 18, yy + 4, ui(rng, k, ["早餐：7:00–9:30"], ["Breakfast: 7:00–9:30"]), 12, (100, 100, 106), "meta")
    # the sticky note
    nx, ny = 660, 490
    c.rect(nx + 4, ny + 4, 240, 150, (190, 170, 80))
    c.rect(nx, ny, 240, 150, (255, 232, 120))
    note = pick(rng, k, ["回电 {n}\n问遗失的睡袋"], ["Ring {n} back\nre: lost sleeping bag"]).format(n=d[5])
    yy = ny + 18
    for line in note.split("\n"):
        for part in in_pen(c, HAND120, wrap, line, 18, 210):
            pen_text(c, HAND120, nx + 16, yy, part, 18, (40, 40, 44), "meta")
            yy += 30
    photographed(c, rng)
    return c, k["truth"]


def cx_opening_board(rng, scale, fonts):
    """The new site's opening board of cards (requests, doing, checking, done), each card with its member's face; one
    card open in a pop-up over the dimmed board: its list, its member (the designer), labels, the description with
    the request, and the activity, where "X added this card" is the only place the asker is named; a colleague's
    comment @-mentions someone and another joined the card."""
    k = content120(rng, *novel.item(rng, CARD120))
    accent = rng.choice([(0, 121, 191), (81, 152, 57), (137, 96, 158), (176, 70, 50)])
    c = Canvas(1280, 800, scale, accent, fonts)
    fg, grey, rule = (23, 43, 77), (94, 108, 132), (223, 225, 230)
    d = k["decoys"]
    c.rect(0, 0, c.w, 48, mix(accent, (0, 0, 0), 0.25))
    c.text(20, 13, pick(rng, k, ["{s} 开业筹备"], ["{s} opening"]).format(s=pick(rng, k, *SITE120)), 17, (255, 255, 255), "chrome", bold=True)
    for i, m in enumerate([d[1], d[2], d[4]]):
        face(c, c.w - 200 + i * 26, 9, 30, m)
    c.rect(c.w - 108, 10, 90, 28, mix(accent, (255, 255, 255), 0.25), radius=4)
    c.text(c.w - 90, 15, ui(rng, k, ["分享"], ["Share"]), 13, (255, 255, 255), "chrome")
    lists = ui(rng, k, [["需求收集", "进行中", "待确认", "完成"]], [["Requests", "Doing", "Checking", "Done"]])
    fillers = pick(rng, k, [["停车区箭头牌", "前台收费表", "无线网密码卡", "员工文化衫", "小卖部招牌", "营位编号桩", "预订确认邮件模板"]],
                   [["Car park arrows", "Desk price board", "Wi-Fi code cards", "Staff T-shirts", "Camp shop fascia", "Pitch number posts",
                     "Booking confirmation email"]])
    owners = [d[1], d[2], d[4], d[5], d[1], d[2], d[4]]
    cw = 272
    for i, name in enumerate(lists):
        x = 16 + i * (cw + 14)
        cards = [(fillers[j], owners[j]) for j in range(i, 7, 4)]
        if i == 0:
            cards.insert(rng.randrange(0, 2), (title120(k), d[0]))
        h = 56 + sum(24 + 20 * len(wrap(c, t, 13, cw - 32)) + 36 for t, _ in cards)
        c.rect(x, 64, cw, h, (235, 236, 240), radius=10)
        c.text(x + 14, 78, name, 14, fg, "chrome", bold=True)
        y = 110
        for text, who in cards:
            tl = wrap(c, text, 13, cw - 32)
            ch = 24 + 20 * len(tl) + 26
            c.rect(x + 8, y, cw - 16, ch, (255, 255, 255), radius=6)
            for j, line in enumerate(tl):
                c.text(x + 18, y + 10 + j * 20, line, 13, fg, "meta")
            face(c, x + cw - 42, y + ch - 30, 22, who)
            y += ch + 10
    # the card, open over the board; its words are chosen first so that its height can be measured before it is drawn
    text = asked(rng, k, joined=rng.random() < 0.5)
    checks = ui(rng, k, [["文字定稿", "确认尺寸", "送印或上线"]], [["Wording signed off", "Size confirmed", "Sent to print or live"]])
    done = rng.randrange(0, 2)
    log = [(d[2], "@%s %s" % (d[3], pick(rng, k, ["旧营地的照片在共享盘", "颜色跟招牌保持一致"],
                                          ["the old site photos are on the drive", "match the colours on the sign"])),
            ui(rng, k, ["今天 09:14"], ["today at 9:14 AM"]), True),
           (d[1], ui(rng, k, ["{n} 加入了此卡片"], ["{n} joined this card"]).format(n=d[1]), ui(rng, k, ["昨天 20:03"], ["yesterday at 8:03 PM"]),
            False),
           (k["asker"], ui(rng, k, ["{n} 将此卡片添加到 {l}"], ["{n} added this card to {l}"]).format(n=k["asker"], l=lists[0]),
            ui(rng, k, ["昨天 19:47"], ["yesterday at 7:47 PM"]), False)]
    labels = ui(rng, k, [("成员", "标签", "描述", "清单", "动态", "写评论…", "在列表 {l} 中", "印刷", "开业")],
                [("Members", "Labels", "Description", "Checklist", "Activity", "Write a comment…", "in list {l}", "Print", "Opening")])
    buttons = ui(rng, k, [("添加到卡片", ["成员", "标签", "清单", "日期", "附件"])], [("Add to card", ["Members", "Labels", "Checklist", "Dates",
                                                                                                 "Attachment"])])
    mw = 720
    mx = (c.w - mw) / 2

    def card(c, my):
        x, w = mx + 30, mw - 230
        y = my + 24
        for line in wrap(c, title120(k), 20, w)[:2]:
            c.text(x, y, line, 20, fg, "meta", bold=True)
            y += 30
        c.text(x, y + 2, labels[6].format(l=lists[0]), 12, grey, "chrome")
        y += 34
        c.text(x, y, labels[0], 12, grey, "chrome", bold=True)
        c.text(x + 200, y, labels[1], 12, grey, "chrome", bold=True)
        face(c, x, y + 22, 28, d[0])
        c.text(x + 36, y + 27, fit(c, d[0], 13, 150), 13, fg, "meta")
        xx = chip(c, x + 200, y + 24, labels[7], 11, (255, 255, 255), (97, 189, 79), "chrome")
        chip(c, xx, y + 24, labels[8], 11, (255, 255, 255), (242, 160, 50), "chrome")
        y += 70
        c.text(x, y, labels[2], 15, fg, "chrome", bold=True)
        c.rect(x, y + 28, w, len(wrap(c, text, 14, w - 24)) * 22 + 22, (255, 255, 255), radius=6)
        y = lines_at(c, x + 12, y + 40, text, 14, fg, "body", w - 24, 1.57) + 30
        c.text(x, y, "%s  %d/%d" % (labels[3], done, len(checks)), 15, fg, "chrome", bold=True)
        y += 30
        for j, item in enumerate(checks):
            c.rect(x, y + 2, 14, 14, (97, 189, 79) if j < done else (255, 255, 255), radius=3, outline=rule)
            c.text(x + 24, y, item, 13, grey if j < done else fg, "meta")
            y += 26
        y += 14
        c.text(x, y, labels[4], 15, fg, "chrome", bold=True)
        y += 34
        c.rect(x, y, w, 34, (255, 255, 255), radius=6, outline=rule)
        c.text(x + 12, y + 9, labels[5], 12, grey, "chrome")
        y += 50
        for who, what, when, comment in log:
            face(c, x, y, 28, who)
            if comment:
                c.text(x + 38, y, fit(c, who, 13, w - 200), 13, fg, "meta", bold=True)
                c.text(x + 46 + c.width(fit(c, who, 13, w - 200), 13, True), y + 1, when, 11, grey, "time")
                c.rect(x + 38, y + 22, w - 38, 32, (255, 255, 255), radius=6)
                c.text(x + 48, y + 29, fit(c, what, 13, w - 58), 13, fg, "meta")
                y += 70
            else:
                for j, line in enumerate(wrap(c, what, 13, w - 38)):
                    named(c, x + 38, y + j * 20, line, k["asker"], 13, fg, "meta")
                y += 20 * len(wrap(c, what, 13, w - 38)) + 2
                c.text(x + 38, y, when, 11, grey, "time")
                y += 30
        bx = mx + mw - 180
        c.text(bx, my + 96, buttons[0], 12, grey, "chrome", bold=True)
        for i, b in enumerate(buttons[1]):
            c.rect(bx, my + 120 + i * 40, 156, 32, (228, 230, 234), radius=4)
            c.text(bx + 12, my + 127 + i * 40, b, 13, fg, "chrome")
        return y

    mh = card(Canvas(c.w, 3000, 1, (255, 255, 255), fonts), 0) + 10
    my = max(20, (c.h - mh) / 2)
    c.image = Image.blend(c.image, Image.new("RGB", c.image.size, (0, 0, 0)), 0.4)
    c.draw = ImageDraw.Draw(c.image)
    cover(c, mx, my, mw, mh)
    c.rect(mx, my, mw, mh, (244, 245, 247), radius=10)
    c.text_right(mx + mw - 18, my + 12, "×", 22, grey, "chrome")
    card(c, my)
    return c, k["truth"]


LOOKS120 = {name[3:]: f for name, f in globals().items() if name.startswith("cx_")}


if __name__ == "__main__":
    novel.main_of(LOOKS120, "novel120.")
