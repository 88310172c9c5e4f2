#!/usr/bin/python3 -B
"""A hundred-and-fifty-seventh group of screens, all from chimney sweeps and roofers
(a roofer's voicemail left on the office phone, opened with its transcript, a
roofing firm's team channel on the desktop with a thread open beside it, the
office's mail forwarding a customer's enquiry with the forwarded mail under
it, a while-you-were-out message slip photographed on the desk by a job
sheet, the firm's job system open on an internal request with a wind warning
across it, the design board with one card open over it, a calendar week with
an invitation open over it, a phone's notification shade pulled down over
the home screen), with names, deliverables, asks, sizes, deadlines, labels
and chatter of their own.

For evaluation only: these looks and this vocabulary are never trained or
tuned on, so the score on them is a check of how far the engine reads screens
it was not fitted to. Keep this file out of every training command; score
the set once.

  /usr/bin/python3 -B novel157.py --out DIR [--seed novel157] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel157.<look>", held out), so score.py reads the set
unchanged.
"""

import gen
import novel
from draw import Canvas
from novel import asked, capital, chip, dash, due, face, lines_at, mix, pick, wrap
from novel5 import fit, ui
from novel16 import face_rows, in_pen, named, pen_text, photographed

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

COMMON157 = "焦康章游卫燕成辛"
RARE157 = "屠麻"
GIVEN157 = ["瓴安", "甍舟", "椽生", "垣朗", "瓦川", "烟亭", "炉明", "筑屹", "檐宁", "砌文", "檩秋", "榫华", "墉德", "砖禾",
            "栋远", "峤檐"]
EN_FIRST157 = ["Zachariah", "Eliphalet", "Dinah", "Zipporah", "Jennet", "Obed", "Shadrach", "Mahala"]
EN_LAST157 = ["Hellier", "Thatcher", "Flewitt", "Stackhouse", "Sootheran", "Soothill", "Ridgway", "Cowlishaw", "Smeeth",
              "Brooksbank"]
PINYIN157 = ["Jiao Ling'an", "Kang Mengzhou", "Zhang Chuansheng", "You Yuanlang", "Wei Wachuan", "Yan Yanting"]

ASKS157 = ["师傅们想请设计做个{d}", "{d}得劳烦设计出一版", "咱们队里缺个{d}，帮忙弄弄", "能不能请设计给整一个{d}"]
EN_ASKS157 = ["Could someone in design rustle up a {d}?", "Would design have time to draw up a {d}?",
              "Is there any hope design could manage a {d}?", "The crew's been nagging me for a {d}"]
# scaffold sheeting and hoardings are measured large, cards and hangers small, certificates and price lists as pages,
# the van's magnets and the jackets' backs by the panel, posts in pixels
LARGE157 = ([("宽2.7米 高0.65米", "2.7m×0.65m"), ("285×95厘米", "285cm×95cm"), ("2250×740mm", "2250mm×740mm"), ("B1 贴车厢", "B1")],
            [("2.7 m wide by 0.65 m high", "2.7m×0.65m"), ("285 x 95 cm", "285cm×95cm"), ("2250 by 740 mm", "2250mm×740mm"),
             ("B1, on the van's side", "B1")])
SMALL157 = ([("102×254毫米", "102mm×254mm"), ("63×94毫米", "63mm×94mm"), ("A7 圆角卡", "A7")],
            [("102 x 254 mm", "102mm×254mm"), ("63 by 94 mm", "63mm×94mm"), ("A7, round-cornered", "A7")])
PAGE157 = ([("A4 带回执联", "A4"), ("235×235毫米 方本", "235mm×235mm"), ("B4 单页过塑", "B4")],
           [("A4 with a tear-off slip", "A4"), ("235 x 235 mm, square-bound", "235mm×235mm"), ("B4, wipe-clean finish", "B4")])
PANEL157 = ([("560×280mm", "560mm×280mm"), ("610×305毫米 一对", "610mm×305mm")],
            [("560 x 280 mm", "560mm×280mm"), ("610 by 305 mm, a pair", "610mm×305mm")])
SCREEN157 = ([("1242*1558", "1242×1558"), ("1080*1326 竖图", "1080×1326"), ("1860*980 横图", "1860×980")],
             [("1242 x 1558 px", "1242×1558"), ("1080 by 1326, upright", "1080×1326"), ("1860 x 980", "1860×980")])
# what each look's asker is most likely to want, each with the sizes it is measured in
VOICE157 = [(("脚手架围网广告布", "围网广告布"), ("scaffold sheeting banner", "scaffold sheeting"), [LARGE157]),
            (("车门磁吸招牌", "磁吸招牌"), ("pair of van door magnets", "van door magnets"), [PANEL157]),
            (("工地告示牌", "工地告示牌"), ("site hoarding board", "hoarding board"), [LARGE157])]
CHANNEL157 = [(("屋面翻新对比九宫格", "翻新对比"), ("roof makeover side-by-side post", "makeover side-by-side"), [SCREEN157]),
              (("台风过后屋顶自查图", "屋顶自查"), ("storm damage self-check graphic", "storm damage self-check"),
               [SCREEN157, PAGE157]),
              (("烟囱防火科普封面", "烟囱防火"), ("chimney fire safety video cover", "chimney fire safety"), [SCREEN157])]
MAIL157 = [(("烟囱清扫证书", "清扫证书"), ("chimney sweeping certificate", "sweeping certificate"), [PAGE157, SMALL157]),
           (("屋面十年质保书", "十年质保"), ("ten-year roof guarantee", "ten-year roof guarantee"), [PAGE157]),
           (("上门勘查报告模板", "勘查报告"), ("roof survey report template", "roof survey report"), [PAGE157])]
SLIP157 = [(("门把手挂牌", "门把手挂牌"), ("letterbox card for the round", "letterbox card"), [SMALL157]),
           (("秋季清扫预约传单", "清扫预约"), ("autumn sweep booking flyer", "sweep booking"), [PAGE157, SMALL157]),
           (("扫烟囱年历挂卡", "年历挂卡"), ("tear-off sweep reminder calendar", "sweep reminder calendar"), [SMALL157, PAGE157])]
RECORD157 = [(("皮卡车斗侧板贴", "车斗侧板"), ("pickup tailgate graphic", "tailgate graphic"), [LARGE157, PANEL157]),
             (("工装夹克背后印字", "夹克背后"), ("work jacket back lettering", "back lettering"), [PANEL157, PAGE157]),
             (("高空作业安全须知卡", "安全须知卡"), ("working at height safety card", "height safety card"), [SMALL157, PAGE157])]
BOARD157 = [(("官网屋面服务页头图", "屋面服务页"), ("roofing services page header", "roofing services page"), [SCREEN157]),
            (("清扫服务价目表", "清扫价目"), ("sweeping price list", "sweeping price"), [PAGE157]),
            (("公司简介折页", "简介折页"), ("company brochure", "company brochure"), [PAGE157])]
INVITE157 = [(("家装展展台拱门", "展台拱门"), ("home show stand archway", "stand archway"), [LARGE157]),
             (("学徒出师证书", "出师证书"), ("apprentice time-served certificate", "time-served certificate"), [PAGE157]),
             (("料场开放参观海报", "料场开放"), ("yard open day poster", "yard open day"), [LARGE157, SCREEN157])]
SHADE157 = [(("本地生活号广告图", "生活号广告"), ("local page advert", "local page advert"), [SCREEN157]),
            (("招学徒海报", "招学徒"), ("apprentices wanted poster", "apprentices wanted"), [LARGE157, SCREEN157]),
            (("好评感谢卡", "好评感谢"), ("review thank-you card", "review thank-you"), [SMALL157])]

SIZE_FORMS157 = ["尺码按{s}", "成品落到{s}", "大小比着{s}"]
EN_SIZE_FORMS157 = ["the final piece to be {s}", "the printer wants it at {s}", "the finished thing at {s}"]
DEADLINES157 = [("供暖季开始前", "供暖季开始"), ("10月8日下午三点前", "10月8日下午三点"), ("下周一上屋面前", "下周一上屋面"),
                ("霜降前", "霜降"), ("周四拆脚手架前", "周四拆脚手架"), ("家装展布展前", "家装展布展")]
EN_DEADLINES157 = [("before bonfire night", "bonfire night"), ("by 3pm on the 8th", "3pm on the 8th"),
                   ("before the scaffold comes down on Thursday", "scaffold comes down on Thursday"),
                   ("ahead of the first frost", "first frost"), ("by Monday's site start", "Monday's site start")]
DEADLINE_FORMS157 = ["{t}就得摆出来", "{t}劳驾弄妥", "{t}要到我手上"]
EN_DEADLINE_FORMS157 = ["sorted {t}, weather or no weather", "{t} and not a day after", "needed in the van {t}"]
CHATTER157 = ["三号梯子的防滑脚掉了一个", "烟囱刷的加长杆谁拿走了", "明天大风，高处作业先停", "二号车该换机油了", "铅皮这周又涨价了"]
EN_CHATTER157 = ["Who's got the long rods for the sweep brush?", "Wind's up tomorrow, nobody on a roof till noon",
                 "Van 2 needs its service booking", "Lead flashing's gone up again this week"]
ACKS157 = ["好，先把屋顶照片发我", "收到，明天出个样", "行，我沿用去年那套配色", "没问题，上面印哪个电话？"]
EN_ACKS157 = ["Send me the roof photos and I'll start", "Mock-up tomorrow", "I'll carry over last year's colours",
              "Right you are, which phone number goes on it?"]


person157 = novel.person_of(EN_FIRST157, EN_LAST157, PINYIN157, ["Jiao", "Kang", "You"], RARE157, COMMON157, GIVEN157,
                            rare_share=0.02)


WORDS157 = dict(person=person157, asks=(ASKS157, EN_ASKS157), deadlines=(DEADLINES157, EN_DEADLINES157),
                size_forms=(SIZE_FORMS157, EN_SIZE_FORMS157), deadline_forms=(DEADLINE_FORMS157, EN_DEADLINE_FORMS157),
                mend=novel.as_written)


content157 = novel.content_of(WORDS157, EN_FIRST157, EN_LAST157)


def when157(rng, k):
    return ui(rng, k, ["刚刚", "6分钟前", "13:58", "昨天 17:32"], ["just now", "6 min ago", "1:58 PM", "Yesterday 5:32 PM"])


def others157(rng, k, n):
    """n more people of the screen (sweeps, roofers, customers) who are neither the asker nor a decoy."""
    return novel.others(rng, k, n, person157)


HAND157 = ("/usr/share/fonts/opentype/noto/NotoSerifCJK-Light.ttc", 2, "/usr/share/fonts/opentype/noto/NotoSerifCJK-Light.ttc", 2)
FIRM157 = (["老檐口屋面工程", "青瓦烟囱清扫", "北岭屋顶维修"], ["Sootworthy Sweeps", "Ridgeline Roofing", "Flue & Slate Co."])
DOMAINS157 = {"老檐口屋面工程": "laoyankou.cn", "青瓦烟囱清扫": "qingwa-yancong.cn", "北岭屋顶维修": "beiling-wuding.cn",
              "Sootworthy Sweeps": "sootworthysweeps.co.uk", "Ridgeline Roofing": "ridgelineroofing.co.uk",
              "Flue & Slate Co.": "flueandslate.co.uk"}
STREETS157 = (["瓦窑里 14 号", "槐荫路 3 号", "南坡巷 27 号", "石碾街 8 号"],
              ["14 Tanner's Yard", "3 Kiln Lane", "27 Steeple Walk", "8 Mill Hey"])
TILES = [(150, 64, 48), (70, 74, 84), (118, 86, 66)]


# ---------------------------------------------------------------- what the trade's pictures are drawn with

def roof(c, x, y, w, h, tile, sky, stack=0.62):
    """A roof as the crews photograph their work: sky, the slope in courses of tiles or slate, the ridge, a brick
    stack with its pots and the lead at its foot."""
    c.rect(x, y, w, h, sky)
    top, foot = y + h * 0.34, y + h
    inset = w * 0.12
    c.draw.polygon([(c.px(x), c.px(foot)), (c.px(x + inset), c.px(top)), (c.px(x + w - inset), c.px(top)), (c.px(x + w), c.px(foot))],
                   fill=tile)
    line = mix(tile, (0, 0, 0), 0.3)
    for i in range(1, 7):
        f = i / 7
        yy = top + (foot - top) * f
        c.draw.line([(c.px(x + inset * (1 - f)), c.px(yy)), (c.px(x + w - inset * (1 - f)), c.px(yy))], fill=line, width=max(1, c.px(1)))
    c.rect(x + inset, top - 3, w - 2 * inset, 5, mix(tile, (0, 0, 0), 0.45))
    sx, sw = x + w * stack, w * 0.14
    brick = (160, 82, 58)
    c.rect(sx, y + h * 0.1, sw, top - y - h * 0.1 + 6, brick)
    for j in range(3):
        c.rect(sx, y + h * 0.1 + 8 + j * 9, sw, 1, mix(brick, (0, 0, 0), 0.3))
    c.rect(sx - 3, y + h * 0.1 - 3, sw + 6, 5, mix(brick, (255, 255, 255), 0.2))
    for p in range(2):
        c.rect(sx + sw * (0.16 + p * 0.44), y + h * 0.1 - 14, sw * 0.3, 12, (176, 108, 72))
    c.rect(sx - 4, top + 2, sw + 8, 6, (150, 156, 164))


def slate(c, x, y, w, h):
    """A slate's sample, dark, with its two nail holes, as the roofers leave them about."""
    c.rect(x + 4, y + 5, w, h, (60, 48, 38), radius=3)
    c.rect(x, y, w, h, (64, 68, 78), radius=3)
    c.rect(x + 6, y + 6, w - 12, h * 0.4, (74, 78, 88), radius=2)
    for hx in (0.3, 0.7):
        c.circle(x + w * hx - 4, y + 14, 8, (40, 34, 30))


def tick(c, x, y, colour):
    """A pen's tick in a printed box."""
    w = max(1, c.px(2.2))
    c.draw.line([(c.px(x + 2), c.px(y + 8)), (c.px(x + 7), c.px(y + 14)), (c.px(x + 18), c.px(y - 2))], fill=colour, width=w)


def said_line(c, x, y, who, text, size, fg, role, w, sep, asker):
    """A messaging notification's "name: text", the name bold, the text running on after it and wrapping under.
    Returns the y under it."""
    c.text(x, y, who, size, fg, "sender" if who == asker else "meta", bold=True)
    hw = c.width(who, size, True)
    c.text(x + hw, y, sep, size, fg, "chrome", bold=True)
    hw += c.width(sep, size, True)
    first = wrap(c, text, size, w - hw)[:1]
    if first:
        c.text(x + hw, y, first[0], size, fg, role)
        y += size * 1.45
        rest = text[text.find(first[0]) + len(first[0]):].strip()
        for line in wrap(c, rest, size, w):
            c.text(x, y, line, size, fg, role)
            y += size * 1.45
    return y


# ---------------------------------------------------------------- looks

def cx_voicemail(rng, scale, fonts):
    """The office phone's visual voicemail: the messages left (callers, when, how long; some unheard), the asker's
    opened under her name with its transcript holding the request and a crew mate named in passing, the player and
    its buttons; the phone's tab bar at the foot."""
    k = content157(rng, *novel.item(rng, VOICE157), no_size=0.15)
    th = gen.THEMES[rng.choice(["white", "dark", "blue"])]
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey, rule, accent = th["text"], th["grey"], th["rule"], th["link"]
    d = k["decoys"]
    gen.status_bar(c, th, rng)
    c.text(16, 40, ui(rng, k, ["编辑"], ["Edit"]), 16, accent, "chrome")
    c.text_right(c.w - 16, 40, ui(rng, k, ["问候语"], ["Greeting"]), 16, accent, "chrome")
    c.text(16, 72, ui(rng, k, ["语音留言"], ["Voicemail"]), 30, fg, "chrome", bold=True)
    mobile = ui(rng, k, ["手机"], ["mobile"])
    number = ui(rng, k, ["+86 139 %04d %04d"], ["07700 9%05d"])
    unknown = number % ((rng.randrange(10000), rng.randrange(10000)) if "%04d" in number else (rng.randrange(100000),))
    street = pick(rng, k, *STREETS157)
    previews = pick(rng, k, ["“那家的排水沟要全换，报价我晚点发你……”", "“周三的脚手架能不能改到周五……”"],
                    ["“The gutters at that one want replacing, I'll send the quote…”", "“Could Wednesday's scaffold move to Friday…”"])
    rows = [(d[1], "0:38", previews, True), (unknown, "0:12", "", False), (d[2], "1:05", "", False), (d[4], "0:21", "", False),
            (others157(rng, k, 1)[0], "0:47", "", False)]
    rows.insert(rng.randrange(2), (k["asker"], "", None, True))
    # the newest first, whoever left it
    stamps = ui(rng, k, [["11:46", "09:12", "昨天", "昨天", "星期二", "星期一"]],
                [["11:46 AM", "9:12 AM", "Yesterday", "Yesterday", "Tuesday", "Monday"]])
    y = 122
    bottom = c.h - 92
    for (who, length, preview, fresh), when in zip(rows, stamps):
        if who == k["asker"]:
            y = voicemail_open(c, rng, k, th, y, when, mobile, street)
            continue
        h = 64 + (22 if preview else 0)
        if y + h > bottom:
            break
        if fresh:
            c.circle(4, y + 8, 9, accent)
        c.text(20, y + 2, fit(c, who, 16, 230), 16, fg, "meta", bold=fresh)
        c.text_right(c.w - 40, y + 3, when, 13, grey, "time")
        c.text(c.w - 28, y + 1, "ⓘ", 15, accent, "chrome")
        c.text(20, y + 26, mobile if who != unknown else ui(rng, k, ["未知"], ["unknown"]), 13, grey, "chrome")
        c.text_right(c.w - 40, y + 26, length, 13, grey, "time")
        if preview:
            c.text(20, y + 48, fit(c, preview, 13, c.w - 60), 13, grey, "meta")
        y += h
        c.rect(20, y - 8, c.w - 20, 1, rule)
    # the tab bar
    c.rect(0, c.h - 84, c.w, 84, th["bar"])
    c.rect(0, c.h - 84, c.w, 1, rule)
    tabs = ui(rng, k, [["个人收藏", "最近通话", "通讯录", "拨号键盘", "语音留言"]], [["Favourites", "Recents", "Contacts", "Keypad", "Voicemail"]])
    for i, t in enumerate(tabs):
        cx = c.w * (i + 0.5) / 5
        colour = accent if i == 4 else grey
        c.circle(cx - 11, c.h - 74, 22, mix(th["bar"], colour, 0.6))
        c.text(cx - c.width(t, 10) / 2, c.h - 46, t, 10, colour, "chrome")
    c.rect((c.w - 134) / 2, c.h - 12, 134, 5, fg, radius=3)
    return c, k["truth"]


def voicemail_open(c, rng, k, th, y, when, mobile, street):
    """The asker's voicemail opened in the list: her name, the line it came on, the transcript, the player, the
    buttons. Returns the y under it."""
    fg, grey, rule, accent = th["text"], th["grey"], th["rule"], th["link"]
    d = k["decoys"]
    w = c.w - 40
    c.circle(4, y + 8, 9, accent)
    c.text(20, y + 2, fit(c, k["asker"], 17, 230), 17, fg, "sender", bold=True)
    c.text_right(c.w - 20, y + 3, when, 13, grey, "time")
    c.text(20, y + 26, "%s · %s" % (mobile, ui(rng, k, ["9月25日"], ["25 Sep"])), 13, grey, "time")
    y += 56
    c.rect(20, y, w, 1, rule)
    c.text(20, y + 12, ui(rng, k, ["转写"], ["Transcription"]), 12, grey, "chrome", bold=True)
    y += 36
    hello = pick(rng, k, ["喂，是我，我在{s}屋顶上，信号不太好。", "嗨，我刚从{s}下来。"],
                 ["Hiya, only me, I'm up on the roof at {s} so the signal's rubbish.", "Hi, just come down off {s}."]).format(s=street)
    y = lines_at(c, 20, y, hello, 15, fg, "meta", w, 1.45)
    y = lines_at(c, 20, y, asked(rng, k, joined=True), 15, fg, "body", w, 1.45)
    tail = pick(rng, k, ["还有，跟{n}说一声，长梯我放车上了。得空给我回个电话。", "照片我让{n}晚点发你，回头聊。"],
                ["Oh, and tell {n} the long ladder's on the van. Ring me back when you can.",
                 "I'll get {n} to send you photos later. Speak soon."]).format(n=d[3])
    y = lines_at(c, 20, y, tail, 15, fg, "meta", w, 1.45) + 4
    c.text(20, y, ui(rng, k, ["转写内容可能不准确。"], ["Transcription may not be accurate."]), 11, grey, "chrome")
    y += 30
    # the player
    c.circle(20, y, 30, mix(th["bg"], accent, 0.15))
    c.draw.polygon([(c.px(31), c.px(y + 8)), (c.px(31), c.px(y + 22)), (c.px(43), c.px(y + 15))], fill=accent)  # play
    c.rect(62, y + 14, w - 42, 3, mix(th["bg"], fg, 0.15), radius=2)
    c.circle(60, y + 9, 12, fg)
    c.text(62, y + 24, "0:00", 11, grey, "time")
    c.text_right(c.w - 20, y + 24, "-0:%02d" % rng.randrange(30, 59), 11, grey, "time")
    y += 54
    labels = ui(rng, k, [["扬声器", "回拨", "删除"]], [["Speaker", "Call back", "Delete"]])
    for i, b in enumerate(labels):
        x = 20 + i * (w / 3)
        c.text(x + (w / 3 - c.width(b, 14)) / 2, y, b, 14, (220, 60, 50) if i == 2 else accent, "chrome")
    y += 34
    c.rect(20, y - 8, c.w - 20, 1, rule)
    return y + 8


def cx_crew_channel(rng, scale, fonts):
    """A roofing firm's team channel on the desktop: the workspace's channels and direct messages down the left
    (the signed-in designer at the top), the design channel with its topic set by a colleague, a day's messages
    under their authors' names (chatter, a crew's photos of a finished roof, the asker's request with its replies
    folded, someone @-mentioning another), and the request's thread open on the right with the designer's and a
    crew mate's replies."""
    k = content157(rng, *novel.item(rng, CHANNEL157))
    c = Canvas(1320, 820, scale, (255, 255, 255), fonts)
    fg, grey, rule = (29, 28, 29), (97, 96, 97), (226, 226, 228)
    side = rng.choice([(63, 14, 64), (26, 48, 70), (44, 52, 40)])
    accent = rng.choice([(18, 100, 163), (0, 122, 90), (170, 60, 40)])
    d = k["decoys"]
    firm = pick(rng, k, *FIRM157)
    channel = ui(rng, k, ["设计需求"], ["design-asks"])
    # the workspace
    sw = 250
    c.rect(0, 0, sw, c.h, side)
    light, dim = (255, 255, 255), mix(side, (255, 255, 255), 0.62)
    c.text(18, 16, fit(c, firm, 16, sw - 36), 16, light, "chrome", bold=True)
    c.circle(18, 44, 9, (44, 180, 110))
    c.text(32, 40, fit(c, d[0], 12, sw - 50), 12, dim, "meta")
    c.text(18, 82, ui(rng, k, ["频道"], ["Channels"]), 13, dim, "chrome")
    chans = ui(rng, k, [["屋面组", "烟囱清扫", "报价", "设计需求", "闲聊"]], [["roofing", "sweeps", "quotes", "design-asks", "random"]])
    y = 110
    for ch in chans:
        if ch == channel:
            c.rect(8, y - 5, sw - 16, 28, mix(side, accent, 0.7), radius=6)
        c.text(22, y, "# " + ch, 14, light if ch == channel else dim, "chrome", bold=ch == channel)
        y += 30
    y += 16
    c.text(18, y, ui(rng, k, ["私信"], ["Direct messages"]), 13, dim, "chrome")
    y += 28
    for who in (d[2], d[4], d[5]):
        face(c, 22, y - 2, 20, who, square=True)
        c.text(50, y, fit(c, who, 14, sw - 70), 14, dim, "meta")
        y += 30
    # the channel
    tx = c.w - 400
    mx, mw = sw, tx - sw
    c.text(mx + 20, 12, "# " + channel, 17, fg, "chrome", bold=True)
    topic = pick(rng, k, ["需求都发这里，{n} 每周一汇总排期", "有活儿在这儿说，{n} 周一一起排进日程"],
                 ["Design asks go here; {n} rounds them up on Mondays", "Post jobs for design here, {n} plans the week"]).format(n=d[1])
    c.text(mx + 20, 36, fit(c, topic, 12, mw - 140), 12, grey, "meta")
    c.text_right(tx - 20, 20, ui(rng, k, ["成员 {n}"], ["{n} members"]).format(n=rng.randrange(9, 26)), 12, grey, "chrome")
    c.rect(mx, 60, mw, 1, rule)
    day = ui(rng, k, ["9月25日 周四"], ["Thursday, 25 September"])
    c.rect(mx + 20, 88, mw - 40, 1, rule)
    dw = c.width(day, 12, True) + 24
    c.rect(mx + (mw - dw) / 2, 76, dw, 24, (255, 255, 255), radius=12, outline=rule)
    c.text(mx + (mw - dw) / 2 + 12, 80, day, 12, fg, "time", bold=True)
    street = pick(rng, k, *STREETS157)
    tile, sky = rng.choice(TILES), rng.choice([(170, 200, 230), (200, 214, 226)])
    context = pick(rng, k, ["这阵子来问的客户特别多，有个像样的东西发给他们能省不少口舌。", "公众号那边空了好几个礼拜了。"],
                   ["We've had loads of customers ringing about this lately; something proper to send them would save us a lot of talking.",
                    "The social pages have been quiet for weeks."])
    request = asked(rng, k, joined=rng.random() < 0.5)
    repliers = (d[0], d[3])
    times = ui(rng, k, [["08:12", "09:40", "10:05", "10:48", "10:31", "10:52"]],
               [["8:12 AM", "9:40 AM", "10:05 AM", "10:48 AM", "10:31 AM", "10:52 AM"]])
    chatter = rng.sample(EN_CHATTER157 if k["english"] else CHATTER157, 2)
    posts = [(d[1], times[0], [(chatter[0], "meta")], None),
             (d[2], times[1], [(pick(rng, k, ["{s}完工了，发两张照片", "{s}收尾了，上照片"], ["{s} is finished, couple of photos",
                                                                          "Wrapped up at {s}, photos below"]).format(s=street), "meta")],
              "photos"),
             (k["asker"], times[2], [(context, "meta"), (request, "body")], "replies"),
             (d[4], times[3], [("@%s %s" % (d[5], chatter[1]), "meta")], None),
             (d[5], times[5], [(pick(rng, k, ["收到，明早先看天气再定", "行，我下午去仓库看看"],
                                     ["Right, I'll check the forecast first thing", "I'll have a look in the store this afternoon"]),
                                "meta")], None)]
    y = 116
    for who, when, paras, extra in posts:
        size_of = sum(len(wrap(c, t, 14, mw - 100)) for t, _ in paras) * 22 + (140 if extra == "photos" else 0) + \
            (38 if extra == "replies" else 0) + 40
        if y + size_of > c.h - 90:
            break
        face(c, mx + 20, y + 2, 36, who, square=True)
        c.text(mx + 68, y, who, 14, fg, "sender" if who == k["asker"] else "meta", bold=True)
        c.text(mx + 76 + c.width(who, 14, True), y + 2, when, 11, grey, "time")
        yy = y + 22
        for text, role in paras:
            yy = lines_at(c, mx + 68, yy, text, 14, fg, role, mw - 100, 1.55)
        if extra == "photos":
            for j in range(2):  # the same roof from two ends of the scaffold
                roof(c, mx + 68 + j * 196, yy + 6, 184, 120, mix(tile, (0, 0, 0), 0.12 * j), sky, stack=(0.62, 0.24)[j])
            yy += 136
        if extra == "replies":
            xx = mx + 68
            for r in repliers:
                face(c, xx, yy + 6, 22, r, square=True)
                xx += 26
            c.text(xx + 6, yy + 8, ui(rng, k, ["3 条回复"], ["3 replies"]), 13, accent, "chrome", bold=True)
            c.text(xx + 16 + c.width(ui(rng, k, ["3 条回复"], ["3 replies"]), 13, True), yy + 9,
                   ui(rng, k, ["最后回复 {t}"], ["Last reply {t}"]).format(t=times[4]), 12, grey, "time")
            yy += 36
        y = yy + 18
    c.rect(mx + 20, c.h - 70, mw - 40, 50, (255, 255, 255), radius=8, outline=(190, 190, 194))
    c.text(mx + 36, c.h - 55, ui(rng, k, ["发消息到 # {c}"], ["Message #{c}"]).format(c=channel), 14, grey, "chrome")
    # the thread
    c.rect(tx, 0, 1, c.h, rule)
    x, w = tx + 20, 360
    c.text(x, 14, ui(rng, k, ["讨论串"], ["Thread"]), 17, fg, "chrome", bold=True)
    c.text(x + c.width(ui(rng, k, ["讨论串"], ["Thread"]), 17, True) + 10, 18, "# " + channel, 12, grey, "chrome")
    c.text_right(c.w - 20, 12, "×", 20, grey, "chrome")
    c.rect(tx, 60, 400, 1, rule)
    y = 78
    face(c, x, y + 2, 36, k["asker"], square=True)
    c.text(x + 48, y, fit(c, k["asker"], 14, w - 140), 14, fg, "sender", bold=True)
    c.text_right(x + w, y + 2, times[2], 11, grey, "time")
    y = lines_at(c, x + 48, y + 22, request, 14, fg, "quote", w - 48, 1.55) + 10
    c.text(x, y, ui(rng, k, ["3 条回复"], ["3 replies"]), 12, grey, "chrome")
    c.rect(x + 70, y + 8, w - 70, 1, rule)
    y += 30
    replies = [(d[0], pick(rng, k, ACKS157, EN_ACKS157), ui(rng, k, ["10:14"], ["10:14 AM"])),
               (d[3], pick(rng, k, ["上回那版字太小，站在梯子上都看不清", "记得把资质证书编号放上去"],
                               ["Last one's lettering was too small to read from a ladder", "Put our trade body number on it this time"]),
                ui(rng, k, ["10:22"], ["10:22 AM"])),
               (k["asker"], pick(rng, k, ["好嘞，辛苦", "谢了，照片下午补"], ["Cheers", "Ta, photos this afternoon"]), times[4])]
    for who, text, when in replies:
        if y + 70 > c.h - 80:
            break
        face(c, x, y + 2, 32, who, square=True)
        c.text(x + 44, y, fit(c, who, 14, w - 140), 14, fg, "sender" if who == k["asker"] else "meta", bold=True)
        c.text_right(x + w, y + 2, when, 11, grey, "time")
        y = lines_at(c, x + 44, y + 22, text, 14, fg, "meta", w - 44, 1.55) + 14
    c.rect(x, c.h - 70, w, 50, (255, 255, 255), radius=8, outline=(190, 190, 194))
    c.text(x + 16, c.h - 55, ui(rng, k, ["回复…"], ["Reply…"]), 14, grey, "chrome")
    return c, k["truth"]


def cx_forwarded_mail(rng, scale, fonts):
    """The office's mail forwarding a customer's enquiry to the designer, read in a webmail client: the folders down
    the left, the subject, the sender (the asker) with her address, "to me, cc" a colleague, her request and her
    signature; under it the forwarded mail's own header (the customer, the date, the firm's office address) and the
    customer's words naming her landlord, an attachment and the reply buttons."""
    k = content157(rng, *novel.item(rng, MAIL157), no_size=0.1)
    c = Canvas(1240, 860, scale, (255, 255, 255), fonts)
    fg, grey, rule = (32, 33, 36), (95, 99, 104), (225, 227, 231)
    accent = rng.choice([(26, 115, 232), (0, 120, 212), (176, 58, 46)])
    d = k["decoys"]
    me = d[0]
    firm = pick(rng, k, *FIRM157)
    domain = DOMAINS157[firm]
    c.rect(0, 0, c.w, 58, (246, 248, 252))
    c.rect(20, 16, 30, 24, accent, radius=4)
    c.text(62, 17, ui(rng, k, ["邮件"], ["Mail"]), 19, fg, "chrome")
    c.rect(236, 10, 620, 38, (233, 238, 246), radius=19)
    c.text(270, 19, ui(rng, k, ["搜索邮件"], ["Search mail"]), 14, grey, "chrome")
    face(c, c.w - 50, 13, 32, me)
    c.text_right(c.w - 60, 20, me, 13, grey, "meta")
    # the folders
    c.rect(0, 58, 210, c.h - 58, (246, 248, 252))
    c.rect(16, 74, 132, 46, (194, 222, 255) if accent[2] > 150 else (250, 220, 214), radius=16)
    c.text(42, 87, ui(rng, k, ["写邮件"], ["Compose"]), 14, fg, "chrome")
    folders = ui(rng, k, [["收件箱", "已加星标", "已发送", "草稿", "客户", "供应商"]], [["Inbox", "Starred", "Sent", "Drafts", "Customers", "Suppliers"]])
    for i, f in enumerate(folders):
        if i == 0:
            c.rect(0, 136, 200, 32, mix((255, 255, 255), accent, 0.16), radius=16)
            c.text_right(186, 142, str(rng.randrange(4, 40)), 12, fg, "chrome", bold=True)
        c.text(30, 142 + i * 36, f, 14, fg, "chrome", bold=i == 0)
    # the message
    x = 240
    w = c.w - x - 40
    c.text(x, 74, ui(rng, k, ["← 返回    归档    删除    标为未读    移至…"], ["←  Back    Archive    Delete    Mark unread    Move to…"]), 13,
           grey, "chrome")
    c.text_right(x + w, 74, ui(rng, k, ["第 {n} 封，共 {m} 封"], ["{n} of {m}"]).format(n=rng.randrange(1, 9), m=rng.randrange(40, 300)), 12,
                 grey, "chrome")
    c.rect(x, 102, w, 1, rule)
    enquiry = pick(rng, k, ["上周的清扫和屋顶检查", "关于上周二上门的事"], ["Last week's sweep and roof check", "Your visit last Tuesday"])
    subject = "Fwd: " + enquiry
    c.text(x, 118, fit(c, subject, 21, w - 120), 21, fg, "meta")
    chip(c, x + min(c.width(subject, 21), w - 120) + 12, 123, ui(rng, k, ["收件箱"], ["Inbox"]), 11, grey, (236, 237, 240), "chrome")
    y = 170
    face(c, x, y, 40, k["asker"])
    mail = "%s@%s" % (rng.choice(["office", "bookings", "hello"]), domain)
    c.text(x + 52, y, k["asker"], 15, fg, "sender", bold=True)
    c.text(x + 60 + c.width(k["asker"], 15, True), y + 2, "<%s>" % mail, 12, grey, "meta")
    c.text(x + 52, y + 22, ui(rng, k, ["发给 我，抄送 {n}"], ["to me, cc {n}"]).format(n=d[2]), 12, grey, "meta")
    c.text_right(x + w, y + 2, ui(rng, k, ["9月25日 周四 11:20"], ["Thu 25 Sep, 11:20"]), 12, grey, "time")
    y += 66
    bw = w - 52
    bx = x + 52
    y = lines_at(c, bx, y, pick(rng, k, ["{n}，你好：", "{n}："], ["Hi {n},", "Morning {n},"]).format(n=me), 14, fg, "meta", bw) + 6
    y = lines_at(c, bx, y, asked(rng, k, joined=rng.random() < 0.6), 14, fg, "body", bw, 1.6) + 6
    why = pick(rng, k, ["客户那封信贴在下面了。这类东西问的人越来越多，我们现在手写的那张实在拿不出手。",
                        "客户来信附在后面。保险公司现在都要书面的，老格式太寒碜了。"],
               ["The customer's mail is below. We're being asked for this more and more, and the handwritten one we send "
                "now looks shabby.", "See the customer's note underneath: the insurers all want it in writing now and our old "
                "form doesn't cut it."])
    y = lines_at(c, bx, y, why, 14, fg, "meta", bw, 1.6) + 10
    y = lines_at(c, bx, y, pick(rng, k, ["谢谢！"], ["Thanks,"]), 14, fg, "meta", bw) + 2
    c.text(bx, y, k["asker"], 14, fg, "sender", bold=True)
    c.text(bx, y + 22, fit(c, ui(rng, k, ["客服主管 · {f}"], ["Office manager · {f}"]).format(f=firm), 12, bw), 12, grey, "meta")
    phone = ui(rng, k, ["电话 0571-8{a}"], ["Tel 01632 {a}"]).format(a=rng.randrange(100000, 999999))
    c.text(bx, y + 40, phone, 12, grey, "meta")
    y += 78
    # the forwarded mail
    customer, landlord = d[3], d[4]
    local = "".join(ch for ch in customer.lower() if ch.isascii() and ch.isalpha())[:10]
    cmail = "%d@qq.com" % rng.randrange(10 ** 8, 10 ** 9) if not local else "%s%02d@postbox.co.uk" % (local, rng.randrange(100))
    head = [ui(rng, k, ["---------- 转发的邮件 ----------"], ["---------- Forwarded message ---------"]),
            ui(rng, k, ["发件人：{n} <{m}>"], ["From: {n} <{m}>"]).format(n=customer, m=cmail),
            ui(rng, k, ["日期：2025年9月22日 周一 19:40"], ["Date: Mon, 22 Sep 2025 at 19:40"]),
            ui(rng, k, ["主题：{s}"], ["Subject: {s}"]).format(s=enquiry),
            ui(rng, k, ["收件人：<office@{d}>"], ["To: <office@{d}>"]).format(d=domain)]
    for line in head:
        c.text(bx, y, fit(c, line, 12, bw), 12, grey, "quote")
        y += 19
    y += 10
    said = pick(rng, k, ["你好，上周二你们的师傅来扫了烟囱，顺便看了屋顶。我的房东{l}要一份书面的东西存档，保险公司也问了。能发一份过来吗？"
                         "另外烟囱帽那块有没有保修？谢谢。\n{c}"],
                ["Hello, your sweep came out last Tuesday and had a look at the roof while he was up there. My landlord, {l}, "
                 "wants something in writing for his records, and the insurers have asked too. Could you send something over? "
                 "And is the cowl covered by any guarantee? Many thanks,\n{c}"]).format(l=landlord, c=customer)
    bottom = c.h - 120
    for line in wrap(c, said, 14, bw):
        if y + 22 > bottom:
            break
        c.text(bx, y, line, 14, fg, "quote")
        y += 23
    y += 12
    if y + 44 < c.h - 64:
        c.rect(bx, y, 210, 44, (255, 255, 255), radius=6, outline=rule)
        c.rect(bx + 12, y + 10, 22, 24, (90, 150, 220), radius=3)
        c.text(bx + 44, y + 6, "IMG_%04d.jpg" % rng.randrange(1000, 9999), 12, fg, "meta")
        c.text(bx + 44, y + 24, "%.1f MB" % rng.uniform(1.1, 4.2), 11, grey, "meta")
    bx2 = bx
    for b in ui(rng, k, [["回复", "全部回复", "转发"]], [["Reply", "Reply all", "Forward"]]):
        bw2 = c.width(b, 13) + 44
        c.rect(bx2, c.h - 54, bw2, 36, (255, 255, 255), radius=18, outline=(200, 203, 208))
        c.text(bx2 + 22, c.h - 45, b, 13, fg, "chrome")
        bx2 += bw2 + 12
    return c, k["truth"]


def cx_message_slip(rng, scale, fonts):
    """A while-you-were-out slip from the office's pad, photographed on the desk: printed boxes filled in by hand, who
    it is for (the designer), the date and time, who rang (the asker) and from where, the number, the ticks, the
    message with the request and who took it; beside it a printed job sheet with the customer and the sweep, a slate
    left on the desk and a pen."""
    k = content157(rng, *novel.item(rng, SLIP157), no_size=0.1)
    wood = rng.choice([(146, 104, 66), (120, 86, 58), (170, 132, 92)])
    sx, sy, sw = 56, 40, 480
    text = asked(rng, k, joined=True)
    lines = in_pen(Canvas(1, 1, scale, wood, fonts), HAND157, wrap, text, 20, sw - 56)
    rows = max(4, len(lines))
    sh = 530 + rows * 36  # the slip, sized to the message written on it
    c = Canvas(1000, max(800, sy + sh + 40), scale, wood, fonts)
    d = k["decoys"]
    for i in range(70):  # the desk's grain
        y = rng.uniform(0, c.h)
        c.rect(0, y, 1000, rng.uniform(1, 3), mix(wood, (60, 40, 24), rng.uniform(0.1, 0.3)))
    pen = rng.choice([(30, 50, 140), (28, 28, 34)])
    paper = rng.choice([(255, 236, 238), (255, 248, 214), (236, 246, 255)])
    red = rng.choice([(184, 44, 58), (40, 90, 160)])
    c.rect(sx + 6, sy + 8, sw, sh, mix(wood, (0, 0, 0), 0.4))
    c.rect(sx, sy, sw, sh, paper)
    title = ui(rng, k, ["来 电 留 言"], ["WHILE YOU WERE OUT"])
    c.text(sx + (sw - c.width(title, 22, True)) / 2, sy + 20, title, 22, red, "chrome", bold=True)
    c.rect(sx + 24, sy + 58, sw - 48, 2, red)
    lx = sx + 24
    vx = sx + 130
    vw = sw - 154

    def row(y, label, value, role, x=lx, vx=vx, vw=vw):
        c.text(x, y + 8, label, 14, red, "chrome")
        c.rect(vx, y + 32, vw, 1, red)
        if value:
            pen_text(c, HAND157, vx + 6, y, value, 20, pen, role)

    row(sy + 74, ui(rng, k, ["致"], ["For"]), d[0], "meta")
    half = (sw - 48) / 2
    row(sy + 118, ui(rng, k, ["日期"], ["Date"]), pick(rng, k, ["9/25"], ["25/9"]), "time", vw=half - 110)
    row(sy + 118, ui(rng, k, ["时间"], ["Time"]), pick(rng, k, ["10:40", "上午10:40"], ["10.40am", "10:40"]), "time", x=lx + half,
        vx=lx + half + 70, vw=half - 70)
    row(sy + 162, ui(rng, k, ["来电人"], ["From"]), k["asker"], "sender")
    crew = pick(rng, k, ["屋面二组（在工地）", "烟囱队，在{s}"], ["roofing crew 2, on site", "the sweeps, at {s}"]).format(s=pick(rng, k, *STREETS157))
    row(sy + 206, ui(rng, k, ["单位"], ["Of"]), in_pen(c, HAND157, fit, crew, 20, vw - 10), "meta")
    row(sy + 250, ui(rng, k, ["电话"], ["Phone"]), pick(rng, k, ["139 {a} {b}"], ["07700 9{c}"]).format(
        a=rng.randrange(1000, 9999), b=rng.randrange(1000, 9999), c=rng.randrange(10000, 99999)), "meta")
    boxes = ui(rng, k, [["来过电话", "请回电", "来访", "会再打来", "急", "想见你"]],
               [["Telephoned", "Please call", "Came to see you", "Will call again", "URGENT", "Wants to see you"]])
    ticked = {0, rng.choice([1, 3])} | ({4} if rng.random() < 0.4 else set())
    y = sy + 302
    for i, label in enumerate(boxes):
        bx = lx + (i % 2) * half
        by = y + (i // 2) * 30
        c.rect(bx, by, 18, 18, None, outline=red)
        c.text(bx + 28, by, label, 14, red, "chrome", bold=label in ("URGENT", "急"))
        if i in ticked:
            tick(c, bx, by, pen)
    y += 100
    c.text(lx, y, ui(rng, k, ["留言"], ["Message"]), 14, red, "chrome")
    y += 30
    for j in range(rows):
        c.rect(lx, y + 32 + j * 36, sw - 48, 1, mix(paper, red, 0.5))
    for j, line in enumerate(lines):
        pen_text(c, HAND157, lx + 6, y + 2 + j * 36, line, 20, pen, "body")
    y += rows * 36 + 20
    row(y, ui(rng, k, ["记录人"], ["Taken by"]), d[1], "meta", vx=lx + 110, vw=sw - 158)
    # the job sheet beside it
    jx, jy, jw, jh = 580, 70, 380, 500
    c.rect(jx + 5, jy + 7, jw, jh, mix(wood, (0, 0, 0), 0.4))
    c.rect(jx, jy, jw, jh, (252, 252, 250))
    ink = (44, 44, 50)
    c.text(jx + 20, jy + 18, ui(rng, k, ["施工单"], ["JOB SHEET"]), 18, ink, "chrome", bold=True)
    c.text_right(jx + jw - 20, jy + 22, "No. %04d" % rng.randrange(1000, 9999), 13, ink, "chrome")
    c.rect(jx + 20, jy + 52, jw - 40, 1, ink)
    work = pick(rng, k, ["扫两个烟道，装防鸟网", "补瓦六片，换屋脊灰浆", "查漏，清天沟"],
                ["Sweep 2 flues, fit bird guard", "Replace 6 slates, repoint ridge", "Trace leak, clear gutters"])
    fields = [(ui(rng, k, ["客户"], ["Customer"]), d[4]), (ui(rng, k, ["地址"], ["Address"]), pick(rng, k, *STREETS157)),
              (ui(rng, k, ["工作内容"], ["Work"]), work), (ui(rng, k, ["师傅"], ["Operative"]), d[5]),
              (ui(rng, k, ["上门日期"], ["Visit date"]), pick(rng, k, ["9/26 上午"], ["26/9 am"]))]
    y = jy + 70
    for label, value in fields:
        c.text(jx + 20, y, label, 12, (110, 110, 116), "chrome")
        pen_text(c, HAND157, jx + 20, y + 18, in_pen(c, HAND157, fit, value, 18, jw - 40), 18, pen, "meta")
        c.rect(jx + 20, y + 48, jw - 40, 1, (200, 200, 204))
        y += 62
    c.text(jx + 20, y + 6, ui(rng, k, ["客户签字"], ["Customer signature"]), 12, (110, 110, 116), "chrome")
    c.draw.line([(c.px(jx + 40 + i * 14), c.px(y + 48 + (8 if i % 2 else -6))) for i in range(12)], fill=pen, width=max(1, c.px(1.6)))
    # a slate and a pen left on the desk
    slate(c, 640, 620, 190, 130)
    c.draw.line([(c.px(860), c.px(640)), (c.px(975), c.px(770))], fill=(30, 30, 36), width=c.px(9))
    c.draw.line([(c.px(860), c.px(640)), (c.px(874), c.px(656))], fill=(200, 200, 206), width=c.px(9))
    photographed(c, rng)
    return c, k["truth"]


def cx_job_record(rng, scale, fonts):
    """The firm's job system open on an internal request: a wind warning across the top, the record's label and
    value rows (requested by the asker, her crew, a linked job with its customer, assigned to the designer, approved
    by the boss, the size and the date needed), the notes with the request and the attachments; down the right the
    crews out today with their leads, and a comment @-mentioning the designer."""
    k = content157(rng, *novel.item(rng, RECORD157), no_size=0.1, no_deadline=0.1)
    c = Canvas(1300, 800, scale, (240, 242, 245), fonts)
    fg, grey, rule = (28, 32, 40), (108, 114, 126), (220, 223, 228)
    accent = rng.choice([(214, 92, 32), (30, 96, 170), (20, 120, 96)])
    d = k["decoys"]
    me = d[5]
    nav = 210
    c.rect(0, 0, nav, c.h, (30, 34, 42))
    c.rect(20, 18, 26, 22, accent, radius=4)
    c.text(56, 18, ui(rng, k, ["屋顶通"], ["RoofDesk"]), 17, (255, 255, 255), "chrome", bold=True)
    items = ui(rng, k, [["今日排班", "工单", "客户", "报价", "内部需求", "车辆与设备", "报表"]],
               [["Dispatch", "Jobs", "Customers", "Quotes", "Internal requests", "Vans & kit", "Reports"]])
    for i, m in enumerate(items):
        if i == 4:
            c.rect(0, 74 + i * 44, nav, 40, (48, 54, 66))
            c.rect(0, 74 + i * 44, 4, 40, accent)
        c.text(26, 84 + i * 44, m, 14, (226, 230, 236) if i == 4 else (160, 166, 178), "chrome", bold=i == 4)
    c.rect(nav, 0, c.w - nav, 54, (255, 255, 255))
    no = "REQ-%04d" % rng.randrange(200, 9999)
    c.text(nav + 24, 18, ui(rng, k, ["内部需求 / {n}"], ["Internal requests / {n}"]).format(n=no), 13, grey, "chrome")
    face(c, c.w - 48, 11, 32, me)
    c.text_right(c.w - 58, 18, me, 13, fg, "meta")
    # the wind warning
    c.rect(nav, 54, c.w - nav, 42, (255, 241, 204))
    c.rect(nav, 95, c.w - nav, 1, (236, 206, 140))
    c.draw.polygon([(c.px(nav + 26), c.px(84)), (c.px(nav + 46), c.px(84)), (c.px(nav + 36), c.px(66))], fill=(214, 140, 20))
    c.text(nav + 56, 65, ui(rng, k, ["大风预警：明天 14:00 起阵风 7 级，屋面作业请改期"],
                            ["Wind warning: gusts to 45 mph from 2pm tomorrow, move roof work"]), 13, (110, 70, 0), "chrome", bold=True)
    c.text_right(c.w - 24, 66, ui(rng, k, ["查看排班"], ["View schedule"]), 13, (150, 96, 0), "chrome")
    # the record
    px, py, pw = nav + 24, 116, 660
    c.rect(px, py, pw, c.h - py - 20, (255, 255, 255), radius=6, outline=rule)
    c.text(px + 24, py + 20, no, 19, fg, "meta", bold=True)
    chip(c, px + 36 + c.width(no, 19, True), py + 23, ui(rng, k, ["待约档期"], ["Not booked in yet"]), 12, (255, 255, 255), accent, "chrome")
    c.text(px + 24, py + 56, fit(c, capital(k["deliverable"]), 16, pw - 48), 16, fg, "meta")
    c.rect(px + 24, py + 88, pw - 48, 1, rule)
    crew = pick(rng, k, ["屋面二组", "烟囱清扫队", "维修一组"], ["Roofing crew 2", "Sweeps", "Repairs crew 1"])
    street = pick(rng, k, *STREETS157)
    job = ui(rng, k, ["J-{n} · {c} · {s}"], ["J-{n} · {c} · {s}"]).format(n=rng.randrange(1000, 9999), c=d[4], s=street)
    rows = [(ui(rng, k, ["申请人"], ["Requested by"]), k["asker"], "sender"),
            (ui(rng, k, ["班组"], ["Crew"]), crew, "meta"),
            (ui(rng, k, ["关联工单"], ["Linked job"]), job, "meta"),
            (ui(rng, k, ["负责人"], ["Assigned to"]), d[0], "meta"),
            (ui(rng, k, ["审批人"], ["Approved by"]), d[1], "meta"),
            (ui(rng, k, ["成品尺寸"], ["Size"]), dash(k["size_text"]), "body"),
            (ui(rng, k, ["需要日期"], ["Needed by"]), dash(due(k)), "body")]
    lab = 130
    y = face_rows(c, px + 24, py + 104, rows, (k["asker"], d[0], d[1]), lab, pw - lab - 60, fg, grey, step=36)
    c.rect(px + 24, y + 4, pw - 48, 1, rule)
    y += 20
    c.text(px + 24, y, ui(rng, k, ["说明"], ["Notes"]), 14, grey, "chrome")
    why = pick(rng, k, ["上回{n}家的活儿，半条街都过来打听，咱们的东西得像样点。", "新来了两个学徒，好些东西要重新印。"],
               ["On the {n} job half the street came asking about us, so our things ought to look smart.",
                "We've two new apprentices starting, so a lot wants reprinting."]).format(n=d[4])
    c.rect(px + 24, y + 26, pw - 48, 150, (250, 251, 252), radius=4, outline=rule)
    yy = lines_at(c, px + 38, y + 38, why, 14, fg, "meta", pw - 76, 1.6)
    lines_at(c, px + 38, yy, asked(rng, k, size=False, deadline=False), 14, fg, "body", pw - 76, 1.6)
    y += 196
    for i, f in enumerate(ui(rng, k, [["现场照片_左侧.jpg", "旧版.pdf"]], [["site_photo_left.jpg", "what_we_had.pdf"]])):
        c.rect(px + 24 + i * 220, y, 206, 40, (255, 255, 255), radius=6, outline=rule)
        c.rect(px + 34 + i * 220, y + 9, 18, 22, (90, 150, 220) if i == 0 else (219, 68, 55), radius=3)
        c.text(px + 62 + i * 220, y + 11, fit(c, f, 12, 140), 12, fg, "meta")
    # the crews out today
    sx = px + pw + 20
    sw = c.w - sx - 24
    c.rect(sx, py, sw, 330, (255, 255, 255), radius=6, outline=rule)
    c.text(sx + 18, py + 18, ui(rng, k, ["今日班组"], ["Crews out today"]), 15, fg, "chrome", bold=True)
    crews = ui(rng, k, [["屋面一组", "烟囱清扫队", "维修二组"]], [["Roofing crew 1", "Sweeps", "Repairs crew 2"]])
    leads = [d[2], d[3], others157(rng, k, 1)[0]]
    states = ui(rng, k, [[("屋面上", (40, 150, 90)), ("路上", (214, 140, 20)), ("已收工", (120, 126, 138))]],
                [[("On a roof", (40, 150, 90)), ("Travelling", (214, 140, 20)), ("Finished", (120, 126, 138))]])
    y = py + 54
    for i, (name, lead) in enumerate(zip(crews, leads)):
        face(c, sx + 18, y, 30, lead)
        c.text(sx + 58, y - 2, name, 13, fg, "meta", bold=True)
        c.text(sx + 58, y + 18, fit(c, lead, 12, sw - 170), 12, grey, "meta")
        label, colour = states[i]
        cw = c.width(label, 11) + 12
        chip(c, sx + sw - 18 - cw, y + 2, label, 11, (255, 255, 255), colour, "chrome")
        c.text(sx + 58, y + 38, fit(c, pick(rng, k, *STREETS157), 12, sw - 80), 12, grey, "meta")
        y += 84
    # a comment
    cy = py + 346
    c.rect(sx, cy, sw, c.h - cy - 20, (255, 255, 255), radius=6, outline=rule)
    c.text(sx + 18, cy + 18, ui(rng, k, ["评论"], ["Comments"]), 15, fg, "chrome", bold=True)
    face(c, sx + 18, cy + 54, 28, d[3])
    c.text(sx + 56, cy + 52, fit(c, d[3], 13, sw - 150), 13, fg, "meta", bold=True)
    c.text_right(sx + sw - 18, cy + 53, when157(rng, k), 11, grey, "time")
    note = "@%s %s" % (d[0], pick(rng, k, ["旧文件在共享盘「班组」文件夹里", "字放大点，梯子上也要看得清"],
                                   ["the old files are in the Crews folder on the drive",
                                    "keep the words big enough to read from a ladder"]))
    lines_at(c, sx + 56, cy + 76, note, 13, fg, "meta", sw - 74, 1.5)
    c.rect(sx + 18, c.h - 76, sw - 36, 38, (255, 255, 255), radius=6, outline=rule)
    c.text(sx + 30, c.h - 66, ui(rng, k, ["写评论…"], ["Add a comment…"]), 13, grey, "chrome")
    return c, k["truth"]


def cx_board_card(rng, scale, fonts):
    """The design board of cards (new, queued, in design, to check, done), dimmed behind one card opened over it: the
    card's title and list, "created by" the asker, its members, labels and due date, the description with the
    request, a photo attached, and its activity (the designer's comment, a colleague's @-mentioning another, who
    added whom, and the asker's adding the card); the card's buttons down its right."""
    k = content157(rng, *novel.item(rng, BOARD157), no_size=0.1, no_deadline=0.15)
    base = rng.choice([(0, 121, 191), (81, 152, 57), (176, 70, 50), (94, 74, 160)])
    c = Canvas(1320, 840, scale, mix(base, (0, 0, 0), 0.55), fonts)
    d = k["decoys"]
    shade = 0.55  # the board under the open card is dimmed

    def dim(colour):
        return mix(colour, (0, 0, 0), shade)

    board = ui(rng, k, ["设计需求板"], ["Design requests"])
    c.rect(0, 0, c.w, 48, dim(mix(base, (0, 0, 0), 0.25)))
    c.text(18, 13, board, 17, dim((255, 255, 255)), "chrome", bold=True)
    lists = ui(rng, k, [["新需求", "排队中", "设计中", "待确认", "已完成"]], [["New", "Queued", "In design", "To check", "Done"]])
    titles = pick(rng, k, [["雨季防漏宣传单", "车队加油卡套", "年会抽奖券", "屋脊瓦样品卡", "师傅工牌", "新版发票抬头", "仓库安全标识", "报价邮件签名"]],
                  [["Leak check leaflet", "Fuel card wallets", "Christmas raffle tickets", "Ridge tile sample card", "Staff ID badges",
                    "Invoice header", "Yard safety signs", "Quote email signature"]])
    owners = [d[1], d[2], d[3], d[4], d[5]] + others157(rng, k, 2)
    cw = 246
    mw = 820
    mx, my = 234, 40  # the open card hides the middle lists and leaves the first's and the last's words clear
    mh = c.h - 60
    for i, name in enumerate(lists):
        x = 12 + i * (cw + 12)
        if x >= mx and x + cw <= mx + mw:
            continue
        c.rect(x, 60, cw, c.h - 80, dim((235, 236, 240)), radius=10)
        c.text(x + 12, 72, name, 14, dim((40, 44, 52)), "chrome", bold=True)
        y = 102
        cards = [(titles[(i * 2 + j) % len(titles)], owners[(i + j) % len(owners)]) for j in range(1 + (i + 1) % 3)]
        if i == 0:
            cards.insert(0, (capital(k["deliverable"]), k["asker"]))
        for title, who in cards:
            tl = wrap(c, title, 13, cw - 60)
            h = 50 + 18 * len(tl)
            c.rect(x + 8, y, cw - 16, h, dim((255, 255, 255)), radius=8)
            for j, line in enumerate(tl):
                c.text(x + 18, y + 10 + j * 18, line, 13, dim((30, 32, 38)), "meta")
            c.circle(x + cw - 40, y + h - 30, 22, dim(gen.AVATARS[sum(map(ord, who)) % len(gen.AVATARS)]))
            y += h + 8
    # the open card
    fg, grey, rule = (23, 43, 77), (94, 108, 132), (223, 225, 230)
    c.rect(mx, my, mw, mh, (244, 245, 247), radius=12)
    c.text_right(mx + mw - 20, my + 14, "×", 22, grey, "chrome")
    x = mx + 56
    w = 540
    c.rect(mx + 22, my + 26, 20, 16, None, outline=grey)
    c.text(x, my + 20, fit(c, capital(k["deliverable"]), 20, w), 20, fg, "meta", bold=True)
    c.text(x, my + 52, ui(rng, k, ["在列表「{l}」中"], ["in list {l}"]).format(l=lists[0]), 13, grey, "chrome")
    made = ui(rng, k, ["由 {n} 创建 · 9月25日 11:02"], ["Created by {n} · 25 Sep, 11:02"]).format(n=k["asker"])
    named(c, x, my + 74, made, k["asker"], 13, grey, "meta")
    y = my + 110
    c.text(x, y, ui(rng, k, ["成员"], ["Members"]), 12, grey, "chrome", bold=True)
    for j, m in enumerate((d[0], d[2])):
        face(c, x + j * 36, y + 22, 30, m)
    c.circle(x + 72, y + 22, 30, (223, 225, 230))
    c.text(x + 81, y + 25, "+", 16, grey, "chrome")
    lx = x + 140
    c.text(lx, y, ui(rng, k, ["标签"], ["Labels"]), 12, grey, "chrome", bold=True)
    xx = lx
    for label, colour in ui(rng, k, [[("印刷", (97, 189, 79)), ("急", (235, 90, 70))], [("线上", (0, 121, 191))]],
                            [[("Print", (97, 189, 79)), ("Urgent", (235, 90, 70))], [("Online", (0, 121, 191))]]):
        xx = chip(c, xx, y + 26, label, 12, (255, 255, 255), colour, "chrome")
    if k["deadline_text"]:
        dx = max(xx + 24, lx + 160)
        if dx + c.width(due(k), 12) + 12 > x + w:  # a long date goes under the members, as the card wraps its blocks
            dx, y = x, y + 62
        c.text(dx, y, ui(rng, k, ["到期日"], ["Due date"]), 12, grey, "chrome", bold=True)
        chip(c, dx, y + 26, due(k), 12, fg, (223, 225, 230), "body")
    y += 76
    c.text(x - 34, y, "≡", 18, grey, "chrome")
    c.text(x, y, ui(rng, k, ["描述"], ["Description"]), 16, fg, "chrome", bold=True)
    y = lines_at(c, x, y + 32, asked(rng, k, deadline=False, joined=rng.random() < 0.6), 14, fg, "body", w, 1.6) + 14
    c.text(x, y, ui(rng, k, ["附件"], ["Attachments"]), 16, fg, "chrome", bold=True)
    y += 32
    roof(c, x, y, 112, 76, rng.choice(TILES), (176, 204, 228))
    c.text(x + 128, y + 8, pick(rng, k, ["现在用的那版.jpg", "旧版拍照.jpg"], ["current_one.jpg", "what_we_use_now.jpg"]), 13, fg, "meta", bold=True)
    c.text(x + 128, y + 30, ui(rng, k, ["9月25日 11:03 添加"], ["Added 25 Sep, 11:03"]), 12, grey, "time")
    y += 98
    for j in range(3):  # the activity's icon
        c.rect(x - 34, y + 5 + j * 5, 16 - j * 4, 2, grey)
    c.text(x, y, ui(rng, k, ["动态"], ["Activity"]), 16, fg, "chrome", bold=True)
    y += 32
    face(c, x - 38, y, 30, d[0])
    c.rect(x, y, w, 36, (255, 255, 255), radius=6, outline=rule)
    c.text(x + 12, y + 9, ui(rng, k, ["写评论…"], ["Write a comment…"]), 13, grey, "chrome")
    y += 52
    entries = [(d[0], pick(rng, k, ACKS157, EN_ACKS157), ui(rng, k, ["11:40"], ["11:40 AM"]), True),
               (d[4], "@%s %s" % (d[3], pick(rng, k, ["价目表上的电话换新号了没？", "去年印的那批还剩两箱"],
                                              ["has the phone number on the price list changed?", "two boxes of last year's are left"])),
                ui(rng, k, ["11:26"], ["11:26 AM"]), True),
               (d[1], ui(rng, k, ["{a} 把 {b} 加入了此卡片"], ["{a} added {b} to this card"]).format(a=d[1], b=d[0]),
                ui(rng, k, ["11:10"], ["11:10 AM"]), False),
               (k["asker"], ui(rng, k, ["{a} 将此卡片添加到 {l}"], ["{a} added this card to {l}"]).format(a=k["asker"], l=lists[0]),
                ui(rng, k, ["11:02"], ["11:02 AM"]), False)]
    for who, text, when, said in entries:
        if y + (66 if said else 40) > my + mh - 10:
            break
        face(c, x - 38, y, 30, who)
        if said:
            c.text(x, y, who, 13, fg, "meta", bold=True)
            c.text(x + c.width(who, 13, True) + 10, y + 1, when, 11, grey, "time")
            c.rect(x, y + 22, w, 32, (255, 255, 255), radius=6, outline=rule)
            c.text(x + 10, y + 29, fit(c, text, 13, w - 20), 13, fg, "meta")
            y += 68
        else:
            named(c, x, y + 6, fit(c, text, 13, w - 90), k["asker"], 13, fg, "meta")
            c.text_right(x + w, y + 7, when, 11, grey, "time")
            y += 40
    # the card's buttons
    bx = mx + mw - 200
    y = my + 110
    for head, buttons in ((ui(rng, k, ["添加到卡片"], ["Add to card"]), ui(rng, k, [["成员", "标签", "清单", "日期", "附件"]],
                                                                         [["Members", "Labels", "Checklist", "Dates", "Attachment"]])),
                          (ui(rng, k, ["操作"], ["Actions"]), ui(rng, k, [["移动", "复制", "归档"]], [["Move", "Copy", "Archive"]]))):
        c.text(bx, y, head, 12, grey, "chrome", bold=True)
        y += 24
        for b in buttons:
            c.rect(bx, y, 172, 32, (230, 232, 236), radius=4)
            c.text(bx + 14, y + 7, b, 13, fg, "chrome")
            y += 40
        y += 16
    return c, k["truth"]


def cx_site_invite(rng, scale, fonts):
    """A calendar's working week (sweeps, surveys at customers' houses, the weekly huddle, the crews' names on
    some) with an invitation the designer has not answered open over it: "X invited you" by the asker, the
    meeting's time and place, the guests and how they answered, and the request in its notes; the meeting's own
    time is not the deadline."""
    k = content157(rng, *novel.item(rng, INVITE157))
    c = Canvas(1280, 820, scale, (255, 255, 255), fonts)
    fg, grey, rule = (32, 33, 36), (95, 99, 104), (226, 228, 232)
    accent = rng.choice([(26, 115, 232), (11, 128, 67), (213, 0, 0)])
    d = k["decoys"]
    me = d[0]
    c.rect(0, 0, c.w, 60, (255, 255, 255))
    c.rect(0, 60, c.w, 1, rule)
    c.rect(24, 18, 26, 26, accent, radius=4)
    c.text(31, 22, "25", 11, (255, 255, 255), "chrome", bold=True)
    c.text(62, 18, ui(rng, k, ["日历"], ["Calendar"]), 20, fg, "chrome")
    c.rect(190, 14, 70, 34, (255, 255, 255), radius=6, outline=(200, 203, 208))
    c.text(206, 21, ui(rng, k, ["今天"], ["Today"]), 14, fg, "chrome")
    c.text(280, 18, "<   >", 18, grey, "chrome")
    c.text(340, 18, ui(rng, k, ["2025年9月"], ["September 2025"]), 20, fg, "chrome")
    c.rect(c.w - 190, 14, 80, 34, (255, 255, 255), radius=6, outline=(200, 203, 208))
    c.text(c.w - 174, 21, ui(rng, k, ["周"], ["Week"]), 14, fg, "chrome")
    c.draw.polygon([(c.px(c.w - 128), c.px(28)), (c.px(c.w - 118), c.px(28)), (c.px(c.w - 123), c.px(34))], fill=grey)
    face(c, c.w - 50, 14, 32, me)
    # the month and the calendars
    lw = 240
    c.rect(16, 76, 120, 44, (255, 255, 255), radius=22, outline=rule)
    c.text(40, 88, ui(rng, k, ["+ 新建"], ["+ Create"]), 14, fg, "chrome")
    c.text(24, 140, ui(rng, k, ["2025年9月"], ["September 2025"]), 13, fg, "chrome", bold=True)
    heads = ui(rng, k, [["一", "二", "三", "四", "五", "六", "日"]], [["M", "T", "W", "T", "F", "S", "S"]])
    for i, h in enumerate(heads):
        c.text(28 + i * 29, 166, h, 11, grey, "chrome")
    for day in range(1, 31):
        i = day - 1  # the first of September 2025 is a Monday
        xx, yy = 24 + (i % 7) * 29, 190 + (i // 7) * 26
        if day == 25:
            c.circle(xx - 2, yy - 5, 24, accent)
        c.text(xx + (4 if day < 10 else 0), yy, str(day), 11, (255, 255, 255) if day == 25 else fg, "chrome")
    c.text(24, 360, ui(rng, k, ["我的日历"], ["My calendars"]), 13, fg, "chrome", bold=True)
    cals = [(me, accent), (ui(rng, k, ["班组排班"], ["Crew rota"]), (230, 124, 115)), (ui(rng, k, ["节假日"], ["Holidays"]), (51, 182, 121))]
    for i, (name, colour) in enumerate(cals):
        c.rect(26, 390 + i * 30, 16, 16, colour, radius=3)
        c.text(52, 389 + i * 30, fit(c, name, 13, lw - 70), 13, fg, "meta" if i == 0 else "chrome")
    # the week
    gx = lw + 20
    top, hour = 130, 58
    colw = (c.w - gx - 16) / 5
    days = ui(rng, k, [["周一", "周二", "周三", "周四", "周五"]], [["MON", "TUE", "WED", "THU", "FRI"]])
    for i, name in enumerate(days):
        x = gx + i * colw
        c.text(x + 12, 74, name, 11, accent if i == 3 else grey, "chrome")
        if i == 3:
            c.circle(x + 8, 90, 34, accent)
        c.text(x + 14, 96, str(22 + i), 18, (255, 255, 255) if i == 3 else fg, "chrome")
        c.rect(x, 122, 1, c.h - 122, rule)
    for j in range(11):
        y = top + j * hour
        c.text_right(gx - 8, y - 7, "%d:00" % (7 + j) if not k["ui_en"] else "%d %s" % ((6 + j) % 12 + 1, "AM" if j < 5 else "PM"), 10,
                     grey, "time")
        c.rect(gx, y, c.w - gx - 16, 1, rule)
    street = pick(rng, k, *STREETS157)
    events = [(0, 8, 2, pick(rng, k, ["烟囱清扫 · {s}"], ["Sweep · {s}"]).format(s=street), d[2], (3, 155, 229)),
              (1, 9.5, 1.5, pick(rng, k, ["屋面勘查 · {n}家"], ["Roof survey · {n}'s"]).format(n=d[4]), d[3], (230, 124, 115)),
              (2, 8, 1, ui(rng, k, ["班组周会"], ["Crew huddle"]), None, (51, 182, 121)),
              (3, 13, 2, pick(rng, k, ["学徒培训：安全带"], ["Apprentices: harness training"]), d[1], (246, 191, 38)),
              (2, 14, 1, pick(rng, k, ["和{n}对账"], ["Accounts with {n}"]).format(n=d[5]), None, (142, 36, 170)),
              (0, 15, 1.5, pick(rng, k, ["烟囱清扫 · 槐荫路3号"], ["Sweep · 3 Kiln Lane"]), d[2], (3, 155, 229)),
              (3, 8.5, 1.5, pick(rng, k, ["烟囱清扫 · 石碾街8号"], ["Sweep · 8 Mill Hey"]), d[2], (3, 155, 229)),
              (4, 9, 2, pick(rng, k, ["屋面维修 · 南坡巷27号"], ["Roof repair · 27 Steeple Walk"]), others157(rng, k, 1)[0],
               (230, 124, 115))]
    # the invitation, not yet answered, and its card beside it
    ex, ey = gx + 4 * colw + 4, top + (16 - 7) * hour + 2
    title = pick(rng, k, ["{d}的事碰一下", "{d}的事当面说说"], ["Quick chat: {d}", "{D} - ideas"]).format(d=k["deliverable"], D=capital(k["deliverable"]))
    pw = 450
    body = asked(rng, k, joined=rng.random() < 0.6)
    blines = wrap(c, body, 14, pw - 80)
    ph = 384 + 22 * len(blines)
    px = ex - pw - 14
    py = max(70, min(ey - 180, c.h - ph - 14))
    for day, start, length, title_, who, colour in events:
        x, y = gx + day * colw + 4, top + (start - 7) * hour + 2
        if x < px + pw + 6 and x + colw - 10 > px and y < py + ph + 6 and y + length * hour > py:
            continue  # under the card
        c.rect(x, y, colw - 10, length * hour - 4, colour, radius=5)
        c.text(x + 8, y + 6, fit(c, title_, 12, colw - 26), 12, (255, 255, 255), "meta", bold=True)
        if who and length > 1:
            c.text(x + 8, y + 26, fit(c, who, 11, colw - 26), 11, (255, 255, 255), "meta")
    c.rect(ex, ey, colw - 10, hour / 2 - 4, (255, 255, 255), radius=5, outline=accent)  # not yet answered: outlined
    c.text(ex + 8, ey + 5, fit(c, title, 11, colw - 26), 11, accent, "meta")
    c.rect(px + 3, py + 5, pw, ph, (200, 202, 208), radius=10)
    c.rect(px, py, pw, ph, (255, 255, 255), radius=10, outline=rule)
    c.text_right(px + pw - 16, py + 8, "×", 20, grey, "chrome")
    y = py + 40
    c.rect(px + 24, y + 4, 14, 14, accent, radius=3)
    c.text(px + 52, y, fit(c, title, 18, pw - 76), 18, fg, "meta")
    c.text(px + 52, y + 30, ui(rng, k, ["9月26日 周五 · 16:00–16:30"], ["Friday, 26 September · 4:00 – 4:30pm"]), 13, grey, "time")
    c.text(px + 52, y + 52, pick(rng, k, ["料场办公室", "库房二楼"], ["Yard office", "Upstairs at the store"]), 13, grey, "meta")
    y += 86
    face(c, px + 20, y - 2, 24, k["asker"])
    invite = ui(rng, k, ["{n} 邀请你参加"], ["{n} invited you"]).format(n=k["asker"])
    named(c, px + 52, y, fit(c, invite, 14, pw - 76), k["asker"], 14, fg, "meta", bold=True)
    y += 34
    guests = [(d[2], ui(rng, k, ["已接受"], ["Yes"])), (d[3], ui(rng, k, ["待定"], ["Maybe"])), (d[1], ui(rng, k, ["未回复"], ["Awaiting"]))]
    c.text(px + 52, y, ui(rng, k, ["{n} 位受邀人"], ["{n} guests"]).format(n=len(guests) + 2), 13, fg, "chrome")
    c.text(px + 52, y + 18, ui(rng, k, ["1 人接受，1 人待定"], ["1 yes, 1 maybe"]), 11, grey, "chrome")
    y += 44
    for who, answer in guests:
        face(c, px + 52, y, 22, who)
        c.text(px + 84, y + 2, fit(c, who, 13, pw - 200), 13, fg, "meta")
        c.text_right(px + pw - 24, y + 3, answer, 11, grey, "chrome")
        y += 28
    y += 8
    c.rect(px + 24, y, pw - 48, 1, rule)
    y += 14
    for line in blines:
        c.text(px + 52, y, line, 14, fg, "body")
        y += 22
    y = py + ph - 48
    c.rect(px, y - 8, pw, 1, rule)
    c.text(px + 24, y + 6, ui(rng, k, ["参加？"], ["Going?"]), 13, fg, "chrome")
    xx = px + 100
    for b in ui(rng, k, [["是", "否", "待定"]], [["Yes", "No", "Maybe"]]):
        bw = c.width(b, 13) + 28
        c.rect(xx, y, bw, 30, (255, 255, 255), radius=15, outline=(200, 203, 208))
        c.text(xx + 14, y + 6, b, 13, fg, "chrome")
        xx += bw + 10
    return c, k["truth"]


def cx_notice_shade(rng, scale, fonts):
    """A phone's notification shade pulled down over the home screen: the clock and date, the quick tiles and the
    brightness bar, then the stacked notifications: the crew's group chat with its newest messages as "name: text"
    (the asker's with the request among them), a wind warning, a missed call, a supplier's mail and tomorrow's job
    with its customer; "Clear all" at the foot."""
    k = content157(rng, *novel.item(rng, SHADE157))
    dark = rng.random() < 0.6
    bg, card, fg, grey = ((22, 24, 28), (44, 47, 54), (236, 238, 242), (160, 166, 176)) if dark else \
        ((232, 236, 242), (252, 252, 254), (28, 30, 36), (100, 106, 118))
    accent = rng.choice([(120, 170, 250), (110, 200, 160), (250, 170, 110)]) if dark else rng.choice([(40, 100, 220), (20, 130, 90)])
    c = Canvas(390, 844, scale, bg, fonts)
    d = k["decoys"]
    sep = ": " if k["ui_en"] else "："
    c.text(22, 16, rng.choice(["14:26", "12:08", "16:51"]), 34, fg, "time")
    c.text(22, 62, ui(rng, k, ["9月25日 周四"], ["Thu, 25 September"]), 14, grey, "time")
    c.text_right(c.w - 20, 24, ui(rng, k, ["中国移动  %d%%"], ["EE  %d%%"]) % rng.randrange(18, 95), 12, grey, "chrome")
    tiles = ui(rng, k, [[("WLAN", "料场办公室"), ("蓝牙", "已连接"), ("手电筒", "关闭"), ("勿扰", "关闭")]],
               [[("Wi-Fi", "Yard office"), ("Bluetooth", "Van 2"), ("Torch", "Off"), ("Do Not Disturb", "Off")]])
    for i, (name, state) in enumerate(tiles):
        x, y = 16 + (i % 2) * 182, 96 + (i // 2) * 70
        on = i < 2
        c.rect(x, y, 174, 60, accent if on else card, radius=30)
        c.circle(x + 14, y + 16, 28, mix(accent, (0, 0, 0), 0.3) if on else mix(card, fg, 0.15))
        ink = (20, 22, 26) if on else fg
        c.text(x + 52, y + 11, fit(c, name, 13, 112), 13, ink, "chrome", bold=True)
        c.text(x + 52, y + 31, fit(c, state, 11, 112), 11, ink if on else grey, "chrome")
    c.rect(16, 244, c.w - 32, 36, card, radius=18)
    c.rect(16, 244, (c.w - 32) * rng.uniform(0.4, 0.8), 36, mix(card, accent, 0.5), radius=18)
    y = 300
    x, w = 12, c.w - 24

    def head(app, when, colour, y):
        c.circle(x + 14, y + 14, 22, colour)
        c.text(x + 44, y + 17, "%s · %s" % (app, when), 11, grey, "chrome")
        return y + 46

    def chat(y, draw=True):
        cc = c if draw else Canvas(c.w, 1600, 1, bg, c.fonts_spec)
        top = y
        n = len(said)
        cc.text(x + 14, y + 46, group, 15, fg, "meta", bold=True)
        cc.text_right(x + w - 16, y + 48, count.format(n=n + 3), 11, grey, "chrome")
        yy = y + 74
        for who, text, role in said:
            yy = said_line(cc, x + 14, yy, who, text, 13, fg, role, w - 28, sep, k["asker"]) + 4
        yy += 10
        for i, b in enumerate(buttons):
            cc.text(x + 14 + i * 90, yy, b, 13, accent, "chrome", bold=True)
        return yy + 34 - top

    count = ui(rng, k, ["{n} 条新消息"], ["{n} new messages"])
    buttons = ui(rng, k, [["回复", "标为已读"]], [["Reply", "Mark as read"]])
    group = pick(rng, k, ["屋面三组（{n}）", "老师傅群（{n}）"], ["Roof crew 3 ({n})", "The lads ({n})"]).format(n=rng.randrange(6, 18))
    pieces = asked(rng, k, joined=rng.random() < 0.6).split("\n")
    said = [(d[1], pick(rng, k, CHATTER157, EN_CHATTER157), "meta")] + [(k["asker"], p, "body") for p in pieces] + \
        [(d[2], pick(rng, k, ["收到，我跟设计说过了", "上回那张我还留着"], ["I've mentioned it to design already", "I've still got the old one"]), "meta")]
    notes = ["chat", "wind", "call", "mail", "job"]
    if rng.random() < 0.5:
        notes[0], notes[1] = notes[1], notes[0]
    bottom = c.h - 70
    for kind in notes:
        if kind == "chat":
            h = chat(y, draw=False)
        else:
            h = 104 if kind != "call" else 134
        if y + h > bottom:
            continue
        c.rect(x, y, w, h, card, radius=22)
        if kind == "chat":
            head(ui(rng, k, ["工友聊"], ["Yardtalk"]), ui(rng, k, ["刚刚"], ["now"]), (7, 193, 96), y + 8)
            chat(y)
        elif kind == "wind":
            yy = head(ui(rng, k, ["天气"], ["Weather"]), ui(rng, k, ["20分钟前"], ["20m"]), (250, 180, 40), y + 8)
            c.text(x + 14, yy - 2, ui(rng, k, ["大风蓝色预警"], ["Yellow warning: wind"]), 14, fg, "meta", bold=True)
            c.text(x + 14, yy + 20, fit(c, ui(rng, k, ["明天午后阵风7级，注意高空作业安全"], ["Gusts to 45 mph tomorrow afternoon"]), 13, w - 28),
                   13, fg, "meta")
        elif kind == "call":
            yy = head(ui(rng, k, ["电话"], ["Phone"]), ui(rng, k, ["35分钟前"], ["35m"]), (60, 180, 90), y + 8)
            c.text(x + 14, yy - 2, ui(rng, k, ["未接来电"], ["Missed call"]), 14, fg, "chrome", bold=True)
            c.text(x + 14, yy + 20, fit(c, d[3], 13, w - 28), 13, fg, "meta")
            for i, b in enumerate(ui(rng, k, [["回拨", "发短信"]], [["Call back", "Message"]])):
                c.text(x + 14 + i * 100, yy + 50, b, 13, accent, "chrome", bold=True)
        elif kind == "mail":
            yy = head(ui(rng, k, ["邮件"], ["Mail"]), ui(rng, k, ["1小时前"], ["1h"]), (66, 133, 244), y + 8)
            c.text(x + 14, yy - 2, fit(c, d[4], 14, w - 28), 14, fg, "meta", bold=True)
            subject = pick(rng, k, ["发票：9月脚手架租赁", "铅皮和防水卷材报价"], ["Invoice: September scaffold hire", "Quote for lead and felt"])
            c.text(x + 14, yy + 20, fit(c, subject, 13, w - 28), 13, fg, "meta")
        else:
            yy = head(ui(rng, k, ["屋顶通"], ["RoofDesk"]), ui(rng, k, ["2小时前"], ["2h"]), (214, 92, 32), y + 8)
            c.text(x + 14, yy - 2, ui(rng, k, ["明天 08:00 · 烟囱清扫"], ["Tomorrow 8:00 · chimney sweep"]), 14, fg, "meta", bold=True)
            c.text(x + 14, yy + 20, fit(c, ui(rng, k, ["客户：{n}"], ["Customer: {n}"]).format(n=d[5]), 13, w - 28), 13, fg, "meta")
        y += h + 8
    c.text(20, c.h - 56, ui(rng, k, ["管理"], ["Manage"]), 13, fg, "chrome")
    clear = ui(rng, k, ["全部清除"], ["Clear all"])
    cw = c.width(clear, 13) + 28
    c.rect(c.w - 20 - cw, c.h - 62, cw, 30, card, radius=15)
    c.text(c.w - 6 - cw, c.h - 56, clear, 13, fg, "chrome")
    c.rect((c.w - 120) / 2, c.h - 14, 120, 4, grey, radius=2)
    return c, k["truth"]


LOOKS157 = {name[3:]: f for name, f in globals().items() if name.startswith("cx_")}


if __name__ == "__main__":
    novel.main_of(LOOKS157, "novel157.")
