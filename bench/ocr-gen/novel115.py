#!/usr/bin/python3 -B
"""A hundred-and-fifteenth group of screens, all from night markets and food
trucks (the night market's stallholders in a group chat on a phone under a
pinned group notice, a food truck owner's direct messages with a forwarded
chat record in them, the market office's mail read in a three-pane client
with a sponsor's earlier mail quoted, a shared sheet of the stalls' errands
with a collaborator's cursor over it, a food truck festival's plan in an
online document with its comment column, the market's management system open
on a material request with its approval steps, a food truck's till with a
shared-file notification over it, a handwritten note left on the truck's
counter and photographed), with names, deliverables, asks, sizes, deadlines,
labels and chatter of their own.

For evaluation only: these looks and this vocabulary are never trained or
tuned on, so the score on them is a check of how far the engine reads screens
it was not fitted to. Keep this file out of every training command; score
the set once.

  /usr/bin/python3 -B novel115.py --out DIR [--seed novel115] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel115.<look>", held out), so score.py reads the set
unchanged.
"""

import gen
import novel
from draw import Canvas
from novel import asked, bubble, chip, dash, due, face, lines_at, mix, pick, wrap
from novel5 import comment_cards, fit, share_bar, ui
from novel16 import in_pen, named, pen_text, photographed
from novel108 import sheet_grid, sheet_top

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

COMMON115 = "蔡彭潘曾苏吕丁沈姚廖"
RARE115 = "爨"
GIVEN115 = ["焰秋", "灿宁", "炜悦", "暮晗", "烨霖", "灼华", "炙言", "炫羽", "烁禾", "夜笙", "灯灿", "煦然", "炳辉"]
EN_FIRST115 = ["Belphoebe", "Dulcibella", "Fortunatus", "Laurentia", "Nicasius", "Olympe", "Pharamond", "Orabel", "Digory",
               "Kesia"]
EN_LAST115 = ["Cakebread", "Pepperell", "Gristwood", "Kitchiner", "Saffery", "Frankish", "Bunyard", "Crumpler", "Beanland",
              "Skillicorn", "Custance", "Sweetapple", "Cheeseright", "Figgis", "Spratling", "Chipperfield"]
PINYIN115 = ["Cai Yanqiu", "Peng Canning", "Pan Weiyue", "Zeng Muhan", "Su Yelin", "Shen Zhuohua", "Liao Binghui"]

ASKS115 = ["摊上想请设计帮忙做个{d}", "{d}能不能麻烦设计出一版", "夜市这边缺一个{d}，拜托了", "想找设计的朋友做个{d}"]
EN_ASKS115 = ["Could the design crew fire up a {d}?", "The market is after a {d}", "Might the studio cook up a {d} for us?",
              "We're hungry for a fresh {d}"]
# truck wraps and arches are measured large, menu boards in between, cards and stickers small, booklets as pages,
# the delivery apps and phone posts in pixels
LARGE115 = ([("宽5.6米 高2.1米", "5.6m×2.1m"), ("62×180厘米", "62cm×180cm"), ("B2 横版", "B2"), ("1500×600mm", "1500mm×600mm")],
            [("5.6 m long by 2.1 m high", "5.6m×2.1m"), ("62 x 180 cm", "62cm×180cm"), ("B2, landscape", "B2"),
             ("1500 x 600 mm", "1500mm×600mm")])
BOARD115 = ([("A1 宽幅", "A1"), ("80×60厘米", "80cm×60cm"), ("1200×750mm", "1200mm×750mm")],
            [("A1, on its side", "A1"), ("80 x 60 cm", "80cm×60cm"), ("1200 by 750 mm", "1200mm×750mm")])
SMALL115 = ([("96×142毫米", "96mm×142mm"), ("A6 单面印", "A6"), ("92×58mm", "92mm×58mm"), ("13×18cm", "13cm×18cm")],
            [("96 x 142 mm", "96mm×142mm"), ("A6, printed on one side", "A6"), ("92 by 58mm", "92mm×58mm")])
PAGE115 = ([("A5 骑马钉 12页", "A5"), ("175×245毫米", "175mm×245mm"), ("B6 订口装", "B6")],
           [("A5, saddle stitched, 12pp", "A5"), ("175 x 245 mm", "175mm×245mm"), ("B6, stapled", "B6")])
SCREEN115 = ([("1080*1440 竖图", "1080×1440"), ("690*690", "690×690"), ("1242*660", "1242×660")],
             [("1080 x 1440 pixels, portrait", "1080×1440"), ("690 by 690 px", "690×690"), ("1242 x 660", "1242×660")])
# what each look's asker is most likely to want, each with the sizes it is measured in
CHAT115 = [(("夜市摊位灯箱片", "摊位灯箱"), ("stall light box panel", "light box panel"), [LARGE115, BOARD115]),
           (("周末夜市招商海报", "夜市招商"), ("pitch vacancies poster", "pitch vacancies"), [LARGE115, SCREEN115]),
           (("烧烤摊价格牌", "烧烤摊价格"), ("grill stall price board", "grill stall price"), [BOARD115])]
DM115 = [(("餐车车体彩绘稿", "车体彩绘"), ("food truck livery wrap", "livery wrap"), [LARGE115]),
         (("车窗点单菜单", "车窗点单"), ("serving hatch menu", "hatch menu"), [BOARD115]),
         (("十杯送一卡", "十杯送一"), ("loyalty stamp card", "loyalty stamp"), [SMALL115])]
MAIL115 = [(("夜市牌坊喷绘", "牌坊喷绘"), ("market gateway banner", "gateway banner"), [LARGE115]),
           (("赞助商鸣谢板", "鸣谢板"), ("sponsor roll of honour board", "roll of honour"), [LARGE115, BOARD115]),
           (("摊主须知手册", "摊主须知"), ("stallholder handbook", "stallholder handbook"), [PAGE115])]
SHEET115 = [(("摊位编号立牌", "编号立牌"), ("pitch number stand", "pitch number"), [SMALL115, BOARD115]),
            (("夜市导览地图", "夜市导览"), ("night market map", "market map"), [PAGE115, LARGE115]),
            (("厨余回收提示牌", "厨余回收"), ("bin sorting sign", "bin sorting"), [BOARD115])]
DOC115 = [(("餐车节主视觉海报", "餐车节主视觉"), ("truck festival key poster", "festival key poster"), [LARGE115, SCREEN115]),
          (("美食节集章护照", "集章护照"), ("tasting passport", "tasting passport"), [SMALL115, PAGE115]),
          (("乐队舞台背景布", "舞台背景布"), ("band stage backcloth", "stage backcloth"), [LARGE115])]
RECORD115 = [(("灭火器位置标识", "灭火器位置"), ("extinguisher point sign", "extinguisher point"), [BOARD115, LARGE115]),
             (("摊主工作证", "摊主工作证"), ("stallholder neck pass", "neck pass"), [SMALL115]),
             (("夜市营业时间公告", "营业时间公告"), ("market trading hours notice", "trading hours"), [BOARD115, LARGE115])]
TILL115 = [(("扫码下单立牌", "扫码下单"), ("scan-to-order tabletop card", "tabletop card"), [SMALL115]),
           (("外卖平台店招图", "平台店招图"), ("delivery app shop banner", "delivery app banner"), [SCREEN115]),
           (("新菜尝鲜海报", "尝鲜海报"), ("new dish tasting poster", "tasting poster"), [BOARD115, SCREEN115])]
NOTE115 = [(("开业酬宾传单", "酬宾传单"), ("first night offer flyer", "first night offer"), [PAGE115, SMALL115]),
           (("手写风菜单板", "手写风菜单"), ("chalk-style menu board", "chalk-style menu"), [BOARD115]),
           (("外带打包袋贴纸", "打包袋贴纸"), ("takeaway bag closure sticker", "bag closure"), [SMALL115])]

SIZE_FORMS115 = ["成品照着{s}做", "尺寸按{s}来定", "图按{s}出"]
EN_SIZE_FORMS115 = ["cut to size at {s}", "sized at {s} if you can", "knocked out at {s}"]
DEADLINES115 = [("周五夜市开摊前", "周五夜市开摊"), ("8月9日傍晚六点前", "8月9日傍晚六点"), ("美食节报名截止前", "美食节报名截止"),
                ("下周三车检前", "下周三车检"), ("中秋灯会前", "中秋灯会"), ("明晚出摊前", "明晚出摊")]
EN_DEADLINES115 = [("before Friday's market opens", "Friday's market opens"), ("by 6pm on the 9th", "6pm on the 9th"),
                   ("before the truck rally", "truck rally"), ("by Wednesday's hygiene check", "Wednesday's hygiene check"),
                   ("before the lantern night", "lantern night")]
DEADLINE_FORMS115 = ["{t}得挂到摊上", "{t}要贴好", "{t}麻烦出稿"]
EN_DEADLINE_FORMS115 = ["we need it on the truck {t}", "{t} if at all possible, ta", "could we have it in hand {t}?"]
CHATTER115 = ["今晚风大，帐篷记得压沙袋", "三号摊的煤气罐该换了", "城管九点来巡查", "冰柜插座又跳闸了", "收摊后垃圾统一倒在东口"]
EN_CHATTER115 = ["Windy tonight, weigh down the gazebos", "Gas bottle on pitch 3 needs swapping", "Generator is low on diesel",
                 "The council officer walks round at nine"]
ACKS115 = ["好的，先发几张摊位照片给我", "收到，今晚收摊前出草稿", "明白，我拿上次的配色改", "行，菜品图谁来拍？"]
EN_ACKS115 = ["Sure, send me a few pitch photos", "Got it, draft before close tonight", "Noted, I'll reuse last time's colours",
              "Fine, who's shooting the dishes?"]


person115 = novel.person_of(EN_FIRST115, EN_LAST115, PINYIN115, ["Cai", "Peng", "Su"], RARE115, COMMON115, GIVEN115, rare_share=0.02)


WORDS115 = dict(person=person115, asks=(ASKS115, EN_ASKS115), deadlines=(DEADLINES115, EN_DEADLINES115),
                size_forms=(SIZE_FORMS115, EN_SIZE_FORMS115), deadline_forms=(DEADLINE_FORMS115, EN_DEADLINE_FORMS115),
                mend=novel.as_written)


content115 = novel.content_of(WORDS115, EN_FIRST115, EN_LAST115)


def when115(rng, k):
    return ui(rng, k, ["刚刚", "9分钟前", "19:47", "昨天 22:35"], ["just now", "9 min ago", "7:47 PM", "Yesterday 10:35 PM"])


def others115(rng, k, n):
    """n more people of the screen (customers, stallholders) who are neither the asker nor a decoy."""
    return novel.others(rng, k, n, person115)


HAND115 = ("/usr/share/fonts/opentype/noto/NotoSerifCJK-Medium.ttc", 2, "/usr/share/fonts/opentype/noto/NotoSerifCJK-Medium.ttc", 2)


# ---------------------------------------------------------------- looks

def cx_stall_group(rng, scale, fonts):
    """The night market's stallholders in a group chat on a phone: a pinned group notice by the market's manager
    under the title, a stallholder @-mentioning another, a voice message, the asker (her name over her bubbles)
    sending a photo of her stall and asking for the design work; a neighbour answers quoting her; the phone's owner
    writes on the right, unnamed."""
    k = content115(rng, *novel.item(rng, CHAT115))
    _, th = gen.theme(rng)
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey = th["text"], th["grey"]
    d = k["decoys"]
    gen.status_bar(c, th, rng)
    gen.title_bar(c, th, rng, 28, ui(rng, k, ["星火夜市·摊主群(%d)"], ["Emberlane stallholders (%d)"]) % rng.randrange(40, 190), "chrome")
    # the pinned notice
    c.rect(0, 73, c.w, 46, mix(th["bg"], (250, 200, 60), 0.25))
    notice = ui(rng, k, ["群公告 · {n}：周六摊位抽签改到下午五点，迟到视为弃权"],
                ["Pinned · {n}: Saturday's pitch draw moves to 5pm, latecomers lose their turn"]).format(n=d[4])
    c.text(12, 80, fit(c, notice, 12, c.w - 24), 12, fg, "meta")
    c.text(12, 98, fit(c, ui(rng, k, ["电费按摊位电表结算，月底前交齐"], ["Electricity is billed by meter, pay by month end"]), 11,
                       c.w - 24), 11, grey, "meta")
    y = 132
    parts = asked(rng, k, joined=rng.random() < 0.5).split("\n")
    items = [(d[1], pick(rng, k, ["@{m} 明晚你家换到B排七号", "@{m} 你家的遮阳棚压到我的灯了"],
                         ["@{m} you're on row B pitch 7 tomorrow", "@{m} your awning is over my lights"]).format(m=d[2]), "meta"),
             (d[2], "voice", "meta"),
             (d[2], pick(rng, k, CHATTER115, EN_CHATTER115), "meta"),
             ("time", when115(rng, k), "time"),
             (k["asker"], "photo", "meta"),
             (k["asker"], pick(rng, k, ["这是我家摊子现在的样子，灯一开字都看不清", "客人老问我家卖的啥"],
                                ["Here's my stall at night, the old board disappears under the lights",
                                 "Customers keep asking what we sell"]), "meta")]
    items += [(k["asker"], p, "body") for p in parts]
    items.append((d[3], ui(rng, k, ["「{n}：{q}」\n"], ["\"{n}: {q}\"\n"]).format(n=k["asker"], q=fit(c, parts[0], 11, 150))
                  + pick(rng, k, ACKS115, EN_ACKS115), "quote"))
    items.append(("me", pick(rng, k, ["我明晚出摊的时候过去看看", "好的，辛苦"], ["I'll pop over when we set up tomorrow", "Cheers both"]),
                  "meta"))
    prev = None
    for name, text, role in items:
        if y > c.h - 110:
            break
        if name == "time":
            c.text((c.w - c.width(text, 11)) / 2, y, text, 11, grey, "time")
            y += 26
            continue
        if name == "me":
            face(c, c.w - 48, y, 36, d[0], square=True)
            y = bubble(c, 0, y, text, 14, 230, fg, th["own"], "meta", right=c.w - 56) + 14
            continue
        if name != prev:
            face(c, 12, y, 36, name, square=True)
            c.text(56, y, name, 11, grey, "sender" if name == k["asker"] else "meta")
            y += 16
        prev = name
        if text == "voice":
            w = rng.randrange(90, 170)
            c.rect(56, y, w, 36, th["other"], radius=8)
            for j in range(3):  # the speaker's waves
                r = 4 + j * 5
                c.draw.arc([c.px(72 - r), c.px(y + 18 - r), c.px(72 + r), c.px(y + 18 + r)], -45, 45, fill=fg, width=max(1, c.px(1.5)))
            c.text(w + 64, y + 10, "%d''" % rng.randrange(4, 40), 12, grey, "meta")
            y += 48
            continue
        if text == "photo":
            c.rect(56, y, 150, 110, (40, 30, 50), radius=6)
            for j in range(5):
                c.circle(66 + j * 26, y + 12 + (j % 2) * 8, 14, rng.choice([(250, 200, 80), (250, 140, 60), (255, 230, 150)]))
            c.rect(70, y + 56, 120, 44, mix((200, 60, 40), (40, 30, 50), 0.3), radius=3)
            y += 124
            continue
        if role == "quote":
            quote, reply = text.split("\n")
            y = bubble(c, 56, y, reply, 14, 250, fg, th["other"], "meta") + 4
            c.rect(56, y, min(c.width(quote, 11) + 16, c.w - 66), 22, mix(th["bg"], fg, 0.08), radius=4)
            c.text(64, y + 4, fit(c, quote, 11, c.w - 82), 11, grey, "meta")
            y += 34
            continue
        y = bubble(c, 56, y, text, 14, 250, fg, th["other"], role) + 12
    c.rect(0, c.h - 52, c.w, 52, th["bar"])
    c.rect(14, c.h - 44, c.w - 90, 36, th["panel"], radius=6)
    c.text_right(c.w - 16, c.h - 36, ui(rng, k, ["发送"], ["Send"]), 14, grey, "chrome")
    return c, k["truth"]


def cx_truck_dm(rng, scale, fonts):
    """A food truck owner's direct messages with the designer on the designer's phone: the asker's name and her
    truck in the title bar, her bubbles on the left without names; an earlier message of the phone's owner on the
    right, a forwarded chat record between two others, a contact card of the printer she passes on, and her
    request with a photo of the truck."""
    k = content115(rng, *novel.item(rng, DM115))
    _, th = gen.theme(rng)
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey = th["text"], th["grey"]
    d = k["decoys"]
    gen.status_bar(c, th, rng)
    c.rect(0, 28, c.w, 58, th["bar"])
    c.text(12, 44, "<", 17, fg, "chrome")
    name_w = c.width(k["asker"], 16, True)
    c.text((c.w - name_w) / 2, 34, k["asker"], 16, fg, "sender", bold=True)
    truck = pick(rng, k, ["老灶台餐车", "芝士火山餐车", "深夜咖喱车"], ["Smokestack Tacos truck", "Little Curry Van", "Griddle & Go"])
    c.text((c.w - c.width(truck, 11)) / 2, 60, truck, 11, grey, "meta")
    c.text_right(c.w - 14, 42, "···", 17, fg, "chrome")
    c.rect(0, 86, c.w, 1, th["rule"])
    y = 100
    stamp = ui(rng, k, ["昨天 22:10"], ["Yesterday 10:10 PM"])
    c.text((c.w - c.width(stamp, 11)) / 2, y, stamp, 11, grey, "time")
    y += 26
    mine = pick(rng, k, ["上次的logo源文件发你邮箱了", "你们下周在哪个夜市出摊？"],
                ["Sent the logo files to your email", "Which market are you at next week?"])
    face(c, c.w - 48, y, 36, d[0], square=True)
    y = bubble(c, 0, y, mine, 14, 230, fg, th["own"], "meta", right=c.w - 56) + 14
    # her forwarded chat record
    face(c, 12, y, 36, k["asker"], square=True)
    rec_w = 250
    c.rect(56, y, rec_w, 118, th["other"], radius=8)
    c.text(68, y + 10, fit(c, ui(rng, k, ["{a}和{b}的聊天记录"], ["Chat history of {a} and {b}"]).format(a=d[1], b=d[2]), 13, rec_w - 24),
           13, fg, "meta", bold=True)
    lines = [pick(rng, k, ["{a}：车身颜色定橙色了吗", "{a}：电话号码要放大一点"], ["{a}: did we settle on orange?", "{a}: phone number bigger"]),
             pick(rng, k, ["{b}：定了，和招牌一样", "{b}：行，我跟设计说"], ["{b}: yes, same as the sign", "{b}: ok, will pass it on"])]
    for j, line in enumerate(lines):
        c.text(68, y + 36 + j * 20, fit(c, line.format(a=d[1], b=d[2]), 12, rec_w - 24), 12, grey, "meta")
    c.rect(68, y + 84, rec_w - 24, 1, th["rule"])
    c.text(68, y + 92, ui(rng, k, ["聊天记录"], ["Chat history"]), 11, grey, "chrome")
    y += 130
    # the photo of the truck
    c.rect(56, y, 170, 104, mix(rng.choice(gen.AVATARS), (255, 255, 255), 0.45), radius=6)
    c.rect(70, y + 24, 130, 54, mix((255, 255, 255), (60, 60, 60), 0.2), radius=4)
    c.circle(84, y + 76, 20, (50, 50, 50))
    c.circle(170, y + 76, 20, (50, 50, 50))
    y += 116
    parts = asked(rng, k, joined=rng.random() < 0.5).split("\n")
    context = pick(rng, k, ["下个月要去参加餐车节，想换个新样子", "车刚重新喷了漆，东西都得跟着换"],
                   ["We're at the truck festival next month and fancy a fresh look",
                    "The truck has just been resprayed, so everything needs redoing"])
    y = bubble(c, 56, y, context, 14, 250, fg, th["other"], "meta") + 10
    for p in parts:
        y = bubble(c, 56, y, p, 14, 250, fg, th["other"], "body") + 10
    # the contact card she passes on
    c.rect(56, y, 230, 76, th["other"], radius=8)
    face(c, 68, y + 12, 36, d[3], square=True)
    c.text(114, y + 12, fit(c, d[3], 14, 160), 14, fg, "meta")
    c.text(114, y + 34, fit(c, pick(rng, k, ["印刷厂", "喷绘店"], ["printer", "print shop"]), 11, 160), 11, grey, "meta")
    c.rect(68, y + 56, 206, 1, th["rule"])
    c.text(68, y + 60, ui(rng, k, ["个人名片"], ["Contact card"]), 10, grey, "chrome")
    y += 90
    if y < c.h - 120:
        stamp = when115(rng, k)
        c.text((c.w - c.width(stamp, 11)) / 2, y, stamp, 11, grey, "time")
        y += 26
        face(c, c.w - 48, y, 36, d[0], square=True)
        bubble(c, 0, y, pick(rng, k, ACKS115, EN_ACKS115), 14, 230, fg, th["own"], "meta", right=c.w - 56)
    c.rect(0, c.h - 52, c.w, 52, th["bar"])
    c.rect(14, c.h - 44, c.w - 90, 36, th["panel"], radius=6)
    c.text_right(c.w - 16, c.h - 36, ui(rng, k, ["发送"], ["Send"]), 14, grey, "chrome")
    return c, k["truth"]


def cx_office_mail(rng, scale, fonts):
    """The night market office's mail in a three-pane desktop client: folders, a list of mails from others with
    the one open highlighted, and the reading pane with From (the asker), To (the designer, signed in) and Cc rows,
    the request with her signature, and a sponsor's earlier mail to her quoted under a rule."""
    k = content115(rng, *novel.item(rng, MAIL115), no_size=0.1)
    c = Canvas(1300, 720, scale, (255, 255, 255), fonts)
    fg, grey, rule = (28, 30, 36), (104, 110, 120), (224, 226, 230)
    accent = rng.choice([(200, 90, 20), (30, 100, 180), (150, 40, 90)])
    d = k["decoys"]
    me = d[0]
    c.rect(0, 0, c.w, 46, mix(accent, (0, 0, 0), 0.2))
    c.text(18, 12, ui(rng, k, ["灯笼街邮件"], ["Lanternway Mail"]), 16, (255, 255, 255), "chrome", bold=True)
    c.rect(330, 8, 420, 30, mix(accent, (255, 255, 255), 0.2), radius=4)
    c.text(344, 14, ui(rng, k, ["搜索"], ["Search"]), 12, (245, 245, 245), "chrome")
    c.text_right(c.w - 56, 14, me, 13, (255, 255, 255), "meta")
    face(c, c.w - 44, 8, 30, me)
    # folders
    c.rect(0, 46, 200, c.h - 46, (246, 247, 249))
    c.rect(16, 60, 168, 36, accent, radius=18)
    c.text(58, 68, ui(rng, k, ["写邮件"], ["New mail"]), 13, (255, 255, 255), "chrome", bold=True)
    for i, f in enumerate(ui(rng, k, [["收件箱  7", "已加星标", "已发送", "草稿  2", "夜市项目", "归档"]],
                             [["Inbox  7", "Starred", "Sent", "Drafts  2", "Market jobs", "Archive"]])):
        if i == 0:
            c.rect(0, 110 + i * 36, 200, 34, mix((246, 247, 249), accent, 0.15))
        c.text(26, 118 + i * 36, f, 13, fg, "chrome", bold=i == 0)
    # the list
    lx, lw = 200, 360
    c.rect(lx, 46, 1, c.h - 46, rule)
    c.rect(lx + lw, 46, 1, c.h - 46, rule)
    subject = pick(rng, k, ["夜市物料：{d}", "麻烦看下：{d}"], ["Market print: {d}", "Request: {d}"]).format(d=k["deliverable"])
    others = [(d[3], pick(rng, k, ["赞助物料清单", "下月摊位费"], ["Sponsor kit list", "Next month's pitch fees"])),
              (d[4], pick(rng, k, ["城管巡查通知", "电表读数"], ["Council walkabout", "Meter readings"])),
              (d[5], pick(rng, k, ["周末排班", "保险续期"], ["Weekend rota", "Insurance renewal"])),
              (d[1], pick(rng, k, ["摊主合同扫描件", "发票已开"], ["Signed pitch contracts", "Invoice sent"])),
              (others115(rng, k, 1)[0], pick(rng, k, ["想租一个周末摊位", "摊位还有空的吗"], ["Pitch enquiry", "Any pitches free?"]))]
    target = rng.randrange(0, 3)
    rows = others[:target] + [(k["asker"], subject)] + others[target:]
    times = ui(rng, k, [["21:14", "20:52", "19:30", "昨天", "周一", "周一"]], [["9:14 PM", "8:52 PM", "7:30 PM", "Yesterday", "Mon", "Mon"]])
    y = 56
    for i, (who, subj) in enumerate(rows):
        if i == target:
            c.rect(lx + 1, y - 6, lw - 1, 76, mix((255, 255, 255), accent, 0.12))
            c.rect(lx + 1, y - 6, 3, 76, accent)
        c.text(lx + 18, y + 4, fit(c, who, 13, lw - 110), 13, fg, "meta", bold=i != target and i < 2)
        c.text_right(lx + lw - 14, y + 5, times[i], 11, grey, "time")
        c.text(lx + 18, y + 26, fit(c, subj, 12, lw - 36), 12, fg, "meta")
        c.text(lx + 18, y + 46, fit(c, pick(rng, k, ["您好，附件请查收……", "见下文……"], ["Hi, please see attached…", "See below…"]), 11,
                                    lw - 36), 11, grey, "meta")
        c.rect(lx + 12, y + 69, lw - 24, 1, rule)
        y += 76
    # the reading pane
    x = lx + lw + 30
    w = c.w - x - 30
    c.text(x, 62, fit(c, subject, 19, w), 19, fg, "meta", bold=True)
    face(c, x, 100, 40, k["asker"])
    mail = "%s@%s" % (rng.choice(["office", "market", "ops"]), ui(rng, k, ["denglongjie-yeshi.cn"], ["lanternway-market.co.uk"]))
    labels = ui(rng, k, [("发件人：", "收件人：", "抄送：")], [("From:", "To:", "Cc:")])
    lw2 = max(c.width(l, 12) for l in labels) + 8
    c.text(x + 52, 98, labels[0], 12, grey, "chrome")
    c.text(x + 52 + lw2, 97, k["asker"], 14, fg, "sender", bold=True)
    c.text(x + 58 + lw2 + c.width(k["asker"], 14, True), 98, fit(c, "<%s>" % mail, 12, 250), 12, grey, "meta")
    c.text(x + 52, 120, labels[1], 12, grey, "chrome")
    c.text(x + 52 + lw2, 120, me, 12, fg, "meta")
    c.text(x + 52, 140, labels[2], 12, grey, "chrome")
    c.text(x + 52 + lw2, 140, "%s; %s" % (d[1], d[2]), 12, fg, "meta")
    c.text_right(x + w, 120, ui(rng, k, ["8月6日 周三 "], ["Wed 6 Aug, "]) + times[target], 12, grey, "time")
    c.rect(x, 168, w, 1, rule)
    y = 186
    c.text(x, y, pick(rng, k, ["{n}，你好：", "{n}："], ["Hi {n},", "Dear {n},"]).format(n=me), 14, fg, "meta")
    y += 30
    context = pick(rng, k, ["下个月起周五周六都开夜市，赞助商那边的邮件在下面，他们也想露个脸。",
                            "赞助商确认了，下面是他们的来信。"],
                   ["From next month we open Fridays and Saturdays too; the sponsor's note is below, they'd like to be seen.",
                    "The sponsor has confirmed, see their mail underneath."])
    y = lines_at(c, x, y, context, 14, fg, "meta", w) + 6
    y = lines_at(c, x, y, asked(rng, k, joined=rng.random() < 0.6), 14, fg, "body", w, 1.6) + 12
    y = lines_at(c, x, y, pick(rng, k, ["辛苦了！"], ["Thanks ever so much,"]), 14, fg, "meta", w) + 4
    c.text(x, y, k["asker"], 14, fg, "sender", bold=True)
    c.text(x, y + 22, ui(rng, k, ["灯笼街夜市 · 市场运营部"], ["Market office · Lanternway Night Market"]), 12, grey, "meta")
    phone = ui(rng, k, ["手机 139 %04d %04d"], ["Mobile 07700 9%02d%03d"]) % (rng.randrange(10, 99), rng.randrange(100, 999))
    c.text(x, y + 40, phone, 12, grey, "meta")
    y += 76
    c.text(x, y, ui(rng, k, ["—————— 原始邮件 ——————"], ["-------- Original message --------"]), 12, grey, "meta")
    y += 22
    sponsor = d[3]
    smail = ui(rng, k, ["brand@qingquan-drinks.cn"], ["events@fizzwell.co.uk"])
    for label, value in ui(rng, k, [[("发件人：", "{t} <{m}>"), ("发送时间：", "2025年8月1日 10:26"), ("收件人：", "{a}")]],
                           [[("From:", "{t} <{m}>"), ("Sent:", "Friday, 1 August 2025 10:26"), ("To:", "{a}")]]):
        c.text(x, y, label, 12, grey, "chrome", bold=True)
        c.text(x + c.width(label, 12, True) + 6, y, fit(c, value.format(t=sponsor, m=smail, a=k["asker"]), 12, w - 90), 12, grey, "meta")
        y += 20
    y += 8
    top = y
    quoted = pick(rng, k, ["您好，清泉汽水确认赞助八月和九月的周末夜市，冰柜和遮阳伞我们周四送到，请帮忙在入口处留出品牌位置，谢谢。"],
                  ["Hello, Fizzwell confirms we'll sponsor the weekend markets in August and September. Coolers and parasols "
                   "arrive Thursday; please keep a spot for our logo at the entrance. Thanks."])
    y = lines_at(c, x + 14, y, quoted, 13, grey, "meta", w - 20)
    c.rect(x, top - 2, 3, y - top, mix((255, 255, 255), accent, 0.4))
    c.text(x + 14, y + 4, sponsor, 13, grey, "meta")
    return c, k["truth"]


def cx_errand_sheet(rng, scale, fonts):
    """A shared sheet of the night market's stall errands: pitch, stall, task, size, due, entered-by, designer and
    progress columns; one row is the asker's design request with its size and date in their cells, the rest are
    other stallholders' errands; a collaborator's cursor with her name tag over another row; the sheet's owner at
    the top."""
    k = content115(rng, *novel.item(rng, SHEET115), no_size=0.1, no_deadline=0.1)
    c = Canvas(1440, 540, scale, (255, 255, 255), fonts)
    accent = rng.choice([(16, 124, 65), (0, 110, 180), (200, 80, 30)])
    d = k["decoys"]
    sheet_top(c, rng, k, accent, ui(rng, k, ["星火夜市 摊位事项登记 · 8月"], ["Emberlane Market · pitch jobs · August"]),
              ui(rng, k, ["文件   编辑   查看   插入   格式   数据   工具"], ["File   Edit   View   Insert   Format   Data   Tools"]),
              ui(rng, k, ["所有者：{o}"], ["Owner: {o}"]).format(o=d[4]))
    heads = ui(rng, k, [["摊位", "摊名", "事项", "尺寸", "截止", "登记人", "设计", "进度"]],
               [["Pitch", "Stall", "Job", "Size", "Due", "Entered by", "Designer", "Progress"]])
    widths = [70, 160, 380, 150, 170, 170, 170, 100]
    states = ui(rng, k, [["已办", "进行中", "未开始"]], [["Done", "Ongoing", "Not started"]])
    stalls = pick(rng, k, [["阿婆臭豆腐", "炭火生蚝", "手打柠檬茶", "铁板鱿鱼", "糖画", "烤冷面"]],
                  [["Nana's Dumplings", "Fire Pit Oysters", "Squeeze Lemonade", "Hot Plate Squid", "Sugar Art", "Crepe Corner"]])
    errands = pick(rng, k, [["申请加一个插座", "帐篷换新的防雨布", "补办健康证", "借两张折叠桌", "申请延长营业到凌晨一点"]],
                   [["Extra power socket", "New rain cover for the gazebo", "Renew the food hygiene card", "Borrow two folding tables",
                     "Late licence to 1am"]])
    dates = ui(rng, k, [["8/2", "8/5", "8/6", "8/8", "8/12"]], [["2 Aug", "5 Aug", "6 Aug", "8 Aug", "12 Aug"]])
    pitch = ["A%02d" % n for n in rng.sample(range(1, 40), 6)]
    rows = [[pitch[i], stalls[i], errands[i], "—", dates[i], d[1 + i % 3], "—", rng.choice(states), "meta"] for i in range(5)]
    target = rng.randrange(1, 5)
    rows.insert(target, [pitch[5], stalls[5], asked(rng, k, size=False, deadline=False), dash(k["size_text"]), dash(due(k)), k["asker"],
                         d[0] if rng.random() < 0.6 else ui(rng, k, ["待认领"], ["Unclaimed"]), ui(rng, k, ["待设计"], ["To design"]), "body"])
    chosen = rng.choice([n for n in range(len(rows)) if n not in (target, target + 1)])

    def cursor(cell, bottom):  # a collaborator's cursor on another row, her name on its flag
        x, ty, w, _ = cell
        tx = x + w
        colour = (170, 60, 200)
        name = d[5]
        c.rect(tx - 2, ty - 2, 2, 32, colour)
        fw = c.width(name, 11) + 12
        c.rect(tx - fw, ty - 20, fw, 18, colour, radius=2)
        c.text(tx - fw + 6, ty - 19, name, 11, (255, 255, 255), "meta")

    sheet_grid(c, rng, k, accent, heads, rows, widths, states, chosen, (["8月", "7月", "摊主通讯录"], ["August", "July", "Stallholders"]),
               cursor, text=(2, 3, 4), sender=5, pad=16)
    return c, k["truth"]


def cx_festival_doc(rng, scale, fonts):
    """A food truck festival's plan in an online document, its comment column open: a colleague's question on the
    schedule, a resolved comment on the line-up, the asker's comment on the publicity heading asking for the design
    work with the designer's reply under it; the line-up table names the trucks' owners; the doc's owner and a
    viewer at the top."""
    k = content115(rng, *novel.item(rng, DOC115))
    c = Canvas(1280, 790, scale, (244, 245, 247), fonts)
    fg, grey, rule = (32, 32, 36), (104, 106, 112), (224, 225, 228)
    accent = rng.choice([(26, 115, 232), (220, 100, 30), (20, 140, 110)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 56, (255, 255, 255))
    c.rect(18, 12, 28, 32, accent, radius=3)
    c.text(58, 9, ui(rng, k, ["第三届烟火餐车节 执行方案"], ["Third Smoke & Wheels truck festival: run sheet"]), 16, fg, "chrome")
    c.text(58, 33, ui(rng, k, ["所有者：{n} · 今天 20:18 保存"], ["Owner: {n} · saved today 20:18"]).format(n=d[4]), 11, grey, "meta")
    share_bar(c, rng, k, accent, rule, grey, viewer=d[5])
    px, pw = 40, 780
    c.rect(px, 74, pw, 800, (255, 255, 255), outline=rule)
    x, w = px + 60, pw - 120
    c.text(x, 104, pick(rng, k, ["烟火餐车节 执行方案"], ["Smoke & Wheels: run sheet"]), 24, fg, "meta", bold=True)
    y = 154
    c.text(x, y, pick(rng, k, ["一、日程"], ["1. Dates"]), 17, fg, "meta", bold=True)
    y += 34
    for line in pick(rng, k, [["9月12日 餐车进场、接电", "9月13日–14日 17:00–23:00 对外开放", "9月14日 23:30 撤场"]],
                     [["12 Sept: trucks arrive and hook up", "13–14 Sept: open 5pm to 11pm", "14 Sept: pack down from 11:30pm"]]):
        c.circle(x + 4, y + 7, 6, fg)
        c.text(x + 18, y, line, 14, fg, "meta")
        y += 26
    y += 18
    c.text(x, y, pick(rng, k, ["二、参展餐车"], ["2. Trucks"]), 17, fg, "meta", bold=True)
    y += 36
    heads = pick(rng, k, [["餐车", "车主"]], [["Truck", "Owner"]])
    trucks = pick(rng, k, [["炭烤和牛车", "椰子冰车", "手冲咖啡车", "披萨窑车"]],
                  [["Charcoal Beef Truck", "Coconut Ice Cart", "Pour-over Van", "Wood-fired Pizza Truck"]])
    owners = [d[1], d[2], d[3]] + others115(rng, k, 1)
    ty = y
    for i, (a, b) in enumerate([heads] + list(zip(trucks, owners))):
        c.rect(x, y, w, 32, mix((255, 255, 255), accent, 0.1) if not i else (255, 255, 255), outline=rule)
        c.rect(x + 300, y, 1, 32, rule)
        c.text(x + 12, y + 8, a, 13, fg, "meta", bold=not i)
        c.text(x + 312, y + 8, b, 13, fg, "meta", bold=not i)
        y += 32
    y += 30
    heading3 = pick(rng, k, ["三、宣传物料"], ["3. Publicity"])
    hy = y
    c.rect(x - 3, y - 3, c.width(heading3, 17, True) + 6, 30, mix((255, 255, 255), (250, 200, 40), 0.45))
    c.text(x, y, heading3, 17, fg, "meta", bold=True)
    y += 36
    y = lines_at(c, x, y, pick(rng, k, ["开幕前十天开始预热，公众号、短视频和场地围挡同步上新。所有画面由设计组统一出稿。"],
                                   ["Build-up starts ten days out, with social posts, short videos and the site hoardings changed "
                                    "together. The studio does every piece of artwork."]), 14, fg, "meta", w, 1.7)
    y += 20
    c.text(x, y, pick(rng, k, ["四、安全"], ["4. Safety"]), 17, fg, "meta", bold=True)
    y += 36
    lines_at(c, x, y, pick(rng, k, ["每辆餐车配两具灭火器，燃气瓶离开明火三米以上。"],
                           ["Two extinguishers per truck; gas bottles three metres from any flame."]), 14, fg, "meta", w, 1.7)
    cx = px + pw + 24
    cw = c.w - cx - 20
    comments = [(d[2], pick(rng, k, ["进场时间能不能提前到中午？", "接电由谁负责？"],
                            ["Could arrival move to midday?", "Who is sorting the power hook-up?"]), 150, "meta", []),
                (d[3], pick(rng, k, ["车主名单已确认", "摊位费已收齐"], ["Owner list confirmed", "Pitch fees all in"]), ty, "resolved", []),
                (k["asker"], asked(rng, k, joined=rng.random() < 0.6), hy, "body", [(d[0], pick(rng, k, ACKS115, EN_ACKS115))])]
    comment_cards(c, rng, k, comments, (cx, cw), (fg, grey, accent, rule), face, when115)
    return c, k["truth"]


def cx_market_record(rng, scale, fonts):
    """The night market's management system open on a material request: label and value rows with the applicant,
    her stall, the item, its size and the date it is needed, the handler and the approver; the reason; the approval
    steps with the names on them; beside it tonight's pitches with their stallholders; the operator signed in at the
    top."""
    k = content115(rng, *novel.item(rng, RECORD115), no_size=0.1, no_deadline=0.1)
    c = Canvas(1280, 740, scale, (237, 240, 244), fonts)
    fg, grey, rule = (30, 33, 40), (110, 116, 128), (222, 225, 230)
    accent = rng.choice([(210, 100, 20), (40, 90, 170), (160, 40, 70)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 50, (34, 38, 50))
    c.text(20, 14, ui(rng, k, ["灯笼街夜市 · 市场管理后台"], ["Lanternway Market · Admin"]), 16, (255, 255, 255), "chrome", bold=True)
    c.text_right(c.w - 20, 16, ui(rng, k, ["当前账号：{n}   退出登录"], ["Logged in as {n}   Log out"]).format(n=d[5]), 12,
                 (226, 228, 236), "meta")
    c.rect(0, 50, 180, c.h - 50, (255, 255, 255))
    for i, m in enumerate(ui(rng, k, [["概览", "摊位管理", "收费记录", "卫生检查", "物料申请", "公告"]],
                             [["Overview", "Pitches", "Fees", "Hygiene checks", "Material requests", "Notices"]])):
        if i == 4:
            c.rect(0, 62 + i * 42, 180, 40, mix((255, 255, 255), accent, 0.16))
            c.rect(0, 62 + i * 42, 4, 40, accent)
        c.text(24, 73 + i * 42, m, 13, fg, "chrome", bold=i == 4)
    px, pw = 200, 700
    c.text(px, 62, ui(rng, k, ["物料申请 / 详情"], ["Material requests / Detail"]), 12, grey, "chrome")
    c.rect(px, 86, pw, c.h - 104, (255, 255, 255), radius=6)
    no = "MR-%s-%04d" % (ui(rng, k, ["0806"], ["0806"]), rng.randrange(1, 9999))
    c.text(px + 24, 104, no, 19, fg, "meta", bold=True)
    chip(c, px + 36 + c.width(no, 19, True), 107, ui(rng, k, ["审批中"], ["Pending"]), 12, (255, 255, 255), accent, "chrome")
    c.text(px + 24, 140, fit(c, k["deliverable"], 15, pw - 48), 15, fg, "meta")
    c.rect(px + 24, 170, pw - 48, 1, rule)
    stall = pick(rng, k, ["C区 12号 · 老街烤串", "A区 03号 · 鲜榨果汁"], ["Row C, pitch 12 · Skewer Street", "Row A, pitch 3 · Juice Bar"])
    rows = [(ui(rng, k, ["申请人"], ["Requested by"]), k["asker"], "sender"),
            (ui(rng, k, ["所在摊位"], ["Pitch"]), stall, "meta"),
            (ui(rng, k, ["成品尺寸"], ["Size"]), dash(k["size_text"]), "body"),
            (ui(rng, k, ["需用日期"], ["Needed by"]), dash(due(k)), "body"),
            (ui(rng, k, ["经办人"], ["Handler"]), d[0], "meta"),
            (ui(rng, k, ["审批人"], ["Approver"]), d[1], "meta")]
    lab = 120
    y = 188
    for label, value, role in rows:
        lines = wrap(c, value, 14, pw - 48 - lab)
        c.text(px + 24, y + 1, label, 13, grey, "chrome")
        for j, line in enumerate(lines):
            c.text(px + 24 + lab, y + j * 20, line, 14, fg, role)
        y += 20 * len(lines) + 14
        c.rect(px + 24, y - 8, pw - 48, 1, (240, 241, 244))
    y += 10
    c.text(px + 24, y, ui(rng, k, ["申请说明"], ["Reason"]), 14, grey, "chrome")
    why = pick(rng, k, ["月底夜市扩到六十个摊位，要统一换新。", "上周的检查提了整改意见。"],
               ["The market grows to sixty pitches at the end of the month and everything should match.",
                "Last week's safety check asked for it."])
    text = why + "\n" + asked(rng, k, size=False, deadline=False)
    tl = wrap(c, text, 14, pw - 80)
    c.rect(px + 24, y + 26, pw - 48, len(tl) * 22 + 24, (250, 250, 251), radius=4, outline=rule)
    lines_at(c, px + 38, y + 38, text, 14, fg, "body", pw - 80, 1.57)
    y += len(tl) * 22 + 70
    c.rect(px + 24, y, pw - 48, 1, rule)
    c.text(px + 24, y + 16, ui(rng, k, ["审批流程"], ["Approval"]), 14, grey, "chrome")
    steps = [(ui(rng, k, ["提交"], ["Submitted"]), k["asker"]), (ui(rng, k, ["市场主管"], ["Supervisor"]), d[1]),
             (ui(rng, k, ["设计制作"], ["Design"]), d[0]), (ui(rng, k, ["完成"], ["Done"]), "")]
    step = (pw - 48) / 4
    for i, (what, who) in enumerate(steps):
        sx0 = px + 24 + i * step
        if i < 3:
            c.rect(sx0 + 22, y + 59, step - 8, 2, accent if i < 1 else rule)
        c.circle(sx0 + 8, y + 50, 20, accent if i < 1 else mix((255, 255, 255), accent, 0.35 if i == 1 else 0.1))
        c.text(sx0, y + 80, what, 13, fg, "chrome", bold=i == 1)
        if who:
            c.text(sx0, y + 102, fit(c, who, 12, step - 10), 12, grey, "meta")
    sx = px + pw + 20
    sw = c.w - sx - 20
    c.rect(sx, 86, sw, 340, (255, 255, 255), radius=6)
    c.text(sx + 18, 104, ui(rng, k, ["今晚出摊"], ["Trading tonight"]), 15, fg, "chrome", bold=True)
    heads = ui(rng, k, [["摊位", "摊主", "品类"]], [["Pitch", "Holder", "Sells"]])
    xs = [sx + 18, sx + 90, sx + 240]
    for xx, h in zip(xs, heads):
        c.text(xx, 138, h, 12, grey, "chrome", bold=True)
    holders = [d[2], d[3]] + others115(rng, k, 4)
    goods = pick(rng, k, [["烤串", "奶茶", "炸鸡", "凉皮", "酸辣粉", "甜品"]],
                 [["Skewers", "Bubble tea", "Fried chicken", "Noodles", "Bao", "Churros"]])
    yy = 164
    for i, who in enumerate(holders):
        c.rect(sx + 12, yy - 6, sw - 24, 1, rule)
        c.text(xs[0], yy + 4, "%s%02d" % (rng.choice("ABC"), rng.randrange(1, 40)), 12, fg, "meta")
        c.text(xs[1], yy + 4, fit(c, who, 12, 144), 12, fg, "meta")
        c.text(xs[2], yy + 4, fit(c, goods[i], 12, sx + sw - xs[2] - 14), 12, fg, "meta")
        yy += 40
    return c, k["truth"]


def cx_till_share(rng, scale, fonts):
    """A food truck's till on a tablet: the menu's buttons, the current order with its customer and pick-up number,
    the queue of orders with customers' names, the cashier on the top bar; over it a notification "X shared a file
    with you" from the asker carrying her note with the request, and another about a delivery order."""
    k = content115(rng, *novel.item(rng, TILL115))
    c = Canvas(1194, 834, scale, (30, 32, 38), fonts)
    fg, grey = (236, 238, 242), (150, 156, 168)
    accent = rng.choice([(250, 150, 40), (60, 190, 120), (230, 70, 80)])
    d = k["decoys"]
    panel = (44, 47, 56)
    c.rect(0, 0, c.w, 54, (20, 22, 26))
    c.text(20, 15, ui(rng, k, ["炭火小馆 · 收银"], ["Ember Wagon · Till"]), 17, fg, "chrome", bold=True)
    c.text_right(c.w - 20, 18, ui(rng, k, ["收银员：{n}   21:36"], ["Cashier: {n}   9:36 PM"]).format(n=d[5]), 13, grey, "meta")
    dishes = pick(rng, k, [[("招牌烤鸡翅", "18"), ("孜然羊肉串", "5"), ("芝士玉米", "12"), ("章鱼小丸子", "15"), ("冰镇酸梅汤", "8"),
                            ("烤茄子", "10"), ("炒米粉", "16"), ("柠檬茶", "9"), ("烤馒头片", "4")]],
                   [[("Wings", "6.50"), ("Lamb skewer", "3.00"), ("Cheesy corn", "4.50"), ("Takoyaki", "5.00"), ("Iced lemonade", "2.80"),
                     ("Halloumi fries", "5.50"), ("Pad thai", "7.00"), ("Chai", "2.50"), ("Churros", "4.00")]])
    for i, (dish, price) in enumerate(dishes):
        bx, by = 20 + (i % 3) * 220, 72 + (i // 3) * 110
        c.rect(bx, by, 206, 98, panel, radius=10)
        c.text(bx + 14, by + 16, fit(c, dish, 15, 180), 15, fg, "meta", bold=True)
        c.text(bx + 14, by + 62, ("¥" if not k["english"] else "£") + price, 14, accent, "meta")
    # the queue
    qy = 420
    c.text(20, qy, ui(rng, k, ["待出餐"], ["Waiting"]), 14, grey, "chrome", bold=True)
    customers = [d[2]] + others115(rng, k, 3)
    for i, who in enumerate(customers):
        bx = 20 + i * 165
        c.rect(bx, qy + 30, 152, 84, panel, radius=8)
        c.text(bx + 12, qy + 40, "A%02d" % (12 + i), 18, fg, "meta", bold=True)
        c.text(bx + 12, qy + 70, fit(c, who, 12, 128), 12, grey, "meta")
        n = rng.randrange(1, 6)
        c.text(bx + 12, qy + 90, ui(rng, k, ["%d 件"], ["%d items" if n > 1 else "%d item"]) % n, 11, grey, "meta")
    # the current order
    ox, ow = 700, c.w - 720
    c.rect(ox, 72, ow, c.h - 92, panel, radius=10)
    c.text(ox + 20, 88, ui(rng, k, ["当前订单 A16"], ["Order A16"]), 16, fg, "chrome", bold=True)
    c.text(ox + 20, 114, ui(rng, k, ["顾客：{n}"], ["Customer: {n}"]).format(n=d[1]), 13, grey, "meta")
    y = 150
    total = 0
    for dish, price in rng.sample(dishes, 4):
        q = rng.randrange(1, 4)
        c.text(ox + 20, y, fit(c, "%s × %d" % (dish, q), 14, ow - 120), 14, fg, "meta")
        line = float(price) * q
        c.text_right(ox + ow - 20, y, ("%.2f" if "." in price else "%.0f") % line, 14, fg, "meta")
        total += line
        y += 32
    c.rect(ox + 20, y + 6, ow - 40, 1, grey)
    c.text(ox + 20, y + 18, ui(rng, k, ["合计"], ["Total"]), 15, fg, "chrome", bold=True)
    c.text_right(ox + ow - 20, y + 18, "%.2f" % total, 15, fg, "meta", bold=True)
    y += 64
    c.text(ox + 20, y, ui(rng, k, ["备注"], ["Note"]), 13, grey, "chrome")
    c.rect(ox + 20, y + 24, ow - 40, 60, (36, 38, 46), radius=6)
    c.text(ox + 32, y + 36, pick(rng, k, ["少辣，不要香菜", "打包，多给两双筷子"], ["No chilli, no coriander", "Takeaway, extra napkins"]), 13, fg,
           "meta")
    y += 110
    c.text(ox + 20, y, ui(rng, k, ["支付方式"], ["Payment"]), 13, grey, "chrome")
    bx = ox + 20
    for i, b in enumerate(ui(rng, k, [["扫码", "现金", "会员卡"]], [["Card", "Cash", "Voucher"]])):
        bw = (ow - 60) / 3
        c.rect(bx, y + 26, bw, 44, mix(panel, accent, 0.5) if i == 0 else (36, 38, 46), radius=8)
        c.text(bx + (bw - c.width(b, 14)) / 2, y + 38, b, 14, fg, "chrome")
        bx += bw + 10
    c.rect(ox + 20, c.h - 86, ow - 40, 52, accent, radius=8)
    pay = ui(rng, k, ["收款"], ["Charge"])
    c.text(ox + (ow - c.width(pay, 17, True)) / 2, c.h - 72, pay, 17, (20, 20, 20), "chrome", bold=True)
    # the notifications, dropped down over the top
    card, cfg, cgrey = (250, 250, 252), (26, 28, 34), (104, 108, 118)
    nx, nw = 20, 540
    ny = 560
    verb = ui(rng, k, ["{n} 共享给你一个文件"], ["{n} shared a file with you"]).format(n=k["asker"])
    doc = pick(rng, k, ["《%s 文字》", "《%s 参考图》"], ["%s - words", "%s - photos"]) % k["deliverable"]
    note = asked(rng, k, joined=rng.random() < 0.6)
    vlines = wrap(c, verb, 15, nw - 76)
    nlines = wrap(c, note, 14, nw - 76)
    h = 50 + len(vlines) * 22 + 26 + len(nlines) * 21 + 16
    c.rect(nx + 3, ny + 5, nw, h, (8, 8, 12), radius=14)
    c.rect(nx, ny, nw, h, card, radius=14)
    c.rect(nx + 16, ny + 16, 20, 20, (60, 130, 230), radius=5)
    c.text(nx + 46, ny + 17, ui(rng, k, ["云盘"], ["Drive"]), 12, cgrey, "chrome")
    c.text_right(nx + nw - 16, ny + 17, ui(rng, k, ["刚刚"], ["now"]), 11, cgrey, "time")
    yy = ny + 46
    for line in vlines:
        named(c, nx + 46, yy, line, k["asker"], 15, cfg, "meta", bold=True)
        yy += 22
    c.text(nx + 46, yy, fit(c, doc, 12, nw - 76), 12, cgrey, "meta")
    yy += 26
    for line in nlines:
        c.text(nx + 46, yy, line, 14, cfg, "body")
        yy += 21
    ny += h + 10
    if ny + 70 < c.h - 10:
        c.rect(nx + 3, ny + 5, nw, 64, (8, 8, 12), radius=14)
        c.rect(nx, ny, nw, 64, mix(card, (0, 0, 0), 0.04), radius=14)
        c.rect(nx + 16, ny + 14, 20, 20, (240, 190, 30), radius=5)
        c.text(nx + 46, ny + 12, fit(c, ui(rng, k, ["外卖新订单 · 顾客 {n}"], ["New delivery order · {n}"]).format(n=d[3]), 14, nw - 130),
               14, cfg, "meta", bold=True)
        c.text(nx + 46, ny + 36, ui(rng, k, ["预计 20 分钟后骑手到店"], ["Rider arrives in about 20 min"]), 12, cgrey, "meta")
        c.text_right(nx + nw - 16, ny + 13, ui(rng, k, ["2分钟前"], ["2m ago"]), 11, cgrey, "time")
    return c, k["truth"]


def cx_counter_note(rng, scale, fonts):
    """A handwritten note on a squared notepad page left on the truck's counter for the designer and photographed:
    "to" the designer at the top, the request with a colleague named in it for the photos, and the asker's
    signature and date under it; a till receipt with the cashier's name lies beside it."""
    k = content115(rng, *novel.item(rng, NOTE115), no_size=0.1, no_deadline=0.1)
    c = Canvas(960, 700, scale, (168, 170, 172), fonts)
    d = k["decoys"]
    ink = rng.choice([(30, 50, 140), (30, 30, 36), (20, 90, 60)])
    # the receipt
    rx, ry, rw, rh = 650, 110, 240, 470
    c.rect(rx + 5, ry + 6, rw, rh, (120, 122, 124))
    c.rect(rx, ry, rw, rh, (252, 252, 250))
    lines = ui(rng, k, [["炭火小馆", "单号 A%02d" % rng.randrange(10, 99), "收银员：{n}", "--------------------", "烤鸡翅 ×2    36.00",
                         "酸梅汤 ×1     8.00", "--------------------", "合计         44.00", "微信支付", "谢谢惠顾"]],
                [["EMBER WAGON", "Order A%02d" % rng.randrange(10, 99), "Cashier: {n}", "--------------------", "Wings x2      13.00",
                  "Lemonade x1    2.80", "--------------------", "TOTAL         15.80", "CARD", "Thank you!"]])
    yy = ry + 24
    for line in lines:
        c.text(rx + 20, yy, fit(c, line.format(n=d[2]), 13, rw - 30), 13, (60, 60, 64), "meta")
        yy += 30
    # the note, written on its ruled lines
    px, py, pw, ph = 60, 50, 560, 600
    c.rect(px + 6, py + 8, pw, ph, (120, 122, 124))
    c.rect(px, py, pw, ph, (253, 251, 240))
    rules = list(range(py + 70, py + ph - 10, 38))
    for gy in rules:
        c.rect(px, gy, pw, 1, (200, 214, 230))
    c.rect(px + 60, py, 1, ph, (230, 170, 170))
    for i in range(9):
        c.circle(px + 20 + i * 60, py - 8, 14, (90, 92, 96))
    x, w = px + 80, pw - 110
    size = 22
    n = 0  # the ruled line written on next

    def write(line, role, at=None, sz=size):
        pen_text(c, HAND115, x if at is None else at, rules[n] - sz - 8, line, sz, ink, role)

    write(pick(rng, k, ["给{n}：", "{n}："], ["To {n},", "{n} -"]).format(n=d[0]), "meta")
    n += 1
    context = pick(rng, k, ["我们月底开始去星火夜市出摊了！", "车上的老菜单都被油熏黄了。"],
                   ["We start at the night market at the end of the month!", "The old menu on the truck has gone yellow with grease."])
    body = asked(rng, k, joined=rng.random() < 0.5)
    photos = pick(rng, k, ["菜品照片找{n}要。", "照片在{n}手机里。"], ["Ask {n} for the food photos.", "{n} has the photos on her phone."]).format(n=d[1])
    for text, role in ((context, "meta"), (body, "body"), (photos, "meta")):
        for line in in_pen(c, HAND115, wrap, text, size, w):
            if n < len(rules) - 3:
                write(line, role)
                n += 1
    n += 1
    sign = "—— " + k["asker"]
    sx = px + pw - 40 - in_pen(c, HAND115, lambda cc: cc.width(sign, size + 2))
    write(sign, "sender", max(x, sx), size + 2)
    n += 1
    write(ui(rng, k, ["8月6日 晚"], ["6/8, night"]), "time", max(x, sx) + 30, 18)
    photographed(c, rng)
    return c, k["truth"]


LOOKS115 = {name[3:]: f for name, f in globals().items() if name.startswith("cx_")}


if __name__ == "__main__":
    novel.main_of(LOOKS115, "novel115.")
