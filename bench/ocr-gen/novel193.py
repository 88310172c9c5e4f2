#!/usr/bin/python3 -B
"""A hundred-and-ninety-third group of screens, all from orienteering and fell-running clubs (a
fell-running club's Tuesday training group chat on a phone with a run shared in from the
tracking app and a photo from the tops, the race committee's team channel on a desktop with a
thread open beside the channel, the permissions officer's mail in a webmail conversation with
the landowner's and the race secretary's earlier mails folded above it and the farm's plan
attached, the club hut's logbook photographed open on the table with its date, name and notes
columns, the race's planning board of lists and cards with an undo toast at its foot, a kit and
print request form's responses open on one response, a fell-runners' forum topic with its byline
over it and the replies under it, the race's final details in an online document with its
comment column), with names, deliverables, asks, sizes, deadlines, labels and chatter of their
own.

For evaluation only: these looks and this vocabulary are never trained or
tuned on, so the score on them is a check of how far the engine reads screens
it was not fitted to. Keep this file out of every training command; score
the set once.

  /usr/bin/python3 -B novel193.py --out DIR [--seed novel193] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel193.<look>", held out), so score.py reads the set
unchanged.
"""

import random

import gen
import novel
from draw import Canvas
from novel import asked, capital, chip, due, face, lines_at, mix, pick, wrap
from novel5 import comment_cards, fit, share_bar, ui
from novel16 import chat_end, chat_feed, in_pen, named, pen_text, photographed
from novel130 import hide_under
from novel160 import line, poly
from novel166 import terrain
from novel187 import course

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

COMMON193 = "邱熊孟廖侯龙段雷"
RARE193 = "后红"
GIVEN193 = ["峦川", "径舟", "岚野", "芷径", "溪驰", "晓峦", "攀云", "野溪", "蕨宁", "荆岚", "陟远", "登岚", "峤然", "岑越", "径禾",
            "蕨川"]
EN_FIRST193 = ["Hjordis", "Torgny", "Gunvor", "Vendela", "Sixten", "Kerstin", "Asmund", "Oddny", "Trefor", "Islwyn"]
EN_LAST193 = ["Gaskarth", "Pattinson", "Fearon", "Heelis", "Lickbarrow", "Dalzell", "Ritson", "Proudfoot", "Naismith", "Lishman"]
PINYIN193 = ["Qiu Luanchuan", "Xiong Jingzhou", "Meng Lanye", "Liao Xichi", "Hou Panyun", "Long Jiaoran"]

ASKS193 = ["想请设计帮俱乐部做个{d}", "{d}能否劳驾设计出一版", "队里盼着能有个{d}，设计受累了", "烦请设计给弄一份{d}"]
EN_ASKS193 = ["Could design plot us a {d}?", "Would design be up for drawing the club a {d}?",
              "Our lot are hoping for a {d} once design has a free evening", "We're hoping design can pace out a {d}"]
# flags and backdrops at the start are measured large, notices on gates and posts by the panel, chest numbers by
# the sheet, cards and tags small, leaflets and maps as pages, vests, buffs, ribbons and mugs by the print, posts in pixels
LARGE193 = ([("宽3.6米 高0.85米", "3.6m×0.85m"), ("270×85厘米", "270cm×85cm"), ("2800×700mm", "2800mm×700mm"), ("B2 竖挂", "B2")],
            [("3.6 m from end to end, 0.85 m deep", "3.6m×0.85m"), ("270 x 85 cm", "270cm×85cm"), ("2800 x 700 mm", "2800mm×700mm"),
             ("B2, to hang from a pole", "B2")])
SIGN193 = ([("630×415毫米 铝塑板", "630mm×415mm"), ("A2 过塑", "A2"), ("50×35厘米", "50cm×35cm")],
           [("630 x 415 mm on dibond", "630mm×415mm"), ("A2, laminated against the rain", "A2"), ("50 by 35 cm", "50cm×35cm")])
SMALL193 = ([("A6 防水纸", "A6"), ("56×94毫米", "56mm×94mm"), ("6.8×10.5cm", "6.8cm×10.5cm")],
            [("A6 on tough waterproof card", "A6"), ("56 by 94 mm", "56mm×94mm"), ("6.8 x 10.5 cm", "6.8cm×10.5cm")])
BIB193 = ([("240×200毫米 防撕纸", "240mm×200mm"), ("A5 横版 防水", "A5")],
          [("240 x 200 mm on tear-proof stock", "240mm×200mm"), ("A5 across, on rainproof stock", "A5")])
PAGE193 = ([("A4 十字折", "A4"), ("A3 对开", "A3"), ("215×215毫米", "215mm×215mm")],
           [("A4, cross-folded", "A4"), ("A3 folded once", "A3"), ("215 by 215 mm", "215mm×215mm")])
MAP193 = ([("320×440毫米 防水纸", "320mm×440mm"), ("A3 竖版 1:10000", "A3")],
          [("320 x 440 mm, waterproof", "320mm×440mm"), ("A3 upright at 1:10 000", "A3")])
WEAR193 = ([("胸前 24×16厘米", "24cm×16cm"), ("背后 30×22cm", "30cm×22cm")],
           [("24 x 16 cm on the chest", "24cm×16cm"), ("30 by 22 cm across the back", "30cm×22cm")])
BUFF193 = ([("展开 50×24厘米", "50cm×24cm")], [("50 x 24 cm laid flat", "50cm×24cm")])
RIBBON193 = ([("900×22毫米", "900mm×22mm")], [("900 x 22 mm", "900mm×22mm")])
MUG193 = ([("一圈 200×90毫米", "200mm×90mm")], [("200 x 90 mm wrapped round", "200mm×90mm")])
SCREEN193 = ([("1188*1584 竖图", "1188×1584"), ("1920*960 横图", "1920×960"), ("1170*2340 全屏", "1170×2340")],
             [("1188 by 1584 px", "1188×1584"), ("1920 by 960 for the club site", "1920×960"), ("1170 by 2340, full screen", "1170×2340")])
# what each look's asker is most likely to want, each with the sizes it is measured in
CHAT193 = [(("山地赛胸号贴", "胸号贴"), ("set of fell race chest numbers", "chest numbers"), [BIB193]),
           (("跑团体验跑海报", "体验跑"), ("club taster run poster", "taster run"), [SIGN193, SCREEN193]),
           (("周二晚训路线图", "晚训路线"), ("Tuesday evening training route graphic", "training route"), [SCREEN193])]
THREAD193 = [(("终点通道旗", "终点通道"), ("row of finish funnel flags", "finish funnel"), [LARGE193]),
             (("检录帐篷背景布", "检录帐篷"), ("registration tent backdrop", "registration tent"), [LARGE193]),
             (("赛道志愿者指引卡", "志愿者指引卡"), ("marshal point crib card", "crib card"), [SMALL193])]
# the mail's request with what the landowner's reply above it agreed to
MAIL193 = [(("赛事通行告示牌", "通行告示"), ("race day notice for the field gates", "field gates"), [SIGN193],
            ("牧场那边同意比赛当天借道了（见上面{n}的回复），条件是每个门口都贴告示，提醒跑者随手关门。",
             "The farm is happy for us to cross on the day (see {n}'s reply above), as long as every gate has a notice "
             "asking runners to shut it behind them.")),
           (("停车场引导牌", "停车场引导"), ("set of car park direction boards", "direction boards"), [SIGN193, LARGE193],
            ("{n}答应把坡下那块草场借给我们停车（见上面的邮件），但路口得有清楚的指引，别让车开进院子。",
             "{n} has offered the low meadow for parking (see the mails above), but the lane needs clear signs so nobody "
             "drives into the yard.")),
           (("牧场主致谢明信片", "致谢明信片"), ("postcard of thanks for the landowners", "landowners' postcard"), [SMALL193],
            ("今年又是{n}他们几家让我们过地（见上面的回复），赛后想给每家寄一张正式的谢卡。",
             "{n} and the other farms have let us across again this year (see the replies above), so we'd like to send "
             "each of them proper thanks after the race."))]
LOG193 = [(("山屋门牌", "山屋门牌"), ("bothy door plaque", "bothy door"), [SIGN193]),
          (("指北针借用吊牌", "借用吊牌"), ("tag for the loan compasses", "loan compasses"), [SMALL193]),
          (("山屋周末招募海报", "山屋周末"), ("hut weekend poster", "hut weekend"), [SIGN193, PAGE193])]
BOARD193 = [(("检查点说明表版式", "检查点说明表"), ("control descriptions sheet layout", "control descriptions"), [SMALL193]),
            (("积分定向赛地图边框", "地图边框"), ("score event map surround", "map surround"), [MAP193]),
            (("赛后成绩海报", "成绩海报"), ("race results post", "results post"), [SCREEN193])]
FORM193 = [(("俱乐部背心印花", "背心印花"), ("club vest artwork", "vest artwork"), [WEAR193]),
           (("俱乐部头巾图案", "头巾图案"), ("club buff pattern", "buff pattern"), [BUFF193]),
           (("接力赛衣背号", "衣背号"), ("number print for the relay shirts", "relay shirts"), [WEAR193])]
FORUM193 = [(("定向入门折页", "入门折页"), ("leaflet for orienteering beginners", "orienteering beginners"), [PAGE193]),
            (("公园常设路线起点牌", "常设路线"), ("permanent course start board", "permanent course"), [SIGN193, LARGE193]),
            (("完赛搪瓷杯图案", "搪瓷杯"), ("finishers' enamel mug", "enamel mug"), [MUG193])]
# the document's request hangs off its title or off the prizes heading
DOC193 = [(("赛前须知题图", "赛前须知"), ("final details page header", "final details header"), [SCREEN193], "title"),
          (("奖牌织带图案", "奖牌织带"), ("medal ribbon design", "medal ribbon"), [RIBBON193], "prizes"),
          (("领奖台背板", "领奖台"), ("prize table backdrop", "prize table"), [LARGE193], "prizes")]

SIZE_FORMS193 = ["成图定为{s}", "成稿落在{s}", "版面留足{s}"]
EN_SIZE_FORMS193 = ["pegged out at {s}", "taped out at {s}", "gridded at {s}"]
DEADLINES193 = [("队内锦标赛报名截止前", "队内锦标赛报名截止"), ("6月14日晚八点半前", "6月14日晚八点半"), ("夜间定向赛前", "夜间定向赛"),
                ("周日山地赛检录前", "周日山地赛检录"), ("地图送印前", "地图送印"), ("年度颁奖晚宴前", "年度颁奖晚宴")]
EN_DEADLINES193 = [("before club champs entries close", "club champs entries close"),
                   ("by half eight on the 14th", "half eight on the 14th"), ("ahead of the night score event", "night score event"),
                   ("before kit is checked on Sunday", "kit is checked on Sunday"),
                   ("before the maps are sent to the printer", "maps are sent to the printer")]
DEADLINE_FORMS193 = ["{t}请备好", "{t}能到手最好", "{t}得敲定"]
EN_DEADLINE_FORMS193 = ["squared away {t}", "{t}, legs permitting", "ready to pin up {t}"]
CHATTER193 = ["指卡盒里又少了两张", "周二的间歇跑挪到学校跑道", "山脊那段石墙塌了一截", "打卡器的电池该换了", "集合点的停车场开始收费了"]
EN_CHATTER193 = ["Two dibbers missing from the box again", "Tuesday's intervals are on the school track this week",
                 "A bit of wall's come down on the ridge path", "The control units want new batteries",
                 "They've started charging at the forestry car park"]
ACKS193 = ["好，先把路线文件发我", "收到，周末前出个初稿给你", "行，我照上回比赛的地图色调来", "没问题，上面的赛程谁来核？"]
EN_ACKS193 = ["Sure, send me the course file", "First go before the weekend", "I'll borrow the colours off the last race map",
              "Happy to, who's checking the race details?"]


person193 = novel.person_of(EN_FIRST193, EN_LAST193, PINYIN193, ["Qiu", "Xiong", "Liao"], RARE193, COMMON193, GIVEN193,
                            rare_share=0.02)


WORDS193 = dict(person=person193, asks=(ASKS193, EN_ASKS193), deadlines=(DEADLINES193, EN_DEADLINES193),
                size_forms=(SIZE_FORMS193, EN_SIZE_FORMS193), deadline_forms=(DEADLINE_FORMS193, EN_DEADLINE_FORMS193),
                mend=novel.as_written)


content193 = novel.content_of(WORDS193, EN_FIRST193, EN_LAST193)


def when193(rng, k):
    return ui(rng, k, ["刚刚", "6分钟前", "21:12", "昨天 20:03"], ["just now", "6 min ago", "9:12 PM", "Yesterday 8:03 PM"])


def others193(rng, k, n):
    """n more people of the screen (runners, marshals, farmers) who are neither the asker nor a decoy."""
    return novel.others(rng, k, n, person193)


HAND193 = ("/usr/share/fonts/opentype/noto/NotoSerifCJK-Medium.ttc", 2, "/usr/share/fonts/opentype/noto/NotoSerifCJK-Medium.ttc", 2)
# each club with the race it puts on
CLUB193 = ([("青岭定向俱乐部", "青岭夜间积分赛"), ("北坡越野跑团", "北坡三峰山地赛"), ("石门山地跑协会", "石门山地接力赛")],
           [("Cragfoot Orienteers", "Cragfoot Night Score"), ("Swinside Fell Runners", "Swinside Three Tops"),
            ("Blea Moss Harriers", "Blea Moss Fell Relay")])
CLUB_MAIL193 = {"青岭定向俱乐部": "qingling-dx.cn", "北坡越野跑团": "beipo-run.cn", "石门山地跑协会": "shimen-trail.cn",
                "Cragfoot Orienteers": "cragfoot-o.org.uk", "Swinside Fell Runners": "swinsidefr.org.uk",
                "Blea Moss Harriers": "bleamossharriers.org.uk"}
ORANGE = (236, 110, 30)  # the tracking app's line


# ---------------------------------------------------------------- what the trade's pictures are drawn with

def inset(c, x, y, w, h, bg, paint):
    """A picture painted on a canvas of its own and laid in at x, y, so nothing of it spills over its frame; the few
    figures on a map come out in the usual face."""
    p = Canvas(w, h, c.s, bg, gen.FONTS[0])
    paint(p)
    c.image.paste(p.image, (c.px(x), c.px(y)))


def fells(c, rng, w, h):
    """A photo from the tops: sky, ridges one behind another fading into the distance, a cairn on the nearest."""
    sky = rng.choice([(180, 204, 226), (204, 208, 214), (226, 204, 172)])
    c.rect(0, 0, w, h, sky)
    near = rng.choice([(96, 110, 64), (118, 104, 70), (84, 100, 76)])
    for i in range(3):
        colour = mix(near, sky, 0.6 - 0.3 * i)
        base = h * (0.42 + 0.17 * i)
        points = [(0, h)] + [(w * j / 6, base - rng.uniform(0.02, 0.2) * h) for j in range(7)] + [(w, h)]
        poly(c, points, colour)
    cx, cy = w * rng.uniform(0.55, 0.75), h * 0.84
    for j, (rw, rh) in enumerate(((13, 6), (11, 5), (8, 5), (5, 4))):  # the cairn's stones, smaller as they go up
        x = cx + rng.uniform(-1.5, 1.5)
        c.draw.ellipse([c.px(x - rw), c.px(cy - j * 8 - rh), c.px(x + rw), c.px(cy - j * 8 + rh)],
                       fill=mix((112, 110, 104), (196, 194, 186), j / 4))


def compass(c, x, y, s):
    """A baseplate compass lying on the table: the clear plate, the ruler's ticks, the housing and its needle."""
    c.rect(x, y, s * 0.62, s, (214, 228, 236), radius=s * 0.06)
    for i in range(9):
        c.rect(x + 4, y + 10 + i * s * 0.1, 8 if i % 2 else 14, 1.5, (60, 70, 80))
    hx, hy, d = x + s * 0.08, y + s * 0.42, s * 0.46
    c.circle(hx, hy, d, (40, 44, 52))
    c.circle(hx + d * 0.08, hy + d * 0.08, d * 0.84, (236, 240, 236))
    mx, my = hx + d / 2, hy + d / 2
    poly(c, [(mx - 4, my), (mx + 4, my), (mx, my - d * 0.38)], (210, 40, 40))
    poly(c, [(mx - 4, my), (mx + 4, my), (mx, my + d * 0.38)], (250, 250, 250), outline=(60, 60, 60))
    poly(c, [(x + s * 0.31, y + 6), (x + s * 0.25, y + s * 0.2), (x + s * 0.37, y + s * 0.2)], (200, 60, 50))


# ---------------------------------------------------------------- looks

def cx_training_chat(rng, scale, fonts):
    """A fell-running club's Tuesday training group chat on a phone: the coach @-mentioning a runner, another's run
    shared in from the tracking app with its map and climb, chatter, then the asker (her name over her bubbles), a
    photo from the tops now and then, and the request; a runner answers quoting her; the phone's owner writes on the
    right, unnamed. The oldest messages scroll away when the request would not fit."""
    k = content193(rng, *novel.item(rng, CHAT193))
    _, th = gen.theme(rng)
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey = th["text"], th["grey"]
    d = k["decoys"]
    club = pick(rng, k, *CLUB193)[0]
    gen.status_bar(c, th, rng)
    title = ui(rng, k, ["{c}·周二训练(%d)"], ["{c} Tuesdays (%d)"]).format(c=club) % rng.randrange(14, 60)
    gen.title_bar(c, th, rng, 28, fit(c, title, 18, 260), "chrome")
    pieces = asked(rng, k, joined=rng.random() < 0.5).split("\n")
    seed = rng.random()  # the map and the photo come out the same on the measuring pass and on the screen
    km, climb = rng.uniform(6, 19), rng.randrange(280, 1300)
    secs = int(km * rng.uniform(330, 480) + climb * rng.uniform(3, 5))  # a fell runner's pace, slowed by the climbing
    run = (pick(rng, k, ["山脊往返", "三峰小环线", "水库坡道重复跑"], ["Ridge out and back", "Three tops loop", "Reservoir hill reps"]),
           "%.1f km" % km, "%d m" % climb, "%d:%02d:%02d" % (secs // 3600, secs // 60 % 60, secs % 60))
    items = [("time", ui(rng, k, ["周二 18:40"], ["Tue 6:40 PM"]), "time"),
             (d[1], "@%s %s" % (d[2], pick(rng, k, ["今晚慢速组你来领，记得带头灯", "下坡那段你在后面收一下队"],
                                            ["you're leading the steady group tonight, bring a head torch",
                                             "can you sweep at the back on the descent?"])), "meta"),
             (d[4], "run", "meta"),
             (d[2], pick(rng, k, CHATTER193, EN_CHATTER193), "meta"),
             ("time", when193(rng, k), "time")]
    if rng.random() < 0.6:
        items.append((k["asker"], "tops", "meta"))
    items.append((k["asker"], pick(rng, k, ["以前都是记号笔手写的，发出去糊成一片", "隔壁几个跑团都弄得有模有样了"],
                                   ["We've always done these in marker pen and it shows", "The clubs over the hill all have smart ones"]),
                  "meta"))
    items += [(k["asker"], p, "body") for p in pieces]
    items.append((d[3], ui(rng, k, ["「{n}：{q}」\n"], ["\"{n}: {q}\"\n"]).format(n=k["asker"], q=fit(c, pieces[0], 11, 150))
                  + pick(rng, k, ACKS193, EN_ACKS193), "quote"))
    items.append(("me", pick(rng, k, ["我来弄，周四前给大家看", "好，跑完回去就画"], ["Leave it with me, something by Thursday",
                                                                       "I'll start on it after the run"]), "meta"))

    def run_card(c, name, text, role, y):
        w = 262
        c.rect(56, y, w, 200, th["other"], radius=8)
        inset(c, 62, y + 6, w - 12, 96, (238, 236, 218), lambda p: track(p, random.Random(seed), w - 12, 96))
        c.text(68, y + 112, fit(c, run[0], 14, w - 24), 14, fg, "meta", bold=True)
        heads = ui(rng, k, [("距离", "爬升", "用时")], [("Distance", "Climb", "Time")])
        for j, (head, value) in enumerate(zip(heads, run[1:])):
            c.text(68 + j * 84, y + 136, head, 10, grey, "chrome")
            c.text(68 + j * 84, y + 150, value, 13, fg, "meta")
        c.rect(56, y + 172, w, 1, mix(th["other"], fg, 0.1))
        c.text(68, y + 179, ui(rng, k, ["来自 山迹"], ["via Fellpace"]), 11, grey, "chrome")
        return y + 212

    def track(p, r, w, h):
        terrain(p, r, 0, 0, w, h, (238, 236, 218), (120, 170, 214), lane=3)
        pts = [(w * 0.1, h * 0.8)]
        for _ in range(7):
            pts.append((min(w - 8, max(8, pts[-1][0] + r.uniform(-10, 44))), min(h - 8, max(8, pts[-1][1] + r.uniform(-22, 18)))))
        line(p, pts + [pts[0]], ORANGE, 3)
        p.circle(pts[0][0] - 5, pts[0][1] - 5, 10, (40, 160, 70))

    def tops(c, name, text, role, y):
        inset(c, 56, y, 210, 140, (200, 210, 220), lambda p: fells(p, random.Random(seed + 1), 210, 140))
        return y + 152

    def feed(c, items, y):
        return chat_feed(c, items, y, th, d[0], k["asker"], special={"run": run_card, "tops": tops})

    chat_end(c, rng, k, th, feed, items)
    return c, k["truth"]



def cx_committee_channel(rng, scale, fonts):
    """The race committee's team channel on a desktop with a thread open beside it: the club's channels and direct
    messages down the left; the channel's messages (the map proofs, an offer of a lift, a marshal @-mentioning another,
    the race director asking what is still outstanding with its replies folded under it, chatter, an offer of tables);
    the thread on the right with the director's question, a reply, the asker's reply (her name over it) with the
    request, and the designer, signed in, answering her."""
    k = content193(rng, *novel.item(rng, THREAD193))
    c = Canvas(1360, 820, scale, (255, 255, 255), fonts)
    fg, grey, rule = (29, 28, 29), (97, 96, 97), (226, 226, 228)
    white = (255, 255, 255)
    accent = rng.choice([(74, 21, 75), (22, 58, 92), (28, 84, 58)])
    link = (18, 100, 163)
    d = k["decoys"]
    me = d[0]
    club, race = pick(rng, k, *CLUB193)
    c.rect(0, 0, c.w, 44, mix(accent, (0, 0, 0), 0.3))
    c.rect(420, 8, 520, 28, mix(accent, white, 0.25), radius=6)
    c.text(436, 13, fit(c, ui(rng, k, ["搜索 {c}"], ["Search {c}"]).format(c=club), 13, 490), 13, white, "chrome")
    face(c, c.w - 40, 8, 28, me, square=True)
    # the sidebar
    sw = 250
    c.rect(0, 44, sw, c.h - 44, accent)
    c.text(18, 60, fit(c, club, 16, sw - 36), 16, white, "chrome", bold=True)
    c.rect(0, 96, sw, 1, mix(accent, white, 0.2))
    soft = mix(accent, white, 0.72)
    c.text(18, 112, ui(rng, k, ["频道"], ["Channels"]), 13, soft, "chrome")
    channels = ui(rng, k, [["赛事筹备", "训练", "地图组", "装备间", "闲聊"]], [["race-day", "training", "mapping", "kit-room", "random"]])
    for i, ch in enumerate(channels):
        y = 140 + i * 30
        if i == 0:
            c.rect(8, y - 5, sw - 16, 28, mix(accent, (29, 155, 209), 0.75), radius=6)
        c.text(24, y, "# " + ch, 14, white if i == 0 else soft, "chrome", bold=i == 0)
    y = 140 + len(channels) * 30 + 18
    c.text(18, y, ui(rng, k, ["私信"], ["Direct messages"]), 13, soft, "chrome")
    for i, who in enumerate([d[5], d[3]] + others193(rng, k, 2)):
        yy = y + 30 + i * 32
        face(c, 24, yy - 2, 22, who, square=True)
        c.text(56, yy, fit(c, who, 14, sw - 76), 14, soft, "meta")
    # the channel
    mx, mw = sw, 560
    tx = mx + mw
    c.text(mx + 20, 54, "# " + channels[0], 17, fg, "chrome", bold=True)
    topic = ui(rng, k, ["{r} · 已报名 {n} 人"], ["{r} · {n} entered"]).format(r=race, n=rng.randrange(140, 320))
    c.text(mx + 20, 78, fit(c, topic, 12, mw - 40), 12, grey, "meta")
    c.rect(mx, 100, mw, 1, rule)
    c.rect(tx, 44, 1, c.h - 44, rule)

    def message(x, y, w, who, when, pieces, replies=()):
        face(c, x, y, 36, who, square=True)
        c.text(x + 48, y - 2, fit(c, who, 15, w - 130), 15, fg, "sender" if who == k["asker"] else "meta", bold=True)
        c.text(x + 56 + c.width(fit(c, who, 15, w - 130), 15, True), y + 1, when, 12, grey, "time")
        yy = y + 22
        for text, role in pieces:
            yy = lines_at(c, x + 48, yy, text, 15, fg, role, w - 60, 1.5)
        if replies:
            for i, r in enumerate(replies):
                face(c, x + 48 + i * 26, yy + 4, 22, r, square=True)
            c.text(x + 58 + 26 * len(replies), yy + 6, ui(rng, k, ["{n} 条回复"], ["{n} replies"]).format(n=len(replies)), 13, link, "chrome",
                   bold=True)
            c.text(x + 140 + 26 * len(replies), yy + 7, ui(rng, k, ["最后回复于 今天 20:40"], ["Last reply today at 8:40 PM"]), 12, grey,
                   "time")
            yy += 34
        return yy + 16

    director = d[1]
    question = pick(rng, k, ["大家看看比赛那天还缺什么，都回在这条下面。", "离比赛不到两周了，没落实的事都回在这条下面。"],
                    ["Right, what's still not sorted for race day? Replies in the thread please.",
                     "Under two weeks to go. Anything still outstanding, reply under this one."])
    stamp = ui(rng, k, [("19:02", "19:20", "20:05", "20:31", "19:34", "20:12", "20:40", "18:11", "18:36")],
               [("7:02 PM", "7:20 PM", "8:05 PM", "8:31 PM", "7:34 PM", "8:12 PM", "8:40 PM", "6:11 PM", "6:36 PM")])
    w = c.width(ui(rng, k, ["6月9日 星期一"], ["Monday, 9 June"]), 12) + 24
    c.rect(mx + 20, 128, mw - 40, 1, rule)
    c.rect(mx + (mw - w) / 2, 116, w, 24, white, radius=12)
    c.text(mx + (mw - w) / 2 + 12, 120, ui(rng, k, ["6月9日 星期一"], ["Monday, 9 June"]), 12, grey, "time")
    feed = [(d[3], stamp[7], [(pick(rng, k, ["地图校样放共享盘了，各组别的路线请再看最后一眼", "检查点的旗子数过了，还差三面"],
                                    ["Map proofs are on the drive, please give your course one last look",
                                     "Counted the control flags, we're three short"]), "meta")], ()),
            (others193(rng, k, 1)[0], stamp[8], [(pick(rng, k, ["周四晚上谁有空去山口插旗？我开车", "计时的笔记本电脑我充好电了"],
                                                      ["Anyone free Thursday evening to flag the col? I'll drive",
                                                       "The timing laptop is charged and ready"]), "meta")], ()),
            (d[2], stamp[0], [("@%s %s" % (d[5], pick(rng, k, ["二号山口的检查点你能守到几点？", "收容队里你跟我一组"],
                                                      ["how long can you stay on the col checkpoint?",
                                                       "you're with me on the sweep team"])), "meta")], ()),
            (director, stamp[1], [(question, "meta")], (d[5], k["asker"], me)),
            (d[4], stamp[2], [(pick(rng, k, CHATTER193, EN_CHATTER193), "meta")], ()),
            (d[5], stamp[3], [(pick(rng, k, ["检录用的折叠桌我去村活动中心借，六张够吗？", "终点的计时帐篷我周五去拉"],
                                    ["I'll borrow folding tables from the parish rooms for registration, is six enough?",
                                     "I'm collecting the timing tent on Friday"]), "meta")], ())]
    y = 152
    for who, when, pieces, replies in feed:
        if y + 60 > c.h - 84:
            break
        y = message(mx + 20, y, mw - 40, who, when, pieces, replies)
    c.rect(mx + 20, c.h - 66, mw - 40, 46, white, radius=8, outline=(190, 190, 192))
    c.text(mx + 36, c.h - 52, ui(rng, k, ["发消息到 # {c}"], ["Message #{c}"]).format(c=channels[0]), 14, grey, "chrome")
    # the thread
    x, w = tx + 20, c.w - tx - 40
    c.text(x, 58, ui(rng, k, ["话题"], ["Thread"]), 17, fg, "chrome", bold=True)
    c.text(x + c.width(ui(rng, k, ["话题"], ["Thread"]), 17, True) + 12, 62, "# " + channels[0], 12, grey, "chrome")
    c.text_right(c.w - 20, 56, "×", 20, grey, "chrome")
    c.rect(tx, 100, c.w - tx, 1, rule)
    y = message(x, 120, w, director, stamp[1], [(question, "meta")])
    c.text(x, y, ui(rng, k, ["3 条回复"], ["3 replies"]), 12, grey, "chrome")
    c.rect(x + c.width(ui(rng, k, ["3 条回复"], ["3 replies"]), 12) + 12, y + 8, w - 90, 1, rule)
    y += 32
    context = pick(rng, k, ["报名已经过两百人了，起终点看着还是太寒酸。", "去年现场就一块白板，照片里看不出是什么比赛。"],
                   ["Entries are past two hundred and the start still looks a bit bare.",
                    "Last year it was one whiteboard, and you couldn't tell from the photos what race it was."])
    thread = [(d[5], stamp[4], [(pick(rng, k, ["山地救援队那边我发邮件确认过了", "急救包我周六清点一遍"],
                                      ["Mountain rescue are confirmed, I emailed them", "I'll go through the first aid kits on Saturday"]),
                                 "meta")]),
              (k["asker"], stamp[5], [(context, "meta"), (asked(rng, k, joined=rng.random() < 0.6), "body")]),
              (me, stamp[6], [(pick(rng, k, ACKS193, EN_ACKS193), "meta")])]
    for who, when, pieces in thread:
        y = message(x, y, w, who, when, pieces)
    c.rect(x, c.h - 66, w, 46, white, radius=8, outline=(190, 190, 192))
    c.text(x + 16, c.h - 52, ui(rng, k, ["回复…"], ["Reply…"]), 14, grey, "chrome")
    return c, k["truth"]


def cx_permissions_mail(rng, scale, fonts):
    """The club's permissions officer's mail in a webmail conversation: the subject with its label, the landowner's
    and the race secretary's earlier mails folded above (each a name, a line of it and its date), and hers open under
    them: From (the asker) with her address, to the designer signed in and cc the secretary and another, her note
    with the request and her signature, the farm's plan of the crossings attached when there is room; the reply
    buttons at its foot."""
    entry = rng.choice(MAIL193)
    k = content193(rng, ([entry[0]], [entry[1]]), rng.choice(entry[2]), no_size=0.1)
    c = Canvas(1240, 820, scale, (246, 248, 250), fonts)
    fg, grey, rule = (32, 33, 36), (95, 99, 104), (224, 226, 230)
    white = (255, 255, 255)
    accent = rng.choice([(26, 115, 232), (176, 64, 40), (30, 120, 90)])
    d = k["decoys"]
    me, farmer, secretary = d[0], d[3], d[1]
    club, race = pick(rng, k, *CLUB193)
    c.text(24, 18, ui(rng, k, ["邮箱"], ["Mail"]), 20, fg, "chrome")
    c.rect(240, 10, 640, 40, (234, 238, 244), radius=20)
    c.text(270, 20, ui(rng, k, ["搜索邮件"], ["Search mail"]), 14, grey, "chrome")
    face(c, c.w - 48, 12, 34, me)
    c.text_right(c.w - 58, 21, me, 13, grey, "meta")
    c.rect(16, 70, 140, 48, white, radius=16, outline=rule)
    c.text(44, 84, ui(rng, k, ["写邮件"], ["Compose"]), 14, fg, "chrome")
    folders = ui(rng, k, [["收件箱", "已加星标", "已发送", "草稿", "赛事", "农场与土地"]],
                 [["Inbox", "Starred", "Sent", "Drafts", "Race", "Landowners"]])
    for i, f in enumerate(folders):
        if i == 0:
            c.rect(0, 136, 200, 32, mix(white, accent, 0.18), radius=16)
            c.text_right(188, 143, str(rng.randrange(3, 40)), 12, fg, "chrome", bold=True)
        c.text(30, 142 + i * 36, f, 14, fg, "chrome", bold=i == 0)
    x, w = 230, c.w - 260
    c.rect(x - 10, 64, w + 20, c.h - 80, white, radius=12)
    subject = capital(pick(rng, k, ["{r}：{d}", "回复：比赛当天借道的事"], ["Re: crossing the farm for the {r}", "{r}: the {d}"])
                      .format(r=race, d=k["deliverable"]))
    c.text(x + 24, 84, fit(c, subject, 21, w - 180), 21, fg, "meta")
    chip(c, x + 36 + c.width(fit(c, subject, 21, w - 180), 21), 88, ui(rng, k, ["赛事"], ["Race"]), 11, grey, (232, 234, 237), "chrome")
    c.text(x + 24, 118, ui(rng, k, ["3 封邮件"], ["3 messages"]), 12, grey, "chrome")
    folded = [(farmer, pick(rng, k, ["可以，比赛那天上面几块地你们走，羊我头一天赶到下面去……", "路过院子时别让狗跑出来就行，别的都好说……"],
                            ["That's fine, you can cross the top fields on the day. I'll bring the flock down the night before…",
                             "Just mind the dogs when you come past the yard, otherwise no bother…"]), ui(rng, k, ["6月2日"], ["2 Jun"])),
              (secretary, pick(rng, k, ["我跟他当面确认过了，赛道从第二道栅门进、第三道出……", "保险证明我已经转给农场了……"],
                               ["Confirmed with him in person: the course comes in at gate two and leaves by gate three…",
                                "I've sent the farm our insurance certificate…"]), ui(rng, k, ["6月3日"], ["3 Jun"]))]
    y = 148
    for who, text, when in folded:
        c.rect(x, y, w, 1, rule)
        face(c, x + 24, y + 14, 36, who)
        c.text(x + 72, y + 13, fit(c, who, 14, w - 260), 14, fg, "meta", bold=True)
        c.text(x + 72, y + 35, fit(c, text, 13, w - 200), 13, grey, "meta")
        c.text_right(x + w - 24, y + 15, when, 12, grey, "time")
        y += 64
    c.rect(x, y, w, 1, rule)
    y += 20
    address = "%s@%s" % (rng.choice(["access", "permissions", "paths"]), CLUB_MAIL193[club])
    face(c, x + 24, y, 40, k["asker"])
    c.text(x + 76, y, k["asker"], 15, fg, "sender", bold=True)
    c.text(x + 84 + c.width(k["asker"], 15, True), y + 2, "<%s>" % address, 12, grey, "meta")
    c.text_right(x + w - 24, y + 2, ui(rng, k, ["6月9日 周一 21:47"], ["Mon 9 Jun, 21:47"]), 12, grey, "time")
    cc = ("%s、%s" if not k["ui_en"] else "%s, %s") % (secretary, d[2])
    c.text(x + 76, y + 24, fit(c, ui(rng, k, ["发送至 {m}，抄送 {c}"], ["to {m}, cc {c}"]).format(m=me, c=cc), 12, w - 120), 12, grey, "meta")
    y += 66
    bx, bw = x + 76, w - 120
    y = lines_at(c, bx, y, pick(rng, k, ["{n}，你好：", "{n}："], ["Hi {n},", "Evening {n},"]).format(n=me), 14, fg, "meta", bw) + 6
    y = lines_at(c, bx, y, pick(rng, k, [entry[3][0]], [entry[3][1]]).format(n=farmer), 14, fg, "meta", bw, 1.6) + 6
    y = lines_at(c, bx, y, asked(rng, k, joined=rng.random() < 0.6), 14, fg, "body", bw, 1.6) + 12
    y = lines_at(c, bx, y, pick(rng, k, ["谢谢！"], ["Cheers,"]), 14, fg, "meta", bw) + 2
    c.text(bx, y, k["asker"], 14, fg, "sender", bold=True)
    c.text(bx, y + 22, fit(c, ui(rng, k, ["{c} · 土地与通行联络"], ["Access & landowners · {c}"]).format(c=club), 12, bw), 12, grey, "meta")
    phone = ui(rng, k, ["手机 138 {a:04d} {b:04d}"], ["Mob 07{a:03d} {b:06d}"]).format(a=rng.randrange(1000), b=rng.randrange(100000))
    c.text(bx, y + 40, phone, 12, grey, "meta")
    y += 76
    if y + 190 < c.h - 30:  # the farm's plan of where the runners cross, when there is room for it
        c.rect(bx, y, 236, 128, white, radius=8, outline=rule)
        inset(c, bx + 1, y + 1, 234, 84, (232, 236, 214), lambda p: terrain(p, random.Random(farmer), 0, 0, 234, 84, (232, 236, 214),
                                                                          (120, 170, 220), lane=3))
        c.text(bx + 12, y + 94, ui(rng, k, ["借道范围.jpg"], ["crossing-points.jpg"]), 12, fg, "meta")
        c.text(bx + 12, y + 110, "%.1f MB" % rng.uniform(0.8, 4.2), 10, grey, "meta")
        y += 146
    for i, b in enumerate(ui(rng, k, [["回复", "全部回复", "转发"]], [["Reply", "Reply all", "Forward"]])):
        bw2 = c.width(b, 14) + 44
        c.rect(bx, y, bw2, 36, white, radius=18, outline=(190, 194, 200))
        c.text(bx + 22, y + 8, b, 14, grey, "chrome")
        bx += bw2 + 12
    return c, k["truth"]


def cx_hut_logbook(rng, scale, fonts):
    """The club hut's logbook photographed open on the table: both pages ruled into date, name and notes columns under
    the printed heading, each entry in its own hand (compasses borrowed, keys back, a night booked, the wood store);
    one entry's notes hold the request, the asker's name in its name column, and another entry comes after it; a
    baseplate compass on the emptier page and a pencil on the table."""
    k = content193(rng, *novel.item(rng, LOG193), no_size=0.15)
    wood = rng.choice([(150, 108, 70), (122, 88, 60), (168, 128, 88)])
    c = Canvas(1060, 820, scale, wood, fonts)
    d = k["decoys"]
    for j in range(0, 820, 40):  # the table's boards
        c.rect(0, j, c.w, 2, mix(wood, (0, 0, 0), 0.25))
        for _ in range(4):
            c.rect(rng.uniform(-200, 900), j + rng.uniform(5, 36), rng.uniform(100, 360), 1, mix(wood, (0, 0, 0), rng.uniform(0.08, 0.16)))
    bx, by, bw, bh = 36, 36, 988, 690
    c.rect(bx - 8, by - 8, bw + 16, bh + 16, rng.choice([(40, 60, 44), (96, 30, 34), (34, 44, 70)]), radius=6)
    paper, ink, blue = (248, 246, 234), (60, 60, 66), (164, 186, 214)
    half = bw / 2
    c.rect(bx, by, bw, bh, paper)
    c.rect(bx + half - 8, by, 16, bh, mix(paper, (0, 0, 0), 0.1))
    heads = ui(rng, k, [("日期", "姓名", "事由 / 留言")], [("Date", "Name", "Notes")])
    cols, row = (0, 70, 226), 34
    pw = half - 52
    top = by + 84

    def page(px, title):
        c.text(px, by + 20, title, 15, ink, "chrome", bold=True)
        c.rect(px, by + 54, pw, 28, mix(paper, blue, 0.3))
        for cx, h in zip(cols, heads):
            c.text(px + cx + 6, by + 59, h, 12, ink, "chrome", bold=True)
        for cx in cols[1:]:
            c.rect(px + cx, by + 54, 1, bh - 74, blue)
        for j in range(int((bh - 84) / row)):
            c.rect(px, top + j * row, pw, 1, blue)

    lx, rx = bx + 26, bx + half + 26
    page(lx, ui(rng, k, ["山屋登记簿"], ["HUT LOG"]))
    page(rx, ui(rng, k, ["第 {n} 页"], ["Page {n}"]).format(n=rng.randrange(30, 90)))
    pens = [(34, 52, 130), (36, 36, 40), (90, 90, 96), (24, 90, 60)]
    dates = ui(rng, k, [["5/27", "5/30", "6/1", "6/2", "6/4", "6/5", "6/7", "6/8", "6/9"]],
               [["27 May", "30 May", "1 Jun", "2 Jun", "4 Jun", "5 Jun", "7 Jun", "8 Jun", "9 Jun"]])
    notes = pick(rng, k, [["借走指北针两个（3号、7号）", "钥匙已还，炉子不太好点火", "周六住宿 4 人，房费放铁盒里了", "柴火快没了，下次上山带",
                           "周日青少年组训练，借了十张地图", "屋顶漏水，床铺上方，已告诉{n}", "打卡器充好电放柜子里了", "还指北针 3号，7号找不到了"]],
                 [["Took two compasses, nos 3 and 7", "Keys back. Stove is hard to light", "Sat night, 4 of us, paid in the tin",
                   "Wood store nearly empty, will bring some up", "Sunday juniors' session, took ten maps",
                   "Roof leaking over the bunks, told {n}", "Control units charged, in the cupboard",
                   "Returned compass no 3, can't find no 7"]])
    more = others193(rng, k, 2)
    people = [d[1], d[2], d[3], d[4], more[0], more[1], d[5], d[1]]  # who took the compasses brings one back
    notes[5] = notes[5].format(n=d[2])

    def entry(px, y, date, who, lines, pen, roles):
        """One entry from y: its date, its name (wrapped in its column when long) and its notes' lines, one a row."""
        names = in_pen(c, HAND193, wrap, who, 16, cols[2] - cols[1] - 10)
        pen_text(c, HAND193, px + 6, y + 8, date, 15, pen, "meta")
        for j, bit in enumerate(names):
            pen_text(c, HAND193, px + cols[1] + 6, y + 7 + j * row, bit, 16, pen, roles[0])
        for j, (text, role) in enumerate(lines):
            pen_text(c, HAND193, px + cols[2] + 6, y + 7 + j * row, text, 16, pen, role)
        return y + row * max(len(lines), len(names))

    def note_lines(text, role):
        return [(t, role) for t in in_pen(c, HAND193, wrap, text, 16, pw - cols[2] - 12)]

    left = top
    for i in range(6):
        left = entry(lx, left, dates[i], people[i], note_lines(notes[i], "meta"), rng.choice(pens), ("meta",))
    right = entry(rx, top, dates[6], people[6], note_lines(notes[6], "meta"), rng.choice(pens), ("meta",))
    lines = note_lines(pick(rng, k, ["致{n}：", "{n}帮忙看："], ["For {n} (design):", "To {n} -"]).format(n=d[0]), "meta") \
        if rng.random() < 0.5 else []
    lines += note_lines(asked(rng, k, joined=True), "body")
    right = entry(rx, right, dates[7], k["asker"], lines, rng.choice(pens), ("sender",))
    right = entry(rx, right, dates[8], people[7], note_lines(notes[7], "meta"), rng.choice(pens), ("meta",))
    # the compass lies on whichever page has the more blank rows, if either has room for it
    px, free = (lx, left) if left <= right else (rx, right)
    if by + bh - free > 240:
        compass(c, px + 140, free + 18, 210)
    line(c, [(560, 790), (930, 752)], (226, 178, 40), 11)  # the pencil
    line(c, [(930, 752), (950, 750)], (70, 60, 50), 4)
    photographed(c, rng)
    return c, k["truth"]


def cx_race_board(rng, scale, fonts):
    """The race's planning board in a browser: lists of cards across (to do, doing, waiting on, done), each card with
    its label, title, due date, checklist and whoever has it; the course setter's card with the courses on its cover;
    the request's card with "Added by" the asker under it; the board's members at the top and a toast at the foot
    saying a committee member moved a card."""
    k = content193(rng, *novel.item(rng, BOARD193))
    board = rng.choice([(0, 101, 160), (70, 134, 52), (168, 72, 52), (122, 88, 150)])
    c = Canvas(1400, 760, scale, board, fonts)
    white, fg, grey = (255, 255, 255), (23, 43, 77), (94, 108, 132)
    d = k["decoys"]
    club, race = pick(rng, k, *CLUB193)
    c.rect(0, 0, c.w, 44, mix(board, (0, 0, 0), 0.4))
    c.text(16, 12, ui(rng, k, ["看板"], ["Boards"]), 15, white, "chrome", bold=True)
    c.text(110, 13, ui(rng, k, ["工作区   最近   已加星标   + 新建"], ["Workspaces   Recent   Starred   + Create"]), 13, white, "chrome")
    face(c, c.w - 38, 8, 28, d[0])
    c.rect(0, 44, c.w, 52, mix(board, (0, 0, 0), 0.18))
    c.text(18, 58, fit(c, ui(rng, k, ["{r} 筹备"], ["{r} planning"]).format(r=race), 18, 700), 18, white, "meta", bold=True)
    for i, m in enumerate([d[1], d[2], d[4], d[5], d[0]]):
        face(c, c.w - 270 + i * 26, 56, 28, m)
    c.rect(c.w - 116, 56, 98, 30, white, radius=4)
    c.text(c.w - 94, 62, ui(rng, k, ["共享"], ["Share"]), 13, fg, "chrome")
    lists = ui(rng, k, [["待办", "进行中", "等回复", "已完成"]], [["To do", "Doing", "Waiting on", "Done"]])
    labels = ui(rng, k, [["后勤", "地图", "安全", "宣传", "设计"]], [["Logistics", "Maps", "Safety", "Publicity", "Design"]])
    tints = [(245, 160, 40), (60, 150, 220), (220, 70, 60), (120, 190, 80), (160, 100, 220)]
    dates = ui(rng, k, [["6月5日", "6月6日", "6月8日", "6月10日"]], [["5 Jun", "6 Jun", "8 Jun", "10 Jun"]])
    cards = pick(rng, k, [[[(0, "预订村活动中心做颁奖", 1, None, 1), (2, "给山地救援队报备路线", 3, "0/2", 5)],
                           [(1, "定稿各组别路线", 2, "3/5", 3), (0, "借检录折叠桌", None, None, 2)],
                           [(0, "农场主同意借道", None, None, 4), (2, "协会保险证明", 0, None, 1)],
                           [(1, "租借打卡器", None, "4/4", 2), (3, "开放网上报名", None, None, 5), (0, "订终点饮用水", None, None, 4)]]],
                 [[[(0, "Book the parish rooms for prizes", 1, None, 1), (2, "Send the route to mountain rescue", 3, "0/2", 5)],
                   [(1, "Finalise the courses", 2, "3/5", 3), (0, "Borrow tables for registration", None, None, 2)],
                   [(0, "Landowner's go-ahead for the top fields", None, None, 4), (2, "Insurance certificate", 0, None, 1)],
                   [(1, "Hire the SI units", None, "4/4", 2), (3, "Open online entries", None, None, 5),
                    (0, "Order water for the finish", None, None, 4)]]])
    where = rng.choice([0, 2])
    cards[where].insert(rng.randrange(2), "ask")
    request = asked(rng, k, joined=True)
    cover = pick(rng, k, ["定稿各组别路线"], ["Finalise the courses"])  # the course setter's card shows the courses
    lw, gap = 290, 14
    cw = lw - 16

    def badge(x, y, text, clock, role):
        """A card's little grey badge: a clock before a due date, a ticked box before a checklist's count."""
        w = c.width(text, 11) + 30
        c.rect(x, y, w, 20, (235, 236, 240), radius=4)
        if clock:
            c.draw.ellipse([c.px(x + 6), c.px(y + 5), c.px(x + 16), c.px(y + 15)], outline=grey, width=max(1, c.px(1.2)))
            line(c, [(x + 11, y + 7), (x + 11, y + 10), (x + 13.5, y + 11.5)], grey, 1.2)
        else:
            c.rect(x + 6, y + 5, 10, 10, None, outline=grey)
            line(c, [(x + 8, y + 10), (x + 10.5, y + 12.5), (x + 14.5, y + 7)], grey, 1.4)
        c.text(x + 22, y + 3, text, 11, grey, role)
        return x + w + 6

    def courses(p, w, h):
        r = random.Random(race)
        terrain(p, r, 0, 0, w, h, (250, 248, 236), (150, 190, 226), lane=2)
        course(p, r, 6, 6, w - 12, h - 12)

    def height(card):
        if card == "ask":
            return 36 + 20 * len(wrap(c, request, 14, cw - 24)) + 54
        lines = wrap(c, card[1], 14, cw - 24)
        return 36 + 20 * len(lines) + (104 if card[1] == cover else 0) + 40

    for i, name in enumerate(lists):
        x = 14 + i * (lw + gap)
        col = [card for card in cards[i]]
        while sum(height(card) + 8 for card in col) > c.h - 260 and len(col) > 1:
            col.pop(-1 if col[-1] != "ask" else -2)
        ch = 48 + sum(height(card) + 8 for card in col) + 36
        c.rect(x, 108, lw, ch, (241, 242, 244), radius=10)
        c.text(x + 14, 120, name, 14, fg, "chrome", bold=True)
        c.text_right(x + lw - 14, 121, str(len(cards[i]) + rng.randrange(0, 3)), 12, grey, "chrome")
        y = 154
        for card in col:
            h = height(card)
            cx = x + 8
            c.rect(cx, y, cw, h, white, radius=8)
            c.rect(cx, y + h - 1, cw, 1, (210, 214, 220))
            if card == "ask":
                chip(c, cx + 12, y + 10, labels[4], 11, white, tints[4], "chrome")
                yy = lines_at(c, cx + 12, y + 38, request, 14, fg, "body", cw - 24, 1.43)
                named(c, cx + 12, yy + 8, ui(rng, k, ["由 {n} 添加"], ["Added by {n}"]).format(n=k["asker"]), k["asker"], 12, grey, "meta")
                c.text_right(cx + cw - 12, yy + 8, ui(rng, k, ["评论 2"], ["2 comments"]), 12, grey, "chrome")
            else:
                label, title, due_at, checks, holder = card
                chip(c, cx + 12, y + 10, labels[label], 11, white, tints[label], "chrome")
                yy = y + 38
                if title == cover:
                    inset(c, cx + 12, yy, cw - 24, 96, (250, 248, 238), lambda p: courses(p, cw - 24, 96))
                    yy += 104
                yy = lines_at(c, cx + 12, yy, title, 14, fg, "meta", cw - 24, 1.43)
                xx = cx + 12
                if due_at is not None:
                    xx = badge(xx, yy + 6, dates[due_at], True, "time")
                if checks:
                    xx = badge(xx, yy + 6, checks, False, "meta")
                face(c, cx + cw - 34, yy + 4, 24, d[holder])
                c.text_right(cx + cw - 40, yy + 9, fit(c, d[holder], 11, cw - (xx - cx) - 56), 11, grey, "meta")
            y += h + 8
        c.text(x + 14, y + 6, ui(rng, k, ["+ 添加卡片"], ["+ Add a card"]), 13, grey, "chrome")
    x = 14 + 4 * (lw + gap)
    c.rect(x, 108, c.w - x, 44, mix(board, (255, 255, 255), 0.25), radius=10)
    c.text(x + 14, 121, ui(rng, k, ["+ 添加列表"], ["+ Add another list"]), 13, white, "chrome")
    # the toast
    moved = cards[3][1][1]
    text = ui(rng, k, ["{n} 把「{t}」移到了「{l}」"], ["{n} moved \u201c{t}\u201d to {l}"]).format(n=d[5], t=moved, l=lists[3])
    tw = min(560, c.width(text, 13) + 120)
    tx, ty = 24, c.h - 68
    hide_under(c, tx, ty, tw, 48)
    c.rect(tx + 2, ty + 3, tw, 48, mix(board, (0, 0, 0), 0.5), radius=8)
    c.rect(tx, ty, tw, 48, (38, 42, 50), radius=8)
    c.text(tx + 18, ty + 15, fit(c, text, 13, tw - 110), 13, white, "meta")
    c.text_right(tx + tw - 18, ty + 15, ui(rng, k, ["撤销"], ["Undo"]), 13, (110, 170, 250), "chrome", bold=True)
    return c, k["truth"]


def cx_kit_form(rng, scale, fonts):
    """A kit and print request form's responses in the form builder, one response open: the tabs, how many responses
    came, which one is shown and when it came, the form's title with its note naming the kit secretary, then each
    question's card with its answer: the name (the asker), her section ticked, what needs designing, the size, when
    by, who on the committee knows (another), anything else (naming a third); the form's owner signed in."""
    k = content193(rng, *novel.item(rng, FORM193), no_size=0.15, no_deadline=0.1)
    accent = rng.choice([(103, 58, 183), (0, 121, 107), (196, 82, 20)])
    c = Canvas(1280, 1120, scale, mix((255, 255, 255), accent, 0.1), fonts)
    fg, grey, rule = (32, 33, 36), (95, 99, 104), (218, 220, 224)
    white = (255, 255, 255)
    d = k["decoys"]
    club, race = pick(rng, k, *CLUB193)
    title = ui(rng, k, ["{c} 装备与印刷设计申请"], ["{c} kit & print design requests"]).format(c=club)
    c.rect(0, 0, c.w, 104, white)
    c.rect(0, 104, c.w, 1, rule)
    c.rect(20, 16, 28, 36, accent, radius=4)
    c.text(62, 14, fit(c, title, 17, 560), 17, fg, "chrome")
    c.text(62, 40, ui(rng, k, ["所有更改都已保存到云端"], ["All changes saved in Drive"]), 11, grey, "chrome")
    c.rect(c.w - 180, 16, 88, 36, accent, radius=4)
    c.text(c.w - 160, 24, ui(rng, k, ["发送"], ["Send"]), 14, white, "chrome")
    face(c, c.w - 64, 16, 36, d[1])
    n = rng.randrange(9, 40)
    tabs = ui(rng, k, [["问题", "回复 {n}", "设置"]], [["Questions", "Responses {n}", "Settings"]])
    xx = c.w / 2 - 170
    for i, t in enumerate(tabs):
        t = t.format(n=n)
        c.text(xx, 72, t, 14, accent if i == 1 else fg, "chrome")
        if i == 1:
            c.rect(xx, 100, c.width(t, 14), 4, accent, radius=2)
        xx += c.width(t, 14) + 48
    x, w = 290, 700
    shown = rng.randrange(1, n)
    # the responses' card
    y = 124
    c.rect(x, y, w, 104, white, radius=8, outline=rule)
    c.text(x + 24, y + 18, ui(rng, k, ["{n} 份回复"], ["{n} responses"]).format(n=n), 22, fg, "chrome")
    xx = x + 24
    for i, t in enumerate(ui(rng, k, [["摘要", "问题", "单独"]], [["Summary", "Question", "Individual"]])):
        c.text(xx, y + 66, t, 13, accent if i == 2 else grey, "chrome", bold=i == 2)
        if i == 2:
            c.rect(xx, y + 88, c.width(t, 13, True), 3, accent)
        xx += c.width(t, 13, True) + 36
    c.text_right(x + w - 24, y + 22, "‹   %d / %d   ›" % (shown, n), 14, fg, "chrome")
    c.text_right(x + w - 24, y + 66, ui(rng, k, ["6月8日 21:14 提交"], ["Submitted 8 Jun, 21:14"]), 12, grey, "time")
    # the form's own card
    y += 120
    note = ui(rng, k, ["背心、头巾、队服上的图案都从这里申请，{n}每周日汇总。"],
              ["Vests, buffs and shirts all go through here; {n} gathers them up on Sundays."]).format(n=d[4])
    lines = wrap(c, note, 13, w - 48)
    h = 78 + 20 * len(lines)
    c.rect(x, y, w, h, white, radius=8, outline=rule)
    c.rect(x, y, w, 10, accent, radius=4)
    c.text(x + 24, y + 24, fit(c, title, 22, w - 48), 22, fg, "chrome")
    for j, ln in enumerate(lines):
        c.text(x + 24, y + 62 + j * 20, ln, 13, grey, "meta")
    y += h + 14
    sections = ui(rng, k, [["青少年组", "成人组", "元老组", "志愿者"]], [["Juniors", "Seniors", "Veterans", "Helpers"]])
    ticked = rng.randrange(len(sections))
    answers = [(ui(rng, k, ["姓名"], ["Your name"]), k["asker"], "sender"),
               (ui(rng, k, ["你在哪个组？"], ["Which section are you in?"]), None, "meta"),
               (ui(rng, k, ["需要设计什么？"], ["What needs designing?"]), asked(rng, k, size=False, deadline=False), "body"),
               (ui(rng, k, ["成品尺寸"], ["Finished size"]), k["size_text"], "body"),
               (ui(rng, k, ["什么时候要？"], ["When do you need it by?"]), due(k), "body"),
               (ui(rng, k, ["委员会里谁知道这件事？"], ["Who on the committee knows about this?"]), d[2], "meta"),
               (ui(rng, k, ["还有别的吗？"], ["Anything else?"]), pick(rng, k, ["去年的源文件在{n}那里。", "配色想和{n}做的赛旗一致。"],
                                                                    ["{n} has last year's files.", "Colours to match the flags {n} did."])
                .format(n=d[3]), "meta")]
    for question, answer, role in answers:
        lines = wrap(c, answer, 14, w - 48) if answer else []
        h = 72 + 22 * max(1, len(lines))
        if y + h > c.h - 10:
            break
        c.rect(x, y, w, h, white, radius=8, outline=rule)
        c.text(x + 24, y + 18, question, 14, fg, "chrome")
        if answer is None:
            xx = x + 24
            for i, s in enumerate(sections):
                c.circle(xx, y + 51, 16, accent if i == ticked else (150, 150, 156))
                c.circle(xx + 2, y + 53, 12, white)
                if i == ticked:
                    c.circle(xx + 4, y + 55, 8, accent)
                c.text(xx + 24, y + 50, s, 14, fg, "meta")
                xx += 60 + c.width(s, 14)
        elif lines:
            for j, ln in enumerate(lines):
                c.text(x + 24, y + 50 + j * 22, ln, 14, fg, role)
        else:
            c.text(x + 24, y + 50, ui(rng, k, ["未作答"], ["No answer"]), 13, grey, "chrome")
        y += h + 12
    return c, k["truth"]


def cx_fell_forum(rng, scale, fonts):
    """A fell-runners' forum on a topic page: the forum's bar with the signed-in member, the path to the board, the
    topic's title with its byline "Posted by" the asker, her words with the request and a photo from the tops now and
    then; the replies under it, the designer quoting her, a member @-mentioning another and someone from another club
    as far as they fit; the races coming up down the side with their organisers, and who is online."""
    k = content193(rng, *novel.item(rng, FORUM193))
    c = Canvas(1200, 900, scale, (236, 238, 233), fonts)
    fg, grey, rule = (34, 38, 34), (104, 110, 104), (214, 218, 210)
    white = (255, 255, 255)
    accent = rng.choice([(52, 92, 60), (96, 70, 40), (44, 74, 104)])
    d = k["decoys"]
    club, race = pick(rng, k, *CLUB193)
    c.rect(0, 0, c.w, 60, accent)
    c.text(24, 16, ui(rng, k, ["山野跑者论坛"], ["Tops Talk"]), 20, white, "chrome", bold=True)
    c.text(250, 21, ui(rng, k, ["赛事   成绩   装备   俱乐部   搜索"], ["Races   Results   Kit   Clubs   Search"]), 14,
           mix(accent, white, 0.8), "chrome")
    face(c, c.w - 50, 13, 34, d[5])
    c.text_right(c.w - 60, 21, d[5], 13, white, "meta")
    c.text(24, 76, ui(rng, k, ["论坛 › 跑团事务 › 主题"], ["Forum › Club matters › Topic"]), 12, accent, "chrome")
    mx, mw = 24, 820
    tw = mw - 48
    title = capital(pick(rng, k, ["求助：{d}", "{c}想做个{d}"], ["Help wanted: {d}", "{c} are after a {d}"]).format(d=k["deliverable"], c=club))
    tlines = wrap(c, title, 22, tw)[:2]
    context = pick(rng, k, ["各位好，我们俱乐部人不多，没有会画图的，只好来这里问问。", "今年报名的新人特别多，想弄得正式一点。"],
                   ["Evening all. We're a small club and nobody can draw, so I'm trying here.",
                    "We've had more newcomers than ever this year and want to look a bit more proper."])
    request = asked(rng, k, joined=rng.random() < 0.5)
    blines = wrap(c, context, 15, tw)
    rlines = wrap(c, request, 15, tw)
    photo = rng.random() < 0.5
    h = 98 + 32 * len(tlines) + 25 * (len(blines) + len(rlines)) + (176 if photo else 0) + 40
    y = 100
    c.rect(mx, y, mw, h, white, radius=8, outline=rule)
    xx = chip(c, mx + 24, y + 18, ui(rng, k, ["跑团事务"], ["Club matters"]), 11, accent, mix(white, accent, 0.14), "chrome")
    chip(c, xx, y + 18, ui(rng, k, ["求助"], ["Help"]), 11, grey, (234, 235, 232), "chrome")
    yy = y + 52
    for ln in tlines:
        c.text(mx + 24, yy, ln, 22, fg, "meta", bold=True)
        yy += 32
    face(c, mx + 24, yy + 2, 26, k["asker"])
    named(c, mx + 58, yy + 6, ui(rng, k, ["由 {n} 发布 · 6月7日 22:41"], ["Posted by {n} · 7 Jun, 22:41"]).format(n=k["asker"]), k["asker"],
          13, grey, "meta")
    yy += 44
    for ln in blines:
        c.text(mx + 24, yy, ln, 15, fg, "meta")
        yy += 25
    for ln in rlines:
        c.text(mx + 24, yy, ln, 15, fg, "body")
        yy += 25
    if photo:
        inset(c, mx + 24, yy + 8, 240, 160, (200, 210, 220), lambda p: fells(p, random.Random(title), 240, 160))
        yy += 176
    c.text(mx + 24, yy + 10, ui(rng, k, ["赞 {n} · 回复 · 分享"], ["{n} likes · Reply · Share"]).format(n=rng.randrange(3, 40)), 12, grey,
           "chrome")
    y += h + 14
    first = request.split("\n")[0]
    replies = [(d[0], pick(rng, k, ACKS193, EN_ACKS193), k["asker"], ui(rng, k, ["6月7日 23:05"], ["7 Jun, 23:05"])),
               (d[1], "@%s %s" % (d[2], pick(rng, k, CHATTER193, EN_CHATTER193)), None, ui(rng, k, ["6月8日 07:12"], ["8 Jun, 07:12"])),
               (others193(rng, k, 1)[0], pick(rng, k, ["我们跑团去年做过差不多的，文件可以发你参考", "顶一下，我们这边也想要一个"],
                                                ["We did something much the same last year, happy to send our file",
                                                 "Bump, our lot would like one too"]), None, ui(rng, k, ["6月8日 09:47"], ["8 Jun, 09:47"]))]
    for who, text, quote, when in replies:
        qlines = wrap(c, first, 13, tw - 100)[:2] if quote else []
        lines = wrap(c, text, 15, tw - 60)
        h = 64 + (len(qlines) * 20 + 46 if quote else 0) + 25 * len(lines) + 30
        if y + h > c.h - 16:
            break
        c.rect(mx, y, mw, h, white, radius=8, outline=rule)
        face(c, mx + 24, y + 18, 36, who)
        c.text(mx + 72, y + 18, fit(c, who, 14, tw - 200), 14, fg, "meta", bold=True)
        c.text_right(mx + mw - 24, y + 20, when, 12, grey, "time")
        yy = y + 52
        if quote:
            c.rect(mx + 72, yy, tw - 60, len(qlines) * 20 + 36, (244, 245, 242))
            c.rect(mx + 72, yy, 3, len(qlines) * 20 + 36, accent)
            c.text(mx + 88, yy + 8, ui(rng, k, ["{n} 写道："], ["{n} wrote:"]).format(n=quote), 12, grey, "quote", bold=True)
            for j, ln in enumerate(qlines):
                c.text(mx + 88, yy + 28 + j * 20, ln, 13, grey, "quote")
            yy += len(qlines) * 20 + 46
        for ln in lines:
            c.text(mx + 72, yy, ln, 15, fg, "meta")
            yy += 25
        c.text(mx + 72, yy + 6, ui(rng, k, ["赞 · 回复"], ["Like · Reply"]), 12, grey, "chrome")
        y += h + 14
    # the side column
    sx, sw = mx + mw + 24, c.w - mx - mw - 48
    c.rect(sx, 100, sw, 272, white, radius=8, outline=rule)
    c.text(sx + 18, 116, ui(rng, k, ["近期赛事"], ["Coming up"]), 15, fg, "chrome", bold=True)
    races = [(ui(rng, k, ["6月14日"], ["14 Jun"]), race, d[3]),
             (ui(rng, k, ["6月28日"], ["28 Jun"]), pick(rng, k, ["鹰嘴岩垂直公里赛"], ["Raven Crag Vertical K"]), others193(rng, k, 1)[0]),
             (ui(rng, k, ["7月5日"], ["5 Jul"]), pick(rng, k, ["云杉林短距离定向"], ["Sprucewood Sprint O"]), d[4])]
    yy = 150
    for when, name, org in races:
        c.text(sx + 18, yy, when, 12, accent, "time", bold=True)
        c.text(sx + 18, yy + 18, fit(c, name, 14, sw - 36), 14, fg, "meta")
        c.text(sx + 18, yy + 38, fit(c, ui(rng, k, ["组织者：{n}"], ["Organiser: {n}"]).format(n=org), 12, sw - 36), 12, grey, "meta")
        yy += 72
    online = ("、" if not k["ui_en"] else ", ").join([d[4], d[3]] + others193(rng, k, 2))
    c.rect(sx, 388, sw, 74 + 21 * len(wrap(c, online, 13, sw - 36)), white, radius=8, outline=rule)
    c.text(sx + 18, 404, ui(rng, k, ["在线会员"], ["Online now"]), 15, fg, "chrome", bold=True)
    lines_at(c, sx + 18, 436, online, 13, grey, "meta", sw - 36, 1.6)
    return c, k["truth"]


def cx_details_doc(rng, scale, fonts):
    """The race's final details in an online document with its comment column: the owner and a viewer at the top, the
    registration section with its writer's byline, the compulsory kit, the courses in a table, the prizes, the
    safety cover and who takes the photos; the asker's comment (her name on its card) on the title or on the prizes
    heading asks for the design work and the designer answers in it; another's comment @-mentions someone, a third is
    resolved."""
    entry = rng.choice(DOC193)
    k = content193(rng, ([entry[0]], [entry[1]]), rng.choice(entry[2]))
    c = Canvas(1280, 900, scale, (244, 245, 247), fonts)
    fg, grey, rule = (32, 32, 36), (104, 106, 112), (224, 225, 228)
    accent = rng.choice([(26, 115, 232), (40, 120, 80), (170, 60, 40)])
    white = (255, 255, 255)
    d = k["decoys"]
    club, race = pick(rng, k, *CLUB193)
    c.rect(0, 0, c.w, 56, white)
    c.rect(18, 12, 28, 32, accent, radius=3)
    title = pick(rng, k, ["{r} 赛前须知"], ["{r}: final details"]).format(r=race)
    c.text(58, 9, fit(c, title, 16, 700), 16, fg, "chrome")
    c.text(58, 33, ui(rng, k, ["所有者：{n} · 今天 22:06 保存"], ["Owner: {n} · saved today 22:06"]).format(n=d[4]), 11, grey, "meta")
    share_bar(c, rng, k, accent, rule, grey, viewer=d[5])
    px, pw = 40, 780
    c.rect(px, 74, pw, 840, white, outline=rule)
    x, w = px + 60, pw - 120
    if entry[3] == "title":
        c.rect(x - 3, 101, c.width(fit(c, title, 22, w), 22, True) + 6, 32, mix(white, (250, 200, 40), 0.45))
    c.text(x, 104, fit(c, title, 22, w), 22, fg, "meta", bold=True)
    y = 156
    c.text(x, y, pick(rng, k, ["一、报到与停车"], ["1. Registration and parking"]), 17, fg, "meta", bold=True)
    h1 = y
    c.text(x, y + 30, ui(rng, k, ["文 / {n}"], ["Written by {n}"]).format(n=d[1]), 12, grey, "meta")
    y = lines_at(c, x, y + 54, pick(rng, k, ["报到处设在村活动中心，早上八点开门。车辆听志愿者指挥停在坡下草场，每车五元，全部捐给山地救援队。"],
                                    ["Registration is at the parish rooms from 8am. Park in the low meadow as the marshals direct; £3 a "
                                     "car, all of it to the mountain rescue team."]), 14, fg, "meta", w, 1.7) + 14
    c.text(x, y, pick(rng, k, ["二、强制装备"], ["2. Compulsory kit"]), 17, fg, "meta", bold=True)
    y += 34
    for item in pick(rng, k, [["防水外套（压胶）和防水裤", "帽子、手套", "地图、指北针、哨子", "应急食品"]],
                     [["Waterproof jacket with taped seams, and overtrousers", "Hat and gloves", "Map, compass and whistle",
                       "Emergency food"]]):
        c.text(x, y, "· " + item, 14, fg, "meta")
        y += 24
    y = lines_at(c, x, y + 4, pick(rng, k, ["检录时抽查，缺一件不许出发。"], ["Kit is checked at registration: no kit, no start."]), 14, fg,
                 "meta", w) + 12
    c.text(x, y, pick(rng, k, ["三、赛道"], ["3. Courses"]), 17, fg, "meta", bold=True)
    y += 36
    ty = y
    heads = pick(rng, k, [["组别", "距离", "爬升", "检查点"]], [["Course", "Distance", "Climb", "Checkpoints"]])
    rows = pick(rng, k, [[("长线", "21 km", "1450 m", "7"), ("短线", "11 km", "720 m", "4"), ("青少年", "4 km", "180 m", "2")]],
                [[("Long", "21 km", "1450 m", "7"), ("Short", "11 km", "720 m", "4"), ("Juniors", "4 km", "180 m", "2")]])
    cols = [0, 170, 320, 470]
    c.rect(x, y, w, 30, (246, 247, 249))
    for cx, head in zip(cols, heads):
        c.text(x + cx + 10, y + 7, head, 13, grey, "chrome", bold=True)
    for i, r in enumerate(rows):
        for cx, cell in zip(cols, r):
            c.text(x + cx + 10, y + 37 + i * 30, cell, 13, fg, "meta")
    for i in range(len(rows) + 2):
        c.rect(x, y + i * 30, w, 1, rule)
    for cx in cols[1:] + [0, w - 1]:
        c.rect(x + cx, y, 1, 30 * (len(rows) + 1), rule)
    y += 30 * (len(rows) + 1) + 26
    heading = pick(rng, k, ["四、颁奖"], ["4. Prizes"])
    hy = y
    if entry[3] == "prizes":
        c.rect(x - 3, y - 3, c.width(heading, 17, True) + 6, 30, mix(white, (250, 200, 40), 0.45))
    c.text(x, y, heading, 17, fg, "meta", bold=True)
    y = lines_at(c, x, y + 34, pick(rng, k, ["各组别前三名和各年龄组第一名，下午两点在村活动中心颁奖。"],
                                    ["Prizes for the first three on each course and each age-group winner, 2pm at the parish rooms."]),
                 14, fg, "meta", w, 1.7) + 14
    c.text(x, y, pick(rng, k, ["五、安全"], ["5. Safety"]), 17, fg, "meta", bold=True)
    y = lines_at(c, x, y + 34, pick(rng, k, ["全程有山地救援队值守，现场联系人{n}。天气不好时改走低线。"],
                                ["The mountain rescue team are out all day; {n} is the contact on the hill. In bad weather the low "
                                 "route is used."]).format(n=others193(rng, k, 1)[0]), 14, fg, "meta", w, 1.7) + 14
    c.text(x, y, pick(rng, k, ["六、成绩与照片"], ["6. Results and photos"]), 17, fg, "meta", bold=True)
    lines_at(c, x, y + 34, pick(rng, k, ["成绩当晚挂到俱乐部网站，赛道照片由{n}在二号山口拍。"],
                                ["Results go on the club website that evening; {n} is taking photos at the col."])
             .format(n=others193(rng, k, 1)[0]), 14, fg, "meta", w, 1.7)
    comments = [(d[2], "@%s %s" % (d[3], pick(rng, k, ["停车费要不要写清楚收现金？", "报到时间是不是改成七点半了？"],
                                                ["should we say it's cash only for parking?", "wasn't registration moved to 7:30?"])),
                 h1, "meta", []),
                (d[3], pick(rng, k, ["距离和爬升已按最终路线改好", "检查点数量核对过了"], ["Distances and climb updated to the final courses",
                                                                          "Checkpoint counts checked"]), ty, "resolved", []),
                (k["asker"], asked(rng, k, joined=rng.random() < 0.6), 104 if entry[3] == "title" else hy, "body",
                 [(d[0], pick(rng, k, ACKS193, EN_ACKS193))])]
    comments.sort(key=lambda cm: cm[2])
    comment_cards(c, rng, k, comments, (px + pw + 24, c.w - px - pw - 44), (fg, grey, accent, rule), face, when193, y=74)
    return c, k["truth"]


LOOKS193 = {name[3:]: f for name, f in globals().items() if name.startswith("cx_")}


if __name__ == "__main__":
    novel.main_of(LOOKS193, "novel193.")
