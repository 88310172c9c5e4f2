#!/usr/bin/python3 -B
"""A hundred-and-ninety-fifth group of screens, all from heritage steam railways (the loco
department's volunteers in a group chat on a phone with the weekend's duty roster and a photo of an
engine in steam in it, the operating department's desktop team channel in its compact view with
each line "name: text" and the channel's details beside it, the commercial manager's mail in a
three-pane webmail forwarding an outsider's enquiry under her own note, the publicity team's task
board with one card open in a drawer of label and value rows, the preservation society's members'
forum on a thread page, the timetable planner's train graph with a "shared with you" pop-up over
it, the booking office counter photographed with a handwritten memo left on it, the charter desk's
back office open on a customer's booking with her note), with names, deliverables, asks, sizes,
deadlines, labels and chatter of their own.

For evaluation only: these looks and this vocabulary are never trained or
tuned on, so the score on them is a check of how far the engine reads screens
it was not fitted to. Keep this file out of every training command; score
the set once.

  /usr/bin/python3 -B novel195.py --out DIR [--seed novel195] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel195.<look>", held out), so score.py reads the set
unchanged.
"""

import gen
import novel
from draw import Canvas
from novel import asked, capital, chip, dash, due, face, lines_at, mix, pick, wrap
from novel5 import fit, note_card, person_card, tag_card, timeline, ui
from novel16 import chat_feed, face_rows, in_pen, named, pen_text, photographed
from novel116 import mail_heads, mail_rows
from novel130 import hide_under
from novel157 import said_line
from novel160 import line
from novel184 import forwarded

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

COMMON195 = "宋谢梁袁许冯魏薛"
RARE195 = "蒯郏"
GIVEN195 = ["栈青", "岚辙", "驰川", "笛禾", "轸宁", "辂安", "辙青", "枕云", "岚笛", "轫川", "轸远", "铎声", "笛川", "枕舟"]
EN_FIRST195 = ["Aalish", "Finlo", "Kerron", "Catreeney", "Juan", "Bahee", "Jamys", "Donalda"]
EN_LAST195 = ["Clague", "Teare", "Qualtrough", "Cannell", "Karran", "Mylchreest", "Kennaugh", "Cubbon", "Corkill", "Kinrade"]
PINYIN195 = ["Song Zhanqing", "Xie Lanzhe", "Liang Chichuan", "Yuan Dihe", "Xu Zhenning", "Feng Lu'an"]

ASKS195 = ["想请设计给铁路添个{d}", "{d}可否请设计出一版", "协会想要一个{d}，拜托各位", "能不能请设计的老师搭把手，做个{d}"]
EN_ASKS195 = ["Could design get up steam on a {d}?", "Would design be able to produce a {d} for the line?",
              "We'd be very grateful for a {d}", "Could design lay on a {d}?"]
# a charter customer writes about her own day out on the line
ORDER_ASKS195 = ["你们的设计师能帮我们做{d}吗", "{d}想请你们一起设计", "麻烦帮我们的包车设计{d}"]
EN_ORDER_ASKS195 = ["Would your designer be able to do the {d}?", "We'd be thrilled if your designer did the {d}",
                    "Please could someone design our {d}"]
# platform posters and banners are measured large, card tickets and badges small, leaflets as pages, posts in
# pixels, headboards across the smokebox door, roof boards long and low
LARGE195 = ([("宽5.4米 高0.8米", "5.4m×0.8m"), ("260×75厘米", "260cm×75cm"), ("635×1016毫米 双皇家", "635mm×1016mm"), ("A1 站台张贴", "A1")],
            [("5.4 m long by 0.8 m high", "5.4m×0.8m"), ("260 x 75 cm", "260cm×75cm"), ("635 x 1016 mm, double royal", "635mm×1016mm"),
             ("A1, for the platform", "A1")])
SMALL195 = ([("57×30毫米", "57mm×30mm"), ("A6 明信片", "A6"), ("6.5×6.5cm", "6.5cm×6.5cm"), ("125×85毫米", "125mm×85mm")],
            [("57 x 30 mm", "57mm×30mm"), ("A6, postcard", "A6"), ("6.5 by 6.5 cm", "6.5cm×6.5cm")])
PAGE195 = ([("A5 竖版 八页", "A5"), ("99×210毫米 三折", "99mm×210mm"), ("B5 单页双面", "B5")],
           [("A5 portrait, eight pages", "A5"), ("99 x 210 mm, folded in three", "99mm×210mm"), ("B5, printed both sides", "B5")])
SCREEN195 = ([("1080*1560 竖图", "1080×1560"), ("1500*500 横幅", "1500×500"), ("1200*1200 方图", "1200×1200")],
             [("1080 x 1560 px", "1080×1560"), ("1500 by 500, for the page header", "1500×500"), ("1200 x 1200, square", "1200×1200")])
HEADBOARD195 = ([("1100×420毫米", "1100mm×420mm"), ("宽1.1米 高0.45米", "1.1m×0.45m")],
                [("1100 x 420 mm", "1100mm×420mm"), ("1.1 m across by 0.45 m high", "1.1m×0.45m")])
ROOF195 = ([("2400×150毫米", "2400mm×150mm"), ("宽3米 高0.2米", "3m×0.2m")],
           [("2400 x 150 mm", "2400mm×150mm"), ("3 m long by 0.2 m high", "3m×0.2m")])
# what each look's asker is most likely to want, each with the sizes it is measured in
CHAT195 = [(("蒸汽机车驾驶体验海报", "驾驶体验"), ("footplate experience poster", "footplate experience"), [LARGE195, SCREEN195]),
           (("司炉学员招募海报", "司炉学员"), ("trainee firemen wanted poster", "trainee firemen"), [LARGE195, SCREEN195]),
           (("机车铭牌复刻图样", "铭牌复刻"), ("replica nameplate artwork", "replica nameplate"), [HEADBOARD195])]
CHANNEL195 = [(("站台发车时刻牌", "发车时刻牌"), ("platform departures board", "departures board"), [LARGE195]),
              (("道口安全提示牌", "道口"), ("level crossing safety sign", "level crossing"), [LARGE195]),
              (("信号楼参观须知", "信号楼参观"), ("signal box visitors' notice", "signal box visitors"), [LARGE195, PAGE195])]
# the forwarded mail's sender, what they are, their subject and what they wrote
MAIL195 = [(("包车宣传册", "包车宣传册"), ("private charter brochure", "charter brochure"), [PAGE195],
            ("旅行社团队部", "group travel organiser"), ("咨询：秋季团体包车", "Private train for our coach parties?"),
            ("您好，我们秋天想带三批退休教师团来坐蒸汽小火车，每批四十人左右。能否寄一份包车的介绍和价格？最好有车厢和路线的照片。",
             "Hello, we'd like to bring three coach parties of retired teachers in the autumn, about forty each time. Could "
             "you send details and prices for a private train, ideally with pictures of the carriages and the route?")),
           (("影视拍摄合作单页", "拍摄合作"), ("filming and hire information sheet", "filming and hire"), [PAGE195],
            ("影视公司外景制片", "location manager"), ("年代剧外景拍摄咨询", "Filming enquiry: period drama"),
            ("您好，我们在筹拍一部年代剧，有两场戏想在贵线路的老站台和车厢里拍。请问租用的条件、费用和可用日期怎么了解？",
             "Hello, we're preparing a period drama and two scenes would suit your old platform and carriages. Where can we "
             "find your terms, rates and the days the line is free for filming?")),
           (("研学团体票价单", "研学团体"), ("school visits price sheet", "school visits"), [PAGE195, SCREEN195],
            ("学校研学负责人", "school trips coordinator"), ("六年级铁路研学", "Year 6 railway day out"),
            ("您好，我校六年级想安排一次铁路研学，约一百二十名学生。请问团体票价、讲解安排和午餐场地有没有现成的资料？",
             "Hello, our Year 6 would like a railway day out, about a hundred and twenty pupils. Is there anything written "
             "down on group fares, a guided talk and somewhere to eat lunch?"))]
BOARD195 = [(("蒸汽节活动手册", "活动手册"), ("gala weekend guide", "gala weekend guide"), [PAGE195]),
            (("老站牌复刻", "老站牌"), ("station running-in board", "running-in board"), [LARGE195]),
            (("全年运行日历", "运行日历"), ("running days calendar", "running days"), [PAGE195, SCREEN195])]
FORUM195 = [(("会员珐琅徽章", "珐琅徽章"), ("members' society badge", "society badge"), [SMALL195]),
            (("锅炉修复募捐海报", "锅炉修复募捐"), ("boiler appeal poster", "boiler appeal"), [LARGE195, SCREEN195]),
            (("工作周末报名图", "工作周末"), ("volunteer work weekend sign-up graphic", "work weekend"), [SCREEN195])]
SHARE195 = [(("新版时刻表折页", "时刻表折页"), ("timetable leaflet", "timetable leaflet"), [PAGE195]),
            (("增开列车通告图", "增开列车"), ("extra trains notice", "extra trains"), [SCREEN195, LARGE195]),
            (("车厢内时刻卡", "车厢内时刻卡"), ("carriage timetable card", "carriage timetable card"), [SMALL195])]
PHOTO195 = [(("纪念硬纸车票", "纪念车票"), ("commemorative card ticket", "card ticket"), [SMALL195]),
            (("售票处运价表", "运价表"), ("booking office fare table", "fare table"), [LARGE195]),
            (("候车室老照片展板", "老照片展板"), ("waiting room old photographs panel", "old photographs panel"), [LARGE195])]
ORDER195 = [(("婚礼专列头牌", "婚礼专列头牌"), ("wedding train headboard", "wedding train headboard"), [HEADBOARD195]),
            (("车厢顶牌", "车厢顶牌"), ("carriage roof boards", "roof boards"), [ROOF195]),
            (("包厢座位名卡", "座位名卡"), ("compartment seat labels", "seat labels"), [SMALL195])]

SIZE_FORMS195 = ["照{s}来出", "按{s}铺版", "出图尺寸拉到{s}"]
EN_SIZE_FORMS195 = ["what we need is {s}", "the target is {s}", "we'd like it {s}"]
DEADLINES195 = [("春季蒸汽节开幕前", "春季蒸汽节开幕"), ("圣诞专列首发前", "圣诞专列首发"), ("4月5日头班车前", "4月5日头班车"),
                ("周六9点40发车前", "周六9点40发车"), ("复驶典礼前", "复驶典礼"), ("锅炉检验合格那天", "锅炉检验合格")]
EN_DEADLINES195 = [("before the spring steam gala", "spring steam gala"), ("by the first Santa special", "first Santa special"),
                   ("ahead of the 9:40 on Saturday", "9:40 on Saturday"), ("before the line reopens at Easter", "line reopens at Easter"),
                   ("before the first train on the 5th", "first train on the 5th")]
DEADLINE_FORMS195 = ["{t}得派上用场", "{t}务必装好", "{t}能不能赶出来"]
EN_DEADLINE_FORMS195 = ["all signed off {t}", "ready for use {t}", "{t}, signals permitting"]
CHATTER195 = ["三号机今天洗炉", "煤场又到了一车煤", "周三谁去给道岔上油", "水鹤的阀门还在滴水", "机库门口那几根枕木该换了"]
EN_CHATTER195 = ["Boiler washout on No. 3 today", "Another wagon of coal came in", "Who's oiling the points Wednesday?",
                 "The water column valve is still dripping", "The sleepers by the shed door want replacing"]
ACKS195 = ["好，先把现场的照片发我", "收到，后天先给两个方向", "行，我照去年蒸汽节那套改", "没问题，手头的老照片也发我"]
EN_ACKS195 = ["Sure, send me a photo of where it goes", "Two ideas by the day after tomorrow", "I'll work from last year's gala set",
              "No problem, send any reference pictures along"]
# a charter is the customer's own day, not the railway's gala or its reopening
CHARTER_DEADLINES195 = ([("6月26日包车前", "6月26日包车"), ("婚礼前一周", "婚礼前一周"), ("下月8号之前", "下月8号")],
                        [("a week before the wedding", "week before the wedding"), ("before our charter on 26 June", "26 June"),
                         ("by the 8th of next month", "8th of next month")])
CHARTER_FORMS195 = (["{t}能做好吗", "{t}要准备好", "盼{t}能交稿"], ["done {t} if you can manage", "{t}, if that's all right",
                                                               "finished {t}, ideally"])


person195 = novel.person_of(EN_FIRST195, EN_LAST195, PINYIN195, ["Song", "Xie", "Liang"], RARE195, COMMON195, GIVEN195,
                            rare_share=0.02)


WORDS195 = dict(person=person195, asks=(ASKS195, EN_ASKS195), deadlines=(DEADLINES195, EN_DEADLINES195),
                size_forms=(SIZE_FORMS195, EN_SIZE_FORMS195), deadline_forms=(DEADLINE_FORMS195, EN_DEADLINE_FORMS195),
                mend=novel.as_written)


content195 = novel.content_of(WORDS195, EN_FIRST195, EN_LAST195)
charter195 = novel.content_of(dict(WORDS195, asks=(ORDER_ASKS195, EN_ORDER_ASKS195), deadlines=CHARTER_DEADLINES195,
                                   deadline_forms=CHARTER_FORMS195), EN_FIRST195, EN_LAST195)


def when195(rng, k):
    return ui(rng, k, ["刚刚", "12分钟前", "18:52", "昨天 21:09"], ["just now", "12 min ago", "6:52 PM", "Yesterday 9:09 PM"])


def others195(rng, k, n):
    """n more people of the screen (drivers, guards, members, passengers) who are neither the asker nor a decoy."""
    return novel.others(rng, k, n, person195)


HAND195 = ("/usr/share/fonts/opentype/noto/NotoSerifCJK-Medium.ttc", 2, "/usr/share/fonts/opentype/noto/NotoSerifCJK-Medium.ttc", 2)
LINE195 = (["云杉岭森林小火车", "栎溪窄轨铁路"], ["Glenmoar Steam Railway", "Corrabeg & Ballavale Railway"])
LINE_MAIL195 = {"云杉岭森林小火车": "yunshanling-xhc.cn", "栎溪窄轨铁路": "lixi-zhaigui.cn",
                "Glenmoar Steam Railway": "glenmoarsteam.org.uk", "Corrabeg & Ballavale Railway": "corrabegrailway.org.uk"}
# each line's stations from one end to the other
STATIONS195 = {"云杉岭森林小火车": ["云杉岭", "石门渡", "老窑", "獐子沟", "云台"], "栎溪窄轨铁路": ["栎溪", "榆树坪", "石门渡", "苇塘口", "老窑"],
               "Glenmoar Steam Railway": ["Glenmoar", "Kirk Sayle", "Corrabeg Road", "Ballagrine", "Port Cubbin"],
               "Corrabeg & Ballavale Railway": ["Corrabeg", "Kirk Sayle", "Ballagrine", "Glen Darragh", "Ballavale"]}
LOCOS195 = (["1号机“云杉”", "5号机车", "7号机“老黄牛”"], ["No. 4 Ballavale", "No. 7 Kirk Sayle", "No. 11 Corrabeg"])
PAINT195 = [(34, 92, 52), (112, 32, 38), (36, 40, 44), (40, 70, 128)]


# ---------------------------------------------------------------- what the trade's pictures are drawn with

def engine(c, x, y, w, paint, steam=True):
    """A tank engine side on, chimney to the left: frames, buffer beams and three coupled wheels under the boiler,
    dome and side tank, the cab and bunker; a plume over the chimney when she is in steam. About 0.6 w high."""
    black, brass = (34, 34, 38), (196, 160, 70)
    shade = mix(paint, (0, 0, 0), 0.18)
    if steam:
        for i in range(6):
            d = w * (0.07 + i * 0.03)
            c.circle(x + w * (0.07 + i * 0.075) - d / 2 + w * 0.035, y - w * (0.01 + i * 0.035) - d / 2,
                     d, mix((244, 244, 244), (198, 198, 204), i / 6))
    c.rect(x + w * 0.07, y + w * 0.05, w * 0.07, w * 0.15, black)  # chimney
    c.rect(x + w * 0.06, y + w * 0.04, w * 0.09, w * 0.03, black)
    c.rect(x + w * 0.04, y + w * 0.18, w * 0.14, w * 0.23, (58, 58, 62), radius=w * 0.02)  # smokebox
    c.rect(x + w * 0.16, y + w * 0.18, w * 0.46, w * 0.2, paint, radius=w * 0.02)  # boiler
    c.rect(x + w * 0.32, y + w * 0.12, w * 0.09, w * 0.08, brass, radius=w * 0.03)  # dome
    c.rect(x + w * 0.5, y + w * 0.13, w * 0.04, w * 0.06, brass)  # safety valves
    c.rect(x + w * 0.2, y + w * 0.26, w * 0.42, w * 0.15, shade)  # side tank
    c.rect(x + w * 0.62, y + w * 0.08, w * 0.26, w * 0.33, paint)  # cab
    c.rect(x + w * 0.6, y + w * 0.06, w * 0.3, w * 0.03, black)
    c.rect(x + w * 0.67, y + w * 0.13, w * 0.1, w * 0.09, (204, 216, 228))
    c.rect(x + w * 0.88, y + w * 0.2, w * 0.1, w * 0.21, shade)  # bunker
    c.rect(x, y + w * 0.41, w, w * 0.05, black)  # frames
    for bx in (x - w * 0.01, x + w * 0.97):
        c.rect(bx, y + w * 0.4, w * 0.04, w * 0.07, (186, 40, 36))
    for i in range(3):
        cx = x + w * (0.2 + i * 0.21)
        c.circle(cx, y + w * 0.42, w * 0.18, black)
        c.circle(cx + w * 0.04, y + w * 0.46, w * 0.1, shade)
    c.rect(x + w * 0.27, y + w * 0.5, w * 0.44, w * 0.015, (176, 176, 182))  # coupling rod
    c.rect(x - w * 0.05, y + w * 0.6, w * 1.1, w * 0.02, (120, 110, 100))  # the rail


def graph(c, x, y, w, h, stations, hours, paths, colours, grey, rule):
    """A train graph: stations down the side at their distances, hours across; each train a line from station to
    station (up trains climbing, down trains falling) with its reporting number at its start."""
    span = hours[-1] - hours[0]
    for i, hr in enumerate(hours):
        gx = x + (hr - hours[0]) / span * w
        c.rect(gx, y, 1, h, rule)
        c.text(gx - 14, y + h + 8, "%02d:00" % hr, 11, grey, "time")
        if i < len(hours) - 1:
            c.rect(gx + w / span / 2, y, 1, h, mix(rule, (255, 255, 255), 0.5))
    places = [y + at * h for _, at in stations]
    for gy in places:
        c.rect(x, gy, w, 1, rule)
    for (number, start, run, up, kind), colour in zip(paths, colours):  # run: hours end to end
        order = list(range(len(stations)))[::-1] if up else list(range(len(stations)))
        t = start
        pts = []
        for j, s in enumerate(order):
            if j:
                t += run * abs(stations[s][1] - stations[order[j - 1]][1])
            pts.append((x + (t - hours[0]) / span * w, places[s]))
            if 0 < j < len(order) - 1:  # the stop
                t += 0.05
                pts.append((x + (t - hours[0]) / span * w, places[s]))
        line(c, pts, colour, 2 if kind else 1.4)
        c.text(pts[0][0] + 4, pts[0][1] + (-18 if up else 4), number, 10, colour, "meta", bold=True)


def scrolled(c, rng, k, th, feed, items, title):
    """A phone chat scrolled to its newest, the last message just over the composer: the oldest items scroll away
    until the rest fit under the title bar (an item of the asker's staying), the last of them to go showing its
    foot under the bars, which are drawn over it."""
    probe = Canvas(c.w, 3000, 1, th["bg"], c.fonts_spec)
    kept, gone = list(items), []
    while feed(probe, kept, 86) > c.h - 64 and kept[0][0] != k["asker"]:
        gone.append(kept.pop(0))
    shown = gone[-1:] + kept
    feed(c, shown, c.h - 64 - feed(probe, shown, 0) if gone else 86)
    hide_under(c, 0, -3000, c.w, 3073)  # all that ran up under the bars
    gen.status_bar(c, th, rng)
    gen.title_bar(c, th, rng, 28, title, "chrome")
    c.rect(0, c.h - 52, c.w, 52, th["bar"])
    c.rect(14, c.h - 44, c.w - 90, 36, th["panel"], radius=6)
    c.text_right(c.w - 16, c.h - 36, ui(rng, k, ["发送"], ["Send"]), 14, th["grey"], "chrome")


# ---------------------------------------------------------------- looks

def cx_shed_chat(rng, scale, fonts):
    """The loco department's volunteers in a group chat on a phone: the shed foreman @-mentioning a fireman, the
    weekend's duty roster another posts as a card (the engine, its driver, fireman and cleaner), chatter, then the
    asker (her name over her bubbles), a photo of an engine in steam now and then, and the request; a volunteer
    answers quoting her; the phone's owner writes on the right, unnamed. Scrolled to the newest: when all would not
    fit, the oldest messages run up under the title bar."""
    k = content195(rng, *novel.item(rng, CHAT195))
    _, th = gen.theme(rng)
    if th.get("outline"):  # white on white would hide the bubbles: the white theme shades them
        th = dict(th, other=(240, 241, 243), own=(222, 238, 255))
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey = th["text"], th["grey"]
    d = k["decoys"]
    railway = pick(rng, k, *LINE195)
    title = ui(rng, k, ["{l}·机务组(%d)"], ["{l} loco dept (%d)"]).format(l=railway) % rng.randrange(18, 60)
    pieces = asked(rng, k, joined=rng.random() < 0.5).split("\n")
    crew = others195(rng, k, 2)
    crew.insert(1, d[2])  # the fireman the foreman writes to
    roles = ui(rng, k, [["司机", "司炉", "清洁"]], [["Driver", "Fireman", "Cleaner"]])
    roster = (ui(rng, k, ["排班 · 4月12日 周六"], ["Roster · Sat 12 April"]), pick(rng, k, *LOCOS195), list(zip(roles, crew)))
    paint = rng.choice(PAINT195)
    items = [("time", ui(rng, k, ["周四 19:05"], ["Thu 7:05 PM"]), "time"),
             (d[1], "@%s %s" % (d[2], pick(rng, k, ["周六你跟车当司炉，六点半到机库生火", "明早的上煤你能来吗"],
                                            ["you're firing on Saturday, lighting up at 6:30", "can you do the coaling in the morning?"])),
              "meta"),
             (d[4], "roster", "meta"),
             (d[2], pick(rng, k, CHATTER195, EN_CHATTER195), "meta"),
             ("time", when195(rng, k), "time")]
    if rng.random() < 0.6:
        items.append((k["asker"], "engine", "meta"))
    items.append((k["asker"], pick(rng, k, ["每个周末来机库参观的人越来越多，咱们得有点像样的东西", "理事会批了一笔宣传经费"],
                                   ["More people come round the shed every weekend, we ought to smarten up",
                                    "The committee has found a bit of money for publicity"]), "meta"))
    items += [(k["asker"], p, "body") for p in pieces]
    items.append((d[3], ui(rng, k, ["「{n}：{q}」\n"], ["\"{n}: {q}\"\n"]).format(n=k["asker"], q=fit(c, pieces[0], 11, 150))
                  + pick(rng, k, ACKS195, EN_ACKS195), "quote"))
    items.append(("me", pick(rng, k, ["我接了，周六给大家过目", "好，今晚收了车我就排"], ["I'll take it, first look on Saturday",
                                                                       "Leave it with me, I'll start once we're off shed tonight"]),
                  "meta"))

    def photo(c, name, text, role, y):
        sky = rng.choice([(176, 204, 228), (210, 214, 220)])
        c.rect(56, y, 210, 140, sky, radius=6)
        c.rect(56, y + 110, 210, 30, (120, 128, 100), radius=6)  # the ballast and grass
        engine(c, 90, y + 50, 140, paint)
        return y + 152

    def roster_card(c, name, text, role, y):
        w = 262
        h = 70 + 24 * len(roster[2])
        c.rect(56, y, w, h, th["other"], radius=8)
        c.rect(56, y, w, 30, mix(th["other"], paint, 0.25), radius=8)
        c.text(68, y + 7, fit(c, roster[0], 13, w - 24), 13, fg, "meta", bold=True)
        c.text(68, y + 40, fit(c, roster[1], 12, w - 24), 12, grey, "meta")
        for j, (role_name, who) in enumerate(roster[2]):
            c.text(68, y + 62 + j * 24, role_name, 12, grey, "chrome")
            c.text(130, y + 62 + j * 24, fit(c, who, 13, w - 90), 13, fg, "meta")
        return y + h + 12

    def feed(c, items, y):
        return chat_feed(c, items, y, th, d[0], k["asker"], special={"engine": photo, "roster": roster_card})

    scrolled(c, rng, k, th, feed, items, fit(c, title, 17, 270))
    return c, k["truth"]


def cx_ops_channel(rng, scale, fonts):
    """The operating department's desktop team channel in its compact view, each line "name: text" after its time:
    the controller's notice about tomorrow's working, a guard @-mentioning a signalman, chatter, then the asker's
    context and request and the designer's answer, under a day of older talk; a pinned message under the channel's
    topic (who set it); the channel's details beside it with its members, their jobs and who posted its files; the
    signed-in volunteer at the side bar's foot."""
    k = content195(rng, *novel.item(rng, CHANNEL195))
    c = Canvas(1320, 800, scale, (255, 255, 255), fonts)
    fg, grey, rule = (29, 28, 29), (97, 96, 97), (221, 221, 221)
    side = rng.choice([(74, 21, 75), (22, 44, 38), (30, 34, 48), (90, 36, 28)])
    light = (228, 224, 230)
    d = k["decoys"]
    railway = pick(rng, k, *LINE195)
    stations = STATIONS195[railway]
    colon = "：" if not k["english"] else ": "
    sw = 240
    c.rect(0, 0, sw, c.h, side)
    c.text(18, 18, fit(c, railway, 15, sw - 36), 15, (255, 255, 255), "chrome", bold=True)
    c.rect(0, 56, sw, 1, mix(side, (255, 255, 255), 0.15))
    channels = ui(rng, k, [["运转", "机务", "车辆", "蒸汽节", "宣传", "茶水间"]],
                  [["operating", "loco-shed", "carriage-wagon", "steam-gala", "publicity", "mess-room"]])
    c.text(18, 72, ui(rng, k, ["频道"], ["Channels"]), 13, light, "chrome")
    for i, ch in enumerate(channels):
        yy = 100 + i * 30
        if i == 0:
            c.rect(8, yy - 5, sw - 16, 28, mix(side, (255, 255, 255), 0.22), radius=6)
        c.text(22, yy, "# " + ch, 14, (255, 255, 255) if i == 0 else light, "chrome", bold=i == 0)
    c.text(18, 298, ui(rng, k, ["私信"], ["Direct messages"]), 13, light, "chrome")
    for i, who in enumerate([d[2], d[4]] + others195(rng, k, 1)):
        face(c, 20, 324 + i * 32, 20, who, square=True)
        c.text(50, 325 + i * 32, fit(c, who, 14, sw - 70), 14, light, "meta")
    you = ui(rng, k, ["{n}（你）"], ["{n} (you)"]).format(n=d[5])
    face(c, 16, c.h - 52, 34, d[5], square=True)
    c.text(60, c.h - 44, fit(c, you, 13, sw - 74), 13, (255, 255, 255), "meta")
    # the channel
    px = 960
    x, w = sw + 24, px - sw - 48
    c.text(x, 14, "# " + channels[0], 17, fg, "chrome", bold=True)
    topic = ui(rng, k, ["主题：今天和明天的行车安排 · {n} 设置"], ["Topic: today's running and tomorrow's · set by {n}"]).format(n=d[4])
    c.text(x, 40, fit(c, topic, 12, w), 12, grey, "meta")
    c.rect(sw, 64, px - sw, 1, rule)
    pin = ui(rng, k, ["置顶：四月运行图（绿色日）已更新 · {n}"], ["Pinned: April working timetable (Green days) updated · {n}"]).format(n=d[1])
    c.rect(sw, 65, px - sw, 34, (250, 246, 232))
    c.text(x, 74, fit(c, pin, 12, w), 12, (120, 96, 30), "meta")
    c.rect(sw, 99, px - sw, 1, rule)

    def divider(label, y):
        c.rect(x, y + 8, w, 1, rule)
        lw = c.width(label, 12, True) + 24
        c.rect(x + (w - lw) / 2, y - 2, lw, 22, (255, 255, 255), radius=11, outline=rule)
        c.text(x + (w - lw) / 2 + 12, y + 1, label, 12, fg, "chrome", bold=True)
        return y + 34

    def say(who, at, text, role, y):
        c.text(x, y + 2, at, 11, grey, "time")
        return said_line(c, x + 56, y, who, text, 14, fg, role, w - 56, colon, k["asker"]) + 8

    notice = pick(rng, k, ["明天{a}到{b}之间单线路签行车，路签在{a}站长室", "明天首班车由3号机牵引，{b}站不停车"],
                  ["Tomorrow it's one engine in steam between {a} and {b}, the staff is in {a} booking office",
                   "Tomorrow's first train is No. 3; it runs through {b} without stopping"]).format(a=stations[0], b=stations[2])
    context = pick(rng, k, ["最近好几位游客在{b}站问同样的问题，挂块牌子就省事了。", "周六安全检查的人来过，建议我们开季前把几处提示弄好。"],
                   ["Visitors at {b} keep asking us the same thing; a proper sign would answer it.",
                    "The safety inspector came round on Saturday and wants a few notices sorted before the season."]).format(b=stations[2])
    extra = others195(rng, k, 1)[0]
    # a question and its answer go together
    box = pick(rng, k, [("你明天在{b}信号楼值班吗？", "在，九点到"), ("信号楼的钥匙在你那吗？", "在我这，明早带来")],
               [("are you in {b} box tomorrow?", "Yes, from nine"), ("have you got the signal box keys?", "Yes, bringing them in the morning")])
    y = divider(ui(rng, k, ["4月6日 周日"], ["Sunday, 6 April"]), 118)
    y = say(d[5], "17:40", pick(rng, k, ["今天一共三百零二位乘客，今年最多的一天", "末班车准点回库，辛苦各位"],
                                ["302 passengers today, best day of the year so far", "Last train back on shed on time, thanks all"]), "meta", y)
    y = say(d[1], "17:52", pick(rng, k, ["二号车厢右侧门锁又卡了，已挂牌停用", "{b}站的站台灯有一盏不亮"],
                                ["Coach 2's right-hand door lock is sticking again, it's labelled out of use",
                                 "One of the platform lamps at {b} is out"]).format(b=stations[2]), "meta", y)
    y = say(d[4], "18:05", pick(rng, k, ["记下了，周二安全例会上说", "好，我报给车辆组"], ["Noted, I'll raise it at Tuesday's safety meeting",
                                                                         "OK, I'll pass it to carriage and wagon"]), "meta", y)
    y = divider(ui(rng, k, ["昨天"], ["Yesterday"]), y + 10)
    y = say(d[4], "16:20", notice, "meta", y)
    y = say(extra, "16:34", pick(rng, k, ["收到，我明早先去取路签", "好，我跟站上说一声"], ["Noted, I'll collect the staff first thing",
                                                                         "OK, I'll tell the station"]), "meta", y)
    y = say(d[1], "17:02", "@%s %s" % (d[3], box[0].format(b=stations[2])), "meta", y)
    y = say(d[3], "17:10", box[1], "meta", y)
    y = say(d[2], "18:45", pick(rng, k, CHATTER195, EN_CHATTER195), "meta", y)
    y = divider(ui(rng, k, ["今天"], ["Today"]), y + 10)
    y = say(k["asker"], "08:51", context, "meta", y)
    y = say(k["asker"], "08:52", asked(rng, k, joined=True), "body", y)
    y = say(d[0], "09:20", pick(rng, k, ACKS195, EN_ACKS195), "meta", y)
    if y < c.h - 130:
        say(d[5], "09:41", pick(rng, k, ["售票处的零钱箱我放回保险柜了", "今天的乘车人数到中午一百一十二"],
                                ["I've put the booking office float back in the safe", "112 passengers by noon today"]), "meta", y)
    c.rect(x, c.h - 76, w, 52, (255, 255, 255), radius=8, outline=(180, 180, 180))
    c.text(x + 14, c.h - 60, ui(rng, k, ["发消息到 #{c}"], ["Message #{c}"]).format(c=channels[0]), 14, grey, "chrome")
    # the channel's details
    c.rect(px, 0, 1, c.h, rule)
    dx, dw = px + 22, c.w - px - 44
    c.text(dx, 16, ui(rng, k, ["频道详情"], ["Channel details"]), 17, fg, "chrome", bold=True)
    c.text_right(c.w - 18, 16, "×", 18, grey, "chrome")
    c.rect(px, 64, c.w - px, 1, rule)
    c.text(dx, 82, ui(rng, k, ["简介"], ["About"]), 13, grey, "chrome", bold=True)
    y = lines_at(c, dx, 106, ui(rng, k, ["行车、信号和车站的日常安排。紧急情况请直接打调度电话。"],
                                ["Day-to-day running, signalling and stations. In an emergency ring control."]), 13, fg, "chrome", dw)
    c.rect(dx, y + 8, dw, 1, rule)
    jobs = ui(rng, k, [["调度", "列车长", "信号员", "站务", "志愿者"]], [["Controller", "Guard", "Signalman", "Station staff", "Volunteer"]])
    members = [(d[4], jobs[0]), (d[1], jobs[1]), (d[3], jobs[2]), (extra, jobs[3]), (d[2], jobs[4])]
    y += 24
    c.text(dx, y, ui(rng, k, ["成员（{n}）"], ["Members ({n})"]).format(n=rng.randrange(24, 80)), 13, grey, "chrome", bold=True)
    y += 30
    for who, job in members:
        face(c, dx, y, 28, who, square=True)
        c.text(dx + 38, y, fit(c, who, 13, dw - 40), 13, fg, "meta")
        c.text(dx + 38, y + 17, job, 11, grey, "chrome")
        y += 42
    c.rect(dx, y + 4, dw, 1, rule)
    c.text(dx, y + 20, ui(rng, k, ["文件"], ["Files"]), 13, grey, "chrome", bold=True)
    y += 50
    files = ui(rng, k, [["四月运行图（绿色日）.pdf", "路签交接表.xlsx", "信号楼值班表.pdf"]],
               [["April working timetable (Green).pdf", "Token handover sheet.xlsx", "Signal box rota.pdf"]])
    for f, who in zip(files, (d[1], d[4], d[3])):
        c.rect(dx, y + 2, 18, 22, (219, 68, 55) if f.endswith("pdf") else (30, 130, 70), radius=3)
        c.text(dx + 28, y, fit(c, f, 13, dw - 30), 13, fg, "meta")
        c.text(dx + 28, y + 18, fit(c, who, 11, dw - 30), 11, grey, "meta")
        y += 46
    return c, k["truth"]


def cx_hire_mail(rng, scale, fonts):
    """The commercial manager's mail in a three-pane webmail: folders, the message list round the selected one, and
    the reading pane: From (the asker) with her address, To (the designer, signed in) and Cc rows; her note with the
    request and her signature, then the enquiry she forwards (a travel organiser's, a film company's or a school's)
    with its own From, Date, Subject and To lines and what came attached to it."""
    entry = rng.choice(MAIL195)
    k = content195(rng, ([entry[0]], [entry[1]]), rng.choice(entry[2]), no_size=0.1)
    role = pick(rng, k, [entry[3][0]], [entry[3][1]])
    theirs = pick(rng, k, [entry[4][0]], [entry[4][1]])
    quoted = pick(rng, k, [entry[5][0]], [entry[5][1]])
    c = Canvas(1320, 840, scale, (255, 255, 255), fonts)
    fg, grey, rule = (30, 32, 38), (110, 114, 122), (224, 226, 230)
    accent = rng.choice([(0, 100, 180), (120, 40, 60), (20, 110, 80)])
    d = k["decoys"]
    me, sender = d[0], d[3]
    railway = pick(rng, k, *LINE195)
    c.rect(0, 0, c.w, 50, mix(accent, (0, 0, 0), 0.25))
    c.text(20, 14, ui(rng, k, ["网页邮箱"], ["Webmail"]), 16, (255, 255, 255), "chrome", bold=True)
    c.rect(250, 10, 420, 30, mix(accent, (255, 255, 255), 0.2), radius=4)
    c.text(264, 16, ui(rng, k, ["搜索邮件"], ["Search mail"]), 12, (236, 240, 246), "chrome")
    face(c, c.w - 44, 9, 32, me)
    c.text_right(c.w - 54, 16, me, 13, (255, 255, 255), "meta")
    # folders
    c.rect(0, 50, 180, c.h - 50, (246, 247, 249))
    c.rect(14, 64, 152, 34, accent, radius=17)
    c.text(38, 71, ui(rng, k, ["写信"], ["Compose"]), 13, (255, 255, 255), "chrome")
    for i, f in enumerate(ui(rng, k, [["收件箱  %d", "已发送", "草稿", "包车", "蒸汽节", "归档"]],
                              [["Inbox  %d", "Sent", "Drafts", "Charters", "Steam gala", "Archive"]])):
        if i == 0:
            c.rect(0, 114, 180, 34, mix((255, 255, 255), accent, 0.15))
        c.text(26, 122 + i * 38, f.replace("%d", str(rng.randrange(4, 40))), 13, fg, "chrome", bold=i == 0)
    # message list
    lx, lw = 180, 340
    c.rect(lx, 50, 1, c.h - 50, rule)
    c.rect(lx + lw, 50, 1, c.h - 50, rule)
    subject = ui(rng, k, ["转发：{s}"], ["Fwd: {s}"]).format(s=theirs)
    rows = [(d[4], pick(rng, k, ["蒸汽节摊位确认", "煤款发票"], ["Gala trade stands confirmed", "Invoice: coal delivery"]), False),
            (k["asker"], subject, True),
            (d[5], pick(rng, k, ["锅炉保险续保提醒", "志愿者安全培训名单"], ["Boiler insurance renewal", "Volunteer safety course list"]), False),
            (d[2], pick(rng, k, ["新车厢座椅面料样品", "售票系统升级通知"], ["Seat fabric samples for the new coach", "Ticketing system update"]),
             False),
            (others195(rng, k, 1)[0], pick(rng, k, ["能否在贵站拍婚纱照", "失物：一顶蓝色帽子"], ["Wedding photos at your station?",
                                                                            "Lost: a blue hat on the 14:10"]), False),
            (d[4], pick(rng, k, ["蒸汽节嘉宾名单（第二稿）", "车站花坛认养"], ["Gala guest list, second draft", "Adopting the station flower beds"]),
             False),
            (d[1], pick(rng, k, ["三月客流统计", "餐车供应商报价"], ["March passenger numbers", "Buffet car supplier quote"]), False)]
    stamps = ui(rng, k, [["10:21", "10:05", "昨天", "周一", "4月3日", "4月2日", "3月31日"]],
                [["10:21", "10:05", "Yesterday", "Mon", "3 Apr", "2 Apr", "31 Mar"]])
    y = 64
    mail_rows(c, rng, k, rows, stamps, (["您好，附件是……", "各位好，请看下面……"], ["Hello, please find…", "Hi all, see below…"]),
              lx, lw, y, (fg, grey, rule, accent))
    # reading pane
    x = lx + lw + 30
    w = c.w - x - 30
    labels = ui(rng, k, [("发件人：", "收件人：", "抄送：")], [("From:", "To:", "Cc:")])
    address = "%s@%s" % (rng.choice(["commercial", "hire", "bookings"]), LINE_MAIL195[railway])
    mail_heads(c, x, w, subject, k["asker"], labels, address, me, d[1], (fg, grey), dy=2, room=250)
    c.text_right(x + w, 106, ui(rng, k, ["4月8日 周二 10:05"], ["Tue 8 Apr, 10:05"]), 12, grey, "time")
    c.rect(x, 176, w, 1, rule)
    y = 194
    hello = me.split()[0] if me.isascii() else me  # first names between colleagues
    y = lines_at(c, x, y, pick(rng, k, ["{n}，你好：", "{n}："], ["Hi {n},", "Morning {n},"]).format(n=hello), 14, fg, "meta", w) + 4
    context = pick(rng, k, ["下面是{b}（{r}）的来信。这类咨询越来越多，每次都要我一封封回。", "转一封{r}{b}的邮件，详情见下方。"],
                   ["Below is a note from {b} ({r}). We get more of these every month and I answer each by hand.",
                    "Forwarding {b}'s enquiry ({r}); it's underneath."])
    y = lines_at(c, x, y, context.format(b=sender, r=role), 14, fg, "meta", w, 1.6) + 2
    y = lines_at(c, x, y, asked(rng, k, joined=rng.random() < 0.6), 14, fg, "body", w, 1.6) + 10
    y = lines_at(c, x, y, pick(rng, k, ["谢谢！"], ["Many thanks,"]), 14, fg, "meta", w) + 2
    c.text(x, y, k["asker"], 14, fg, "sender", bold=True)
    c.text(x, y + 22, fit(c, ui(rng, k, ["{l} · 经营与包车"], ["Commercial & charters · {l}"]).format(l=railway), 12, w), 12, grey, "meta")
    y += 58
    c.text(x, y, ui(rng, k, ["---------- 转发的邮件 ----------"], ["---------- Forwarded message ---------"]), 12, grey, "meta")
    y += 24
    # each outsider writes from their own firm's or school's mailbox
    box, zh_domain, en_domain = [("groups", "lvxing-tuan.cn", "heathercoachtours.co.uk"), ("locations", "yingshi-wai.cn", "northlightfilms.com"),
                                 ("trips", "shiyan-xiaoxue.cn", "brackenleaprimary.sch.uk")][MAIL195.index(entry)]
    local = "".join(ch for ch in sender.lower() if ch.isascii() and ch.isalpha()) or box
    mail = pick(rng, k, [zh_domain], [en_domain])
    head = ui(rng, k, [["发件人：{b} <{m}>", "日期：2025年4月7日 周一 16:48", "主题：{s}", "收件人：{n} <{a}>"]],
              [["From: {b} <{m}>", "Date: Mon, 7 Apr 2025 at 16:48", "Subject: {s}", "To: {n} <{a}>"]])
    y = forwarded(c, x, y, w, head, dict(b=sender, m="%s@%s" % (local, mail), s=theirs, n=k["asker"], a=address), quoted, sender,
                  grey, accent, room=20)
    if y + 70 < c.h - 70:  # what came with the enquiry
        c.rect(x, y + 16, 240, 44, (248, 248, 250), radius=6, outline=rule)
        c.rect(x + 12, y + 26, 18, 24, (219, 68, 55), radius=3)
        sent = [("行程草案.pdf", "draft itinerary.pdf"), ("场景参考.pdf", "scene references.pdf"), ("研学方案.pdf", "trip plan.pdf")]
        c.text(x + 40, y + 20, pick(rng, k, *([a] for a in sent[MAIL195.index(entry)])), 12, fg, "meta")
        c.text(x + 40, y + 38, "%.1f MB" % rng.uniform(0.2, 3.5), 11, grey, "meta")
    bx = x
    for b in ui(rng, k, [["回复", "全部回复", "转发"]], [["Reply", "Reply all", "Forward"]]):
        bw = c.width(b, 13) + 30
        c.rect(bx, c.h - 56, bw, 32, (255, 255, 255), radius=16, outline=rule)
        c.text(bx + 15, c.h - 49, b, 13, fg, "chrome")
        bx += bw + 10
    return c, k["truth"]


def cx_publicity_board(rng, scale, fonts):
    """The publicity team's task board (ideas, to design, proofing, at the printer), each card with its owner's face,
    and one card open in a drawer over its right side: label and value rows (requested by the asker, assigned to the
    designer, a watcher, the size and the date needed, its label), the description with the request, a checklist,
    a comment @-mentioning someone, and the card's activity (who moved it, who watches it, who made it)."""
    k = content195(rng, *novel.item(rng, BOARD195), no_size=0.1, no_deadline=0.1)
    c = Canvas(1360, 820, scale, (236, 238, 242), fonts)
    fg, grey, rule = (30, 34, 42), (110, 116, 126), (220, 223, 228)
    accent = rng.choice([(0, 121, 191), (150, 60, 110), (70, 110, 40)])
    white = (255, 255, 255)
    d = k["decoys"]
    railway = pick(rng, k, *LINE195)
    c.rect(0, 0, c.w, 52, mix(accent, (0, 0, 0), 0.2))
    c.text(20, 15, fit(c, ui(rng, k, ["{l} · 宣传看板"], ["{l} · Publicity board"]).format(l=railway), 16, 560), 16, white, "chrome", bold=True)
    face(c, c.w - 46, 10, 32, d[5])
    c.text_right(c.w - 56, 17, d[5], 13, white, "meta")
    cols = ui(rng, k, [["想法", "待设计", "校对中", "已付印"]], [["Ideas", "To design", "Proofing", "At the printer"]])
    fillers = pick(rng, k, [["春季时刻表海报", "志愿者招募横幅", "餐车菜单", "会员通讯第42期", "站台垃圾分类牌", "停车场指引",
                             "复古车厢介绍牌", "纪念邮戳", "售票处营业时间牌", "母亲节亲子票海报", "捐赠者名录墙", "官网首页大图"]],
                   [["Spring timetable poster", "Volunteers wanted banner", "Buffet car menu", "Members' newsletter No. 42",
                     "Platform recycling signs", "Car park directions", "Vintage coach info panel", "Souvenir postmark",
                     "Booking office opening hours", "Mother's Day family ticket post", "Donors' wall", "Website home banner"]])
    rng.shuffle(fillers)
    owners = [d[1], d[2], d[4]] + others195(rng, k, 2)
    cw = 290
    slot = rng.randrange(3)
    counts = [rng.randrange(3, 5), rng.randrange(slot + 1, 5), rng.randrange(2, 4), rng.randrange(1, 3)]
    n = 0
    for i, col in enumerate(cols):
        x = 20 + i * (cw + 16)
        c.rect(x, 68, cw, c.h - 88, (226, 229, 234), radius=8)
        c.text(x + 14, 80, "%s  %d" % (col, counts[i]), 13, grey, "chrome", bold=True)
        y = 110
        for j in range(counts[i]):
            mine = i == 1 and j == slot
            text = capital(k["deliverable"]) if mine else fillers[n]
            who = k["asker"] if mine else owners[(n + i) % len(owners)]
            n += 0 if mine else 1
            lines = wrap(c, text, 13, cw - 40)[:2]
            h = 64 + 20 * len(lines)
            c.rect(x + 8, y, cw - 16, h, white, radius=6, outline=accent if mine else None)
            c.rect(x + 20, y + 10, 40, 6, rng.choice([(97, 189, 79), (242, 214, 0), (255, 159, 26), (0, 121, 191)]), radius=3)
            for m, ln in enumerate(lines):
                c.text(x + 20, y + 24 + 20 * m, ln, 13, fg, "meta")
            face(c, x + cw - 46, y + h - 34, 24, who)
            c.text(x + 20, y + h - 30, ui(rng, k, ["4月{n}日"], ["{n} Apr"]).format(n=rng.randrange(3, 28)), 11, grey, "time")
            y += h + 10
        c.text(x + 14, y + 4, ui(rng, k, ["+ 添加卡片"], ["+ Add a card"]), 13, grey, "chrome")
    # the drawer
    mw = 600
    mx = c.w - mw
    hide_under(c, mx - 12, 52, mw + 12, c.h - 52)
    c.rect(mx - 12, 52, 12, c.h - 52, (200, 204, 210))
    c.rect(mx, 52, mw, c.h - 52, white)
    x, w = mx + 30, mw - 60
    c.text(x, 72, ui(rng, k, ["在列表「{c}」中"], ["in list {c}"]).format(c=cols[1]), 12, grey, "chrome")
    c.text_right(c.w - 24, 68, "×", 20, grey, "chrome")
    y = lines_at(c, x, 94, capital(k["deliverable"]), 20, fg, "meta", w - 20, 1.3, bold=True) + 10
    label = ui(rng, k, ["宣传物料", "站台", "蒸汽节"], ["Print", "Stations", "Steam gala"])
    rows = [(ui(rng, k, ["申请人"], ["Requested by"]), k["asker"], "sender"),
            (ui(rng, k, ["负责人"], ["Assigned to"]), d[0], "meta"),
            (ui(rng, k, ["关注者"], ["Watching"]), d[1], "meta"),
            (ui(rng, k, ["成品尺寸"], ["Size"]), dash(k["size_text"]), "body"),
            (ui(rng, k, ["截止日期"], ["Due"]), dash(due(k)), "body"),
            (ui(rng, k, ["标签"], ["Label"]), label, "meta")]
    y = face_rows(c, x, y, rows, (k["asker"], d[0], d[1]), 120, w - 130, fg, grey, step=36)
    c.rect(x, y + 2, w, 1, rule)
    c.text(x, y + 16, ui(rng, k, ["描述"], ["Description"]), 14, fg, "chrome", bold=True)
    text = asked(rng, k, size=False, deadline=False)
    if rng.random() < 0.5:
        text = pick(rng, k, ["这是今年宣传计划里的一项。\n", "理事会同意今年换新的。\n"],
                    ["It's on this year's publicity plan.\n", "The committee agreed to a new one this year.\n"]) + text
    y = lines_at(c, x, y + 44, text, 14, fg, "body", w, 1.6) + 12
    c.text(x, y, ui(rng, k, ["检查清单 1/3"], ["Checklist 1/3"]), 14, fg, "chrome", bold=True)
    y += 28
    for i, item in enumerate(ui(rng, k, [["找老照片", "核对站名写法", "报价给印刷厂"]], [["Find the old photos", "Check the spelling of names",
                                                                           "Get a printer's quote"]])):
        c.rect(x, y + 2, 14, 14, accent if i == 0 else white, radius=3, outline=accent)
        c.text(x + 24, y, item, 13, grey if i == 0 else fg, "chrome")
        y += 24
    y += 12
    c.text(x, y, ui(rng, k, ["评论和动态"], ["Comments and activity"]), 14, fg, "chrome", bold=True)
    y += 30
    face(c, x, y, 28, d[3])
    c.text(x + 38, y, fit(c, d[3], 13, w - 150), 13, fg, "meta", bold=True)
    c.text_right(x + w, y + 1, ui(rng, k, ["昨天 20:14"], ["Yesterday 20:14"]), 11, grey, "time")
    note = "@%s %s" % (d[4], pick(rng, k, ["老照片在档案室第二个柜子里", "印刷厂那边要先确认纸张"],
                                   ["the old photos are in the archive, second cabinet", "the printer wants the paper confirmed first"]))
    c.rect(x + 38, y + 20, w - 38, 34, (244, 245, 247), radius=6)
    c.text(x + 48, y + 28, fit(c, note, 13, w - 60), 13, fg, "meta")
    y += 66
    log = [(d[5], ui(rng, k, ["{n} 把此卡片从「{a}」移到「{b}」 · 昨天 18:02"], ["{n} moved this card from {a} to {b} · yesterday 18:02"])
            .format(n=d[5], a=cols[0], b=cols[1])),
           (d[1], ui(rng, k, ["{n} 关注了此卡片 · 4月3日"], ["{n} started watching · 3 Apr"]).format(n=d[1])),
           (k["asker"], ui(rng, k, ["{n} 创建了此卡片 · 4月2日"], ["{n} created this card · 2 Apr"]).format(n=k["asker"]))]
    for who, what in log:
        if y + 24 > c.h - 10:
            break
        face(c, x, y, 24, who)
        c.text(x + 34, y + 3, fit(c, what, 12, w - 40), 12, grey, "meta")
        y += 34
    return c, k["truth"]


def cx_society_forum(rng, scale, fonts):
    """The preservation society's members' forum on a thread page: the board's path, the thread's title and tags, the
    first post under its byline "Posted by" the asker with the request and a photo of the engine being overhauled,
    the designer's reply quoting her, a third post's chatter @-mentioning another member; a side column
    with the next working party's leader and who is online; the signed-in member at the top."""
    k = content195(rng, *novel.item(rng, FORUM195))
    c = Canvas(1200, 900, scale, (240, 241, 238), fonts)
    fg, grey, rule = (30, 32, 30), (106, 110, 104), (214, 216, 210)
    accent = rng.choice([(24, 84, 52), (120, 34, 40), (30, 60, 110)])
    d = k["decoys"]
    railway = pick(rng, k, *LINE195)
    c.rect(0, 0, c.w, 60, accent)
    c.text(26, 10, fit(c, ui(rng, k, ["{l}保护协会 · 会员论坛"], ["{l} Society · members' forum"]).format(l=railway), 18, 700), 18,
           (255, 255, 255), "chrome", bold=True)
    c.text(26, 36, ui(rng, k, ["最新   分类   工作周末   会员名录"], ["Latest   Categories   Working parties   Members"]), 12,
           mix(accent, (255, 255, 255), 0.75), "chrome")
    face(c, c.w - 48, 13, 34, d[5])
    c.text_right(c.w - 58, 21, d[5], 13, (255, 255, 255), "meta")
    c.text(26, 76, ui(rng, k, ["首页 > 协会事务 > 帖子"], ["Home > Society business > Thread"]), 12, accent, "chrome")
    mx, mw = 26, 820
    title = capital(pick(rng, k, ["【求设计】{d}", "关于协会的{d}"], ["[Design] {d}", "A {d} for the society"]).format(d=k["deliverable"]))
    c.text(mx, 102, fit(c, title, 21, mw), 21, fg, "meta", bold=True)
    xx = chip(c, mx, 138, ui(rng, k, ["协会事务"], ["Society business"]), 11, (255, 255, 255), accent, "chrome")
    chip(c, xx, 138, ui(rng, k, ["设计"], ["Design"]), 11, grey, (228, 229, 224), "chrome")
    c.text_right(mx + mw, 140, ui(rng, k, ["浏览 %d · 回复 2"], ["%d views · 2 replies"]) % rng.randrange(60, 700), 12, grey, "meta")
    request = asked(rng, k, joined=rng.random() < 0.5)
    context = pick(rng, k, ["各位会员，理事会上周开会定了今年的几件事，我来跑腿。", "7号机的大修进度过半了，大家辛苦。"],
                   ["Evening all, the committee settled this year's jobs last week and I'm running this one.",
                    "No. 7's overhaul is past halfway, thanks to everyone who's turned up."])
    posts = [(k["asker"], context, request, None, ui(rng, k, ["由 {n} 发布 · 3天前"], ["Posted by {n} · 3 days ago"])),
             (d[0], "", pick(rng, k, ACKS195, EN_ACKS195), k["asker"], ui(rng, k, ["{n} 回复 · 2天前"], ["Reply from {n} · 2 days ago"])),
             (d[1], "", "@%s %s" % (d[2], pick(rng, k, ["周六的工作周末你还来刷车厢吗？", "烟箱门的铰链配好了没？"],
                                                ["still on for painting coaches on Saturday?", "did the smokebox door hinge turn up?"])),
              None, ui(rng, k, ["{n} 回复 · 1天前"], ["Reply from {n} · 1 day ago"]))]
    first = request.split("\n")[0]
    paint = rng.choice(PAINT195)
    y = 178
    for n, (who, pre, text, quote, byline) in enumerate(posts):
        tw = mw - 100
        qlines = wrap(c, first, 12, tw - 28) if quote else []
        plines = wrap(c, pre, 14, tw) if pre else []
        tlines = wrap(c, text, 14, tw)
        h = 64 + (len(qlines) * 18 + 44 if quote else 0) + (len(plines) + len(tlines)) * 24 + 36 + (150 if n == 0 else 0)
        if y + h > c.h - 20:
            break
        c.rect(mx, y, mw, h, (255, 255, 255), radius=6, outline=rule)
        face(c, mx + 18, y + 18, 40, who)
        bx = mx + 76
        line_text = byline.format(n=who)
        if n == 0:
            named(c, bx, y + 18, line_text, who, 13, grey, "time")
        else:
            c.text(bx, y + 18, line_text, 13, grey, "time")
        c.text_right(mx + mw - 18, y + 18, "#%d" % (n + 1), 12, grey, "chrome")
        yy = y + 48
        if quote:
            c.rect(bx, yy, tw, len(qlines) * 18 + 34, (245, 246, 243))
            c.rect(bx, yy, 3, len(qlines) * 18 + 34, accent)
            c.text(bx + 14, yy + 8, ui(rng, k, ["{n} 写道："], ["{n} wrote:"]).format(n=quote), 12, grey, "quote", bold=True)
            for j, ln in enumerate(qlines):
                c.text(bx + 14, yy + 28 + j * 18, ln, 12, grey, "quote")
            yy += len(qlines) * 18 + 44
        for ln in plines:
            c.text(bx, yy, ln, 14, fg, "meta")
            yy += 24
        for ln in tlines:
            c.text(bx, yy, ln, 14, fg, "body" if n == 0 else "meta")
            yy += 24
        if n == 0:  # the engine in the works
            c.rect(bx, yy + 6, 240, 136, (178, 176, 168), radius=4)
            c.rect(bx, yy + 110, 240, 32, (120, 116, 108), radius=4)
            engine(c, bx + 40, yy + 36, 160, paint, steam=False)
            yy += 150
        c.text(bx, yy + 8, ui(rng, k, ["♥ %d   回复   分享"], ["♥ %d   Reply   Share"]) % rng.randrange(0, 30), 12, grey, "chrome")
        y += h + 14
    # the side column
    sx = mx + mw + 24
    sw = c.w - sx - 26
    c.rect(sx, 102, sw, 170, (255, 255, 255), radius=6, outline=rule)
    c.text(sx + 16, 116, ui(rng, k, ["下一个工作周末"], ["Next working party"]), 14, fg, "chrome", bold=True)
    y = lines_at(c, sx + 16, 146, pick(rng, k, ["4月19日 周六 8:30\n机库集合，刷车厢"], ["Sat 19 April, 8:30\nmeet at the shed, painting coaches"]),
                 13, fg, "meta", sw - 32)
    face(c, sx + 16, y + 6, 26, d[4])
    c.text(sx + 50, y + 10, fit(c, ui(rng, k, ["带队：{n}"], ["Leader: {n}"]).format(n=d[4]), 13, sw - 66), 13, fg, "meta")
    c.rect(sx, 288, sw, 180, (255, 255, 255), radius=6, outline=rule)
    c.text(sx + 16, 302, ui(rng, k, ["在线会员"], ["Members online"]), 14, fg, "chrome", bold=True)
    for i, who in enumerate([d[3], d[2]] + others195(rng, k, 1)):
        face(c, sx + 16, 336 + i * 40, 26, who)
        c.text(sx + 52, 340 + i * 40, fit(c, who, 13, sw - 70), 13, fg, "meta")
    return c, k["truth"]


def cx_timetable_share(rng, scale, fonts):
    """The timetable planner's train graph on a desktop: the stations down the side, the day's trains drawn across
    the hours with their reporting numbers, the train list with each train's engine and crew, the file's editors at
    the top and who compiled it in the status bar; over it the asker's "shared a file with you" pop-up with her
    message holding the request, and a colleague's comment toast in the corner."""
    k = content195(rng, *novel.item(rng, SHARE195))
    c = Canvas(1360, 820, scale, (255, 255, 255), fonts)
    fg, grey, rule = (30, 32, 38), (104, 108, 118), (226, 228, 232)
    accent = rng.choice([(0, 110, 200), (170, 60, 40), (30, 130, 90)])
    white = (255, 255, 255)
    d = k["decoys"]
    me = d[0]
    railway = pick(rng, k, *LINE195)
    names = STATIONS195[railway]
    c.rect(0, 0, c.w, 44, (246, 247, 249))
    c.rect(0, 44, c.w, 1, rule)
    doc = ui(rng, k, ["2025 运行图 · 绿色日"], ["2025 working timetable · Green days"])
    c.text(18, 12, ui(rng, k, ["运行图编制"], ["Pathfinder"]), 15, accent, "chrome", bold=True)
    c.text(150, 13, fit(c, doc, 14, 500), 14, fg, "chrome")
    for i, who in enumerate([d[2], d[4], me]):
        face(c, c.w - 180 + i * 22, 8, 28, who)
    share = ui(rng, k, ["共享"], ["Share"])
    c.rect(c.w - 96, 8, 80, 28, accent, radius=14)
    c.text(c.w - 56 - c.width(share, 13) / 2, 13, share, 13, white, "chrome")
    # the train list
    c.rect(0, 45, 290, c.h - 75, (249, 250, 251))
    c.rect(290, 45, 1, c.h - 75, rule)
    c.text(18, 60, ui(rng, k, ["车次"], ["Trains"]), 14, fg, "chrome", bold=True)
    locos = pick(rng, k, [LOCOS195[0]], [LOCOS195[1]])
    crew = [d[1], d[3], d[5]] + others195(rng, k, 3)
    # reporting number, departure, hours end to end, up or down, steam (1) or the diesel (0)
    paths = [("1T01", 9.5, 0.9, False, 1), ("2T02", 10.7, 0.9, True, 1), ("1T03", 11.9, 0.9, False, 1),
             ("2T04", 13.2, 0.9, True, 1), ("1T05", 14.4, 0.9, False, 0), ("2T06", 15.6, 0.9, True, 1)]
    colours = [mix(accent, (0, 0, 0), 0.1) if p[4] else (140, 140, 150) for p in paths]
    y = 92
    for i, p in enumerate(paths):
        c.rect(14, y, 262, 62, white, radius=6, outline=rule)
        c.rect(14, y, 5, 62, colours[i], radius=2)
        at = "%02d:%02d" % (int(p[1]), round(p[1] % 1 * 60))
        c.text(28, y + 8, "%s  %s" % (p[0], at), 13, fg, "meta", bold=True)
        c.text(28, y + 30, fit(c, "%s · %s" % (locos[i % len(locos)], crew[i]), 12, 240), 12, grey, "meta")
        y += 72
    # the graph
    gx, gy, gw, gh = 400, 90, 900, 560
    stations = list(zip(names, [0, 0.22, 0.46, 0.71, 1]))
    for name, at in stations:
        c.text_right(gx - 12, gy + at * gh - 8, name, 13, fg, "meta")
    graph(c, gx, gy, gw, gh, stations, list(range(9, 18)), paths, colours, grey, rule)
    c.rect(0, c.h - 30, c.w, 30, (246, 247, 249))
    c.rect(0, c.h - 30, c.w, 1, rule)
    c.text(16, c.h - 23, fit(c, ui(rng, k, ["编制：{n} · 上次保存 今天 08:12 · 6 列车"], ["Compiled by {n} · saved today 08:12 · 6 trains"])
                             .format(n=d[1]), 12, 700), 12, grey, "meta")
    # the toast
    tx, ty, tw = 24, c.h - 130, 330
    hide_under(c, tx, ty, tw, 84)
    c.rect(tx + 3, ty + 4, tw, 84, (196, 198, 204), radius=8)
    c.rect(tx, ty, tw, 84, (40, 44, 52), radius=8)
    face(c, tx + 14, ty + 14, 26, d[2])
    c.text(tx + 50, ty + 14, fit(c, ui(rng, k, ["{n} 评论了 1T05"], ["{n} commented on 1T05"]).format(n=d[2]), 13, tw - 64), 13, white, "meta",
           bold=True)
    c.text(tx + 50, ty + 40, fit(c, pick(rng, k, ["这班要不要在{s}多停两分钟上水？", "1T05 改用柴油机车吧"],
                                         ["Should this one wait two minutes at {s} for water?", "Diesel on 1T05, surely?"]).format(s=names[2]),
                                 12, tw - 64), 12, (214, 218, 224), "meta")
    # the pop-up
    pw = 560
    message = asked(rng, k, joined=rng.random() < 0.6)
    mlines = wrap(c, message, 14, pw - 130)
    ph = 226 + 22 * len(mlines)
    px, py = (c.w - pw) / 2 + 60, max(70, (c.h - ph) / 2 - 20)
    hide_under(c, px, py, pw + 6, ph + 8)
    c.rect(px + 4, py + 6, pw, ph, (170, 174, 182), radius=12)
    c.rect(px, py, pw, ph, white, radius=12, outline=rule)
    verb = ui(rng, k, ["{n} 共享给你一个文件"], ["{n} shared a file with you"]).format(n=k["asker"])
    face(c, px + 24, py + 24, 40, k["asker"])
    named(c, px + 78, py + 26, fit(c, verb, 16, pw - 130), k["asker"], 16, fg, "meta", bold=True)
    team = ui(rng, k, ["{l} · 宣传组", "{l} · 客运部"], ["Publicity · {l}", "Visitor services · {l}"]).format(l=railway)
    c.text(px + 78, py + 50, fit(c, team, 12, pw - 130), 12, grey, "meta")
    c.text_right(px + pw - 20, py + 18, "×", 20, grey, "chrome")
    shared = pick(rng, k, ["{d}_草稿.docx", "{d} 文字和时刻.docx"], ["{D} - words and times.docx", "{D} draft.docx"]) \
        .format(d=k["deliverable"], D=capital(k["deliverable"]))
    c.rect(px + 78, py + 84, pw - 102, 40, (246, 247, 249), radius=6, outline=rule)
    c.rect(px + 90, py + 93, 18, 22, (40, 100, 200), radius=3)
    c.text(px + 118, py + 95, fit(c, shared, 13, pw - 160), 13, fg, "meta")
    yy = py + 142
    c.rect(px + 78, yy - 4, 3, 22 * len(mlines) + 6, mix(rule, accent, 0.5))
    for ln in mlines:
        c.text(px + 92, yy, ln, 14, fg, "body")
        yy += 22
    bx = px + pw - 24
    for i, b in enumerate(ui(rng, k, [["打开", "稍后"]], [["Open", "Not now"]])):
        bw = c.width(b, 14) + 36
        bx -= bw
        c.rect(bx, py + ph - 56, bw, 36, accent if i == 0 else white, radius=18, outline=None if i == 0 else rule)
        c.text(bx + 18, py + ph - 48, b, 14, white if i == 0 else accent, "chrome")
        bx -= 12
    return c, k["truth"]


def cx_booking_office(rng, scale, fonts):
    """The booking office counter photographed: the printed timetable notice with the station master's name at its
    foot, the rack of card tickets, the day's duty card naming the booking clerk, a colleague's sticky note, and a
    memo pad's page handwritten to the designer with the request, signed by the asker under it."""
    k = content195(rng, *novel.item(rng, PHOTO195), no_size=0.15)
    wood = rng.choice([(120, 78, 46), (98, 64, 40), (140, 96, 58)])
    c = Canvas(1040, 800, scale, wood, fonts)
    d = k["decoys"]
    for j in range(40):  # the counter's grain
        gy = rng.uniform(0, 800)
        c.rect(rng.uniform(-300, 900), gy, rng.uniform(200, 500), 1, mix(wood, (0, 0, 0), rng.uniform(0.1, 0.25)))
    ink = (30, 30, 36)
    railway = pick(rng, k, *LINE195)
    names = STATIONS195[railway]
    # the timetable notice
    nx, ny, nw, nh = 40, 40, 440, 520
    c.rect(nx + 5, ny + 6, nw, nh, mix(wood, (0, 0, 0), 0.4))
    c.rect(nx, ny, nw, nh, (250, 248, 238))
    c.rect(nx, ny, nw, 56, (34, 70, 48))
    c.text(nx + 18, ny + 8, fit(c, railway, 17, nw - 36), 17, (250, 240, 200), "chrome", bold=True)
    c.text(nx + 18, ny + 32, ui(rng, k, ["绿色日时刻表"], ["GREEN TIMETABLE"]), 12, (230, 226, 200), "chrome")
    times = [["09:30", "11:00", "12:45", "14:30", "16:00"], ["10:15", "11:45", "13:30", "15:15", "16:45"]]
    c.text(nx + 18, ny + 74, names[0], 14, ink, "meta", bold=True)
    c.text(nx + 230, ny + 74, names[-1], 14, ink, "meta", bold=True)
    for j in range(5):
        c.text(nx + 18, ny + 106 + j * 30, ui(rng, k, ["{t} 开"], ["dep {t}"]).format(t=times[0][j]), 14, ink, "time")
        c.text(nx + 230, ny + 106 + j * 30, ui(rng, k, ["{t} 开"], ["dep {t}"]).format(t=times[1][j]), 14, ink, "time")
    c.rect(nx + 18, ny + 266, nw - 36, 1, ink)
    notes = ui(rng, k, [["全程约35分钟，沿途各站停车", "儿童（3–15岁）半价", "车上不设售票，请在本窗口购票"]],
               [["About 35 minutes end to end, calling at all stations", "Children 3–15 half fare",
                 "No tickets sold on the train, please buy here"]])
    for j, ln in enumerate(notes):
        c.text(nx + 18, ny + 280 + j * 24, fit(c, ln, 12, nw - 36), 12, ink, "chrome")
    engine(c, nx + 256, ny + 400, 150, (34, 70, 48))
    c.text(nx + 18, ny + nh - 40, fit(c, ui(rng, k, ["站长：{n}"], ["Station master: {n}"]).format(n=d[3]), 13, 220), 13, ink, "meta")
    for cx in (nx + 10, nx + nw - 18):
        c.circle(cx, ny + 8, 8, (180, 180, 186))
    # the ticket rack
    rx, ry = 40, 600
    c.rect(rx, ry, 440, 170, mix(wood, (0, 0, 0), 0.3))
    for i in range(2):
        for j in range(8):
            cx, cy = rx + 12 + j * 53, ry + 12 + i * 78
            c.rect(cx, cy, 46, 68, mix(wood, (0, 0, 0), 0.5))
            c.rect(cx + 6, cy + 6, 34, 58, rng.choice([(232, 222, 180), (210, 170, 180), (180, 210, 200), (236, 236, 226)]))
            c.rect(cx + 10, cy + 16, 26, 2, (80, 80, 80))
    # the duty card
    dx, dy = 520, 560
    c.rect(dx + 4, dy + 5, 220, 120, mix(wood, (0, 0, 0), 0.4))
    c.rect(dx, dy, 220, 120, (255, 255, 255))
    c.text(dx + 14, dy + 14, ui(rng, k, ["今日值班"], ["ON DUTY TODAY"]), 13, ink, "chrome", bold=True)
    c.text(dx + 14, dy + 44, fit(c, ui(rng, k, ["售票员：{n}"], ["Booking clerk: {n}"]).format(n=d[1]), 13, 190), 13, ink, "meta")
    c.text(dx + 14, dy + 70, fit(c, ui(rng, k, ["列车长：{n}"], ["Guard: {n}"]).format(n=d[2]), 13, 190), 13, ink, "meta")
    # the memo pad
    mx, my, mw, mh = 520, 40, 470, 490
    c.rect(mx + 6, my + 8, mw, mh, mix(wood, (0, 0, 0), 0.4))
    c.rect(mx, my, mw, mh, (254, 253, 246))
    c.rect(mx, my, mw, 48, (236, 232, 214))
    c.text(mx + 18, my + 8, fit(c, railway, 13, mw - 36), 13, (80, 70, 50), "chrome", bold=True)
    c.text(mx + 18, my + 27, ui(rng, k, ["便笺"], ["MEMO"]), 11, (110, 100, 80), "chrome")
    for j in range(11):
        c.rect(mx + 16, my + 100 + j * 34, mw - 32, 1, (200, 208, 224))
    pen = rng.choice([(30, 50, 140), (30, 30, 36), (110, 30, 30)])
    pen_text(c, HAND195, mx + 22, my + 62, pick(rng, k, ["给 {n}（设计）："], ["For {n} (design):"]).format(n=d[0]), 19, pen, "meta")
    y = my + 104
    for ln in in_pen(c, HAND195, wrap, asked(rng, k, joined=True), 19, mw - 50):
        pen_text(c, HAND195, mx + 24, y, ln, 19, pen, "body")
        y += 34
    pen_text(c, HAND195, mx + 24, y, pick(rng, k, ["谢谢！"], ["Thanks!"]), 18, pen, "meta")
    sign = pick(rng, k, ["—— "], ["— "]) + k["asker"]
    pen_text(c, HAND195, mx + mw - 36 - in_pen(c, HAND195, lambda c: c.width(sign, 19)), y + 36, sign, 19, pen, "sender")
    # the sticky note
    sx, sy = 790, 590
    c.rect(sx + 4, sy + 4, 210, 150, mix(wood, (0, 0, 0), 0.4))
    c.rect(sx, sy, 210, 150, (255, 234, 130))
    note = pick(rng, k, ["零钱已点：500元\n—— {n}", "车票打号机没墨了\n—— {n}"], ["Float counted: £50\n— {n}", "Dating press needs ink\n— {n}"])
    yy = sy + 18
    for said_line_text in note.format(n=d[4]).split("\n"):
        for bit in in_pen(c, HAND195, wrap, said_line_text, 17, 180):
            pen_text(c, HAND195, sx + 16, yy, bit, 17, (40, 40, 40), "meta")
            yy += 30
    photographed(c, rng)
    return c, k["truth"]


def cx_charter_order(rng, scale, fonts):
    """The charter desk's back office open on a customer's booking: the train and the design-and-make item with
    their options, the customer's note with the request, the staff's timeline; the customer (the asker) in the
    card across the top with her contact details, the contact on the day (someone else), the designer it was
    handed to; the signed-in member of staff at the top."""
    k = charter195(rng, *novel.item(rng, ORDER195), no_size=0.1)
    c = Canvas(1320, 860, scale, (240, 241, 238), fonts)
    fg, grey, rule = (30, 32, 30), (108, 112, 106), (222, 224, 220)
    accent = rng.choice([(30, 90, 60), (120, 40, 40), (40, 70, 130)])
    white = (255, 255, 255)
    d = k["decoys"]
    railway = pick(rng, k, *LINE195)
    names = STATIONS195[railway]
    c.rect(0, 0, 64, c.h, mix(accent, (0, 0, 0), 0.5))
    for i in range(7):
        c.rect(20, 80 + i * 52, 24, 24, accent if i == 2 else mix(accent, (255, 255, 255), 0.35), radius=6)
    c.rect(64, 0, c.w - 64, 56, white)
    c.rect(64, 56, c.w - 64, 1, rule)
    c.text(86, 17, fit(c, ui(rng, k, ["{l} · 包车预订后台"], ["{l} · charter bookings"]).format(l=railway), 15, 400), 15, fg, "chrome",
           bold=True)
    c.rect(520, 12, 360, 32, (240, 241, 238), radius=8)
    c.text(536, 19, ui(rng, k, ["搜索预订、客户"], ["Search bookings, customers"]), 13, grey, "chrome")
    face(c, c.w - 48, 12, 32, d[4])
    c.text_right(c.w - 58, 19, d[4], 13, fg, "meta")
    no = "CH-%05d" % rng.randrange(10000, 99999)
    head = ui(rng, k, ["预订 {n}"], ["Booking {n}"]).format(n=no)
    c.text(96, 76, head, 22, fg, "chrome", bold=True)
    xx = chip(c, 110 + c.width(head, 22, True), 81, ui(rng, k, ["已付定金"], ["Deposit paid"]), 11, fg, (222, 226, 222), "chrome")
    chip(c, xx, 81, ui(rng, k, ["待设计"], ["Awaiting design"]), 11, (110, 60, 0), (255, 222, 150), "chrome")
    c.text(96, 112, ui(rng, k, ["2025年4月2日 21:16 · 来自官网"], ["2 April 2025 at 21:16 from the website"]), 12, grey, "time")
    # the customer, across the top
    cy = 140
    c.rect(96, cy, c.w - 126, 96, white, radius=10, outline=rule)
    face(c, 116, cy + 22, 52, k["asker"])
    c.text(184, cy + 20, ui(rng, k, ["客户"], ["Customer"]), 12, grey, "chrome")
    c.text(184, cy + 40, k["asker"], 17, accent, "sender", bold=True)
    occasion = pick(rng, k, ["婚礼", "七十岁生日", "退休纪念"], ["Wedding", "Seventieth birthday", "Retirement send-off"])
    if any(w in k["deliverable"] + k["deadline_text"] for w in ("婚礼", "wedding")):  # her note names the day
        occasion = pick(rng, k, ["婚礼"], ["Wedding"])
    c.text(184 + c.width(k["asker"], 17, True) + 14, cy + 44, fit(c, ui(rng, k, ["场合：{o}"], ["Occasion: {o}"]).format(o=occasion), 12, 200),
           12, grey, "meta")
    local = "".join(ch for ch in k["asker"].lower() if ch.isascii() and ch.isalpha()) or "steam%d" % rng.randrange(100, 999)
    c.text(640, cy + 24, "%s@%s" % (local, pick(rng, k, ["163.com", "qq.com"], ["mail.com", "outlook.com"])), 13, fg, "meta")
    phone = ui(rng, k, ["13%d %04d %04d"], ["07%d %03d %04d"]) % (rng.randrange(10), rng.randrange(1000), rng.randrange(10000))
    c.text(640, cy + 50, phone, 13, fg, "meta")
    c.text(960, cy + 24, ui(rng, k, ["人数：{n} 位"], ["Party of {n}"]).format(n=rng.randrange(30, 90)), 13, fg, "meta")
    c.text(960, cy + 50, ui(rng, k, ["首次包车"], ["First charter"]), 13, fg, "meta")
    # the items
    mx, mw = 96, 780
    y = cy + 116
    money = ui(rng, k, ["¥{0:,}"], ["£{0:,}"])
    train = (pick(rng, k, ["包车：两节车厢往返"], ["Private charter, two coaches, return"]),
             [ui(rng, k, ["{a} — {b} 往返"], ["{a} to {b} and back"]).format(a=names[0], b=names[-1]),
              ui(rng, k, ["牵引：{l}"], ["Engine: {l}"]).format(l=pick(rng, k, *LOCOS195))], 1, rng.choice([2400, 3200, 4100]))
    extra = (pick(rng, k, ["定制设计与制作"], ["Bespoke design and make"]),
             [ui(rng, k, ["项目：{d}"], ["Item: {d}"]).format(d=k["deliverable"])], 1, rng.choice([180, 260, 340]))
    c.rect(mx, y, mw, 300, white, radius=10, outline=rule)
    c.text(mx + 20, y + 16, ui(rng, k, ["预订内容"], ["Items"]), 14, fg, "chrome", bold=True)
    yy = y + 52
    for name, options, qty, price in (train, extra):
        c.rect(mx + 20, yy, 52, 52, (232, 234, 230), radius=6)
        if name == train[0]:
            engine(c, mx + 26, yy + 18, 40, rng.choice(PAINT195), steam=False)
        else:  # a board, lettered
            c.rect(mx + 28, yy + 14, 36, 24, accent, radius=8)
            c.rect(mx + 34, yy + 24, 24, 3, (240, 230, 200))
        c.text(mx + 88, yy, fit(c, name, 14, 400), 14, accent, "meta")
        for j, o in enumerate(options):
            c.text(mx + 88, yy + 22 + j * 20, fit(c, o, 12, 400), 12, grey, "meta")
        c.text(mx + 520, yy, "%s × %d" % (money.format(price), qty), 13, grey, "meta")
        c.text_right(mx + mw - 20, yy, money.format(price * qty), 13, fg, "meta")
        yy += 80
    total = train[3] + extra[3]
    for label, value, bold in ((ui(rng, k, ["合计"], ["Total"]), total, True), (ui(rng, k, ["已付定金"], ["Deposit paid"]), total // 4, False),
                               (ui(rng, k, ["待付"], ["Balance due"]), total - total // 4, False)):
        c.text(mx + 460, yy, label, 13, fg, "chrome", bold=bold)
        c.text_right(mx + mw - 20, yy, money.format(value), 13, fg, "meta", bold=bold)
        yy += 28
    # the customer's note
    y += 318
    note = asked(rng, k, joined=rng.random() < 0.5)
    y = note_card(c, mx, y, mw, ui(rng, k, ["客户留言"], ["Customer note"]), note, (fg, white, rule)) + 18
    c.text(mx, y, ui(rng, k, ["时间线"], ["Timeline"]), 14, fg, "chrome", bold=True)
    y += 30
    log = [(d[1], ui(rng, k, ["把设计转给了 {n}"], ["passed the design to {n}"]).format(n=d[0]), ui(rng, k, ["今天 09:30"], ["Today 09:30"])),
           (d[5], pick(rng, k, ["备注：已电话确认车厢和上车站", "备注：客户想在中途站拍合影"],
                       ["noted: rang to confirm coaches and boarding station", "noted: they'd like a group photo at the halfway station"]),
            ui(rng, k, ["昨天 16:05"], ["Yesterday 16:05"])),
           (None, ui(rng, k, ["客户提交预订并付定金"], ["Booking made and deposit paid"]), ui(rng, k, ["4月2日 21:16"], ["2 Apr 21:16"]))]
    timeline(c, mx, y, mw, log, (fg, grey, accent))
    # the right column
    sx, sw = mx + mw + 20, c.w - mx - mw - 50
    y = cy + 116
    person_card(c, sx, y, sw, 176, ui(rng, k, ["当天联系人"], ["Contact on the day"]), d[2], (fg, white, rule))
    c.text(sx + 20, y + 98, ui(rng, k, ["上车站：{s}"], ["Boarding at {s}"]).format(s=names[0]), 13, fg, "meta")
    c.text(sx + 20, y + 124, ui(rng, k, ["发车 10:40"], ["Departs 10:40"]), 13, fg, "time")
    y += 192
    person_card(c, sx, y, sw, 104, ui(rng, k, ["负责设计"], ["Designer"]), d[0], (fg, white, rule))
    y += 120
    tag_card(c, sx, y, sw, ui(rng, k, ["标签"], ["Tags"]), [ui(rng, k, ["包车"], ["Charter"]), ui(rng, k, ["定制"], ["Bespoke"])], (fg, white, rule, (232, 234, 230)))
    return c, k["truth"]


LOOKS195 = {name[3:]: f for name, f in globals().items() if name.startswith("cx_")}


if __name__ == "__main__":
    novel.main_of(LOOKS195, "novel195.")
