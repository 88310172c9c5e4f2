#!/usr/bin/python3 -B
"""A hundred-and-sixty-sixth group of screens, all from well drillers and borehole engineers (a
rig crew's group chat on a phone with a site's location and a photo of the rig shared into it,
the drilling firm's team channel on a desktop in its compact layout with each line "name: text",
the office manager's mail in a browser's webmail with a client's earlier mail quoted under it, a
borehole's method statement in an online document with its comment column, the jobs board with a
design request's card opened in a drawer of label and value rows, the firm's intranet notice with
its byline and comments, the day's drilling report on a clipboard photographed with a handwritten
remark signed under it, a borehole map on a desktop with a "shared with you" pop-up over it), with
names, deliverables, asks, sizes, deadlines, labels and chatter of their own.

For evaluation only: these looks and this vocabulary are never trained or
tuned on, so the score on them is a check of how far the engine reads screens
it was not fitted to. Keep this file out of every training command; score
the set once.

  /usr/bin/python3 -B novel166.py --out DIR [--seed novel166] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel166.<look>", held out), so score.py reads the set
unchanged.
"""

import random

import gen
import novel
from draw import Canvas
from novel import asked, capital, chip, dash, due, face, lines_at, mix, pick, wrap
from novel5 import comment_cards, fit, share_bar, ui
from novel16 import chat_end, chat_feed, face_rows, in_pen, named, pen_text, photographed
from novel130 import hide_under
from novel157 import said_line
from novel160 import line, poly

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

COMMON166 = "冀巩宫闻杭荣谷葛"
RARE166 = "井泉"
GIVEN166 = ["泓深", "浚源", "渊澄", "源清", "涧平", "砾舟", "澄岩", "汲远", "汲川", "深源", "石渠", "源洁"]
EN_FIRST166 = ["Ykje", "Hiske", "Jelte", "Rintje", "Douwe", "Auke", "Baukje", "Gerlof", "Wopke", "Hylke"]
EN_LAST166 = ["Attwell", "Bywater", "Dowsett", "Welburn", "Boreham", "Tapsell", "Wellock", "Sinkinson", "Brookshaw", "Waterfall"]
PINYIN166 = ["Ji Hongshen", "Gong Junyuan", "Wen Yuanqing", "Hang Chengyan", "Rong Jianping", "Gu Yuanjie"]

ASKS166 = ["想麻烦设计给出个{d}", "{d}得请设计出一版了", "咱们这边盼着一个{d}，麻烦设计", "烦请设计帮井队弄个{d}"]
EN_ASKS166 = ["Could design sink some time into a {d}?", "Hoping design can tap us a {d}", "We need design to bring up a {d}",
              "Could design line up a {d} for the firm?"]
# boards at the gate are measured large, truck and rig decals by the panel, tags and labels small, reports and
# leaflets as pages, posts in pixels, a print on a jacket's back by the print
LARGE166 = ([("宽5.5米 高1.8米", "5.5m×1.8m"), ("420×150厘米", "420cm×150cm"), ("3400×1150mm", "3400mm×1150mm"), ("B1 立在大门口", "B1")],
            [("5.5 m wide and 1.8 m high", "5.5m×1.8m"), ("420 x 150 cm", "420cm×150cm"), ("3400 x 1150 mm", "3400mm×1150mm"),
             ("B1, stood at the gate", "B1")])
DECAL166 = ([("宽85厘米 高40厘米", "85cm×40cm"), ("1300×450毫米", "1300mm×450mm"), ("55×55cm", "55cm×55cm")],
            [("85 cm wide, 40 cm high", "85cm×40cm"), ("1300 x 450 mm", "1300mm×450mm"), ("55 by 55 cm", "55cm×55cm")])
SMALL166 = ([("110×35毫米", "110mm×35mm"), ("A7 厚卡", "A7"), ("8.8×5.6cm", "8.8cm×5.6cm"), ("140×95毫米", "140mm×95mm")],
            [("110 x 35 mm", "110mm×35mm"), ("A7 on thick card", "A7"), ("8.8 by 5.6 cm", "8.8cm×5.6cm"), ("140 x 95 mm", "140mm×95mm")])
PAGE166 = ([("A4 胶装 20页", "A4"), ("A5 风琴折", "A5"), ("212×288毫米", "212mm×288mm")],
           [("A4, glued spine, 20pp", "A4"), ("A5, concertina-folded", "A5"), ("212 x 288 mm", "212mm×288mm")])
SCREEN166 = ([("1240*1480 竖图", "1240×1480"), ("1680*720 横幅", "1680×720"), ("1350*1690", "1350×1690")],
             [("1240 x 1480 px", "1240×1480"), ("1680 by 720, a web banner", "1680×720"), ("1350 x 1690 pixels", "1350×1690")])
BACK166 = ([("宽32厘米 高12厘米", "32cm×12cm"), ("300×110毫米", "300mm×110mm")], [("32 by 12 cm", "32cm×12cm"), ("300 x 110 mm", "300mm×110mm")])
# what each look's asker is most likely to want, each with the sizes it is measured in
CHAT166 = [(("钻机车门贴", "车门贴"), ("rig cab door decal", "door decal"), [DECAL166]),
           (("井口标识牌", "井口标识牌"), ("wellhead ID plate", "wellhead ID plate"), [SMALL166]),
           (("工地安全告示牌", "安全告示牌"), ("site safety board", "site safety board"), [LARGE166])]
CHANNEL166 = [(("打井服务宣传单", "打井服务"), ("water well services flyer", "well services flyer"), [PAGE166]),
              (("免费水质检测推文配图", "水质检测推文"), ("social post for free water testing", "water testing post"), [SCREEN166]),
              (("钻工招聘海报", "钻工招聘"), ("driller's mate recruitment poster", "recruitment poster"), [LARGE166, SCREEN166])]
# the client whose mail is quoted, what they are to the firm, what they wrote and what came with it
MAIL166 = [(("地源热泵开放日海报", "开放日海报"), ("ground source heat open day poster", "open day poster"), [LARGE166, SCREEN166],
            ("合作方", "partner"),
            ("贵公司去年给我们打的地热井运行得很好。今年秋天我们想办一次开放日，请附近有兴趣的住户来参观机房，不知能否一起合办？",
             "The ground loop boreholes you drilled for us last year have run beautifully. We'd like to hold an open day this "
             "autumn and show the plant room to neighbours who are interested; would you care to host it with us?"),
            ("机房照片.zip", "plant room photos.zip")),
           (("成井交付资料袋封面", "资料袋"), ("well handover pack cover", "handover pack"), [PAGE166],
            ("业主", "client"),
            ("井已经用上了，水量比预想的还大，谢谢各位师傅。验收那天说的成井资料，麻烦整理好一起寄给我，村委会也要留一份。",
             "The well is in use and gives more water than we hoped, so thank you all. Could you send the paperwork you "
             "mentioned at the handover in one pack? The parish council would like a copy too."),
            ("验收单.pdf", "handover sheet.pdf")),
           (("水质检测报告封面", "检测报告封面"), ("water test report cover", "test report cover"), [PAGE166],
            ("业主", "client"),
            ("化验结果收到了，铁和锰都在标准以内。能不能出一份正式一点的报告？我们要交给卫生部门备案。",
             "We've had the lab results, iron and manganese are both within limits. Could we have a proper report to file "
             "with the environmental health people?"),
            ("水质化验单.pdf", "lab results.pdf"))]
DOC166 = [(("钻孔柱状图模板", "柱状图模板"), ("borehole log template", "borehole log template"), [PAGE166]),
          (("施工方案封面", "方案封面"), ("method statement cover", "method statement cover"), [PAGE166]),
          (("应急联络卡", "应急联络卡"), ("emergency contacts card", "emergency contacts card"), [SMALL166])]
BOARD166 = [(("岩芯箱标签", "岩芯箱标签"), ("set of core box labels", "core box labels"), [SMALL166]),
            (("钻探辅助车外观喷绘", "外观喷绘"), ("support truck livery", "truck livery"), [DECAL166, LARGE166]),
            (("抽水试验记录表版式", "抽水试验记录表"), ("pump test record sheet layout", "pump test record sheet"), [PAGE166])]
NOTICE166 = [(("二十周年纪念贴纸", "纪念贴纸"), ("twentieth anniversary sticker", "anniversary sticker"), [SMALL166]),
             (("安全生产月横幅", "安全生产月"), ("safety month banner", "safety month banner"), [LARGE166]),
             (("工服背部印花", "工服印花"), ("hi-vis jacket back print", "back print"), [BACK166])]
PHOTO166 = [(("钻探日报表头", "日报表头"), ("daily drilling report header", "drilling report header"), [PAGE166]),
            (("回填警示牌", "回填警示牌"), ("backfilled hole warning sign", "warning sign"), [LARGE166, SMALL166]),
            (("泵房门牌", "泵房门牌"), ("pump house door sign", "pump house sign"), [SMALL166])]
MAP166 = [(("井位分布示意图", "井位分布图"), ("borehole location map for the newsletter", "location map"), [PAGE166, SCREEN166]),
          (("项目展板", "项目展板"), ("project display board", "display board"), [LARGE166]),
          (("水泵保养提醒明信片", "保养提醒明信片"), ("pump service reminder postcard", "reminder postcard"), [SMALL166])]

SIZE_FORMS166 = ["幅面开到{s}", "成品量出来{s}", "成品开成{s}"]
EN_SIZE_FORMS166 = ["worked out to {s}", "plotted at {s}", "measuring {s} in the end"]
DEADLINES166 = [("钻机进场前", "钻机进场"), ("5月6日上午九点半前", "5月6日上午九点半"), ("抽水试验前", "抽水试验"),
                ("水务局验收前", "水务局验收"), ("开钻仪式前", "开钻仪式"), ("雨季到来前", "雨季到来")]
EN_DEADLINES166 = [("before the rig moves onto site", "rig moves onto site"), ("by 9:30am on the 6th", "9:30am on the 6th"),
                   ("ahead of the pump test", "pump test"), ("before the water authority's sign-off", "water authority's sign-off"),
                   ("by the groundwater show", "groundwater show")]
DEADLINE_FORMS166 = ["{t}得交到咱手上", "{t}一定要备齐", "{t}能到就好"]
EN_DEADLINE_FORMS166 = ["{t}, and not a day over", "boxed off {t}", "in the van {t}"]
CHATTER166 = ["三号钻机的泥浆泵又漏了", "岩芯箱快用完了", "套管到了，卸在堆场", "明天有雨，场地停一天", "小钻机的钻头该换了"]
EN_CHATTER166 = ["Mud pump on rig 3 is leaking again", "We're nearly out of core boxes", "Casing's arrived, it's in the yard",
                 "Rain tomorrow, site's off", "The small rig wants a new bit"]
ACKS166 = ["好，把井位图发我一份", "收到，两天内给初稿", "行，我拿上回那版改", "没问题，上面的数据谁来核？"]
EN_ACKS166 = ["Sure, send me the borehole plan", "A first draft within two days", "I'll rework the one from the autumn",
              "Fine, who checks the depths on it?"]


person166 = novel.person_of(EN_FIRST166, EN_LAST166, PINYIN166, ["Ji", "Gong", "Wen"], RARE166, COMMON166, GIVEN166,
                            rare_share=0.02)


WORDS166 = dict(person=person166, asks=(ASKS166, EN_ASKS166), deadlines=(DEADLINES166, EN_DEADLINES166),
                size_forms=(SIZE_FORMS166, EN_SIZE_FORMS166), deadline_forms=(DEADLINE_FORMS166, EN_DEADLINE_FORMS166),
                mend=novel.as_written)


content166 = novel.content_of(WORDS166, EN_FIRST166, EN_LAST166)
# the office's own things are due by a date or an inspection, not by a rig's move or a pump test
OFFICE_DEADLINES166 = ([d for d in DEADLINES166 if d[1] not in ("钻机进场", "抽水试验", "开钻仪式")],
                       [d for d in EN_DEADLINES166 if d[1] not in ("rig moves onto site", "pump test")])
office166 = novel.content_of(dict(WORDS166, deadlines=OFFICE_DEADLINES166), EN_FIRST166, EN_LAST166)


def when166(rng, k):
    return ui(rng, k, ["刚刚", "12分钟前", "06:54", "昨天 19:31"], ["just now", "12 min ago", "6:54 AM", "Yesterday 7:31 PM"])


def others166(rng, k, n):
    """n more people of the screen (drillers, clients, inspectors) who are neither the asker nor a decoy."""
    return novel.others(rng, k, n, person166)


HAND166 = ("/usr/share/fonts/opentype/noto/NotoSerifCJK-Medium.ttc", 2, "/usr/share/fonts/opentype/noto/NotoSerifCJK-Medium.ttc", 2)
FIRM166 = (["汲深钻井工程", "岩泉凿井队", "北塬水井钻探"], ["Deepdene Drilling", "Hollowstone Boreholes", "Marlbeck Water Wells"])
DOMAINS166 = {"汲深钻井工程": "jishen-zuanjing.cn", "岩泉凿井队": "yanquan-zaojing.cn", "北塬水井钻探": "beiyuan-shuijing.cn",
              "Deepdene Drilling": "deepdenedrilling.co.uk", "Hollowstone Boreholes": "hollowstoneboreholes.co.uk",
              "Marlbeck Water Wells": "marlbeckwells.co.uk"}
SITES166 = (["柳湾村", "东塬果园", "红石镇水厂", "桑园小学", "西岗养殖场", "槐荫农庄"],
            ["Wragby Farm", "Thornsett Dairy", "Upper Ashby School", "Kettlesing Campsite", "Crowholt Nursery", "Fernside Mill"])
# what the ground is logged as, top down, with the colour and the hatch a borehole log draws it in
STRATA166 = (["耕植土", "粉质黏土", "中粗砂", "砂砾石", "强风化砂岩", "中风化砂岩"],
             ["Topsoil", "Silty clay", "Medium sand", "Sand and gravel", "Weathered sandstone", "Sandstone"])
SOILS = [((120, 92, 60), "dots"), ((176, 140, 96), "dash"), ((226, 200, 130), "dots"), ((200, 176, 136), "ring"),
         ((196, 150, 110), "brick"), ((170, 128, 96), "brick")]
RIG_COLOURS = [(226, 160, 30), (200, 50, 40), (40, 96, 170), (60, 130, 70)]


# ---------------------------------------------------------------- what the trade's pictures are drawn with

def rig(c, x, y, w, h, paint):
    """A truck-mounted drilling rig side on, its mast raised at the back: the cab, the deck, the wheels, the
    mast's lattice and the drill rod hanging in it."""
    steel = (70, 74, 82)
    deck = y + h * 0.72
    c.rect(x, deck, w, h * 0.08, steel)
    c.rect(x + w * 0.7, deck - h * 0.22, w * 0.28, h * 0.22, paint, radius=4)
    c.rect(x + w * 0.86, deck - h * 0.19, w * 0.1, h * 0.09, (190, 214, 230), radius=2)
    c.rect(x + w * 0.3, deck - h * 0.12, w * 0.36, h * 0.12, mix(paint, (0, 0, 0), 0.2), radius=3)
    for wx in (0.14, 0.3, 0.82):
        c.circle(x + w * wx - h * 0.08, deck + h * 0.03, h * 0.16, (36, 36, 40))
        c.circle(x + w * wx - h * 0.04, deck + h * 0.07, h * 0.08, (150, 150, 156))
    mx, mw = x + w * 0.1, w * 0.09
    c.rect(mx, y, mw, deck - y, None, outline=paint)
    c.rect(mx - 1, y, 3, deck - y, paint)
    c.rect(mx + mw - 2, y, 3, deck - y, paint)
    step = mw * 1.6
    yy = y
    while yy + step < deck:  # the lattice
        line(c, [(mx, yy), (mx + mw, yy + step)], paint, 1.5)
        line(c, [(mx + mw, yy + step), (mx, yy + step * 2)], paint, 1.5)
        yy += step * 2
    c.rect(mx + mw * 0.42, y + h * 0.08, mw * 0.16, deck - y - h * 0.02, (120, 124, 130))
    c.rect(mx - mw * 0.3, y - 4, mw * 1.6, 6, steel)


def strata(c, x, y, w, h, shares):
    """A borehole log's column: a band per layer, top down, each hatched as logs draw clay, sand, gravel and rock.
    shares: each layer's part of the depth shown."""
    top = y
    for (colour, hatch), share in zip(SOILS, shares):
        bh = h * share
        c.rect(x, top, w, bh, colour)
        ink = mix(colour, (0, 0, 0), 0.35)
        if hatch == "dots":
            for j in range(int(bh // 7)):
                for i in range(int(w // 8)):
                    c.circle(x + 3 + i * 8 + (j % 2) * 4, top + 3 + j * 7, 2, ink)
        elif hatch == "dash":
            for j in range(int(bh // 8)):
                for i in range(int(w // 12)):
                    c.rect(x + 2 + i * 12 + (j % 2) * 6, top + 4 + j * 8, 6, 1, ink)
        elif hatch == "ring":
            for j in range(int(bh // 10)):
                for i in range(int(w // 12)):
                    c.draw.ellipse([c.px(x + 2 + i * 12 + (j % 2) * 5), c.px(top + 2 + j * 10), c.px(x + 8 + i * 12 + (j % 2) * 5),
                                    c.px(top + 7 + j * 10)], outline=ink)
        else:  # brick
            for j in range(int(bh // 9)):
                c.rect(x, top + j * 9, w, 1, ink)
                for i in range(int(w // 16) + 1):
                    if i * 16 + (j % 2) * 8 < w:
                        c.rect(x + i * 16 + (j % 2) * 8, top + j * 9, 1, min(9, bh - j * 9), ink)
        top += bh
    c.rect(x, y, w, h, None, outline=(60, 60, 64))


def terrain(c, rng, x, y, w, h, land, water, lane=5):
    """A map's ground: contour rings round a hill or two, a stream across, two lanes lane wide; returns where it
    drew the lanes' bends (points a look may pin a site to)."""
    c.rect(x, y, w, h, land)
    ink = mix(land, (150, 110, 50), 0.3)
    for _ in range(2):
        hx, hy, r = x + rng.uniform(0.2, 0.8) * w, y + rng.uniform(0.25, 0.75) * h, rng.uniform(0.18, 0.3) * min(w, h)
        for j in range(1, 5):
            rr = r * j / 4
            c.draw.ellipse([c.px(hx - rr * 1.4), c.px(hy - rr), c.px(hx + rr * 1.4), c.px(hy + rr)], outline=ink)
    stream = [(x, y + h * rng.uniform(0.3, 0.7))]
    for i in range(1, 7):
        stream.append((x + w * i / 6, stream[-1][1] + rng.uniform(-0.12, 0.12) * h))
    line(c, stream, water, max(2.5, w / 120))
    bends = []
    for j in range(2):
        road = [(x + w * rng.uniform(0.1, 0.9), y), (x + w * rng.uniform(0.2, 0.8), y + h * 0.5), (x + w * rng.uniform(0.1, 0.9), y + h)]
        line(c, road, (206, 196, 170), lane)
        line(c, road, (255, 252, 240), lane * 0.6)
        bends.append(road[1])
    return bends


def map_pin(c, x, y, colour, d=18):
    """A map's pin with its point at x, y."""
    poly(c, [(x - d * 0.34, y - d * 0.9), (x + d * 0.34, y - d * 0.9), (x, y)], colour)
    c.circle(x - d / 2, y - d * 1.5, d, colour)
    c.circle(x - d / 5, y - d * 1.2, d * 0.4, (255, 255, 255))


# ---------------------------------------------------------------- looks

def cx_rig_chat(rng, scale, fonts):
    """A rig crew's group chat on a phone: the tool pusher @-mentioning a driller, another sharing the next site's
    location, chatter, then the asker (her name over her bubbles), a photo of the rig now and then, and the request;
    a driller answers quoting her; the phone's owner writes on the right, unnamed. The oldest messages scroll away
    when the request would not fit."""
    k = content166(rng, *novel.item(rng, CHAT166))
    _, th = gen.theme(rng)
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey = th["text"], th["grey"]
    other = mix(th["bg"], fg, 0.07) if th["bg"] == th["other"] else th["other"]  # a white theme's bubbles shaded off the page
    own = mix(th["bg"], th["accent"], 0.22) if th["bg"] == th["own"] else th["own"]
    d = k["decoys"]
    firm = pick(rng, k, *FIRM166)
    rig_no = rng.randrange(2, 7)
    title = ui(rng, k, ["{f}·{r}号机组(%d)"], ["{f} rig {r} (%d)"]).format(f=firm, r=rig_no) % rng.randrange(6, 24)
    pieces = asked(rng, k, joined=rng.random() < 0.5).split("\n")
    site = pick(rng, k, *SITES166)
    paint = rng.choice(RIG_COLOURS)
    ground = rng.random()  # the map is the same however often the feed is laid out
    place = (site, pick(rng, k, ["{s} 村口往北三百米，机井旁", "{s} 东侧果园里"], ["Track past {s}, field on the left", "{s}, top paddock"]).format(s=site))
    items = [("time", ui(rng, k, ["周一 06:12"], ["Mon 6:12 AM"]), "time"),
             (d[1], "@%s %s" % (d[2], pick(rng, k, ["今天你带钻杆车先走，七点到场", "把三寸的钻头装上车"],
                                            ["take the rod truck ahead, on site for seven",
                                             "load the three-inch bit on the truck"])), "meta"),
             (d[4], "site", "meta"),
             (d[2], pick(rng, k, CHATTER166, EN_CHATTER166), "meta"),
             ("time", when166(rng, k), "time")]
    if rng.random() < 0.6:
        items.append((k["asker"], "rig", "meta"))
    items.append((k["asker"], pick(rng, k, ["上次业主还问我们是哪家公司的", "别的钻井队车上都弄得挺像样"],
                                   ["Last client asked which firm we were, nothing on the rig says",
                                    "The other outfits have proper ones now"]),
                  "meta"))
    items += [(k["asker"], p, "body") for p in pieces]
    items.append((d[3], ui(rng, k, ["「{n}：{q}」\n"], ["\"{n}: {q}\"\n"]).format(n=k["asker"], q=fit(c, pieces[0], 11, 150))
                  + pick(rng, k, ACKS166, EN_ACKS166), "quote"))
    items.append(("me", pick(rng, k, ["我来弄，周末给大家看", "好，今晚先画一稿"], ["I'll do it, you'll see it by the weekend",
                                                                      "Leave it with me tonight"]), "meta"))

    def photo(c, name, text, role, y):
        c.rect(56, y, 210, 140, (170, 200, 226), radius=6)
        c.rect(56, y + 104, 210, 36, (150, 120, 84), radius=6)
        rig(c, 80, y + 14, 170, 112, paint)
        return y + 152

    def site_card(c, name, text, role, y):
        w = 262
        c.rect(56, y, w, 176, other, radius=8)
        bends = terrain(c, random.Random(ground), 56, y, w, 110, (226, 232, 210), (120, 170, 220))
        map_pin(c, bends[0][0], bends[0][1], (220, 60, 50))
        c.text(68, y + 120, ui(rng, k, ["位置"], ["Location"]) + " · " + place[0], 13, fg, "meta", bold=True)
        c.text(68, y + 142, fit(c, place[1], 12, w - 24), 12, grey, "meta")
        return y + 188

    def feed(c, items, y):
        return chat_feed(c, items, y, th, d[0], k["asker"], special={"rig": photo, "site": site_card}, own=own, other=other)

    # scrolled to the newest: the last message to scroll away shows in part under the bars, as a phone shows it
    bottom, gone = c.h - 64, None
    while feed(Canvas(c.w, 3000, 1, th["bg"], fonts), items, 86) > bottom and items[0][0] != k["asker"]:
        gone = items.pop(0)
    top = 86
    if gone:
        items.insert(0, gone)
        top -= feed(Canvas(c.w, 3000, 1, th["bg"], fonts), items, 86) - bottom
    feed(c, items, top)
    c.drawn = [t for t in c.drawn if t["box"][1] >= c.px(73)]
    gen.status_bar(c, th, rng)
    gen.title_bar(c, th, rng, 28, fit(c, title, 17, 270), "chrome")
    chat_end(c, rng, k, th, lambda c, items, y: y, [])
    return c, k["truth"]


def cx_office_channel(rng, scale, fonts):
    """The drilling firm's team channel on a desktop in its compact layout, each line "name: text" after its time:
    the channels and direct messages down the side, the yard foreman's muster, someone @-mentioning a driller,
    another joining, then the asker explaining and asking for the design work; the designer answers @-mentioning
    her; the channel's members and a pinned schedule down the right. The oldest lines scroll away when the
    request would not fit."""
    k = office166(rng, *novel.item(rng, CHANNEL166))
    dark = rng.random() < 0.3
    bg, side, fg, grey, rule = ((26, 29, 33), (19, 21, 25), (222, 224, 228), (140, 144, 152), (52, 56, 62)) if dark else \
        ((255, 255, 255), (62, 40, 64), (29, 28, 29), (110, 108, 112), (226, 226, 228))
    accent = rng.choice([(18, 100, 163), (0, 122, 90), (180, 80, 30)])
    c = Canvas(1320, 800, scale, bg, fonts)
    d = k["decoys"]
    firm = pick(rng, k, *FIRM166)
    site = pick(rng, k, *SITES166)
    light = (236, 232, 238)
    c.rect(0, 0, 64, c.h, mix(side, (0, 0, 0), 0.3))
    c.rect(12, 16, 40, 40, accent, radius=9)
    c.text(22, 24, firm[0], 20, (255, 255, 255), "chrome", bold=True)
    c.rect(64, 0, 240, c.h, side)
    c.text(82, 20, fit(c, firm, 16, 200), 16, light, "chrome", bold=True)
    c.rect(64, 58, 240, 1, mix(side, light, 0.15))
    channel = ui(rng, k, ["综合"], ["general"])
    chans = [ui(rng, k, ["调度"], ["dispatch"]), channel, ui(rng, k, ["设备维修"], ["plant-repairs"]),
             ui(rng, k, ["工地-{s}"], ["site-{s}"]).format(s=site.lower().replace(" ", "-") if k["ui_en"] else site),
             ui(rng, k, ["安全"], ["safety"])]
    c.text(82, 76, ui(rng, k, ["频道"], ["Channels"]), 13, mix(light, side, 0.3), "chrome")
    y = 102
    for ch in chans:
        if ch == channel:
            c.rect(72, y - 5, 224, 28, accent, radius=6)
        c.text(88, y, fit(c, "# " + ch, 14, 196), 14, light, "chrome", bold=ch == channel)
        y += 32
    y += 14
    c.text(82, y, ui(rng, k, ["私信"], ["Direct messages"]), 13, mix(light, side, 0.3), "chrome")
    y += 26
    for who in [d[5], d[1]] + others166(rng, k, 2):
        c.circle(88, y + 5, 9, rng.choice([(46, 182, 125), mix(light, side, 0.5)]))
        c.text(106, y, fit(c, who, 14, 180), 14, mix(light, side, 0.15), "meta")
        y += 30
    # the channel's header
    x0, right = 304, c.w - 300
    c.rect(x0, 0, c.w - x0, 58, bg)
    c.rect(x0, 58, c.w - x0, 1, rule)
    c.text(x0 + 20, 10, "# " + channel, 17, fg, "chrome", bold=True)
    topic = ui(rng, k, ["公司日常、请假和杂事"], ["Day-to-day office stuff, leave and odds and ends"])
    c.text(x0 + 20, 34, topic, 12, grey, "chrome")
    c.text_right(c.w - 20, 20, ui(rng, k, ["成员 {n}"], ["{n} members"]).format(n=rng.randrange(14, 60)), 12, grey, "chrome")
    colon = "：" if not k["english"] else ": "
    muster = pick(rng, k, ["明早六点半堆场集合，两台车一起出发去{s}", "{s}那口井明天开钻，早上六点半堆场见"],
                  ["Yard at 6:30 tomorrow, both trucks heading to {s} together", "We start drilling at {s} tomorrow, yard at 6:30"])
    context = pick(rng, k, ["下个月起接的活多了，有几家客户问我们有没有正式一点的资料。", "上周展会上好几家都在问，我们手上的东西太旧了。"],
                   ["We've more work coming next month and a few clients have asked for something more official.",
                    "Plenty of people asked at the show last week and what we hand out is well out of date."])
    more = others166(rng, k, 2)
    lines = [("day", ui(rng, k, ["周一"], ["Monday"])),
             (more[0], "07:05", pick(rng, k, ["二号机的液压管换好了，可以出车", "柴油又涨价了，加油尽量去站里"],
                                     ["Hydraulic hose on rig 2 is replaced, she's good to go", "Diesel's up again, fill up at the depot"]),
              "meta"),
             (d[1], "07:20", pick(rng, k, ["收到", "好"], ["Cheers", "Great"]), "meta"),
             (more[1], "12:48", pick(rng, k, ["谁的安全帽落在皮卡上了，白色的", "下午两点保险公司的人来堆场看设备"],
                                     ["Someone's white hard hat is in the pickup", "The insurer is looking round the yard at 2"]),
              "meta"),
             (d[3], "13:02", pick(rng, k, ["我的，明天拿", "知道了"], ["Mine, I'll grab it tomorrow", "Noted"]), "meta"),
             ("day", ui(rng, k, ["昨天"], ["Yesterday"])),
             (d[5], "15:26", pick(rng, k, ["周五下午我请半天假，去医院复查", "明天我在红石镇那边，有事打电话"],
                                  ["I'm off Friday afternoon for a hospital check-up", "Out at the water works all day tomorrow, ring me"]),
              "meta"),
             (d[3], "16:48", pick(rng, k, ["堆场大门换了新锁，备用钥匙在办公室抽屉里", "月底前把加油票都交上来"],
                                  ["New padlock on the yard gate, spare key's in the office drawer",
                                   "Fuel receipts in by the end of the month please"]), "meta"),
             (d[1], "17:42", muster.format(s=site), "meta"),
             (d[2], "17:58", "@%s %s" % (d[4], pick(rng, k, CHATTER166, EN_CHATTER166)), "meta"),
             (d[4], "18:03", pick(rng, k, ["收到，我去看看", "行，明早我来弄"], ["On it", "Will sort it first thing"]), "meta"),
             ("day", ui(rng, k, ["今天"], ["Today"])),
             ("join", "08:10", ui(rng, k, ["{n} 加入了 #{c}"], ["{n} joined #{c}"]).format(n=d[5], c=channel), "meta"),
             (k["asker"], "09:14", context, "meta"),
             (k["asker"], "09:15", asked(rng, k, joined=True), "body"),
             (d[0], "09:31", "@%s %s" % (k["asker"], pick(rng, k, ACKS166, EN_ACKS166)), "meta"),
             (d[3], "09:40", pick(rng, k, ["+1，我们工地也用得上", "赞成"], ["+1, we'd use that on site too", "Good shout"]), "meta")]
    mx, mw = x0 + 20, right - x0 - 40

    def draw(c, lines, y):
        for item in lines:
            if item[0] == "day":
                c.rect(mx, y + 10, mw, 1, rule)
                w = c.width(item[1], 12, True) + 24
                c.rect(mx + (mw - w) / 2, y, w, 22, bg, radius=11, outline=rule)
                c.text(mx + (mw - w) / 2 + 12, y + 3, item[1], 12, fg, "time", bold=True)
                y += 36
                continue
            who, at, text, role = item
            c.text(mx, y + 2, at, 11, grey, "time")
            if who == "join":
                c.text(mx + 56, y, text, 14, grey, "meta")
                y += 30
                continue
            y = said_line(c, mx + 56, y, who, text, 14, fg, role, mw - 56, colon, k["asker"]) + 10
            if role == "body":
                xx = chip(c, mx + 56, y - 4, "✓ %d" % rng.randrange(2, 6), 11, fg, mix(bg, accent, 0.15), "chrome")
                chip(c, xx, y - 4, ui(rng, k, ["{n} 条回复"], ["{n} replies"]).format(n=rng.randrange(2, 5)), 11, accent, bg, "chrome")
                y += 30
        return y

    bottom = c.h - 96
    while draw(Canvas(c.w, 3000, 1, bg, fonts), lines, 78) > bottom and lines[0][0] != k["asker"]:
        lines.pop(0)
    end = draw(Canvas(c.w, 3000, 1, bg, fonts), lines, 78)
    draw(c, lines, 78 + max(0, bottom - end))  # the newest line sits on the composer, as the app scrolls
    c.rect(mx, c.h - 80, mw, 58, bg, radius=8, outline=mix(rule, fg, 0.2))
    c.text(mx + 14, c.h - 62, ui(rng, k, ["发送消息到 #{c}"], ["Message #{c}"]).format(c=channel), 14, grey, "chrome")
    # the channel's details
    c.rect(right, 59, 1, c.h - 59, rule)
    sx, sw = right + 20, c.w - right - 40
    c.text(sx, 78, ui(rng, k, ["频道详情"], ["About this channel"]), 15, fg, "chrome", bold=True)
    c.rect(sx, 110, sw, 74, mix(bg, accent, 0.08), radius=8)
    c.text(sx + 12, 120, ui(rng, k, ["置顶"], ["Pinned"]), 11, grey, "chrome", bold=True)
    c.text(sx + 12, 140, fit(c, ui(rng, k, ["5月钻机排期表.xlsx"], ["May rig schedule.xlsx"]), 13, sw - 24), 13, accent, "meta")
    c.text(sx + 12, 160, fit(c, ui(rng, k, ["由 {n} 置顶"], ["Pinned by {n}"]).format(n=d[1]), 11, sw - 24), 11, grey, "meta")
    c.text(sx, 206, ui(rng, k, ["成员"], ["Members"]), 13, fg, "chrome", bold=True)
    y = 234
    for who in [d[1], d[0], d[2], d[3], d[4], d[5]]:
        face(c, sx, y, 28, who)
        c.text(sx + 38, y + 5, fit(c, who, 13, sw - 40), 13, fg, "meta")
        y += 40
    return c, k["truth"]


def cx_office_mail(rng, scale, fonts):
    """The office manager's mail in a webmail tab of a browser: folders, the message list with the asker's mail
    selected among the supplier's and the insurer's, and the reading pane: From (the asker) with her address, To
    (the designer, signed in) and Cc rows, her note with the request and her signature, and under it the client's
    earlier mail quoted with its own sender; what came with it attached."""
    entry = rng.choice(MAIL166)
    k = office166(rng, ([entry[0]], [entry[1]]), rng.choice(entry[2]), no_size=0.1)
    role = pick(rng, k, [entry[3][0]], [entry[3][1]])
    quoted = pick(rng, k, [entry[4][0]], [entry[4][1]])
    c = Canvas(1320, 840, scale, (255, 255, 255), fonts)
    fg, grey, rule = (32, 33, 36), (100, 104, 110), (224, 226, 230)
    accent = rng.choice([(11, 87, 208), (0, 120, 100), (170, 60, 30)])
    d = k["decoys"]
    me, client = d[0], d[3]
    firm = pick(rng, k, *FIRM166)
    domain = DOMAINS166[firm]
    # the browser
    c.rect(0, 0, c.w, 74, (222, 225, 230))
    for i, col in enumerate([(240, 96, 90), (245, 190, 60), (90, 200, 90)]):
        c.circle(14 + i * 20, 12, 12, col)
    c.rect(80, 6, 250, 30, (255, 255, 255), radius=8)
    c.text(96, 12, fit(c, ui(rng, k, ["收件箱 - {m}"], ["Inbox - {m}"]).format(m=domain), 12, 220), 12, fg, "chrome")
    c.rect(12, 40, c.w - 24, 28, (255, 255, 255), radius=14)
    c.text(30, 45, "mail.%s/#inbox" % domain, 12, grey, "chrome")
    # the webmail's bar
    c.rect(0, 74, c.w, 56, (246, 248, 252))
    c.text(24, 90, ui(rng, k, ["企业邮箱"], ["Mail"]), 18, fg, "chrome")
    c.rect(250, 84, 560, 36, (233, 238, 246), radius=18)
    c.text(280, 92, ui(rng, k, ["搜索邮件"], ["Search mail"]), 13, grey, "chrome")
    face(c, c.w - 48, 86, 32, me)
    c.text_right(c.w - 58, 93, me, 13, fg, "meta")
    # folders
    c.rect(0, 130, 200, c.h - 130, (246, 248, 252))
    c.rect(16, 144, 120, 44, mix((255, 255, 255), accent, 0.2), radius=14)
    c.text(40, 156, ui(rng, k, ["写信"], ["Compose"]), 14, fg, "chrome")
    for i, f in enumerate(ui(rng, k, [["收件箱", "星标邮件", "已发送", "草稿箱", "客户", "供应商"]],
                             [["Inbox", "Starred", "Sent", "Drafts", "Clients", "Suppliers"]])):
        if i == 0:
            c.rect(0, 202, 190, 32, mix((255, 255, 255), accent, 0.15), radius=16)
            c.text_right(176, 210, str(rng.randrange(3, 20)), 12, fg, "chrome", bold=True)
        c.text(30, 209 + i * 36, f, 14, fg, "chrome", bold=i == 0)
    # the list
    lx, lw = 200, 330
    c.rect(lx + lw, 130, 1, c.h - 130, rule)
    subject = capital(pick(rng, k, ["{d}，麻烦设计", "{n}来信：{d}"], ["{d}: over to design", "{n}'s note - {d}"])
                      .format(d=k["deliverable"], n=client))
    rows = [(d[5], pick(rng, k, ["套管和滤水管报价", "钻杆到货通知"], ["Casing and screen quote", "Drill rods dispatched"]), False),
            (k["asker"], subject, True),
            (d[4], pick(rng, k, ["钻机保险续保提醒", "年检时间确认"], ["Rig insurance renewal", "Annual inspection date"]), False),
            (client, pick(rng, k, ["谢谢各位师傅", "关于那口井"], ["Thank you all", "About the well"]), False),
            (others166(rng, k, 1)[0], pick(rng, k, ["下个月能来打一口井吗", "打井报价咨询"], ["Could you drill for us next month?",
                                                                          "Borehole quote please"]), False)]
    stamps = ui(rng, k, [["08:05", "07:52", "昨天", "周一", "4月26日"]], [["8:05 AM", "7:52 AM", "Yesterday", "Mon", "26 Apr"]])
    y = 146
    for (who, subj, sel), when in zip(rows, stamps):
        if sel:
            c.rect(lx, y - 10, lw, 78, mix((255, 255, 255), accent, 0.1))
        c.text(lx + 18, y, fit(c, who, 13, lw - 110), 13, fg, "meta", bold=sel)
        c.text_right(lx + lw - 14, y + 1, when, 11, grey, "time")
        c.text(lx + 18, y + 22, fit(c, subj, 12, lw - 36), 12, fg, "meta")
        c.text(lx + 18, y + 42, fit(c, pick(rng, k, ["您好，附件是……", "各位好，下面……"], ["Hello, please find…", "Hi both, see below…"]), 12,
                                  lw - 36), 12, grey, "meta")
        c.rect(lx, y + 68, lw, 1, rule)
        y += 78
    # the reading pane
    x = lx + lw + 32
    w = c.w - x - 32
    c.text(x, 148, fit(c, subject, 20, w - 80), 20, fg, "meta")
    chip(c, x, 182, ui(rng, k, ["收件箱"], ["Inbox"]), 11, grey, (236, 238, 242), "chrome")
    face(c, x, 216, 40, k["asker"])
    labels = ui(rng, k, [("发件人：", "收件人：", "抄送：")], [("From:", "To:", "Cc:")])
    lab = max(c.width(lb, 12) for lb in labels) + 8
    local = rng.choice(["office", "admin", "info"])
    c.text(x + 52, 214, labels[0], 12, grey, "chrome")
    c.text(x + 52 + lab, 213, k["asker"], 14, fg, "sender", bold=True)
    c.text(x + 58 + lab + c.width(k["asker"], 14, True), 214, "<%s@%s>" % (local, domain), 12, grey, "meta")
    c.text(x + 52, 236, labels[1], 12, grey, "chrome")
    c.text(x + 52 + lab, 236, me, 12, fg, "meta")
    c.text(x + 52, 256, labels[2], 12, grey, "chrome")
    c.text(x + 52 + lab, 256, d[1], 12, fg, "meta")
    c.text_right(x + w, 214, ui(rng, k, ["4月29日 周二 07:52"], ["Tue 29 Apr, 7:52 AM"]), 12, grey, "time")
    y = 292
    called = me.split()[0] if me.split()[0] in EN_FIRST166 else me  # an English colleague by the first name
    y = lines_at(c, x, y, pick(rng, k, ["{n}，你好：", "{n}："], ["Hi {n},", "Morning {n},"]).format(n=called), 14, fg, "meta", w) + 4
    context = pick(rng, k, ["{c}（{r}）昨天来信了，原信在下面。", "转给你看看{r}{c}的邮件，详见下方。"],
                   ["{c} (the {r}) wrote yesterday, the mail is below.", "Passing on a note from {c}, our {r}; it's underneath."])
    y = lines_at(c, x, y, context.format(c=client, r=role), 14, fg, "meta", w, 1.6) + 2
    y = lines_at(c, x, y, asked(rng, k, joined=rng.random() < 0.6), 14, fg, "body", w, 1.6) + 10
    y = lines_at(c, x, y, pick(rng, k, ["辛苦！"], ["Thanks ever so much,"]), 14, fg, "meta", w) + 2
    c.text(x, y, k["asker"], 14, fg, "sender", bold=True)
    c.text(x, y + 22, ui(rng, k, ["{f} · 办公室主任"], ["Office manager · {f}"]).format(f=firm), 12, grey, "meta")
    c.text(x, y + 40, ui(rng, k, ["电话 0913-6%d %04d"], ["T 01423 %d%04d"]) % (rng.randrange(100, 999), rng.randrange(10000)), 12, grey,
           "meta")
    y += 80
    head = ui(rng, k, ["在 2025年4月28日 16:05，{c} <{m}> 写道："], ["On Mon, 28 Apr 2025 at 16:05, {c} <{m}> wrote:"])
    cmail = "".join(ch for ch in client.lower() if ch.isascii() and ch.isalpha()) or rng.choice(["liuwan.cun", "dongyuan88", "hsz.water"])
    cmail += "@" + pick(rng, k, ["163.com", "126.com"], ["btinternet.com", "outlook.com"])
    y = lines_at(c, x, y, head.format(c=client, m=cmail), 12, grey, "meta", w) + 4
    top = y
    for ln in wrap(c, quoted, 13, w - 20):
        if y + 22 > c.h - 70:
            break
        c.text(x + 14, y, ln, 13, grey, "quote")
        y += 21
    if y + 26 < c.h - 70:
        c.text(x + 14, y + 2, client, 13, grey, "quote")
        y += 26
    c.rect(x, top - 2, 3, y - top, mix((255, 255, 255), accent, 0.4))
    if y + 56 < c.h - 8:
        c.rect(x, y + 12, 240, 44, (248, 249, 251), radius=6, outline=rule)
        c.rect(x + 12, y + 22, 18, 24, (219, 68, 55), radius=3)
        c.text(x + 40, y + 16, pick(rng, k, [entry[5][0]], [entry[5][1]]), 12, fg, "meta")
        c.text(x + 40, y + 34, "%.1f MB" % rng.uniform(0.3, 3.8), 11, grey, "meta")
    return c, k["truth"]


def cx_method_doc(rng, scale, fonts):
    """A borehole's method statement in an online document, its comment column open: who prepared and checked it,
    the job's details in a table, the expected ground beside a log column, the drilling method, the handover
    section; the asker opens a thread on that section's heading asking for the design work and the designer
    answers in it; another's comment @-mentions someone, a third is resolved; the document's owner and a viewer at
    the top."""
    k = content166(rng, *novel.item(rng, DOC166))
    c = Canvas(1280, 880, scale, (243, 244, 246), fonts)
    fg, grey, rule = (32, 33, 36), (100, 104, 110), (222, 224, 228)
    accent = rng.choice([(26, 115, 232), (20, 120, 90), (160, 70, 30)])
    d = k["decoys"]
    site = pick(rng, k, *SITES166)
    no = rng.randrange(1, 4)
    c.rect(0, 0, c.w, 56, (255, 255, 255))
    c.rect(18, 12, 28, 32, accent, radius=3)
    title = pick(rng, k, ["{s} {n}号供水井施工方案"], ["Method statement: {s} borehole {n}"]).format(s=site, n=no)
    c.text(58, 9, fit(c, title, 16, 700), 16, fg, "chrome")
    c.text(58, 33, ui(rng, k, ["所有者：{n} · 今天 07:26 保存"], ["Owner: {n} · saved today 07:26"]).format(n=d[4]), 11, grey, "meta")
    share_bar(c, rng, k, accent, rule, grey, viewer=d[5])
    px, pw = 40, 780
    c.rect(px, 74, pw, 820, (255, 255, 255), outline=rule)
    x, w = px + 60, pw - 120
    c.text(x, 100, fit(c, title, 22, w), 22, fg, "meta", bold=True)
    c.text(x, 138, ui(rng, k, ["编制：{a}    审核：{b}    版本 B"], ["Prepared by {a}    Checked by {b}    Rev B"]).format(a=d[1], b=d[2]), 12,
           grey, "meta")
    y = 172
    h1 = y
    c.text(x, y, pick(rng, k, ["一、工程概况"], ["1. The job"]), 17, fg, "meta", bold=True)
    y += 34
    depth = rng.choice([60, 85, 120, 150])
    facts = pick(rng, k, [[("业主", others166(rng, k, 1)[0]), ("设计孔深", "%d 米" % depth), ("开孔直径", "%d 毫米" % rng.choice([250, 300])),
                           ("预计出水量", "%d 立方米/小时" % rng.randrange(8, 30))]],
                 [[("Client", others166(rng, k, 1)[0]), ("Planned depth", "%d m" % depth),
                   ("Drilled diameter", "%d mm" % rng.choice([250, 300])),
                   ("Expected yield", "%d m³/h" % rng.randrange(8, 30))]])
    ty = y
    for i, (label, value) in enumerate(facts):
        c.rect(x, y, w, 30, (247, 248, 250) if i % 2 == 0 else (255, 255, 255))
        c.text(x + 12, y + 7, label, 13, grey, "chrome")
        c.text(x + 190, y + 7, fit(c, value, 13, w - 200), 13, fg, "meta")
        y += 30
    c.rect(x, ty, w, y - ty, None, outline=rule)
    y += 24
    c.text(x, y, pick(rng, k, ["二、预计地层"], ["2. Expected ground"]), 17, fg, "meta", bold=True)
    y += 34
    shares = [0.06, 0.2, 0.16, 0.2, 0.16, 0.22]
    strata(c, x, y, 50, 170, shares)
    at = y
    for name, share in zip(pick(rng, k, [STRATA166[0]], [STRATA166[1]]), shares):
        c.text(x + 70, at + 170 * share / 2 - 8, name, 12, fg, "meta")
        at += 170 * share
    y = lines_at(c, x + 210, y, pick(rng, k, ["据附近两口老井的资料，二十米以下进入砂砾石层，水位埋深约九米。",
                                               "附近的老井在二十米左右见砂砾石，静水位大约在地面下九米。"],
                                  ["Two old wells nearby reached sand and gravel below about 20 m, with rest water near 9 m down.",
                                   "Records of the neighbouring wells show gravel from around 20 m and water standing near 9 m."]),
                 14, fg, "meta", w - 210, 1.7)
    y = max(y, at) + 24
    c.text(x, y, pick(rng, k, ["三、钻进工艺"], ["3. Drilling method"]), 17, fg, "meta", bold=True)
    y += 34
    y = lines_at(c, x, y, pick(rng, k, ["采用正循环回转钻进，泥浆护壁。终孔后下入钢管与滤水管，围填滤料，洗井后做抽水试验。"],
                                  ["Rotary drilling with direct mud circulation. At final depth we run in steel casing and screen, "
                                   "place the gravel pack, develop the well and then carry out the pump test."]),
                 14, fg, "meta", w, 1.7) + 18
    heading4 = pick(rng, k, ["四、安全与交付"], ["4. Safety and handover"])
    hy = y
    c.rect(x - 3, y - 3, c.width(heading4, 17, True) + 6, 30, mix((255, 255, 255), (250, 200, 40), 0.45))
    c.text(x, y, heading4, 17, fg, "meta", bold=True)
    y += 36
    y = lines_at(c, x, y, pick(rng, k, ["钻机周边设围挡和警示牌。完工后向业主交付钻孔柱状图、抽水试验记录和水质化验单。"],
                               ["The rig is fenced off and signed. On completion the client receives the borehole log, the pump "
                                "test record and the water analysis."]), 14, fg, "meta", w, 1.7) + 18
    c.text(x, y, pick(rng, k, ["五、进度安排"], ["5. Programme"]), 17, fg, "meta", bold=True)
    y += 34
    plan = pick(rng, k, [["5月6日  钻机进场（{n}机组）", "5月7日–12日  钻进、下管、填砾", "5月14日  洗井与抽水试验"]],
                [["6 May  rig on site ({n}'s crew)", "7–12 May  drilling, casing, gravel pack", "14 May  development and pump test"]])
    for ln in plan:
        if y + 24 > c.h - 10:
            break
        c.text(x, y, "· " + ln.format(n=d[1]), 14, fg, "meta")
        y += 26
    comments = [(d[2], "@%s %s" % (d[3], pick(rng, k, ["出水量这个数再确认一下？", "业主电话补上"], ["can you double-check the yield?",
                                                                                   "add the client's phone number?"])), h1, "meta", []),
                (d[3], pick(rng, k, ["地层按老井资料改好了", "孔深已和业主确认"], ["Ground updated from the old well records",
                                                                  "Depth agreed with the client"]), at - 150, "resolved", []),
                (k["asker"], asked(rng, k, joined=rng.random() < 0.6), hy, "body", [(d[0], pick(rng, k, ACKS166, EN_ACKS166))])]
    comment_cards(c, rng, k, comments, (px + pw + 24, c.w - px - pw - 44), (fg, grey, accent, rule), face, when166, y=74)
    return c, k["truth"]


def cx_job_board(rng, scale, fonts):
    """The firm's jobs board on a desktop, a column per stage from enquiry to handover, each card a site with its
    driller; one card, the asker's design request, opened in a drawer over the right of the board: label and value
    rows (requested by the asker, assigned to the designer, a watcher, the site, the size and the date due), the
    details with the request, a checklist, the activity and a comment box."""
    k = content166(rng, *novel.item(rng, BOARD166), no_size=0.1, no_deadline=0.1)
    c = Canvas(1360, 820, scale, (236, 239, 243), fonts)
    fg, grey, rule = (28, 32, 40), (106, 112, 124), (218, 222, 228)
    accent = rng.choice([(0, 101, 255), (90, 70, 200), (0, 130, 110)])
    white = (255, 255, 255)
    d = k["decoys"]
    firm = pick(rng, k, *FIRM166)
    c.rect(0, 0, c.w, 52, mix(accent, (0, 0, 0), 0.35))
    c.text(20, 15, ui(rng, k, ["{f} · 项目看板"], ["{f} · Jobs board"]).format(f=firm), 16, white, "chrome", bold=True)
    face(c, c.w - 46, 10, 32, d[5])
    c.text_right(c.w - 56, 17, d[5], 13, white, "meta")
    c.text(20, 66, ui(rng, k, ["看板   列表   日历   ·   筛选：全部机组"], ["Board   List   Calendar   ·   Filter: all rigs"]), 13, grey, "chrome")
    cols = ui(rng, k, [["询价", "勘察", "钻进中", "抽水试验", "交付"]], [["Enquiries", "Survey", "Drilling", "Pump test", "Handover"]])
    sites = rng.sample(SITES166[1] if k["english"] else SITES166[0], 6)
    crews = [d[1], d[2], d[3], d[4]] + others166(rng, k, 3)
    jobs = pick(rng, k, [["供水井 %d 米", "灌溉井 %d 米", "地源热泵孔 %d 米", "监测井 %d 米"]],
                [["Supply well, %d m", "Irrigation well, %d m", "Ground loop, %d m", "Monitoring well, %d m"]])
    cw, gap = 252, 14
    target, slot = rng.randrange(2), rng.randrange(2)
    for i, col in enumerate(cols):
        x = 20 + i * (cw + gap)
        c.rect(x, 92, cw, c.h - 108, mix((236, 239, 243), fg, 0.05), radius=8)
        c.text(x + 12, 104, "%s  %d" % (col, rng.randrange(2, 8)), 13, grey, "chrome", bold=True)
        y = 134
        for j in range(4):
            if i == target and j == slot:
                h = 96
                c.rect(x + 8, y, cw - 16, h, white, radius=6, outline=accent)
                chip(c, x + 18, y + 10, ui(rng, k, ["设计"], ["Design"]), 11, white, accent, "chrome")
                c.text(x + 18, y + 38, fit(c, capital(k["deliverable"]), 13, cw - 40), 13, fg, "meta", bold=True)
                face(c, x + cw - 44, y + 62, 22, d[0])
                c.text(x + 18, y + 66, "#%d" % rng.randrange(400, 900), 11, grey, "chrome")
            else:
                h = 88
                who = crews[(i * 4 + j) % len(crews)]
                c.rect(x + 8, y, cw - 16, h, white, radius=6)
                c.text(x + 18, y + 10, fit(c, sites[(i + j) % len(sites)], 13, cw - 40), 13, fg, "meta", bold=True)
                c.text(x + 18, y + 32, jobs[rng.randrange(len(jobs))] % rng.choice([45, 60, 80, 120, 150]), 12, grey, "meta")
                face(c, x + 18, y + 56, 22, who)
                c.text(x + 46, y + 59, fit(c, who, 12, cw - 70), 12, fg, "meta")
            y += h + 10
            if y + 100 > c.h - 20:
                break
    # the drawer
    dw = 520
    dx = c.w - dw
    hide_under(c, dx, 52, dw, c.h - 52)
    c.rect(dx - 6, 52, 6, c.h - 52, mix((236, 239, 243), (0, 0, 0), 0.08))
    c.rect(dx, 52, dw, c.h - 52, white)
    x, w = dx + 28, dw - 56
    c.text(x, 70, ui(rng, k, ["{c} · 设计需求"], ["{c} · Design request"]).format(c=cols[target]), 12, grey, "chrome")
    c.text_right(dx + dw - 22, 66, "×", 20, grey, "chrome")
    y = lines_at(c, x, 94, capital(k["deliverable"]), 20, fg, "meta", w, 1.35, bold=True) + 6
    xx = chip(c, x, y, ui(rng, k, ["设计"], ["Design"]), 11, white, accent, "chrome")
    chip(c, xx, y, ui(rng, k, ["本月"], ["This month"]), 11, fg, (232, 234, 238), "chrome")
    y += 36
    site = sites[0]
    rows = [(ui(rng, k, ["申请人"], ["Requested by"]), k["asker"], "sender"),
            (ui(rng, k, ["负责人"], ["Assignee"]), d[0], "meta"),
            (ui(rng, k, ["关注人"], ["Watching"]), d[1], "meta"),
            (ui(rng, k, ["关联工地"], ["Site"]), site, "meta"),
            (ui(rng, k, ["成品尺寸"], ["Size"]), dash(k["size_text"]), "body"),
            (ui(rng, k, ["截止日期"], ["Due"]), dash(due(k)), "body")]
    y = face_rows(c, x, y, rows, (k["asker"], d[0], d[1]), 110, w - 110, fg, grey, step=34)
    c.rect(x, y + 2, w, 1, rule)
    c.text(x, y + 16, ui(rng, k, ["描述"], ["Description"]), 13, fg, "chrome", bold=True)
    y += 42
    if rng.random() < 0.6:
        y = lines_at(c, x, y, pick(rng, k, ["上回做的那版在工地上晒得褪色了。", "公司标志上个月换了新版。"],
                                   ["The last one has faded badly out on site.", "We changed the logo last month."]),
                         14, fg, "meta", w, 1.6)
    y = lines_at(c, x, y, asked(rng, k, size=False, deadline=False), 14, fg, "body", w, 1.6) + 8
    c.text(x, y, ui(rng, k, ["检查项 1/3"], ["Checklist 1/3"]), 13, fg, "chrome", bold=True)
    y += 26
    checks = [(True, ui(rng, k, ["收齐公司标志原文件"], ["Logo files collected"])),
              (False, ui(rng, k, ["出初稿"], ["First draft"])),
              (False, ui(rng, k, ["{n} 核对数据"], ["Figures checked by {n}"]).format(n=d[2]))]
    for done, label in checks:
        c.rect(x, y + 2, 14, 14, accent if done else white, radius=3, outline=accent)
        c.text(x + 24, y, label, 13, grey if done else fg, "meta")
        y += 24
    y += 10
    c.text(x, y, ui(rng, k, ["动态"], ["Activity"]), 13, fg, "chrome", bold=True)
    y += 28
    log = [(d[2], pick(rng, k, ["评论：旧的那版我拍了照片传上来了", "评论：样品我放在办公室了"],
                       ["commented: photos of the old one are attached", "commented: samples are in the office"]),
            ui(rng, k, ["今天 08:15"], ["Today 8:15"])),
           (d[1], ui(rng, k, ["将卡片移到了「{c}」"], ["moved this card to {c}"]).format(c=cols[target]), ui(rng, k, ["今天 07:40"], ["Today 7:40"])),
           (k["asker"], ui(rng, k, ["创建了这张卡片"], ["created this card"]), ui(rng, k, ["昨天 18:12"], ["Yesterday 18:12"]))]
    for who, what, when in log:
        if y + 40 > c.h - 60:
            break
        face(c, x, y, 24, who)
        c.text(x + 34, y + 2, fit(c, "%s %s" % (who, what), 12, w - 150), 12, fg, "meta")
        c.text_right(x + w, y + 3, when, 11, grey, "time")
        y += 34
    c.rect(x, c.h - 54, w, 38, white, radius=6, outline=rule)
    c.text(x + 12, c.h - 44, ui(rng, k, ["写评论…"], ["Write a comment…"]), 13, grey, "chrome")
    return c, k["truth"]


# why the office wants each of the notices' things, said before the request
NOTICE_WHY166 = {"纪念贴纸": "今年是公司成立二十周年，十月份会在堆场办个小小的庆祝会，到时候每人发一张，每台钻机也贴上。",
                 "anniversary sticker": "We turn twenty this year and there'll be a small do at the yard in October, with one for "
                                        "everyone and one on every rig.",
                 "安全生产月": "六月是安全生产月，按要求每个工地都要挂横幅，去年的字已经看不清了。",
                 "safety month banner": "June is safety month and every site has to show a banner; last year's has faded past reading.",
                 "工服印花": "新一批工服下个月到货，这回想在背后印上公司名称和电话。",
                 "back print": "The new batch of hi-vis jackets comes next month and this time we'd like our name and number on the back."}


def cx_intranet_notice(rng, scale, fonts):
    """The firm's intranet open on a notice: the byline "Posted by" the asker with her department and the date, why
    the office wants the thing and the request, the attachment, who read it; the comments under it, the designer
    answering her, a colleague @-mentioning another, one more; the latest notices with their authors and the week's
    on-call crew down the right; the signed-in colleague at the top."""
    k = office166(rng, *novel.item(rng, NOTICE166), no_size=0.1)
    c = Canvas(1240, 880, scale, (240, 242, 245), fonts)
    fg, grey, rule = (30, 32, 38), (108, 112, 120), (222, 224, 228)
    accent = rng.choice([(196, 60, 40), (20, 90, 160), (30, 120, 80)])
    white = (255, 255, 255)
    d = k["decoys"]
    firm = pick(rng, k, *FIRM166)
    c.rect(0, 0, c.w, 60, accent)
    c.text(24, 17, ui(rng, k, ["{f} 内网"], ["{f} intranet"]).format(f=firm), 18, white, "chrome", bold=True)
    c.text(330, 21, ui(rng, k, ["首页    通知公告    规章制度    通讯录    报销"], ["Home    Notices    Policies    Directory    Expenses"]), 14,
           white, "chrome")
    face(c, c.w - 48, 14, 32, d[5])
    c.text_right(c.w - 58, 21, d[5], 13, white, "meta")
    c.text(28, 78, ui(rng, k, ["首页 › 通知公告 › 正文"], ["Home › Notices › Notice"]), 12, accent, "chrome")
    mx, mw = 28, 820
    key = k["truth"]["title_key"]
    title = pick(rng, k, ["【通知】关于制作{d}的事", "{d}征集设计"], ["Notice: a {d} for the firm", "The {d}: over to design"]) \
        .format(d=k["deliverable"])
    title = capital(title)
    lines = wrap(c, title, 22, mw - 60)
    why = NOTICE_WHY166[key]
    ask = asked(rng, k, joined=True)
    tail = pick(rng, k, ["有想法的同事也可以在下面留言。"], ["Ideas welcome in the comments below."])
    greet = pick(rng, k, ["各位同事："], ["Hello all,"])
    body = sum(len(wrap(c, t, 15, mw - 60)) for t in (greet, why, ask, tail))
    h = 24 + 34 * len(lines) + 74 + 25.5 * body + 76
    c.rect(mx, 100, mw, h, white, radius=8, outline=rule)
    y = 124
    for ln in lines:
        c.text(mx + 30, y, ln, 22, fg, "meta", bold=True)
        y += 34
    y += 6
    face(c, mx + 30, y, 30, k["asker"])
    dept = ui(rng, k, ["综合办公室", "安全部"], ["Office", "Health & safety"])
    byline = ui(rng, k, ["由 {n} 发布"], ["Posted by {n}"]).format(n=k["asker"])
    named(c, mx + 70, y + 6, byline, k["asker"], 13, fg, "meta", bold=True)
    c.text(mx + 84 + c.width(byline, 13, True), y + 7, "· %s · %s" % (dept, ui(rng, k, ["2025-04-29 08:46"], ["29 Apr 2025, 08:46"])), 12,
           grey, "time")
    y += 50
    c.rect(mx + 30, y, mw - 60, 1, rule)
    y += 18
    y = lines_at(c, mx + 30, y, greet, 15, fg, "meta", mw - 60, 1.7)
    y = lines_at(c, mx + 30, y, why, 15, fg, "meta", mw - 60, 1.7)
    y = lines_at(c, mx + 30, y, ask, 15, fg, "body", mw - 60, 1.7)
    y = lines_at(c, mx + 30, y, tail, 15, fg, "meta", mw - 60, 1.7) + 12
    c.rect(mx + 30, y, 250, 40, (248, 249, 251), radius=6, outline=rule)
    c.rect(mx + 42, y + 9, 16, 22, (90, 150, 220), radius=3)
    c.text(mx + 68, y + 11, ui(rng, k, ["公司标志_高清.png"], ["logo_hires.png"]), 12, fg, "meta")
    c.text_right(mx + mw - 30, y + 12, ui(rng, k, ["阅读 {n}"], ["Read by {n}"]).format(n=rng.randrange(20, 90)), 12, grey, "meta")
    y = 100 + h + 20
    c.text(mx, y, ui(rng, k, ["评论（3）"], ["Comments (3)"]), 15, fg, "chrome", bold=True)
    y += 34
    comments = [(d[0], ui(rng, k, ["回复 {n}"], ["Replying to {n}"]).format(n=k["asker"]), pick(rng, k, ACKS166, EN_ACKS166)),
                (d[1], None, "@%s %s" % (d[2], pick(rng, k, ["你那件旧工服尺码是多大？", "周五的安全培训你去吗？"],
                                                   ["what size was your old jacket?", "are you going to Friday's safety briefing?"]))),
                (d[3], None, pick(rng, k, ["+1，期待", "颜色最好醒目一点，工地上远远就能看见"],
                                  ["+1, looking forward to it", "Make it bright so it shows across a site"]))]
    stamps = ui(rng, k, [["08:58", "09:20", "10:02"]], [["08:58", "09:20", "10:02"]])
    for (who, to, text), when in zip(comments, stamps):
        tl = wrap(c, text, 14, mw - 80)
        ch = 36 + (20 if to else 0) + 22 * len(tl) + 10
        if y + ch > c.h - 10:
            break
        c.rect(mx, y, mw, ch, white, radius=8, outline=rule)
        face(c, mx + 16, y + 14, 32, who)
        c.text(mx + 60, y + 12, who, 13, fg, "meta", bold=True)
        c.text_right(mx + mw - 16, y + 13, when, 11, grey, "time")
        yy = y + 34
        if to:
            c.text(mx + 60, yy, to, 12, accent, "quote")
            yy += 20
        for ln in tl:
            c.text(mx + 60, yy, ln, 14, fg, "meta")
            yy += 22
        y += ch + 10
    if y + 80 < c.h - 10:
        c.rect(mx, y + 6, mw, 70, white, radius=8, outline=rule)
        face(c, mx + 16, y + 24, 32, d[5])
        c.text(mx + 60, y + 30, ui(rng, k, ["以 {n} 的身份发表评论…"], ["Comment as {n}…"]).format(n=d[5]), 13, grey, "meta")
        c.rect(mx + mw - 96, y + 24, 76, 32, accent, radius=6)
        c.text(mx + mw - 80, y + 31, ui(rng, k, ["发表"], ["Post"]), 13, white, "chrome")
    # the side column
    sx = mx + mw + 24
    sw = c.w - sx - 28
    c.rect(sx, 100, sw, 300, white, radius=8, outline=rule)
    c.text(sx + 18, 116, ui(rng, k, ["最新公告"], ["Latest notices"]), 15, fg, "chrome", bold=True)
    latest = [(pick(rng, k, ["五一放假安排"], ["May bank holiday rota"]), d[4]),
              (pick(rng, k, ["钻机年检时间表"], ["Rig inspections schedule"]), d[1]),
              (pick(rng, k, ["新员工入职：欢迎两位钻工"], ["Welcome to two new drillers"]), d[4]),
              (pick(rng, k, ["报销流程调整"], ["Changes to expenses"]), others166(rng, k, 1)[0])]
    y = 150
    for t, who in latest:
        c.text(sx + 18, y, fit(c, t, 13, sw - 36), 13, accent, "meta")
        c.text(sx + 18, y + 20, fit(c, who, 11, sw - 36), 11, grey, "meta")
        y += 60
    c.rect(sx, 420, sw, 200, white, radius=8, outline=rule)
    c.text(sx + 18, 436, ui(rng, k, ["本周值班"], ["On call this week"]), 15, fg, "chrome", bold=True)
    y = 470
    for who, rig_no in zip([d[2], d[3]] + others166(rng, k, 1), (2, 3, 5)):
        face(c, sx + 18, y, 26, who)
        c.text(sx + 54, y + 4, fit(c, who, 13, sw - 140), 13, fg, "meta")
        c.text_right(sx + sw - 18, y + 5, ui(rng, k, ["{r}号机"], ["Rig {r}"]).format(r=rig_no), 12, grey, "meta")
        y += 44
    return c, k["truth"]


def cx_report_photo(rng, scale, fonts):
    """The day's drilling report on a clipboard, photographed on the truck's tailgate: the printed form filled in by
    pen (the site, the hole, the rig, the driller and who logged it, the ground met from one depth to the next), and
    in its remarks a note to the designer with the request, signed by the asker under it; the supervisor's
    signature at the foot; a core box's end and a pen beside it."""
    k = content166(rng, *novel.item(rng, PHOTO166), no_size=0.15)
    steel = rng.choice([(120, 124, 128), (96, 100, 92), (136, 120, 100)])
    c = Canvas(1000, 1080, scale, steel, fonts)
    d = k["decoys"]
    for _ in range(160):  # mud and scuffs on the tailgate
        x, y = rng.uniform(0, 1000), rng.uniform(0, 1080)
        c.circle(x, y, rng.uniform(3, 14), mix(steel, (90, 70, 50), rng.uniform(0.2, 0.6)))
    for j in range(0, 1080, 90):  # the tailgate's ribs
        c.rect(0, j, 1000, 6, mix(steel, (0, 0, 0), 0.2))
    ink = (34, 34, 40)
    pen = rng.choice([(24, 44, 130), (30, 30, 36)])
    firm = pick(rng, k, *FIRM166)
    # the board and its clip
    bx, by, bw, bh = 60, 40, 700, 1010
    c.rect(bx + 8, by + 10, bw, bh, mix(steel, (0, 0, 0), 0.45), radius=12)
    c.rect(bx, by, bw, bh, (150, 108, 66), radius=12)
    px, py, pw, ph = bx + 24, by + 60, bw - 48, bh - 84
    c.rect(px, py, pw, ph, (248, 247, 240))
    c.rect(bx + bw / 2 - 90, by + 16, 180, 60, (176, 180, 186), radius=8)
    c.rect(bx + bw / 2 - 60, by + 28, 120, 14, (120, 124, 130), radius=7)
    # the form
    x, w = px + 28, pw - 56
    head = ui(rng, k, ["{f} · 钻探日报"], ["{f} · DAILY DRILLING REPORT"]).format(f=firm)
    c.text(x, py + 40, head, 19, ink, "meta", bold=True)
    c.text_right(x + w, py + 44, ui(rng, k, ["编号 DR-%04d"], ["No. DR-%04d"]) % rng.randrange(1000, 9999), 12, ink, "meta")
    site = pick(rng, k, *SITES166)
    fields = [(ui(rng, k, ["工地"], ["Site"]), site), (ui(rng, k, ["孔号"], ["Hole"]), "BH-%d" % rng.randrange(1, 4)),
              (ui(rng, k, ["日期"], ["Date"]), "5/%d" % rng.randrange(2, 9)), (ui(rng, k, ["钻机"], ["Rig"]), str(rng.randrange(2, 7))),
              (ui(rng, k, ["机长"], ["Driller"]), d[1]), (ui(rng, k, ["记录"], ["Logged by"]), d[2])]
    y = py + 82
    for i, (label, value) in enumerate(fields):
        fx = x + (i % 2) * (w / 2)
        fy = y + (i // 2) * 40
        c.text(fx, fy + 8, label + ui(rng, k, ["："], [":"]), 13, ink, "chrome")
        c.rect(fx + 70, fy + 30, w / 2 - 90, 1, ink)
        pen_text(c, HAND166, fx + 78, fy + 2, fit(c, value, 18, w / 2 - 100), 18, pen, "meta")
    y += 132
    cols = [(0, ui(rng, k, ["自(米)"], ["From m"])), (70, ui(rng, k, ["至(米)"], ["To m"])),
            (140, ui(rng, k, ["地层描述"], ["Strata"])), (420, ui(rng, k, ["备注"], ["Notes"]))]
    c.rect(x, y, w, 32, mix((248, 247, 240), ink, 0.08), outline=ink)
    for cx_, label in cols:
        c.text(x + cx_ + 8, y + 8, label, 13, ink, "chrome", bold=True)
    y += 32
    depths = [0, 1.2, 6.5, 14.0, 21.5, 28.0]
    names = pick(rng, k, [STRATA166[0]], [STRATA166[1]])
    notes = pick(rng, k, [["", "", "有少量渗水", "", "返浆变黄"]], [["", "", "some water", "", "returns going yellow"]])
    for i in range(5):
        c.rect(x, y, w, 38, None, outline=ink)
        for cx_, _ in cols[1:]:
            c.rect(x + cx_, y, 1, 38, ink)
        pen_text(c, HAND166, x + 10, y + 8, "%.1f" % depths[i], 17, pen, "meta")
        pen_text(c, HAND166, x + 80, y + 8, "%.1f" % depths[i + 1], 17, pen, "meta")
        pen_text(c, HAND166, x + 150, y + 8, names[i], 17, pen, "meta")
        if notes[i]:
            pen_text(c, HAND166, x + 430, y + 8, notes[i], 15, pen, "meta")
        y += 38
    y += 14
    xx = x
    for label, value, unit in ((ui(rng, k, ["今日进尺："], ["Drilled today:"]), "28.0", ui(rng, k, ["米"], ["m"])),
                               (ui(rng, k, ["泥浆用量："], ["Mud used:"]), str(rng.randrange(3, 9)), ui(rng, k, ["袋"], ["bags"]))):
        c.text(xx, y, label, 13, ink, "chrome")
        xx += c.width(label, 13) + 8
        c.rect(xx, y + 18, 70, 1, ink)
        pen_text(c, HAND166, xx + 10, y - 6, value, 18, pen, "meta")
        c.text(xx + 76, y, unit, 13, ink, "chrome")
        xx += 76 + c.width(unit, 13) + 40
    y += 40
    # the remarks, where the note to the designer went
    c.text(x, y, ui(rng, k, ["其他说明："], ["Remarks:"]), 13, ink, "chrome", bold=True)
    top = y + 24
    rows = 9
    for j in range(rows):
        c.rect(x, top + 36 + j * 36, w, 1, (170, 170, 176))
    yy = top + 8
    pen_text(c, HAND166, x + 4, yy, pick(rng, k, ["给 {n}（设计）："], ["For {n} (design):"]).format(n=d[0]), 19, pen, "meta")
    yy += 36
    for ln in in_pen(c, HAND166, wrap, asked(rng, k, joined=True), 20, w - 20):
        pen_text(c, HAND166, x + 4, yy, ln, 20, pen, "body")
        yy += 36
    pen_text(c, HAND166, x + 4, yy, pick(rng, k, ["谢了！"], ["Ta!"]), 19, pen, "meta")
    sign = pick(rng, k, ["—— "], ["— "]) + k["asker"]
    pen_text(c, HAND166, x + w - 10 - in_pen(c, HAND166, lambda c: c.width(sign, 20)), yy + 36, sign, 20, pen, "sender")
    y = top + 36 * rows + 26
    c.text(x, y, ui(rng, k, ["监理签字："], ["Supervisor:"]), 13, ink, "chrome")
    pen_text(c, HAND166, x + 110, y - 6, d[3], 19, pen, "meta")
    c.text(x + w / 2, y, ui(rng, k, ["业主代表："], ["Client's rep:"]), 13, ink, "chrome")
    pen_text(c, HAND166, x + w / 2 + 110, y - 6, d[4], 19, pen, "meta")
    # the core box's end and a pen
    cx_, cy = 790, 120
    c.rect(cx_ + 6, cy + 8, 190, 520, mix(steel, (0, 0, 0), 0.45))
    c.rect(cx_, cy, 190, 520, (188, 150, 100))
    for i in range(4):  # a channel per run of core, top of the hole at the top left
        c.rect(cx_ + 10 + i * 45, cy + 10, 38, 500, (112, 84, 56))
        at = cy + 14
        while at < cy + 490:
            piece = min(rng.uniform(30, 110), cy + 506 - at)
            soil = SOILS[min(5, int(i * 1.5 + (at - cy) / 360))][0]
            c.rect(cx_ + 14 + i * 45, at, 30, piece - 3, soil, radius=5)
            c.rect(cx_ + 20 + i * 45, at + 2, 5, piece - 7, mix(soil, (255, 255, 255), 0.25), radius=2)
            at += piece
    line(c, [(800, 760), (960, 900)], (20, 60, 160), 10)
    line(c, [(960, 900), (974, 912)], (200, 200, 204), 6)
    photographed(c, rng)
    return c, k["truth"]


def cx_map_toast(rng, scale, fonts):
    """The firm's borehole map on a desktop: the holes listed down the left with their depth, state and driller,
    the map with a pin per hole, its scale and zoom; two pop-ups in the lower right, a colleague's edit to a hole
    and, newest at the foot, the asker's "shared a layer with you" with her note holding the request and its
    buttons; the signed-in designer at the top."""
    k = office166(rng, *novel.item(rng, MAP166))
    c = Canvas(1360, 820, scale, (246, 247, 249), fonts)
    fg, grey, rule = (30, 34, 40), (104, 110, 120), (220, 224, 230)
    accent = rng.choice([(0, 120, 200), (200, 90, 20), (30, 140, 90)])
    white = (255, 255, 255)
    d = k["decoys"]
    me = d[0]
    firm = pick(rng, k, *FIRM166)
    c.rect(0, 0, c.w, 50, (32, 38, 48))
    c.rect(16, 12, 26, 26, accent, radius=13)
    c.text(52, 14, ui(rng, k, ["井图"], ["Wellmap"]), 16, white, "chrome", bold=True)
    c.text(150, 16, fit(c, ui(rng, k, ["{f} · 2025 年度钻孔"], ["{f} · 2025 holes"]).format(f=firm), 14, 460), 14, (200, 206, 216), "chrome")
    face(c, c.w - 44, 10, 30, me)
    c.text_right(c.w - 54, 16, me, 13, white, "meta")
    # the holes
    lw = 320
    c.rect(0, 50, lw, c.h - 50, white)
    c.rect(lw, 50, 1, c.h - 50, rule)
    c.rect(16, 64, lw - 32, 34, (241, 243, 246), radius=6)
    c.text(30, 72, ui(rng, k, ["搜索钻孔、工地"], ["Search holes, sites"]), 13, grey, "chrome")
    c.text(16, 114, ui(rng, k, ["钻孔（{n}）"], ["Holes ({n})"]).format(n=rng.randrange(18, 60)), 13, fg, "chrome", bold=True)
    sites = rng.sample(SITES166[1] if k["english"] else SITES166[0], 6)
    states = ui(rng, k, [[("已成井", (40, 150, 90)), ("钻进中", (230, 150, 20)), ("待开钻", (120, 126, 136))]],
                [[("Completed", (40, 150, 90)), ("Drilling", (230, 150, 20)), ("Planned", (120, 126, 136))]])
    drillers = [d[1], d[2], d[3], d[4]] + others166(rng, k, 2)
    holes = []
    y = 142
    for i, site in enumerate(sites):
        state, colour = rng.choice(states)
        name = "BH-%02d" % (i + 3)
        holes.append((name, colour))
        c.circle(18, y + 4, 10, colour)
        c.text(36, y, "%s  %s" % (name, fit(c, site, 13, 160)), 13, fg, "meta", bold=True)
        c.text_right(lw - 16, y + 1, "%d m" % rng.choice([45, 60, 85, 120, 150]), 12, grey, "meta")
        c.text(36, y + 22, "%s · %s" % (state, drillers[i]), 12, grey, "meta")
        c.rect(16, y + 48, lw - 32, 1, rule)
        y += 60
    # the map
    mx, my = lw + 1, 50
    terrain(c, rng, mx, my, c.w - mx, c.h - my, (232, 236, 222), (140, 186, 228), lane=9)
    spots = [(mx + (0.1 + i % 3 * 0.28 + rng.uniform(0, 0.12)) * (c.w - mx), my + (0.18 + i // 3 * 0.32 + rng.uniform(0, 0.1)) * (c.h - my))
             for i in range(6)]  # a hole in each part of the map, so their pins and names stand apart
    rng.shuffle(spots)
    for (sx, sy), site in zip(spots[:3], sites):  # the farms and villages the holes are at
        for _ in range(5):
            c.rect(sx + rng.uniform(-60, 40), sy + rng.uniform(8, 50), rng.uniform(10, 22), rng.uniform(8, 16), (208, 204, 196))
        c.text(sx - 50, sy + 62, site, 12, (96, 100, 90), "meta")
    for (name, colour), (sx, sy) in zip(holes, spots):
        map_pin(c, sx, sy, colour, 20)
        c.rect(sx + 10, sy - 40, c.width(name, 12, True) + 12, 20, white, radius=4)
        c.text(sx + 16, sy - 38, name, 12, fg, "meta", bold=True)
    c.rect(mx + 16, 66, sum(30 + c.width(state, 12) for state, _ in states) - 2, 32, white, radius=6, outline=rule)
    xx = mx + 28
    for state, colour in states:
        c.circle(xx, 76, 10, colour)
        c.text(xx + 16, 73, state, 12, fg, "chrome")
        xx += 30 + c.width(state, 12)
    c.rect(c.w - 58, 70, 38, 76, white, radius=6, outline=rule)
    c.rect(c.w - 47, 87, 16, 2, fg)
    c.rect(c.w - 40, 80, 2, 16, fg)
    c.rect(c.w - 47, 125, 16, 2, fg)
    c.rect(mx + 20, c.h - 40, 100, 4, fg)
    c.text(mx + 20, c.h - 32, "500 m", 11, fg, "chrome")
    # the pop-ups, the newest at the foot
    tw = 400
    tx = c.w - tw - 24
    layer = pick(rng, k, ["{d}-井位", "{d} 底图"], ["{D} - holes", "{D} base map"]).format(d=k["deliverable"], D=capital(k["deliverable"]))
    note = wrap(c, asked(rng, k, joined=True), 13, tw - 92)
    share_h = 92 + 20 * len(note) + 44
    edit_h = 74
    ty = c.h - 24 - share_h - 12 - edit_h
    for h, kind in ((edit_h, "edit"), (share_h, "share")):
        hide_under(c, tx, ty, tw + 4, h + 6)
        c.rect(tx + 3, ty + 5, tw, h, (180, 184, 190), radius=10)
        c.rect(tx, ty, tw, h, white, radius=10)
        c.rect(tx + 16, ty + 16, 28, 28, accent if kind == "share" else (120, 126, 136), radius=6)
        c.text_right(tx + tw - 16, ty + 14, ui(rng, k, ["刚刚"], ["now"]) if kind == "share" else ui(rng, k, ["5分钟前"], ["5m ago"]),
                     11, grey, "time")
        c.text_right(tx + tw - 16, ty + 34, "×", 14, grey, "chrome")
        x = tx + 56
        if kind == "edit":
            c.text(x, ty + 16, fit(c, ui(rng, k, ["{n} 更新了 {h}"], ["{n} updated {h}"]).format(n=d[2], h=holes[1][0]), 13, tw - 130), 13, fg,
                   "meta", bold=True)
            c.text(x, ty + 40, fit(c, ui(rng, k, ["终孔深度改为 {m} 米"], ["Final depth now {m} m"]).format(m=rng.choice([62, 88, 124])), 12,
                                   tw - 80), 12, grey, "meta")
        else:
            verb = ui(rng, k, ["{n} 共享给你一个图层"], ["{n} shared a layer with you"]).format(n=k["asker"])
            named(c, x, ty + 16, fit(c, verb, 14, tw - 110), k["asker"], 14, fg, "meta", bold=True)
            c.rect(x, ty + 44, 16, 14, (120, 170, 120), radius=2)
            c.text(x + 24, ty + 42, fit(c, layer, 12, tw - 100), 12, grey, "meta")
            yy = ty + 72
            c.rect(x, yy - 4, 3, 20 * len(note) + 6, mix(white, accent, 0.5))
            for ln in note:
                c.text(x + 12, yy, ln, 13, fg, "body")
                yy += 20
            bx = x
            for i, b in enumerate(ui(rng, k, [["打开图层", "稍后"]], [["Open layer", "Later"]])):
                bw = c.width(b, 13) + 30
                c.rect(bx, ty + h - 44, bw, 30, accent if i == 0 else white, radius=6, outline=None if i == 0 else rule)
                c.text(bx + 15, ty + h - 38, b, 13, white if i == 0 else fg, "chrome")
                bx += bw + 10
        ty += h + 12
    return c, k["truth"]


LOOKS166 = {name[3:]: f for name, f in globals().items() if name.startswith("cx_")}


if __name__ == "__main__":
    novel.main_of(LOOKS166, "novel166.")
