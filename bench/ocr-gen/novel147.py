#!/usr/bin/python3 -B
"""A hundred-and-forty-seventh group of screens, all from weather stations and
volunteer weather observers (the observers' group chat on a phone with a
member's daily rain report card in it, the network coordinator's mail read in
a phone's mail app with the forecast office's earlier mail quoted under it,
the station registry open on a station's design request record, an
observer's logbook photographed with a handwritten card clipped beside it, a
web calendar's event open on a station's materials catch-up, the
station's live dashboard with a shared folder's toast and a warning's toast
over it, a voice recorder's transcript of the spotters' radio net, a form
tool's responses with one response open), with names, deliverables, asks,
sizes, deadlines, labels and chatter of their own.

For evaluation only: these looks and this vocabulary are never trained or
tuned on, so the score on them is a check of how far the engine reads screens
it was not fitted to. Keep this file out of every training command; score
the set once.

  /usr/bin/python3 -B novel147.py --out DIR [--seed novel147] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel147.<look>", held out), so score.py reads the set
unchanged.
"""

import math

import gen
import novel
from draw import Canvas
from novel import asked, chip, dash, due, face, lines_at, mix, pick, wrap
from novel5 import fit, ui
from novel16 import chat_end, chat_feed, face_rows, in_pen, named, pen_text, photographed
from novel140 import capital

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

COMMON147 = "温汪陆杜夏石姜熊范贺"
RARE147 = "但闭"
GIVEN147 = ["雨岑", "霁禾", "露晞", "霖舟", "风遥", "霏然", "晞雨", "霁松", "雯霖", "朔风", "露凝", "望霁", "知雨", "云迟", "岚生",
            "晴禾"]
EN_FIRST147 = ["Eliezer", "Scholastica", "Florentia", "Brochwel", "Grimbald", "Waltheof", "Tangwystl", "Morcant"]
EN_LAST147 = ["Frostick", "Stormonth", "Windle", "Cloudsley", "Dewsnap", "Raynbird", "Rainford", "Haslingden", "Fazakerley",
              "Crossthwaite"]
PINYIN147 = ["Wen Yucen", "Lu Jihe", "Du Linzhou", "Xia Feiran", "Shi Wangji", "Fan Zhiyu"]

ASKS147 = ["观测网这边想请设计做一个{d}", "{d}想麻烦设计同事帮忙", "站里想要个{d}，辛苦设计", "能否请设计部出一版{d}"]
EN_ASKS147 = ["Could the design folk sketch out a {d}?", "The observers would be chuffed with a {d}",
              "Any hope of a {d} from the designers?", "We're hoping to have a {d} made"]
# signs on the enclosure fence are measured large, cards and stickers small, logbooks and leaflets as pages,
# the live feed and the posts in pixels, what is printed on a tabard or a car door as the print's own area
LARGE147 = ([("宽2.2米 高0.75米", "2.2m×0.75m"), ("105×165厘米", "105cm×165cm"), ("640×480mm", "640mm×480mm"), ("B0 横挂", "B0")],
            [("2.2 m wide, 0.75 m high", "2.2m×0.75m"), ("105 x 165 cm", "105cm×165cm"), ("640 x 480 mm", "640mm×480mm"),
             ("B0, landscape on the fence", "B0")])
SMALL147 = ([("64×96毫米", "64mm×96mm"), ("A8 覆膜", "A8"), ("115×80mm", "115mm×80mm"), ("7.2×10.5cm", "7.2cm×10.5cm")],
            [("64 x 96 mm", "64mm×96mm"), ("A8, laminated", "A8"), ("115 by 80 mm", "115mm×80mm")])
PAGE147 = ([("A5 横开 12页", "A5"), ("185×245毫米", "185mm×245mm"), ("B5 锁线装", "B5")],
           [("A5 landscape, 12 pages", "A5"), ("185 x 245 mm", "185mm×245mm"), ("B5, sewn", "B5")])
SCREEN147 = ([("1080*1600 竖图", "1080×1600"), ("1920*820 横幅", "1920×820"), ("1080*2400", "1080×2400")],
             [("1080 x 1600 px", "1080×1600"), ("1920 by 820", "1920×820"), ("1080 by 2400 pixels", "1080×2400")])
PRINT147 = ([("背面 26×18厘米", "26cm×18cm"), ("32×48cm", "32cm×48cm")], [("26 x 18 cm on the back", "26cm×18cm"), ("32 by 48 cm", "32cm×48cm")])
# what each look's asker is most likely to want, each with the sizes it is measured in
CHAT147 = [(("暴雨观测员招募海报", "观测员招募"), ("poster calling for rain gauge volunteers", "rain gauge volunteers"), [LARGE147, SCREEN147]),
           (("雨量筒读数教学图", "读数教学"), ("how-to-read-the-gauge graphic", "read-the-gauge"), [SCREEN147, PAGE147]),
           (("冰雹尺寸对照卡", "冰雹尺寸"), ("hail size comparison card", "hail size"), [SMALL147])]
MAIL147 = [(("观测网年报封面", "观测网年报"), ("observing network annual digest cover", "annual digest"), [PAGE147]),
           (("志愿观测员感谢证书", "感谢证书"), ("observer long-service certificate", "long-service certificate"), [PAGE147]),
           (("十年观测徽章", "十年观测"), ("badge marking ten years of readings", "ten years of readings"), [SMALL147])]
RECORD147 = [(("百叶箱站牌", "百叶箱"), ("Stevenson screen site plate", "site plate"), [SMALL147, LARGE147]),
             (("自动站围栏警示牌", "围栏警示"), ("automatic station fence warning sign", "fence warning"), [LARGE147]),
             (("站点二维码铭牌", "二维码铭牌"), ("station QR nameplate", "QR nameplate"), [SMALL147])]
LOG147 = [(("观测记录本封面", "记录本封面"), ("observer logbook cover", "logbook cover"), [PAGE147]),
          (("雨量筒操作说明贴", "操作说明贴"), ("gauge instructions sticker", "instructions sticker"), [SMALL147]),
          (("每日观测时间提示卡", "观测时间提示"), ("9am reading reminder card", "reading reminder"), [SMALL147, PAGE147])]
INVITE147 = [(("气象站公众参观日海报", "公众参观日"), ("station visitors' afternoon poster", "visitors' afternoon"), [LARGE147, SCREEN147]),
             (("校园气象角展板", "气象角"), ("school weather corner display board", "weather corner"), [LARGE147]),
             (("观测员秋季交流会桌卡", "交流会桌卡"), ("table card for the observers' October gathering", "October gathering"), [SMALL147])]
DASH147 = [(("实时天气直播封面", "天气直播"), ("live weather feed cover image", "feed cover"), [SCREEN147]),
           (("台风季防灾长图", "防灾长图"), ("storm season preparedness graphic", "preparedness graphic"), [SCREEN147]),
           (("月度降水图卡", "降水图卡"), ("monthly rainfall summary card", "rainfall summary"), [SCREEN147, SMALL147])]
NET147 = [(("风暴观察员反光背心背印", "背心背印"), ("storm spotter hi-vis tabard print", "tabard print"), [PRINT147]),
          (("观察员车辆磁吸标识", "磁吸标识"), ("spotter vehicle magnetic sign", "magnetic sign"), [PRINT147, LARGE147]),
          (("无线电值守频率卡", "频率卡"), ("net frequency pocket card", "frequency card"), [SMALL147])]
FORM147 = [(("社区雨量站宣传单", "雨量站宣传"), ("backyard rain gauge leaflet", "rain gauge leaflet"), [PAGE147, SMALL147]),
           (("百年气温条纹海报", "气温条纹"), ("century temperature stripes poster", "temperature stripes"), [LARGE147, SCREEN147]),
           (("观测员简讯刊头", "简讯刊头"), ("observers' monthly round-up header", "round-up header"), [SCREEN147])]

SIZE_FORMS147 = ["画幅定在{s}", "{s}就够了", "版面就照{s}"]
EN_SIZE_FORMS147 = ["{s} as the final size", "{s} is what we had in mind", "we'd pictured {s}"]
DEADLINES147 = [("汛期开始前", "汛期开始"), ("6月1日早上八点前", "6月1日早上八点"), ("世界气象日前", "世界气象日"),
                ("下周四站点巡检前", "下周四站点巡检"), ("入梅前", "入梅"), ("月底数据汇总前", "月底数据汇总")]
EN_DEADLINES147 = [("before the wet season starts", "wet season starts"), ("by 8am on 1 June", "8am on 1 June"),
                   ("ahead of World Meteorological Day", "World Meteorological Day"),
                   ("before Thursday's site inspection", "Thursday's site inspection"), ("by the month-end data upload", "month-end data upload")]
DEADLINE_FORMS147 = ["{t}要挂到站上", "{t}劳驾交稿", "{t}赶出来就好"]
EN_DEADLINE_FORMS147 = ["{t}, storms permitting", "out the door {t}", "{t} if the stars align"]
CHATTER147 = ["三号站的风速计又卡住了", "昨晚那场雨我这量到23.6毫米", "谁有多余的雨量筒内管", "百叶箱的漆该补了", "今早七点的气温读数忘记报了"]
EN_CHATTER147 = ["The anemometer at site 3 is sticking again", "Got 23.6 mm in my gauge overnight",
                 "Anyone have a spare inner tube for the gauge?", "The Stevenson screen's paint is peeling"]
ACKS147 = ["好的，把站点照片发我", "收到，周末前给你看线稿", "行，我用去年年报那套配色", "没问题，图上的数字谁来核对？"]
EN_ACKS147 = ["Sure, send me a photo of the site", "Pencil roughs by Saturday", "I'll reuse the annual report colours",
              "Happy to, who checks the figures?"]


person147 = novel.person_of(EN_FIRST147, EN_LAST147, PINYIN147, ["Wen", "Lu", "Xia"], RARE147, COMMON147, GIVEN147, rare_share=0.02)


WORDS147 = dict(person=person147, asks=(ASKS147, EN_ASKS147), deadlines=(DEADLINES147, EN_DEADLINES147),
                size_forms=(SIZE_FORMS147, EN_SIZE_FORMS147), deadline_forms=(DEADLINE_FORMS147, EN_DEADLINE_FORMS147),
                mend=novel.as_written)


content147 = novel.content_of(WORDS147, EN_FIRST147, EN_LAST147)


def when147(rng, k):
    return ui(rng, k, ["刚刚", "7分钟前", "06:48", "昨天 23:16"], ["just now", "7 min ago", "6:48 AM", "Yesterday 11:16 PM"])


def others147(rng, k, n):
    """n more people of the screen (observers, site hosts, radio amateurs) who are neither the asker nor a decoy."""
    return novel.others(rng, k, n, person147)


def code147(rng, k):
    """A station's number in the network's register."""
    return pick(rng, k, ["QY-%04d", "GL-%04d"], ["DZW-%04d", "TVR-%04d"]) % rng.randrange(20, 3000)


def callsign147(rng, k):
    letters = "".join(rng.choice("ABCDEFGHJKLMNPQRSTUVWXZ") for _ in range(3))
    return (pick(rng, k, ["BG%d", "BH%d"], ["M%d", "2E%d", "G%d"]) % rng.randrange(0, 10)) + letters


def address147(rng, name, net):
    local = ".".join("".join(ch for ch in bit.lower() if ch.isascii() and ch.isalpha()) for bit in name.split()).strip(".")
    return "%s@%s" % (local or rng.choice(["xietiao", "guance", "zhanwu"]), DOMAINS147[net])


def tidy147(k, text):
    """An English request written over lines, each line starting as a sentence does."""
    return "\n".join(capital(line) for line in text.split("\n")) if k["english"] else text


def glyph147(c, x, y, kind, colour):
    """A toolbar's icon in a few strokes, where a case's font may lack the symbol."""
    if kind == "bin":
        c.rect(x + 2, y, 14, 3, colour)
        c.rect(x + 4, y + 4, 10, 14, None, radius=2, outline=colour)
    elif kind == "pencil":
        c.draw.polygon([(c.px(x + a), c.px(y + b)) for a, b in ((1, 18), (2, 13), (13, 2), (17, 6), (6, 17))], outline=colour)
    elif kind == "flag":
        c.rect(x + 3, y, 2, 18, colour)
        c.rect(x + 5, y + 1, 11, 8, colour)
    else:  # more
        for i in range(3):
            c.circle(x + i * 6, y + 7, 4, colour)


HAND147 = ("/usr/share/fonts/opentype/noto/NotoSerifCJK-Medium.ttc", 2, "/usr/share/fonts/opentype/noto/NotoSerifCJK-Medium.ttc", 2)
NETS147 = (["晴雨哨志愿观测网", "高岭气象站", "三溪雨量站联盟"], ["Drizzlewatch Volunteer Network", "Scarfell Weather Station",
                                                 "Three Valleys Rain Gauge Club"])
DOMAINS147 = {"晴雨哨志愿观测网": "qingyushao.org.cn", "高岭气象站": "gaolingwx.cn", "三溪雨量站联盟": "sanxirain.cn",
              "Drizzlewatch Volunteer Network": "drizzlewatch.org.uk", "Scarfell Weather Station": "scarfellweather.org",
              "Three Valleys Rain Gauge Club": "threevalleysrain.org.uk"}
CHATS147 = (["晴雨哨·报数群", "高岭站志愿者", "三溪雨量群"], ["Drizzlewatch readings", "Scarfell volunteers", "Three Valleys gauges"])
SITES147 = (["东坡站", "柳湾站", "石门水库站", "南岭小学站"], ["Hollin Bank", "Crook Lane", "Wetherfold School", "Moss Gate Reservoir"])
OFFICES147 = (["市气象台观测科"], ["Northern Forecast Office"])
OFFICE_MAIL147 = {"市气象台观测科": "guance@shiqxt.cn", "Northern Forecast Office": "observers@northernforecast.org.uk"}
SKIES147 = (["晴", "多云", "阵雨", "雷雨", "阴"], ["fine", "cloudy", "showers", "t-storm", "dull"])


# ---------------------------------------------------------------- looks

def cx_spotter_chat(rng, scale, fonts):
    """The observers' group chat on a phone the morning after storms: someone @-mentioning a member whose reading is
    missing, a member's daily rain report card, chatter, then the asker (her name over her bubbles) with a radar
    screenshot and the request; a member answers quoting her; the phone's owner writes on the right, unnamed. The
    oldest messages scroll away when the request would not fit."""
    k = content147(rng, *novel.item(rng, CHAT147))
    _, th = gen.theme(rng)
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey = th["text"], th["grey"]
    d = k["decoys"]
    gen.status_bar(c, th, rng)
    gen.title_bar(c, th, rng, 28, "%s(%d)" % (pick(rng, k, *CHATS147), rng.randrange(18, 64)), "chrome")
    parts = asked(rng, k, joined=rng.random() < 0.5).split("\n")
    # the card's and the radar's contents are fixed before the feed is measured, so both passes draw the same
    report = (ui(rng, k, ["每日降水上报"], ["DAILY RAIN REPORT"]), "%s · %s" % (pick(rng, k, *SITES147), code147(rng, k)),
              ui(rng, k, ["24小时降水"], ["24 h rainfall"]), "%.1f mm" % rng.uniform(4, 48),
              ui(rng, k, ["08时气温 {t}°C · 积雪 0 cm"], ["08:00 temp {t}°C · snow 0 cm"]).format(t="%.1f" % rng.uniform(9, 21)))
    cells = [(rng.uniform(14, 120), rng.uniform(8, 56), rng.uniform(26, 58)) for _ in range(5)]
    stamp = ui(rng, k, ["雷达 05:40"], ["Radar 05:40"])
    items = [(d[1], "@%s %s" % (d[2], pick(rng, k, ["今早八点的数还没报哦", "你那边昨晚是不是断电了，数据停在两点"],
                                            ["your 8am reading isn't in yet", "did your station drop out? The feed stops at 2am"])), "meta"),
             (d[4], "report", "meta"),
             (d[2], pick(rng, k, CHATTER147, EN_CHATTER147), "meta"),
             ("time", when147(rng, k), "time")]
    if rng.random() < 0.6:
        items.append((k["asker"], "radar", "meta"))
    items.append((k["asker"], pick(rng, k, ["昨晚那场对流一来，群里好多新人问怎么读数", "汛期快到了，想趁机多拉几个人进来"],
                                   ["Lots of newcomers asking how to read things after last night", "Wet season's nearly here, good time to "
                                                                                                    "pull more people in"]), "meta"))
    items += [(k["asker"], p, "body") for p in parts]
    items.append((d[3], ui(rng, k, ["「{n}：{q}」\n"], ["\"{n}: {q}\"\n"]).format(n=k["asker"], q=fit(c, parts[0], 11, 150))
                  + pick(rng, k, ACKS147, EN_ACKS147), "quote"))
    items.append(("me", pick(rng, k, ["我来弄，周末给大家看", "好，今晚先排个版"], ["Leave it with me, you'll see it at the weekend",
                                                                     "I'll lay something out tonight"]), "meta"))

    def report_card(c, name, text, role, y):
        w = 252
        c.rect(56, y, w, 128, th["other"], radius=8, outline=th["rule"])
        c.rect(56, y, 4, 128, th["accent"])
        c.text(70, y + 10, report[0], 11, th["accent"], "chrome", bold=True)
        c.text(70, y + 32, fit(c, report[1], 13, w - 28), 13, fg, "meta")
        c.text(70, y + 62, report[2], 12, grey, "chrome")
        c.text_right(56 + w - 14, y + 56, report[3], 18, fg, "meta", bold=True)
        c.text(70, y + 96, fit(c, report[4], 11, w - 28), 11, grey, "meta")
        return y + 140

    def radar(c, name, text, role, y):
        c.rect(56, y, 200, 130, (30, 36, 46), radius=6)
        for j in range(4):  # the map's county lines under the echoes
            c.rect(56 + 30 + j * 44, y + 6, 1, 118, (60, 68, 80))
        for x, yy, r in cells:
            for shade, f in (((40, 160, 80), 1), ((230, 200, 40), 0.6), ((220, 60, 50), 0.28)):
                c.circle(56 + x + r * (1 - f) / 2, y + yy + r * (1 - f) / 2, r * f, shade)
        c.text(64, y + 110, stamp, 10, (220, 224, 230), "meta")
        return y + 142

    def feed(c, items, y):
        return chat_feed(c, items, y, th, d[0], k["asker"], special={"report": report_card, "radar": radar})

    chat_end(c, rng, k, th, feed, items)
    return c, k["truth"]


def cx_coordinator_mail(rng, scale, fonts):
    """The network coordinator's mail open in a phone's mail app: the subject, her name as the sender over her
    address, to the designer (the phone's owner, named in the greeting) and cc a colleague; the request, her
    signature under it, and the forecast office's earlier mail quoted below with its own sender."""
    k = content147(rng, *novel.item(rng, MAIL147), no_size=0.1)
    c = Canvas(390, 844, scale, (255, 255, 255), fonts)
    fg, grey, rule = (28, 28, 30), (118, 118, 124), (228, 228, 232)
    accent = rng.choice([(10, 110, 230), (196, 58, 48), (36, 128, 88)])
    d = k["decoys"]
    me, mate, liaison = d[0], d[2], d[3]
    net = pick(rng, k, *NETS147)
    office = pick(rng, k, *OFFICES147)
    gen.status_bar(c, dict(bar=(255, 255, 255), text=fg), rng)
    c.text(14, 40, ui(rng, k, ["< 收件箱"], ["< Inbox"]), 16, accent, "chrome")
    for i, kind in enumerate(("more", "bin", "flag")):
        glyph147(c, c.w - 34 - i * 36, 42, kind, accent)
    x, w = 16, c.w - 32
    subject = capital(pick(rng, k, ["{d}的设计需求", "想请你帮忙：{d}"], ["{d}: could you help?", "Design request: {d}"])
                      .format(d=k["deliverable"]))
    y = lines_at(c, x, 80, subject, 20, fg, "meta", w, 1.4, bold=True) + 10
    face(c, x, y, 40, k["asker"])
    when = ui(rng, k, ["今天 07:52"], ["Today 7:52 AM"])
    c.text_right(c.w - 16, y + 2, when, 12, grey, "time")
    c.text(66, y, k["asker"], 15, fg, "sender", bold=True)
    c.text(66, y + 22, fit(c, address147(rng, k["asker"], net), 12, c.w - 82), 12, grey, "meta")
    y += 50
    c.text(66, y, fit(c, ui(rng, k, ["收件人：{m}"], ["To: {m}"]).format(m=me), 12, c.w - 82), 12, grey, "meta")
    c.text(66, y + 18, fit(c, ui(rng, k, ["抄送：{c}"], ["Cc: {c}"]).format(c=mate), 12, c.w - 82), 12, grey, "meta")
    y += 46
    c.rect(x, y, w, 1, rule)
    y += 16
    y = lines_at(c, x, y, pick(rng, k, ["{n}，你好：", "{n}，早上好！"], ["Hi {n},", "Morning {n},"]).format(n=me), 15, fg, "meta", w) + 4
    y = lines_at(c, x, y, pick(rng, k, ["{o}的邮件附在下面，正好借这个机会把东西做得像样一点。"],
                               ["{o}'s mail is below, and it feels like the moment to make something proper of it."]).format(o=office),
                 15, fg, "meta", w) + 4
    y = lines_at(c, x, y, tidy147(k, asked(rng, k, joined=rng.random() < 0.6)), 15, fg, "body", w) + 8
    y = lines_at(c, x, y, pick(rng, k, ["多谢！"], ["Many thanks,"]), 15, fg, "meta", w)
    c.text(x, y, k["asker"], 15, fg, "sender", bold=True)
    c.text(x, y + 22, fit(c, pick(rng, k, ["{n} · 志愿观测协调人"], ["Volunteer coordinator, {n}"]).format(n=net), 12, w), 12, grey, "meta")
    y += 56
    if y + 200 < c.h:
        c.rect(x, y, w, 48, (246, 246, 248), radius=8, outline=rule)
        c.rect(x + 12, y + 12, 20, 24, (219, 68, 55), radius=3)
        c.text(x + 44, y + 7, fit(c, pick(rng, k, ["去年的样张.pdf"], ["last year's version.pdf"]), 13, w - 60), 13, fg, "meta")
        c.text(x + 44, y + 26, "%.1f MB" % rng.uniform(0.6, 6), 11, grey, "meta")
        y += 66
    # the quoted mail, as far as the screen shows it
    bottom = c.h - 66
    head = ui(rng, k, ["在 2025年4月2日 16:05，{t} <{m}> 写道："], ["On Wed, 2 Apr 2025 at 16:05, {t} <{m}> wrote:"]) \
        .format(t=liaison, m=OFFICE_MAIL147[office])
    for line in wrap(c, head, 12, w):
        if y + 18 > bottom:
            break
        c.text(x, y, line, 12, grey, "quote")
        y += 18
    quoted = pick(rng, k, ["各位志愿观测员：今年的观测年报五月出刊，我们想把观测满十年的各位列进去，并在秋季交流会上颁发证书。"
                           "请在本月二十日前把名单和照片发给我。{o} {n}"],
                  ["Dear observers, this year's digest goes out in May. We'd like to list everyone with ten years of readings "
                   "and present certificates at the October gathering, so please send names and photos by the 20th. {n}, {o}"]) \
        .format(o=office, n=liaison)
    top = y + 6
    y = top
    for line in wrap(c, quoted, 13, w - 14):
        if y + 20 > bottom:
            break
        c.text(x + 14, y, line, 13, grey, "quote")
        y += 20
    if y > top:
        c.rect(x, top - 2, 3, y - top, mix((255, 255, 255), accent, 0.4))
    c.rect(0, c.h - 58, c.w, 58, (247, 247, 249))
    c.rect(0, c.h - 58, c.w, 1, rule)
    actions = ui(rng, k, [["回复", "全部回复", "转发"]], [["Reply", "Reply all", "Forward"]])
    for i, label in enumerate(actions):
        cx = (i + 0.5) * c.w / len(actions)
        c.text(cx - c.width(label, 13) / 2, c.h - 44, label, 13, accent, "chrome")
    c.rect((c.w - 134) / 2, c.h - 10, 134, 5, (30, 30, 30), radius=3)
    return c, k["truth"]


def cx_station_record(rng, scale, fonts):
    """The network's station registry open on a station's design request: the station's header and tabs, the
    request's label and value rows (requested by the asker, the site host, assigned to a designer, the size and the
    date needed), the notes with the request, a member who took photos named now and then; down the right the
    station's latest readings, its maintenance jobs with who did them, and who watches the request; the signed-in
    user at the top."""
    k = content147(rng, *novel.item(rng, RECORD147), no_size=0.1, no_deadline=0.1)
    c = Canvas(1280, 800, scale, (236, 239, 243), fonts)
    fg, grey, rule = (28, 33, 42), (110, 117, 130), (221, 225, 231)
    accent = rng.choice([(0, 105, 160), (46, 125, 50), (120, 70, 170)])
    d = k["decoys"]
    me = d[5]
    site = pick(rng, k, *SITES147)
    code = code147(rng, k)
    white = (255, 255, 255)
    c.rect(0, 0, c.w, 52, mix(accent, (0, 0, 0), 0.5))
    c.text(20, 14, ui(rng, k, ["站网通"], ["GaugeLedger"]), 18, white, "chrome", bold=True)
    c.rect(240, 10, 380, 32, mix(accent, (0, 0, 0), 0.3), radius=6)
    c.text(254, 17, ui(rng, k, ["搜索站点、观测员、工单"], ["Search stations, observers, jobs"]), 12, (200, 210, 220), "chrome")
    face(c, c.w - 44, 10, 32, me)
    c.text_right(c.w - 54, 17, me, 13, white, "meta")
    c.rect(0, 52, 200, c.h - 52, white)
    c.rect(200, 52, 1, c.h - 52, rule)
    nav = ui(rng, k, [["站点", "观测员", "仪器设备", "巡检工单", "设计申请", "数据质控", "报表"]],
             [["Stations", "Observers", "Instruments", "Site visits", "Design requests", "Data QC", "Reports"]])
    for i, m in enumerate(nav):
        if i == 0:
            c.rect(0, 66, 200, 36, mix(white, accent, 0.12))
            c.rect(0, 66, 4, 36, accent)
        c.text(24, 74 + i * 40, m, 13, fg, "chrome", bold=i == 0)
    x0 = 224
    c.text(x0, 66, ui(rng, k, ["站点 / {s} / 设计申请"], ["Stations / {s} / Design requests"]).format(s=site), 12, grey, "chrome")
    head = "%s · %s" % (site, code)
    c.text(x0, 88, head, 22, fg, "meta", bold=True)
    xx = chip(c, x0 + c.width(head, 22, True) + 14, 94, ui(rng, k, ["在线"], ["Online"]), 11, white, (46, 160, 90), "chrome")
    chip(c, xx, 94, ui(rng, k, ["自动站 + 人工雨量"], ["AWS + manual gauge"]), 11, grey, (222, 226, 232), "chrome")
    c.text(x0, 126, ui(rng, k, ["海拔 {h} m · 北纬 {a}° 东经 {o}° · {y} 年建站"], ["Elevation {h} m · {a}° N {o}° W · since {y}"])
           .format(h=rng.randrange(40, 900), a="%.2f" % rng.uniform(28, 55), o="%.2f" % rng.uniform(1, 3), y=rng.randrange(1998, 2020)),
           12, grey, "meta")
    tabs = ui(rng, k, [["概况", "传感器", "巡检记录 (%d)", "设计申请 (1)"]], [["Overview", "Sensors", "Site visits (%d)", "Design requests (1)"]])
    tx = x0
    for i, t in enumerate(tabs):
        t = t.replace("%d", str(rng.randrange(4, 19)))
        c.text(tx, 160, t, 14, accent if i == 3 else grey, "chrome", bold=i == 3)
        if i == 3:
            c.rect(tx, 184, c.width(t, 14, True), 3, accent)
        tx += c.width(t, 14, True) + 34
    c.rect(x0, 187, c.w - x0 - 24, 1, rule)
    # the request
    px, pw = x0, 640
    c.rect(px, 204, pw, c.h - 222, white, radius=8, outline=rule)
    c.text(px + 24, 222, "DQ-%04d" % rng.randrange(100, 9999), 12, grey, "meta")
    state = ui(rng, k, ["待设计"], ["To design"])
    chip(c, px + pw - 36 - c.width(state, 12), 220, state, 12, white, accent, "chrome")
    c.text(px + 24, 242, fit(c, capital(k["deliverable"]), 18, pw - 48), 18, fg, "meta", bold=True)
    rows = [(ui(rng, k, ["申请人"], ["Requested by"]), k["asker"], "sender"),
            (ui(rng, k, ["站点主人"], ["Site host"]), d[1], "meta"),
            (ui(rng, k, ["指派给"], ["Assigned to"]), d[0], "meta"),
            (ui(rng, k, ["成品尺寸"], ["Finished size"]), dash(k["size_text"]), "body"),
            (ui(rng, k, ["需要日期"], ["Needed by"]), dash(due(k)), "body"),
            (ui(rng, k, ["提交时间"], ["Submitted"]), ui(rng, k, ["2025-04-08 19:32"], ["8 Apr 2025, 19:32"]), "time")]
    y = face_rows(c, px + 24, 284, rows, (k["asker"], d[0], d[1]), 130, pw - 190, fg, grey, step=36)
    c.rect(px + 24, y + 2, pw - 48, 1, rule)
    y += 16
    c.text(px + 24, y, ui(rng, k, ["说明"], ["Notes"]), 14, grey, "chrome")
    text = asked(rng, k, size=False, deadline=False)
    extra = ""
    if rng.random() < 0.5:
        extra = pick(rng, k, ["{p} 上次巡检拍了现场照片，在附件里。"], ["{p} took photos of the site on the last visit, they're attached."]) \
            .format(p=others147(rng, k, 1)[0])
    n = len(wrap(c, text, 14, pw - 76)) + len(wrap(c, extra, 14, pw - 76))
    c.rect(px + 24, y + 26, pw - 48, 24 + 22 * n, (249, 250, 252), radius=4, outline=rule)
    yy = lines_at(c, px + 38, y + 38, text, 14, fg, "body", pw - 76, 1.57)
    lines_at(c, px + 38, yy, extra, 14, fg, "meta", pw - 76, 1.57)
    y += 26 + 24 + 22 * n + 14
    if y + 20 < c.h - 24:
        c.text(px + 24, y, ui(rng, k, ["附件：现场照片_0408.jpg（2.1MB）"], ["Attachment: site_0408.jpg (2.1 MB)"]), 12, accent, "meta")
    y += 40
    comments = [(d[0], pick(rng, k, ACKS147, EN_ACKS147), ui(rng, k, ["今天 09:12"], ["Today 09:12"])),
                (d[3], pick(rng, k, ["@{h} 周六我过去装，院门钥匙还在你那吗？"], ["@{h} I'll fit it on Saturday, do you still have the gate key?"])
                 .format(h=d[1]), ui(rng, k, ["今天 10:03"], ["Today 10:03"]))]
    if y + 60 < c.h - 24:
        c.text(px + 24, y, ui(rng, k, ["评论"], ["Comments"]), 14, grey, "chrome")
        y += 30
    for who, said, when in comments:
        if y + 50 > c.h - 24:
            break
        face(c, px + 24, y, 28, who)
        c.text(px + 62, y, fit(c, who, 13, 300), 13, fg, "meta", bold=True)
        c.text(px + 70 + c.width(fit(c, who, 13, 300), 13, True), y + 1, when, 11, grey, "time")
        c.text(px + 62, y + 20, fit(c, said, 13, pw - 90), 13, fg, "meta")
        y += 52
    # the station's side
    sx = px + pw + 20
    sw = c.w - sx - 24
    c.rect(sx, 204, sw, 236, white, radius=8, outline=rule)
    c.text(sx + 18, 220, ui(rng, k, ["最新读数"], ["Latest readings"]), 14, fg, "chrome", bold=True)
    c.text_right(sx + sw - 18, 222, ui(rng, k, ["08:05 更新"], ["updated 08:05"]), 11, grey, "time")
    readings = [(ui(rng, k, ["气温"], ["Air temperature"]), "%.1f °C" % rng.uniform(8, 24)),
                (ui(rng, k, ["相对湿度"], ["Humidity"]), "%d %%" % rng.randrange(55, 98)),
                (ui(rng, k, ["气压"], ["Pressure"]), "%.1f hPa" % rng.uniform(996, 1024)),
                (ui(rng, k, ["风"], ["Wind"]), ui(rng, k, ["东北 {v} m/s", "西南 {v} m/s"], ["NE {v} m/s", "SW {v} m/s"])
                 .format(v="%.1f" % rng.uniform(0.5, 8))),
                (ui(rng, k, ["今日降水"], ["Rain today"]), "%.1f mm" % rng.uniform(0, 30))]
    for i, (label, value) in enumerate(readings):
        c.text(sx + 18, 256 + i * 34, label, 13, grey, "chrome")
        c.text_right(sx + sw - 18, 256 + i * 34, value, 13, fg, "meta")
    c.rect(sx, 454, sw, 206, white, radius=8, outline=rule)
    c.text(sx + 18, 470, ui(rng, k, ["巡检记录"], ["Site visits"]), 14, fg, "chrome", bold=True)
    visits = [(d[2], ui(rng, k, ["更换雨量筒漏斗"], ["replaced the gauge funnel"]), ui(rng, k, ["3月28日"], ["28 Mar"])),
              (d[3], ui(rng, k, ["清洁百叶箱，校准温湿度"], ["cleaned the screen, checked the sensors"]), ui(rng, k, ["3月2日"], ["2 Mar"])),
              (d[2], ui(rng, k, ["更换记录仪电池"], ["new logger battery"]), ui(rng, k, ["1月19日"], ["19 Jan"]))]
    y = 504
    for who, what, when in visits:
        face(c, sx + 18, y, 26, who)
        c.text(sx + 54, y, fit(c, who, 13, sw - 140), 13, fg, "meta", bold=True)
        c.text_right(sx + sw - 18, y + 1, when, 11, grey, "time")
        c.text(sx + 54, y + 20, fit(c, what, 12, sw - 72), 12, grey, "meta")
        y += 50
    c.rect(sx, 674, sw, 104, white, radius=8, outline=rule)
    c.text(sx + 18, 690, ui(rng, k, ["关注者"], ["Watching"]), 14, fg, "chrome", bold=True)
    for i, who in enumerate([d[4]] + others147(rng, k, 1)):
        face(c, sx + 18 + i * sw / 2, 722, 26, who)
        c.text(sx + 52 + i * sw / 2, 726, fit(c, who, 12, sw / 2 - 60), 12, fg, "meta")
    return c, k["truth"]


def cx_logbook_photo(rng, scale, fonts):
    """An observer's logbook photographed on the station's table: the printed page of daily readings with the
    observer's name in its head and each day signed (a neighbour covering a day or two); beside it a lined card
    handwritten to the designer with the request, signed by the asker under it, and a sticky note signed by
    another member."""
    k = content147(rng, *novel.item(rng, LOG147), no_size=0.15)
    c = Canvas(1000, 760, scale, (150, 118, 86), fonts)
    d = k["decoys"]
    for i in range(36):  # the table's grain
        y = rng.uniform(0, 760)
        c.rect(0, y, 1000, rng.uniform(1, 4), mix((150, 118, 86), (104, 76, 52), rng.uniform(0.2, 0.7)))
    ink, blue = (36, 38, 44), rng.choice([(30, 50, 140), (34, 34, 40)])
    # the logbook's page
    bx, by, bw, bh = 40, 26, 560, 712
    c.rect(bx + 5, by + 7, bw, bh, (92, 68, 46))
    c.rect(bx, by, bw, bh, (250, 249, 242))
    c.text(bx + 20, by + 18, ui(rng, k, ["每日观测记录簿"], ["DAILY OBSERVATIONS"]), 18, ink, "chrome", bold=True)
    fields = ui(rng, k, [["站号", "观测员", "月份"]], [["Station", "Observer", "Month"]])
    values = [code147(rng, k), d[1], pick(rng, k, ["5月"], ["May"])]
    fx = bx + 20
    for label, value, w in zip(fields, values, (150, 230, 110)):
        c.text(fx, by + 62, label, 12, ink, "chrome")
        lw = c.width(label, 12) + 6
        c.rect(fx + lw, by + 78, w - lw - 14, 1, ink)
        shown = value if in_pen(c, HAND147, lambda c: c.width(value, 15)) < w - lw - 16 else value.split()[0]
        pen_text(c, HAND147, fx + lw + 4, by + 56, shown, 15, blue, "meta")
        fx += w
    heads = ui(rng, k, [["日期", "08时", "最高", "最低", "降水mm", "天气", "签名"]], [["Day", "09:00", "Max", "Min", "Rain mm", "Sky", "Signed"]])
    widths = [50, 70, 56, 56, 74, 84, 130]
    gx, gy, rh = bx + 20, by + 100, 34
    c.rect(gx, gy, sum(widths), rh, (232, 236, 230))
    x = gx
    for head, w in zip(heads, widths):
        c.text(x + 6, gy + 9, head, 12, ink, "chrome", bold=True)
        x += w
    filled = rng.randrange(8, 14)
    covering = set(rng.sample(range(filled), 2))
    skies = SKIES147[k["english"]]
    for i in range(16):
        yy = gy + rh * (i + 1)
        if i < filled:
            t = rng.uniform(11, 21)
            sky = rng.randrange(len(skies))
            rain = (0, 0, rng.uniform(0.6, 12), rng.uniform(8, 36), rng.choice([0, rng.uniform(0.2, 1.5)]))[sky]
            who = d[2] if i in covering else d[1]
            cells = [str(i + 1), "%.1f" % t, "%.1f" % (t + rng.uniform(2, 8)), "%.1f" % (t - rng.uniform(2, 7)),
                     "%.1f" % rain if rain else "0", skies[sky], who if len(who) < 12 else who.split()[0]]
            x = gx
            for cell, w in zip(cells, widths):
                pen_text(c, HAND147, x + 6, yy + 5, cell, 15, blue, "meta")
                x += w
    for i in range(18):
        c.rect(gx, gy + rh * i, sum(widths), 1, (150, 160, 170))
    x = gx
    for w in widths + [0]:
        c.rect(x, gy, 1, rh * 17, (150, 160, 170))
        x += w
    # the card clipped beside it
    cx, cy, cw = 628, 64, 336
    text = asked(rng, k, joined=True)
    lines = in_pen(c, HAND147, wrap, text, 19, cw - 44)
    ch = 56 + 36 * len(lines) + 104
    c.rect(cx + 5, cy + 6, cw, ch, (92, 68, 46))
    c.rect(cx, cy, cw, ch, (253, 253, 250))
    c.rect(cx, cy + 44, cw, 2, (230, 120, 120))
    for j in range((ch - 90) // 36 + 1):
        c.rect(cx, cy + 86 + j * 36, cw, 1, (180, 200, 230))
    c.rect(cx + 40, cy - 14, 16, 44, (160, 164, 172), radius=8)  # the paper clip
    c.rect(cx + 44, cy - 10, 8, 36, (253, 253, 250), radius=4)
    pen_text(c, HAND147, cx + 70, cy + 10, pick(rng, k, ["给 {n}（设计）："], ["For {n} (design):"]).format(n=d[0]), 18, blue, "meta")
    y = cy + 56
    for line in lines:
        pen_text(c, HAND147, cx + 20, y, line, 19, blue, "body")
        y += 36
    pen_text(c, HAND147, cx + 20, y, pick(rng, k, ["谢谢！"], ["Cheers!"]), 18, blue, "meta")
    sign = "—— " + k["asker"]
    sx = cx + cw - 24 - in_pen(c, HAND147, lambda c: c.width(sign, 19))
    dash_w = in_pen(c, HAND147, lambda c: c.width("—— ", 19))
    pen_text(c, HAND147, sx, y + 40, "—— ", 19, blue, "meta")
    pen_text(c, HAND147, sx + dash_w, y + 40, k["asker"], 19, blue, "sender")
    # another member's sticky note, where the table leaves room
    ny = free = cy + ch + 30
    if ny + 140 < c.h - 14:
        free = ny + 150
        nx = 660
        c.rect(nx + 3, ny + 4, 260, 130, (110, 84, 40))
        c.rect(nx, ny, 260, 130, (255, 236, 120))
        note = pick(rng, k, ["备用内管在柜子第二格\n—— {n}", "漏斗我拿回家洗了\n—— {n}"],
                    ["Spare inner tube is in\nthe 2nd drawer - {n}", "Took the funnel home\nto clean - {n}"]).format(n=d[4])
        yy = ny + 14
        for line in note.split("\n"):
            for bit in in_pen(c, HAND147, wrap, line, 17, 230):
                pen_text(c, HAND147, nx + 16, yy, bit, 17, (40, 40, 40), "meta")
                yy += 32
    px, py = 660, 724
    if free < py - 40:  # a pencil left on the table
        c.draw.polygon([(c.px(a), c.px(b)) for a, b in ((px, py), (px + 250, py - 34), (px + 253, py - 24), (px + 3, py + 10))],
                       fill=(236, 180, 40))
        c.draw.polygon([(c.px(a), c.px(b)) for a, b in ((px + 250, py - 34), (px + 280, py - 33), (px + 253, py - 24))],
                       fill=(222, 196, 150))
    photographed(c, rng)
    return c, k["truth"]


def cx_site_invite(rng, scale, fonts):
    """A web calendar with a station's materials catch-up open: the month and the calendars down the left, the
    event's title, its own time and place, "invited you" by the asker (the organiser), the guests and their
    answers, the description with the request and the agenda; the signed-in designer at the top. The meeting's
    time is not the deadline."""
    k = content147(rng, *novel.item(rng, INVITE147), no_size=0.15)
    c = Canvas(1200, 780, scale, (255, 255, 255), fonts)
    fg, grey, rule = (32, 33, 36), (95, 99, 104), (218, 220, 224)
    accent = rng.choice([(3, 155, 229), (121, 134, 203), (51, 182, 121), (246, 145, 30)])
    d = k["decoys"]
    site = pick(rng, k, *SITES147)
    net = pick(rng, k, *NETS147)
    c.rect(0, 0, c.w, 60, (255, 255, 255))
    c.rect(0, 60, c.w, 1, rule)
    c.rect(20, 16, 28, 28, accent, radius=4)
    c.text(31 - c.width("12", 12, True) / 2, 23, "12", 12, (255, 255, 255), "chrome", bold=True)
    c.text(60, 18, ui(rng, k, ["日历"], ["Calendar"]), 20, fg, "chrome")
    c.text(190, 20, ui(rng, k, ["今天    <  >    2025年4月"], ["Today    <  >    April 2025"]), 15, fg, "chrome")
    face(c, c.w - 50, 14, 32, d[0])
    c.text_right(c.w - 60, 21, d[0], 13, grey, "meta")
    # the month and the calendars
    c.text(24, 84, ui(rng, k, ["2025年4月"], ["April 2025"]), 13, fg, "chrome", bold=True)
    week = ui(rng, k, [["一", "二", "三", "四", "五", "六", "日"]], [["M", "T", "W", "T", "F", "S", "S"]])
    for i, wd in enumerate(week):
        c.text(28 + i * 28, 112, wd, 11, grey, "chrome")
    for day in range(1, 31):
        col, row = day % 7, day // 7  # the 1st of April 2025 is a Tuesday
        if day == 12:
            c.circle(22 + col * 28, 132 + row * 26, 22, accent)
        c.text(33 + col * 28 - c.width(str(day), 11) / 2, 136 + row * 26, str(day), 11,
               (255, 255, 255) if day == 12 else fg, "chrome")
    c.text(24, 300, ui(rng, k, ["我的日历"], ["My calendars"]), 13, fg, "chrome", bold=True)
    for i, (name, colour) in enumerate(zip(ui(rng, k, [["个人", "观测网值班", "设计排期"]], [["Personal", "Observer rota", "Design queue"]]),
                                           [(3, 155, 229), (51, 182, 121), (230, 124, 115)])):
        c.rect(26, 332 + i * 30, 14, 14, colour, radius=3)
        c.text(50, 330 + i * 30, name, 13, fg, "chrome")
    c.text(24, 440, ui(rng, k, ["其他日历"], ["Other calendars"]), 13, fg, "chrome", bold=True)
    c.rect(26, 472, 14, 14, (142, 36, 170), radius=3)
    c.text(50, 470, fit(c, ui(rng, k, ["{n} 的日历"], ["{n}'s calendar"]).format(n=d[5]), 13, 180), 13, fg, "meta")
    # the event
    ex, ew = 260, c.w - 260 - 24
    c.rect(ex + 4, 82, ew, c.h - 100, (222, 224, 228), radius=10)
    c.rect(ex, 78, ew, c.h - 100, (255, 255, 255), radius=10, outline=rule)
    for i, kind in enumerate(("pencil", "bin")):
        glyph147(c, ex + ew - 110 + i * 36, 94, kind, grey)
    c.text_right(ex + ew - 20, 90, "×", 18, grey, "chrome")
    x, w = ex + 36, 520
    c.rect(x, 128, 18, 18, accent, radius=4)
    title = pick(rng, k, ["{s}物料碰头会", "站点物料碰头"], ["Materials catch-up, {s}", "Station materials catch-up"]).format(s=site)
    y = lines_at(c, x + 34, 122, title, 22, fg, "meta", w - 34, 1.35)
    c.text(x + 34, y + 2, ui(rng, k, ["4月12日 星期六 · 10:00 – 11:30"], ["Saturday, 12 April · 10:00 – 11:30am"]), 14, grey, "time")
    y += 42
    c.text(x + 34, y, ui(rng, k, ["地点：{s} 观测场"], ["Where: {s}, observing enclosure"]).format(s=site), 14, fg, "meta")
    y += 28
    c.text(x + 34, y, ui(rng, k, ["视频会议：{m}"], ["Video call: {m}"]).format(m="meet.%s/wx-%d" % (DOMAINS147[net], rng.randrange(10, 99))),
           13, (26, 115, 232), "meta")
    y += 40
    face(c, x, y - 4, 26, k["asker"])
    line = ui(rng, k, ["{n} 邀请了你"], ["{n} invited you"]).format(n=k["asker"])
    named(c, x + 34, y, line, k["asker"], 14, fg, "meta", bold=True)
    chip(c, x + 44 + c.width(line, 14, True), y - 2, ui(rng, k, ["组织者"], ["Organiser"]), 11, grey, (236, 238, 241), "chrome")
    y += 40
    c.rect(x, y, w, 1, rule)
    y += 18
    c.text(x, y, ui(rng, k, ["说明"], ["Description"]), 13, grey, "chrome", bold=True)
    y += 26
    context = pick(rng, k, ["站里这阵子来访的人多，想把东西做得像样些。", "上次参观日来了六十多人，站里连块像样的牌子都没有。"],
                   ["We've had a lot of visitors lately and want things to look smart.",
                    "Sixty-odd people came last time and we had nothing decent to show them."])
    y = lines_at(c, x, y, context, 14, fg, "meta", w, 1.6) + 6
    y = lines_at(c, x, y, tidy147(k, asked(rng, k, joined=rng.random() < 0.5)), 14, fg, "body", w, 1.6) + 6
    y = lines_at(c, x, y, pick(rng, k, ["会上一起看看场地。"], ["We'll walk the site in the meeting."]), 14, fg, "meta", w, 1.6) + 6
    agenda = pick(rng, k, [["议程：", "1. 看一遍观测场和围栏", "2. 过一下去年的物料", "3. 定下分工"]],
                  [["Agenda:", "1. Walk round the enclosure and the fence", "2. Look over last year's materials", "3. Who does what"]])
    by = 78 + c.h - 100 - 56  # the answer bar's top
    for line in agenda:
        if y + 24 > by - 10:
            break
        c.text(x, y, line, 14, fg, "meta")
        y += 24
    y += 12
    if y + 50 < by:
        c.rect(x, y, 230, 40, (246, 247, 249), radius=6, outline=rule)
        c.rect(x + 10, y + 9, 18, 22, (219, 68, 55), radius=3)
        c.text(x + 38, y + 11, ui(rng, k, ["观测场平面图.pdf"], ["enclosure plan.pdf"]), 12, fg, "meta")
    # the guests
    gx, gw = ex + ew - 300, 270
    c.rect(gx - 24, 128, 1, c.h - 200, rule)
    guests = [d[1], d[2], d[3], d[4]]
    answers = ui(rng, k, [["已接受", "待定", "已接受", "未回复"]], [["Yes", "Maybe", "Yes", "Awaiting"]])
    c.text(gx, 128, ui(rng, k, ["{n} 位邀请对象"], ["{n} guests"]).format(n=len(guests) + 2), 14, fg, "chrome", bold=True)
    c.text(gx, 152, ui(rng, k, ["3 人接受 · 1 人待定"], ["3 yes, 1 maybe, 2 awaiting"]), 12, grey, "meta")
    y = 186
    for who, answer in [(k["asker"], ui(rng, k, ["组织者"], ["Organiser"]))] + list(zip(guests, answers)) + \
            [(d[0], ui(rng, k, ["你 · 未回复"], ["You · awaiting"]))]:
        face(c, gx, y, 30, who)
        c.text(gx + 40, y, fit(c, who, 13, gw - 40), 13, fg, "meta")
        c.text(gx + 40, y + 18, answer, 11, grey, "meta")
        y += 46
    c.text(gx, y + 14, ui(rng, k, ["提醒：提前 30 分钟"], ["Reminder: 30 minutes before"]), 12, grey, "chrome")
    c.text(gx, y + 38, ui(rng, k, ["日历：观测网值班"], ["Calendar: Observer rota"]), 12, grey, "chrome")
    # the answer bar
    c.rect(ex, by, ew, 1, rule)
    c.text(x, by + 18, ui(rng, k, ["参加吗？"], ["Going?"]), 14, fg, "chrome")
    xx = x + 90
    for label in ui(rng, k, [["是", "否", "可能"]], [["Yes", "No", "Maybe"]]):
        xx = chip(c, xx, by + 14, label, 13, fg, (236, 238, 241), "chrome") + 6
    return c, k["truth"]


def cx_station_dashboard(rng, scale, fonts):
    """The station's live dashboard on a desktop: the air temperature with feels-like and dew point, humidity, the
    wind on a compass, pressure, the day's temperature curve, the week's rain in bars, the station's details with
    its host and who services it; in the corner a drive's toast "shared with you" by the asker carrying her note
    with the request, under (or over) a rain warning's toast signed by a duty forecaster."""
    k = content147(rng, *novel.item(rng, DASH147))
    dark = rng.random() < 0.5
    bg, panel, fg, grey, rule = (((18, 22, 30), (30, 35, 46), (230, 233, 238), (140, 148, 160), (50, 56, 70)) if dark else
                                 ((238, 241, 246), (255, 255, 255), (28, 32, 40), (112, 118, 130), (222, 226, 232)))
    c = Canvas(1366, 800, scale, bg, fonts)
    d = k["decoys"]
    site = pick(rng, k, *SITES147)
    code = code147(rng, k)
    accent = rng.choice([(255, 150, 50), (60, 170, 250), (120, 200, 120)])
    c.rect(0, 0, c.w, 52, panel)
    c.text(20, 14, ui(rng, k, ["观天台"], ["SkyDial"]), 18, accent, "chrome", bold=True)
    station = "%s · %s" % (site, code)
    c.text(150, 16, station, 14, fg, "meta")
    sx = 158 + c.width(station, 14)
    c.draw.polygon([(c.px(sx), c.px(23)), (c.px(sx + 10), c.px(23)), (c.px(sx + 5), c.px(29))], fill=grey)
    c.text(440, 17, ui(rng, k, ["● 在线 · 每分钟更新"], ["● Live · every minute"]), 12, (90, 190, 110), "chrome")
    face(c, c.w - 46, 10, 32, d[5])
    c.text_right(c.w - 56, 17, d[5], 13, fg, "meta")
    # the tiles
    temp = rng.uniform(9, 26)
    tiles = [(ui(rng, k, ["气温"], ["Temperature"]), "%.1f°" % temp,
              ui(rng, k, ["体感 {f}° · 露点 {d}°"], ["Feels {f}° · dew point {d}°"]).format(f="%.1f" % (temp - rng.uniform(0, 2)),
                                                                                   d="%.1f" % (temp - rng.uniform(2, 9)))),
             (ui(rng, k, ["相对湿度"], ["Humidity"]), "%d%%" % rng.randrange(48, 97), ui(rng, k, ["较昨日 +6%"], ["+6% on yesterday"])),
             (ui(rng, k, ["气压"], ["Pressure"]), "%.1f" % rng.uniform(996, 1022), ui(rng, k, ["hPa · 3小时 ↓1.8"], ["hPa · 3 h ↓1.8"]))]
    tw = 210
    for i, (label, big, small) in enumerate(tiles):
        tx = 20 + i * (tw + 14)
        c.rect(tx, 70, tw, 170, panel, radius=10)
        c.text(tx + 16, 84, label, 13, grey, "chrome")
        c.text(tx + 16, 108, big, 44, fg, "meta", bold=True)
        c.text(tx + 16, 200, fit(c, small, 12, tw - 32), 12, grey, "meta")
    # the wind
    wx = 20 + 3 * (tw + 14)
    c.rect(wx, 70, 238, 170, panel, radius=10)
    c.text(wx + 16, 84, ui(rng, k, ["风"], ["Wind"]), 13, grey, "chrome")
    ox, oy, r = wx + 70, 160, 50
    c.circle(ox - r, oy - r, 2 * r, rule)
    c.circle(ox - r + 3, oy - r + 3, 2 * r - 6, panel)
    for mark, (mx, my) in zip(ui(rng, k, [["北", "东", "南", "西"]], [["N", "E", "S", "W"]]), ((0, -1), (1, 0), (0, 1), (-1, 0))):
        c.text(ox + mx * (r - 14) - 5, oy + my * (r - 14) - 7, mark, 11, grey, "chrome")
    angle = rng.uniform(0, 2 * math.pi)
    tip = (ox + math.sin(angle) * (r - 6), oy - math.cos(angle) * (r - 6))
    left = (ox + math.sin(angle + 2.6) * 16, oy - math.cos(angle + 2.6) * 16)
    right = (ox + math.sin(angle - 2.6) * 16, oy - math.cos(angle - 2.6) * 16)
    c.draw.polygon([(c.px(px), c.px(py)) for px, py in (tip, left, right)], fill=accent)
    speed = rng.uniform(0.5, 9)
    c.text(wx + 134, 118, "%.1f" % speed, 30, fg, "meta", bold=True)
    c.text(wx + 134, 160, "m/s", 12, grey, "meta")
    c.text(wx + 134, 186, ui(rng, k, ["阵风 {g}"], ["gust {g}"]).format(g="%.1f" % (speed + rng.uniform(1, 6))), 12, grey, "meta")
    # the day's curve and the week's rain
    gx, gy, gw, gh = 20, 256, 560, 300
    c.rect(gx, gy, gw, gh, panel, radius=10)
    c.text(gx + 16, gy + 14, ui(rng, k, ["24小时气温"], ["Temperature, last 24 h"]), 13, grey, "chrome")
    px0, py0, pw0, ph0 = gx + 50, gy + 50, gw - 74, gh - 90
    for j in range(5):
        yy = py0 + j * ph0 / 4
        c.rect(px0, yy, pw0, 1, rule)
        c.text(gx + 14, yy - 7, "%d°" % (round(temp) + 8 - j * 4), 11, grey, "chrome")
    for j, hour in enumerate(("00", "06", "12", "18", "24")):
        c.text(px0 + j * pw0 / 4 - 8, py0 + ph0 + 10, hour, 11, grey, "chrome")
    phase = rng.uniform(-0.5, 0.5)
    points = [(px0 + t / 48 * pw0, py0 + ph0 / 2 - math.sin((t / 48 - 0.35 + phase / 10) * 2 * math.pi) * ph0 * 0.32
               + rng.uniform(-4, 4)) for t in range(49)]
    c.draw.line([(c.px(a), c.px(b)) for a, b in points], fill=accent, width=max(1, c.px(2)))
    rx = gx + gw + 14
    rw = wx + 238 - rx
    c.rect(rx, gy, rw, gh, panel, radius=10)
    c.text(rx + 16, gy + 14, ui(rng, k, ["近7天降水 (mm)"], ["Rain, last 7 days (mm)"]), 13, grey, "chrome")
    days = ui(rng, k, [["周四", "周五", "周六", "周日", "周一", "周二", "今天"]], [["Thu", "Fri", "Sat", "Sun", "Mon", "Tue", "Today"]])
    bw = (rw - 60) / 7
    for j, day in enumerate(days):
        rain = rng.choice([0, rng.uniform(0.2, 4), rng.uniform(2, 38)])
        h = rain / 40 * (gh - 110)
        bx = rx + 30 + j * bw
        c.rect(bx + 6, gy + gh - 50 - h, bw - 12, max(h, 1), (70, 140, 230))
        if rain:
            c.text(bx + bw / 2 - c.width("%.1f" % rain, 10) / 2, gy + gh - 66 - h, "%.1f" % rain, 10, fg, "meta")
        c.text(bx + bw / 2 - c.width(day, 11) / 2, gy + gh - 38, day, 11, grey, "chrome")
    # the station's details
    sy = gy + gh + 14
    c.rect(20, sy, rx + rw - 20, c.h - sy - 20, panel, radius=10)
    c.text(36, sy + 14, ui(rng, k, ["站点信息"], ["Station details"]), 13, grey, "chrome", bold=True)
    facts = [(ui(rng, k, ["站点主人"], ["Site host"]), d[1]), (ui(rng, k, ["维护"], ["Serviced by"]), d[2]),
             (ui(rng, k, ["设备"], ["Instruments"]), ui(rng, k, ["自动站 + 人工雨量筒"], ["AWS + 5-inch manual gauge"])),
             (ui(rng, k, ["海拔"], ["Elevation"]), "%d m" % rng.randrange(30, 800)),
             (ui(rng, k, ["上次巡检"], ["Last visit"]), ui(rng, k, ["3月28日"], ["28 Mar"])),
             (ui(rng, k, ["数据上传"], ["Uploads"]), ui(rng, k, ["每 5 分钟 · 正常"], ["every 5 min · OK"]))]
    for i, (label, value) in enumerate(facts):
        fx, fy = 36 + (i % 2) * 420, sy + 48 + (i // 2) * 40
        c.text(fx, fy, label, 13, grey, "chrome")
        c.text(fx + 110, fy, fit(c, value, 13, 290), 13, fg, "meta")
    # the toasts, on the free column at the right
    tw2 = c.w - (rx + rw) - 40
    tx = rx + rw + 20
    note = tidy147(k, asked(rng, k, joined=rng.random() < 0.5))
    folder = pick(rng, k, ["「{d}」素材", "{d} 参考图"], ["{d} - material", "{d} refs"]).format(d=k["deliverable"])
    title = ui(rng, k, ["{n} 共享给你「{f}」"], ["{n} shared \"{f}\" with you"]).format(n=k["asker"], f=folder)
    tlines = wrap(c, title, 14, tw2 - 48)  # bold runs wider than wrap measures
    nlines = wrap(c, note, 13, tw2 - 56)
    share_h = 42 + 22 * len(tlines) + 6 + 20 * len(nlines) + 14 + 30 + 16
    warn_h = 116
    toasts = [("share", share_h), ("warn", warn_h)]
    if rng.random() < 0.5:
        toasts.reverse()
    y = c.h - 20 - share_h - warn_h - 14
    if y - 84 > 140:  # the day so far, above the toasts
        c.rect(tx, 70, tw2, y - 84, panel, radius=10)
        c.text(tx + 16, 84, ui(rng, k, ["今日至今"], ["Today so far"]), 13, grey, "chrome", bold=True)
        sofar = [(ui(rng, k, ["最高气温"], ["High"]), "%.1f° · 14:12" % (temp + rng.uniform(0.5, 3))),
                 (ui(rng, k, ["最低气温"], ["Low"]), "%.1f° · 05:40" % (temp - rng.uniform(4, 9))),
                 (ui(rng, k, ["最大阵风"], ["Top gust"]), "%.1f m/s · 03:18" % rng.uniform(6, 16)),
                 (ui(rng, k, ["累计降水"], ["Rain"]), "%.1f mm" % rng.uniform(0, 24)),
                 (ui(rng, k, ["日出 / 日落"], ["Sunrise / sunset"]), "05:21 / 18:47")]
        for i, (label, value) in enumerate(sofar):
            if 120 + i * 32 + 20 > y - 24:
                break
            c.text(tx + 16, 120 + i * 32, label, 13, grey, "chrome")
            c.text_right(tx + tw2 - 16, 120 + i * 32, value, 13, fg, "meta")
    toast_bg = (44, 50, 62) if dark else (255, 255, 255)
    for kind, h in toasts:
        c.rect(tx + 3, y + 4, tw2, h, (10, 12, 16) if dark else (200, 204, 212), radius=10)
        c.rect(tx, y, tw2, h, toast_bg, radius=10, outline=None if dark else rule)
        c.text_right(tx + tw2 - 14, y + 10, "×", 14, grey, "chrome")
        if kind == "share":
            c.rect(tx + 16, y + 14, 16, 16, (66, 133, 244), radius=3)
            c.text(tx + 40, y + 14, ui(rng, k, ["云盘 · 刚刚"], ["Drive · now"]), 11, grey, "chrome")
            yy = y + 42
            for line in tlines:
                named(c, tx + 16, yy, line, k["asker"], 14, fg, "meta", bold=True)
                yy += 22
            yy += 6
            c.rect(tx + 16, yy - 6, 3, 20 * len(nlines) + 8, (66, 133, 244))
            for line in nlines:
                c.text(tx + 30, yy, line, 13, fg, "body")
                yy += 20
            yy += 14
            for i, label in enumerate(ui(rng, k, [["打开", "稍后"]], [["Open", "Later"]])):
                c.rect(tx + 16 + i * 100, yy, 88, 30, mix(toast_bg, fg, 0.1), radius=15)
                c.text(tx + 16 + i * 100 + (88 - c.width(label, 12)) / 2, yy + 7, label, 12, fg, "chrome")
        else:
            c.rect(tx + 16, y + 14, 16, 16, (240, 190, 30), radius=3)
            c.text(tx + 40, y + 14, ui(rng, k, ["气象预警 · 12分钟前"], ["Weather warnings · 12 min ago"]), 11, grey, "chrome")
            c.text(tx + 16, y + 42, ui(rng, k, ["暴雨黄色预警"], ["Yellow warning: heavy rain"]), 14, fg, "meta", bold=True)
            c.text(tx + 16, y + 66, fit(c, ui(rng, k, ["今天14时至22时，局地雨量可达50毫米"], ["14:00-22:00 today, up to 50 mm in places"]),
                                        12, tw2 - 32), 12, fg, "meta")
            c.text(tx + 16, y + 88, fit(c, ui(rng, k, ["发布：{o} · 值班预报员 {n}"], ["From {n}, duty forecaster, {o}"])
                                        .format(o=pick(rng, k, *OFFICES147), n=d[3]), 12, tw2 - 32), 12, grey, "meta")
        y += h + 14
    return c, k["truth"]


def cx_net_transcript(rng, scale, fonts):
    """A voice recorder's transcript on a phone of the storm spotters' weekly radio net: the recording's title, date
    and length, then each turn as "name: words" with its time, the net controller opening, members checking in with
    their rain, the asker checking in and asking for the design work, another naming the designer; the player at the
    bottom. The earliest turns scroll away when the asker's would not fit."""
    k = content147(rng, *novel.item(rng, NET147))
    dark = rng.random() < 0.4
    bg, fg, grey, panel = (((16, 16, 18), (236, 236, 240), (150, 150, 158), (38, 38, 44)) if dark else
                           ((250, 250, 252), (24, 24, 28), (120, 120, 128), (236, 236, 240)))
    accent = rng.choice([(255, 69, 58), (10, 132, 255), (255, 159, 10)])
    c = Canvas(390, 844, scale, bg, fonts)
    d = k["decoys"]
    net = pick(rng, k, *NETS147)
    gen.status_bar(c, dict(bar=bg, text=fg), rng)
    c.text(14, 40, ui(rng, k, ["< 全部录音"], ["< All Recordings"]), 15, accent, "chrome")
    c.text_right(c.w - 16, 40, ui(rng, k, ["分享   ···"], ["Share   ···"]), 15, accent, "chrome")
    c.text(16, 74, pick(rng, k, ["周三晚 观察员无线电例会"], ["Wednesday spotter net"]), 21, fg, "meta", bold=True)
    c.text(16, 106, ui(rng, k, ["2025年4月9日 20:00 · 23:41"], ["9 Apr 2025 at 20:00 · 23:41"]), 12, grey, "time")
    for i, label in enumerate(ui(rng, k, [["转写", "摘要"]], [["Transcript", "Summary"]])):
        c.rect(16 + i * 110, 132, 100, 30, accent if i == 0 else panel, radius=15)
        c.text(16 + i * 110 + (100 - c.width(label, 13)) / 2, 138, label, 13, (255, 255, 255) if i == 0 else fg, "chrome")
    colon = "：" if not k["english"] else ": "
    calls = {who: callsign147(rng, k) for who in (d[1], d[2], d[4], k["asker"], d[3])}
    sites = rng.sample(SITES147[k["english"]], 3)
    spoken = pick(rng, k, ["{c}，{s}报到，过去24小时雨量 {r} 毫米。另外说个事，", "{c} 报到，{s}这边 {r} 毫米，风不大。顺便提一句，"],
                  ["{c} checking in from {s}, {r} mm in the last 24 hours. One more thing: ",
                   "{c}, {s}, {r} mm, light winds. While I've got you all, "]) \
        .format(c=calls[k["asker"]], s=sites[0], r="%.1f" % rng.uniform(2, 30))
    said = asked(rng, k, joined=True)
    if k["english"]:
        said = said[0].lower() + said[1:]
    said += "" if said[-1] in "?？" else "." if k["english"] else "。"
    turns = [("00:00", d[1], pick(rng, k, ["这里是{n}例会主控 {c}，例会开始，请各站依次报到并报告雨量。"],
                                  ["This is {c}, net control for the {n} spotter net. Stations please check in with your rain."])
              .format(n=net, c=calls[d[1]]), "meta"),
             ("01:12", d[2], pick(rng, k, ["{c}，{s}，雨量 {r} 毫米，东边有积云在发展。"], ["{c}, {s}, {r} mm, towers building to the east."])
              .format(c=calls[d[2]], s=sites[1], r="%.1f" % rng.uniform(2, 30)), "meta"),
             ("02:40", d[4], pick(rng, k, ["{c}，{s}，零降水，晚上有冰雹的话我会报。"], ["{c}, {s}, nothing in the gauge, will report any hail."])
              .format(c=calls[d[4]], s=sites[2]), "meta"),
             ("04:05", k["asker"], spoken + said, "body"),
             ("05:31", d[3], pick(rng, k, ["收到。设计那边是{m}在跟，我把录音转过去。"], ["Copy that. {m} looks after design, I'll pass the recording on."])
              .format(m=d[0]), "meta"),
             ("06:02", d[1], pick(rng, k, ["好，还有没有要报到的？没有的话例会到此结束，七三。"], ["Any more check-ins? None heard, net closes, 73 all."]),
              "meta")]
    x, w = 70, c.w - 86

    def turn_lines(c, name, text):
        head = name + colon
        first = wrap(c, head + text, 15, w - 6)[0]
        rest = (head + text)[len(first):].strip()
        return [first] + wrap(c, rest, 15, w)

    def feed(c, turns, y):
        for when, who, text, role in turns:
            lines = turn_lines(c, who, text)
            c.text(16, y + 2, when, 12, grey, "time")
            for j, line in enumerate(lines):
                if j == 0:
                    head = who + colon
                    named(c, x, y, head, k["asker"], 15, accent, "meta", bold=True)
                    c.text(x + c.width(head, 15, True), y, line[len(head):], 15, fg, role)
                else:
                    c.text(x, y, line, 15, fg, role)
                y += 23
            y += 16
        return y

    top, bottom = 184, c.h - 150
    while feed(Canvas(c.w, 3000, 1, bg, c.fonts_spec), turns, top) > bottom and turns[0][1] != k["asker"]:
        turns.pop(0)
    feed(c, turns, top)
    # the player
    c.rect(0, c.h - 140, c.w, 140, panel)
    for i in range(60):  # the waveform
        h = 4 + abs(math.sin(i * 0.7 + rng.uniform(0, 0.8))) * 26
        c.rect(20 + i * 5.9, c.h - 112 - h / 2, 3, h, accent if i < 11 else grey)
    c.text(20, c.h - 84, "04:05", 11, grey, "time")
    c.text_right(c.w - 20, c.h - 84, "-19:36", 11, grey, "time")
    c.text(c.w / 2 - 84, c.h - 58, "-15s", 13, fg, "chrome")
    c.circle(c.w / 2 - 22, c.h - 68, 44, fg)
    for i in range(2):  # pause
        c.rect(c.w / 2 - 8 + i * 11, c.h - 56, 5, 20, bg)
    c.text(c.w / 2 + 46, c.h - 58, "+15s", 13, fg, "chrome")
    return c, k["truth"]


def cx_materials_form(rng, scale, fonts):
    """A form tool on its responses, one response open: the form's title and tabs, the list of responses by name with
    each one's first words (the asker's highlighted among neighbours), and the open response's questions with the
    answers, the asker's name in "Your name", the request, the size and the date where she gave them, another member
    to copy in; the signed-in designer at the top."""
    k = content147(rng, *novel.item(rng, FORM147), no_size=0.2)
    c = Canvas(1280, 820, scale, (240, 235, 248), fonts)
    fg, grey, rule = (32, 33, 36), (95, 99, 104), (218, 220, 224)
    accent = rng.choice([(103, 58, 183), (0, 137, 123), (63, 81, 181)])
    d = k["decoys"]
    net = pick(rng, k, *NETS147)
    white = (255, 255, 255)
    c.rect(0, 0, c.w, 60, white)
    c.rect(20, 14, 24, 32, accent, radius=3)
    c.text(58, 18, ui(rng, k, ["观测网物料设计申请"], ["Network materials request"]), 17, fg, "chrome")
    tabs = ui(rng, k, [["问题", "回复", "设置"]], [["Questions", "Responses", "Settings"]])
    total = rng.randrange(16, 40)
    tx = 520
    for i, t in enumerate(tabs):
        label = t + (" %d" % total if i == 1 else "")
        c.text(tx, 22, label, 14, accent if i == 1 else grey, "chrome", bold=i == 1)
        if i == 1:
            c.rect(tx, 55, c.width(label, 14, True), 4, accent)
        tx += c.width(label, 14, True) + 40
    face(c, c.w - 48, 14, 32, d[0])
    c.text_right(c.w - 58, 21, d[0], 13, grey, "meta")
    c.rect(0, 60, c.w, 1, rule)
    # the list of responses
    lx, lw = 24, 340
    c.rect(lx, 78, lw, c.h - 96, white, radius=8, outline=rule)
    c.text(lx + 18, 94, ui(rng, k, ["全部回复"], ["All responses"]), 14, fg, "chrome", bold=True)
    c.rect(lx + 18, 122, lw - 36, 30, (244, 244, 246), radius=15)
    c.text(lx + 34, 128, ui(rng, k, ["搜索"], ["Search"]), 12, grey, "chrome")
    snippets = pick(rng, k, [["站里想换块新的铭牌", "想给孩子们做张记录表", "问一下去年的年报还有没有", "希望有个统一的站牌模板",
                              "雨量筒的贴纸掉色了", "交流会的签到表能做一个吗"]],
                    [["We'd like a new name board", "A record sheet for the children", "Are there any digests left from last year?",
                      "Could there be one sign template for everyone?", "The gauge sticker has faded", "A sign-in sheet for the meet?"]])
    people = [d[1], d[4]] + others147(rng, k, 4)
    here = rng.randrange(1, 4)
    rows = [(who, snip) for who, snip in zip(people, snippets)]
    rows.insert(here, (k["asker"], k["ask"]))
    y = 168
    stamps = ui(rng, k, [["4月9日", "4月8日", "4月8日", "4月6日", "4月3日", "4月1日", "3月30日"]],
                [["9 Apr", "8 Apr", "8 Apr", "6 Apr", "3 Apr", "1 Apr", "30 Mar"]])
    for i, (who, snip) in enumerate(rows):
        mine = who == k["asker"]
        if mine:
            c.rect(lx + 1, y - 8, lw - 2, 72, mix(white, accent, 0.1))
            c.rect(lx + 1, y - 8, 4, 72, accent)
        face(c, lx + 18, y, 30, who)
        c.text(lx + 58, y, who if mine else fit(c, who, 14, lw - 130), 14, fg, "sender" if mine else "meta", bold=mine)
        c.text_right(lx + lw - 16, y + 1, stamps[i], 11, grey, "time")
        c.text(lx + 58, y + 24, fit(c, snip, 12, lw - 76), 12, grey, "meta")
        y += 80
    # the open response
    rx, rw = lx + lw + 24, c.w - lx - lw - 48
    c.text(rx, 82, ui(rng, k, ["第 {i} 条回复，共 {n} 条"], ["Response {i} of {n}"]).format(i=total - here, n=total), 14, fg, "chrome")
    c.text_right(rx + rw, 82, "<    >", 14, grey, "chrome")
    c.text(rx, 106, ui(rng, k, ["提交于 2025年4月8日 21:37"], ["Submitted 8 Apr 2025, 21:37"]), 12, grey, "time")
    none = ui(rng, k, ["（未作答）"], ["(no answer)"])
    questions = [(ui(rng, k, ["你的姓名"], ["Your name"]), k["asker"], "sender"),
                 (ui(rng, k, ["你在哪个站点或团体"], ["Station or group"]), "%s · %s" % (pick(rng, k, *SITES147), net), "meta"),
                 (ui(rng, k, ["需要设计什么？"], ["What would you like designed?"]), asked(rng, k, size=False, deadline=False), "body"),
                 (ui(rng, k, ["尺寸"], ["Size"]), k["size_text"], "body"),
                 (ui(rng, k, ["什么时候要用？"], ["When do you need it?"]), due(k), "body"),
                 (ui(rng, k, ["还有什么要告诉设计的"], ["Any other notes for the designer"]),
                  pick(rng, k, ["校样请同时抄送{n}，站里由{n}拍板。", "{n}会提供站点照片。"],
                       ["Please copy {n} in on the proofs, {n} has the final say.", "{n} will send photos of the site."]).format(n=d[3]),
                  "meta")]
    y = 136
    for label, answer, role in questions:
        lines = wrap(c, answer, 14, rw - 48) if answer else [none]
        h = 58 + 22 * len(lines)
        if y + h > c.h - 16:
            break
        c.rect(rx, y, rw, h, white, radius=8, outline=rule)
        c.text(rx + 24, y + 14, label, 14, fg, "chrome", bold=True)
        yy = y + 42
        for line in lines:
            c.text(rx + 24, yy, line, 14, fg if answer else grey, role if answer else "chrome")
            yy += 22
        y += h + 12
    return c, k["truth"]


LOOKS147 = {name[3:]: f for name, f in globals().items() if name.startswith("cx_")}


if __name__ == "__main__":
    novel.main_of(LOOKS147, "novel147.")
