#!/usr/bin/python3 -B
"""A two-hundred-and-fourth group of screens, all from woodturners and spoon carvers (a woodturning guild's group
chat on a phone with a competition entry and a photo of a bowl on the lathe in it, a turnery's mail in a
three-pane client with the craft fair's earlier mail quoted under it, a spoon carvers' forum on a thread page, the
turning school's course board with a card's drawer open, the guild's publicity request form open on one
response, the turning shed's pegboard photographed with the lathe rota and a handwritten card pinned to it, the
turnery's web shop back office with one order opened in its list, the workshop's photo library with a shared
album's pop-up over it), with names, deliverables, asks, sizes, deadlines, labels and chatter of their own.

For evaluation only: these looks and this vocabulary are never trained or
tuned on, so the score on them is a check of how far the engine reads screens
it was not fitted to. Keep this file out of every training command; score
the set once.

  /usr/bin/python3 -B novel204.py --out DIR [--seed novel204] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel204.<look>", held out), so score.py reads the set
unchanged.
"""

import math

import gen
import novel
from draw import Canvas
from novel import asked, capital, chip, dash, due, face, lines_at, mix, pick, wrap
from novel5 import activity, fit, ui
from novel16 import chat_end, chat_feed, face_rows, in_pen, named, pen_text, photographed
from novel116 import mail_heads
from novel130 import hide_under
from novel160 import line, poly
from novel191 import answer_cards, drawer

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

COMMON204 = "崔黎贺常郝易白"
RARE204 = "楮枚"
GIVEN204 = ["椴秋", "桤远", "榉宁", "槭禾", "桦晖", "梣然", "柘宁", "镟平", "旋之", "椴言", "桤川", "镟青", "桦然"]
EN_FIRST204 = ["Baldric", "Peronel", "Quenilda", "Raedwald", "Urith", "Everilda", "Elgiva", "Leofwyn"]
EN_LAST204 = ["Turnbull", "Woodall", "Hatchard", "Tulliver", "Trestrail", "Birchenough", "Burwood", "Thornley", "Elmhirst",
              "Timperley", "Heppenstall"]
PINYIN204 = ["Cui Duanqiu", "Li Qiyuan", "He Juning", "Chang Qihe", "Hao Huahui", "Yi Xuanzhi"]

ASKS204 = ["想麻烦设计给做个{d}", "{d}想请设计替我们拿个主意", "木作坊这回想要一个{d}，拜托", "请设计的朋友给我们画一个{d}"]
EN_ASKS204 = ["Could design rustle us up a {d}?", "Might design whittle us a {d}?", "We're hoping design can make a {d}",
              "Could someone in design draw us up a {d}?"]
# a customer writes to the shop about her own piece
ORDER_ASKS204 = ["{d}想托付给贵店设计师", "能否请设计师为我画{d}", "麻烦设计师帮我拟个{d}"]
EN_ORDER_ASKS204 = ["Would your designer be able to work up the {d}?", "I'm hoping your designer can do the {d}",
                    "Please could someone design the {d} for my order"]
# banners are measured large, what hangs in the shed as a sheet, tags and cards small, booklets as pages, posts in
# pixels, and what is burnt or carved into a piece by its own few centimetres
LARGE204 = ([("宽2.35米 高0.72米", "2.35m×0.72m"), ("172×58厘米", "172cm×58cm"), ("1760×620mm", "1760mm×620mm"), ("A2 竖直挂", "A2")],
            [("2.35 m wide by 0.72 m tall", "2.35m×0.72m"), ("172 x 58 cm", "172cm×58cm"), ("1760 x 620 mm", "1760mm×620mm"),
             ("A2, hung up tall", "A2")])
SMALL204 = ([("56×83毫米", "56mm×83mm"), ("A7 卡片纸", "A7"), ("6.3×9.3cm", "6.3cm×9.3cm"), ("43×67毫米", "43mm×67mm")],
            [("56 x 83 mm", "56mm×83mm"), ("A7 on white card", "A7"), ("6.3 by 9.3 cm", "6.3cm×9.3cm")])
PAGE204 = ([("A5 两面彩印", "A5"), ("214×214毫米 对折", "214mm×214mm"), ("A4 三折页 双面", "A4")],
           [("A5, colour both sides", "A5"), ("214 x 214 mm, folded once", "214mm×214mm"), ("A4, three panels both sides", "A4")])
CERT204 = ([("A4 珠光卡纸", "A4"), ("250×180毫米", "250mm×180mm")], [("A4 on pearl card", "A4"), ("250 x 180 mm", "250mm×180mm")])
SCREEN204 = ([("1236*1545 竖图", "1236×1545"), ("1688*944 横图", "1688×944"), ("1120*1120", "1120×1120")],
             [("1236 x 1545 px", "1236×1545"), ("1688 by 944, for the shop", "1688×944"), ("1120 square", "1120×1120")])
SHEET204 = ([("A3 过塑单页", "A3"), ("400×560毫米 覆膜", "400mm×560mm")], [("A3, laminated", "A3"), ("400 x 560 mm, laminated", "400mm×560mm")])
MARK204 = ([("73×37毫米", "73mm×37mm"), ("9.3×3.3厘米", "9.3cm×3.3cm"), ("47×16mm", "47mm×16mm")],
           [("73 x 37 mm", "73mm×37mm"), ("9.3 by 3.3 cm", "9.3cm×3.3cm"), ("47 x 16 mm", "47mm×16mm")])
# what each look's asker is most likely to want, each with the sizes it is measured in
CHAT204 = [(("旋木演示夜海报", "演示夜"), ("turning demo evening poster", "demo evening"), [LARGE204, SCREEN204]),
           (("会员作品评比奖状", "作品评比"), ("members' bowl competition certificate", "bowl competition"), [CERT204]),
           (("新会员入会卡", "入会卡"), ("new member's guild card", "guild card"), [SMALL204])]
MAIL204 = [(("市集摊位顶幅", "摊位顶幅"), ("market stall awning banner", "awning banner"), [LARGE204]),
           (("木碗挂签", "木碗挂签"), ("set of tie-on labels for the bowls", "tie-on labels"), [SMALL204]),
           (("车木匠人简介卡", "匠人简介卡"), ("turner's biography card", "biography card"), [SMALL204])]
FORUM204 = [(("削勺聚会海报", "削勺聚会"), ("spoon carvers' gathering poster", "carvers' gathering"), [LARGE204, SCREEN204]),
            (("握刀手法示意图", "握刀手法"), ("knife grips diagram", "knife grips"), [SHEET204, SCREEN204]),
            (("木勺上油说明卡", "上油说明"), ("spoon oiling card", "spoon oiling"), [SMALL204])]
BOARD204 = [(("碗车削尝鲜班海报", "尝鲜班"), ("bowl turning taster course poster", "taster course"), [LARGE204, SCREEN204]),
            (("纺锤件课程单页", "纺锤件课程"), ("spindle turning course flyer", "spindle turning course"), [PAGE204]),
            (("车床守则牌", "车床守则"), ("lathe rules board", "lathe rules"), [LARGE204])]
FORM204 = [(("年展作品导览小册", "导览小册"), ("annual show visitor booklet", "visitor booklet"), [PAGE204]),
           (("展品标签", "展品标签"), ("set of exhibit cards", "exhibit cards"), [SMALL204]),
           (("义卖摸彩券", "摸彩券"), ("book of guild draw tickets", "guild draw"), [SMALL204])]
SHED204 = [(("开放旋木坊告示", "开放旋木坊"), ("turning shed open day notice", "shed open day"), [LARGE204, SHEET204]),
           (("刨花桶标牌", "刨花桶"), ("chip bin label", "chip bin"), [SMALL204]),
           (("砂轮磨刀台使用说明", "砂轮磨刀台"), ("sharpening station guide", "sharpening station"), [SHEET204])]
ORDER204 = [(("碗底烙字", "碗底烙字"), ("pyrography lettering for the bowl", "pyrography lettering"), [MARK204]),
            (("婚礼纪念木勺刻字", "纪念木勺"), ("wedding spoon lettering", "wedding spoon"), [MARK204]),
            (("首饰盒盖雕花图样", "盒盖雕花"), ("keepsake box lid pattern", "lid pattern"), [MARK204])]
ALBUM204 = [(("新品木碗组图", "木碗组图"), ("new bowls shop banner", "new bowls banner"), [SCREEN204]),
            (("产品图录跨页", "图录跨页"), ("stock catalogue spread", "stock catalogue"), [PAGE204]),
            (("木勺系列主图", "木勺系列"), ("spoon collection header", "spoon collection"), [SCREEN204])]

SIZE_FORMS204 = ["尺寸落定{s}", "画幅留足{s}", "规格拟为{s}"]
EN_SIZE_FORMS204 = ["trued up to {s}", "{s} spot on", "squared to {s}"]
DEADLINES204 = [("木工展开幕前", "木工展开幕"), ("6月7日中午前", "6月7日中午"), ("青木节前", "青木节"), ("公会年展布展前", "公会年展布展"),
                ("秋季木作市集前", "秋季木作市集"), ("下周四社里聚会前", "下周四社里聚会")]
EN_DEADLINES204 = [("before the woodworking show opens", "woodworking show opens"), ("by noon on 7 June", "noon on 7 June"),
                   ("ahead of the green wood festival", "green wood festival"),
                   ("before the guild exhibition goes up", "guild exhibition goes up"), ("by the autumn wood fair", "autumn wood fair")]
DEADLINE_FORMS204 = ["{t}到货最好", "{t}送过来", "{t}务必出好"]
EN_DEADLINE_FORMS204 = ["in our paws {t}", "{t}, fingers and thumbs crossed", "ready {t} and no later"]
# a customer's dates are her own, not the guild's shows
ORDER_DEADLINES204 = ([("6月7日中午前", "6月7日中午"), ("爷爷八十大寿前", "爷爷八十大寿"), ("下月婚礼前", "下月婚礼")],
                      [("by noon on 7 June", "noon on 7 June"), ("before Grandad's eightieth", "Grandad's eightieth"),
                       ("before the wedding on the 21st", "wedding on the 21st")])
ORDER_DEADLINE_FORMS204 = (["{t}寄到就成", "务必{t}收到"], ["delivered {t}, please", "{t} if you'd be so kind"])
CHATTER204 = ["车床皮带又打滑了", "谁把三号半圆凿拿走了", "刨花桶满了，记得倒", "新到的樱桃木毛坯堆在门口", "细砂纸用完了"]
EN_CHATTER204 = ["The belt on lathe two is slipping again", "Who's walked off with the long bowl gouge?", "Chip bin's full, someone empty it",
                 "Cherry blanks delivered, they're by the door"]
ACKS204 = ["好，把实物的照片发我", "收到，周日前出草图", "行，我用旋木社的字体试试", "可以，文字稿谁来给我？"]
EN_ACKS204 = ["Sure, send me a photo of the piece", "Roughs by Sunday", "Happy to, I'll use the guild's typeface",
              "Fine, who says yes to the wording?"]


person204 = novel.person_of(EN_FIRST204, EN_LAST204, PINYIN204, ["Cui", "Chang", "Hao"], RARE204, COMMON204, GIVEN204,
                            rare_share=0.02)


WORDS204 = dict(person=person204, asks=(ASKS204, EN_ASKS204), deadlines=(DEADLINES204, EN_DEADLINES204),
                size_forms=(SIZE_FORMS204, EN_SIZE_FORMS204), deadline_forms=(DEADLINE_FORMS204, EN_DEADLINE_FORMS204),
                mend=novel.as_written)


content204 = novel.content_of(WORDS204, EN_FIRST204, EN_LAST204)
order204 = novel.content_of(dict(WORDS204, asks=(ORDER_ASKS204, EN_ORDER_ASKS204), deadlines=ORDER_DEADLINES204,
                                 deadline_forms=ORDER_DEADLINE_FORMS204), EN_FIRST204, EN_LAST204)


def when204(rng, k):
    return ui(rng, k, ["刚刚", "11分钟前", "20:53", "昨天 22:31"], ["just now", "11 min ago", "8:53 PM", "Yesterday 10:31 PM"])


def others204(rng, k, n):
    """n more people of the screen (turners, carvers, students, customers) who are neither the asker nor a decoy."""
    return novel.others(rng, k, n, person204)


HAND204 = ("/usr/share/fonts/opentype/noto/NotoSerifCJK-Medium.ttc", 2, "/usr/share/fonts/opentype/noto/NotoSerifCJK-Medium.ttc", 2)
GUILD204 = (["北窗旋木社", "柘溪木作会"], ["Greenbank Woodturners", "Burwash Turners' Guild"])
SHOP204 = (["半圆凿木作", "镟花木坊"], ["Shaving & Spindle", "Hollowform Turnery"])
SHOP_MAIL204 = {"半圆凿木作": "banyuanzao.cn", "镟花木坊": "xuanhua-mufang.cn", "Shaving & Spindle": "shavingandspindle.co.uk",
                "Hollowform Turnery": "hollowformturnery.co.uk"}
SPOONS204 = (["削勺人之家"], ["The Green Spoon Forum"])
WOODS204 = [(196, 140, 92), (122, 86, 60), (226, 204, 164), (206, 176, 128), (178, 112, 72)]
STEEL = (150, 156, 164)


# ---------------------------------------------------------------- what the trade's pictures are drawn with

def turned(x, y, angle, points):
    """Points given along a piece (u from its end, v across it) laid down at x, y and turned by angle."""
    ca, sa = math.cos(angle), math.sin(angle)
    return [(x + u * ca - v * sa, y + u * sa + v * ca) for u, v in points]


def ellipse(cx, cy, rx, ry, n=28):
    return [(cx + rx * math.cos(2 * math.pi * i / n), cy + ry * math.sin(2 * math.pi * i / n)) for i in range(n)]


def bowl(c, x, y, w, h, wood, angle=0.0):
    """A turned bowl side on, w across and h deep from x, y: its wall curving from the rim down to a foot, the grain's
    rings across it, the rim seen a little from above with the hollow inside. angle turns it about x, y: a quarter
    turn lays it on its side with its foot to the left, as it sits on a lathe's chuck."""
    rim = h * 0.28

    def put(points, colour):
        poly(c, turned(x, y, angle, points), colour)

    put([(w * 0.34, h * 0.8), (w * 0.66, h * 0.8), (w * 0.66, h * 0.98), (w * 0.34, h * 0.98)], mix(wood, (0, 0, 0), 0.25))
    put([(w / 2 - w / 2 * math.cos(math.pi * i / 24), rim / 2 + (h * 0.86 - rim / 2) * math.sin(math.pi * i / 24)) for i in range(25)],
        wood)
    for j in range(1, 4):  # the rings of the grain, as the wall cuts them
        s = 1 - j * 0.22
        ring = [(w / 2 - w / 2 * s * math.cos(math.pi * i / 16), rim / 2 + (h * 0.86 - rim / 2) * (0.35 + 0.65 * s)
                 * math.sin(math.pi * i / 16)) for i in range(17)]
        line(c, turned(x, y, angle, ring), mix(wood, (0, 0, 0), 0.18))
    put(ellipse(w / 2, rim / 2, w / 2, rim / 2), mix(wood, (255, 255, 255), 0.18))
    put(ellipse(w / 2, rim / 2, w * 0.45, rim * 0.36), mix(wood, (0, 0, 0), 0.3))


def spoon(c, x, y, length, wood, angle=0.0):
    """A carved spoon lying flat, from the tip of its bowl at x, y: the bowl an egg, the neck narrowing, the handle
    widening a little to its end; the hollow of the bowl darker. angle turns it about the tip."""
    def half(u):  # half the spoon's width at u along it, in lengths
        cup = 0.1 * math.sqrt(max(0.0, 1 - ((u - 0.17) / 0.17) ** 2))
        return max(cup, 0.02 + 0.022 * (u - 0.3) / 0.7 if u >= 0.26 else 0.0)

    top = [(i / 48, -half(i / 48)) for i in range(49)]
    outline = top + [(u, -v) for u, v in reversed(top)]
    poly(c, turned(x, y, angle, [(u * length, v * length) for u, v in outline]), wood, outline=mix(wood, (0, 0, 0), 0.3))
    hollow = ellipse(0.17, 0, 0.13, 0.068)
    poly(c, turned(x, y, angle, [(u * length, v * length) for u, v in hollow]), mix(wood, (0, 0, 0), 0.22))


def gouge(c, x, y, length, angle, handle):
    """A turning gouge from the end of its handle at x, y: the long wooden handle, its brass ferrule, the steel."""
    def piece(u0, u1, half, colour):
        poly(c, turned(x, y, angle, [(u0 * length, -half * length), (u1 * length, -half * length), (u1 * length, half * length),
                                     (u0 * length, half * length)]), colour)
    piece(0, 0.58, 0.045, handle)
    piece(0.58, 0.64, 0.04, (200, 166, 70))
    piece(0.64, 1, 0.018, STEEL)


def lathe(c, x, y, w, h, wood, paint):
    """A lathe side on with a bowl on its chuck: the bed on its legs, the headstock on the left, the tool rest and the
    tailstock; the bowl between them, seen from its side."""
    c.rect(x + w * 0.05, y + h * 0.68, w * 0.9, h * 0.08, paint)
    for lx in (x + w * 0.12, x + w * 0.8):
        c.rect(lx, y + h * 0.76, w * 0.06, h * 0.24, mix(paint, (0, 0, 0), 0.3))
    c.rect(x + w * 0.05, y + h * 0.25, w * 0.22, h * 0.43, paint, radius=4)
    c.rect(x + w * 0.27, y + h * 0.38, w * 0.06, h * 0.16, STEEL)
    c.rect(x + w * 0.76, y + h * 0.4, w * 0.16, h * 0.28, paint, radius=3)
    c.rect(x + w * 0.7, y + h * 0.44, w * 0.06, h * 0.06, STEEL)
    c.rect(x + w * 0.6, y + h * 0.5, w * 0.03, h * 0.18, (60, 62, 66))
    c.rect(x + w * 0.54, y + h * 0.48, w * 0.14, h * 0.03, (60, 62, 66))
    deep, across = w * 0.2, h * 0.62
    bowl(c, x + w * 0.33 + deep, y + h * 0.46 - across / 2, across, deep, wood, math.pi / 2)


# ---------------------------------------------------------------- looks

def cx_guild_chat(rng, scale, fonts):
    """A woodturning guild's group chat on a phone: the chair @-mentioning a member about the next demo, a competition
    entry another shares in, chatter, then the asker (her name over her bubbles), a photo of a bowl on the lathe now
    and then, and the request; a member answers quoting her; the phone's owner writes on the right, unnamed. The
    oldest messages scroll away when the request would not fit."""
    k = content204(rng, *novel.item(rng, CHAT204))
    _, th = gen.theme(rng)
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey = th["text"], th["grey"]
    d = k["decoys"]
    guild = pick(rng, k, *GUILD204)
    gen.status_bar(c, th, rng)
    title = ui(rng, k, ["{g}(%d)"], ["{g} (%d)"]).format(g=guild) % rng.randrange(24, 120)
    gen.title_bar(c, th, rng, 28, fit(c, title, 17, 270), "chrome")
    pieces = asked(rng, k, joined=rng.random() < 0.5).split("\n")
    wood = rng.choice(WOODS204)
    entry = (rng.randrange(3, 14), pick(rng, k, ["空心容器组", "薄壁碗组", "纺锤件组"], ["Hollow forms", "Natural-edge bowls", "Spindle work"]),
             pick(rng, k, ["胡桃木 · 直径 24 厘米", "樱桃木 · 壁厚 4 毫米"], ["Walnut, 240 mm across", "Cherry, 4 mm wall"]))
    items = [("time", ui(rng, k, ["周四 19:20"], ["Thu 7:20 PM"]), "time"),
             (d[1], "@%s %s" % (d[2], pick(rng, k, ["周六演示你把那把碗刀带来", "下回聚会轮到你开大车床"],
                                            ["bring your bowl gouge for Saturday's demo", "you're on the big lathe next club night"])),
              "meta"),
             (d[4], "entry", "meta"),
             (d[2], pick(rng, k, CHATTER204, EN_CHATTER204), "meta"),
             ("time", when204(rng, k), "time")]
    if rng.random() < 0.6:
        items.append((k["asker"], "photo", "meta"))
    items.append((k["asker"], pick(rng, k, ["社里的东西一直是打印店随便排的，不太像样", "隔壁木工社做得挺讲究，咱们也该换换了"],
                                   ["Ours have always come off the print shop's template", "Ours still look like a raffle at a jumble sale"]),
                  "meta"))
    items += [(k["asker"], p, "body") for p in pieces]
    items.append((d[3], ui(rng, k, ["「{n}：{q}」\n"], ["\"{n}: {q}\"\n"]).format(n=k["asker"], q=fit(c, pieces[0], 11, 150))
                  + pick(rng, k, ACKS204, EN_ACKS204), "quote"))
    items.append(("me", pick(rng, k, ["我来做，周末给大家看", "我接了，这两天先出个样子"], ["Mine, I'll have roughs at the weekend",
                                                                           "I'll sketch some tonight"]), "meta"))

    def photo(c, name, text, role, y):
        c.rect(56, y, 210, 136, (70, 66, 60), radius=6)
        c.rect(56, y + 100, 210, 36, (110, 96, 80), radius=6)
        lathe(c, 66, y + 14, 190, 112, wood, rng.choice([(40, 90, 60), (60, 64, 72), (150, 40, 36)]))
        return y + 148

    def entry_card(c, name, text, role, y):
        w = 262
        h = 124
        c.rect(56, y, w, h, th["other"], radius=8)
        c.rect(56, y, w, 40, mix(th["other"], wood, 0.35), radius=8)
        bowl(c, 66, y + 8, 40, 26, wood)
        c.text(116, y + 12, fit(c, ui(rng, k, ["作品评比 · 第 %d 号"], ["Competition entry #%d"]) % entry[0], 13, w - 70), 13, fg,
               "meta", bold=True)
        c.text(68, y + 50, fit(c, entry[1], 12, w - 24), 12, fg, "meta")
        c.text(68, y + 70, fit(c, entry[2], 12, w - 24), 12, grey, "meta")
        c.rect(56, y + h - 28, w, 1, mix(th["other"], fg, 0.1))
        c.text(68, y + h - 21, ui(rng, k, ["评比报名 · 本月截止"], ["Entries close end of month"]), 11, grey, "chrome")
        return y + h + 12

    def feed(c, items, y):
        return chat_feed(c, items, y, th, d[0], k["asker"], special={"photo": photo, "entry": entry_card})

    chat_end(c, rng, k, th, feed, items)
    return c, k["truth"]


def cx_fair_mail(rng, scale, fonts):
    """A turnery's mail in a three-pane client: folders, the message list (a timber merchant's, the fair's and a
    customer's mail round the selected one), and the reading pane with From (the asker) and the shop's address, To
    the designer (signed in) and Cc a colleague; her note with the request signed off with the shop's name alone,
    and the craft fair organiser's earlier mail quoted under it."""
    k = content204(rng, *novel.item(rng, MAIL204), no_size=0.1)
    c = Canvas(1320, 820, scale, (255, 255, 255), fonts)
    fg, grey, rule = (30, 32, 38), (110, 114, 122), (224, 226, 230)
    accent = rng.choice([(0, 110, 170), (140, 70, 30), (40, 110, 70)])
    d = k["decoys"]
    me, organiser = d[0], d[3]
    shop = pick(rng, k, *SHOP204)
    fair, fmail = pick(rng, k, [("城南手作市集", "tanwei@chengnan-shiji.cn"), ("老粮仓创意市集", "hello@laoliangcang.cn")],
                       [("Millbrook Craft Fair", "stalls@millbrookcraftfair.org.uk"), ("Old Granary Makers' Market", "pitches@oldgranary.org.uk")])
    c.rect(0, 0, c.w, 48, (242, 243, 245))
    c.rect(0, 48, c.w, 1, rule)
    c.text(20, 14, ui(rng, k, ["邮件"], ["Mail"]), 16, fg, "chrome", bold=True)
    c.rect(240, 9, 440, 30, (255, 255, 255), radius=15, outline=rule)
    c.text(258, 15, ui(rng, k, ["搜索邮件"], ["Search mail"]), 12, grey, "chrome")
    face(c, c.w - 44, 8, 32, me)
    c.text_right(c.w - 54, 15, me, 13, fg, "meta")
    # folders
    c.rect(0, 49, 200, c.h - 49, (248, 248, 250))
    c.rect(16, 64, 120, 36, accent, radius=8)
    c.text(34, 72, ui(rng, k, ["写邮件"], ["Compose"]), 13, (255, 255, 255), "chrome")
    for i, f in enumerate(ui(rng, k, [["收件箱  %d", "已加星标", "已发送", "草稿", "市集", "木料供应", "归档"]],
                              [["Inbox  %d", "Starred", "Sent", "Drafts", "Fairs", "Timber", "Archive"]])):
        if i == 0:
            c.rect(0, 114, 200, 32, mix((255, 255, 255), accent, 0.15))
        c.text(28, 120 + i * 36, f.replace("%d", str(rng.randrange(4, 40))), 13, fg, "chrome", bold=i == 0)
    # message list
    lx, lw = 200, 350
    c.rect(lx, 49, 1, c.h - 49, rule)
    c.rect(lx + lw, 49, 1, c.h - 49, rule)
    subject = capital(pick(rng, k, ["{f}要用的{d}", "{d}，麻烦你了"], ["{d} for {f}", "Could you do our {d}?"]).format(d=k["deliverable"], f=fair))
    greeting = pick(rng, k, ["{n}，你好：", "{n}："], ["Hi {n},", "Hiya {n},"]).format(n=me)
    # each mail's subject and the start of its first line, as the list shows them
    rows = [(d[4], pick(rng, k, [("樱桃木毛坯到货通知", "您好，您订的十二块樱桃木毛坯已发出……"), ("本月木料报价", "你好，附件是本月报价……")],
                        [("Your cherry blanks have shipped", "Hello, your twelve cherry blanks are on their way…"),
                         ("Timber price list, June", "Hello, price list attached…")])),
            (k["asker"], (subject, greeting)),
            (d[5], pick(rng, k, [("订单询问：胡桃木沙拉碗", "您好，订单的事想问一下……"), ("能定做一套木勺吗", "想给家里定做六把木勺……")],
                        [("Order query: walnut salad bowl", "Hi, a question about an order…"),
                         ("Set of spoons to order?", "Could you make six eating spoons…")])),
            (organiser, pick(rng, k, [("{f}：摊位安排", "各位摊主好：今年{f}定在……"), ("{f} 摊主须知", "各位摊主好：今年{f}定在……")],
                             [("{f}: stall plan", "Dear stallholders, {f} is on the…"), ("{f}: notes for stallholders",
                                                                                       "Dear stallholders, {f} is on the…")])),
            (others204(rng, k, 1)[0], pick(rng, k, [("周末的车削课还有位子吗", "想给孩子报个名……"), ("车床二手转让", "我那台小车床想出手……")],
                                           [("Any room on Saturday's class?", "Hoping to book my son in…"),
                                            ("Lathe for sale, interested?", "I'm selling my little bench lathe…")]))]
    stamps = ui(rng, k, [["10:24", "09:05", "昨天", "周二", "5月26日"]], [["10:24", "09:05", "Yesterday", "Tue", "26 May"]])
    y = 64
    for i, (who, (subj, first)) in enumerate(rows):
        sel = who == k["asker"]
        if sel:
            c.rect(lx + 1, y - 8, lw - 1, 84, mix((255, 255, 255), accent, 0.12))
            c.rect(lx + 1, y - 8, 4, 84, accent)
        c.text(lx + 18, y, fit(c, who, 13, lw - 110), 13, fg, "meta", bold=sel)
        c.text_right(lx + lw - 14, y + 1, stamps[i], 11, grey, "time")
        c.text(lx + 18, y + 22, fit(c, subj.format(f=fair), 12, lw - 36), 12, fg, "meta")
        c.text(lx + 18, y + 42, fit(c, first.format(f=fair), 12, lw - 36), 12, grey, "meta")
        c.rect(lx + 1, y + 76, lw - 1, 1, rule)
        y += 84
    # reading pane
    x = lx + lw + 30
    w = c.w - x - 30
    labels = ui(rng, k, [("发件人：", "收件人：", "抄送：")], [("From:", "To:", "Cc:")])
    mail = "%s@%s" % (rng.choice(["studio", "hello", "workshop"]), SHOP_MAIL204[shop])
    mail_heads(c, x, w, subject, k["asker"], labels, mail, me, d[1], (fg, grey))
    c.text_right(x + w, 104, ui(rng, k, ["5月29日 周四 {t}"], ["Thu 29 May, {t}"]).format(t=stamps[1]), 12, grey, "time")
    c.rect(x, 174, w, 1, rule)
    y = 192
    c.text(x, y, greeting, 14, fg, "meta")
    y += 30
    context = pick(rng, k, ["{f}的摊位定下来了（他们的邮件在下面），今年想把摊子弄得像样些。", "市集那边来信了，见下面，我们的摊位在靠门口的位置。"],
                   ["We've got our pitch at {f} (their mail is below) and I'd like the stall to look its best this year.",
                    "The fair have confirmed our stall, see underneath; we're by the main door."]).format(f=fair)
    y = lines_at(c, x, y, context, 14, fg, "meta", w) + 6
    y = lines_at(c, x, y, asked(rng, k, joined=rng.random() < 0.6), 14, fg, "body", w, 1.6) + 12
    y = lines_at(c, x, y, pick(rng, k, ["谢谢！"], ["Cheers, and thanks a lot,"]), 14, fg, "meta", w) + 4
    c.text(x, y, shop, 14, fg, "meta", bold=True)
    c.text(x, y + 22, ui(rng, k, ["车木 · 木勺 · 定制"], ["Turned bowls · carved spoons · commissions"]), 12, grey, "meta")
    y += 60
    head = ui(rng, k, ["在 2025年5月27日 16:02，{t} <{m}> 写道："], ["On Tue, 27 May 2025 at 16:02, {t} <{m}> wrote:"]).format(t=organiser,
                                                                                                              m=fmail)
    y = lines_at(c, x, y, head, 12, grey, "quote", w)
    y += 6
    quoted = pick(rng, k, ["各位摊主好：今年{f}定在6月第二个周末，贵摊位为 C 区 14 号，宽 3 米，可自带顶幅和桌布。布展当天早上七点开门。{f}组委会"],
                  ["Dear stallholders, {f} is on the second weekend of June. Your pitch is C14, three metres wide; you're welcome to "
                   "bring your own awning banner and tablecloth. Doors open for setting up at 7am. The {f} team"]).format(f=fair)
    top = y
    y = lines_at(c, x + 14, y, quoted, 13, grey, "quote", w - 20)
    c.rect(x, top - 2, 3, y - top, mix((255, 255, 255), accent, 0.4))
    if y + 30 < c.h - 20:
        c.text(x + 14, y + 4, organiser, 13, grey, "quote")
        y += 28
    bx = x
    for b in ui(rng, k, [["回复", "全部回复", "转发"]], [["Reply", "Reply all", "Forward"]]):
        if y + 70 > c.h:
            break
        bw = c.width(b, 13) + 36
        c.rect(bx, y + 24, bw, 34, (255, 255, 255), radius=17, outline=rule)
        c.text(bx + 18, y + 32, b, 13, fg, "chrome")
        bx += bw + 12
    return c, k["truth"]


def cx_spoon_forum(rng, scale, fonts):
    """A spoon carvers' forum on a thread page: the board's path, the thread's title and tags, the first post with its
    byline "Posted by" the asker over her words with the request and a photo of spoons drying, the designer's reply
    quoting her, a third post's chatter @-mentioning another member; a side column with the moderators and the next
    gathering; the signed-in member at the top."""
    k = content204(rng, *novel.item(rng, FORUM204))
    c = Canvas(1220, 880, scale, (243, 241, 236), fonts)
    fg, grey, rule = (34, 32, 28), (112, 108, 100), (222, 218, 210)
    accent = rng.choice([(70, 110, 60), (150, 80, 40), (40, 90, 120)])
    white = (255, 255, 255)
    d = k["decoys"]
    c.rect(0, 0, c.w, 58, accent)
    c.text(26, 16, pick(rng, k, *SPOONS204), 18, white, "chrome", bold=True)
    c.text(330, 20, ui(rng, k, ["版块   新帖   活动   规则"], ["Boards   New posts   Events   Rules"]), 13, mix(accent, white, 0.75), "chrome")
    face(c, c.w - 48, 12, 34, d[5])
    c.text_right(c.w - 58, 20, d[5], 13, white, "meta")
    c.text(26, 74, ui(rng, k, ["首页 › 勺友聚会 › 帖子"], ["Home › Meets and events › Thread"]), 12, accent, "chrome")
    mx, mw = 26, 840
    title = capital(pick(rng, k, ["有没有人会做{d}", "求个{d}"], ["Wanted: {d}", "Any designers about for a {d}?"]).format(d=k["deliverable"]))
    c.text(mx, 100, fit(c, title, 21, mw), 21, fg, "meta", bold=True)
    xx = chip(c, mx, 136, ui(rng, k, ["聚会"], ["Meets"]), 11, accent, mix(white, accent, 0.15), "chrome")
    chip(c, xx, 136, ui(rng, k, ["求助"], ["Help wanted"]), 11, grey, (232, 230, 224), "chrome")
    c.text_right(mx + mw, 138, ui(rng, k, ["浏览 %d · 回复 2"], ["%d views · 2 replies"]) % rng.randrange(60, 700), 12, grey, "meta")
    note = asked(rng, k, joined=rng.random() < 0.5)
    context = pick(rng, k, ["各位勺友，今年的聚会场地定了，在河边那片桦树林。", "上次聚会来的人比往年都多，这回想弄得正式一点。"],
                   ["Right, spoon folk, this year's meet is booked: the birch wood down by the river.",
                    "More of us came last time than ever, so this year I'd like it done properly."])
    y = 176
    # the first post
    tw = mw - 100
    lines = wrap(c, context, 14, tw) + wrap(c, note, 14, tw)
    nc = len(wrap(c, context, 14, tw))
    h = 64 + 24 * len(lines) + 132 + 36
    c.rect(mx, y, mw, h, white, radius=6, outline=rule)
    face(c, mx + 18, y + 18, 40, k["asker"])
    bx = mx + 76
    named(c, bx, y + 20, ui(rng, k, ["由 {n} 发布 · 4小时前"], ["Posted by {n} · 4 hours ago"]).format(n=k["asker"]), k["asker"], 13,
          grey, "time")
    c.text_right(mx + mw - 18, y + 20, "#1", 12, grey, "chrome")
    yy = y + 50
    for i, ln in enumerate(lines):
        c.text(bx, yy, ln, 14, fg, "meta" if i < nc else "body")
        yy += 24
    wood = rng.choice(WOODS204)
    c.rect(bx, yy + 6, 300, 120, (214, 206, 190), radius=6)
    for j in range(4):  # spoons drying on the rack
        spoon(c, bx + 24 + j * 68, yy + 118, 104, mix(wood, (255, 255, 255), 0.08 * j), -math.pi / 2 + rng.uniform(-0.12, 0.12))
    yy += 138
    c.text(bx, yy + 4, ui(rng, k, ["♥ %d   回复   分享"], ["♥ %d   Reply   Share"]) % rng.randrange(4, 60), 12, grey, "chrome")
    y += h + 14
    # the replies
    first = wrap(c, note, 12, tw - 28)[:2]
    replies = [(d[0], pick(rng, k, ACKS204, EN_ACKS204), k["asker"], ui(rng, k, ["{n} 回复于 3小时前"], ["Reply by {n} · 3 hours ago"])),
               (d[1], "@%s %s" % (d[2], pick(rng, k, ["你那把弯刀还我没？", "周六一起去砍桦木吗？"], ["have you still got my hook knife?",
                                                                                "coming to cut birch on Saturday?"])), None,
                ui(rng, k, ["{n} 回复于 1小时前"], ["Reply by {n} · 1 hour ago"]))]
    for n, (who, text, quote, byline) in enumerate(replies):
        tlines = wrap(c, text, 14, tw)
        h = 64 + (len(first) * 18 + 44 if quote else 0) + 24 * len(tlines) + 36
        if y + h > c.h - 16:
            break
        c.rect(mx, y, mw, h, white, radius=6, outline=rule)
        face(c, mx + 18, y + 18, 40, who)
        c.text(bx, y + 20, byline.format(n=who), 13, grey, "time")
        c.text_right(mx + mw - 18, y + 20, "#%d" % (n + 2), 12, grey, "chrome")
        yy = y + 50
        if quote:
            c.rect(bx, yy, tw, len(first) * 18 + 34, (246, 244, 240))
            c.rect(bx, yy, 3, len(first) * 18 + 34, accent)
            c.text(bx + 14, yy + 8, ui(rng, k, ["{n}："], ["{n} said:"]).format(n=quote), 12, grey, "quote", bold=True)
            for j, ln in enumerate(first):
                c.text(bx + 14, yy + 28 + j * 18, ln, 12, grey, "quote")
            yy += len(first) * 18 + 44
        for ln in tlines:
            c.text(bx, yy, ln, 14, fg, "meta")
            yy += 24
        c.text(bx, yy + 8, ui(rng, k, ["♥ %d   回复"], ["♥ %d   Reply"]) % rng.randrange(0, 20), 12, grey, "chrome")
        y += h + 14
    # the side column
    sx = mx + mw + 24
    sw = c.w - sx - 26
    c.rect(sx, 100, sw, 150, white, radius=6, outline=rule)
    c.text(sx + 16, 114, ui(rng, k, ["版主"], ["Moderators"]), 14, fg, "chrome", bold=True)
    for i, m in enumerate([d[4], d[3]]):
        face(c, sx + 16, 148 + i * 40, 26, m)
        c.text(sx + 52, 152 + i * 40, fit(c, m, 13, sw - 70), 13, fg, "meta")
    c.rect(sx, 266, sw, 170, white, radius=6, outline=rule)
    c.text(sx + 16, 280, ui(rng, k, ["下次聚会"], ["Next meet"]), 14, fg, "chrome", bold=True)
    lines_at(c, sx + 16, 312, pick(rng, k, ["6月14日 周六\n河边桦树林\n自带刀具和午饭"],
                                  ["Sat 14 June\nThe birch wood by the river\nBring knives and lunch"]), 13, fg, "meta", sw - 32)
    return c, k["truth"]


def cx_course_board(rng, scale, fonts):
    """The turning school's course board: columns of cards (each a job for the coming term with its kind and the one
    doing it) and one card's drawer open over the right: its label and value rows (requested by the asker, assigned to
    the designer, the tutor of the course, the size and the date due), the description with the request, and the
    comments under it, one @-mentioning another tutor."""
    k = content204(rng, *novel.item(rng, BOARD204), no_size=0.1, no_deadline=0.1)
    c = Canvas(1400, 840, scale, (241, 242, 244), fonts)
    fg, grey, rule = (28, 36, 52), (98, 108, 126), (222, 224, 230)
    accent = rng.choice([(20, 110, 150), (150, 90, 30), (90, 70, 170)])
    white = (255, 255, 255)
    d = k["decoys"]
    shop = pick(rng, k, *SHOP204)
    c.rect(0, 0, c.w, 60, mix(accent, (0, 0, 0), 0.35))
    c.text(24, 10, fit(c, ui(rng, k, ["{s} · 课程与物料"], ["{s} · courses board"]).format(s=shop), 17, 520), 17, white, "chrome", bold=True)
    c.text(24, 36, ui(rng, k, ["看板    列表    日历"], ["Board    List    Calendar"]), 12, mix(accent, white, 0.7), "chrome")
    team = [d[1], d[2], d[4], d[5]]
    for i, who in enumerate(team):
        face(c, 620 + i * 24, 16, 28, who)
    c.text(726, 22, "+%d" % rng.randrange(2, 6), 12, white, "chrome")
    cols = ui(rng, k, [["待处理", "本周", "进行中", "已完成"]], [["To do", "This week", "Doing", "Done"]])
    kinds = ui(rng, k, [["课程", "安全", "市集", "网店"]], [["Courses", "Safety", "Fairs", "Web shop"]])
    jobs = pick(rng, k, [[("采购二十块枫木毛坯", 0), ("三号车床换皮带", 1), ("学员作品拍照", 3), ("更新课程报名表", 0), ("磨刀砂轮换新", 1),
                          ("周六试听课排座", 0), ("口罩和护目镜补货", 1), ("网店上新：樱桃木碗", 3), ("打印学员证书", 0), ("订市集摊位", 2),
                          ("清理刨花间", 1)]],
                [[("Order twenty sycamore blanks", 0), ("New belt for lathe three", 1), ("Photograph the students' bowls", 3),
                  ("Update the booking form", 0), ("Replace the grinding wheel", 1), ("Seats for Saturday's taster", 0),
                  ("Restock masks and visors", 1), ("Shop listing: cherry bowls", 3), ("Print the course certificates", 0),
                  ("Book the craft fair pitch", 2), ("Clear out the chip store", 1)]])
    rng.shuffle(jobs)
    people = [d[0], d[1], d[2], d[4]] + others204(rng, k, 2)
    own = 1 if k["truth"]["title_key"] in ("车床守则", "lathe rules") else 0  # the rules are the workshop's safety, the rest its courses
    cw, gap, top = 262, 14, 76
    no = rng.randrange(40, 300)
    slot = rng.randrange(2)
    j = 0
    for i, col in enumerate(cols):
        x = 20 + i * (cw + gap)
        c.rect(x, top, cw, c.h - top - 16, (228, 230, 235), radius=8)
        c.text(x + 14, top + 12, col, 13, grey, "chrome", bold=True)
        c.text_right(x + cw - 14, top + 12, str(rng.randrange(2, 9)), 12, grey, "chrome")
        y = top + 42
        for n in range(rng.randrange(3, 6)):
            mine = i == 0 and n == slot
            if not mine and j >= len(jobs):
                break
            title, kind = (capital(k["deliverable"]), own) if mine else jobs[j]
            j += 0 if mine else 1
            lines = wrap(c, title, 14, cw - 40)[:2]
            h = 84 + 20 * len(lines)
            if y + h > c.h - 24:
                break
            c.rect(x + 8, y, cw - 16, h, white, radius=6, outline=accent if mine else rule)
            for m, ln in enumerate(lines):
                c.text(x + 20, y + 12 + m * 20, ln, 14, fg, "meta")
            chip(c, x + 20, y + 20 + 20 * len(lines), kinds[kind], 11, fg, mix(white, accent, 0.14), "chrome")
            who = d[0] if mine else rng.choice(people)
            c.text(x + 20, y + h - 26, "#%d" % (no if mine else no - 2 - 3 * j - rng.randrange(3)), 11, grey, "chrome")
            face(c, x + cw - 44, y + h - 32, 24, who)
            y += h + 10
    x, w, y = drawer(c, k, "{c} / #{n}".format(c=cols[0], n=no), 60, (208, 211, 218), fg, grey)
    tutor = d[1]
    rows = [(ui(rng, k, ["申请人"], ["Requested by"]), k["asker"], "sender"),
            (ui(rng, k, ["负责人"], ["Assignee"]), d[0], "meta"),
            (ui(rng, k, ["授课老师"], ["Course tutor"]), tutor, "meta"),
            (ui(rng, k, ["成品尺寸"], ["Size"]), dash(k["size_text"]), "body"),
            (ui(rng, k, ["截止日期"], ["Due"]), dash(due(k)), "body")]
    y = face_rows(c, x, y, rows, (k["asker"], d[0], tutor), 120, w - 130, fg, grey, step=34)
    c.rect(x, y + 2, w, 1, rule)
    c.text(x, y + 16, ui(rng, k, ["描述"], ["Description"]), 14, fg, "chrome", bold=True)
    text = asked(rng, k, size=False, deadline=False)
    if rng.random() < 0.5:
        text = pick(rng, k, ["{n}老师的班下个月又满了，得早点宣传。\n"], ["{n}'s course is full again next month, so it wants doing early.\n"]) \
            .format(n=tutor) + text
    y = lines_at(c, x, y + 44, text, 14, fg, "body", w, 1.6) + 12
    c.rect(x, y, w, 44, (248, 248, 250), radius=6, outline=rule)
    c.rect(x + 10, y + 8, 28, 28, rng.choice(WOODS204), radius=4)
    c.text(x + 48, y + 13, pick(rng, k, ["去年的海报.jpg  ·  1.2 MB"], ["last-years-poster.jpg  ·  1.2 MB"]), 12, fg, "meta")
    y += 64
    c.text(x, y, ui(rng, k, ["评论"], ["Comments"]), 14, fg, "chrome", bold=True)
    y += 30
    log = [(d[2], "@%s %s" % (d[4], pick(rng, k, ["学员的碗照片在共享盘里", "报名二维码换成新的了"],
                                             ["the students' bowl photos are on the drive", "the booking QR code has changed"])),
            ui(rng, k, ["12分钟前"], ["12 minutes ago"])),
           (tutor, pick(rng, k, ["上面能不能放一张我车的空心瓶？", "记得写上学费含材料"], ["Could one of my hollow forms go on it?",
                                                                   "Mention that materials are included"]),
            ui(rng, k, ["今天 08:15"], ["Today 08:15"]))]
    activity(c, x, y, w, log, ui(rng, k, ["写评论……"], ["Write a comment…"]), (fg, grey, white, rule))
    return c, k["truth"]


def cx_publicity_form(rng, scale, fonts):
    """The guild's publicity request form open on its responses: the respondents down the left (the open one lit), and
    the open response's answers on the right: the asker's name, her role in the guild, what she wants, the size and
    the date (an unanswered one left as such), whom else to ask; the form's owner signed in, an editor beside."""
    k = content204(rng, *novel.item(rng, FORM204), no_size=0.15, no_deadline=0.1)
    c = Canvas(1280, 900, scale, rng.choice([(244, 240, 232), (236, 241, 246), (240, 244, 238)]), fonts)
    fg, grey, rule = (32, 33, 36), (96, 100, 106), (218, 220, 224)
    accent = rng.choice([(120, 70, 30), (26, 115, 160), (60, 120, 70)])
    white = (255, 255, 255)
    d = k["decoys"]
    guild = pick(rng, k, *GUILD204)
    owner, editor = d[4], d[5]
    c.rect(0, 0, c.w, 64, white)
    c.rect(0, 64, c.w, 1, rule)
    c.rect(20, 16, 26, 32, accent, radius=3)
    c.text(58, 12, fit(c, ui(rng, k, ["{g} · 宣传物料申请"], ["{g} · publicity requests"]).format(g=guild), 16, 560), 16, fg, "chrome")
    c.text(58, 36, ui(rng, k, ["所有者：{o} · 编辑：{e}"], ["Owner: {o} · Editor: {e}"]).format(o=owner, e=editor), 11, grey, "meta")
    face(c, c.w - 50, 14, 34, owner)
    export = ui(rng, k, ["导出"], ["Export"])
    c.rect(c.w - 170, 16, 100, 32, accent, radius=4)
    c.text(c.w - 120 - c.width(export, 14) / 2, 22, export, 14, white, "chrome")
    total = rng.randrange(9, 30)
    tabs = ui(rng, k, [["问题", "回复 %d", "设置"]], [["Questions", "Responses %d", "Settings"]])
    for i, t in enumerate(tabs):
        c.text(520 + i * 130, 80, t.replace("%d", str(total)), 14, accent if i == 1 else grey, "chrome", bold=i == 1)
    c.rect(650, 104, c.width(tabs[1].replace("%d", str(total)), 14, True), 3, accent)
    # the respondents
    lx, lw = 20, 300
    c.rect(lx, 124, lw, c.h - 144, white, radius=8)
    c.text(lx + 18, 140, ui(rng, k, ["全部回复"], ["All responses"]), 14, fg, "chrome", bold=True)
    people = [d[1], d[2], k["asker"], d[3]] + others204(rng, k, 3)
    mine = rng.randrange(1, 4)
    people.insert(mine, people.pop(2))
    dates = ui(rng, k, [["6月2日", "5月31日", "5月30日", "5月28日", "5月27日", "5月25日", "5月22日"]],
               [["2 Jun", "31 May", "30 May", "28 May", "27 May", "25 May", "22 May"]])
    y = 176
    for i, who in enumerate(people):
        if y + 52 > c.h - 30:
            break
        sel = who == k["asker"]
        if sel:
            c.rect(lx, y - 8, lw, 52, mix(white, accent, 0.14))
            c.rect(lx, y - 8, 4, 52, accent)
        face(c, lx + 16, y, 30, who)
        c.text(lx + 56, y, fit(c, who, 13, lw - 140), 13, fg, "meta", bold=sel)
        c.text_right(lx + lw - 16, y + 1, dates[i], 11, grey, "time")
        c.text(lx + 56, y + 20, ui(rng, k, ["已提交"], ["Submitted"]), 11, grey, "chrome")
        y += 56
    # the open response
    x, w = 350, c.w - 350 - 30
    c.rect(x, 124, w, 70, white, radius=8)
    c.rect(x, 124, 6, 70, accent, radius=3)
    c.text(x + 24, 138, "<   %d / %d   >" % (total - mine, total), 14, fg, "chrome")
    c.text(x + 24, 164, ui(rng, k, ["提交于 {d} 21:06"], ["Submitted {d}, 21:06"]).format(d=dates[mine]), 12, grey, "time")
    c.text_right(x + w - 24, 140, ui(rng, k, ["打印   删除"], ["Print   Delete"]), 13, grey, "chrome")
    team = pick(rng, k, ["展览组", "理事会", "青年车木组", "削勺小组"], ["Exhibition team", "Committee", "Young turners", "Spoon group"])
    blank = ui(rng, k, ["（未作答）"], ["(No answer)"])
    questions = [(ui(rng, k, ["你的名字 *"], ["Your name *"]), k["asker"], "sender"),
                 (ui(rng, k, ["你在社里负责"], ["Your role in the guild"]), team, "meta"),
                 (ui(rng, k, ["需要做什么？ *"], ["What do you need? *"]), asked(rng, k, size=False, deadline=False), "body"),
                 (ui(rng, k, ["尺寸"], ["Size"]), k["size_text"], "body"),
                 (ui(rng, k, ["什么时候要？"], ["When is it needed?"]), due(k), "body"),
                 (ui(rng, k, ["还需要问谁？"], ["Anyone else we should ask?"]), d[0], "meta")]
    answer_cards(c, questions, blank, x, 208, w, 14, (fg, grey, white, rule), bottom=c.h - 10)
    return c, k["truth"]


def cx_shed_pegboard(rng, scale, fonts):
    """The turning shed's pegboard photographed: gouges hanging on their pegs, the printed lathe rota with who has
    which lathe when, and an index card pinned beside it, handwritten to the designer with the request and signed by
    the asker under it; a colleague's sticky note on the rota."""
    k = content204(rng, *novel.item(rng, SHED204), no_size=0.15)
    board = rng.choice([(196, 164, 120), (186, 150, 104), (204, 176, 136)])
    c = Canvas(1040, 730, scale, board, fonts)
    d = k["decoys"]
    for j in range(18, c.h, 26):  # the pegboard's holes
        for i in range(14, c.w, 26):
            c.circle(i, j, 5, mix(board, (0, 0, 0), 0.45))
    # the gouges
    for i in range(5):
        gx = 44 + i * 46
        c.rect(gx - 6, 40, 30, 8, (70, 70, 74), radius=3)
        gouge(c, gx + 9, 52, rng.uniform(230, 290), math.pi / 2, rng.choice(WOODS204))
    ink = (36, 38, 44)
    # the printed rota
    rx, ry, rw, rh = 300, 40, 380, 470
    c.rect(rx + 5, ry + 6, rw, rh, mix(board, (0, 0, 0), 0.4))
    c.rect(rx, ry, rw, rh, (252, 252, 249))
    c.text(rx + 20, ry + 18, ui(rng, k, ["车床使用轮值表"], ["LATHE ROTA"]), 17, ink, "chrome", bold=True)
    c.text(rx + 20, ry + 46, ui(rng, k, ["用完请清理刨花"], ["Please sweep up after you"]), 12, (100, 100, 104), "chrome")
    days = ui(rng, k, [["周一", "周二", "周三", "周四", "周五", "周六"]], [["Mon", "Tue", "Wed", "Thu", "Fri", "Sat"]])
    heads = ui(rng, k, [("", "1号车床", "2号车床")], [("", "Lathe 1", "Lathe 2")])
    users = [d[1], d[2], d[3]] + others204(rng, k, 4)
    cx0, cw1 = rx + 20, [70, 140, 130]
    y = ry + 78
    for i, h in enumerate(heads):
        c.text(cx0 + sum(cw1[:i]) + 6, y, h, 12, ink, "chrome", bold=True)
    y += 24
    for r, day in enumerate(days):
        c.rect(cx0, y - 4, sum(cw1), 1, (190, 190, 194))
        c.text(cx0 + 6, y + 6, day, 12, ink, "chrome")
        for col in (1, 2):
            who = users[(r * 2 + col) % len(users)]
            c.text(cx0 + sum(cw1[:col]) + 6, y + 6, fit(c, who, 12, cw1[col] - 10), 12, ink, "meta")
        y += 52
    c.rect(cx0, y - 4, sum(cw1), 1, (190, 190, 194))
    c.circle(rx + rw / 2 - 8, ry - 6, 16, (200, 40, 40))
    # the sticky note on the rota
    note = pick(rng, k, ["周三我跟你换\n—— {n}", "2号车床尾座松了\n—— {n}"], ["Swapping Weds\nwith you\n— {n}", "Tailstock on\nlathe 2 is loose\n— {n}"])
    bits = [bit for said in note.format(n=d[4]).split("\n") for bit in in_pen(c, HAND204, wrap, said, 17, 176)]
    nx, ny, nh = rx + 190, ry + rh - 110, 32 + 28 * len(bits)
    hide_under(c, nx, ny, 204, nh + 4)
    c.rect(nx + 3, ny + 4, 200, nh, mix(board, (0, 0, 0), 0.35))
    c.rect(nx, ny, 200, nh, (255, 234, 120))
    for i, bit in enumerate(bits):
        pen_text(c, HAND204, nx + 14, ny + 16 + 28 * i, bit, 17, (40, 40, 40), "meta")
    # the index card
    cx, cy, cw, ch = 700, 60, 310, 480
    c.rect(cx + 5, cy + 6, cw, ch, mix(board, (0, 0, 0), 0.4))
    c.rect(cx, cy, cw, ch, (253, 253, 249))
    c.rect(cx, cy + 44, cw, 2, (230, 120, 120))
    for j in range(12):
        c.rect(cx, cy + 84 + j * 34, cw, 1, (186, 204, 232))
    c.circle(cx + cw / 2 - 8, cy - 6, 16, (40, 120, 200))
    pen = rng.choice([(30, 50, 140), (36, 36, 40)])
    pen_text(c, HAND204, cx + 16, cy + 12, pick(rng, k, ["交给 {n}（设计）："], ["Handing to {n} (design):"]).format(n=d[0]), 17, pen, "meta")
    y = cy + 58
    for ln in in_pen(c, HAND204, wrap, asked(rng, k, joined=True), 19, cw - 36):
        if y > cy + ch - 100:
            break
        pen_text(c, HAND204, cx + 16, y, ln, 19, pen, "body")
        y += 34
    pen_text(c, HAND204, cx + 16, y, pick(rng, k, ["多谢费心！"], ["Much obliged, cheers!"]), 18, pen, "meta")
    sign = pick(rng, k, ["—— "], ["— "]) + k["asker"]
    pen_text(c, HAND204, cx + cw - 22 - in_pen(c, HAND204, lambda c: c.width(sign, 19)), y + 36, sign, 19, pen, "sender")
    # a bowl blank on the shelf below
    c.rect(0, 650, c.w, 18, mix(board, (0, 0, 0), 0.3))
    c.rect(0, 668, c.w, c.h - 668, mix(board, (0, 0, 0), 0.55))
    for i in range(3):
        bowl(c, 80 + i * 170, 560, 130, 96, rng.choice(WOODS204))
    for i in range(2):
        spoon(c, 640 + i * 150, 628, 130, rng.choice(WOODS204), rng.uniform(-0.1, 0.1))
    photographed(c, rng)
    return c, k["truth"]


def cx_shop_orders(rng, scale, fonts):
    """The turnery's web shop back office on its orders list: order number, date, customer, items, total and status
    columns, one row opened under itself with the customer's note holding the request, who it is to be sent to as a
    present, and the maker of the piece; the signed-in member of staff at the top."""
    which = rng.randrange(len(ORDER204))
    zh, en, sizes = ORDER204[which]
    k = order204(rng, ([zh], [en]), rng.choice(sizes), no_size=0.1)
    c = Canvas(1340, 820, scale, (244, 244, 246), fonts)
    fg, grey, rule = (30, 32, 38), (108, 112, 120), (224, 225, 229)
    accent = rng.choice([(150, 80, 30), (0, 100, 150), (40, 120, 80)])
    white = (255, 255, 255)
    d = k["decoys"]
    shop = pick(rng, k, *SHOP204)
    c.rect(0, 0, 210, c.h, (34, 30, 28))
    c.text(20, 20, fit(c, shop, 16, 180), 16, white, "chrome", bold=True)
    for i, m in enumerate(ui(rng, k, [["概览", "订单", "商品", "客户", "优惠", "统计", "设置"]],
                             [["Home", "Orders", "Products", "Customers", "Discounts", "Analytics", "Settings"]])):
        if i == 1:
            c.rect(10, 66 + i * 40, 190, 34, (66, 58, 52), radius=6)
        c.text(28, 74 + i * 40, m, 13, (236, 232, 226), "chrome", bold=i == 1)
    c.rect(210, 0, c.w - 210, 56, white)
    c.rect(210, 56, c.w - 210, 1, rule)
    c.rect(234, 12, 380, 32, (244, 244, 246), radius=8)
    c.text(250, 19, ui(rng, k, ["搜索订单"], ["Search orders"]), 13, grey, "chrome")
    face(c, c.w - 48, 12, 32, d[5])
    c.text_right(c.w - 58, 19, d[5], 13, fg, "meta")
    c.text(234, 74, ui(rng, k, ["订单"], ["Orders"]), 22, fg, "chrome", bold=True)
    for i, t in enumerate(ui(rng, k, [["全部", "待处理", "待设计", "已发货"]], [["All", "Unfulfilled", "Awaiting design", "Shipped"]])):
        c.text(234 + i * 130, 114, t, 13, accent if i == 0 else grey, "chrome", bold=i == 0)
    c.rect(234, 136, 40, 3, accent)
    x, w = 230, c.w - 250
    c.rect(x, 146, w, c.h - 166, white, radius=8, outline=rule)
    heads = ui(rng, k, [["订单", "日期", "客户", "商品", "金额", "状态"]], [["Order", "Date", "Customer", "Items", "Total", "Status"]])
    xs = [x + 20, x + 130, x + 270, x + 480, x + 820, x + 920]
    for xx, h in zip(xs, heads):
        c.text(xx, 162, h, 12, grey, "chrome", bold=True)
    c.rect(x, 188, w, 1, rule)
    money, rate = pick(rng, k, [("¥{0:,}", 8)], [("£{0:,}", 1)])
    goods = pick(rng, k, [["胡桃木沙拉碗", "樱桃木汤勺两把", "桦木黄油刀", "枫木果盘", "榉木擀面杖", "白蜡木烛台", "橄榄木砧板"]],
                 [["Walnut salad bowl", "Two cherry eating spoons", "Birch butter knife", "Sycamore fruit bowl", "Beech rolling pin",
                   "Ash candlestick", "Olive wood board"]])
    rng.shuffle(goods)
    piece = pick(rng, k, [["胡桃木碗 · 定制烙字", "樱桃木婚礼勺一对 · 刻字", "榉木首饰盒 · 盒盖雕花"]],
                 [["Walnut bowl, personalised", "Pair of cherry wedding spoons, lettered", "Beech keepsake box, carved lid"]])[which]
    customers = [d[1], d[3], d[4]] + others204(rng, k, 4)
    states = ui(rng, k, [["已发货", "待发货", "已付款"]], [["Shipped", "Unfulfilled", "Paid"]])
    no = rng.randrange(1200, 4800)
    mine = rng.randrange(1, 3)
    dates = ui(rng, k, [["6月2日", "6月1日", "6月1日", "5月31日", "5月30日", "5月30日", "5月29日", "5月28日"]],
               [["2 Jun", "1 Jun", "1 Jun", "31 May", "30 May", "30 May", "29 May", "28 May"]])
    rows = [(who, goods[i], rate * rng.choice([18, 26, 42, 55, 90]), rng.choice(states)) for i, who in enumerate(customers)]
    rows.insert(mine, (k["asker"], piece, rate * rng.choice([68, 85, 120]), ui(rng, k, ["待设计"], ["Awaiting design"])))
    rows = [("#%d" % (no - i), dates[i]) + r for i, r in enumerate(rows)]
    y = 202
    for order, date, who, item, total, state in rows:
        if y + 40 > c.h - 60:
            break
        sel = who == k["asker"]
        if sel:
            c.rect(x + 1, y - 10, w - 2, 44, mix(white, accent, 0.1))
        c.text(xs[0], y, order, 13, accent, "meta", bold=sel)
        c.text(xs[1], y, date, 13, grey, "time")
        if sel:
            face(c, xs[2], y - 3, 22, who)
        c.text(xs[2] + (30 if sel else 0), y, fit(c, who, 13, 180), 13, fg, "sender" if sel else "meta", bold=sel)
        c.text(xs[3], y, fit(c, item, 13, 320), 13, fg, "meta")
        c.text(xs[4], y, money.format(total), 13, fg, "meta")
        chip(c, xs[5], y - 3, state, 11, fg, (255, 226, 160) if sel else (232, 234, 237), "chrome")
        y += 44
        c.rect(x, y - 10, w, 1, rule)
        if not sel:
            continue
        # the opened order
        note = asked(rng, k, joined=rng.random() < 0.5)
        lines = wrap(c, note, 14, 560)
        bh = 62 + 22 * len(lines)
        c.rect(x + 20, y + 4, 600, bh, (250, 249, 246), radius=8, outline=rule)
        c.text(x + 36, y + 18, ui(rng, k, ["买家留言"], ["Note from the customer"]), 13, grey, "chrome", bold=True)
        yy = y + 46
        for ln in lines:
            c.text(x + 36, yy, ln, 14, fg, "body")
            yy += 22
        sx = x + 650
        facts = [(ui(rng, k, ["礼物 · 寄给"], ["Gift, ship to"]), d[2]),
                 (ui(rng, k, ["收货地址"], ["Address"]), pick(rng, k, ["杭州市 西湖区 龙井路 18 号", "苏州市 姑苏区 平江路 62 号"],
                                                            ["4 Mill Lane, Hebden Bridge HX7 8AD", "12 Ropewalk, Bridport DT6 3QY"])),
                 (ui(rng, k, ["制作"], ["Maker"]), d[0]),
                 (ui(rng, k, ["设计状态"], ["Design"]), ui(rng, k, ["等待设计稿"], ["Waiting on artwork"]))]
        fy = y + 10
        for label, value in facts:
            c.text(sx, fy, label, 12, grey, "chrome")
            c.text(sx + 110, fy, fit(c, value, 13, w - 800), 13, fg, "meta")
            fy += 30
        y += max(bh, fy - y) + 24
        c.rect(x, y - 10, w, 1, rule)
    c.text(x + 20, c.h - 50, ui(rng, k, ["共 {n} 个订单"], ["{n} orders"]).format(n=rng.randrange(40, 300)), 12, grey, "chrome")
    return c, k["truth"]


def cx_photo_library(rng, scale, fonts):
    """The workshop's photo library on a desktop: albums down the left, a grid of product photos (bowls and spoons,
    each with its file name and who took it), the signed-in member at the top; over the lower right a pop-up of the
    asker's "shared an album with you" with her note holding the request, above an older one of a colleague's comment."""
    k = content204(rng, *novel.item(rng, ALBUM204))
    c = Canvas(1320, 820, scale, (250, 250, 250), fonts)
    fg, grey, rule = (30, 32, 36), (106, 110, 118), (226, 228, 232)
    accent = rng.choice([(0, 120, 212), (200, 90, 40), (40, 130, 90)])
    white = (255, 255, 255)
    d = k["decoys"]
    me = d[0]
    shop = pick(rng, k, *SHOP204)
    c.rect(0, 0, c.w, 56, white)
    c.rect(0, 56, c.w, 1, rule)
    c.rect(20, 14, 28, 28, accent, radius=6)
    c.text(60, 17, ui(rng, k, ["相册"], ["Photos"]), 17, fg, "chrome", bold=True)
    c.rect(320, 12, 460, 32, (240, 241, 243), radius=16)
    c.text(340, 19, ui(rng, k, ["搜索照片、相册"], ["Search photos and albums"]), 13, grey, "chrome")
    face(c, c.w - 48, 12, 32, me)
    c.text_right(c.w - 58, 19, me, 13, fg, "meta")
    c.rect(0, 57, 220, c.h - 57, (244, 244, 246))
    c.text(20, 74, ui(rng, k, ["相册"], ["Albums"]), 12, grey, "chrome", bold=True)
    albums = pick(rng, k, [["网店上新", "学员作品", "毛坯库", "市集现场", "木勺"]], [["Shop listings", "Students' work", "Blanks store",
                                                                                    "At the fairs", "Spoons"]])
    for i, a in enumerate(albums):
        if i == 0:
            c.rect(8, 98 + i * 36, 204, 30, mix(white, accent, 0.18), radius=6)
        c.text(28, 104 + i * 36, a, 13, fg, "chrome", bold=i == 0)
    x = 244
    c.text(x, 76, fit(c, "%s · %s" % (albums[0], shop), 20, 700), 20, fg, "chrome", bold=True)
    c.text(x, 106, ui(rng, k, ["{n} 张照片 · 最近由 {e} 添加"], ["{n} photos · last added by {e}"]).format(n=rng.randrange(40, 260), e=d[1]),
           12, grey, "meta")
    takers = [d[1], d[4], d[5]]
    tw, th_ = 196, 150
    for r in range(3):
        for col in range(5):
            tx, ty = x + col * (tw + 16), 140 + r * (th_ + 64)
            wood = rng.choice(WOODS204)
            cloth = rng.choice([(236, 232, 224), (210, 214, 218), (60, 62, 66)])
            c.rect(tx, ty, tw, th_, cloth, radius=4)
            if (r + col) % 2:
                bowl(c, tx + 40, ty + 34, 120, 90, wood)
            else:
                for s in range(3):
                    spoon(c, tx + 24 + s * 12, ty + 36 + s * 36, 140, wood, 0.06 * (s - 1))
            c.text(tx, ty + th_ + 8, "IMG_%04d.jpg" % rng.randrange(1000, 9999), 12, fg, "meta")
            c.text(tx, ty + th_ + 26, fit(c, ui(rng, k, ["拍摄：{n}"], ["by {n}"]).format(n=takers[(r + col) % 3]), 11, tw), 11, grey, "meta")
    # the pop-ups
    pw = 400
    px = c.w - pw - 24
    album = pick(rng, k, ["{d} 参考照片", "{d}（素材）"], ["{D} - photos", "{D} refs"]).format(d=k["deliverable"], D=capital(k["deliverable"]))
    verb = ui(rng, k, ["{n} 共享给你一个相册"], ["{n} shared an album with you"]).format(n=k["asker"])
    note = wrap(c, asked(rng, k, joined=True), 13, pw - 76)
    older = (d[2], ui(rng, k, ["{n} 评论了 IMG_{p}.jpg"], ["{n} commented on IMG_{p}.jpg"]).format(n=d[2], p=rng.randrange(1000, 9999)),
             pick(rng, k, ["这张背景太乱了，重拍一下吧", "碗沿的反光可以再压一压"], ["Background's too busy on this one, reshoot?",
                                                                "Could we knock back the shine on the rim?"]))
    h2 = 96
    h1 = 108 + 20 * len(note) + 44
    y = c.h - 24 - h1 - 12 - h2
    for who, title, lines, h, mine in ((older[0], older[1], [older[2]], h2, False), (k["asker"], verb, note, h1, True)):
        hide_under(c, px, y, pw + 4, h + 6)
        c.rect(px + 3, y + 5, pw, h, (196, 198, 204), radius=10)
        c.rect(px, y, pw, h, white, radius=10, outline=rule)
        face(c, px + 16, y + 16, 36, who)
        c.text(px + 62, y + 14, ui(rng, k, ["相册"], ["Photos"]), 11, grey, "chrome")
        c.text_right(px + pw - 36, y + 14, ui(rng, k, ["刚刚"], ["now"]) if mine else ui(rng, k, ["15分钟前"], ["15m ago"]), 11, grey,
                     "time")
        c.text_right(px + pw - 14, y + 12, "×", 14, grey, "chrome")
        if mine:
            named(c, px + 62, y + 32, fit(c, title, 14, pw - 80), k["asker"], 14, fg, "meta", bold=True)
            c.rect(px + 62, y + 60, 22, 18, accent, radius=3)
            c.text(px + 92, y + 60, fit(c, album, 13, pw - 110), 13, grey, "meta")
            yy = y + 92
            for ln in lines:
                c.text(px + 62, yy, ln, 13, fg, "body")
                yy += 20
            bx = px + 62
            for i, b in enumerate(ui(rng, k, [["打开相册", "稍后"]], [["Open album", "Later"]])):
                bw = c.width(b, 13) + 30
                c.rect(bx, y + h - 46, bw, 30, accent if i == 0 else white, radius=6, outline=None if i == 0 else rule)
                c.text(bx + 15, y + h - 40, b, 13, white if i == 0 else fg, "chrome")
                bx += bw + 10
        else:
            c.text(px + 62, y + 32, fit(c, title, 14, pw - 80), 14, fg, "meta", bold=True)
            c.text(px + 62, y + 58, fit(c, lines[0], 13, pw - 80), 13, fg, "meta")
        y += h + 12
    return c, k["truth"]


LOOKS204 = {name[3:]: f for name, f in globals().items() if name.startswith("cx_")}


if __name__ == "__main__":
    novel.main_of(LOOKS204, "novel204.")
