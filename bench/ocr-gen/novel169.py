#!/usr/bin/python3 -B
"""A hundred-and-sixty-ninth group of screens, all from distilleries and gin makers
(the still house crew's group chat on a phone with a spirit run's log card and
a photo of the copper still in it, the export manager's mail in a webmail
conversation view with a travel retail buyer's earlier mail collapsed over it
and quoted under it, the label and packaging board with one card open over
it, a desktop calendar's week with a masterclass run-through's invitation
open, a private bottling enquiry form's responses open on one customer's
answers, the tasting room's counter photographed with a handwritten note left
on it, the morning meeting's recording on a phone with its transcript by
speaker, the distillery's staff network with a post's byline and its
comments), with names, deliverables, asks, sizes, deadlines, labels and
chatter of their own.

For evaluation only: these looks and this vocabulary are never trained or
tuned on, so the score on them is a check of how far the engine reads screens
it was not fitted to. Keep this file out of every training command; score
the set once.

  /usr/bin/python3 -B novel169.py --out DIR [--seed novel169] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel169.<look>", held out), so score.py reads the set
unchanged.
"""

from PIL import Image, ImageDraw

import gen
import novel
from draw import Canvas
from novel import asked, capital, chip, dash, due, face, lines_at, lines_to, mix, pick, wrap
from novel5 import fit, ui
from novel16 import chat_end, chat_feed, face_rows, in_pen, named, pen_text, photographed
from novel118 import spoken
from novel130 import hide_under
from novel160 import line, poly

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

COMMON169 = "安吉路曲翟米艾查"
RARE169 = "刁和"
GIVEN169 = ["醇安", "杜衡", "芷清", "蘅远", "松醴", "酝宁", "沁柏", "芫青", "橙溪", "冽舟", "汀醇", "铜溪", "醴言", "酝之", "芷岚", "醴川",
             "杜溪", "桂溪", "柑宁"]
EN_FIRST169 = ["Geertruida", "Hendrika", "Aaltje", "Teunis", "Wybren", "Lubbert", "Sytske", "Folkert", "Jikke", "Meindert"]
EN_LAST169 = ["Copperwheat", "Stillwell", "Sloman", "Bittlestone", "Quiney", "Spirling", "Boothby", "Stillingfleet", "Huckvale",
              "Tilbrook"]
PINYIN169 = ["An Duheng", "Ji Zhiqing", "Lu Songli", "Qu Yunning", "Zhai Liezhou", "Mi Qinbai"]

ASKS169 = ["想请设计帮忙调一版{d}", "劳烦设计出手弄个{d}", "这边缺一个{d}，拜托设计了", "能否请设计操刀{d}"]
EN_ASKS169 = ["Could design distil us a {d}?", "Would design blend up a {d} for us?",
              "We're in want of a {d}, if design can spare the time", "Hoping design might craft a {d}"]
# a customer writes in about her own occasion
GUEST_ASKS169 = ["想请贵厂的设计师帮我们做{d}", "{d}能请你们来设计吗", "希望由你们设计一款{d}"]
EN_GUEST_ASKS169 = ["Could your designer create our {d}?", "We'd love your team to design the {d}",
                    "Would it be possible to have a {d} designed?"]
# stands and displays are measured large, posters by the sheet, signs and plaques on their plate, bottle labels by
# the label, tags and cards small, cartons laid flat, leaflets folded, sheets flat, posts in pixels
LARGE169 = ([("宽3米 高2.25米", "3m×2.25m"), ("210×85厘米", "210cm×85cm"), ("1800×2400mm", "1800mm×2400mm")],
            [("3 m wide by 2.25 m tall", "3m×2.25m"), ("210 x 85 cm", "210cm×85cm"), ("1800 x 2400 mm", "1800mm×2400mm")])
POSTER169 = ([("A2 竖贴", "A2"), ("宽62 高94厘米", "62cm×94cm")], [("A2, to hang upright", "A2"), ("62 by 94 centimetres", "62cm×94cm")])
SIGN169 = ([("380×280毫米 铝板", "380mm×280mm"), ("宽46 高34厘米", "46cm×34cm")],
           [("380 x 280 mm on aluminium", "380mm×280mm"), ("46 cm by 34 cm", "46cm×34cm")])
LABEL169 = ([("105×80毫米", "105mm×80mm"), ("宽92 高118毫米", "92mm×118mm"), ("248×74mm 环贴", "248mm×74mm")],
            [("105 x 80 mm", "105mm×80mm"), ("92 mm wide, 118 mm tall", "92mm×118mm"), ("248 x 74 mm, wrap-around", "248mm×74mm")])
SMALL169 = ([("56×88毫米", "56mm×88mm"), ("A7 双面都印", "A7"), ("6.5×10cm", "6.5cm×10cm"), ("72×72毫米", "72mm×72mm")],
            [("56 by 88 mm", "56mm×88mm"), ("A7, both sides printed", "A7"), ("6.5 by 10 cm", "6.5cm×10cm")])
FLAT169 = ([("展开 360×280毫米", "360mm×280mm"), ("420×300mm 展开图", "420mm×300mm")],
           [("360 x 280 mm laid flat", "360mm×280mm"), ("420 by 300 mm, opened out", "420mm×300mm")])
FOLDED169 = ([("A5 风琴四折", "A5"), ("125×245毫米 对折", "125mm×245mm")],
             [("A5, folded concertina-style", "A5"), ("125 x 245 mm, folded once", "125mm×245mm")])
SHEET169 = ([("A4 横版单页", "A4"), ("310×460 毫米 平张", "310mm×460mm")],
            [("A4 landscape, one sheet", "A4"), ("310 x 460mm, flat", "310mm×460mm")])
SCREEN169 = ([("1080*1528 竖图", "1080×1528"), ("1640*580 横幅", "1640×580"), ("1242*1554", "1242×1554")],
             [("1080 x 1528 px", "1080×1528"), ("1640 by 580, a header", "1640×580"), ("1242 x 1554", "1242×1554")])
# what each look's asker is most likely to want, each with the sizes it is measured in
CHAT169 = [(("蒸馏器命名铭牌", "命名铭牌"), ("copper still name plaque", "still name plaque"), [SIGN169]),
           (("酒心截取记录表", "截取记录表"), ("spirit run cut sheet", "cut sheet"), [SHEET169]),
           (("蒸馏间高温警示牌", "高温警示牌"), ("stillhouse hot-surface warning sign", "hot-surface warning"), [SIGN169])]
MAIL169 = [(("机场免税店陈列灯箱", "陈列灯箱"), ("departures gondola header", "gondola header"), [LARGE169]),
           (("免税店试饮台台卡", "试饮台台卡"), ("sampling bar menu stand", "sampling bar"), [SMALL169]),
           (("旅行零售限定款礼盒", "限定款礼盒"), ("travel retail gift box", "travel retail"), [FLAT169])]
BOARD169 = [(("季节限定款正标", "季节限定款"), ("seasonal edition front label", "seasonal edition"), [LABEL169]),
            (("小样三支装外盒", "小样三支装"), ("miniatures trio box", "miniatures trio"), [FLAT169]),
            (("瓶颈吊牌", "瓶颈吊牌"), ("bottle neck tag", "neck tag"), [SMALL169])]
INVITE169 = [(("调酒大师课讲义", "大师课讲义"), ("masterclass tasting notes handout", "tasting notes handout"), [FOLDED169, SHEET169]),
             (("植物原料图谱海报", "植物原料图谱"), ("botanicals chart poster", "botanicals chart"), [POSTER169]),
             (("品鉴垫纸", "品鉴垫纸"), ("nosing mat", "nosing mat"), [SHEET169])]
# the customer's occasion as she gives it on the form, and her dates, which are her own and not the distillery's
FORM169 = [(("婚礼定制酒标", "婚礼定制酒标"), ("label for our wedding bottles", "wedding bottles"), [LABEL169],
            ("婚礼回礼，大约 120 瓶", "Wedding favours, about 120 bottles"),
            ([("10月18日婚礼前", "10月18日婚礼"), ("国庆婚礼前两周", "国庆婚礼前两周")],
             [("before our wedding on 18 October", "18 October"), ("a fortnight before the wedding", "a fortnight before the wedding")])),
           (("企业年会定制礼盒标签", "定制礼盒"), ("staff gift bottle sleeve", "gift bottle sleeve"), [FLAT169, LABEL169],
            ("公司年会的员工礼物", "Gifts for our staff party"),
            ([("年会前一周", "年会前一周"), ("12月19日年会前", "12月19日年会")],
             [("a week before our staff party", "a week before our staff party"), ("before the party on 19 December", "19 December")])),
           (("酒吧联名鸡尾酒单", "联名鸡尾酒单"), ("co-branded cocktail menu", "cocktail menu"), [FOLDED169, SHEET169],
            ("酒吧新酒单上线", "Our bar's new menu"),
            ([("下月15号前", "下月15号"), ("酒吧重新开业前", "酒吧重新开业")],
             [("by the 15th of next month", "15th of next month"), ("before the bar reopens", "bar reopens")]))]
COUNTER169 = [(("品鉴室三杯套餐单", "三杯套餐"), ("tasting room flight menu", "flight menu"), [FOLDED169, SHEET169]),
              (("酒厂商店赠品卡", "赠品卡"), ("shop gift-with-purchase card", "gift-with-purchase"), [SMALL169]),
              (("自酿金酒课证书", "自酿金酒课"), ("make-your-own-gin certificate", "make-your-own-gin"), [SHEET169])]
MEMO169 = [(("金酒节展位拱门", "展位拱门"), ("gin festival stand canopy", "stand canopy"), [LARGE169]),
           (("开放日参观折页", "参观折页"), ("open day walking guide", "walking guide"), [FOLDED169]),
           (("金酒学院课程海报", "金酒学院"), ("gin school class poster", "gin school"), [POSTER169, SCREEN169])]
FEED169 = [(("新酒首酌会邀请卡", "首酌会"), ("first pour evening invitation", "first pour"), [SMALL169, SCREEN169]),
           (("社媒新品预告图", "新品预告图"), ("social teaser for the new gin", "social teaser"), [SCREEN169]),
           (("酒厂建厂纪念日海报", "建厂纪念日"), ("founders' day poster", "founders' day"), [POSTER169, SCREEN169])]

SIZE_FORMS169 = ["画面定{s}", "版面定在{s}", "{s}的规格出图"]
EN_SIZE_FORMS169 = ["with the size set at {s}", "to a finished size of {s}", "landing at {s}"]
DEADLINES169 = [("下一批装瓶前", "下一批装瓶"), ("9月12日下午三点前", "9月12日下午三点"), ("金酒节开幕前", "金酒节开幕"),
                ("出口货柜截关前", "出口货柜截关"), ("周四灌装线开机前", "周四灌装线开机"), ("秋季新酒发布前", "秋季新酒发布")]
EN_DEADLINES169 = [("before the next bottling run", "next bottling run"), ("by close of business on the 12th", "close of business on the 12th"),
                   ("ahead of the gin festival", "gin festival"), ("before the container's cut-off", "container's cut-off"),
                   ("by Thursday's line start-up", "Thursday's line start-up")]
DEADLINE_FORMS169 = ["{t}得准备妥当", "{t}请一定给到", "{t}能备好最好"]
EN_DEADLINE_FORMS169 = ["{t}, come what may", "{t}, if you can swing it", "{t} ideally, if the stills allow"]
CHATTER169 = ["二号罐的浸泡时间到了", "这批杜松子有点受潮", "冷凝水温又偏高了", "空瓶托盘堆到门口了", "海关的人周三来封仓"]
EN_CHATTER169 = ["Botanicals in tank two are done steeping", "This lot of juniper feels damp", "Condenser water's running warm again",
                 "Empty bottle pallets are blocking the door", "Customs are sealing the bond on Wednesday"]
ACKS169 = ["好，先把现场拍张照给我", "收到，后天出两个方向", "行，我沿用上一款的字体", "没问题，文案谁来最后把关？"]
EN_ACKS169 = ["Sure, snap me where it's going", "Two routes by the day after tomorrow", "I'll carry over the last edition's type",
              "No problem, who's proofing the words?"]


person169 = novel.person_of(EN_FIRST169, EN_LAST169, PINYIN169, ["An", "Ji", "Qu"], RARE169, COMMON169, GIVEN169,
                            rare_share=0.02)


WORDS169 = dict(person=person169, asks=(ASKS169, EN_ASKS169), deadlines=(DEADLINES169, EN_DEADLINES169),
                size_forms=(SIZE_FORMS169, EN_SIZE_FORMS169), deadline_forms=(DEADLINE_FORMS169, EN_DEADLINE_FORMS169),
                mend=novel.as_written)


def called169(name):
    """What a person is called by on a screen: an English first name, or a Chinese given name."""
    return name.split()[0] if " " in name else name[1:]


def apart169(made):
    """A group's content() whose decoys differ from each other by what they are called, as they do from the asker,
    so that no two people on a screen answer to the same "Teunis" or "酝之"."""
    def content(rng, *args, **kwargs):
        k = made(rng, *args, **kwargs)
        seen = {called169(k["asker"])}
        for i, who in enumerate(k["decoys"]):
            while called169(who) in seen:
                who = person169(rng, k["english"])
            k["decoys"][i] = who
            seen.add(called169(who))
        return k
    return content


content169 = apart169(novel.content_of(WORDS169, EN_FIRST169, EN_LAST169))


def guest169(rng, entry, **kwargs):
    """content169() as a customer writes in about one of FORM169's occasions, in her own asks and by her own dates."""
    made = novel.content_of(dict(WORDS169, asks=(GUEST_ASKS169, EN_GUEST_ASKS169), deadlines=entry[4]), EN_FIRST169, EN_LAST169)
    return apart169(made)(rng, ([entry[0]], [entry[1]]), rng.choice(entry[2]), **kwargs)


def when169(rng, k):
    return ui(rng, k, ["刚刚", "11分钟前", "07:14", "昨天 21:37"], ["just now", "11 min ago", "7:14 AM", "Yesterday 9:37 PM"])


def others169(rng, k, n):
    """n more people of the screen (stillmen, guides, customers) who are neither the asker nor a decoy."""
    out = []
    while len(out) < n:
        who = person169(rng, k["english"])
        if called169(who) not in [called169(p) for p in [k["asker"]] + k["decoys"] + out]:
            out.append(who)
    return out


HAND169 = ("/usr/share/fonts/opentype/noto/NotoSerifCJK-Medium.ttc", 2, "/usr/share/fonts/opentype/noto/NotoSerifCJK-Medium.ttc", 2)
HOUSE169 = (["青杉酒坊", "雾屿蒸馏厂", "北坡金酒工坊"], ["Caskwell Gin Works", "Brackenfold Distilling", "Wrenhallow Distillery"])
HOUSE_MAIL169 = {"青杉酒坊": "qingshan-jiufang.cn", "雾屿蒸馏厂": "wuyu-distillery.cn", "北坡金酒工坊": "beipo-gin.cn",
                 "Caskwell Gin Works": "caskwellgin.co.uk", "Brackenfold Distilling": "brackenfold.co.uk",
                 "Wrenhallow Distillery": "wrenhallow.com"}
STILLS169 = (["一号铜壶「老桂」", "二号铜壶「阿杏」", "三号铜壶「小满」"], ["Still No. 1, 'Old Meg'", "Still No. 2, 'Tilly'",
                                                          "Still No. 3, 'Florrie'"])
GINS169 = ([("伦敦干型 43%", "杜松、芫荽籽、柠檬皮"), ("海军强度 57%", "杜松、当归根、肉桂"), ("黑刺李 29%", "黑刺李、杏仁、陈皮"),
            ("接骨木花 40%", "接骨木花、青柠、鸢尾根")],
           [("London Dry 43%", "juniper, coriander, lemon peel"), ("Navy Strength 57%", "juniper, angelica, cassia"),
            ("Sloe 29%", "sloe, almond, orange peel"), ("Elderflower 40%", "elderflower, lime, orris")])
COPPER, GLASS = (190, 110, 60), (206, 226, 224)


# ---------------------------------------------------------------- what the trade's pictures are drawn with

def oval(c, x, y, w, h, colour, outline=None):
    c.draw.ellipse([c.px(x), c.px(y), c.px(x + w), c.px(y + h)], fill=colour, outline=outline)


def pot_still(c, x, y, w, h, copper=COPPER):
    """A copper pot still on its brick plinth: the pot, the helmet over it, the swan neck and the lyne arm running off
    to the condenser at the side."""
    dark, light = mix(copper, (0, 0, 0), 0.35), mix(copper, (255, 255, 255), 0.35)
    c.rect(x, y + h * 0.8, w * 0.7, h * 0.2, (150, 72, 52))
    for j in range(3):  # the plinth's courses
        c.rect(x, y + h * (0.84 + j * 0.055), w * 0.7, 1, (110, 52, 40))
    oval(c, x + w * 0.04, y + h * 0.38, w * 0.62, h * 0.5, copper, outline=dark)
    oval(c, x + w * 0.12, y + h * 0.45, w * 0.14, h * 0.2, light)
    oval(c, x + w * 0.2, y + h * 0.2, w * 0.3, h * 0.26, copper, outline=dark)
    c.rect(x + w * 0.31, y + h * 0.06, w * 0.08, h * 0.16, copper)
    line(c, [(x + w * 0.35, y + h * 0.07), (x + w * 0.6, y + h * 0.1), (x + w * 0.86, y + h * 0.3)], copper, max(3, w * 0.05))
    c.rect(x + w * 0.8, y + h * 0.3, w * 0.16, h * 0.58, (176, 180, 184), radius=4)  # the condenser
    for j in range(4):
        c.rect(x + w * 0.8, y + h * (0.36 + j * 0.12), w * 0.16, 2, (130, 134, 140))


def bottle(c, x, y, w, h, glass=GLASS, label=(250, 248, 240), stopper=(60, 44, 36), lying=False):
    """A gin bottle: the stopper, the short neck, the square-shouldered body and the label round its belly; lying on
    its side (the stopper to the right) when lying."""
    if lying:
        c.rect(x, y, w * 0.78, h, glass, radius=h * 0.16)
        c.rect(x + w * 0.77, y + h * 0.32, w * 0.13, h * 0.36, glass)
        c.rect(x + w * 0.89, y + h * 0.26, w * 0.11, h * 0.48, stopper, radius=3)
        c.rect(x + w * 0.2, y + h * 0.08, w * 0.36, h * 0.84, label, radius=2)
        c.rect(x + w * 0.05, y + h * 0.14, w * 0.6, h * 0.08, mix(glass, (255, 255, 255), 0.5), radius=2)
        return
    c.rect(x + w * 0.3, y, w * 0.4, h * 0.12, stopper, radius=3)
    c.rect(x + w * 0.34, y + h * 0.1, w * 0.32, h * 0.14, glass)
    c.rect(x, y + h * 0.22, w, h * 0.78, glass, radius=w * 0.16)
    c.rect(x + w * 0.08, y + h * 0.44, w * 0.84, h * 0.34, label, radius=2)
    c.rect(x + w * 0.12, y + h * 0.28, w * 0.08, h * 0.62, mix(glass, (255, 255, 255), 0.5), radius=2)


def sprig(c, x, y, s, needle=(62, 110, 80), berry=(70, 86, 140)):
    """A sprig of juniper: a twig, needles off it both ways, a few blue berries."""
    line(c, [(x, y + s), (x + s * 0.5, y)], (110, 80, 50), 2)
    for t in range(6):
        bx, by = x + s * 0.5 * t / 6, y + s - s * t / 6
        line(c, [(bx, by), (bx - s * 0.16, by - s * 0.08)], needle, 2)
        line(c, [(bx, by), (bx + s * 0.16, by - s * 0.04)], needle, 2)
    for bx, by in ((0.36, 0.3), (0.2, 0.52), (0.44, 0.12)):
        c.circle(x + s * bx, y + s * by, s * 0.14, berry)


# ---------------------------------------------------------------- looks

def cx_stillhouse_chat(rng, scale, fonts):
    """The still house crew's group chat on a phone: the head distiller @-mentioning a stillman, a spirit run's log
    card another posts, chatter, then the asker (her name over her bubbles), a photo of the copper still now and then,
    and the request; a stillman answers quoting her; the phone's owner writes on the right, unnamed. The oldest
    messages scroll away when the request would not fit."""
    k = content169(rng, *novel.item(rng, CHAT169))
    _, th = gen.theme(rng)
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey = th["text"], th["grey"]
    d = k["decoys"]
    house = pick(rng, k, *HOUSE169)
    gen.status_bar(c, th, rng)
    title = ui(rng, k, ["{h}·蒸馏间(%d)"], ["{h} stillhouse (%d)"]).format(h=house) % rng.randrange(7, 24)
    gen.title_bar(c, th, rng, 28, fit(c, title, 18, 285), "chrome")
    pieces = asked(rng, k, joined=rng.random() < 0.5).split("\n")
    run = (rng.randrange(140, 620), pick(rng, k, *STILLS169), rng.choice([83, 84, 85]), rng.choice([68, 70, 72]),
           rng.randrange(160, 320), others169(rng, k, 1)[0])
    items = [("time", ui(rng, k, ["周一 06:48"], ["Mon 6:48 AM"]), "time"),
             (d[1], "@%s %s" % (d[2], pick(rng, k, ["今天二号壶的酒心归你截", "早上先看一眼冷凝器的进水阀"],
                                            ["you're on the hearts cut for still two today",
                                             "check the condenser inlet valve first thing"])), "meta"),
             (d[4], "run", "meta"),
             (d[2], pick(rng, k, CHATTER169, EN_CHATTER169), "meta"),
             ("time", when169(rng, k), "time")]
    if rng.random() < 0.6:
        items.append((k["asker"], "still", "meta"))
    items.append((k["asker"], pick(rng, k, ["这事拖了好久了", "现在用的还是手写的，太将就了"],
                                   ["This has sat on my list for ages", "We're still making do with handwritten ones"]), "meta"))
    items += [(k["asker"], p, "body") for p in pieces]
    items.append((d[3], ui(rng, k, ["「{n}：{q}」\n"], ["\"{n}: {q}\"\n"]).format(n=k["asker"], q=fit(c, pieces[0], 11, 150))
                  + pick(rng, k, ACKS169, EN_ACKS169), "quote"))
    items.append(("me", pick(rng, k, ["我来，这周内给大家看", "好，今晚先出个草稿"], ["Mine, you'll see it this week",
                                                                       "I'll rough one out this evening"]), "meta"))

    def photo(c, name, text, role, y):
        c.rect(56, y, 190, 126, (48, 40, 36), radius=6)
        c.rect(56, y + 94, 190, 32, (92, 84, 78), radius=6)
        pot_still(c, 72, y + 10, 156, 108)
        return y + 138

    def run_card(c, name, text, role, y):
        w = 262
        h = 124
        c.rect(56, y, w, h, th["other"], radius=8)
        c.rect(56, y, 6, h, COPPER, radius=3)
        c.text(72, y + 10, ui(rng, k, ["蒸馏记录 #%d"], ["Spirit run #%d"]) % run[0], 13, fg, "meta", bold=True)
        c.text_right(56 + w - 12, y + 11, ui(rng, k, ["已完成"], ["Done"]), 11, grey, "chrome")
        c.text(72, y + 32, fit(c, run[1], 12, w - 30), 12, fg, "meta")
        c.text(72, y + 50, fit(c, ui(rng, k, ["酒头截至 {a}% · 酒心至 {b}% · {n} 升"], ["Heads to {a}%, hearts to {b}%, {n} L"])
                               .format(a=run[2], b=run[3], n=run[4]), 12, w - 30), 12, fg, "meta")
        c.text(72, y + 68, fit(c, ui(rng, k, ["操作：{n}"], ["Stillman: {n}"]).format(n=run[5]), 12, w - 30), 12, grey, "meta")
        c.rect(56, y + h - 30, w, 1, mix(th["other"], fg, 0.1))
        c.text(72, y + h - 22, ui(rng, k, ["蒸馏日志"], ["Still log"]), 11, grey, "chrome")
        return y + h + 12

    def feed(c, items, y):
        return chat_feed(c, items, y, th, d[0], k["asker"], special={"still": photo, "run": run_card})

    chat_end(c, rng, k, th, feed, items)
    return c, k["truth"]


def cx_buyer_mail(rng, scale, fonts):
    """The export manager's mail in a webmail conversation view: the travel retail buyer's earlier message collapsed
    at the top, then the asker's own expanded with From (her), To (the designer, signed in) and Cc rows, her note with
    the request and her signature, the buyer's mail quoted under it; the buyer's contact card on the right."""
    k = content169(rng, *novel.item(rng, MAIL169), no_size=0.1)
    c = Canvas(1320, 800, scale, (255, 255, 255), fonts)
    fg, grey, rule = (32, 34, 40), (108, 112, 120), (226, 228, 232)
    accent = rng.choice([(176, 98, 44), (34, 92, 120), (60, 110, 70)])
    d = k["decoys"]
    me, buyer = d[0], d[3]
    house = pick(rng, k, *HOUSE169)
    shop = pick(rng, k, ["云港免税", "港晴免税"], ["Skyport Travel Retail", "Aerolane Duty Free"])
    shop_mail = {"云港免税": "yungang-dutyfree.cn", "港晴免税": "gangqing-dfs.cn", "Skyport Travel Retail": "skyport-tr.com",
                 "Aerolane Duty Free": "aerolane.co.uk"}[shop]
    c.rect(0, 0, c.w, 56, (248, 248, 250))
    c.rect(0, 56, c.w, 1, rule)
    c.rect(22, 16, 28, 22, accent, radius=4)
    c.text(62, 16, ui(rng, k, ["邮箱"], ["Mail"]), 18, fg, "chrome")
    c.rect(240, 10, 520, 36, (236, 238, 242), radius=18)
    c.text(268, 19, ui(rng, k, ["搜索邮件"], ["Search mail"]), 13, grey, "chrome")
    face(c, c.w - 48, 12, 32, me)
    c.text_right(c.w - 58, 19, me, 13, grey, "meta")
    # the folders
    c.rect(16, 72, 140, 42, mix((255, 255, 255), accent, 0.2), radius=14)
    c.text(42, 83, ui(rng, k, ["写邮件"], ["Compose"]), 14, fg, "chrome")
    for i, f in enumerate(ui(rng, k, [["收件箱  %d", "已加星标", "已发送", "草稿", "归档"]], [["Inbox  %d", "Starred", "Sent", "Drafts", "Archive"]])):
        if i == 0:
            c.rect(8, 128, 196, 32, mix((255, 255, 255), accent, 0.12), radius=16)
        c.text(30, 134 + i * 36, f.replace("%d", str(rng.randrange(4, 40))), 14, fg, "chrome", bold=i == 0)
    c.text(30, 330, ui(rng, k, ["标签"], ["Labels"]), 13, grey, "chrome", bold=True)
    for i, (lab, col) in enumerate(zip(ui(rng, k, [["免税渠道", "出口", "品鉴室"]], [["Travel retail", "Export", "Tasting room"]]),
                                       [accent, (90, 120, 200), (200, 150, 40)])):
        c.rect(32, 364 + i * 32, 12, 12, col, radius=3)
        c.text(54, 360 + i * 32, lab, 13, fg, "chrome")
    # the conversation
    x, rx = 240, c.w - 300
    w = rx - x - 30
    subject = capital(pick(rng, k, ["{s}：{d}", "回复：{s}的{d}"], ["{s}: the {d}", "Re: {d} for {s}"]).format(s=shop, d=k["deliverable"]))
    c.text(x, 74, fit(c, subject, 20, w - 40), 20, fg, "meta", bold=True)
    chip(c, x, 108, ui(rng, k, ["免税渠道"], ["Travel retail"]), 11, fg, mix((255, 255, 255), accent, 0.18), "chrome")
    quoted = pick(rng, k, ["{h}的各位好：你们的金酒下个季度起在我们两个航站楼的出发层上架。按机场的要求，所有陈列物料要提前报审，"
                           "尺寸请以我们发的场地图为准。另外希望品牌方准备一款只在免税渠道卖的包装。审核一般要两周，请预留时间。",
                           "你好，感谢寄来的样品，大家反响很好。我们计划下季度做一次品牌周，需要你们准备现场物料，报审流程和上次一样。有问题随时联系我。"],
                      ["Hello all at {h}, your gin goes on shelf in departures at both our terminals next quarter. The airport "
                       "wants every display piece submitted in advance, sized to the floor plan we sent. We'd also like a pack "
                       "that is only sold through us. Approval usually takes a fortnight, so please allow for it.",
                       "Hi, thank you for the samples, they went down very well. We're planning a brand week next quarter and "
                       "will need display pieces from you, approved the same way as last time. Any questions, just ask."]).format(h=house)
    y = 150
    c.rect(x, y, w, 62, (250, 250, 251), radius=8, outline=rule)
    face(c, x + 14, y + 14, 34, buyer)
    c.text(x + 60, y + 12, fit(c, buyer, 14, 260), 14, fg, "meta", bold=True)
    c.text(x + 60, y + 34, fit(c, quoted, 12, w - 200), 12, grey, "quote")
    c.text_right(x + w - 14, y + 13, ui(rng, k, ["9月1日"], ["1 Sep"]), 12, grey, "time")
    y += 78
    face(c, x, y, 42, k["asker"])
    labels = ui(rng, k, [("发件人：", "收件人：", "抄送：")], [("From:", "To:", "Cc:")])
    lw = max(c.width(lb, 13) for lb in labels) + 8
    address = "%s@%s" % (rng.choice(["export", "sales", "trade"]), HOUSE_MAIL169[house])
    c.text(x + 56, y, labels[0], 13, grey, "chrome")
    c.text(x + 56 + lw, y - 1, k["asker"], 14, fg, "sender", bold=True)
    c.text(x + 62 + lw + c.width(k["asker"], 14, True), y, fit(c, "<%s>" % address, 13, 300), 13, grey, "meta")
    c.text(x + 56, y + 22, labels[1], 13, grey, "chrome")
    c.text(x + 56 + lw, y + 22, me, 13, fg, "meta")
    c.text(x + 56, y + 42, labels[2], 13, grey, "chrome")
    c.text(x + 56 + lw, y + 42, d[1], 13, fg, "meta")
    c.text_right(x + w, y, ui(rng, k, ["9月2日 周二 08:46"], ["Tue 2 Sep, 08:46"]), 12, grey, "time")
    y += 74
    c.rect(x, y, w, 1, rule)
    y += 18
    y = lines_at(c, x, y, pick(rng, k, ["{n}，早：", "{n}，你好："], ["Morning {n},", "Hi {n},"]).format(n=me), 14, fg, "meta", w) + 4
    context = pick(rng, k, ["{s}的{b}昨天来信了（见下面），他们下个季度上架我们的金酒。", "下面是{s}{b}的邮件，机场那边的物料都要报审。"],
                   ["{b} at {s} wrote yesterday (below): our gin goes on their shelves next quarter.",
                    "See {b}'s note from {s} underneath; the airport vets everything that goes on the floor."])
    y = lines_at(c, x, y, context.format(s=shop, b=buyer), 14, fg, "meta", w, 1.6) + 2
    y = lines_at(c, x, y, asked(rng, k, joined=rng.random() < 0.6), 14, fg, "body", w, 1.6) + 10
    y = lines_at(c, x, y, pick(rng, k, ["谢谢！"], ["Many thanks,"]), 14, fg, "meta", w) + 2
    c.text(x, y, k["asker"], 14, fg, "sender", bold=True)
    c.text(x, y + 22, ui(rng, k, ["出口与免税渠道经理 · {h}"], ["Export & Travel Retail Manager · {h}"]).format(h=house), 12, grey, "meta")
    c.text(x, y + 40, ui(rng, k, ["手机 136 {a} {b}"], ["M 07700 {a}{b}"]).format(a=rng.randrange(1000, 9999), b=rng.randrange(100, 999)),
           12, grey, "meta")
    y += 76
    head = ui(rng, k, ["在 2025年9月1日 17:05，{b} <{m}> 写道："], ["On Mon, 1 Sep 2025 at 17:05, {b} <{m}> wrote:"])
    local = "".join(ch for ch in buyer.lower() if ch.isascii() and ch.isalpha()) or "buying"
    y = lines_at(c, x, y, head.format(b=buyer, m="%s@%s" % (local, shop_mail)), 12, grey, "quote", w) + 6
    top = y
    y = lines_at(c, x + 14, y, quoted, 13, grey, "quote", w - 20, 1.6) + 4
    for ln in (buyer, ui(rng, k, ["酒水品类采购 · {s}"], ["Category buyer, spirits · {s}"]).format(s=shop)):
        c.text(x + 14, y, ln, 12, grey, "quote")
        y += 19
    c.rect(x, top - 2, 3, y - top, mix((255, 255, 255), accent, 0.4))
    if y + 64 < c.h - 10:
        for i, b in enumerate(ui(rng, k, [["回复", "转发"]], [["Reply", "Forward"]])):
            c.rect(x + i * 120, y + 18, 104, 36, (255, 255, 255), radius=18, outline=rule)
            c.text(x + i * 120 + (104 - c.width(b, 13)) / 2, y + 27, b, 13, fg, "chrome")
    # the buyer's card
    c.rect(rx, 57, 1, c.h - 57, rule)
    sx, sw = rx + 24, c.w - rx - 48
    face(c, sx, 84, 56, buyer)
    c.text(sx + 70, 88, fit(c, buyer, 15, sw - 70), 15, fg, "meta", bold=True)
    c.text(sx + 70, 112, fit(c, ui(rng, k, ["酒水品类采购"], ["Category buyer, spirits"]), 12, sw - 70), 12, grey, "meta")
    c.text(sx, 164, fit(c, shop, 13, sw), 13, fg, "meta")
    c.text(sx, 186, fit(c, "%s@%s" % (local, shop_mail), 12, sw), 12, accent, "meta")
    c.rect(sx, 222, sw, 1, rule)
    c.text(sx, 238, ui(rng, k, ["最近往来"], ["Recent"]), 13, fg, "chrome", bold=True)
    recent = [(pick(rng, k, ["样品已签收"], ["Samples received"]), ui(rng, k, ["8月21日"], ["21 Aug"])),
              (pick(rng, k, ["报价与起订量"], ["Prices and minimums"]), ui(rng, k, ["8月12日"], ["12 Aug"])),
              (pick(rng, k, ["品牌周档期"], ["Brand week dates"]), ui(rng, k, ["7月30日"], ["30 Jul"]))]
    for i, (s, when) in enumerate(recent):
        c.text(sx, 270 + i * 46, fit(c, s, 13, sw - 60), 13, fg, "meta")
        c.text_right(sx + sw, 271 + i * 46, when, 11, grey, "time")
        c.text(sx, 290 + i * 46, fit(c, buyer, 11, sw), 11, grey, "meta")
    return c, k["truth"]


def cx_label_board(rng, scale, fonts):
    """The label and packaging board, dimmed under one card opened over it: the card's title and list, its label
    chips, the description holding the request, a checklist, the activity (a colleague's comment @-mentioning
    another, who moved the card); down the card's right, label and value rows: requested by the asker, assigned to
    the designer, a watcher, the size and the date due."""
    k = content169(rng, *novel.item(rng, BOARD169), no_size=0.1, no_deadline=0.1)
    c = Canvas(1360, 760, scale, (236, 238, 242), fonts)
    fg, grey, rule = (30, 34, 42), (110, 116, 126), (220, 223, 228)
    accent = rng.choice([(176, 98, 44), (44, 96, 140), (70, 120, 80)])
    white = (255, 255, 255)
    d = k["decoys"]
    house = pick(rng, k, *HOUSE169)
    c.rect(0, 0, c.w, 56, mix(accent, (0, 0, 0), 0.35))
    c.text(24, 16, ui(rng, k, ["{h} · 酒标与包装"], ["{h} · labels & packaging"]).format(h=house), 17, white, "chrome", bold=True)
    for i, v in enumerate(ui(rng, k, [["看板", "时间线", "日历"]], [["Board", "Timeline", "Calendar"]])):
        c.text(560 + i * 90, 19, v, 13, white, "chrome", bold=i == 0)
    for i, who in enumerate([d[1], d[2], d[4], d[5]]):
        face(c, c.w - 200 + i * 24, 14, 28, who)
    c.text_right(c.w - 24, 19, "+%d" % rng.randrange(2, 9), 13, white, "chrome")
    # the board
    lists = ui(rng, k, [["待排期", "设计中", "待打样", "已交印"]], [["Backlog", "In design", "Proofing", "At the printer"]])
    jobs = pick(rng, k, [["伦敦干型 700ml 正标改版", "海军强度背标换条码", "黑刺李金酒瓶封", "帆布袋印花", "酒厂参观门票",
                          "接骨木花金酒货架卡", "品鉴杯杯身烫印", "圣诞倒数日历小窗"]],
                 [["London Dry 70cl front label refresh", "Navy Strength back label, new barcode", "Sloe gin capsule top",
                   "Tote bag print", "Distillery tour ticket", "Elderflower shelf card", "Tasting glass etching",
                   "Advent calendar doors"]])
    owners = [d[1], d[2], d[4], d[5]] + others169(rng, k, 2)
    n = 0
    for i, name in enumerate(lists):
        lx = 24 + i * 330
        c.rect(lx, 76, 310, c.h - 96, (226, 229, 234), radius=10)
        c.text(lx + 16, 90, name, 14, fg, "chrome", bold=True)
        c.text_right(lx + 294, 91, str(rng.randrange(2, 9)), 12, grey, "chrome")
        y = 124
        for _ in range(2 if i % 2 else 3):
            job = jobs[n % len(jobs)]
            who = owners[n % len(owners)]
            n += 1
            lines = wrap(c, job, 13, 250)[:2]
            h = 58 + 20 * len(lines)
            c.rect(lx + 10, y, 290, h, white, radius=8)
            c.rect(lx + 22, y + 12, 36, 6, rng.choice([accent, (90, 150, 200), (220, 170, 60)]), radius=3)
            for j, ln in enumerate(lines):
                c.text(lx + 22, y + 26 + j * 20, ln, 13, fg, "meta")
            face(c, lx + 270, y + h - 30, 22, who)
            y += h + 10
    # the card, opened
    c.image = Image.blend(c.image, Image.new("RGB", c.image.size, (0, 0, 0)), 0.45)
    c.draw = ImageDraw.Draw(c.image)
    text = asked(rng, k, size=False, deadline=False)
    mw = 980
    lw = 540
    lines = wrap(c, text, 14, lw - 32)
    mx, my = (c.w - mw) / 2, 74
    mh = max(620, 560 + 23 * len(lines))  # the taller of the card's two columns
    hide_under(c, mx, my, mw, mh)
    c.rect(mx, my, mw, mh, (246, 247, 249), radius=12)
    x = mx + 32
    c.rect(x, my + 28, 22, 18, accent, radius=4)
    title = capital(k["deliverable"])
    c.text(x + 34, my + 24, fit(c, title, 20, mw - 140), 20, fg, "meta", bold=True)
    c.text_right(mx + mw - 24, my + 20, "×", 22, grey, "chrome")
    c.text(x + 34, my + 56, ui(rng, k, ["在列表「{l}」中"], ["in list {l}"]).format(l=lists[1]), 12, grey, "chrome")
    xx = chip(c, x + 34, my + 82, ui(rng, k, ["酒标"], ["Label"]), 11, white, accent, "chrome")
    chip(c, xx, my + 82, ui(rng, k, ["限量"], ["Limited run"]), 11, fg, (226, 229, 234), "chrome")
    y = my + 126
    c.text(x, y, ui(rng, k, ["描述"], ["Description"]), 14, fg, "chrome", bold=True)
    c.rect(x, y + 28, lw, 28 + 23 * len(lines), white, radius=6, outline=rule)
    lines_at(c, x + 16, y + 42, text, 14, fg, "body", lw - 32, 1.6)
    y += 28 + 28 + 23 * len(lines) + 14
    c.text(x, y, fit(c, pick(rng, k, ["刀版图和上一版的稿件都在共享盘「酒标」文件夹。"], ["Dieline and last edition's files are in the Labels folder."]),
                     12, lw), 12, grey, "meta")
    y += 36
    checks = ui(rng, k, [["酒精度与容量已确认", "装瓶厂给的条形码", "过敏原与警示语", "印厂出数码样"]],
                [["ABV and volume confirmed", "Barcode from the bottler", "Allergens and warnings", "Printer's digital proof"]])
    done = rng.randrange(1, 3)
    c.text(x, y, ui(rng, k, ["清单"], ["Checklist"]), 14, fg, "chrome", bold=True)
    c.text_right(x + lw, y + 1, "%d/%d" % (done, len(checks)), 12, grey, "chrome")
    c.rect(x, y + 26, lw, 6, (226, 229, 234), radius=3)
    c.rect(x, y + 26, lw * done / len(checks), 6, accent, radius=3)
    y += 44
    for j, item in enumerate(checks):
        c.rect(x, y + 2, 16, 16, accent if j < done else white, radius=3, outline=None if j < done else grey)
        c.text(x + 28, y, item, 13, grey if j < done else fg, "meta")
        y += 28
    y += 14
    c.text(x, y, ui(rng, k, ["动态"], ["Activity"]), 14, fg, "chrome", bold=True)
    y += 30
    note = "@%s %s" % (d[4], pick(rng, k, ["印厂说烫金要多留三天", "条码我周一找装瓶厂要"], ["the printer wants three more days for the foil",
                                                                                 "I'll get the barcode off the bottler Monday"]))
    face(c, x, y, 28, d[2])
    c.text(x + 40, y, d[2], 13, fg, "meta", bold=True)
    c.text(x + 48 + c.width(d[2], 13, True), y + 1, when169(rng, k), 11, grey, "time")
    c.rect(x + 40, y + 22, lw - 40, 34, white, radius=6, outline=rule)
    c.text(x + 52, y + 30, fit(c, note, 13, lw - 64), 13, fg, "meta")
    y += 70
    moved = ui(rng, k, ["{n} 将此卡片从「{a}」移到「{b}」"], ["{n} moved this card from {a} to {b}"]).format(n=d[5], a=lists[0], b=lists[1])
    if y + 24 < my + mh - 10:
        face(c, x, y - 2, 28, d[5])
        c.text(x + 40, y + 4, fit(c, moved, 12, lw - 40), 12, grey, "meta")
    # the card's fields
    sx = mx + lw + 80
    sw = mx + mw - 30 - sx
    c.text(sx, my + 126, ui(rng, k, ["详情"], ["Details"]), 14, fg, "chrome", bold=True)
    rows = [(ui(rng, k, ["申请人"], ["Requested by"]), k["asker"], "sender"),
            (ui(rng, k, ["负责人"], ["Assignee"]), d[0], "meta"),
            (ui(rng, k, ["关注者"], ["Watching"]), d[1], "meta"),
            (ui(rng, k, ["成品尺寸"], ["Size"]), dash(k["size_text"]), "body"),
            (ui(rng, k, ["截止"], ["Due"]), dash(due(k)), "body"),
            (ui(rng, k, ["优先级"], ["Priority"]), ui(rng, k, ["高"], ["High"]), "meta")]
    y = face_rows(c, sx, my + 164, rows, (k["asker"], d[0], d[1]), 100, sw - 100, fg, grey, step=42)
    y += 16
    for b in ui(rng, k, [["加入", "移动", "复制", "归档"]], [["Join", "Move", "Copy", "Archive"]]):
        c.rect(sx, y, sw, 34, (226, 229, 234), radius=6)
        c.text(sx + 14, y + 8, b, 13, fg, "chrome")
        y += 42
    return c, k["truth"]


def cx_masterclass_invite(rng, scale, fonts):
    """A desktop calendar's week (the still runs, bottling, tours and the customs visit, each with whose it is) with
    one event's invitation open over the end of the week: the masterclass run-through's title, time and room, "invited
    you" by the asker, the guests with her marked as the organiser, the description with the request, the RSVP."""
    k = content169(rng, *novel.item(rng, INVITE169), no_deadline=0)
    c = Canvas(1320, 820, scale, (255, 255, 255), fonts)
    fg, grey, rule = (32, 34, 40), (110, 114, 122), (228, 230, 234)
    accent = rng.choice([(26, 115, 232), (176, 98, 44), (20, 130, 110)])
    d = k["decoys"]
    me = d[0]
    house = pick(rng, k, *HOUSE169)
    c.rect(0, 0, c.w, 60, (255, 255, 255))
    c.rect(0, 60, c.w, 1, rule)
    c.rect(22, 16, 28, 28, accent, radius=6)
    c.text(29, 20, "4", 15, (255, 255, 255), "chrome", bold=True)
    c.text(62, 18, ui(rng, k, ["日历"], ["Calendar"]), 18, fg, "chrome")
    c.rect(250, 14, 70, 32, (255, 255, 255), radius=16, outline=rule)
    c.text(266, 20, ui(rng, k, ["今天"], ["Today"]), 13, fg, "chrome")
    c.text(340, 17, "<  >", 17, grey, "chrome")
    c.text(400, 17, ui(rng, k, ["2025年9月"], ["September 2025"]), 18, fg, "chrome")
    c.rect(c.w - 210, 14, 70, 32, (255, 255, 255), radius=6, outline=rule)
    c.text(c.w - 196, 20, ui(rng, k, ["周"], ["Week"]), 13, fg, "chrome")
    face(c, c.w - 52, 14, 32, me)
    # the month and the calendars
    c.text(24, 80, ui(rng, k, ["2025年9月"], ["September 2025"]), 13, fg, "chrome", bold=True)
    for i, wd in enumerate(ui(rng, k, [list("一二三四五六日")], [list("MTWTFSS")])):
        c.text(26 + i * 26, 106, wd, 11, grey, "chrome")
    for day in range(1, 31):
        col, row = (day - 1) % 7, (day - 1) // 7
        if day == 4:
            c.circle(20 + col * 26, 126 + row * 24, 22, accent)
        c.text(26 + col * 26 + (0 if day > 9 else 3), 128 + row * 24, str(day), 11, (255, 255, 255) if day == 4 else fg, "chrome")
    c.text(24, 270, ui(rng, k, ["我的日历"], ["My calendars"]), 13, fg, "chrome", bold=True)
    cals = ui(rng, k, [["蒸馏排班", "灌装线", "品鉴室预约", "金酒学院"]], [["Still runs", "Bottling line", "Tasting room", "Gin school"]])
    colours = [(190, 110, 60), (90, 130, 200), (200, 150, 40), (120, 90, 180)]
    for i, (cal, col) in enumerate(zip(cals, colours)):
        c.rect(26, 302 + i * 30, 14, 14, col, radius=3)
        c.text(50, 299 + i * 30, cal, 13, fg, "chrome")
    # the week
    gx, top = 262, 120
    days = ui(rng, k, [["周一 1", "周二 2", "周三 3", "周四 4", "周五 5"]], [["Mon 1", "Tue 2", "Wed 3", "Thu 4", "Fri 5"]])
    cw = (c.w - gx - 20) / len(days)
    hh = 64
    for i, day in enumerate(days):
        c.text(gx + i * cw + 12, 76, day, 14, accent if i == 3 else fg, "chrome", bold=i == 3)
        c.rect(gx + i * cw, 100, 1, c.h - 100, rule)
    for h in range(11):
        c.rect(gx, top + h * hh, c.w - gx - 20, 1, rule)
        c.text_right(gx - 8, top + h * hh - 7, "%02d:00" % (8 + h), 10, grey, "time")
    title = pick(rng, k, ["金酒调配大师课 · 彩排", "周六大师课走一遍"], ["Gin blending masterclass: run-through", "Saturday masterclass walk-through"])
    # the invitation's words first: its event sits below where it opens
    pw = 470
    px, py = c.w - pw - 30, 78
    context = pick(rng, k, ["周六的大师课前我们把流程过一遍，二十位学员已经报满。", "大师课这周六开课，先在品鉴室彩排一次。"],
                   ["Let's walk through Saturday's masterclass; all twenty places are taken.",
                    "The masterclass is this Saturday, so a run-through in the tasting room first."])
    note = context + "\n" + asked(rng, k, joined=rng.random() < 0.6)
    nlines = wrap(c, note, 13, pw - 48)
    guests = [(k["asker"], ui(rng, k, ["组织者"], ["Organiser"])), (me, ui(rng, k, ["待回复"], ["Awaiting"])),
              (d[1], ui(rng, k, ["已接受"], ["Yes"])), (d[3], ui(rng, k, ["已接受"], ["Yes"]))]
    tlines = wrap(c, title, 18, pw - 80)
    ph = 236 + 24 * len(tlines) + 36 * len(guests) + 20 * len(nlines)
    at = next(h for h in (7, 8, 9, 10) if top + h * hh > py + ph + 12 or h == 10)
    events = [(0, 1, 3, 0, ui(rng, k, ["二号壶蒸馏 #%d"], ["Still 2, run %d"]) % rng.randrange(300, 600), d[1]),
              (1, 2, 1.5, 1, ui(rng, k, ["灌装线 · 伦敦干型"], ["Bottling: London Dry"]), d[4]),
              (2, 0.5, 1, 2, ui(rng, k, ["海关查验"], ["Customs visit"]), d[5]),
              (2, 5, 2, 2, ui(rng, k, ["酒厂参观 14:00"], ["Distillery tour 2pm"]), d[2]),
              (3, 1, 2, 0, ui(rng, k, ["三号壶蒸馏 #%d"], ["Still 3, run %d"]) % rng.randrange(300, 600), d[1]),
              (3, at, 1, 3, title, k["asker"]),
              (4, 2, 2, 3, ui(rng, k, ["金酒学院 · 周五班"], ["Gin school: Friday class"]), d[2]),
              (0, 6, 1, 2, ui(rng, k, ["品鉴室例会"], ["Tasting room catch-up"]), d[5])]
    for day, start, length, cal, name, who in events:
        ex, ey = gx + day * cw + 4, top + start * hh + 2
        mine = who == k["asker"]
        c.rect(ex, ey, cw - 10, length * hh - 4, colours[cal] if mine else mix(colours[cal], (255, 255, 255), 0.7), radius=5)
        ink = (255, 255, 255) if mine else mix(colours[cal], (0, 0, 0), 0.45)
        c.text(ex + 8, ey + 6, fit(c, name, 12, cw - 26), 12, ink, "meta", bold=True)
        if length >= 1.5:
            c.text(ex + 8, ey + 24, fit(c, who, 11, cw - 26), 11, ink, "meta")
    # the invitation, over the end of the week
    hide_under(c, px, py, pw, ph)
    c.rect(px + 4, py + 6, pw, ph, (200, 204, 210), radius=12)
    c.rect(px, py, pw, ph, (255, 255, 255), radius=12, outline=rule)
    x = px + 24
    c.rect(x, py + 26, 16, 16, colours[3], radius=4)
    y = py + 22
    for ln in tlines:
        c.text(x + 28, y, ln, 18, fg, "meta", bold=True)
        y += 24
    c.text_right(px + pw - 18, py + 16, "×", 18, grey, "chrome")
    y += 8
    c.text(x + 28, y, ui(rng, k, ["9月4日 周四 · {a}:00–{b}:00"], ["Thursday 4 September · {p}:00 – {q}:00pm"])
           .format(a=8 + at, b=9 + at, p=at - 4, q=at - 3), 13, fg, "time")
    c.text(x + 28, y + 22, fit(c, pick(rng, k, ["{h} · 品鉴室二楼"], ["{h} · tasting room, upstairs"]).format(h=house), 13, pw - 80), 13, grey,
           "meta")
    y += 54
    invite = ui(rng, k, ["{n} 邀请了你"], ["{n} invited you"]).format(n=k["asker"])
    named(c, x + 28, y, fit(c, invite, 13, pw - 80), k["asker"], 13, fg, "meta", bold=True)
    y += 32
    c.text(x + 28, y, ui(rng, k, ["{n} 位嘉宾 · 2 位已接受"], ["{n} guests · 2 yes"]).format(n=len(guests)), 12, grey, "chrome")
    y += 24
    for who, state in guests:
        face(c, x + 28, y, 26, who)
        c.text(x + 64, y + 4, fit(c, who, 13, pw - 200), 13, fg, "sender" if who == k["asker"] else "meta")
        c.text_right(px + pw - 24, y + 5, state, 12, grey, "chrome")
        y += 36
    c.rect(x, y + 4, pw - 48, 1, rule)
    y += 18
    first = len(wrap(c, context, 13, pw - 48))
    for j, ln in enumerate(nlines):
        c.text(x, y, ln, 13, fg, "meta" if j < first else "body")
        y += 20
    y += 14
    c.rect(x, y, pw - 48, 1, rule)
    c.text(x, y + 18, ui(rng, k, ["参加？"], ["Going?"]), 13, fg, "chrome")
    bx = x + 90
    for b in ui(rng, k, [["是", "否", "待定"]], [["Yes", "No", "Maybe"]]):
        bw = c.width(b, 13) + 30
        c.rect(bx, y + 12, bw, 30, (255, 255, 255), radius=15, outline=rule)
        c.text(bx + 15, y + 18, b, 13, fg, "chrome")
        bx += bw + 10
    return c, k["truth"]


def cx_enquiry_responses(rng, scale, fonts):
    """A private bottling enquiry form's responses: the list of who answered down the left, one customer's answers open
    (her name in the form's name field, her email, the occasion, what she wants, the size, when she needs it, who
    recommended the distillery); the follow-up column on the right with the designer it is assigned to and a
    colleague's internal note @-mentioning another; the signed-in member of staff at the top."""
    entry = rng.choice(FORM169)
    k = guest169(rng, entry, no_size=0.2, no_deadline=0.1)
    c = Canvas(1320, 860, scale, (244, 244, 247), fonts)
    fg, grey, rule = (30, 32, 38), (108, 112, 120), (222, 224, 228)
    accent = rng.choice([(104, 58, 183), (176, 98, 44), (20, 120, 100)])
    white = (255, 255, 255)
    d = k["decoys"]
    house = pick(rng, k, *HOUSE169)
    c.rect(0, 0, c.w, 60, white)
    c.rect(0, 60, c.w, 1, rule)
    c.rect(20, 14, 26, 32, accent, radius=4)
    for j in range(3):
        c.rect(26, 22 + j * 8, 14, 3, white)
    form = ui(rng, k, ["{h} · 私人定制咨询"], ["{h} · private bottling enquiries"]).format(h=house)
    c.text(60, 18, fit(c, form, 16, 420), 16, fg, "chrome")
    total = rng.randrange(18, 60)
    tabs = ui(rng, k, [["问题", "回复 %d", "设置"]], [["Questions", "Responses %d", "Settings"]])
    tx = 560
    for i, t in enumerate(tabs):
        t = t.replace("%d", str(total))
        c.text(tx, 20, t, 14, accent if i == 1 else grey, "chrome", bold=i == 1)
        if i == 1:
            c.rect(tx, 54, c.width(t, 14, True), 4, accent, radius=2)
        tx += c.width(t, 14, True) + 40
    face(c, c.w - 50, 14, 32, d[5])
    # the list of responses
    lw = 320
    c.rect(0, 61, lw, c.h - 61, white)
    c.rect(lw, 61, 1, c.h - 61, rule)
    c.text(20, 78, ui(rng, k, ["全部回复"], ["All responses"]), 14, fg, "chrome", bold=True)
    c.text_right(lw - 20, 79, ui(rng, k, ["最新在前"], ["Newest first"]), 12, grey, "chrome")
    occasions = pick(rng, k, [["乔迁宴", "公司客户答谢", "退休聚会", "酒吧采购", "家族聚餐"]],
                     [["Christening", "Client thank-yous", "Retirement do", "Bar stock", "Family reunion"]])
    people = [d[2], k["asker"], d[3]] + others169(rng, k, 3)
    rng.shuffle(people)
    when = ui(rng, k, [["刚刚", "21:14", "18:02", "昨天", "周六", "8月29日"]], [["just now", "21:14", "18:02", "Yesterday", "Sat", "29 Aug"]])
    mine = pick(rng, k, [entry[3][0]], [entry[3][1]])
    y = 110
    for i, who in enumerate(people):
        sel = who == k["asker"]
        if sel:
            c.rect(0, y - 8, lw, 62, mix(white, accent, 0.1))
            c.rect(0, y - 8, 4, 62, accent)
        c.text(20, y, fit(c, who, 14, lw - 110), 14, fg, "meta", bold=sel)
        c.text_right(lw - 20, y + 1, when[i], 11, grey, "time")
        c.text(20, y + 22, fit(c, mine if sel else occasions[i % len(occasions)], 12, lw - 40), 12, grey, "meta")
        c.rect(0, y + 54, lw, 1, rule)
        y += 62
    # the answers
    x = lw + 32
    w = c.w - 340 - x - 20
    no = total - people.index(k["asker"])
    c.text(x, 80, ui(rng, k, ["回复 #{n}"], ["Response #{n}"]).format(n=no), 20, fg, "chrome", bold=True)
    c.text_right(x + w, 84, "<  %d / %d  >" % (no, total), 13, grey, "chrome")
    c.text(x, 112, ui(rng, k, ["提交于 {w}"], ["Submitted {w}"]).format(w=when[people.index(k["asker"])]), 12, grey, "time")
    request = asked(rng, k, size=False, deadline=False)
    local = "".join(ch for ch in k["asker"].lower() if ch.isascii() and ch.isalpha()) or "hello%d" % rng.randrange(10, 99)
    unsure = ui(rng, k, ["还不确定"], ["Not decided"])
    answers = [(ui(rng, k, ["您的姓名"], ["Your name"]), k["asker"], "sender"),
               (ui(rng, k, ["邮箱"], ["Email"]), "%s@%s" % (local, pick(rng, k, ["126.com", "qq.com"], ["hotmail.co.uk", "gmail.com"])), "meta"),
               (ui(rng, k, ["是什么场合？"], ["What's the occasion?"]), mine, "meta"),
               (ui(rng, k, ["想请我们做什么？"], ["What would you like us to make?"]), request, "body"),
               (ui(rng, k, ["大概尺寸"], ["Size, if you know it"]), k["size_text"] or unsure, "body"),
               (ui(rng, k, ["什么时候需要？"], ["When do you need it?"]), due(k) or unsure, "body"),
               (ui(rng, k, ["您是怎么知道我们的？"], ["How did you hear about us?"]),
                ui(rng, k, ["朋友 {n} 推荐"], ["Recommended by {n}"]).format(n=d[4]), "meta")]
    y = 146
    for q, a, role in answers:
        lines = wrap(c, a, 15, w - 40)
        h = 56 + 22 * len(lines)
        if y + h > c.h - 10:
            break
        c.rect(x, y, w, h, white, radius=8, outline=rule)
        c.text(x + 20, y + 14, q, 12, grey, "chrome")
        for j, ln in enumerate(lines):
            c.text(x + 20, y + 38 + 22 * j, ln, 15, fg, role)
        y += h + 12
    # the follow-up
    sx = c.w - 330
    sw = 300
    c.rect(sx, 78, sw, 230, white, radius=8, outline=rule)
    c.text(sx + 18, 94, ui(rng, k, ["跟进"], ["Follow-up"]), 14, fg, "chrome", bold=True)
    c.text(sx + 18, 128, ui(rng, k, ["负责人"], ["Assigned to"]), 12, grey, "chrome")
    face(c, sx + 18, 150, 26, d[0])
    c.text(sx + 52, 154, fit(c, d[0], 13, sw - 70), 13, fg, "meta")
    c.text(sx + 18, 196, ui(rng, k, ["状态"], ["Status"]), 12, grey, "chrome")
    chip(c, sx + 18, 218, ui(rng, k, ["新咨询"], ["New"]), 11, (120, 70, 0), (255, 224, 160), "chrome")
    c.text(sx + 18, 262, ui(rng, k, ["报价"], ["Quote"]), 12, grey, "chrome")
    c.text(sx + 80, 261, ui(rng, k, ["未发送"], ["Not sent"]), 13, fg, "meta")
    c.rect(sx, 326, sw, 170, (255, 250, 228), radius=8, outline=(240, 224, 170))
    c.text(sx + 18, 342, ui(rng, k, ["内部备注"], ["Internal note"]), 12, (150, 110, 20), "chrome", bold=True)
    face(c, sx + 18, 370, 24, d[5])
    c.text(sx + 50, 373, fit(c, d[5], 13, sw - 70), 13, fg, "meta", bold=True)
    remark = "@%s %s" % (d[1], pick(rng, k, ["这位上周也打过电话，记得回她", "报价单模板在共享盘里"],
                                     ["she rang last week as well, can you call her back?", "the quote template is on the shared drive"]))
    lines_at(c, sx + 18, 406, remark, 13, fg, "meta", sw - 36, 1.5)
    return c, k["truth"]


def cx_counter_photo(rng, scale, fonts):
    """The tasting room's counter photographed: the printed flight menu with the host's name, a bottle lying by a
    glass, a colleague's sticky note, and a page off a notepad handwritten to the designer with the request, signed by
    the asker under it."""
    k = content169(rng, *novel.item(rng, COUNTER169), no_size=0.15)
    top = rng.choice([(150, 110, 72), (128, 132, 136), (96, 70, 52)])
    c = Canvas(1000, 760, scale, top, fonts)
    d = k["decoys"]
    for j in range(14):  # the counter's boards, or the zinc's brushing
        c.rect(0, j * 56, c.w, 1, mix(top, (0, 0, 0), 0.25))
        for _ in range(5):
            c.rect(rng.uniform(-200, 900), j * 56 + rng.uniform(4, 52), rng.uniform(100, 360), 1, mix(top, (255, 255, 255), 0.12))
    ink = (36, 36, 40)
    shade = mix(top, (0, 0, 0), 0.4)
    # the flight menu
    fx, fy, fw, fh = 50, 50, 360, 450
    c.rect(fx + 5, fy + 6, fw, fh, shade)
    c.rect(fx, fy, fw, fh, (250, 248, 240))
    c.rect(fx + 14, fy + 14, fw - 28, fh - 28, None, outline=COPPER)
    house = pick(rng, k, *HOUSE169)
    c.text(fx + 34, fy + 34, fit(c, house, 18, fw - 68), 18, ink, "chrome", bold=True)
    c.text(fx + 34, fy + 64, pick(rng, k, ["今日品鉴 · 三杯"], ["TODAY'S FLIGHT · THREE POURS"]), 13, COPPER, "chrome")
    y = fy + 104
    for g, n in rng.sample(GINS169[1 if k["english"] else 0], 3):
        c.text(fx + 34, y, g, 15, ink, "meta", bold=True)
        c.text(fx + 34, y + 24, n, 12, (100, 100, 104), "meta")
        y += 66
    sprig(c, fx + fw - 110, fy + 110, 70)
    c.rect(fx + 34, fy + fh - 96, fw - 68, 1, (200, 196, 186))
    c.text(fx + 34, fy + fh - 80, pick(rng, k, ["今日讲解：{n}"], ["Your host today: {n}"]).format(n=d[1]), 13, ink, "meta")
    c.text(fx + 34, fy + fh - 56, pick(rng, k, ["每位 ¥88"], ["£14 a head"]), 13, ink, "meta")
    # a bottle lying by a glass
    bottle(c, 60, 560, 340, 110, lying=True)
    c.circle(430, 600, 96, mix(top, (255, 255, 255), 0.5))
    c.circle(440, 610, 76, mix(GLASS, top, 0.3))
    c.circle(462, 626, 22, (240, 220, 90))
    # the notepad page
    nx, ny, nw = 540, 50, 410
    written = in_pen(c, HAND169, wrap, asked(rng, k, joined=True), 20, nw - 44)
    nh = max(330, 70 + 36 * len(written) + 110)  # a page torn off the pad, as long as the writing
    paper = rng.choice([(253, 252, 244), (232, 214, 178)])
    c.rect(nx + 6, ny + 8, nw, nh, shade)
    c.rect(nx, ny, nw, nh, paper)
    poly(c, [(nx + i * 10, ny + (3 if i % 2 else -1)) for i in range(nw // 10 + 1)] + [(nx + nw, ny - 6), (nx, ny - 6)], top)
    for j in range(int((nh - 110) // 36) + 1):
        c.rect(nx + 14, ny + 96 + j * 36, nw - 28, 1, mix(paper, (80, 110, 170), 0.35))
    pen = rng.choice([(30, 50, 140), (30, 30, 36), (110, 40, 40)])
    pen_text(c, HAND169, nx + 20, ny + 30, pick(rng, k, ["{n}（设计）收："], ["Attn {n}, design:"]).format(n=d[0]), 19, pen, "meta")
    y = ny + 70  # the writing sits on the page's lines
    for ln in written:
        pen_text(c, HAND169, nx + 22, y, ln, 20, pen, "body")
        y += 36
    pen_text(c, HAND169, nx + 22, y, pick(rng, k, ["辛苦啦，回头请你喝一杯！"], ["A dram on me for this!"]), 19, pen, "meta")
    sign = pick(rng, k, ["—— "], ["— "]) + k["asker"]
    pen_text(c, HAND169, nx + nw - 30 - in_pen(c, HAND169, lambda c: c.width(sign, 20)), y + 36, sign, 20, pen, "sender")
    # the sticky note
    sx, sy = 690, 590
    c.rect(sx + 4, sy + 4, 250, 140, shade)
    c.rect(sx, sy, 250, 140, (255, 226, 120))
    said = pick(rng, k, ["柠檬片在冰柜第二层\n—— {n}", "下午四点有旅行团\n—— {n}"],
                ["Lemon slices in the\nsecond fridge shelf\n— {n}", "Coach party at 4pm\n— {n}"]).format(n=d[4])
    yy = sy + 16
    for said_line in said.split("\n"):
        for bit in in_pen(c, HAND169, wrap, said_line, 17, 220):
            pen_text(c, HAND169, sx + 16, yy, bit, 17, (40, 40, 40), "meta")
            yy += 30
    photographed(c, rng)
    return c, k["truth"]


def cx_meeting_recording(rng, scale, fonts):
    """The morning meeting's recording on a phone, its transcript open: who recorded it, the speakers, each turn as
    "Name: what was said" under its time; the production manager opens, the crew talk about the runs and the bottling,
    the asker (by her name before her words) explains and then asks for the design work, the designer answers; the
    turn being played is lit, the player at the foot. The earliest turns scroll away when the request would not fit."""
    k = content169(rng, *novel.item(rng, MEMO169))
    th = gen.THEMES[rng.choice(["white", "light", "dark"])]
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey = th["text"], th["grey"]
    accent = rng.choice([(214, 120, 60), (60, 140, 200), (90, 170, 120)])
    d = k["decoys"]
    gen.status_bar(c, th, rng)
    c.text(14, 40, ui(rng, k, ["< 录音"], ["< Recordings"]), 14, accent, "chrome")
    c.text_right(c.w - 16, 40, "···", 16, accent, "chrome")
    title = pick(rng, k, ["蒸馏间晨会", "周二碰头会"], ["Stillhouse morning meeting", "Tuesday stand-up"])
    c.text(16, 70, fit(c, title, 22, c.w - 32), 22, fg, "meta", bold=True)
    c.text(16, 104, ui(rng, k, ["9月2日 07:30 · 16:48"], ["2 Sep, 07:30 · 16:48"]), 12, grey, "time")
    c.text(16, 124, ui(rng, k, ["录制：{n}"], ["Recorded by {n}"]).format(n=d[5]), 12, grey, "meta")
    x = 16
    for i, tab in enumerate(ui(rng, k, [["转写", "要点", "发言人"]], [["Transcript", "Key points", "Speakers"]])):
        c.text(x, 156, tab, 14, fg if i == 0 else grey, "chrome", bold=i == 0)
        if i == 0:
            c.rect(x, 180, c.width(tab, 14, True), 3, accent, radius=1)
        x += c.width(tab, 14, True) + 28
    c.rect(0, 183, c.w, 1, th["rule"])
    colon = "：" if not k["english"] else ": "
    context = pick(rng, k, ["我说一件事，{w}", "最后我补一句，{w}"], ["One from me: {w}", "Before we go, {w}"]).format(
        w=pick(rng, k, ["下个月活动一场接一场，手上的东西都是去年的。", "上周好几拨客人问起这个，我们拿不出像样的。"],
               ["there's one event after another next month and what we've got is last year's.",
                "several visitors asked about it last week and we had nothing decent to show."]))
    before = [(d[1], "00:03", pick(rng, k, ["早，人齐了，先说今天的蒸馏。", "好，开始吧，先过一下灌装。"],
                                   ["Morning, everyone's here, stills first.", "Right, let's start with bottling."]), "meta"),
              (d[2], "01:47", pick(rng, k, CHATTER169, EN_CHATTER169), "meta"),
              (d[4], "04:20", pick(rng, k, ["灌装线十点开机，{n}负责上瓶。", "三号壶今天洗壶，{n}下午来帮忙。"],
                                   ["The line starts at ten and {n} is loading bottles.",
                                    "Still three gets cleaned today; {n} is helping this afternoon."]).format(n=d[3]), "meta"),
              (d[1], "06:05", pick(rng, k, ["参观那边呢？", "旅行团几点到？"], ["And the tours?", "When's the coach party in?"]), "meta"),
              (d[2], "06:18", pick(rng, k, ["下午两点一批，四点一批。", "四点，大概三十个人。"], ["Two o'clock and four o'clock.",
                                                                           "Four, about thirty of them."]), "meta")]
    core = [(k["asker"], "09:12", context, "meta"),
            (d[1], "09:30", pick(rng, k, ["你往下说。", "你接着说。"], ["On you go.", "Carry on."]), "meta"),
            (k["asker"], "09:34", asked(rng, k, joined=True), "body"),
            (d[0], "10:02", pick(rng, k, ACKS169, EN_ACKS169), "meta")]
    after = [(d[1], "10:20", pick(rng, k, ["好，就到这儿，散会。", "行，今天就这些。"], ["Right, that's everything.", "That's the lot, cheers."]),
              "meta")]
    mark = mix(th["bg"], accent, 0.14)

    def show(c, turns, y):
        for who, at, text, role in turns:
            head = who + colon
            if role == "body":
                end = spoken(Canvas(c.w, 3000, 1, th["bg"], fonts), 16, y + 18, head, text, 15, fg, "sender", role, c.w - 32)
                c.rect(8, y - 8, c.w - 16, end - y + 6, mark, radius=8)
            c.text(16, y, at, 11, grey, "time")
            y += 18
            y = spoken(c, 16, y, head, text, 15, fg, "sender" if who == k["asker"] else "meta", role, c.w - 32) + 12
        return y

    bottom = c.h - 150
    while show(Canvas(c.w, 3000, 1, th["bg"], fonts), before + core + after, 198) > bottom and (after or before):
        if after:  # the talk after the request goes first, then the earliest turns scroll away
            after.pop()
        else:
            before.pop(0)
    show(c, before + core + after, 198)
    # the player
    c.rect(0, c.h - 136, c.w, 136, th["bar"])
    c.rect(0, c.h - 136, c.w, 1, th["rule"])
    c.rect(20, c.h - 108, c.w - 40, 4, mix(th["bar"], fg, 0.2), radius=2)
    c.rect(20, c.h - 108, (c.w - 40) * 0.56, 4, accent, radius=2)
    c.circle(20 + (c.w - 40) * 0.56 - 7, c.h - 113, 14, accent)
    c.text(20, c.h - 94, "09:34", 11, grey, "time")
    c.text_right(c.w - 20, c.h - 94, "16:48", 11, grey, "time")
    c.text(c.w / 2 - 100, c.h - 60, "1×", 15, fg, "chrome")
    c.circle(c.w / 2 - 26, c.h - 72, 52, accent)
    c.rect(c.w / 2 - 8, c.h - 57, 6, 22, (255, 255, 255))
    c.rect(c.w / 2 + 4, c.h - 57, 6, 22, (255, 255, 255))
    c.text(c.w / 2 + 60, c.h - 60, "+15", 15, fg, "chrome")
    return c, k["truth"]


def cx_staff_feed(rng, scale, fonts):
    """The distillery's staff network in a browser: a pinned notice by someone else at the top of the feed, then the
    asker's post with its byline "Posted by" her in a group, her words with the request and a picture of a bottle;
    reactions, and the comments under it (the designer answering, a colleague @-mentioning another); the signed-in
    member of staff at the top, events with their hosts and new starters down the right."""
    k = content169(rng, *novel.item(rng, FEED169))
    c = Canvas(1280, 880, scale, (240, 241, 244), fonts)
    fg, grey, rule = (30, 32, 38), (106, 110, 118), (222, 224, 228)
    accent = rng.choice([(176, 98, 44), (40, 90, 150), (50, 120, 90)])
    white = (255, 255, 255)
    d = k["decoys"]
    house = pick(rng, k, *HOUSE169)
    c.rect(0, 0, c.w, 58, white)
    c.rect(0, 58, c.w, 1, rule)
    sprig(c, 18, 12, 34)
    c.text(62, 17, ui(rng, k, ["{h} 员工圈"], ["{h} staff hub"]).format(h=house), 17, fg, "chrome", bold=True)
    c.rect(420, 12, 420, 34, (240, 241, 244), radius=17)
    c.text(444, 20, ui(rng, k, ["搜索同事、群组、帖子"], ["Search people, groups, posts"]), 13, grey, "chrome")
    face(c, c.w - 48, 12, 34, d[5])
    c.text_right(c.w - 58, 20, d[5], 13, fg, "meta")
    # the left menu
    for i, m in enumerate(ui(rng, k, [["动态", "群组", "活动", "文件", "通讯录"]], [["Feed", "Groups", "Events", "Files", "People"]])):
        if i == 0:
            c.rect(12, 78, 196, 34, mix(white, accent, 0.14), radius=8)
        c.text(32, 85 + i * 42, m, 14, fg, "chrome", bold=i == 0)
    c.text(24, 310, ui(rng, k, ["我的群组"], ["My groups"]), 12, grey, "chrome", bold=True)
    groups = ui(rng, k, [["蒸馏间", "品鉴室与参观", "市场与活动", "灌装线"]], [["Stillhouse", "Tasting room & tours", "Marketing & events",
                                                                           "Bottling line"]])
    for i, g in enumerate(groups):
        c.rect(24, 342 + i * 36, 20, 20, rng.choice(gen.AVATARS), radius=5)
        c.text(54, 342 + i * 36, g, 13, fg, "chrome")
    # the feed
    x, w = 240, 660
    y = 78
    c.rect(x, y, w, 100, white, radius=10, outline=rule)
    c.text(x + 20, y + 14, ui(rng, k, ["置顶"], ["Pinned"]), 11, accent, "chrome", bold=True)
    face(c, x + 20, y + 38, 32, d[3])
    c.text(x + 62, y + 36, fit(c, ui(rng, k, ["{n} · 行政"], ["{n} · Operations"]).format(n=d[3]), 13, w - 90), 13, fg, "meta", bold=True)
    c.text(x + 62, y + 58, fit(c, pick(rng, k, ["本周四海关来封仓，保税仓上午不能进出。", "周五消防演练，十点整全体到停车场集合。"],
                                        ["Customs seal the bond on Thursday; no one in or out of the warehouse that morning.",
                                         "Fire drill Friday at ten, everyone to the car park."]), 13, w - 90), 13, fg, "meta")
    y += 116
    post = pick(rng, k, ["这回想好好办，别再用手机拍的图凑合了。", "这事在{g}组里商量过，大家都觉得该做。"],
                ["This time we want to do it properly, not with a phone snap.",
                 "We talked it over in {g} and everyone agrees it's time."]).format(g=groups[2])
    body = asked(rng, k, joined=rng.random() < 0.6)
    plines = wrap(c, post, 14, w - 40)
    blines = wrap(c, body, 14, w - 40)
    comments = [(d[0], pick(rng, k, ACKS169, EN_ACKS169)),
                (d[2], "@%s %s" % (d[4], pick(rng, k, ["到时候品鉴室要多备两箱酒", "活动那天的停车你安排一下"],
                                               ["we'll need two more cases in the tasting room", "can you sort parking for the day?"])))]
    ph = 380 + 24 * (len(plines) + len(blines)) + 58 * len(comments)
    c.rect(x, y, w, ph, white, radius=10, outline=rule)
    face(c, x + 20, y + 20, 42, k["asker"])
    byline = ui(rng, k, ["由 {n} 发布于「{g}」"], ["Posted by {n} in {g}"]).format(n=k["asker"], g=groups[2])
    named(c, x + 74, y + 20, fit(c, byline, 14, w - 120), k["asker"], 14, fg, "meta", bold=True)
    c.text(x + 74, y + 42, ui(rng, k, ["2小时前 · 全员可见"], ["2 hours ago · Everyone"]), 12, grey, "time")
    c.text_right(x + w - 20, y + 20, "···", 16, grey, "chrome")
    yy = y + 80
    for ln in plines:
        c.text(x + 20, yy, ln, 14, fg, "meta")
        yy += 24
    for ln in blines:
        c.text(x + 20, yy, ln, 14, fg, "body")
        yy += 24
    yy += 14
    c.rect(x + 20, yy, w - 40, 170, rng.choice([(226, 232, 230), (240, 232, 220), (222, 230, 240)]), radius=8)
    bottle(c, x + 60, yy + 16, 80, 144)
    bottle(c, x + 170, yy + 36, 62, 124, glass=(220, 200, 210))
    sprig(c, x + 270, yy + 70, 80)
    sprig(c, x + 330, yy + 40, 60)
    yy += 186
    c.text(x + 20, yy, ui(rng, k, ["赞 {a} · 评论 {b}"], ["{a} likes · {b} comments"]).format(a=rng.randrange(6, 40), b=len(comments)),
           12, grey, "chrome")
    c.rect(x + 20, yy + 26, w - 40, 1, rule)
    yy += 40
    for who, said in comments:
        face(c, x + 20, yy, 30, who)
        c.rect(x + 60, yy - 4, w - 80, 48, (242, 243, 246), radius=10)
        c.text(x + 74, yy + 2, who, 12, fg, "meta", bold=True)
        c.text(x + 74, yy + 22, fit(c, said, 13, w - 110), 13, fg, "meta")
        yy += 58
    c.rect(x + 20, yy + 4, w - 40, 36, (242, 243, 246), radius=18)
    c.text(x + 40, yy + 12, ui(rng, k, ["写评论…"], ["Write a comment…"]), 13, grey, "chrome")
    # the next post, cut by the window's foot
    y += ph + 16
    who = others169(rng, k, 1)[0]
    c.rect(x, y, w, 240, white, radius=10, outline=rule)
    face(c, x + 20, y + 20, 42, who)
    c.text(x + 74, y + 20, fit(c, ui(rng, k, ["由 {n} 发布于「{g}」"], ["Posted by {n} in {g}"]).format(n=who, g=groups[0]), 14, w - 120), 14, fg,
           "meta", bold=True)
    c.text(x + 74, y + 42, ui(rng, k, ["昨天 · 全员可见"], ["Yesterday · Everyone"]), 12, grey, "time")
    lines_to(c, x + 20, y + 80, pick(rng, k, ["本周三号壶换了新的鹅颈，出酒比以前顺多了，欢迎来蒸馏间看看。"],
                                     ["Still three has its new swan neck this week and runs far more smoothly; come and have a look."]),
             14, fg, "meta", w - 40, c.h - 2, 1.7)
    # the right column
    sx, sw = x + w + 24, c.w - x - w - 48
    c.rect(sx, 78, sw, 250, white, radius=10, outline=rule)
    c.text(sx + 18, 94, ui(rng, k, ["即将开始"], ["Coming up"]), 14, fg, "chrome", bold=True)
    events = [(ui(rng, k, ["周四 · 海关封仓"], ["Thu · Bond sealing"]), d[3]),
              (ui(rng, k, ["周六 · 金酒学院"], ["Sat · Gin school"]), d[1]),
              (ui(rng, k, ["下周一 · 新员工参观"], ["Next Mon · New starters' tour"]), d[2])]
    for i, (what, host) in enumerate(events):
        c.text(sx + 18, 130 + i * 64, fit(c, what, 13, sw - 36), 13, fg, "meta")
        c.text(sx + 18, 152 + i * 64, fit(c, ui(rng, k, ["主持：{n}"], ["Host: {n}"]).format(n=host), 12, sw - 36), 12, grey, "meta")
    c.rect(sx, 344, sw, 190, white, radius=10, outline=rule)
    c.text(sx + 18, 360, ui(rng, k, ["新同事"], ["New starters"]), 14, fg, "chrome", bold=True)
    for i, who in enumerate(others169(rng, k, 3)):
        face(c, sx + 18, 396 + i * 44, 28, who)
        c.text(sx + 56, 401 + i * 44, fit(c, who, 13, sw - 74), 13, fg, "meta")
    return c, k["truth"]


LOOKS169 = {name[3:]: f for name, f in globals().items() if name.startswith("cx_")}


if __name__ == "__main__":
    novel.main_of(LOOKS169, "novel169.")
