#!/usr/bin/python3 -B
"""A hundred-and-ninety-fourth group of screens, all from bonsai nurseries and ikebana schools (a bonsai
nursery's potting shed crew in a group chat on a phone with the week's repotting list and a photo of a tree on
the turntable in it, an ikebana school office's mail in a three-pane client with a department store's earlier
mail quoted under the request, the school's term handbook draft in an online document with its comment column,
the nursery's web shop back office open on a customer's order with her note, the wiring bench photographed with
boarding tags, the week's work sheet and a handwritten card on it, a voice recorder's transcript of the
nursery's walk round the benches with its stops, the school's exhibition board with one card open in a side
panel of label and value rows, an arrangers' community forum on a thread page with its byline and replies),
with names, deliverables, asks, sizes, deadlines, labels and chatter of their own.

For evaluation only: these looks and this vocabulary are never trained or
tuned on, so the score on them is a check of how far the engine reads screens
it was not fitted to. Keep this file out of every training command; score
the set once.

  /usr/bin/python3 -B novel194.py --out DIR [--seed novel194] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel194.<look>", held out), so score.py reads the set
unchanged.
"""

import gen
import novel
from draw import Canvas
from novel import asked, capital, chip, dash, due, face, lines_at, mix, pick, wrap
from novel5 import comment_cards, fit, person_card, share_bar, tag_card, timeline, ui
from novel16 import chat_end, chat_feed, face_rows, in_pen, named, pen_text, photographed
from novel118 import spoken
from novel130 import hide_under
from novel160 import line, poly
from novel175 import player_bar

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

COMMON194 = "古宫尚席景梅施"
RARE194 = "解农"
GIVEN194 = ["枝影", "栖松", "砚苔", "寒枝", "石菖", "篁影", "泉苔", "檀枝", "素瓶", "松籁", "兰汀", "瓶雪", "筠青", "霁枝"]
EN_FIRST194 = ["Hedwig", "Irmgard", "Ortwin", "Quirin", "Leonhard", "Amalia", "Kilian", "Theresia", "Serafina", "Hubertus"]
EN_LAST194 = ["Birchall", "Hazelby", "Larcombe", "Mosscrop", "Fernihough", "Rushbrooke", "Sturdee", "Eichhorn", "Kieferle",
              "Baumgartl"]
PINYIN194 = ["Gu Taiqing", "Gong Zhiying", "Shang Qisong", "Xi Shuying", "Jing Yunzhi", "Mei Shichang"]

ASKS194 = ["烦请设计帮我们做个{d}", "{d}想请设计出一版", "这边需要一个{d}，辛苦设计了", "能否劳烦设计排一份{d}"]
EN_ASKS194 = ["Could design put together a {d} for us?", "We'd be grateful for a {d} from design",
              "Might design find time for a {d}?", "Could we ask design for a {d}?"]
# a customer writes to the shop about the tree she is buying
ORDER_ASKS194 = ["想请你们的设计帮我配一个{d}", "{d}能请店里设计一下吗", "麻烦给这盆树做个{d}"]
EN_ORDER_ASKS194 = ["Could your designer make up a {d} to go with the tree?", "I'd love the shop to design a {d}",
                    "Please could you design a {d} for the tree"]
# stands, screens and boards are measured large, labels and tickets small, handbooks as pages, posts in pixels
LARGE194 = ([("宽3.6米 高1.8米", "3.6m×1.8m"), ("240×120厘米", "240cm×120cm"), ("1800×900mm", "1800mm×900mm"), ("A0 立在门廊", "A0")],
            [("3.6 m wide by 1.8 m tall", "3.6m×1.8m"), ("240 x 120 cm", "240cm×120cm"), ("1800 x 900 mm", "1800mm×900mm"),
             ("A0, standing in the porch", "A0")])
SMALL194 = ([("120×60毫米", "120mm×60mm"), ("A6 哑光卡", "A6"), ("10×7cm", "10cm×7cm"), ("95×45毫米", "95mm×45mm")],
            [("120 x 60 mm", "120mm×60mm"), ("A6, matt card", "A6"), ("10 by 7 cm", "10cm×7cm")])
PAGE194 = ([("A5 骑马钉 20页", "A5"), ("210×210毫米 方册", "210mm×210mm"), ("A4 对折", "A4")],
           [("A5, saddle-stitched, 20pp", "A5"), ("210 x 210 mm, square", "210mm×210mm"), ("A4, folded once", "A4")])
SCREEN194 = ([("1080*1440 竖图", "1080×1440"), ("1600*900 横图", "1600×900"), ("1242*2208", "1242×2208")],
             [("1080 x 1440 px", "1080×1440"), ("1600 by 900, landscape", "1600×900"), ("1242 by 2208", "1242×2208")])
# what each look's asker is most likely to want, each with the sizes it is measured in
CHAT194 = [(("参展树名签", "参展树名签"), ("set of show tree labels", "show tree labels"), [SMALL194]),
           (("翻盆季促销海报", "翻盆季"), ("repotting season offer poster", "repotting season"), [LARGE194, SCREEN194]),
           (("开放日苗圃地图", "苗圃地图"), ("open day nursery map", "nursery map"), [PAGE194, LARGE194])]
MAIL194 = [(("花展屏风画面", "屏风画面"), ("folding screen print for the stand", "folding screen print"), [LARGE194]),
           (("花展作品名卡", "作品名卡"), ("set of arrangement labels", "arrangement labels"), [SMALL194]),
           (("年展场刊", "年展场刊"), ("annual exhibition catalogue", "exhibition catalogue"), [PAGE194])]
DOC194 = [(("学期课表挂图", "课表挂图"), ("term timetable wall poster", "timetable wall poster"), [LARGE194, PAGE194]),
          (("初阶班招生图", "初阶班"), ("first-steps course sign-up graphic", "first-steps course"), [SCREEN194]),
          (("师范证书内页", "师范证书"), ("teaching diploma certificate", "teaching diploma"), [PAGE194])]
ORDER194 = [(("开业贺礼吊牌", "贺礼吊牌"), ("opening gift tag", "opening gift tag"), [SMALL194]),
            (("刻字铭牌", "刻字铭牌"), ("engraved plaque", "engraved plaque"), [SMALL194]),
            (("乔迁贺卡", "乔迁贺卡"), ("moving-in greetings card", "moving-in card"), [SMALL194, PAGE194])]
BENCH194 = [(("代养树挂牌", "代养树挂牌"), ("set of tree boarding tags", "boarding tags"), [SMALL194]),
            (("周末盆景课海报", "盆景课"), ("weekend bonsai class poster", "bonsai class"), [LARGE194, SCREEN194]),
            (("苗圃标价插牌", "标价插牌"), ("set of price labels for the sales benches", "sales bench labels"), [SMALL194])]
MEMO194 = [(("棚区编号牌", "棚区编号牌"), ("set of greenhouse number boards", "greenhouse number boards"), [LARGE194]),
           (("树种介绍立牌", "树种介绍"), ("set of species information stands", "species information"), [LARGE194, PAGE194]),
           (("浇水须知卡", "浇水须知"), ("watering instructions card", "watering instructions"), [SMALL194])]
BOARD194 = [(("花展入口主视觉", "入口主视觉"), ("exhibition entrance key visual", "entrance key visual"), [LARGE194]),
            (("花展门票", "花展门票"), ("exhibition entry ticket", "entry ticket"), [SMALL194]),
            (("花展预告组图", "预告组图"), ("exhibition teaser set", "teaser set"), [SCREEN194])]
FORUM194 = [(("插花小聚海报", "插花小聚"), ("arrangers' meet-up poster", "meet-up poster"), [LARGE194, SCREEN194]),
            (("季节花材日历", "花材日历"), ("seasonal flowers calendar", "seasonal flowers calendar"), [PAGE194]),
            (("花器交换会传单", "花器交换会"), ("vase swap flyer", "vase swap"), [PAGE194, SMALL194])]

SIZE_FORMS194 = ["大小落定{s}", "排版就按{s}", "外形取{s}"]
EN_SIZE_FORMS194 = ["cut to a size of {s}", "to the measure of {s}", "trimmed out to {s}"]
# the nursery's dates are its shows and seasons, the school's its terms and exhibitions
BONSAI_DEADLINES194 = ([("秋季盆景展开幕前", "秋季盆景展开幕"), ("10月18日上午九点前", "10月18日上午九点"), ("赏枫周末前", "赏枫周末"),
                        ("春季苗木市集前", "春季苗木市集")],
                       [("before the autumn bonsai show opens", "autumn bonsai show opens"), ("by 9am on the 18th", "9am on the 18th"),
                        ("by the maple viewing weekend", "maple viewing weekend"), ("before the spring plant fair", "spring plant fair")])
IKEBANA_DEADLINES194 = ([("花展布展前", "花展布展"), ("新学期开课前", "新学期开课"), ("11月3日下午两点前", "11月3日下午两点"),
                         ("初釜茶会前", "初釜茶会")],
                        [("ahead of the exhibition set-up", "exhibition set-up"),
                         ("before the new term's first class", "new term's first class"),
                         ("by 2pm on the 3rd", "2pm on the 3rd"), ("before the new year tea gathering", "new year tea gathering")])
# a customer's dates are her own
ORDER_DEADLINES194 = ([("5月20日中午前", "5月20日中午"), ("下周六开业前", "下周六开业"), ("月底搬家前", "月底搬家")],
                      [("by noon on the 20th", "noon on the 20th"), ("before our shop opens next Saturday", "our shop opens next Saturday"),
                       ("before we move at the end of the month", "we move at the end of the month")])
DEADLINE_FORMS194 = ["{t}请务必赶出", "{t}能交到手里最好", "{t}要齐活"]
EN_DEADLINE_FORMS194 = ["ready to put out {t}", "{t}, should that suit", "all finished {t}"]
ORDER_FORMS194 = (["{t}要用", "{t}能寄到就好"], ["{t}, please", "in time for {t}"])
CHATTER194 = ["三号棚的自动喷淋又不出水了", "赤松那批该摘芽了", "2.5毫米的铝丝快用完了", "剑山少了两个，谁拿回家了？", "花材市场周四改到早上六点开门"]
EN_CHATTER194 = ["The misting line in greenhouse three has stopped again", "The black pines want candling this week",
                 "We're down to the last roll of 2.5 mm wire", "Two kenzan have gone missing from the classroom"]
ACKS194 = ["好，先把正面照发我", "收到，周末前出两稿", "行，我沿用去年名签的字体", "没问题，拉丁学名谁来核？"]
EN_ACKS194 = ["Sure, send me a photo from the front", "Two drafts before the weekend", "I'll keep last year's label typeface",
              "No problem, who checks the Latin names?"]


person194 = novel.person_of(EN_FIRST194, EN_LAST194, PINYIN194, ["Gu", "Gong", "Mei"], RARE194, COMMON194, GIVEN194,
                            rare_share=0.02)


WORDS194 = dict(person=person194, asks=(ASKS194, EN_ASKS194), deadlines=BONSAI_DEADLINES194,
                size_forms=(SIZE_FORMS194, EN_SIZE_FORMS194), deadline_forms=(DEADLINE_FORMS194, EN_DEADLINE_FORMS194),
                mend=novel.as_written)


bonsai194 = novel.content_of(WORDS194, EN_FIRST194, EN_LAST194)
ikebana194 = novel.content_of(dict(WORDS194, deadlines=IKEBANA_DEADLINES194), EN_FIRST194, EN_LAST194)
order194 = novel.content_of(dict(WORDS194, asks=(ORDER_ASKS194, EN_ORDER_ASKS194), deadlines=ORDER_DEADLINES194,
                                 deadline_forms=ORDER_FORMS194), EN_FIRST194, EN_LAST194)


def when194(rng, k):
    return ui(rng, k, ["刚刚", "12分钟前", "06:52", "昨天 19:14"], ["just now", "12 min ago", "6:52 AM", "Yesterday 7:14 PM"])


def others194(rng, k, n):
    """n more people of the screen (growers, students, customers) who are neither the asker nor a decoy, nor two of
    them with one first name: a list of two Theresias reads as a slip."""
    out = []
    while len(out) < n:
        who = novel.others(rng, k, 1, person194)[0]
        if who.split()[0] not in [o.split()[0] for o in out]:
            out.append(who)
    return out


HAND194 = ("/usr/share/fonts/opentype/noto/NotoSerifCJK-Medium.ttc", 2, "/usr/share/fonts/opentype/noto/NotoSerifCJK-Medium.ttc", 2)
NURSERY194 = (["苔石盆景园", "听松盆栽苗圃"], ["Quillbrook Bonsai Nursery", "Hollowfern Bonsai"])
SCHOOL194 = (["清流花道研习所", "一枝花艺学苑"], ["Single Stem Ikebana School", "Windbent Ikebana Studio"])
SCHOOL_MAIL194 = {"清流花道研习所": "qingliu-huadao.cn", "一枝花艺学苑": "yizhi-huayi.cn", "Single Stem Ikebana School": "singlestem.org.uk",
                  "Windbent Ikebana Studio": "windbentikebana.co.uk"}
STORE194 = (["鹤鸣百货", "汀州百货"], ["Haverleigh's", "Ostrander & Cole"])
STORE_MAIL194 = {"鹤鸣百货": "zhanwu@heming-bh.cn", "汀州百货": "zhanwu@tingzhou-bh.cn", "Haverleigh's": "events@haverleighs.co.uk",
                 "Ostrander & Cole": "events@ostrandercole.co.uk"}
TREES194 = (["真柏", "五针松", "雀梅", "三角枫", "黑松", "榆树", "杜鹃"],
            ["Shimpaku juniper", "white pine", "Sageretia", "trident maple", "black pine", "Chinese elm", "Satsuki azalea"])
LEAF194 = [(64, 112, 58), (86, 128, 64), (52, 96, 70)]
POTS194 = [(120, 62, 44), (70, 80, 96), (150, 110, 80), (44, 70, 86)]


# ---------------------------------------------------------------- what the trades' pictures are drawn with

def oval(c, x, y, w, h, colour, outline=None):
    c.draw.ellipse([c.px(x), c.px(y), c.px(x + w) - 1, c.px(y + h) - 1], fill=colour, outline=outline)


def bonsai(c, x, y, w, h, pot, leaf, bark=(104, 80, 58)):
    """A tree in its pot: a shallow pot on little feet, a trunk curving up in an S, pads of foliage at the branch
    ends, the apex on top."""
    foot = mix(pot, (0, 0, 0), 0.3)
    c.rect(x + w * 0.2, y + h * 0.94, w * 0.08, h * 0.05, foot)
    c.rect(x + w * 0.72, y + h * 0.94, w * 0.08, h * 0.05, foot)
    poly(c, [(x + w * 0.1, y + h * 0.82), (x + w * 0.9, y + h * 0.82), (x + w * 0.84, y + h * 0.95), (x + w * 0.16, y + h * 0.95)], pot)
    c.rect(x + w * 0.07, y + h * 0.8, w * 0.86, h * 0.035, mix(pot, (255, 255, 255), 0.18))
    left = [(0.39, 0.81), (0.33, 0.67), (0.41, 0.52), (0.49, 0.38), (0.44, 0.2)]
    right = [(0.48, 0.2), (0.56, 0.38), (0.5, 0.53), (0.44, 0.67), (0.57, 0.81)]
    poly(c, [(x + w * u, y + h * v) for u, v in left + right], bark)
    line(c, [(x + w * 0.38, y + h * 0.6), (x + w * 0.24, y + h * 0.53)], bark, w * 0.025)
    line(c, [(x + w * 0.5, y + h * 0.45), (x + w * 0.72, y + h * 0.4)], bark, w * 0.022)
    dark = mix(leaf, (0, 0, 0), 0.28)
    for u, v, pw, ph in ((0.06, 0.45, 0.34, 0.12), (0.58, 0.33, 0.34, 0.11), (0.28, 0.07, 0.42, 0.15), (0.34, 0.25, 0.3, 0.1)):
        oval(c, x + w * u, y + h * (v + 0.025), w * pw, h * ph, dark)
        oval(c, x + w * u, y + h * v, w * pw, h * ph * 0.85, leaf)


def arrangement(c, x, y, w, h, vessel, bloom, stem=(70, 104, 60)):
    """An arrangement in a shallow dish: three main stems leaning out from one point at different heights, leaves
    low round the foot, a few flowers."""
    oval(c, x + w * 0.06, y + h * 0.8, w * 0.88, h * 0.1, mix(vessel, (0, 0, 0), 0.3))
    c.rect(x + w * 0.1, y + h * 0.85, w * 0.8, h * 0.09, vessel, radius=max(2, h * 0.03))
    fx, fy = x + w * 0.42, y + h * 0.83
    for tx, ty, width in ((0.3, 0.06, 3), (0.78, 0.3, 2.5), (0.14, 0.56, 2)):
        line(c, [(fx, fy), (x + w * (tx + 0.5) / 2 + w * 0.06, y + h * (ty + 0.83) / 2), (x + w * tx, y + h * ty)], stem, width)
    for u, v in ((0.34, 0.74), (0.5, 0.72), (0.26, 0.68)):
        oval(c, x + w * u, y + h * v, w * 0.16, h * 0.07, mix(stem, (0, 0, 0), 0.1))
    for u, v in ((0.31, 0.225), (0.67, 0.405), (0.19, 0.605)):  # a leaf on each stem
        oval(c, x + w * u, y + h * v, w * 0.14, h * 0.05, stem)
    edge = mix(bloom, (0, 0, 0), 0.35)  # a pale flower still shows on a pale wall
    for u, v, d in ((0.24, 0.02, 0.13), (0.72, 0.25, 0.12), (0.42, 0.55, 0.15), (0.55, 0.63, 0.1)):
        c.circle(x + w * u - 1, y + h * v - 1, w * d + 2, edge)
        c.circle(x + w * u, y + h * v, w * d, bloom)
        c.circle(x + w * (u + d * 0.33), y + h * v + w * d * 0.33, w * d * 0.34, (236, 190, 70))


def wire_coil(c, x, y, d, colour):
    """A roll of training wire seen from above: rings inside rings."""
    width = max(1, c.px(2.5))
    for i in range(6):
        r = d * (1 - i * 0.09)
        c.draw.ellipse([c.px(x + (d - r) / 2), c.px(y + (d - r) / 2), c.px(x + (d + r) / 2), c.px(y + (d + r) / 2)],
                       outline=mix(colour, (0, 0, 0), 0.15 * (i % 2)), width=width)


def scissors(c, x, y, colour=(46, 48, 54)):
    """Bonsai scissors lying open: two big finger loops and two blades crossing at the pivot."""
    width = max(1, c.px(7))
    for dx in (0, 66):
        c.draw.ellipse([c.px(x + dx), c.px(y + 120), c.px(x + dx + 58), c.px(y + 170)], outline=colour, width=width)
    line(c, [(x + 34, y + 124), (x + 70, y + 60), (x + 110, y)], colour, 8)
    line(c, [(x + 96, y + 124), (x + 64, y + 60), (x + 34, y + 2)], colour, 8)
    c.circle(x + 60, y + 54, 14, (170, 172, 176))


# ---------------------------------------------------------------- looks

def cx_potting_chat(rng, scale, fonts):
    """The bonsai nursery's potting shed crew in a group chat on a phone: the head grower @-mentioning a hand about a
    tree, the week's repotting list shared in as a card, chatter, then the asker (her name over her bubbles), a photo
    of a tree on the turntable now and then, and the request; a hand answers quoting her; the phone's owner writes on
    the right, unnamed. The oldest messages scroll away when the request would not fit."""
    k = bonsai194(rng, *novel.item(rng, CHAT194))
    _, th = gen.theme(rng)
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey = th["text"], th["grey"]
    d = k["decoys"]
    nursery = pick(rng, k, *NURSERY194)
    gen.status_bar(c, th, rng)
    title = ui(rng, k, ["{n}·上盆组(%d)"], ["{n} potting shed (%d)"]).format(n=nursery) % rng.randrange(8, 26)
    gen.title_bar(c, th, rng, 28, fit(c, title, 17, 270), "chrome")
    pieces = asked(rng, k, joined=rng.random() < 0.5).split("\n")
    trees = rng.sample(range(len(TREES194[0])), 3)
    hands = others194(rng, k, 3)
    benches = ["%s%02d" % (rng.choice("ABC"), rng.randrange(1, 30)) for _ in trees]
    listed = [(b, capital(pick(rng, k, [TREES194[0][t]], [TREES194[1][t]])), h) for b, t, h in zip(benches, trees, hands)]
    pot, leaf = rng.choice(POTS194), rng.choice(LEAF194)
    items = [("time", ui(rng, k, ["周二 07:36"], ["Tue 7:36 AM"]), "time"),
             (d[1], "@%s %s" % (d[2], pick(rng, k, ["{b}那棵今天先别浇水，明早翻盆", "铝丝你放哪了？找了一早上"],
                                            ["hold the water on the tree at {b}, it's repotted tomorrow",
                                             "where did you put the wire? I've looked all morning"]).format(b=benches[0])), "meta"),
             (d[4], "list", "meta"),
             (d[2], pick(rng, k, CHATTER194, EN_CHATTER194), "meta"),
             ("time", when194(rng, k), "time")]
    if rng.random() < 0.6:
        items.append((k["asker"], "tree", "meta"))
    items.append((k["asker"], pick(rng, k, ["树都修好了，就差门面", "上个月的展会别家都有像样的"],
                                   ["The trees are ready, it's how we show them that's lacking",
                                    "Every other nursery at last month's show had proper ones"]), "meta"))
    items += [(k["asker"], p, "body") for p in pieces]
    items.append((d[3], ui(rng, k, ["「{n}：{q}」\n"], ["\"{n}: {q}\"\n"]).format(n=k["asker"], q=fit(c, pieces[0], 11, 150))
                  + pick(rng, k, ACKS194, EN_ACKS194), "quote"))
    items.append(("me", pick(rng, k, ["我来，明天中午前给你看", "交给我，今晚先排"], ["Mine, you'll see it by noon tomorrow",
                                                                      "Leave it with me tonight"]), "meta"))

    def photo(c, name, text, role, y):
        bench = (150, 118, 84)
        c.rect(56, y, 200, 150, (214, 220, 206), radius=6)
        c.rect(56, y + 112, 200, 38, bench, radius=6)
        oval(c, 96, y + 108, 120, 18, (90, 92, 96))  # the turntable
        bonsai(c, 86, y + 6, 140, 116, pot, leaf)
        return y + 162

    def list_card(c, name, text, role, y):
        w = 262
        h = 80 + 24 * len(listed)
        c.rect(56, y, w, h, th["other"], radius=8, outline=th["rule"])
        c.rect(57, y + 1, w - 2, 33, mix(th["other"], (70, 120, 70), 0.25), radius=8)
        c.text(70, y + 9, ui(rng, k, ["本周翻盆清单"], ["Repotting this week"]), 13, fg, "meta", bold=True)
        for j, (bench, tree, who) in enumerate(listed):
            yy = y + 44 + j * 24
            c.text(70, yy, bench, 12, grey, "meta")
            c.text(112, yy, fit(c, tree, 12, 110), 12, fg, "meta")
            c.text_right(56 + w - 12, yy, fit(c, who, 12, 96), 12, grey, "meta")
        c.rect(56, y + h - 28, w, 1, mix(th["other"], fg, 0.1))
        c.text(70, y + h - 21, ui(rng, k, ["苗圃日志"], ["Nursery log"]), 11, grey, "chrome")
        return y + h + 12

    def feed(c, items, y):
        return chat_feed(c, items, y, th, d[0], k["asker"], special={"tree": photo, "list": list_card})

    chat_end(c, rng, k, th, feed, items)
    return c, k["truth"]


def cx_school_mail(rng, scale, fonts):
    """The ikebana school office's mail in a three-pane client: folders, the message list (students' and suppliers'
    mail round the selected one), the reading pane with From (the asker), To (the designer, signed in) and Cc rows,
    the request with her signature under it, and the department store's earlier mail quoted under its own
    From, Sent, To and Subject lines."""
    k = ikebana194(rng, *novel.item(rng, MAIL194), no_size=0.1)
    c = Canvas(1320, 820, scale, (255, 255, 255), fonts)
    fg, grey, rule = (30, 32, 38), (110, 114, 122), (224, 226, 230)
    accent = rng.choice([(0, 100, 170), (130, 40, 70), (40, 110, 90)])
    d = k["decoys"]
    me = d[0]
    school = pick(rng, k, *SCHOOL194)
    store = pick(rng, k, *STORE194)
    c.rect(0, 0, c.w, 48, (246, 247, 249))
    c.rect(0, 48, c.w, 1, rule)
    c.rect(18, 12, 24, 24, accent, radius=5)
    c.text(52, 13, ui(rng, k, ["邮件"], ["Mail"]), 16, fg, "chrome", bold=True)
    c.rect(260, 9, 420, 30, (255, 255, 255), radius=15, outline=rule)
    c.text(280, 15, ui(rng, k, ["搜索邮件和联系人"], ["Search mail and people"]), 12, grey, "chrome")
    face(c, c.w - 44, 8, 32, me)
    c.text_right(c.w - 54, 15, me, 13, fg, "meta")
    # folders
    c.rect(0, 49, 190, c.h - 49, (250, 250, 251))
    c.rect(16, 62, 158, 34, accent, radius=6)
    c.text(40, 69, ui(rng, k, ["+ 新邮件"], ["+ New message"]), 13, (255, 255, 255), "chrome")
    folders = ui(rng, k, [["收件箱  %d", "已加星标", "已发送", "草稿", "花展", "学员", "归档"]],
                 [["Inbox  %d", "Starred", "Sent", "Drafts", "Exhibitions", "Students", "Archive"]])
    for i, f in enumerate(folders):
        if i == 0:
            c.rect(0, 112, 190, 34, mix((255, 255, 255), accent, 0.14))
        c.text(28, 120 + i * 38, f.replace("%d", str(rng.randrange(2, 40))), 13, fg, "chrome", bold=i == 0)
    # the message list
    lx, lw = 190, 350
    c.rect(lx, 49, 1, c.h - 49, rule)
    c.rect(lx + lw, 49, 1, c.h - 49, rule)
    subject = capital(pick(rng, k, ["关于{d}", "{d}的设计"], ["The {d}", "Design for the {d}"]).format(d=k["deliverable"]))
    theirs = pick(rng, k, ["{s}秋季花展展位安排", "{s}中庭花展事宜"], ["{s} autumn flower show: your stand", "Flowers in the atrium at {s}"]) \
        .format(s=store)
    rows = [(d[4], pick(rng, k, ["十月学费收据", "周三班调课"], ["October fees receipt", "Wednesday class moved"]), False),
            (k["asker"], subject, True),
            (d[3], theirs, False),
            (d[5], pick(rng, k, ["花材报价（十月）", "剑山补货到了"], ["Flower prices for October", "Kenzan restock arrived"]), False),
            (others194(rng, k, 1)[0], pick(rng, k, ["体验课还有名额吗", "想给母亲报个班"], ["Any room on the taster class?",
                                                                          "A class for my mother?"]), False)]
    stamps = ui(rng, k, [["10:05", "09:31", "昨天", "周一", "9月28日"]], [["10:05", "09:31", "Yesterday", "Mon", "28 Sep"]])
    y = 62
    for i, (who, subj, sel) in enumerate(rows):
        if sel:
            c.rect(lx + 1, y - 8, lw - 1, 84, mix((255, 255, 255), accent, 0.12))
        elif i < 2:
            c.circle(lx + 8, y + 5, 7, accent)
        c.text(lx + 22, y, fit(c, who, 13, lw - 120), 13, fg, "meta", bold=sel or i < 2)
        c.text_right(lx + lw - 14, y + 1, stamps[i], 11, grey, "time")
        c.text(lx + 22, y + 22, fit(c, subj, 12, lw - 40), 12, fg, "meta")
        c.text(lx + 22, y + 42, fit(c, pick(rng, k, ["老师您好，……", "各位好，附件……"], ["Dear all, …", "Hello, please find…"]), 12, lw - 40),
               12, grey, "meta")
        c.rect(lx + 1, y + 76, lw - 1, 1, rule)
        y += 84
    # the reading pane
    x = lx + lw + 30
    w = c.w - x - 30
    c.text(x, 66, fit(c, subject, 19, w), 19, fg, "meta", bold=True)
    face(c, x, 106, 40, k["asker"])
    labels = ui(rng, k, [("发件人：", "收件人：", "抄送：")], [("From:", "To:", "Cc:")])
    lw2 = max(c.width(lb, 12) for lb in labels) + 8
    mail = "%s@%s" % (rng.choice(["office", "jiaowu", "hello"]), SCHOOL_MAIL194[school])
    c.text(x + 52, 104, labels[0], 12, grey, "chrome")
    c.text(x + 52 + lw2, 103, k["asker"], 14, fg, "sender", bold=True)
    aw = c.width(k["asker"], 14, True)
    c.text(x + 58 + lw2 + aw, 104, fit(c, "<%s>" % mail, 12, w - 250 - lw2 - aw), 12, grey, "meta")
    c.text(x + 52, 126, labels[1], 12, grey, "chrome")
    c.text(x + 52 + lw2, 126, me, 12, fg, "meta")
    c.text(x + 52, 146, labels[2], 12, grey, "chrome")
    c.text(x + 52 + lw2, 146, d[1], 12, fg, "meta")
    c.text_right(x + w, 104, ui(rng, k, ["9月30日 周二 10:05"], ["Tue 30 Sep, 10:05"]), 12, grey, "time")
    c.rect(x, 174, w, 1, rule)
    y = 192
    y = lines_at(c, x, y, pick(rng, k, ["{n}老师：", "{n}，你好："], ["Dear {n},", "Hello {n},"]).format(n=me), 14, fg, "meta", w) + 4
    context = pick(rng, k, ["{s}又请我们去中庭办秋季花展（他们的邮件在下面），展位比去年大一倍。",
                            "下面是{s}展务部的来信，今年我们的展位在正中间。"],
                   ["{s} have asked us back to their atrium for the autumn show (their mail is below), with twice the space.",
                    "See the note from {s} underneath; this year our stand is in the middle of the floor."]).format(s=store)
    y = lines_at(c, x, y, context, 14, fg, "meta", w, 1.6) + 2
    # an English line break would leave a clause starting lower case, so English mail runs on
    y = lines_at(c, x, y, asked(rng, k, joined=k["english"] or rng.random() < 0.6), 14, fg, "body", w, 1.6) + 12
    y = lines_at(c, x, y, pick(rng, k, ["多谢！"], ["With thanks,"]), 14, fg, "meta", w) + 4
    c.text(x, y, k["asker"], 14, fg, "sender", bold=True)
    c.text(x, y + 22, ui(rng, k, ["{s} · 教务"], ["School office · {s}"]).format(s=school), 12, grey, "meta")
    c.text(x, y + 40, ui(rng, k, ["电话 021-6%d %04d"], ["T 0117 %d %04d"]) % (rng.randrange(100, 999), rng.randrange(10000)), 12, grey,
           "meta")
    y += 76
    c.text(x, y, ui(rng, k, ["-----原始邮件-----"], ["-----Original Message-----"]), 12, grey, "quote")
    y += 22
    head = ui(rng, k, [["发件人：{t} <{m}>", "发送时间：2025年9月29日 16:12", "收件人：{a}", "主题：{s}"]],
              [["From: {t} <{m}>", "Sent: Monday, 29 September 2025 16:12", "To: {a}", "Subject: {s}"]])
    for h in head:
        y = lines_at(c, x, y, h.format(t=d[3], m=STORE_MAIL194[store], a=k["asker"], s=theirs), 12, grey, "quote", w) - 2
    y += 10
    quoted = pick(rng, k, ["各位老师好：本届秋季花展仍在本店七楼中庭举办，贵所展位位于中央区。展位背景、作品名卡及场刊由各参展方自备，"
                           "布展当晚九点后进场。如有疑问请与我联系。展务部"],
                  ["Dear all, this year's autumn flower show is again in our seventh-floor atrium, and your school has a "
                   "central stand. Each exhibitor provides its own backdrop, labels and printed matter; set-up is after 9pm "
                   "the evening before. Do get in touch with any questions. Events office"])
    top = y
    y = lines_at(c, x + 14, y, quoted, 13, grey, "quote", w - 20, 1.55)
    c.rect(x, top - 2, 3, y - top, mix((255, 255, 255), accent, 0.4))
    if y + 26 < c.h - 16:
        c.text(x + 14, y + 4, d[3], 13, grey, "quote")
    return c, k["truth"]


def cx_handbook_doc(rng, scale, fonts):
    """The ikebana school's term handbook draft in an online document, its comment column open: the head teacher's
    note with its byline, the term's classes with their teachers, the exhibition section; the asker opens a thread on
    the classes heading asking for the design work and the designer answers in it; another's comment @-mentions
    someone, a third is resolved; the document's owner and a viewer at the top."""
    k = ikebana194(rng, *novel.item(rng, DOC194))
    c = Canvas(1280, 840, scale, (244, 245, 247), fonts)
    fg, grey, rule = (32, 32, 36), (104, 106, 112), (224, 225, 228)
    accent = rng.choice([(26, 115, 232), (150, 50, 90), (40, 120, 80)])
    d = k["decoys"]
    school = pick(rng, k, *SCHOOL194)
    c.rect(0, 0, c.w, 56, (255, 255, 255))
    c.rect(18, 12, 26, 32, accent, radius=3)
    title = pick(rng, k, ["{s} 秋季学期手册（草稿）"], ["{s} autumn term handbook (draft)"]).format(s=school)
    c.text(58, 9, fit(c, title, 16, 700), 16, fg, "chrome")
    c.text(58, 33, ui(rng, k, ["所有者：{n} · 已保存到云端"], ["Owner: {n} · saved to the cloud"]).format(n=d[4]), 11, grey, "meta")
    share_bar(c, rng, k, accent, rule, grey, viewer=d[5])
    px, pw = 40, 780
    c.rect(px, 74, pw, 800, (255, 255, 255), outline=rule)
    x, w = px + 60, pw - 120
    c.text(x, 104, fit(c, title, 22, w), 22, fg, "meta", bold=True)
    y = 150
    h1 = y
    c.text(x, y, pick(rng, k, ["一、写在开学前"], ["1. Before term begins"]), 17, fg, "meta", bold=True)
    y += 32
    c.text(x, y, ui(rng, k, ["文 / {n}"], ["From {n}"]).format(n=d[1]), 12, grey, "meta")
    y += 24
    y = lines_at(c, x, y, pick(rng, k, ["这学期我们从枝条的取舍讲起。一根枝留或不留，比插多少朵花更要紧。请大家每周带一把自己的花剪。"],
                               ["This term we start with choosing what to cut away. Whether one branch stays matters more "
                                "than how many flowers go in. Please bring your own scissors each week."]), 14, fg, "meta", w, 1.7) + 16
    heading = pick(rng, k, ["二、本学期课程"], ["2. This term's classes"])
    hy = y
    c.rect(x - 3, y - 3, c.width(heading, 17, True) + 6, 30, mix((255, 255, 255), (250, 200, 40), 0.45))
    c.text(x, y, heading, 17, fg, "meta", bold=True)
    y += 36
    teachers = others194(rng, k, 4)
    classes = pick(rng, k, [["周二 10:00  初阶 · 直立型", "周三 19:00  中阶 · 倾斜型", "周六 14:00  自由花", "周日 10:00  亲子体验"]],
                   [["Tue 10:00  First steps · upright style", "Wed 19:00  Intermediate · slanting style",
                     "Sat 14:00  Free style", "Sun 10:00  Parent and child taster"]])
    for name, who in zip(classes, teachers):
        c.text(x, y, fit(c, name, 13, w - 220), 13, fg, "meta")
        c.text_right(x + w, y, fit(c, who, 13, 190), 13, grey, "meta")
        c.rect(x, y + 24, w, 1, rule)
        y += 34
    y += 20
    c.text(x, y, pick(rng, k, ["三、学期末花展"], ["3. End of term exhibition"]), 17, fg, "meta", bold=True)
    h3 = y
    y += 34
    y = lines_at(c, x, y, pick(rng, k, ["每位学员出一件作品，花材学校统一订，花器可以自带。展期三天，请家人朋友都来看看。"],
                                   ["Every student shows one piece; the school orders the flowers and you may bring your own "
                                    "vessel. It runs three days, so bring family and friends."]), 14, fg, "meta", w, 1.7) + 12
    if y + 150 < 74 + 800:
        c.rect(x, y, 200, 140, (240, 238, 232))
        arrangement(c, x + 20, y + 8, 160, 128, rng.choice(POTS194), rng.choice([(214, 92, 96), (236, 200, 90), (240, 240, 236)]))
        c.text(x + 220, y + 112, ui(rng, k, ["图：去年花展作品"], ["Last year's show"]), 12, grey, "meta")
    comments = [(d[2], "@%s %s" % (d[3], pick(rng, k, ["寄语能不能再短一点？", "这段要不要配张照片？"], ["could the note be a bit shorter?",
                                                                                     "should this have a photo?"])), h1, "meta", []),
                (k["asker"], asked(rng, k, joined=k["english"] or rng.random() < 0.6), hy, "body",
                 [(d[0], pick(rng, k, ACKS194, EN_ACKS194))]),
                (d[3], pick(rng, k, ["花展日期已和场地确认", "花材预算已批"], ["Dates confirmed with the hall", "Flower budget approved"]), h3,
                 "resolved", [])]
    comment_cards(c, rng, k, comments, (px + pw + 24, c.w - px - pw - 44), (fg, grey, accent, rule), face, when194, y=74)
    return c, k["truth"]


def cx_tree_order(rng, scale, fonts):
    """The bonsai nursery's web shop back office open on a customer's order: her card across the top (the asker),
    the items (the tree, a pot and the card or tag design), her note with the request, the staff's timeline, and down
    the right the gift's recipient at the delivery address and the designer it was handed to; the signed-in member of
    staff at the top."""
    k = order194(rng, *novel.item(rng, ORDER194), no_size=0.1)
    c = Canvas(1320, 860, scale, (241, 242, 240), fonts)
    fg, grey, rule = (30, 34, 30), (106, 112, 106), (220, 224, 218)
    accent = rng.choice([(46, 110, 70), (120, 80, 40), (40, 90, 130)])
    white = (255, 255, 255)
    d = k["decoys"]
    nursery = pick(rng, k, *NURSERY194)
    c.rect(0, 0, c.w, 56, mix(accent, (0, 0, 0), 0.35))
    c.text(24, 16, ui(rng, k, ["{n} · 店铺管理"], ["{n} · store admin"]).format(n=nursery), 16, white, "chrome", bold=True)
    for i, m in enumerate(ui(rng, k, [["订单", "商品", "客户", "代养", "报表"]], [["Orders", "Products", "Customers", "Boarding", "Reports"]])):
        c.text(420 + i * 96, 19, m, 13, white if i == 0 else (214, 222, 214), "chrome", bold=i == 0)
    face(c, c.w - 48, 12, 32, d[4])
    c.text_right(c.w - 58, 19, d[4], 13, white, "meta")
    no = "#%d" % rng.randrange(10400, 18999)
    c.text(32, 76, ui(rng, k, ["< 订单"], ["< Orders"]), 13, accent, "chrome")
    head = ui(rng, k, ["订单 {n}"], ["Order {n}"]).format(n=no)
    c.text(32, 98, head, 22, fg, "chrome", bold=True)
    xx = chip(c, 46 + c.width(head, 22, True), 103, ui(rng, k, ["已付款"], ["Paid"]), 11, fg, (222, 228, 222), "chrome")
    chip(c, xx, 103, ui(rng, k, ["待设计"], ["Design pending"]), 11, (110, 60, 0), (255, 224, 160), "chrome")
    c.text_right(c.w - 30, 104, ui(rng, k, ["2025年5月9日 21:18 下单"], ["Placed 9 May 2025, 21:18"]), 12, grey, "time")
    # the customer
    cy = 142
    c.rect(32, cy, c.w - 64, 92, white, radius=8, outline=rule)
    face(c, 52, cy + 20, 52, k["asker"])
    c.text(120, cy + 18, ui(rng, k, ["客户"], ["Customer"]), 12, grey, "chrome")
    c.text(120, cy + 38, k["asker"], 17, fg, "sender", bold=True)
    since = ui(rng, k, ["老客户 · 第 {n} 单"], ["Returning · {n} orders"]).format(n=rng.randrange(2, 9))
    c.text(134 + c.width(k["asker"], 17, True), cy + 42, since, 12, grey, "meta")
    local = "".join(ch for ch in k["asker"].lower() if ch.isascii() and ch.isalpha()) or "penjing%d" % rng.randrange(10, 99)
    c.text(560, cy + 24, "%s@%s" % (local, pick(rng, k, ["163.com", "126.com"], ["gmail.com", "posteo.de"])), 13, fg, "meta")
    phone = pick(rng, k, ["13%d %04d %04d"], ["07%d %03d %04d"]) % (rng.randrange(10), rng.randrange(1000), rng.randrange(10000))
    c.text(560, cy + 50, phone, 13, fg, "meta")
    c.text(900, cy + 24, ui(rng, k, ["会员等级：青苔"], ["Member since 2021"]), 13, fg, "meta")
    c.text(900, cy + 50, ui(rng, k, ["来源：网店"], ["Channel: web shop"]), 13, grey, "meta")
    # the items
    mx, mw = 32, 820
    y = cy + 110
    money = pick(rng, k, ["¥{0:,}.00"], ["£{0:,}.00"])  # a Chinese customer pays a Chinese shop, whatever its admin's language
    ti = rng.randrange(len(TREES194[0]))
    aged = pick(rng, k, [TREES194[0][ti] + " 树龄约{a}年"], [capital(TREES194[1][ti]) + ", about {a} years"])
    tree = (aged.format(a=rng.choice([12, 18, 25, 30])),
            ui(rng, k, ["编号 {b}"], ["Tree {b}"]).format(b="%s%02d" % (rng.choice("ABC"), rng.randrange(1, 40))), 1,
            rng.choice([880, 1280, 2600]), "tree")
    pot = pick(rng, k, [("紫砂长方盆 28厘米", "泥色：朱泥"), ("釉面圆盆 22厘米", "釉色：青瓷")],
               [("Unglazed rectangle pot, 28 cm", "Clay: red"), ("Glazed round pot, 22 cm", "Glaze: celadon")])
    pot = (pot[0], pot[1], 1, rng.choice([160, 240]), "pot")
    service = (capital(pick(rng, k, ["定制设计：{d}"], ["Bespoke design: {d}"]).format(d=k["deliverable"])),
               ui(rng, k, ["含一次修改"], ["One round of changes"]), 1, rng.choice([60, 90]), "card")
    c.rect(mx, y, mw, 336, white, radius=8, outline=rule)
    c.text(mx + 20, y + 16, ui(rng, k, ["商品（3）"], ["Items (3)"]), 14, fg, "chrome", bold=True)
    yy = y + 50
    plant, leaf = rng.choice(POTS194), rng.choice(LEAF194)
    for name, option, qty, price, kind in (tree, pot, service):
        c.rect(mx + 20, yy, 52, 52, (236, 238, 232), radius=6)
        if kind == "tree":
            bonsai(c, mx + 22, yy + 2, 48, 48, plant, leaf)
        elif kind == "pot":
            poly(c, [(mx + 28, yy + 22), (mx + 64, yy + 22), (mx + 60, yy + 36), (mx + 32, yy + 36)], plant)
        else:
            c.rect(mx + 32, yy + 10, 28, 34, white, outline=rule)
            c.rect(mx + 36, yy + 16, 20, 4, accent)
        c.text(mx + 88, yy + 2, fit(c, name, 14, 420), 14, fg, "meta")
        c.text(mx + 88, yy + 26, fit(c, option, 12, 420), 12, grey, "meta")
        c.text(mx + 560, yy + 2, "%s × %d" % (money.format(price), qty), 13, grey, "meta")
        c.text_right(mx + mw - 20, yy + 2, money.format(price * qty), 13, fg, "meta")
        yy += 68
    total = tree[3] + pot[3] + service[3]
    for label, value, bold in ((ui(rng, k, ["小计"], ["Subtotal"]), total, False), (ui(rng, k, ["运费（专车）"], ["Delivery (van)"]), 35, False),
                               (ui(rng, k, ["合计"], ["Total"]), total + 35, True)):
        c.text(mx + 520, yy, label, 13, fg, "chrome", bold=bold)
        c.text_right(mx + mw - 20, yy, money.format(value), 13, fg, "meta", bold=bold)
        yy += 24
    # her note
    y += 354
    lines = wrap(c, asked(rng, k, joined=k["english"] or rng.random() < 0.5), 14, mw - 40)
    c.rect(mx, y, mw, 60 + 22 * len(lines), (255, 252, 236), radius=8, outline=(236, 222, 170))
    c.text(mx + 20, y + 14, ui(rng, k, ["买家备注"], ["Note from the customer"]), 13, (120, 96, 30), "chrome", bold=True)
    yy = y + 42
    for ln in lines:
        c.text(mx + 20, yy, ln, 14, fg, "body")
        yy += 22
    y += 60 + 22 * len(lines) + 18
    c.text(mx, y, ui(rng, k, ["时间线"], ["Timeline"]), 14, fg, "chrome", bold=True)
    log = [(d[1], ui(rng, k, ["把设计交给了 {n}"], ["handed the design to {n}"]).format(n=d[0]), ui(rng, k, ["今天 08:47"], ["Today 08:47"])),
           (d[5], pick(rng, k, ["备注：树已拍照，换盆后再发货", "备注：已电话确认送货时间"],
                       ["noted: tree photographed, ships after repotting", "noted: rang to confirm the delivery slot"]),
            ui(rng, k, ["今天 08:20"], ["Today 08:20"])),
           (None, ui(rng, k, ["客户下单并付款"], ["Order placed and paid"]), ui(rng, k, ["5月9日 21:18"], ["9 May 21:18"]))]
    timeline(c, mx, y + 30, mw, log, (fg, grey, accent))
    # the right column
    sx, sw = mx + mw + 20, c.w - mx - mw - 52
    y = cy + 110
    c.rect(sx, y, sw, 200, white, radius=8, outline=rule)
    c.text(sx + 20, y + 16, ui(rng, k, ["送货信息"], ["Delivery"]), 14, fg, "chrome", bold=True)
    address = pick(rng, k, [[ui(rng, k, ["收货人：{n}"], ["Recipient: {n}"]), "梧桐路 88 号 1 层", "杭州市 西湖区", "送达时段：上午"]],
                   [[ui(rng, k, ["收货人：{n}"], ["Recipient: {n}"]), "Unit 4, Mill Yard", "Bristol BS1 6QA", "Slot: morning"]])
    for j, ln in enumerate(address):
        c.text(sx + 20, y + 50 + j * 28, fit(c, ln.format(n=d[2]), 13, sw - 40), 13, fg, "meta")
    y += 216
    person_card(c, sx, y, sw, 104, ui(rng, k, ["负责设计"], ["Designer"]), d[0], (fg, white, rule), radius=8)
    y += 120
    tag_card(c, sx, y, sw, ui(rng, k, ["标签"], ["Tags"]), [ui(rng, k, ["礼品"], ["Gift"]), ui(rng, k, ["需定制"], ["Custom"])], (fg, white, rule, (230, 234, 228)), radius=8)
    return c, k["truth"]


def cx_bench_photo(rng, scale, fonts):
    """The nursery's wiring bench photographed: the week's work sheet with who does what, a tree on the turntable, two
    boarding tags with their owners, rolls of wire and the cutters, and a notepad page handwritten to the designer
    with the request, signed by the asker under it."""
    k = bonsai194(rng, *novel.item(rng, BENCH194), no_size=0.15)
    wood = rng.choice([(170, 128, 86), (150, 112, 78), (188, 150, 104)])
    c = Canvas(1040, 800, scale, wood, fonts)
    d = k["decoys"]
    for j in range(10):  # the bench's boards and their grain
        c.rect(0, j * 82, c.w, 3, mix(wood, (0, 0, 0), 0.32))
        for _ in range(7):
            c.rect(rng.uniform(-200, 900), j * 82 + rng.uniform(8, 76), rng.uniform(120, 380), 1,
                   mix(wood, (0, 0, 0), rng.uniform(0.08, 0.2)))
    shade = mix(wood, (0, 0, 0), 0.38)
    ink = (36, 38, 44)
    # the week's work sheet
    sx, sy, sw, sh = 36, 34, 380, 300
    c.rect(sx + 5, sy + 6, sw, sh, shade)
    c.rect(sx, sy, sw, sh, (250, 250, 246))
    c.text(sx + 18, sy + 16, ui(rng, k, ["本周作业"], ["THIS WEEK'S JOBS"]), 16, ink, "chrome", bold=True)
    jobs = pick(rng, k, [["黑松摘芽", "真柏蟠扎", "杂木修剪", "温室消毒"]], [["Candle the black pines", "Wire the junipers",
                                                                        "Prune the deciduous", "Spray the glasshouse"]])
    crew = [d[1], d[2], d[4], others194(rng, k, 1)[0]]
    y = sy + 56
    for job, who in zip(jobs, crew):
        c.rect(sx + 18, y + 2, 14, 14, None, outline=ink)
        c.text(sx + 42, y, fit(c, job, 13, 190), 13, ink, "meta")
        c.text_right(sx + sw - 18, y, fit(c, who, 13, 130), 13, (90, 90, 96), "meta")
        c.rect(sx + 18, y + 30, sw - 36, 1, (210, 210, 204))
        y += 52
    # the tree on its turntable
    c.rect(60, 712, 340, 26, (70, 72, 76), radius=6)
    oval(c, 60, 690, 340, 44, (96, 98, 104))
    bonsai(c, 70, 380, 320, 330, rng.choice(POTS194), rng.choice(LEAF194))
    # the boarding tags
    boarded = rng.sample(range(len(TREES194[0])), 2)
    for i, owner in enumerate((d[3], others194(rng, k, 1)[0])):
        tx, ty, tw, th = 450 + i * 24, 60 + i * 250, 160, 200
        c.rect(tx + 4, ty + 5, tw, th, shade)
        poly(c, [(tx + 24, ty), (tx + tw - 24, ty), (tx + tw, ty + 24), (tx + tw, ty + th), (tx, ty + th), (tx, ty + 24)],
             (236, 222, 176) if i == 0 else (214, 232, 214))
        c.circle(tx + tw / 2 - 8, ty + 14, 16, wood)
        line(c, [(tx + tw / 2, ty + 16), (tx + tw / 2 + 30, ty - 40)], (200, 60, 50), 2)
        c.text(tx + 14, ty + 44, ui(rng, k, ["代养 #{n}"], ["BOARDING #{n}"]).format(n=rng.randrange(40, 400)), 13, ink, "chrome", bold=True)
        c.text(tx + 14, ty + 72, ui(rng, k, ["树主："], ["Owner:"]), 11, (90, 90, 96), "chrome")
        c.text(tx + 14, ty + 90, fit(c, owner, 14, tw - 24), 14, ink, "meta")
        tree = capital(pick(rng, k, [TREES194[0][boarded[i]]], [TREES194[1][boarded[i]]]))
        c.text(tx + 14, ty + 120, fit(c, tree, 12, tw - 24), 12, ink, "meta")
        c.text(tx + 14, ty + 146, ui(rng, k, ["取回 {m}月{d}日"], ["Collect {d}/{m}"]).format(m=rng.randrange(5, 10), d=rng.randrange(1, 29)),
               12, ink, "meta")
    # the wire and the cutters
    wire_coil(c, 470, 560, 110, (196, 120, 70))
    wire_coil(c, 560, 650, 96, (176, 180, 186))
    scissors(c, 730, 600)
    # the notepad page
    nx, ny, nw, nh = 650, 46, 360, 520
    c.rect(nx + 6, ny + 8, nw, nh, shade)
    c.rect(nx, ny, nw, nh, (254, 253, 244))
    c.rect(nx, ny, nw, 22, (200, 60, 56))
    for j in range(12):
        c.rect(nx + 14, ny + 118 + j * 36, nw - 28, 1, (196, 208, 228))
    pen = rng.choice([(28, 48, 130), (30, 30, 34)])
    greeting = pick(rng, k, ["{n}：", "{n}，拜托你："], ["{n} -", "Dear {n},"]).format(n=d[0])
    pen_text(c, HAND194, nx + 20, ny + 52, greeting, 19, pen, "meta")
    y = ny + 90  # the writing sits on the pad's lines
    for ln in in_pen(c, HAND194, wrap, asked(rng, k, joined=True), 20, nw - 44):
        pen_text(c, HAND194, nx + 22, y, ln, 20, pen, "body")
        y += 36
    pen_text(c, HAND194, nx + 22, y, pick(rng, k, ["谢了！"], ["Many thanks!"]), 19, pen, "meta")
    sign = pick(rng, k, ["—— ", "—— "], ["— ", ""]) + k["asker"]
    pen_text(c, HAND194, nx + nw - 30 - in_pen(c, HAND194, lambda c: c.width(sign, 20)), y + 40, sign, 20, pen, "sender")
    photographed(c, rng)
    return c, k["truth"]


def cx_walkround_memo(rng, scale, fonts):
    """A voice recorder's playback of the nursery's Monday walk round the benches on a phone, its transcript open
    with the stops marked: who recorded it, each turn "Name: what was said" beside its time; the head grower leads,
    the hands talk about the trees, the asker explains and then asks for the design work, the designer answers; the
    turn being played is lit, the player at the foot. The earliest turns scroll away when the request would not
    fit."""
    k = bonsai194(rng, *novel.item(rng, MEMO194))
    th = gen.THEMES[rng.choice(["white", "dark", "light"])]
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey, rule = th["text"], th["grey"], th["rule"]
    accent = rng.choice([(222, 84, 64), (60, 150, 90), (70, 120, 220)])
    d = k["decoys"]
    gen.status_bar(c, th, rng)
    c.text(14, 40, ui(rng, k, ["< 录音"], ["< Recordings"]), 15, accent, "chrome")
    c.text_right(c.w - 16, 40, ui(rng, k, ["分享"], ["Share"]), 15, accent, "chrome")
    title = pick(rng, k, ["周一巡园", "周一早上看树"], ["Monday walk round", "Monday bench walk"])
    c.text(16, 72, title, 22, fg, "meta", bold=True)
    c.text(16, 104, ui(rng, k, ["5月12日 07:10 · 18:42"], ["12 May, 7:10 AM · 18:42"]), 12, grey, "time")
    c.text(16, 122, ui(rng, k, ["录音：{n}"], ["Recorded by {n}"]).format(n=d[5]), 12, grey, "meta")
    wy = 146
    for i in range(70):  # the waveform, played up to the lit turn
        hgt = 3 + abs(rng.gauss(0, 8))
        c.rect(16 + i * 5, wy + 18 - hgt / 2, 3, hgt, accent if i < 38 else mix(th["bg"], fg, 0.3), radius=1)
    c.rect(16, wy + 46, c.w - 32, 1, rule)
    for i, tab in enumerate(ui(rng, k, [["转写", "标记"]], [["Transcript", "Markers"]])):
        c.text(16 + i * 110, wy + 56, tab, 14, fg if i == 0 else grey, "chrome", bold=i == 0)
    top, bottom = wy + 92, c.h - 112
    colon = "：" if not k["english"] else ": "
    bench = "%s%02d" % (rng.choice("AB"), rng.randrange(1, 30))
    tree = pick(rng, k, TREES194[0], TREES194[1])
    stops = ui(rng, k, [["一号棚", "三号棚", "售卖区"]], [["Greenhouse 1", "Greenhouse 3", "Sales benches"]])
    before = [(d[1], "00:04", pick(rng, k, ["好，从一号棚开始。", "走吧，先看一号棚。"], ["Right, greenhouse one first.", "Off we go, one first."]),
               "meta"),
              ("stop", "00:20", stops[0], "meta"),
              (d[2], "01:12", pick(rng, k, CHATTER194, EN_CHATTER194), "meta"),
              (d[4], "03:40", pick(rng, k, ["{b}那棵{t}根都盘满了，这周得翻。", "{b}的{t}叶子发黄，我看是水多了。"],
                                   ["The {t} at {b} is root-bound, it wants repotting this week.",
                                    "The {t} at {b} is yellowing, I'd say too much water."]).format(b=bench, t=tree), "meta"),
              (d[1], "03:58", pick(rng, k, ["行，记下来。", "那就停两天水。"], ["Fine, note it.", "Hold the water two days then."]), "meta"),
              ("stop", "06:30", stops[2], "meta")]
    lead = pick(rng, k, ["到售卖区了，说个事。客人老问这些树怎么养。", "顺便说一下，周末来看树的人越来越多了。"],
                ["Now we're at the sales benches, one thing. Customers keep asking how to look after these.",
                 "While we're here: more and more people come to look at the weekend."])
    core = [(k["asker"], "06:41", lead, "meta"),
            (d[1], "06:55", pick(rng, k, ["嗯，你说。", "要做点什么？"], ["Go on.", "What do you need?"]), "meta"),
            (k["asker"], "07:02", asked(rng, k, joined=True), "body"),
            (d[0], "07:31", pick(rng, k, ACKS194, EN_ACKS194), "meta")]
    after = [("stop", "08:10", stops[1], "meta"),
             (d[4], "08:24", pick(rng, k, ["这棚的遮阳网下周换。", "三号棚的杜鹃开了，可以拍照了。"],
                                  ["The shade net in here gets replaced next week.", "The azaleas in three are out, good for photos."]),
              "meta"),
             (d[1], "09:02", pick(rng, k, ["好，今天先到这。", "行，散了干活。"], ["Good, that'll do for today.", "Right, back to work."]), "meta")]
    mark = mix(th["bg"], accent, 0.14)
    x, tw = 66, c.w - 66 - 14

    def show(c, turns, y):
        for who, at, text, role in turns:
            if who == "stop":  # where the recorder was when the marker went in
                c.rect(16, y + 8, c.w - 32, 1, rule)
                w = c.width(text, 11) + 20
                c.rect((c.w - w) / 2, y, w, 18, th["bg"])
                c.text((c.w - w) / 2 + 10, y + 1, text, 11, grey, "meta")
                y += 32
                continue
            head = who + colon
            if role == "body":
                end = spoken(Canvas(c.w, 3000, 1, th["bg"], fonts), x, y, head, text, 14, fg, "sender", role, tw)
                c.rect(8, y - 6, c.w - 16, end - y + 4, mark, radius=8)
            c.text(16, y + 2, at, 11, grey, "time")
            y = spoken(c, x, y, head, text, 14, fg, "sender" if who == k["asker"] else "meta", role, tw) + 12
        return y

    while show(Canvas(c.w, 3000, 1, th["bg"], fonts), before + core + after, top) > bottom and (after or before):
        if after:  # the talk after the request goes first, then the earliest turns scroll away
            after.pop()
        else:
            before.pop(0)
    show(c, before + core + after, top)
    hide_under(c, 0, bottom, c.w, c.h)
    player_bar(c, bottom, 0.38, "07:02", "-11:40", th["bar"], fg, grey, rule, accent)
    return c, k["truth"]


def cx_exhibition_board(rng, scale, fonts):
    """The ikebana school's exhibition board: lists of cards (flowers to order, the hall, the vessels, the printing),
    each with its label, its assignee's face and its date; the asker's card open in a side panel over the right of
    the board: label and value rows (requested by the asker, the assignee, a follower, the size, the date needed, the
    label), the description with the request, an attachment, and the card's activity."""
    k = ikebana194(rng, *novel.item(rng, BOARD194), no_size=0.1, no_deadline=0.1)
    c = Canvas(1360, 820, scale, (238, 236, 232), fonts)
    fg, grey, rule = (34, 34, 38), (110, 112, 118), (222, 222, 226)
    accent = rng.choice([(150, 60, 80), (60, 100, 160), (70, 120, 80)])
    white = (255, 255, 255)
    d = k["decoys"]
    school = pick(rng, k, *SCHOOL194)
    c.rect(0, 0, c.w, 56, mix(accent, (0, 0, 0), 0.3))
    c.text(22, 16, fit(c, ui(rng, k, ["{s} · 秋季花展筹备"], ["{s} · autumn exhibition"]).format(s=school), 17, 560), 17, white, "chrome",
           bold=True)
    for i, who in enumerate([d[2], d[4], d[5], d[3]]):
        face(c, 620 + i * 26, 13, 30, who)
    c.text(740, 19, ui(rng, k, ["+ 邀请"], ["+ Invite"]), 13, white, "chrome")
    c.text_right(c.w - 24, 19, ui(rng, k, ["筛选   ···"], ["Filter   ···"]), 13, white, "chrome")
    lists = ui(rng, k, [["待办", "进行中", "待确认", "已完成"]], [["To do", "Doing", "To check", "Done"]])
    labels = ui(rng, k, [["花材", "场地", "花器", "印刷"]], [["Flowers", "Hall", "Vessels", "Print"]])
    hues = [(120, 170, 110), (220, 170, 80), (140, 120, 190), (220, 110, 110)]
    mine = capital(k["deliverable"])
    tasks = pick(rng, k, [[("订菊花和枫枝", 0), ("确认展台尺寸", 1), ("借水盘六只", 2), ("花展签到本", 3), ("剑山清点", 2), ("布展排班", 1),
                           ("松枝冷藏", 0), ("谢幕合影", 1), ("作品说明文字收齐", 3), ("竹筒花器刷漆", 2), ("接待台插一件迎宾花", 0),
                           ("撤展车辆", 1)]],
                 [[("Order chrysanthemums and maple", 0), ("Confirm the stand sizes", 1), ("Borrow six shallow dishes", 2),
                   ("Visitors' book", 3), ("Count the kenzan", 2), ("Set-up rota", 1), ("Keep the pine cold", 0),
                   ("Closing photo", 1), ("Collect the artists' statements", 3), ("Varnish the bamboo vessels", 2),
                   ("Welcome piece for the front desk", 0), ("Van for the take-down", 1)]])
    people = [d[2], d[3], d[4], d[5]] + others194(rng, k, 3)
    dates = ui(rng, k, [["9/20", "9/22", "9/24", "9/25", "9/26", "9/27"]], [["20 Sep", "22 Sep", "24 Sep", "25 Sep", "26 Sep", "27 Sep"]])
    cols = [[], [], [], []]
    for i, (task, lab) in enumerate(tasks):
        cols[i % 4].append((task, lab, people[i % len(people)], dates[i % len(dates)], False))
    cols[0].insert(rng.randrange(2), (mine, 3, None, dash(due(k)) if k["deadline_text"] else "", True))
    cw = 250
    for j, (name, cards) in enumerate(zip(lists, cols)):
        lx = 20 + j * (cw + 16)
        c.rect(lx, 72, cw, c.h - 88, (228, 226, 222), radius=8)
        c.text(lx + 14, 84, "%s  %d" % (name, len(cards)), 13, fg, "chrome", bold=True)
        y = 114
        for task, lab, who, when, open_ in cards:
            tl = wrap(c, task, 13, cw - 36)[:2]
            h = 62 + 19 * len(tl)
            c.rect(lx + 8, y, cw - 16, h, white, radius=6, outline=accent if open_ else None)
            c.rect(lx + 18, y + 10, 34, 6, hues[lab], radius=3)
            for n, ln in enumerate(tl):
                c.text(lx + 18, y + 24 + n * 19, ln, 13, fg, "meta")
            if who:
                face(c, lx + cw - 44, y + h - 32, 22, who)
            if when:
                c.text(lx + 18, y + h - 28, fit(c, when, 11, cw - 80), 11, grey, "time")
            y += h + 10
    # the card's panel
    px = c.w - 540
    hide_under(c, px - 8, 56, c.w - px + 8, c.h - 56)
    c.rect(px - 6, 56, 6, c.h - 56, (210, 208, 204))
    c.rect(px, 56, c.w - px, c.h - 56, white)
    x, w = px + 28, c.w - px - 56
    c.text(x, 76, ui(rng, k, ["在列表「{l}」中"], ["in list {l}"]).format(l=lists[0]), 12, grey, "chrome")
    c.text_right(x + w, 72, "×", 20, grey, "chrome")
    y = lines_at(c, x, 100, mine, 20, fg, "meta", w, 1.35, bold=True) + 18
    rows = [(ui(rng, k, ["需求人"], ["Requested by"]), k["asker"], "sender"),
            (ui(rng, k, ["负责人"], ["Assignee"]), d[0], "meta"),
            (ui(rng, k, ["关注人"], ["Watching"]), d[1], "meta"),
            (ui(rng, k, ["成品尺寸"], ["Size"]), dash(k["size_text"]), "body"),
            (ui(rng, k, ["截止日期"], ["Due"]), dash(due(k)), "body"),
            (ui(rng, k, ["标签"], ["Label"]), labels[3], "meta")]
    y = face_rows(c, x, y, rows, (k["asker"], d[0], d[1]), 120, w - 120, fg, grey, step=36)
    c.rect(x, y + 2, w, 1, rule)
    y += 16
    c.text(x, y, ui(rng, k, ["描述"], ["Description"]), 14, fg, "chrome", bold=True)
    text = asked(rng, k, size=False, deadline=False)
    if rng.random() < 0.5:
        text = pick(rng, k, ["今年展台在正中间，来的人会比往年多。\n"], ["Our stand is in the middle of the floor this year, so more people "
                                                                 "will see it.\n"]) + text
    lines = wrap(c, text, 14, w - 28)
    c.rect(x, y + 28, w, 24 + 22 * len(lines), (248, 247, 245), radius=6, outline=rule)
    for n, ln in enumerate(lines):
        c.text(x + 14, y + 40 + n * 22, ln, 14, fg, "body")
    y += 28 + 24 + 22 * len(lines) + 16
    c.rect(x, y, 230, 40, (248, 247, 245), radius=6, outline=rule)
    c.rect(x + 10, y + 8, 18, 24, (219, 68, 55), radius=3)
    c.text(x + 38, y + 11, ui(rng, k, ["展台平面图.pdf"], ["stand-plan.pdf"]), 12, fg, "meta")
    y += 58
    c.text(x, y, ui(rng, k, ["动态"], ["Activity"]), 14, fg, "chrome", bold=True)
    y += 28
    log = [(d[2], "@%s %s" % (d[3], pick(rng, k, ["去年的展签文件在共享盘", "花材清单定了吗？"], ["last year's files are on the drive",
                                                                             "is the flower list settled?"])),
            ui(rng, k, ["10分钟前"], ["10 min ago"])),
           (d[1], ui(rng, k, ["关注了此卡片"], ["is watching this card"]), ui(rng, k, ["今天 09:12"], ["Today 09:12"])),
           (k["asker"], ui(rng, k, ["创建了此卡片"], ["created this card"]), ui(rng, k, ["昨天 20:31"], ["Yesterday 20:31"]))]
    for who, what, when in log:
        if y + 44 > c.h - 10:
            break
        face(c, x, y, 26, who)
        named(c, x + 36, y, fit(c, "%s %s" % (who, what), 13, w - 40), k["asker"], 13, fg, "meta")
        c.text(x + 36, y + 20, when, 11, grey, "time")
        y += 46
    return c, k["truth"]


def cx_arrangers_forum(rng, scale, fonts):
    """An arrangers' community forum on a thread page: the board's path, the first post with its byline "Posted by"
    the asker over the title, her words with the request and a photo of an arrangement, then the replies (the
    school's designer answering her, a member @-mentioning another, one more); a side column with the month's
    gatherings and their hosts and the moderators; the signed-in member at the top."""
    k = ikebana194(rng, *novel.item(rng, FORUM194))
    c = Canvas(1200, 860, scale, (245, 244, 240), fonts)
    fg, grey, rule = (34, 34, 36), (110, 110, 114), (222, 220, 214)
    accent = rng.choice([(170, 60, 60), (50, 100, 90), (90, 70, 140)])
    white = (255, 255, 255)
    d = k["decoys"]
    c.rect(0, 0, c.w, 58, white)
    c.rect(0, 58, c.w, 1, rule)
    c.circle(24, 14, 30, accent)
    c.text(66, 16, ui(rng, k, ["花道社区"], ["Stem & Vessel"]), 19, fg, "chrome", bold=True)
    for i, m in enumerate(ui(rng, k, [["最新", "热门", "活动", "问答"]], [["Latest", "Top", "Events", "Questions"]])):
        c.text(260 + i * 84, 20, m, 14, accent if i == 2 else grey, "chrome", bold=i == 2)
    face(c, c.w - 48, 13, 32, d[5])
    c.text_right(c.w - 58, 20, d[5], 13, fg, "meta")
    c.text(28, 76, ui(rng, k, ["首页 › 活动与聚会 › 帖子"], ["Home › Events and gatherings › Thread"]), 12, accent, "chrome")
    mx, mw = 28, 800
    # the first post
    y = 106
    tw = mw - 48
    title = capital(pick(rng, k, ["求设计：{d}", "想做一份{d}，有人帮忙吗"], ["Design help: {d}", "Anyone up for our {d}?"]).format(d=k["deliverable"]))
    context = pick(rng, k, ["下个月又到我们几个老花友轮流做东了，这次想弄得正式一点。", "社区里新来的朋友越来越多，光靠口头通知不够了。"],
                   ["It's our turn to host again next month and we'd like it to look a bit more proper this time.",
                    "So many new faces on here lately that word of mouth isn't enough any more."])
    body = context + "\n" + asked(rng, k, joined=k["english"] or rng.random() < 0.5)
    blines = wrap(c, body, 15, tw)
    tlines = wrap(c, title, 20, tw)
    photo = y + 120 + 30 * len(tlines) + 25 * len(blines) + 170 < c.h - 150
    h = 120 + 30 * len(tlines) + 25 * len(blines) + (170 if photo else 0)
    c.rect(mx, y, mw, h, white, radius=8, outline=rule)
    face(c, mx + 24, y + 20, 40, k["asker"])
    named(c, mx + 76, y + 22, ui(rng, k, ["由 {n} 发布"], ["Posted by {n}"]).format(n=k["asker"]), k["asker"], 14, fg, "meta", bold=True)
    c.text(mx + 76, y + 42, ui(rng, k, ["昨天 21:40 · 活动与聚会"], ["Yesterday 9:40 PM · Events and gatherings"]), 11, grey, "time")
    yy = y + 76
    for ln in tlines:
        c.text(mx + 24, yy, ln, 20, fg, "meta", bold=True)
        yy += 30
    yy += 6
    for ln in blines:
        c.text(mx + 24, yy, ln, 15, fg, "body" if ln not in wrap(c, context, 15, tw) else "meta")
        yy += 25
    if photo:
        c.rect(mx + 24, yy + 8, 220, 150, (236, 232, 222), radius=6)
        arrangement(c, mx + 44, yy + 14, 180, 140, rng.choice(POTS194), rng.choice([(210, 80, 90), (240, 236, 226), (230, 170, 60)]))
        yy += 170
    likes = ui(rng, k, ["♡ {n}   收藏   分享"], ["♡ {n}   Save   Share"]).format(n=rng.randrange(3, 60))
    c.text(mx + 24, y + h - 32, likes, 12, grey, "chrome")
    y += h + 20
    c.text(mx, y, ui(rng, k, ["3 条回复"], ["3 replies"]), 15, fg, "chrome", bold=True)
    y += 32
    replies = [(d[0], ui(rng, k, ["回复 {n}"], ["Replying to {n}"]).format(n=k["asker"]), pick(rng, k, ACKS194, EN_ACKS194)),
               (d[1], None, "@%s %s" % (d[2], pick(rng, k, ["你上次说的那只铜花器还在吗？", "周六花市一起去吗？"],
                                                  ["do you still have that bronze vessel you mentioned?",
                                                   "coming to the flower market Saturday?"]))),
               (d[3], None, pick(rng, k, ["我可以带几枝自家院子的南天竹", "+1，到时候我来帮忙摆桌"],
                                 ["I can bring some nandina from my garden", "+1, I'll help set out the tables"]))]
    stamps = ui(rng, k, [["2小时前", "1小时前", "18分钟前"]], [["2h", "1h", "18m"]])
    for (who, to, text), when in zip(replies, stamps):
        rl = wrap(c, text, 14, mw - 96)
        rh = 48 + (20 if to else 0) + 22 * len(rl)
        if y + rh > c.h - 16:
            break
        c.rect(mx, y, mw, rh, white, radius=8, outline=rule)
        face(c, mx + 20, y + 14, 32, who)
        c.text(mx + 64, y + 12, fit(c, who, 13, mw - 200), 13, fg, "meta", bold=True)
        c.text_right(mx + mw - 20, y + 13, when, 11, grey, "time")
        yy = y + 34
        if to:
            c.text(mx + 64, yy, fit(c, to, 12, mw - 90), 12, accent, "quote")
            yy += 20
        for ln in rl:
            c.text(mx + 64, yy, ln, 14, fg, "meta")
            yy += 22
        y += rh + 12
    # the side column
    sx = mx + mw + 24
    sw = c.w - sx - 28
    c.rect(sx, 106, sw, 220, white, radius=8, outline=rule)
    c.text(sx + 18, 122, ui(rng, k, ["本月活动"], ["This month"]), 14, fg, "chrome", bold=True)
    hosts = [d[4]] + others194(rng, k, 1)
    events = pick(rng, k, [["10月12日 · 秋草小品", "10月26日 · 枯枝与果实"]],
                  [["Sun 12 Oct · Autumn grasses", "Sun 26 Oct · Bare branches and berries"]])
    yy = 156
    for ev, host in zip(events, hosts):
        c.text(sx + 18, yy, fit(c, ev, 13, sw - 36), 13, fg, "meta")
        c.text(sx + 18, yy + 22, fit(c, ui(rng, k, ["主持：{n}"], ["Host: {n}"]).format(n=host), 12, sw - 36), 12, grey, "meta")
        yy += 70
    c.rect(sx, 342, sw, 150, white, radius=8, outline=rule)
    c.text(sx + 18, 358, ui(rng, k, ["版主"], ["Moderators"]), 14, fg, "chrome", bold=True)
    for i, m in enumerate(others194(rng, k, 2)):
        face(c, sx + 18, 392 + i * 42, 28, m)
        c.text(sx + 56, 397 + i * 42, fit(c, m, 13, sw - 74), 13, fg, "meta")
    return c, k["truth"]


LOOKS194 = {name[3:]: f for name, f in globals().items() if name.startswith("cx_")}


if __name__ == "__main__":
    novel.main_of(LOOKS194, "novel194.")
