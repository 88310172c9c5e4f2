#!/usr/bin/python3 -B
"""A hundred-and-sixty-first group of screens, all from furniture restorers and
upholsterers (an upholstery workshop's group chat on a phone with a fabric
supplier's swatch card in it, the restorers' desktop team channel in its
compact view with a name before every line, a client's mail forwarded by
the asker and read in a web mail window, the workshop's job system open on
a design request record with its label and value rows, a restorers'
community group with a post and its byline and comments, the workbench
photographed with a job tag and a handwritten card signed by the asker, a
calendar's week with a briefing's invite open beside it, a photo library
with a shared album's invitation over it), with names, deliverables, asks,
sizes, deadlines, labels and chatter of their own.

For evaluation only: these looks and this vocabulary are never trained or
tuned on, so the score on them is a check of how far the engine reads screens
it was not fitted to. Keep this file out of every training command; score
the set once.

  /usr/bin/python3 -B novel161.py --out DIR [--seed novel161] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel161.<look>", held out), so score.py reads the set
unchanged.
"""

from PIL import Image, ImageDraw

import gen
import novel
import novel101
from draw import Canvas
from novel import asked, capital, chip, dash, due, face, lines_at, mix, pick, wrap
from novel5 import fit, ui
from novel16 import chat_end, chat_feed, face_rows, in_pen, named, pen_text, photographed

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

COMMON161 = "佟党喻娄窦臧宗卜"
RARE161 = "漆蒯"
GIVEN161 = ["榆川", "楠栖", "桦音", "桐絮", "藤月", "绒宁", "绮棉", "柘青", "榧言", "栎舟", "椿和", "榉安", "槿织"]
EN_FIRST161 = ["Lancelin", "Meilyr", "Sulien", "Bettrys", "Jenifry", "Ebrel", "Einion", "Ithel"]
EN_LAST161 = ["Woolcombe", "Tackaberry", "Stitchbury", "Ruddle", "Hessell", "Frayling", "Tapley", "Webbe", "Gimson", "Woolgar"]
PINYIN161 = ["Tong Yuchuan", "Dang Nanqi", "Lou Huayin", "Dou Shanhe", "Zang Tengyue", "Zong Rongning"]

ASKS161 = ["工坊想请设计帮忙做个{d}", "{d}想劳烦设计出一版", "店里缺一个{d}，拜托设计了", "能请设计的同事画个{d}吗"]
EN_ASKS161 = ["Could design run us up a {d}?", "The workshop is after a {d}", "Would someone in design take on a {d}?",
              "We're badly in need of a {d}"]
# signs and van sides are measured large, labels, cards and vouchers small, leaflets and booklets as pages, posts and
# headers in pixels
LARGE161 = ([("宽2.4米 高0.75米", "2.4m×0.75m"), ("145×60厘米", "145cm×60cm"), ("1100×450mm", "1100mm×450mm"), ("A2 宽幅挂", "A2")],
            [("2.4 m long, 0.75 m high", "2.4m×0.75m"), ("145 x 60 cm", "145cm×60cm"), ("1100 x 450 mm", "1100mm×450mm"),
             ("A2, wide way round", "A2")])
SMALL161 = ([("58×36毫米", "58mm×36mm"), ("98×68mm", "98mm×68mm"), ("A6 硬卡", "A6")],
            [("58 x 36 mm", "58mm×36mm"), ("98 by 68 mm", "98mm×68mm"), ("A6 on thick card", "A6")])
SQUARE161 = ([("148×148毫米 方卡", "148mm×148mm"), ("125×125mm", "125mm×125mm")], [("148 mm square", "148mm×148mm")])
PAGE161 = ([("A4 三联折", "A4"), ("162×228毫米", "162mm×228mm"), ("A5 骑钉 16页", "A5")],
           [("A4, folded into three leaves", "A4"), ("162 x 228 mm", "162mm×228mm"), ("A5, 16 pages, stapled", "A5")])
TALL161 = ([("1080*1404 竖图", "1080×1404"), ("1240*1550", "1240×1550")], [("1080 x 1404 px", "1080×1404"), ("1240 x 1550", "1240×1550")])
WEB161 = ([("1620*540 横幅", "1620×540"), ("2000*640", "2000×640")], [("1620 by 540 for the header", "1620×540"), ("2000 x 640 px", "2000×640")])
WIDE161 = (LARGE161[0][:3], LARGE161[1][:3])  # what goes on a van's side is never a paper size
# what each look's asker is most likely to want, each with the sizes it is measured in
CHAT161 = [(("翻新前后九宫格", "翻新前后"), ("re-cover reveal post", "re-cover reveal"), [TALL161]),
           (("面料样册封面", "面料样册"), ("fabric pattern book cover", "pattern book"), [PAGE161]),
           (("软包翻新价目单", "翻新价目"), ("reupholstery price list", "reupholstery price"), [PAGE161, LARGE161])]
CHANNEL161 = [(("工坊开放周海报", "工坊开放周"), ("open workshop week poster", "open workshop"), [LARGE161, TALL161]),
              (("藤面编织课传单", "藤面编织课"), ("seat caning class flyer", "caning class"), [PAGE161, SQUARE161]),
              (("送货车车厢侧贴", "车厢侧贴"), ("delivery van side lettering", "van side lettering"), [WIDE161])]
MAIL161 = [(("修复证书", "修复证书"), ("certificate of restoration", "certificate of restoration"), [PAGE161]),
           (("大堂座椅翻新提案册", "翻新提案"), ("lobby seating proposal", "seating proposal"), [PAGE161]),
           (("古董展摊位顶楣", "摊位顶楣"), ("antiques fair stand header board", "stand header board"), [LARGE161])]
RECORD161 = [(("皮面保养说明卡", "保养说明卡"), ("hide-care card", "hide-care card"), [SMALL161]),
             (("座框底部铭牌贴", "铭牌贴"), ("maker's label for under the seat", "maker's label"), [SMALL161]),
             (("交件验收清单", "验收清单"), ("handover checklist", "handover checklist"), [PAGE161])]
POST161 = [(("旧椅义修日海报", "义修日"), ("chair repair day poster", "chair repair day"), [LARGE161, TALL161]),
           (("修复师互助社徽章", "互助社徽章"), ("restorers' circle badge", "circle badge"), [SQUARE161]),
           (("法式擦漆讲座海报", "擦漆讲座"), ("French polishing talk poster", "polishing talk"), [LARGE161, TALL161])]
BENCH161 = [(("工坊门口开门时间牌", "开门时间牌"), ("sign with the workshop's hours", "workshop's hours"), [SQUARE161, LARGE161]),
            (("修复礼遇卡", "礼遇卡"), ("re-cover voucher", "re-cover voucher"), [SMALL161, SQUARE161]),
            (("旧木料回收告示", "旧木料回收"), ("reclaimed timber notice", "reclaimed timber"), [LARGE161, PAGE161])]
INVITE161 = [(("展厅玻璃门字", "玻璃门字"), ("set of lettering for the showroom glass", "showroom glass"), [LARGE161]),
             (("官网作品集横幅", "作品集横幅"), ("portfolio page header", "portfolio header"), [WEB161]),
             (("客户修复故事单页", "修复故事"), ("client restoration story sheet", "restoration story"), [PAGE161])]
ALBUM161 = [(("修复过程视频开头画面", "开头画面"), ("restoration video cover frame", "video cover frame"), [TALL161]),
            (("作品画册", "作品画册"), ("book of finished pieces", "finished pieces"), [PAGE161]),
            (("社交账号封面图", "账号封面"), ("social account cover", "account cover"), [WEB161])]

SIZE_FORMS161 = ["按{s}的大小做", "尺码拿{s}", "大小照{s}裁"]
EN_SIZE_FORMS161 = ["making it {s}", "{s} once it's stitched up", "at {s} on the finished piece"]
DEADLINES161 = [("客户周五来提货前", "客户周五来提货"), ("11月26日下午四点前", "11月26日下午四点"), ("手作市集开摊前", "手作市集开摊"),
                ("老宅开放日前", "老宅开放日"), ("家居博览会布展前", "家居博览会布展"), ("下周一上工前", "下周一上工")]
EN_DEADLINES161 = [("before the client collects on Friday", "client collects on Friday"), ("by 4pm on the 26th", "4pm on the 26th"),
                   ("ahead of the makers' fair", "makers' fair"), ("before the manor's open day", "manor's open day"),
                   ("before we set up at the home show", "set up at the home show")]
DEADLINE_FORMS161 = ["{t}就得摆上", "{t}请把稿子交来", "{t}能定稿最好"]
EN_DEADLINE_FORMS161 = ["ready {t}, if possible", "{t} for certain", "if it could be done {t}"]
CHATTER161 = ["马毛填料到了，堆在二楼", "气钉枪又卡钉了", "那把温莎椅的榫头裂开了", "抽屉里有虫眼，先熏一下再装", "240目砂纸用完了"]
EN_CHATTER161 = ["The horsehair stuffing's arrived, it's upstairs", "Staple gun has jammed again", "The Windsor chair's joint has split",
                 "Woodworm in that drawer, treat it before it goes back"]
ACKS161 = ["好，把面料色号发我", "收到，后天给你看两版", "行，我拿旧榫卯图做底纹", "可以，店名字体还用原来的吗？"]
EN_ACKS161 = ["Sure, send me the fabric reference", "Two versions by the day after tomorrow", "I'll use the old joinery drawings behind it",
              "Fine, are we keeping the old lettering?"]


person161 = novel.person_of(EN_FIRST161, EN_LAST161, PINYIN161, ["Tong", "Dang", "Lou"], RARE161, COMMON161, GIVEN161,
                            rare_share=0.02)


WORDS161 = dict(person=person161, asks=(ASKS161, EN_ASKS161), deadlines=(DEADLINES161, EN_DEADLINES161),
                size_forms=(SIZE_FORMS161, EN_SIZE_FORMS161), deadline_forms=(DEADLINE_FORMS161, EN_DEADLINE_FORMS161),
                mend=novel.as_written)


content161 = novel.content_of(WORDS161, EN_FIRST161, EN_LAST161)


def when161(rng, k):
    return ui(rng, k, ["刚刚", "5分钟前", "16:24", "昨天 20:37"], ["just now", "5 min ago", "4:24 PM", "Yesterday 8:37 PM"])


def others161(rng, k, n):
    """n more people of the screen (clients, suppliers, members) who are neither the asker nor a decoy."""
    return novel.others(rng, k, n, person161)


HAND161 = ("/usr/share/fonts/opentype/noto/NotoSerifCJK-Light.ttc", 2, "/usr/share/fonts/opentype/noto/NotoSerifCJK-Light.ttc", 2)
WORKSHOP161 = (["榆巷修旧坊", "老榫家具修复", "棉与藤软装工作室"], ["Tackhouse Upholstery", "Hessian & Hide", "Mortise Row Restorations"])
DOMAIN161 = {"榆巷修旧坊": "yuxiang-xiujiu.cn", "老榫家具修复": "laosun-xiufu.cn", "棉与藤软装工作室": "mianyuteng.cn",
             "Tackhouse Upholstery": "tackhouse.co.uk", "Hessian & Hide": "hessianandhide.co.uk",
             "Mortise Row Restorations": "mortiserow.co.uk"}
COVERS161 = [(122, 140, 96), (150, 74, 64), (70, 96, 130), (190, 160, 110), (96, 70, 110)]  # sage, oxblood, denim, oatmeal, plum
WOODS161 = [(120, 78, 44), (92, 58, 34), (150, 104, 62)]
FABRICS161 = ([("亚麻 燕麦色", 3), ("丝绒 墨绿", 0), ("羊毛 驼色", 3), ("提花 酒红", 1), ("灯芯绒 靛蓝", 2)],
              [("Linen, oatmeal", 3), ("Velvet, bottle green", 0), ("Wool, camel", 3), ("Damask, claret", 1), ("Cord, indigo", 2)])


# ---------------------------------------------------------------- what the trade's pictures are drawn with

def armchair(c, x, y, w, cover, wood):
    """A wing chair from the front: the buttoned back between its wings, the seat, the rolled arms, the legs."""
    h = w * 1.1
    dark = mix(cover, (0, 0, 0), 0.25)
    for lx in (x + w * 0.12, x + w * 0.8):
        c.rect(lx, y + h * 0.84, w * 0.08, h * 0.16, wood, radius=w * 0.02)
    c.rect(x + w * 0.06, y + h * 0.1, w * 0.2, h * 0.5, dark, radius=w * 0.08)
    c.rect(x + w * 0.74, y + h * 0.1, w * 0.2, h * 0.5, dark, radius=w * 0.08)
    c.rect(x + w * 0.18, y, w * 0.64, h * 0.62, cover, radius=w * 0.1)
    for i in range(3):
        for j in range(2):
            c.circle(x + w * (0.3 + i * 0.17), y + h * (0.16 + j * 0.18), w * 0.04, dark)
    c.rect(x + w * 0.14, y + h * 0.56, w * 0.72, h * 0.18, mix(cover, (255, 255, 255), 0.14), radius=w * 0.05)
    c.rect(x, y + h * 0.44, w * 0.2, h * 0.42, cover, radius=w * 0.08)
    c.rect(x + w * 0.8, y + h * 0.44, w * 0.2, h * 0.42, cover, radius=w * 0.08)
    c.rect(x + w * 0.16, y + h * 0.74, w * 0.68, h * 0.1, dark)


def swatch(c, x, y, w, h, colour, behind):
    """A cut square of cloth: its weave in faint rows, the lower edge pinked into the colour behind it."""
    c.rect(x, y, w, h, colour)
    row = mix(colour, (0, 0, 0), 0.1)
    for i in range(3, int(h) - 6, 4):
        c.rect(x, y + i, w, 1, row)
    n = max(1, int(w // 8))
    step = w / n
    for i in range(n):
        c.draw.polygon([(c.px(x + i * step), c.px(y + h)), (c.px(x + (i + 0.5) * step), c.px(y + h - 5)),
                        (c.px(x + (i + 1) * step), c.px(y + h))], fill=behind)


def tape(c, x, y, w, start=0):
    """A length of tape measure: yellow, a tick every half centimetre, a figure at every ten."""
    c.rect(x, y, w, 30, (236, 200, 60))
    ink = (40, 36, 30)
    for i in range(int(w // 5) + 1):
        long_ = i % 2 == 0
        c.rect(x + i * 5, y, 1, 12 if long_ else 7, ink)
        if i % 20 == 0 and i:
            c.text(x + i * 5 - 8, y + 13, str(start + i // 2), 11, ink, "chrome")


def planks(c, rng, top, bottom, wood):
    """A workbench's top: boards across the picture with their grain and the joins between them."""
    y = top
    while y < bottom:
        h = rng.uniform(110, 170)
        shade = mix(wood, (255, 255, 255), rng.uniform(0.0, 0.12))
        c.rect(0, y, c.w, h, shade)
        for _ in range(14):
            gy = y + rng.uniform(6, h - 6)
            c.rect(rng.uniform(-50, c.w * 0.6), gy, rng.uniform(160, 520), 1, mix(shade, (0, 0, 0), rng.uniform(0.08, 0.18)))
        c.rect(0, y + h - 2, c.w, 2, mix(wood, (0, 0, 0), 0.4))
        y += h


# ---------------------------------------------------------------- looks

def cx_workshop_chat(rng, scale, fonts):
    """An upholstery workshop's group chat on a phone: the foreman @-mentioning an apprentice, a fabric supplier's
    swatch card, chatter, then the asker (her name over her bubbles) with a photo of a finished chair now and then,
    and the request; a colleague answers quoting her; the phone's owner writes on the right, unnamed. The oldest
    messages scroll away when the request would not fit."""
    k = content161(rng, *novel.item(rng, CHAT161))
    _, th = gen.theme(rng)
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey = th["text"], th["grey"]
    d = k["decoys"]
    shop = pick(rng, k, *WORKSHOP161)
    gen.status_bar(c, th, rng)
    title = ui(rng, k, ["{s}·车间(%d)"], ["{s} crew (%d)"]).format(s=shop) % rng.randrange(8, 26)
    gen.title_bar(c, th, rng, 28, fit(c, title, 17, 270), "chrome")
    parts = asked(rng, k, joined=rng.random() < 0.5).split("\n")
    cover = rng.choice(COVERS161)
    wood = rng.choice(WOODS161)
    supplier = pick(rng, k, ["织里面料行", "北岸布业"], ["Loomfield Textiles", "Harbour Cloth Co."])
    cloths = rng.sample(FABRICS161[1 if k["english"] else 0], 3)
    items = [("time", ui(rng, k, ["周四 19:02"], ["Thu 7:02 PM"]), "time"),
             (d[1], "@%s %s" % (d[2], pick(rng, k, ["明早九点来搬那组餐椅", "你那把刨子借我用一下"],
                                            ["can you shift the dining chairs at 9 tomorrow?", "can I borrow your block plane?"])), "meta"),
             (d[4], "swatches", "meta"),
             (d[2], pick(rng, k, CHATTER161, EN_CHATTER161), "meta"),
             ("time", when161(rng, k), "time")]
    if rng.random() < 0.6:
        items.append((k["asker"], "chair", "meta"))
    items.append((k["asker"], pick(rng, k, ["这把翼背椅终于修完了，拍出来挺好看", "客户都说修得像新的一样，该好好宣传一下"],
                                   ["The wing chair is finally done and it photographs well", "Clients keep saying it looks new, we should show it off"]),
                  "meta"))
    items += [(k["asker"], p, "body") for p in parts]
    items.append((d[3], ui(rng, k, ["「{n}：{q}」\n"], ["\"{n}: {q}\"\n"]).format(n=k["asker"], q=fit(c, parts[0], 11, 150))
                  + pick(rng, k, ACKS161, EN_ACKS161), "quote"))
    items.append(("me", pick(rng, k, ["我来接，周末前给大家过目", "好，今晚先排一下"], ["Leave it with me, you'll have it before the weekend",
                                                                      "Fine, I'll lay it out tonight"]), "meta"))

    def photo(c, name, text, role, y):
        c.rect(56, y, 170, 150, mix(th["other"], fg, 0.1), radius=6)
        c.rect(56, y + 112, 170, 38, mix(wood, (255, 255, 255), 0.3), radius=6)
        armchair(c, 86, y + 16, 110, cover, wood)
        return y + 162

    def swatch_card(c, name, text, role, y):
        w = 262
        c.rect(56, y, w, 140, th["other"], radius=8)
        c.text(68, y + 10, fit(c, ui(rng, k, ["面料小样 · {s}"], ["Swatches · {s}"]).format(s=supplier), 12, w - 24), 12, grey, "chrome")
        for j, (label, tone) in enumerate(cloths):
            sx = 68 + j * 82
            swatch(c, sx, y + 34, 70, 64, COVERS161[tone], th["other"])
            for n, line in enumerate(wrap(c, label, 11, 76)[:2]):
                c.text(sx, y + 104 + n * 16, line, 11, fg, "meta")
        return y + 152

    def feed(c, items, y):
        return chat_feed(c, items, y, th, d[0], k["asker"], special={"chair": photo, "swatches": swatch_card})

    chat_end(c, rng, k, th, feed, items)
    return c, k["truth"]


def cx_compact_channel(rng, scale, fonts):
    """The restorers' desktop team channel in its compact view, every message one line of time, name and text: a
    member joining, chatter, one member @-mentioning another, the asker's lines with the request and a thread's
    replies under them, the designer answering her; the channels and direct messages down the left with the
    signed-in member at the foot, the channel's members and a pinned message on the right."""
    k = content161(rng, *novel.item(rng, CHANNEL161))
    dark = rng.random() < 0.35
    if dark:
        bg, side, side_fg, fg, grey, rule = (26, 29, 33), (19, 21, 25), (190, 194, 200), (222, 224, 228), (140, 146, 156), (52, 56, 62)
    else:
        bg, side, side_fg, fg, grey, rule = (255, 255, 255), (62, 40, 52), (226, 216, 222), (29, 28, 29), (104, 104, 110), (226, 226, 230)
    accent = rng.choice([(18, 100, 163), (0, 122, 90), (178, 80, 30)])
    c = Canvas(1260, 720, scale, bg, fonts)
    d = k["decoys"]
    me = d[5]
    shop = pick(rng, k, *WORKSHOP161)
    sw = 236
    c.rect(0, 0, sw, c.h, side)
    c.text(18, 16, fit(c, shop, 15, sw - 36), 15, (255, 255, 255), "chrome", bold=True)
    c.rect(0, 50, sw, 1, mix(side, (255, 255, 255), 0.15))
    channels = ui(rng, k, [["车间", "报价", "设计需求", "面料采购", "闲聊"]],
                  [["workshop-floor", "quotes", "design-asks", "fabric-orders", "random"]])
    here = channels[2]
    c.text(18, 66, ui(rng, k, ["频道"], ["Channels"]), 12, mix(side_fg, side, 0.3), "chrome")
    y = 90
    for i, ch in enumerate(channels):
        if i == 2:
            c.rect(8, y - 5, sw - 16, 28, accent, radius=5)
        c.text(22, y, "# " + ch, 13, (255, 255, 255) if i == 2 else side_fg, "chrome", bold=i in (2, 3))
        y += 30
    y += 14
    c.text(18, y, ui(rng, k, ["私信"], ["Direct messages"]), 12, mix(side_fg, side, 0.3), "chrome")
    y += 26
    for who in [d[1], d[4]] + others161(rng, k, 1):
        c.circle(22, y + 4, 9, (60, 180, 110) if rng.random() < 0.6 else mix(side_fg, side, 0.5))
        c.text(40, y, fit(c, who, 13, sw - 60), 13, side_fg, "meta")
        y += 28
    c.rect(0, c.h - 58, sw, 1, mix(side, (255, 255, 255), 0.15))
    face(c, 16, c.h - 46, 32, me)
    c.text(58, c.h - 46, fit(c, me, 13, sw - 76), 13, (255, 255, 255), "meta", bold=True)
    c.text(58, c.h - 28, ui(rng, k, ["● 在线"], ["● Active"]), 11, (90, 200, 130), "chrome")
    # the channel's head
    rx = c.w - 260
    mx = sw + 22
    c.text(mx, 14, "# " + here, 17, fg, "chrome", bold=True)
    topic = ui(rng, k, ["给设计的活都发这里"], ["Anything for the designer goes here"])
    c.text(mx + c.width("# " + here, 17, True) + 16, 18, topic, 12, grey, "chrome")
    chip(c, rx - 130, 14, ui(rng, k, ["紧凑视图"], ["Compact"]), 11, grey, mix(bg, fg, 0.07), "chrome")
    c.rect(sw, 50, rx - sw, 1, rule)
    # the messages, each a line: time, name and its colon, text; a long text wraps under its own start
    sep = novel101.colon(k)
    said = rng.sample(pick(rng, k, [["周六谁值班？我上午可以来", "那组餐椅的报价发给客户了", "熨斗插头有点松，先别用", "面料行说下周才补货"]],
                           [["Who's in on Saturday? I can do the morning", "Quote for the dining chairs has gone to the client",
                             "The iron's plug is loose, leave it for now", "Fabric shop says more stock next week"]]), 4)
    crew = others161(rng, k, 3)
    lines = [("day", ui(rng, k, ["11月16日 周日"], ["Sunday 16 November"]), None, "chrome"),
             ("11:20", crew[2], said[3], "meta"),
             ("14:05", me, pick(rng, k, ["那张书桌的抽屉拉手配到了", "老虎钳放回工具墙了"],
                                 ["Found matching handles for the desk drawers", "Vice is back on the tool wall"]), "meta"),
             ("day", ui(rng, k, ["昨天"], ["Yesterday"]), None, "chrome"),
             ("15:48", crew[0], said[0], "meta"),
             ("16:02", d[1], pick(rng, k, CHATTER161, EN_CHATTER161), "meta"),
             ("16:20", d[2], "@%s %s" % (d[3], pick(rng, k, ["上次那张开放日的海报源文件在哪", "报价单模板我改了一版"],
                                                   ["where's the source file for last year's poster?", "I've tweaked the quote template"])),
              "meta"),
             ("16:31", crew[1], said[1], "meta"),
             ("system", ui(rng, k, ["→ {n} 加入了 #{c}"], ["→ {n} joined #{c}"]).format(n=d[4], c=here), None, "meta"),
             ("17:05", d[4], said[2], "meta"),
             ("day", ui(rng, k, ["今天"], ["Today"]), None, "chrome"),
             ("10:41", k["asker"], pick(rng, k, ["早，有个活想请设计帮忙。", "各位早，说个设计上的事。"],
                                         ["Morning all, one for design.", "Morning, a job for the designer."]), "meta")]
    stamp = ["10:41", "10:42", "10:42", "10:43"]
    for i, piece in enumerate(asked(rng, k, joined=rng.random() < 0.4).split("\n")):
        lines.append((stamp[i + 1], k["asker"], piece, "body"))
    lines.append(("thread", ui(rng, k, ["2 条回复 · 最后回复 10:58"], ["2 replies · last reply 10:58"]), (d[0], d[2]), "chrome"))
    lines.append(("11:05", d[0], "@%s %s" % (k["asker"], pick(rng, k, ACKS161, EN_ACKS161)), "meta"))
    lines.append(("11:17", d[3], pick(rng, k, ["下午有人去面料行吗，帮我带两卷衬布", "车间门口的木料谁的？"],
                                       ["Anyone passing the fabric shop? I need two rolls of calico", "Whose timber is by the door?"]), "meta"))
    tx = mx + 56
    tw = rx - 24 - tx

    def feed(c, lines, y):
        for when, who, text, role in lines:
            if when == "system":
                c.text(tx, y, fit(c, who, 13, tw), 13, grey, "meta")
                y += 28
            elif when == "day":
                c.rect(mx, y + 9, rx - mx - 24, 1, rule)
                w = c.width(who, 12, True) + 20
                c.rect(mx + (rx - mx - 24 - w) / 2, y, w, 20, bg)
                c.text(mx + (rx - mx - 24 - w) / 2 + 10, y + 2, who, 12, grey, "chrome", bold=True)
                y += 32
            elif when == "thread":  # the repliers' faces, then the count
                for i, r in enumerate(text):
                    face(c, tx + i * 18, y - 4, 20, r)
                c.text(tx + 48, y - 2, who, 12, accent, "chrome", bold=True)
                y += 28
            else:
                c.text(mx, y + 1, when, 12, grey, "time")
                colour = gen.AVATARS[sum(map(ord, who)) % len(gen.AVATARS)]
                if dark:
                    colour = mix(colour, (255, 255, 255), 0.3)
                end = novel101.named(c, tx, y, [(who, "sender" if who == k["asker"] else "meta"), (sep, "chrome")], 14, colour, bold=True)
                first = wrap(c, text, 14, tx + tw - end)
                c.text(end, y, first[0], 14, fg, role)
                rest = text[len(first[0]):].strip() if len(first) > 1 else ""
                y += 24
                for line in wrap(c, rest, 14, tw - 20) if rest else []:
                    c.text(tx + 20, y, line, 14, fg, role)
                    y += 24
                y += 4
        return y

    # the channel scrolled to the newest: the oldest lines go off the top
    while feed(Canvas(c.w, 3000, 1, bg, c.fonts_spec), lines, 70) > c.h - 80 and lines[0][1] != k["asker"]:
        lines.pop(0)
    feed(c, lines, max(70, c.h - 80 - feed(Canvas(c.w, 3000, 1, bg, c.fonts_spec), lines, 0)))
    c.rect(mx, c.h - 66, rx - mx - 24, 46, bg, radius=8, outline=rule)
    c.text(mx + 14, c.h - 52, ui(rng, k, ["发消息到 #{c}"], ["Message #{c}"]).format(c=here), 13, grey, "chrome")
    # the channel's details
    c.rect(rx, 0, 1, c.h, rule)
    px = rx + 20
    c.text(px, 16, ui(rng, k, ["频道详情"], ["Details"]), 14, fg, "chrome", bold=True)
    c.text(px, 64, ui(rng, k, ["置顶"], ["Pinned"]), 12, grey, "chrome", bold=True)
    pin = pick(rng, k, ["{n}：设计需求请写清用在哪、多大、哪天要"], ["{n}: say where it's going, how big and when it's needed"]).format(n=d[2])
    yy = lines_at(c, px, 88, pin, 12, fg, "meta", c.w - px - 24, 1.5)
    c.rect(px, yy + 10, c.w - px - 24, 1, rule)
    members = [d[0], d[1], d[2], d[3], k["asker"], d[4]] + others161(rng, k, 2)
    c.text(px, yy + 26, ui(rng, k, ["成员（{n}）"], ["Members ({n})"]).format(n=len(members) + rng.randrange(2, 9)), 12, grey, "chrome",
           bold=True)
    yy += 54
    for who in members:
        if yy > c.h - 40:
            break
        face(c, px, yy, 24, who)
        c.text(px + 34, yy + 3, fit(c, who, 13, 180), 13, fg, "meta")
        yy += 34
    return c, k["truth"]


def cx_forwarded_mail(rng, scale, fonts):
    """A client's mail forwarded by the asker and read in a web mail window: the folders down the left, the subject,
    the header rows (From the asker with her address, To the designer, Cc a colleague, the date), her note with the
    request and her signature, then the forwarded message with its own From, date, subject and To, and the photos
    that came with it."""
    k = content161(rng, *novel.item(rng, MAIL161), no_size=0.1)
    c = Canvas(1200, 840, scale, (255, 255, 255), fonts)
    fg, grey, rule = (32, 33, 36), (95, 99, 104), (226, 228, 232)
    accent = rng.choice([(26, 115, 232), (200, 60, 40), (20, 120, 90)])
    d = k["decoys"]
    me = d[0]
    shop = pick(rng, k, *WORKSHOP161)
    client = pick(rng, k, ["栖云酒店", "南门老宅博物馆"], ["The Linden Hotel", "Arkwell Hall"])
    caller = d[3]
    c.rect(0, 0, c.w, 58, (246, 248, 252))
    c.text(22, 17, ui(rng, k, ["邮箱"], ["Mail"]), 19, fg, "chrome")
    c.rect(210, 10, 560, 38, (232, 236, 243), radius=19)
    c.text(240, 20, ui(rng, k, ["搜索邮件"], ["Search mail"]), 13, grey, "chrome")
    face(c, c.w - 48, 13, 32, me)
    c.rect(0, 58, 190, c.h - 58, (246, 248, 252))
    c.rect(14, 72, 120, 44, (194, 224, 255) if accent[0] < 100 else mix((255, 255, 255), accent, 0.25), radius=14)
    c.text(36, 84, ui(rng, k, ["写邮件"], ["Compose"]), 14, fg, "chrome")
    for i, f in enumerate(ui(rng, k, [["收件箱", "已加星标", "已发送", "草稿", "客户", "供应商"]],
                             [["Inbox", "Starred", "Sent", "Drafts", "Clients", "Suppliers"]])):
        if i == 0:
            c.rect(0, 132, 182, 32, mix((255, 255, 255), accent, 0.16), radius=16)
        c.text(30, 138 + i * 36, f, 13, fg, "chrome", bold=i == 0)
        if i == 0:
            c.text_right(170, 139, str(rng.randrange(3, 40)), 12, fg, "chrome", bold=True)
    x = 222
    w = c.w - x - 36
    c.text(x, 72, ui(rng, k, ["←   归档   删除   标为未读   移至"], ["←   Archive   Delete   Mark unread   Move to"]), 13, grey, "chrome")
    c.rect(x, 100, w, 1, rule)
    subject = ui(rng, k, ["转发：{s}"], ["Fwd: {s}"]).format(s=pick(rng, k, ["{c}的那批椅子", "{c}来信"], ["the chairs at {c}", "a letter from {c}"])
                                                            .format(c=client))
    c.text(x, 116, fit(c, subject, 21, w - 100), 21, fg, "meta")
    chip(c, x + min(c.width(subject, 21), w - 100) + 14, 120, ui(rng, k, ["收件箱"], ["Inbox"]), 11, grey, (236, 238, 241), "chrome")
    y = 164
    face(c, x, y, 40, k["asker"])
    labels = ui(rng, k, [("发件人：", "收件人：", "抄送：", "日期：")], [("From:", "To:", "Cc:", "Date:")])
    lab = max(c.width(l, 12) for l in labels) + 10
    hx = x + 54
    addr = "<%s@%s>" % (rng.choice(["studio", "office", "hello"]), DOMAIN161[shop])
    c.text(hx, y + 1, labels[0], 12, grey, "chrome")
    c.text(hx + lab, y - 1, k["asker"], 14, fg, "sender", bold=True)
    c.text(hx + lab + c.width(k["asker"], 14, True) + 6, y + 1, addr, 12, grey, "meta")
    c.text(hx, y + 22, labels[1], 12, grey, "chrome")
    c.text(hx + lab, y + 22, me, 12, fg, "meta")
    c.text(hx, y + 42, labels[2], 12, grey, "chrome")
    c.text(hx + lab, y + 42, d[1], 12, fg, "meta")
    c.text(hx, y + 62, labels[3], 12, grey, "chrome")
    c.text(hx + lab, y + 62, ui(rng, k, ["2025年11月18日 周二 10:26"], ["Tue 18 Nov 2025, 10:26"]), 12, fg, "time")
    y += 100
    bw = w - 60
    y = lines_at(c, x, y, pick(rng, k, ["{n}，你好：", "{n}："], ["Hi {n},", "Morning {n},"]).format(n=me), 14, fg, "meta", bw) + 6
    context = pick(rng, k, ["下面是{c}的{n}发来的邮件，那批座椅定下来交给我们修了，对方很满意，想借这个机会多宣传一下。",
                            "转一下{n}（{c}）的邮件给你看看，前因后果都在里面。"],
                   ["Forwarding this from {n} at {c}: they've given us the chairs and they're keen to make something of it.",
                    "See {n}'s mail from {c} below, it explains the background."]).format(c=client, n=caller)
    y = lines_at(c, x, y, context, 14, fg, "meta", bw, 1.6) + 6
    y = lines_at(c, x, y, asked(rng, k, joined=rng.random() < 0.6), 14, fg, "body", bw, 1.65) + 10
    y = lines_at(c, x, y, pick(rng, k, ["谢谢！"], ["Thanks so much,"]), 14, fg, "meta", bw) + 2
    c.text(x, y, k["asker"], 14, fg, "sender", bold=True)
    c.text(x, y + 22, ui(rng, k, ["{s} · 项目经理"], ["Project manager · {s}"]).format(s=shop), 12, grey, "meta")
    y += 62
    c.text(x, y, ui(rng, k, ["---------- 转发的邮件 ----------"], ["---------- Forwarded message ---------"]), 12, grey, "quote")
    y += 24
    where = {"栖云酒店": "qiyunhotel.cn", "南门老宅博物馆": "nanmen-museum.cn", "The Linden Hotel": "lindenhotel.co.uk",
             "Arkwell Hall": "arkwellhall.org.uk"}[client]
    head = [(labels[0], "%s <%s@%s>" % (caller, rng.choice(["facilities", "office", "collections"]), where)),
            (labels[3], ui(rng, k, ["2025年11月17日 周一 16:40"], ["Mon 17 Nov 2025, 16:40"])),
            (ui(rng, k, ["主题："], ["Subject:"]), pick(rng, k, ["大堂扶手椅修复", "关于那批老椅子"], ["Lobby armchairs", "Our old chairs"])),
            (labels[1], k["asker"])]
    for label, value in head:
        c.text(x, y, "%s %s" % (label, value), 12, grey, "quote")
        y += 20
    y += 10
    quoted = pick(rng, k, ["您好！上周您来看过的那八把扶手椅，董事会已经同意了翻新报价，请按方案安排。客人常常问起这些椅子的来历，"
                           "我们也想在修好以后好好介绍一下。有需要配合的请随时告诉我。"],
                  ["Hello, the board has agreed your quote for the eight armchairs you looked at last week, so please go "
                   "ahead as planned. Guests often ask where the chairs came from and we'd love to tell the story once "
                   "they're back. Let me know if you need anything from us."])
    top = y
    y = lines_at(c, x + 14, y, quoted, 13, grey, "quote", bw - 20, 1.6)
    y = lines_at(c, x + 14, y + 4, caller, 13, grey, "quote", bw - 20)
    c.rect(x, top - 4, 3, y - top + 4, mix((255, 255, 255), accent, 0.45))
    y += 16
    cover = rng.choice(COVERS161)
    for i in range(2):
        if y + 96 > c.h - 10:
            break
        c.rect(x + i * 180, y, 164, 96, (240, 236, 228), radius=6, outline=rule)
        armchair(c, x + i * 180 + 50, y + 8, 64, mix(cover, (128, 120, 110), 0.5 * i), rng.choice(WOODS161))
    if y + 96 <= c.h - 10:
        c.text(x + 370, y + 40, ui(rng, k, ["2 个附件 · 扶手椅现状.jpg"], ["2 attachments · armchairs-now.jpg"]), 12, grey, "meta")
    y += 120
    bx = x
    for label in ui(rng, k, [["回复", "全部回复", "转发"]], [["Reply", "Reply all", "Forward"]]):
        if y + 38 > c.h - 8:
            break
        bw = c.width(label, 13) + 44
        c.rect(bx, y, bw, 36, (255, 255, 255), radius=18, outline=(190, 194, 200))
        c.text(bx + 22, y + 9, label, 13, fg, "chrome")
        bx += bw + 12
    return c, k["truth"]


def cx_job_record(rng, scale, fonts):
    """The workshop's job system open on a design request record: label and value rows (requested by the asker,
    her bench, the designer handling it, a colleague copied in, the size and the date needed), the details with
    the request, the client's job it belongs to with its client and craftsman; the job's log down the right."""
    k = content161(rng, *novel.item(rng, RECORD161), no_size=0.1, no_deadline=0.1)
    c = Canvas(1300, 780, scale, (241, 239, 235), fonts)
    fg, grey, rule = (36, 32, 28), (118, 110, 102), (222, 216, 208)
    accent = rng.choice([(120, 70, 40), (40, 96, 90), (150, 50, 60)])
    d = k["decoys"]
    me = d[0]
    shop = pick(rng, k, *WORKSHOP161)
    c.rect(0, 0, 210, c.h, mix(accent, (0, 0, 0), 0.5))
    c.text(20, 18, fit(c, shop, 15, 180), 15, (255, 255, 255), "chrome", bold=True)
    c.text(20, 42, ui(rng, k, ["工单系统"], ["Job system"]), 11, (220, 214, 206), "chrome")
    for i, m in enumerate(ui(rng, k, [["总览", "工单", "客户", "面料库存", "设计支持", "报价", "设置"]],
                             [["Overview", "Jobs", "Clients", "Fabric stock", "Design requests", "Quotes", "Settings"]])):
        if i == 4:
            c.rect(0, 80 + i * 44, 210, 42, mix(accent, (0, 0, 0), 0.25))
        c.text(24, 92 + i * 44, m, 13, (240, 236, 230), "chrome", bold=i == 4)
    c.rect(210, 0, c.w - 210, 54, (255, 255, 255))
    c.rect(210, 54, c.w - 210, 1, rule)
    job = "J-%04d" % rng.randrange(1000, 9999)
    c.text(232, 18, ui(rng, k, ["设计支持 / {j} / 详情"], ["Design requests / {j} / Detail"]).format(j=job), 13, grey, "chrome")
    face(c, c.w - 46, 11, 32, me)
    c.text_right(c.w - 56, 18, me, 13, fg, "meta")
    px, pw = 232, 700
    c.rect(px, 72, pw, c.h - 90, (255, 255, 255), radius=6, outline=rule)
    no = "DS-%04d" % rng.randrange(100, 999)
    c.text(px + 24, 92, no, 19, fg, "meta", bold=True)
    chip(c, px + 36 + c.width(no, 19, True), 95, ui(rng, k, ["待接单"], ["Open"]), 12, (255, 255, 255), accent, "chrome")
    c.text(px + 24, 128, fit(c, capital(k["deliverable"]), 16, pw - 48), 16, fg, "meta")
    c.rect(px + 24, 160, pw - 48, 1, rule)
    bench = pick(rng, k, ["软包二组", "木作修复组", "漆面组"], ["Upholstery bench 2", "Joinery bench", "Finishing bench"])
    rows = [(ui(rng, k, ["申请人"], ["Requested by"]), k["asker"], "sender"),
            (ui(rng, k, ["所在班组"], ["Bench"]), bench, "meta"),
            (ui(rng, k, ["设计负责人"], ["Designer"]), me, "meta"),
            (ui(rng, k, ["抄送"], ["Copied in"]), d[1], "meta"),
            (ui(rng, k, ["成品尺寸"], ["Size"]), dash(k["size_text"]), "body"),
            (ui(rng, k, ["需要日期"], ["Needed by"]), dash(due(k)), "body")]
    lab = 120
    y = face_rows(c, px + 24, 178, rows, (k["asker"], me, d[1]), lab, 290, fg, grey, step=36)
    # the client's job this belongs to, beside the rows
    client = others161(rng, k, 1)[0]
    bx, by, bw = px + 450, 178, pw - 474
    c.rect(bx, by, bw, 200, (250, 248, 244), radius=6, outline=rule)
    c.text(bx + 14, by + 12, ui(rng, k, ["关联工单"], ["Linked job"]), 12, grey, "chrome")
    c.text(bx + 14, by + 32, job, 14, fg, "meta", bold=True)
    armchair(c, bx + 14, by + 62, 70, rng.choice(COVERS161), rng.choice(WOODS161))
    info = [ui(rng, k, ["客户：{n}"], ["Client: {n}"]).format(n=client), ui(rng, k, ["工匠：{n}"], ["Craftsman: {n}"]).format(n=d[2]),
            pick(rng, k, ["翼背扶手椅 重新包面"], ["Wing chair, full re-cover"])]
    for i, line in enumerate(info):
        for j, piece in enumerate(wrap(c, line, 12, bw - 106)[:2]):
            c.text(bx + 96, by + 64 + i * 42 + j * 17, piece, 12, fg, "meta")
    y = max(y, by + 200) + 18
    c.rect(px + 24, y, pw - 48, 1, rule)
    y += 16
    c.text(px + 24, y, ui(rng, k, ["需求说明"], ["Details"]), 14, grey, "chrome")
    tl = [(line, "body") for line in wrap(c, asked(rng, k, size=False, deadline=False), 14, pw - 76)]
    if rng.random() < 0.5:
        why = pick(rng, k, ["这位客户的椅子是祖父留下的，交件时想附上一份。"],
                   ["This client's chair was her grandfather's, so we want to send something with it."])
        tl = [(line, "meta") for line in wrap(c, why, 14, pw - 76)] + tl
    c.rect(px + 24, y + 26, pw - 48, 24 + 22 * len(tl), (250, 248, 244), radius=4, outline=rule)
    for j, (line, role) in enumerate(tl):
        c.text(px + 38, y + 38 + j * 22, line, 14, fg, role)
    y += 64 + 22 * len(tl)
    c.text(px + 24, y, ui(rng, k, ["附件：旧标签照片.jpg（2.1MB）"], ["Attachment: old-label.jpg (2.1 MB)"]), 12, accent, "meta")
    y += 36
    c.rect(px + 24, y, pw - 48, 1, rule)
    c.text(px + 24, y + 14, ui(rng, k, ["评论（2）"], ["Comments (2)"]), 14, grey, "chrome")
    y += 46
    notes = [(me, pick(rng, k, ACKS161, EN_ACKS161), ui(rng, k, ["今天 10:15"], ["Today 10:15"])),
             (d[3], "@%s %s" % (d[4], pick(rng, k, ["客户椅子的照片我补拍了两张", "客户姓名的写法再跟前台核对一下"],
                                            ["I've taken two more photos of the chair", "check the client's name with the front desk"])),
              ui(rng, k, ["今天 10:32"], ["Today 10:32"]))]
    for who, what, when in notes:
        if y + 50 > c.h - 20:
            break
        face(c, px + 24, y, 28, who)
        c.text(px + 62, y, fit(c, who, 13, 300), 13, fg, "meta", bold=True)
        c.text(px + 70 + min(c.width(who, 13, True), 300), y + 1, when, 11, grey, "time")
        c.text(px + 62, y + 21, fit(c, what, 13, pw - 100), 13, fg, "meta")
        y += 54
    # the job's log
    sx = px + pw + 20
    sw = c.w - sx - 24
    c.rect(sx, 72, sw, 420, (255, 255, 255), radius=6, outline=rule)
    c.text(sx + 18, 90, ui(rng, k, ["工单日志 · {j}"], ["Job log · {j}"]).format(j=job), 15, fg, "chrome", bold=True)
    log = [(d[4], pick(rng, k, ["面料已下单：亚麻 燕麦色 6米", "面料到货，已验色"], ["ordered 6 m of oatmeal linen", "fabric in, colour checked"]),
            ui(rng, k, ["今天 11:20"], ["Today 11:20"])),
           (k["asker"], ui(rng, k, ["提交了设计支持申请 {n}"], ["raised design request {n}"]).format(n=no), ui(rng, k, ["今天 09:48"], ["Today 09:48"])),
           (d[3], pick(rng, k, ["后腿榫头补胶固定", "扶手松动已加固"], ["re-glued the back leg joints", "tightened the loose arm"]),
            ui(rng, k, ["昨天 17:05"], ["Yesterday 17:05"])),
           (d[2], pick(rng, k, ["拆除旧面料，弹簧需重绑", "旧填料清理完毕"], ["stripped old cover, springs need retying",
                                                            "old stuffing cleared out"]), ui(rng, k, ["昨天 10:12"], ["Yesterday 10:12"]))]
    y = 128
    for who, what, when in log:
        face(c, sx + 18, y, 26, who)
        yy = lines_at(c, sx + 54, y + 2, "%s %s" % (who, what), 13, fg, "meta", sw - 72)
        c.text(sx + 54, yy, when, 11, grey, "time")
        y = yy + 30
    return c, k["truth"]


def cx_circle_post(rng, scale, fonts):
    """A restorers' community group on a desktop: the group's menu, a post with its byline ("Posted by" the asker),
    a photo of a chair before and after, the request, the reactions; comments under it, the designer's answering
    her, another @-mentioning a member; the group's admins and coming events on the right; the signed-in member at
    the top."""
    k = content161(rng, *novel.item(rng, POST161))
    c = Canvas(1220, 880, scale, (240, 238, 234), fonts)
    fg, grey, rule = (34, 32, 30), (112, 108, 104), (220, 216, 210)
    accent = rng.choice([(150, 84, 40), (60, 100, 80), (90, 70, 140)])
    d = k["decoys"]
    group = ui(rng, k, ["修复师互助社"], ["The Restorers' Circle"])
    c.rect(0, 0, c.w, 60, (255, 255, 255))
    c.rect(0, 60, c.w, 1, rule)
    c.rect(20, 14, 32, 32, accent, radius=8)
    c.text(64, 18, group, 18, fg, "chrome", bold=True)
    c.rect(360, 12, 420, 36, (240, 238, 234), radius=18)
    c.text(384, 20, ui(rng, k, ["在小组中搜索"], ["Search this group"]), 13, grey, "chrome")
    face(c, c.w - 48, 14, 32, d[5])
    c.text_right(c.w - 58, 21, d[5], 13, fg, "meta")
    for i, m in enumerate(ui(rng, k, [["讨论", "活动", "成员", "文件", "精华"]], [["Discussion", "Events", "Members", "Files", "Featured"]])):
        if i == 0:
            c.rect(14, 78 + i * 40, 182, 34, mix((255, 255, 255), accent, 0.16), radius=8)
        c.text(30, 86 + i * 40, m, 14, fg, "chrome", bold=i == 0)
    mx, mw = 216, 660
    y = 78
    parts = asked(rng, k, joined=rng.random() < 0.5)
    context = pick(rng, k, ["社里的活动越办越多，东西总是临时凑的，这回想请设计好好弄一下。", "上个月义修来了四十多人，下次想做得更像样。"],
                   ["We keep running more events and everything's thrown together, so this time we'd like it done properly.",
                    "Forty-odd people came to the last repair day, so we'd like the next one to look its best."])
    title = pick(rng, k, ["请设计帮个忙：{d}", "想请大家帮忙：{d}"], ["Could anyone help: {d}", "A favour: {d}"]).format(d=k["deliverable"])
    lines = wrap(c, context + "\n" + parts, 15, mw - 48)
    h = 336 + 26 * len(lines)
    c.rect(mx, y, mw, h, (255, 255, 255), radius=8, outline=rule)
    face(c, mx + 22, y + 20, 40, k["asker"])
    byline = ui(rng, k, ["由 {n} 发布 · 3小时前"], ["Posted by {n} · 3 hours ago"]).format(n=k["asker"])
    named(c, mx + 74, y + 22, byline, k["asker"], 13, grey, "time")
    c.text(mx + 74, y + 42, ui(rng, k, ["发布于 讨论区"], ["in Discussion"]), 12, grey, "chrome")
    c.text(mx + 22, y + 78, fit(c, capital(title), 19, mw - 44), 19, fg, "meta", bold=True)
    yy = y + 116
    for line in lines:
        c.text(mx + 24, yy, line, 15, fg, "meta" if line in context else "body")
        yy += 26
    yy += 6
    cover, wood = rng.choice(COVERS161), rng.choice(WOODS161)
    for j, (label, tone) in enumerate(ui(rng, k, [[("修复前", 0.55), ("修复后", 0.0)]], [[("Before", 0.55), ("After", 0.0)]])):
        fx = mx + 24 + j * 200
        c.rect(fx, yy, 188, 150, (236, 230, 220), radius=6)
        armchair(c, fx + 44, yy + 18, 100, mix(cover, (140, 128, 116), tone), wood)
        chip(c, fx + 8, yy + 8, label, 11, (255, 255, 255), (40, 40, 40), "chrome")
    yy += 166
    c.rect(mx + 22, yy, mw - 44, 1, rule)
    c.text(mx + 24, yy + 12, ui(rng, k, ["赞 {a}   ·   评论 3   ·   分享"], ["Like {a}   ·   3 comments   ·   Share"]).format(a=rng.randrange(6, 60)),
           13, grey, "chrome")
    y += h + 14
    comments = [(d[0], "%s %s" % (ui(rng, k, ["回复 {n}："], ["Replying to {n}:"]).format(n=k["asker"]), pick(rng, k, ACKS161, EN_ACKS161)),
                 ui(rng, k, ["2小时前"], ["2h"])),
                (d[1], "@%s %s" % (d[2], pick(rng, k, CHATTER161, EN_CHATTER161)), ui(rng, k, ["1小时前"], ["1h"])),
                (d[3], pick(rng, k, ["上次义修的照片我放在文件里了", "我可以带两把旧椅子去做示范"],
                            ["I've put the photos from last time in Files", "I can bring two old chairs to demonstrate on"]), ui(rng, k, ["40分钟前"], ["40m"]))]
    for who, text, when in comments:
        tl = wrap(c, text, 13, mw - 110)
        ch = 46 + 20 * len(tl)
        if y + ch > c.h - 16:
            break
        face(c, mx + 12, y + 4, 32, who)
        c.rect(mx + 54, y, mw - 54, ch, (255, 255, 255), radius=12, outline=rule)
        c.text(mx + 68, y + 8, fit(c, who, 13, mw - 200), 13, fg, "meta", bold=True)
        c.text_right(mx + mw - 14, y + 9, when, 11, grey, "time")
        for j, line in enumerate(tl):
            c.text(mx + 68, y + 30 + j * 20, line, 13, fg, "meta")
        y += ch + 12
    if y + 44 < c.h - 10:  # the box for one's own comment
        face(c, mx + 12, y + 4, 32, d[5])
        c.rect(mx + 54, y, mw - 54, 40, (255, 255, 255), radius=20, outline=rule)
        c.text(mx + 72, y + 11, ui(rng, k, ["写评论…"], ["Write a comment…"]), 13, grey, "chrome")
    # the side column
    sx = mx + mw + 20
    sw = c.w - sx - 20
    c.rect(sx, 78, sw, 190, (255, 255, 255), radius=8, outline=rule)
    c.text(sx + 16, 94, ui(rng, k, ["关于本社"], ["About"]), 15, fg, "chrome", bold=True)
    c.text(sx + 16, 122, ui(rng, k, ["{n} 位成员 · 公开小组"], ["{n} members · Public group"]).format(n=rng.randrange(300, 2400)), 12, grey, "meta")
    c.text(sx + 16, 148, ui(rng, k, ["管理员"], ["Admins"]), 12, grey, "chrome")
    for i, who in enumerate([d[3], d[4]]):
        face(c, sx + 16, 170 + i * 40, 28, who)
        c.text(sx + 54, 175 + i * 40, fit(c, who, 13, sw - 70), 13, fg, "meta")
    c.rect(sx, 284, sw, 200, (255, 255, 255), radius=8, outline=rule)
    c.text(sx + 16, 300, ui(rng, k, ["即将举行"], ["Upcoming events"]), 15, fg, "chrome", bold=True)
    events = pick(rng, k, [[("12月", "7", "藤面编织入门"), ("12月", "14", "年终聚餐")]],
                  [[("DEC", "7", "Intro to seat caning"), ("DEC", "14", "Christmas get-together")]])
    for i, (mon, day, what) in enumerate(events):
        ey = 334 + i * 70
        c.rect(sx + 16, ey, 48, 54, mix((255, 255, 255), accent, 0.14), radius=6)
        c.text(sx + 16 + (48 - c.width(mon, 10)) / 2, ey + 6, mon, 10, accent, "time")
        c.text(sx + 16 + (48 - c.width(day, 20, True)) / 2, ey + 22, day, 20, fg, "time", bold=True)
        for j, line in enumerate(wrap(c, what, 13, sw - 100)[:2]):
            c.text(sx + 76, ey + 8 + j * 20, line, 13, fg, "meta")
    return c, k["truth"]


def cx_bench_photo(rng, scale, fonts):
    """The workbench photographed: a drop-in seat with the workshop's job tag tied on (the client and the craftsman
    written in), cut swatches, tacks and a tape measure, a sticky note left for a colleague, and an index card
    handwritten to the designer with the request, signed by the asker under it."""
    k = content161(rng, *novel.item(rng, BENCH161), no_size=0.15)
    wood = rng.choice(WOODS161)
    c = Canvas(1040, 780, scale, wood, fonts)
    d = k["decoys"]
    planks(c, rng, 0, c.h, mix(wood, (255, 255, 255), 0.25))
    ink = (40, 38, 44)
    pen = rng.choice([(30, 50, 140), (30, 30, 36)])
    board = mix(wood, (0, 0, 0), 0.45)
    # the seat with its tag
    cover = rng.choice(COVERS161)
    c.rect(56, 54, 360, 300, board, radius=34)
    c.rect(48, 44, 360, 300, cover, radius=34)
    for i in range(0, 300, 6):
        c.rect(60, 50 + i, 336, 1, mix(cover, (0, 0, 0), 0.06))
    tx, ty, tw, th = 196, 170, 250, 190
    c.draw.line([(c.px(150), c.px(120)), (c.px(tx + 8), c.px(ty + 22))], fill=(230, 226, 214), width=c.px(2))
    c.draw.polygon([(c.px(tx), c.px(ty + 18)), (c.px(tx + 22), c.px(ty)), (c.px(tx + tw), c.px(ty)), (c.px(tx + tw), c.px(ty + th)),
                    (c.px(tx + 22), c.px(ty + th)), (c.px(tx), c.px(ty + th - 18))], fill=(232, 212, 164), outline=(150, 126, 84))
    c.circle(tx + 10, ty + 16, 12, (170, 140, 90))
    c.text(tx + 34, ty + 12, ui(rng, k, ["工单 No. {n}"], ["JOB No. {n}"]).format(n=rng.randrange(1000, 9999)), 13, ink, "chrome", bold=True)
    client = others161(rng, k, 1)[0]
    fields = [(ui(rng, k, ["客户"], ["Client"]), client), (ui(rng, k, ["物件"], ["Item"]), pick(rng, k, ["餐椅座垫 ×6"], ["6 drop-in seats"])),
              (ui(rng, k, ["工匠"], ["Bench"]), d[2])]
    for i, (label, value) in enumerate(fields):
        fy = ty + 44 + i * 46
        c.text(tx + 34, fy + 4, label, 12, ink, "chrome")
        c.rect(tx + 34, fy + 32, tw - 50, 1, ink)
        pen_text(c, HAND161, tx + 80, fy, in_pen(c, HAND161, fit, value, 17, tw - 96), 17, pen, "meta")
    # swatches, tacks and the tape
    for i in range(3):
        swatch(c, 60 + i * 96, 420, 84, 84, COVERS161[(COVERS161.index(cover) + i + 1) % len(COVERS161)], wood)
    for i in range(9):
        c.circle(rng.uniform(330, 470), rng.uniform(400, 520), 9, (60, 56, 54))
    tape(c, 0, c.h - 56, 560, start=rng.randrange(10, 60))
    # a print of the chair before it came in, to match the old cloth against
    c.rect(434, 536, 150, 176, board)
    c.rect(428, 528, 150, 176, (250, 250, 246))
    c.rect(438, 538, 130, 126, mix(rng.choice(COVERS161), (255, 255, 255), 0.6))
    armchair(c, 458, 548, 90, mix(cover, (130, 120, 110), 0.55), rng.choice(WOODS161))
    # a sticky note for a colleague
    nx, ny = 74, 560
    c.rect(nx + 4, ny + 5, 220, 120, board)
    c.rect(nx, ny, 220, 120, (250, 232, 120))
    note = pick(rng, k, ["{n}：\n弹簧绳在第二格抽屉", "{n}：\n气钉枪拿去修了"], ["{n}:\nspring twine is in drawer 2", "{n}:\nstaple gun's gone for repair"])
    yy = ny + 16
    for line in note.format(n=d[1]).split("\n"):
        for piece in in_pen(c, HAND161, wrap, line, 17, 190):
            pen_text(c, HAND161, nx + 14, yy, piece, 17, (40, 40, 40), "meta")
            yy += 30
    # the index card
    written = in_pen(c, HAND161, wrap, asked(rng, k, joined=True), 20, 400)
    cx, cy, cw = 540, 60, 450
    ch = 190 + 36 * len(written)
    c.rect(cx + 6, cy + 8, cw, ch, board)
    c.rect(cx, cy, cw, ch, (253, 253, 250))
    c.rect(cx, cy + 48, cw, 2, (226, 120, 120))
    for j in range(int((ch - 100) // 36) + 1):
        c.rect(cx, cy + 90 + j * 36, cw, 1, (182, 202, 230))
    pen_text(c, HAND161, cx + 20, cy + 14, pick(rng, k, ["给 {n}（设计）："], ["For {n} (design):"]).format(n=d[0]), 19, pen, "meta")
    y = cy + 60  # the writing sits on the card's lines
    for line in written:
        pen_text(c, HAND161, cx + 22, y, line, 20, pen, "body")
        y += 36
    pen_text(c, HAND161, cx + 22, y, pick(rng, k, ["辛苦了！"], ["Thank you!"]), 19, pen, "meta")
    sign = "—— " + k["asker"]
    pen_text(c, HAND161, cx + cw - 40 - in_pen(c, HAND161, lambda c: c.width(sign, 20)), y + 38, sign, 20, pen, "sender")
    # a pair of shears left across the bench
    c.draw.line([(c.px(690), c.px(620)), (c.px(900), c.px(700))], fill=(150, 154, 160), width=c.px(10))
    c.draw.line([(c.px(690), c.px(660)), (c.px(900), c.px(694))], fill=(130, 134, 140), width=c.px(10))
    c.circle(640, 590, 56, (30, 30, 34))
    c.circle(652, 602, 32, mix(wood, (255, 255, 255), 0.25))
    c.circle(630, 650, 56, (30, 30, 34))
    c.circle(642, 662, 32, mix(wood, (255, 255, 255), 0.25))
    photographed(c, rng)
    return c, k["truth"]


def cx_briefing_invite(rng, scale, fonts):
    """A desktop calendar's week with an invite's details open beside it: the asker organised a short briefing with
    the designer and wrote the request in its description; the guests with their answers, the other events of the
    week carrying other names. The briefing's own time is not the deadline."""
    k = content161(rng, *novel.item(rng, INVITE161))
    c = Canvas(1340, 820, scale, (255, 255, 255), fonts)
    fg, grey, rule = (32, 33, 36), (100, 104, 110), (228, 230, 234)
    accent = rng.choice([(26, 115, 232), (11, 128, 67), (170, 60, 120)])
    d = k["decoys"]
    me = d[0]
    c.rect(0, 0, c.w, 60, (255, 255, 255))
    c.rect(0, 60, c.w, 1, rule)
    c.rect(20, 16, 28, 28, accent, radius=5)
    c.text(60, 18, ui(rng, k, ["日历"], ["Calendar"]), 19, fg, "chrome")
    c.text(180, 20, ui(rng, k, ["今天    <    >    2025年11月"], ["Today    <    >    November 2025"]), 15, fg, "chrome")
    c.text_right(c.w - 70, 22, ui(rng, k, ["日   周   月"], ["Day   Week   Month"]), 13, grey, "chrome")
    face(c, c.w - 50, 14, 32, me)
    # the month and the calendars
    c.text(24, 80, ui(rng, k, ["2025年11月"], ["November 2025"]), 13, fg, "chrome", bold=True)
    for i, dn in enumerate(ui(rng, k, [["一", "二", "三", "四", "五", "六", "日"]], [["M", "T", "W", "T", "F", "S", "S"]])):
        c.text(26 + i * 26, 106, dn, 11, grey, "chrome")
    for n in range(30):
        row, col = divmod(n + 5, 7)
        if n + 1 in (17, 18, 19, 20, 21):
            c.rect(20 + col * 26, 124 + row * 24, 24, 22, mix((255, 255, 255), accent, 0.12), radius=4)
        c.text(32 + col * 26 - c.width(str(n + 1), 11) / 2, 128 + row * 24, str(n + 1), 11, fg, "time")
    c.text(24, 290, ui(rng, k, ["我的日历"], ["My calendars"]), 13, fg, "chrome", bold=True)
    cals = [ui(rng, k, ["工作"], ["Work"]), ui(rng, k, ["工坊排期"], ["Workshop bookings"]),
            ui(rng, k, ["{n} 的日历"], ["{n}'s calendar"]).format(n=d[1])]
    for i, cal in enumerate(cals):
        c.rect(24, 318 + i * 28, 14, 14, [accent, (230, 140, 40), (120, 90, 180)][i], radius=3)
        c.text(46, 316 + i * 28, fit(c, cal, 12, 150), 12, fg, "meta")
    # the week
    gx, gw = 262, 520
    top, hh = 120, 62
    days = ui(rng, k, [["周一 17", "周二 18", "周三 19", "周四 20", "周五 21"]], [["Mon 17", "Tue 18", "Wed 19", "Thu 20", "Fri 21"]])
    cw = gw / 5
    for i, dname in enumerate(days):
        c.text(gx + i * cw + 10, 80, dname, 13, fg if i != 1 else accent, "time", bold=i == 1)
    for i in range(11):
        yy = top + i * hh
        c.rect(gx, yy, gw, 1, rule)
        c.text_right(gx - 8, yy - 7, "%02d:00" % (8 + i) if not k["ui_en"] else "%d %s" % ((7 + i) % 12 + 1, "AM" if 8 + i < 12 else "PM"),
                     10, grey, "time")
    for i in range(6):
        c.rect(gx + i * cw, top, 1, 10 * hh, rule)
    client = others161(rng, k, 1)[0]
    brief_title = capital(pick(rng, k, ["{d}碰头", "聊聊{d}"], ["{d}: quick run-through", "Ten minutes on the {d}"]).format(d=k["deliverable"]))
    events = [(0, 9, 1, ui(rng, k, ["工坊例会"], ["Workshop meeting"]), (226, 240, 226)),
              (1, 10.5, 1, ui(rng, k, ["取件：{n}"], ["Collection: {n}"]).format(n=client), (255, 236, 210)),
              (2, 14, 1.5, ui(rng, k, ["面料商来访 · {n}"], ["Fabric rep · {n}"]).format(n=d[4]), (236, 228, 250)),
              (3, 15, 0.5, brief_title, mix((255, 255, 255), accent, 0.25)),
              (4, 11, 1, ui(rng, k, ["样稿送印刷厂"], ["Proofs to the printer"]), (226, 236, 250))]
    for day, start, length, title, colour in events:
        ex, ey = gx + day * cw + 3, top + (start - 8) * hh + 2
        c.rect(ex, ey, cw - 6, length * hh - 4, colour, radius=4)
        c.rect(ex, ey, 3, length * hh - 4, mix(colour, (0, 0, 0), 0.4))
        room = max(1, int(length * 2))
        shown = wrap(c, title, 11, cw - 18)
        if len(shown) > room:  # the block cuts its title
            rest = title
            for line in shown[:room - 1]:
                rest = rest[rest.find(line) + len(line):]
            shown = shown[:room - 1] + [fit(c, rest.strip(), 11, cw - 18)]
        for j, line in enumerate(shown):
            c.text(ex + 8, ey + 4 + j * 15, line, 11, fg, "meta")
    # the invite's details
    px = gx + gw + 30
    pw = c.w - px - 24
    c.rect(px, 76, pw, c.h - 96, (255, 255, 255), radius=10, outline=rule)
    x, w = px + 24, pw - 48
    c.rect(x, 98, 16, 16, accent, radius=4)
    y = lines_at(c, x + 28, 94, brief_title, 18, fg, "meta", w - 28, 1.4, bold=True) + 4
    c.text(x + 28, y, ui(rng, k, ["11月20日 周四 · 15:00 – 15:30"], ["Thursday 20 November · 3:00 – 3:30 PM"]), 13, grey, "time")
    y += 24
    c.text(x + 28, y, pick(rng, k, ["工坊二楼会客室", "视频会议"], ["Upstairs meeting room", "Video call"]), 13, grey, "meta")
    y += 38
    c.text(x, y + 6, ui(rng, k, ["组织者"], ["Organiser"]), 12, grey, "chrome")
    face(c, x + 90, y, 30, k["asker"])
    c.text(x + 130, y + 6, fit(c, k["asker"], 14, w - 130), 14, fg, "sender", bold=True)
    y += 46
    guests = [(me, ui(rng, k, ["已接受"], ["Accepted"])), (d[1], ui(rng, k, ["待定"], ["Maybe"])), (d[2], ui(rng, k, ["未回复"], ["Awaiting"]))]
    c.text(x, y, ui(rng, k, ["参加者（{n}）"], ["Guests ({n})"]).format(n=len(guests) + 1), 12, grey, "chrome")
    y += 26
    for who, answer in guests:
        face(c, x + 90, y, 26, who)
        c.text(x + 126, y + 4, fit(c, who, 13, w - 220), 13, fg, "meta")
        c.text_right(x + w, y + 5, answer, 11, grey, "chrome")
        y += 34
    c.rect(x, y + 6, w, 1, rule)
    y += 22
    c.text(x, y, ui(rng, k, ["描述"], ["Description"]), 12, grey, "chrome")
    y += 24
    y = lines_at(c, x, y, pick(rng, k, ["半小时就够，先对一下要点：", "简单碰一下："], ["Half an hour should do. What I'm after:",
                                                                   "Just a quick one:"]), 14, fg, "meta", w, 1.6)
    y = lines_at(c, x, y, asked(rng, k, joined=rng.random() < 0.5), 14, fg, "body", w, 1.6) + 8
    y = lines_at(c, x, y, pick(rng, k, ["以前做过的几件放在共享盘里了。"], ["Photos of past pieces are on the shared drive."]), 14, fg, "meta",
                 w, 1.6)
    by = c.h - 70
    c.text(x, by - 30, ui(rng, k, ["是否参加？"], ["Going?"]), 12, grey, "chrome")
    bx = x
    for i, label in enumerate(ui(rng, k, [["接受", "暂定", "拒绝"]], [["Yes", "Maybe", "No"]])):
        bw = c.width(label, 13) + 34
        c.rect(bx, by, bw, 32, accent if i == 0 else (255, 255, 255), radius=16, outline=None if i == 0 else rule)
        c.text(bx + 17, by + 7, label, 13, (255, 255, 255) if i == 0 else fg, "chrome")
        bx += bw + 10
    return c, k["truth"]


def cx_album_share(rng, scale, fonts):
    """A photo library on a desktop, dimmed under a shared album's invitation: the asker "shared an album with you",
    the album's first photos and her message with the request, who else has joined; the albums others share in the
    sidebar and a like from a colleague in the corner."""
    k = content161(rng, *novel.item(rng, ALBUM161))
    c = Canvas(1280, 800, scale, (250, 250, 250), fonts)
    fg, grey, rule = (30, 30, 32), (110, 110, 116), (226, 226, 230)
    accent = rng.choice([(0, 122, 255), (230, 90, 60), (50, 140, 100)])
    d = k["decoys"]
    me = d[0]
    c.rect(0, 0, 230, c.h, (238, 238, 240))
    c.text(22, 20, ui(rng, k, ["照片"], ["Photos"]), 17, fg, "chrome", bold=True)
    side = [ui(rng, k, ["图库"], ["Library"]), ui(rng, k, ["回忆"], ["Memories"]), ui(rng, k, ["收藏"], ["Favourites"])]
    y = 64
    for i, s in enumerate(side):
        if i == 0:
            c.rect(10, y - 5, 210, 28, mix((238, 238, 240), accent, 0.2), radius=6)
        c.text(26, y, s, 13, fg, "chrome")
        y += 32
    y += 14
    c.text(22, y, ui(rng, k, ["共享相簿"], ["Shared albums"]), 12, grey, "chrome", bold=True)
    y += 28
    shared = [(pick(rng, k, ["面料到货", "客户的老椅子"], ["Fabric deliveries", "Clients' old chairs"]), d[1]),
              (pick(rng, k, ["工坊 2025", "开放日现场"], ["Workshop 2025", "Open day"]), d[3]),
              (pick(rng, k, ["漆面试色", "木料堆"], ["Finish tests", "Timber stack"]), d[4])]
    for name, owner in shared:
        c.rect(22, y, 30, 30, mix(rng.choice(COVERS161), (255, 255, 255), 0.3), radius=5)
        c.text(62, y - 1, fit(c, name, 13, 150), 13, fg, "meta")
        c.text(62, y + 17, fit(c, owner, 11, 150), 11, grey, "meta")
        y += 48
    c.rect(230, 0, c.w - 230, 56, (255, 255, 255))
    c.rect(230, 56, c.w - 230, 1, rule)
    c.text(252, 17, ui(rng, k, ["图库"], ["Library"]), 17, fg, "chrome", bold=True)
    c.text(420, 20, ui(rng, k, ["年   月   日   全部照片"], ["Years   Months   Days   All photos"]), 13, grey, "chrome")
    face(c, c.w - 48, 12, 32, me)
    # the grid of photos
    size, gap = 150, 8
    for row in range(5):
        for col in range(6):
            x, y = 252 + col * (size + gap), 72 + row * (size + gap)
            if y > c.h:
                break
            tone = rng.choice(COVERS161)
            c.rect(x, y, size, size, mix(tone, (255, 255, 255), 0.6))
            kind = rng.random()
            if kind < 0.5:
                armchair(c, x + 30, y + 14, 90, tone, rng.choice(WOODS161))
            elif kind < 0.8:
                swatch(c, x + 20, y + 20, size - 40, size - 40, tone, mix(tone, (255, 255, 255), 0.6))
            else:
                c.rect(x, y + size * 0.55, size, size * 0.45, rng.choice(WOODS161))
    c.image = Image.blend(c.image, Image.new("RGB", c.image.size, (0, 0, 0)), 0.4)  # the library stays legible behind the card
    c.draw = ImageDraw.Draw(c.image)
    # the invitation
    album = pick(rng, k, ["{d} 素材", "{d}（参考照片）"], ["{D} - photos", "{D} refs"]).format(d=k["deliverable"], D=capital(k["deliverable"]))
    note = asked(rng, k, joined=rng.random() < 0.6)
    mw = 540
    nlines = wrap(c, note, 14, mw - 104)
    mh = 366 + 22 * len(nlines)
    mx, my = (c.w + 230 - mw) / 2, max(70, (c.h - mh) / 2)
    c.rect(mx + 4, my + 6, mw, mh, (20, 20, 22), radius=14)
    c.rect(mx, my, mw, mh, (255, 255, 255), radius=14)
    face(c, mx + (mw - 56) / 2, my + 24, 56, k["asker"])
    verb = ui(rng, k, ["{n} 邀请你加入共享相簿"], ["{n} shared an album with you"]).format(n=k["asker"])
    vw = c.width(verb, 16, True)
    named(c, mx + (mw - vw) / 2, my + 92, verb, k["asker"], 16, fg, "meta", bold=True)
    aw = c.width(fit(c, album, 13, mw - 60), 13)
    c.text(mx + (mw - aw) / 2, my + 118, fit(c, album, 13, mw - 60), 13, grey, "meta")
    cover, wood = rng.choice(COVERS161), rng.choice(WOODS161)
    for j in range(3):
        x = mx + (mw - 3 * 110 - 16) / 2 + j * 118
        c.rect(x, my + 148, 110, 76, mix(cover, (255, 255, 255), 0.55 + 0.1 * j), radius=6)
        armchair(c, x + 32, my + 152, 46, mix(cover, (120, 110, 100), 0.3 * j), wood)
    y = my + 242
    c.rect(mx + 36, y - 6, mw - 72, 22 * len(nlines) + 16, (244, 244, 246), radius=8)
    for line in nlines:
        c.text(mx + 50, y + 2, line, 14, fg, "body")
        y += 22
    y += 22
    joined = ui(rng, k, ["{a}、{b} 已加入"], ["{a} and {b} have joined"]).format(a=d[2], b=d[5])
    c.text(mx + (mw - c.width(fit(c, joined, 12, mw - 60), 12)) / 2, y, fit(c, joined, 12, mw - 60), 12, grey, "meta")
    y += 34
    labels = ui(rng, k, [["拒绝", "接受"]], [["Decline", "Accept"]])
    bw = (mw - 90) / 2
    for i, label in enumerate(labels):
        bx = mx + 36 + i * (bw + 18)
        c.rect(bx, y, bw, 38, accent if i else (236, 236, 240), radius=10)
        c.text(bx + (bw - c.width(label, 14)) / 2, y + 9, label, 14, (255, 255, 255) if i else fg, "chrome")
    # a like from a colleague, in the corner
    tw = 300
    tx, ty = c.w - tw - 20, 70
    c.rect(tx, ty, tw, 58, (252, 252, 253), radius=10)
    face(c, tx + 12, ty + 13, 32, d[2])
    c.text(tx + 54, ty + 10, fit(c, d[2], 13, tw - 70), 13, fg, "meta", bold=True)
    c.text(tx + 54, ty + 30, fit(c, ui(rng, k, ["赞了你的照片"], ["liked your photo"]), 12, tw - 70), 12, grey, "chrome")
    return c, k["truth"]


LOOKS161 = {name[3:]: f for name, f in globals().items() if name.startswith("cx_")}


if __name__ == "__main__":
    novel.main_of(LOOKS161, "novel161.")
