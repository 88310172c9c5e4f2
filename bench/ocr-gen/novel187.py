#!/usr/bin/python3 -B
"""A hundred-and-eighty-seventh group of screens, all from mapmakers and land surveyors (a
survey firm's field crew in a group chat on a phone with a control station's location and a
photo of the instrument set up on site in it, the office manager's mail in a desktop client's
three panes with a client's mail forwarded under her own, a mapping program on a desktop with the
drawing office's chat window open over the map and its table in "name: text" lines, the survey
jobs board with a design request's card opened in a drawer of label and value rows, a level book
photographed open on a van's tailgate with the request handwritten on its remarks page and signed,
a desktop calendar's invitation to a briefing with its organiser and guests beside the day, a
mapmakers' community thread with its byline, votes and nested comments, a form's new-response mail
read on a phone with the answers in rows), with names, deliverables, asks, sizes, deadlines, labels
and chatter of their own.

For evaluation only: these looks and this vocabulary are never trained or
tuned on, so the score on them is a check of how far the engine reads screens
it was not fitted to. Keep this file out of every training command; score
the set once.

  /usr/bin/python3 -B novel187.py --out DIR [--seed novel187] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel187.<look>", held out), so score.py reads the set
unchanged.
"""

import math
import random

import gen
import novel
from draw import Canvas
from novel import asked, capital, chip, dash, due, face, lines_at, mix, pick, wrap
from novel5 import fit, ui
from novel16 import chat_end, chat_feed, face_rows, in_pen, named, pen_text, photographed
from novel118 import spoken
from novel130 import hide_under
from novel160 import line, poly
from novel166 import map_pin, terrain

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

COMMON187 = "覃向韦丁万付任余"
RARE187 = "晁缑"
GIVEN187 = ["图南", "经纬", "舆安", "界平", "测远", "岭图", "纬宁", "望峦", "量川", "绘澄", "图岚", "舆晨", "坤图"]
EN_FIRST187 = ["Miranda", "Helena", "Jessica", "Beatrice", "Emilia", "Edgar", "Claudio", "Cornelis", "Wietske"]
EN_LAST187 = ["Saxton", "Ogilby", "Morden", "Gunter", "Lambton", "Mudge", "Colby", "Jefferys", "Chainey", "Mearns"]
PINYIN187 = ["Xiang Jingwei", "Wei Tunan", "Ding Wangluan", "Wan Liangchuan", "Fu Tulan", "Ren Weining"]

ASKS187 = ["想劳烦设计给我们排个{d}", "{d}能不能请设计出一版", "测绘队这边想要个{d}", "麻烦设计的同事做个{d}"]
EN_ASKS187 = ["Could design turn our survey into a {d}?", "Could someone in design chart us a {d}?",
              "We're after a {d} when design has a gap in the queue", "Could design give us a {d} in the house style?"]
# boards on site and by paths are measured large, plates, passes and labels small, atlases and reports as pages,
# posts in pixels, a van's livery by the side panel, a print on a jacket or a shirt by the print
LARGE187 = ([("宽2.7米 高1.9米", "2.7m×1.9m"), ("2440×1220毫米", "2440mm×1220mm"), ("240×160厘米", "240cm×160cm"), ("B1 竖版", "B1")],
            [("2.7 m wide by 1.9 m high", "2.7m×1.9m"), ("2440 x 1220 mm, a whole board", "2440mm×1220mm"), ("240 x 160 cm", "240cm×160cm"),
             ("B1, portrait", "B1")])
SMALL187 = ([("160×110毫米 铝板", "160mm×110mm"), ("96×64毫米", "96mm×64mm"), ("A7 卡片", "A7"), ("45×30mm", "45mm×30mm")],
            [("160 x 110 mm on aluminium", "160mm×110mm"), ("96 by 64 mm", "96mm×64mm"), ("45 x 30 mm", "45mm×30mm")])
PAGE187 = ([("A3 横版 胶装", "A3"), ("250×350毫米", "250mm×350mm"), ("B4 锁线装", "B4")],
           [("A3 landscape, perfect-bound", "A3"), ("250 x 350 mm", "250mm×350mm"), ("B4, sewn", "B4")])
SCREEN187 = ([("1080*1424 竖图", "1080×1424"), ("1500*780 横图", "1500×780"), ("1179*2340", "1179×2340")],
             [("1080 x 1424 px", "1080×1424"), ("1500 by 780 for the website", "1500×780"), ("1179 by 2340, full screen", "1179×2340")])
VAN187 = ([("车侧 4.4米×0.85米", "4.4m×0.85m"), ("3600×800毫米", "3600mm×800mm")],
          [("4.4 m by 0.85 m down each side", "4.4m×0.85m"), ("3600 x 800 mm", "3600mm×800mm")])
WEAR187 = ([("30×18厘米", "30cm×18cm"), ("28×22cm", "28cm×22cm")], [("30 x 18 cm across the back", "30cm×18cm"), ("28 by 22 cm", "28cm×22cm")])
# what each look's asker is most likely to want, each with the sizes it is measured in
CHAT187 = [(("测量车车门徽标", "车门徽标"), ("survey van door crest", "van door crest"), [VAN187]),
           (("外业冲锋衣背标", "冲锋衣背标"), ("field jacket crest", "jacket crest"), [WEAR187]),
           (("控制点保护标志牌", "保护标志牌"), ("control point plate", "control point plate"), [SMALL187])]
# the forwarded mail's sender, what they are to the firm, what they wrote and where they write from
MAIL187 = [(("测绘成果图集封面", "图集封面"), ("survey atlas cover", "atlas cover"), [PAGE187], ("区档案馆", "county records office"),
            ("您好，贵司去年完成的全区地形图我们准备装订成册存档，封面希望统一成正式一点的样式，写明测区名称和年份。",
             "Hello, we would like to bind last year's survey sheets of the district for the archive. Could the cover be a "
             "little more formal, with the area and the year on it?"), ("qu-danganguan.cn", "countyrecords.org.uk")),
           (("勘界公示牌", "勘界公示"), ("boundary notice board", "boundary notice"), [LARGE187], ("镇政府", "parish council"),
            ("界址点复核已经做完，按程序要在村口公示三十天。公示牌请写清楚界线走向和异议联系人。",
             "The boundary has been walked again and the markers checked. The notice has to stand on the village green for "
             "thirty days, showing the line and who to contact with objections."), ("zhenzf.gov.cn", "kestleparish.org.uk")),
           (("地形测量报告封面", "测量报告封面"), ("topographic survey report cover", "survey report cover"), [PAGE187], ("开发商", "developer"),
            ("测量数据已收到，谢谢。报告要放进规划申请材料里，封面请加上我们的项目名称和你们的资质编号。",
             "Thanks, the survey data has come through. The report is going into our planning application, so the cover "
             "needs our project name and your registration number."), ("chengtou-zhiye.cn", "brantwoodhomes.co.uk"))]
GIS187 = [(("航测服务宣传长图", "航测服务"), ("aerial mapping services graphic", "aerial mapping"), [SCREEN187]),
          (("挂图图廓与图名框", "图名框"), ("wall map border and cartouche", "cartouche"), [LARGE187]),
          (("公众号测绘科普头图", "科普头图"), ("how-we-map blog header", "how-we-map header"), [SCREEN187])]
BOARD187 = [(("外业人员工地通行证", "工地通行证"), ("surveyors' site entry pass", "entry pass"), [SMALL187]),
            (("工地测量须知展板", "测量须知"), ("survey station safety board", "station safety board"), [LARGE187]),
            (("成果交付文件夹", "交付文件夹"), ("client deliverables folder", "deliverables folder"), [PAGE187])]
BOOK187 = [(("徒步线路全景图牌", "线路全景图"), ("footpath route board", "route board"), [LARGE187]),
           (("界桩编号贴", "界桩编号"), ("set of boundary marker number labels", "marker labels"), [SMALL187]),
           (("旧图复刻展导览册", "旧图复刻"), ("old estate maps exhibition guide", "estate maps exhibition"), [PAGE187])]
INVITE187 = [(("街区手绘地图折页", "手绘地图折页"), ("illustrated street map leaflet", "street map leaflet"), [PAGE187, SMALL187]),
             (("地图博览会展台门头", "展台门头"), ("map fair stand pelmet", "stand pelmet"), [LARGE187]),
             (("测绘院建院六十年画册", "六十年画册"), ("survey office sixtieth-year book", "sixtieth-year book"), [PAGE187])]
FORUM187 = [(("定向地图图例卡", "图例卡"), ("orienteering map legend card", "legend card"), [SMALL187]),
            (("社区制图沙龙海报", "制图沙龙"), ("community mapping evening poster", "mapping evening"), [LARGE187, SCREEN187]),
            (("制图马拉松纪念衫图案", "纪念衫"), ("mapathon shirt print", "mapathon shirt"), [WEAR187])]
FORM187 = [(("无人机机臂贴", "机臂贴"), ("set of drone arm stickers", "drone arm stickers"), [SMALL187]),
           (("测量仪器箱标签", "仪器箱标签"), ("set of instrument case labels", "case labels"), [SMALL187]),
           (("测区成果对比展板", "成果对比"), ("survey results display board", "results display board"), [LARGE187])]

SIZE_FORMS187 = ["幅面做到{s}", "成图按{s}", "按{s}成图"]
EN_SIZE_FORMS187 = ["plotting out at {s}", "ruled up at {s}", "finished size {s}"]
DEADLINES187 = [("外业开工前", "外业开工"), ("6月3日上午九点前", "6月3日上午九点"), ("竣工验收会前", "竣工验收会"), ("界址公示前", "界址公示"),
                ("地图博览会开幕前", "地图博览会开幕"), ("下周二放线前", "下周二放线")]
EN_DEADLINES187 = [("before the field season starts", "field season starts"), ("by 9am on the 3rd", "9am on the 3rd"),
                   ("ahead of the boundary hearing", "boundary hearing"), ("before the planning notice goes up", "planning notice goes up"),
                   ("by the map fair's opening", "map fair's opening")]
DEADLINE_FORMS187 = ["{t}请出好稿", "{t}得摆上桌", "最好{t}能看到"]
EN_DEADLINE_FORMS187 = ["ready to hand {t}", "all tied up {t}", "{t}, if the kit behaves"]
CHATTER187 = ["全站仪电池又没充", "三脚架的脚螺旋松了", "RTK基站今天信号不稳", "测区那条土路下雨走不了", "棱镜杆落在车上了"]
EN_CHATTER187 = ["Total station batteries weren't charged again", "A tripod leg clamp has worked loose",
                 "The base station kept losing fix this morning", "Farm track to site is a mud bath after the rain",
                 "Prism pole's still in the back of the van"]
ACKS187 = ["好，先把测区范围线发我", "收到，后天先给两个方案", "行，我拿去年的图廓改", "没问题，上面的地名谁来核？"]
EN_ACKS187 = ["Sure, send me the site boundary first", "Two options by the day after tomorrow", "I'll adapt last year's sheet border",
              "No problem, who's checking the names on it?"]


person187 = novel.person_of(EN_FIRST187, EN_LAST187, PINYIN187, ["Xiang", "Ding", "Ren"], RARE187, COMMON187, GIVEN187,
                            rare_share=0.02)


WORDS187 = dict(person=person187, asks=(ASKS187, EN_ASKS187), deadlines=(DEADLINES187, EN_DEADLINES187),
                size_forms=(SIZE_FORMS187, EN_SIZE_FORMS187), deadline_forms=(DEADLINE_FORMS187, EN_DEADLINE_FORMS187),
                mend=novel.as_written)


content187 = novel.content_of(WORDS187, EN_FIRST187, EN_LAST187)


def when187(rng, k):
    return ui(rng, k, ["刚刚", "12分钟前", "06:48", "昨天 19:55"], ["just now", "12 min ago", "6:48 AM", "Yesterday 7:55 PM"])


def others187(rng, k, n):
    """n more people of the screen (chainmen, clients, club members) who are neither the asker nor a decoy."""
    return novel.others(rng, k, n, person187)


HAND187 = ("/usr/share/fonts/opentype/noto/NotoSerifCJK-SemiBold.ttc", 2, "/usr/share/fonts/opentype/noto/NotoSerifCJK-SemiBold.ttc", 2)
FIRM187 = (["方舆勘测事务所", "北辰测绘", "溪山地理信息"], ["Cairnfield Mapping", "Tarnside Survey & Cartography", "Gunnerside Land Surveys"])
FIRM_MAIL187 = {"方舆勘测事务所": "fangyu-kance.cn", "北辰测绘": "beichen-survey.cn", "溪山地理信息": "xishan-gis.cn",
                "Cairnfield Mapping": "cairnfieldmapping.co.uk", "Tarnside Survey & Cartography": "tarnside.co.uk",
                "Gunnerside Land Surveys": "gunnersidesurveys.co.uk"}
SITES187 = (["滨江花园二期", "青石村土地整理", "北区地籍调查", "云溪水库库区", "老城排水改造", "东山林场"],
            ["Hollins Farm", "Kestle Mill", "Brackenthwaite estate", "Low Moor reservoir", "Mill Lane housing", "Stonecroft quarry"])
CLIENTS187 = (["城投置业", "青石村委会", "市自然资源局", "云溪水务"], ["Brantwood Homes", "Kestle Parish Council", "Low Moor Water",
                                                               "Stonecroft Aggregates"])
PURPLE = (190, 40, 150)  # an orienteering course is overprinted in purple


# ---------------------------------------------------------------- what the trade's pictures are drawn with

def total_station(c, x, y, h, body=(238, 196, 40)):
    """A total station set up on its tripod, the feet h below y: the three legs from the head, the instrument's
    body with its screen and the telescope on top."""
    head = y + h * 0.42
    legs = (120, 92, 58)
    line(c, [(x, head), (x - h * 0.3, y + h)], legs, 3)
    line(c, [(x, head), (x + h * 0.3, y + h)], legs, 3)
    line(c, [(x, head), (x + h * 0.05, y + h)], mix(legs, (0, 0, 0), 0.25), 3)
    c.rect(x - h * 0.13, head - 4, h * 0.26, 7, (60, 62, 66), radius=2)
    c.rect(x - h * 0.1, y + h * 0.13, h * 0.2, h * 0.26, body, radius=3)
    c.rect(x - h * 0.065, y + h * 0.19, h * 0.13, h * 0.09, (40, 46, 54))
    c.rect(x - h * 0.045, y + h * 0.02, h * 0.09, h * 0.13, (70, 74, 80), radius=2)


def station_mark(c, x, y, d, colour):
    """A survey control station as maps mark it: a triangle with a dot at its centre."""
    poly(c, [(x, y - d * 0.6), (x - d * 0.55, y + d * 0.35), (x + d * 0.55, y + d * 0.35)], None, outline=colour)
    c.circle(x - d * 0.1, y - d * 0.05, d * 0.2, colour)


def parcels(c, rng, x, y, w, h, cols, rows, ink):
    """Cadastral parcels over a map: a bent grid of boundary lines with a mark at each corner point; returns each
    parcel's centre, row by row."""
    pts = [[(x + w * i / cols + (rng.uniform(-0.16, 0.16) * w / cols if 0 < i < cols else 0),
             y + h * j / rows + (rng.uniform(-0.16, 0.16) * h / rows if 0 < j < rows else 0)) for i in range(cols + 1)]
           for j in range(rows + 1)]
    for j in range(rows + 1):
        line(c, pts[j], ink, 1.6)
    for i in range(cols + 1):
        line(c, [pts[j][i] for j in range(rows + 1)], ink, 1.6)
    for row in pts[1:-1]:
        for px, py in row[1:-1]:
            c.rect(px - 2.5, py - 2.5, 5, 5, ink)
    return [(sum(p[0] for p in quad) / 4, sum(p[1] for p in quad) / 4)
            for j in range(rows) for i in range(cols) for quad in [(pts[j][i], pts[j][i + 1], pts[j + 1][i], pts[j + 1][i + 1])]]


def course(c, rng, x, y, w, h, n=5):
    """An orienteering course overprinted on a map: the start's triangle, numbered control circles joined by legs,
    the finish's double circle."""
    turns = sorted(rng.uniform(0.3, 5.9) for _ in range(n))  # a loop out from the start and back to the finish
    pts = [(x + w * (0.5 + 0.42 * math.cos(a) * rng.uniform(0.6, 1)), y + h * (0.5 + 0.42 * math.sin(a) * rng.uniform(0.6, 1)))
           for a in [0] + turns + [6.2]]
    line(c, pts, PURPLE, 1.6)
    sx, sy = pts[0]
    poly(c, [(sx, sy - 11), (sx - 10, sy + 7), (sx + 10, sy + 7)], None, outline=PURPLE)
    for i, (px, py) in enumerate(pts[1:-1]):
        c.draw.ellipse([c.px(px - 10), c.px(py - 10), c.px(px + 10), c.px(py + 10)], outline=PURPLE, width=max(1, c.px(1.6)))
        c.draw.text((c.px(px + 11), c.px(py - 20)), str(i + 1), fill=PURPLE, font=c.font(11))
    fx, fy = pts[-1]
    for r in (8, 12):
        c.draw.ellipse([c.px(fx - r), c.px(fy - r), c.px(fx + r), c.px(fy + r)], outline=PURPLE, width=max(1, c.px(1.4)))


def north_arrow(c, x, y, h, ink):
    poly(c, [(x, y), (x - h * 0.28, y + h), (x, y + h * 0.75)], ink)
    poly(c, [(x, y), (x + h * 0.28, y + h), (x, y + h * 0.75)], None, outline=ink)
    c.text(x - 4, y - 16, "N", 11, ink, "chrome", bold=True)


# ---------------------------------------------------------------- looks

def cx_crew_chat(rng, scale, fonts):
    """A survey firm's field crew in a group chat on a phone: the party chief @-mentioning a chainman, another
    sharing a control station's location, chatter, then the asker (her name over her bubbles), a photo of the
    instrument set up on site now and then, and the request; a surveyor answers quoting her; the phone's owner
    writes on the right, unnamed. The oldest messages scroll away when the request would not fit."""
    k = content187(rng, *novel.item(rng, CHAT187), no_size=0.06)  # the crew say how big when they ask in the chat
    _, th = gen.theme(rng)
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey = th["text"], th["grey"]
    d = k["decoys"]
    firm = pick(rng, k, *FIRM187)
    gen.status_bar(c, th, rng)
    title = ui(rng, k, ["{f}·外业二组(%d)"], ["{f} field crew (%d)"]).format(f=firm) % rng.randrange(8, 26)
    gen.title_bar(c, th, rng, 28, fit(c, title, 17, 270), "chrome")
    pieces = asked(rng, k, joined=rng.random() < 0.5).split("\n")
    station = pick(rng, k, ["控制点 KZ-%02d", "图根点 TG-%02d"], ["Control station CS%02d", "Traverse station T%02d"]) % rng.randrange(1, 40)
    where = pick(rng, k, ["30.%04d°N, 120.%04d°E", "29.%04d°N, 119.%04d°E"], ["54.%04d°N, 3.%04d°W", "50.%04d°N, 4.%04d°W"]) \
        % (rng.randrange(10000), rng.randrange(10000))
    site = pick(rng, k, *SITES187)
    drawn = rng.random()  # the map and the photo are drawn alike on the measuring pass and on the screen
    items = [("time", ui(rng, k, ["周一 06:12"], ["Mon 6:12 AM"]), "time"),
             (d[1], "@%s %s" % (d[2], pick(rng, k, ["明早六点半仓库装车，对中杆别忘了", "今天你跟我去放线，带上钢尺"],
                                            ["loading the van at 6:30 tomorrow, don't forget the spare prism",
                                             "you're with me setting out today, bring the steel tape"])), "meta"),
             (d[4], "pin", "meta"),
             (d[2], pick(rng, k, CHATTER187, EN_CHATTER187), "meta"),
             ("time", when187(rng, k), "time")]
    if rng.random() < 0.6:
        items.append((k["asker"], "photo", "meta"))
    items.append((k["asker"], pick(rng, k, ["上次的是打印店随便套的模板，太寒碜了", "甲方那边已经提过好几回了"],
                                   ["Last one came off a print shop template and it showed", "The client has mentioned it more than once"]),
                  "meta"))
    items += [(k["asker"], p, "body") for p in pieces]
    items.append((d[3], ui(rng, k, ["「{n}：{q}」\n"], ["\"{n}: {q}\"\n"]).format(n=k["asker"], q=fit(c, pieces[0], 11, 150))
                  + pick(rng, k, ACKS187, EN_ACKS187), "quote"))
    items.append(("me", pick(rng, k, ["我来做，周四给大家看", "好，今晚先出个样"], ["Mine, you'll see it Thursday", "I'll rough one out tonight"]),
                  "meta"))

    def pin_card(c, name, text, role, y):
        w = 250
        c.rect(56, y, w, 176, th["other"], radius=8)
        land, water = (232, 236, 214), (120, 170, 220)
        bends = terrain(c, random.Random(drawn), 56, y, w, 104, land, water, lane=4)
        bx, by = bends[0]
        map_pin(c, bx, by, (220, 60, 50), d=16)
        c.rect(56, y + 104, w, 1, mix(th["other"], fg, 0.1))
        c.text(68, y + 114, fit(c, station, 13, w - 24), 13, fg, "meta", bold=True)
        c.text(68, y + 134, where, 11, grey, "meta")
        c.text(68, y + 152, fit(c, site, 11, w - 24), 11, grey, "meta")
        return y + 188

    def photo(c, name, text, role, y):
        r = random.Random(drawn)
        sky, grass = (196, 216, 234), r.choice([(120, 160, 80), (98, 140, 70), (140, 170, 96)])
        c.rect(56, y, 200, 150, sky, radius=6)
        c.rect(56, y + 92, 200, 58, grass)
        for _ in range(5):  # a hedge along the far field
            c.circle(56 + r.uniform(0, 180), y + 80, r.uniform(14, 22), mix(grass, (0, 0, 0), 0.3))
        total_station(c, 156, y + 22, 118)
        return y + 162

    def feed(c, items, y):
        return chat_feed(c, items, y, th, d[0], k["asker"], special={"pin": pin_card, "photo": photo})

    chat_end(c, rng, k, th, feed, items)
    return c, k["truth"]


def cx_office_mail(rng, scale, fonts):
    """The survey firm's office manager's mail in a desktop client's three panes: folders, the message list (a
    supplier's and colleagues' mail round the selected one), and the reading pane with From (the asker) and her
    address, To the designer signed in, Cc two colleagues; her note with the request and her signature, and under it
    a client's mail forwarded with its own From, Date, Subject and To lines; the plan that came with it."""
    entry = rng.choice(MAIL187)
    k = content187(rng, ([entry[0]], [entry[1]]), rng.choice(entry[2]), no_size=0.1)
    role = pick(rng, k, [entry[3][0]], [entry[3][1]])
    quoted = pick(rng, k, [entry[4][0]], [entry[4][1]])
    c = Canvas(1320, 780, scale, (255, 255, 255), fonts)
    fg, grey, rule = (30, 32, 38), (110, 114, 122), (224, 226, 230)
    white = (255, 255, 255)
    accent = rng.choice([(0, 96, 170), (120, 80, 30), (30, 110, 90)])
    d = k["decoys"]
    me, client = d[0], d[3]
    firm = pick(rng, k, *FIRM187)
    address = "%s@%s" % (rng.choice(["office", "admin", "info"]), FIRM_MAIL187[firm])
    c.rect(0, 0, c.w, 48, mix(accent, (0, 0, 0), 0.25))
    c.text(20, 13, ui(rng, k, ["邮件"], ["Mail"]), 16, white, "chrome", bold=True)
    c.rect(260, 9, 420, 30, mix(accent, white, 0.2), radius=4)
    c.text(274, 15, ui(rng, k, ["搜索邮件"], ["Search mail"]), 12, (232, 236, 242), "chrome")
    face(c, c.w - 44, 8, 32, me)
    c.text_right(c.w - 54, 15, me, 13, white, "meta")
    # the folders
    c.rect(0, 48, 190, c.h - 48, (246, 247, 249))
    c.rect(16, 62, 158, 34, accent, radius=17)
    c.text(40, 69, ui(rng, k, ["写邮件"], ["New mail"]), 13, white, "chrome")
    for i, f in enumerate(ui(rng, k, [["收件箱  %d", "已发送", "草稿", "项目", "客户", "归档"]],
                             [["Inbox  %d", "Sent", "Drafts", "Jobs", "Clients", "Archive"]])):
        if i == 0:
            c.rect(0, 112, 190, 34, mix(white, accent, 0.15))
        c.text(28, 120 + i * 38, f.replace("%d", str(rng.randrange(4, 40))), 13, fg, "chrome", bold=i == 0)
    # the message list
    lx, lw = 190, 350
    c.rect(lx, 48, 1, c.h - 48, rule)
    c.rect(lx + lw, 48, 1, c.h - 48, rule)
    theirs = pick(rng, k, ["关于{d}", "{d}的事"], ["The {d}", "About the {d}"]).format(d=k["deliverable"])
    subject = ui(rng, k, ["转发：{s}"], ["Fwd: {s}"]).format(s=capital(theirs))
    rows = [(d[4], pick(rng, k, ["全站仪年检提醒", "棱镜和脚架的报价"], ["Total station calibration due", "Quote: prisms and tripods"]), False),
            (k["asker"], subject, True),
            (d[5], pick(rng, k, ["RTK 网络账号续费", "北区外业照片"], ["RTK network subscription", "Field photos from the north block"]), False),
            (others187(rng, k, 1)[0], pick(rng, k, ["本周工时表", "车辆保养安排"], ["Timesheets this week", "Van servicing dates"]), False),
            (d[1], pick(rng, k, ["坐标系转换参数", "周五外业调整"], ["Grid transformation settings", "Friday's fieldwork moved"]), False),
            (d[4], pick(rng, k, ["航拍申请已批复", "无人机保险续保"], ["Flight permission granted", "Drone insurance renewal"]), False),
            (others187(rng, k, 1)[0], pick(rng, k, ["土方量复核结果", "控制点成果表"], ["Cut and fill check", "Control station list"]), False),
            (d[2], pick(rng, k, ["下月培训通知", "办公室钥匙"], ["Training next month", "Office keys"]), False)]
    stamps = ui(rng, k, [["09:40", "09:12", "08:31", "昨天", "周一", "4月28日", "4月25日", "4月24日"]],
                [["09:40", "09:12", "08:31", "Yesterday", "Mon", "28 Apr", "25 Apr", "24 Apr"]])
    y = 62
    for i, (who, subj, sel) in enumerate(rows):
        if y + 76 > c.h:
            break
        if sel:
            c.rect(lx + 1, y - 8, lw - 1, 84, mix(white, accent, 0.12))
            c.rect(lx + 1, y - 8, 4, 84, accent)
        c.text(lx + 18, y, fit(c, who, 13, lw - 110), 13, fg, "meta", bold=sel)
        c.text_right(lx + lw - 14, y + 1, stamps[i], 11, grey, "time")
        c.text(lx + 18, y + 22, fit(c, subj, 12, lw - 36), 12, fg, "meta")
        c.text(lx + 18, y + 42, fit(c, pick(rng, k, ["你好，详见下面……", "附件请查收……"], ["Hi, see below…", "Attached, as promised…"]), 12,
                                    lw - 36), 12, grey, "meta")
        c.rect(lx + 1, y + 76, lw - 1, 1, rule)
        y += 84
    # the reading pane
    x = lx + lw + 30
    w = c.w - x - 30
    c.text(x, 66, fit(c, subject, 19, w), 19, fg, "meta", bold=True)
    face(c, x, 106, 40, k["asker"])
    labels = ui(rng, k, [("发件人：", "收件人：", "抄送：")], [("From:", "To:", "Cc:")])
    lab = max(c.width(label, 12) for label in labels) + 8
    c.text(x + 52, 104, labels[0], 12, grey, "chrome")
    c.text(x + 52 + lab, 103, k["asker"], 14, fg, "sender", bold=True)
    c.text(x + 58 + lab + c.width(k["asker"], 14, True), 104, "<%s>" % address, 12, grey, "meta")
    c.text(x + 52, 126, labels[1], 12, grey, "chrome")
    c.text(x + 52 + lab, 126, me, 12, fg, "meta")
    c.text(x + 52, 146, labels[2], 12, grey, "chrome")
    c.text(x + 52 + lab, 146, ("%s; %s" if k["ui_en"] else "%s；%s") % (d[1], d[2]), 12, fg, "meta")
    c.text_right(x + w, 104, ui(rng, k, ["5月6日 周二 09:12"], ["Tue 6 May, 09:12"]), 12, grey, "time")
    c.rect(x, 174, w, 1, rule)
    y = 192
    y = lines_at(c, x, y, pick(rng, k, ["{n}，你好：", "{n}："], ["Hi {n},", "Morning {n},"]).format(n=me), 14, fg, "meta", w) + 4
    context = pick(rng, k, ["转一封{r}{c}的来信，你先看一下。", "下面是{r}（{c}）发来的邮件。"],
                   ["Passing on a note from {c} at the {r}, see below.", "{c} ({r}) wrote to us yesterday; the mail is underneath."])
    y = lines_at(c, x, y, context.format(c=client, r=role), 14, fg, "meta", w, 1.6) + 2
    y = lines_at(c, x, y, asked(rng, k, joined=rng.random() < 0.6), 14, fg, "body", w, 1.6) + 10
    y = lines_at(c, x, y, pick(rng, k, ["谢谢！"], ["Many thanks,"]), 14, fg, "meta", w) + 2
    c.text(x, y, k["asker"], 14, fg, "sender", bold=True)
    c.text(x, y + 22, ui(rng, k, ["{f} · 综合办公室"], ["Office manager · {f}"]).format(f=firm), 12, grey, "meta")
    c.text(x, y + 40, ui(rng, k, ["电话 0571-8%d %04d"], ["T 017687 %d%03d"]) % (rng.randrange(100, 999), rng.randrange(1000)), 12, grey,
           "meta")
    y += 80
    c.text(x, y, ui(rng, k, ["---------- 转发的邮件 ----------"], ["---------- Forwarded message ---------"]), 12, grey, "meta")
    y += 24
    local = "".join(ch for ch in client.lower() if ch.isascii() and ch.isalpha()) or rng.choice(["office", "enquiries", "clerk"])
    domain = pick(rng, k, [entry[5][0]], [entry[5][1]])
    head = ui(rng, k, [["发件人：{c} <{m}>", "日期：2025年5月5日 周一 16:48", "主题：{s}", "收件人：{n} <{a}>"]],
              [["From: {c} <{m}>", "Date: Mon, 5 May 2025 at 16:48", "Subject: {s}", "To: {n} <{a}>"]])
    for h in head:
        y = lines_at(c, x, y, h.format(c=client, m="%s@%s" % (local, domain), s=capital(theirs), n=k["asker"], a=address), 12, grey,
                     "quote", w) - 2
    y += 10
    top = y
    y = lines_at(c, x + 14, y, quoted, 13, grey, "quote", w - 20, 1.6)
    c.text(x + 14, y + 4, client, 13, grey, "quote")
    y += 28
    c.rect(x, top - 2, 3, y - top, mix(white, accent, 0.4))
    if y + 64 < c.h - 10:
        c.rect(x, y + 16, 240, 44, (248, 248, 250), radius=6, outline=rule)
        c.rect(x + 12, y + 26, 18, 24, (219, 68, 55), radius=3)
        c.text(x + 40, y + 20, ui(rng, k, ["测区范围图.pdf"], ["site-boundary-plan.pdf"]), 12, fg, "meta")
        c.text(x + 40, y + 38, "%.1f MB" % rng.uniform(0.8, 9.5), 11, grey, "meta")
    return c, k["truth"]


def cx_gis_chat(rng, scale, fonts):
    """A mapping program on a desktop, a parcel plan open: the layers down the left, the map with its parcels, control
    stations, north arrow and scale bar, the parcels' table under it (each row with who surveyed and who checked
    it); the drawing office's chat window open over the lower right in its compact view, each line "name: text"
    after its time: chatter, a colleague @-mentioning another, the asker explaining and then asking for the design
    work, the designer answering. The earliest lines scroll away when the request would not fit."""
    k = content187(rng, *novel.item(rng, GIS187))
    c = Canvas(1360, 820, scale, (236, 238, 241), fonts)
    fg, grey, rule = (30, 32, 38), (106, 110, 118), (214, 217, 222)
    white = (255, 255, 255)
    accent = rng.choice([(40, 110, 200), (30, 130, 100), (170, 90, 30)])
    d = k["decoys"]
    site = pick(rng, k, *SITES187)
    c.rect(0, 0, c.w, 30, (248, 248, 250))
    c.text(14, 7, ui(rng, k, ["文件   编辑   视图   图层   要素   分析   帮助"], ["File   Edit   View   Layer   Features   Analysis   Help"]), 13,
           fg, "chrome")
    face(c, c.w - 34, 4, 22, d[4])
    c.text_right(c.w - 42, 7, d[4], 12, fg, "meta")
    c.rect(0, 30, c.w, 40, (244, 245, 247))
    c.rect(0, 70, c.w, 1, rule)
    for i in range(9):
        c.rect(14 + i * 30, 40, 20, 20, mix(accent, white, 0.15 if i == 3 else 0.55), radius=4)
    project = ui(rng, k, ["{s} · 宗地图 v4"], ["{s} · parcel plan v4"]).format(s=site)
    c.rect(300, 36, c.width(project, 13) + 30, 34, white)
    c.text(314, 44, project, 13, fg, "chrome")
    # the layers
    c.rect(0, 71, 220, c.h - 71, (248, 249, 250))
    c.rect(220, 71, 1, c.h - 71, rule)
    c.text(14, 84, ui(rng, k, ["图层"], ["Layers"]), 13, fg, "chrome", bold=True)
    layers = ui(rng, k, [["宗地", "界址点", "控制点", "等高线 1米", "水系", "道路", "2024 正射影像"]],
                [["Parcels", "Boundary points", "Control stations", "Contours 1 m", "Water", "Roads", "Orthophoto 2024"]])
    for i, layer in enumerate(layers):
        c.rect(14, 118 + i * 30, 12, 12, accent if i < 6 else white, radius=2, outline=accent)
        c.text(34, 114 + i * 30, layer, 13, fg, "chrome", bold=i == 0)
    # the map
    mx, my, mw, mh = 221, 71, c.w - 221, 440
    terrain(c, rng, mx, my, mw, mh, (240, 238, 224), (110, 160, 215), lane=7)
    red = (200, 50, 50)
    centres = parcels(c, rng, mx + 60, my + 40, mw - 160, mh - 90, 5, 3, red)
    prefix = rng.choice(["J", "ZD", "P"])
    first = rng.randrange(100, 700)
    for i, (px, py) in enumerate(centres):
        pid = "%s-%03d" % (prefix, first + i)
        c.text(px - c.width(pid, 11) / 2, py - 8, pid, 11, red, "meta")
    for _ in range(3):
        sx, sy = mx + rng.uniform(80, mw - 480), my + rng.uniform(60, mh - 60)
        station_mark(c, sx, sy, 14, (30, 30, 34))
        c.text(sx + 10, sy - 4, "KZ%02d" % rng.randrange(1, 30), 10, (30, 30, 34), "meta")
    north_arrow(c, mx + 30, my + 30, 34, (40, 40, 44))
    c.rect(mx + 20, my + mh - 26, 160, 6, white, outline=(40, 40, 44))
    c.rect(mx + 20, my + mh - 26, 40, 6, (40, 40, 44))
    c.rect(mx + 100, my + mh - 26, 40, 6, (40, 40, 44))
    c.text(mx + 20, my + mh - 18, "0        50        100 m", 10, (40, 40, 44), "chrome")
    # the parcels' table
    ty = my + mh + 1
    c.rect(mx, ty, mw, c.h - ty - 24, white)
    c.rect(mx, ty, mw, 1, rule)
    c.text(mx + 14, ty + 8, ui(rng, k, ["宗地 — 共 {n} 个要素，已选 1 个"], ["Parcels — {n} features, 1 selected"]).format(n=len(centres)), 12,
           fg, "chrome", bold=True)
    heads = ui(rng, k, [["宗地号", "地类", "面积(㎡)", "测量", "检查", "状态"]], [["Parcel", "Land use", "Area (m²)", "Surveyed by", "Checked by",
                                                                               "Status"]])
    xs = [mx + 14, mx + 124, mx + 254, mx + 364, mx + 544, mx + 724]
    for xx, h in zip(xs, heads):
        c.text(xx, ty + 34, h, 12, grey, "chrome", bold=True)
    c.rect(mx, ty + 54, mw, 1, rule)
    uses = ui(rng, k, [["住宅", "耕地", "林地", "道路", "水域"]], [["Housing", "Arable", "Woodland", "Track", "Water"]])
    states = ui(rng, k, [["已核", "待核", "有异议"]], [["Checked", "To check", "Disputed"]])
    crew = [d[1], d[2], d[5]] + others187(rng, k, 2)
    chosen = rng.randrange(4)
    for r in range(5):
        yy = ty + 62 + r * 26
        if yy > c.h - 46:
            break
        if r == chosen:
            c.rect(mx, yy - 4, mw, 26, mix(white, accent, 0.14))
        row = ["%s-%03d" % (prefix, first + r), rng.choice(uses), "{:,}".format(rng.randrange(180, 9000)), crew[r], crew[(r + 2) % 5],
               rng.choice(states)]
        for xx, v in zip(xs, row):
            c.text(xx, yy, v, 12, fg, "meta")
    c.rect(0, c.h - 24, c.w, 24, (244, 245, 247))
    c.rect(0, c.h - 24, c.w, 1, rule)
    c.text(14, c.h - 19, ui(rng, k, ["坐标 {x}, {y}    比例尺 1:2000    旋转 0.0°"], ["Coordinate {x}, {y}    Scale 1:2000    Rotation 0.0°"])
           .format(x="%d.%02d" % (rng.randrange(300000, 600000), rng.randrange(100)), y="%d.%02d" % (rng.randrange(3000000, 3500000),
                                                                                                  rng.randrange(100))), 11, grey, "chrome")
    # the chat window
    cw, ch = 430, 560
    cx, cy = c.w - cw - 16, c.h - ch - 34
    hide_under(c, cx, cy, cw + 4, ch + 6)
    c.rect(cx + 3, cy + 5, cw, ch, (180, 184, 190), radius=10)
    c.rect(cx, cy, cw, ch, white, radius=10)
    c.rect(cx, cy, cw, 48, mix(accent, (0, 0, 0), 0.1), radius=10)
    c.rect(cx, cy + 38, cw, 10, mix(accent, (0, 0, 0), 0.1))
    c.text(cx + 16, cy + 13, ui(rng, k, ["# 制图组"], ["# drawing-office"]), 15, white, "chrome", bold=True)
    c.text_right(cx + cw - 16, cy + 12, "—   ×", 15, white, "chrome")
    colon = "：" if not k["english"] else ": "
    before = [(d[4], "08:30", pick(rng, k, ["早，今天北区谁去？", "早，绘图仪又卡纸了"],
                                   ["Morning all, who's out at the north block today?", "Morning, the plotter has jammed again"]), "meta"),
              (d[1], "08:34", pick(rng, k, ["我和{n}去，十点出发", "我去，{n}留在办公室算面积"],
                                   ["{n} and I, leaving at ten", "Me; {n} is staying in to work out the areas"]).format(n=d[2]), "meta"),
              (others187(rng, k, 1)[0], "08:41", pick(rng, k, ["新一版正射影像传到服务器了", "下午两点开周会"],
                                                      ["New orthophoto tiles are on the server", "Weekly meeting at two this afternoon"]), "meta"),
              (d[5], "08:52", pick(rng, k, CHATTER187, EN_CHATTER187), "meta"),
              (d[1], "09:03", "@%s %s" % (d[2], pick(rng, k, ["北区那几块地的面积表我改过了，你再核一遍", "KZ07 的坐标抄错了一位"],
                                                     ["I've redone the area table for the north block, can you check it",
                                                      "one digit of KZ07's coordinates was copied wrong"])), "meta"),
              (d[2], "09:05", pick(rng, k, ["好，下午看", "收到，我改"], ["Will do this afternoon", "Got it, fixing now"]), "meta")]
    context = pick(rng, k, ["{s}的图这周就交了，顺便有件事。", "外业这边催了好几次，我在这说一下。"],
                   ["The {s} plan goes out this week, and one more thing.", "The field crew keep asking, so here goes."]).format(s=site)
    core = [(k["asker"], "09:14", context, "meta"),
            (k["asker"], "09:15", asked(rng, k, joined=True), "body"),
            (d[0], "09:21", pick(rng, k, ACKS187, EN_ACKS187), "meta")]
    top, bottom = cy + 64, cy + ch - 62

    def show(c, turns, y):
        for who, at, text, role in turns:
            c.text(cx + 14, y + 2, at, 11, grey, "time")
            y = spoken(c, cx + 58, y, who + colon, text, 13, fg, "sender" if who == k["asker"] else "meta", role, cw - 72, 1.55) + 10
        return y

    while show(Canvas(c.w, 3000, 1, white, fonts), before + core, top) > bottom and before:
        before.pop(0)
    show(c, before + core, max(top, bottom - (show(Canvas(c.w, 3000, 1, white, fonts), before + core, 0) - 10)))
    c.rect(cx + 12, cy + ch - 48, cw - 24, 36, (246, 247, 249), radius=8, outline=rule)
    c.text(cx + 24, cy + ch - 39, ui(rng, k, ["发消息到 # 制图组"], ["Message #drawing-office"]), 12, grey, "chrome")
    return c, k["truth"]


def cx_job_board(rng, scale, fonts):
    """The survey jobs board, its columns of job cards (each with its site and its assignee), with a design
    request's card opened in a drawer over the right: label and value rows (requested by the asker, assigned to the
    designer, the field lead, the client, the size and the date needed), the description, a checklist, a colleague's
    comment @-mentioning another and who moved the card; the signed-in member at the top."""
    k = content187(rng, *novel.item(rng, BOARD187), no_size=0.1, no_deadline=0.1)
    c = Canvas(1360, 840, scale, (240, 242, 245), fonts)
    fg, grey, rule = (30, 34, 42), (110, 116, 128), (220, 223, 228)
    white = (255, 255, 255)
    accent = rng.choice([(0, 121, 191), (90, 70, 180), (20, 130, 100)])
    d = k["decoys"]
    firm = pick(rng, k, *FIRM187)
    c.rect(0, 0, c.w, 56, mix(accent, (0, 0, 0), 0.3))
    c.text(20, 16, ui(rng, k, ["{f} · 测绘项目看板"], ["{f} · Survey jobs"]).format(f=firm), 17, white, "chrome", bold=True)
    c.text(520, 19, ui(rng, k, ["全部   我的   本周   筛选"], ["All   Mine   This week   Filter"]), 13, (226, 232, 240), "chrome")
    face(c, c.w - 46, 12, 32, d[5])
    c.text_right(c.w - 56, 19, d[5], 13, white, "meta")
    cols = ui(rng, k, [["待排期", "外业中", "内业处理", "待交付"]], [["To schedule", "In the field", "Processing", "To deliver"]])
    kinds = ui(rng, k, [["地形测量", "放线", "地籍调查", "竣工测量", "航测"]], [["Topo survey", "Setting out", "Boundary survey", "As-built survey",
                                                                           "Aerial survey"]])
    sites = list(pick(rng, k, [SITES187[0]], [SITES187[1]]))
    rng.shuffle(sites)
    crew = [d[1], d[2], d[3], d[4]] + others187(rng, k, 4)
    no = rng.randrange(2100, 2900)
    mine = rng.randrange(3)  # the request waits in the first column
    cw = 250
    n = 0
    for i, col in enumerate(cols):
        x = 20 + i * (cw + 14)
        c.rect(x, 72, cw, c.h - 88, (228, 231, 236), radius=8)
        c.text(x + 14, 84, "%s  %d" % (col, rng.randrange(3, 11)), 13, fg, "chrome", bold=True)
        y = 114
        for j in range(5):
            if y + 96 > c.h - 24:
                break
            if i == 0 and j == mine:
                c.rect(x + 8, y, cw - 16, 96, white, radius=6, outline=accent)
                c.rect(x + 8, y, cw - 16, 6, accent, radius=3)
                c.text(x + 20, y + 14, "J-%04d" % no, 11, grey, "chrome")
                c.text(x + 20, y + 32, fit(c, capital(k["deliverable"]), 13, cw - 40), 13, fg, "meta", bold=True)
                chip(c, x + 20, y + 58, ui(rng, k, ["设计"], ["Design"]), 10, white, accent, "chrome")
                face(c, x + cw - 46, y + 58, 24, d[0])
            else:
                who = crew[n % len(crew)]
                c.rect(x + 8, y, cw - 16, 96, white, radius=6, outline=rule)
                c.text(x + 20, y + 12, "J-%04d" % (no - 7 - n * 3), 11, grey, "chrome")
                c.text(x + 20, y + 30, fit(c, "%s · %s" % (sites[n % len(sites)], kinds[(n + i) % len(kinds)]), 13, cw - 40), 13, fg, "meta")
                face(c, x + 20, y + 60, 22, who)
                c.text(x + 50, y + 62, fit(c, who, 12, cw - 80), 12, grey, "meta")
                n += 1
            y += 108
    # the drawer
    dw = 540
    dx = c.w - dw
    hide_under(c, dx - 8, 56, dw + 8, c.h - 56)
    c.rect(dx - 8, 56, 8, c.h - 56, (200, 204, 210))
    c.rect(dx, 56, dw, c.h - 56, white)
    x, w = dx + 28, dw - 56
    c.text(x, 74, ui(rng, k, ["J-{n} · 设计需求"], ["J-{n} · Design request"]).format(n=no), 12, grey, "chrome")
    c.text_right(dx + dw - 24, 70, "×", 20, grey, "chrome")
    y = lines_at(c, x, 98, capital(k["deliverable"]), 20, fg, "meta", w - 20, 1.35, bold=True) + 6
    xx = chip(c, x, y, cols[0], 11, fg, (232, 234, 238), "chrome")
    chip(c, xx, y, ui(rng, k, ["设计"], ["Design"]), 11, white, accent, "chrome")
    y += 38
    client = pick(rng, k, *CLIENTS187)
    rows = [(ui(rng, k, ["申请人"], ["Requested by"]), k["asker"], "sender"),
            (ui(rng, k, ["负责人"], ["Assignee"]), d[0], "meta"),
            (ui(rng, k, ["外业负责人"], ["Field lead"]), d[1], "meta"),
            (ui(rng, k, ["委托方"], ["Client"]), client, "meta"),
            (ui(rng, k, ["成品尺寸"], ["Size"]), dash(k["size_text"]), "body"),
            (ui(rng, k, ["需要日期"], ["Needed by"]), dash(due(k)), "body")]
    y = face_rows(c, x, y, rows, (k["asker"], d[0], d[1]), 120, w - 130, fg, grey, step=36)
    c.rect(x, y + 2, w, 1, rule)
    y += 16
    c.text(x, y, ui(rng, k, ["描述"], ["Description"]), 13, fg, "chrome", bold=True)
    text = asked(rng, k, size=False, deadline=False)
    if rng.random() < 0.5:
        text = pick(rng, k, ["{c}那边点名要的，项目部门口也得用。\n", "外业的人跑工地天天被问，早该做了。\n"],
                    ["{c} asked for it by name, and we'll need it on site too.\n",
                     "The crew get asked about it on every site, it's overdue.\n"]).format(c=client) + text
    lines = wrap(c, text, 14, w - 28)
    c.rect(x, y + 26, w, 24 + 23 * len(lines), (248, 249, 251), radius=6, outline=rule)
    lines_at(c, x + 14, y + 38, text, 14, fg, "body", w - 28, 1.6)
    y += 26 + 24 + 23 * len(lines) + 18
    c.text(x, y, ui(rng, k, ["清单 1/3"], ["Checklist 1/3"]), 13, fg, "chrome", bold=True)
    for j, item in enumerate(ui(rng, k, [["拿到委托方标志原图", "定稿前给外业看一眼", "交印刷厂"]],
                                [["Get the client's logo files", "Show the crew before sign-off", "Send to the printer"]])):
        c.rect(x, y + 28 + j * 24, 14, 14, accent if j == 0 else white, radius=3, outline=accent)
        c.text(x + 24, y + 26 + j * 24, item, 13, grey if j == 0 else fg, "chrome")
    y += 110
    c.text(x, y, ui(rng, k, ["评论与动态"], ["Comments and activity"]), 13, fg, "chrome", bold=True)
    y += 28
    if y + 130 < c.h:
        face(c, x, y, 28, d[2])
        c.text(x + 38, y, d[2], 13, fg, "meta", bold=True)
        c.text(x + 44 + c.width(d[2], 13, True), y + 1, ui(rng, k, ["昨天 18:20"], ["Yesterday 18:20"]), 11, grey, "time")
        note = "@%s %s" % (d[3], pick(rng, k, ["委托方的标志原图在共享盘的项目文件夹里", "尺寸我跟印刷厂确认过了"],
                                       ["the client's logo is in the job folder on the shared drive",
                                        "I've checked the size with the printer"]))
        yy = lines_at(c, x + 38, y + 22, note, 13, fg, "meta", w - 40, 1.5)
        c.text(x + 38, yy + 6, ui(rng, k, ["{n} 将此卡片移到了「{c}」 · 昨天"], ["{n} moved this card to {c} · yesterday"]).format(n=d[5], c=cols[0]),
               11, grey, "meta")
    c.rect(dx, c.h - 58, dw, 58, (248, 249, 251))
    c.rect(x, c.h - 48, w, 36, white, radius=6, outline=rule)
    c.text(x + 12, c.h - 39, ui(rng, k, ["写评论…"], ["Write a comment…"]), 13, grey, "chrome")
    return c, k["truth"]


def level_rows(rng, start, n):
    """A run of levelling as booked: (backsight, intermediate, foresight, rise, fall, reduced level) per station,
    readings in metres, the rises and falls worked from the reading before, a change point taking a foresight and
    the next backsight on one line."""
    rows, rl, last = [], start, None
    for i in range(n):
        kind = "bs" if i == 0 else ("fs" if i == n - 1 else rng.choice(["is", "is", "cp"]))
        reading = rng.uniform(0.6, 3.4)
        rise = fall = None
        if last is not None:
            diff = last - reading
            rl += diff
            rise, fall = (diff, None) if diff >= 0 else (None, -diff)
        bs = reading if kind == "bs" else (rng.uniform(0.6, 3.4) if kind == "cp" else None)
        is_ = reading if kind == "is" else None
        fs = reading if kind in ("cp", "fs") else None
        rows.append((bs, is_, fs, rise, fall, rl))
        last = bs if bs is not None and kind == "cp" else reading
    return rows


def cx_level_book(rng, scale, fonts):
    """A level book photographed open on a survey van's tailgate: the left page a day's levelling booked in pencil
    (the job, observer and booker at the top, readings, rises and falls, reduced levels and remarks), a sticky note
    left by a colleague under it; the right page, its remarks page, with the request handwritten in pen to the
    designer and signed by the asker under it; a pencil and a plumb bob by the book."""
    k = content187(rng, *novel.item(rng, BOOK187), no_size=0.15)
    steel = rng.choice([(66, 70, 74), (78, 76, 70), (52, 58, 64)])
    c = Canvas(1080, 800, scale, steel, fonts)
    d = k["decoys"]
    for j in range(0, 800, 26):  # the tailgate's ribs
        c.rect(0, j, c.w, 3, mix(steel, (255, 255, 255), 0.12))
        c.rect(0, j + 3, c.w, 2, mix(steel, (0, 0, 0), 0.3))
    cover = rng.choice([(120, 30, 36), (30, 70, 50), (36, 50, 90)])
    bx, by, bw, bh = 40, 56, 1000, 706
    c.rect(bx - 8, by - 8, bw + 16, bh + 16, cover, radius=6)
    paper, ink, blue = (250, 249, 240), (60, 60, 66), (150, 176, 214)
    half = bw / 2
    c.rect(bx, by, bw, bh, paper)
    c.rect(bx + half - 6, by, 12, bh, mix(paper, (0, 0, 0), 0.12))
    pencil = (74, 74, 80)
    # the left page: the levelling
    lx, lw = bx + 18, half - 36
    c.text(lx, by + 16, ui(rng, k, ["水准测量记录"], ["LEVEL BOOK"]), 15, ink, "chrome", bold=True)
    c.text_right(lx + lw, by + 18, ui(rng, k, ["第 {p} 页"], ["Page {p}"]).format(p=rng.randrange(12, 60)), 11, ink, "chrome")
    fields = ui(rng, k, [("工程", "观测", "记录", "日期", "仪器")], [("Job", "Observer", "Booker", "Date", "Level")])
    site = pick(rng, k, *SITES187)
    values = [site, d[1], d[2], ui(rng, k, ["5月6日"], ["6 May"]), ui(rng, k, ["DS3 #2207"], ["Auto level No. 4"])]
    spots = [(0, 0), (0, 1), (1, 1), (0, 2), (1, 2)]
    for (col, row), label, value in zip(spots, fields, values):
        fx, fy = lx + col * lw / 2, by + 46 + row * 28
        c.text(fx, fy, label, 11, ink, "chrome")
        c.rect(fx + 52, fy + 18, (lw if col == 0 and row == 0 else lw / 2) - 62, 1, blue)
        pen_text(c, HAND187, fx + 56, fy - 4, fit(c, value, 16, lw / 2 - 70) if row else value, 16, pencil, "meta")
    heads = ui(rng, k, [["后视", "间视", "前视", "升", "降", "高程", "备注"]], [["BS", "IS", "FS", "Rise", "Fall", "RL", "Remarks"]])
    widths = [56, 56, 56, 52, 52, 66, lw - 338]
    ty = by + 140
    c.rect(lx, ty, lw, 24, mix(paper, blue, 0.25))
    xx = lx
    for h, cw in zip(heads, widths):
        c.text(xx + 4, ty + 5, h, 11, ink, "chrome", bold=True)
        c.rect(xx, ty, 1, 26 + 13 * 30, blue)
        xx += cw
    c.rect(lx + lw, ty, 1, 26 + 13 * 30, blue)
    for r in range(14):
        c.rect(lx, ty + 24 + r * 30, lw, 1, blue)
    start = rng.choice([24.315, 31.082, 106.447, 58.903])
    rows = level_rows(rng, start, rng.randrange(8, 12))
    marks = ui(rng, k, [["BM1 门柱", "井盖", "路牙", "CP1", "树根", "台阶顶", "CP2", "沟底", "BM2 墙脚"]],
               [["BM1 gatepost", "MH cover", "kerb", "CP1", "tree root", "top step", "CP2", "ditch bed", "BM2 wall"]])
    for r, row in enumerate(rows):
        yy = ty + 28 + r * 30
        xx = lx
        cells = ["" if v is None else "%.3f" % v for v in row] + [marks[r] if r < len(marks) else ""]
        for cell, cw in zip(cells, widths):
            if cell:
                pen_text(c, HAND187, xx + 4, yy, fit(c, cell, 13, cw - 6), 13, pencil, "meta")
            xx += cw
    # a colleague's sticky note under the levelling
    nx, ny = lx + 30, by + bh - 160
    hide_under(c, nx, ny, 250, 140)
    c.rect(nx + 4, ny + 5, 250, 140, mix(paper, (0, 0, 0), 0.3))
    c.rect(nx, ny, 250, 140, (255, 230, 110))
    note = pick(rng, k, ["BM3 被挖掉了\n明天重新引测\n—— {n}", "闭合差 +6mm\n在限差内\n—— {n}"],
                ["BM3's been dug out,\nre-level tomorrow\n— {n}", "Misclose +6 mm,\nwithin tolerance\n— {n}"]).format(n=d[4])
    yy = ny + 16
    for said_line in note.split("\n"):
        for bit in in_pen(c, HAND187, wrap, said_line, 17, 220):
            pen_text(c, HAND187, nx + 16, yy, bit, 17, (40, 40, 44), "meta")
            yy += 30
    # the right page: remarks, with the request in pen
    rx, rw = bx + half + 24, half - 48
    c.text(rx, by + 16, ui(rng, k, ["备注"], ["REMARKS"]), 15, ink, "chrome", bold=True)
    for j in range(17):
        c.rect(rx, by + 76 + j * 36, rw, 1, blue)
    pen = rng.choice([(30, 50, 140), (30, 30, 36)])
    pen_text(c, HAND187, rx + 4, by + 46, pick(rng, k, ["给 {n}（设计）："], ["For {n} (design):"]).format(n=d[0]), 19, pen, "meta")
    y = by + 84
    for ln in in_pen(c, HAND187, wrap, asked(rng, k, joined=True), 20, rw - 20):
        pen_text(c, HAND187, rx + 6, y, ln, 20, pen, "body")
        y += 36
    pen_text(c, HAND187, rx + 6, y, pick(rng, k, ["辛苦了！"], ["Thanks!"]), 19, pen, "meta")
    sign = pick(rng, k, ["—— "], ["— "]) + k["asker"]
    pen_text(c, HAND187, rx + rw - 20 - in_pen(c, HAND187, lambda c: c.width(sign, 20)), y + 38, sign, 20, pen, "sender")
    # the pencil and the plumb bob on the tailgate
    line(c, [(120, 24), (520, 36)], (220, 180, 40), 12)
    line(c, [(520, 36), (544, 37)], (60, 50, 40), 5)
    line(c, [(900, 0), (940, 40)], (230, 230, 226), 2)
    poly(c, [(930, 30), (960, 30), (945, 52)], (180, 150, 60))
    photographed(c, rng)
    return c, k["truth"]


def cx_briefing_invite(rng, scale, fonts):
    """A desktop calendar with an invitation to a briefing open: the month and the calendars down the left; the
    invitation with "the asker invited you" over it, the title, when and where (the room booked by a colleague),
    the organiser's row, the guests with their answers, the notes holding the request and the answer buttons; the
    day's column on the right with the other meetings, one of them with a colleague. The briefing's own time is not
    the deadline."""
    k = content187(rng, *novel.item(rng, INVITE187), no_size=0.1)
    c = Canvas(1300, 840, scale, (255, 255, 255), fonts)
    fg, grey, rule = (32, 33, 36), (100, 104, 110), (224, 226, 230)
    white = (255, 255, 255)
    accent = rng.choice([(26, 115, 232), (11, 128, 67), (161, 66, 244)])
    d = k["decoys"]
    me = d[0]
    site = pick(rng, k, *SITES187)
    c.rect(0, 0, c.w, 60, white)
    c.rect(0, 60, c.w, 1, rule)
    c.rect(20, 16, 28, 28, accent, radius=6)
    c.text(27, 21, "8", 14, white, "chrome", bold=True)
    c.text(60, 18, ui(rng, k, ["日历"], ["Calendar"]), 19, fg, "chrome")
    c.text(200, 20, ui(rng, k, ["今天    <    >    2025年5月"], ["Today    <    >    May 2025"]), 15, fg, "chrome")
    c.text_right(c.w - 200, 21, ui(rng, k, ["日   周   月"], ["Day   Week   Month"]), 13, grey, "chrome")
    face(c, c.w - 48, 14, 32, me)
    c.text_right(c.w - 58, 21, me, 13, fg, "meta")
    # the month and the calendars
    c.text(24, 78, ui(rng, k, ["2025年5月"], ["May 2025"]), 13, fg, "chrome", bold=True)
    for i, wd in enumerate(ui(rng, k, [["一", "二", "三", "四", "五", "六", "日"]], [["M", "T", "W", "T", "F", "S", "S"]])):
        c.text(26 + i * 28, 104, wd, 11, grey, "chrome")
    for day in range(1, 32):
        cell = day + 2  # the first of May 2025 is a Thursday
        x, y = 22 + (cell % 7) * 28, 128 + (cell // 7) * 26
        if day == 8:
            c.circle(x - 2, y - 4, 24, accent)
        c.text(x + (3 if day < 10 else 0), y, str(day), 11, white if day == 8 else fg, "chrome")
    c.text(24, 300, ui(rng, k, ["我的日历"], ["My calendars"]), 13, fg, "chrome", bold=True)
    for j, (name, colour) in enumerate([(me, accent), (ui(rng, k, ["外业排班"], ["Field rota"]), (240, 150, 40)),
                                         (ui(rng, k, ["法定假日"], ["Bank holidays"]), (60, 160, 90))]):
        c.rect(24, 332 + j * 30, 14, 14, colour, radius=3)
        c.text(48, 329 + j * 30, fit(c, name, 13, 170), 13, fg, "meta" if j == 0 else "chrome")
    # the invitation
    x, w = 250, 640
    title = pick(rng, k, ["{d}碰头会", "{d}启动会"], ["Kick-off: {D}", "{D} briefing"]).format(d=k["deliverable"], D=capital(k["deliverable"]))
    c.rect(x, 76, w, 60, mix(white, accent, 0.08), radius=8)
    face(c, x + 14, 88, 36, k["asker"])
    invited = ui(rng, k, ["{n} 邀请你参加此日程"], ["{n} invited you to this event"]).format(n=k["asker"])
    named(c, x + 62, 88, fit(c, invited, 14, w - 90), k["asker"], 14, fg, "meta", bold=True)
    c.text(x + 62, 110, ui(rng, k, ["昨天 17:40 发送"], ["Sent yesterday, 5:40 PM"]), 11, grey, "time")
    y = lines_at(c, x, 156, title, 22, fg, "meta", w, 1.35, bold=True) + 8
    c.circle(x + 2, y + 3, 12, grey)
    c.text(x + 26, y, ui(rng, k, ["2025年5月8日 周四 14:00 – 14:45"], ["Thursday 8 May 2025 · 2:00 – 2:45 PM"]), 14, fg, "time")
    y += 28
    c.rect(x + 3, y + 2, 10, 12, grey, radius=5)
    room = ui(rng, k, ["二楼图纸室 · 会议室由 {n} 预订"], ["Plan room, first floor · booked by {n}"]).format(n=d[5])
    c.text(x + 26, y, fit(c, room, 14, w - 30), 14, fg, "meta")
    y += 40
    face(c, x, y, 30, k["asker"])
    c.text(x + 40, y + 5, k["asker"], 14, fg, "sender", bold=True)
    c.text(x + 48 + c.width(k["asker"], 14, True), y + 7, ui(rng, k, ["组织者"], ["Organiser"]), 12, grey, "chrome")
    y += 44
    guests = [(me, ui(rng, k, ["（你）· 未回复"], [" (you) · awaiting"])), (d[1], ui(rng, k, [" · 已接受"], [" · accepted"])),
              (d[2], ui(rng, k, [" · 待定"], [" · maybe"])), (d[4], ui(rng, k, [" · 已拒绝"], [" · declined"]))]
    c.text(x, y, ui(rng, k, ["参加者（{n}）"], ["Guests ({n})"]).format(n=len(guests) + 1), 13, grey, "chrome", bold=True)
    y += 26
    for who, state in guests:
        face(c, x, y, 24, who)
        c.text(x + 34, y + 3, who, 13, fg, "meta")
        c.text(x + 34 + c.width(who, 13), y + 4, state, 12, grey, "chrome")
        y += 32
    c.rect(x, y + 4, w, 1, rule)
    y += 20
    c.text(x, y, ui(rng, k, ["说明"], ["Notes"]), 13, grey, "chrome", bold=True)
    y += 26
    context = pick(rng, k, ["{s}的活一结束，这件事就得跟上，碰头时我们对一下细节。", "先把想法说在前面，碰头时再细聊。"],
                   ["Once {s} wraps up this has to follow, so let's go through it together.",
                    "Putting the gist here so we can talk it through on the day."]).format(s=site)
    y = lines_at(c, x, y, context, 14, fg, "meta", w, 1.6)
    y = lines_at(c, x, y, asked(rng, k, joined=rng.random() < 0.5), 14, fg, "body", w, 1.6) + 10
    c.rect(x, y, 230, 40, (248, 248, 250), radius=6, outline=rule)
    c.rect(x + 12, y + 9, 16, 22, (219, 68, 55), radius=3)
    c.text(x + 38, y + 11, fit(c, ui(rng, k, ["参考样式.pdf"], ["reference-style.pdf"]), 12, 180), 12, fg, "meta")
    by = c.h - 64
    c.rect(x, by - 14, w, 1, rule)
    c.text(x, by + 8, ui(rng, k, ["参加？"], ["Going?"]), 14, fg, "chrome")
    bx = x + 90
    for label in ui(rng, k, [["是", "否", "待定"]], [["Yes", "No", "Maybe"]]):
        bw = c.width(label, 13) + 40
        c.rect(bx, by, bw, 36, white, radius=18, outline=rule)
        c.text(bx + 20, by + 9, label, 13, fg, "chrome")
        bx += bw + 12
    # the day
    dx, dw = 930, c.w - 930 - 24
    c.rect(dx - 16, 61, 1, c.h - 61, rule)
    c.text(dx, 76, ui(rng, k, ["5月8日 周四"], ["Thu 8 May"]), 15, fg, "chrome", bold=True)
    top, hour = 116, 62
    for i, h in enumerate(range(8, 19)):
        c.text(dx, top + i * hour - 7, ("%02d:00" % h) if not k["ui_en"] else "%d %s" % ((h - 1) % 12 + 1, "AM" if h < 12 else "PM"), 10, grey,
               "time")
        c.rect(dx + 50, top + i * hour, dw - 50, 1, rule)
    events = [(8.5, 0.5, ui(rng, k, ["晨会"], ["Stand-up"]), (230, 236, 250), False),
              (10, 1.5, pick(rng, k, ["与 {n} 核对坐标"], ["Check coordinates with {n}"]).format(n=d[3]), (226, 244, 232), False),
              (14, 0.75, title, white, True),
              (15.5, 1.5, ui(rng, k, ["外业：{s}"], ["Fieldwork: {s}"]).format(s=site), (252, 236, 214), False)]
    for start, length, name, colour, pending in events:
        ey = top + (start - 8) * hour
        c.rect(dx + 56, ey + 2, dw - 60, length * hour - 4, colour, radius=5, outline=accent if pending else None)
        c.text(dx + 64, ey + 6, fit(c, name, 12, dw - 76), 12, fg, "meta", bold=not pending)
    return c, k["truth"]


def cx_mappers_forum(rng, scale, fonts):
    """A mapmakers' community on a desktop, one thread open: its votes down the side, the byline "Posted by" the
    asker, the title and flair, her words with the request and a photo of an orienteering map; the comments under
    it, the designer answering, a member replying to him and @-mentioning another, one more; the community's
    details, its moderators and coming events on the right; the signed-in member at the top."""
    k = content187(rng, *novel.item(rng, FORUM187))
    c = Canvas(1240, 980, scale, (236, 238, 241), fonts)
    fg, grey, rule = (28, 30, 34), (112, 116, 124), (216, 219, 224)
    white = (255, 255, 255)
    accent = rng.choice([(210, 80, 30), (30, 100, 190), (120, 60, 160)])
    d = k["decoys"]
    club = ui(rng, k, ["等高线·制图爱好者"], ["Contour Club"])
    c.rect(0, 0, c.w, 56, white)
    c.rect(0, 56, c.w, 1, rule)
    c.circle(20, 12, 32, accent)
    c.text(62, 16, club, 17, fg, "chrome", bold=True)
    c.rect(380, 11, 420, 34, (240, 242, 245), radius=17)
    c.text(400, 19, ui(rng, k, ["在社区中搜索"], ["Search the community"]), 13, grey, "chrome")
    face(c, c.w - 46, 12, 32, d[5])
    c.text_right(c.w - 56, 19, d[5], 13, fg, "meta")
    mx, mw = 24, 820
    px, pw = mx + 64, mw - 88
    title = capital(pick(rng, k, ["求助：{d}", "谁能帮忙做{d}？"], ["Help wanted: {d}", "Anyone up for our {d}?"]).format(d=k["deliverable"]))
    context = pick(rng, k, ["社区下个月的活动定了，大家都想弄得正式一点。", "上次比赛有人说我们的东西太简陋，这回想好好做。"],
                   ["Next month's meet is booked and everyone would like it done properly.",
                    "Someone at the last event said our stuff looked home-made, so we want to do it properly."])
    request = asked(rng, k, joined=rng.random() < 0.5)
    tl = wrap(c, title, 20, pw)
    cl, rl = wrap(c, context, 15, pw), wrap(c, request, 15, pw)
    ph = 48 + 30 * len(tl) + 40 + 25 * (len(cl) + len(rl)) + 16 + 214 + 40
    y = 76
    c.rect(mx, y, mw, ph, white, radius=8, outline=rule)
    c.rect(mx, y, 52, ph, (246, 247, 249), radius=8)
    c.text(mx + 19, y + 16, "▲", 14, accent, "chrome")
    votes = str(rng.randrange(12, 240))
    c.text(mx + 26 - c.width(votes, 13, True) / 2, y + 40, votes, 13, fg, "meta", bold=True)
    c.text(mx + 19, y + 62, "▼", 14, grey, "chrome")
    face(c, px, y + 14, 24, k["asker"])
    byline = ui(rng, k, ["由 {n} 发布 · 5小时前"], ["Posted by {n} · 5 hours ago"]).format(n=k["asker"])
    named(c, px + 32, y + 17, byline, k["asker"], 12, grey, "time")
    yy = y + 48
    for ln in tl:
        c.text(px, yy, ln, 20, fg, "meta", bold=True)
        yy += 30
    chip(c, px, yy + 2, ui(rng, k, ["求助"], ["Help wanted"]), 11, white, accent, "chrome")
    yy += 40
    for ln in cl:
        c.text(px, yy, ln, 15, fg, "meta")
        yy += 25
    for ln in rl:
        c.text(px, yy, ln, 15, fg, "body")
        yy += 25
    yy += 16
    c.rect(px, yy, 420, 200, (60, 62, 66), radius=6)
    terrain(c, rng, px + 10, yy + 10, 400, 180, (252, 250, 238), (80, 160, 220), lane=4)
    course(c, rng, px + 30, yy + 24, 360, 150)
    yy += 214
    c.text(px, yy, ui(rng, k, ["3 条评论     分享     收藏     举报"], ["3 comments     Share     Save     Report"]), 12, grey, "chrome")
    # the comments
    y += ph + 14
    c.rect(mx, y, mw, c.h - y - 20, white, radius=8, outline=rule)
    c.text(mx + 24, y + 16, ui(rng, k, ["排序：最佳"], ["Sort by: Best"]), 12, grey, "chrome")
    y += 48
    comments = [(d[0], 0, pick(rng, k, ACKS187, EN_ACKS187), ui(rng, k, ["4小时前"], ["4 hr. ago"])),
                (d[1], 1, "@%s %s" % (d[2], pick(rng, k, ["上次沙龙用的底图你还留着吗？", "你那套图例符号能发一份给他吗？"],
                                                  ["do you still have the base map from last time?",
                                                   "could you send him your set of legend symbols?"])), ui(rng, k, ["3小时前"], ["3 hr. ago"])),
                (d[3], 0, pick(rng, k, ["去年比赛的东西我这还有几份，可以拿来参考", "+1，做好了我也想要一份"],
                               ["I've still got a few from last year's event if you want to compare", "+1, I'd like one too"]),
                 ui(rng, k, ["1小时前"], ["1 hr. ago"]))]
    for who, depth, text, when in comments:
        cx = mx + 24 + depth * 40
        lines = wrap(c, text, 14, mw - (cx - mx) - 70)
        h = 30 + 22 * len(lines) + 34
        if y + h > c.h - 30:
            break
        if depth:
            c.rect(cx - 26, y - 12, 2, h, rule)
        face(c, cx, y, 28, who)
        c.text(cx + 38, y + 4, who, 13, fg, "meta", bold=True)
        c.text(cx + 46 + c.width(who, 13, True), y + 5, when, 11, grey, "time")
        ty = y + 30
        for ln in lines:
            c.text(cx + 38, ty, ln, 14, fg, "meta")
            ty += 22
        c.text(cx + 38, ty + 4, ui(rng, k, ["▲ {n} ▼    回复"], ["▲ {n} ▼    Reply"]).format(n=rng.randrange(1, 30)), 11, grey, "chrome")
        y += h + 12
    # the community's side
    sx, sw = mx + mw + 24, c.w - mx - mw - 48
    c.rect(sx, 76, sw, 200, white, radius=8, outline=rule)
    c.rect(sx, 76, sw, 44, accent, radius=8)
    c.rect(sx, 110, sw, 10, accent)
    c.text(sx + 16, 88, ui(rng, k, ["关于社区"], ["About the community"]), 14, white, "chrome", bold=True)
    yy = lines_at(c, sx + 16, 134, ui(rng, k, ["手绘地图、定向地图和测量的交流角落。欢迎新人提问。"],
                                       ["Hand-drawn maps, orienteering maps and surveying. Newcomers' questions welcome."]), 13, fg, "chrome",
                  sw - 32) + 14
    c.text(sx + 16, yy, ui(rng, k, ["成员 {m}    在线 {o}"], ["{m} members    {o} online"]).format(m="{:,}".format(rng.randrange(3000, 40000)),
                                                                                     o=rng.randrange(20, 300)), 12, grey, "chrome")
    c.text(sx + 16, yy + 26, ui(rng, k, ["创建于 2016年3月"], ["Created Mar 2016"]), 12, grey, "chrome")
    c.rect(sx, 312, sw, 150, white, radius=8, outline=rule)
    c.text(sx + 16, 326, ui(rng, k, ["版主"], ["Moderators"]), 14, fg, "chrome", bold=True)
    for j, m in enumerate([d[4]] + others187(rng, k, 1)):
        face(c, sx + 16, 362 + j * 44, 28, m)
        c.text(sx + 54, 367 + j * 44, fit(c, m, 13, sw - 70), 13, fg, "meta")
    c.rect(sx, 478, sw, 150, white, radius=8, outline=rule)
    c.text(sx + 16, 492, ui(rng, k, ["近期活动"], ["Coming up"]), 14, fg, "chrome", bold=True)
    for j, ev in enumerate(ui(rng, k, [["5/17 城市定向赛踩点", "5/24 旧地图扫描日", "6/7 野外等高线练习"]],
                              [["17 May: street-O recce", "24 May: old maps scanning day", "7 Jun: contouring practice"]])):
        c.text(sx + 16, 526 + j * 28, ev, 13, fg, "meta")
    return c, k["truth"]


def cx_form_mail(rng, scale, fonts):
    """A form's new-response mail read on a phone: the subject, the forms service as the sender, sent to the designer;
    the answers in rows under their questions: the name (the asker's), her team, her line manager, what she needs,
    its size and when by, who else to tell, anything else naming a colleague; the button to see every response, the
    footer, the mail app's bar."""
    k = content187(rng, *novel.item(rng, FORM187), no_size=0.15, no_deadline=0.1)
    th = gen.THEMES[rng.choice(["white", "dark", "blue"])]
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey, rule, accent = th["text"], th["grey"], th["rule"], th["link"]
    d = k["decoys"]
    me = d[0]
    firm = pick(rng, k, *FIRM187)
    gen.status_bar(c, th, rng)
    c.text(14, 40, ui(rng, k, ["‹ 收件箱"], ["‹ Inbox"]), 16, accent, "chrome")
    for i in range(3):  # archive, bin, more
        c.rect(c.w - 110 + i * 36, 42, 18, 16, None, outline=accent)
    x, w = 16, c.w - 32
    form = ui(rng, k, ["设计与图件需求表"], ["Design & map request form"])
    y = lines_at(c, x, 80, ui(rng, k, ["新回复：{f}"], ["New response: {f}"]).format(f=form), 19, fg, "meta", w, 1.35, bold=True) + 8
    sender = ui(rng, k, ["表单通知"], ["Forms"])
    face(c, x, y, 40, sender, square=True)
    c.text(x + 52, y + 1, sender, 15, fg, "meta", bold=True)
    c.text_right(x + w, y + 3, ui(rng, k, ["08:07"], ["8:07 AM"]), 12, grey, "time")
    c.text(x + 52, y + 22, fit(c, ui(rng, k, ["发送给 {n}"], ["to {n}"]).format(n=me), 12, w - 60), 12, grey, "meta")
    y += 60
    c.rect(0, y, c.w, 1, rule)
    y += 14
    y = lines_at(c, x, y, ui(rng, k, ["「{f}」收到一条新回复："], ["Your form \"{f}\" has a new response:"]).format(f=form), 14, fg, "chrome", w) + 6
    team = pick(rng, k, ["地籍测量部", "航测中心", "工程测量部"], ["Boundary team", "Aerial survey", "Engineering survey"])
    none = ui(rng, k, ["（未填写）"], ["(no answer)"])
    note = pick(rng, k, ["上一版是{n}做的，颜色可以沿用。", "机器明天要送去{n}那里检定。"],
                ["{n} did the last lot; keep the colours.", "The kit goes to {n} for calibration tomorrow."]).format(n=d[3])
    answers = [(ui(rng, k, ["您的姓名"], ["Your name"]), k["asker"], "sender"),
               (ui(rng, k, ["所在部门"], ["Team"]), team, "meta"),
               (ui(rng, k, ["直属主管"], ["Line manager"]), d[1], "meta"),
               (ui(rng, k, ["需要设计什么？"], ["What do you need designed?"]), asked(rng, k, size=False, deadline=False), "body"),
               (ui(rng, k, ["成品尺寸"], ["Finished size"]), k["size_text"], "body"),
               (ui(rng, k, ["需要日期"], ["Needed by"]), due(k), "body"),
               (ui(rng, k, ["同时通知"], ["Also notify"]), d[2], "meta"),
               (ui(rng, k, ["其他说明"], ["Anything else?"]), note, "meta")]
    bottom = c.h - 150
    c.rect(x, y, w, 1, rule)
    for q, a, role in answers:
        lines = wrap(c, a, 14, w - 8) if a else [none]
        h = 28 + 20 * len(lines) + 8
        if y + h > bottom:
            break
        c.text(x, y + 8, q, 12, grey, "chrome")
        for j, ln in enumerate(lines):
            c.text(x, y + 28 + j * 20, ln, 14, fg if a else grey, role if a else "chrome")
        y += h
        c.rect(x, y, w, 1, rule)
    y += 16
    label = ui(rng, k, ["查看全部回复"], ["View all responses"])
    c.rect(x, y, c.width(label, 14) + 40, 38, accent, radius=19)
    c.text(x + 20, y + 10, label, 14, (255, 255, 255), "chrome")
    y += 54
    lines_at(c, x, y, ui(rng, k, ["此邮件由{f}的表单服务自动发送，请勿直接回复。"], ["Sent automatically by {f}'s forms. Please don't reply to this mail."])
             .format(f=firm), 11, grey, "chrome", w)
    c.rect(0, c.h - 56, c.w, 56, th["bar"])
    c.rect(0, c.h - 56, c.w, 1, rule)
    for i, lab in enumerate(ui(rng, k, [["回复", "全部回复", "转发"]], [["Reply", "Reply all", "Forward"]])):
        c.text(28 + i * 124, c.h - 38, lab, 13, accent, "chrome")
    return c, k["truth"]


LOOKS187 = {name[3:]: f for name, f in globals().items() if name.startswith("cx_")}


if __name__ == "__main__":
    novel.main_of(LOOKS187, "novel187.")
