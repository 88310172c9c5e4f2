#!/usr/bin/python3 -B
"""A two-hundred-and-seventeenth group of screens, all from model rocketry and amateur radio clubs (a rocketry
club's launch crew in a group chat on a phone with the day's launch window card and a photo of a rocket on the
pad in it, a radio club's net logging program on a desktop with the night's check-ins in a table and one
station's traffic open under it, the rocketry club's webmail in a browser open on a conversation with the
landowner's earlier mail folded above, the radio club's bulletin draft in an online document with its comment
column, a rocketry builders' forum thread with its votes and replies, the radio club's field day board with one
card's drawer open over it, a clipboard on the range head's table photographed with a filled-in flight slip and a
handwritten card beside it, the radio club's design wish list form open on one response), with names,
deliverables, asks, sizes, deadlines, labels and chatter of their own.

For evaluation only: these looks and this vocabulary are never trained or
tuned on, so the score on them is a check of how far the engine reads screens
it was not fitted to. Keep this file out of every training command; score
the set once.

  /usr/bin/python3 -B novel217.py --out DIR [--seed novel217] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel217.<look>", held out), so score.py reads the set
unchanged.
"""

import gen
import novel
from draw import Canvas
from novel import asked, capital, chip, dash, due, face, lines_at, mix, pick, wrap
from novel5 import comment_cards, fit, share_bar, ui
from novel16 import chat_end, chat_feed, face_rows, in_pen, named, pen_text, photographed
from novel130 import hide_under
from novel147 import callsign147, tidy147
from novel160 import line, poly

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

COMMON217 = "昌仇宿寿巴步雍贡"
RARE217 = "充养"
GIVEN217 = ["穹野", "翎航", "波澄", "讯远", "翼禾", "曜航", "箭川", "穹岚", "焰青", "弦舟", "航屿", "昴言", "启辉"]
EN_FIRST217 = ["Lothar", "Gerlinde", "Liesl", "Detlef", "Jorinde", "Idunn", "Frode", "Yngvild"]
EN_LAST217 = ["Stott", "Cranmer", "Swindlehurst", "Cruttenden", "Ludgate", "Prickett", "Blamires", "Goodeve", "Sharrock", "Bleasdale"]
PINYIN217 = ["Chang Qiongye", "Qiu Linghang", "Su Bocheng", "Shou Xunyuan", "Yong Yaohang", "Gong Jianchuan"]

ASKS217 = ["俱乐部想托设计做一份{d}", "{d}想麻烦设计操刀一下", "大伙想请设计出一版{d}", "能否劳烦设计做个{d}"]
EN_ASKS217 = ["Could design chart us out a {d}?", "Any chance design could draw up a {d} for the club?",
              "We'd love design to do the honours on a {d}", "Design, would you be up for a {d}?"]
# banners, boards and wall maps are measured large, decals, badges and cards small, certificates, flyers and
# handouts as single sheets, booklets as pages, anything for a stream or a post in pixels
LARGE217 = ([("宽4.8米 高0.75米", "4.8m×0.75m"), ("245×118厘米", "245cm×118cm"), ("1650×1100mm", "1650mm×1100mm"), ("A0 落地展架", "A0")],
            [("4.8 m long by 0.75 m tall", "4.8m×0.75m"), ("245 x 118 cm", "245cm×118cm"), ("1650 x 1100 mm", "1650mm×1100mm"),
             ("A0 for the easel", "A0")])
SMALL217 = ([("92×63毫米", "92mm×63mm"), ("A6 一张", "A6"), ("11.5×7.5cm", "11.5cm×7.5cm"), ("76×76毫米", "76mm×76mm")],
            [("92 x 63 mm", "92mm×63mm"), ("A6, one sheet", "A6"), ("11.5 by 7.5 cm", "11.5cm×7.5cm")])
SHEET217 = ([("A4 单页正反", "A4"), ("A5 横版 卡纸", "A5"), ("280×200毫米", "280mm×200mm")],
            [("A4, a single sheet printed both sides", "A4"), ("A5 landscape on card", "A5"), ("280 x 200 mm", "280mm×200mm")])
PAGE217 = ([("A5 骑马钉 44页", "A5"), ("188×188毫米 方册", "188mm×188mm")],
           [("A5, saddle-stitched, 44 pages", "A5"), ("188 x 188 mm, square", "188mm×188mm")])
SCREEN217 = ([("1920*1080 直播用", "1920×1080"), ("1080*1440 竖屏", "1080×1440"), ("1600*820", "1600×820")],
             [("1920 x 1080 for the stream", "1920×1080"), ("1080 x 1440, upright", "1080×1440"), ("1600 by 820", "1600×820")])
# what each look's asker is most likely to want, each with the sizes it is measured in
CHAT217 = [(("发射日海报", "发射日海报"), ("launch day poster", "launch day poster"), [SCREEN217, LARGE217]),
           (("尾翼贴花", "尾翼贴花"), ("fin decal sheet", "fin decal"), [SMALL217]),
           (("发射直播角标", "直播角标"), ("live feed frame for launch day", "live feed frame"), [SCREEN217])]
NET217 = [(("中继台覆盖图", "中继台覆盖图"), ("repeater coverage map", "repeater coverage map"), [LARGE217, SCREEN217]),
          (("每周点名时间卡", "点名时间卡"), ("net schedule card", "net schedule card"), [SMALL217]),
          (("新手入门小册子", "入门小册子"), ("newcomers' starter booklet", "starter booklet"), [PAGE217])]
MAIL217 = [(("发射场安全须知展板", "安全须知展板"), ("range rules board", "range rules"), [LARGE217]),
           (("回收区地图指示牌", "回收区地图"), ("recovery area map sign", "recovery area map"), [LARGE217]),
           (("发射控制帐篷横幅", "控制帐篷横幅"), ("launch control tent banner", "control tent banner"), [LARGE217])]
DOC217 = [(("通联比赛奖状", "通联比赛奖状"), ("contest placing certificate", "placing certificate"), [SHEET217]),
          (("电台机房门牌", "机房门牌"), ("club shack door sign", "shack door sign"), [SMALL217, LARGE217]),
          (("天线制作讲义", "天线制作"), ("antenna build handout", "antenna build"), [SHEET217, PAGE217])]
FORUM217 = [(("俱乐部臂章", "俱乐部臂章"), ("club patch", "club patch"), [SMALL217]),
            (("发射架编号牌", "发射架编号牌"), ("set of pad number signs", "pad number signs"), [SMALL217, LARGE217]),
            (("最高高度纪录榜", "高度纪录榜"), ("altitude record board", "altitude record"), [LARGE217, SCREEN217])]
BOARD217 = [(("野外日横幅", "野外日横幅"), ("field day banner", "field day banner"), [LARGE217]),
            (("猎狐寻踪卡", "寻踪卡"), ("set of fox hunt clue cards", "clue cards"), [SMALL217]),
            (("器材交换会展位示意图", "展位示意图"), ("radio rally stall layout", "stall layout"), [SHEET217, LARGE217])]
CLIP217 = [(("少儿火箭工作坊传单", "火箭工作坊"), ("kids' rocket workshop flyer", "rocket workshop"), [SHEET217, SMALL217]),
           (("一级认证证书", "一级认证"), ("level one certification certificate", "level one certification"), [SHEET217]),
           (("首飞纪念卡", "首飞纪念卡"), ("first flight souvenir card", "souvenir card"), [SMALL217])]
FORM217 = [(("执照考试报名海报", "执照考试"), ("licence exam session poster", "licence exam"), [LARGE217, SCREEN217]),
           (("卫星过境时刻表", "卫星过境"), ("satellite pass chart", "satellite pass"), [SHEET217, SCREEN217]),
           (("网格地图挂图", "网格地图"), ("grid square wall map", "grid square"), [LARGE217])]

SIZE_FORMS217 = ["成品量到{s}", "图幅照{s}来", "整幅算下来{s}"]
EN_SIZE_FORMS217 = ["at {s} all told", "coming to {s}", "{s} by the club's reckoning"]
# a rocketry club's dates are its launches and the field's, a radio club's its nets, contests and rallies
ROCKET_DEADLINES217 = ([("周六发射日前", "周六发射日"), ("5月18日晚上八点前", "5月18日晚上八点"), ("夏季发射营开营前", "夏季发射营开营"),
                        ("下次认证飞行前", "下次认证飞行"), ("农场收麦前", "农场收麦")],
                       [("before Saturday's launch", "Saturday's launch"), ("by 8pm on the 18th", "8pm on the 18th"),
                        ("ahead of the summer launch camp", "summer launch camp"), ("before the next certification flights",
                                                                                   "next certification flights"),
                        ("before the farmer cuts the barley", "farmer cuts the barley")])
RADIO_DEADLINES217 = ([("野外日开场前", "野外日开场"), ("6月27日上午十一点前", "6月27日上午十一点"), ("器材交换会前", "器材交换会"), ("周四点名前", "周四点名"),
                       ("考试报名截止前", "考试报名截止")],
                      [("ahead of Field Day", "Field Day"), ("by 11am on the 27th", "11am on the 27th"),
                       ("before the radio rally", "radio rally"),
                       ("by Thursday's net", "Thursday's net"), ("before exam sign-up closes", "exam sign-up closes")])
DEADLINE_FORMS217 = ["{t}麻烦备齐", "{t}能交到我手上最好", "{t}拜托收尾"]
EN_DEADLINE_FORMS217 = ["all packed and ready {t}", "{t}, with a bit of luck", "wrapped up and sent over {t}"]
ROCKET_CHATTER217 = ["点火头受潮了，得换一批", "发射控制台的电池没电了", "上回那枚的伞还挂在杨树上", "F级发动机到货了，在我车上", "下午风大，课挪到活动室"]
EN_ROCKET_CHATTER217 = ["The igniters got damp, we need a fresh batch", "The launch controller's battery is flat",
                        "Last week's parachute is still up the poplar", "The F motors have arrived, they're in my boot",
                        "Too windy this afternoon, the class is in the hut"]
RADIO_CHATTER217 = ["中继台又有人压信道", "铁塔上那根馈线该换了", "周四点名谁当主控", "借走稳压电源的请还回来", "机房的暖气又跳闸了"]
EN_RADIO_CHATTER217 = ["Someone's keying up on the repeater again", "The coax up the tower wants replacing",
                       "Who's net control on Thursday?",
                       "Whoever borrowed the bench supply, please bring it back", "The shack heater's tripped the fuse again"]
ACKS217 = ["好，把会标的源文件发我", "收到，周末前出初稿", "行，我在旧版上改", "没问题，印的字谁最后审？"]
EN_ACKS217 = ["Sure, send me the club badge artwork", "Rough draft before the weekend is out", "I'll rework the old one",
              "No trouble, who proofreads the wording at the end?"]


person217 = novel.person_of(EN_FIRST217, EN_LAST217, PINYIN217, ["Chang", "Qiu", "Yong"], RARE217, COMMON217, GIVEN217,
                            rare_share=0.02)


WORDS217 = dict(person=person217, asks=(ASKS217, EN_ASKS217), size_forms=(SIZE_FORMS217, EN_SIZE_FORMS217),
                deadline_forms=(DEADLINE_FORMS217, EN_DEADLINE_FORMS217), mend=novel.as_written)


rocket217 = novel.content_of(dict(WORDS217, deadlines=ROCKET_DEADLINES217), EN_FIRST217, EN_LAST217)
radio217 = novel.content_of(dict(WORDS217, deadlines=RADIO_DEADLINES217), EN_FIRST217, EN_LAST217)


def when217(rng, k):
    return ui(rng, k, ["刚刚", "6分钟前", "21:14", "昨天 19:47"], ["just now", "6 min ago", "9:14 PM", "Yesterday 7:47 PM"])


def others217(rng, k, n):
    """n more people of the screen (fliers, operators, parents) who are neither the asker nor a decoy."""
    return novel.others(rng, k, n, person217)


HAND217 = ("/usr/share/fonts/opentype/noto/NotoSerifCJK-Medium.ttc", 2, "/usr/share/fonts/opentype/noto/NotoSerifCJK-Medium.ttc", 2)
ROCKETRY217 = (["青崖模型火箭社", "北坡火箭俱乐部"], ["High Moor Rocketry Club", "Blackmoss Model Rocket Society"])
RADIO217 = (["雁栖岭业余无线电协会", "东渡业余电台俱乐部"], ["Kettlebridge Amateur Radio Club", "Fellgate Radio Society"])
FIELDS217 = (["柳湾农场", "白石滩草场"], ["Pennyfold Farm", "Scarrow Common"])
ROCKETS217 = (["红隼二号", "小雨燕", "夜鹭", "银鸥三号", "蜂鸟"], ["Kestrel II", "Little Swift", "Nightjar", "Storm Petrel", "Wryneck"])
MOTORS217 = ["B6-4", "C6-5", "C6-7", "D12-5", "E9-6", "F32-8", "G40-7"]


# ---------------------------------------------------------------- what the trade's pictures are drawn with

def rocket(c, x, y, w, h, body, fins, nose=None):
    """A model rocket standing up: the nose cone, the body tube with a band, a fin either side and one edge-on."""
    cone = h * 0.24
    poly(c, [(x, y + cone), (x + w / 2, y), (x + w, y + cone)], nose or body)
    c.rect(x, y + cone, w, h - cone, body)
    c.rect(x, y + cone + (h - cone) * 0.3, w, max(2, h * 0.04), mix(body, (0, 0, 0), 0.3))
    fh = h * 0.24
    poly(c, [(x, y + h - fh), (x - w * 0.9, y + h), (x, y + h)], fins)
    poly(c, [(x + w, y + h - fh), (x + w * 1.9, y + h), (x + w, y + h)], fins)
    c.rect(x + w * 0.42, y + h - fh * 0.9, w * 0.16, fh * 0.9, mix(fins, (0, 0, 0), 0.25))


def launch_pad(c, x, y, h, steel=(110, 112, 118)):
    """A pad: the launch rod rising from a blast plate on three legs; x is the rod, y its top, h down to the ground."""
    line(c, [(x, y), (x, y + h - 16)], steel, 2)
    c.rect(x - 16, y + h - 18, 32, 4, mix(steel, (0, 0, 0), 0.2))
    for dx in (-18, 0, 18):
        line(c, [(x, y + h - 14), (x + dx, y + h)], steel, 2)


def mast(c, x, y, h, colour):
    """A radio mast with a beam on top: the pole, the boom and its elements, a guy wire each side."""
    line(c, [(x, y), (x, y + h)], colour, 3)
    line(c, [(x - 40, y + 8), (x + 40, y + 8)], colour, 2)
    for i in range(5):
        ex = x - 36 + i * 18
        line(c, [(ex, y + 8 - 10 + i), (ex, y + 8 + 10 - i)], colour, 2)
    for dx in (-60, 60):
        line(c, [(x, y + h * 0.3), (x + dx, y + h)], mix(colour, (255, 255, 255), 0.5), 1)


# ---------------------------------------------------------------- looks

def cx_pad_chat(rng, scale, fonts):
    """The rocketry club's launch crew in a group chat on a phone: the launch director @-mentioning a member about
    the pads, the day's launch window card another shares in, chatter, then the asker (her name over her bubbles),
    a photo of a rocket on the pad now and then, and the request; a member answers quoting her; the phone's owner
    writes on the right, unnamed. The oldest messages scroll away when the request would not fit."""
    k = rocket217(rng, *novel.item(rng, CHAT217))
    _, th = gen.theme(rng)
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey = th["text"], th["grey"]
    d = k["decoys"]
    club = pick(rng, k, *ROCKETRY217)
    gen.status_bar(c, th, rng)
    title = ui(rng, k, ["{c}·发射组(%d)"], ["{c} pad crew (%d)"]).format(c=club) % rng.randrange(12, 46)
    gen.title_bar(c, th, rng, 28, fit(c, title, 18, 250), "chrome")
    pieces = tidy147(k, asked(rng, k, joined=rng.random() < 0.5)).split("\n")
    field = pick(rng, k, *FIELDS217)
    window = (field, ui(rng, k, ["周六 10:00–16:00"], ["Sat 10:00–16:00"]),
              [(ui(rng, k, ["风速"], ["Wind"]), "%d km/h" % rng.randrange(6, 22)),
               (ui(rng, k, ["云底高"], ["Cloud base"]), "%d m" % rng.choice([900, 1200, 1500])),
               (ui(rng, k, ["空域上限"], ["Ceiling"]), "%d m" % rng.choice([600, 1000, 1500]))],
              ui(rng, k, ["空域已报备 · 气象站数据"], ["Airspace notified · weather station"]))
    sky, body, fins = rng.choice([(150, 196, 236), (186, 208, 228)]), rng.choice([(230, 70, 50), (250, 250, 246), (40, 90, 170)]), \
        rng.choice([(30, 30, 34), (250, 190, 30), (60, 150, 80)])
    items = [("time", ui(rng, k, ["周五 19:20"], ["Fri 7:20 PM"]), "time"),
             (d[1], "@%s %s" % (d[2], pick(rng, k, ["明早你先去场地把发射架立起来", "周六你当安全官，对讲机记得充电"],
                                            ["can you get the pads up first thing tomorrow?",
                                             "you're range safety on Saturday, the walkie-talkies need charging"])),
              "meta"),
             (d[4], "window", "meta"),
             (d[2], pick(rng, k, ROCKET_CHATTER217, EN_ROCKET_CHATTER217), "meta"),
             ("time", when217(rng, k), "time")]
    if rng.random() < 0.6:
        items.append((k["asker"], "rocket", "meta"))
    items.append((k["asker"], pick(rng, k, ["上次来看发射的家长问我们有没有像样的宣传", "别的俱乐部发射日都带全套物料了"],
                                   ["Parents at the last launch asked who we were, nothing had our name on it",
                                    "The other clubs turn up with the full kit now"]),
                  "meta"))
    items += [(k["asker"], p, "body") for p in pieces]
    items.append((d[3], ui(rng, k, ["「{n}：{q}」\n"], ["\"{n}: {q}\"\n"]).format(n=k["asker"], q=fit(c, pieces[0], 11, 150))
                  + pick(rng, k, ACKS217, EN_ACKS217), "quote"))
    items.append(("me", pick(rng, k, ["我来做，周四发群里", "好，今晚先画个草图"], ["Mine, I'll post it here by Thursday", "Sketching one tonight"]),
                  "meta"))

    def photo(c, name, text, role, y):
        c.rect(56, y, 180, 150, sky, radius=6)
        c.rect(56, y + 118, 180, 32, (96, 150, 70), radius=6)
        c.rect(56, y + 118, 180, 12, (96, 150, 70))
        c.circle(190, y + 14, 24, (250, 246, 220))
        launch_pad(c, 146, y + 12, 120)
        rocket(c, 139, y + 26, 14, 76, body, fins)
        return y + 162

    def window_card(c, name, text, role, y):
        w = 260
        h = 150
        c.rect(56, y, w, h, th["other"], radius=8)
        c.rect(56, y, w, 30, mix(th["other"], (40, 120, 200), 0.25), radius=8)
        c.rect(56, y + 22, w, 8, mix(th["other"], (40, 120, 200), 0.25))
        c.text(68, y + 7, ui(rng, k, ["发射窗口"], ["LAUNCH WINDOW"]), 12, fg, "chrome", bold=True)
        c.text_right(56 + w - 12, y + 8, window[1], 11, fg, "time")
        c.text(68, y + 38, fit(c, window[0], 13, w - 24), 13, fg, "meta", bold=True)
        for j, (label, value) in enumerate(window[2]):
            c.text(68, y + 62 + j * 20, label, 12, grey, "chrome")
            c.text_right(56 + w - 12, y + 62 + j * 20, value, 12, fg, "meta")
        c.text(68, y + h - 22, fit(c, window[3], 11, w - 24), 11, grey, "chrome")
        return y + h + 12

    def feed(c, items, y):
        return chat_feed(c, items, y, th, d[0], k["asker"], special={"rocket": photo, "window": window_card})

    chat_end(c, rng, k, th, feed, items)
    return c, k["truth"]


def cx_net_logger(rng, scale, fonts):
    """The radio club's net logging program on a desktop during the weekly net: the frequency and net control (the
    signed-in operator) along the top, the check-ins in a table (time, callsign, name, location, report, traffic)
    with the asker's row picked out by its name column, her traffic for the designer open under the table, and a
    side panel with the net's details and who runs the next one."""
    k = radio217(rng, *novel.item(rng, NET217))
    c = Canvas(1360, 820, scale, (236, 238, 241), fonts)
    fg, grey, rule = (28, 30, 36), (104, 108, 118), (214, 218, 224)
    accent = rng.choice([(0, 102, 180), (170, 80, 20), (40, 120, 90)])
    white = (255, 255, 255)
    d = k["decoys"]
    op = d[5]
    club = pick(rng, k, *RADIO217)
    app = ui(rng, k, ["点名本"], ["Roll Call Logger"])
    c.rect(0, 0, c.w, 34, (250, 250, 252))
    for i, col in enumerate([(240, 96, 90), (245, 190, 60), (90, 200, 90)]):
        c.circle(14 + i * 20, 11, 12, col)
    head = ui(rng, k, ["{a} — {c} 周四晚间点名"], ["{a} — {c} Thursday evening net"]).format(a=app, c=club)
    c.text((c.w - c.width(head, 13)) / 2, 9, head, 13, grey, "chrome")
    c.rect(0, 34, c.w, 30, (244, 245, 247))
    c.text(16, 40, ui(rng, k, ["文件   编辑   点名   留言   工具   帮助"], ["File   Edit   Net   Traffic   Tools   Help"]), 13, fg, "chrome")
    c.rect(0, 64, c.w, 1, rule)
    # the net along the top
    freq = "145.%03d MHz" % rng.choice([275, 575, 650, 725])
    c.rect(0, 65, c.w, 64, white)
    c.text(20, 76, freq, 22, accent, "meta", bold=True)
    c.text(20 + c.width(freq, 22, True) + 20, 80, ui(rng, k, ["亚音 88.5 · 中继 R%d"], ["CTCSS 88.5 · repeater R%d"]) % rng.randrange(2, 9), 13,
           grey, "meta")
    names = [d[1], d[2], d[3], d[4]] + others217(rng, k, 6)
    rng.shuffle(names)
    target = rng.randrange(3, 8)
    names.insert(target, k["asker"])
    c.text(20, 106, ui(rng, k, ["开始 12:30 UTC · 已签到 {n} 台"], ["Opened 12:30 UTC · {n} stations in"]).format(n=len(names)), 12, grey,
           "time")
    c.text_right(c.w - 260, 78, ui(rng, k, ["主控"], ["Net control"]), 12, grey, "chrome")
    face(c, c.w - 250, 74, 30, op)
    c.text(c.w - 212, 80, fit(c, op, 14, 200), 14, fg, "meta", bold=True)
    c.rect(0, 129, c.w, 1, rule)
    # the check-ins
    tx, tw = 20, 960
    heads = ui(rng, k, [["#", "时间", "呼号", "姓名", "所在地", "信号", "留言"]], [["#", "UTC", "Callsign", "Name", "Location", "Rpt", "Traffic"]])
    widths = [40, 70, 110, 190, 150, 60, 340]
    places = pick(rng, k, [["北堤", "北关", "东湖新村", "老城", "雁栖镇", "南站", "石桥", "三岔口"]],
                  [["Upper Mill", "Brookhouse", "Stanedge", "Low Fold", "Cowlishaw Lane", "Cragg Vale", "Nether Edge", "Ferry Top"]])
    rng.shuffle(places)
    signs = []
    while len(signs) < len(names):
        s = callsign147(rng, k)
        if s not in signs:
            signs.append(s)
    notes = [ui(rng, k, ["出让二手手台"], ["For sale: a spare handheld"]), ui(rng, k, ["求借天线调谐器"], ["Wanted: the loan of a tuner"])]
    rows = []
    for i, who in enumerate(names):
        mine = who == k["asker"]
        traffic = ui(rng, k, ["给 {n} 的留言"], ["For {n}"]).format(n=d[0]) if mine else (notes.pop() if notes and rng.random() < 0.3
                                                                                         else ui(rng, k, ["无"], ["None"]))
        at = "12:%02d" % (31 + i * 2 + rng.randrange(2))
        rows.append([str(i + 1), at, signs[i], who, places[i % len(places)], rng.choice(["59", "57", "55", "59+"]), traffic])
    c.rect(tx, 144, tw, 34 + 34 * len(rows), white, outline=rule)
    xx = tx
    c.rect(tx, 144, tw, 34, (246, 247, 249))
    for h, w in zip(heads, widths):
        c.text(xx + 10, 152, h, 13, grey, "chrome", bold=True)
        xx += w
    y = 178
    for i, row in enumerate(rows):
        mine = row[3] == k["asker"]
        if mine:
            c.rect(tx + 1, y, tw - 2, 34, mix(white, accent, 0.16))
        c.rect(tx, y, tw, 1, rule)
        xx = tx
        for j, (cell, w) in enumerate(zip(row, widths)):
            role = "sender" if mine and j == 3 else ("time" if j == 1 else "meta" if j > 1 else "chrome")
            c.text(xx + 10, y + 9, fit(c, cell, 13, w - 16), 13, fg, role, bold=mine and j in (2, 3))
            xx += w
        y += 34
    # the picked row's traffic
    y += 20
    c.rect(tx, y, tw, c.h - y - 20, white, outline=rule)
    c.text(tx + 18, y + 14, ui(rng, k, ["留言详情"], ["Traffic"]), 14, fg, "chrome", bold=True)
    sign = rows[target][2]
    src = ui(rng, k, ["来自 {s} {n} · 给 {to}"], ["From {s} {n} · for {to}"]).format(s=sign, n=k["asker"], to=d[0])
    named(c, tx + 18, y + 42, src, k["asker"], 13, grey, "meta")
    c.text_right(tx + tw - 18, y + 16, ui(rng, k, ["记录：{n}"], ["Logged by {n}"]).format(n=op), 12, grey, "meta")
    text = tidy147(k, asked(rng, k, joined=rng.random() < 0.6))
    lines_at(c, tx + 18, y + 72, text, 14, fg, "body", tw - 36, 1.6)
    bx = tx + 18
    for i, b in enumerate(ui(rng, k, [["标记已转达", "回复"]], [["Mark as passed on", "Reply"]])):
        bw = c.width(b, 13) + 30
        c.rect(bx, c.h - 70, bw, 30, accent if i == 0 else white, radius=4, outline=None if i == 0 else rule)
        c.text(bx + 15, c.h - 64, b, 13, white if i == 0 else fg, "chrome")
        bx += bw + 10
    # the side panel
    sx, sw = tx + tw + 20, c.w - tx - tw - 40
    c.rect(sx, 144, sw, 300, white, outline=rule)
    c.text(sx + 16, 158, ui(rng, k, ["本次点名"], ["This net"]), 14, fg, "chrome", bold=True)
    facts = [(ui(rng, k, ["主控"], ["Net control"]), op), (ui(rng, k, ["频率"], ["Frequency"]), freq),
             (ui(rng, k, ["已签到"], ["Check-ins"]), str(len(rows))), (ui(rng, k, ["留言"], ["Traffic"]), str(3 - len(notes)))]
    yy = 192
    for label, value in facts:
        c.text(sx + 16, yy, label, 12, grey, "chrome")
        c.text(sx + 16, yy + 18, fit(c, value, 13, sw - 32), 13, fg, "meta")
        yy += 56
    c.rect(sx, 460, sw, 170, white, outline=rule)
    c.text(sx + 16, 474, ui(rng, k, ["下次点名"], ["Next net"]), 14, fg, "chrome", bold=True)
    c.text(sx + 16, 504, ui(rng, k, ["周四 20:30 本地时间"], ["Thu 20:30 local"]), 13, fg, "time")
    nxt = others217(rng, k, 1)[0]
    c.text(sx + 16, 530, fit(c, ui(rng, k, ["主控：{n}"], ["Net control: {n}"]).format(n=nxt), 13, sw - 32), 13, fg, "meta")
    c.text(sx + 16, 556, fit(c, pick(rng, k, RADIO_CHATTER217, EN_RADIO_CHATTER217), 12, sw - 32), 12, grey, "meta")
    c.rect(0, c.h - 14, c.w, 14, (244, 245, 247))
    return c, k["truth"]


def cx_landowner_mail(rng, scale, fonts):
    """The rocketry club's webmail in a browser, open on a conversation about the next launch: the landowner's mail
    and a member's reply folded above, the asker's mail open under them with From (her), To (the designer, signed
    in) and Cc rows, the landowner's terms, the request and her signature with her role in the club."""
    k = rocket217(rng, *novel.item(rng, MAIL217), no_size=0.1)
    c = Canvas(1320, 790, scale, (255, 255, 255), fonts)
    fg, grey, rule = (30, 32, 38), (106, 110, 118), (226, 228, 232)
    accent = rng.choice([(200, 60, 40), (30, 100, 190), (20, 120, 100)])
    white = (255, 255, 255)
    d = k["decoys"]
    me, owner = d[0], d[3]
    club = pick(rng, k, *ROCKETRY217)
    field = pick(rng, k, *FIELDS217)
    domain = {"青崖模型火箭社": "qingya-rocket.cn", "北坡火箭俱乐部": "beipo-rocketry.cn", "High Moor Rocketry Club": "highmoorrocketry.org.uk",
              "Blackmoss Model Rocket Society": "blackmossrockets.org.uk"}[club]
    # the browser
    c.rect(0, 0, c.w, 40, (222, 225, 230))
    for i, col in enumerate([(240, 96, 90), (245, 190, 60), (90, 200, 90)]):
        c.circle(16 + i * 20, 14, 12, col)
    c.rect(90, 6, 260, 34, (246, 247, 249), radius=8)
    c.text(108, 14, fit(c, ui(rng, k, ["收件箱 - {c}"], ["Inbox - {c}"]).format(c=club), 12, 220), 12, fg, "chrome")
    c.rect(0, 40, c.w, 40, (246, 247, 249))
    c.rect(90, 46, 700, 28, white, radius=14)
    c.text(110, 51, "webmail." + domain, 13, grey, "chrome")
    c.rect(0, 80, c.w, 1, rule)
    # the mail app
    c.rect(0, 81, 210, c.h - 81, (248, 248, 250))
    c.rect(16, 96, 150, 40, accent, radius=12)
    c.text(40, 106, ui(rng, k, ["写邮件"], ["Compose"]), 14, white, "chrome")
    for i, f in enumerate(ui(rng, k, [["收件箱", "已加星标", "已发送", "草稿", "发射场", "认证"]],
                             [["Inbox", "Starred", "Sent", "Drafts", "Launch site", "Certification"]])):
        if i == 0:
            c.rect(0, 150, 200, 32, mix(white, accent, 0.14), radius=16)
        c.text(30, 156 + i * 38, f, 13, fg, "chrome", bold=i == 0)
        if i == 0:
            c.text_right(186, 157, str(rng.randrange(2, 19)), 12, fg, "chrome", bold=True)
    face(c, c.w - 48, 90, 32, me)
    c.text_right(c.w - 58, 97, me, 13, fg, "meta")
    x, w = 240, c.w - 240 - 60
    subject = capital(pick(rng, k, ["周六发射：场地和{d}", "{f}：{d}"], ["Saturday's launch: the field and the {d}",
                                                                      "{f}: the {d}"]).format(d=k["deliverable"], f=field))
    c.text(x, 136, fit(c, subject, 20, w - 120), 20, fg, "meta")
    chip(c, x, 172, ui(rng, k, ["发射场"], ["Launch site"]), 11, grey, (236, 237, 240), "chrome")
    y = 212
    folded = [(owner, pick(rng, k, ["东边那块地可以用，车只停在院子里，麦子还没收，别往北边飞……",
                                    "周六我不在家，钥匙放在老地方，收尾记得把门关好……"],
                           ["The east field is yours on Saturday, cars in the yard please, and nothing over the barley to the north…",
                            "I'm away Saturday, the gate key is where it always is…"]),
               ui(rng, k, ["5月12日"], ["12 May"])),
              (d[2], pick(rng, k, ["谢谢！我们会把回收区标出来，发射架离树林远一点。", "收到，我周五先去看一下场地。"],
                          ["Thanks! We'll mark out the recovery area and keep the pads well back from the trees.",
                           "Great, I'll go over Friday and walk the field."]),
               ui(rng, k, ["5月13日"], ["13 May"]))]
    for who, snippet, when in folded:
        face(c, x, y, 34, who)
        c.text(x + 48, y + 1, who, 14, fg, "meta", bold=True)
        c.text_right(x + w, y + 2, when, 12, grey, "time")
        c.text(x + 48, y + 21, fit(c, snippet, 13, w - 60), 13, grey, "meta")
        c.rect(x, y + 48, w, 1, rule)
        y += 62
    # the open message
    y += 6
    face(c, x, y, 40, k["asker"])
    labels = ui(rng, k, [("发件人：", "收件人：", "抄送：")], [("From:", "To:", "Cc:")])
    lw = max(c.width(lb, 12) for lb in labels) + 8
    address = "%s@%s" % (rng.choice(["launch", "secretary", "range"]), domain)
    c.text(x + 52, y, labels[0], 12, grey, "chrome")
    c.text(x + 52 + lw, y - 1, k["asker"], 14, fg, "sender", bold=True)
    c.text(x + 58 + lw + c.width(k["asker"], 14, True), y, "<%s>" % address, 12, grey, "meta")
    c.text_right(x + w, y, ui(rng, k, ["5月14日 周三 21:06"], ["Wed 14 May, 21:06"]), 12, grey, "time")
    c.text(x + 52, y + 22, labels[1], 12, grey, "chrome")
    c.text(x + 52 + lw, y + 22, me, 12, fg, "meta")
    c.text(x + 52, y + 42, labels[2], 12, grey, "chrome")
    c.text(x + 52 + lw, y + 42, "%s; %s" % (d[1], d[2]), 12, fg, "meta")
    y += 80
    y = lines_at(c, x + 52, y, pick(rng, k, ["{n}，你好：", "{n}："], ["Hi {n},", "Evening {n},"]).format(n=me), 14, fg, "meta", w - 52) + 4
    context = pick(rng, k, ["{o}同意周六让我们用{f}（见上面的邮件），条件是回收区要标清楚、现场要有安全须知。",
                            "{f}那边{o}松口了，不过要求我们把规矩写清楚贴出来，家长和小孩也看得懂。"],
                   ["{o} has agreed to let us use {f} on Saturday (see above), as long as the recovery area is marked and the "
                    "rules are up.",
                    "{o} is happy for us to use {f} again, but wants the rules out where parents and kids can read them."])
    y = lines_at(c, x + 52, y, context.format(o=owner, f=field), 14, fg, "meta", w - 52, 1.6) + 2
    y = lines_at(c, x + 52, y, tidy147(k, asked(rng, k, joined=rng.random() < 0.6)), 14, fg, "body", w - 52, 1.6) + 10
    y = lines_at(c, x + 52, y, pick(rng, k, ["多谢！"], ["Many thanks,"]), 14, fg, "meta", w - 52) + 2
    c.text(x + 52, y, k["asker"], 14, fg, "sender", bold=True)
    c.text(x + 52, y + 22, pick(rng, k, ["{c} · 发射主管"], ["Launch director · {c}"]).format(c=club), 12, grey, "meta")
    phone = pick(rng, k, ["手机 138 {a} {b}"], ["Mob 07700 9{c}"]).format(a=rng.randrange(1000, 9999), b=rng.randrange(1000, 9999),
                                                                     c=rng.randrange(10000, 99999))
    c.text(x + 52, y + 40, phone, 12, grey, "meta")
    c.rect(x + 52, y + 64, 34, 16, (236, 237, 240), radius=4)  # the trimmed quote, folded
    for i in range(3):
        c.circle(x + 60 + i * 7, y + 70, 4, grey)
    y += 100
    if y + 40 < c.h:
        bx = x + 52
        for b in ui(rng, k, [["回复", "全部回复", "转发"]], [["Reply", "Reply all", "Forward"]]):
            bw = c.width(b, 13) + 40
            c.rect(bx, y, bw, 34, white, radius=17, outline=rule)
            c.text(bx + 20, y + 8, b, 13, fg, "chrome")
            bx += bw + 12
    return c, k["truth"]


def cx_bulletin_doc(rng, scale, fonts):
    """The radio club's monthly bulletin draft in an online document, its comment column open: the chairman's words
    with their byline, the contest results table, the month's events; the asker opens a thread on the events'
    heading asking for the design work and the designer answers in it; another's comment @-mentions someone, a third
    is resolved; the document's owner and a viewer at the top."""
    k = radio217(rng, *novel.item(rng, DOC217))
    c = Canvas(1280, 860, scale, (243, 244, 246), fonts)
    fg, grey, rule = (32, 32, 36), (104, 106, 112), (224, 225, 228)
    accent = rng.choice([(26, 115, 232), (140, 60, 170), (20, 120, 80)])
    d = k["decoys"]
    club = pick(rng, k, *RADIO217)
    c.rect(0, 0, c.w, 56, (255, 255, 255))
    c.rect(18, 12, 28, 32, accent, radius=3)
    title = ui(rng, k, ["{c} 会刊 · 六月号"], ["{c} Bulletin · June"]).format(c=club)
    c.text(58, 9, fit(c, title, 16, 620), 16, fg, "chrome")
    c.text(58, 33, ui(rng, k, ["所有者：{n} · 今天 20:52 已保存"], ["Owner: {n} · saved today 20:52"]).format(n=d[4]), 11, grey, "meta")
    share_bar(c, rng, k, accent, rule, grey, viewer=d[5])
    px, pw = 40, 780
    c.rect(px, 74, pw, 820, (255, 255, 255), outline=rule)
    x, w = px + 60, pw - 120
    c.text(x, 104, fit(c, title, 22, w), 22, fg, "meta", bold=True)
    y = 152
    c.text(x, y, pick(rng, k, ["一、理事长寄语"], ["1. The president writes"]), 17, fg, "meta", bold=True)
    h1 = y
    y += 32
    c.text(x, y, ui(rng, k, ["文 / {n}"], ["By {n}"]).format(n=d[1]), 12, grey, "meta")
    y += 24
    y = lines_at(c, x, y, pick(rng, k, ["上个月的传播条件好得出奇，十米波段天天开着。谢谢所有来机房帮忙换铁塔拉线的会员。"],
                               ["Conditions last month were remarkable, with ten metres open most days. Thanks to everyone who came "
                                "to the shack to help re-guy the tower."]), 14, fg, "meta", w, 1.7) + 16
    c.text(x, y, pick(rng, k, ["二、五月比赛成绩"], ["2. May contest results"]), 17, fg, "meta", bold=True)
    h2 = y
    y += 36
    ops = others217(rng, k, 6)
    newcomers, ops = ops[4:], ops[:4]
    scores = sorted((rng.randrange(80, 640) for _ in ops), reverse=True)
    heads = ui(rng, k, [["呼号", "操作员", "通联数", "得分"]], [["Callsign", "Operator", "QSOs", "Score"]])
    cols = [0, 130, 380, 500]
    c.rect(x, y - 6, w, 30, (246, 247, 249))
    for cx, h in zip(cols, heads):
        c.text(x + cx + 8, y, h, 13, grey, "chrome", bold=True)
    y += 30
    for op, score in zip(ops, scores):
        row = [callsign147(rng, k), op, str(score // 3 + rng.randrange(0, 20)), "{:,}".format(score * 41)]
        for cx, cell in zip(cols, row):
            c.text(x + cx + 8, y, fit(c, cell, 13, 230), 13, fg, "meta")
        c.rect(x, y + 22, w, 1, rule)
        y += 30
    y += 24
    heading3 = pick(rng, k, ["三、本月活动"], ["3. What's on this month"])
    hy = y
    c.rect(x - 3, y - 3, c.width(heading3, 17, True) + 6, 30, mix((255, 255, 255), (250, 200, 40), 0.45))
    c.text(x, y, heading3, 17, fg, "meta", bold=True)
    y += 36
    for ev in pick(rng, k, [["6月7日 机房开放日，欢迎带朋友来", "6月14日 天线制作夜，自带烙铁", "6月21–22日 野外日，山顶营地"]],
                   [["7 June: shack open day, friends welcome", "14 June: antenna building night, bring an iron",
                     "21–22 June: Field Day on the hilltop"]]):
        c.circle(x + 2, y + 7, 6, fg)
        c.text(x + 16, y, ev, 14, fg, "meta")
        y += 28
    y += 14
    y = lines_at(c, x, y, pick(rng, k, ["会费请在月底前交给司库，机房钥匙登记表贴在门后。"],
                               ["Subs are due to the treasurer by the month's end; the shack key list is on the back of the door."]),
                 14, fg, "meta", w, 1.7) + 20
    c.text(x, y, pick(rng, k, ["四、欢迎新会员"], ["4. New members"]), 17, fg, "meta", bold=True)
    y += 36
    for who in newcomers:
        c.text(x, y, "%s  %s" % (callsign147(rng, k), who), 14, fg, "meta")
        y += 26
    comments = [(d[2], "@%s %s" % (d[3], pick(rng, k, ["这段砍掉一半行吗？", "配一张铁塔的照片？"], ["can we halve this bit?",
                                                                                     "a photo of the tower here?"])), h1, "meta", []),
                (d[3], pick(rng, k, ["成绩已经和日志核对过", "呼号都对上了"], ["Scores checked against the logs", "Callsigns all match"]), h2,
                 "resolved", []),
                (k["asker"], tidy147(k, asked(rng, k, joined=rng.random() < 0.6)), hy, "body", [(d[0], pick(rng, k, ACKS217, EN_ACKS217))])]
    comment_cards(c, rng, k, comments, (px + pw + 24, c.w - px - pw - 44), (fg, grey, accent, rule), face, when217, y=74)
    return c, k["truth"]


def cx_build_thread(rng, scale, fonts):
    """A model rocketry forum's thread page: the board's path, the first post with its votes down the side, its
    byline "Posted by" the asker, her words and the request with a photo of the club's rockets on the bench; the
    replies (the designer quoting her, a member @-mentioning another, one more); a side column with the next launch
    and its range safety officer, the moderators; the signed-in member at the top."""
    k = rocket217(rng, *novel.item(rng, FORUM217))
    c = Canvas(1200, 880, scale, (240, 241, 243), fonts)
    fg, grey, rule = (30, 32, 38), (108, 112, 120), (218, 220, 226)
    accent = rng.choice([(220, 90, 20), (30, 90, 170), (120, 60, 160)])
    white = (255, 255, 255)
    d = k["decoys"]
    club = pick(rng, k, *ROCKETRY217)
    c.rect(0, 0, c.w, 56, (32, 36, 44))
    c.text(24, 15, ui(rng, k, ["发射架 · 模型火箭论坛"], ["The Launch Rail · rocketry forum"]), 18, white, "chrome", bold=True)
    c.rect(430, 12, 360, 32, (58, 62, 72), radius=16)
    c.text(450, 19, ui(rng, k, ["搜索帖子"], ["Search threads"]), 13, (180, 184, 190), "chrome")
    face(c, c.w - 48, 11, 34, d[5])
    c.text_right(c.w - 58, 19, d[5], 13, white, "meta")
    c.text(24, 72, ui(rng, k, ["论坛 / 俱乐部与发射 / 帖子"], ["Forums / Clubs and launches / Thread"]), 12, accent, "chrome")
    mx, mw = 24, 820
    y = 100
    # the first post
    context = pick(rng, k, ["我们{c}今年会员多了一倍，每月发射都有新人来。", "{c}要办第一次公开发射了，想弄得正式一点。"],
                   ["{c} has doubled in size this year and every launch brings new faces.",
                    "{c} is holding its first open launch and we'd like it to look the part."]).format(c=club)
    text = context + "\n" + tidy147(k, asked(rng, k, joined=rng.random() < 0.5))
    title = capital(pick(rng, k, ["求助：{d}", "谁愿意给{c}做个{d}"], ["Help wanted: {d}", "Who fancies drawing a {d} for {c}?"])
                    .format(d=k["deliverable"], c=club))
    tw = mw - 96
    tlines = wrap(c, text, 15, tw)
    photo_h = 150
    h = 94 + 25 * len(tlines) + photo_h + 56
    c.rect(mx, y, mw, h, white, radius=6, outline=rule)
    c.rect(mx, y, 56, h, (248, 248, 250), radius=6)
    poly(c, [(mx + 20, y + 30), (mx + 28, y + 18), (mx + 36, y + 30)], accent)
    votes = str(rng.randrange(12, 140))
    c.text(mx + 28 - c.width(votes, 13, True) / 2, y + 40, votes, 13, fg, "meta", bold=True)
    poly(c, [(mx + 20, y + 64), (mx + 28, y + 76), (mx + 36, y + 64)], grey)
    bx = mx + 76
    face(c, bx, y + 16, 28, k["asker"])
    named(c, bx + 38, y + 21, ui(rng, k, ["由 {n} 发布 · 3小时前"], ["Posted by {n} · 3 hours ago"]).format(n=k["asker"]), k["asker"], 13, grey,
          "time")
    c.text(bx, y + 56, fit(c, title, 20, tw), 20, fg, "meta", bold=True)
    yy = y + 94
    for i, ln in enumerate(tlines):
        c.text(bx, yy, ln, 15, fg, "meta" if ln in context else "body")
        yy += 25
    yy += 6
    # the club's rockets on the workbench
    bench = rng.choice([(196, 160, 116), (176, 140, 100)])
    c.rect(bx, yy, 300, photo_h, (226, 230, 236), radius=6)
    c.rect(bx, yy + photo_h - 34, 300, 34, bench)
    for i in range(4):
        rocket(c, bx + 40 + i * 66, yy + 22 + (i % 2) * 14, 16, photo_h - 60 - (i % 2) * 14,
               [(230, 70, 50), (250, 250, 246), (40, 90, 170), (250, 190, 30)][i], (30, 30, 34))
    yy += photo_h + 14
    c.text(bx, yy, ui(rng, k, ["3 条回复   分享   收藏"], ["3 replies   Share   Save"]), 12, grey, "chrome")
    y += h + 18
    # the replies
    first = text.split("\n")[1] if "\n" in text else text
    replies = [(d[0], pick(rng, k, ACKS217, EN_ACKS217), k["asker"]),
               (d[1], "@%s %s" % (d[2], pick(rng, k, ["周六记得把你那枚两级的带来", "上次借的发射控制器还我没？"],
                                              ["bring your two-stager on Saturday", "have you still got my launch controller?"])), None),
               (d[3], pick(rng, k, ["去年的旧版我还存着，可以拿来参考", "+1，我们俱乐部也想要一个"],
                           ["I've still got last year's if you want to compare", "+1, our juniors would love one"]), None)]
    stamps = ui(rng, k, [["2小时前", "1小时前", "20分钟前"]], [["2 hours ago", "1 hour ago", "20 min ago"]])
    for (who, said_text, quote), when in zip(replies, stamps):
        qlines = wrap(c, first, 12, tw - 90)[:2] if quote else []
        rl = wrap(c, said_text, 14, tw)
        rh = 52 + (len(qlines) * 18 + 38 if quote else 0) + len(rl) * 22 + 26
        if y + rh > c.h - 16:
            break
        c.rect(mx + 40, y, mw - 40, rh, white, radius=6, outline=rule)
        face(c, mx + 56, y + 14, 26, who)
        c.text(mx + 92, y + 17, who, 13, fg, "meta", bold=True)
        c.text_right(mx + mw - 16, y + 18, when, 12, grey, "time")
        ry = y + 50
        if quote:
            c.rect(mx + 92, ry, tw - 60, len(qlines) * 18 + 28, (245, 246, 248))
            c.rect(mx + 92, ry, 3, len(qlines) * 18 + 28, accent)
            c.text(mx + 104, ry + 6, ui(rng, k, ["{n}："], ["{n} wrote:"]).format(n=quote), 12, grey, "quote", bold=True)
            for j, ln in enumerate(qlines):
                c.text(mx + 104, ry + 24 + j * 18, ln, 12, grey, "quote")
            ry += len(qlines) * 18 + 38
        for ln in rl:
            c.text(mx + 92, ry, ln, 14, fg, "meta")
            ry += 22
        y += rh + 12
    # the side column
    sx = mx + mw + 24
    sw = c.w - sx - 24
    c.rect(sx, 100, sw, 164, white, radius=6, outline=rule)
    c.text(sx + 16, 114, ui(rng, k, ["下次发射"], ["Next launch"]), 14, fg, "chrome", bold=True)
    yy = lines_at(c, sx + 16, 146, pick(rng, k, ["5月24日 周六 10:00\n{f}\n空域上限 1000 米"], ["Sat 24 May, 10:00\n{f}\nCeiling 1,000 m"])
                  .format(f=pick(rng, k, *FIELDS217)), 13, fg, "meta", sw - 32)
    c.text(sx + 16, yy + 4, fit(c, ui(rng, k, ["安全官：{n}"], ["Range safety: {n}"]).format(n=d[4]), 13, sw - 32), 13, fg, "meta")
    c.rect(sx, 280, sw, 140, white, radius=6, outline=rule)
    c.text(sx + 16, 294, ui(rng, k, ["版主"], ["Moderators"]), 14, fg, "chrome", bold=True)
    for i, m in enumerate(others217(rng, k, 2)):
        face(c, sx + 16, 328 + i * 40, 26, m)
        c.text(sx + 52, 332 + i * 40, fit(c, m, 13, sw - 70), 13, fg, "meta")
    return c, k["truth"]


def cx_fieldday_board(rng, scale, fonts):
    """The radio club's field day board: lists of cards (the aerials, the generator, the food rota), each card with
    its member's face; the design card's drawer open over the right: label and value rows (requested by the asker,
    the member it is assigned to, a follower, the size and the date needed), its description with the request, and
    its activity with a member's comment @-mentioning another."""
    k = radio217(rng, *novel.item(rng, BOARD217), no_size=0.1, no_deadline=0.1)
    c = Canvas(1360, 840, scale, (0, 0, 0), fonts)
    fg, grey, rule = (30, 34, 42), (104, 110, 122), (220, 224, 230)
    accent = rng.choice([(0, 121, 191), (180, 90, 30), (90, 60, 170)])
    white = (255, 255, 255)
    d = k["decoys"]
    club = pick(rng, k, *RADIO217)
    for i in range(0, c.h, 4):  # the board's backdrop
        c.rect(0, i, c.w, 4, mix(accent, (20, 30, 50), i / c.h * 0.6))
    c.rect(0, 0, c.w, 48, mix(accent, (0, 0, 0), 0.35))
    c.text(20, 13, ui(rng, k, ["看板"], ["Boards"]), 16, white, "chrome", bold=True)
    face(c, c.w - 46, 9, 30, d[5])
    c.text(20, 64, fit(c, ui(rng, k, ["{c} · 野外日筹备"], ["{c} · Field Day prep"]).format(c=club), 19, 560), 19, white, "chrome", bold=True)
    for i, who in enumerate([d[5], d[1], d[4], d[2]]):
        face(c, 620 + i * 26, 62, 28, who)
    # the lists
    lists = ui(rng, k, [["待办", "进行中", "已完成"]], [["To do", "Doing", "Done"]])
    jobs = pick(rng, k, [["架设20米偶极天线", "发电机加油", "伙食排班", "记录用笔记本电脑", "申请临时特别呼号", "帐篷和折叠桌",
                          "借测向接收机", "山顶营地钥匙"]],
                [["Put up the 20m dipole", "Fuel for the generator", "Food rota", "Logging laptops", "Special event callsign",
                  "Tents and folding tables", "Borrow the DF receivers", "Key to the hilltop site"]])
    people = [d[1], d[2], d[3], d[4]] + others217(rng, k, 3)
    title = capital(k["deliverable"])
    cards = [[(jobs[0], people[0]), (title, d[0]), (jobs[1], people[1]), (jobs[2], people[4])],
             [(jobs[3], people[2]), (jobs[4], people[3]), (jobs[5], people[5])],
             [(jobs[6], people[6]), (jobs[7], people[1])]]
    lw = 272
    for i, (name, column) in enumerate(zip(lists, cards)):
        lx = 20 + i * (lw + 14)
        hgt = 50 + sum(78 for _ in column) + 40
        c.rect(lx, 100, lw, hgt, (238, 240, 244), radius=10)
        c.text(lx + 14, 114, name, 14, fg, "chrome", bold=True)
        c.text_right(lx + lw - 14, 114, "···", 14, grey, "chrome")
        cy = 146
        for job, who in column:
            mine = job == title
            c.rect(lx + 8, cy, lw - 16, 68, white, radius=8, outline=accent if mine else None)
            if mine:
                c.rect(lx + 20, cy + 10, 40, 7, rng.choice([(240, 160, 40), (90, 180, 90)]), radius=3)
            c.text(lx + 20, cy + (22 if mine else 12), fit(c, job, 13, lw - 48), 13, fg, "meta")
            face(c, lx + lw - 42, cy + 38, 22, who)
            c.rect(lx + 20, cy + 46, 10, 10, None, outline=grey)
            c.text(lx + 36, cy + 43, "%d/3" % rng.randrange(0, 3), 11, grey, "chrome")
            cy += 78
        c.text(lx + 14, cy + 6, ui(rng, k, ["+ 添加卡片"], ["+ Add a card"]), 13, grey, "chrome")
    # the drawer
    dx, dw = c.w - 560, 540
    hide_under(c, dx - 6, 86, dw + 12, c.h - 86)
    c.rect(dx + 4, 90, dw, c.h - 96, (20, 24, 34), radius=10)
    c.rect(dx, 86, dw, c.h - 100, (248, 249, 251), radius=10)
    c.text_right(dx + dw - 20, 100, "×", 20, grey, "chrome")
    c.text(dx + 28, 104, fit(c, title, 20, dw - 80), 20, fg, "meta", bold=True)
    c.text(dx + 28, 136, ui(rng, k, ["在列表 {l} 中"], ["in list {l}"]).format(l=lists[0]), 12, grey, "chrome")
    rows = [(ui(rng, k, ["申请人"], ["Requested by"]), k["asker"], "sender"),
            (ui(rng, k, ["负责人"], ["Assigned to"]), d[0], "meta"),
            (ui(rng, k, ["关注人"], ["Watching"]), d[1], "meta"),
            (ui(rng, k, ["成品尺寸"], ["Size"]), dash(k["size_text"]), "body"),
            (ui(rng, k, ["截止日期"], ["Due"]), dash(due(k)), "body")]
    y = face_rows(c, dx + 28, 168, rows, (k["asker"], d[0], d[1]), 120, dw - 180, fg, grey, step=36)
    c.text(dx + 28, y + 8, ui(rng, k, ["描述"], ["Description"]), 14, fg, "chrome", bold=True)
    desc = asked(rng, k, size=False, deadline=False)
    if rng.random() < 0.5:
        desc = pick(rng, k, ["今年野外日要对外开放，路过的人也会来看。\n", "去年的是拿记号笔写在纸板上的。\n"],
                    ["Field Day is open to the public this year and walkers will stop by.\n", "Last year's was felt-tip on card.\n"]) + desc
    c.rect(dx + 28, y + 36, dw - 56, 24 + 23 * len(wrap(c, desc, 14, dw - 84)), white, radius=6, outline=rule)
    y = lines_at(c, dx + 42, y + 48, desc, 14, fg, "body", dw - 84, 1.6) + 26
    c.text(dx + 28, y, ui(rng, k, ["动态"], ["Activity"]), 14, fg, "chrome", bold=True)
    y += 30
    c.rect(dx + 28, y, dw - 56, 34, white, radius=6, outline=rule)
    c.text(dx + 40, y + 8, ui(rng, k, ["写评论…"], ["Write a comment…"]), 13, grey, "chrome")
    y += 48
    log = [(d[2], "@%s %s" % (d[3], pick(rng, k, ["营地的电源插座够不够？", "发电机的燃油你买了吗？"],
                                        ["are there enough sockets at the site?", "did you get oil for the generator?"])),
            ui(rng, k, ["10分钟前"], ["10 min ago"])),
           (None, ui(rng, k, ["{a} 把 {b} 加为关注人"], ["{a} added {b} as a watcher"]).format(a=d[5], b=d[1]), ui(rng, k, ["昨天 21:30"],
                                                                                                      ["Yesterday 21:30"])),
           (None, ui(rng, k, ["{a} 添加了这张卡片"], ["{a} added this card"]).format(a=k["asker"]), ui(rng, k, ["昨天 20:58"], ["Yesterday 20:58"]))]
    for who, what, when in log:
        if y + 46 > c.h - 20:
            break
        if who:
            face(c, dx + 28, y, 26, who)
            c.text(dx + 64, y, fit(c, who, 13, dw - 200), 13, fg, "meta", bold=True)
            c.text_right(dx + dw - 28, y + 1, when, 11, grey, "time")
            c.text(dx + 64, y + 20, fit(c, what, 13, dw - 96), 13, fg, "meta")
            y += 54
        else:
            c.circle(dx + 36, y + 4, 10, grey)
            c.text(dx + 64, y, fit(c, what, 12, dw - 180), 12, grey, "meta")
            c.text_right(dx + dw - 28, y, when, 11, grey, "time")
            y += 30
    return c, k["truth"]


def cx_flight_clipboard(rng, scale, fonts):
    """The range head's folding table at a launch, photographed: a clipboard with a flight slip filled in by hand
    (the flier, the rocket, the motor, the pad, the range safety officer's initials), a box of motors, a rocket lying
    across, and a lined card handwritten to the designer with the request, signed by the asker under it."""
    k = rocket217(rng, *novel.item(rng, CLIP217), no_size=0.15)
    table = rng.choice([(196, 204, 210), (208, 206, 196), (170, 186, 176)])
    c = Canvas(1040, 800, scale, table, fonts)
    d = k["decoys"]
    for j in range(0, c.h, 40):  # the table's moulded ribs
        c.rect(0, j, c.w, 2, mix(table, (0, 0, 0), 0.08))
    ink = (36, 38, 46)
    shadow = mix(table, (0, 0, 0), 0.35)
    club = pick(rng, k, *ROCKETRY217)
    # the clipboard and its slip
    bx, by, bw, bh = 40, 40, 480, 640
    c.rect(bx + 6, by + 8, bw, bh, shadow, radius=8)
    c.rect(bx, by, bw, bh, (150, 108, 70), radius=8)
    px, py, pw, ph = bx + 24, by + 44, bw - 48, bh - 70
    c.rect(px, py, pw, ph, (252, 252, 248))
    c.rect(bx + bw / 2 - 70, by - 6, 140, 40, (180, 184, 190), radius=6)
    c.rect(bx + bw / 2 - 50, by + 4, 100, 18, (140, 144, 150), radius=4)
    c.text(px + 20, py + 20, fit(c, club, 13, pw - 40), 13, ink, "chrome")
    c.text(px + 20, py + 42, ui(rng, k, ["飞行登记单"], ["FLIGHT SLIP"]), 20, ink, "chrome", bold=True)
    pen = rng.choice([(30, 50, 140), (30, 30, 36)])
    other_pen = (40, 40, 44) if pen != (30, 30, 36) else (30, 60, 150)
    fields = [(ui(rng, k, ["飞行者"], ["Flier"]), d[1]),
              (ui(rng, k, ["火箭名称"], ["Rocket"]), pick(rng, k, *ROCKETS217)),
              (ui(rng, k, ["发动机"], ["Motor"]), rng.choice(MOTORS217)),
              (ui(rng, k, ["回收方式"], ["Recovery"]), pick(rng, k, ["降落伞"], ["Chute"])),
              (ui(rng, k, ["发射架"], ["Pad"]), str(rng.randrange(1, 9))),
              (ui(rng, k, ["首次飞行"], ["First flight"]), pick(rng, k, ["是", "否"], ["Y", "N"]))]
    y = py + 96
    for label, value in fields:
        c.text(px + 20, y, label, 13, ink, "chrome")
        c.rect(px + 130, y + 22, pw - 160, 1, (150, 150, 156))
        pen_text(c, HAND217, px + 140, y - 6, value, 20, other_pen, "meta")
        y += 50
    c.rect(px + 20, y + 4, pw - 40, 1, ink)
    c.text(px + 20, y + 18, ui(rng, k, ["安全官签字"], ["RSO sign-off"]), 13, ink, "chrome")
    pen_text(c, HAND217, px + 150, y + 10, d[2], 20, (170, 40, 40), "meta")
    c.text(px + 20, y + 62, ui(rng, k, ["请在发射前交给安全官"], ["Hand to the RSO before you fly"]), 11, (110, 110, 116), "chrome")
    # a box of motors and a rocket lying across the table
    mx, my = 60, 700
    c.rect(mx + 4, my + 4, 180, 70, shadow, radius=3)
    c.rect(mx, my, 180, 70, rng.choice([(220, 60, 40), (40, 90, 170)]), radius=3)
    c.rect(mx + 10, my + 10, 160, 26, (250, 250, 246))
    c.text(mx + 18, my + 14, "%s × 3" % rng.choice(MOTORS217), 14, ink, "chrome", bold=True)
    ry = 722
    body = rng.choice([(240, 240, 236), (230, 90, 40), (60, 120, 200)])
    c.rect(300, ry, 300, 22, body)
    poly(c, [(600, ry), (670, ry + 11), (600, ry + 22)], body)
    poly(c, [(300, ry), (262, ry - 24), (330, ry)], (30, 30, 34))
    poly(c, [(300, ry + 22), (262, ry + 46), (330, ry + 22)], (30, 30, 34))
    # the handwritten card, as long as the writing on it
    request = in_pen(c, HAND217, wrap, asked(rng, k, joined=True), 20, 420 - 46)
    cx, cy, cw = 570, 60, 420
    ch = max(330, 56 + 36 * len(request) + 140)
    c.rect(cx + 5, cy + 6, cw, ch, shadow)
    c.rect(cx, cy, cw, ch, (253, 253, 249))
    c.rect(cx, cy + 46, cw, 2, (230, 120, 120))
    for j in range(int((ch - 96) // 36) + 1):
        c.rect(cx, cy + 86 + j * 36, cw, 1, (186, 204, 232))
    c.rect(cx + cw / 2 - 60, cy - 12, 120, 28, (240, 236, 200))  # the tape holding it down
    pen_text(c, HAND217, cx + 20, cy + 12, pick(rng, k, ["给 {n}（设计）："], ["For {n} (design):"]).format(n=d[0]), 19, pen, "meta")
    y = cy + 56
    for ln in request:
        pen_text(c, HAND217, cx + 22, y, ln, 20, pen, "body")
        y += 36
    pen_text(c, HAND217, cx + 22, y, pick(rng, k, ["辛苦！"], ["Cheers muchly!"]), 19, pen, "meta")
    sign = pick(rng, k, ["—— "], ["— "]) + k["asker"]
    pen_text(c, HAND217, cx + cw - 34 - in_pen(c, HAND217, lambda c: c.width(sign, 20)), y + 38, sign, 20, pen, "sender")
    # the sticky note of the day's order
    nx, ny = 740, 560
    c.rect(nx + 4, ny + 4, 250, 140, shadow)
    c.rect(nx, ny, 250, 140, (255, 232, 120))
    note = pick(rng, k, ["11点 少儿组先飞\n{n} 管发射控制台"], ["11:00 juniors fly first\n{n} on the controller"]).format(n=d[4])
    yy = ny + 18
    for said_line in note.split("\n"):
        for bit in in_pen(c, HAND217, wrap, said_line, 17, 220):
            pen_text(c, HAND217, nx + 16, yy, bit, 17, (40, 40, 40), "meta")
            yy += 30
    photographed(c, rng)
    return c, k["truth"]


def cx_club_form(rng, scale, fonts):
    """The radio club's design wish list form in an online form builder, its responses open on one person's
    answers card by card: her name (the asker's), her callsign and mail, the club member who will look after it,
    what she needs, the size and the date; the form's owner signed in at the top and who edited it last."""
    k = radio217(rng, *novel.item(rng, FORM217), no_size=0.1, no_deadline=0.1)
    c = Canvas(1100, 1040, scale, (240, 235, 248), fonts)
    fg, grey, rule = (32, 33, 36), (95, 99, 104), (218, 220, 224)
    accent = rng.choice([(103, 58, 183), (0, 121, 107), (33, 100, 200)])
    white = (255, 255, 255)
    d = k["decoys"]
    club = pick(rng, k, *RADIO217)
    c.rect(0, 0, c.w, 100, white)
    c.rect(20, 14, 26, 32, accent, radius=3)
    form = ui(rng, k, ["{c} 物料心愿单"], ["{c} design wish list"]).format(c=club)
    c.text(58, 18, fit(c, form, 16, 640), 16, fg, "chrome")
    c.text_right(c.w - 64, 22, ui(rng, k, ["{n} 最后编辑"], ["Last edit by {n}"]).format(n=d[4]), 12, grey, "meta")
    face(c, c.w - 52, 14, 32, d[5])
    n = rng.randrange(9, 24)
    tabs = ui(rng, k, [["问题", "回复 %d" % n, "设置"]], [["Questions", "Responses %d" % n, "Settings"]])
    xx = c.w / 2 - 170
    for i, t in enumerate(tabs):
        c.text(xx, 66, t, 14, accent if i == 1 else grey, "chrome", bold=i == 1)
        if i == 1:
            c.rect(xx - 6, 94, c.width(t, 14, True) + 12, 4, accent, radius=2)
        xx += c.width(t, 14, True) + 50
    c.rect(0, 100, c.w, 1, rule)
    x, w = 210, 680
    # the responses' header card
    y = 120
    c.rect(x, y, w, 110, white, radius=8, outline=rule)
    c.text(x + 24, y + 18, ui(rng, k, ["{n} 份回复"], ["{n} responses"]).format(n=n), 20, fg, "chrome")
    xx = x + 24
    for i, t in enumerate(ui(rng, k, [["摘要", "问题", "单独"]], [["Summary", "Question", "Individual"]])):
        c.text(xx, y + 66, t, 13, accent if i == 2 else grey, "chrome", bold=i == 2)
        if i == 2:
            c.rect(xx - 4, y + 90, c.width(t, 13, True) + 8, 3, accent)
        xx += c.width(t, 13, True) + 40
    at = rng.randrange(2, n)
    c.text_right(x + w - 24, y + 66, "<   %d / %d   >" % (at, n), 13, fg, "chrome")
    y += 126
    c.rect(x, y, w, 64, white, radius=8, outline=rule)
    c.rect(x, y, w, 8, accent, radius=4)
    c.text(x + 24, y + 24, ui(rng, k, ["提交时间：6月2日 22:17"], ["Submitted 2 Jun, 22:17"]), 13, grey, "time")
    y += 78
    local = "".join(ch for ch in k["asker"].lower() if ch.isascii() and ch.isalpha()) or "bg%d" % rng.randrange(100, 999)
    mail = "%s@%s" % (local, pick(rng, k, ["163.com", "126.com"], ["outlook.com", "gmail.com"]))
    answers = [(ui(rng, k, ["您的姓名"], ["Your name"]), k["asker"], "sender"),
               (ui(rng, k, ["呼号"], ["Callsign"]), callsign147(rng, k), "meta"),
               (ui(rng, k, ["邮箱"], ["Email"]), mail, "meta"),
               (ui(rng, k, ["俱乐部里谁来对接这件事？"], ["Which member will see this through?"]), d[1], "meta"),
               (ui(rng, k, ["需要做什么？"], ["What do you need?"]), asked(rng, k, size=False, deadline=False), "body"),
               (ui(rng, k, ["成品尺寸"], ["Size"]), dash(k["size_text"]), "body"),
               (ui(rng, k, ["什么时候要？"], ["When do you need it?"]), dash(due(k)), "body")]
    for q, a, role in answers:
        lines = wrap(c, a, 14, w - 48)
        h = 62 + 22 * len(lines)
        c.rect(x, y, w, h, white, radius=8, outline=rule)
        c.text(x + 24, y + 14, q, 14, fg, "chrome")
        for j, ln in enumerate(lines):
            c.text(x + 24, y + 40 + 22 * j, ln, 14, fg, role)
        c.rect(x + 24, y + 44 + 22 * len(lines), w - 48, 1, rule)
        y += h + 10
    return c, k["truth"]


LOOKS217 = {name[3:]: f for name, f in globals().items() if name.startswith("cx_")}


if __name__ == "__main__":
    novel.main_of(LOOKS217, "novel217.")
