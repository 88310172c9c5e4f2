#!/usr/bin/python3 -B
"""A hundred-and-eighty-second group of screens, all from embroidery and quilting circles (a
member's one-to-one chat on a phone with a voice message turned to text and a
forwarded chat history in it, the guild committee's desktop team channel with a
message's thread open beside it, a desktop calendar's week with one event's
details open, the circle's newsletter draft in an online document with its
comment column, the show preparations board with a card open over it, an
online form's responses open on one member's answers, the cutting table
photographed with a handwritten note left on the mat, an embroidery shop's
product page with its customer questions open), with names, deliverables,
asks, sizes, deadlines, labels and chatter of their own.

For evaluation only: these looks and this vocabulary are never trained or
tuned on, so the score on them is a check of how far the engine reads screens
it was not fitted to. Keep this file out of every training command; score
the set once.

  /usr/bin/python3 -B novel182.py --out DIR [--seed novel182] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel182.<look>", held out), so score.py reads the set
unchanged.
"""

from PIL import Image, ImageDraw

import gen
import novel
from draw import Canvas
from novel import asked, capital, chip, due, face, lines_at, mix, pick, wrap
from novel5 import comment_cards, fit, share_bar, ui
from novel16 import in_pen, named, pen_text, photographed
from novel130 import hide_under
from novel160 import line, poly

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

COMMON182 = "邓汪范沈姚许"
RARE182 = "线绳"
GIVEN182 = ["绮绒", "缎心", "绫月", "纫苓", "丝蕴", "绡雪", "缕青", "绒暖", "纨素", "绢宁", "缃荷", "绯棉", "绣棠", "针禾"]
EN_FIRST182 = ["Beulah", "Ozella", "Lettie", "Verda", "Alvina", "Dovie", "Permelia", "Rosella", "Clarinda", "Zebulon", "Josiah", "Asa"]
EN_LAST182 = ["Pettibone", "Honeycutt", "Tillery", "Satterfield", "Ledbetter", "Blalock", "Hollowell", "Puckett", "Stooksbury",
              "Sowden"]
PINYIN182 = ["Deng Qirong", "Wang Duanxin", "Fan Renling", "Shen Lingyue", "Yao Xianghe", "Xu Juanning"]

ASKS182 = ["想麻烦设计帮忙描个{d}", "{d}可否请设计出一稿", "社里姐妹们想要一份{d}，辛苦啦", "拜托设计给咱们出一版{d}的稿子"]
EN_ASKS182 = ["Could design tack together a {d} for us?", "Would design take a crack at a {d}?", "The circle would dearly love a {d}",
              "If design has a spare moment, we'd love a {d}"]
# a customer writes to the shop about a gift of her own
SHOP_ASKS182 = ["能帮我设计一个{d}吗", "想请店里的设计师画个{d}", "可以给我定制{d}吗"]
EN_SHOP_ASKS182 = ["Could your designer sketch me a {d}?", "Is it possible to have a {d} designed?", "I'm hoping you could design a {d}"]
# hangings and drapes are measured large, tickets and labels small, handouts as pages, posts in pixels, stitching by the
# hoop's field, a quilt's blocks and the quilt itself by the cloth
LARGE182 = ([("宽2.6米 高0.85米", "2.6m×0.85m"), ("245×105厘米", "245cm×105cm"), ("1850×720mm", "1850mm×720mm"), ("A2 挂墙上", "A2")],
            [("2.6 m wide by 0.85 m tall", "2.6m×0.85m"), ("245 x 105 cm", "245cm×105cm"), ("1850 x 720 mm", "1850mm×720mm"),
             ("A2, for the wall", "A2")])
SMALL182 = ([("57×87毫米", "57mm×87mm"), ("6.2×9.3cm", "6.2cm×9.3cm"), ("93×53毫米", "93mm×53mm"), ("A7 硬卡纸", "A7")],
            [("57 x 87 mm", "57mm×87mm"), ("6.2 by 9.3 cm", "6.2cm×9.3cm"), ("93 x 53 mm", "93mm×53mm")])
PAGE182 = ([("A5 订成小册 12页", "A5"), ("202×202毫米 方本", "202mm×202mm"), ("A4 两面都要印", "A4")],
           [("A5, stapled, twelve pages", "A5"), ("202 x 202 mm, square-bound", "202mm×202mm"), ("A4, printed on each side", "A4")])
SCREEN182 = ([("1134*1512 竖图", "1134×1512"), ("1620*530 横图", "1620×530"), ("1188*1585", "1188×1585")],
             [("1134 by 1512 pixels", "1134×1512"), ("1620 x 530 for the page header", "1620×530"), ("1188 x 1585", "1188×1585")])
HOOP182 = ([("14×20cm", "14cm×20cm"), ("110×110毫米", "110mm×110mm"), ("170×250mm", "170mm×250mm")],
           [("14 x 20 cm", "14cm×20cm"), ("110 x 110 mm", "110mm×110mm"), ("170 by 250 mm", "170mm×250mm")])
BLOCK182 = ([("每块 32×32厘米", "32cm×32cm"), ("27×27cm 一块", "27cm×27cm")],
            [("32 x 32 cm a block", "32cm×32cm"), ("27 by 27 cm per block", "27cm×27cm")])
QUILT182 = ([("宽1.55米 长2.05米", "1.55m×2.05m"), ("185×225厘米", "185cm×225cm")],
            [("1.55 m by 2.05 m", "1.55m×2.05m"), ("185 x 225 cm", "185cm×225cm")])
# what each look's asker is most likely to want, each with the sizes it is measured in
DM182 = [(("绣友会入会须知卡", "入会须知"), ("newcomers' how-we-meet card", "how-we-meet card"), [SMALL182, PAGE182]),
         (("开放缝纫日海报", "开放缝纫日"), ("open sewing afternoon poster", "sewing afternoon"), [SCREEN182, LARGE182]),
         (("十字绣图纸封面", "图纸封面"), ("cross-stitch chart cover", "chart cover"), [PAGE182])]
CHANNEL182 = [(("绣展逛展路线图", "逛展路线"), ("visitors' show trail map", "show trail"), [PAGE182, LARGE182]),
              (("评审计分表", "计分表"), ("judges' scoring sheet", "scoring sheet"), [PAGE182]),
              (("观众投票券", "投票券"), ("viewers' choice ballot", "viewers' choice"), [SMALL182])]
INVITE182 = [(("工作坊材料包封签", "材料包"), ("workshop kit label", "kit label"), [SMALL182]),
             (("贴布绣课堂笔记页", "课堂笔记"), ("appliqué class notes sheet", "class notes"), [PAGE182]),
             (("线上针法课封面", "针法课"), ("online stitch class cover image", "stitch class"), [SCREEN182])]
DOC182 = [(("图样册封面", "图样册"), ("pattern booklet cover", "pattern booklet"), [PAGE182]),
          (("针法示意插图", "针法示意"), ("set of stitch diagrams", "stitch diagrams"), [PAGE182, SCREEN182]),
          (("会讯报头", "会讯报头"), ("newsletter title banner", "title banner"), [PAGE182, SCREEN182])]
BOARD182 = [(("义卖桌价签", "价签"), ("sale table swing tags", "table swing tags"), [SMALL182]),
            (("展厅入口拱门挂布", "拱门挂布"), ("entrance arch drape", "arch drape"), [LARGE182]),
            (("参展作品简介卡", "作品简介卡"), ("exhibit description cards", "description cards"), [SMALL182, PAGE182])]
FORM182 = [(("纪念被签名布块排版", "签名布块"), ("autograph patch layout for the memory quilt", "autograph patch"), [BLOCK182]),
           (("慈善被布标", "布标"), ("charity quilt label", "quilt label"), [SMALL182, HOOP182]),
           (("百家被中心图案", "中心图案"), ("centre panel for the group quilt", "centre panel"), [QUILT182, BLOCK182])]
TABLE182 = [(("换布日告示", "换布日"), ("fabric swap notice", "fabric swap"), [LARGE182, PAGE182]),
            (("绣绷外借登记表", "外借登记"), ("hoop lending sign-out sheet", "sign-out sheet"), [PAGE182]),
            (("社团旗", "社团旗"), ("procession banner for the circle", "procession banner"), [LARGE182])]
SHOP182 = [(("姓名首字母绣样", "首字母"), ("initials in a wreath", "initials in a wreath"), [HOOP182]),
           (("狗狗肖像绣稿", "狗狗肖像"), ("stitched portrait of our dog", "portrait of our dog"), [HOOP182]),
           (("婚礼日期绣框图样", "婚礼日期"), ("wedding date hoop design", "wedding date"), [HOOP182])]

SIZE_FORMS182 = ["大小就按{s}", "尺幅拿{s}来算", "整幅做{s}"]
EN_SIZE_FORMS182 = ["drawn up to {s}", "sized out at {s}", "worked out at {s}"]
DEADLINES182 = [("秋季绣展开幕前", "秋季绣展开幕"), ("11月9日中午前", "11月9日中午"), ("周四绣聚前", "周四绣聚"),
                ("社区义卖日前", "社区义卖日"), ("评审入场前", "评审入场"), ("十周年茶会前", "十周年茶会")]
EN_DEADLINES182 = [("before the autumn show opens", "autumn show opens"), ("by twenty to one on the 9th", "twenty to one on the 9th"),
                   ("ahead of Thursday's sewing bee", "Thursday's sewing bee"), ("before the charity sale", "charity sale"),
                   ("by the time the judges come in", "judges come in"), ("before the tenth anniversary tea", "tenth anniversary tea")]
DEADLINE_FORMS182 = ["{t}好拿去用", "{t}请一定弄妥", "{t}交到社里就成"]
EN_DEADLINE_FORMS182 = ["on the table {t}", "{t}, if you can wangle it", "sorted out {t}"]
# a customer's dates are her family's, not the circle's
SHOP_DEADLINES182 = ([("女儿婚礼前", "女儿婚礼"), ("11月29日前", "11月29日"), ("我妈七十大寿前", "我妈七十大寿")],
                     [("before my daughter's wedding", "my daughter's wedding"), ("by the 29th of November", "29th of November"),
                      ("in time for Mum's seventieth", "Mum's seventieth")])
SHOP_DEADLINE_FORMS182 = (["盼着{t}能做好", "{t}要当礼物送出去", "{t}能到手就行"],
                          ["so it's with me {t}", "I'd love it {t}", "I'd be grateful to have it {t}"])
CHATTER182 = ["谁借走了那把大剪刀", "熨斗的温控又不灵了", "柜子里的红色绣线快用完了", "活动室周四要提前锁门", "新到的铺棉放在储物间"]
EN_CHATTER182 = ["Who borrowed the big shears?", "The iron's thermostat is playing up again",
                 "We're nearly out of red floss in the cupboard",
                 "The hall locks early on Thursday", "New wadding is in the store room"]
ACKS182 = ["好，先把布样拍给我", "收到，周末前出两个方向", "行，我照上回的配色改", "没问题，上面的字谁来定？"]
EN_ACKS182 = ["Sure, send me a photo of the fabric", "Two ideas by the weekend", "I'll start from last time's colours",
              "Happy to, who's settling the wording?"]


person182 = novel.person_of(EN_FIRST182, EN_LAST182, PINYIN182, ["Deng", "Wang", "Fan"], RARE182, COMMON182, GIVEN182,
                            rare_share=0.02)


WORDS182 = dict(person=person182, asks=(ASKS182, EN_ASKS182), deadlines=(DEADLINES182, EN_DEADLINES182),
                size_forms=(SIZE_FORMS182, EN_SIZE_FORMS182), deadline_forms=(DEADLINE_FORMS182, EN_DEADLINE_FORMS182),
                mend=novel.as_written)


content182 = novel.content_of(WORDS182, EN_FIRST182, EN_LAST182)
shop182 = novel.content_of(dict(WORDS182, asks=(SHOP_ASKS182, EN_SHOP_ASKS182), deadlines=SHOP_DEADLINES182,
                                deadline_forms=SHOP_DEADLINE_FORMS182), EN_FIRST182, EN_LAST182)


def when182(rng, k):
    return ui(rng, k, ["刚刚", "12分钟前", "21:03", "昨天 16:47"], ["just now", "12 min ago", "9:03 PM", "Yesterday 4:47 PM"])


def others182(rng, k, n):
    """n more people of the screen (members, teachers, customers) who are neither the asker nor a decoy."""
    return novel.others(rng, k, n, person182)


HAND182 = ("/usr/share/fonts/opentype/noto/NotoSerifCJK-Medium.ttc", 2, "/usr/share/fonts/opentype/noto/NotoSerifCJK-Medium.ttc", 2)
CIRCLE182 = (["青绒绣友会", "南巷拼缝社", "月桥针线会"], ["Tansyfield Quilters", "Gorsebrook Stitchers", "Mossgate Sewing Circle"])
SHOPS182 = (["缃叶绣坊", "绒花手作"], ["Wrenfold Stitchworks", "Pipit & Purl Embroidery"])
CLOTHS182 = [(196, 60, 70), (40, 90, 150), (230, 180, 60), (60, 130, 90), (150, 90, 160), (230, 130, 90)]
LINEN = (244, 238, 222)


# ---------------------------------------------------------------- what the trade's pictures are drawn with

def star_block(c, x, y, s, ground, star, centre, seam=None):
    """A patchwork star block: nine patches, the middle one plain, a point in each edge patch, seams between."""
    u = s / 3
    c.rect(x, y, s, s, ground)
    c.rect(x + u, y + u, u, u, centre)
    poly(c, [(x + u, y + u), (x + 2 * u, y + u), (x + 1.5 * u, y)], star)
    poly(c, [(x + u, y + 2 * u), (x + 2 * u, y + 2 * u), (x + 1.5 * u, y + s)], star)
    poly(c, [(x + u, y + u), (x + u, y + 2 * u), (x, y + 1.5 * u)], star)
    poly(c, [(x + 2 * u, y + u), (x + 2 * u, y + 2 * u), (x + s, y + 1.5 * u)], star)
    seam = seam or mix(ground, (0, 0, 0), 0.25)
    for i in range(1, 3):
        line(c, [(x + i * u, y), (x + i * u, y + s)], seam)
        line(c, [(x, y + i * u), (x + s, y + i * u)], seam)


def hoop(c, x, y, d, cloth, flowers):
    """An embroidery hoop seen from the front: the wooden rings, the screw at the top, the cloth and a few stitched
    flowers on their stems."""
    wood = (196, 150, 96)
    c.rect(x + d / 2 - 7, y - 12, 14, 16, mix(wood, (0, 0, 0), 0.2), radius=3)
    c.circle(x, y, d, wood)
    c.circle(x + 5, y + 5, d - 10, mix(wood, (255, 255, 255), 0.25))
    c.circle(x + 10, y + 10, d - 20, cloth)
    green = (70, 120, 70)
    for i, colour in enumerate(flowers):
        fx = x + d * (0.3 + 0.2 * i)
        fy = y + d * (0.36 + 0.08 * (i % 2))
        line(c, [(fx + d * 0.05, fy + d * 0.08), (x + d * 0.5, y + d * 0.78)], green, 2)
        for dx, dy in ((-1, 0), (1, 0), (0, -1), (0, 1)):
            c.circle(fx + dx * d * 0.04, fy + dy * d * 0.04, d * 0.1, colour)
        c.circle(fx + d * 0.025, fy + d * 0.025, d * 0.05, (240, 210, 80))


def spool(c, x, y, w, h, thread):
    """A reel of thread standing up: its wooden ends and the wound thread between."""
    wood = (210, 176, 128)
    c.rect(x, y, w, 8, wood, radius=3)
    c.rect(x + 4, y + 8, w - 8, h - 16, thread)
    for j in range(int((h - 16) // 5)):
        c.rect(x + 4, y + 10 + j * 5, w - 8, 1, mix(thread, (0, 0, 0), 0.2))
    c.rect(x, y + h - 8, w, 8, wood, radius=3)


# ---------------------------------------------------------------- looks

def cx_member_dm(rng, scale, fonts):
    """A member's one-to-one chat on the designer's phone, the member (the asker) named only in the chat's title
    bar: the phone's owner on the right, unnamed; the member's messages on the left, a forwarded history of the
    committee's group chat with other members' lines in it, a photo of a star block now and then, a voice message
    with its words turned to text holding the request, and a colleague named to bring the fabric. The oldest
    messages scroll away when the voice message would not fit."""
    k = content182(rng, *novel.item(rng, DM182))
    _, th = gen.theme(rng)
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey = th["text"], th["grey"]
    d = k["decoys"]
    me = d[0]
    circle = pick(rng, k, *CIRCLE182)
    gen.status_bar(c, th, rng)
    gen.title_bar(c, th, rng, 28, k["asker"], "sender")
    record = (ui(rng, k, ["「{c}理事群」的聊天记录"], ["Chat history: {c} committee"]).format(c=circle),
              ["%s%s%s" % (d[1], "：" if not k["english"] else ": ", pick(rng, k, CHATTER182, EN_CHATTER182)),
               "%s%s%s" % (d[2], "：" if not k["english"] else ": ",
                           pick(rng, k, ["这事得找设计帮忙，{n}你去问问？", "上回那版是手画的，大家都说该换了"],
                                ["We ought to ask design, {n}, could you?", "Last year's was hand-drawn, time for a proper one"])
                           .format(n=k["asker"])),
               "%s%s%s" % (d[3], "：" if not k["english"] else ": ", pick(rng, k, ["+1", "我同意"], ["Agreed", "Hear, hear"]))])
    items = [("time", ui(rng, k, ["周二 19:40"], ["Tue 7:40 PM"]), "time"),
             ("me", pick(rng, k, ["周四的绣聚我可能晚点到", "上次借的绣绷我放活动室了"],
                         ["I might be late for Thursday's bee", "I left the hoop I borrowed at the hall"]), "meta"),
             ("them", pick(rng, k, ["今晚理事们说起这事了，记录转你看看", "群里聊了一圈，你先看看"],
                           ["The committee was talking about it tonight, here's the chat", "Have a look at what the group said"]), "meta"),
             ("record", "", "meta"),
             ("time", when182(rng, k), "time")]
    if rng.random() < 0.6:
        items.append(("photo", "", "meta"))
    items.append(("voice", asked(rng, k, joined=True), "body"))
    items.append(("me", pick(rng, k, ACKS182, EN_ACKS182), "meta"))
    items.append(("them", pick(rng, k, ["布样我让{n}周四带给你", "配色的事可以问问{n}"],
                              ["I'll get {n} to bring the fabric on Thursday", "{n} has views on the colours, ask her"]).format(n=d[4]),
                  "meta"))
    cloth = rng.sample(CLOTHS182, 2)

    def feed(c, items, y):
        for kind, text, role in items:
            if kind == "time":
                c.text((c.w - c.width(text, 11)) / 2, y, text, 11, grey, role)
                y += 26
                continue
            if kind == "me":
                face(c, c.w - 48, y, 36, me)
                y = novel.bubble(c, 0, y, text, 14, 230, fg, th["own"], role, right=c.w - 56) + 14
                continue
            face(c, 12, y, 36, k["asker"])
            if kind == "record":
                head = wrap(c, record[0], 13, 226)[:2]
                h = 54 + 18 * len(head) + 20 * len(record[1])
                c.rect(56, y, 250, h, th["other"], radius=8)
                for j, ln in enumerate(head):
                    c.text(68, y + 10 + j * 18, ln, 13, fg, "meta", bold=True)
                yy = y + 16 + 18 * len(head)
                for ln in record[1]:
                    c.text(68, yy, fit(c, ln, 12, 226), 12, grey, "quote")
                    yy += 20
                c.rect(64, y + h - 28, 234, 1, mix(th["other"], fg, 0.12))
                c.text(68, y + h - 21, ui(rng, k, ["聊天记录"], ["Chat history"]), 11, grey, "chrome")
                y += h + 14
            elif kind == "photo":
                c.rect(56, y, 170, 170, cloth[0], radius=6)
                star_block(c, 66, y + 10, 150, LINEN, cloth[0], cloth[1])
                y += 184
            elif kind == "voice":
                secs = 14 + len(text) // 4
                w = min(200, 70 + secs * 2)
                c.rect(56, y, w, 40, th["other"], radius=8)
                for j in range(3):  # the sound's arcs
                    c.draw.arc([c.px(66 - j * 5), c.px(y + 12 - j * 4), c.px(80 + j * 5), c.px(y + 28 + j * 4)], -50, 50, fill=fg,
                               width=max(1, c.px(2)))
                c.text(56 + w + 8, y + 12, '%d"' % secs, 12, grey, "meta")
                c.circle(56 + w + 36, y + 17, 7, (230, 60, 50))
                lines = wrap(c, text, 14, 230)
                h = 20 + len(lines) * 20
                c.rect(56, y + 46, 254, h, mix(th["other"], th["bg"], 0.4), radius=8)
                yy = y + 56
                for ln in lines:
                    c.text(66, yy, ln, 14, fg, role)
                    yy += 20
                y += 46 + h + 14
            else:
                y = novel.bubble(c, 56, y, text, 14, 250, fg, th["other"], role) + 14
        return y

    while feed(Canvas(c.w, 3000, 1, th["bg"], fonts), items, 86) > c.h - 64 and items[0][0] != "voice":
        items.pop(0)
    while feed(Canvas(c.w, 3000, 1, th["bg"], fonts), items, 86) > c.h - 64 and items[-1][0] != "voice":
        items.pop()  # a long voice message: the answers under it are not yet in
    feed(c, items, 86)
    c.rect(0, c.h - 52, c.w, 52, th["bar"])
    c.draw.ellipse([c.px(10), c.px(c.h - 42), c.px(38), c.px(c.h - 14)], outline=th["grey"], width=max(1, c.px(1.5)))
    c.rect(46, c.h - 44, c.w - 124, 36, th["panel"], radius=6)
    for i in range(2):
        c.draw.ellipse([c.px(c.w - 70 + i * 34), c.px(c.h - 42), c.px(c.w - 42 + i * 34), c.px(c.h - 14)], outline=th["grey"],
                       width=max(1, c.px(1.5)))
    return c, k["truth"]


def cx_guild_channel(rng, scale, fonts):
    """The guild committee's desktop team channel: the workspace's channels and direct messages down the left with the
    signed-in member, the channel's topic set by one member, messages under each sender's name (the asker's with
    the request), one @-mentioning another; the asker's message's thread open on the right, her words quoted at its
    top, the designer and another member answering under it."""
    k = content182(rng, *novel.item(rng, CHANNEL182))
    c = Canvas(1320, 820, scale, (255, 255, 255), fonts)
    fg, grey, rule = (29, 28, 32), (104, 102, 110), (226, 226, 230)
    side = rng.choice([(60, 28, 64), (28, 52, 70), (70, 40, 34)])
    accent = rng.choice([(18, 100, 163), (0, 122, 90), (170, 60, 110)])
    d = k["decoys"]
    me = d[0]
    circle = pick(rng, k, *CIRCLE182)
    channels = ui(rng, k, [["绣展筹备", "工作坊", "布料交换", "闲聊"]], [["show-prep", "workshops", "fabric-swap", "cuppa"]])
    here = 0
    c.rect(0, 0, 250, c.h, side)
    c.text(20, 18, fit(c, circle, 17, 210), 17, (255, 255, 255), "chrome", bold=True)
    c.circle(20, 50, 9, (60, 200, 120))
    c.text(36, 46, me, 12, (220, 214, 226), "meta")
    c.text(20, 90, ui(rng, k, ["频道"], ["Channels"]), 13, (200, 192, 206), "chrome")
    for i, ch in enumerate(channels):
        if i == here:
            c.rect(8, 114 + i * 30, 234, 28, accent, radius=5)
        c.text(22, 118 + i * 30, "# " + ch, 14, (255, 255, 255) if i == here else (214, 206, 220), "chrome", bold=i == here)
    c.text(20, 250, ui(rng, k, ["私信"], ["Direct messages"]), 13, (200, 192, 206), "chrome")
    for i, who in enumerate([d[4], d[5]] + others182(rng, k, 1)):
        c.rect(22, 278 + i * 30, 18, 18, rng.choice(gen.AVATARS), radius=4)
        c.text(48, 277 + i * 30, fit(c, who, 14, 180), 14, (214, 206, 220), "meta")
    # the channel
    x = 270
    tx = 880
    mw = tx - x - 80
    c.text(x, 16, "# " + channels[here], 18, fg, "chrome", bold=True)
    topic = ui(rng, k, ["话题：秋季绣展 10月18–20日 · 由 {n} 设定"], ["Topic: autumn show 18–20 Oct · set by {n}"]).format(n=d[3])
    c.text(x, 44, fit(c, topic, 12, tx - x - 30), 12, grey, "meta")
    c.rect(250, 70, tx - 250, 1, rule)
    stamps = ui(rng, k, [["17:58", "18:32", "19:12", "19:30", "19:46", "20:21", "20:40"]],
                [["5:58 PM", "6:32 PM", "7:12 PM", "7:30 PM", "7:46 PM", "8:21 PM", "8:40 PM"]])
    context = pick(rng, k, ["今年报名参展的作品比去年多一倍，场地也换大了。", "上届展览大家都说找不着北，今年得弄像样点。"],
                   ["Twice as many entries as last year, and a bigger hall.", "Visitors got lost at the last show, so let's do better."])
    later = others182(rng, k, 2)
    msgs = [(d[3], pick(rng, k, ["参展登记周日截止，还没报的抓紧哦", "布展志愿者还差四位，能来的回个话"],
                        ["Entry forms close on Sunday, get them in", "Still four stewards short for set-up, shout if you can help"]),
             "meta", "text"),
            (later[0], ui(rng, k, ["展厅平面图_v2.pdf"], ["hall_layout_v2.pdf"]), "meta", "file"),
            (d[1], pick(rng, k, CHATTER182, EN_CHATTER182), "meta", "text"),
            (d[2], "@%s %s" % (d[3], pick(rng, k, ["展架周三能送到吗？", "挂杆还差几根？"],
                                           ["will the display stands arrive Wednesday?", "how many hanging poles are we short?"])),
             "meta", "text"),
            (k["asker"], context + "\n" + asked(rng, k, joined=rng.random() < 0.5), "body", "thread"),
            (d[5], pick(rng, k, ["今晚谁锁活动室的门？", "明早我去布料市场，要带什么说一声"],
                        ["Who's locking the hall tonight?", "Going to the fabric market tomorrow if anyone needs anything"]),
             "meta", "text"),
            (later[1], pick(rng, k, ["我下周三可以来帮忙挂作品", "奖品那边我去问问文具店"],
                            ["I can help hang quilts next Wednesday", "I'll ask the stationer about the prizes"]), "meta", "text")]
    msgs = [m + (stamps[i],) for i, m in enumerate(msgs)]
    replies = [(d[0], pick(rng, k, ACKS182, EN_ACKS182)),
               (d[4], pick(rng, k, ["我家里还有上届的导览，明天带来参考", "顺便把展位编号也标上吧"],
                           ["I've still got last show's leaflet at home, will bring it", "Could we put the stand numbers on too?"])),
               (k["asker"], pick(rng, k, ["太好啦，多谢多谢！", "好嘞，辛苦你"], ["Lovely, thank you!", "Brilliant, ta"]))]
    reply_at = ui(rng, k, [["20:02", "20:06", "20:10"]], [["8:02 PM", "8:06 PM", "8:10 PM"]])

    def height(c, text, kind):
        return 30 + (52 if kind == "file" else 22 * len(wrap(c, text, 14, mw))) + (34 if kind == "thread" else 0) + 16

    top, bottom = 90, c.h - 96
    while sum(height(c, m[1], m[3]) for m in msgs) > bottom - top:
        msgs.pop(0 if msgs[0][3] != "thread" else -1)
    y = top
    first_words = []
    for who, text, role, kind, stamp in msgs:
        face(c, x, y, 36, who, square=True)
        c.text(x + 48, y - 2, who, 14, fg, "sender" if who == k["asker"] else "meta", bold=True)
        c.text(x + 56 + c.width(who, 14, True), y, stamp, 11, grey, "time")
        yy = y + 22
        if kind == "file":
            c.rect(x + 48, yy + 2, 300, 46, (255, 255, 255), radius=6, outline=rule)
            c.rect(x + 58, yy + 10, 22, 30, (219, 68, 55), radius=3)
            c.text(x + 90, yy + 6, text, 13, fg, "meta", bold=True)
            c.text(x + 90, yy + 26, "PDF · %.1f MB" % rng.uniform(0.3, 4.0), 11, grey, "meta")
            yy += 52
        for ln in wrap(c, text, 14, mw) if kind != "file" else []:
            c.text(x + 48, yy, ln, 14, fg, role if ln not in context else "meta")
            yy += 22
        if kind == "thread":
            first_words = wrap(c, text, 13, 360)
            for j, who2 in enumerate((d[0], d[4])):
                face(c, x + 48 + j * 22, yy + 6, 20, who2, square=True)
            c.text(x + 100, yy + 7, ui(rng, k, ["3 条回复  最后回复 {t}"], ["3 replies  Last reply {t}"]).format(t=reply_at[-1]), 12, accent,
                   "chrome", bold=True)
            yy += 34
        y = yy + 16
    c.rect(x, c.h - 80, tx - x - 20, 56, (255, 255, 255), radius=8, outline=(190, 190, 196))
    c.text(x + 16, c.h - 62, ui(rng, k, ["发消息到 #{c}"], ["Message #{c}"]).format(c=channels[here]), 14, grey, "chrome")
    # the thread
    c.rect(tx, 0, 1, c.h, rule)
    head = ui(rng, k, ["话题串"], ["Thread"])
    c.text(tx + 20, 18, head, 16, fg, "chrome", bold=True)
    c.text(tx + 30 + c.width(head, 16, True), 21, "# " + channels[here], 12, grey, "chrome")
    c.text_right(c.w - 20, 16, "×", 18, grey, "chrome")
    c.rect(tx, 70, c.w - tx, 1, rule)
    y = 88
    face(c, tx + 20, y, 32, k["asker"], square=True)
    c.text(tx + 62, y - 2, k["asker"], 13, fg, "quote", bold=True)
    shown = first_words[:4]
    for j, ln in enumerate(shown):
        if j == 3 and len(first_words) > 4:
            ln = fit(c, ln + "……", 13, 360)
        c.text(tx + 62, y + 20 + j * 20, ln, 13, grey, "quote")
    y += 30 + 20 * len(shown)
    count = ui(rng, k, ["3 条回复"], ["3 replies"])
    c.text(tx + 20, y, count, 12, grey, "chrome")
    c.rect(tx + 30 + c.width(count, 12), y + 8, c.w - tx - 50 - c.width(count, 12), 1, rule)
    y += 28
    for i, (who, text) in enumerate(replies):
        face(c, tx + 20, y, 32, who, square=True)
        c.text(tx + 62, y - 2, who, 13, fg, "sender" if who == k["asker"] else "meta", bold=True)
        c.text(tx + 70 + c.width(who, 13, True), y, reply_at[i], 11, grey, "time")
        yy = lines_at(c, tx + 62, y + 20, text, 13, fg, "meta", c.w - tx - 90, 1.5)
        y = yy + 14
    c.rect(tx + 20, c.h - 80, c.w - tx - 40, 56, (255, 255, 255), radius=8, outline=(190, 190, 196))
    c.text(tx + 36, c.h - 62, ui(rng, k, ["回复…"], ["Reply…"]), 14, grey, "chrome")
    return c, k["truth"]


def cx_bee_invite(rng, scale, fonts):
    """A desktop calendar's week, other events carrying other names, and one event's details open on the right: its
    title and time, the room, the organiser (the asker) and the guests with their answers, and the description
    holding the request; the event's own time is not the deadline. The calendar's owner at the top."""
    k = content182(rng, *novel.item(rng, INVITE182))
    c = Canvas(1340, 820, scale, (255, 255, 255), fonts)
    fg, grey, rule = (32, 33, 36), (95, 99, 104), (224, 226, 230)
    accent = rng.choice([(26, 115, 232), (11, 128, 67), (180, 60, 100)])
    d = k["decoys"]
    me = d[0]
    circle = pick(rng, k, *CIRCLE182)
    c.rect(0, 0, c.w, 64, (255, 255, 255))
    c.rect(0, 64, c.w, 1, rule)
    c.rect(20, 18, 28, 28, accent, radius=6)
    c.text(29, 22, "15", 13, (255, 255, 255), "chrome", bold=True)
    c.text(60, 20, ui(rng, k, ["日历"], ["Calendar"]), 20, fg, "chrome")
    c.rect(170, 16, 62, 32, (255, 255, 255), radius=6, outline=rule)
    c.text(182, 22, ui(rng, k, ["今天"], ["Today"]), 13, fg, "chrome")
    c.text(250, 20, "<  >", 18, grey, "chrome")
    c.text(300, 20, ui(rng, k, ["2025年10月"], ["October 2025"]), 20, fg, "chrome")
    c.rect(c.w - 200, 16, 70, 32, (255, 255, 255), radius=6, outline=rule)
    c.text(c.w - 186, 22, ui(rng, k, ["周"], ["Week"]), 13, fg, "chrome")
    poly(c, [(c.w - 150, 29), (c.w - 140, 29), (c.w - 145, 35)], grey)
    face(c, c.w - 50, 14, 34, me)
    # the mini month and the calendars
    c.text(20, 86, ui(rng, k, ["2025年10月"], ["October 2025"]), 13, fg, "chrome", bold=True)
    heads = ui(rng, k, [["一", "二", "三", "四", "五", "六", "日"]], [["M", "T", "W", "T", "F", "S", "S"]])
    for i, h in enumerate(heads):
        c.text(22 + i * 25, 112, h, 11, grey, "chrome")
    for n in range(1, 32):
        col, row = (n + 1) % 7, (n + 1) // 7
        if n == 15:
            c.circle(17 + col * 25, 133 + row * 24, 22, accent)
        c.text(22 + col * 25 - (3 if n > 9 else 0), 136 + row * 24, str(n), 11, (255, 255, 255) if n == 15 else fg, "chrome")
    c.text(20, 300, ui(rng, k, ["我的日历"], ["My calendars"]), 13, fg, "chrome", bold=True)
    for i, (name, colour) in enumerate(zip(ui(rng, k, [["个人", circle, "活动室预约"]], [["Personal", circle, "Hall bookings"]]),
                                         [(121, 134, 203), accent, (246, 191, 38)])):
        c.rect(22, 330 + i * 28, 14, 14, colour, radius=3)
        c.text(44, 328 + i * 28, fit(c, name, 13, 150), 13, fg, "chrome")
    # the week
    gx, gw, top, hour = 262, 620, 130, 52
    days = ui(rng, k, [["周一 13", "周二 14", "周三 15", "周四 16", "周五 17"]], [["Mon 13", "Tue 14", "Wed 15", "Thu 16", "Fri 17"]])
    dw = gw / len(days)
    for i, day in enumerate(days):
        c.text(gx + i * dw + 10, 82, day, 13, accent if i == 2 else grey, "chrome", bold=i == 2)
        c.rect(gx + i * dw, 110, 1, c.h - 110, rule)
    for j, h in enumerate(range(9, 22)):
        yy = top + j * hour
        if yy > c.h - 10:
            break
        c.text(gx - 46, yy - 7, "%02d:00" % h, 10, grey, "time")
        c.rect(gx, yy, gw, 1, rule)
    title = capital(pick(rng, k, ["{d}的事约着聊聊", "关于{d}坐下来聊"], ["A chat about the {d}", "{d}: quick catch-up"]).format(d=k["deliverable"]))
    events = [(0, 10, 1, pick(rng, k, ["和 {n} 去布料市场"], ["Fabric market with {n}"]).format(n=d[2]), (121, 134, 203)),
              (1, 14, 2, ui(rng, k, ["活动室：贴布组"], ["Hall: appliqué group"]), (246, 191, 38)),
              (2, 15, 1, title, accent),
              (3, 19, 2, ui(rng, k, ["周四绣聚"], ["Thursday bee"]), accent),
              (4, 11, 1, pick(rng, k, ["{n} 的缝纫机送修"], ["{n}'s machine to the menders"]).format(n=d[5]), (121, 134, 203))]
    for day, start, length, name, colour in events:
        ex, ey = gx + day * dw + 3, top + (start - 9) * hour + 2
        c.rect(ex, ey, dw - 6, length * hour - 4, mix(colour, (255, 255, 255), 0.75 if day != 2 else 0.55), radius=5)
        c.rect(ex, ey, 4, length * hour - 4, colour)
        c.text(ex + 10, ey + 5, fit(c, name, 12, dw - 20), 12, fg, "meta", bold=True)
        c.text(ex + 10, ey + 23, "%d:00 – %d:00" % (start, start + length), 11, mix(fg, colour, 0.4), "time")
    # the event's details
    px = gx + gw + 24
    pw = c.w - px - 20
    c.rect(px, 80, pw, c.h - 100, (255, 255, 255), radius=10, outline=rule)
    c.rect(px + 24, 104, 16, 16, accent, radius=4)
    y = lines_at(c, px + 52, 100, title, 19, fg, "meta", pw - 80, 1.35) + 4
    c.text(px + 52, y, ui(rng, k, ["10月15日 周三 · 15:00–16:00"], ["Wednesday 15 October · 15:00 – 16:00"]), 13, grey, "time")
    y += 34
    c.text(px + 52, y, pick(rng, k, ["社区活动室 二楼", "{c} 缝纫室"], ["Parish hall, upstairs room", "{c} sewing room"]).format(c=circle),
           13, fg, "meta")
    y += 34
    named(c, px + 52, y, ui(rng, k, ["组织者：{n}"], ["Organiser: {n}"]).format(n=k["asker"]), k["asker"], 13, fg, "meta")
    y += 30
    c.text(px + 52, y, ui(rng, k, ["提前 30 分钟提醒"], ["30 minutes before, as notification"]), 13, grey, "chrome")
    y += 32
    guests = [(d[1], ui(rng, k, ["已接受"], ["Yes"])), (d[3], ui(rng, k, ["待定"], ["Maybe"])),
              (d[4], ui(rng, k, ["未回复"], ["Awaiting"])), (me, ui(rng, k, ["已接受"], ["Yes"]))]
    c.text(px + 52, y, ui(rng, k, ["{n} 位参加者"], ["{n} guests"]).format(n=len(guests) + 1), 13, grey, "chrome")
    y += 26
    for who, said_ in guests:
        face(c, px + 52, y, 24, who)
        c.text(px + 84, y + 3, fit(c, who, 13, pw - 200), 13, fg, "meta")
        c.text_right(px + pw - 24, y + 4, said_, 11, grey, "meta")
        y += 32
    y += 8
    c.rect(px + 24, y, pw - 48, 1, rule)
    y += 16
    lead = pick(rng, k, ["会上想商量的是：", "先说一下来意："], ["What I'd like to talk about:", "So you know beforehand:"])
    y = lines_at(c, px + 24, y, lead, 13, grey, "meta", pw - 48, 1.5) + 2
    y = lines_at(c, px + 24, y, asked(rng, k, joined=rng.random() < 0.5), 14, fg, "body", pw - 48, 1.6)
    by = c.h - 70
    if y + 70 < by:
        c.rect(px + 24, y + 14, 230, 44, (248, 249, 250), radius=6, outline=rule)
        c.rect(px + 36, y + 24, 18, 24, rng.choice(CLOTHS182), radius=3)
        c.text(px + 64, y + 18, ui(rng, k, ["参考图.jpg"], ["reference.jpg"]), 12, fg, "meta")
        c.text(px + 64, y + 36, "%.1f MB" % rng.uniform(0.5, 3.5), 11, grey, "meta")
    if y < by - 10:
        c.text(px + 24, by + 6, ui(rng, k, ["参加？"], ["Going?"]), 13, grey, "chrome")
        xx = px + 90
        for b in ui(rng, k, [["是", "否", "可能"]], [["Yes", "No", "Maybe"]]):
            xx = chip(c, xx, by + 2, b, 13, fg, (241, 243, 244), "chrome") + 4
    return c, k["truth"]


def cx_newsletter_doc(rng, scale, fonts):
    """The circle's newsletter draft in an online document, its comment column open: the month's pattern with its
    designer's byline and the cloth it takes, the meeting's news, the call for show entries; the asker's comment on
    the call's heading holds the request and the designer answers in it; another comment @-mentions a member, a
    third is resolved; the document's owner and a viewer at the top."""
    k = content182(rng, *novel.item(rng, DOC182))
    c = Canvas(1280, 860, scale, (241, 243, 244), fonts)
    fg, grey, rule = (32, 33, 36), (100, 104, 110), (222, 224, 228)
    accent = rng.choice([(26, 115, 232), (150, 60, 120), (20, 120, 90)])
    d = k["decoys"]
    circle = pick(rng, k, *CIRCLE182)
    c.rect(0, 0, c.w, 56, (255, 255, 255))
    c.rect(18, 12, 26, 32, accent, radius=3)
    title = ui(rng, k, ["{c} 会讯 · 秋季号 草稿"], ["{c} newsletter · autumn draft"]).format(c=circle)
    c.text(56, 9, fit(c, title, 16, 700), 16, fg, "chrome")
    c.text(56, 33, ui(rng, k, ["所有者：{n} · 上次修改 20:52"], ["Owner: {n} · last edit 8:52 PM"]).format(n=d[4]), 11, grey, "meta")
    share_bar(c, rng, k, accent, rule, grey, viewer=d[5])
    c.rect(0, 57, c.w, 38, (248, 249, 250))
    c.rect(0, 95, c.w, 1, rule)
    c.text(18, 66, ui(rng, k, ["文件  编辑  查看  插入  格式  工具"], ["File  Edit  View  Insert  Format  Tools"]), 13, fg, "chrome")
    c.text(420, 66, ui(rng, k, ["100%   正文 |  宋体 | 11   B  I  U"], ["100%   Normal text | Serif | 11   B  I  U"]), 13, grey,
           "chrome")
    px, pw = 40, 780
    c.rect(px, 112, pw, 800, (255, 255, 255), outline=rule)
    x, w = px + 60, pw - 120
    c.text(x, 138, fit(c, pick(rng, k, ["{c} 会讯 秋季号"], ["{c} News, Autumn"]).format(c=circle), 24, w), 24, fg, "meta", bold=True)
    y = 186
    h1 = y
    pattern = pick(rng, k, ["本月图样：北极星", "本月图样：晨星"], ["Pattern of the month: North Star", "Pattern of the month: Morning Star"])
    c.text(x, y, pattern, 17, fg, "meta", bold=True)
    y += 30
    c.text(x, y, ui(rng, k, ["图样设计 / {n}"], ["Pattern by {n}"]).format(n=d[1]), 12, grey, "meta")
    y += 26
    cloth = rng.sample(CLOTHS182, 2)
    star_block(c, x, y, 120, LINEN, cloth[0], cloth[1])
    needs = pick(rng, k, [["底布 45×45cm 一块", "星芒色布 两条 10×60cm", "中心布 一块 15×15cm", "缝份一律 0.7cm"]],
                 [["Background: one 45 x 45 cm piece", "Star points: two strips 10 x 60 cm", "Centre: one 15 x 15 cm square",
                   "Seam allowance 0.7 cm throughout"]])
    for j, n in enumerate(needs):
        c.text(x + 144, y + 6 + j * 26, fit(c, n, 13, w - 150), 13, fg, "meta")
    y += 144
    c.text(x, y, pick(rng, k, ["九月例会回顾"], ["September meeting"]), 17, fg, "meta", bold=True)
    h2 = y
    y += 32
    y = lines_at(c, x, y, pick(rng, k, ["九月的例会来了二十六位会员，{n}示范了手缝贴布的藏针法，大家还交换了不少零碎布头。"],
                                   ["Twenty-six members came in September. {n} showed us blind-stitch appliqué, and plenty of "
                                    "scraps changed hands."]).format(n=others182(rng, k, 1)[0]), 14, fg, "meta", w, 1.7) + 14
    heading = pick(rng, k, ["秋季绣展作品征集"], ["Call for entries: autumn show"])
    hy = y
    c.rect(x - 3, y - 3, c.width(heading, 17, True) + 6, 30, mix((255, 255, 255), (250, 200, 40), 0.45))
    c.text(x, y, heading, 17, fg, "meta", bold=True)
    y += 34
    y = lines_at(c, x, y, pick(rng, k, ["今年绣展在区文化馆举办，每位会员最多可报三件作品，被面、挂饰、小件都欢迎。报名表在活动室门口。"],
                                   ["This year's show is at the town library's gallery. Each member may enter up to three "
                                    "pieces, bed quilts, wall hangings or small work. Entry forms are by the hall door."]),
                 14, fg, "meta", w, 1.7) + 14
    c.text(x, y, pick(rng, k, ["下期看点"], ["Coming up"]), 17, fg, "meta", bold=True)
    y = lines_at(c, x, y + 32, pick(rng, k, ["十一月例会改到第二个周六，主题是机缝自由曲线。"],
                                    ["November's meeting moves to the second Saturday: free-motion quilting."]),
                 14, fg, "meta", w, 1.7) + 14
    c.text(x, y, pick(rng, k, ["茶点值日"], ["Tea rota"]), 17, fg, "meta", bold=True)
    y += 32
    for j, who in enumerate(others182(rng, k, 3)):
        c.text(x, y, pick(rng, k, ["11月%d日  {n}"], ["%d November  {n}"]).format(n=who) % (1 + 7 * j), 14, fg, "meta")
        y += 24
    comments = [(d[2], "@%s %s" % (d[3], pick(rng, k, ["用料表你再核一下？", "这张照片能换一张亮点的吗"],
                                               ["could you double-check the cutting list?", "is there a brighter photo of this?"])),
                 h1, "meta", []),
                (d[3], pick(rng, k, ["人数已核对", "名字拼写改好了"], ["Numbers checked", "Spelling of names fixed"]), h2, "resolved", []),
                (k["asker"], asked(rng, k, joined=rng.random() < 0.6), hy, "body", [(d[0], pick(rng, k, ACKS182, EN_ACKS182))])]
    comment_cards(c, rng, k, comments, (px + pw + 24, c.w - px - pw - 44), (fg, grey, accent, rule), face, when182, y=112)
    return c, k["truth"]


def cx_show_board(rng, scale, fonts):
    """The show preparations board, its lists of cards with their members' faces, dimmed under one card opened: its
    title and list, labels, members (the designer), the description holding the request, and the card's activity,
    where the asker is named as the one who added it and another member comments; the card's side buttons."""
    k = content182(rng, *novel.item(rng, BOARD182))
    bg = rng.choice([(0, 101, 140), (137, 96, 158), (81, 152, 57), (176, 70, 50)])
    c = Canvas(1360, 820, scale, bg, fonts)
    fg, grey = (23, 43, 77), (94, 108, 132)
    white = (255, 255, 255)
    d = k["decoys"]
    circle = pick(rng, k, *CIRCLE182)
    c.rect(0, 0, c.w, 48, mix(bg, (0, 0, 0), 0.3))
    c.text(20, 13, ui(rng, k, ["看板"], ["Boards"]), 15, white, "chrome", bold=True)
    face(c, c.w - 44, 8, 32, d[5])
    c.rect(0, 48, c.w, 50, mix(bg, (0, 0, 0), 0.12))
    c.text(20, 60, ui(rng, k, ["{c} · 秋季绣展筹备"], ["{c} · autumn show"]).format(c=circle), 17, white, "chrome", bold=True)
    lists = ui(rng, k, [["想法", "待办", "进行中", "已完成"]], [["Ideas", "To do", "Doing", "Done"]])
    fillers = pick(rng, k, [["订挂杆和S钩", "联系文化馆布展时间", "看展值班表", "奖品去哪买", "作品登记号", "茶点分工", "每件作品拍照留底"]],
                   [["Order hanging rods", "Confirm set-up time", "Steward rota", "Buy the prizes", "Entry numbers", "Tea and cakes",
                     "Photograph every quilt"]])
    rng.shuffle(fillers)
    home = rng.randrange(2)
    people = [d[1], d[2], d[3], d[4]] + others182(rng, k, 2)
    n = 0
    for i, name in enumerate(lists):
        lx = 16 + i * 290
        c.rect(lx, 112, 276, c.h - 130, (241, 242, 244), radius=10)
        c.text(lx + 14, 124, name, 14, fg, "chrome", bold=True)
        y = 156
        for j in range(rng.randrange(2, 4) + (1 if i == home else 0)):
            if y > c.h - 120:
                break
            text = k["deliverable"] if i == home and j == 0 else fillers[n % len(fillers)]
            n += 0 if i == home and j == 0 else 1
            text = capital(text)
            lines = wrap(c, text, 14, 240)[:2]
            h = 52 + 20 * len(lines)
            c.rect(lx + 8, y, 260, h, white, radius=8)
            if j == 0 and i != 3:
                c.rect(lx + 18, y + 10, 40, 8, rng.choice([(97, 189, 79), (242, 214, 0), (255, 159, 26), (0, 121, 191)]), radius=4)
            for jj, ln in enumerate(lines):
                c.text(lx + 18, y + 24 + jj * 20, ln, 14, fg, "meta")
            face(c, lx + 236, y + h - 30, 24, d[0] if text == capital(k["deliverable"]) else people[(i * 3 + j) % len(people)])
            y += h + 10
        c.text(lx + 14, y + 4, ui(rng, k, ["+ 添加卡片"], ["+ Add a card"]), 13, grey, "chrome")
    # the card, opened over the dimmed board
    c.image = Image.blend(c.image, Image.new("RGB", c.image.size, (0, 0, 0)), 0.5)
    c.draw = ImageDraw.Draw(c.image)
    mx, my, mw, mh = 290, 40, 780, 770
    hide_under(c, mx, my, mw, mh)
    c.rect(mx, my, mw, mh, (244, 245, 247), radius=12)
    c.text_right(mx + mw - 20, my + 14, "×", 22, grey, "chrome")
    y = lines_at(c, mx + 56, my + 24, capital(k["deliverable"]), 20, fg, "meta", mw - 330, 1.35, bold=True)
    c.rect(mx + 24, my + 28, 20, 16, None, radius=3, outline=grey)
    c.text(mx + 56, y + 2, ui(rng, k, ["在列表“{l}”中"], ["in list {l}"]).format(l=lists[home]), 12, grey, "chrome")
    y += 36
    lw = mw - 260
    c.text(mx + 56, y, ui(rng, k, ["成员"], ["Members"]), 12, grey, "chrome", bold=True)
    c.text(mx + 260, y, ui(rng, k, ["标签"], ["Labels"]), 12, grey, "chrome", bold=True)
    face(c, mx + 56, y + 22, 32, d[0])
    c.text(mx + 96, y + 29, fit(c, d[0], 13, 150), 13, fg, "meta")
    xx = chip(c, mx + 260, y + 26, ui(rng, k, ["设计"], ["Design"]), 12, white, (0, 121, 191), "chrome")
    chip(c, xx, y + 26, ui(rng, k, ["绣展"], ["Show"]), 12, white, (97, 160, 60), "chrome")
    y += 80
    c.text(mx + 56, y, ui(rng, k, ["描述"], ["Description"]), 15, fg, "chrome", bold=True)
    y += 30
    text = asked(rng, k, joined=rng.random() < 0.5)
    lines = wrap(c, text, 14, lw - 30)
    c.rect(mx + 56, y, lw, 24 + 23 * len(lines), white, radius=6)
    yy = y + 12
    for ln in lines:
        c.text(mx + 70, yy, ln, 14, fg, "body")
        yy += 23
    y += 24 + 23 * len(lines) + 26
    c.text(mx + 56, y, ui(rng, k, ["附件"], ["Attachments"]), 15, fg, "chrome", bold=True)
    c.rect(mx + 56, y + 30, 84, 58, rng.choice(CLOTHS182), radius=4)
    c.rect(mx + 70, y + 40, 56, 38, (252, 250, 244), radius=2)
    c.text(mx + 152, y + 34, pick(rng, k, ["去年的样子.jpg", "参考_手写版.jpg"], ["last_year.jpg", "handwritten_version.jpg"]), 13, fg,
           "meta", bold=True)
    c.text(mx + 152, y + 56, ui(rng, k, ["昨天 21:41 添加 · 删除"], ["Added yesterday at 9:41 PM · Delete"]), 11, grey, "chrome")
    y += 108
    c.text(mx + 56, y, ui(rng, k, ["清单"], ["Checklist"]), 15, fg, "chrome", bold=True)
    checks = pick(rng, k, [["先量尺寸", "定下字体和颜色", "打样给大家看"]],
                  [["Take measurements", "Settle fonts and colours", "Print a proof for everyone"]])
    done = rng.randrange(0, 2)
    c.rect(mx + 56, y + 30, lw, 8, (223, 225, 230), radius=4)
    c.rect(mx + 56, y + 30, lw * done / 3 + 1, 8, (97, 189, 79), radius=4)
    for j, item in enumerate(checks):
        yy = y + 50 + j * 28
        c.rect(mx + 56, yy + 2, 16, 16, (97, 189, 79) if j < done else white, radius=3, outline=None if j < done else grey)
        c.text(mx + 84, yy, item, 13, grey if j < done else fg, "meta")
    y += 50 + 28 * len(checks) + 14
    c.text(mx + 56, y, ui(rng, k, ["活动"], ["Activity"]), 15, fg, "chrome", bold=True)
    y += 32
    c.rect(mx + 96, y, lw - 40, 38, white, radius=6)
    face(c, mx + 56, y + 3, 30, d[5])
    c.text(mx + 108, y + 10, ui(rng, k, ["写评论…"], ["Write a comment…"]), 13, grey, "chrome")
    y += 54
    comment = pick(rng, k, ["去年的说明牌还剩一箱，在储物间", "@{n} 这个和茶点那张卡一起看"], ["There's a box of last year's left in the store room",
                                                                       "@{n} look at this alongside the tea card"])
    log = [(d[1], None, comment.format(n=d[2]), ui(rng, k, ["今天 19:26"], ["today at 7:26 PM"])),
           (d[0], ui(rng, k, ["{n} 加入了此卡片"], ["{n} joined this card"]).format(n=d[0]), None,
            ui(rng, k, ["今天 18:05"], ["today at 6:05 PM"])),
           (k["asker"], ui(rng, k, ["{n} 将此卡片添加到“{l}”"], ["{n} added this card to {l}"]).format(n=k["asker"], l=lists[home]), None,
            ui(rng, k, ["昨天 21:40"], ["yesterday at 9:40 PM"]))]
    while sum(46 if entry[2] is None else 70 for entry in log) > my + mh - 10 - y and len(log) > 1:
        log.pop(0)  # the newest go first: who added the card stays
    for who, act, said_, when in log:
        face(c, mx + 56, y, 30, who)
        if said_ is None:
            named(c, mx + 96, y + 2, act, k["asker"], 13, fg, "meta")
            c.text(mx + 96, y + 22, when, 11, grey, "time")
            y += 46
        else:
            c.text(mx + 96, y, who, 13, fg, "meta", bold=True)
            c.text(mx + 104 + c.width(who, 13, True), y + 1, when, 11, grey, "time")
            c.rect(mx + 96, y + 22, lw - 40, 34, white, radius=6)
            c.text(mx + 106, y + 30, fit(c, said_, 13, lw - 60), 13, fg, "meta")
            y += 70
    bx = mx + mw - 190
    c.text(bx, my + 130, ui(rng, k, ["添加到卡片"], ["Add to card"]), 12, grey, "chrome", bold=True)
    for i, b in enumerate(ui(rng, k, [["成员", "标签", "清单", "日期", "附件", "封面"]],
                             [["Members", "Labels", "Checklist", "Dates", "Attachment", "Cover"]])):
        c.rect(bx, my + 152 + i * 40, 168, 32, (230, 232, 236), radius=4)
        c.text(bx + 14, my + 158 + i * 40, b, 13, fg, "chrome")
    return c, k["truth"]


def cx_form_responses(rng, scale, fonts):
    """An online form's responses, the circle's "ask the designer" form: the form's owner at the top, the list of who
    answered down the left, and one response open, each question over its answer (the asker's name, her group,
    what she wants, the size and the date, who sent her, anything else); unanswered ones marked so."""
    k = content182(rng, *novel.item(rng, FORM182), no_size=0.1, no_deadline=0.1)
    c = Canvas(1280, 860, scale, (240, 235, 248), fonts)
    fg, grey, rule = (32, 33, 36), (95, 99, 104), (218, 220, 224)
    accent = rng.choice([(103, 58, 183), (0, 121, 107), (211, 47, 47)])
    white = (255, 255, 255)
    d = k["decoys"]
    circle = pick(rng, k, *CIRCLE182)
    c.rect(0, 0, c.w, 60, white)
    c.rect(20, 14, 24, 32, accent, radius=3)
    form = ui(rng, k, ["{c}：找设计帮忙"], ["{c}: ask the designer"]).format(c=circle)
    c.text(56, 18, fit(c, form, 17, 600), 17, fg, "chrome")
    face(c, c.w - 50, 13, 34, d[4])
    c.text_right(c.w - 60, 21, d[4], 13, grey, "meta")
    tabs = ui(rng, k, [["问题", "回复", "设置"]], [["Questions", "Responses", "Settings"]])
    total = rng.randrange(14, 40)
    for i, t in enumerate(tabs):
        label = t + (" %d" % total if i == 1 else "")
        tx = c.w / 2 - 160 + i * 120
        c.text(tx, 66, label, 14, accent if i == 1 else grey, "chrome", bold=i == 1)
        if i == 1:
            c.rect(tx, 90, c.width(label, 14, True), 3, accent)
    c.rect(0, 93, c.w, 1, rule)
    # who answered
    lx, lw = 40, 300
    c.rect(lx, 110, lw, c.h - 130, white, radius=8, outline=rule)
    c.text(lx + 18, 126, ui(rng, k, ["个人回复"], ["Individual"]), 14, fg, "chrome", bold=True)
    names = [d[1], d[2], k["asker"], d[3]] + others182(rng, k, 3)
    at = rng.randrange(1, 4)
    names.insert(at, names.pop(2))
    stamps = ui(rng, k, [["10月14日 21:08", "10月14日 18:30", "10月13日 22:15", "10月13日 09:47", "10月12日 20:02", "10月11日 15:36",
                          "10月10日 19:20"]],
                [["14 Oct, 21:08", "14 Oct, 18:30", "13 Oct, 22:15", "13 Oct, 09:47", "12 Oct, 20:02", "11 Oct, 15:36", "10 Oct, 19:20"]])
    y = 160
    for i, who in enumerate(names):
        if i == at:
            c.rect(lx + 1, y - 8, lw - 2, 56, mix(white, accent, 0.1))
            c.rect(lx + 1, y - 8, 4, 56, accent)
        c.text(lx + 20, y, fit(c, who, 14, lw - 40), 14, fg, "meta", bold=i == at)
        c.text(lx + 20, y + 22, stamps[i], 11, grey, "time")
        c.rect(lx + 1, y + 47, lw - 2, 1, rule)
        y += 56
    # the response
    rx = lx + lw + 30
    rw = c.w - rx - 40
    c.rect(rx, 110, rw, 8, accent, radius=4)
    c.rect(rx, 114, rw, 78, white)
    c.text(rx + 24, 130, ui(rng, k, ["第 {i} 份回复，共 {n} 份"], ["Response {i} of {n}"]).format(i=total - at, n=total), 15, fg, "chrome",
           bold=True)
    c.text(rx + 24, 158, ui(rng, k, ["提交时间：{t}"], ["Submitted {t}"]).format(t=stamps[at]), 12, grey, "time")
    group = pick(rng, k, ["周四贴布组", "周六机缝组", "新人小组"], ["Thursday appliqué group", "Saturday machine group", "Newcomers' table"])
    why = pick(rng, k, ["这床被子要送给敬老院，想做得体面些。", "这是社里第一次一起做的作品，大家都很上心。"],
               ["The quilt is going to the care home, so we'd like it to look its best.",
                "It's the first piece we've made together as a circle, so everyone's keen."])
    qs = [(ui(rng, k, ["您的称呼"], ["Your name"]), k["asker"], "sender"),
          (ui(rng, k, ["您在哪个小组？"], ["Which group are you in?"]), group, "meta"),
          (ui(rng, k, ["需要设计什么？"], ["What would you like designed?"]), k["ask"], "body"),
          (ui(rng, k, ["尺寸"], ["Size"]), k["size_text"], "body"),
          (ui(rng, k, ["什么时候要？"], ["When do you need it by?"]), due(k), "body"),
          (ui(rng, k, ["谁介绍您来的？"], ["Who told you about this form?"]), d[5], "meta"),
          (ui(rng, k, ["还有什么要说的？"], ["Anything else?"]), why, "meta")]
    y = 204
    for q, a, role in qs:
        lines = wrap(c, a, 14, rw - 48) if a else []
        h = 56 + 22 * max(1, len(lines))
        if y + h > c.h - 16:
            break
        c.rect(rx, y, rw, h, white, radius=8, outline=rule)
        c.text(rx + 24, y + 14, q, 13, fg, "chrome", bold=True)
        yy = y + 40
        if not lines:
            c.text(rx + 24, yy, ui(rng, k, ["（未填写）"], ["No answer"]), 14, grey, "chrome")
        for ln in lines:
            c.text(rx + 24, yy, ln, 14, fg, role)
            yy += 22
        y += h + 10
    return c, k["truth"]


def cx_cutting_table(rng, scale, fonts):
    """The cutting table photographed: a cutting mat with its grid, a rotary cutter, a half-sewn block's
    patches, reels of thread, a printed pattern sheet with its designer and tester named, a member's sticky note,
    and a lined sheet handwritten to the designer with the request, signed by the asker under it."""
    k = content182(rng, *novel.item(rng, TABLE182), no_size=0.15)
    c = Canvas(1040, 800, scale, (150, 120, 90), fonts)
    d = k["decoys"]
    mat = rng.choice([(40, 110, 80), (34, 96, 110), (60, 60, 66)])
    c.rect(20, 20, 1000, 760, mat, radius=8)
    grid = mix(mat, (255, 255, 255), 0.35)
    for i in range(0, 1000, 40):
        c.rect(20 + i, 20, 1, 760, grid)
        if i and i % 80 == 0:
            c.text(24 + i, 24, str(i // 40), 10, grid, "chrome")
    for j in range(0, 760, 40):
        c.rect(20, 20 + j, 1000, 1, grid)
    line(c, [(20, 780), (780, 20)], mix(mat, (255, 255, 255), 0.5), 1)  # the mat's 45° guide
    ink = (40, 40, 46)
    # the pattern sheet
    sx, sy, sw, sh = 60, 60, 400, 440
    c.rect(sx + 5, sy + 6, sw, sh, mix(mat, (0, 0, 0), 0.4))
    c.rect(sx, sy, sw, sh, (252, 252, 248))
    c.text(sx + 20, sy + 18, pick(rng, k, ["图样 · 北极星 30cm", "图样 · 晨星"], ["PATTERN · NORTH STAR 30cm", "PATTERN · MORNING STAR"]),
           15, ink, "chrome", bold=True)
    cloth = rng.sample(CLOTHS182, 2)
    star_block(c, sx + 20, sy + 52, 170, LINEN, cloth[0], cloth[1], seam=(120, 120, 120))
    steps = ui(rng, k, [["1. 裁剪所有布片", "2. 拼缝星芒", "3. 拼成三行", "4. 压平缝份", "5. 修齐四边"]],
               [["1. Cut all pieces", "2. Sew the points", "3. Join in rows", "4. Press seams", "5. Square up"]])
    for j, s in enumerate(steps):
        c.text(sx + 210, sy + 58 + j * 28, s, 12, ink, "meta")
    rows = [(ui(rng, k, ["设计"], ["Design"]), d[1]), (ui(rng, k, ["试做"], ["Test-stitched by"]), d[2]),
            (ui(rng, k, ["版本 / 日期"], ["Version / date"]), "v2  2025-09")]
    for i, (label, value) in enumerate(rows):
        ty = sy + 250 + i * 34
        c.rect(sx + 20, ty, sw - 40, 34, None, outline=ink)
        c.rect(sx + 130, ty, 1, 34, ink)
        c.text(sx + 30, ty + 9, label, 12, ink, "chrome")
        c.text(sx + 140, ty + 8, fit(c, value, 13, sw - 170), 13, ink, "meta")
    c.text(sx + 20, sy + 370, pick(rng, k, ["缝份 0.7cm，已含在尺寸内"], ["0.7 cm seams included in all sizes"]), 11, (110, 110, 110), "meta")
    # the cutter, the patches, the reels
    line(c, [(110, 620), (300, 560)], (240, 190, 40), 16)
    c.circle(270, 530, 70, (190, 194, 200))
    c.circle(295, 555, 20, (90, 94, 100))
    for i in range(4):
        px_, py_ = 80 + i * 70 + rng.uniform(-8, 8), 680 + rng.uniform(-10, 10)
        c.rect(px_, py_, 60, 60, cloth[i % 2])
        poly(c, [(px_, py_), (px_ + 60, py_), (px_, py_ + 60)], LINEN)
    for i in range(3):
        spool(c, 380 + i * 46, 640, 34, 90, rng.choice(CLOTHS182))
    # the handwritten sheet
    nx, ny, nw, nh = 540, 50, 440, 520
    c.rect(nx + 5, ny + 6, nw, nh, mix(mat, (0, 0, 0), 0.4))
    c.rect(nx, ny, nw, nh, (253, 253, 250))
    c.rect(nx + 40, ny, 2, nh, (230, 130, 130))
    for j in range(13):
        c.rect(nx, ny + 70 + j * 34, nw, 1, (186, 204, 232))
    pen = rng.choice([(30, 50, 140), (36, 36, 40), (120, 30, 60)])
    pen_text(c, HAND182, nx + 54, ny + 22, pick(rng, k, ["{n}（设计）："], ["Dear {n} (design),"]).format(n=d[0]), 18, pen, "meta")
    y = ny + 72
    for ln in in_pen(c, HAND182, wrap, asked(rng, k, joined=True), 19, nw - 80):
        if y > ny + nh - 110:
            break
        pen_text(c, HAND182, nx + 54, y, ln, 19, pen, "body")
        y += 34
    pen_text(c, HAND182, nx + 54, y, pick(rng, k, ["先谢谢了！"], ["Ta ever so!"]), 18, pen, "meta")
    sign = pick(rng, k, ["—— "], ["— "]) + k["asker"]
    pen_text(c, HAND182, nx + nw - 30 - in_pen(c, HAND182, lambda c: c.width(sign, 19)), y + 40, sign, 19, pen, "sender")
    # the sticky note
    tx, ty = 720, 600
    c.rect(tx + 4, ty + 4, 240, 150, mix(mat, (0, 0, 0), 0.4))
    c.rect(tx, ty, 240, 150, (255, 226, 120))
    note = pick(rng, k, ["熨斗别拔插头\n我马上回来\n—— {n}", "剪刀是新磨的\n只剪布！\n—— {n}"],
                ["Iron's still on,\nback in 5\n— {n}", "Fabric shears only,\nfreshly sharpened\n— {n}"])
    yy = ty + 16
    for said_line in note.format(n=d[3]).split("\n"):
        for bit in in_pen(c, HAND182, wrap, said_line, 17, 210):
            pen_text(c, HAND182, tx + 16, yy, bit, 17, (40, 40, 40), "meta")
            yy += 30
    photographed(c, rng)
    return c, k["truth"]


def cx_shop_questions(rng, scale, fonts):
    """An embroidery shop's product page for its made-to-order hoops, its customer questions open under it: the
    asker's question with her byline holds the request, the shop's answer by a member of staff, another customer's
    question and answer; the reviews' summary with a reviewer's words beside, and the signed-in account at the
    top."""
    k = shop182(rng, *novel.item(rng, SHOP182))
    c = Canvas(1260, 900, scale, (255, 255, 255), fonts)
    fg, grey, rule = (34, 34, 38), (112, 112, 120), (230, 230, 234)
    accent = rng.choice([(190, 70, 90), (40, 110, 120), (150, 100, 40)])
    d = k["decoys"]
    shop = pick(rng, k, *SHOPS182)
    staff = d[1]
    c.rect(0, 0, c.w, 64, (250, 248, 245))
    c.rect(0, 64, c.w, 1, rule)
    c.text(30, 18, shop, 22, accent, "chrome", bold=True)
    c.rect(360, 16, 420, 34, (255, 255, 255), radius=17, outline=rule)
    c.text(380, 23, ui(rng, k, ["搜索绣样、材料包"], ["Search hoops, kits, patterns"]), 13, grey, "chrome")
    c.text_right(c.w - 130, 24, ui(rng, k, ["你好，{n}"], ["Hi, {n}"]).format(n=d[4]), 13, fg, "meta")
    c.text_right(c.w - 30, 24, ui(rng, k, ["购物车 (1)"], ["Basket (1)"]), 13, fg, "chrome")
    c.text(30, 80, ui(rng, k, ["首页 / 定制 / 绣框作品"], ["Home / Made to order / Hoop art"]), 12, grey, "chrome")
    # the product
    c.rect(30, 108, 420, 330, (238, 232, 222), radius=8)
    flowers = rng.sample(CLOTHS182, 3)
    hoop(c, 100, 136, 280, LINEN, flowers)
    name = ui(rng, k, ["定制刺绣绣框 · 手工一针一针绣"], ["Made-to-order embroidered hoop, hand-stitched"])
    c.text(490, 112, fit(c, name, 22, 720), 22, fg, "chrome", bold=True)
    c.text(490, 148, "★★★★★", 15, (240, 170, 30), "chrome")
    c.text(580, 150, ui(rng, k, ["4.9 · {n} 条评价"], ["4.9 · {n} reviews"]).format(n=rng.randrange(40, 200)), 13, grey, "chrome")
    c.text(490, 184, ui(rng, k, ["¥ 268 起"], ["from £38.00"]), 26, fg, "chrome", bold=True)
    c.text(490, 236, ui(rng, k, ["绣框直径"], ["Hoop"]), 13, grey, "chrome")
    xx = 580
    for i, o in enumerate(["15 cm", "20 cm", "25 cm"]):
        w = c.width(o, 13) + 28
        c.rect(xx, 230, w, 30, mix((255, 255, 255), accent, 0.12) if i == 1 else (255, 255, 255), radius=6,
               outline=accent if i == 1 else rule)
        c.text(xx + 14, 236, o, 13, fg, "chrome")
        xx += w + 10
    c.text(490, 282, ui(rng, k, ["底布"], ["Fabric"]), 13, grey, "chrome")
    fabric = ui(rng, k, ["亚麻本色"], ["Natural linen"])
    c.rect(580, 276, c.width(fabric, 13) + 44, 30, (255, 255, 255), radius=6, outline=rule)
    c.text(592, 282, fabric, 13, fg, "chrome")
    poly(c, [(c.width(fabric, 13) + 600, 288), (c.width(fabric, 13) + 610, 288), (c.width(fabric, 13) + 605, 294)], grey)
    c.rect(490, 330, 220, 44, accent, radius=6)
    c.text(530, 341, ui(rng, k, ["加入购物车"], ["Add to basket"]), 15, (255, 255, 255), "chrome", bold=True)
    c.text(730, 342, ui(rng, k, ["♡ 收藏"], ["♡ Save"]), 14, fg, "chrome")
    c.text(490, 396, ui(rng, k, ["下单后约 3–4 周完成，先出图稿确认"], ["Made in 3–4 weeks; you approve the design first"]), 12, grey, "chrome")
    # the tabs
    y = 470
    c.rect(30, y + 34, c.w - 60, 1, rule)
    asks = rng.randrange(3, 9)
    for i, t in enumerate(ui(rng, k, [["商品详情", "评价", "问答 (%d)"]], [["Details", "Reviews", "Questions (%d)"]])):
        t = t.replace("%d", str(asks))
        tx = 30 + i * 150
        c.text(tx, y + 6, t, 15, accent if i == 2 else grey, "chrome", bold=i == 2)
        if i == 2:
            c.rect(tx, y + 32, c.width(t, 15, True), 3, accent)
    y += 56
    qw = 800
    when = ui(rng, k, [["2天前", "1天前", "上周", "5天前", "3周前", "3周前"]],
              [["2 days ago", "1 day ago", "last week", "5 days ago", "3 weeks ago", "3 weeks ago"]])
    others_qa = [pick(rng, k, [("绣线会褪色吗？可以水洗吗？", "用的是不褪色的棉线，建议手洗。"), ("可以绣英文花体字吗？", "可以的，下单时备注就行。")],
                      [("Will the threads fade? Can it be washed?", "We use colourfast cotton; hand-wash is best."),
                       ("Can you do script lettering?", "Yes, just add a note when you order.")]),
                 pick(rng, k, [("能寄到外地吗？大概几天？", "可以，发顺丰，一般两三天。"), ("绣框能换成白色的吗？", "可以换，白色要加二十元。")],
                      [("Do you post abroad, and how long does it take?", "Yes, usually within a week."),
                       ("Could the hoop be painted white?", "Yes, for a small extra charge.")])]
    qa = [(d[2], others_qa[0][0], "meta", staff, others_qa[0][1]), (d[5], others_qa[1][0], "meta", d[0], others_qa[1][1])]
    mine = (k["asker"], asked(rng, k, joined=True), "body", staff,
            pick(rng, k, ["已经转给我们的设计师了，稍后私信您确认细节。"], ["I've passed this to our designer; we'll message you to go over the details."]))
    qa.insert(rng.randrange(2), mine)  # the newest first, the asker's among the two at the top
    for (who, q, role, ans_by, ans), asked_when, ans_when in zip(qa, when[::2], when[1::2]):
        qlines = wrap(c, q, 14, qw - 60)
        alines = wrap(c, ans, 13, qw - 90)
        h = 40 + 22 * len(qlines) + 30 + 20 * len(alines) + 20
        if y + h > c.h - 10:
            break
        c.text(30, y, ui(rng, k, ["问"], ["Q"]), 15, accent, "chrome", bold=True)
        yy = y
        for ln in qlines:
            c.text(60, yy, ln, 14, fg, role)
            yy += 22
        byline = ui(rng, k, ["{n} 提问 · {w}"], ["Asked by {n} · {w}"]).format(n=who, w=asked_when)
        named(c, 60, yy + 2, byline, k["asker"], 12, grey, "meta")
        yy += 30
        c.text(30, yy, ui(rng, k, ["答"], ["A"]), 15, grey, "chrome", bold=True)
        for ln in alines:
            c.text(60, yy, ln, 13, fg, "meta")
            yy += 20
        answered = ui(rng, k, ["{n}（{s}）回答 · {w}"], ["Answered by {n} ({s}) · {w}"]).format(n=ans_by, s=shop, w=ans_when)
        c.text(60, yy + 2, answered, 12, grey, "meta")
        y = yy + 38
        c.rect(30, y - 14, qw, 1, rule)
    if y + 20 < c.h:
        c.text(60, y, ui(rng, k, ["查看全部 {n} 个问答"], ["See all {n} questions"]).format(n=asks), 13, accent, "chrome")
    # the reviews' summary
    sx = 30 + qw + 40
    sw = c.w - sx - 30
    c.rect(sx, 526, sw, 300, (250, 249, 247), radius=8, outline=rule)
    c.text(sx + 20, 544, ui(rng, k, ["买家评价"], ["What buyers say"]), 15, fg, "chrome", bold=True)
    c.text(sx + 20, 576, "4.9", 30, fg, "chrome", bold=True)
    c.text(sx + 90, 588, "★★★★★", 14, (240, 170, 30), "chrome")
    for j, pct in enumerate((88, 9, 2)):
        c.text(sx + 20, 630 + j * 22, "%d★" % (5 - j), 11, grey, "chrome")
        c.rect(sx + 50, 636 + j * 22, (sw - 90) * pct / 100, 8, (240, 170, 30), radius=4)
    review = pick(rng, k, ["绣得特别细，小猫的胡子都清清楚楚，送人很有面子。", "包装很用心，比照片还好看。"],
                  ["Beautifully stitched, you can see every whisker. A lovely present.",
                   "Packed with such care, and nicer than the photos."])
    yy = lines_at(c, sx + 20, 710, review, 13, fg, "meta", sw - 40, 1.5)
    c.text(sx + 20, yy + 4, "— %s" % d[3], 12, grey, "meta")
    return c, k["truth"]


LOOKS182 = {name[3:]: f for name, f in globals().items() if name.startswith("cx_")}


if __name__ == "__main__":
    novel.main_of(LOOKS182, "novel182.")
