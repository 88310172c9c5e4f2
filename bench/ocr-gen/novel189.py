#!/usr/bin/python3 -B
"""A hundred-and-eighty-ninth group of screens, all from organ builders and church choirs (the parish
choir's group chat on a phone with the Sunday's hymn board and a photo of the choir stalls in it, the
director of music's mail in a browser's webmail forwarding the church council secretary's mail under her
own, the carol service's order in an online document with its comment column, an organ builder's
instrument register open on one organ's design request with a toast over it, an organ console
photographed with the organists' rota and a handwritten card on its music desk, a choirmasters' forum
thread with its byline, votes and nested replies, a choir practice's recording on a phone with its
transcript by speaker, a score reader on a tablet with a "shared with you" dialog over the music), with
names, deliverables, asks, sizes, deadlines, labels and chatter of their own.

For evaluation only: these looks and this vocabulary are never trained or
tuned on, so the score on them is a check of how far the engine reads screens
it was not fitted to. Keep this file out of every training command; score
the set once.

  /usr/bin/python3 -B novel189.py --out DIR [--seed novel189] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel189.<look>", held out), so score.py reads the set
unchanged.
"""

from PIL import Image, ImageDraw

import gen
import novel
from draw import Canvas
from novel import asked, capital, chip, dash, due, face, lines_at, mix, pick, wrap
from novel5 import comment_cards, fit, share_bar, timeline, ui
from novel16 import chat_end, chat_feed, face_rows, in_pen, named, pen_text, photographed
from novel118 import spoken
from novel130 import hide_under
from novel160 import line, poly

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

COMMON189 = "夏戴方柳汤温顾陶"
RARE189 = "裔邶"
GIVEN189 = ["咏真", "赞安", "音岚", "歌宛", "韵恩", "咏禾", "颂宁", "歌朗", "恩霖", "沐恩", "恩雅", "以琳", "颂远", "咏舒"]
EN_FIRST189 = ["Harmen", "Lambertus", "Wijnand", "Jacobine", "Fokke", "Gerben", "Berendina", "Roelof", "Hessel", "Ytsje",
               "Froukje", "Bauke"]
EN_LAST189 = ["Bosma", "Tjeerdsma", "Rienstra", "Zijlstra", "Anema", "Feenstra", "Postma", "Hiemstra", "Sikkema", "Boonstra",
              "Jellema", "Oosterhof", "Veenstra", "Algra"]
PINYIN189 = ["Xia Yongzhen", "Fang Yinlan", "Liu Gewan", "Gu Songning", "Wen Enlin", "Tao Yishu"]

ASKS189 = ["诗班盼着设计给做个{d}", "{d}能不能请设计这边费心", "堂里想请设计画个{d}", "想请会设计的肢体出一份{d}"]
EN_ASKS189 = ["Could design's good people prepare a {d}?", "Would design kindly see to a {d}?", "We'd be so thankful for a {d}",
              "Our hearts are set on a {d}"]
# the organ builder's own staff write to design as a workshop, not as a congregation
BUILDER_ASKS189 = ["琴坊这头想请设计做一个{d}", "{d}想劳设计的同事给描个样"]
EN_BUILDER_ASKS189 = ["Could design put a {d} together for us?", "The workshop could do with design's help on a {d}"]
# notices and banners hang in porches and on railings, badges and cards go in a pocket, service sheets fold,
# posts and slides are in pixels
LARGE189 = ([("宽2.6米 高0.75米", "2.6m×0.75m"), ("82×195厘米", "82cm×195cm"), ("1760×1180mm", "1760mm×1180mm"), ("A0 挂门廊", "A0")],
            [("2.6 m wide and 0.75 m tall", "2.6m×0.75m"), ("82 x 195 cm", "82cm×195cm"), ("1760 x 1180 mm", "1760mm×1180mm"),
             ("A0 upright", "A0")])
SMALL189 = ([("54×88毫米", "54mm×88mm"), ("A7 珠光卡", "A7"), ("7×10.5cm", "7cm×10.5cm"), ("36×115毫米", "36mm×115mm")],
            [("54 x 88 mm", "54mm×88mm"), ("A7 on pearl card", "A7"), ("7 by 10.5 cm", "7cm×10.5cm")])
PAGE189 = ([("A5 对折 八面", "A5"), ("168×246毫米", "168mm×246mm"), ("B5 订两钉", "B5")],
           [("A5, folded to eight sides", "A5"), ("168 x 246 mm", "168mm×246mm"), ("B5, stapled on the spine", "B5")])
SCREEN189 = ([("1080*1460 竖版", "1080×1460"), ("1640*920 横版", "1640×920"), ("1242*2208 长图", "1242×2208")],
             [("1080 by 1460 px", "1080×1460"), ("1640 by 920 pixels", "1640×920"), ("1242 across, 2208 down", "1242×2208")])
WEB189 = ([("1920*560 横幅", "1920×560"), ("2400*760 宽版", "2400×760")],
          [("1920 x 560 px", "1920×560"), ("2400 by 760, wide", "2400×760")])
SLIDE189 = ([("1920*1080 投影用", "1920×1080"), ("1280*720 旧投影仪", "1280×720")],
            [("1920 x 1080, for the projector", "1920×1080"), ("1280 by 720 for the old projector", "1280×720")])
# what each look's asker is most likely to want, each with the sizes it is measured in
CHAT189 = [(("诗班招新海报", "诗班招新"), ("new singers wanted poster", "singers wanted"), [LARGE189, SCREEN189]),
           (("圣诞巡唱路线图", "巡唱路线"), ("carol singing round map", "carol round"), [PAGE189, SCREEN189]),
           (("诗袍胸前徽章", "诗袍徽章"), ("choir robe badge", "robe badge"), [SMALL189])]
MAIL189 = [(("新琴祝圣礼拜程序单", "祝圣礼拜"), ("organ blessing service sheet", "blessing service sheet"), [PAGE189]),
           (("琴楼参观指引牌", "琴楼参观"), ("organ loft visitors' sign", "organ loft sign"), [LARGE189]),
           (("修琴奉献者致谢卡", "奉献者致谢"), ("organ fund donors' card", "donors' card"), [SMALL189])]
DOC189 = [(("颂歌礼拜程序册封面", "程序册封面"), ("carol service programme front", "programme front"), [PAGE189]),
          (("歌词投影页", "歌词投影"), ("set of words-on-screen slides", "words-on-screen"), [SLIDE189]),
          (("颂歌礼拜户外横幅", "户外横幅"), ("carol service railings banner", "railings banner"), [LARGE189])]
REGISTER189 = [(("风机房安全告示", "风机房"), ("blower room safety notice", "blower room"), [LARGE189, PAGE189]),
               (("演奏台铜铭牌", "铜铭牌"), ("console brass plate", "brass plate"), [SMALL189]),
               (("修复进展说明牌", "修复进展"), ("restoration progress board", "progress board"), [LARGE189])]
CONSOLE189 = [(("午间管风琴音乐会海报", "午间管风琴"), ("lunchtime organ recital poster", "lunchtime recital"), [LARGE189, SCREEN189]),
              (("琴童体验日传单", "琴童体验日"), ("young organists' open console day flyer", "open console day"), [PAGE189, SMALL189]),
              (("琴台守则卡", "琴台守则"), ("console etiquette card", "etiquette card"), [SMALL189])]
FORUM189 = [(("联合诗班音乐节横幅", "联合诗班"), ("massed choirs festival banner", "massed choirs"), [LARGE189]),
            (("暑期圣乐营报名海报", "圣乐营"), ("summer church music course poster", "music course"), [LARGE189, SCREEN189]),
            (("诗班网站题图", "网站题图"), ("choir website masthead", "website masthead"), [WEB189])]
MEMO189 = [(("烛光颂歌音乐会门票", "烛光颂歌"), ("candlelit carols ticket", "candlelit carols"), [SMALL189]),
           (("诗班百年纪念册封面", "百年纪念册"), ("choir hundredth-year book cover", "hundredth-year book"), [PAGE189]),
           (("义唱募捐易拉宝", "义唱募捐"), ("sing-for-the-roof pull-up banner", "sing-for-the-roof"), [LARGE189])]
SCORE189 = [(("圣诗集增订本封面", "增订本"), ("hymn book supplement cover", "supplement cover"), [PAGE189]),
            (("分声部练唱音频封面", "练唱音频"), ("voice-by-voice practice tracks cover", "practice tracks"), [SCREEN189]),
            (("歌本烫金标签", "歌本标签"), ("music folder gilt label", "folder label"), [SMALL189])]

SIZE_FORMS189 = ["幅面给到{s}", "尺码取{s}", "版面放到{s}"]
EN_SIZE_FORMS189 = ["{s}, kindly", "kept to {s}", "drawn at {s}"]
DEADLINES189 = [("降临节第一主日前", "降临节第一主日"), ("12月7日晚祷前", "12月7日晚祷"), ("周五诗班练唱前", "周五诗班练唱"),
                ("主教来访前", "主教来访"), ("受难周前", "受难周"), ("新琴祝圣礼前", "新琴祝圣礼")]
EN_DEADLINES189 = [("before Advent Sunday", "Advent Sunday"), ("by Candlemas", "Candlemas"),
                   ("ahead of Friday's choir practice", "Friday's choir practice"), ("before the bishop's visit", "bishop's visit"),
                   ("before Trinity Sunday", "Trinity Sunday")]
DEADLINE_FORMS189 = ["{t}务求妥当", "{t}请预备好", "{t}总得齐备"]
EN_DEADLINE_FORMS189 = ["{t}, Lord willing", "{t} and not after", "safe with us {t}"]
CHATTER189 = ["男低音这周又缺两个人", "还有三本谱册没交回来", "琴楼的灯泡坏了一个", "长袍都送去熨了", "周日的领唱换成了童声"]
EN_CHATTER189 = ["Two basses short again this week", "Three music folders still not handed back", "A bulb's gone up in the organ loft",
                 "Cassocks are all off being pressed", "Sunday's solo has gone to a treble"]
ACKS189 = ["好，先把去年的程序单发我", "收到，礼拜六前出初稿", "行，我用诗集里那款字体", "可以，唱段顺序定了吗？"]
EN_ACKS189 = ["Sure, send me last year's service sheet", "First draft before Saturday", "I'll borrow the hymn book's typeface",
              "Happy to, is the order of carols settled?"]


person189 = novel.person_of(EN_FIRST189, EN_LAST189, PINYIN189, ["Xia", "Fang", "Gu"], RARE189, COMMON189, GIVEN189,
                            rare_share=0.02)


WORDS189 = dict(person=person189, asks=(ASKS189, EN_ASKS189), deadlines=(DEADLINES189, EN_DEADLINES189),
                size_forms=(SIZE_FORMS189, EN_SIZE_FORMS189), deadline_forms=(DEADLINE_FORMS189, EN_DEADLINE_FORMS189),
                mend=novel.as_written)


content189 = novel.content_of(WORDS189, EN_FIRST189, EN_LAST189)
# a workshop's dates are the churches' services and visits, not the choir's practice nights
BUILDER_DEADLINES189 = ([d for d in DEADLINES189 if d[1] != "周五诗班练唱"],
                        [d for d in EN_DEADLINES189 if d[1] != "Friday's choir practice"])
builder189 = novel.content_of(dict(WORDS189, asks=(BUILDER_ASKS189, EN_BUILDER_ASKS189), deadlines=BUILDER_DEADLINES189),
                              EN_FIRST189, EN_LAST189)


def when189(rng, k):
    return ui(rng, k, ["刚刚", "12分钟前", "21:18", "昨天 20:47"], ["just now", "12 min ago", "9:18 PM", "Yesterday 8:47 PM"])


def others189(rng, k, n):
    """n more people of the screen (singers, readers, organists, churchwardens) who are neither the asker nor a decoy."""
    return novel.others(rng, k, n, person189)


HAND189 = ("/usr/share/fonts/opentype/noto/NotoSerifCJK-Medium.ttc", 2, "/usr/share/fonts/opentype/noto/NotoSerifCJK-Medium.ttc", 2)
CHURCH189 = (["恩光堂", "松岗圣约翰堂", "河湾救主堂"], ["All Hallows, Marsham", "Holy Rood, Ickleford", "St Edwold's, Sallowby"])
CHURCH_MAIL189 = {"恩光堂": "enguangtang.org", "松岗圣约翰堂": "songgang-stjohn.org", "河湾救主堂": "hewan-jiuzhu.org",
                  "All Hallows, Marsham": "allhallowsmarsham.org.uk", "Holy Rood, Ickleford": "holyroodickleford.org.uk",
                  "St Edwold's, Sallowby": "stedwolds.org.uk"}
BUILDER189 = (["澄音管风琴工坊", "鹤岭琴坊"], ["Fenwold Organ Company", "Wrenmere Pipe & Reed"])
TIN, ZINC, GILT = (198, 200, 206), (168, 170, 172), (208, 176, 104)


# ---------------------------------------------------------------- what the trade's pictures are drawn with

def pipe_front(c, x, y, w, h, metal, n=9):
    """An organ case's front: a flat of pipes, the tallest in the middle, each with its mouth where the foot's taper
    begins, standing on the case's toe-board."""
    pw = w / n
    shade, light = mix(metal, (0, 0, 0), 0.4), mix(metal, (255, 255, 255), 0.45)
    board = y + h
    for i in range(n):
        t = abs(i - (n - 1) / 2) / ((n - 1) / 2)
        ph = h * (1 - 0.5 * t)
        bw = pw * 0.7
        px = x + i * pw + (pw - bw) / 2
        top = board - ph
        mouth = board - ph * 0.3
        c.rect(px, top, bw, mouth - top, metal)
        c.rect(px + bw * 0.15, top, bw * 0.18, mouth - top, light)
        poly(c, [(px, mouth), (px + bw, mouth), (px + bw * 0.62, board), (px + bw * 0.38, board)], metal)
        c.rect(px + bw * 0.22, mouth - bw * 0.55, bw * 0.56, bw * 0.38, shade)
    c.rect(x - 4, board, w + 8, max(4, h * 0.06), mix(metal, (60, 40, 20), 0.7))


def keyboard(c, x, y, w, h, keys=36):
    """A manual's keys: white naturals, the sharps in twos and threes, a shadow under the key fronts."""
    kw = w / keys
    c.rect(x, y, w, h, (246, 240, 224))
    for i in range(1, keys):
        c.rect(x + i * kw, y, 1, h, (170, 160, 140))
    for i in range(keys - 1):
        if i % 7 in (0, 1, 3, 4, 5):  # C# D#, F# G# A#
            c.rect(x + (i + 1) * kw - kw * 0.3, y, kw * 0.6, h * 0.6, (28, 24, 22))
    c.rect(x, y + h, w, 4, (40, 28, 20))


def staff(c, x, y, w, ink, heads, bars=4):
    """Five lines with their barlines and a bar's worth of crotchets in each; heads gives each note's place, in
    half-spaces down from the top line, with a stem up or down and a ledger line where it sits off the staff."""
    for j in range(5):
        c.rect(x, y + j * 8, w, 1, ink)
    c.rect(x, y, 1, 33, ink)
    c.rect(x + w - 2, y, 2, 33, ink)
    bw = (w - 44) / bars
    c.rect(x + 8, y - 6, 3, 45, ink)  # the clef's stand-in
    c.circle(x + 4, y + 14, 12, ink)
    for b in range(bars):
        if b:
            c.rect(x + 44 + b * bw, y, 1, 33, ink)
        for n in range(4):
            nx = x + 44 + b * bw + 10 + n * (bw - 16) / 4
            step = heads[(b * 4 + n) % len(heads)]
            ny = y + step * 4
            c.draw.ellipse([c.px(nx), c.px(ny - 3.5), c.px(nx + 9), c.px(ny + 3.5)], fill=ink)
            if step < 4:
                line(c, [(nx + 0.5, ny), (nx + 0.5, ny + 26)], ink)
            else:
                line(c, [(nx + 8.5, ny), (nx + 8.5, ny - 26)], ink)
            if step <= -2 or step >= 10:
                ledger = y + (step // 2 * 2) * 4
                c.rect(nx - 3, ledger, 15, 1, ink)


# ---------------------------------------------------------------- looks

def cx_choir_chat(rng, scale, fonts):
    """The parish choir's group chat on a phone: the choirmaster @-mentioning a singer, this Sunday's hymn board
    shared in, chatter, then the asker (her name over her bubbles), now and then with a photo of the choir stalls
    under the organ case, and the request; a singer answers quoting her; the phone's owner writes on the right,
    unnamed. The oldest messages scroll away when the request would not fit."""
    k = content189(rng, *novel.item(rng, CHAT189))
    _, th = gen.theme(rng)
    c = Canvas(390, 844, scale, th["bg"], fonts)
    d = k["decoys"]
    church = pick(rng, k, *CHURCH189)
    gen.status_bar(c, th, rng)
    title = ui(rng, k, ["{c}诗班(%d)"], ["{c} choir (%d)"]).format(c=church) % rng.randrange(14, 46)
    gen.title_bar(c, th, rng, 28, fit(c, title, 18, 270), "chrome")
    pieces = asked(rng, k, joined=rng.random() < 0.5).split("\n")
    # the board is made up before the feed is laid out twice, so both layouts show the same numbers
    labels = ui(rng, k, [["进堂", "诗篇", "奉献", "差遣"]], [["Processional", "Psalm", "Offertory", "Recessional"]])
    numbers = [rng.randrange(100, 720), rng.randrange(1, 151), rng.randrange(100, 720), rng.randrange(1, 100)]
    board_head = ui(rng, k, ["本主日诗歌"], ["HYMNS THIS SUNDAY"])
    board_foot = ui(rng, k, ["选诗：{n}"], ["Chosen by {n}"]).format(n=others189(rng, k, 1)[0])
    metal = rng.choice([TIN, GILT])
    items = [("time", ui(rng, k, ["周四 21:02"], ["Thu 9:02 PM"]), "time"),
             (d[1], "@%s %s" % (d[2], pick(rng, k, ["周日第二节你领唱", "长袍记得周六带回来"],
                                            ["the verse-two solo is yours on Sunday", "bring your cassock back on Saturday"])), "meta"),
             (d[4], "board", "meta"),
             (d[2], pick(rng, k, CHATTER189, EN_CHATTER189), "meta"),
             ("time", when189(rng, k), "time")]
    if rng.random() < 0.6:
        items.append((k["asker"], "stalls", "meta"))
    items.append((k["asker"], pick(rng, k, ["去年用的还是复印店随手排的，太寒酸", "来做礼拜的人老问能不能带一份回家"],
                                   ["Last year we photocopied something from the nineties",
                                    "People keep asking for something to take home"]),
                  "meta"))
    items += [(k["asker"], p, "body") for p in pieces]
    items.append((d[3], ui(rng, k, ["「{n}：{q}」\n"], ["\"{n}: {q}\"\n"]).format(n=k["asker"], q=fit(c, pieces[0], 11, 150))
                  + pick(rng, k, ACKS189, EN_ACKS189), "quote"))
    items.append(("me", pick(rng, k, ["我来做，周六练唱时带给大家看", "好，我今晚先起个头"],
                             ["I'll take it, you'll see it at Saturday's practice", "I'll make a start this evening"]), "meta"))
    oak, chalk = (96, 62, 36), (244, 236, 216)

    def board(c, name, text, role, y):
        w, h = 220, 64 + 29 * len(labels)
        c.rect(56, y, w, h, mix(oak, (0, 0, 0), 0.3), radius=8)
        c.rect(62, y + 6, w - 12, h - 12, oak, radius=4)
        c.text(74, y + 13, board_head, 11, chalk, "meta", bold=True)
        for j, (label, n) in enumerate(zip(labels, numbers)):
            yy = y + 34 + j * 29
            c.rect(70, yy, w - 28, 25, mix(oak, (0, 0, 0), 0.4), radius=2)  # the slot each number card slides into
            c.text(78, yy + 6, label, 11, chalk, "meta")
            c.text_right(56 + w - 22, yy + 1, str(n), 18, (255, 255, 255), "meta", bold=True)
        c.text(74, y + h - 24, fit(c, board_foot, 11, w - 36), 11, chalk, "meta")
        return y + h + 12

    def stalls(c, name, text, role, y):
        c.rect(56, y, 200, 140, (52, 40, 34), radius=6)
        pipe_front(c, 78, y + 10, 156, 84, metal)
        c.rect(56, y + 100, 200, 40, (128, 84, 48), radius=6)  # the stalls' front
        for j in range(5):
            c.rect(64 + j * 38, y + 106, 30, 28, (110, 70, 40))
        return y + 152

    def feed(c, items, y):
        return chat_feed(c, items, y, th, d[0], k["asker"], special={"board": board, "stalls": stalls})

    chat_end(c, rng, k, th, feed, items)
    return c, k["truth"]


def cx_council_forward(rng, scale, fonts):
    """The director of music's mail open in a browser's webmail: From (the asker) with her address, to the designer
    signed in, cc a churchwarden; her note with the request and her signature, and under it the church council
    secretary's mail forwarded with its own From, date, subject and To lines; the minutes that came with it."""
    k = content189(rng, *novel.item(rng, MAIL189), no_size=0.1)
    c = Canvas(1280, 860, scale, (255, 255, 255), fonts)
    fg, grey, rule = (32, 33, 36), (95, 99, 104), (228, 230, 234)
    white = (255, 255, 255)
    accent = rng.choice([(26, 115, 232), (170, 40, 60), (20, 120, 96)])
    d = k["decoys"]
    me, secretary = d[0], d[3]
    church = pick(rng, k, *CHURCH189)
    domain = CHURCH_MAIL189[church]
    # the browser round the mail
    c.rect(0, 0, c.w, 40, (222, 225, 230))
    c.rect(12, 6, 290, 34, white, radius=8)
    c.rect(24, 15, 16, 16, accent, radius=3)
    c.text(48, 14, fit(c, ui(rng, k, ["收件箱 - {d}"], ["Inbox - {d}"]).format(d=domain), 12, 220), 12, fg, "chrome")
    c.text(280, 13, "×", 13, grey, "chrome")
    c.text(318, 12, "+", 16, grey, "chrome")
    c.text(18, 50, "<   >   C", 14, grey, "chrome")
    c.rect(110, 46, 760, 30, (241, 243, 244), radius=15)
    c.text(130, 52, "mail.%s/#inbox/%x" % (domain, rng.getrandbits(40)), 12, grey, "chrome")
    c.rect(0, 82, c.w, 1, rule)
    # the webmail's own bar
    c.rect(0, 83, c.w, 58, (248, 250, 252))
    c.text(24, 99, ui(rng, k, ["堂会邮箱"], ["Parish Mail"]), 18, accent, "chrome", bold=True)
    c.rect(240, 93, 560, 38, (234, 238, 244), radius=19)
    c.text(262, 103, ui(rng, k, ["搜索邮件"], ["Search mail"]), 13, grey, "chrome")
    face(c, c.w - 48, 96, 32, me)
    c.text_right(c.w - 58, 103, me, 13, fg, "meta")
    # folders
    c.rect(0, 141, 220, c.h - 141, (248, 250, 252))
    c.rect(16, 156, 132, 44, accent, radius=14)
    c.text(40, 168, ui(rng, k, ["写信"], ["Compose"]), 14, white, "chrome")
    folders = ui(rng, k, [["收件箱", "已加星标", "已发送", "草稿", "诗班", "堂委会"]],
                 [["Inbox", "Starred", "Sent", "Drafts", "Choir", "Church council"]])
    for i, f in enumerate(folders):
        if i == 0:
            c.rect(0, 216, 212, 32, mix(white, accent, 0.16), radius=16)
            c.text_right(196, 223, str(rng.randrange(3, 40)), 12, fg, "chrome", bold=True)
        c.text(32, 222 + i * 36, f, 13, fg, "chrome", bold=i == 0)
    # the message
    x = 252
    w = c.w - x - 36
    for i in range(5):  # back, archive, report, delete, move
        c.rect(x + i * 40, 156, 18, 18, None, outline=grey)
    c.text_right(x + w, 157, ui(rng, k, ["第 5 封，共 37 封"], ["5 of 37"]), 12, grey, "chrome")
    subject = capital(pick(rng, k, ["转：关于{d}", "{d}（转堂委会邮件）"], ["Fwd: the {d}, council's mail below", "{d} - council's note below"])
                      .format(d=k["deliverable"]))
    c.text(x, 196, fit(c, subject, 20, w - 120), 20, fg, "meta", bold=True)
    chip(c, x + min(c.width(subject, 20, True), w - 110) + 14, 200, ui(rng, k, ["收件箱"], ["Inbox"]), 11, grey, (234, 236, 240), "chrome")
    y = 244
    face(c, x, y, 40, k["asker"])
    address = "%s@%s" % (rng.choice(["music", "director.music", "choir"]), domain)
    c.text(x + 54, y, k["asker"], 14, fg, "sender", bold=True)
    c.text(x + 60 + c.width(k["asker"], 14, True), y + 1, "<%s>" % address, 12, grey, "meta")
    c.text_right(x + w, y + 1, ui(rng, k, ["11月18日 周二 08:26（2 小时前）"], ["Tue 18 Nov, 08:26 (2 hours ago)"]), 12, grey, "time")
    c.text(x + 54, y + 22, ui(rng, k, ["发给 我，抄送 {n}"], ["to me, cc {n}"]).format(n=d[1]), 12, grey, "meta")
    c.rect(x, y + 54, w, 1, rule)
    bx, bw = x + 54, w - 54
    y += 72
    y = lines_at(c, bx, y, pick(rng, k, ["{n}，你好：", "{n}，平安："], ["Hi {n},", "Dear {n},"]).format(n=me), 14, fg, "meta", bw) + 4
    context = pick(rng, k, ["堂委会的邮件转给你（在下面），琴修好了，要办一场祝圣礼拜。", "下面是堂委会秘书发来的安排，大致情况都在里面。"],
                   ["Forwarding the council's mail below: the organ is back and there's to be a service.",
                    "The council secretary's note is underneath; it has the gist of it."])
    y = lines_at(c, bx, y, context, 14, fg, "meta", bw, 1.6) + 2
    y = lines_at(c, bx, y, asked(rng, k, joined=rng.random() < 0.6), 14, fg, "body", bw, 1.6) + 10
    y = lines_at(c, bx, y, pick(rng, k, ["主内感谢！"], ["Gratefully,"]), 14, fg, "meta", bw) + 2
    c.text(bx, y, k["asker"], 14, fg, "sender", bold=True)
    c.text(bx, y + 22, ui(rng, k, ["{c} · 音乐总监"], ["Director of Music · {c}"]).format(c=church), 12, grey, "meta")
    y += 60
    c.text(bx, y, ui(rng, k, ["---------- 转发的邮件 ----------"], ["---------- Forwarded message ---------"]), 12, grey, "meta")
    y += 24
    sec_mail = "%s@%s" % (rng.choice(["secretary", "council", "office"]), domain)
    head = ui(rng, k, [["发件人：{s} <{m}>", "日期：2025年11月17日 周一 19:40", "主题：琴修好之后的安排", "收件人：{n} <{a}>"]],
              [["From: {s} <{m}>", "Date: Mon, 17 Nov 2025 at 19:40", "Subject: When the organ comes back", "To: {n} <{a}>"]])
    for h in head:
        y = lines_at(c, bx, y, h.format(s=secretary, m=sec_mail, n=k["asker"], a=address), 12, grey, "quote", bw) - 2
    y += 10
    quoted = pick(rng, k, ["各位同工：堂委会上周通过了管风琴修缮完工后的安排。下月第二个主日举行祝圣礼拜，由主教主礼，预计来宾约两百人；"
                           "礼拜后琴楼开放参观。请音乐组把需要的物料列出来，费用从修琴专款里支。"],
                      ["Dear all, the council agreed last week how we mark the organ's return. The bishop will bless it at a service "
                       "on the second Sunday of next month, we expect about two hundred people, and the organ loft will be open "
                       "afterwards. Could the music team list what it needs; costs come out of the organ fund."])
    top = y
    y = lines_at(c, bx + 14, y, quoted, 13, grey, "quote", bw - 20, 1.6)
    c.text(bx + 14, y + 4, "%s%s" % (secretary, ui(rng, k, ["（堂委会秘书）"], [", council secretary"])), 13, grey, "quote")
    y += 28
    c.rect(bx, top - 2, 3, y - top, mix(white, accent, 0.4))
    if y + 64 < c.h - 10:
        c.rect(bx, y + 16, 250, 46, (248, 248, 250), radius=6, outline=rule)
        c.rect(bx + 12, y + 27, 18, 24, (40, 110, 200), radius=3)
        c.text(bx + 40, y + 21, ui(rng, k, ["堂委会会议纪要.docx"], ["council minutes.docx"]), 12, fg, "meta")
        c.text(bx + 40, y + 39, "%d KB" % rng.randrange(40, 400), 11, grey, "meta")
        y += 62
    if y + 70 < c.h - 10:
        xx = bx
        for b in ui(rng, k, [["回复", "转发"]], [["Reply", "Forward"]]):
            bw = c.width(b, 14) + 48
            c.rect(xx, y + 24, bw, 38, (255, 255, 255), radius=19, outline=(200, 204, 210))
            c.text(xx + 24, y + 33, b, 14, fg, "chrome")
            xx += bw + 12
    return c, k["truth"]


def cx_carol_doc(rng, scale, fonts):
    """The carol service's order in an online document, its comment column open: the welcome with its arranger's
    byline, the readings in a table with their readers, the service sheets and screens section; the asker opens a
    thread on that section's heading asking for the design work and the designer answers in it; another's comment
    @-mentions a reader, a third is resolved; the document's owner and a viewer at the top."""
    k = content189(rng, *novel.item(rng, DOC189))
    c = Canvas(1280, 880, scale, (244, 245, 247), fonts)
    fg, grey, rule = (32, 32, 36), (104, 106, 112), (224, 225, 228)
    accent = rng.choice([(26, 115, 232), (150, 40, 50), (40, 110, 80)])
    d = k["decoys"]
    church = pick(rng, k, *CHURCH189)
    c.rect(0, 0, c.w, 56, (255, 255, 255))
    c.rect(18, 12, 28, 32, accent, radius=3)
    title = pick(rng, k, ["{c}圣诞颂歌礼拜程序（草稿）"], ["Carol service at {c}: order of service (draft)"]).format(c=church)
    c.text(58, 9, fit(c, title, 16, 700), 16, fg, "chrome")
    c.text(58, 33, ui(rng, k, ["所有者：{n} · 今天 22:41 保存"], ["Owner: {n} · saved today 22:41"]).format(n=d[4]), 11, grey, "meta")
    share_bar(c, rng, k, accent, rule, grey, viewer=d[5])
    px, pw = 40, 780
    c.rect(px, 74, pw, 820, (255, 255, 255), outline=rule)
    x, w = px + 60, pw - 120
    c.text(x, 104, fit(c, title, 22, w), 22, fg, "meta", bold=True)
    y = 150
    c.text(x, y, pick(rng, k, ["一、进堂与宣召"], ["1. Procession and welcome"]), 17, fg, "meta", bold=True)
    h1 = y
    y += 32
    c.text(x, y, ui(rng, k, ["编排 / {n}"], ["Arranged by {n}"]).format(n=d[1]), 12, grey, "meta")
    y += 24
    y = lines_at(c, x, y, pick(rng, k, ["灯熄后由一位童声独唱第一节，诗班持烛从西门进堂，会众自第三节起同唱。"],
                               ["The lights go down and a treble sings the first verse alone; the choir comes in by candlelight from "
                                "the west door and everyone joins from verse three."]), 14, fg, "meta", w, 1.7) + 14
    c.text(x, y, pick(rng, k, ["二、读经与颂歌"], ["2. Readings and carols"]), 17, fg, "meta", bold=True)
    y += 36
    ty = y
    heads = pick(rng, k, [["段落", "经文", "读经人"]], [["Reading", "Passage", "Read by"]])
    readers = others189(rng, k, 3)
    rows = pick(rng, k, [[("第一课", "创世记 3:8–15"), ("第二课", "以赛亚书 9:2, 6–7"), ("第三课", "路加福音 2:1–7")]],
                [[("First", "Genesis 3:8–15"), ("Second", "Isaiah 9:2, 6–7"), ("Third", "Luke 2:1–7")]])
    cols = [0, 140, 420]
    c.rect(x, y, w, 30, (246, 247, 249))
    for cx, head in zip(cols, heads):
        c.text(x + cx + 10, y + 7, head, 13, grey, "chrome", bold=True)
    for i, (lesson, passage) in enumerate(rows):
        for j, cell in enumerate((lesson, passage, readers[i])):
            c.text(x + cols[j] + 10, y + 37 + i * 30, fit(c, cell, 13, (cols + [w])[j + 1] - cols[j] - 16), 13, fg, "meta")
    for i in range(len(rows) + 2):
        c.rect(x, y + i * 30, w, 1, rule)
    for cx in cols[1:] + [0, w - 1]:
        c.rect(x + cx, y, 1, 30 * (len(rows) + 1), rule)
    y += 30 * (len(rows) + 1) + 28
    heading3 = pick(rng, k, ["三、程序册与投影"], ["3. Service sheets and screens"])
    hy = y
    c.rect(x - 3, y - 3, c.width(heading3, 17, True) + 6, 30, mix((255, 255, 255), (250, 200, 40), 0.45))
    c.text(x, y, heading3, 17, fg, "meta", bold=True)
    y += 36
    y = lines_at(c, x, y, pick(rng, k, ["去年印了三百份还不够发，今年大堂两侧也要把歌词投出来，方便后排和门廊的会众。"],
                               ["Three hundred sheets ran out last year, and this time the words go up on the screens too, for "
                                "the back pews and the porch."]), 14, fg, "meta", w, 1.7) + 14
    c.text(x, y, pick(rng, k, ["四、礼拜之后"], ["4. Afterwards"]), 17, fg, "meta", bold=True)
    y = lines_at(c, x, y + 34, pick(rng, k, ["礼拜后副堂备有热可可和姜饼，欢迎留步。奉献用于管风琴保养。"],
                                    ["Hot chocolate and gingerbread in the hall afterwards; the collection goes to the organ's "
                                     "upkeep."]), 14, fg, "meta", w, 1.7) + 10
    c.text(x, y, ui(rng, k, ["审读：{n}"], ["Checked by {n}"]).format(n=d[5]), 12, grey, "meta")
    comments = [(d[3], pick(rng, k, ["第一节改回童声独唱了", "进堂时间已和司事对过"], ["Back to a solo treble for verse one",
                                                                    "Timing checked with the vergers"]), h1, "resolved", []),
                (d[2], "@%s %s" % (readers[1], pick(rng, k, ["第二课请用新译本", "读经前记得先试一下麦克风"],
                                                     ["please read from the new translation", "try the microphone before you start"])),
                 ty, "meta", []),
                (k["asker"], asked(rng, k, joined=rng.random() < 0.6), hy, "body", [(d[0], pick(rng, k, ACKS189, EN_ACKS189))])]
    comment_cards(c, rng, k, comments, (px + pw + 24, c.w - px - pw - 44), (fg, grey, accent, rule), face, when189, y=74)
    return c, k["truth"]


def cx_organ_register(rng, scale, fonts):
    """An organ builder's register of the instruments it looks after, open on one church's organ: its particulars
    with a picture of the case, tabs, and the design requests tab with one request's label and value rows
    (requested by the asker, the church, the organ's tuner, handled by the designer, the size and the date needed)
    and its details; the tuning visits and the activity down the right; a toast by the signed-in user."""
    k = builder189(rng, *novel.item(rng, REGISTER189), no_size=0.1, no_deadline=0.1)
    c = Canvas(1300, 800, scale, (240, 241, 244), fonts)
    fg, grey, rule = (30, 34, 42), (112, 118, 130), (222, 225, 230)
    white = (255, 255, 255)
    accent = rng.choice([(120, 60, 40), (40, 80, 150), (30, 110, 90)])
    d = k["decoys"]
    me = d[5]
    church = pick(rng, k, *CHURCH189)
    builder = pick(rng, k, *BUILDER189)
    c.rect(0, 0, 210, c.h, mix(accent, (0, 0, 0), 0.5))
    lines_at(c, 20, 14, builder, 15, white, "chrome", 176, 1.35, bold=True)
    for i, m in enumerate(ui(rng, k, [["概览", "乐器档案", "调音路线", "工单", "报价", "设计需求", "库房"]],
                             [["Overview", "Instruments", "Tuning rounds", "Jobs", "Quotes", "Design requests", "Stores"]])):
        if i == 1:
            c.rect(0, 80 + i * 44, 210, 42, mix(accent, (0, 0, 0), 0.25))
        c.text(24, 92 + i * 44, m, 13, (236, 238, 242), "chrome", bold=i == 1)
    c.rect(210, 0, c.w - 210, 54, white)
    c.rect(210, 54, c.w - 210, 1, rule)
    c.text(232, 18, fit(c, ui(rng, k, ["乐器档案 / {c}"], ["Instruments / {c}"]).format(c=church), 13, 600), 13, grey, "chrome")
    face(c, c.w - 46, 11, 32, me)
    c.text_right(c.w - 56, 18, me, 13, fg, "meta")
    # the organ's particulars
    px, pw = 232, c.w - 232 - 24
    c.rect(px, 72, pw, 110, white, radius=8, outline=rule)
    c.rect(px + 16, 84, 110, 86, (60, 44, 34), radius=4)
    pipe_front(c, px + 24, 90, 94, 70, rng.choice([TIN, ZINC, GILT]), n=7)
    year = rng.randrange(1880, 1975)
    c.text(px + 144, 88, fit(c, ui(rng, k, ["{c}的管风琴"], ["{c} organ"]).format(c=church), 19, pw - 340), 19, fg, "meta", bold=True)
    c.text(px + 144, 120, ui(rng, k, ["两层手键盘加脚键盘 · {s} 个音栓 · {y} 年建"], ["2 manuals and pedals · {s} stops · built {y}"])
           .format(s=rng.randrange(14, 38), y=year), 13, grey, "meta")
    c.text(px + 144, 144, ui(rng, k, ["保养合同：每年两次调音"], ["Care contract: tuned twice a year"]), 13, grey, "meta")
    chip(c, px + pw - 110, 86, ui(rng, k, ["在保"], ["Under contract"]), 11, white, accent, "chrome")
    tabs = ui(rng, k, [["概况", "调音记录", "设计需求 (1)", "文件"]], [["Summary", "Tuning log", "Design requests (1)", "Files"]])
    tx = px
    for i, t in enumerate(tabs):
        c.text(tx, 200, t, 14, accent if i == 2 else grey, "chrome", bold=i == 2)
        if i == 2:
            c.rect(tx, 224, c.width(t, 14, True), 3, accent)
        tx += c.width(t, 14, True) + 36
    c.rect(px, 227, pw, 1, rule)
    # the request
    rx, rw = px, 700
    c.rect(rx, 244, rw, c.h - 264, white, radius=8, outline=rule)
    no = "DR-%04d" % rng.randrange(100, 9999)
    c.text(rx + 24, 262, no, 18, fg, "meta", bold=True)
    chip(c, rx + 36 + c.width(no, 18, True), 264, ui(rng, k, ["待设计"], ["To design"]), 12, (110, 60, 0), (255, 222, 150), "chrome")
    c.text(rx + 24, 296, fit(c, capital(k["deliverable"]), 16, rw - 48), 16, fg, "meta")
    c.rect(rx + 24, 326, rw - 48, 1, rule)
    rows = [(ui(rng, k, ["申请人"], ["Requested by"]), k["asker"], "sender"),
            (ui(rng, k, ["所属教堂"], ["Church"]), church, "meta"),
            (ui(rng, k, ["调音师"], ["Tuner"]), d[1], "meta"),
            (ui(rng, k, ["处理人"], ["Handled by"]), d[0], "meta"),
            (ui(rng, k, ["成品尺寸"], ["Size"]), dash(k["size_text"]), "body"),
            (ui(rng, k, ["需要日期"], ["Needed by"]), dash(due(k)), "body")]
    y = face_rows(c, rx + 24, 340, rows, (k["asker"], d[1], d[0]), 130, rw - 190, fg, grey, step=34)
    c.text(rx + 24, y + 6, ui(rng, k, ["需求说明"], ["Details"]), 13, grey, "chrome")
    text = asked(rng, k, size=False, deadline=False)
    if rng.random() < 0.5:
        text = pick(rng, k, ["这台琴的修复下月完工，堂会希望一起弄好。\n", "上回去调音时看到旧的已经褪色了。\n"],
                    ["The restoration finishes next month and the church would like this done alongside.\n",
                     "The old one had faded badly when we were last out to tune.\n"]) + text
    lines = wrap(c, text, 14, rw - 76)
    c.rect(rx + 24, y + 30, rw - 48, 24 + 22 * len(lines), (250, 251, 252), radius=4, outline=rule)
    lines_at(c, rx + 38, y + 42, text, 14, fg, "body", rw - 76, 1.57)
    y += 70 + 22 * len(lines)
    c.text(rx + 24, y, ui(rng, k, ["附件：琴箱正面照片.jpg（2.1MB）"], ["Attachment: case-front.jpg (2.1 MB)"]), 12, accent, "meta")
    if y + 90 < c.h - 20:
        c.rect(rx + 24, y + 34, rw - 48, 44, (255, 255, 255), radius=6, outline=rule)
        c.text(rx + 38, y + 47, ui(rng, k, ["添加评论…"], ["Add a comment…"]), 13, grey, "chrome")
    # the tuning visits and the activity
    sx = rx + rw + 20
    sw = px + pw - sx
    c.rect(sx, 244, sw, 250, white, radius=8, outline=rule)
    c.text(sx + 18, 260, ui(rng, k, ["调音记录"], ["Tuning visits"]), 14, fg, "chrome", bold=True)
    visits = [(d[1], ui(rng, k, ["调了全部簧管"], ["tuned the reeds"]), ui(rng, k, ["10月9日"], ["9 Oct"])),
              (d[2], ui(rng, k, ["换了风箱皮"], ["releathered the reservoir"]), ui(rng, k, ["6月21日"], ["21 Jun"])),
              (None, ui(rng, k, ["年度全面保养"], ["Annual overhaul"]), ui(rng, k, ["3月14日"], ["14 Mar"])),
              (d[1], ui(rng, k, ["春季调音"], ["spring tuning"]), ui(rng, k, ["2月3日"], ["3 Feb"]))]
    timeline(c, sx + 18, 296, sw - 36, visits, (fg, grey, accent), step=44, cut=60)
    c.rect(sx, 510, sw, 170, white, radius=8, outline=rule)
    c.text(sx + 18, 526, ui(rng, k, ["动态"], ["Activity"]), 14, fg, "chrome", bold=True)
    log = [(me, ui(rng, k, ["指定 {n} 处理"], ["made {n} the handler"]).format(n=d[0]), ui(rng, k, ["刚刚"], ["just now"])),
           (k["asker"], ui(rng, k, ["递交了这份需求"], ["put in the request"]), ui(rng, k, ["昨天 16:20"], ["Yesterday 16:20"]))]
    yy = 560
    for who, what, when in log:
        face(c, sx + 18, yy, 24, who)
        named(c, sx + 52, yy + 1, fit(c, "%s %s" % (who, what), 13, sw - 70), k["asker"], 13, fg, "meta")
        c.text(sx + 52, yy + 21, when, 11, grey, "time")
        yy += 52
    # the toast
    tw = 330
    tx, ty = c.w - tw - 24, c.h - 76
    hide_under(c, tx, ty, tw + 3, 58)
    c.rect(tx + 3, ty + 4, tw, 54, (190, 194, 200), radius=8)
    c.rect(tx, ty, tw, 54, (36, 40, 48), radius=8)
    c.circle(tx + 16, ty + 17, 20, (70, 190, 110))
    c.text(tx + 46, ty + 9, ui(rng, k, ["已指派"], ["Assigned"]), 13, white, "chrome", bold=True)
    c.text(tx + 46, ty + 29, fit(c, ui(rng, k, ["{n} 会收到通知"], ["{n} will be notified"]).format(n=d[0]), 12, tw - 70), 12,
           (210, 214, 220), "meta")
    c.text_right(tx + tw - 14, ty + 9, "×", 14, (200, 200, 200), "chrome")
    return c, k["truth"]


def cx_console_photo(rng, scale, fonts):
    """An organ console photographed from the bench: the stop knobs in their jambs, the builder's plate, two manuals,
    and on the music desk the printed organists' rota with its names and an index card handwritten to the designer
    with the request, signed by the asker under it; another's sticky note on the key cheek."""
    k = content189(rng, *novel.item(rng, CONSOLE189), no_size=0.15)
    wood = rng.choice([(92, 58, 34), (74, 46, 30), (120, 80, 48)])
    c = Canvas(1040, 800, scale, wood, fonts)
    d = k["decoys"]
    dark = mix(wood, (0, 0, 0), 0.35)
    ink = (38, 38, 44)
    for j in range(40):  # the grain of the panelling
        gy = rng.uniform(0, 800)
        c.rect(0, gy, c.w, 1, mix(wood, (0, 0, 0), rng.uniform(0.06, 0.16)))
    # the stop jambs
    # the swell and pedal stops on the left jamb, the great's and the couplers on the right, reeds in red
    jambs = ui(rng, k, [(["柔音管", "古提琴", "天音", "角笛", "短笛", "混合", "双簧管", "短号", "颤音", "低音管", "次低音", "增音八度"],
                         ["开管", "闭管", "柔和管", "八度", "长笛", "十二度", "十五度", "小号", "单簧管", "增音联动", "踏板联动", "大键联动"])],
               [(["Lieblich", "Gamba", "Celeste", "Gemshorn", "Piccolo", "Mixture", "Oboe", "Cornopean", "Tremulant", "Bourdon",
                  "Sub Bass", "Sw Octave"],
                 ["Open Diap", "Stop Diap", "Dulciana", "Principal", "Flute", "Twelfth", "Fifteenth", "Trumpet", "Clarinet", "Sw to Gt",
                  "Gt to Ped", "Sw to Ped"])])
    pitches = (["8'", "8'", "8'", "4'", "2'", "III", "8'", "8'", "", "16'", "16'", ""],
               ["8'", "8'", "8'", "4'", "4'", "", "2'", "8'", "8'", "", "", ""])
    reeds = ({6, 7}, {7, 8})
    for side, jx in enumerate((22, 904)):
        c.rect(jx - 8, 30, 130, 470, dark, radius=6)
        for r in range(6):
            for col in range(2):
                n = r * 2 + col
                name, pitch = jambs[side][n], pitches[side][n]
                kx, ky = jx + col * 58, 46 + r * 74
                c.circle(kx + 2, ky + 3, 52, (30, 22, 16))
                c.circle(kx, ky, 52, (236, 200, 194) if n in reeds[side] else (246, 242, 230))
                c.text(kx + 26 - c.width(name, 8) / 2, ky + 14 + (6 if not pitch else 0), name, 8, ink, "chrome")
                if pitch:
                    c.text(kx + 26 - c.width(pitch, 9) / 2, ky + 28, pitch, 9, ink, "chrome")
    # the music desk
    c.rect(160, 24, 720, 480, dark, radius=4)
    c.rect(170, 34, 700, 460, mix(wood, (255, 255, 255), 0.06))
    c.rect(160, 486, 720, 22, mix(wood, (0, 0, 0), 0.5))  # the desk's lip
    # the printed rota
    sx, sy, sw, sh = 186, 52, 300, 420
    c.rect(sx + 4, sy + 5, sw, sh, mix(wood, (0, 0, 0), 0.55))
    c.rect(sx, sy, sw, sh, (252, 252, 249))
    church = pick(rng, k, *CHURCH189)
    c.text(sx + 16, sy + 16, fit(c, church, 13, sw - 32), 13, ink, "chrome", bold=True)
    c.text(sx + 16, sy + 38, ui(rng, k, ["十一月琴师排班"], ["ORGANISTS - NOVEMBER"]), 13, ink, "chrome")
    c.rect(sx + 16, sy + 62, sw - 32, 1, ink)
    players = [d[1], d[2], d[4]] + others189(rng, k, 2)
    days = ui(rng, k, [["11/2 主日崇拜", "11/9 纪念主日", "11/16 主日崇拜", "11/23 基督君王", "11/30 降临节"]],
              [["2 Nov Parish Eucharist", "9 Nov Remembrance", "16 Nov Parish Eucharist", "23 Nov Christ the King", "30 Nov Advent"]])
    y = sy + 76
    for day, who in zip(days, players):
        c.text(sx + 16, y, day, 12, ink, "time")
        c.text(sx + 16, y + 20, fit(c, who, 13, sw - 32), 13, ink, "meta")
        y += 52
    c.text(sx + 16, y + 6, fit(c, ui(rng, k, ["调音：{b}"], ["Tuning: {b}"]).format(b=pick(rng, k, *BUILDER189)), 11, sw - 32), 11, ink,
           "chrome")
    # the index card
    cx, cy, cw = 510, 44, 350
    pen = rng.choice([(30, 50, 140), (30, 30, 36)])
    size = 19
    text = asked(rng, k, joined=True)
    lines = in_pen(c, HAND189, wrap, text, size, cw - 40)
    if len(lines) > 7:  # a long note is written smaller to fit the card
        size = 17
        lines = in_pen(c, HAND189, wrap, text, size, cw - 40)
    gap = size * 1.75
    ch = 118 + gap * len(lines) + 70
    c.rect(cx + 5, cy + 6, cw, ch, mix(wood, (0, 0, 0), 0.55))
    c.rect(cx, cy, cw, ch, (253, 253, 249))
    c.rect(cx, cy + 44, cw, 2, (230, 120, 120))
    for j in range(int((ch - 60) // gap)):
        c.rect(cx, cy + 56 + gap * (j + 1) - 4, cw, 1, (186, 204, 232))
    c.rect(cx + cw / 2 - 30, cy - 10, 60, 22, (50, 50, 56), radius=3)  # the bulldog clip
    pen_text(c, HAND189, cx + 18, cy + 12, pick(rng, k, ["给 {n}（设计）："], ["For {n} (design):"]).format(n=d[0]), 18, pen, "meta")
    y = cy + 56
    for ln in lines:
        pen_text(c, HAND189, cx + 18, y, ln, size, pen, "body")
        y += gap
    pen_text(c, HAND189, cx + 18, y, pick(rng, k, ["愿主赐福！", "谢谢！"], ["Bless you!", "Thank you kindly!"]), 18, pen, "meta")
    sign = pick(rng, k, ["—— "], ["— "]) + k["asker"]
    pen_text(c, HAND189, cx + cw - 26 - in_pen(c, HAND189, lambda c: c.width(sign, 19)), y + 36, sign, 19, pen, "sender")
    # the builder's plate and the manuals
    plate = "%s · %d" % (pick(rng, k, *BUILDER189), rng.randrange(1880, 1975))
    pwid = c.width(plate, 12) + 40
    c.rect((c.w - pwid) / 2, 518, pwid, 26, (70, 50, 30), radius=3)
    c.text((c.w - c.width(plate, 12)) / 2, 523, plate, 12, GILT, "chrome")
    c.rect(150, 556, 740, 236, mix(wood, (0, 0, 0), 0.45))
    keyboard(c, 170, 566, 700, 84)
    keyboard(c, 170, 676, 700, 84)
    line(c, [(420, 640), (700, 612)], (230, 180, 40), 10)  # a pencil left on the keys
    line(c, [(700, 612), (716, 610)], (60, 50, 40), 4)
    # the sticky note on the key cheek
    nx, ny = 14, 560
    c.rect(nx + 4, ny + 4, 132, 170, mix(wood, (0, 0, 0), 0.5))
    c.rect(nx, ny, 132, 170, (255, 232, 120))
    note = pick(rng, k, ["增音踏板\n有点卡\n—— {n}", "周日前别动\n小号音栓\n—— {n}"],
                ["Swell pedal\nsticks a bit\n— {n}", "Leave the\ntrumpet alone\ntill Sunday\n— {n}"])
    yy = ny + 14
    for said_line in note.format(n=d[3]).split("\n"):
        for bit in in_pen(c, HAND189, wrap, said_line, 15, 112):
            pen_text(c, HAND189, nx + 10, yy, bit, 15, (40, 40, 40), "meta")
            yy += 26
    photographed(c, rng)
    return c, k["truth"]


def cx_directors_forum(rng, scale, fonts):
    """A choirmasters' community forum on a thread page: the post with its votes beside it and its byline "Posted by"
    the asker over the title, her words with the request and a photo of her choir in robes; the comments under it,
    sorted, the designer answering her with a line of hers quoted, a reply nested under that, a member @-mentioning
    another; the community's card and moderators down the side; the signed-in member at the top."""
    k = content189(rng, *novel.item(rng, FORUM189))
    c = Canvas(1200, 920, scale, (236, 238, 241), fonts)
    fg, grey, rule = (28, 30, 36), (110, 114, 122), (216, 219, 224)
    white = (255, 255, 255)
    accent = rng.choice([(120, 40, 100), (30, 80, 150), (170, 90, 20)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 56, white)
    c.rect(0, 56, c.w, 1, rule)
    c.circle(20, 12, 32, accent)
    c.text(64, 16, ui(rng, k, ["诗班指挥交流区"], ["Choirmasters' Corner"]), 18, fg, "chrome", bold=True)
    c.rect(360, 11, 420, 34, (240, 241, 244), radius=17)
    c.text(380, 19, ui(rng, k, ["搜索帖子"], ["Search posts"]), 13, grey, "chrome")
    face(c, c.w - 46, 12, 32, d[5])
    c.text_right(c.w - 56, 19, d[5], 13, fg, "meta")
    c.text(26, 72, ui(rng, k, ["社区 > 诗班事工 > 帖子"], ["Community > Running a choir > Thread"]), 12, accent, "chrome")
    mx, mw = 26, 800
    # the post
    pieces = asked(rng, k, joined=rng.random() < 0.5)
    context = pick(rng, k, ["我们堂的诗班今年人多了一倍，想把门面弄得像样些。", "教区几个诗班今年想一起办，大家推我来张罗。"],
                   ["Our choir has doubled this year, so we'd like to smarten up.",
                    "Several choirs in the deanery want to do this together and I've been volunteered to organise it."])
    body = wrap(c, context, 14, mw - 90) + ["\n"] + wrap(c, pieces, 14, mw - 90)
    title = capital(pick(rng, k, ["谁能接个设计：{d}", "谁能帮我们做{d}"], ["Wanted: a designer for our {d}", "Can anyone here design our {d}?"])
                    .format(d=k["deliverable"]))
    tlines = wrap(c, title, 19, mw - 90)
    ph = 64 + 30 * len(tlines) + 36 + 24 * (len(body) - 1) + 150 + 48
    y = 96
    c.rect(mx, y, mw, ph, white, radius=6, outline=rule)
    c.rect(mx + 1, y + 1, 44, ph - 2, (246, 247, 249))
    votes = rng.randrange(12, 180)
    c.text(mx + 15, y + 14, "▲", 14, accent, "chrome")
    c.text(mx + 23 - c.width(str(votes), 12, True) / 2, y + 36, str(votes), 12, fg, "chrome", bold=True)
    c.text(mx + 15, y + 56, "▼", 14, grey, "chrome")
    bx = mx + 62
    face(c, bx, y + 14, 22, k["asker"])
    named(c, bx + 30, y + 16, ui(rng, k, ["由 {n} 发布 · 5小时前"], ["Posted by {n} · 5 hr. ago"]).format(n=k["asker"]), k["asker"], 12,
          grey, "time")
    yy = y + 48
    for ln in tlines:
        c.text(bx, yy, ln, 19, fg, "meta", bold=True)
        yy += 30
    xx = chip(c, bx, yy, ui(rng, k, ["求助"], ["Help wanted"]), 11, white, accent, "chrome")
    chip(c, xx, yy, ui(rng, k, ["设计"], ["Design"]), 11, grey, (232, 234, 238), "chrome")
    yy += 36
    role = "meta"
    for ln in body:
        if ln == "\n":
            role = "body"
            continue
        c.text(bx, yy, ln, 14, fg, role)
        yy += 24
    # the choir in their robes, three rows of heads over red and white
    robe = rng.choice([(150, 30, 40), (40, 50, 110), (90, 30, 90)])
    c.rect(bx, yy + 6, 260, 140, (206, 196, 176), radius=6)
    for r in range(3):
        for j in range(7):
            hx, hy = bx + 18 + j * 34 + (r % 2) * 12, yy + 22 + r * 38
            c.rect(hx - 4, hy + 18, 30, 22, robe if r < 2 else (245, 245, 240), radius=6)
            c.circle(hx + 2, hy, 20, rng.choice([(232, 196, 160), (200, 150, 110), (150, 100, 70)]))
    yy += 160
    c.text(bx, yy, ui(rng, k, ["评论 {n}   分享   收藏   举报"], ["{n} comments   Share   Save   Report"]).format(n=3), 12, grey, "chrome")
    # the comments
    y += ph + 14
    c.text(mx, y, ui(rng, k, ["排序：最佳"], ["Sort by: Best"]), 12, grey, "chrome", bold=True)
    y += 30
    first = pieces.split("\n")[0]
    comments = [(0, d[0], first, pick(rng, k, ACKS189, EN_ACKS189), ui(rng, k, ["4小时前"], ["4 hr. ago"])),
                (1, d[2], None, pick(rng, k, ["我们去年也做过类似的，文件可以借你参考", "+1，做好了我们堂也想要一份"],
                                     ["We did something like it last year, happy to share the file",
                                      "+1, we'd like one too once it's done"]),
                 ui(rng, k, ["3小时前"], ["3 hr. ago"])),
                (0, d[1], None, "@%s %s" % (d[3], pick(rng, k, CHATTER189, EN_CHATTER189)), ui(rng, k, ["2小时前"], ["2 hr. ago"]))]
    for depth, who, quote, text, when in comments:
        x = mx + 16 + depth * 36
        w = mw - 32 - depth * 36
        qlines = wrap(c, "> " + quote, 12, w - 60)[:2] if quote else []
        tl = wrap(c, text, 14, w - 44)
        h = 30 + 18 * len(qlines) + (10 if quote else 0) + 22 * len(tl) + 30
        if y + h > c.h - 16:
            break
        if depth:
            c.rect(x - 20, y - 6, 2, h, rule)
        face(c, x, y, 26, who)
        c.text(x + 36, y + 4, fit(c, who, 13, w - 200), 13, fg, "meta", bold=True)
        c.text(x + 44 + c.width(fit(c, who, 13, w - 200), 13, True), y + 5, when, 11, grey, "time")
        yy = y + 30
        for ql in qlines:
            c.text(x + 36, yy, ql, 12, grey, "quote")
            yy += 18
        yy += 10 if quote else 0
        for ln in tl:
            c.text(x + 36, yy, ln, 14, fg, "meta")
            yy += 22
        c.text(x + 36, yy + 4, ui(rng, k, ["▲ {v} ▼   回复   分享"], ["▲ {v} ▼   Reply   Share"]).format(v=rng.randrange(1, 40)), 11, grey,
               "chrome")
        y += h + 12
    # the side column
    sx = mx + mw + 24
    sw = c.w - sx - 26
    c.rect(sx, 96, sw, 210, white, radius=6, outline=rule)
    c.rect(sx, 96, sw, 40, accent, radius=6)
    c.text(sx + 16, 106, ui(rng, k, ["本区简介"], ["About this corner"]), 14, white, "chrome", bold=True)
    lines_at(c, sx + 16, 150, ui(rng, k, ["诗班指挥、琴师和诗班干事交流排练、曲目与事工的地方。"],
                                  ["For choir directors, organists and choir secretaries to swap notes on rehearsals, music and "
                                   "running a choir."]), 12, fg, "chrome", sw - 32)
    c.text(sx + 16, 250, ui(rng, k, ["{n} 位成员 · {o} 在线"], ["{n} members · {o} online"])
           .format(n="{:,}".format(rng.randrange(2000, 30000)), o=rng.randrange(20, 300)), 12, grey, "chrome")
    c.rect(sx, 322, sw, 150, white, radius=6, outline=rule)
    c.text(sx + 16, 338, ui(rng, k, ["版主"], ["Moderators"]), 14, fg, "chrome", bold=True)
    for i, m in enumerate([d[4], others189(rng, k, 1)[0]]):
        face(c, sx + 16, 372 + i * 44, 28, m)
        c.text(sx + 54, 377 + i * 44, fit(c, m, 13, sw - 70), 13, fg, "meta")
    return c, k["truth"]


def cx_practice_memo(rng, scale, fonts):
    """A Friday choir practice recorded on a phone, its transcript open: who recorded it and how many spoke, each turn
    as "Name: what was said" beside its time; the choirmaster takes the psalm, the singers talk about robes and
    numbers, the asker (by her name before her words) explains and asks for the design work, and the designer, who
    sings in the choir, answers; the turn being played is lit, the player at the foot. The earliest turns scroll
    away when the request would not fit."""
    k = content189(rng, *novel.item(rng, MEMO189))
    th = gen.THEMES[rng.choice(["white", "dark", "light"])]
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey = th["text"], th["grey"]
    accent = rng.choice([(200, 60, 70), (120, 80, 200), (30, 140, 120)])
    d = k["decoys"]
    gen.status_bar(c, th, rng)
    c.text(14, 40, ui(rng, k, ["< 录音"], ["< Recordings"]), 14, accent, "chrome")
    c.text_right(c.w - 16, 40, ui(rng, k, ["分享"], ["Share"]), 14, accent, "chrome")
    c.text(16, 70, ui(rng, k, ["周五诗班练唱"], ["Friday choir practice"]), 22, fg, "meta", bold=True)
    c.text(16, 104, ui(rng, k, ["11月21日 19:30 · 1:04:12"], ["21 Nov 19:30 · 1:04:12"]), 12, grey, "time")
    c.text(16, 124, ui(rng, k, ["录音：{n} · 6 位说话人"], ["Recorded by {n} · 6 speakers"]).format(n=d[5]), 12, grey, "meta")
    c.rect(16, 152, c.w - 32, 34, mix(th["bg"], fg, 0.07), radius=17)
    c.text(34, 160, ui(rng, k, ["在文字稿里查找"], ["Find in transcript"]), 13, grey, "chrome")
    colon = "：" if not k["english"] else ": "
    context = pick(rng, k, ["趁大家都在说一件事，{w}", "练之前我插一句，{w}"], ["Before we sing, one thing: {w}", "While I've got everyone: {w}"]) \
        .format(w=pick(rng, k, ["诗班一百年了，总得有样东西留下来。", "屋顶的钱还差不少，大家说想自己唱出来。"],
                       ["it's our hundredth year, and we ought to mark it.", "the roof fund is still short and we'd like to sing for it."]))
    turns = [(d[1], "00:06", pick(rng, k, ["好，先唱诗篇，男声注意换气，别抢拍。", "先开声，然后从诗篇开始。"],
                                  ["Right, psalm first; gentlemen, breathe where it's marked.",
                                   "Warm up, then straight into the psalm."]), "meta"),
             (d[2], "07:48", pick(rng, k, CHATTER189, EN_CHATTER189), "meta"),
             (d[4], "12:15", pick(rng, k, ["长袍都收齐了，就差{n}的，周六送去熨。", "下周{n}请假，女低音只剩四个人。"],
                                  ["Robes are all in except {n}'s; they get pressed on Saturday.",
                                   "{n} is away next week, so we're down to four altos."]).format(n=d[3]), "meta"),
             (k["asker"], "18:52", context, "meta"),
             (d[1], "19:04", pick(rng, k, ["你说。", "嗯，要什么？"], ["Go on.", "Go ahead, what's the ask?"]), "meta"),
             (k["asker"], "19:10", asked(rng, k, joined=True), "body"),
             (d[0], "19:47", pick(rng, k, ACKS189, EN_ACKS189), "meta"),
             (d[1], "20:05", pick(rng, k, ["好，回到奉献诗，从第三节开始。", "行，接着练圣诞那首，女高音先来。"],
                                  ["Good. Back to the offertory hymn, verse three.",
                                   "Right, the Christmas anthem, sopranos first."]), "meta"),
             (others189(rng, k, 1)[0], "20:31", pick(rng, k, ["第三节的高音部我这儿少一页。", "谱子是哪一版的？"],
                                                     ["I'm missing a page of the verse-three descant.",
                                                      "Which edition is everyone using?"]),
              "meta")]
    lit = mix(th["bg"], accent, 0.14)

    def show(c, turns, y):
        for who, at, text, role in turns:
            head = who + colon
            if role == "body":
                bottom = spoken(Canvas(c.w, 3000, 1, th["bg"], fonts), 66, y, head, text, 15, fg, "sender", role, c.w - 84)
                c.rect(8, y - 8, c.w - 16, bottom - y + 6, lit, radius=8)
            c.text(16, y + 2, at, 11, grey, "time")
            y = spoken(c, 66, y, head, text, 15, fg, "sender" if who == k["asker"] else "meta", role, c.w - 84) + 14
        return y

    bottom = c.h - 150
    while show(Canvas(c.w, 3000, 1, th["bg"], fonts), turns, 214) > bottom and turns[-1][3] != "body":
        turns.pop(0 if turns[0][0] != k["asker"] else -1)
    show(c, turns, 214)
    # the player
    c.rect(0, c.h - 136, c.w, 136, th["bar"])
    c.rect(0, c.h - 136, c.w, 1, th["rule"])
    for i in range(60):
        hgt = 4 + 26 * abs(((i * 6007) % 89) / 89 - 0.5) * 2
        c.rect(20 + i * 5.9, c.h - 104 - hgt / 2, 3, hgt, accent if i < 18 else mix(th["bar"], fg, 0.3), radius=1)
    c.text(20, c.h - 80, "19:10", 11, grey, "time")
    c.text_right(c.w - 20, c.h - 80, "1:04:12", 11, grey, "time")
    c.text(c.w / 2 - 96, c.h - 58, "1.0×", 14, fg, "chrome")
    c.circle(c.w / 2 - 24, c.h - 68, 48, accent)
    poly(c, [(c.w / 2 - 7, c.h - 56), (c.w / 2 - 7, c.h - 32), (c.w / 2 + 12, c.h - 44)], (255, 255, 255))
    c.text(c.w / 2 + 60, c.h - 58, "+15", 15, fg, "chrome")
    return c, k["truth"]


def cx_score_share(rng, scale, fonts):
    """A score reader on the organist's tablet, Sunday's set list down the side with each piece's arranger and an
    anthem open on the stand; over it, dimmed, a dialog of the asker's "shared a folder with you" with her message
    holding the request, who else it was shared with, and its buttons; the tablet's owner at the top."""
    k = content189(rng, *novel.item(rng, SCORE189))
    c = Canvas(1180, 820, scale, (250, 250, 248), fonts)
    fg, grey, rule = (30, 30, 34), (110, 112, 118), (222, 222, 226)
    white = (255, 255, 255)
    accent = rng.choice([(190, 90, 30), (40, 100, 180), (120, 50, 110)])
    d = k["decoys"]
    me = d[0]
    c.rect(0, 0, c.w, 24, (246, 246, 246))
    c.text(16, 5, rng.choice(gen.CLOCKS), 12, fg, "chrome", bold=True)
    c.text_right(c.w - 14, 5, "%d%%" % rng.randrange(20, 100), 11, fg, "chrome")
    c.rect(0, 24, c.w, 52, white)
    c.rect(0, 76, c.w, 1, rule)
    c.text(20, 39, ui(rng, k, ["琴谱夹"], ["Scorebook"]), 17, accent, "chrome", bold=True)
    c.text(300, 41, ui(rng, k, ["曲库   歌单   书签   设置"], ["Library   Set lists   Bookmarks   Settings"]), 14, grey, "chrome")
    face(c, c.w - 46, 33, 32, me)
    c.text_right(c.w - 56, 40, me, 13, fg, "meta")
    # the set list
    c.rect(0, 77, 280, c.h - 77, (244, 244, 242))
    c.rect(280, 77, 1, c.h - 77, rule)
    c.text(18, 94, ui(rng, k, ["本主日 · 歌单"], ["Sunday · set list"]), 14, fg, "chrome", bold=True)
    pieces = ui(rng, k, [["进堂诗 112", "垂怜经", "诗篇 23 颂唱", "奉献赞歌", "差遣诗 48"]],
                [["Processional 112", "Kyrie", "Psalm 23, chant", "Offertory anthem", "Recessional 48"]])
    arrangers = [d[1], d[2]] + others189(rng, k, 3)
    current = rng.randrange(len(pieces))
    for i, (piece, who) in enumerate(zip(pieces, arrangers)):
        y = 130 + i * 62
        if i == current:
            c.rect(0, y - 8, 280, 60, mix(white, accent, 0.16))
            c.rect(0, y - 8, 4, 60, accent)
        c.text(18, y, "%d. %s" % (i + 1, piece), 14, fg, "meta", bold=i == current)
        c.text(36, y + 22, fit(c, ui(rng, k, ["编配：{n}"], ["arr. {n}"]).format(n=who), 12, 230), 12, grey, "meta")
    # the music on the stand
    px, pw = 320, c.w - 360
    c.rect(px, 96, pw, c.h - 116, white, outline=rule)
    c.text(px + (pw - c.width(pieces[current], 20, True)) / 2, 120, pieces[current], 20, fg, "meta", bold=True)
    c.text_right(px + pw - 40, 156, ui(rng, k, ["编配：{n}"], ["arr. {n}"]).format(n=arrangers[current]), 12, grey, "meta")
    ink = (40, 40, 44)
    melody = [rng.randrange(0, 9) for _ in range(16)]
    bass = [rng.randrange(3, 12) for _ in range(16)]
    for s in range(4):
        sy = 196 + s * 140
        staff(c, px + 40, sy, pw - 80, ink, melody[s:] + melody[:s])
        staff(c, px + 40, sy + 62, pw - 80, ink, bass[s:] + bass[:s])
        c.rect(px + 40, sy, 2, 95, ink)  # the brace's line joining the pair
    c.text(px + pw / 2 - 20, c.h - 44, "2 / 6", 12, grey, "chrome")
    # the dialog over the dimmed reader
    c.image = Image.blend(c.image, Image.new("RGB", c.image.size, (0, 0, 0)), 0.45)
    c.draw = ImageDraw.Draw(c.image)
    mw = 560
    folder = pick(rng, k, ["{d} 原始素材", "{d} 参考图片"], ["{D} - source files", "{D} refs"]) \
        .format(d=k["deliverable"], D=capital(k["deliverable"]))
    note = asked(rng, k, joined=rng.random() < 0.6)
    nlines = wrap(c, note, 14, mw - 130)
    mh = 250 + 22 * len(nlines)
    mx, my = (c.w - mw) / 2, (c.h - mh) / 2
    hide_under(c, mx, my, mw, mh)
    c.rect(mx, my, mw, mh, white, radius=14)
    face(c, mx + 26, my + 26, 44, k["asker"])
    verb = ui(rng, k, ["{n} 共享给你一个文件夹"], ["{n} shared a folder with you"]).format(n=k["asker"])
    named(c, mx + 84, my + 28, fit(c, verb, 16, mw - 120), k["asker"], 16, fg, "meta", bold=True)
    c.text(mx + 84, my + 52, ui(rng, k, ["云盘 · 2分钟前"], ["Drive · 2 min ago"]), 12, grey, "time")
    c.rect(mx + 84, my + 86, 22, 18, (244, 180, 0), radius=3)
    c.text(mx + 116, my + 86, fit(c, folder, 13, mw - 150), 13, fg, "meta")
    yy = my + 122
    c.rect(mx + 84, yy - 4, 3, 22 * len(nlines) + 6, mix(rule, accent, 0.5))
    for ln in nlines:
        c.text(mx + 98, yy, ln, 14, fg, "body")
        yy += 22
    c.text(mx + 84, yy + 14, fit(c, ui(rng, k, ["也共享给了 {a}、{b}"], ["Shared with {a} and {b} too"]).format(a=d[3], b=d[4]), 12,
                                 mw - 110), 12, grey, "meta")
    later, open_ = ui(rng, k, [("稍后", "打开")], [("Later", "Open")])
    bw = c.width(open_, 14) + 44
    c.rect(mx + mw - 26 - bw, my + mh - 60, bw, 38, accent, radius=19)
    c.text(mx + mw - 26 - bw + 22, my + mh - 51, open_, 14, white, "chrome")
    lw = c.width(later, 14) + 44
    c.rect(mx + mw - 38 - bw - lw, my + mh - 60, lw, 38, white, radius=19, outline=rule)
    c.text(mx + mw - 38 - bw - lw + 22, my + mh - 51, later, 14, accent, "chrome")
    return c, k["truth"]


LOOKS189 = {name[3:]: f for name, f in globals().items() if name.startswith("cx_")}


if __name__ == "__main__":
    novel.main_of(LOOKS189, "novel189.")
