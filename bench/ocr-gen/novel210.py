#!/usr/bin/python3 -B
"""A two-hundred-and-tenth group of screens, all from pipe bands and brass bands (a pipe band's group chat on a phone
with the contest set's card and a photo of the drums in it, a brass band's desktop team channel with a message's
thread open beside it, the band secretary's mail in a browser's webmail with the contest controller's earlier mail
quoted under it, the band room's table photographed with the seating plan, a march card and a handwritten note on
it, a drum maker's web shop back office open on a band's order, the band committee's season board with one card
open over it, a pipe band association's forum on a thread page with its byline and its comments, a sheet-music
library on a tablet with a shared set list's banner over the scores), with names, deliverables, asks, sizes,
deadlines, labels and chatter of their own.

For evaluation only: these looks and this vocabulary are never trained or
tuned on, so the score on them is a check of how far the engine reads screens
it was not fitted to. Keep this file out of every training command; score
the set once.

  /usr/bin/python3 -B novel210.py --out DIR [--seed novel210] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel210.<look>", held out), so score.py reads the set
unchanged.
"""

import math

from PIL import Image, ImageDraw

import gen
import novel
from draw import Canvas
from novel import asked, capital, chip, dash, due, face, lines_at, mix, pick, wrap
from novel5 import fit, note_card, person_card, tag_card, timeline, ui
from novel16 import chat_end, chat_feed, face_rows, in_pen, named, pen_text, photographed
from novel130 import hide_under
from novel160 import line, poly

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

COMMON210 = "单古应樊霍尤毕谷"
RARE210 = "敖卞"
GIVEN210 = ["韵川", "律宁", "箫然", "鸣禾", "籁秋", "韶言", "笙晖", "韵禾", "鸣川", "箫宁", "律声", "笙岚", "韶川"]
EN_FIRST210 = ["Alpin", "Fearchar", "Annag", "Christal", "Jacobina", "Williamina", "Adamina", "Wattie"]
EN_LAST210 = ["Pitcaithly", "Ramage", "Pirie", "Durward", "Christison", "Sneddon", "Gilfillan", "Akroyd", "Sykes", "MacPhail",
              "Lennie", "Cairncross"]
PINYIN210 = ["Shan Xiaoning", "Gu Luning", "Ying Xiaoran", "Fan Minghe", "Huo Laiqiu", "Bi Shaoyan"]

# the bands the screens come from
PIPES210 = (["岚岬风笛乐队", "北溪风笛鼓乐队"], ["Craigmorven Pipe Band", "Lochardie & District Pipe Band"])
BRASS210 = (["钟楼铜管乐团", "南塘银乐队"], ["Thrushcross Colliery Band", "Hollinwell Silver Band"])

ASKS210 = ["想请设计给乐队出个{d}", "{d}想劳烦设计操刀", "乐队这边缺个{d}，请设计帮帮忙", "能不能请设计为我们谱一个{d}"]
EN_ASKS210 = ["Could design strike up a {d} for us?", "Might design score us a {d}?", "The band would dearly love a {d}",
              "Would design be able to arrange a {d}?"]
# a band writes to the drum maker about its own drums
ORDER_ASKS210 = ["想请贵店的设计师帮我们画{d}", "{d}能否请设计师出稿", "麻烦设计师给乐队做{d}"]
EN_ORDER_ASKS210 = ["Would your designer take on the {d}?", "We'd like your design team to do the {d}",
                    "Please could your designer sort out the {d}?"]
# banners and posters are measured large, a pipe banner by the cloth that hangs from the drones, march cards by
# their own size, tickets and cards small, booklets as pages, posts in pixels, a recording's cover square, a coach's
# side long and low, badges tiny, drum heads square to the hoop and a drum's wrap round its shell
LARGE210 = ([("宽3.4米 高0.95米", "3.4m×0.95m"), ("268×86厘米", "268cm×86cm"), ("1940×780mm", "1940mm×780mm"), ("A1 竖版张贴", "A1")],
            [("3.4 m wide by 0.95 m high", "3.4m×0.95m"), ("268 x 86 cm", "268cm×86cm"), ("1940 x 780 mm", "1940mm×780mm"),
             ("A1, hung upright", "A1")])
BANNER210 = ([("38×46厘米", "38cm×46cm"), ("400×480毫米", "400mm×480mm")], [("38 x 46 cm", "38cm×46cm"), ("400 by 480 mm", "400mm×480mm")])
MARCH210 = ([("175×127毫米", "175mm×127mm"), ("17.5×12.5厘米", "17.5cm×12.5cm")],
            [("175 x 127 mm, march size", "175mm×127mm"), ("17.5 by 12.5 cm", "17.5cm×12.5cm")])
SMALL210 = ([("63×118毫米", "63mm×118mm"), ("A6 哑粉卡", "A6"), ("9.8×6.4cm", "9.8cm×6.4cm")],
            [("63 x 118 mm", "63mm×118mm"), ("A6 on matt card", "A6"), ("9.8 by 6.4 cm", "9.8cm×6.4cm")])
PAGE210 = ([("A5 锁线 20页", "A5"), ("B5 双面铜版", "B5"), ("207×256毫米", "207mm×256mm")],
           [("A5, stitched, 20 pages", "A5"), ("B5, gloss both sides", "B5"), ("207 x 256 mm", "207mm×256mm")])
CERT210 = ([("A4 象牙卡", "A4"), ("245×175毫米", "245mm×175mm")], [("A4 on ivory card", "A4"), ("245 x 175 mm", "245mm×175mm")])
SCREEN210 = ([("1146*1528 竖图", "1146×1528"), ("1600*860 横图", "1600×860"), ("1370*1370", "1370×1370")],
             [("1146 x 1528 px", "1146×1528"), ("1600 by 860, for the website", "1600×860"), ("1370 square", "1370×1370")])
SQUARE210 = ([("3200*3200 像素", "3200×3200"), ("120×120毫米 光盘册", "120mm×120mm")],
             [("3200 x 3200 pixels", "3200×3200"), ("120 x 120 mm, CD booklet", "120mm×120mm")])
COACH210 = ([("宽11.6米 高1.05米", "11.6m×1.05m"), ("1160×105厘米", "1160cm×105cm")],
            [("11.6 m long by 1.05 m deep", "11.6m×1.05m"), ("1160 x 105 cm", "1160cm×105cm")])
BADGE210 = ([("32×32毫米", "32mm×32mm"), ("38×26毫米", "38mm×26mm")], [("32 x 32 mm", "32mm×32mm"), ("38 by 26 mm", "38mm×26mm")])
LABEL210 = ([("90×38毫米", "90mm×38mm"), ("8.9×3.6cm", "8.9cm×3.6cm")], [("90 x 38 mm", "90mm×38mm"), ("8.9 by 3.6 cm", "8.9cm×3.6cm")])
BASS210 = ([("710×710毫米", "710mm×710mm"), ("66×66厘米", "66cm×66cm")], [("710 x 710 mm", "710mm×710mm"), ("66 by 66 cm", "66cm×66cm")])
TENOR210 = ([("406×406毫米", "406mm×406mm"), ("40×40厘米", "40cm×40cm")], [("406 x 406 mm", "406mm×406mm"), ("40 by 40 cm", "40cm×40cm")])
WRAP210 = ([("1120×152毫米", "1120mm×152mm"), ("112×17厘米", "112cm×17cm")], [("1120 x 152 mm", "1120mm×152mm"),
                                                                         ("112 by 17 cm", "112cm×17cm")])
# what each look's asker is most likely to want, each with the sizes it is measured in
CHAT210 = [(("练习管初学班海报", "练习管初学班"), ("practice chanter beginners' class poster", "chanter beginners"), [LARGE210, SCREEN210]),
           (("风笛飘旗图案", "风笛飘旗"), ("pipe banner design", "pipe banner"), [BANNER210]),
           (("夏季游行路线图", "游行路线"), ("summer parade map", "parade map"), [PAGE210, SCREEN210])]
# the channel's asker says why before she asks
CHANNEL210 = [(("乐团录音唱片封套", "唱片封套"), ("cover for the band's new recording", "new recording"), [SQUARE210],
               ("上个月在礼堂录的那张终于混好了，下月就要送去压盘。", "The recording we made in the hall last month is finally mixed and "
                                                        "goes off to be pressed next month.")),
              (("公园音乐亭演出季海报", "音乐亭演出季"), ("bandstand concert season poster", "bandstand concert season"), [LARGE210, SCREEN210],
               ("下个月起公园音乐亭的演出就开始了，去年的宣传只在门口贴了张打印纸。", "The bandstand season starts next month and last year "
                                                               "all we had was a printout on the park gate.")),
              (("比赛名次喜报图", "名次喜报"), ("contest result announcement graphic", "contest result"), [SCREEN210],
               ("比赛成绩出来以后好几个赞助人都问起我们。", "Since the results came out a couple of our sponsors have been asking "
                                              "about us."))]
# the secretary says what the contest has to do with it before she asks
MAIL210 = [(("比赛日节目册", "比赛日节目册"), ("contest day programme", "contest day programme"), [PAGE210],
            ("{c}的报名确认下来了（组委会的邮件在下面），今年要我们自己出一份像样的乐队介绍。",
             "Our entry for {c} is confirmed (the controller's mail is below) and this year they want proper material from "
             "each band.")),
           (("乐队大巴车身贴", "大巴车身贴"), ("band coach livery", "coach livery"), [COACH210],
            ("组委会来信了（见下方），{c}今年就在外省，我们打算包一辆大巴整队过去。",
             "The controller has written (see underneath): {c} is a long way off this year, so we're hiring a coach for the "
             "whole band.")),
           (("建团百年纪念徽章", "百年纪念徽章"), ("centenary blazer badge", "blazer badge"), [BADGE210],
            ("乐队今年满一百年，{c}那天组委会还要专门介绍我们（他们的邮件在下面）。",
             "The band turns a hundred this year and {c} will mark it on the day (their mail is below)."))]
ROOM210 = [(("进行曲卡封套", "进行曲卡封套"), ("set of march card sleeves", "march card sleeves"), [MARCH210]),
           (("排练室守则牌", "排练室守则"), ("band room rules board", "band room rules"), [LARGE210, PAGE210]),
           (("圣诞街头演奏海报", "街头演奏"), ("Christmas street playing poster", "street playing"), [LARGE210])]
# which drum the artwork goes on, and which bands carry one
ORDER210 = [(("低音鼓鼓面图案", "低音鼓鼓面"), ("bass drum head artwork", "bass drum head"), [BASS210], ("低音鼓", "bass drum"),
             [PIPES210, BRASS210]),
            (("中音鼓鼓面队徽", "鼓面队徽"), ("tenor drum crest", "tenor drum crest"), [TENOR210], ("中音鼓", "tenor drum"), [PIPES210]),
            (("边鼓鼓身贴膜", "鼓身贴膜"), ("side drum wrap", "side drum wrap"), [WRAP210], ("边鼓", "side drum"), [PIPES210])]
BOARD210 = [(("少年乐队招募单页", "少年乐队招募"), ("youth band recruitment flyer", "youth band recruitment"), [PAGE210, SCREEN210]),
            (("四重奏比赛海报", "四重奏比赛"), ("quartet contest poster", "quartet contest"), [LARGE210, SCREEN210]),
            (("团史小册子", "团史小册"), ("band history booklet", "band history"), [PAGE210])]
FORUM210 = [(("独奏比赛奖状", "独奏比赛奖状"), ("solo piping certificate", "solo piping"), [CERT210]),
            (("鼓手周末研习营海报", "研习营"), ("drumming school weekend poster", "drumming school"), [LARGE210, SCREEN210]),
            (("集体合奏曲目单", "合奏曲目单"), ("massed bands tune sheet", "massed bands"), [PAGE210, SMALL210])]
LIBRARY210 = [(("曲谱册封面", "曲谱册封面"), ("tune book cover", "tune book"), [PAGE210]),
              (("音乐会曲目卡", "曲目卡"), ("concert tune list card", "tune list card"), [SMALL210]),
              (("分谱夹标签", "分谱夹标签"), ("set of band folder labels", "band folder labels"), [LABEL210])]

SIZE_FORMS210 = ["幅面拉到{s}", "成品就照{s}做", "版心放到{s}"]
EN_SIZE_FORMS210 = ["{s}, near enough", "{s} exactly, mind", "{s}, if you please"]
DEADLINES210 = [("分区锦标赛前", "分区锦标赛"), ("5月17日晚上七点前", "5月17日晚上七点"), ("镇上游园会前", "镇上游园会"),
                ("乐季首场音乐会前", "乐季首场音乐会"), ("乐队开放日前", "乐队开放日"), ("下周二排练前", "下周二排练")]
EN_DEADLINES210 = [("before the regional championships", "regional championships"), ("by 7pm on 17 May", "7pm on 17 May"),
                   ("ahead of the town gala", "town gala"),
                   ("before the first concert of the season", "first concert of the season"), ("by Tuesday's rehearsal", "Tuesday's rehearsal")]
DEADLINE_FORMS210 = ["{t}送到排练厅", "{t}务请备齐", "最好能赶在{t}"]
EN_DEADLINE_FORMS210 = ["tuned up and ready {t}", "{t}, band willing", "in the folder {t}"]
# a band's dates for its own drums are its outings, not the committee's rehearsals
ORDER_DEADLINES210 = ([("下月巡游前", "下月巡游"), ("5月17日晚上七点前", "5月17日晚上七点"), ("冠军赛开幕前", "冠军赛开幕")],
                      [("before next month's walking day", "next month's walking day"), ("by 7pm on 17 May", "7pm on 17 May"),
                       ("before the championships open", "championships open")])
ORDER_DEADLINE_FORMS210 = (["{t}寄到排练厅就好", "务必{t}到货"], ["on the band hut doorstep {t}", "with us {t} without fail"])
PIPE_CHATTER210 = ["二号风笛的簧片又裂了", "低音鼓的鼓皮该换了", "谁把节拍器借走了还没还", "周四练习改在礼堂", "新到的格子呢裙还没分下去"]
EN_PIPE_CHATTER210 = ["Another drone reed's split", "The bass drum skin wants replacing", "Who's got the band hut key?",
                      "Thursday's practice is in the church hall", "The new kilts still need handing out"]
BRASS_CHATTER210 = ["次中音号的活塞又卡了", "谱架少了两个", "弱音器都收在柜子里了", "周日的分声部排练提前半小时"]
EN_BRASS_CHATTER210 = ["The euph's third valve is sticking again", "We're two music stands short", "Mutes are all in the cupboard",
                       "Sunday's sectional starts half an hour early"]
ACKS210 = ["好，先把队徽的矢量文件发我", "收到，下周一先给两个草图", "行，我从乐队的老照片里挑一张做底", "没问题，曲名最后谁来核对？"]
EN_ACKS210 = ["Sure, send me the crest as a vector file", "Two sketches by Monday", "I'll build it round the old band photo",
              "No problem, who checks the tune names?"]


person210 = novel.person_of(EN_FIRST210, EN_LAST210, PINYIN210, ["Gu", "Fan", "Huo"], RARE210, COMMON210, GIVEN210,
                            rare_share=0.02)


WORDS210 = dict(person=person210, asks=(ASKS210, EN_ASKS210), deadlines=(DEADLINES210, EN_DEADLINES210),
                size_forms=(SIZE_FORMS210, EN_SIZE_FORMS210), deadline_forms=(DEADLINE_FORMS210, EN_DEADLINE_FORMS210),
                mend=novel.as_written)


content210 = novel.content_of(WORDS210, EN_FIRST210, EN_LAST210)
order210 = novel.content_of(dict(WORDS210, asks=(ORDER_ASKS210, EN_ORDER_ASKS210), deadlines=ORDER_DEADLINES210,
                                 deadline_forms=ORDER_DEADLINE_FORMS210), EN_FIRST210, EN_LAST210)


def when210(rng, k):
    return ui(rng, k, ["刚刚", "6分钟前", "21:12", "昨天 22:47"], ["just now", "6 min ago", "9:12 PM", "Yesterday 10:47 PM"])


def others210(rng, k, n):
    """n more people of the screen (players, drummers, judges, parents) who are neither the asker nor a decoy."""
    return novel.others(rng, k, n, person210)


HAND210 = ("/usr/share/fonts/opentype/noto/NotoSerifCJK-SemiBold.ttc", 2, "/usr/share/fonts/opentype/noto/NotoSerifCJK-SemiBold.ttc", 2)
BRASS_MAIL210 = {"钟楼铜管乐团": "zhonglou-brass.cn", "南塘银乐队": "nantang-yinyuedui.cn", "Thrushcross Colliery Band": "thrushcrossband.org.uk",
                 "Hollinwell Silver Band": "hollinwellsilver.org.uk"}
CONTESTS210 = ([("西岭分区铜管锦标赛", "jingsai@xiling-tongguan.cn"), ("临川管乐节", "baoming@linchuan-guanyue.cn")],
               [("Westmarch Area Championships", "controller@westmarcharea.org.uk"), ("Fellside Brass Contest", "entries@fellsidebrass.org.uk")])
MAKERS210 = (["鼓韵鼓具坊", "响石鼓业"], ["Tayhaugh Drum Works", "Ringmoor Drums"])
SETTS210 = [((26, 60, 40), (20, 40, 90), (180, 30, 36)), ((150, 26, 34), (20, 36, 60), (230, 200, 60)),
            ((30, 44, 92), (24, 70, 46), (240, 240, 236)), ((70, 60, 50), (120, 30, 40), (200, 170, 90))]
BRASS, SILVER = (214, 172, 76), (196, 198, 204)


# ---------------------------------------------------------------- what the bands' pictures are drawn with

def tartan(c, x, y, w, h, sett, step=24):
    """A length of tartan: the ground, then bands of the sett's colours across and down, mixed where they cross."""
    ground, band, line_colour = sett
    c.rect(x, y, w, h, ground)
    for i in range(int(w // step) + 1):
        if i % 3 == 0:
            c.rect(x + i * step, y, min(step * 0.9, w - i * step), h, mix(ground, band, 0.7))
        if i % 3 == 1 and i * step + step * 0.4 + 2 < w:
            c.rect(x + i * step + step * 0.4, y, 2, h, line_colour)
    for j in range(int(h // step) + 1):
        if j % 3 == 0:
            c.rect(x, y + j * step, w, min(step * 0.9, h - j * step), mix(ground, band, 0.45))
        if j % 3 == 1 and j * step + step * 0.4 + 2 < h:
            c.rect(x, y + j * step + step * 0.4, w, 2, mix(line_colour, ground, 0.3))


def drum(c, x, y, w, h, shell, hoop, cord=(236, 232, 220)):
    """A drum side on: the shell between its two hoops, the cords or rods zigzagging from hoop to hoop."""
    c.rect(x, y + h * 0.12, w, h * 0.76, shell)
    c.rect(x - 2, y, w + 4, h * 0.14, hoop, radius=2)
    c.rect(x - 2, y + h * 0.86, w + 4, h * 0.14, hoop, radius=2)
    n = max(4, int(w // 18))
    for i in range(n):
        x0 = x + w * i / n
        line(c, [(x0, y + h * 0.14), (x0 + w / n / 2, y + h * 0.86), (x0 + w / n, y + h * 0.14)], cord, 1.6)


def bass_face(c, x, y, d, skin, crest):
    """A bass drum seen from the front: the hoop, the skin with a crest in a ring at its middle."""
    c.circle(x, y, d, mix(crest, (0, 0, 0), 0.4))
    c.circle(x + d * 0.05, y + d * 0.05, d * 0.9, skin)
    c.circle(x + d * 0.3, y + d * 0.3, d * 0.4, crest)
    c.circle(x + d * 0.37, y + d * 0.37, d * 0.26, mix(crest, skin, 0.6))


def bagpipe(c, x, y, s, bag, cords, wood=(40, 30, 26), mount=(230, 226, 214)):
    """A set of pipes lying on its side at x, y, s across: the covered bag, the three drones fanned from its top with
    their ivory mounts and the cords slung between them, the blowpipe up and the chanter down."""
    poly(c, [(x + s * (0.42 + 0.3 * math.cos(t / 8 * math.pi)), y + s * (0.54 + 0.16 * math.sin(t / 8 * math.pi))) for t in range(16)],
         bag)
    tops = [(0.98, 0.04), (0.9, 0.12), (0.8, 0.2)]
    at = []  # where the cords are tied on each drone
    for i, (ex, ey) in enumerate(tops):
        bx, by = x + s * (0.46 + i * 0.06), y + s * 0.42
        line(c, [(bx, by), (x + s * ex, y + s * ey)], wood, s * 0.03)
        mx, my = bx + (x + s * ex - bx) * 0.55, by + (y + s * ey - by) * 0.55
        c.circle(mx - s * 0.02, my - s * 0.02, s * 0.04, mount)
        c.circle(x + s * ex - s * 0.03, y + s * ey - s * 0.03, s * 0.06, mount)
        at.append((bx + (x + s * ex - bx) * 0.7, by + (y + s * ey - by) * 0.7))
    (ax, ay), (zx, zy) = at[0], at[2]
    line(c, [(ax, ay), ((ax + zx) / 2, (ay + zy) / 2 + s * 0.08), (zx, zy)], cords, s * 0.018)
    line(c, [(x + s * 0.2, y + s * 0.46), (x + s * 0.02, y + s * 0.2)], wood, s * 0.025)
    line(c, [(x + s * 0.24, y + s * 0.66), (x + s * 0.1, y + s * 0.98)], wood, s * 0.035)
    c.circle(x + s * 0.07, y + s * 0.94, s * 0.07, mount)


def cornet(c, x, y, s, metal):
    """A cornet side on, s long from the mouthpiece at x, y: the leadpipe, the loop of tubing under the three valves,
    the valves with their caps, and the bell flaring out."""
    dark = mix(metal, (0, 0, 0), 0.35)
    width = max(1, c.px(s * 0.035))
    line(c, [(x, y + s * 0.2), (x + s * 0.55, y + s * 0.2)], metal, s * 0.035)
    c.draw.arc([c.px(x + s * 0.52), c.px(y + s * 0.2), c.px(x + s * 0.7), c.px(y + s * 0.38)], -90, 90, fill=metal, width=width)
    c.draw.arc([c.px(x + s * 0.14), c.px(y + s * 0.28), c.px(x + s * 0.4), c.px(y + s * 0.5)], 90, 270, fill=metal, width=width)
    line(c, [(x + s * 0.27, y + s * 0.28), (x + s * 0.62, y + s * 0.28)], metal, s * 0.035)
    line(c, [(x + s * 0.27, y + s * 0.5), (x + s * 0.5, y + s * 0.5)], metal, s * 0.035)
    line(c, [(x + s * 0.61, y + s * 0.38), (x + s * 0.68, y + s * 0.35)], metal, s * 0.035)
    for i in range(3):
        c.rect(x + s * (0.3 + i * 0.07), y + s * 0.1, s * 0.045, s * 0.34, metal, radius=2)
        c.rect(x + s * (0.3 + i * 0.07), y + s * 0.06, s * 0.045, s * 0.04, dark, radius=2)
    poly(c, [(x + s * 0.66, y + s * 0.32), (x + s * 0.88, y + s * 0.24), (x + s, y + s * 0.08), (x + s, y + s * 0.62),
             (x + s * 0.88, y + s * 0.46), (x + s * 0.66, y + s * 0.38)], metal)
    c.rect(x + s * 0.99, y + s * 0.08, s * 0.02, s * 0.54, dark)
    c.rect(x - s * 0.05, y + s * 0.17, s * 0.07, s * 0.06, dark, radius=2)


def staff(c, x, y, w, ink, rng, bars=4, gap=5):
    """A line of music: the five lines, the bar lines, note heads with their stems at heights drawn from rng."""
    for j in range(5):
        c.rect(x, y + j * gap, w, 1, ink)
    for b in range(bars + 1):
        c.rect(x + w * b / bars, y, 1, gap * 4, ink)
    for b in range(bars):
        for n in range(4):
            nx = x + w * b / bars + (n + 0.6) * w / bars / 4.6
            ny = y + rng.randrange(-2, 9) * gap / 2
            c.circle(nx, ny, gap * 1.2, ink)
            c.rect(nx + gap * 1.05, ny - gap * 3, 1, gap * 3.5, ink)


# ---------------------------------------------------------------- looks

def cx_pipers_chat(rng, scale, fonts):
    """A pipe band's group chat on a phone: the pipe major @-mentioning a piper about contest day, the contest set's
    card another shares in (the grade, the tunes, the leading drummer), chatter, then the asker (her name over her
    bubbles), with a photo of the drums and pipes in the band hut now and then, and the request; a piper answers
    quoting her; the phone's owner writes on the right, unnamed. The oldest messages scroll away when the request
    would not fit."""
    k = content210(rng, *novel.item(rng, CHAT210))
    _, th = gen.theme(rng)
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey = th["text"], th["grey"]
    d = k["decoys"]
    band = pick(rng, k, *PIPES210)
    gen.status_bar(c, th, rng)
    title = ui(rng, k, ["{b}(%d)"], ["{b} (%d)"]).format(b=band) % rng.randrange(18, 46)
    gen.title_bar(c, th, rng, 28, fit(c, title, 17, 270), "chrome")
    pieces = asked(rng, k, joined=rng.random() < 0.5).split("\n")
    sett = rng.choice(SETTS210)
    grade = rng.randrange(2, 5)
    tunes = pick(rng, k, [["进行曲《归帆》", "斯特拉斯佩舞曲《磨坊水车》", "里尔舞曲《过溪桥》"],
                          ["进行曲《岚岬的早晨》", "斯特拉斯佩舞曲《织工的烟囱》", "里尔舞曲《石滩》"]],
                 [["March: Lady Ellerby's Welcome", "Strathspey: The Weaver's Lum", "Reel: Crossing the Skerry Burn"],
                  ["March: The Road to Craigmorven", "Strathspey: Miller's Wheel", "Reel: The Shingle Strand"]])
    items = [("time", ui(rng, k, ["周六 09:05"], ["Sat 9:05 AM"]), "time"),
             (d[1], "@%s %s" % (d[2], pick(rng, k, ["比赛那天你把备用簧片带上", "周四练习你负责给大管调音"],
                                            ["bring spare reeds on contest day", "you're tuning the drones on Thursday"])), "meta"),
             (d[4], "set", "meta"),
             (d[2], pick(rng, k, PIPE_CHATTER210, EN_PIPE_CHATTER210), "meta"),
             ("time", when210(rng, k), "time")]
    if rng.random() < 0.6:
        items.append((k["asker"], "photo", "meta"))
    items.append((k["asker"], pick(rng, k, ["每次出去演出，我们的东西都是临时拼的", "别的乐队都有像样的一套了"],
                                   ["Every time we play out ours look thrown together", "Every other band on the field has a proper one"]),
                  "meta"))
    items += [(k["asker"], p, "body") for p in pieces]
    items.append((d[3], ui(rng, k, ["「{n}：{q}」\n"], ["\"{n}: {q}\"\n"]).format(n=k["asker"], q=fit(c, pieces[0], 11, 150))
                  + pick(rng, k, ACKS210, EN_ACKS210), "quote"))
    items.append(("me", pick(rng, k, ["我接了，练习那天带样稿来", "交给我，今晚先排个样子"],
                                   ["Mine, I'll bring roughs to practice", "I'll have a go tonight, pipe major permitting"]), "meta"))

    def photo(c, name, text, role, y):
        c.rect(56, y, 220, 140, (92, 74, 58), radius=6)
        c.rect(56, y + 104, 220, 36, (128, 104, 80), radius=6)  # the band hut's floor
        drum(c, 70, y + 62, 70, 56, sett[0], (240, 238, 230))
        bagpipe(c, 140, y + 14, 120, sett[0], sett[2])
        return y + 152

    def set_card(c, name, text, role, y):
        w = 262
        lines = [fit(c, t, 12, w - 28) for t in tunes]
        h = 112 + 20 * len(lines)
        c.rect(56, y, w, h, th["other"], radius=8)
        tartan(c, 56, y, w, 14, sett, 10)
        c.text(68, y + 24, ui(rng, k, ["比赛套曲 · 第 %d 级"], ["Contest set · Grade %d"]) % grade, 13, fg, "meta", bold=True)
        for j, ln in enumerate(lines):
            c.text(68, y + 48 + 20 * j, ln, 12, fg, "meta")
        lead = ui(rng, k, ["领鼓：{n}"], ["Leading drummer: {n}"]).format(n=d[5])
        c.text(68, y + 54 + 20 * len(lines), fit(c, lead, 12, w - 24), 12, grey, "meta")
        c.rect(56, y + h - 28, w, 1, mix(th["other"], fg, 0.1))
        c.text(68, y + h - 21, ui(rng, k, ["乐队曲库"], ["Band tune list"]), 11, grey, "chrome")
        return y + h + 12

    def feed(c, items, y):
        return chat_feed(c, items, y, th, d[0], k["asker"], special={"photo": photo, "set": set_card})

    chat_end(c, rng, k, th, feed, items)
    return c, k["truth"]


def cx_brass_channel(rng, scale, fonts):
    """A brass band's desktop team channel on its publicity channel: each message under its sender's face, name and
    time; the musical director's note about the season with its file, players' chatter, one @-mentioning another,
    then the asker's context and request with its replies folded under it; the thread open beside the channel with
    her message at its head and the designer's and a player's replies; the signed-in member at the side bar's foot."""
    entry = rng.choice(CHANNEL210)
    k = content210(rng, ([entry[0]], [entry[1]]), rng.choice(entry[2]))
    context = pick(rng, k, [entry[3][0]], [entry[3][1]])
    c = Canvas(1340, 820, scale, (255, 255, 255), fonts)
    fg, grey, rule = (29, 28, 29), (97, 96, 97), (221, 221, 221)
    side = rng.choice([(52, 30, 70), (20, 50, 60), (70, 40, 20), (30, 36, 52)])
    light = (226, 222, 230)
    white = (255, 255, 255)
    link = (18, 100, 163)
    d = k["decoys"]
    band = pick(rng, k, *BRASS210)
    sw = 230
    c.rect(0, 0, sw, c.h, side)
    c.text(18, 18, fit(c, band, 15, sw - 36), 15, white, "chrome", bold=True)
    c.rect(0, 56, sw, 1, mix(side, white, 0.15))
    channels = ui(rng, k, [["综合", "比赛", "音乐会", "宣传", "乐谱库", "茶歇"]],
                  [["general", "contests", "concerts", "publicity", "library", "tea-urn"]])
    here = 3
    c.text(18, 72, ui(rng, k, ["频道"], ["Channels"]), 13, light, "chrome")
    for i, ch in enumerate(channels):
        yy = 100 + i * 30
        if i == here:
            c.rect(8, yy - 5, sw - 16, 28, mix(side, white, 0.22), radius=6)
        c.text(22, yy, "# " + ch, 14, white if i == here else light, "chrome", bold=i == here)
    c.text(18, 298, ui(rng, k, ["私信"], ["Direct messages"]), 13, light, "chrome")
    for i, who in enumerate([d[2], d[5]] + others210(rng, k, 1)):
        face(c, 20, 324 + i * 32, 20, who, square=True)
        c.text(50, 325 + i * 32, fit(c, who, 14, sw - 70), 14, light, "meta")
    you = ui(rng, k, ["{n}（你）"], ["{n} (you)"]).format(n=d[0])
    face(c, 16, c.h - 52, 34, d[0], square=True)
    c.text(60, c.h - 44, fit(c, you, 13, sw - 74), 13, white, "meta")
    # the channel
    px = 900
    x, w = sw + 24, px - sw - 48
    c.text(x, 14, "# " + channels[here], 17, fg, "chrome", bold=True)
    topic = ui(rng, k, ["主题：海报、节目单和社交账号 · {n} 设置"], ["Topic: posters, programmes and socials · set by {n}"]).format(n=d[5])
    c.text(x, 40, fit(c, topic, 12, w), 12, grey, "meta")
    c.text_right(px - 24, 16, ui(rng, k, ["{n} 位成员"], ["{n} members"]).format(n=rng.randrange(18, 44)), 12, grey, "chrome")
    c.rect(sw, 64, px - sw, 1, rule)

    def divider(label, y):
        c.rect(x, y + 8, w, 1, rule)
        lw = c.width(label, 12, True) + 24
        c.rect(x + (w - lw) / 2, y - 2, lw, 22, white, radius=11, outline=rule)
        c.text(x + (w - lw) / 2 + 12, y + 1, label, 12, fg, "chrome", bold=True)
        return y + 34

    def post(who, at, paras, y, left=x, width=w):
        """A message: the face, the name and time in a row, then its paragraphs, each (text, role)."""
        name = fit(c, who, 14, width - 140)
        face(c, left, y, 36, who, square=True)
        c.text(left + 48, y - 1, name, 14, fg, "sender" if who == k["asker"] else "meta", bold=True)
        c.text(left + 56 + c.width(name, 14, True), y + 1, at, 11, grey, "time")
        yy = y + 22
        for text, role in paras:
            yy = lines_at(c, left + 48, yy, text, 14, fg, role, width - 48, 1.5)
        return max(yy, y + 40) + 10

    season = pick(rng, k, ["乐季安排.pdf", "演出日程_下半年.pdf"], ["Season dates.pdf", "Summer engagements.pdf"])
    # a question and its answer go together
    ask_back = pick(rng, k, [("周六的婚礼演出谁能来？还差一把短号", "我能来，下午两点前到"), ("新谱子到了吗？", "到了，放在各声部的夹子里")],
                    [("Who's free for the wedding on Saturday? We're a cornet short", "I can do it, there by two"),
                     ("Has the new test piece arrived?", "Yes, it's in everyone's folder")])
    request = asked(rng, k, joined=rng.random() < 0.6)
    y = divider(ui(rng, k, ["周二"], ["Tuesday"]), 86)
    y = post(d[1], "18:22", [(pick(rng, k, ["下半年的演出都排进去了，见附件。", "乐季日程定了，大家看一下有没有冲突。"],
                                    ["All the summer engagements are in, see attached.", "Season dates are fixed, shout if you can't make any."]),
                               "meta")], y)
    c.rect(x + 48, y - 4, 260, 44, (248, 248, 248), radius=6, outline=rule)
    c.rect(x + 60, y + 6, 18, 24, (219, 68, 55), radius=3)
    c.text(x + 88, y + 4, season, 12, fg, "meta")
    c.text(x + 88, y + 22, "%d KB" % rng.randrange(80, 900), 11, grey, "meta")
    y += 54
    y = post(d[5], "18:40", [(ask_back[0], "meta")], y)
    y = post(others210(rng, k, 1)[0], "18:51", [(ask_back[1], "meta")], y)
    y = divider(ui(rng, k, ["昨天"], ["Yesterday"]), y + 4)
    y = post(d[2], "19:05", [("@%s %s" % (d[3], pick(rng, k, BRASS_CHATTER210, EN_BRASS_CHATTER210)), "meta")], y)
    y = post(d[3], "19:12", [(pick(rng, k, ["好，我明天去看看", "收到"], ["OK, I'll have a look tomorrow", "Will do, I'll bring my spanner"]), "meta")], y)
    y = divider(ui(rng, k, ["今天"], ["Today"]), y + 4)
    top = y
    y = post(k["asker"], "09:14", [(context, "meta"), (request, "body")], y)
    c.rect(x - 8, top - 6, 4, y - top, mix(white, side, 0.5))
    for i, who in enumerate((d[0], d[4])):
        face(c, x + 48 + i * 20, y - 4, 18, who, square=True)
    c.text(x + 94, y - 3, ui(rng, k, ["2 条回复 · 最后回复 10分钟前"], ["2 replies · last reply 10 min ago"]), 12, link, "meta", bold=True)
    y += 30
    if y < c.h - 160:
        post(d[5], "09:40", [(pick(rng, k, ["周日音乐亭要自己带椅子，别忘了", "新的演出服周四到，试穿在排练厅"],
                                   ["Bring your own chairs to the bandstand on Sunday", "New jackets arrive Thursday, fitting at the band room"]),
                              "meta")], y)
    c.rect(x, c.h - 76, w, 52, white, radius=8, outline=(180, 180, 180))
    c.text(x + 14, c.h - 60, ui(rng, k, ["发消息到 #{c}"], ["Message #{c}"]).format(c=channels[here]), 14, grey, "chrome")
    # the thread
    c.rect(px, 0, 1, c.h, rule)
    tx, tw = px + 20, c.w - px - 40
    c.text(tx, 14, ui(rng, k, ["话题"], ["Thread"]), 17, fg, "chrome", bold=True)
    c.text(tx, 40, "# " + channels[here], 12, grey, "chrome")
    c.text_right(c.w - 18, 16, "×", 18, grey, "chrome")
    c.rect(px, 64, c.w - px, 1, rule)
    y = post(k["asker"], "09:14", [(context, "meta"), (request, "body")], 84, tx, tw)
    replies = ui(rng, k, ["2 条回复"], ["2 replies"])
    c.text(tx, y + 2, replies, 12, grey, "chrome")
    c.rect(tx + c.width(replies, 12) + 10, y + 10, tw - c.width(replies, 12) - 10, 1, rule)
    y += 30
    y = post(d[0], "09:31", [(pick(rng, k, ACKS210, EN_ACKS210), "meta")], y, tx, tw)
    post(d[4], "09:58", [(pick(rng, k, ["上回音乐会的照片在我这，稍后传上来", "赞助商的标志我这有最新的"],
                               ["I've got photos from the last concert, I'll put them up", "I have the sponsors' latest logos"]), "meta")],
         y, tx, tw)
    c.rect(tx, c.h - 108, tw, 84, white, radius=8, outline=(180, 180, 180))
    c.text(tx + 14, c.h - 94, ui(rng, k, ["回复…"], ["Reply…"]), 14, grey, "chrome")
    c.rect(tx + 14, c.h - 50, 14, 14, None, outline=grey)
    c.text(tx + 36, c.h - 52, ui(rng, k, ["同时发送到 #{c}"], ["Also send to #{c}"]).format(c=channels[here]), 12, grey, "chrome")
    return c, k["truth"]


def cx_contest_mail(rng, scale, fonts):
    """The brass band secretary's mail in a browser's webmail, read in a single pane: the subject with its label, the
    sender's row (the asker, her address, the time) and its details opened (To the designer, Cc the musical director
    and the treasurer), her note with the request and her signature, the contest controller's earlier mail quoted
    under it with its own sender, and the mail's attachments; the signed-in designer at the top."""
    entry = rng.choice(MAIL210)
    k = content210(rng, ([entry[0]], [entry[1]]), rng.choice(entry[2]), no_size=0.1)
    c = Canvas(1280, 820, scale, (255, 255, 255), fonts)
    fg, grey, rule = (32, 33, 36), (95, 99, 104), (226, 228, 232)
    accent = rng.choice([(26, 115, 232), (170, 40, 50), (20, 120, 90)])
    white = (255, 255, 255)
    d = k["decoys"]
    me, controller = d[0], d[3]
    band = pick(rng, k, *BRASS210)
    contest, cmail = pick(rng, k, *CONTESTS210)
    # the browser
    c.rect(0, 0, c.w, 40, (222, 225, 230))
    c.rect(12, 8, 250, 32, white, radius=8)
    c.rect(24, 17, 14, 14, accent, radius=3)
    tab = ui(rng, k, ["收件箱 - {m}"], ["Inbox - {m}"]).format(m=me)
    c.text(46, 15, fit(c, tab, 12, 200), 12, fg, "chrome")
    c.text(244, 14, "×", 12, grey, "chrome")
    c.rect(0, 40, c.w, 44, white)
    c.text(18, 48, "<   >", 17, grey, "chrome")
    c.draw.arc([c.px(72), c.px(54), c.px(86), c.px(68)], 40, 330, fill=grey, width=max(1, c.px(1.5)))
    c.rect(110, 48, 620, 28, (241, 243, 244), radius=14)
    c.text(128, 53, "mail.%s/#inbox" % rng.choice(["quickpost.net", "letterbox.com"]), 13, grey, "chrome")
    c.rect(0, 84, c.w, 1, rule)
    # the mail app's bar
    c.rect(20, 98, 26, 20, accent, radius=4)
    c.text(56, 97, ui(rng, k, ["邮箱"], ["Mail"]), 17, fg, "chrome")
    c.rect(240, 92, 560, 36, (234, 239, 246), radius=18)
    c.text(266, 101, ui(rng, k, ["搜索邮件"], ["Search mail"]), 13, grey, "chrome")
    face(c, c.w - 50, 94, 32, me)
    c.text_right(c.w - 60, 101, me, 13, fg, "meta")
    # the folders, narrow
    rail = 200
    c.rect(16, 146, 130, 44, mix(white, accent, 0.16), radius=14)
    c.text(40, 158, ui(rng, k, ["写邮件"], ["Compose"]), 14, fg, "chrome")
    for i, f in enumerate(ui(rng, k, [["收件箱", "已加星标", "已发送", "草稿", "比赛", "演出邀约"]],
                              [["Inbox", "Starred", "Sent", "Drafts", "Contests", "Engagements"]])):
        if i == 0:
            c.rect(0, 206, rail - 10, 32, mix(white, accent, 0.2), radius=16)
        c.text(30, 212 + i * 36, f, 13, fg, "chrome", bold=i == 0)
        if i == 0:
            c.text_right(rail - 24, 212, str(rng.randrange(3, 30)), 12, fg, "chrome", bold=True)
    # the message
    x = rail + 30
    w = c.w - x - 40
    subject = capital(pick(rng, k, ["{c}：{d}", "{d}的事，拜托了"], ["{c}: our {d}", "Could you help with a {d}?"])
                      .format(c=contest, d=k["deliverable"]))
    c.text(x, 150, fit(c, subject, 21, w - 140), 21, fg, "meta")
    chip(c, x + min(c.width(subject, 21), w - 140) + 14, 156, ui(rng, k, ["比赛"], ["Contests"]), 11, grey, (234, 236, 240), "chrome")
    y = 200
    face(c, x, y, 40, k["asker"])
    c.text(x + 52, y, k["asker"], 15, fg, "sender", bold=True)
    address = "%s@%s" % (rng.choice(["secretary", "band", "bookings"]), BRASS_MAIL210[band])
    c.text(x + 60 + c.width(k["asker"], 15, True), y + 2, "<%s>" % address, 12, grey, "meta")
    stamp = ui(rng, k, ["4月22日 周二 20:36"], ["Tue 22 Apr, 20:36"])
    c.text_right(x + w, y + 2, stamp, 12, grey, "time")
    c.text(x + 52, y + 22, ui(rng, k, ["发送至 我"], ["to me"]), 12, grey, "chrome")
    # the header's details, opened
    labels = ui(rng, k, [("发件人：", "收件人：", "抄送：", "日期：")], [("from:", "to:", "cc:", "date:")])
    lw = max(c.width(lb, 12) for lb in labels) + 10
    c.rect(x + 52, y + 44, 480, 104, white, radius=6, outline=rule)
    values = ["%s <%s>" % (k["asker"], address), me, ("%s, %s" if k["ui_en"] else "%s、%s") % (d[1], d[2]),
              ui(rng, k, ["2025年4月22日 20:36"], ["22 Apr 2025, 20:36"])]
    for i, (label, value) in enumerate(zip(labels, values)):
        c.text_right(x + 62 + lw, y + 54 + i * 22, label, 12, grey, "chrome")
        c.text(x + 70 + lw, y + 54 + i * 22, fit(c, value, 12, 480 - lw - 30), 12, fg, "time" if i == 3 else "meta")
    y += 172
    bw = min(w, 820)
    y = lines_at(c, x, y, pick(rng, k, ["{n}，你好：", "{n}："], ["Hi {n},", "Dear {n},"]).format(n=me), 14, fg, "meta", bw) + 6
    context = pick(rng, k, [entry[3][0]], [entry[3][1]]).format(c=contest)
    y = lines_at(c, x, y, context, 14, fg, "meta", bw, 1.6) + 4
    y = lines_at(c, x, y, asked(rng, k, joined=rng.random() < 0.6), 14, fg, "body", bw, 1.6) + 10
    y = lines_at(c, x, y, pick(rng, k, ["多谢！"], ["Yours in music,"]), 14, fg, "meta", bw) + 2
    c.text(x, y, k["asker"], 14, fg, "sender", bold=True)
    c.text(x, y + 22, ui(rng, k, ["{b} · 秘书"], ["Band Secretary · {b}"]).format(b=band), 12, grey, "meta")
    y += 62
    head = ui(rng, k, ["在 2025年4月20日 周日 17:05，{n} <{m}> 写道："], ["On Sun, 20 Apr 2025 at 17:05, {n} <{m}> wrote:"]) \
        .format(n=controller, m=cmail)
    y = lines_at(c, x, y, head, 12, grey, "quote", bw) + 4
    quoted = pick(rng, k, ["各乐队秘书：{c}定于5月24日举行，抽签于当天上午九点进行。请于本月底前提交参赛名单和曲目，"
                           "节目册的乐队介绍限一百五十字，附照片一张。{c}组委会"],
                  ["Dear band secretaries, {c} takes place on 24 May; the draw is at 9am on the day. Please send your "
                   "registered players and your own-choice piece by the end of the month, with a band profile of no more "
                   "than 150 words and one photograph for the programme. The {c} committee"]).format(c=contest)
    top = y
    y = lines_at(c, x + 14, y, quoted, 13, grey, "quote", bw - 20, 1.55)
    c.rect(x, top - 2, 3, y - top, mix(white, accent, 0.4))
    if y + 30 < c.h - 90:
        c.text(x + 14, y + 4, controller, 13, grey, "quote")
        y += 28
    if y + 70 < c.h:
        y += 14
        ax = x
        for name in ui(rng, k, [["参赛名单.xlsx", "乐队照片.jpg"]], [["registration.xlsx", "band-photo.jpg"]]):
            c.rect(ax, y, 220, 52, white, radius=8, outline=rule)
            c.rect(ax + 12, y + 14, 18, 24, (30, 130, 70) if name.endswith("xlsx") else (90, 150, 220), radius=3)
            c.text(ax + 40, y + 8, name, 12, fg, "meta")
            c.text(ax + 40, y + 28, "%d KB" % rng.randrange(40, 2400), 11, grey, "meta")
            ax += 236
        y += 52
    bx = x
    for b in ui(rng, k, [["回复", "转发"]], [["Reply", "Forward"]]):
        if y + 80 > c.h:
            break
        bw2 = c.width(b, 13) + 44
        c.rect(bx, y + 24, bw2, 36, white, radius=18, outline=(200, 202, 206))
        c.text(bx + 22, y + 33, b, 13, fg, "chrome")
        bx += bw2 + 12
    return c, k["truth"]


def cx_bandroom_photo(rng, scale, fonts):
    """The band room's table photographed after a rehearsal: the printed seating plan with each seat's player, a
    march card with its tune and its instrument on its lyre-sized card, a cornet on its side, a colleague's sticky
    note, and a page torn from a notebook with the request handwritten to the designer and signed by the asker under
    it."""
    k = content210(rng, *novel.item(rng, ROOM210), no_size=0.15)
    wood = rng.choice([(150, 110, 74), (120, 86, 60), (176, 138, 96)])
    c = Canvas(1040, 800, scale, wood, fonts)
    d = k["decoys"]
    for j in range(10):  # the table's boards
        c.rect(0, j * 82, c.w, 2, mix(wood, (0, 0, 0), 0.3))
        for _ in range(5):
            c.rect(rng.uniform(-200, 900), j * 82 + rng.uniform(6, 76), rng.uniform(100, 380), 1,
                   mix(wood, (0, 0, 0), rng.uniform(0.08, 0.18)))
    ink = (34, 34, 40)
    band = pick(rng, k, *BRASS210)
    shadow = mix(wood, (0, 0, 0), 0.4)
    # the seating plan
    px, py, pw, ph = 40, 40, 560, 420
    c.rect(px + 5, py + 6, pw, ph, shadow)
    c.rect(px, py, pw, ph, (252, 252, 249))
    c.text(px + 20, py + 16, fit(c, band, 15, pw - 40), 15, ink, "chrome", bold=True)
    c.text(px + 20, py + 40, ui(rng, k, ["座位表 · 比赛曲目"], ["SEATING PLAN - CONTEST"]), 12, ink, "chrome")
    seats = ui(rng, k, [["独奏短号", "高音短号", "次短号", "二短号", "富鲁格号", "独奏中音号", "上低音号", "长号", "次中音号", "低音号"]],
               [["Solo cornet", "Soprano", "Repiano", "2nd cornet", "Flugel", "Solo horn", "Baritone", "Trombone", "Euphonium", "Bass"]])
    players = [d[1], d[2], d[4], d[5]] + others210(rng, k, 6)
    rng.shuffle(players)
    cx0, base = px + pw / 2, py + ph - 70
    rows = [seats[:5], seats[5:]]  # the front row nearest the conductor, the back row round it
    n = 0
    for r, row in enumerate(rows):
        span = 500 if r == 0 else 540
        bw = 92
        for i, seat in enumerate(row):
            sx = cx0 - span / 2 + bw / 2 + i * (span - bw) / (len(row) - 1)
            sy = base - 80 - r * 110 + ((sx - cx0) / (span / 2)) ** 2 * 60  # the rows bend round towards the conductor
            c.rect(sx - bw / 2, sy - 20, bw, 40, None, outline=ink)
            c.text(sx - bw / 2 + 6, sy - 17, fit(c, seat, 10, bw - 12), 10, (90, 90, 96), "chrome")
            c.text(sx - bw / 2 + 6, sy - 2, fit(c, players[n], 12, bw - 12), 12, ink, "meta")
            n += 1
    md = ui(rng, k, ["指挥"], ["MD"])
    c.rect(cx0 - 30, base + 6, 60, 22, None, outline=ink)
    c.text(cx0 - c.width(md, 11) / 2, base + 9, md, 11, ink, "chrome")
    # the march card
    mx, my = 80, 520
    c.rect(mx + 4, my + 5, 300, 214, shadow)
    c.rect(mx, my, 300, 214, (250, 247, 236))
    tune = pick(rng, k, ["进行曲《矿灯》", "进行曲《钟楼的风》"], ["The Lamp Room (march)", "Over Thrushcross Moor (march)"])
    voice = ui(rng, k, ["二短号", "独奏中音号"], ["2nd Cornet", "Solo Horn"])
    c.text(mx + 14, my + 10, fit(c, tune, 13, 190), 13, ink, "meta", bold=True)
    c.text_right(mx + 286, my + 12, voice, 11, ink, "meta")
    for j in range(5):
        staff(c, mx + 14, my + 44 + j * 34, 272, ink, rng, 4, 3.6)
    # the cornet
    cornet(c, 420, 610, 190, rng.choice([BRASS, SILVER]))
    # the notebook page
    nx, ny, nw, nh = 640, 60, 370, 450
    c.rect(nx + 5, ny + 6, nw, nh, shadow)
    c.rect(nx, ny, nw, nh, (254, 254, 250))
    for j in range(13):
        c.rect(nx, ny + 76 + j * 32, nw, 1, (186, 204, 232))
    c.rect(nx + 40, ny, 1, nh, (232, 150, 150))
    for j in range(0, int(nh), 9):  # the edge it was torn along
        c.rect(nx - 3, ny + j, 4 + (j * 7) % 5, 6, wood)
    pen = rng.choice([(30, 50, 140), (30, 30, 36)])
    pen_text(c, HAND210, nx + 50, ny + 24, pick(rng, k, ["{n}（设计）："], ["{n} (design) -"]).format(n=d[0]), 18, pen, "meta")
    y = ny + 52  # the writing sits on the page's lines
    for ln in in_pen(c, HAND210, wrap, asked(rng, k, joined=True), 19, nw - 70):
        pen_text(c, HAND210, nx + 50, y, ln, 19, pen, "body")
        y += 32
    pen_text(c, HAND210, nx + 50, y, pick(rng, k, ["辛苦了！"], ["Cheers, pal!"]), 18, pen, "meta")
    sign = pick(rng, k, ["—— "], ["— "]) + k["asker"]
    pen_text(c, HAND210, nx + nw - 30 - in_pen(c, HAND210, lambda c: c.width(sign, 19)), y + 36, sign, 19, pen, "sender")
    # the sticky note
    sx, sy = 720, 600
    c.rect(sx + 4, sy + 4, 240, 150, shadow)
    c.rect(sx, sy, 240, 150, rng.choice([(255, 232, 120), (190, 232, 250)]))
    note = pick(rng, k, ["弱音器在二号柜\n用完放回\n—— {n}", "周四谁锁门？\n钥匙在我这\n—— {n}"],
                ["Mutes in cupboard 2,\nput them back!\n— {n}", "Who's locking up\nThursday? I have\nthe key. — {n}"])
    yy = sy + 16
    for said_line in note.format(n=d[3]).split("\n"):
        for bit in in_pen(c, HAND210, wrap, said_line, 17, 210):
            pen_text(c, HAND210, sx + 16, yy, bit, 17, (40, 40, 40), "meta")
            yy += 30
    photographed(c, rng)
    return c, k["truth"]


def cx_drum_order(rng, scale, fonts):
    """A drum maker's web shop back office open on a band's order: the items (the head or shell artwork service with
    its options, and a pair of sticks), the band's note with the request, the staff's timeline; down the right the
    customer's card (the asker, her mail and phone, her band), the shipping address with the band's quartermaster
    receiving it, the designer it was handed to and the order's tags; the signed-in member of staff at the top."""
    entry = rng.choice(ORDER210)
    k = order210(rng, ([entry[0]], [entry[1]]), rng.choice(entry[2]), no_size=0.1)
    c = Canvas(1320, 800, scale, (241, 242, 245), fonts)
    fg, grey, rule = (30, 32, 38), (108, 112, 120), (222, 224, 228)
    accent = rng.choice([(150, 40, 40), (30, 80, 150), (30, 110, 80)])
    white = (255, 255, 255)
    d = k["decoys"]
    maker = pick(rng, k, *MAKERS210)
    band = pick(rng, k, *rng.choice(entry[4]))
    sett = rng.choice(SETTS210)
    c.rect(0, 0, 64, c.h, (30, 30, 36))
    for i in range(7):
        c.rect(20, 80 + i * 52, 24, 24, accent if i == 1 else (92, 92, 104), radius=6)
    c.rect(64, 0, c.w - 64, 56, white)
    c.rect(64, 56, c.w - 64, 1, rule)
    c.text(86, 17, ui(rng, k, ["{m} · 网店后台"], ["{m} · shop admin"]).format(m=maker), 15, fg, "chrome", bold=True)
    c.rect(480, 12, 400, 32, (241, 242, 245), radius=8)
    c.text(496, 19, ui(rng, k, ["搜索订单、客户、商品"], ["Search orders, customers, products"]), 13, grey, "chrome")
    face(c, c.w - 48, 12, 32, d[4])
    c.text_right(c.w - 58, 19, d[4], 13, fg, "meta")
    no = "DW-%05d" % rng.randrange(10000, 99999)
    head = ui(rng, k, ["订单 {n}"], ["Order {n}"]).format(n=no)
    c.text(96, 76, head, 22, fg, "chrome", bold=True)
    xx = chip(c, 110 + c.width(head, 22, True), 81, ui(rng, k, ["已付款"], ["Paid"]), 11, fg, (222, 226, 230), "chrome")
    chip(c, xx, 81, ui(rng, k, ["待设计"], ["Awaiting artwork"]), 11, (110, 60, 0), (255, 222, 150), "chrome")
    c.text(96, 112, ui(rng, k, ["2025年4月18日 21:54 · 来自网店"], ["18 April 2025 at 21:54 from the web shop"]), 12, grey, "time")
    c.text_right(c.w - 30, 80, ui(rng, k, ["退款   编辑   更多"], ["Refund   Edit   More"]), 13, grey, "chrome")
    # the items
    mx, mw = 96, 800
    y = 140
    money = ui(rng, k, ["¥{0:,}.00"], ["£{0:,}.00"])
    kind = pick(rng, k, ["鼓型：" + entry[3][0]], ["Drum: " + entry[3][1]])
    service = (pick(rng, k, ["鼓面/鼓身定制图案", "定制图案设计加印制"], ["Custom drum artwork", "Artwork design and print"]),
               [kind, ui(rng, k, ["乐队：{b}"], ["Band: {b}"]).format(b=band)], 1, rng.choice([180, 260, 340]))
    sticks = (pick(rng, k, ["枫木鼓棒 一副", "中音鼓绒头槌 一副"], ["Maple side drum sticks, pair", "Tenor mallets, pair"]),
              [ui(rng, k, ["颜色：本色"], ["Finish: natural"])], rng.choice([2, 4, 6]), rng.choice([18, 26, 34]))
    c.rect(mx, y, mw, 300, white, radius=10, outline=rule)
    c.text(mx + 20, y + 16, ui(rng, k, ["商品"], ["Items"]), 14, fg, "chrome", bold=True)
    yy = y + 52
    for n, (name, options, qty, price) in enumerate((service, sticks)):
        c.rect(mx + 20, yy, 56, 56, (232, 234, 238), radius=6)
        if n == 0:
            bass_face(c, mx + 24, yy + 4, 48, (246, 244, 236), sett[0])
        else:
            line(c, [(mx + 30, yy + 46), (mx + 66, yy + 10)], (200, 160, 110), 4)
            line(c, [(mx + 36, yy + 50), (mx + 70, yy + 16)], (200, 160, 110), 4)
        c.text(mx + 92, yy, fit(c, name, 14, 400), 14, accent, "meta")
        for j, o in enumerate(options):
            c.text(mx + 92, yy + 22 + j * 20, fit(c, o, 12, 420), 12, grey, "meta")
        c.text(mx + 540, yy, "%s × %d" % (money.format(price), qty), 13, grey, "meta")
        c.text_right(mx + mw - 20, yy, money.format(price * qty), 13, fg, "meta")
        yy += 80
    total = service[2] * service[3] + sticks[2] * sticks[3]
    for label, value, bold in ((ui(rng, k, ["小计"], ["Subtotal"]), total, False), (ui(rng, k, ["运费"], ["Carriage"]), 15, False),
                               (ui(rng, k, ["合计"], ["Total"]), total + 15, True)):
        c.text(mx + 480, yy, label, 13, fg, "chrome", bold=bold)
        c.text_right(mx + mw - 20, yy, money.format(value), 13, fg, "meta", bold=bold)
        yy += 28
    # the band's note
    y += 318
    y = note_card(c, mx, y, mw, ui(rng, k, ["买家留言"], ["Note from the customer"]), asked(rng, k, joined=rng.random() < 0.5),
                  (fg, white, rule)) + 18
    # the timeline
    c.text(mx, y, ui(rng, k, ["时间线"], ["Timeline"]), 14, fg, "chrome", bold=True)
    y += 30
    log = [(d[1], ui(rng, k, ["把图案设计转给了 {n}"], ["passed the artwork to {n}"]).format(n=d[0]), ui(rng, k, ["今天 09:20"], ["Today 09:20"])),
           (d[5], pick(rng, k, ["备注：配件缺货两天，先做图案", "备注：已电话确认队徽用哪一版"],
                       ["noted: accessories out of stock for two days", "noted: rang to check which crest to use"]),
            ui(rng, k, ["今天 08:52"], ["Today 08:52"])),
           (None, ui(rng, k, ["客户下单并付款"], ["Order placed and paid"]), ui(rng, k, ["4月18日 21:54"], ["18 Apr 21:54"]))]
    timeline(c, mx, y, mw, log, (fg, grey, accent))
    # the right column
    sx, sw = mx + mw + 20, c.w - mx - mw - 50
    y = 140
    c.rect(sx, y, sw, 214, white, radius=10, outline=rule)
    c.text(sx + 20, y + 16, ui(rng, k, ["客户"], ["Customer"]), 14, fg, "chrome", bold=True)
    face(c, sx + 20, y + 50, 40, k["asker"])
    c.text(sx + 72, y + 52, fit(c, k["asker"], 15, sw - 90), 15, accent, "sender", bold=True)
    c.text(sx + 72, y + 74, ui(rng, k, ["第 {n} 笔订单"], ["{n} orders"]).format(n=rng.randrange(2, 9)), 12, grey, "meta")
    local = "".join(ch for ch in k["asker"].lower() if ch.isascii() and ch.isalpha()) or "band%d" % rng.randrange(100, 999)
    contact = ["%s@%s" % (local, pick(rng, k, ["163.com", "126.com"], ["btinternet.com", "outlook.com"])),
               ui(rng, k, ["13%d %04d %04d"], ["07%d %03d %04d"]) % (rng.randrange(10), rng.randrange(1000), rng.randrange(10000)),
               band]
    for j, ln in enumerate(contact):
        c.text(sx + 20, y + 112 + j * 28, fit(c, ln, 13, sw - 40), 13, fg, "meta")
    y += 230
    c.rect(sx, y, sw, 170, white, radius=10, outline=rule)
    c.text(sx + 20, y + 16, ui(rng, k, ["收货地址"], ["Shipping address"]), 14, fg, "chrome", bold=True)
    address = pick(rng, k, [[d[2] + "（器材管理）", "工人俱乐部 排练厅", "鞍山路 41 号"]],
                   [[d[2] + " (quartermaster)", "The Band Hut, Mill Lane", "Kirkton KY9 2QP"]])
    for j, ln in enumerate(address):
        c.text(sx + 20, y + 50 + j * 26, fit(c, ln, 13, sw - 40), 13, fg, "meta")
    y += 186
    person_card(c, sx, y, sw, 104, ui(rng, k, ["负责设计"], ["Artwork by"]), d[0], (fg, white, rule))
    y += 120
    tag_card(c, sx, y, sw, ui(rng, k, ["标签"], ["Tags"]), [ui(rng, k, ["定制"], ["Custom"]), ui(rng, k, ["乐队"], ["Band"])],
             (fg, white, rule, (232, 234, 237)))
    return c, k["truth"]


def cx_season_board(rng, scale, fonts):
    """The band committee's season board dimmed under one card opened over it: the card's title and list, its label
    and value rows (requested by the asker, assigned to the designer, the section it is for, a watcher, the size and
    the date due), its description with the request, a checklist, and its comments, one @-mentioning another member;
    the board's columns of cards, each with its label and who has it, behind."""
    k = content210(rng, *novel.item(rng, BOARD210), no_size=0.1, no_deadline=0.1)
    c = Canvas(1400, 860, scale, (236, 238, 242), fonts)
    fg, grey, rule = (28, 36, 52), (98, 108, 126), (222, 224, 230)
    accent = rng.choice([(180, 60, 40), (30, 100, 160), (100, 70, 160)])
    white = (255, 255, 255)
    d = k["decoys"]
    band = pick(rng, k, *BRASS210)
    c.rect(0, 0, c.w, 56, mix(accent, (0, 0, 0), 0.3))
    c.text(24, 16, fit(c, ui(rng, k, ["{b} · 乐季看板"], ["{b} · season board"]).format(b=band), 17, 520), 17, white, "chrome", bold=True)
    for i, who in enumerate([d[1], d[2], d[4], d[5]]):
        face(c, c.w - 200 + i * 24, 14, 28, who)
    cols = ui(rng, k, [["想法", "待办", "进行中", "已完成"]], [["Ideas", "To do", "Doing", "Done"]])
    labels = ui(rng, k, [["宣传", "比赛", "乐谱库", "筹款"]], [["Publicity", "Contests", "Library", "Fundraising"]])
    jobs = pick(rng, k, [[("订秋季比赛的大巴", 1), ("补印三短号分谱", 2), ("圣诞义演场地", 3), ("更新乐队网站", 0), ("整理旧谱", 2),
                          ("申请市里的文化补助", 3), ("报名四重奏比赛", 1), ("谱架维修", 2), ("音乐会售票", 0), ("赞助商回访", 3)]],
                [[("Book the coach for the autumn contest", 1), ("Reprint the 3rd cornet music", 2), ("Venue for the Christmas concert", 3),
                  ("Update the band website", 0), ("Sort the old library", 2), ("Arts council grant form", 3),
                  ("Enter the quartet contest", 1), ("Mend the music stands", 2), ("Concert tickets on sale", 0), ("Call round the sponsors", 3)]])
    rng.shuffle(jobs)
    people = [d[1], d[2], d[4], d[5]] + others210(rng, k, 2)
    cw, gap = 320, 16
    j = 0
    for i, col in enumerate(cols):
        x = 20 + i * (cw + gap)
        c.rect(x, 72, cw, c.h - 90, (226, 229, 235), radius=8)
        c.text(x + 14, 84, col, 13, grey, "chrome", bold=True)
        c.text_right(x + cw - 14, 84, str(rng.randrange(2, 9)), 12, grey, "chrome")
        y = 114
        for _ in range(rng.randrange(2, 4)):
            if j >= len(jobs):
                break
            title, label = jobs[j]
            j += 1
            c.rect(x + 8, y, cw - 16, 84, white, radius=6, outline=rule)
            c.text(x + 20, y + 12, fit(c, title, 14, cw - 44), 14, fg, "meta")
            chip(c, x + 20, y + 38, labels[label], 11, fg, mix(white, accent, 0.14), "chrome")
            face(c, x + cw - 44, y + 48, 24, rng.choice(people))
            y += 94
    # the dimmed board and the card
    c.image = Image.blend(c.image, Image.new("RGB", c.image.size, (0, 0, 0)), 0.45)
    c.draw = ImageDraw.Draw(c.image)
    mw, mh = 760, 812
    mx, my = (c.w - mw) / 2, 24
    hide_under(c, mx, my, mw, mh)
    c.rect(mx, my, mw, mh, white, radius=10)
    x, w = mx + 30, mw - 60
    c.text_right(mx + mw - 22, my + 14, "×", 22, grey, "chrome")
    c.text(x, my + 24, fit(c, capital(k["deliverable"]), 20, w - 40), 20, fg, "meta", bold=True)
    c.text(x, my + 56, ui(rng, k, ["在列表 {c} 中 · #{n}"], ["in list {c} · #{n}"]).format(c=cols[1], n=rng.randrange(40, 300)), 12, grey,
           "chrome")
    section = pick(rng, k, ["少年乐队", "一队", "全团"], ["Youth band", "Senior band", "Whole band"])
    rows = [(ui(rng, k, ["申请人"], ["Requested by"]), k["asker"], "sender"),
            (ui(rng, k, ["负责人"], ["Assigned to"]), d[0], "meta"),
            (ui(rng, k, ["所属"], ["For"]), section, "meta"),
            (ui(rng, k, ["关注者"], ["Watching"]), d[1], "meta"),
            (ui(rng, k, ["成品尺寸"], ["Size"]), dash(k["size_text"]), "body"),
            (ui(rng, k, ["截止日期"], ["Due"]), dash(due(k)), "body")]
    y = face_rows(c, x, my + 88, rows, (k["asker"], d[0], d[1]), 130, w - 140, fg, grey, step=34)
    c.rect(x, y + 2, w, 1, rule)
    c.text(x, y + 16, ui(rng, k, ["描述"], ["Description"]), 14, fg, "chrome", bold=True)
    text = asked(rng, k, size=False, deadline=False)
    lines = wrap(c, text, 14, w - 28)
    c.rect(x, y + 44, w, 24 + 22 * len(lines), (248, 249, 251), radius=6, outline=rule)
    for n, ln in enumerate(lines):
        c.text(x + 14, y + 56 + 22 * n, ln, 14, fg, "body")
    y += 44 + 24 + 22 * len(lines) + 18
    c.text(x, y, ui(rng, k, ["清单 1/3"], ["Checklist 1/3"]), 14, fg, "chrome", bold=True)
    checks = pick(rng, k, [["找齐老照片", "文字稿定稿", "送印前校对"]], [["Gather the old photos", "Words agreed with the MD", "Proof before print"]])
    for n, item in enumerate(checks):
        c.rect(x, y + 30 + n * 26, 14, 14, accent if n == 0 else white, radius=3, outline=accent)
        c.text(x + 24, y + 27 + n * 26, item, 13, grey if n == 0 else fg, "meta")
    y += 30 + 26 * len(checks) + 10
    c.text(x, y, ui(rng, k, ["附件"], ["Attachments"]), 14, fg, "chrome", bold=True)
    for n, name in enumerate(ui(rng, k, [["队徽_矢量.ai", "老照片_1987.jpg"]], [["crest_vector.ai", "band_1987.jpg"]])):
        c.rect(x + n * 250, y + 30, 236, 40, (248, 249, 251), radius=6, outline=rule)
        c.rect(x + n * 250 + 10, y + 38, 18, 24, (240, 150, 40) if name.endswith("ai") else (90, 150, 220), radius=3)
        c.text(x + n * 250 + 38, y + 40, name, 12, fg, "meta")
    y += 80
    c.text(x, y, ui(rng, k, ["评论和动态"], ["Comments and activity"]), 14, fg, "chrome", bold=True)
    y += 30
    comments = [(d[2], "@%s %s" % (d[3], pick(rng, k, ["去年的那版文件你还留着吗？", "照片的授权你问过了吗？"],
                                            ["have you still got last year's file?", "did you check we can use those photos?"])),
                 ui(rng, k, ["昨天 21:15"], ["Yesterday 21:15"])),
                (d[0], pick(rng, k, ACKS210, EN_ACKS210), ui(rng, k, ["今天 08:40"], ["Today 08:40"])),
                (d[5], ui(rng, k, ["把这张卡片从 {a} 移到了 {b}"], ["moved this card from {a} to {b}"]).format(a=cols[0], b=cols[1]),
                 ui(rng, k, ["今天 08:41"], ["Today 08:41"]))]
    for who, said_text, when in comments:
        if y + 56 > my + mh - 10:
            break
        face(c, x, y, 28, who)
        c.text(x + 38, y, fit(c, who, 13, w - 200), 13, fg, "meta", bold=True)
        c.text_right(x + w, y + 1, when, 11, grey, "time")
        c.text(x + 38, y + 20, fit(c, said_text, 13, w - 40), 13, fg, "meta")
        y += 52
    return c, k["truth"]


def cx_pipers_forum(rng, scale, fonts):
    """A pipe band association's forum on a thread page: the vote column, the board's name with the byline "Posted by"
    the asker over the title, her post with the request and a photo of the drum corps' tartan and drum, its comment
    count; the comments under it in their tree, the designer answering her, a member @-mentioning another in reply,
    one more; a side column about the board with its moderators and the next contest; the signed-in member at the
    top and in the comment box."""
    k = content210(rng, *novel.item(rng, FORUM210))
    c = Canvas(1240, 900, scale, (234, 237, 240), fonts)
    fg, grey, rule = (26, 28, 32), (110, 114, 122), (218, 221, 226)
    accent = rng.choice([(200, 70, 30), (40, 90, 160), (30, 120, 90)])
    white = (255, 255, 255)
    d = k["decoys"]
    board = ui(rng, k, ["风笛鼓乐交流区"], ["Pipes & Drums Talk"])
    sett = rng.choice(SETTS210)
    c.rect(0, 0, c.w, 56, white)
    c.rect(0, 56, c.w, 1, rule)
    c.circle(20, 12, 32, accent)
    c.text(62, 16, ui(rng, k, ["笛鼓同好会"], ["The Drone Room"]), 18, fg, "chrome", bold=True)
    c.rect(360, 11, 460, 34, (240, 242, 245), radius=17)
    c.text(384, 19, ui(rng, k, ["搜索"], ["Search"]), 13, grey, "chrome")
    face(c, c.w - 50, 12, 32, d[5])
    c.text_right(c.w - 60, 19, d[5], 13, fg, "meta")
    mx, mw = 40, 800
    # the post
    title = capital(pick(rng, k, ["求助：{d}", "有没有人能帮忙做{d}"], ["Help wanted: {d}", "Anyone able to design a {d}?"]).format(d=k["deliverable"]))
    context = pick(rng, k, ["各位笛友鼓友，今年协会的活动比往年多，想把东西做得统一些。", "上回比赛别的乐队的东西都挺讲究，我们也不能太寒碜。"],
                   ["Evening all. The association has more going on than ever this year and I'd like our material to match.",
                    "At the last contest every other band's material looked the business, so it's our turn."])
    request = asked(rng, k, joined=rng.random() < 0.5)
    tw = mw - 80
    tlines = wrap(c, title, 20, tw)[:2]
    clines = wrap(c, context, 14, tw)
    rlines = wrap(c, request, 14, tw)
    h = 48 + 30 * len(tlines) + 34 + 23 * (len(clines) + len(rlines)) + 170 + 44
    y = 76
    c.rect(mx, y, mw, h, white, radius=8, outline=rule)
    c.rect(mx, y, 52, h, (247, 248, 250), radius=8)
    votes = rng.randrange(12, 180)
    poly(c, [(mx + 26, y + 16), (mx + 16, y + 30), (mx + 36, y + 30)], grey)
    c.text(mx + 26 - c.width(str(votes), 12, True) / 2, y + 36, str(votes), 12, fg, "meta", bold=True)
    poly(c, [(mx + 16, y + 58), (mx + 36, y + 58), (mx + 26, y + 72)], grey)
    x = mx + 68
    c.circle(x, y + 14, 22, sett[0])
    byline = ui(rng, k, ["{b} · 由 {n} 发布 · 5小时前"], ["{b} · Posted by {n} · 5 hours ago"]).format(b=board, n=k["asker"])
    named(c, x + 30, y + 16, byline, k["asker"], 12, grey, "time")
    yy = y + 48
    for ln in tlines:
        c.text(x, yy, ln, 20, fg, "meta", bold=True)
        yy += 30
    chip(c, x, yy + 2, ui(rng, k, ["求助"], ["Help wanted"]), 11, white, accent, "chrome")
    yy += 34
    for ln in clines:
        c.text(x, yy, ln, 14, fg, "meta")
        yy += 23
    for ln in rlines:
        c.text(x, yy, ln, 14, fg, "body")
        yy += 23
    tartan(c, x, yy + 10, 300, 150, sett, 20)
    drum(c, x + 60, yy + 50, 120, 90, mix(sett[0], (0, 0, 0), 0.2), (240, 238, 232))
    yy += 170
    c.text(x, yy + 12, ui(rng, k, ["{n} 条评论   分享   收藏   举报"], ["{n} comments   Share   Save   Report"]).format(n=3), 12, grey, "chrome")
    y += h + 14
    # the comment box and the comments
    c.rect(mx, y, mw, 46, white, radius=8, outline=rule)
    c.text(mx + 16, y + 14, fit(c, ui(rng, k, ["以 {n} 的身份评论…"], ["Comment as {n}…"]).format(n=d[5]), 13, mw - 32), 13, grey, "meta")
    y += 62
    c.text(mx, y, ui(rng, k, ["排序：最佳"], ["Sort by: Best"]), 12, grey, "chrome", bold=True)
    y += 28
    comments = [(0, d[0], ui(rng, k, ["4小时前"], ["4h ago"]), pick(rng, k, ACKS210, EN_ACKS210)),
                (1, d[1], ui(rng, k, ["3小时前"], ["3h ago"]), "@%s %s" % (d[2], pick(rng, k, PIPE_CHATTER210, EN_PIPE_CHATTER210))),
                (0, d[3], ui(rng, k, ["1小时前"], ["1h ago"]), pick(rng, k, ["我们乐队去年也做过一套，效果不错，可以参考。", "+1，我们也想要一份"],
                                                                      ["Our band had one done last year and it came out well.",
                                                                       "+1, we'd have one too"]))]
    for depth, who, when, text in comments:
        cx = mx + 8 + depth * 34
        lines = wrap(c, text, 14, mw - 60 - depth * 34)
        ch = 28 + 21 * len(lines) + 30
        if y + ch > c.h - 10:
            break
        if depth:
            c.rect(cx - 20, y - 16, 2, 30, rule)
        face(c, cx, y, 26, who)
        c.text(cx + 36, y + 3, fit(c, who, 13, 300), 13, fg, "meta", bold=True)
        c.text(cx + 44 + c.width(fit(c, who, 13, 300), 13, True), y + 4, "· " + when, 12, grey, "time")
        yy = y + 28
        for ln in lines:
            c.text(cx + 36, yy, ln, 14, fg, "meta")
            yy += 21
        c.text(cx + 36, yy + 4, ui(rng, k, ["▲ {v}   回复   分享"], ["▲ {v}   Reply   Share"]).format(v=rng.randrange(1, 40)), 12, grey,
               "chrome")
        y += ch + 12
    # the side column
    sx = mx + mw + 24
    sw = c.w - sx - 30
    c.rect(sx, 76, sw, 250, white, radius=8, outline=rule)
    c.rect(sx, 76, sw, 40, accent, radius=8)
    c.text(sx + 16, 86, fit(c, board, 14, sw - 32), 14, white, "chrome", bold=True)
    yy = lines_at(c, sx + 16, 130, ui(rng, k, ["风笛、鼓乐与乐队事务的交流。比赛成绩、曲谱和招新都可以发。"],
                                         ["Piping, drumming and band business: results, tunes and recruiting all welcome."]), 13, fg,
                  "chrome", sw - 32)
    members = ui(rng, k, ["成员 {n}"], ["{n} members"]).format(n="{:,}".format(rng.randrange(2000, 19000)))
    c.text(sx + 16, yy + 8, members, 13, fg, "chrome", bold=True)
    c.rect(sx + 16, yy + 40, sw - 32, 1, rule)
    c.text(sx + 16, yy + 52, ui(rng, k, ["版主"], ["Moderators"]), 13, grey, "chrome", bold=True)
    for i, m in enumerate([d[4]] + others210(rng, k, 1)):
        c.text(sx + 16, yy + 78 + i * 22, fit(c, m, 13, sw - 32), 13, accent, "meta")
    c.rect(sx, 342, sw, 130, white, radius=8, outline=rule)
    c.text(sx + 16, 358, ui(rng, k, ["近期比赛"], ["Coming up"]), 14, fg, "chrome", bold=True)
    lines_at(c, sx + 16, 390, pick(rng, k, ["6月14日 周六\n岚岬独奏与乐队比赛\n报名截止：6月1日"],
                                  ["Sat 14 June\nCraigmorven solo and band contest\nEntries close 1 June"]), 13, fg, "meta", sw - 32)
    return c, k["truth"]


def cx_library_share(rng, scale, fonts):
    """A sheet-music library app on a tablet on its "shared with me" page: the banner of the asker's "shared a set list
    with you" with her message holding the request and who has access to the list, the scores under it as pages each
    with its tune, its arranger and who shared it; the band's folders and the signed-in designer down the side."""
    k = content210(rng, *novel.item(rng, LIBRARY210))
    th = gen.THEMES[rng.choice(["white", "blue", "dark"])]
    c = Canvas(1180, 820, scale, th["bg"], fonts)
    fg, grey, rule = th["text"], th["grey"], th["rule"]
    accent = rng.choice([(200, 90, 30), (40, 110, 190), (140, 60, 150)])
    paper = mix(th["bg"], fg, 0.05)
    d = k["decoys"]
    band = pick(rng, k, *rng.choice([PIPES210, BRASS210]))
    c.text(20, 6, rng.choice(["09:41", "19:26", "21:03"]), 12, fg, "chrome", bold=True)
    c.text_right(c.w - 20, 6, "%d%%" % rng.randrange(20, 100), 12, fg, "chrome")
    # the side
    sw = 240
    c.rect(0, 26, sw, c.h - 26, th["panel"])
    c.rect(sw, 26, 1, c.h - 26, rule)
    c.rect(20, 44, 30, 30, accent, radius=7)
    c.text(62, 48, ui(rng, k, ["谱夹"], ["Stavebook"]), 18, fg, "chrome", bold=True)
    menu = ui(rng, k, [["曲库", "曲目单", "与我共享", "最近演奏", "回收站"]], [["Library", "Set lists", "Shared with me", "Recently played", "Bin"]])
    for i, m in enumerate(menu):
        if i == 2:
            c.rect(10, 94 + i * 40, sw - 20, 34, mix(th["panel"], accent, 0.18), radius=8)
        c.text(30, 100 + i * 40, m, 14, fg, "chrome", bold=i == 2)
    c.text(20, 316, ui(rng, k, ["乐队"], ["Bands"]), 12, grey, "chrome", bold=True)
    for i, b in enumerate([band] + [pick(rng, k, ["周末合奏团"], ["Sunday ensemble"])]):
        c.rect(30, 346 + i * 34, 16, 14, accent if i == 0 else grey, radius=3)
        c.text(56, 343 + i * 34, fit(c, b, 13, sw - 70), 13, fg, "meta")
    face(c, 20, c.h - 54, 34, d[0])
    c.text(64, c.h - 46, fit(c, d[0], 13, sw - 80), 13, fg, "meta")
    # the page
    x = sw + 30
    w = c.w - x - 30
    c.text(x, 44, menu[2], 22, fg, "chrome", bold=True)
    c.rect(c.w - 330, 44, 300, 32, mix(th["bg"], fg, 0.06), radius=16)
    c.text(c.w - 310, 51, ui(rng, k, ["搜索乐谱"], ["Search scores"]), 13, grey, "chrome")
    setlist = pick(rng, k, ["{b} 夏季演出曲目", "{b} 比赛曲目"], ["{b} summer set", "{b} contest set"]).format(b=band)
    verb = ui(rng, k, ["{n} 共享给你一个曲目单"], ["{n} shared a set list with you"]).format(n=k["asker"])
    note = asked(rng, k, joined=rng.random() < 0.6)
    nlines = wrap(c, note, 14, w - 110)
    bh = 128 + 22 * len(nlines) + 46
    y = 96
    c.rect(x, y, w, bh, mix(th["bg"], accent, 0.07), radius=12, outline=mix(rule, accent, 0.3))
    face(c, x + 20, y + 20, 40, k["asker"])
    named(c, x + 74, y + 20, fit(c, verb, 15, w - 200), k["asker"], 15, fg, "meta", bold=True)
    c.text_right(x + w - 20, y + 22, ui(rng, k, ["今天 08:12"], ["Today 8:12 AM"]), 12, grey, "time")
    c.rect(x + 74, y + 50, 16, 20, accent, radius=3)
    c.text(x + 98, y + 50, fit(c, setlist, 13, w - 140), 13, grey, "meta")
    yy = y + 84
    c.rect(x + 74, yy - 4, 3, 22 * len(nlines) + 6, mix(rule, accent, 0.5))
    for ln in nlines:
        c.text(x + 88, yy, ln, 14, fg, "body")
        yy += 22
    access = ui(rng, k, ["所有者 {a} · {b} 可编辑 · {c} 可查看"], ["Owner {a} · {b} can edit · {c} can view"]).format(a=k["asker"], b=d[1],
                                                                                                       c=d[5])
    c.text(x + 74, yy + 10, fit(c, access, 12, w - 100), 12, grey, "meta")
    bx = x + 74
    for i, b in enumerate(ui(rng, k, [["打开", "稍后"]], [["Open", "Later"]])):
        bw = c.width(b, 13) + 36
        c.rect(bx, y + bh - 46, bw, 32, accent if i == 0 else th["bg"], radius=16, outline=None if i == 0 else rule)
        c.text(bx + 18, y + bh - 39, b, 13, (255, 255, 255) if i == 0 else accent, "chrome")
        bx += bw + 12
    # the scores
    y += bh + 26
    c.text(x, y, ui(rng, k, ["更早共享的乐谱"], ["Shared earlier"]), 14, fg, "chrome", bold=True)
    y += 30
    tunes = pick(rng, k, [["进行曲《矿灯》", "赞美诗《晚钟》", "《钟楼的风》", "斯特拉斯佩舞曲《织工的烟囱》", "里尔舞曲《石滩》", "慢板《归帆》"]],
                 [["The Lamp Room", "Evening Bell (hymn)", "Over Thrushcross Moor", "The Weaver's Lum", "The Shingle Strand",
                   "Slow air: Homeward Sail"]])
    sharers = [d[2], d[3], d[4]] + others210(rng, k, 3)
    arrangers = others210(rng, k, 3)
    cw, gap = (w - 40) / 3, 20
    ink = mix(fg, th["bg"], 0.2)
    for i in range(6):
        cx = x + (i % 3) * (cw + gap)
        cy = y + (i // 3) * 190
        if cy + 176 > c.h - 10:
            break
        c.rect(cx, cy, cw, 176, paper, radius=8, outline=rule)
        c.rect(cx + 14, cy + 12, 90, 120, (252, 252, 248), outline=rule)
        for j in range(4):
            staff(c, cx + 20, cy + 34 + j * 24, 78, (60, 60, 66), rng, 2, 2.4)
        c.text(cx + 118, cy + 14, fit(c, tunes[i], 13, cw - 130), 13, fg, "meta", bold=True)
        c.text(cx + 118, cy + 38, fit(c, ui(rng, k, ["编曲：{n}"], ["arr. {n}"]).format(n=arrangers[i % 3]), 12, cw - 130), 12, grey,
               "meta")
        pages = rng.randrange(1, 5)
        c.text(cx + 118, cy + 60, ui(rng, k, ["{p} 页"], ["{p} pages" if pages > 1 else "{p} page"]).format(p=pages), 12, grey, "chrome")
        face(c, cx + 14, cy + 142, 22, sharers[i])
        c.text(cx + 44, cy + 144, fit(c, sharers[i], 12, cw - 60), 12, ink, "meta")
    return c, k["truth"]


LOOKS210 = {name[3:]: f for name, f in globals().items() if name.startswith("cx_")}


if __name__ == "__main__":
    novel.main_of(LOOKS210, "novel210.")
