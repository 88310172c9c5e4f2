#!/usr/bin/python3 -B
"""A two-hundred-and-twelfth group of screens, all from seaside piers and beach-hut associations (a beach-hut
association's owners' group chat on a phone with a hut-to-let card and a photo of the hut row in it, the
pier trust's webmail in a browser open on a mail forwarding the foreshore office's, the pier's pre-season works
board with one card's drawer open, the hut committee's calendar with an invite's details over the week, the pier's
publicity request form open on one response, the association's glass notice case on the promenade photographed
with a handwritten card pinned in it, a one-to-one chat on a phone with a voice message turned to text, a phone's
lock screen with a duty crew's messages grouped in a stack of notifications), with names, deliverables, asks,
sizes, deadlines, labels and chatter of their own.

For evaluation only: these looks and this vocabulary are never trained or
tuned on, so the score on them is a check of how far the engine reads screens
it was not fitted to. Keep this file out of every training command; score
the set once.

  /usr/bin/python3 -B novel212.py --out DIR [--seed novel212] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel212.<look>", held out), so score.py reads the set
unchanged.
"""

from PIL import Image, ImageDraw

import gen
import novel
from draw import Canvas
from novel import asked, bubble, capital, chip, dash, due, face, lines_at, mix, pick, wrap
from novel5 import fit, ui
from novel16 import chat_end, chat_feed, face_rows, in_pen, pen_text, photographed
from novel130 import hide_under
from novel157 import said_line
from novel160 import line, poly

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

COMMON212 = "张连苑冉褚虞隋"
RARE212 = "汝揭"
GIVEN212 = ["汐月", "珊屿", "贝岚", "屿晴", "澜汐", "滩晖", "螺音", "潮晞", "汐禾", "沫言", "湾月", "鸥宁", "汀晓"]
EN_FIRST212 = ["Ailla", "Kewa", "Clemo", "Budoc", "Thalassa", "Breock", "Lamorna", "Mylor"]
EN_LAST212 = ["Winkworth", "Saltwell", "Limpenny", "Prawle", "Brightsea", "Spratt", "Scallan", "Seagood", "Brinsmead", "Herring"]
PINYIN212 = ["Lian Xiyue", "Yuan Shanyu", "Ran Beilan", "Chu Yuqing", "Yu Lanxi", "Sui Tanhui"]

ASKS212 = ["想劳驾设计给我们出个{d}", "{d}这回想交给设计来弄", "海边这头想求一个{d}，设计的朋友帮帮忙", "能否请设计的伙伴帮忙画个{d}"]
EN_ASKS212 = ["Could design sketch us out a {d}?", "Any hope of design doing us a {d}?", "It'd make our summer if design could do a {d}",
              "Could design give us a hand with a {d}?"]
# what hangs over the gates or along the rail is measured large, what goes behind the notice case's glass as a sheet,
# plaques, cards and tickets small, leaflets and booklets as pages, posts in pixels
LARGE212 = ([("宽5.7米 高0.8米", "5.7m×0.8m"), ("265×135厘米", "265cm×135cm"), ("1820×910mm", "1820mm×910mm"), ("A0 立式展板", "A0")],
            [("5.7 m long by 0.8 m high", "5.7m×0.8m"), ("265 x 135 cm", "265cm×135cm"), ("1820 x 910 mm", "1820mm×910mm"),
             ("A0, freestanding", "A0")])
SHEET212 = ([("A3 塑封", "A3"), ("360×510毫米", "360mm×510mm")], [("A3, sealed in plastic", "A3"), ("360 x 510 mm", "360mm×510mm")])
SMALL212 = ([("86×64毫米", "86mm×64mm"), ("A6 双面卡", "A6"), ("7.4×10.5cm", "7.4cm×10.5cm"), ("148×96毫米", "148mm×96mm")],
            [("86 x 64 mm", "86mm×64mm"), ("A6, on board", "A6"), ("7.4 by 10.5 cm", "7.4cm×10.5cm")])
PAGE212 = ([("A5 对折 双面", "A5"), ("203×203毫米 方册", "203mm×203mm"), ("B5 左侧装订", "B5")],
           [("A5, folded, printed both sides", "A5"), ("203 x 203 mm, square", "203mm×203mm"), ("B5, two staples", "B5")])
SCREEN212 = ([("1260*1580 竖图", "1260×1580"), ("1650*930 横图", "1650×930"), ("1080*1900", "1080×1900")],
             [("1260 x 1580 px", "1260×1580"), ("1650 by 930 pixels", "1650×930"), ("1080 x 1900, tall", "1080×1900")])
# what each look's asker is most likely to want, each with the sizes it is measured in
CHAT212 = [(("彩色小屋巡礼海报", "小屋巡礼"), ("hut trail poster", "hut trail"), [LARGE212, SCREEN212]),
           (("小屋编号搪瓷牌", "编号搪瓷牌"), ("set of enamel hut number plates", "hut number plates"), [SMALL212]),
           (("夏至破晓下海海报", "破晓下海"), ("midsummer dawn dip poster", "dawn dip"), [LARGE212, SCREEN212])]
# the trust's reason for asking, to go with the foreshore office's mail under it
MAIL212 = [(("栈桥入口门楣横幅", "门楣横幅"), ("pier gates banner", "pier gates banner"), [LARGE212],
            ("海滨管理处来信了（见下面），入口上方挂东西得先报备，正好趁这次把褪色的旧横幅换掉。",
             "The foreshore office has been in touch (below): anything over the gates needs their consent, so let's replace "
             "the faded old banner while we're at it.")),
           (("认捐木板铜牌", "认捐木板"), ("adopt-a-plank plaque", "adopt-a-plank"), [SMALL212],
            ("认捐木板的人越来越多，海滨管理处也同意把铜牌钉在栏杆内侧（邮件在下面）。",
             "More and more people are adopting planks, and the foreshore office is happy for plaques on the inside of the "
             "rail (their mail is below).")),
           (("栈桥一百二十周年纪念册", "一百二十周年"), ("pier's 120th anniversary booklet", "120th anniversary"), [PAGE212],
            ("明年栈桥建成就满一百二十年了，海滨管理处说纪念册可以放在他们的游客中心（邮件在下面）。",
             "The pier turns 120 next year, and the foreshore office will stock a booklet in their visitor centre "
             "(mail below)."))]
BOARD212 = [(("转门票价牌", "转门票价"), ("turnstile prices board", "turnstile prices"), [LARGE212]),
            (("栈桥尽头垂钓守则牌", "垂钓守则"), ("pier-head fishing rules sign", "fishing rules"), [LARGE212, SHEET212]),
            (("游戏厅代用币卡", "代用币卡"), ("penny arcade token card", "penny arcade token"), [SMALL212])]
INVITE212 = [(("小屋外墙色卡", "外墙色卡"), ("chart of hut door colours", "hut door colours"), [PAGE212, SHEET212]),
             (("小屋钥匙交接卡", "钥匙交接卡"), ("hut key handover card", "key handover"), [SMALL212]),
             (("小屋会夏季简报", "夏季简报"), ("hut owners' summer bulletin", "summer bulletin"), [PAGE212])]
FORM212 = [(("海滩捡拾日志愿者海报", "海滩捡拾日"), ("litter-pick on the sands poster", "litter-pick"), [LARGE212, SCREEN212]),
           (("栈桥漫步路线图", "漫步路线图"), ("pier stroll map", "stroll map"), [PAGE212]),
           (("亭阁婚礼宣传单页", "亭阁婚礼"), ("pier-end weddings flyer", "pier-end weddings"), [PAGE212, SCREEN212])]
NOTICE212 = [(("小屋区夜间闭门告示", "夜间闭门"), ("hut row night gate notice", "night gate notice"), [SHEET212, LARGE212]),
             (("堆沙城比赛报名表", "堆沙城比赛"), ("sand sculpture contest entry form", "sand sculpture contest"), [PAGE212]),
             (("夏季禁犬告示", "夏季禁犬"), ("summer dog restrictions notice", "dog restrictions"), [SHEET212])]
VOICE212 = [(("栈桥剧场夏演海报", "栈桥剧场夏演"), ("end-of-the-pier summer revue poster", "summer revue"), [LARGE212, SCREEN212]),
            (("滑稽木偶戏场次牌", "木偶戏场次"), ("Punch and Judy showtimes sign", "Punch and Judy"), [LARGE212, SHEET212]),
            (("焰火夜门票", "焰火夜门票"), ("fireworks evening ticket", "fireworks evening"), [SMALL212])]
LOCK212 = [(("落日乐队夜宣传图", "落日乐队夜"), ("sundown band night post", "band night"), [SCREEN212]),
           (("软冰淇淋亭新品图", "软冰淇淋"), ("soft-serve kiosk specials post", "soft-serve"), [SCREEN212]),
           (("折叠躺椅租用价卡", "躺椅租用"), ("deckchair rental price card", "deckchair rental"), [SMALL212, SCREEN212])]

SIZE_FORMS212 = ["出来的尺寸是{s}", "幅面照着{s}走", "尺幅落在{s}"]
EN_SIZE_FORMS212 = ["measuring {s} all told", "{s} when it's up", "{s} on the finished article"]
DEADLINES212 = [("栈桥夏季开放前", "栈桥夏季开放"), ("7月12日上午十点前", "7月12日上午十点"), ("沙滩嘉年华巡游前", "沙滩嘉年华巡游"),
                ("小屋业主年会前", "小屋业主年会"), ("暑期第一个周末前", "暑期第一个周末"), ("下周六游船首航前", "下周六游船首航")]
EN_DEADLINES212 = [("before the pier opens for summer", "pier opens for summer"), ("by 10am on 12 July", "10am on 12 July"),
                   ("ahead of the carnival parade", "carnival parade"), ("before the hut owners' meeting", "hut owners' meeting"),
                   ("by the bank holiday weekend", "bank holiday weekend")]
DEADLINE_FORMS212 = ["{t}要能挂上去", "{t}送到就好", "争取{t}收尾"]
EN_DEADLINE_FORMS212 = ["on the committee's desk {t}", "{t} with luck and a fair wind", "{t}, if the tide's kind"]
CHATTER212 = ["三号小屋的挂锁锈死了", "栈桥第四十二块木板又松了", "鸥鸟把垃圾桶翻了一地", "躺椅还没收进仓库", "售票亭的硬币又找不开了"]
EN_CHATTER212 = ["The lock on hut 3 has seized up", "Plank 42 on the deck is loose again", "The gulls have had the bins over",
                 "Nobody's stacked the deckchairs away"]
ACKS212 = ["好，拍几张小屋给我", "收到，周末前给草图", "行，我照着去年夏天的颜色来", "没问题，文字谁来拍板？"]
EN_ACKS212 = ["Sure, send me a snap of the huts", "Rough by the weekend", "Happy to, I'll borrow last summer's colours",
              "No problem, who has the final say on words?"]


person212 = novel.person_of(EN_FIRST212, EN_LAST212, PINYIN212, ["Lian", "Chu", "Yu"], RARE212, COMMON212, GIVEN212,
                            rare_share=0.02)


WORDS212 = dict(person=person212, asks=(ASKS212, EN_ASKS212), deadlines=(DEADLINES212, EN_DEADLINES212),
                size_forms=(SIZE_FORMS212, EN_SIZE_FORMS212), deadline_forms=(DEADLINE_FORMS212, EN_DEADLINE_FORMS212),
                mend=novel.as_written)


content212 = novel.content_of(WORDS212, EN_FIRST212, EN_LAST212)


def when212(rng, k):
    return ui(rng, k, ["刚刚", "6分钟前", "18:44", "昨天 21:12"], ["just now", "6 min ago", "6:44 PM", "Yesterday 9:12 PM"])


def others212(rng, k, n):
    """n more people of the screen (hut owners, pier staff, volunteers) who are neither the asker nor a decoy."""
    return novel.others(rng, k, n, person212)


HAND212 = ("/usr/share/fonts/opentype/noto/NotoSansCJK-Light.ttc", 2, "/usr/share/fonts/opentype/noto/NotoSansCJK-Light.ttc", 2)
ASSOC212 = (["北滩小屋协会", "银贝湾小屋业主会"], ["Northshingle Beach Huts", "Wrackley Bay Hut Owners"])
PIER212 = (["望潮栈桥", "鸥湾栈桥"], ["Brinemouth Pier", "Cobbleton Pier"])
PIER_MAIL212 = {"望潮栈桥": "wangchao-pier.cn", "鸥湾栈桥": "ouwan-zhanqiao.cn", "Brinemouth Pier": "brinemouthpier.org.uk",
                "Cobbleton Pier": "cobbletonpier.org.uk"}
HUT_PAINTS = [(204, 68, 62), (56, 118, 188), (242, 198, 74), (86, 166, 130), (234, 144, 166), (246, 246, 240), (108, 184, 214)]
SKY, SEA, SAND, IRON = (198, 226, 244), (66, 136, 178), (230, 212, 168), (64, 62, 60)


# ---------------------------------------------------------------- what the trade's pictures are drawn with

def huts(c, x, y, w, h, paints, n=5):
    """A row of beach huts seen from the sand: each a weatherboarded box in its own paint under a pitched roof, its
    double doors shut; the promenade's wall behind them and the sand in front."""
    c.rect(x, y, w, h, SKY)
    c.rect(x, y + h * 0.5, w, h * 0.3, (204, 200, 190))
    c.rect(x, y + h * 0.8, w, h * 0.2, SAND)
    hw = w / n
    for i in range(n):
        paint = paints[i % len(paints)]
        bx, bw = x + i * hw + hw * 0.1, hw * 0.8
        top, body = y + h * 0.36, h * 0.5
        poly(c, [(bx - 3, top + 1), (bx + bw / 2, top - h * 0.17), (bx + bw + 3, top + 1)], mix(paint, (0, 0, 0), 0.4))
        c.rect(bx, top, bw, body, paint)
        for j in range(1, 7):  # the weatherboards
            c.rect(bx, top + j * body / 7, bw, 1, mix(paint, (0, 0, 0), 0.14))
        c.rect(bx + bw * 0.2, top + body * 0.28, bw * 0.6, body * 0.72, mix(paint, (255, 255, 255), 0.28))
        c.rect(bx + bw / 2, top + body * 0.28, 1, body * 0.72, mix(paint, (0, 0, 0), 0.35))


def pier(c, x, y, w, h, sky=SKY, sea=SEA, iron=IRON):
    """A pier side on, running out to sea from the left: the deck on its iron legs with their cross-bracing, lamps
    along the rail, the pavilion at the head under its pointed roof; a few wave lines on the water. sky None leaves the sky
    and the sea behind it as they are."""
    if sky:
        c.rect(x, y, w, h * 0.56, sky)
        c.rect(x, y + h * 0.56, w, h * 0.44, sea)
    deck = y + h * 0.44
    c.rect(x, deck, w * 0.9, h * 0.04, iron)
    legs = [x + w * (0.03 + 0.07 * i) for i in range(13)]
    for lx in legs:
        c.rect(lx, deck + h * 0.04, max(1.5, w * 0.006), h * 0.34, iron)
    for a, b in zip(legs, legs[1:]):
        line(c, [(a, deck + h * 0.05), (b, deck + h * 0.3)], iron)
        line(c, [(b, deck + h * 0.05), (a, deck + h * 0.3)], iron)
    for lx in legs[1:-3:2]:
        c.rect(lx, deck - h * 0.1, 1.5, h * 0.1, iron)
        c.circle(lx - 2, deck - h * 0.12, 5, (250, 226, 150))
    px, pw = x + w * 0.68, w * 0.2
    c.rect(px, deck - h * 0.18, pw, h * 0.18, (244, 240, 230))
    poly(c, [(px + pw * 0.2, deck - h * 0.18), (px + pw * 0.5, deck - h * 0.32), (px + pw * 0.8, deck - h * 0.18)], (92, 150, 140))
    for i in range(3):
        c.rect(px + pw * (0.14 + 0.28 * i), deck - h * 0.13, pw * 0.16, h * 0.08, (120, 160, 190))
    for i in range(6):
        wy = y + h * (0.66 + 0.05 * i)
        c.rect(x + (i * 37) % max(1, int(w * 0.5)), wy, w * 0.22, 1.5, mix(sea, (255, 255, 255), 0.35))


def chevrons(c, x, y, colour, gap=22, size=8):
    """A toolbar's back and forward arrows at x, y, drawn: not every case's font has the marks for them."""
    line(c, [(x + size * 0.6, y), (x, y + size * 0.7), (x + size * 0.6, y + size * 1.4)], colour, 1.6)
    line(c, [(x + gap, y), (x + gap + size * 0.6, y + size * 0.7), (x + gap, y + size * 1.4)], colour, 1.6)


def dots(c, x, y, colour, d=4):
    """A menu's three dots from x, y down."""
    for i in range(3):
        c.circle(x, y + i * d * 1.8, d, colour)


def pin(c, x, y, colour):
    """A map pin, its point at the foot of x, y's 16-pixel box."""
    poly(c, [(x + 3, y + 8), (x + 8, y + 16), (x + 13, y + 8)], colour)
    c.circle(x + 2, y, 12, colour)
    c.circle(x + 6, y + 4, 4, (255, 255, 255))


def people(c, x, y, colour):
    """Two heads and shoulders: a guest list's mark, in x, y's 18-pixel box."""
    for dx in (0, 7):
        c.circle(x + dx + 2, y + 1, 7, colour)
        c.rect(x + dx, y + 9, 11, 7, colour, radius=3)


def glare(c, x, top, bottom, width=120, lean=160):
    """The sky caught in a pane of glass: a faint slanted band of light from top to bottom, x at its top."""
    mask = Image.new("L", c.image.size, 0)
    ImageDraw.Draw(mask).polygon([(c.px(x), c.px(top)), (c.px(x + width), c.px(top)), (c.px(x + width - lean), c.px(bottom)),
                                  (c.px(x - lean), c.px(bottom))], fill=34)
    c.image = Image.composite(Image.new("RGB", c.image.size, (255, 255, 255)), c.image, mask)
    c.draw = ImageDraw.Draw(c.image)


# ---------------------------------------------------------------- looks

def cx_hut_chat(rng, scale, fonts):
    """A beach-hut association's owners' group chat on a phone: the chair @-mentioning an owner about the paint rota,
    a hut-to-let card another shares in, chatter, then the asker (her name over her bubbles), a photo of the hut
    row now and then, and the request; an owner answers quoting her; the phone's owner writes on the right, unnamed.
    The oldest messages scroll away when the request would not fit."""
    k = content212(rng, *novel.item(rng, CHAT212))
    _, th = gen.theme(rng)
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey = th["text"], th["grey"]
    d = k["decoys"]
    assoc = pick(rng, k, *ASSOC212)
    gen.status_bar(c, th, rng)
    title = ui(rng, k, ["{a}(%d)"], ["{a} (%d)"]).format(a=assoc) % rng.randrange(38, 140)
    gen.title_bar(c, th, rng, 28, fit(c, title, 18, 270), "chrome")
    pieces = asked(rng, k, joined=rng.random() < 0.5).split("\n")
    paints = rng.sample(HUT_PAINTS, 5)
    hut = rng.randrange(4, 60)
    letting = (pick(rng, k, ["{h}号小屋 7月第二周转租", "{h}号小屋 八月头一周空出来"], ["Hut {h}, second week of July", "Hut {h}, free first week of August"])
               .format(h=hut), pick(rng, k, ["¥380/周", "¥460/周"], ["£220 a week", "£260 a week"]),
               pick(rng, k, ["含两把躺椅和防风布", "钥匙在秘书那儿"], ["Two deckchairs and a windbreak included", "Keys with the secretary"]),
               ui(rng, k, ["小屋互助"], ["Hut swaps"]))
    items = [("time", ui(rng, k, ["周四 19:06"], ["Thu 7:06 PM"]), "time"),
             (d[1], "@%s %s" % (d[2], pick(rng, k, ["周六上午轮到你给小屋刷防腐漆", "小屋区大门的钥匙还在你那吗？"],
                                            ["you're on the wood stain rota Saturday morning",
                                             "have you still got the hut row gate key?"])),
              "meta"),
             (d[4], "letting", "meta"),
             (d[2], pick(rng, k, CHATTER212, EN_CHATTER212), "meta"),
             ("time", when212(rng, k), "time")]
    if rng.random() < 0.6:
        items.append((k["asker"], "huts", "meta"))
    items.append((k["asker"], pick(rng, k, ["来散步的人老问这些小屋的事", "去年那张是复印的，风一吹就烂了"],
                                   ["Walkers on the prom keep asking about the huts",
                                    "Last year's was a photocopy and the wind shredded it"]),
                  "meta"))
    items += [(k["asker"], p, "body") for p in pieces]
    items.append((d[3], ui(rng, k, ["「{n}：{q}」\n"], ["\"{n}: {q}\"\n"]).format(n=k["asker"], q=fit(c, pieces[0], 11, 150))
                  + pick(rng, k, ACKS212, EN_ACKS212), "quote"))
    items.append(("me", pick(rng, k, ["我来，周末带去小屋给大家看", "今晚我先出个样"], ["Leave it with me, I'll bring it down at the weekend",
                                                                        "I'll rough one out after tea"]), "meta"))

    def photo(c, name, text, role, y):
        c.rect(56, y, 220, 132, th["other"], radius=6)
        huts(c, 62, y + 6, 208, 120, paints)
        return y + 144

    def let_card(c, name, text, role, y):
        w = 262
        c.rect(56, y, w, 118, th["other"], radius=8)
        huts(c, 66, y + 10, 64, 64, paints[:1], n=1)
        tl = wrap(c, letting[0], 13, w - 96)[:2]
        for j, ln in enumerate(tl):
            c.text(140, y + 10 + j * 19, ln, 13, fg, "meta", bold=True)
        c.text(140, y + 14 + 19 * len(tl), letting[1], 13, (220, 90, 50), "meta")
        c.text(66, y + 80, fit(c, letting[2], 12, w - 24), 12, grey, "meta")
        c.rect(56, y + 100, w, 1, mix(th["other"], fg, 0.1))
        c.text(66, y + 102, letting[3], 10, grey, "chrome")
        return y + 130

    def feed(c, items, y):
        return chat_feed(c, items, y, th, d[0], k["asker"], special={"huts": photo, "letting": let_card})

    chat_end(c, rng, k, th, feed, items)
    return c, k["truth"]


def cx_trust_mail(rng, scale, fonts):
    """The pier trust's webmail in a browser: the folders, the message list round the selected mail, and the reading
    pane with From (the asker), To (the designer, signed in) and Cc, her note with the request and her signature, and
    under it the foreshore office's mail forwarded with its own From, To and subject; a photo of the pier attached."""
    entry = rng.choice(MAIL212)
    k = content212(rng, ([entry[0]], [entry[1]]), rng.choice(entry[2]), no_size=0.1)
    c = Canvas(1320, 860, scale, (255, 255, 255), fonts)
    fg, grey, rule = (32, 33, 38), (106, 110, 118), (226, 228, 232)
    accent = rng.choice([(0, 104, 150), (30, 110, 90), (180, 70, 50)])
    d = k["decoys"]
    me, officer = d[0], d[3]
    trust = pick(rng, k, *PIER212)
    domain = PIER_MAIL212[trust]
    # the browser
    c.rect(0, 0, c.w, 40, (222, 225, 230))
    for i, col in enumerate([(236, 96, 90), (244, 190, 64), (96, 196, 96)]):
        c.circle(14 + i * 20, 14, 12, col)
    c.rect(84, 6, 300, 34, (255, 255, 255), radius=8)
    c.text(100, 14, fit(c, ui(rng, k, ["收件箱 - {t}邮箱"], ["Inbox - {t} mail"]).format(t=trust), 12, 260), 12, fg, "chrome")
    c.text(396, 12, "+", 16, grey, "chrome")
    c.rect(0, 40, c.w, 40, (255, 255, 255))
    chevrons(c, 16, 54, grey)
    c.draw.arc([c.px(64), c.px(52), c.px(78), c.px(66)], 30, 330, fill=grey, width=max(1, c.px(1.6)))  # reload
    c.rect(110, 46, 620, 28, (239, 241, 244), radius=14)
    c.text(128, 51, "mail.%s/#inbox" % domain, 13, grey, "chrome")
    c.rect(0, 80, c.w, 1, rule)
    # the mail's own bar
    c.rect(0, 81, c.w, 52, mix(accent, (0, 0, 0), 0.15))
    c.text(20, 96, ui(rng, k, ["{t} · 邮箱"], ["{t} · Mail"]).format(t=trust), 16, (255, 255, 255), "chrome", bold=True)
    c.rect(300, 92, 440, 30, mix(accent, (255, 255, 255), 0.22), radius=4)
    c.text(314, 98, ui(rng, k, ["搜索邮件"], ["Search mail"]), 12, (236, 240, 244), "chrome")
    face(c, c.w - 44, 91, 32, me)
    c.text_right(c.w - 54, 98, me, 13, (255, 255, 255), "meta")
    # folders
    top = 133
    c.rect(0, top, 176, c.h - top, (246, 247, 249))
    c.rect(14, top + 14, 148, 34, accent, radius=17)
    c.text(40, top + 21, ui(rng, k, ["写信"], ["Compose"]), 13, (255, 255, 255), "chrome")
    folders = ui(rng, k, [["收件箱  %d", "星标", "已发送", "草稿", "海滨管理处", "认捐", "演出商"]],
                 [["Inbox  %d", "Starred", "Sent", "Drafts", "Foreshore office", "Plank donors", "Entertainers"]])
    for i, f in enumerate(folders):
        if i == 0:
            c.rect(0, top + 62, 176, 32, mix((255, 255, 255), accent, 0.14))
        c.text(24, top + 69 + i * 36, f.replace("%d", str(rng.randrange(4, 40))), 13, fg, "chrome", bold=i == 0)
    # the message list
    lx, lw = 176, 340
    c.rect(lx, top, 1, c.h - top, rule)
    c.rect(lx + lw, top, 1, c.h - top, rule)
    council = pick(rng, k, ["海滨管理处"], ["Foreshore Office"])
    theirs = pick(rng, k, ["关于栈桥上新增标识与宣传品的备案", "今夏栈桥标识备案须知"],
                  ["Consent for new signs and print on the pier", "Pier signage: consent this summer"])
    subject = ui(rng, k, ["转发：{s}"], ["Fwd: {s}"]).format(s=theirs)
    rows = [(d[4], pick(rng, k, ["周末值班表（第三版）", "售票亭的刷卡机到了"], ["Weekend duty rota v3", "Card reader for the kiosk"]), False),
            (k["asker"], subject, True),
            (d[5], pick(rng, k, ["焰火夜保险单", "剧场音响报价"], ["Fireworks insurance", "Theatre sound quote"]), False),
            (d[2], pick(rng, k, ["栏杆除锈进度", "尽头亭阁漏水"], ["Rail rust progress", "Pavilion roof leak"]), False),
            (others212(rng, k, 1)[0], pick(rng, k, ["能认捐两块木板吗？", "想在栈桥上求婚"], ["Can we adopt two planks?",
                                                                           "Proposing on the pier, possible?"]), False),
            (d[4], pick(rng, k, ["转门计数器读数", "五月票房汇总"], ["Turnstile counts", "May takings summary"]), False),
            (others212(rng, k, 1)[0], pick(rng, k, ["木偶戏档期确认", "沙滩摊位申请"], ["Punch and Judy dates", "Beach stall application"]), False)]
    stamps = ui(rng, k, [["10:02", "09:36", "昨天", "周二", "6月2日", "5月30日", "5月28日"]],
                [["10:02", "09:36", "Yesterday", "Tue", "2 Jun", "30 May", "28 May"]])
    y = top + 12
    for i, (who, subj, sel) in enumerate(rows):
        if sel:
            c.rect(lx + 1, y - 6, lw - 1, 84, mix((255, 255, 255), accent, 0.12))
            c.rect(lx + 1, y - 6, 4, 84, accent)
        c.text(lx + 18, y, fit(c, who, 13, lw - 110), 13, fg, "meta", bold=sel)
        c.text_right(lx + lw - 14, y + 1, stamps[i], 11, grey, "time")
        c.text(lx + 18, y + 22, fit(c, subj, 12, lw - 36), 12, fg, "meta")
        c.text(lx + 18, y + 42, fit(c, pick(rng, k, ["大家好，附件请看一下……", "你好，先说一下……"], ["Hi all, see attached…", "Hello, quick one…"]),
                                   12, lw - 36), 12, grey, "meta")
        c.rect(lx + 1, y + 78, lw - 1, 1, rule)
        y += 84
    # the reading pane
    x = lx + lw + 30
    w = c.w - x - 30
    c.text(x, top + 16, fit(c, subject, 19, w), 19, fg, "meta", bold=True)
    y = top + 56
    face(c, x, y, 40, k["asker"])
    labels = ui(rng, k, [("发件人：", "收件人：", "抄送：")], [("From:", "To:", "Cc:")])
    lw2 = max(c.width(lb, 12) for lb in labels) + 8
    address = "%s@%s" % (rng.choice(["manager", "office", "trust"]), domain)
    c.text(x + 52, y - 2, labels[0], 12, grey, "chrome")
    c.text(x + 52 + lw2, y - 3, k["asker"], 14, fg, "sender", bold=True)
    c.text(x + 58 + lw2 + c.width(k["asker"], 14, True), y - 2, fit(c, "<%s>" % address, 12, w - 260 - lw2 - c.width(k["asker"], 14, True)),
           12, grey, "meta")
    c.text(x + 52, y + 20, labels[1], 12, grey, "chrome")
    c.text(x + 52 + lw2, y + 20, me, 12, fg, "meta")
    c.text(x + 52, y + 40, labels[2], 12, grey, "chrome")
    c.text(x + 52 + lw2, y + 40, d[1], 12, fg, "meta")
    c.text_right(x + w, y - 2, ui(rng, k, ["6月4日 周三 09:36"], ["Wed 4 Jun, 09:36"]), 12, grey, "time")
    y += 70
    c.rect(x, y, w, 1, rule)
    y += 18
    y = lines_at(c, x, y, pick(rng, k, ["{n}，你好：", "{n}："], ["Hi {n},", "Morning {n},"]).format(n=me), 14, fg, "meta", w) + 4
    y = lines_at(c, x, y, pick(rng, k, [entry[3][0]], [entry[3][1]]), 14, fg, "meta", w, 1.6) + 2
    y = lines_at(c, x, y, asked(rng, k, joined=rng.random() < 0.6), 14, fg, "body", w, 1.6) + 10
    y = lines_at(c, x, y, pick(rng, k, ["谢谢！"], ["Many thanks,"]), 14, fg, "meta", w) + 2
    c.text(x, y, k["asker"], 14, fg, "sender", bold=True)
    c.text(x, y + 22, ui(rng, k, ["{t} · 运营经理"], ["Operations manager · {t}"]).format(t=trust), 12, grey, "meta")
    c.text(x, y + 40, ui(rng, k, ["电话 0532-8%d %04d"], ["T 01803 %d%03d"]) % (rng.randrange(100, 999), rng.randrange(1000)), 12, grey,
           "meta")
    y += 76
    c.text(x, y, ui(rng, k, ["---------- 转发的邮件 ----------"], ["---------- Forwarded message ---------"]), 12, grey, "meta")
    y += 24
    local = "".join(ch for ch in officer.lower() if ch.isascii() and ch.isalpha()) or pick(rng, k, ["beian"], ["consents"])
    office = "%s@%s" % (local, pick(rng, k, ["haibin.gov.cn"], ["foreshore.gov.uk"]))
    head = ui(rng, k, [["发件人：{o}（{c}）<{m}>", "日期：2025年6月3日 周二 16:05", "主题：{s}", "收件人：{n} <{a}>"]],
              [["From: {o} ({c}) <{m}>", "Date: Tue, 3 Jun 2025 at 16:05", "Subject: {s}", "To: {n} <{a}>"]])
    for h in head:
        y = lines_at(c, x, y, h.format(o=officer, c=council, m=office, s=theirs, n=k["asker"], a=address), 12, grey, "quote", w) - 2
    y += 10
    quoted = pick(rng, k, ["各位好：今夏起，栈桥及入口新增的横幅、铭牌和宣传品，请先报我处备案，附上尺寸和摆放位置，我们在十个工作日内答复。谢谢配合。"],
                  ["Dear trustees, from this summer any new banner, plaque or printed matter on the pier or its approach needs "
                   "our consent first. Please send its size and where it will go; we aim to reply within ten working days."])
    mark = y
    y = lines_at(c, x + 14, y, quoted, 13, grey, "quote", w - 20, 1.6)
    if y + 24 < c.h - 90:
        c.text(x + 14, y + 4, "%s · %s" % (officer, council), 13, grey, "quote")
        y += 28
    c.rect(x, mark - 2, 3, y - mark, mix((255, 255, 255), accent, 0.4))
    if y + 80 < c.h - 10:
        c.rect(x, y + 14, 250, 64, (248, 248, 250), radius=6, outline=rule)
        pier(c, x + 8, y + 22, 72, 48)
        c.text(x + 92, y + 24, ui(rng, k, ["栈桥现状.jpg"], ["pier-today.jpg"]), 12, fg, "meta")
        c.text(x + 92, y + 44, "%.1f MB" % rng.uniform(1.2, 4.8), 11, grey, "meta")
        y += 92
    if y + 50 < c.h - 10:
        bx = x
        for b in ui(rng, k, [["回复", "全部回复", "转发"]], [["Reply", "Reply all", "Forward"]]):
            bw = c.width(b, 13) + 34
            c.rect(bx, y + 14, bw, 34, (255, 255, 255), radius=17, outline=rule)
            c.text(bx + 17, y + 22, b, 13, fg, "chrome")
            bx += bw + 10
    return c, k["truth"]


def cx_works_board(rng, scale, fonts):
    """The pier's pre-season works board: columns of cards (repairs, safety, the kiosk), each with its label, its
    assignee's face and name and its due date; the asker's card opened in a drawer down the right: label and value
    rows (requested by the asker, assigned to the designer, watchers, the size and the date needed), the description
    with the request, a colleague's comment @-mentioning another, and the card's history."""
    k = content212(rng, *novel.item(rng, BOARD212), no_size=0.1, no_deadline=0.1)
    c = Canvas(1360, 780, scale, (234, 238, 242), fonts)
    fg, grey, rule = (30, 34, 42), (108, 114, 126), (218, 222, 228)
    accent = rng.choice([(0, 121, 160), (46, 110, 70), (170, 70, 40)])
    white = (255, 255, 255)
    d = k["decoys"]
    trust = pick(rng, k, *PIER212)
    c.rect(0, 0, c.w, 54, mix(accent, (0, 0, 0), 0.25))
    c.text(20, 15, ui(rng, k, ["{t} · 开季工程"], ["{t} · Pre-season works"]).format(t=trust), 17, white, "chrome", bold=True)
    c.text(420, 18, ui(rng, k, ["看板   列表   日历"], ["Board   List   Calendar"]), 13, (220, 228, 236), "chrome")
    face(c, c.w - 46, 11, 32, d[5])
    c.text_right(c.w - 56, 18, d[5], 13, white, "meta")
    labels = ui(rng, k, [["维修", "安全", "售票", "设计"]], [["Repairs", "Safety", "Kiosk", "Design"]])
    tints = [(250, 214, 160), (246, 180, 176), (190, 220, 250), (214, 200, 246)]
    jobs = [("栏杆除锈刷漆", "Strip and paint the rail", 0), ("更换第42号木板", "Replace plank 42", 0),
            ("尽头亭阁换灯泡", "New bulbs in the pavilion", 0), ("救生圈挂架补漆", "Repaint the lifebuoy hooks", 1),
            ("清理登船台藤壶", "Scrape the landing stage", 1), ("售票亭装刷卡机", "Card reader for the kiosk", 2),
            ("检查转门计数器", "Check the turnstile counter", 2), ("游戏厅电路年检", "Arcade wiring inspection", 1),
            ("钓鱼平台加装护栏", "Extra rail on the angling deck", 1), ("亭阁屋顶补漏", "Patch the pavilion roof", 0),
            ("换季票价录入系统", "Summer prices into the tills", 2), ("码头广播试音", "Test the tannoy", 1),
            ("长椅铜牌擦亮", "Polish the bench plaques", 0)]
    rng.shuffle(jobs)
    owners = [d[1], d[2], d[4]] + others212(rng, k, 3)
    dues = ui(rng, k, [["6/%d" % n for n in range(2, 28, 2)]], [["%d Jun" % n for n in range(2, 28, 2)]])
    cards = [(pick(rng, k, [zh], [en]), lab, rng.choice(owners), dues[i]) for i, (zh, en, lab) in enumerate(jobs[:12])]
    mine = capital(k["deliverable"])
    columns = ui(rng, k, [["待办", "进行中", "待验收", "完成"]], [["To do", "Doing", "Checking", "Done"]])
    spread = [cards[0:3], cards[3:6], cards[6:9], cards[9:12]]
    spread[0].insert(rng.randrange(3), None)  # the asker's card, wherever it was dragged to
    cw, gap = 250, 16
    for ci, (col, stack) in enumerate(zip(columns, spread)):
        x = 20 + ci * (cw + gap)
        c.rect(x, 70, cw, c.h - 90, (244, 246, 248), radius=8)
        c.text(x + 14, 82, "%s  %d" % (col, len(stack)), 13, fg, "chrome", bold=True)
        y = 112
        for card in stack:
            title, lab, who, when = card or (mine, 3, k["asker"], "")
            tl = wrap(c, title, 13, cw - 36)[:2]
            h = 84 + 18 * len(tl)
            c.rect(x + 8, y, cw - 16, h, white, radius=6, outline=rule if card else accent)
            chip(c, x + 18, y + 10, labels[lab], 10, fg, tints[lab], "chrome")
            for j, ln in enumerate(tl):
                c.text(x + 18, y + 36 + j * 18, ln, 13, fg, "meta")
            face(c, x + 18, y + h - 34, 22, who)
            c.text(x + 46, y + h - 31, fit(c, who, 12, cw - 130), 12, grey, "meta")
            if card:
                c.text_right(x + cw - 18, y + h - 31, when, 11, grey, "time")
            else:  # no date of its own yet, one comment
                c.rect(x + cw - 44, y + h - 31, 14, 11, grey, radius=3)
                c.text(x + cw - 26, y + h - 33, "1", 11, grey, "chrome")
            y += h + 10
    # the drawer
    dx = c.w - 470
    dw = c.w - dx
    hide_under(c, dx - 12, 54, dw + 12, c.h - 54)
    c.rect(dx - 12, 54, 12, c.h - 54, (200, 204, 210))
    c.rect(dx, 54, dw, c.h - 54, white)
    x, w = dx + 26, dw - 52
    c.text(x, 72, ui(rng, k, ["在「{c}」列"], ["in list {c}"]).format(c=columns[0]), 12, grey, "chrome")
    c.text_right(x + w, 68, "×", 20, grey, "chrome")
    y = lines_at(c, x, 96, mine, 19, fg, "meta", w, 1.4, bold=True) + 6
    chip(c, x, y, labels[3], 11, fg, tints[3], "chrome")
    y += 36
    watchers = "%s, %s" % (d[1], d[4])
    rows = [(ui(rng, k, ["申请人"], ["Requested by"]), k["asker"], "sender"),
            (ui(rng, k, ["负责人"], ["Assigned to"]), d[0], "meta"),
            (ui(rng, k, ["关注者"], ["Watching"]), watchers, "meta"),
            (ui(rng, k, ["成品尺寸"], ["Size"]), dash(k["size_text"]), "body"),
            (ui(rng, k, ["截止日期"], ["Due"]), dash(due(k)), "body")]
    y = face_rows(c, x, y, rows, (k["asker"], d[0]), 110, w - 110, fg, grey, step=36)
    y += 10
    c.text(x, y, ui(rng, k, ["描述"], ["Description"]), 13, grey, "chrome", bold=True)
    text = asked(rng, k, size=False, deadline=False)
    if rng.random() < 0.5:
        text = pick(rng, k, ["去年夏天好多游客问价，现在的牌子字太小了。\n", "开季前安全检查会看这个。\n"],
                    ["Visitors kept asking last summer; the old one's lettering is tiny.\n",
                     "The pre-season safety walk will look for this.\n"]) + text
    y = lines_at(c, x, y + 26, text, 14, fg, "body", w, 1.55) + 14
    c.rect(x, y, w, 1, rule)
    y += 14
    c.text(x, y, ui(rng, k, ["评论"], ["Comments"]), 13, grey, "chrome", bold=True)
    y += 28
    face(c, x, y, 26, d[3])
    c.text(x + 36, y, fit(c, d[3], 13, w - 140), 13, fg, "meta", bold=True)
    c.text_right(x + w, y + 1, when212(rng, k), 11, grey, "time")
    note = "@%s %s" % (d[4], pick(rng, k, ["旧牌子拆下来先别扔，放二号仓库", "安装要等退潮，记得看潮汐表"],
                                   ["keep the old one when it comes down, store 2 please", "fitting has to wait for low water"]))
    y = lines_at(c, x + 36, y + 22, note, 13, fg, "meta", w - 36) + 12
    log = [(k["asker"], ui(rng, k, ["创建了此卡片"], ["created this card"]), ui(rng, k, ["昨天 17:20"], ["Yesterday 5:20 PM"])),
           (d[5], ui(rng, k, ["将此卡片指派给 {n}"], ["assigned this to {n}"]).format(n=d[0]), ui(rng, k, ["今天 08:05"], ["Today 8:05 AM"]))]
    for who, what, when in log:
        if y + 40 > c.h - 10:
            break
        c.text(x, y, fit(c, "%s %s" % (who, what), 12, w), 12, grey, "meta")
        c.text(x, y + 18, when, 11, grey, "time")
        y += 42
    return c, k["truth"]


def cx_committee_invite(rng, scale, fonts):
    """The hut committee's calendar on a desktop, a week of its events (patrols, the paint rota, a beach clean), with
    the invite to a design chat opened over it: the time and the hut it is in, the guests with the asker marked as
    the organiser, each one's answer, the invite's notes holding the request, and the going / not going buttons."""
    k = content212(rng, *novel.item(rng, INVITE212))
    c = Canvas(1320, 820, scale, (255, 255, 255), fonts)
    fg, grey, rule = (32, 33, 36), (100, 104, 110), (226, 228, 232)
    accent = rng.choice([(26, 115, 232), (0, 130, 110), (190, 80, 50)])
    d = k["decoys"]
    me = d[0]
    assoc = pick(rng, k, *ASSOC212)
    c.rect(0, 0, c.w, 62, (255, 255, 255))
    c.rect(0, 62, c.w, 1, rule)
    c.rect(20, 16, 30, 30, accent, radius=6)
    c.text(60, 19, ui(rng, k, ["日历"], ["Calendar"]), 20, fg, "chrome")
    c.rect(200, 16, 70, 30, (255, 255, 255), radius=6, outline=rule)
    c.text(214, 22, ui(rng, k, ["今天"], ["Today"]), 13, fg, "chrome")
    chevrons(c, 292, 25, grey)
    c.text(350, 19, ui(rng, k, ["2025年6月"], ["June 2025"]), 20, fg, "chrome")
    c.rect(c.w - 160, 16, 86, 30, (255, 255, 255), radius=6, outline=rule)
    c.text(c.w - 146, 22, ui(rng, k, ["周"], ["Week"]), 13, fg, "chrome")
    poly(c, [(c.w - 96, 28), (c.w - 86, 28), (c.w - 91, 34)], grey)
    face(c, c.w - 52, 14, 34, me)
    # the side column
    c.text(24, 84, ui(rng, k, ["+ 创建"], ["+ Create"]), 14, fg, "chrome", bold=True)
    c.text(24, 130, ui(rng, k, ["2025年6月"], ["June 2025"]), 13, fg, "chrome", bold=True)
    heads = ui(rng, k, [list("一二三四五六日")], [list("MTWTFSS")])
    for i, hd in enumerate(heads):
        c.text(30 + i * 26 - c.width(hd, 11) / 2, 158, hd, 11, grey, "chrome")
    for n in range(30):
        col, row = (n + 6) % 7, (n + 6) // 7  # the first of June 2025 is a Sunday
        if n + 1 == 14:
            c.circle(18 + col * 26, 179 + row * 25, 24, accent)
        c.text(30 + col * 26 - c.width(str(n + 1), 11) / 2, 184 + row * 25, str(n + 1), 11, (255, 255, 255) if n + 1 == 14 else fg,
               "chrome")
    c.rect(224, 62, 1, c.h - 62, rule)
    c.text(24, 350, ui(rng, k, ["我的日历"], ["My calendars"]), 13, fg, "chrome", bold=True)
    mine = [assoc, ui(rng, k, ["小屋值守"], ["Hut watch"]), ui(rng, k, ["个人"], ["Personal"])]
    colours = [accent, (240, 150, 60), (120, 120, 200)]
    for i, (cal, col) in enumerate(zip(mine, colours)):
        c.rect(24, 382 + i * 30, 14, 14, col, radius=3)
        c.text(46, 380 + i * 30, fit(c, cal, 13, 170), 13, fg, "chrome")
    # the week
    gx, gw = 280, c.w - 296
    cw = gw / 7
    days = ui(rng, k, [["周一 9", "周二 10", "周三 11", "周四 12", "周五 13", "周六 14", "周日 15"]],
              [["Mon 9", "Tue 10", "Wed 11", "Thu 12", "Fri 13", "Sat 14", "Sun 15"]])
    for i, day in enumerate(days):
        c.text(gx + i * cw + 12, 76, day, 13, accent if i == 5 else grey, "chrome", bold=i == 5)
        c.rect(gx + i * cw, 100, 1, c.h - 100, rule)
    hour = 54
    for j in range(13):
        c.rect(gx, 110 + j * hour, gw, 1, rule)
        c.text_right(gx - 8, 104 + j * hour, "%02d:00" % (8 + j), 10, grey, "time")

    # the invite's details
    pw = 520
    px, py = gx + 5 * cw - pw - 16, 96
    title = ui(rng, k, ["设计碰面：{d}"], ["Design natter: {d}"]).format(d=k["deliverable"])
    notes = pick(rng, k, ["大家好，周六在会所小屋碰个头。", "趁周六人都在，聊一下这件事。"],
                 ["Hello all, a quick get-together at the clubhouse hut on Saturday.",
                  "While we're all down on Saturday, let's talk this through."])
    request = asked(rng, k, joined=rng.random() < 0.6)
    tlines = wrap(c, title, 19, pw - 60)
    nlines = wrap(c, notes, 13, pw - 76)
    rlines = wrap(c, request, 13, pw - 76)
    guests = [(k["asker"], ui(rng, k, ["组织者"], ["Organiser"])), (me, ui(rng, k, ["已接受"], ["Going"])),
              (d[1], ui(rng, k, ["已接受"], ["Going"])), (d[2], ui(rng, k, ["待定"], ["Maybe"])), (d[3], ui(rng, k, ["已拒绝"], ["Not going"]))]
    ph = 246 + 26 * len(tlines) + 46 * len(guests) + 20 * (len(nlines) + len(rlines))

    def event(day, start, length, title, col):
        x, y = gx + day * cw + 4, 110 + (start - 8) * hour + 2
        if x < px + pw + 6 and x + cw - 10 > px and y < py + ph + 8 and y + length * hour > py:
            return  # under the invite, out of sight
        c.rect(x, y, cw - 10, length * hour - 4, mix((255, 255, 255), col, 0.3), radius=5)
        c.rect(x, y, 4, length * hour - 4, col)
        lines_at(c, x + 10, y + 6, title, 11, fg, "meta", cw - 26, 1.35)

    others = others212(rng, k, 3)
    event(0, 9, 1, ui(rng, k, ["小屋区巡查 · {n}"], ["Hut row patrol · {n}"]).format(n=d[4]), colours[1])
    event(0, 17, 1, ui(rng, k, ["理疗"], ["Physio"]), colours[2])
    event(1, 14, 1.5, ui(rng, k, ["防腐漆轮值 · {n}"], ["Wood stain rota · {n}"]).format(n=others[0]), accent)
    event(2, 18, 1, ui(rng, k, ["小屋委员会月会"], ["Hut committee"]), accent)
    event(3, 10, 2, ui(rng, k, ["沙滩捡垃圾 · {n}"], ["Beach litter pick · {n}"]).format(n=others[1]), colours[1])
    event(4, 12, 1, ui(rng, k, ["小屋保险续期"], ["Hut insurance renewal"]), colours[2])
    event(4, 19, 1.5, ui(rng, k, ["小屋区烧烤 · {n}"], ["Hut row barbecue · {n}"]).format(n=others[2]), accent)
    event(5, 10, 0.5, ui(rng, k, ["设计碰面"], ["Design natter"]), accent)
    event(5, 15, 1, ui(rng, k, ["钥匙交接"], ["Key handover"]), colours[1])
    event(6, 8.5, 1, ui(rng, k, ["早泳"], ["Morning swim"]), colours[2])
    hide_under(c, px, py, pw + 6, ph + 8)
    c.rect(px + 4, py + 6, pw, ph, (200, 204, 210), radius=10)
    c.rect(px, py, pw, ph, (255, 255, 255), radius=10, outline=rule)
    c.text_right(px + pw - 18, py + 10, "×", 18, grey, "chrome")
    dots(c, px + pw - 56, py + 14, grey, d=3.5)
    y = py + 44
    c.rect(px + 24, y + 4, 16, 16, accent, radius=4)
    for ln in tlines:
        c.text(px + 52, y, ln, 19, fg, "meta", bold=True)
        y += 26
    y += 4
    c.text(px + 52, y, ui(rng, k, ["6月14日 星期六 · 上午10:00–10:30"], ["Saturday, 14 June · 10:00 – 10:30am"]), 13, grey, "time")
    y += 30
    pin(c, px + 24, y + 1, grey)
    c.text(px + 52, y, ui(rng, k, ["二号小屋（会所）"], ["Hut 2 (the clubhouse)"]), 13, fg, "meta")
    y += 34
    people(c, px + 23, y + 1, grey)
    c.text(px + 52, y, ui(rng, k, ["{n} 位嘉宾"], ["{n} guests"]).format(n=len(guests)), 13, fg, "chrome", bold=True)
    c.text(px + 52, y + 18, ui(rng, k, ["2 人接受，1 人待定，1 人拒绝"], ["2 yes, 1 maybe, 1 no"]), 11, grey, "chrome")
    y += 44
    for who, answer in guests:
        face(c, px + 52, y, 30, who)
        c.text(px + 92, y - 1, fit(c, who, 13, pw - 150), 13, fg, "sender" if who == k["asker"] else "meta")
        c.text(px + 92, y + 17, answer, 11, grey, "chrome")
        y += 46
    y += 4
    c.text(px + 24, y, "≡", 14, grey, "chrome")
    for ln in nlines:
        c.text(px + 52, y, ln, 13, fg, "meta")
        y += 20
    for ln in rlines:
        c.text(px + 52, y, ln, 13, fg, "body")
        y += 20
    y += 20
    c.rect(px, y, pw, 1, rule)
    c.text(px + 24, y + 22, ui(rng, k, ["是否参加？"], ["Going?"]), 13, fg, "chrome")
    bx = px + 140
    for i, b in enumerate(ui(rng, k, [["是", "否", "也许"]], [["Yes", "No", "Maybe"]])):
        bw = c.width(b, 13) + 30
        c.rect(bx, y + 14, bw, 32, accent if i == 0 else (255, 255, 255), radius=16, outline=None if i == 0 else rule)
        c.text(bx + 15, y + 21, b, 13, (255, 255, 255) if i == 0 else fg, "chrome")
        bx += bw + 10
    return c, k["truth"]


def cx_request_form(rng, scale, fonts):
    """The pier's publicity request form open on its responses: the list of who has sent one down the left, and one
    response in full, each question over its answer: the name (the asker's), her hut or post, what she needs, the
    size and the date in their own answers, who has agreed it, and a last note naming someone else."""
    k = content212(rng, *novel.item(rng, FORM212), no_size=0.1, no_deadline=0.1)
    c = Canvas(1280, 880, scale, (240, 236, 246), fonts)
    fg, grey, rule = (32, 33, 36), (96, 100, 108), (220, 220, 228)
    accent = rng.choice([(103, 58, 183), (0, 120, 140), (200, 80, 60)])
    white = (255, 255, 255)
    d = k["decoys"]
    trust = pick(rng, k, *PIER212)
    c.rect(0, 0, c.w, 64, white)
    c.rect(20, 16, 26, 32, accent, radius=4)
    form = ui(rng, k, ["{t} 宣传物料申请"], ["{t} publicity request"]).format(t=trust)
    c.text(60, 20, form, 17, fg, "chrome")
    face(c, c.w - 50, 15, 34, d[5])
    c.text_right(c.w - 62, 23, d[5], 13, fg, "meta")
    tabs = ui(rng, k, [["问题", "回复", "设置"]], [["Questions", "Responses", "Settings"]])
    n_all = rng.randrange(11, 24)
    tx = c.w / 2 - 150
    for i, t in enumerate(tabs):
        label = "%s %d" % (t, n_all) if i == 1 else t
        c.text(tx, 70, label, 14, accent if i == 1 else fg, "chrome", bold=i == 1)
        if i == 1:
            c.rect(tx, 94, c.width(label, 14, True), 3, accent)
        tx += c.width(label, 14, True) + 44
    c.rect(0, 98, c.w, 1, rule)
    c.rect(0, 99, c.w, 1, white)
    # who has sent one
    lx, lw = 24, 300
    c.rect(lx, 118, lw, c.h - 138, white, radius=8, outline=rule)
    c.text(lx + 16, 134, ui(rng, k, ["全部回复（{n}）"], ["All responses ({n})"]).format(n=n_all), 13, fg, "chrome", bold=True)
    senders = [d[1], d[2], k["asker"], d[4]] + others212(rng, k, 4)
    senders = senders[:2] + [senders[2]] + senders[3:] if rng.random() < 0.5 else [k["asker"]] + senders[:2] + senders[3:]
    stamps = ui(rng, k, [["6月9日 21:40", "6月9日 15:02", "6月8日 19:26", "6月8日 10:11", "6月7日 22:47", "6月6日 08:30", "6月5日 13:15",
                          "6月4日 20:03"]],
                [["9 Jun 21:40", "9 Jun 15:02", "8 Jun 19:26", "8 Jun 10:11", "7 Jun 22:47", "6 Jun 08:30", "5 Jun 13:15", "4 Jun 20:03"]])
    y = 176
    index = senders.index(k["asker"])
    for i, (who, when) in enumerate(zip(senders, stamps)):
        if i == index:
            c.rect(lx + 1, y - 8, lw - 2, 54, mix(white, accent, 0.1))
            c.rect(lx + 1, y - 8, 4, 54, accent)
        face(c, lx + 16, y, 28, who)
        c.text(lx + 54, y - 2, fit(c, who, 13, lw - 70), 13, fg, "meta", bold=i == index)
        c.text(lx + 54, y + 18, when, 11, grey, "time")
        y += 56
    # the response
    x, w = lx + lw + 24, c.w - lx - lw - 48
    c.rect(x, 118, w, 62, white, radius=8, outline=rule)
    c.text(x + 20, 128, ui(rng, k, ["第 {i} 条，共 {n} 条"], ["Response {i} of {n}"]).format(i=n_all - index, n=n_all), 14, fg, "chrome",
           bold=True)
    c.text(x + 20, 152, ui(rng, k, ["提交于 {t}"], ["Submitted {t}"]).format(t=stamps[index]), 12, grey, "time")
    chevrons(c, x + w - 100, 140, grey, gap=26)
    dots(c, x + w - 30, 136, grey)
    post = pick(rng, k, ["%d号小屋" % rng.randrange(3, 60), "售票亭", "栈桥剧场", "游客服务点"],
                ["Hut %d" % rng.randrange(3, 60), "Turnstile kiosk", "Pier theatre", "Visitor desk"])
    need = asked(rng, k, size=False, deadline=False)
    if rng.random() < 0.5:
        need = pick(rng, k, ["去年用的是打印纸，海风一吹全卷边了。", "志愿者那边催了好几次。"],
                    ["Last year's was printer paper and the sea air curled it up.", "The volunteers have asked more than once."]) + \
            (" " if k["english"] else "") + need
    more = pick(rng, k, ["照片都在{n}手机里，可以直接问。", "{n}说可以用剧场的打印机。"],
                ["{n} has the photos if you need them.", "{n} says we can use the theatre's printer."]).format(n=d[2])
    questions = [(ui(rng, k, ["你的名字"], ["Your name"]), k["asker"], "sender"),
                 (ui(rng, k, ["小屋号或岗位"], ["Hut number or post"]), post, "meta"),
                 (ui(rng, k, ["需要做什么？"], ["What do you need?"]), need, "body"),
                 (ui(rng, k, ["尺寸"], ["Size"]), dash(k["size_text"]), "body"),
                 (ui(rng, k, ["什么时候要？"], ["When do you need it by?"]), dash(due(k)), "body"),
                 (ui(rng, k, ["谁同意了？"], ["Who has agreed it?"]), d[1], "meta"),
                 (ui(rng, k, ["还有别的吗？"], ["Anything else?"]), more, "meta")]
    y = 196
    for q, a, role in questions:
        alines = wrap(c, a, 14, w - 40)
        h = 62 + 22 * len(alines)
        if y + h > c.h - 14:
            break
        c.rect(x, y, w, h, white, radius=8, outline=rule)
        c.text(x + 20, y + 14, q, 13, fg, "chrome", bold=True)
        for j, ln in enumerate(alines):
            c.text(x + 20, y + 42 + 22 * j, ln, 14, fg, role)
        c.rect(x + 20, y + 42 + 22 * len(alines) + 2, w - 40, 1, rule)
        y += h + 12
    return c, k["truth"]


def cx_notice_case(rng, scale, fonts):
    """The association's glass notice case on the promenade, photographed: the rules of the hut row with the
    secretary's name, the summer key rota, a found-property note, and a card handwritten to the designer with the
    request, signed by the asker under it with her hut; the rail and the sea behind the case."""
    k = content212(rng, *novel.item(rng, NOTICE212), no_size=0.15)
    c = Canvas(1040, 800, scale, SKY, fonts)
    d = k["decoys"]
    assoc = pick(rng, k, *ASSOC212)
    c.rect(0, 0, c.w, 120, SKY)
    c.rect(0, 60, c.w, 70, SEA)
    for i in range(14):  # the promenade rail
        c.rect(i * 80, 96, 8, 60, (230, 232, 236))
    c.rect(0, 100, c.w, 8, (230, 232, 236))
    c.rect(0, 150, c.w, c.h - 150, (196, 190, 178))
    frame = rng.choice([(40, 96, 128), (46, 110, 82), (150, 50, 46)])
    c.rect(34, 36, 972, 734, mix(frame, (0, 0, 0), 0.3))
    c.rect(44, 46, 952, 714, frame)
    felt = rng.choice([(60, 74, 96), (78, 92, 70), (94, 70, 64)])
    c.rect(64, 66, 912, 674, felt)
    ink = (36, 38, 44)
    # the hut row's rules
    rx, ry, rw = 90, 90, 400
    c.rect(rx + 3, ry + 4, rw, 336, mix(felt, (0, 0, 0), 0.4))
    c.rect(rx, ry, rw, 336, (252, 252, 248))
    c.text(rx + 20, ry + 18, fit(c, assoc, 17, rw - 40), 17, ink, "chrome", bold=True)
    c.text(rx + 20, ry + 46, ui(rng, k, ["小屋区须知"], ["HUT ROW RULES"]), 14, ink, "chrome", bold=True)
    rules = pick(rng, k, [["1. 小屋内禁止过夜", "2. 明火烧烤请在沙滩指定区", "3. 离开时请锁好门窗", "4. 外墙刷漆须用协会色号",
                           "5. 垃圾请带走，或投入栈桥口的垃圾桶", "6. 小屋转让须经委员会同意"]],
                 [["1. No sleeping over in the huts", "2. Barbecues on the sand only", "3. Lock up when you leave",
                   "4. Paint in the association's colours", "5. Take rubbish home or to the bins by the pier gates",
                   "6. Hut sales need the committee's say-so"]])
    y = ry + 82
    for r in rules:
        y = lines_at(c, rx + 20, y, r, 13, ink, "meta", rw - 40, 1.5) + 6
    y += 8
    c.text(rx + 20, y, ui(rng, k, ["秘书：{n}"], ["Secretary: {n}"]).format(n=d[3]), 13, ink, "meta")
    c.text(rx + 20, y + 22, ui(rng, k, ["财务：{n}"], ["Treasurer: {n}"]).format(n=d[5]), 13, ink, "meta")
    phone = ui(rng, k, ["值守电话 138 {a:04d} {b:04d}"], ["Hut watch 07700 {c:06d}"])
    c.text(rx + 20, y + 44, phone.format(a=rng.randrange(10000), b=rng.randrange(10000), c=rng.randrange(10 ** 6)), 13, ink, "meta")
    c.circle(rx + rw / 2 - 7, ry - 6, 14, (210, 50, 50))
    # the key rota
    kx, ky, kw = 90, 480, 400
    c.rect(kx + 3, ky + 4, kw, 234, mix(felt, (0, 0, 0), 0.4))
    c.rect(kx, ky, kw, 234, (255, 246, 196))
    c.text(kx + 20, ky + 16, ui(rng, k, ["夏季钥匙值守"], ["SUMMER KEY ROTA"]), 15, ink, "chrome", bold=True)
    rota = [d[1], d[2]] + others212(rng, k, 2)
    weeks = ui(rng, k, [["6月 第1周", "6月 第2周", "6月 第3周", "6月 第4周"]], [["w/c 2 Jun", "w/c 9 Jun", "w/c 16 Jun", "w/c 23 Jun"]])
    for i, (who, wk) in enumerate(zip(rota, weeks)):
        c.text(kx + 20, ky + 56 + i * 40, wk, 13, ink, "time")
        c.text(kx + 150, ky + 56 + i * 40, fit(c, who, 13, kw - 170), 13, ink, "meta")
    c.circle(kx + kw / 2 - 7, ky - 6, 14, (40, 110, 200))
    # the handwritten card
    cx, cy, cw, ch = 530, 90, 420, 460
    c.rect(cx + 4, cy + 5, cw, ch, mix(felt, (0, 0, 0), 0.4))
    c.rect(cx, cy, cw, ch, (253, 253, 250))
    for j in range(11):
        c.rect(cx + 14, cy + 92 + j * 34, cw - 28, 1, (188, 206, 230))
    c.circle(cx + cw / 2 - 7, cy - 6, 14, (40, 160, 80))
    pen = rng.choice([(26, 46, 136), (30, 30, 36), (150, 30, 40)])
    pen_text(c, HAND212, cx + 20, cy + 20, pick(rng, k, ["致 {n}（设计）："], ["To {n} (design):"]).format(n=d[0]), 19, pen, "meta")
    y = cy + 62
    for ln in in_pen(c, HAND212, wrap, asked(rng, k, joined=True), 20, cw - 44):
        pen_text(c, HAND212, cx + 22, y, ln, 20, pen, "body")
        y += 34
    pen_text(c, HAND212, cx + 22, y + 2, pick(rng, k, ["谢啦，辛苦！"], ["Thanks a bunch!"]), 19, pen, "meta")
    sign = "—— " + k["asker"]
    hut = pick(rng, k, ["（%d号小屋）"], ["(hut %d)"]) % rng.randrange(3, 60)
    sx = cx + cw - 30 - in_pen(c, HAND212, lambda c: c.width(sign, 20))
    pen_text(c, HAND212, sx, y + 40, sign, 20, pen, "sender")
    pen_text(c, HAND212, sx + 30, y + 72, hut, 16, pen, "meta")
    # the found-property note
    nx, ny = 560, 590
    c.rect(nx + 4, ny + 4, 250, 130, mix(felt, (0, 0, 0), 0.4))
    c.rect(nx, ny, 250, 130, (200, 234, 250))
    note = pick(rng, k, ["捡到：蓝条纹防风布一块\n请找 {n}"], ["FOUND: blue striped windbreak\nask {n}"]).format(n=d[4])
    yy = ny + 16
    for row in note.split("\n"):
        for bit in in_pen(c, HAND212, wrap, row, 16, 220):
            pen_text(c, HAND212, nx + 16, yy, bit, 16, (40, 40, 40), "meta")
            yy += 28
    glare(c, rng.uniform(380, 700), 46, 714)
    photographed(c, rng)
    return c, k["truth"]


def cx_voice_note(rng, scale, fonts):
    """A one-to-one chat on a phone, the asker's name over it: days back her photo of the pier, then the phone's owner
    asking about someone and the asker forwarding another's message, then her voice message with its text shown
    under it (her reason, the request and a name in passing), and the owner's answer; the composer with its
    microphone at the foot. The oldest messages slide up under the header when the voice message would not fit."""
    k = content212(rng, *novel.item(rng, VOICE212))
    th = gen.THEMES[rng.choice(["light", "beige", "dark", "blue"])]
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey = th["text"], th["grey"]
    d = k["decoys"]
    trust = pick(rng, k, *PIER212)
    other, own = th["other"], th["own"]
    status = ui(rng, k, ["在线"], ["online"])
    w = 290
    reason = pick(rng, k, ["我在{t}尽头呢，风大，直接说了。", "刚从{t}剧场出来，长话短说。"],
                  ["I'm out at the end of {t} and it's blowy, so quickly.",
                   "Just out of the theatre on {t}, I'll be quick."]).format(t=trust)
    tail = pick(rng, k, ["节目单在{n}那儿，回头发你。", "去年的文件{n}应该还留着。"],
                ["{n} has the running order, I'll get it sent over.", "{n} should still have last year's files."]).format(n=d[3])
    said = [(reason, "meta"), (asked(rng, k, joined=True), "body"), (tail, "meta")]
    length = "0:%02d" % rng.randrange(34, 58)
    transcript = ui(rng, k, ["转文字"], ["Transcript"])
    ask_about = pick(rng, k, ["{n}说周末栈桥要封半天，你听说了吗？", "{n}问剧场的后台钥匙在谁那儿"],
                     ["{n} says the pier's shut half a day at the weekend, heard anything?", "{n} was asking who has the backstage key"])

    def when(text):
        def draw(c, y):
            tw = c.width(text, 11)
            c.rect((c.w - tw - 16) / 2, y - 2, tw + 16, 20, mix(th["bg"], fg, 0.08), radius=6)
            c.text((c.w - tw) / 2, y, text, 11, grey, "time")
            return y + 30
        return draw

    def mine(text):
        return lambda c, y: bubble(c, 0, y, text, 14, 240, fg, own, "meta", right=c.w - 14) + 12

    def hers(text, head=None):
        return lambda c, y: bubble(c, 14, y, text, 14, 240, fg, other, "meta", head=head, head_colour=grey) + 12

    def photo(c, y):
        c.rect(14, y, 220, 144, other, radius=10)
        pier(c, 20, y + 6, 208, 132)
        return y + 156

    def voice(c, y):
        lines = [(ln, role) for text, role in said for ln in wrap(c, text, 14, w - 24)]
        h = 96 + 21 * len(lines)
        c.rect(14, y, w, h, other, radius=10)
        c.circle(26, y + 10, 34, th["accent"])
        poly(c, [(39, y + 19), (39, y + 35), (52, y + 27)], (255, 255, 255))
        for i in range(26):  # the recording's loudness, what has been played darker
            bar = 4 + (i * 7 + 3) % 17
            c.rect(70 + i * 6, y + 27 - bar / 2, 3, bar, mix(other, fg, 0.5 if i < 9 else 0.25), radius=1)
        c.text_right(14 + w - 12, y + 19, length, 12, grey, "time")
        c.rect(24, y + 54, w - 20, 1, mix(other, fg, 0.12))
        c.text(26, y + 62, transcript, 11, grey, "chrome", bold=True)
        yy = y + 84
        for ln, role in lines:
            c.text(26, yy, ln, 14, fg, role)
            yy += 21
        return y + h + 14

    messages = [when(ui(rng, k, ["周一 07:20"], ["Mon 7:20 AM"])), photo,
                hers(pick(rng, k, ["今早的栈桥，难得一点风都没有", "涨潮前拍的"], ["The pier this morning, not a breath of wind",
                                                                   "Taken before the tide came in"])),
                mine(pick(rng, k, ["真好看！", "这张可以留着做封面"], ["Stunning!", "Keep that one for a cover"])),
                when(ui(rng, k, ["昨天 20:31"], ["Yesterday 8:31 PM"])), mine(ask_about.format(n=d[1])),
                hers(pick(rng, k, CHATTER212, EN_CHATTER212), ui(rng, k, ["转发自 {n}"], ["Forwarded from {n}"]).format(n=d[2])),
                when(ui(rng, k, ["今天 09:14"], ["Today 9:14 AM"])), voice, mine(pick(rng, k, ACKS212, EN_ACKS212))]

    def thread(c, messages, y):
        for message in messages:
            y = message(c, y)
        return y

    # scrolled to the newest: what is older slides up under the header
    end = thread(Canvas(c.w, 3000, 1, th["bg"], fonts), messages, 100)
    thread(c, messages, 100 - max(0, end - (c.h - 70)))
    hide_under(c, 0, -3000, c.w, 3085)  # what slid off the top, and what is under the header
    gen.status_bar(c, th, rng)
    c.rect(0, 28, c.w, 56, th["bar"])
    line(c, [(24, 46), (16, 56), (24, 66)], fg, 2)
    face(c, 36, 38, 36, k["asker"])
    c.text(82, 36, fit(c, k["asker"], 16, 230), 16, fg, "sender", bold=True)
    c.text(82, 58, status, 11, grey, "chrome")
    dots(c, c.w - 22, 46, fg)
    c.rect(0, 84, c.w, 1, th["rule"])
    # the composer
    c.rect(0, c.h - 58, c.w, 58, th["bar"])
    c.rect(0, c.h - 58, c.w, 1, th["rule"])
    c.rect(14, c.h - 48, c.w - 76, 38, th["panel"], radius=19)
    c.text(30, c.h - 38, ui(rng, k, ["发消息"], ["Message"]), 14, grey, "chrome")
    c.circle(c.w - 52, c.h - 49, 40, th["accent"])
    c.rect(c.w - 37, c.h - 41, 10, 16, (255, 255, 255), radius=5)  # the microphone
    c.rect(c.w - 33, c.h - 24, 2, 6, (255, 255, 255))
    return c, k["truth"]


def cx_lock_stack(rng, scale, fonts):
    """A phone's lock screen over a photo of the pier: the clock, then its notifications stacked: the pier's duty
    crew chat grouped, each message a "name: text" line (the asker's among them, with the request), a mail from a
    colleague, a calendar reminder with its organiser, and the weather's warning."""
    k = content212(rng, *novel.item(rng, LOCK212))
    c = Canvas(390, 844, scale, SKY, fonts)
    d = k["decoys"]
    # dusk, night or a bright morning: the sky from the top down to the horizon, the sea under it
    top, low, sea = rng.choice([((70, 60, 120), (240, 160, 110), (50, 60, 100)), ((12, 18, 40), (44, 64, 112), (14, 24, 50)),
                                ((40, 110, 190), (150, 200, 236), (30, 90, 140))])
    horizon = 712
    for i in range(0, horizon, 4):
        c.rect(0, i, c.w, 4, mix(top, low, i / horizon))
    c.rect(0, horizon, c.w, c.h - horizon, sea)
    pier(c, -30, horizon - 112, 450, 200, None, sea, (28, 26, 32))
    white = (250, 250, 252)
    c.text(24, 12, ui(rng, k, ["中国移动", "中国电信"], ["EE", "Three", "giffgaff"]), 12, white, "chrome")
    c.text_right(c.w - 20, 12, "%d%%" % rng.randrange(18, 94), 12, white, "chrome")
    date = ui(rng, k, ["6月11日 星期三"], ["Wednesday 11 June"])
    c.text((c.w - c.width(date, 16)) / 2, 58, date, 16, white, "time")
    clock = rng.choice(["07:42", "18:26", "12:58"])
    c.text((c.w - c.width(clock, 72, True)) / 2, 80, clock, 72, white, "time", bold=True)
    card, cfg, cgrey = (240, 242, 245), (24, 26, 30), (98, 102, 110)
    x, w = 12, c.w - 24
    y = 196
    trust = pick(rng, k, *PIER212)
    sep = ": " if k["english"] else "："
    crew = ui(rng, k, ["{t}值班群"], ["{t} duty crew"]).format(t=trust)
    context = pick(rng, k, ["这周末游客肯定多。", "老板让我问一下。"], ["It's going to be heaving this weekend.", "The boss asked me to pass this on."])
    lines = [(d[1], pick(rng, k, CHATTER212, EN_CHATTER212), "meta"),
             (d[2], "@%s %s" % (d[4], pick(rng, k, ["你几点来换班？"], ["what time are you on?"])), "meta"),
             (k["asker"], context, "meta"),
             (k["asker"], asked(rng, k, joined=True), "body")]
    if rng.random() < 0.5:
        lines = lines[1:]

    def said(c, y):
        for who, text, role in lines:
            y = said_line(c, x + 14, y, who, text, 13, cfg, role, w - 28, sep, k["asker"]) + 4
        return y

    gh = said(Canvas(c.w, 3000, 1, card, c.fonts_spec), 0) + 78
    c.rect(x + 10, y + gh - 4, w - 20, 14, mix(card, (0, 0, 0), 0.22), radius=12)  # the rest of the group under it
    c.rect(x, y, w, gh, card, radius=18)
    c.rect(x + 14, y + 14, 20, 20, (60, 180, 110), radius=5)
    c.text(x + 42, y + 16, ui(rng, k, ["岸聊"], ["Shoretalk"]), 11, cgrey, "chrome")
    c.text_right(x + w - 16, y + 16, ui(rng, k, ["现在"], ["now"]), 11, cgrey, "time")
    c.text(x + 14, y + 40, fit(c, crew, 14, w - 120), 14, cfg, "chrome", bold=True)
    c.text_right(x + w - 16, y + 42, ui(rng, k, ["{n} 条新消息"], ["{n} new"]).format(n=len(lines) + rng.randrange(0, 4)), 11, cgrey,
                 "chrome")
    said(c, y + 64)
    y += gh + 20

    def note(app, when, title, body):
        nonlocal y
        h = 74 + 20 * len(body)
        if y + h > c.h - 130:
            return
        c.rect(x, y, w, h, card, radius=18)
        c.rect(x + 14, y + 14, 20, 20, rng.choice(gen.AVATARS), radius=5)
        c.text(x + 42, y + 16, app, 11, cgrey, "chrome")
        c.text_right(x + w - 16, y + 16, when, 11, cgrey, "time")
        c.text(x + 14, y + 40, fit(c, title, 14, w - 28), 14, cfg, "meta", bold=True)
        for i, ln in enumerate(body):
            c.text(x + 14, y + 62 + 20 * i, fit(c, ln, 13, w - 28), 13, cfg, "meta")
        y += h + 10

    stack = [(ui(rng, k, ["邮件"], ["Mail"]), ui(rng, k, ["12分钟前"], ["12m ago"]), d[5],
              [pick(rng, k, ["回复：焰火夜的围栏够不够", "剧场音响明天来装"], ["Re: barriers for fireworks night", "Theatre sound fitting tomorrow"])]),
             (ui(rng, k, ["日历"], ["Calendar"]), ui(rng, k, ["09:00"], ["9:00 AM"]), ui(rng, k, ["开季安全巡查"], ["Pre-season safety walk"]),
              [ui(rng, k, ["组织者：{n}"], ["Organiser: {n}"]).format(n=d[3])]),
             (ui(rng, k, ["天气"], ["Weather"]), ui(rng, k, ["1小时前"], ["1h ago"]), ui(rng, k, ["大风黄色预警"], ["Yellow warning: wind"]),
              [ui(rng, k, ["今晚起沿海阵风可达8级"], ["Gusts up to 55 mph on the coast tonight"])])]
    if rng.random() < 0.5:
        stack[0], stack[1] = stack[1], stack[0]
    for app, when, title, body in stack:
        note(app, when, title, body)
    c.circle(40, c.h - 84, 48, mix(sea, white, 0.25))
    c.circle(c.w - 88, c.h - 84, 48, mix(sea, white, 0.25))
    c.rect((c.w - 140) / 2, c.h - 14, 140, 5, white, radius=3)
    return c, k["truth"]


LOOKS212 = {name[3:]: f for name, f in globals().items() if name.startswith("cx_")}


if __name__ == "__main__":
    novel.main_of(LOOKS212, "novel212.")
