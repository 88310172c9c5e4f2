#!/usr/bin/python3 -B
"""A two-hundred-and-eighteenth group of screens, all from darts leagues and pub quiz teams (a darts team's group
chat on a phone with the league's result card and a photo of the board in it, the league secretary's webmail in a
browser open on a conversation with the brewery's earlier mails folded above the newest, the league's admin system
with a design request's drawer open over the fixtures, the quiz league committee's board with one card
open, a quiz round's answer sheet photographed on a pub table with a beer mat written on beside it, a calendar's
page for the quiz captains' meeting with its guests and agenda, a darts scoring app on a tablet with messages
popping up over the game, a captains' meeting recorded on a phone with its transcript by speaker), with names,
deliverables, asks, sizes, deadlines, labels and chatter of their own.

For evaluation only: these looks and this vocabulary are never trained or
tuned on, so the score on them is a check of how far the engine reads screens
it was not fitted to. Keep this file out of every training command; score
the set once.

  /usr/bin/python3 -B novel218.py --out DIR [--seed novel218] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel218.<look>", held out), so score.py reads the set
unchanged.
"""

from PIL import Image, ImageDraw

import gen
import novel
from draw import Canvas
from novel import asked, capital, chip, dash, due, face, lines_at, mix, pick, wrap
from novel5 import fit, ui
from novel16 import chat_end, chat_feed, face_rows, in_pen, named, pen_text, photographed
from novel118 import spoken
from novel130 import hide_under
from novel157 import said_line
from novel160 import line, poly
from novel186 import chevron
from novel212 import chevrons, pin

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

COMMON218 = "冯韩唐宋魏许汪姚"
RARE218 = "厉詹"
GIVEN218 = ["准熙", "博韬", "悟言", "捷羽", "智邈", "锐准", "闻博", "知晗", "靖羽", "思捷", "翊准", "启闻", "镖然"]
EN_FIRST218 = ["Willemijn", "Mirjam", "Gijs", "Dirkje", "Evert", "Klaasje", "Pieternel", "Brechtje", "Stijn", "Ruud"]
EN_LAST218 = ["Shotbolt", "Tankard", "Bowcher", "Tapping", "Alsop", "Brewin", "Throssell", "Flitcroft", "Gillibrand", "Clatworthy"]
PINYIN218 = ["Feng Zhunxi", "Han Jingyu", "Tang Botao", "Song Wuyan", "Wei Qiwen", "Xu Sijie"]

ASKS218 = ["想请设计帮咱们队弄个{d}", "{d}这活儿想甩给设计，行不", "队里举手表决了，要个{d}，设计给搭把手", "求设计老师给做个{d}"]
EN_ASKS218 = ["Could design chalk up a {d} for the lads?", "Any chance design could sort us out a {d}?",
              "The team would love a {d}, if design has a minute", "Our {d} needs a designer's eye, any takers?"]
# banners behind the oche are measured large, mats, flights and plates small, shirts by their print, handbooks and
# sheets as pages, posts and the pub's screen in pixels
LARGE218 = ([("宽2.35米 高0.82米", "2.35m×0.82m"), ("170×45厘米", "170cm×45cm"), ("1640×430mm", "1640mm×430mm"), ("A2 贴在镖盘边", "A2")],
            [("2.35 m across, 0.82 m tall", "2.35m×0.82m"), ("170 x 45 cm", "170cm×45cm"), ("1640 x 430 mm", "1640mm×430mm"),
             ("A2, pinned up by the board", "A2")])
SMALL218 = ([("93×93毫米", "93mm×93mm"), ("A7 口袋卡", "A7"), ("6.3×8.8cm", "6.3cm×8.8cm"), ("51×89毫米", "51mm×89mm")],
            [("93 x 93 mm", "93mm×93mm"), ("A7, pocket-sized", "A7"), ("6.3 by 8.8 cm", "6.3cm×8.8cm")])
SHIRT218 = ([("30×38厘米 背印", "30cm×38cm"), ("9×9cm 胸标", "9cm×9cm"), ("A3 背印", "A3")],
            [("30 x 38 cm across the back", "30cm×38cm"), ("9 x 9 cm on the chest", "9cm×9cm"), ("A3 on the back", "A3")])
PAGE218 = ([("A4 横版 双面", "A4"), ("A5 折成四个面", "A5"), ("103×213毫米", "103mm×213mm")],
           [("A4 landscape, both sides", "A4"), ("A5, folded into four panels", "A5"), ("103 x 213 mm", "103mm×213mm")])
SLIDES218 = ([("1920*1080 投屏", "1920×1080"), ("2560*1440 大屏", "2560×1440")],
             [("1920 x 1080 for the pub telly", "1920×1080"), ("2560 by 1440 for the projector", "2560×1440")])
SCREEN218 = ([("1200*1550 竖图", "1200×1550"), ("1580*540 横图", "1580×540"), ("1920*1080 投屏", "1920×1080")],
             [("1200 x 1550 px", "1200×1550"), ("1580 by 540, for the page header", "1580×540"),
              ("1920 x 1080 for the pub telly", "1920×1080")])
# what each look's asker is most likely to want, each with the sizes it is measured in
CHAT218 = [(("队服背后印花", "背后印花"), ("shirt back print for the team", "shirt back print"), [SHIRT218]),
           (("队标镖翼", "镖翼"), ("set of team dart flights", "dart flights"), [SMALL218]),
           (("客场之夜海报", "客场之夜"), ("away night poster", "away night poster"), [SCREEN218, LARGE218])]
MAIL218 = [(("啤酒厂赞助镖道背板", "镖道背板"), ("sponsor's backdrop for the oche", "backdrop for the oche"), [LARGE218]),
           (("联赛赞助杯垫", "赞助杯垫"), ("league beer mat with the sponsor on", "beer mat"), [SMALL218]),
           (("联赛赛季小册", "赛季小册"), ("season handbook", "season handbook"), [PAGE218])]
ADMIN218 = [(("总决赛海报", "总决赛海报"), ("league final poster", "league final poster"), [LARGE218, SCREEN218]),
            (("赛程卡", "赛程卡"), ("pocket fixtures card", "fixtures card"), [SMALL218, PAGE218]),
            (("年度冠军奖状", "冠军奖状"), ("league winners' certificate", "winners' certificate"), [PAGE218])]
BOARD218 = [(("图片轮答题纸", "图片轮"), ("picture round sheet", "picture round"), [PAGE218]),
            (("问答夜社媒预告图", "社媒预告图"), ("quiz night teaser for social", "teaser"), [SCREEN218]),
            (("队伍桌牌", "队伍桌牌"), ("set of team table numbers", "table numbers"), [SMALL218])]
MAT218 = [(("问答决赛队衫", "决赛队衫"), ("quiz final team T-shirt", "team T-shirt"), [SHIRT218]),
          (("慈善问答夜海报", "慈善问答夜"), ("charity quiz poster", "charity quiz"), [LARGE218]),
          (("奖杯刻字牌", "刻字牌"), ("trophy engraving plate", "engraving plate"), [SMALL218])]
INVITE218 = [(("问答联赛开季海报", "开季海报"), ("quiz league opening night poster", "opening night poster"), [LARGE218, SCREEN218]),
             (("出题人幻灯片模板", "幻灯片模板"), ("quizmaster's slide template", "slide template"), [SLIDES218]),
             (("赛季积分一览图", "积分一览图"), ("league table graphic", "league table graphic"), [SCREEN218])]
TABLET218 = [(("比赛直播比分条", "比分条"), ("score bar for the stream", "score bar"), [SLIDES218]),
             (("选手出场画面", "出场画面"), ("players' walk-on screen", "walk-on screen"), [SLIDES218]),
             (("选手资料卡", "资料卡"), ("player profile card", "profile card"), [SMALL218, SCREEN218])]
MEMO218 = [(("联赛规则卡", "规则卡"), ("league rules card", "rules card"), [SMALL218, PAGE218]),
           (("镖队招人海报", "招人海报"), ("players wanted poster", "players wanted"), [LARGE218, SCREEN218]),
           (("颁奖晚宴菜单", "晚宴菜单"), ("presentation night menu", "presentation night menu"), [PAGE218])]

SIZE_FORMS218 = ["尺寸咱定成{s}", "按这个尺寸：{s}", "{s}，可别弄反了"]
EN_SIZE_FORMS218 = ["spot on at {s}", "the size to chalk down is {s}", "sized like so: {s}"]
DEADLINES218 = [("周四联赛开打前", "周四联赛开打"), ("4月24日晚上八点前", "4月24日晚上八点"), ("季后赛决赛夜前", "季后赛决赛夜"),
                ("下周二问答夜前", "下周二问答夜"), ("啤酒厂签约前", "啤酒厂签约"), ("新赛季抽签会前", "新赛季抽签会")]
EN_DEADLINES218 = [("before Thursday's league night", "Thursday's league night"), ("by 8pm on the 24th", "8pm on the 24th"),
                   ("ahead of finals night", "finals night"), ("before next Tuesday's quiz", "next Tuesday's quiz"),
                   ("before the brewery signs", "brewery signs"), ("by the new season's draw", "new season's draw")]
DEADLINE_FORMS218 = ["{t}得攥在手里", "{t}传过来就行", "{t}能赶出来最好"]
EN_DEADLINE_FORMS218 = ["up on the board {t}", "have it up {t}", "chalked up and done {t}"]
CHATTER218 = ["左边那块镖盘该转一转了", "谁又把计分粉笔拿走了", "老板说周五扎啤买二送一", "客队说要晚半小时到", "上周那道首都题还在申诉"]
EN_CHATTER218 = ["The left-hand board wants turning round", "Someone's walked off with the chalk again",
                 "Landlord says two-for-one on pints Friday", "Away lot reckon they'll turn up late, traffic on the bypass",
                 "Last week's capitals question is still under appeal"]
ACKS218 = ["好，把你们的队标文件发我", "收到，周末前先出一版", "行，我照着队服的配色来", "没问题，外号怎么写谁来核对？"]
EN_ACKS218 = ["Happy to, send me the team logo file", "Give me till the weekend for a first go", "I'll work off the shirt colours",
              "Will do, can someone check the nicknames?"]


person218 = novel.person_of(EN_FIRST218, EN_LAST218, PINYIN218, ["Feng", "Han", "Tang"], RARE218, COMMON218, GIVEN218,
                            rare_share=0.02)


WORDS218 = dict(person=person218, asks=(ASKS218, EN_ASKS218), deadlines=(DEADLINES218, EN_DEADLINES218),
                size_forms=(SIZE_FORMS218, EN_SIZE_FORMS218), deadline_forms=(DEADLINE_FORMS218, EN_DEADLINE_FORMS218),
                mend=novel.as_written)


content218 = novel.content_of(WORDS218, EN_FIRST218, EN_LAST218)


def when218(rng, k):
    return ui(rng, k, ["刚刚", "6分钟前", "21:52", "昨天 23:07"], ["just now", "6 min ago", "9:52 PM", "Yesterday 11:07 PM"])


def others218(rng, k, n):
    """n more people of the screen (players, quizmasters, landlords) who are neither the asker nor a decoy."""
    return novel.others(rng, k, n, person218)


BIRO218 = ("/usr/share/fonts/opentype/noto/NotoSansCJK-DemiLight.ttc", 2, "/usr/share/fonts/opentype/noto/NotoSansCJK-DemiLight.ttc", 2)
MARKER218 = ("/usr/share/fonts/opentype/noto/NotoSerifCJK-Black.ttc", 2, "/usr/share/fonts/opentype/noto/NotoSerifCJK-Black.ttc", 2)
PUBS218 = (["老码头酒馆", "红砖仓酒吧", "北巷啤酒屋", "铁锚酒馆", "钟楼小馆"],
           ["The Drovers Arms", "The Cooper's Rest", "The Old Malthouse", "The Anchor & Hope", "The Clock House"])
TEAMS218 = (["三倍二十", "靶心小分队", "一百八", "双倍出局", "钨钢帮", "老码头A队", "红砖仓B队", "北巷镖客"],
            ["Treble Top", "The Tungsten Lot", "Double Out", "Bag o' Nuts", "Drovers A", "Cooper's B", "Malthouse Arrows",
             "The Shanghai Six"])
QUIZ_TEAMS218 = (["冷知识研究所", "都答队", "蒙对算赢", "抢答不排队"], ["Know-It-Ales", "Quizzly Bears", "Ale-Informed", "Pint of Order"])
LEAGUE218 = (["城西酒馆飞镖联赛", "江北飞镖联盟"], ["Ashgrove & District Darts League", "Tanners Vale Darts League"])
LEAGUE_MAIL218 = {"城西酒馆飞镖联赛": "chengxi-feibiao.cn", "江北飞镖联盟": "jiangbei-darts.cn",
                  "Ashgrove & District Darts League": "ashgrovedarts.org.uk", "Tanners Vale Darts League": "tannersvaledl.co.uk"}
QUIZ218 = (["周二酒馆问答联赛", "老城区知识竞猜联赛"], ["Tuesday Pub Quiz League", "Eastgate Quiz League"])
BREWERY218 = (["麦仓精酿", "三口井啤酒厂"], ["Hopyard Row Brewery", "Three Wells Ales"])
# a remaining score and the way out the scoring app shows for it
CHECKOUTS218 = [(141, "T20 T19 D12"), (121, "T20 T11 D14"), (100, "T20 D20"), (87, "T17 D18"), (64, "T16 D8"), (40, "D20"),
                (36, "D18"), (170, "T20 T20 Bull")]
# a quiz round's topic and the answers a team writes down for it
ROUNDS218 = ([("音乐", ["巴赫", "贝多芬", "钢琴", "大提琴", "莫扎特", "小号", "七", "肖邦", "二胡", "琵琶"]),
              ("地理", ["长江", "挪威", "利马", "珠峰", "堪培拉", "多瑙河", "冰岛", "渥太华", "撒哈拉", "秘鲁"]),
              ("体育", ["1966", "十一", "斯诺克", "九", "冰壶", "十", "赛艇", "十五", "标枪", "乒乓"]),
              ("影视", ["黑白", "1977", "巴黎", "奥斯卡", "三", "罗马", "威尼斯", "十二", "默片", "戛纳"])],
             [("MUSIC", ["Bach", "Vivaldi", "Piano", "1969", "Cello", "Mozart", "Trumpet", "Seven", "Liverpool", "Oboe"]),
              ("GEOGRAPHY", ["Nile", "Norway", "Lima", "Everest", "Canberra", "Danube", "Iceland", "Ottawa", "Sahara", "Peru"]),
              ("SPORT", ["1966", "Eleven", "Snooker", "Nine", "Curling", "Ten", "Rowing", "Fifteen", "Javelin", "Squash"]),
              ("FILM & TV", ["Black and white", "1977", "Paris", "Three", "Rome", "Scotland", "Twelve", "Silent", "Venice", "Oscar"])])
RED, GREEN, BLACK, CREAM = (200, 40, 44), (30, 120, 70), (24, 24, 26), (236, 226, 196)


# ---------------------------------------------------------------- what the trade's pictures are drawn with

def dartboard(c, x, y, d, surround=(28, 26, 26)):
    """A dartboard: the black surround, twenty segments in black and cream, the doubles and trebles in red and
    green, the bull; 20 at the top."""
    cx, cy = x + d / 2, y + d / 2
    c.circle(x, y, d, surround)
    r = d * 0.4
    for radius, scoring in ((r, True), (r * 0.95, False), (r * 0.63, True), (r * 0.58, False)):
        box = [c.px(cx - radius), c.px(cy - radius), c.px(cx + radius), c.px(cy + radius)]
        for i in range(20):
            start = -99 + i * 18
            colour = (RED if i % 2 == 0 else GREEN) if scoring else (BLACK if i % 2 == 0 else CREAM)
            c.draw.pieslice(box, start, start + 18, fill=colour)
    c.circle(cx - d * 0.04, cy - d * 0.04, d * 0.08, GREEN)
    c.circle(cx - d * 0.016, cy - d * 0.016, d * 0.032, RED)


def dart(c, x, y, colour):
    """A dart in the board: its barrel out towards the thrower and its flight at the end."""
    line(c, [(x, y), (x + 12, y - 16)], (160, 160, 168), 3)
    line(c, [(x + 12, y - 16), (x + 18, y - 24)], (60, 60, 66), 2)
    poly(c, [(x + 18, y - 24), (x + 30, y - 38), (x + 10, y - 36)], colour)


def reload(c, x, y, d, colour):
    """A circling arrow in x, y's d-pixel box, drawn: a reload or a skip button; not every case's font has the mark."""
    c.draw.arc([c.px(x), c.px(y), c.px(x + d), c.px(y + d)], -60, 250, fill=colour, width=max(1, c.px(1.6)))
    poly(c, [(x + d * 0.78, y - d * 0.02), (x + d * 1.02, y + d * 0.28), (x + d * 0.7, y + d * 0.34)], colour)


def bell(c, x, y, colour):
    """A reminder's bell in x, y's 16-pixel box."""
    c.circle(x + 2, y + 1, 12, colour)
    c.rect(x + 2, y + 7, 12, 6, colour)
    c.rect(x, y + 12, 16, 2, colour)
    c.circle(x + 6, y + 13, 4, colour)


def pint(c, x, y, d, beer):
    """A pint seen from above: the glass's rim, a ring of beer and the head."""
    c.circle(x - 5, y - 5, d + 10, (214, 218, 220))
    c.circle(x, y, d, beer)
    c.circle(x + d * 0.1, y + d * 0.1, d * 0.8, mix(beer, (255, 248, 232), 0.8))


def scrolled(c, rng, k, th, feed, items, title, top=86):
    """chat_end() with the feed scrolled up under the title bar as far as the newest message needs, rather than the
    oldest messages dropped whole: only while the asker's first message would go under the bar are the oldest
    dropped. Then the status and title bars over the top; what they cover, or what went above them, is dropped from
    the screen's texts."""
    def end(its, y):
        return feed(Canvas(c.w, 3000, 1, th["bg"], c.fonts_spec), its, y)
    while True:
        over = end(items, top) - (c.h - 64)
        y0 = top - over - 1 if over > 0 else top  # a pixel to spare, so chat_end() drops nothing more
        mine = next(i for i, it in enumerate(items) if it[0] == k["asker"])
        if mine == 0 or end(items[:mine], y0) >= top:
            break
        items.pop(0)
    chat_end(c, rng, k, th, feed, items, top=y0)
    hide_under(c, 0, -4000, c.w, 4000 + 73)
    gen.status_bar(c, th, rng)
    gen.title_bar(c, th, rng, 28, title, "chrome")


# ---------------------------------------------------------------- looks

def cx_team_chat(rng, scale, fonts):
    """A darts team's group chat on a phone: the captain @-mentioning a player about tonight's order, the league app's
    result card another shares in, chatter, then the asker (her name over her bubbles), a photo of the board now and
    then, and the request; a team-mate answers quoting her; the phone's owner writes on the right, unnamed. The oldest
    messages scroll away when the request would not fit."""
    k = content218(rng, *novel.item(rng, CHAT218))
    _, th = gen.theme(rng)
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey = th["text"], th["grey"]
    d = k["decoys"]
    team = pick(rng, k, TEAMS218[0][:3], TEAMS218[1][:3])
    league = pick(rng, k, *LEAGUE218)
    title = ui(rng, k, ["{t}镖队(%d)"], ["{t} darts (%d)"]).format(t=team) % rng.randrange(8, 22)
    pieces = asked(rng, k, joined=rng.random() < 0.5).split("\n")
    home, away = rng.sample(PUBS218[1] if k["english"] else PUBS218[0], 2)
    ours, theirs = rng.choice([(7, 5), (8, 4), (5, 7), (6, 6), (9, 3)])
    stars = others218(rng, k, 2)
    week = rng.randrange(9, 19)
    throws = [(rng.uniform(100, 140), rng.uniform(30, 90)) for _ in range(3)]  # where the photo's darts landed
    flights = rng.choice([(40, 120, 200), (230, 200, 40), (220, 60, 60)])
    items = [("time", ui(rng, k, ["周四 18:06"], ["Thu 6:06 PM"]), "time"),
             (d[1], "@%s %s" % (d[2], pick(rng, k, ["今晚你打第一盘，七点半到", "你的镖记得带，上回借我的还没还"],
                                            ["you're throwing first tonight, be there half seven",
                                             "bring your own arrows, you've still got mine"])), "meta"),
             (d[4], "result", "meta"),
             (d[2], pick(rng, k, CHATTER218, EN_CHATTER218), "meta"),
             ("time", when218(rng, k), "time")]
    if rng.random() < 0.6:
        items.append((k["asker"], "board", "meta"))
    items.append((k["asker"], pick(rng, k, ["别的队都有像样的东西了，就咱们还凑合着", "上赛季那套是我在停车场拿手机拼的"],
                                   ["Every other team in the league has proper stuff now",
                                    "Last season's was me on my phone in the car park"]), "meta"))
    items += [(k["asker"], p, "body") for p in pieces]
    items.append((d[3], ui(rng, k, ["「{n}：{q}」\n"], ["\"{n}: {q}\"\n"]).format(n=k["asker"], q=fit(c, pieces[0], 11, 150))
                  + pick(rng, k, ACKS218, EN_ACKS218), "quote"))
    items.append(("me", pick(rng, k, ["交给我，明晚比赛前给你们看", "行，我下班路上先画个草稿"],
                             ["Leave it with me, you'll see it before the match", "I'll sketch one on the bus home"]), "meta"))

    def photo(c, name, text, role, y):
        wall = (120, 40, 36)  # the pub's red wall behind the board
        c.rect(56, y, 180, 132, wall, radius=6)
        c.rect(56, y + 120, 180, 12, mix(wall, (0, 0, 0), 0.4), radius=6)
        dartboard(c, 88, y + 6, 116)
        for dx, dy in throws:
            dart(c, 56 + dx, y + dy, flights)
        return y + 144

    def result(c, name, text, role, y):
        w, h = 262, 156
        c.rect(56, y, w, h, th["other"], radius=8)
        c.rect(56, y, w, 30, mix(th["other"], th["accent"], 0.25), radius=8)
        c.text(68, y + 7, ui(rng, k, ["联赛结果 · 第{n}轮"], ["League result · Week {n}"]).format(n=week), 12, fg, "chrome", bold=True)
        for j, (side, score, other) in enumerate(((home, ours, theirs), (away, theirs, ours))):
            yy = y + 38 + j * 24
            c.text(68, yy, fit(c, side, 14, w - 70), 14, fg, "meta", bold=score > other)
            c.text_right(56 + w - 14, yy - 1, str(score), 16, fg, "meta", bold=True)
        c.rect(68, y + 90, w - 24, 1, mix(th["other"], fg, 0.12))
        c.text(68, y + 96, fit(c, ui(rng, k, ["180满分：{a}"], ["180s: {a}"]).format(a=stars[0]), 12, w - 24), 12, grey, "meta")
        c.text(68, y + 114, fit(c, ui(rng, k, ["最高收镖 {n}：{b}"], ["High checkout {n}: {b}"]).format(n=rng.choice([104, 121, 132, 96]),
                                                                                        b=stars[1]), 12, w - 24), 12, grey, "meta")
        c.text(68, y + h - 22, fit(c, league, 11, w - 24), 11, grey, "chrome")
        return y + h + 12

    def feed(c, items, y):
        return chat_feed(c, items, y, th, d[0], k["asker"], special={"board": photo, "result": result})

    scrolled(c, rng, k, th, feed, items, fit(c, title, 17, 270))
    return c, k["truth"]


def cx_league_webmail(rng, scale, fonts):
    """The league secretary's webmail in a browser, open on a conversation: the brewery's mail and the chair's answer
    folded above, each with its sender and first words, and the newest, the asker's, open: From (her) with her
    address, to the designer (signed in) and a copy to the treasurer, her note with the request and her signature;
    the brewery's logo pack attached, the reply buttons under it."""
    k = content218(rng, *novel.item(rng, MAIL218), no_size=0.1)
    c = Canvas(1280, 800, scale, (255, 255, 255), fonts)
    fg, grey, rule = (32, 33, 36), (95, 99, 104), (226, 228, 232)
    accent = rng.choice([(11, 87, 208), (180, 50, 40), (20, 120, 90)])
    d = k["decoys"]
    me, rep, chair, treasurer = d[0], d[3], d[1], d[2]
    league = pick(rng, k, *LEAGUE218)
    brewery = pick(rng, k, *BREWERY218)
    domain = LEAGUE_MAIL218[league]
    # the browser
    c.rect(0, 0, c.w, 40, (222, 225, 230))
    c.rect(10, 6, 280, 34, (255, 255, 255), radius=8)
    c.rect(22, 16, 14, 14, accent, radius=3)
    tab = ui(rng, k, ["收件箱 ({n}) - sheji@{m}"], ["Inbox ({n}) - design@{m}"]).format(n=rng.randrange(3, 40), m=domain)
    c.text(44, 14, fit(c, tab, 12, 230), 12, fg, "chrome")
    c.text(300, 12, "+", 16, grey, "chrome")
    c.rect(0, 40, c.w, 42, (255, 255, 255))
    chevrons(c, 18, 54, grey)
    reload(c, 66, 53, 15, grey)
    c.rect(110, 46, 760, 30, (241, 243, 244), radius=15)
    c.text(130, 52, "mail.%s/#inbox/%x" % (domain, rng.randrange(16 ** 9, 16 ** 10)), 13, grey, "chrome")
    c.rect(0, 82, c.w, 1, rule)
    # the mail's own bar
    c.rect(0, 83, c.w, 58, (246, 248, 252))
    c.text(24, 99, ui(rng, k, ["邮件"], ["Mail"]), 20, accent, "chrome", bold=True)
    c.rect(250, 93, 620, 38, (234, 238, 245), radius=19)
    c.text(280, 103, ui(rng, k, ["搜索邮件"], ["Search mail"]), 14, grey, "chrome")
    face(c, c.w - 50, 96, 32, me)
    c.text_right(c.w - 60, 103, me, 13, fg, "meta")
    # the folders
    c.rect(0, 141, 230, c.h - 141, (246, 248, 252))
    c.rect(16, 156, 130, 48, mix((255, 255, 255), accent, 0.2), radius=16)
    c.text(40, 170, ui(rng, k, ["写邮件"], ["Compose"]), 14, fg, "chrome")
    folders = ui(rng, k, [["收件箱", "已加星标", "已发送", "草稿", "联赛事务", "赞助"]], [["Inbox", "Starred", "Sent", "Drafts", "League", "Sponsors"]])
    for i, f in enumerate(folders):
        if i == 0:
            c.rect(0, 222, 218, 32, mix((255, 255, 255), accent, 0.15), radius=16)
        c.text(32, 228 + i * 38 + (18 if i >= 4 else 0), f, 14, fg, "chrome", bold=i == 0)
    c.text(32, 380, ui(rng, k, ["标签"], ["Labels"]), 12, grey, "chrome")
    # the conversation
    x = 262
    w = c.w - x - 40
    subject = capital(pick(rng, k, ["{b}赞助：{d}", "关于{d}"], ["{b} deal: the {d}", "Re: the {d}"]).format(b=brewery, d=k["deliverable"]))
    c.text(x, 160, fit(c, subject, 20, w - 120), 20, fg, "meta")
    sw = min(c.width(subject, 20), w - 120)
    chip(c, x + sw + 12, 164, ui(rng, k, ["赞助"], ["Sponsors"]), 11, grey, (232, 234, 237), "chrome")
    folded = [(rep, pick(rng, k, ["合同我们这边签好了，物料上的标志请用附件里的新版……", "感谢联赛的支持，新赛季第一笔赞助款下周转过去……"],
                         ["We've signed our side. Please use the new logo from the attached pack on anything printed…",
                          "Thanks for having us on board; the first payment goes across next week…"]),
               ui(rng, k, ["4月14日"], ["14 Apr"])),
              (chair, pick(rng, k, ["好的，物料的事我让秘书跟进。", "太好了，各队队长我来通知。"],
                           ["Brilliant, I'll get our secretary onto the printed bits.", "Great news, I'll tell the captains."]),
               ui(rng, k, ["4月15日"], ["15 Apr"])),
              (rep, pick(rng, k, ["标志包在附件里，有问题随时找我。", "新版标志发过来了，印的时候注意别拉伸。"],
                         ["Logo pack attached as promised, shout with any questions.",
                          "Here's the new logo; please don't stretch it when it's printed."]),
               ui(rng, k, ["4月15日"], ["15 Apr"]))]
    y = 204
    for who, snippet, when in folded:
        c.rect(x, y, w, 1, rule)
        face(c, x + 4, y + 14, 32, who)
        c.text(x + 48, y + 12, fit(c, who, 14, 200), 14, fg, "meta", bold=True)
        c.text(x + 48, y + 32, fit(c, snippet, 13, w - 200), 13, grey, "meta")
        c.text_right(x + w, y + 12, when, 12, grey, "time")
        y += 60
    c.rect(x, y, w, 1, rule)
    y += 18
    # the newest, open
    local = rng.choice(["mishu", "saicheng"]) if not k["english"] else rng.choice(["secretary", "fixtures"])
    face(c, x + 4, y, 40, k["asker"])
    c.text(x + 56, y, k["asker"], 15, fg, "sender", bold=True)
    c.text(x + 64 + c.width(k["asker"], 15, True), y + 2, "<%s@%s>" % (local, domain), 12, grey, "meta")
    c.text_right(x + w, y + 2, ui(rng, k, ["4月16日 周三 22:14"], ["Wed 16 Apr, 22:14"]), 12, grey, "time")
    c.text(x + 56, y + 22, ui(rng, k, ["发给 我，抄送 {n}"], ["to me, cc {n}"]).format(n=treasurer), 12, grey, "meta")
    y += 60
    bx, bw = x + 56, w - 56
    y = lines_at(c, bx, y, pick(rng, k, ["{n}，你好：", "{n}："], ["Hi {n},", "Evening {n},"]).format(n=me), 14, fg, "meta", bw) + 4
    context = pick(rng, k, ["{b}的赞助谈妥了（他们的邮件在上面），这赛季的东西都得带上他们的标志。",
                            "上面是{b}的邮件，赞助定了，联赛的物料要重新弄一遍。"],
                   ["The {b} deal is done (their mail is above), so everything this season carries their logo.",
                    "See {b}'s mail above: they're in, so the league's printed bits need redoing."]).format(b=brewery)
    y = lines_at(c, bx, y, context, 14, fg, "meta", bw, 1.6) + 4
    y = lines_at(c, bx, y, asked(rng, k, joined=rng.random() < 0.6), 14, fg, "body", bw, 1.6) + 8
    y = lines_at(c, bx, y, pick(rng, k, ["谢啦！"], ["Cheers,"]), 14, fg, "meta", bw) + 2
    c.text(bx, y, k["asker"], 14, fg, "sender", bold=True)
    c.text(bx, y + 22, fit(c, ui(rng, k, ["{l} · 赛程秘书"], ["Fixtures secretary · {l}"]).format(l=league), 12, bw), 12, grey, "meta")
    phone = ui(rng, k, ["手机 138 {a:04d} {b:04d}"], ["Mob 07{a:03d} {b:06d}"]).format(a=rng.randrange(1000), b=rng.randrange(10000))
    c.text(bx, y + 40, phone, 12, grey, "meta")
    y += 80
    pack = ui(rng, k, ["{b}_标志包.zip"], ["logo-pack.zip"]).format(b=brewery)
    c.rect(bx, y, 250, 50, (255, 255, 255), radius=8, outline=rule)
    c.rect(bx + 12, y + 12, 22, 26, (244, 180, 0), radius=3)
    c.text(bx + 44, y + 8, fit(c, pack, 13, 196), 13, fg, "meta")
    c.text(bx + 44, y + 28, "%.1f MB" % rng.uniform(1.2, 9.5), 11, grey, "meta")
    y += 70
    for b in ui(rng, k, [["回复", "全部回复", "转发"]], [["Reply", "Reply all", "Forward"]]):
        if y + 40 > c.h:  # a long note pushes the buttons below the window
            break
        pw = c.width(b, 14) + 44
        c.rect(bx, y, pw, 36, (255, 255, 255), radius=18, outline=(190, 194, 200))
        c.text(bx + 22, y + 8, b, 14, fg, "chrome")
        bx += pw + 12
    return c, k["truth"]


def cx_fixtures_drawer(rng, scale, fonts):
    """The league's admin system on two weeks of fixtures (home and away, the venue, the home captain, the score),
    dimmed under a design request's drawer: label and value rows (requested by the asker, her team, the venue and its
    landlord, assigned to the designer, a watcher, the size and the date needed), the details with the request, and
    a committee member's comment @-mentioning another; the signed-in admin at the top."""
    k = content218(rng, *novel.item(rng, ADMIN218), no_size=0.1, no_deadline=0.1)
    c = Canvas(1360, 820, scale, (242, 243, 246), fonts)
    fg, grey, rule = (30, 33, 40), (108, 114, 124), (222, 225, 230)
    accent = rng.choice([(200, 50, 50), (20, 110, 90), (60, 80, 170)])
    white = (255, 255, 255)
    d = k["decoys"]
    me = d[5]
    league = pick(rng, k, *LEAGUE218)
    teams = TEAMS218[1] if k["english"] else TEAMS218[0]
    pubs = PUBS218[1] if k["english"] else PUBS218[0]
    c.rect(0, 0, 210, c.h, mix(accent, (0, 0, 0), 0.55))
    c.text(22, 18, ui(rng, k, ["镖务台"], ["OcheBook"]), 19, white, "chrome", bold=True)
    menu = ui(rng, k, [["概览", "赛程", "成绩", "球队", "选手", "场地", "设计需求", "账目"]],
              [["Overview", "Fixtures", "Results", "Teams", "Players", "Venues", "Design requests", "Accounts"]])
    for i, m in enumerate(menu):
        if i == 1:
            c.rect(0, 70 + i * 44, 210, 42, mix(accent, (0, 0, 0), 0.3))
        c.text(24, 82 + i * 44, m, 13, (234, 236, 240), "chrome", bold=i == 1)
    c.rect(210, 0, c.w - 210, 56, white)
    c.rect(210, 56, c.w - 210, 1, rule)
    c.text(234, 17, fit(c, ui(rng, k, ["{l} · 赛程"], ["{l} · Fixtures"]).format(l=league), 15, 600), 15, fg, "chrome", bold=True)
    face(c, c.w - 46, 12, 32, me)
    c.text_right(c.w - 56, 19, me, 13, fg, "meta")
    # the fixtures
    tx, tw = 234, c.w - 258
    c.rect(tx, 76, tw, c.h - 96, white, radius=8, outline=rule)
    heads = ui(rng, k, [["主队", "客队", "场地", "主队队长", "比分", "状态"]], [["Home", "Away", "Venue", "Home captain", "Score", "Status"]])
    xs = [tx + 20, tx + 180, tx + 340, tx + 500, tx + 700, tx + 800]
    captains = [d[1], d[2], d[4]] + others218(rng, k, 9)
    rng.shuffle(captains)
    y = 92
    last = rng.randrange(11, 16)
    for week, played in ((last - 1, True), (last, True), (last + 1, False)):  # two weeks' results, this week's games
        c.text(tx + 20, y, ui(rng, k, ["第{n}轮 · 周四"], ["Week {n} · Thursday"]).format(n=week), 14, fg, "chrome", bold=True)
        y += 30
        for xx, h in zip(xs, heads):
            c.text(xx, y, h, 12, grey, "chrome", bold=True)
        y += 22
        c.rect(tx, y, tw, 1, rule)
        order = rng.sample(teams, 8)
        for j in range(4):
            y += 10
            score = "%d – %d" % rng.choice([(7, 5), (8, 4), (3, 9), (6, 6), (10, 2)]) if played else "—"
            state = ui(rng, k, ["已确认"], ["Confirmed"]) if played else ui(rng, k, ["待赛"], ["To play"])
            row = [order[2 * j], order[2 * j + 1], rng.choice(pubs), captains.pop(), score, state]
            for xx, v in zip(xs, row):
                c.text(xx, y, fit(c, v, 13, 150), 13, fg, "time" if v == score and played else "meta")
            y += 26
            c.rect(tx + 12, y, tw - 24, 1, rule)
        y += 24
    team = rng.choice(teams)
    venue = rng.choice(pubs)
    # the drawer over the dimmed page
    c.image = Image.blend(c.image, Image.new("RGB", c.image.size, (0, 0, 0)), 0.38)
    c.draw = ImageDraw.Draw(c.image)
    dw = 500
    dx = c.w - dw
    hide_under(c, dx, 0, dw, c.h)
    c.rect(dx, 0, dw, c.h, white)
    x, w = dx + 28, dw - 56
    no = "DR-%04d" % rng.randrange(100, 9999)
    c.text(x, 24, ui(rng, k, ["设计需求 {n}"], ["Design request {n}"]).format(n=no), 19, fg, "meta", bold=True)
    c.text_right(dx + dw - 24, 20, "×", 22, grey, "chrome")
    chip(c, x, 60, ui(rng, k, ["待处理"], ["Open"]), 12, white, accent, "chrome")
    c.text(x, 96, fit(c, capital(k["deliverable"]), 16, w), 16, fg, "meta")
    c.rect(x, 126, w, 1, rule)
    rows = [(ui(rng, k, ["申请人"], ["Requested by"]), k["asker"], "sender"),
            (ui(rng, k, ["所属球队"], ["Team"]), team, "meta"),
            (ui(rng, k, ["场地"], ["Venue"]), venue, "meta"),
            (ui(rng, k, ["场地联系人"], ["Landlord"]), d[3], "meta"),
            (ui(rng, k, ["指派给"], ["Assigned to"]), d[0], "meta"),
            (ui(rng, k, ["关注人"], ["Watching"]), d[1], "meta"),
            (ui(rng, k, ["成品尺寸"], ["Size"]), dash(k["size_text"]), "body"),
            (ui(rng, k, ["需要日期"], ["Needed by"]), dash(due(k)), "body")]
    y = face_rows(c, x, 142, rows, (k["asker"], d[3], d[0], d[1]), 124, w - 124, fg, grey, step=37)
    c.text(x, y + 8, ui(rng, k, ["需求说明"], ["Details"]), 13, grey, "chrome")
    text = asked(rng, k, size=False, deadline=False)
    if rng.random() < 0.5:
        text = pick(rng, k, ["今年决赛放在{v}打，想弄得正式一点。\n", "赞助商也会来看，别太寒酸。\n"],
                    ["The final's at {v} this year, so it had better look smart.\n",
                     "The sponsor's coming along, so nothing shabby.\n"]).format(v=venue) + text
    lines = wrap(c, text, 14, w - 28)
    c.rect(x, y + 32, w, 24 + 22 * len(lines), (248, 249, 251), radius=6, outline=rule)
    lines_at(c, x + 14, y + 44, text, 14, fg, "body", w - 28, 1.58)
    y += 32 + 24 + 22 * len(lines) + 22
    c.text(x, y, ui(rng, k, ["评论"], ["Comments"]), 13, grey, "chrome")
    y += 28
    face(c, x, y, 28, d[2])
    c.text(x + 38, y, fit(c, d[2], 13, w - 140), 13, fg, "meta", bold=True)
    c.text_right(x + w, y + 1, ui(rng, k, ["昨天 21:30"], ["Yesterday 21:30"]), 11, grey, "time")
    note = "@%s %s" % (d[4], pick(rng, k, ["场地那边第二块镖盘还没落实", "印刷厂要PDF格式的文件"],
                                  ["can you chase the venue about a second board?", "the printer wants files as PDF"]))
    c.text(x + 38, y + 22, fit(c, note, 13, w - 38), 13, fg, "meta")
    by = c.h - 64
    c.rect(dx, by - 14, dw, 1, rule)
    cancel, save = ui(rng, k, [("取消", "保存")], [("Cancel", "Save")])
    sw = c.width(save, 14) + 40
    c.rect(dx + dw - 28 - sw, by, sw, 36, accent, radius=6)
    c.text(dx + dw - 28 - sw + 20, by + 8, save, 14, white, "chrome")
    cw = c.width(cancel, 14) + 40
    c.rect(dx + dw - 40 - sw - cw, by, cw, 36, white, radius=6, outline=rule)
    c.text(dx + dw - 40 - sw - cw + 20, by + 8, cancel, 14, fg, "chrome")
    return c, k["truth"]


def cx_committee_card(rng, scale, fonts):
    """The quiz league committee's board with one card open over the dimmed lists: the card's title and list, its
    members (the designer and another), labels and due date, the description with the request, a checklist with
    @-mentioned committee members, and its activity: the designer's answer, someone's chatter to another, and the
    oldest entry, the asker adding the card; the buttons down the card's side."""
    k = content218(rng, *novel.item(rng, BOARD218), no_deadline=0.15)
    back = rng.choice([(0, 101, 160), (82, 70, 160), (36, 112, 84), (166, 72, 48)])
    c = Canvas(1360, 860, scale, back, fonts)
    fg, grey, rule = (23, 43, 77), (94, 108, 132), (220, 223, 228)
    white, well = (255, 255, 255), (241, 242, 244)
    d = k["decoys"]
    me = d[5]
    quiz = pick(rng, k, *QUIZ218)
    c.rect(0, 0, c.w, 52, mix(back, (0, 0, 0), 0.3))
    c.text(20, 14, fit(c, ui(rng, k, ["{q} · 组委会"], ["{q} · committee"]).format(q=quiz), 17, 560), 17, white, "chrome", bold=True)
    for i, who in enumerate([me, d[0], d[1], d[2]]):
        face(c, c.w - 60 - i * 26, 11, 30, who)
    lists = ui(rng, k, [["想法", "本周要做", "进行中", "搞定"]], [["Ideas", "This week", "Doing", "Done"]])
    cards = pick(rng, k, [[["圣诞特别场", "儿童问答下午场", "音乐轮换主持"], ["核对上周比分", "订奖品"], ["第七季题库", "联赛规则修订"],
                           ["场地押金已付", "新计分表"]]],
                 [[["Christmas special", "Kids' quiz afternoon", "Take turns on the music round"],
                   ["Check last week's scores", "Order the prizes"],
                   ["Season 7 question bank", "Rules rewrite"], ["Venue deposit paid", "New scoresheets"]]])
    cards[1].insert(rng.randrange(3), capital(k["deliverable"]))
    for i, (name, titles) in enumerate(zip(lists, cards)):
        lx = 16 + i * 296
        c.rect(lx, 68, 280, 30 + 58 * len(titles) + 44, well, radius=10)
        c.text(lx + 14, 80, name, 14, fg, "chrome", bold=True)
        for j, t in enumerate(titles):
            cy = 112 + j * 58
            c.rect(lx + 8, cy, 264, 50, white, radius=8)
            c.text(lx + 20, cy + 8, fit(c, t, 13, 200), 13, fg, "meta")
            face(c, lx + 240, cy + 22, 22, rng.choice([d[0], d[1], d[2], d[4], me]))
        c.text(lx + 16, 116 + len(titles) * 58, ui(rng, k, ["+ 添加卡片"], ["+ Add a card"]), 13, grey, "chrome")
    # the card, open
    c.image = Image.blend(c.image, Image.new("RGB", c.image.size, (0, 0, 0)), 0.45)
    c.draw = ImageDraw.Draw(c.image)
    mx, my, mw, mh = 240, 28, 880, c.h - 44
    hide_under(c, mx, my, mw, mh)
    c.rect(mx, my, mw, mh, well, radius=12)
    x = mx + 56
    sx = mx + mw - 212
    w = sx - x - 28
    c.rect(mx + 22, my + 30, 20, 16, grey, radius=3)
    c.text(x, my + 24, fit(c, capital(k["deliverable"]), 20, w), 20, fg, "meta", bold=True)
    c.text(x, my + 56, ui(rng, k, ["在列表「{l}」中"], ["in list {l}"]).format(l=lists[1]), 12, grey, "chrome")
    c.text_right(mx + mw - 20, my + 16, "×", 22, grey, "chrome")
    y = my + 90
    c.text(x, y, ui(rng, k, ["成员"], ["Members"]), 12, grey, "chrome", bold=True)
    xx = x
    for who in (d[0], d[1]):
        face(c, xx, y + 22, 30, who)
        name = fit(c, who, 13, 160)
        c.text(xx + 38, y + 28, name, 13, fg, "meta")
        xx += 56 + c.width(name, 13)
    y += 68
    c.text(x, y, ui(rng, k, ["标签"], ["Labels"]), 12, grey, "chrome", bold=True)
    xx = chip(c, x, y + 22, ui(rng, k, ["设计"], ["Design"]), 12, white, (97, 189, 79), "chrome")
    chip(c, xx, y + 22, ui(rng, k, ["第七季"], ["Season 7"]), 12, white, (242, 160, 40), "chrome")
    if k["deadline_text"]:
        dx = x + 260
        c.text(dx, y, ui(rng, k, ["截止日期"], ["Due date"]), 12, grey, "chrome", bold=True)
        chip(c, dx, y + 22, due(k), 13, fg, (226, 228, 233), "body")
    y += 70
    c.text(x, y, ui(rng, k, ["描述"], ["Description"]), 15, fg, "chrome", bold=True)
    y = lines_at(c, x, y + 30, asked(rng, k, deadline=False, joined=rng.random() < 0.5), 14, fg, "body", w, 1.6) + 14
    c.text(x, y, ui(rng, k, ["清单"], ["Checklist"]), 15, fg, "chrome", bold=True)
    ticks = pick(rng, k, [["和场地确认桌数 @{a}", "把各队队名发给设计 @{b}", "印之前再校一遍"]],
                 [["Confirm the table count with the venue @{a}", "Send design the list of team names @{b}",
                   "Proof it once more before printing"]])
    done = rng.randrange(2)
    c.text(x, y + 30, "%d%%" % (100 * done // 3), 11, grey, "chrome")
    c.rect(x + 40, y + 35, w - 40, 6, (221, 224, 229), radius=3)
    if done:
        c.rect(x + 40, y + 35, (w - 40) / 3, 6, (97, 189, 79), radius=3)
    y += 56
    for i, t in enumerate(ticks):
        c.rect(x, y + 2, 16, 16, (97, 189, 79) if i < done else white, radius=3, outline=grey)
        c.text(x + 28, y, fit(c, t.format(a=d[2], b=d[4]), 13, w - 28), 13, grey if i < done else fg, "meta")
        y += 28
    y += 12
    c.text(x, y, ui(rng, k, ["动态"], ["Activity"]), 15, fg, "chrome", bold=True)
    y += 30
    face(c, x - 40, y, 30, me)
    c.rect(x, y, w, 34, white, radius=8, outline=rule)
    c.text(x + 12, y + 8, ui(rng, k, ["写评论…"], ["Write a comment…"]), 13, grey, "chrome")
    y += 50
    entries = [(d[0], "@%s %s" % (k["asker"], pick(rng, k, ACKS218, EN_ACKS218)), ui(rng, k, ["12分钟前"], ["12 minutes ago"])),
               (d[2], "@%s %s" % (d[3], pick(rng, k, CHATTER218, EN_CHATTER218)), ui(rng, k, ["1小时前"], ["an hour ago"]))]
    for who, text, when in entries:
        if y + 64 > my + mh - 44:
            break
        face(c, x - 40, y, 30, who)
        c.text(x, y, fit(c, who, 13, w - 160), 13, fg, "meta", bold=True)
        c.text(x + c.width(fit(c, who, 13, w - 160), 13, True) + 10, y + 1, when, 11, grey, "time")
        c.rect(x, y + 22, w, 32, white, radius=8)
        c.text(x + 12, y + 29, fit(c, text, 13, w - 24), 13, fg, "meta")
        y += 68
    if y + 40 < my + mh - 10:
        face(c, x - 40, y, 30, k["asker"])
        added = ui(rng, k, ["{n} 将此卡片添加到「{l}」"], ["{n} added this card to {l}"]).format(n=k["asker"], l=lists[1])
        named(c, x, y + 2, added, k["asker"], 13, fg, "meta")
        c.text(x, y + 22, ui(rng, k, ["昨天 22:40"], ["yesterday at 10:40 PM"]), 11, grey, "time")
    # the card's side
    c.text(sx, my + 90, ui(rng, k, ["添加到卡片"], ["Add to card"]), 12, grey, "chrome", bold=True)
    buttons = ui(rng, k, [["成员", "标签", "清单", "日期", "附件", "封面"]], [["Members", "Labels", "Checklist", "Dates", "Attachment", "Cover"]])
    for i, b in enumerate(buttons):
        c.rect(sx, my + 114 + i * 40, 180, 32, (228, 230, 234), radius=4)
        c.text(sx + 14, my + 121 + i * 40, b, 13, fg, "chrome")
    c.text(sx, my + 372, ui(rng, k, ["操作"], ["Actions"]), 12, grey, "chrome", bold=True)
    for i, b in enumerate(ui(rng, k, [["移动", "复制", "归档"]], [["Move", "Copy", "Archive"]])):
        c.rect(sx, my + 396 + i * 40, 180, 32, (228, 230, 234), radius=4)
        c.text(sx + 14, my + 403 + i * 40, b, 13, fg, "chrome")
    return c, k["truth"]


def cx_answer_sheet(rng, scale, fonts):
    """A pub table photographed at the quiz: the round's printed answer sheet (the quiz and the round, the quizmaster
    printed under them) filled in by the team in biro (its name, the players, the answers) and marked in red, a pint,
    a pen, and a beer mat turned over with the request written on it in marker to the designer, signed by the asker
    under it."""
    k = content218(rng, *novel.item(rng, MAT218), no_size=0.15)
    wood = rng.choice([(92, 60, 38), (110, 74, 46), (74, 50, 34)])
    c = Canvas(1040, 800, scale, wood, fonts)
    d = k["decoys"]
    for _ in range(240):  # the table's grain and its old rings
        gy = rng.uniform(0, c.h)
        c.rect(rng.uniform(-300, 1000), gy, rng.uniform(80, 400), 1, mix(wood, (0, 0, 0), rng.uniform(0.1, 0.25)))
    ink, red = (34, 34, 40), (200, 36, 40)
    biro = rng.choice([(28, 48, 140), (30, 30, 36)])
    quiz = pick(rng, k, *QUIZ218)
    # the answer sheet
    px, py, pw, ph = 40, 34, 520, 732
    c.rect(px + 6, py + 7, pw, ph, mix(wood, (0, 0, 0), 0.45))
    c.rect(px, py, pw, ph, (250, 250, 245))
    c.text(px + 24, py + 20, fit(c, quiz, 15, pw - 48), 15, ink, "chrome", bold=True)
    rnd = rng.randrange(3, 8)
    topic, answers = rng.choice(ROUNDS218[1] if k["ui_en"] else ROUNDS218[0])
    c.text(px + 24, py + 46, ui(rng, k, ["第{n}轮 · {t}"], ["ROUND {n} · {t}"]).format(n=rnd, t=topic), 20, ink, "chrome", bold=True)
    c.text(px + 24, py + 78, ui(rng, k, ["出题人：{n}"], ["Quizmaster: {n}"]).format(n=d[3]), 13, ink, "meta")
    labels = ui(rng, k, [("队名", "队员")], [("Team", "Players")])
    for j, label in enumerate(labels):
        yy = py + 112 + j * 44
        c.text(px + 24, yy + 6, label, 13, ink, "chrome", bold=True)
        c.rect(px + 100, yy + 28, pw - 124, 1, ink)
    pen_text(c, BIRO218, px + 108, py + 106, pick(rng, k, *QUIZ_TEAMS218), 20, biro, "meta")
    players = ("、" if not k["english"] else ", ").join([d[1], d[2], d[4]])
    pen_text(c, BIRO218, px + 108, py + 152, in_pen(c, BIRO218, wrap, players, 17, pw - 140)[0], 17, biro, "meta")
    wrong = set(rng.sample(range(10), rng.randrange(1, 4)))
    blank = rng.randrange(10)
    y = py + 206
    for i, a in enumerate(answers):
        c.text(px + 24, y + 6, "%d." % (i + 1), 14, ink, "chrome")
        c.rect(px + 64, y + 30, pw - 150, 1, (150, 150, 150))
        if i != blank:
            pen_text(c, BIRO218, px + 74, y + 2, a, 19, biro, "meta")
        good = i not in wrong and i != blank
        if good:  # the quizmaster's tick
            line(c, [(px + pw - 70, y + 16), (px + pw - 62, y + 26), (px + pw - 46, y + 4)], red, 2.5)
        else:
            line(c, [(px + pw - 68, y + 6), (px + pw - 50, y + 26)], red, 2.5)
            line(c, [(px + pw - 50, y + 6), (px + pw - 68, y + 26)], red, 2.5)
        y += 44
    c.rect(px + pw - 170, y + 14, 146, 52, None, outline=ink)
    c.text(px + pw - 160, y + 30, ui(rng, k, ["得分"], ["Score"]), 13, ink, "chrome", bold=True)
    score = sum(1 for i in range(10) if i not in wrong and i != blank)
    pen_text(c, MARKER218, px + pw - 92, y + 22, "%d/10" % score, 22, red, "meta")
    c.text(px + 24, py + ph - 30, ui(rng, k, ["字迹请工整，出题人认不出的算错"], ["Write clearly: if the quizmaster can't read it, it's wrong"]),
           11, ink, "chrome")
    # the beer mat, turned over
    mx, my, mw = 610, 56, 372
    c.rect(mx + 6, my + 7, mw, mw, mix(wood, (0, 0, 0), 0.45), radius=20)
    c.rect(mx, my, mw, mw, (240, 234, 218), radius=20)
    c.rect(mx + 10, my + 10, mw - 20, mw - 20, None, radius=14, outline=(214, 204, 184))
    marker = rng.choice([(20, 20, 24), (20, 60, 150), (150, 30, 40)])
    text = asked(rng, k, joined=True)
    size = 23
    lines = in_pen(c, MARKER218, wrap, text, size, mw - 48)
    while len(lines) > 6 and size > 15:  # a long note is written smaller to fit the mat
        size -= 1
        lines = in_pen(c, MARKER218, wrap, text, size, mw - 48)
    gap = size * 1.55
    pen_text(c, MARKER218, mx + 24, my + 26, pick(rng, k, ["{n}：", "给{n}："], ["{n} -", "For {n}:"]).format(n=d[0]), size, marker, "meta")
    y = my + 26 + gap + 6
    for ln in lines:
        pen_text(c, MARKER218, mx + 24, y, ln, size, marker, "body")
        y += gap
    sign = pick(rng, k, ["—— "], ["— "]) + k["asker"]
    pen_text(c, MARKER218, mx + mw - 30 - in_pen(c, MARKER218, lambda c: c.width(sign, size)), y + 8, sign, size, marker, "sender")
    printed = ui(rng, k, ["{b} · 请理性饮酒"], ["{b} · please drink responsibly"]).format(b=pick(rng, k, *BREWERY218))
    c.text(mx + 24, my + mw - 34, fit(c, printed, 10, mw - 48), 10, (150, 140, 120), "chrome")
    # the pint and the pen
    pint(c, 680, 500, 170, rng.choice([(150, 80, 20), (40, 22, 14), (200, 140, 40)]))
    line(c, [(600, 760), (930, 690)], rng.choice([(30, 60, 160), (20, 20, 24)]), 9)
    line(c, [(930, 690), (952, 685)], (200, 200, 206), 4)
    photographed(c, rng)
    return c, k["truth"]


def cx_captains_invite(rng, scale, fonts):
    """A calendar's page for the quiz captains' meeting on a desktop: the month down the side, the meeting's time and
    the pub's room, the organiser (the asker) with her face, the guests and each one's answer (the designer, signed
    in, among them), the reminder, and the description with the agenda and then the request; the going / not going
    buttons at the foot."""
    k = content218(rng, *novel.item(rng, INVITE218))
    c = Canvas(1240, 650, scale, (255, 255, 255), fonts)
    fg, grey, rule = (32, 33, 36), (95, 99, 104), (226, 228, 232)
    accent = rng.choice([(3, 155, 229), (142, 36, 170), (11, 128, 67), (230, 124, 115)])
    d = k["decoys"]
    me = d[0]
    quiz = pick(rng, k, *QUIZ218)
    pub = pick(rng, k, *PUBS218)
    c.rect(0, 0, c.w, 62, (255, 255, 255))
    c.rect(0, 62, c.w, 1, rule)
    c.rect(20, 16, 30, 30, accent, radius=6)
    c.text(62, 19, ui(rng, k, ["日历"], ["Calendar"]), 20, fg, "chrome")
    chevron(c, 200, 24, 16, fg, back=True)
    c.text(216, 22, ui(rng, k, ["返回"], ["Back"]), 14, fg, "chrome")
    face(c, c.w - 52, 14, 34, me)
    c.text_right(c.w - 62, 23, me, 13, fg, "meta")
    # the month
    c.text(24, 90, ui(rng, k, ["2025年4月"], ["April 2025"]), 14, fg, "chrome", bold=True)
    heads = ui(rng, k, [list("一二三四五六日")], [list("MTWTFSS")])
    for i, hd in enumerate(heads):
        c.text(30 + i * 26 - c.width(hd, 11) / 2, 120, hd, 11, grey, "chrome")
    day = 15
    for n in range(30):
        col, row = (n + 1) % 7, (n + 1) // 7  # the first of April 2025 is a Tuesday
        if n + 1 == day:
            c.circle(18 + col * 26, 141 + row * 25, 24, accent)
        c.text(30 + col * 26 - c.width(str(n + 1), 11) / 2, 146 + row * 25, str(n + 1), 11,
               (255, 255, 255) if n + 1 == day else fg, "chrome")
    c.text(24, 310, ui(rng, k, ["我的日历"], ["My calendars"]), 13, fg, "chrome", bold=True)
    for i, (cal, col) in enumerate(zip([quiz, ui(rng, k, ["镖队"], ["Darts"]), ui(rng, k, ["个人"], ["Personal"])],
                                       [accent, (240, 150, 60), (120, 120, 200)])):
        c.rect(24, 342 + i * 30, 14, 14, col, radius=3)
        c.text(46, 340 + i * 30, fit(c, cal, 13, 170), 13, fg, "chrome")
    c.rect(228, 62, 1, c.h - 62, rule)
    # the meeting
    x = 270
    title = pick(rng, k, ["{q}队长会", "{q} 赛季中期碰头"], ["{q} captains' meeting", "{q}: mid-season get-together"]).format(q=quiz)
    c.rect(x, 92, 18, 18, accent, radius=4)
    c.text(x + 34, 84, fit(c, title, 24, c.w - x - 80), 24, fg, "meta")
    c.text(x + 34, 124, ui(rng, k, ["4月15日 周二 · 19:30 – 21:00"], ["Tuesday, 15 April · 7:30 – 9:00pm"]), 14, grey, "time")
    left = x + 34
    lw = 400
    y = 172
    pin(c, x, y + 1, grey)
    c.text(left, y, fit(c, ui(rng, k, ["{p} 楼上包间"], ["Upstairs room, {p}"]).format(p=pub), 14, lw), 14, fg, "meta")
    y += 44
    face(c, left, y, 36, k["asker"])
    c.text(left + 46, y, fit(c, k["asker"], 15, lw - 46), 15, fg, "sender", bold=True)
    c.text(left + 46, y + 20, ui(rng, k, ["组织者"], ["Organiser"]), 12, grey, "chrome")
    y += 58
    guests = [(d[1], ui(rng, k, ["参加"], ["Yes"])), (d[2], ui(rng, k, ["待定"], ["Maybe"])), (d[4], ui(rng, k, ["未回复"], ["Awaiting"])),
              (me, ui(rng, k, ["未回复"], ["Awaiting"]))]
    c.text(left, y, ui(rng, k, ["{n} 位嘉宾 · 1 位参加"], ["{n} guests · 1 yes"]).format(n=len(guests) + 1), 13, fg, "chrome", bold=True)
    y += 30
    for who, answer in guests:
        face(c, left, y, 28, who)
        shown = fit(c, who, 13, lw - 140) + (ui(rng, k, ["（你）"], [" (you)"]) if who == me else "")
        c.text(left + 38, y + 5, shown, 13, fg, "meta")
        c.text_right(left + lw, y + 6, answer, 12, grey, "chrome")
        y += 38
    y += 10
    bell(c, x, y + 1, grey)
    c.text(left, y, ui(rng, k, ["提前 30 分钟提醒"], ["30 minutes before"]), 13, fg, "chrome")
    y += 34
    c.rect(x + 1, y + 2, 14, 14, accent, radius=3)
    c.text(left, y, fit(c, quiz, 13, lw), 13, fg, "chrome")
    # the description
    dx = left + lw + 50
    dw = c.w - dx - 40
    c.rect(dx - 20, 160, 1, c.h - 250, rule)
    c.text(dx, 168, ui(rng, k, ["说明"], ["Description"]), 14, grey, "chrome", bold=True)
    agenda = pick(rng, k, [["新赛季计分规则", "决赛场地投票", "出题人轮值表"]],
                  [["Scoring rules for the new season", "Vote on where the final is held", "Quizmaster rota"]])
    y = lines_at(c, dx, 200, pick(rng, k, ["各位队长好，这次主要聊三件事："], ["Evening captains, three things this time:"]), 14, fg, "meta", dw, 1.6)
    for i, item in enumerate(agenda):
        y = lines_at(c, dx + 14, y, "%d. %s" % (i + 1, item), 14, fg, "meta", dw - 14, 1.6)
    y += 10
    y = lines_at(c, dx, y, pick(rng, k, ["另外有件事想拜托："], ["And one favour to ask:"]), 14, fg, "meta", dw, 1.6)
    y = lines_at(c, dx, y, asked(rng, k, joined=rng.random() < 0.5), 14, fg, "body", dw, 1.6) + 16
    c.rect(dx, y, 260, 46, (255, 255, 255), radius=8, outline=rule)
    c.rect(dx + 12, y + 11, 18, 24, (219, 68, 55), radius=3)
    c.text(dx + 40, y + 14, ui(rng, k, ["上季积分榜.pdf"], ["last-season-table.pdf"]), 13, fg, "meta")
    # going?
    c.rect(0, c.h - 70, c.w, 1, rule)
    c.text(x, c.h - 46, ui(rng, k, ["参加？"], ["Going?"]), 14, fg, "chrome")
    bx = x + 80
    for b in ui(rng, k, [["是", "否", "待定"]], [["Yes", "No", "Maybe"]]):
        bw = c.width(b, 13) + 36
        c.rect(bx, c.h - 52, bw, 32, (255, 255, 255), radius=16, outline=(190, 194, 200))
        c.text(bx + 18, c.h - 45, b, 13, fg, "chrome")
        bx += bw + 10
    return c, k["truth"]


def cx_scoring_tablet(rng, scale, fonts):
    """A darts scoring app on a tablet mid-game: the match and its scorer at the top, the two players' remaining
    scores with their legs, averages and last visits, the checkout the app suggests for the one throwing, the keypad;
    two messages pop up over the corner, the asker's (her name the banner's title) with the request in full, and
    under it a team-mate's chatter as "name: text"."""
    k = content218(rng, *novel.item(rng, TABLET218))
    c = Canvas(1180, 820, scale, (20, 24, 32), fonts)
    fg, grey = (236, 238, 242), (150, 156, 168)
    panel, key = (32, 38, 50), (46, 54, 68)
    accent = rng.choice([(236, 72, 60), (40, 190, 120), (250, 180, 40)])
    d = k["decoys"]
    league = pick(rng, k, *LEAGUE218)
    home, away = rng.sample(TEAMS218[1] if k["english"] else TEAMS218[0], 2)
    c.rect(0, 0, c.w, 24, (0, 0, 0))
    c.text(16, 4, rng.choice(["20:47", "21:15", "22:02"]), 12, fg, "chrome", bold=True)
    c.text_right(c.w - 16, 4, "%d%%" % rng.randrange(18, 95), 12, fg, "chrome")
    c.rect(0, 24, c.w, 52, (28, 32, 42))
    app = ui(rng, k, ["掷分"], ["ThrowLine"])
    c.text(20, 38, app, 17, accent, "chrome", bold=True)
    match = ui(rng, k, ["{l} · 第{n}轮 · {h} 对 {a}"], ["{l} · Week {n} · {h} v {a}"]).format(l=league, n=rng.randrange(9, 19), h=home, a=away)
    c.text(40 + c.width(app, 17, True), 40, fit(c, match, 14, 700), 14, fg, "meta")
    c.text_right(c.w - 20, 40, ui(rng, k, ["记分：{n}"], ["Scorer: {n}"]).format(n=d[4]), 13, grey, "meta")
    # the players
    throwing = rng.randrange(2)
    rests = rng.sample(CHECKOUTS218, 2)
    for i, ((who, side), (rest, out)) in enumerate(zip(((d[1], home), (d[2], away)), rests)):
        x, y, w, h = 20 + i * 580, 92, 560, 334
        c.rect(x, y, w, h, panel, radius=14)
        if i == throwing:
            c.rect(x, y, 6, h, accent, radius=3)
        c.text(x + 26, y + 20, fit(c, who, 22, w - 190), 22, fg, "meta", bold=True)
        c.text(x + 26, y + 54, fit(c, side, 13, w - 190), 13, grey, "meta")
        legs = ui(rng, k, ["局 {a}  盘 {b}"], ["Legs {a}  Sets {b}"]).format(a=rng.randrange(0, 3), b=rng.randrange(0, 2))
        c.text_right(x + w - 24, y + 24, legs, 15, fg, "meta")
        c.text(x + 26, y + 82, str(rest), 112, fg if i == throwing else grey, "meta", bold=True)
        avg = ui(rng, k, ["三镖平均 {v}"], ["3-dart avg {v}"]).format(v="%.1f" % rng.uniform(38, 72))
        last = ui(rng, k, ["上一轮 {a} · {b} · {c}"], ["Last visit {a} · {b} · {c}"]).format(
            a=rng.choice([60, 45, 20, 57]), b=rng.choice([19, 5, 60, 40]), c=rng.choice([1, 20, 3, 60]))
        c.text(x + 26, y + 238, avg, 14, grey, "meta")
        c.text(x + 26, y + 262, last, 14, grey, "meta")
        if i == throwing:
            chip(c, x + 26, y + 292, ui(rng, k, ["建议收镖 {o}"], ["Checkout {o}"]).format(o=out), 13, (20, 24, 32), accent, "meta")
    # the keypad
    keys = [str(n) for n in range(1, 21)] + ["25", ui(rng, k, ["靶心"], ["Bull"]), ui(rng, k, ["双倍"], ["Double"]),
                                             ui(rng, k, ["三倍"], ["Treble"])]
    kw, kh, ky = (c.w - 40 - 50) / 6, 60, 446
    for n, label in enumerate(keys):
        row, col = divmod(n, 6)
        bx, by = 20 + col * (kw + 10), ky + row * (kh + 8)
        c.rect(bx, by, kw, kh, key, radius=10)
        c.text(bx + (kw - c.width(label, 20)) / 2, by + 16, label, 20, fg, "chrome")
    ky += 4 * (kh + 8)
    wide = (c.w - 40 - 20) / 3
    for n, label in enumerate(ui(rng, k, [["撤销", "未中", "确认"]], [["Undo", "Miss", "Enter"]])):
        bx = 20 + n * (wide + 10)
        c.rect(bx, ky, wide, kh, accent if n == 2 else key, radius=10)
        c.text(bx + (wide - c.width(label, 18)) / 2, ky + 18, label, 18, (20, 24, 32) if n == 2 else fg, "chrome")
    # the messages over the corner
    card, cfg, cgrey = (246, 246, 248), (24, 26, 30), (104, 108, 116)
    chat = ui(rng, k, ["镖友圈"], ["Natterbox"])
    nx, nw = c.w - 456, 436
    lines = wrap(c, asked(rng, k, joined=True), 14, nw - 44)
    y, h = 34, 120 + 21 * len(lines)
    hide_under(c, nx, y, nw, h + 100)
    c.rect(nx + 3, y + 5, nw, h, (8, 10, 14), radius=16)
    c.rect(nx, y, nw, h, card, radius=16)
    c.rect(nx + 16, y + 14, 20, 20, (60, 180, 90), radius=5)
    c.text(nx + 44, y + 16, chat, 12, cgrey, "chrome")
    c.text_right(nx + nw - 18, y + 16, ui(rng, k, ["现在"], ["now"]), 12, cgrey, "time")
    c.text(nx + 18, y + 42, fit(c, k["asker"], 15, nw - 36), 15, cfg, "sender", bold=True)
    yy = y + 66
    for ln in lines:
        c.text(nx + 18, yy, ln, 14, cfg, "body")
        yy += 21
    for n, b in enumerate(ui(rng, k, [["回复", "标为已读"]], [["Reply", "Mark as read"]])):
        bw = (nw - 48) / 2
        c.rect(nx + 18 + n * (bw + 12), yy + 8, bw, 30, mix(card, cfg, 0.1), radius=15)
        c.text(nx + 18 + n * (bw + 12) + (bw - c.width(b, 13)) / 2, yy + 14, b, 13, cfg, "chrome")
    y += h + 10
    c.rect(nx + 3, y + 5, nw, 84, (8, 10, 14), radius=16)
    c.rect(nx, y, nw, 84, card, radius=16)
    c.rect(nx + 16, y + 14, 20, 20, (60, 180, 90), radius=5)
    c.text(nx + 44, y + 16, chat, 12, cgrey, "chrome")
    c.text_right(nx + nw - 18, y + 16, ui(rng, k, ["4分钟前"], ["4m ago"]), 12, cgrey, "time")
    said_line(c, nx + 18, y + 44, d[5], fit(c, pick(rng, k, CHATTER218, EN_CHATTER218), 13, nw - 140), 13, cfg, "meta", nw - 36,
              "：" if not k["english"] else ": ", k["asker"])
    return c, k["truth"]


def cx_meeting_memo(rng, scale, fonts):
    """A captains' meeting recorded on a phone, its transcript open: the recording's title, when, and who recorded it
    (the phone's owner), each turn as "Name: what was said" under its time; the chair opens, captains talk about
    fixtures and the boards, the asker explains and then asks for the design work, and the designer, there as a
    captain, answers; the turn being played is lit, the player at the foot. The earliest turns scroll away when the
    request would not fit."""
    k = content218(rng, *novel.item(rng, MEMO218))
    th = gen.THEMES[rng.choice(["white", "dark", "light"])]
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey, rule = th["text"], th["grey"], th["rule"]
    accent = rng.choice([(230, 70, 60), (250, 150, 30), (60, 130, 240)])
    d = k["decoys"]
    owner = d[5]
    league = pick(rng, k, *LEAGUE218)
    pub = pick(rng, k, *PUBS218)
    gen.status_bar(c, th, rng)
    chevron(c, 14, 42, 16, accent, back=True)
    c.text(30, 40, ui(rng, k, ["录音"], ["Recordings"]), 15, accent, "chrome")
    c.text_right(c.w - 16, 40, ui(rng, k, ["分享"], ["Share"]), 15, accent, "chrome")
    title = pick(rng, k, ["{l} 队长会", "{l} 赛季中队长碰头"], ["{l}: captains' meeting", "{l} captains, mid-season"]).format(l=league)
    y = lines_at(c, 16, 72, title, 19, fg, "meta", c.w - 32, 1.3, bold=True) + 4
    c.text(16, y, ui(rng, k, ["4月10日 20:05 · 41:36"], ["10 Apr 2025, 20:05 · 41:36"]), 12, grey, "time")
    c.text(16, y + 20, fit(c, ui(rng, k, ["由 {n} 录制"], ["Recorded by {n}"]).format(n=owner), 12, c.w - 32), 12, grey, "meta")
    y += 52
    tabs = ui(rng, k, [["转写", "摘要"]], [["Transcript", "Summary"]])
    c.text(16, y, tabs[0], 14, fg, "chrome", bold=True)
    c.text(36 + c.width(tabs[0], 14, True), y, tabs[1], 14, grey, "chrome")
    c.rect(16, y + 24, c.width(tabs[0], 14, True), 3, accent)
    c.rect(0, y + 27, c.w, 1, rule)
    top = y + 44
    colon = "：" if not k["english"] else ": "
    asked_back = pick(rng, k, [("新镖盘到了没有？", "到了，周末我去装。"), ("记分员的名单谁在排？", "我排好了，群里发。")],
                      [("Have the new boards turned up?", "They have, I'll hang them at the weekend."),
                       ("Who's doing the markers' rota?", "Done it, I'll post it in the group.")])
    next_item = pick(rng, k, [("好，最后一项，会费。", "会费我下周收齐。"), ("下一项，杯赛的抽签。", "抽签放在下次开会。")],
                     [("Right, last thing, subs.", "I'll have the subs in by next week."),
                      ("Next, the cup draw.", "Let's do the draw at the next meeting.")])
    before = [(d[1], "00:12", pick(rng, k, ["人差不多到齐了，先说赛程。", "开始吧，头一件是赛程。"],
                                   ["Right, most of us are here, fixtures first.", "Let's start. Fixtures first."]), "meta"),
              (d[2], "03:40", pick(rng, k, ["第九轮改到周三，{p}那天晚上被包场了。", "{p}的镖道灯坏了，下周先换场地。"],
                                   ["Week nine moves to Wednesday, {p} has a function on.",
                                    "The oche light at {p} has gone, so we swap venues next week."]).format(p=pub), "meta"),
              (d[4], "08:05", pick(rng, k, CHATTER218, EN_CHATTER218), "meta"),
              (d[1], "11:20", asked_back[0], "meta"),
              (d[2], "11:41", asked_back[1], "meta")]
    context = pick(rng, k, ["我这边还有个事。", "趁大家都在，说件事。"], ["Ere we all head to the bar.", "While everyone's here, quick one."]) + \
        pick(rng, k, ["好几个新来的问起这个，咱们手上啥都没有。", "别的联赛都弄得挺像样。"],
             [" A few new faces have asked and we've nothing to give them.", " The other leagues have all got proper ones."])
    core = [(k["asker"], "17:02", context, "meta"),
            (d[1], "17:20", pick(rng, k, ["你说。", "嗯，要什么？"], ["Go on.", "Go on, what's the favour?"]), "meta"),
            (k["asker"], "17:26", asked(rng, k, joined=True), "body"),
            (d[0], "18:03", pick(rng, k, ACKS218, EN_ACKS218), "meta")]
    after = [(d[1], "18:30", next_item[0], "meta"),
             (d[4], "18:52", next_item[1], "meta"),
             (d[1], "19:15", pick(rng, k, ["好，今天先散了。", "行，散会，喝酒去。"], ["Good, that's us done.", "Right, that's it, bar's open."]), "meta")]
    lit = mix(th["bg"], accent, 0.14)
    bottom = c.h - 142

    def show(c, turns, y):
        for who, at, text, role in turns:
            c.text(16, y, at, 11, grey, "time")
            y += 17
            head = who + colon
            if role == "body":
                end = spoken(Canvas(c.w, 3000, 1, th["bg"], fonts), 16, y, head, text, 14, fg, "sender", role, c.w - 32)
                c.rect(8, y - 21, c.w - 16, end - y + 25, lit, radius=8)
                c.text(16, y - 17, at, 11, accent, "time")
            y = spoken(c, 16, y, head, text, 14, fg, "sender" if who == k["asker"] else "meta", role, c.w - 32) + 10
        return y

    while show(Canvas(c.w, 3000, 1, th["bg"], fonts), before + core + after, top) > bottom and (after or before):
        if len(after) > 1 or not before:  # the talk after the request goes first, then the earliest turns scroll away
            after.pop()
        else:
            before.pop(0)
    show(c, before + core + after, top)
    # the player
    c.rect(0, c.h - 132, c.w, 132, th["bar"])
    c.rect(0, c.h - 132, c.w, 1, rule)
    c.rect(20, c.h - 112, c.w - 40, 4, mix(th["bar"], fg, 0.2), radius=2)
    c.rect(20, c.h - 112, (c.w - 40) * 0.41, 4, accent, radius=2)
    c.circle(14 + (c.w - 40) * 0.41, c.h - 118, 14, accent)
    c.text(20, c.h - 100, "17:26", 11, grey, "time")
    c.text_right(c.w - 20, c.h - 100, "-24:10", 11, grey, "time")
    c.circle(c.w / 2 - 30, c.h - 82, 60, accent)
    c.rect(c.w / 2 - 10, c.h - 66, 7, 28, (255, 255, 255))
    c.rect(c.w / 2 + 3, c.h - 66, 7, 28, (255, 255, 255))
    for sx in (c.w / 2 - 104, c.w / 2 + 70):  # fifteen seconds back and on
        reload(c, sx, c.h - 70, 34, fg)
        c.text(sx + 17 - c.width("15", 12) / 2, c.h - 61, "15", 12, fg, "chrome")
    return c, k["truth"]


LOOKS218 = {name[3:]: f for name, f in globals().items() if name.startswith("cx_")}


if __name__ == "__main__":
    novel.main_of(LOOKS218, "novel218.")
