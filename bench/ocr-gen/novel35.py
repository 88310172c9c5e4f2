#!/usr/bin/python3 -B
"""A thirty-fifth group of screens, all from sport, fitness, travel and
tourism (a gym chain's class timetable with a poster request beside it, a
sports club's match-day channel, a travel agency's brochure mail, a hotel
booking platform's campaign desk, a ski resort's patrol group on a phone, a
running race's bib and medal request form filled in by pen, a scenic area's
sign survey with its comment cards, an airline lounge's team chat about the
menu card), with names, deliverables, asks, sizes, deadlines, labels and
chatter of their own.

These looks and this vocabulary train no model but the requester's and the size and
deadline one, and those only up to its last trained group
(gen.novel_trainable); a later group's score is a check of how far the engine
reads screens it was not fitted to.

  /usr/bin/python3 -B novel35.py --out DIR [--seed novel35] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel35.<look>", held out), so score.py reads the set
unchanged.
"""

import novel
from draw import Canvas
from novel import bubble, chip, dot, due, lines_at, mix, pick, request_text2
from novel5 import fit, ui
from novel16 import field, pen_text, photographed
from novel17 import HAND, scanned

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

SURNAMES35 = "戢浑隽谯阚訾"
COMMON35 = "卢吕邓苏熊石"
GIVEN35 = ["越峰", "登高", "逐浪", "凌波", "雪峤", "跃然", "野航", "远川", "步青", "翠微", "云舟", "健行", "苗苗", "秋燕",
           "攀峰", "建岭", "秀岚", "小驰", "峣", "濑", "骋", "嵩"]
EN_FIRST35 = ["Tansy", "Bryony", "Hattie", "Otis", "Marlowe", "Fitz", "Araceli", "Benedick", "Elodie", "Peadar", "Saskia",
              "Wilbur", "Delphina", "Crosby"]
EN_LAST35 = ["Cholmondeley", "Gresham", "Hawksworth", "Mallory", "Thwaite", "Uttley", "Pocklington", "Netherclift",
             "Pilkington", "Higginbottom", "Ackerley", "Scarisbrick", "Winterbottom", "Sidebottom", "Hebblethwaite"]
PINYIN35 = ["Lu Yuefeng", "Deng Lingbo", "Su Yuanchuan", "Xiong Yunzhou", "Shi Buqing", "Lyu Xiaochi"]

DELIVERABLES35 = [("会员月活动海报", "会员月"), ("打卡挑战长图", "打卡挑战"), ("门店开业易拉宝", "易拉宝")]
EN_DELIVERABLES35 = [("members' month poster", "members' month"), ("check-in challenge graphic", "check-in challenge")]
# what each look's asker is most likely to want
GYM35 = ([("团课课表海报", "课表海报"), ("新课程上线海报", "新课程"), ("私教体验课单页", "体验课"), ("周末燃脂营海报", "燃脂营")],
         [("class timetable poster", "timetable poster"), ("spin class launch poster", "spin class"),
          ("free trial week flyer", "trial week"), ("boot camp poster", "boot camp")])
MATCH35 = ([("主场比赛日程序册", "程序册"), ("首发阵容图", "首发阵容"), ("赛前海报", "赛前海报"), ("球员入场背景板", "入场背景板")],
           [("match-day programme", "programme"), ("starting line-up graphic", "line-up"),
            ("derby poster", "derby poster"), ("player walk-out backdrop", "walk-out backdrop")])
TOUR35 = ([("海岛线路宣传册", "宣传册"), ("秋季赏枫团单页", "赏枫团"), ("研学旅行折页", "研学折页"), ("签证须知插页", "签证须知")],
          [("island tour brochure", "tour brochure"), ("autumn foliage tour leaflet", "foliage tour"),
           ("tri-fold for the rail journeys", "tri-fold"), ("visa notes insert", "visa notes")])
HOTEL35 = ([("早鸟预订推广横幅", "早鸟"), ("连住优惠 banner", "连住优惠"), ("亲子套房活动头图", "亲子套房"), ("会员日弹窗", "会员日")],
           [("early-bird booking banner", "early-bird"), ("stay-three-pay-two banner", "stay-three"),
            ("family suite hero image", "family suite"), ("members' day pop-up", "members' day")])
SKI35 = ([("雪道地图更新版", "雪道地图"), ("新开雪道指示牌", "指示牌"), ("夜滑开放公告", "夜滑"), ("缆车排队提示牌", "缆车")],
         [("updated piste map", "piste map"), ("new run signboard", "run signboard"), ("night skiing notice", "night skiing"),
          ("lift queue sign", "lift queue")])
RACE35 = ([("参赛号码布", "号码布"), ("完赛奖牌", "奖牌"), ("参赛包封套", "参赛包"), ("补给站指示旗", "补给站")],
          [("race bib", "race bib"), ("finisher's medal", "medal"), ("race pack envelope", "race pack"),
           ("aid station flag", "aid station")])
SIGN35 = ([("景点导览牌", "导览牌"), ("游步道指示牌", "游步道"), ("安全警示牌", "警示牌"), ("景点介绍牌", "介绍牌")],
          [("trailhead orientation board", "orientation board"), ("waymarker set", "waymarker"),
           ("cliff safety sign", "safety sign"), ("heritage interpretation panel", "interpretation panel")])
LOUNGE35 = ([("贵宾室菜单卡", "菜单卡"), ("冬季酒水单", "酒水单"), ("早餐台标签", "早餐台"), ("桌面立牌", "立牌")],
            [("lounge menu card", "menu card"), ("winter drinks list", "drinks list"), ("breakfast buffet labels", "buffet labels"),
             ("fold-over table card", "table card")])

ASKS35 = ["麻烦设计出一版{d}", "{d}想请设计组帮忙", "{d}能排进这周吗", "求设计支援：{d}", "我们这边需要{d}"]
EN_ASKS35 = ["Could the studio put together a {d}?", "Need a {d} please", "Any chance of a {d} this week?",
             "Requesting a {d} from design", "We're hunting for a {d}"]
SIZES35 = [("85×190cm", "85cm×190cm"), ("宽85 高200厘米", "85cm×200cm"), ("A4 四折页", "A4"), ("1080*1920", "1080×1920"),
           ("750×420", "750×420")]
EN_SIZES35 = [("85 x 190 cm", "85cm×190cm"), ("A4 roll fold", "A4"), ("1080 by 1920", "1080×1920"), ("750 x 420 px", "750×420")]
# what posters, banners, bibs and signs measure on these screens
POSTER_SIZES35 = ([("A1 竖幅", "A1"), ("45×64厘米", "45cm×64cm"), ("1242*2436", "1242×2436")],
                  [("A1, portrait way up", "A1"), ("45 x 64 cm", "45cm×64cm"), ("1242 x 2436", "1242×2436")])
PRINT_SIZES35 = ([("A5 24页骑马钉", "A5"), ("205×275mm", "205mm×275mm"), ("A4 四折页", "A4"), ("185×260毫米", "185mm×260mm")],
                 [("A5, 24 pages saddle-stitched", "A5"), ("205 x 275 mm", "205mm×275mm"), ("A4 roll fold", "A4")])
BANNER_SIZES35 = ([("750×420", "750×420"), ("1125*600", "1125×600"), ("1920×640", "1920×640")],
                  [("750 x 420 px", "750×420"), ("1125x600", "1125×600"), ("1920 x 640", "1920×640")])
SIGN_SIZES35 = ([("宽1.2米×高0.8米", "1.2m×0.8m"), ("60×90cm", "60cm×90cm"), ("宽2.4 高1.6米", "2.4m×1.6m")],
                [("1.2 x 0.8 m", "1.2m×0.8m"), ("600 x 1000 mm", "600mm×1000mm"), ("2.4m by 1.6m", "2.4m×1.6m")])
BIB_SIZES35 = ([("24×20cm", "24cm×20cm"), ("8×8厘米", "8cm×8cm"), ("20×15厘米", "20cm×15cm")],
               [("24 x 20 cm", "24cm×20cm"), ("80 x 80 mm", "80mm×80mm"), ("200 x 150 mm", "200mm×150mm")])
CARD_SIZES35 = ([("A5 对折卡", "A5"), ("DL 99×210mm", "99mm×210mm"), ("12×17厘米", "12cm×17cm")],
                [("A5 folded card", "A5"), ("DL, 99 x 210 mm", "99mm×210mm"), ("105 x 148 mm", "105mm×148mm")])
SIZE_FORMS35 = ["规格定成{s}", "成品就做{s}", "出个{s}的", "尺寸就按{s}"]
EN_SIZE_FORMS35 = ["trimmed down to {s}", "to measure {s}", "{s} if poss", "spec'd at {s}"]
DEADLINES35 = [("周六开赛前", "周六开赛"), ("12月30日上午", "12月30日上午"), ("下周三下午三点前", "下周三下午三点"), ("开售前", "开售"),
               ("后天早上八点前", "后天早上八点"), ("本周五晚上八点前", "本周五晚上八点"), ("36小时内", "36小时"), ("腊月二十二前", "腊月二十二")]
EN_DEADLINES35 = [("before Saturday's kick-off", "Saturday's kick-off"), ("by 30 Dec", "30 Dec"),
                  ("before bookings open", "bookings open"), ("by Wednesday 3pm", "Wednesday 3pm"),
                  ("within 36 hours", "36 hours"), ("by the 2nd of January", "2nd of January")]
DEADLINE_FORMS35 = ["{t}要挂进场馆", "{t}交印", "{t}给到我就行", "{t}赶得出来吗"]
EN_DEADLINE_FORMS35 = ["{t} would be lovely", "we'd love it {t}", "{t} so print can run", "{t} if humanly possible"]
CHATTER35 = ["动感单车教室空调修好了", "明天早班谁来开门", "大巴司机说八点准时发车", "雪场今天风大缆车停了", "前台储物柜钥匙少一把"]
EN_CHATTER35 = ["Coach leaves at 8 sharp", "Spin studio aircon is fixed", "Who has the lost-property key?",
                "Gondola closed for wind this morning", "Kit room inventory is Thursday"]
ACKS35 = ["好的，先出草图", "收到，排上了", "OK，素材打包发我", "明白，今晚给你初稿"]
EN_ACKS35 = ["On it, sketches first", "Slotted in", "Send me the photos and I'll start", "First draft tonight"]


def person35(rng, english=False):
    r = rng.random()
    if english and r < 0.75 or not english and r < 0.08:
        first = rng.choice(EN_FIRST35)
        return first + (" " + rng.choice(EN_LAST35) if rng.random() < 0.6 else "")
    if r < 0.2:  # pinyin, or an English first name with a Chinese surname
        return rng.choice(PINYIN35) if rng.random() < 0.5 else rng.choice(EN_FIRST35) + " " + rng.choice(COMMON35)
    surname = rng.choice(COMMON35) if rng.random() < 0.55 else rng.choice(SURNAMES35)
    return surname + rng.choice(GIVEN35)


def mend35(form, deadline_text):
    """This group's phrasings read with each of its deadlines as they are."""
    return form


WORDS35 = dict(person=person35, deliverables=(DELIVERABLES35, EN_DELIVERABLES35), asks=(ASKS35, EN_ASKS35),
               sizes=(SIZES35, EN_SIZES35), deadlines=(DEADLINES35, EN_DEADLINES35),
               size_forms=(SIZE_FORMS35, EN_SIZE_FORMS35), deadline_forms=(DEADLINE_FORMS35, EN_DEADLINE_FORMS35), mend=mend35)


def content35(rng, deliverables=None, sizes=None, no_size=0.12, no_deadline=0.1):
    """content() in this group's words, with a look's own deliverables and sizes where given; about one Chinese screen
    in six mixed, the software's labels in English and English names among the decoys."""
    words = dict(WORDS35, deliverables=deliverables or WORDS35["deliverables"], sizes=sizes or WORDS35["sizes"])
    k = novel.content_in(rng, words, no_size, no_deadline)
    novel.mix_ui(rng, k, EN_FIRST35, EN_LAST35, (1, 3))
    return k


def stamps35(rng, k, n, spread=120):
    """n times of day within spread minutes, earliest first, as the screen's language writes them."""
    start = rng.randrange(8 * 60, 21 * 60 - spread)
    minutes = sorted(start + m for m in rng.sample(range(spread), n))
    if k["ui_en"]:
        return ["%d:%02d %s" % ((m // 60 - 1) % 12 + 1, m % 60, "AM" if m < 720 else "PM") for m in minutes]
    return ["%02d:%02d" % divmod(m, 60) for m in minutes]


# ---------------------------------------------------------------- looks

def bi_timetable(rng, scale, fonts):
    """A gym chain's studio console (light or dark): this week's group classes as a grid with their coaches, and a
    marketing request drawer on the right with who asked, the club and the coach it is for, the ask the request."""
    k = content35(rng, GYM35, POSTER_SIZES35)
    dark = rng.random() < 0.4
    bg, panel, fg, grey = ((18, 20, 26), (30, 33, 41), (230, 232, 238), (140, 146, 158)) if dark else \
        ((242, 244, 247), (255, 255, 255), (26, 28, 34), (112, 118, 130))
    accent = rng.choice([(236, 90, 40), (40, 170, 120), (120, 90, 230)])
    c = Canvas(1320, 800, scale, bg, fonts)
    d = k["decoys"]
    c.rect(0, 0, c.w, 52, panel)
    c.text(20, 15, ui(rng, k, ["燃格健身 · 门店后台"], ["PulseForge Clubs · Studio console"]), 17, accent, "chrome", bold=True)
    c.text_right(c.w - 20, 17, ui(rng, k, ["本周课表  会员  教练  营销"], ["Timetable  Members  Coaches  Marketing"]), 13, grey,
                 "chrome")
    days = ui(rng, k, [["周一", "周二", "周三", "周四", "周五", "周六", "周日"]], [["Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"]])
    classes = ui(rng, k, [["单车", "瑜伽", "搏击", "普拉提", "HIIT", "杠铃操", "尊巴"]],
                 [["Spin", "Yoga", "Boxfit", "Pilates", "HIIT", "Barbell", "Zumba"]])
    gx, cw = 20, 120
    for i, day in enumerate(days):
        c.text(gx + 70 + i * cw, 70, day, 13, fg, "chrome", bold=True)
    for r, hour in enumerate(["07:00", "12:15", "18:30", "19:45", "20:30"]):
        y = 96 + r * 136
        c.text(gx, y + 8, hour, 12, grey, "time")
        for i in range(7):
            if rng.random() < 0.3:
                continue
            tint = mix(panel, accent, rng.uniform(0.08, 0.3))
            c.rect(gx + 66 + i * cw, y, cw - 8, 124, tint, radius=6)
            c.text(gx + 74 + i * cw, y + 8, rng.choice(classes), 13, fg, "chrome", bold=True)
            c.text(gx + 74 + i * cw, y + 30, fit(c, rng.choice(d[:3]), 11, cw - 20), 11, grey, "meta")
            c.text(gx + 74 + i * cw, y + 50, "%d/%d" % (rng.randrange(4, 30), 30), 11, grey, "meta")
    x, w = 930, c.w - 930
    c.rect(x, 52, w, c.h - 52, panel)
    c.rect(x, 52, 1, c.h - 52, mix(panel, fg, 0.15))
    c.text(x + 20, 72, ui(rng, k, ["营销物料申请 #%d"], ["Marketing request #%d"]) % rng.randrange(200, 990), 16, fg, "chrome",
           bold=True)
    rows = [(ui(rng, k, ["申请人"], ["Requested by"]), k["asker"], "sender"),
            (ui(rng, k, ["门店"], ["Club"]), pick(rng, k, ["滨江店", "万象城店"], ["Riverside", "Canal Wharf"]), "meta"),
            (ui(rng, k, ["主讲教练"], ["Lead coach"]), d[0], "meta"), (ui(rng, k, ["处理人"], ["Assignee"]), d[4], "meta"),
            (ui(rng, k, ["尺寸"], ["Size"]), k["size_text"] or "—", "meta"), (ui(rng, k, ["需要日期"], ["Needed by"]), due(k) or "—", "meta")]
    for i, (label, value, role) in enumerate(rows):
        field(c, x + 20, 112 + i * 30, label, fit(c, value, 13, w - 150), 13, fg, grey, role, 110)
    c.text(x + 20, 306, ui(rng, k, ["说明"], ["Details"]), 13, grey, "chrome")
    y = lines_at(c, x + 20, 330, request_text2(rng, k, joined=rng.random() < 0.6), 14, fg, "body", w - 40, 1.6)
    c.text(x + 20, y + 20, ui(rng, k, ["动态"], ["Activity"]), 13, grey, "chrome", bold=True)
    c.text(x + 20, y + 46, fit(c, ui(rng, k, ["{n} 关注了此申请"], ["{n} is following"]).format(n=d[2]), 12, w - 40), 12, grey, "meta")
    c.text(x + 20, y + 70, fit(c, ui(rng, k, ["{n} 改了状态：待排期"], ["{n} set status: Queued"]).format(n=d[4]), 12, w - 40), 12,
           grey, "meta")
    return c, k["truth"]


def bi_matchday(rng, scale, fonts):
    """A football club's match-day channel in a plain desktop chat, lines written "name: text" with a stamp before
    each; the media officer asks for the programme or graphic among the kit man, the stewards and a player mentioned."""
    k = content35(rng, MATCH35, PRINT_SIZES35)
    dark = rng.random() < 0.5
    bg, fg, grey = ((22, 24, 30), (222, 224, 230), (128, 134, 146)) if dark else ((250, 250, 248), (30, 30, 34), (120, 124, 132))
    accent = rng.choice([(200, 40, 50), (30, 90, 200), (240, 180, 30)])
    c = Canvas(1180, 760, scale, bg, fonts)
    d = k["decoys"]
    side = mix(bg, fg, 0.06)
    c.rect(0, 0, 240, c.h, side)
    c.text(16, 18, pick(rng, k, ["青石港足球俱乐部", "北岭联队"], ["Harbour Rovers FC", "Fellside United"]), 15, fg, "chrome",
           bold=True)
    for i, ch in enumerate(ui(rng, k, [["# 比赛日", "# 票务", "# 青训", "# 媒体", "# 装备"]],
                              [["# matchday", "# tickets", "# academy", "# media", "# kit"]])):
        if i == 0:
            c.rect(8, 56 + i * 30, 224, 26, mix(side, accent, 0.3), radius=4)
        c.text(18, 60 + i * 30, ch, 13, fg if i == 0 else grey, "chrome")
    c.text(16, 230, ui(rng, k, ["在线"], ["Online"]), 12, grey, "chrome", bold=True)
    for i, who in enumerate(d[:5]):
        c.circle(18, 258 + i * 26, 8, (90, 200, 110))
        c.text(34, 254 + i * 26, fit(c, who, 12, 190), 12, grey, "meta")
    c.text(260, 18, ui(rng, k, ["# 比赛日 · 主场对阵 {t}"], ["# matchday · home to {t}"]).format(
        t=pick(rng, k, ["白沙体育", "东湖竞技"], ["Millbrook Athletic", "Cobble Lane"])), 15, fg, "chrome", bold=True)
    lines = [(d[4], pick(rng, k, ["大巴几点到酒店接客队？", "球童名单我更新了"], ["What time is the away team's coach?",
                                                                "Ball kids list updated"])),
             (d[5], pick(rng, k, ["草皮刚浇过水", "VIP 包厢餐单已确认"], ["Pitch has been watered", "Hospitality menu confirmed"])),
             (d[0], pick(rng, k, ["球衣已经熨好挂更衣室了", "客队球衣颜色撞了，我们穿白色"], ["Kit's hung in the home dressing room",
                                                                     "Colour clash, we're in the white away kit"])),
             (d[1], pick(rng, k, CHATTER35, EN_CHATTER35)),
             (k["asker"], "@%s " % d[3] + request_text2(rng, k)),
             (d[2], pick(rng, k, ["安检口两点开", "南看台今天满了"], ["Turnstiles open at two", "South stand's sold out"]))]
    if rng.random() < 0.6:
        lines.append((d[3], pick(rng, k, ACKS35, EN_ACKS35)))
    y = 60
    for (who, text), stamp in zip(lines, stamps35(rng, k, len(lines), 60)):
        head = "[%s] %s: " % (stamp, who)
        role = "sender" if who == k["asker"] else "meta"
        c.text(260, y, "[%s] " % stamp, 13, grey, "time")
        hx = 260 + c.width("[%s] " % stamp, 13)
        c.text(hx, y, who + ":", 13, accent if role == "sender" else fg, role, bold=True)
        tx = 260 + c.width(head, 13, True) + 6
        y = lines_at(c, tx, y, text, 13, fg, "body" if role == "sender" else "meta", c.w - tx - 20, 1.55) + 10
    c.rect(256, c.h - 52, c.w - 272, 38, mix(bg, fg, 0.08), radius=6)
    c.text(268, c.h - 42, ui(rng, k, ["发送到 # 比赛日"], ["Message #matchday"]), 13, grey, "chrome")
    return c, k["truth"]


def mail_address(who):
    """A made-up work address for a name, as a mail header shows it after the name."""
    local = "".join(ch for ch in who.lower() if ch.isascii() and ch.isalnum()) or "lvxing%d" % (len(who) * 37)
    return "<%s@wanderlark.travel>" % local


def bi_brochure_mail(rng, scale, fonts):
    """A travel agency's web mail, one message open: From, To and Cc in the header, the product manager's mail to the
    designer greeting them by name, the brochure's ask, a signature with the sender's name and title, and the earlier
    mail from a tour operator quoted under it."""
    k = content35(rng, TOUR35, PRINT_SIZES35)
    c = Canvas(1240, 820, scale, (255, 255, 255), fonts)
    fg, grey, rule = (32, 33, 38), (116, 120, 130), (224, 226, 230)
    accent = rng.choice([(16, 120, 160), (200, 80, 40), (60, 120, 60)])
    d = k["decoys"]
    c.rect(0, 0, 230, c.h, (246, 247, 249))
    c.text(20, 20, ui(rng, k, ["漫游者旅行 邮箱"], ["Wanderlark Mail"]), 15, accent, "chrome", bold=True)
    for i, box in enumerate(ui(rng, k, [["收件箱 (14)", "星标", "已发送", "草稿", "团队线路"]],
                               [["Inbox (14)", "Starred", "Sent", "Drafts", "Tour products"]])):
        c.text(24, 70 + i * 32, box, 13, fg if i == 0 else grey, "chrome", bold=i == 0)
    x = 260
    subject = pick(rng, k, ["【设计需求】{d}", "{d} - 请设计部支持"], ["Design request: {d}", "{d} for the spring catalogue"])
    c.text(x, 24, subject.format(d=k["deliverable"]), 20, fg, "chrome", bold=True)
    dot(c, x, 70, 40, rng, k["asker"])
    c.text(x + 52, 70, k["asker"], 14, fg, "sender", bold=True)
    c.text(x + 58 + c.width(k["asker"], 14, True), 71, mail_address(k["asker"]), 12, grey, "meta")
    c.text_right(c.w - 24, 72, ui(rng, k, ["12月17日 周四 10:24"], ["Thu 17 Dec, 10:24"]), 12, grey, "time")
    c.text(x + 52, 94, ui(rng, k, ["收件人："], ["To: "]) + d[0], 12, grey, "meta")
    c.text(x + 52, 114, ui(rng, k, ["抄送："], ["Cc: "]) + "%s; %s" % (d[1], d[2]), 12, grey, "meta")
    c.rect(x, 146, c.w - x - 24, 1, rule)
    greet = pick(rng, k, ["%s，你好：", "%s 老师好，"], ["Hi %s,", "Morning %s,"]) % d[0].split()[0]
    c.text(x, 168, greet, 14, fg, "meta")
    y = lines_at(c, x, 200, request_text2(rng, k, joined=rng.random() < 0.5), 14, fg, "body", c.w - x - 60, 1.7)
    extra = pick(rng, k, ["行程和报价表在附件里，图片用{n}上次拍的那组。", "封底放门店地址和二维码。"],
                 ["Itinerary and prices attached; use the photos {n} took on the recce.", "Back panel: branch address and QR."])
    y = lines_at(c, x, y + 8, extra.format(n=d[3]), 14, fg, "meta", c.w - x - 60, 1.7)
    y = lines_at(c, x, y + 14, pick(rng, k, ["谢谢！", "辛苦了"], ["Thanks so much,", "Cheers,"]), 14, fg, "meta", 600)
    c.text(x, y + 10, k["asker"], 14, fg, "sender", bold=True)
    c.text(x, y + 32, pick(rng, k, ["产品经理 · 海岛及东南亚线路", "定制游产品部"], ["Product Manager, Islands & Coast", "Tailor-made Journeys"]),
           12, grey, "meta")
    c.rect(x, y + 64, c.w - x - 24, 1, rule)
    qy = y + 80
    c.rect(x, qy, 3, 64, mix(accent, (255, 255, 255), 0.5))
    c.text(x + 14, qy, ui(rng, k, ["{n} 于 12月15日 写道："], ["On 15 Dec, {n} wrote:"]).format(n=d[4]), 12, grey, "meta")
    lines_at(c, x + 14, qy + 24, pick(rng, k, ["明年三月的包船位已确认，团期表见附件，价格下周更新。", "酒店升级为海景房，行程第四天改为自由活动。"],
                                      ["Charter seats for March are confirmed, departures attached, prices next week.",
                                       "Hotel upgraded to sea view; day four is now at leisure."]), 13, grey, "meta",
             c.w - x - 60, 1.6)
    return c, k["truth"]


def bi_campaign_desk(rng, scale, fonts):
    """A hotel booking platform's merchant campaign desk: a table of banner requests with hotel, owner and status,
    one row open in a drawer whose "Submitted by" is the asker, the account manager and reviewer beside it; the other
    rows belong to other people."""
    k = content35(rng, HOTEL35, BANNER_SIZES35)
    c = Canvas(1300, 780, scale, (244, 245, 248), fonts)
    fg, grey, rule = (30, 32, 40), (118, 122, 134), (226, 228, 234)
    accent = rng.choice([(0, 110, 230), (250, 110, 40), (20, 150, 130)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 54, accent)
    c.text(20, 16, ui(rng, k, ["栖程商家中心 · 活动资源位"], ["Staylane Partner Hub · Campaign placements"]), 17, (255, 255, 255),
           "chrome", bold=True)
    heads = ui(rng, k, [["编号", "酒店", "资源位", "负责人", "状态"]], [["ID", "Property", "Placement", "Owner", "Status"]])
    xs = [30, 110, 330, 500, 640]
    c.rect(20, 74, 760, 36, (255, 255, 255))
    for xx, h in zip(xs, heads):
        c.text(xx, 84, h, 12, grey, "chrome", bold=True)
    hotels = pick(rng, k, [["云栖湖畔酒店", "半山温泉度假村", "老城里民宿", "海角精品酒店", "雪松山庄"]],
                  [["Lakeside Lodge", "Hillcrest Spa Resort", "Old Town Rooms", "Cape Boutique Hotel", "Cedar Chalet"]])
    states = ui(rng, k, [["设计中", "待审核", "已上线", "已驳回"]], [["In design", "In review", "Live", "Declined"]])
    open_row = rng.randrange(5)
    y = 110
    for i, hotel in enumerate(hotels):
        mine = i == open_row
        c.rect(20, y, 760, 44, mix((255, 255, 255), accent, 0.1) if mine else (255, 255, 255))
        owner = k["asker"] if mine else d[i]
        row = ["C-%d" % rng.randrange(4000, 9999), hotel, ui(rng, k, ["首页轮播", "搜索页横幅", "弹窗"], ["Home carousel", "Search banner",
                                                                                                   "Pop-up"]),
               owner, states[0] if mine else rng.choice(states)]
        for xx, v in zip(xs, row):
            c.text(xx, y + 14, fit(c, v, 12, 150), 12, fg, "sender" if mine and v == owner else "meta")
        c.rect(20, y + 44, 760, 1, rule)
        y += 45
    x, w = 800, c.w - 820
    c.rect(x, 74, w, 690, (255, 255, 255), radius=8)
    c.text(x + 20, 92, hotels[open_row], 18, fg, "meta", bold=True)
    rows = [(ui(rng, k, ["提交人"], ["Submitted by"]), k["asker"], "sender"), (ui(rng, k, ["客户经理"], ["Account manager"]), d[5], "meta"),
            (ui(rng, k, ["审核"], ["Reviewer"]), d[4], "meta")]
    for i, (label, value, role) in enumerate(rows):
        field(c, x + 20, 134 + i * 30, label, fit(c, value, 13, w - 170), 13, fg, grey, role, 130)
    c.text(x + 20, 240, ui(rng, k, ["需求描述"], ["Brief"]), 13, grey, "chrome", bold=True)
    y = lines_at(c, x + 20, 266, request_text2(rng, k, joined=False), 14, fg, "body", w - 40, 1.6)
    chip(c, x + 20, y + 16, ui(rng, k, ["房价已锁定"], ["Rates locked"]), 11, accent, mix((255, 255, 255), accent, 0.15), "chrome")
    c.text(x + 20, y + 60, ui(rng, k, ["备注（{n}）"], ["Note ({n})"]).format(n=d[5]), 12, grey, "meta")
    lines_at(c, x + 20, y + 84, pick(rng, k, ["价格以后台为准，别写死在图上", "图里别出现竞品平台 logo"],
                                     ["Don't bake prices into the image", "No other booking sites' logos"]), 13, fg, "meta", w - 40)
    return c, k["truth"]


def bi_patrol_phone(rng, scale, fonts):
    """A ski resort's operations group on a phone (light or dark): the group's name and head count, a system line
    that someone joined, names above the bubbles, the operations lead's request for the trail map or sign among the
    patrol's and lift crew's reports, a reply quoting it."""
    k = content35(rng, SKI35, SIGN_SIZES35)
    dark = rng.random() < 0.45
    bg, fg, grey, other, mine_bg = ((17, 17, 19), (232, 232, 236), (140, 140, 148), (44, 44, 50), (38, 110, 70)) if dark else \
        ((237, 237, 237), (24, 24, 26), (130, 130, 136), (255, 255, 255), (149, 236, 105))
    c = Canvas(430, 900, scale, bg, fonts)
    d = k["decoys"]
    c.text(24, 12, "9:%02d" % rng.randrange(60), 13, fg, "time", bold=True)
    c.text_right(c.w - 20, 12, "5G  %d%%" % rng.randrange(20, 99), 12, fg, "chrome")
    c.text(14, 46, "〈", 18, fg, "chrome")
    title = ui(rng, k, ["云顶雪场运营群(%d)"], ["Summit Ops (%d)"]) % rng.randrange(18, 60)
    c.text((c.w - c.width(title, 16, True)) / 2, 48, title, 16, fg, "chrome", bold=True)
    c.rect(0, 84, c.w, 1, mix(bg, fg, 0.12))
    note = ui(rng, k, ["\"{a}\"邀请\"{b}\"加入了群聊"], ["{a} added {b} to the group"]).format(a=d[0], b=d[1])
    c.text((c.w - c.width(fit(c, note, 11, 380), 11)) / 2, 100, fit(c, note, 11, 380), 11, grey, "meta")
    posts = [(d[2], pick(rng, k, ["3号雪道上段结冰，已拉绳", "压雪车凌晨两点出发"], ["Top of run 3 is icy, roped off",
                                                                       "Groomers out at 2am"])),
             (d[3], pick(rng, k, CHATTER35, EN_CHATTER35)),
             (k["asker"], request_text2(rng, k, joined=rng.random() < 0.6))]
    if rng.random() < 0.6:
        posts.append((d[4], pick(rng, k, ["收到，雪道编号我晚点发你", "红线那条改黑道了记得标"], ["Will send the run numbers later",
                                                                           "Remember the red's now a black"])))
    y = 130
    for who, text in posts:
        mine = who == k["asker"]
        dot(c, 12, y, 38, rng, who)
        c.text(60, y - 2, who, 11, grey, "sender" if mine else "meta")
        y = bubble(c, 60, y + 16, text, 14, 280, fg, other, "body" if mine else "meta") + 16
    reply = pick(rng, k, ["「{n}：{q}」\n- - - - -\n好的", "「{n}：{q}」\n- - - - -\n我来做"],
                 ["\"{n}: {q}\"\n- - - - -\nOn it", "\"{n}: {q}\"\n- - - - -\nWill do"])
    quote = fit(c, k["ask"], 12, 120)
    bubble(c, 0, y, reply.format(n=k["asker"], q=quote), 13, 260, fg, mine_bg, "meta", right=c.w - 60)
    dot(c, c.w - 50, y, 38, rng, "我" if not k["english"] else "Me")
    c.rect(0, c.h - 60, c.w, 60, mix(bg, fg, 0.05))
    c.rect(52, c.h - 48, c.w - 140, 36, mix(bg, (255, 255, 255), 0.6 if not dark else 0.1), radius=6)
    return c, k["truth"]


def bi_race_form(rng, scale, fonts):
    """A city marathon's printed materials request form filled in by pen, scanned or photographed: the event, the
    department and applicant, the item, quantity, size and date needed, the brief, and the department head's
    approval and the print buyer at the foot."""
    k = content35(rng, RACE35, BIB_SIZES35, no_size=0.15)
    c = Canvas(880, 1080, scale, (252, 252, 249), fonts)
    ink, pen = (28, 28, 32), rng.choice([(25, 45, 130), (20, 20, 24), (150, 30, 30)])
    d = k["decoys"]
    title = ui(rng, k, ["2027 江城国际马拉松 物料设计申请单"], ["2027 RIVERTOWN MARATHON · PRINT & DESIGN REQUEST"])
    c.text((c.w - c.width(title, 21, True)) / 2, 50, title, 21, ink, "meta", bold=True)
    c.text_right(c.w - 60, 92, ui(rng, k, ["表单 WZ-%d"], ["Form PR-%d"]) % rng.randrange(100, 999), 12, ink, "meta")
    rows = [(ui(rng, k, ["申请部门"], ["Team"]), pick(rng, k, ["赛事运营部", "志愿者组"], ["Race operations", "Volunteers"]), "meta"),
            (ui(rng, k, ["申请人"], ["Applicant"]), k["asker"], "sender"),
            (ui(rng, k, ["物料名称"], ["Item"]), k["deliverable"], "meta"),
            (ui(rng, k, ["数量"], ["Quantity"]), "%d" % rng.choice([300, 1200, 8000, 25000]), "meta"),
            (ui(rng, k, ["成品尺寸"], ["Finished size"]), k["size_text"], "meta"),
            (ui(rng, k, ["需要日期"], ["Date needed"]), due(k), "meta")]
    y = 130
    for label, value, role in rows:
        c.text(60, y + 12, label, 15, ink, "chrome")
        c.rect(200, y + 38, 620, 1, ink)
        if value:
            pen_text(c, HAND, 214, y + 8, value, 20 if c.width(value, 20) < 580 else 16, pen, role)
        y += 52
    c.rect(60, y + 10, 760, 200, None, outline=ink)
    c.text(72, y + 20, ui(rng, k, ["设计要求"], ["What you need"]), 13, ink, "chrome", bold=True)
    brief = request_text2(rng, k, joined=True)
    for i, line in enumerate(novel.wrap(c, brief, 19, 730)[:5]):
        pen_text(c, HAND, 76, y + 50 + i * 32, line, 19, pen, "body")
    y += 240
    foot = [(ui(rng, k, ["部门负责人"], ["Head of team"]), d[0]), (ui(rng, k, ["采购"], ["Print buyer"]), d[1]),
            (ui(rng, k, ["赞助商对接"], ["Sponsor liaison"]), d[2])]
    for label, value in foot:
        c.text(60, y + 12, label, 15, ink, "chrome")
        c.rect(220, y + 38, 600, 1, ink)
        pen_text(c, HAND, 234, y + 8, value, 19, pen, "meta")
        y += 52
    c.text(60, c.h - 70, ui(rng, k, ["赞助商 logo 须按最新版使用；号码布须预留芯片位置。"],
                                ["Use current sponsor logos only. Bibs must leave room for the timing chip."]), 12, ink, "meta")
    (scanned if rng.random() < 0.5 else photographed)(c, rng)
    return c, k["truth"]


def bi_sign_survey(rng, scale, fonts):
    """A scenic area's sign survey board: a photo placeholder of the site with numbered pins, and comment cards down
    the side, each signed in its footer "— name · unit"; one card from the area's office asks for the sign, the
    others are rangers' and the contractor's notes."""
    k = content35(rng, SIGN35, SIGN_SIZES35)
    c = Canvas(1280, 800, scale, (236, 238, 234), fonts)
    fg, grey = (34, 38, 34), (112, 120, 112)
    accent = rng.choice([(46, 120, 70), (180, 110, 30), (40, 100, 150)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 50, (255, 255, 255))
    c.text(20, 14, ui(rng, k, ["翠屏山景区 · 标识点位勘查"], ["Greyfell Country Park · Sign survey"]), 17, fg, "chrome", bold=True)
    c.text_right(c.w - 20, 16, ui(rng, k, ["第 %d 点位 / 共 64"], ["Point %d of 64"]) % rng.randrange(3, 60), 13, grey, "chrome")
    px, pw, ph = 20, 760, 560
    c.rect(px, 70, pw, ph, (120, 150, 120))
    for i in range(7):  # ridges and a path, drawn flat
        c.rect(px, 70 + ph * 0.3 + i * 40, pw, 40, mix((120, 150, 120), (70, 100, 80), i / 8))
    c.rect(px + pw * 0.45, 70 + ph * 0.5, 40, ph * 0.5, (200, 190, 160))
    for n in range(1, 4):
        x, y = px + rng.randrange(80, pw - 80), 70 + rng.randrange(100, ph - 60)
        c.circle(x, y, 26, accent)
        c.text(x + 8, y + 4, str(n), 14, (255, 255, 255), "chrome", bold=True)
    c.text(px, 70 + ph + 14, ui(rng, k, ["现场照片 · 拍摄 {n}"], ["Site photo · taken by {n}"]).format(n=d[0]), 12, grey, "meta")
    cards = [(d[0], ui(rng, k, ["巡护队"], ["Rangers"]), pick(rng, k, ["旧牌锈蚀，立柱还能用", "此处手机信号弱"],
                                                          ["Old sign rusted through, post is fine", "No phone signal here"])),
             (k["asker"], ui(rng, k, ["景区管理处"], ["Park office"]), request_text2(rng, k, joined=rng.random() < 0.5)),
             (d[1], ui(rng, k, ["施工方"], ["Contractor"]), pick(rng, k, ["混凝土基座需要两天养护", "安装前一天通知我"],
                                                                ["Footings need two days to cure", "Give me a day's notice to install"]))]
    if rng.random() < 0.5:
        cards.reverse()
    x, w, y = 800, c.w - 820, 70
    for who, unit, text in cards:
        mine = who == k["asker"]
        top, sign = y, "— %s · %s" % (who, unit)
        y += 16 + len(novel.wrap(c, text, 13, w - 32)) * 13 * 1.55
        c.rect(x, top, w, y - top + 40, (255, 255, 255), radius=6, outline=accent if mine else None)
        lines_at(c, x + 16, top + 16, text, 13, fg, "body" if mine else "meta", w - 32, 1.55)
        c.text(x + 16, y + 8, fit(c, sign, 12, w - 32), 12, grey, "sender" if mine else "meta")
        y += 56
    c.text(x, y, ui(rng, k, ["指派：{n}"], ["Assigned: {n}"]).format(n=d[2]), 12, grey, "meta")
    return c, k["truth"]


def bi_lounge_chat(rng, scale, fonts):
    """An airline's team chat on the desktop (light or dark): the lounge team's channel, names and times above the
    messages, the lounge manager replying to an earlier message (its sender and text quoted in a bar) with the menu
    card request, the catering supplier and the duty manager around it, members listed on the right."""
    k = content35(rng, LOUNGE35, CARD_SIZES35)
    dark = rng.random() < 0.45
    bg, panel, fg, grey = ((26, 27, 32), (34, 36, 42), (226, 228, 234), (138, 142, 152)) if dark else \
        ((255, 255, 255), (245, 245, 248), (28, 30, 36), (110, 114, 124))
    accent = rng.choice([(98, 100, 220), (200, 50, 80), (20, 130, 170)])
    c = Canvas(1280, 760, scale, bg, fonts)
    d = k["decoys"]
    c.rect(0, 0, 64, c.h, mix(panel, accent, 0.25))
    c.rect(64, 0, 240, c.h, panel)
    c.text(80, 18, ui(rng, k, ["贵宾室服务组"], ["Lounge Services"]), 14, fg, "chrome", bold=True)
    for i, ch in enumerate(ui(rng, k, [["T2 头等舱休息室", "T3 商务休息室", "餐饮供应", "排班"]],
                              [["T2 First Lounge", "T3 Business Lounge", "Catering", "Rota"]])):
        if i == 0:
            c.rect(72, 56, 224, 28, mix(panel, accent, 0.3), radius=4)
        c.text(84, 61 + i * 34, ch, 13, fg if i == 0 else grey, "chrome")
    x, w = 324, 700
    c.text(x, 18, ui(rng, k, ["T2 头等舱休息室"], ["T2 First Lounge"]), 17, fg, "chrome", bold=True)
    c.rect(x - 20, 56, w + 40, 1, mix(bg, fg, 0.12))
    earlier = (d[0], pick(rng, k, ["新一季菜单已定稿，明天发照片", "春季酒单改了三款"], ["New season menu is signed off, photos tomorrow",
                                                                        "Three wines change on the spring list"]))
    posts = [earlier + (None,), (d[1], pick(rng, k, CHATTER35, EN_CHATTER35), None),
             (k["asker"], request_text2(rng, k, joined=rng.random() < 0.6), earlier)]
    if rng.random() < 0.6:
        posts.append((d[2], pick(rng, k, ACKS35, EN_ACKS35), None))
    y = 76
    for (who, text, quoted), stamp in zip(posts, stamps35(rng, k, len(posts), 90)):
        mine = who == k["asker"]
        dot(c, x - 4, y, 36, rng, who)
        c.text(x + 44, y, who, 13, fg, "sender" if mine else "meta", bold=True)
        c.text(x + 52 + c.width(who, 13, True), y + 1, stamp, 11, grey, "time")
        y += 24
        if quoted:
            c.rect(x + 44, y, 3, 40, accent)
            c.text(x + 56, y, quoted[0], 12, grey, "meta", bold=True)
            c.text(x + 56, y + 20, fit(c, quoted[1], 12, w - 80), 12, grey, "meta")
            y += 50
        y = lines_at(c, x + 44, y, text, 14, fg, "body" if mine else "meta", w - 60, 1.55) + 18
    c.rect(x, c.h - 60, w, 42, panel, radius=6)
    c.text(x + 14, c.h - 48, ui(rng, k, ["发送消息"], ["Type a message"]), 13, grey, "chrome")
    mx = x + w + 30
    c.text(mx, 18, ui(rng, k, ["成员"], ["Members"]), 13, grey, "chrome", bold=True)
    for i, who in enumerate([k["asker"]] + d[:5]):
        c.text(mx, 52 + i * 28, fit(c, who, 13, c.w - mx - 16), 13, fg, "meta")
    return c, k["truth"]


LOOKS35 = {name[3:]: f for name, f in globals().items() if name.startswith("bi_")}


if __name__ == "__main__":
    novel.main_of(LOOKS35, "novel35.")
