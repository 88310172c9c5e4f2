#!/usr/bin/python3 -B
"""A hundred-and-forty-third group of screens, all from ferry operators and
water taxis (the deck crew's group chat on a phone with a sailing update card
in it, the water taxi dispatch console with its harbour map and the ops
channel's log of "name: text" lines, a forwarded mail read in a phone's mail
app with the harbour office's notice under it, the fleet desk open on a
ticket with its details panel, a form tool's responses to the private
charter enquiry with one response open, the crew room whiteboard
photographed with a sticky note on it, a phone's visual voicemail with one
message transcribed, a shared drive with its notifications panel open over
it), with names, deliverables, asks, sizes, deadlines, labels and chatter of
their own.

For evaluation only: these looks and this vocabulary are never trained or
tuned on, so the score on them is a check of how far the engine reads screens
it was not fitted to. Keep this file out of every training command; score
the set once.

  /usr/bin/python3 -B novel143.py --out DIR [--seed novel143] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel143.<look>", held out), so score.py reads the set
unchanged.
"""

import gen
import novel
from draw import Canvas
from novel import asked, capital, chip, dash, due, face, lines_at, lines_to, mix, pick, wrap
from novel5 import fit, ui
from novel16 import chat_end, chat_feed, face_rows, in_pen, named, pen_text, photographed

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

COMMON143 = "穆巫温施应荆浦伍"
RARE143 = "邴汲"
GIVEN143 = ["棹远", "篙宁", "桨歌", "橹青", "锚安", "渚平", "缆晴", "渡岚", "汐楠", "舷月", "舸然", "艄朗", "棹禾"]
EN_FIRST143 = ["Thorfinn", "Eydis", "Hallvard", "Alvhild", "Sweyn", "Erlend", "Ragnvald", "Thorbjorg", "Asleif"]
EN_LAST143 = ["Corsie", "Heddle", "Seatter", "Stanger", "Gaudie", "Bichan", "Cursiter", "Towrie", "Moodie"]
PINYIN143 = ["Wen Gaoning", "Shi Jiangge", "Ying Luqing", "Jing Zhuping", "Mu Dulan", "Wu Geran"]

ASKS143 = ["码头这边想请设计做个{d}", "{d}能否请设计同事出一版", "船队这边缺个{d}，拜托了", "想劳驾设计帮忙画个{d}"]
EN_ASKS143 = ["Could design rig up a {d} for the boats?", "The quay really needs a {d}", "Is there design time going for a {d}?",
              "Would design have a slot for a {d}?"]
# boards on the quays and wraps on the hulls are measured large, tickets and stickers small, leaflets and maps as
# pages, the booking app and the socials in pixels, the website's header as a strip
LARGE143 = ([("2.7米宽 0.75米高", "2.7m×0.75m"), ("165×55厘米", "165cm×55cm"), ("1450×520mm", "1450mm×520mm"), ("A0 横向上墙", "A0")],
            [("2.7 m wide by 0.75 m tall", "2.7m×0.75m"), ("165 x 55 cm", "165cm×55cm"), ("1450 x 520 mm", "1450mm×520mm"),
             ("A0, landscape on the wall", "A0")])
SMALL143 = ([("72×145毫米", "72mm×145mm"), ("A6 正反都要印", "A6"), ("6.4×9.8cm", "6.4cm×9.8cm"), ("44×44毫米", "44mm×44mm")],
            [("72 x 145 mm", "72mm×145mm"), ("A6, the back printed as well", "A6"), ("6.4 by 9.8 cm", "6.4cm×9.8cm")])
PAGE143 = ([("A4 三等分折", "A4"), ("105×210毫米", "105mm×210mm"), ("A3 整版单页", "A3")],
           [("A4 in three folds", "A4"), ("105 x 210 mm", "105mm×210mm"), ("A3, one whole sheet", "A3")])
SCREEN143 = ([("1125*1400 竖图", "1125×1400"), ("1242*2400", "1242×2400")],
             [("1125 x 1400 px", "1125×1400"), ("1242 by 2400", "1242×2400")])
STRIP143 = ([("1600*480 横幅", "1600×480"), ("1880*560", "1880×560")], [("1600 x 480 px", "1600×480"), ("1880 by 560", "1880×560")])
# what each look's asker is most likely to want, each with the sizes it is measured in
CHAT143 = [(("候船区时刻表看板", "时刻表看板"), ("waiting room timetable board", "timetable board"), [LARGE143, PAGE143]),
           (("救生衣穿戴步骤图", "穿戴步骤"), ("lifejacket how-to sign", "lifejacket"), [LARGE143, PAGE143]),
           (("售票窗口船票票价板", "票价板"), ("ticket window fare chart", "fare chart"), [LARGE143])]
DISPATCH143 = [(("水上的士招呼站站牌", "招呼站站牌"), ("water taxi stop sign", "taxi stop sign"), [LARGE143]),
               (("船身编号贴", "船身编号"), ("set of hull number decals", "hull number"), [LARGE143, SMALL143]),
               (("叫船小程序启动页", "叫船小程序"), ("booking app launch screen", "booking app launch"), [SCREEN143])]
MAIL143 = [(("夏季加密航班海报", "加密航班"), ("summer extra sailings poster", "extra sailings"), [LARGE143, SCREEN143]),
           (("航道施工改线通知", "改线通知"), ("channel works diversion notice", "diversion notice"), [LARGE143, PAGE143]),
           (("绕行航线示意图", "绕行航线"), ("detour route diagram", "detour route"), [PAGE143, SCREEN143])]
TICKET143 = [(("客舱座位号贴", "座位号贴"), ("set of cabin seat number stickers", "cabin seat number"), [SMALL143]),
             (("甲板禁烟标识", "禁烟标识"), ("no smoking sign for the decks", "no smoking"), [SMALL143, LARGE143]),
             (("船侧广告喷绘", "船侧广告"), ("hull side advert wrap", "hull side advert"), [LARGE143])]
CHARTER143 = [(("婚礼游船登船卡", "登船卡"), ("wedding cruise boarding cards", "boarding cards"), [SMALL143]),
              (("船头欢迎横幅", "船头横幅"), ("bow welcome banner", "bow banner"), [LARGE143]),
              (("游船晚宴餐单", "游船晚宴"), ("dinner cruise menu", "cruise menu"), [PAGE143, SMALL143])]
BOARD143 = [(("自行车上船须知", "自行车上船"), ("bikes on board notice", "bikes on board"), [LARGE143, PAGE143]),
            (("宠物乘船规定牌", "宠物乘船"), ("dogs on deck rules sign", "dogs on deck"), [LARGE143, SMALL143]),
            (("晕船袋位置提示贴", "晕船袋"), ("sick bag locator sticker", "sick bag"), [SMALL143])]
VOICE143 = [(("跳岛一日通票宣传单", "跳岛一日通"), ("island-hopper day ticket leaflet", "island-hopper"), [PAGE143]),
            (("日落航线海报", "日落航线"), ("sunset sailing poster", "sunset sailing"), [LARGE143, SCREEN143]),
            (("观光航线手绘地图", "航线地图"), ("harbour sightseeing map", "sightseeing map"), [PAGE143, LARGE143])]
DRIVE143 = [(("新船命名典礼请柬", "命名典礼"), ("new boat naming ceremony invitation", "naming ceremony"), [PAGE143, SCREEN143]),
            (("官网时刻表横幅", "时刻表横幅"), ("website timetable banner", "timetable banner"), [STRIP143]),
            (("通航满十年纪念海报", "通航满十年"), ("poster marking ten years of sailings", "ten years of sailings"), [LARGE143, SCREEN143])]

SIZE_FORMS143 = ["出来的成品{s}", "版面做{s}", "幅面照{s}来"]
EN_SIZE_FORMS143 = ["we've measured for {s}", "{s} by the time it's printed", "{s} after the trim"]
DEADLINES143 = [("夏季时刻表启用前", "夏季时刻表启用"), ("6月2日早班船开航前", "6月2日早班船开航"), ("龙舟赛封航前", "龙舟赛封航"),
                ("周五码头验收前", "周五码头验收"), ("新船首航前", "新船首航"), ("端午小长假前", "端午小长假")]
EN_DEADLINES143 = [("before the summer timetable kicks in", "summer timetable kicks in"), ("by the 6:15 sailing on the 2nd", "6:15 sailing on the 2nd"),
                   ("ahead of the regatta closures", "regatta closures"), ("before Friday's pier inspection", "Friday's pier inspection"),
                   ("by the new boat's maiden trip", "new boat's maiden trip")]
DEADLINE_FORMS143 = ["{t}要挂好", "{t}给个定稿", "{t}劳驾弄出来"]
EN_DEADLINE_FORMS143 = ["up and showing {t}", "{t} if design can manage", "in place {t}, tide permitting"]
CHATTER143 = ["二号船的缆绳磨得厉害", "今早雾大，首班推迟十分钟", "加油船下午两点靠北码头", "候船厅的售票机又吞卡了", "救生圈检查表谁签一下"]
EN_CHATTER143 = ["Stern line on boat two is badly chafed", "Fog's thick, first sailing held ten minutes",
                 "Fuel barge alongside Kirk Quay at two", "The ticket machine in the waiting room is eating cards again"]
ACKS143 = ["行，把码头现场拍几张给我", "收到，后天给你看初稿", "好，我套用船身的配色", "没问题，文字最后谁拍板？"]
EN_ACKS143 = ["Righto, photo of the quay please", "Rough version by Wednesday night", "I'll borrow the hull colours",
              "Fine, who has the final say on the words?"]
# a customer hiring a boat asks as a customer does, to a date of her own
CHARTER_ASKS143 = ["能请你们的设计师帮我们做{d}吗", "想顺便订一套{d}", "{d}可以请贵司设计吗"]
EN_CHARTER_ASKS143 = ["Could your designer make our {d}?", "We'd like to add our own {d} to the booking",
                      "Is it possible for your team to design the {d}?"]
CHARTER_DEADLINES143 = [("6月11日之前", "6月11日"), ("下月5号前", "下月5号"), ("5月底前", "5月底")]
EN_CHARTER_DEADLINES143 = [("by 11 June", "11 June"), ("before the 5th of next month", "5th of next month"),
                           ("by the end of May", "end of May")]
CHARTER_FORMS143 = ["{t}能收到就好", "希望{t}能送到", "{t}务必到我们手上"]
EN_CHARTER_FORMS143 = ["we'd need everything {t}", "{t} without fail, if you can", "{t}, so there's time to check"]


person143 = novel.person_of(EN_FIRST143, EN_LAST143, PINYIN143, ["Mu", "Wen", "Jing"], RARE143, COMMON143, GIVEN143,
                            rare_share=0.02)


WORDS143 = dict(person=person143, asks=(ASKS143, EN_ASKS143), deadlines=(DEADLINES143, EN_DEADLINES143),
                size_forms=(SIZE_FORMS143, EN_SIZE_FORMS143), deadline_forms=(DEADLINE_FORMS143, EN_DEADLINE_FORMS143),
                mend=novel.as_written)


content143 = novel.content_of(WORDS143, EN_FIRST143, EN_LAST143)
charter143 = novel.content_of(dict(WORDS143, asks=(CHARTER_ASKS143, EN_CHARTER_ASKS143),
                                   deadlines=(CHARTER_DEADLINES143, EN_CHARTER_DEADLINES143),
                                   deadline_forms=(CHARTER_FORMS143, EN_CHARTER_FORMS143)), EN_FIRST143, EN_LAST143)


def when143(rng, k):
    return ui(rng, k, ["刚刚", "6分钟前", "06:48", "昨天 19:26"], ["just now", "6 min ago", "6:48 AM", "Yesterday 7:26 PM"])


def others143(rng, k, n):
    """n more people of the screen (skippers, deckhands, passengers) who are neither the asker nor a decoy."""
    return novel.others(rng, k, n, person143)


MARKER143 = ("/usr/share/fonts/opentype/noto/NotoSansCJK-Medium.ttc", 2, "/usr/share/fonts/opentype/noto/NotoSansCJK-Medium.ttc", 2)
PEN143 = ("/usr/share/fonts/opentype/noto/NotoSerifCJK-SemiBold.ttc", 2, "/usr/share/fonts/opentype/noto/NotoSerifCJK-SemiBold.ttc", 2)
LINES143 = (["鹭屿轮渡", "双桥水巴", "东津渡船"], ["Skerryline Ferries", "Harbourhop Water Taxis", "Eastwick Ferry Co."])
DOMAINS143 = {"鹭屿轮渡": "luyuferry.cn", "双桥水巴": "shuangqiaoboat.cn", "东津渡船": "dongjinferry.cn",
              "Skerryline Ferries": "skerryline.co.uk", "Harbourhop Water Taxis": "harbourhop.co.uk", "Eastwick Ferry Co.": "eastwickferry.com"}
PIERS143 = (["北码头", "灯塔湾", "鹭屿", "老船坞", "渔人埠", "西堤"],
            ["Kirk Quay", "Lighthouse Steps", "Gull Isle", "Old Slipway", "Fishers' Wharf", "West Mole"])
BOATS143 = (["晨潮号", "银鸥号", "蓝鳍号", "鹭屿三号"], ["Morning Tide", "Silver Gull", "Puffin II", "Skerry Belle"])


# what brought each of the fleet desk's tickets about, by the deliverable's key
TROUBLE143 = dict.fromkeys(("座位号贴", "cabin seat number"), (
    ["{b}上个月刚翻新完客舱，原来的座位号全拆掉了，检验前得补齐。", "乘客老是坐错位置，船员只能一个个去解释。"],
    ["{b} had her cabin refitted last month and the old seat numbers all came off; they have to be back before the survey.",
     "Passengers on {b} keep sitting in the wrong seats and the crew end up sorting them out one by one."]))
TROUBLE143.update(dict.fromkeys(("禁烟标识", "no smoking"), (
    ["周末又有人在{b}的上层甲板抽烟，旧的贴纸早就晒掉了。", "检验员上次说{b}甲板上的禁烟标识看不清。"],
    ["Someone was smoking on {b}'s upper deck again at the weekend; the old stickers peeled off ages ago.",
     "The surveyor said last time that the no smoking signs on {b}'s decks can't be read."])))
TROUBLE143.update(dict.fromkeys(("船侧广告", "hull side advert"), (
    ["{b}下个月上排重新刷漆，正好把赞助商的广告做上去。", "赞助商续约了，{b}两侧的旧广告得换掉。"],
    ["{b} comes out of the water for her repaint next month, a good moment to put the sponsor's advert on.",
     "The sponsor has renewed, so the old advert down both sides of {b} has to go."])))


# ---------------------------------------------------------------- looks

def cx_deck_chat(rng, scale, fonts):
    """The deck crew's group chat on a phone: a deckhand @-mentioning another about the lines, the duty manager's
    sailing update card naming the skipper, chatter, then the asker (her name over her bubbles) with a photo of the
    weathered board on the quay and the request; a crewmate answers quoting her; the phone's owner writes on the
    right, unnamed. The oldest messages scroll away when the request would not fit."""
    k = content143(rng, *novel.item(rng, CHAT143))
    _, th = gen.theme(rng)
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey = th["text"], th["grey"]
    d = k["decoys"]
    line = pick(rng, k, *LINES143)
    gen.status_bar(c, th, rng)
    gen.title_bar(c, th, rng, 28, pick(rng, k, ["{o}·甲板组(%d)"], ["{o} deck (%d)"]).format(o=line) % rng.randrange(9, 30), "chrome")
    parts = asked(rng, k, joined=rng.random() < 0.5).split("\n")
    update = (ui(rng, k, ["航班动态"], ["SAILING UPDATE"]),
              pick(rng, k, ["{t} 开往{p}的班次因大风停航", "{t} 开往{p}的船晚点20分钟"],
                   ["{t} to {p} cancelled, high winds", "{t} to {p} running 20 min late"]).format(t=rng.choice(["10:40", "13:15", "16:50"]),
                                                                                                 p=pick(rng, k, *PIERS143)),
              ui(rng, k, ["船长：{n}"], ["Skipper: {n}"]).format(n=d[4]),
              pick(rng, k, *BOATS143))
    posts = [rng.uniform(0.3, 0.7) for _ in range(3)]  # the board's faded lines, fixed before the feed is measured
    items = [(d[1], "@%s %s" % (d[2], pick(rng, k, ["船尾那根缆换新的了，你靠泊时留意一下", "明早你开闸，钥匙在售票亭"],
                                            ["new stern line is on, mind it when you come alongside", "you're opening the gates tomorrow, keys are in the kiosk"])),
              "meta"),
             (d[5], "update", "meta"),
             (d[2], pick(rng, k, CHATTER143, EN_CHATTER143), "meta"),
             ("time", when143(rng, k), "time")]
    if rng.random() < 0.6:
        items.append((k["asker"], "photo", "meta"))
    items.append((k["asker"], pick(rng, k, ["码头上那块都晒褪色了，乘客老来问", "现在是手写贴在玻璃上的，风一吹就掉"],
                                   ["The one on the quay has faded to nothing, passengers keep asking",
                                    "Right now it's handwritten and taped to the glass, blows off every gale"]), "meta"))
    items += [(k["asker"], p, "body") for p in parts]
    items.append((d[3], ui(rng, k, ["「{n}：{q}」\n"], ["\"{n}: {q}\"\n"]).format(n=k["asker"], q=fit(c, parts[0], 11, 150))
                  + pick(rng, k, ACKS143, EN_ACKS143), "quote"))
    items.append(("me", pick(rng, k, ["我来弄，下班前先给你们看个方向", "好，我今晚排一下"],
                             ["Leave it with me, rough idea before end of shift", "I'll lay it out tonight"]), "meta"))

    def photo(c, name, text, role, y):
        c.rect(56, y, 190, 120, (120, 160, 190), radius=6)
        c.rect(56, y + 78, 190, 42, (60, 100, 130), radius=6)
        c.rect(92, y + 30, 8, 80, (90, 80, 70))
        c.rect(68, y + 16, 120, 60, (232, 226, 206))
        for j, w in enumerate(posts):
            c.rect(78, y + 28 + j * 14, 100 * w, 4, (200, 190, 170))
        return y + 132

    def update_card(c, name, text, role, y):
        w = 260
        lines = wrap(c, update[1], 13, w - 28)[:2]
        h = 70 + 20 * len(lines)
        c.rect(56, y, w, h, th["other"], radius=8)
        c.rect(56, y, 4, h, (220, 120, 40), radius=2)
        c.text(70, y + 10, update[0], 11, (220, 120, 40), "chrome", bold=True)
        c.text_right(56 + w - 12, y + 10, fit(c, update[3], 11, 110), 11, grey, "meta")
        for j, line in enumerate(lines):
            c.text(70, y + 32 + j * 20, line, 13, fg, "meta")
        c.text(70, y + 42 + 20 * len(lines), fit(c, update[2], 12, w - 28), 12, grey, "meta")
        return y + h + 12

    def feed(c, items, y):
        return chat_feed(c, items, y, th, d[0], k["asker"], special={"photo": photo, "update": update_card})

    chat_end(c, rng, k, th, feed, items)
    return c, k["truth"]


def cx_dispatch_console(rng, scale, fonts):
    """The water taxi dispatch console: the live jobs with who booked them and the boat sent, the harbour map with
    its piers and boats, and the ops channel's log down the right, each line "time name: text"; after the shift's
    first lines and a skipper's @-mention the asker writes two lines there, the trouble and the request, and the
    designer answers under them; the dispatcher on shift is signed in at the top."""
    k = content143(rng, *novel.item(rng, DISPATCH143))
    c = Canvas(1366, 800, scale, (236, 239, 243), fonts)
    fg, grey, rule = (28, 32, 40), (108, 116, 128), (218, 222, 228)
    accent = rng.choice([(0, 120, 160), (20, 90, 180), (0, 130, 110)])
    d = k["decoys"]
    me = d[5]
    piers = pick(rng, k, [PIERS143[0]], [PIERS143[1]])
    c.rect(0, 0, c.w, 50, (22, 34, 48))
    c.text(20, 14, ui(rng, k, ["水上的士调度台"], ["Water Taxi Dispatch"]), 17, (255, 255, 255), "chrome", bold=True)
    c.text(250, 17, ui(rng, k, ["在线船只 5 / 7   ·   风力 4 级   ·   能见度良好"], ["Boats on 5 / 7   ·   Wind F4   ·   Visibility good"]), 12,
           (170, 190, 210), "chrome")
    face(c, c.w - 46, 9, 32, me)
    c.text_right(c.w - 56, 16, ui(rng, k, ["值班：{n}"], ["On shift: {n}"]).format(n=me), 13, (255, 255, 255), "meta")
    # the live jobs
    jx, jw = 14, 470
    c.rect(jx, 64, jw, c.h - 78, (255, 255, 255), radius=8, outline=rule)
    c.text(jx + 16, 78, ui(rng, k, ["实时订单"], ["Live jobs"]), 15, fg, "chrome", bold=True)
    heads = ui(rng, k, [["时间", "上船 → 下船", "人数", "订船人", "船"]], [["Time", "Pick-up → Drop-off", "Pax", "Booked by", "Boat"]])
    xs = [16, 72, 232, 274, 400]
    for x, h in zip(xs, heads):
        c.text(jx + x, 110, h, 11, grey, "chrome", bold=True)
    c.rect(jx, 132, jw, 1, rule)
    bookers = [d[4]] + others143(rng, k, 13)
    rng.shuffle(bookers)
    minute = rng.randrange(9 * 60, 11 * 60)
    y = 142
    for i, who in enumerate(bookers):
        a, b = rng.sample(range(len(piers)), 2)
        state = rng.random()
        if state < 0.3:
            c.rect(jx + 1, y - 6, jw - 2, 40, mix((255, 255, 255), accent, 0.08))
        c.text(jx + xs[0], y, "%02d:%02d" % divmod(minute, 60), 12, fg, "time")
        c.text(jx + xs[1], y, fit(c, "%s → %s" % (piers[a], piers[b]), 12, 152), 12, fg, "meta")
        c.text(jx + xs[2], y, str(rng.randrange(1, 9)), 12, fg, "meta")
        c.text(jx + xs[3], y, fit(c, who, 12, 120), 12, fg, "meta")
        chip(c, jx + xs[4], y - 3, "T%d" % rng.randrange(1, 8) if state < 0.8 else ui(rng, k, ["待派"], ["Queue"]), 11,
             (255, 255, 255), accent if state < 0.8 else (200, 120, 30), "chrome")
        c.rect(jx + 10, y + 34, jw - 20, 1, mix(rule, (255, 255, 255), 0.4))
        minute += rng.randrange(4, 16)
        y += 40
        if y > c.h - 56:
            break
    # the harbour map
    mx, my, mw, mh = jx + jw + 14, 64, 420, c.h - 78
    c.rect(mx, my, mw, mh, (170, 206, 228), radius=8)
    land = (226, 222, 204)
    shore = [(mx, my + 150), (mx + 120, my + 120), (mx + 200, my + 60), (mx + 260, my), (mx, my)]
    c.draw.polygon([(c.px(x), c.px(y)) for x, y in shore], fill=land)
    isle = [(mx + 250, my + 420), (mx + 320, my + 380), (mx + 370, my + 430), (mx + 330, my + 500), (mx + 260, my + 490)]
    c.draw.polygon([(c.px(x), c.px(y)) for x, y in isle], fill=land)
    c.rect(mx, my + mh - 90, 180, 90, land)
    c.rect(mx + 150, my + 40, 14, 110, (190, 184, 160))  # the mole
    spots = [(mx + 40, my + 150), (mx + 170, my + 160), (mx + 290, my + 400), (mx + 190, my + mh - 56), (mx + 50, my + mh - 90),
             (mx + 330, my + 40)]
    for (px, py), name in zip(spots, piers):
        c.circle(px - 6, py - 6, 12, (40, 60, 80))
        c.text(px + 10, py - 8, name, 11, (30, 40, 50), "meta", bold=True)
    water = [(mx + 60, my + 230), (mx + 200, my + 260), (mx + 320, my + 210), (mx + 90, my + 380), (mx + 200, my + 420),
             (mx + 130, my + 520), (mx + 250, my + 580), (mx + 360, my + 620)]
    for i, (bx, by) in enumerate(rng.sample(water, 5)):  # the boats out on the water, never on land
        bx, by = bx + rng.uniform(-20, 20), by + rng.uniform(-20, 20)
        c.draw.polygon([(c.px(bx), c.px(by - 9)), (c.px(bx + 7), c.px(by + 7)), (c.px(bx - 7), c.px(by + 7))], fill=(230, 80, 50))
        c.text(bx + 10, by - 6, "T%d" % (i + 1), 11, (20, 30, 40), "meta", bold=True)
    c.rect(mx + mw - 110, my + mh - 34, 98, 24, (255, 255, 255), radius=4)
    c.text(mx + mw - 102, my + mh - 30, ui(rng, k, ["500 米"], ["500 m"]), 11, fg, "chrome")
    c.rect(mx + mw - 60, my + mh - 22, 40, 2, fg)
    # the ops channel
    ox = mx + mw + 14
    ow = c.w - ox - 14
    c.rect(ox, 64, ow, c.h - 78, (255, 255, 255), radius=8, outline=rule)
    c.text(ox + 16, 78, ui(rng, k, ["# 调度频道"], ["# ops-channel"]), 15, fg, "chrome", bold=True)
    c.text_right(ox + ow - 16, 80, ui(rng, k, ["%d 人在线"], ["%d online"]) % rng.randrange(6, 19), 11, grey, "chrome")
    c.rect(ox, 106, ow, 1, rule)
    colon = ui(rng, k, ["："], [": "])
    context = pick(rng, k, ["{p}那个站牌被船撞歪了，字也看不清", "新来的船员老分不清哪条船是哪条"],
                   ["the sign at {p} got clipped by a boat and you can't read it", "new crew keep mixing up which boat is which"]) \
        .format(p=piers[2])
    minute = rng.randrange(8 * 60, 10 * 60)
    crew = others143(rng, k, 2)
    log = [(crew[0], pick(rng, k, ["T2 上线，油是满的", "夜班交接完了，钥匙在抽屉里"], ["T2 on, full tank", "Night handover done, keys in the drawer"]),
            "meta"),
           (crew[1], pick(rng, k, ["T6 靠{p}，客人都下了", "T4 出发去{p}"], ["T6 alongside {p}, all off", "T4 away to {p}"]).format(p=piers[0]),
            "meta"),
           (d[1], pick(rng, k, ["T3 在{p}加油，二十分钟后回来", "T5 客人落了把伞，放调度室了"],
                       ["T3 fuelling at {p}, back in twenty", "T5 passenger left an umbrella, it's in the office"]).format(p=piers[3]), "meta"),
           (d[2], "@%s %s" % (d[3], pick(rng, k, ["{p}有四位客人等了十分钟了", "下一单你接得了吗"],
                                          ["four waiting at {p} for ten minutes now", "can you take the next one?"]).format(p=piers[1])), "meta"),
           (k["asker"], context, "meta"),
           (k["asker"], asked(rng, k, joined=True), "body"),
           (d[0], pick(rng, k, ACKS143, EN_ACKS143), "meta"),
           (d[3], pick(rng, k, CHATTER143, EN_CHATTER143), "meta")]
    tw = ow - 90
    said = [(who, wrap(c, who + colon + text, 13, tw), role) for who, text, role in log]
    while 122 + sum(21 * len(lines) + 12 for _, lines, _ in said) > c.h - 70:  # the oldest lines scroll away first
        said.pop(0)
    y = 122
    for who, lines, role in said:
        c.text(ox + 16, y + 1, "%02d:%02d" % divmod(minute, 60), 11, grey, "time")
        c.text(ox + 66, y, who, 13, accent if who != k["asker"] else mix(accent, (0, 0, 0), 0.3),
               "sender" if who == k["asker"] else "meta", bold=True)
        rest = lines[0][len(who):] if lines[0].startswith(who) else lines[0]
        c.text(ox + 66 + c.width(who, 13, True), y, rest, 13, fg, role)
        for j, line in enumerate(lines[1:]):
            c.text(ox + 66, y + 21 * (j + 1), line, 13, fg, role)
        y += 21 * len(lines) + 12
        minute += rng.randrange(1, 9)
    c.rect(ox + 14, c.h - 62, ow - 28, 36, (244, 246, 248), radius=6, outline=rule)
    c.text(ox + 26, c.h - 53, ui(rng, k, ["发消息到 # 调度频道"], ["Message #ops-channel"]), 13, grey, "chrome")
    return c, k["truth"]


def cx_forward_on_phone(rng, scale, fonts):
    """A forwarded mail read in a phone's mail app: the subject, the sender's row (the asker) with its details opened
    now and then (From, To the phone's owner, Cc), the request over "sent from my phone" and no signature, and the
    harbour office's notice forwarded under it with its own sender; the toolbar covers what does not fit."""
    k = content143(rng, *novel.item(rng, MAIL143), no_size=0.1)
    _, th = gen.theme(rng)
    c = Canvas(390, 844, scale, th["panel"], fonts)
    fg, grey, rule = th["text"], th["grey"], th["rule"]
    d = k["decoys"]
    me = d[0]
    line = pick(rng, k, *LINES143)
    office, mail = pick(rng, k, [("港务局航道科", "hangdao@gangwuju.cn"), ("海事处通航办", "tonghang@haishichu.cn")],
                        [("Harbour Office, Channels", "channels@harbouroffice.org.uk"), ("Port Marine Office", "marine@portoffice.gov.uk")])
    title = pick(rng, k, ["夏季航班与航道施工安排"], ["Summer sailings and channel works"])
    gen.status_bar(c, dict(th, bar=th["panel"]), rng)
    c.text(14, 38, ui(rng, k, ["< 收件箱"], ["< Inbox"]), 15, th["link"], "chrome")
    c.text_right(c.w - 16, 38, "∧   ∨", 15, th["link"], "chrome")
    subject = ui(rng, k, ["转发："], ["Fwd: "]) + title
    y = 74
    for s in wrap(c, subject, 20, c.w - 32)[:2]:
        c.text(16, y, s, 20, fg, "meta", bold=True)
        y += 28
    chip(c, 16, y + 2, ui(rng, k, ["收件箱"], ["Inbox"]), 11, grey, mix(th["panel"], fg, 0.08), "chrome")
    y += 36
    face(c, 16, y, 40, k["asker"])
    c.text(66, y, fit(c, k["asker"], 15, 200), 15, fg, "sender", bold=True)
    c.text_right(c.w - 16, y + 2, ui(rng, k, ["07:52"], ["7:52 AM"]), 12, grey, "time")
    c.text(66, y + 22, fit(c, ui(rng, k, ["发给 我、{c}"], ["to me, {c}"]).format(c=d[2]), 12, c.w - 90), 12, grey, "meta")
    y += 54
    if rng.random() < 0.6:  # the details opened
        addr = "%s@%s" % (rng.choice(["ops", "crew", "office"]), DOMAINS143[line])
        rows = [(ui(rng, k, ["发件人"], ["From"]), "%s <%s>" % (k["asker"], addr), k["asker"]),
                (ui(rng, k, ["收件人"], ["To"]), me, None),
                (ui(rng, k, ["抄送"], ["Cc"]), d[2], None),
                (ui(rng, k, ["日期"], ["Date"]), ui(rng, k, ["2025年5月6日 07:52"], ["6 May 2025 at 07:52"]), None)]
        lab = max(c.width(r[0], 12) for r in rows) + 10
        c.rect(16, y - 6, c.w - 32, 24 * len(rows) + 12, mix(th["panel"], fg, 0.04), radius=6)
        for label, value, who in rows:
            c.text(26, y, label, 12, grey, "chrome")
            if who:
                named(c, 26 + lab, y, fit(c, value, 12, c.w - 60 - lab), who, 12, fg, "meta")
            else:
                c.text(26 + lab, y, fit(c, value, 12, c.w - 60 - lab), 12, fg, "meta")
            y += 24
        y += 14
    c.rect(16, y, c.w - 32, 1, rule)
    y += 16
    bottom = c.h - 60
    w = c.w - 32
    y = lines_to(c, 16, y, pick(rng, k, ["{n}，早：", "{n}："], ["Morning {n},", "Hi {n},"]).format(n=me.split()[0]), 15, fg, "meta", w,
                    bottom) + 4
    y = lines_to(c, 16, y, pick(rng, k, ["航道那边发了夏季的安排（见下面转发的邮件），乘客肯定要问。", "港务局刚发的通知，下面是原文。"],
                                    ["The harbour office has sent the summer arrangements (forwarded below) and passengers "
                                     "are bound to ask.", "Notice from the harbour office just in, original below."]),
                    15, fg, "meta", w, bottom) + 4
    y = lines_to(c, 16, y, asked(rng, k, joined=rng.random() < 0.6), 15, fg, "body", w, bottom, 1.55) + 8
    y = lines_to(c, 16, y, pick(rng, k, ["谢谢！"], ["Thanks!"]), 15, fg, "meta", w, bottom) + 4
    y = lines_to(c, 16, y, ui(rng, k, ["发自我的手机"], ["Sent from my phone"]), 13, grey, "chrome", w, bottom) + 14
    y = lines_to(c, 16, y, ui(rng, k, ["———— 转发的邮件 ————"], ["—— Forwarded message ——"]), 12, grey, "chrome", w, bottom) + 4
    for head in ui(rng, k, [["发件人：{n}（{o}）<{m}>", "日期：2025年5月5日 16:40", "主题：{t}", "收件人：{a}"]],
                   [["From: {n}, {o} <{m}>", "Date: 5 May 2025 at 16:40", "Subject: {t}", "To: {a}"]]):
        y = lines_to(c, 16, y, head.format(o=office, n=d[3], m=mail, t=title, a=k["asker"]), 12, grey, "quote", w, bottom, 1.45)
    y += 8
    quoted = pick(rng, k, ["各航运单位：6月1日起执行夏季时刻表，早晚高峰加开班次。6月3日至7月15日北航道疏浚施工，途经灯塔湾的船只须绕行外侧浮标。"
                           "请在各码头和船上张贴告示，提前告知乘客。"],
                      ["To all operators: the summer timetable runs from 1 June with extra peak sailings. From 3 June to "
                       "15 July the north channel is closed for dredging and boats for Lighthouse Steps must pass outside "
                       "the buoys. Please post notices on every quay and vessel so passengers know in advance."])
    top = y
    y = lines_to(c, 28, y, quoted, 13, grey, "quote", w - 26, bottom)
    y = lines_to(c, 28, y + 4, "%s · %s" % (d[3], office), 13, grey, "quote", w - 26, bottom)
    if y > top:
        c.rect(16, top - 2, 3, y - top, mix(th["panel"], th["accent"], 0.5))
    if y + 70 < bottom:  # the notice's attachment travels with the forward
        name = pick(rng, k, ["夏季时刻表.pdf"], ["summer timetable.pdf"])
        c.rect(16, y + 14, 220, 48, mix(th["panel"], fg, 0.05), radius=8)
        c.rect(28, y + 26, 20, 24, (210, 70, 60), radius=3)
        c.text(58, y + 20, name, 13, fg, "meta")
        c.text(58, y + 40, "%d KB" % rng.randrange(120, 900), 11, grey, "meta")
    c.rect(0, c.h - 56, c.w, 56, th["bar"])
    c.rect(0, c.h - 56, c.w, 1, rule)
    for i, label in enumerate(ui(rng, k, [["删除", "归档", "回复", "转发"]], [["Delete", "Archive", "Reply", "Forward"]])):
        c.text(24 + i * 94, c.h - 38, label, 13, th["link"], "chrome")
    return c, k["truth"]


def cx_fleet_ticket(rng, scale, fonts):
    """The fleet desk open on a ticket: the title and status, the description (the vessel's trouble and the request,
    without its size or date), a checklist with who has each item, the activity (a priority change, a watcher's
    @-mention, the designer's answer); down the right the details with label and value rows, requested by the
    asker, assigned to the designer, the vessel, the size and the date needed, the watchers, then the ticket's dates
    and its linked tickets; the signed-in user at the top."""
    k = content143(rng, *novel.item(rng, TICKET143), no_size=0.1, no_deadline=0.1)
    c = Canvas(1360, 800, scale, (246, 247, 249), fonts)
    fg, grey, rule = (26, 30, 38), (110, 116, 126), (222, 225, 230)
    accent = rng.choice([(0, 102, 204), (0, 128, 128), (120, 60, 170)])
    d = k["decoys"]
    me = d[5]
    boat = pick(rng, k, *BOATS143)
    c.rect(0, 0, 210, c.h, (28, 38, 52))
    c.text(20, 18, ui(rng, k, ["船务工单"], ["FleetDesk"]), 18, (255, 255, 255), "chrome", bold=True)
    for i, m in enumerate(ui(rng, k, [["我的工单", "全部工单", "船只", "备件", "检验", "报表"]],
                             [["My tickets", "All tickets", "Vessels", "Spares", "Surveys", "Reports"]])):
        if i == 1:
            c.rect(8, 66 + i * 42, 194, 36, (48, 62, 82), radius=6)
        c.text(26, 74 + i * 42, m, 13, (220, 228, 238), "chrome", bold=i == 1)
    c.rect(210, 0, c.w - 210, 54, (255, 255, 255))
    c.rect(210, 54, c.w - 210, 1, rule)
    no = "OPS-%d" % rng.randrange(1200, 4800)
    c.text(234, 18, ui(rng, k, ["全部工单 / {n}"], ["All tickets / {n}"]).format(n=no), 13, grey, "chrome")
    face(c, c.w - 46, 11, 32, me)
    c.text_right(c.w - 56, 18, me, 13, fg, "meta")
    # the ticket
    x, w = 240, 640
    y = lines_at(c, x, 76, capital(k["deliverable"]), 22, fg, "meta", w, 1.4, bold=True) + 6
    xx = chip(c, x, y, ui(rng, k, ["待处理"], ["Open"]), 12, (255, 255, 255), accent, "chrome")
    xx = chip(c, xx, y, ui(rng, k, ["设计"], ["Design"]), 12, fg, (230, 232, 236), "chrome")
    chip(c, xx, y, ui(rng, k, ["优先级：高"], ["Priority: High"]), 12, (150, 60, 0), (255, 230, 200), "chrome")
    y += 44
    c.text(x, y, ui(rng, k, ["描述"], ["Description"]), 14, fg, "chrome", bold=True)
    y += 28
    context = pick(rng, k, *TROUBLE143[k["truth"]["title_key"]]).format(b=boat)
    text = asked(rng, k, size=False, deadline=False)
    lines = wrap(c, context, 14, w - 32) + wrap(c, text, 14, w - 32)
    c.rect(x, y, w, 22 * len(lines) + 28, (255, 255, 255), radius=6, outline=rule)
    yy = lines_at(c, x + 16, y + 14, context, 14, fg, "meta", w - 32, 1.57)
    lines_at(c, x + 16, yy, text, 14, fg, "body", w - 32, 1.57)
    y += 22 * len(lines) + 44
    for i, name in enumerate(pick(rng, k, [["船上现场.jpg", "总布置图.pdf"]], [["on board now.jpg", "general arrangement.pdf"]])):
        c.rect(x + i * 210, y, 198, 40, (255, 255, 255), radius=6, outline=rule)
        c.rect(x + i * 210 + 10, y + 9, 18, 22, (80, 150, 220) if name.endswith("jpg") else (210, 70, 60), radius=3)
        c.text(x + i * 210 + 38, y + 11, fit(c, name, 12, 150), 12, fg, "meta")
    y += 62
    c.text(x, y, ui(rng, k, ["检查项"], ["Checklist"]), 14, fg, "chrome", bold=True)
    y += 28
    checks = [(True, pick(rng, k, ["预算已批"], ["Budget approved"]), d[1]),
              (False, pick(rng, k, ["上船量好尺寸"], ["Measure up on board"]), d[4]),
              (False, pick(rng, k, ["印刷厂报价"], ["Printer's quote"]), None)]
    for done, what, who in checks:
        c.rect(x, y + 2, 15, 15, accent if done else (255, 255, 255), radius=3, outline=accent)
        c.text(x + 26, y, what, 13, grey if done else fg, "meta")
        if who:
            c.text(x + 40 + c.width(what, 13), y + 1, "· " + who, 12, grey, "meta")
        y += 28
    y += 16
    c.text(x, y, ui(rng, k, ["动态"], ["Activity"]), 14, fg, "chrome", bold=True)
    y += 30
    activity = [(d[1], ui(rng, k, ["把优先级改为 高"], ["changed priority to High"]), None, ui(rng, k, ["昨天 17:02"], ["Yesterday 5:02 PM"])),
                (d[4], None, "@%s %s" % (d[2], pick(rng, k, ["船上的尺寸我上周量过，表在共享盘", "检验日期定了告诉我"],
                                                   ["I measured up on board last week, sheet's on the drive",
                                                    "tell me once the survey date is fixed"])), ui(rng, k, ["今天 08:15"], ["Today 8:15 AM"])),
                (d[0], None, pick(rng, k, ACKS143, EN_ACKS143), ui(rng, k, ["今天 09:03"], ["Today 9:03 AM"]))]
    for who, change, said, when in activity:
        if y + 60 > c.h - 16:
            break
        face(c, x, y, 28, who)
        if change:
            c.text(x + 40, y + 5, fit(c, "%s %s" % (who, change), 13, w - 200), 13, grey, "meta")
            c.text_right(x + w, y + 6, when, 11, grey, "time")
            y += 40
            continue
        c.text(x + 40, y, who, 13, fg, "meta", bold=True)
        c.text(x + 50 + c.width(who, 13, True), y + 1, when, 11, grey, "time")
        y = lines_at(c, x + 40, y + 22, said, 13, fg, "meta", w - 40) + 14
    # the details
    sx = x + w + 30
    sw = c.w - sx - 24
    rows = [(ui(rng, k, ["申请人"], ["Requested by"]), k["asker"], "sender"),
            (ui(rng, k, ["指派给"], ["Assignee"]), d[0], "meta"),
            (ui(rng, k, ["船只"], ["Vessel"]), boat, "meta"),
            (ui(rng, k, ["航线"], ["Route"]), " – ".join(rng.sample(pick(rng, k, [PIERS143[0]], [PIERS143[1]]), 2)), "meta"),
            (ui(rng, k, ["成品尺寸"], ["Size"]), dash(k["size_text"]), "body"),
            (ui(rng, k, ["需要日期"], ["Needed by"]), dash(due(k)), "body"),
            (ui(rng, k, ["关注人"], ["Watchers"]), "%s, %s" % (d[1], d[4]), "meta")]
    c.rect(sx, 76, sw, 58 + 38 * len(rows), (255, 255, 255), radius=8, outline=rule)
    c.text(sx + 18, 90, ui(rng, k, ["详情"], ["Details"]), 14, fg, "chrome", bold=True)
    top = face_rows(c, sx + 18, 124, rows, (k["asker"], d[0]), 100, sw - 130, fg, grey, step=38) + 28
    c.rect(sx, top, sw, 100, (255, 255, 255), radius=8, outline=rule)
    c.text(sx + 18, top + 16, ui(rng, k, ["创建于 5月4日 16:20"], ["Created 4 May, 4:20 PM"]), 12, grey, "time")
    c.text(sx + 18, top + 40, ui(rng, k, ["更新于 今天 09:03"], ["Updated today, 9:03 AM"]), 12, grey, "time")
    c.text(sx + 18, top + 64, ui(rng, k, ["来源：船员报修"], ["Source: crew report"]), 12, grey, "meta")
    top += 118
    linked = [("OPS-%d" % rng.randrange(600, 1199), pick(rng, k, ["{b} 客舱翻新", "{b} 年度检验"], ["{b} cabin refit", "{b} annual survey"]).format(b=boat),
               ui(rng, k, ["已完成"], ["Done"])),
              ("OPS-%d" % rng.randrange(600, 1199), pick(rng, k, ["二层甲板扶手补漆", "救生筏换证"], ["Upper deck rail repaint", "Liferaft recertification"]),
               ui(rng, k, ["进行中"], ["In progress"]))]
    if top + 130 < c.h - 16:
        c.rect(sx, top, sw, 124, (255, 255, 255), radius=8, outline=rule)
        c.text(sx + 18, top + 16, ui(rng, k, ["关联工单"], ["Linked tickets"]), 14, fg, "chrome", bold=True)
        for i, (no2, what, state) in enumerate(linked):
            c.text(sx + 18, top + 50 + i * 32, no2, 12, accent, "meta")
            c.text(sx + 90, top + 50 + i * 32, fit(c, what, 12, sw - 190), 12, fg, "meta")
            c.text_right(sx + sw - 18, top + 50 + i * 32, state, 11, grey, "meta")
    return c, k["truth"]


def cx_charter_responses(rng, scale, fonts):
    """A form tool's responses to the private charter enquiry: the responses down the left with who sent each, one
    open on the right with its fields, the contact's name (the asker) among them, the charter's own date, the
    pier and the party, and in the last field the request with its own date; the response is assigned to the
    designer and a colleague's internal note sits under it."""
    k = charter143(rng, *novel.item(rng, CHARTER143), no_size=0.15)
    c = Canvas(1280, 820, scale, (245, 243, 248), fonts)
    fg, grey, rule = (30, 28, 40), (112, 108, 124), (226, 222, 232)
    accent = rng.choice([(110, 60, 200), (210, 80, 60), (0, 120, 140)])
    d = k["decoys"]
    line = pick(rng, k, *LINES143)
    c.rect(0, 0, c.w, 56, (255, 255, 255))
    c.rect(0, 56, c.w, 1, rule)
    c.rect(20, 14, 28, 28, accent, radius=6)
    c.text(58, 16, ui(rng, k, ["填单宝"], ["Quillform"]), 17, fg, "chrome", bold=True)
    title = pick(rng, k, ["{l} · 包船咨询"], ["{l} · Private charter enquiry"]).format(l=line)
    c.text(190, 18, fit(c, title, 15, 520), 15, fg, "chrome")
    face(c, c.w - 46, 12, 32, d[5])
    tabs = ui(rng, k, [["题目", "回复 %d", "设置"]], [["Questions", "Responses %d", "Settings"]])
    n = rng.randrange(18, 60)
    tx = (c.w - 300) / 2
    for i, t in enumerate(tabs):
        t = t.replace("%d", str(n))
        c.text(tx + i * 120, 70, t, 14, accent if i == 1 else grey, "chrome", bold=i == 1)
        if i == 1:
            c.rect(tx + i * 120, 94, c.width(t, 14, True), 3, accent)
    # the responses
    lx, lw = 20, 330
    c.rect(lx, 112, lw, c.h - 128, (255, 255, 255), radius=8, outline=rule)
    c.text(lx + 16, 126, ui(rng, k, ["全部回复"], ["All responses"]), 13, grey, "chrome", bold=True)
    people = [d[1], d[2]] + others143(rng, k, 4)
    slot = rng.randrange(1, 4)
    people.insert(slot, k["asker"])
    occasions = pick(rng, k, [["婚礼", "公司团建", "生日派对", "同学聚会", "周年纪念"]], [["Wedding", "Team day out", "Birthday", "Reunion", "Anniversary"]])
    stamps = ui(rng, k, [["今天 08:14", "昨天 21:14", "昨天 13:40", "5月4日", "5月3日", "5月1日", "4月29日"]],
                [["Today 08:14", "Yesterday 21:14", "Yesterday 13:40", "4 May", "3 May", "1 May", "29 Apr"]])
    guests = ui(rng, k, ["%d 人"], ["%d guests"])
    wedding = "婚礼" in k["deliverable"] or "wedding" in k["deliverable"]
    party = [(rng.choice(occasions), guests % rng.randrange(8, 80)) for _ in people]
    party[slot] = (occasions[0] if wedding else rng.choice(occasions[1:]), guests % rng.randrange(20, 90))
    y = 156
    for i, who in enumerate(people):
        if y + 62 > c.h - 20:
            break
        if who == k["asker"]:
            c.rect(lx + 1, y - 8, lw - 2, 62, mix((255, 255, 255), accent, 0.1))
            c.rect(lx + 1, y - 8, 4, 62, accent)
        c.text(lx + 18, y, fit(c, who, 14, 180), 14, fg, "meta", bold=who == k["asker"])
        c.text_right(lx + lw - 16, y + 2, stamps[i], 11, grey, "time")
        c.text(lx + 18, y + 24, "%s · %s" % party[i], 12, grey, "meta")
        c.rect(lx + 10, y + 53, lw - 20, 1, rule)
        y += 62
    # the open response
    px, pw = lx + lw + 20, c.w - lx - lw - 60
    c.rect(px, 112, pw, c.h - 128, (255, 255, 255), radius=8, outline=rule)
    x, w = px + 28, pw - 56
    c.text(x, 130, ui(rng, k, ["回复 #%d"], ["Response #%d"]) % (n - slot), 18, fg, "chrome", bold=True)
    c.text(x, 158, ui(rng, k, ["提交于 {t} · 用时 %d 分钟"], ["Submitted {t} · took %d min"]).format(t=stamps[slot]) % rng.randrange(2, 9), 12,
           grey, "time")
    assign = ui(rng, k, ["已分配给 {n}"], ["Assigned to {n}"]).format(n=d[0])
    c.text_right(x + w, 132, assign, 12, grey, "meta")
    face(c, x + w - c.width(assign, 12) - 30, 128, 22, d[0])
    c.rect(x, 184, w, 1, rule)
    local = "".join(ch for ch in k["asker"].lower() if ch.isascii() and ch.isalpha()) or "guest%d" % rng.randrange(100, 999)
    pier = pick(rng, k, *PIERS143)
    charter_day = pick(rng, k, ["6月14日（周六）下午", "9月20日 傍晚"], ["Saturday 14 June, afternoon", "20 September, early evening"])
    fields = [(ui(rng, k, ["您的姓名"], ["Your name"]), k["asker"], "sender"),
              (ui(rng, k, ["手机号"], ["Phone"]), ui(rng, k, ["13%d %04d %04d"], ["07%d %03d %04d"]) % (rng.randrange(10), rng.randrange(1000),
                                                                                                  rng.randrange(10000)), "meta"),
              (ui(rng, k, ["邮箱"], ["Email"]), "%s@%s" % (local, rng.choice(["mail.com", "outlook.com", "163.com"])), "meta"),
              (ui(rng, k, ["包船日期"], ["Date of charter"]), charter_day, "meta"),
              (ui(rng, k, ["上船码头"], ["Boarding from"]), pier, "meta"),
              (ui(rng, k, ["人数与场合"], ["Guests and occasion"]), "%s · %s" % party[slot][::-1], "meta")]
    y = 200
    half = (w - 30) / 2
    for i, (label, value, role) in enumerate(fields):
        fx = x + (i % 2) * (half + 30)
        fy = y + (i // 2) * 70
        c.text(fx, fy, label, 12, grey, "chrome")
        c.text(fx, fy + 22, fit(c, value, 15, half), 15, fg, role, bold=role == "sender")
        c.rect(fx, fy + 50, half, 1, rule)
    y += 70 * ((len(fields) + 1) // 2) + 8
    c.text(x, y, ui(rng, k, ["还有什么需要我们提前准备的？"], ["Anything else we should know?"]), 12, grey, "chrome")
    context = pick(rng, k, ["船上的布置我们自己来。", "其他的都按套餐走就行。"],
                   ["We'll decorate the boat ourselves.", "Everything else as per the package is fine."])
    y = lines_at(c, x, y + 24, context, 15, fg, "meta", w, 1.6)
    y = lines_at(c, x, y, asked(rng, k, joined=rng.random() < 0.6), 15, fg, "body", w, 1.6) + 20
    # the internal note
    note = pick(rng, k, ["已报价 ¥4,600（含船长和一名船员），等客户回复", "这天下午{p}有潮汐限制，船得提前半小时靠"],
                ["Quoted £1,250 with skipper and one crew, waiting to hear back", "Tide limits at {p} that afternoon, boat must berth half an hour early"]) \
        .format(p=pier)
    lines = wrap(c, note, 13, w - 44)
    if y + 56 + 20 * len(lines) < c.h - 80:
        c.rect(x, y, w, 44 + 20 * len(lines), (255, 249, 226), radius=6, outline=(240, 220, 160))
        c.text(x + 14, y + 10, ui(rng, k, ["内部备注 · {n}"], ["Internal note · {n}"]).format(n=d[1]), 12, (140, 100, 20), "meta", bold=True)
        for j, l in enumerate(lines):
            c.text(x + 14, y + 32 + j * 20, l, 13, fg, "meta")
    bx = x
    for i, label in enumerate(ui(rng, k, [["邮件回复", "标记为已预订", "导出 PDF"]], [["Reply by email", "Mark as booked", "Export PDF"]])):
        bw = c.width(label, 13) + 32
        c.rect(bx, c.h - 76, bw, 36, accent if i == 0 else (255, 255, 255), radius=6, outline=None if i == 0 else rule)
        c.text(bx + 16, c.h - 67, label, 13, (255, 255, 255) if i == 0 else fg, "chrome")
        bx += bw + 12
    return c, k["truth"]


def cx_crew_whiteboard(rng, scale, fonts):
    """The crew room whiteboard, photographed: the week's skippers written up in marker by shift (first names only,
    as a rota has them), the tide times, a fire drill notice held on by a magnet with who runs it, the days without
    incident, and a sticky note to the designer with the request, signed by the asker under it."""
    k = content143(rng, *novel.item(rng, BOARD143), no_size=0.15)
    c = Canvas(1100, 780, scale, (196, 190, 178), fonts)
    d = k["decoys"]
    c.rect(40, 30, 1020, 700, (170, 172, 176))
    c.rect(52, 42, 996, 676, (246, 247, 245))
    for i in range(30):  # old marker ghosts
        gx, gy = rng.uniform(70, 880), rng.uniform(60, 690)
        c.rect(gx, gy, rng.uniform(40, 160), 3, (232, 234, 232))
    c.rect(300, 718, 500, 14, (150, 152, 156))
    ink = rng.choice([(30, 60, 150), (30, 30, 34)])
    red = (190, 40, 40)
    # the week's skippers
    pen_text(c, MARKER143, 80, 60, pick(rng, k, ["本周船长排班"], ["SKIPPERS THIS WEEK"]), 26, ink, "chrome")
    days = pick(rng, k, [["周一", "周二", "周三", "周四", "周五"]], [["Mon", "Tue", "Wed", "Thu", "Fri"]])
    shifts = pick(rng, k, [["早", "晚"]], [["AM", "PM"]])
    crew = [who.split()[0] if who.split()[0] in EN_FIRST143 else who for who in [d[1], d[2], d[4]] + others143(rng, k, 2)]  # first names on a rota
    gx, gy, cw, ch = 80, 110, 122, 44
    for j, day in enumerate(days):
        pen_text(c, MARKER143, gx + 60 + j * cw, gy, day, 19, ink, "chrome")
    for i, shift in enumerate(shifts):
        yy = gy + 40 + i * ch
        pen_text(c, MARKER143, gx, yy, shift, 19, ink, "chrome")
        for j in range(5):
            who = crew[(i * 2 + j) % len(crew)]
            pen_text(c, MARKER143, gx + 60 + j * cw, yy, who, 16 if in_pen(c, MARKER143, lambda c: c.width(who, 16)) < cw - 10 else 13, ink,
                     "meta")
    c.rect(gx, gy + 32, 60 + 5 * cw, 2, ink)
    c.rect(gx + 50, gy - 4, 2, 40 + 2 * ch, ink)
    # the tides
    tx = 820
    pen_text(c, MARKER143, tx, 60, pick(rng, k, ["潮汐"], ["TIDES"]), 24, red, "chrome")
    highs = ["%02d:%02d" % (h, rng.randrange(60)) for h in (rng.randrange(5, 8), rng.randrange(17, 20))]
    pen_text(c, MARKER143, tx, 102, pick(rng, k, ["高潮 {a} / {b}"], ["HW {a} / {b}"]).format(a=highs[0], b=highs[1]), 19, ink, "meta")
    pen_text(c, MARKER143, tx, 136, pick(rng, k, ["低潮 {a}"], ["LW {a}"]).format(a="%02d:%02d" % (rng.randrange(11, 14), rng.randrange(60))),
             19, ink, "meta")
    # the drill notice
    nx, ny, nw, nh = 80, 290, 330, 280
    c.rect(nx + 3, ny + 4, nw, nh, (200, 200, 198))
    c.rect(nx, ny, nw, nh, (255, 255, 255))
    c.text(nx + 20, ny + 20, pick(rng, k, ["消防与弃船演练"], ["FIRE AND ABANDON SHIP DRILL"]), 16, (20, 20, 24), "chrome", bold=True)
    lines_at(c, nx + 20, ny + 58, pick(rng, k, ["时间：周四 15:30\n地点：{b}\n集合点：后甲板\n全体当班船员参加，穿好救生衣。\n演练后交记录表。\n负责人：{n}"],
                                      ["Thursday 15:30 on {b}\nMuster point: aft deck\nAll crew on shift to attend, lifejackets on.\n"
                                       "Log sheets in afterwards.\nDrill led by {n}"])
             .format(b=pick(rng, k, *BOATS143), n=d[3]), 14, (40, 40, 44), "meta", nw - 40, 1.7)
    c.circle(nx + nw / 2 - 12, ny - 10, 24, (30, 30, 30))
    pen_text(c, MARKER143, nx, ny + nh + 36, pick(rng, k, ["安全航行第 {n} 天"], ["{n} DAYS WITHOUT INCIDENT"]).format(n=rng.randrange(12, 240)),
             22, (20, 120, 60), "chrome")
    # the sticky note
    sx, sy, sw = 500, 240, 400
    hand = 19
    lines = in_pen(c, PEN143, wrap, asked(rng, k, joined=True), hand, sw - 44)
    if len(lines) > 7:  # a long note is written smaller to fit the paper
        hand = 17
        lines = in_pen(c, PEN143, wrap, asked(rng, k, joined=True), hand, sw - 44)
    sh = max(330, 190 + 34 * len(lines))
    paper = rng.choice([(255, 238, 120), (255, 200, 210), (190, 235, 255)])
    c.rect(sx + 4, sy + 6, sw, sh, (200, 200, 196))
    c.rect(sx, sy, sw, sh, paper)
    pen = rng.choice([(20, 30, 110), (30, 30, 34)])
    pen_text(c, PEN143, sx + 22, sy + 20, pick(rng, k, ["{n}（设计）："], ["To {n} in design -"]).format(n=d[0]), 19, pen, "meta")
    y = sy + 62
    for line in lines:
        pen_text(c, PEN143, sx + 22, y, line, hand, pen, "body")
        y += hand + 15
    pen_text(c, PEN143, sx + 22, y + 4, pick(rng, k, ["多谢！"], ["Cheers!"]), 19, pen, "meta")
    sign = "—— " + k["asker"]
    pen_text(c, PEN143, sx + sw - 30 - in_pen(c, PEN143, lambda c: c.width(sign, 20)), y + 46, sign, 20, pen, "sender")
    c.circle(sx + sw / 2 - 12, sy - 10, 24, (200, 40, 40))
    photographed(c, rng)
    return c, k["truth"]


def cx_visual_voicemail(rng, scale, fonts):
    """A phone's visual voicemail: the messages listed with their callers, a number unknown among them; the asker's
    message open at the top with its player and its transcript holding the request (someone she talked it over
    with named in it), and call back and delete under it."""
    k = content143(rng, *novel.item(rng, VOICE143), no_size=0.2)
    dark = rng.random() < 0.35
    bg, card = ((0, 0, 0), (28, 28, 30)) if dark else ((242, 242, 247), (255, 255, 255))
    fg, grey, rule = ((240, 240, 245), (142, 142, 148), (56, 56, 60)) if dark else ((20, 20, 24), (132, 132, 138), (222, 222, 226))
    blue = (10, 132, 255)
    c = Canvas(390, 844, scale, bg, fonts)
    d = k["decoys"]
    line = pick(rng, k, *LINES143)
    c.text(24, 14, rng.choice(gen.CLOCKS), 14, fg, "chrome", bold=True)
    c.text_right(c.w - 20, 14, "%d%%" % rng.randrange(20, 95), 12, fg, "chrome")
    c.text(16, 52, ui(rng, k, ["问候语"], ["Greeting"]), 15, blue, "chrome")
    c.text_right(c.w - 16, 52, ui(rng, k, ["编辑"], ["Edit"]), 15, blue, "chrome")
    c.text(16, 86, ui(rng, k, ["语音留言"], ["Voicemail"]), 30, fg, "chrome", bold=True)
    spoken = pick(rng, k, ["喂，我刚下船，在售票处跟{m}聊了一下，", "你好呀，我在{l}这边，跟你说个事，"],
                  ["Hiya, just off the boat, I was talking it over with {m} at the ticket office and ", "Hello, it's me over at {l}, "]) \
        .format(m=d[3], l=line)
    said = asked(rng, k, joined=True).replace("*", "×")  # the transcriber writes a spoken "by" as a times sign
    if k["english"]:
        said = said[0].lower() + said[1:]
    end = "" if said[-1] in "?？" else "." if k["english"] else "。"
    text = spoken + said + end + pick(rng, k, ["有空回我电话。"], [" Give me a ring back."])
    seconds = rng.randrange(24, 70)
    x, w = 16, c.w - 32
    y = 138
    lines = wrap(c, text, 14, w - 32)
    h = 186 + 21 * len(lines)
    c.rect(x, y, w, h, card, radius=12)
    c.circle(x + 14, y + 18, 10, blue)
    c.text(x + 32, y + 12, fit(c, k["asker"], 17, w - 140), 17, fg, "sender", bold=True)
    c.text_right(x + w - 14, y + 14, ui(rng, k, ["08:31"], ["8:31 AM"]), 13, grey, "time")
    c.text(x + 32, y + 38, ui(rng, k, ["手机"], ["mobile"]), 13, grey, "meta")
    c.rect(x + 16, y + 74, w - 96, 4, mix(card, fg, 0.15), radius=2)
    c.rect(x + 16, y + 74, (w - 96) * 0.3, 4, blue, radius=2)
    c.circle(x + 16 + (w - 96) * 0.3 - 7, y + 69, 14, fg)
    c.text(x + 16, y + 86, "0:%02d" % (seconds * 3 // 10), 11, grey, "time")
    c.text_right(x + w - 80, y + 86, "-0:%02d" % (seconds - seconds * 3 // 10), 11, grey, "time")
    c.circle(x + w - 58, y + 62, 40, blue)
    c.text(x + w - 45, y + 70, "▶", 16, (255, 255, 255), "chrome")
    c.text(x + 16, y + 114, ui(rng, k, ["转写（测试版）"], ["Transcription (beta)"]), 12, grey, "chrome", bold=True)
    yy = y + 136
    for ln in lines:
        c.text(x + 16, yy, ln, 14, fg, "body")
        yy += 21
    yy += 6
    c.rect(x + 16, yy, w - 32, 1, rule)
    c.text(x + 16, yy + 12, ui(rng, k, ["扬声器"], ["Speaker"]), 14, blue, "chrome")
    c.text((c.w - c.width(ui(rng, k, ["回拨"], ["Call Back"]), 14)) / 2, yy + 12, ui(rng, k, ["回拨"], ["Call Back"]), 14, blue, "chrome")
    c.text_right(x + w - 16, yy + 12, ui(rng, k, ["删除"], ["Delete"]), 14, (255, 69, 58), "chrome")
    y += h + 16
    # the rest of the messages
    unknown = pick(rng, k, ["+86 1%d %04d %04d"], ["+44 7%d %03d %04d"]) % (rng.randrange(30, 90), rng.randrange(1000), rng.randrange(10000))
    rows = [(d[1], ui(rng, k, ["昨天"], ["Yesterday"]), rng.randrange(8, 60)),
            (unknown, ui(rng, k, ["昨天"], ["Yesterday"]), rng.randrange(3, 20)),
            (d[2], ui(rng, k, ["星期一"], ["Monday"]), rng.randrange(8, 60)),
            (d[4], ui(rng, k, ["5月2日"], ["2 May"]), rng.randrange(8, 60)),
            (d[5], ui(rng, k, ["4月28日"], ["28 Apr"]), rng.randrange(8, 60))]
    rows = rows[:max(1, int((c.h - 96 - y) // 64))]
    c.rect(x, y, w, 64 * len(rows), card, radius=12)
    for i, (who, when, secs) in enumerate(rows):
        c.text(x + 32, y + 12, fit(c, who, 16, w - 150), 16, fg, "meta", bold=i in (0, 2))
        if i in (0, 2):
            c.circle(x + 14, y + 18, 10, blue)
        c.text(x + 32, y + 36, ui(rng, k, ["未知"], ["unknown"]) if who == unknown else ui(rng, k, ["手机", "住宅", "工作"], ["mobile", "home", "work"]),
               12, grey, "meta")
        c.text_right(x + w - 40, y + 14, when, 13, grey, "time")
        c.text_right(x + w - 40, y + 36, "0:%02d" % secs, 12, grey, "time")
        c.circle(x + w - 30, y + 22, 18, blue)
        c.text(x + w - 23, y + 22, "i", 12, card, "chrome", bold=True)
        if i < len(rows) - 1:
            c.rect(x + 32, y + 63, w - 32, 1, rule)
        y += 64
    c.rect(0, c.h - 84, c.w, 84, mix(bg, card, 0.6))
    for i, label in enumerate(ui(rng, k, [["个人收藏", "最近通话", "通讯录", "拨号键盘", "语音留言"]],
                                 [["Favourites", "Recents", "Contacts", "Keypad", "Voicemail"]])):
        cx = 39 + i * 78
        c.circle(cx - 11, c.h - 74, 22, blue if i == 4 else grey)
        c.text(cx - c.width(label, 10) / 2, c.h - 46, label, 10, blue if i == 4 else grey, "chrome")
    c.rect((c.w - 140) / 2, c.h - 12, 140, 5, fg, radius=3)
    return c, k["truth"]


def cx_drive_bell(rng, scale, fonts):
    """A shared drive's "shared with me" list (each file with who shared it and when) with the
    notifications panel open over it: the asker's "shared a folder with you" with her message holding the request,
    a colleague's comment @-mentioning another, an edit by a third; the signed-in user at the top."""
    k = content143(rng, *novel.item(rng, DRIVE143))
    c = Canvas(1320, 800, scale, (255, 255, 255), fonts)
    fg, grey, rule = (32, 33, 36), (95, 99, 104), (226, 228, 232)
    accent = rng.choice([(26, 115, 232), (0, 120, 100), (200, 80, 40)])
    d = k["decoys"]
    me = d[0]
    line = pick(rng, k, *LINES143)
    c.rect(0, 0, c.w, 64, (248, 250, 253))
    c.rect(18, 16, 32, 30, accent, radius=6)
    c.text(60, 19, ui(rng, k, ["云盘"], ["Drive"]), 20, fg, "chrome")
    c.rect(240, 12, 640, 42, (234, 238, 244), radius=21)
    c.text(272, 23, ui(rng, k, ["在云盘中搜索"], ["Search in Drive"]), 15, grey, "chrome")
    c.circle(c.w - 106, 20, 24, mix(accent, (255, 255, 255), 0.75))  # the bell, lit: the panel under it is open
    c.rect(c.w - 99, 27, 10, 9, accent, radius=3)
    c.circle(c.w - 88, 16, 10, (217, 48, 37))
    face(c, c.w - 54, 14, 36, me)
    # the side
    c.rect(16, 80, 130, 52, mix(accent, (255, 255, 255), 0.85), radius=16)
    c.text(44, 96, ui(rng, k, ["+ 新建"], ["+ New"]), 15, fg, "chrome")
    for i, f in enumerate(ui(rng, k, [["我的云盘", "共享给我", "最近使用", "已加星标", "回收站"]],
                             [["My Drive", "Shared with me", "Recent", "Starred", "Bin"]])):
        if i == 1:
            c.rect(8, 148 + i * 40, 220, 34, mix(accent, (255, 255, 255), 0.82), radius=17)
        c.text(36, 155 + i * 40, f, 14, fg, "chrome", bold=i == 1)
    # the list
    x = 260
    c.text(x, 84, ui(rng, k, ["共享给我"], ["Shared with me"]), 22, fg, "chrome")
    heads = ui(rng, k, [["名称", "共享者", "共享日期", "大小"]], [["Name", "Shared by", "Date shared", "Size"]])
    xs = [x + 40, x + 470, x + 690, x + 880]
    for xx, h in zip(xs, heads):
        c.text(xx, 136, h, 13, grey, "chrome", bold=True)
    c.rect(x, 162, c.w - x - 24, 1, rule)
    folder = pick(rng, k, ["{d} 素材", "{d}参考"], ["{d} - material", "{d} refs"]).format(d=capital(k["deliverable"]))
    files = [(folder, k["asker"], ui(rng, k, ["今天 07:40"], ["Today 07:40"]), "—", True),
             (pick(rng, k, ["夏季时刻表（草稿）.xlsx"], ["Summer timetable (draft).xlsx"]), d[1], ui(rng, k, ["昨天"], ["Yesterday"]), "48 KB", False),
             (pick(rng, k, ["码头照片 2025"], ["Quay photos 2025"]), d[2], ui(rng, k, ["5月3日"], ["3 May"]), "—", True),
             (pick(rng, k, ["船队保险单.pdf"], ["Fleet insurance.pdf"]), d[4], ui(rng, k, ["4月30日"], ["30 Apr"]), "1.2 MB", False),
             (pick(rng, k, ["船员培训签到表.docx"], ["Crew training sign-in.docx"]), d[5], ui(rng, k, ["4月22日"], ["22 Apr"]), "36 KB", False),
             (pick(rng, k, ["品牌标志 终版"], ["Logo finals"]), d[3], ui(rng, k, ["3月18日"], ["18 Mar"]), "—", True),
             (pick(rng, k, ["售票亭排班.xlsx"], ["Kiosk rota.xlsx"]), d[1], ui(rng, k, ["3月2日"], ["2 Mar"]), "22 KB", False)]
    files += [(name, who, when, size, size == "—") for (name, size), who, when in zip(
        pick(rng, k, [[("冬季时刻表 终版.pdf", "310 KB"), ("船员手册 2025.docx", "2.4 MB"), ("旧码头标识照片", "—")]],
             [[("Winter timetable final.pdf", "310 KB"), ("Crew handbook 2025.docx", "2.4 MB"), ("Old quay signs photos", "—")]]),
        others143(rng, k, 3), ui(rng, k, [["2月14日", "1月9日", "2024年11月3日"]], [["14 Feb", "9 Jan", "3 Nov 2024"]]))]
    y = 176
    for name, owner, when, size, is_folder in files:
        c.rect(xs[0] - 30, y + 2, 18, 16 if is_folder else 20, (120, 124, 130) if is_folder else accent, radius=3)
        c.text(xs[0], y, fit(c, name, 14, 410), 14, fg, "meta")
        face(c, xs[1], y - 2, 22, owner)
        c.text(xs[1] + 30, y, fit(c, owner, 13, 180), 13, fg, "meta")
        c.text(xs[2], y, when, 13, grey, "time")
        c.text(xs[3], y, size, 13, grey, "meta")
        c.rect(x, y + 34, c.w - x - 24, 1, rule)
        y += 50
    # the notifications panel
    pw = 430
    px, py = c.w - pw - 20, 58
    text = asked(rng, k, joined=rng.random() < 0.5)
    message = wrap(c, text, 13, pw - 104)
    share = ui(rng, k, ["{n} 共享给你一个文件夹"], ["{n} shared a folder with you"]).format(n=k["asker"])
    shared_h = 120 + 20 * len(message) + 44
    ph = 70 + shared_h + 84 + 58
    c.rect(px + 3, py + 5, pw, ph, (200, 204, 210), radius=10)
    c.rect(px, py, pw, ph, (255, 255, 255), radius=10, outline=rule)
    c.text(px + 20, py + 18, ui(rng, k, ["通知"], ["Notifications"]), 17, fg, "chrome")
    c.text_right(px + pw - 20, py + 20, ui(rng, k, ["全部标为已读"], ["Mark all as read"]), 12, accent, "chrome")
    c.rect(px, py + 56, pw, 1, rule)
    y = py + 70
    c.rect(px + 1, y - 12, pw - 2, shared_h, mix((255, 255, 255), accent, 0.06))
    face(c, px + 20, y, 36, k["asker"])
    named(c, px + 68, y, fit(c, share, 14, pw - 90), k["asker"], 14, fg, "meta", bold=True)
    c.text(px + 68, y + 22, ui(rng, k, ["12分钟前"], ["12 minutes ago"]), 11, grey, "time")
    c.rect(px + 68, y + 46, pw - 88, 34, (255, 255, 255), radius=6, outline=rule)
    c.rect(px + 80, y + 55, 18, 15, (120, 124, 130), radius=3)
    c.text(px + 108, y + 53, fit(c, folder, 13, pw - 140), 13, fg, "meta")
    yy = y + 94
    c.rect(px + 68, yy - 4, 3, 20 * len(message) + 4, mix((255, 255, 255), accent, 0.5))
    for ln in message:
        c.text(px + 80, yy, ln, 13, fg, "body")
        yy += 20
    c.rect(px + 68, yy + 10, 76, 30, accent, radius=15)
    c.text(px + 68 + (76 - c.width(ui(rng, k, ["打开"], ["Open"]), 13)) / 2, yy + 16, ui(rng, k, ["打开"], ["Open"]), 13, (255, 255, 255), "chrome")
    y += shared_h
    notes = [(d[2], ui(rng, k, ["{n} 在「{f}」中提到了 {m}"], ["{n} mentioned {m} in \"{f}\""]).format(n=d[2], m=d[5], f=files[1][0]),
              "@%s %s" % (d[5], pick(rng, k, ["周末加开的两班记得加进去", "{l} 的票价这里还是旧的"],
                                          ["don't forget the two extra weekend sailings", "the {l} fares here are still the old ones"]).format(l=line)),
              ui(rng, k, ["1小时前"], ["1 hour ago"])),
             (d[4], ui(rng, k, ["{n} 编辑了「{f}」"], ["{n} edited \"{f}\""]).format(n=d[4], f=files[3][0]), None, ui(rng, k, ["昨天"], ["Yesterday"]))]
    for who, head, said, when in notes:
        c.rect(px, y - 12, pw, 1, rule)
        face(c, px + 20, y, 36, who)
        c.text(px + 68, y, fit(c, head, 13, pw - 90), 13, fg, "meta")
        if said:
            c.text(px + 68, y + 22, fit(c, said, 13, pw - 90), 13, grey, "meta")
        c.text(px + 68, y + (46 if said else 24), when, 11, grey, "time")
        y += 84
    return c, k["truth"]


LOOKS143 = {name[3:]: f for name, f in globals().items() if name.startswith("cx_")}


if __name__ == "__main__":
    novel.main_of(LOOKS143, "novel143.")
