#!/usr/bin/python3 -B
"""A hundred-and-ninetieth group of screens, all from cider makers and orchards (the
pressing crew's group chat on a phone with a pressing log card and a photo of
a bin of fruit in it, the cider house's team channel on a desktop with a
thread open beside it, the trade sales mail in a three-pane client with a trade
customer's original message under it, the harvest app on a tablet with a
message popped up over the day's picking, the cellar system open on a design
work order's record, a wassail walk-through's event page in a desktop
calendar, the barn's chalkboard photographed with a handwritten tag hung on
it, the website's private label enquiry form open on its entries), with names,
deliverables, asks, sizes, deadlines, labels and chatter of their own.

For evaluation only: these looks and this vocabulary are never trained or
tuned on, so the score on them is a check of how far the engine reads screens
it was not fitted to. Keep this file out of every training command; score
the set once.

  /usr/bin/python3 -B novel190.py --out DIR [--seed novel190] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel190.<look>", held out), so score.py reads the set
unchanged.
"""

from PIL import Image, ImageDraw

import gen
import novel
from draw import Canvas
from novel import asked, capital, chip, dash, due, face, lines_at, mix, pick, wrap
from novel5 import fit, timeline, ui
from novel16 import chat_end, chat_feed, face_rows, in_pen, named, pen_text, photographed
from novel116 import mail_heads
from novel130 import hide_under
from novel160 import line
from novel169 import bottle, oval

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

COMMON190 = "聂施柯梅陆江苏叶"
RARE190 = "乐桂"
GIVEN190 = ["棠川", "柰言", "樾禾", "蘋川", "枝晴", "棠宁", "柰舒", "穗青", "樾安", "苹晞", "醅然", "梨屿", "棠月"]
EN_FIRST190 = ["Pelayo", "Covadonga", "Olaya", "Xandru", "Fruela", "Xuacu", "Adosinda", "Telva"]
EN_LAST190 = ["Hembrow", "Chedzoy", "Stuckey", "Gullick", "Perrett", "Pidsley", "Culverwell", "Crocombe", "Bisgrove", "Scammell"]
PINYIN190 = ["Nie Tangchuan", "Shi Naiyan", "Ke Yuehe", "Mei Pinchuan", "Lu Zhiqing", "Jiang Suiqing"]

ASKS190 = ["想劳烦设计出一个{d}", "{d}这件事想请设计帮把手", "酒坊这边缺个{d}，拜托了", "烦请设计给果园做个{d}"]
EN_ASKS190 = ["Could design squeeze in a {d} for us?", "Would the design desk turn out a {d}?", "Could the design folk mill us a {d}?",
              "The cider house could do with a {d}"]
# a customer writes to the cider house about her own occasion
GUEST_ASKS190 = ["想请贵坊的设计师为我们做{d}", "能不能请你们的设计师设计{d}", "希望你们帮忙出一款{d}"]
EN_GUEST_ASKS190 = ["Could your designer draw us a {d}?", "We'd like your designer to create the {d}", "Would your team design a {d}?"]
# boards and banners are measured large, tags and passes small, bottle labels in millimetres round the glass,
# leaflets as pages, posts in pixels
LARGE190 = ([("宽2.35米 高0.95米", "2.35m×0.95m"), ("165×72厘米", "165cm×72cm"), ("1380×640mm", "1380mm×640mm"), ("A1 横着挂墙", "A1")],
            [("2.35 m across, 0.95 m deep", "2.35m×0.95m"), ("165 x 72 cm", "165cm×72cm"), ("1380 x 640 mm", "1380mm×640mm"),
             ("A1, landscape on the barn wall", "A1")])
SMALL190 = ([("57×93毫米", "57mm×93mm"), ("A7 白卡纸", "A7"), ("6.2×9.6厘米", "6.2cm×9.6cm"), ("44×118mm", "44mm×118mm")],
            [("57 x 93 mm", "57mm×93mm"), ("A7, stiff card", "A7"), ("6.2 by 9.6 cm", "6.2cm×9.6cm")])
LABEL190 = ([("宽108 高76毫米", "108mm×76mm"), ("86×124mm", "86mm×124mm"), ("138×66毫米 绕瓶一周", "138mm×66mm")],
            [("108 mm wide by 76 mm high", "108mm×76mm"), ("86 x 124 mm", "86mm×124mm"),
             ("138 x 66 mm, right round the bottle", "138mm×66mm")])
# cartons and gift sets by their side panel, tree plates and barrel heads by the plate or card, a canopy's skirt long
# and shallow
CARTON190 = ([("268×182毫米", "268mm×182mm"), ("宽31 高24厘米", "31cm×24cm")], [("268 x 182 mm", "268mm×182mm"), ("31 by 24 cm", "31cm×24cm")])
PLATE190 = ([("120×80毫米 铝牌", "120mm×80mm"), ("宽15 高9.5厘米", "15cm×9.5cm")],
            [("120 x 80 mm, in aluminium", "120mm×80mm"), ("15 by 9.5 cm", "15cm×9.5cm")])
HEAD190 = ([("200×140毫米", "200mm×140mm"), ("宽24 高16厘米", "24cm×16cm")], [("200 x 140 mm", "200mm×140mm"), ("24 by 16 cm", "24cm×16cm")])
SKIRT190 = ([("宽3米 高0.3米", "3m×0.3m"), ("300×25厘米", "300cm×25cm")], [("3 m by 0.3 m", "3m×0.3m"), ("300 x 25 cm", "300cm×25cm")])
PAGE190 = ([("A5 正反都印", "A5"), ("144×204毫米 对折", "144mm×204mm"), ("B6 钉装 16页", "B6")],
           [("A5, printed on both faces", "A5"), ("144 by 204 mm, folded in half", "144mm×204mm"), ("B6, stapled, 16 pages", "B6")])
SCREEN190 = ([("1080*1464 竖图", "1080×1464"), ("1280*668 横图", "1280×668"), ("1125*2000 全屏", "1125×2000")],
             [("1080 x 1464 pixels", "1080×1464"), ("1280 by 668 for the website", "1280×668"),
              ("1125 by 2000, whole screen", "1125×2000")])
# what each look's asker is most likely to want, each with the sizes it is measured in
CHAT190 = [(("榨季开机海报", "榨季开机"), ("first pressing day poster", "first pressing day"), [LARGE190, SCREEN190]),
           (("苹果酒瓶挂牌", "瓶挂牌"), ("set of bottle neck collars", "neck collars"), [SMALL190]),
           (("采摘周末预告图", "采摘周末"), ("apple picking weekend graphic", "picking weekend"), [SCREEN190])]
CHANNEL190 = [(("品鉴室今日酒款板", "今日酒款"), ("tasting barn cider list board", "cider list board"), [LARGE190]),
              (("酒馆吸水杯垫", "吸水杯垫"), ("set of cider drip mats", "drip mats"), [SMALL190]),
              (("新年份酒上市长图", "新年份酒"), ("new vintage launch graphic", "vintage launch"), [SCREEN190])]
# each comes with who wrote to the cider house about it (the trade customer, the writer's job there) and their
# original message
MAIL190 = [(("酒吧扎啤龙头牌", "龙头牌"), ("keg pump clip", "pump clip"), [SMALL190],
            (["麦穗酒馆", "老磨坊酒吧"], ["The Wheatsheaf group", "The Plough Inns"]), ("采购", "buyer"),
            ("我们秋季酒单想加一款你们的桶装苹果酒，十二家店都上。龙头牌请按我们吧台的统一尺寸做，样子要一眼能认出来。",
             "We'd like one of your draught ciders on the autumn list across all twelve houses. The pump clip wants to "
             "match our bar fonts and be recognisable from the door.")),
           (("六瓶装纸箱印面", "纸箱印面"), ("six-bottle carton print", "carton print"), [CARTON190],
            (["田埂农品店", "谷仓优选"], ["Fieldgate Farm Shops", "Hayloft Larder"]), ("采购", "buyer"),
            ("门店那边反映现在的纸箱堆在一起分不清口味，下一批能不能在箱子侧面印清楚？我们仓库按箱扫码。",
             "Our shops say the cartons all look alike once they're stacked. Could the next delivery have the style "
             "printed clearly on the side? Our warehouse scans by the case.")),
           (("集市摊位遮阳篷眉条", "遮阳篷眉条"), ("market stall canopy skirt", "canopy skirt"), [SKIRT190],
            (["周末农夫集市", "河滩市集"], ["Saturday Market on the Green", "Riverside Makers' Market"]), ("负责人", "organiser"),
            ("周末农夫集市给你们留了靠入口的双摊位，遮阳篷是我们统一配的白色，眉条可以自己做，印上酒坊名字。",
             "We've kept you the double pitch by the entrance at the weekend market. The gazebos are our white ones, "
             "but you're welcome to put your own skirt along the front with the cider house's name."))]
POPUP190 = [(("采摘工作证", "采摘工作证"), ("picker's lanyard badge", "picker's badge"), [SMALL190]),
            (("果箱追溯标签", "果箱追溯"), ("bin traceability tags", "bin tags"), [SMALL190]),
            (("收果点指示牌", "收果点"), ("apple weigh-in point sign", "weigh-in point"), [LARGE190])]
RECORD190 = [(("老果树品种铭牌", "品种铭牌"), ("heritage tree nameplates", "tree nameplates"), [PLATE190]),
             (("嫁接课招生海报", "嫁接课"), ("grafting class poster", "grafting class"), [LARGE190, SCREEN190]),
             (("果园漫步地图", "漫步地图"), ("orchard walk map", "orchard walk map"), [PAGE190, LARGE190])]
EVENT190 = [(("果园祈福夜海报", "祈福夜"), ("wassail night poster", "wassail night poster"), [LARGE190, SCREEN190]),
            (("祈福夜篝火通行证", "篝火通行证"), ("wassail bonfire pass", "bonfire pass"), [SMALL190]),
            (("祝酒歌歌词单", "祝酒歌"), ("wassail song sheet", "song sheet"), [PAGE190])]
CHALK190 = [(("榨汁间操作须知", "操作须知"), ("press house rules card", "press house rules"), [LARGE190, PAGE190]),
            (("橡木桶桶头标签", "桶头标签"), ("barrel head labels", "barrel head labels"), [HEAD190]),
            (("收果价格牌", "收果价格"), ("apple intake price board", "intake price"), [LARGE190])]
# the occasion the customer gives, and what else she says, go with what she asks for
FORM190 = [(("婚宴回礼小瓶酒标", "回礼小瓶"), ("wedding favour bottle label", "favour bottle"), [LABEL190], ("婚礼", "Wedding"),
            ("喜欢素一点的，最好有手绘的苹果花", "We like it plain, perhaps a hand-drawn blossom")),
           (("公司年礼套装腰带", "年礼套装"), ("corporate gift crate wrap", "gift crate wrap"), [CARTON190], ("公司年礼", "Staff gifts"),
            ("要放我们公司的标志，颜色用深蓝", "Our company logo on it, in the dark blue")),
           (("酒馆自有品牌酒标", "自有品牌"), ("pub's own-label cider label", "own-label"), [LABEL190], ("酒馆开业", "Pub opening"),
            ("颜色想跟我们的店招配", "Colours to go with our sign, if possible"))]

SIZE_FORMS190 = ["规格压在{s}", "印好是{s}", "幅面依着{s}"]
EN_SIZE_FORMS190 = ["at {s} when done", "{s} when it comes off the press", "sheeted at {s}"]
DEADLINES190 = [("开榨第一天前", "开榨第一天"), ("10月19日傍晚前", "10月19日傍晚"), ("苹果酒节开幕前", "苹果酒节开幕"),
                ("装瓶那天前", "装瓶那天"), ("下周四果农会前", "下周四果农会"), ("头一车果子进厂前", "头一车果子进厂")]
EN_DEADLINES190 = [("before the first day's pressing", "first day's pressing"), ("by sundown on the 19th", "sundown on the 19th"),
                   ("in time for Apple Day", "Apple Day"), ("before we bottle the vintage", "bottle the vintage"),
                   ("by Thursday's growers' evening", "Thursday's growers' evening")]
# a customer's dates are her own, not the cider house's pressing or bottling
GUEST_DEADLINES190 = ([("10月19日傍晚前", "10月19日傍晚"), ("11月8日婚礼前", "11月8日婚礼"), ("酒馆重新开张那天前", "酒馆重新开张那天")],
                      [("by sundown on the 19th", "sundown on the 19th"), ("before our wedding on 8 November", "wedding on 8 November"),
                       ("by the pub's reopening on the 3rd", "pub's reopening on the 3rd")])
# a wassail's things are wanted before it, in winter
WASSAIL_DEADLINES190 = ([("12月20日下午前", "12月20日下午"), ("祈福夜前十天", "祈福夜前十天"), ("圣诞集市前", "圣诞集市")],
                        [("by the afternoon of 20 December", "afternoon of 20 December"),
                         ("ten days before the wassail", "ten days before the wassail"),
                         ("before the barn's carol night", "barn's carol night")])
DEADLINE_FORMS190 = ["{t}务必弄好交来", "{t}一准要有", "{t}得交到我这儿"]
EN_DEADLINE_FORMS190 = ["if we can have it {t}", "{t}, wind and weather allowing", "finished {t} and no later"]
CHATTER190 = ["二号榨机的榨布又撕了", "明早六点去后山坡摇果", "三号罐温度偏高", "运果拖车爆胎了", "空橡木桶堆在谷仓后头"]
EN_CHATTER190 = ["Press cloths on number two have torn again", "Shaking the top orchard at six tomorrow",
                 "The third fermenter is running warm", "The fruit trailer has a puncture", "Empty hogsheads are stacked behind the barn"]
ACKS190 = ["好，把酒坊标志的源文件发我", "收到，后天出两版草稿", "行，字体还用上季那套", "没问题，上面的字最后谁来定？"]
EN_ACKS190 = ["Sure, send me the cider house logo files", "A couple of sketches by the day after tomorrow",
              "I'll keep last season's lettering", "Happy to, who checks the final words?"]


person190 = novel.person_of(EN_FIRST190, EN_LAST190, PINYIN190, ["Nie", "Shi", "Mei"], RARE190, COMMON190, GIVEN190,
                            rare_share=0.02)


WORDS190 = dict(person=person190, asks=(ASKS190, EN_ASKS190), deadlines=(DEADLINES190, EN_DEADLINES190),
                size_forms=(SIZE_FORMS190, EN_SIZE_FORMS190), deadline_forms=(DEADLINE_FORMS190, EN_DEADLINE_FORMS190),
                mend=novel.as_written)


content190 = novel.content_of(WORDS190, EN_FIRST190, EN_LAST190)
wassail190 = novel.content_of(dict(WORDS190, deadlines=WASSAIL_DEADLINES190), EN_FIRST190, EN_LAST190)
guest190 = novel.content_of(dict(WORDS190, asks=(GUEST_ASKS190, EN_GUEST_ASKS190), deadlines=GUEST_DEADLINES190), EN_FIRST190,
                            EN_LAST190)


def when190(rng, k):
    return ui(rng, k, ["刚刚", "11分钟前", "06:38", "昨天 21:47"], ["just now", "11 min ago", "6:38 AM", "Yesterday 9:47 PM"])


def others190(rng, k, n):
    """n more people of the screen (pickers, growers, landlords) who are neither the asker nor a decoy."""
    return novel.others(rng, k, n, person190)


HAND190 = ("/usr/share/fonts/opentype/noto/NotoSerifCJK-Medium.ttc", 2, "/usr/share/fonts/opentype/noto/NotoSerifCJK-Medium.ttc", 2)
STICK190 = ("/usr/share/fonts/opentype/noto/NotoSansCJK-DemiLight.ttc", 2, "/usr/share/fonts/opentype/noto/NotoSansCJK-DemiLight.ttc", 2)
HOUSE190 = (["青柰酒坊", "南塬苹果酒庄", "棠下果酒社"], ["Hollowmead Cider", "Crabtree Lane Cider House", "Stowbarrow Orchards"])
HOUSE_MAIL190 = {"青柰酒坊": "qingnai-cider.cn", "南塬苹果酒庄": "nanyuan-cider.cn", "棠下果酒社": "tangxia-guojiu.cn",
                 "Hollowmead Cider": "hollowmeadcider.co.uk", "Crabtree Lane Cider House": "crabtreelane.co.uk",
                 "Stowbarrow Orchards": "stowbarrow.co.uk"}
VARIETIES190 = (["国光", "红玉", "寒富", "金冠", "秦冠"], ["Kingston Black", "Dabinett", "Yarlington Mill", "Foxwhelp", "Harry Masters"])
TRADE_MAIL190 = {"麦穗酒馆": "maisui-jiuguan.cn", "老磨坊酒吧": "laomofang.cn", "The Wheatsheaf group": "wheatsheafinns.co.uk",
                 "The Plough Inns": "ploughinns.co.uk", "田埂农品店": "tiangeng-nongpin.cn", "谷仓优选": "gucang-youxuan.cn",
                 "Fieldgate Farm Shops": "fieldgatefarmshops.co.uk", "Hayloft Larder": "hayloftlarder.co.uk",
                 "周末农夫集市": "zhoumo-shiji.cn", "河滩市集": "hetan-shiji.cn", "Saturday Market on the Green": "marketonthegreen.org.uk",
                 "Riverside Makers' Market": "riversidemakers.org.uk"}
SKINS = [(196, 48, 40), (214, 170, 60), (150, 170, 60), (176, 60, 52)]
OAK = (150, 106, 62)


# ---------------------------------------------------------------- what the trade's pictures are drawn with

def apple(c, x, y, d, skin):
    """An apple: its skin, a lighter cheek, the stalk and a leaf."""
    c.circle(x, y, d, skin)
    c.circle(x + d * 0.18, y + d * 0.16, d * 0.34, mix(skin, (255, 255, 255), 0.3))
    line(c, [(x + d * 0.5, y + d * 0.14), (x + d * 0.56, y - d * 0.12)], (90, 60, 30), max(1.0, d * 0.07))
    oval(c, x + d * 0.58, y - d * 0.16, d * 0.34, d * 0.16, (80, 130, 60))


def fruit_bin(c, rng, x, y, w, h, wood=OAK):
    """A wooden bulk bin heaped with apples, seen from the front: the fruit over the rim, the slats, the skids."""
    for j in range(3):  # the heap, back rows first
        for i in range(int(w // 20)):
            d = rng.uniform(18, 24)
            apple(c, x + 2 + i * 20 + rng.uniform(-3, 3), y + j * 10 + rng.uniform(-2, 2), d, rng.choice(SKINS))
    c.rect(x - 4, y + h * 0.38, w + 8, h * 0.54, wood)
    for j in range(1, 4):
        c.rect(x - 4, y + h * (0.38 + j * 0.135), w + 8, 2, mix(wood, (0, 0, 0), 0.3))
    for sx in (x + 6, x + w / 2 - 8, x + w - 22):
        c.rect(sx, y + h * 0.92, 16, h * 0.08, mix(wood, (0, 0, 0), 0.35))


def tree(c, rng, x, y, w, h, leaf=(92, 140, 72), fruit=(200, 50, 40), n=9):
    """An orchard standard: its trunk, a round crown and the fruit in it."""
    c.rect(x + w * 0.45, y + h * 0.55, w * 0.1, h * 0.45, (110, 80, 50))
    oval(c, x, y, w, h * 0.66, leaf)
    oval(c, x + w * 0.12, y + h * 0.06, w * 0.46, h * 0.28, mix(leaf, (255, 255, 255), 0.15))
    for _ in range(n):
        c.circle(x + rng.uniform(0.12, 0.8) * w, y + rng.uniform(0.1, 0.5) * h, max(3, w * 0.08), fruit)


def tick(c, x, y, s, colour, width=1.6):
    """A check mark s wide from x, its elbow low: drawn, as some of the cases' fonts have no glyph for it."""
    line(c, [(x, y), (x + s * 0.35, y + s * 0.35), (x + s, y - s * 0.45)], colour, width)


def barrel(c, x, y, w, h, wood=OAK):
    """A cask lying on its side, seen end on: the head's staves and the hoops round it."""
    oval(c, x, y, w, h, mix(wood, (0, 0, 0), 0.25))
    oval(c, x + w * 0.06, y + h * 0.06, w * 0.88, h * 0.88, wood)
    for i in range(1, 5):
        c.rect(x + w * 0.1, y + h * i / 5, w * 0.8, 1, mix(wood, (0, 0, 0), 0.35))
    c.draw.ellipse([c.px(x + w * 0.02), c.px(y + h * 0.02), c.px(x + w * 0.98), c.px(y + h * 0.98)], outline=(60, 60, 64),
                   width=max(1, c.px(3)))


# ---------------------------------------------------------------- looks

def cx_press_chat(rng, scale, fonts):
    """The pressing crew's group chat on a phone: the head cider maker @-mentioning a hand, a pressing log card another
    posts, chatter, then the asker (her name over her bubbles), a photo of a bin of fruit now and then, and the
    request; a hand answers quoting her; the phone's owner writes on the right, unnamed. The oldest messages scroll
    away when the request would not fit."""
    k = content190(rng, *novel.item(rng, CHAT190))
    _, th = gen.theme(rng)
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey = th["text"], th["grey"]
    d = k["decoys"]
    house = pick(rng, k, *HOUSE190)
    gen.status_bar(c, th, rng)
    title = ui(rng, k, ["{h}·榨季(%d)"], ["{h} pressing (%d)"]).format(h=house) % rng.randrange(8, 26)
    gen.title_bar(c, th, rng, 28, fit(c, title, 17, 236), "chrome")
    pieces = asked(rng, k, joined=rng.random() < 0.5).split("\n")
    log = (rng.randrange(12, 60), pick(rng, k, *VARIETIES190), "%.3f" % rng.uniform(1.046, 1.062), rng.randrange(800, 2400),
           others190(rng, k, 1)[0])
    items = [("time", ui(rng, k, ["周六 06:52"], ["Sat 6:52 AM"]), "time"),
             (d[5], pick(rng, k, ["今天谁在收果点过磅？", "碎果机的刀片换好了没？"],
                         ["Who's on the weighbridge at the yard today?", "Has anyone changed the scratter blades?"]), "meta"),
             (d[1], "@%s %s" % (d[2], pick(rng, k, ["十点那车果子你去卸，先别倒进池子", "榨完这批把榨布都泡上"],
                                            ["you're unloading the ten o'clock trailer, keep it out of the wash",
                                             "soak all the cloths when this batch is through"])), "meta"),
             (d[4], "log", "meta"),
             (d[2], pick(rng, k, CHATTER190, EN_CHATTER190), "meta"),
             ("time", when190(rng, k), "time")]
    if rng.random() < 0.6:
        items.append((k["asker"], "bin", "meta"))
    items.append((k["asker"], pick(rng, k, ["来买酒的人都问今年什么时候开榨", "去年这些都是手写的，看着太寒酸"],
                                   ["Everyone buying at the barn asks when we start pressing", "Last year we scribbled these by hand"]),
                  "meta"))
    items += [(k["asker"], p, "body") for p in pieces]
    items.append((d[3], ui(rng, k, ["「{n}：{q}」\n"], ["\"{n}: {q}\"\n"]).format(n=k["asker"], q=fit(c, pieces[0], 11, 150))
                  + pick(rng, k, ACKS190, EN_ACKS190), "quote"))
    items.append(("me", pick(rng, k, ["我来做，周末前给大家看", "好，今晚先排一版"], ["I'll do it, you'll see it by the weekend",
                                                                       "Leave it with me tonight"]), "meta"))

    def photo(c, name, text, role, y):
        grass = (118, 150, 84)
        c.rect(56, y, 210, 140, (176, 206, 226), radius=6)
        c.rect(56, y + 70, 210, 70, grass, radius=6)
        tree(c, rng, 70, y + 8, 60, 70, n=6)
        fruit_bin(c, rng, 128, y + 56, 120, 80)
        return y + 152

    def log_card(c, name, text, role, y):
        w = 262
        c.rect(56, y, w, 148, th["other"], radius=8)
        c.rect(56, y, 6, 148, rng.choice([(196, 48, 40), (214, 150, 40), (90, 140, 70)]), radius=3)
        c.text(72, y + 10, ui(rng, k, ["榨汁记录 B-%02d"], ["Pressing log B-%02d"]) % log[0], 13, fg, "meta", bold=True)
        c.text_right(56 + w - 12, y + 11, ui(rng, k, ["今天"], ["Today"]), 11, grey, "time")
        rows = [ui(rng, k, ["品种：{v}"], ["Fruit: {v}"]).format(v=log[1]),
                ui(rng, k, ["原汁比重 {g}"], ["Juice gravity {g}"]).format(g=log[2]),
                ui(rng, k, ["出汁 {n} 升"], ["{n} litres pressed"]).format(n="{:,}".format(log[3])),
                ui(rng, k, ["记录人：{n}"], ["Logged by {n}"]).format(n=log[4])]
        for j, r in enumerate(rows):
            c.text(72, y + 34 + j * 20, fit(c, r, 12, w - 30), 12, fg if j < 3 else grey, "meta")
        c.rect(56, y + 120, w, 1, mix(th["other"], fg, 0.1))
        c.text(72, y + 127, ui(rng, k, ["榨季台账"], ["Press book"]), 11, grey, "chrome")
        return y + 160

    def feed(c, items, y):
        return chat_feed(c, items, y, th, d[0], k["asker"], special={"bin": photo, "log": log_card})

    chat_end(c, rng, k, th, feed, items)
    return c, k["truth"]


def post(c, x, y, w, who, when, text, fg, grey, role, head_role="meta", size=14):
    """A desktop channel's message: the face, the name in bold with the time after it, the words under them."""
    face(c, x, y, 36, who)
    c.text(x + 48, y - 2, who, 14, fg, head_role, bold=True)
    c.text(x + 56 + c.width(who, 14, True), y, when, 11, grey, "time")
    return lines_at(c, x + 48, y + 20, text, size, fg, role, w - 48, 1.5)


def cx_barn_channel(rng, scale, fonts):
    """The cider house's team channel on a desktop: the workspace's channels and direct messages down the left, the
    signed-in designer at their foot; the tasting barn's channel with the manager's post about the cider festival
    and its replies folded under it, chatter and an @-mention round it; the thread open on the right, the manager's
    post over the replies, among them the asker's (her name over her words) with the request and the designer's
    answer. The earliest replies drop out of the panel when the request would not fit."""
    k = content190(rng, *novel.item(rng, CHANNEL190))
    c = Canvas(1360, 820, scale, (255, 255, 255), fonts)
    fg, grey, rule = (29, 28, 34), (104, 104, 112), (226, 226, 230)
    side = rng.choice([(63, 14, 64), (26, 60, 52), (60, 36, 24)])
    accent = rng.choice([(18, 100, 163), (0, 122, 90), (160, 60, 40)])
    d = k["decoys"]
    me = d[0]
    house = pick(rng, k, *HOUSE190)
    white = (255, 255, 255)
    c.rect(0, 0, 64, c.h, mix(side, (0, 0, 0), 0.3))
    c.rect(12, 14, 40, 40, (214, 170, 60), radius=9)
    c.text(22, 22, house[0], 18, white, "chrome", bold=True)
    c.rect(64, 0, 240, c.h, side)
    c.text(82, 20, fit(c, house, 16, 200), 16, white, "chrome", bold=True)
    chans = ui(rng, k, [["榨汁间", "品鉴室", "果园", "发货", "设计需求", "闲聊"]],
               [["press-house", "tasting-barn", "orchard", "dispatch", "design-requests", "random"]])
    y = 70
    c.text(82, y, ui(rng, k, ["频道"], ["Channels"]), 12, (200, 190, 200), "chrome")
    y += 26
    for i, ch in enumerate(chans):
        if i == 1:
            c.rect(72, y - 4, 224, 28, mix(side, white, 0.2), radius=6)
        c.text(86, y, "# " + ch, 14, white if i == 1 else (214, 204, 214), "chrome", bold=i == 1)
        y += 30
    y += 14
    c.text(82, y, ui(rng, k, ["私信"], ["Direct messages"]), 12, (200, 190, 200), "chrome")
    y += 26
    for who in [d[3], d[5]] + others190(rng, k, 2):
        c.circle(86, y + 4, 10, (60, 180, 110) if rng.random() < 0.6 else (150, 150, 150))
        c.text(104, y, fit(c, who, 14, 180), 14, (214, 204, 214), "meta")
        y += 30
    c.rect(64, c.h - 60, 240, 1, mix(side, white, 0.2))
    face(c, 80, c.h - 48, 34, me)
    c.text(124, c.h - 48, fit(c, me, 13, 170), 13, white, "meta", bold=True)
    c.text(124, c.h - 28, ui(rng, k, ["在线"], ["Active"]), 11, (200, 190, 200), "chrome")
    # the channel
    mx, tx = 304, 900
    mw = tx - mx - 48
    c.text(mx + 24, 18, "# " + chans[1], 17, fg, "chrome", bold=True)
    c.text(mx + 24, 42, ui(rng, k, ["品鉴室排班、酒款和活动"], ["Rota, what's on tap and events in the barn"]), 12, grey, "chrome")
    c.text_right(tx - 20, 22, ui(rng, k, ["%d 位成员"], ["%d members"]) % rng.randrange(9, 40), 12, grey, "chrome")
    c.rect(mx, 70, tx - mx, 1, rule)
    festival = pick(rng, k, ["苹果酒节的摊位定下来了，在东门进来第三个。要准备的东西都在这条下面说。",
                             "月底苹果酒节我们有两个摊位，要带的、要做的，都回在这条里。"],
                    ["We've got our pitch at the cider festival, third on the left from the east gate. Anything we need, "
                     "reply in this thread.", "Two stalls at the cider festival at the month's end: what to bring and what "
                     "to make, all in this thread please."])
    n_replies = 4
    times = ui(rng, k, [["09:02", "09:40", "10:15", "10:31", "10:46", "11:03"]], [["9:02 AM", "9:40 AM", "10:15 AM", "10:31 AM",
                                                                                 "10:46 AM", "11:03 AM"]])
    y = 86
    c.rect(mx + 20, y + 8, tx - mx - 40, 1, rule)
    day = ui(rng, k, ["今天"], ["Today"])
    dw = c.width(day, 12) + 24
    c.rect(mx + (tx - mx - dw) / 2, y, dw, 20, white, radius=10, outline=rule)
    c.text(mx + (tx - mx - dw) / 2 + 12, y + 2, day, 12, fg, "chrome", bold=True)
    y += 36
    y = post(c, mx + 24, y, mw, d[4], times[0], pick(rng, k, CHATTER190, EN_CHATTER190), fg, grey, "meta") + 18
    porter = others190(rng, k, 1)[0]
    y = post(c, mx + 24, y, mw, porter, times[0], pick(rng, k, ["新到的样瓶，放品鉴室后门了", "这批瓶子的颜色比上次深"],
                                                           ["Sample bottles are in, by the barn's back door",
                                                            "This lot of glass is darker than the last"]), fg, grey, "meta") + 6
    c.rect(mx + 72, y, 250, 120, (236, 232, 224), radius=8)
    for i in range(4):
        glass = rng.choice([(90, 120, 60), (150, 110, 50), (70, 90, 60)])
        bottle(c, mx + 96 + i * 56, y + 14, 36, 96, glass=glass, stopper=(200, 180, 120))
    y += 140
    y = post(c, mx + 24, y, mw, d[1], times[1], festival, fg, grey, "meta")
    faces = [k["asker"], me, d[2]]
    for i, who in enumerate(faces):
        face(c, mx + 72 + i * 18, y + 6, 22, who)
    folded = ui(rng, k, ["{n} 条回复"], ["{n} replies"]).format(n=n_replies)
    c.text(mx + 72 + len(faces) * 18 + 12, y + 8, folded, 13, accent, "chrome", bold=True)
    c.text(mx + 72 + len(faces) * 18 + 30 + c.width(folded, 13, True), y + 9,
           ui(rng, k, ["最后回复 {t}"], ["Last reply {t}"]).format(t=times[5]), 12, grey, "time")
    y += 46
    y = post(c, mx + 24, y, mw, d[3], times[2], "@%s %s" % (d[5], pick(rng, k, ["下午品鉴室你顶一下我的班？", "冰柜里那桶干型的谁开的？"],
                                                                       ["can you cover my shift in the barn this afternoon?",
                                                                        "who opened the keg of dry in the cold room?"])),
             fg, grey, "meta") + 18
    if y < c.h - 200:
        y = post(c, mx + 24, y, mw, d[5], times[3], pick(rng, k, ["可以，三点到", "不是我，昨天就开着了"], ["Fine, I'm there from three",
                                                                                        "Not me, it was open yesterday"]),
                 fg, grey, "meta") + 18
    c.rect(mx + 24, c.h - 70, tx - mx - 48, 48, white, radius=8, outline=(200, 200, 206))
    c.text(mx + 40, c.h - 55, ui(rng, k, ["发消息到 #{c}"], ["Message #{c}"]).format(c=chans[1]), 13, grey, "chrome")
    # the thread
    c.rect(tx, 0, 1, c.h, rule)
    px, pw = tx + 20, c.w - tx - 40
    c.text(px, 18, ui(rng, k, ["话题"], ["Thread"]), 17, fg, "chrome", bold=True)
    c.text(px + c.width(ui(rng, k, ["话题"], ["Thread"]), 17, True) + 10, 22, "# " + chans[1], 12, grey, "chrome")
    c.text_right(c.w - 20, 16, "×", 20, grey, "chrome")
    c.rect(tx, 70, c.w - tx, 1, rule)
    request = asked(rng, k, joined=rng.random() < 0.6)
    context = pick(rng, k, ["去年的摊位光秃秃的，路过的人都不知道我们卖什么。", "今年新来的几家酒坊都做得很像样。"],
                   ["Last year our stall was bare and people walked past not knowing what we sold.",
                    "The new cider makers at the festival all had smart stalls last year."])
    replies = [(d[2], times[2], pick(rng, k, ["桌布和试饮杯我来带", "发电机我去借"], ["I'll bring the tablecloths and tasting cups",
                                                                        "I'll borrow the generator"]), "meta"),
               (d[4], times[3], pick(rng, k, ["收银机要不要带两台？", "帐篷的绳子上次断了一根"], ["Shall we take both card readers?",
                                                                                 "One of the gazebo ropes broke last time"]), "meta"),
               (k["asker"], times[4], context + "\n" + request, "body"),
               (me, times[5], pick(rng, k, ACKS190, EN_ACKS190), "meta")]

    def thread(c, replies, y):
        y = post(c, px, y, pw, d[1], times[1], festival, fg, grey, "meta") + 16
        c.text(px, y, folded, 12, grey, "chrome")
        c.rect(px + c.width(folded, 12) + 12, y + 8, pw - c.width(folded, 12) - 12, 1, rule)
        y += 30
        for who, when, text, role in replies:
            if role == "body":  # her reason first, then the request
                first, rest = text.split("\n", 1)
                yy = post(c, px, y, pw, who, when, first, fg, grey, "meta", head_role="sender")
                y = lines_at(c, px + 48, yy, rest, 14, fg, "body", pw - 48, 1.5) + 18
            else:
                y = post(c, px, y, pw, who, when, text, fg, grey, "meta") + 18
        return y

    while thread(Canvas(c.w, 3000, 1, white, fonts), replies, 90) > c.h - 84 and replies[0][0] != k["asker"]:
        replies.pop(0)
    thread(c, replies, 90)
    c.rect(px, c.h - 70, pw, 48, white, radius=8, outline=(200, 200, 206))
    c.text(px + 16, c.h - 55, ui(rng, k, ["回复…"], ["Reply…"]), 13, grey, "chrome")
    return c, k["truth"]


def cx_trade_mail(rng, scale, fonts):
    """The trade sales mail in a three-pane client: folders, the message list (a courier's, the duty office's and
    others round the selected one), and the reading pane with From (the asker), To (the designer, signed in) and Cc
    rows, her note with the request and her signature, and the trade customer's original message under it (a pub
    group's or a farm shop's buyer, a market's organiser) with its own From, Sent, To and Subject lines."""
    entry = rng.choice(MAIL190)
    k = content190(rng, ([entry[0]], [entry[1]]), rng.choice(entry[2]), no_size=0.1)
    quoted = pick(rng, k, [entry[5][0]], [entry[5][1]])
    job = pick(rng, k, [entry[4][0]], [entry[4][1]])
    c = Canvas(1320, 820, scale, (255, 255, 255), fonts)
    fg, grey, rule = (30, 32, 38), (110, 114, 122), (224, 226, 230)
    accent = rng.choice([(0, 94, 166), (130, 40, 50), (40, 110, 70)])
    d = k["decoys"]
    me, buyer = d[0], d[3]
    house = pick(rng, k, *HOUSE190)
    pub = pick(rng, k, *entry[3])
    c.rect(0, 0, c.w, 48, accent)
    c.text(20, 13, ui(rng, k, ["邮件"], ["Mail"]), 16, (255, 255, 255), "chrome", bold=True)
    c.rect(250, 9, 440, 30, mix(accent, (255, 255, 255), 0.2), radius=4)
    c.text(264, 15, ui(rng, k, ["搜索邮件和联系人"], ["Search mail and people"]), 12, (232, 238, 244), "chrome")
    face(c, c.w - 44, 8, 32, me)
    c.text_right(c.w - 54, 15, me, 13, (255, 255, 255), "meta")
    # folders
    c.rect(0, 48, 190, c.h - 48, (245, 246, 248))
    c.rect(16, 62, 158, 34, accent, radius=4)
    c.text(40, 69, ui(rng, k, ["新邮件"], ["New message"]), 13, (255, 255, 255), "chrome")
    for i, f in enumerate(ui(rng, k, [["收件箱  %d", "已发送", "草稿", "酒馆客户", "集市", "归档"]],
                              [["Inbox  %d", "Sent Items", "Drafts", "Pubs", "Markets", "Archive"]])):
        if i == 0:
            c.rect(0, 112, 190, 34, mix((255, 255, 255), accent, 0.15))
        c.text(28, 120 + i * 38, f.replace("%d", str(rng.randrange(4, 40))), 13, fg, "chrome", bold=i == 0)
    # the list
    lx, lw = 190, 340
    c.rect(lx, 48, 1, c.h - 48, rule)
    c.rect(lx + lw, 48, 1, c.h - 48, rule)
    subject = capital(pick(rng, k, ["转给你：{p}的{d}", "{d}（{p}）"], ["FW: {d} for {p}", "{D} - {p}"]).format(
        d=k["deliverable"], D=capital(k["deliverable"]), p=pub))
    more = others190(rng, k, 2)
    rows = [(d[4], pick(rng, k, ["周五的托盘取货时间", "物流单号已更新"], ["Pallet collection on Friday", "Tracking number updated"])),
            (d[5], pick(rng, k, ["酒税申报提醒", "品鉴室十月排班"], ["Duty return reminder", "Barn rota for October"])),
            (more[0], pick(rng, k, ["能订两桶干型的吗", "婚宴想要四十瓶"], ["Two kegs of the dry?", "Forty bottles for a wedding"])),
            (d[2], pick(rng, k, ["瓶子到货了，少了一托", "新软木塞样品"], ["Bottles arrived, one pallet short", "New cork samples"])),
            (more[1], pick(rng, k, ["今年还收野苹果吗", "果园参观能带狗吗"],
                           ["Still buying windfalls this year?", "Are dogs allowed on the orchard walk?"])),
            (d[1], pick(rng, k, ["第三季度销量汇总", "集市摊位费发票"], ["Q3 sales by account", "Market pitch invoice"]))]
    rows.insert(rng.randrange(3), (k["asker"], subject))
    stamps = ui(rng, k, [["10:48", "09:16", "08:02", "昨天", "周二", "周一", "10月3日"]],
                [["10:48", "09:16", "08:02", "Yesterday", "Tue", "Mon", "3 Oct"]])
    y = 62
    for i, (who, subj) in enumerate(rows):
        sel = who == k["asker"]
        if sel:
            c.rect(lx + 1, y - 8, lw - 1, 84, mix((255, 255, 255), accent, 0.12))
            c.rect(lx + 1, y - 8, 4, 84, accent)
        elif i < 2 and rng.random() < 0.5:  # unread
            c.circle(lx + 6, y + 4, 7, accent)
        c.text(lx + 18, y, fit(c, who, 13, lw - 110), 13, fg, "meta", bold=sel)
        c.text_right(lx + lw - 14, y + 1, stamps[i], 11, grey, "time")
        c.text(lx + 18, y + 22, fit(c, subj, 12, lw - 36), 12, fg, "meta")
        c.text(lx + 18, y + 42, fit(c, pick(rng, k, ["你好，详见下文……", "附件请查收……"], ["Hello, see below…", "Attached is…"]), 12, lw - 36), 12,
               grey, "meta")
        c.rect(lx + 1, y + 76, lw - 1, 1, rule)
        y += 84
    # the reading pane
    x = lx + lw + 30
    w = c.w - x - 30
    labels = ui(rng, k, [("发件人：", "收件人：", "抄送：")], [("From:", "To:", "Cc:")])
    address = "%s@%s" % (rng.choice(["trade", "sales", "orders"]), HOUSE_MAIL190[house])
    mail_heads(c, x, w, subject, k["asker"], labels, address, me, d[1], (fg, grey))
    sent = stamps[[r[0] for r in rows].index(k["asker"])]  # the list's time of her mail, which came in today
    c.text_right(x + w, 104, ui(rng, k, ["10月8日 周三 {t}"], ["Wed 8 Oct, {t}"]).format(t=sent), 12, grey, "time")
    c.rect(x, 174, w, 1, rule)
    y = 192
    y = lines_at(c, x, y, pick(rng, k, ["{n}，你好：", "{n}："], ["Hi {n},", "Morning {n},"]).format(n=me), 14, fg, "meta", w) + 4
    context = pick(rng, k, ["{p}的{r}{b}来信了（原邮件在下面），这个客户对我们挺重要。", "转一封{p}那边{b}（{r}）的邮件，你先看看。"],
                   ["{b}, the {r} at {p}, has written (the original is below); they matter to us.",
                    "Passing on a note from {b} at {p} (their {r}), see underneath."]).format(p=pub, b=buyer, r=job)
    y = lines_at(c, x, y, context, 14, fg, "meta", w, 1.6) + 2
    y = lines_at(c, x, y, asked(rng, k, joined=rng.random() < 0.6), 14, fg, "body", w, 1.6) + 10
    y = lines_at(c, x, y, pick(rng, k, ["谢谢！"], ["Thanks ever so,"]), 14, fg, "meta", w) + 2
    c.text(x, y, k["asker"], 14, fg, "sender", bold=True)
    c.text(x, y + 22, ui(rng, k, ["{h} · 渠道销售"], ["Trade sales · {h}"]).format(h=house), 12, grey, "meta")
    c.text(x, y + 40, ui(rng, k, ["手机 138 {a} {b}"], ["M 07700 9{a}"]).format(a=rng.randrange(1000, 9999), b=rng.randrange(1000, 9999)),
           12, grey, "meta")
    y += 78
    c.rect(x, y, w, 1, rule)
    y += 10
    theirs = pick(rng, k, ["关于{d}", "{p}：{d}"], ["{p}: {d}", "Re the {d}"]).format(d=k["deliverable"], p=pub)
    local = "".join(ch for ch in buyer.lower() if ch.isascii() and ch.isalpha()) or ("caigou" if entry[4][1] == "buyer" else "zhaoshang")
    domain = TRADE_MAIL190[pub]
    head = ui(rng, k, [["-----原始邮件-----", "发件人：{b} <{m}>", "发送时间：2025年10月7日 星期二 17:42", "收件人：{a}", "主题：{s}"]],
              [["-----Original Message-----", "From: {b} <{m}>", "Sent: Tuesday, 7 October 2025 17:42", "To: {a}", "Subject: {s}"]])
    for j, h in enumerate(head):
        h = h.format(b=buyer, m="%s@%s" % (local, domain), a=k["asker"], s=theirs)
        c.text(x, y, fit(c, h, 12, w), 12, fg if j == 0 else grey, "quote", bold=j == 0)
        y += 20
    y += 8
    for ln in wrap(c, quoted, 13, w - 10):
        if y + 22 > c.h - 10:
            break
        c.text(x, y, ln, 13, grey, "quote")
        y += 21
    if y + 30 < c.h - 10:
        c.text(x, y + 6, "%s · %s" % (buyer, pub), 13, grey, "quote")
    return c, k["truth"]


def cx_harvest_popup(rng, scale, fonts):
    """The orchard's harvest app on a tablet: the day's picking by block (the variety, each team's leader, bins filled,
    the state), the day's totals and the blocks' map; the supervisor named in the header and the signed-in designer
    at the top; the page dimmed under a message popped up over it, "New message from" the asker, her words holding
    the request, with Reply and Later."""
    k = content190(rng, *novel.item(rng, POPUP190), no_size=0.1)
    c = Canvas(1180, 820, scale, (243, 245, 240), fonts)
    fg, grey, rule = (30, 36, 30), (108, 116, 106), (220, 226, 216)
    accent = rng.choice([(64, 128, 60), (170, 60, 40), (40, 110, 140)])
    white = (255, 255, 255)
    d = k["decoys"]
    me = d[0]
    house = pick(rng, k, *HOUSE190)
    c.rect(0, 0, c.w, 26, (20, 24, 20))
    c.text(18, 5, rng.choice(["9:41", "10:26", "14:08"]), 12, white, "chrome", bold=True)
    c.text_right(c.w - 18, 5, "%d%%" % rng.randrange(30, 95), 12, white, "chrome")
    c.rect(0, 26, 180, c.h - 26, mix(accent, (0, 0, 0), 0.45))
    c.text(22, 44, ui(rng, k, ["果园通"], ["Orchard Ledger"]), 17, white, "chrome", bold=True)
    for i, m in enumerate(ui(rng, k, [["采摘", "区块", "果箱", "人员", "打药记录", "报表"]], [["Picking", "Blocks", "Bins", "Crew",
                                                                                      "Spray log", "Reports"]])):
        if i == 0:
            c.rect(0, 92 + i * 46, 180, 42, mix(accent, (0, 0, 0), 0.2))
        c.text(26, 103 + i * 46, m, 14, (232, 238, 230), "chrome", bold=i == 0)
    c.rect(180, 26, c.w - 180, 60, white)
    c.rect(180, 86, c.w - 180, 1, rule)
    c.text(204, 38, ui(rng, k, ["今日采摘 · 10月11日"], ["Today's picking · 11 Oct"]), 18, fg, "chrome", bold=True)
    c.text(204, 64, ui(rng, k, ["{h} · 现场负责人：{n}"], ["{h} · Supervisor: {n}"]).format(h=house, n=d[5]), 12, grey, "meta")
    face(c, c.w - 50, 40, 32, me)
    c.text_right(c.w - 60, 47, me, 13, fg, "meta")
    # the day's totals
    stats = [(ui(rng, k, ["已装果箱"], ["Bins filled"]), str(rng.randrange(30, 80))),
             (ui(rng, k, ["估重（吨）"], ["Est. tonnes"]), "%.1f" % rng.uniform(9, 26)),
             (ui(rng, k, ["在岗人数"], ["Pickers on"]), str(rng.randrange(14, 40)))]
    for i, (label, value) in enumerate(stats):
        sx = 204 + i * 190
        c.rect(sx, 104, 174, 78, white, radius=10, outline=rule)
        c.text(sx + 16, 116, label, 12, grey, "chrome")
        c.text(sx + 16, 136, value, 26, fg, "meta", bold=True)
    # the blocks
    heads = ui(rng, k, [["区块", "品种", "组长", "果箱", "状态"]], [["Block", "Variety", "Team leader", "Bins", "Status"]])
    xs = [204, 290, 420, 600, 670]
    y = 204
    c.rect(190, y - 10, 590, 40, mix(white, accent, 0.08))
    for xx, h in zip(xs, heads):
        c.text(xx, y, h, 12, grey, "chrome", bold=True)
    y += 40
    leaders = [d[1], d[2], d[4]] + others190(rng, k, 3)
    states = ui(rng, k, [["采摘中", "已完成", "待采", "暂停"]], [["Picking", "Done", "Next", "Paused"]])
    filled = [(3, 12), (12, 19), (0, 1), (1, 7)]  # bins go with the block's state
    for r in range(6):
        c.rect(190, y - 10, 590, 1, rule)
        c.text(xs[0], y, "%s%d" % ("ABCD"[r % 4], 1 + r // 2 + r % 3), 13, fg, "meta", bold=True)
        c.text(xs[1], y, pick(rng, k, *VARIETIES190), 13, fg, "meta")
        face(c, xs[2], y - 3, 22, leaders[r])
        c.text(xs[2] + 30, y, fit(c, leaders[r], 13, 140), 13, fg, "meta")
        state = rng.randrange(len(states))
        c.text(xs[3], y, str(rng.randrange(*filled[state])), 13, fg, "meta")
        chip(c, xs[4], y - 3, states[state], 11, fg, mix(white, accent, 0.18), "chrome")
        y += 46
    # the weighbridge's last readings
    y += 10
    weighed = ui(rng, k, ["过磅 {b} 号箱 · {w} 公斤"], ["weighed bin {b}, {w} kg"])
    log = [(who, weighed.format(b=rng.randrange(100, 400), w=rng.randrange(280, 420)), t)
           for who, t in zip([d[5], leaders[0], d[5], leaders[2], leaders[1], d[5]],
                             ["13:52", "13:31", "12:58", "12:40", "12:17", "11:55"])]
    c.rect(204, y, 560, min(c.h - y - 20, 60 + 32 * len(log)), white, radius=10, outline=rule)
    c.text(220, y + 14, ui(rng, k, ["过磅记录"], ["Weighbridge"]), 13, fg, "chrome", bold=True)
    timeline(c, 220, y + 46, 528, log, (fg, grey, accent), cut=80)
    # the map
    gx, gy, gw, gh = 800, 104, 356, 460
    c.rect(gx, gy, gw, gh, white, radius=10, outline=rule)
    c.text(gx + 16, gy + 14, ui(rng, k, ["区块地图"], ["Block map"]), 13, fg, "chrome", bold=True)
    for bi in range(4):
        bx, by = gx + 18 + (bi % 2) * 166, gy + 46 + (bi // 2) * 200
        c.rect(bx, by, 154, 186, (222, 234, 210), radius=6)
        c.text(bx + 8, by + 6, "ABCD"[bi], 12, fg, "meta", bold=True)
        for tj in range(4):
            for ti in range(4):
                tree(c, rng, bx + 14 + ti * 34, by + 28 + tj * 38, 28, 32, n=2)
    # the message over the dimmed page
    c.image = Image.blend(c.image, Image.new("RGB", c.image.size, (0, 0, 0)), 0.45)
    c.draw = ImageDraw.Draw(c.image)
    pw = 540
    note = asked(rng, k, joined=rng.random() < 0.6)
    context = pick(rng, k, ["今天新来了十几个采摘工，好多人分不清区块。", "合作社下周来查果箱的来源记录。"],
                    ["A dozen new pickers started today and half of them can't tell the blocks apart.",
                     "The co-op are checking where our bins came from next week."])
    paras = [(wrap(c, context, 15, pw - 56), "meta"), (wrap(c, note, 15, pw - 56), "body")]
    ph = 202 + 24 * sum(len(lines) for lines, _ in paras)
    px, py = (c.w - pw) / 2, max(60, (c.h - ph) / 2)
    hide_under(c, px, py, pw, ph)
    c.rect(px + 4, py + 6, pw, ph, (20, 20, 20), radius=16)
    c.rect(px, py, pw, ph, white, radius=16)
    face(c, px + 28, py + 26, 44, k["asker"])
    named(c, px + 86, py + 26, fit(c, ui(rng, k, ["{n} 发来一条消息"], ["New message from {n}"]).format(n=k["asker"]), 16, pw - 130),
          k["asker"], 16, fg, "meta", bold=True)
    c.text(px + 86, py + 50, ui(rng, k, ["果园通 · 刚刚"], ["Orchard Ledger · just now"]), 12, grey, "time")
    c.text_right(px + pw - 22, py + 22, "×", 20, grey, "chrome")
    yy = py + 96
    for lines, role in paras:
        for ln in lines:
            c.text(px + 28, yy, ln, 15, fg, role)
            yy += 24
        yy += 6
    labels = ui(rng, k, [("稍后", "回复")], [("Later", "Reply")])
    bw = (pw - 70) / 2
    by = py + ph - 62
    c.rect(px + 28, by, bw, 40, white, radius=8, outline=rule)
    c.text(px + 28 + (bw - c.width(labels[0], 14)) / 2, by + 10, labels[0], 14, fg, "chrome")
    c.rect(px + 42 + bw, by, bw, 40, accent, radius=8)
    c.text(px + 42 + bw + (bw - c.width(labels[1], 14, True)) / 2, by + 10, labels[1], 14, white, "chrome", bold=True)
    return c, k["truth"]


def cx_work_order(rng, scale, fonts):
    """The cider house's cellar system open on a design work order: its number and state along the stages; label and
    value rows (requested by the asker, her team, the orchard block it is for, assigned to the designer, reviewed by
    the manager, the size and the date needed), the description with the request, the followers; the log down the
    right (who changed what, a note @-mentioning someone, the asker's "created"). The signed-in user at the top."""
    k = content190(rng, *novel.item(rng, RECORD190), no_size=0.1, no_deadline=0.1)
    c = Canvas(1300, 800, scale, (240, 240, 236), fonts)
    fg, grey, rule = (34, 32, 30), (112, 110, 104), (222, 220, 214)
    accent = rng.choice([(120, 60, 40), (50, 100, 60), (60, 70, 140)])
    white = (255, 255, 255)
    d = k["decoys"]
    house = pick(rng, k, *HOUSE190)
    c.rect(0, 0, c.w, 50, mix(accent, (0, 0, 0), 0.35))
    c.text(20, 14, ui(rng, k, ["酒窖台账"], ["Cellarbook"]), 17, white, "chrome", bold=True)
    for i, m in enumerate(ui(rng, k, [["销售", "库存", "发酵", "果园", "设计工单"]], [["Sales", "Stock", "Ferments", "Orchard", "Design orders"]])):
        mx = 190 + i * 120
        c.text(mx, 16, m, 13, white if i == 4 else (220, 214, 208), "chrome", bold=i == 4)
        if i == 4:
            c.rect(mx, 44, c.width(m, 13, True), 3, (240, 200, 90))
    face(c, c.w - 46, 9, 32, d[5])
    c.text_right(c.w - 56, 16, d[5], 13, white, "meta")
    no = "WO-%04d" % rng.randrange(1000, 9999)
    c.text(24, 66, ui(rng, k, ["{h} / 设计工单 / {n}"], ["{h} / Design orders / {n}"]).format(h=house, n=no), 12, grey, "chrome")
    x = 24
    for b in ui(rng, k, [["编辑", "打印", "复制"]], [["Edit", "Print", "Duplicate"]]):
        bw = c.width(b, 13) + 28
        c.rect(x, 90, bw, 30, white, radius=4, outline=rule)
        c.text(x + 14, 96, b, 13, fg, "chrome")
        x += bw + 8
    stages = ui(rng, k, [["草稿", "已提交", "审核通过", "设计中", "完成"]], [["Draft", "Submitted", "Approved", "In design", "Done"]])
    at = rng.choice([2, 3])  # approved, or the designer has started
    sx = c.w - 24
    for i in reversed(range(len(stages))):
        sw = c.width(stages[i], 12, i == at) + 30
        sx -= sw
        c.rect(sx, 90, sw - 2, 30, accent if i == at else (228, 226, 220), radius=4)
        c.text(sx + 14, 97, stages[i], 12, white if i == at else grey, "chrome", bold=i == at)
    # the record
    px, pw = 24, 840
    c.rect(px, 136, pw, c.h - 156, white, radius=6, outline=rule)
    c.text(px + 24, 154, no, 19, fg, "meta", bold=True)
    c.text(px + 24, 184, fit(c, capital(k["deliverable"]), 16, pw - 48), 16, fg, "meta")
    c.rect(px + 24, 214, pw - 48, 1, rule)
    team = pick(rng, k, ["果园组", "品鉴室", "酒坊门店"], ["Orchard team", "Tasting barn", "Farm shop"])
    block = pick(rng, k, ["C2 老树区 · {v}", "A4 新植区 · {v}"], ["C2 old standards · {v}", "A4 new bush trees · {v}"]).format(
        v=pick(rng, k, *VARIETIES190))
    rows = [(ui(rng, k, ["申请人"], ["Requested by"]), k["asker"], "sender"),
            (ui(rng, k, ["所属部门"], ["Team"]), team, "meta"),
            (ui(rng, k, ["关联区块"], ["Orchard block"]), block, "meta"),
            (ui(rng, k, ["指派给"], ["Assigned to"]), d[0], "meta"),
            (ui(rng, k, ["审核人"], ["Reviewed by"]), d[1], "meta"),
            (ui(rng, k, ["成品尺寸"], ["Finished size"]), dash(k["size_text"]), "body"),
            (ui(rng, k, ["需要日期"], ["Date needed"]), dash(due(k)), "body")]
    y = face_rows(c, px + 24, 232, rows, (k["asker"], d[0], d[1]), 150, pw - 210, fg, grey, step=36)
    c.rect(px + 24, y + 2, pw - 48, 1, rule)
    y += 18
    c.text(px + 24, y, ui(rng, k, ["需求说明"], ["Description"]), 14, grey, "chrome")
    context = pick(rng, k, ["{n}说今年来果园参观的人比哪年都多。", "冬天剪枝的时候正好可以一起弄。"],
                    ["{n} says we've had more visitors in the orchard this year than ever.",
                     "It can all happen while we're pruning this winter."]).format(n=d[2])
    text = asked(rng, k, size=False, deadline=False)
    c.rect(px + 24, y + 26, pw - 48, 150, (250, 250, 248), radius=4, outline=rule)
    yy = lines_at(c, px + 38, y + 38, context, 14, fg, "meta", pw - 76, 1.6) if rng.random() < 0.6 else y + 38
    lines_at(c, px + 38, yy, text, 14, fg, "body", pw - 76, 1.6)
    y += 196
    c.text(px + 24, y, ui(rng, k, ["关注者"], ["Followers"]), 13, grey, "chrome")
    for i, who in enumerate((d[3], d[4])):
        fx = px + 120 + i * 200
        face(c, fx, y - 4, 24, who)
        c.text(fx + 32, y, fit(c, who, 13, 160), 13, fg, "meta")
    c.text(px + 24, y + 40, ui(rng, k, ["附件：老树照片_C2.zip（8.6MB）"], ["Attachment: old-trees-C2.zip (8.6 MB)"]), 12, accent, "meta")
    # the log
    lx = px + pw + 20
    lw = c.w - lx - 24
    c.rect(lx, 136, lw, c.h - 156, white, radius=6, outline=rule)
    c.text(lx + 18, 154, ui(rng, k, ["日志"], ["Log"]), 15, fg, "chrome", bold=True)
    first = (d[0], ui(rng, k, ["把状态改为「{s}」"], ["moved this to {s}"]).format(s=stages[at])) if at == 3 else \
        (d[5], ui(rng, k, ["指派给 {n}"], ["assigned this to {n}"]).format(n=d[0]))
    log = [first + (ui(rng, k, ["今天 08:14"], ["Today 08:14"]),),
           (d[1], ui(rng, k, ["审核通过"], ["approved it"]), ui(rng, k, ["昨天 17:30"], ["Yesterday 17:30"])),
           (d[4], "@%s %s" % (d[3], pick(rng, k, ["老树的编号表在共享盘", "这片区周三要打药，别进去拍照"],
                                            ["the old trees' numbers are on the shared drive",
                                             "the block's sprayed on Wednesday, keep out for photos"])),
            ui(rng, k, ["昨天 15:02"], ["Yesterday 15:02"])),
           (k["asker"], ui(rng, k, ["创建了工单"], ["created this order"]), ui(rng, k, ["昨天 11:26"], ["Yesterday 11:26"]))]
    y = 192
    for who, what, when in log:
        face(c, lx + 18, y, 26, who)
        yy = lines_at(c, lx + 54, y + 2, "%s %s" % (who, what), 13, fg, "meta", lw - 72)
        c.text(lx + 54, yy, when, 11, grey, "time")
        y = yy + 30
    c.rect(lx + 18, y, lw - 36, 1, rule)
    y += 16
    c.text(lx + 18, y, ui(rng, k, ["相关单据"], ["Linked records"]), 13, grey, "chrome")
    linked = [(ui(rng, k, ["采购单 PO-{n}"], ["PO-{n}"]).format(n=rng.randrange(300, 900)), ui(rng, k, ["已下单"], ["Ordered"]),
               ui(rng, k, ["10月2日"], ["2 Oct"])),
              (ui(rng, k, ["剪枝计划 冬季"], ["Winter pruning plan"]), ui(rng, k, ["草稿"], ["Draft"]), ui(rng, k, ["9月28日"], ["28 Sep"]))]
    timeline(c, lx + 18, y + 30, lw - 36, [(None, "%s · %s" % (a, b), t) for a, b, t in linked], (fg, grey, accent), cut=80)
    return c, k["truth"]


def cx_wassail_event(rng, scale, fonts):
    """A desktop calendar with a wassail walk-through's event page open: the title, when and where, the calendar it is
    on (the designer's, signed in) and the alert; the guests down the right, the asker first with "Organiser" under
    her name, the others with their answers; the description she wrote with the request. The event's own date is
    not the deadline."""
    k = wassail190(rng, *novel.item(rng, EVENT190), no_size=0.15)
    c = Canvas(1320, 820, scale, (255, 255, 255), fonts)
    fg, grey, rule = (32, 33, 36), (95, 99, 104), (218, 220, 224)
    accent = rng.choice([(26, 115, 232), (11, 128, 67), (180, 70, 40)])
    white = (255, 255, 255)
    d = k["decoys"]
    me = d[0]
    house = pick(rng, k, *HOUSE190)
    c.rect(0, 0, c.w, 60, white)
    c.rect(0, 60, c.w, 1, rule)
    c.text(24, 18, "<", 20, grey, "chrome")
    c.text(52, 18, ui(rng, k, ["日历"], ["Calendar"]), 18, fg, "chrome")
    face(c, c.w - 50, 14, 32, me)
    c.text_right(c.w - 60, 21, me, 13, grey, "meta")
    x = 80
    title = pick(rng, k, ["祈福夜走场：{h}老果园", "{h}祈福夜筹备碰头"], ["Wassail walk-through at {h}", "{h} wassail: planning"]).format(h=house)
    c.rect(x - 30, 96, 18, 18, accent, radius=4)
    c.text(x, 86, fit(c, title, 24, 700), 24, fg, "meta")
    when = ui(rng, k, ["12月6日 星期六 · 15:00 – 16:30"], ["Saturday, 6 December · 3:00 – 4:30 PM"])
    c.text(x, 128, when, 14, fg, "time")
    c.text(x, 152, ui(rng, k, ["不重复"], ["Does not repeat"]), 13, grey, "chrome")
    rows = [(ui(rng, k, ["地点"], ["Location"]), pick(rng, k, ["{h} 老果园西头谷仓"], ["The old orchard barn, {h}"]).format(h=house)),
            (ui(rng, k, ["提醒"], ["Alert"]), ui(rng, k, ["提前 1 小时"], ["1 hour before"])),
            (ui(rng, k, ["日历"], ["Calendar"]), me),
            (ui(rng, k, ["显示为"], ["Show as"]), ui(rng, k, ["忙碌"], ["Busy"]))]
    y = 196
    for label, value in rows:
        c.circle(x - 30, y + 2, 16, mix(white, grey, 0.4))
        c.text(x, y, label, 12, grey, "chrome")
        c.text(x + 110, y, fit(c, value, 14, 560), 14, fg, "meta")
        y += 40
    c.rect(x, y + 4, 700, 1, rule)
    y += 24
    c.text(x, y, ui(rng, k, ["说明"], ["Description"]), 13, grey, "chrome", bold=True)
    y += 28
    greet = pick(rng, k, ["各位，周六下午去果园把祈福夜的路线走一遍：火把在哪点、唱歌在哪棵树下、吐司挂哪。",
                          "周六走一遍场，顺便量一下谷仓门口能挂多大的东西。"],
                  ["Saturday afternoon we'll walk the wassail route: where the torches light, which tree we sing to, where "
                   "the toast goes up.", "A walk round on Saturday, and we'll measure what can hang over the barn door."])
    y = lines_at(c, x, y, greet, 14, fg, "meta", 700, 1.6) + 10
    y = lines_at(c, x, y, asked(rng, k, joined=rng.random() < 0.5), 14, fg, "body", 700, 1.6) + 10
    y = lines_at(c, x, y, pick(rng, k, ["穿雨靴，果园里很泥。", "热苹果酒管够。"], ["Wellies, please: it's muddy.",
                                                                  "There'll be mulled cider."]), 14, fg, "meta", 700, 1.6) + 18
    if y + 60 < c.h - 10:
        c.rect(x, y, 240, 44, (248, 249, 250), radius=6, outline=rule)
        c.rect(x + 12, y + 10, 18, 24, (219, 68, 55), radius=3)
        c.text(x + 40, y + 4, ui(rng, k, ["祈福夜路线图.pdf"], ["wassail-route.pdf"]), 12, fg, "meta")
        c.text(x + 40, y + 22, "%.1f MB" % rng.uniform(0.3, 3.4), 11, grey, "meta")
    # the guests
    gx = 880
    c.rect(gx - 30, 80, 1, c.h - 100, rule)
    c.text(gx, 90, ui(rng, k, ["邀请对象"], ["Guests"]), 16, fg, "chrome", bold=True)
    guests = [(k["asker"], ui(rng, k, ["组织者"], ["Organiser"]), None), (me, None, "yes"),
              (d[1], None, "yes"), (d[2], None, "maybe"), (d[3], None, "no"), (d[4], None, None)]
    yes = sum(1 for g in guests if g[2] == "yes") + 1
    c.text(gx, 122, ui(rng, k, ["{n} 位 · {a} 位接受"], ["{n} guests · {a} yes"]).format(n=len(guests), a=yes), 12, grey, "chrome")
    c.rect(gx, 150, 380, 36, white, radius=6, outline=rule)
    c.text(gx + 12, 158, ui(rng, k, ["添加邀请对象"], ["Add guests"]), 13, grey, "chrome")
    y = 206
    marks = {"yes": (None, (30, 140, 60)), "maybe": ("?", (200, 140, 20)), "no": ("×", (200, 60, 50))}
    for who, note, answer in guests:
        face(c, gx, y, 34, who)
        c.text(gx + 46, y + (0 if note else 8), fit(c, who, 14, 290), 14, fg, "sender" if who == k["asker"] else "meta")
        if note:
            c.text(gx + 46, y + 20, note, 11, grey, "chrome")
        if answer:  # the answer's badge on the face's corner
            mark, colour = marks[answer]
            c.circle(gx + 21, y + 19, 18, white)
            c.circle(gx + 23, y + 21, 14, colour)
            if mark:
                c.text(gx + 26, y + 20, mark, 10, white, "chrome", bold=True)
            else:
                tick(c, gx + 26, y + 25, 8, white)
        y += 52
    c.text(gx, y + 10, ui(rng, k, ["邀请对象可以："], ["Guests can:"]), 13, fg, "chrome", bold=True)
    for i, perm in enumerate(ui(rng, k, [["修改活动", "邀请他人", "查看邀请对象列表"]], [["modify event", "invite others", "see guest list"]])):
        c.rect(gx, y + 44 + i * 30, 14, 14, accent if i else white, radius=3, outline=accent)
        if i:
            tick(c, gx + 3, y + 49 + i * 30, 8, white)
        c.text(gx + 24, y + 41 + i * 30, perm, 13, fg, "chrome")
    # the answer bar
    c.rect(0, c.h - 56, c.w, 56, (248, 249, 250))
    c.rect(0, c.h - 56, c.w, 1, rule)
    c.text(x, c.h - 38, ui(rng, k, ["是否参加？"], ["Going?"]), 13, fg, "chrome")
    bx = x + 100
    for i, b in enumerate(ui(rng, k, [["是", "否", "可能"]], [["Yes", "No", "Maybe"]])):
        bw = c.width(b, 13) + 30
        c.rect(bx, c.h - 44, bw, 30, mix(white, accent, 0.2) if i == 0 else white, radius=15, outline=rule)
        c.text(bx + 15, c.h - 38, b, 13, fg, "chrome")
        bx += bw + 10
    return c, k["truth"]


def cx_barn_chalkboard(rng, scale, fonts):
    """The barn's chalkboard photographed: the week's pressing in chalk (the day, the fruit, who is on), the last
    gravities, a printed hygiene sheet signed off by someone under it, a shelf of bottles and apples; and a brown
    tag hung from a nail, handwritten to the designer with the request and signed by the asker under it."""
    k = content190(rng, *novel.item(rng, CHALK190), no_size=0.15)
    plank = rng.choice([(150, 112, 74), (128, 96, 66), (166, 128, 88)])
    c = Canvas(1000, 780, scale, plank, fonts)
    d = k["decoys"]
    for i in range(14):  # the barn's boards, upright
        c.rect(i * 74, 0, 2, c.h, mix(plank, (0, 0, 0), 0.3))
        for _ in range(5):
            gx = i * 74 + rng.uniform(6, 68)
            c.rect(gx, rng.uniform(-100, 600), 1, rng.uniform(120, 400), mix(plank, (0, 0, 0), rng.uniform(0.06, 0.16)))
    # the chalkboard
    bx, by, bw, bh = 40, 40, 570, 470
    c.rect(bx - 14, by - 14, bw + 28, bh + 28, mix(OAK, (0, 0, 0), 0.2))
    slate = rng.choice([(38, 46, 42), (34, 36, 40)])
    c.rect(bx, by, bw, bh, slate)
    for _ in range(40):  # old chalk rubbed out
        c.rect(rng.uniform(bx, bx + bw - 120), rng.uniform(by, by + bh - 10), rng.uniform(40, 120), rng.uniform(3, 8),
               mix(slate, (200, 200, 200), rng.uniform(0.03, 0.08)))
    chalk, yellow = (236, 236, 226), (240, 222, 130)
    pen_text(c, STICK190, bx + 24, by + 18, pick(rng, k, ["本周榨汁"], ["PRESSING THIS WEEK"]), 26, yellow, "chrome")
    days = pick(rng, k, [["周一", "周二", "周三", "周四", "周五"]], [["Mon", "Tue", "Wed", "Thu", "Fri"]])
    crew = [d[1], d[2], d[4]] + others190(rng, k, 2)
    fruit = VARIETIES190[1] if k["english"] else VARIETIES190[0]
    y = by + 70
    for i, day in enumerate(days):
        pen_text(c, STICK190, bx + 24, y, day, 19, chalk, "meta")
        pen_text(c, STICK190, bx + 110, y, fit(c, fruit[i % len(fruit)], 19, 190), 19, chalk, "meta")
        pen_text(c, STICK190, bx + 320, y, "— " + crew[i], 19, chalk, "meta")
        y += 40
    line(c, [(bx + 24, y + 6), (bx + bw - 30, y + 4)], chalk, 2)
    pen_text(c, STICK190, bx + 24, y + 20, pick(rng, k, ["比重"], ["Gravities"]), 19, yellow, "meta")
    for i, batch in enumerate(sorted(rng.sample(range(20, 60), 3))):
        pen_text(c, STICK190, bx + 24 + i * 170, y + 58, "B-%02d  %.3f" % (batch, rng.uniform(1.044, 1.060)), 17, chalk, "meta")
    pen_text(c, STICK190, bx + 24, y + 100, pick(rng, k, ["榨完把地冲干净！"], ["Hose the floor down after!"]), 19, chalk, "meta")
    # the hygiene sheet under it
    hx, hy = 60, 560
    c.rect(hx + 4, hy + 5, 330, 180, mix(plank, (0, 0, 0), 0.35))
    c.rect(hx, hy, 330, 180, (250, 250, 246))
    c.text(hx + 16, hy + 14, ui(rng, k, ["榨汁间卫生检查"], ["PRESS HOUSE HYGIENE CHECK"]), 14, (40, 40, 44), "chrome", bold=True)
    for j, item in enumerate(ui(rng, k, [["榨布已消毒", "碎果机已清洗", "地面已冲洗"]], [["Cloths sanitised", "Scratter washed",
                                                                                   "Floor hosed"]])):
        c.rect(hx + 16, hy + 46 + j * 28, 14, 14, None, outline=(60, 60, 64))
        tick(c, hx + 18, hy + 50 + j * 28, 12, (30, 50, 140), 2.4)
        c.text(hx + 40, hy + 44 + j * 28, item, 13, (40, 40, 44), "meta")
    c.text(hx + 16, hy + 136, ui(rng, k, ["检查人："], ["Checked by: "]), 13, (40, 40, 44), "chrome")
    pen_text(c, HAND190, hx + 16 + c.width(ui(rng, k, ["检查人："], ["Checked by: "]), 13) + 8, hy + 132, d[3], 17, (30, 50, 140), "meta")
    # the shelf
    sy = 640
    c.rect(420, sy, 560, 14, mix(OAK, (0, 0, 0), 0.25))
    for i in range(3):
        bottle(c, 440 + i * 56, sy - 120, 44, 120, glass=rng.choice([(90, 120, 60), (150, 110, 50), (200, 200, 190)]),
               stopper=(200, 180, 120))
    for i in range(5):
        apple(c, 640 + i * 40, sy - 30, 30, rng.choice(SKINS))
    barrel(c, 860, sy - 96, 100, 96)
    # the tag on its nail
    lines = in_pen(c, HAND190, wrap, asked(rng, k, joined=True), 19, 320 - 44)
    tx, ty, tw, th = 650, 70, 320, max(320, 210 + 34 * len(lines))
    c.circle(tx + tw / 2 - 6, ty - 34, 12, (90, 90, 96))
    line(c, [(tx + tw / 2, ty - 28), (tx + tw / 2 - 30, ty + 24)], (230, 226, 210), 2)
    line(c, [(tx + tw / 2, ty - 28), (tx + tw / 2 + 30, ty + 24)], (230, 226, 210), 2)
    kraft = (212, 182, 136)
    c.rect(tx + 5, ty + 6, tw, th, mix(plank, (0, 0, 0), 0.35), radius=8)
    c.rect(tx, ty, tw, th, kraft, radius=8)
    c.circle(tx + tw / 2 - 14, ty + 12, 28, mix(kraft, (255, 255, 255), 0.4))
    c.circle(tx + tw / 2 - 6, ty + 20, 12, plank)
    pen = rng.choice([(30, 40, 90), (34, 30, 30)])
    y = ty + 64
    pen_text(c, HAND190, tx + 20, y, pick(rng, k, ["给 {n}（设计）："], ["For {n} (design):"]).format(n=d[0]), 18, pen, "meta")
    y += 40
    for ln in lines:
        pen_text(c, HAND190, tx + 22, y, ln, 19, pen, "body")
        y += 34
    pen_text(c, HAND190, tx + 22, y, pick(rng, k, ["多谢！"], ["Much obliged!"]), 18, pen, "meta")
    sign = pick(rng, k, ["—— "], ["— "]) + k["asker"]
    pen_text(c, HAND190, tx + tw - 24 - in_pen(c, HAND190, lambda c: c.width(sign, 19)), y + 38, sign, 19, pen, "sender")
    photographed(c, rng)
    return c, k["truth"]


def cx_label_enquiries(rng, scale, fonts):
    """The cider house website's private label enquiry form open on its entries: the list of who sent one (name,
    email, occasion, when, state) with the asker's row picked, her entry under it (her name in the form's name
    field, her email, the occasion, what she would like, the size, the date, the bottles, who sent her our way);
    the follow-up column with the designer it is assigned to and a colleague's internal note @-mentioning another;
    the signed-in member of staff at the top."""
    entry = rng.choice(FORM190)
    k = guest190(rng, ([entry[0]], [entry[1]]), rng.choice(entry[2]), no_size=0.15, no_deadline=0.1)
    c = Canvas(1320, 860, scale, (241, 241, 241), fonts)
    fg, grey, rule = (30, 30, 34), (100, 102, 110), (220, 220, 224)
    accent = rng.choice([(34, 113, 177), (150, 60, 40), (40, 120, 80)])
    white = (255, 255, 255)
    d = k["decoys"]
    house = pick(rng, k, *HOUSE190)
    c.rect(0, 0, c.w, 34, (29, 35, 39))
    c.text(16, 8, fit(c, house, 13, 300), 13, (240, 240, 240), "chrome")
    c.text_right(c.w - 50, 8, ui(rng, k, ["你好，{n}"], ["Hello, {n}"]).format(n=d[5]), 13, (240, 240, 240), "meta")
    face(c, c.w - 40, 6, 22, d[5])
    c.rect(0, 34, 180, c.h - 34, (35, 40, 45))
    for i, m in enumerate(ui(rng, k, [["仪表盘", "订单", "商品", "页面", "表单", "评论", "设置"]],
                             [["Dashboard", "Orders", "Products", "Pages", "Forms", "Comments", "Settings"]])):
        if i == 4:
            c.rect(0, 52 + i * 40, 180, 38, accent)
        c.text(22, 61 + i * 40, m, 14, white if i == 4 else (200, 204, 208), "chrome")
    x = 204
    c.text(x, 52, ui(rng, k, ["表单 / 定制酒标咨询 / 条目"], ["Forms / Private label enquiry / Entries"]), 20, fg, "chrome")
    # the entries
    heads = ui(rng, k, [["姓名", "邮箱", "场合", "提交时间", "状态"]], [["Name", "Email", "Occasion", "Submitted", "Status"]])
    xs = [x + 44, x + 250, x + 520, x + 760, x + 960]
    y = 96
    c.rect(x, y, c.w - x - 24, 250, white, outline=rule)
    for xx, h in zip(xs, heads):
        c.text(xx, y + 12, h, 13, fg, "chrome", bold=True)
    c.rect(x, y + 40, c.w - x - 24, 1, rule)
    occasions = pick(rng, k, [["婚礼", "公司年礼", "酒馆开业", "生日宴", "乔迁", "满月酒"]],
                     [["Wedding", "Staff gifts", "Pub opening", "Birthday", "Christening", "Anniversary"]])
    mine = pick(rng, k, [entry[3][0]], [entry[3][1]])
    people = [d[2], k["asker"], d[4]] + others190(rng, k, 2)
    rng.shuffle(people)
    dates = ui(rng, k, [["10月9日 21:14", "10月8日 19:02", "10月7日 08:45", "10月5日 22:30", "10月3日 12:11"]],
               [["9 Oct, 9:14 pm", "8 Oct, 7:02 pm", "7 Oct, 8:45 am", "5 Oct, 10:30 pm", "3 Oct, 12:11 pm"]])
    states = ui(rng, k, [["未读", "已回复", "跟进中"]], [["Unread", "Replied", "Following up"]])

    hosts = pick(rng, k, [["163.com", "qq.com", "126.com"]], [["gmail.com", "outlook.com", "btinternet.com"]])
    mails = {}
    for who in people:  # each sender's own address, the same in the list and in her entry
        local = "".join(ch for ch in who.lower() if ch.isascii() and ch.isalpha()) or "u%d" % rng.randrange(10000, 99999)
        mails[who] = "%s@%s" % (local, rng.choice(hosts))
    y += 50
    for i, who in enumerate(people):
        sel = who == k["asker"]
        if sel:
            c.rect(x + 1, y - 8, c.w - x - 26, 38, mix(white, accent, 0.1))
            c.rect(x + 1, y - 8, 4, 38, accent)
        c.rect(x + 16, y + 2, 14, 14, accent if sel else white, radius=3, outline=(160, 160, 166))
        c.text(xs[0], y, fit(c, who, 14, 190), 14, accent, "sender" if sel else "meta", bold=sel)
        c.text(xs[1], y, fit(c, mails[who], 13, 250), 13, grey, "meta")
        c.text(xs[2], y, mine if sel else rng.choice(occasions), 13, fg, "meta")
        c.text(xs[3], y, dates[i], 13, grey, "time")
        c.text(xs[4], y, states[2] if sel else rng.choice(states), 13, fg, "chrome")
        y += 38
    # the entry
    ex, ew = x, 740
    y = 366
    c.rect(ex, y, ew, c.h - y - 20, white, outline=rule)
    c.text(ex + 24, y + 16, ui(rng, k, ["条目 #{n}"], ["Entry #{n}"]).format(n=rng.randrange(120, 480)), 16, fg, "chrome", bold=True)
    bottles = str(rng.choice([24, 40, 60, 120, 200]))
    heard = pick(rng, k, ["朋友{n}推荐的", "在{n}家喝过你们的酒"], ["{n} recommended you", "Had your cider at {n}'s"]).format(n=d[3])
    fields = [(ui(rng, k, ["姓名"], ["Name"]), k["asker"], "sender"),
              (ui(rng, k, ["邮箱"], ["Email"]), mails[k["asker"]], "meta"),
              (ui(rng, k, ["场合"], ["Occasion"]), mine, "meta"),
              (ui(rng, k, ["您想要什么？"], ["What would you like?"]), k["ask"], "body"),
              (ui(rng, k, ["尺寸"], ["Size"]), dash(k["size_text"]), "body"),
              (ui(rng, k, ["需要日期"], ["Date needed"]), dash(due(k)), "body"),
              (ui(rng, k, ["瓶数"], ["Number of bottles"]), bottles, "meta"),
              (ui(rng, k, ["您是怎么知道我们的？"], ["How did you hear about us?"]), heard, "meta"),
              (ui(rng, k, ["其他想法"], ["Other details"]), pick(rng, k, [entry[4][0]], [entry[4][1]]), "meta")]
    yy = y + 54
    for pair in (fields[0:2], fields[2:3] + fields[6:7], fields[3:4], fields[4:6], fields[7:8], fields[8:9]):
        if len(pair) == 1 and pair[0][2] == "body":  # what she wants runs the width of the entry
            label, value, role = pair[0]
            c.text(ex + 24, yy, label, 12, grey, "chrome", bold=True)
            yy = lines_at(c, ex + 24, yy + 20, value, 14, fg, role, ew - 48, 1.5) + 16
            continue
        for i, (label, value, role) in enumerate(pair):
            c.text(ex + 24 + i * 360, yy, label, 12, grey, "chrome", bold=True)
            c.text(ex + 24 + i * 360, yy + 20, fit(c, value, 14, 330 if len(pair) > 1 else ew - 48), 14, fg, role)
        yy += 58
    # the follow-up
    fx, fw = ex + ew + 20, c.w - ex - ew - 44
    c.rect(fx, 366, fw, 200, white, outline=rule)
    c.text(fx + 18, 382, ui(rng, k, ["跟进"], ["Follow-up"]), 15, fg, "chrome", bold=True)
    c.text(fx + 18, 418, ui(rng, k, ["指派给"], ["Assigned to"]), 12, grey, "chrome")
    face(c, fx + 18, 440, 28, d[0])
    c.text(fx + 56, 445, fit(c, d[0], 14, fw - 80), 14, fg, "meta")
    c.text(fx + 18, 490, ui(rng, k, ["状态"], ["Status"]), 12, grey, "chrome")
    c.rect(fx + 18, 510, fw - 36, 34, white, radius=4, outline=rule)
    c.text(fx + 30, 518, states[2], 13, fg, "chrome")
    c.rect(fx, 584, fw, c.h - 604, white, outline=rule)
    c.text(fx + 18, 600, ui(rng, k, ["内部备注"], ["Internal notes"]), 15, fg, "chrome", bold=True)
    face(c, fx + 18, 636, 26, d[1])
    c.text(fx + 54, 638, fit(c, d[1], 13, fw - 150), 13, fg, "meta", bold=True)
    c.text_right(fx + fw - 18, 640, ui(rng, k, ["今天 09:05"], ["Today 09:05"]), 11, grey, "time")
    lines_at(c, fx + 54, 662, "@%s %s" % (d[4], pick(rng, k, ["报价单用新的那版，瓶子按小瓶算", "这位上个月来品鉴室买过两箱"],
                                                      ["use the new price list, small bottles",
                                                       "she bought two cases in the barn last month"])),
             13, fg, "meta", fw - 72)
    return c, k["truth"]


LOOKS190 = {name[3:]: f for name, f in globals().items() if name.startswith("cx_")}


if __name__ == "__main__":
    novel.main_of(LOOKS190, "novel190.")
