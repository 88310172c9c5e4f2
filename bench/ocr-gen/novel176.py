#!/usr/bin/python3 -B
"""A hundred-and-seventy-sixth group of screens, all from kite makers and model-aircraft clubs (a model flying
club's group chat on a phone with the runway's wind forecast and a photo of a model in it, a direct chat on the
designer's phone with the asker's name as its title and her voice messages transcribed under them, a festival form
service's mail of a new response read in a webmail with the answers in rows, the kite workshop's task board with
one card opened over it, the flying field's clipboard photographed with the flight line log and a handwritten
note beside it, the kite workshop's desktop team channel in its compact view with a thread open beside it, the
club newsletter's draft in an online document with its comment column, a kite shop's seller app open on a custom
order with the buyer's note), with names, deliverables, asks, sizes, deadlines, labels and chatter of their own.

For evaluation only: these looks and this vocabulary are never trained or
tuned on, so the score on them is a check of how far the engine reads screens
it was not fitted to. Keep this file out of every training command; score
the set once.

  /usr/bin/python3 -B novel176.py --out DIR [--seed novel176] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel176.<look>", held out), so score.py reads the set
unchanged.
"""

import math

from PIL import Image, ImageDraw

import gen
import novel
from draw import Canvas
from novel import asked, bubble, capital, chip, dash, due, face, lines_at, mix, pick, wrap
from novel5 import comment_cards, fit, share_bar, ui
from novel16 import chat_end, chat_feed, in_pen, named, pen_text, photographed
from novel130 import hide_under
from novel157 import said_line
from novel160 import line, poly

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

COMMON176 = "鲍詹洪葛翁柳庄傅"
RARE176 = "终籍"
GIVEN176 = ["鸢宁", "筝远", "翼然", "舵安", "风禾", "云翊", "鹞川", "翱晴", "翊舟", "鸢屿", "桨声", "穹禾"]
EN_FIRST176 = ["Aivars", "Ilze", "Kristaps", "Baiba", "Imants", "Maruta", "Eneko", "Maite"]
EN_LAST176 = ["Draycott", "Skyrme", "Windass", "Lovelady", "Tetherington", "Balderstone", "Cottam", "Heskeith", "Gusterson"]
PINYIN176 = ["Ge Yuanning", "Weng Zhengyuan", "Zhuang Yiran", "Zhan Fenghe", "Fu Yunyi", "Bao Aoqing"]

ASKS176 = ["想请设计给我们画个{d}", "{d}拜托设计帮忙出一下", "会里想做个{d}，设计能接吗", "辛苦设计帮着弄一个{d}"]
EN_ASKS176 = ["Could design rustle up a {d} for us?", "Would design fancy doing a {d}?", "We'd welcome a {d}, if design can help",
              "Any chance design could draft a {d}?"]
# a buyer writes to the shop about her own kite
ORDER_ASKS176 = ["想请店里设计师帮我画{d}", "{d}能请你们设计一下吗", "麻烦先帮我出一版{d}"]
EN_ORDER_ASKS176 = ["Could your artist draw up the {d}?", "I'd like your team to design the {d}", "Please could you design our {d} first"]
# banners and boards at the field are measured large, kite sails by span, decals and passes small, leaflets as
# pages, posts in pixels
LARGE176 = ([("宽5.6米 高0.85米", "5.6m×0.85m"), ("370×115厘米", "370cm×115cm"), ("2650×620mm", "2650mm×620mm"), ("B1 竖挂", "B1")],
            [("5.6 m wide, 0.85 m tall", "5.6m×0.85m"), ("370 x 115 cm", "370cm×115cm"), ("2650 x 620 mm", "2650mm×620mm"),
             ("B1, hung upright", "B1")])
SAIL176 = ([("翼展1.7米 高0.72米", "1.7m×0.72m"), ("1380×690毫米", "1380mm×690mm"), ("宽94厘米 高118厘米", "94cm×118cm")],
           [("1.7 m span by 0.72 m", "1.7m×0.72m"), ("1380 x 690 mm", "1380mm×690mm"), ("94 cm wide by 118 cm tall", "94cm×118cm")])
DECAL176 = ([("415×88毫米", "415mm×88mm"), ("A5 水贴纸", "A5"), ("29×11cm", "29cm×11cm")],
            [("415 x 88 mm", "415mm×88mm"), ("A5 waterslide sheet", "A5"), ("29 by 11 cm", "29cm×11cm")])
SMALL176 = ([("66×41毫米", "66mm×41mm"), ("A7 厚卡纸", "A7"), ("6.5×10.5cm", "6.5cm×10.5cm"), ("61×61毫米", "61mm×61mm")],
            [("66 x 41 mm", "66mm×41mm"), ("A7, heavy card", "A7"), ("6.5 by 10.5 cm", "6.5cm×10.5cm")])
PAGE176 = ([("B6 胶装 28页", "B6"), ("218×218毫米 方册", "218mm×218mm"), ("A4 打孔活页", "A4")],
           [("B6, perfect-bound, 28pp", "B6"), ("218 x 218 mm, square, stapled", "218mm×218mm"), ("A4, punched for a ring binder", "A4")])
SCREEN176 = ([("1170*1530 竖图", "1170×1530"), ("1600*530 头图", "1600×530"), ("1248*1664", "1248×1664")],
             [("1170 x 1530 px", "1170×1530"), ("1600 by 530, for the header", "1600×530"), ("1248 by 1664", "1248×1664")])
# what each look's asker is most likely to want, each with the sizes it is measured in
CHAT176 = [(("飞行场安全守则牌", "安全守则牌"), ("field safety code board", "safety code board"), [LARGE176, PAGE176]),
           (("俱乐部飞手证", "飞手证"), ("club pilot's pass", "pilot's pass"), [SMALL176]),
           (("周末飞行日预告图", "飞行日预告"), ("weekend flying day graphic", "flying day graphic"), [SCREEN176])]
VOICE176 = [(("风筝节摊位挂旗", "摊位挂旗"), ("festival stall bunting", "stall bunting"), [LARGE176]),
            (("定制风筝面图案", "风筝面图案"), ("custom kite sail artwork", "sail artwork"), [SAIL176]),
            (("风筝线轮贴标", "线轮贴标"), ("line reel label", "reel label"), [SMALL176])]
FORM176 = [(("放飞区导览图", "放飞区导览"), ("flying area map", "flying area map"), [PAGE176, LARGE176]),
           (("扎风筝课报名海报", "扎风筝课"), ("kite-making class poster", "kite-making class"), [LARGE176, SCREEN176]),
           (("放飞志愿者挂牌", "志愿者挂牌"), ("kite marshal lanyard badge", "kite marshal"), [SMALL176])]
TASK176 = [(("风筝骨架组装说明书", "组装说明"), ("kite frame assembly leaflet", "assembly leaflet"), [PAGE176]),
           (("新款风筝橱窗图", "橱窗图"), ("web shop new-kite tile", "new-kite tile"), [SCREEN176]),
           (("运动风筝产品册", "产品册"), ("sport kite catalogue", "kite catalogue"), [PAGE176])]
CLIP176 = [(("飞行时段牌", "飞行时段牌"), ("runway flying times board", "flying times board"), [LARGE176]),
           (("新手试飞课报名表", "试飞课"), ("beginners' buddy-box session sign-up sheet", "buddy-box session"), [PAGE176]),
           (("飞行日志封面", "飞行日志"), ("flight diary cover", "flight diary"), [PAGE176, SMALL176])]
CHANNEL176 = [(("风筝节展位后墙", "展位后墙"), ("festival stand rear panel", "stand rear panel"), [LARGE176]),
              (("风筝尾饰印花", "尾饰印花"), ("kite tail print", "tail print"), [SAIL176]),
              (("滑翔机套件贴纸", "套件贴纸"), ("glider kit decal sheet", "decal sheet"), [DECAL176])]
DOC176 = [(("俱乐部简讯报头", "简讯报头"), ("newsletter nameplate", "nameplate"), [PAGE176, SCREEN176]),
          (("电动滑翔赛证书", "电动滑翔赛"), ("electric glider contest certificate", "glider contest certificate"), [PAGE176]),
          (("室内飞行夜海报", "室内飞行夜"), ("indoor flying night poster", "indoor flying night"), [LARGE176, SCREEN176])]
ORDER176 = [(("公司标志风筝面", "标志风筝面"), ("company logo kite sail", "logo kite"), [SAIL176]),
            (("婚礼纪念风筝图案", "婚礼纪念风筝"), ("wedding keepsake kite design", "wedding keepsake kite"), [SAIL176]),
            (("班级风筝面画稿", "班级风筝"), ("class kite artwork for a school", "class kite"), [SAIL176])]

SIZE_FORMS176 = ["出图规格{s}", "尺寸以{s}为准", "画面比照{s}"]
EN_SIZE_FORMS176 = ["{s} edge to edge", "{s} across the finished piece", "{s} as it comes off the table"]
DEADLINES176 = [("风筝节开幕前", "风筝节开幕"), ("6月14日中午前", "6月14日中午"), ("飞行场开放日前", "飞行场开放日"), ("周六试飞前", "周六试飞"),
                ("分区赛报名截止前", "分区赛报名截止"), ("夜航表演前", "夜航表演"), ("海边放飞日前", "海边放飞日")]
EN_DEADLINES176 = [("before the kite festival opens", "kite festival opens"), ("by noon on the 14th", "noon on the 14th"),
                   ("ahead of the field's open day", "field's open day"), ("before Saturday's test flights", "Saturday's test flights"),
                   ("by the time area entries close", "area entries close"), ("before the night display", "night display"),
                   ("ahead of the beach fly day", "beach fly day")]
DEADLINE_FORMS176 = ["{t}收到最好", "{t}务必备齐", "{t}发来就好"]
EN_DEADLINE_FORMS176 = ["in the post {t}", "good to fly {t}", "{t} please, if you can"]
CHATTER176 = ["东头那片草又该割了", "谁看见我的备用螺旋桨了", "下午阵风五级，小飞机别带了", "充电桌的插排坏了一个口", "碳杆到货了，放在二号柜"]
EN_CHATTER176 = ["The east strip wants mowing again", "Anyone seen my spare prop?", "Gusting hard this afternoon, leave the small ones home",
                 "One socket on the charging bench is dead", "Carbon spars are in, locker 2"]
# the kite workshop's own
KITE_CHATTER176 = ["缝纫机的梭芯又缠线了", "剪好的尾饰布挂在二号架上", "快递下午四点来收件", "热切刀的刀头该换了"]
EN_KITE_CHATTER176 = ["The bobbin on the sewing machine is tangling again", "Cut tail cloth is hanging on rack 2", "Courier collects at four",
                      "The hot knife needs a new tip"]
ACKS176 = ["好，先把参考照片发我", "收到，周五前先给两稿", "行，我照上回那套配色来", "没问题，谁最后拍板定字？"]
EN_ACKS176 = ["Sure, send me a photo for reference", "Two directions by Thursday", "I'll start from the colours from last time",
              "No trouble, who has the last word on the text?"]


person176 = novel.person_of(EN_FIRST176, EN_LAST176, PINYIN176, ["Ge", "Weng", "Zhuang"], RARE176, COMMON176, GIVEN176,
                            rare_share=0.02)


WORDS176 = dict(person=person176, asks=(ASKS176, EN_ASKS176), deadlines=(DEADLINES176, EN_DEADLINES176),
                size_forms=(SIZE_FORMS176, EN_SIZE_FORMS176), deadline_forms=(DEADLINE_FORMS176, EN_DEADLINE_FORMS176),
                mend=novel.as_written)




def dates176(*keys):
    """The deadlines (Chinese, English) of the given places in the lists: a club's dates are its field's and its
    contests', a kite maker's the festival's and the beach's."""
    return [DEADLINES176[i] for i in keys], [EN_DEADLINES176[i] for i in keys]


club176 = novel.content_of(dict(WORDS176, deadlines=dates176(1, 2, 3, 4, 5)), EN_FIRST176, EN_LAST176)
kite176 = novel.content_of(dict(WORDS176, deadlines=dates176(0, 1, 5, 6)), EN_FIRST176, EN_LAST176)
# a buyer's dates are her own, not the club's contests or its field
order176 = novel.content_of(dict(WORDS176, asks=(ORDER_ASKS176, EN_ORDER_ASKS176), deadlines=dates176(0, 1)), EN_FIRST176,
                            EN_LAST176)


def when176(rng, k):
    return ui(rng, k, ["刚刚", "12分钟前", "18:52", "昨天 21:37"], ["just now", "12 min ago", "6:52 PM", "Yesterday 9:37 PM"])


def others176(rng, k, n):
    """n more people of the screen (pilots, flyers, buyers) who are neither the asker nor a decoy."""
    return novel.others(rng, k, n, person176)


HAND176 = ("/usr/share/fonts/opentype/noto/NotoSerifCJK-Medium.ttc", 2, "/usr/share/fonts/opentype/noto/NotoSerifCJK-Medium.ttc", 2)
CLUB176 = (["鹰背坡航模俱乐部", "芦花荡模型飞行协会"], ["Windmill Hill Aeromodellers", "Brackenfield Model Flying Club"])
MAKER176 = (["青鸢风筝工坊", "鹞子坊"], ["Ridgelift Kiteworks", "Updraft Kite Co."])
FEST176 = (["海堤风筝节", "白沙滩风筝节"], ["Shingle Bank Kite Festival", "Harebell Down Kite Weekend"])
TEAMS176 = (["海堤放飞队", "老城风筝社"], ["Shingle Bank Flyers", "Old Town Kite Circle"])
RIPSTOP176 = [(222, 52, 44), (250, 196, 32), (30, 104, 196), (36, 150, 92), (246, 246, 240), (120, 60, 170), (240, 120, 30)]


# ---------------------------------------------------------------- what the trade's pictures are drawn with

def model_plane(c, x, y, w, paint, trim=(250, 250, 246)):
    """A high-wing trainer seen from above, nose up: the wing and tailplane, the fuselage over them, the canopy,
    the spinner and the propeller."""
    mid, length = x + w / 2, w * 0.85
    wy = y + length * 0.22
    poly(c, [(x, wy), (x + w, wy), (x + w * 0.97, wy + w * 0.16), (x + w * 0.03, wy + w * 0.16)], paint)
    for side in (x + w * 0.05, x + w * 0.87):  # the tips' stripes
        c.rect(side, wy + w * 0.01, w * 0.08, w * 0.14, trim)
    ty = y + length * 0.86
    poly(c, [(mid - w * 0.2, ty), (mid + w * 0.2, ty), (mid + w * 0.17, ty + w * 0.09), (mid - w * 0.17, ty + w * 0.09)], paint)
    poly(c, [(mid - w * 0.045, y + w * 0.03), (mid + w * 0.045, y + w * 0.03), (mid + w * 0.05, y + length * 0.3),
             (mid + w * 0.015, y + length), (mid - w * 0.015, y + length), (mid - w * 0.05, y + length * 0.3)], trim)
    c.rect(mid - w * 0.03, y + length * 0.15, w * 0.06, w * 0.1, (60, 80, 110), radius=w * 0.02)
    c.rect(mid - w * 0.17, y + w * 0.005, w * 0.34, w * 0.025, (40, 40, 44), radius=w * 0.01)
    c.circle(mid - w * 0.03, y - w * 0.01, w * 0.06, (40, 40, 44))


def kite(c, x, y, w, h, colours, spar=(90, 70, 50), tail=0.0):
    """A diamond kite face on: four panels of ripstop, the cross spars, and a tail of bows swinging under it."""
    top, right, bottom, left = (x + w / 2, y), (x + w, y + h * 0.36), (x + w / 2, y + h), (x, y + h * 0.36)
    mid = (x + w / 2, y + h * 0.36)
    for i, pts in enumerate(([top, right, mid], [right, bottom, mid], [bottom, left, mid], [left, top, mid])):
        poly(c, pts, colours[i % len(colours)])
    line(c, [top, bottom], spar, 2)
    line(c, [left, right], spar, 2)
    prev = bottom
    for i in range(1, 7 if tail else 0):
        t = i / 6
        p = (x + w / 2 + math.sin(t * 3.2) * w * 0.3, y + h + t * tail)
        line(c, [prev, p], spar, 1)
        poly(c, [(p[0] - 7, p[1] - 5), (p[0], p[1]), (p[0] - 7, p[1] + 5)], colours[i % len(colours)])
        poly(c, [(p[0] + 7, p[1] - 5), (p[0], p[1]), (p[0] + 7, p[1] + 5)], colours[i % len(colours)])
        prev = p


def transmitter(c, x, y, w, body=(46, 48, 54)):
    """A radio control transmitter lying flat: its case with the handles at the sides, two sticks on their square
    gimbal plates, the switches along the top, the screen and the aerial folded down beside it."""
    line(c, [(x + w * 0.82, y + w * 0.02), (x + w * 1.08, y + w * 0.5)], (30, 30, 32), 5)
    c.rect(x - w * 0.06, y + w * 0.1, w * 1.12, w * 0.4, mix(body, (0, 0, 0), 0.3), radius=w * 0.1)
    c.rect(x, y, w, w * 0.64, body, radius=w * 0.06)
    for gx in (x + w * 0.1, x + w * 0.62):
        c.rect(gx, y + w * 0.2, w * 0.28, w * 0.28, mix(body, (255, 255, 255), 0.12), radius=w * 0.03)
        c.circle(gx + w * 0.09, y + w * 0.29, w * 0.1, (20, 20, 22))
        c.circle(gx + w * 0.115, y + w * 0.315, w * 0.05, (150, 152, 156))
    for i in range(5):
        c.rect(x + w * (0.08 + i * 0.2), y + w * 0.05, w * 0.03, w * 0.09, (190, 192, 196))
    c.rect(x + w * 0.41, y + w * 0.26, w * 0.18, w * 0.12, (120, 200, 160), radius=2)


# ---------------------------------------------------------------- looks

def cx_flyers_chat(rng, scale, fonts):
    """A model flying club's group chat on a phone: the chairman @-mentioning a member about the mowing, the runway's
    wind forecast card another shares in, chatter, then the asker (her name over her bubbles), with a photo of her
    model on the strip now and then, and the request; a member answers quoting her; the phone's owner, the designer,
    writes on the right, unnamed. The oldest messages scroll away when the request would not fit."""
    k = club176(rng, *novel.item(rng, CHAT176))
    _, th = gen.theme(rng)
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey = th["text"], th["grey"]
    d = k["decoys"]
    club = pick(rng, k, *CLUB176)
    gen.status_bar(c, th, rng)
    title = ui(rng, k, ["{c}(%d)"], ["{c} (%d)"]).format(c=club) % rng.randrange(28, 140)
    gen.title_bar(c, th, rng, 28, fit(c, title, 18, 270), "chrome")
    pieces = asked(rng, k, joined=rng.random() < 0.5).split("\n")
    paint = rng.choice(RIPSTOP176[:4])
    ways = ui(rng, k, [["西南风", "西风", "东北风", "南风"]], [["SW", "W", "NE", "S"]])
    wind = [(day, rng.choice(ways), rng.randrange(6, 16)) for day in ui(rng, k, [["周六", "周日"]], [["Sat", "Sun"]])]
    wind_head = ui(rng, k, ["跑道风况预报"], ["Runway wind forecast"])
    wind_foot = ui(rng, k, ["风况助手"], ["Windcheck"])
    gusts = ui(rng, k, ["阵风"], ["gusts"])
    items = [("time", ui(rng, k, ["周四 21:06"], ["Thu 9:06 PM"]), "time"),
             (d[1], "@%s %s" % (d[2], pick(rng, k, ["周六早上割草机归你开", "充电桌的钥匙在你那吗"],
                                            ["you're on the mower Saturday morning", "have you got the key to the charging bench?"])), "meta"),
             (d[4], "wind", "meta"),
             (d[2], pick(rng, k, CHATTER176, EN_CHATTER176), "meta"),
             ("time", when176(rng, k), "time")]
    if rng.random() < 0.6:
        items.append((k["asker"], "plane", "meta"))
    items.append((k["asker"], pick(rng, k, ["俱乐部人越来越多，这些东西早该弄了", "这事我跟委员会商量过了"],
                                   ["The club's grown, we should have had this ages ago", "I've run it past the committee"]), "meta"))
    items += [(k["asker"], p, "body") for p in pieces]
    items.append((d[3], ui(rng, k, ["「{n}：{q}」\n"], ["\"{n}: {q}\"\n"]).format(n=k["asker"], q=fit(c, pieces[0], 11, 150))
                  + pick(rng, k, ["+1，顺便把禁飞区也标上", "赞成，去年就该做了"], ["+1, and mark the no-fly side on it",
                                                                   "Seconded, long overdue"]), "quote"))
    items.append(("me", pick(rng, k, ACKS176, EN_ACKS176), "meta"))

    def photo(c, name, text, role, y):
        grass = (92, 148, 70)
        c.rect(56, y, 210, 140, grass, radius=6)
        for j in range(6):  # the strip's mowing stripes
            c.rect(62 + j * 34, y + 4, 17, 132, mix(grass, (255, 255, 255), 0.1))
        model_plane(c, 96, y + 22, 130, paint)
        return y + 152

    def wind_card(c, name, text, role, y):
        w = 250
        c.rect(56, y, w, 130, th["other"], radius=8)
        c.rect(56, y, w, 34, mix(th["other"], (70, 150, 230), 0.25), radius=8)
        c.text(68, y + 9, wind_head, 13, fg, "meta", bold=True)
        for j, (day, way, speed) in enumerate(wind):
            yy = y + 46 + j * 26
            c.text(68, yy, day, 12, grey, "meta")
            c.text(108, yy, way, 12, fg, "meta")
            c.text_right(56 + w - 12, yy, "%d km/h · %s %d" % (speed, gusts, speed + 9), 12, fg, "meta")
        c.rect(56, y + 102, w, 1, mix(th["other"], fg, 0.1))
        c.text(68, y + 109, wind_foot, 11, grey, "chrome")
        return y + 142

    def feed(c, items, y):
        return chat_feed(c, items, y, th, d[0], k["asker"], special={"plane": photo, "wind": wind_card})

    chat_end(c, rng, k, th, feed, items)
    return c, k["truth"]


def cx_voice_notes(rng, scale, fonts):
    """A direct chat on the designer's phone, the asker's name as its title: she sends voice messages, each with its
    words transcribed under it (a club-mate's name in the first, the request in the next), a contact card of the
    printer she recommends and now and then a photo of a kite; the phone's owner answers on the right, unnamed.
    The oldest messages scroll away when the request would not fit."""
    k = kite176(rng, *novel.item(rng, VOICE176))
    _, th = gen.theme(rng)
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey = th["text"], th["grey"]
    d = k["decoys"]
    me = d[0]
    colours = rng.sample(RIPSTOP176, 3)
    context = pick(rng, k, ["上次{n}在外头找人做的那版颜色发闷，这回想请你来", "{n}说你画这种东西最拿手，所以直接来找你了"],
                   ["{n} had the last one done outside and the colours came out flat, so this time I'd like you to do it",
                    "{n} says you're the one for this sort of thing, so I came straight to you"]).format(n=d[1])
    items = [("time", "text", ui(rng, k, ["周二 20:14"], ["Tue 8:14 PM"]), "time"),
             ("her", "text", pick(rng, k, ["在吗？有个事想麻烦你", "忙不忙？问你个事"], ["Got a minute?", "Are you about? Quick favour"]), "meta"),
             ("me", "text", pick(rng, k, ["在的，你说", "在，怎么了"], ["Yep, go ahead", "Sure, what's up?"]), "meta"),
             ("her", "voice", (rng.randrange(6, 14), context), "meta"),
             ("her", "voice", (rng.randrange(16, 42), asked(rng, k, joined=True)), "body")]
    if rng.random() < 0.5:
        items.append(("her", "photo", None, "meta"))
    items += [("her", "text", pick(rng, k, ["印的话找这位师傅，我们的旗子都是他做的"], ["For the printing, try him, he does all our flags"]), "meta"),
              ("her", "card", d[2], "meta"),
              ("me", "text", pick(rng, k, ACKS176, EN_ACKS176), "meta")]
    card_word = ui(rng, k, ["个人名片"], ["Contact"])
    sky = mix(th["other"], (120, 180, 235), 0.6)

    def feed(c, items, y):
        for who, kind, payload, role in items:
            if who == "time":
                c.text((c.w - c.width(payload, 11)) / 2, y, payload, 11, grey, role)
                y += 26
                continue
            if who == "me":
                face(c, c.w - 48, y, 36, me)
                y = bubble(c, 0, y, payload, 14, 230, fg, th["own"], role, right=c.w - 56) + 14
                continue
            face(c, 12, y, 36, k["asker"])
            if kind == "text":
                y = bubble(c, 56, y, payload, 14, 250, fg, th["other"], role) + 14
            elif kind == "voice":
                secs, words = payload
                w = min(236, 120 + secs * 3)
                c.rect(56, y, w, 40, th["other"], radius=8)
                poly(c, [(70, y + 12), (70, y + 28), (82, y + 20)], fg)
                for i in range(int((w - 84) / 6)):  # the waveform
                    h = 6 + (i * 7 % 5) * 3
                    c.rect(92 + i * 6, y + 20 - h / 2, 3, h, grey)
                c.text_right(56 + w - 10, y + 11, "%d\"" % secs, 12, grey, "meta")
                y += 46
                lines = wrap(c, words, 13, 236)
                c.rect(56, y, 260, 16 + 20 * len(lines), mix(th["other"], fg, 0.05), radius=6)
                for j, ln in enumerate(lines):
                    c.text(68, y + 8 + 20 * j, ln, 13, fg, role)
                y += 16 + 20 * len(lines) + 14
            elif kind == "card":
                c.rect(56, y, 240, 98, th["other"], radius=8)
                face(c, 68, y + 12, 42, payload)
                c.text(120, y + 22, fit(c, payload, 15, 166), 15, fg, "meta")
                c.rect(56, y + 68, 240, 1, mix(th["other"], fg, 0.1))
                c.text(68, y + 75, card_word, 11, grey, "chrome")
                y += 110
            else:
                c.rect(56, y, 180, 170, sky, radius=6)
                kite(c, 106, y + 14, 80, 96, colours, tail=50)
                y += 182
        return y

    # scrolled to the newest: what went up runs under the bars (what follows the request is short enough to keep it
    # in view)
    fill = feed(Canvas(c.w, 3000, 1, th["bg"], fonts), items, 0)
    feed(c, items, min(86, c.h - 64 - fill))
    hide_under(c, 0, 0, c.w, 74)
    c.rect(0, 0, c.w, 74, th["bg"])
    gen.status_bar(c, th, rng)
    gen.title_bar(c, th, rng, 28, k["asker"], "sender")
    c.rect(0, c.h - 52, c.w, 52, th["bar"])
    c.circle(10, c.h - 43, 32, mix(th["bar"], fg, 0.12))
    c.rect(52, c.h - 44, c.w - 104, 36, th["panel"], radius=6)
    talk = ui(rng, k, ["按住 说话"], ["Hold to talk"])
    c.text(52 + (c.w - 104 - c.width(talk, 14)) / 2, c.h - 36, talk, 14, fg, "chrome")
    c.text_right(c.w - 16, c.h - 38, "+", 18, grey, "chrome")
    return c, k["truth"]


def cx_form_mail(rng, scale, fonts):
    """A festival's form service mails a new response to the designer, read in a webmail's reading pane: From the
    service's no-reply address, To the designer (signed in); the answers in label and value rows, the asker in the
    name row, her team, what to design, the size, when it is needed and who sent her; the message list beside it
    with another response's preview naming someone else, and a collaborator in the mail's foot."""
    k = kite176(rng, *novel.item(rng, FORM176), no_size=0.1, no_deadline=0.1)
    c = Canvas(1300, 820, scale, (255, 255, 255), fonts)
    fg, grey, rule = (32, 34, 40), (108, 112, 120), (226, 228, 232)
    accent = rng.choice([(11, 87, 208), (200, 60, 50), (24, 128, 90)])
    d = k["decoys"]
    me = d[0]
    fest = pick(rng, k, *FEST176)
    service = ui(rng, k, ["填表通"], ["Formbird"])
    noreply = ui(rng, k, ["noreply@tianbiaotong.cn"], ["no-reply@formbird.io"])
    form = ui(rng, k, ["{f} · 设计需求登记"], ["{f} design requests"]).format(f=fest)
    c.rect(0, 0, c.w, 56, (246, 248, 252))
    c.rect(0, 56, c.w, 1, rule)
    c.text(22, 16, ui(rng, k, ["邮箱"], ["Mail"]), 18, accent, "chrome", bold=True)
    c.rect(200, 10, 520, 36, (234, 239, 246), radius=18)
    c.text(226, 19, ui(rng, k, ["搜索邮件"], ["Search mail"]), 13, grey, "chrome")
    face(c, c.w - 48, 12, 32, me)
    c.text_right(c.w - 58, 19, me, 13, fg, "meta")
    # folders
    c.rect(0, 57, 180, c.h - 57, (246, 248, 252))
    c.rect(14, 72, 120, 44, mix(accent, (255, 255, 255), 0.8), radius=14)
    c.text(36, 84, ui(rng, k, ["写信"], ["Compose"]), 14, fg, "chrome")
    folders = ui(rng, k, [["收件箱", "星标邮件", "已发送", "草稿", "表单通知", "风筝节"]],
                 [["Inbox", "Starred", "Sent", "Drafts", "Form alerts", "Festival"]])
    for i, f in enumerate(folders):
        if i == 0:
            c.rect(0, 124, 176, 32, mix(accent, (255, 255, 255), 0.85), radius=16)
        c.text(30, 130 + i * 36, f, 13, fg, "chrome", bold=i == 0)
    c.text_right(164, 130, str(rng.randrange(3, 40)), 12, grey, "chrome")
    # the message list
    lx, lw = 180, 360
    c.rect(lx, 57, 1, c.h - 57, rule)
    c.rect(lx + lw, 57, 1, c.h - 57, rule)
    subject = ui(rng, k, ["新回复：{f}"], ["New response: {f}"]).format(f=form)
    name_label = ui(rng, k, ["姓名"], ["Your name"])
    colon = "：" if not k["ui_en"] else ": "
    stamps = ui(rng, k, [["22:41", "20:05", "昨天", "周日", "6月1日", "5月30日", "5月28日"]],
                [["22:41", "20:05", "Yesterday", "Sun", "1 Jun", "30 May", "28 May"]])
    rows = [(service, subject, name_label + colon + k["asker"], True),
            (d[2], pick(rng, k, ["碳杆和尾饰布的发票", "风筝节的停车证"], ["Invoice: spars and tail cloth", "Festival parking passes"]),
             pick(rng, k, ["附件是这个月的……", "你好，停车证已寄出……"], ["Attached is this month's…", "Hi, the passes are in the post…"]), False),
            (service, subject, name_label + colon + d[3], False),
            (d[4], pick(rng, k, ["下周六海滩那块场地还空着吗", "放飞区的围栏谁去借"], ["Is the beach field free next Saturday?",
                                                                  "Who's borrowing the fencing?"]),
             pick(rng, k, ["我想先订下来……", "上次是找镇上……"], ["I'd like to pencil it in…", "Last time we asked the town…"]), False),
            (d[5], pick(rng, k, ["去年风筝节的照片整理好了"], ["Last year's festival photos, sorted"]),
             pick(rng, k, ["一共四百多张……"], ["Four hundred and odd…"]), False),
            (service, ui(rng, k, ["你的表单本周收到 {n} 条回复"], ["Your form had {n} responses this week"]).format(n=rng.randrange(9, 30)),
             form, False),
            (others176(rng, k, 1)[0], pick(rng, k, ["沙滩摊位的电源问题", "能借两根地桩吗"], ["Power at the beach stalls", "Could we borrow two ground stakes?"]),
             pick(rng, k, ["我问过主办方了……", "周五前还你……"], ["I asked the organisers…", "Back by Friday…"]), False)]
    first = rows.pop(0)
    at = rng.randrange(2)
    rows.insert(at, first)
    y = 70
    for i, (who, subj, preview, sel) in enumerate(rows):
        if sel:
            c.rect(lx + 1, y - 8, lw - 1, 82, mix((255, 255, 255), accent, 0.1))
            c.rect(lx + 1, y - 8, 4, 82, accent)
        c.text(lx + 20, y, fit(c, who, 13, lw - 110), 13, fg, "meta", bold=sel)
        c.text_right(lx + lw - 14, y + 1, stamps[i], 11, grey, "time")
        c.text(lx + 20, y + 22, fit(c, subj, 12, lw - 36), 12, fg, "meta")
        c.text(lx + 20, y + 42, fit(c, preview, 12, lw - 36), 12, grey, "meta")
        c.rect(lx + 1, y + 74, lw - 1, 1, rule)
        y += 82
    # the reading pane
    x = lx + lw + 30
    w = c.w - x - 30
    c.text(x, 76, fit(c, subject, 19, w - 100), 19, fg, "meta", bold=True)
    chip(c, x + min(w - 90, c.width(subject, 19, True) + 12), 78, folders[4], 11, grey, (236, 238, 242), "chrome")
    face(c, x, 120, 40, service, square=True)
    c.text(x + 52, 118, service, 14, fg, "meta", bold=True)
    c.text(x + 58 + c.width(service, 14, True), 119, "<%s>" % noreply, 12, grey, "meta")
    c.text(x + 52, 140, ui(rng, k, ["发给 {n}"], ["to {n}"]).format(n=me), 12, grey, "meta")
    c.text_right(x + w, 118, ui(rng, k, ["6月3日 周二 {t}"], ["Tue 3 Jun, {t}"]).format(t=stamps[at]), 12, grey, "time")
    c.rect(x, 178, w, 1, rule)
    y = lines_at(c, x, 196, ui(rng, k, ["你的表单「{f}」收到一条新回复："], ["Your form \"{f}\" has a new response:"]).format(f=form),
                 14, fg, "meta", w) + 10
    team = pick(rng, k, *TEAMS176)
    phone = ui(rng, k, ["13%d****%04d"], ["07%d *** %04d"]) % (rng.randrange(10), rng.randrange(10000))
    answers = [(name_label, k["asker"], "sender"),
               (ui(rng, k, ["所属团体"], ["Club or team"]), team, "meta"),
               (ui(rng, k, ["手机"], ["Phone"]), phone, "meta"),
               (ui(rng, k, ["想请我们设计什么"], ["What would you like designed?"]), asked(rng, k, size=False, deadline=False), "body"),
               (ui(rng, k, ["尺寸"], ["Size"]), dash(k["size_text"]), "body"),
               (ui(rng, k, ["什么时候要"], ["Needed by"]), dash(due(k)), "body"),
               (ui(rng, k, ["谁介绍你来的"], ["Who sent you our way?"]), d[1], "meta")]
    lab = 210
    top = y
    y += 8
    for i, (label, value, role) in enumerate(answers):
        llines = wrap(c, label, 13, lab - 30)
        vlines = wrap(c, value, 14, w - lab - 24)
        for j, ln in enumerate(llines):
            c.text(x + 16, y + 12 + j * 20, ln, 13, grey, "chrome")
        for j, ln in enumerate(vlines):
            c.text(x + lab, y + 11 + j * 22, ln, 14, fg, role)
        y += max(20 * len(llines), 22 * len(vlines)) + 22
        if i < len(answers) - 1:
            c.rect(x + 16, y, w - 32, 1, rule)
    c.rect(x, top, w, y - top + 8, None, outline=rule)
    y += 30
    view = ui(rng, k, ["查看全部回复（{n}）"], ["View all responses ({n})"]).format(n=rng.randrange(9, 60))
    c.rect(x, y, c.width(view, 13) + 36, 36, accent, radius=18)
    c.text(x + 18, y + 8, view, 13, (255, 255, 255), "chrome")
    y += 62
    foot = ui(rng, k, ["此邮件由{s}自动发送，请勿直接回复。表单协作者：{n}"],
              ["Sent automatically by {s}, please don't reply. Form collaborators: {n}"]).format(s=service, n=d[4])
    lines_at(c, x, y, foot, 11, grey, "meta", w)
    return c, k["truth"]


def cx_task_card(rng, scale, fonts):
    """The kite workshop's task board dimmed under one card opened over it: the card's title, list and members (the
    designer), its labels, the description with the request, a checklist, and its activity newest first: the
    designer's comment, a colleague's @-mentioning another, someone adding the designer, and the asker's "added
    this card" line at the foot; the board's own cards carry other names."""
    k = kite176(rng, *novel.item(rng, TASK176))
    bg = rng.choice([(0, 110, 180), (126, 86, 150), (70, 140, 60), (176, 80, 50)])
    c = Canvas(1340, 860, scale, bg, fonts)
    white = (255, 255, 255)
    fg, grey, rule = (30, 34, 42), (100, 108, 120), (220, 223, 228)
    d = k["decoys"]
    maker = pick(rng, k, *MAKER176)
    c.rect(0, 0, c.w, 48, mix(bg, (0, 0, 0), 0.3))
    c.text(20, 13, ui(rng, k, ["{m} · 设计排期"], ["{m} · design board"]).format(m=maker), 16, white, "chrome", bold=True)
    for i, who in enumerate((d[0], d[1], d[4])):
        face(c, c.w - 140 + i * 30, 9, 30, who)
    cols = ui(rng, k, [["收件箱", "本周", "设计中", "待审", "已完成"]], [["Inbox", "This week", "Designing", "For review", "Done"]])
    fillers = pick(rng, k, [["风筝节海报二稿", "线轮包装改版", "夏季新品邮件头图", "菱形风筝说明卡", "展会易拉宝", "三角风筝吊牌",
                             "门店营业时间牌", "尾饰配色表"]],
                   [["Festival poster, round two", "Line reel box refresh", "Summer range email header", "Diamond kite care card",
                     "Trade show pull-up", "Delta kite swing tag", "Shop opening hours card", "Tail colour chart"]])
    rng.shuffle(fillers)
    people = [d[1], d[2], d[3], d[4], d[5]]
    used = 0
    for i, col in enumerate(cols):
        x = 16 + i * 266
        c.rect(x, 62, 254, c.h - 80, (240, 241, 244), radius=10)
        c.text(x + 14, 76, col, 13, fg, "chrome", bold=True)
        y = 106
        for j in range(rng.randrange(2, 5)):
            if i == 0 and j == 0:
                title = capital(k["deliverable"])
            else:
                title = fillers[used % len(fillers)]
                used += 1
            c.rect(x + 8, y, 238, 70, white, radius=8)
            c.text(x + 20, y + 12, fit(c, title, 13, 210), 13, fg, "meta")
            face(c, x + 212, y + 38, 24, rng.choice(people))
            y += 80
    # the dimmed board and the card over it
    c.image = Image.blend(c.image, Image.new("RGB", c.image.size, (0, 0, 0)), 0.45)
    c.draw = ImageDraw.Draw(c.image)
    mx, my, mw, mh = 240, 30, 860, c.h - 50
    hide_under(c, mx, my, mw, mh)
    c.rect(mx, my, mw, mh, (244, 245, 247), radius=12)
    c.rect(mx + 22, my + 26, 20, 16, grey, radius=3)
    c.text(mx + 56, my + 20, fit(c, capital(k["deliverable"]), 20, mw - 140), 20, fg, "meta", bold=True)
    c.text(mx + 56, my + 52, ui(rng, k, ["在列表「{l}」中"], ["in list {l}"]).format(l=cols[0]), 12, grey, "chrome")
    c.text_right(mx + mw - 22, my + 18, "×", 22, grey, "chrome")
    x, w = mx + 56, 560
    y = my + 92
    c.text(x, y, ui(rng, k, ["成员"], ["Members"]), 12, grey, "chrome")
    face(c, x, y + 20, 30, d[0])
    c.text(x + 38, y + 26, d[0], 13, fg, "meta")
    c.text(x + 260, y, ui(rng, k, ["标签"], ["Labels"]), 12, grey, "chrome")
    xx = x + 260
    for label, colour in zip(pick(rng, k, [["网店", "印刷"], ["风筝节", "急"]], [["Web shop", "Print"], ["Festival", "Urgent"]]),
                             ((97, 189, 79), (242, 214, 0))):
        xx = chip(c, xx, y + 22, label, 12, fg, colour, "chrome")
    y += 76
    for j in range(3):  # the section's icon
        c.rect(x - 32, y + 4 + j * 5, 16 - j * 4, 2, fg)
    c.text(x, y, ui(rng, k, ["描述"], ["Description"]), 15, fg, "chrome", bold=True)
    y += 32
    text = asked(rng, k, joined=rng.random() < 0.5)
    if rng.random() < 0.5:
        text = pick(rng, k, ["今年的新款卖得快，{n}说老的早跟不上了。\n", "客人问得多，店里得有一份像样的。\n"],
                    ["The new range is selling fast and {n} says the old one can't keep up.\n",
                     "Customers keep asking, the shop needs something proper.\n"]).format(n=d[3]) + text
    y = lines_at(c, x, y, text, 14, fg, "body", w, 1.6) + 14
    c.rect(x - 32, y + 3, 14, 14, None, outline=fg)
    checks = ui(rng, k, [["找参考图", "确认文字", "打样"]], [["Gather references", "Confirm the wording", "Proof"]])
    c.text(x, y, ui(rng, k, ["清单 1/3"], ["Checklist 1/3"]), 15, fg, "chrome", bold=True)
    y += 30
    c.rect(x, y, w, 6, rule, radius=3)
    c.rect(x, y, w / 3, 6, (97, 189, 79), radius=3)
    y += 16
    for i, item in enumerate(checks):
        c.rect(x, y + 3, 14, 14, (97, 189, 79) if i == 0 else white, radius=2, outline=None if i == 0 else grey)
        c.text(x + 24, y, item, 13, grey if i == 0 else fg, "meta")
        y += 26
    y += 14
    for j in range(3):
        c.rect(x - 32, y + 4 + j * 5, 16, 2, fg)
    c.text(x, y, ui(rng, k, ["活动"], ["Activity"]), 15, fg, "chrome", bold=True)
    y += 32
    face(c, x - 38, y, 30, d[0])
    c.rect(x, y, w, 34, white, radius=8, outline=rule)
    c.text(x + 12, y + 8, ui(rng, k, ["写评论…"], ["Write a comment…"]), 13, grey, "chrome")
    y += 50
    entries = [(d[0], pick(rng, k, ACKS176, EN_ACKS176), ui(rng, k, ["10分钟前"], ["10 minutes ago"]), True),
               (d[2], "@%s %s" % (d[3], pick(rng, k, ["上回的照片原图在共享盘里", "样品下周一到"], ["the original photos are on the shared drive",
                                                                        "samples land next Monday"])),
                ui(rng, k, ["1小时前"], ["an hour ago"]), True),
               (d[4], ui(rng, k, ["把 {n} 加入了此卡片"], ["added {n} to this card"]).format(n=d[0]), ui(rng, k, ["今天 09:20"], ["today at 9:20"]),
                False),
               (k["asker"], ui(rng, k, ["将此卡片添加到「{l}」"], ["added this card to {l}"]).format(l=cols[0]),
                ui(rng, k, ["昨天 22:14"], ["yesterday at 22:14"]), False)]
    # the asker's line stays at the foot; a comment goes first where the card runs out of room
    while sum(78 if said else 46 for *_, said in entries) > my + mh - 20 - y:
        entries.pop(0)
    for who, what, when, said in entries:
        face(c, x - 38, y, 30, who)
        if said:
            c.text(x, y, who, 13, fg, "meta", bold=True)
            c.text(x + c.width(who, 13, True) + 10, y + 1, when, 11, grey, "time")
            c.rect(x, y + 22, w, 38, white, radius=8, outline=rule)
            c.text(x + 12, y + 31, fit(c, what, 13, w - 24), 13, fg, "meta")
            y += 78
        else:
            head = "%s %s" % (who, what)
            named(c, x, y + 1, head, k["asker"], 13, fg, "meta", bold=False)
            c.text(x, y + 21, when, 11, grey, "time")
            y += 46
    sx = mx + mw - 210
    c.text(sx, my + 92, ui(rng, k, ["添加到卡片"], ["Add to card"]), 12, grey, "chrome")
    buttons = ui(rng, k, [["成员", "标签", "清单", "日期", "附件", "封面"]], [["Members", "Labels", "Checklist", "Dates", "Attachment", "Cover"]])
    yy = my + 116
    for b in buttons:
        c.rect(sx, yy, 180, 32, (230, 232, 236), radius=4)
        c.text(sx + 14, yy + 7, b, 13, fg, "chrome")
        yy += 40
    c.text(sx, yy + 16, ui(rng, k, ["操作"], ["Actions"]), 12, grey, "chrome")
    yy += 40
    for b in ui(rng, k, [["移动", "复制", "归档"]], [["Move", "Copy", "Archive"]]):
        c.rect(sx, yy, 180, 32, (230, 232, 236), radius=4)
        c.text(sx + 14, yy + 7, b, 13, fg, "chrome")
        yy += 40
    return c, k["truth"]


def cx_field_clipboard(rng, scale, fonts):
    """The flying field's clipboard on the pits table, photographed: the printed flight line log with the duty safety
    officer and each pilot's row written in by hand, a transmitter and a spare propeller beside it, and a sheet off
    a pad handwritten to the designer with the request, signed by the asker under it."""
    k = club176(rng, *novel.item(rng, CLIP176), no_size=0.15)
    table = rng.choice([(214, 216, 212), (196, 200, 204), (222, 214, 196)])
    c = Canvas(1020, 800, scale, table, fonts)
    d = k["decoys"]
    ink = (36, 38, 44)
    pen = rng.choice([(30, 50, 140), (30, 30, 36)])
    club = pick(rng, k, *CLUB176)
    for _ in range(60):  # scuffs on the table top
        c.rect(rng.uniform(0, 1000), rng.uniform(0, 780), rng.uniform(10, 60), 1, mix(table, (0, 0, 0), rng.uniform(0.04, 0.1)))
    # the clipboard and its log
    bx, by, bw, bh = 40, 40, 560, 730
    c.rect(bx + 6, by + 8, bw, bh, mix(table, (0, 0, 0), 0.3), radius=12)
    c.rect(bx, by, bw, bh, (150, 110, 70), radius=12)
    px, py, pw, ph = bx + 22, by + 50, bw - 44, bh - 70
    c.rect(px, py, pw, ph, (252, 252, 250))
    c.rect(bx + bw / 2 - 80, by + 14, 160, 56, (176, 178, 184), radius=8)
    c.circle(bx + bw / 2 - 12, by + 26, 24, (130, 132, 138))
    c.text(px + 20, py + 36, club, 12, ink, "chrome")
    c.text(px + 20, py + 56, ui(rng, k, ["飞行登记表"], ["FLIGHT LINE LOG"]), 19, ink, "chrome", bold=True)
    duty = ui(rng, k, ["当值安全员："], ["Safety officer on duty:"])
    c.text(px + 20, py + 96, duty, 12, ink, "chrome")
    pen_text(c, HAND176, px + 26 + c.width(duty, 12), py + 90, d[4], 17, pen, "meta")
    day = ui(rng, k, ["日期："], ["Date:"])
    c.text(px + pw - 170, py + 96, day, 12, ink, "chrome")
    pen_text(c, HAND176, px + pw - 164 + c.width(day, 12), py + 90, ui(rng, k, ["6/7 周六"], ["Sat 7/6"]), 17, pen, "meta")
    heads = ui(rng, k, [["开始", "飞手", "机型", "结束"]], [["In", "Pilot", "Model", "Out"]])
    xs = [px + 14, px + 86, px + 268, px + pw - 74]
    ty = py + 132
    c.rect(px + 10, ty, pw - 20, 28, (232, 234, 236))
    for hx, head in zip(xs, heads):
        c.text(hx + 6, ty + 6, head, 12, ink, "chrome", bold=True)
    models = ui(rng, k, [["上单翼教练机", "电动滑翔机", "特技机", "三角翼", "涵道机"]],
                [["High-wing trainer", "E-glider", "Aerobatic", "Flying wing", "EDF jet"]])
    pilots = [d[1], d[2], d[3]] + others176(rng, k, 2)
    rng.shuffle(pilots)
    rows = 14
    for r in range(rows + 1):
        c.rect(px + 10, ty + 28 + r * 34, pw - 20, 1, (170, 174, 180))
    for hx in xs[1:]:
        c.rect(hx, ty, 1, 28 + rows * 34, (170, 174, 180))
    start = 9 * 60 + rng.randrange(0, 30)
    for r, who in enumerate(pilots):
        yy = ty + 28 + r * 34 + 4
        start += rng.randrange(8, 25)
        pen_text(c, HAND176, xs[0] + 6, yy, "%d:%02d" % divmod(start, 60), 16, pen, "time")
        pen_text(c, HAND176, xs[1] + 8, yy, who, 16, pen, "meta")
        pen_text(c, HAND176, xs[2] + 8, yy, fit(c, models[r % len(models)], 15, xs[3] - xs[2] - 16), 15, pen, "meta")
        if r < 3:  # the first up have landed
            pen_text(c, HAND176, xs[3] + 8, yy, "%d:%02d" % divmod(start + rng.randrange(12, 22), 60), 16, pen, "time")
    # the transmitter and a spare propeller
    transmitter(c, 650, 590, 220)
    poly(c, [(800, 760), (930, 728), (934, 738), (804, 772)], (30, 30, 34))  # the spare propeller
    c.circle(858, 740, 16, (70, 70, 74))
    # the note off a pad
    nx, ny, nw, nh = 630, 56, 360, 480
    c.rect(nx + 5, ny + 6, nw, nh, mix(table, (0, 0, 0), 0.3))
    c.rect(nx, ny, nw, nh, (255, 248, 196))
    c.rect(nx, ny, nw, 14, (228, 210, 150))
    for j in range(13):
        c.rect(nx + 10, ny + 60 + j * 34, nw - 20, 1, (170, 190, 220))
    # the writing sits on the pad's lines
    pen_text(c, HAND176, nx + 18, ny + 60 - 24, pick(rng, k, ["给 {n}（设计）："], ["For {n} (design):"]).format(n=d[0]), 18, pen, "meta")
    y = ny + 94 - 25
    for ln in in_pen(c, HAND176, wrap, asked(rng, k, joined=True), 19, nw - 40):
        pen_text(c, HAND176, nx + 18, y, ln, 19, pen, "body")
        y += 34
    pen_text(c, HAND176, nx + 18, y, pick(rng, k, ["多谢！"], ["Thanks!"]), 18, pen, "meta")
    sign = pick(rng, k, ["—— "], ["— "]) + k["asker"]
    pen_text(c, HAND176, nx + nw - 24 - in_pen(c, HAND176, lambda c: c.width(sign, 19)), y + 34, sign, 19, pen, "sender")
    photographed(c, rng)
    return c, k["truth"]


def cx_team_channel(rng, scale, fonts):
    """The kite workshop's desktop team channel in its compact view, each line "name: text" after its time: chatter,
    a colleague's @-mention with a thread under it, the asker's context and request, the designer's answer; the
    thread open beside it with other people's replies; the channels and direct messages down the left, the
    signed-in member at its foot, and who set the channel's topic at the top."""
    k = kite176(rng, *novel.item(rng, CHANNEL176))
    c = Canvas(1320, 800, scale, (255, 255, 255), fonts)
    fg, grey, rule = (29, 28, 29), (97, 96, 97), (221, 221, 221)
    side = rng.choice([(63, 14, 64), (26, 29, 33), (20, 70, 90), (50, 60, 110)])
    light = (226, 222, 230)
    d = k["decoys"]
    maker = pick(rng, k, *MAKER176)
    colon = "：" if not k["english"] else ": "
    # the side bar
    sw = 250
    c.rect(0, 0, sw, c.h, side)
    c.text(18, 18, fit(c, maker, 16, sw - 40), 16, (255, 255, 255), "chrome", bold=True)
    c.rect(0, 56, sw, 1, mix(side, (255, 255, 255), 0.15))
    channels = ui(rng, k, [["裁布间", "发货", "风筝节", "设计需求", "闲聊"]], [["cutting-room", "dispatch", "kite-festival", "design-asks", "random"]])
    c.text(18, 72, ui(rng, k, ["频道"], ["Channels"]), 13, light, "chrome")
    for i, ch in enumerate(channels):
        yy = 100 + i * 30
        if i == 2:
            c.rect(8, yy - 5, sw - 16, 28, mix(side, (60, 140, 220), 0.7), radius=6)
        c.text(22, yy, "# " + ch, 14, (255, 255, 255) if i == 2 else light, "chrome", bold=i == 2)
    c.text(18, 268, ui(rng, k, ["私信"], ["Direct messages"]), 13, light, "chrome")
    for i, who in enumerate([d[1], d[3]] + others176(rng, k, 1)):
        face(c, 20, 294 + i * 32, 20, who, square=True)
        c.text(50, 295 + i * 32, fit(c, who, 14, sw - 70), 14, light, "meta")
    you = ui(rng, k, ["{n}（你）"], ["{n} (you)"]).format(n=d[5])
    face(c, 16, c.h - 52, 34, d[5], square=True)
    c.text(60, c.h - 44, fit(c, you, 13, sw - 74), 13, (255, 255, 255), "meta")
    # the channel
    tx, tw = 930, c.w - 930
    x, w = sw + 24, tx - sw - 48
    c.text(x, 16, "# " + channels[2], 17, fg, "chrome", bold=True)
    topic = ui(rng, k, ["主题：八月风筝节谁管什么 · {n} 设置"], ["Topic: who does what for the August festival · set by {n}"]).format(n=d[4])
    c.text(x, 40, fit(c, topic, 12, w), 12, grey, "meta")
    c.rect(sw, 64, tx - sw, 1, rule)

    def divider(label, y):
        c.rect(x, y + 8, w, 1, rule)
        lw = c.width(label, 12, True) + 24
        c.rect(x + (w - lw) / 2, y - 2, lw, 22, (255, 255, 255), radius=11, outline=rule)
        c.text(x + (w - lw) / 2 + 12, y + 1, label, 12, fg, "chrome", bold=True)
        return y + 34

    def say(who, at, text, role, y):
        c.text(x, y + 2, at, 11, grey, "time")
        return said_line(c, x + 56, y, who, text, 14, fg, role, w - 56, colon, k["asker"]) + 8

    parent = "@%s %s" % (d[3], pick(rng, k, ["风筝节的帐篷和桌子你那边能借到几张？", "八月九号早上谁开车去拉货？"],
                                    ["how many tables and gazebos can you borrow for the festival?",
                                     "who's driving the van down on the morning of the 9th?"]))
    context = pick(rng, k, ["主办方刚回邮件，今年给我们的摊位在入口旁边，位置很好。", "今年想把摊位弄得显眼一点，去年太素了。"],
                    ["The organisers wrote back: our pitch is right by the entrance this year.",
                     "I'd like the stand to stand out this year, last year's was plain."])
    extra = others176(rng, k, 1)[0]
    y = divider(ui(rng, k, ["6月2日 周一"], ["Monday, 2 June"]), 84)
    y = say(d[4], "10:12", pick(rng, k, ["风筝节的摊位分布图放在共享盘了", "主办方问我们要不要报夜间放飞"],
                                ["The festival's stall plan is on the shared drive", "The organisers asked if we're in for the night flying"]),
            "meta", y)
    y = say(extra, "10:30", pick(rng, k, ["看了，离入口不远", "报吧，去年人最多的就是晚上"], ["Seen it, not far from the gate",
                                                                           "Yes, the evening was the busiest bit last year"]), "meta", y)
    y = say(d[1], "11:05", pick(rng, k, ["上周那批三角风筝退回来两只，龙骨裂了", "订的尼龙布还差一卷红色"],
                                ["Two deltas came back from last week's batch, cracked spines", "The ripstop order is one red roll short"]),
            "meta", y)
    y = divider(ui(rng, k, ["昨天"], ["Yesterday"]), y + 10)
    y = say(d[1], "16:02", pick(rng, k, KITE_CHATTER176, EN_KITE_CHATTER176), "meta", y)
    y = say(d[2], "16:40", parent, "meta", y)
    face(c, x + 56, y, 18, d[3])
    face(c, x + 70, y, 18, d[1])
    c.text(x + 96, y + 1, ui(rng, k, ["3 条回复"], ["3 replies"]), 12, (18, 100, 163), "chrome", bold=True)
    y += 30
    y = say(d[4], "17:15", pick(rng, k, ["明早八点开门，我来开", "新到的碳杆我清点过了，少两捆"],
                                ["I'll open up at 8 tomorrow", "Counted the new spars, two bundles short"]), "meta", y)
    y = divider(ui(rng, k, ["今天"], ["Today"]), y + 10)
    y = say(k["asker"], "09:31", context, "meta", y)
    y = say(k["asker"], "09:32", asked(rng, k, joined=True), "body", y)
    y = say(d[0], "09:50", pick(rng, k, ACKS176, EN_ACKS176), "meta", y)
    say(d[5], "10:04", pick(rng, k, ["样布已经剪好放在前台了", "十一点有客人来取货"], ["Cloth samples are cut and at the front desk",
                                                                    "Customer collecting at eleven"]), "meta", y)
    c.rect(x, c.h - 76, w, 52, (255, 255, 255), radius=8, outline=(180, 180, 180))
    c.text(x + 14, c.h - 60, ui(rng, k, ["发消息到 #{c}"], ["Message #{c}"]).format(c=channels[2]), 14, grey, "chrome")
    # the thread
    c.rect(tx, 0, 1, c.h, rule)
    c.text(tx + 20, 16, ui(rng, k, ["线程"], ["Thread"]), 17, fg, "chrome", bold=True)
    c.text(tx + 20, 40, "# " + channels[2], 12, grey, "chrome")
    c.text_right(c.w - 18, 16, "×", 18, grey, "chrome")
    c.rect(tx, 64, tw, 1, rule)
    replies = [(d[2], "16:40", parent),
               (d[3], "16:52", pick(rng, k, ["桌子四张，帐篷两顶，周五去搬", "我开车，七点出发"], ["Four tables and two gazebos, collecting Friday",
                                                                         "I'll drive, leaving at 7"])),
               (d[1], "17:03", pick(rng, k, ["我去帮忙装车", "记得带沙袋压帐篷"], ["I'll help load", "Bring sandbags for the gazebos"])),
               (d[5], "17:20", pick(rng, k, ["好，我在排班表上记一下", "收到"], ["Noted on the rota", "Got it"]))]
    y = 84
    for i, (who, at, text) in enumerate(replies):
        c.text(tx + 20, y + 2, at, 11, grey, "time")
        y = said_line(c, tx + 70, y, who, text, 14, fg, "meta", tw - 90, colon, k["asker"]) + 10
        if i == 0:
            c.text(tx + 20, y, ui(rng, k, ["3 条回复"], ["3 replies"]), 12, grey, "chrome")
            c.rect(tx + 20 + c.width(ui(rng, k, ["3 条回复"], ["3 replies"]), 12) + 10, y + 8, tw - 120, 1, rule)
            y += 30
    c.rect(tx + 20, c.h - 76, tw - 40, 52, (255, 255, 255), radius=8, outline=(180, 180, 180))
    c.text(tx + 34, c.h - 60, ui(rng, k, ["回复…"], ["Reply…"]), 14, grey, "chrome")
    return c, k["truth"]


def cx_newsletter_doc(rng, scale, fonts):
    """The model flying club's newsletter draft in an online document, its comment column open: the chairman's
    letter with its byline, the contest calendar with each contest director, the cover and posters section; the
    asker opens a thread on that section's heading asking for the design work and the designer answers in it;
    another's comment @-mentions someone, a third is resolved; the document's owner and a viewer at the top."""
    k = club176(rng, *novel.item(rng, DOC176))
    c = Canvas(1280, 860, scale, (244, 245, 247), fonts)
    fg, grey, rule = (32, 32, 36), (104, 106, 112), (224, 225, 228)
    accent = rng.choice([(26, 115, 232), (20, 120, 140), (150, 70, 30)])
    d = k["decoys"]
    club = pick(rng, k, *CLUB176)
    number = rng.randrange(12, 80)
    c.rect(0, 0, c.w, 56, (255, 255, 255))
    c.rect(18, 12, 28, 32, accent, radius=3)
    title = pick(rng, k, ["{c}会员通讯 第{n}期（草稿）"], ["{c} newsletter No. {n} (draft)"]).format(c=club, n=number)
    c.text(58, 9, fit(c, title, 16, 700), 16, fg, "chrome")
    c.text(58, 33, ui(rng, k, ["所有者：{n} · 今天 22:03 保存"], ["Owner: {n} · saved today 22:03"]).format(n=d[4]), 11, grey, "meta")
    share_bar(c, rng, k, accent, rule, grey, viewer=d[5])
    px, pw = 40, 780
    c.rect(px, 74, pw, 800, (255, 255, 255), outline=rule)
    x, w = px + 60, pw - 120
    c.text(x, 104, fit(c, title, 22, w), 22, fg, "meta", bold=True)
    y = 150
    c.text(x, y, pick(rng, k, ["一、主席的话"], ["1. From the chairman"]), 17, fg, "meta", bold=True)
    h1 = y
    y += 32
    c.text(x, y, ui(rng, k, ["文 / {n}"], ["By {n}"]).format(n=d[1]), 12, grey, "meta")
    y += 24
    y = lines_at(c, x, y, pick(rng, k, ["这个月跑道重新压过一遍，东头的坑也填平了。感谢周末来帮忙割草的各位，新会员的教练课也排满了。"],
                               ["The runway has been rolled again this month and the hole at the east end is filled. Thanks to all "
                                "who came to mow at the weekend; the buddy-box evenings for new members are fully booked."]),
                 14, fg, "meta", w, 1.7) + 14
    c.text(x, y, pick(rng, k, ["二、赛事日历"], ["2. Contest calendar"]), 17, fg, "meta", bold=True)
    y += 36
    ty = y
    heads = pick(rng, k, [["日期", "项目", "裁判长"]], [["Date", "Contest", "Contest director"]])
    events = pick(rng, k, [["6月21日", "7月5日", "7月19日"]], [["21 Jun", "5 Jul", "19 Jul"]])
    kinds = pick(rng, k, [["电动滑翔 留空赛", "上单翼 定点着陆", "室内 小飞机"]], [["E-glider duration", "Trainer spot landing",
                                                                             "Indoor micro models"]])
    directors = [d[2], d[3]] + others176(rng, k, 1)
    cols = [0, 140, 420]
    c.rect(x, y, w, 30, (246, 247, 249))
    for cx, head in zip(cols, heads):
        c.text(x + cx + 10, y + 7, head, 13, grey, "chrome", bold=True)
    for i, row in enumerate(zip(events, kinds, directors)):
        for j, (cx, cell) in enumerate(zip(cols, row)):
            c.text(x + cx + 10, y + 37 + i * 30, fit(c, cell, 13, (cols + [w])[j + 1] - cx - 16), 13, fg, "time" if j == 0 else "meta")
    for i in range(len(events) + 2):
        c.rect(x, y + i * 30, w, 1, rule)
    for cx in cols[1:] + [0, w - 1]:
        c.rect(x + cx, y, 1, 30 * (len(events) + 1), rule)
    y += 30 * (len(events) + 1) + 28
    heading3 = pick(rng, k, ["三、封面与海报"], ["3. Cover and posters"])
    hy = y
    c.rect(x - 3, y - 3, c.width(heading3, 17, True) + 6, 30, mix((255, 255, 255), (250, 200, 40), 0.45))
    c.text(x, y, heading3, 17, fg, "meta", bold=True)
    y += 36
    y = lines_at(c, x, y, pick(rng, k, ["封面打算用上个月开放日的合影，海报贴在俱乐部小屋和镇上的模型店。"],
                               ["The cover will use the group photo from last month's open day; posters go up in the club hut and "
                                "the model shop in town."]), 14, fg, "meta", w, 1.7) + 14
    c.text(x, y, pick(rng, k, ["四、会员动态"], ["4. Members' news"]), 17, fg, "meta", bold=True)
    y += 34
    members = others176(rng, k, 3)
    news = pick(rng, k, ["欢迎新会员{a}、{b}。{m}的电动滑翔机在邻市公开赛拿了第二。"],
                ["Welcome to new members {a} and {b}. {m}'s electric glider came second at the county open."])
    y = lines_at(c, x, y, news.format(a=members[0], b=members[1], m=members[2]), 14, fg, "meta", w, 1.7) + 14
    c.text(x, y, pick(rng, k, ["五、飞行场值日"], ["5. Field duty rota"]), 17, fg, "meta", bold=True)
    y += 34
    weeks = pick(rng, k, [["6月14日", "6月21日", "6月28日", "7月5日"]], [["14 Jun", "21 Jun", "28 Jun", "5 Jul"]])
    rota = [d[1]] + others176(rng, k, 3)
    for i, (week, who) in enumerate(zip(weeks, rota)):
        c.text(x + (i % 2) * 330, y + (i // 2) * 26, "%s  %s" % (week, who), 14, fg, "meta")
    y += 66
    c.text(x, y, ui(rng, k, ["校对：{n}"], ["Proofread by {n}"]).format(n=d[5]), 12, grey, "meta")
    comments = [(d[3], pick(rng, k, ["已按主席发来的新稿替换", "错字都改好了"], ["Swapped in the chairman's new version", "Typos fixed"]),
                 h1, "resolved", []),
                (d[2], "@%s %s" % (d[3], pick(rng, k, ["7月那场的裁判长再确认一下？", "日期以俱乐部日历为准"],
                                                ["could you confirm the July director?", "go by the club calendar for dates"])),
                 ty, "meta", []),
                (k["asker"], asked(rng, k, joined=rng.random() < 0.6), hy, "body", [(d[0], pick(rng, k, ACKS176, EN_ACKS176))])]
    comment_cards(c, rng, k, comments, (px + pw + 24, c.w - px - pw - 44), (fg, grey, accent, rule), face, when176, y=74)
    return c, k["truth"]


def cx_seller_order(rng, scale, fonts):
    """A kite shop's seller app on a phone, open on a custom kite's order: the status, the delivery address with
    someone else receiving it, the buyer (the asker) in her own row with a chat button, the item with its option,
    her note with the request, and the order's details with the designer it was given to and a colleague's note;
    the action bar at the foot."""
    k = order176(rng, *novel.item(rng, ORDER176), no_size=0.1)
    th = gen.THEMES["light"]
    bg, white = (244, 245, 247), (255, 255, 255)
    c = Canvas(390, 844, scale, bg, fonts)
    fg, grey, rule = (28, 30, 34), (128, 132, 140), (232, 234, 238)
    accent = rng.choice([(255, 80, 0), (230, 50, 70), (20, 140, 200)])
    d = k["decoys"]
    maker = pick(rng, k, *MAKER176)
    gen.status_bar(c, dict(th, bar=white), rng)
    c.rect(0, 28, c.w, 44, white)
    c.text(14, 38, "‹", 20, fg, "chrome")
    head = ui(rng, k, ["订单详情"], ["Order details"])
    c.text((c.w - c.width(head, 17, True)) / 2, 39, head, 17, fg, "chrome", bold=True)
    c.text_right(c.w - 14, 38, "···", 17, fg, "chrome")
    c.rect(0, 72, c.w, 78, accent)
    c.text(20, 84, ui(rng, k, ["待发货"], ["To ship"]), 19, white, "chrome", bold=True)
    c.text(20, 114, ui(rng, k, ["设计稿确认后发货 · 剩 4 天"], ["Ships once the artwork is approved · 4 days left"]), 12, white, "chrome")
    x, w = 12, c.w - 24
    y = 160
    # the address
    phone = ui(rng, k, ["138****%04d"], ["07*** ***%04d"]) % rng.randrange(10000)
    where = wrap(c, pick(rng, k, ["浙江省 舟山市 普陀区 沙滩路 18 号 冲浪俱乐部"], ["4 Beach Hut Row, Sea Lane, Camber, East Sussex"]), 12,
                 w - 60)
    c.rect(x, y, w, 52 + 18 * len(where), white, radius=10)
    c.circle(x + 14, y + 16, 18, mix(accent, white, 0.2))
    c.text(x + 44, y + 14, fit(c, "%s  %s" % (d[2], phone), 14, w - 60), 14, fg, "meta", bold=True)
    for j, ln in enumerate(where):
        c.text(x + 44, y + 38 + 18 * j, ln, 12, grey, "meta")
    y += 62 + 18 * len(where)
    # the buyer
    c.rect(x, y, w, 62, white, radius=10)
    face(c, x + 14, y + 13, 36, k["asker"])
    c.text(x + 60, y + 12, ui(rng, k, ["买家"], ["Buyer"]), 11, grey, "chrome")
    c.text(x + 60, y + 29, fit(c, k["asker"], 15, w - 170), 15, fg, "sender", bold=True)
    chat = ui(rng, k, ["联系买家"], ["Message"])
    cw = c.width(chat, 12) + 24
    c.rect(x + w - cw - 14, y + 17, cw, 28, white, radius=14, outline=accent)
    c.text(x + w - cw - 2, y + 22, chat, 12, accent, "chrome")
    y += 72
    # the item
    c.rect(x, y, w, 132, white, radius=10)
    c.text(x + 14, y + 12, maker, 13, fg, "meta", bold=True)
    c.rect(x + 14, y + 40, 76, 76, (214, 234, 250), radius=6)
    kite(c, x + 30, y + 46, 44, 52, rng.sample(RIPSTOP176, 2), tail=0)
    product = pick(rng, k, ["定制印花菱形风筝 来图设计", "定制大号三角风筝 含设计"], ["Custom printed diamond kite, design included",
                                                                 "Large custom delta kite with artwork"])
    for j, ln in enumerate(wrap(c, product, 13, w - 190)[:2]):
        c.text(x + 102, y + 40 + j * 19, ln, 13, fg, "meta")
    c.text(x + 102, y + 82, fit(c, ui(rng, k, ["款式：{d}"], ["Option: {d}"]).format(d=k["deliverable"]), 11, w - 120), 11, grey, "meta")
    money = ui(rng, k, ["¥{0}.00"], ["£{0}.00"])
    price = rng.choice([168, 238, 328])
    c.text_right(x + w - 14, y + 40, money.format(price), 13, fg, "meta")
    c.text_right(x + w - 14, y + 60, "×1", 12, grey, "meta")
    c.text_right(x + w - 14, y + 104, ui(rng, k, ["实付 {m}"], ["Paid {m}"]).format(m=money.format(price + 12)), 13, fg, "meta", bold=True)
    y += 142
    # the buyer's note
    note = wrap(c, asked(rng, k, joined=rng.random() < 0.5), 14, w - 28)
    c.rect(x, y, w, 44 + 22 * len(note), white, radius=10)
    c.text(x + 14, y + 12, ui(rng, k, ["买家留言"], ["Note from buyer"]), 12, grey, "chrome")
    for j, ln in enumerate(note):
        c.text(x + 14, y + 34 + j * 22, ln, 14, fg, "body")
    y += 54 + 22 * len(note)
    # the order's details, as many as fit over the action bar
    rows = [(ui(rng, k, ["订单编号"], ["Order no."]), "2025%010d" % rng.randrange(10 ** 9, 10 ** 10), "meta"),
            (ui(rng, k, ["下单时间"], ["Placed"]), ui(rng, k, ["2025-06-02 21:18"], ["2 Jun 2025, 21:18"]), "time"),
            (ui(rng, k, ["设计师"], ["Designer"]), d[0], "meta"),
            (ui(rng, k, ["客服备注"], ["Staff note"]), pick(rng, k, ["{n}：颜色已电话确认"], ["{n}: colours agreed"]).format(n=d[5]),
             "meta"),
            (ui(rng, k, ["付款方式"], ["Payment"]), ui(rng, k, ["在线支付"], ["Card"]), "meta")]
    bottom = c.h - 64
    if y + 40 < bottom:
        h = min(len(rows), int((bottom - y - 20) // 28))
        c.rect(x, y, w, 16 + 28 * h, white, radius=10)
        for j, (label, value, role) in enumerate(rows[:h]):
            c.text(x + 14, y + 12 + j * 28, label, 12, grey, "chrome")
            c.text_right(x + w - 14, y + 11 + j * 28, fit(c, value, 13, w - 120), 13, fg, role)
    c.rect(0, c.h - 56, c.w, 56, white)
    c.rect(0, c.h - 56, c.w, 1, rule)
    bx = c.w - 12
    for i, b in enumerate(reversed(ui(rng, k, [["备注", "联系买家", "发货"]], [["Add note", "Message", "Ship"]]))):
        bw = c.width(b, 13) + 28
        bx -= bw
        c.rect(bx, c.h - 46, bw, 34, accent if i == 0 else white, radius=17, outline=None if i == 0 else (200, 202, 206))
        c.text(bx + 14, c.h - 38, b, 13, white if i == 0 else fg, "chrome")
        bx -= 10
    return c, k["truth"]


LOOKS176 = {name[3:]: f for name, f in globals().items() if name.startswith("cx_")}


if __name__ == "__main__":
    novel.main_of(LOOKS176, "novel176.")
