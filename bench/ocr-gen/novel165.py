#!/usr/bin/python3 -B
"""A hundred-and-sixty-fifth group of screens, all from taxidermists and natural-history
preparators (the studio's workroom crew in a group chat on a phone with a
client's intake slip and a photo of a finished mount in it, a webmail
conversation about the championship with its earlier messages folded, the
museum's specimen register open on a mounted bird's record with a graphics
request raised against it, the studio's jobs board with one card opened over
it, the prep room's cutting mat photographed with a marked-up label proof and
a handwritten card on it, a form's new-response mail, a recorder app on a
tablet playing back a walk round the freezers with its transcript, the
studio's web shop back office on its orders list with one client's order
opened), with names, deliverables, asks, sizes, deadlines, labels and chatter
of their own.

For evaluation only: these looks and this vocabulary are never trained or
tuned on, so the score on them is a check of how far the engine reads screens
it was not fitted to. Keep this file out of every training command; score
the set once.

  /usr/bin/python3 -B novel165.py --out DIR [--seed novel165] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel165.<look>", held out), so score.py reads the set
unchanged.
"""

from PIL import Image, ImageDraw

import gen
import novel
from draw import Canvas
from novel import asked, capital, chip, dash, due, face, lines_at, mix, pick, wrap
from novel5 import fit, ui
from novel16 import chat_end, chat_feed, face_rows, in_pen, pen_text, photographed
from novel118 import spoken
from novel130 import hide_under
from novel160 import line, poly

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

COMMON165 = "瞿涂缪靳池边巫寇"
RARE165 = "姬苟"
GIVEN165 = ["羽衡", "翮舟", "鸣皋", "鹿衡", "雁声", "鸥然", "鹰扬", "翠鸣", "啼晓", "鹂音", "雉安", "鸰秋", "鹳禾", "秋隼", "鸣远", "翊安",
            "翩然", "松鸣", "云鹄", "羽棠", "翎川", "鸿影", "苇鸣", "鹄亭", "鹊川"]
EN_FIRST165 = ["Alethea", "Benedict", "Sieglinde", "Reinhold", "Placida", "Dietmar", "Ailbhe", "Eberhard", "Etheldreda", "Hartmut",
               "Knut", "Liv"]
EN_LAST165 = ["Yarrell", "Latham", "Kearton", "Wolley", "Seebohm", "Dresser", "Salvin", "Ticehurst", "Witherby", "Harting"]
PINYIN165 = ["Qu Hezhou", "Tu Yansheng", "Miao Minggao", "Kou Luheng", "Bian Ouran", "Chi Cuiming"]

ASKS165 = ["想请设计给我们出个{d}", "{d}想交给设计来操刀", "眼下正缺{d}，烦请设计援手", "设计那边能否赏光做个{d}"]
EN_ASKS165 = ["Could design mount up a {d} for us?", "Is there room on design's bench for a {d}?", "Might design have a go at a {d}?",
              "The prep room is crying out for a {d}"]
# a client writes to the studio about her own animal
ORDER_ASKS165 = ["麻烦贵店的设计帮我做个{d}", "{d}想请工作室的设计出个稿", "家里想给它配个{d}，劳驾设计一下"]
EN_ORDER_ASKS165 = ["Could your designer see to the {d} for us?", "Might your designer draw up the {d}?",
                    "We'd like the studio to design the {d}, please"]
# backdrops and hall walls are measured large, gallery panels by the board, labels and plaques small, leaflets as
# pages, posts in pixels
LARGE165 = ([("宽2.7米 高1.35米", "2.7m×1.35m"), ("460×210厘米", "460cm×210cm"), ("1830×915mm", "1830mm×915mm"), ("A2 竖挂", "A2")],
            [("2.7 m wide by 1.35 m high", "2.7m×1.35m"), ("460 x 210 cm", "460cm×210cm"), ("1830 x 915 mm", "1830mm×915mm"),
             ("A2, upright", "A2")])
PANEL165 = ([("900×1350毫米", "900mm×1350mm"), ("宽1.1米 高0.75米", "1.1m×0.75m")],
            [("900 x 1350 mm", "900mm×1350mm"), ("1.1 m across, 0.75 m high", "1.1m×0.75m")])
LABEL165 = ([("96×42毫米", "96mm×42mm"), ("128×64毫米", "128mm×64mm"), ("7.5×4.5cm", "7.5cm×4.5cm"), ("A8 卡片", "A8")],
            [("96 x 42 mm", "96mm×42mm"), ("128 by 64 mm", "128mm×64mm"), ("7.5 by 4.5 cm", "7.5cm×4.5cm")])
PLAQUE165 = ([("140×55毫米", "140mm×55mm"), ("120×45毫米 黄铜", "120mm×45mm"), ("160×40毫米", "160mm×40mm")],
             [("140 x 55 mm", "140mm×55mm"), ("120 by 45 mm, brass", "120mm×45mm"), ("160 x 40 mm", "160mm×40mm")])
PAGE165 = ([("B6 平装", "B6"), ("182×257毫米", "182mm×257mm"), ("A5 对折四面", "A5")],
           [("B6, saddle-stitched", "B6"), ("182 x 257 mm", "182mm×257mm"), ("A5 portrait, four pages", "A5")])
SCREEN165 = ([("1080*1536 竖图", "1080×1536"), ("1600*540 横幅", "1600×540"), ("1242*2160", "1242×2160")],
             [("1080 by 1536 px", "1080×1536"), ("1600 x 540, site header", "1600×540"), ("1242 by 2160, full screen", "1242×2160")])
# what each look's asker is most likely to want, each with the sizes it is measured in
CHAT165 = [(("柜台价目板", "柜台价目板"), ("front counter price list", "front counter price"), [LARGE165, PAGE165]),
           (("作品集展示卡", "作品集展示卡"), ("portfolio card", "portfolio card"), [LABEL165, PAGE165]),
           (("顾客取件须知卡", "取件须知"), ("mount aftercare card", "mount aftercare"), [LABEL165, PAGE165]),
           (("新作品发布图", "新作品发布图"), ("new mount showcase post", "showcase post"), [SCREEN165])]
MAIL165 = [(("大赛展位喷绘墙", "展位喷绘墙"), ("championship stand backboard", "stand backboard"), [LARGE165]),
           (("参赛作品说明牌", "参赛作品说明牌"), ("competition entry placard", "entry placard"), [LABEL165, PAGE165]),
           (("评委手册封面", "评委手册"), ("judges' booklet cover", "judges' booklet"), [PAGE165])]
RECORD165 = [(("展柜标本说明牌", "展柜标本说明牌"), ("specimen label for the display case", "label for the display case"), [LABEL165]),
             (("鸟类展厅展板", "鸟类展厅展板"), ("bird gallery wall panel", "gallery wall panel"), [PANEL165, LARGE165]),
             (("借展包装箱唛头", "包装箱唛头"), ("loan crate label", "crate label"), [LABEL165])]
CARD165 = [(("鹿头挂板铭牌", "挂板铭牌"), ("stag's head shield plaque", "shield plaque"), [PLAQUE165]),
           (("标本收藏证书", "收藏证书"), ("provenance certificate for the mount", "provenance certificate"), [PAGE165]),
           (("成品交付照片卡", "交付照片卡"), ("handover photo card for the client", "handover photo card"), [LABEL165, PAGE165])]
DESK165 = [(("标本制作课程海报", "制作课程"), ("two-day taxidermy class poster", "two-day taxidermy class"), [LARGE165, SCREEN165]),
           (("工作室开放日路线图", "开放日路线图"), ("studio open weekend map", "open weekend map"), [PAGE165, LARGE165]),
           (("标本抽屉分类签", "抽屉分类签"), ("set of drawer header labels", "drawer header labels"), [LABEL165])]
FORM165 = [(("夜游博物馆活动海报", "夜游博物馆"), ("museum late poster", "museum late"), [LARGE165, SCREEN165]),
           (("修复前后效果图", "修复前后效果"), ("restoration side-by-side graphic", "restoration side-by-side"), [SCREEN165]),
           (("研究库房参观守则", "库房参观守则"), ("research store visiting code", "visiting code"), [PANEL165, PAGE165])]
MEMO165 = [(("冷库货位标识", "冷库货位标识"), ("set of freezer shelf signs", "freezer shelf signs"), [LABEL165]),
           (("狩猎季接件须知海报", "接件须知"), ("stalking season drop-off notice", "drop-off notice"), [LARGE165, PAGE165]),
           (("标本寄存收据", "寄存收据"), ("specimen deposit receipt", "deposit receipt"), [PAGE165, LABEL165])]
ORDER165 = [(("标本底座刻字牌", "底座刻字牌"), ("base plaque", "base plaque"), [PLAQUE165]),
            (("宠物标本追思卡", "追思卡"), ("remembrance card", "remembrance card"), [LABEL165, PAGE165]),
            (("玻璃罩铭文", "玻璃罩铭文"), ("inscription for the glass dome", "glass dome"), [PLAQUE165, LABEL165])]

SIZE_FORMS165 = ["尺寸依{s}", "成品打在{s}", "排版按{s}"]
EN_SIZE_FORMS165 = ["{s} as delivered", "true to {s}", "{s} to the millimetre"]
DEADLINES165 = [("标本大赛报名截止前", "标本大赛报名截止"), ("5月18日博物馆日前", "5月18日博物馆日"), ("鸟类厅重新开放前", "鸟类厅重新开放"),
                ("周四冷库盘点前", "周四冷库盘点"), ("狩猎季开始前", "狩猎季开始"), ("借展押运出发前", "借展押运出发")]
EN_DEADLINES165 = [("before championship judging", "championship judging"), ("by museum day on the 18th", "museum day on the 18th"),
                   ("before the bird hall reopens", "bird hall reopens"), ("ahead of Thursday's freezer audit", "Thursday's freezer audit"),
                   ("before the stalking season opens", "stalking season opens"), ("before the loan courier leaves", "loan courier leaves")]
DEADLINE_FORMS165 = ["{t}来得及用", "{t}一定交到", "{t}备齐最好"]
EN_DEADLINE_FORMS165 = ["good and ready {t}", "in good order {t}", "{t} with time to spare"]
# a client's dates are her own, not the studio's competitions and audits
ORDER_DEADLINES165 = ([("结婚纪念日前", "结婚纪念日"), ("下月十二号前", "下月十二号"), ("狩猎季开始前", "狩猎季开始")],
                      [("before our wedding anniversary", "wedding anniversary"), ("by the 12th of next month", "12th of next month"),
                       ("before the stalking season opens", "stalking season opens")])
CHATTER165 = ["冷库门封条又漏气了", "硼砂快用完了", "那只鸳鸯的玻璃眼到货了", "鞣制液今天换一桶", "剥皮刀片谁拿走了一盒"]
EN_CHATTER165 = ["The chest freezer seal is going again", "We're nearly out of borax", "Glass eyes for the mallard came today",
                 "Tanning bath wants changing today", "Who took the box of scalpel blades?"]
ACKS165 = ["好，先把作品的照片发我", "收到，后天先给草稿", "行，我沿用工作室那套字体", "没问题，拉丁学名谁来核一下？"]
EN_ACKS165 = ["Sure, send me photos of the mount", "Rough draft the day after tomorrow", "Will do, I'll keep to the studio's type",
              "Happy to, who checks the binomials?"]


person165 = novel.person_of(EN_FIRST165, EN_LAST165, PINYIN165, ["Qu", "Tu", "Kou"], RARE165, COMMON165, GIVEN165,
                            rare_share=0.02)


WORDS165 = dict(person=person165, asks=(ASKS165, EN_ASKS165), deadlines=(DEADLINES165, EN_DEADLINES165),
                size_forms=(SIZE_FORMS165, EN_SIZE_FORMS165), deadline_forms=(DEADLINE_FORMS165, EN_DEADLINE_FORMS165),
                mend=novel.as_written)


content165 = novel.content_of(WORDS165, EN_FIRST165, EN_LAST165)
order165 = novel.content_of(dict(WORDS165, asks=(ORDER_ASKS165, EN_ORDER_ASKS165), deadlines=ORDER_DEADLINES165), EN_FIRST165,
                            EN_LAST165)


def when165(rng, k):
    return ui(rng, k, ["刚刚", "13分钟前", "08:17", "昨天 19:52"], ["just now", "13 min ago", "8:17 AM", "Yesterday 7:52 PM"])


def others165(rng, k, n):
    """n more people of the screen (clients, collectors, curators) who are neither the asker nor a decoy."""
    return novel.others(rng, k, n, person165)


HAND165 = ("/usr/share/fonts/opentype/noto/NotoSerifCJK-Medium.ttc", 2, "/usr/share/fonts/opentype/noto/NotoSerifCJK-Medium.ttc", 2)
STUDIO165 = (["青檐剥制坊", "苔石标本工作室"], ["Perchwood Taxidermy", "Wychcombe Taxidermy"])
STUDIO_MAIL165 = {"青檐剥制坊": "qingyan-bozhi.cn", "苔石标本工作室": "taishi-biaoben.cn", "Perchwood Taxidermy": "perchwood.co.uk",
                  "Wychcombe Taxidermy": "wychcombetaxidermy.co.uk"}
MUSEUM165 = (["滨江自然博物馆", "云麓自然史馆"], ["Marlcombe Natural History Museum", "Hollinsby Museum of Natural History"])
CONTEST165 = (["华东标本制作大赛", "标本制作协会年展"], ["Northern Taxidermy Championship", "Guild of Taxidermists' Show"])
# (common name, binomial, plumage)
SPECIES165 = ([("翠鸟", "Alcedo atthis", (40, 130, 190)), ("雀鹰", "Accipiter nisus", (130, 110, 90)),
               ("鸳鸯", "Aix galericulata", (200, 120, 50)), ("丘鹬", "Scolopax rusticola", (150, 120, 80)),
               ("白眉鸫", "Turdus obscurus", (120, 100, 80))],
              [("Common kestrel", "Falco tinnunculus", (170, 100, 60)), ("Mallard", "Anas platyrhynchos", (60, 110, 70)),
               ("Woodcock", "Scolopax rusticola", (150, 120, 80)), ("Little egret", "Egretta garzetta", (246, 246, 240)),
               ("Jay", "Garrulus glandarius", (190, 150, 140))])
MAT = (46, 98, 84)


# ---------------------------------------------------------------- what the trade's pictures are drawn with

def oval(c, x, y, w, h, colour):
    c.draw.ellipse([c.px(x), c.px(y), c.px(x + w) - 1, c.px(y + h) - 1], fill=colour)


def perched(c, x, y, s, plumage, wood=(120, 84, 52)):
    """A bird mounted side on, on a branch set in a plinth, in a square s across."""
    c.rect(x + s * 0.08, y + s * 0.88, s * 0.84, s * 0.12, mix(wood, (0, 0, 0), 0.3), radius=s * 0.02)
    c.rect(x + s * 0.16, y + s * 0.82, s * 0.68, s * 0.07, wood, radius=s * 0.02)
    line(c, [(x + s * 0.22, y + s * 0.83), (x + s * 0.5, y + s * 0.64), (x + s * 0.88, y + s * 0.52)], wood, s * 0.05)
    dark = mix(plumage, (0, 0, 0), 0.35)
    poly(c, [(x + s * 0.34, y + s * 0.42), (x + s * 0.08, y + s * 0.7), (x + s * 0.18, y + s * 0.73), (x + s * 0.42, y + s * 0.52)], dark)
    oval(c, x + s * 0.28, y + s * 0.27, s * 0.38, s * 0.3, plumage)
    oval(c, x + s * 0.31, y + s * 0.31, s * 0.25, s * 0.15, dark)
    c.circle(x + s * 0.5, y + s * 0.12, s * 0.2, plumage)
    poly(c, [(x + s * 0.69, y + s * 0.19), (x + s * 0.82, y + s * 0.24), (x + s * 0.69, y + s * 0.27)], (70, 60, 40))
    c.circle(x + s * 0.6, y + s * 0.17, s * 0.045, (16, 16, 16))
    for lx in (0.45, 0.53):  # the legs down to the branch
        line(c, [(x + s * lx, y + s * 0.55), (x + s * (lx + 0.01), y + s * 0.64)], (90, 70, 50), max(1, s * 0.015))


def under_bars(c, bottom):
    """What the canvas keeps of texts that a phone's bars, drawn next over the top down to bottom, cover: a text
    mostly under them goes, one mostly below them stays with its box cut at their edge."""
    edge = c.px(bottom)
    kept = []
    for t in c.drawn:
        top, low = t["box"][1], t["box"][3]
        if low <= edge:
            continue
        if top < edge:
            if (top + low) / 2 < edge:
                continue
            t["box"][1] = edge
        kept.append(t)
    c.drawn = kept


# ---------------------------------------------------------------- looks

def cx_workroom_chat(rng, scale, fonts):
    """The studio's workroom crew in a group chat on a phone: the owner @-mentioning a preparator about a bird to thaw,
    a client's intake slip another shares in, chatter, then the asker (her name over her bubbles), a photo of a
    finished mount now and then, and the request; a preparator answers quoting her; the phone's owner writes on the
    right, unnamed. The oldest messages scroll away when the request would not fit."""
    k = content165(rng, *novel.item(rng, CHAT165))
    _, th = gen.theme(rng)
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey = th["text"], th["grey"]
    d = k["decoys"]
    studio = pick(rng, k, *STUDIO165)
    title = ui(rng, k, ["{s}·工作间(%d)"], ["{s} (%d)"]).format(s=studio) % rng.randrange(5, 19)
    pieces = asked(rng, k, joined=rng.random() < 0.5).split("\n")
    bird, _, plumage = pick(rng, k, *SPECIES165)
    slip = (rng.randrange(100, 990), bird, pick(rng, k, ["立姿 · 带枝座", "展翅 · 挂墙", "卧姿 · 玻璃罩"],
                                                  ["Perched, on a branch base", "Wings open, wall hung", "Resting, under a dome"]),
            others165(rng, k, 1)[0], pick(rng, k, ["冷库 B层 3号", "冷库 A层 7号"], ["Freezer B, shelf 3", "Freezer A, shelf 7"]))
    items = [("time", ui(rng, k, ["周一 08:05"], ["Mon 8:05 AM"]), "time"),
             (d[1], "@%s %s" % (d[2], pick(rng, k, ["今天把那只{b}从冷库拿出来化冻", "{b}的义眼到了，你去前台签收"],
                                            ["take the {b} out of the freezer to thaw today", "the eyes for the {b} are in, sign for them"])
                                .format(b=bird.lower() if k["english"] else bird)), "meta"),
             (d[4], "slip", "meta"),
             (d[2], pick(rng, k, CHATTER165, EN_CHATTER165), "meta"),
             ("time", when165(rng, k), "time")]
    if rng.random() < 0.6:
        items.append((k["asker"], "mount", "meta"))
    items.append((k["asker"], pick(rng, k, ["最近上门的客人多，翻来覆去问同样几件事", "墙上那张手写的纸早该换了"],
                                   ["We've had more walk-ins lately, all asking the same things",
                                    "That handwritten sheet on the wall has had its day"]),
                  "meta"))
    items += [(k["asker"], p, "body") for p in pieces]
    items.append((d[3], ui(rng, k, ["「{n}：{q}」\n"], ["\"{n}: {q}\"\n"]).format(n=k["asker"], q=fit(c, pieces[0], 11, 150))
                  + pick(rng, k, ACKS165, EN_ACKS165), "quote"))
    items.append(("me", pick(rng, k, ["交给我，周五给你们过目", "好，今晚我先打个样"], ["Happy to, you'll have it Friday",
                                                                        "I'll make a start on it tonight"]), "meta"))

    def photo(c, name, text, role, y):
        backdrop = rng.choice([(214, 208, 196), (180, 196, 206), (60, 64, 70)])
        c.rect(56, y, 190, 150, backdrop, radius=6)
        perched(c, 86, y + 10, 130, plumage)
        return y + 162

    def slip_card(c, name, text, role, y):
        w = 262
        h = 134
        c.rect(56, y, w, h, th["other"], radius=8)
        c.rect(56, y, w, 30, mix(th["other"], (200, 150, 60), 0.35), radius=8)
        c.text(68, y + 7, ui(rng, k, ["接件单 T-%03d"], ["Intake T-%03d"]) % slip[0], 13, fg, "meta", bold=True)
        c.text(68, y + 40, fit(c, slip[1], 13, w - 24), 13, fg, "meta", bold=True)
        c.text(68, y + 60, fit(c, slip[2], 12, w - 24), 12, fg, "meta")
        c.text(68, y + 80, fit(c, ui(rng, k, ["客户：{n}"], ["Client: {n}"]).format(n=slip[3]), 12, w - 24), 12, grey, "meta")
        c.text(68, y + 100, fit(c, slip[4], 12, w - 24), 12, grey, "meta")
        return y + h + 12

    def feed(c, items, y):
        return chat_feed(c, items, y, th, d[0], k["asker"], special={"mount": photo, "slip": slip_card})

    # scrolled to the newest: the last message sits on the composer, an older one half under the title bar
    bottom, gone = c.h - 64, []
    while feed(Canvas(c.w, 3000, 1, th["bg"], fonts), items, 86) > bottom and items[0][0] != k["asker"]:
        gone.append(items.pop(0))
    top = 86
    if gone:
        items.insert(0, gone[-1])
        top += bottom - feed(Canvas(c.w, 3000, 1, th["bg"], fonts), items, 86)
    feed(c, items, top)
    under_bars(c, 73)
    gen.status_bar(c, th, rng)
    gen.title_bar(c, th, rng, 28, fit(c, title, 17, 270), "chrome")
    chat_end(c, rng, k, th, lambda c, items, y: y, [])  # its composer bar only: the feed is drawn
    return c, k["truth"]


def cx_contest_thread(rng, scale, fonts):
    """A webmail conversation about the championship: the folders down the left, the subject with its label, the
    earlier messages folded to one row each (the show's secretary, a colleague), and the newest opened: From (the
    asker) with her address, to the designer signed in, cc a colleague, the request and her signature under it."""
    k = content165(rng, *novel.item(rng, MAIL165), no_size=0.1)
    c = Canvas(1280, 820, scale, (255, 255, 255), fonts)
    fg, grey, rule = (32, 33, 36), (100, 104, 110), (226, 228, 232)
    accent = rng.choice([(26, 115, 232), (180, 60, 40), (40, 120, 90)])
    d = k["decoys"]
    me, secretary = d[0], d[3]
    studio = pick(rng, k, *STUDIO165)
    contest = pick(rng, k, *CONTEST165)
    c.rect(0, 0, c.w, 60, (246, 248, 252))
    c.rect(20, 16, 32, 26, accent, radius=5)
    c.text(64, 18, ui(rng, k, ["邮箱"], ["Mail"]), 19, fg, "chrome")
    c.rect(240, 10, 620, 40, (232, 238, 246), radius=20)
    c.text(272, 20, ui(rng, k, ["搜索邮箱"], ["Search mail"]), 14, grey, "chrome")
    face(c, c.w - 50, 14, 32, me)
    c.text_right(c.w - 60, 21, me, 13, grey, "meta")
    # the folders
    c.rect(0, 60, 210, c.h - 60, (246, 248, 252))
    c.rect(16, 76, 140, 48, mix((255, 255, 255), accent, 0.2), radius=16)
    c.text(40, 90, ui(rng, k, ["写邮件"], ["Compose"]), 14, fg, "chrome")
    for i, f in enumerate(ui(rng, k, [["收件箱", "重要邮件", "已发送", "草稿", "大赛", "客户"]],
                             [["Inbox", "Starred", "Sent", "Drafts", "Championship", "Clients"]])):
        if i == 0:
            c.rect(0, 140, 200, 32, mix((255, 255, 255), accent, 0.16), radius=16)
        c.text(34, 146 + i * 36, f, 14, fg, "chrome", bold=i == 0)
        if i == 0:
            c.text_right(186, 147, str(rng.randrange(4, 40)), 12, fg, "chrome", bold=True)
    # the conversation
    x = 240
    w = c.w - x - 40
    for i in range(5):  # back, archive, report, delete, label
        c.circle(x + i * 44, 72, 28, (241, 243, 246))
        c.rect(x + i * 44 + 8, 80, 12, 12, None, outline=grey)
    subject = capital(pick(rng, k, ["{c}：{d}", "关于{c}的{d}"], ["{c}: the {d}", "{d} for the {c}"]).format(c=contest, d=k["deliverable"]))
    c.text(x, 116, fit(c, subject, 21, w - 120), 21, fg, "meta")
    chip(c, x + min(c.width(subject, 21), w - 120) + 14, 120, ui(rng, k, ["大赛"], ["Championship"]), 11, grey,
         (234, 236, 240), "chrome")
    y = 168
    folded = [(secretary, pick(rng, k, ["各位参赛者：今年的展位安排和评审规则见附件，有问题直接回信。",
                                         "参赛须知更新了两处，请以附件为准。"],
                                ["Dear entrants, the stand plan and the judging rules are attached; reply here with any questions.",
                                 "Two changes to the entry rules, please see the attachment."]),
               ui(rng, k, ["4月9日"], ["9 Apr"])),
              (d[1], pick(rng, k, ["去年展位的照片我放共享盘了", "收到，我先把作品清单列出来"],
                          ["Last year's stand photos are on the shared drive", "Got it, I'll list what we're entering"]),
               ui(rng, k, ["4月10日"], ["10 Apr"]))]
    for who, snippet, when in folded:
        c.rect(x, y, w, 1, rule)
        face(c, x + 4, y + 14, 34, who)
        c.text(x + 52, y + 12, fit(c, who, 14, 220), 14, fg, "meta", bold=True)
        c.text(x + 52, y + 32, fit(c, snippet, 13, w - 180), 13, grey, "meta")
        c.text_right(x + w, y + 14, when, 12, grey, "time")
        y += 62
    c.rect(x, y, w, 1, rule)
    y += 18
    face(c, x + 4, y, 40, k["asker"])
    c.text(x + 58, y, k["asker"], 15, fg, "sender", bold=True)
    local = "".join(ch for ch in k["asker"].lower() if ch.isascii() and ch.isalpha()) or rng.choice(["studio", "hello", "bench"])
    c.text(x + 66 + c.width(k["asker"], 15, True), y + 1, "<%s@%s>" % (local, STUDIO_MAIL165[studio]), 12, grey, "meta")
    c.text_right(x + w, y + 1, ui(rng, k, ["4月11日 周五 09:26"], ["Fri 11 Apr, 09:26"]), 12, grey, "time")
    c.text(x + 58, y + 22, ui(rng, k, ["发送给：我  抄送：{n}"], ["to me, cc {n}"]).format(n=d[2]), 12, grey, "meta")
    y += 64
    bx, bw = x + 58, w - 120
    y = lines_at(c, bx, y, pick(rng, k, ["{n}，你好：", "{n}："], ["Hi {n},", "Morning {n},"]).format(n=me), 14, fg, "meta", bw) + 4
    context = pick(rng, k, ["大赛秘书处{s}的通知在上面，今年我们报了{p}件作品，展位也批下来了。", "{s}发来的参赛须知见上一封，我们的展位在二号馆。"],
                   ["{s}'s note from the show is above: we've entered {p} pieces and got our stand.",
                    "See {s}'s mail above for the rules; our stand is in hall two."]).format(s=secretary, p=rng.randrange(3, 7))
    y = lines_at(c, bx, y, context, 14, fg, "meta", bw, 1.6) + 4
    y = lines_at(c, bx, y, asked(rng, k, joined=rng.random() < 0.6), 14, fg, "body", bw, 1.6) + 10
    y = lines_at(c, bx, y, pick(rng, k, ["辛苦了！"], ["Many thanks,"]), 14, fg, "meta", bw) + 2
    c.text(bx, y, k["asker"], 14, fg, "sender", bold=True)
    c.text(bx, y + 22, pick(rng, k, ["{s} · 工作室主管"], ["Studio manager · {s}"]).format(s=studio), 12, grey, "meta")
    c.text(bx, y + 40, pick(rng, k, ["电话 0571-8%d %04d"], ["T 01884 %d%03d"]) % (rng.randrange(100, 999), rng.randrange(1000)), 12,
           grey, "meta")
    y += 84
    if y + 60 < c.h - 70:
        c.rect(bx, y, 240, 48, (248, 249, 251), radius=6, outline=rule)
        c.rect(bx + 12, y + 12, 18, 24, (219, 68, 55), radius=3)
        c.text(bx + 40, y + 6, ui(rng, k, ["展位图.pdf"], ["stand-plan.pdf"]), 12, fg, "meta")
        c.text(bx + 40, y + 26, "%.1f MB" % rng.uniform(0.3, 4.2), 11, grey, "meta")
        y += 72
    bx2 = bx
    for b in ui(rng, k, [["回复", "全部回复", "转发"]], [["Reply", "Reply all", "Forward"]]):
        bw2 = c.width(b, 13) + 40
        c.rect(bx2, y + 8, bw2, 36, (255, 255, 255), radius=18, outline=(200, 204, 210))
        c.text(bx2 + 20, y + 17, b, 13, fg, "chrome")
        bx2 += bw2 + 12
    return c, k["truth"]


def cx_specimen_record(rng, scale, fonts):
    """The museum's specimen register open on a mounted bird's record: its picture and data (collector, preparator,
    who determined it, where it is kept) on the left, and on the right the graphics request raised against it as
    label and value rows (requested by the asker, her department, assigned to the designer, copied to a curator,
    the size and the date needed), its details and its history; the signed-in user at the top."""
    k = content165(rng, *novel.item(rng, RECORD165), no_size=0.1, no_deadline=0.1)
    c = Canvas(1340, 840, scale, (238, 240, 243), fonts)
    fg, grey, rule = (30, 34, 40), (108, 114, 124), (220, 223, 228)
    accent = rng.choice([(30, 90, 80), (70, 60, 130), (130, 70, 40)])
    white = (255, 255, 255)
    d = k["decoys"]
    museum = ui(rng, k, *MUSEUM165)
    bird, binomial, plumage = rng.choice(SPECIES165[1 if k["ui_en"] else 0])
    c.rect(0, 0, 210, c.h, mix(accent, (0, 0, 0), 0.45))
    c.text(20, 18, ui(rng, k, ["标本登记库"], ["Specimen register"]), 17, white, "chrome", bold=True)
    c.text(20, 44, fit(c, museum, 11, 176), 11, (200, 206, 212), "chrome")
    for i, m in enumerate(ui(rng, k, [["藏品检索", "入藏登记", "借展", "修复", "图文需求", "统计"]],
                             [["Search", "Accessions", "Loans", "Conservation", "Graphics requests", "Reports"]])):
        if i == 0:
            c.rect(0, 84 + i * 44, 210, 42, mix(accent, (0, 0, 0), 0.2))
        c.text(24, 96 + i * 44, m, 13, (232, 236, 240), "chrome", bold=i == 0)
    c.rect(210, 0, c.w - 210, 54, white)
    c.rect(210, 54, c.w - 210, 1, rule)
    no = "%s-AV-%d.%04d" % (rng.choice(["BJ", "YL"]) if not k["ui_en"] else rng.choice(["MNH", "HMN"]), rng.randrange(1968, 2021),
                            rng.randrange(1, 2400))
    c.text(234, 18, ui(rng, k, ["藏品 / 鸟类 / {n}"], ["Collections / Birds / {n}"]).format(n=no), 13, grey, "chrome")
    face(c, c.w - 46, 11, 32, d[5])
    c.text_right(c.w - 56, 18, d[5], 13, fg, "meta")
    c.text(234, 72, no, 21, fg, "meta", bold=True)
    chip(c, 248 + c.width(no, 21, True), 77, ui(rng, k, ["鸟类 · 剥制"], ["Birds · mounted"]), 11, white, accent, "chrome")
    for i, b in enumerate(ui(rng, k, [["打印标签", "编辑"]], [["Print label", "Edit"]])):
        bw = c.width(b, 13) + 28
        c.rect(c.w - 24 - (i + 1) * 120 + (120 - bw), 68, bw, 32, white, radius=6, outline=rule)
        c.text(c.w - 24 - (i + 1) * 120 + (120 - bw) + 14, 75, b, 13, fg, "chrome")
    # the specimen
    lx, lw = 234, 440
    c.rect(lx, 118, lw, 700, white, radius=8, outline=rule)
    c.rect(lx + 16, 134, lw - 32, 236, (204, 208, 212), radius=4)
    perched(c, lx + lw / 2 - 110, 140, 220, plumage)
    c.text(lx + 24, 344, "%d / %d" % (1, rng.randrange(3, 9)), 11, grey, "chrome")
    rows = [(ui(rng, k, ["中文名"], ["Common name"]), bird), (ui(rng, k, ["学名"], ["Binomial"]), binomial),
            (ui(rng, k, ["制作方式"], ["Preparation"]), ui(rng, k, ["剥制标本（立姿）", "剥制标本（枝座）"], ["Mount, perched", "Mount, on a branch"])),
            (ui(rng, k, ["采集者"], ["Collector"]), d[2]),
            (ui(rng, k, ["采集地"], ["Locality"]), ui(rng, k, ["浙江 天目山", "福建 武夷山", "云南 高黎贡山"], ["Dunsford Wood, Devon", "Wicken Fen, Cambs"])),
            (ui(rng, k, ["剥制者"], ["Preparator"]), d[3]),
            (ui(rng, k, ["鉴定人"], ["Determined by"]), d[4]),
            (ui(rng, k, ["存放位置"], ["Location"]), "B%d-%02d-%d" % (rng.randrange(1, 4), rng.randrange(1, 30), rng.randrange(1, 9)))]
    y = 392
    for label, value in rows:
        c.text(lx + 24, y, label, 13, grey, "chrome")
        c.text(lx + 150, y - 1, fit(c, value, 14, lw - 174), 14, fg, "meta")
        y += 36
    # the request against it
    rx = lx + lw + 20
    rw = c.w - rx - 24
    c.rect(rx, 118, rw, 700, white, radius=8, outline=rule)
    tabs = ui(rng, k, [["藏品概要", "借展记录", "修复档案", "图文需求 (1)"]], [["Details", "Loans", "Conservation", "Graphics (1)"]])
    tx = rx + 24
    for i, t in enumerate(tabs):
        c.text(tx, 136, t, 14, fg if i == 3 else grey, "chrome", bold=i == 3)
        if i == 3:
            c.rect(tx, 162, c.width(t, 14, True), 3, accent)
        tx += c.width(t, 14, True) + 30
    c.rect(rx, 165, rw, 1, rule)
    req = "GR-%d" % rng.randrange(1200, 4800)
    c.text(rx + 24, 184, req, 18, fg, "meta", bold=True)
    chip(c, rx + 36 + c.width(req, 18, True), 187, ui(rng, k, ["待处理"], ["Open"]), 11, (120, 70, 0), (255, 226, 160), "chrome")
    c.text(rx + 24, 214, fit(c, capital(k["deliverable"]), 15, rw - 48), 15, fg, "meta")
    c.rect(rx + 24, 244, rw - 48, 1, rule)
    dept = ui(rng, k, ["展陈部", "标本制作室", "公众教育部"], ["Exhibitions", "Preparation lab", "Learning"])
    rows = [(ui(rng, k, ["申请人"], ["Requested by"]), k["asker"], "sender"),
            (ui(rng, k, ["归属部门"], ["Department"]), dept, "meta"),
            (ui(rng, k, ["负责设计师"], ["Assigned to"]), d[0], "meta"),
            (ui(rng, k, ["抄送"], ["Copied to"]), d[1], "meta"),
            (ui(rng, k, ["制作尺寸"], ["Size"]), dash(k["size_text"]), "body"),
            (ui(rng, k, ["要求日期"], ["Required by"]), dash(due(k)), "body")]
    y = face_rows(c, rx + 24, 262, rows, (k["asker"], d[0], d[1]), 140, rw - 188, fg, grey, step=38)
    c.text(rx + 24, y + 6, ui(rng, k, ["需求详述"], ["Details"]), 13, grey, "chrome")
    text = asked(rng, k, size=False, deadline=False)
    if rng.random() < 0.6:
        text = pick(rng, k, ["这件标本在新展陈的名单里。\n", "原来那张是手写的，字都褪得认不出了。\n"],
                    ["This one is on the list for the new displays.\n", "The old one was handwritten and has faded.\n"]) + text
    lines = wrap(c, text, 14, rw - 76)
    c.rect(rx + 24, y + 32, rw - 48, 24 + 23 * len(lines), (248, 249, 251), radius=6, outline=rule)
    lines_at(c, rx + 38, y + 44, text, 14, fg, "body", rw - 76, 1.6)
    y += 32 + 24 + 23 * len(lines) + 22
    c.text(rx + 24, y, ui(rng, k, ["历史"], ["History"]), 13, grey, "chrome")
    y += 28
    log = [(d[5], ui(rng, k, ["把这条派给 {n}"], ["handed this to {n}"]).format(n=d[0]), ui(rng, k, ["今天 09:02"], ["Today 09:02"])),
           (k["asker"], ui(rng, k, ["提交了本需求"], ["logged this request"]), ui(rng, k, ["昨天 16:20"], ["Yesterday 16:20"]))]
    for who, what, when in log:
        if y + 40 > 810:
            break
        face(c, rx + 24, y, 24, who)
        c.text(rx + 58, y + 3, fit(c, "%s %s" % (who, what), 13, rw - 220), 13, fg, "meta")
        c.text_right(rx + rw - 24, y + 4, when, 12, grey, "time")
        y += 36
    return c, k["truth"]


def cx_mounts_card(rng, scale, fonts):
    """The studio's jobs board (booked in, in the freezer, on the bench, ready to collect, each card a client's
    animal) dimmed under one card opened: its list, members (the designer and a preparator), labels, the
    description naming the client, then the comments, newest first: the designer's answer, the asker's comment
    with the request under her name, a preparator moving the card, the asker adding it."""
    k = content165(rng, *novel.item(rng, CARD165), no_size=0.1, no_deadline=0.1)
    c = Canvas(1320, 840, scale, (255, 255, 255), fonts)
    fg, grey, rule = (23, 43, 77), (94, 108, 132), (223, 225, 230)
    board = rng.choice([(0, 101, 120), (137, 96, 158), (81, 152, 57), (176, 70, 50)])
    white = (255, 255, 255)
    d = k["decoys"]
    studio = pick(rng, k, *STUDIO165)
    c.rect(0, 0, c.w, c.h, board)
    c.rect(0, 0, c.w, 48, mix(board, (0, 0, 0), 0.3))
    c.text(20, 13, ui(rng, k, ["{s} · 接件看板"], ["{s} · jobs"]).format(s=studio), 16, white, "chrome", bold=True)
    for i, who in enumerate([d[0], d[1], d[2], d[4]]):
        face(c, c.w - 190 + i * 26, 10, 28, who)
    cols = ui(rng, k, [["已接件", "冷库中", "制作中", "待取件"]], [["Booked in", "In the freezer", "Mounting", "Awaiting collection"]])
    stag = pick(rng, k, ["马鹿头 · 肩部"], ["Red stag, shoulder mount"])
    jobs = [pick(rng, k, ["{b}", "{b} · 立姿", "{b} · 展翅"], ["{b}", "{b}, perched", "{b}, wings open"]).format(b=b[0])
            for b in SPECIES165[1 if k["english"] else 0]] + pick(rng, k, [["赤狐 · 全身", "宠物猫 · 卧姿"]], [["Red fox, full body",
                                                                                                   "Family cat, curled up"]])
    rng.shuffle(jobs)
    # the client's own piece comes first, her stag where the plaque is for one
    jobs.insert(0 if "挂板" in k["truth"]["title_key"] or "plaque" in k["truth"]["title_key"] else rng.randrange(1, len(jobs)), stag)
    clients = [d[2], d[4]] + others165(rng, k, 6)
    cw = 290
    n = 0
    for i, col in enumerate(cols):
        x = 16 + i * (cw + 14)
        c.rect(x, 62, cw, c.h - 80, (235, 236, 240), radius=10)
        c.text(x + 14, 74, col, 14, fg, "chrome", bold=True)
        y = 104
        for j in range(rng.randrange(1, 3) if i == 3 else 2):
            c.rect(x + 8, y, cw - 16, 84, white, radius=8)
            c.rect(x + 18, y + 10, 40, 8, rng.choice([(97, 189, 79), (242, 214, 0), (255, 159, 26), (0, 121, 191)]), radius=4)
            c.text(x + 18, y + 26, fit(c, jobs[n % len(jobs)], 14, cw - 40), 14, fg, "meta")
            c.text(x + 18, y + 52, fit(c, clients[n % len(clients)], 12, cw - 80), 12, grey, "meta")
            n += 1
            y += 94
    # the card, opened
    c.image = Image.blend(c.image, Image.new("RGB", c.image.size, (0, 0, 0)), 0.5)
    c.draw = ImageDraw.Draw(c.image)
    mx, my, mw, mh = 300, 28, 720, c.h - 40
    hide_under(c, mx, my, mw, mh)
    c.rect(mx, my, mw, mh, (244, 245, 247), radius=12)
    c.text_right(mx + mw - 20, my + 14, "×", 22, grey, "chrome")
    x, w = mx + 40, mw - 80
    c.text(x, my + 24, fit(c, capital(k["deliverable"]), 20, w - 40), 20, fg, "meta", bold=True)
    lst = ui(rng, k, ["设计排队"], ["Design queue"])
    c.text(x, my + 56, ui(rng, k, ["在列表 {l} 中"], ["in list {l}"]).format(l=lst), 12, grey, "chrome")
    y = my + 90
    c.text(x, y, ui(rng, k, ["成员"], ["Members"]), 12, grey, "chrome", bold=True)
    c.text(x + 250, y, ui(rng, k, ["标签"], ["Labels"]), 12, grey, "chrome", bold=True)
    for i, who in enumerate([d[0], d[1]]):
        face(c, x + i * 36, y + 22, 30, who)
    xx = chip(c, x + 250, y + 26, ui(rng, k, ["设计"], ["Design"]), 12, white, (0, 121, 191), "chrome")
    chip(c, xx, y + 26, ui(rng, k, ["客户件"], ["Client job"]), 12, white, (97, 160, 60), "chrome")
    y += 78
    c.text(x, y, ui(rng, k, ["描述"], ["Description"]), 15, fg, "chrome", bold=True)
    desc = pick(rng, k, ["客户：{c}\n作品：{a}，已完成，等上底座。", "客户：{c}\n作品：{a}\n成品照片在共享盘。"],
                ["Client: {c}\nPiece: {a}; finished, waiting for its base.",
                 "Client: {c}\nPiece: {a}\nPhotos of the finished piece are on the drive."])
    y = lines_at(c, x, y + 28, desc.format(c=clients[0], a=jobs[0]), 14, fg, "meta", w, 1.6) + 14
    c.text(x, y, ui(rng, k, ["活动"], ["Activity"]), 15, fg, "chrome", bold=True)
    y += 32
    face(c, x, y, 30, d[5])
    c.rect(x + 42, y, w - 42, 34, white, radius=6, outline=rule)
    c.text(x + 54, y + 8, ui(rng, k, ["写评论…"], ["Write a comment…"]), 13, grey, "chrome")
    y += 52
    comments = [(d[0], pick(rng, k, ACKS165, EN_ACKS165), ui(rng, k, ["10分钟前"], ["10 minutes ago"]), "meta"),
                (k["asker"], asked(rng, k, joined=rng.random() < 0.6), ui(rng, k, ["1小时前"], ["an hour ago"]), "body")]
    for who, text, when, role in comments:
        lines = wrap(c, text, 14, w - 70)
        face(c, x, y, 30, who)
        c.text(x + 42, y, who, 14, fg, "sender" if role == "body" else "meta", bold=True)
        c.text(x + 52 + c.width(who, 14, True), y + 2, when, 12, grey, "time")
        c.rect(x + 42, y + 24, w - 42, 20 + 22 * len(lines), white, radius=6, outline=rule)
        for j, ln in enumerate(lines):
            c.text(x + 54, y + 34 + j * 22, ln, 14, fg, role)
        y += 24 + 20 + 22 * len(lines) + 8
        c.text(x + 42, y, ui(rng, k, ["回复 · 编辑"], ["Reply · Edit"]), 11, grey, "chrome")
        y += 28
    events = [(d[1], ui(rng, k, ["将此卡片从 {a} 移到 {b}"], ["moved this card from {a} to {b}"]).format(a=cols[2], b=lst),
               ui(rng, k, ["昨天 17:40"], ["yesterday at 17:40"])),
              (k["asker"], ui(rng, k, ["将此卡片添加到 {a}"], ["added this card to {a}"]).format(a=cols[2]),
               ui(rng, k, ["昨天 09:15"], ["yesterday at 09:15"]))]
    for who, what, when in events:
        if y + 44 > my + mh - 10:
            break
        face(c, x, y, 30, who)
        c.text(x + 42, y + 2, fit(c, "%s %s" % (who, what), 13, w - 42), 13, fg, "meta")
        c.text(x + 42, y + 22, when, 11, grey, "time")
        y += 48
    return c, k["truth"]


def cx_proof_desk(rng, scale, fonts):
    """The prep room's cutting mat photographed: a printed proof of specimen labels (each with the collector's name)
    marked up in red and initialled by the curator who checked it, a scalpel and a pair of glass eyes, a colleague's
    sticky note, and an index card handwritten to the designer with the request, signed by the asker under it."""
    k = content165(rng, *novel.item(rng, DESK165), no_size=0.15)
    c = Canvas(1040, 780, scale, MAT, fonts)
    d = k["decoys"]
    for i in range(0, 1040, 26):  # the mat's grid
        c.rect(i, 0, 1, c.h, mix(MAT, (255, 255, 255), 0.25 if i % 130 else 0.45))
    for j in range(0, 780, 26):
        c.rect(0, j, c.w, 1, mix(MAT, (255, 255, 255), 0.25 if j % 130 else 0.45))
    ink, red = (36, 36, 40), (200, 40, 36)
    # the label proof
    px, py, pw, ph = 36, 40, 560, 560
    c.rect(px + 6, py + 7, pw, ph, mix(MAT, (0, 0, 0), 0.4))
    c.rect(px, py, pw, ph, (252, 252, 250))
    c.text(px + 24, py + 18, ui(rng, k, ["展签校样 · 第二稿"], ["Case labels - proof 2"]), 14, ink, "chrome", bold=True)
    c.text_right(px + pw - 24, py + 20, ui(rng, k, *MUSEUM165), 11, (110, 110, 116), "chrome")
    collectors = [d[2]] + others165(rng, k, 2)
    birds = rng.sample(SPECIES165[1 if k["ui_en"] else 0], 3)
    places = ui(rng, k, [["天目山", "武夷山", "洞庭湖"]], [["Wicken Fen", "Dunsford Wood", "Minsmere"]])
    y = py + 56
    for (bird, binomial, _), who, place in zip(birds, collectors, places):
        c.rect(px + 24, y, pw - 48, 132, None, outline=(150, 150, 156))
        c.text(px + 40, y + 14, bird, 18, ink, "meta", bold=True)
        c.text(px + 40, y + 44, binomial, 14, (70, 70, 76), "meta")
        coll = ui(rng, k, ["采集：{n}，{p}，{y}年"], ["Coll. {n}, {p}, {y}"]).format(n=who, p=place, y=rng.randrange(1952, 2016))
        c.text(px + 40, y + 72, coll, 13, ink, "meta")
        reg = ui(rng, k, ["馆藏号 AV-{n}"], ["Reg. AV-{n}"]).format(n=rng.randrange(1000, 9999))
        c.text(px + 40, y + 98, reg, 12, (110, 110, 116), "meta")
        y += 150
    # the curator's red marks
    c.draw.ellipse([c.px(px + 34), c.px(py + 94), c.px(px + 34 + c.width(birds[0][1], 14) + 16), c.px(py + 124)], outline=red,
                   width=max(1, c.px(2)))
    pen_text(c, HAND165, px + 330, py + 98, ui(rng, k, ["学名用斜体！"], ["italics!"]), 17, red, "meta")
    line(c, [(px + 40, py + 300), (px + 220, py + 300)], red, 2)
    pen_text(c, HAND165, px + 300, py + 508, ui(rng, k, ["校：{n}"], ["checked, {n}"]).format(n=d[1]), 18, red, "meta")
    # the scalpel and the glass eyes
    line(c, [(90, 690), (330, 650)], (190, 192, 198), 10)
    poly(c, [(330, 646), (380, 640), (334, 656)], (220, 222, 228))
    for ex in (430, 474):
        c.circle(ex, 660, 36, (250, 250, 246))
        c.circle(ex + 6, 666, 24, rng.choice([(170, 110, 30), (90, 60, 30), (200, 150, 20)]))
        c.circle(ex + 12, 672, 12, (10, 10, 10))
    # the index card
    cx, cy, cw, ch = 640, 48, 370, 500
    c.rect(cx + 6, cy + 7, cw, ch, mix(MAT, (0, 0, 0), 0.4))
    c.rect(cx, cy, cw, ch, (253, 253, 249))
    c.rect(cx, cy + 46, cw, 2, (230, 120, 120))
    for j in range(12):
        c.rect(cx, cy + 86 + j * 34, cw, 1, (186, 204, 232))
    pen = rng.choice([(30, 50, 140), (34, 34, 40), (20, 80, 60)])
    pen_text(c, HAND165, cx + 18, cy + 12, pick(rng, k, ["给 {n}（设计）："], ["For {n} (design):"]).format(n=d[0]), 18, pen, "meta")
    y = cy + 60
    for ln in in_pen(c, HAND165, wrap, asked(rng, k, joined=True), 19, cw - 40):
        pen_text(c, HAND165, cx + 18, y, ln, 19, pen, "body")
        y += 34
    pen_text(c, HAND165, cx + 18, y, pick(rng, k, ["有劳！"], ["Much obliged!"]), 18, pen, "meta")
    sign = pick(rng, k, ["—— "], ["— "]) + k["asker"]
    pen_text(c, HAND165, cx + cw - 26 - in_pen(c, HAND165, lambda c: c.width(sign, 19)), y + 38, sign, 19, pen, "sender")
    # the sticky note
    nx, ny = 700, 590
    c.rect(nx + 4, ny + 4, 230, 150, mix(MAT, (0, 0, 0), 0.4))
    c.rect(nx, ny, 230, 150, (255, 226, 110))
    note = pick(rng, k, ["打样机没墨了\n—— {n}", "冷库钥匙在我这\n—— {n}"],
                ["Proof printer\nneeds ink again\n— {n}", "Freezer key is\nin my pocket\n— {n}"])
    yy = ny + 18
    for said_line in note.format(n=d[4]).split("\n"):
        for bit in in_pen(c, HAND165, wrap, said_line, 17, 200):
            pen_text(c, HAND165, nx + 16, yy, bit, 17, (40, 40, 40), "meta")
            yy += 30
    photographed(c, rng)
    return c, k["truth"]


def cx_form_notice(rng, scale, fonts):
    """A form's new-response mail read in a desktop mail client: sent by the forms service on behalf of the
    form's owner, to the designer; the answers as question and answer pairs, the respondent's name field holding
    the asker, her line manager and who else to keep informed naming others, the request, its size and date."""
    k = content165(rng, *novel.item(rng, FORM165), no_size=0.15, no_deadline=0.1)
    c = Canvas(1180, 960, scale, (241, 243, 246), fonts)
    fg, grey, rule = (32, 33, 36), (104, 108, 116), (222, 225, 230)
    accent = rng.choice([(103, 58, 183), (0, 121, 107), (200, 80, 30)])
    white = (255, 255, 255)
    d = k["decoys"]
    me, owner = d[0], d[4]
    museum = pick(rng, k, *MUSEUM165)
    c.rect(0, 0, c.w, 52, (32, 36, 44))
    c.text(22, 15, ui(rng, k, ["邮件"], ["Mail"]), 16, white, "chrome", bold=True)
    c.rect(200, 10, 460, 32, (56, 62, 74), radius=6)
    c.text(214, 17, ui(rng, k, ["搜索"], ["Search"]), 13, (180, 186, 196), "chrome")
    face(c, c.w - 46, 10, 32, me)
    c.text_right(c.w - 56, 17, me, 13, white, "meta")
    x, w = 80, c.w - 160
    c.rect(x - 20, 70, w + 40, c.h - 70, white)
    title = ui(rng, k, ["新回复：《展陈图文需求单》"], ["New response: \"Display graphics request\""])
    c.text(x, 92, title, 20, fg, "meta")
    c.rect(x, 140, 40, 40, accent, radius=20)
    c.rect(x + 12, 150, 16, 20, white, radius=2)
    service = ui(rng, k, ["表单"], ["Forms"])
    c.text(x + 54, 140, service, 14, fg, "meta", bold=True)
    c.text(x + 60 + c.width(service, 14, True), 141, "<forms-noreply@%s>" % ui(rng, k, ["biaodan.cn"], ["formsmail.com"]), 12, grey, "meta")
    c.text(x + 54, 162, ui(rng, k, ["收件人：{n}"], ["to {n}"]).format(n=me), 12, grey, "meta")
    c.text_right(x + w, 141, ui(rng, k, ["4月14日 周一 11:08"], ["Mon 14 Apr, 11:08"]), 12, grey, "time")
    # the response card
    fx, fw = x + 90, w - 180
    y = 208
    c.rect(fx, y, fw, 10, accent, radius=4)
    c.rect(fx, y + 6, fw, 110, white, outline=rule)
    c.text(fx + 28, y + 26, ui(rng, k, ["展陈图文需求单"], ["Display graphics request"]), 20, fg, "chrome")
    c.text(fx + 28, y + 62, fit(c, ui(rng, k, ["{o} 的表单 · {m} · 第 {n} 条回复"], ["{o}'s form · {m} · response {n}"])
                             .format(o=owner, m=museum, n=rng.randrange(20, 140)), 12, fw - 56), 12, grey, "meta")
    c.text(fx + 28, y + 84, ui(rng, k, ["提交时间 4月14日 11:07"], ["Submitted 14 Apr, 11:07"]), 12, grey, "time")
    y += 134
    qa = [(ui(rng, k, ["填写人姓名"], ["Your name"]), k["asker"], "sender"),
          (ui(rng, k, ["部门"], ["Department"]), ui(rng, k, ["公众教育部", "展陈部", "标本制作室"], ["Learning", "Exhibitions", "Preparation lab"]),
           "meta"),
          (ui(rng, k, ["直属负责人"], ["Line manager"]), d[1], "meta"),
          (ui(rng, k, ["想让我们做什么？"], ["What should we make?"]), asked(rng, k, size=False, deadline=False), "body"),
          (ui(rng, k, ["尺寸（可不填）"], ["Size (optional)"]), dash(k["size_text"]), "body"),
          (ui(rng, k, ["用到的日期"], ["When is it wanted?"]), dash(due(k)), "body"),
          (ui(rng, k, ["还需要告知谁？"], ["Anyone else to keep informed?"]), d[2], "meta")]
    for q, a, role in qa:
        lines = wrap(c, a, 15, fw - 56)
        h = 48 + 21 * len(lines)
        c.rect(fx, y, fw, h, white, radius=6, outline=rule)
        c.text(fx + 28, y + 12, q, 13, grey, "chrome")
        for j, ln in enumerate(lines):
            c.text(fx + 28, y + 34 + 21 * j, ln, 15, fg, role)
        y += h + 8
    if y + 50 < c.h:
        c.rect(fx, y + 8, 150, 38, accent, radius=6)
        c.text(fx + 18, y + 18, ui(rng, k, ["在表单中查看"], ["Open in Forms"]), 13, white, "chrome")
    return c, k["truth"]


def cx_freezer_recording(rng, scale, fonts):
    """A recorder app on a tablet, a walk round the freezers played back with its transcript: the recordings down the
    left (one a call with a client), and each turn as "Name: what was said" beside its time; the owner leads, the
    preparators read out what is on the shelves, the asker (by her name before her words) explains and asks for
    the design work, and the one who recorded it says she will pass it to the designer; the turn being played is
    lit. The earliest turns scroll away when the request would not fit."""
    k = content165(rng, *novel.item(rng, MEMO165))
    th = gen.THEMES[rng.choice(["white", "dark", "light"])]
    c = Canvas(1180, 820, scale, th["bg"], fonts)
    fg, grey, rule = th["text"], th["grey"], th["rule"]
    accent = rng.choice([(230, 70, 60), (240, 140, 20), (60, 120, 230)])
    d = k["decoys"]
    c.text(20, 6, rng.choice(gen.CLOCKS), 12, fg, "chrome", bold=True)
    c.text_right(c.w - 20, 6, "%d%%" % rng.randrange(20, 100), 12, fg, "chrome")
    # the recordings
    sw = 340
    c.rect(0, 24, sw, c.h - 24, th["panel"])
    c.rect(sw, 24, 1, c.h - 24, rule)
    c.text(20, 44, ui(rng, k, ["所有录音"], ["All Recordings"]), 24, fg, "chrome", bold=True)
    c.rect(16, 86, sw - 32, 34, mix(th["panel"], fg, 0.07), radius=10)
    c.text(32, 94, ui(rng, k, ["搜索"], ["Search"]), 14, grey, "chrome")
    title = pick(rng, k, ["冷库盘点", "冷库清点 A柜B柜"], ["Freezer walk-through", "Freezers A and B"])
    recs = [(title, ui(rng, k, ["今天 17:42"], ["Today 17:42"]), "18:06", True),
            (ui(rng, k, ["与 {n} 通话"], ["Call with {n}"]).format(n=d[3]), ui(rng, k, ["今天 10:15"], ["Today 10:15"]), "06:41", False),
            (ui(rng, k, ["周会"], ["Monday meeting"]), ui(rng, k, ["4月14日"], ["14 Apr"]), "32:10", False),
            (ui(rng, k, ["鞣制配方口述"], ["Tanning notes"]), ui(rng, k, ["4月9日"], ["9 Apr"]), "04:27", False),
            (ui(rng, k, ["新录音 12"], ["New Recording 12"]), ui(rng, k, ["4月2日"], ["2 Apr"]), "00:58", False)]
    y = 136
    for name, when, length, sel in recs:
        if sel:
            c.rect(8, y - 8, sw - 16, 66, mix(th["panel"], accent, 0.16), radius=10)
        c.text(24, y, fit(c, name, 15, sw - 60), 15, fg, "meta", bold=True)
        c.text(24, y + 26, when, 12, grey, "time")
        c.text_right(sw - 24, y + 26, length, 12, grey, "time")
        c.rect(24, y + 57, sw - 48, 1, rule)
        y += 74
    # the recording
    x = sw + 32
    w = c.w - x - 32
    c.text(x, 44, title, 22, fg, "meta", bold=True)
    c.text(x, 78, ui(rng, k, ["4月15日 17:42 · 18:06 · 录音：{n}"], ["15 Apr 17:42 · 18:06 · Recorded by {n}"]).format(n=d[5]), 12, grey,
           "meta")
    seg = ui(rng, k, [["转写", "摘要"]], [["Transcript", "Summary"]])
    c.rect(c.w - 32 - 220, 42, 220, 30, mix(th["bg"], fg, 0.08), radius=8)
    c.rect(c.w - 32 - 218, 44, 108, 26, th["panel"], radius=7)
    for i, s in enumerate(seg):
        c.text(c.w - 32 - 220 + 55 + i * 110 - c.width(s, 13) / 2, 48, s, 13, fg, "chrome", bold=i == 0)
    c.rect(x, 106, w, 1, rule)
    colon = "：" if not k["english"] else ": "
    client, bird = others165(rng, k, 1)[0], pick(rng, k, *SPECIES165)[0]
    context = pick(rng, k, ["冷库门上那张纸早就看不清了，谁来都找不到东西。", "狩猎季一到，送来的东西多得堆不下。"],
                   ["The paper on the freezer door is past reading; nobody can find anything.",
                    "Once the season starts we can't keep up with what comes in."])
    before = [(d[1], "00:03", pick(rng, k, ["录音开着呢，先从A柜看起。", "录上了，一层一层过。"],
                                   ["Right, it's recording. Freezer A first.", "We're on. Shelf by shelf, then."]), "meta"),
              (d[2], "01:40", pick(rng, k, ["A柜上层是{c}送来的两只{b}，还没登记。", "这袋{b}是{c}的，标签掉了。"],
                                   ["Top of A is the two {b}s {c} dropped off, not logged yet.",
                                    "This bag's {c}'s {b}; the tag has come off."])
               .format(c=client, b=bird.lower() if k["english"] else bird), "meta"),
              (d[4], "04:12", pick(rng, k, CHATTER165, EN_CHATTER165), "meta"),
              (d[1], "05:30", pick(rng, k, ["B柜温度多少？", "过期没人取的有几件？"], ["What's B reading?", "How many are past their collection date?"]),
               "meta"),
              (d[2], "05:44", pick(rng, k, ["零下二十一度，正常。", "三件，我列个单子。"], ["Minus twenty-one, fine.", "Three, I'll list them."]), "meta")]
    core = [(k["asker"], "07:02", context, "meta"),
            (d[1], "07:15", pick(rng, k, ["嗯，你说。", "那怎么办？"], ["Go on.", "So what do we do?"]), "meta"),
            (k["asker"], "07:20", asked(rng, k, joined=True), "body"),
            (d[5], "08:01", pick(rng, k, ["好，我回去把这段发给{n}。"], ["I'll send this bit to {n} when we're back."]).format(n=d[0]), "meta")]
    after = [(d[1], "08:20", pick(rng, k, ["行。最后看一下C柜。"], ["Good. Last, freezer C."]), "meta"),
             (d[4], "08:41", pick(rng, k, ["C柜都是博物馆送来的，封条没动。"], ["C is all the museum's bags, seals untouched."]), "meta"),
             (d[1], "09:05", pick(rng, k, ["好，先这样，散了吧。"], ["Right, that's us."]), "meta")]
    mark = mix(th["bg"], accent, 0.14)
    top, bottom = 124, c.h - 120

    def show(c, turns, y):
        for who, at, text, role in turns:
            head = who + colon
            if role == "body":
                end = spoken(Canvas(c.w, 3000, 1, th["bg"], fonts), x + 70, y, head, text, 15, fg, "sender", role, w - 80)
                c.rect(x - 10, y - 8, w + 20, end - y + 6, mark, radius=8)
            c.text(x, y + 4, at, 11, grey, "time")
            y = spoken(c, x + 70, y, head, text, 15, fg, "sender" if who == k["asker"] else "meta", role, w - 80) + 14
        return y

    while show(Canvas(c.w, 3000, 1, th["bg"], fonts), before + core + after, top) > bottom and (after or before):
        if after:  # the talk after the request goes first, then the earliest turns scroll away
            after.pop()
        else:
            before.pop(0)
    show(c, before + core + after, top)
    # the player
    c.rect(sw + 1, c.h - 104, c.w - sw - 1, 104, th["bar"])
    c.rect(sw + 1, c.h - 104, c.w - sw - 1, 1, rule)
    for i in range(120):
        hgt = 4 + 30 * abs(((i * 7907) % 89) / 89 - 0.5) * 2
        c.rect(x + i * (w / 120), c.h - 72 - hgt / 2, 3, hgt, accent if i < 46 else mix(th["bar"], fg, 0.3), radius=1)
    c.text(x, c.h - 38, "07:20", 11, grey, "time")
    c.text_right(x + w, c.h - 38, "18:06", 11, grey, "time")
    mid = x + w / 2
    c.text(mid - 90, c.h - 40, "−15", 14, fg, "chrome")
    c.circle(mid - 20, c.h - 50, 40, accent)
    c.rect(mid - 7, c.h - 40, 5, 20, (255, 255, 255))
    c.rect(mid + 3, c.h - 40, 5, 20, (255, 255, 255))
    c.text(mid + 60, c.h - 40, "+15", 14, fg, "chrome")
    return c, k["truth"]


def cx_commission_orders(rng, scale, fonts):
    """The studio's web shop back office on its orders list: order, customer, item, total, status and date columns,
    the neighbouring rows other clients' commissions; one row (the asker's, under the customer column) opened to
    show its items, her note with the request, who it ships to and the designer it went to; the signed-in member
    of staff at the top."""
    k = order165(rng, *novel.item(rng, ORDER165), no_size=0.1)
    c = Canvas(1340, 820, scale, (244, 245, 247), fonts)
    fg, grey, rule = (28, 32, 40), (106, 112, 122), (224, 226, 230)
    accent = rng.choice([(60, 90, 60), (120, 70, 40), (40, 80, 140)])
    white = (255, 255, 255)
    d = k["decoys"]
    studio = pick(rng, k, *STUDIO165)
    c.rect(0, 0, 220, c.h, (34, 38, 44))
    c.text(20, 20, fit(c, studio, 15, 180), 15, white, "chrome", bold=True)
    for i, m in enumerate(ui(rng, k, [["首页", "订单", "商品", "客户", "作品集", "设置"]], [["Home", "Orders", "Products", "Customers", "Portfolio",
                                                                                        "Settings"]])):
        if i == 1:
            c.rect(10, 66 + i * 40, 200, 34, (58, 64, 74), radius=6)
        c.text(26, 74 + i * 40, m, 13, (226, 230, 236), "chrome", bold=i == 1)
    c.rect(220, 0, c.w - 220, 56, white)
    c.rect(220, 56, c.w - 220, 1, rule)
    c.rect(244, 12, 400, 32, (240, 241, 244), radius=8)
    c.text(260, 19, ui(rng, k, ["查找订单"], ["Search orders"]), 13, grey, "chrome")
    face(c, c.w - 46, 12, 32, d[4])
    c.text_right(c.w - 56, 19, d[4], 13, fg, "meta")
    x, w = 244, c.w - 268
    c.text(x, 74, ui(rng, k, ["订单"], ["Orders"]), 22, fg, "chrome", bold=True)
    tx = x
    for i, t in enumerate(ui(rng, k, [["全部", "待设计", "制作中", "待发货", "已完成"]], [["All", "Awaiting design", "Being mounted", "To ship",
                                                                                   "Completed"]])):
        c.text(tx, 118, t, 13, fg if i == 0 else grey, "chrome", bold=i == 0)
        if i == 0:
            c.rect(tx, 140, c.width(t, 13, True), 2, accent)
        tx += c.width(t, 13, True) + 28
    c.rect(x, 142, w, 1, rule)
    heads = ui(rng, k, [["订单", "客户", "项目", "金额", "状态", "日期"]], [["Order", "Customer", "Item", "Total", "Status", "Date"]])
    xs = [x + 16, x + 130, x + 360, x + 700, x + 820, x + 980]
    c.rect(x, 154, w, c.h - 170, white, radius=8, outline=rule)
    for xx, h in zip(xs, heads):
        c.text(xx, 168, h, 12, grey, "chrome", bold=True)
    c.rect(x, 194, w, 1, rule)
    money = ui(rng, k, ["¥{0:,}"], ["£{0:,}"])
    others = others165(rng, k, 4)
    items = pick(rng, k, [["赤狐全身标本", "雉鸡 · 飞姿", "马鹿头肩部", "宠物犬 · 卧姿", "鸳鸯一对", "獐 · 立姿"]],
                 [["Red fox, full body", "Pheasant in flight", "Roe buck, shoulder mount", "Family dog, lying down", "Pair of teal",
                   "Muntjac, standing"]])
    states = ui(rng, k, [["制作中", "待发货", "已完成"]], [["Being mounted", "To ship", "Completed"]])
    rows = [(d[1], items[0]), (k["asker"], None), (d[3], items[1])] + list(zip(others, items[2:]))
    rng.shuffle(rows)
    no = rng.randrange(2100, 2900)
    dates = ui(rng, k, [["4月15日", "4月14日", "4月12日", "4月11日", "4月9日", "4月8日", "4月5日"]],
               [["15 Apr", "14 Apr", "12 Apr", "11 Apr", "9 Apr", "8 Apr", "5 Apr"]])
    y = 210
    for i, (who, what) in enumerate(rows):
        mine = who == k["asker"]
        if mine:
            c.rect(x + 1, y - 10, w - 2, 44, mix(white, accent, 0.08))
        what = what or capital(k["deliverable"])
        price = rng.choice([180, 260, 340]) if mine else rng.choice([1200, 1850, 2400, 3600])
        vals = ["#%d" % (no - i), who, what, money.format(price), ui(rng, k, ["待设计"], ["Awaiting design"]) if mine else rng.choice(states),
                dates[i]]
        for j, (xx, v) in enumerate(zip(xs, vals)):
            room = (xs + [x + w])[j + 1] - xx - 16
            text = v if j == 1 else fit(c, v, 13, room)
            c.text(xx, y, text, 13, fg, "sender" if mine and j == 1 else "time" if j == 5 else "meta", bold=mine and j < 2)
        y += 44
        c.rect(x, y - 10, w, 1, rule)
        if not mine:
            continue
        # the opened order
        note = asked(rng, k, joined=rng.random() < 0.5)
        nlines = wrap(c, note, 14, 560)
        oh = max(76 + 22 * len(nlines), 112)
        c.rect(x + 1, y - 9, w - 2, oh, (250, 251, 252))
        c.text(xs[0] + 14, y + 4, ui(rng, k, ["买家备注"], ["Message from buyer"]), 12, grey, "chrome", bold=True)
        yy = y + 26
        for ln in nlines:
            c.text(xs[0] + 14, yy, ln, 14, fg, "body")
            yy += 22
        c.text(xs[0] + 14, yy + 10, ui(rng, k, ["含：定制设计服务 × 1"], ["Includes: bespoke design service × 1"]), 12, grey, "meta")
        rx = x + 700
        for j, (label, value) in enumerate([(ui(rng, k, ["收货人"], ["Ship to"]), d[2]), (ui(rng, k, ["经手设计"], ["Designer"]), d[0])]):
            c.text(rx, y + 4 + j * 50, label, 12, grey, "chrome", bold=True)
            face(c, rx, y + 24 + j * 50, 20, value)
            c.text(rx + 28, y + 25 + j * 50, fit(c, value, 13, w - 740), 13, fg, "meta")
        y += oh
        c.rect(x, y - 10, w, 1, rule)
    c.text(x + 16, c.h - 40, ui(rng, k, ["共 {n} 笔订单"], ["{n} orders"]).format(n=rng.randrange(40, 300)), 12, grey, "chrome")
    return c, k["truth"]


LOOKS165 = {name[3:]: f for name, f in globals().items() if name.startswith("cx_")}


if __name__ == "__main__":
    novel.main_of(LOOKS165, "novel165.")
