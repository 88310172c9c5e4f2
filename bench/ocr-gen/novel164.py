#!/usr/bin/python3 -B
"""A hundred-and-sixty-fourth group of screens, all from neon sign makers and
sign writers (the neon workshop's crew in a group chat on a phone with a lit
test piece photographed into it, the shop's social inbox on a desktop open on a
customer's conversation with her profile beside it, a webmail conversation
about a shopfront with the earlier mails folded, an artwork docket filled in
by hand and photographed on the cutting mat, the workshop's order board with
one card open over it, the shop's page on a reviews site with the owner's
replies, the designer's drawing app with sharing toasts stacked over the
artboard, the team's channel on a desktop in its compact view), with names,
deliverables, asks, sizes, deadlines, labels and chatter of their own.

For evaluation only: these looks and this vocabulary are never trained or
tuned on, so the score on them is a check of how far the engine reads screens
it was not fitted to. Keep this file out of every training command; score
the set once.

  /usr/bin/python3 -B novel164.py --out DIR [--seed novel164] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel164.<look>", held out), so score.py reads the set
unchanged.
"""

import math

import gen
import novel
from draw import Canvas
from novel import asked, bubble, capital, chip, dash, due, face, lines_at, mix, pick, wrap
from novel5 import fit, ui
from novel16 import chat_end, chat_feed, in_pen, named, pen_text, photographed

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

COMMON164 = "凤时全丛容毕赖谷"
RARE164 = "光"
GIVEN164 = ["烁然", "灼晴", "映岚", "辉澄", "流萤", "炫宇", "焕辰", "明漪", "烨澄", "燃青", "笔锋", "墨昭", "霁虹", "朗照"]
EN_FIRST164 = ["Lucienne", "Lieke", "Farida", "Hanneke", "Bryher", "Donal", "Ferdia", "Geertje", "Dirk"]
EN_LAST164 = ["Glasspool", "Candlish", "Wickstead", "Brushett", "Fairlamb", "Lampson", "Burnell", "Emberson", "Sparkman", "Gleave"]
PINYIN164 = ["Shi Zhuoqing", "Quan Yinglan", "Cong Huanchen", "Rong Liuying", "Bi Shuoran", "Lai Yecheng"]

ASKS164 = ["想请设计帮忙画个{d}", "{d}麻烦设计起个稿", "店里要做个{d}，设计这边帮帮忙", "能否请设计排一个{d}"]
EN_ASKS164 = ["Could design draw up a {d}?", "We need a {d} drawn out", "Can the studio rough up a {d} for us?",
              "Hoping design can put pen to a {d}"]
# tubes are bent to a drawing in centimetres or millimetres, fascias and vans run to metres, cards and plates are
# small, leaflets go by paper size and posts by pixels
NEON164 = ([("宽118厘米 高44厘米", "118cm×44cm"), ("1180×440mm", "1180mm×440mm"), ("74×37厘米", "74cm×37cm"),
            ("长1.56米 高0.64米", "1.56m×0.64m")],
           [("118 cm across, 44 cm high", "118cm×44cm"), ("1180 x 440 mm", "1180mm×440mm"), ("74 by 37 cm", "74cm×37cm"),
            ("1.56 m by 0.64 m", "1.56m×0.64m")])
FASCIA164 = ([("宽5.9米 高0.86米", "5.9m×0.86m"), ("4350×730mm", "4350mm×730mm"), ("265×95厘米", "265cm×95cm")],
             [("5.9 m long, 0.86 m deep", "5.9m×0.86m"), ("4350 x 730 mm", "4350mm×730mm"), ("265 by 95 cm", "265cm×95cm")])
BOX164 = ([("宽3.1米 高2.15米", "3.1m×2.15m"), ("3080×2240mm", "3080mm×2240mm")],
          [("3.1 m wide, 2.15 m tall", "3.1m×2.15m"), ("3080 x 2240 mm", "3080mm×2240mm")])
BOARD164 = ([("625×925mm", "625mm×925mm"), ("A1 板面", "A1"), ("57×87厘米", "57cm×87cm")],
            [("625 x 925 mm", "625mm×925mm"), ("A1 board face", "A1"), ("57 by 87 cm", "57cm×87cm")])
SMALL164 = ([("93×57毫米", "93mm×57mm"), ("A6 厚卡纸", "A6"), ("185×125mm", "185mm×125mm")],
            [("93 x 57 mm", "93mm×57mm"), ("A6 on heavy card", "A6"), ("185 by 125 mm", "185mm×125mm")])
PAGE164 = ([("A5 单页双面", "A5"), ("A4 竖版两页", "A4"), ("215×215mm 方形", "215mm×215mm")],
           [("A5, single sheet both sides", "A5"), ("A4, two pages", "A4"), ("215 x 215 mm square", "215mm×215mm")])
SCREEN164 = ([("1080*1640 竖图", "1080×1640"), ("1520*1520 方图", "1520×1520"), ("1920*1280 横图", "1920×1280")],
             [("1080 x 1640 px", "1080×1640"), ("1520 by 1520, square", "1520×1520"), ("1920 x 1280 pixels", "1920×1280")])
# what each look's asker is most likely to want, each with the sizes it is measured in
CHAT164 = [(("酒吧霓虹招牌效果图", "霓虹招牌效果图"), ("bar neon sign mock-up", "neon sign mock-up"), [NEON164, SCREEN164]),
           (("婚礼霓虹字稿", "婚礼霓虹字"), ("wedding neon script", "wedding neon"), [NEON164]),
           (("橱窗营业中灯牌", "营业中灯牌"), ("window OPEN sign", "OPEN sign"), [NEON164])]
DM164 = [(("生日派对霓虹灯字", "派对霓虹"), ("birthday party neon", "party neon"), [NEON164]),
         (("奶茶店墙面灯字", "墙面灯字"), ("café wall neon", "wall neon"), [NEON164, FASCIA164]),
         (("卧室霓虹名字灯", "名字灯"), ("neon name light for a bedroom", "name light"), [NEON164])]
MAIL164 = [(("店头金字招牌", "金字招牌"), ("gilded fascia lettering", "fascia lettering"), [FASCIA164]),
           (("玻璃门贴金字", "贴金字"), ("gold-leaf door glass lettering", "door glass lettering"), [BOARD164, SMALL164]),
           (("吊挂木招牌", "吊挂木招牌"), ("hanging bracket sign", "bracket sign"), [BOARD164])]
DOCKET164 = [(("货车车身手绘字", "车身手绘字"), ("hand-painted van lettering", "van lettering"), [FASCIA164]),
             (("手绘菜单黑板", "菜单黑板"), ("hand-lettered café blackboard", "café blackboard"), [BOARD164]),
             (("街边A字立牌", "A字立牌"), ("pavement swing sign", "swing sign"), [BOARD164])]
CARD164 = [(("展会背板灯箱", "背板灯箱"), ("trade show lightbox backdrop", "lightbox backdrop"), [BOX164]),
           (("作品集宣传册", "作品集宣传册"), ("sign portfolio booklet", "portfolio booklet"), [PAGE164]),
           (("工坊开放日招贴", "工坊开放日"), ("glass-bending taster evening flyer", "taster evening"), [BOARD164, SCREEN164])]
REVIEW164 = [(("吧台第二块灯牌", "第二块灯牌"), ("second sign for the bar", "second sign"), [NEON164]),
             (("门口霓虹箭头", "霓虹箭头"), ("neon arrow for the doorway", "neon arrow"), [NEON164]),
             (("包间门牌灯", "门牌灯"), ("set of lit room number plates", "room number plates"), [SMALL164])]
TOAST164 = [(("灯管走线图", "走线图"), ("tube routing layout", "routing layout"), [NEON164]),
            (("亚克力背板切割稿", "背板切割稿"), ("acrylic backboard cutting file", "cutting file"), [NEON164]),
            (("作品展示图", "作品展示图"), ("portfolio post for social", "portfolio post"), [SCREEN164])]
CHANNEL164 = [(("霓虹定制报价单", "定制报价单"), ("custom neon pricing card", "pricing card"), [PAGE164, SMALL164]),
              (("工坊名片", "工坊名片"), ("set of workshop calling cards", "calling cards"), [SMALL164]),
              (("安装工作服印花", "工作服印花"), ("fitters' overalls print", "overalls print"), [SMALL164])]

SIZE_FORMS164 = ["外形尺寸{s}", "成品量下来{s}", "图上标{s}"]
EN_SIZE_FORMS164 = ["finished out at {s}", "{s} once done", "to land at {s}"]
DEADLINES164 = [("周四上墙前", "周四上墙"), ("酒吧暖场夜前", "酒吧暖场夜"), ("6月13日婚礼前", "6月13日婚礼"), ("下周一烧管前", "下周一烧管"),
                ("灯会开幕前", "灯会开幕"), ("8月3日中午十二点前", "8月3日中午十二点")]
EN_DEADLINES164 = [("before Thursday's install", "Thursday's install"), ("ahead of the bar's warm-up night", "bar's warm-up night"),
                   ("before the wedding on the 13th", "wedding on the 13th"), ("by noon on the 3rd", "noon on the 3rd"),
                   ("before Monday's bending session", "Monday's bending session"),
                   ("before the harbour lantern fair", "harbour lantern fair")]
DEADLINE_FORMS164 = ["{t}得出图", "{t}务必发我", "{t}把稿敲定"]
EN_DEADLINE_FORMS164 = ["proofed and approved {t}", "{t}, if the glass allows", "ready for the bench {t}"]
CHATTER164 = ["氖气瓶快空了", "变压器又跳闸了", "金箔到货了，放在抽屉里", "喷枪头谁拿去修了", "升降车明早八点到"]
EN_CHATTER164 = ["The argon cylinder's nearly empty", "Transformer tripped again", "Gold leaf came, it's in the drawer",
                 "Who's got the good lettering brushes?", "The cherry picker's due at 8 tomorrow"]
ACKS164 = ["好，先把字体定一下", "收到，明天先给你看描线稿", "行，我按上次那个弯管间距画", "没问题，现场照片发我一下"]
EN_ACKS164 = ["Sure, which lettering are we going with?", "Line drawing tomorrow", "I'll keep the tube spacing from last time",
              "No problem, send me a photo of the wall"]


person164 = novel.person_of(EN_FIRST164, EN_LAST164, PINYIN164, ["Shi", "Cong", "Bi"], RARE164, COMMON164, GIVEN164,
                            rare_share=0.02)


WORDS164 = dict(person=person164, asks=(ASKS164, EN_ASKS164), deadlines=(DEADLINES164, EN_DEADLINES164),
                size_forms=(SIZE_FORMS164, EN_SIZE_FORMS164), deadline_forms=(DEADLINE_FORMS164, EN_DEADLINE_FORMS164),
                mend=novel.as_written)


content164 = novel.content_of(WORDS164, EN_FIRST164, EN_LAST164)


def when164(rng, k):
    return ui(rng, k, ["刚刚", "6分钟前", "17:52", "昨天 23:08"], ["just now", "6 min ago", "5:52 PM", "Yesterday 11:08 PM"])


def others164(rng, k, n):
    """n more people of the screen (customers, fitters, reviewers) who are neither the asker nor a decoy."""
    return novel.others(rng, k, n, person164)


HAND164 = ("/usr/share/fonts/opentype/noto/NotoSerifCJK-Medium.ttc", 2, "/usr/share/fonts/opentype/noto/NotoSerifCJK-Medium.ttc", 2)
SHOP164 = (["霓光灯艺工坊", "老街手绘招牌社"], ["Fizz & Glow Neon", "Ropewalk Signwriting Co."])
SHOP_MAIL164 = {"霓光灯艺工坊": "niguang-neon.cn", "老街手绘招牌社": "laojie-zhaopai.cn", "Fizz & Glow Neon": "fizzglow.co.uk",
                "Ropewalk Signwriting Co.": "ropewalksigns.co.uk"}
CLIENTS164 = (["蓝雀小酒馆", "巷口糖水铺", "码头烧烤"], ["The Blue Finch", "Ropewalk Tapas", "Harbour Chippy"])
TUBES164 = [(255, 64, 150), (70, 200, 255), (255, 176, 70), (130, 255, 120), (190, 100, 255), (255, 232, 190)]
GOLD164 = (206, 168, 72)


# ---------------------------------------------------------------- what the trade's pictures are drawn with

def script(rng, w, h):
    """Points of a looping line like a neon word in script, across w from x 0 and down h from y 0: a prolate
    cycloid, its loops growing and shrinking along it."""
    loops = rng.randrange(4, 8)
    a = w / (loops * 2 * math.pi)
    heights = [rng.uniform(0.55, 1.0) for _ in range(loops + 1)]
    pts = []
    n = loops * 18
    for i in range(n + 1):
        t = 2 * math.pi * loops * i / n
        f = t / (2 * math.pi)
        j = min(int(f), loops - 1)
        r = h / 2 * 0.8 * (heights[j] + (heights[j + 1] - heights[j]) * (f - j))
        pts.append((a * t - r * math.sin(t), h / 2 - r * math.cos(t)))
    left, right = min(x for x, _ in pts), max(x for x, _ in pts)
    return [((x - left) * w / (right - left), y) for x, y in pts]


def glow(c, pts, x, y, colour, behind, width=3):
    """A lit tube along pts (offset by x, y): its halo fading into behind, the tube, and its white-hot core."""
    xy = [(c.px(x + px), c.px(y + py)) for px, py in pts]
    for w, t in ((5, 0.8), (3.2, 0.6), (2, 0.3)):
        c.draw.line(xy, fill=mix(colour, behind, t), width=max(1, c.px(width * w)), joint="curve")
    c.draw.line(xy, fill=colour, width=max(1, c.px(width)), joint="curve")
    c.draw.line(xy, fill=mix(colour, (255, 255, 255), 0.7), width=max(1, c.px(width * 0.4)), joint="curve")


def bricks(c, x, y, w, h, colour, course=14, length=30):
    """A brick wall cut to the box: staggered courses a shade off the mortar."""
    c.rect(x, y, w, h, mix(colour, (0, 0, 0), 0.35))
    for row in range(int(h // course) + 1):
        off = 0 if row % 2 else length / 2
        y0, y1 = y + row * course, min(y + h, y + row * course + course - 2)
        for col in range(-1, int(w // length) + 1):
            x0, x1 = max(x, x + off + col * length), min(x + w, x + off + col * length + length - 2)
            if x1 > x0 and y1 > y0:
                c.rect(x0, y0, x1 - x0, y1 - y0, mix(colour, (0, 0, 0), 0.08 * ((row * 7 + col * 3) % 4)))


def pencil(c, pts, x, y, colour, width=1.2):
    c.draw.line([(c.px(x + px), c.px(y + py)) for px, py in pts], fill=colour, width=max(1, c.px(width)), joint="curve")


# ---------------------------------------------------------------- looks

def cx_bench_chat(rng, scale, fonts):
    """The neon workshop's crew in a group chat on a phone: chatter, a bender @-mentioning a fitter about the gas,
    a test piece lit on the bench photographed in by another, then the asker (her name over her bubbles), now
    and then with the client's own pencil sketch, and the request; a colleague answers quoting her; the phone's
    owner writes on the right, unnamed. The oldest messages scroll away when the request would not fit."""
    k = content164(rng, *novel.item(rng, CHAT164))
    _, th = gen.theme(rng)
    c = Canvas(390, 844, scale, th["bg"], fonts)
    d = k["decoys"]
    shop = pick(rng, k, *SHOP164)
    client = pick(rng, k, *CLIENTS164)
    gen.status_bar(c, th, rng)
    title = ui(rng, k, ["{s}·车间(%d)"], ["{s} crew (%d)"]).format(s=shop) % rng.randrange(6, 19)
    gen.title_bar(c, th, rng, 28, fit(c, title, 17, 250), "chrome")
    parts = asked(rng, k, joined=rng.random() < 0.5).split("\n")
    tube, dark = rng.choice(TUBES164), (24, 20, 28)
    test = script(rng, 160, 60)
    sketch = script(rng, 124, 46)
    items = [("time", ui(rng, k, ["周二 16:20"], ["Tue 4:20 PM"]), "time"),
             (d[2], pick(rng, k, CHATTER164, EN_CHATTER164), "meta"),
             (d[1], "@%s %s" % (d[2], pick(rng, k, ["明早去气站换一瓶氩气", "三号变压器你带去现场"],
                                            ["grab a fresh argon bottle in the morning", "take the No. 3 transformer to site"])),
              "meta"),
             (d[4], "lit", "meta"),
             (d[4], pick(rng, k, ["刚抽完真空点亮的，颜色正不正？", "老化了两小时，亮度还行"],
                         ["Just pumped and lit it, is the colour right?", "Burned in for two hours, bright enough"]), "meta"),
             ("time", when164(rng, k), "time")]
    if rng.random() < 0.6:
        items.append((k["asker"], "sketch", "meta"))
    items.append((k["asker"], pick(rng, k, ["{c}那边报价确认了，挂在吧台后面那面砖墙上", "{c}老板自己画了个草样，想要粉配暖白"],
                                   ["{c} have OK'd the quote, it goes on the brick wall behind the bar",
                                    "{c} drew their own doodle of it, pink with warm white"]).format(c=client), "meta"))
    items += [(k["asker"], p, "body") for p in parts]
    items.append((d[3], ui(rng, k, ["「{n}：{q}」\n"], ["\"{n}: {q}\"\n"]).format(n=k["asker"], q=fit(c, parts[0], 11, 150))
                  + pick(rng, k, ACKS164, EN_ACKS164), "quote"))
    items.append(("me", pick(rng, k, ["我来画，明天上午发群里", "好，晚上我先把字排出来"],
                             ["I'll draw it, in here tomorrow morning", "Leave it with me tonight"]), "meta"))

    def lit(c, name, text, role, y):  # the test piece, photographed on the bench at night
        c.rect(56, y, 210, 110, dark, radius=6)
        bricks(c, 62, y + 6, 198, 98, (70, 40, 36))
        glow(c, test, 82, y + 22, tube, mix((70, 40, 36), (0, 0, 0), 0.35), 2.4)
        return y + 122

    def drawn(c, name, text, role, y):  # the client's sketch on lined paper
        c.rect(56, y, 180, 96, (246, 244, 236), radius=6)
        for j in range(1, 5):
            c.rect(56, y + j * 19, 180, 1, (214, 222, 236))
        c.rect(70, y + 12, 152, 72, None, outline=(120, 120, 124))
        pencil(c, sketch, 84, y + 24, (70, 70, 76))
        return y + 108

    def feed(c, items, y):
        return chat_feed(c, items, y, th, d[0], k["asker"], special={"lit": lit, "sketch": drawn})

    chat_end(c, rng, k, th, feed, items)
    return c, k["truth"]


def cx_dm_inbox(rng, scale, fonts):
    """The neon shop's social inbox on a desktop: the conversations down the left (each sender with her last line
    and when), the open one in the middle under its header with the asker's name and handle, her messages (a
    friend who sent her to the shop, a photo of her wall now and then, the request) and the shop's answer signed
    by the staff member; her profile on the right with who the conversation is assigned to and a colleague's
    note."""
    k = content164(rng, *novel.item(rng, DM164))
    c = Canvas(1280, 800, scale, (255, 255, 255), fonts)
    fg, grey, rule = (20, 20, 24), (112, 114, 122), (226, 227, 231)
    accent = rng.choice([(225, 48, 108), (88, 81, 219), (0, 120, 220)])
    d = k["decoys"]
    me = d[0]
    shop = pick(rng, k, *SHOP164)
    more = others164(rng, k, 3)

    def handle(name):
        if name.isascii():
            return "@" + name.lower().replace(" ", ".") + str(rng.randrange(2, 99))
        return "@" + rng.choice(["pinkmoon", "litchi.soda", "nightowl", "sugarcube", "ohmyneon"]) + "_" + str(rng.randrange(10, 99))

    # the rail and the top bar
    c.rect(0, 0, 68, c.h, (250, 250, 251))
    c.rect(68, 0, 1, c.h, rule)
    c.rect(18, 20, 32, 32, accent, radius=9)
    for i in range(5):
        c.rect(22, 100 + i * 56, 24, 24, None, radius=6, outline=(150, 152, 160))
    face(c, 18, c.h - 60, 32, me)
    # the conversations
    lx, lw = 69, 340
    c.rect(lx + lw, 0, 1, c.h, rule)
    c.text(lx + 22, 22, fit(c, shop, 18, lw - 60), 18, fg, "chrome", bold=True)
    c.rect(lx + lw - 42, 24, 20, 20, None, radius=4, outline=fg)
    c.draw.line([(c.px(lx + lw - 36), c.px(38)), (c.px(lx + lw - 22), c.px(24))], fill=fg, width=max(1, c.px(2)))
    tabs = ui(rng, k, [["主要", "一般", "请求 (%d)"]], [["Primary", "General", "Requests (%d)"]])
    xx = lx + 22
    for i, t in enumerate(tabs):
        t = t.replace("%d", str(rng.randrange(2, 9)))
        c.text(xx, 66, t, 13, fg if i == 0 else grey, "chrome", bold=i == 0)
        if i == 0:
            c.rect(xx, 88, c.width(t, 13, True), 2, fg)
        xx += c.width(t, 13, True) + 28
    c.rect(lx, 90, lw, 1, rule)
    parts = asked(rng, k, joined=rng.random() < 0.4).split("\n")
    snippets = pick(rng, k, [["请问可以做户外防水的吗？", "收到货了，超好看！", "运费怎么算呀", "灯能调光吗", "发票开个人就行"]],
                    [["Do you do outdoor ones?", "It arrived, we love it!", "How much is delivery?", "Can it be dimmed?",
                      "Receipt in my name is fine"]])
    rows = [(d[3], snippets[0], ui(rng, k, ["1分钟"], ["1m"])), (k["asker"], parts[-1], ui(rng, k, ["4分钟"], ["4m"])),
            (d[4], snippets[1], ui(rng, k, ["2小时"], ["2h"])), (more[0], snippets[2], ui(rng, k, ["昨天"], ["1d"])),
            (more[1], snippets[3], ui(rng, k, ["周一"], ["Mon"])), (more[2], snippets[4], ui(rng, k, ["6月2日"], ["2 Jun"]))]
    y = 104
    for who, snip, when in rows:
        sel = who == k["asker"]
        if sel:
            c.rect(lx, y - 8, lw, 72, mix((255, 255, 255), accent, 0.08))
        face(c, lx + 20, y, 48, who)
        c.text(lx + 80, y + 4, fit(c, who, 14, lw - 150), 14, fg, "meta", bold=sel)
        c.text(lx + 80, y + 26, fit(c, snip, 13, lw - 110), 13, fg if sel else grey, "meta")
        c.text_right(lx + lw - 18, y + 6, when, 12, grey, "time")
        if sel:
            c.circle(lx + lw - 28, y + 30, 9, accent)
        y += 72
    # the open conversation
    mx = lx + lw + 1
    rx = c.w - 300
    mw = rx - mx
    c.rect(rx, 0, 1, c.h, rule)
    face(c, mx + 22, 16, 44, k["asker"])
    c.text(mx + 78, 16, k["asker"], 16, fg, "sender", bold=True)
    tag = handle(k["asker"])
    c.text(mx + 78, 40, tag, 12, grey, "meta")
    c.text_right(rx - 20, 28, ui(rng, k, ["查看主页"], ["View profile"]), 13, accent, "chrome")
    c.rect(mx, 76, mw, 1, rule)
    other, own = (239, 239, 241), accent
    x0, maxw = mx + 64, mw - 200
    y = 96
    stamp = ui(rng, k, ["昨天 23:12"], ["Yesterday 11:12 PM"])
    c.text(mx + (mw - c.width(stamp, 11)) / 2, y, stamp, 11, grey, "time")
    y += 28
    hello = pick(rng, k, ["你好呀！是{f}推荐我来的，她店里那块灯牌就是你们做的", "哈喽，在{f}的店里看到你们做的灯，太好看了"],
                 ["Hi! {f} sent me your way, you made the sign in her shop", "Hello, I saw your neon at {f}'s place, it's lovely"]) \
        .format(f=d[5])
    face(c, mx + 22, y, 30, k["asker"])
    y = bubble(c, x0, y, hello, 14, maxw, fg, other, "meta", pad=12) + 8
    auto = ui(rng, k, ["感谢留言！我们一般在一个工作日内回复，定制请附上尺寸和用途。"],
              ["Thanks for getting in touch! We reply within a working day; for custom pieces tell us the size and where it goes."])
    y = bubble(c, 0, y, auto, 13, maxw, (255, 255, 255), mix(own, (255, 255, 255), 0.25), "chrome", right=rx - 24, pad=12) + 4
    c.text_right(rx - 26, y, ui(rng, k, ["自动回复"], ["Automatic reply"]), 11, grey, "chrome")
    y += 30
    stamp = ui(rng, k, ["今天 09:26"], ["Today 9:26 AM"])
    c.text(mx + (mw - c.width(stamp, 11)) / 2, y, stamp, 11, grey, "time")
    y += 28
    face(c, mx + 22, y, 30, k["asker"])
    if rng.random() < 0.5:  # her wall, as customers send it
        bricks(c, x0, y, 200, 130, rng.choice([(150, 80, 60), (200, 196, 186), (90, 94, 100)]), 12, 26)
        c.rect(x0 + 50, y + 36, 100, 56, None, outline=(255, 255, 255))  # where she wants it, marked on the photo
        y += 140
    for p in parts:
        y = bubble(c, x0, y, p, 14, maxw, fg, other, "body", pad=12) + 8
    y += 10
    reply = pick(rng, k, ACKS164, EN_ACKS164) + ui(rng, k, ["  —{n}"], ["  – {n}"]).format(n=me)
    y = bubble(c, 0, y, reply, 14, maxw, (255, 255, 255), own, "meta", right=rx - 24, pad=12) + 4
    c.text_right(rx - 26, y, ui(rng, k, ["已读"], ["Seen"]), 11, grey, "chrome")
    y += 26
    if y < c.h - 120:
        y = bubble(c, x0, y, pick(rng, k, ["好的谢谢！等你们的图～", "太好了，谢谢！"], ["Brilliant, thank you!", "Great, thanks so much!"]),
                   14, maxw, fg, other, "meta", pad=12)
    c.rect(mx + 20, c.h - 62, mw - 40, 42, (255, 255, 255), radius=21, outline=rule)
    c.text(mx + 44, c.h - 50, ui(rng, k, ["发消息…"], ["Message…"]), 14, grey, "chrome")
    # her profile
    sx, sw = rx + 24, c.w - rx - 48
    face(c, sx + (sw - 80) / 2, 32, 80, k["asker"])
    name_w = c.width(k["asker"], 16, True)
    c.text(sx + (sw - name_w) / 2, 124, k["asker"], 16, fg, "meta", bold=True)
    c.text(sx + (sw - c.width(tag, 12)) / 2, 148, tag, 12, grey, "meta")
    stats = ui(rng, k, ["粉丝 {a} · 关注 {b}"], ["{a} followers · {b} following"]).format(a=rng.randrange(120, 3000), b=rng.randrange(80, 900))
    c.text(sx + (sw - c.width(stats, 12)) / 2, 172, stats, 12, grey, "meta")
    c.rect(sx, 204, sw, 1, rule)
    c.text(sx, 222, ui(rng, k, ["分配给"], ["Assigned to"]), 12, grey, "chrome")
    face(c, sx, 244, 26, d[1])
    c.text(sx + 36, 248, fit(c, d[1], 13, sw - 40), 13, fg, "meta")
    c.text(sx, 290, ui(rng, k, ["标签"], ["Labels"]), 12, grey, "chrome")
    xx = chip(c, sx, 310, ui(rng, k, ["新询价"], ["New enquiry"]), 11, (255, 255, 255), accent, "chrome")
    chip(c, xx, 310, ui(rng, k, ["定制"], ["Custom"]), 11, fg, (236, 236, 240), "chrome")
    c.text(sx, 356, ui(rng, k, ["内部备注"], ["Internal notes"]), 12, grey, "chrome")
    c.rect(sx, 378, sw, 96, (255, 249, 228), radius=6)
    c.text(sx + 12, 388, fit(c, d[2], 12, sw - 24), 12, fg, "meta", bold=True)
    lines_at(c, sx + 12, 410, pick(rng, k, ["上个月问过价，嫌贵没下单", "她朋友那块是我们去年做的"],
                                   ["Asked for a price last month, didn't go ahead", "Her friend's sign was one of ours last year"]),
             12, fg, "meta", sw - 24, 1.5)
    return c, k["truth"]


def cx_thread_mail(rng, scale, fonts):
    """A webmail conversation about a shopfront: the subject with its labels, the earlier mails folded to a line
    each (a colleague's quote, the client's go-ahead, the fitter's site notes), and the newest open: the asker in
    From with her address, to the designer signed in and a colleague, the request and her signature, the
    attachments; the reply buttons under it."""
    k = content164(rng, *novel.item(rng, MAIL164), no_size=0.1)
    c = Canvas(1240, 860, scale, (242, 244, 248), fonts)
    fg, grey, rule = (30, 32, 38), (108, 112, 120), (222, 225, 230)
    accent = rng.choice([(180, 60, 40), (30, 90, 170), (20, 120, 90)])
    d = k["decoys"]
    me = d[0]
    shop = pick(rng, k, *SHOP164)
    client = pick(rng, k, *CLIENTS164)
    c.rect(0, 0, c.w, 60, (255, 255, 255))
    c.rect(0, 60, c.w, 1, rule)
    c.rect(22, 16, 30, 28, accent, radius=6)
    c.text(64, 18, ui(rng, k, ["邮箱"], ["Mail"]), 18, fg, "chrome", bold=True)
    c.rect(240, 12, 520, 36, (238, 240, 244), radius=18)
    c.text(264, 20, ui(rng, k, ["搜索邮件"], ["Search mail"]), 13, grey, "chrome")
    face(c, c.w - 50, 14, 32, me)
    c.text_right(c.w - 60, 21, me, 13, fg, "meta")
    # folders and labels
    c.rect(20, 80, 150, 40, accent, radius=20)
    c.text(50, 90, ui(rng, k, ["写信"], ["Compose"]), 14, (255, 255, 255), "chrome", bold=True)
    for i, f in enumerate(ui(rng, k, [["收件箱", "星标", "已发送", "草稿"]], [["Inbox", "Starred", "Sent", "Drafts"]])):
        if i == 0:
            c.rect(0, 140, 210, 34, mix((242, 244, 248), accent, 0.15), radius=0)
        c.text(34, 148 + i * 38, f, 14, fg, "chrome", bold=i == 0)
    c.text(34, 316, ui(rng, k, ["标签"], ["Labels"]), 12, grey, "chrome", bold=True)
    for i, (lab, col) in enumerate(zip(ui(rng, k, [["招牌", "报价", "安装"]], [["Signs", "Quotes", "Installs"]]),
                                       [(220, 150, 40), (60, 150, 90), (90, 110, 200)])):
        c.circle(36, 346 + i * 32, 10, col)
        c.text(56, 342 + i * 32, lab, 13, fg, "chrome")
    # the conversation
    x, w = 230, c.w - 250
    c.rect(x, 80, w, c.h - 100, (255, 255, 255), radius=10, outline=rule)
    ix, iw = x + 32, w - 64
    subject = capital(pick(rng, k, ["{c}：{d}", "{d}（{c}）"], ["{c}: {d}", "{D} for {c}"]).format(c=client, d=k["deliverable"],
                                                                                           D=k["deliverable"]))
    c.text(ix, 100, fit(c, subject, 20, iw - 200), 20, fg, "meta", bold=True)
    xx = chip(c, ix, 136, ui(rng, k, ["收件箱"], ["Inbox"]), 11, grey, (236, 238, 242), "chrome")
    chip(c, xx, 136, ui(rng, k, ["招牌"], ["Signs"]), 11, (255, 255, 255), (220, 150, 40), "chrome")
    y = 176
    folded = [(d[1], pick(rng, k, ["报价单附上了，金箔按面积算，安装另计。", "按上次说的改了报价，含安装和上门测量。"],
                          ["Quote attached: gilding priced by area, fitting on top.", "Revised quote with fitting and the site visit."]),
               ui(rng, k, ["5月30日"], ["30 May"])),
              (d[3], pick(rng, k, ["报价我们看过了，没问题，周一打定金。", "合同签好了，附件是盖章版。"],
                          ["We've looked at the quote and we're happy, deposit on Monday.", "Signed contract attached."]),
               ui(rng, k, ["6月2日"], ["2 Jun"])),
              (d[2], pick(rng, k, ["现场量过了，门头是木板，可以直接上金箔，底漆要两天干。", "墙面是老砖，打孔得避开右边的电线。"],
                          ["Measured up on site: timber fascia, fine for gold leaf, primer needs two days.",
                           "Old brick, and we'll need to drill clear of the cable on the right."]), ui(rng, k, ["6月4日"], ["4 Jun"]))]
    c.rect(ix, y - 6, iw, 1, rule)
    for who, snip, when in folded:
        face(c, ix, y + 8, 32, who)
        c.text(ix + 46, y + 6, fit(c, who, 14, 220), 14, fg, "meta", bold=True)
        c.text(ix + 46, y + 26, fit(c, snip, 13, iw - 180), 13, grey, "meta")
        c.text_right(ix + iw, y + 8, when, 12, grey, "time")
        y += 58
        c.rect(ix, y - 6, iw, 1, rule)
    # the open mail
    y += 14
    face(c, ix, y, 42, k["asker"])
    local = k["asker"].split()[0].lower() if k["asker"].isascii() else rng.choice(["studio", "hello", "shop"])
    c.text(ix + 54, y, k["asker"], 15, fg, "sender", bold=True)
    c.text(ix + 62 + c.width(k["asker"], 15, True), y + 2, "<%s@%s>" % (local, SHOP_MAIL164[shop]), 12, grey, "meta")
    c.text_right(ix + iw, y + 2, ui(rng, k, ["6月5日 周四 09:41"], ["Thu 5 Jun, 09:41"]), 12, grey, "time")
    to = ui(rng, k, ["发给 我、{n}"], ["to me, {n}"]).format(n=d[1])
    c.text(ix + 54, y + 24, to, 12, grey, "meta")
    y += 64
    bx, bw = ix + 54, iw - 54
    hello = me.split()[0] if me.isascii() else me
    y = lines_at(c, bx, y, pick(rng, k, ["{n}，你好：", "{n}："], ["Hi {n},", "Morning {n},"]).format(n=hello), 14, fg, "meta", bw) + 4
    context = pick(rng, k, ["{c}那边定了（见上面{n}的邮件），{f}也去现场量过了。", "{c}想在开业前把门面弄好，现场情况{f}上面写了。"],
                   ["{c} have said yes (see {n}'s mail above) and {f} has been out to measure up.",
                    "{c} want the front done before they open; {f}'s site notes are above."]).format(c=client, n=d[3], f=d[2])
    y = lines_at(c, bx, y, context, 14, fg, "meta", bw, 1.6) + 6
    y = lines_at(c, bx, y, asked(rng, k, joined=rng.random() < 0.6), 14, fg, "body", bw, 1.6) + 10
    y = lines_at(c, bx, y, pick(rng, k, ["谢谢！"], ["Thanks,"]), 14, fg, "meta", bw) + 2
    c.text(bx, y, k["asker"], 14, fg, "sender", bold=True)
    c.text(bx, y + 22, ui(rng, k, ["店长 · {s}"], ["Shop manager · {s}"]).format(s=shop), 12, grey, "meta")
    c.text(bx, y + 40, ui(rng, k, ["电话 0571-{a} {b}"], ["T 0117 {a} {b}"]).format(a=rng.randrange(100, 999), b=rng.randrange(1000, 9999)),
           12, grey, "meta")
    y += 74
    c.rect(bx, y, 36, 16, (236, 238, 242), radius=8)  # the quoted thread, folded
    for i in range(3):
        c.circle(bx + 9 + i * 7, y + 6, 4, grey)
    y += 32
    for i, name in enumerate(ui(rng, k, [["门头现场.jpg", "字样参考.pdf"]], [["shopfront.jpg", "lettering-ref.pdf"]])):
        c.rect(bx + i * 220, y, 204, 56, (255, 255, 255), radius=6, outline=rule)
        c.rect(bx + i * 220 + 12, y + 14, 22, 28, (219, 68, 55) if name.endswith("pdf") else (66, 133, 244), radius=3)
        c.text(bx + i * 220 + 44, y + 10, name, 12, fg, "meta")
        c.text(bx + i * 220 + 44, y + 30, "%.1f MB" % rng.uniform(0.4, 6.0), 11, grey, "meta")
    y += 80
    if y + 40 < c.h - 30:
        xx = bx
        for b in ui(rng, k, [["回复", "全部回复", "转发"]], [["Reply", "Reply all", "Forward"]]):
            bw2 = c.width(b, 13) + 40
            c.rect(xx, y, bw2, 36, (255, 255, 255), radius=18, outline=rule)
            c.text(xx + 20, y + 9, b, 13, fg, "chrome")
            xx += bw2 + 12
    return c, k["truth"]


def cx_docket_photo(rng, scale, fonts):
    """The cutting mat photographed: the shop's artwork docket torn off its pad, its printed labels filled in by
    hand (the date, who asked for the artwork, the client and their contact, the job, its size and when it is
    wanted, who took it down, a note naming someone else), a full-size pattern for a neon piece half under it, a book of gold leaf and a
    lettering brush beside."""
    k = content164(rng, *novel.item(rng, DOCKET164), no_size=0.15, no_deadline=0.1)
    mat = rng.choice([(40, 110, 80), (40, 80, 130), (70, 70, 76)])
    c = Canvas(1000, 760, scale, mat, fonts)
    d = k["decoys"]
    shop = pick(rng, k, *SHOP164)
    client = pick(rng, k, *CLIENTS164)
    for i in range(0, 1000, 20):  # the mat's grid
        c.rect(i, 0, 1 if i % 100 else 2, 760, mix(mat, (255, 255, 255), 0.25))
    for j in range(0, 760, 20):
        c.rect(0, j, 1000, 1 if j % 100 else 2, mix(mat, (255, 255, 255), 0.25))
    # the full-size pattern, under the docket
    px, py = 520, 60
    c.rect(px + 5, py + 6, 440, 400, mix(mat, (0, 0, 0), 0.4))
    c.rect(px, py, 440, 400, (250, 250, 246))
    pencil(c, script(rng, 300, 120), px + 90, py + 120, (60, 60, 70), 2)
    pencil(c, [(0, 0), (340, 0)], px + 60, py + 300, (60, 60, 70))
    for cx, cy in ((px + 24, py + 24), (px + 416, py + 24), (px + 24, py + 376), (px + 416, py + 376)):
        c.rect(cx - 8, cy, 16, 1, (40, 40, 40))
        c.rect(cx, cy - 8, 1, 16, (40, 40, 40))
    # the docket
    paper = rng.choice([(252, 247, 214), (250, 250, 248), (246, 228, 232)])
    ink = (50, 54, 70)
    x, y, w, h = 60, 40, 520, 680
    c.rect(x + 6, y + 7, w, h, mix(mat, (0, 0, 0), 0.45))
    c.rect(x, y, w, h, paper)
    for i in range(0, w, 12):  # torn off along its perforations
        c.circle(x + i + 3, y - 3, 6, mat)
    c.text(x + 24, y + 22, shop, 18, ink, "chrome", bold=True)
    c.text(x + 24, y + 50, ui(rng, k, ["出图单"], ["ARTWORK REQUEST"]), 13, ink, "chrome")
    c.text_right(x + w - 24, y + 24, "No. %05d" % rng.randrange(1200, 9800), 15, (190, 50, 50), "meta")
    c.rect(x + 24, y + 78, w - 48, 2, ink)
    pen = rng.choice([(24, 44, 140), (30, 30, 36)])
    lab = 130
    job = in_pen(c, HAND164, wrap, asked(rng, k, size=False, deadline=False), 19, w - 48 - lab)[:3]
    rows = [(ui(rng, k, ["日期"], ["Date"]), [pick(rng, k, ["6月5日"], ["5/6"])], "time"),
            (ui(rng, k, ["申请人"], ["Requested by"]), [k["asker"]], "sender"),
            (ui(rng, k, ["客户 / 联系人"], ["Client / contact"]), ["%s / %s" % (client, d[3])], "meta"),
            (ui(rng, k, ["内容"], ["Job"]), job, "body"),
            (ui(rng, k, ["尺寸"], ["Size"]), [dash(k["size_text"])], "body"),
            (ui(rng, k, ["要求完成"], ["Wanted by"]), [dash(due(k))], "body"),
            (ui(rng, k, ["接单人"], ["Taken by"]), [d[4]], "meta")]
    if len(job) < 3:
        note = pick(rng, k, ["颜色照{n}家那块", "{n}有现场照片"], ["colours as {n}'s one", "{n} has the site photos"]).format(n=d[5])
        rows.append((ui(rng, k, ["备注"], ["Notes"]), [note], "meta"))
    yy = y + 100
    for label, values, role in rows:
        c.text(x + 24, yy + 10, label, 13, ink, "chrome")
        for j, v in enumerate(values):
            c.rect(x + 24 + lab, yy + 38 + j * 40, w - 48 - lab, 1, mix(paper, ink, 0.4))
            pen_text(c, HAND164, x + 28 + lab, yy + 6 + j * 40, v, 19, pen, role)
        yy += 40 * len(values) + 12
    # what kind of work, ticked by hand
    kinds = ui(rng, k, [["霓虹", "手绘", "金箔", "喷绘"]], [["Neon", "Painted", "Gilded", "Printed"]])
    tick = rng.randrange(1, 3)
    xx = x + 24
    for i, kind in enumerate(kinds):
        c.rect(xx, yy + 12, 16, 16, None, outline=ink)
        if i == tick:
            c.draw.line([(c.px(xx + 2), c.px(yy + 18)), (c.px(xx + 7), c.px(yy + 26)), (c.px(xx + 20), c.px(yy + 6))],
                        fill=pen, width=max(1, c.px(2.4)))
        c.text(xx + 24, yy + 10, kind, 14, ink, "chrome")
        xx += 44 + c.width(kind, 14)
    c.text(x + 24, y + h - 34, ui(rng, k, ["白联：工坊   黄联：客户"], ["White: workshop   Yellow: customer"]), 11, ink, "chrome")
    # the gold leaf and the brush
    gx, gy = 640, 520
    c.rect(gx + 4, gy + 5, 150, 150, mix(mat, (0, 0, 0), 0.45))
    c.rect(gx, gy, 150, 150, (164, 40, 44))
    c.rect(gx + 16, gy + 16, 118, 118, GOLD164)
    c.rect(gx + 16, gy + 70, 118, 2, mix(GOLD164, (255, 255, 255), 0.4))
    c.draw.line([(c.px(830), c.px(470)), (c.px(980), c.px(720))], fill=(150, 100, 50), width=c.px(9))
    c.draw.line([(c.px(806), c.px(430)), (c.px(830), c.px(470))], fill=(190, 190, 196), width=c.px(11))
    c.draw.line([(c.px(790), c.px(402)), (c.px(806), c.px(430))], fill=(40, 30, 24), width=c.px(7))
    photographed(c, rng)
    return c, k["truth"]


def cx_order_board(rng, scale, fonts):
    """The workshop's order board with one card open over it: the columns (enquiries, artwork, bending and
    painting, to fit, done) dimmed behind, each card with whoever it is assigned to; on the open card the title,
    its byline "added by" the asker, the members and labels, the description with the request, a photo
    attached, a checklist with a fitter's name on an item, and the activity (a colleague's comment @-mentioning someone, the move between
    columns, her adding it)."""
    k = content164(rng, *novel.item(rng, CARD164), no_size=0.1, no_deadline=0.1)
    c = Canvas(1320, 900, scale, (60, 64, 72), fonts)
    accent = rng.choice([(0, 121, 191), (137, 96, 158), (210, 144, 52), (81, 152, 57)])
    d = k["decoys"]
    shop = pick(rng, k, *SHOP164)
    dim = mix(accent, (0, 0, 0), 0.55)
    thumb = script(rng, 68, 28)
    c.rect(0, 0, c.w, c.h, dim)
    c.rect(0, 0, c.w, 48, mix(dim, (0, 0, 0), 0.3))
    c.text(20, 13, ui(rng, k, ["{s} · 订单看板"], ["{s} · Orders"]).format(s=shop), 16, (190, 190, 196), "chrome", bold=True)
    cols = ui(rng, k, [["询价", "出图", "烧管 / 上漆", "待安装", "已完工"]], [["Enquiries", "Artwork", "Bending / painting", "To fit", "Done"]])
    jobs = pick(rng, k, [["码头烧烤 门头灯箱", "婚礼「在一起」灯字", "糖水铺 菜单灯牌", "理发店旋转灯维修", "书店橱窗金字", "健身房墙面灯字"]],
                [["Harbour Chippy lightbox", "Wedding script 'Always'", "Tapas bar menu neon", "Barber pole repair",
                  "Bookshop window gilding", "Gym wall neon"]])
    people = [d[1], d[2], d[4], d[5]]
    card_bg, card_fg = mix((255, 255, 255), (0, 0, 0), 0.5), (60, 60, 66)
    for i, col in enumerate(cols):
        if 0 < i < len(cols) - 1:  # under the open card
            continue
        x = 16 + i * 262
        c.rect(x, 64, 250, c.h - 84, mix(dim, (0, 0, 0), 0.25), radius=10)
        c.text(x + 14, 76, col, 13, (170, 170, 176), "chrome", bold=True)
        for j in range((i * 3 + 2) % 4 + 1):
            yy = 108 + j * 86
            c.rect(x + 8, yy, 234, 76, card_bg, radius=8)
            c.text(x + 20, yy + 12, fit(c, jobs[(i * 2 + j) % len(jobs)], 13, 210), 13, card_fg, "meta")
            c.text(x + 20, yy + 44, fit(c, people[(i + j) % 4], 12, 200), 12, card_fg, "meta")
    # the open card
    mx, my, mw, mh = 250, 40, 820, 840
    c.rect(mx, my, mw, mh, (244, 245, 247), radius=12)
    c.rect(mx, my, mw, 10, accent, radius=4)
    fg, grey, rule = (23, 43, 77), (94, 108, 132), (220, 223, 228)
    c.text_right(mx + mw - 20, my + 24, "×", 20, grey, "chrome")
    x, w = mx + 32, 560
    c.text(x, my + 30, fit(c, capital(k["deliverable"]), 22, w), 22, fg, "meta", bold=True)
    byline = ui(rng, k, ["在列表「{l}」中 · 由 {n} 添加"], ["in list {l} · added by {n}"]).format(l=cols[1], n=k["asker"])
    named(c, x, my + 66, byline, k["asker"], 13, grey, "meta")
    y = my + 104
    c.text(x, y, ui(rng, k, ["成员"], ["Members"]), 12, grey, "chrome", bold=True)
    c.text(x + 250, y, ui(rng, k, ["标签"], ["Labels"]), 12, grey, "chrome", bold=True)
    for i, m in enumerate([d[0], d[1]]):
        face(c, x + i * 36, y + 22, 30, m)
    xx = x + 250
    for lab, col in zip(ui(rng, k, [["设计", "加急"]], [["Design", "Rush"]]), [accent, (210, 70, 60)]):
        xx = chip(c, xx, y + 24, lab, 12, (255, 255, 255), col, "chrome")
    y += 76
    c.text(x, y, ui(rng, k, ["描述"], ["Description"]), 15, fg, "chrome", bold=True)
    y = lines_at(c, x, y + 30, asked(rng, k, joined=rng.random() < 0.5), 14, fg, "body", w, 1.6) + 14
    c.text(x, y, ui(rng, k, ["附件"], ["Attachments"]), 15, fg, "chrome", bold=True)
    y += 28
    wall = rng.choice([(120, 64, 52), (90, 94, 100)])
    bricks(c, x, y, 96, 60, wall, 8, 18)
    glow(c, thumb, x + 14, y + 16, rng.choice(TUBES164), mix(wall, (0, 0, 0), 0.35), 1.4)
    c.text(x + 110, y + 8, ui(rng, k, ["上次展会实拍.jpg"], ["last-show-photo.jpg"]), 13, fg, "meta", bold=True)
    c.text(x + 110, y + 32, ui(rng, k, ["2天前添加 · 下载 · 删除"], ["Added 2 days ago · Download · Delete"]), 12, grey, "chrome")
    y += 76
    checks = ui(rng, k, [["量现场 @{f}", "定颜色", "客户签稿", "下料"]], [["Measure on site @{f}", "Pick the colours", "Client signs off",
                                                                    "Order materials"]])
    done = rng.randrange(1, 3)
    c.text(x, y, ui(rng, k, ["清单 {a}/4"], ["Checklist {a}/4"]).format(a=done), 15, fg, "chrome", bold=True)
    c.rect(x, y + 28, w, 6, rule, radius=3)
    c.rect(x, y + 28, w * done / 4, 6, (90, 170, 90), radius=3)
    y += 46
    for i, item in enumerate(checks):
        c.rect(x, y + 2, 16, 16, (90, 170, 90) if i < done else (255, 255, 255), radius=3, outline=grey)
        c.text(x + 28, y, item.format(f=d[4]), 14, grey if i < done else fg, "meta")
        y += 28
    y += 14
    c.text(x, y, ui(rng, k, ["动态"], ["Activity"]), 15, fg, "chrome", bold=True)
    y += 32
    face(c, x, y, 30, d[0])
    c.rect(x + 42, y, w - 42, 34, (255, 255, 255), radius=6, outline=rule)
    c.text(x + 54, y + 8, ui(rng, k, ["写评论…"], ["Write a comment…"]), 13, grey, "chrome")
    y += 50
    log = [(d[2], "@%s %s" % (d[3], pick(rng, k, ["样板管放在二号架上了", "上次那块的字体文件在共享盘"],
                                         ["the sample tubes are on shelf two", "last job's lettering file is on the drive"])),
            ui(rng, k, ["10分钟前"], ["10 minutes ago"]), True),
           (d[1], ui(rng, k, ["{n} 把此卡片从 {a} 移到 {b}"], ["{n} moved this card from {a} to {b}"])
            .format(n=d[1], a=cols[0], b=cols[1]), ui(rng, k, ["今天 09:20"], ["today at 9:20 AM"]), False),
           (k["asker"], ui(rng, k, ["{n} 将此卡片添加到 {a}"], ["{n} added this card to {a}"]).format(n=k["asker"], a=cols[0]),
            ui(rng, k, ["昨天 18:05"], ["yesterday at 6:05 PM"]), False)]
    for who, text, when, comment in log:
        if y + 52 > my + mh - 10:
            break
        face(c, x, y, 30, who)
        if comment:
            c.text(x + 42, y - 2, who, 13, fg, "meta", bold=True)
            c.text(x + 50 + c.width(who, 13, True), y, when, 11, grey, "time")
            c.rect(x + 42, y + 20, w - 42, 32, (255, 255, 255), radius=6, outline=rule)
            c.text(x + 52, y + 27, fit(c, text, 13, w - 64), 13, fg, "meta")
            y += 64
        else:
            named(c, x + 42, y, fit(c, text, 13, w - 42), k["asker"], 13, fg, "meta")
            c.text(x + 42, y + 20, when, 11, grey, "time")
            y += 46
    # the card's buttons
    bx = mx + mw - 200
    c.text(bx, my + 104, ui(rng, k, ["添加到卡片"], ["Add to card"]), 12, grey, "chrome", bold=True)
    for i, b in enumerate(ui(rng, k, [["成员", "标签", "清单", "日期", "附件"]], [["Members", "Labels", "Checklist", "Dates", "Attachment"]])):
        c.rect(bx, my + 128 + i * 40, 168, 32, (230, 232, 236), radius=4)
        c.text(bx + 14, my + 135 + i * 40, b, 13, fg, "chrome")
    c.text(bx, my + 344, ui(rng, k, ["操作"], ["Actions"]), 12, grey, "chrome", bold=True)
    for i, b in enumerate(ui(rng, k, [["移动", "复制", "归档"]], [["Move", "Copy", "Archive"]])):
        c.rect(bx, my + 368 + i * 40, 168, 32, (230, 232, 236), radius=4)
        c.text(bx + 14, my + 375 + i * 40, b, 13, fg, "chrome")
    return c, k["truth"]


def cx_review_page(rng, scale, fonts):
    """The neon shop's page on a reviews site, sorted newest first: the shop's rating and tabs, reviews each with
    the reviewer's name, stars, date and photos of their sign lit up; the asker's review praises her first sign
    and asks for the next, the owner's reply under it names the designer; other reviewers' shorter reviews; the
    rating breakdown and a question someone asked on the right."""
    k = content164(rng, *novel.item(rng, REVIEW164), no_size=0.1)
    c = Canvas(1120, 980, scale, (245, 246, 248), fonts)
    fg, grey, rule = (28, 30, 36), (110, 114, 122), (224, 226, 230)
    star = (242, 170, 30)
    accent = rng.choice([(210, 40, 60), (0, 120, 110), (40, 90, 200)])
    d = k["decoys"]
    shop = pick(rng, k, *SHOP164)
    c.rect(0, 0, c.w, 56, accent)
    c.text(24, 15, ui(rng, k, ["好店点评"], ["Nearby Reviews"]), 18, (255, 255, 255), "chrome", bold=True)
    c.rect(240, 11, 460, 34, (255, 255, 255), radius=6)
    c.text(256, 19, ui(rng, k, ["搜索店铺、服务"], ["Search businesses"]), 13, grey, "chrome")
    c.rect(0, 56, c.w, 150, (255, 255, 255))
    c.text(40, 76, shop, 26, fg, "meta", bold=True)
    total = rng.randrange(120, 420)
    c.text(40, 118, "★★★★★", 18, star, "chrome")
    c.text(150, 120, ui(rng, k, ["4.9 · {n} 条评价"], ["4.9 · {n} reviews"]).format(n=total), 14, fg, "meta")
    c.text(40, 148, ui(rng, k, ["霓虹灯定制 · 手绘招牌 · 营业中 10:00–19:00"], ["Neon signs · Signwriting · Open 10:00–19:00"]), 13,
           grey, "meta")
    xx = 40
    for i, t in enumerate(ui(rng, k, [["概览", "评价", "照片", "问答"]], [["Overview", "Reviews", "Photos", "Q&A"]])):
        c.text(xx, 180, t, 14, accent if i == 1 else grey, "chrome", bold=i == 1)
        if i == 1:
            c.rect(xx, 202, c.width(t, 14, True), 3, accent)
        xx += c.width(t, 14, True) + 34
    c.rect(0, 205, c.w, 1, rule)
    lx, lw = 40, 700
    sort = ui(rng, k, ["排序：最新"], ["Sort: Newest"])
    c.text(lx, 226, sort, 13, fg, "chrome")
    tx = lx + c.width(sort, 13) + 8
    c.draw.polygon([(c.px(tx), c.px(232)), (c.px(tx + 8), c.px(232)), (c.px(tx + 4), c.px(237))], fill=fg)
    praise = pick(rng, k, ["去年在他们家做的第一块灯，到现在一根管都没坏，晚上特别出片。", "手绘的字太有味道了，路过的人都停下来拍照。"],
                  ["They made our first sign last year and not one tube has failed. It looks amazing at night.",
                   "The hand-painted lettering is gorgeous, people stop to take photos."])
    request = asked(rng, k, joined=True)
    reply = pick(rng, k, ["谢谢{n}！已经转给我们的设计师{m}了，这两天出图给你。", "感谢支持！{m}会直接联系你确认细节。"],
                 ["Thanks so much, {n}! I've passed this to {m}, our designer, who'll be in touch this week.",
                  "Thank you! {m} from our studio will get in touch about the details."]).format(n=k["asker"], m=d[0])
    shorts = pick(rng, k, [["安装师傅很专业，走线藏得很干净。", "价格不便宜，但做工对得起。", "沟通顺畅，改了三版都很耐心。"]],
                  [["The fitter hid every cable, very tidy job.", "Not cheap, but you get what you pay for.",
                    "Patient with three rounds of changes."]])
    reviews = [(k["asker"], praise, request, reply, ui(rng, k, ["3 天前"], ["3 days ago"]), 5),
               (d[2], shorts[0], "", "", ui(rng, k, ["1 周前"], ["a week ago"]), 5),
               (d[4], shorts[1], "", "", ui(rng, k, ["2 周前"], ["2 weeks ago"]), 4),
               (others164(rng, k, 1)[0], shorts[2], "", "", ui(rng, k, ["1 个月前"], ["a month ago"]), 5)]
    if rng.random() < 0.5:
        reviews.insert(0, reviews.pop(1))
        reviews[0] = reviews[0][:4] + (ui(rng, k, ["1 天前"], ["yesterday"]), 5)
    lit = [(rng.choice(TUBES164), script(rng, 110, 44)) for _ in range(2)]
    y, shown = 256, 0
    for who, text, ask, answer, when, stars in reviews:
        tlines = wrap(c, text, 14, lw - 48)
        alines = wrap(c, ask, 14, lw - 48)
        rlines = wrap(c, answer, 13, lw - 96)
        h = 104 + 24 * (len(tlines) + len(alines)) + (140 if ask else 0) + (54 + 20 * len(rlines) if answer else 0) + 44
        if y + h > c.h - 16:
            break
        shown += 1
        c.rect(lx, y, lw, h, (255, 255, 255), radius=8, outline=rule)
        face(c, lx + 24, y + 20, 44, who)
        c.text(lx + 80, y + 20, who, 15, fg, "sender" if who == k["asker"] else "meta", bold=True)
        c.text(lx + 80, y + 44, ui(rng, k, ["{n} 条评价 · {p} 张照片"], ["{n} reviews · {p} photos"])
               .format(n=rng.randrange(2, 40), p=rng.randrange(2 if ask else 0, 60)), 12, grey, "meta")
        c.text(lx + 24, y + 76, "★" * stars + "☆" * (5 - stars), 14, star, "chrome")
        c.text(lx + 110, y + 77, when, 12, grey, "time")
        yy = y + 104
        for line in tlines:
            c.text(lx + 24, yy, line, 14, fg, "meta")
            yy += 24
        for line in alines:
            c.text(lx + 24, yy, line, 14, fg, "body")
            yy += 24
        if ask:  # photos of the sign she already has, lit
            for j, (tube, pts) in enumerate(lit):
                bricks(c, lx + 24 + j * 150, yy + 8, 140, 120, (60, 36, 34), 10, 22)
                glow(c, pts, lx + 36 + j * 150, yy + 44, tube, mix((60, 36, 34), (0, 0, 0), 0.35), 1.8)
            yy += 140
        if answer:
            c.rect(lx + 48, yy + 4, lw - 72, 42 + 20 * len(rlines), (246, 247, 249), radius=6)
            c.text(lx + 62, yy + 12, ui(rng, k, ["商家回复 · {n}"], ["Response from the owner, {n}"]).format(n=d[1]), 12, fg, "meta",
                   bold=True)
            for j, line in enumerate(rlines):
                c.text(lx + 62, yy + 34 + j * 20, line, 13, fg, "meta")
            yy += 54 + 20 * len(rlines)
        c.text(lx + 24, y + h - 32, ui(rng, k, ["有用 ({n})   分享"], ["Helpful ({n})   Share"]).format(n=rng.randrange(0, 30)), 12,
               grey, "chrome")
        y += h + 14
    if y + 44 < c.h - 10:
        more = ui(rng, k, ["查看更多评价（{n}）"], ["Show more reviews ({n})"]).format(n=total - shown)
        c.rect(lx, y, lw, 40, (255, 255, 255), radius=8, outline=rule)
        c.text(lx + (lw - c.width(more, 13)) / 2, y + 11, more, 13, accent, "chrome")
    # the side column
    sx, sw = lx + lw + 30, c.w - lx - lw - 60
    c.rect(sx, 226, sw, 220, (255, 255, 255), radius=8, outline=rule)
    c.text(sx + 20, 244, ui(rng, k, ["评分分布"], ["Rating breakdown"]), 14, fg, "chrome", bold=True)
    shares = [0.86, 0.09, 0.03, 0.01, 0.01]
    for i, s in enumerate(shares):
        yy = 280 + i * 30
        c.text(sx + 20, yy, "%d ★" % (5 - i), 12, grey, "chrome")
        c.rect(sx + 64, yy + 6, sw - 130, 8, (236, 237, 240), radius=4)
        c.rect(sx + 64, yy + 6, max(4, (sw - 130) * s), 8, star, radius=4)
        c.text_right(sx + sw - 20, yy, str(int(total * s)), 12, grey, "meta")
    c.rect(sx, 466, sw, 190, (255, 255, 255), radius=8, outline=rule)
    c.text(sx + 20, 484, ui(rng, k, ["问答"], ["Questions & answers"]), 14, fg, "chrome", bold=True)
    q = pick(rng, k, ["可以做户外防水的吗？"], ["Can you make signs for outside?"])
    yy = lines_at(c, sx + 20, 516, "Q: " + q, 13, fg, "meta", sw - 40)
    c.text(sx + 20, yy, "— " + d[3], 12, grey, "meta")
    lines_at(c, sx + 20, yy + 28, "A: " + pick(rng, k, ["可以，户外用硅胶软管，防水等级IP67。"], ["Yes, outdoor pieces are sealed against rain."]),
             13, fg, "meta", sw - 40)
    return c, k["truth"]


def cx_share_toast(rng, scale, fonts):
    """The designer's drawing app, dark, open on a neon mock-up over a photo of a brick wall: the layers down the
    left, the tube's appearance on the right, colleagues' faces on the document; toasts stacked in the corner, a
    colleague's comment on another file, the autosave, and the newest: the asker "shared a file with you" with
    her message holding the request."""
    k = content164(rng, *novel.item(rng, TOAST164))
    c = Canvas(1440, 860, scale, (30, 30, 34), fonts)
    fg, grey, rule, panel = (230, 230, 234), (150, 152, 160), (58, 58, 64), (40, 40, 46)
    accent = rng.choice([(13, 153, 255), (150, 90, 255), (240, 90, 60)])
    d = k["decoys"]
    me = d[0]
    client = pick(rng, k, *CLIENTS164)
    # menus and the document's tab
    c.rect(0, 0, c.w, 40, (24, 24, 28))
    c.text(16, 11, "  ".join(ui(rng, k, [["文件", "编辑", "对象", "视图", "窗口", "帮助"]],
                                    [["File", "Edit", "Object", "View", "Window", "Help"]])), 13, grey, "chrome")
    doc = pick(rng, k, ["{c}_霓虹_v3"], ["{c}_neon_v3"]).format(c=client)
    c.rect(420, 6, 260, 34, panel, radius=6)
    c.text(436, 14, fit(c, doc, 13, 228), 13, fg, "meta")
    for i, who in enumerate([d[2], d[3]]):
        face(c, c.w - 160 + i * 26, 6, 28, who)
    face(c, c.w - 44, 6, 28, me)
    # tools, layers, appearance
    c.rect(0, 40, 48, c.h - 40, (36, 36, 40))
    for i in range(9):
        c.rect(14, 60 + i * 40, 20, 20, None, radius=4, outline=grey)
    c.rect(48, 40, 240, c.h - 40, panel)
    c.text(64, 56, ui(rng, k, ["图层"], ["Layers"]), 13, fg, "chrome", bold=True)
    layers = ui(rng, k, [["灯管 1", "灯管 2 · 下划线", "背板轮廓", "安装孔", "电源线走向", "墙面照片"]],
                [["Tube 1", "Tube 2 · underline", "Backboard outline", "Fixing holes", "Cable run", "Wall photo"]])
    for i, layer in enumerate(layers):
        yy = 88 + i * 34
        if i == 0:
            c.rect(48, yy - 6, 240, 32, mix(panel, accent, 0.35))
        c.rect(66, yy, 18, 18, rule, radius=3)
        c.text(94, yy, layer, 13, fg, "chrome")
    rx = c.w - 270
    c.rect(rx, 40, 270, c.h - 40, panel)
    c.text(rx + 18, 56, ui(rng, k, ["外观"], ["Appearance"]), 13, fg, "chrome", bold=True)
    tube = rng.choice(TUBES164)
    props = ui(rng, k, [[("颜色", "#%02X%02X%02X" % tube), ("管径", "8 mm"), ("光晕", "60%"), ("线宽", "3 pt")]],
               [[("Colour", "#%02X%02X%02X" % tube), ("Tube Ø", "8 mm"), ("Glow", "60%"), ("Stroke", "3 pt")]])
    for i, (label, value) in enumerate(props):
        yy = 92 + i * 44
        c.text(rx + 18, yy, label, 12, grey, "chrome")
        c.rect(rx + 110, yy - 6, 140, 28, (30, 30, 34), radius=4)
        c.text(rx + 120, yy, value, 12, fg, "chrome")
    c.rect(rx + 228, 86, 16, 16, tube, radius=3)
    # the artboard
    ax, ay, aw, ah = 340, 90, rx - 390, 560
    c.text(ax, 64, ui(rng, k, ["画板 1"], ["Artboard 1"]), 11, grey, "chrome")
    wall = rng.choice([(120, 64, 52), (150, 140, 130), (80, 84, 92)])
    bricks(c, ax, ay, aw, ah, wall, 20, 48)
    behind = mix(wall, (0, 0, 0), 0.35)
    c.rect(ax + 120, ay + 170, aw - 240, 230, None, radius=18, outline=(200, 200, 210))
    glow(c, script(rng, aw - 320, 140), ax + 150, ay + 210, tube, behind, 3.5)
    glow(c, [(0, 0), (aw - 330, 0)], ax + 165, ay + 370, rng.choice(TUBES164), behind, 3)
    c.text(ax, ay + ah + 16, "  ".join(ui(rng, k, [["缩放 62%", "画板 1 / 3"]], [["Zoom 62%", "Artboard 1 of 3"]])), 11, grey, "chrome")
    # the toasts, newest at the foot
    tw, tx = 400, rx - 420
    note = asked(rng, k, joined=rng.random() < 0.6)
    nlines = wrap(c, note, 13, tw - 100)
    file = pick(rng, k, ["{d}_参考", "{d} 素材"], ["{D} refs", "{D} - start here"]).format(d=k["deliverable"], D=capital(k["deliverable"]))
    th = 108 + 20 * len(nlines) + 44
    ty = c.h - 24 - th
    c.rect(tx + 3, ty + 4, tw, th, (12, 12, 14), radius=10)
    c.rect(tx, ty, tw, th, (52, 52, 58), radius=10, outline=rule)
    face(c, tx + 16, ty + 16, 36, k["asker"])
    title = ui(rng, k, ["{n} 与你共享了一个文件"], ["{n} shared a file with you"]).format(n=k["asker"])
    named(c, tx + 64, ty + 16, fit(c, title, 14, tw - 100), k["asker"], 14, fg, "meta", bold=True)
    c.text_right(tx + tw - 16, ty + 16, "×", 15, grey, "chrome")
    c.rect(tx + 64, ty + 44, 18, 20, accent, radius=3)
    c.text(tx + 90, ty + 44, fit(c, file, 13, tw - 110), 13, grey, "meta")
    yy = ty + 76
    c.rect(tx + 64, yy - 2, 3, 20 * len(nlines) + 4, accent)
    for line in nlines:
        c.text(tx + 76, yy, line, 13, fg, "body")
        yy += 20
    bx = tx + 64
    for i, b in enumerate(ui(rng, k, [["打开", "稍后"]], [["Open", "Later"]])):
        bw = c.width(b, 13) + 32
        c.rect(bx, ty + th - 44, bw, 30, accent if i == 0 else (70, 70, 78), radius=6)
        c.text(bx + 16, ty + th - 38, b, 13, (255, 255, 255), "chrome")
        bx += bw + 10
    ty -= 58
    c.rect(tx, ty, tw, 48, (52, 52, 58), radius=10, outline=rule)
    c.text(tx + 20, ty + 15, ui(rng, k, ["已自动保存 · 2 分钟前"], ["Autosaved · 2 min ago"]), 13, grey, "chrome")
    other = pick(rng, k, ["{c}门头"], ["{c} fascia"]).format(c=pick(rng, k, *CLIENTS164))
    ty -= 96
    c.rect(tx, ty, tw, 86, (52, 52, 58), radius=10, outline=rule)
    face(c, tx + 16, ty + 14, 30, d[4])
    c.text(tx + 58, ty + 14, fit(c, ui(rng, k, ["{n} 在「{f}」中评论"], ["{n} commented on {f}"]).format(n=d[4], f=other), 13, tw - 80),
           13, fg, "meta", bold=True)
    c.text(tx + 58, ty + 40, fit(c, pick(rng, k, CHATTER164, EN_CHATTER164), 13, tw - 80), 13, grey, "meta")
    c.text(tx + 58, ty + 62, ui(rng, k, ["12 分钟前"], ["12 min ago"]), 11, grey, "time")
    return c, k["truth"]


def cx_compact_channel(rng, scale, fonts):
    """The sign shop's team channel on a desktop in its compact view, each line "time name: text": the channels
    and direct messages down the left with the signed-in user at the foot; yesterday's last lines as far as they
    fit, then today's: someone joining, a fitter's chatter, a bender @-mentioning someone, the asker's context
    and her request over a line or three, the designer's answer; the channel's members on the right."""
    k = content164(rng, *novel.item(rng, CHANNEL164))
    c = Canvas(1240, 660, scale, (255, 255, 255), fonts)
    fg, grey, rule = (29, 28, 29), (97, 96, 97), (226, 226, 226)
    side = rng.choice([(60, 20, 60), (20, 46, 62), (44, 56, 40)])
    d = k["decoys"]
    me = d[0]
    shop = pick(rng, k, *SHOP164)
    channel = ui(rng, k, ["出图需求"], ["artwork"])
    # the sidebar
    c.rect(0, 0, 250, c.h, side)
    light = mix(side, (255, 255, 255), 0.7)
    c.text(18, 16, fit(c, shop, 16, 210), 16, (255, 255, 255), "chrome", bold=True)
    c.rect(0, 52, 250, 1, mix(side, (255, 255, 255), 0.15))
    c.text(18, 68, ui(rng, k, ["频道"], ["Channels"]), 13, light, "chrome")
    for i, ch in enumerate(ui(rng, k, [["综合", "出图需求", "现场安装", "采购", "下班闲聊"]], [["general", "artwork", "installs", "supplies",
                                                                               "random"]])):
        yy = 94 + i * 28
        if ch == channel:
            c.rect(8, yy - 4, 234, 26, mix(side, (255, 255, 255), 0.25), radius=5)
        c.text(22, yy, "# " + ch, 14, (255, 255, 255) if ch == channel else light, "chrome", bold=ch == channel)
    c.text(18, 248, ui(rng, k, ["私信"], ["Direct messages"]), 13, light, "chrome")
    for i, who in enumerate([d[1], d[4], d[5]]):
        yy = 274 + i * 28
        c.circle(22, yy + 4, 9, (46, 182, 125) if i != 1 else light)
        c.text(40, yy, fit(c, who, 14, 190), 14, light, "meta")
    c.rect(0, c.h - 56, 250, 56, mix(side, (0, 0, 0), 0.2))
    face(c, 16, c.h - 46, 32, me)
    c.text(58, c.h - 42, fit(c, me, 13, 180), 13, (255, 255, 255), "meta", bold=True)
    # the channel's head
    mx, rx = 250, c.w - 250
    mw = rx - mx
    c.text(mx + 22, 16, "# " + channel, 17, fg, "chrome", bold=True)
    c.text(mx + 40 + c.width("# " + channel, 17, True), 19,
           fit(c, ui(rng, k, ["新单在这里提，写清楚尺寸和时间"], ["New jobs here please, with sizes and dates"]), 13, mw - 240), 13, grey, "chrome")
    c.rect(mx, 52, c.w - mx, 1, rule)
    # the lines, yesterday's and today's
    tx, xt = mx + 22, mx + 74
    parts = asked(rng, k, joined=rng.random() < 0.3).split("\n")
    earlier = [("day", ui(rng, k, ["昨天"], ["Yesterday"]), ""),
               (d[3], pick(rng, k, ["{c}的灯今晚装好了，业主很满意", "门头的字明早要补一遍金"],
                                  ["{c}'s sign went up tonight, the owner's delighted", "Fascia letters need a touch more gold tomorrow"])
                .format(c=pick(rng, k, *CLIENTS164)), ui(rng, k, ["17:48"], ["5:48 PM"])),
               (d[4], pick(rng, k, ["明天谁去灯会场地踩点？", "仓库的亚克力板只剩三张了"],
                                  ["Who's going to look at the lantern fair site tomorrow?", "Only three acrylic sheets left in the store"]),
                ui(rng, k, ["18:02"], ["6:02 PM"])),
               (d[1], pick(rng, k, ["我去，顺路买点焊锡", "我下单补货"], ["Me, I'll pick up solder on the way", "I'll order more"]),
                ui(rng, k, ["18:05"], ["6:05 PM"]))]
    today = [("day", ui(rng, k, ["今天"], ["Today"]), ""),
             (d[5], "joined", ui(rng, k, ["08:12"], ["8:12 AM"])),
             (d[1], pick(rng, k, CHATTER164, EN_CHATTER164), ui(rng, k, ["09:03"], ["9:03 AM"])),
             (d[2], "@%s %s" % (d[3], pick(rng, k, ["下午那块灯老化完了，你来收一下", "二号弯管台的喷枪又漏气"],
                                            ["the afternoon piece has burned in, can you box it", "torch on bench two is leaking again"])),
              ui(rng, k, ["09:40"], ["9:40 AM"])),
             (k["asker"], pick(rng, k, ["老板说下个月展会要用，得提前印", "咱们自己的东西也该换一版了"],
                                ["The boss wants it for next month's trade show", "Time our own stuff had a refresh too"]),
              ui(rng, k, ["10:15"], ["10:15 AM"]))]
    today += [(k["asker"], p, ui(rng, k, ["10:15"], ["10:15 AM"])) for p in parts]
    today.append((me, pick(rng, k, ACKS164, EN_ACKS164), ui(rng, k, ["10:22"], ["10:22 AM"])))

    joined = ui(rng, k, ["{n} 加入了 #{c}"], ["{n} joined #{c}"]).format(n=d[5], c=channel)

    def split(who, text):  # "name: " then the text, wrapped under itself
        if text == "joined":
            return [joined], xt
        x = xt + c.width(who + ": ", 14, True)
        return wrap(c, text, 14, rx - 24 - x), x

    def height(rows):
        return sum(34 if who == "day" else 22 * len(split(who, text)[0]) + 8 for who, text, _ in rows)

    while earlier and height(earlier + today) > c.h - 160:  # the channel scrolled to the newest
        earlier.pop(1 if len(earlier) > 2 else 0)
        if len(earlier) == 1:
            earlier = []
    y = 72
    for who, text, when in earlier + today:
        if who == "day":
            c.rect(mx + 22, y + 8, mw - 44, 1, rule)
            c.rect(mx + (mw - c.width(text, 12) - 24) / 2, y, c.width(text, 12) + 24, 18, (255, 255, 255))
            c.text(mx + (mw - c.width(text, 12)) / 2, y + 1, text, 12, grey, "time", bold=True)
            y += 34
            continue
        c.text(tx, y + 1, when, 11, grey, "time")
        lines, x = split(who, text)
        if text == "joined":
            c.text(xt, y, lines[0], 14, grey, "meta")
            y += 30
            continue
        mine = who == k["asker"]
        colour = mix(gen.AVATARS[sum(map(ord, who)) % len(gen.AVATARS)], (0, 0, 0), 0.25)
        c.text(xt, y, who, 14, colour, "sender" if mine else "meta", bold=True)
        c.text(xt + c.width(who, 14, True), y, ":", 14, fg, "chrome", bold=True)
        for line in lines:
            c.text(x, y, line, 14, fg, "body" if mine and text in parts else "meta")
            y += 22
        y += 8
    c.rect(mx + 22, c.h - 64, mw - 44, 44, (255, 255, 255), radius=8, outline=(190, 190, 190))
    c.text(mx + 38, c.h - 51, ui(rng, k, ["发送到 #{c}"], ["Message #{c}"]).format(c=channel), 14, grey, "chrome")
    # the members
    c.rect(rx, 52, 1, c.h - 52, rule)
    members = [me, d[1], d[2], k["asker"], d[3], d[5]] + others164(rng, k, 2)
    c.text(rx + 20, 70, ui(rng, k, ["成员 · {n}"], ["Members · {n}"]).format(n=len(members)), 13, fg, "chrome", bold=True)
    for i, m in enumerate(members):
        yy = 102 + i * 38
        face(c, rx + 20, yy, 26, m)
        c.circle(rx + 40, yy + 18, 9, (46, 182, 125) if i % 3 != 2 else (200, 200, 200))
        c.text(rx + 56, yy + 4, fit(c, m, 13, 170), 13, fg, "meta")
    return c, k["truth"]


LOOKS164 = {name[3:]: f for name, f in globals().items() if name.startswith("cx_")}


if __name__ == "__main__":
    novel.main_of(LOOKS164, "novel164.")
