#!/usr/bin/python3 -B
"""A hundred-and-seventy-first group of screens, all from tanneries and leather workshops (the tannery's floor
channel in a desktop team chat with the channel's members down the side, a buyer's thread in a webmail's
conversation view with the earlier mails folded and the asker's open, the tannery's production system open on a
lot's design request with the lot's process log beside it, a leathercraft forum's post with its byline and the
comments under it, a colour-matching program with a drive's "shared with you" toast over it, a sales desk
photographed with a swatch card, a buyer's business card and a handwritten memo on it, a phone's notification
shade pulled down over a workshop's group chat and its other notifications, a workshop counter's tablet on the
last step of a custom-order form), with names, deliverables, asks, sizes, deadlines, labels and chatter of their
own.

For evaluation only: these looks and this vocabulary are never trained or
tuned on, so the score on them is a check of how far the engine reads screens
it was not fitted to. Keep this file out of every training command; score
the set once.

  /usr/bin/python3 -B novel171.py --out DIR [--seed novel171] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel171.<look>", held out), so score.py reads the set
unchanged.
"""

import math

import novel
from draw import Canvas
from novel import asked, capital, chip, dash, due, face, lines_at, mix, pick, wrap
from novel5 import fit, ui
from novel16 import face_rows, in_pen, named, pen_text, photographed
from novel118 import spoken
from novel130 import hide_under
from novel160 import line, poly
from novel161 import planks, swatch, tape

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

COMMON171 = "焦邢岑管耿庄易常"
RARE171 = "养满"
GIVEN171 = ["韧川", "栗舒", "橡禾", "槲安", "鞍远", "缰平", "缝秋", "棕朗", "橡屿", "韧青", "槲言", "栗晖", "缰宁"]
EN_FIRST171 = ["Ysmay", "Richenda", "Iseut", "Lucette", "Clarice", "Alditha", "Guiscard", "Hamelin", "Osbern", "Serlo", "Fulcher",
               "Lambert"]
EN_LAST171 = ["Currier", "Skinner", "Glover", "Sadler", "Barker", "Tawney", "Shoesmith", "Hyde", "Hardisty", "Tawell"]
PINYIN171 = ["Jiao Renchuan", "Xing Lishu", "Cen Xianghe", "Guan Anyuan", "Geng Jiangping", "Zhuang Fengqiu"]

ASKS171 = ["{d}这活儿想请设计接手", "缺个{d}，想请设计帮着琢磨", "想请设计给我们打个{d}的样", "能否请设计做个{d}"]
EN_ASKS171 = ["Could design stitch together a {d} for us?", "Is design free to take on a {d}?", "Might design find a slot for a {d}?",
              "We'd value a {d} from design, if there's room"]
# a customer at the counter asks for her own piece
SHOP_ASKS171 = ["想请店里帮我设计{d}", "{d}想请店里的设计师给画个样子", "麻烦帮我设计一个{d}"]
EN_SHOP_ASKS171 = ["I'd love your designer to work out a {d}", "Would your designer take on a {d} for me?", "I'd like the {d} designed for me, please"]
# fair stands and wall charts are measured large, tickets and cards small, dies in millimetres, swatch books as pages,
# posts in pixels
LARGE171 = ([("宽3.35米 高2.15米", "3.35m×2.15m"), ("280×110厘米", "280cm×110cm"), ("1650×820mm", "1650mm×820mm"), ("A0 整开", "A0")],
            [("3.35 m wide by 2.15 m high", "3.35m×2.15m"), ("280 x 110 cm", "280cm×110cm"), ("1650 x 820 mm", "1650mm×820mm"),
             ("A0, as one sheet", "A0")])
SMALL171 = ([("66×98毫米", "66mm×98mm"), ("A7 牛皮纸卡", "A7"), ("6.8×9.2cm", "6.8cm×9.2cm"), ("108×72毫米", "108mm×72mm")],
            [("66 x 98 mm", "66mm×98mm"), ("A7, on brown kraft", "A7"), ("6.8 by 9.2 cm", "6.8cm×9.2cm")])
DIE171 = ([("34×34毫米", "34mm×34mm"), ("24×62mm", "24mm×62mm"), ("46×18毫米", "46mm×18mm")],
          [("34 x 34 mm", "34mm×34mm"), ("24 by 62 mm", "24mm×62mm"), ("46 x 18 mm", "46mm×18mm")])
PAGE171 = ([("A5 穿线装订 28页", "A5"), ("215×285毫米", "215mm×285mm"), ("A4 对折 四面", "A4")],
           [("A5, sewn, 28 pages", "A5"), ("215 x 285 mm", "215mm×285mm"), ("A4 folded once, four sides", "A4")])
SCREEN171 = ([("1080*1350 手机竖图", "1080×1350"), ("1500*500 网站横图", "1500×500"), ("1242*2208 详情长页", "1242×2208")],
             [("1080 x 1350, upright for phones", "1080×1350"), ("1500 x 500 for the web banner slot", "1500×500"),
              ("1242 by 2208, one long page", "1242×2208")])
# what each look's asker is most likely to want, each with the sizes it is measured in
CHANNEL171 = [(("皮料分级挂图", "皮料分级"), ("hide selection wall chart", "selection chart"), [LARGE171, PAGE171]),
              (("转鼓间操作警示牌", "操作警示"), ("drum room warning sign", "drum room warning"), [LARGE171]),
              (("植鞣工艺介绍页", "植鞣工艺"), ("veg-tan process explainer", "process explainer"), [PAGE171, SCREEN171])]
MAIL171 = [(("皮革展展台门楣", "展台门楣"), ("leather fair stand topper", "stand topper"), [LARGE171]),
           (("色卡夹封面", "色卡夹"), ("colour swatch binder cover", "swatch binder"), [PAGE171]),
           (("真皮标识挂卡", "标识挂卡"), ("real leather tie-on ticket", "tie-on ticket"), [SMALL171])]
RECORD171 = [(("批次溯源贴", "溯源贴"), ("lot trace sticker", "trace sticker"), [SMALL171]),
             (("皮捆标签", "皮捆标签"), ("hide bale label", "bale label"), [SMALL171]),
             (("出厂质检卡", "质检卡"), ("inspection certificate card", "inspection certificate"), [SMALL171, PAGE171])]
FORUM171 = [(("手缝皮具市集海报", "皮具市集"), ("hand-stitched leather market poster", "leather market"), [LARGE171, SCREEN171]),
            (("皮雕体验课招生图", "皮雕体验课"), ("leather carving taster class flyer", "carving class"), [SCREEN171, PAGE171]),
            (("纸格图纸封套", "纸格封套"), ("pattern pack envelope", "pattern pack"), [PAGE171])]
COLOUR171 = [(("季度流行色卡", "流行色卡"), ("season colour card", "season colour card"), [PAGE171, SMALL171]),
             (("涂饰色板展示牌", "色板展示牌"), ("finish sample display board", "sample board"), [LARGE171]),
             (("新色发布图", "新色发布"), ("new shade launch graphic", "new shade"), [SCREEN171])]
DESK171 = [(("样皮寄送卡", "样皮寄送卡"), ("sample mailer card", "sample mailer"), [SMALL171, PAGE171]),
           (("厂区参观导视牌", "参观导视"), ("tannery visitor walkway sign", "walkway sign"), [LARGE171]),
           (("百年厂庆请柬", "百年厂庆"), ("tannery hundredth year invitation", "hundredth year"), [SMALL171, PAGE171])]
SHADE171 = [(("店门口立式海报", "立式海报"), ("doorstep poster stand for the workshop", "doorstep poster"), [LARGE171, SCREEN171]),
            (("皮具手作课预约图", "手作课预约"), ("make-your-own-wallet class graphic", "wallet class"), [SCREEN171]),
            (("油蜡皮保养卡片", "油蜡皮保养"), ("pull-up leather care slip", "care slip"), [SMALL171])]
FORM171 = [(("定制姓名烙印", "姓名烙印"), ("personalised monogram stamp", "monogram stamp"), [DIE171]),
           (("皮夹内页烫印图案", "烫印图案"), ("embossed wallet lining motif", "lining motif"), [DIE171]),
           (("宠物项圈铭牌", "项圈铭牌"), ("dog collar name tag", "collar name tag"), [DIE171])]

SIZE_FORMS171 = ["尺寸按{s}来", "成品尺寸取{s}", "按{s}出图"]
EN_SIZE_FORMS171 = ["cut and finished at {s}", "marked out to {s}", "laid up at {s}"]
DEADLINES171 = [("春季皮革展开展前", "春季皮革展开展"), ("6月12日中午前", "6月12日中午"), ("这批蓝湿皮出厂前", "蓝湿皮出厂"),
                ("客户验厂前", "客户验厂"), ("下周一开鼓前", "下周一开鼓")]
EN_DEADLINES171 = [("before the spring leather fair opens", "spring leather fair opens"), ("by noon on the 12th", "noon on the 12th"),
                   ("before the wet-blue ships", "wet-blue ships"), ("ahead of the buyer's audit", "buyer's audit"),
                   ("before Monday's first drum", "Monday's first drum")]
# a workshop's dates are its market's and its shop's, not the tannery's drums
WORK_DEADLINES171 = ([("周六市集开摊前", "周六市集开摊"), ("6月12日中午前", "6月12日中午"), ("手作展报名截止前", "手作展报名截止"),
                      ("下周三店铺上新前", "下周三店铺上新")],
                     [("before Saturday's market opens", "Saturday's market opens"), ("by noon on the 12th", "noon on the 12th"),
                      ("before the craft show entries close", "craft show entries close"), ("by Wednesday's shop drop", "Wednesday's shop drop")])
SHOP_DEADLINES171 = ([("父亲节前", "父亲节"), ("6月12日中午前", "6月12日中午"), ("银婚纪念日前", "银婚纪念日"), ("他生日前", "他生日")],
                     [("ahead of Father's Day", "Father's Day"), ("by noon on the 12th", "noon on the 12th"),
                      ("before our silver wedding", "silver wedding"), ("in time for his birthday", "his birthday")])
DEADLINE_FORMS171 = ["{t}要见到成品", "{t}得交付", "{t}给我们就好"]
EN_DEADLINE_FORMS171 = ["wanted in hand {t}", "all sewn up {t}", "{t} if the week allows"]
SHOP_DEADLINE_FORMS171 = (["{t}能做好就行", "最好{t}能取"], ["if it can be ready {t}", "hopefully done {t}"])
CHATTER171 = ["三号转鼓的轴承又响了", "今天盐湿皮到了两车", "污水站夜里pH偏高，注意看", "磨革机的吸尘袋满了", "挤水机的毛毡该换了"]
EN_CHATTER171 = ["Drum 3's bearing is knocking again", "Two loads of salted hides in this morning",
                 "Effluent pH ran high overnight, keep an eye", "The buffing machine's dust bag is full", "The samming felts want changing"]
WORK_CHATTER171 = ["蜡线又快用完了", "削边器的刀口钝了", "新到的马鞍皮有两张带疤", "封边油放冰箱旁边那个柜子", "四齿菱斩少了一把"]
EN_WORK_CHATTER171 = ["We're nearly out of waxed thread", "The edge beveller has gone blunt", "Two of the new saddle hides are scarred",
                      "Edge paint is in the cupboard by the fridge", "A four-prong pricking iron has gone missing"]
ACKS171 = ["好，先把皮样照片发我", "收到，后天给初稿", "行，我先出两个方向", "没问题，上面的文字谁来定？"]
EN_ACKS171 = ["Sure, send me photos of the leather", "First draft the day after tomorrow", "Happy to, I'll sketch two directions",
              "No problem, who's settling the wording?"]


person171 = novel.person_of(EN_FIRST171, EN_LAST171, PINYIN171, ["Jiao", "Xing", "Geng"], RARE171, COMMON171, GIVEN171,
                            rare_share=0.02)


WORDS171 = dict(person=person171, asks=(ASKS171, EN_ASKS171), deadlines=(DEADLINES171, EN_DEADLINES171),
                size_forms=(SIZE_FORMS171, EN_SIZE_FORMS171), deadline_forms=(DEADLINE_FORMS171, EN_DEADLINE_FORMS171),
                mend=novel.as_written)


content171 = novel.content_of(WORDS171, EN_FIRST171, EN_LAST171)
work171 = novel.content_of(dict(WORDS171, deadlines=WORK_DEADLINES171), EN_FIRST171, EN_LAST171)
shop171 = novel.content_of(dict(WORDS171, asks=(SHOP_ASKS171, EN_SHOP_ASKS171), deadlines=SHOP_DEADLINES171,
                                deadline_forms=SHOP_DEADLINE_FORMS171), EN_FIRST171, EN_LAST171)


def when171(rng, k):
    return ui(rng, k, ["刚刚", "12分钟前", "08:26", "昨天 17:44"], ["just now", "12 min ago", "8:26 AM", "Yesterday 5:44 PM"])


def others171(rng, k, n):
    """n more people of the screen (operators, buyers, makers) who are neither the asker nor a decoy."""
    return novel.others(rng, k, n, person171)


HAND171 = ("/usr/share/fonts/opentype/noto/NotoSerifCJK-Medium.ttc", 2, "/usr/share/fonts/opentype/noto/NotoSerifCJK-Medium.ttc", 2)
TANNERY171 = (["栗川制革厂", "北渚皮革", "槲林鞣革坊"], ["Hollowmere Tannery", "Barkwell Leathers", "Oakpit Tanning Co."])
TANNERY_MAIL171 = {"栗川制革厂": "lichuan-leather.cn", "北渚皮革": "beizhu-pige.cn", "槲林鞣革坊": "hulin-tanning.cn",
                   "Hollowmere Tannery": "hollowmere-tannery.co.uk", "Barkwell Leathers": "barkwell-leathers.co.uk",
                   "Oakpit Tanning Co.": "oakpit.co.uk"}
BUYER_MAIL171 = {"南港箱包": "caigou@nangang-bags.cn", "禾穗鞋业": "pige@hesui-shoes.cn", "青麓家居": "cg@qinglu-home.cn",
                 "Marlowe & Finch Bags": "buying@marlowefinch.co.uk", "Pennard Footwear": "leather@pennard.co.uk",
                 "Copperwood Interiors": "orders@copperwood.co.uk"}
WORKSHOP171 = (["缰绳皮作", "老栗手工皮具", "棕石皮具工作室"], ["Saddlegate Leatherworks", "Awl & Edge Workshop", "Burnish Lane Leather"])
BUYERS171 = (["南港箱包", "禾穗鞋业", "青麓家居"], ["Marlowe & Finch Bags", "Pennard Footwear", "Copperwood Interiors"])
# leather as it comes off the drum and out of the finishing line
TANS171 = [(150, 96, 58), (108, 66, 40), (62, 40, 30), (176, 128, 80), (128, 36, 32), (40, 44, 48), (196, 160, 118)]
# the finishing lab's shades, as the swatches show them
SHADES171 = [("栗棕", "Chestnut", (150, 96, 58)), ("马鞍褐", "Saddle tan", (176, 128, 80)), ("深咖", "Dark walnut", (62, 40, 30)),
             ("酒红", "Oxblood", (128, 36, 32)), ("烟草黄", "Tobacco", (196, 160, 118)), ("炭黑", "Jet black", (40, 44, 48))]
# a whole side laid flat, neck at the top, in fractions of its box
HIDE171 = [(0.2, 0.0), (0.36, 0.07), (0.5, 0.03), (0.64, 0.07), (0.8, 0.0), (0.86, 0.17), (1.0, 0.22), (0.92, 0.4), (0.96, 0.6),
           (0.9, 0.78), (1.0, 0.87), (0.82, 1.0), (0.63, 0.92), (0.5, 0.97), (0.37, 0.92), (0.18, 1.0), (0.0, 0.87), (0.1, 0.78),
           (0.04, 0.6), (0.08, 0.4), (0.0, 0.22), (0.14, 0.17)]


# ---------------------------------------------------------------- what the trade's pictures are drawn with

def grain(c, rng, x, y, w, h, colour):
    """Leather's grain over a piece: its pores in small darker flecks and a crease or two."""
    for _ in range(int(w * h / 70)):
        c.rect(rng.uniform(x, x + w - 3), rng.uniform(y, y + h - 3), rng.uniform(1, 2.4), rng.uniform(1, 2),
               mix(colour, (0, 0, 0), rng.uniform(0.08, 0.22)))
    for _ in range(max(1, int(w / 70))):
        cx, cy = rng.uniform(x + 4, x + max(5, w - 50)), rng.uniform(y + 4, y + h - 8)
        line(c, [(cx, cy), (cx + rng.uniform(14, 40), cy + rng.uniform(-4, 4))], mix(colour, (0, 0, 0), 0.2))


def hide(c, rng, x, y, w, h, colour):
    """A side of leather laid out flat, its grain on it."""
    poly(c, [(x + u * w, y + v * h) for u, v in HIDE171], colour, outline=mix(colour, (0, 0, 0), 0.3))
    grain(c, rng, x + w * 0.15, y + h * 0.2, w * 0.7, h * 0.6, colour)


def stitched(c, x, y, w, h, colour, inset=6):
    """A cut piece with its stitch line round it, as saddle stitching shows on the grain side."""
    c.rect(x, y, w, h, colour, radius=6)
    thread = mix(colour, (255, 255, 255), 0.6)
    for i in range(int((w - 2 * inset) // 8)):
        c.rect(x + inset + i * 8, y + inset, 4, 1.5, thread)
        c.rect(x + inset + i * 8, y + h - inset - 1.5, 4, 1.5, thread)
    for j in range(int((h - 2 * inset) // 8)):
        c.rect(x + inset, y + inset + j * 8, 1.5, 4, thread)
        c.rect(x + w - inset - 1.5, y + inset + j * 8, 1.5, 4, thread)


# ---------------------------------------------------------------- looks

def cx_floor_channel(rng, scale, fonts):
    """The tannery's floor channel in a desktop team chat: the workspace's channels and direct messages down the left,
    the channel's members down the right; yesterday's chatter, a foreman @-mentioning an operator who answers this
    morning, someone joining; then the asker (her name over her messages) with a photo of a side laid out now and
    then and the request, its thread's replies folded under it, a colleague's word after. The oldest messages scroll
    away when the request would not fit."""
    k = content171(rng, *novel.item(rng, CHANNEL171))
    c = Canvas(1320, 820, scale, (255, 255, 255), fonts)
    fg, grey, rule, white = (29, 28, 29), (97, 96, 97), (226, 226, 226), (255, 255, 255)
    side = rng.choice([(63, 14, 64), (26, 46, 68), (44, 58, 40)])
    accent = rng.choice([(18, 100, 163), (0, 122, 90), (160, 70, 30)])
    d = k["decoys"]
    me = d[0]
    works = pick(rng, k, *TANNERY171)
    channels = ui(rng, k, [["转鼓间", "涂饰车间", "质检", "发货", "外贸业务"]], [["drum-house", "finishing", "quality", "shipping", "export-sales"]])
    here = rng.randrange(3)
    # the bar along the top, with the search
    c.rect(0, 0, c.w, 40, mix(side, (0, 0, 0), 0.25))
    c.rect(440, 7, 440, 26, mix(side, white, 0.22), radius=6)
    c.text(456, 11, fit(c, ui(rng, k, ["在 {w} 中搜索"], ["Search {w}"]).format(w=works), 12, 400), 12, mix(side, white, 0.8), "chrome")
    face(c, c.w - 36, 6, 28, me, square=True)
    # the workspace down the left
    light = mix(side, white, 0.72)
    c.rect(0, 40, 250, c.h - 40, side)
    c.text(18, 54, fit(c, works, 16, 210), 16, white, "chrome", bold=True)
    c.rect(0, 88, 250, 1, mix(side, white, 0.15))
    y = 102
    for label in ui(rng, k, [["会话", "提及", "已存"]], [["Threads", "Mentions", "Saved"]]):
        c.text(22, y, label, 13, light, "chrome")
        y += 28
    y += 10
    c.text(18, y, ui(rng, k, ["频道"], ["Channels"]), 13, light, "chrome", bold=True)
    y += 28
    for i, ch in enumerate(channels):
        if i == here:
            c.rect(8, y - 5, 234, 27, accent, radius=5)
        c.text(22, y, "# " + ch, 13, white if i == here else light, "chrome", bold=i == here)
        y += 28
    y += 10
    c.text(18, y, ui(rng, k, ["私信"], ["Direct messages"]), 13, light, "chrome", bold=True)
    y += 28
    for who in [d[4], d[5]] + others171(rng, k, 1):
        face(c, 22, y - 1, 18, who, square=True)
        c.text(50, y, fit(c, who, 13, 180), 13, light, "meta")
        y += 28
    # the members down the right
    pr = 270
    c.rect(c.w - pr, 40, 1, c.h - 40, rule)
    members = [k["asker"], d[1], d[2], d[3], d[4], d[5]] + others171(rng, k, 2)
    rng.shuffle(members)
    c.text(c.w - pr + 20, 56, ui(rng, k, ["成员 · {n}"], ["Members · {n}"]).format(n=rng.randrange(18, 60)), 14, fg, "chrome", bold=True)
    for i, who in enumerate(members):
        face(c, c.w - pr + 20, 92 + i * 40, 28, who, square=True)
        c.text(c.w - pr + 58, 96 + i * 40, fit(c, who, 13, pr - 80), 13, fg, "meta")
    # the channel
    mx = 272
    mw = c.w - pr - mx - 24
    c.text(mx, 52, "# " + channels[here], 17, fg, "chrome", bold=True)
    topic = pick(rng, k, ["本周：三批植鞣牛背，两批羊皮涂饰", "交接班记录请发在这个频道"],
                 ["This week: three lots of veg-tan shoulders, two of lamb finishing", "Shift handovers go in this channel"])
    c.text(mx, 78, fit(c, topic, 12, mw), 12, grey, "meta")
    c.rect(250, 102, c.w - pr - 250, 1, rule)
    mention = pick(rng, k, [("@{m} 三号鼓的温度记录补一下", "补好了，昨晚最高38度"), ("@{m} 下午那车盐湿皮你去过磅", "好，两点过磅")],
                   [("@{m} can you fill in drum 3's temperature log", "Done, it peaked at 38 last night"),
                    ("@{m} you're weighing the salted hides this afternoon", "Will do, weighing at two")])
    context = pick(rng, k, ["下个月有三拨客户来厂里看货，车间墙上光秃秃的不好看。", "新来的几个操作工总看不懂现在那张手写的。"],
                   ["Three lots of buyers are coming round next month and the walls on the floor are bare.",
                    "The new operators can't make sense of the handwritten one we have."])
    items = [("day", ui(rng, k, ["昨天"], ["Yesterday"])),
             (d[1], "16:42", pick(rng, k, CHATTER171, EN_CHATTER171), "meta", None),
             (d[2], "17:05", mention[0].format(m=d[3]), "meta", None),
             (d[4], "17:30", ui(rng, k, ["加入了 #{c}"], ["joined #{c}"]).format(c=channels[here]), "meta", "quiet"),
             ("day", ui(rng, k, ["今天"], ["Today"])),
             (d[3], "07:58", mention[1], "meta", None),
             (k["asker"], "09:20", context, "meta", "photo" if rng.random() < 0.5 else None),
             (k["asker"], "09:21", asked(rng, k, joined=rng.random() < 0.6), "body", "thread")]
    if rng.random() < 0.5:  # a colleague's word after the request, or chatter just before it
        items.append((d[5], "09:46", pick(rng, k, ["正好，上回客户也问过这个", "收到，挂哪面墙我来定"],
                                          ["Good timing, the last buyer asked about that too", "Noted, I'll pick which wall"]), "meta", None))
    else:
        items.insert(-2, (d[5], "09:02", pick(rng, k, CHATTER171, EN_CHATTER171), "meta", None))
    shot, tone = "IMG_%04d.jpg" % rng.randrange(1000, 9999), rng.choice(TANS171)

    def feed(c, items, y):
        prev = None
        for item in items:
            if item[0] == "day":
                w = c.width(item[1], 12, True) + 26
                c.rect(mx, y + 11, mw, 1, rule)
                c.rect(mx + (mw - w) / 2, y, w, 24, white, radius=12, outline=rule)
                c.text(mx + (mw - w) / 2 + 13, y + 4, item[1], 12, fg, "time", bold=True)
                y += 38
                prev = None
                continue
            who, when, text, role, extra = item
            if who != prev:
                y += 4
                face(c, mx, y + 2, 36, who, square=True)
                c.text(mx + 48, y, who, 15, fg, "sender" if who == k["asker"] else "meta", bold=True)
                c.text(mx + 56 + c.width(who, 15, True), y + 3, when, 11, grey, "time")
                y += 24
            prev = who
            y = lines_at(c, mx + 48, y, text, 15, grey if extra == "quiet" else fg, role, mw - 60, 1.5)
            if extra == "photo":  # a side laid out on the floor under the strip lights
                w, h = 270, 170
                c.rect(mx + 48, y + 4, w, h, (178, 176, 170), radius=6)
                hide(c, rng, mx + 78, y + 16, w - 60, h - 24, tone)
                c.text(mx + 48, y + h + 10, shot, 11, grey, "chrome")
                y += h + 32
            if extra == "thread":
                y += 4
                for j, who2 in enumerate((d[0], d[1])):
                    face(c, mx + 48 + j * 26, y, 22, who2, square=True)
                c.text(mx + 106, y + 3, ui(rng, k, ["2 条回复"], ["2 replies"]), 13, accent, "chrome", bold=True)
                c.text(mx + 116 + c.width(ui(rng, k, ["2 条回复"], ["2 replies"]), 13, True), y + 4,
                       ui(rng, k, ["最后回复于 10 分钟前"], ["Last reply 10 min ago"]), 12, grey, "time")
                y += 30
            y += 10
        return y

    top, bottom = 118, c.h - 92
    while feed(Canvas(c.w, 3000, 1, white, c.fonts_spec), items, top) > bottom and items[0][0] != k["asker"]:
        items.pop(0)
    feed(c, items, top)
    c.rect(mx, c.h - 76, mw, 56, white, radius=8, outline=(190, 190, 190))
    c.text(mx + 14, c.h - 62, ui(rng, k, ["发送消息到 #{c}"], ["Message #{c}"]).format(c=channels[here]), 14, grey, "chrome")
    return c, k["truth"]


def cx_buyer_thread(rng, scale, fonts):
    """A buyer's thread in a webmail's conversation view: the buyer's first mail and a colleague's reply folded to a
    line each, the asker's mail open under them with From (the asker) and her address, to the designer (signed in)
    and cc the colleague; the request with her signature, and the reply buttons."""
    k = content171(rng, *novel.item(rng, MAIL171), no_size=0.1)
    c = Canvas(1280, 780, scale, (246, 248, 252), fonts)
    fg, grey, rule, white = (32, 33, 36), (95, 99, 104), (226, 229, 234), (255, 255, 255)
    accent = rng.choice([(11, 87, 208), (20, 120, 90), (170, 60, 40)])
    d = k["decoys"]
    me, colleague, buyer = d[0], d[1], d[3]
    works = pick(rng, k, *TANNERY171)
    firm = pick(rng, k, *BUYERS171)
    c.text(28, 20, ui(rng, k, ["邮箱"], ["Mail"]), 21, grey, "chrome")
    c.rect(210, 12, 700, 44, (233, 238, 246), radius=22)
    c.text(256, 24, ui(rng, k, ["搜索邮件"], ["Search mail"]), 15, grey, "chrome")
    face(c, c.w - 52, 14, 36, me)
    c.text_right(c.w - 62, 23, me, 13, fg, "meta")
    # folders and labels
    c.rect(16, 76, 150, 52, mix(accent, white, 0.8), radius=16)
    c.text(52, 92, ui(rng, k, ["写邮件"], ["Compose"]), 14, fg, "chrome")
    folders = ui(rng, k, [["收件箱", "已加星标", "已发送", "草稿"]], [["Inbox", "Starred", "Sent", "Drafts"]])
    for i, f in enumerate(folders):
        if i == 0:
            c.rect(0, 146 + i * 34, 190, 32, mix(accent, white, 0.82), radius=16)
        c.text(28, 152 + i * 34, f, 13, fg, "chrome", bold=i == 0)
        if i == 0:
            c.text_right(176, 153, str(rng.randrange(4, 40)), 12, fg, "chrome", bold=True)
    c.text(28, 306, ui(rng, k, ["标签"], ["Labels"]), 14, fg, "chrome")
    for i, (label, tone) in enumerate(zip(ui(rng, k, [["客户", "皮革展", "质检"]], [["Buyers", "Leather fair", "QC"]]),
                                          [(220, 120, 40), (40, 140, 100), (120, 90, 200)])):
        c.rect(30, 342 + i * 32, 12, 12, tone, radius=3)
        c.text(52, 338 + i * 32, label, 13, fg, "chrome")
    # the conversation
    px, pw = 200, c.w - 220
    c.rect(px, 72, pw, c.h - 84, white, radius=16)
    for i in range(5):  # back, archive, spam, delete, label
        c.rect(px + 24 + i * 44, 90, 18, 18, None, outline=grey, radius=3)
    c.text_right(px + pw - 24, 91, ui(rng, k, ["第 1 封，共 {n} 封"], ["1 of {n}"]).format(n=rng.randrange(90, 900)), 12, grey, "chrome")
    x, w = px + 72, pw - 110
    subject = capital(pick(rng, k, ["{f}：春季订单和{d}", "回复：{d}的事"], ["{f}: spring order and the {d}", "Re: the {d}"])
                      .format(f=firm, d=k["deliverable"]))
    c.text(x, 132, fit(c, subject, 21, w - 150), 21, fg, "meta")
    chip(c, x + min(c.width(subject, 21), w - 150) + 14, 136, ui(rng, k, ["客户"], ["Buyers"]), 11, fg, (235, 235, 238), "chrome")
    y = 186
    folded = [(buyer, pick(rng, k, ["您好，春季订单的颜色我们基本定了，展会上想看到贵厂的新东西，另外……",
                                    "您好，附件是我们下一季的用皮计划，麻烦看一下，另外……"],
                           ["Hello, we've more or less settled the spring colours and would love to see something new from you "
                            "at the fair, also…", "Hello, attached is our leather plan for next season, and…"]),
               ui(rng, k, ["6月2日"], ["2 Jun"])),
              (colleague, pick(rng, k, ["交期没问题，三周能出。设计那边让{n}去说吧。", "价格我周三前回复。样皮下周寄。"],
                               ["Lead time's fine at three weeks. {n} will talk to design.",
                                "I'll come back on price by Wednesday; samples go next week."]).format(n=k["asker"]),
               ui(rng, k, ["6月3日"], ["3 Jun"]))]
    for who, snippet, when in folded:
        face(c, x - 52, y, 36, who)
        c.text(x, y, fit(c, who, 14, 220), 14, fg, "meta", bold=True)
        c.text(x + 240, y + 1, fit(c, snippet, 13, w - 340), 13, grey, "meta")
        c.text_right(x + w, y + 1, when, 12, grey, "time")
        c.rect(x - 52, y + 48, w + 52, 1, rule)
        y += 62
    # the asker's mail, open
    y += 8
    face(c, x - 52, y, 40, k["asker"])
    local = "".join(ch for ch in k["asker"].lower() if ch.isascii() and ch.isalpha()) or rng.choice(["sales", "export"])
    address = "%s@%s" % (local, TANNERY_MAIL171[works])
    c.text(x, y, k["asker"], 15, fg, "sender", bold=True)
    c.text(x + 8 + c.width(k["asker"], 15, True), y + 2, "<%s>" % address, 12, grey, "meta")
    c.text(x, y + 24, ui(rng, k, ["发给 我，抄送 {n}"], ["to me, cc {n}"]).format(n=colleague), 12, grey, "meta")
    c.text_right(x + w, y + 2, ui(rng, k, ["6月4日 周三 09:12（2 小时前）"], ["Wed 4 Jun, 09:12 (2 hours ago)"]), 12, grey, "time")
    y += 64
    y = lines_at(c, x, y, pick(rng, k, ["{n}，你好：", "{n}："], ["Hi {n},", "Morning {n},"]).format(n=me), 14, fg, "meta", w) + 6
    context = pick(rng, k, ["{b}（{f}）上面那封邮件你也看到了，展会上他们想看到我们的新东西。",
                            "{f}的{b}这周又来问了，说订单基本能定。"],
                   ["You'll have seen {b}'s mail from {f} above: they want to see something new from us at the fair.",
                    "{b} at {f} chased again this week and says the order's as good as placed."]).format(b=buyer, f=firm)
    y = lines_at(c, x, y, context, 14, fg, "meta", w, 1.6) + 4
    y = lines_at(c, x, y, asked(rng, k, joined=rng.random() < 0.6), 14, fg, "body", w, 1.6) + 12
    y = lines_at(c, x, y, pick(rng, k, ["多谢！"], ["Thanks,"]), 14, fg, "meta", w) + 4
    c.text(x, y, k["asker"], 14, fg, "sender", bold=True)
    c.text(x, y + 22, ui(rng, k, ["外贸业务 · {w}"], ["Export sales · {w}"]).format(w=works), 12, grey, "meta")
    c.text(x, y + 40, ui(rng, k, ["电话 0571-8{a} {b:04d}"], ["T 01604 {a}{b:03d}"]).format(a=rng.randrange(100, 999), b=rng.randrange(1000)),
           12, grey, "meta")
    y += 80
    # what she sent with it: last season's file for the designer to start from
    files = pick(rng, k, [["上季{d}.pdf", "Logo_矢量.ai"], ["Logo_矢量.ai", "品牌色号.pdf"]],
                 [["last season's {d}.pdf", "logo_vector.ai"], ["logo_vector.ai", "brand colours.pdf"]])
    xx = x
    for f in files:
        f = fit(c, f.format(d=k["deliverable"]), 12, 200)
        c.rect(xx, y, 250, 56, white, radius=8, outline=rule)
        c.rect(xx + 12, y + 14, 22, 28, rng.choice([(219, 68, 55), (30, 130, 80), (230, 140, 30)]), radius=3)
        c.text(xx + 44, y + 10, f, 12, fg, "meta")
        c.text(xx + 44, y + 30, "%.1f MB" % rng.uniform(0.3, 9.5), 11, grey, "meta")
        xx += 266
    y += 76
    if y + 40 < c.h - 20:
        xx = x
        for b in ui(rng, k, [["回复", "全部回复", "转发"]], [["Reply", "Reply all", "Forward"]]):
            bw = c.width(b, 13) + 44
            c.rect(xx, y, bw, 36, white, radius=18, outline=(190, 194, 200))
            c.text(xx + 22, y + 9, b, 13, fg, "chrome")
            xx += bw + 12
    return c, k["truth"]


def cx_lot_record(rng, scale, fonts):
    """The tannery's production system open on a lot: its number, state and article, the raw stock's supplier, the
    count, the area and the buyer across the top, and the lot's design request tab open with label and value rows
    (requested by the asker, the buyer's contact, the merchandiser, assigned to the designer, the size and the date
    needed) and the request's details; the lot's process log down the right with each stage's operator; the
    signed-in clerk at the top."""
    k = content171(rng, *novel.item(rng, RECORD171), no_size=0.1, no_deadline=0.1)
    c = Canvas(1320, 800, scale, (240, 242, 245), fonts)
    fg, grey, rule, white = (30, 34, 42), (112, 118, 130), (222, 225, 230), (255, 255, 255)
    accent = rng.choice([(150, 84, 40), (30, 96, 150), (60, 110, 70)])
    d = k["decoys"]
    me = d[5]
    c.rect(0, 0, 210, c.h, mix(accent, (0, 0, 0), 0.55))
    c.text(22, 18, ui(rng, k, ["鞣迹 ERP"], ["TanLedger"]), 18, white, "chrome", bold=True)
    for i, m in enumerate(ui(rng, k, [["工作台", "原皮收货", "生产批次", "涂饰配方", "质检", "发货", "报表"]],
                             [["Dashboard", "Raw hides in", "Lots", "Finish recipes", "Quality", "Shipping", "Reports"]])):
        if i == 2:
            c.rect(0, 70 + i * 44, 210, 42, mix(accent, (0, 0, 0), 0.25))
        c.text(24, 82 + i * 44, m, 13, (236, 238, 242), "chrome", bold=i == 2)
    c.rect(210, 0, c.w - 210, 54, white)
    c.rect(210, 54, c.w - 210, 1, rule)
    lot = "L25-%04d-%02d" % (rng.randrange(400, 700), rng.randrange(1, 20))
    c.text(234, 18, ui(rng, k, ["生产批次 / {l}"], ["Lots / {l}"]).format(l=lot), 13, grey, "chrome")
    face(c, c.w - 46, 11, 32, me)
    c.text_right(c.w - 56, 18, me, 13, fg, "meta")
    # the lot
    px, pw = 234, 740
    c.rect(px, 74, pw, c.h - 94, white, radius=6, outline=rule)
    c.text(px + 24, 92, lot, 20, fg, "meta", bold=True)
    chip(c, px + 38 + c.width(lot, 20, True), 96, ui(rng, k, ["涂饰中"], ["In finishing"]), 12, white, accent, "chrome")
    article = pick(rng, k, ["植鞣牛背 1.8–2.0mm 栗棕", "铬鞣头层牛皮 1.2–1.4mm 深咖", "半植鞣羊皮 0.8mm 酒红"],
                   ["Veg-tan shoulders, 1.8–2.0 mm, chestnut", "Chrome-tanned cow sides, 1.2–1.4 mm, dark brown",
                    "Semi-veg lamb, 0.8 mm, oxblood"])
    c.text(px + 24, 128, fit(c, article, 14, pw - 48), 14, fg, "meta")
    facts = [(ui(rng, k, ["原皮来源"], ["Raw stock"]), pick(rng, k, ["北原肉联厂", "河套牧业"], ["Fenby Abattoir", "Caldmoor Meats"])),
             (ui(rng, k, ["张数"], ["Pieces"]), str(rng.randrange(180, 640))),
             (ui(rng, k, ["面积"], ["Area"]), ui(rng, k, ["{a:,} 平方英尺"], ["{a:,} sq ft"]).format(a=rng.randrange(2400, 9800))),
             (ui(rng, k, ["客户"], ["Buyer"]), pick(rng, k, *BUYERS171))]
    for i, (label, value) in enumerate(facts):
        fx = px + 24 + i * (pw - 48) / 4
        c.text(fx, 164, label, 12, grey, "chrome")
        c.text(fx, 184, fit(c, value, 14, (pw - 48) / 4 - 12), 14, fg, "meta")
    tabs = ui(rng, k, [["工序", "检验", "设计需求 (1)", "附件 (3)"]], [["Process", "Inspection", "Design request (1)", "Files (3)"]])
    tx = px + 24
    for i, tab in enumerate(tabs):
        c.text(tx, 226, tab, 14, accent if i == 2 else grey, "chrome", bold=i == 2)
        if i == 2:
            c.rect(tx, 250, c.width(tab, 14, True), 3, accent)
        tx += c.width(tab, 14, True) + 34
    c.rect(px, 253, pw, 1, rule)
    rows = [(ui(rng, k, ["申请人"], ["Requested by"]), k["asker"], "sender"),
            (ui(rng, k, ["客户联系人"], ["Buyer contact"]), d[3], "meta"),
            (ui(rng, k, ["跟单"], ["Merchandiser"]), d[1], "meta"),
            (ui(rng, k, ["指派设计"], ["Assigned to"]), d[0], "meta"),
            (ui(rng, k, ["成品尺寸"], ["Size"]), dash(k["size_text"]), "body"),
            (ui(rng, k, ["需要日期"], ["Needed by"]), dash(due(k)), "body")]
    lab = 130
    y = face_rows(c, px + 24, 274, rows, (k["asker"], d[3], d[1], d[0]), lab, pw - lab - 60, fg, grey, step=36)
    c.text(px + 24, y + 8, ui(rng, k, ["需求说明"], ["Details"]), 13, grey, "chrome")
    text = asked(rng, k, size=False, deadline=False)
    if rng.random() < 0.6:
        text = pick(rng, k, ["客户要求每一捆都能追溯到原皮批次。", "上批货到客户那边，标签被雨淋花了。"],
                    ["The buyer wants every bale traced back to its raw lot.", "The last lot reached the buyer with its labels "
                     "smudged by rain."]) + "\n" + text
    lines = wrap(c, text, 14, pw - 76)
    c.rect(px + 24, y + 34, pw - 48, 26 + 22 * len(lines), (250, 251, 252), radius=4, outline=rule)
    lines_at(c, px + 38, y + 47, text, 14, fg, "body", pw - 76, 1.55)
    y += 34 + 26 + 22 * len(lines) + 16
    c.text(px + 24, y, ui(rng, k, ["附件：旧标签照片.jpg（2.1MB）"], ["Attachment: old_label_photo.jpg (2.1 MB)"]), 12, accent, "meta")
    y += 34
    notes = [(d[1], pick(rng, k, ["客户那边说要防水的纸，别用普通铜版纸", "条码要能扫，上次的扫不出来"],
                         ["The buyer wants it on waterproof stock, not plain gloss", "The barcode has to scan; last time's didn't"]),
              ui(rng, k, ["昨天 16:20"], ["Yesterday 16:20"])),
             (d[2], pick(rng, k, ["这批下周二出厂", "削匀后面积少了 3%，已更新"], ["This lot ships next Tuesday", "Area down 3% after shaving, updated"]),
              ui(rng, k, ["今天 08:05"], ["Today 08:05"]))]
    c.text(px + 24, y, ui(rng, k, ["评论"], ["Comments"]), 13, grey, "chrome")
    y += 28
    for who, said_, when in notes:
        if y + 46 > c.h - 24:
            break
        face(c, px + 24, y, 26, who)
        c.text(px + 60, y, who, 13, fg, "meta", bold=True)
        c.text(px + 70 + c.width(who, 13, True), y + 1, when, 11, grey, "time")
        c.text(px + 60, y + 20, fit(c, said_, 13, pw - 90), 13, fg, "meta")
        y += 50
    # the lot's process log
    sx = px + pw + 20
    sw = c.w - sx - 24
    c.rect(sx, 74, sw, c.h - 94, white, radius=6, outline=rule)
    c.text(sx + 18, 92, ui(rng, k, ["工序记录"], ["Process log"]), 15, fg, "chrome", bold=True)
    stages = ui(rng, k, [["浸水", "浸灰脱毛", "鞣制", "挤水削匀", "复鞣染色", "涂饰"]],
                [["Soaking", "Liming", "Tanning", "Samming & shaving", "Retan & dyeing", "Finishing"]])
    hands = [d[2], d[4]] + others171(rng, k, 4)
    rng.shuffle(hands)
    days = ui(rng, k, [["5月20日", "5月22日", "5月24日", "5月28日", "6月1日", "今天"]], [["20 May", "22 May", "24 May", "28 May", "1 Jun", "Today"]])
    y = 132
    for i, (stage, who, when) in enumerate(zip(stages, hands, days)):
        now = i == len(stages) - 1
        c.circle(sx + 20, y + 2, 16, accent if now else (120, 170, 120))
        if i < len(stages) - 1:
            c.rect(sx + 27, y + 20, 2, 82, rule)
        c.text(sx + 48, y, stage, 14, fg, "chrome", bold=now)
        c.text(sx + 48, y + 22, fit(c, ui(rng, k, ["操作：{n}"], ["By {n}"]).format(n=who), 12, sw - 70), 12, grey, "meta")
        c.text(sx + 48, y + 42, when, 11, grey, "time")
        y += 100
    return c, k["truth"]


def cx_maker_forum(rng, scale, fonts):
    """A leathercraft forum's board on a desktop, one post open: the board's banner, the post's byline "Posted by" the
    asker over its title and flair, her words with the request and a photo of her cut pieces on the mat; the
    comments under it (the designer answering her, a member @-mentioning another, a reply nested under that); the
    board's about card and its moderators down the right; the signed-in member at the top."""
    k = work171(rng, *novel.item(rng, FORUM171))
    c = Canvas(1240, 900, scale, (236, 238, 240), fonts)
    fg, grey, rule, white = (26, 26, 27), (112, 116, 122), (218, 220, 224), (255, 255, 255)
    accent = rng.choice([(196, 84, 36), (120, 80, 50), (40, 110, 140)])
    d = k["decoys"]
    member = others171(rng, k, 1)[0]
    shop = pick(rng, k, *WORKSHOP171)
    c.rect(0, 0, c.w, 52, white)
    c.rect(0, 52, c.w, 1, rule)
    c.circle(20, 12, 28, accent)
    c.text(58, 15, ui(rng, k, ["皮匠社区"], ["Stitchery Forum"]), 17, fg, "chrome", bold=True)
    c.rect(330, 10, 500, 32, (242, 243, 245), radius=16)
    c.text(350, 16, ui(rng, k, ["搜索帖子和版块"], ["Search posts and boards"]), 13, grey, "chrome")
    face(c, c.w - 46, 10, 32, member)
    c.text_right(c.w - 56, 17, member, 13, fg, "meta")
    # the board's banner
    c.rect(0, 53, c.w, 70, mix(accent, white, 0.25))
    c.rect(0, 123, c.w, 56, white)
    c.circle(80, 100, 64, accent)
    c.circle(84, 104, 56, mix(accent, white, 0.35))
    board = ui(rng, k, ["手缝皮具"], ["Hand Stitched"])
    c.text(158, 132, board, 20, fg, "chrome", bold=True)
    c.rect(c.w - 200, 134, 80, 30, accent, radius=15)
    c.text(c.w - 182, 139, ui(rng, k, ["已加入"], ["Joined"]), 13, white, "chrome", bold=True)
    # the post
    mx, mw = 80, 760
    request = asked(rng, k, joined=rng.random() < 0.5)
    context = pick(rng, k, ["我在{s}做了三年手缝，这次想把东西弄得正式一点。", "周末带了几个学员，大家都说该有个像样的。"],
                   ["I've been hand stitching at {s} for three years and want to do this one properly.",
                    "I had a few students in at the weekend and they all said we need something proper."]).format(s=shop)
    title = capital(pick(rng, k, ["{d}，求设计搭把手", "有没有会设计的朋友帮忙做{d}"], ["{d}: a designer's eye wanted", "Anyone up for designing our {d}?"])
                    .format(d=k["deliverable"]))
    tw = mw - 84
    tlines = wrap(c, title, 19, tw)
    clines = wrap(c, context, 15, tw)
    plines = wrap(c, request, 15, tw)
    photo = rng.random() < 0.7
    ph = 74 + 30 * len(tlines) + 24 * (len(clines) + len(plines)) + (182 if photo else 0) + 50
    y = 196
    c.rect(mx, y, mw, ph, white, radius=6, outline=rule)
    c.rect(mx + 1, y + 1, 40, ph - 2, (248, 248, 249), radius=6)
    c.text(mx + 14, y + 12, "▲", 13, accent, "chrome")
    votes = str(rng.randrange(12, 340))
    c.text(mx + 21 - c.width(votes, 12, True) / 2, y + 32, votes, 12, fg, "meta", bold=True)
    c.text(mx + 14, y + 52, "▼", 13, grey, "chrome")
    x = mx + 56
    face(c, x, y + 12, 22, k["asker"])
    byline = ui(rng, k, ["{b} · 由 {n} 发布 · 5小时前"], ["{b} · Posted by {n} · 5 hours ago"]).format(b=board, n=k["asker"])
    named(c, x + 30, y + 15, byline, k["asker"], 12, grey, "meta")
    yy = y + 46
    for ln in tlines:
        c.text(x, yy, ln, 19, fg, "meta", bold=True)
        yy += 30
    chip(c, x, yy, ui(rng, k, ["求设计"], ["Design wanted"]), 11, white, accent, "chrome")
    yy += 32
    for ln in clines:
        c.text(x, yy, ln, 15, fg, "meta")
        yy += 24
    for ln in plines:
        c.text(x, yy, ln, 15, fg, "body")
        yy += 24
    if photo:  # her pieces on the cutting mat
        mat = (44, 92, 70)
        c.rect(x, yy + 6, 320, 166, mat, radius=6)
        for i in range(1, 8):
            c.rect(x + i * 40, yy + 6, 1, 166, mix(mat, white, 0.25))
        for j in range(1, 5):
            c.rect(x, yy + 6 + j * 33, 320, 1, mix(mat, white, 0.25))
        tone = rng.choice(TANS171)
        stitched(c, x + 24, yy + 28, 150, 92, tone)
        stitched(c, x + 190, yy + 40, 104, 70, mix(tone, (0, 0, 0), 0.15))
        line(c, [(x + 60, yy + 150), (x + 280, yy + 136)], (200, 190, 150), 3)  # the needle's thread
        yy += 182
    c.text(x, yy + 10, ui(rng, k, ["4 条评论    分享    收藏"], ["4 comments    Share    Save"]), 12, grey, "chrome", bold=True)
    # the comments, as many as the page shows
    y += ph + 14
    comments = [(d[0], 0, pick(rng, k, ACKS171, EN_ACKS171), 0),
                (d[1], 0, "@%s %s" % (d[2], pick(rng, k, WORK_CHATTER171, EN_WORK_CHATTER171)), 1),
                (d[2], 1, pick(rng, k, ["哈哈，我下午去看看", "知道了，周六带过去"], ["Ha, I'll check this afternoon", "Noted, I'll bring some Saturday"]), 2),
                (d[3], 0, pick(rng, k, ["去年市集的那张我还留着，可以参考", "+1，做好了我也想要一份"],
                               ["I kept last year's from the market if you want to compare", "+1, I'd like one too when it's done"]), 3)]
    stamps = ui(rng, k, [["2小时前", "1小时前", "40分钟前", "12分钟前"]], [["2 hr. ago", "1 hr. ago", "40 min. ago", "12 min. ago"]])
    shown, top = [], y + 44
    for who, depth, text, when in comments:
        lines = wrap(c, text, 14, mw - depth * 34 - 90)
        if top + 52 + 21 * len(lines) > c.h - 30:
            break
        shown.append((who, depth, lines, stamps[when], top))
        top += 52 + 21 * len(lines) + 12
    c.rect(mx, y, mw, top - y + 4, white, radius=6, outline=rule)
    c.text(mx + 20, y + 14, ui(rng, k, ["排序：最佳"], ["Sort by: Best"]), 12, grey, "chrome", bold=True)
    for who, depth, lines, when, y in shown:
        cx = mx + 20 + depth * 34
        if depth:
            c.rect(cx - 22, y - 6, 2, 52 + 21 * len(lines), rule)
        face(c, cx, y, 26, who)
        c.text(cx + 36, y + 4, who, 13, fg, "meta", bold=True)
        c.text(cx + 46 + c.width(who, 13, True), y + 5, "· " + when, 12, grey, "time")
        yy = y + 28
        for ln in lines:
            c.text(cx + 36, yy, ln, 14, fg, "meta")
            yy += 21
        c.text(cx + 36, yy + 2, ui(rng, k, ["▲ {n}   回复   分享"], ["▲ {n}   Reply   Share"]).format(n=rng.randrange(1, 40)), 11, grey, "chrome")
    # down the right
    sx = mx + mw + 24
    sw = c.w - sx - 40
    c.rect(sx, 196, sw, 250, white, radius=6, outline=rule)
    c.rect(sx, 196, sw, 40, mix(accent, white, 0.25), radius=6)
    c.text(sx + 16, 206, ui(rng, k, ["关于版块"], ["About this board"]), 14, fg, "chrome", bold=True)
    lines_at(c, sx + 16, 250, ui(rng, k, ["手缝、皮雕、封边和打版的交流地，新手提问请带照片。"],
                                  ["Hand stitching, carving, edges and patterns. Beginners: post photos with your questions."]),
             13, fg, "chrome", sw - 32)
    c.text(sx + 16, 340, "{:,}".format(rng.randrange(8000, 90000)), 16, fg, "meta", bold=True)
    c.text(sx + 16, 362, ui(rng, k, ["成员"], ["Members"]), 12, grey, "chrome")
    c.text(sx + 140, 340, str(rng.randrange(40, 600)), 16, fg, "meta", bold=True)
    c.text(sx + 140, 362, ui(rng, k, ["在线"], ["Online"]), 12, grey, "chrome")
    c.rect(sx + 16, 398, sw - 32, 32, accent, radius=16)
    c.text(sx + 16 + (sw - 32 - c.width(ui(rng, k, ["发帖"], ["Create post"]), 13, True)) / 2, 405,
           ui(rng, k, ["发帖"], ["Create post"]), 13, white, "chrome", bold=True)
    c.rect(sx, 462, sw, 150, white, radius=6, outline=rule)
    c.text(sx + 16, 478, ui(rng, k, ["版主"], ["Moderators"]), 14, fg, "chrome", bold=True)
    for i, m in enumerate((d[4], d[5])):
        face(c, sx + 16, 512 + i * 42, 28, m)
        c.text(sx + 54, 517 + i * 42, fit(c, m, 13, sw - 70), 13, fg, "meta")
    return c, k["truth"]


def cx_colour_toast(rng, scale, fonts):
    """The finishing lab's colour-matching program on a desktop: the recipe library down the left with each recipe's
    colourist, the standard and the batch side by side with their readings and the difference, the reflectance
    curves, the recipe's dyes and who it is for down the right; a drive's toast over the lower right, the asker's
    "shared a file with you" carrying her note with the request."""
    k = content171(rng, *novel.item(rng, COLOUR171))
    c = Canvas(1360, 820, scale, (236, 238, 241), fonts)
    fg, grey, rule, white = (30, 32, 38), (104, 108, 118), (208, 212, 218), (255, 255, 255)
    accent = rng.choice([(0, 104, 180), (170, 80, 30), (30, 130, 100)])
    d = k["decoys"]
    me = d[0]
    zh, en, tone = rng.choice(SHADES171)
    code = "%s-%d" % (en[:2].upper(), rng.randrange(1200, 4800))  # a recipe's code starts with its shade's
    shade = en if k["english"] else zh
    c.rect(0, 0, c.w, 32, (250, 250, 252))
    c.text(14, 7, ui(rng, k, ["文件   编辑   测量   配方   报告   帮助"], ["File   Edit   Measure   Recipe   Report   Help"]), 13, fg, "chrome")
    c.text((c.w - c.width("%s %s.clr" % (code, shade), 13)) / 2, 8, "%s %s.clr" % (code, shade), 13, grey, "chrome")
    c.text_right(c.w - 46, 8, me, 12, fg, "meta")
    face(c, c.w - 38, 4, 24, me)
    c.rect(0, 32, c.w, 42, (244, 245, 248))
    c.rect(0, 74, c.w, 1, rule)
    for i, b in enumerate(ui(rng, k, [["测量", "对比", "修色", "保存"]], [["Measure", "Compare", "Correct", "Save"]])):
        c.rect(14 + i * 96, 39, 88, 28, white if i != 1 else mix(accent, white, 0.8), radius=5, outline=rule)
        c.text(14 + i * 96 + (88 - c.width(b, 12)) / 2, 45, b, 12, fg, "chrome")
    # the recipe library
    lw = 250
    c.rect(0, 75, lw, c.h - 75, (248, 249, 251))
    c.rect(lw, 75, 1, c.h - 75, rule)
    c.text(16, 88, ui(rng, k, ["配方库"], ["Recipe library"]), 13, fg, "chrome", bold=True)
    colourists = [d[4], d[2]] + others171(rng, k, 2)
    y = 118
    for i in range(8):
        mine = i == 2
        if mine:
            c.rect(0, y - 6, lw, 52, mix(accent, white, 0.85))
        other = rng.choice(SHADES171)
        c.rect(16, y, 30, 30, other[2] if not mine else tone, radius=4)
        rc = code if mine else "%s-%d" % (other[1][:2].upper(), rng.randrange(1200, 4800))
        c.text(56, y - 2, rc, 12, fg, "meta", bold=mine)
        c.text(56, y + 16, fit(c, colourists[i % len(colourists)], 11, lw - 70), 11, grey, "meta")
        y += 58
    # the standard and the batch
    x0 = lw + 24
    for i, (label, t) in enumerate(zip(ui(rng, k, [["标准", "批样"]], [["Standard", "Batch"]]),
                                       (tone, mix(tone, (255, 255, 255), rng.uniform(0.02, 0.07))))):
        sx = x0 + i * 250
        c.text(sx, 90, label, 13, grey, "chrome", bold=True)
        c.rect(sx, 112, 230, 150, t, radius=4)
        grain(c, rng, sx + 6, 118, 218, 138, t)
    de = rng.uniform(0.3, 1.4)
    c.text(x0 + 510, 112, "ΔE*ab", 13, grey, "chrome")
    c.text(x0 + 510, 132, "%.2f" % de, 30, fg, "meta", bold=True)
    chip(c, x0 + 510, 178, ui(rng, k, ["合格"], ["Pass"]) if de < 1 else ui(rng, k, ["待修色"], ["Needs correcting"]), 12, white,
         (40, 150, 80) if de < 1 else (210, 120, 30), "chrome")
    # the readings
    y = 284
    heads = ["", "L*", "a*", "b*", "C*", "h°"]
    for j, h in enumerate(heads):
        c.text(x0 + 110 + (j - 1) * 86, y, h, 12, grey, "chrome", bold=True)
    base = [rng.uniform(28, 52), rng.uniform(8, 22), rng.uniform(12, 30)]
    for i, label in enumerate(ui(rng, k, [["标准", "批样"]], [["Standard", "Batch"]])):
        vals = [v + (rng.uniform(-0.8, 0.8) if i else 0) for v in base]
        chroma = (vals[1] ** 2 + vals[2] ** 2) ** 0.5
        cells = ["%.2f" % v for v in vals] + ["%.2f" % chroma, "%.1f" % math.degrees(math.atan2(vals[2], vals[1]))]
        c.text(x0, y + 26 + i * 26, label, 13, fg, "chrome")
        for j, cell in enumerate(cells):
            c.text(x0 + 110 + j * 86, y + 26 + i * 26, cell, 13, fg, "meta")
    # the reflectance curves, 400 to 700 nm
    gx, gy, gw, gh = x0, 380, 660, 300
    c.rect(gx, gy, gw, gh, white, outline=rule)
    for i in range(7):
        c.rect(gx + i * gw / 6, gy, 1, gh, (236, 238, 242))
        c.text(gx + i * gw / 6 - 10, gy + gh + 6, str(400 + i * 50), 10, grey, "chrome")
    for j in range(1, 5):
        c.rect(gx, gy + j * gh / 5, gw, 1, (236, 238, 242))
    lift = rng.uniform(0.25, 0.55)
    for n, colour in enumerate((accent, (200, 80, 60))):
        pts = []
        for i in range(61):
            t = i / 60
            r = 0.06 + lift * t ** 2.2 + 0.02 * n * t
            pts.append((gx + t * gw, gy + gh - r * gh * 1.4))
        line(c, pts, colour, 2)
    c.text(gx, gy + gh + 26, ui(rng, k, ["反射率 % · 波长 nm · D65/10°"], ["Reflectance % · wavelength nm · D65/10°"]), 11, grey, "chrome")
    # the recipe and who it is for
    rx = gx + gw + 30
    rw = c.w - rx - 20
    c.text(rx, 90, ui(rng, k, ["配方"], ["Recipe"]), 14, fg, "chrome", bold=True)
    dyes = ui(rng, k, [["酸性棕 75", "酸性黑 210", "酸性橙 7", "加脂剂", "甲酸"]], [["Acid Brown 75", "Acid Black 210", "Acid Orange 7",
                                                                     "Fatliquor", "Formic acid"]])
    for i, dye in enumerate(dyes):
        c.text(rx, 120 + i * 26, dye, 13, fg, "meta")
        c.text_right(rx + rw, 120 + i * 26, "%.2f%%" % rng.uniform(0.2, 6.0), 13, fg, "meta")
    info = [(ui(rng, k, ["配色师"], ["Colourist"]), d[4]), (ui(rng, k, ["客户"], ["Buyer"]), pick(rng, k, *BUYERS171)),
            (ui(rng, k, ["客户联系人"], ["Buyer contact"]), d[3]), (ui(rng, k, ["皮坯批次"], ["Crust lot"]), "L25-%04d" % rng.randrange(400, 700))]
    y = 270
    for label, value in info:
        c.text(rx, y, label, 12, grey, "chrome")
        c.text(rx, y + 18, fit(c, value, 13, rw), 13, fg, "meta")
        y += 48
    c.rect(0, c.h - 26, c.w, 26, (228, 230, 234))
    c.text(12, c.h - 21, ui(rng, k, ["已连接分光测色仪 · 上次校准 今天 07:40"], ["Spectrophotometer connected · calibrated today 07:40"]), 11, grey,
           "chrome")
    # the drive's toast
    tw = 400
    note = asked(rng, k, joined=True)
    if rng.random() < 0.5:
        note = pick(rng, k, ["这个颜色客户定了。", "标准样今天确认了。"], ["The buyer has signed off this shade. ", "The standard was approved today. "]) + note
    body = wrap(c, note, 13, tw - 72)
    th = 112 + 20 * len(body) + 44
    tx, ty = c.w - tw - 20, c.h - th - 40
    hide_under(c, tx - 2, ty - 2, tw + 8, th + 8)
    c.rect(tx + 4, ty + 5, tw, th, (178, 182, 190), radius=10)
    c.rect(tx, ty, tw, th, white, radius=10, outline=rule)
    c.rect(tx + 16, ty + 16, 20, 20, accent, radius=5)
    c.text(tx + 44, ty + 17, ui(rng, k, ["云盘"], ["Drive"]), 12, grey, "chrome")
    c.text_right(tx + tw - 16, ty + 16, "×", 16, grey, "chrome")
    face(c, tx + 16, ty + 50, 40, k["asker"])
    title = ui(rng, k, ["{n} 共享给你一个文件"], ["{n} shared a file with you"]).format(n=k["asker"])
    named(c, tx + 66, ty + 50, fit(c, title, 14, tw - 84), k["asker"], 14, fg, "meta", bold=True)
    doc = pick(rng, k, ["{c}_{s}_标准样.pdf", "{s}色号参考.zip"], ["{c}_{s}_standard.pdf", "{s} shade refs.zip"]).format(c=code, s=shade)
    c.text(tx + 66, ty + 72, fit(c, doc, 12, tw - 84), 12, accent, "meta")
    yy = ty + 100
    for ln in body:
        c.text(tx + 66, yy, ln, 13, fg, "body")
        yy += 20
    for i, b in enumerate(ui(rng, k, [["打开", "稍后"]], [["Open", "Later"]])):
        bx = tx + 66 + i * 104
        c.rect(bx, yy + 10, 92, 30, accent if i == 0 else white, radius=6, outline=None if i == 0 else rule)
        c.text(bx + (92 - c.width(b, 12)) / 2, yy + 16, b, 12, white if i == 0 else fg, "chrome")
    return c, k["truth"]


def cx_swatch_desk(rng, scale, fonts):
    """The tannery's sales desk photographed: the article's printed swatch card with its shades and the sales and QC
    contacts at its foot, a buyer's business card, a tape measure, and a page of the tannery's memo pad with the
    request handwritten to the designer, signed by the asker under it."""
    k = content171(rng, *novel.item(rng, DESK171), no_size=0.15)
    wood = rng.choice([(150, 110, 76), (120, 86, 60), (176, 140, 100)])
    c = Canvas(1080, 800, scale, wood, fonts)
    planks(c, rng, 0, c.h, wood)
    d = k["decoys"]
    ink, paper, shadow = (36, 34, 32), (250, 249, 245), mix(wood, (0, 0, 0), 0.4)
    works = pick(rng, k, *TANNERY171)
    # the swatch card
    sx, sy, sw, sh = 46, 40, 410, 610
    c.rect(sx + 6, sy + 7, sw, sh, shadow)
    c.rect(sx, sy, sw, sh, paper)
    c.rect(sx, sy, sw, 56, mix((60, 40, 30), paper, 0.1))
    c.text(sx + 18, sy + 16, fit(c, works, 16, sw - 36), 16, paper, "chrome", bold=True)
    article = pick(rng, k, ["植鞣牛背 · 色卡", "油蜡疯马皮 · 色卡"], ["Veg-tan shoulders · swatch card", "Pull-up crazy horse · swatch card"])
    c.text(sx + 18, sy + 70, fit(c, article, 15, sw - 36), 15, ink, "chrome", bold=True)
    c.text(sx + 18, sy + 94, ui(rng, k, ["厚度 1.8–2.0mm · 整张约 22 平方英尺"], ["1.8–2.0 mm · about 22 sq ft a side"]), 12, ink, "chrome")
    shades = rng.sample(SHADES171, 6)
    for i, (zh, en, tone) in enumerate(shades):
        px, py = sx + 18 + (i % 2) * 196, sy + 124 + (i // 2) * 132
        swatch(c, px, py, 178, 84, tone, paper)
        grain(c, rng, px + 4, py + 4, 170, 70, tone)
        c.text(px, py + 92, "%s  %s-%d" % (en if k["ui_en"] else zh, en[:2].upper(), 110 + i * 7), 12, ink, "meta")
    foot = sy + sh - 84
    c.rect(sx + 18, foot, sw - 36, 1, ink)
    c.text(sx + 18, foot + 12, fit(c, ui(rng, k, ["业务：{n} 138 {a:04d} {b:04d}"], ["Sales: {n}  07700 {a:03d}{b:03d}"])
                                     .format(n=d[3], a=rng.randrange(1000), b=rng.randrange(1000)), 12, sw - 36), 12, ink, "meta")
    c.text(sx + 18, foot + 34, ui(rng, k, ["质检：{n}"], ["QC: {n}"]).format(n=d[4]), 12, ink, "meta")
    c.text(sx + 18, foot + 56, ui(rng, k, ["颜色以实物为准，批次间略有差异"], ["Shades vary a little from lot to lot"]), 11, ink, "chrome")
    # the tape measure
    tape(c, 40, 700, 460, start=rng.randrange(0, 40))
    # the buyer's business card
    bx, by, bw, bh = 520, 612, 330, 170
    firm = pick(rng, k, *BUYERS171)
    c.rect(bx + 5, by + 6, bw, bh, shadow)
    c.rect(bx, by, bw, bh, (244, 242, 236))
    c.rect(bx, by, 8, bh, rng.choice([(30, 60, 110), (120, 30, 40), (30, 90, 60)]))
    c.text(bx + 24, by + 16, fit(c, firm, 13, bw - 40), 13, ink, "chrome", bold=True)
    c.text(bx + 24, by + 52, fit(c, d[1], 18, bw - 40), 18, ink, "meta", bold=True)
    c.text(bx + 24, by + 80, ui(rng, k, ["皮料采购经理"], ["Leather buyer"]), 12, ink, "meta")
    c.text(bx + 24, by + 112, ui(rng, k, ["手机 139 {a:04d} {b:04d}"], ["M 07700 {a:03d} {b:03d}"]).format(a=rng.randrange(1000), b=rng.randrange(1000)),
           12, ink, "meta")
    c.text(bx + 24, by + 132, fit(c, BUYER_MAIL171[firm], 12, bw - 40), 12, ink, "meta")
    # the memo pad's page
    mx, my, mw, mh = 580, 40, 440, 548
    c.rect(mx + 6, my + 7, mw, mh, shadow)
    c.rect(mx, my, mw, mh, (253, 252, 246))
    c.text(mx + 20, my + 16, fit(c, ui(rng, k, ["{w} · 便笺"], ["{w} · memo"]).format(w=works), 13, mw - 40), 13, (150, 90, 60), "chrome", bold=True)
    c.rect(mx + 20, my + 42, mw - 40, 2, (190, 130, 100))
    for j in range(12):
        c.rect(mx + 20, my + 98 + j * 38, mw - 40, 1, (206, 214, 228))
    pen = rng.choice([(30, 50, 140), (32, 32, 36)])
    pen_text(c, HAND171, mx + 22, my + 62, pick(rng, k, ["给 {n}（设计）：", "{n}："], ["For {n} (design):", "{n} -"]).format(n=d[0]), 19, pen, "meta")
    y = my + 100
    for ln in in_pen(c, HAND171, wrap, asked(rng, k, joined=True), 20, mw - 50):
        pen_text(c, HAND171, mx + 24, y, ln, 20, pen, "body")
        y += 38
    pen_text(c, HAND171, mx + 24, y, pick(rng, k, ["谢了！"], ["Thanks!"]), 19, pen, "meta")
    sign = pick(rng, k, ["—— "], ["— "]) + k["asker"]
    pen_text(c, HAND171, mx + mw - 36 - in_pen(c, HAND171, lambda c: c.width(sign, 20)), y + 40, sign, 20, pen, "sender")
    line(c, [(870, 776), (1050, 640)], (30, 30, 34), 9)  # the pen put down
    line(c, [(1050, 640), (1062, 631)], (200, 200, 204), 4)
    photographed(c, rng)
    return c, k["truth"]


def cx_notice_shade(rng, scale, fonts):
    """A phone's notification shade pulled down: the clock, the quick settings and the brightness, then the
    workshop's group chat bundled in one notification, each message "name: text" under the group's name (a maker's
    chatter, the asker's lead-in and her request, now and then the phone owner's own answer); a maker's direct
    message, a parcel signed for by someone, a class with its organiser; the shade's buttons at the foot."""
    k = work171(rng, *novel.item(rng, SHADE171))
    dark = rng.random() < 0.5
    bg, card, fg, grey = ((24, 25, 28), (44, 46, 51), (236, 236, 240), (160, 162, 170)) if dark else \
        ((232, 234, 238), (252, 252, 253), (24, 26, 30), (100, 104, 112))
    accent = rng.choice([(110, 150, 240), (90, 180, 140), (220, 140, 90)])
    c = Canvas(390, 844, scale, bg, fonts)
    d = k["decoys"]
    shop = pick(rng, k, *WORKSHOP171)
    clock = rng.choice(["09:41", "10:17", "13:06", "19:52"])
    c.text(22, 12, clock, 13, fg, "chrome", bold=True)
    c.text_right(c.w - 18, 12, "%d%%" % rng.randrange(20, 96), 12, fg, "chrome")
    c.text(22, 40, clock, 34, fg, "time", bold=True)
    c.text(24, 86, ui(rng, k, ["6月4日 周三"], ["Wed, 4 June"]), 13, grey, "time")
    # the quick settings
    tiles = ui(rng, k, [["无线网络", "蓝牙", "手电筒", "勿扰模式"]], [["Wi-Fi", "Bluetooth", "Torch", "Do not disturb"]])
    on = {0, rng.choice([1, 3])}
    for i, label in enumerate(tiles):
        tx, ty = 16 + (i % 2) * 182, 116 + (i // 2) * 66
        c.rect(tx, ty, 174, 56, accent if i in on else card, radius=28)
        c.circle(tx + 14, ty + 14, 28, mix(accent, (0, 0, 0), 0.25) if i in on else mix(card, fg, 0.15))
        c.text(tx + 52, ty + 18, fit(c, label, 13, 112), 13, (20, 20, 24) if i in on else fg, "chrome", bold=i in on)
    c.rect(16, 254, c.w - 32, 36, card, radius=18)
    c.rect(16, 254, (c.w - 32) * rng.uniform(0.35, 0.8), 36, mix(accent, bg, 0.35), radius=18)
    x, w = 12, c.w - 24
    y = 306
    bottom = c.h - 64
    colon = "：" if not k["english"] else ": "

    def card_at(app, when, title, turns, buttons=()):
        """A notification: the app and when, its title, then (name, text, role) lines; returns its height."""
        nonlocal y
        probe = Canvas(c.w, 3000, 1, bg, c.fonts_spec)
        end = 62
        for who, text, role in turns:
            end = spoken(probe, x + 16, end, who + colon, text, 13, fg, "meta", role, w - 32, 1.5) if who else \
                lines_at(probe, x + 16, end, text, 13, fg, role, w - 32, 1.5)
        h = end + (40 if buttons else 10)
        if y + h > bottom:
            return False
        c.rect(x, y, w, h, card, radius=20)
        c.rect(x + 16, y + 14, 20, 20, accent, radius=10)
        c.text(x + 44, y + 16, "%s · %s" % (app, when), 11, grey, "chrome")
        c.text(x + 16, y + 38, fit(c, title, 14, w - 32), 14, fg, "meta", bold=True)
        yy = y + 62
        for who, text, role in turns:
            if who:
                yy = spoken(c, x + 16, yy, who + colon, text, 13, fg, "sender" if who == k["asker"] else "meta", role, w - 32, 1.5)
            else:
                yy = lines_at(c, x + 16, yy, text, 13, fg, role, w - 32, 1.5)
        for i, b in enumerate(buttons):
            c.text(x + 16 + i * 96, yy + 8, b, 13, accent, "chrome", bold=True)
        y += h + 10
        return True

    chat = ui(rng, k, ["邻讯"], ["Gabble"])
    group = pick(rng, k, ["{s}做货群", "{s}·工作室"], ["{s} makers", "{s} workbench"]).format(s=shop)
    turns = [(d[1], pick(rng, k, WORK_CHATTER171, EN_WORK_CHATTER171), "meta"),
             (k["asker"], pick(rng, k, ["这周店里客人特别多。", "周末的课又报满了。"], ["The shop's been busy all week.",
                                                                         "The weekend class is full again."]), "meta")]
    turns += [(k["asker"], piece, "body") for piece in asked(rng, k, joined=rng.random() < 0.5).split("\n")]
    if rng.random() < 0.4:
        turns.append((ui(rng, k, ["我"], ["You"]), pick(rng, k, ACKS171, EN_ACKS171), "meta"))
    notes = [(chat, ui(rng, k, ["刚刚"], ["now"]), "%s (%d)" % (group, len(turns)), turns,
              tuple(ui(rng, k, [["回复", "标为已读"]], [["Reply", "Mark read"]]))),
             (chat, ui(rng, k, ["8分钟前"], ["8m"]), d[3], [(None, pick(rng, k, ["明早你开店门吗？钥匙在我这", "晚上收工记得关烙笔"],
                                                                            ["Are you opening up tomorrow? I've got the keys",
                                                                             "Switch the heat pen off when you finish tonight"]),
                                                         "meta")], ()),
             (ui(rng, k, ["快递"], ["Parcels"]), ui(rng, k, ["1小时前"], ["1h"]), ui(rng, k, ["已签收"], ["Delivered"]),
              [(None, ui(rng, k, ["植鞣牛背皮 2 张 · 签收人：{n}"], ["2 veg-tan sides · signed for by {n}"]).format(n=d[4]), "meta")], ()),
             (ui(rng, k, ["日历"], ["Calendar"]), ui(rng, k, ["14:00"], ["2:00 PM"]), ui(rng, k, ["皮雕体验课 14:00"], ["Carving taster, 2:00 PM"]),
              [(None, ui(rng, k, ["组织者：{n}"], ["Organiser: {n}"]).format(n=d[5]), "meta")], ())]
    if rng.random() < 0.4:  # the maker's message came in last, so it sits on top with the latest time
        (app0, when0, *rest0), (app1, when1, *rest1) = notes[0], notes[1]
        notes[0], notes[1] = (app1, when0, *rest1), (app0, when1, *rest0)
    for app, when, title, lines, buttons in notes:
        while not card_at(app, when, title, lines, buttons) and lines is turns and lines[0][0] != k["asker"]:
            lines.pop(0)  # the bundle shows its latest messages
    for i, b in enumerate(ui(rng, k, [["管理", "全部清除"]], [["Manage", "Clear all"]])):
        bw = c.width(b, 13) + 32
        bx = 16 if i == 0 else c.w - 16 - bw
        c.rect(bx, c.h - 52, bw, 34, card, radius=17)
        c.text(bx + 16, c.h - 44, b, 13, fg, "chrome")
    return c, k["truth"]


def cx_counter_tablet(rng, scale, fonts):
    """A leather workshop's counter tablet on the last step of its custom-order form: who is serving and the
    designer in today at the top, the steps, then the customer's answers for her to check: her name first (the
    asker), her phone, the piece, what she wants designed, its size and the day she needs it, the leather's colour,
    a note naming who it is a present for; her signature's scribble and the buttons."""
    k = shop171(rng, *novel.item(rng, FORM171), no_size=0.2, no_deadline=0.15)
    c = Canvas(834, 1112, scale, (247, 245, 242), fonts)
    fg, grey, rule, white = (34, 30, 28), (118, 110, 104), (222, 216, 210), (255, 255, 255)
    accent = rng.choice([(150, 84, 44), (60, 96, 80), (120, 50, 50)])
    d = k["decoys"]
    shop = pick(rng, k, *WORKSHOP171)
    c.text(20, 6, rng.choice(["10:24", "15:02", "16:47"]), 12, fg, "chrome", bold=True)
    c.text_right(c.w - 20, 6, "%d%%" % rng.randrange(30, 100), 12, fg, "chrome")
    c.rect(0, 26, c.w, 64, white)
    c.rect(0, 90, c.w, 1, rule)
    c.circle(24, 39, 38, accent)
    c.text(74, 46, fit(c, shop, 18, 380), 18, fg, "chrome", bold=True)
    served = ui(rng, k, ["接待：{n}"], ["Served by {n}"]).format(n=d[1])
    c.text_right(c.w - 64, 48, fit(c, served, 13, 240), 13, grey, "meta")
    face(c, c.w - 54, 42, 32, d[1])
    c.rect(0, 91, c.w, 34, mix(accent, white, 0.85))
    c.text(24, 99, fit(c, ui(rng, k, ["今天在店的设计师：{n}"], ["Designer in today: {n}"]).format(n=d[0]), 13, c.w - 48), 13, accent, "meta")
    # the steps
    steps = ui(rng, k, [["联系方式", "定制内容", "确认提交"]], [["Contact", "Your piece", "Check & submit"]])
    for i, step in enumerate(steps):
        sx = 70 + i * 260
        c.circle(sx, 146, 28, accent if i == 2 else mix(accent, white, 0.55))
        if i < 2:  # a step done is ticked
            line(c, [(sx + 8, 160), (sx + 12, 166), (sx + 20, 154)], white, 2.5)
        else:
            c.text(sx + 9, 150, "3", 14, white, "chrome", bold=True)
        c.text(sx + 38, 151, step, 14, fg if i == 2 else grey, "chrome", bold=i == 2)
        if i < 2:
            c.rect(sx + 48 + c.width(step, 14, True), 160, 260 - 62 - c.width(step, 14, True), 2, mix(accent, white, 0.55))
    x, w = 48, c.w - 96
    c.text(x, 200, ui(rng, k, ["请核对您的定制信息"], ["Please check your order"]), 22, fg, "chrome", bold=True)
    c.text(x, 236, fit(c, ui(rng, k, ["确认无误后点“提交”，设计师两天内和您联系"], ["Tap Submit if it's right; our designer will be in touch "
                                                                       "within two days"]), 13, w), 13, grey, "chrome")
    y = 272

    def box(bx, by, bw, label, value, role, h=46):
        c.text(bx, by, label, 13, grey, "chrome")
        c.rect(bx, by + 22, bw, h, white, radius=8, outline=rule)
        if value:
            lines_at(c, bx + 14, by + 34, value, 16, fg, role, bw - 28, 1.5)
        else:
            c.text(bx + 14, by + 34, ui(rng, k, ["未填写"], ["Not given"]), 16, (180, 172, 166), "chrome")

    half = (w - 20) / 2
    phone = ui(rng, k, ["1{a} {b:04d} {c:04d}"], ["07{a} {b:03d} {c:04d}"]).format(a=rng.randrange(30, 99), b=rng.randrange(1000),
                                                                                 c=rng.randrange(10000))
    box(x, y, half, ui(rng, k, ["您的姓名"], ["Your name"]), k["asker"], "sender")
    box(x + half + 20, y, half, ui(rng, k, ["手机"], ["Phone"]), phone, "meta")
    y += 86
    pieces = ui(rng, k, [["钱包", "皮带", "卡包", "钥匙扣", "宠物用品"]], [["Wallet", "Belt", "Card holder", "Key fob", "Pet gear"]])
    key = k["truth"]["title_key"]
    picked = 4 if key in ("项圈铭牌", "collar name tag") else 0 if key in ("烫印图案", "lining motif") else rng.randrange(4)
    c.text(x, y, ui(rng, k, ["定制物件"], ["The piece"]), 13, grey, "chrome")
    xx = x
    for i, p in enumerate(pieces):
        pw = c.width(p, 14) + 32
        c.rect(xx, y + 22, pw, 36, accent if i == picked else white, radius=18, outline=None if i == picked else rule)
        c.text(xx + 16, y + 30, p, 14, white if i == picked else fg, "meta" if i == picked else "chrome")
        xx += pw + 10
    y += 76
    want = asked(rng, k, size=False, deadline=False)
    lines = wrap(c, want, 16, w - 28)
    box(x, y, w, ui(rng, k, ["想设计什么"], ["What should we design?"]), want, "body", h=24 + 24 * len(lines))
    y += 22 + 24 + 24 * len(lines) + 20
    box(x, y, half, ui(rng, k, ["尺寸"], ["Size"]), k["size_text"], "body")
    box(x + half + 20, y, half, ui(rng, k, ["希望取货日期"], ["Needed by"]), due(k), "body")
    y += 86
    c.text(x, y, ui(rng, k, ["皮料颜色"], ["Leather colour"]), 13, grey, "chrome")
    chosen = rng.randrange(len(SHADES171))
    for i, (zh, en, tone) in enumerate(SHADES171):
        cx = x + i * 118
        if i == chosen:
            c.circle(cx - 3, y + 25, 38, accent)
        c.circle(cx, y + 28, 32, tone)
        c.text(cx + 40, y + 36, en if k["ui_en"] else zh, 12, fg if i == chosen else grey, "meta" if i == chosen else "chrome")
    y += 80
    gift = others171(rng, k, 1)[0]
    note = pick(rng, k, ["是送给{n}的礼物，包装要好看点", "我是跟{n}一起来过的"], ["It's a present for {n}, so nice wrapping please",
                                                                  "I first came in with {n}"]).format(n=gift)
    box(x, y, w, ui(rng, k, ["备注"], ["Anything else?"]), note, "meta")
    y += 86
    c.text(x, y, ui(rng, k, ["签名"], ["Signature"]), 13, grey, "chrome")
    c.rect(x, y + 22, w, 110, white, radius=8, outline=rule)
    ink = (30, 40, 90)
    pts, lean = [], rng.uniform(0.9, 1.5)
    for i in range(90):  # her scribble: loops running on along the line
        t = i / 6
        pts.append((x + 70 + i * 3.2 + 9 * math.cos(t * lean), y + 76 + 20 * math.sin(t) * (1 - i / 140)))
    line(c, pts, ink, 2)
    line(c, [(x + 50, y + 104), (x + 300, y + 100)], ink, 1.5)
    y += 150
    for i, b in enumerate(ui(rng, k, [["返回修改", "提交"]], [["Back", "Submit"]])):
        bw = 160
        bx = x + w - bw if i else x
        c.rect(bx, y, bw, 48, accent if i else white, radius=24, outline=None if i else rule)
        c.text(bx + (bw - c.width(b, 16, True)) / 2, y + 13, b, 16, white if i else fg, "chrome", bold=True)
    c.rect(0, c.h - 56, c.w, 1, rule)
    c.text(x, c.h - 38, fit(c, ui(rng, k, ["您的信息只用于这次定制 · 隐私说明"], ["We only use your details for this order · Privacy"]), 12, w / 2),
           12, grey, "chrome")
    c.text_right(x + w, c.h - 38, ui(rng, k, ["排队中：{n} 位"], ["Waiting: {n}"]).format(n=rng.randrange(0, 4)), 12, grey, "chrome")
    return c, k["truth"]


LOOKS171 = {name[3:]: f for name, f in globals().items() if name.startswith("cx_")}


if __name__ == "__main__":
    novel.main_of(LOOKS171, "novel171.")
