#!/usr/bin/python3 -B
"""A two-hundred-and-eleventh group of screens, all from marquee and tent hire firms (the
build crew's group chat on a phone with a wind forecast card and a photo of a
marquee going up in it, the firm's webmail open on a customer's enquiry as a
conversation with the earlier mails folded over the asker's, the hire
system's booking record open on its artwork tab with the kit list and the
site plan beside it, a delivery docket on its clipboard photographed on the
grass with a handwritten note clipped over it, a form's submission mailed to
the design inbox and read on a phone, the yard's team channel on a desktop in
its compact view, the firm's intranet with a post in the yard's group and its
comments, a seating plan in the layout planner with a share notice over its
corner), with names, deliverables, asks, sizes, deadlines, labels and chatter
of their own.

For evaluation only: these looks and this vocabulary are never trained or
tuned on, so the score on them is a check of how far the engine reads screens
it was not fitted to. Keep this file out of every training command; score
the set once.

  /usr/bin/python3 -B novel211.py --out DIR [--seed novel211] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel211.<look>", held out), so score.py reads the set
unchanged.
"""

import math

import gen
import novel
from draw import Canvas
from novel import asked, capital, chip, dash, due, face, lines_at, mix, pick, wrap
from novel5 import fit, timeline, ui
from novel16 import chat_end, chat_feed, face_rows, in_pen, named, pen_text, photographed
from novel118 import spoken
from novel130 import hide_under
from novel160 import line, poly
from novel190 import tick

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

COMMON211 = "单司郎迟师和符"
RARE211 = "郅骈"
GIVEN211 = ["幄清", "绫舒", "暄野", "霁庭", "棠穹", "岚幔", "澄幄", "曜檐", "沛凌", "幄宁", "穹然", "庭岚", "缦舒", "檐晴", "幔云",
            "桁安", "幄舟", "绫川", "暄和"]
EN_FIRST211 = ["Onora", "Perceval", "Hafwen", "Annest", "Mabon", "Majken", "Edvin", "Doina", "Sorin", "Kadri"]
EN_LAST211 = ["Pegram", "Lashbrook", "Polden", "Brailsford", "Guyatt", "Stobart", "Eggleton", "Cotterell", "Sillitoe", "Mallender",
              "Ledgard", "Luxford"]
PINYIN211 = ["Shan Wuqing", "Si Qiongran", "Lang Tinglan", "Chi Xuanye", "Shi Chengwo", "He Yaoyan"]

ASKS211 = ["{d}这个想拜托设计来做", "设计那边能不能赶一个{d}", "{d}得请设计出手了", "麻烦设计同事安排一下{d}"]
EN_ASKS211 = ["Could design sort a {d} out for us?", "Would design have a gap for a {d}?", "We need a {d} from design, please",
              "Could one of the designers work us up a {d}?"]
# signs and banners on site are measured large, tags and cards small, guides as pages, web posts in pixels; a van's side,
# a leg pole's wrap and a dance floor each have their own
LARGE211 = ([("宽5.2米 高1.3米", "5.2m×1.3m"), ("430×115厘米", "430cm×115cm"), ("2650×850mm", "2650mm×850mm"), ("A1 横向 光面", "A1")],
            [("5.2 m across by 1.3 m high", "5.2m×1.3m"), ("430 x 115 cm", "430cm×115cm"), ("2650 x 850 mm", "2650mm×850mm"),
             ("A1 across, gloss", "A1")])
SMALL211 = ([("105×155毫米", "105mm×155mm"), ("A6 双面 亚光", "A6"), ("8.5×12.5cm", "8.5cm×12.5cm"), ("64×92毫米", "64mm×92mm")],
            [("105 x 155 mm", "105mm×155mm"), ("A6, matt on both faces", "A6"), ("8.5 by 12.5 cm", "8.5cm×12.5cm")])
PAGE211 = ([("A4 三折 哑粉纸", "A4"), ("210×230毫米 竖版", "210mm×230mm"), ("A3 单张 挂墙", "A3")],
           [("A4 leaflet, matt", "A4"), ("210 x 230 mm, upright", "210mm×230mm"), ("A3 sheet for the wall", "A3")])
SCREEN211 = ([("1160*1450 竖图", "1160×1450"), ("1920*740 横幅", "1920×740"), ("1150*2040 竖屏", "1150×2040")],
             [("1160 x 1450 px", "1160×1450"), ("1920 by 740 for the website", "1920×740"), ("1150 x 2040, upright", "1150×2040")])
VAN211 = ([("4200×1600mm", "4200mm×1600mm"), ("宽3.6米 高1.4米", "3.6m×1.4m")],
          [("4200 x 1600 mm", "4200mm×1600mm"), ("3.6 m by 1.4 m", "3.6m×1.4m")])
POLE211 = ([("620×3000毫米", "620mm×3000mm"), ("宽0.6米 高2.4米", "0.6m×2.4m")],
           [("620 x 3000 mm", "620mm×3000mm"), ("0.6 m by 2.4 m", "0.6m×2.4m")])
FLOOR211 = ([("4.8×4.8米", "4.8m×4.8m"), ("360×360厘米", "360cm×360cm")], [("4.8 x 4.8 m", "4.8m×4.8m"), ("360 x 360 cm", "360cm×360cm")])
# what each look's asker is most likely to want, each with the sizes it is measured in
CHAT211 = [(("场地安全规矩牌", "安全规矩牌"), ("site rules sign for the field", "site rules sign"), [LARGE211, PAGE211]),
           (("篷布收纳袋标签", "收纳袋标签"), ("set of canvas bag tags", "canvas bag tags"), [SMALL211]),
           (("厢车车身画面", "厢车车身"), ("box van side graphic", "box van graphic"), [VAN211])]
MAIL211 = [(("婚礼篷房效果图", "篷房效果图"), ("wedding marquee visual", "marquee visual"), [SCREEN211, PAGE211]),
           (("迎宾拱门包边", "迎宾拱门"), ("entrance arch wrap", "arch wrap"), [LARGE211]),
           (("宾客落座图展板", "落座图"), ("table plan board", "table plan board"), [LARGE211, PAGE211])]
RECORD211 = [(("餐桌号小旗", "餐桌号小旗"), ("set of little table flags", "table flags"), [SMALL211]),
             (("立柱包布图案", "立柱包布"), ("set of leg pole wraps", "pole wraps"), [POLE211]),
             (("场地导向指示牌", "导向指示牌"), ("set of way-in signs for the field", "way-in signs"), [LARGE211])]
DOCKET211 = [(("地钉区警示牌", "地钉区警示"), ("set of stake line warning signs", "stake line warning"), [LARGE211, SMALL211]),
             (("租赁须知卡", "租赁须知卡"), ("hire terms card", "hire terms card"), [SMALL211, PAGE211]),
             (("篷杆货架标签", "篷杆货架"), ("set of yard racking labels", "racking labels"), [SMALL211])]
FORM211 = [(("婚博会摊位展板", "婚博会摊位"), ("set of wedding fair stand boards", "stand boards"), [LARGE211]),
           (("整季租价手册", "租价手册"), ("season price guide", "season price guide"), [PAGE211]),
           (("客户好评邀请卡", "好评邀请卡"), ("review request card", "review request card"), [SMALL211])]
# with why the asker wants it, in her words
CHANNEL211 = [(("官网首屏大图", "首屏大图"), ("homepage header shot", "homepage header shot"), [SCREEN211],
               ("网站那边有人反映首页的图太旧了。", "A few people have said the picture on our homepage looks dated.")),
              (("冬季仓储优惠图", "仓储优惠"), ("winter storage offer post", "winter storage offer"), [SCREEN211],
               ("冬天仓库空着一半，想把存放的生意做起来。", "Half the yard sits empty every winter, so let's sell the space.")),
              (("招聘搭建工海报", "招聘搭建工"), ("riggers wanted poster", "riggers wanted"), [LARGE211, SCREEN211],
               ("旺季人手不够，这周又走了两个。", "We're short-handed for the season and two more left this week."))]
POST211 = [(("晨会安全提示海报", "安全提示海报"), ("pre-start safety poster", "pre-start safety"), [LARGE211, PAGE211],
            ("旺季马上开始，新来的几个兄弟对现场规矩还不熟。", "Season's about to start and a few of the new starters don't know the site rules yet.")),
           (("仓库开放日邀请", "仓库开放日"), ("depot open day invitation", "depot open day"), [SMALL211, SCREEN211],
            ("六月想请客户和家属来仓库看看，顺便招几个暑期工。", "We're opening the yard to customers and families in June and hoping to find a few "
             "summer hands.")),
           (("透明篷房宣传页", "透明篷房"), ("clear-span marquee flyer", "clear-span flyer"), [PAGE211],
            ("今年买了新的透明篷，客户看了都说好，想借这个机会宣传一下。", "The new clear-span has gone down well with customers and we'd like to "
             "shout about it."))]
PLAN211 = [(("篷房平面布置图", "平面布置图"), ("marquee layout drawing", "layout drawing"), [PAGE211, LARGE211]),
           (("舞池地贴", "舞池地贴"), ("dance floor vinyl", "dance floor vinyl"), [FLOOR211]),
           (("吧台前挡板", "吧台前挡板"), ("bar front panel", "bar front panel"), [LARGE211])]

SIZE_FORMS211 = ["出图尺寸照{s}", "成稿定在{s}", "画面统一按{s}"]
EN_SIZE_FORMS211 = ["{s} at final size", "{s} to match the others", "best done at {s}"]
DEADLINES211 = [("周六婚礼搭建前", "周六婚礼搭建"), ("6月9日正午前", "6月9日正午"), ("客户踩场前", "客户踩场"), ("下周二发车前", "下周二发车"),
                ("农展会进场前", "农展会进场"), ("旺季开工前", "旺季开工")]
EN_DEADLINES211 = [("before Saturday's wedding build", "Saturday's wedding build"), ("by twelve o'clock on the 9th", "twelve o'clock on the 9th"),
                   ("before the bride's site meeting", "bride's site meeting"), ("before the lorries roll on Tuesday", "lorries roll on Tuesday"),
                   ("before we build at the agricultural show", "build at the agricultural show")]
DEADLINE_FORMS211 = ["{t}给我一稿看看", "{t}务必到我手上", "{t}请一定传来"]
EN_DEADLINE_FORMS211 = ["off your desk {t}", "on my screen {t}", "all buttoned up {t}"]
CHATTER211 = ["三号车的尾板又卡住了", "洗好的侧布晾在二号棚", "地钉只剩八十根了，得再订", "发电机周五送去保养", "明早风大，搭顶先缓一缓"]
EN_CHATTER211 = ["Tail lift on lorry 3 is sticking again", "Washed sidewalls are drying in shed 2", "Down to eighty stakes, need to reorder",
                 "Generator's off for a service Friday", "Gusty tomorrow morning, roof may have to wait"]
ACKS211 = ["可以，场地图纸先传我一份", "收到，周四前给你两个方案", "行，我按公司新色板来做", "没问题，要用的照片谁手上有？"]
EN_ACKS211 = ["Sure, send me the site plan first", "Two options by Thursday", "I'll do it in the new brand colours",
              "Happy to, who's got the photos we should use?"]


person211 = novel.person_of(EN_FIRST211, EN_LAST211, PINYIN211, ["Shan", "Si", "Chi"], RARE211, COMMON211, GIVEN211,
                            rare_share=0.02)


WORDS211 = dict(person=person211, asks=(ASKS211, EN_ASKS211), deadlines=(DEADLINES211, EN_DEADLINES211),
                size_forms=(SIZE_FORMS211, EN_SIZE_FORMS211), deadline_forms=(DEADLINE_FORMS211, EN_DEADLINE_FORMS211),
                mend=novel.as_written)


content211 = novel.content_of(WORDS211, EN_FIRST211, EN_LAST211)


def when211(rng, k):
    return ui(rng, k, ["刚刚", "6分钟前", "06:48", "昨天 19:22"], ["just now", "6 min ago", "6:48 AM", "Yesterday 7:22 PM"])


def others211(rng, k, n):
    """n more people of the screen (riggers, drivers, customers) who are neither the asker nor a decoy."""
    return novel.others(rng, k, n, person211)


HAND211 = ("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", 0, "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", 0)
FIRM211 = (["穹庐篷房租赁", "云幄帐篷"], ["Kingpole Marquees", "Guyline Tent Hire"])
FIRM_MAIL211 = {"穹庐篷房租赁": "qionglu-pengfang.cn", "云幄帐篷": "yunwo-tents.cn", "Kingpole Marquees": "kingpolemarquees.co.uk",
                "Guyline Tent Hire": "guylinetenthire.co.uk"}
VENUES211 = (["枫溪农庄", "槐庄草坪", "东坡茶园"], ["Foxcote Farm", "Elmstead Park", "Wendlebury Manor"])
CANVAS211, FRAME211 = (250, 250, 246), (132, 136, 142)
GRASS211 = (104, 150, 80)


# ---------------------------------------------------------------- what the trade's pictures are drawn with

def marquee(c, x, y, w, h, cloth=CANVAS211, trim=FRAME211, peaks=0, flag=(200, 60, 50)):
    """A marquee side on: the walls in bays with a window in each; the roof a frame marquee's pitch seen from the side
    or, with peaks, a pole marquee's canvas hung between its king poles, a pennant on each and guys to the ground."""
    eave = y + h * 0.46
    shade = mix(cloth, (0, 0, 0), 0.14)
    if peaks:
        pts = [(x - w * 0.04, eave)]
        for j in range(peaks):
            if j:
                pts.append((x + j * w / peaks, y + h * 0.2))
            pts.append((x + (j + 0.5) * w / peaks, y))
        pts.append((x + w * 1.04, eave))
        poly(c, pts, cloth, outline=shade)
        for j in range(peaks):
            px = x + (j + 0.5) * w / peaks
            line(c, [(px, y), (px, y - h * 0.14)], trim, 1.5)
            poly(c, [(px, y - h * 0.14), (px + h * 0.12, y - h * 0.11), (px, y - h * 0.08)], flag)
        for gx in (x - w * 0.04, x + w * 1.04):  # the guys at each end
            line(c, [(gx, eave), (gx + (w * 0.08 if gx > x else -w * 0.08), y + h)], trim)
    else:
        poly(c, [(x - 4, eave), (x + w + 4, eave), (x + w - 3, y + h * 0.16), (x + 3, y + h * 0.16)], mix(cloth, shade, 0.5),
             outline=shade)
        line(c, [(x + 3, y + h * 0.16), (x + w - 3, y + h * 0.16)], shade, 2)
    c.rect(x, eave, w, y + h - eave, cloth)
    bays = max(3, round(w / 42))
    bw = w / bays
    wall = y + h - eave
    for i in range(bays):
        bx = x + i * bw
        if i:
            line(c, [(bx, eave), (bx, y + h)], shade)
        wx, wy, ww, wh = bx + bw * 0.22, eave + wall * 0.2, bw * 0.56, wall * 0.42
        c.rect(wx, wy, ww, wh, mix(cloth, (110, 130, 150), 0.35))
        line(c, [(wx + ww / 2, wy), (wx + ww / 2, wy + wh)], cloth)
        line(c, [(wx, wy + wh / 2), (wx + ww, wy + wh / 2)], cloth)


def floor_plan(c, x, y, w, h, tables, ink, ground, labels=None, numbers=True, bays=7):
    """A marquee's plan from above: the outline and its bays, round tables with their chairs in rows at one end, the
    dance floor's squares and the bar along the other; labels (bar, dance floor) name them, numbers the tables."""
    faint = mix(ground, ink, 0.25)
    c.rect(x, y, w, h, ground, outline=ink)
    for i in range(1, bays):
        bx = x + i * w / bays
        for j in range(0, int(h), 8):
            c.rect(bx, y + j, 1, 4, faint)
    c.rect(x - 2, y + h * 0.4, 4, h * 0.2, ground)  # the way in
    side = h * 0.42
    fx, fy = x + w * 0.64, y + (h - side) / 2
    for i in range(4):
        for j in range(4):
            c.rect(fx + i * side / 4, fy + j * side / 4, side / 4, side / 4, (70, 60, 52) if (i + j) % 2 else (232, 226, 214))
    bx = x + w - h * 0.13
    c.rect(bx, y + h * 0.24, h * 0.08, h * 0.52, mix(ground, (120, 80, 50), 0.7))
    rows = 2 if tables <= 8 else 3
    cols = -(-tables // rows)
    d = min(h / (rows + 1.4), w * 0.56 / (cols + 0.6)) * 0.62
    n = 0
    for r in range(rows):
        for q in range(cols):
            if n >= tables:
                break
            tx = x + w * 0.06 + (q + 0.5) * (w * 0.54 / cols) - d / 2
            ty = y + (r + 0.5) * h / rows - d / 2
            for s in range(8):  # the chairs round it
                a = s * math.pi / 4
                c.circle(tx + d / 2 + math.cos(a) * d * 0.66 - d * 0.1, ty + d / 2 + math.sin(a) * d * 0.66 - d * 0.1, d * 0.2, faint)
            c.circle(tx, ty, d, (255, 255, 255))
            c.draw.ellipse([c.px(tx), c.px(ty), c.px(tx + d) - 1, c.px(ty + d) - 1], outline=ink)
            n += 1
            if numbers:
                c.text(tx + d / 2 - c.width(str(n), 10) / 2, ty + d / 2 - 7, str(n), 10, ink, "chrome")
    if labels:
        bar, floor = labels
        c.text(fx + side / 2 - c.width(floor, 10) / 2, fy + side + 4, floor, 10, ink, "chrome")
        c.text(bx - c.width(bar, 10) - 4, y + h * 0.24 - 16, bar, 10, ink, "chrome")


# ---------------------------------------------------------------- looks

def cx_crew_chat(rng, scale, fonts):
    """The build crew's group chat on a phone: the crew chief @-mentioning a rigger about the morning's load, a wind
    forecast card another shares in, chatter, then the asker (her name over her bubbles), a photo of a marquee up on
    its field now and then, and the request; a rigger answers quoting her; the phone's owner writes on the right,
    unnamed. The oldest messages scroll away when the request would not fit."""
    k = content211(rng, *novel.item(rng, CHAT211))
    _, th = gen.theme(rng)
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey = th["text"], th["grey"]
    d = k["decoys"]
    firm = pick(rng, k, *FIRM211)
    venue = pick(rng, k, *VENUES211)
    gen.status_bar(c, th, rng)
    title = ui(rng, k, ["{f}·搭建组(%d)"], ["{f} crew (%d)"]).format(f=firm) % rng.randrange(8, 26)
    gen.title_bar(c, th, rng, 28, fit(c, title, 18, 250), "chrome")
    pieces = asked(rng, k, joined=rng.random() < 0.5).split("\n")
    gusts = rng.choice([(12, 19, 27, 34), (9, 16, 24, 31), (14, 22, 29, 36)])
    unit, limit = ("mph", 30) if k["ui_en"] else ("km/h", 48)
    if not k["ui_en"]:
        gusts = tuple(round(g * 1.6) for g in gusts)
    day = ui(rng, k, ["周六"], ["Sat"])
    peaks = rng.choice([0, 2, 3])
    flag = rng.choice([(200, 60, 50), (40, 90, 160), (230, 170, 40)])
    items = [("time", ui(rng, k, ["周五 06:12"], ["Fri 6:12 AM"]), "time"),
             (d[1], "@%s %s" % (d[2], pick(rng, k, ["七点前到仓库，先装地板和侧布", "你今天开大车，钥匙在调度台"],
                                            ["be at the yard by 7, flooring and sidewalls go on first",
                                             "you're driving the big lorry today, keys are at dispatch"])), "meta"),
             (d[4], "wind", "meta"),
             (d[2], pick(rng, k, CHATTER211, EN_CHATTER211), "meta"),
             ("time", when211(rng, k), "time")]
    if rng.random() < 0.6:
        items.append((k["asker"], "photo", "meta"))
    items.append((k["asker"], pick(rng, k, ["上回在现场被客户问起，拿不出像样的东西", "趁这周仓库不忙，想把这事办了"],
                                   ["A customer asked about it on site last time and we had nothing decent",
                                    "While the yard's quiet this week I'd like to get this done"]), "meta"))
    items += [(k["asker"], p, "body") for p in pieces]
    items.append((d[3], ui(rng, k, ["「{n}：{q}」\n"], ["\"{n}: {q}\"\n"]).format(n=k["asker"], q=fit(c, pieces[0], 11, 150))
                  + pick(rng, k, ACKS211, EN_ACKS211), "quote"))
    items.append(("me", pick(rng, k, ["我来做，周末前发群里", "好，今晚先画个草稿"], ["Mine, you'll see it before the weekend",
                                                                      "I'll sketch one tonight"]), "meta"))

    def photo(c, name, text, role, y):
        c.rect(56, y, 210, 140, (190, 214, 234), radius=6)
        c.rect(56, y + 104, 210, 36, GRASS211, radius=6)
        c.rect(56, y + 104, 210, 12, GRASS211)
        marquee(c, 80, y + 34, 162, 84, peaks=peaks, flag=flag)
        return y + 152

    def wind_card(c, name, text, role, y):
        w, h = 262, 156
        c.rect(56, y, w, h, th["other"], radius=8)
        c.text(68, y + 10, ui(rng, k, ["阵风预报"], ["Gust forecast"]), 13, fg, "meta", bold=True)
        c.text_right(56 + w - 12, y + 11, day, 11, grey, "time")
        c.text(68, y + 30, fit(c, venue, 12, w - 24), 12, grey, "meta")
        for j, (hour, g) in enumerate(zip(["06:00", "09:00", "12:00", "15:00"], gusts)):
            yy = y + 54 + j * 19
            c.text(68, yy, hour, 11, grey, "time")
            bar = 120 * g / max(gusts)
            c.rect(112, yy + 4, bar, 8, (210, 80, 60) if g >= limit else (70, 160, 100), radius=4)
            c.text(118 + bar, yy, "%d %s" % (g, unit), 11, fg, "meta")
        c.rect(56, y + h - 28, w, 1, mix(th["other"], fg, 0.1))
        c.text(68, y + h - 21, ui(rng, k, ["阵风超过 {n} {u} 不上顶"], ["No roofs up over {n} {u}"]).format(n=limit, u=unit), 11, grey, "chrome")
        return y + h + 12

    def feed(c, items, y):
        return chat_feed(c, items, y, th, d[0], k["asker"], special={"photo": photo, "wind": wind_card})

    chat_end(c, rng, k, th, feed, items)
    return c, k["truth"]


def cx_enquiry_mail(rng, scale, fonts):
    """The firm's webmail open on a customer's enquiry as a conversation: the customer's first mail and a salesman's
    quote folded to a line each, over the asker's mail opened out with From (her and her address), To (the designer,
    signed in) and Cc rows, the request and her signature; the customer's contact card and the event down the right."""
    k = content211(rng, *novel.item(rng, MAIL211), no_size=0.1)
    c = Canvas(1320, 780, scale, (255, 255, 255), fonts)
    fg, grey, rule = (30, 32, 38), (108, 112, 120), (224, 226, 230)
    white = (255, 255, 255)
    accent = rng.choice([(24, 96, 190), (150, 40, 60), (20, 116, 96)])
    d = k["decoys"]
    me, customer, seller = d[0], d[3], d[4]
    firm = pick(rng, k, *FIRM211)
    venue = pick(rng, k, *VENUES211)
    guests = rng.choice([80, 120, 150, 180])
    c.rect(0, 0, c.w, 52, (246, 247, 249))
    c.rect(0, 52, c.w, 1, rule)
    c.rect(18, 14, 26, 24, accent, radius=4)
    c.text(54, 15, ui(rng, k, ["邮件"], ["Mail"]), 17, fg, "chrome", bold=True)
    c.rect(230, 10, 520, 32, (234, 236, 240), radius=16)
    c.text(252, 17, ui(rng, k, ["搜索邮件"], ["Search mail"]), 13, grey, "chrome")
    face(c, c.w - 48, 10, 32, me)
    c.text_right(c.w - 58, 17, me, 13, fg, "meta")
    # the folders
    c.rect(0, 53, 200, c.h - 53, (248, 249, 251))
    c.rect(16, 70, 150, 40, accent, radius=12)
    c.text(40, 80, ui(rng, k, ["写邮件"], ["Compose"]), 14, white, "chrome")
    for i, f in enumerate(ui(rng, k, [["收件箱", "已加星标", "已发送", "草稿", "客户咨询", "报价", "供应商"]],
                             [["Inbox", "Starred", "Sent", "Drafts", "Enquiries", "Quotes", "Suppliers"]])):
        y = 130 + i * 36
        if i == 0:
            c.rect(8, y - 6, 184, 30, mix(white, accent, 0.14), radius=15)
            c.text_right(180, y, str(rng.randrange(3, 40)), 12, fg, "chrome", bold=True)
        c.text(30, y, f, 14, fg, "chrome", bold=i == 0)
    # the conversation
    x0, x1 = 200, 970
    cw = x1 - x0 - 48
    subject = pick(rng, k, ["篷房咨询：{v} 6月21日"], ["Marquee enquiry: {v}, 21 June"]).format(v=venue)
    head = ui(rng, k, ["回复：{s}"], ["Re: {s}"]).format(s=subject)
    c.text(x0 + 24, 72, fit(c, head, 20, cw - 150), 20, fg, "meta", bold=True)
    chip(c, x0 + 34 + min(c.width(head, 20, True), cw - 150), 76, ui(rng, k, ["收件箱"], ["Inbox"]), 11, grey, (234, 236, 240), "chrome")
    folded = [(customer, pick(rng, k, ["您好，我们6月21日在{v}办婚礼，大约{g}位客人，想租一顶带地板的篷房……"],
                              ["Hello, we're getting married at {v} on 21 June with about {g} guests and would love a marquee "
                               "with a floor..."]).format(v=venue, g=guests), ui(rng, k, ["5月12日"], ["12 May"])),
              (seller, pick(rng, k, ["附件是第二版报价，含地板、照明和桌椅，定金三成。"],
                            ["Second quote attached, with flooring, lighting and furniture; thirty per cent to book."]),
               ui(rng, k, ["5月14日"], ["14 May"]))]
    y = 116
    for who, snippet, when in folded:
        c.rect(x0 + 24, y, cw, 60, white, radius=8, outline=rule)
        face(c, x0 + 40, y + 13, 34, who)
        c.text(x0 + 86, y + 10, fit(c, who, 14, 300), 14, fg, "meta", bold=True)
        c.text_right(x0 + 24 + cw - 16, y + 11, when, 12, grey, "time")
        c.text(x0 + 86, y + 33, fit(c, snippet, 13, cw - 90), 13, grey, "meta")
        y += 70
    top = y
    bx = x0 + 40
    bw = cw - 32
    face(c, bx, y + 18, 42, k["asker"])
    labels = ui(rng, k, [("发件人：", "收件人：", "抄送：")], [("From:", "To:", "Cc:")])
    lw = max(c.width(lb, 13) for lb in labels) + 8
    local = ".".join(w for w in k["asker"].lower().split() if w.isascii() and w.isalpha()) or rng.choice(["events", "sales", "office"])
    address = "%s@%s" % (local, FIRM_MAIL211[firm])
    hx = bx + 56
    c.text(hx, y + 16, labels[0], 13, grey, "chrome")
    c.text(hx + lw, y + 15, k["asker"], 14, fg, "sender", bold=True)
    c.text(hx + lw + 6 + c.width(k["asker"], 14, True), y + 16, "<%s>" % address, 13, grey, "meta")
    c.text(hx, y + 38, labels[1], 13, grey, "chrome")
    c.text(hx + lw, y + 38, me, 13, fg, "meta")
    c.text(hx, y + 60, labels[2], 13, grey, "chrome")
    c.text(hx + lw, y + 60, d[1], 13, fg, "meta")
    c.text_right(bx + bw, y + 16, ui(rng, k, ["5月15日 周四 08:36"], ["Thu 15 May, 08:36"]), 12, grey, "time")
    y += 94
    c.rect(bx, y, bw, 1, rule)
    y += 16
    y = lines_at(c, bx, y, pick(rng, k, ["{n}，你好：", "{n}："], ["Hi {n},", "Morning {n},"]).format(n=me), 14, fg, "meta", bw) + 4
    context = pick(rng, k, ["上面是{c}的咨询，已经交了定金，{g}位客人，6月21日在{v}。",
                            "{c}这单定下来了（往来邮件见上面），场地是{v}，{g}位客人。"],
                   ["{c} has paid the deposit (their mails are above): {g} guests at {v} on 21 June.",
                    "The {v} wedding is booked, see {c}'s mails above; {g} guests."]).format(c=customer, g=guests, v=venue)
    y = lines_at(c, bx, y, context, 14, fg, "meta", bw, 1.6) + 2
    y = lines_at(c, bx, y, asked(rng, k, joined=rng.random() < 0.6), 14, fg, "body", bw, 1.6) + 10
    y = lines_at(c, bx, y, pick(rng, k, ["谢谢！"], ["Thanks so much,"]), 14, fg, "meta", bw) + 2
    c.text(bx, y, k["asker"], 14, fg, "sender", bold=True)
    c.text(bx, y + 22, ui(rng, k, ["活动统筹 · {f}"], ["Event coordinator · {f}"]).format(f=firm), 12, grey, "meta")
    phone = ui(rng, k, ["手机 13%d %04d %04d"], ["M 07%d %03d %04d"]) % (rng.randrange(10), rng.randrange(1000), rng.randrange(10000))
    c.text(bx, y + 40, phone, 12, grey, "meta")
    y += 72
    if y + 60 < c.h - 20:
        c.rect(bx, y, 230, 44, (248, 248, 250), radius=6, outline=rule)
        c.rect(bx + 12, y + 10, 18, 24, (60, 140, 90), radius=3)
        c.text(bx + 40, y + 5, ui(rng, k, ["场地照片.zip"], ["site-photos.zip"]), 12, fg, "meta")
        c.text(bx + 40, y + 23, "%.1f MB" % rng.uniform(2.0, 18.0), 11, grey, "meta")
        y += 58
    c.rect(x0 + 24, top, cw, y - top + 4, None, radius=8, outline=rule)
    if y + 50 < c.h:
        bxx = x0 + 24
        for b in ui(rng, k, [["回复", "全部回复", "转发"]], [["Reply", "Reply all", "Forward"]]):
            w = c.width(b, 13) + 40
            c.rect(bxx, y + 14, w, 32, white, radius=16, outline=(200, 202, 208))
            c.text(bxx + 20, y + 21, b, 13, fg, "chrome")
            bxx += w + 12
    # the customer down the right
    c.rect(x1, 53, 1, c.h - 53, rule)
    sx, sw = x1 + 24, c.w - x1 - 48
    c.text(sx, 74, ui(rng, k, ["联系人"], ["Contact"]), 13, grey, "chrome", bold=True)
    face(c, sx, 100, 44, customer)
    c.text(sx + 56, 104, fit(c, customer, 15, sw - 56), 15, fg, "meta", bold=True)
    c.text(sx + 56, 126, ui(rng, k, ["客户 · 婚礼"], ["Customer · wedding"]), 12, grey, "meta")
    cl = "".join(ch for ch in customer.lower() if ch.isascii() and ch.isalpha())[:12] or "wedding%d" % rng.randrange(10, 99)
    c.text(sx, 164, "%s@%s" % (cl, pick(rng, k, ["163.com", "qq.com"], ["gmail.com", "btinternet.com"])), 13, fg, "meta")
    c.text(sx, 186, ui(rng, k, ["13%d %04d %04d"], ["07%d %03d %04d"]) % (rng.randrange(10), rng.randrange(1000), rng.randrange(10000)),
           13, fg, "meta")
    c.rect(sx, 220, sw, 1, rule)
    c.text(sx, 238, ui(rng, k, ["活动"], ["Event"]), 13, grey, "chrome", bold=True)
    event = [(ui(rng, k, ["日期"], ["Date"]), ui(rng, k, ["6月21日 周六"], ["Sat 21 June"])),
             (ui(rng, k, ["场地"], ["Venue"]), venue),
             (ui(rng, k, ["人数"], ["Guests"]), str(guests)),
             (ui(rng, k, ["篷型"], ["Marquee"]), ui(rng, k, ["9×21米 框架篷"], ["9 x 21 m frame"])),
             (ui(rng, k, ["销售"], ["Sales"]), seller)]
    y = 266
    for label, value in event:
        c.text(sx, y, label, 12, grey, "chrome")
        c.text(sx + 76, y, fit(c, value, 13, sw - 76), 13, fg, "time" if label == event[0][0] else "meta")
        y += 28
    c.rect(sx, y + 6, sw, 140, (226, 236, 246), radius=6)
    c.rect(sx, y + 6 + 100, sw, 40, GRASS211, radius=6)
    marquee(c, sx + 30, y + 40, sw - 60, 82, peaks=0)
    return c, k["truth"]


def cx_booking_record(rng, scale, fonts):
    """The hire system open on a booking's artwork tab: the job's header (customer, venue, date), its tabs, then label and
    value rows (requested by the asker, the customer, the site contact, the crew chief, the designer, the size and
    the date needed) and the brief with the request; the kit on the job and the site plan down the right, the job's
    history under the brief; the signed-in office user at the top."""
    k = content211(rng, *novel.item(rng, RECORD211), no_size=0.1, no_deadline=0.1)
    c = Canvas(1320, 840, scale, (240, 242, 245), fonts)
    fg, grey, rule = (30, 34, 42), (110, 116, 128), (222, 225, 230)
    white = (255, 255, 255)
    accent = rng.choice([(36, 110, 80), (44, 76, 160), (170, 80, 30)])
    d = k["decoys"]
    me = d[5]
    firm = pick(rng, k, *FIRM211)
    venue = pick(rng, k, *VENUES211)
    c.rect(0, 0, 200, c.h, mix(accent, (0, 0, 0), 0.5))
    c.text(20, 18, ui(rng, k, ["篷管家"], ["RigDesk"]), 18, white, "chrome", bold=True)
    for i, m in enumerate(ui(rng, k, [["看板", "订单", "日程", "器材库存", "搭建班组", "美工需求", "发票"]],
                             [["Dashboard", "Bookings", "Calendar", "Kit & stock", "Crews", "Artwork", "Invoices"]])):
        if i == 1:
            c.rect(0, 70 + i * 44, 200, 42, mix(accent, (0, 0, 0), 0.25))
        c.text(24, 82 + i * 44, m, 13, (232, 236, 240), "chrome", bold=i == 1)
    c.text(20, c.h - 36, fit(c, firm, 12, 170), 12, (190, 196, 204), "chrome")
    c.rect(200, 0, c.w - 200, 54, white)
    c.rect(200, 54, c.w - 200, 1, rule)
    job = "J-%04d" % rng.randrange(1200, 9800)
    c.text(224, 18, ui(rng, k, ["订单 / {j}"], ["Bookings / {j}"]).format(j=job), 13, grey, "chrome")
    face(c, c.w - 46, 11, 32, me)
    c.text_right(c.w - 56, 18, me, 13, fg, "meta")
    # the job's header
    customer = d[3]
    c.rect(224, 72, c.w - 248, 92, white, radius=6, outline=rule)
    c.text(246, 88, job, 20, fg, "meta", bold=True)
    chip(c, 258 + c.width(job, 20, True), 92, ui(rng, k, ["已确认"], ["Confirmed"]), 12, white, accent, "chrome")
    c.text(246, 124, fit(c, ui(rng, k, ["{c} · {v} · 6月21日 周六"], ["{c} · {v} · Sat 21 June"]).format(c=customer, v=venue), 14, 700), 14,
           fg, "meta")
    c.text_right(c.w - 46, 90, ui(rng, k, ["搭建 6月19日  撤场 6月23日"], ["Build 19 Jun   Strike 23 Jun"]), 12, grey, "time")
    tabs = ui(rng, k, [["概况", "器材清单", "场地图", "美工", "发票"]], [["Overview", "Kit list", "Site plan", "Artwork", "Invoices"]])
    x = 246
    for i, t in enumerate(tabs):
        w = c.width(t, 13, i == 3)
        c.text(x, 178, t, 13, accent if i == 3 else grey, "chrome", bold=i == 3)
        if i == 3:
            c.rect(x, 200, w, 3, accent)
        x += w + 36
    c.rect(224, 203, c.w - 248, 1, rule)
    # the artwork request
    px, pw = 224, 720
    c.rect(px, 218, pw, c.h - 238, white, radius=6, outline=rule)
    c.text(px + 22, 234, ui(rng, k, ["美工需求"], ["Artwork request"]), 15, fg, "chrome", bold=True)
    c.text_right(px + pw - 22, 236, ui(rng, k, ["待设计"], ["To design"]), 12, accent, "chrome", bold=True)
    rows = [(ui(rng, k, ["申请人"], ["Requested by"]), k["asker"], "sender"),
            (ui(rng, k, ["客户"], ["Customer"]), customer, "meta"),
            (ui(rng, k, ["现场联系人"], ["Site contact"]), d[4], "meta"),
            (ui(rng, k, ["搭建组长"], ["Crew chief"]), d[1], "meta"),
            (ui(rng, k, ["设计"], ["Designer"]), d[0], "meta"),
            (ui(rng, k, ["成品尺寸"], ["Size"]), dash(k["size_text"]), "body"),
            (ui(rng, k, ["需要日期"], ["Needed by"]), dash(due(k)), "body")]
    y = face_rows(c, px + 22, 268, rows, (k["asker"], customer, d[4], d[1], d[0]), 130, pw - 130 - 50, fg, grey, step=34)
    c.rect(px + 22, y + 2, pw - 44, 1, rule)
    y += 16
    c.text(px + 22, y, ui(rng, k, ["需求说明"], ["Brief"]), 13, grey, "chrome")
    text = asked(rng, k, size=False, deadline=False)
    if rng.random() < 0.5:
        text = pick(rng, k, ["客户想把{v}的入口弄得正式一点。\n", "这场是今年最大的一单，客户很看重细节。\n"],
                    ["The customer wants the way in at {v} to look smart.\n", "It's our biggest job this year and they notice details.\n"]) \
            .format(v=venue) + text
    lines = wrap(c, text, 14, pw - 72)
    c.rect(px + 22, y + 24, pw - 44, 24 + 22 * len(lines), (249, 250, 251), radius=4, outline=rule)
    for j, ln in enumerate(lines):
        c.text(px + 36, y + 36 + 22 * j, ln, 14, fg, "body")
    y += 24 + 24 + 22 * len(lines) + 18
    c.text(px + 22, y, ui(rng, k, ["记录"], ["History"]), 13, grey, "chrome")
    log = [(me, ui(rng, k, ["把设计指派给 {n}"], ["assigned the artwork to {n}"]).format(n=d[0]), ui(rng, k, ["今天 09:05"], ["Today 09:05"])),
           (d[1], ui(rng, k, ["上传了场地照片 6 张"], ["uploaded 6 site photos"]), ui(rng, k, ["昨天 17:40"], ["Yesterday 17:40"])),
           (k["asker"], ui(rng, k, ["新建了美工需求"], ["created the artwork request"]), ui(rng, k, ["昨天 16:12"], ["Yesterday 16:12"]))]
    y = timeline(c, px + 22, y + 26, pw - 44, log, (fg, grey, accent), step=28, cut=170) + 14
    if y + 60 < c.h - 20:
        c.text(px + 22, y, ui(rng, k, ["附件"], ["Files"]), 13, grey, "chrome")
        xx = px + 22
        for name in (ui(rng, k, ["入口现状.jpg"], ["way-in-now.jpg"]), ui(rng, k, ["客户标志.ai"], ["customer-logo.ai"])):
            fw = c.width(name, 12) + 44
            c.rect(xx, y + 24, fw, 30, (248, 249, 251), radius=6, outline=rule)
            c.rect(xx + 10, y + 31, 14, 16, (90, 150, 220) if name.endswith("jpg") else (230, 140, 40), radius=2)
            c.text(xx + 32, y + 31, name, 12, fg, "meta")
            xx += fw + 10
    # the kit and the site plan
    sx = px + pw + 20
    sw = c.w - sx - 24
    c.rect(sx, 218, sw, 236, white, radius=6, outline=rule)
    c.text(sx + 18, 234, ui(rng, k, ["本单器材"], ["Kit on this job"]), 15, fg, "chrome", bold=True)
    kit = ui(rng, k, [[("9×21米 框架篷", "1"), ("透明山墙", "2"), ("椰棕地毯（平方米）", "190"), ("水晶吊灯", "6"), ("圆桌 1.5米", "12"),
                       ("发电机 20kVA", "1")]],
             [[("9 x 21 m frame marquee", "1"), ("Clear gable end", "2"), ("Coco matting (m²)", "190"), ("Chandelier", "6"),
               ("Round table, 5 ft", "12"), ("Generator, 20 kVA", "1")]])
    for i, (name, qty) in enumerate(kit):
        yy = 268 + i * 30
        c.text(sx + 18, yy, fit(c, name, 13, sw - 80), 13, fg, "meta")
        c.text_right(sx + sw - 18, yy, qty, 13, grey, "meta")
    c.rect(sx, 470, sw, c.h - 490, white, radius=6, outline=rule)
    c.text(sx + 18, 486, ui(rng, k, ["场地图"], ["Site plan"]), 15, fg, "chrome", bold=True)
    ink = (70, 80, 90)
    fx, fy, fw, fh = sx + 18, 518, sw - 36, c.h - 558
    c.rect(fx, fy, fw, fh, (214, 230, 200))
    c.rect(fx + 12, fy, 16, fh, (200, 194, 180))  # the track in from the lane
    pw_ = fw - 64
    ph_ = pw_ * 9 / 21
    floor_plan(c, fx + 46, fy + 26, pw_, ph_, 12, ink, (250, 250, 246), numbers=False)
    py_ = fy + 26 + ph_ + 30
    c.rect(fx + 46, py_, fw * 0.5, 56, (228, 226, 220), outline=ink)
    for i in range(1, 7):  # the parking bays
        c.rect(fx + 46 + i * fw * 0.5 / 7, py_, 1, 22, ink)
    c.text(fx + 52, py_ + 32, ui(rng, k, ["停车区"], ["Parking"]), 10, ink, "chrome")
    c.rect(fx + fw - 64, py_ + 6, 30, 20, (96, 102, 110))
    c.text(fx + fw - 70, py_ + 30, ui(rng, k, ["发电机"], ["Gen."]), 10, ink, "chrome")
    c.text(fx + 6, fy + fh - 18, ui(rng, k, ["北 ↑  比例 1:200"], ["N ↑  scale 1:200"]), 10, ink, "chrome")
    return c, k["truth"]


def cx_docket_photo(rng, scale, fonts):
    """A delivery docket on its clipboard, photographed on the grass at the build: the firm's printed note (job,
    customer, venue, driver, crew, the kit and the customer's signature) and, clipped over its corner, a page torn
    from a pad handwritten to the designer with the request, signed by the asker; two steel stakes on the grass."""
    k = content211(rng, *novel.item(rng, DOCKET211), no_size=0.15)
    c = Canvas(1000, 780, scale, GRASS211, fonts)
    d = k["decoys"]
    firm = pick(rng, k, *FIRM211)
    venue = pick(rng, k, *VENUES211)
    for _ in range(700):  # the blades
        gx, gy = rng.uniform(0, 1000), rng.uniform(0, 780)
        line(c, [(gx, gy), (gx + rng.uniform(-3, 3), gy - rng.uniform(6, 14))], mix(GRASS211, rng.choice([(40, 70, 30), (170, 200, 120)]),
                                                                                        rng.uniform(0.2, 0.5)), 1.2)
    steel = (150, 154, 160)
    for sx, sy in ((760, 650), (836, 626)):
        line(c, [(sx, sy), (sx + 120, sy + 120)], steel, 7)
        c.draw.ellipse([c.px(sx - 14), c.px(sy - 14), c.px(sx + 10), c.px(sy + 10)], outline=steel, width=c.px(4))
    # the clipboard and the docket
    bx, by, bw, bh = 60, 40, 560, 700
    c.rect(bx + 6, by + 8, bw, bh, (50, 70, 40), radius=14)
    c.rect(bx, by, bw, bh, (150, 110, 70), radius=14)
    px, py, pw, ph = bx + 24, by + 50, bw - 48, bh - 70
    c.rect(px, py, pw, ph, (252, 252, 250))
    ink = (34, 36, 40)
    c.text(px + 20, py + 40, firm, 17, ink, "chrome", bold=True)
    c.text_right(px + pw - 20, py + 42, ui(rng, k, ["送货单"], ["DELIVERY NOTE"]), 14, ink, "chrome", bold=True)
    c.rect(px + 20, py + 68, pw - 40, 2, ink)
    job = "J-%04d" % rng.randrange(1200, 9800)
    heads = [(ui(rng, k, ["单号"], ["Job"]), job), (ui(rng, k, ["日期"], ["Date"]), ui(rng, k, ["6月19日"], ["19/06"])),
             (ui(rng, k, ["客户"], ["Customer"]), d[3]), (ui(rng, k, ["场地"], ["Venue"]), venue),
             (ui(rng, k, ["司机"], ["Driver"]), d[1]), (ui(rng, k, ["班组"], ["Crew"]), "%s, %s" % (d[2], d[4]) if k["ui_en"] else "%s、%s" % (d[2], d[4]))]
    for i, (label, value) in enumerate(heads):
        hx = px + 20 + (i % 2) * (pw - 40) / 2
        hy = py + 82 + (i // 2) * 26
        c.text(hx, hy, label, 12, (100, 100, 104), "chrome")
        c.text(hx + 66, hy, fit(c, value, 13, (pw - 40) / 2 - 74), 13, ink, "meta")
    y = py + 170
    cols = ui(rng, k, [("品名", "数量", "已装")], [("Item", "Qty", "Loaded")])
    c.rect(px + 20, y, pw - 40, 26, (232, 234, 236))
    c.text(px + 28, y + 6, cols[0], 12, ink, "chrome", bold=True)
    c.text(px + pw - 150, y + 6, cols[1], 12, ink, "chrome", bold=True)
    c.text(px + pw - 90, y + 6, cols[2], 12, ink, "chrome", bold=True)
    kit = ui(rng, k, [[("框架篷 6×12米", "1"), ("侧布（带窗）", "8"), ("地板模块", "24"), ("桌子 1.8米", "10"), ("折叠椅", "60"),
                       ("钢地钉", "40"), ("沙袋", "16")]],
             [[("Frame marquee 6 x 12 m", "1"), ("Window sidewall", "8"), ("Floor cassette", "24"), ("Trestle, 6 ft", "10"),
               ("Folding chair", "60"), ("Steel stake", "40"), ("Sandbag", "16")]])
    y += 26
    for name, qty in kit:
        c.rect(px + 20, y + 28, pw - 40, 1, (210, 212, 216))
        c.text(px + 28, y + 7, name, 13, ink, "meta")
        c.text(px + pw - 150, y + 7, qty, 13, ink, "meta")
        tick(c, px + pw - 80, y + 14, 14, (30, 50, 140))
        y += 29
    y += 26
    c.text(px + 20, y, ui(rng, k, ["以上物品已如数收到，完好无损。"], ["Received the above complete and in good order."]), 12, ink, "chrome")
    c.text(px + 20, y + 40, ui(rng, k, ["客户签字："], ["Customer signature:"]), 12, ink, "chrome")
    sy = y + 52
    line(c, [(px + 160, sy), (px + 190, sy - 16), (px + 206, sy + 2), (px + 236, sy - 18), (px + 262, sy - 2), (px + 300, sy - 10)],
         (30, 50, 140), 1.6)
    c.rect(px + 150, sy + 6, 220, 1, ink)
    c.text(px + 20, y + 74, ui(rng, k, ["签收人（正楷）："], ["Print name:"]), 12, ink, "chrome")
    pen_text(c, HAND211, px + 160, y + 66, d[3], 17, (30, 50, 140), "meta")
    c.rect(px + 150, y + 90, 220, 1, ink)
    # the clip
    c.rect(bx + bw / 2 - 80, by + 8, 160, 50, (186, 190, 196), radius=8)
    c.rect(bx + bw / 2 - 60, by + 20, 120, 16, (120, 124, 130), radius=6)
    # the pad's page laid over its right side, its writing on the page's lines
    pen = rng.choice([(30, 50, 140), (30, 30, 36)])
    head = pick(rng, k, ["{n}（设计）："], ["{n} (design) -"]).format(n=d[0])
    written = in_pen(c, HAND211, wrap, asked(rng, k, joined=True), 19, 340)
    sign = pick(rng, k, ["—— "], ["— "]) + k["asker"]
    nx, ny, nw = 500, 150, 420
    nh = max(330, 62 + 32 * (len(written) + 3) + 30)
    hide_under(c, nx, ny, nw + 6, nh + 8)
    c.rect(nx + 6, ny + 8, nw, nh, (50, 70, 40))
    c.rect(nx, ny, nw, nh, (253, 250, 228))
    for j in range((nh - 62) // 32):
        c.rect(nx, ny + 88 + j * 32, nw, 1, (180, 200, 226))
    c.rect(nx + 40, ny, 1, nh, (236, 150, 150))
    pen_text(c, HAND211, nx + 50, ny + 20, head, 19, pen, "meta")
    y = ny + 62
    for ln in written:
        pen_text(c, HAND211, nx + 50, y, ln, 19, pen, "body")
        y += 32
    pen_text(c, HAND211, nx + 50, y, pick(rng, k, ["辛苦啦"], ["Ta very much"]), 18, pen, "meta")
    pen_text(c, HAND211, nx + nw - 30 - in_pen(c, HAND211, lambda c: c.width(sign, 20)), y + 32, sign, 20, pen, "sender")
    photographed(c, rng)
    return c, k["truth"]


def cx_form_mailed(rng, scale, fonts):
    """A form's submission mailed to the design inbox and read on a phone: the mail from the form tool's own address,
    to the shared design mailbox, and in it the answers as label and value rows: the name field holding the asker,
    her depot, the job and its customer, what she needs, the size, the date, who to copy in; a link to the form's
    responses at the foot."""
    k = content211(rng, *novel.item(rng, FORM211), no_size=0.1, no_deadline=0.1)
    th = gen.THEMES[rng.choice(["white", "blue", "dark"])]
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey, rule, accent = th["text"], th["grey"], th["rule"], th["link"]
    d = k["decoys"]
    firm = pick(rng, k, *FIRM211)
    gen.status_bar(c, th, rng)
    c.rect(0, 28, c.w, 44, th["bg"])
    c.text(14, 39, ui(rng, k, ["< 设计组"], ["< Design"]), 16, accent, "chrome")
    for i in range(3):  # archive, delete, more
        c.rect(c.w - 110 + i * 36, 42, 18, 16, None, outline=accent)
    x, w = 16, c.w - 32
    form = ui(rng, k, ["美工需求登记表"], ["Artwork request form"])
    subject = ui(rng, k, ["新的提交：{f}"], ["New submission: {f}"]).format(f=form)
    y = lines_at(c, x, 84, subject, 19, fg, "meta", w, 1.35, bold=True) + 8
    tool = ui(rng, k, ["表单助手"], ["FormPost"])
    c.rect(x, y, 40, 40, accent, radius=8)
    c.text(x + 12, y + 9, tool[0], 18, (255, 255, 255), "chrome", bold=True)
    c.text(x + 52, y, tool, 15, fg, "meta", bold=True)
    c.text_right(x + w, y + 2, ui(rng, k, ["07:42"], ["7:42 AM"]), 12, grey, "time")
    inbox = "design@%s" % FIRM_MAIL211[firm]
    c.text(x + 52, y + 22, fit(c, ui(rng, k, ["发给 {m}"], ["to {m}"]).format(m=inbox), 12, w - 60), 12, grey, "meta")
    y += 60
    c.rect(0, y, c.w, 1, rule)
    y += 14
    card = mix(th["bg"], fg, 0.04)
    c.rect(x, y, w, 48, mix(th["bg"], accent, 0.12), radius=8)
    c.text(x + 14, y + 8, fit(c, form, 14, w - 28), 14, fg, "chrome", bold=True)
    c.text(x + 14, y + 27, fit(c, firm, 11, w - 28), 11, grey, "chrome")
    y += 60
    depot = pick(rng, k, ["城东仓库", "机场路仓库"], ["Northgate yard", "Riverside depot"])
    job = "J-%04d" % rng.randrange(1200, 9800)
    copy = d[1] if rng.random() < 0.7 else (", " if k["ui_en"] else "、").join((d[1], d[2]))
    rows = [(ui(rng, k, ["你的姓名"], ["Your name"]), k["asker"], "sender"),
            (ui(rng, k, ["所属仓库"], ["Depot"]), depot, "meta"),
            (ui(rng, k, ["订单号 / 客户"], ["Job no. / customer"]), "%s / %s" % (job, d[3]), "meta"),
            (ui(rng, k, ["需要做什么？"], ["What do you need?"]), asked(rng, k, size=False, deadline=False), "body"),
            (ui(rng, k, ["成品尺寸"], ["Finished size"]), dash(k["size_text"]), "body"),
            (ui(rng, k, ["需要日期"], ["Date needed"]), dash(due(k)), "body"),
            (ui(rng, k, ["抄送给谁？"], ["Copy in"]), copy, "meta")]
    def height(rows):
        return sum(42 + 20 * len(wrap(c, value, 14, w - 28)) for _, value, _ in rows)

    while y + height(rows) > c.h - 130 and len(rows) > 6:  # the last answer drops below the fold
        rows.pop()
    for label, value, role in rows:
        lines = wrap(c, value, 14, w - 28)
        h = 36 + 20 * len(lines)
        c.rect(x, y, w, h, card, radius=6)
        c.text(x + 14, y + 8, label, 11, grey, "chrome", bold=True)
        for j, ln in enumerate(lines):
            c.text(x + 14, y + 26 + 20 * j, ln, 14, fg, role)
        y += h + 6
    y += 8
    c.text(x, y, fit(c, ui(rng, k, ["提交时间 5月20日 07:41 · 第 {n} 条"], ["Submitted 20 May, 07:41 · response {n}"])
                     .format(n=rng.randrange(30, 140)), 11, w), 11, grey, "time")
    bw = c.width(ui(rng, k, ["查看全部回复"], ["View all responses"]), 13) + 40
    c.rect(x, y + 24, bw, 34, accent, radius=17)
    c.text(x + 20, y + 32, ui(rng, k, ["查看全部回复"], ["View all responses"]), 13, (255, 255, 255), "chrome")
    c.rect(0, c.h - 56, c.w, 56, th["bar"])
    c.rect(0, c.h - 56, c.w, 1, rule)
    for i, label in enumerate(ui(rng, k, [["回复", "全部回复", "转发"]], [["Reply", "Reply all", "Forward"]])):
        c.text(28 + i * 124, c.h - 38, label, 13, accent, "chrome")
    return c, k["truth"]


def cx_yard_channel(rng, scale, fonts):
    """The yard's team channel on a desktop in its compact view, each message one line of time, "Name:" and the words:
    the crew chief @-mentioning a driver, a weather bot's post, chatter, the asker's reason and then the request after
    her name, the designer's answer; the workspace's channels down the left with the designer signed in at their
    foot, the channel's members down the right. The earliest lines scroll away when the request would not fit."""
    entry = rng.choice(CHANNEL211)
    k = content211(rng, ([entry[0]], [entry[1]]), rng.choice(entry[2]))
    why = pick(rng, k, [entry[3][0]], [entry[3][1]])
    dark = rng.random() < 0.35
    bg, fg, grey, rule = ((26, 29, 33), (220, 222, 226), (140, 144, 150), (52, 56, 62)) if dark else \
        ((255, 255, 255), (29, 28, 34), (108, 108, 116), (226, 226, 230))
    c = Canvas(1340, 820, scale, bg, fonts)
    side = rng.choice([(40, 54, 70), (58, 34, 62), (30, 60, 48)])
    white = (255, 255, 255)
    d = k["decoys"]
    me = d[0]
    firm = pick(rng, k, *FIRM211)
    c.rect(0, 0, 250, c.h, side)
    c.text(18, 18, fit(c, firm, 16, 214), 16, white, "chrome", bold=True)
    c.rect(0, 54, 250, 1, mix(side, white, 0.15))
    chans = ui(rng, k, [["仓库", "本周搭建", "车队", "美工", "闲聊"]], [["yard", "builds-this-week", "vans", "artwork", "random"]])
    y = 70
    c.text(18, y, ui(rng, k, ["频道"], ["Channels"]), 12, (190, 196, 206), "chrome")
    y += 26
    for i, ch in enumerate(chans):
        if i == 0:
            c.rect(8, y - 4, 234, 28, mix(side, white, 0.2), radius=6)
        c.text(24, y, "# " + ch, 14, white if i == 0 else (200, 206, 214), "chrome", bold=i == 0)
        y += 30
    y += 14
    c.text(18, y, ui(rng, k, ["私信"], ["Direct messages"]), 12, (190, 196, 206), "chrome")
    y += 26
    for who in [d[5]] + others211(rng, k, 2):
        c.circle(22, y + 4, 10, (60, 180, 110) if rng.random() < 0.6 else (150, 150, 150))
        c.text(42, y, fit(c, who, 14, 190), 14, (200, 206, 214), "meta")
        y += 30
    c.rect(0, c.h - 60, 250, 1, mix(side, white, 0.15))
    face(c, 16, c.h - 48, 34, me)
    c.text(60, c.h - 48, fit(c, me, 13, 170), 13, white, "meta", bold=True)
    c.text(60, c.h - 28, ui(rng, k, ["在线"], ["Active"]), 11, (190, 196, 206), "chrome")
    # the channel
    mx, rx = 250, c.w - 260
    c.text(mx + 24, 16, "# " + chans[0], 17, fg, "chrome", bold=True)
    c.text(mx + 24, 40, ui(rng, k, ["仓库进出、装车和器材"], ["What's in, what's out and what's on the lorries"]), 12, grey, "chrome")
    c.rect(mx, 66, c.w - mx, 1, rule)
    bot = ui(rng, k, ["天气机器人"], ["WeatherBot"])
    venue = pick(rng, k, *VENUES211)
    hands = others211(rng, k, 2)
    run = pick(rng, k, ["今天你开七号车去{v}，先拉地板", "去{v}的车八点前出门"],
               ["you're on lorry 7 to {v} today, floor first", "the {v} load leaves by eight"]).format(v=venue)
    said = [("day", None, ui(rng, k, ["周一"], ["Monday"]), "chrome"),
            ("08:02", d[3], pick(rng, k, ["周末三单都撤完了，器材下午到", "{v}那单的客户说草坪压坏了一块"],
                                 ["All three weekend jobs are down, kit back this afternoon",
                                  "The {v} customer says we've marked their lawn"]).format(v=venue), "meta"),
            ("08:15", hands[1], pick(rng, k, ["我去看看，拍照发群里", "收到"], ["I'll go and look and post photos", "Noted"]), "meta"),
            ("11:40", d[5], pick(rng, k, ["新到的一百根地钉放在三号架", "洗篷机下午停用检修"], ["The hundred new stakes are on rack 3",
                                                                            "Canvas washer is out for repair this afternoon"]),
             "meta"),
            ("14:26", bot, ui(rng, k, ["今日归还 5 单，缺件 2 项"], ["Returns today: 5 jobs, 2 items short"]), "meta"),
            ("day", None, ui(rng, k, ["昨天"], ["Yesterday"]), "chrome"),
            ("15:48", d[5], pick(rng, k, ["周日撤场回来的侧布有两片撕了，放在维修区", "{v}那单的地板少回来两块"],
                                 ["Two sidewalls came back torn from Sunday's strike, they're in the repair bay",
                                  "Two floor cassettes short back from the {v} job"]).format(v=venue), "meta"),
            ("15:52", hands[0], pick(rng, k, ["维修区的缝纫机修好了", "我明天一早去补"], ["Sewing machine in the repair bay is fixed",
                                                                           "I'll patch them first thing"]), "meta"),
            ("16:30", bot, ui(rng, k, ["今日归还 3 单，已全部入库"], ["Returns today: 3 jobs, all checked in"]), "meta"),
            ("17:05", hands[1], pick(rng, k, ["明早谁开叉车？", "三号车的年检约到下周一了"], ["Who's on the forklift in the morning?",
                                                                           "Lorry 3's MOT is booked for Monday"]), "meta"),
            ("17:09", d[1], pick(rng, k, ["我来", "收到"], ["Me", "Noted"]), "meta"),
            ("day", None, ui(rng, k, ["今天"], ["Today"]), "chrome"),
            ("06:41", d[1], "@%s %s" % (d[2], run), "meta"),
            ("06:58", bot, ui(rng, k, ["今日阵风 最大 38 km/h，午后转小"], ["Gusts up to 24 mph today, easing after lunch"]), "meta"),
            ("07:12", d[4], pick(rng, k, CHATTER211, EN_CHATTER211), "meta"),
            ("07:20", d[2], pick(rng, k, ["收到，钥匙拿了", "好，我先去加油"], ["Got it, have the keys", "OK, fuelling up first"]), "meta"),
            ("07:33", k["asker"], why, "meta"),
            ("07:34", k["asker"], asked(rng, k, joined=True), "body"),
            ("07:52", me, pick(rng, k, ACKS211, EN_ACKS211), "meta")]
    tw = rx - mx - 48 - 56

    def lines(c, said, y):
        for when, who, text, role in said:
            if when == "day":  # the day's rule with its label on it
                dw = c.width(text, 12) + 24
                c.rect(mx + 24, y + 10, rx - mx - 48, 1, rule)
                c.rect(mx + (rx - mx - dw) / 2, y, dw, 20, bg, radius=10, outline=rule)
                c.text(mx + (rx - mx - dw) / 2 + 12, y + 2, text, 12, fg, role, bold=True)
                y += 34
                continue
            c.text(mx + 24, y + 2, when, 11, grey, "time")
            y = spoken(c, mx + 80, y, who + ": ", text, 14, fg, "sender" if who == k["asker"] else "meta", role, tw, 1.5) + 8
        return y

    while lines(Canvas(c.w, 3000, c.s, bg, fonts), said, 84) > c.h - 90 and said[0][1] != k["asker"]:
        said.pop(0)
    lines(c, said, max(84, c.h - 90 - lines(Canvas(c.w, 3000, c.s, bg, fonts), said, 0)))  # the newest sit on the composer
    c.rect(mx + 24, c.h - 70, rx - mx - 48, 48, bg, radius=8, outline=mix(rule, fg, 0.2))
    c.text(mx + 40, c.h - 55, ui(rng, k, ["发消息到 #{c}"], ["Message #{c}"]).format(c=chans[0]), 13, grey, "chrome")
    # the members
    c.rect(rx, 67, 1, c.h - 67, rule)
    c.text(rx + 20, 84, ui(rng, k, ["成员 · {n}"], ["Members · {n}"]).format(n=rng.randrange(12, 40)), 13, grey, "chrome", bold=True)
    y = 116
    for who in [d[1], d[2], d[3], d[4], me, k["asker"], d[5]] + others211(rng, k, 3):
        if y > c.h - 40:
            break
        face(c, rx + 20, y, 26, who)
        c.circle(rx + 40, y + 18, 9, (60, 180, 110) if who in (me, d[1], k["asker"]) or rng.random() < 0.4 else (150, 150, 150))
        c.text(rx + 56, y + 4, fit(c, who, 13, 180), 13, fg, "meta")
        y += 38
    return c, k["truth"]


def cx_intranet_post(rng, scale, fonts):
    """The firm's intranet on a desktop, a post in the yard's group open: its byline "Posted by" the asker over the
    title, her words with the request and a photo of a marquee on a lawn at dusk; the comments under it, the
    designer answering, a rigger @-mentioning another, one more; the upcoming builds with their crew chiefs and the
    new starters down the right; the signed-in member of staff at the top."""
    entry = rng.choice(POST211)
    k = content211(rng, ([entry[0]], [entry[1]]), rng.choice(entry[2]))
    c = Canvas(1300, 860, scale, (243, 244, 246), fonts)
    fg, grey, rule = (30, 32, 38), (108, 112, 120), (222, 224, 228)
    white = (255, 255, 255)
    accent = rng.choice([(30, 90, 170), (150, 50, 40), (20, 110, 90)])
    d = k["decoys"]
    firm = pick(rng, k, *FIRM211)
    c.rect(0, 0, c.w, 56, accent)
    hub = ui(rng, k, ["内网"], ["Hub"])
    c.text(24, 16, "%s %s" % (firm, hub), 17, white, "chrome", bold=True)
    c.rect(420, 12, 420, 32, mix(accent, white, 0.2), radius=16)
    c.text(440, 19, ui(rng, k, ["搜索同事、文件、帖子"], ["Search people, files and posts"]), 13, (230, 236, 244), "chrome")
    face(c, c.w - 48, 12, 32, d[5])
    c.text_right(c.w - 58, 19, d[5], 13, white, "meta")
    # the left
    for i, m in enumerate(ui(rng, k, [["首页", "公告", "小组", "文件", "通讯录"]], [["Home", "News", "Groups", "Files", "People"]])):
        c.text(32, 84 + i * 36, m, 14, accent if i == 2 else fg, "chrome", bold=i == 2)
    c.rect(20, 280, 200, 1, rule)
    c.text(32, 296, ui(rng, k, ["我的小组"], ["My groups"]), 12, grey, "chrome", bold=True)
    groups = ui(rng, k, [["仓库与车队", "销售与客户", "安全委员会", "办公室"]], [["Yard & vans", "Sales & customers", "Safety committee",
                                                                              "Office"]])
    for i, g in enumerate(groups):
        if i == 0:
            c.rect(20, 318 + i * 32, 200, 28, mix(white, accent, 0.14), radius=6)
        c.text(32, 322 + i * 32, g, 13, fg, "chrome", bold=i == 0)
    # the post, measured first so that its card fits it
    mx, mw = 244, 720
    x, w = mx + 24, mw - 48
    byline = ui(rng, k, ["由 {n} 发布于「{g}」"], ["Posted by {n} in {g}"]).format(n=k["asker"], g=groups[0])
    posted = ui(rng, k, ["2小时前 · 所有员工可见"], ["2h · Everyone"])
    title = capital(pick(rng, k, ["求助：{d}", "想请设计帮忙：{d}"], ["Design wanted: {d}", "Could design help with a {d}?"]).format(d=k["deliverable"]))
    context = pick(rng, k, [entry[3][0]], [entry[3][1]])
    request = asked(rng, k, joined=rng.random() < 0.5)
    sky = rng.choice([((250, 190, 140), (120, 110, 160)), ((180, 210, 236), (230, 236, 244))])
    peaks = rng.choice([0, 3])
    likes = ui(rng, k, ["赞 {a} · 评论 3"], ["{a} likes · 3 comments"]).format(a=rng.randrange(6, 60))
    ago = ui(rng, k, ["1小时前"], ["1h"])
    comments = [(d[0], ui(rng, k, ["回复 {n}"], ["Replying to {n}"]).format(n=k["asker"]), pick(rng, k, ACKS211, EN_ACKS211)),
                (d[1], None, "@%s %s" % (d[2], pick(rng, k, ["周四培训别迟到，带上安全鞋", "你上次借的棘轮扳手还没还"],
                                                   ["Thursday's training, don't be late, bring your boots",
                                                    "you've still got my ratchet from last week"]))),
                (d[3], None, pick(rng, k, ["支持，上次搭建的照片我这里有", "顺便把英文版也做一下？"], ["Good idea, I've photos from the last build",
                                                                                "Worth doing an English one too?"]))]

    def post(c, y):
        face(c, x, y, 44, k["asker"])
        named(c, x + 56, y + 2, fit(c, byline, 14, w - 120), k["asker"], 14, fg, "meta", bold=True)
        c.text(x + 56, y + 24, posted, 12, grey, "time")
        c.text_right(x + w, y + 4, "···", 16, grey, "chrome")
        y = lines_at(c, x, y + 62, title, 19, fg, "meta", w, 1.4, bold=True) + 6
        y = lines_at(c, x, y, context, 14, fg, "meta", w, 1.6)
        y = lines_at(c, x, y, request, 14, fg, "body", w, 1.6) + 8
        ph = 190
        for j in range(0, ph, 4):
            c.rect(x, y + j, w, min(4, ph - j), mix(sky[1], sky[0], j / ph))
        c.rect(x, y + ph - 46, w, 46, mix(GRASS211, (0, 0, 0), 0.15))
        marquee(c, x + w * 0.22, y + 46, w * 0.56, ph - 70, peaks=peaks)
        for i in range(12):  # festoon lights along the eave
            c.circle(x + w * 0.22 + i * w * 0.56 / 11 - 3, y + 46 + (ph - 70) * 0.46 - 4, 6, (255, 226, 140))
        y += ph + 14
        c.text(x, y, likes, 12, grey, "chrome")
        c.rect(x, y + 26, w, 1, rule)
        y += 40
        for who, to, text in comments:
            tl = wrap(c, text, 14, w - 70)
            h = 26 + (18 if to else 0) + 21 * len(tl) + 22
            if y + h > c.h - 40:
                break
            face(c, x, y, 34, who)
            c.rect(x + 46, y - 4, w - 46, h - 6, (246, 247, 249), radius=10)
            c.text(x + 58, y + 2, fit(c, who, 13, w - 200), 13, fg, "meta", bold=True)
            c.text_right(x + w - 12, y + 3, ago, 11, grey, "time")
            yy = y + 22
            if to:
                c.text(x + 58, yy, fit(c, to, 12, w - 70), 12, accent, "quote")
                yy += 18
            for ln in tl:
                c.text(x + 58, yy, ln, 14, fg, "meta")
                yy += 21
            y += h + 8
        return y

    bottom = post(Canvas(c.w, c.h, c.s, white, fonts), 96)
    c.rect(mx, 76, mw, bottom - 76 + 10, white, radius=8, outline=rule)
    post(c, 96)
    # the right
    sx = mx + mw + 24
    sw = c.w - sx - 24
    c.rect(sx, 76, sw, 250, white, radius=8, outline=rule)
    c.text(sx + 18, 92, ui(rng, k, ["近期搭建"], ["Coming up"]), 15, fg, "chrome", bold=True)
    builds = [(ui(rng, k, ["6月14日 周六"], ["Sat 14 Jun"]), pick(rng, k, *VENUES211), d[4]),
              (ui(rng, k, ["6月21日 周六"], ["Sat 21 Jun"]), pick(rng, k, *VENUES211), d[1]),
              (ui(rng, k, ["6月28日 周六"], ["Sat 28 Jun"]), pick(rng, k, ["县农展会", "滨湖音乐节"], ["County show", "Lakeside festival"]), d[2])]
    y = 126
    for when, where, chief in builds:
        c.text(sx + 18, y, when, 12, accent, "time", bold=True)
        c.text(sx + 18, y + 18, fit(c, where, 13, sw - 36), 13, fg, "meta")
        c.text(sx + 18, y + 36, fit(c, ui(rng, k, ["组长：{n}"], ["Crew chief: {n}"]).format(n=chief), 12, sw - 36), 12, grey, "meta")
        y += 64
    c.rect(sx, 342, sw, 200, white, radius=8, outline=rule)
    c.text(sx + 18, 358, ui(rng, k, ["欢迎新同事"], ["New starters"]), 15, fg, "chrome", bold=True)
    y = 392
    for who, job in zip(others211(rng, k, 3), ui(rng, k, [["搭建工", "司机", "仓库"]], [["Rigger", "Driver", "Yard"]])):
        face(c, sx + 18, y, 30, who)
        c.text(sx + 58, y, fit(c, who, 13, sw - 76), 13, fg, "meta")
        c.text(sx + 58, y + 18, job, 11, grey, "chrome")
        y += 46
    return c, k["truth"]


def cx_planner_share(rng, scale, fonts):
    """A wedding's seating plan in the layout planner on a desktop: the tools, the furniture library, the marquee's plan
    with its tables, dance floor and bar, the plan's details (the customer, the venue, the guests, who drew it, who
    last changed it); over its lower corner the notice of the asker's "shared with you" with her message holding the
    request, the designer signed in at the top."""
    k = content211(rng, *novel.item(rng, PLAN211))
    c = Canvas(1360, 820, scale, (236, 238, 241), fonts)
    fg, grey, rule = (30, 32, 38), (108, 112, 120), (220, 222, 226)
    white = (255, 255, 255)
    accent = rng.choice([(230, 110, 40), (40, 120, 200), (120, 80, 190)])
    d = k["decoys"]
    me = d[0]
    venue = pick(rng, k, *VENUES211)
    customer = d[3]
    tables = rng.choice([12, 15, 18])
    guests = tables * 8 - rng.randrange(0, 6)
    c.rect(0, 0, c.w, 50, (34, 36, 42))
    c.rect(14, 12, 26, 26, accent, radius=6)
    app = ui(rng, k, ["篷图"], ["Tentplan"])
    c.text(50, 14, app, 16, white, "chrome", bold=True)
    plan = pick(rng, k, ["{c}婚礼 9×21米 第3版"], ["{c} wedding, 9x21 m, v3"]).format(c=customer)
    c.text(50 + c.width(app, 16, True) + 24, 16, fit(c, plan, 14, 520), 14, (220, 222, 228), "meta")
    face(c, c.w - 46, 9, 32, me)
    c.text_right(c.w - 56, 16, me, 13, white, "meta")
    # the tools
    c.rect(0, 50, c.w, 44, white)
    c.rect(0, 94, c.w, 1, rule)
    x = 20
    for i, t in enumerate(ui(rng, k, [["选择", "圆桌", "长桌", "舞池", "吧台", "文字", "尺寸标注"]],
                             [["Select", "Round table", "Trestle", "Dance floor", "Bar", "Text", "Measure"]])):
        w = c.width(t, 13) + 24
        if i == 0:
            c.rect(x - 2, 58, w + 4, 28, mix(white, accent, 0.18), radius=6)
        c.text(x + 10, 63, t, 13, fg, "chrome")
        x += w + 10
    c.text_right(c.w - 20, 63, ui(rng, k, ["缩放 75%"], ["Zoom 75%"]), 13, grey, "chrome")
    # the library
    c.rect(0, 95, 220, c.h - 95, white)
    c.rect(220, 95, 1, c.h - 95, rule)
    c.text(18, 112, ui(rng, k, ["家具库"], ["Library"]), 14, fg, "chrome", bold=True)
    lib = ui(rng, k, [["圆桌 1.5米（8座）", "圆桌 1.8米（10座）", "长桌 1.8米", "舞池板 1×1米", "吧台单元", "自助餐台", "乐队舞台"]],
              [["Round table 5 ft (8)", "Round table 6 ft (10)", "Trestle 6 ft", "Dance floor panel 1 m", "Bar unit", "Buffet table",
                "Band stage"]])
    for i, item in enumerate(lib):
        y = 146 + i * 48
        c.rect(18, y, 32, 32, (244, 245, 247), radius=4, outline=rule)
        if i < 2:
            c.circle(24, y + 6, 20, white)
        else:
            c.rect(24, y + 10, 20, 12, (200, 180, 150))
        c.text(60, y + 8, fit(c, item, 12, 150), 12, fg, "chrome")
    # the plan
    px, pr = 221, c.w - 300
    for gx in range(px + 20, pr, 30):
        c.rect(gx, 95, 1, c.h - 95, (228, 230, 234))
    for gy in range(110, c.h, 30):
        c.rect(px, gy, pr - px, 1, (228, 230, 234))
    pw = pr - px - 120
    ph = pw * 9 / 21
    top = 95 + (c.h - 95 - ph) / 2 - 40
    floor_plan(c, px + 60, top, pw, ph, tables, (60, 64, 72), white, labels=ui(rng, k, [("吧台", "舞池")], [("BAR", "DANCE FLOOR")]))
    c.text(px + 60, top - 24, ui(rng, k, ["21.0 米"], ["21.0 m"]), 12, accent, "chrome")
    c.rect(px + 60, top - 8, pw, 1, accent)
    c.text(px + 22, top + ph / 2 - 30, ui(rng, k, ["9米"], ["9 m"]), 12, accent, "chrome")
    # the details
    c.rect(pr, 95, 1, c.h - 95, rule)
    c.rect(pr + 1, 95, c.w - pr, c.h - 95, white)
    sx, sw = pr + 20, c.w - pr - 40
    c.text(sx, 114, ui(rng, k, ["方案信息"], ["Plan details"]), 14, fg, "chrome", bold=True)
    details = [(ui(rng, k, ["客户"], ["Customer"]), customer), (ui(rng, k, ["场地"], ["Venue"]), venue),
               (ui(rng, k, ["人数"], ["Guests"]), str(guests)), (ui(rng, k, ["篷型"], ["Marquee"]), ui(rng, k, ["框架篷 9×21米"], ["Frame, 9 x 21 m"])),
               (ui(rng, k, ["绘制"], ["Drawn by"]), d[1]), (ui(rng, k, ["最后修改"], ["Last edited by"]), d[2])]
    y = 148
    for label, value in details:
        c.text(sx, y, label, 12, grey, "chrome")
        c.text(sx, y + 18, fit(c, value, 13, sw), 13, fg, "meta")
        y += 46
    # the share's notice over the corner
    nw = 400
    body = wrap(c, asked(rng, k, joined=rng.random() < 0.6), 13, nw - 100)
    nh = 134 + 20 * len(body)
    nx, ny = c.w - nw - 24, c.h - nh - 24
    hide_under(c, nx, ny, nw + 4, nh + 6)
    c.rect(nx + 3, ny + 5, nw, nh, (170, 174, 182), radius=12)
    c.rect(nx, ny, nw, nh, white, radius=12, outline=rule)
    face(c, nx + 18, ny + 18, 40, k["asker"])
    verb = ui(rng, k, ["{n} 共享给你一个方案"], ["{n} shared a plan with you"]).format(n=k["asker"])
    named(c, nx + 70, ny + 18, fit(c, verb, 14, nw - 110), k["asker"], 14, fg, "meta", bold=True)
    c.text_right(nx + nw - 16, ny + 16, "×", 16, grey, "chrome")
    c.text(nx + 70, ny + 40, fit(c, plan, 12, nw - 90), 12, grey, "meta")
    yy = ny + 68
    c.rect(nx + 70, yy - 4, 3, 20 * len(body) + 6, mix(white, accent, 0.5))
    for ln in body:
        c.text(nx + 82, yy, ln, 13, fg, "body")
        yy += 20
    bx = nx + 70
    for i, b in enumerate(ui(rng, k, [["打开", "稍后"]], [["Open", "Later"]])):
        bw = c.width(b, 13) + 36
        c.rect(bx, ny + nh - 46, bw, 30, accent if i == 0 else white, radius=15, outline=None if i == 0 else rule)
        c.text(bx + 18, ny + nh - 40, b, 13, white if i == 0 else fg, "chrome")
        bx += bw + 10
    return c, k["truth"]


LOOKS211 = {name[3:]: f for name, f in globals().items() if name.startswith("cx_")}


if __name__ == "__main__":
    novel.main_of(LOOKS211, "novel211.")
