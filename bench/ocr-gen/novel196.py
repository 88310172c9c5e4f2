#!/usr/bin/python3 -B
"""A hundred-and-ninety-sixth group of screens, all from canal boat hire and lock keepers (a
hire base's turnaround crew in a desktop team channel with the fleet board's
post of the day's boats in it, the base manager's mail in a three-pane client
with the waterway trust's stoppage notice quoted under it, the base's handover
app on a tablet with a crew message's banner dropped over it, a lock keeper's
direct chat on a phone with a photo of the lock and a voice message turned to
text, the lock keeper's day book photographed open on the hut's table with a
note handwritten in it, the hire company's season board with one card open
over it, the trust's calendar open on a volunteers' briefing invite, the
fleet system's page of one boat with a request record open), with names,
deliverables, asks, sizes, deadlines, labels and chatter of their own.

For evaluation only: these looks and this vocabulary are never trained or
tuned on, so the score on them is a check of how far the engine reads screens
it was not fitted to. Keep this file out of every training command; score
the set once.

  /usr/bin/python3 -B novel196.py --out DIR [--seed novel196] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel196.<look>", held out), so score.py reads the set
unchanged.
"""

from PIL import Image, ImageDraw

import gen
import novel
from draw import Canvas
from novel import asked, bubble, capital, chip, dash, due, face, lines_at, mix, pick, wrap
from novel5 import fit, timeline, ui
from novel16 import face_rows, in_pen, named, pen_text, photographed
from novel130 import hide_under
from novel160 import line, poly

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

COMMON196 = "原井满凤尚丰桂宫"
RARE196 = "漕滑"
GIVEN196 = ["泊川", "漪桥", "湄舟", "汀岸", "浚禾", "渡兰", "岸柳", "棹云", "篙生", "橹安", "埠宁", "舷平", "堤青"]
EN_FIRST196 = ["Eliza", "Sampson", "Hosea", "Elias", "Lydia", "Seth", "Orpah", "Nell", "Elkanah", "Salome"]
EN_LAST196 = ["Brindley", "Outram", "Smeaton", "Bratt", "Boswell", "Tooley", "Dadford", "Hurcomb", "Mumford", "Hitchman"]
PINYIN196 = ["Yuan Bochuan", "Jing Yiqiao", "Man Meizhou", "Shang Tingan", "Gui Junhe", "Gong Dulan"]

ASKS196 = ["{d}想托设计这边费神做一下", "可否劳驾设计弄个{d}", "我们想添一个{d}，烦请设计出手", "{d}这件事想交给设计来办"]
EN_ASKS196 = ["Could design be persuaded to draw up a {d}?", "We'd dearly like a {d}, if design can manage it",
              "Hoping design can steer a {d} our way", "Could design set aside an hour for a {d}?"]
# lock-side boards are measured large, cards and badges small, leaflets and maps as pages, a boat's lettering long and
# low, posts in pixels
LARGE196 = ([("宽1.15米 高0.75米", "1.15m×0.75m"), ("1200×450毫米", "1200mm×450mm"), ("A2 横向张贴", "A2"), ("160×110厘米", "160cm×110cm")],
            [("1.15 m wide by 0.75 m high", "1.15m×0.75m"), ("1200 x 450 mm", "1200mm×450mm"), ("A2, turned on its side", "A2"),
             ("160 by 110 cm", "160cm×110cm")])
SMALL196 = ([("102×68毫米", "102mm×68mm"), ("A6 正反两面印", "A6"), ("9.6×5.4cm", "9.6cm×5.4cm"), ("70×98毫米", "70mm×98mm")],
            [("102 x 68 mm", "102mm×68mm"), ("A6, printing both faces", "A6"), ("9.6 by 5.4 cm", "9.6cm×5.4cm")])
PAGE196 = ([("A4 折成四页", "A4"), ("A3 一折二", "A3"), ("154×216毫米", "154mm×216mm"), ("240×170mm", "240mm×170mm")],
           [("A4, folded in four", "A4"), ("A3, folded once", "A3"), ("154 x 216 mm", "154mm×216mm"), ("240 by 170 mm", "240mm×170mm")])
PANEL196 = ([("2600×380毫米", "2600mm×380mm"), ("宽1.8米 高0.3米", "1.8m×0.3m"), ("320×45厘米", "320cm×45cm")],
            [("2600 x 380 mm", "2600mm×380mm"), ("1.8 m long by 0.3 m high", "1.8m×0.3m"), ("320 by 45 cm", "320cm×45cm")])
TABARD196 = ([("32×22厘米", "32cm×22cm"), ("310×210mm", "310mm×210mm")], [("32 x 22 cm", "32cm×22cm"), ("310 by 210 mm", "310mm×210mm")])
SCREEN196 = ([("1080*1570 竖图", "1080×1570"), ("1680*620 横幅", "1680×620"), ("1260*1260", "1260×1260")],
             [("1080 by 1570 px", "1080×1570"), ("1680 x 620, for the website", "1680×620"), ("1260 by 1260", "1260×1260")])
# what each look's asker is most likely to want, each with the sizes it is measured in
CHANNEL196 = [(("船舱入住卡", "入住卡"), ("cabin arrival card", "arrival card"), [SMALL196]),
              (("过闸操作示意图", "过闸示意图"), ("how-to-work-a-lock diagram", "lock diagram"), [PAGE196, LARGE196]),
              (("交船讲解海报", "交船讲解"), ("handover poster for the wharf", "handover poster"), [LARGE196, PAGE196])]
MAIL196 = [(("停航期间改道航线图", "改道航线图"), ("diversion map for hirers", "diversion map"), [PAGE196]),
           (("船闸检修告示", "检修告示"), ("notice of the lock shutting, for the boats", "lock shutting notice"), [LARGE196, PAGE196]),
           (("短线航程推荐单页", "短线航程"), ("short-cruise suggestions sheet", "short-cruise sheet"), [PAGE196, SCREEN196])]
TABLET196 = [(("船身侧板船名", "侧板船名"), ("cabin-side name transfers", "name transfers"), [PANEL196]),
             (("船尾船队编号贴", "船队编号"), ("stern fleet number transfer", "fleet number"), [PANEL196, SMALL196]),
             (("舵柄旁安全提示贴", "安全提示贴"), ("tiller safety sticker", "safety sticker"), [SMALL196])]
VOICE196 = [(("志愿闸工招募海报", "闸工招募"), ("volunteer lock keeper recruitment poster", "lock keeper recruitment"),
             [LARGE196, SCREEN196]),
            (("船闸观景点介绍牌", "观景点"), ("lock-side viewing point board", "viewing point"), [LARGE196]),
            (("闸群步道单页", "闸群步道"), ("walk along the lock flight leaflet", "lock flight walk"), [PAGE196])]
DAYBOOK196 = [(("候闸区提示牌", "候闸区"), ("'wait here for the lock' sign", "wait here sign"), [LARGE196]),
              (("绞盘借用登记卡", "绞盘借用"), ("windlass loan card", "windlass loan"), [SMALL196]),
              (("加水点指示牌", "加水点"), ("water point sign", "water point"), [LARGE196, PANEL196])]
BOARD196 = [(("新季租船手册", "租船手册"), ("new season hire brochure", "hire brochure"), [PAGE196]),
            (("短假优惠网页横幅", "短假优惠"), ("short breaks offer web banner", "short breaks"), [SCREEN196]),
            (("船队租金表", "租金表"), ("fleet prices sheet", "fleet prices"), [PAGE196, LARGE196])]
INVITE196 = [(("志愿闸工徽章", "闸工徽章"), ("volunteer lock keeper badge", "lock keeper badge"), [SMALL196]),
             (("反光背心背面印字", "背心印字"), ("print for the back of the hi-vis tabards", "tabard back"), [TABARD196]),
             (("闸边迎客立牌", "迎客立牌"), ("lock-side greeting sign", "greeting sign"), [LARGE196])]
RECORD196 = [(("船上操作指南封面", "操作指南"), ("on-board guide cover", "on-board guide"), [PAGE196]),
             (("机舱操作说明牌", "机舱说明牌"), ("engine hole instructions plate", "engine hole plate"), [SMALL196]),
             (("船头船名牌", "船头船名"), ("bow name lettering", "bow name"), [PANEL196])]

SIZE_FORMS196 = ["定稿尺寸{s}", "幅面就定{s}", "尺寸就照{s}来"]
EN_SIZE_FORMS196 = ["size wanted: {s}", "it's to be {s}", "{s}, as near as can be"]
# the hire base counts to its boats going out, the locks to their own calendar
DEADLINES196 = [("五一开航前", "五一开航"), ("4月9日中午前", "4月9日中午"), ("首批租客上船前", "首批租客上船"), ("下周六换船日前", "下周六换船日"),
                ("运河节开幕前", "运河节开幕")]
EN_DEADLINES196 = [("before the first hirers set off", "first hirers set off"), ("by midday on the 4th", "midday on the 4th"),
                   ("by next Saturday's turnaround", "next Saturday's turnaround"), ("ahead of the canal festival", "canal festival"),
                   ("before Easter week's boats go out", "Easter week's boats go out")]
LOCK_DEADLINES196 = [("船闸复航前", "船闸复航"), ("4月9日中午前", "4月9日中午"), ("运河节开幕前", "运河节开幕"), ("春季巡检前", "春季巡检"),
                     ("清明小长假前", "清明小长假")]
EN_LOCK_DEADLINES196 = [("before the flight reopens", "flight reopens"), ("by midday on the 4th", "midday on the 4th"),
                        ("ahead of the canal festival", "canal festival"), ("before the spring inspection", "spring inspection"),
                        ("in time for the Easter weekend", "Easter weekend")]
DEADLINE_FORMS196 = ["{t}务必用得上", "{t}请交过来", "{t}能拿到最好"]
EN_DEADLINE_FORMS196 = ["sent across {t}", "{t}, please, no later", "landed with us {t}"]
CHATTER196 = ["抽污泵又罢工了", "三号船的暖气不热", "柴油车七点就到码头了", "备用绞盘谁拿走了", "下午两点前船都得出港"]
EN_CHATTER196 = ["Pump-out's playing up again", "Heater on boat 3 is blowing cold", "Diesel tanker's at the wharf at seven",
                 "Who's got the spare windlass?", "All boats away by two, please"]
LOCK_CHATTER196 = ["十二号闸下闸门又在渗水", "闸边的救生浮圈让人拿走了", "今天过闸四十三条船", "上面那段水降了二十公分"]
EN_LOCK_CHATTER196 = ["Bottom gates on 12 are weeping again", "Someone's pinched the lifebuoy at 9", "Forty-three boats through today",
                      "Pound above 14 is down eight inches"]
ACKS196 = ["好，把那个位置的照片发我看看", "收到，两天内给你初稿", "行，我沿用运河那套配色", "可以，上面的字你先列一下？"]
EN_ACKS196 = ["Sure, send me a photo of the spot", "Draft within two days", "I'll use the canal colours again",
              "Happy to, can you list the wording first?"]


person196 = novel.person_of(EN_FIRST196, EN_LAST196, PINYIN196, ["Yuan", "Jing", "Shang"], RARE196, COMMON196, GIVEN196,
                            rare_share=0.02)


WORDS196 = dict(person=person196, asks=(ASKS196, EN_ASKS196), deadlines=(DEADLINES196, EN_DEADLINES196),
                size_forms=(SIZE_FORMS196, EN_SIZE_FORMS196), deadline_forms=(DEADLINE_FORMS196, EN_DEADLINE_FORMS196),
                mend=novel.as_written)


content196 = novel.content_of(WORDS196, EN_FIRST196, EN_LAST196)
locks196 = novel.content_of(dict(WORDS196, deadlines=(LOCK_DEADLINES196, EN_LOCK_DEADLINES196)), EN_FIRST196, EN_LAST196)


def when196(rng, k):
    return ui(rng, k, ["刚刚", "12分钟前", "16:05", "昨天 19:40"], ["just now", "12 min ago", "4:05 PM", "Yesterday 7:40 PM"])


def others196(rng, k, n):
    """n more people of the screen (hirers, boaters, volunteers) who are neither the asker nor a decoy."""
    return novel.others(rng, k, n, person196)


HAND196 = ("/usr/share/fonts/opentype/noto/NotoSerifCJK-Medium.ttc", 2, "/usr/share/fonts/opentype/noto/NotoSerifCJK-Medium.ttc", 2)
BASE196 = (["苇渡船屋租赁", "荷埠运河游船"], ["Cutside Narrowboats", "Kingsbarrow Boat Hire"])
BASE_MAIL196 = {"苇渡船屋租赁": "weidu-chuanwu.cn", "荷埠运河游船": "hebu-youchuan.cn", "Cutside Narrowboats": "cutsidenarrowboats.co.uk",
                "Kingsbarrow Boat Hire": "kingsbarrowboats.co.uk"}
TRUST196 = (["运河航道管理处", "古运河水务中心"], ["Mercian Waterways Trust", "Upper Avonside Canal Trust"])
TRUST_MAIL196 = {"运河航道管理处": "tingheng@yunhe-hangdao.cn", "古运河水务中心": "tonggao@guyunhe-shuiwu.cn",
                 "Mercian Waterways Trust": "stoppages@mercianwaterways.org.uk", "Upper Avonside Canal Trust": "notices@avonsidecanal.org.uk"}
LOCKS196 = (["双拱闸", "狮口闸", "七星闸"], ["Fennick Locks", "Birchover flight", "Tollbar Lock"])
BOATS196 = (["鹭影号", "柳风号", "晚渡号", "青荇号", "芦笛号", "水芹号", "双桨号", "望闸号"],
            ["Meadowsweet", "Water Vole", "Lapwing", "Dabchick", "Moorhen", "Wagtail", "Kingcup", "Damselfly"])
PAINT196 = [(28, 70, 52), (120, 28, 36), (26, 48, 96), (54, 40, 70)]
TRIM196 = [(214, 176, 72), (236, 226, 200), (200, 60, 48)]


# ---------------------------------------------------------------- what the trade's pictures are drawn with

def narrowboat(c, x, y, w, h, paint, trim, roof=(70, 70, 74)):
    """A narrowboat side on: the black hull with its pointed bow and the counter at the stern, the long cabin in the
    company's paint with its windows and a panel for the name, the tiller and the chimney."""
    hull_top = y + h * 0.52
    poly(c, [(x + w * 0.06, hull_top), (x + w * 0.98, hull_top - h * 0.08), (x + w * 0.93, y + h), (x + w * 0.08, y + h),
             (x, hull_top + h * 0.06)], (30, 30, 32))
    c.rect(x + w * 0.06, hull_top - 3, w * 0.9, 4, trim)
    c.rect(x + w * 0.14, y + h * 0.12, w * 0.7, hull_top - y - h * 0.12, paint)
    c.rect(x + w * 0.13, y + h * 0.08, w * 0.72, h * 0.06, roof)
    for i in range(7):
        c.rect(x + w * (0.18 + i * 0.085), y + h * 0.2, w * 0.045, h * 0.14, (200, 222, 232), radius=2)
    c.rect(x + w * 0.36, y + h * 0.38, w * 0.3, h * 0.1, trim)
    c.rect(x + w * 0.2, y, w * 0.018, h * 0.1, (40, 40, 42))  # the chimney
    # the swan-necked tiller over the counter, its brass pin at the end
    line(c, [(x + w * 0.03, hull_top + h * 0.04), (x + w * 0.035, hull_top - h * 0.22), (x + w * 0.11, hull_top - h * 0.27)],
         (40, 40, 42), max(2, h * 0.035))
    c.circle(x + w * 0.105, hull_top - h * 0.3, h * 0.07, (200, 160, 60))
    c.circle(x + w * 0.88, hull_top - h * 0.1, h * 0.1, trim)


def lock_view(c, x, y, w, h, water):
    """A lock from its side: the grass and the sky, the brick chamber and its water, the bottom gates with their
    balance beams and white tips, the paddle gear on its post."""
    c.rect(x, y, w, h * 0.42, (196, 216, 232))
    c.rect(x, y + h * 0.42, w, h * 0.58, (112, 150, 84))
    poly(c, [(x + w * 0.08, y + h * 0.62), (x + w * 0.92, y + h * 0.62), (x + w * 0.76, y + h * 0.48), (x + w * 0.24, y + h * 0.48)], water)
    c.rect(x + w * 0.05, y + h * 0.62, w * 0.9, h * 0.08, (150, 80, 62))
    c.rect(x + w * 0.4, y + h * 0.4, w * 0.2, h * 0.22, (54, 42, 34))
    for i in range(1, 4):
        c.rect(x + w * (0.4 + i * 0.05), y + h * 0.4, 1, h * 0.22, (30, 24, 20))
    for side in (-1, 1):
        bx = x + w * (0.5 + side * 0.1)
        end = bx + side * w * 0.3
        line(c, [(bx, y + h * 0.42), (end, y + h * 0.46)], (24, 24, 26), max(3, h * 0.04))
        line(c, [(end - side * w * 0.05, y + h * 0.455), (end, y + h * 0.46)], (250, 250, 250), max(3, h * 0.04))
    c.rect(x + w * 0.66, y + h * 0.3, w * 0.03, h * 0.16, (30, 30, 34))
    c.rect(x + w * 0.645, y + h * 0.28, w * 0.06, h * 0.04, (200, 40, 40))


def windlass(c, x, y, s, steel=(60, 62, 66)):
    """A lock windlass lying flat, seen from above: the eye with its square socket, the arm, the handle at its end."""
    line(c, [(x, y), (x + s, y + s * 0.1)], steel, s * 0.05)
    line(c, [(x + s, y + s * 0.1), (x + s * 1.04, y - s * 0.2)], steel, s * 0.08)
    c.circle(x - s * 0.08, y - s * 0.08, s * 0.16, steel)
    c.rect(x - s * 0.025, y - s * 0.025, s * 0.05, s * 0.05, (150, 120, 90))


# ---------------------------------------------------------------- looks

def cx_base_channel(rng, scale, fonts):
    """The hire base's turnaround channel in a desktop team chat: channels and direct messages down the left with the
    signed-in member at the foot, the fleet board's post of the boats going out today with their crew, a hand
    @-mentioning another, chatter, then the asker's message (her name over it) with the request, a photo of a boat
    now and then, and the replies folded under it; the channel's pinned checklist and members at the right. The
    oldest messages scroll away when the request would not fit."""
    k = content196(rng, *novel.item(rng, CHANNEL196))
    c = Canvas(1280, 800, scale, (255, 255, 255), fonts)
    fg, grey, rule = (29, 28, 34), (106, 108, 116), (226, 226, 230)
    side = rng.choice([(38, 56, 52), (52, 36, 62), (30, 44, 70)])
    light = (224, 228, 232)
    d = k["decoys"]
    base = pick(rng, k, *BASE196)
    boats = rng.sample(pick(rng, k, [BOATS196[0]], [BOATS196[1]]), 4)
    c.rect(0, 0, 240, c.h, side)
    c.text(18, 18, fit(c, base, 15, 200), 15, (255, 255, 255), "chrome", bold=True)
    channels = ui(rng, k, [["# 周六换船", "# 机修", "# 订船", "# 闸口与停航", "# 闲聊"]],
                  [["# turnaround", "# engineering", "# bookings", "# locks-and-stoppages", "# random"]])
    c.text(18, 60, ui(rng, k, ["频道"], ["Channels"]), 12, mix(side, light, 0.6), "chrome")
    for i, ch in enumerate(channels):
        if i == 0:
            c.rect(8, 82 + i * 30, 224, 28, mix(side, (255, 255, 255), 0.18), radius=5)
        c.text(22, 86 + i * 30, ch, 13, light, "chrome", bold=i == 0)
    c.text(18, 250, ui(rng, k, ["私信"], ["Direct messages"]), 12, mix(side, light, 0.6), "chrome")
    for i, who in enumerate([d[3], d[4]] + others196(rng, k, 1)):
        face(c, 22, 276 + i * 30, 18, who, square=True)
        c.text(48, 276 + i * 30, fit(c, who, 13, 176), 13, light, "meta")
    face(c, 18, c.h - 50, 30, d[0], square=True)
    c.circle(42, c.h - 26, 9, (60, 200, 110))
    c.text(58, c.h - 48, fit(c, d[0], 13, 170), 13, (255, 255, 255), "meta", bold=True)
    c.text(58, c.h - 29, ui(rng, k, ["在线"], ["Active"]), 11, mix(side, light, 0.6), "chrome")
    # the channel's head
    mx, rx = 260, c.w - 290
    c.text(mx, 14, channels[0], 17, fg, "chrome", bold=True)
    c.text(mx, 40, ui(rng, k, ["两点前全部出港 · 检查清单已置顶"], ["All boats away by 2 · checklist is pinned"]), 12, grey, "chrome")
    c.text_right(rx - 20, 18, ui(rng, k, ["成员 {n}"], ["{n} members"]).format(n=rng.randrange(9, 24)), 12, grey, "chrome")
    c.rect(240, 64, c.w - 240, 1, rule)
    mw = rx - mx - 30
    out = [(boats[i], ui(rng, k, ["{h}:{m:02d} 出港"], ["away {h}:{m:02d}"]).format(h=11 + i, m=rng.choice([0, 15, 30, 45])), who)
           for i, who in enumerate([d[5], d[2]] + others196(rng, k, 1))]
    photo = rng.random() < 0.6
    paint, trim = rng.choice(PAINT196), rng.choice(TRIM196)
    context = pick(rng, k, ["昨天又有两拨租客问怎么过闸，讲了半天。", "上周的租客反馈说船上的说明太乱。"],
                   ["Two lots of hirers asked me how the locks work again yesterday.", "Last week's hirers said the instructions on board were a muddle."])
    msgs = [("day", ui(rng, k, ["昨天"], ["Yesterday"])),
            (d[1], "@%s %s" % (d[2], pick(rng, k, ["{b}的抽污做完了，交给你了", "{b}的水箱加满了，钥匙在挂板上"],
                                           ["pump-out on {b} is done, she's yours", "{b} is watered up, keys on the board"]).format(b=boats[3])),
             ui(rng, k, ["17:42"], ["5:42 PM"]), "meta"),
            (d[2], pick(rng, k, CHATTER196, EN_CHATTER196), ui(rng, k, ["18:05"], ["6:05 PM"]), "meta"),
            ("day", ui(rng, k, ["今天"], ["Today"])),
            ("bot", ui(rng, k, ["今天出港 {n} 条船："], ["{n} boats going out today:"]).format(n=len(out)), ui(rng, k, ["07:30"], ["7:30 AM"]),
             "meta"),
            (k["asker"], context + "\n" + asked(rng, k, joined=rng.random() < 0.5), ui(rng, k, ["09:12"], ["9:12 AM"]), "body"),
            (d[4], "@%s %s" % (d[5], pick(rng, k, ["{b}的租客到了，在停车场", "{b}的舵手培训你来带？"],
                                           ["{b}'s hirers are here, in the car park", "can you do {b}'s helm training?"]).format(b=boats[0])),
             ui(rng, k, ["09:40"], ["9:40 AM"]), "meta")]

    bot_name, app = ui(rng, k, ["船队看板"], ["Fleet board"]), ui(rng, k, ["应用"], ["APP"])
    replies, last = ui(rng, k, [("2 条回复", "最后回复 09:31")], [("2 replies", "Last reply 9:31 AM")])

    def show(c, msgs, y):
        for m in msgs:
            if m[0] == "day":
                c.rect(mx, y + 9, mw, 1, rule)
                tw = c.width(m[1], 11, True) + 24
                c.rect(mx + (mw - tw) / 2, y, tw, 20, (255, 255, 255), radius=10, outline=rule)
                c.text(mx + (mw - tw) / 2 + 12, y + 3, m[1], 11, fg, "time", bold=True)
                y += 32
                continue
            who, text, at, role = m
            bot = who == "bot"
            name = bot_name if bot else who
            if bot:
                c.rect(mx, y, 36, 36, (70, 130, 180), radius=6)
                c.text(mx + 10, y + 7, name[0], 16, (255, 255, 255), "chrome", bold=True)
            else:
                face(c, mx, y, 36, who, square=True)
            c.text(mx + 48, y, name, 14, fg, "sender" if who == k["asker"] else "meta", bold=True)
            xx = mx + 56 + c.width(name, 14, True)
            if bot:
                xx = chip(c, xx - 4, y + 1, app, 9, grey, (236, 236, 240), "chrome") + 2
            c.text(xx, y + 2, at, 11, grey, "time")
            y += 22
            if role == "body":
                head, rest = text.split("\n", 1)
                y = lines_at(c, mx + 48, y, head, 14, fg, "meta", mw - 48, 1.55)
                y = lines_at(c, mx + 48, y, rest, 14, fg, "body", mw - 48, 1.55)
            else:
                y = lines_at(c, mx + 48, y, text, 14, fg, role, mw - 48, 1.55)
            if bot:
                c.rect(mx + 48, y + 4, 440, 16 + 26 * len(out), (248, 249, 251), radius=6, outline=rule)
                c.rect(mx + 48, y + 4, 4, 16 + 26 * len(out), (70, 130, 180))
                for j, (b, when, crew) in enumerate(out):
                    yy = y + 12 + j * 26
                    c.text(mx + 64, yy, fit(c, b, 13, 120), 13, fg, "meta", bold=True)
                    c.text(mx + 190, yy, when, 13, grey, "time")
                    c.text(mx + 300, yy, fit(c, crew, 13, 180), 13, fg, "meta")
                y += 26 + 26 * len(out)
            if who == k["asker"]:
                if photo:
                    c.rect(mx + 48, y + 6, 300, 150, (206, 220, 228), radius=6)
                    c.rect(mx + 48, y + 106, 300, 50, (92, 112, 100), radius=6)
                    narrowboat(c, mx + 62, y + 48, 270, 76, paint, trim)
                    y += 166
                y += 4
                face(c, mx + 48, y, 20, d[0], square=True)
                face(c, mx + 72, y, 20, d[3], square=True)
                c.text(mx + 102, y + 2, replies, 12, (30, 100, 190), "chrome", bold=True)
                c.text(mx + 110 + c.width(replies, 12, True), y + 2, last, 12, grey, "time")
                y += 26
            y += 16
        return y

    top, bottom = 80, c.h - 80
    while show(Canvas(c.w, 3000, 1, (255, 255, 255), fonts), msgs, top) > bottom and msgs[0][0] != k["asker"]:
        msgs.pop(0)
    show(c, msgs, top)
    c.rect(mx, c.h - 62, rx - mx - 30, 44, (255, 255, 255), radius=8, outline=(200, 200, 206))
    c.text(mx + 14, c.h - 50, ui(rng, k, ["发消息到 {c}"], ["Message {c}"]).format(c=channels[0]), 13, grey, "chrome")
    # the channel's details
    c.rect(rx, 64, 1, c.h - 64, rule)
    sx, sw = rx + 20, c.w - rx - 40
    c.text(sx, 84, ui(rng, k, ["频道详情"], ["Channel details"]), 15, fg, "chrome", bold=True)
    c.text(sx, 122, ui(rng, k, ["置顶"], ["Pinned"]), 12, grey, "chrome", bold=True)
    c.rect(sx, 144, sw, 64, (248, 249, 251), radius=6, outline=rule)
    c.text(sx + 12, 154, fit(c, ui(rng, k, ["换船检查清单 第4版.pdf"], ["Turnaround checklist v4.pdf"]), 13, sw - 24), 13, fg, "meta")
    c.text(sx + 12, 178, fit(c, ui(rng, k, ["由 {n} 置顶"], ["Pinned by {n}"]).format(n=d[5]), 12, sw - 24), 12, grey, "meta")
    c.text(sx, 232, ui(rng, k, ["成员"], ["Members"]), 12, grey, "chrome", bold=True)
    for i, who in enumerate([d[1], d[2], d[5], d[4]] + others196(rng, k, 2)):
        face(c, sx, 258 + i * 36, 26, who, square=True)
        c.text(sx + 36, 262 + i * 36, fit(c, who, 13, sw - 40), 13, fg, "meta")
    return c, k["truth"]


def cx_stoppage_mail(rng, scale, fonts):
    """The base manager's mail in a three-pane client: an icon rail, the message list (the trust's notice, a fuel
    bill and a booking change round the selected one), and the reading pane with From (the asker), To (the
    designer, signed in) and Cc rows, the request with her signature, and the trust's stoppage notice quoted under
    it with its own sender; the notice's closure dates are not the request's."""
    k = content196(rng, *novel.item(rng, MAIL196), no_size=0.1)
    c = Canvas(1320, 820, scale, (255, 255, 255), fonts)
    fg, grey, rule = (32, 34, 40), (112, 116, 124), (226, 228, 232)
    accent = rng.choice([(0, 104, 170), (24, 120, 96), (150, 56, 40)])
    d = k["decoys"]
    me, officer = d[0], d[3]
    base = pick(rng, k, *BASE196)
    trust = pick(rng, k, *TRUST196)
    lock = pick(rng, k, *LOCKS196)
    more = others196(rng, k, 2)
    c.rect(0, 0, c.w, 50, (246, 247, 249))
    c.rect(0, 50, c.w, 1, rule)
    c.text(74, 15, ui(rng, k, ["邮件"], ["Mail"]), 17, fg, "chrome", bold=True)
    c.rect(300, 10, 440, 30, (255, 255, 255), radius=15, outline=rule)
    c.text(320, 16, ui(rng, k, ["搜索邮件和联系人"], ["Search mail and people"]), 12, grey, "chrome")
    face(c, c.w - 46, 9, 32, me)
    c.text_right(c.w - 56, 16, me, 13, fg, "meta")
    # the rail
    c.rect(0, 0, 56, c.h, mix(accent, (0, 0, 0), 0.35))
    for i in range(6):
        c.circle(18, 72 + i * 50, 20, (255, 255, 255) if i == 0 else mix(accent, (255, 255, 255), 0.35))
    # the list
    lx, lw = 56, 370
    c.rect(lx + lw, 51, 1, c.h - 51, rule)
    c.text(lx + 18, 66, ui(rng, k, ["收件箱"], ["Inbox"]), 16, fg, "chrome", bold=True)
    c.text_right(lx + lw - 18, 68, ui(rng, k, ["全部  未读"], ["All  Unread"]), 12, grey, "chrome")
    subject = capital(pick(rng, k, ["{d}：{l}停航", "关于{d}"], ["{d}: {l} stoppage", "Re the {d}"]).format(d=k["deliverable"], l=lock))
    notice = pick(rng, k, ["停航通告：{l} 更换闸门", "航道通告：{l} 临时关闭"], ["Stoppage notice: {l}, new gates", "Notice: {l} closed for repairs"]) \
        .format(l=lock)
    rows = [(k["asker"], subject, pick(rng, k, ["{n}，你好：下面是航道那边的通告……"], ["Hi {n}, see the trust's notice below…"]).format(n=me), True),
            (officer, notice, pick(rng, k, ["各位船主和租船公司：……"], ["Dear boaters and hire operators…"]), False),
            (d[4], pick(rng, k, ["三月柴油发票"], ["March fuel invoice"]), pick(rng, k, ["附件是本月的发票……"], ["Please find this month's…"]), False),
            (d[5], pick(rng, k, ["订单改期：{b}"], ["Booking moved: {b}"]).format(b=pick(rng, k, *BOATS196)),
             pick(rng, k, ["租客想把出发日往后挪一周……"], ["The hirers would like to go a week later…"]), False),
            (more[0], pick(rng, k, ["能否在基地过夜停船"], ["Overnight mooring at the base?"]),
             pick(rng, k, ["您好，我们的船下周路过……"], ["Hello, we're passing next week…"]), False),
            (more[1], pick(rng, k, ["船上的钥匙寄回来了"], ["Returned the boat keys by post"]),
             pick(rng, k, ["不好意思，走的时候带回家了……"], ["So sorry, we took them home by mistake…"]), False),
            (d[1], pick(rng, k, ["下周机修排班"], ["Engineering rota next week"]), pick(rng, k, ["周三我去看三号船的发动机……"],
                                                                                ["I'll look at boat 3's engine Wednesday…"]), False)]
    rows.insert(0, rows.pop(rng.randrange(2)))
    stamps = ui(rng, k, [["09:48", "08:15", "昨天", "周二", "周一", "3月2日", "3月1日"]],
                [["09:48", "08:15", "Yesterday", "Tue", "Mon", "2 Mar", "1 Mar"]])
    y = 104
    for i, (who, subj, peek, sel) in enumerate(rows):
        if sel:
            c.rect(lx + 1, y - 10, lw - 1, 86, mix((255, 255, 255), accent, 0.12))
            c.rect(lx + 1, y - 10, 4, 86, accent)
        c.text(lx + 20, y, fit(c, who, 13, lw - 120), 13, fg, "meta", bold=sel)
        c.text_right(lx + lw - 16, y + 1, stamps[i], 11, grey, "time")
        c.text(lx + 20, y + 22, fit(c, subj, 12, lw - 40), 12, fg, "meta")
        c.text(lx + 20, y + 42, fit(c, peek, 12, lw - 40), 12, grey, "meta")
        c.rect(lx + 1, y + 75, lw - 1, 1, rule)
        y += 86
    # the reading pane
    x = lx + lw + 32
    w = c.w - x - 32
    c.text(x, 68, fit(c, subject, 19, w), 19, fg, "meta", bold=True)
    face(c, x, 108, 40, k["asker"])
    labels = ui(rng, k, [("发件人：", "收件人：", "抄送：")], [("From:", "To:", "Cc:")])
    lab = max(c.width(l, 12) for l in labels) + 8
    mail = "%s@%s" % (rng.choice(["base", "hire", "office"]), BASE_MAIL196[base])
    c.text(x + 52, 106, labels[0], 12, grey, "chrome")
    c.text(x + 52 + lab, 105, k["asker"], 14, fg, "sender", bold=True)
    c.text(x + 58 + lab + c.width(k["asker"], 14, True), 106, fit(c, "<%s>" % mail, 12, w - 240 - lab - c.width(k["asker"], 14, True)),
           12, grey, "meta")
    c.text(x + 52, 128, labels[1], 12, grey, "chrome")
    c.text(x + 52 + lab, 128, me, 12, fg, "meta")
    c.text(x + 52, 148, labels[2], 12, grey, "chrome")
    c.text(x + 52 + lab, 148, ("%s、%s" if not k["ui_en"] else "%s; %s") % (d[1], d[2]), 12, fg, "meta")
    c.text_right(x + w, 106, ui(rng, k, ["3月4日 周二 09:48"], ["Tue 4 Mar, 09:48"]), 12, grey, "time")
    c.rect(x, 176, w, 1, rule)
    y = 194
    y = lines_at(c, x, y, pick(rng, k, ["{n}，你好：", "{n}："], ["Hi {n},", "Morning {n},"]).format(n=me), 14, fg, "meta", w) + 4
    context = pick(rng, k, ["航道那边发了停航通告（见下面），{l}要关三个礼拜，我们的船只能绕开走。",
                            "{l}要换闸门，航道的通知在下面。这段时间租客的航线得重新安排。"],
                   ["The trust's stoppage notice is below: {l} shuts for three weeks, so our boats will have to go the other way.",
                    "{l} is getting new gates (the trust's notice is underneath), so the hirers' routes need rethinking."]).format(l=lock)
    y = lines_at(c, x, y, context, 14, fg, "meta", w, 1.6) + 4
    y = lines_at(c, x, y, asked(rng, k, joined=rng.random() < 0.6), 14, fg, "body", w, 1.6) + 10
    y = lines_at(c, x, y, pick(rng, k, ["多谢！"], ["Thanks ever so,"]), 14, fg, "meta", w) + 2
    c.text(x, y, k["asker"], 14, fg, "sender", bold=True)
    c.text(x, y + 22, ui(rng, k, ["{b} · 基地经理"], ["Base manager · {b}"]).format(b=base), 12, grey, "meta")
    c.text(x, y + 40, ui(rng, k, ["手机 138 {a} {b}"], ["Mob 07700 9{c}"]).format(a=rng.randrange(1000, 9999), b=rng.randrange(1000, 9999),
                                                                        c=rng.randrange(10000, 99999)), 12, grey, "meta")
    y += 78
    head = ui(rng, k, ["在 2025年3月3日 16:20，{n} <{m}> 写道："], ["On Mon, 3 Mar 2025 at 16:20, {n} <{m}> wrote:"]) \
        .format(n=officer, m=TRUST_MAIL196[trust])
    quoted = pick(rng, k, ["各位船主、租船公司：{l}将于3月10日至3月28日停航，更换下游闸门。停航期间该段航道禁止通行，纤道照常开放。给大家带来不便，敬请谅解。"],
                  ["Dear boaters and hire operators, {l} will be closed from 10 to 28 March while the bottom gates are replaced. "
                   "There is no navigation through the lock in that time; the towpath stays open. We are sorry for the "
                   "inconvenience."]).format(l=lock)
    bottom = c.h - 24
    if y + 60 < bottom:
        y = lines_at(c, x, y, head, 12, grey, "meta", w) + 4
        top = y
        for ln in wrap(c, quoted, 13, w - 20):
            if y + 20 > bottom:
                break
            c.text(x + 14, y, ln, 13, grey, "quote")
            y += 20
        if y + 24 < bottom:
            c.text(x + 14, y + 4, "%s · %s" % (officer, trust), 13, grey, "quote")
            y += 26
        c.rect(x, top - 2, 3, y - top, mix((255, 255, 255), accent, 0.45))
        if y + 70 < bottom:  # the notice's plan of the closure travels with the thread
            c.rect(x, y + 14, 250, 48, (248, 249, 251), radius=6, outline=rule)
            c.rect(x + 12, y + 26, 18, 24, (219, 68, 55), radius=3)
            c.text(x + 40, y + 20, fit(c, ui(rng, k, ["{l}_停航示意图.pdf"], ["{l} closure plan.pdf"]).format(l=lock), 12, 200), 12, fg, "meta")
            c.text(x + 40, y + 38, "%.1f MB" % rng.uniform(0.3, 3.6), 11, grey, "meta")
    return c, k["truth"]


def cx_handover_tablet(rng, scale, fonts):
    """The base's handover app on a tablet, open on a boat going out: the boat drawn with her particulars, the hirer
    and who gave the helm training, the checklist with who ticked each line and when; a message from the crew's
    group drops over the top as a banner, "asker: the request" under the group's name."""
    k = content196(rng, *novel.item(rng, TABLET196))
    c = Canvas(1180, 820, scale, (242, 243, 246), fonts)
    fg, grey, rule = (28, 30, 36), (110, 114, 122), (222, 224, 230)
    accent = rng.choice([(0, 120, 110), (30, 90, 180), (170, 80, 30)])
    white = (255, 255, 255)
    d = k["decoys"]
    base = pick(rng, k, *BASE196)
    boat = pick(rng, k, *BOATS196)
    paint, trim = rng.choice(PAINT196), rng.choice(TRIM196)
    c.rect(0, 0, c.w, 24, white)
    c.text(18, 4, rng.choice(["9:41", "10:18", "11:02"]), 12, fg, "chrome", bold=True)
    c.text_right(c.w - 18, 4, "%d%%" % rng.randrange(30, 95), 12, fg, "chrome")
    c.rect(0, 24, c.w, 128, white)
    c.rect(0, 152, c.w, 1, rule)
    c.text(24, 36, "< " + ui(rng, k, ["今日出港"], ["Today's boats"]), 14, accent, "chrome")
    c.text_right(c.w - 24, 36, ui(rng, k, ["同步于 1 分钟前"], ["Synced 1 min ago"]), 12, grey, "chrome")
    c.text(24, 62, ui(rng, k, ["交船 · {b}"], ["Handover · {b}"]).format(b=boat), 24, fg, "meta", bold=True)
    booking = "HB-%04d" % rng.randrange(1000, 9999)
    c.text(24, 98, ui(rng, k, ["订单 {n} · 7晚 · 从{s}出发"], ["Booking {n} · 7 nights · from {s}"]).format(n=booking, s=base), 12, grey, "meta")
    tabs = ui(rng, k, [["检查", "船况", "租客", "照片"]], [["Checks", "Boat", "Hirer", "Photos"]])
    xx = 24
    for i, tab in enumerate(tabs):
        tw = c.width(tab, 13, True) + 28
        c.rect(xx, 120, tw, 26, accent if i == 0 else (240, 241, 244), radius=13)
        c.text(xx + 14, 124, tab, 13, white if i == 0 else fg, "chrome", bold=True)
        xx += tw + 8
    # the boat and her hirer
    lx, lw, top = 24, 470, 168
    c.rect(lx, top, lw, 250, white, radius=10, outline=rule)
    c.rect(lx + 1, top + 1, lw - 2, 160, (214, 228, 236), radius=10)
    c.rect(lx + 1, top + 111, lw - 2, 50, (96, 118, 104))
    narrowboat(c, lx + 30, top + 46, lw - 60, 96, paint, trim)
    spec = ui(rng, k, [["船长 {f} 英尺", "铺位 {b}", "油箱 满", "水箱 满"]], [["{f} ft long", "{b} berths", "Diesel full", "Water full"]])
    xx = lx + 16
    for sp in spec:
        xx = chip(c, xx, top + 180, sp.format(f=rng.choice([45, 57, 62, 68]), b=rng.choice([4, 6, 8])), 12, fg, (240, 241, 244), "meta")
    c.text(lx + 16, top + 216, ui(rng, k, ["船况：发动机 {h} 小时，上次保养 {n}"], ["Engine {h} hrs, last serviced by {n}"]).format(
        h=rng.randrange(900, 4800), n=d[2]), 12, grey, "meta")
    y = top + 268
    c.rect(lx, y, lw, c.h - y - 24, white, radius=10, outline=rule)
    c.text(lx + 18, y + 16, ui(rng, k, ["租客"], ["Hirer"]), 13, grey, "chrome", bold=True)
    face(c, lx + 18, y + 42, 44, d[3])
    c.text(lx + 74, y + 44, fit(c, d[3], 16, lw - 100), 16, fg, "meta", bold=True)
    c.text(lx + 74, y + 68, ui(rng, k, ["同行 {n} 人 · 第一次租船"], ["Party of {n} · first time on the cut"]).format(n=rng.randrange(2, 7)), 12,
           grey, "meta")
    party = others196(rng, k, 2)
    rows = [(ui(rng, k, ["舵手培训"], ["Helm training"]), ui(rng, k, ["{n} 带的，已完成"], ["given by {n}, done"]).format(n=d[5])),
            (ui(rng, k, ["第二舵手"], ["Second helm"]), party[0]),
            (ui(rng, k, ["紧急联系人"], ["Emergency contact"]), party[1]),
            (ui(rng, k, ["押金"], ["Deposit"]), ui(rng, k, ["¥2,000 已预授权"], ["£250 held on card"]))]
    for i, (label, value) in enumerate(rows):
        c.text(lx + 18, y + 110 + i * 34, label, 13, grey, "chrome")
        c.text(lx + 150, y + 110 + i * 34, fit(c, value, 13, lw - 170), 13, fg, "meta")
    # the checklist
    rx = lx + lw + 20
    rw = c.w - rx - 24
    c.rect(rx, top, rw, c.h - top - 24, white, radius=10, outline=rule)
    c.text(rx + 20, top + 16, ui(rng, k, ["出港检查"], ["Departure checklist"]), 15, fg, "chrome", bold=True)
    items = ui(rng, k, [["柴油加满", "水箱加满", "抽污完成", "煤气罐 2 个", "绞盘 2 把、钥匙", "救生衣 6 件", "舵柄销", "系泊桩和锤子", "船舱清洁"]],
               [["Diesel topped up", "Water tank filled", "Pump-out done", "Gas bottles x2", "Windlasses x2 and keys",
                 "Life jackets x6", "Tiller pin", "Mooring pins and mallet", "Cabin cleaned"]])
    done = rng.randrange(5, len(items))
    c.text_right(rx + rw - 20, top + 18, "%d / %d" % (done, len(items)), 13, grey, "chrome")
    y = top + 56
    for i, item in enumerate(items):
        ticked = i < done
        c.rect(rx + 20, y, 20, 20, accent if ticked else white, radius=4, outline=None if ticked else grey)
        if ticked:
            line(c, [(rx + 25, y + 10), (rx + 29, y + 15), (rx + 36, y + 5)], white, 2.4)
        c.text(rx + 54, y + 1, item, 14, fg if ticked else grey, "meta")
        if ticked:
            who = d[1] if i % 3 else d[2]
            c.text_right(rx + rw - 20, y + 2, "%s · %s" % (fit(c, who, 12, 150), "%d:%02d" % (8 + i // 3, 5 + i * 6)), 12, grey, "meta")
        c.rect(rx + 20, y + 30, rw - 40, 1, rule)
        y += 42
    c.text(rx + 20, y + 8, ui(rng, k, ["备注"], ["Notes"]), 13, grey, "chrome", bold=True)
    note = pick(rng, k, ["左舷少一个防撞球，已从仓库补上。", "船头灯不太亮，回来后换。"],
                ["One fender short on the port side, swapped in from the store.", "Headlight is dim, to be changed when she's back."])
    c.text(rx + 20, y + 32, fit(c, "%s — %s" % (note, d[1]), 13, rw - 40), 13, fg, "meta")
    bw = rw - 40
    c.rect(rx + 20, c.h - 92, bw, 44, accent if done == len(items) else mix(accent, white, 0.5), radius=8)
    label = ui(rng, k, ["租客签字并出港"], ["Hirer signs and boat goes"])
    c.text(rx + 20 + (bw - c.width(label, 15, True)) / 2, c.h - 80, label, 15, white, "chrome", bold=True)
    # the banner over the top
    group = ui(rng, k, ["{b}·换船班组"], ["{b} turnaround crew"]).format(b=base)
    text = "%s%s%s" % (k["asker"], "：" if not k["english"] else ": ", asked(rng, k, joined=True))
    nw = 600
    lines = wrap(c, text, 14, nw - 86)
    nh = 58 + 21 * len(lines)
    nx, ny = (c.w - nw) / 2, 30
    hide_under(c, nx, ny, nw, nh + 4)
    c.rect(nx + 2, ny + 4, nw, nh, (196, 198, 204), radius=16)
    c.rect(nx, ny, nw, nh, (250, 250, 252), radius=16)
    c.rect(nx + 16, ny + 16, 38, 38, (60, 190, 100), radius=9)
    c.rect(nx + 24, ny + 25, 22, 15, white, radius=7)  # the messenger's mark
    poly(c, [(nx + 28, ny + 38), (nx + 27, ny + 45), (nx + 34, ny + 39)], white)
    c.text(nx + 68, ny + 12, fit(c, group, 14, nw - 170), 14, fg, "meta", bold=True)
    c.text_right(nx + nw - 18, ny + 13, ui(rng, k, ["现在"], ["now"]), 12, grey, "time")
    yy = ny + 36
    for i, ln in enumerate(lines):
        if i == 0:
            named(c, nx + 68, yy, ln, k["asker"], 14, fg, "body")
        else:
            c.text(nx + 68, yy, ln, 14, fg, "body")
        yy += 21
    return c, k["truth"]


def cx_keeper_voice(rng, scale, fonts):
    """A lock keeper's direct chat with the designer on a phone, the asker's name its title: the designer's question,
    her photo of the lock, a notice she forwards from someone else, her voice message with its text under it holding
    the request, and a word on who to ask about the wording; the designer's answer on the right. The oldest
    messages scroll away when the request would not fit."""
    k = locks196(rng, *novel.item(rng, VOICE196))
    _, th = gen.theme(rng)
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey = th["text"], th["grey"]
    d = k["decoys"]
    lock = pick(rng, k, *LOCKS196)
    water = rng.choice([(96, 120, 104), (84, 110, 122), (110, 112, 90)])
    gen.status_bar(c, th, rng)
    gen.title_bar(c, th, rng, 28, fit(c, k["asker"], 17, 250), "sender")
    forwarded = (ui(rng, k, ["转发自 {n}"], ["Forwarded from {n}"]).format(n=d[2]),
                 pick(rng, k, ["{l}周二上午放水检修，八点到十二点不过船。", "明早{l}的上游闸门要换密封条，过闸会慢一点。"],
                      ["{l} is being drained Tuesday morning, no boats through 8 till 12.",
                       "New seals on {l}'s top gates tomorrow, so passage will be slow."]).format(l=lock))
    voice = ui(rng, k, ["转文字："], ["Transcript: "]) + asked(rng, k, joined=True)
    items = [("time", ui(rng, k, ["周二 16:20"], ["Tue 4:20 PM"])),
             ("me", pick(rng, k, ["今天闸上忙吗？", "这两天过闸的船多吗？"], ["Busy at the locks today?", "Many boats through this week?"])),
             ("photo", None),
             ("asker", pick(rng, k, LOCK_CHATTER196, EN_LOCK_CHATTER196)),
             ("forward", None),
             ("time", when196(rng, k)),
             ("voice", None),
             ("asker", pick(rng, k, ["上面写什么字可以问{n}，他在闸屋。", "文字的事找{n}，照片他那儿也有。"],
                                    ["Ask {n} at the lock cottage about the wording.", "{n} has the wording, and photos too."]).format(n=d[1])),
             ("me", pick(rng, k, ACKS196, EN_ACKS196))]
    other = mix(th["bg"], fg, 0.07) if th.get("outline") else th["other"]
    own = mix(th["bg"], th["accent"], 0.18) if th.get("outline") else th["own"]  # a white theme's bubbles are only outlined elsewhere

    def show(c, items, y):
        prev = None
        for kind, text in items:
            if kind == "time":
                c.text((c.w - c.width(text, 11)) / 2, y, text, 11, grey, "time")
                y += 28
                prev = None
                continue
            if kind == "me":
                face(c, c.w - 48, y, 36, d[0])
                y = bubble(c, 0, y, text, 14, 230, fg, own, "meta", right=c.w - 56) + 14
                prev = None
                continue
            if prev != "asker":
                face(c, 12, y, 36, k["asker"])
            prev = "asker"
            if kind == "asker":
                y = bubble(c, 56, y, text, 14, 250, fg, other, "meta") + 12
            elif kind == "photo":
                lock_view(c, 56, y, 220, 150, water)
                y += 162
            elif kind == "forward":
                head, said = forwarded
                lines = wrap(c, said, 13, 230)
                h = 44 + 19 * len(lines)
                c.rect(56, y, 260, h, other, radius=8)
                c.rect(66, y + 10, 3, h - 20, mix(other, fg, 0.25))
                c.text(78, y + 10, fit(c, head, 11, 226), 11, grey, "quote")
                for j, ln in enumerate(lines):
                    c.text(78, y + 30 + j * 19, ln, 13, fg, "quote")
                y += h + 12
            else:
                c.rect(56, y, 190, 40, other, radius=8)
                poly(c, [(70, y + 12), (70, y + 28), (83, y + 20)], fg)
                for j, bar in enumerate(wave):
                    c.rect(94 + j * 6, y + 20 - bar / 2, 3, bar, mix(other, fg, 0.6), radius=1)
                c.text(200, y + 11, "0:%02d" % secs, 13, fg, "chrome")
                y = bubble(c, 56, y + 46, voice, 13, 260, fg, mix(th["bg"], other, 0.6), "body") + 14
        return y

    secs = rng.randrange(24, 59)
    wave = [rng.choice([4, 8, 12, 16, 20]) for _ in range(16)]
    while show(Canvas(c.w, 3000, 1, th["bg"], fonts), items, 92) > c.h - 64 and items[0][0] != "voice":
        items.pop(0)
    show(c, items, 92)
    c.rect(0, c.h - 52, c.w, 52, th["bar"])
    c.circle(14, c.h - 42, 30, mix(th["bar"], fg, 0.12))
    c.rect(52, c.h - 44, c.w - 110, 36, th["panel"], radius=6)
    c.text_right(c.w - 16, c.h - 36, "+", 18, grey, "chrome")
    return c, k["truth"]


def cx_daybook_photo(rng, scale, fonts):
    """The lock keeper's day book photographed open on the hut's table: the printed heads of its columns (time,
    boat, up or down, steerer, notes) with the morning's passages written in, the keeper on duty named at the top,
    and on the facing page under the last passages a note handwritten to the designer with the request, signed by
    the asker under it; a windlass and a mug on the table."""
    k = locks196(rng, *novel.item(rng, DAYBOOK196), no_size=0.15)
    table = rng.choice([(120, 92, 64), (96, 78, 60), (140, 112, 80)])
    c = Canvas(1060, 780, scale, table, fonts)
    d = k["decoys"]
    for j in range(10):  # the table's planks
        c.rect(0, j * 80 + rng.uniform(0, 6), c.w, 2, mix(table, (0, 0, 0), 0.3))
    lock = pick(rng, k, *LOCKS196)
    paper, ink, rule = (246, 242, 228), (50, 52, 70), (176, 190, 210)
    pen = rng.choice([(30, 44, 120), (36, 36, 40)])
    bx, by, pw, ph = 60, 50, 460, 620
    c.rect(bx - 10, by + 8, pw * 2 + 20, ph + 6, mix(table, (0, 0, 0), 0.45), radius=6)  # the cover under the pages
    c.rect(bx, by, pw * 2, ph, paper)
    c.rect(bx + pw - 2, by, 4, ph, mix(paper, (0, 0, 0), 0.18))  # the gutter
    heads = ui(rng, k, [["时间", "船名", "上/下", "舵手", "备注"]], [["Time", "Boat", "Up/Dn", "Steerer", "Notes"]])
    cols = [0, 56, 168, 214, 338]
    # the base's hire boats among the private ones
    boats = pick(rng, k, [BOATS196[0] + ["知足号", "慢行号", "白鹅号", "半篙号", "听橹号", "闲云号"]],
                 [BOATS196[1] + ["Slow Coach", "Idle Hour", "Tranquility", "Sloe Gin", "Dunroamin", "Tortoise"]])
    rng.shuffle(boats)
    steerers = [d[2], d[3], d[4], d[5]] + others196(rng, k, 14)
    rng.shuffle(steerers)
    notes = pick(rng, k, [["租船", "头回过闸", "帮忙开闸", "", "", "等了20分"]], [["hire", "first time", "helped", "", "", "waited 20m"]])

    def written(cell, w):
        """A cell as the keeper writes it: a long name with its surname cut to an initial, or smaller."""
        if in_pen(c, HAND196, lambda c: c.width(cell, 15)) > w and " " in cell:
            cell = cell.split()[0] + " " + cell.split()[1][0] + "."
        for size in (15, 13, 12):
            if in_pen(c, HAND196, lambda c: c.width(cell, size)) <= w:
                break
        return cell, size

    def page(x, y0, n, clock, heads=heads):
        if heads:
            c.text(x + 20, y0, heads[0], 12, ink, "chrome", bold=True)
            for cx, h in zip(cols[1:], heads[1:]):
                c.text(x + 20 + cx, y0, h, 12, ink, "chrome", bold=True)
        top = 30 if heads else 0
        for cx in cols[1:]:
            c.rect(x + 14 + cx, y0 - 4, 1, top + 4 + n * 34, rule)
        y = y0 + top
        for _ in range(n):
            c.rect(x + 14, y - 4, pw - 28, 1, rule)
            boat = boats.pop(0)
            boats.append(boat)  # a boat down in the morning comes back up
            clock += rng.randrange(9, 40)
            cells = ["%d:%02d" % (clock // 60, clock % 60), boat, rng.choice("↑↓"), steerers.pop(0), rng.choice(notes)]
            for cx, cell, w in zip(cols, cells, [52, 104, 42, 112, 86]):
                cell, size = written(cell, w)
                pen_text(c, HAND196, x + 20 + cx, y + 4 + 15 - size, cell, size, pen, "time" if cx == 0 else "meta")
            y += 34
        c.rect(x + 14, y - 4, pw - 28, 1, rule)
        return y, clock

    # the left page: the book's head and the morning
    c.text(bx + 20, by + 20, ui(rng, k, ["船闸值班日志"], ["LOCK KEEPER'S DAY BOOK"]), 17, ink, "chrome", bold=True)
    c.text(bx + 20, by + 50, ui(rng, k, ["船闸：", "Lock: "], ["Lock: "]), 13, ink, "chrome")
    pen_text(c, HAND196, bx + 80, by + 46, lock, 17, pen, "meta")
    c.text(bx + 250, by + 50, ui(rng, k, ["值班："], ["On duty: "]), 13, ink, "chrome")
    pen_text(c, HAND196, bx + 250 + c.width(ui(rng, k, ["值班："], ["On duty: "]), 13), by + 46,
             in_pen(c, HAND196, fit, d[1], 17, 150), 17, pen, "meta")
    c.text(bx + 20, by + 78, ui(rng, k, ["日期："], ["Date: "]), 13, ink, "chrome")
    pen_text(c, HAND196, bx + 80, by + 74, ui(rng, k, ["3月18日 周二", "18/3 周二"], ["Tue 18/3"]), 17, pen, "time")
    y, clock = page(bx, by + 116, 12, 8 * 60 + 20)
    # the facing page: the afternoon, then the note
    y, clock = page(bx + pw, by + 26, 2, clock)
    x, w = bx + pw + 24, pw - 48
    note = in_pen(c, HAND196, wrap, asked(rng, k, joined=True), 19, w)
    for j in range(3 + len(note)):  # the page's own faint rules round the note
        c.rect(bx + pw + 14, y + 30 + j * 34, pw - 28, 1, mix(paper, rule, 0.6))
    y += 8
    pen_text(c, HAND196, x, y, pick(rng, k, ["给 {n}（设计）："], ["For {n} (design):"]).format(n=d[0]), 18, pen, "meta")
    y += 36
    for ln in note:
        if y > by + ph - 96:
            break
        pen_text(c, HAND196, x, y, ln, 19, pen, "body")
        y += 34
    pen_text(c, HAND196, x, y, pick(rng, k, ["多谢！"], ["Much obliged!"]), 18, pen, "meta")
    sign = pick(rng, k, ["—— "], ["— "]) + k["asker"]
    pen_text(c, HAND196, x + w - in_pen(c, HAND196, lambda c: c.width(sign, 19)), y + 34, sign, 19, pen, "sender")
    y += 84
    if y + 34 * 3 < by + ph - 10:  # the afternoon's passages go on under the note
        page(bx + pw, y, min(3, int((by + ph - 40 - y) // 34)), clock + 60, heads=())
    # the windlass and the mug
    windlass(c, 150, 728, 260)
    c.circle(930, 640, 110, (236, 232, 226))
    c.circle(944, 654, 82, rng.choice([(90, 56, 36), (150, 110, 70)]))
    photographed(c, rng)
    return c, k["truth"]


def cx_prep_board(rng, scale, fonts):
    """The hire company's season-opening board with one card open over it: the lists of cards behind (each with its
    labels and members' faces), dimmed; the open card's title, its list, members and labels, the due date where
    the asker gave one, her description with the request, and its activity: who added the card (the asker), who
    moved another card, a colleague's comment @-mentioning someone, the designer's answer."""
    k = content196(rng, *novel.item(rng, BOARD196))
    c = Canvas(1360, 820, scale, (236, 238, 242), fonts)
    fg, grey, rule = (30, 32, 40), (108, 112, 122), (220, 222, 228)
    accent = rng.choice([(0, 121, 191), (137, 96, 158), (81, 152, 57), (210, 144, 52)])
    white = (255, 255, 255)
    d = k["decoys"]
    base = pick(rng, k, *BASE196)
    c.rect(0, 0, c.w, c.h, mix(accent, white, 0.55))
    c.rect(0, 0, c.w, 48, mix(accent, (0, 0, 0), 0.3))
    c.text(20, 13, ui(rng, k, ["看板"], ["Boards"]), 16, white, "chrome", bold=True)
    c.text(140, 14, fit(c, ui(rng, k, ["{b} · 开航季准备"], ["{b} · season opening"]).format(b=base), 15, 560), 15, white, "chrome", bold=True)
    for i, who in enumerate([d[1], d[2], d[5], d[0]]):
        face(c, c.w - 190 + i * 26, 10, 28, who)
    lists = ui(rng, k, [["想法", "待办", "进行中", "等确认", "完成"]], [["Ideas", "To do", "Doing", "Waiting on", "Done"]])
    fillers = pick(rng, k, [["船舱窗帘换新", "码头地面重新划线", "救生衣年检", "官网订船页改版", "租客问卷", "煤气罐换供应商", "冬季保养收尾",
                             "停车场指示牌", "新员工带船培训", "给船刷防污漆", "补水软管换新", "钥匙挂板重做", "洗衣房排班", "四号船换床垫"]],
                   [["New cabin curtains", "Repaint the wharf lines", "Life jacket inspection", "Booking page refresh", "Hirer survey",
                     "New gas supplier", "Finish winter maintenance", "Car park signs", "Helm training for new staff",
                     "Blacking on two boats", "New water hoses", "Redo the key board", "Laundry rota", "Mattresses for boat 4"]])
    rng.shuffle(fillers)
    labels = ui(rng, k, [[("船队", (97, 189, 79)), ("宣传", (0, 121, 191)), ("安全", (235, 90, 70)), ("基地", (242, 214, 0))]],
                [[("Fleet", (97, 189, 79)), ("Marketing", (0, 121, 191)), ("Safety", (235, 90, 70)), ("Base", (242, 214, 0))]])
    people = [d[1], d[2], d[4], d[5]] + others196(rng, k, 2)
    lw = 250
    for i, name in enumerate(lists):
        x = 16 + i * (lw + 14)
        c.rect(x, 62, lw, c.h - 80, (241, 242, 244), radius=10)
        c.text(x + 14, 74, name, 14, fg, "chrome", bold=True)
        y = 104
        for j in range(rng.randrange(2, 4)):
            title = fillers.pop()
            tl = wrap(c, title, 13, lw - 40)
            h = 44 + 19 * len(tl)
            c.rect(x + 8, y, lw - 16, h, white, radius=8)
            colour = rng.choice(labels)[1]
            c.rect(x + 18, y + 10, 40, 8, colour, radius=4)
            for m, ln in enumerate(tl):
                c.text(x + 18, y + 24 + m * 19, ln, 13, fg, "meta")
            face(c, x + lw - 42, y + h - 30, 22, rng.choice(people))
            y += h + 8
        c.text(x + 16, y + 6, ui(rng, k, ["+ 添加卡片"], ["+ Add a card"]), 13, grey, "chrome")
    # the open card over the dimmed board: its words first, so the card can be measured before it is drawn
    title = capital(k["deliverable"])
    in_list = ui(rng, k, ["在列表「{l}」中"], ["in list {l}"]).format(l=lists[1])
    heads = ui(rng, k, [("成员", "标签", "截止日期", "描述", "动态", "写评论…")], [("Members", "Labels", "Due", "Description", "Activity",
                                                                          "Write a comment…")])
    tags = [labels[1], rng.choice([labels[0], labels[3]])]
    due_text = due(k)
    if k["truth"]["title_key"] in ("短假优惠", "short breaks"):
        context = pick(rng, k, ["订船的人越来越多是在手机上看的。"], ["More and more people look at us on their phones."])
    else:
        context = pick(rng, k, ["去年的那份是复印的，租客说看不清楚。"], ["Last year's was photocopied and hirers said they couldn't read it."])
    text = asked(rng, k, deadline=False, joined=rng.random() < 0.5)
    moved = fillers[0] if fillers else pick(rng, k, ["租客问卷"], ["Hirer survey"])
    log = [(d[0], pick(rng, k, ACKS196, EN_ACKS196), ui(rng, k, ["1小时前"], ["1 hour ago"]), True),
           (d[1], "@%s %s" % (d[2], pick(rng, k, ["价格表最终版在你那儿吧？", "船的照片上周拍了新的"], ["you've got the final prices, haven't you?",
                                                                                 "new photos of the boats went in last week"])),
            ui(rng, k, ["昨天 17:20"], ["yesterday at 5:20 PM"]), True),
           (d[5], ui(rng, k, ["把「{c}」移到了完成"], ["moved {c} to Done"]).format(c=moved), ui(rng, k, ["昨天 09:02"], ["yesterday at 9:02 AM"]),
            False),
           (k["asker"], ui(rng, k, ["将此卡片添加到 {l}"], ["added this card to {l}"]).format(l=lists[1]), ui(rng, k, ["3天前"], ["3 days ago"]),
            False)]
    side = ui(rng, k, [("添加到卡片", ["成员", "标签", "清单", "日期", "附件"], "操作", ["移动", "复制", "归档"])],
              [("Add to card", ["Members", "Labels", "Checklist", "Dates", "Attachment"], "Actions", ["Move", "Copy", "Archive"])])
    mw = 780
    mx = (c.w - mw) / 2
    x, w = mx + 28, 540

    def icon(c, x, y):  # a section's mark: three short bars
        for b in range(3):
            c.rect(x + 2, y + 5 + b * 5, 14 - b * 3, 2, fg)

    def card(c, my):
        y = lines_at(c, x + 30, my + 22, title, 20, fg, "meta", w - 30, 1.3, bold=True)
        c.text(x + 30, y + 2, in_list, 12, grey, "chrome")
        y += 34
        c.text(x + 30, y, heads[0], 12, grey, "chrome", bold=True)
        c.text(x + 160, y, heads[1], 12, grey, "chrome", bold=True)
        if due_text:
            c.text(x + 340, y, heads[2], 12, grey, "chrome", bold=True)
        y += 22
        face(c, x + 30, y, 30, d[0])
        c.circle(x + 66, y, 30, (226, 228, 232))
        c.text(x + 75, y + 3, "+", 18, grey, "chrome")
        xx = x + 160
        for name, colour in tags:
            tw = c.width(name, 12) + 20
            c.rect(xx, y, tw, 30, colour, radius=4)
            c.text(xx + 10, y + 7, name, 12, white if colour != (242, 214, 0) else fg, "chrome", bold=True)
            xx += tw + 6
        if due_text:
            c.rect(x + 340, y, min(c.width(due_text, 13) + 24, w - 320), 30, (226, 228, 232), radius=4)
            c.text(x + 352, y + 6, fit(c, due_text, 13, w - 364), 13, fg, "body")
        y += 52
        icon(c, x, y)
        c.text(x + 30, y + 2, heads[3], 15, fg, "chrome", bold=True)
        y = lines_at(c, x + 30, y + 32, context, 14, fg, "meta", w - 30, 1.55)
        y = lines_at(c, x + 30, y, text, 14, fg, "body", w - 30, 1.55) + 18
        icon(c, x, y)
        c.text(x + 30, y + 2, heads[4], 15, fg, "chrome", bold=True)
        y += 36
        face(c, x, y, 30, d[0])
        c.rect(x + 40, y, w - 40, 34, white, radius=6, outline=rule)
        c.text(x + 52, y + 8, heads[5], 13, grey, "chrome")
        y += 52
        for who, what, when, comment in log:
            face(c, x, y, 30, who)
            if comment:
                c.text(x + 40, y, fit(c, who, 13, 300), 13, fg, "meta", bold=True)
                c.text(x + 48 + c.width(fit(c, who, 13, 300), 13, True), y + 1, when, 11, grey, "time")
                lines = wrap(c, what, 13, w - 64)[:2]
                c.rect(x + 40, y + 22, w - 40, 14 + 19 * len(lines), white, radius=6, outline=rule)
                for m, ln in enumerate(lines):
                    c.text(x + 52, y + 29 + m * 19, ln, 13, fg, "meta")
                y += 46 + 19 * len(lines)
            else:
                named(c, x + 40, y, fit(c, "%s %s" % (who, what), 13, w - 40), k["asker"], 13, fg, "meta")
                c.text(x + 40, y + 19, when, 11, grey, "time")
                y += 44
        sx = mx + mw - 196
        for g, (head, buttons) in enumerate(((side[0], side[1]), (side[2], side[3]))):
            top = my + 110 + g * 240
            c.text(sx, top, head, 12, grey, "chrome", bold=True)
            for i, b in enumerate(buttons):
                c.rect(sx, top + 24 + i * 40, 170, 32, (226, 228, 232), radius=4)
                c.text(sx + 12, top + 31 + i * 40, b, 13, fg, "chrome")
        return max(y, my + 480)

    mh = card(Canvas(c.w, 3000, 1, white, fonts), 0) + 10
    my = max(20, (c.h - mh) / 2)
    c.image = Image.blend(c.image, Image.new("RGB", c.image.size, (0, 0, 0)), 0.45)
    c.draw = ImageDraw.Draw(c.image)
    hide_under(c, mx, my, mw, mh)
    c.rect(mx, my, mw, mh, (244, 245, 247), radius=10)
    c.text_right(mx + mw - 22, my + 18, "×", 22, grey, "chrome")
    card(c, my)
    return c, k["truth"]


def cx_volunteer_invite(rng, scale, fonts):
    """The waterway trust's calendar on a desktop, a volunteers' week in its grid (each event with its own people),
    and the selected event's panel at the right: the spring briefing for the volunteer lock keepers, "asker invited
    you" with her face, the time and the lock cottage it is held in, the guests with their answers, and the notes
    (the agenda, then the request); the briefing's own date is not the request's."""
    k = locks196(rng, *novel.item(rng, INVITE196), no_size=0.1)
    c = Canvas(1340, 820, scale, (255, 255, 255), fonts)
    fg, grey, rule = (32, 33, 36), (95, 99, 104), (225, 227, 231)
    accent = rng.choice([(11, 128, 67), (26, 115, 232), (142, 36, 170)])
    d = k["decoys"]
    me = d[0]
    trust = pick(rng, k, *TRUST196)
    lock = pick(rng, k, *LOCKS196)
    c.rect(0, 0, c.w, 60, (255, 255, 255))
    c.rect(0, 60, c.w, 1, rule)
    c.rect(20, 16, 28, 28, accent, radius=6)
    c.text(60, 18, ui(rng, k, ["日历"], ["Calendar"]), 19, fg, "chrome")
    c.rect(180, 16, 60, 28, (255, 255, 255), radius=14, outline=rule)
    c.text(192, 21, ui(rng, k, ["今天"], ["Today"]), 13, fg, "chrome")
    month = ui(rng, k, ["2025年3月"], ["March 2025"])
    c.text(300, 18, month, 19, fg, "chrome")
    c.text_right(c.w - 70, 21, fit(c, trust, 13, 300), 13, grey, "meta")
    face(c, c.w - 52, 14, 32, me)
    # the small month and the calendars
    c.text(24, 80, month, 13, fg, "chrome", bold=True)
    days = ui(rng, k, [list("一二三四五六日")], [list("MTWTFSS")])
    for i, dname in enumerate(days):
        c.text(26 + i * 26, 106, dname, 11, grey, "chrome")
    for n in range(31):
        col, row = (n + 5) % 7, (n + 5) // 7
        if n + 1 == 15:
            c.circle(20 + col * 26, 124 + row * 24, 22, accent)
        c.text(24 + col * 26 + (4 if n < 9 else 0), 128 + row * 24, str(n + 1), 11, (255, 255, 255) if n + 1 == 15 else fg, "chrome")
    c.text(24, 290, ui(rng, k, ["我的日历"], ["My calendars"]), 13, fg, "chrome", bold=True)
    for i, (name, colour) in enumerate(ui(rng, k, [[("闸口值班", accent), ("志愿者", (230, 124, 115)), ("维修", (246, 191, 38))]],
                                          [[("Lock duty", accent), ("Volunteers", (230, 124, 115)), ("Repairs", (246, 191, 38))]])):
        c.rect(26, 320 + i * 28, 14, 14, colour, radius=3)
        c.text(50, 318 + i * 28, name, 13, fg, "chrome")
    # the week
    gx, gw = 280, 610
    dw = gw / 7
    dates = [10 + i for i in range(7)]
    for i, (dname, n) in enumerate(zip(days, dates)):
        c.text(gx + i * dw + 10, 74, dname, 11, grey, "chrome")
        c.text(gx + i * dw + 10, 90, str(n), 18, accent if n == 15 else fg, "chrome")
    top, hh = 130, 58
    for h in range(8, 19):
        yy = top + (h - 8) * hh
        c.text_right(gx - 8, yy - 6, "%02d:00" % h if not k["ui_en"] else "%d %s" % ((h - 1) % 12 + 1, "AM" if h < 12 else "PM"), 10, grey,
                     "time")
        c.rect(gx, yy, gw, 1, rule)
    for i in range(8):
        c.rect(gx + i * dw, top - 50, 1, c.h - top + 50, rule)
    briefing = pick(rng, k, ["志愿闸工春季碰头会", "志愿闸工开季培训"], ["Volunteer lock keepers' spring briefing", "Volunteer lock keepers' season start"])
    events = [(0, 9, 3, pick(rng, k, ["{l} 值班"], ["Duty at {l}"]).format(l=lock), accent),
              (1, 13, 1.5, pick(rng, k, ["和 {n} 看闸门"], ["Gate check with {n}"]).format(n=d[4]), (246, 191, 38)),
              (2, 9, 3, pick(rng, k, ["{l} 值班"], ["Duty at {l}"]).format(l=lock), accent),
              (3, 10, 1, pick(rng, k, ["{n} 的电话"], ["Call with {n}"]).format(n=d[2]), (230, 124, 115)),
              (5, 10, 2, briefing, (230, 124, 115)),
              (6, 14, 2, pick(rng, k, ["清理纤道 · {n}"], ["Towpath litter pick · {n}"]).format(n=d[5]), (230, 124, 115))]
    for day, start, length, title, colour in events:
        ex, ey = gx + day * dw + 3, top + (start - 8) * hh + 2
        sel = title == briefing
        c.rect(ex, ey, dw - 6, length * hh - 4, colour if sel else mix(colour, (255, 255, 255), 0.7), radius=5)
        yy = ey + 6
        for ln in wrap(c, title, 11, dw - 18)[:int((length * hh - 8) // 15)]:
            c.text(ex + 6, yy, ln, 11, (255, 255, 255) if sel else fg, "meta", bold=sel)
            yy += 15
    # the event's panel
    px = gx + gw + 24
    pw = c.w - px - 20
    c.rect(px, 74, pw, c.h - 90, (255, 255, 255), radius=10, outline=rule)
    c.rect(px, 74, pw, 6, (230, 124, 115), radius=3)
    x, w = px + 24, pw - 48
    y = lines_at(c, x, 100, briefing, 19, fg, "meta", w, 1.35, bold=True) + 4
    c.text(x, y, ui(rng, k, ["3月15日 周六 · 10:00 – 12:00"], ["Saturday, 15 March · 10:00 AM – 12:00 PM"]), 13, grey, "time")
    y += 24
    c.text(x, y, fit(c, pick(rng, k, ["{l} 闸屋"], ["Lock cottage, {l}"]).format(l=lock), 13, w), 13, grey, "meta")
    y += 36
    face(c, x, y, 36, k["asker"])
    named(c, x + 46, y + 1, fit(c, ui(rng, k, ["{n} 邀请你参加"], ["{n} invited you"]).format(n=k["asker"]), 14, w - 46), k["asker"], 14, fg,
          "meta", bold=True)
    c.text(x + 46, y + 21, ui(rng, k, ["组织者 · 志愿者协调"], ["Organiser · volunteer coordinator"]), 11, grey, "chrome")
    y += 54
    guests = [(d[1], 0), (d[2], 0), (d[3], 1), (d[5], 2)] + [(o, 0) for o in others196(rng, k, 1)]
    answers = ui(rng, k, [["参加", "可能", "未回复"]], [["Going", "Maybe", "Awaiting"]])
    c.text(x, y, ui(rng, k, ["{n} 位嘉宾"], ["{n} guests"]).format(n=len(guests) + 2), 13, fg, "chrome", bold=True)
    c.text_right(x + w, y, ui(rng, k, ["{a} 人参加"], ["{a} yes"]).format(a=sum(1 for _, a in guests if a == 0) + 1), 12, grey, "chrome")
    y += 28
    for who, a in guests:
        face(c, x, y, 26, who)
        c.text(x + 36, y + 4, fit(c, who, 13, w - 130), 13, fg, "meta")
        c.text_right(x + w, y + 5, answers[a], 11, grey, "chrome")
        y += 34
    y += 6
    c.rect(x, y, w, 1, rule)
    y += 14
    agenda = pick(rng, k, ["议程：1. 今年的值班表 2. 新的过闸指引 3. 安全复习", "带上自己的绞盘，茶水有。"],
                  ["Agenda: 1. this year's rota 2. the new passage guide 3. safety refresher", "Bring your own windlass, tea provided."])
    y = lines_at(c, x, y, agenda, 13, fg, "meta", w, 1.55) + 4
    y = lines_at(c, x, y, pick(rng, k, ["另外，", "还有一件事："], ["Also, while I think of it:", "One more thing for design:"]), 13, fg, "meta", w,
                 1.55)
    lines_at(c, x, y, asked(rng, k, joined=rng.random() < 0.6), 13, fg, "body", w, 1.55)
    by = c.h - 62
    c.rect(px, by - 14, pw, 1, rule)
    c.text(x, by, ui(rng, k, ["参加？"], ["Going?"]), 13, fg, "chrome")
    xx = x + 70
    for b in ui(rng, k, [["是", "否", "可能"]], [["Yes", "No", "Maybe"]]):
        xx = chip(c, xx, by - 4, b, 13, fg, (241, 243, 244), "chrome") + 6
    return c, k["truth"]


def cx_fleet_record(rng, scale, fonts):
    """The hire company's fleet system open on one boat: her picture and particulars at the top, her tabs, and the
    requests tab showing one record in label and value rows (raised by the asker, the base, handled by the
    designer, approved by the manager, the size and the date needed) with its details; her coming bookings with
    each hirer, and the engineers' log of her maintenance, down the right."""
    k = content196(rng, *novel.item(rng, RECORD196), no_size=0.1, no_deadline=0.1)
    c = Canvas(1320, 820, scale, (240, 242, 245), fonts)
    fg, grey, rule = (28, 32, 40), (108, 114, 126), (222, 225, 230)
    accent = rng.choice([(20, 96, 160), (0, 120, 100), (150, 70, 40)])
    white = (255, 255, 255)
    d = k["decoys"]
    base = pick(rng, k, *BASE196)
    boat = pick(rng, k, *BOATS196)
    paint, trim = rng.choice(PAINT196), rng.choice(TRIM196)
    c.rect(0, 0, 210, c.h, mix(accent, (0, 0, 0), 0.5))
    c.text(22, 18, ui(rng, k, ["船队通"], ["FleetDeck"]), 18, white, "chrome", bold=True)
    for i, m in enumerate(ui(rng, k, [["总览", "船队", "订单", "基地", "维修", "需求", "报表"]],
                             [["Overview", "Fleet", "Bookings", "Bases", "Maintenance", "Requests", "Reports"]])):
        if i == 1:
            c.rect(0, 70 + i * 44, 210, 42, mix(accent, (0, 0, 0), 0.25))
        c.text(26, 82 + i * 44, m, 13, (230, 234, 240), "chrome", bold=i == 1)
    c.rect(210, 0, c.w - 210, 54, white)
    c.rect(210, 54, c.w - 210, 1, rule)
    c.text(232, 18, ui(rng, k, ["船队 / {b}"], ["Fleet / {b}"]).format(b=boat), 13, grey, "chrome")
    face(c, c.w - 46, 11, 32, d[4])
    c.text_right(c.w - 56, 18, d[4], 13, fg, "meta")
    # the boat's head
    px, pw = 232, 700
    c.rect(px, 72, pw, 124, white, radius=8, outline=rule)
    c.rect(px + 16, 86, 200, 96, (210, 226, 234), radius=6)
    c.rect(px + 16, 150, 200, 32, (96, 118, 104))
    narrowboat(c, px + 26, 110, 180, 56, paint, trim)
    c.text(px + 236, 92, boat, 22, fg, "meta", bold=True)
    length = rng.choice([45, 57, 62, 68])
    c.text(px + 236, 128, ui(rng, k, ["{f} 英尺 · {n} 铺 · 驻{b}"], ["{f} ft · sleeps {n} · based at {b}"]).format(f=length, n=rng.choice([4, 6, 8]),
                                                                                                          b=base), 13, grey, "meta")
    chip(c, px + 236, 154, ui(rng, k, ["出租中，周五回港"], ["Out on hire, back Friday"]), 12, (120, 70, 0), (255, 226, 160), "chrome")
    # the tabs and the record
    y = 214
    tabs = ui(rng, k, [["概况", "订单", "维修", "需求 (1)"]], [["Overview", "Bookings", "Maintenance", "Requests (1)"]])
    xx = px
    for i, tab in enumerate(tabs):
        c.text(xx, y, tab, 14, accent if i == 3 else grey, "chrome", bold=i == 3)
        if i == 3:
            c.rect(xx, y + 26, c.width(tab, 14, True), 3, accent)
        xx += c.width(tab, 14, True) + 30
    c.rect(px, y + 29, pw, 1, rule)
    y += 46
    c.rect(px, y, pw, c.h - y - 20, white, radius=8, outline=rule)
    no = "RQ-%04d" % rng.randrange(100, 9999)
    c.text(px + 24, y + 18, no, 18, fg, "meta", bold=True)
    chip(c, px + 36 + c.width(no, 18, True), y + 20, ui(rng, k, ["已批准"], ["Approved"]), 12, white, accent, "chrome")
    c.text(px + 24, y + 52, fit(c, capital(k["deliverable"]), 15, pw - 48), 15, fg, "meta")
    c.rect(px + 24, y + 82, pw - 48, 1, rule)
    rows = [(ui(rng, k, ["提出人"], ["Raised by"]), k["asker"], "sender"),
            (ui(rng, k, ["所属基地"], ["Base"]), base, "meta"),
            (ui(rng, k, ["处理人"], ["Handled by"]), d[0], "meta"),
            (ui(rng, k, ["批准人"], ["Approved by"]), d[1], "meta"),
            (ui(rng, k, ["成品尺寸"], ["Size"]), dash(k["size_text"]), "body"),
            (ui(rng, k, ["需要日期"], ["Needed by"]), dash(due(k)), "body")]
    lab = 120
    yy = face_rows(c, px + 24, y + 96, rows, (k["asker"], d[0], d[1]), lab, pw - lab - 60, fg, grey, step=34)
    c.rect(px + 24, yy + 2, pw - 48, 1, rule)
    c.text(px + 24, yy + 16, ui(rng, k, ["需求说明"], ["Details"]), 13, grey, "chrome")
    text = asked(rng, k, size=False, deadline=False)
    if rng.random() < 0.5:
        text = pick(rng, k, ["这条船下个月要上杂志的租船专题。\n", "她是今年新进船队的，这个还没有。\n"],
                    ["She's in a magazine's boating holidays piece next month.\n",
                     "She's new to the fleet this year and hasn't got one yet.\n"]) + text
    lines = wrap(c, text, 14, pw - 76)
    c.rect(px + 24, yy + 40, pw - 48, 24 + 22 * len(lines), (249, 250, 251), radius=6, outline=rule)
    lines_at(c, px + 38, yy + 52, text, 14, fg, "body", pw - 76, 1.57)
    yy += 64 + 22 * len(lines)
    c.text(px + 24, yy, ui(rng, k, ["附件：{b}_船身照片.jpg（2.1MB）"], ["Attachment: {b}_side.jpg (2.1 MB)"]).format(b=boat), 12, accent, "meta")
    yy += 34
    if yy + 70 < c.h - 30:  # a colleague's word under the record
        face(c, px + 24, yy, 28, d[5])
        c.text(px + 62, yy, fit(c, d[5], 13, 300), 13, fg, "meta", bold=True)
        c.text(px + 70 + c.width(fit(c, d[5], 13, 300), 13, True), yy + 1, ui(rng, k, ["昨天 16:12"], ["Yesterday 4:12 PM"]), 11, grey, "time")
        said = "@%s %s" % (d[2], pick(rng, k, ["她周五回港，那天下午能量尺寸", "船在干坞那周可以顺便装上"],
                                         ["she's back Friday, measure up that afternoon", "we could fit it the week she's in dry dock"]))
        c.text(px + 62, yy + 22, fit(c, said, 13, pw - 100), 13, fg, "meta")
    # the bookings and the log
    sx = px + pw + 20
    sw = c.w - sx - 20
    c.rect(sx, 72, sw, 330, white, radius=8, outline=rule)
    c.text(sx + 18, 88, ui(rng, k, ["接下来的订单"], ["Coming bookings"]), 14, fg, "chrome", bold=True)
    hirers = [d[3], d[5]] + others196(rng, k, 3)
    spans = ui(rng, k, [["3/21–3/28", "3/28–4/4", "4/4–4/7", "4/11–4/18", "4/18–4/25"]],
               [["21–28 Mar", "28 Mar–4 Apr", "4–7 Apr", "11–18 Apr", "18–25 Apr"]])
    nights = ["7", "7", "3", "7", "7"]
    y = 122
    for who, span, n in zip(hirers, spans, nights):
        face(c, sx + 18, y, 26, who)
        c.text(sx + 54, y, fit(c, who, 13, sw - 80), 13, fg, "meta")
        c.text(sx + 54, y + 18, ui(rng, k, ["{s} · {n}晚"], ["{s} · {n} nights"]).format(s=span, n=n), 11, grey, "time")
        y += 54
    c.rect(sx, 418, sw, c.h - 438, white, radius=8, outline=rule)
    c.text(sx + 18, 434, ui(rng, k, ["维修记录"], ["Maintenance log"]), 14, fg, "chrome", bold=True)
    log = [(d[2], ui(rng, k, ["换了机油和滤芯"], ["oil and filters changed"]), ui(rng, k, ["3/12"], ["12 Mar"])),
           (d[2], ui(rng, k, ["船底刷防污漆"], ["hull blacked"]), ui(rng, k, ["2/26"], ["26 Feb"])),
           (others196(rng, k, 1)[0], ui(rng, k, ["修好厕所泵"], ["toilet pump fixed"]), ui(rng, k, ["2/9"], ["9 Feb"])),
           (None, ui(rng, k, ["冬季保养开始"], ["Winter maintenance started"]), ui(rng, k, ["1/6"], ["6 Jan"]))]
    timeline(c, sx + 18, 470, sw - 36, log, (fg, grey, accent), step=40, cut=60)
    return c, k["truth"]


LOOKS196 = {name[3:]: f for name, f in globals().items() if name.startswith("cx_")}


if __name__ == "__main__":
    novel.main_of(LOOKS196, "novel196.")
