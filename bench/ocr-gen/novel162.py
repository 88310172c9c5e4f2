#!/usr/bin/python3 -B
"""A hundred-and-sixty-second group of screens, all from organic farms and vegetable-box schemes (the packing
shed's group chat on a phone with this week's box list shared into it, the market stall lead's mail in a
webmail reading pane with the market organiser's mail forwarded under it, the box scheme's shop admin open on a
restaurant's wholesale order with the customer's note, the share members' community group on a phone with a
post and its comments, a photo app on a tablet with a shared album's invitation, a delivery round sheet on a
clipboard photographed with a handwritten card beside it, a voice recorder's transcript of the Monday field
meeting, a desktop calendar's week with the open day meeting opened beside it), with names, deliverables,
asks, sizes, deadlines, labels and chatter of their own.

For evaluation only: these looks and this vocabulary are never trained or
tuned on, so the score on them is a check of how far the engine reads screens
it was not fitted to. Keep this file out of every training command; score
the set once.

  /usr/bin/python3 -B novel162.py --out DIR [--seed novel162] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel162.<look>", held out), so score.py reads the set
unchanged.
"""

import gen
import novel
from draw import Canvas
from novel import asked, chip, face, lines_at, mix, pick, wrap
from novel5 import fit, ui
from novel16 import chat_end, chat_feed, in_pen, named, pen_text, photographed
from novel112 import wave

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

COMMON162 = "潘崔韦邹秦段陶顾邱江"
RARE162 = "麻丰"
GIVEN162 = ["穗安", "秧宁", "垄晴", "粟然", "黍宁", "苗苒", "畦月", "耘川", "耕野", "稷安", "蕙田", "青畦", "菽然"]
EN_FIRST162 = ["Ruth", "Boaz", "Tirzah", "Huldah", "Milcah", "Amos", "Micah", "Enos", "Abner", "Abijah"]
EN_LAST162 = ["Fallowfield", "Peasgood", "Tillett", "Harrower", "Hayward", "Muckleston", "Seedhouse", "Beetham", "Garlick",
              "Pottinger"]
PINYIN162 = ["Pan Suian", "Cui Yangning", "Wei Longqing", "Zou Suran", "Qin Shuran", "Tao Yunchuan"]

ASKS162 = ["想托设计画一份{d}", "{d}这回想拜托设计出手", "手头缺个{d}，设计那边能帮就太好了", "能请设计抽空弄个{d}吗"]
EN_ASKS162 = ["Could design dig in on a {d} for us?", "Hoping to get hold of a {d}", "Might design have room in the row for a {d}?",
              "Is design free for a {d}?"]
# stall and van things are measured large, box cards and stickers small, leaflets as pages, posts in pixels
LARGE162 = ([("宽2.35米 高0.7米", "2.35m×0.7m"), ("265×62厘米", "265cm×62cm"), ("1750×420mm", "1750mm×420mm"), ("A0 横着挂", "A0")],
            [("2.35 m across by 0.7 m", "2.35m×0.7m"), ("265 x 62 cm", "265cm×62cm"), ("1750 by 420 mm", "1750mm×420mm"),
             ("A0, hung sideways", "A0")])
SMALL162 = ([("98×138毫米", "98mm×138mm"), ("57×41mm", "57mm×41mm"), ("A6 正面反面都印", "A6"), ("9.5×13厘米", "9.5cm×13cm")],
            [("98 x 138 mm", "98mm×138mm"), ("57 by 41 mm", "57mm×41mm"), ("A6, both faces", "A6"), ("9.5 x 13 cm", "9.5cm×13cm")])
PAGE162 = ([("A5 对折成四页", "A5"), ("165×245毫米", "165mm×245mm"), ("A4 折成三栏", "A4")],
           [("A5, folded into four pages", "A5"), ("165 x 245 mm", "165mm×245mm"), ("A4, in three folds", "A4")])
SCREEN162 = ([("1080*1450 竖图", "1080×1450"), ("1450*1080 横图", "1450×1080"), ("1560*2080", "1560×2080")],
             [("1080 x 1450 px", "1080×1450"), ("1450 by 1080, landscape", "1450×1080"), ("1560 x 2080", "1560×2080")])
# what each look's asker is most likely to want, each with the sizes it is measured in
CHAT162 = [(("菜箱里的时令小卡", "时令小卡"), ("in-the-box seasonal note", "seasonal note"), [SMALL162, PAGE162]),
           (("装箱清单卡", "装箱清单卡"), ("what's-in-the-box card", "what's-in-the-box"), [SMALL162]),
           (("菜箱保鲜说明卡", "保鲜说明卡"), ("storage tips card", "storage tips"), [SMALL162, PAGE162])]
MAIL162 = [(("市集摊位遮阳篷布", "遮阳篷布"), ("market gazebo valance", "gazebo valance"), [LARGE162]),
           (("有机转换期说明牌", "转换期说明牌"), ("organic conversion notice", "conversion notice"), [LARGE162, PAGE162]),
           (("称重台价签", "称重台价签"), ("set of scales price tags", "scales price tags"), [SMALL162])]
ORDER162 = [(("餐厅合作农场贴纸", "合作农场贴纸"), ("partner farm sticker", "partner farm sticker"), [SMALL162]),
            (("餐厅门口的直供农场海报", "直供农场海报"), ("farm-to-table window poster", "farm-to-table"), [LARGE162, PAGE162]),
            (("菜单上的农场故事页", "农场故事页"), ("farm story menu page", "farm story"), [PAGE162])]
POST162 = [(("份额会员招新海报", "份额会员招新"), ("veg share recruitment poster", "veg share recruitment"), [LARGE162, SCREEN162]),
           (("季度份额认购须知", "认购须知"), ("share season terms leaflet", "share season terms"), [PAGE162]),
           (("入群欢迎图", "入群欢迎图"), ("new member welcome graphic", "new member welcome"), [SCREEN162])]
ALBUM162 = [(("每周开箱图", "开箱图"), ("weekly unboxing post", "unboxing post"), [SCREEN162]),
            (("收获日记长图", "收获日记"), ("harvest diary graphic", "harvest diary"), [SCREEN162]),
            (("菜箱通讯页眉", "通讯页眉"), ("box newsletter header strip", "header strip"), [PAGE162, SCREEN162])]
ROUND162 = [(("送菜车后门喷绘", "后门喷绘"), ("delivery van back doors wrap", "back doors wrap"), [LARGE162]),
            (("自提点取菜指示牌", "取菜指示牌"), ("collection point sign", "collection point"), [LARGE162, PAGE162]),
            (("空箱回收提示贴", "回收提示贴"), ("empty box return sticker", "return sticker"), [SMALL162])]
MEMO162 = [(("农场漫步导览图", "漫步导览图"), ("farm walk map", "farm walk map"), [PAGE162, LARGE162]),
           (("大棚参观须知牌", "大棚参观须知"), ("polytunnel visitors' notice", "visitors' notice"), [LARGE162]),
           (("种子交换日海报", "种子交换日"), ("seed exchange day poster", "seed exchange"), [LARGE162, SCREEN162])]
INVITE162 = [(("开放日路标", "开放日路标"), ("set of open day direction arrows", "direction arrows"), [LARGE162]),
             (("开放日行程卡", "行程卡"), ("open day itinerary card", "itinerary card"), [SMALL162, PAGE162]),
             (("亲子挖土豆报名海报", "挖土豆"), ("family potato dig poster", "potato dig"), [LARGE162, SCREEN162])]

SIZE_FORMS162 = ["{s}大小正好", "最后要{s}", "画幅落在{s}"]
EN_SIZE_FORMS162 = ["{s} on the finished thing", "{s}, full size", "with the final at {s}"]
DEADLINES162 = [("下周二送菜前", "下周二送菜"), ("4月23日上午九点半前", "4月23日上午九点半"), ("有机认证年检前", "有机认证年检"),
                ("头茬芦笋装箱前", "头茬芦笋装箱"), ("周六乡集开摊前", "周六乡集开摊"), ("谷雨之前", "谷雨")]
EN_DEADLINES162 = [("before Tuesday's box round", "Tuesday's box round"), ("by 9:30am on the 23rd", "9:30am on the 23rd"),
                   ("ahead of the annual organic audit", "annual organic audit"),
                   ("before the first asparagus is boxed", "first asparagus is boxed"), ("by the Saturday farm market", "Saturday farm market")]
DEADLINE_FORMS162 = ["{t}交到农场", "{t}能看到初样", "{t}盼着能拿到"]
EN_DEADLINE_FORMS162 = ["{t}, weather allowing", "{t} if the diary allows", "ideally in the farm office {t}"]
CHATTER162 = ["二号棚的喷头又堵了", "今早霜重，生菜晚点摘", "谁把采收筐全拿去洗了", "保温箱少了四个", "鸡舍的门闩松了"]
EN_CHATTER162 = ["Sprinkler in tunnel two is blocked again", "Hard frost this morning, pick the lettuce later",
                 "Who took all the harvest crates to wash?", "We're four cool boxes short"]
ACKS162 = ["好，把这周的菜单发我", "收到，后天先出个样", "行，我拿上季那批照片改", "没问题，措辞谁来拟？"]
EN_ACKS162 = ["Sure, send me this week's veg list", "Draft the day after tomorrow", "I'll start from the autumn shoot",
              "Happy to, who's doing the wording?"]


person162 = novel.person_of(EN_FIRST162, EN_LAST162, PINYIN162, ["Pan", "Cui", "Tao"], RARE162, COMMON162, GIVEN162,
                            rare_share=0.02)


WORDS162 = dict(person=person162, asks=(ASKS162, EN_ASKS162), deadlines=(DEADLINES162, EN_DEADLINES162),
                size_forms=(SIZE_FORMS162, EN_SIZE_FORMS162), deadline_forms=(DEADLINE_FORMS162, EN_DEADLINE_FORMS162),
                mend=novel.as_written)


content162 = novel.content_of(WORDS162, EN_FIRST162, EN_LAST162)


def when162(rng, k):
    return ui(rng, k, ["刚刚", "6分钟前", "06:48", "昨天 21:12"], ["just now", "6 min ago", "6:48 AM", "Yesterday 9:12 PM"])


def others162(rng, k, n):
    """n more people of the screen (members, pickers, drivers) who are neither the asker nor a decoy."""
    return novel.others(rng, k, n, person162)


HAND162 = ("/usr/share/fonts/opentype/noto/NotoSerifCJK-Medium.ttc", 2, "/usr/share/fonts/opentype/noto/NotoSerifCJK-Medium.ttc", 2)
FARM162 = (["青垄农场", "禾下田园", "南坡有机农庄"], ["Furrowfield Farm", "Long Acre Organics", "Brook End Growers"])
FARM_MAIL162 = {"青垄农场": "qinglong-farm.cn", "禾下田园": "hexia-tianyuan.cn", "南坡有机农庄": "nanpo-organic.cn",
                "Furrowfield Farm": "furrowfieldfarm.co.uk", "Long Acre Organics": "longacreorganics.co.uk",
                "Brook End Growers": "brookendgrowers.org.uk"}
SCHEME162 = (["一畦菜箱", "青垄菜篮子"], ["Fieldgate Veg Box", "The Weekly Furrow"])
MARKET162 = (["老渡口周末乡集", "桑园生态集"], ["Old Ferry Saturday Market", "Millpond Growers' Market"])
CAFE162 = (["半亩小馆", "灶边食堂", "青禾餐室"], ["The Sorrel Table", "Brickoven Kitchen", "Plot & Pan"])
# this week's veg, with how much of each goes in a box
VEG162 = ([("羽衣甘蓝", "1把"), ("樱桃萝卜", "1把"), ("芝麻菜", "150克"), ("紫甜菜", "3个"), ("小葱", "1把"), ("豌豆苗", "1袋"),
           ("牛皮菜", "1把"), ("新土豆", "1公斤"), ("韭葱", "2根")],
          [("cavolo nero", "1 bunch"), ("breakfast radishes", "1 bunch"), ("rocket", "150g"), ("chioggia beetroot", "3"),
           ("spring onions", "1 bunch"), ("pea shoots", "1 bag"), ("rainbow chard", "1 bunch"), ("new potatoes", "1kg"),
           ("leeks", "2")])
SOIL, CRATE = (92, 70, 52), (196, 156, 104)


# ---------------------------------------------------------------- what the farm's pictures are drawn with

def veg(c, x, y, s, kind):
    """A vegetable about s across as the farm photographs it: a carrot, a beetroot, a cabbage, radishes, or eggs."""
    leaf = (70, 140, 64)
    if kind == 0:
        c.draw.polygon([(c.px(x + s * 0.3), c.px(y + s * 0.3)), (c.px(x + s * 0.7), c.px(y + s * 0.3)),
                        (c.px(x + s * 0.5), c.px(y + s))], fill=(232, 122, 40))
        c.rect(x + s * 0.4, y, s * 0.07, s * 0.32, leaf)
        c.rect(x + s * 0.53, y + s * 0.05, s * 0.07, s * 0.27, leaf)
    elif kind == 1:
        c.circle(x + s * 0.15, y + s * 0.3, s * 0.7, (128, 28, 70))
        c.rect(x + s * 0.46, y, s * 0.08, s * 0.34, leaf)
    elif kind == 2:
        c.circle(x, y, s, (110, 164, 84))
        c.circle(x + s * 0.18, y + s * 0.18, s * 0.64, (164, 204, 124))
    elif kind == 3:
        for i in range(3):
            c.rect(x + s * 0.12 + i * s * 0.28, y, s * 0.05, s * 0.45, leaf)
            c.circle(x + i * s * 0.28, y + s * 0.42, s * 0.38, (214, 58, 84))
    else:  # eggs, the farm's hens' as they sell them with the boxes
        for i in range(3):
            c.draw.ellipse([c.px(x + i * s * 0.3), c.px(y + s * 0.2 + (i % 2) * s * 0.12), c.px(x + i * s * 0.3 + s * 0.36),
                            c.px(y + s * 0.68 + (i % 2) * s * 0.12)], fill=(236, 214, 180))


def crate(c, rng, x, y, w, h):
    """A wooden harvest crate seen from above, full of the week's veg."""
    c.rect(x, y, w, h, mix(CRATE, (0, 0, 0), 0.25), radius=3)
    c.rect(x + 6, y + 6, w - 12, h - 12, (120, 90, 60))
    s = min(w, h) * 0.38
    for i in range(int((w - 12) // (s * 0.8))):
        for j in range(int((h - 12) // (s * 0.9))):
            veg(c, x + 8 + i * s * 0.8, y + 8 + j * s * 0.9, s, rng.randrange(4))
    for j in range(3):  # the slats over the ends
        c.rect(x, y + j * h / 3, 6, h / 3 - 4, CRATE)
        c.rect(x + w - 6, y + j * h / 3, 6, h / 3 - 4, CRATE)


def field_photo(c, rng, x, y, w, h):
    """One of the farm's photos: rows of crops running off to a hedge, a polytunnel, a full crate or veg laid out
    on the bench."""
    kind = rng.randrange(4)
    if kind < 2:
        sky = rng.choice([(170, 200, 226), (206, 214, 222), (236, 206, 170)])
        c.rect(x, y, w, h, SOIL)
        c.rect(x, y, w, h * 0.34, sky)
        c.rect(x, y + h * 0.3, w, h * 0.1, rng.choice([(60, 100, 56), (84, 110, 60)]))
        if kind == 1:  # a polytunnel on the skyline
            c.draw.chord([c.px(x + w * 0.45), c.px(y + h * 0.12), c.px(x + w * 0.95), c.px(y + h * 0.6)], 180, 360, fill=(236, 238, 232))
        n = rng.randrange(4, 7)
        for i in range(n):
            yy = y + h * 0.44 + i * h * 0.56 / n
            c.rect(x, yy, w, h * 0.5 / n * 0.55, mix(rng.choice([(96, 160, 80), (70, 130, 90), (130, 160, 70)]), SOIL, i * 0.05))
    elif kind == 2:
        c.rect(x, y, w, h, SOIL)
        crate(c, rng, x + w * 0.08, y + h * 0.1, w * 0.84, h * 0.8)
    else:
        c.rect(x, y, w, h, rng.choice([(214, 200, 176), (200, 190, 170), (228, 222, 208)]))
        s = min(w, h) * 0.34
        for i in range(3):
            veg(c, x + w * 0.08 + i * w * 0.3, y + h * 0.28 + rng.uniform(-0.1, 0.1) * h, s, rng.randrange(4))


# ---------------------------------------------------------------- looks

def cx_packing_chat(rng, scale, fonts):
    """The packing shed's group chat on a phone: this week's box list shared as a note, the grower @-mentioning a
    picker about the morning's jobs, chatter, then the asker (her name over her bubbles) with a photo of a packed
    crate now and then and the request; a packer answers quoting her; the phone's owner writes on the right,
    unnamed. The oldest messages scroll away when the request would not fit."""
    k = content162(rng, *novel.item(rng, CHAT162))
    _, th = gen.theme(rng)
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey = th["text"], th["grey"]
    d = k["decoys"]
    farm = pick(rng, k, *FARM162)
    gen.status_bar(c, th, rng)
    title = ui(rng, k, ["{f}·打包组(%d)"], ["{f} packing (%d)"]).format(f=farm) % rng.randrange(9, 30)
    gen.title_bar(c, th, rng, 28, fit(c, title, 18, 270), "chrome")
    pieces = asked(rng, k, joined=rng.random() < 0.5).split("\n")
    box = rng.sample(VEG162[1 if k["english"] else 0], 3)
    head = pick(rng, k, ["本周装箱单（周二送）", "这周菜箱：大份"], ["This week's boxes (Tue round)", "Large box, this week"])
    items = [("time", ui(rng, k, ["周一 05:50"], ["Mon 5:50 AM"]), "time"),
             (d[4], "list", "meta"),
             (d[1], "@%s %s" % (d[2], pick(rng, k, ["今天的芝麻菜你去三号棚摘", "小葱记得先捆成把再装"],
                                            ["you're on rocket in tunnel three today", "bunch the spring onions before they go in"])),
              "meta"),
             (d[2], pick(rng, k, CHATTER162, EN_CHATTER162), "meta"),
             ("time", when162(rng, k), "time")]
    if rng.random() < 0.6:
        items.append((k["asker"], "crate", "meta"))
    items.append((k["asker"], pick(rng, k, ["订户群里有人说咱们的箱子太素了", "隔壁农场的菜箱都印得挺好看"],
                                   ["Someone in the members' group said our boxes look plain",
                                    "The farm down the road prints lovely things for its boxes"]), "meta"))
    items += [(k["asker"], p, "body") for p in pieces]
    items.append((d[3], ui(rng, k, ["「{n}：{q}」\n"], ["\"{n}: {q}\"\n"]).format(n=k["asker"], q=fit(c, pieces[0], 11, 150))
                  + pick(rng, k, ACKS162, EN_ACKS162), "quote"))
    items.append(("me", pick(rng, k, ["我来弄，明天中午给大家看", "行，今晚我先排一版"], ["I'll take it, you'll see it by lunch tomorrow",
                                                                       "I'll rough it out tonight"]), "meta"))

    def photo(c, name, text, role, y):
        c.rect(56, y, 200, 118, SOIL, radius=6)
        crate(c, rng, 68, y + 11, 176, 96)
        return y + 130

    def box_list(c, name, text, role, y):
        w = 252
        h = 56 + 20 * len(box)
        c.rect(56, y, w, h, th["other"], radius=8)
        c.rect(56, y + 8, 4, h - 16, th["accent"])
        c.text(70, y + 10, fit(c, head, 13, w - 28), 13, fg, "meta", bold=True)
        for j, (name_, amount) in enumerate(box):
            c.text(70, y + 34 + j * 20, "· " + name_, 12, fg, "meta")
            c.text_right(56 + w - 14, y + 34 + j * 20, amount, 12, grey, "meta")
        c.text(70, y + h - 18, ui(rng, k, ["共享笔记"], ["Shared note"]), 10, grey, "chrome")
        return y + h + 12

    def feed(c, items, y):
        return chat_feed(c, items, y, th, d[0], k["asker"], special={"crate": photo, "list": box_list})

    chat_end(c, rng, k, th, feed, items)
    return c, k["truth"]


def cx_market_mail(rng, scale, fonts):
    """The market stall lead's mail open in a webmail reading pane: From (the asker, with her address), To (the
    designer, signed in) and Cc rows, the request with her signature under it, and the market organiser's mail
    forwarded below with its own From, Date, Subject and To rows; the folders down the left."""
    k = content162(rng, *novel.item(rng, MAIL162), no_size=0.1)
    c = Canvas(1240, 800, scale, (255, 255, 255), fonts)
    fg, grey, rule = (32, 34, 38), (108, 112, 120), (226, 228, 232)
    accent = rng.choice([(46, 125, 50), (0, 105, 150), (150, 90, 20)])
    d = k["decoys"]
    me = d[0]
    farm = pick(rng, k, *FARM162)
    market = pick(rng, k, *MARKET162)
    organiser = d[3]
    c.rect(0, 0, c.w, 56, (246, 248, 246))
    c.rect(0, 56, c.w, 1, rule)
    c.rect(20, 17, 26, 22, accent, radius=4)
    c.text(58, 16, ui(rng, k, ["邮箱"], ["Mail"]), 18, fg, "chrome")
    c.rect(240, 10, 560, 36, (234, 238, 234), radius=18)
    c.text(266, 19, ui(rng, k, ["搜索邮件"], ["Search mail"]), 13, grey, "chrome")
    face(c, c.w - 50, 12, 32, me)
    c.text_right(c.w - 60, 19, me, 13, grey, "meta")
    # folders
    c.rect(0, 57, 210, c.h - 57, (246, 248, 246))
    c.rect(16, 72, 132, 44, (255, 255, 255), radius=14, outline=rule)
    c.text(40, 84, ui(rng, k, ["写邮件"], ["Compose"]), 14, fg, "chrome")
    folders = ui(rng, k, [["收件箱", "已加星标", "已发送", "草稿", "市集", "订户"]], [["Inbox", "Starred", "Sent", "Drafts", "Markets", "Members"]])
    for i, f in enumerate(folders):
        if i == 0:
            c.rect(8, 132, 194, 32, mix((255, 255, 255), accent, 0.18), radius=16)
            c.text_right(190, 139, str(rng.randrange(3, 40)), 12, fg, "chrome", bold=True)
        c.text(32, 138 + i * 38, f, 14, fg, "chrome", bold=i == 0)
    # the reading pane
    x = 244
    w = c.w - x - 40
    c.text(x, 72, ui(rng, k, ["←  归档   删除   标为未读   移动到"], ["←  Archive   Delete   Mark unread   Move to"]), 13, grey, "chrome")
    c.rect(x - 4, 100, w + 8, 1, rule)
    subject = pick(rng, k, ["转发：{m}摊位新规（{d}）", "转发：{d}的事"], ["Fwd: {m} stall rules ({d})", "Fwd: about the {d}"]) \
        .format(m=market, d=k["deliverable"])
    c.text(x, 116, fit(c, subject, 20, w - 120), 20, fg, "meta", bold=True)
    chip(c, x + min(w - 110, c.width(fit(c, subject, 20, w - 120), 20, True) + 14), 120, ui(rng, k, ["市集"], ["Markets"]), 11, accent,
         mix((255, 255, 255), accent, 0.14), "chrome")
    y = 164
    face(c, x, y, 44, k["asker"])
    labels = ui(rng, k, [("发件人：", "收件人：", "抄送：")], [("From:", "To:", "Cc:")])
    lw = max(c.width(l, 12) for l in labels) + 8
    address = "%s@%s" % (rng.choice(["market", "stall", "hello"]) if k["ui_en"] else rng.choice(["shiji", "tanwei", "hello"]), FARM_MAIL162[farm])
    c.text(x + 58, y + 1, labels[0], 12, grey, "chrome")
    c.text(x + 58 + lw, y, k["asker"], 15, fg, "sender", bold=True)
    c.text(x + 66 + lw + c.width(k["asker"], 15, True), y + 2, "<%s>" % address, 12, grey, "meta")
    c.text(x + 58, y + 25, labels[1], 12, grey, "chrome")
    c.text(x + 58 + lw, y + 25, me, 12, fg, "meta")
    c.text(x + 58, y + 45, labels[2], 12, grey, "chrome")
    c.text(x + 58 + lw, y + 45, ("%s; %s" if k["ui_en"] else "%s；%s") % (d[1], d[2]), 12, fg, "meta")
    c.text_right(x + w, y + 2, ui(rng, k, ["4月14日 周一 08:26"], ["Mon 14 Apr, 08:26"]), 12, grey, "time")
    y += 84
    bw = min(w, 820)
    y = lines_at(c, x, y, pick(rng, k, ["{n}，你好：", "{n}："], ["Hi {n},", "Morning {n},"]).format(n=me), 14, fg, "meta", bw) + 6
    context = pick(rng, k, ["集市那边发来了新规矩（转发在下面），下个月起摊位都得统一样子。", "{m}的通知在下面，第一个周六就开始查。"],
                   ["The market has sent new rules (forwarded below): from next month every stall has to match.",
                    "{m}'s note is underneath; they start checking on the first Saturday."]).format(m=market)
    y = lines_at(c, x, y, context, 14, fg, "meta", bw) + 4
    y = lines_at(c, x, y, asked(rng, k, joined=rng.random() < 0.6), 14, fg, "body", bw, 1.6) + 10
    y = lines_at(c, x, y, pick(rng, k, ["谢谢！"], ["Thanks,"]), 14, fg, "meta", bw) + 2
    c.text(x, y, k["asker"], 14, fg, "sender", bold=True)
    c.text(x, y + 22, ui(rng, k, ["{f} · 市集摊位"], ["Market stall · {f}"]).format(f=farm), 12, grey, "meta")
    c.text(x, y + 40, ui(rng, k, ["手机 137 {a} {b}"], ["Mob 07700 9{c}"]).format(a=rng.randrange(1000, 9999), b=rng.randrange(1000, 9999),
                                                                        c=rng.randrange(10000, 99999)), 12, grey, "meta")
    y += 82
    omail = {"老渡口周末乡集": "bangongshi@laodukou-xiangji.cn", "桑园生态集": "tanzhu@sangyuan-ji.cn",
             "Old Ferry Saturday Market": "office@oldferrymarket.org.uk", "Millpond Growers' Market": "stalls@millpondmarket.co.uk"}[market]
    heads = ui(rng, k, [["---------- 转发的邮件 ----------", "发件人：{o} <{m}>", "日期：2025年4月11日 周五 16:40", "主题：{k}摊主须知",
                         "收件人：{a}"]],
               [["---------- Forwarded message ---------", "From: {o} <{m}>", "Date: Fri, 11 Apr 2025 at 16:40",
                 "Subject: Notes for stallholders, {k}", "To: {a}"]])
    for line in heads:
        c.text(x, y, fit(c, line.format(o=organiser, m=omail, k=market, a=k["asker"]), 12, bw), 12, grey, "meta")
        y += 20
    y += 10
    quoted = pick(rng, k, ["各位摊主：下个月起，每个摊位要挂统一规格的遮阳篷布和价签；持有机认证或在转换期的摊位，请在摊位正面说明清楚。"
                           "第一个周六起由市集办公室逐个检查，未达标的暂停一次摆摊。", ],
                  ["Dear stallholders, from next month every stall is to hang a matching valance and show clear price tags. "
                   "Stalls that are certified organic, or in conversion, must say so plainly at the front. The market office "
                   "will walk round from the first Saturday, and stalls that fall short will miss a week."])
    bottom = c.h - 70
    for line in wrap(c, quoted, 13, bw):
        if y + 20 > bottom:
            break
        c.text(x, y, line, 13, fg, "quote")
        y += 21
    if y + 22 < bottom:
        c.text(x, y + 6, ui(rng, k, ["{o} · 市集办公室"], ["{o} · market office"]).format(o=organiser), 13, fg, "quote")
        y += 30
    ay = min(y + 24, c.h - 58)  # the attachment and the buttons follow the message
    c.rect(x, ay, 190, 40, (255, 255, 255), radius=6, outline=rule)
    c.rect(x + 10, ay + 9, 18, 22, (219, 68, 55), radius=3)
    c.text(x + 38, ay + 11, ui(rng, k, ["摊位分布图.pdf"], ["stall-plan.pdf"]), 12, fg, "meta")
    for i, b in enumerate(ui(rng, k, [["回复", "转发"]], [["Reply", "Forward"]])):
        c.rect(x + 220 + i * 110, ay + 2, 96, 36, (255, 255, 255), radius=18, outline=rule)
        c.text(x + 268 + i * 110 - c.width(b, 13) / 2, ay + 11, b, 13, fg, "chrome")
    return c, k["truth"]


def cx_box_order(rng, scale, fonts):
    """The box scheme's shop admin open on a restaurant's wholesale order: the items and totals, the customer's
    note holding the request, the timeline (a colleague's comment @-mentioning the designer, who packed it, the
    driver it went to); down the right the customer's card (the asker, her restaurant, her orders), the delivery
    with a kitchen hand to receive it, and the tags; the signed-in staff member at the top."""
    k = content162(rng, *novel.item(rng, ORDER162), no_size=0.1)
    c = Canvas(1320, 860, scale, (243, 244, 241), fonts)
    fg, grey, rule = (30, 34, 30), (110, 116, 110), (222, 226, 220)
    accent = rng.choice([(46, 110, 60), (90, 120, 40), (30, 100, 110)])
    d = k["decoys"]
    me = d[5]
    scheme = pick(rng, k, *SCHEME162)
    cafe = pick(rng, k, *CAFE162)
    money = "£%s" if k["ui_en"] else "¥%s"
    c.rect(0, 0, 210, c.h, mix(accent, (0, 0, 0), 0.5))
    c.text(20, 18, fit(c, scheme, 16, 176), 16, (255, 255, 255), "chrome", bold=True)
    c.text(20, 42, ui(rng, k, ["商家后台"], ["Shop admin"]), 11, (200, 214, 200), "chrome")
    for i, m in enumerate(ui(rng, k, [["概览", "订单", "订阅", "商品", "客户", "配送路线", "设置"]],
                             [["Home", "Orders", "Subscriptions", "Products", "Customers", "Delivery rounds", "Settings"]])):
        if i == 1:
            c.rect(8, 84 + i * 42, 194, 36, mix(accent, (0, 0, 0), 0.2), radius=6)
        c.text(24, 92 + i * 42, m, 13, (236, 242, 236), "chrome", bold=i == 1)
    no = rng.randrange(10200, 48000)
    c.rect(210, 0, c.w - 210, 54, (255, 255, 255))
    c.rect(210, 54, c.w - 210, 1, rule)
    c.text(234, 18, ui(rng, k, ["订单 / #W{n}"], ["Orders / #W{n}"]).format(n=no), 13, grey, "chrome")
    face(c, c.w - 46, 11, 32, me)
    c.text_right(c.w - 56, 18, me, 13, fg, "meta")
    # the order
    x, w = 234, 680
    c.text(x, 74, "#W%d" % no, 22, fg, "meta", bold=True)
    xx = x + c.width("#W%d" % no, 22, True) + 16
    xx = chip(c, xx, 80, ui(rng, k, ["已付款"], ["Paid"]), 11, (30, 100, 40), (214, 238, 214), "chrome")
    xx = chip(c, xx, 80, ui(rng, k, ["待配送"], ["Unfulfilled"]), 11, (130, 90, 10), (250, 234, 196), "chrome")
    chip(c, xx, 80, ui(rng, k, ["批发"], ["Wholesale"]), 11, grey, (232, 234, 230), "chrome")
    c.text(x, 108, ui(rng, k, ["4月14日 07:52 · 网店下单"], ["14 April at 07:52 · from the online shop"]), 12, grey, "time")
    y = 136
    lines = pick(rng, k, [[("大份菜箱", 6, 168), ("散养鸡蛋 30枚", 2, 54), ("芝麻菜 500克", 3, 26)]],
                 [[("Large veg box", 6, 28), ("Free-range eggs, tray of 30", 2, 9), ("Rocket, 500g", 3, 4)]])
    c.rect(x, y, w, 64 + 62 * len(lines) + 96, (255, 255, 255), radius=8, outline=rule)
    c.text(x + 20, y + 16, ui(rng, k, ["商品（{n}）"], ["Items ({n})"]).format(n=len(lines)), 14, fg, "chrome", bold=True)
    yy = y + 50
    total = 0
    for i, (name, qty, price) in enumerate(lines):
        c.rect(x + 20, yy, 44, 44, (236, 232, 220), radius=6)
        veg(c, x + 26, yy + 6, 32, (2, 4, 3)[i])
        c.text(x + 78, yy + 4, name, 13, fg, "meta")
        c.text(x + 78, yy + 24, "%s × %d" % (money % ("%d.00" % price), qty), 12, grey, "meta")
        c.text_right(x + w - 20, yy + 12, money % ("{:,}.00".format(price * qty)), 13, fg, "meta")
        total += price * qty
        yy += 62
    c.rect(x + 20, yy, w - 40, 1, rule)
    for j, (label, value) in enumerate(ui(rng, k, [[("小计", total), ("配送", 0), ("合计", total)]],
                                          [[("Subtotal", total), ("Delivery", 0), ("Total", total)]])):
        c.text(x + w - 260, yy + 12 + j * 26, label, 13, fg if j == 2 else grey, "chrome", bold=j == 2)
        c.text_right(x + w - 20, yy + 12 + j * 26, money % ("{:,}.00".format(value)), 13, fg, "meta", bold=j == 2)
    y += 64 + 62 * len(lines) + 96 + 16
    # the customer's note
    context = pick(rng, k, ["下个月起我们每周订六箱，想让来吃饭的客人知道菜是从哪儿来的。", "店里的菜单正改版，想把农场放进去。"],
                   ["We're going up to six boxes a week and want diners to know where the veg comes from.",
                    "We're redoing the menus and would love the farm in them."])
    text = asked(rng, k, joined=rng.random() < 0.6)
    nl = len(wrap(c, context, 14, w - 40)) + len(wrap(c, text, 14, w - 40))
    nh = 56 + nl * 23
    c.rect(x, y, w, nh, (255, 250, 228), radius=8, outline=(236, 220, 160))
    c.text(x + 20, y + 14, ui(rng, k, ["客户备注"], ["Note from the customer"]), 13, (130, 100, 20), "chrome", bold=True)
    yy = lines_at(c, x + 20, y + 42, context, 14, fg, "meta", w - 40, 1.65)
    lines_at(c, x + 20, yy, text, 14, fg, "body", w - 40, 1.65)
    y += nh + 16
    # the timeline
    c.text(x, y, ui(rng, k, ["时间线"], ["Timeline"]), 14, fg, "chrome", bold=True)
    y += 28
    c.rect(x, y, w, 40, (255, 255, 255), radius=6, outline=rule)
    c.text(x + 16, y + 11, ui(rng, k, ["留言…"], ["Leave a comment…"]), 13, grey, "chrome")
    y += 54
    note = "@%s %s" % (d[0], pick(rng, k, ["客户备注里有个设计的活儿，麻烦看一下", "备注里的东西你跟一下？"],
                                    ["there's a design job in the customer's note, could you look?", "can you pick up the note on this one?"]))
    events = [(d[3], note, ui(rng, k, ["08:05"], ["08:05"]), True),
              (None, ui(rng, k, ["{n} 打包完成 · 6 箱"], ["Packed by {n} · 6 boxes"]).format(n=d[2]), ui(rng, k, ["07:58"], ["07:58"]), False),
              (None, ui(rng, k, ["已分配到路线 3 · 司机 {n}"], ["Added to round 3 · driver {n}"]).format(n=d[1]), "07:53", False),
              (None, ui(rng, k, ["付款成功 {m}"], ["Payment of {m} received"]).format(m=money % "{:,}.00".format(total)), "07:52", False)]
    for who, what, when, comment in events:
        if y + 30 > c.h - 14:
            break
        c.rect(x + 11, y - 6, 2, 34, rule)
        if comment:
            face(c, x, y, 24, who)
            c.text(x + 36, y + 2, who, 13, fg, "meta", bold=True)
            c.text_right(x + w, y + 3, when, 11, grey, "time")
            c.text(x + 36, y + 24, fit(c, what, 13, w - 36), 13, fg, "meta")
            y += 56
        else:
            c.circle(x + 6, y + 4, 12, mix(accent, (255, 255, 255), 0.5))
            c.text(x + 36, y, fit(c, what, 13, w - 120), 13, fg, "meta")
            c.text_right(x + w, y + 1, when, 11, grey, "time")
            y += 34
    # the customer, the delivery and the tags
    sx, sw = x + w + 20, c.w - x - w - 44
    c.rect(sx, 74, sw, 196, (255, 255, 255), radius=8, outline=rule)
    c.text(sx + 18, 90, ui(rng, k, ["客户"], ["Customer"]), 14, fg, "chrome", bold=True)
    face(c, sx + 18, 122, 36, k["asker"])
    c.text(sx + 64, 122, fit(c, k["asker"], 15, sw - 80), 15, accent, "sender", bold=True)
    c.text(sx + 64, 144, fit(c, cafe, 12, sw - 80), 12, grey, "meta")
    c.text(sx + 18, 178, ui(rng, k, ["第 {n} 笔订单"], ["{n} orders"]).format(n=rng.randrange(8, 60)), 12, grey, "meta")
    domain = {"半亩小馆": "banmu-xiaoguan.cn", "灶边食堂": "zaobian.cn", "青禾餐室": "qinghe-canshi.cn", "The Sorrel Table": "sorreltable.co.uk",
              "Brickoven Kitchen": "brickovenkitchen.co.uk", "Plot & Pan": "plotandpan.co.uk"}[cafe]
    c.text(sx + 18, 204, fit(c, "kitchen@%s" % domain, 12, sw - 36), 12, accent, "meta")
    c.text(sx + 18, 228, ui(rng, k, ["电话 0571-8{a}"], ["Tel 01632 96{a}"]).format(a=rng.randrange(1000, 9999)), 12, grey, "meta")
    c.rect(sx, 286, sw, 200, (255, 255, 255), radius=8, outline=rule)
    c.text(sx + 18, 302, ui(rng, k, ["配送"], ["Delivery"]), 14, fg, "chrome", bold=True)
    addr = pick(rng, k, [["{c}", "收货人：{n}（后厨）", "河坊街 {a} 号 后门", "周二上午 · 路线 3"]],
                [["{c}", "Deliver to: {n} (kitchen)", "{a} Tanner's Row, back door", "Tuesday morning · round 3"]])
    for j, line in enumerate(addr):
        c.text(sx + 18, 334 + j * 24, fit(c, line.format(c=cafe, n=d[4], a=rng.randrange(3, 90)), 13, sw - 36), 13, fg, "meta")
    c.text(sx + 18, 440, ui(rng, k, ["司机：{n}"], ["Driver: {n}"]).format(n=d[1]), 12, grey, "meta")
    c.rect(sx, 502, sw, 110, (255, 255, 255), radius=8, outline=rule)
    c.text(sx + 18, 518, ui(rng, k, ["标签"], ["Tags"]), 14, fg, "chrome", bold=True)
    xx = sx + 18
    for t in ui(rng, k, [["餐厅", "每周", "月结"]], [["Restaurant", "Weekly", "Monthly invoice"]]):
        xx = chip(c, xx, 552, t, 12, fg, (236, 238, 234), "chrome")
    return c, k["truth"]


def cx_members_post(rng, scale, fonts):
    """The share members' community group on a phone: the group's tabs, the admin's pinned notice about collection
    times, then a post with its byline "Posted by" the asker, her words with the request and two of the farm's
    photos, its likes, and the comments under it (the designer's answer, a member @-mentioning another); the
    comment box at the foot."""
    k = content162(rng, *novel.item(rng, POST162))
    th = gen.THEMES[rng.choice(["light", "white", "dark", "blue"])]
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey, panel, accent = th["text"], th["grey"], th["panel"], th["accent"]
    d = k["decoys"]
    scheme = pick(rng, k, *SCHEME162)
    gen.status_bar(c, th, rng)
    c.rect(0, 28, c.w, 44, th["bar"])
    c.text(12, 39, "<", 17, fg, "chrome")
    title = fit(c, ui(rng, k, ["{s} · 份额会员"], ["{s} share members"]).format(s=scheme), 16, 240)
    c.text((c.w - c.width(title, 16, True)) / 2, 36, title, 16, fg, "chrome", bold=True)
    c.text_right(c.w - 14, 38, "···", 17, fg, "chrome")
    members = ui(rng, k, ["{n} 位成员"], ["{n} members"]).format(n=rng.randrange(60, 400))
    c.text((c.w - c.width(members, 10)) / 2, 56, members, 10, grey, "chrome")
    c.rect(0, 72, c.w, 40, th["bar"])
    for i, t in enumerate(ui(rng, k, [["讨论", "精华", "活动", "文件"]], [["Posts", "Featured", "Events", "Files"]])):
        c.text(24 + i * 92, 82, t, 14, fg if i == 0 else grey, "chrome", bold=i == 0)
        if i == 0:
            c.rect(24, 106, c.width(t, 14, True), 3, accent)
    c.rect(0, 112, c.w, 1, th["rule"])
    y = 124
    pinned = pick(rng, k, ["本周四取菜改到下午四点到七点", "下周起空箱请放回取菜点的绿色架子"],
                  ["Collection this Thursday is 4 to 7pm", "From next week please leave empties on the green shelf"])
    c.rect(10, y, c.w - 20, 40, panel, radius=8)
    xx = chip(c, 18, y + 10, ui(rng, k, ["置顶"], ["Pinned"]), 10, (255, 255, 255), accent, "chrome")
    c.text(xx + 2, y + 11, fit(c, "%s：%s" % (d[4], pinned) if not k["ui_en"] else "%s: %s" % (d[4], pinned), 13, c.w - xx - 20), 13, fg, "meta")
    y += 52
    context = pick(rng, k, ["大家好，今年的份额快认满了，剩下的想在取菜点和朋友圈招一招。", "新来的会员越来越多，群里得有点像样的东西。"],
                   ["Hello all, this season's shares are nearly taken and we'd like to fill the last few.",
                    "We've lots of new members joining, so the group needs something proper."])
    request = asked(rng, k, joined=rng.random() < 0.6)
    tw = c.w - 52
    clines = wrap(c, context, 15, tw)
    rlines = wrap(c, request, 15, tw)
    ph = 104
    h = 70 + 24 * (len(clines) + len(rlines)) + 10 + ph + 48
    c.rect(10, y, c.w - 20, h, panel, radius=10)
    face(c, 24, y + 14, 40, k["asker"])
    named(c, 74, y + 15, fit(c, ui(rng, k, ["由 {n} 发布"], ["Posted by {n}"]).format(n=k["asker"]), 14, c.w - 110), k["asker"], 14, fg, "meta",
          bold=True)
    c.text(74, y + 37, ui(rng, k, ["2小时前 · 管理员"], ["2h · Admin"]), 11, grey, "time")
    yy = y + 70
    for line in clines:
        c.text(26, yy, line, 15, fg, "meta")
        yy += 24
    for line in rlines:
        c.text(26, yy, line, 15, fg, "body")
        yy += 24
    yy += 10
    pw = (c.w - 52 - 8) / 2
    for i in range(2):
        field_photo(c, rng, 26 + i * (pw + 8), yy, pw, ph)
    yy += ph + 14
    c.text(26, yy, ui(rng, k, ["赞 {a}   评论 {b}   分享"], ["Like {a}   Comment {b}   Share"]).format(a=rng.randrange(4, 60), b=3), 12, grey,
           "chrome")
    y += h + 12
    # the comments
    c.text(16, y, ui(rng, k, ["全部评论"], ["Comments"]), 13, fg, "chrome", bold=True)
    y += 28
    comments = [(d[0], pick(rng, k, ACKS162, EN_ACKS162), ui(rng, k, ["1小时前"], ["1h"])),
                (d[1], "@%s %s" % (d[2], pick(rng, k, ["你上回说的那张菜地照片能发我吗", "周四你也来取菜吗？顺路捎我一下"],
                                              ["could you send me that photo of the beds?", "are you collecting Thursday? could you take mine?"])),
                 ui(rng, k, ["40分钟前"], ["40m"])),
                (d[5], pick(rng, k, CHATTER162, EN_CHATTER162), ui(rng, k, ["12分钟前"], ["12m"]))]
    bottom = c.h - 58
    for who, text, when in comments:
        lines = wrap(c, text, 13, c.w - 74)
        if y + 26 + 19 * len(lines) > bottom:
            break
        face(c, 16, y, 28, who)
        c.text(54, y, fit(c, who, 12, c.w - 130), 12, grey, "meta", bold=True)
        c.text_right(c.w - 16, y + 1, when, 11, grey, "time")
        yy = y + 20
        for line in lines:
            c.text(54, yy, line, 13, fg, "meta")
            yy += 19
        y = yy + 12
    c.rect(0, c.h - 52, c.w, 52, th["bar"])
    c.rect(0, c.h - 52, c.w, 1, th["rule"])
    c.rect(14, c.h - 44, c.w - 90, 36, panel if th["panel"] != th["bar"] else th["bg"], radius=18)
    c.text(30, c.h - 35, ui(rng, k, ["写评论…"], ["Add a comment…"]), 13, grey, "chrome")
    c.text_right(c.w - 16, c.h - 35, ui(rng, k, ["发布"], ["Post"]), 14, accent, "chrome")
    return c, k["truth"]


def cx_album_share(rng, scale, fonts):
    """A photo app on a tablet at its shared albums: the invitation "X shared an album with you" from the asker
    with her message holding the request and the buttons to join, the album's photos under it, and down the
    right who is in the album (her as owner, two pickers adding photos, the designer invited) and its activity
    with others' comments."""
    k = content162(rng, *novel.item(rng, ALBUM162))
    dark = rng.random() < 0.3
    bg, side, fg, grey, rule = ((28, 28, 30), (40, 40, 44), (236, 236, 240), (150, 150, 158), (58, 58, 62)) if dark else \
        ((255, 255, 255), (244, 244, 246), (28, 28, 30), (120, 120, 128), (224, 224, 228))
    accent = rng.choice([(10, 122, 255), (52, 160, 90), (220, 110, 40)])
    c = Canvas(1180, 820, scale, bg, fonts)
    d = k["decoys"]
    me = d[0]
    c.text(20, 6, rng.choice(["09:41", "18:27", "07:15"]), 12, fg, "chrome", bold=True)
    c.text_right(c.w - 20, 6, "%d%%" % rng.randrange(20, 98), 12, fg, "chrome")
    # the sidebar
    c.rect(0, 26, 240, c.h - 26, side)
    c.text(22, 44, ui(rng, k, ["照片"], ["Photos"]), 24, fg, "chrome", bold=True)
    for i, t in enumerate(ui(rng, k, [["图库", "相簿", "共享相簿", "人物", "最近删除"]],
                             [["Library", "Albums", "Shared albums", "People", "Recently deleted"]])):
        if i == 2:
            c.rect(10, 92 + i * 40, 220, 34, mix(side, accent, 0.25), radius=8)
        c.text(26, 99 + i * 40, t, 14, fg, "chrome", bold=i == 2)
    album = pick(rng, k, ["四月菜箱", "本周收获", "{d}用图"], ["April boxes", "Harvest, week 16", "Photos for the {d}"]) \
        .format(d=k["deliverable"])
    c.text(22, 316, ui(rng, k, ["共享相簿"], ["Shared albums"]), 12, grey, "chrome", bold=True)
    shelf = [(album, k["asker"]), (pick(rng, k, ["去年秋收"], ["Last autumn's harvest"]), d[4]),
             (pick(rng, k, ["乡集摊位"], ["Stall days"]), d[1])]
    for i, (name, who) in enumerate(shelf):
        yy = 344 + i * 62
        field_photo(c, rng, 22, yy, 48, 48)
        c.text(82, yy + 4, fit(c, name, 13, 146), 13, fg, "meta", bold=i == 0)
        c.text(82, yy + 26, fit(c, who, 11, 146), 11, grey, "meta")
    # the invitation
    x, w = 264, 600
    verb = ui(rng, k, ["{n} 与你共享了相簿「{a}」"], ["{n} shared the album \u201c{a}\u201d with you"]).format(n=k["asker"], a=album)
    vlines = wrap(c, verb, 16, w - 96)
    note = asked(rng, k, joined=rng.random() < 0.6)
    nlines = wrap(c, note, 14, w - 120)
    bh = 40 + 24 * len(vlines) + 12 + 22 * len(nlines) + 70
    y = 44
    c.rect(x, y, w, bh, mix(bg, accent, 0.08), radius=12, outline=mix(rule, accent, 0.3))
    face(c, x + 20, y + 20, 48, k["asker"])
    yy = y + 22
    for line in vlines:
        named(c, x + 82, yy, line, k["asker"], 16, fg, "meta", bold=True)
        yy += 24
    c.text_right(x + w - 18, y + 6, ui(rng, k, ["今天 07:35"], ["Today 07:35"]), 11, grey, "time")
    yy += 12
    c.rect(x + 82, yy - 3, 3, 22 * len(nlines) + 2, mix(rule, accent, 0.6))
    for line in nlines:
        c.text(x + 96, yy, line, 14, fg, "body")
        yy += 22
    bx = x + 82
    for i, b in enumerate(ui(rng, k, [["加入", "拒绝"]], [["Join", "Decline"]])):
        bw = c.width(b, 14) + 40
        c.rect(bx, y + bh - 50, bw, 34, accent if i == 0 else bg, radius=17, outline=None if i == 0 else rule)
        c.text(bx + 20, y + bh - 42, b, 14, (255, 255, 255) if i == 0 else fg, "chrome")
        bx += bw + 12
    # the album's photos
    y += bh + 24
    c.text(x, y, fit(c, album, 20, w - 200), 20, fg, "meta", bold=True)
    c.text_right(x + w, y + 6, ui(rng, k, ["{n} 张照片 · 5 位成员"], ["{n} photos · 5 people"]).format(n=rng.randrange(18, 90)), 12, grey,
                 "meta")
    y += 40
    tw = (w - 16) / 3
    th_ = tw * 0.72
    r = 0
    while y + th_ <= c.h - 16 and r < 3:
        for i in range(3):
            field_photo(c, rng, x + i * (tw + 8), y, tw, th_)
        y += th_ + 8
        r += 1
    # who is in it, and what they did
    sx = x + w + 24
    sw = c.w - sx - 20
    c.rect(sx - 12, 26, 1, c.h - 26, rule)
    c.text(sx, 44, ui(rng, k, ["成员"], ["People"]), 15, fg, "chrome", bold=True)
    people = [(k["asker"], ui(rng, k, ["所有者"], ["Owner"])), (d[1], ui(rng, k, ["可添加照片"], ["Can add photos"])),
              (d[2], ui(rng, k, ["可添加照片"], ["Can add photos"])), (d[3], ui(rng, k, ["订阅者"], ["Subscriber"])),
              (me, ui(rng, k, ["已邀请"], ["Invited"]))]
    y = 78
    for who, role in people:
        face(c, sx, y, 30, who)
        c.text(sx + 40, y - 1, fit(c, who, 13, sw - 44), 13, fg, "meta")
        c.text(sx + 40, y + 17, role, 11, grey, "chrome")
        y += 46
    y += 10
    c.rect(sx, y, sw, 1, rule)
    c.text(sx, y + 16, ui(rng, k, ["动态"], ["Activity"]), 15, fg, "chrome", bold=True)
    y += 48
    acts = [(d[1], ui(rng, k, ["添加了 {n} 张照片"], ["added {n} photos"]).format(n=rng.randrange(3, 14)), when162(rng, k)),
            (d[2], pick(rng, k, ["评论：这筐紫甜菜拍得真好", "评论：光线再早一点更好看"],
                        ["commented: that crate of beetroot looks lovely", "commented: earlier light would be even better"]),
             ui(rng, k, ["昨天"], ["Yesterday"])),
            (d[3], "@%s %s" % (d[5], pick(rng, k, ["这张能用在会员群里吗", "这是哪块地？"], ["can we use this one in the group?",
                                                                        "which field is this?"])), ui(rng, k, ["昨天"], ["Yesterday"]))]
    for who, what, when in acts:
        lines = wrap(c, what, 12, sw - 40)
        if y + 40 + 18 * len(lines) > c.h - 10:
            break
        face(c, sx, y, 28, who)
        c.text(sx + 38, y, fit(c, who, 12, sw - 40), 12, fg, "meta", bold=True)
        yy = y + 20
        for line in lines:
            c.text(sx + 38, yy, line, 12, fg, "meta")
            yy += 18
        c.text(sx + 38, yy + 2, when, 11, grey, "time")
        y = yy + 30
    return c, k["truth"]


def cx_runsheet_photo(rng, scale, fonts):
    """A delivery round's sheet on its clipboard, photographed on the packing bench: the printed drops (each
    member, their street, box size and a note) with the driver named at the top, and beside the clipboard an
    index card handwritten to the designer with the request and signed by the asker under it; a bunch of
    carrots and a mug on the bench."""
    k = content162(rng, *novel.item(rng, ROUND162), no_size=0.15)
    wood = rng.choice([(150, 112, 76), (128, 96, 66), (170, 134, 96)])
    c = Canvas(1060, 880, scale, wood, fonts)
    d = k["decoys"]
    for i in range(14):  # the bench's planks
        c.rect(0, i * 64 + rng.uniform(-4, 4), c.w, 2, mix(wood, (0, 0, 0), 0.25))
    ink = (36, 36, 40)
    scheme = pick(rng, k, *SCHEME162)
    # the clipboard and its sheet
    c.rect(46, 40, 620, 820, mix(wood, (0, 0, 0), 0.45), radius=12)
    c.rect(40, 34, 620, 820, (120, 84, 52), radius=12)
    c.rect(62, 80, 576, 760, (252, 252, 248))
    c.rect(250, 18, 200, 64, (176, 178, 184), radius=8)
    c.rect(270, 34, 160, 30, (150, 152, 158), radius=6)
    px, pw = 86, 528
    c.text(px, 104, ui(rng, k, ["{s} 送菜路单"], ["{s} - round sheet"]).format(s=scheme), 18, ink, "chrome", bold=True)
    c.text(px, 134, ui(rng, k, ["周二 4月15日 · 路线 2"], ["Tuesday 15 April · Round 2"]), 13, ink, "chrome")
    c.text(px, 158, ui(rng, k, ["司机：{n}    车辆：白色厢货"], ["Driver: {n}    Van: the big white one"]).format(n=d[1]), 13, ink, "meta")
    heads = ui(rng, k, [["#", "订户", "地址", "箱", "备注"]], [["#", "Member", "Address", "Box", "Notes"]])
    widths = [30, 150, 190, 44, 114]
    drops = [d[2], d[4]] + others162(rng, k, 7)
    rng.shuffle(drops)
    streets = pick(rng, k, [["柳岸路", "北门巷", "水井头", "窑湾街", "新桥弄", "东园路"]],
                 [["Bramble Close", "Tithe Barn Lane", "Kiln Road", "Dovecote Walk", "Coppice Hill", "Well Row"]])
    notes = pick(rng, k, [["放门廊", "敲后门", "换空箱", "", "别按门铃", "", "交给邻居"]],
                 [["leave by the door", "side gate", "swap empties", "", "don't ring", "", "next door if out"]])
    y = 194
    c.rect(px, y, pw, 30, (232, 232, 226))
    xx = px
    for h, wdt in zip(heads, widths):
        c.text(xx + 6, y + 7, h, 12, ink, "chrome", bold=True)
        xx += wdt
    y += 30
    for i, who in enumerate(drops):
        cells = [str(i + 1), who, "%d %s" % (rng.randrange(2, 90), streets[i % len(streets)]) if k["english"] else
                 "%s %d号" % (streets[i % len(streets)], rng.randrange(2, 90)),
                 rng.choice(ui(rng, k, [["小", "大"]], [["S", "L"]])), rng.choice(notes)]
        xx = px
        for cell, wdt in zip(cells, widths):
            if cell:
                c.text(xx + 6, y + 9, fit(c, cell, 12, wdt - 10), 12, ink, "meta")
            xx += wdt
        y += 34
        c.rect(px, y, pw, 1, (190, 190, 184))
    xx = px
    for wdt in widths[:-1]:
        xx += wdt
        c.rect(xx, 194, 1, y - 194, (190, 190, 184))
    c.rect(px, 194, pw, y - 194, None, outline=(150, 150, 146))
    y += 24
    c.text(px, y, ui(rng, k, ["收回空箱：____ 个"], ["Empties back: ____"]), 13, ink, "chrome")
    c.text(px, y + 30, ui(rng, k, ["回场时间：______    司机签字：__________"], ["Back at the farm: ______    Driver: __________"]), 13, ink,
           "chrome")
    veg_ = [v for v, _ in rng.sample(VEG162[1 if k["english"] else 0], 7)]
    packed = [ui(rng, k, ["本周小份：{v}"], ["This week's small box: {v}"]).format(v=("、" if not k["english"] else ", ").join(veg_[:4])),
              ui(rng, k, ["大份另加：{v}"], ["Large box adds: {v}"]).format(v=("、" if not k["english"] else ", ").join(veg_[4:]))]
    y += 76
    c.rect(px, y - 4, pw, 1, (150, 150, 146))
    for line in packed:
        y = lines_at(c, px, y + 8, line, 12, ink, "meta", pw, 1.6)
    # the card on the bench
    pen = rng.choice([(30, 50, 140), (34, 34, 38), (20, 90, 60)])
    cx, cw = 700, 320
    text = asked(rng, k, joined=True)
    lines = in_pen(c, HAND162, wrap, text, 19, cw - 44)
    ch = 118 + 34 * len(lines) + 84
    cy = 70
    c.rect(cx + 5, cy + 7, cw, ch, mix(wood, (0, 0, 0), 0.4))
    c.rect(cx, cy, cw, ch, (254, 251, 236))
    c.rect(cx, cy + 52, cw, 2, (226, 120, 120))
    for j in range((ch - 60) // 34):
        c.rect(cx, cy + 90 + j * 34, cw, 1, (184, 204, 230))
    c.rect(cx + cw / 2 - 40, cy - 10, 80, 24, (236, 232, 214))  # tape
    pen_text(c, HAND162, cx + 20, cy + 18, pick(rng, k, ["给 {n}（设计）："], ["For {n} (design):"]).format(n=d[0]), 18, pen, "meta")
    y = cy + 64
    for line in lines:
        pen_text(c, HAND162, cx + 22, y, line, 19, pen, "body")
        y += 34
    pen_text(c, HAND162, cx + 22, y + 4, pick(rng, k, ["多谢！"], ["Cheers!"]), 18, pen, "meta")
    sign = "—— " + k["asker"]
    pen_text(c, HAND162, cx + cw - 24 - in_pen(c, HAND162, lambda c: c.width(sign, 19)), y + 42, sign, 19, pen, "sender")
    # carrots and a mug
    by = max(cy + ch + 40, 640)
    if by + 150 < c.h:
        for i in range(4):  # a bunch of carrots, fanned out
            veg(c, 712 + i * 38, by + rng.uniform(0, 24), rng.uniform(96, 118), 0)
        c.circle(900, by + 20, 110, (60, 60, 64))
        c.circle(912, by + 32, 86, (90, 60, 40))
    photographed(c, rng)
    return c, k["truth"]


def spoken(c, x, y, who, text, size, fg, role, name_role, maxw, gap):
    """A transcript's paragraph, "name: words", the name in bold and the words wrapped under the line's start."""
    lead = who + ("：" if any(ord(ch) > 0x2e80 for ch in text[:4]) else ": ")
    lw = c.width(lead, size, True)
    c.text(x, y, lead.rstrip(), size, fg, name_role, bold=True)
    lines = wrap(c, text, size, maxw - lw)
    first = lines[0] if lines else ""
    rest = wrap(c, text[len(first):].strip(), size, maxw)
    if first:
        c.text(x + lw, y, first, size, fg, role)
    for line in rest:
        y += size * gap
        c.text(x, y, line, size, fg, role)
    return y + size * gap


def cx_field_memo(rng, scale, fonts):
    """A voice recorder's transcript of the Monday field meeting on a phone: the recording's name, date and length,
    its waveform and controls, then the transcript in paragraphs, each "name: words" under its time, the speakers
    named by the phone's owner (one left as a numbered speaker); the grower's jobs, chatter, the asker's request
    in her own paragraph after her lead-in, a colleague saying he will pass the recording to the designer."""
    k = content162(rng, *novel.item(rng, MEMO162))
    th = gen.THEMES[rng.choice(["white", "dark", "light"])]
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey, accent = th["text"], th["grey"], th["accent"]
    d = k["decoys"]
    gen.status_bar(c, th, rng)
    c.text(14, 40, ui(rng, k, ["< 录音"], ["< Recordings"]), 15, accent, "chrome")
    c.text_right(c.w - 16, 40, ui(rng, k, ["编辑"], ["Edit"]), 15, accent, "chrome")
    title = pick(rng, k, ["周一田头会", "周一早会（南坡地块）"], ["Monday field meeting", "Monday huddle, top field"])
    c.text(16, 76, title, 22, fg, "meta", bold=True)
    c.text(16, 110, ui(rng, k, ["4月14日 07:02 · 时长 12:48"], ["14 Apr 07:02 · 12:48"]), 12, grey, "time")
    wave(c, rng, 16, 136, c.w - 32, 56, mix(th["bg"], fg, 0.45))
    at = rng.randrange(120, 500)  # seconds into the 12:48
    c.rect(16 + (c.w - 32) * at / 768, 130, 2, 68, accent)
    c.text(16, 204, "%02d:%02d" % divmod(at, 60), 11, grey, "time")
    c.text_right(c.w - 16, 204, "-%02d:%02d" % divmod(768 - at, 60), 11, grey, "time")
    c.text(86, 236, "15", 13, fg, "chrome")
    c.circle(c.w / 2 - 24, 226, 48, accent)
    c.draw.polygon([(c.px(c.w / 2 - 6), c.px(238)), (c.px(c.w / 2 - 6), c.px(262)), (c.px(c.w / 2 + 12), c.px(250))], fill=th["bg"])
    c.text_right(c.w - 86, 236, "15", 13, fg, "chrome")
    c.text_right(c.w - 16, 236, "1×", 13, grey, "chrome")
    tabs = ui(rng, k, [["转写文字", "摘要"]], [["Transcript", "Summary"]])
    c.text(16, 290, tabs[0], 14, fg, "chrome", bold=True)
    c.rect(16, 312, c.width(tabs[0], 14, True), 2, accent)
    c.text(40 + c.width(tabs[0], 14, True), 290, tabs[1], 14, grey, "chrome")
    c.rect(0, 316, c.w, 1, th["rule"])
    unnamed = ui(rng, k, ["说话人 4"], ["Speaker 4"])
    said_ = [(d[4], pick(rng, k, ["人差不多齐了，开始吧。", "早，先说地里的事。"], ["Right, most of us are here, let's start.",
                                                                    "Morning all, fields first."]), "meta"),
             (d[1], pick(rng, k, ["今天先把三号地的土豆挖完，下午有雨，大棚的门都关上。", "芝麻菜周三要补种，种子在工具间的蓝箱子里。"],
                         ["Let's get the potatoes up in field three first, rain's due this afternoon so shut the tunnels.",
                          "Rocket needs resowing Wednesday; the seed's in the blue box in the tool shed."]), "meta"),
             (unnamed, pick(rng, k, CHATTER162, EN_CHATTER162), "meta"),
             (k["asker"], pick(rng, k, ["对了，我说一下宣传这块。", "还有个事，开放日的东西我在张罗。"],
                               ["One more thing, on the publicity side.", "Also, I'm sorting bits for the open day."]), "meta"),
             (k["asker"], asked(rng, k, joined=True), "body"),
             (d[2], pick(rng, k, ["行，我回头把这段录音发给{n}。", "那我把录音转给{n}，请设计那边看看。"],
                         ["Right, I'll send this recording over to {n}.", "I'll pass the recording to {n} then."]).format(n=d[0]), "meta"),
             (d[1], pick(rng, k, ["好，就这些，散会。", "那就这样，干活吧。"], ["Good, that's it, off we go.", "Right, that's all, crack on."]),
              "meta")]
    stamps = sorted(rng.sample(range(20, 700), len(said_)))
    top, bottom, size = 330, c.h - 62, 14

    def draw(c, items, y):
        for (who, text, role), t in items:
            c.text(16, y, "%02d:%02d" % (t // 60, t % 60), 11, grey, "time")
            y = spoken(c, 16, y + 18, who, text, size, fg, role, "sender" if who == k["asker"] else "meta", c.w - 32, 1.6) + 8
        return y

    items = list(zip(said_, stamps))
    while draw(Canvas(c.w, 3000, 1, th["bg"], c.fonts_spec), items, top) > bottom and items[0][0][0] != k["asker"]:
        items.pop(0)
    draw(c, items, top)
    c.rect(0, c.h - 52, c.w, 52, th["bar"])
    c.rect(0, c.h - 52, c.w, 1, th["rule"])
    for i, t in enumerate(ui(rng, k, [["分享", "复制文字", "搜索"]], [["Share", "Copy text", "Search"]])):
        c.text(24 + i * 124, c.h - 34, t, 13, accent, "chrome")
    return c, k["truth"]


def cx_openday_invite(rng, scale, fonts):
    """A desktop calendar's working week with the open day meeting opened in the panel beside it: the farm's other
    events in the grid, and in the panel the meeting's time and place, its guests with the asker marked as the
    organiser and the others' answers, and the description holding the request; the meeting's own time is not
    the deadline."""
    k = content162(rng, *novel.item(rng, INVITE162))
    c = Canvas(1320, 800, scale, (255, 255, 255), fonts)
    fg, grey, rule = (32, 33, 36), (112, 116, 122), (226, 228, 232)
    accent = rng.choice([(26, 115, 232), (11, 128, 67), (180, 90, 20)])
    d = k["decoys"]
    me = d[0]
    c.rect(0, 0, c.w, 60, (255, 255, 255))
    c.rect(0, 60, c.w, 1, rule)
    c.rect(20, 16, 28, 28, accent, radius=5)
    c.text(60, 18, ui(rng, k, ["日历"], ["Calendar"]), 19, fg, "chrome")
    c.rect(220, 14, 70, 32, (255, 255, 255), radius=6, outline=rule)
    c.text(234, 21, ui(rng, k, ["今天"], ["Today"]), 13, fg, "chrome")
    c.text(310, 19, "<   >", 15, grey, "chrome")
    c.text(370, 18, ui(rng, k, ["2025年4月"], ["April 2025"]), 19, fg, "chrome")
    c.rect(c.w - 300, 14, 80, 32, (255, 255, 255), radius=6, outline=rule)
    c.text(c.w - 284, 21, ui(rng, k, ["周"], ["Week"]), 13, fg, "chrome")
    face(c, c.w - 48, 14, 32, me)
    c.text_right(c.w - 58, 21, me, 13, grey, "meta")
    # the left column
    c.rect(20, 76, 130, 40, (255, 255, 255), radius=20, outline=rule)
    c.text(46, 87, ui(rng, k, ["+ 创建"], ["+ Create"]), 14, fg, "chrome")
    days = ui(rng, k, [["一", "二", "三", "四", "五", "六", "日"]], [["M", "T", "W", "T", "F", "S", "S"]])
    for i, dname in enumerate(days):
        c.text(22 + i * 24, 136, dname, 11, grey, "chrome")
    for n in range(30):  # April starts on a Tuesday
        col, row = (n + 1) % 7, (n + 1) // 7
        if n + 1 == 17:
            c.circle(17 + col * 24, 154 + row * 24, 22, accent)
        c.text(22 + col * 24, 158 + row * 24, str(n + 1), 11, (255, 255, 255) if n + 1 == 17 else fg, "chrome")
    c.text(22, 300, ui(rng, k, ["我的日历"], ["My calendars"]), 13, fg, "chrome", bold=True)
    cals = ui(rng, k, [["农场排班", "送菜路线", "市集", "认证与检查"]], [["Farm rota", "Box rounds", "Markets", "Certification"]])
    colours = [accent, (230, 124, 40), (142, 36, 170), (0, 137, 123)]
    for i, (cal, col) in enumerate(zip(cals, colours)):
        c.rect(24, 332 + i * 30, 14, 14, col, radius=3)
        c.text(48, 330 + i * 30, cal, 13, fg, "chrome")
    # the week
    gx, gw = 236, 630
    cw = gw / 5
    heads = ui(rng, k, [["周一 14", "周二 15", "周三 16", "周四 17", "周五 18"]], [["Mon 14", "Tue 15", "Wed 16", "Thu 17", "Fri 18"]])
    for i, h in enumerate(heads):
        c.text(gx + i * cw + 10, 74, h, 13, accent if i == 3 else grey, "chrome", bold=i == 3)
    top, hour = 110, 52
    for h in range(7, 20):
        yy = top + (h - 7) * hour
        if yy > c.h - 10:
            break
        c.text_right(gx - 8, yy - 7, "%d:00" % h, 10, grey, "time")
        c.rect(gx, yy, gw, 1, rule)
    for i in range(6):
        c.rect(gx + i * cw, top, 1, c.h - top, rule)
    title = pick(rng, k, ["开放日碰头会", "开放日要准备的东西"], ["Open day get-together", "Open day - what we still need"])
    events = [(0, 7, 2, pick(rng, k, ["装箱 · 周二路线"], ["Packing for Tuesday"]), colours[1]),
              (1, 8, 3, pick(rng, k, ["送菜 路线 1、2"], ["Box rounds 1 and 2"]), colours[1]),
              (2, 13, 1.5, pick(rng, k, ["认证员来访"], ["Inspector's visit"]), colours[3]),
              (3, 10, 1, title, accent),
              (3, 14, 2, pick(rng, k, ["三号棚育苗"], ["Sowing in tunnel 3"]), colours[0]),
              (4, 7, 2, pick(rng, k, ["乡集备货"], ["Market prep"]), colours[2]),
              (4, 15, 1, pick(rng, k, ["月度账目"], ["Month's accounts"]), colours[0])]
    for day, start, length, name, col in events:
        ex, ey = gx + day * cw + 3, top + (start - 7) * hour + 2
        eh = length * hour - 4
        mine = name == title
        c.rect(ex, ey, cw - 6, eh, col if mine else mix(col, (255, 255, 255), 0.75), radius=5)
        tcol = (255, 255, 255) if mine else mix(col, (0, 0, 0), 0.45)
        room = int((eh - 8) // 16)  # lines the block has room for, the time taking the last
        lines = wrap(c, name, 12, cw - 20)
        if len(lines) > max(1, room - 1):
            lines = [fit(c, name, 12, cw - 20)] if room < 3 else lines[:room - 1]
        for j, line in enumerate(lines):
            c.text(ex + 7, ey + 5 + j * 16, line, 12, tcol, "meta", bold=True)
        if room > len(lines):
            c.text(ex + 7, ey + 5 + len(lines) * 16 + (2 if room == len(lines) + 1 else eh - 29 - len(lines) * 16), "%d:00–%d:%02d" %
                   (start, int(start + length), int(length % 1 * 60)), 11, tcol, "time")
    # the meeting
    px = gx + gw + 20
    pw = c.w - px - 20
    c.rect(px - 4, 70, pw + 8, c.h - 80, (214, 216, 220), radius=10)
    c.rect(px - 6, 66, pw + 8, c.h - 80, (255, 255, 255), radius=10, outline=rule)
    x, w = px + 14, pw - 36
    c.text_right(x + w, 78, "×", 18, grey, "chrome")
    c.rect(x, 110, 16, 16, accent, radius=4)
    y = lines_at(c, x + 28, 104, title, 19, fg, "meta", w - 28, 1.35, bold=True) + 2
    c.text(x + 28, y, ui(rng, k, ["4月17日 周四 · 10:00–11:00"], ["Thursday 17 April · 10:00–11:00"]), 13, fg, "time")
    c.text(x + 28, y + 22, pick(rng, k, ["大谷仓二楼", "包装棚办公室"], ["Upstairs in the big barn", "Packing shed office"]), 13, grey, "meta")
    c.text(x + 28, y + 44, ui(rng, k, ["提前 30 分钟提醒 · 农场排班"], ["30 minutes before · Farm rota"]), 12, grey, "chrome")
    y += 80
    c.text(x + 28, y, ui(rng, k, ["{n} 位参会人 · {a} 人接受"], ["{n} guests · {a} yes"]).format(n=5, a=3), 13, fg, "chrome", bold=True)
    y += 28
    guests = [(k["asker"], ui(rng, k, ["组织者"], ["Organiser"])), (me, ui(rng, k, ["接受"], ["Yes"])),
              (d[1], ui(rng, k, ["接受"], ["Yes"])), (d[2], ui(rng, k, ["待定"], ["Maybe"])), (d[3], ui(rng, k, ["未回复"], ["Awaiting"]))]
    for who, state in guests:
        face(c, x + 28, y, 28, who)
        c.text(x + 66, y - 1, fit(c, who, 13, w - 80), 13, fg, "sender" if who == k["asker"] else "meta")
        c.text(x + 66, y + 17, state, 11, grey, "chrome")
        y += 42
    y += 6
    c.rect(x, y, w, 1, rule)
    y += 14
    context = pick(rng, k, ["开放日那天来的人估计比去年多一倍，东西得提前备齐。", "先把开放日要的东西过一遍，谁负责什么当场定。"],
                   ["We're expecting twice last year's numbers at the open day, so things need doing early.",
                    "Let's run through what the open day needs and who's doing what."])
    y = lines_at(c, x + 28, y, context, 13, fg, "meta", w - 28, 1.6) + 4
    y = lines_at(c, x + 28, y, asked(rng, k, joined=rng.random() < 0.5), 13, fg, "body", w - 28, 1.6)
    by = max(y + 16, c.h - 64)
    if by + 34 < c.h - 14:
        c.text(x, by + 8, ui(rng, k, ["参加？"], ["Going?"]), 13, fg, "chrome")
        bx = x + 70
        for i, b in enumerate(ui(rng, k, [["是", "否", "可能"]], [["Yes", "No", "Maybe"]])):
            bw = c.width(b, 13) + 28
            c.rect(bx, by, bw, 32, mix((255, 255, 255), accent, 0.15) if i == 0 else (255, 255, 255), radius=16, outline=rule)
            c.text(bx + 14, by + 8, b, 13, fg, "chrome")
            bx += bw + 10
    return c, k["truth"]


LOOKS162 = {name[3:]: f for name, f in globals().items() if name.startswith("cx_")}


if __name__ == "__main__":
    novel.main_of(LOOKS162, "novel162.")
