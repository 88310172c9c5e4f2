#!/usr/bin/python3 -B
"""A hundred-and-sixty-eighth group of screens, all from luthiers and violin makers (the
workshop's bench crew in a group chat on a phone with a tonewood dealer's
billet card and a photo of a fiddle in the white in it, the workshop's mail in
a three-pane client with a competition office's earlier mail folded above the
request, the workshop system open on a commission's tasks in a table with a
toast over it, a makers' show catalogue draft in an online document with its
comment column, the workshop's internal questions and answers site on one
question with its asker's card, a printed request slip filled in by hand and
photographed on the bench beside a repair tag, a tablet's file app dimmed
under a shared folder's invitation, the instrument photo library on a desktop
with the team chat's pop-up over it in "name: text" lines), with names,
deliverables, asks, sizes, deadlines, labels and chatter of their own.

For evaluation only: these looks and this vocabulary are never trained or
tuned on, so the score on them is a check of how far the engine reads screens
it was not fitted to. Keep this file out of every training command; score
the set once.

  /usr/bin/python3 -B novel168.py --out DIR [--seed novel168] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel168.<look>", held out), so score.py reads the set
unchanged.
"""

from PIL import Image, ImageDraw

import gen
import novel
from draw import Canvas
from novel import asked, capital, chip, dash, due, face, lines_at, mix, pick, wrap
from novel5 import comment_cards, fit, share_bar, ui
from novel16 import chat_end, chat_feed, in_pen, named, pen_text, photographed
from novel118 import spoken
from novel130 import hide_under
from novel159 import chisel
from novel160 import line as stroke, poly

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

COMMON168 = "邵秦钟谭蒋魏叶江"
RARE168 = "韶弓"
GIVEN168 = ["桐韵", "枫语", "杉鸣", "徽声", "琤然", "枫吟", "琮越", "筝宁", "鸣漪", "梓音", "泠然", "韵杉", "弦知"]
EN_FIRST168 = ["Giacinta", "Ruggero", "Tullia", "Evaristo", "Zita", "Clelia", "Amerigo", "Nives"]
EN_LAST168 = ["Fretwell", "Gutteridge", "Pegler", "Varney", "Lutterell", "Chinnock", "Pinnegar", "Shearsmith", "Hollier"]
PINYIN168 = ["Qin Tongyun", "Zhong Fengyu", "Tan Shanming", "Jiang Huisheng", "Wei Chengran", "Ye Congyue"]

ASKS168 = ["琴坊想请设计帮忙出一个{d}", "{d}可否劳烦设计费心做一版", "想托设计的同事做个{d}，先行谢过", "{d}这件事得请设计出马了"]
EN_ASKS168 = ["Could design carve out a {d} for us?", "We'd be grateful if design could shape a {d}",
              "Might design turn its hand to a {d}?", "The bench is hoping for a {d}"]
# boards at shows are measured large, labels and tags small, catalogues and slips as pages, posts in pixels
LARGE168 = ([("宽2.6米 高1.1米", "2.6m×1.1m"), ("220×90厘米", "220cm×90cm"), ("1800×700mm", "1800mm×700mm"), ("A1 横版 裱KT板", "A1")],
            [("2.6 m wide and 1.1 m tall", "2.6m×1.1m"), ("220 x 90 cm", "220cm×90cm"), ("1800 x 700 mm", "1800mm×700mm"),
             ("A1, landscape on foam board", "A1")])
SMALL168 = ([("68×22毫米", "68mm×22mm"), ("A7 卡片", "A7"), ("9×5.4cm", "9cm×5.4cm"), ("74×30毫米", "74mm×30mm")],
            [("68 x 22 mm", "68mm×22mm"), ("A7, on card", "A7"), ("9 by 5.4 cm", "9cm×5.4cm")])
PAGE168 = ([("A4 竖版 双面", "A4"), ("210×210毫米 方册", "210mm×210mm"), ("A5 锁线装 32页", "A5")],
           [("A4 portrait, both sides", "A4"), ("210 x 210 mm, square", "210mm×210mm"), ("A5, sewn, 32pp", "A5")])
SCREEN168 = ([("1080*1440 竖图", "1080×1440"), ("1600*900 横图", "1600×900"), ("1242*1660", "1242×1660")],
             [("1080 x 1440 pixels", "1080×1440"), ("1600 by 900 for the site", "1600×900"), ("1242 x 1660", "1242×1660")])
# what each look's asker is most likely to want, each with the sizes it is measured in
CHAT168 = [(("琴内标签", "琴内标签"), ("paper label for inside the instruments", "paper label"), [SMALL168]),
           (("开放工作日海报", "开放工作日"), ("open bench day poster", "open bench day"), [LARGE168, SCREEN168]),
           (("琴盒吊牌", "琴盒吊牌"), ("violin case luggage tag", "luggage tag"), [SMALL168])]
MAIL168 = [(("制琴赛摊位展板", "摊位展板"), ("competition bench display", "bench display"), [LARGE168]),
           (("新琴图鉴册", "新琴图鉴"), ("new fiddles brochure", "new fiddles brochure"), [PAGE168]),
           (("提琴出厂证书", "出厂证书"), ("maker's certificate for each fiddle", "maker's certificate"), [PAGE168, SMALL168])]
TASK168 = [(("租琴收费卡", "租琴收费"), ("hire charges card", "hire charges card"), [SMALL168, PAGE168]),
           (("制琴学徒招募海报", "学徒招募"), ("bench apprenticeship poster", "bench apprenticeship"), [LARGE168, SCREEN168]),
           (("儿童琴尺寸对照挂图", "尺寸对照挂图"), ("fractional violin sizes wall chart", "sizes wall chart"), [LARGE168, PAGE168])]
DOC168 = [(("琴展画册封面", "画册封面"), ("makers' show handbook cover", "show handbook"), [PAGE168]),
          (("做旧漆系列介绍页", "做旧漆系列"), ("distressed varnish series page", "distressed varnish"), [PAGE168]),
          (("获奖琴长图", "获奖琴"), ("medal-winning instruments graphic", "medal-winning instruments"), [SCREEN168])]
QA168 = [(("音板调音讲座海报", "音板调音讲座"), ("plate tuning talk poster", "plate tuning talk"), [SCREEN168, LARGE168]),
         (("刀具打磨图解", "刀具打磨"), ("chisel sharpening chart", "sharpening chart"), [PAGE168, LARGE168]),
         (("木料交换会传单", "木料交换会"), ("tonewood swap meet flyer", "tonewood swap"), [PAGE168, SCREEN168])]
SLIP168 = [(("琴身火印图案", "火印图案"), ("branding iron mark", "branding iron mark"), [SMALL168]),
           (("琴盒内衬徽标", "内衬徽标"), ("case lining emblem", "lining emblem"), [SMALL168]),
           (("修琴取琴凭条", "取琴凭条"), ("repair pick-up docket", "pick-up docket"), [SMALL168, PAGE168])]
SHARE168 = [(("音乐会赞助致谢页", "赞助致谢页"), ("concert sponsors' slide", "sponsors' slide"), [SCREEN168]),
            (("试琴之夜邀请卡", "试琴之夜"), ("trying-out evening invitation", "trying-out evening"), [SMALL168, SCREEN168]),
            (("琴坊简讯题图", "简讯题图"), ("workshop letter heading image", "letter heading"), [SCREEN168])]
POPUP168 = [(("新琴出售页配图", "出售页配图"), ("for-sale page pictures", "for-sale page"), [SCREEN168]),
            (("琴头涡卷特写海报", "涡卷特写"), ("scroll close-up poster", "scroll close-up"), [LARGE168, SCREEN168]),
            (("作品墙横幅", "作品墙"), ("makers' gallery banner", "gallery banner"), [SCREEN168, LARGE168])]

SIZE_FORMS168 = ["按{s}开料", "尺寸合{s}", "画幅放{s}"]
EN_SIZE_FORMS168 = ["drawn out at {s}", "traced out at {s}", "brought to {s}"]
DEADLINES168 = [("秋季琴展开幕前", "秋季琴展开幕"), ("7月22日晚上八点前", "7月22日晚上八点"), ("制琴赛送琴截止前", "制琴赛送琴截止"),
                ("新漆房启用前", "新漆房启用"), ("周二客人取琴前", "周二客人取琴"), ("四重奏音乐会前", "四重奏音乐会")]
EN_DEADLINES168 = [("before the autumn makers' show opens", "autumn makers' show opens"), ("by 8pm on the 22nd", "8pm on the 22nd"),
                   ("ahead of the competition's instrument deadline", "competition's instrument deadline"),
                   ("before the cellist collects on Tuesday", "cellist collects on Tuesday"),
                   ("in time for the quartet's tour", "quartet's tour")]
DEADLINE_FORMS168 = ["{t}务请做好", "{t}烦请备妥", "{t}放我桌上"]
EN_DEADLINE_FORMS168 = ["strung up and ready {t}", "{t}, varnish permitting", "varnished and dry {t}"]
CHATTER168 = ["三号台那把中提琴的音柱又倒了", "新到的枫木料还得再晾两个月", "漆房的排风扇又在响", "下午有位客人来试那把大提琴", "我的刮刀谁借走了"]
EN_CHATTER168 = ["The viola on bench three has dropped its soundpost again", "New maple billets want another two months' drying",
                 "Varnish room fan's rattling again", "Someone's coming at 3 to try the cello", "Who borrowed my scraper?"]
ACKS168 = ["好，把琴的正背面照片发我", "收到，周四前给两个方向", "行，我照旧琴标的字体来", "可以，提琴轮廓的线稿谁有？"]
EN_ACKS168 = ["Sure, send me front and back photos", "A couple of roughs by Thursday", "I'll work from the old label's lettering",
              "Happy to, who has the outline drawing?"]


person168 = novel.person_of(EN_FIRST168, EN_LAST168, PINYIN168, ["Qin", "Zhong", "Tan"], RARE168, COMMON168, GIVEN168,
                            rare_share=0.02)


WORDS168 = dict(person=person168, asks=(ASKS168, EN_ASKS168), deadlines=(DEADLINES168, EN_DEADLINES168),
                size_forms=(SIZE_FORMS168, EN_SIZE_FORMS168), deadline_forms=(DEADLINE_FORMS168, EN_DEADLINE_FORMS168),
                mend=novel.as_written)


content168 = novel.content_of(WORDS168, EN_FIRST168, EN_LAST168)


def when168(rng, k):
    return ui(rng, k, ["刚刚", "11分钟前", "16:24", "昨天 21:37"], ["just now", "11 min ago", "4:24 PM", "Yesterday 9:37 PM"])


def others168(rng, k, n):
    """n more people of the screen (makers, players, customers) who are neither the asker nor a decoy."""
    return novel.others(rng, k, n, person168)


HAND168 = ("/usr/share/fonts/opentype/noto/NotoSerifCJK-Medium.ttc", 2, "/usr/share/fonts/opentype/noto/NotoSerifCJK-Medium.ttc", 2)
CLERK168 = ("/usr/share/fonts/opentype/noto/NotoSerifCJK-Light.ttc", 2, "/usr/share/fonts/opentype/noto/NotoSerifCJK-Light.ttc", 2)
WORKSHOP168 = (["松溪提琴工作室", "柘林琴坊"], ["Lowgill Violin Workshop", "Gillcross Strings"])
DOMAIN168 = {"松溪提琴工作室": "songxi-violins.cn", "柘林琴坊": "zhelin-qinfang.cn", "Lowgill Violin Workshop": "lowgillviolins.co.uk",
             "Gillcross Strings": "gillcross-strings.co.uk"}
SHOW168 = (["秋声提琴制作邀请赛", "苇湾制琴展"], ["Westmarch Violin Making Competition", "Northfold Makers' Show"])
TIMBER168 = (["岭北音材", "白桦谷木料行"], ["Ravenhow Tonewoods", "Birchcombe Timber"])
WHITE, VARNISHES = (236, 214, 168), [(168, 78, 34), (190, 110, 40), (128, 52, 30), (206, 140, 60)]
EBONY = (34, 30, 30)


# ---------------------------------------------------------------- what the trade's pictures are drawn with

def oval(c, x0, y0, x1, y1, colour):
    c.draw.ellipse([c.px(x0), c.px(y0), c.px(x1), c.px(y1)], fill=colour)


def fiddle(c, x, y, h, wood, behind, strung=True):
    """A violin face on, centred on x, its scroll at y and its lower bout at y + h: the bouts, the waist's C-cuts in the
    colour behind it, the f-holes; strung, the fingerboard, strings, bridge and tailpiece too, which a fiddle still
    in the white has not."""
    top = y + 0.4 * h
    dark = mix(wood, (0, 0, 0), 0.35)
    # the scroll, the pegbox and the neck
    oval(c, x - 0.038 * h, y, x + 0.038 * h, y + 0.07 * h, dark)
    oval(c, x - 0.022 * h, y + 0.016 * h, x + 0.022 * h, y + 0.054 * h, wood)
    c.rect(x - 0.024 * h, y + 0.06 * h, 0.048 * h, 0.1 * h, dark)
    for j in range(2):  # the pegs, a pair a side
        c.rect(x - 0.075 * h, y + 0.08 * h + j * 0.04 * h, 0.15 * h, 0.014 * h, EBONY if strung else dark)
    c.rect(x - 0.02 * h, y + 0.16 * h, 0.04 * h, top - y - 0.14 * h, wood)
    # the body
    oval(c, x - 0.135 * h, top, x + 0.135 * h, top + 0.26 * h, wood)
    oval(c, x - 0.17 * h, top + 0.28 * h, x + 0.17 * h, y + h, wood)
    c.rect(x - 0.11 * h, top + 0.12 * h, 0.22 * h, 0.3 * h, wood)
    r = 0.07 * h
    for s in (-1, 1):
        cx = x + s * (0.11 * h + r * 0.55)
        oval(c, cx - r, top + 0.27 * h - r, cx + r, top + 0.27 * h + r, behind)
        fx = x + s * 0.06 * h
        stroke(c, [(fx, top + 0.2 * h), (fx - s * 0.01 * h, top + 0.28 * h), (fx, top + 0.36 * h)], EBONY, 0.007 * h)
        oval(c, fx - 0.008 * h, top + 0.19 * h, fx + 0.008 * h, top + 0.205 * h, EBONY)
        oval(c, fx - 0.008 * h, top + 0.355 * h, fx + 0.008 * h, top + 0.37 * h, EBONY)
    if not strung:
        return
    poly(c, [(x - 0.016 * h, y + 0.15 * h), (x + 0.016 * h, y + 0.15 * h), (x + 0.028 * h, top + 0.2 * h),
             (x - 0.028 * h, top + 0.2 * h)], EBONY)
    poly(c, [(x - 0.03 * h, top + 0.42 * h), (x + 0.03 * h, top + 0.42 * h), (x + 0.02 * h, top + 0.56 * h),
             (x - 0.02 * h, top + 0.56 * h)], EBONY)
    c.rect(x - 0.055 * h, top + 0.31 * h, 0.11 * h, 0.012 * h, (232, 214, 176))
    for j in range(4):
        sx = x - 0.012 * h + j * 0.008 * h
        stroke(c, [(sx, y + 0.15 * h), (sx - 0.004 * h + j * 0.003 * h, top + 0.42 * h)], (200, 200, 196), 0.6)


def billet(c, x, y, w, h, wood):
    """A split wedge of tonewood seen from its end, the grain's lines running across it."""
    poly(c, [(x, y + h), (x + w, y + h), (x + w * 0.58, y), (x + w * 0.42, y)], wood)
    for j in range(1, 9):
        t = j / 9
        stroke(c, [(x + w * 0.42 * (1 - t), y + h * t), (x + w - w * 0.42 * (1 - t), y + h * t)], mix(wood, (0, 0, 0), 0.18))


def user_card(c, x, y, w, head, who, note, fg, grey, bg, role):
    """A questions site's card of who did what under a post: "asked 3 hours ago", the face, the name, the points."""
    c.rect(x, y, w, 72, bg, radius=6)
    c.text(x + 10, y + 8, head, 11, grey, "time")
    face(c, x + 10, y + 30, 32, who)
    c.text(x + 50, y + 30, fit(c, who, 13, w - 60), 13, fg, role, bold=True)
    c.text(x + 50, y + 50, note, 11, grey, "chrome")


def votes(c, x, y, n, fg, grey):
    """A post's vote column centred on x: up, the count, down."""
    poly(c, [(x - 8, y + 13), (x + 8, y + 13), (x, y + 3)], grey)
    c.text(x - c.width(str(n), 18, True) / 2, y + 22, str(n), 18, fg, "meta", bold=True)
    poly(c, [(x - 8, y + 53), (x + 8, y + 53), (x, y + 63)], grey)


# ---------------------------------------------------------------- looks

def cx_bench_chat(rng, scale, fonts):
    """The workshop's bench crew in a group chat on a phone: the head maker @-mentioning a colleague, a tonewood
    dealer's billet card another shares in, chatter, then the asker (her name over her bubbles), with a photo of a
    fiddle in the white now and then, and the request; a maker answers quoting her; the phone's owner writes on the
    right, unnamed. The oldest messages scroll away when the request would not fit."""
    k = content168(rng, *novel.item(rng, CHAT168))
    _, th = gen.theme(rng)
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey = th["text"], th["grey"]
    d = k["decoys"]
    shop = pick(rng, k, *WORKSHOP168)
    gen.status_bar(c, th, rng)
    title = ui(rng, k, ["{w}·工作台(%d)"], ["Bench crew (%d)"]).format(w=shop) % rng.randrange(6, 19)
    gen.title_bar(c, th, rng, 28, fit(c, title, 17, 236), "chrome")
    pieces = asked(rng, k, joined=rng.random() < 0.5).split("\n")
    wood = rng.choice([(226, 200, 150), (214, 176, 120)])
    card = (pick(rng, k, *TIMBER168),
            pick(rng, k, ["高山云冷杉面料 一级 两拼", "火焰纹枫木背料 单片", "枫木侧板料 一套"],
                 ["Alpine spruce top, grade 1, two-piece", "Flamed maple back, one-piece", "Maple rib set"]),
            pick(rng, k, ["含水率 9% · 已存放七年"], ["9% moisture · seasoned 7 years"]),
            pick(rng, k, ["¥{p} / 套"], ["£{p} a set"]).format(p=rng.choice([180, 260, 420, 640])))
    items = [("time", ui(rng, k, ["周四 08:12"], ["Thu 8:12 AM"]), "time"),
             (d[1], "@%s %s" % (d[2], pick(rng, k, ["今天把那把中提琴的面板开了，我们看一下低音梁", "客人下午三点来，琴先挂到试琴间"],
                                            ["open up the viola's top today so we can look at the bass bar",
                                             "client's in at three, hang the violin in the trying room"])), "meta"),
             (d[4], "billet", "meta"),
             (d[2], pick(rng, k, CHATTER168, EN_CHATTER168), "meta"),
             ("time", when168(rng, k), "time")]
    if rng.random() < 0.6:
        items.append((k["asker"], "photo", "meta"))
    items.append((k["asker"], pick(rng, k, ["现在用的还是十年前那版，字都糊了", "这次的几把琴做得好，东西也得配得上"],
                                   ["We're still using the one from ten years ago, it's all smudged",
                                    "This batch came out well, the rest should match"]), "meta"))
    items += [(k["asker"], p, "body") for p in pieces]
    items.append((d[3], ui(rng, k, ["「{n}：{q}」\n"], ["\"{n}: {q}\"\n"]).format(n=k["asker"], q=fit(c, pieces[0], 11, 150))
                  + pick(rng, k, ACKS168, EN_ACKS168), "quote"))
    items.append(("me", pick(rng, k, ["我来，周末给大家看草稿", "好，今晚先排一版"], ["I'll take it, drafts at the weekend",
                                                                         "Leave it with me tonight"]), "meta"))

    def photo(c, name, text, role, y):
        cloth = rng.choice([(60, 70, 90), (120, 40, 40), (40, 80, 60)])
        c.rect(56, y, 150, 190, cloth, radius=6)
        fiddle(c, 131, y + 10, 170, WHITE, cloth, strung=False)
        return y + 202

    def billet_card(c, name, text, role, y):
        w = 262
        lines = wrap(c, card[1], 12, w - 112)[:3]
        h = 120 + 18 * max(0, len(lines) - 2)
        c.rect(56, y, w, h, th["other"], radius=8)
        c.rect(64, y + 10, 82, 76, mix(th["other"], fg, 0.08), radius=4)
        billet(c, 70, y + 18, 70, 60, wood)
        for j, line in enumerate(lines):
            c.text(154, y + 12 + j * 18, line, 12, fg, "meta", bold=j == 0)
        yy = y + 16 + 18 * len(lines)
        c.text(154, yy, fit(c, card[2], 11, w - 108), 11, grey, "meta")
        c.text(154, yy + 18, card[3], 12, fg, "meta")
        c.rect(56, y + h - 28, w, 1, mix(th["other"], fg, 0.1))
        c.text(68, y + h - 21, fit(c, card[0], 11, w - 24), 11, grey, "chrome")
        return y + h + 12

    def feed(c, items, y):
        return chat_feed(c, items, y, th, d[0], k["asker"], special={"photo": photo, "billet": billet_card})

    chat_end(c, rng, k, th, feed, items)
    return c, k["truth"]


def cx_workshop_mail(rng, scale, fonts):
    """The workshop's mail in a three-pane client, the conversation view open: folders, the message list in days, and
    the thread with the competition office's earlier mail folded to one line above the asker's reply, which is open:
    From (the asker) with her address, to the designer (signed in) and cc two makers, the request, her signature."""
    k = content168(rng, *novel.item(rng, MAIL168), no_size=0.1)
    c = Canvas(1320, 820, scale, (255, 255, 255), fonts)
    fg, grey, rule = (28, 30, 36), (108, 112, 120), (226, 228, 232)
    accent = rng.choice([(30, 100, 190), (150, 60, 40), (20, 120, 100)])
    d = k["decoys"]
    me, office = d[0], d[3]
    shop = pick(rng, k, *WORKSHOP168)
    show = pick(rng, k, *SHOW168)
    c.rect(0, 0, c.w, 52, (246, 247, 249))
    c.rect(0, 52, c.w, 1, rule)
    c.rect(18, 13, 26, 26, accent, radius=6)
    c.text(56, 15, ui(rng, k, ["邮件"], ["Mail"]), 17, fg, "chrome", bold=True)
    c.rect(240, 10, 460, 32, (255, 255, 255), radius=16, outline=rule)
    c.text(258, 17, ui(rng, k, ["搜索邮件"], ["Search mail"]), 13, grey, "chrome")
    face(c, c.w - 46, 10, 32, me)
    c.text_right(c.w - 56, 17, me, 13, fg, "meta")
    # the folders
    c.rect(0, 53, 200, c.h - 53, (246, 247, 249))
    c.rect(16, 68, 168, 36, accent, radius=18)
    c.text(44, 76, ui(rng, k, ["写信"], ["Compose"]), 14, (255, 255, 255), "chrome")
    for i, f in enumerate(ui(rng, k, [["收件箱", "已加星标", "已发送", "草稿", "琴展", "木料商", "客户"]],
                             [["Inbox", "Starred", "Sent", "Drafts", "Shows", "Timber", "Clients"]])):
        if i == 0:
            c.rect(0, 118, 200, 32, mix((255, 255, 255), accent, 0.14))
            c.text_right(184, 125, str(rng.randrange(3, 25)), 12, fg, "chrome", bold=True)
        c.text(30, 125 + i * 36, f, 14, fg, "chrome", bold=i == 0)
    # the list
    lx, lw = 200, 360
    c.rect(lx + lw, 53, 1, c.h - 53, rule)
    subject = capital(pick(rng, k, ["回复：{s}参展事宜", "回复：关于{s}"], ["Re: {s} - your table", "Re: {s}"]).format(s=show))
    greeting = pick(rng, k, ["{n}，你好：", "{n}："], ["Hi {n},", "Morning {n},"]).format(n=me.split()[0] if k["english"] else me)
    context = pick(rng, k, ["组委会的信在上面，今年我们送两把琴去，展桌不能再像去年那样空荡荡的。",
                            "比赛那边来信了（见上面），布展前要把东西交过去。"],
                   ["The office's note is above: we're sending two instruments this year and the table can't look as bare "
                    "as last time.", "The competition people have written (see above); things go to them before set-up."])
    more = others168(rng, k, 3)
    rows = [(ui(rng, k, ["今天"], ["Today"]), None, None, None, None),
            (None, k["asker"], subject, greeting + " " + context, "2"),
            (None, d[4], pick(rng, k, ["发货通知：枫木背料 三套"], ["Dispatched: three maple backs"]),
             pick(rng, k, ["您订的货已经发出……"], ["Your order has left our yard…"]), None),
            (ui(rng, k, ["昨天"], ["Yesterday"]), None, None, None, None),
            (None, d[5], pick(rng, k, ["琴弦样品到了"], ["String samples are in"]), pick(rng, k, ["放在前台了……"], ["Left them at the front…"]),
             None),
            (None, more[0], pick(rng, k, ["想预约周末试琴"], ["Trying a violin this weekend?"]),
             pick(rng, k, ["请问周六下午有空吗……"], ["Would Saturday afternoon suit…"]), None),
            (ui(rng, k, ["更早"], ["Earlier"]), None, None, None, None),
            (None, more[1], pick(rng, k, ["大提琴琴码松了"], ["Cello bridge has slipped"]),
             pick(rng, k, ["昨晚排练时突然倒了……"], ["It went over in rehearsal last night…"]), None),
            (None, more[2], pick(rng, k, ["发票：六月租琴"], ["Invoice: June hire fees"]), pick(rng, k, ["附件是六月的发票……"], ["Please find June's invoice…"]),
             None)]
    stamps = ui(rng, k, [["10:46", "08:05", "周三", "周三", "7月5日", "7月3日"]], [["10:46", "08:05", "Wed", "Wed", "5 Jul", "3 Jul"]])
    y = 66
    n = 0
    for day, who, subj, snippet, count in rows:
        if y + 74 > c.h:
            break
        if day:
            c.text(lx + 18, y + 4, day, 12, grey, "chrome", bold=True)
            y += 30
            continue
        sel = who == k["asker"]
        if sel:
            c.rect(lx, y - 8, lw, 82, mix((255, 255, 255), accent, 0.1))
            c.rect(lx, y - 8, 4, 82, accent)
        c.text(lx + 20, y, fit(c, who, 13, lw - 120), 13, fg, "meta", bold=sel)
        if count:
            chip(c, lx + 28 + c.width(fit(c, who, 13, lw - 120), 13, sel), y - 2, count, 10, grey, (232, 234, 238), "chrome")
        c.text_right(lx + lw - 16, y + 1, stamps[n], 11, grey, "time")
        c.text(lx + 20, y + 22, fit(c, subj, 12, lw - 40), 12, fg, "meta")
        c.text(lx + 20, y + 42, fit(c, snippet, 12, lw - 40), 12, grey, "meta")
        c.rect(lx, y + 74, lw, 1, rule)
        y += 82
        n += 1
    # the thread
    x = lx + lw + 32
    w = c.w - x - 32
    c.text(x, 70, fit(c, subject, 19, w - 40), 19, fg, "meta", bold=True)
    chip(c, x, 104, ui(rng, k, ["琴展"], ["Shows"]), 11, accent, mix((255, 255, 255), accent, 0.14), "chrome")
    y = 140
    # the office's mail, folded
    c.rect(x, y, w, 56, (250, 250, 252), radius=6, outline=rule)
    face(c, x + 14, y + 12, 32, office)
    c.text(x + 56, y + 9, fit(c, office, 13, w - 200), 13, fg, "meta", bold=True)
    c.text_right(x + w - 14, y + 10, ui(rng, k, ["7月8日"], ["8 Jul"]), 11, grey, "time")
    first = pick(rng, k, ["各位参赛制琴师：{s}九月开幕，每位制琴师有一张展桌和一块背板，请提前告知用电。",
                          "您好，贵坊报名的两把琴已登记，展位在东厅，布展前请把展示物料交到组委会。"],
                 ["Dear makers, {s} opens in September. Each maker has one table and a board behind it; tell us about power.",
                  "Hello, both your entries are registered; your table is in the east hall. Display material comes to us "
                  "before set-up."]).format(s=show)
    c.text(x + 56, y + 30, fit(c, first, 12, w - 80), 12, grey, "quote")
    y += 72
    # the asker's reply, open
    face(c, x, y, 40, k["asker"])
    labels = ui(rng, k, [("发件人：", "收件人：", "抄送：")], [("From:", "To:", "Cc:")])
    lab = max(c.width(l, 12) for l in labels) + 8
    address = "%s@%s" % (rng.choice(["bench", "office", "hello"]), DOMAIN168[shop])
    c.text(x + 52, y, labels[0], 12, grey, "chrome")
    c.text(x + 52 + lab, y - 1, k["asker"], 14, fg, "sender", bold=True)
    c.text(x + 58 + lab + c.width(k["asker"], 14, True), y, fit(c, "<%s>" % address, 12, w - 240 - lab - c.width(k["asker"], 14, True)),
           12, grey, "meta")
    c.text_right(x + w, y, ui(rng, k, ["7月9日 10:46"], ["9 Jul, 10:46"]), 12, grey, "time")
    c.text(x + 52, y + 22, labels[1], 12, grey, "chrome")
    c.text(x + 52 + lab, y + 22, me, 12, fg, "meta")
    c.text(x + 52, y + 42, labels[2], 12, grey, "chrome")
    c.text(x + 52 + lab, y + 42, ("%s, %s" if k["ui_en"] else "%s、%s") % (d[1], d[2]), 12, fg, "meta")
    y += 76
    y = lines_at(c, x, y, greeting, 14, fg, "meta", w) + 4
    y = lines_at(c, x, y, context, 14, fg, "meta", w, 1.6) + 4
    y = lines_at(c, x, y, asked(rng, k, joined=rng.random() < 0.6), 14, fg, "body", w, 1.6) + 10
    y = lines_at(c, x, y, pick(rng, k, ["辛苦了！"], ["Many thanks,"]), 14, fg, "meta", w) + 2
    c.text(x, y, k["asker"], 14, fg, "sender", bold=True)
    c.text(x, y + 22, ui(rng, k, ["{w} · 对外联络"], ["Shows & clients · {w}"]).format(w=shop), 12, grey, "meta")
    c.text(x, y + 40, ui(rng, k, ["电话 0571-8%d %04d"], ["T 015394 %d%03d"]) % (rng.randrange(100, 999), rng.randrange(1000)), 12,
           grey, "meta")
    y += 70
    c.rect(x, y, 34, 16, (238, 239, 242), radius=8)  # the quoted mail, folded away
    for i in range(3):
        c.circle(x + 9 + i * 6, y + 6, 4, grey)
    y += 32
    if y + 50 < c.h - 70:
        c.rect(x, y, 240, 46, (250, 250, 252), radius=6, outline=rule)
        c.rect(x + 12, y + 10, 20, 26, (90, 150, 210), radius=3)
        c.text(x + 42, y + 6, ui(rng, k, ["参赛琴_正面.jpg"], ["entry_front.jpg"]), 12, fg, "meta")
        c.text(x + 42, y + 25, "%.1f MB" % rng.uniform(1.2, 7.5), 11, grey, "meta")
    c.rect(x, c.h - 58, w, 1, rule)
    bx = x
    for b in ui(rng, k, [["回复", "全部回复", "转发"]], [["Reply", "Reply all", "Forward"]]):
        bw = c.width(b, 13) + 34
        c.rect(bx, c.h - 46, bw, 32, (255, 255, 255), radius=16, outline=rule)
        c.text(bx + 17, c.h - 39, b, 13, fg, "chrome")
        bx += bw + 10
    return c, k["truth"]


def cx_commission_tasks(rng, scale, fonts):
    """The workshop system open on a commission (the instrument, its customer, its maker, the stages it has passed),
    its tasks tab a table of task, raised by, assigned to, size, due and status; one row is the asker's design request
    with its size and date in their cells, the rest are the makers' own jobs; the activity under it, a toast of the
    signed-in user's change over the top."""
    k = content168(rng, *novel.item(rng, TASK168), no_size=0.1, no_deadline=0.1)
    c = Canvas(1340, 740, scale, (242, 243, 246), fonts)
    fg, grey, rule = (28, 32, 40), (110, 116, 126), (222, 225, 230)
    accent = rng.choice([(150, 70, 30), (40, 90, 150), (30, 120, 90)])
    white = (255, 255, 255)
    d = k["decoys"]
    me = d[5]
    c.rect(0, 0, 210, c.h, mix(accent, (0, 0, 0), 0.55))
    c.text(22, 18, ui(rng, k, ["琴坊管家"], ["Fiddleback"]), 18, white, "chrome", bold=True)
    for i, m in enumerate(ui(rng, k, [["概览", "定制订单", "修琴登记", "租琴", "木料库存", "客户", "报表"]],
                             [["Overview", "Commissions", "Repairs", "Hire fleet", "Timber stock", "Customers", "Reports"]])):
        if i == 1:
            c.rect(0, 70 + i * 44, 210, 42, mix(accent, (0, 0, 0), 0.3))
        c.text(24, 82 + i * 44, m, 13, (234, 236, 240), "chrome", bold=i == 1)
    c.rect(210, 0, c.w - 210, 54, white)
    c.rect(210, 54, c.w - 210, 1, rule)
    no = "C-%04d" % rng.randrange(1200, 4800)
    c.text(232, 18, ui(rng, k, ["定制订单 / {n}"], ["Commissions / {n}"]).format(n=no), 13, grey, "chrome")
    face(c, c.w - 46, 11, 32, me)
    c.text_right(c.w - 56, 18, me, 13, fg, "meta")
    # the commission
    px, pw = 232, c.w - 232 - 24
    c.rect(px, 72, pw, 128, white, radius=8, outline=rule)
    model = pick(rng, k, ["小提琴 4/4 · 自有模型三号", "中提琴 16½英寸 · 自有模型", "大提琴 4/4 · 仿古漆"],
                 ["Violin 4/4 · own model no. 3", "Viola 16½\" · own model", "Cello 4/4 · antiqued"])
    c.text(px + 24, 88, "%s  %s" % (no, model), 18, fg, "meta", bold=True)
    facts = [(ui(rng, k, ["客户"], ["Customer"]), d[3]), (ui(rng, k, ["制琴师"], ["Maker"]), d[1]),
             (ui(rng, k, ["定金"], ["Deposit"]), ui(rng, k, ["¥{a},000 已付"], ["£{a},000 paid"]).format(a=rng.randrange(3, 12)))]
    xx = px + 24
    for label, value in facts:
        c.text(xx, 124, label, 12, grey, "chrome")
        if value in d:
            face(c, xx, 144, 22, value)
            c.text(xx + 30, 146, fit(c, value, 13, 190), 13, fg, "meta")
        else:
            c.text(xx, 146, value, 13, fg, "meta")
        xx += 250
    stages = ui(rng, k, [["选料", "白胚", "上漆", "调音", "交付"]], [["Timber", "In the white", "Varnish", "Set-up", "Handover"]])
    at = rng.randrange(1, 4)
    sx = px + pw - 5 * 96 - 16
    for i, st in enumerate(stages):
        done = i <= at
        c.circle(sx + i * 96 + 36, 128, 16, accent if done else (210, 214, 220))
        if i:
            c.rect(sx + i * 96 - 42, 135, 74, 2, accent if done else (210, 214, 220))
        c.text(sx + i * 96 + 44 - c.width(st, 12) / 2, 152, st, 12, fg if done else grey, "chrome", bold=i == at)
    # the tabs
    tabs = ui(rng, k, [["概况", "工序照片", "任务", "文件", "付款"]], [["Summary", "Stage photos", "Tasks", "Files", "Payments"]])
    xx = px
    for i, t in enumerate(tabs):
        label = t + (" 5" if i == 2 else "")
        c.text(xx, 220, label, 14, fg if i == 2 else grey, "chrome", bold=i == 2)
        if i == 2:
            c.rect(xx, 244, c.width(label, 14, True), 3, accent)
        xx += c.width(label, 14, True) + 34
    c.rect(px, 247, pw, 1, rule)
    # the table
    heads = ui(rng, k, [["任务", "提出人", "负责人", "尺寸", "截止", "状态"]], [["Task", "Raised by", "Assigned to", "Size", "Due", "Status"]])
    xs = [px + 16, px + 370, px + 570, px + 740, px + 860, px + 1014]
    widths = [b - a - 20 for a, b in zip(xs, xs[1:])] + [pw - (xs[5] - px) - 16]
    y = 262
    c.rect(px, y, pw, 34, white, outline=rule)
    for x, h in zip(xs, heads):
        c.text(x, y + 9, h, 12, grey, "chrome", bold=True)
    y += 34
    states = ui(rng, k, [["进行中", "未开始", "已完成"]], [["Doing", "To do", "Done"]])
    jobs = pick(rng, k, [["复测音板厚度", "低音梁试装", "第三遍漆后打磨", "给客人发进度照片", "订一套新弦"]],
                [["Re-check the top's graduations", "Trial-fit the bass bar", "Rub down after the third coat",
                  "Send the customer progress photos", "Order a set of strings"]])
    dates = ui(rng, k, [["7/11", "7/12", "7/15", "7/18"]], [["11 Jul", "12 Jul", "15 Jul", "18 Jul"]])
    people = [d[1], d[2], d[4]]
    rows = [(jobs[i], people[i % 3], people[(i + 1) % 3], "—", dates[i], rng.choice(states), "meta") for i in range(4)]
    who = d[0] if rng.random() < 0.7 else ui(rng, k, ["待分配"], ["Unassigned"])
    rows.insert(rng.randrange(5), (asked(rng, k, size=False, deadline=False), k["asker"], who, dash(k["size_text"]), dash(due(k)),
                                   ui(rng, k, ["待设计"], ["To design"]), "body"))
    for task, raised, handler, size, when, state, role in rows:
        lines = wrap(c, task, 14, widths[0])[:3]
        cells = [wrap(c, size, 13, widths[3] - 8), wrap(c, when, 13, widths[4] - 8)]
        h = max(22 * len(lines), 20 * max(map(len, cells)) + 2) + 22
        mine = role == "body"
        c.rect(px, y, pw, h, mix(white, accent, 0.07) if mine else white, outline=rule)
        for j, line in enumerate(lines):
            c.text(xs[0], y + 11 + 22 * j, line, 14, fg, role)
        for x, wd, person in ((xs[1], widths[1], raised), (xs[2], widths[2], handler)):
            if person in d or person == k["asker"]:
                face(c, x, y + 9, 22, person)
                c.text(x + 30, y + 11, fit(c, person, 13, wd - 40), 13, fg, "sender" if person == k["asker"] else "meta")
            else:
                c.text(x, y + 11, person, 13, grey, "meta")
        for x, cell in zip(xs[3:5], cells):
            for j, line in enumerate(cell):
                c.text(x, y + 11 + 20 * j, line, 13, fg, role if mine else "meta")
        chip(c, xs[5], y + 8, state, 11, fg, (232, 234, 238) if not mine else mix(white, accent, 0.25), "chrome")
        y += h
    # the activity
    y += 22
    c.text(px, y, ui(rng, k, ["动态"], ["Activity"]), 14, fg, "chrome", bold=True)
    y += 30
    log = [(d[1], ui(rng, k, ["把工序改为「{s}」"], ["moved the stage to {s}"]).format(s=stages[at]), ui(rng, k, ["昨天 17:20"], ["Yesterday 17:20"])),
           (d[4], ui(rng, k, ["上传了 3 张工序照片"], ["uploaded 3 stage photos"]), ui(rng, k, ["7月8日 11:02"], ["8 Jul, 11:02"])),
           (me, ui(rng, k, ["记录了客人的定金"], ["recorded the customer's deposit"]), ui(rng, k, ["7月2日 15:45"], ["2 Jul, 15:45"]))]
    for person, what, when in log:
        if y + 26 > c.h - 10:
            break
        face(c, px, y - 2, 22, person)
        c.text(px + 32, y, fit(c, "%s %s" % (person, what), 13, pw - 220), 13, fg, "meta")
        c.text_right(px + pw, y, when, 12, grey, "time")
        y += 32
    # the toast
    done = who == d[0]
    text = ui(rng, k, ["任务已指派给 {n}"], ["Task assigned to {n}"]).format(n=d[0]) if done else \
        ui(rng, k, ["已上传 2 个文件"], ["2 files uploaded"])
    tw = c.width(text, 13) + 90
    tx, ty = (c.w + 210 - tw) / 2, 16
    hide_under(c, tx, ty, tw, 40)
    c.rect(tx + 2, ty + 3, tw, 40, (180, 184, 190), radius=20)
    c.rect(tx, ty, tw, 40, (40, 44, 52), radius=20)
    c.circle(tx + 12, ty + 10, 20, (70, 190, 120))
    c.text(tx + 42, ty + 11, text, 13, white, "meta")
    c.text_right(tx + tw - 16, ty + 10, "×", 14, (200, 200, 200), "chrome")
    return c, k["truth"]


def cx_catalogue_doc(rng, scale, fonts):
    """A makers' show catalogue draft in an online document, its comment column open: the foreword with its byline,
    the table of exhibited instruments with their makers, the cover and prize pages' section; the asker opens a
    thread on that section's heading asking for the design work and the designer answers in it; another's comment
    @-mentions someone, a third is resolved; the document's owner and a viewer at the top."""
    k = content168(rng, *novel.item(rng, DOC168))
    c = Canvas(1280, 860, scale, (243, 244, 246), fonts)
    fg, grey, rule = (32, 32, 36), (104, 106, 112), (224, 225, 228)
    accent = rng.choice([(26, 115, 232), (150, 70, 40), (40, 110, 90)])
    d = k["decoys"]
    show = pick(rng, k, *SHOW168)
    c.rect(0, 0, c.w, 56, (255, 255, 255))
    c.rect(18, 12, 28, 32, accent, radius=3)
    title = pick(rng, k, ["{s} 展品图录（初稿）"], ["{s} catalogue (draft)"]).format(s=show)
    c.text(58, 9, fit(c, title, 16, 700), 16, fg, "chrome")
    c.text(58, 33, ui(rng, k, ["所有者：{n} · 今天 18:02 保存"], ["Owner: {n} · saved today 18:02"]).format(n=d[4]), 11, grey, "meta")
    share_bar(c, rng, k, accent, rule, grey, viewer=d[5])
    px, pw = 40, 780
    c.rect(px, 74, pw, 800, (255, 255, 255), outline=rule)
    x, w = px + 60, pw - 120
    c.text(x, 104, fit(c, title, 22, w), 22, fg, "meta", bold=True)
    y = 150
    c.text(x, y, pick(rng, k, ["一、前言"], ["1. Foreword"]), 17, fg, "meta", bold=True)
    h1 = y
    y += 32
    c.text(x, y, ui(rng, k, ["文 / {n}"], ["By {n}"]).format(n=d[1]), 12, grey, "meta")
    y += 24
    y = lines_at(c, x, y, pick(rng, k, ["今年送展的琴比往年多了一倍，既有老师傅的新作，也有学徒的第一把琴。每把琴旁都放了木料的来历和漆的配方。"],
                               ["Twice as many instruments came in this year, from old hands' new work to apprentices' first "
                                "fiddles. Each one is shown with where its wood came from and how it was varnished."]),
                 14, fg, "meta", w, 1.7) + 14
    c.text(x, y, pick(rng, k, ["二、参展作品"], ["2. Instruments on show"]), 17, fg, "meta", bold=True)
    y += 36
    ty = y
    heads = pick(rng, k, [["编号", "乐器", "制琴师", "木料"]], [["No.", "Instrument", "Maker", "Wood"]])
    kinds = pick(rng, k, [["小提琴", "中提琴", "大提琴", "小提琴"]], [["Violin", "Viola", "Cello", "Violin"]])
    woods = pick(rng, k, [["高山云冷杉 / 火焰纹枫木", "意大利杉 / 梨木", "自家存料 / 枫木", "老料 / 枫木"]],
                 [["Alpine spruce / flamed maple", "Italian spruce / pearwood", "own stock / maple", "old stock / maple"]])
    makers = others168(rng, k, 4)
    cols = [0, 70, 190, 380]
    c.rect(x, y, w, 30, (246, 247, 249))
    for cx, head in zip(cols, heads):
        c.text(x + cx + 10, y + 7, head, 13, grey, "chrome", bold=True)
    for i in range(4):
        cells = ["%02d" % (i * 3 + rng.randrange(1, 4)), kinds[i], makers[i], woods[i]]
        for j, (cx, cell) in enumerate(zip(cols, cells)):
            c.text(x + cx + 10, y + 37 + i * 30, fit(c, cell, 13, (cols + [w])[j + 1] - cx - 16), 13, fg, "meta")
    for i in range(6):
        c.rect(x, y + i * 30, w, 1, rule)
    for cx in cols[1:] + [0, w - 1]:
        c.rect(x + cx, y, 1, 150, rule)
    y += 150 + 28
    heading3 = pick(rng, k, ["三、封面与获奖页"], ["3. Cover and prize pages"])
    hy = y
    c.rect(x - 3, y - 3, c.width(heading3, 17, True) + 6, 30, mix((255, 255, 255), (250, 200, 40), 0.45))
    c.text(x, y, heading3, 17, fg, "meta", bold=True)
    y += 36
    y = lines_at(c, x, y, pick(rng, k, ["封面用今年金奖那把琴的琴头照片，获奖页按奖项排，每把琴配正面、侧面两张照片。"],
                               ["The cover uses the gold medal fiddle's scroll; the prize pages go by award, each instrument "
                                "with a front and a side view."]), 14, fg, "meta", w, 1.7) + 14
    c.text(x, y, pick(rng, k, ["四、参观信息"], ["4. Visiting"]), 17, fg, "meta", bold=True)
    y += 34
    for line in pick(rng, k, [["9月19–21日 每天 10:00–17:00", "评审公开课：9月20日下午", "讲解：{n}"]],
                     [["19–21 September, 10am–5pm daily", "Open judging session: 20 Sept, afternoon", "Guide: {n}"]]):
        c.text(x, y, "· " + line.format(n=d[2]), 14, fg, "meta")
        y += 26
    y += 14
    c.text(x, y, pick(rng, k, ["五、致谢"], ["5. Thanks"]), 17, fg, "meta", bold=True)
    y += 34
    helpers = others168(rng, k, 2)
    thanks = pick(rng, k, ["感谢{t}提供展台木料，感谢{a}和{b}帮忙拍摄全部展品。"],
                  ["Thanks to {t} for the stand timber, and to {a} and {b} for photographing every instrument."])
    y = lines_at(c, x, y, thanks.format(t=pick(rng, k, *TIMBER168), a=helpers[0], b=helpers[1]), 14, fg, "meta", w, 1.7) + 8
    c.text(x, y, ui(rng, k, ["校对：{n}"], ["Proofread by {n}"]).format(n=d[5]), 12, grey, "meta")
    comments = [(d[3], pick(rng, k, ["前言已换成会长最后发来的版本", "错字已改"], ["Swapped in the chair's final foreword", "Typos fixed"]),
                 h1, "resolved", []),
                (d[2], "@%s %s" % (d[3], pick(rng, k, ["08号的木料来历再确认一下？", "大提琴那把的编号对吗？"],
                                                ["could you check where no. 8's wood came from?", "is the cello's number right?"])),
                 ty, "meta", []),
                (k["asker"], asked(rng, k, joined=rng.random() < 0.6), hy, "body", [(d[0], pick(rng, k, ACKS168, EN_ACKS168))])]
    comment_cards(c, rng, k, comments, (px + pw + 24, c.w - px - pw - 44), (fg, grey, accent, rule), face, when168, y=74)
    return c, k["truth"]


def cx_bench_qa(rng, scale, fonts):
    """The workshop's internal questions and answers site on one question: its title, votes, the asker's words with
    the request, its tags; under them the card of who edited it and the card of who asked it (the asker); a comment
    signed "– name"; the designer's answer with his card, another maker's answer; related questions and this week's
    active members down the side; the signed-in member at the top."""
    k = content168(rng, *novel.item(rng, QA168))
    c = Canvas(1240, 900, scale, (255, 255, 255), fonts)
    fg, grey, rule = (34, 36, 40), (106, 112, 120), (226, 228, 232)
    accent = rng.choice([(240, 130, 40), (40, 110, 200), (140, 80, 40)])
    d = k["decoys"]
    shop = pick(rng, k, *WORKSHOP168)
    c.rect(0, 0, c.w, 3, accent)
    c.rect(0, 3, c.w, 52, (248, 249, 250))
    c.rect(0, 55, c.w, 1, rule)
    c.text(24, 17, ui(rng, k, ["琴坊问答 · 内部"], ["Workbench Answers · internal"]), 17, fg, "chrome", bold=True)
    c.rect(330, 13, 480, 32, (255, 255, 255), radius=6, outline=rule)
    c.text(344, 20, ui(rng, k, ["搜索问题…"], ["Search questions…"]), 13, grey, "chrome")
    face(c, c.w - 46, 14, 30, d[5])
    c.text_right(c.w - 56, 20, d[5], 13, fg, "meta")
    for i, m in enumerate(ui(rng, k, [["首页", "问题", "标签", "成员", "未回答"]], [["Home", "Questions", "Tags", "Members", "Unanswered"]])):
        if i == 1:
            c.rect(0, 76 + i * 38, 170, 34, (241, 242, 244))
            c.rect(166, 76 + i * 38, 4, 34, accent)
        c.text(24, 84 + i * 38, m, 13, fg if i == 1 else grey, "chrome", bold=i == 1)
    x, w = 200, 720
    title = capital(pick(rng, k, ["谁能帮忙做{d}？", "求设计：{d}"], ["Who can design a {d}?", "Design needed: {d}"]).format(d=k["deliverable"]))
    y = lines_at(c, x, 78, title, 22, fg, "meta", w - 130, 1.35) + 6
    ask_btn = ui(rng, k, ["提问"], ["Ask question"])
    bw = c.width(ask_btn, 13) + 28
    c.rect(x + w - bw, 80, bw, 34, accent, radius=5)
    c.text(x + w - bw + 14, 88, ask_btn, 13, (255, 255, 255), "chrome")
    views = ui(rng, k, ["提问于 今天   浏览 {v} 次"], ["Asked today   Viewed {v} times"]).format(v=rng.randrange(12, 90))
    c.text(x, y, views, 12, grey, "time")
    y += 28
    c.rect(x, y, w, 1, rule)
    y += 18
    # the question
    votes(c, x + 24, y, rng.randrange(2, 14), fg, grey)
    bx, bw = x + 60, w - 60
    context = pick(rng, k, ["秋天的琴展越来越近，上次做的东西都是临时拼的。", "有好几位客人问过这个，我想这次做得正式一点。"],
                   ["The autumn show is getting close and last time everything was thrown together.",
                    "Several customers have asked about this, so I'd like to do it properly this time."])
    yy = lines_at(c, bx, y, context, 15, fg, "meta", bw, 1.6) + 4
    yy = lines_at(c, bx, yy, asked(rng, k, joined=rng.random() < 0.5), 15, fg, "body", bw, 1.6) + 6
    yy = lines_at(c, bx, yy, pick(rng, k, ["参考照片在共享盘「琴展」文件夹里。"], ["Reference photos are in the Shows folder on the drive."]),
                  15, fg, "meta", bw, 1.6) + 8
    xx = bx
    for tag in ui(rng, k, [["设计", "琴展", "印刷"]], [["design", "shows", "print"]]):
        xx = chip(c, xx, yy, tag, 11, mix(accent, (0, 0, 0), 0.3), mix((255, 255, 255), accent, 0.15), "chrome") + 2
    yy += 40
    c.text(bx, yy + 8, ui(rng, k, ["分享   关注   编辑"], ["Share   Follow   Edit"]), 12, grey, "chrome")
    cw = 200
    user_card(c, bx + bw - 2 * cw - 14, yy, cw, ui(rng, k, ["编辑于 2小时前"], ["edited 2 hours ago"]), d[4],
              str(rng.randrange(80, 900)), fg, grey, (255, 255, 255), "meta")
    user_card(c, bx + bw - cw, yy, cw, ui(rng, k, ["提问于 3小时前"], ["asked 3 hours ago"]), k["asker"],
              str(rng.randrange(20, 600)), fg, grey, mix((255, 255, 255), accent, 0.12), "sender")
    y = yy + 90
    # a comment, signed
    c.rect(bx, y, bw, 1, rule)
    note = pick(rng, k, ["去年那版的源文件在我这，需要的话找我", "尺寸最好先和印刷厂确认一下"],
                ["I've got last year's source files if that helps", "Worth checking the size with the printer first"])
    sign = " – %s %s" % (d[1], ui(rng, k, ["2小时前"], ["2 hours ago"]))
    c.text(bx, y + 10, fit(c, note, 13, bw - c.width(sign, 13) - 10), 13, fg, "meta")
    c.text(bx + min(c.width(note, 13), bw - c.width(sign, 13) - 10), y + 10, sign, 13, accent, "meta")
    y += 38
    c.rect(bx, y, bw, 1, rule)
    y += 26
    # the answers
    c.text(x, y, ui(rng, k, ["2 个回答"], ["2 Answers"]), 18, fg, "chrome")
    y += 40
    answers = [(d[0], pick(rng, k, ACKS168, EN_ACKS168) + pick(rng, k, ["。我这周排进去。", "，这周就排上。"], [". I'll fit it in this week.",
                                                                                            ", it's on my list for this week."]),
                ui(rng, k, ["回答于 1小时前"], ["answered 1 hour ago"])),
               (d[2], pick(rng, k, ["上次琴展旁边那家做的挺好看，可以参考。", "顺便说一句，" + pick(rng, k, CHATTER168, EN_CHATTER168)],
                           ["The stall next to ours last year had a nice one, worth a look.",
                            "Unrelated, but " + pick(rng, k, CHATTER168, EN_CHATTER168).lower()]),
                ui(rng, k, ["回答于 40分钟前"], ["answered 40 mins ago"]))]
    for who, text, head in answers:
        lines = wrap(c, text, 15, bw)
        if y + 24 * len(lines) + 90 > c.h - 10:
            break
        votes(c, x + 24, y, rng.randrange(0, 6), fg, grey)
        yy = y
        for line in lines:
            c.text(bx, yy, line, 15, fg, "meta")
            yy += 24
        user_card(c, bx + bw - cw, yy + 10, cw, head, who, str(rng.randrange(50, 1500)), fg, grey, (246, 247, 249), "meta")
        y = yy + 96
        c.rect(bx, y, bw, 1, rule)
        y += 20
    # the side
    sx, sw = x + w + 30, c.w - x - w - 54
    related = pick(rng, k, [["琴内标签用什么纸不发黄？", "漆房湿度多少合适？", "租琴合同模板在哪？", "展台灯光怎么布？", "音柱量规放哪了？"]],
                   [["Which paper keeps a label from yellowing?", "What humidity for the varnish room?",
                     "Where's the hire agreement template?", "How do we light the show table?", "Who has the soundpost gauge?"]])
    related = [wrap(c, q, 13, sw - 32)[:2] for q in related]
    bottom = 126 + sum(20 * len(q) + 8 for q in related) + 8
    c.rect(sx, 80, sw, bottom - 80, (253, 248, 232), radius=6, outline=(240, 224, 180))
    c.text(sx + 16, 94, ui(rng, k, ["相关问题"], ["Related"]), 14, fg, "chrome", bold=True)
    yy = 126
    for q in related:
        for line in q:
            c.text(sx + 16, yy, line, 13, accent, "meta")
            yy += 20
        yy += 8
    yy = bottom + 20
    active = [d[3]] + others168(rng, k, 3)
    c.rect(sx, yy, sw, 56 + 44 * len(active), (255, 255, 255), radius=6, outline=rule)
    c.text(sx + 16, yy + 14, ui(rng, k, ["本周活跃"], ["Active this week"]), 14, fg, "chrome", bold=True)
    for i, who in enumerate(active):
        face(c, sx + 16, yy + 48 + i * 44, 28, who)
        c.text(sx + 54, yy + 52 + i * 44, fit(c, who, 13, sw - 120), 13, fg, "meta")
        c.text_right(sx + sw - 16, yy + 53 + i * 44, ui(rng, k, ["{n} 个回答"], ["{n} answers"]).format(n=rng.randrange(2, 30)), 11, grey,
                     "chrome")
    c.text(sx + 16, c.h - 40, fit(c, ui(rng, k, ["{w} 内部使用"], ["{w} · staff only"]).format(w=shop), 11, sw - 16), 11, grey, "chrome")
    return c, k["truth"]


def cx_slip_photo(rng, scale, fonts):
    """The workshop's printed design request slip, filled in by hand and photographed on the bench: the asker's name
    in its name field, what is needed, the size and the date wanted in theirs, a note naming a colleague, who took it
    in another hand; beside it a fiddle's top in the white, a chisel, shavings and a repair tag tied with string,
    written out for a customer's instrument."""
    k = content168(rng, *novel.item(rng, SLIP168), no_size=0.12, no_deadline=0.1)
    wood = rng.choice([(186, 146, 100), (168, 128, 86), (200, 166, 118)])
    c = Canvas(1040, 800, scale, wood, fonts)
    d = k["decoys"]
    for j in range(10):  # the bench's boards and their grain
        c.rect(0, j * 82, c.w, 2, mix(wood, (0, 0, 0), 0.28))
        for _ in range(5):
            c.rect(rng.uniform(-200, 900), j * 82 + rng.uniform(8, 76), rng.uniform(140, 420), 1,
                   mix(wood, (0, 0, 0), rng.uniform(0.06, 0.16)))
    ink = (44, 44, 52)
    shop = pick(rng, k, *WORKSHOP168)
    # the slip, as long as the hand needs: the writing runs on over the next rule
    sx, sy, sw = 60, 36, 520
    labels = ui(rng, k, [("日期", "姓名", "需要什么", "尺寸", "什么时候要", "备注", "接单人")],
                [("Date", "Name", "What's needed", "Size", "Needed by", "Notes", "Taken by")])
    note = pick(rng, k, ["样品在{n}那里，可以先去看看", "旧的那版找{n}要"], ["{n} has the sample", "Ask {n} for the old one"]).format(n=d[5])
    fields = [(labels[0], ui(rng, k, ["7月{a}日"], ["{a}/7"]).format(a=rng.randrange(2, 9)), "time", 1),
              (labels[1], k["asker"], "sender", 1),
              (labels[2], asked(rng, k, size=False, deadline=False), "body", 2),
              (labels[3], k["size_text"], "body", 1),
              (labels[4], due(k), "body", 1),
              (labels[5], note, "meta", 1)]
    lab = max(c.width(f[0], 14) for f in fields + [(labels[6],)]) + 16
    lw = sw - 56 - lab
    fields = [(label, in_pen(c, HAND168, wrap, value, 20, lw - 10) if value else [], role, rows) for label, value, role, rows in fields]
    fields = [(label, written, role, max(rows, len(written))) for label, written, role, rows in fields]
    sh = 104 + sum(38 * rows + 16 for *_, rows in fields) + 54 + 56
    c.rect(sx + 6, sy + 7, sw, sh, mix(wood, (0, 0, 0), 0.35))
    c.rect(sx, sy, sw, sh, (250, 249, 244))
    c.text(sx + 28, sy + 22, fit(c, shop, 13, sw - 56), 13, ink, "chrome")
    c.text(sx + 28, sy + 44, ui(rng, k, ["设计需求单"], ["DESIGN REQUEST SLIP"]), 21, ink, "chrome", bold=True)
    c.text_right(sx + sw - 28, sy + 50, "No. %04d" % rng.randrange(200, 990), 12, (190, 40, 40), "chrome")
    c.rect(sx + 28, sy + 82, sw - 56, 2, ink)
    pen = rng.choice([(28, 48, 140), (34, 34, 40)])
    other_pen = (160, 40, 40) if pen[2] > 100 else (28, 48, 140)
    y = sy + 104
    for label, written, role, rows in fields:
        c.text(sx + 28, y + 12, label, 14, ink, "chrome")
        for r in range(rows):
            c.rect(sx + 28 + lab, y + 36 + r * 38, lw, 1, (150, 150, 156))
        for r, line in enumerate(written):
            pen_text(c, HAND168, sx + 32 + lab, y + 7 + r * 38, line, 20, pen, role)
        y += 38 * rows + 16
    c.text(sx + 28, y + 12, labels[6], 14, ink, "chrome")
    c.rect(sx + 28 + lab, y + 36, 200, 1, (150, 150, 156))
    if rng.random() < 0.7:  # the designer signs for it when it is handed over
        pen_text(c, CLERK168, sx + 34 + lab, y + 7, d[0], 20, other_pen, "meta")
    c.text(sx + 28, sy + sh - 32, ui(rng, k, ["一式两联 · 白联留存 黄联交设计"], ["Top copy stays at the bench, yellow copy to design"]), 11,
           (120, 120, 126), "chrome")
    # the top in the white, a chisel and shavings
    fiddle(c, 800, 60, 520, WHITE, wood, strung=False)
    chisel(c, 640, 640, 280, wood=rng.choice([(120, 70, 40), (200, 160, 80)]))
    for _ in range(8):
        x0, y0 = rng.uniform(600, 980), rng.uniform(560, 760)
        c.draw.arc([c.px(x0), c.px(y0), c.px(x0 + 30), c.px(y0 + 20)], rng.uniform(0, 90), rng.uniform(200, 330),
                   fill=mix(WHITE, (255, 255, 255), 0.4), width=max(1, c.px(4)))
    # the repair tag, tied on with its string
    tx, ty = 660, 470
    stroke(c, [(tx + 10, ty + 30), (tx - 30, ty - 20), (tx - 60, ty - 30)], (230, 226, 214), 2)
    poly(c, [(tx, ty + 12), (tx + 24, ty), (tx + 270, ty), (tx + 270, ty + 120), (tx + 24, ty + 120), (tx, ty + 108)], (232, 210, 150))
    c.circle(tx + 14, ty + 52, 14, wood)
    c.text(tx + 40, ty + 12, ui(rng, k, ["修琴登记"], ["REPAIR"]), 12, ink, "chrome", bold=True)
    c.text_right(tx + 258, ty + 12, "No. %d" % rng.randrange(300, 900), 11, ink, "chrome")
    tag = [pick(rng, k, ["客人：{n}"], ["Owner: {n}"]).format(n=d[3]),
           pick(rng, k, ["调音柱，换E弦", "补边，重粘琴颈"], ["Reset post, new E", "Edge repair, neck reset"]),
           pick(rng, k, ["周五取"], ["Collect Fri"])]
    for j, line in enumerate(tag):
        pen_text(c, CLERK168, tx + 40, ty + 34 + j * 26, fit(in_pen(c, CLERK168, lambda c: c), line, 16, 220), 16, (40, 40, 44), "meta")
    photographed(c, rng)
    return c, k["truth"]


def cx_tablet_invite(rng, scale, fonts):
    """A tablet's file app dimmed under a sharing invitation: the asker's face and "invited you to a folder", the
    folder, her message holding the request, who else is in it, Join and Not now; behind it the recent files, each
    with the name of who last changed it."""
    k = content168(rng, *novel.item(rng, SHARE168), no_size=0.1)
    th = gen.THEMES[rng.choice(["white", "blue", "dark"])]
    c = Canvas(1180, 820, scale, th["bg"], fonts)
    fg, grey, rule = th["text"], th["grey"], th["rule"]
    accent = th["link"]
    d = k["decoys"]
    c.text(20, 8, rng.choice(["9:41", "14:07", "20:16"]), 13, fg, "chrome", bold=True)
    c.text_right(c.w - 20, 8, "%d%%" % rng.randrange(20, 100), 12, fg, "chrome")
    # the sidebar
    side = mix(th["bg"], fg, 0.04)
    c.rect(0, 30, 260, c.h - 30, side)
    c.text(24, 48, ui(rng, k, ["文件"], ["Files"]), 26, fg, "chrome", bold=True)
    places = ui(rng, k, [["最近使用", "共享", "我的文件", "已下载", "回收站"]], [["Recents", "Shared", "My files", "Downloads", "Bin"]])
    for i, p in enumerate(places):
        if i == 1:
            c.rect(12, 96 + i * 42, 236, 36, mix(side, accent, 0.18), radius=8)
        c.rect(28, 106 + i * 42, 16, 14, accent, radius=3)
        c.text(56, 104 + i * 42, p, 15, fg, "chrome", bold=i == 1)
    c.text(24, 330, ui(rng, k, ["标签"], ["Tags"]), 13, grey, "chrome", bold=True)
    for i, (t, col) in enumerate(zip(ui(rng, k, [["琴展", "客户", "图纸"]], [["Shows", "Clients", "Drawings"]]),
                                     [(230, 90, 70), (60, 150, 230), (90, 180, 100)])):
        c.circle(28, 362 + i * 36, 12, col)
        c.text(52, 358 + i * 36, t, 14, fg, "chrome")
    # the recent files
    x0 = 290
    c.text(x0, 48, ui(rng, k, ["共享"], ["Shared"]), 26, fg, "chrome", bold=True)
    c.rect(c.w - 280, 50, 250, 32, mix(th["bg"], fg, 0.06), radius=8)
    c.text(c.w - 266, 56, ui(rng, k, ["搜索"], ["Search"]), 13, grey, "chrome")
    files = pick(rng, k, [["琴头轮廓线稿.pdf", "租琴合同2025.docx", "琴展展台布置.key", "音板厚度记录.xlsx", "客户琴照片", "琴标旧版.ai",
                           "漆房温湿度.csv", "学徒作业", "木料入库单.pdf", "琴盒供应商报价.pdf", "修琴价目2024.docx", "音乐会照片"]],
                 [["scroll outline.pdf", "hire agreement 2025.docx", "show table layout.key", "top graduations.xlsx",
                   "customer photos", "old label.ai", "varnish room log.csv", "apprentice work", "timber delivery note.pdf",
                   "case supplier quote.pdf", "repair prices 2024.docx", "concert photos"]])
    people = [d[1], d[2], d[3], d[4]] + others168(rng, k, 2)
    stamps = ui(rng, k, [["昨天", "7月6日", "7月4日", "7月1日", "6月28日", "6月20日", "6月18日", "6月9日", "6月2日", "5月27日", "5月20日",
                          "5月11日"]],
                [["Yesterday", "6 Jul", "4 Jul", "1 Jul", "28 Jun", "20 Jun", "18 Jun", "9 Jun", "2 Jun", "27 May", "20 May", "11 May"]])
    tw, thh = 190, 130
    for i, name in enumerate(files):
        fx, fy = x0 + (i % 4) * (tw + 24), 106 + (i // 4) * (thh + 100)
        c.rect(fx, fy, tw, thh, mix(th["bg"], fg, 0.05), radius=10)
        if "." not in name:  # a folder
            c.rect(fx + 50, fy + 34, 90, 66, (110, 170, 230), radius=8)
            c.rect(fx + 50, fy + 26, 40, 16, (110, 170, 230), radius=4)
        elif i == 0:  # the outline drawing shows itself
            fiddle(c, fx + tw / 2, fy + 10, thh - 20, (250, 250, 250), mix(th["bg"], fg, 0.05), strung=False)
        else:
            c.rect(fx + 62, fy + 16, 66, 92, (255, 255, 255), radius=4, outline=rule)
            for j in range(5):
                c.rect(fx + 72, fy + 30 + j * 14, 46 - (j % 2) * 14, 4, (200, 204, 210))
        c.text(fx + 4, fy + thh + 10, fit(c, name, 13, tw - 8), 13, fg, "meta")
        c.text(fx + 4, fy + thh + 30, fit(c, "%s · %s" % (people[i % len(people)], stamps[i]), 11, tw - 8), 11, grey, "meta")
    # the invitation over the dimmed files
    c.image = Image.blend(c.image, Image.new("RGB", c.image.size, (0, 0, 0)), 0.45)
    c.draw = ImageDraw.Draw(c.image)
    folder = pick(rng, k, ["{d} 资料", "{d}（参考）"], ["{D} - material", "{D} refs"]).format(d=k["deliverable"], D=capital(k["deliverable"]))
    note = asked(rng, k, joined=rng.random() < 0.6)
    mw = 560
    lines = wrap(c, note, 15, mw - 96)
    mh = 300 + 24 * len(lines)
    mx, my = (c.w - mw) / 2, (c.h - mh) / 2
    hide_under(c, mx, my, mw, mh)
    panel = th["panel"] if th is not gen.THEMES["dark"] else (40, 40, 42)
    c.rect(mx, my, mw, mh, panel, radius=16)
    face(c, mx + mw / 2 - 30, my + 28, 60, k["asker"])
    head = ui(rng, k, ["{n} 邀请你加入共享文件夹"], ["{n} invited you to a shared folder"]).format(n=k["asker"])
    hw = c.width(head, 17, True)
    if hw > mw - 40:
        head = fit(c, head, 17, mw - 40)
        hw = c.width(head, 17, True)
    named(c, mx + (mw - hw) / 2, my + 100, head, k["asker"], 17, fg, "meta", bold=True)
    chipw = c.width(fit(c, folder, 13, mw - 120), 13) + 40
    c.rect(mx + (mw - chipw) / 2, my + 134, chipw, 30, mix(panel, accent, 0.12), radius=15)
    c.rect(mx + (mw - chipw) / 2 + 12, my + 143, 16, 12, accent, radius=2)
    c.text(mx + (mw - chipw) / 2 + 34, my + 140, fit(c, folder, 13, mw - 120), 13, fg, "meta")
    y = my + 184
    c.rect(mx + 40, y - 4, 3, 24 * len(lines) + 4, accent)
    for line in lines:
        c.text(mx + 56, y, line, 15, fg, "body")
        y += 24
    y += 14
    members = ui(rng, k, ["成员：{a}、{b} 等 {n} 人"], ["Members: {a}, {b} and {n} others"]).format(a=d[1], b=d[2], n=rng.randrange(2, 6))
    c.text(mx + 40, y, fit(c, members, 12, mw - 80), 12, grey, "meta")
    by = my + mh - 62
    c.rect(mx, by - 14, mw, 1, mix(panel, fg, 0.1))
    join, later = ui(rng, k, [("加入", "以后再说")], [("Join", "Not now")])
    bw = (mw - 100) / 2
    c.rect(mx + 40, by, bw, 40, mix(panel, fg, 0.08), radius=10)
    c.text(mx + 40 + (bw - c.width(later, 15)) / 2, by + 10, later, 15, fg, "chrome")
    c.rect(mx + 60 + bw, by, bw, 40, accent, radius=10)
    c.text(mx + 60 + bw + (bw - c.width(join, 15, True)) / 2, by + 10, join, 15, (255, 255, 255), "chrome", bold=True)
    return c, k["truth"]


def cx_photo_popup(rng, scale, fonts):
    """The workshop's instrument photo library on a desktop: albums, a grid of fiddles photographed on black, one
    selected with its details (who photographed it, its owner, its pixel size); over the lower right the team
    chat's pop-up, each line "name: text", a maker's chatter then the asker's lines with the request; an export's
    toast over it."""
    k = content168(rng, *novel.item(rng, POPUP168), no_size=0.1)
    c = Canvas(1360, 820, scale, (30, 31, 34), fonts)
    fg, grey, rule = (226, 228, 232), (140, 144, 152), (58, 60, 66)
    accent = rng.choice([(230, 160, 60), (80, 150, 240), (120, 200, 140)])
    d = k["decoys"]
    me = d[0]
    shop = pick(rng, k, *WORKSHOP168)
    c.rect(0, 0, c.w, 40, (44, 45, 50))
    c.text(16, 11, ui(rng, k, ["琴影图库"], ["Lightbench"]), 14, fg, "chrome", bold=True)
    c.text(140, 12, ui(rng, k, ["文件   编辑   图库   照片   导出   帮助"], ["File   Edit   Library   Photo   Export   Help"]), 13, grey, "chrome")
    face(c, c.w - 40, 8, 24, me)
    c.text_right(c.w - 50, 12, me, 12, fg, "meta")
    # the albums
    c.rect(0, 40, 210, c.h - 40, (36, 37, 41))
    c.text(18, 56, ui(rng, k, ["图库"], ["LIBRARY"]), 11, grey, "chrome", bold=True)
    albums = ui(rng, k, [["全部照片", "2025 新琴", "修复记录", "琴展", "客户交付", "白胚", "琴头特写"]],
                [["All photos", "2025 new work", "Restorations", "Shows", "Handovers", "In the white", "Scrolls"]])
    counts = [rng.randrange(12, 400) for _ in albums]
    counts[0] = sum(counts) + rng.randrange(40, 900)
    for i, a in enumerate(albums):
        if i == 1:
            c.rect(8, 78 + i * 34, 194, 30, mix((36, 37, 41), accent, 0.3), radius=5)
        c.text(24, 84 + i * 34, a, 13, fg, "chrome")
        c.text_right(194, 85 + i * 34, str(counts[i]), 11, grey, "chrome")
    # the grid
    gx, gw = 226, 820
    c.text(gx, 56, albums[1], 18, fg, "chrome", bold=True)
    c.text(gx, 82, ui(rng, k, ["{n} 张照片 · 按拍摄日期"], ["{n} photos · by date taken"]).format(n=counts[1]), 12, grey, "chrome")
    tile, gap = 190, 18
    sel = rng.randrange(4)
    numbers = sorted(rng.sample(range(21, 60), 12))
    views = ui(rng, k, [["正面", "背面", "侧面", "琴头"]], [["front", "back", "side", "scroll"]])
    kinds = ui(rng, k, [["小提琴", "中提琴"]], [["Violin", "Viola"]])
    for i in range(12):  # the third row runs off the window's foot
        tx, ty = gx + (i % 4) * (tile + gap), 112 + (i // 4) * (tile + 70)
        if i == sel:
            c.rect(tx - 4, ty - 4, tile + 8, tile + 8, accent, radius=6)
        c.rect(tx, ty, tile, tile, (12, 12, 14), radius=3)
        fiddle(c, tx + tile / 2, ty + 10, tile - 20, rng.choice(VARNISHES), (12, 12, 14))
        c.text(tx + 2, ty + tile + 10, fit(c, "No.%d %s · %s" % (numbers[i], kinds[i % 5 == 4], views[i % 4]), 12, tile), 12, fg, "meta")
        c.text(tx + 2, ty + tile + 28, ui(rng, k, ["7月{a}日"], ["{a} Jul"]).format(a=rng.randrange(1, 9)), 11, grey, "time")
    # the details of the one selected
    ix = gx + gw + 14
    iw = c.w - ix - 16
    c.rect(ix - 6, 40, 1, c.h - 40, rule)
    c.text(ix, 56, ui(rng, k, ["信息"], ["Info"]), 14, fg, "chrome", bold=True)
    info = [(ui(rng, k, ["文件"], ["File"]), "2025_No%d_%s.tif" % (numbers[sel], ["front", "back", "side", "scroll"][sel % 4])),
            (ui(rng, k, ["拍摄"], ["Photographer"]), d[1]),
            (ui(rng, k, ["琴主"], ["Owner"]), d[3]),
            (ui(rng, k, ["像素"], ["Pixels"]), "6000 × 4000"),
            (ui(rng, k, ["相机"], ["Camera"]), "ISO 100 · 1/125 · f/8"),
            (ui(rng, k, ["关键词"], ["Keywords"]), ui(rng, k, ["新琴, 自有模型"], ["new work, own model"]))]
    y = 88
    for label, value in info:
        c.text(ix, y, label, 11, grey, "chrome")
        c.text(ix, y + 16, fit(c, value, 13, iw), 13, fg, "meta")
        y += 44
    # the chat's pop-up
    pw = 420
    px = c.w - pw - 20
    lines = [(d[2], pick(rng, k, CHATTER168, EN_CHATTER168), "meta"),
             (k["asker"], pick(rng, k, ["@{n} 这批照片拍得真好", "新琴的照片我看到了"], ["@{n} these photos came out beautifully",
                                                                      "Just seen the new photos"]).format(n=d[1]), "meta")]
    lines += [(k["asker"], p, "body") for p in asked(rng, k, joined=rng.random() < 0.5).split("\n")]
    colon = "：" if not k["english"] else ": "
    probe = Canvas(c.w, 3000, 1, (0, 0, 0), fonts)
    h = 0
    for who, text, role in lines:
        h = spoken(probe, 0, h, who + colon, text, 14, fg, "sender", role, pw - 36, 1.5) + 10
    ph = 96 + h + 56
    py = c.h - ph - 20
    hide_under(c, px, py, pw, ph)
    c.rect(px + 4, py + 6, pw, ph, (10, 10, 12), radius=12)
    panel = (52, 54, 60)
    c.rect(px, py, pw, ph, panel, radius=12)
    c.rect(px + 16, py + 16, 28, 28, accent, radius=7)
    c.text(px + 54, py + 14, fit(c, ui(rng, k, ["{w}·工作群"], ["{w} team"]).format(w=shop), 14, pw - 120), 14, fg, "chrome", bold=True)
    c.text(px + 54, py + 34, ui(rng, k, ["{n} 条新消息"], ["{n} new messages"]).format(n=len(lines)), 11, grey, "chrome")
    c.text_right(px + pw - 16, py + 16, "×", 16, grey, "chrome")
    c.rect(px, py + 60, pw, 1, rule)
    y = py + 76
    for who, text, role in lines:
        y = spoken(c, px + 18, y, who + colon, text, 14, fg, "sender" if who == k["asker"] else "meta", role, pw - 36, 1.5) + 10
    c.rect(px + 16, py + ph - 48, pw - 32, 34, (40, 42, 46), radius=8)
    c.text(px + 28, py + ph - 40, ui(rng, k, ["回复…"], ["Reply…"]), 13, grey, "chrome")
    # the export's toast above it
    toast = ui(rng, k, ["已导出 {n} 张照片"], ["Exported {n} photos"]).format(n=rng.randrange(4, 30))
    tw = c.width(toast, 13) + 60
    if py - 60 > 40:
        hide_under(c, c.w - tw - 20, py - 56, tw, 40)
        c.rect(c.w - tw - 20, py - 56, tw, 40, (60, 62, 68), radius=8)
        c.circle(c.w - tw - 6, py - 44, 16, (90, 190, 120))
        c.text(c.w - tw + 18, py - 45, toast, 13, fg, "chrome")
    return c, k["truth"]


LOOKS168 = {name[3:]: f for name, f in globals().items() if name.startswith("cx_")}


if __name__ == "__main__":
    novel.main_of(LOOKS168, "novel168.")
