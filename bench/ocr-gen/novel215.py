#!/usr/bin/python3 -B
"""A two-hundred-and-fifteenth group of screens, all from stained-glass studios and window restorers (the studio's
glaziers in a group chat on a phone with a removal sheet and a photo of a panel on the light box in it, the
studio's webmail in a browser open on a conversation with a parish's and an architect's earlier mails folded over
the newest, the studio's team channel on a desktop with a message's thread open beside it, the studio's board of
windows in hand with one card open over it, a window's survey report in an online document with its comment
column, the light box on the bench photographed with a works docket filled in by hand, a calendar open on a site
survey's invitation, a site visit's voice memo on a phone turned into a transcript by speaker), with names,
deliverables, asks, sizes, deadlines, labels and chatter of their own.

For evaluation only: these looks and this vocabulary are never trained or
tuned on, so the score on them is a check of how far the engine reads screens
it was not fitted to. Keep this file out of every training command; score
the set once.

  /usr/bin/python3 -B novel215.py --out DIR [--seed novel215] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel215.<look>", held out), so score.py reads the set
unchanged.
"""

import math
import random

from PIL import Image, ImageDraw

import gen
import novel
from draw import Canvas
from novel import asked, capital, chip, dash, due, face, lines_at, mix, pick, wrap
from novel5 import comment_cards, fit, ruled_table, share_bar, timeline, ui
from novel16 import chat_end, chat_feed, face_rows, in_pen, named, pen_text, photographed
from novel118 import spoken
from novel130 import hide_under
from novel160 import line, poly
from novel205 import card_checks

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

COMMON215 = "程傅康乔赖阎萧"
RARE215 = "漆禤"
GIVEN215 = ["映棠", "琉珂", "晶澄", "彤窈", "璃安", "曦棂", "彩璎", "晞璃", "玥澄", "棂月", "映岑", "琉昀", "棂溪"]
EN_FIRST215 = ["Alphege", "Tysilio", "Juthwara", "Elwen", "Gerent", "Fremund", "Eanflaed", "Cyneburga"]
EN_LAST215 = ["Birtwhistle", "Mawson", "Walshaw", "Glassbrook", "Quarrier", "Leadham", "Glaisher", "Sheard", "Ridehalgh", "Goldthorpe"]
PINYIN215 = ["Cheng Yingtang", "Fu Liuke", "Kang Jingcheng", "Qiao Xiling", "Lai Caiying", "Xiao Yuecheng"]

ASKS215 = ["工作室想托设计出一份{d}", "{d}这回还得请设计出马", "劳烦设计的同事绘一个{d}", "能不能请设计帮我们拼一个{d}"]
EN_ASKS215 = ["Could design piece together a {d}?", "Would design be able to draw up a {d}?",
              "We'd be grateful if design could make a {d}", "Is there any hope of design producing a {d}?"]
# what goes on scaffolds and in porches is measured large, tags and labels small, cards a little larger, plaques in
# brass or slate, leaflets and reports as pages, posts in pixels
LARGE215 = ([("宽3.4米 高1.6米", "3.4m×1.6m"), ("260×95厘米", "260cm×95cm"), ("2250×840mm", "2250mm×840mm"), ("A1 竖版 覆膜", "A1")],
            [("3.4 m wide by 1.6 m high", "3.4m×1.6m"), ("260 x 95 cm", "260cm×95cm"), ("2250 x 840 mm", "2250mm×840mm"),
             ("A1 upright, laminated", "A1")])
SMALL215 = ([("58×34毫米", "58mm×34mm"), ("9.4×6.2cm", "9.4cm×6.2cm"), ("72×40毫米", "72mm×40mm")],
            [("58 x 34 mm", "58mm×34mm"), ("9.4 by 6.2 cm", "9.4cm×6.2cm"), ("72 by 40 mm", "72mm×40mm")])
CARD215 = ([("A6 亚光卡", "A6"), ("128×76毫米", "128mm×76mm")], [("A6, on matt card", "A6"), ("128 x 76 mm", "128mm×76mm")])
PLAQUE215 = ([("320×180毫米 黄铜", "320mm×180mm"), ("450×150mm 石板", "450mm×150mm")],
             [("320 x 180 mm in brass", "320mm×180mm"), ("450 by 150 mm in slate", "450mm×150mm")])
ROUNDEL215 = ([("450×450毫米", "450mm×450mm"), ("38×38厘米", "38cm×38cm")], [("450 x 450 mm", "450mm×450mm"), ("38 by 38 cm", "38cm×38cm")])
PAGE215 = ([("A5 四页 骑马钉", "A5"), ("186×186毫米 方册", "186mm×186mm"), ("A4 双折 四面", "A4")],
           [("A5, four pages, stapled", "A5"), ("186 x 186 mm, square", "186mm×186mm"), ("A4, one fold, four sides", "A4")])
SCREEN215 = ([("1184*1480 竖图", "1184×1480"), ("1720*660 横图", "1720×660"), ("1152*1436", "1152×1436")],
             [("1184 x 1480 px", "1184×1480"), ("1720 by 660 pixels", "1720×660"), ("1152 x 1436, portrait", "1152×1436")])
# what each look's asker is most likely to want, each with the sizes it is measured in
CHAT215 = [(("开放工作室日海报", "开放工作室日"), ("poster for our light box evening", "light box evening"), [LARGE215, SCREEN215]),
           (("花窗捐赠芳名牌", "芳名牌"), ("window donors' plaque", "donors' plaque"), [PLAQUE215]),
           (("灯箱前的修复日记系列图", "修复日记"), ("series of posts from the light box", "from the light box"), [SCREEN215])]
MAIL215 = [(("花窗祝福礼单张", "祝福礼单张"), ("printed order for the window's blessing", "window's blessing"), [PAGE215]),
           (("门廊花窗故事板", "花窗故事板"), ("porch board telling the window's story", "window's story"), [LARGE215]),
           (("募捐感谢卡", "募捐感谢卡"), ("appeal thank-you card", "appeal thank-you card"), [CARD215])]
CHANNEL215 = [(("工作室官网头图", "官网头图"), ("studio website banner", "studio website"), [SCREEN215]),
              (("玻璃色样吊签", "色样吊签"), ("set of glass colour tags", "glass colour tags"), [SMALL215]),
              (("玻璃彩绘一日课海报", "一日课"), ("glass painting day-course poster", "day-course"), [LARGE215, SCREEN215])]
BOARD215 = [(("脚手架遮布画面", "遮布画面"), ("artwork for the scaffold's debris netting", "debris netting"), [LARGE215]),
            (("修复期间告示", "修复期间告示"), ("notice that the window is away for repair", "away for repair"), [PAGE215, LARGE215]),
            (("拆窗编号签", "编号签"), ("set of panel numbering labels", "panel numbering"), [SMALL215])]
DOC215 = [(("勘查报告封皮", "报告封皮"), ("report cover for the window survey", "window survey"), [PAGE215]),
          (("花窗图解折页", "图解折页"), ("window trail leaflet", "window trail"), [PAGE215]),
          (("语音导览扫码牌", "扫码牌"), ("scan-to-listen sign for the window", "scan-to-listen"), [PLAQUE215])]
DOCKET215 = [(("画坊檐下挂牌", "檐下挂牌"), ("hanging sign for the workshop", "hanging sign"), [LARGE215, PLAQUE215]),
             (("纪念圆窗铭文排版", "圆窗铭文"), ("memorial roundel lettering", "roundel lettering"), [ROUNDEL215]),
             (("回装日说明卡", "回装日"), ("refitting day handout", "refitting day"), [CARD215, PAGE215])]
INVITE215 = [(("脚手架开放日邀请函", "脚手架开放日"), ("scaffold open day invitation", "scaffold open day"), [SCREEN215, CARD215]),
             (("花窗修缮公示画面", "修缮公示"), ("listed glazing works notice", "glazing works"), [LARGE215]),
             (("登架参观路线单", "登架参观"), ("scaffold climb route sheet", "climb route"), [PAGE215, SCREEN215])]
MEMO215 = [(("捐赠者名录页", "名录页"), ("page of window donors", "window donors"), [PAGE215]),
           (("修复前后并排图", "前后并排"), ("pair of photos, the window before and after", "window before and after"), [SCREEN215]),
           (("窗下铭牌", "窗下铭牌"), ("plaque to go under the window", "under the window"), [PLAQUE215])]

SIZE_FORMS215 = ["幅面请做{s}", "成品就按{s}吧", "尺寸照{s}走"]
EN_SIZE_FORMS215 = ["{s}, as measured", "{s} on the drawing", "{s} on the working drawing"]
DEADLINES215 = [("脚手架撤场前", "脚手架撤场"), ("5月23日上午十点半前", "5月23日上午十点半"), ("副主教视察前", "副主教视察"),
                ("花窗回装前", "花窗回装"), ("文保评审会前", "文保评审会"), ("圣灵降临主日前", "圣灵降临主日")]
EN_DEADLINES215 = [("before the scaffold is struck", "scaffold is struck"), ("by half past ten on the 23rd", "half past ten on the 23rd"),
                   ("ahead of the archdeacon's visit", "archdeacon's visit"), ("before the panels go back in", "panels go back in"),
                   ("by the heritage panel's meeting", "heritage panel's meeting"), ("before Pentecost Sunday", "Pentecost Sunday")]
DEADLINE_FORMS215 = ["最好{t}能落定", "{t}一定得到位", "{t}就得拿出来"]
EN_DEADLINE_FORMS215 = ["{t} by rights", "done {t} if we can", "finished {t}, all being well"]
CHATTER215 = ["六毫米的铅条又不够了", "窑还没凉透，别开门", "二号灯箱的灯管一直闪", "脚手架周四才搭得好", "油灰桶又没盖盖子"]
EN_CHATTER215 = ["We're short of 6 mm came again", "Kiln's still cooling, keep the door shut", "Light box two keeps flickering",
                 "Scaffold isn't up till Thursday", "Someone left the lid off the putty tub"]
ACKS215 = ["好，先把窗的测绘图发我", "收到，周末前出两个配色", "行，我照原窗的纹样来画", "没问题，上面的铭文谁来核对？"]
EN_ACKS215 = ["Sure, send me the window's survey drawing", "Two colourways by the weekend", "I'll work from the old window's pattern",
              "Happy to, who checks the inscription?"]


person215 = novel.person_of(EN_FIRST215, EN_LAST215, PINYIN215, ["Cheng", "Fu", "Kang"], RARE215, COMMON215, GIVEN215,
                            rare_share=0.02)


WORDS215 = dict(person=person215, asks=(ASKS215, EN_ASKS215), deadlines=(DEADLINES215, EN_DEADLINES215),
                size_forms=(SIZE_FORMS215, EN_SIZE_FORMS215), deadline_forms=(DEADLINE_FORMS215, EN_DEADLINE_FORMS215),
                mend=novel.as_written)


content215 = novel.content_of(WORDS215, EN_FIRST215, EN_LAST215)


def when215(rng, k):
    return ui(rng, k, ["刚刚", "11分钟前", "08:17", "昨天 17:54"], ["just now", "11 min ago", "8:17 AM", "Yesterday 5:54 PM"])


def others215(rng, k, n):
    """n more people of the screen (glaziers, churchwardens, architects) who are neither the asker nor a decoy."""
    return novel.others(rng, k, n, person215)


HAND215 = ("/usr/share/fonts/opentype/noto/NotoSansCJK-Medium.ttc", 2, "/usr/share/fonts/opentype/noto/NotoSansCJK-Medium.ttc", 2)
STUDIO215 = (["澄光彩窗工作室", "棂影玻璃画坊"], ["Lanternfold Glass Studio", "Mullbrook Stained Glass"])
STUDIO_MAIL215 = {"澄光彩窗工作室": "chengguang-glass.cn", "棂影玻璃画坊": "lingying-boli.cn",
                  "Lanternfold Glass Studio": "lanternfoldglass.co.uk", "Mullbrook Stained Glass": "mullbrookglass.co.uk"}
CHURCH215 = (["柿林巷礼拜堂", "芦汀圣保罗堂", "西溪老会堂", "榆湾天主堂"],
             ["St Sidwell's, Knapton Parva", "St Clether's, Lindley Magna", "St Winnoc's, Ebberston", "All Souls, Thornby Moor"])
WINDOW215 = (["北廊 N3", "东窗", "南耳堂 S5", "西门上方圆窗"], ["north aisle n3", "the east window", "south transept s5", "the west rose"])
LEAD = (46, 48, 52)
STONE = (196, 188, 170)
GLASS215 = [(172, 36, 46), (30, 74, 152), (216, 168, 48), (48, 124, 74), (116, 56, 138), (232, 222, 190), (198, 106, 38),
            (94, 150, 196)]


# ---------------------------------------------------------------- what the trade's pictures are drawn with

def panel(c, seed, x, y, w, h, palette, cols=4, rows=5, width=2.5, lead=LEAD):
    """A leaded panel: the glass cut into pieces of one colour each, a few halved on the slant, lead over every
    joint. Its own generator, so a look can measure and then draw it alike."""
    r = random.Random(seed)
    jx, jy = w / cols * 0.26, h / rows * 0.26
    pts = [[(x + i * w / cols + (r.uniform(-jx, jx) if 0 < i < cols else 0),
             y + j * h / rows + (r.uniform(-jy, jy) if 0 < j < rows else 0)) for i in range(cols + 1)] for j in range(rows + 1)]
    cuts = []
    for j in range(rows):
        for i in range(cols):
            a, b, cc, dd = pts[j][i], pts[j][i + 1], pts[j + 1][i + 1], pts[j + 1][i]
            if r.random() < 0.4:
                poly(c, [a, b, cc], r.choice(palette))
                poly(c, [a, cc, dd], r.choice(palette))
                cuts.append((a, cc))
            else:
                poly(c, [a, b, cc, dd], r.choice(palette))
    for row in pts:
        line(c, row, lead, width)
    for i in range(cols + 1):
        line(c, [row[i] for row in pts], lead, width)
    for a, b in cuts:
        line(c, [a, b], lead, width)
    c.rect(x, y, w, h, None, outline=lead)


def lancet(c, seed, x, y, w, h, palette, stone=STONE, cols=2, rows=6):
    """A lancet window: its leaded lights under a pointed head, the stone filling the spandrels."""
    panel(c, seed, x, y, w, h, palette, cols, rows, 2)
    spring = y + w * 0.866  # an equilateral arch springs a little under its span's height down

    def arc(cx, a0, a1):
        return [(cx + w * math.cos(math.radians(a)), spring - w * math.sin(math.radians(a)))
                for a in [a0 + (a1 - a0) * t / 12 for t in range(13)]]

    left, right = arc(x + w, 180, 120), arc(x, 60, 0)
    poly(c, [(x - 2, y - 2), (x - 2, spring)] + left + [(x + w / 2, y - 2)], stone)
    poly(c, [(x + w / 2, y - 2)] + right + [(x + w + 2, spring), (x + w + 2, y - 2)], stone)
    line(c, left + right, mix(stone, (0, 0, 0), 0.45), 2)


def light_box(c, x, y, w, h):
    """A light box switched on: its white glass glowing out from the middle, the frame round it."""
    c.rect(x - 10, y - 10, w + 20, h + 20, (70, 72, 78), radius=6)
    for i in range(6):
        c.rect(x + i * 3, y + i * 3, w - i * 6, h - i * 6, mix((228, 232, 236), (255, 255, 255), i / 5))


# ---------------------------------------------------------------- looks

def cx_glaziers_chat(rng, scale, fonts):
    """The studio's glaziers in a group chat on a phone: the bench lead @-mentioning a glazier about a removal,
    a removal sheet another shares in, chatter, then the asker (her name over her bubbles), a photo of a panel on
    the light box now and then, and the request; a glazier answers quoting her; the phone's owner writes on the
    right, unnamed. The oldest messages scroll away when the request would not fit."""
    k = content215(rng, *novel.item(rng, CHAT215))
    _, th = gen.theme(rng)
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey = th["text"], th["grey"]
    d = k["decoys"]
    studio = pick(rng, k, *STUDIO215)
    gen.status_bar(c, th, rng)
    title = ui(rng, k, ["{s}·玻璃组(%d)"], ["{s} glaziers (%d)"]).format(s=studio) % rng.randrange(7, 24)
    gen.title_bar(c, th, rng, 28, fit(c, title, 17, 236), "chrome")
    pieces = asked(rng, k, joined=rng.random() < 0.5).split("\n")
    palette = rng.sample(GLASS215, 5)
    seed = rng.randrange(1 << 30)
    sheet = (ui(rng, k, ["拆窗单 #%d"], ["Removal #%d"]) % rng.randrange(120, 980), pick(rng, k, *CHURCH215), pick(rng, k, *WINDOW215),
             ui(rng, k, ["共 {n} 块"], ["{n} panels"]).format(n=rng.randrange(6, 19)),
             ui(rng, k, ["脚手架：周四", "脚手架：下周一"], ["Scaffold: Thu", "Scaffold: next Mon"]),
             ui(rng, k, ["登记：{n}"], ["Entered by {n}"]).format(n=others215(rng, k, 1)[0]))
    items = [("time", ui(rng, k, ["周二 07:46"], ["Tue 7:46 AM"]), "time"),
             (d[1], "@%s %s" % (d[2], pick(rng, k, ["今天跟我去拆第三扇，带上编号笔", "车上的木箱够不够装十二块？"],
                                            ["you're with me taking out the third light today, bring the marker",
                                             "are there enough crates in the van for twelve panels?"])), "meta"),
             (d[4], "sheet", "meta"),
             (d[2], pick(rng, k, CHATTER215, EN_CHATTER215), "meta"),
             ("time", when215(rng, k), "time")]
    if rng.random() < 0.6:
        items.append((k["asker"], "photo", "meta"))
    items.append((k["asker"], pick(rng, k, ["来参观的人总问这扇窗的来历", "这次修复教会那边很看重"],
                                   ["Visitors keep asking about this window's story", "The parish are making a real occasion of this one"]),
                  "meta"))
    items += [(k["asker"], p, "body") for p in pieces]
    items.append((d[3], ui(rng, k, ["「{n}：{q}」\n"], ["\"{n}: {q}\"\n"]).format(n=k["asker"], q=fit(c, pieces[0], 11, 150))
                  + pick(rng, k, ACKS215, EN_ACKS215), "quote"))
    items.append(("me", pick(rng, k, ["我来画，周五给大家看", "我今晚就动笔"], ["Mine, you'll see it Friday", "I'll get the pencils out tonight"]),
                  "meta"))

    def photo(c, name, text, role, y):
        c.rect(56, y, 210, 150, (60, 62, 68), radius=6)
        light_box(c, 76, y + 20, 170, 110)
        panel(c, seed, 92, y + 30, 138, 90, palette, cols=4, rows=3)
        return y + 162

    def sheet_card(c, name, text, role, y):
        w = 262
        lines = [fit(c, sheet[1], 12, w - 100), fit(c, sheet[2], 12, w - 100)]
        h = 146
        c.rect(56, y, w, h, th["other"], radius=8)
        c.rect(66, y + 10, 64, 96, STONE, radius=3)
        lancet(c, seed + 1, 80, y + 16, 36, 84, palette)
        c.text(142, y + 12, sheet[0], 13, fg, "meta", bold=True)
        for j, ln in enumerate(lines):
            c.text(142, y + 34 + j * 18, ln, 12, fg, "meta")
        yy = y + 34 + 18 * len(lines)
        c.text(142, yy + 2, sheet[3], 12, grey, "meta")
        c.text(142, yy + 22, sheet[4], 12, grey, "time")
        c.rect(56, y + h - 24, w, 1, mix(th["other"], fg, 0.1))
        c.text(66, y + h - 19, fit(c, sheet[5], 11, w - 24), 11, grey, "meta")
        return y + h + 12

    def feed(c, items, y):
        return chat_feed(c, items, y, th, d[0], k["asker"], special={"photo": photo, "sheet": sheet_card})

    chat_end(c, rng, k, th, feed, items)
    return c, k["truth"]


def cx_parish_webmail(rng, scale, fonts):
    """The studio's webmail in a browser, open on a conversation: the churchwarden's and the architect's earlier
    mails folded to a line each over the newest, the asker's, open with her name and address, "to me, cc" a
    colleague, her note with the request and her signature; the designer signed in at the top. The folded mails
    carry no date of their own to work to, so the request always names its deadline."""
    k = content215(rng, *novel.item(rng, MAIL215), no_size=0.1, no_deadline=0)
    c = Canvas(1320, 820, scale, (255, 255, 255), fonts)
    fg, grey, rule = (32, 33, 36), (95, 99, 104), (225, 227, 231)
    accent = rng.choice([(26, 115, 232), (176, 58, 46), (15, 120, 100)])
    d = k["decoys"]
    me, warden, architect = d[0], d[3], d[2]
    studio = pick(rng, k, *STUDIO215)
    church = pick(rng, k, *CHURCH215)
    domain = STUDIO_MAIL215[studio]
    # the browser
    c.rect(0, 0, c.w, 84, (223, 226, 231))
    c.rect(14, 8, 270, 32, (255, 255, 255), radius=8)
    c.rect(26, 16, 16, 16, accent, radius=3)
    c.text(50, 15, fit(c, ui(rng, k, ["收件箱 - {s}"], ["Inbox - {s}"]).format(s=studio), 12, 220), 12, fg, "chrome")
    c.text(296, 13, "+", 16, grey, "chrome")
    c.rect(0, 40, c.w, 44, (255, 255, 255))
    c.text(18, 50, "←  →", 15, grey, "chrome")
    c.rect(110, 47, 720, 30, (241, 243, 244), radius=15)
    c.text(132, 53, "mail.%s/#inbox/%x" % (domain, rng.randrange(1 << 40)), 13, grey, "chrome")
    c.rect(0, 84, c.w, 1, (210, 212, 216))
    # the mail's own bar
    c.rect(24, 102, 28, 22, accent, radius=4)
    c.text(62, 101, ui(rng, k, ["邮箱"], ["Mail"]), 19, fg, "chrome")
    c.rect(240, 96, 560, 40, (234, 239, 246), radius=20)
    c.text(270, 106, ui(rng, k, ["搜索邮件"], ["Search mail"]), 14, grey, "chrome")
    face(c, c.w - 52, 99, 34, me)
    c.text_right(c.w - 62, 107, me, 13, fg, "meta")
    # folders
    c.rect(16, 156, 140, 48, mix(accent, (255, 255, 255), 0.8), radius=16)
    c.text(46, 170, ui(rng, k, ["写邮件"], ["Compose"]), 14, fg, "chrome")
    folders = ui(rng, k, [["收件箱", "已加星标", "已发送", "草稿", "教区", "供应商", "窑厂"]],
                 [["Inbox", "Starred", "Sent", "Drafts", "Parishes", "Suppliers", "Kiln firm"]])
    for i, f in enumerate(folders):
        yy = 224 + i * 36
        if i == 0:
            c.rect(0, yy - 7, 230, 32, mix(accent, (255, 255, 255), 0.85), radius=16)
            c.text_right(214, yy, str(rng.randrange(4, 40)), 12, fg, "chrome", bold=True)
        if i == 4:
            c.rect(24, yy + 4, 10, 10, accent, radius=2)
        c.text(46, yy, f, 14, fg, "chrome", bold=i == 0)
    # the conversation
    x = 262
    w = c.w - x - 40
    c.text(x, 150, "←", 16, grey, "chrome")
    c.text(x + 40, 152, ui(rng, k, ["归档   删除   标为未读   移至"], ["Archive   Delete   Mark unread   Move to"]), 13, grey, "chrome")
    c.rect(x, 180, w, 1, rule)
    subject = capital(pick(rng, k, ["{c}：{d}", "关于{d}"], ["{c} — {d}", "The {d}"]).format(c=church, d=k["deliverable"]))
    c.text(x, 196, fit(c, subject, 21, w - 150), 21, fg, "meta")
    chip(c, x + min(c.width(subject, 21), w - 150) + 14, 200, ui(rng, k, ["教区"], ["Parishes"]), 11, grey, (232, 234, 237), "chrome")
    folded = [(warden, pick(rng, k, ["教区委员会商量过了，主教答应亲自来为修好的窗祝福，大家都很高兴……",
                                     "关于花窗回装后的安排，教区这边有几点想法……"],
                                ["The parish council met last night and the bishop has said he'll bless the window himself…",
                                 "A few thoughts from the parish on what happens once the window is back…"]),
               ui(rng, k, ["4月3日"], ["3 Apr"])),
              (architect, pick(rng, k, ["测绘图和照片在附件，第三扇的铅条松得比预想的厉害……", "补充一下石框的情况，下槛有两处要先修……"],
                                   ["Survey drawings and photos attached; the leads in the third light are looser than we thought…",
                                    "A note on the stonework: two spots on the sill want mending first…"]),
               ui(rng, k, ["4月7日"], ["7 Apr"]))]
    y = 240
    for who, snippet, when in folded:
        face(c, x, y, 36, who)
        c.text(x + 50, y, fit(c, who, 14, 300), 14, fg, "meta", bold=True)
        c.text_right(x + w, y + 1, when, 12, grey, "time")
        c.text(x + 50, y + 20, fit(c, snippet, 13, w - 60), 13, grey, "meta")
        c.rect(x, y + 50, w, 1, rule)
        y += 64
    face(c, x, y, 40, k["asker"])
    c.text(x + 52, y, k["asker"], 15, fg, "sender", bold=True)
    local = "".join(ch for ch in k["asker"].lower() if ch.isascii() and ch.isalpha()) or rng.choice(["studio", "conservation"])
    c.text(x + 60 + c.width(k["asker"], 15, True), y + 2, "<%s@%s>" % (local, domain), 12, grey, "meta")
    c.text_right(x + w, y + 2, ui(rng, k, ["4月9日 周三 16:22"], ["Wed 9 Apr, 16:22"]), 12, grey, "time")
    c.text(x + 52, y + 22, ui(rng, k, ["发给 我，抄送 {n}"], ["to me, cc {n}"]).format(n=d[1]), 12, grey, "meta")
    y += 64
    bw = w - 52
    bx = x + 52
    first = me.split()[0] if me.split()[0] in EN_FIRST215 else me  # "Hi Elwen", never "Hi Cheng"
    y = lines_at(c, bx, y, pick(rng, k, ["{n}，你好：", "{n}："], ["Hi {n},", "{n},"]).format(n=first), 14, fg, "meta", bw) + 6
    context = pick(rng, k, ["{w}那边来信了（就在上面），主教要来为修好的窗祝福；{a}的测绘也都发过来了。",
                            "教区很看重这次修复，{w}在上面的邮件里说了他们的想法，{a}也补充了石框的情况。"],
                   ["{w} has written (it's above): the bishop is coming to bless the window, and {a}'s survey is in too.",
                    "The parish are making a lot of this one; {w} sets out what they'd like above, and {a} added a note "
                    "on the stonework."]).format(w=warden, a=architect)
    y = lines_at(c, bx, y, context, 14, fg, "meta", bw, 1.6) + 4
    y = lines_at(c, bx, y, asked(rng, k, joined=rng.random() < 0.6), 14, fg, "body", bw, 1.6) + 10
    y = lines_at(c, bx, y, pick(rng, k, ["辛苦！谢谢"], ["With thanks from the bench,"]), 14, fg, "meta", bw) + 2
    c.text(bx, y, k["asker"], 14, fg, "sender", bold=True)
    c.text(bx, y + 22, ui(rng, k, ["{s} · 保护修复主管"], ["Conservation lead · {s}"]).format(s=studio), 12, grey, "meta")
    c.text(bx, y + 40, ui(rng, k, ["电话 0571-8%d %04d"], ["T 01653 %d%03d"]) % (rng.randrange(100, 999), rng.randrange(1000)), 12,
           grey, "meta")
    y += 76
    window = pick(rng, k, *WINDOW215)
    files = ui(rng, k, [["{w} 旧照片.jpg", "祝福礼流程草案.docx"]], [["{w} old photo.jpg", "blessing running order.docx"]])
    xx = bx
    for j, f in enumerate(files):  # what came with her mail
        name = fit(c, f.format(w=window), 12, 200)
        fw = c.width(name, 12) + 56
        c.rect(xx, y, fw, 44, (248, 249, 250), radius=6, outline=rule)
        c.rect(xx + 12, y + 10, 18, 24, [(66, 133, 244), (219, 68, 55)][j], radius=3)
        c.text(xx + 40, y + 6, name, 12, fg, "meta")
        c.text(xx + 40, y + 24, "%d KB" % rng.randrange(180, 2400), 11, grey, "meta")
        xx += fw + 12
    y += 64
    if y + 50 < c.h - 10:
        xx = bx
        for b in ui(rng, k, [["回复", "转发"]], [["Reply", "Forward"]]):
            bwid = c.width(b, 13) + 40
            c.rect(xx, y, bwid, 36, (255, 255, 255), radius=18, outline=(200, 203, 208))
            c.text(xx + 20, y + 9, b, 13, fg, "chrome")
            xx += bwid + 12
    return c, k["truth"]


def cx_studio_channel(rng, scale, fonts):
    """The studio's team channel on a desktop: channels and direct messages down the side, the design channel's topic
    set by a colleague, chatter, a glazier @-mentioning another, then the asker's message (her name over it) with the
    request and its replies folded under it; the thread open on the right, her message again over the designer's
    answer and a colleague's note."""
    k = content215(rng, *novel.item(rng, CHANNEL215))
    c = Canvas(1360, 820, scale, (255, 255, 255), fonts)
    fg, grey, rule = (29, 28, 29), (97, 96, 97), (222, 222, 222)
    side = rng.choice([(63, 14, 64), (26, 50, 70), (70, 44, 30)])
    white = (255, 255, 255)
    d = k["decoys"]
    studio = pick(rng, k, *STUDIO215)
    c.rect(0, 0, 64, c.h, mix(side, (0, 0, 0), 0.35))
    for i in range(3):
        c.rect(14, 16 + i * 52, 36, 36, white if i == 0 else rng.choice(gen.AVATARS), radius=8)
    c.rect(64, 0, 250, c.h, side)
    c.text(82, 18, fit(c, studio, 16, 210), 16, white, "chrome", bold=True)
    channels = ui(rng, k, [["# 工作台", "# 外勤", "# 窑务", "# 找设计", "# 闲聊"]], [["# bench", "# site-work", "# kiln", "# for-design", "# random"]])
    for i, ch in enumerate(channels):
        yy = 70 + i * 32
        if i == 3:
            c.rect(72, yy - 6, 234, 28, mix(side, white, 0.22), radius=6)
        c.text(88, yy, ch, 14, white if i == 3 else mix(side, white, 0.7), "chrome", bold=i in (1, 3))
    yy = 70 + len(channels) * 32 + 20
    c.text(82, yy, ui(rng, k, ["私信"], ["Direct messages"]), 13, mix(side, white, 0.7), "chrome")
    for i, who in enumerate([d[4], d[5]] + others215(rng, k, 2)):
        face(c, 88, yy + 30 + i * 32, 20, who)
        c.text(116, yy + 31 + i * 32, fit(c, who, 13, 180), 13, mix(side, white, 0.75), "meta")
    # the channel
    mx, tx = 314, c.w - 420
    mw = tx - mx
    c.text(mx + 22, 14, channels[3], 17, fg, "chrome", bold=True)
    topic = ui(rng, k, ["设计需求请写清尺寸和日期 · 由 {n} 设置"], ["Say the size and the date, please · set by {n}"]).format(n=d[1])
    c.text(mx + 22, 40, fit(c, topic, 12, mw - 44), 12, grey, "meta")
    c.rect(mx, 64, mw, 1, rule)
    text = asked(rng, k, joined=rng.random() < 0.6)
    if rng.random() < 0.6:
        text = pick(rng, k, ["上个月来上课的人都问我们有没有像样的东西可以看。\n", "老的那版是我自己拿手机拍的，实在拿不出手。\n"],
                    ["Everyone at last month's class asked if we had something proper to show them.\n",
                     "The old one is a phone snap I took myself, it won't do.\n"]) + text
    def at(zh, en):  # a time as the app's own language writes it
        return en if k["ui_en"] else zh

    palette = rng.sample(GLASS215, 5)
    seed = rng.randrange(1 << 30)
    replied = ui(rng, k, ["2 条回复  最后回复于 10:05"], ["2 replies  Last reply at 10:05 AM"])
    window = pick(rng, k, *WINDOW215)
    msgs = [(None, ui(rng, k, ["昨天"], ["Yesterday"]), None, None, None),
            (d[2], at("15:20", "3:20 PM"), pick(rng, k, ["{w}的几块都拆回来了，先拍了一张", "{w}清洗前的样子，大家看看"],
                                                  ["{w} is back in the studio, here's the first panel",
                                                   "{w} before cleaning, for the record"]).format(w=window), "meta", "photo"),
            (d[4], at("16:02", "4:02 PM"), pick(rng, k, CHATTER215, EN_CHATTER215), "meta", None),
            (d[1], at("16:40", "4:40 PM"), "@%s %s" % (d[2], pick(rng, k, ["明早窑里那批记得取出来", "新到的乳白玻璃放在二号架"],
                                                               ["the morning's kiln load wants unpacking first thing",
                                                                "the new opal glass is on rack two"])), "meta", None),
            (None, ui(rng, k, ["今天"], ["Today"]), None, None, None),
            (k["asker"], at("09:14", "9:14 AM"), text, "body", "thread"),
            (d[5], at("09:31", "9:31 AM"), pick(rng, k, ["下午谁去五金店？顺便带一卷铜箔", "样片柜的钥匙在我这"],
                                                ["Who's going to the hardware shop this afternoon? A roll of copper foil please",
                                                 "I've got the key to the sample cabinet"]), "meta", None)]

    def message(c, who, when, text, role, kind, y, x, w):
        face(c, x, y, 36, who, square=True)
        c.text(x + 48, y - 2, fit(c, who, 15, w - 150), 15, fg, "sender" if who == k["asker"] else "meta", bold=True)
        c.text(x + 56 + c.width(fit(c, who, 15, w - 150), 15, True), y + 1, when, 12, grey, "time")
        y = lines_at(c, x + 48, y + 22, text, 15, fg, role, w - 60, 1.5)
        if kind == "photo":
            light_box(c, x + 58, y + 14, 200, 120)
            panel(c, seed, x + 74, y + 24, 168, 100, palette, cols=5, rows=3)
            y += 150
        if kind == "thread":
            for i, rep in enumerate((d[0], d[3])):
                face(c, x + 48 + i * 26, y + 4, 22, rep, square=True)
            c.text(x + 108, y + 6, replied, 12, (18, 100, 163), "chrome")
            y += 32
        return y + 16

    def feed(c, y):
        for who, when, txt, role, kind in msgs:
            if who is None:  # the day's divider
                c.rect(mx + 22, y + 9, mw - 44, 1, rule)
                c.rect(mx + mw / 2 - 44, y - 2, 88, 22, white, radius=11, outline=rule)
                c.text(mx + mw / 2 - c.width(when, 12, True) / 2, y + 1, when, 12, fg, "time", bold=True)
                y += 36
                continue
            y = message(c, who, when, txt, role, kind, y, mx + 22, mw - 44)
        return y

    while feed(Canvas(c.w, 3000, 1, white, c.fonts_spec), 86) > c.h - 90 and msgs[0][0] != k["asker"]:
        msgs.pop(0)  # the oldest scroll away
    feed(c, 86)
    c.rect(mx + 20, c.h - 76, mw - 40, 56, white, radius=8, outline=(190, 190, 190))
    c.text(mx + 36, c.h - 57, ui(rng, k, ["发送到 {c}"], ["Message {c}"]).format(c=channels[3]), 14, grey, "chrome")
    # the thread
    c.rect(tx, 0, 1, c.h, rule)
    c.text(tx + 20, 14, ui(rng, k, ["讨论串"], ["Thread"]), 17, fg, "chrome", bold=True)
    c.text(tx + 20, 40, channels[3], 12, grey, "chrome")
    c.text_right(c.w - 20, 14, "×", 18, grey, "chrome")
    c.rect(tx, 64, c.w - tx, 1, rule)
    tw = c.w - tx - 40
    y = message(c, k["asker"], at("09:14", "9:14 AM"), text, "body", None, 84, tx + 20, tw)
    count = ui(rng, k, ["2 条回复"], ["2 replies"])
    c.text(tx + 20, y, count, 12, grey, "chrome")
    c.rect(tx + 32 + c.width(count, 12), y + 8, tw - 12 - c.width(count, 12), 1, rule)
    y += 30
    replies = [(d[0], at("09:40", "9:40 AM"), pick(rng, k, ACKS215, EN_ACKS215)),
               (d[3], at("10:05", "10:05 AM"), pick(rng, k, ["旧的照片在共享盘「样片」文件夹里", "记得把工作室的标志用新版的"],
                                                                       ["The old photos are in the Samples folder on the drive",
                                                                        "Use the new studio mark, not the old one"]))]
    for who, when, txt in replies:
        if y + 80 > c.h - 90:
            break
        y = message(c, who, when, txt, "meta", None, y, tx + 20, tw)
    c.rect(tx + 20, c.h - 76, tw, 56, white, radius=8, outline=(190, 190, 190))
    c.text(tx + 36, c.h - 57, ui(rng, k, ["回复…"], ["Reply…"]), 14, grey, "chrome")
    return c, k["truth"]


def cx_works_board(rng, scale, fonts):
    """The studio's board of windows in hand, a list for each stage (surveyed, removed, cleaning and repair,
    re-leading, refitted) with each window's card carrying its glazier's face and a date; one card open in the middle
    over the dimmed board: requested by the asker, assigned to the designer, the window, the size and the date in its
    fields, the description with the request, a checklist and a colleague's comment @-mentioning another, the
    card's buttons down the right."""
    k = content215(rng, *novel.item(rng, BOARD215), no_size=0.1, no_deadline=0.1)
    accent = rng.choice([(0, 101, 160), (130, 70, 150), (60, 130, 80)])
    c = Canvas(1380, 860, scale, mix(accent, (255, 255, 255), 0.3), fonts)
    white, fg, grey, rule = (255, 255, 255), (23, 43, 77), (94, 108, 132), (223, 225, 230)
    d = k["decoys"]
    me = d[5]
    studio = pick(rng, k, *STUDIO215)
    c.rect(0, 0, c.w, 48, mix(accent, (0, 0, 0), 0.3))
    c.text(18, 13, ui(rng, k, ["看板"], ["Boards"]), 16, white, "chrome", bold=True)
    face(c, c.w - 44, 8, 32, me)
    c.text_right(c.w - 54, 15, me, 13, white, "meta")
    c.text(18, 62, ui(rng, k, ["{s} · 在修的窗"], ["{s} · windows in hand"]).format(s=studio), 18, white, "chrome", bold=True)
    heads = ui(rng, k, [["已勘查", "已拆下", "清洗修补", "重新铅接", "已回装"]], [["Surveyed", "Removed", "Cleaning & repair", "Re-leading", "Refitted"]])
    churches = pick(rng, k, *CHURCH215)
    windows = ui(rng, k, [["北廊 N1", "北廊 N2", "北廊 N3", "南廊 S2", "东窗 I", "钟楼小窗", "圣坛南窗", "门廊上亮"]],
                 [["n1", "n2", "n3", "s2", "east I", "tower light", "chancel s1", "porch fanlight"]])
    people = [d[1], d[2], d[4], me] + others215(rng, k, 2)
    dates = ui(rng, k, [["4月12日", "4月15日", "4月18日", "4月24日", "5月2日"]], [["12 Apr", "15 Apr", "18 Apr", "24 Apr", "2 May"]])
    target = rng.randrange(2)
    colw = 256
    job = 0
    for i, head in enumerate(heads):
        cx = 18 + i * (colw + 14)
        cards = []
        for _ in range(rng.randrange(2, 4)):
            cards.append(("%s · %s" % (churches if rng.random() < 0.5 else pick(rng, k, *CHURCH215), windows[job % len(windows)]),
                          rng.choice(GLASS215), rng.choice(people), rng.choice(dates)))
            job += 1
        if i == target:
            cards.insert(rng.randrange(len(cards) + 1), (capital(k["deliverable"]), accent, d[0], None))
        h = 50 + 96 * len(cards) + 36
        c.rect(cx, 100, colw, h, (241, 242, 244), radius=10)
        c.text(cx + 14, 112, head, 14, fg, "chrome", bold=True)
        c.text_right(cx + colw - 14, 112, str(len(cards)), 12, grey, "chrome")
        y = 144
        for title, colour, who, when in cards:
            c.rect(cx + 8, y, colw - 16, 86, white, radius=8)
            c.rect(cx + 18, y + 10, 40, 8, colour, radius=4)
            c.text(cx + 18, y + 26, fit(c, title, 13, colw - 40), 13, fg, "meta")
            if when:
                chip(c, cx + 18, y + 54, when, 11, grey, (235, 236, 240), "time")
            face(c, cx + colw - 48, y + 52, 24, who)
            y += 96
        c.text(cx + 14, y + 6, ui(rng, k, ["+ 添加卡片"], ["+ Add a card"]), 13, grey, "chrome")
    # the open card over the dimmed board
    text = asked(rng, k, size=False, deadline=False)
    if rng.random() < 0.5:
        text = pick(rng, k, ["这事{n}已经问过两回了。\n", "教区那边很想看看方案。\n"],
                    ["{n} has asked about this twice now.\n", "The parish are keen to see what we come up with.\n"]).format(n=d[3]) + text
    mw, lw = 820, 580
    lines = wrap(c, text, 14, lw - 28)
    mh = 590 + 23 * len(lines)
    mx, my = (c.w - mw) / 2, 40
    c.image = Image.blend(c.image, Image.new("RGB", c.image.size, (0, 0, 0)), 0.5)
    c.draw = ImageDraw.Draw(c.image)
    hide_under(c, mx, my, mw, mh)
    c.rect(mx, my, mw, mh, (244, 245, 247), radius=12)
    x = mx + 28
    c.text(x, my + 22, fit(c, capital(k["deliverable"]), 20, lw), 20, fg, "meta", bold=True)
    c.text(x, my + 54, ui(rng, k, ["在列表「{l}」中"], ["in list {l}"]).format(l=heads[target]), 12, grey, "chrome")
    c.text_right(mx + mw - 22, my + 18, "×", 20, grey, "chrome")
    rows = [(ui(rng, k, ["申请人"], ["Requested by"]), k["asker"], "sender"),
            (ui(rng, k, ["负责人"], ["Assigned to"]), d[0], "meta"),
            (ui(rng, k, ["窗位"], ["Window"]), "%s · %s" % (churches, windows[2]), "meta"),
            (ui(rng, k, ["成品尺寸"], ["Size"]), dash(k["size_text"]), "body"),
            (ui(rng, k, ["截止"], ["Due"]), dash(due(k)), "body")]
    y = face_rows(c, x, my + 86, rows, (k["asker"], d[0]), 120, lw - 120, fg, grey, step=34)
    c.text(x, y + 6, ui(rng, k, ["描述"], ["Description"]), 14, fg, "chrome", bold=True)
    y = card_checks(c, rng, k, x, y + 32, lw, lines,
                    (["问教区要窗的老照片", "和建筑师确认挂的位置", "打样给教区看"],
                     ["Get old photos of the window from the parish", "Check where it hangs with the architect", "Proof to the parish"]),
                    (fg, grey, accent, white, rule))
    log = [(d[2], ui(rng, k, ["评论：@{m} 拆下来的照片都在共享盘"], ["commented: @{m} the removal photos are all on the drive"]).format(m=d[4]),
            ui(rng, k, ["2小时前"], ["2h ago"])),
           (k["asker"], ui(rng, k, ["把负责人设为 {n}"], ["set the assignee to {n}"]).format(n=d[0]), ui(rng, k, ["昨天"], ["yesterday"])),
           (k["asker"], ui(rng, k, ["创建了这张卡片"], ["created this card"]), ui(rng, k, ["4月10日"], ["10 Apr"]))]
    y = timeline(c, x, y + 30, lw, log, (fg, grey, accent), bottom=40, step=30, cut=110)
    # the card's buttons
    bx, bw = mx + mw - 28 - 170, 170
    groups = [(ui(rng, k, ["添加到卡片"], ["Add to card"]), ui(rng, k, [["成员", "标签", "清单", "日期", "附件"]],
                                                                 [["Members", "Labels", "Checklist", "Dates", "Attachment"]])),
              (ui(rng, k, ["操作"], ["Actions"]), ui(rng, k, [["移动", "复制", "归档"]], [["Move", "Copy", "Archive"]]))]
    y = my + 86
    for title, buttons in groups:
        c.text(bx, y, title, 12, grey, "chrome", bold=True)
        y += 24
        for b in buttons:
            c.rect(bx, y, bw, 32, (228, 230, 234), radius=4)
            c.text(bx + 12, y + 7, b, 13, fg, "chrome")
            y += 38
        y += 14
    return c, k["truth"]


def cx_report_doc(rng, scale, fonts):
    """A window's survey report in an online document, its comment column open: the summary with the surveyor's
    byline and the window's elevation drawn, the condition of each light in a table, the section on telling
    visitors about it; the asker opens a thread on that section's heading asking for the design work and the
    designer answers in it; another's comment @-mentions someone, a third is resolved; the document's owner and a
    viewer at the top."""
    k = content215(rng, *novel.item(rng, DOC215))
    c = Canvas(1280, 900, scale, (244, 245, 247), fonts)
    fg, grey, rule = (32, 32, 36), (104, 106, 112), (224, 225, 228)
    accent = rng.choice([(26, 115, 232), (150, 50, 70), (30, 110, 90)])
    d = k["decoys"]
    church = pick(rng, k, *CHURCH215)
    window = pick(rng, k, *WINDOW215)
    c.rect(0, 0, c.w, 56, (255, 255, 255))
    c.rect(18, 12, 28, 32, accent, radius=3)
    title = pick(rng, k, ["{c} {w} 勘查报告（草稿）"], ["Survey report: {c}, {w} (draft)"]).format(c=church, w=window)
    c.text(58, 9, fit(c, title, 16, 700), 16, fg, "chrome")
    c.text(58, 33, ui(rng, k, ["所有者：{n} · 今天 17:36 保存"], ["Owner: {n} · saved today 17:36"]).format(n=d[4]), 11, grey, "meta")
    share_bar(c, rng, k, accent, rule, grey, viewer=d[5])
    px, pw = 40, 780
    c.rect(px, 74, pw, c.h - 74, (255, 255, 255), outline=rule)
    x, w = px + 60, pw - 120
    cover = k["truth"]["title_key"] in ("报告封皮", "window survey")
    if cover:
        for j, ln in enumerate(wrap(c, title, 22, w)):
            c.rect(x - 3, 97 + j * 29.7, c.width(ln, 22, True) + 6, 32, mix((255, 255, 255), (250, 200, 40), 0.45))
    y = lines_at(c, x, 100, title, 22, fg, "meta", w, 1.35, bold=True) + 10
    c.text(x, y, pick(rng, k, ["一、概况"], ["1. Summary"]), 17, fg, "meta", bold=True)
    h1 = y
    y += 32
    c.text(x, y, ui(rng, k, ["勘查：{n}"], ["Surveyed by {n}"]).format(n=d[1]), 12, grey, "meta")
    y += 26
    fig_w = 170
    y0 = y
    lines_at(c, x + fig_w + 24, y, pick(rng, k, ["窗为三联尖拱，十九世纪后期作品，铅条普遍老化，局部玻璃开裂，彩绘层有轻微剥落。石框状况尚好。"],
                                     ["Three lancets of the later nineteenth century. The leads are tired throughout, a few "
                                      "pieces are cracked and the paint is lifting in places. The stonework is sound."]),
             14, fg, "meta", w - fig_w - 24, 1.7)
    palette = rng.sample(GLASS215, 5)
    seed = rng.randrange(1 << 30)
    c.rect(x, y, fig_w, 150, STONE)
    for i in range(3):
        lancet(c, seed + i, x + 14 + i * 52, y + 10, 38, 130, palette)
    c.text(x, y + 156, ui(rng, k, ["图1 立面"], ["Fig. 1 elevation"]), 11, grey, "meta")
    y = y0 + 186
    c.text(x, y, pick(rng, k, ["二、病害记录"], ["2. Condition"]), 17, fg, "meta", bold=True)
    y += 36
    ty = y
    heads = pick(rng, k, [["窗格", "病害", "处理"]], [["Panel", "Condition", "Treatment"]])
    rows = pick(rng, k, [[("a1–a4", "铅条松动、外凸", "重新铅接"), ("b2", "玻璃裂成三片", "铜箔拼接"), ("c1", "彩绘剥落", "加固，不补绘")]],
                [[("a1–a4", "leads loose, bulging", "re-lead"), ("b2", "piece cracked in three", "copper-foil repair"),
                  ("c1", "paint lifting", "consolidate, no repainting")]])
    cols = [0, 110, 380]
    y += ruled_table(c, x, y, w, heads, rows, cols, (fg, grey, rule, (246, 247, 249))) + 28
    heading3 = pick(rng, k, ["三、向参观者介绍"], ["3. Telling visitors"])
    hy = y
    if not cover:
        c.rect(x - 3, y - 3, c.width(heading3, 17, True) + 6, 30, mix((255, 255, 255), (250, 200, 40), 0.45))
    c.text(x, y, heading3, 17, fg, "meta", bold=True)
    y += 36
    y = lines_at(c, x, y, pick(rng, k, ["修复期间窗会离开教堂约三个月。回装后想让来的人知道窗上画的是什么、谁捐的、这次修了哪里。"],
                               ["The window will be away for about three months. Once it is back, visitors should be able to "
                                "learn what it shows, who gave it and what was done to it this time."]), 14, fg, "meta", w, 1.7) + 14
    c.text(x, y, pick(rng, k, ["四、附录"], ["4. Appendix"]), 17, fg, "meta", bold=True)
    y += 34
    for ln in pick(rng, k, [["拆卸前照片 24 张", "铅条样本检测", "历年维修记录"]],
                   [["24 photographs before removal", "Lead sample analysis", "Past repair records"]]):
        c.text(x, y, "· " + ln, 14, fg, "meta")
        y += 26
    comments = [(d[2], "@%s %s" % (d[3], pick(rng, k, ["勘查日期要补上", "这段和去年的报告能对上吗？"],
                                            ["could you add the survey date?", "does this match last year's report?"])), h1, "meta", []),
                (d[3], pick(rng, k, ["b2 的照片已换成清晰的", "表格格式改好了"], ["Swapped in a sharper photo of b2", "Table tidied up"]), ty,
                 "resolved", []),
                (k["asker"], asked(rng, k, joined=rng.random() < 0.6), 100 if cover else hy, "body",
                 [(d[0], pick(rng, k, ACKS215, EN_ACKS215))])]
    comments.sort(key=lambda m: m[2])  # each card beside what it is on, top down
    comment_cards(c, rng, k, comments, (px + pw + 24, c.w - px - pw - 44), (fg, grey, accent, rule), face, when215, y=74)
    return c, k["truth"]


def cx_docket_photo(rng, scale, fonts):
    """The light box on the bench photographed: a leaded panel laid on it mid-repair, the glass cutter and the lead
    knife beside it, a colleague's sticky note on the frame, and the studio's printed works docket filled in by hand
    (the date, the building, the window, the glazier it goes to, the instructions with the request) and signed by
    the asker at its foot."""
    k = content215(rng, *novel.item(rng, DOCKET215), no_size=0.15)
    bench = rng.choice([(62, 86, 72), (58, 62, 70), (120, 92, 64)])
    c = Canvas(1040, 800, scale, bench, fonts)
    d = k["decoys"]
    for i in range(0, 1040, 40):  # the cutting mat's grid
        c.rect(i, 0, 1, c.h, mix(bench, (255, 255, 255), 0.12))
    for j in range(0, 800, 40):
        c.rect(0, j, c.w, 1, mix(bench, (255, 255, 255), 0.12))
    palette = rng.sample(GLASS215, 5)
    light_box(c, 46, 60, 440, 560)
    panel(c, rng.randrange(1 << 30), 86, 110, 360, 460, palette, cols=5, rows=6, width=4)
    # the tools
    line(c, [(90, 700), (330, 672)], (30, 30, 34), 10)
    line(c, [(330, 672), (360, 669)], (170, 172, 176), 6)
    line(c, [(380, 740), (520, 720)], (120, 80, 40), 12)
    poly(c, [(520, 712), (566, 708), (570, 722), (520, 728)], (180, 182, 188))
    # the sticky note
    nx, ny = 300, 24
    c.rect(nx + 4, ny + 4, 190, 120, mix(bench, (0, 0, 0), 0.35))
    c.rect(nx, ny, 190, 120, (255, 230, 110))
    note = pick(rng, k, ["灯管换过了\n—— {n}", "窑今晚十点关\n—— {n}"], ["New tube fitted\n— {n}", "Kiln off at 10\n— {n}"])
    yy = ny + 16
    for said_line in note.format(n=d[4]).split("\n"):
        for bit in in_pen(c, HAND215, wrap, said_line, 16, 164):
            pen_text(c, HAND215, nx + 14, yy, bit, 16, (40, 40, 46), "meta")
            yy += 28
    # the docket
    ink = (36, 38, 44)
    pen = rng.choice([(26, 46, 140), (30, 30, 34)])
    dx, dy, dw = 540, 40, 460
    instruction = pick(rng, k, ["给设计的话：", "设计请看："], ["Note for design: ", "For design: "]) + asked(rng, k, joined=True)
    written = in_pen(c, HAND215, wrap, instruction, 18, dw - 76)
    box = 34 * max(4, len(written) + 1)  # the box has room for all she wrote
    dh = 440 + box
    c.rect(dx + 6, dy + 8, dw, dh, mix(bench, (0, 0, 0), 0.4))
    c.rect(dx, dy, dw, dh, (252, 252, 248))
    c.rect(dx + dw / 2 - 60, dy - 14, 120, 30, (150, 152, 158), radius=6)  # the clipboard's clip
    studio = pick(rng, k, *STUDIO215)
    c.text(dx + 22, dy + 30, fit(c, studio, 15, dw - 150), 15, ink, "chrome", bold=True)
    c.text_right(dx + dw - 22, dy + 31, "No. %04d" % rng.randrange(100, 9999), 13, (180, 40, 40), "chrome")
    c.text(dx + 22, dy + 56, ui(rng, k, ["工作单"], ["WORKS DOCKET"]), 13, ink, "chrome", bold=True)
    c.rect(dx + 22, dy + 80, dw - 44, 2, ink)
    fields = [(ui(rng, k, ["日期"], ["Date"]), ui(rng, k, ["4/11"], ["11/4"]), "time"),
              (ui(rng, k, ["建筑"], ["Building"]), pick(rng, k, *CHURCH215), "meta"),
              (ui(rng, k, ["窗位"], ["Window"]), pick(rng, k, *WINDOW215), "meta"),
              (ui(rng, k, ["经手"], ["Glazier"]), d[1], "meta")]
    y = dy + 100
    lab = 96
    for label, value, role in fields:
        c.text(dx + 22, y + 8, label, 12, ink, "chrome")
        c.rect(dx + 22 + lab, y + 30, dw - 44 - lab, 1, (150, 150, 156))
        pen_text(c, HAND215, dx + 30 + lab, y + 2, in_pen(c, HAND215, fit, value, 18, dw - 60 - lab), 18, pen, role)
        y += 42
    y += 8
    c.text(dx + 22, y, ui(rng, k, ["工序"], ["Work"]), 12, ink, "chrome")
    ticked = rng.sample(range(4), 2)
    xx = dx + 22 + lab
    for j, step in enumerate(ui(rng, k, [["清洗", "重新铅接", "补配玻璃", "补绘"]], [["Clean", "Re-lead", "New glass", "Repaint"]])):
        c.rect(xx, y + 1, 14, 14, None, outline=ink)
        if j in ticked:  # ticked in pen
            line(c, [(xx + 2, y + 7), (xx + 6, y + 13), (xx + 16, y - 3)], pen, 2.5)
        c.text(xx + 20, y, step, 12, ink, "chrome")
        xx += 40 + c.width(step, 12)
    y += 36
    c.text(dx + 22, y, ui(rng, k, ["说明"], ["Instructions"]), 12, ink, "chrome")
    y += 24
    c.rect(dx + 22, y, dw - 44, box, None, outline=(150, 150, 156))
    for j in range(1, box // 34):
        c.rect(dx + 30, y + j * 34, dw - 60, 1, (200, 204, 214))
    yy = y + 6
    for ln in written:
        pen_text(c, HAND215, dx + 34, yy, ln, 18, pen, "body")
        yy += 34
    y += box + 20
    c.text(dx + 22, y + 10, ui(rng, k, ["签名"], ["Signed"]), 12, ink, "chrome")
    c.rect(dx + 22 + lab, y + 34, dw - 44 - lab, 1, (150, 150, 156))
    pen_text(c, HAND215, dx + 30 + lab, y + 4, k["asker"], 20, pen, "sender")
    c.text(dx + 22, y + 56, ui(rng, k, ["白联留工作室  黄联随窗"], ["White copy: studio   Yellow copy: travels with the panel"]), 10,
           (120, 120, 126), "chrome")
    photographed(c, rng)
    return c, k["truth"]


def cx_survey_invite(rng, scale, fonts):
    """A calendar open on a site survey's invitation: "the asker invited you" over its title, the time and the place,
    the guests with their answers (the architect, the churchwarden, the scaffolder), the description with the
    request; the month and the day's other events beside it, each with its organiser. The survey's own time is not
    the deadline, so the request always names one."""
    k = content215(rng, *novel.item(rng, INVITE215), no_deadline=0)
    c = Canvas(1280, 820, scale, (255, 255, 255), fonts)
    fg, grey, rule = (32, 33, 36), (95, 99, 104), (224, 226, 230)
    accent = rng.choice([(11, 128, 67), (66, 133, 244), (142, 36, 170)])
    d = k["decoys"]
    architect, warden, scaffolder = d[1], d[3], d[2]
    church = pick(rng, k, *CHURCH215)
    window = pick(rng, k, *WINDOW215)
    c.rect(0, 0, c.w, 60, (255, 255, 255))
    c.rect(0, 60, c.w, 1, rule)
    c.rect(20, 16, 28, 28, accent, radius=5)
    c.text(60, 18, ui(rng, k, ["日历"], ["Calendar"]), 19, fg, "chrome")
    c.text(200, 20, ui(rng, k, ["今天   <  >   2025年4月"], ["Today   <  >   April 2025"]), 15, fg, "chrome")
    face(c, c.w - 50, 14, 32, d[0])
    c.text_right(c.w - 60, 21, d[0], 13, fg, "meta")
    # the month
    c.text(24, 84, ui(rng, k, ["2025年4月"], ["April 2025"]), 14, fg, "chrome", bold=True)
    days = ui(rng, k, [["一", "二", "三", "四", "五", "六", "日"]], [["M", "T", "W", "T", "F", "S", "S"]])
    for i, dd in enumerate(days):
        c.text(28 + i * 30, 114, dd, 11, grey, "chrome")
    for n in range(30):
        col, row = (n + 1) % 7, (n + 1) // 7
        if n + 1 == 16:
            c.circle(20 + col * 30, 132 + row * 26, 24, accent)
        c.text(26 + col * 30 + (4 if n < 9 else 0), 136 + row * 26, str(n + 1), 11, (255, 255, 255) if n + 1 == 16 else fg, "chrome")
    c.text(24, 300, ui(rng, k, ["我的日历"], ["My calendars"]), 13, fg, "chrome", bold=True)
    for i, cal in enumerate(ui(rng, k, [["工作室外勤", "窑务排程", "节假日"]], [["Studio site work", "Kiln firings", "Holidays"]])):
        c.rect(26, 330 + i * 28, 14, 14, [accent, (230, 124, 115), (120, 144, 156)][i], radius=3)
        c.text(50, 328 + i * 28, cal, 13, fg, "chrome")
    # the invitation
    x, w = 270, 640
    c.rect(x - 20, 60, 1, c.h - 60, rule)
    named_line = ui(rng, k, ["{n} 邀请你参加"], ["{n} invited you"]).format(n=k["asker"])
    face(c, x, 84, 32, k["asker"])
    named(c, x + 44, 90, named_line, k["asker"], 14, fg, "meta")
    c.rect(x, 132, 18, 18, accent, radius=4)
    title = pick(rng, k, ["现场勘查：{c} {w}"], ["Site survey: {c}, {w}"]).format(c=church, w=window)
    y = lines_at(c, x + 32, 128, title, 22, fg, "meta", w - 40, 1.35)
    c.text(x + 32, y + 4, ui(rng, k, ["4月16日 周三 · 上午10:00 – 12:00"], ["Wednesday 16 April · 10:00 – 12:00"]), 14, fg, "time")
    y += 40
    c.circle(x + 2, y + 2, 12, grey)
    c.circle(x + 6, y + 6, 4, (255, 255, 255))
    c.text(x + 32, y, fit(c, church, 14, w - 40), 14, fg, "meta")
    y += 36
    c.text(x, y, ui(rng, k, ["参加？"], ["Going?"]), 13, grey, "chrome")
    bx = x + 70
    for j, b in enumerate(ui(rng, k, [["是", "否", "待定"]], [["Yes", "No", "Maybe"]])):
        bw = c.width(b, 13) + 30
        c.rect(bx, y - 6, bw, 30, mix(accent, (255, 255, 255), 0.85) if j == 0 else (255, 255, 255), radius=15, outline=rule)
        c.text(bx + 15, y, b, 13, fg, "chrome")
        bx += bw + 10
    y += 44
    c.rect(x, y, w, 1, rule)
    y += 16
    you = ui(rng, k, ["你"], ["You"])
    guests = [(k["asker"], ui(rng, k, ["组织者"], ["Organiser"])), (you, ui(rng, k, ["待回复"], ["Awaiting"])),
              (architect, ui(rng, k, ["建筑师 · 已接受"], ["Architect · yes"])), (warden, ui(rng, k, ["教区 · 已接受"], ["Parish · yes"])),
              (scaffolder, ui(rng, k, ["脚手架 · 待定"], ["Scaffolding · maybe"]))]
    c.text(x, y, ui(rng, k, ["{n} 位邀请对象"], ["{n} guests"]).format(n=len(guests)), 14, fg, "chrome", bold=True)
    y += 28
    for who, status in guests:
        face(c, x, y, 26, d[0] if who == you else who)
        c.text(x + 36, y + 4, fit(c, who, 13, 260), 13, fg, "meta")
        c.text(x + 320, y + 5, status, 12, grey, "meta")
        y += 34
    y += 10
    c.rect(x, y, w, 1, rule)
    y += 16
    note = pick(rng, k, ["这次主要是看第三扇铅条的情况，和{a}一起定拆卸顺序。", "{a}会带测绘图来，脚手架那边也在，正好把拆窗的事一起定了。"],
                ["Mainly to look at the leads in the third light and agree the order of removal with {a}.",
                 "{a} is bringing the drawings and the scaffolders will be there, so we can settle the removal."]).format(a=architect)
    y = lines_at(c, x, y, note, 14, fg, "meta", w, 1.6) + 6
    y = lines_at(c, x, y, pick(rng, k, ["另外，设计那边："], ["Also, for design:"]), 14, fg, "meta", w, 1.6)
    y = lines_at(c, x, y, asked(rng, k, joined=rng.random() < 0.5), 14, fg, "body", w, 1.6) + 16
    c.rect(x, y, w, 1, rule)
    y += 16
    c.text(x, y, ui(rng, k, ["附件"], ["Attachments"]), 13, grey, "chrome")
    xx = x + 90
    for j, f in enumerate(ui(rng, k, [["测绘图_{w}.pdf", "拆卸顺序.xlsx"]], [["survey_{w}.pdf", "removal order.xlsx"]])):
        name = fit(c, f.format(w=window.replace(" ", "_")), 12, 190)
        fw = c.width(name, 12) + 44
        c.rect(xx, y - 6, fw, 30, (248, 249, 250), radius=6, outline=rule)
        c.rect(xx + 10, y, 14, 18, [(219, 68, 55), (15, 157, 88)][j], radius=2)
        c.text(xx + 32, y - 1, name, 12, fg, "meta")
        xx += fw + 10
    y += 40
    c.text(x, y, ui(rng, k, ["提前 30 分钟通知 · 忙碌 · 默认公开范围"], ["30 minutes before · Busy · Default visibility"]), 13, grey,
           "chrome")
    # the day's other events
    sx, sw = x + w + 40, c.w - x - w - 60
    c.rect(sx - 20, 60, 1, c.h - 60, rule)
    c.text(sx, 84, ui(rng, k, ["4月16日 周三"], ["Wed 16 April"]), 14, fg, "chrome", bold=True)
    events = [("08:30", ui(rng, k, ["开窑取件"], ["Kiln unload"]), d[4]),
              ("10:00", title, k["asker"]),
              ("14:00", ui(rng, k, ["铅条到货验收"], ["Lead came delivery"]), d[5]),
              ("16:30", ui(rng, k, ["玻璃彩绘课 第三节"], ["Glass painting class, week 3"]), others215(rng, k, 1)[0])]
    y = 118
    for at, what, org in events:
        mine = org == k["asker"]
        c.rect(sx, y, sw, 76, mix(accent, (255, 255, 255), 0.8 if mine else 0.93), radius=6)
        c.rect(sx, y, 4, 76, accent)
        c.text(sx + 14, y + 8, at, 12, grey, "time")
        c.text(sx + 14, y + 28, fit(c, what, 13, sw - 26), 13, fg, "meta", bold=mine)
        c.text(sx + 14, y + 50, fit(c, ui(rng, k, ["组织者：{n}"], ["Organiser: {n}"]).format(n=org), 11, sw - 26), 11, grey, "meta")
        y += 88
    return c, k["truth"]


def cx_site_memo(rng, scale, fonts):
    """A site visit's voice memo on a phone, its transcript open: each turn "Name: what was said" beside its time; the
    architect opens, the churchwarden speaks of the parish, the asker (her name before her words) explains and then
    leaves the request for the studio's designer, the churchwarden answers; the turn being played is lit, the
    player at the foot. The earliest turns scroll away when the request would not fit."""
    k = content215(rng, *novel.item(rng, MEMO215), no_size=0.2)
    th = gen.THEMES[rng.choice(["white", "dark"])]
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey = th["text"], th["grey"]
    accent = rng.choice([(230, 80, 60), (240, 140, 30), (60, 120, 230)])
    d = k["decoys"]
    architect, warden = d[1], d[3]
    church = pick(rng, k, *CHURCH215)
    gen.status_bar(c, th, rng)
    c.text(14, 40, ui(rng, k, ["< 全部录音"], ["< All recordings"]), 14, accent, "chrome")
    c.text_right(c.w - 16, 40, ui(rng, k, ["分享"], ["Share"]), 14, accent, "chrome")
    title = capital(pick(rng, k, ["{c} 现场勘查"], ["{c} site visit"]).format(c=church))
    y = lines_at(c, 16, 70, title, 20, fg, "meta", c.w - 32, 1.3, bold=True)
    c.text(16, y + 2, ui(rng, k, ["4月16日 10:12 · 23分41秒"], ["16 Apr, 10:12 · 23:41"]), 12, grey, "time")
    y += 30
    for i, tab in enumerate(ui(rng, k, [["转写", "摘要"]], [["Transcript", "Summary"]])):
        c.text(16 + i * 110, y, tab, 14, fg if i == 0 else grey, "chrome", bold=i == 0)
    c.rect(16, y + 24, c.width(ui(rng, k, ["转写"], ["Transcript"]), 14, True), 3, accent)
    c.rect(0, y + 27, c.w, 1, th["rule"])
    top = y + 42
    colon = "：" if not k["english"] else ": "
    context, answer = pick(rng, k, [("窗拆走以后，来的人肯定要问。", "对，大家都会问的。"), ("这扇窗当年是好几家人一起捐的。", "是，名单我那儿有。")],
                           [("Once the window's out, people are bound to ask.", "They will, yes."),
                            ("Several families gave this window between them.", "Yes, I've got the list somewhere.")])
    turns = [(architect, "00:04", pick(rng, k, ["好，录上了。先看北面这几扇。", "我们从门廊这边开始看。"],
                                       ["Right, it's recording. North side first.", "Let's start from the porch end."])),
             (warden, "02:31", pick(rng, k, ["冬天漏水最厉害的就是这扇。", "教区委员会希望尽量少动原来的玻璃。"],
                                     ["This is the one that leaks worst in winter.",
                                      "The parish council want as little old glass lost as possible."])),
             (architect, "05:48", pick(rng, k, ["下槛那两处得先补，不然回装也白搭。", "拆之前每块都要拍照编号。"],
                                       ["The sill wants mending in two places first or refitting is pointless.",
                                        "Every panel gets photographed and numbered before it comes out."])),
             (k["asker"], "09:20", context),
             (warden, "09:34", answer),
             (k["asker"], "09:41", pick(rng, k, ["这段给工作室设计的{n}：", "{n}，这段是给你的："],
                                        ["This bit's for {n} in the studio: ", "{n}, this one's for you: "]).format(n=d[0])
              + asked(rng, k, joined=True)),
             (warden, "10:15", pick(rng, k, ["那我把老照片找出来给你们。", "好，需要什么材料跟我说。"],
                                     ["I'll dig out the old photographs for you.", "Good, tell me what you need from us."]))]
    lit = 5
    bottom = c.h - 150

    def show(c, turns, y, lit_at):
        for n, (who, at, text) in enumerate(turns):
            head = who + colon
            role = "body" if n == lit_at else "meta"
            if n == lit_at:
                end = spoken(Canvas(c.w, 3000, 1, th["bg"], fonts), 66, y, head, text, 15, fg, "sender", role, c.w - 82)
                c.rect(8, y - 8, c.w - 16, end - y + 6, mix(th["bg"], accent, 0.14), radius=8)
            c.text(16, y + 3, at, 11, grey, "time")
            y = spoken(c, 66, y, head, text, 15, fg, "sender" if who == k["asker"] else "meta", role, c.w - 82) + 14
        return y

    while show(Canvas(c.w, 3000, 1, th["bg"], fonts), turns, top, lit) > bottom and lit > 0:
        if len(turns) - 1 > lit:  # the talk after the request goes first, then the earliest turns scroll away
            turns.pop()
        else:
            turns.pop(0)
            lit -= 1
    show(c, turns, top, lit)
    # the player
    py = c.h - 134
    c.rect(0, py, c.w, 134, mix(th["bg"], fg, 0.05))
    c.rect(0, py, c.w, 1, th["rule"])
    for i in range(60):
        h = 4 + 22 * abs(math.sin(i * 0.7 + rng.random()))
        c.rect(20 + i * 5.8, py + 30 - h / 2, 3, h, accent if i < 24 else mix(th["bg"], fg, 0.3), radius=1)
    c.text(20, py + 50, "09:41", 11, grey, "time")
    c.text_right(c.w - 20, py + 50, "23:41", 11, grey, "time")
    c.circle(c.w / 2 - 28, py + 70, 56, accent)
    c.rect(c.w / 2 - 9, py + 87, 6, 22, (255, 255, 255))
    c.rect(c.w / 2 + 3, py + 87, 6, 22, (255, 255, 255))
    c.text(c.w / 2 - 120, py + 88, "-15s", 14, fg, "chrome")
    c.text(c.w / 2 + 88, py + 88, "+15s", 14, fg, "chrome")
    return c, k["truth"]


LOOKS215 = {name[3:]: f for name, f in globals().items() if name.startswith("cx_")}


if __name__ == "__main__":
    novel.main_of(LOOKS215, "novel215.")
