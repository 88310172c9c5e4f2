#!/usr/bin/python3 -B
"""A hundred-and-seventy-seventh group of screens, all from tile makers and mosaic
studios (a tile works' glazing crew in a group chat on a phone with a firing
log card and a voice note in it, a mosaic makers' community forum on a thread
page with its nested comments, a tile showroom's mail in a webmail
client's conversation view with the architect's earlier mail folded above it,
a site meeting's invite open in a phone's calendar, the works' production
board with one card open over it, a design job sheet filled in by hand on a
clipboard and photographed on the cutting bench, a mood board shared in a
web app with its pins and collaborators, a phone's visual voicemail with one
message's transcript open), with names, deliverables, asks, sizes,
deadlines, labels and chatter of their own.

For evaluation only: these looks and this vocabulary are never trained or
tuned on, so the score on them is a check of how far the engine reads screens
it was not fitted to. Keep this file out of every training command; score
the set once.

  /usr/bin/python3 -B novel177.py --out DIR [--seed novel177] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel177.<look>", held out), so score.py reads the set
unchanged.
"""

import math

from PIL import Image, ImageDraw

import gen
import novel
from draw import Canvas
from novel import asked, capital, chip, due, face, lines_at, mix, pick, wrap
from novel5 import fit, ui
from novel16 import chat_end, chat_feed, in_pen, named, pen_text, photographed
from novel130 import hide_under
from novel160 import line, poly

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

COMMON177 = "汪邹孟杜莫廖"
RARE177 = "东巩"
GIVEN177 = ["釉宁", "瓷安", "窑生", "嵌云", "砌言", "琢禾", "璃秋", "瓦青", "镶月", "镶玉", "釉晴", "瓷言", "釉川"]
EN_FIRST177 = ["Placidia", "Apollinaris", "Vitalia", "Justina", "Agnella", "Maximian", "Basilissa", "Ursicina"]
EN_LAST177 = ["Tylecote", "Claypole", "Mortlock", "Sandbach", "Burslem", "Kilnhurst", "Firebrace", "Cobridge", "Fenton", "Bagnall"]
PINYIN177 = ["Zou Youning", "Meng Ciyan", "Du Qianyun", "Mo Zhuohe", "Liao Xiangyue", "Wang Youqing"]

ASKS177 = ["工作室想找设计要一份{d}", "{d}想请设计这边出稿", "能否请设计抽空做个{d}", "这边需要一个{d}，辛苦设计的同事"]
EN_ASKS177 = ["Might design set out a {d} for us?", "Would design be able to piece together a {d}?",
              "We need a {d}, if design can fit it in", "Could we borrow design for a {d}?"]
# murals are measured across the wall, signs and stands large, a tile by its face, cards small, catalogues as
# pages, posts in pixels
MURAL177 = ([("宽4.2米 高2.6米", "4.2m×2.6m"), ("520×240厘米", "520cm×240cm"), ("2750×1450mm", "2750mm×1450mm")],
            [("4.2 m wide by 2.6 m high", "4.2m×2.6m"), ("520 x 240 cm", "520cm×240cm"), ("2750 x 1450 mm", "2750mm×1450mm")])
LARGE177 = ([("宽2.2米 高0.9米", "2.2m×0.9m"), ("160×70厘米", "160cm×70cm"), ("1830×910mm", "1830mm×910mm"), ("A2 竖版贴墙", "A2")],
            [("2.2 m by 0.9 m", "2.2m×0.9m"), ("160 x 70 cm", "160cm×70cm"), ("1830 x 910 mm", "1830mm×910mm"),
             ("A2, hung upright", "A2")])
TILE177 = ([("152×152毫米 单片", "152mm×152mm"), ("150×75mm 条砖", "150mm×75mm"), ("33×33厘米", "33cm×33cm"), ("330×110毫米", "330mm×110mm")],
           [("152 x 152 mm, one tile", "152mm×152mm"), ("150 by 75 mm, a brick tile", "150mm×75mm"), ("33 x 33 cm", "33cm×33cm")])
SMALL177 = ([("94×62毫米", "94mm×62mm"), ("A6 对折卡", "A6"), ("11.5×7cm", "11.5cm×7cm")],
            [("94 x 62 mm", "94mm×62mm"), ("A6, folded card", "A6"), ("11.5 by 7 cm", "11.5cm×7cm")])
BAND177 = ([("310×65毫米", "310mm×65mm"), ("420×80mm", "420mm×80mm")], [("310 x 65 mm", "310mm×65mm"), ("420 by 80 mm", "420mm×80mm")])
PAGE177 = ([("A4 横版 活页", "A4"), ("260×260毫米 方册", "260mm×260mm"), ("A3 三折", "A3")],
           [("A4 landscape, loose-leaf", "A4"), ("260 x 260 mm, square", "260mm×260mm"), ("A3, folded in three", "A3")])
SCREEN177 = ([("1320*1650 竖图", "1320×1650"), ("2000*1125 横图", "2000×1125"), ("1500*1875", "1500×1875")],
             [("1320 by 1650 pixels", "1320×1650"), ("2000 x 1125, landscape", "2000×1125"), ("1500 x 1875", "1500×1875")])
# what each look's asker is most likely to want, each with the sizes it is measured in
CHAT177 = [(("窑口开放日海报", "窑口开放日"), ("kiln yard visiting afternoon poster", "visiting afternoon"), [LARGE177, SCREEN177]),
           (("釉料小样标牌", "小样标牌"), ("set of glaze swatch tags", "glaze swatch tags"), [SMALL177]),
           (("马赛克体验课预告图", "体验课预告"), ("mosaic sampler evening graphic", "sampler evening"), [SCREEN177])]
FORUM177 = [(("社区马赛克壁画招募海报", "壁画招募"), ("community mural helpers poster", "mural helpers"), [LARGE177, SCREEN177]),
            (("会员拼贴作品联展请帖", "联展请帖"), ("members' mosaic show invitation", "mosaic show"), [SMALL177, SCREEN177]),
            (("碎瓷回收点标牌", "碎瓷回收"), ("broken crockery drop-off sign", "crockery drop-off"), [LARGE177])]
MAIL177 = [(("样板间瓷砖展示板", "瓷砖展示板"), ("show flat sample panel", "sample panel"), [LARGE177]),
           (("铺贴方案册", "铺贴方案"), ("tile setting-out presentation", "setting-out presentation"), [PAGE177]),
           (("酒店大堂地面拼花图", "大堂拼花"), ("hotel lobby floor medallion drawing", "floor medallion"), [MURAL177, PAGE177])]
# with the site each is for
INVITE177 = [(("泳池马赛克图稿", "泳池马赛克"), ("swimming pool mosaic cartoon", "pool mosaic"), [MURAL177], ("临湖会所泳池", "Riverside Lido")),
             (("地铁站壁画效果图", "地铁站壁画"), ("underground station mural visual", "station mural"), [MURAL177],
              ("地铁七号线云杉站站厅", "Larchway station concourse")),
             (("小学操场壁画草图", "操场壁画"), ("school playground mural sketch", "playground mural"), [MURAL177, LARGE177],
              ("榆林路小学操场", "Elmfield Primary playground"))]
CARD177 = [(("手绘花砖礼盒外套", "礼盒外套"), ("hand-painted tile gift box band", "gift box band"), [BAND177]),
           (("门牌号瓷砖图样", "门牌号瓷砖"), ("house number tile design", "house number tile"), [TILE177]),
           (("釉料产品目录内页", "釉料目录"), ("glaze range catalogue pages", "glaze range pages"), [PAGE177])]
SHEET177 = [(("店招瓷砖字排版", "店招瓷砖字"), ("shopfront tile lettering layout", "shopfront lettering"), [LARGE177]),
            (("纪念砖刻字稿", "纪念砖"), ("memorial tile inscription", "memorial tile"), [TILE177]),
            (("玄关地面拼花样图", "玄关拼花"), ("hallway floor pattern", "hallway floor"), [MURAL177, TILE177])]
BOARD177 = [(("厨房墙面拼贴效果图", "厨房墙面"), ("kitchen splashback visual", "splashback"), [MURAL177, SCREEN177]),
            (("新款花砖社媒组图", "花砖组图"), ("new patterned tiles social set", "patterned tiles"), [SCREEN177]),
            (("浴室样板间灯片", "浴室灯片"), ("bathroom set backlit print", "backlit print"), [LARGE177])]
VOICE177 = [(("瓷砖博览会展台楣牌", "展台楣牌"), ("tile fair stand nameboard", "stand nameboard"), [LARGE177]),
            (("瓷砖养护指南卡", "养护指南"), ("tile aftercare card", "tile aftercare"), [SMALL177]),
            (("窑炉检修停工告示", "停工告示"), ("kiln relining shutdown notice", "shutdown notice"), [PAGE177, LARGE177])]

SIZE_FORMS177 = ["大小取{s}", "版面就按{s}", "按{s}铺排"]
EN_SIZE_FORMS177 = ["to be {s} finished", "running to {s}", "pitched at {s}"]
DEADLINES177 = [("周四出窑前", "周四出窑"), ("5月14日上午十一点前", "5月14日上午十一点"), ("瓷砖博览会布展前", "瓷砖博览会布展"),
                ("脚手架拆除前", "脚手架拆除"), ("展厅重新开张前", "展厅重新开张"), ("下周二勾缝前", "下周二勾缝")]
EN_DEADLINES177 = [("before Thursday's unloading", "Thursday's unloading"), ("by 11am on the 14th", "11am on the 14th"),
                   ("ahead of the tile fair", "tile fair"), ("before the scaffolding is struck", "scaffolding is struck"),
                   ("by the showroom's relaunch", "showroom's relaunch"), ("before grouting next Tuesday", "grouting next Tuesday")]
DEADLINE_FORMS177 = ["{t}就要拿出去用", "{t}请一定赶出来", "{t}发给我们就好"]
EN_DEADLINE_FORMS177 = ["safely done {t}", "finished and with us {t}", "{t} if the kiln allows"]
CHATTER177 = ["切割机水槽该换水了", "三号窑的温控又报警了", "瓷砖胶只剩两袋", "白釉那批有针孔", "勾缝剂色卡到了"]
EN_CHATTER177 = ["The wet saw's tray wants emptying", "Kiln three's controller is beeping again", "Two bags of adhesive left",
                 "The white glaze batch came out pinholed", "Grout colour cards have arrived"]
ACKS177 = ["行，先把现场照片发我", "收到，周末前出个小样", "可以，我照釉色卡配色", "没问题，砖的编号谁来核？"]
EN_ACKS177 = ["Sure, send me photos of the wall", "I'll have a little mock-up by the weekend", "Will colour it from the glaze chart",
              "No problem, who checks the tile codes?"]


person177 = novel.person_of(EN_FIRST177, EN_LAST177, PINYIN177, ["Zou", "Meng", "Liao"], RARE177, COMMON177, GIVEN177,
                            rare_share=0.02)


WORDS177 = dict(person=person177, asks=(ASKS177, EN_ASKS177), deadlines=(DEADLINES177, EN_DEADLINES177),
                size_forms=(SIZE_FORMS177, EN_SIZE_FORMS177), deadline_forms=(DEADLINE_FORMS177, EN_DEADLINE_FORMS177),
                mend=novel.as_written)


content177 = novel.content_of(WORDS177, EN_FIRST177, EN_LAST177)


def when177(rng, k):
    return ui(rng, k, ["刚刚", "14分钟前", "16:41", "昨天 19:38"], ["just now", "14 min ago", "4:41 PM", "Yesterday 7:38 PM"])


def called177(name):
    """The name a greeting uses: an English first name alone, a Chinese or pinyin name in full."""
    return name.split()[0] if name.split()[0] in EN_FIRST177 else name


def asked177(rng, k, size=True, deadline=True, joined=True):
    """asked(), each line of it begun with a capital as people type it."""
    return "\n".join(capital(p) for p in asked(rng, k, size, deadline, joined).split("\n"))


def others177(rng, k, n):
    """n more people of the screen (setters, glazers, clients) who are neither the asker nor a decoy."""
    return novel.others(rng, k, n, person177)


HAND177 = ("/usr/share/fonts/opentype/noto/NotoSerifCJK-Medium.ttc", 2, "/usr/share/fonts/opentype/noto/NotoSerifCJK-Medium.ttc", 2)
WORKS177 = (["窑坡花砖厂", "石榴巷瓷砖工坊"], ["Emberley Tileworks", "Hob Lane Tile Co."])
STUDIO177 = (["嵌光马赛克工作室", "小石子拼贴社"], ["Tessellate Mosaic Studio", "Smalti Yard Mosaics"])
SHOWROOM177 = (["砖语瓷砖展厅", "釉光瓷砖馆"], ["Square Inch Tiles", "Glaze & Grain Showroom"])
SHOWROOM_MAIL177 = {"砖语瓷砖展厅": "zhuanyu-cizhuan.cn", "釉光瓷砖馆": "youguang-tiles.cn", "Square Inch Tiles": "squareinchtiles.co.uk",
                    "Glaze & Grain Showroom": "glazeandgrain.co.uk"}
# glazes as they come out of the kiln: a blue and white, a terracotta, a green, a sand
GLAZES177 = [[(30, 86, 140), (72, 138, 186), (176, 208, 222), (240, 240, 232)],
             [(168, 72, 42), (208, 138, 66), (238, 206, 150), (96, 60, 42)],
             [(34, 104, 86), (104, 166, 136), (216, 228, 200), (28, 58, 60)],
             [(196, 168, 120), (150, 118, 84), (236, 224, 196), (70, 64, 58)]]
GROUT = (206, 202, 194)


# ---------------------------------------------------------------- what the trade's pictures are drawn with

def mosaic(c, rng, x, y, w, h, palette, cell=9, motif=None):
    """A patch of mosaic: small squares of glass in rings, waves or a diamond, each a little out of line and of
    its own shade, set in grout."""
    c.rect(x, y, w, h, GROUT)
    motif = motif or rng.choice(["rings", "wave", "diamond"])
    cols, rows = int(w // cell), int(h // cell)
    for i in range(cols):
        for j in range(rows):
            u, v = i - cols / 2, j - rows / 2
            if motif == "rings":
                n = math.hypot(u, v) / 2.2
            elif motif == "wave":
                n = (j + 2.4 * math.sin(i / 2.6)) / 2.4
            else:
                n = (abs(u) + abs(v)) / 2.4
            colour = palette[int(n) % len(palette)]
            if rng.random() < 0.15:
                colour = mix(colour, (255, 255, 255), 0.18)
            c.rect(x + i * cell + 0.8 + rng.uniform(-0.5, 0.5), y + j * cell + 0.8 + rng.uniform(-0.5, 0.5), cell - 1.6,
                   cell - 1.6, colour)


def patterned(c, x, y, d, ground, ink, second):
    """A patterned floor tile: quarter circles in the corners, a diamond in the middle with a round eye."""
    c.rect(x, y, d, d, ground)
    r = d * 0.34
    for px, py, a in ((x, y, 0), (x + d, y, 90), (x + d, y + d, 180), (x, y + d, 270)):
        c.draw.pieslice([c.px(px - r), c.px(py - r), c.px(px + r), c.px(py + r)], a, a + 90, fill=ink)
    poly(c, [(x + d / 2, y + d * 0.16), (x + d * 0.84, y + d / 2), (x + d / 2, y + d * 0.84), (x + d * 0.16, y + d / 2)], second)
    c.circle(x + d * 0.38, y + d * 0.38, d * 0.24, ground)


def tiled(c, x, y, w, h, palette, d=24):
    """A wall of plain square tiles in one glaze, a few a shade off, with the grout lines between."""
    c.rect(x, y, w, h, GROUT)
    for i in range(int(w // d) + 1):
        for j in range(int(h // d) + 1):
            tw, th = min(d - 2, x + w - (x + i * d + 1)), min(d - 2, y + h - (y + j * d + 1))
            if tw > 0 and th > 0:
                c.rect(x + i * d + 1, y + j * d + 1, tw, th, palette[1] if (i * 7 + j * 3) % 11 == 0 else palette[2])


# ---------------------------------------------------------------- looks

def cx_glaze_chat(rng, scale, fonts):
    """The tile works' glazing crew in a group chat on a phone: who added whom, the supervisor @-mentioning a glazer,
    a firing log card another shares in, a voice note and chatter, then the asker (her name over her bubbles), a
    photo of glaze test tiles now and then, and the request; a glazer answers quoting her; the phone's owner writes
    on the right, unnamed. The oldest messages scroll away when the request would not fit."""
    k = content177(rng, *novel.item(rng, CHAT177))
    _, th = gen.theme(rng)
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey = th["text"], th["grey"]
    d = k["decoys"]
    works = pick(rng, k, *WORKS177)
    title = ui(rng, k, ["{w}·施釉组(%d)"], ["{w} glazing (%d)"]).format(w=works) % rng.randrange(8, 26)
    pieces = asked177(rng, k, joined=rng.random() < 0.5).split("\n")
    palette = rng.choice(GLAZES177)
    flame = rng.choice([(220, 90, 40), (200, 60, 60)])
    kiln = (rng.randrange(1, 5), rng.choice([1180, 1220, 1240, 1260]), rng.randrange(40, 90),
            pick(rng, k, ["花砖 320片 + 试片一板", "条砖 600片"], ["320 patterned tiles + a test board", "600 brick tiles"]))
    items = [("system", ui(rng, k, ["{a} 邀请 {b} 加入了群聊"], ["{a} added {b}"]).format(a=d[1], b=d[5]), "meta"),
             ("time", ui(rng, k, ["周二 07:49"], ["Tue 7:49 AM"]), "time"),
             (d[1], "@%s %s" % (d[2], pick(rng, k, ["今天那批青釉你来喷", "三号窑的测温锥你去放一下"],
                                            ["you're spraying the celadon batch today", "can you set the cones in kiln three"])), "meta"),
             (d[4], "firing", "meta"),
             (d[2], "voice", "meta"),
             (d[2], pick(rng, k, CHATTER177, EN_CHATTER177), "meta"),
             ("time", when177(rng, k), "time")]
    if rng.random() < 0.6:
        items.append((k["asker"], "tests", "meta"))
    items.append((k["asker"], pick(rng, k, ["来厂里看货的客人越来越多了", "去年那张是手写的，挂出去不好看"],
                                   ["More and more people come by the works to look", "Last year's was done in felt pen and it showed"]),
                  "meta"))
    items += [(k["asker"], p, "body") for p in pieces]
    items.append((d[3], ui(rng, k, ["「{n}：{q}」\n"], ["\"{n}: {q}\"\n"]).format(n=k["asker"], q=fit(c, pieces[0], 11, 150))
                  + pick(rng, k, ACKS177, EN_ACKS177), "quote"))
    items.append(("me", pick(rng, k, ["我来，明天给大家看", "好，我今晚画个初稿"], ["Mine, first draft by tomorrow midday",
                                                                       "I'll sketch a first go tonight"]),
                  "meta"))

    def tests(c, name, text, role, y):
        c.rect(56, y, 210, 132, mix(th["other"], fg, 0.1), radius=6)
        for i in range(3):
            for j in range(2):
                tx, ty = 68 + i * 64, y + 10 + j * 58
                c.rect(tx, ty, 56, 52, palette[(i + j * 3) % 4])
                c.rect(tx, ty + 38, 56, 14, mix(palette[(i + j * 3) % 4], (255, 255, 255), 0.45))  # the unglazed foot
        return y + 144

    def firing(c, name, text, role, y):
        w = 262
        c.rect(56, y, w, 150, th["other"], radius=8)
        c.text(68, y + 10, ui(rng, k, ["烧窑记录 · {n}号窑"], ["Firing log · kiln {n}"]).format(n=kiln[0]), 13, fg, "meta", bold=True)
        c.text(68, y + 34, ui(rng, k, ["最高 {t}°C · 保温 {m} 分钟"], ["Peak {t}°C · soak {m} min"]).format(t=kiln[1], m=kiln[2]), 12, fg,
               "meta")
        c.text(68, y + 54, fit(c, ui(rng, k, ["装窑：{l}"], ["Load: {l}"]).format(l=kiln[3]), 12, w - 24), 12, fg, "meta")
        curve = [(68, y + 114), (120, y + 80), (190, y + 78), (240, y + 108), (300, y + 116)]
        line(c, curve, flame, 2)
        c.rect(56, y + 122, w, 1, mix(th["other"], fg, 0.1))
        c.text(68, y + 129, ui(rng, k, ["窑炉助手"], ["Kiln logbook"]), 11, grey, "chrome")
        return y + 162

    secs = rng.randrange(6, 40)

    def voice(c, name, text, role, y):
        w = 80 + secs * 3
        c.rect(56, y, w, 36, th["other"], radius=8)
        for r in (6, 11, 16):
            c.draw.arc([c.px(66 - r), c.px(y + 18 - r), c.px(66 + r), c.px(y + 18 + r)], -45, 45, fill=fg, width=max(1, c.px(2)))
        c.text_right(56 + w - 12, y + 9, '%d"' % secs, 13, fg, "meta")
        return y + 48

    def feed(c, items, y):  # scrolled to the newest: what does not fit runs up under the title bar
        def draw(c, y):
            return chat_feed(c, items, y, th, d[0], k["asker"], special={"tests": tests, "firing": firing, "voice": voice},
                             system=True)
        end = draw(Canvas(c.w, 4000, 1, th["bg"], fonts), y)
        return draw(c, y - max(0, end - (844 - 64)))

    chat_end(c, rng, k, th, feed, items)
    c.drawn = [t for t in c.drawn if t["box"][1] >= c.px(72)]
    gen.status_bar(c, th, rng)
    gen.title_bar(c, th, rng, 28, fit(c, title, 18, 256), "chrome")
    return c, k["truth"]


def cx_makers_forum(rng, scale, fonts):
    """A mosaic makers' community forum on a thread page: the post's vote count, its byline "Posted by" the asker,
    the title with a flair, her words with the request and a photo of last year's piece; the comments nested under
    it, the studio's designer answering and the asker thanking her (marked as the poster), a member @-mentioning
    another and a reply to that; the community's card with its moderators down the side, the signed-in member at
    the top."""
    k = content177(rng, *novel.item(rng, FORUM177))
    c = Canvas(1240, 900, scale, (236, 238, 241), fonts)
    fg, grey, rule = (28, 30, 36), (106, 110, 118), (216, 219, 224)
    accent = rng.choice([(200, 80, 40), (30, 110, 150), (120, 70, 150)])
    white = (255, 255, 255)
    d = k["decoys"]
    studio = pick(rng, k, *STUDIO177)
    c.rect(0, 0, c.w, 56, white)
    c.rect(0, 56, c.w, 1, rule)
    c.circle(20, 12, 32, accent)
    c.text(62, 15, ui(rng, k, ["拼石匠人社区"], ["The Tessera Table"]), 18, fg, "chrome", bold=True)
    c.rect(360, 11, 420, 34, (240, 241, 244), radius=17)
    c.text(380, 18, ui(rng, k, ["搜索社区"], ["Search the community"]), 13, grey, "chrome")
    face(c, c.w - 48, 12, 32, d[5])
    c.text_right(c.w - 58, 19, d[5], 13, fg, "meta")
    mx, mw = 40, 800
    c.text(mx, 72, ui(rng, k, ["社区 / 公共壁画项目"], ["Community / Public mural projects"]), 12, accent, "chrome")
    context = pick(rng, k, ["{s}今年又接了社区的活儿，想请大家一起来拼。", "上次的作品展反响不错，这次想办得更像样一点。"],
                   ["{s} has taken on the neighbourhood's wall again this year and wants everyone in on it.",
                    "Last show went down well, so we'd like to do this one properly."]).format(s=studio)
    request = asked177(rng, k, joined=rng.random() < 0.5)
    tlines = wrap(c, context, 14, mw - 110) + wrap(c, request, 14, mw - 110)
    nctx = len(wrap(c, context, 14, mw - 110))
    title = capital(pick(rng, k, ["求个设计：{d}", "谁能帮我们画个{d}"], ["Designer needed for our {d}", "Can anyone design our {d}?"])
                    .format(d=k["deliverable"]))
    ph = 124 + 28 * len(wrap(c, title, 20, mw - 100)) + 24 * len(tlines) + 184
    y = 96
    c.rect(mx, y, mw, ph, white, radius=8, outline=rule)
    # the votes
    c.rect(mx + 1, y + 1, 50, ph - 2, (246, 247, 249), radius=8)
    poly(c, [(mx + 26, y + 16), (mx + 36, y + 28), (mx + 16, y + 28)], accent)
    votes = str(rng.randrange(12, 240))
    c.text(mx + 26 - c.width(votes, 13, True) / 2, y + 36, votes, 13, fg, "chrome", bold=True)
    poly(c, [(mx + 16, y + 60), (mx + 36, y + 60), (mx + 26, y + 72)], grey)
    x, w = mx + 70, mw - 100
    face(c, x, y + 16, 24, k["asker"])
    named(c, x + 32, y + 19, fit(c, ui(rng, k, ["由 {n} 发布 · 6小时前"], ["Posted by {n} · 6 hours ago"]).format(n=k["asker"]), 12, w - 40),
          k["asker"], 12, grey, "time")
    yy = lines_at(c, x, y + 50, title, 20, fg, "meta", w, 1.4, bold=True) + 2
    xx = chip(c, x, yy, ui(rng, k, ["求设计"], ["Design help"]), 11, white, accent, "chrome")
    chip(c, xx, yy, ui(rng, k, ["壁画"], ["Murals"]), 11, grey, (232, 234, 238), "chrome")
    yy += 34
    for i, ln in enumerate(tlines):
        c.text(x, yy, ln, 14, fg, "meta" if i < nctx else "body")
        yy += 24
    palette = rng.choice(GLAZES177)
    mosaic(c, rng, x, yy + 8, 300, 150, palette, cell=10)
    c.text(x + 314, yy + 136, ui(rng, k, ["去年的壁画.jpg"], ["last-years-wall.jpg"]), 12, grey, "meta")
    c.text(x, y + ph - 30, ui(rng, k, ["评论 4   ·   分享   ·   收藏"], ["4 comments   ·   Share   ·   Save"]), 12, grey, "chrome")
    y += ph + 16
    # the comments
    c.rect(mx, y, mw, c.h - y - 20, white, radius=8, outline=rule)
    c.text(mx + 24, y + 16, ui(rng, k, ["评论 · 按热度"], ["Comments · Top"]), 13, grey, "chrome", bold=True)
    op = ui(rng, k, ["楼主"], ["OP"])
    comments = [(0, d[0], pick(rng, k, ACKS177, EN_ACKS177), ui(rng, k, ["4小时前"], ["4h"]), ui(rng, k, ["工作室设计"], ["Studio designer"])),
                (1, k["asker"], pick(rng, k, ["谢谢！照片晚上发你", "太好了，我把墙的尺寸图也发你"],
                                     ["Thank you! Photos tonight", "Brilliant, I'll send the wall drawing too"]), ui(rng, k, ["3小时前"], ["3h"]),
                 op),
                (0, d[1], "@%s %s" % (d[2], pick(rng, k, CHATTER177, EN_CHATTER177)), ui(rng, k, ["2小时前"], ["2h"]), ""),
                (1, d[2], pick(rng, k, ["知道了，下午去弄", "好，我周六过去"], ["On it this afternoon", "Right, I'll be in Saturday"]),
                 ui(rng, k, ["1小时前"], ["1h"]), "")]
    y += 50
    for depth, who, text, when, tag in comments:
        cx = mx + 24 + depth * 36
        lines = wrap(c, text, 14, mw - (cx - mx) - 70)
        h = 30 + 22 * len(lines) + 30
        if y + h > c.h - 30:
            break
        if depth:
            c.rect(cx - 22, y - 10, 2, h, rule)
        face(c, cx, y, 26, who)
        c.text(cx + 36, y + 4, who, 13, fg, "sender" if who == k["asker"] else "meta", bold=True)
        xx = cx + 44 + c.width(who, 13, True)
        if tag:
            xx = chip(c, xx, y + 2, tag, 10, white if tag == op else grey, accent if tag == op else (234, 236, 240), "chrome")
        c.text(xx + 4, y + 5, when, 11, grey, "time")
        yy = y + 30
        for ln in lines:
            c.text(cx + 36, yy, ln, 14, fg, "meta")
            yy += 22
        poly(c, [(cx + 41, yy + 6), (cx + 46, yy + 14), (cx + 36, yy + 14)], grey)
        c.text(cx + 52, yy + 4, ui(rng, k, ["{n}   回复"], ["{n}   Reply"]).format(n=rng.randrange(1, 30)), 11, grey, "chrome")
        y += h + 12
    # the community's card
    sx = mx + mw + 24
    sw = c.w - sx - 30
    c.rect(sx, 96, sw, 222, white, radius=8, outline=rule)
    c.rect(sx, 96, sw, 40, accent, radius=8)
    c.rect(sx, 124, sw, 12, accent)
    c.text(sx + 16, 106, ui(rng, k, ["关于社区"], ["About the community"]), 14, white, "chrome", bold=True)
    lines_at(c, sx + 16, 150, ui(rng, k, ["做马赛克、拼贴和瓷砖的人在这里交流作品、工具和活儿。"],
                                ["For people who make mosaics and tiles: work, tools and jobs going."]), 13, fg, "chrome", sw - 32)
    c.text(sx + 16, 222, ui(rng, k, ["{m} 成员 · {o} 在线"], ["{m} members · {o} online"]).format(m="{:,}".format(rng.randrange(2000, 30000)),
                                                                                      o=rng.randrange(20, 300)), 12, grey, "chrome")
    c.rect(sx + 16, 256, sw - 32, 36, accent, radius=18)
    c.text(sx + sw / 2 - c.width(ui(rng, k, ["已加入"], ["Joined"]), 13) / 2, 264, ui(rng, k, ["已加入"], ["Joined"]), 13, white, "chrome")
    c.rect(sx, 334, sw, 150, white, radius=8, outline=rule)
    c.text(sx + 16, 350, ui(rng, k, ["版主"], ["Moderators"]), 14, fg, "chrome", bold=True)
    for i, m in enumerate([d[3], d[4]]):
        face(c, sx + 16, 384 + i * 44, 28, m)
        c.text(sx + 54, 389 + i * 44, fit(c, m, 13, sw - 70), 13, fg, "meta")
    return c, k["truth"]


def cx_showroom_mail(rng, scale, fonts):
    """A tile showroom's mail in a webmail client's conversation view: the folders down the left, the thread's
    subject, the architect's earlier mail folded to a line above, the asker's mail open with From, To (the designer,
    signed in) and Cc, her request and signature, the showroom's drawing attached; a colleague's later reply folded
    below it."""
    k = content177(rng, *novel.item(rng, MAIL177), no_size=0.1)
    c = Canvas(1320, 860, scale, (255, 255, 255), fonts)
    fg, grey, rule = (32, 33, 36), (95, 99, 104), (226, 228, 232)
    accent = rng.choice([(26, 115, 232), (180, 60, 40), (20, 120, 100)])
    d = k["decoys"]
    me, architect = d[0], d[3]
    showroom = pick(rng, k, *SHOWROOM177)
    c.rect(0, 0, c.w, 62, (246, 248, 252))
    c.rect(22, 18, 30, 24, accent, radius=4)
    c.text(64, 19, ui(rng, k, ["邮箱"], ["Mail"]), 19, fg, "chrome")
    c.rect(240, 10, 640, 42, (234, 238, 244), radius=21)
    c.text(276, 21, ui(rng, k, ["搜索邮件"], ["Search mail"]), 14, grey, "chrome")
    face(c, c.w - 50, 15, 32, me)
    c.text_right(c.w - 60, 22, me, 13, grey, "meta")
    # folders
    c.rect(16, 76, 140, 50, mix((255, 255, 255), accent, 0.18), radius=16)
    c.text(44, 91, ui(rng, k, ["写邮件"], ["Compose"]), 14, fg, "chrome", bold=True)
    folders = ui(rng, k, [["收件箱", "已加星标", "已发送", "草稿", "项目", "样品寄送", "供应商"]],
                 [["Inbox", "Starred", "Sent", "Drafts", "Projects", "Samples", "Suppliers"]])
    for i, f in enumerate(folders):
        if i == 0:
            c.rect(0, 142, 230, 34, mix((255, 255, 255), accent, 0.14), radius=17)
        c.text(34, 149 + i * 38, f, 14, fg, "chrome", bold=i == 0)
        if i == 0:
            c.text_right(214, 150, str(rng.randrange(3, 40)), 12, fg, "chrome", bold=True)
    x = 262
    w = c.w - x - 40
    for i in range(5):  # back, archive, spam, delete, label
        c.rect(x + i * 44, 80, 16, 16, None, radius=3, outline=grey)
    subject = capital(pick(rng, k, ["{d}：{a}那边的项目", "{d}（{a}那边）"], ["{d} for {a}'s project", "{d} - {a}'s scheme"])
                      .format(d=k["deliverable"], a=architect))
    c.text(x, 116, fit(c, subject, 21, w - 200), 21, fg, "meta")
    xx = chip(c, x + min(c.width(subject, 21), w - 200) + 14, 120, ui(rng, k, ["收件箱"], ["Inbox"]), 11, grey, (236, 238, 242), "chrome")
    chip(c, xx, 120, ui(rng, k, ["项目"], ["Projects"]), 11, accent, mix((255, 255, 255), accent, 0.15), "chrome")
    y = 162
    # the architect's mail, folded
    c.rect(x, y, w, 1, rule)
    face(c, x + 6, y + 14, 36, architect)
    c.text(x + 56, y + 14, fit(c, architect, 14, 240), 14, fg, "meta", bold=True)
    folded = pick(rng, k, ["贵司的样板我们看过了，业主倾向于第二套配色，另外大堂那块……", "附件是平面图，请按二期的范围出方案，周五前我们开内部会……"],
                  ["We've been through your samples and the client prefers the second colourway; for the lobby we…",
                   "Plans attached; please work to the phase two area. We meet internally on Friday…"])
    c.text(x + 56, y + 36, fit(c, folded, 13, w - 200), 13, grey, "quote")
    c.text_right(x + w - 10, y + 15, ui(rng, k, ["5月6日"], ["6 May"]), 12, grey, "time")
    y += 72
    c.rect(x, y, w, 1, rule)
    # the asker's mail, open
    y += 16
    face(c, x + 6, y, 40, k["asker"])
    c.text(x + 60, y, k["asker"], 15, fg, "sender", bold=True)
    address = "%s@%s" % (rng.choice(["showroom", "projects", "hello"]), SHOWROOM_MAIL177[showroom])
    c.text(x + 68 + c.width(k["asker"], 15, True), y + 2, fit(c, "<%s>" % address, 12, 320), 12, grey, "meta")
    to = ui(rng, k, ["发送至 {m}，抄送 {c}"], ["to {m}, cc {c}"]).format(m=me, c=d[1])
    c.text(x + 60, y + 24, fit(c, to, 12, w - 360), 12, grey, "meta")
    c.text_right(x + w - 10, y + 1, ui(rng, k, ["5月7日 周三 10:26（2天前）"], ["Wed 7 May, 10:26 (2 days ago)"]), 12, grey, "time")
    y += 64
    bx, bw = x + 60, w - 120
    y = lines_at(c, bx, y, pick(rng, k, ["{n}，你好：", "{n}："], ["Hi {n},", "Morning {n},"]).format(n=called177(me)), 14, fg, "meta", bw) + 4
    context = pick(rng, k, ["{a}那边的项目定了用我们的砖（邮件在上面），样板间下个月开放。",
                            "上面是{a}的邮件，业主已经选好了砖，接下来要给他们看整体效果。"],
                   ["{a}'s project is going with our tiles (their mail is above) and the show flat opens next month.",
                    "See {a}'s mail above: the client has picked the tiles, now they want to see it all together."]).format(a=architect)
    y = lines_at(c, bx, y, context, 14, fg, "meta", bw, 1.6) + 4
    y = lines_at(c, bx, y, asked177(rng, k, joined=rng.random() < 0.6), 14, fg, "body", bw, 1.6) + 10
    y = lines_at(c, bx, y, pick(rng, k, ["谢谢！"], ["Many thanks,"]), 14, fg, "meta", bw) + 2
    c.text(bx, y, k["asker"], 14, fg, "sender", bold=True)
    c.text(bx, y + 22, ui(rng, k, ["展厅经理 · {s}"], ["Showroom manager · {s}"]).format(s=showroom), 12, grey, "meta")
    phone = ui(rng, k, ["电话 0571-8{a} {b}"], ["T 01782 {a}{b}"]).format(a=rng.randrange(100, 999), b=rng.randrange(1000, 9999))
    c.text(bx, y + 40, phone, 12, grey, "meta")
    y += 72
    c.rect(bx, y, 34, 18, (232, 234, 238), radius=9)
    for i in range(3):  # the folded quote's button
        c.circle(bx + 9 + i * 6, y + 7, 4, grey)
    y += 34
    c.rect(bx, y, 230, 52, (255, 255, 255), radius=8, outline=rule)
    c.rect(bx + 12, y + 12, 20, 28, (219, 68, 55), radius=3)
    drawing = ui(rng, k, ["平面图_二期.pdf"], ["plans-phase2.pdf"])
    c.text(bx + 44, y + 8, drawing, 13, fg, "meta")
    c.text(bx + 44, y + 28, "%.1f MB" % rng.uniform(0.8, 9.5), 11, grey, "meta")
    y += 72
    # a colleague's reply, folded
    if y + 80 < c.h - 90:
        c.rect(x, y, w, 1, rule)
        face(c, x + 6, y + 14, 36, d[2])
        c.text(x + 56, y + 14, fit(c, d[2], 14, 240), 14, fg, "meta", bold=True)
        reply = pick(rng, k, ["样砖我明天一早寄过去，快递单号发群里。", "展厅周六那场活动我去不了，换个人？"],
                     ["I'll post the sample tiles first thing tomorrow.", "Can't make Saturday's showroom event, can someone swap?"])
        c.text(x + 56, y + 36, fit(c, reply, 13, w - 200), 13, grey, "meta")
        c.text_right(x + w - 10, y + 15, ui(rng, k, ["5月7日"], ["7 May"]), 12, grey, "time")
        y += 72
        c.rect(x, y, w, 1, rule)
    bx = x + 60
    for b in ui(rng, k, [["回复", "转发"]], [["Reply", "Forward"]]):
        bw2 = c.width(b, 14) + 48
        c.rect(bx, y + 24, bw2, 38, (255, 255, 255), radius=19, outline=(190, 194, 200))
        c.text(bx + 24, y + 33, b, 14, fg, "chrome")
        bx += bw2 + 14
    return c, k["truth"]


def cx_site_invite(rng, scale, fonts):
    """A site meeting's invite open in a phone's calendar: the title, the site, the day and hours, which calendar and
    the alert, the organiser (the asker) with her face, the invitees with their answers, and the notes with the
    request; the answer buttons at the foot. The meeting's own day is not the deadline."""
    entry = rng.choice(INVITE177)
    k = content177(rng, ([entry[0]], [entry[1]]), rng.choice(entry[2]), no_size=0.15)
    th = gen.THEMES[rng.choice(["white", "dark", "blue"])]
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey, rule, accent = th["text"], th["grey"], th["rule"], th["link"]
    d = k["decoys"]
    site = pick(rng, k, [entry[3][0]], [entry[3][1]])
    gen.status_bar(c, th, rng)
    c.text(12, 40, ui(rng, k, ["‹ 5月"], ["‹ May"]), 16, accent, "chrome")
    c.text_right(c.w - 16, 40, ui(rng, k, ["编辑"], ["Edit"]), 16, accent, "chrome")
    x, w = 18, c.w - 36
    title = pick(rng, k, ["{d}现场碰头", "{s}：{d}沟通"], ["Site meeting: {d}", "{s} - {d} walk-round"]).format(d=k["deliverable"], s=site)
    y = lines_at(c, x, 78, capital(title), 21, fg, "meta", w, 1.35, bold=True) + 4
    c.text(x, y, fit(c, site, 14, w), 14, grey, "meta")
    y += 30
    c.text(x, y, ui(rng, k, ["2025年5月6日 周二"], ["Tuesday 6 May 2025"]), 14, fg, "time")
    c.text(x, y + 22, ui(rng, k, ["上午10:00 至 11:30"], ["from 10:00 to 11:30"]), 14, fg, "time")
    y += 60
    panel = mix(th["bg"], fg, 0.05)

    def group(rows):
        nonlocal y
        c.rect(x - 6, y, w + 12, 44 * len(rows), panel, radius=10)
        for i, (label, value) in enumerate(rows):
            if i:
                c.rect(x + 8, y + 44 * i, w - 8, 1, rule)
            c.text(x + 8, y + 44 * i + 13, label, 14, fg, "chrome")
            c.text_right(x + w - 8, y + 44 * i + 13, value, 14, grey, "chrome")
        y += 44 * len(rows) + 16

    group([(ui(rng, k, ["日历"], ["Calendar"]), ui(rng, k, ["工作"], ["Work"])),
           (ui(rng, k, ["提醒"], ["Alert"]), ui(rng, k, ["提前 30 分钟"], ["30 minutes before"]))])
    guests = [(d[0], ui(rng, k, ["已接受"], ["Accepted"])), (d[1], ui(rng, k, ["待定"], ["Maybe"])),
              (d[2], ui(rng, k, ["未回复"], ["No reply"])), (d[4], ui(rng, k, ["已拒绝"], ["Declined"]))]
    notes = pick(rng, k, ["现场在{s}，带上卷尺和色卡。", "业主那边想先看到样子再定砖。"],
                 ["We're at {s}; bring a tape and the colour cards.", "The client wants to see it before choosing tiles."]).format(s=site)
    request = asked177(rng, k, joined=rng.random() < 0.6)
    nl = wrap(c, notes, 14, w - 16)
    rl = wrap(c, request, 14, w - 16)
    notes_h = 24 * (len(nl) + len(rl)) + 50
    shown = max(0, min(len(guests), int((c.h - 90 - y - notes_h) // 44) - 2))  # invitees fold away before the notes do
    c.rect(x - 6, y, w + 12, 44 * (2 + shown), panel, radius=10)
    c.text(x + 8, y + 13, ui(rng, k, ["组织者"], ["Organiser"]), 14, fg, "chrome")
    face(c, x + w - 36, y + 8, 28, k["asker"])
    c.text_right(x + w - 44, y + 13, fit(c, k["asker"], 14, w - 130), 14, fg, "sender")
    c.rect(x + 8, y + 44, w - 8, 1, rule)
    c.text(x + 8, y + 57, ui(rng, k, ["受邀人"], ["Invitees"]), 14, fg, "chrome")
    c.text_right(x + w - 8, y + 57, ui(rng, k, ["{n} 人"], ["{n} people"]).format(n=len(guests) + 1), 14, grey, "chrome")
    yy = y + 88
    for who, answer in guests[:shown]:
        c.rect(x + 44, yy, w - 44, 1, rule)
        face(c, x + 8, yy + 8, 28, who)
        c.text(x + 46, yy + 13, fit(c, who, 14, w - 150), 14, fg, "meta")
        c.text_right(x + w - 8, yy + 14, answer, 12, grey, "chrome")
        yy += 44
    y = yy + 16
    c.rect(x - 6, y, w + 12, 24 * (len(nl) + len(rl)) + 50, panel, radius=10)
    c.text(x + 8, y + 12, ui(rng, k, ["备注"], ["Notes"]), 13, grey, "chrome")
    yy = y + 38
    for ln in nl:
        c.text(x + 8, yy, ln, 14, fg, "meta")
        yy += 24
    for ln in rl:
        c.text(x + 8, yy, ln, 14, fg, "body")
        yy += 24
    c.rect(0, c.h - 72, c.w, 72, th["bar"])
    c.rect(0, c.h - 72, c.w, 1, rule)
    for i, b in enumerate(ui(rng, k, [["接受", "待定", "拒绝"]], [["Accept", "Maybe", "Decline"]])):
        bx = 20 + i * (c.w - 40) / 3
        c.text(bx + ((c.w - 40) / 3 - c.width(b, 15)) / 2, c.h - 52, b, 15, accent if i == 0 else fg, "chrome")
    c.rect((c.w - 140) / 2, c.h - 12, 140, 5, fg, radius=3)
    return c, k["truth"]


def cx_production_card(rng, scale, fonts):
    """The tile works' production board dimmed under one card opened over it: the card's title and list, its members
    (the designer) and watchers, its labels, the description holding the request, a reference picture, and its
    activity: a colleague's comment @-mentioning another, someone adding the designer, and, oldest, the asker's "added
    this card" line; the board's members at the top."""
    k = content177(rng, *novel.item(rng, CARD177))
    c = Canvas(1360, 820, scale, (255, 255, 255), fonts)
    board = rng.choice([(60, 110, 160), (150, 80, 50), (60, 120, 90), (110, 80, 140)])
    c.rect(0, 0, c.w, c.h, board)
    fg, grey, rule = (30, 34, 42), (100, 108, 120), (222, 225, 230)
    white = (255, 255, 255)
    d = k["decoys"]
    works = pick(rng, k, *WORKS177)
    c.rect(0, 0, c.w, 52, mix(board, (0, 0, 0), 0.3))
    c.text(20, 14, ui(rng, k, ["{w} · 生产看板"], ["{w} · production"]).format(w=works), 17, white, "chrome", bold=True)
    crew = [d[1], d[2], d[4], d[5]]
    for i, who in enumerate(crew):
        face(c, c.w - 220 + i * 26, 11, 30, who)
    c.rect(c.w - 100, 12, 80, 30, mix(board, white, 0.25), radius=4)
    c.text(c.w - 82, 17, ui(rng, k, ["共享"], ["Share"]), 13, white, "chrome")
    lists = ui(rng, k, [["设计需求", "排产", "施釉 / 烧制", "质检", "已发货"]], [["Design requests", "Scheduled", "Glaze & fire", "QC", "Shipped"]])
    jobs = pick(rng, k, [["300片 六角砖 灰白", "浴室墙面 条砖 480片", "样品盒 20套", "泳池腰线 12米", "酒店订单 补货", "釉色 B-17 复烧"]],
                [["300 hex tiles, dove grey", "Bathroom wall, 480 brick tiles", "20 sample boxes", "Pool border, 12 m",
                  "Hotel order top-up", "Glaze B-17 refire"]])
    names = [d[1], d[2], d[4], d[5]] + others177(rng, k, 2)
    for i, lst in enumerate(lists):
        lx = 16 + i * 268
        c.rect(lx, 66, 256, 560 - i * 60, (238, 240, 243), radius=10)
        c.text(lx + 14, 78, lst, 14, fg, "chrome", bold=True)
        for j in range(3 - i % 2):
            cy = 110 + j * 96
            c.rect(lx + 8, cy, 240, 84, white, radius=8)
            c.text(lx + 20, cy + 12, fit(c, jobs[(i * 2 + j) % len(jobs)], 13, 210), 13, fg, "meta")
            c.rect(lx + 20, cy + 40, 36, 6, rng.choice(GLAZES177)[0], radius=3)
            face(c, lx + 210, cy + 48, 26, names[(i + j) % len(names)])
    # the open card
    c.image = Image.blend(c.image, Image.new("RGB", c.image.size, (0, 0, 0)), 0.5)
    c.draw = ImageDraw.Draw(c.image)
    context = pick(rng, k, ["这一批是给老客户的，想做得讲究一点。", ""], ["This batch is for a regular customer, so it has to be just so.", ""])
    x, w = 330, 520
    lines = [(ln, "meta") for ln in wrap(c, context, 14, w - 50)] + \
        [(ln, "body") for ln in wrap(c, asked177(rng, k, joined=rng.random() < 0.5), 14, w - 50)]
    heading = wrap(c, capital(k["deliverable"]), 20, w - 34)
    mx, mw = 300, 760
    mh = 536 + 27 * len(heading) + 23 * len(lines)
    my = max(20, (c.h - mh) / 2)
    hide_under(c, mx, my, mw, mh)
    c.rect(mx, my, mw, mh, (244, 245, 247), radius=12)
    c.text_right(mx + mw - 20, my + 14, "×", 22, grey, "chrome")
    c.rect(x, my + 24, 22, 18, mix(board, white, 0.2), radius=3)
    y = lines_at(c, x + 34, my + 20, capital(k["deliverable"]), 20, fg, "meta", w - 34, 1.35, bold=True)
    c.text(x + 34, y + 2, ui(rng, k, ["在列表“{l}”中"], ["in list {l}"]).format(l=lists[0]), 12, grey, "chrome")
    y += 36
    c.text(x + 34, y, ui(rng, k, ["成员"], ["Members"]), 12, grey, "chrome", bold=True)
    c.text(x + 200, y, ui(rng, k, ["关注者"], ["Watchers"]), 12, grey, "chrome", bold=True)
    c.text(x + 360, y, ui(rng, k, ["标签"], ["Labels"]), 12, grey, "chrome", bold=True)
    face(c, x + 34, y + 22, 28, d[0])
    c.text(x + 68, y + 27, fit(c, d[0], 13, 120), 13, fg, "meta")
    face(c, x + 200, y + 22, 28, d[1])
    c.text(x + 234, y + 27, fit(c, d[1], 13, 120), 13, fg, "meta")
    chip(c, x + 360, y + 24, ui(rng, k, ["设计"], ["Design"]), 12, white, (200, 120, 40), "chrome")
    y += 72
    c.text(x + 34, y, ui(rng, k, ["描述"], ["Description"]), 15, fg, "chrome", bold=True)
    y += 30
    c.rect(x + 34, y, w - 34, 24 + 23 * len(lines), white, radius=6, outline=rule)
    yy = y + 12
    for ln, role in lines:
        c.text(x + 46, yy, ln, 14, fg, role)
        yy += 23
    y += 24 + 23 * len(lines) + 20
    c.text(x + 34, y, ui(rng, k, ["附件"], ["Attachments"]), 15, fg, "chrome", bold=True)
    y += 28
    palette = rng.choice(GLAZES177)
    for i in range(2):
        patterned(c, x + 34 + i * 56, y, 54, palette[3], palette[0], palette[1])
    c.text(x + 160, y + 8, ui(rng, k, ["参考_花砖.jpg"], ["reference-tiles.jpg"]), 13, fg, "meta")
    c.text(x + 160, y + 28, ui(rng, k, ["添加于 昨天"], ["Added yesterday"]), 11, grey, "time")
    y += 78
    c.text(x + 34, y, ui(rng, k, ["动态"], ["Activity"]), 15, fg, "chrome", bold=True)
    y += 30
    comment = "@%s %s" % (d[4], pick(rng, k, ["上周那批的釉色对上了吗？", "样品先别发，等颜色定了"],
                                      ["did last week's glaze batch match?", "hold the samples till the colour's fixed"]))
    face(c, x + 34, y, 28, d[2])
    c.text(x + 70, y, fit(c, d[2], 13, 200), 13, fg, "meta", bold=True)
    c.text(x + 78 + c.width(fit(c, d[2], 13, 200), 13, True), y + 1, ui(rng, k, ["1小时前"], ["1 hour ago"]), 11, grey, "time")
    c.rect(x + 70, y + 22, w - 70, 36, white, radius=6, outline=rule)
    c.text(x + 80, y + 31, fit(c, comment, 13, w - 100), 13, fg, "meta")
    y += 74
    events = [(d[5], ui(rng, k, ["{a} 将 {b} 添加到此卡片"], ["{a} added {b} to this card"]).format(a=d[5], b=d[0]),
               ui(rng, k, ["今天 09:10"], ["Today 09:10"]), False),
              (k["asker"], ui(rng, k, ["{a} 将此卡片添加到“{l}”"], ["{a} added this card to {l}"]).format(a=k["asker"], l=lists[0]),
               ui(rng, k, ["昨天 17:42"], ["Yesterday 17:42"]), True)]
    for who, what, when, mine in events:
        if y + 40 > my + mh - 10:
            break
        face(c, x + 34, y, 28, who)
        if mine:
            named(c, x + 70, y, fit(c, what, 13, w - 70), who, 13, fg, "meta")
        else:
            c.text(x + 70, y, fit(c, what, 13, w - 70), 13, fg, "meta")
        c.text(x + 70, y + 20, when, 11, grey, "time")
        y += 48
    # the card's buttons
    bx = mx + mw - 190
    c.text(bx, my + 80, ui(rng, k, ["添加到卡片"], ["Add to card"]), 12, grey, "chrome", bold=True)
    for i, b in enumerate(ui(rng, k, [["成员", "标签", "清单", "日期", "附件", "封面"]], [["Members", "Labels", "Checklist", "Dates",
                                                                                  "Attachment", "Cover"]])):
        c.rect(bx, my + 104 + i * 40, 160, 32, (230, 232, 236), radius=4)
        c.text(bx + 14, my + 109 + i * 40, b, 13, fg, "chrome")
    return c, k["truth"]


def cx_job_sheet_photo(rng, scale, fonts):
    """A design job sheet filled in by hand on a clipboard, photographed on the studio's cutting bench: the printed
    form's rows (date, requested by the asker, the client, the job, its size, when it is needed, what it is for,
    who took it), a colleague's sticky note, glass tesserae and a pair of nippers scattered round it."""
    k = content177(rng, *novel.item(rng, SHEET177), no_size=0.1, no_deadline=0.1)
    bench = rng.choice([(150, 152, 150), (176, 160, 136), (120, 124, 130)])
    c = Canvas(1040, 820, scale, bench, fonts)
    d = k["decoys"]
    for _ in range(420):  # dust and chips on the bench
        x, y = rng.uniform(0, 1040), rng.uniform(0, 820)
        c.rect(x, y, rng.uniform(1, 3), rng.uniform(1, 3), mix(bench, (255, 255, 255), rng.uniform(0.1, 0.4)))
    palette = rng.choice(GLAZES177) + rng.choice(GLAZES177)
    for _ in range(70):  # loose tesserae, mostly to the right of the board
        x, y = rng.choice([rng.uniform(690, 1020), rng.uniform(10, 60)]), rng.uniform(10, 800)
        s = rng.uniform(10, 16)
        c.rect(x, y, s, s, rng.choice(palette), radius=2)
    ink = (34, 34, 40)
    studio = pick(rng, k, *STUDIO177)
    # the clipboard and the sheet
    bx, by, bw, bh = 80, 30, 580, 770
    c.rect(bx + 6, by + 8, bw, bh, mix(bench, (0, 0, 0), 0.35), radius=14)
    c.rect(bx, by, bw, bh, (170, 130, 86), radius=14)
    sx, sy, sw, sh = bx + 22, by + 50, bw - 44, bh - 66
    c.rect(sx, sy, sw, sh, (253, 253, 250))
    c.rect(bx + bw / 2 - 90, by + 10, 180, 56, (150, 154, 160), radius=8)
    c.rect(bx + bw / 2 - 60, by + 22, 120, 30, (200, 204, 210), radius=6)
    c.text(sx + 24, sy + 30, ui(rng, k, ["设计工单"], ["DESIGN JOB SHEET"]), 20, ink, "chrome", bold=True)
    c.text(sx + 24, sy + 60, fit(c, studio, 12, 300), 12, ink, "chrome")
    c.text_right(sx + sw - 24, sy + 34, "No. %04d" % rng.randrange(100, 2400), 13, ink, "chrome")
    pen = rng.choice([(26, 44, 130), (30, 30, 36)])
    date = ui(rng, k, ["5月{d}日"], ["{d}/5"]).format(d=rng.randrange(2, 9))
    rows = [(ui(rng, k, ["日期"], ["Date"]), date, "time"),
            (ui(rng, k, ["申请人"], ["Requested by"]), k["asker"], "sender"),
            (ui(rng, k, ["客户"], ["Client"]), d[3], "meta"),
            (ui(rng, k, ["项目"], ["Job"]), k["deliverable"], "meta"),
            (ui(rng, k, ["尺寸"], ["Size"]), k["size_text"], "body"),
            (ui(rng, k, ["交稿时间"], ["Needed by"]), due(k), "body")]
    y = sy + 96
    lab = 130
    for label, value, role in rows:
        c.text(sx + 24, y + 10, label, 13, ink, "chrome")
        c.rect(sx + 24 + lab, y + 32, sw - 48 - lab, 1, (150, 150, 156))
        if value:
            value = in_pen(c, HAND177, fit, value, 20, sw - 60 - lab)
            pen_text(c, HAND177, sx + 30 + lab, y + 2, value, 20, pen, role)
        y += 46
    c.text(sx + 24, y + 10, ui(rng, k, ["说明"], ["Details"]), 13, ink, "chrome")
    y += 40
    text = asked177(rng, k, size=False, deadline=False)
    if rng.random() < 0.6:  # what else the client said, after the ask's own stop
        more = pick(rng, k, ["客户的照片在共享盘里。", "颜色跟样板走。"], ["The client's photos are on the shared drive.",
                                                          "Colours to match the sample board."])
        text += (" " + more if text.endswith("?") else ". " + more) if k["english"] else (more if text.endswith("？") else "，" + more)
    lines = [(ln, "body") for ln in in_pen(c, HAND177, wrap, text, 19, sw - 70)]
    for j in range(4):
        c.rect(sx + 24, y + 34 + j * 40, sw - 48, 1, (190, 200, 220))
    for j, (ln, role) in enumerate(lines[:4]):
        pen_text(c, HAND177, sx + 30, y + 6 + j * 40, ln, 19, pen, role)
    y += 4 * 40 + 24
    c.text(sx + 24, y, ui(rng, k, ["类型"], ["Type"]), 13, ink, "chrome")
    kinds = ui(rng, k, [["印刷", "数码", "刻字", "拼贴"]], [["Print", "Digital", "Engraving", "Mosaic"]])
    ticked = rng.randrange(len(kinds))
    xx = sx + 24 + lab
    for i, kind in enumerate(kinds):
        c.rect(xx, y + 2, 16, 16, None, outline=ink)
        if i == ticked:
            line(c, [(xx + 2, y + 10), (xx + 7, y + 17), (xx + 20, y - 4)], pen, 2.5)
        c.text(xx + 24, y, kind, 13, ink, "chrome")
        xx += 44 + c.width(kind, 13)
    y += 44
    c.text(sx + 24, y + 10, ui(rng, k, ["接单"], ["Taken by"]), 13, ink, "chrome")
    c.rect(sx + 24 + lab, y + 32, 200, 1, (150, 150, 156))
    pen_text(c, HAND177, sx + 30 + lab, y + 2, in_pen(c, HAND177, fit, d[0], 20, 190), 20, pen, "meta")
    # the nippers
    nx, ny = 780, 560
    steel = (56, 60, 66)
    poly(c, [(nx - 70, ny - 58), (nx + 8, ny - 12), (nx - 12, ny + 8)], steel)  # the jaws
    line(c, [(nx, ny), (nx + 170, ny + 110)], (200, 40, 40), 16)
    line(c, [(nx, ny), (nx + 110, ny + 170)], (200, 40, 40), 16)
    c.circle(nx - 11, ny - 11, 22, steel)
    # the sticky note
    px, py = 700, 80
    c.rect(px + 4, py + 5, 250, 170, mix(bench, (0, 0, 0), 0.3))
    c.rect(px, py, 250, 170, (255, 226, 110))
    note = pick(rng, k, ["水泥板到了\n放在后门\n—— {n}", "三号窑周五停\n—— {n}"], ["Backer boards in,\nby the back door\n— {n}",
                                                                  "Kiln 3 off Friday\n— {n}"]).format(n=d[4])
    yy = py + 18
    for said_line in note.split("\n"):
        for bit in in_pen(c, HAND177, wrap, said_line, 18, 220):
            pen_text(c, HAND177, px + 16, yy, bit, 18, (40, 40, 40), "meta")
            yy += 32
    photographed(c, rng)
    return c, k["truth"]


def cx_mood_board(rng, scale, fonts):
    """A mood board shared in a web app: the asker's "shared this board with you" with her message holding the
    request across the top, the board's pins below it (mosaics, patterned tiles, glazes, a tiled wall), each
    with who saved it, and the collaborators down the right with their rights (the asker the owner); the signed-in
    designer at the top."""
    k = content177(rng, *novel.item(rng, BOARD177))
    c = Canvas(1320, 880, scale, (255, 255, 255), fonts)
    fg, grey, rule = (28, 28, 32), (112, 114, 120), (230, 230, 234)
    accent = rng.choice([(220, 50, 60), (40, 100, 200), (30, 140, 110)])
    d = k["decoys"]
    me = d[0]
    c.rect(0, 0, c.w, 64, (255, 255, 255))
    c.rect(0, 64, c.w, 1, rule)
    c.circle(20, 14, 36, accent)
    c.text(68, 20, ui(rng, k, ["拼贴墙"], ["Pinwall"]), 19, fg, "chrome", bold=True)
    c.rect(260, 12, 600, 40, (238, 238, 241), radius=20)
    c.text(290, 22, ui(rng, k, ["搜索灵感"], ["Search ideas"]), 14, grey, "chrome")
    face(c, c.w - 52, 14, 36, me)
    c.text_right(c.w - 62, 23, me, 13, fg, "meta")
    rx = c.w - 320
    x, w = 40, rx - 70
    board = pick(rng, k, ["{d} · 灵感", "{d}参考"], ["{D} ideas", "{D} - references"]).format(d=k["deliverable"], D=capital(k["deliverable"]))
    c.text(x, 84, fit(c, board, 24, w), 24, fg, "meta", bold=True)
    c.text(x, 122, ui(rng, k, ["{n} 个图钉 · 4 位协作者"], ["{n} pins · 4 collaborators"]).format(n=rng.randrange(14, 60)), 13, grey, "chrome")
    # the share
    note = asked177(rng, k, joined=rng.random() < 0.6)
    lines = wrap(c, note, 14, w - 100)
    bh = 78 + 22 * len(lines)
    y = 154
    c.rect(x, y, w, bh, mix((255, 255, 255), accent, 0.06), radius=14, outline=mix(rule, accent, 0.3))
    face(c, x + 20, y + 18, 40, k["asker"])
    named(c, x + 74, y + 18, fit(c, ui(rng, k, ["{n} 与你共享了这块看板"], ["{n} shared this board with you"]).format(n=k["asker"]), 15, w - 200),
          k["asker"], 15, fg, "meta", bold=True)
    c.text_right(x + w - 20, y + 20, ui(rng, k, ["今天 08:37"], ["Today 8:37 AM"]), 12, grey, "time")
    yy = y + 48
    for ln in lines:
        c.text(x + 74, yy, ln, 14, fg, "body")
        yy += 22
    y += bh + 22
    # the pins, in columns of their own heights
    cols = 4
    cw = (w - 18 * (cols - 1)) / cols
    tops = [y] * cols
    savers = [d[1], d[2], k["asker"], d[4]] + others177(rng, k, 3)
    # what each kind of pin shows: a mosaic, patterned floor tiles, a plain tiled wall, glaze tests
    captions = pick(rng, k, [[["马赛克腰线", "碎瓷拼贴 门牌", "玻璃马赛克 拼花"], ["手绘花砖", "玄关花砖地面", "老房子的花砖"],
                              ["厨房 方砖墙", "浴室墙面 方砖", "直缝铺 方砖"], ["手工釉 试片", "釉色对比", "三种釉 并排"]]],
                    [[["Mosaic border", "Broken china house sign", "Glass mosaic panel"],
                      ["Hand-painted floor", "Patterned hall floor", "Victorian hall tiles"],
                      ["Kitchen wall, square tiles", "Bathroom wall", "Square tiles, stack bond"],
                      ["Handmade glaze tests", "Glaze comparison", "Three glazes side by side"]]])
    full = set()
    for n in range(14):
        free = [j for j in range(cols) if j not in full]
        if not free:
            break
        i = min(free, key=lambda j: tops[j])
        px, py = x + i * (cw + 18), tops[i]
        kind = rng.randrange(4)
        h = rng.choice([140, 180, 220])
        if kind == 1:  # whole rows of tiles
            h = cw / 4 * round(h / (cw / 4))
        if py + h + 50 > c.h - 10:
            full.add(i)
            continue
        palette = rng.choice(GLAZES177)
        if kind == 0:
            mosaic(c, rng, px, py, cw, h, palette, cell=rng.choice([8, 10, 12]))
        elif kind == 1:
            c.rect(px, py, cw, h, GROUT)
            t = cw / 4
            for a in range(4):
                for b in range(round(h / t)):
                    patterned(c, px + a * t, py + b * t, t - 1, palette[3], palette[0], palette[1])
        elif kind == 2:
            tiled(c, px, py, cw, h, palette)
        else:
            c.rect(px, py, cw, h, palette[3])
            for a in range(3):
                c.rect(px + 12 + a * (cw - 24) / 3, py + 20, (cw - 24) / 3 - 10, h - 40, palette[a], radius=4)
        c.text(px, py + h + 8, fit(c, rng.choice(captions[kind]), 13, cw), 13, fg, "meta", bold=True)
        who = savers[n % len(savers)]
        face(c, px, py + h + 30, 18, who)
        c.text(px + 24, py + h + 30, fit(c, ui(rng, k, ["{n} 保存"], ["Saved by {n}"]).format(n=who), 11, cw - 24), 11, grey, "meta")
        tops[i] = py + h + 64
    # the collaborators
    c.rect(rx, 65, 1, c.h - 65, rule)
    sx, sw = rx + 28, c.w - rx - 56
    c.text(sx, 88, ui(rng, k, ["协作者"], ["Collaborators"]), 16, fg, "chrome", bold=True)
    people = [(k["asker"], ui(rng, k, ["所有者"], ["Owner"])), (d[1], ui(rng, k, ["可编辑"], ["Can edit"])),
              (me, ui(rng, k, ["可编辑"], ["Can edit"])), (d[2], ui(rng, k, ["仅查看"], ["Can view"]))]
    y = 126
    for who, right in people:
        face(c, sx, y, 34, who)
        c.text(sx + 46, y + 8, fit(c, who, 13, sw - 130), 13, fg, "meta")
        c.text_right(sx + sw, y + 9, right, 12, grey, "chrome")
        y += 50
    c.rect(sx, y + 4, sw, 38, (238, 238, 241), radius=19)
    c.text(sx + 20, y + 13, ui(rng, k, ["+ 邀请"], ["+ Invite"]), 13, fg, "chrome")
    y += 70
    c.rect(sx, y, sw, 1, rule)
    c.text(sx, y + 20, ui(rng, k, ["最近动态"], ["Recent activity"]), 14, fg, "chrome", bold=True)
    log = [ui(rng, k, ["{n} 添加了 3 个图钉"], ["{n} added 3 pins"]).format(n=d[1]),
           ui(rng, k, ["{n} 评论：这个蓝色好"], ["{n} commented: love this blue"]).format(n=d[2]),
           ui(rng, k, ["{n} 移动了 “手绘花砖”"], ["{n} moved \"Hand-painted floor\""]).format(n=d[4])]
    y += 54
    for entry in log:
        y = lines_at(c, sx, y, entry, 12, grey, "meta", sw) + 10
    return c, k["truth"]


def cx_voicemail(rng, scale, fonts):
    """A phone's visual voicemail: the list of messages (a number alone, team-mates), the asker's open with
    her name over it, her number, the player and the transcript, which greets the phone's owner, says why and asks
    for the design work; the tab bar at the foot."""
    k = content177(rng, *novel.item(rng, VOICE177), no_size=0.2)
    th = gen.THEMES[rng.choice(["white", "dark"])]
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey, rule = th["text"], th["grey"], th["rule"]
    accent = (10, 122, 255) if th is gen.THEMES["white"] else (64, 156, 255)
    d = k["decoys"]
    me = d[0]
    gen.status_bar(c, th, rng)
    c.text(16, 40, ui(rng, k, ["问候语"], ["Greeting"]), 16, accent, "chrome")
    c.text_right(c.w - 16, 40, ui(rng, k, ["编辑"], ["Edit"]), 16, accent, "chrome")
    c.text(16, 72, ui(rng, k, ["语音留言"], ["Voicemail"]), 30, fg, "chrome", bold=True)
    unknown = ui(rng, k, ["021 5{a} {b}"], ["01782 {a}{b}"]).format(a=rng.randrange(100, 999), b=rng.randrange(1000, 9999))
    rows = [(k["asker"], ui(rng, k, ["08:14"], ["8:14 AM"]), ui(rng, k, ["手机"], ["mobile"])),
            (unknown, ui(rng, k, ["昨天"], ["Yesterday"]), ui(rng, k, ["未知"], ["unknown"])),
            (d[1], ui(rng, k, ["昨天"], ["Yesterday"]), ui(rng, k, ["手机"], ["mobile"])),
            (d[2], ui(rng, k, ["星期一"], ["Monday"]), ui(rng, k, ["工作"], ["work"])),
            (d[4], ui(rng, k, ["5月3日"], ["3/5/25"]), ui(rng, k, ["手机"], ["mobile"]))]
    if rng.random() < 0.5:
        rows.insert(0, rows.pop(2))
    x, w = 16, c.w - 32
    y = 126
    bottom = c.h - 92
    for who, when, kind in rows:
        if y + 60 > bottom:
            break
        c.rect(x, y, w, 1, rule)
        if who != k["asker"]:
            if who == d[1]:  # not yet listened to
                c.circle(x - 12, y + 18, 8, accent)
            c.text(x + 4, y + 10, fit(c, who, 16, w - 120), 16, fg, "meta", bold=who == d[1])
            c.text(x + 4, y + 34, kind, 13, grey, "chrome")
            c.text_right(x + w - 30, y + 12, when, 13, grey, "time")
            c.draw.ellipse([c.px(x + w - 20), c.px(y + 12), c.px(x + w), c.px(y + 32)], outline=accent, width=max(1, c.px(1.5)))
            c.text(x + w - 10 - c.width("i", 13) / 2, y + 12, "i", 13, accent, "chrome")
            y += 62
            continue
        # the open message
        c.text(x + 4, y + 10, fit(c, who, 17, w - 120), 17, fg, "sender", bold=True)
        c.text_right(x + w, y + 12, when, 13, grey, "time")
        number = ui(rng, k, ["手机 13{a} {b} {c}"], ["mobile 07{a} {b} {c}"]).format(a=rng.randrange(10, 99), b=rng.randrange(100, 999),
                                                                                 c=rng.randrange(1000, 9999))
        c.text(x + 4, y + 36, number, 13, grey, "meta")
        yy = y + 64
        secs = rng.randrange(34, 80)
        c.rect(x + 4, yy + 8, w - 8, 4, mix(th["bg"], fg, 0.15), radius=2)
        c.circle(x, yy + 4, 12, fg)
        c.text(x + 4, yy + 20, "0:00", 11, grey, "time")
        c.text_right(x + w - 4, yy + 20, "-0:%02d" % secs if secs < 60 else "-1:%02d" % (secs - 60), 11, grey, "time")
        yy += 46
        c.text(x + 4, yy, ui(rng, k, ["转写"], ["Transcription"]), 12, grey, "chrome", bold=True)
        yy += 22
        hello = pick(rng, k, ["喂，{m}，是我。", "{m}你好，我刚从现场出来。"], ["Hi {m}, it's me.", "Morning {m}, just out of the site."]).format(m=called177(me))
        context = pick(rng, k, ["有件事电话里说比较快。", "老板那边定下来了，跟你说一声。"],
                       ["Quicker to say this than type it.", "The boss has signed it off, so here goes."])
        request = asked177(rng, k, joined=True)
        close = pick(rng, k, ["方便时回我一下，谢啦。"], ["Ring me back when you can. Thanks."])
        words = [(hello + (" " if k["english"] else "") + context, "meta"), (request, "body"), (close, "meta")]
        for text, role in words:
            yy = lines_at(c, x + 4, yy, text, 15, fg, role, w - 8, 1.5)
        c.text(x + 4, yy + 4, ui(rng, k, ["转写可能不准确 · 反馈"], ["Transcription may be inaccurate · Feedback"]), 11, grey, "chrome")
        yy += 30
        for i, b in enumerate(ui(rng, k, [["扬声器", "回拨", "删除"]], [["Speaker", "Call Back", "Delete"]])):
            c.text(x + 4 + i * (w / 3), yy, b, 14, (230, 60, 50) if i == 2 else accent, "chrome")
        y = yy + 34
    c.rect(0, bottom + 6, c.w, c.h - bottom - 6, th["bar"])
    c.rect(0, bottom + 6, c.w, 1, rule)
    tabs = ui(rng, k, [["个人收藏", "最近通话", "通讯录", "拨号键盘", "语音留言"]], [["Favourites", "Recents", "Contacts", "Keypad", "Voicemail"]])
    for i, t in enumerate(tabs):
        tx = i * c.w / 5 + c.w / 10
        c.circle(tx - 11, bottom + 18, 22, accent if i == 4 else grey)
        c.text(tx - c.width(t, 10) / 2, bottom + 46, t, 10, accent if i == 4 else grey, "chrome")
    return c, k["truth"]


LOOKS177 = {name[3:]: f for name, f in globals().items() if name.startswith("cx_")}


if __name__ == "__main__":
    novel.main_of(LOOKS177, "novel177.")
