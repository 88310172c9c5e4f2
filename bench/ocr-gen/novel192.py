#!/usr/bin/python3 -B
"""A hundred-and-ninety-second group of screens, all from chess and bridge clubs (a chess
club's members' group chat on a phone with a puzzle diagram and a photo of the
playing hall in it, a bridge congress organiser's mail in a three-pane client
with the venue's mail forwarded under it, an online bridge room's table with
its chat of "name: text" lines beside the hand, a bridge players' forum thread
with each post's byline, a card table photographed after the session with the
pairs list, a travelling score sheet and a handwritten note on it, a club
evening's invite opened in a phone's calendar, an entry form's response mailed
and read on a phone, a chess analysis board on a desktop with its
notifications stacked over the corner), with names, deliverables, asks, sizes,
deadlines, labels and chatter of their own.

For evaluation only: these looks and this vocabulary are never trained or
tuned on, so the score on them is a check of how far the engine reads screens
it was not fitted to. Keep this file out of every training command; score
the set once.

  /usr/bin/python3 -B novel192.py --out DIR [--seed novel192] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel192.<look>", held out), so score.py reads the set
unchanged.
"""

import gen
import novel
from draw import Canvas
from novel import asked, capital, chip, due, face, lines_at, mix, pick, wrap
from novel5 import fit, note_stack, ui
from novel16 import chat_end, chat_feed, in_pen, named, pen_text, photographed
from novel118 import spoken
from novel160 import poly

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

COMMON192 = "后红步巢衡伏"
RARE192 = "慎益"
GIVEN192 = ["弈宁", "枰川", "弈澄", "枰舒", "谱禾", "弈朗", "枰远", "将岚", "若枰", "思弈", "桥生", "谱然", "弈南", "思枰"]
EN_FIRST192 = ["Jocelin", "Idonea", "Philibert", "Urien", "Kentigern", "Lowdy", "Ancret"]
EN_LAST192 = ["Castleman", "Trickett", "Gambell", "Dummer", "Ruffell", "Kingham", "Bishopp", "Pawley", "Sibbald", "Denholm"]
PINYIN192 = ["Hou Yining", "Hong Pingchuan", "Bu Puyan", "Chao Yicheng", "Heng Pingshu", "Fu Puhe"]

ASKS192 = ["想托设计帮我们做个{d}", "能否请设计出手，做一份{d}", "{d}这事想麻烦设计帮一把", "俱乐部缺一个{d}，有劳设计"]
EN_ASKS192 = ["Could design set up a {d} for us?", "Is there any chance design could deal us a {d}?",
              "We'd be grateful for a {d} from design", "The club's after a {d}, if design can spare the time"]
# hall banners are measured large, a wall board square, cards and labels small, booklets as pages, posts and
# room pictures in pixels
LARGE192 = ([("宽5.5米 高1.4米", "5.5m×1.4m"), ("270×115厘米", "270cm×115cm"), ("1900×700mm", "1900mm×700mm"), ("A2 竖着挂", "A2")],
            [("5.5 m wide by 1.4 m high", "5.5m×1.4m"), ("270 x 115 cm", "270cm×115cm"), ("1900 x 700 mm", "1900mm×700mm"),
             ("A2, portrait on the wall", "A2")])
WALL192 = ([("1.2米见方", "1.2m×1.2m"), ("95×105厘米", "95cm×105cm")], [("1.2 m square", "1.2m×1.2m"), ("95 by 105 cm", "95cm×105cm")])
FLAG192 = ([("66×44厘米", "66cm×44cm"), ("宽52cm 高35cm", "52cm×35cm")], [("66 x 44 cm", "66cm×44cm"), ("52 by 35 cm", "52cm×35cm")])
SMALL192 = ([("93×61毫米", "93mm×61mm"), ("A6 两面都印上", "A6"), ("10.5×7.4cm", "10.5cm×7.4cm"), ("58×87毫米", "58mm×87mm")],
            [("93 x 61 mm", "93mm×61mm"), ("A6, both faces in colour", "A6"), ("10.5 by 7.4 cm", "10.5cm×7.4cm")])
PAGE192 = ([("A5 对折 12页", "A5"), ("212×212毫米", "212mm×212mm"), ("B5 骑马钉 24页", "B5")],
           [("A5, folded, 12 pages", "A5"), ("212 x 212 mm", "212mm×212mm"), ("B5, stapled, 24pp", "B5")])
SCREEN192 = ([("1080*1440 竖图", "1080×1440"), ("1500*620 横条", "1500×620"), ("1188*2560", "1188×2560")],
             [("1080 x 1440, portrait", "1080×1440"), ("1500 by 620, for the header", "1500×620"), ("1188 x 2560, tall", "1188×2560")])
ICON192 = ([("880*880 方图", "880×880"), ("660*660", "660×660")], [("880 x 880 px, square", "880×880"), ("660 by 660", "660×660")])
# what each look's asker is most likely to want, each with the sizes it is measured in
CHAT192 = [(("周末闪电赛海报", "闪电赛"), ("weekend blitz poster", "blitz poster"), [LARGE192, SCREEN192]),
           (("车轮战之夜宣传图", "车轮战"), ("simultaneous display evening graphic", "simultaneous display"), [SCREEN192]),
           (("少儿棋班招生单页", "少儿棋班"), ("junior chess class flyer", "junior chess class"), [PAGE192, SMALL192])]
MAIL192 = [(("桥牌节会场横幅", "会场横幅"), ("congress hall banner", "congress hall banner"), [LARGE192]),
           (("桥牌节日程小册", "日程小册"), ("congress timetable booklet", "timetable booklet"), [PAGE192]),
           (("牌桌方位卡", "方位卡"), ("set of compass point table cards", "compass point cards"), [SMALL192])]
TABLE192 = [(("线上周赛海报", "线上周赛"), ("online weekly pairs poster", "weekly pairs poster"), [SCREEN192]),
            (("线上牌室标志", "牌室标志"), ("avatar for the online room", "room avatar"), [ICON192]),
            (("网络联赛晋级名单图", "晋级名单"), ("online league qualifiers graphic", "qualifiers graphic"), [SCREEN192])]
FORUM192 = [(("约定卡模板", "约定卡"), ("convention card template", "convention card"), [SMALL192, PAGE192]),
            (("桥牌启蒙班海报", "启蒙班"), ("bridge for starters poster", "bridge for starters"), [LARGE192, SCREEN192]),
            (("叫牌体系速查表", "速查表"), ("bidding system crib sheet", "crib sheet"), [PAGE192, SMALL192])]
PHOTO192 = [(("俱乐部计分卡", "计分卡"), ("pocket score card", "pocket score card"), [SMALL192]),
            (("叫牌盒贴纸", "叫牌盒贴纸"), ("set of bidding box labels", "bidding box labels"), [SMALL192]),
            (("周二复式赛告示", "复式赛告示"), ("Tuesday duplicate notice", "duplicate notice"), [LARGE192, PAGE192])]
INVITE192 = [(("棋室墙面大挂盘", "大挂盘"), ("wall demonstration board", "demonstration board"), [WALL192]),
             (("周年庆棋盘杯垫", "棋盘杯垫"), ("set of anniversary chessboard coasters", "chessboard coasters"), [SMALL192]),
             (("校际棋赛优胜证书", "优胜证书"), ("inter-schools certificate", "inter-schools certificate"), [PAGE192])]
FORM192 = [(("台次号牌", "台次号牌"), ("set of board number stands", "board number stands"), [SMALL192]),
           (("队服袖章", "袖章"), ("team sleeve patch", "sleeve patch"), [SMALL192]),
           (("队伍桌旗", "桌旗"), ("team table flag", "table flag"), [FLAG192])]
BOARD192 = [(("名局解说长图", "名局解说"), ("annotated game graphic", "annotated game"), [SCREEN192]),
            (("残局练习册封面", "残局练习册"), ("endgame workbook cover", "endgame workbook"), [PAGE192]),
            (("直播间横幅", "直播间横幅"), ("stream banner for the club channel", "stream banner"), [SCREEN192])]

SIZE_FORMS192 = ["尺幅定在{s}", "规格照{s}走", "成品要{s}"]
EN_SIZE_FORMS192 = ["with a final size of {s}", "trimmed out at {s}", "set at {s} once done"]
DEADLINES192 = [("秋季团体赛首轮前", "秋季团体赛首轮"), ("11月22日上午九点前", "11月22日上午九点"), ("等级分公布前", "等级分公布"),
                ("周四桥牌之夜前", "周四桥牌之夜"), ("校际联赛报名截止前", "校际联赛报名截止"), ("俱乐部周年庆前", "俱乐部周年庆")]
EN_DEADLINES192 = [("before round one of the county teams", "round one of the county teams"), ("by 9:45am on the 22nd", "9:45am on the 22nd"),
                   ("ahead of Thursday's bridge night", "Thursday's bridge night"), ("before the club's anniversary", "club's anniversary"),
                   ("by the time the new ratings come out", "new ratings come out")]
DEADLINE_FORMS192 = ["{t}一定要用上", "{t}得准备停当", "{t}交过来即可"]
EN_DEADLINE_FORMS192 = ["on the board {t}", "{t}, no excuses", "{t}, by hook or by crook"]
CHESS_TALK192 = ["三个数字棋钟又没电了", "周五谁有空来摆棋盘", "上周的对局记录纸放在柜子第二格", "新到的棋子少了一个白马"]
EN_CHESS_TALK192 = ["Three of the digital clocks are dead again", "Anyone free to set the boards out Friday?",
                    "Last week's scoresheets are in the second drawer", "The new set came one white knight short"]
CARD_TALK192 = ["三号桌叫牌盒少了两张过牌卡", "发牌机卡牌了，第14副得重发", "牌室钥匙在谁那儿？", "下周的牌例我已经印好了"]
EN_CARD_TALK192 = ["Two bidding boxes are short of pass cards", "Dealing machine jammed on board 14", "Who's got the key to the card room?",
                   "Next week's hand records are printed"]
ACKS192 = ["好，把上届的参赛名单发我", "收到，周四前先给初稿", "行，我用俱乐部那张棋盘照片来做", "没问题，上面的字谁最后把关？"]
EN_ACKS192 = ["Sure, send me last year's entry list", "Rough version by Thursday", "I'll build it round the club's board photo",
              "Can do, who checks the final text?"]


person192 = novel.person_of(EN_FIRST192, EN_LAST192, PINYIN192, ["Heng", "Bu"], RARE192, COMMON192, GIVEN192, rare_share=0.02)


WORDS192 = dict(person=person192, asks=(ASKS192, EN_ASKS192), deadlines=(DEADLINES192, EN_DEADLINES192),
                size_forms=(SIZE_FORMS192, EN_SIZE_FORMS192), deadline_forms=(DEADLINE_FORMS192, EN_DEADLINE_FORMS192),
                mend=novel.as_written)


content192 = novel.content_of(WORDS192, EN_FIRST192, EN_LAST192)


def when192(rng, k):
    return ui(rng, k, ["刚刚", "12分钟前", "21:52", "昨天 20:43"], ["just now", "12 min ago", "9:52 PM", "Yesterday 8:43 PM"])


def others192(rng, k, n):
    """n more people of the screen (players, partners, parents) who are neither the asker nor a decoy."""
    return novel.others(rng, k, n, person192)


HAND192 = ("/usr/share/fonts/opentype/noto/NotoSansCJK-Light.ttc", 2, "/usr/share/fonts/opentype/noto/NotoSansCJK-Light.ttc", 2)
CHESS192 = (["松涛棋社", "青枰国际象棋俱乐部"], ["Ravensmoor Chess Club", "Tidebrook Chess Circle"])
BRIDGE192 = (["鸥岭桥牌俱乐部", "柳荫桥牌会"], ["Quillbrook Bridge Club", "Wexcombe Duplicate Club"])
# a club's congress, its mail's domain, and the hall it is held in with that hall's domain
CONGRESS192 = {"鸥岭桥牌俱乐部": ("鸥岭桥牌节", "ouling-qiaopai.cn", "湖滨酒店宴会厅", "hubin-hotel.cn"),
               "柳荫桥牌会": ("柳荫桥牌公开赛", "liuyin-bridge.cn", "市工人文化宫二楼", "gongrengong.cn"),
               "Quillbrook Bridge Club": ("Quillbrook Bridge Congress", "quillbrookbridge.org.uk", "the Pavilion Rooms",
                                          "pavilionrooms.co.uk"),
               "Wexcombe Duplicate Club": ("Wexcombe Spring Congress", "wexcombeduplicate.co.uk", "Wexcombe Corn Hall", "cornhall.org.uk")}
SUITS = "♠♥♦♣"
RED = (196, 30, 44)
# the auctions a table ends with, from the dealer round; Pass and double as the Chinese rooms show them
AUCTIONS192 = [["1♠", "Pass", "2♥", "Pass", "2♠", "Pass", "4♠", "Pass", "Pass", "Pass"],
               ["1NT", "Pass", "2♣", "Pass", "2♥", "Pass", "3NT", "Pass", "Pass", "Pass"],
               ["Pass", "1♦", "1♠", "2♦", "3♠", "Pass", "4♠", "X", "Pass", "Pass", "Pass"]]


# ---------------------------------------------------------------- what the clubs' pictures are drawn with

def piece(c, x, y, s, kind, white):
    """A chessman standing in the square of side s at x, y, drawn as its silhouette: K Q R B N or P."""
    fill, edge = ((248, 246, 238), (40, 40, 44)) if white else ((36, 36, 40), (10, 10, 12))
    u = s / 10

    def p(*pts):
        poly(c, [(x + a * u, y + b * u) for a, b in pts], fill, outline=edge)

    def disc(a, b, r):
        c.draw.ellipse([c.px(x + (a - r) * u), c.px(y + (b - r) * u), c.px(x + (a + r) * u), c.px(y + (b + r) * u)], fill=fill, outline=edge)

    p((2, 9), (8, 9), (7.5, 8), (2.5, 8))
    if kind == "P":
        p((3.2, 8), (6.8, 8), (5.8, 5), (4.2, 5))
        disc(5, 4, 1.5)
    elif kind == "R":
        p((3, 8), (7, 8), (6.5, 3.6), (3.5, 3.6))
        p((3, 3.6), (7, 3.6), (7, 2), (6.1, 2), (6.1, 2.8), (5.45, 2.8), (5.45, 2), (4.55, 2), (4.55, 2.8), (3.9, 2.8), (3.9, 2), (3, 2))
    elif kind == "B":
        p((3.2, 8), (6.8, 8), (5.6, 6), (4.4, 6))
        c.draw.ellipse([c.px(x + 3.6 * u), c.px(y + 2.6 * u), c.px(x + 6.4 * u), c.px(y + 6.6 * u)], fill=fill, outline=edge)
        disc(5, 2.1, 0.7)
    elif kind == "N":
        p((3, 8), (7, 8), (6.6, 4), (5.2, 1.8), (4.6, 2.6), (2.6, 4.4), (3, 5.4), (4.6, 4.8), (3.6, 6.6))
    elif kind == "Q":
        p((3, 8), (7, 8), (7.8, 3), (6.2, 5), (5, 2.4), (3.8, 5), (2.2, 3))
        for a, b in ((2.2, 2.8), (5, 2.1), (7.8, 2.8)):
            disc(a, b, 0.6)
    else:
        p((3, 8), (7, 8), (6.6, 4.4), (3.4, 4.4))
        disc(5, 4.4, 1.7)
        c.rect(x + 4.7 * u, y + 0.8 * u, 0.6 * u, 2.2 * u, edge)
        c.rect(x + 4.1 * u, y + 1.4 * u, 1.8 * u, 0.6 * u, edge)


def chess_board(c, x, y, s, men, light, dark, coords=None):
    """An 8x8 board of squares of side s, rank 8 at the top; men maps (file, rank) from 0 to (kind, white). coords:
    the colour of the files' letters and ranks' numbers round its edge, or none."""
    for f in range(8):
        for r in range(8):
            c.rect(x + f * s, y + (7 - r) * s, s, s, light if (f + r) % 2 else dark)
    for (f, r), (kind, white) in men.items():
        piece(c, x + f * s, y + (7 - r) * s, s, kind, white)
    if coords:
        for i in range(8):
            c.text(x + i * s + s / 2 - 3, y + 8 * s + 4, "abcdefgh"[i], 11, coords, "chrome")
            c.text(x - 14, y + (7 - i) * s + s / 2 - 7, str(i + 1), 11, coords, "chrome")


def puzzle_men(rng):
    """A sparse position as a puzzle column prints it: both kings and a handful of men."""
    squares = rng.sample([(f, r) for f in range(8) for r in range(8)], 9)
    men = {squares[0]: ("K", True), squares[1]: ("K", False)}
    for sq in squares[2:2 + rng.randrange(4, 8)]:
        kind = rng.choice("QRRBNPPP")
        if kind == "P" and sq[1] in (0, 7):
            kind = "B"
        men[sq] = (kind, rng.random() < 0.5)
    return men


def game_men(rng):
    """A middlegame: the start position thinned out, some pawns pushed and a few pieces out."""
    back = "RNBQKBNR"
    men = {}
    for f in range(8):
        men[(f, 0)], men[(f, 7)] = (back[f], True), (back[f], False)
        men[(f, 1 + rng.choice([0, 0, 1, 2]))] = ("P", True)
        men[(f, 6 - rng.choice([0, 0, 1, 2]))] = ("P", False)
    for sq in rng.sample([sq for sq, m in men.items() if m[0] != "K"], 9):
        men.pop(sq)
    for kind, white in (("N", True), ("B", False), ("N", False)):
        sq = (rng.randrange(8), rng.randrange(2, 6))
        men.setdefault(sq, (kind, white))
    return men


def playing_card(c, x, y, w, h, rank, suit):
    c.rect(x, y, w, h, (252, 252, 250), radius=5, outline=(150, 152, 158))
    ink = RED if suit in "♥♦" else (24, 24, 28)
    c.text(x + 5, y + 3, rank, w * 0.34, ink, "chrome", bold=True)
    c.text(x + 5, y + 3 + w * 0.4, suit, w * 0.32, ink, "chrome")


def deal(rng, n=13):
    """n cards of a pack as a hand is sorted on screen: spades, hearts, clubs, diamonds, high to low."""
    ranks = ["A", "K", "Q", "J", "10", "9", "8", "7", "6", "5", "4", "3", "2"]
    cards = rng.sample([(s, r) for s in range(4) for r in range(13)], n)
    order = {0: 0, 1: 1, 3: 2, 2: 3}
    return [(ranks[r], SUITS[s]) for s, r in sorted(cards, key=lambda sr: (order[sr[0]], sr[1]))]


def hand_line(rng):
    """One hand as a forum post writes it out: each suit's cards after its symbol."""
    cards = deal(rng)
    return "  ".join(s + " " + ("".join(r for r, t in cards if t == s) or "—") for s in SUITS)


# ---------------------------------------------------------------- looks

def cx_club_chat(rng, scale, fonts):
    """A chess club's members' group chat on a phone: the captain @-mentioning a member about the league team,
    chatter, the puzzle of the day another shares in with a member guessing at it, then the asker (her name over her
    bubbles), with a photo of the playing hall now and then, and the request; a member answers quoting her; the
    phone's owner writes on the right, unnamed. The oldest messages scroll away when the request would not fit."""
    k = content192(rng, *novel.item(rng, CHAT192))
    _, th = gen.theme(rng)
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey = th["text"], th["grey"]
    d = k["decoys"]
    club = pick(rng, k, *CHESS192)
    gen.status_bar(c, th, rng)
    title = ui(rng, k, ["{c}·会员群(%d)"], ["{c} (%d)"]).format(c=club) % rng.randrange(30, 140)
    gen.title_bar(c, th, rng, 28, fit(c, title, 17, 270), "chrome")
    parts = asked(rng, k, joined=rng.random() < 0.5).split("\n")
    light, dark = rng.choice([((238, 220, 180), (176, 132, 90)), ((236, 238, 212), (118, 150, 86)), ((224, 230, 238), (122, 142, 172))])
    puzzle = (ui(rng, k, ["每日一题 #%d"], ["Puzzle of the day #%d"]) % rng.randrange(40, 400), puzzle_men(rng),
              pick(rng, k, ["白先，两步杀", "黑先胜", "白先，三步杀"], ["White to play, mate in two", "Black to play and win",
                                                              "White to move, mate in three"]))
    players = [rng.choice(gen.AVATARS) for _ in range(12)]
    items = [("time", ui(rng, k, ["周一 19:02"], ["Mon 7:02 PM"]), "time"),
             (d[1], "@%s %s" % (d[2], pick(rng, k, ["联赛名单周三前报给我", "周五你负责摆棋盘和棋钟"],
                                            ["league team names to me by Wednesday please", "you're on boards and clocks Friday"])), "meta"),
             (d[2], pick(rng, k, CHESS_TALK192, EN_CHESS_TALK192), "meta"),
             ("time", when192(rng, k), "time"),
             (d[4], "puzzle", "meta"),
             (d[5], pick(rng, k, ["第一步弃后吧？", "车吃兵不行吗"], ["Queen sac first?", "Doesn't the rook just take the pawn?"]), "meta")]
    if rng.random() < 0.35:
        items.append((k["asker"], "hall", "meta"))
    items.append((k["asker"], pick(rng, k, ["上回的是打印店随手排的，太素了", "隔壁棋社做得挺漂亮，咱们也别太寒酸"],
                                   ["Last time the print shop threw one together and it showed",
                                    "The club across town has smart ones now"]), "meta"))
    items += [(k["asker"], p, "body") for p in parts]
    items.append((d[3], ui(rng, k, ["「{n}：{q}」\n"], ["\"{n}: {q}\"\n"]).format(n=k["asker"], q=fit(c, parts[0], 11, 150))
                  + pick(rng, k, ACKS192, EN_ACKS192), "quote"))
    items.append(("me", pick(rng, k, ["我接了，周末前给大家过目", "好，今晚先出个小样"], ["Mine, I'll post a draft tonight",
                                                                        "Count me in, draft at the weekend"]), "meta"))

    def photo(c, name, text, role, y):
        floor = (170, 150, 124)
        c.rect(56, y, 210, 132, floor, radius=6)
        c.rect(56, y, 210, 40, (226, 222, 212), radius=6)  # the hall's far wall and its windows
        for i in range(4):
            c.rect(70 + i * 50, y + 8, 30, 22, (190, 210, 226))
        for row in range(2):
            for col in range(3):
                tx, ty = 66 + col * 66, y + 50 + row * 40
                c.circle(tx + 2, ty - 10, 14, players[row * 6 + col * 2])  # the players over their boards
                c.circle(tx + 40, ty - 10, 14, players[row * 6 + col * 2 + 1])
                c.rect(tx, ty, 58, 26, (120, 84, 52))
                c.rect(tx + 6, ty + 4, 18, 18, (230, 214, 180))
                c.rect(tx + 6, ty + 4, 9, 9, (150, 110, 70))
                c.rect(tx + 15, ty + 13, 9, 9, (150, 110, 70))
                c.rect(tx + 32, ty + 8, 18, 10, (30, 30, 34), radius=2)  # the clock
        return y + 144

    def puzzle_card(c, name, text, role, y):
        s = 17
        w = 236
        h = 8 * s + 84
        c.rect(56, y, w, h, th["other"], radius=8)
        c.text(68, y + 10, puzzle[0], 12, grey, "chrome", bold=True)
        chess_board(c, 56 + (w - 8 * s) / 2, y + 32, s, puzzle[1], light, dark)
        c.text(68, y + 42 + 8 * s, fit(c, puzzle[2], 13, w - 24), 13, fg, "meta", bold=True)
        return y + h + 12

    def feed(c, items, y):
        return chat_feed(c, items, y, th, d[0], k["asker"], special={"hall": photo, "puzzle": puzzle_card})

    chat_end(c, rng, k, th, feed, items)
    return c, k["truth"]


def cx_congress_mail(rng, scale, fonts):
    """A bridge congress organiser's mail in a three-pane client, light or dark: the folders, the message list (the
    venue's and members' mail round the selected one), and the reading pane with From (the asker),
    To (the designer, signed in) and Cc rows, the request with her signature under it, and the venue's mail she
    forwards below it with its own header lines and the floor plan it came with."""
    k = content192(rng, *novel.item(rng, MAIL192), no_size=0.1)
    if rng.random() < 0.3:
        bg, pane, fg, grey, rule = (30, 31, 35), (40, 42, 47), (226, 228, 232), (150, 154, 162), (62, 64, 70)
    else:
        bg, pane, fg, grey, rule = (255, 255, 255), (246, 247, 249), (30, 32, 38), (110, 114, 122), (224, 226, 230)
    c = Canvas(1320, 820, scale, bg, fonts)
    accent = rng.choice([(40, 110, 200), (160, 50, 60), (30, 130, 100)])
    d = k["decoys"]
    me, venue_man = d[0], d[3]
    club = pick(rng, k, *BRIDGE192)
    congress, domain, venue, where = CONGRESS192[club]
    c.rect(0, 0, c.w, 50, pane)
    c.rect(0, 50, c.w, 1, rule)
    c.rect(18, 13, 24, 24, accent, radius=5)
    c.text(52, 15, ui(rng, k, ["邮件"], ["Mail"]), 16, fg, "chrome", bold=True)
    c.rect(270, 10, 430, 30, bg, radius=15, outline=rule)
    c.text(290, 16, ui(rng, k, ["搜索邮件"], ["Search mail"]), 12, grey, "chrome")
    face(c, c.w - 46, 9, 32, me)
    c.text_right(c.w - 56, 16, me, 13, fg, "meta")
    # the folders
    c.rect(0, 51, 200, c.h - 51, pane)
    c.rect(16, 66, 166, 34, accent, radius=8)
    c.text(40, 73, ui(rng, k, ["+ 写邮件"], ["+ Compose"]), 13, (255, 255, 255), "chrome")
    for i, f in enumerate(ui(rng, k, [["收件箱  %d", "星标", "已发送", "草稿", "桥牌节", "会员", "归档"]],
                              [["Inbox  %d", "Starred", "Sent", "Drafts", "Congress", "Members", "Archive"]])):
        if i == 0:
            c.rect(8, 116, 184, 32, mix(pane, accent, 0.2), radius=6)
        c.text(28, 123 + i * 38, f.replace("%d", str(rng.randrange(4, 40))), 13, fg, "chrome", bold=i == 0)
    # the message list
    lx, lw = 201, 350
    c.rect(lx + lw, 51, 1, c.h - 51, rule)
    subject = capital(pick(rng, k, ["{c}：{d}", "请帮忙：{d}"], ["{c} · artwork wanted", "Design job: the {d}"])
                      .format(c=congress, d=k["deliverable"]))
    rows = [(d[4], pick(rng, k, ["周六牌桌布置确认", "发牌机维修报价"], ["Saturday table layout", "Dealing machine repair quote"])),
            (k["asker"], subject),
            (venue_man, pick(rng, k, ["场地确认函", "会场布局"], ["Your booking is confirmed", "Layout for the hall"])),
            (d[5], pick(rng, k, ["报名费收据", "双人赛报名表"], ["Entry fee receipt", "Pairs entry form"])),
            (others192(rng, k, 1)[0], pick(rng, k, ["能否帮我找个搭档", "周四想带个朋友来"], ["Looking for a partner Sunday",
                                                                            "Bringing a guest Thursday?"])),
            (d[1], pick(rng, k, ["上届成绩册扫描件", "裁判排班"], ["Last year's results, scanned", "Directors' rota"])),
            (d[2], pick(rng, k, ["奖杯刻字确认", "赞助商鸣谢名单"], ["Trophy engraving proof", "Sponsors to thank"]))]
    stamps = ui(rng, k, [["10:26", "09:58", "昨天", "周二", "11月3日", "11月1日", "10月30日"]],
                [["10:26", "09:58", "Yesterday", "Tue", "3 Nov", "1 Nov", "30 Oct"]])
    y = 64
    for i, (who, subj) in enumerate(rows):
        sel = who == k["asker"]
        if sel:
            c.rect(lx, y - 8, lw, 84, mix(bg, accent, 0.14))
            c.rect(lx, y - 8, 4, 84, accent)
        c.text(lx + 18, y, fit(c, who, 13, lw - 110), 13, fg, "meta", bold=sel)
        c.text_right(lx + lw - 14, y + 1, stamps[i], 11, grey, "time")
        c.text(lx + 18, y + 22, fit(c, subj, 12, lw - 36), 12, fg, "meta")
        c.text(lx + 18, y + 42, fit(c, pick(rng, k, ["你好，随信附上……", "大家好，简单说一下……"], ["Hello, please find attached…",
                                                                                 "Hi all, quick note on…"]), 12, lw - 36), 12, grey, "meta")
        c.rect(lx, y + 76, lw, 1, rule)
        y += 84
    # the reading pane
    x = lx + lw + 30
    w = c.w - x - 30
    bottom = c.h - 16
    c.text(x, 68, fit(c, subject, 19, w), 19, fg, "meta", bold=True)
    face(c, x, 106, 40, k["asker"])
    labels = ui(rng, k, [("发件人：", "收件人：", "抄送：")], [("From:", "To:", "Cc:")])
    lab = max(c.width(lb, 12) for lb in labels) + 8
    address = "%s@%s" % (rng.choice(["congress", "secretary", "tournaments"]), domain)
    c.text(x + 52, 104, labels[0], 12, grey, "chrome")
    c.text(x + 52 + lab, 103, k["asker"], 14, fg, "sender", bold=True)
    room = w - 230 - lab - c.width(k["asker"], 14, True)
    if room > 80:
        c.text(x + 58 + lab + c.width(k["asker"], 14, True), 104, fit(c, "<%s>" % address, 12, room), 12, grey, "meta")
    c.text(x + 52, 126, labels[1], 12, grey, "chrome")
    c.text(x + 52 + lab, 126, me, 12, fg, "meta")
    c.text(x + 52, 146, labels[2], 12, grey, "chrome")
    c.text(x + 52 + lab, 146, ("%s; %s" if k["ui_en"] else "%s、%s") % (d[1], d[2]), 12, fg, "meta")
    c.text_right(x + w, 104, ui(rng, k, ["11月4日 周二 09:58"], ["Tue 4 Nov, 09:58"]), 12, grey, "time")
    c.rect(x, 174, w, 1, rule)
    y = 192
    y = lines_at(c, x, y, pick(rng, k, ["{n}，你好：", "{n}："], ["Hi {n},", "Dear {n},"]).format(n=me), 14, fg, "meta", w) + 4
    context = pick(rng, k, ["{v}那边确认了，今年一共能摆五十二张牌桌（他们的邮件转在下面）。", "场地定了，是{v}，下面是他们的来信。"],
                   ["{v} have confirmed, and we can seat fifty-two tables this year (their mail is forwarded below).",
                    "We're booked into {v}; their note is underneath."]).format(v=venue)
    y = lines_at(c, x, y, context, 14, fg, "meta", w, 1.6) + 4
    y = lines_at(c, x, y, asked(rng, k, joined=rng.random() < 0.6), 14, fg, "body", w, 1.6) + 10
    y = lines_at(c, x, y, pick(rng, k, ["谢谢！"], ["Many thanks,"]), 14, fg, "meta", w) + 2
    c.text(x, y, k["asker"], 14, fg, "sender", bold=True)
    c.text(x, y + 22, ui(rng, k, ["{c} · 组委会秘书"], ["Congress secretary · {c}"]).format(c=congress), 12, grey, "meta")
    y += 62
    c.text(x, y, ui(rng, k, ["---------- 转发的邮件 ----------"], ["---------- Forwarded message ----------"]), 12, grey, "meta")
    y += 24
    local = "".join(ch for ch in venue_man.lower() if ch.isascii() and ch.isalpha()) or "events"
    head = ui(rng, k, [["发件人：{b} <{m}>", "日期：2025年11月3日 周一 16:48", "主题：{s}", "收件人：{n} <{a}>"]],
              [["From: {b} <{m}>", "Date: Mon, 3 Nov 2025 at 16:48", "Subject: {s}", "To: {n} <{a}>"]])
    theirs = pick(rng, k, ["{c} 场地已安排", "{c} 场地安排"], ["Your booking: {c}", "{c} - the hall"]).format(c=congress)
    for h in head:
        y = lines_at(c, x, y, h.format(b=venue_man, m="%s@%s" % (local, where), s=theirs, n=k["asker"], a=address), 12, grey, "quote", w) - 2
    y += 10
    quoted = pick(rng, k, ["您好，{c}的场地已确认为{v}，两天均可在早上八点进场布置。牌桌、椅子和台布由我们准备，音响请提前一周告知。"],
                  ["Dear organiser, {v} is confirmed for {c}, with access from 8am both days. We provide the tables, chairs "
                   "and cloths; please let us know about the PA a week ahead."]).format(c=congress, v=venue)
    top = y
    for ln in wrap(c, quoted, 13, w - 20):
        if y + 20 > bottom:
            break
        c.text(x + 14, y, ln, 13, grey, "quote")
        y += 21
    if y + 26 < bottom:
        c.text(x + 14, y + 2, venue_man, 13, grey, "quote")
        y += 26
    c.rect(x, top - 2, 3, y - top, mix(bg, accent, 0.45))
    if y + 60 < bottom:
        c.rect(x, y + 14, 240, 44, pane, radius=6, outline=rule)
        c.rect(x + 12, y + 24, 18, 24, (219, 68, 55), radius=3)
        c.text(x + 40, y + 18, ui(rng, k, ["会场布局图.pdf"], ["hall-layout.pdf"]), 12, fg, "meta")
        c.text(x + 40, y + 36, "%.1f MB" % rng.uniform(0.5, 3.9), 11, grey, "meta")
    return c, k["truth"]


def cx_online_table(rng, scale, fonts):
    """An online bridge room on a desktop at the end of an auction: the board's number, dealer and vulnerability,
    the four seats with their players' names (the designer, signed in, sits South), the bidding in its grid and
    South's hand; the chat down the right as "name: text" lines, the table's talk, a kibitzer joining and the asker's
    private messages with the request, marked as private, and the designer's private answer. The earliest lines
    scroll away when the request would not fit."""
    k = content192(rng, *novel.item(rng, TABLE192))
    felt = rng.choice([(24, 96, 66), (26, 70, 112), (90, 40, 46)])
    c = Canvas(1280, 800, scale, felt, fonts)
    white, fg, grey, rule = (255, 255, 255), (30, 32, 38), (110, 114, 122), (224, 226, 230)
    d = k["decoys"]
    me = d[0]
    club = pick(rng, k, *BRIDGE192)
    bar = mix(felt, (0, 0, 0), 0.55)
    c.rect(0, 0, c.w, 48, bar)
    c.text(18, 13, ui(rng, k, ["牌友厅"], ["Cardroom"]), 17, white, "chrome", bold=True)
    c.text(130, 16, fit(c, ui(rng, k, ["{c} · 周三线上双人赛"], ["{c} · Wednesday online pairs"]).format(c=club), 13, 520), 13,
           (210, 216, 222), "chrome")
    face(c, c.w - 46, 8, 32, me)
    c.text_right(c.w - 56, 15, me, 13, white, "meta")
    # the board's facts and the score so far
    shade = mix(felt, (0, 0, 0), 0.3)
    n = rng.randrange(3, 24)
    dealer = rng.randrange(4)
    seats = ui(rng, k, [["西", "北", "东", "南"]], [["W", "N", "E", "S"]])
    c.rect(20, 64, 200, 92, shade, radius=8)
    c.text(34, 74, ui(rng, k, ["第 {n} 副"], ["Board {n}"]).format(n=n), 15, white, "chrome", bold=True)
    c.text(34, 100, ui(rng, k, ["发牌：{s}"], ["Dealer: {s}"]).format(s=seats[dealer]), 12, (220, 226, 230), "chrome")
    c.text(34, 122, ui(rng, k, ["局况：双方无局", "局况：南北有局"], ["Vul: None", "Vul: N-S"]), 12, (220, 226, 230), "chrome")
    c.rect(660, 64, 200, 70, shade, radius=8)
    c.text(674, 74, ui(rng, k, ["本节成绩"], ["Session so far"]), 12, (220, 226, 230), "chrome")
    c.text(674, 96, "%.1f%%" % rng.uniform(41, 63), 20, white, "meta", bold=True)
    # the bidding, and from it who declares and who leads
    auction = rng.choice(AUCTIONS192)
    calls = [""] * dealer + auction
    bids = [i for i, call in enumerate(calls) if call and call not in ("Pass", "X")]
    final = calls[bids[-1]]
    declarer = min(i for i in bids if calls[i][1:] == final[1:] and i % 2 == bids[-1] % 2) % 4
    leader = (declarer + 1) % 4
    doubled = "X" in calls[bids[-1]:]
    bx, by, bw = 290, 130, 300
    rows = (len(calls) + 3) // 4
    c.rect(bx, by, bw, 44 + rows * 28, (250, 250, 246), radius=8)
    cw = bw / 4
    for i, s in enumerate(seats):
        c.text(bx + i * cw + cw / 2 - 6, by + 10, s, 13, grey, "chrome", bold=True)
    c.rect(bx + 10, by + 34, bw - 20, 1, rule)
    said = {"Pass": ui(rng, k, ["不叫"], ["Pass"]), "X": ui(rng, k, ["加倍"], ["Dbl"])}
    for i, call in enumerate(calls):
        if call:
            text = said.get(call, call)
            c.text(bx + (i % 4) * cw + cw / 2 - c.width(text, 14) / 2, by + 42 + (i // 4) * 28, text, 14,
                   RED if call[-1] in "♥♦" else fg, "chrome")
    contract = final + ("X" if doubled else "") + " " + seats[declarer]
    c.text(bx, by + 56 + rows * 28, ui(rng, k, ["定约：{c}"], ["Contract: {c}"]).format(c=contract), 13, white, "chrome")
    # the seats, the one to lead lit
    players = {1: d[1], 2: d[2], 0: d[3], 3: me}
    spots = {1: (340, 68), 0: (30, 360), 2: (650, 360), 3: (340, 668)}
    for seat, (sx, sy) in spots.items():
        c.rect(sx, sy, 200, 38, (250, 250, 246) if seat == leader else mix(felt, (0, 0, 0), 0.45), radius=6)
        chip(c, sx + 8, sy + 8, seats[seat], 11, white, (200, 60, 50) if seat % 2 else (40, 90, 170), "chrome")
        c.text(sx + 40, sy + 10, fit(c, players[seat], 14, 150), 14, fg if seat == leader else white, "meta")
    c.rect(350, 350, 180, 110, mix(felt, (255, 255, 255), 0.08), radius=10)
    lead = ui(rng, k, ["等待{s}首攻"], ["Waiting for {s} to lead"]).format(s=seats[leader])
    c.text(440 - c.width(lead, 13) / 2, 396, lead, 13, (220, 226, 230), "chrome")
    # South's hand
    cards = deal(rng)
    cw2, ch2, step = 58, 82, 38
    hx = (880 - (12 * step + cw2)) / 2
    for i, (rank, suit) in enumerate(cards):
        playing_card(c, hx + i * step, 566, cw2, ch2, rank, suit)
    # the room's buttons and the board before
    prev = ui(rng, k, ["上一副 #{n}：{c} {r} · {p}%"], ["Board {n}: {c} {r} · {p}%"]).format(
        n=n - 1, **dict(zip("cr", rng.choice([("4♥ S", "+420"), ("3NT N", "+400"), ("2♠ E", "-110"), ("5♦ W", "-400"), ("4♠ N", "-50")]))),
        p=rng.randrange(18, 92))
    c.rect(20, 730, 280, 50, shade, radius=8)
    c.text(34, 746, fit(c, prev, 13, 252), 13, white, "meta")
    xx = 560
    for b in ui(rng, k, [["上一墩", "牌例", "摊牌"]], [["Last trick", "Hands", "Claim"]]):
        bw2 = c.width(b, 13) + 28
        c.rect(xx, 738, bw2, 34, mix(felt, (255, 255, 255), 0.15), radius=6)
        c.text(xx + 14, 746, b, 13, white, "chrome")
        xx += bw2 + 10
    # the chat
    px = 880
    pw = c.w - px
    c.rect(px, 48, pw, c.h - 48, white)
    for i, tab in enumerate(ui(rng, k, [["聊天", "旁观 (%d)", "记录"]], [["Chat", "Kibitzers (%d)", "History"]])):
        c.text(px + 20 + i * 110, 62, tab.replace("%d", str(rng.randrange(1, 6))), 13, fg if i == 0 else grey, "chrome", bold=i == 0)
    c.rect(px + 20, 84, c.width(ui(rng, k, ["聊天"], ["Chat"]), 13, True), 3, (40, 110, 200))
    c.rect(px, 88, pw, 1, rule)
    colon = "：" if not k["english"] else ": "
    private = ui(rng, k, ["私聊"], ["Private"])
    talk = pick(rng, k, CARD_TALK192, EN_CARD_TALK192)
    lines = [(None, ui(rng, k, ["{n} 开始旁观"], ["{n} is now watching"]).format(n=d[4]), "meta", False),
             (d[1], pick(rng, k, ["大家好，祝顺利", "这副牌有点难"], ["gl all", "tricky one this"]), "meta", False),
             (d[2], pick(rng, k, ["同祝顺利", "大家好"], ["same to you", "hi all"]), "meta", False),
             (d[4], talk, "meta", False),
             (None, ui(rng, k, ["{n} 加入了牌桌"], ["{n} joined the table"]).format(n=d[5]), "meta", False),
             (k["asker"], pick(rng, k, ["打扰一下，打完这副看看这条，俱乐部有事相求", "不急，这节打完再回我就行"],
                                ["Sorry to butt in, have a look after this board, a favour for the club",
                                 "No rush, answer after the session"]), "meta", True)]
    lines += [(k["asker"], p, "body", True) for p in asked(rng, k, joined=rng.random() < 0.5).split("\n")]
    lines += [(me, pick(rng, k, ACKS192, EN_ACKS192), "meta", True),
              (d[3], pick(rng, k, ["叫得漂亮", "这副有意思"], ["nicely bid", "interesting one"]), "meta", False)]

    def show(c, lines, y):
        for who, text, role, whisper in lines:
            x = px + 20
            if who is None:
                y = lines_at(c, x, y, text, 12, grey, "meta", pw - 40, 1.5) + 8
                continue
            if whisper:
                x = chip(c, x, y + 1, private, 10, (140, 70, 0), (255, 232, 190), "chrome")
            y = spoken(c, x, y, who + colon, text, 13, fg, "sender" if who == k["asker"] else "meta", role, px + pw - 20 - x, 1.55) + 8
        return y

    while show(Canvas(c.w, 3000, 1, white, fonts), lines, 104) > c.h - 76 and lines[0][0] != k["asker"]:
        lines.pop(0)
    show(c, lines, 104)
    c.rect(px, c.h - 64, pw, 64, (246, 247, 249))
    c.rect(px, c.h - 64, pw, 1, rule)
    to = ui(rng, k, ["发给：{n}"], ["To: {n}"]).format(n=k["asker"] if rng.random() < 0.5 else ui(rng, k, ["全桌"], ["Table"]))
    c.text(px + 20, c.h - 54, to, 11, grey, "meta")
    tx = px + 26 + c.width(to, 11)
    poly(c, [(tx, c.h - 48), (tx + 8, c.h - 48), (tx + 4, c.h - 43)], grey)
    c.rect(px + 20, c.h - 32, pw - 40, 24, white, radius=4, outline=rule)
    return c, k["truth"]


def cx_forum_thread(rng, scale, fonts):
    """A bridge players' forum on a thread page in its club notices board: the title and its tags, the first post
    with its byline "Posted by" the asker and the request, the designer's reply quoting her, another member's hand
    for the others to bid @-mentioning one of them, a short reply; a side column with the moderators and the week's
    sessions; the signed-in member at the top."""
    k = content192(rng, *novel.item(rng, FORUM192))
    c = Canvas(1240, 900, scale, (240, 241, 243), fonts)
    fg, grey, rule = (30, 32, 38), (108, 112, 120), (216, 219, 224)
    accent = rng.choice([(20, 90, 70), (120, 30, 50), (30, 70, 140)])
    d = k["decoys"]
    club = pick(rng, k, *BRIDGE192)
    c.rect(0, 0, c.w, 60, accent)
    c.text(26, 17, ui(rng, k, ["明手之家 · 桥牌论坛"], ["Dummy's Corner · bridge forum"]), 18, (255, 255, 255), "chrome", bold=True)
    c.text(460, 21, ui(rng, k, ["最新   分类   俱乐部   牌例"], ["Latest   Categories   Clubs   Hands"]), 13, (230, 236, 232), "chrome")
    face(c, c.w - 48, 13, 34, d[5])
    c.text_right(c.w - 58, 21, d[5], 13, (255, 255, 255), "meta")
    c.text(26, 76, ui(rng, k, ["首页 > 俱乐部会务 > {c}"], ["Home > Club notices > {c}"]).format(c=club), 12, accent, "chrome")
    mx, mw = 26, 840
    title = capital(pick(rng, k, ["【找设计】{d}", "{c}的{d}"], ["[Designer please] {d}", "A {d} for {c}"]).format(c=club, d=k["deliverable"]))
    c.text(mx, 102, fit(c, title, 21, mw), 21, fg, "meta", bold=True)
    xx = chip(c, mx, 138, ui(rng, k, ["俱乐部会务"], ["Club notices"]), 11, accent, mix((255, 255, 255), accent, 0.15), "chrome")
    chip(c, xx, 138, ui(rng, k, ["设计"], ["Design"]), 11, grey, (228, 229, 232), "chrome")
    c.text_right(mx + mw, 140, ui(rng, k, ["浏览 %d · 回复 3"], ["%d views · 3 replies"]) % rng.randrange(60, 700), 12, grey, "meta")
    parts = asked(rng, k, joined=rng.random() < 0.5)
    context = pick(rng, k, ["各位牌友，俱乐部这学期新来了不少人，想把东西弄得正式一点。", "周二周四两场人越来越多，老的那套早该换了。"],
                   ["Evening all, we've had a lot of new faces this term, so it's time we smartened things up.",
                    "Tuesdays and Thursdays are busier than ever and the old ones are long overdue for a change."])
    posts = [(k["asker"], [(context, "meta"), (parts, "body")], None, ui(rng, k, ["由 {n} 发布 · 5小时前"], ["Posted by {n} · 5 hours ago"])),
             (d[0], [(pick(rng, k, ACKS192, EN_ACKS192), "meta")], k["asker"], ui(rng, k, ["{n} 于4小时前回复"], ["Reply from {n} · 4 hours ago"])),
             (d[1], [("@%s %s" % (d[2], pick(rng, k, ["跑个题，这手牌你开叫什么？", "借楼问一下，这手你怎么叫？"],
                                              ["off topic, but what do you open with this?", "while we're here, how do you bid this one?"])),
                      "meta"), (hand_line(rng), "meta")], None, ui(rng, k, ["{n} 于2小时前回复"], ["Reply from {n} · 2 hours ago"])),
             (d[3], [(pick(rng, k, ["看局况，我偏保守", "得看你们打什么约定"], ["Depends on the vulnerability", "Depends what you play with your partner"]),
                      "meta")], None,
              ui(rng, k, ["{n} 于40分钟前回复"], ["Reply from {n} · 40 min ago"]))]
    y = 176
    first_line = parts.split("\n")[0]
    tw = mw - 100
    for n, (who, paras, quote, byline) in enumerate(posts):
        qlines = wrap(c, first_line, 12, tw - 28)[:2] if quote else []
        tlines = [(ln, role) for text, role in paras for ln in wrap(c, text, 14, tw)]
        h = 92 + (len(qlines) * 18 + 44 if quote else 0) + len(tlines) * 24
        if y + h > c.h - 16:
            break
        c.rect(mx, y, mw, h, (255, 255, 255), radius=6, outline=rule)
        face(c, mx + 18, y + 18, 40, who)
        bx = mx + 76
        if who == k["asker"]:
            named(c, bx, y + 18, byline.format(n=who), who, 13, grey, "time")
        else:
            c.text(bx, y + 18, byline.format(n=who), 13, grey, "time")
        c.text_right(mx + mw - 18, y + 18, "#%d" % (n + 1), 12, grey, "chrome")
        yy = y + 48
        if quote:
            c.rect(bx, yy, tw, len(qlines) * 18 + 34, (245, 246, 248))
            c.rect(bx, yy, 3, len(qlines) * 18 + 34, accent)
            c.text(bx + 14, yy + 8, ui(rng, k, ["{n} 写道："], ["{n} wrote:"]).format(n=quote), 12, grey, "quote", bold=True)
            for j, ln in enumerate(qlines):
                c.text(bx + 14, yy + 28 + j * 18, ln, 12, grey, "quote")
            yy += len(qlines) * 18 + 44
        for ln, role in tlines:
            c.text(bx, yy, ln, 14, fg, role)
            yy += 24
        c.text(bx, yy + 8, ui(rng, k, ["♥ %d   回复   分享"], ["♥ %d   Reply   Share"]) % rng.randrange(0, 30), 12, grey, "chrome")
        y += h + 14
    # the side column
    sx = mx + mw + 24
    sw = c.w - sx - 26
    c.rect(sx, 100, sw, 136, (255, 255, 255), radius=6, outline=rule)
    c.text(sx + 16, 114, ui(rng, k, ["版主"], ["Moderators"]), 14, fg, "chrome", bold=True)
    for i, m in enumerate([d[4], d[1]]):
        face(c, sx + 16, 148 + i * 40, 26, m)
        c.text(sx + 52, 152 + i * 40, fit(c, m, 13, sw - 70), 13, fg, "meta")
    c.rect(sx, 252, sw, 134, (255, 255, 255), radius=6, outline=rule)
    c.text(sx + 16, 266, ui(rng, k, ["本周牌局"], ["This week at the club"]), 14, fg, "chrome", bold=True)
    lines_at(c, sx + 16, 298, pick(rng, k, ["周二 19:15 复式双人赛\n周四 19:30 桥牌之夜\n周六 14:00 新手答疑"],
                                  ["Tue 7:15pm duplicate pairs\nThu 7:30pm bridge night\nSat 2pm beginners' clinic"]), 13, fg, "meta", sw - 32)
    return c, k["truth"]


def cx_card_table_photo(rng, scale, fonts):
    """A card table photographed after the session on its baize: the printed pairs list with the players' names and
    the director's, a travelling score sheet, a bidding box, the table's number and a few cards left out, and a score
    card turned over with the request handwritten on its back to the designer, signed by the asker under it."""
    k = content192(rng, *novel.item(rng, PHOTO192), no_size=0.15)
    baize = rng.choice([(34, 100, 66), (28, 74, 110), (112, 40, 44)])
    c = Canvas(1040, 800, scale, baize, fonts)
    d = k["decoys"]
    for i in range(320):  # the cloth's nap
        x, y = rng.uniform(0, 1040), rng.uniform(0, 800)
        c.rect(x, y, rng.uniform(2, 6), 1, mix(baize, (0, 0, 0), rng.uniform(0.1, 0.3)))
    ink = (36, 36, 42)
    drop = mix(baize, (0, 0, 0), 0.4)
    club = pick(rng, k, *BRIDGE192)
    # the pairs list
    px, py, pw, ph = 44, 40, 420, 400
    c.rect(px + 5, py + 6, pw, ph, drop)
    c.rect(px, py, pw, ph, (252, 252, 250))
    c.text(px + 20, py + 18, fit(c, club, 15, pw - 40), 15, ink, "chrome", bold=True)
    c.text(px + 20, py + 44, ui(rng, k, ["周二复式双人赛 · 对阵表"], ["TUESDAY PAIRS - MOVEMENT"]), 12, ink, "chrome")
    names = [d[1], d[2], d[3], d[5]] + others192(rng, k, 8)
    rng.shuffle(names)
    amp = ui(rng, k, [" – "], [" & "])
    y = py + 78
    for side, start in ((ui(rng, k, ["南北"], ["N-S"]), 0), (ui(rng, k, ["东西"], ["E-W"]), 6)):
        c.text(px + 20, y, side, 13, ink, "chrome", bold=True)
        y += 24
        for j in range(3):
            a, b = names[start + 2 * j], names[start + 2 * j + 1]
            c.text(px + 20, y, str(j + 1 + start // 2), 13, ink, "meta")
            c.text(px + 48, y, fit(c, a + amp + b, 13, pw - 70), 13, ink, "meta")
            y += 26
        y += 10
    c.rect(px + 20, y + 4, pw - 40, 1, ink)
    c.text(px + 20, y + 16, ui(rng, k, ["裁判：{n}"], ["Director: {n}"]).format(n=d[4]), 13, ink, "meta")
    c.text(px + 20, y + 40, ui(rng, k, ["每轮 3 副 · 共 7 轮"], ["3 boards a round · 7 rounds"]), 12, ink, "chrome")
    # the travelling score sheet
    tx, ty, tw, th = 70, 560, 380, 190
    c.rect(tx + 4, ty + 5, tw, th, drop)
    c.rect(tx, ty, tw, th, (255, 252, 236))
    c.text(tx + 14, ty + 10, ui(rng, k, ["第 {n} 副"], ["BOARD {n}"]).format(n=rng.randrange(1, 22)), 14, ink, "chrome", bold=True)
    heads = ui(rng, k, [["南北", "东西", "定约", "庄", "墩", "得分"]], [["NS", "EW", "Contract", "By", "Tricks", "Score"]])
    cols = [14, 60, 106, 196, 236, 290]
    for xx, hd in zip(cols, heads):
        c.text(tx + xx, ty + 40, hd, 11, ink, "chrome", bold=True)
    c.rect(tx + 10, ty + 60, tw - 20, 1, ink)
    results = rng.sample([("4♠", "S", "10", "420"), ("4♠", "N", "11", "450"), ("3NT", "S", "9", "400"), ("4♠", "S", "9", "-50"),
                          ("5♦", "E", "11", "-400"), ("3♥", "W", "9", "-140"), ("2♠", "N", "8", "110")], 3)
    for r, result in enumerate(results):
        row = [str(r + 1), str(4 + r)] + list(result)
        for xx, cell in zip(cols, row):
            pen_text(c, HAND192, tx + xx, ty + 68 + r * 36, cell, 16, (30, 40, 120), "meta")
    # the score card, its back written on
    cx, cy, cw = 520, 54, 440
    written = in_pen(c, HAND192, wrap, asked(rng, k, joined=True), 20, cw - 76)
    ch = max(330, 200 + 36 * len(written))
    c.rect(cx + 6, cy + 8, cw, ch, drop)
    c.rect(cx, cy, cw, ch, (253, 253, 248))
    c.rect(cx + 14, cy + 14, cw - 28, ch - 28, None, outline=(214, 214, 206))
    c.text(cx + cw - 130, cy + ch - 40, ui(rng, k, ["组号 ____"], ["Pair No. ____"]), 11, (180, 180, 172), "chrome")
    pen = rng.choice([(30, 50, 140), (30, 30, 36)])
    pen_text(c, HAND192, cx + 30, cy + 30, pick(rng, k, ["给 {n}（设计）："], ["For {n} (design):"]).format(n=d[0]), 19, pen, "meta")
    y = cy + 74
    for ln in written:
        pen_text(c, HAND192, cx + 32 + rng.uniform(-3, 3), y + rng.uniform(-2, 2), ln, 20, pen, "body")
        y += 36
    pen_text(c, HAND192, cx + 32, y + 4, pick(rng, k, ["谢啦！"], ["Cheers, you're a star!"]), 19, pen, "meta")
    sign = "—— " + k["asker"]
    pen_text(c, HAND192, cx + cw - 40 - in_pen(c, HAND192, lambda c: c.width(sign, 20)), y + 46, sign, 20, pen, "sender")
    # the bidding box, the table's number and the cards left out
    bx, by = 540, 580
    c.rect(bx + 4, by + 5, 180, 150, drop, radius=6)
    c.rect(bx, by, 180, 150, (54, 58, 64), radius=6)
    for i in range(5):
        for j, col in enumerate(((46, 150, 80), (220, 50, 50), (60, 110, 200), (250, 250, 246))):
            c.rect(bx + 14 + j * 40, by + 16 + i * 25, 32, 18, mix(col, (0, 0, 0), 0.1 * i))
    c.rect(760, 600, 90, 110, (250, 250, 246), radius=4)
    c.text(786, 616, str(rng.randrange(1, 9)), 48, ink, "chrome", bold=True)
    c.text(774, 684, ui(rng, k, ["桌号"], ["TABLE"]), 12, ink, "chrome")
    for i, (rank, suit) in enumerate(deal(rng, 3)):
        playing_card(c, 880 + i * 30, 620 + (i % 2) * 14, 60, 86, rank, suit)
    photographed(c, rng)
    return c, k["truth"]


def cx_evening_invite(rng, scale, fonts):
    """A club evening's invite opened in a phone's calendar: the week's strip with the day picked, the event's title,
    time and room, its organiser (the asker) in a label and value row with her face, the invited with their answers
    (the phone's owner among them, awaiting), the notes with the request, the answer buttons at the foot. The event's
    own time is not the deadline."""
    k = content192(rng, *novel.item(rng, INVITE192))
    th = gen.THEMES[rng.choice(["white", "dark", "blue"])]
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey, rule, accent = th["text"], th["grey"], th["rule"], th["link"]
    d = k["decoys"]
    club = pick(rng, k, *CHESS192)
    gen.status_bar(c, th, rng)
    c.text(14, 40, ui(rng, k, ["< 11月"], ["< November"]), 15, accent, "chrome")
    c.text_right(c.w - 16, 40, ui(rng, k, ["编辑"], ["Edit"]), 15, accent, "chrome")
    days = ui(rng, k, [["一", "二", "三", "四", "五", "六", "日"]], [["M", "T", "W", "T", "F", "S", "S"]])
    pick_day = rng.randrange(7)
    for i, dn in enumerate(days):
        x = 18 + i * 52
        c.text(x + 14 - c.width(dn, 11) / 2, 72, dn, 11, grey, "chrome")
        num = str(10 + i)
        if i == pick_day:
            c.circle(x, 90, 30, accent)
        c.text(x + 15 - c.width(num, 15) / 2, 95, num, 15, (255, 255, 255) if i == pick_day else fg, "chrome")
    c.rect(0, 132, c.w, 1, rule)
    x, w = 18, c.w - 36
    y = 150
    c.rect(x, y + 4, 6, 50, accent, radius=3)
    title = capital(pick(rng, k, ["聊聊{d}", "{d}碰个头"], ["{d}: a quick chat", "Catch-up on the {d}"]).format(d=k["deliverable"]))
    y = lines_at(c, x + 18, y, title, 20, fg, "meta", w - 18, 1.3, bold=True) + 8
    weekday = ui(rng, k, [["周一", "周二", "周三", "周四", "周五", "周六", "周日"]],
                 [["Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"]])[pick_day]
    c.text(x + 18, y, ui(rng, k, ["11月{n}日 {w}"], ["{w} {n} November"]).format(n=10 + pick_day, w=weekday), 14, fg, "time")
    c.text(x + 18, y + 22, ui(rng, k, ["19:00 – 19:30"], ["7:00 – 7:30 PM"]), 14, grey, "time")
    y += 56
    c.text(x, y, fit(c, ui(rng, k, ["{c} · 二楼分析室"], ["{c} · upstairs analysis room"]).format(c=club), 14, w), 14, fg, "meta")
    c.text(x, y + 22, ui(rng, k, ["提醒：提前 15 分钟"], ["Reminder: 15 min before"]), 12, grey, "chrome")
    y += 56
    c.rect(x, y, w, 1, rule)
    y += 14
    c.text(x, y + 8, ui(rng, k, ["组织者"], ["Organiser"]), 13, grey, "chrome")
    face(c, x + 100, y, 32, k["asker"])
    c.text(x + 142, y + 7, fit(c, k["asker"], 15, w - 142), 15, fg, "sender")
    y += 48
    guests = [(d[0], ui(rng, k, ["我 · 待回复"], ["me · awaiting reply"])), (d[1], ui(rng, k, ["已接受"], ["accepted"])),
              (d[2], ui(rng, k, ["可能"], ["maybe"])), (d[4], ui(rng, k, ["已接受"], ["accepted"]))]
    c.text(x, y, ui(rng, k, ["受邀者（{n}）"], ["Invitees ({n})"]).format(n=len(guests)), 13, grey, "chrome")
    y += 26
    for who, ans in guests:
        face(c, x, y, 28, who)
        c.text(x + 40, y, fit(c, who, 14, w - 40), 14, fg, "meta")
        c.text(x + 40, y + 20, ans, 11, grey, "chrome")
        y += 42
    c.rect(x, y + 2, w, 1, rule)
    y += 16
    c.text(x, y, ui(rng, k, ["备注"], ["Notes"]), 13, grey, "chrome")
    y += 24
    note = pick(rng, k, ["上次理事会说好的事，见面前先写在这里：", "把要聊的先放这儿："], ["From the committee meeting, so it's written down:",
                                                                      "So we've got it before we meet:"])
    y = lines_at(c, x, y, note, 14, fg, "meta", w, 1.5)
    lines_at(c, x, y, asked(rng, k, joined=rng.random() < 0.5), 14, fg, "body", w, 1.55)
    c.rect(0, c.h - 70, c.w, 70, th["bar"])
    c.rect(0, c.h - 70, c.w, 1, rule)
    c.text(x, c.h - 58, ui(rng, k, ["参加？"], ["Going?"]), 12, grey, "chrome")
    for i, b in enumerate(ui(rng, k, [["接受", "可能", "拒绝"]], [["Accept", "Maybe", "Decline"]])):
        bx = x + i * ((w + 10) / 3)
        c.rect(bx, c.h - 38, (w + 10) / 3 - 10, 28, th["panel"], radius=14)
        c.text(bx + ((w + 10) / 3 - 10 - c.width(b, 13)) / 2, c.h - 32, b, 13, accent, "chrome")
    return c, k["truth"]


def cx_entry_response(rng, scale, fonts):
    """A form's response mailed to the designer and read on a phone: the mail from the forms service (no one's name),
    to the designer, then the answers: the name field holding the asker's, her club, her partner's or team-mate's
    name, what she needs designed, the size and the date in fields of their own, a note naming her captain; the
    form's owner in the footer. An empty answer shows as not filled in."""
    k = content192(rng, *novel.item(rng, FORM192), no_size=0.15, no_deadline=0.1)
    th = gen.THEMES[rng.choice(["white", "light", "dark"])]
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey, rule, accent = th["text"], th["grey"], th["rule"], th["link"]
    card = th["panel"] if th["panel"] != th["bg"] else mix(th["bg"], fg, 0.04)
    d = k["decoys"]
    club = pick(rng, k, *CHESS192 if rng.random() < 0.5 else BRIDGE192)
    gen.status_bar(c, th, rng)
    c.text(14, 40, ui(rng, k, ["< 收件箱"], ["< Inbox"]), 15, accent, "chrome")
    for i in range(3):
        c.rect(c.w - 104 + i * 32, 42, 16, 14, None, outline=accent)
    x, w = 16, c.w - 32
    form = ui(rng, k, ["俱乐部设计需求登记"], ["Club design request form"])
    y = lines_at(c, x, 76, ui(rng, k, ["新回复：{f}"], ["New response: {f}"]).format(f=form), 18, fg, "meta", w, 1.35, bold=True) + 6
    c.rect(x, y, 36, 36, accent, radius=8)
    c.rect(x + 9, y + 8, 18, 20, (255, 255, 255), radius=2)
    c.text(x + 48, y, ui(rng, k, ["表单来信"], ["Form receipts"]), 14, fg, "meta", bold=True)
    c.text_right(x + w, y + 1, ui(rng, k, ["21:14"], ["9:14 PM"]), 12, grey, "time")
    c.text(x + 48, y + 20, fit(c, ui(rng, k, ["发给 {n}"], ["to {n}"]).format(n=d[0]), 12, w - 48), 12, grey, "meta")
    y += 52
    c.text(x, y, ui(rng, k, ["你的表单收到一条新回复："], ["Your form has a new response:"]), 13, fg, "chrome")
    y += 28
    note = pick(rng, k, ["队长{n}会把队员名单发过来。", "上次也是{n}帮我们联系的。"],
                ["Our captain {n} will send the team list.", "{n} put us in touch last time."]).format(n=d[5])
    answers = [(ui(rng, k, ["你的姓名"], ["Your name"]), k["asker"], "sender"),
               (ui(rng, k, ["所在俱乐部"], ["Your club"]), club, "meta"),
               (ui(rng, k, ["搭档或队友"], ["Who do you play with?"]), d[3], "meta"),
               (ui(rng, k, ["想请设计做什么？"], ["What's the design job?"]), asked(rng, k, size=False, deadline=False), "body"),
               (ui(rng, k, ["尺寸"], ["Size"]), k["size_text"], "body"),
               (ui(rng, k, ["什么时候要？"], ["Needed by"]), due(k), "body"),
               (ui(rng, k, ["其他说明"], ["Anything else?"]), note, "meta")]
    rows = [(q, wrap(c, a, 14, w - 28) if a else [], role) for q, a, role in answers]
    bottom = y + 20 + sum(30 + 21 * max(1, len(lines)) for _, lines, _ in rows)
    c.rect(x, y, w, bottom - y, card, radius=10)
    y += 14
    for q, lines, role in rows:
        c.text(x + 14, y, q, 12, grey, "chrome")
        if lines:
            for j, ln in enumerate(lines):
                c.text(x + 14, y + 20 + j * 21, ln, 14, fg, role)
        else:
            c.text(x + 14, y + 20, ui(rng, k, ["（未填写）"], ["(not filled in)"]), 13, grey, "chrome")
        y += 30 + 21 * max(1, len(lines))
        if q != rows[-1][0]:
            c.rect(x + 14, y - 6, w - 28, 1, rule)
    y = bottom + 12
    c.rect(x, y, w, 36, accent, radius=18)
    label = ui(rng, k, ["查看全部回复"], ["See all responses"])
    c.text(x + (w - c.width(label, 14)) / 2, y + 9, label, 14, (255, 255, 255), "chrome")
    c.text(x, y + 48, fit(c, ui(rng, k, ["此表单由 {n} 创建"], ["This form was created by {n}"]).format(n=d[4]), 11, w), 11, grey, "meta")
    c.rect(0, c.h - 64, c.w, 64, th["bar"])
    c.rect(0, c.h - 64, c.w, 1, rule)
    for i, label in enumerate(ui(rng, k, [["回复", "转发", "归档", "删除"]], [["Reply", "Forward", "Archive", "Delete"]])):
        c.text(24 + i * 92, c.h - 48, label, 13, accent, "chrome")
    c.rect((c.w - 134) / 2, c.h - 12, 134, 5, fg, radius=3)
    return c, k["truth"]


def cx_analysis_share(rng, scale, fonts):
    """A chess analysis board on a desktop: the game's position with the evaluation bar, the players (a club game's
    white and black) and the event over the move list, the engine's line; the signed-in user at the top; the desktop's
    notifications stacked over the lower right: a member's chat message, the asker's "shared a file with you" with
    her note holding the request, a club night's reminder with its organiser."""
    k = content192(rng, *novel.item(rng, BOARD192))
    c = Canvas(1360, 820, scale, (40, 42, 46), fonts)
    dark_ui = rng.random() < 0.5
    if dark_ui:
        bg, pane, fg, grey, rule = (38, 36, 34), (48, 46, 44), (226, 224, 220), (150, 146, 140), (70, 68, 64)
    else:
        bg, pane, fg, grey, rule = (236, 234, 230), (250, 249, 247), (34, 34, 36), (110, 110, 114), (214, 212, 208)
    c.rect(0, 0, c.w, c.h, bg)
    d = k["decoys"]
    me = d[0]
    accent = rng.choice([(110, 160, 60), (60, 130, 210), (200, 120, 40)])
    c.rect(0, 0, c.w, 46, pane)
    c.rect(0, 46, c.w, 1, rule)
    c.text(18, 12, ui(rng, k, ["弈析"], ["Boardsight"]), 17, fg, "chrome", bold=True)
    c.text(150, 15, ui(rng, k, ["对局   分析   题库   棋谱库"], ["Play   Analysis   Puzzles   Database"]), 13, grey, "chrome")
    face(c, c.w - 44, 8, 30, me)
    c.text_right(c.w - 54, 14, me, 13, fg, "meta")
    # the board
    s = 84
    bx, by = 70, 70
    light, dark = rng.choice([((240, 217, 181), (181, 136, 99)), ((238, 238, 210), (118, 150, 86)), ((222, 227, 230), (140, 162, 173))])
    chess_board(c, bx, by, s, game_men(rng), light, dark, coords=grey)
    ev = rng.uniform(-2.4, 2.4)
    c.rect(bx - 40, by, 18, 8 * s, (40, 40, 40))
    c.rect(bx - 40, by + 4 * s - ev * 40, 18, 4 * s + ev * 40, (245, 245, 245))
    c.text(bx - 44, by + 8 * s + 4, "%+.1f" % ev, 11, fg, "meta")
    # the game
    px = bx + 8 * s + 40
    pw = c.w - px - 20
    c.rect(px, 64, pw, c.h - 84, pane, radius=6)
    white_p, black_p = d[3], d[4]
    event = ui(rng, k, ["俱乐部冠军赛 · 第{r}轮"], ["Club championship · round {r}"]).format(r=rng.randrange(2, 8))
    c.text(px + 18, 80, event, 13, grey, "meta")
    for i, (who, colour) in enumerate(((white_p, (250, 250, 250)), (black_p, (20, 20, 20)))):
        c.rect(px + 18, 110 + i * 30, 14, 14, colour, radius=3, outline=grey)
        c.text(px + 42, 107 + i * 30, fit(c, "%s (%d)" % (who, rng.randrange(1500, 2300)), 14, pw - 70), 14, fg, "meta", bold=True)
    c.rect(px + 18, 176, pw - 36, 1, rule)
    engine = ui(rng, k, ["引擎 深度 {n}：{e:+.1f}"], ["Engine depth {n}: {e:+.1f}"]).format(n=rng.randrange(18, 34), e=ev)
    c.text(px + 18, 188, engine, 12, accent, "meta")
    moves = ["e4 c5", "Nf3 d6", "d4 cxd4", "Nxd4 Nf6", "Nc3 a6", "Be3 e5", "Nb3 Be6", "f3 Be7", "Qd2 O-O", "O-O-O Nbd7", "g4 b5",
             "g5 b4", "Ne2 Ne8", "f4 a5", "f5 a4"]
    y = 218
    for i, mv in enumerate(moves):
        if y > c.h - 40:
            break
        a, b = mv.split()
        c.text(px + 18, y, "%d." % (i + 1), 13, grey, "chrome")
        c.text(px + 62, y, a, 13, fg, "chrome")
        c.text(px + 150, y, b, 13, fg, "chrome")
        y += 26
    # the notifications
    nx, nw = c.w - 410, 390
    y = 330
    card, cfg, cgrey = (252, 252, 253), (24, 26, 30), (100, 104, 112)

    chat = (ui(rng, k, ["棋友圈"], ["Clubline"]), ui(rng, k, ["刚刚"], ["now"]), d[2],
            [fit(c, pick(rng, k, CHESS_TALK192, EN_CHESS_TALK192), 13, nw - 28)], "meta", (), False)
    verb = ui(rng, k, ["{n} 共享给你一个文件"], ["{n} shared a file with you"]).format(n=k["asker"])
    doc = pick(rng, k, ["{d}_素材.zip", "{d}_参考图.pdf"], ["{d} (reference).zip", "{d} - photos.pdf"]).format(d=k["deliverable"])
    shared = (ui(rng, k, ["云盘"], ["Drive"]), ui(rng, k, ["5分钟前"], ["5m ago"]), verb,
              [fit(c, doc, 13, nw - 28)] + wrap(c, asked(rng, k, joined=True), 13, nw - 28), "body",
              tuple(ui(rng, k, [["打开", "稍后"]], [["Open", "Later"]])), True)
    night = (ui(rng, k, ["日历"], ["Calendar"]), ui(rng, k, ["19:30"], ["7:30 PM"]),
             ui(rng, k, ["俱乐部快棋夜 19:30"], ["Club blitz night, 7:30 PM"]),
             [fit(c, ui(rng, k, ["组织者：{n}"], ["Organiser: {n}"]).format(n=d[1]), 13, nw - 28)], "meta", (), False)
    stack = [chat, shared, night]
    note_stack(c, rng, k, nx, y, nw, stack, (card, cfg, cgrey), (120, 120, 124))
    return c, k["truth"]


LOOKS192 = {name[3:]: f for name, f in globals().items() if name.startswith("cx_")}


if __name__ == "__main__":
    novel.main_of(LOOKS192, "novel192.")
