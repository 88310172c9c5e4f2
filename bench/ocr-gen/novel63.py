#!/usr/bin/python3 -B
"""A sixty-third group of screens, all from airlines, airports, railways and
travel firms (an airport terminal's operations ticket for a sign, a cabin
crew's group chat on a phone, a railway station's paper request for a
notice, photographed, a travel agency's team chat about an itinerary flyer,
a tour operator's booking back office with an internal note, a lounge's mail
about its menu card, a cruise ship's daily programme desk on a tablet, a visa
centre's queue screen console), with names, deliverables, asks, sizes,
deadlines, labels and chatter of their own.

These looks and this vocabulary train no model but the requester's and the size and
deadline one, and those only up to its last trained group
(gen.novel_trainable); a later group's score is a check of how far the engine
reads screens it was not fitted to.

  /usr/bin/python3 -B novel63.py --out DIR [--seed novel63] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel63.<look>", held out), so score.py reads the set
unchanged.
"""

import gen
import novel
from draw import Canvas
from novel import bubble, chip, dot, lines_at, mix, pick, request_text2, wrap
from novel5 import fit, ui
from novel16 import field, pen_text, photographed
from novel17 import HAND

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

COMMON63 = "王李张刘陈杨黄赵吴周徐孙马朱胡郭何林高罗"
RARE63 = "缪"
GIVEN63 = ["海鹏", "新宇", "文韬", "子健", "航宇", "丹丹", "其昌", "润泽", "晓帆", "迎春", "昕悦", "晋鹏", "慕远", "开宇", "展鹏",
           "琳琳", "逸凡", "亦航", "凯歌"]
EN_FIRST63 = ["Felicity", "Sinead", "Leticia", "Rajesh", "Cecily", "Archibald", "Anand", "Horace", "Oswald", "Mavis", "Rodney",
              "Roland", "Judith", "Ernest", "Noelle", "Jarvis", "Candice", "Marlon", "Selma", "Dario", "Kasper", "Ottavia"]
EN_LAST63 = ["Thorne", "Carrick", "Elphick", "Rainsford", "Crosthwaite", "Ogden", "Ainscough", "Boothroyd", "Farrimond",
             "Quiroga", "Sørensen", "Karimi", "Sadiq"]
ROMAN63 = ["Wang", "Zhao", "Luo", "Hu", "Ma", "Gao"]  # the surname as staff abroad spell it
PINYIN63 = ["Ma Haipeng", "Luo Wentao", "Hu Xinyu", "Gao Zijian", "Zhu Hangyu", "Guo Runze"]

# what each look's asker is most likely to want
SIGNAGE63 = ([("登机口临时导向牌", "临时导向牌"), ("安检排队提示牌", "排队提示牌"), ("到达厅接机指引牌", "接机指引"),
              ("行李转盘编号贴", "转盘编号贴")],
             [("temporary gate wayfinding board", "gate wayfinding"), ("security queue notice", "security queue"),
              ("arrivals meeting point sign", "meeting point"), ("baggage reclaim belt decal", "reclaim belt")])
CABIN63 = ([("客舱新年祝福卡", "祝福卡"), ("机上餐食选择卡", "餐食选择卡"), ("机组圣诞贺卡", "圣诞贺卡")],
           [("festive seat-back card", "seat-back card"), ("inflight meal choice card", "meal choice"),
            ("crew Christmas card", "Christmas card")])
STATION63 = ([("春运候车须知海报", "候车须知"), ("检票口调整告示", "检票口调整"), ("站台安全提示展板", "站台安全")],
             [("platform closure notice", "platform closure"), ("replacement bus poster", "replacement bus"),
              ("ticket hall fares board", "fares board")])
ITINERARY63 = ([("云南六日游行程单页", "云南六日游"), ("海岛自由行长图", "自由行长图"), ("冰雪亲子团宣传页", "冰雪亲子团")],
               [("Lake District weekend flyer", "Lake District"), ("Hokkaido ski week leaflet", "Hokkaido"),
                ("Danube river cruise offer sheet", "river cruise")])
TOUR63 = ([("接站举牌", "接站举牌"), ("团队导游旗", "导游旗"), ("团队集合点立牌", "集合点立牌")],
          [("airport pick-up name board", "name board"), ("tour guide flag", "guide flag"),
           ("coach window sign", "coach window")])
LOUNGE63 = ([("贵宾厅冬季菜单卡", "菜单卡"), ("贵宾厅酒水价目卡", "酒水价目"), ("自助早餐台菜品牌", "菜品牌")],
            [("lounge winter menu card", "winter menu"), ("bar and wine card", "wine card"), ("breakfast buffet dish labels",
                                                                                             "dish labels")])
CRUISE63 = ([("甲板派对传单", "甲板派对"), ("船长晚宴桌卡", "晚宴桌卡"), ("靠港观光须知单", "观光须知")],
            [("deck party flyer", "deck party"), ("captain's dinner table card", "table card"),
             ("shore excursion briefing sheet", "shore excursion")])
VISA63 = ([("叫号屏滚动公告图", "滚动公告"), ("材料清单提示屏", "材料清单"), ("元旦闭馆通知屏", "闭馆通知")],
          [("queue screen notice slide", "queue screen"), ("document checklist slide", "document checklist"),
           ("holiday closure slide", "holiday closure")])

ASKS63 = ["想请设计帮忙做个{d}", "{d}需要重新出一版", "麻烦给做一份{d}", "求助：{d}谁能帮忙设计", "{d}这边急着要"]
EN_ASKS63 = ["Could design help us with a {d}?", "We need a fresh {d}", "Any chance of a {d}?",
             "Requesting help with a {d}", "I'm after a {d}"]
# signs are measured on site, cards in millimetres, screens in pixels, what a guide holds up in centimetres
SIGN_SIZES63 = ([("宽1200 高600毫米", "1200mm×600mm"), ("1.5米×0.45米", "1.5m×0.45m"), ("A1 竖排", "A1"), ("900×300mm", "900mm×300mm"),
                 ("3米×1.1米", "3m×1.1m")],
                [("1200 x 600 mm", "1200mm×600mm"), ("1.5m by 0.45m", "1.5m×0.45m"), ("A1 upright", "A1"),
                 ("900x300mm", "900mm×300mm"), ("3 x 1.1 m", "3m×1.1m")])
CARD_SIZES63 = ([("110×170毫米", "110mm×170mm"), ("A5 正反印", "A5"), ("12×18厘米", "12cm×18cm"), ("98×203mm", "98mm×203mm")],
                [("110 x 170 mm", "110mm×170mm"), ("A5, printed on both sides", "A5"), ("12 by 18 cm", "12cm×18cm"),
                 ("98x203mm", "98mm×203mm")])
SCREEN_SIZES63 = ([("2160×3840 竖屏", "2160×3840"), ("1280×1024", "1280×1024"), ("横屏 1920×540", "1920×540")],
                  [("2160 x 3840 portrait", "2160×3840"), ("1280x1024", "1280×1024"), ("1920 x 540 strip", "1920×540")])
HELD_SIZES63 = ([("64×48厘米", "64cm×48cm"), ("A3 横着", "A3"), ("90×60cm", "90cm×60cm")],
                [("64 x 48 cm", "64cm×48cm"), ("A3 sideways", "A3"), ("90 by 60 cm", "90cm×60cm")])
FLYER_SIZES63 = ([("750×3000", "750×3000"), ("A4 两折", "A4"), ("宽21 高28.5厘米", "21cm×28.5cm")],
                 [("750 x 3000 px", "750×3000"), ("A4 folded once", "A4"), ("21 x 28.5 cm", "21cm×28.5cm")])
SIZE_FORMS63 = ["净尺寸{s}", "版面按{s}", "做成{s}大小", "幅面定的{s}"]
EN_SIZE_FORMS63 = ["trim size {s}", "working to {s}", "sized {s} please", "{s}, as agreed"]
DEADLINES63 = [("12月23日18点前", "12月23日18点"), ("春运开始前", "春运开始"), ("后天上午十点", "后天上午十点"), ("这周四早上", "这周四早上"),
               ("冬春航季换季前", "冬春航季换季"), ("本周日晚上九点前", "本周日晚上九点")]
EN_DEADLINES63 = [("by Thursday 9:30am", "Thursday 9:30am"), ("ahead of the Christmas rush", "the Christmas rush"),
                  ("no later than Tuesday midday", "Tuesday midday"), ("by 8am on the 24th", "8am on the 24th")]
DEADLINE_FORMS63 = ["最晚{t}给我", "{t}能定稿吗", "{t}要交付印刷", "{t}拿给我过目"]
EN_DEADLINE_FORMS63 = ["we'd need artwork {t}", "proof {t} if you can", "{t} is our cut-off", "is {t} doable?"]
CHATTER63 = ["T2 停车楼今天限行", "员工班车改到七点一刻", "机组餐下午才到", "今晚有大雾，延误会多", "工牌年审本周截止"]
EN_CHATTER63 = ["Staff car park B is shut today", "Crew bus leaves at 6:40 now", "Fog warning for tonight",
                "ID badge renewals close Friday"]
ACKS63 = ["好的，今晚先出个草图", "收到，尺寸我再核一下", "可以，文字内容发我", "没问题，周中给初稿"]
EN_ACKS63 = ["Sure, rough draft tonight", "Got it, I'll double-check the measurements", "Fine, send me the wording",
             "No problem, first pass midweek"]


def person63(rng, english=False):
    r = rng.random()
    if english and r < 0.75 or not english and r < 0.08:
        first = rng.choice(EN_FIRST63)
        return first + (" " + rng.choice(EN_LAST63) if rng.random() < 0.6 else "")
    if r < 0.18:  # pinyin, or an English first name with a romanised surname
        return rng.choice(PINYIN63) if rng.random() < 0.5 else rng.choice(EN_FIRST63) + " " + rng.choice(ROMAN63)
    surname = rng.choice(RARE63) if rng.random() < 0.015 else rng.choice(COMMON63)
    return surname + rng.choice(GIVEN63)


def mend63(form, deadline_text):
    """"最晚…前" says the limit twice."""
    if form == "最晚{t}给我" and deadline_text.endswith("前"):
        return "{t}给我"
    return form


WORDS63 = dict(person=person63, asks=(ASKS63, EN_ASKS63), deadlines=(DEADLINES63, EN_DEADLINES63),
               size_forms=(SIZE_FORMS63, EN_SIZE_FORMS63), deadline_forms=(DEADLINE_FORMS63, EN_DEADLINE_FORMS63), mend=mend63)


def content63(rng, deliverables, sizes, no_size=0.12, no_deadline=0.1):
    """content() in this group's words with a look's own deliverables and sizes; about one Chinese screen in six is
    mixed."""
    k = novel.content_in(rng, dict(WORDS63, deliverables=deliverables, sizes=sizes), no_size, no_deadline)
    novel.mix_ui(rng, k, EN_FIRST63, EN_LAST63, (2, 4))
    return k


theme63 = novel.theme_of(((20, 23, 29), (31, 35, 43), (225, 229, 236), (140, 147, 160)),
                         ((241, 243, 246), (255, 255, 255), (27, 31, 38), (112, 118, 130)))


def when63(rng, k):
    return ui(rng, k, ["刚刚", "6分钟前", "10:37", "昨天 22:15"], ["just now", "6 min ago", "10:37 AM", "Yesterday 10:15 PM"])


def byline(c, x, y, parts, size, colours, roles):
    """Pieces of one line set one after another (a name, then its team, then a time), each in its own colour."""
    for text, colour, role in zip(parts, colours, roles):
        c.text(x, y, text, size, colour, role)
        x += c.width(text, size) + 8
    return x


# ---------------------------------------------------------------- looks

def ck_wayfind_ticket(rng, scale, fonts):
    """An airport terminal's operations ticket system: the queue of open tickets with who reported each, and the
    ticket for a sign opened beside it: where, reported by the asker in a label-value row, assigned to the sign
    shop, watchers, the request as its description and the activity under it."""
    k = content63(rng, SIGNAGE63, SIGN_SIZES63)
    bg, panel, fg, grey = theme63(rng, 0.25)
    c = Canvas(1300, 820, scale, bg, fonts)
    accent = rng.choice([(0, 94, 184), (196, 100, 0), (18, 128, 96)])
    rule = mix(panel, fg, 0.12)
    d = k["decoys"]
    c.rect(0, 0, c.w, 50, accent)
    c.text(20, 14, ui(rng, k, ["航站楼运行保障平台 · 工单"], ["Terminal Ops Desk · Tickets"]), 16, (255, 255, 255), "chrome", bold=True)
    c.text_right(c.w - 20, 16, d[5] + ui(rng, k, ["  · 值班经理"], ["  · Duty manager"]), 13, (225, 235, 250), "meta")
    lw = 420
    c.rect(0, 50, lw, c.h - 50, panel)
    c.rect(lw, 50, 1, c.h - 50, rule)
    c.text(18, 68, ui(rng, k, ["待处理 · 标识导向 (%d)"], ["Open · Signs & wayfinding (%d)"]) % rng.randrange(6, 30), 14, fg,
           "chrome", bold=True)
    others = pick(rng, k, [["B 区 17 号登机口屏幕黑屏", "到达层洗手间标识脱落", "值机岛 K 指示灯不亮", "P3 电梯口指引方向错了",
                            "中转柜台桌牌缺失"]],
                  [["Gate B17 display is blank", "Arrivals restroom sign came off", "Check-in island K light out",
                    "Car park P3 lift sign points the wrong way", "Transfer desk counter sign missing"]])
    here = rng.randrange(0, 3)
    title = k["deliverable"][0].upper() + k["deliverable"][1:]
    y = 104
    for i in range(6):
        mine = i == here
        line, who = (title, k["asker"]) if mine else (others[i - (i > here)], d[(i + 1) % 4])
        if mine:
            c.rect(0, y - 10, lw, 92, mix(panel, accent, 0.12))
        c.text(18, y, "WO-%06d" % rng.randrange(10 ** 6), 11, grey, "meta")
        c.text(18, y + 20, fit(c, line, 14, lw - 40), 14, fg, "meta", bold=mine)
        c.text(18, y + 46, "%s · %s" % (who, when63(rng, k)), 12, grey, "sender" if mine else "meta")
        c.rect(0, y + 81, lw, 1, rule)
        y += 92
    x, w = lw + 30, c.w - lw - 60
    c.text(x, 70, title, 20, fg, "meta", bold=True)
    nx = chip(c, x, 106, ui(rng, k, ["处理中"], ["In progress"]), 12, (255, 255, 255), accent, "chrome")
    chip(c, nx, 106, ui(rng, k, ["优先级 高"], ["Priority: High"]), 12, fg, mix(panel, fg, 0.08), "chrome")
    place = pick(rng, k, ["T2 国内出发 C 区 34–38 号登机口", "T1 国际到达 行李提取大厅", "T3 安检通道 5–9 号"],
                 ["T2 domestic departures, gates C34–C38", "T1 international arrivals hall", "T3 security lanes 5–9"])
    rows = [(ui(rng, k, ["位置"], ["Location"]), place, "meta"),
            (ui(rng, k, ["提单人"], ["Reported by"]), k["asker"] + ui(rng, k, ["（航站楼运行部）"], [" (Terminal Ops)"]), "sender"),
            (ui(rng, k, ["处理人"], ["Assigned to"]), d[0] + ui(rng, k, ["（广告标识组）"], [" (Sign shop)"]), "meta"),
            (ui(rng, k, ["关注人"], ["Watchers"]), d[1] + ui(rng, k, ["、"], [", "]) + d[2], "meta"),
            (ui(rng, k, ["创建时间"], ["Opened"]), ui(rng, k, ["2026-12-16 08:52"], ["16 Dec 2026, 08:52"]), "time")]
    y = 150
    for label, value, role in rows:
        field(c, x, y, label, fit(c, value, 14, w - 120), 14, fg, grey, role, 110)
        y += 34
    c.text(x, y + 10, ui(rng, k, ["描述"], ["Description"]), 14, grey, "chrome")
    c.rect(x, y + 36, w, 1, rule)
    y = lines_at(c, x, y + 50, request_text2(rng, k, joined=rng.random() < 0.5), 15, fg, "body", w, 1.6) + 24
    c.text(x, y, ui(rng, k, ["动态"], ["Activity"]), 14, grey, "chrome")
    y += 30
    events = [ui(rng, k, ["{n} 接单 · 09:10"], ["{n} picked this up · 9:10 AM"]).format(n=d[0]),
              ui(rng, k, ["{n} 上传了 现场照片.jpg"], ["{n} attached site-photo.jpg"]).format(n=d[3]),
              ui(rng, k, ["{n} 评论：{t}"], ["{n} commented: {t}"]).format(n=d[1], t=pick(rng, k, CHATTER63, EN_CHATTER63))]
    for event in events[:rng.randrange(1, 4)]:
        c.circle(x, y + 4, 9, mix(panel, fg, 0.3))
        c.text(x + 20, y, fit(c, event, 13, w - 20), 13, grey, "meta")
        y += 28
    c.rect(x, c.h - 62, w, 40, mix(panel, fg, 0.05), radius=6)
    c.text(x + 14, c.h - 51, ui(rng, k, ["写评论…"], ["Add a comment…"]), 13, grey, "chrome")
    return c, k["truth"]


def crew_items(rng, k, designer):
    """The crew group's morning: the briefing notice, the day's positions naming the others, the asker's request
    to the crew member who designs, and perhaps her answer."""
    d = k["decoys"]
    items = [("stamp", ui(rng, k, ["今天 05:48"], ["Today 5:48 AM"])),
             (d[0], pick(rng, k, ["准备会 6:20 三楼 B 会议室，别迟到", "今天航前协作会改到 6 点半"],
                             ["Pre-flight briefing 6:20, room 3B", "Briefing moved to 6:30 today"]), "meta"),
             (d[1], pick(rng, k, ["今日号位：{a} 2号，{b} 3号，{c} 4号", "号位已排：{a} 前舱，{b} 中舱，{c} 后舱"],
                             ["Positions today: {a} L2, {b} R2, {c} L4"]).format(a=d[2], b=d[3], c=designer), "meta"),
             (d[2], pick(rng, k, CHATTER63, EN_CHATTER63), "meta"),
             (k["asker"], "@%s " % designer + request_text2(rng, k, joined=rng.random() < 0.6), "body")]
    if rng.random() < 0.6:
        items.append((designer, pick(rng, k, ACKS63, EN_ACKS63), "meta"))
    return items


def ck_cabin_group(rng, scale, fonts):
    """A cabin crew's group chat on a phone for one day's flight: the purser's briefing notice, the positions naming
    everyone, chatter, then the asker (a role tag beside some names) asking the crew member who designs; names above
    the bubbles, the newest at the bottom."""
    k = content63(rng, CABIN63, CARD_SIZES63)
    _, th = gen.theme(rng)
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey = th["text"], th["grey"]
    d = k["decoys"]
    designer = d[4]
    gen.status_bar(c, th, rng)
    flight = rng.choice(["MU", "CZ", "HO", "3U"]) + str(rng.randrange(1000, 9999))
    title = pick(rng, k, ["%s 乘务组(%d)", "%s 机组群(%d)"], ["%s crew (%d)", "Crew %s (%d)"]) % (flight, rng.randrange(7, 14))
    gen.title_bar(c, th, rng, 28, title)
    tags = {d[0]: pick(rng, k, ["主任乘务长", "乘务长"], ["Purser", "CSM"]), k["asker"]: pick(rng, k, ["客舱经理", "带班"],
                                                                                           ["Cabin manager", "Lead"])}
    items = crew_items(rng, k, designer)

    def height(item):
        return 26 if item[0] == "stamp" else len(wrap(c, item[1], 14, 250)) * 14 * 1.45 + 20 - 14 * 0.45 + 34

    room = c.h - 60 - 84
    while sum(map(height, items)) > room and items[2][2] != "body":
        del items[2]
    older = [("stamp", ui(rng, k, ["昨天 19:02"], ["Yesterday 7:02 PM"])),
             (d[5], pick(rng, k, ["明早的记得带好证件和健康证", "备份航材箱已经放到 2 号门"],
                             ["Bring your passports and licences tomorrow", "Spare kit box is at door 2"]), "meta"),
             (d[0], pick(rng, k, ["收到请回复", "明天见，辛苦"], ["Reply when you've read this", "See you all tomorrow"]), "meta")]
    for extra in reversed(older):
        if sum(map(height, items)) + height(extra) <= room:
            items.insert(0, extra)
    y = max(84, c.h - 60 - sum(map(height, items)))
    for item in items:
        if item[0] == "stamp":
            c.text((c.w - c.width(item[1], 11)) / 2, y + 2, item[1], 11, grey, "time")
            y += 26
            continue
        name, text, role = item
        gen.avatar(c, 12, y, 38, rng, name)
        c.text(60, y, name, 11, grey, "sender" if role == "body" else "meta")
        if name in tags:
            chip(c, 66 + c.width(name, 11), y - 3, tags[name], 9, (255, 255, 255), th["accent"], "chrome")
        y = bubble(c, 60, y + 20, text, 14, 250, fg, th["other"], role) + 14
    c.rect(0, c.h - 52, c.w, 52, th["bar"])
    c.rect(14, c.h - 44, c.w - 90, 36, th["panel"], radius=6)
    c.text_right(c.w - 16, c.h - 36, ui(rng, k, ["发送"], ["Send"]), 14, grey, "chrome")
    return c, k["truth"]


def form_row(c, x, y, w, h, label, lw, ink):
    """One ruled row of a printed form: the label's cell, then the blank to write in."""
    c.rect(x, y, w, h, None, outline=ink)
    c.rect(x + lw, y, 1, h, ink)
    c.text(x + 10, y + 12, label, 14, ink, "chrome")


def ck_platform_memo(rng, scale, fonts):
    """A railway station's printed request for a passenger notice, filled in by pen and photographed on a desk: the
    asker's name in the applicant box, the notice wanted and its size and date written in the content box, the
    section head's and station master's signatures and the print room's receiver below."""
    k = content63(rng, STATION63, SIGN_SIZES63, no_size=0.15)
    paper = (240, 238, 230)
    c = Canvas(880, 900, scale, paper, fonts)
    ink = (36, 36, 40)
    pen = rng.choice([(24, 42, 128), (32, 32, 38)])
    d = k["decoys"]
    station = pick(rng, k, ["南仓", "江北", "白沙湾"], ["Northgate", "Ashby Road", "Elm Park"])
    title = ui(rng, k, ["%s站 客运公告制作申请单"], ["%s STATION · NOTICE PRODUCTION REQUEST"]) % station
    c.text((c.w - c.width(title, 23, True)) / 2, 58, title, 23, ink, "meta", bold=True)
    c.text_right(c.w - 60, 104, ui(rng, k, ["编号：KY-2026-%03d"], ["Ref. PN/26/%03d"]) % rng.randrange(1, 400), 12, ink, "meta")
    x, w, lw = 60, c.w - 120, 150
    y = 130
    half = w // 2
    dept = pick(rng, k, ["客运车间", "售票车间", "服务台"], ["Passenger services", "Ticket office", "Help desk"])
    cells = [(ui(rng, k, ["申请部门"], ["Department"]), dept, "meta"),
             (ui(rng, k, ["申请人"], ["Requested by"]), k["asker"], "sender"),
             (ui(rng, k, ["申请日期"], ["Date"]), ui(rng, k, ["2026.12.15"], ["15/12/26"]), "time"),
             (ui(rng, k, ["联系电话"], ["Extension"]), "%d" % rng.randrange(6000, 6999), "meta")]
    for i, (label, value, role) in enumerate(cells):
        cx, cy = x + (i % 2) * half, y + (i // 2) * 56
        form_row(c, cx, cy, half, 56, label, 120, ink)
        size = 19 if c.width(value, 19) < half - 140 else 14  # a long name written smaller to fit the box
        pen_text(c, HAND, cx + 132, cy + 14, value, size, pen, role)
    y += 112
    c.rect(x, y, w, 240, None, outline=ink)
    c.rect(x + lw, y, 1, 240, ink)
    c.text(x + 10, y + 12, ui(rng, k, ["公告内容"], ["Notice"]), 14, ink, "chrome")
    c.text(x + 10, y + 34, ui(rng, k, ["及要求"], ["wanted"]), 14, ink, "chrome")
    text = pick(rng, k, ["请宣传组：", "宣传组："], ["To the print room: ", "Print room - "]) + request_text2(rng, k)
    for i, line in enumerate(wrap(c, text, 19, w - lw - 40)[:6]):
        pen_text(c, HAND, x + lw + 16, y + 16 + i * 34, line, 19, pen, "body")
    y += 240
    where = pick(rng, k, ["候车室二楼 A 区", "进站口 3 号", "出站地道"], ["Platform 2 footbridge", "Ticket hall", "Subway exit"])
    form_row(c, x, y, half, 56, ui(rng, k, ["张贴位置"], ["Put up at"]), 120, ink)
    pen_text(c, HAND, x + 132, y + 14, where, 17, pen, "meta")
    form_row(c, x + half, y, half, 56, ui(rng, k, ["数量"], ["Copies"]), 120, ink)
    pen_text(c, HAND, x + half + 132, y + 14, pick(rng, k, ["%d 张"], ["%d"]) % rng.randrange(2, 12), 17, pen, "meta")
    y += 56
    signs = [(ui(rng, k, ["车间主任意见"], ["Section head"]), pick(rng, k, ["同意 ", "请尽快办理 "], ["OK ", "Approved "]) + d[0]),
             (ui(rng, k, ["站长审批"], ["Station master"]), d[1]),
             (ui(rng, k, ["宣传组接收人"], ["Received by"]), d[2] + "  12/16")]
    for label, value in signs:
        form_row(c, x, y, w, 64, label, lw, ink)
        pen_text(c, HAND, x + lw + 20, y + 16, value, 19, pen, "meta")
        y += 64
    c.text(x, y + 24, ui(rng, k, ["注：本单一式两联，第一联申请部门留存，第二联交宣传组。"],
                             ["Two parts: keep the top copy, send the second to the print room."]), 12, ink, "meta")
    c.text(x, y + 48, ui(rng, k, ["经办：{n}"], ["Filed by: {n}"]).format(n=d[3]), 12, ink, "meta")
    photographed(c, rng)
    return c, k["truth"]


def chat_list(c, k, rng, x, w, names, panel, fg, grey, accent):
    """The left column of a desktop chat: conversations with their last line, the open one marked."""
    lasts = pick(rng, k, [["好的，明早见", "[文件] 报价单.xlsx", "签证材料收齐了", "客人改到周六出发", "[图片]"]],
                 [["See you tomorrow", "[File] quote.xlsx", "Visa papers are all in", "Client moved to Saturday", "[Photo]"]])
    y = 76
    for i, (name, last) in enumerate(zip(names, lasts)):
        if i == 0:
            c.rect(x, y - 10, w, 62, mix(panel, accent, 0.22))
        dot(c, x + 14, y - 2, 36, rng, name)
        c.text(x + 60, y - 2, fit(c, name, 13, w - 110), 13, fg, "meta", bold=True)
        c.text(x + 60, y + 20, fit(c, last, 12, w - 74), 12, grey, "meta")
        c.text_right(x + w - 10, y, ui(rng, k, [["10:41", "09:58", "昨天", "周一", "12/11"]],
                                       [["10:41", "09:58", "Yest.", "Mon", "11/12"]])[i], 11, grey, "time")
        y += 62


def ck_itinerary_chat(rng, scale, fonts):
    """A travel agency's desktop team chat: conversations on the left, the product team's group open with a file card
    of the new itinerary, chatter, the sales consultant's request (name and time over each message) and the
    designer's reply; the group's members listed on the right."""
    k = content63(rng, ITINERARY63, FLYER_SIZES63)
    bg, panel, fg, grey = theme63(rng, 0.3)
    c = Canvas(1240, 800, scale, bg, fonts)
    accent = rng.choice([(0, 120, 212), (230, 90, 40), (20, 140, 110)])
    d = k["decoys"]
    c.rect(0, 0, 64, c.h, mix(bg, (0, 0, 0), 0.35))
    for i in range(5):
        c.rect(16, 20 + i * 56, 32, 32, accent if i == 0 else mix(bg, fg, 0.2), radius=8)
    lx, lw = 64, 270
    c.rect(lx, 0, lw, c.h, panel)
    c.rect(lx + 12, 16, lw - 24, 32, mix(panel, fg, 0.06), radius=6)
    c.text(lx + 24, 23, ui(rng, k, ["搜索"], ["Search"]), 13, grey, "chrome")
    group = pick(rng, k, ["产品部 × 设计对接", "线路产品组"], ["Product & design", "Tours product team"])
    chat_list(c, k, rng, lx, lw, [group, d[0], d[3], d[5], pick(rng, k, ["签证专员群"], ["Visa desk"])], panel, fg, grey,
              accent)
    x = lx + lw + 24
    rx = c.w - 210
    c.text(x, 18, group, 17, fg, "title", bold=True)
    c.text(x, 44, ui(rng, k, ["%d 位成员"], ["%d members"]) % 6, 12, grey, "chrome")
    c.rect(lx + lw, 72, rx - lx - lw, 1, mix(bg, fg, 0.15))
    trip = pick(rng, k, ["冬季线路_行程表v2.pdf", "新线路报价_12月.xlsx"], ["winter-itinerary-v2.pdf", "new-tour-prices-Dec.xlsx"])
    posts = [(d[1], None, pick(rng, k, ["新线路行程定稿了，发群里", "这是最终版行程，价格已核"], ["Final itinerary is here",
                                                                          "Itinerary's signed off, prices checked"])),
             (d[2], None, pick(rng, k, CHATTER63, EN_CHATTER63)),
             (k["asker"], trip, request_text2(rng, k, joined=rng.random() < 0.5))]
    if rng.random() < 0.65:
        posts.append((d[4], None, pick(rng, k, ACKS63, EN_ACKS63)))
    times = ui(rng, k, [["09:12", "09:40", "10:05", "10:21"]], [["9:12 AM", "9:40 AM", "10:05 AM", "10:21 AM"]])
    y = 92
    for i, (name, card, text) in enumerate(posts):
        mine = name == k["asker"]
        gen.avatar(c, x, y, 36, rng, name)
        c.text(x + 48, y, name, 13, fg, "sender" if mine else "meta", bold=True)
        c.text(x + 56 + c.width(name, 13, True), y + 1, times[i], 11, grey, "time")
        y += 24
        if card:
            c.rect(x + 48, y + 2, 300, 56, panel, radius=6, outline=mix(panel, fg, 0.15))
            c.rect(x + 58, y + 12, 28, 36, accent, radius=3)
            c.text(x + 96, y + 12, fit(c, card, 13, 240), 13, fg, "meta")
            c.text(x + 96, y + 34, "%d KB" % rng.randrange(200, 2400), 11, grey, "meta")
            y += 68
        y = lines_at(c, x + 48, y, text, 14, fg, "body" if mine else "meta", rx - x - 90, 1.55) + 20
    c.rect(x, c.h - 90, rx - x - 24, 70, panel, radius=8, outline=mix(panel, fg, 0.12))
    c.text(x + 14, c.h - 76, ui(rng, k, ["发送给 %s"], ["Message %s"]) % group, 13, grey, "chrome")
    c.rect(rx, 72, 1, c.h - 72, mix(bg, fg, 0.15))
    c.text(rx + 18, 88, ui(rng, k, ["群成员"], ["Members"]), 13, grey, "chrome", bold=True)
    for i, name in enumerate([d[1], d[2], k["asker"], d[4], d[0], d[5]]):
        dot(c, rx + 18, 120 + i * 44, 28, rng, name)
        c.text(rx + 54, 126 + i * 44, fit(c, name, 13, 140), 13, fg, "meta")
    return c, k["truth"]


def booking_table(c, k, rng, x, w, d, fg, grey, rule, here):
    """The bookings list: reference, tour, departure, lead passenger, party size and the selling agent."""
    heads = ui(rng, k, [["订单号", "线路", "出发", "联系人", "人数", "销售"]], [["Ref", "Tour", "Departs", "Lead guest", "Pax", "Agent"]])
    xs = [x + 14, x + 120, x + 330, x + 420, x + 540, x + 590]
    c.rect(x, 120, w, 36, mix((255, 255, 255), fg, 0.05))
    for xx, h in zip(xs, heads):
        c.text(xx, 130, h, 12, grey, "chrome", bold=True)
    tours = pick(rng, k, [["桂林阳朔四日", "西安兵马俑三日", "厦门鼓浪屿五日", "哈尔滨冰雪六日"]],
                 [["Cotswolds 3 days", "Edinburgh & Highlands", "Amalfi coast week", "Lapland 4 nights"]])
    ref = ""
    for i in range(11):
        y = 168 + i * 46
        if i == here:
            c.rect(x, y - 12, w, 46, (232, 241, 253))
        lead = d[0] if i == here else d[(i + 3) % 6]
        row = ["TR%06d" % rng.randrange(10 ** 6), tours[i % 4], "12/%02d" % rng.randrange(18, 31), lead,
               str(rng.randrange(2, 30)), d[1] if i % 3 == 0 or i == here else d[(i + 2) % 6]]
        ref = row[0] if i == here else ref
        for xx, v in zip(xs, row):
            c.text(xx, y, fit(c, v, 12, 190), 12, fg, "meta")
        c.rect(x, y + 33, w, 1, rule)
    return ref, tours[here % 4]


def ck_tour_backoffice(rng, scale, fonts):
    """A tour operator's booking back office: the bookings table (lead guests and selling agents in its columns), one
    booking open in a drawer with its guests, guide and agent, and an internal note under it signed by the
    operations colleague who asks the designer for group material."""
    k = content63(rng, TOUR63, HELD_SIZES63)
    c = Canvas(1320, 820, scale, (244, 246, 249), fonts)
    fg, grey, rule = (30, 34, 42), (110, 116, 128), (230, 232, 236)
    accent = rng.choice([(234, 88, 12), (37, 99, 235), (13, 148, 136)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 52, (255, 255, 255))
    c.rect(0, 52, c.w, 1, rule)
    c.text(22, 15, ui(rng, k, ["途悦 · 计调后台"], ["Wayfarer Ops Console"]), 17, accent, "chrome", bold=True)
    c.text(260, 18, ui(rng, k, ["订单   团期   资源   供应商   财务"], ["Bookings   Departures   Suppliers   Finance"]), 13, grey,
           "chrome")
    c.text_right(c.w - 22, 18, d[5], 13, fg, "meta")
    x, w = 22, 730
    c.text(x, 72, ui(rng, k, ["订单管理"], ["Bookings"]), 19, fg, "chrome", bold=True)
    c.rect(x, 108, w, 690, (255, 255, 255), radius=6)
    here = rng.randrange(0, 6)
    ref, tour = booking_table(c, k, rng, x, w, d, fg, grey, rule, here)
    px = 776
    pw = c.w - px - 20
    c.rect(px, 68, pw, 730, (255, 255, 255), radius=8, outline=rule)
    c.text(px + 20, 86, ref, 18, fg, "meta", bold=True)
    c.text(px + 20, 116, tour, 14, grey, "meta")
    chip(c, px + pw - 90, 86, ui(rng, k, ["已确认"], ["Confirmed"]), 11, (255, 255, 255), accent, "chrome")
    rows = [(ui(rng, k, ["联系人"], ["Lead guest"]), d[0]), (ui(rng, k, ["销售"], ["Agent"]), d[1]),
            (ui(rng, k, ["导游"], ["Guide"]), d[2]), (ui(rng, k, ["集合"], ["Meet at"]),
                                                      pick(rng, k, ["机场 T2 国内到达 3 号门"], ["Terminal 2 arrivals, door 3"]))]
    y = 152
    for label, value in rows:
        field(c, px + 20, y, label, fit(c, value, 13, pw - 130), 13, fg, grey, "meta", 96)
        y += 30
    c.text(px + 20, y + 10, ui(rng, k, ["出行人"], ["Guests"]), 13, grey, "chrome")
    guests = [d[0], d[3]]
    c.text(px + 116, y + 10, fit(c, ui(rng, k, ["、"], [", "]).join(guests), 13, pw - 140), 13, fg, "meta")
    y += 56
    c.rect(px + 20, y, pw - 40, 1, rule)
    c.text(px + 20, y + 16, ui(rng, k, ["内部备注（客人不可见）"], ["Internal notes (not shown to guests)"]), 14, fg, "chrome", bold=True)
    y += 48
    text = "@%s " % d[4] + request_text2(rng, k, joined=rng.random() < 0.5)
    lines = wrap(c, text, 14, pw - 72)
    h = len(lines) * 22 + 56
    c.rect(px + 20, y, pw - 40, h, (255, 249, 230), radius=6)
    for i, line in enumerate(lines):
        c.text(px + 36, y + 14 + i * 22, line, 14, fg, "body")
    byline(c, px + 36, y + h - 30, ["— " + k["asker"], ui(rng, k, ["操作部"], ["Operations"]), when63(rng, k)], 12,
           [fg, grey, grey], ["sender", "meta", "time"])
    y += h + 14
    if y + 60 < 740:
        c.rect(px + 20, y, pw - 40, 52, (247, 248, 250), radius=6)
        c.text(px + 36, y + 8, fit(c, pick(rng, k, ["客人要求靠窗座位", "有一位素食"], ["Guest asked for window seats",
                                                                    "One vegetarian in the party"]), 13, pw - 80), 13, fg, "meta")
        c.text(px + 36, y + 30, "— " + d[1], 11, grey, "meta")
    c.rect(px + 20, 740, pw - 40, 40, (247, 248, 250), radius=6, outline=rule)
    c.text(px + 34, 751, ui(rng, k, ["添加备注，@ 同事"], ["Add a note, @ a colleague"]), 13, grey, "chrome")
    return c, k["truth"]


def mail_list(c, k, rng, x, w, d, subject, fg, grey, accent, rule):
    """The inbox column: senders, subjects and first lines; the open mail marked."""
    mails = [(d[5], pick(rng, k, ["本周客流预测", "贵宾厅保洁排班"], ["Footfall forecast this week", "Cleaning rota"])),
             (None, subject),
             (d[3], pick(rng, k, ["咖啡机维保通知", "航班延误备餐安排"], ["Coffee machine service", "Delay catering plan"])),
             (d[0], pick(rng, k, ["Re: 新年装饰采购", "供应商报价"], ["Re: festive decorations", "Supplier quote"])),
             (d[2], pick(rng, k, ["会员满意度月报", "员工餐券发放"], ["Member survey results", "Staff meal vouchers"]))]
    c.text(x + 16, 22, ui(rng, k, ["收件箱"], ["Inbox"]), 16, fg, "chrome", bold=True)
    c.text_right(x + w - 12, 25, ui(rng, k, ["按日期"], ["By date"]), 12, grey, "chrome")
    y = 70
    for name, subj in mails:
        mine = name is None
        if mine:
            c.rect(x, y - 10, w, 78, mix(rule, accent, 0.25))
            c.rect(x, y - 10, 3, 78, accent)
        c.text(x + 16, y, fit(c, k["asker"] if mine else name, 13, w - 90), 13, fg, "sender" if mine else "meta", bold=True)
        when = "10:02" if mine else ui(rng, k, ["09:47", "昨天", "周一"], ["09:47", "Yesterday", "Mon"])
        c.text_right(x + w - 12, y, when, 11, grey, "time")
        c.text(x + 16, y + 22, fit(c, subj, 12, w - 30), 12, fg, "meta")
        c.text(x + 16, y + 42, fit(c, pick(rng, k, ["附件见内，请查收", "详见正文"], ["Details inside", "See below"]), 11, w - 30), 11,
               grey, "meta")
        c.rect(x, y + 67, w, 1, rule)
        y += 78


def ck_lounge_mail(rng, scale, fonts):
    """A mail client at an airport lounge operator: the inbox, and the open mail from the lounge's food and drink
    lead to the design team (a colleague in copy) greeting the designer by name, the request, a signature, and the
    chef's earlier mail quoted below."""
    k = content63(rng, LOUNGE63, CARD_SIZES63)
    bg, panel, fg, grey = theme63(rng, 0.2)
    c = Canvas(1280, 820, scale, bg, fonts)
    accent = rng.choice([(0, 99, 177), (120, 60, 160), (180, 40, 60)])
    rule = mix(panel, fg, 0.12)
    d = k["decoys"]
    c.rect(0, 0, 200, c.h, mix(bg, fg, 0.04))
    c.text(20, 20, ui(rng, k, ["邮件"], ["Mail"]), 18, fg, "chrome", bold=True)
    for i, f in enumerate(ui(rng, k, [["收件箱 12", "已发送", "草稿", "归档", "垃圾邮件"]], [["Inbox 12", "Sent", "Drafts", "Archive",
                                                                                   "Junk"]])):
        c.text(24, 70 + i * 34, f, 13, accent if i == 0 else fg, "chrome")
    subject = pick(rng, k, ["Re: {d}", "关于{d}"], ["Re: {d}", "{d} for the lounge"]).format(d=k["deliverable"])
    lx, lw = 200, 320
    c.rect(lx, 0, lw, c.h, panel)
    mail_list(c, k, rng, lx, lw, d, subject, fg, grey, accent, rule)
    x = lx + lw + 30
    w = c.w - x - 30
    c.text(x, 24, subject, 19, fg, "title", bold=True)
    dot(c, x, 66, 40, rng, k["asker"])
    c.text(x + 52, 66, k["asker"], 14, fg, "sender", bold=True)
    c.text(x + 60 + c.width(k["asker"], 14, True), 68, "<fb.lounge@skyharbour-lounges.com>", 12, grey, "meta")
    c.text(x + 52, 88, ui(rng, k, ["收件人：设计组；抄送：{n}"], ["To: Design team; Cc: {n}"]).format(n=d[0]), 12, grey, "meta")
    c.text_right(c.w - 30, 68, ui(rng, k, ["2026年12月16日 10:02"], ["Wed 16/12/2026 10:02"]), 12, grey, "time")
    for i, act in enumerate(ui(rng, k, [["回复", "全部回复", "转发"]], [["Reply", "Reply all", "Forward"]])):
        c.text(x + 52 + i * 100, 110, act, 12, accent, "chrome")
    c.rect(x, 136, w, 1, rule)
    greet = pick(rng, k, ["{n}，你好：", "{n} 老师好，"], ["Hi {n},", "Dear {n},"]).format(n=d[4])
    y = lines_at(c, x, 156, greet, 14, fg, "meta", w) + 8
    y = lines_at(c, x, y, request_text2(rng, k, joined=rng.random() < 0.6), 14, fg, "body", w, 1.6) + 8
    y = lines_at(c, x, y, pick(rng, k, ["菜品和价格见下面主厨的邮件。谢谢！", "内容以主厨邮件为准，辛苦了。"],
                               ["Dishes and prices are in chef's note below. Thanks!", "Chef's list below is final."]), 14, fg,
                 "meta", w) + 18
    for line in [k["asker"], pick(rng, k, ["贵宾厅餐饮主管", "贵宾室运营经理"], ["Lounge F&B Lead", "Lounge Operations Manager"]),
                 ui(rng, k, ["天港贵宾服务 · 分机 %d"], ["Skyharbour Lounges · ext. %d"]) % rng.randrange(2000, 2999)]:
        c.text(x, y, line, 13, fg if line == k["asker"] else grey, "meta", bold=line == k["asker"])
        y += 22
    y += 18
    c.rect(x, y, 3, 170, rule)
    c.text(x + 14, y, ui(rng, k, ["—— 原始邮件 ——"], ["----- Original message -----"]), 12, grey, "meta")
    c.text(x + 14, y + 22, ui(rng, k, ["发件人：{n}  行政总厨"], ["From: {n}, Executive Chef"]).format(n=d[1]), 12, grey, "meta")
    dishes = pick(rng, k, [["· 现煮云吞面", "· 黑椒牛仔骨", "· 时令水果拼盘", "· 热红酒（季节限定）"]],
                  [["· Beef pie with mash", "· Roast squash soup", "· Cheese board", "· Mulled wine (seasonal)"]])
    for i, dish in enumerate(dishes):
        c.text(x + 14, y + 52 + i * 24, dish, 13, grey, "meta")
    c.text(x + 14, y + 150, ui(rng, k, ["{n} 已确认价格"], ["Prices agreed with {n}"]).format(n=d[2]), 12, grey, "meta")
    return c, k["truth"]


def programme(c, k, rng, x, y, w, d, fg, grey, accent):
    """Tomorrow's daily programme as guests will read it: times, what, where and who hosts."""
    items = pick(rng, k, [[("07:30", "晨间太极", "11 层泳池甲板"), ("10:00", "船长问答会", "星光剧院"), ("14:30", "调酒课", "海风酒廊"),
                           ("16:00", "下午茶", "大堂中庭"), ("20:30", "环球歌舞秀", "星光剧院"), ("22:30", "白色派对", "12 层甲板")]],
                 [[("7:30 am", "Sunrise stretch", "Pool deck 11"), ("10:00 am", "Meet the Captain", "Starlight Theatre"),
                   ("2:30 pm", "Cocktail class", "Seabreeze Bar"), ("4:00 pm", "Afternoon tea", "Atrium"),
                   ("8:30 pm", "Broadway revue", "Starlight Theatre"), ("10:30 pm", "White night party", "Deck 12")]])
    for i, (time, what, where) in enumerate(items):
        yy = y + i * 62
        c.text(x, yy, time, 13, accent, "time", bold=True)
        c.text(x + 90, yy, what, 14, fg, "meta", bold=True)
        c.text(x + 90, yy + 22, where + ui(rng, k, [" · 主持 "], [" · with "]) + d[i % 4], 12, grey, "meta")
    return y + len(items) * 62


def ck_cruise_daily(rng, scale, fonts):
    """A cruise ship's activities desk on a tablet: tomorrow's daily programme on the left with each event's host, and
    on the right the desk's notes feed, each note a card with its writer in the footer; one asks the ship's print
    shop for artwork."""
    bg, panel, fg, grey = theme63(rng, 0.35)
    k = content63(rng, CRUISE63, CARD_SIZES63)
    c = Canvas(1194, 834, scale, bg, fonts)
    accent = rng.choice([(0, 122, 170), (200, 120, 20), (170, 50, 90)])
    d = k["decoys"]
    c.text(24, 14, "%d:%02d" % (rng.randrange(7, 23), rng.randrange(60)), 12, fg, "chrome", bold=True)
    c.text_right(c.w - 24, 14, "Wi-Fi  %d%%" % rng.randrange(20, 99), 12, fg, "chrome")
    c.text(24, 46, ui(rng, k, ["邮轮活动部"], ["Cruise Activities"]), 22, fg, "chrome", bold=True)
    ship = pick(rng, k, ["海韵号 · 第 %d 天 · 海上巡航"], ["MS Coral Meridian · Day %d · At sea"]) % rng.randrange(2, 9)
    c.text(24, 80, ship, 13, grey, "meta")
    lw = 560
    c.rect(24, 112, lw, 520, panel, radius=12)
    c.text(44, 130, ui(rng, k, ["明日节目单（预览）"], ["Tomorrow's programme (preview)"]), 15, fg, "chrome", bold=True)
    y = programme(c, k, rng, 44, 172, lw - 40, d, fg, grey, accent)
    c.text(44, y + 6, ui(rng, k, ["校对：{n}"], ["Proofed by {n}"]).format(n=d[5]), 12, grey, "meta")
    c.rect(24, 650, lw, 160, panel, radius=12)
    c.text(44, 668, ui(rng, k, ["下一港"], ["Next port"]), 15, fg, "chrome", bold=True)
    port = pick(rng, k, ["济州岛 · 08:00 靠港 · 17:30 全员登船", "长崎 · 07:30 靠港 · 18:00 全员登船"],
                ["Valletta · arrive 8:00 am · all aboard 5:30 pm", "Palma · arrive 7:30 am · all aboard 6:00 pm"])
    c.text(44, 702, port, 14, fg, "meta")
    c.text(44, 734, ui(rng, k, ["岸上观光领队：{n}"], ["Shore tours lead: {n}"]).format(n=d[2]), 12, grey, "meta")
    x = 24 + lw + 24
    w = c.w - x - 24
    c.text(x, 122, ui(rng, k, ["服务台备忘"], ["Desk notes"]), 15, fg, "chrome", bold=True)
    notes = [(d[3], pick(rng, k, ["剧院 3 排座椅有一张坏了，已报工程部", "岸上观光名单截止今晚八点"],
                          ["Theatre row 3 has a broken seat, reported", "Shore tour sign-ups close at 8 tonight"]), "meta"),
             (k["asker"], "@%s " % d[4] + request_text2(rng, k, joined=rng.random() < 0.5), "body"),
             (d[0], pick(rng, k, ["明早广播稿我来写", "下午茶改到大堂中庭"], ["I'll write tomorrow's PA script",
                                                                     "Afternoon tea moved to the atrium"]), "meta")]
    if rng.random() < 0.5:
        notes.reverse()
    y = 158
    for name, text, role in notes:
        lines = wrap(c, text, 14, w - 36)
        h = len(lines) * 22 + 62
        if y + h > c.h - 20:
            break
        c.rect(x, y, w, h, panel, radius=10)
        for i, line in enumerate(lines):
            c.text(x + 18, y + 14 + i * 22, line, 14, fg, role)
        c.rect(x + 18, y + h - 38, w - 36, 1, mix(panel, fg, 0.12))
        byline(c, x + 18, y + h - 28, [name, when63(rng, k)], 12, [accent, grey],
               ["sender" if role == "body" else "meta", "time"])
        y += h + 14
    return c, k["truth"]


def ck_visa_queue(rng, scale, fonts):
    """A visa application centre's queue screen console in a browser: the hall screen's live preview (numbers called
    to windows, a scrolling line), and the table of screen notices with who submitted each; one row is the asker's
    request for a new notice, status awaiting design."""
    k = content63(rng, VISA63, SCREEN_SIZES63)
    c = Canvas(1300, 820, scale, (246, 247, 250), fonts)
    fg, grey, rule = (28, 32, 40), (108, 114, 126), (226, 229, 234)
    accent = rng.choice([(25, 80, 160), (150, 30, 50), (0, 110, 100)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 54, accent)
    c.text(22, 16, ui(rng, k, ["签证申请中心 · 叫号系统管理"], ["Visa Application Centre · Queue Admin"]), 16, (255, 255, 255), "chrome",
           bold=True)
    c.text_right(c.w - 22, 18, ui(rng, k, ["当前用户："], ["Signed in: "]) + d[5], 13, (230, 235, 245), "meta")
    c.text(24, 74, ui(rng, k, ["大厅 A 叫号屏 · 实时预览"], ["Hall A screen · live preview"]), 14, fg, "chrome", bold=True)
    c.rect(24, 104, 560, 250, (12, 30, 66), radius=6)
    calls = ["A%03d → %d" % (rng.randrange(10, 200), rng.randrange(1, 12)) for _ in range(4)]
    c.text(44, 122, ui(rng, k, ["请 {n} 号到 {w} 号窗口"], ["Now serving {n} at window {w}"]).format(
        n=calls[0].split()[0], w=calls[0].split()[-1]), 24, (255, 214, 90), "chrome", bold=True)
    for i, call in enumerate(calls[1:]):
        c.text(44 + i * 170, 190, call, 18, (220, 230, 250), "chrome")
    c.rect(24, 300, 560, 54, (30, 60, 120))
    c.text(40, 316, fit(c, pick(rng, k, ["请提前准备护照原件及预约确认单，谢谢配合", "取件请走 7–9 号窗口"],
                                ["Please have your passport and appointment letter ready", "Passport collection: windows 7-9"]),
                        16, 520), 16, (255, 255, 255), "chrome")
    sx = 610
    c.rect(sx, 104, c.w - sx - 24, 250, (255, 255, 255), radius=6)
    c.text(sx + 18, 120, ui(rng, k, ["今日概况"], ["Today"]), 14, fg, "chrome", bold=True)
    stats = ui(rng, k, [["已取号 %d", "等待中 %d", "平均等待 %d 分钟", "开放窗口 %d"]],
               [["Tickets issued %d", "Waiting %d", "Average wait %d min", "Windows open %d"]])
    counts = [rng.randrange(80, 400), rng.randrange(5, 60), rng.randrange(8, 45), rng.randrange(4, 12)]
    for i, (s, n) in enumerate(zip(stats, counts)):
        c.text(sx + 18 + (i % 2) * 300, 160 + (i // 2) * 70, s % n, 18, fg, "meta")
    c.text(sx + 18, 300, ui(rng, k, ["值班主管：{n}"], ["Floor supervisor: {n}"]).format(n=d[0]), 13, grey, "meta")
    notice_table(c, k, rng, 24, 378, c.w - 48, d, fg, grey, rule, accent)
    return c, k["truth"]


def notice_table(c, k, rng, x, y, w, d, fg, grey, rule, accent):
    """The screen notices: what each says, when it plays, its state and who submitted it; the asker's row holds the
    request."""
    c.rect(x, y, w, c.h - y - 20, (255, 255, 255), radius=6)
    c.text(x + 18, y + 16, ui(rng, k, ["屏幕公告"], ["Screen notices"]), 14, fg, "chrome", bold=True)
    heads = ui(rng, k, [["内容", "播放时段", "状态", "提交人"]], [["Notice", "Plays", "Status", "Submitted by"]])
    xs = [x + 18, x + 700, x + 900, x + 1040]
    c.rect(x, y + 48, w, 34, mix((255, 255, 255), fg, 0.04))
    for xx, h in zip(xs, heads):
        c.text(xx, y + 57, h, 12, grey, "chrome", bold=True)
    rows = [(pick(rng, k, ["本中心周六照常开放", "请勿代他人排队取号"], ["Open as usual on Saturday", "One ticket per applicant"]),
             ui(rng, k, ["全天"], ["All day"]), ui(rng, k, ["播放中"], ["Live"]), d[1], "meta"),
            (pick(rng, k, ["生物信息采集请到 B 区", "现场不收现金"], ["Biometrics in area B", "Card payments only"]),
             "09:00–12:00", ui(rng, k, ["播放中"], ["Live"]), d[2], "meta"),
            (request_text2(rng, k, joined=True), "—", ui(rng, k, ["待设计"], ["Awaiting design"]), k["asker"], "body"),
            (pick(rng, k, ["国庆期间暂停受理"], ["Closed for the bank holiday"]), "—", ui(rng, k, ["已下线"], ["Ended"]), d[3], "meta"),
            (pick(rng, k, ["等候区请将手机调至静音"], ["Please keep phones on silent in the hall"]), "13:00–17:00",
             ui(rng, k, ["已排期"], ["Scheduled"]), d[4], "meta")]
    if rng.random() < 0.5:  # an ended notice is not always at the foot
        rows[2], rows[3] = rows[3], rows[2]
    yy = y + 94
    for text, slot, state, who, role in rows:
        lines = wrap(c, text, 13, 660)
        for i, line in enumerate(lines):
            c.text(xs[0], yy + i * 20, line, 13, fg, role)
        c.text(xs[1], yy, slot, 13, fg, "meta")
        colour = accent if role == "body" else grey
        chip(c, xs[2], yy - 4, state, 11, (255, 255, 255), colour, "chrome")
        c.text(xs[3], yy, fit(c, who, 13, 180), 13, fg, "sender" if role == "body" else "meta")
        yy += max(1, len(lines)) * 20 + 22
        c.rect(x, yy - 12, w, 1, rule)


LOOKS63 = {name[3:]: f for name, f in globals().items() if name.startswith("ck_")}


if __name__ == "__main__":
    novel.main_of(LOOKS63, "novel63.")
