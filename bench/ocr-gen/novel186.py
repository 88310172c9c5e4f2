#!/usr/bin/python3 -B
"""A hundred-and-eighty-sixth group of screens, all from vintage car restorers (a
vintage motor club's group chat on a phone with a run's route card shared into
it, the workshop manager's mail in a browser's webmail forwarding an owner's
mail about his car, the club website's noticeboard post with its byline and
comments, the workshop's job board with one card's panel open over it, a
direct chat on a phone with the voice messages turned into text, a clipboard
and a handwritten card on a car's primed wing photographed, an online form's
responses open on one answer, a photo album shared from the cloud with its
note), with names, deliverables, asks, sizes, deadlines, labels and chatter of
their own.

For evaluation only: these looks and this vocabulary are never trained or
tuned on, so the score on them is a check of how far the engine reads screens
it was not fitted to. Keep this file out of every training command; score
the set once.

  /usr/bin/python3 -B novel186.py --out DIR [--seed novel186] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel186.<look>", held out), so score.py reads the set
unchanged.
"""

import math

import gen
import novel
from draw import Canvas
from novel import asked, capital, chip, dash, due, face, lines_at, mix, pick, wrap
from novel5 import fit, ui
from novel16 import chat_end, chat_feed, face_rows, in_pen, named, pen_text, photographed
from novel130 import hide_under
from novel160 import line, poly

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

COMMON186 = "车卫辛齐鲁颜饶宁"
RARE186 = "乘御"
GIVEN186 = ["骋原", "辙明", "轫秋", "骐远", "骏声", "骋川", "辙言", "迅之", "驰言", "轲远", "轼青", "轲宁", "驹白"]
EN_FIRST186 = ["Selwyn", "Dudley", "Clarence", "Hubert", "Basil", "Maud", "Violet", "Lilian", "Freda", "Queenie"]
EN_LAST186 = ["Tappin", "Gudgeon", "Mallinder", "Spokes", "Brightmore", "Duerden", "Smalley", "Woolhouse", "Staniforth", "Silcock"]
PINYIN186 = ["Che Chengyuan", "Wei Zheming", "Xin Renqiu", "Qi Qiyuan", "Rao Junsheng", "Ning Shiqing"]

ASKS186 = ["想请设计给咱们搞一份{d}", "{d}的事能不能请设计帮出个稿", "我们这边缺个{d}，想请设计动动手", "设计那边方便的话，帮出个{d}"]
EN_ASKS186 = ["Could design tune up a {d} for us?", "Would design be able to turn us out a {d}?",
              "We'd be ever so pleased with a {d} from design", "Might someone in design take on a {d}?"]
# show stands and boards are measured large, booklets as pages, posts in pixels, lettering on a door long and low;
# cards, decals, rally plates and brass plaques each in sizes of their own
LARGE186 = ([("宽5.7米 高2.3米", "5.7m×2.3m"), ("360×240厘米", "360cm×240cm"), ("2950×1180mm", "2950mm×1180mm"), ("A2 立在画架上", "A2")],
            [("5.7 m wide by 2.3 m high", "5.7m×2.3m"), ("360 x 240 cm", "360cm×240cm"), ("2950 x 1180 mm", "2950mm×1180mm"),
             ("A2, stood on an easel", "A2")])
CARD186 = ([("124×88毫米 厚卡", "124mm×88mm"), ("9.5×13.5cm", "9.5cm×13.5cm")],
           [("124 x 88 mm, on thick card", "124mm×88mm"), ("9.5 by 13.5 cm", "9.5cm×13.5cm")])
DECAL186 = ([("66×39毫米", "66mm×39mm"), ("82×54毫米", "82mm×54mm")], [("66 by 39 mm", "66mm×39mm"), ("82 x 54 mm", "82mm×54mm")])
PLATE186 = ([("330×145毫米", "330mm×145mm"), ("宽31厘米 高16厘米", "31cm×16cm")],
            [("330 x 145 mm", "330mm×145mm"), ("31 cm wide by 16 cm high", "31cm×16cm")])
PLAQUE186 = ([("92×28毫米 黄铜", "92mm×28mm"), ("75×32mm", "75mm×32mm")], [("92 x 28 mm, in brass", "92mm×28mm"), ("75 by 32 mm", "75mm×32mm")])
PAGE186 = ([("230×230毫米 方册", "230mm×230mm"), ("A4 横版 线圈装", "A4"), ("B5 锁线 32页", "B5")],
           [("230 x 230 mm, square", "230mm×230mm"), ("A4 landscape, wire-bound", "A4"), ("B5, sewn, 32pp", "B5")])
SCREEN186 = ([("1440*1800 竖图", "1440×1800"), ("2400*1020 横图", "2400×1020"), ("1080*1350", "1080×1350")],
             [("1440 x 1800 px", "1440×1800"), ("2400 by 1020, for the website", "2400×1020"), ("1080 by 1350", "1080×1350")])
DOOR186 = ([("1180×420毫米", "1180mm×420mm"), ("宽96厘米 高34厘米", "96cm×34cm")],
           [("1180 x 420 mm", "1180mm×420mm"), ("96 by 34 cm", "96cm×34cm")])
# what each look's asker is most likely to want, each with the sizes it is measured in
CHAT186 = [(("拉力赛车头号牌", "车头号牌"), ("rally plate for the club run", "rally plate"), [PLATE186]),
           (("车友会春季巡游海报", "春季巡游"), ("spring tour poster", "spring tour poster"), [LARGE186, SCREEN186]),
           (("周日早餐车聚宣传图", "早餐车聚"), ("Sunday breakfast meet graphic", "breakfast meet"), [SCREEN186])]
# with what the car's owner wrote that brought it about
MAIL186 = [(("交车仪式请柬", "交车仪式"), ("handover day invitation", "handover day"), [CARD186, PAGE186],
            ("你好，车子的照片收到了，漆面比我想的还好。交车那天家里人都想来，我还想请几位老朋友，大概三十人，想办得正式一点。",
             "Thank you for the photos, the paint is better than I dared hope. The whole family wants to be there when she's "
             "handed back, and I'd like to ask a few old friends, thirty or so, so I'd like it done properly.")),
           (("修复档案册封面", "档案册封面"), ("restoration record book cover", "record book cover"), [PAGE186],
            ("车间发来的进度照片我都存着，想把从拆解到完工的过程做成一本册子留给孩子们。老照片和原始购车单据我这里也有。",
             "I've kept every progress photo you've sent. I'd like the whole story, strip-down to finish, in a book for the "
             "grandchildren. I have the old photographs and the original bill of sale too.")),
           (("车展展示牌", "车展展示牌"), ("concours display board", "concours display board"), [LARGE186],
            ("今年的古董车展我报上名了，车会停在草坪区。主办方说每台车旁边可以立一块牌子讲讲它的来历，能请你们帮忙吗？",
             "I've entered her for the concours this year; she'll be out on the lawn. The organisers say each car can have a "
             "board beside her telling her story. Could you help with that?"))]
NOTICE186 = [(("配件交换日海报", "配件交换日"), ("autojumble poster", "autojumble"), [LARGE186, SCREEN186]),
             (("会员年历", "会员年历"), ("members' calendar", "members' calendar"), [PAGE186]),
             (("挡风玻璃通行贴", "通行贴"), ("windscreen pass for the rally", "windscreen pass"), [DECAL186])]
# the board's cards also carry their label and the reason they were raised
BOARD186 = [(("车间临街招牌", "临街招牌"), ("workshop frontage sign", "frontage sign"), [LARGE186, DOOR186], 3,
             ("上周有三位客户开过了门口都没看见我们。", "Three customers drove straight past us last week.")),
            (("发动机舱复刻贴标", "复刻贴标"), ("set of reproduction engine bay decals", "engine bay decals"), [DECAL186], 0,
             ("原厂的贴标早就买不到了，评审会看这些细节。", "The original decals haven't been made for years and the judges look.")),
            (("修复服务价目手册", "价目手册"), ("restoration services price guide", "price guide"), [PAGE186], 1,
             ("客户每次来都问大概要花多少钱，我们一直是口头说。", "Every customer asks what it costs and we only ever say it out loud."))]
VOICE186 = [(("开放车间日海报", "开放车间日"), ("open workshop day poster", "open workshop day"), [LARGE186, SCREEN186]),
            (("修复前后对比图", "修复前后对比"), ("then and now post for the restoration", "then and now post"), [SCREEN186]),
            (("保养提醒明信片", "保养提醒"), ("service reminder postcard", "service reminder"), [CARD186])]
WING186 = [(("仪表台纪念铭牌", "纪念铭牌"), ("dashboard commemorative plaque", "dashboard plaque"), [PLAQUE186]),
           (("售车挡风玻璃卡", "售车卡"), ("sale card for the windscreen", "sale card"), [CARD186]),
           (("厢式车车门字样", "车门字样"), ("door lettering for the old van", "door lettering"), [DOOR186])]
FORM186 = [(("车展展位背景板", "展位背景板"), ("show stand backdrop", "stand backdrop"), [LARGE186]),
           (("拍卖预展图录内页", "图录内页"), ("auction catalogue spread", "catalogue spread"), [PAGE186]),
           (("车友会徽章贴", "徽章贴"), ("club badge sticker", "badge sticker"), [DECAL186])]
ALBUM186 = [(("完工车辆官网大图", "官网大图"), ("website hero picture of the finished car", "website hero"), [SCREEN186]),
            (("修复历程长图", "修复历程"), ("restoration story carousel", "restoration story"), [SCREEN186]),
            (("车主纪念相册封面", "纪念相册"), ("owner's memento album cover", "memento album"), [PAGE186])]

SIZE_FORMS186 = ["幅面做到{s}", "尺寸定在{s}", "成品出{s}"]
EN_SIZE_FORMS186 = ["brought out to {s}", "built to {s}", "with the finished size {s}"]
DEADLINES186 = [("拉力赛发车前", "拉力赛发车"), ("5月24日上午十点前", "5月24日上午十点"), ("老爷车巡游前", "老爷车巡游"),
                ("车主提车前", "车主提车"), ("拍卖预展前", "拍卖预展"), ("周六山道爬坡赛前", "周六山道爬坡赛")]
EN_DEADLINES186 = [("before the rally flags off", "rally flags off"), ("by 10am on the 24th", "10am on the 24th"),
                   ("ahead of the concours judging", "concours judging"), ("before the owner collects", "owner collects"),
                   ("before the auction preview", "auction preview"), ("before Saturday's hill climb", "Saturday's hill climb")]
DEADLINE_FORMS186 = ["{t}务必落实好", "{t}要交到车间", "{t}请准备停当"]
EN_DEADLINE_FORMS186 = ["tuned and ready {t}", "{t}, all being well", "polished off {t}"]
CHATTER186 = ["二号举升机又漏液压油了", "化油器修理包到货了", "喷漆房周三整天有人用", "保险杠送去电镀厂了", "那台敞篷车的车主下午来看进度"]
EN_CHATTER186 = ["Lift two is weeping hydraulic fluid again", "Carb rebuild kits have arrived", "Paint booth's booked all Wednesday",
                 "Bumpers went off to the platers today", "The drophead's owner is in this afternoon"]
ACKS186 = ["行，把原厂宣传册扫一份给我", "收到，周四前出两个方向", "可以，字体我照那个年代的来", "没问题，车架号和年份谁来核对？"]
EN_ACKS186 = ["Sure, scan me the original sales brochure", "Two directions by Thursday", "I'll keep the lettering true to the period",
              "No problem, who checks the chassis number and year?"]


person186 = novel.person_of(EN_FIRST186, EN_LAST186, PINYIN186, ["Che", "Wei", "Rao"], RARE186, COMMON186, GIVEN186,
                            rare_share=0.02)


WORDS186 = dict(person=person186, asks=(ASKS186, EN_ASKS186), deadlines=(DEADLINES186, EN_DEADLINES186),
                size_forms=(SIZE_FORMS186, EN_SIZE_FORMS186), deadline_forms=(DEADLINE_FORMS186, EN_DEADLINE_FORMS186),
                mend=novel.as_written)


content186 = novel.content_of(WORDS186, EN_FIRST186, EN_LAST186)


def when186(rng, k):
    return ui(rng, k, ["刚刚", "12分钟前", "18:52", "昨天 21:07"], ["just now", "12 min ago", "6:52 PM", "Yesterday 9:07 PM"])


def others186(rng, k, n):
    """n more people of the screen (owners, mechanics, club members) who are neither the asker nor a decoy."""
    return novel.others(rng, k, n, person186)


HAND186 = ("/usr/share/fonts/opentype/noto/NotoSerifCJK-Medium.ttc", 2, "/usr/share/fonts/opentype/noto/NotoSerifCJK-Medium.ttc", 2)
WORKS186 = (["旧辙老车修复坊", "铬光古董车工场"], ["Brasswick Motor Works", "Old Toll Garage Restorations"])
WORKS_MAIL186 = {"旧辙老车修复坊": "jiuzhe-laoche.cn", "铬光古董车工场": "geguang-guche.cn",
                 "Brasswick Motor Works": "brasswickmotorworks.co.uk", "Old Toll Garage Restorations": "oldtollgarage.co.uk"}
CLUB186 = (["雾山老爷车俱乐部", "枫渡古董车友会"], ["Fenmoor Vintage Motor Club", "Hartsdyke Light Car Club"])
CARS186 = (["1936年双门敞篷车", "1954年双门轿跑", "1929年四座旅行车", "1948年木饰旅行车", "1962年两座跑车"],
           ["1936 drophead coupé", "1954 fixed-head coupé", "1929 open tourer", "1948 shooting brake", "1962 two-seat roadster"])
PAINTS186 = [(120, 24, 32), (26, 62, 44), (30, 46, 92), (214, 200, 168), (40, 40, 44), (150, 160, 150)]
PRIMER = (150, 150, 146)


# ---------------------------------------------------------------- what the trade's pictures are drawn with

def motorcar(c, x, y, w, paint, trim=(214, 214, 208), wheels=True, hood=False):
    """A pre-war motor car side on, facing right: the long bonnet to an upright radiator, a low tub behind the screen,
    sweeping wings over wire wheels and the running board between them; without wheels she stands on axle stands,
    as a body shell does in the workshop."""
    r = w * 0.12
    ground = y + w * 0.4
    wy = ground - r
    rear, front = x + w * 0.2, x + w * 0.74
    sill = wy - r * 0.15
    dark = mix(paint, (0, 0, 0), 0.4)
    poly(c, [(x + w * 0.03, sill), (x + w * 0.02, y + w * 0.16), (x + w * 0.08, y + w * 0.11), (x + w * 0.42, y + w * 0.12),
             (x + w * 0.5, y + w * 0.1), (x + w * 0.88, y + w * 0.11), (x + w * 0.9, sill)], paint)
    c.rect(x + w * 0.5, y + w * 0.13, w * 0.36, 1.5, dark)  # the bonnet's hinge
    for i in range(6):  # louvres
        c.rect(x + w * (0.58 + i * 0.04), y + w * 0.16, 2, w * 0.05, dark)
    c.rect(x + w * 0.24, y + w * 0.08, w * 0.1, w * 0.05, mix(paint, (0, 0, 0), 0.6), radius=3)  # the seat's back
    line(c, [(x + w * 0.45, y + w * 0.11), (x + w * 0.42, y + w * 0.01)], trim, 2)  # the screen's frame
    line(c, [(x + w * 0.42, y + w * 0.01), (x + w * 0.47, y + w * 0.01)], trim, 2)
    if hood:
        poly(c, [(x + w * 0.06, y + w * 0.11), (x + w * 0.14, y - w * 0.02), (x + w * 0.42, y - w * 0.01), (x + w * 0.43, y + w * 0.11)],
             (34, 32, 30))
    c.rect(x + w * 0.88, y + w * 0.06, w * 0.05, sill - y - w * 0.06, trim, radius=2)  # the radiator
    c.rect(x + w * 0.86, y + w * 0.12, w * 0.1, 2, trim)  # the lamp bar
    c.circle(x + w * 0.92, y + w * 0.07, w * 0.065, trim)  # a headlamp
    for cx in (rear, front):  # the wings: an arc over each wheel
        c.draw.pieslice([c.px(cx - r * 1.3), c.px(wy - r * 1.3), c.px(cx + r * 1.3), c.px(wy + r * 1.3)], 180, 360, fill=dark)
    c.rect(rear + r * 1.2, sill - 2, front - rear - r * 2.4, 5, dark)  # the running board
    if wheels:
        for cx in (rear, front):
            c.circle(cx - r, wy - r, r * 2, (26, 26, 28))
            c.circle(cx - r * 0.72, wy - r * 0.72, r * 1.44, trim)
            for a in range(12):
                dx, dy = [(1, 0), (0.87, 0.5), (0.5, 0.87), (0, 1), (-0.5, 0.87), (-0.87, 0.5)][a % 6]
                line(c, [(cx, wy), (cx + dx * r * 0.7 * (1 if a < 6 else -1), wy + dy * r * 0.7 * (1 if a < 6 else -1))],
                     (120, 120, 118))
            c.circle(cx - r * 0.2, wy - r * 0.2, r * 0.4, mix(trim, (0, 0, 0), 0.2))
    else:
        for cx in (rear, front):  # axle stands
            poly(c, [(cx - r * 0.5, ground), (cx - r * 0.15, sill), (cx + r * 0.15, sill), (cx + r * 0.5, ground)], (190, 60, 40))


def scene(c, x, y, w, h, paint, sky, ground, wheels=True, hood=False):
    """A photo of a car: sky over a verge or the workshop floor, the car across the middle."""
    c.rect(x, y, w, h, sky)
    c.rect(x, y + h * 0.7, w, h * 0.3, ground)
    cw = w * 0.82
    motorcar(c, x + (w - cw) / 2, y + h * 0.72 - cw * 0.4, cw, paint, wheels=wheels, hood=hood)


def close_up(c, x, y, w, h, kind, paint):
    """A photo of a detail: a wire wheel, the dashboard's dials, or the engine with its rocker cover."""
    if kind == "wheel":
        c.rect(x, y, w, h, (58, 56, 54))
        r = h * 0.44
        cx, cy = x + w / 2, y + h / 2
        c.circle(cx - r, cy - r, r * 2, (24, 24, 26))
        c.circle(cx - r * 0.74, cy - r * 0.74, r * 1.48, (200, 200, 196))
        for a in range(16):
            t = a / 16 * 6.283
            line(c, [(cx, cy), (cx + r * 0.74 * math.cos(t), cy + r * 0.74 * math.sin(t))], (130, 130, 128))
        c.circle(cx - r * 0.24, cy - r * 0.24, r * 0.48, mix((200, 200, 196), (0, 0, 0), 0.25))
    elif kind == "dash":
        c.rect(x, y, w, h, (40, 30, 24))
        c.rect(x, y + h * 0.3, w, h * 0.5, (150, 92, 48))
        for i in range(3):
            d = h * (0.34 if i == 1 else 0.24)
            cx = x + w * (0.25 + i * 0.25) - d / 2
            c.circle(cx - 2, y + h * 0.55 - d / 2 - 2, d + 4, (200, 200, 196))
            c.circle(cx, y + h * 0.55 - d / 2, d, (236, 230, 214))
            line(c, [(cx + d / 2, y + h * 0.55), (cx + d * 0.8, y + h * 0.55 - d * 0.25)], (30, 30, 30), 1.5)
    else:
        c.rect(x, y, w, h, (70, 72, 74))
        c.rect(x + w * 0.15, y + h * 0.35, w * 0.7, h * 0.45, (90, 94, 96), radius=4)
        c.rect(x + w * 0.18, y + h * 0.22, w * 0.64, h * 0.18, paint, radius=6)
        for i in range(4):
            c.rect(x + w * (0.22 + i * 0.16), y + h * 0.42, w * 0.08, h * 0.3, (120, 80, 40), radius=3)


def chevron(c, x, y, size, colour, back=False):
    """A back or forward arrow as toolbars draw it, in lines rather than a font's glyph."""
    tip, tail = (x, x + size * 0.5) if back else (x + size * 0.5, x)
    line(c, [(tail, y), (tip, y + size / 2), (tail, y + size)], colour, 1.6)


def spanner(c, x, y, length, colour):
    """A ring spanner lying flat."""
    c.rect(x, y, length, length * 0.08, colour, radius=length * 0.04)
    for end in (x - length * 0.05, x + length * 0.95):
        c.circle(end - length * 0.04, y - length * 0.06, length * 0.2, colour)
        c.circle(end + length * 0.02, y, length * 0.08, mix(colour, (0, 0, 0), 0.55))


# ---------------------------------------------------------------- looks

def cx_club_chat(rng, scale, fonts):
    """A vintage motor club's group chat on a phone: the run leader @-mentioning a member, a route card another
    shares in, chatter, then the asker (her name over her bubbles), now and then with a photo of her car, and the
    request; a member answers quoting her; the phone's owner writes on the right, unnamed. The oldest messages
    scroll away when the request would not fit."""
    k = content186(rng, *novel.item(rng, CHAT186))
    _, th = gen.theme(rng)
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey = th["text"], th["grey"]
    d = k["decoys"]
    club = pick(rng, k, *CLUB186)
    gen.status_bar(c, th, rng)
    title = ui(rng, k, ["{c}(%d)"], ["{c} (%d)"]).format(c=club) % rng.randrange(30, 160)
    gen.title_bar(c, th, rng, 28, fit(c, title, 17, 236), "chrome")
    pieces = asked(rng, k, joined=rng.random() < 0.5).split("\n")
    paint = rng.choice(PAINTS186)
    run, meet = pick(rng, k, [("春季试车 · 环湖线", "集合：镇口加油站 8:30"), ("周日早餐跑 · 老茶厂", "集合：老茶厂停车场 7:45")],
                     [("Spring shakedown · lakes loop", "Meet: village garage, 8:30"), ("Sunday breakfast run · Old Mill",
                                                                                   "Meet: Old Mill car park, 7:45")])
    route = (run, meet, pick(rng, k, ["全程 {n} 公里 · 两处休息点"], ["{n} miles · two stops"]).format(n=rng.randrange(40, 140)), d[5])
    items = [("time", ui(rng, k, ["周四 20:02"], ["Thu 8:02 PM"]), "time"),
             (d[1], "@%s %s" % (d[2], pick(rng, k, ["周日你那台车压队尾，带上拖车绳", "你上次说的点火线圈到了没？"],
                                            ["you're tail-end Charlie on Sunday, bring the tow rope",
                                             "did the coil you ordered ever turn up?"])), "meta"),
             (d[4], "route", "meta"),
             (d[2], pick(rng, k, CHATTER186, EN_CHATTER186), "meta"),
             ("time", when186(rng, k), "time")]
    if rng.random() < 0.6:
        items.append((k["asker"], "photo", "meta"))
    items.append((k["asker"], pick(rng, k, ["别的车友会出活动都有像样的宣传，咱们也该讲究点", "去年用的还是手机随手拍的，太寒酸"],
                                   ["The other clubs always turn out proper material", "Last year we used a phone snap, it looked shabby"]),
                  "meta"))
    items += [(k["asker"], p, "body") for p in pieces]
    items.append((d[3], ui(rng, k, ["「{n}：{q}」\n"], ["\"{n}: {q}\"\n"]).format(n=k["asker"], q=fit(c, pieces[0], 11, 150))
                  + pick(rng, k, ACKS186, EN_ACKS186), "quote"))
    items.append(("me", pick(rng, k, ["我来，周末前发大家看", "好，今晚先排个版"], ["I'll do it, you'll see it by the weekend",
                                                                     "Leave it with me tonight"]), "meta"))

    hood = rng.random() < 0.3
    led = ui(rng, k, [" · 领队 {n}"], [" · led by {n}"]).format(n=route[3])

    def photo(c, name, text, role, y):
        scene(c, 56, y, 220, 132, paint, (196, 214, 230), (110, 130, 80), hood=hood)
        return y + 144

    def route_card(c, name, text, role, y):
        w = 262
        c.rect(56, y, w, 150, th["other"], radius=8)
        c.rect(56, y, w, 70, (226, 232, 220), radius=8)
        line(c, [(70, y + 56), (110, y + 30), (150, y + 44), (200, y + 18), (250, y + 36), (300, y + 22)], (200, 60, 40), 3)
        c.circle(64, y + 50, 12, (40, 120, 60))
        c.circle(294, y + 16, 12, (200, 60, 40))
        c.text(68, y + 80, fit(c, route[0], 13, w - 24), 13, fg, "meta", bold=True)
        c.text(68, y + 102, fit(c, route[1], 12, w - 24), 12, fg, "meta")
        c.text(68, y + 122, fit(c, route[2] + led, 11, w - 24), 11, grey,
               "meta")
        return y + 162

    def feed(c, items, y):
        return chat_feed(c, items, y, th, d[0], k["asker"], special={"photo": photo, "route": route_card})

    chat_end(c, rng, k, th, feed, items)
    return c, k["truth"]


def cx_owner_forward(rng, scale, fonts):
    """The workshop manager's mail in a browser's webmail: the tab and address bar, the folders, the open message
    with From (the asker) and her address, To the designer, Cc a colleague; her note with the request and her
    signature, and under it the owner's forwarded mail about his car with its own From, Date, Subject and To lines;
    the photos that came with it."""
    entry = rng.choice(MAIL186)
    k = content186(rng, ([entry[0]], [entry[1]]), rng.choice(entry[2]), no_size=0.1)
    c = Canvas(1280, 860, scale, (255, 255, 255), fonts)
    fg, grey, rule = (32, 33, 36), (100, 104, 110), (224, 226, 230)
    accent = rng.choice([(176, 40, 40), (30, 90, 170), (40, 110, 80)])
    d = k["decoys"]
    me, owner = d[0], d[3]
    works = pick(rng, k, *WORKS186)
    car = pick(rng, k, *CARS186)
    address = "%s@%s" % (rng.choice(["workshop", "office", "hello"]), WORKS_MAIL186[works])
    # the browser
    c.rect(0, 0, c.w, 80, (222, 225, 230))
    tab = ui(rng, k, ["收件箱 - 邮件"], ["Inbox - Mail"])
    c.rect(70, 8, 240, 32, (255, 255, 255), radius=8)
    c.text(90, 15, tab, 12, fg, "chrome")
    c.text_right(298, 14, "×", 13, grey, "chrome")
    for i, col in enumerate([(236, 100, 90), (240, 190, 60), (90, 196, 90)]):
        c.circle(14 + i * 18, 18, 11, col)
    c.rect(0, 40, c.w, 40, (250, 250, 251))
    chevron(c, 16, 53, 12, grey, back=True)
    chevron(c, 36, 53, 12, grey)
    c.draw.arc([c.px(58), c.px(52), c.px(72), c.px(66)], 40, 340, fill=grey, width=max(1, c.px(1.5)))  # reload
    c.rect(100, 46, 700, 28, (236, 238, 242), radius=14)
    c.text(118, 51, "mail.%s/inbox" % WORKS_MAIL186[works], 12, grey, "chrome")
    c.rect(0, 80, c.w, 1, rule)
    # the webmail's own bar
    c.rect(0, 81, c.w, 54, accent)
    c.text(24, 97, ui(rng, k, ["邮件"], ["Mail"]), 18, (255, 255, 255), "chrome", bold=True)
    c.rect(200, 92, 460, 32, mix(accent, (255, 255, 255), 0.25), radius=6)
    c.text(214, 99, ui(rng, k, ["搜索邮件"], ["Search mail"]), 12, (240, 240, 244), "chrome")
    face(c, c.w - 46, 92, 32, me)
    c.text_right(c.w - 56, 99, me, 13, (255, 255, 255), "meta")
    # the folders
    c.rect(0, 135, 200, c.h - 135, (247, 248, 250))
    for i, f in enumerate(ui(rng, k, [["收件箱  %d", "星标", "已发送", "草稿", "客户车辆", "车展", "垃圾邮件"]],
                             [["Inbox  %d", "Starred", "Sent", "Drafts", "Customer cars", "Shows", "Junk"]])):
        if i == 0:
            c.rect(0, 150, 200, 32, mix((255, 255, 255), accent, 0.14))
        c.text(26, 156 + i * 36, f.replace("%d", str(rng.randrange(2, 40))), 13, fg, "chrome", bold=i == 0)
    # the message
    x = 236
    w = c.w - x - 40
    bw = min(w, 820)  # the body keeps to a readable measure
    subject = capital(pick(rng, k, ["{c}的{d}", "关于{d}"], ["{d} for the {c}", "Re the {d}"]).format(c=car, d=k["deliverable"]))
    fwd = ui(rng, k, ["转发：{s}"], ["Fwd: {s}"]).format(s=subject)
    for i, b in enumerate(ui(rng, k, [["← 返回", "归档", "删除", "标记为未读", "移动到"]], [["← Back", "Archive", "Delete", "Mark unread", "Move to"]])):
        c.text(x + i * 100, 150, b, 12, grey, "chrome")
    c.rect(x, 176, w, 1, rule)
    c.text(x, 190, fit(c, fwd, 20, w), 20, fg, "meta", bold=True)
    face(c, x, 232, 42, k["asker"])
    c.text(x + 56, 232, k["asker"], 14, fg, "sender", bold=True)
    c.text(x + 62 + c.width(k["asker"], 14, True), 233, "<%s>" % address, 12, grey, "meta")
    labels = ui(rng, k, [("收件人：", "抄送：")], [("To:", "Cc:")])
    lw = max(c.width(lb, 12) for lb in labels) + 6
    c.text(x + 56, 254, labels[0], 12, grey, "chrome")
    c.text(x + 56 + lw, 254, me, 12, fg, "meta")
    c.text(x + 56, 272, labels[1], 12, grey, "chrome")
    c.text(x + 56 + lw, 272, d[1], 12, fg, "meta")
    c.text_right(x + w, 234, ui(rng, k, ["5月6日 周二 08:47"], ["Tue 6 May, 08:47"]), 12, grey, "time")
    y = 306
    hello = me.split()[0] if me.split()[0] in EN_FIRST186 else me
    y = lines_at(c, x, y, pick(rng, k, ["{n}，早：", "{n}，你好："], ["Morning {n},", "Hi {n},"]).format(n=hello), 14, fg, "meta", bw) + 4
    context = pick(rng, k, ["{o}那台{c}下个月就修完了，他的邮件在下面，你先看看他想要什么感觉。",
                            "转一下{o}的邮件，{c}是他父亲留下的车，他对这次修复很上心。"],
                   ["{o}'s {c} is finished next month; his mail is below so you can see what he has in mind.",
                    "Forwarding {o}'s note. The {c} was his father's and this restoration means a lot to him."]).format(o=owner, c=car)
    y = lines_at(c, x, y, context, 14, fg, "meta", bw, 1.6) + 2
    y = lines_at(c, x, y, asked(rng, k, joined=rng.random() < 0.6), 14, fg, "body", bw, 1.6) + 10
    y = lines_at(c, x, y, pick(rng, k, ["辛苦了！"], ["Many thanks,"]), 14, fg, "meta", bw) + 2
    c.text(x, y, k["asker"], 14, fg, "sender", bold=True)
    c.text(x, y + 22, ui(rng, k, ["{w} · 车间经理"], ["Workshop manager · {w}"]).format(w=works), 12, grey, "meta")
    y += 60
    c.text(x, y, ui(rng, k, ["---------- 转发的邮件 ----------"], ["---------- Forwarded message ---------"]), 12, grey, "meta")
    y += 24
    local = "".join(ch for ch in owner.lower() if ch.isascii() and ch.isalpha()) or rng.choice(["laoche1936", "chejia_lao"])
    mail = "%s@%s" % (local, pick(rng, k, ["163.com", "qq.com"], ["btinternet.com", "outlook.com"]))
    theirs = pick(rng, k, ["我的{c}", "关于{c}"], ["My {c}", "About the {c}"]).format(c=car)
    head = ui(rng, k, [["发件人：{o} <{m}>", "日期：2025年5月5日 周一 21:16", "主题：{s}", "收件人：{n} <{a}>"]],
              [["From: {o} <{m}>", "Date: Mon, 5 May 2025 at 21:16", "Subject: {s}", "To: {n} <{a}>"]])
    for h in head:
        c.text(x, y, fit(c, h.format(o=owner, m=mail, s=theirs, n=k["asker"], a=address), 12, w), 12, grey, "quote")
        y += 19
    y += 8
    quoted = pick(rng, k, [entry[3][0]], [entry[3][1]])
    top = y
    y = lines_at(c, x + 14, y, quoted, 13, grey, "quote", bw - 20, 1.6)
    c.text(x + 14, y + 2, owner, 13, grey, "quote")
    y += 26
    c.rect(x, top - 2, 3, y - top, mix((255, 255, 255), accent, 0.4))
    if y + 110 < c.h:
        paint = rng.choice(PAINTS186)
        for i in range(3):
            scene(c, x + i * 150, y + 14, 138, 88, paint if i else PRIMER, (220, 220, 216), (120, 116, 110), wheels=i > 0)
        y += 120
    if y + 50 < c.h:
        bx = x
        for b in ui(rng, k, [["回复", "全部回复", "转发"]], [["Reply", "Reply all", "Forward"]]):
            tw = c.width(b, 13) + 36
            c.rect(bx, y + 6, tw, 32, (255, 255, 255), radius=16, outline=rule)
            c.text(bx + 18, y + 13, b, 13, fg, "chrome")
            bx += tw + 12
    return c, k["truth"]


def cx_club_notice(rng, scale, fonts):
    """The motor club's website on its noticeboard: a post with its category, its title and its byline "Posted by" the
    asker, her words with the request and a photo from last year's hill climb; the comments under it (the designer
    answering her, a member @-mentioning another, one more); the club's officers and coming events down the side, the
    signed-in member at the top."""
    k = content186(rng, *novel.item(rng, NOTICE186))
    c = Canvas(1200, 900, scale, (244, 242, 236), fonts)
    fg, grey, rule = (34, 32, 30), (112, 108, 102), (222, 218, 210)
    accent = rng.choice([(120, 30, 36), (24, 70, 60), (40, 56, 110)])
    d = k["decoys"]
    club = pick(rng, k, *CLUB186)
    white = (255, 255, 255)
    c.rect(0, 0, c.w, 70, accent)
    c.circle(22, 12, 46, mix(accent, white, 0.8))
    c.text(80, 14, club, 20, white, "chrome", bold=True)
    c.text(80, 42, ui(rng, k, ["始于1987 · 会员制"], ["Est. 1987 · members' site"]), 11, mix(accent, white, 0.7), "chrome")
    c.text(560, 26, ui(rng, k, ["首页   活动   车辆名录   公告板   会员"], ["Home   Events   Register   Noticeboard   Members"]), 13, white,
           "chrome")
    c.text_right(c.w - 24, 26, ui(rng, k, ["{n} · 退出"], ["{n} · Log out"]).format(n=d[0]), 12, white, "meta")
    c.text(30, 86, ui(rng, k, ["首页 > 公告板 > 活动"], ["Home > Noticeboard > Events"]), 12, accent, "chrome")
    mx, mw = 30, 790
    title = capital(pick(rng, k, ["【求设计】{d}", "{d}，求助会里的设计"], ["Wanted: a {d}", "Design help for the {d}"]).format(d=k["deliverable"]))
    c.rect(mx, 112, mw, c.h - 132, white, radius=6, outline=rule)
    x, w = mx + 32, mw - 64
    chip(c, x, 134, ui(rng, k, ["活动"], ["Events"]), 11, white, accent, "chrome")
    y = lines_at(c, x, 166, title, 22, fg, "meta", w, 1.35, bold=True) + 6
    face(c, x, y, 36, k["asker"])
    named(c, x + 46, y, ui(rng, k, ["由 {n} 发布"], ["Posted by {n}"]).format(n=k["asker"]), k["asker"], 13, fg, "meta", bold=True)
    c.text(x + 46, y + 19, ui(rng, k, ["5月3日 19:40 · 阅读 {v}"], ["3 May, 7:40 PM · {v} views"]).format(v=rng.randrange(60, 600)), 11,
           grey, "time")
    y += 52
    context = pick(rng, k, ["今年的活动比往年多，报名的新会员也不少，会里想把东西做得体面些。",
                            "去年爬坡赛的照片还在我这里，大家看看，这次想用上。"],
                   ["There's more on this year than ever and plenty of new members signing up, so we'd like things to look right.",
                    "I still have last year's hill climb photos, have a look, we'd like to use them this time."])
    y = lines_at(c, x, y, context, 14, fg, "meta", w, 1.65)
    y = lines_at(c, x, y, asked(rng, k, joined=rng.random() < 0.5), 14, fg, "body", w, 1.65) + 8
    scene(c, x, y, 320, 180, rng.choice(PAINTS186), (206, 220, 232), (96, 120, 70))
    c.rect(x + 10, y + 10, 76, 26, (250, 250, 246), radius=3)  # a marshal's board by the road
    c.text(x + 18, y + 15, ui(rng, k, ["第3弯"], ["BEND 3"]), 12, (40, 40, 40), "chrome", bold=True)
    c.text(x, y + 188, ui(rng, k, ["去年爬坡赛 · 摄影 {n}"], ["Last year's hill climb · photo {n}"]).format(n=d[4]), 11, grey, "meta")
    y += 220
    c.rect(x, y, w, 1, rule)
    y += 16
    c.text(x, y, ui(rng, k, ["评论（3）"], ["Comments (3)"]), 15, fg, "chrome", bold=True)
    y += 34
    comments = [(d[0], ui(rng, k, ["回复 {n}"], ["Replying to {n}"]).format(n=k["asker"]), pick(rng, k, ACKS186, EN_ACKS186)),
                (d[1], None, "@%s %s" % (d[2], pick(rng, k, ["那台车的新车篷装好了吗？", "周六巡游你还开那台跑车吗？"],
                                                   ["is the new hood on yours yet?", "bringing the roadster on Saturday's run?"]))),
                (d[3], None, pick(rng, k, ["我家里还有八十年代的会刊，可以借来参考", "+1，我也想要一份"],
                                  ["I've a box of 1980s club magazines if you want period references", "+1, count me in for one"]))]
    stamps = ui(rng, k, [["5月3日 20:12", "5月4日 08:30", "5月4日 12:05"]], [["3 May, 8:12 PM", "4 May, 8:30 AM", "4 May, 12:05 PM"]])
    for (who, to, text), when in zip(comments, stamps):
        tl = wrap(c, text, 13, w - 50)
        h = 26 + (18 if to else 0) + 20 * len(tl) + 14
        if y + h > c.h - 30:
            break
        face(c, x, y, 30, who)
        c.text(x + 42, y, fit(c, who, 13, w - 200), 13, fg, "meta", bold=True)
        c.text_right(x + w, y + 1, when, 11, grey, "time")
        yy = y + 20
        if to:
            c.text(x + 42, yy, fit(c, to, 12, w - 50), 12, accent, "quote")
            yy += 18
        for ln in tl:
            c.text(x + 42, yy, ln, 13, fg, "meta")
            yy += 20
        y += h + 8
    if y + 50 < c.h - 20:
        face(c, x, y + 8, 30, d[0])
        c.rect(x + 42, y + 4, w - 42, 40, (250, 249, 246), radius=6, outline=rule)
        c.text(x + 54, y + 14, ui(rng, k, ["写下你的评论…"], ["Write a comment…"]), 13, grey, "chrome")
        c.rect(x + w - 66, y + 10, 58, 28, accent, radius=4)
        c.text(x + w - 52, y + 15, ui(rng, k, ["发表"], ["Post"]), 13, white, "chrome")
    # the side column
    sx = mx + mw + 24
    sw = c.w - sx - 30
    c.rect(sx, 112, sw, 220, white, radius=6, outline=rule)
    c.text(sx + 18, 128, ui(rng, k, ["俱乐部干事"], ["Club officers"]), 14, fg, "chrome", bold=True)
    roles = ui(rng, k, [["主席", "秘书", "活动"]], [["Chair", "Secretary", "Events"]])
    for i, (who, role) in enumerate(zip([d[5], d[4], d[2]], roles)):
        face(c, sx + 18, 164 + i * 52, 30, who)
        c.text(sx + 58, 164 + i * 52, fit(c, who, 13, sw - 76), 13, fg, "meta")
        c.text(sx + 58, 182 + i * 52, role, 11, grey, "chrome")
    c.rect(sx, 348, sw, 210, white, radius=6, outline=rule)
    c.text(sx + 18, 364, ui(rng, k, ["近期活动"], ["Coming up"]), 14, fg, "chrome", bold=True)
    events = ui(rng, k, [["5月11日 早餐车聚", "5月18日 春季巡游", "6月1日 配件交换日", "6月14日 山道爬坡赛"]],
                [["11 May · Breakfast meet", "18 May · Spring tour", "1 Jun · Autojumble", "14 Jun · Hill climb"]])
    for i, e in enumerate(events):
        c.text(sx + 18, 398 + i * 36, fit(c, e, 13, sw - 36), 13, fg, "meta")
    return c, k["truth"]


def cx_job_board(rng, scale, fonts):
    """The workshop's job board for its signs, shows and print: columns of cards with their labels, dates and
    people; one card's panel open on the right over the board with label and value rows (requested by the asker,
    assigned to the designer, watchers, the size and the date needed), the description with the request and the
    card's activity; a toast at the foot for a card someone else moved."""
    entry = rng.choice(BOARD186)
    k = content186(rng, ([entry[0]], [entry[1]]), rng.choice(entry[2]), no_size=0.1, no_deadline=0.1)
    c = Canvas(1360, 820, scale, (236, 238, 242), fonts)
    fg, grey, rule = (30, 34, 42), (108, 114, 124), (218, 222, 228)
    accent = rng.choice([(0, 100, 170), (170, 60, 40), (70, 90, 160)])
    white = (255, 255, 255)
    d = k["decoys"]
    works = pick(rng, k, *WORKS186)
    c.rect(0, 0, c.w, 52, mix(accent, (0, 0, 0), 0.3))
    c.text(20, 15, ui(rng, k, ["工单板"], ["Jobboard"]), 17, white, "chrome", bold=True)
    c.text(150, 17, fit(c, ui(rng, k, ["{w} / 招牌、车展与印刷"], ["{w} / Signs, shows & print"]).format(w=works), 14, 560), 14, white,
           "chrome")
    face(c, c.w - 46, 10, 32, d[0])
    c.text_right(c.w - 56, 17, d[0], 13, white, "meta")
    cols = ui(rng, k, [["待办", "进行中", "待审", "完成"]], [["To do", "Doing", "Review", "Done"]])
    fillers = pick(rng, k, [["车间工作服胸标", "官网车辆名录更新", "春季车展车辆介绍卡", "喷漆房安全告示", "客户满意度问卷", "拆件标签模板",
                             "车主通讯第12期", "零件仓库位标识"]],
                   [["Overalls chest badge", "Website register update", "Spring show car cards", "Paint booth safety notice",
                     "Customer survey", "Strip-down tag template", "Owners' newsletter No. 12", "Parts store bin labels"]])
    rng.shuffle(fillers)
    labels = ui(rng, k, [[("车展", (230, 140, 40)), ("印刷", (70, 150, 200)), ("网站", (120, 90, 190)), ("车间", (60, 150, 90))]],
                [[("Shows", (230, 140, 40)), ("Print", (70, 150, 200)), ("Web", (120, 90, 190)), ("Workshop", (60, 150, 90))]])
    dates = ui(rng, k, [["5月9日", "5月12日", "5月15日", "5月20日", "6月2日"]], [["9 May", "12 May", "15 May", "20 May", "2 Jun"]])
    people = [d[1], d[2], d[4], d[5]] + others186(rng, k, 2)
    due_on = ui(rng, k, ["截止 {d}"], ["Due {d}"])
    reviewed = []
    cw, n = 250, 0
    for i, col in enumerate(cols):
        x = 18 + i * (cw + 14)
        c.rect(x, 66, cw, c.h - 82, mix((236, 238, 242), fg, 0.05), radius=8)
        c.text(x + 12, 78, "%s  %d" % (col, rng.randrange(2, 8)), 13, grey, "chrome", bold=True)
        y = 108
        for j in range(3 if i else 2):
            label, colour = rng.choice(labels)
            who = people[n % len(people)]
            text = fillers[n % len(fillers)]
            n += 1
            c.rect(x + 8, y, cw - 16, 104, white, radius=6, outline=rule)
            c.rect(x + 18, y + 10, 36, 6, colour, radius=3)
            c.text(x + 18, y + 24, fit(c, text, 13, cw - 40), 13, fg, "meta")
            c.text(x + 18, y + 48, fit(c, label, 11, 100), 11, colour, "chrome")
            c.text(x + 18, y + 74, due_on.format(d=rng.choice(dates)), 11, grey, "time")
            if i == 2:
                reviewed.append(text)
            face(c, x + cw - 50, y + 68, 24, who)
            c.text_right(x + cw - 56, y + 72, fit(c, who.split()[0], 11, 90), 11, grey, "meta")
            y += 116
        if i == 0:  # the open card waits at the head of the first column
            c.rect(x + 8, y, cw - 16, 86, mix(white, accent, 0.08), radius=6, outline=accent)
            c.text(x + 18, y + 12, fit(c, capital(k["deliverable"]), 13, cw - 40), 13, fg, "meta", bold=True)
            face(c, x + cw - 50, y + 50, 24, d[0])
    # the card's panel
    px, pw = c.w - 520, 504
    hide_under(c, px - 4, 52, pw + 20, c.h - 52)
    c.rect(px - 6, 52, 6, c.h - 52, mix((236, 238, 242), (0, 0, 0), 0.12))
    c.rect(px, 52, c.w - px, c.h - 52, white)
    x, w = px + 26, c.w - px - 52
    c.text(x, 70, ui(rng, k, ["在 待办 列表中"], ["in list To do"]), 12, grey, "chrome")
    c.text_right(x + w, 66, "×", 20, grey, "chrome")
    y = lines_at(c, x, 94, capital(k["deliverable"]), 19, fg, "meta", w, 1.35, bold=True) + 8
    label, colour = labels[entry[3]]
    chip(c, x, y, label, 11, white, colour, "chrome")
    y += 36
    rows = [(ui(rng, k, ["申请人"], ["Requested by"]), k["asker"], "sender"),
            (ui(rng, k, ["指派给"], ["Assigned to"]), d[0], "meta"),
            (ui(rng, k, ["关注者"], ["Watchers"]), ("%s, %s" if k["ui_en"] else "%s、%s") % (d[1], d[3]), "meta"),
            (ui(rng, k, ["成品尺寸"], ["Size"]), dash(k["size_text"]), "body"),
            (ui(rng, k, ["需要日期"], ["Needed by"]), dash(due(k)), "body")]
    y = face_rows(c, x, y, rows, (k["asker"], d[0]), 120, w - 120, fg, grey, step=34)
    y += 8
    c.text(x, y, ui(rng, k, ["描述"], ["Description"]), 14, fg, "chrome", bold=True)
    text = asked(rng, k, size=False, deadline=False)
    if rng.random() < 0.6:
        text = pick(rng, k, [entry[4][0]], [entry[4][1]]) + "\n" + text
    lines = wrap(c, text, 14, w - 28)
    c.rect(x, y + 28, w, 24 + 23 * len(lines), (247, 248, 250), radius=6, outline=rule)
    lines_at(c, x + 14, y + 40, text, 14, fg, "body", w - 28, 1.6)
    y += 28 + 24 + 23 * len(lines) + 20
    c.text(x, y, ui(rng, k, ["动态"], ["Activity"]), 14, fg, "chrome", bold=True)
    y += 30
    log = [(d[3], "@%s %s" % (d[4], pick(rng, k, ["以前那版的文件你还留着吗？", "相关照片都在共享盘的“宣传”文件夹里"],
                                         ["have you still got the files for the old one?", "the photos are in the Publicity folder"])),
            ui(rng, k, ["今天 10:14"], ["Today 10:14"])),
           (k["asker"], ui(rng, k, ["创建了这张卡片"], ["created this card"]), ui(rng, k, ["昨天 17:32"], ["Yesterday 17:32"]))]
    for who, what, when in log:
        if y + 50 > c.h - 20:
            break
        face(c, x, y, 26, who)
        yy = lines_at(c, x + 36, y + 2, "%s %s" % (who, what), 13, fg, "meta", w - 36)
        c.text(x + 36, yy, when, 11, grey, "time")
        y = yy + 26
    # the toast
    tw = 380
    tx, ty = 24, c.h - 74
    moved = rng.choice(reviewed)
    hide_under(c, tx, ty, tw, 52)
    c.rect(tx + 2, ty + 4, tw, 52, (180, 184, 190), radius=8)
    c.rect(tx, ty, tw, 52, (40, 44, 52), radius=8)
    c.text(tx + 16, ty + 8, fit(c, ui(rng, k, ["{n} 移动了「{c}」"], ["{n} moved \"{c}\""]).format(n=d[5], c=moved), 13, tw - 90), 13, white,
           "meta")
    c.text(tx + 16, ty + 28, ui(rng, k, ["到 完成"], ["to Done"]), 12, (200, 204, 210), "chrome")
    c.text_right(tx + tw - 14, ty + 16, ui(rng, k, ["撤销"], ["Undo"]), 13, (120, 180, 250), "chrome")
    return c, k["truth"]


def cx_voice_note(rng, scale, fonts):
    """A direct chat on a phone with the asker, her name the chat's title: the phone's owner asking after an owner, her
    contact card for him, then her voice messages with their words turned into text under each (the first about the
    job, the second the request), a photo now and then, and the owner of the phone answering. The oldest messages
    scroll away when the request would not fit."""
    k = content186(rng, *novel.item(rng, VOICE186))
    _, th = gen.theme(rng)
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey = th["text"], th["grey"]
    d = k["decoys"]
    me = d[0]
    gen.status_bar(c, th, rng)
    gen.title_bar(c, th, rng, 28, k["asker"], "sender")
    car = pick(rng, k, *CARS186)
    context = pick(rng, k, ["那台{c}下周就要交了，{n}说想借交车那天办个开放日，把车间也给大家看看。",
                            "我刚从{n}那边回来，他们车友会都挺关注我们修的那台{c}。"],
                   ["The {c} goes back next week, and {n} reckons we should open the workshop up on the day.",
                    "Just back from seeing {n}; his club have all been following the {c} we're doing."]).format(c=car, n=d[2])
    items = [("time", ui(rng, k, ["昨天 21:40"], ["Yesterday 9:40 PM"])),
             ("me", pick(rng, k, ["车主的电话能发我一下吗？", "那台车的车主怎么联系？"], ["Could you send me the owner's number?",
                                                                    "How do I get hold of the car's owner?"])),
             ("card", d[3]),
             ("time", ui(rng, k, ["今天 08:12", "刚刚", "9分钟前"], ["Today 8:12 AM", "just now", "9 min ago"])),
             ("voice", context, "meta")]
    if rng.random() < 0.5:
        items.append(("photo", ""))
    items.append(("voice", asked(rng, k, joined=True), "body"))
    items.append(("me", pick(rng, k, ACKS186, EN_ACKS186)))
    paint = rng.choice(PAINTS186)
    shell = rng.random() < 0.5
    card_label = ui(rng, k, ["个人名片"], ["Contact card"])
    other, own = th["other"], th["own"]

    def voice(c, text, role, y):
        seconds = max(4, min(59, len(text) // (6 if k["english"] else 2)))
        bw = 80 + seconds * 2.4
        c.rect(56, y, bw, 40, other, radius=8)
        for i in range(3):  # the speaker's waves
            c.draw.arc([c.px(64 - i * 6), c.px(y + 12 - i * 5), c.px(80 + i * 6), c.px(y + 28 + i * 5)], -45, 45, fill=fg,
                       width=max(1, c.px(2)))
        c.text(56 + bw - 38, y + 11, "%d\"" % seconds, 13, fg, "meta")
        y += 46
        lines = wrap(c, text, 14, 240)
        h = 20 + 21 * len(lines)
        c.rect(56, y, 264, h, mix(th["bg"], fg, 0.06), radius=8)
        for j, ln in enumerate(lines):
            c.text(66, y + 10 + j * 21, ln, 14, fg, role)
        return y + h + 16

    def feed(c, items, y):
        prev = None
        for item in items:
            kind = item[0]
            if kind == "time":
                c.text((c.w - c.width(item[1], 11)) / 2, y, item[1], 11, grey, "time")
                y += 26
                prev = None
                continue
            if kind == "me":
                face(c, c.w - 48, y, 36, me)
                y = novel.bubble(c, 0, y, item[1], 14, 230, fg, own, "meta", right=c.w - 56) + 14
                prev = "me"
                continue
            if prev != "her":
                face(c, 12, y, 36, k["asker"])
            prev = "her"
            if kind == "card":
                c.rect(56, y, 240, 92, other, radius=8)
                face(c, 68, y + 12, 40, item[1])
                c.text(118, y + 20, fit(c, item[1], 15, 170), 15, fg, "meta")
                c.rect(56, y + 62, 240, 1, mix(other, fg, 0.1))
                c.text(68, y + 68, card_label, 11, grey, "chrome")
                y += 104
            elif kind == "photo":
                scene(c, 56, y, 200, 124, paint, (184, 186, 182), (110, 106, 100), wheels=not shell)
                y += 136
            else:
                y = voice(c, item[1], item[2], y)
        return y

    while feed(Canvas(c.w, 3000, 1, th["bg"], c.fonts_spec), items, 86) > c.h - 64 and items[0][0] != "voice":
        items.pop(0)
    feed(c, items, 86)
    c.rect(0, c.h - 52, c.w, 52, th["bar"])
    c.circle(12, c.h - 42, 30, mix(th["bar"], fg, 0.12))
    c.rect(50, c.h - 44, c.w - 110, 36, th["panel"], radius=6)
    c.text((c.w - 60) / 2 + 10 - c.width(ui(rng, k, ["按住 说话"], ["Hold to talk"]), 13) / 2, c.h - 35,
           ui(rng, k, ["按住 说话"], ["Hold to talk"]), 13, grey, "chrome")
    c.text_right(c.w - 16, c.h - 36, "+", 18, grey, "chrome")
    return c, k["truth"]


def cx_wing_clipboard(rng, scale, fonts):
    """A car's primed front wing in the workshop, photographed: a clipboard on it with the printed job sheet (the
    customer, the car, the mechanic and the panel beater, the jobs ticked off) and a colleague's sticky note, a spanner
    and a sanding block, and a card handwritten to the designer with the request, signed by the asker under it."""
    k = content186(rng, *novel.item(rng, WING186), no_size=0.15)
    c = Canvas(1040, 800, scale, PRIMER, fonts)
    d = k["decoys"]
    for i in range(0, 800, 4):  # the wing's curve catching the light
        t = abs(i - 260) / 540
        c.rect(0, i, c.w, 4, mix((196, 196, 192), (118, 118, 114), min(1, t)))
    c.rect(0, 764, c.w, 10, (220, 200, 90))  # masking tape along the wheel arch
    ink = (36, 36, 40)
    works = pick(rng, k, *WORKS186)
    # the clipboard
    bx, by, bw, bh = 50, 40, 470, 640
    c.rect(bx + 6, by + 8, bw, bh, (90, 90, 88))
    c.rect(bx, by, bw, bh, (150, 110, 70), radius=8)
    px, py, pw, ph = bx + 20, by + 40, bw - 40, bh - 60
    c.rect(px, py, pw, ph, (252, 252, 248))
    c.rect(bx + bw / 2 - 70, by - 6, 140, 44, (180, 182, 186), radius=6)
    c.text(px + 18, py + 22, fit(c, works, 14, pw - 36), 14, ink, "chrome", bold=True)
    c.text(px + 18, py + 44, ui(rng, k, ["车间工单"], ["JOB SHEET"]), 13, ink, "chrome")
    c.text_right(px + pw - 18, py + 44, "No. %d" % rng.randrange(1200, 4800), 13, ink, "meta")
    rows = [(ui(rng, k, ["客户"], ["Customer"]), d[3]), (ui(rng, k, ["车辆"], ["Vehicle"]), pick(rng, k, *CARS186)),
            (ui(rng, k, ["机修"], ["Mechanic"]), d[1]), (ui(rng, k, ["钣金"], ["Panel beater"]), d[2])]
    y = py + 76
    for label, value in rows:
        c.rect(px + 18, y, pw - 36, 32, None, outline=ink)
        c.rect(px + 120, y, 1, 32, ink)
        c.text(px + 26, y + 8, label, 12, ink, "chrome")
        c.text(px + 130, y + 7, fit(c, value, 13, pw - 160), 13, ink, "meta")
        y += 32
    y += 20
    jobs = ui(rng, k, [["拆解、拍照、零件编号", "车身除锈、补焊左前翼子板", "环氧底漆两遍", "发动机大修", "内饰皮革重新缝制", "镀铬件电镀"]],
              [["Strip, photograph, tag parts", "De-rust, weld nearside front wing", "Two coats epoxy primer", "Engine rebuild",
                "Retrim the leather", "Replate the brightwork"]])
    for j, job in enumerate(jobs):
        c.rect(px + 20, y + 2, 14, 14, None, outline=ink)
        if j < 3:
            line(c, [(px + 22, y + 8), (px + 27, y + 14), (px + 36, y - 2)], (30, 60, 150), 2)
        c.text(px + 44, y, fit(c, job, 13, pw - 70), 13, ink, "meta")
        y += 30
    # the sticky note on the sheet
    nx, ny = px + pw - 200, py + ph - 150
    c.rect(nx + 3, ny + 4, 190, 130, (120, 110, 70))
    c.rect(nx, ny, 190, 130, (255, 230, 110))
    note = pick(rng, k, ["底漆周三再打一遍\n—— {n}", "左门铰链在二号柜\n—— {n}"],
                ["Second primer coat\nWednesday\n— {n}", "Door hinges are\nin cupboard 2\n— {n}"])
    yy = ny + 14
    for said_line in note.format(n=d[4]).split("\n"):
        for bit in in_pen(c, HAND186, wrap, said_line, 16, 170):
            pen_text(c, HAND186, nx + 12, yy, bit, 16, (40, 40, 40), "meta")
            yy += 28
    # the card
    cx, cy, cw = 570, 60, 420
    lines = in_pen(c, HAND186, wrap, asked(rng, k, joined=True), 20, cw - 50)
    ch = max(300, 66 + 36 * len(lines) + 110)
    c.rect(cx + 6, cy + 8, cw, ch, (100, 100, 98))
    c.rect(cx, cy, cw, ch, (252, 250, 244))
    pen = rng.choice([(30, 50, 140), (30, 30, 36)])
    pen_text(c, HAND186, cx + 22, cy + 20, pick(rng, k, ["{n}（设计）："], ["{n} (design) -"]).format(n=d[0]), 19, pen, "meta")
    y = cy + 66
    for ln in lines:
        pen_text(c, HAND186, cx + 24, y, ln, 20, pen, "body")
        y += 36
    pen_text(c, HAND186, cx + 24, y + 4, pick(rng, k, ["多谢！"], ["Thanks ever so!"]), 19, pen, "meta")
    sign = pick(rng, k, ["—— "], ["— "]) + k["asker"]
    pen_text(c, HAND186, cx + cw - 30 - in_pen(c, HAND186, lambda c: c.width(sign, 20)), y + 46, sign, 20, pen, "sender")
    # the parts supplier's delivery note under it
    rx, ry = cx + 40, cy + ch + 24
    c.rect(rx + 4, ry + 5, 300, 140, (100, 100, 98))
    c.rect(rx, ry, 300, 140, (246, 244, 236))
    c.text(rx + 14, ry + 12, ui(rng, k, ["老件行 送货单"], ["OLD PARTS CO. DELIVERY NOTE"]), 12, ink, "chrome", bold=True)
    c.text(rx + 14, ry + 36, fit(c, ui(rng, k, ["订货人：{n}"], ["Ordered by: {n}"]).format(n=d[5]), 12, 272), 12, ink, "meta")
    for j, part in enumerate(ui(rng, k, [["化油器修理包 ×1", "镀铬门把手 ×2", "橡胶窗封条 4米"]],
                                [["Carb rebuild kit x1", "Chrome door handle x2", "Window rubber, 4 m"]])):
        c.text(rx + 14, ry + 60 + j * 22, part, 12, ink, "meta")
    # the spanner and the sanding block
    spanner(c, 600, 716, 260, (170, 172, 176))
    c.rect(910, 680, 110, 60, (60, 60, 64), radius=6)
    c.rect(910, 728, 110, 12, (200, 170, 110))
    photographed(c, rng)
    return c, k["truth"]


def cx_request_form(rng, scale, fonts):
    """An online form's responses open on one answer: the form's tabs and its owner signed in, the pager over the
    responses, then each question's card with its answer (the asker's name first, her part of the workshop, the car
    and its owner, what she needs, the size and the date, who else to keep in the loop)."""
    k = content186(rng, *novel.item(rng, FORM186), no_size=0.15, no_deadline=0.1)
    accent = rng.choice([(100, 60, 160), (0, 110, 120), (176, 80, 30)])
    c = Canvas(1180, 1000, scale, mix((255, 255, 255), accent, 0.1), fonts)
    fg, grey, rule = (32, 33, 36), (100, 104, 110), (218, 220, 224)
    white = (255, 255, 255)
    d = k["decoys"]
    works = pick(rng, k, *WORKS186)
    c.rect(0, 0, c.w, 64, white)
    c.rect(20, 16, 24, 32, accent, radius=4)
    c.text(58, 12, fit(c, ui(rng, k, ["{w} 设计需求单"], ["{w} design requests"]).format(w=works), 16, 640), 16, fg, "chrome")
    c.text(58, 38, ui(rng, k, ["所有更改已保存"], ["All changes saved"]), 11, grey, "chrome")
    face(c, c.w - 50, 16, 32, d[0])
    c.text_right(c.w - 60, 23, d[0], 13, fg, "meta")
    total = rng.randrange(9, 40)
    tabs = ui(rng, k, [["问题", "回复 {n}", "设置"]], [["Questions", "Responses {n}", "Settings"]])
    tx = c.w / 2 - 150
    for i, t in enumerate(tabs):
        t = t.format(n=total)
        c.text(tx, 72, t, 14, accent if i == 1 else grey, "chrome", bold=i == 1)
        if i == 1:
            c.rect(tx, 96, c.width(t, 14, True), 3, accent)
        tx += c.width(t, 14, True) + 50
    c.rect(0, 100, c.w, 1, rule)
    x, w = (c.w - 720) / 2, 720
    c.rect(x, 118, w, 100, white, radius=8, outline=rule)
    c.text(x + 24, 134, ui(rng, k, ["{n} 份回复"], ["{n} responses"]).format(n=total), 20, fg, "chrome")
    for i, t in enumerate(ui(rng, k, [["摘要", "问题", "单个"]], [["Summary", "Question", "Individual"]])):
        c.text(x + 24 + i * 120, 176, t, 13, accent if i == 2 else grey, "chrome", bold=i == 2)
    c.rect(x + 24 + 240, 198, c.width(ui(rng, k, ["单个"], ["Individual"]), 13, True), 3, accent)
    y = 234
    c.rect(x, y, w, 52, white, radius=8, outline=rule)
    at = rng.randrange(2, total)
    chevron(c, x + 24, y + 19, 14, fg, back=True)
    pager = "%d / %d" % (at, total)
    c.text(x + 46, y + 16, pager, 14, fg, "chrome")
    chevron(c, x + 58 + c.width(pager, 14), y + 19, 14, fg)
    c.text_right(x + w - 24, y + 17, ui(rng, k, ["提交于 5月7日 16:22"], ["Submitted 7 May, 16:22"]), 12, grey, "time")
    y += 68
    c.rect(x, y, w, 12, accent, radius=6)
    owner = d[3]
    car = pick(rng, k, *CARS186)
    answers = [(ui(rng, k, ["你的名字"], ["Your name"]), k["asker"], "sender"),
               (ui(rng, k, ["所在岗位"], ["Where do you work?"]), pick(rng, k, ["前台接待", "钣金喷漆", "内饰", "机修"],
                                                                    ["Front office", "Body and paint", "Trim shop", "Mechanical"]), "meta"),
               (ui(rng, k, ["相关车辆 / 车主"], ["Which car, whose?"]), ui(rng, k, ["{c}，车主 {o}"], ["{c}, owner {o}"]).format(c=car, o=owner),
                "meta"),
               (ui(rng, k, ["需要设计什么？"], ["What do you need designed?"]), asked(rng, k, size=False, deadline=False), "body"),
               (ui(rng, k, ["尺寸"], ["Size"]), k["size_text"], "body"),
               (ui(rng, k, ["什么时候要？"], ["Needed by"]), due(k), "body"),
               (ui(rng, k, ["还需要通知谁？"], ["Anyone else to keep in the loop?"]), d[4], "meta")]
    y += 4
    for q, a, role in answers:
        lines = wrap(c, a, 14, w - 48) if a else []
        h = 78 + 22 * max(0, len(lines) - 1)
        if y + h > c.h - 10:
            break
        c.rect(x, y, w, h, white, radius=8, outline=rule)
        c.text(x + 24, y + 16, q, 14, fg, "chrome")
        if lines:
            for j, ln in enumerate(lines):
                c.text(x + 24, y + 44 + j * 22, ln, 14, fg, role)
            c.rect(x + 24, y + 66 + 22 * (len(lines) - 1), w - 48, 1, rule)
        else:
            c.text(x + 24, y + 44, ui(rng, k, ["未填写"], ["No answer"]), 13, grey, "chrome")
        y += h + 12
    return c, k["truth"]


def cx_shared_album(rng, scale, fonts):
    """A photo album shared from the cloud, open in a browser: the banner of the asker's "shared an album with you"
    with her note holding the request, the album's photos of the car from bare shell to finished, who added them,
    and one photo's comments down the right (a colleague's, another's @-mentioning someone); the signed-in designer
    at the top."""
    k = content186(rng, *novel.item(rng, ALBUM186))
    c = Canvas(1320, 860, scale, (255, 255, 255), fonts)
    fg, grey, rule = (32, 33, 36), (95, 99, 104), (226, 228, 232)
    accent = rng.choice([(26, 115, 232), (200, 80, 40), (20, 130, 100)])
    d = k["decoys"]
    me = d[0]
    car = pick(rng, k, *CARS186)
    c.rect(0, 0, c.w, 60, (255, 255, 255))
    c.rect(0, 60, c.w, 1, rule)
    c.circle(20, 16, 28, accent)
    c.text(58, 18, ui(rng, k, ["相册"], ["Photos"]), 19, fg, "chrome")
    c.rect(250, 12, 600, 36, (241, 243, 244), radius=18)
    c.text(280, 20, ui(rng, k, ["搜索照片"], ["Search your photos"]), 13, grey, "chrome")
    face(c, c.w - 50, 14, 32, me)
    c.text_right(c.w - 60, 21, me, 13, grey, "meta")
    c.rect(0, 61, 210, c.h - 61, (255, 255, 255))
    for i, f in enumerate(ui(rng, k, [["照片", "探索", "共享", "相册", "回收站"]], [["Photos", "Explore", "Sharing", "Albums", "Bin"]])):
        if i == 2:
            c.rect(0, 78 + i * 42, 200, 36, mix((255, 255, 255), accent, 0.14), radius=18)
        c.text(36, 86 + i * 42, f, 14, fg, "chrome", bold=i == 2)
    x = 236
    rx = c.w - 330
    w = rx - x - 24
    album = pick(rng, k, ["{c} 修复全程", "{c} · 从拆解到完工"], ["{c}, start to finish", "{c} restoration"]).format(c=car)
    verb = ui(rng, k, ["{n} 与你共享了相册"], ["{n} shared an album with you"]).format(n=k["asker"])
    note = asked(rng, k, joined=rng.random() < 0.6)
    nlines = wrap(c, note, 14, w - 110)
    bh = 100 + 22 * len(nlines) + 44
    y = 80
    c.rect(x, y, w, bh, mix((255, 255, 255), accent, 0.06), radius=10, outline=mix(rule, accent, 0.3))
    face(c, x + 20, y + 20, 40, k["asker"])
    named(c, x + 74, y + 20, fit(c, verb, 15, w - 200), k["asker"], 15, fg, "meta", bold=True)
    c.text_right(x + w - 20, y + 22, ui(rng, k, ["09:26"], ["9:26 AM"]), 12, grey, "time")
    c.text(x + 74, y + 46, fit(c, album, 13, w - 140), 13, grey, "meta")
    yy = y + 78
    c.rect(x + 74, yy - 4, 3, 22 * len(nlines) + 6, mix(rule, accent, 0.5))
    for ln in nlines:
        c.text(x + 88, yy, ln, 14, fg, "body")
        yy += 22
    bx = x + 74
    for i, b in enumerate(ui(rng, k, [["加入相册", "稍后"]], [["Join album", "Not now"]])):
        bw = c.width(b, 13) + 32
        c.rect(bx, y + bh - 44, bw, 30, accent if i == 0 else (255, 255, 255), radius=15, outline=None if i == 0 else rule)
        c.text(bx + 16, y + bh - 38, b, 13, (255, 255, 255) if i == 0 else accent, "chrome")
        bx += bw + 12
    y += bh + 24
    c.text(x, y, fit(c, album, 24, w), 24, fg, "meta")
    photographer = d[2]
    n = rng.randrange(40, 180)
    c.text(x, y + 38, fit(c, ui(rng, k, ["{n} 张照片 · {a}、{b} 添加"], ["{n} photos · added by {a} and {b}"])
                          .format(n=n, a=k["asker"], b=photographer), 13, w), 13, grey, "meta")
    y += 70
    paint = rng.choice(PAINTS186)
    tile = (w - 24) / 4
    indoors, outdoors = ((200, 200, 196), (110, 106, 100)), ((196, 214, 230), (100, 124, 76))
    # the album runs from the bare shell to the car out on the road, details among them
    shots = [(PRIMER, False, indoors), "engine", (PRIMER, True, indoors), "wheel", (paint, False, indoors), (paint, True, indoors),
             "dash", (paint, True, outdoors), (paint, True, outdoors), "wheel", (paint, True, outdoors), "dash"]
    for r in range(3):
        if y + tile * 0.7 > c.h - 10:
            break
        for i in range(4):
            shot = shots[r * 4 + i]
            if isinstance(shot, str):
                close_up(c, x + i * (tile + 8), y, tile, tile * 0.7, shot, paint)
            else:
                scene(c, x + i * (tile + 8), y, tile, tile * 0.7, shot[0], shot[2][0], shot[2][1], wheels=shot[1])
        y += tile * 0.7 + 8
    # one photo's details and comments
    c.rect(rx, 61, 1, c.h - 61, rule)
    sx, sw = rx + 24, c.w - rx - 48
    c.text(sx, 80, ui(rng, k, ["详细信息"], ["Info"]), 16, fg, "chrome", bold=True)
    scene(c, sx, 116, sw, sw * 0.62, paint, (196, 214, 230), (100, 124, 76))
    y = 130 + sw * 0.62
    c.text(sx, y, ui(rng, k, ["5月2日 周五 16:48"], ["Fri, 2 May, 4:48 PM"]), 12, grey, "time")
    c.text(sx, y + 20, ui(rng, k, ["由 {n} 添加"], ["Added by {n}"]).format(n=photographer), 12, grey, "meta")
    y += 56
    c.rect(sx, y, sw, 1, rule)
    y += 14
    c.text(sx, y, ui(rng, k, ["评论"], ["Comments"]), 14, fg, "chrome", bold=True)
    y += 30
    comments = [(d[3], pick(rng, k, ["这个角度拍出来比实物还亮", "镀铬件回来以后整台车都精神了"],
                            ["The paint looks even deeper from this side", "The brightwork made all the difference"])),
                (d[4], "@%s %s" % (d[5], pick(rng, k, ["原厂的车标贴你那还有吗？", "车主周六几点到？"],
                                               ["have you still got the original badge transfer?", "what time is the owner in Saturday?"])))]
    for who, text in comments:
        face(c, sx, y, 28, who)
        c.text(sx + 38, y, fit(c, who, 13, sw - 40), 13, fg, "meta", bold=True)
        y = lines_at(c, sx + 38, y + 20, text, 13, fg, "meta", sw - 40) + 12
    c.rect(sx, c.h - 60, sw, 36, (241, 243, 244), radius=18)
    c.text(sx + 16, c.h - 52, ui(rng, k, ["添加评论"], ["Add a comment"]), 13, grey, "chrome")
    return c, k["truth"]


LOOKS186 = {name[3:]: f for name, f in globals().items() if name.startswith("cx_")}


if __name__ == "__main__":
    novel.main_of(LOOKS186, "novel186.")
