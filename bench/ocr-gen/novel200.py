#!/usr/bin/python3 -B
"""A two-hundredth group of screens, all from village cricket clubs (the Saturday
side's group chat on a phone with a fixture card and a photo of the ground in
it, the fixtures secretary's mail in a webmail reading pane forwarding a
sponsor's mail under it, the season's fixture book draft in an online document
with its comment column, the village's community site with a club post's byline
and its comments, the committee's task board with one card open in a drawer and
a toast over the board, the club president's handwritten letter photographed on
the kitchen table beside the fixture card, a calendar invitation open on a
phone with who it is from, the scorer's tablet mid-match with a message's
banner dropped over the scorecard), with names, deliverables, asks, sizes,
deadlines, labels and chatter of their own.

For evaluation only: these looks and this vocabulary are never trained or
tuned on, so the score on them is a check of how far the engine reads screens
it was not fitted to. Keep this file out of every training command; score
the set once.

  /usr/bin/python3 -B novel200.py --out DIR [--seed novel200] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel200.<look>", held out), so score.py reads the set
unchanged.
"""

import gen
import novel
from draw import Canvas
from novel import asked, capital, chip, dash, due, face, lines_at, mix, pick, wrap
from novel5 import comment_cards, fit, share_bar, timeline, ui
from novel16 import chat_end, chat_feed, face_rows, in_pen, named, pen_text, photographed
from novel130 import hide_under
from novel160 import line, poly

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

COMMON200 = "权裴商封甄阳"
RARE200 = "来智"
GIVEN200 = ["柱宁", "野舟", "坪安", "夏坪", "柱言", "野禾", "坪川", "守一", "柱远", "晚坪", "杉坪", "野岚"]
EN_FIRST200 = ["Kitty", "Alban", "Candida", "Jeremiah", "Dickon", "Japheth", "Jedidiah", "Elisheba", "Unity", "Clover"]
EN_LAST200 = ["Muddiman", "Lillywhite", "Cheeseman", "Bulpitt", "Ferrabee", "Pocknell", "Hollobone", "Fullagar", "Snashall",
              "Padgham", "Goatcher", "Diplock", "Jupp"]
PINYIN200 = ["Quan Zhuyuan", "Pei Yezhou", "Shang Pingan", "Feng Shouyi", "Zhen Xiaping", "Yang Yehe"]

ASKS200 = ["俱乐部想请设计帮忙弄个{d}", "{d}这事能不能劳烦设计", "队里商量着要做个{d}，这回全靠设计了", "想请设计的朋友出手做个{d}"]
EN_ASKS200 = ["Could design bowl us over with a {d}?", "Any chance design could turn out a {d} for us?",
              "The club would be ever so grateful for a {d}", "If design can spare an over or two, a {d} would be just the thing"]
# sightscreens and boards round the boundary are measured large, cards and plates small, books as pages, posts in pixels
LARGE200 = ([("宽3米 高1.5米", "3m×1.5m"), ("240×120厘米", "240cm×120cm"), ("1500×1000mm", "1500mm×1000mm"), ("A2 竖版", "A2")],
            [("3 m wide, 1.5 m tall", "3m×1.5m"), ("240 x 120 cm", "240cm×120cm"), ("1500 x 1000 mm", "1500mm×1000mm"),
             ("A2, portrait", "A2")])
SIGHT200 = ([("宽4米 高2.5米", "4m×2.5m"), ("4000×2500毫米", "4000mm×2500mm")],
            [("4 m across by 2.5 m high", "4m×2.5m"), ("4000 x 2500 mm", "4000mm×2500mm")])
BOUNDARY200 = ([("2440×610毫米", "2440mm×610mm"), ("宽2.4米 高0.6米", "2.4m×0.6m")],
               [("2440 x 610 mm", "2440mm×610mm"), ("2.4 m long, 0.6 m deep", "2.4m×0.6m")])
CARD200 = ([("86×54毫米", "86mm×54mm"), ("85×55mm", "85mm×55mm")], [("86 x 54 mm", "86mm×54mm"), ("85 by 55 mm", "85mm×55mm")])
SMALL200 = ([("A6 双面", "A6"), ("10×15cm", "10cm×15cm"), ("99×210毫米", "99mm×210mm")],
            [("A6, both sides", "A6"), ("10 by 15 cm", "10cm×15cm"), ("99 x 210 mm", "99mm×210mm")])
BOOK200 = ([("A5 竖版 32页", "A5"), ("210×210毫米", "210mm×210mm")], [("A5 upright, 32pp", "A5"), ("210 x 210 mm", "210mm×210mm")])
SHEET200 = ([("A3 单面", "A3"), ("A4 覆膜", "A4")], [("A3, one side", "A3"), ("A4, laminated", "A4")])
FOLD200 = ([("A4 三折页", "A4"), ("99×210毫米", "99mm×210mm")], [("A4, folded in three", "A4"), ("99 x 210 mm", "99mm×210mm")])
CERT200 = ([("A4 横版", "A4"), ("A3 横版", "A3")], [("A4 landscape", "A4"), ("A3 landscape", "A3")])
SCREEN200 = ([("1080*1350", "1080×1350"), ("1200*630 横图", "1200×630"), ("1080*1920 竖屏", "1080×1920")],
             [("1080 x 1350 px", "1080×1350"), ("1200 by 630", "1200×630"), ("1080 by 1920, upright", "1080×1920")])
HONOURS200 = ([("宽1.2米 高0.9米", "1.2m×0.9m"), ("1200×900mm", "1200mm×900mm")],
              [("1.2 m wide by 0.9 m", "1.2m×0.9m"), ("1200 x 900 mm", "1200mm×900mm")])
TINS200 = ([("300×450毫米一块", "300mm×450mm"), ("250×400mm", "250mm×400mm")],
           [("300 x 450 mm each", "300mm×450mm"), ("250 by 400 mm", "250mm×400mm")])
BRASS200 = ([("200×75毫米", "200mm×75mm"), ("180×60mm", "180mm×60mm")], [("200 x 75 mm", "200mm×75mm"), ("180 by 60 mm", "180mm×60mm")])
CHEST200 = ([("25×8厘米 放胸前", "25cm×8cm"), ("30×6cm 印后背", "30cm×6cm")],
            [("25 x 8 cm on the chest", "25cm×8cm"), ("30 by 6 cm across the back", "30cm×6cm")])
WIDE200 = ([("1920*600", "1920×600"), ("2400*800 横幅", "2400×800")], [("1920 x 600 px", "1920×600"), ("2400 by 800", "2400×800")])
# what each look's asker is most likely to want, each with the sizes it is measured in
CHAT200 = [(("周六主场比赛预告图", "主场比赛预告"), ("Saturday home fixture graphic", "home fixture graphic"), [SCREEN200]),
           (("新队员欢迎海报", "新队员欢迎"), ("new players welcome poster", "new players welcome"), [LARGE200, SCREEN200]),
           (("赛后茶点价目牌", "茶点价目牌"), ("match teas price board", "teas price board"), [SHEET200, LARGE200])]
MAIL200 = [(("视线屏赞助商画面", "视线屏"), ("sightscreen sponsor panel", "sightscreen panel"), [SIGHT200]),
           (("界外广告板", "界外广告板"), ("boundary board advert", "boundary board"), [BOUNDARY200]),
           (("赞助商答谢酒会请柬", "答谢酒会"), ("sponsors' drinks invitation", "sponsors' drinks"), [SMALL200])]
DOC200 = [(("赛季手册封面", "赛季手册"), ("season fixture book cover", "fixture book cover"), [BOOK200]),
          (("年度最佳击球手奖状", "最佳击球手"), ("batsman of the year certificate", "batsman of the year"), [CERT200]),
          (("击球平均分排行图", "平均分排行"), ("batting averages graphic", "batting averages"), [SCREEN200])]
SITE200 = [(("少儿板球夏季训练海报", "少儿板球"), ("junior cricket summer evenings poster", "summer evenings"), [LARGE200, SCREEN200]),
           (("村长队友谊赛海报", "村长队"), ("President's XI match poster", "President's XI"), [LARGE200]),
           (("六人制板球赛报名海报", "六人制"), ("sixes tournament entry poster", "sixes tournament"), [LARGE200, SCREEN200])]
BOARD200 = [(("会所荣誉榜金字", "荣誉榜金字"), ("new honours board", "honours board"), [HONOURS200]),
            (("记分牌号码铁牌", "号码铁牌"), ("set of scoreboard tin numbers", "tin numbers"), [TINS200]),
            (("会员出赛证", "出赛证"), ("playing membership card", "playing membership"), [CARD200])]
LETTER200 = [(("建队一百四十周年画册", "周年画册"), ("140th year commemorative booklet", "commemorative booklet"), [BOOK200]),
             (("纪念长凳小铜牌", "长凳铜牌"), ("bench dedication plate", "dedication plate"), [BRASS200]),
             (("会所屋顶募捐单页", "屋顶募捐"), ("pavilion roof appeal leaflet", "roof appeal"), [FOLD200])]
INVITE200 = [(("新球衣赞助商标", "球衣赞助商标"), ("shirt sponsor logo layout", "shirt sponsor"), [CHEST200]),
             (("俱乐部网站顶部横幅", "网站顶部横幅"), ("club website top banner", "website top banner"), [WIDE200]),
             (("夏夜烧烤会海报", "夏夜烧烤会"), ("midsummer barbecue poster", "midsummer barbecue"), [LARGE200, SCREEN200])]
SCORE200 = [(("赛果速报图", "赛果速报"), ("match result post", "result post"), [SCREEN200]),
            (("首个百分纪念图", "首个百分"), ("maiden hundred graphic", "maiden hundred"), [SCREEN200]),
            (("帽子戏法纪念奖状", "帽子戏法"), ("hat-trick certificate", "hat-trick"), [CERT200])]

SIZE_FORMS200 = ["尺寸跟着{s}走", "尺码就依{s}", "大小掐在{s}"]
EN_SIZE_FORMS200 = ["{s} in the finished piece", "all in at {s}", "{s} is what it wants"]
DEADLINES200 = [("周六第一球前", "周六第一球"), ("6月14日下午一点前", "6月14日下午一点"), ("板球周开幕前", "板球周开幕"),
                ("打钟楼村那场之前", "打钟楼村那场"), ("七月杯赛前", "七月杯赛"), ("下周日茶歇前", "下周日茶歇")]
EN_DEADLINES200 = [("before the first ball on Saturday", "first ball on Saturday"), ("by 1pm on the 14th", "1pm on the 14th"),
                   ("ahead of Cricket Week", "Cricket Week"), ("before we play Bellcote", "play Bellcote"),
                   ("in time for the July cup tie", "July cup tie"), ("by tea on Sunday week", "tea on Sunday week")]
DEADLINE_FORMS200 = ["{t}能亮出来", "{t}就要露面", "{t}总得到位"]
EN_DEADLINE_FORMS200 = ["{t}, if the rain holds off", "{t} latest please", "padded up and ready {t}"]
CHATTER200 = ["滚压机的钥匙谁拿走了", "周五傍晚要剪一下场地", "雨布还盖着，谁顺路去收", "球包里少了一只击球手套", "这周赛后茶点轮到谁家"]
EN_CHATTER200 = ["Who's walked off with the roller keys?", "Square wants a cut Friday evening", "Covers are still on from Thursday",
                 "One batting glove missing from the club bag", "Whose turn is it for teas this week?"]
ACKS200 = ["好，把老的会徽文件发我", "收到，下周初给你看草图", "行，我翻翻去年夏天的照片", "可以，上面的人名谁来核对？"]
EN_ACKS200 = ["Right you are, send me the old club logo", "Sketches early next week", "I'll dig out last summer's photos",
              "Happy to, who's checking the names on it?"]


person200 = novel.person_of(EN_FIRST200, EN_LAST200, PINYIN200, ["Quan", "Pei", "Shang"], RARE200, COMMON200, GIVEN200,
                            rare_share=0.02)


WORDS200 = dict(person=person200, asks=(ASKS200, EN_ASKS200), deadlines=(DEADLINES200, EN_DEADLINES200),
                size_forms=(SIZE_FORMS200, EN_SIZE_FORMS200), deadline_forms=(DEADLINE_FORMS200, EN_DEADLINE_FORMS200),
                mend=novel.as_written)


content200 = novel.content_of(WORDS200, EN_FIRST200, EN_LAST200)


def when200(rng, k):
    return ui(rng, k, ["刚刚", "12分钟前", "18:52", "昨天 21:34"], ["just now", "12 min ago", "6:52 PM", "Yesterday 9:34 PM"])


def others200(rng, k, n):
    """n more people of the screen (players, umpires, neighbours) who are neither the asker nor a decoy."""
    return novel.others(rng, k, n, person200)


HAND200 = ("/usr/share/fonts/opentype/noto/NotoSerifCJK-Medium.ttc", 2, "/usr/share/fonts/opentype/noto/NotoSerifCJK-Medium.ttc", 2)
CLUB200 = (["青麦田板球俱乐部", "苇溪村板球会", "磨石坡板球队"], ["Little Wickham CC", "Nether Stowbridge CC", "Cheswold Magna CC"])
CLUB_MAIL200 = {"青麦田板球俱乐部": "qingmaitian-cc.cn", "苇溪村板球会": "weixi-banqiu.cn", "磨石坡板球队": "moshipo-cc.cn",
                "Little Wickham CC": "littlewickhamcc.org.uk", "Nether Stowbridge CC": "netherstowbridgecc.co.uk",
                "Cheswold Magna CC": "cheswoldmagnacc.org.uk"}
RIVALS200 = (["鹅塘村", "钟楼村", "白垩坡"], ["Goosemere", "Bellcote", "Upper Wyvenhoe"])
SPONSORS200 = (["麦芽坊精酿", "老橡树酒馆", "河湾农机"], ["Hopgarden Brewery", "The Plough & Harrow", "Wickham Tractors"])
SPONSOR_MAIL200 = {"麦芽坊精酿": "maiyafang-beer.cn", "老橡树酒馆": "laoxiangshu.cn", "河湾农机": "hewan-nongji.cn",
                   "Hopgarden Brewery": "hopgardenbrewery.co.uk", "The Plough & Harrow": "ploughandharrow.pub",
                   "Wickham Tractors": "wickhamtractors.co.uk"}
GRASS, MOWN, WHITE = (96, 150, 70), (122, 172, 88), (250, 250, 246)


# ---------------------------------------------------------------- what the game's pictures are drawn with

def stumps(c, x, y, h, colour=(240, 236, 222)):
    """Three stumps and their bails, seen from square of the wicket."""
    for i in range(3):
        c.rect(x + i * h * 0.16, y, max(2, h * 0.07), h, colour)
    c.rect(x - 1, y - 3, h * 0.4, 3, colour)


def ground(c, x, y, w, h, sky=(196, 220, 240)):
    """The village ground: sky, the trees along the far side, the white pavilion with its clock, the mown
    stripes of the outfield, the square with a set of stumps on it."""
    c.rect(x, y, w, h * 0.42, sky)
    td = min(w * 0.14, h * 0.24)
    for i in range(9):  # the trees
        tx = x + i * (w - td) / 8
        c.circle(tx, y + h * 0.18 + (i % 3) * h * 0.02, td, mix((60, 110, 60), (30, 70, 40), (i % 2) * 0.6))
    c.rect(x, y + h * 0.42, w, h * 0.58, GRASS)
    for i in range(6):  # the mower's stripes
        c.rect(x + i * w / 6, y + h * 0.42, w / 12, h * 0.58, MOWN)
    px, pw = x + w * 0.52, w * 0.36
    poly(c, [(px - 8, y + h * 0.3), (px + pw / 2, y + h * 0.12), (px + pw + 8, y + h * 0.3)], (150, 70, 60))
    c.rect(px, y + h * 0.3, pw, h * 0.2, WHITE)
    c.circle(px + pw / 2 - 7, y + h * 0.16, 14, WHITE)
    for i in range(4):  # the pavilion's windows
        c.rect(px + 8 + i * pw / 4, y + h * 0.35, pw / 8, h * 0.08, (70, 80, 90))
    c.rect(x + w * 0.14, y + h * 0.62, w * 0.26, h * 0.16, mix(GRASS, (230, 214, 160), 0.6))
    stumps(c, x + w * 0.2, y + h * 0.56, h * 0.12)
    stumps(c, x + w * 0.34, y + h * 0.6, h * 0.12)


def ball(c, x, y, d):
    """A red ball with its seam."""
    c.circle(x, y, d, (170, 30, 36))
    c.rect(x + d * 0.46, y + d * 0.08, d * 0.08, d * 0.84, (236, 220, 200))


# ---------------------------------------------------------------- looks

def cx_xi_chat(rng, scale, fonts):
    """The Saturday side's group chat on a phone: the captain @-mentioning a player about making up the eleven, the
    league site's fixture card someone shares, chatter, then the asker (her name over her bubbles), with a photo of
    the ground now and then, and the request; a team-mate answers quoting her; the phone's owner writes on the
    right, unnamed. The oldest messages scroll away when the request would not fit."""
    k = content200(rng, *novel.item(rng, CHAT200))
    th = gen.THEMES[rng.choice(["light", "dark", "blue", "beige"])]  # the white one draws its bubbles unseen
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey = th["text"], th["grey"]
    d = k["decoys"]
    club = pick(rng, k, *CLUB200)
    rival = pick(rng, k, *RIVALS200)
    gen.status_bar(c, th, rng)
    title = ui(rng, k, ["{c}·周六一队({n})"], ["{c} Sat XI ({n})"]).format(c=club, n=rng.randrange(14, 32))
    gen.title_bar(c, th, rng, 28, fit(c, title, 17, 240), "chrome")
    pieces = asked(rng, k, joined=rng.random() < 0.5).split("\n")
    fixture = (pick(rng, k, ["{c} vs {r}"], ["{c} v {r}"]).format(c=club, r=rival),
               ui(rng, k, ["6月7日 周六 · 13:00 开赛"], ["Sat 7 Jun · 1:00pm start"]),
               pick(rng, k, ["主场 · 村头草坪", "客场 · {r}运动场"], ["Home · The Green", "Away · {r} Rec"]).format(r=rival),
               ui(rng, k, ["已确认 {n}/11"], ["{n}/11 confirmed"]).format(n=rng.randrange(7, 11)),
               ui(rng, k, ["郡联赛官网"], ["county league site"]))
    items = [("time", ui(rng, k, ["周四 19:40"], ["Thu 7:40 PM"]), "time"),
             (d[1], "@%s %s" % (d[2], pick(rng, k, ["周六还差一个人，你能来凑第十一个吗？", "这周你开局击球，别迟到"],
                                            ["we're one short Saturday, can you make up the eleven?",
                                             "you're opening this week, don't be late"])), "meta"),
             (d[4], "fixture", "meta"),
             (d[2], pick(rng, k, CHATTER200, EN_CHATTER200), "meta"),
             ("time", when200(rng, k), "time")]
    if rng.random() < 0.6:
        items.append((k["asker"], "photo", "meta"))
    items.append((k["asker"], pick(rng, k, ["每次都是手写一张贴在会所门口，看着太寒酸了", "别的村队都发得挺像样，我们也得跟上"],
                                   ["We always end up with a felt-tip sheet on the pavilion door",
                                    "The other village sides all have proper ones now"]),
                  "meta"))
    items += [(k["asker"], p, "body") for p in pieces]
    items.append((d[3], ui(rng, k, ["「{n}：{q}」\n"], ["\"{n}: {q}\"\n"]).format(n=k["asker"], q=fit(c, pieces[0], 11, 150))
                  + pick(rng, k, ACKS200, EN_ACKS200), "quote"))
    items.append(("me", pick(rng, k, ["我来弄，周六比赛前给你们看", "交给我，今晚先排个版"], ["Mine, you'll have a look before Saturday's game",
                                                                       "I'll make a start tonight"]), "meta"))

    def photo(c, name, text, role, y):
        c.rect(56, y, 200, 122, mix(th["other"], fg, 0.1), radius=8)
        ground(c, 62, y + 6, 188, 110)
        return y + 134

    def fixture_card(c, name, text, role, y):
        w = 262
        c.rect(56, y, w, 128, th["other"], radius=8)
        c.rect(56, y, w, 38, mix(GRASS, (0, 0, 0), 0.2), radius=8)
        c.rect(56, y + 30, w, 8, mix(GRASS, (0, 0, 0), 0.2))
        ball(c, 66, y + 8, 22)
        c.text(98, y + 10, fit(c, fixture[0], 13, w - 52), 13, (255, 255, 255), "meta", bold=True)
        for j, bit in enumerate(fixture[1:4]):
            c.text(68, y + 46 + j * 18, fit(c, bit, 12, w - 24), 12, fg if j < 2 else grey, "time" if j == 0 else "meta")
        c.rect(56, y + 104, w, 1, mix(th["other"], fg, 0.1))
        c.text(68, y + 109, fixture[4], 10, grey, "chrome")
        return y + 140

    def feed(c, items, y):
        return chat_feed(c, items, y, th, d[0], k["asker"], special={"photo": photo, "fixture": fixture_card})

    chat_end(c, rng, k, th, feed, items)
    return c, k["truth"]


def cx_sponsor_mail(rng, scale, fonts):
    """The fixtures secretary's mail in a webmail reading pane: the folders down the left, the subject, the sender
    (the asker) with her address, "to" the designer and a committee member, the request with her signature under
    it, and the sponsor's own mail forwarded below with its From, date, subject and To rows; the signed-in
    designer at the top."""
    k = content200(rng, *novel.item(rng, MAIL200), no_size=0.1)
    c = Canvas(1280, 860, scale, (255, 255, 255), fonts)
    fg, grey, rule = (32, 33, 36), (95, 99, 104), (226, 228, 232)
    accent = rng.choice([(26, 115, 232), (180, 50, 40), (20, 120, 90)])
    d = k["decoys"]
    me = d[0]
    club = pick(rng, k, *CLUB200)
    sponsor = pick(rng, k, *SPONSORS200)
    sender = d[3]
    c.rect(0, 0, c.w, 64, (246, 248, 252))
    c.rect(22, 18, 30, 26, accent, radius=5)
    c.text(64, 20, ui(rng, k, ["邮箱"], ["Mail"]), 20, fg, "chrome")
    c.rect(230, 12, 620, 40, (232, 238, 246), radius=20)
    c.text(266, 22, ui(rng, k, ["搜索邮件"], ["Search mail"]), 14, grey, "chrome")
    face(c, c.w - 52, 16, 32, me)
    c.text_right(c.w - 62, 23, me, 13, grey, "meta")
    # the folders
    c.rect(16, 80, 140, 48, mix((255, 255, 255), accent, 0.2), radius=16)
    c.text(44, 94, ui(rng, k, ["写邮件"], ["Compose"]), 14, fg, "chrome")
    folders = ui(rng, k, [["收件箱", "已加星标", "已发送", "草稿", "俱乐部", "赞助商"]], [["Inbox", "Starred", "Sent", "Drafts", "Club", "Sponsors"]])
    for i, f in enumerate(folders):
        if i == 0:
            c.rect(0, 146, 214, 32, mix((255, 255, 255), accent, 0.16), radius=16)
            c.text_right(200, 153, str(rng.randrange(4, 40)), 12, fg, "chrome", bold=True)
        c.text(32, 152 + i * 36, f, 14, fg, "chrome", bold=i == 0)
    # the reading pane
    x = 250
    w = c.w - x - 260
    for i in range(5):  # back, archive, spam, delete, move
        c.rect(x + i * 44, 84, 18, 18, None, outline=grey)
    c.text_right(x + w, 86, ui(rng, k, ["第 2 封，共 {n} 封"], ["2 of {n}"]).format(n=rng.randrange(60, 400)), 12, grey, "chrome")
    what = pick(rng, k, ["赞助意向：{s}", "关于今年的赞助 - {s}"], ["Sponsorship - {s}", "{s} and this season"]).format(s=sponsor)
    subject = ui(rng, k, ["转发：{t}"], ["Fwd: {t}"]).format(t=what)
    c.text(x, 124, fit(c, subject, 21, w - 120), 21, fg, "meta")
    chip(c, x + min(c.width(subject, 21), w - 120) + 14, 128, ui(rng, k, ["收件箱"], ["Inbox"]), 11, grey, (238, 240, 243), "chrome")
    y = 176
    face(c, x, y, 40, k["asker"])
    c.text(x + 54, y, k["asker"], 15, fg, "sender", bold=True)
    mail = "%s@%s" % (rng.choice(["fixtures", "secretary", "hon.sec"]), CLUB_MAIL200[club])
    c.text(x + 62 + c.width(k["asker"], 15, True), y + 2, "<%s>" % mail, 12, grey, "meta")
    to = ui(rng, k, ["发送至 我、{n}"], ["to me, {n}"]).format(n=d[1])
    c.text(x + 54, y + 22, to, 12, grey, "meta")
    c.text_right(x + w, y + 2, ui(rng, k, ["6月2日 周一 21:07"], ["Mon 2 Jun, 21:07"]), 12, grey, "time")
    y += 66
    y = lines_at(c, x + 54, y, pick(rng, k, ["{n}，你好：", "{n}："], ["Hi {n},", "Evening {n},"]).format(n=me), 14, fg, "meta", w - 54) + 6
    context = pick(rng, k, ["{s}那边想赞助我们这个赛季（他们的邮件在下面），钱的事委员会已经点头了。",
                            "下面是{s}发来的邮件，他们愿意出钱，条件是场边得有他们的名字。"],
                   ["{s} want to put some money into the club this season (their mail is below) and the committee has said yes.",
                    "See {s}'s note underneath: they'll sponsor us as long as their name is up at the ground."]).format(s=sponsor)
    y = lines_at(c, x + 54, y, context, 14, fg, "meta", w - 54, 1.6) + 6
    y = lines_at(c, x + 54, y, asked(rng, k, joined=rng.random() < 0.6), 14, fg, "body", w - 54, 1.6) + 10
    y = lines_at(c, x + 54, y, pick(rng, k, ["多谢！"], ["Many thanks,"]), 14, fg, "meta", w - 54)
    c.text(x + 54, y, k["asker"], 14, fg, "sender")
    c.text(x + 54, y + 22, ui(rng, k, ["{c} · 赛程秘书"], ["Fixtures secretary, {c}"]).format(c=club), 12, grey, "meta")
    phone = ui(rng, k, ["手机 138 {a} {b}"], ["Mob 07700 9{c}"]).format(a=rng.randrange(1000, 9999), b=rng.randrange(1000, 9999),
                                                                        c=rng.randrange(10000, 99999))
    c.text(x + 54, y + 40, phone, 12, grey, "meta")
    y += 82
    # the sponsor's mail, forwarded
    bx = x + 54
    c.text(bx, y, ui(rng, k, ["---------- 转发的邮件 ----------"], ["---------- Forwarded message ---------"]), 12, grey, "quote")
    y += 22
    smail = "%s@%s" % (rng.choice(["hello", "office", "events"]), SPONSOR_MAIL200[sponsor])
    heads = ui(rng, k, [("发件人：", "日期：", "主题：", "收件人：")], [("From:", "Date:", "Subject:", "To:")])
    values = ["%s <%s>" % (sender, smail), ui(rng, k, ["2025年5月30日 周五 16:48"], ["Fri, 30 May 2025 at 16:48"]), what,
              "%s <%s>" % (k["asker"], mail)]
    for head, value in zip(heads, values):
        c.text(bx, y, head, 12, grey, "quote", bold=True)
        c.text(bx + c.width(head, 12, True) + 6, y, fit(c, value, 12, w - 140), 12, grey, "quote")
        y += 20
    y += 10
    quoted = pick(rng, k, ["您好！我们{s}一直想支持村里的板球队。今年打算出一笔赞助，希望主场比赛时能看到我们的名字，"
                           "细节可以找个周末在会所当面聊。祝一切顺利！",
                           "你们好，上次赛后在会所聊得很愉快。我们愿意赞助今年一整个赛季，也想在场边做点展示，具体怎么做听你们的。"],
                  ["Hello, we at {s} have long wanted to back the village cricket club. We'd like to sponsor you this "
                   "season and see our name at home games; happy to talk it through over a pint at the pavilion one weekend.",
                   "Good to chat after the match last week. We're glad to sponsor the whole season and would like to be seen "
                   "around the ground; we'll leave the how of it to you."]).format(s=sponsor)
    for ln in wrap(c, quoted, 13, w - 70):
        if y + 20 > c.h - 70:
            break
        c.text(bx, y, ln, 13, grey, "quote")
        y += 21
    if y + 44 < c.h - 70:
        c.text(bx, y + 6, fit(c, "%s · %s" % (sender, sponsor), 13, w - 70), 13, grey, "quote")
    # the attachments and the reply bar
    c.rect(x, c.h - 58, 110, 36, (255, 255, 255), radius=18, outline=rule)
    c.text(x + 28, c.h - 49, ui(rng, k, ["回复"], ["Reply"]), 13, fg, "chrome")
    c.rect(x + 122, c.h - 58, 110, 36, (255, 255, 255), radius=18, outline=rule)
    c.text(x + 150, c.h - 49, ui(rng, k, ["转发"], ["Forward"]), 13, fg, "chrome")
    rx = c.w - 236
    c.rect(rx, 176, 210, 1, rule)
    c.text(rx, 190, ui(rng, k, ["附件（2）"], ["2 attachments"]), 13, fg, "chrome", bold=True)
    for i, name in enumerate(ui(rng, k, [["赞助商标志.png", "去年场边照片.jpg"]], [["sponsor-logo.png", "ground-last-year.jpg"]])):
        yy = 222 + i * 132
        c.rect(rx, yy, 210, 118, (255, 255, 255), radius=8, outline=rule)
        if i:
            ground(c, rx + 6, yy + 6, 198, 72)
        else:
            c.rect(rx + 6, yy + 6, 198, 72, (246, 244, 236))
            for j, ln in enumerate(wrap(c, sponsor, 15, 170)[:2]):
                c.text(rx + 20, yy + 18 + j * 22, ln, 15, accent, "chrome", bold=True)
        c.text(rx + 12, yy + 88, fit(c, name, 12, 186), 12, fg, "meta")
    return c, k["truth"]


def cx_fixture_doc(rng, scale, fonts):
    """The season's fixture book draft in an online document, its comment column open: the president's welcome with
    its byline, last season's batting averages in a table, the cover and prizes section; the asker opens a thread
    on that section's heading asking for the design work and the designer answers in it; another's comment
    @-mentions someone, a third is resolved; the document's owner and a viewer at the top."""
    k = content200(rng, *novel.item(rng, DOC200))
    c = Canvas(1280, 860, scale, (244, 245, 247), fonts)
    fg, grey, rule = (32, 32, 36), (104, 106, 112), (224, 225, 228)
    accent = rng.choice([(26, 115, 232), (40, 110, 60), (150, 50, 50)])
    d = k["decoys"]
    club = pick(rng, k, *CLUB200)
    c.rect(0, 0, c.w, 56, (255, 255, 255))
    c.rect(18, 12, 28, 32, accent, radius=3)
    title = pick(rng, k, ["{c} 2025赛季手册（草稿）"], ["{c} fixture book 2025 (draft)"]).format(c=club)
    c.text(58, 9, fit(c, title, 16, 700), 16, fg, "chrome")
    c.text(58, 33, ui(rng, k, ["所有者：{n} · 今天 22:10 保存"], ["Owner: {n} · saved today 22:10"]).format(n=d[4]), 11, grey, "meta")
    share_bar(c, rng, k, accent, rule, grey, viewer=d[5])
    px, pw = 40, 780
    c.rect(px, 74, pw, 800, (255, 255, 255), outline=rule)
    x, w = px + 60, pw - 120
    c.text(x, 104, fit(c, title, 22, w), 22, fg, "meta", bold=True)
    y = 150
    c.text(x, y, pick(rng, k, ["一、会长致辞"], ["1. A word from the president"]), 17, fg, "meta", bold=True)
    h1 = y
    y += 32
    c.text(x, y, ui(rng, k, ["文 / {n}"], ["By {n}"]).format(n=d[1]), 12, grey, "meta")
    y += 24
    y = lines_at(c, x, y, pick(rng, k, ["去年我们在联赛里升了一级，二队也第一次凑齐了整个赛季。感谢每一位来帮忙做茶点、压场地的朋友。"],
                               ["Last summer the first eleven went up a division and the second eleven got through a whole season "
                                "without once being short. Thank you to everyone who made teas and rolled the square."]),
                 14, fg, "meta", w, 1.7) + 14
    c.text(x, y, pick(rng, k, ["二、上赛季击球平均分"], ["2. Last season's batting averages"]), 17, fg, "meta", bold=True)
    y += 36
    ty = y
    heads = ui(rng, k, [["击球手", "局数", "得分", "最高", "平均"]], [["Batter", "Inns", "Runs", "HS", "Avg"]])
    batters = others200(rng, k, 4)
    rows = []
    for b in batters:
        inns, runs = rng.randrange(8, 18), rng.randrange(120, 640)
        top = rng.randrange(runs // inns + 12, runs // inns + 70)
        rows.append((b, str(inns), str(runs), "%d%s" % (top, rng.choice(["", "*"])), "%.2f" % (runs / (inns - 1))))
    rows.sort(key=lambda r: -float(r[4]))
    cols = [0, 260, 340, 430, 520]
    c.rect(x, y, w, 30, (246, 247, 249))
    for cx, head in zip(cols, heads):
        c.text(x + cx + 10, y + 7, head, 13, grey, "chrome", bold=True)
    for i, row in enumerate(rows):
        for cx, cell in zip(cols, row):
            c.text(x + cx + 10, y + 37 + i * 30, fit(c, cell, 13, 240), 13, fg, "meta")
    for i in range(len(rows) + 2):
        c.rect(x, y + i * 30, w, 1, rule)
    for cx in cols[1:] + [0, w - 1]:
        c.rect(x + cx, y, 1, 30 * (len(rows) + 1), rule)
    y += 30 * (len(rows) + 1) + 28
    heading3 = pick(rng, k, ["三、封面与年度奖项"], ["3. Cover and the season's awards"])
    hy = y
    c.rect(x - 3, y - 3, c.width(heading3, 17, True) + 6, 30, mix((255, 255, 255), (250, 200, 40), 0.45))
    c.text(x, y, heading3, 17, fg, "meta", bold=True)
    y += 36
    y = lines_at(c, x, y, pick(rng, k, ["封面用去年夏天在村头草坪拍的合影。年度奖项在九月的颁奖晚上揭晓，获奖名单印在封底。"],
                               ["The cover uses last summer's team photo on the green. The awards are given out at the September "
                                "presentation evening and the winners go on the back page."]), 14, fg, "meta", w, 1.7) + 14
    c.text(x, y, pick(rng, k, ["四、本季赛程"], ["4. This season's fixtures"]), 17, fg, "meta", bold=True)
    y += 34
    rivals = pick(rng, k, [RIVALS200[0]], [RIVALS200[1]])
    dates = ui(rng, k, [["5月3日", "5月17日", "5月31日"]], [["3 May", "17 May", "31 May"]])
    for when, rival, where in zip(dates, rivals, ui(rng, k, [["主", "客", "主"]], [["H", "A", "H"]])):
        c.text(x, y, "%s  %s  %s" % (when, where, rival), 14, fg, "meta")
        y += 26
    y += 16
    c.text(x, y, pick(rng, k, ["五、主场茶点轮值"], ["5. Home teas rota"]), 17, fg, "meta", bold=True)
    y += 34
    for when, who in zip([dates[0], dates[2]], others200(rng, k, 2)):
        c.text(x, y, "%s  %s" % (when, who), 14, fg, "meta")
        y += 26
    comments = [(d[3], pick(rng, k, ["已换成会长最后发来的那版", "错字改好了"], ["Swapped in the president's final version", "Typos fixed"]),
                 h1, "resolved", []),
                (d[2], "@%s %s" % (d[3], pick(rng, k, ["不计没出局的场次，平均分再核对一下？", "记分员那边的本子我拿到了"],
                                                ["could you check the averages against the not-outs?",
                                                 "I've got the scorer's book if you need it"])),
                 ty, "meta", []),
                (k["asker"], asked(rng, k, joined=rng.random() < 0.6), hy, "body", [(d[0], pick(rng, k, ACKS200, EN_ACKS200))])]
    comment_cards(c, rng, k, comments, (px + pw + 24, c.w - px - pw - 44), (fg, grey, accent, rule), face, when200, y=74)
    return c, k["truth"]


def cx_village_site(rng, scale, fonts):
    """The village's community site on a desktop, the club's post open in its feed: the byline "Posted by" the asker
    over the title, her words with the request and a photo of the ground; the comments under it, the designer
    answering her, a neighbour @-mentioning another, one more; the village's groups down the left, what is on this
    week down the right with who is running it; the signed-in neighbour at the top."""
    k = content200(rng, *novel.item(rng, SITE200))
    c = Canvas(1280, 920, scale, (240, 242, 239), fonts)
    fg, grey, rule = (34, 38, 34), (108, 114, 108), (216, 220, 214)
    accent = rng.choice([(46, 110, 60), (120, 70, 40), (40, 90, 140)])
    d = k["decoys"]
    at = rng.randrange(3)
    club = pick(rng, k, [CLUB200[0][at]], [CLUB200[1][at]])
    village = pick(rng, k, [["青麦田", "苇溪村", "磨石坡"][at]], [["Little Wickham", "Nether Stowbridge", "Cheswold Magna"][at]])
    white = (255, 255, 255)
    c.rect(0, 0, c.w, 60, accent)
    c.text(28, 16, ui(rng, k, ["{v}邻里"], ["{v} Village Hub"]).format(v=village), 20, white, "chrome", bold=True)
    c.rect(330, 14, 420, 32, mix(accent, white, 0.2), radius=16)
    c.text(350, 20, ui(rng, k, ["搜索帖子、活动、邻居"], ["Search posts, events, neighbours"]), 13, mix(accent, white, 0.75), "chrome")
    face(c, c.w - 52, 14, 32, d[5])
    c.text_right(c.w - 62, 21, d[5], 13, white, "meta")
    # the groups
    c.text(28, 84, ui(rng, k, ["小组"], ["Groups"]), 14, fg, "chrome", bold=True)
    groups = ui(rng, k, [["板球俱乐部", "教堂与花园", "村务公告", "失物招领", "园艺社", "乡村集市"]],
                [["Cricket club", "Church & churchyard", "Parish council", "Lost & found", "Allotments", "Village market"]])
    for i, g in enumerate(groups):
        if i == 0:
            c.rect(16, 110 + i * 38, 214, 32, mix(white, accent, 0.14), radius=8)
        c.rect(28, 118 + i * 38, 16, 16, mix(accent, white, 0.3 + 0.1 * i), radius=4)
        c.text(54, 117 + i * 38, g, 13, fg, "chrome", bold=i == 0)
    # the post
    mx, mw = 250, 680
    x, w = mx + 24, mw - 48
    c.rect(mx, 80, mw, 54, white, radius=10, outline=rule)
    face(c, mx + 16, 91, 32, d[5])
    c.text(mx + 62, 97, ui(rng, k, ["分享点什么给邻居们…"], ["Share something with your neighbours…"]), 14, grey, "chrome")
    y = 150
    context = pick(rng, k, ["今年报名来打球的孩子比往年多，俱乐部想把事情办得像样些。", "{c}今年一百四十岁了，我们打算好好热闹一下。"],
                   ["More children have signed up to play this year than ever, so we'd like to do things properly.",
                    "{c} is a hundred and forty this year and we'd like to make a proper fuss of it."]).format(c=club)
    request = asked(rng, k, joined=rng.random() < 0.5)
    title = pick(rng, k, ["求助：{d}", "哪位能帮俱乐部做{d}"], ["Help wanted: {d}", "Can anyone design the club's {d}?"])
    title = capital(title.format(d=k["deliverable"]))
    tlines = wrap(c, title, 17, w)
    blines = wrap(c, context, 14, w) + wrap(c, request, 14, w)
    ph = 200
    h = 78 + 26 * len(tlines) + 23 * len(blines) + ph + 42
    c.rect(mx, y, mw, h, white, radius=10, outline=rule)
    face(c, x, y + 18, 42, k["asker"])
    named(c, x + 54, y + 18, ui(rng, k, ["由 {n} 发布"], ["Posted by {n}"]).format(n=k["asker"]), k["asker"], 14, fg, "meta", bold=True)
    c.text(x + 54, y + 40, ui(rng, k, ["板球俱乐部 · 3小时前"], ["Cricket club · 3 hours ago"]), 12, grey, "time")
    c.text_right(mx + mw - 20, y + 20, "···", 16, grey, "chrome")
    yy = y + 78
    for ln in tlines:
        c.text(x, yy, ln, 17, fg, "meta", bold=True)
        yy += 26
    yy += 4
    yy = lines_at(c, x, yy, context, 14, fg, "meta", w, 1.65)
    yy = lines_at(c, x, yy, request, 14, fg, "body", w, 1.65) + 8
    ground(c, x, yy, w, ph - 12)
    yy += ph
    c.text(x, yy, ui(rng, k, ["赞 {a}   评论 3   分享"], ["Like {a}   3 comments   Share"]).format(a=rng.randrange(6, 70)), 12, grey, "chrome")
    y += h + 12
    # the comments
    comments = [(d[0], ui(rng, k, ["回复 {n}"], ["Replying to {n}"]).format(n=k["asker"]), pick(rng, k, ACKS200, EN_ACKS200)),
                (d[1], None, "@%s %s" % (d[2], pick(rng, k, ["周六能来帮忙画线吗？", "你家那台割草机还借不借？"],
                                                   ["could you help mark out the crease on Saturday?",
                                                    "still all right to borrow your mower?"]))),
                (d[3], None, pick(rng, k, ["我家的遮阳棚那天可以借出来", "+1，到时候我来做茶点"],
                                  ["We can lend our gazebo for the day", "+1, I'll do the teas"]))]
    for (who, to, text), when in zip(comments, ui(rng, k, [["2小时前", "1小时前", "20分钟前"]], [["2h", "1h", "20m"]])):
        tl = wrap(c, text, 13, mw - 110)
        ch = 40 + (18 if to else 0) + 20 * len(tl)
        if y + ch > c.h - 14:
            break
        c.rect(mx, y, mw, ch, white, radius=10, outline=rule)
        face(c, x, y + 12, 30, who)
        c.text(x + 42, y + 10, fit(c, who, 13, mw - 200), 13, fg, "meta", bold=True)
        c.text_right(mx + mw - 20, y + 11, when, 11, grey, "time")
        cy = y + 30
        if to:
            c.text(x + 42, cy, fit(c, to, 12, mw - 110), 12, accent, "quote")
            cy += 18
        for ln in tl:
            c.text(x + 42, cy, ln, 13, fg, "meta")
            cy += 20
        y += ch + 8
    if y + 120 < c.h:  # the next post in the feed, by a neighbour, runs off the foot
        c.rect(mx, y + 4, mw, 200, white, radius=10, outline=rule)
        face(c, x, y + 22, 42, d[4])
        c.text(x + 54, y + 22, ui(rng, k, ["由 {n} 发布"], ["Posted by {n}"]).format(n=d[4]), 14, fg, "meta", bold=True)
        c.text(x + 54, y + 44, ui(rng, k, ["失物招领 · 5小时前"], ["Lost & found · 5 hours ago"]), 12, grey, "time")
        novel.lines_to(c, x, y + 80, pick(rng, k, ["公交站旁边捡到一串钥匙，上面挂着一个小板球，失主请联系我。"],
                                              ["Found by the bus shelter: a bunch of keys with a little cricket bat on the ring. "
                                               "Message me if they're yours."]), 14, fg, "meta", w, c.h - 6, 1.65)
    # what is on
    sx = mx + mw + 24
    sw = c.w - sx - 24
    c.rect(sx, 80, sw, 330, white, radius=10, outline=rule)
    c.text(sx + 18, 96, ui(rng, k, ["本周活动"], ["What's on this week"]), 15, fg, "chrome", bold=True)
    events = [(ui(rng, k, ["周二"], ["Tue"]), pick(rng, k, ["教堂钟声练习"], ["Bell ringing practice"]), d[4]),
              (ui(rng, k, ["周四"], ["Thu"]), pick(rng, k, ["村务会议"], ["Parish council meeting"]), others200(rng, k, 1)[0]),
              (ui(rng, k, ["周六"], ["Sat"]), pick(rng, k, ["板球：主场对{r}"], ["Cricket: home to {r}"]).format(r=pick(rng, k, *RIVALS200)),
               d[1]),
              (ui(rng, k, ["周日"], ["Sun"]), pick(rng, k, ["乡村集市"], ["Village market"]), others200(rng, k, 1)[0])]
    yy = 134
    for day, what, who in events:
        c.rect(sx + 18, yy, 44, 44, mix(white, accent, 0.12), radius=8)
        c.text(sx + 40 - c.width(day, 12, True) / 2, yy + 14, day, 12, accent, "chrome", bold=True)
        c.text(sx + 74, yy + 2, fit(c, what, 13, sw - 92), 13, fg, "meta")
        c.text(sx + 74, yy + 24, fit(c, ui(rng, k, ["负责人：{n}"], ["Run by {n}"]).format(n=who), 12, sw - 92), 12, grey, "meta")
        yy += 66
    c.rect(sx, 426, sw, 150, white, radius=10, outline=rule)
    c.text(sx + 18, 442, ui(rng, k, ["邻里须知"], ["Good to know"]), 15, fg, "chrome", bold=True)
    lines_at(c, sx + 18, 474, pick(rng, k, ["比赛日请勿在草坪上遛狗；停车请停在村公所后面。"],
                                   ["No dogs on the green on match days, please; park behind the village hall."]), 13, grey, "meta",
             sw - 36, 1.6)
    return c, k["truth"]


def cx_committee_board(rng, scale, fonts):
    """The committee's task board on a desktop, its columns of cards (the ground's jobs, the bar's, the teas', each
    with its member's face), one card open in a drawer at the right: the list it is in, its title, label and value
    rows (requested by the asker, assigned to the designer, a watcher, the size and the date needed), the
    description with the request, the activity with a comment @-mentioning someone; a toast at the foot tells what
    the signed-in member just moved."""
    k = content200(rng, *novel.item(rng, BOARD200), no_size=0.1, no_deadline=0.1)
    c = Canvas(1360, 820, scale, (236, 240, 236), fonts)
    fg, grey, rule = (30, 34, 40), (108, 114, 124), (220, 224, 228)
    accent = rng.choice([(30, 110, 70), (0, 100, 170), (150, 60, 110)])
    white = (255, 255, 255)
    d = k["decoys"]
    club = pick(rng, k, *CLUB200)
    band = mix(accent, (0, 0, 0), 0.25)
    c.rect(0, 0, c.w, 52, band)
    c.text(20, 14, ui(rng, k, ["看板"], ["Boards"]), 17, white, "chrome", bold=True)
    c.text(110, 16, fit(c, ui(rng, k, ["{c} · 委员会事项"], ["{c} · committee jobs"]).format(c=club), 15, 520), 15, white, "chrome")
    face(c, c.w - 46, 10, 32, d[5])
    c.text_right(c.w - 56, 17, d[5], 13, white, "meta")
    members = [d[1], d[2], d[4], d[5]]
    for i, m in enumerate(members):
        face(c, 700 + i * 24, 12, 28, m)
    # the columns
    lists = ui(rng, k, [["待办", "进行中", "等回复", "已完成"]], [["To do", "Doing", "Waiting on", "Done"]])
    more = others200(rng, k, 2)
    jobs = pick(rng, k, [[("修好滚压机的皮带", d[4]), ("订两打新比赛用球", d[1]), ("续签场地保险", d[2]), ("重新粉刷视线屏", d[5]),
                          ("招一位新的记分员", d[1]), ("联系裁判协会", d[2]), ("会所热水器换新", d[4]), ("整理球包", more[0]),
                          ("修补练习网", more[1]), ("酒吧续领酒牌", d[5]), ("清理排水沟", d[4])]],
                [[("Fix the roller's drive belt", d[4]), ("Order two dozen match balls", d[1]), ("Renew the ground insurance", d[2]),
                  ("Repaint the sightscreens", d[5]), ("Find a new scorer", d[1]), ("Ring the umpires' association", d[2]),
                  ("New water heater in the pavilion", d[4]), ("Sort out the club kit bag", more[0]), ("Patch the practice nets", more[1]),
                  ("Renew the bar licence", d[5]), ("Clear the outfield drains", d[4])]])
    cards = {0: [jobs[0], "asker", jobs[1], jobs[8]], 1: [jobs[2], jobs[3], jobs[9]], 2: [jobs[4], jobs[5]],
             3: [jobs[6], jobs[7], jobs[10]]}
    cw = 232
    for col, name in enumerate(lists):
        lx = 20 + col * (cw + 14)
        cards_here = cards[col]
        c.rect(lx, 68, cw, 90 + 84 * len(cards_here), mix((236, 240, 236), (0, 0, 0), 0.05), radius=10)
        c.text(lx + 14, 80, "%s  %d" % (name, len(cards_here)), 13, fg, "chrome", bold=True)
        y = 110
        for card in cards_here:
            mine = card == "asker"
            text, who = (capital(k["deliverable"]), k["asker"]) if mine else card
            c.rect(lx + 8, y, cw - 16, 74, white, radius=8, outline=accent if mine else None)
            if mine:
                c.rect(lx + 18, y + 10, 40, 6, (240, 170, 40), radius=3)
            for j, ln in enumerate(wrap(c, text, 13, cw - 40)[:2]):
                c.text(lx + 18, y + 22 + j * 18, ln, 13, fg, "meta")
            face(c, lx + cw - 40, y + 46, 22, who)
            y += 84
        c.text(lx + 14, y + 4, ui(rng, k, ["+ 添加卡片"], ["+ Add a card"]), 12, grey, "chrome")
    # the toast
    moved = jobs[6][0]
    toast = ui(rng, k, ["{n} 把「{j}」移到了「{l}」"], ["{n} moved \"{j}\" to {l}"]).format(n=d[5], j=moved, l=lists[3])
    tw = min(c.width(toast, 13) + 90, 560)
    c.rect(24, c.h - 72, tw, 48, (40, 44, 52), radius=8)
    c.text(44, c.h - 57, fit(c, toast, 13, tw - 90), 13, (236, 238, 242), "meta")
    c.text(24 + tw - 52, c.h - 57, ui(rng, k, ["撤销"], ["Undo"]), 13, (140, 190, 255), "chrome")
    # the drawer
    dw = 520
    dx = c.w - dw
    hide_under(c, dx - 8, 52, dw + 8, c.h - 52)
    c.rect(dx - 8, 52, 8, c.h - 52, mix((236, 240, 236), (0, 0, 0), 0.12))
    c.rect(dx, 52, dw, c.h - 52, white)
    x, w = dx + 28, dw - 56
    c.text(x, 72, ui(rng, k, ["在列表「{l}」中"], ["in list {l}"]).format(l=lists[0]), 12, grey, "chrome")
    c.text_right(x + w, 68, "×", 20, grey, "chrome")
    y = lines_at(c, x, 96, capital(k["deliverable"]), 20, fg, "meta", w, 1.35, bold=True) + 20
    rows = [(ui(rng, k, ["申请人"], ["Requested by"]), k["asker"], "sender"),
            (ui(rng, k, ["负责人"], ["Assigned to"]), d[0], "meta"),
            (ui(rng, k, ["关注者"], ["Watching"]), d[1], "meta"),
            (ui(rng, k, ["尺寸"], ["Size"]), dash(k["size_text"]), "body"),
            (ui(rng, k, ["截止"], ["Needed by"]), dash(due(k)), "body")]
    y = face_rows(c, x, y, rows, (k["asker"], d[0], d[1]), 120, w - 120, fg, grey, step=36)
    c.text(x, y + 2, ui(rng, k, ["标签"], ["Labels"]), 13, grey, "chrome")
    xx = chip(c, x + 120, y, ui(rng, k, ["设计"], ["Design"]), 11, (90, 60, 0), (255, 224, 150), "chrome")
    chip(c, xx, y, ui(rng, k, ["会所"], ["Pavilion"]), 11, fg, (226, 230, 234), "chrome")
    y += 42
    c.rect(x, y, w, 1, rule)
    y += 16
    c.text(x, y, ui(rng, k, ["描述"], ["Description"]), 14, fg, "chrome", bold=True)
    y += 28
    if rng.random() < 0.5:
        y = lines_at(c, x, y, pick(rng, k, ["委员会上周开会定下来的。", "新赛季马上开始，{n}那边一直在问。"],
                                   ["Agreed at last week's committee meeting.", "The season's nearly here and {n} keeps asking."])
                     .format(n=d[4]), 14, fg, "meta", w, 1.6)
    y = lines_at(c, x, y, asked(rng, k, size=False, deadline=False), 14, fg, "body", w, 1.6) + 16
    c.text(x, y, ui(rng, k, ["动态"], ["Activity"]), 14, fg, "chrome", bold=True)
    y += 30
    face(c, x, y, 28, d[2])
    c.text(x + 38, y, fit(c, d[2], 13, w - 140), 13, fg, "meta", bold=True)
    c.text_right(x + w, y + 1, ui(rng, k, ["昨天 20:41"], ["Yesterday 20:41"]), 11, grey, "time")
    note = "@%s %s" % (d[3], pick(rng, k, ["找镇上那家印刷店问问价", "费用从酒吧的收入里出"],
                                  ["ask the printer in town for a price", "it can come out of the bar takings"]))
    y = lines_at(c, x + 38, y + 22, note, 13, fg, "meta", w - 38, 1.5) + 8
    log = [(k["asker"], ui(rng, k, ["创建了这张卡片"], ["added this card"]), ui(rng, k, ["5月29日"], ["29 May"])),
           (d[5], ui(rng, k, ["把 {n} 设为负责人"], ["assigned {n}"]).format(n=d[0]), ui(rng, k, ["5月30日"], ["30 May"]))]
    timeline(c, x, y, w, log, (fg, grey, accent), step=28, cut=90)
    return c, k["truth"]


def cx_president_letter(rng, scale, fonts):
    """The club president's letter photographed on the kitchen table: the club's notepaper with its printed heading,
    the letter handwritten to the designer with the request and signed by the asker at its foot, a postscript
    naming someone else; beside it the printed fixture card with the captain and the fixtures secretary, the
    envelope addressed to the designer, a cup of tea."""
    k = content200(rng, *novel.item(rng, LETTER200), no_size=0.15, no_deadline=0.1)
    cloth = rng.choice([(196, 206, 214), (214, 200, 170), (170, 190, 170)])
    c = Canvas(1040, 800, scale, cloth, fonts)
    d = k["decoys"]
    me = d[0]
    club = pick(rng, k, *CLUB200)
    ink = (36, 36, 42)
    shade = mix(cloth, (0, 0, 0), 0.35)
    for j in range(0, 800, 40):  # the oilcloth's checks
        c.rect(0, j, c.w, 18, mix(cloth, (255, 255, 255), 0.25))
    # the fixture card
    fx, fy, fw, fh = 40, 60, 300, 350
    c.rect(fx + 5, fy + 6, fw, fh, shade)
    c.rect(fx, fy, fw, fh, (250, 250, 244))
    c.rect(fx, fy, fw, 56, mix(GRASS, (0, 0, 0), 0.3))
    c.text(fx + 16, fy + 10, fit(c, club, 15, fw - 32), 15, (255, 255, 255), "chrome", bold=True)
    c.text(fx + 16, fy + 32, ui(rng, k, ["2025 赛季赛程"], ["FIXTURES 2025"]), 11, (226, 236, 220), "chrome")
    dates = ui(rng, k, [["5/3", "5/10", "5/17", "5/24", "5/31", "6/7", "6/14"]],
               [["3 May", "10 May", "17 May", "24 May", "31 May", "7 Jun", "14 Jun"]])
    rivals = pick(rng, k, ["鹅塘村 钟楼村 白垩坡 柳荫庄 鹅塘村 钟楼村 双溪口".split()],
                  ["Goosemere Bellcote Upper-Wyvenhoe Kingsfold Goosemere Bellcote Twyford-End".split()])
    y = fy + 72
    for i, (when, rival) in enumerate(zip(dates, rivals)):
        c.text(fx + 16, y, when, 12, ink, "time")
        c.text(fx + 80, y, rival.replace("-", " "), 12, ink, "meta")
        c.text_right(fx + fw - 16, y, ui(rng, k, [["主", "客"]], [["H", "A"]])[i % 2], 12, ink, "meta")
        y += 26
    c.rect(fx + 16, y + 4, fw - 32, 1, ink)
    c.text(fx + 16, y + 16, fit(c, ui(rng, k, ["队长：{n}"], ["Captain: {n}"]).format(n=d[1]), 12, fw - 32), 12, ink, "meta")
    c.text(fx + 16, y + 38, fit(c, ui(rng, k, ["赛程秘书：{n}"], ["Fixtures secretary: {n}"]).format(n=d[3]), 12, fw - 32), 12, ink, "meta")
    c.text(fx + 16, y + 60, ui(rng, k, ["开赛时间 13:00，茶歇 16:10"], ["Start 1pm, tea 4.10pm"]), 12, ink, "chrome")
    # the envelope
    ex, ey = 60, 560
    c.rect(ex + 4, ey + 5, 300, 170, shade)
    c.rect(ex, ey, 300, 170, (240, 232, 214))
    c.rect(ex + 232, ey + 14, 50, 58, (180, 60, 60))
    c.rect(ex + 238, ey + 20, 38, 46, (210, 110, 100))
    pen = rng.choice([(28, 40, 110), (30, 30, 34)])
    pen_text(c, HAND200, ex + 30, ey + 86, me, 19, pen, "meta")
    pen_text(c, HAND200, ex + 30, ey + 118, pick(rng, k, ["村头路 7 号"], ["7 Church Lane"]), 16, pen, "meta")
    # the letter
    lx, ly, lw, lh = 400, 36, 580, 690
    c.rect(lx + 6, ly + 8, lw, lh, shade)
    paper = (252, 250, 242)
    c.rect(lx, ly, lw, lh, paper)
    c.text(lx + lw / 2 - c.width(club, 15, True) / 2, ly + 22, club, 15, mix(GRASS, (0, 0, 0), 0.4), "chrome", bold=True)
    addr = ui(rng, k, ["会所 · 村头草坪 · 邮编 215100"], ["The Pavilion · The Green · est. 1885"])
    c.text(lx + lw / 2 - c.width(addr, 11) / 2, ly + 46, addr, 11, (120, 116, 108), "chrome")
    c.rect(lx + 40, ly + 70, lw - 80, 1, mix(GRASS, paper, 0.4))
    x, w = lx + 44, lw - 88
    date = pick(rng, k, ["5月28日"], ["28th May"])
    pen_text(c, HAND200, lx + lw - 44 - in_pen(c, HAND200, lambda c: c.width(date, 17)), ly + 88, date, 17, pen, "time")
    y = ly + 124
    pen_text(c, HAND200, x, y, pick(rng, k, ["{n}：", "亲爱的{n}："], ["Dear {n},"]).format(n=me), 20, pen, "meta")
    y += 42
    context = pick(rng, k, ["上回在会所碰到，你说有空可以帮俱乐部做点东西，我就不客气了。", "委员会上大家都说，这件事只有交给你才放心。"],
                   ["When we met at the pavilion you kindly said you'd help the club with something, so here I am.",
                    "The committee were all agreed that you were the one to ask about this."])
    opening = pick(rng, k, ["近来可好？今年开局不错，四场赢了三场，大家兴致都很高。", "见字如面。草坪今年长得特别好，周末来看球的人也多了。"],
                   ["I hope this finds you well. We've had a splendid start, three wins from four, and spirits are high.",
                    "The square has never looked better this year and we've had quite a crowd on Saturdays."])
    for ln in in_pen(c, HAND200, wrap, opening, 20, w):
        pen_text(c, HAND200, x, y, ln, 20, pen, "meta")
        y += 38
    y += 6
    for ln in in_pen(c, HAND200, wrap, context + ("\n" if rng.random() < 0.5 else "") + asked(rng, k, joined=True), 20, w):
        pen_text(c, HAND200, x, y, ln, 20, pen, "body" if ln not in context else "meta")
        y += 38
    y += 8
    close = pick(rng, k, ["谢谢你！"], ["With many thanks,", "Yours ever,"])
    pen_text(c, HAND200, x, y, close, 20, pen, "meta")
    y += 44
    pen_text(c, HAND200, x + w - in_pen(c, HAND200, lambda c: c.width(k["asker"], 22)), y, k["asker"], 22, pen, "sender")
    y += 40
    role = ui(rng, k, ["（会长）"], ["(President)"])
    pen_text(c, HAND200, x + w - in_pen(c, HAND200, lambda c: c.width(role, 16)), y, role, 16, pen, "meta")
    y += 44
    ps = pick(rng, k, ["又及：旧照片都在{n}那里，找她拿就行。", "又及：{n}说会所阁楼里还有一块老招牌。"],
              ["P.S. {n} has all the old photographs, do ask.",
               "P.S. {n} says there's an old sign up in the pavilion loft."]).format(n=d[2])
    for ln in in_pen(c, HAND200, wrap, ps, 17, w):
        if y + 24 > ly + lh - 10:
            break
        pen_text(c, HAND200, x, y, ln, 17, pen, "meta")
        y += 30
    # the cup of tea, on the letter's corner
    hide_under(c, 930, 690, 170, 170)
    c.circle(930, 690, 170, (230, 230, 226))
    c.circle(950, 710, 130, (250, 250, 248))
    c.circle(964, 724, 102, (150, 100, 60))
    photographed(c, rng)
    return c, k["truth"]


def cx_phone_invite(rng, scale, fonts):
    """A calendar invitation open on a phone: the event (a short chat at the pavilion about the design work), where
    and when, a map of the ground, "Invitation from" the asker with her face, the invitees with their answers, the
    alert, and the notes with the request; the answer buttons at the foot. The event's own date is not the
    request's."""
    k = content200(rng, *novel.item(rng, INVITE200), no_size=0.1)
    th = gen.THEMES[rng.choice(["white", "dark", "light"])]
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey, rule, accent = th["text"], th["grey"], th["rule"], rng.choice([(230, 70, 60), (0, 122, 255), (40, 150, 80)])
    d = k["decoys"]
    club = pick(rng, k, *CLUB200)
    gen.status_bar(c, th, rng)
    c.text(12, 40, ui(rng, k, ["‹ 收到的邀请"], ["‹ Invitations"]), 16, accent, "chrome")
    c.text_right(c.w - 16, 40, ui(rng, k, ["编辑"], ["Edit"]), 16, accent, "chrome")
    x, w = 18, c.w - 36
    title = capital(pick(rng, k, ["聊聊{d}", "{d}碰个头"], ["Chat about the {d}", "{d} - quick natter"]).format(d=k["deliverable"]))
    y = lines_at(c, x, 78, title, 22, fg, "meta", w, 1.3, bold=True) + 4
    c.text(x, y, fit(c, pick(rng, k, ["{c} 会所酒吧"], ["Pavilion bar, {c}"]).format(c=club), 14, w), 14, grey, "meta")
    y += 30
    c.text(x, y, ui(rng, k, ["2025年6月11日 周三"], ["Wednesday 11 Jun 2025"]), 15, fg, "time")
    c.text(x, y + 22, ui(rng, k, ["18:30 至 19:00"], ["from 6:30 PM to 7 PM"]), 15, fg, "time")
    y += 58
    # the map
    c.rect(x, y, w, 84, (226, 234, 216), radius=10)
    line(c, [(x, y + 64), (x + w * 0.4, y + 50), (x + w, y + 60)], (250, 250, 250), 7)
    line(c, [(x + w * 0.62, y), (x + w * 0.56, y + 84)], (250, 250, 250), 5)
    c.rect(x + w * 0.18, y + 10, w * 0.3, 34, (170, 206, 140), radius=16)
    c.circle(x + w * 0.31, y + 8, 24, accent)
    c.circle(x + w * 0.31 + 7, y + 15, 10, (255, 255, 255))
    y += 96
    c.rect(x, y, w, 1, rule)
    c.text(x, y + 13, ui(rng, k, ["日历"], ["Calendar"]), 15, fg, "chrome")
    cal = ui(rng, k, ["俱乐部"], ["Club"])
    c.text_right(x + w, y + 14, cal, 14, grey, "chrome")
    c.circle(x + w - c.width(cal, 14) - 20, y + 18, 10, accent)
    y += 46
    c.rect(x, y, w, 1, rule)
    c.text(x, y + 12, ui(rng, k, ["邀请人"], ["Invitation from"]), 13, grey, "chrome")
    face(c, x, y + 36, 30, k["asker"])
    c.text(x + 40, y + 41, fit(c, k["asker"], 15, w - 40), 15, fg, "sender")
    y += 80
    c.rect(x, y, w, 1, rule)
    c.text(x, y + 12, ui(rng, k, ["备注"], ["Notes"]), 13, grey, "chrome")
    y += 38
    context = pick(rng, k, ["训练完在酒吧喝一杯顺便聊。", "就十几分钟，{n}也会来。"], ["A drink after nets and a quick chat.",
                                                                     "Only a few minutes; {n} is coming too."]).format(n=d[1])
    y = lines_at(c, x, y, context, 14, fg, "meta", w, 1.5)
    y = lines_at(c, x, y, asked(rng, k, joined=rng.random() < 0.6), 14, fg, "body", w, 1.5) + 12
    bottom = c.h - 76
    guests = [(d[0], 3), (d[1], 0), (d[2], 1), (d[4], 2)]
    answers = ui(rng, k, [["已接受", "可能", "未回复", "你"]], [["Accepted", "Maybe", "No reply", "You"]])
    if y + 40 < bottom:
        c.rect(x, y, w, 1, rule)
        c.text(x, y + 12, ui(rng, k, ["受邀人（{n}）"], ["Invitees ({n})"]).format(n=len(guests)), 13, grey, "chrome")
        y += 38
    for who, a in guests:
        if y + 30 > bottom:
            break
        face(c, x, y, 26, who)
        c.text(x + 36, y + 4, fit(c, who, 14, w - 130), 14, fg, "meta")
        c.text_right(x + w, y + 5, answers[a], 12, grey, "chrome")
        y += 34
    if y + 46 < bottom:
        c.rect(x, y, w, 1, rule)
        c.text(x, y + 13, ui(rng, k, ["提醒"], ["Alert"]), 15, fg, "chrome")
        c.text_right(x + w, y + 14, ui(rng, k, ["提前 15 分钟"], ["15 minutes before"]), 14, grey, "chrome")
    # the answer bar
    c.rect(0, c.h - 70, c.w, 70, th["bar"])
    c.rect(0, c.h - 70, c.w, 1, rule)
    for i, b in enumerate(ui(rng, k, [["接受", "可能", "拒绝"]], [["Accept", "Maybe", "Decline"]])):
        bx = c.w / 6 * (2 * i + 1)
        c.text(bx - c.width(b, 15) / 2, c.h - 48, b, 15, accent, "chrome")
    return c, k["truth"]


def cx_scorer_banner(rng, scale, fonts):
    """The scorer's tablet mid-match, a scoring app on its scorecard (the batting with each dismissal's fielder and
    bowler, the bowling, this over's balls, the keypad), the umpires and the signed-in scorer at the top, and a
    message's banner dropped over it: the app, the asker's name as its title and her message with the request."""
    k = content200(rng, *novel.item(rng, SCORE200))
    c = Canvas(1180, 820, scale, (244, 246, 242), fonts)
    fg, grey, rule = (28, 34, 30), (110, 118, 112), (218, 224, 218)
    accent = rng.choice([(20, 100, 60), (30, 70, 130), (120, 40, 50)])
    white = (255, 255, 255)
    d = k["decoys"]
    club = pick(rng, k, *CLUB200)
    rival = pick(rng, k, *RIVALS200)
    c.rect(0, 0, c.w, 24, mix(accent, (0, 0, 0), 0.4))
    c.text(16, 4, rng.choice(gen.CLOCKS), 12, white, "chrome", bold=True)
    c.text_right(c.w - 16, 4, "%d%%" % rng.randrange(20, 90), 12, white, "chrome")
    c.rect(0, 24, c.w, 60, accent)
    c.text(20, 32, fit(c, pick(rng, k, ["{c} vs {r}"], ["{c} v {r}"]).format(c=club, r=rival), 17, 560), 17, white, "meta", bold=True)
    people = others200(rng, k, 11)  # both sides' players and the second umpire, no one twice
    umpires = [d[1], people[10]]
    c.text(20, 58, fit(c, ui(rng, k, ["一队 · 联赛第二级 · 裁判：{a}、{b}"], ["1st XI · Division 2 · Umpires: {a}, {b}"]).format(a=umpires[0],
                                                                                                              b=umpires[1]), 12, 620),
           12, mix(accent, white, 0.75), "meta")
    face(c, c.w - 52, 38, 32, d[5])
    c.text_right(c.w - 62, 38, d[5], 13, white, "meta")
    c.text_right(c.w - 62, 58, ui(rng, k, ["记分员"], ["Scorer"]), 11, mix(accent, white, 0.7), "chrome")
    # the innings so far: the batting first, the total is theirs and the extras'
    wkts, overs, balls = rng.randrange(2, 6), rng.randrange(26, 40), rng.randrange(0, 6)
    batters = [d[2], d[4]] + people[:7]
    rng.shuffle(batters)
    fielders = people[7:] + [d[3]]
    scored = [rng.randrange(0, 60) for _ in range(wkts + 2)]
    extras = rng.randrange(6, 20)
    runs = sum(scored) + extras
    # the score
    sx, sy = 20, 100
    c.rect(sx, sy, 340, 220, white, radius=10, outline=rule)
    c.text(sx + 20, sy + 14, fit(c, club, 13, 300), 13, grey, "meta")
    c.text(sx + 20, sy + 36, "%d/%d" % (runs, wkts), 48, fg, "meta", bold=True)
    rate = ui(rng, k, ["{o}.{b} 轮 · 每轮 {r:.2f} 分"], ["{o}.{b} overs · RR {r:.2f}"]).format(o=overs, b=balls, r=runs / (overs + balls / 6))
    c.text(sx + 20, sy + 104, rate, 13, grey, "meta")
    c.text(sx + 20, sy + 136, ui(rng, k, ["本轮"], ["This over"]), 12, grey, "chrome")
    for i in range(6):
        mark = rng.choice([".", "1", "1", "2", "4", ".", "W"]) if i < balls else ""
        colour = (200, 40, 40) if mark == "W" else accent if mark == "4" else mix(white, fg, 0.1)
        c.circle(sx + 20 + i * 48, sy + 160, 38, colour if mark else mix(white, fg, 0.04))
        if mark:
            tc = white if mark in "W4" else fg
            c.text(sx + 39 + i * 48 - c.width(mark, 15, True) / 2, sy + 169, mark, 15, tc, "chrome", bold=True)
    # the batting
    bx, bw = 380, c.w - 400
    c.rect(bx, sy, bw, 330, white, radius=10, outline=rule)
    heads = ui(rng, k, [["击球手", "出局方式", "得分", "球数", "4", "6"]], [["Batter", "How out", "R", "B", "4s", "6s"]])
    cols = [0, 220, 500, 570, 640, 700]
    for cx, h in zip(cols, heads):
        c.text(bx + 20 + cx, sy + 14, h, 12, grey, "chrome", bold=True)
    c.rect(bx, sy + 38, bw, 1, rule)
    y = sy + 50
    for i, (b, r) in enumerate(zip(batters, scored)):
        out = i < wkts
        catcher, bowler = fielders[(i + 1) % 4], fielders[i % 3]
        if catcher == bowler:
            catcher = fielders[3]
        how = (ui(rng, k, ["接杀 {f} 投 {b}"], ["c {f} b {b}"]).format(f=catcher, b=bowler) if out
               else ui(rng, k, ["未出局"], ["not out"]))
        cells = [b + ("" if out else " *"), how, str(r), str(r + rng.randrange(4, 30)), str(r // 9), str(r // 30)]
        for j, (cx, cell) in enumerate(zip(cols, cells)):
            c.text(bx + 20 + cx, y, fit(c, cell, 13, (cols + [bw - 20])[j + 1] - cx - 12), 13, fg if j != 1 else grey, "meta",
                   bold=not out and j == 0)
        y += 30
    c.rect(bx + 20, y + 2, bw - 40, 1, rule)
    c.text(bx + 20, y + 12, ui(rng, k, ["额外得分"], ["Extras"]), 13, grey, "chrome")
    c.text(bx + 20 + cols[2], y + 12, str(extras), 13, fg, "meta")
    c.text(bx + 20, y + 42, fit(c, ui(rng, k, ["未上场："], ["Yet to bat: "]) + ("、" if not k["ui_en"] else ", ").join(batters[wkts + 2:]), 13,
                                bw - 40), 13, grey, "meta")
    # the bowling
    c.rect(bx, sy + 346, bw, 170, white, radius=10, outline=rule)
    bheads = ui(rng, k, [["投球手", "轮", "空轮", "失分", "三柱门"]], [["Bowler", "O", "M", "R", "W"]])
    bcols = [0, 300, 380, 460, 540]
    for cx, h in zip(bcols, bheads):
        c.text(bx + 20 + cx, sy + 360, h, 12, grey, "chrome", bold=True)
    c.rect(bx, sy + 384, bw, 1, rule)
    for i, who in enumerate(fielders[:3]):
        cells = [who, str(rng.randrange(4, 10)), str(rng.randrange(0, 3)), str(rng.randrange(18, 60)), str(rng.randrange(0, 4))]
        for cx, cell in zip(bcols, cells):
            c.text(bx + 20 + cx, sy + 396 + i * 30, fit(c, cell, 13, 270), 13, fg, "meta")
    # the keypad
    ky = sy + 236
    keys = ["0", "1", "2", "3", "4", "6", "W"] + ui(rng, k, [["宽球", "无效球", "撤销", "更多"]], [["Wd", "NB", "Undo", "More"]])
    for i, key in enumerate(keys):
        kx, kyy = sx + (i % 4) * 86, ky + (i // 4) * 70
        colour = (200, 40, 40) if key == "W" else accent if key in ("4", "6") else white
        c.rect(kx, kyy, 78, 60, colour, radius=10, outline=rule)
        tc = white if colour != white else fg
        c.text(kx + 39 - c.width(key, 16, True) / 2, kyy + 18, key, 16, tc, "chrome", bold=True)
    # the fall of wickets
    fy = ky + 226
    c.rect(sx, fy, 340, 150, white, radius=10, outline=rule)
    c.text(sx + 20, fy + 14, ui(rng, k, ["出局顺序"], ["Fall of wickets"]), 13, fg, "chrome", bold=True)
    total = 0
    for i in range(wkts):
        total += scored[i] + rng.randrange(0, 4)
        c.text(sx + 20 + (i % 2) * 160, fy + 44 + (i // 2) * 26, fit(c, "%d-%d %s" % (i + 1, total, batters[i]), 13, 150), 13, fg, "meta")
    c.rect(20, c.h - 60, c.w - 40, 44, white, radius=10, outline=rule)
    c.text(40, c.h - 48, ui(rng, k, ["需 {n} 分，余 {b} 球"], ["{n} needed from {b} balls"]).format(n=rng.randrange(20, 90),
                                                                                         b=(45 - overs) * 6 - balls), 14, fg, "meta")
    # the banner
    nw = 620
    nx = (c.w - nw) / 2
    text = asked(rng, k, joined=True)
    lines = wrap(c, text, 14, nw - 92)
    nh = 74 + 21 * len(lines) + 20
    ny = 12
    hide_under(c, nx, ny, nw + 4, nh + 6)
    c.rect(nx + 3, ny + 5, nw, nh, (150, 156, 150), radius=16)
    c.rect(nx, ny, nw, nh, (248, 248, 250), radius=16)
    c.rect(nx + 16, ny + 16, 40, 40, rng.choice([(52, 199, 89), (0, 122, 255)]), radius=10)
    c.text(nx + 70, ny + 14, ui(rng, k, ["信息"], ["Messages"]), 12, (120, 120, 126), "chrome")
    c.text_right(nx + nw - 18, ny + 14, ui(rng, k, ["现在"], ["now"]), 12, (120, 120, 126), "time")
    c.text(nx + 70, ny + 34, fit(c, k["asker"], 15, nw - 100), 15, (20, 20, 24), "sender", bold=True)
    yy = ny + 58
    for ln in lines:
        c.text(nx + 70, yy, ln, 14, (30, 30, 34), "body")
        yy += 21
    c.rect(nx + nw / 2 - 20, ny + nh - 12, 40, 4, (200, 200, 204), radius=2)
    return c, k["truth"]


LOOKS200 = {name[3:]: f for name, f in globals().items() if name.startswith("cx_")}


if __name__ == "__main__":
    novel.main_of(LOOKS200, "novel200.")
