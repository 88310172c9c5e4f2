#!/usr/bin/python3 -B
"""A hundred-and-ninety-first group of screens, all from thatchers and roofers (the
thatching gang's group chat on a phone with a weather forecast and a photo of
the cottage on the job in it, the roofing office's mail in a desktop client
with its ribbon and three panes and a conservation officer's, an insurer's or a
clerk's earlier mail quoted under the asker's, the homeowners' care guide in an
online document with its comment column, a thatchers' community thread with
its votes and nested replies, the firm's jobs board with one card's drawer
open over it, a design request form's responses read one at a time, a
clipboard photographed on a stack of reed with a delivery note and a
handwritten note on it, the Monday video call with its chat panel open),
with names, deliverables, asks, sizes, deadlines, labels and chatter of
their own.

For evaluation only: these looks and this vocabulary are never trained or
tuned on, so the score on them is a check of how far the engine reads screens
it was not fitted to. Keep this file out of every training command; score
the set once.

  /usr/bin/python3 -B novel191.py --out DIR [--seed novel191] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel191.<look>", held out), so score.py reads the set
unchanged.
"""

import gen
import novel
from draw import Canvas
from novel import asked, capital, chip, dash, due, face, lines_at, mix, pick, wrap
from novel5 import activity, comment_cards, fit, share_bar, ui
from novel16 import chat_end, chat_feed, face_rows, in_pen, named, pen_text, photographed
from novel130 import hide_under
from novel157 import roof, said_line
from novel160 import line, poly

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

COMMON191 = "谭汪钟姚韩冯余葛"
RARE191 = "后法"
GIVEN191 = ["苫宁", "葺言", "秸朗", "苇川", "篾青", "脊安", "蓑远", "茨生", "葺舟", "苫禾", "秸月", "脊宁", "篾川"]
EN_FIRST191 = ["Wynflaed", "Aelfgar", "Brihtwold", "Cuthred", "Eadburh", "Aethelwynn", "Sibyl", "Odeline", "Wymarc", "Jordana"]
EN_LAST191 = ["Reeder", "Wrightson", "Tegg", "Norkett", "Brackstone", "Rushbrook", "Thorogood", "Haybittle", "Pratley", "Spurrell"]
PINYIN191 = ["Tan Shanning", "Wang Qiyan", "Zhong Jielang", "Yao Weichuan", "Han Mieqing", "Feng Ji'an"]

ASKS191 = ["想劳烦设计给做个{d}", "{d}能否请设计起个稿", "师傅们合计着要个{d}，有劳", "烦请设计的同事弄一份{d}"]
EN_ASKS191 = ["Could design thatch together a {d} for us?", "Would design be able to turn out a {d}?",
              "Could design put its hand to a {d}?", "The gang would be grateful for a {d}"]
# notices for the scaffold and the yard are measured large, cards and tags small, plaques by the board, guides and
# templates as pages, posts in pixels
LARGE191 = ([("宽3.4米 高0.8米", "3.4m×0.8m"), ("240×65厘米", "240cm×65cm"), ("1950×680mm", "1950mm×680mm"), ("A2 横着贴", "A2")],
            [("3.4 m by 0.8 m", "3.4m×0.8m"), ("240 x 65 cm", "240cm×65cm"), ("1950 x 680 mm", "1950mm×680mm"),
             ("A2, hung sideways", "A2")])
SMALL191 = ([("88×128毫米", "88mm×128mm"), ("A6 双面四色", "A6"), ("9.2×13cm", "9.2cm×13cm"), ("61×97毫米", "61mm×97mm")],
            [("88 x 128 mm", "88mm×128mm"), ("A6, both faces printed", "A6"), ("9.2 by 13 cm", "9.2cm×13cm")])
PLAQUE191 = ([("320×210毫米", "320mm×210mm"), ("440×160mm 橡木板", "440mm×160mm")],
             [("320 x 210 mm", "320mm×210mm"), ("440 by 160 mm, on oak", "440mm×160mm")])
PAGE191 = ([("A4 卷折三页", "A4"), ("182×246毫米", "182mm×246mm"), ("B5 钉装 12页", "B5")],
           [("A4, folded into three panels", "A4"), ("182 x 246 mm", "182mm×246mm"), ("B5, saddle-stapled, 12pp", "B5")])
SCREEN191 = ([("1080*1476 竖图", "1080×1476"), ("1700*620 横图", "1700×620"), ("1236*2196", "1236×2196")],
             [("1080 x 1476 px", "1080×1476"), ("1700 by 620, for the website", "1700×620"), ("1236 x 2196, upright", "1236×2196")])
# what each look's asker is most likely to want, each with the sizes it is measured in
CHAT191 = [(("屋脊完工纪念牌", "完工纪念牌"), ("ridge completion plaque", "completion plaque"), [PLAQUE191]),
           (("翻新前后对比图", "前后对比图"), ("re-thatch before/after picture", "before/after picture"), [SCREEN191]),
           (("苫草师傅名片", "师傅名片"), ("thatcher's card to leave with owners", "card to leave with owners"), [SMALL191])]
# the quoted mail's sender, what they are to the firm, what they wrote and from where
MAIL191 = [(("文保建筑施工公示牌", "施工公示牌"), ("listed building works notice", "works notice"), [LARGE191, PAGE191],
            ("文保中心的", "the conservation officer"),
            ("您好，柳塘村7号老宅属于县级文保建筑，屋面翻修期间须在脚手架外侧设置施工公示牌，写明建设单位、施工单位和文保批复编号。"
             "开工前请把牌子的照片发我备案。",
             "Good morning. As the cottage is listed, please make sure a notice is displayed on the scaffold while the "
             "roof is re-thatched, giving the owner, your firm and the consent reference. A photograph of it in place "
             "before you start would be appreciated."), ("wenbao@xian-wenwu.cn", "conservation@testvalley.gov.uk")),
           (("茅草屋防火须知", "防火须知"), ("thatch fire safety leaflet", "fire safety leaflet"), [PAGE191, SMALL191],
            ("保险公司的", "the owners' insurer"),
            ("贵公司翻修的几处茅草屋已纳入我司承保范围。续保时需要每户提供一份防火须知，说明烟囱清扫、电线检查和灶火使用的注意事项。",
             "The thatched properties you look after are now on our books. At renewal each household will need a short "
             "fire safety leaflet covering chimney sweeping, wiring checks and the use of stoves."),
            ("lipei@anxin-baoxian.cn", "claims@hearthmutual.co.uk")),
           (("村史茅屋修缮展板", "修缮展板"), ("village hall display on the re-thatch", "village hall display"), [LARGE191],
            ("村委会的", "the parish clerk"),
            ("村里想在祠堂办一次小展览，讲讲这几间老茅屋是怎么修起来的。能否请你们出一块展板，配几张施工照片？场地我们来安排。",
             "The parish would like a small exhibition in the village hall about how the old cottages were re-roofed. "
             "Could your firm provide a display, with a few photographs of the work? We will sort out the room."),
            ("cunwei@xingwu.cn", "clerk@netherwallop-pc.org.uk"))]
DOC191 = [(("屋主养护手册封面", "养护手册"), ("cover for the homeowners' care guide", "care guide"), [PAGE191]),
          (("苫草工序图解", "工序图解"), ("step-by-step thatching diagram", "thatching diagram"), [PAGE191, SCREEN191]),
          (("屋脊样式对照页", "屋脊样式"), ("ridge patterns page", "ridge patterns"), [PAGE191])]
THREAD191 = [(("匠人聚会胸牌", "聚会胸牌"), ("thatchers' gathering name badge", "gathering name badge"), [SMALL191]),
             (("稻草脊饰图样", "稻草脊饰"), ("straw finial pattern sheet", "finial pattern"), [PAGE191]),
             (("传统技艺讲座海报", "技艺讲座"), ("heritage craft talk poster", "craft talk poster"), [LARGE191, SCREEN191])]
BOARD191 = [(("安全帽贴标", "安全帽贴标"), ("hard hat sticker", "hard hat sticker"), [SMALL191]),
            (("屋面报价单版式", "报价单版式"), ("roofing quotation template", "quotation template"), [PAGE191]),
            (("屋面年检套餐宣传图", "年检套餐"), ("annual roof check offer graphic", "roof check offer"), [SCREEN191])]
FORM191 = [(("民宿合作三折页", "民宿合作"), ("holiday lets partnership leaflet", "holiday lets leaflet"), [PAGE191]),
           (("乡村集市摊位顶棚布", "顶棚布"), ("country show marquee banner", "marquee banner"), [LARGE191]),
           (("学徒招募短视频封面", "招募短视频"), ("apprentice scheme video thumbnail", "apprentice scheme"), [SCREEN191])]
YARD191 = [(("芦苇堆场指示牌", "堆场指示牌"), ("reed stack yard sign", "reed stack sign"), [LARGE191]),
           (("屋面施工请勿靠近告示", "请勿靠近"), ("notice to keep clear of the roof", "keep clear"), [LARGE191, PAGE191]),
           (("工具清点挂牌", "工具清点"), ("tool check tag", "tool check tag"), [SMALL191])]
CALL191 = [(("石板瓦屋面案例页", "石板瓦案例"), ("slate roof case study page", "slate case study"), [PAGE191, SCREEN191]),
           (("客户回访感谢卡", "回访感谢卡"), ("customer follow-up thank-you card", "follow-up card"), [SMALL191]),
           (("新员工入职手册", "入职手册"), ("new starters' handbook", "starters' handbook"), [PAGE191])]

SIZE_FORMS191 = ["成品尺寸按{s}来", "版面就定{s}", "幅面照{s}做"]
EN_SIZE_FORMS191 = ["trimmed to {s} when printed", "sized at {s} overall", "at {s}, trimmed"]
DEADLINES191 = [("麦秆收割前", "麦秆收割"), ("9月19日上午十点前", "9月19日上午十点"), ("屋脊封顶前", "屋脊封顶"), ("文保验收前", "文保验收"),
                ("黄梅天前", "黄梅天"), ("下周二搭架前", "下周二搭架")]
EN_DEADLINES191 = [("before the reed harvest", "reed harvest"), ("by 10am on the 19th", "10am on the 19th"),
                   ("before the ridge goes on", "ridge goes on"), ("ahead of the conservation officer's visit", "conservation officer's visit"),
                   ("by Tuesday's scaffold delivery", "Tuesday's scaffold delivery")]
DEADLINE_FORMS191 = ["{t}得挂上去", "{t}一定要弄出来", "{t}递到我手里"]
EN_DEADLINE_FORMS191 = ["wanted on site {t}", "{t}, whatever the weather", "ready to nail up {t}"]
CHATTER191 = ["榛木扦子还差两捆", "拍板的把手又裂了", "防鸟网到了，放在仓库", "明天有雨，屋脊先盖上油布", "这批芦苇有点潮，先摊开晾"]
EN_CHATTER191 = ["We're two bundles short on hazel spars", "The legget's handle has split again", "Wire netting's come, it's in the barn",
                 "Rain tomorrow, sheet the ridge before you knock off"]
ACKS191 = ["好，先把房子正面照片发我", "收到，给我两天出初稿", "行，我参考去年那间的配色", "可以，牌子上的字谁来定？"]
EN_ACKS191 = ["Send me a photo of the front and I'll start", "Give me two days for a first go",
              "I'll borrow the colours from last year's cottage", "Happy to, who's signing off the wording?"]


person191 = novel.person_of(EN_FIRST191, EN_LAST191, PINYIN191, ["Tan", "Wang", "Zhong"], RARE191, COMMON191, GIVEN191,
                            rare_share=0.02)


WORDS191 = dict(person=person191, asks=(ASKS191, EN_ASKS191), deadlines=(DEADLINES191, EN_DEADLINES191),
                size_forms=(SIZE_FORMS191, EN_SIZE_FORMS191), deadline_forms=(DEADLINE_FORMS191, EN_DEADLINE_FORMS191),
                mend=novel.as_written)


content191 = novel.content_of(WORDS191, EN_FIRST191, EN_LAST191)


def when191(rng, k):
    return ui(rng, k, ["刚刚", "11分钟前", "06:42", "昨天 19:29"], ["just now", "11 min ago", "6:42 AM", "Yesterday 7:29 PM"])


def others191(rng, k, n):
    """n more people of the screen (thatchers, roofers, homeowners) who are neither the asker nor a decoy."""
    return novel.others(rng, k, n, person191)


HAND191 = ("/usr/share/fonts/opentype/noto/NotoSerifCJK-Medium.ttc", 2, "/usr/share/fonts/opentype/noto/NotoSerifCJK-Medium.ttc", 2)
FIRM191 = (["芦湾茅作", "葺园屋面", "南坡苫草社"], ["Yealm & Legget Thatching", "Ashbrook Reed Roofing", "Dunstow Thatch & Slate"])
DOMAINS191 = {"芦湾茅作": "luwan-maozuo.cn", "葺园屋面": "qiyuan-wumian.cn", "南坡苫草社": "nanpo-shancao.cn",
              "Yealm & Legget Thatching": "yealmandlegget.co.uk", "Ashbrook Reed Roofing": "ashbrookreed.co.uk",
              "Dunstow Thatch & Slate": "dunstowthatch.co.uk"}
HOUSES191 = (["柳塘村7号老宅", "后溪民宿3号院", "石桥头茶寮", "白鹭湾东院", "杏坞村祠堂"],
             ["Rose Cottage, Church Lane", "The Old Forge, Nether Street", "Wheelwright's Cottage", "Glebe Farmhouse",
              "Two Chimneys, Mill End"])
STRAW = [(196, 160, 96), (176, 140, 84), (210, 176, 112)]
REED = (188, 156, 98)


# ---------------------------------------------------------------- what the trade's pictures are drawn with

def cottage(c, x, y, w, h, straw, wall=(246, 242, 230), sky=(196, 220, 238)):
    """A thatched cottage as the gangs photograph their work: sky, the roof sweeping low over whitewashed walls, its
    block-cut ridge pinned with liggers, an eyebrow over the upstairs window, a brick chimney at one end."""
    c.rect(x, y, w, h, sky)
    c.rect(x, y + h * 0.84, w, h * 0.16, (104, 140, 76))
    dark, light = mix(straw, (0, 0, 0), 0.3), mix(straw, (255, 255, 255), 0.28)
    c.rect(x + w * 0.15, y + h * 0.54, w * 0.7, h * 0.34, wall)
    c.rect(x + w * 0.66, y + h * 0.05, w * 0.07, h * 0.3, (150, 84, 60))
    c.rect(x + w * 0.65, y + h * 0.04, w * 0.09, h * 0.03, (120, 66, 48))
    top, eave = y + h * 0.2, y + h * 0.6
    poly(c, [(x + w * 0.06, eave), (x + w * 0.26, top), (x + w * 0.74, top), (x + w * 0.94, eave)], straw)
    rows = 6
    for r in range(rows):  # the coat's courses, each a run of short strokes
        t = (r + 0.5) / rows
        yy = top + (eave - top) * t
        left, right = x + w * (0.26 - 0.2 * t), x + w * (0.74 + 0.2 * t)
        step = max(5.0, w / 46)
        xx, i = left + 4, 0
        while xx < right - 4:
            line(c, [(xx, yy - h * 0.025), (xx + 2, yy + h * 0.025)], dark if i % 3 else light)
            xx += step
            i += 1
    c.rect(x + w * 0.06, eave - 4, w * 0.88, 8, dark, radius=4)
    # the ridge, its lower edge cut into points
    rx, rw, rh = x + w * 0.25, w * 0.5, h * 0.07
    c.rect(rx, top - 3, rw, rh, light)
    n = 9
    for i in range(n):
        px = rx + rw * i / n
        poly(c, [(px, top - 3 + rh), (px + rw / n, top - 3 + rh), (px + rw / n / 2, top - 3 + rh + h * 0.035)], light)
    line(c, [(rx, top + rh * 0.2), (rx + rw, top + rh * 0.2)], dark)
    line(c, [(rx, top + rh * 0.8), (rx + rw, top + rh * 0.8)], dark)
    for i in range(n * 2):
        px = rx + rw * i / (n * 2)
        line(c, [(px, top + rh * 0.2), (px + rw / (n * 2), top + rh * 0.8)], dark)
    # the eyebrow over the upstairs window
    ex, ey, ew = x + w * 0.43, top + (eave - top) * 0.38, w * 0.14
    c.draw.arc([c.px(ex - ew * 0.2), c.px(ey - h * 0.06), c.px(ex + ew * 1.2), c.px(ey + h * 0.12)], 180, 360, fill=dark,
               width=max(1, c.px(3)))
    c.rect(ex + ew * 0.15, ey, ew * 0.7, h * 0.07, (232, 232, 226))
    c.rect(ex + ew * 0.22, ey + h * 0.01, ew * 0.56, h * 0.05, (70, 80, 92))
    for wx in (0.22, 0.66):
        c.rect(x + w * wx, y + h * 0.65, w * 0.11, h * 0.1, (232, 232, 226))
        c.rect(x + w * wx + 3, y + h * 0.65 + 3, w * 0.11 - 6, h * 0.1 - 6, (70, 80, 92))
        c.rect(x + w * (wx + 0.055) - 1, y + h * 0.65, 2, h * 0.1, (232, 232, 226))
    c.rect(x + w * 0.46, y + h * 0.63, w * 0.08, h * 0.23, (70, 92, 64))


def bundles(c, x, y, w, h, reed=REED, d=40):
    """Reed stacked butt-end out, bundle over bundle, each end a disc of cut stems."""
    c.rect(x, y, w, h, mix(reed, (0, 0, 0), 0.55))
    stems = [(0.3, 0.3), (0.55, 0.25), (0.7, 0.5), (0.45, 0.55), (0.25, 0.6), (0.5, 0.78), (0.72, 0.72), (0.35, 0.42)]
    row = 0
    yy = y - d * 0.2
    while yy < y + h:
        xx = x - (d / 2 if row % 2 else 0) - d * 0.2
        while xx < x + w:
            shade = mix(reed, (0, 0, 0), 0.08 * ((int(xx) // 7 + row) % 3))
            c.circle(xx, yy, d, shade)
            for sx, sy in stems:
                c.circle(xx + d * sx - 2, yy + d * sy - 2, 4, mix(shade, (60, 40, 20), 0.45))
            xx += d * 0.92
        yy += d * 0.8
        row += 1


# ---------------------------------------------------------------- looks

def answer_cards(c, questions, blank, x, y, w, pad, colours, bottom=None):
    """One white card a question of a form's response from y down: the question, its answer wrapped (or the blank
    mark in grey) and the rule under it; pad is the question's inset from the card's top. Stops before a card that
    would pass bottom. Returns the y under the last card."""
    fg, grey, white, rule = colours
    for q, answer, role in questions:
        lines = wrap(c, answer, 14, w - 48) if answer else [blank]
        h = 50 + pad + 22 * len(lines)
        if bottom is not None and y + h > bottom:
            break
        c.rect(x, y, w, h, white, radius=8)
        c.text(x + 24, y + pad, q, 14, fg, "chrome")
        yy = y + 28 + pad
        for ln in lines:
            c.text(x + 24, yy, ln, 14, fg if answer else grey, role if answer else "chrome")
            yy += 22
        c.rect(x + 24, yy + 2, min(w - 48, max(200, c.width(lines[0], 14) + 20)), 1, rule)
        y += h + 12
    return y


def cx_gang_chat(rng, scale, fonts):
    """The thatching gang's group chat on a phone: the foreman @-mentioning one of the gang about tomorrow's slope,
    a weather forecast another shares in, chatter, then the asker (her name over her bubbles), a photo of the
    cottage on the job now and then, and the request; one of the gang answers quoting her; the phone's owner
    writes on the right, unnamed. The oldest messages scroll away when the request would not fit."""
    k = content191(rng, *novel.item(rng, CHAT191))
    _, th = gen.theme(rng)
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey = th["text"], th["grey"]
    d = k["decoys"]
    firm = pick(rng, k, *FIRM191)
    gen.status_bar(c, th, rng)
    title = ui(rng, k, ["{f}·苫草班(%d)"], ["{f} gang (%d)"]).format(f=firm) % rng.randrange(6, 24)
    gen.title_bar(c, th, rng, 28, fit(c, title, 17, 240), "chrome")
    pieces = asked(rng, k, joined=rng.random() < 0.5).split("\n")
    house = pick(rng, k, *HOUSES191)
    straw = rng.choice(STRAW)
    forecast = (pick(rng, k, ["后溪镇", "杏坞村"], ["Nether Wallop", "Long Crendon"]),
                rng.choice([(ui(rng, k, ["小雨转阴"], ["Showers, clearing"]), 14, 8), (ui(rng, k, ["多云"], ["Cloudy"]), 17, 9),
                            (ui(rng, k, ["大风"], ["Gales"]), 12, 6)]),
                ui(rng, k, ["西南风 5级"], ["SW 24 mph, gusts 40"]), rng.choice([(88, 150, 214), (120, 132, 150)]),
                ui(rng, k, ["明天"], ["Tomorrow"]), ui(rng, k, ["来自 天气"], ["via Weather"]))
    items = [("time", ui(rng, k, ["周二 06:35"], ["Tue 6:35 AM"]), "time"),
             (d[1], "@%s %s" % (d[2], pick(rng, k, ["明天你上东坡，把旧草先扒下来", "下午去料场挑两百捆芦苇"],
                                            ["you're stripping the old coat on the east slope tomorrow",
                                             "pick out two hundred bundles at the yard this afternoon"])), "meta"),
             (d[4], "forecast", "meta"),
             (d[2], pick(rng, k, CHATTER191, EN_CHATTER191), "meta"),
             ("time", when191(rng, k), "time")]
    if rng.random() < 0.6:
        items.append((k["asker"], "cottage", "meta"))
    items.append((k["asker"], pick(rng, k, ["{h}的屋脊今天收尾了", "屋主一直问什么时候能看到样子"],
                                   ["{h} gets its ridge today", "The owners keep asking what it'll look like"]).format(h=house), "meta"))
    items += [(k["asker"], p, "body") for p in pieces]
    items.append((d[3], ui(rng, k, ["「{n}：{q}」\n"], ["\"{n}: {q}\"\n"]).format(n=k["asker"], q=fit(c, pieces[0], 11, 150))
                  + pick(rng, k, ACKS191, EN_ACKS191), "quote"))
    items.append(("me", pick(rng, k, ["我来弄，周末前发群里", "成，今晚先起个草"], ["Leave it with me, draft by the weekend",
                                                                      "I'll sketch one up tonight"]), "meta"))

    def photo(c, name, text, role, y):
        cottage(c, 56, y, 210, 150, straw)
        return y + 162

    def weather(c, name, text, role, y):
        w, h = 250, 128
        place, (sky, high, low), wind, band, day, via = forecast
        c.rect(56, y, w, h, th["other"], radius=8)
        c.rect(56, y, w, 70, band, radius=8)
        c.text(70, y + 10, fit(c, place, 13, 150), 13, (255, 255, 255), "meta", bold=True)
        c.text(70, y + 32, "%d°" % high, 26, (255, 255, 255), "meta")
        c.text_right(56 + w - 14, y + 12, day, 12, (235, 240, 248), "time")
        c.text_right(56 + w - 14, y + 40, "%s  %d°/%d°" % (sky, high, low), 12, (255, 255, 255), "meta")
        c.text(70, y + 80, wind, 12, fg, "meta")
        c.text(70, y + 104, via, 11, grey, "chrome")
        return y + h + 12

    def feed(c, items, y):
        return chat_feed(c, items, y, th, d[0], k["asker"], special={"cottage": photo, "forecast": weather})

    chat_end(c, rng, k, th, feed, items)
    return c, k["truth"]


def cx_office_mail(rng, scale, fonts):
    """The roofing office's mail in a desktop client with its ribbon and three panes: the designer's folders, the
    message list (merchants' and colleagues' mail round the selected one), and the reading pane with From (the
    asker) and her address, To the designer and Cc a colleague; her note with the request and her signature, and
    under it the earlier mail of a conservation officer, an insurer or a clerk quoted with its own From, Sent, To
    and Subject lines."""
    entry = rng.choice(MAIL191)
    k = content191(rng, ([entry[0]], [entry[1]]), rng.choice(entry[2]), no_size=0.1)
    role = pick(rng, k, [entry[3][0]], [entry[3][1]])
    quoted = pick(rng, k, [entry[4][0]], [entry[4][1]])
    c = Canvas(1320, 800, scale, (255, 255, 255), fonts)
    fg, grey, rule = (32, 31, 30), (96, 94, 92), (225, 223, 221)
    accent = rng.choice([(0, 95, 184), (16, 110, 90), (150, 50, 40)])
    d = k["decoys"]
    me, officer = d[0], d[3]
    firm = pick(rng, k, *FIRM191)
    domain = DOMAINS191[firm]
    # the title bar and the ribbon
    c.rect(0, 0, c.w, 40, accent)
    c.text(16, 10, ui(rng, k, ["邮件"], ["Mail"]), 15, (255, 255, 255), "chrome", bold=True)
    c.rect(420, 6, 480, 28, mix(accent, (255, 255, 255), 0.25), radius=4)
    c.text(436, 11, ui(rng, k, ["搜索"], ["Search"]), 13, (240, 244, 250), "chrome")
    face(c, c.w - 40, 5, 30, me)
    c.text_right(c.w - 50, 11, me, 13, (255, 255, 255), "meta")
    c.rect(0, 40, c.w, 30, (243, 242, 241))
    for i, tab in enumerate(ui(rng, k, [["文件", "开始", "视图", "帮助"]], [["File", "Home", "View", "Help"]])):
        c.text(18 + i * 70, 46, tab, 13, accent if i == 1 else fg, "chrome", bold=i == 1)
    c.rect(88, 66, 40, 3, accent)
    c.rect(0, 70, c.w, 48, (250, 249, 248))
    c.rect(0, 118, c.w, 1, rule)
    x = 16
    groups = ui(rng, k, [[["新建邮件"], ["删除", "归档"], ["回复", "全部回复", "转发"], ["标记", "未读"]]],
                [[["New mail"], ["Delete", "Archive"], ["Reply", "Reply all", "Forward"], ["Flag", "Unread"]]])
    for g, group in enumerate(groups):
        for b in group:
            bw = c.width(b, 13) + 24
            if g == 0:
                c.rect(x, 80, bw, 28, accent, radius=4)
            c.text(x + 12, 85, b, 13, (255, 255, 255) if g == 0 else fg, "chrome")
            x += bw + 6
        c.rect(x + 4, 82, 1, 24, rule)
        x += 14
    # the folders
    c.rect(0, 119, 210, c.h - 119, (250, 249, 248))
    c.text(18, 134, fit(c, "%s@%s" % (rng.choice(["design", "studio"]), domain), 12, 180), 12, grey, "meta")
    folders = ui(rng, k, [["收件箱", "草稿", "已发送", "报价", "文保项目", "供应商", "已删除"]],
                 [["Inbox", "Drafts", "Sent Items", "Quotes", "Listed jobs", "Suppliers", "Deleted Items"]])
    for i, f in enumerate(folders):
        if i == 0:
            c.rect(6, 158, 198, 30, mix((255, 255, 255), accent, 0.14), radius=4)
            c.text_right(192, 164, str(rng.randrange(3, 19)), 12, accent, "chrome", bold=True)
        c.text(26, 164 + i * 36, f, 13, fg, "chrome", bold=i == 0)
    # the message list
    lx, lw = 210, 360
    c.rect(lx, 119, 1, c.h - 119, rule)
    c.rect(lx + lw, 119, 1, c.h - 119, rule)
    c.text(lx + 18, 132, ui(rng, k, ["收件箱"], ["Inbox"]), 16, fg, "chrome", bold=True)
    tabs = ui(rng, k, [("重点", "其他")], [("Focused", "Other")])
    c.text(lx + 18, 162, tabs[0], 13, accent, "chrome", bold=True)
    c.text(lx + 30 + c.width(tabs[0], 13, True), 162, tabs[1], 13, grey, "chrome")
    c.rect(lx, 188, lw, 1, rule)
    subject = capital(pick(rng, k, ["{d}，麻烦了", "做{d}的事"], ["{d}, please", "A {d} for the firm"]).format(d=k["deliverable"]))
    preview = pick(rng, k, ["{n}，你好：下面是{r}来信……", "{n}：转一封{r}邮件给你……"],
                   ["Hi {n}, below is a note from {r}…", "Morning {n}, passing on {r}'s mail…"])
    rows = [(d[4], pick(rng, k, ["芦苇到货时间确认", "本周送货单"], ["Reed delivery: Thursday", "Delivery note for this week"]),
             pick(rng, k, ["三百捆水芦苇周四上午到……"], ["300 bundles of water reed arriving Thursday…"]), "08:12", False),
            (k["asker"], subject, preview.format(n=me, r=role.replace("的", "")), ui(rng, k, ["09:47"], ["9:47 AM"]), True),
            (d[5], pick(rng, k, ["脚手架租赁发票"], ["Scaffold hire invoice"]), pick(rng, k, ["附件是八月份的发票……"], ["Invoice for August attached…"]),
             ui(rng, k, ["昨天"], ["Yesterday"]), False),
            (others191(rng, k, 1)[0], pick(rng, k, ["询价：屋脊重做"], ["Quote request: new ridge"]),
             pick(rng, k, ["我家屋脊有些松了……"], ["Our ridge is looking tired…"]), ui(rng, k, ["周五"], ["Fri"]), False),
            (d[2], pick(rng, k, ["十月值班表"], ["Autumn rota"]), pick(rng, k, ["大家看一下有没有冲突……"], ["Shout if this clashes…"]),
             ui(rng, k, ["周四"], ["Thu"]), False),
            (others191(rng, k, 1)[0], pick(rng, k, ["回复：屋主回访"], ["Re: follow-up visit"]),
             pick(rng, k, ["屋主说檐口那边很满意……"], ["The owners are delighted with the eaves…"]), ui(rng, k, ["周三"], ["Wed"]), False),
            (pick(rng, k, ["建材行情周报"], ["Roofing Trade Weekly"]), pick(rng, k, ["本周芦苇与石板瓦价格"], ["Reed and slate prices this week"]),
             pick(rng, k, ["水芦苇每捆上涨……"], ["Water reed up again per bundle…"]), ui(rng, k, ["周一"], ["Mon"]), False)]
    y = 189
    for who, subj, prev, when, sel in rows:
        if y + 82 > c.h:
            break
        if sel:
            c.rect(lx + 1, y, lw - 1, 82, mix((255, 255, 255), accent, 0.12))
            c.rect(lx + 1, y, 4, 82, accent)
        c.text(lx + 20, y + 10, fit(c, who, 14, lw - 120), 14, fg, "meta", bold=sel)
        c.text_right(lx + lw - 16, y + 12, when, 12, accent if sel else grey, "time")
        c.text(lx + 20, y + 32, fit(c, subj, 13, lw - 40), 13, accent if sel else fg, "meta")
        c.text(lx + 20, y + 52, fit(c, prev, 12, lw - 40), 12, grey, "meta")
        y += 82
        c.rect(lx, y, lw, 1, rule)
    # the reading pane
    x = lx + lw + 32
    w = c.w - x - 32
    c.text(x, 134, fit(c, subject, 20, w), 20, fg, "meta", bold=True)
    face(c, x, 176, 44, k["asker"])
    local = "".join(ch for ch in k["asker"].lower() if ch.isascii() and ch.isalpha()) or rng.choice(["baojia", "gongcheng"])
    address = "<%s@%s>" % (local, domain)
    c.text(x + 58, 176, k["asker"], 15, fg, "sender", bold=True)
    c.text(x + 66 + c.width(k["asker"], 15, True), 178, address, 13, grey, "meta")
    labels = ui(rng, k, [("收件人：", "抄送：")], [("To:", "Cc:")])
    c.text(x + 58, 200, labels[0] + " " + me, 12, grey, "meta")
    c.text(x + 58, 218, labels[1] + " " + d[1], 12, grey, "meta")
    c.text_right(x + w, 178, ui(rng, k, ["2025/9/9 周二 09:47"], ["Tue 09/09/2025 09:47"]), 12, grey, "time")
    c.rect(x, 250, w, 1, rule)
    y = 268
    y = lines_at(c, x, y, pick(rng, k, ["{n}，你好：", "{n}："], ["Hi {n},", "Morning {n},"]).format(n=me), 14, fg, "meta", w) + 4
    context = pick(rng, k, ["下面是{r}{b}发来的邮件，你先看一下。", "转一下{r}{b}的来信，详情在下面。"],
                   ["Below is a note from {b}, {r}.", "{b}, {r}, wrote to us yesterday; the mail is underneath."])
    y = lines_at(c, x, y, capital(context.format(r=role, b=officer)), 14, fg, "meta", w, 1.6) + 2
    y = lines_at(c, x, y, asked(rng, k, joined=rng.random() < 0.6), 14, fg, "body", w, 1.6) + 10
    y = lines_at(c, x, y, pick(rng, k, ["劳驾了！"], ["Obliged to you,"]), 14, fg, "meta", w) + 4
    c.text(x, y, k["asker"], 14, fg, "sender", bold=True)
    c.text(x, y + 22, ui(rng, k, ["{f} · 工程报价"], ["Estimating · {f}"]).format(f=firm), 12, grey, "meta")
    c.text(x, y + 40, ui(rng, k, ["电话 0575-8%d %04d"], ["T 01264 %d%04d"]) % (rng.randrange(100, 999), rng.randrange(10000)), 12, grey,
           "meta")
    y += 76
    c.rect(x, y, w, 1, rule)
    y += 12
    omail = pick(rng, k, [entry[5][0]], [entry[5][1]])
    head = ui(rng, k, [["发件人: {o} <{m}>", "发送时间: 2025年9月8日 星期一 16:12", "收件人: {n}", "主题: {s}"]],
              [["From: {o} <{m}>", "Sent: Monday, September 8, 2025 4:12 PM", "To: {n}", "Subject: {s}"]])
    theirs = pick(rng, k, ["{d}相关"], ["Regarding a {d}"]).format(d=k["deliverable"])
    for h in head:
        c.text(x, y, fit(c, h.format(o=officer, m=omail, n=k["asker"], s=theirs), 12, w), 12, fg, "quote", bold=h.startswith(("发件人", "From")))
        y += 19
    y += 10
    y = novel.lines_to(c, x, y, quoted, 13, grey, "quote", w, c.h - 40, 1.6)
    if y + 30 < c.h - 10:
        c.text(x, y + 6, officer, 13, grey, "quote")
    return c, k["truth"]


def cx_care_doc(rng, scale, fonts):
    """The homeowners' care guide in an online document, its comment column open: the guide's sections (how long a
    coat lasts with a photo of a finished cottage, what to check each year, fire), an empty figure waiting for the
    design work; the asker opens a thread on it asking for that work and the designer answers in it; another's
    comment @-mentions someone, a third is resolved; the guide's writer under its title, the last editor and a
    viewer at the top."""
    k = content191(rng, *novel.item(rng, DOC191))
    c = Canvas(1280, 860, scale, (242, 243, 245), fonts)
    fg, grey, rule = (32, 33, 36), (100, 104, 110), (222, 224, 228)
    accent = rng.choice([(26, 115, 232), (16, 124, 90), (176, 60, 40)])
    d = k["decoys"]
    firm = pick(rng, k, *FIRM191)
    c.rect(0, 0, c.w, 56, (255, 255, 255))
    c.rect(18, 12, 26, 32, accent, radius=3)
    for j in range(3):
        c.rect(23, 22 + j * 7, 16, 2, (255, 255, 255))
    title = pick(rng, k, ["住在茅草屋顶下：屋主养护指南（草稿）", "{f} 屋主养护手册 v2"],
                 ["Living under thatch: a care guide for owners (draft)", "{f} owners' care guide v2"]).format(f=firm)
    c.text(56, 8, fit(c, title, 16, 560), 16, fg, "chrome")
    c.text(56, 32, ui(rng, k, ["文件   编辑   查看   插入   格式   工具"], ["File   Edit   View   Insert   Format   Tools"]), 12, grey,
           "chrome")
    c.text(420, 32, ui(rng, k, ["{n} 于 2 小时前编辑"], ["Last edit by {n}, 2 hours ago"]).format(n=d[4]), 12, grey, "meta")
    share_bar(c, rng, k, accent, rule, grey, viewer=d[5])
    c.rect(0, 57, c.w, 38, (248, 249, 251))
    c.rect(0, 95, c.w, 1, rule)
    c.text(24, 67, ui(rng, k, ["100%   正文   思源宋体   11   B  I  U   A   ≡"], ["100%   Normal text   Serif   11   B  I  U   A   ≡"]), 13,
           grey, "chrome")
    px, pw = 40, 790
    c.rect(px, 112, pw, c.h - 112, (255, 255, 255), outline=rule)
    x, w = px + 64, pw - 128
    y = 146
    y = lines_at(c, x, y, capital(pick(rng, k, ["住在茅草屋顶下：屋主养护指南"], ["Living under thatch: a guide for owners"])), 22, fg, "meta",
                 w, 1.4, bold=True) + 4
    c.text(x, y, ui(rng, k, ["编写：{n}"], ["Written by {n}"]).format(n=d[1]), 12, grey, "meta")
    y += 36
    h1 = y
    c.text(x, y, pick(rng, k, ["一、一层好草能用多久"], ["1. How long a good coat lasts"]), 17, fg, "meta", bold=True)
    y += 34
    y = lines_at(c, x, y, pick(rng, k, ["水芦苇屋面一般能用三十年以上，长麦秆十五到二十年；屋脊要勤一些，大约十年重做一次。"],
                               ["A water reed coat will see thirty years or more, long straw fifteen to twenty; the ridge wants "
                                "redoing every ten years or so."]), 14, fg, "meta", w, 1.7) + 10
    fig = y
    cottage(c, x, y, 300, 170, rng.choice(STRAW))
    c.text(x, y + 180, pick(rng, k, ["图1 长麦秆屋面与块切屋脊"], ["Fig. 1 Long straw with a block-cut ridge"]), 12, grey, "meta")
    y += 216
    c.text(x, y, pick(rng, k, ["二、每年自查"], ["2. What to check each year"]), 17, fg, "meta", bold=True)
    y += 34
    for b in pick(rng, k, [["屋脊有没有松动、开口", "檐口的防鸟网是否完好", "烟囱和草面交接处有没有发黑"]],
                  [["Is the ridge loose or opening up?", "Is the wire netting on the eaves intact?",
                    "Is the coat darkening where it meets the chimney?"]]):
        c.text(x + 6, y, "·", 14, fg, "chrome")
        c.text(x + 24, y, b, 14, fg, "meta")
        y += 26
    y += 10
    box = y
    label = pick(rng, k, ["［图2 待补：{d}］"], ["[Figure 2 to come: {d}]"]).format(d=k["deliverable"])
    c.rect(x, y, w, 64, mix((255, 255, 255), (250, 200, 40), 0.3), outline=(220, 190, 90))
    c.text(x + (w - c.width(fit(c, label, 14, w - 40), 14)) / 2, y + 22, fit(c, label, 14, w - 40), 14, grey, "meta")
    y += 86
    c.text(x, y, pick(rng, k, ["三、防火"], ["3. Fire"]), 17, fg, "meta", bold=True)
    y = novel.lines_to(c, x, y + 34, pick(rng, k, ["烧柴炉的人家每年至少扫两次烟囱，烟囱口加装火星网。"],
                                          ["If you burn wood, have the chimney swept at least twice a year and fit a spark arrester."]),
                       14, fg, "meta", w, c.h - 4, 1.7) + 16
    if y + 60 < c.h:
        c.text(x, y, pick(rng, k, ["四、找谁来修"], ["4. Who to call"]), 17, fg, "meta", bold=True)
        novel.lines_to(c, x, y + 34, pick(rng, k, ["{f}，周一至周六，屋面有问题先拍照发给我们。"],
                                          ["{f}, Monday to Saturday. Send us a photo of anything that worries you."]).format(f=firm),
                       14, fg, "meta", w, c.h - 4, 1.7)
    comments = [(d[2], "@%s %s" % (d[3], pick(rng, k, ["年限写得太满了吧？", "这段要不要加上芦苇产地？"],
                                            ["aren't these years a bit generous?", "should we say where the reed comes from?"])),
                 h1, "meta", []),
                (d[3], pick(rng, k, ["照片已换成杏坞村那间", "图注改好了"], ["Swapped in the photo from the Glebe job", "Caption fixed"]),
                 fig, "resolved", []),
                (k["asker"], asked(rng, k, joined=rng.random() < 0.6), box, "body", [(d[0], pick(rng, k, ACKS191, EN_ACKS191))])]
    comment_cards(c, rng, k, comments, (px + pw + 24, c.w - px - pw - 48), (fg, grey, accent, rule), face, when191, y=112)
    return c, k["truth"]


def votes(c, x, y, n, colour, up=None):
    """A vote column's arrows and count: up, the number, down."""
    poly(c, [(x, y + 9), (x + 7, y), (x + 14, y + 9)], up or colour)
    c.text(x + 7 - c.width(str(n), 12, True) / 2, y + 14, str(n), 12, colour, "chrome", bold=True)
    poly(c, [(x, y + 33), (x + 7, y + 42), (x + 14, y + 33)], colour)


def cx_yard_thread(rng, scale, fonts):
    """A thatchers' community on the web, one thread open: the community's banner, the post's votes down its side
    and its byline "Posted by" the asker over the title, her words with the request and a photo of a cottage or a
    slate roof; the signed-in member's comment box, the comments nested under it (the designer answering, a
    member @-mentioning another who replies, one more); the community's about card and moderators down the right."""
    k = content191(rng, *novel.item(rng, THREAD191))
    c = Canvas(1200, 1060, scale, (226, 230, 234), fonts)
    fg, grey, rule = (28, 28, 30), (110, 114, 120), (216, 220, 224)
    accent = rng.choice([(204, 86, 32), (40, 110, 70), (60, 80, 160)])
    white = (255, 255, 255)
    d = k["decoys"]
    home = ui(rng, k, ["茅作匠人"], ["Thatchers' Yard"])
    c.rect(0, 0, c.w, 52, white)
    c.circle(18, 10, 32, accent)
    c.text(60, 15, ui(rng, k, ["匠人社区"], ["craftnet"]), 17, fg, "chrome", bold=True)
    c.rect(340, 9, 480, 34, (242, 244, 246), radius=17)
    c.text(360, 17, ui(rng, k, ["在 {h} 中搜索"], ["Search {h}"]).format(h=home), 13, grey, "chrome")
    face(c, c.w - 46, 10, 32, d[5])
    c.text_right(c.w - 56, 17, d[5], 13, fg, "meta")
    c.rect(0, 52, c.w, 56, mix(accent, white, 0.2))
    c.rect(0, 108, c.w, 68, white)
    c.circle(136, 80, 68, white)
    c.circle(140, 84, 60, accent)
    c.text(218, 114, home, 20, fg, "chrome", bold=True)
    c.rect(c.w - 210, 116, 90, 30, white, radius=15, outline=accent)
    c.text(c.w - 190, 122, ui(rng, k, ["已加入"], ["Joined"]), 13, accent, "chrome", bold=True)
    for i, tab in enumerate(ui(rng, k, [["帖子", "求助", "工艺", "活动"]], [["Posts", "Need a hand?", "Techniques", "Events"]])):
        c.text(218 + i * 110, 148, tab, 13, accent if i == 0 else grey, "chrome", bold=i == 0)
    c.rect(0, 176, c.w, 1, rule)
    # the post
    mx, mw = 130, 720
    x, w = mx + 56, mw - 76
    y = 194
    parts = asked(rng, k, joined=rng.random() < 0.5)
    context = pick(rng, k, ["今年协会的聚会轮到我们这边办，想弄得像样一点。", "上个月在祠堂讲了一次老手艺，来的人比想的多。"],
                   ["The gathering comes to our end of the county this year and we'd like to do it properly.",
                    "Last month's talk in the village hall drew more people than we'd hoped."])
    title = capital(pick(rng, k, ["征集：{d}", "哪位能帮着做个{d}"], ["Looking for help: {d}", "Anyone able to design a {d}?"])
                    .format(d=k["deliverable"]))
    tlines = wrap(c, title, 19, w)
    blines = wrap(c, context + "\n" + parts, 14, w)
    shot = 170
    ph = 150 + 28 * len(tlines) + 23 * len(blines) + shot
    c.rect(mx, y, mw, ph, white, radius=6, outline=rule)
    c.rect(mx, y, 44, ph, (248, 249, 250), radius=6)
    votes(c, mx + 15, y + 16, rng.randrange(24, 240), grey, up=accent)
    c.circle(x, y + 14, 22, accent)
    byline = ui(rng, k, ["{h} · 由 {n} 发布 · 5小时前"], ["{h} · Posted by {n} · 5h"]).format(h=home, n=k["asker"])
    named(c, x + 30, y + 16, byline, k["asker"], 12, grey, "time")
    yy = y + 48
    for ln in tlines:
        c.text(x, yy, ln, 19, fg, "meta", bold=True)
        yy += 28
    chip(c, x, yy + 4, ui(rng, k, ["求助"], ["Need a hand?"]), 11, white, accent, "chrome")
    yy += 40
    for ln in blines:
        c.text(x, yy, ln, 14, fg, "body" if ln in parts else "meta")
        yy += 23
    yy += 10
    if rng.random() < 0.6:
        cottage(c, x, yy, 300, shot, rng.choice(STRAW))
    else:
        roof(c, x, yy, 300, shot, rng.choice([(70, 74, 84), (92, 96, 108)]), (186, 210, 232))
    yy += shot + 16
    c.text(x, yy, ui(rng, k, ["评论 {n}   分享   收藏   ···"], ["{n} Comments   Share   Save   ···"]).format(n=rng.randrange(6, 30)), 12,
           grey, "chrome", bold=True)
    y += ph + 16
    # the comments
    c.rect(mx, y, mw, c.h - y, white, radius=6, outline=rule)
    c.text(mx + 20, y + 14, ui(rng, k, ["以 {n} 的身份评论"], ["Comment as {n}"]).format(n=d[5]), 12, grey, "meta")
    c.rect(mx + 20, y + 36, mw - 40, 56, white, radius=4, outline=rule)
    c.text(mx + 32, y + 48, ui(rng, k, ["留个言……"], ["Add a comment"]), 13, (170, 172, 176), "chrome")
    y += 110
    comments = [(0, d[0], ui(rng, k, ["2小时前"], ["2h"]), pick(rng, k, ACKS191, EN_ACKS191)),
                (0, d[1], ui(rng, k, ["1小时前"], ["1h"]), "@%s %s" % (d[2], pick(rng, k, ["你那把拍板修好了没？", "周六去料场挑芦苇吗？"],
                                                                              ["did you ever fix that legget?",
                                                                               "going to the reed yard Saturday?"]))),
                (1, d[2], ui(rng, k, ["45分钟前"], ["45m"]), pick(rng, k, ["修好了，换了个白蜡木的把", "去，八点见"],
                                                               ["Fixed, new ash handle on it", "Yes, see you at eight"])),
                (0, d[3], ui(rng, k, ["20分钟前"], ["20m"]), pick(rng, k, ["去年那张我还留着，可以拿来参考", "+1，到时候我也想要一张"],
                                                               ["I've still got last year's if it helps", "+1, I'd take one too"]))]
    for depth, who, when, text in comments:
        cx = mx + 20 + depth * 34
        lines = wrap(c, text, 14, mw - 80 - depth * 34)
        h = 30 + 21 * len(lines) + 28
        if y + h > c.h - 8:
            break
        if depth:
            c.rect(cx - 20, y - 10, 2, h, rule)
        face(c, cx, y, 28, who)
        c.text(cx + 38, y + 5, fit(c, who, 13, 300), 13, fg, "meta", bold=True)
        c.text(cx + 46 + c.width(fit(c, who, 13, 300), 13, True), y + 6, "· " + when, 12, grey, "time")
        yy = y + 32
        for ln in lines:
            c.text(cx + 38, yy, ln, 14, fg, "meta")
            yy += 21
        c.text(cx + 38, yy + 4, ui(rng, k, ["▲ {n}   回复   分享"], ["▲ {n}   Reply   Share"]).format(n=rng.randrange(1, 40)), 11, grey,
               "chrome", bold=True)
        y += h + 12
    # the side column
    sx, sw = mx + mw + 24, c.w - mx - mw - 50
    c.rect(sx, 194, sw, 240, white, radius=6, outline=rule)
    c.rect(sx, 194, sw, 40, accent, radius=6)
    c.text(sx + 16, 205, ui(rng, k, ["本版介绍"], ["About this community"]), 14, white, "chrome", bold=True)
    lines_at(c, sx + 16, 248, pick(rng, k, ["苫草、芦苇、石板瓦，屋面手艺人交流的地方。"],
                                   ["Reed, straw and slate: a place for roofers and thatchers to talk shop."]), 13, fg, "meta", sw - 32)
    c.text(sx + 16, 324, "{:,}".format(rng.randrange(2000, 9000)), 16, fg, "meta", bold=True)
    c.text(sx + 16, 346, ui(rng, k, ["成员"], ["Members"]), 12, grey, "chrome")
    c.text(sx + 120, 324, str(rng.randrange(20, 90)), 16, fg, "meta", bold=True)
    c.text(sx + 120, 346, ui(rng, k, ["在线"], ["Online"]), 12, grey, "chrome")
    c.rect(sx + 16, 380, sw - 32, 34, accent, radius=17)
    c.text(sx + sw / 2 - c.width(ui(rng, k, ["发帖"], ["Create post"]), 13) / 2, 388, ui(rng, k, ["发帖"], ["Create post"]), 13, white,
           "chrome")
    c.rect(sx, 450, sw, 170, white, radius=6, outline=rule)
    c.text(sx + 16, 464, ui(rng, k, ["版主"], ["Moderators"]), 14, fg, "chrome", bold=True)
    for i, m in enumerate([d[4]] + others191(rng, k, 2)):
        face(c, sx + 16, 498 + i * 38, 26, m)
        c.text(sx + 52, 502 + i * 38, fit(c, m, 13, sw - 70), 13, fg, "meta")
    c.rect(sx, 636, sw, 150, white, radius=6, outline=rule)
    c.text(sx + 16, 650, ui(rng, k, ["版规"], ["House rules"]), 14, fg, "chrome", bold=True)
    for i, r in enumerate(pick(rng, k, [["1. 互相尊重", "2. 谢绝广告", "3. 照片注明地点"]],
                               [["1. Be civil", "2. Prices by message only", "3. Say where your photos are"]])):
        c.text(sx + 16, 682 + i * 28, r, 13, fg, "meta")
    return c, k["truth"]


def cx_job_board(rng, scale, fonts):
    """The firm's design jobs board: columns of cards (each job's title, its kind of roof, the one doing it) and one
    card's drawer open over the right of the board: its label and value rows (requested by the asker, assigned to the
    designer, a colleague watching, the job it belongs to, the size and the date due), the description with the
    request, a checklist and the activity under it."""
    k = content191(rng, *novel.item(rng, BOARD191), no_size=0.1, no_deadline=0.1)
    c = Canvas(1400, 840, scale, (244, 245, 247), fonts)
    fg, grey, rule = (23, 43, 77), (94, 108, 132), (223, 225, 230)
    accent = rng.choice([(0, 82, 204), (0, 120, 100), (190, 80, 20)])
    white = (255, 255, 255)
    d = k["decoys"]
    firm = pick(rng, k, *FIRM191)
    c.rect(0, 0, 60, c.h, mix(accent, (0, 0, 0), 0.45))
    for i in range(6):
        c.rect(18, 76 + i * 50, 24, 24, white if i == 1 else mix(accent, white, 0.35), radius=5)
    c.rect(60, 0, c.w - 60, 60, white)
    c.rect(60, 60, c.w - 60, 1, rule)
    c.text(84, 10, fit(c, ui(rng, k, ["{f} · 设计任务墙"], ["{f} · design wall"]).format(f=firm), 17, 520), 17, fg, "chrome", bold=True)
    c.text(84, 36, ui(rng, k, ["看板    列表    日历    时间线"], ["Board    List    Calendar    Timeline"]), 12, grey, "chrome")
    team = [d[1], d[2], d[4], d[5]]
    for i, who in enumerate(team):
        face(c, 700 + i * 24, 16, 28, who)
    c.text(806, 22, "+%d" % rng.randrange(2, 7), 12, grey, "chrome")
    # the board
    cols = ui(rng, k, [["新需求", "排期中", "制作中", "待确认"]], [["New asks", "Queued", "In progress", "For sign-off"]])
    kinds = ui(rng, k, [["印刷", "线上", "标牌", "车贴"]], [["Print", "Online", "Signage", "Vehicle"]])
    jobs = pick(rng, k, [["工地围挡照片更新", "官网案例：杏坞村祠堂", "冬季检修提醒短信图", "屋脊样式小卡片", "展会易拉宝改版",
                          "白鹭湾东院竣工相册", "员工工牌更新", "车贴电话号码改正", "芦苇收割季招工启事", "防火须知二维码贴",
                          "屋主满意度问卷头图", "石板瓦样板间指示牌"]],
                [["Refresh the site photos", "Website case study: Glebe Farmhouse", "Winter check reminder graphic",
                  "Ridge styles pocket card", "Show stand pull-up banner", "Two Chimneys handover album", "New staff ID cards",
                  "Fix the phone number on the van", "Reed cutters wanted advert", "QR sticker for the fire leaflet",
                  "Owners' survey header", "Slate sample board labels"]])
    rng.shuffle(jobs)
    people = [d[0], d[2], d[4], d[5]] + others191(rng, k, 2)
    cw, gap, top = 262, 14, 84
    no = rng.randrange(120, 480)
    slot = rng.randrange(2)
    j = 0
    for i, col in enumerate(cols):
        x = 80 + i * (cw + gap)
        c.rect(x, top, cw, c.h - top - 16, (235, 236, 240), radius=8)
        c.text(x + 14, top + 12, col.upper() if k["ui_en"] else col, 12, grey, "chrome", bold=True)
        c.text_right(x + cw - 14, top + 12, str(rng.randrange(2, 9)), 12, grey, "chrome")
        y = top + 42
        for n in range(rng.randrange(3, 6)):
            mine = i == 0 and n == slot
            if not mine and j >= len(jobs):
                break
            title = capital(k["deliverable"]) if mine else jobs[j]
            j += 0 if mine else 1
            lines = wrap(c, title, 14, cw - 40)[:2]
            h = 82 + 20 * len(lines)
            if y + h > c.h - 24:
                break
            c.rect(x + 8, y, cw - 16, h, white, radius=6, outline=accent if mine else rule)
            for m, ln in enumerate(lines):
                c.text(x + 20, y + 12 + m * 20, ln, 14, fg, "meta")
            chip(c, x + 20, y + 20 + 20 * len(lines), rng.choice(kinds), 11, fg, mix(white, accent, 0.14), "chrome")
            who = d[0] if mine else rng.choice(people)
            c.text(x + 20, y + h - 26, "#%d" % (no if mine else no - rng.randrange(3, 90)), 11, grey, "chrome")
            face(c, x + cw - 44, y + h - 32, 24, who)
            y += h + 10
    x, w, y = drawer(c, k, "{c} / #{n}".format(c=cols[0], n=no), 61, (214, 217, 224), fg, grey)
    house = pick(rng, k, *HOUSES191)
    rows = [(ui(rng, k, ["申请人"], ["Requested by"]), k["asker"], "sender"),
            (ui(rng, k, ["负责人"], ["Assignee"]), d[0], "meta"),
            (ui(rng, k, ["关注者"], ["Watching"]), d[1], "meta"),
            (ui(rng, k, ["关联工程"], ["Job"]), house, "meta"),
            (ui(rng, k, ["成品尺寸"], ["Size"]), dash(k["size_text"]), "body"),
            (ui(rng, k, ["截止日期"], ["Due"]), dash(due(k)), "body")]
    y = face_rows(c, x, y, rows, (k["asker"], d[0], d[1]), 120, w - 130, fg, grey, step=34)
    c.rect(x, y + 2, w, 1, rule)
    c.text(x, y + 16, ui(rng, k, ["描述"], ["Description"]), 14, fg, "chrome", bold=True)
    text = asked(rng, k, size=False, deadline=False)
    if rng.random() < 0.5:
        text = pick(rng, k, ["{h}的屋主也想要一份。\n"], ["The owners at {h} would like one too.\n"]).format(h=house) + text
    y = lines_at(c, x, y + 44, text, 14, fg, "body", w, 1.6) + 10
    c.text(x, y, ui(rng, k, ["清单  1/3"], ["Checklist  1/3"]), 14, fg, "chrome", bold=True)
    y += 28
    for i, item in enumerate(pick(rng, k, [["拍现场照片", "文字内容定稿", "送印前打样"]], [["Photos from site", "Settle the wording", "Proof from the printer"]])):
        c.rect(x, y + 2, 14, 14, accent if i == 0 else white, radius=3, outline=None if i == 0 else grey)
        c.text(x + 24, y, item, 13, grey if i == 0 else fg, "meta")
        y += 24
    y += 10
    c.text(x, y, ui(rng, k, ["动态"], ["Activity"]), 14, fg, "chrome", bold=True)
    y += 30
    log = [(d[2], "@%s %s" % (d[0], pick(rng, k, ["照片在共享盘的“现场”文件夹里", "屋主要的字我发你微信了"],
                                             ["the site photos are in the shared drive", "I've sent you the owners' wording"])),
            ui(rng, k, ["10分钟前"], ["10 minutes ago"])),
           (d[1], ui(rng, k, ["把负责人设为 {n}"], ["put {n} on this"]).format(n=d[0]), ui(rng, k, ["今天 07:46"], ["Today 07:46"]))]
    activity(c, x, y, w, log, ui(rng, k, ["写评论……"], ["Write a comment…"]), (fg, grey, white, rule))
    return c, k["truth"]


def drawer(c, k, path, top, shadow, fg, grey, dw=540):
    """A card's drawer open at a board's right over its columns: its path, a close mark and the
    card's title. (x, width, y under the title)."""
    dx = c.w - dw
    hide_under(c, dx - 8, 61, dw + 8, c.h - 61)
    c.rect(dx - 8, top, 8, c.h - top, shadow)
    c.rect(dx, top, dw, c.h - top, (255, 255, 255))
    x, w = dx + 28, dw - 56
    c.text(x, 78, path, 12, grey, "chrome")
    c.text_right(c.w - 24, 74, "×", 20, grey, "chrome")
    return x, w, lines_at(c, x, 104, capital(k["deliverable"]), 20, fg, "meta", w, 1.35, bold=True) + 8


def cx_form_responses(rng, scale, fonts):
    """The office's design request form open on its responses, read one at a time: the form's owner signed in, the
    response's place among the others and when it came, and each question's card with its answer: the asker's name,
    her crew, what she wants, the size and the date (an unanswered one left as such), whom else to tell, her photos."""
    k = content191(rng, *novel.item(rng, FORM191), no_size=0.15, no_deadline=0.1)
    c = Canvas(1000, 1060, scale, rng.choice([(240, 235, 248), (232, 240, 254), (236, 244, 238)]), fonts)
    fg, grey, rule = (32, 33, 36), (95, 99, 104), (218, 220, 224)
    accent = rng.choice([(103, 58, 183), (26, 115, 232), (15, 130, 90)])
    white = (255, 255, 255)
    d = k["decoys"]
    firm = pick(rng, k, *FIRM191)
    owner = d[4]
    c.rect(0, 0, c.w, 104, white)
    c.rect(20, 14, 26, 32, accent, radius=3)
    c.text(58, 18, fit(c, ui(rng, k, ["设计活儿申请单"], ["Ask the designer"]), 17, 500), 17, fg, "chrome")
    face(c, c.w - 50, 12, 34, owner)
    c.rect(c.w - 170, 14, 100, 32, accent, radius=4)
    c.text(c.w - 146, 20, ui(rng, k, ["发送"], ["Send"]), 14, white, "chrome")
    tabs = ui(rng, k, [["问题", "回复", "设置"]], [["Questions", "Responses", "Settings"]])
    tx = c.w / 2 - 150
    total = rng.randrange(14, 40)
    for i, t in enumerate(tabs):
        label = t + (" %d" % total if i == 1 else "")
        c.text(tx + i * 120, 72, label, 14, accent if i == 1 else grey, "chrome", bold=i == 1)
    c.rect(tx + 120, 100, c.width(tabs[1], 14, True) + 28, 4, accent)
    x, w = 180, 640
    c.rect(x, 124, w, 10, accent, radius=4)
    c.rect(x, 128, w, 124, white, radius=8)
    for i, t in enumerate(ui(rng, k, [["摘要", "问题", "单个"]], [["Summary", "Question", "Individual"]])):
        c.text(x + 150 + i * 130, 144, t, 14, accent if i == 2 else grey, "chrome", bold=i == 2)
    c.rect(x + 400, 170, c.width(ui(rng, k, ["单个"], ["Individual"]), 14, True) + 20, 3, accent)
    c.rect(x, 174, w, 1, rule)
    at = rng.randrange(5, total)
    c.text(x + 24, 190, "<   %d / %d   >" % (at, total), 14, fg, "chrome")
    c.text(x + 24, 220, ui(rng, k, ["提交时间：9月9日 07:18"], ["Submitted 9 Sept, 07:18"]), 12, grey, "time")
    c.text_right(x + w - 24, 192, ui(rng, k, ["删除   打印"], ["Delete   Print"]), 13, grey, "chrome")
    crew = pick(rng, k, ["苫草一班", "苫草二班", "石板瓦组", "办公室"], ["Reed gang 1", "Straw gang", "Slate crew", "Office"])
    blank = ui(rng, k, ["（未作答）"], ["(No answer)"])
    questions = [(ui(rng, k, ["填表人 *"], ["Your full name *"]), k["asker"], "sender"),
                 (ui(rng, k, ["在哪个班组"], ["Your crew"]), crew, "meta"),
                 (ui(rng, k, ["要做个什么？ *"], ["What needs designing? *"]), asked(rng, k, size=False, deadline=False), "body"),
                 (ui(rng, k, ["成品尺寸"], ["Trimmed size"]), k["size_text"], "body"),
                 (ui(rng, k, ["哪天要用？"], ["Date it's needed"]), due(k), "body"),
                 (ui(rng, k, ["还需要告诉谁？"], ["Who else should hear about it?"]), d[1], "meta")]
    y = answer_cards(c, questions, blank, x, 268, w, 16, (fg, grey, white, rule))
    h = 112
    c.rect(x, y, w, h, white, radius=8)
    c.text(x + 24, y + 16, ui(rng, k, ["参考照片"], ["Reference photos"]), 14, fg, "chrome")
    for i in range(2):
        bx = x + 24 + i * 250
        c.rect(bx, y + 46, 234, 48, white, radius=6, outline=rule)
        c.rect(bx + 10, y + 56, 28, 28, mix(white, accent, 0.25), radius=4)
        c.text(bx + 48, y + 60, "IMG_%04d.jpg" % rng.randrange(1000, 9999), 13, fg, "meta")
    y += h + 12
    if y + 50 < c.h:
        c.text(x + 4, y + 8, ui(rng, k, ["{o} 和 {e} 可以查看回复 · {f}"], ["Responses can be seen by {o} and {e} · {f}"])
               .format(o=owner, e=d[5], f=firm), 12, grey, "meta")
    return c, k["truth"]


def cx_reed_clipboard(rng, scale, fonts):
    """A clipboard photographed lying on a stack of reed at the yard: the merchant's printed delivery note on it (the
    driver, where it went, who signed for it in pen), and beside it a page torn from a notebook and taped down,
    handwritten to the designer with the request and signed by the asker under it."""
    k = content191(rng, *novel.item(rng, YARD191), no_size=0.15)
    c = Canvas(1000, 780, scale, (90, 70, 44), fonts)
    d = k["decoys"]
    bundles(c, 0, 0, c.w, c.h, rng.choice([REED, (176, 146, 92), (198, 168, 110)]))
    ink = (36, 36, 42)
    # the clipboard and its note
    bx, by, bw, bh = 70, 70, 430, 640
    c.rect(bx + 8, by + 10, bw, bh, (60, 44, 28), radius=12)
    c.rect(bx, by, bw, bh, (168, 124, 80), radius=12)
    px, py, pw = bx + 26, by + 46, bw - 52
    c.rect(px, py, pw, bh - 70, (250, 250, 246))
    c.rect(bx + bw / 2 - 70, by - 14, 140, 46, (176, 180, 186), radius=8)
    c.rect(bx + bw / 2 - 50, by - 4, 100, 12, (120, 124, 130), radius=4)
    merchant = pick(rng, k, ["洞庭芦苇合作社", "北湖苇业"], ["Fenland Reed Growers", "Broadwater Reed Co."])
    c.text(px + 18, py + 40, merchant, 15, ink, "chrome", bold=True)
    c.text(px + 18, py + 64, ui(rng, k, ["送货单"], ["DELIVERY NOTE"]), 13, ink, "chrome", bold=True)
    c.text_right(px + pw - 18, py + 64, "No. %05d" % rng.randrange(10000, 99999), 12, ink, "meta")
    c.rect(px + 18, py + 90, pw - 36, 1, ink)
    house = pick(rng, k, *HOUSES191)
    rows = [(ui(rng, k, ["日期"], ["Date"]), ui(rng, k, ["2025年9月8日"], ["08/09/2025"])),
            (ui(rng, k, ["品名"], ["Item"]), pick(rng, k, ["水芦苇 1.8米", "长麦秆"], ["Water reed, 6 ft", "Long straw"])),
            (ui(rng, k, ["数量"], ["Qty"]), ui(rng, k, ["{n} 捆"], ["{n} bundles"]).format(n=rng.choice([200, 250, 300, 400]))),
            (ui(rng, k, ["送达"], ["Deliver to"]), house),
            (ui(rng, k, ["司机"], ["Driver"]), d[3])]
    y = py + 106
    for label, value in rows:
        c.text(px + 18, y, label, 12, (90, 90, 96), "chrome")
        for m, ln in enumerate(wrap(c, value, 13, pw - 130)[:2]):
            c.text(px + 110, y + m * 19, ln, 13, ink, "meta")
        y += 44
    c.rect(px + 18, y, pw - 36, 1, ink)
    c.text(px + 18, y + 14, ui(rng, k, ["签收人："], ["Received by:"]), 12, (90, 90, 96), "chrome")
    pen_text(c, HAND191, px + 18, y + 40, d[2], 22, (30, 50, 140), "meta")
    c.text(px + 18, y + 86, pick(rng, k, ["请清点捆数，受潮的当场退回。"], ["Please count bundles on arrival; damp ones go back with the driver."]),
           11, (90, 90, 96), "meta")
    # the torn page, taped down
    nx, ny, nw, nh = 545, 110, 400, 480
    c.rect(nx + 6, ny + 8, nw, nh, (70, 54, 34))
    c.rect(nx, ny, nw, nh, (255, 250, 214))
    for j in range(11):
        c.rect(nx, ny + 70 + j * 36, nw, 1, (190, 200, 220))
    c.rect(nx + 40, ny, 1, nh, (226, 150, 150))
    for tx in (nx + 30, nx + nw - 110):
        c.rect(tx, ny - 14, 80, 30, (236, 230, 204))
    pen = rng.choice([(30, 50, 140), (34, 34, 40)])
    pen_text(c, HAND191, nx + 52, ny + 30, pick(rng, k, ["{n}（设计）你好："], ["For {n}, design -"]).format(n=d[0]), 19, pen, "meta")
    y = ny + 78
    for ln in in_pen(c, HAND191, wrap, asked(rng, k, joined=True), 20, nw - 76):
        if y > ny + nh - 120:
            break
        pen_text(c, HAND191, nx + 52, y, ln, 20, pen, "body")
        y += 36
    pen_text(c, HAND191, nx + 52, y, pick(rng, k, ["麻烦哈！"], ["Ta muchly!"]), 19, pen, "meta")
    sign = pick(rng, k, ["—— "], ["— "]) + k["asker"]
    pen_text(c, HAND191, nx + nw - 28 - in_pen(c, HAND191, lambda c: c.width(sign, 20)), y + 40, sign, 20, pen, "sender")
    # a few hazel spars left across the stack
    for i in range(4):
        yy = 735 + i * 9
        line(c, [(560 + i * 6, yy), (940 - i * 4, yy - 18)], (124, 96, 60), 5)
    photographed(c, rng)
    return c, k["truth"]


def cx_site_call(rng, scale, fonts):
    """The firm's Monday video call on the desktop with its chat panel open: the participants' tiles (the host lit as
    she speaks, a roofer's camera on the roof he is standing by, the designer's own tile marked as hers), the call's
    buttons, and the chat down the right with each message as "Name: text" beside its time: the host's hello, chatter,
    someone @-mentioning another, then the asker's note and her request, the designer's answer. The earliest messages
    scroll away when the request would not fit."""
    k = content191(rng, *novel.item(rng, CALL191))
    c = Canvas(1360, 800, scale, (24, 25, 28), fonts)
    fg, grey, light = (232, 234, 238), (150, 154, 162), (255, 255, 255)
    accent = rng.choice([(46, 140, 255), (50, 180, 120), (120, 100, 240)])
    d = k["decoys"]
    firm = pick(rng, k, *FIRM191)
    host, me, onsite = d[1], d[0], d[2]
    c.rect(0, 0, c.w, 44, (34, 35, 40))
    title = ui(rng, k, ["{f} 周一开工碰头会"], ["{f} Monday start-up call"]).format(f=firm)
    c.text(18, 12, fit(c, title, 14, 420), 14, fg, "chrome", bold=True)
    c.text(560, 13, "00:%02d:%02d" % (rng.randrange(10, 40), rng.randrange(60)), 13, grey, "time")
    c.circle(c.w - 440, 17, 10, (230, 60, 60))
    c.text(c.w - 424, 13, ui(rng, k, ["录制中"], ["Recording"]), 12, fg, "chrome")
    # the speaker large, the others in a strip under her
    speaker = rng.choice([host, onsite])
    strip = [who for who in (host, onsite, k["asker"], d[4], d[5], me) if who != speaker]
    rng.shuffle(strip)
    sw = (928 - 4 * 10) / 5
    tiles = [(speaker, 16, 56, 928, 460)] + [(who, 16 + i * (sw + 10), 528, sw, 176) for i, who in enumerate(strip)]
    for who, x, y, tw, th_ in tiles:
        if who == onsite:
            if rng.random() < 0.5:
                roof(c, x, y, tw, th_, rng.choice([(70, 74, 84), (150, 70, 52)]), (170, 196, 222))
            else:
                cottage(c, x, y, tw, th_, rng.choice(STRAW))
        else:
            c.rect(x, y, tw, th_, (48, 50, 56), radius=8)
            dd = min(120, th_ * 0.45)
            face(c, x + tw / 2 - dd / 2, y + th_ / 2 - dd / 2 - 10, dd, who)
        if who == speaker:
            for rx, ry, rw, rh in ((x - 3, y - 3, tw + 6, 3), (x - 3, y + th_, tw + 6, 3), (x - 3, y, 3, th_), (x + tw, y, 3, th_)):
                c.rect(rx, ry, rw, rh, (60, 200, 110))
        tag = who + (ui(rng, k, ["（主持人）"], [" (Host)"]) if who == host else ui(rng, k, ["（我）"], [" (me)"]) if who == me else "")
        tag = fit(c, tag, 12, tw - 30)
        c.rect(x + 8, y + th_ - 30, c.width(tag, 12) + 16, 22, (20, 20, 24), radius=4)
        c.text(x + 16, y + th_ - 27, tag, 12, light, "meta")
    # the call's buttons
    c.rect(0, c.h - 76, 960, 76, (34, 35, 40))
    bx = 24
    for b in ui(rng, k, [["静音", "停止视频", "共享屏幕", "参会者 6", "聊天", "录制", "表情"]],
                [["Mute", "Stop video", "Share screen", "Participants 6", "Chat", "Record", "Reactions"]]):
        c.rect(bx + c.width(b, 12) / 2 - 10, c.h - 64, 20, 20, (90, 94, 104), radius=5)
        c.text(bx, c.h - 36, b, 12, accent if b.startswith(("聊天", "Chat")) else fg, "chrome")
        bx += c.width(b, 12) + 34
    leave = ui(rng, k, ["离开"], ["Leave"])
    c.rect(960 - 100, c.h - 58, 76, 34, (220, 50, 50), radius=6)
    c.text(960 - 62 - c.width(leave, 13) / 2, c.h - 49, leave, 13, light, "chrome")
    # the chat
    px = 960
    pw = c.w - px
    c.rect(px, 44, pw, c.h - 44, (250, 250, 251))
    ink, dim, rule = (30, 32, 38), (112, 116, 124), (226, 228, 232)
    c.text(px + 20, 58, ui(rng, k, ["聊天"], ["Chat"]), 15, ink, "chrome", bold=True)
    c.text_right(c.w - 20, 56, "×", 18, dim, "chrome")
    c.rect(px, 88, pw, 1, rule)
    sep = "：" if not k["english"] else ": "
    context = pick(rng, k, ["刚才说的那件事我打在这儿，免得忘了。", "趁大家都在，顺便提一件事。"],
                   ["Typing this here so it doesn't get lost.", "While everyone's on, one more thing."])
    before = [(host, "08:31", pick(rng, k, ["早，人齐了我们就开始。", "先过一下这周各个工地。"],
                                   ["Morning all, let's start once everyone's in.", "Sites for the week first."]), "meta"),
              (d[4], "08:33", pick(rng, k, CHATTER191, EN_CHATTER191), "meta"),
              (onsite, "08:36", "@%s %s" % (d[5], pick(rng, k, ["脚手架下午两点到，你去接一下", "屋主说院门钥匙放在邮箱里"],
                                                       ["scaffold lands at two, can you meet it?",
                                                        "the owners left the gate key in the post box"])), "meta"),
              (d[5], "08:37", pick(rng, k, ["好，我去。", "收到"], ["Will do.", "Got it"]), "meta")]
    core = [(k["asker"], "08:41", context, "meta"),
            (k["asker"], "08:41", asked(rng, k, joined=True), "body"),
            (me, "08:43", pick(rng, k, ACKS191, EN_ACKS191), "meta")]
    # a question and its answer go together
    next_item = pick(rng, k, [("好，下一项：车辆保险续期。", "保险单我周三前发群里。"), ("行，说说下周的天气安排。", "周二周三都有雨，先做里面的活。")],
                     [("Right, next: the van insurance renewal.", "I'll post the policy by Wednesday."),
                      ("OK, next week's weather plan.", "Rain Tuesday and Wednesday, indoor jobs first.")])
    after = [(host, "08:47", next_item[0], "meta"), (d[4], "08:52", next_item[1], "meta")]
    x, w = px + 20, pw - 40
    mark = mix((250, 250, 251), accent, 0.12)

    def show(c, turns, y):
        for who, at, text, role in turns:
            if role == "body":
                end = said_line(Canvas(c.w, 3000, 1, (255, 255, 255), fonts), x + 46, y, who, text, 13, ink, role, w - 46, sep,
                                k["asker"])
                c.rect(x - 8, y - 6, w + 16, end - y + 8, mark, radius=6)
            c.text(x, y + 1, at, 11, dim, "time")
            y = said_line(c, x + 46, y, who, text, 13, ink, role, w - 46, sep, k["asker"]) + 12
        return y

    bottom = c.h - 110
    while show(Canvas(c.w, 3000, 1, (255, 255, 255), fonts), before + core + after, 104) > bottom and (after or before):
        if after:  # the talk after the request goes first, then the earliest messages scroll away
            after.pop()
        else:
            before.pop(0)
    show(c, before + core + after, 104)
    c.rect(px, c.h - 96, pw, 1, rule)
    c.text(x, c.h - 86, ui(rng, k, ["发送给：所有人"], ["To: Everyone"]), 12, dim, "chrome")
    c.rect(x, c.h - 62, w, 44, (255, 255, 255), radius=6, outline=rule)
    c.text(x + 12, c.h - 49, ui(rng, k, ["输入消息……"], ["Type message here…"]), 13, dim, "chrome")
    return c, k["truth"]


LOOKS191 = {name[3:]: f for name, f in globals().items() if name.startswith("cx_")}


if __name__ == "__main__":
    novel.main_of(LOOKS191, "novel191.")
