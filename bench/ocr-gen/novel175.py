#!/usr/bin/python3 -B
"""A hundred-and-seventy-fifth group of screens, all from candle makers and soap makers (the pour room crew's
group chat on a phone with a batch card and a photo of the day's pour in it, the studio owner's mail in a webmail
conversation with a stockist's earlier mail folded above it, the soap kitchen's production system open on a
batch's design request with a toast over it, the shop's custom enquiry form open on one customer's answers, a
desktop calendar's week with a market day briefing's invitation open beside it, a soapers' and chandlers' guild
forum thread with its byline and replies, the workshop whiteboard photographed with a handwritten sticky note on
it, a voice recorder's transcript of the Friday stocktake huddle on a phone), with names, deliverables, asks,
sizes, deadlines, labels and chatter of their own.

For evaluation only: these looks and this vocabulary are never trained or
tuned on, so the score on them is a check of how far the engine reads screens
it was not fitted to. Keep this file out of every training command; score
the set once.

  /usr/bin/python3 -B novel175.py --out DIR [--seed novel175] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel175.<look>", held out), so score.py reads the set
unchanged.
"""

import gen
import novel
from draw import Canvas
from novel import asked, capital, chip, dash, due, face, lines_at, mix, pick, wrap
from novel5 import fit, ui
from novel16 import chat_end, chat_feed, face_rows, in_pen, named, pen_text, photographed
from novel118 import spoken
from novel130 import hide_under

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

COMMON175 = "蓝柏米简宗应楼桑苗"
RARE175 = "香蓟"
GIVEN175 = ["熏然", "焰宁", "烛宁", "檀音", "薰怡", "焰清", "灯溪", "芯语", "熏语", "柚香", "沐芳", "清馥", "烛禾"]
EN_FIRST175 = ["Pernelle", "Lucetta", "Solenne", "Tibalt", "Rainier", "Blandina", "Alienor", "Sancha"]
EN_LAST175 = ["Chandler", "Soper", "Wickens", "Beeston", "Lavington", "Gimblett", "Merrilees", "Potterton", "Balsdon", "Lathom"]
PINYIN175 = ["Lan Xunran", "Bai Yanning", "Mi Zhuning", "Jian Tanyin", "Zong Xunyi", "Ying Dengxi"]

ASKS175 = ["作坊想请设计出一个{d}", "{d}能不能劳烦设计做一稿", "我们这边缺个{d}，麻烦设计", "想托设计同事弄一个{d}"]
EN_ASKS175 = ["Could design dream up a {d}?", "Might design be able to pour us a {d}?", "The workshop would love a {d} from design",
              "Is there room in design's week for a {d}?"]
# a customer writes to the shop for herself, not for the workshop
FORM_ASKS175 = (["能否为我们定制一款{d}", "想找你们设计一个{d}", "{d}可以请你们的设计师来画吗"],
                ["Could your designer create a {d}?", "I'm hoping you can design a {d}", "Would your studio design our {d}?"])
# jar wraps and tags are measured small, sleeves round a bar long and thin, boxes opened out flat, stall banners and
# windows large, leaflets as pages, posts in pixels
LABEL175 = ([("228×52毫米 绕罐一周", "228mm×52mm"), ("96×36毫米", "96mm×36mm"), ("A7 吊牌卡", "A7"), ("74×74mm 方贴", "74mm×74mm")],
            [("228 x 52 mm, all the way round the jar", "228mm×52mm"), ("96 by 36 mm", "96mm×36mm"), ("A7 swing card", "A7"),
             ("74 x 74 mm, square", "74mm×74mm")])
BAND175 = ([("205×44毫米", "205mm×44mm"), ("宽4.4厘米 长20.5厘米", "4.4cm×20.5cm")],
           [("205 x 44 mm", "205mm×44mm"), ("4.4 by 20.5 cm", "4.4cm×20.5cm")])
BOX175 = ([("展开 418×158毫米", "418mm×158mm"), ("332×74mm 套封", "332mm×74mm")],
          [("418 x 158 mm opened out", "418mm×158mm"), ("332 by 74 mm, slid over the box", "332mm×74mm")])
LARGE175 = ([("宽2.36米 高0.86米", "2.36m×0.86m"), ("165×58厘米", "165cm×58cm"), ("1180×1760mm", "1180mm×1760mm"), ("A1 橱窗张贴", "A1")],
            [("2.36 m wide, 0.86 m high", "2.36m×0.86m"), ("165 x 58 cm", "165cm×58cm"), ("1180 x 1760 mm", "1180mm×1760mm"),
             ("A1, stuck in the window", "A1")])
SMALL175 = ([("87×56毫米", "87mm×56mm"), ("A6 两面彩色", "A6"), ("7.2×10.4cm", "7.2cm×10.4cm"), ("54×92毫米 竖版", "54mm×92mm")],
            [("87 x 56 mm", "87mm×56mm"), ("A6, colour on front and back", "A6"), ("7.2 by 10.4 cm", "7.2cm×10.4cm")])
PAGE175 = ([("A5 对折成四面", "A5"), ("206×206毫米 方本", "206mm×206mm"), ("A4 整张", "A4")],
           [("A5, folded into four sides", "A5"), ("206 x 206 mm, a square booklet", "206mm×206mm"), ("A4, just the one sheet", "A4")])
SCREEN175 = ([("1080*1540 竖版图", "1080×1540"), ("1520*480 店铺横幅", "1520×480"), ("1360*1780", "1360×1780")],
             [("1080 x 1540 px", "1080×1540"), ("1520 by 480, for the shop header", "1520×480"), ("1360 by 1780", "1360×1780")])
# what each look's asker is most likely to want, each with the sizes it is measured in
CHAT175 = [(("香薰蜡烛罐身贴", "罐身贴"), ("candle tumbler wrap", "tumbler wrap"), [LABEL175]),
           (("手工皂纸腰带", "纸腰带"), ("soap bar sleeve", "bar sleeve"), [BAND175]),
           (("灌蜡手作课招募图", "灌蜡手作课"), ("candle-pouring evening poster", "candle-pouring evening"), [LARGE175, SCREEN175])]
MAIL175 = [(("收银台立卡", "收银台立卡"), ("till-side easel card for the stockist", "easel card"), [SMALL175]),
           (("批发订货目录", "订货目录"), ("trade catalogue", "trade catalogue"), [PAGE175]),
           (("店中店背景板", "店中店"), ("shop-in-shop backdrop", "shop-in-shop"), [LARGE175])]
RECORD175 = [(("限定款皂盒", "限定款皂盒"), ("limited edition soap box", "soap box"), [BOX175]),
             (("这批皂的说明标签", "说明标签"), ("description label for this batch", "description label"), [LABEL175, BAND175]),
             (("批次编号贴", "批次编号贴"), ("batch code sticker", "batch code"), [LABEL175])]
# the customer's deliverable, its sizes, the occasion she gives and the dates such an occasion comes with
FORM175 = [(("喜宴蜡烛贴纸", "喜宴蜡烛"), ("wedding thank-you candle sticker", "thank-you candle"), [LABEL175], ("婚宴", "Wedding reception"),
            ([("喜宴前十天", "喜宴前十天"), ("12月第一个周六前", "12月第一个周六")],
             [("ten days before the wedding", "ten days before the wedding"),
              ("before the first Saturday in December", "first Saturday in December")])),
           (("年会定制皂包装", "定制皂"), ("staff party gift soap wrapper", "gift soap"), [BAND175, BOX175], ("年终答谢会", "Staff thank-you lunch"),
            ([("年终答谢会彩排前", "年终答谢会彩排"), ("12月第一个周六前", "12月第一个周六")],
             [("ahead of our end-of-year staff lunch", "end-of-year staff lunch"),
              ("before the first Saturday in December", "first Saturday in December")])),
           (("乔迁礼盒卡片", "乔迁礼盒"), ("new home gift box card", "new home gift"), [SMALL175], ("乔迁", "New home"),
            ([("暖房宴之前", "暖房宴"), ("12月第一个周六前", "12月第一个周六")],
             [("before our housewarming supper", "housewarming supper"),
              ("before the first Saturday in December", "first Saturday in December")]))]
INVITE175 = [(("节日限定礼盒外包装", "限定礼盒"), ("festive gift box sleeve", "festive gift box"), [BOX175]),
             (("香型试闻卡", "试闻卡"), ("scent tester card", "tester card"), [SMALL175]),
             (("市集摊位价目吊牌", "价目吊牌"), ("set of stall price swing tags", "price swing tags"), [SMALL175, LABEL175])]
THREAD175 = [(("手作市集联合海报", "联合海报"), ("makers' market joint poster", "joint poster"), [LARGE175, SCREEN175]),
             (("皂友会年刊封面", "年刊封面"), ("guild winter almanac cover", "winter almanac"), [PAGE175]),
             (("蜡烛燃烧提示贴", "燃烧提示贴"), ("candle burning-care sticker", "burning-care"), [LABEL175])]
BOARD175 = [(("橱窗节令海报", "节令海报"), ("shop window seasonal display", "seasonal display"), [LARGE175]),
            (("小样标签", "小样标签"), ("set of sample size labels", "sample labels"), [LABEL175]),
            (("作坊门口招牌", "门口招牌"), ("workshop doorway sign", "doorway sign"), [LARGE175])]
MEMO175 = [(("蜂蜡系列包装插画", "蜂蜡系列"), ("label for the beeswax range", "beeswax range"), [LABEL175, BOX175]),
           (("开放日传单", "开放日传单"), ("open studio flyer", "open studio flyer"), [PAGE175, SCREEN175]),
           (("蜡烛俱乐部月盒说明卡", "月盒说明卡"), ("monthly candle club insert card", "candle club"), [SMALL175])]

SIZE_FORMS175 = ["成品尺寸就{s}", "版面留{s}", "规格落在{s}"]
EN_SIZE_FORMS175 = ["measuring {s} once made", "{s} when it's all done", "{s}, all told"]
DEADLINES175 = [("圣诞集市开摊前", "圣诞集市开摊"), ("这批皂晾好前", "这批皂晾好"), ("11月22日上午十点前", "11月22日上午十点"),
                ("母亲节备货前", "母亲节备货"), ("寄售店周三来取货前", "寄售店周三来取货"), ("冬至点灯夜前", "冬至点灯夜")]
EN_DEADLINES175 = [("before the Christmas market opens", "Christmas market opens"), ("by 11:30am on the 24th", "11:30am on the 24th"),
                   ("before this batch comes off the curing rack", "comes off the curing rack"),
                   ("ahead of the Mothering Sunday orders", "Mothering Sunday orders"),
                   ("before the stockist collects on Wednesday", "stockist collects on Wednesday")]
DEADLINE_FORMS175 = ["{t}得摆上架", "{t}就得印出来", "{t}就要摆出去"]
EN_DEADLINE_FORMS175 = ["all set {t}, please", "on the shelf {t}", "needed {t} without fail"]
CHATTER175 = ["椰子油又涨价了", "三号硅胶模裂了一道缝", "棉芯快用完了", "晾皂架满了，新皂放哪", "温度枪谁拿走了"]
EN_CHATTER175 = ["Coconut oil has gone up again", "Silicone mould three has split", "We're nearly out of cotton wicks",
                 "Curing rack's full, where do the new bars go?", "Who's got the temperature gun?"]
ACKS175 = ["好，先把香型清单发我", "收到，明天出两稿", "行，我照上回礼盒的风格来", "没问题，成分表谁来核？"]
EN_ACKS175 = ["Sure, send me the scent list", "Two versions by tomorrow evening", "I'll follow the gift box style from last time",
              "Fine, who checks the ingredients list?"]


person175 = novel.person_of(EN_FIRST175, EN_LAST175, PINYIN175, ["Lan", "Bai", "Zong"], RARE175, COMMON175, GIVEN175,
                            rare_share=0.02)


WORDS175 = dict(person=person175, asks=(ASKS175, EN_ASKS175), deadlines=(DEADLINES175, EN_DEADLINES175),
                size_forms=(SIZE_FORMS175, EN_SIZE_FORMS175), deadline_forms=(DEADLINE_FORMS175, EN_DEADLINE_FORMS175),
                mend=novel.as_written)


content175 = novel.content_of(WORDS175, EN_FIRST175, EN_LAST175)


def when175(rng, k):
    return ui(rng, k, ["刚刚", "26分钟前", "16:46", "昨天 21:53"], ["just now", "26 min ago", "4:46 PM", "Yesterday 9:53 PM"])


def others175(rng, k, n):
    """n more people of the screen (customers, pourers, stallholders) who are neither the asker nor a decoy."""
    return novel.others(rng, k, n, person175)


NOTO175 = "/usr/share/fonts/opentype/noto/"
MARKER175 = (NOTO175 + "NotoSansCJK-Black.ttc", 2, NOTO175 + "NotoSansCJK-Black.ttc", 2)
HAND175 = ("/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc", 0, "/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc", 0)
STUDIO175 = (["栖烛手作", "皂角巷工作室"], ["Wick & Lather", "Tallow Lane Soapworks"])
STUDIO_MAIL175 = {"栖烛手作": "qizhu-handmade.cn", "皂角巷工作室": "zaojiaoxiang.cn", "Wick & Lather": "wickandlather.co.uk",
                  "Tallow Lane Soapworks": "tallowlane.co.uk"}
SHOPS175 = (["松间杂货铺", "半亩生活馆"], ["The Linen Cupboard", "Hartwell & Daughters"])
MARKETS175 = (["河畔冬日市集", "老厂房手作市集"], ["Riverside Winter Market", "Old Mill Makers' Market"])
SCENTS175 = (["雪松无花果", "薰衣草燕麦", "橙花蜂蜡", "檀木琥珀", "海盐鼠尾草"],
             ["Cedar & Fig", "Lavender Oat", "Orange Blossom Beeswax", "Sandalwood Amber", "Sea Salt Sage"])
WAXES175 = [(236, 226, 204), (214, 196, 226), (246, 214, 170), (200, 222, 206), (240, 200, 196)]
GLASS175 = (196, 214, 222)


# ---------------------------------------------------------------- what the trade's pictures are drawn with

def flame(c, x, y, s):
    """A candle's flame standing on its wick at x, y: an outer orange and an inner pale tongue."""
    c.draw.ellipse([c.px(x - s * 0.32), c.px(y - s), c.px(x + s * 0.32), c.px(y)], fill=(248, 170, 60))
    c.draw.ellipse([c.px(x - s * 0.16), c.px(y - s * 0.62), c.px(x + s * 0.16), c.px(y - s * 0.05)], fill=(255, 240, 190))


def arrow(c, x, y, w, colour, down=False):
    """A vote's arrowhead, its point at x (centre), y (top) unless down."""
    tip, base = (y + w * 0.8, y) if down else (y, y + w * 0.8)
    c.draw.polygon([(c.px(x), c.px(tip)), (c.px(x - w / 2), c.px(base)), (c.px(x + w / 2), c.px(base))], fill=colour)


def jar(c, x, y, w, h, wax, label=None, lit=False):
    """A container candle: the glass, the wax poured to below the rim, a wick, a label round the middle."""
    c.rect(x, y, w, h, GLASS175, radius=w * 0.12)
    c.rect(x + 3, y + h * 0.22, w - 6, h * 0.78 - 3, wax, radius=w * 0.1)
    c.rect(x + 3, y + h * 0.22, w - 6, 4, mix(wax, (255, 255, 255), 0.4))
    if label:
        c.rect(x + 2, y + h * 0.45, w - 4, h * 0.3, label)
        c.rect(x + w * 0.25, y + h * 0.55, w * 0.5, 3, mix(label, (0, 0, 0), 0.45))
    c.rect(x + w / 2 - 1, y + h * 0.22 - 7, 2, 7, (50, 44, 40))
    if lit:
        flame(c, x + w / 2, y + h * 0.22 - 6, w * 0.42)


def soap(c, x, y, w, h, colour, band=None):
    """A bar of soap seen from above a little: its side in shade, its top with a stamped round, a paper band."""
    c.rect(x, y, w, h, mix(colour, (0, 0, 0), 0.2), radius=6)
    c.rect(x, y, w, h - 6, colour, radius=6)
    c.circle(x + w / 2 - h * 0.22, y + (h - 6) / 2 - h * 0.22, h * 0.44, mix(colour, (255, 255, 255), 0.25))
    if band:
        c.rect(x + w * 0.62, y, w * 0.2, h, band)


# ---------------------------------------------------------------- looks

def player_bar(c, bottom, played, elapsed, left, bar, fg, grey, rule, accent):
    """A recording's player docked below y=bottom: the scrubber filled to the played fraction with its knob, the
    elapsed and remaining times, the pause button between the skip-back and skip-forward labels."""
    c.rect(0, bottom, c.w, c.h - bottom, bar)
    c.rect(0, bottom, c.w, 1, rule)
    c.rect(20, bottom + 22, c.w - 40, 4, mix(bar, fg, 0.2), radius=2)
    c.rect(20, bottom + 22, (c.w - 40) * played, 4, accent, radius=2)
    c.circle(20 + (c.w - 40) * played - 7, bottom + 17, 14, accent)
    c.text(20, bottom + 34, elapsed, 11, grey, "time")
    c.text_right(c.w - 20, bottom + 34, left, 11, grey, "time")
    c.circle(c.w / 2 - 26, bottom + 52, 52, accent)
    c.rect(c.w / 2 - 8, bottom + 68, 6, 20, (255, 255, 255))
    c.rect(c.w / 2 + 3, bottom + 68, 6, 20, (255, 255, 255))
    c.text(c.w / 2 - 110, bottom + 68, "-15", 15, fg, "chrome")
    c.text(c.w / 2 + 76, bottom + 68, "+15", 15, fg, "chrome")


def cx_pour_chat(rng, scale, fonts):
    """The pour room crew's group chat on a phone: the head pourer @-mentioning a hand, a batch card another shares
    in, chatter, then the asker (her name over her bubbles), a photo of the day's jars or bars now and then, and the
    request; a hand answers quoting her; the phone's owner writes on the right, unnamed. The oldest messages scroll
    away when the request would not fit."""
    k = content175(rng, *novel.item(rng, CHAT175))
    _, th = gen.theme(rng)
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey = th["text"], th["grey"]
    d = k["decoys"]
    studio = pick(rng, k, *STUDIO175)
    gen.status_bar(c, th, rng)
    title = ui(rng, k, ["{s}·灌制组(%d)"], ["{s} pour room (%d)"]).format(s=studio) % rng.randrange(6, 24)
    gen.title_bar(c, th, rng, 28, fit(c, title, 17, 270), "chrome")
    pieces = asked(rng, k, joined=rng.random() < 0.5).split("\n")
    key = k["truth"]["title_key"]
    candles = key in ("罐身贴", "tumbler wrap") or key not in ("纸腰带", "bar sleeve") and rng.random() < 0.5
    wax = rng.choice(WAXES175)
    scent = pick(rng, k, *SCENTS175)
    if candles:
        batch = (ui(rng, k, ["灌蜡记录 #C-%d"], ["Pour log #C-%d"]) % rng.randrange(200, 900), scent,
                 ui(rng, k, ["大豆蜡 · {n} 罐 · 220毫升"], ["Soy wax · {n} jars · 220 ml"]).format(n=rng.choice([24, 36, 48])),
                 ui(rng, k, ["熔蜡 82°C · 灌注 64°C"], ["Melt 82°C · pour 64°C"]),
                 ui(rng, k, ["静置到周六再试烧"], ["Rest till Saturday, then test burn"]))
    else:
        batch = (ui(rng, k, ["皂化批次 #S-%d"], ["Soap batch #S-%d"]) % rng.randrange(100, 700), scent,
                 ui(rng, k, ["橄榄 55% · 椰子 25% · 乳木果 20%"], ["Olive 55% · coconut 25% · shea 20%"]),
                 ui(rng, k, ["脱模：周四 · {n} 块"], ["Unmould Thursday · {n} bars"]).format(n=rng.choice([32, 40, 48])),
                 ui(rng, k, ["晾皂至 12月19日"], ["Cure until 19 December"]))
    # the big card comes first, so it is the first to scroll away and the short lines after it stay
    items = [("time", ui(rng, k, ["周二 07:52"], ["Tue 7:52 AM"]), "time"),
             (d[4], "batch", "meta"),
             (d[1], "@%s %s" % (d[2], pick(rng, k, ["今天你负责称蜡，别超量", "新到的玻璃罐在仓库第二排"],
                                            ["you're on weighing the wax today, mind the totals",
                                             "the new jars are on the second shelf in the store"])), "meta"),
             (d[2], pick(rng, k, CHATTER175, EN_CHATTER175), "meta"),
             (d[5], pick(rng, k, ["我下午去取快递", "+1"], ["I'll pick up the parcels this afternoon", "+1"]), "meta"),
             ("time", when175(rng, k), "time")]
    if rng.random() < 0.6:
        items.append((k["asker"], "photo", "meta"))
    items.append((k["asker"], pick(rng, k, ["上次那版是打印店随手排的，摆出去不好看", "市集上好几个客人问有没有好看点的包装"],
                                   ["Last time the print shop threw one together and it looked cheap",
                                    "Several customers at the market asked about nicer packaging"]), "meta"))
    items += [(k["asker"], p, "body") for p in pieces]
    items.append((d[3], ui(rng, k, ["「{n}：{q}」\n"], ["\"{n}: {q}\"\n"]).format(n=k["asker"], q=fit(c, pieces[0], 11, 150))
                  + pick(rng, k, ACKS175, EN_ACKS175), "quote"))
    items.append(("me", pick(rng, k, ["我接了，周末前给大家看两版", "好，今晚先起个草"], ["I'll take it, two versions before the weekend",
                                                                        "Leave it with me, rough one tonight"]), "meta"))

    def photo(c, name, text, role, y):
        shelf = (170, 128, 86)
        c.rect(56, y, 210, 132, mix(th["other"], fg, 0.1), radius=6)
        c.rect(56, y + 100, 210, 10, shelf)
        if candles:
            for i in range(4):
                jar(c, 70 + i * 48, y + 38, 38, 62, wax, label=(250, 248, 240), lit=i % 2 == 0)
        else:
            for i in range(3):
                soap(c, 66 + i * 64, y + 66, 56, 34, wax, band=(240, 236, 226) if i == 1 else None)
                soap(c, 66 + i * 64, y + 28, 56, 34, mix(wax, (255, 255, 255), 0.2))
        return y + 144

    def batch_card(c, name, text, role, y):
        w = 262
        lines = [ln for bit in batch[2:4] for ln in wrap(c, bit, 12, w - 30)][:3]
        h = 118 + 18 * len(lines)
        c.rect(56, y, w, h, th["other"], radius=8)
        c.rect(56, y, 6, h, wax if sum(wax) < 640 else mix(wax, (0, 0, 0), 0.3), radius=3)
        c.text(72, y + 10, fit(c, batch[0], 13, w - 30), 13, fg, "meta", bold=True)
        c.text(72, y + 32, fit(c, batch[1], 12, w - 30), 12, fg, "meta")
        for j, ln in enumerate(lines):
            c.text(72, y + 52 + j * 18, ln, 12, fg, "meta")
        c.text(72, y + 58 + 18 * len(lines), fit(c, batch[4], 12, w - 30), 12, grey, "meta")
        c.rect(56, y + h - 28, w, 1, mix(th["other"], fg, 0.1))
        c.text(72, y + h - 21, ui(rng, k, ["生产记录"], ["Batch book"]), 11, grey, "chrome")
        return y + h + 12

    def feed(c, items, y):
        return chat_feed(c, items, y, th, d[0], k["asker"], special={"photo": photo, "batch": batch_card})

    chat_end(c, rng, k, th, feed, items)
    return c, k["truth"]


def cx_stockist_mail(rng, scale, fonts):
    """The studio owner's mail in a webmail conversation: the stockist's earlier mail and a colleague's short reply
    folded above, then the asker's message open (From with her address, to the signed-in designer, cc a colleague)
    with the request and her signature; the folders and labels down the left."""
    k = content175(rng, *novel.item(rng, MAIL175), no_size=0.1)
    c = Canvas(1300, 760, scale, (244, 246, 250), fonts)
    fg, grey, rule = (31, 31, 36), (100, 104, 112), (226, 228, 234)
    accent = rng.choice([(11, 87, 208), (170, 70, 40), (30, 120, 100)])
    white = (255, 255, 255)
    d = k["decoys"]
    me, stockist = d[0], d[3]
    studio = pick(rng, k, *STUDIO175)
    shop = pick(rng, k, *SHOPS175)
    c.rect(18, 16, 30, 26, accent, radius=5)
    c.text(60, 17, ui(rng, k, ["邮箱"], ["Mail"]), 19, fg, "chrome")
    c.rect(250, 10, 660, 44, (226, 232, 242), radius=22)
    c.text(290, 22, ui(rng, k, ["搜索邮件"], ["Search mail"]), 14, grey, "chrome")
    face(c, c.w - 48, 14, 32, me)
    c.text_right(c.w - 58, 21, me, 13, fg, "meta")
    # folders and labels
    c.rect(16, 74, 140, 52, mix(white, accent, 0.2), radius=16)
    c.text(44, 90, ui(rng, k, ["写邮件"], ["Compose"]), 14, fg, "chrome", bold=True)
    folders = ui(rng, k, [["收件箱", "已加星标", "已发送", "草稿"]], [["Inbox", "Starred", "Sent", "Drafts"]])
    for i, f in enumerate(folders):
        if i == 0:
            c.rect(0, 142, 232, 32, mix(white, accent, 0.25), radius=16)
            c.text_right(214, 149, str(rng.randrange(4, 30)), 12, fg, "chrome", bold=True)
        c.text(36, 148 + i * 34, f, 13, fg, "chrome", bold=i == 0)
    c.text(24, 300, ui(rng, k, ["标签"], ["Labels"]), 14, fg, "chrome")
    labels = ui(rng, k, [["批发", "市集", "供应商", "定制询价"]], [["Wholesale", "Markets", "Suppliers", "Custom enquiries"]])
    for i, lb in enumerate(labels):
        c.rect(36, 340 + i * 32, 12, 12, rng.choice(gen.AVATARS), radius=3)
        c.text(60, 336 + i * 32, lb, 13, fg, "chrome")
    # the conversation
    mx, mw = 248, c.w - 248 - 64
    c.rect(mx, 66, mw, c.h - 80, white, radius=16)
    for i in range(5):  # back, archive, report, delete, mark unread
        c.rect(mx + 24 + i * 40, 84, 18, 18, None, outline=grey)
    c.rect(c.w - 44, 80, 24, 24, mix(white, accent, 0.5), radius=12)
    c.rect(c.w - 44, 124, 24, 24, mix(white, (250, 190, 40), 0.5), radius=12)
    x, w = mx + 28, mw - 56
    subject = capital(pick(rng, k, ["{s}的{d}", "{d}的事"], ["{d} (for {s})", "{s} shelf: the {d}"]).format(d=k["deliverable"], s=shop))
    shown = fit(c, subject, 21, w - 140)
    c.text(x, 122, shown, 21, fg, "meta")
    chip(c, x + c.width(shown, 21) + 12, 126, labels[0], 11, grey, (232, 234, 238), "chrome")
    y = 168
    earlier = [(stockist, pick(rng, k, ["你好，年底我们想给你们单独留一个柜台位置，陈列的东西你们那边能不能准备……",
                                        "上个月那批卖得很好，下一季想多订一些，另外店里的陈列……"],
                                       ["Hello! We'd love to give you a proper spot by the till for the winter, could you "
                                        "send over something for the display…", "Last month's order sold through, we'd like more "
                                        "for next season and something for the shelf…"]),
                ui(rng, k, ["11月3日"], ["3 Nov"])),
               (d[1], pick(rng, k, ["好消息！我去问问库存够不够", "太好了，这个我跟进发货"],
                           ["Great news, I'll check we've enough stock", "Lovely, I'll sort the shipping side"]),
                ui(rng, k, ["11月3日"], ["3 Nov"]))]
    for who, snippet, when in earlier:
        face(c, x, y, 36, who)
        name = fit(c, who, 14, 220)
        c.text(x + 48, y + 2, name, 14, fg, "meta", bold=True)
        c.text(x + 48, y + 22, fit(c, snippet, 13, w - 160), 13, grey, "quote")
        c.text_right(x + w, y + 3, when, 12, grey, "time")
        c.rect(x, y + 50, w, 1, rule)
        y += 62
    y += 6
    face(c, x, y, 44, k["asker"])
    address = "%s@%s" % (rng.choice(["hello", "studio", "orders"]), STUDIO_MAIL175[studio])
    c.text(x + 56, y, k["asker"], 15, fg, "sender", bold=True)
    c.text(x + 64 + c.width(k["asker"], 15, True), y + 2, "<%s>" % address, 12, grey, "meta")
    c.text_right(x + w, y + 2, ui(rng, k, ["11月4日 周二 09:26（2小时前）"], ["Tue 4 Nov, 09:26 (2 hours ago)"]), 12, grey, "time")
    c.text(x + 56, y + 24, fit(c, ui(rng, k, ["发送至 我，抄送 {n}"], ["to me, cc {n}"]).format(n=d[2]), 12, w - 80), 12, grey, "meta")
    y += 66
    bw = w - 56
    bx = x + 56
    y = lines_at(c, bx, y, pick(rng, k, ["{n}，你好：", "{n}："], ["Hi {n},", "Morning {n},"]).format(n=me), 14, fg, "meta", bw) + 4
    context = pick(rng, k, ["{s}的{n}来信了（在上面），年底想在店里给我们单独留一块地方。", "上面是{s}{n}的邮件，他们下一季要多订货，也想把陈列弄好看些。"],
                   ["{n} at {s} has written (it's above): they want to give us a proper spot for the winter.",
                    "See {n}'s note from {s} above; they're ordering more next season and want the shelf to look right."])
    y = lines_at(c, bx, y, context.format(s=shop, n=stockist), 14, fg, "meta", bw, 1.6) + 4
    y = lines_at(c, bx, y, asked(rng, k, joined=rng.random() < 0.6), 14, fg, "body", bw, 1.6) + 10
    y = lines_at(c, bx, y, pick(rng, k, ["先谢过啦！"], ["With thanks from the workshop,"]), 14, fg, "meta", bw) + 2
    c.text(bx, y, k["asker"], 14, fg, "sender", bold=True)
    c.text(bx, y + 22, ui(rng, k, ["{s} · 主理人"], ["Founder · {s}"]).format(s=studio), 12, grey, "meta")
    phone = ui(rng, k, ["手机 138 %04d %04d"], ["Mob 07700 %03d%03d"]) % (rng.randrange(1000, 9999), rng.randrange(100, 999))
    c.text(bx, y + 40, phone, 12, grey, "meta")
    y += 76
    if y + 60 < c.h - 80:  # the stockist's shelf, as they sent it
        c.rect(bx, y, 240, 48, (248, 249, 251), radius=8, outline=rule)
        c.rect(bx + 12, y + 12, 22, 24, (90, 150, 220), radius=3)
        c.text(bx + 44, y + 6, ui(rng, k, ["柜台照片.jpg"], ["counter-photo.jpg"]), 12, fg, "meta")
        c.text(bx + 44, y + 26, "%.1f MB" % rng.uniform(0.8, 4.2), 11, grey, "meta")
        y += 64
    for i, b in enumerate(ui(rng, k, [["回复", "转发"]], [["Reply", "Forward"]])):
        bw2 = c.width(b, 13) + 44
        c.rect(bx + i * (bw2 + 12), min(y + 8, c.h - 64), bw2, 34, white, radius=17, outline=(190, 194, 200))
        c.text(bx + i * (bw2 + 12) + 22, min(y + 8, c.h - 64) + 8, b, 13, fg, "chrome")
    return c, k["truth"]


def cx_batch_record(rng, scale, fonts):
    """The soap kitchen's production system open on a batch: the batch's facts (its recipe, who made it, the date it
    has cured by), its tabs with the design request's open in label and value rows (requested by the asker, assigned
    to the designer, a watcher, the size and the date needed), the details; the batch's history on the right; a
    toast by the signed-in user over the corner."""
    k = content175(rng, *novel.item(rng, RECORD175), no_size=0.1, no_deadline=0.1)
    c = Canvas(1320, 780, scale, (241, 242, 245), fonts)
    fg, grey, rule = (30, 33, 40), (110, 115, 126), (222, 225, 231)
    accent = rng.choice([(120, 70, 150), (30, 120, 110), (180, 90, 50)])
    white = (255, 255, 255)
    d = k["decoys"]
    me = d[5]
    scent = pick(rng, k, *SCENTS175)
    c.rect(0, 0, 208, c.h, mix(accent, (0, 0, 0), 0.5))
    c.text(22, 18, ui(rng, k, ["皂坊管家"], ["Lye Ledger"]), 18, white, "chrome", bold=True)
    for i, m in enumerate(ui(rng, k, [["概览", "批次", "配方", "原料库存", "设计需求", "订单", "设置"]],
                             [["Overview", "Batches", "Recipes", "Raw stock", "Design requests", "Orders", "Settings"]])):
        if i == 1:
            c.rect(0, 70 + i * 44, 208, 42, mix(accent, (0, 0, 0), 0.25))
        c.text(24, 82 + i * 44, m, 13, (234, 236, 242), "chrome", bold=i == 1)
    c.rect(208, 0, c.w - 208, 54, white)
    c.rect(208, 54, c.w - 208, 1, rule)
    no = "S-%04d" % rng.randrange(1200, 4800)
    c.text(230, 18, fit(c, ui(rng, k, ["批次 / {n} {s}"], ["Batches / {n} {s}"]).format(n=no, s=scent), 13, 500), 13, grey, "chrome")
    face(c, c.w - 46, 11, 32, me)
    c.text_right(c.w - 56, 18, me, 13, fg, "meta")
    # the batch
    px, pw = 230, 720
    c.rect(px, 72, pw, c.h - 92, white, radius=8, outline=rule)
    c.text(px + 24, 90, "%s  %s" % (no, scent), 20, fg, "meta", bold=True)
    chip(c, px + 36 + c.width("%s  %s" % (no, scent), 20, True), 94, ui(rng, k, ["晾皂中"], ["Curing"]), 12, white, accent, "chrome")
    facts = [(ui(rng, k, ["配方"], ["Recipe"]), ui(rng, k, ["冷制 · 橄榄 / 椰子 / 乳木果"], ["Cold process · olive / coconut / shea"])),
             (ui(rng, k, ["制作人"], ["Made by"]), d[1]),
             (ui(rng, k, ["制作日期"], ["Made on"]), ui(rng, k, ["11月14日"], ["14 Nov"])),
             (ui(rng, k, ["晾至"], ["Cured by"]), ui(rng, k, ["12月12日"], ["12 Dec"])),
             (ui(rng, k, ["数量"], ["Yield"]), ui(rng, k, ["{n} 块"], ["{n} bars"]).format(n=rng.choice([36, 48, 60]))),
             (ui(rng, k, ["晾皂架"], ["Rack"]), "R%d-%d" % (rng.randrange(1, 5), rng.randrange(1, 9)))]
    for i, (label, value) in enumerate(facts):
        fx, fy = px + 24 + (i % 3) * 226, 134 + (i // 3) * 52
        c.text(fx, fy, label, 12, grey, "chrome")
        c.text(fx, fy + 18, fit(c, value, 14, 210), 14, fg, "meta")
    tabs = ui(rng, k, [["概况", "配料", "设计需求 (1)", "记录"]], [["Summary", "Ingredients", "Design requests (1)", "Log"]])
    tx = px + 24
    c.rect(px, 246, pw, 1, rule)
    for i, tab in enumerate(tabs):
        c.text(tx, 258, tab, 14, accent if i == 2 else grey, "chrome", bold=i == 2)
        if i == 2:
            c.rect(tx, 282, c.width(tab, 14, True), 3, accent)
        tx += c.width(tab, 14, True) + 34
    c.rect(px, 285, pw, 1, rule)
    y = 304
    c.text(px + 24, y, fit(c, capital(k["deliverable"]), 17, pw - 48), 17, fg, "meta", bold=True)
    y += 38
    rows = [(ui(rng, k, ["申请人"], ["Requested by"]), k["asker"], "sender"),
            (ui(rng, k, ["指派给"], ["Assigned to"]), d[0], "meta"),
            (ui(rng, k, ["关注人"], ["Watching"]), d[2], "meta"),
            (ui(rng, k, ["成品尺寸"], ["Size"]), dash(k["size_text"]), "body"),
            (ui(rng, k, ["需要日期"], ["Needed by"]), dash(due(k)), "body")]
    y = face_rows(c, px + 24, y, rows, (k["asker"], d[0], d[2]), 130, pw - 190, fg, grey, step=36)
    c.text(px + 24, y + 6, ui(rng, k, ["需求说明"], ["Details"]), 13, grey, "chrome")
    text = asked(rng, k, size=False, deadline=False)
    if rng.random() < 0.5:
        text = pick(rng, k, ["这批的香味很受欢迎，想单独做成一款。\n", "寄售店点名要这一款。\n"],
                    ["This scent has gone down so well we'd like it as its own line.\n",
                     "The stockist asked for this one by name.\n"]) + text
    lines = wrap(c, text, 14, pw - 76)
    c.rect(px + 24, y + 30, pw - 48, 28 + 22 * len(lines), (249, 249, 251), radius=6, outline=rule)
    lines_at(c, px + 38, y + 44, text, 14, fg, "body", pw - 76, 1.6)
    y += 30 + 28 + 22 * len(lines) + 16
    c.text(px + 24, y, ui(rng, k, ["附件：{n}_切面照.jpg"], ["Attachment: {n}_cut_bars.jpg"]).format(n=no), 12, accent, "meta")
    if y + 100 < c.h - 20:
        c.rect(px + 24, y + 34, pw - 48, 52, white, radius=6, outline=(200, 203, 210))
        face(c, px + 36, y + 46, 28, me)
        c.text(px + 74, y + 51, ui(rng, k, ["添加评论…"], ["Add a comment…"]), 13, grey, "chrome")
    # the batch's history
    sx = px + pw + 20
    sw = c.w - sx - 22
    c.rect(sx, 72, sw, 470, white, radius=8, outline=rule)
    c.text(sx + 18, 90, ui(rng, k, ["记录"], ["History"]), 15, fg, "chrome", bold=True)
    log = [(me, ui(rng, k, ["指派给 {n}"], ["assigned it to {n}"]).format(n=d[0]), ui(rng, k, ["刚刚"], ["now"])),
           (k["asker"], ui(rng, k, ["提交了设计需求"], ["raised a design request"]), ui(rng, k, ["今天 10:07"], ["Today 10:07"])),
           (d[3], pick(rng, k, ["称重：平均 118 克", "切块完成"], ["weighed: 118 g average", "cut into bars"]), ui(rng, k, ["11月15日"], ["15 Nov"])),
           (d[1], ui(rng, k, ["创建了批次"], ["created the batch"]), ui(rng, k, ["11月14日"], ["14 Nov"]))]
    yy = 128
    for who, what, when in log:
        face(c, sx + 18, yy, 26, who)
        end = lines_at(c, sx + 54, yy + 2, "%s %s" % (who, what), 13, fg, "meta", sw - 72)
        c.text(sx + 54, end, when, 11, grey, "time")
        yy = end + 30
    # the toast
    tw = 330
    tx, ty = c.w - tw - 24, c.h - 76
    hide_under(c, tx, ty, tw, 54)
    c.rect(tx + 3, ty + 4, tw, 54, (188, 190, 198), radius=8)
    c.rect(tx, ty, tw, 54, (38, 40, 48), radius=8)
    c.circle(tx + 16, ty + 17, 20, (80, 190, 120))
    c.text(tx + 46, ty + 9, ui(rng, k, ["已更新"], ["Updated"]), 13, white, "chrome", bold=True)
    c.text(tx + 46, ty + 29, fit(c, ui(rng, k, ["已指派给 {n}"], ["Assigned to {n}"]).format(n=d[0]), 12, tw - 70), 12, (210, 212, 220),
           "meta")
    c.text_right(tx + tw - 14, ty + 9, "×", 14, (200, 200, 206), "chrome")
    return c, k["truth"]


def cx_enquiry_form(rng, scale, fonts):
    """The shop's custom enquiry form open in its back office: the enquiries down the middle (each with its
    customer), one customer's (the asker's) answers in label and value rows (her name, her contact details, the
    occasion, what she would like, how many, the size and the date needed), who it is assigned to and a colleague's
    internal note; the signed-in member of staff at the top."""
    zh, en, sizes, occasion, dates = rng.choice(FORM175)
    form175 = novel.content_of(dict(WORDS175, asks=FORM_ASKS175, deadlines=dates), EN_FIRST175, EN_LAST175)
    k = form175(rng, ([zh], [en]), rng.choice(sizes), no_size=0.15)
    c = Canvas(1320, 840, scale, (245, 245, 247), fonts)
    fg, grey, rule = (28, 30, 36), (108, 112, 120), (224, 226, 230)
    accent = rng.choice([(190, 90, 60), (60, 110, 170), (90, 130, 70)])
    white = (255, 255, 255)
    d = k["decoys"]
    me = d[5]
    studio = pick(rng, k, *STUDIO175)
    c.rect(0, 0, c.w, 56, white)
    c.rect(0, 56, c.w, 1, rule)
    c.circle(20, 14, 28, accent)
    c.text(60, 17, ui(rng, k, ["{s} · 店铺后台"], ["{s} · shop admin"]).format(s=studio), 15, fg, "chrome", bold=True)
    face(c, c.w - 48, 12, 32, me)
    c.text_right(c.w - 58, 19, me, 13, fg, "meta")
    c.rect(0, 57, 200, c.h - 57, (250, 250, 251))
    c.rect(200, 57, 1, c.h - 57, rule)
    for i, m in enumerate(ui(rng, k, [["订单", "商品", "定制询价", "顾客", "市集", "统计"]],
                             [["Orders", "Products", "Custom enquiries", "Customers", "Markets", "Analytics"]])):
        if i == 2:
            c.rect(10, 76 + i * 40, 180, 34, mix(white, accent, 0.15), radius=8)
        c.text(26, 84 + i * 40, m, 13, fg, "chrome", bold=i == 2)
    # the enquiries
    lx, lw = 200, 360
    c.text(lx + 20, 74, ui(rng, k, ["定制询价"], ["Custom enquiries"]), 17, fg, "chrome", bold=True)
    c.rect(lx + 20, 106, lw - 40, 32, (238, 239, 242), radius=8)
    c.text(lx + 34, 113, ui(rng, k, ["搜索姓名或邮箱"], ["Search name or email"]), 12, grey, "chrome")
    people = others175(rng, k, 4)
    topics = pick(rng, k, [["生日派对回礼", "五十份员工礼盒", "满月酒小礼物", "酒店客房香皂"]],
                  [["Birthday party favours", "Fifty staff gift boxes", "Baby shower favours", "Hotel room soaps"]])
    rows = [(people[0], topics[0], ui(rng, k, ["11月6日"], ["6 Nov"]), False),
            (k["asker"], pick(rng, k, [occasion[0]], [occasion[1]]), ui(rng, k, ["11月5日"], ["5 Nov"]), True),
            (people[1], topics[1], ui(rng, k, ["11月4日"], ["4 Nov"]), False),
            (people[2], topics[2], ui(rng, k, ["11月2日"], ["2 Nov"]), False),
            (people[3], topics[3], ui(rng, k, ["10月30日"], ["30 Oct"]), False)]
    states = ui(rng, k, [["新", "已回复", "报价中"]], [["New", "Replied", "Quoted"]])
    y = 156
    for who, topic, when, sel in rows:
        if sel:
            c.rect(lx + 1, y - 10, lw - 1, 72, mix(white, accent, 0.1))
            c.rect(lx + 1, y - 10, 4, 72, accent)
        c.text(lx + 20, y, fit(c, who, 14, lw - 120), 14, fg, "meta", bold=sel)
        c.text_right(lx + lw - 18, y + 1, when, 11, grey, "time")
        c.text(lx + 20, y + 24, fit(c, topic, 12, lw - 120), 12, grey, "meta")
        state = states[0 if sel else rng.randrange(1, 3)]
        chip(c, lx + lw - 30 - c.width(state, 11), y + 22, state, 11, fg, (234, 235, 238), "chrome")
        c.rect(lx, y + 62, lw, 1, rule)
        y += 72
    c.rect(lx + lw, 57, 1, c.h - 57, rule)
    # the answers
    x = lx + lw + 32
    w = c.w - x - 32
    no = "E-%04d" % rng.randrange(1000, 9999)
    c.text(x, 76, ui(rng, k, ["定制询价 {n}"], ["Enquiry {n}"]).format(n=no), 20, fg, "chrome", bold=True)
    c.text(x, 108, ui(rng, k, ["11月5日 21:14 · 来自网站表单"], ["5 Nov, 21:14 · from the website form"]), 12, grey, "time")
    local = "".join(ch for ch in k["asker"].lower() if ch.isascii() and ch.isalpha()) or "guest%d" % rng.randrange(100, 999)
    mail = "%s@%s" % (local, pick(rng, k, ["163.com", "qq.com"], ["gmail.com", "outlook.com"]))
    phone = pick(rng, k, ["13%d %04d %04d"], ["07%d%02d %06d"]) % (rng.randrange(10), rng.randrange(10000 if not k["english"] else 100),
                                                                  rng.randrange(10000 if not k["english"] else 1000000))
    answers = [(ui(rng, k, ["您的姓名"], ["Your name"]), k["asker"], "sender"),
               (ui(rng, k, ["邮箱"], ["Email"]), mail, "meta"),
               (ui(rng, k, ["电话"], ["Phone"]), phone, "meta"),
               (ui(rng, k, ["场合"], ["Occasion"]), pick(rng, k, [occasion[0]], [occasion[1]]), "meta"),
               (ui(rng, k, ["想请我们做什么？"], ["What would you like us to make?"]), asked(rng, k, size=False, deadline=False), "body"),
               (ui(rng, k, ["数量"], ["Quantity"]), str(rng.choice([40, 60, 80, 120, 150])), "meta"),
               (ui(rng, k, ["尺寸"], ["Size"]), dash(k["size_text"]), "body"),
               (ui(rng, k, ["需要日期"], ["Date needed"]), dash(due(k)), "body"),
               (ui(rng, k, ["其他说明"], ["Anything else?"]), pick(rng, k, ["有人对香味敏感，最好做无香款", "颜色想要淡一点的"],
                                                                        ["Some of our guests prefer unscented, if that's possible",
                                                                         "We'd like soft colours if possible"]), "meta")]
    y = 146
    c.rect(x, y - 10, w, 1, rule)
    for label, value, role in answers:
        c.text(x, y, label, 12, grey, "chrome")
        lines = wrap(c, value, 14, w - 20)
        for j, ln in enumerate(lines):
            c.text(x, y + 20 + j * 21, ln, 14, fg, role)
        y += 34 + 21 * len(lines)
    c.rect(x, y - 4, w, 1, rule)
    y += 12
    c.text(x, y, ui(rng, k, ["指派给"], ["Assigned to"]), 12, grey, "chrome")
    face(c, x + 90, y - 4, 24, d[0])
    c.text(x + 122, y, fit(c, d[0], 13, w - 140), 13, fg, "meta")
    y += 34
    note = "@%s %s" % (d[2], pick(rng, k, ["这位客人上次也订过，报价按老顾客算", "库存的小罐够不够？"],
                                  ["she ordered from us before, quote at the returning customer rate",
                                   "have we enough of the small tins?"]))
    nlines = wrap(c, note, 13, w - 70)
    if y + 36 + 20 * len(nlines) < c.h - 16:
        c.rect(x, y, w, 36 + 20 * len(nlines), (255, 248, 222), radius=8, outline=(238, 222, 170))
        face(c, x + 12, y + 10, 24, d[1])
        c.text(x + 46, y + 8, fit(c, "%s · %s" % (d[1], ui(rng, k, ["内部备注"], ["internal note"])), 12, w - 70), 12, (130, 100, 30), "meta")
        for j, ln in enumerate(nlines):
            c.text(x + 46, y + 26 + j * 20, ln, 13, fg, "meta")
    return c, k["truth"]


def cx_market_invite(rng, scale, fonts):
    """A desktop calendar's week with a market day briefing's invitation open beside it: the week's events (the pour
    days, a supplier's call, a stock count) on the grid, the briefing lit; the panel names who invited the designer
    (the asker, the organiser), the guests and their answers, the briefing's own time and place (not the deadline),
    and in its description the request; the answer buttons at the foot."""
    k = content175(rng, *novel.item(rng, INVITE175))
    c = Canvas(1340, 820, scale, (255, 255, 255), fonts)
    fg, grey, rule = (32, 33, 36), (96, 100, 108), (228, 230, 234)
    accent = rng.choice([(26, 115, 232), (160, 80, 150), (0, 130, 110)])
    d = k["decoys"]
    me = d[0]
    market = pick(rng, k, *MARKETS175)
    c.rect(0, 0, c.w, 64, (255, 255, 255))
    c.rect(0, 64, c.w, 1, rule)
    c.rect(20, 18, 30, 30, accent, radius=6)
    c.text(62, 20, ui(rng, k, ["日历"], ["Calendar"]), 20, fg, "chrome")
    c.rect(170, 18, 64, 30, None, radius=6, outline=rule)
    c.text(184, 24, ui(rng, k, ["今天"], ["Today"]), 13, fg, "chrome")
    c.text(250, 22, ui(rng, k, ["<  >   2025年12月"], ["<  >   December 2025"]), 17, fg, "chrome")
    face(c, c.w - 48, 16, 32, me)
    c.text_right(c.w - 58, 23, me, 13, fg, "meta")
    # the week
    gx, gw = 70, 820
    days = ui(rng, k, [["周一 8", "周二 9", "周三 10", "周四 11", "周五 12"]], [["Mon 8", "Tue 9", "Wed 10", "Thu 11", "Fri 12"]])
    dw = gw / len(days)
    for i, day in enumerate(days):
        c.text(gx + i * dw + 12, 78, day, 13, grey, "chrome")
    top, hh = 112, 64
    hours = list(range(9, 20))
    for i, hr in enumerate(hours):
        yy = top + i * hh
        if yy > c.h - 10:
            break
        c.text_right(gx - 8, yy - 7, "%02d:00" % hr if not k["ui_en"] else "%d %s" % ((hr - 1) % 12 + 1, "AM" if hr < 12 else "PM"),
                     10, grey, "time")
        c.rect(gx, yy, gw, 1, rule)
    for i in range(len(days) + 1):
        c.rect(gx + i * dw, 104, 1, c.h - 104, rule)
    day = rng.randrange(5)
    start = rng.choice([10, 14, 15.5])
    pour = pick(rng, k, ["灌蜡日 · {s}", "打皂 · {s}"], ["Pour day · {s}", "Soap making · {s}"]).format(s=pick(rng, k, *SCENTS175))
    events = [((day + 1) % 5, 9.5, 2, pour),
              ((day + 2) % 5, 11, 1, ui(rng, k, ["{n} 供应商电话"], ["Call with {n} (supplier)"]).format(n=d[4])),
              ((day + 3) % 5, 15, 1.5, ui(rng, k, ["库存盘点"], ["Stock count"])),
              ((day + 4) % 5, 13, 1, ui(rng, k, ["和 {n} 对账"], ["Accounts with {n}"]).format(n=d[5])),
              ((day + 1) % 5, 14, 1, ui(rng, k, ["拍新品照片"], ["Product photos"])),
              ((day + 2) % 5, 16, 1, ui(rng, k, ["寄快递"], ["Post office run"])),
              ((day + 3) % 5, 10, 1, ui(rng, k, ["{n} 来取货"], ["{n} collecting"]).format(n=others175(rng, k, 1)[0])),
              ((day + 4) % 5, 9.5, 1, ui(rng, k, ["晨会"], ["Morning stand-up"]))]
    title = pick(rng, k, ["{m}摊位筹备会", "{m}前碰头"], ["{m} stall briefing", "Before the {m}"]).format(m=market)
    colours = [(222, 236, 253), (228, 244, 230), (253, 238, 220), (240, 230, 250)]
    for i, (col, s, length, name) in enumerate(events):
        ex, ey = gx + col * dw + 4, top + (s - 9) * hh + 2
        c.rect(ex, ey, dw - 8, length * hh - 4, colours[i % len(colours)], radius=5)
        lines_at(c, ex + 8, ey + 6, name, 12, fg, "meta", dw - 24, 1.35)
    ex, ey = gx + day * dw + 4, top + (start - 9) * hh + 2
    c.rect(ex, ey, dw - 8, 1.5 * hh - 4, accent, radius=5)
    lines_at(c, ex + 8, ey + 6, title, 12, (255, 255, 255), "meta", dw - 24, 1.35, bold=True)
    # the invitation
    px = gx + gw + 20
    pw = c.w - px - 20
    c.rect(px, 80, pw, c.h - 96, (255, 255, 255), radius=12, outline=(214, 216, 222))
    x, w = px + 24, pw - 48
    y = lines_at(c, x, 100, title, 19, fg, "meta", w, 1.35, bold=True) + 6
    day_name = days[day].split()[0]
    def clock(t):
        if k["ui_en"]:
            return "%d:%02d" % ((int(t) - 1) % 12 + 1, int(t % 1 * 60))
        return "%d:%02d" % (int(t), int(t % 1 * 60))

    hm, until = clock(start), clock(start + 1.5) + ((" AM" if start + 1.5 < 12 else " PM") if k["ui_en"] else "")
    c.text(x, y, ui(rng, k, ["{d} 12月{n}日 · {a} – {b}"], ["{d} {n} December · {a} – {b}"])
           .format(d=day_name, n=8 + day, a=hm, b=until), 13, grey, "time")
    y += 24
    c.text(x, y, pick(rng, k, ["作坊二楼", "线上会议"], ["Upstairs at the workshop", "Video call"]), 13, grey, "meta")
    y += 22
    c.text(x, y, ui(rng, k, ["提前 30 分钟提醒"], ["30 minutes before"]), 13, grey, "chrome")
    y += 34
    named(c, x, y, fit(c, ui(rng, k, ["{n} 邀请了你"], ["{n} invited you"]).format(n=k["asker"]), 14, w), k["asker"], 14, fg, "meta", bold=True)
    y += 34
    guests = [(k["asker"], ui(rng, k, ["组织者"], ["Organiser"])), (d[1], ui(rng, k, ["已接受"], ["Yes"])),
              (d[2], ui(rng, k, ["待定"], ["Maybe"])), (me, ui(rng, k, ["未回复"], ["Awaiting"]))]
    c.text(x, y, ui(rng, k, ["{n} 位参与者"], ["{n} guests"]).format(n=len(guests)), 13, fg, "chrome", bold=True)
    y += 28
    for who, state in guests:
        face(c, x, y, 28, who)
        c.text(x + 38, y + 1, fit(c, who, 13, w - 60), 13, fg, "sender" if who == k["asker"] else "meta")
        c.text(x + 38, y + 18, state, 10, grey, "chrome")
        y += 40
    y += 6
    c.rect(x, y, w, 1, rule)
    y += 14
    c.text(x, y, ui(rng, k, ["说明"], ["Description"]), 13, fg, "chrome", bold=True)
    y += 26
    if rng.random() < 0.6:
        y = lines_at(c, x, y, pick(rng, k, ["把这次市集的摊位、货和人手过一遍。", "摊位在入口左手第三个，会上定一下带什么货。"],
                                   ["Let's go through the stall, the stock and who's on when.",
                                    "We're third on the left by the entrance; let's settle what we're taking."]), 13, fg, "meta", w,
                     1.55) + 6
    y = lines_at(c, x, y, asked(rng, k, joined=rng.random() < 0.5), 13, fg, "body", w, 1.55) + 10
    by = c.h - 70
    if y + 56 < by - 20:
        c.rect(x, y, 220, 44, (248, 249, 251), radius=6, outline=rule)
        c.rect(x + 12, y + 10, 18, 24, (219, 68, 55), radius=3)
        c.text(x + 40, y + 5, ui(rng, k, ["摊位平面图.pdf"], ["stall-plan.pdf"]), 12, fg, "meta")
        c.text(x + 40, y + 24, "%d KB" % rng.randrange(120, 900), 11, grey, "meta")
    c.rect(px, by - 14, pw, 1, rule)
    c.text(x, by, ui(rng, k, ["参加？"], ["Going?"]), 13, fg, "chrome")
    bx = x + 70
    for b in ui(rng, k, [["是", "否", "待定"]], [["Yes", "No", "Maybe"]]):
        bw = c.width(b, 13) + 30
        c.rect(bx, by - 6, bw, 30, (255, 255, 255), radius=15, outline=(190, 194, 200))
        c.text(bx + 15, by, b, 13, fg, "chrome")
        bx += bw + 10
    return c, k["truth"]


def cx_guild_thread(rng, scale, fonts):
    """The soapers' and chandlers' guild forum on a thread page: the board's path, the votes, the title and tags, the
    first post with its byline "Posted by" the asker and the request, then the replies (the guild's designer answering
    her, a member @-mentioning another, a third quoting her); the moderators and the next market in a side column;
    the signed-in member at the top."""
    k = content175(rng, *novel.item(rng, THREAD175))
    c = Canvas(1240, 820, scale, (240, 238, 234), fonts)
    fg, grey, rule = (34, 30, 28), (112, 106, 100), (222, 218, 212)
    accent = rng.choice([(150, 80, 40), (90, 70, 140), (40, 110, 100)])
    white = (255, 255, 255)
    d = k["decoys"]
    market = pick(rng, k, *MARKETS175)
    c.rect(0, 0, c.w, 58, accent)
    c.text(26, 16, ui(rng, k, ["皂与烛 · 手作者公会论坛"], ["Soap & Candle Makers' Guild · forum"]), 18, white, "chrome", bold=True)
    face(c, c.w - 48, 12, 34, d[5])
    c.text_right(c.w - 58, 20, d[5], 13, white, "meta")
    c.text(26, 74, ui(rng, k, ["首页 > 公会事务 > 帖子"], ["Home > Guild business > Thread"]), 12, accent, "chrome")
    mx, mw = 26, 840
    c.rect(mx, 100, mw, c.h - 116, white, radius=8, outline=rule)
    # the votes and the first post
    arrow(c, mx + 31, 124, 12, grey)
    votes = str(rng.randrange(6, 80))
    c.text(mx + 31 - c.width(votes, 13, True) / 2, 142, votes, 13, fg, "chrome", bold=True)
    arrow(c, mx + 31, 166, 12, grey, down=True)
    x, w = mx + 64, mw - 90
    face(c, x, 118, 32, k["asker"])
    named(c, x + 42, 118, ui(rng, k, ["由 {n} 发布 · 5小时前"], ["Posted by {n} · 5 hours ago"]).format(n=k["asker"]), k["asker"], 12, grey,
          "time")
    c.text(x + 42, 136, ui(rng, k, ["公会理事"], ["Guild committee"]), 11, grey, "chrome")
    title = capital(pick(rng, k, ["【请设计帮忙】{d}", "公会需要一个{d}"], ["[Design wanted] {d}", "A {d} for the guild"]).format(d=k["deliverable"]))
    y = lines_at(c, x, 166, title, 20, fg, "meta", w, 1.35, bold=True) + 4
    xx = chip(c, x, y, ui(rng, k, ["公会事务"], ["Guild"]), 11, accent, mix(white, accent, 0.15), "chrome")
    chip(c, xx, y, ui(rng, k, ["设计"], ["Design"]), 11, grey, (236, 234, 230), "chrome")
    y += 36
    context = pick(rng, k, ["今年{m}咱们公会一起报了名，二十多个摊位，得有点统一的样子。", "会员越来越多了，有些东西该正经做一下。"],
                   ["The guild has booked in together for the {m} this year, twenty-odd stalls, so we should look of a piece.",
                    "There are more of us every month, and some things deserve doing properly."]).format(m=market)
    y = lines_at(c, x, y, context, 14, fg, "meta", w, 1.6)
    y = lines_at(c, x, y, asked(rng, k, joined=rng.random() < 0.5), 14, fg, "body", w, 1.6) + 8
    c.text(x, y, ui(rng, k, ["回复 {n} · 分享 · 收藏"], ["{n} replies · Share · Save"]).format(n=3), 12, grey, "chrome")
    y += 30
    c.rect(mx, y, mw, 1, rule)
    y += 18
    first = asked(rng, k, joined=True)
    replies = [(d[0], ui(rng, k, ["公会设计"], ["Guild designer"]), None, pick(rng, k, ACKS175, EN_ACKS175)),
               (d[1], None, None, "@%s %s" % (d[2], pick(rng, k, ["你上次说的那家蜡供应商叫什么？", "周六的互换会你还去吗？"],
                                                          ["what was that wax supplier you mentioned?",
                                                           "are you still coming to Saturday's swap meet?"]))),
               (d[3], None, k["asker"], pick(rng, k, ["赞成，去年各家各做各的，看着挺乱", "我可以提供几张摊位照片"],
                                                 ["Agreed, last year everyone did their own and it looked a muddle",
                                                  "I can send a few photos of the stalls"]))]
    stamps = ui(rng, k, [["4小时前", "2小时前", "40分钟前"]], [["4 hours ago", "2 hours ago", "40 min ago"]])
    for (who, badge, quote, text), when in zip(replies, stamps):
        qlines = wrap(c, first, 12, w - 50)[:2] if quote else []
        tl = wrap(c, text, 14, w - 44)
        h = 30 + (len(qlines) * 18 + 40 if quote else 0) + 22 * len(tl) + 28
        if y + h > c.h - 24:
            break
        face(c, x, y, 30, who)
        shown = fit(c, who, 13, 300)
        c.text(x + 42, y, shown, 13, fg, "meta", bold=True)
        if badge:
            chip(c, x + 50 + c.width(shown, 13, True), y - 2, badge, 10, white, accent, "chrome")
        c.text_right(x + w, y + 1, when, 11, grey, "time")
        yy = y + 24
        if quote:
            c.rect(x + 42, yy, w - 42, len(qlines) * 18 + 30, (246, 245, 242))
            c.rect(x + 42, yy, 3, len(qlines) * 18 + 30, accent)
            c.text(x + 54, yy + 6, ui(rng, k, ["{n} 说："], ["{n} wrote:"]).format(n=quote), 11, grey, "quote", bold=True)
            for j, ln in enumerate(qlines):
                c.text(x + 54, yy + 24 + j * 18, ln, 12, grey, "quote")
            yy += len(qlines) * 18 + 40
        for ln in tl:
            c.text(x + 42, yy, ln, 14, fg, "meta")
            yy += 22
        arrow(c, x + 47, yy + 6, 9, grey)
        c.text(x + 58, yy + 4, ui(rng, k, ["{n}   回复"], ["{n}   Reply"]).format(n=rng.randrange(0, 20)), 11, grey, "chrome")
        y += h + 12
    if y + 70 < c.h - 24:
        c.rect(x, y + 4, w, 60, (250, 249, 247), radius=8, outline=rule)
        c.text(x + 14, y + 24, ui(rng, k, ["以 {n} 的身份回复…"], ["Reply as {n}…"]).format(n=d[5]), 13, grey, "meta")
    # the side column
    sx = mx + mw + 20
    sw = c.w - sx - 22
    c.rect(sx, 100, sw, 176, white, radius=8, outline=rule)
    c.text(sx + 16, 116, ui(rng, k, ["关于本版"], ["About this board"]), 14, fg, "chrome", bold=True)
    lines_at(c, sx + 16, 146, ui(rng, k, ["公会的活动、市集和共同采购。"], ["Guild meetings, markets and bulk buying."]), 12, grey, "chrome",
             sw - 32)
    c.text(sx + 16, 200, ui(rng, k, ["{n} 位成员"], ["{n} members"]).format(n=rng.randrange(300, 2400)), 13, fg, "chrome", bold=True)
    c.text(sx + 16, 226, ui(rng, k, ["{n} 人在线"], ["{n} online"]).format(n=rng.randrange(5, 60)), 12, grey, "chrome")
    c.rect(sx, 290, sw, 140, white, radius=8, outline=rule)
    c.text(sx + 16, 306, ui(rng, k, ["版主"], ["Moderators"]), 14, fg, "chrome", bold=True)
    for i, m in enumerate([d[4]] + others175(rng, k, 1)):
        face(c, sx + 16, 340 + i * 40, 26, m)
        c.text(sx + 52, 344 + i * 40, fit(c, m, 13, sw - 70), 13, fg, "meta")
    c.rect(sx, 444, sw, 150, white, radius=8, outline=rule)
    c.text(sx + 16, 460, ui(rng, k, ["下一场市集"], ["Next market"]), 14, fg, "chrome", bold=True)
    lines_at(c, sx + 16, 490, pick(rng, k, ["{m}\n12月13日–14日\n还剩 4 个摊位"], ["{m}\n13–14 December\n4 stalls left"]).format(m=market),
             13, fg, "meta", sw - 32)
    return c, k["truth"]


def cx_board_photo(rng, scale, fonts):
    """The workshop whiteboard photographed, all of it in the crew's own words: this week's pours in marker with who
    is pouring each, the orders to send, a printed curing rack sheet held by magnets, and a sticky note handwritten
    to the designer with the request, signed by the asker under it."""
    k = content175(rng, *novel.item(rng, BOARD175), no_size=0.15)
    wall = rng.choice([(206, 200, 188), (190, 198, 196), (214, 206, 196)])
    c = Canvas(1040, 780, scale, wall, fonts)
    d = k["decoys"]
    frame, board = (170, 174, 180), (246, 247, 245)
    c.rect(36, 30, 968, 690, frame, radius=6)
    c.rect(48, 42, 944, 666, board)
    for _ in range(14):  # old marker, not quite wiped off
        gx, gy = rng.uniform(60, 900), rng.uniform(60, 660)
        c.rect(gx, gy, rng.uniform(60, 200), rng.uniform(3, 8), mix(board, (150, 160, 180), rng.uniform(0.06, 0.14)), radius=3)
    blue, black, red = (30, 60, 150), (36, 36, 40), (180, 40, 40)
    pen_text(c, MARKER175, 74, 62, pick(rng, k, ["本周灌制"], ["POURS THIS WEEK"]), 22, blue, "chrome")
    days = pick(rng, k, [["周一", "周二", "周三", "周四"]], [["Mon", "Tue", "Wed", "Thu"]])
    pourers = [d[1], d[2], d[4]] + others175(rng, k, 1)
    scents = rng.sample(SCENTS175[1 if k["english"] else 0], 4)
    y = 104
    for day, who, scent in zip(days, pourers, scents):
        pen_text(c, MARKER175, 80, y, "%s  %s ×%d" % (day, scent, rng.choice([24, 36, 40, 48])), 17, black, "meta")
        pen_text(c, MARKER175, 110, y + 28, "— %s" % who, 16, blue, "meta")
        y += 66
    c.rect(74, y + 4, 380, 3, mix(board, black, 0.5))
    pen_text(c, MARKER175, 74, y + 22, pick(rng, k, ["待发订单"], ["TO SEND"]), 22, red, "chrome")
    orders = [(rng.randrange(1100, 1999), others175(rng, k, 1)[0]) for _ in range(3)]
    y += 62
    for no, who in orders:
        pen_text(c, MARKER175, 80, y, "#%d  %s" % (no, who), 16, black, "meta")
        y += 34
    market = pick(rng, k, *MARKETS175)
    pen_text(c, MARKER175, 74, y + 24, pick(rng, k, ["12/13 {m}"], ["Sat 13th {m}"]).format(m=market), 17, red, "meta")
    pen_text(c, MARKER175, 110, y + 54, pick(rng, k, ["看摊：{n}"], ["on the stall: {n}"]).format(n=d[5]), 16, blue, "meta")
    # the curing rack sheet under its magnets
    sx, sy, sw, sh = 500, 70, 250, 300
    c.rect(sx + 4, sy + 5, sw, sh, mix(board, (0, 0, 0), 0.2))
    c.rect(sx, sy, sw, sh, (255, 255, 255))
    c.text(sx + 16, sy + 16, pick(rng, k, ["晾皂架"], ["CURING RACK"]), 14, black, "chrome", bold=True)
    for i in range(5):
        rack = "R%d" % (i + 1)
        when = pick(rng, k, ["12/%d"], ["%d Dec"]) % rng.randrange(1, 28)
        c.text(sx + 16, sy + 56 + i * 44, rack, 12, black, "meta")
        c.text(sx + 56, sy + 56 + i * 44, fit(c, rng.choice(SCENTS175[1 if k["english"] else 0]), 12, 120), 12, black, "meta")
        c.text_right(sx + sw - 14, sy + 56 + i * 44, when, 12, black, "meta")
        c.rect(sx + 14, sy + 80 + i * 44, sw - 28, 1, (210, 210, 214))
    for mxp in (sx + 20, sx + sw - 40):
        c.circle(mxp, sy - 8, 22, rng.choice([(200, 50, 50), (40, 120, 200), (240, 190, 40)]))
    # the sticky note
    note = (255, 236, 130)
    nw = 320
    text = asked(rng, k, joined=True)
    lines = in_pen(c, HAND175, wrap, text, 17, nw - 36)
    nh = 134 + 30 * len(lines)
    nx, ny = 640, min(390, 700 - nh)
    hide_under(c, nx, ny, nw, nh)
    c.rect(nx + 4, ny + 6, nw, nh, mix(board, (0, 0, 0), 0.18))
    c.rect(nx, ny, nw, nh, note)
    c.rect(nx, ny, nw, 16, mix(note, (0, 0, 0), 0.06))
    pen = rng.choice([(30, 40, 110), (30, 30, 34)])
    to = pick(rng, k, ["{n}（设计）请看："], ["{n} in design, this one's for you:"]).format(n=d[0])
    pen_text(c, HAND175, nx + 18, ny + 26, fit(c, to, 16, nw - 36), 16, pen, "meta")
    y = ny + 60
    for ln in lines:
        pen_text(c, HAND175, nx + 18, y, ln, 17, pen, "body")
        y += 30
    pen_text(c, HAND175, nx + 18, y + 2, pick(rng, k, ["谢谢～"], ["Thanks a bundle!"]), 16, pen, "meta")
    sign = pick(rng, k, ["—— "], ["— "]) + k["asker"]
    pen_text(c, HAND175, nx + nw - 22 - in_pen(c, HAND175, lambda c: c.width(sign, 17)), y + 36, sign, 17, pen, "sender")
    # the tray with its markers and the wiper
    c.rect(60, 708, 920, 16, mix(frame, (0, 0, 0), 0.15))
    for i, col in enumerate((blue, black, red)):
        c.rect(160 + i * 70, 702, 56, 10, col, radius=4)
    c.rect(420, 698, 90, 16, (60, 60, 66), radius=3)
    photographed(c, rng)
    return c, k["truth"]


def cx_huddle_memo(rng, scale, fonts):
    """A voice recorder's playback of the Friday stocktake huddle on a phone, its transcript open: who recorded it,
    each turn "Name: what was said" beside its time; the head pourer opens, the hands talk about stock, the asker
    explains and then asks for the design work, the designer answers; the turn being played is lit, the player at
    the foot. The earliest turns scroll away when the request would not fit."""
    k = content175(rng, *novel.item(rng, MEMO175))
    th = gen.THEMES[rng.choice(["white", "dark", "light"])]
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey, rule = th["text"], th["grey"], th["rule"]
    accent = rng.choice([(232, 90, 70), (240, 160, 40), (80, 140, 230)])
    d = k["decoys"]
    me = d[0]
    gen.status_bar(c, th, rng)
    c.text(14, 40, ui(rng, k, ["< 全部录音"], ["< All recordings"]), 15, accent, "chrome")
    c.text_right(c.w - 16, 40, ui(rng, k, ["编辑"], ["Edit"]), 15, accent, "chrome")
    title = pick(rng, k, ["周五盘点碰头", "周五收工前盘点"], ["Friday stocktake huddle", "Friday stock count"])
    c.text(16, 74, title, 22, fg, "meta", bold=True)
    c.text(16, 106, ui(rng, k, ["11月21日 17:40 · 12:08 · 录音：{n}"], ["21 Nov, 5:40 PM · 12:08 · recorded by {n}"]).format(n=me), 12, grey,
           "meta")
    wy = 134
    for i in range(70):  # the waveform, played up to the lit turn
        hgt = 4 + abs(rng.gauss(0, 9))
        c.rect(16 + i * 5, wy + 20 - hgt / 2, 3, hgt, accent if i < 30 else mix(th["bg"], fg, 0.3), radius=1)
    c.rect(16, wy + 52, c.w - 32, 1, rule)
    for i, tab in enumerate(ui(rng, k, [["转写", "摘要"]], [["Transcript", "Summary"]])):
        c.text(16 + i * 110, wy + 62, tab, 14, fg if i == 0 else grey, "chrome", bold=i == 0)
    top, bottom = wy + 96, c.h - 112
    colon = "：" if not k["english"] else ": "
    back = pick(rng, k, [("椰子油还剩几桶？", "两桶，下周一到货。"), ("大号玻璃罐还有吗？", "只剩一箱了，我来补。")],
                [("How much coconut oil is left?", "Two tubs, more comes Monday."),
                 ("Any big jars left?", "One box, I'll reorder.")])
    before = [(d[1], "00:03", pick(rng, k, ["好，先把这周的货过一遍。", "人齐了，开始吧。"], ["Right, let's go through the week's stock.",
                                                                              "Everyone's here, let's start."]), "meta"),
              (d[2], "01:15", pick(rng, k, CHATTER175, EN_CHATTER175), "meta"),
              (d[1], "02:40", back[0], "meta"),
              (d[4], "02:52", back[1], "meta")]
    lead = pick(rng, k, ["还有件事。上周开放日来的人问了好几次。", "我补充一个，寄售店那边也在催。"],
                ["One more thing. People at the open day kept asking.", "Something to add, the stockist keeps asking too."])
    core = [(k["asker"], "05:31", lead, "meta"),
            (d[1], "05:44", pick(rng, k, ["嗯，要什么你说。", "要做啥？"], ["Go on then, what is it?", "What's wanted?"]), "meta"),
            (k["asker"], "05:49", asked(rng, k, joined=True), "body"),
            (me, "06:20", pick(rng, k, ACKS175, EN_ACKS175), "meta")]
    after = [(d[2], "06:33", pick(rng, k, ["下周一我来开门，蜡块到了先放后仓。", "周末市集的货我明早装箱。"],
                                  ["I'm opening Monday; the wax delivery goes in the back store.",
                                   "I'll box up the market stock first thing tomorrow."]), "meta"),
             (d[1], "06:41", pick(rng, k, ["好，那就这样，下周见。", "行，散了吧。"], ["Good, that's us, see you Monday.",
                                                                          "Right, off you go."]), "meta")]
    mark = mix(th["bg"], accent, 0.14)
    x, tw = 66, c.w - 66 - 14

    def show(c, turns, y):
        for who, at, text, role in turns:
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
    # the player
    player_bar(c, bottom, 0.46, "05:49", "-06:19", th["bar"], fg, grey, rule, accent)
    return c, k["truth"]


LOOKS175 = {name[3:]: f for name, f in globals().items() if name.startswith("cx_")}


if __name__ == "__main__":
    novel.main_of(LOOKS175, "novel175.")
