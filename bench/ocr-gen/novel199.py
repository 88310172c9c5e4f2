#!/usr/bin/python3 -B
"""A hundred-and-ninety-ninth group of screens, all from sheepdog trials and hill shepherds (the
trial handlers' group chat on a phone with the morning's results card in it,
the trial committee's minutes typed into a desktop notes app with each
speaker's words after their name, the society secretary's mail open in a
browser's webmail with the sponsor's earlier message folded above it, a hill
shepherds' forum topic with its first post's byline and the replies under it,
the breed society's jobs board with one card opened over it, a request slip
filled in by hand on a clipboard at the secretary's trailer and photographed,
a shared photo album on a phone open on its activity, a desktop calendar with
the committee's invite open on its details), with names, deliverables, asks,
sizes, deadlines, labels and chatter of their own.

For evaluation only: these looks and this vocabulary are never trained or
tuned on, so the score on them is a check of how far the engine reads screens
it was not fitted to. Keep this file out of every training command; score
the set once.

  /usr/bin/python3 -B novel199.py --out DIR [--seed novel199] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel199.<look>", held out), so score.py reads the set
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
from novel160 import line, poly

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

COMMON199 = "田金孔秦邹魏杜白"
RARE199 = "蔺郄"
GIVEN199 = ["岗青", "坳川", "苜宁", "峁远", "牧舟", "栅言", "绒晴", "岭笛", "哨远", "冈然", "埂生", "栏青", "坳禾", "绒川", "峁青"]
EN_FIRST199 = ["Koldo", "Urtzi", "Arantxa", "Aitziber", "Ekaitz", "Joxe", "Iker", "Irati", "Haizea", "Mikel"]
EN_LAST199 = ["Dinwoodie", "Tweddle", "Bewley", "Todhunter", "Routledge", "Tinniswood", "Nattrass", "Bainbridge", "Errington",
              "Charlton"]
PINYIN199 = ["Tian Gangqing", "Jin Aochuan", "Kong Muning", "Qin Maoyuan", "Zou Muzhou", "Wei Zhayan"]

ASKS199 = ["想请设计帮咱们赶一个{d}", "{d}这活儿想交给设计", "协会想要个{d}，劳驾了", "能否请设计老师画个{d}"]
EN_ASKS199 = ["Could design whistle up a {d} for us?", "Might design fetch us a {d}?", "Could design shepherd along a {d} for us?",
              "Could design gather together a {d}?"]
# field signs and banners on the hurdles are measured large, cards and labels small, programmes and books as pages,
# posts in pixels
LARGE199 = ([("宽5.5米 高0.9米", "5.5m×0.9m"), ("260×110厘米", "260cm×110cm"), ("1800×950mm", "1800mm×950mm"), ("A2 防水纸", "A2")],
            [("5.5 m long by 0.9 m high", "5.5m×0.9m"), ("260 x 110 cm", "260cm×110cm"), ("1800 x 950 mm", "1800mm×950mm"),
             ("A2, on waterproof paper", "A2")])
SMALL199 = ([("64×89毫米", "64mm×89mm"), ("A7 厚卡", "A7"), ("10×15cm", "10cm×15cm"), ("55×85毫米", "55mm×85mm")],
            [("64 x 89 mm", "64mm×89mm"), ("A7, on thick card", "A7"), ("10 by 15 cm", "10cm×15cm")])
PAGE199 = ([("A4 横版 对折", "A4"), ("148×210毫米 16页", "148mm×210mm"), ("B5 线圈装", "B5")],
           [("A4 landscape, folded", "A4"), ("148 x 210 mm, 16 pages", "148mm×210mm"), ("B5, wire-bound", "B5")])
SCREEN199 = ([("1080*1440 竖图", "1080×1440"), ("1500*500 横幅", "1500×500"), ("1350*1080", "1350×1080")],
             [("1080 x 1440 px", "1080×1440"), ("1500 by 500 px", "1500×500"), ("1350 x 1080", "1350×1080")])
# what each look's asker is most likely to want, each with the sizes it is measured in
CHAT199 = [(("当日名次公告图", "名次公告"), ("trial results card for the group", "trial results card"), [SCREEN199]),
           (("抽签出场号码牌", "出场号码牌"), ("set of handlers' draw slips", "draw slips"), [SMALL199]),
           (("牧羊犬大赛宣传海报", "大赛宣传海报"), ("sheepdog trial poster", "sheepdog trial poster"), [LARGE199, SCREEN199])]
MINUTES199 = [(("赛场外跑路线展板", "外跑路线展板"), ("outrun and drive plan board", "drive plan board"), [LARGE199]),
              (("草场停车指引牌", "停车指引牌"), ("set of field parking arrows", "parking arrows"), [LARGE199]),
              (("裁判扣分记录表", "扣分记录表"), ("judge's points-off sheet", "points-off sheet"), [PAGE199])]
MAIL199 = [(("饲料商赞助横幅", "赞助横幅"), ("feed merchant's sponsor banner", "sponsor banner"), [LARGE199]),
           (("大赛观众手册", "观众手册"), ("trial day booklet", "trial day booklet"), [PAGE199]),
           (("冠军奖卡", "冠军奖卡"), ("set of prize cards for the winners", "prize cards"), [SMALL199])]
FORUM199 = [(("山地牧场年历", "牧场年历"), ("hill farm calendar", "hill farm calendar"), [PAGE199]),
            (("产羔季互助热线海报", "互助热线"), ("lambing time night-call poster", "night-call poster"), [LARGE199, SCREEN199]),
            (("集羊日志愿者招募图", "集羊日"), ("gather day volunteers graphic", "gather day volunteers"), [SCREEN199])]
BOARD199 = [(("种公羊拍卖目录封面", "拍卖目录封面"), ("front cover for the tup sale catalogue", "tup sale catalogue"), [PAGE199]),
            (("拍卖羊栏号卡", "羊栏号卡"), ("set of sale pen number cards", "pen number cards"), [SMALL199]),
            (("农展会品种协会展位挂幅", "展位挂幅"), ("breed society banner for the show stand", "breed society banner"), [LARGE199])]
SLIP199 = [(("参赛臂章", "参赛臂章"), ("set of handlers' armbands", "armbands"), [SMALL199]),
           (("冠军证书", "冠军证书"), ("champion's certificate", "champion's certificate"), [PAGE199]),
           (("进场路口指示箭头", "路口指示箭头"), ("set of road signs for the trial field", "road signs"), [LARGE199])]
ALBUM199 = [(("剪毛季相册书", "相册书"), ("clipping season photobook", "clipping season photobook"), [PAGE199]),
            (("农场直销羊肉盒标签", "羊肉盒标签"), ("lamb box label for the farm shop", "lamb box label"), [SMALL199]),
            (("剪毛日社交媒体图", "剪毛日"), ("clipping day post for social media", "clipping day post"), [SCREEN199])]
INVITE199 = [(("开放农场产羔周末横幅", "产羔周末"), ("open farm lambing weekend banner", "lambing weekend"), [LARGE199]),
             (("青年训犬班招生海报", "训犬班"), ("young handlers' training course poster", "training course"), [LARGE199, SCREEN199]),
             (("剪毛比赛报名表", "剪毛比赛"), ("shearing competition entry form", "shearing competition"), [PAGE199])]

SIZE_FORMS199 = ["尺寸按{s}来做", "画幅给足{s}", "{s}就合适"]
EN_SIZE_FORMS199 = ["penned in at {s}", "run out to {s}", "{s} all told"]
DEADLINES199 = [("县牧羊犬大赛前", "县牧羊犬大赛"), ("6月14日收羊前", "6月14日收羊"), ("剪毛日前", "剪毛日"),
                ("种公羊拍卖会前", "种公羊拍卖会"), ("羊群上山前", "羊群上山"), ("周六第一轮出赛前", "周六第一轮出赛")]
EN_DEADLINES199 = [("before the county trial", "county trial"),
                   ("before the ewes are brought in on the 14th", "ewes are brought in on the 14th"),
                   ("ahead of clipping day", "clipping day"), ("before the tup sale", "tup sale"),
                   ("before the flock goes up the fell", "flock goes up the fell"), ("by Saturday's first run", "Saturday's first run")]
DEADLINE_FORMS199 = ["{t}要到手", "{t}务必交到手上", "{t}捎过来就成"]
EN_DEADLINE_FORMS199 = ["needed {t}, please", "{t} and no later, mind", "penned and done {t}"]
CHATTER199 = ["三号围栏的门又没关好", "那只小黑今天外跑得漂亮", "上山那段路又被水冲坏了", "剪毛机的刀片该磨了", "羊蹄子该修了"]
EN_CHATTER199 = ["The quad's got a flat again", "Young Nell ran a lovely outrun this morning", "The track up to the fell wall's washed out",
                 "Clipper combs need sharpening", "Wormer's come, it's in the shed"]
ACKS199 = ["好，先把协会的会徽发我", "收到，周末前给你画个样子", "行，我拿去年那张改改", "可以，出场名单定了告诉我一声"]
EN_ACKS199 = ["Grand, send me the society's crest", "I'll have a rough by Sunday", "I'll rework the one from last year",
              "Sure, shout when the draw's settled"]


person199 = novel.person_of(EN_FIRST199, EN_LAST199, PINYIN199, ["Tian", "Kong", "Zou"], RARE199, COMMON199, GIVEN199,
                            rare_share=0.02)


WORDS199 = dict(person=person199, asks=(ASKS199, EN_ASKS199), deadlines=(DEADLINES199, EN_DEADLINES199),
                size_forms=(SIZE_FORMS199, EN_SIZE_FORMS199), deadline_forms=(DEADLINE_FORMS199, EN_DEADLINE_FORMS199),
                mend=novel.as_written)


content199 = novel.content_of(WORDS199, EN_FIRST199, EN_LAST199)


def when199(rng, k):
    return ui(rng, k, ["刚刚", "11分钟前", "06:42", "昨天 21:37"], ["just now", "11 min ago", "6:42 AM", "Yesterday 9:37 PM"])


def others199(rng, k, n):
    """n more people of the screen (handlers, judges, shepherds) who are neither the asker nor a decoy."""
    return novel.others(rng, k, n, person199)


HAND199 = ("/usr/share/fonts/opentype/noto/NotoSerifCJK-Medium.ttc", 2, "/usr/share/fonts/opentype/noto/NotoSerifCJK-Medium.ttc", 2)
SOCIETY199 = (["鹰背岭牧羊犬协会", "石门坳牧羊人联谊会"], ["Crookdale Sheepdog Society", "High Lanthwaite Shepherds' Meet"])
SOCIETY_MAIL199 = {"鹰背岭牧羊犬协会": "yingbeiling-muyang.cn", "石门坳牧羊人联谊会": "shimenao-shepherds.cn",
                   "Crookdale Sheepdog Society": "crookdalesheepdogs.org.uk", "High Lanthwaite Shepherds' Meet": "lanthwaitemeet.org.uk"}
BREED199 = (["高地黑脸羊育种协会", "石岭羊品种协会"], ["Fellside Blackface Breeders", "Lanthwaite Herdwick Breeders"])
SHORT199 = (["鹰背岭", "石门坳"], ["Crookdale", "Lanthwaite"])
DOGS199 = (["阿黑", "旋风", "雪点", "老灰", "小斑", "墨墨", "闪电", "豆豆"], ["Moss", "Glen", "Fly", "Cap", "Roy", "Jess", "Sweep", "Bess"])
GRASS, FLEECE = (108, 150, 78), (236, 232, 218)


# ---------------------------------------------------------------- what the trade's pictures are drawn with

def sheep(c, x, y, s, fleece=FLEECE, face_colour=(40, 36, 34)):
    """A ewe side on: the fleece's bulk, her dark face and legs."""
    for lx in (0.2, 0.34, 0.66, 0.8):
        c.rect(x + s * lx, y + s * 0.5, s * 0.07, s * 0.32, face_colour)
    c.circle(x, y, s * 0.62, fleece)
    c.circle(x + s * 0.36, y + s * 0.02, s * 0.56, fleece)
    c.circle(x + s * 0.82, y + s * 0.06, s * 0.3, face_colour)


def collie(c, x, y, s):
    """A black and white collie crouched, eye on the sheep: the low body, the white ruff and the blaze, the tail down."""
    black, white = (24, 24, 26), (246, 246, 242)
    c.circle(x, y + s * 0.18, s * 0.36, black)
    c.circle(x + s * 0.18, y + s * 0.12, s * 0.42, black)
    c.rect(x + s * 0.1, y + s * 0.34, s * 0.46, s * 0.16, black, radius=s * 0.08)
    c.circle(x + s * 0.46, y + s * 0.18, s * 0.28, white)
    c.circle(x + s * 0.56, y, s * 0.3, black)
    c.rect(x + s * 0.68, y + s * 0.04, s * 0.06, s * 0.24, white)
    line(c, [(x, y + s * 0.4), (x - s * 0.22, y + s * 0.5)], black, s * 0.08)
    c.rect(x + s * 0.5, y + s * 0.46, s * 0.2, s * 0.06, white)


def flock_of(rng, n=4):
    """Where a few ewes stand in a picture of the field, as fractions of it."""
    return [(0.26 + 0.08 * i + rng.uniform(-0.03, 0.03), rng.uniform(0.54, 0.66)) for i in range(n)]


def trial_field(c, x, y, w, h, flock, dog=True):
    """A trial field seen from the handler's post: the fell behind, the field, the flock and the dog going round them."""
    c.rect(x, y, w, h * 0.45, (200, 214, 226))
    poly(c, [(x, y + h * 0.4), (x + w * 0.3, y + h * 0.12), (x + w * 0.55, y + h * 0.3), (x + w * 0.8, y + h * 0.08),
             (x + w, y + h * 0.22), (x + w, y + h * 0.45), (x, y + h * 0.45)], (120, 116, 96))
    c.rect(x, y + h * 0.42, w, h * 0.58, GRASS)
    line(c, [(x, y + h * 0.5), (x + w, y + h * 0.47)], (150, 146, 130), 2)  # the drystone wall
    s = h * 0.17
    for fx, fy in sorted(flock, key=lambda p: p[1]):
        sheep(c, x + fx * w, y + fy * h, s)
    if dog:
        collie(c, x + w * 0.72, y + h * 0.76, s * 1.1)


# ---------------------------------------------------------------- looks

def cx_handlers_chat(rng, scale, fonts):
    """The trial handlers' group chat on a phone: the course director @-mentioning a handler about the pen gate, the
    morning's results card a scorer shares in, chatter, then the asker (her name over her bubbles), with a photo of
    the field now and then, and the request; a handler answers quoting her; the phone's owner writes on the right,
    unnamed. The oldest messages scroll away when the request would not fit."""
    k = content199(rng, *novel.item(rng, CHAT199))
    _, th = gen.theme(rng)
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey = th["text"], th["grey"]
    d = k["decoys"]
    gen.status_bar(c, th, rng)
    title = ui(rng, k, ["{s}·参赛群(%d)"], ["{s} handlers (%d)"]).format(s=pick(rng, k, *SHORT199)) % rng.randrange(18, 70)
    gen.title_bar(c, th, rng, 28, fit(c, title, 17, 250), "chrome")
    pieces = asked(rng, k, joined=rng.random() < 0.5).split("\n")
    dogs = rng.sample(pick(rng, k, [DOGS199[0]], [DOGS199[1]]), 3)
    runners = others199(rng, k, 3)
    scores = sorted((rng.randrange(70, 104) for _ in range(3)), reverse=True)
    flock = flock_of(rng)
    items = [("time", ui(rng, k, ["周六 06:15"], ["Sat 6:15 AM"]), "time"),
             (d[1], "@%s %s" % (d[2], pick(rng, k, ["今天你守收栏的门，七点前到场", "羊车八点到，你去下面接一下"],
                                            ["you're on the pen gate today, be on the field by 7",
                                             "the sheep wagon's due at 8, can you meet it at the bottom gate"])), "meta"),
             (d[4], "scores", "meta"),
             (d[2], pick(rng, k, CHATTER199, EN_CHATTER199), "meta"),
             ("time", when199(rng, k), "time")]
    if rng.random() < 0.6:
        items.append((k["asker"], "field", "meta"))
    items.append((k["asker"], pick(rng, k, ["每年都是手写了贴在拖车上，太寒碜", "今年来看的人多，得弄得像样点"],
                                   ["Every year it's felt pen on the side of the trailer", "There's more folk coming to watch this year"]),
                  "meta"))
    items += [(k["asker"], p, "body") for p in pieces]
    items.append((d[3], ui(rng, k, ["「{n}：{q}」\n"], ["\"{n}: {q}\"\n"]).format(n=k["asker"], q=fit(c, pieces[0], 11, 150))
                  + pick(rng, k, ACKS199, EN_ACKS199), "quote"))
    items.append(("me", pick(rng, k, ["我来弄，下午发群里", "好，收工回去就画"], ["I'll do it, draft this afternoon",
                                                                    "Leave it with me after the trial"]), "meta"))

    def photo(c, name, text, role, y):
        trial_field(c, 56, y, 200, 120, flock)
        return y + 132

    def score_card(c, name, text, role, y):
        w = 262
        c.rect(56, y, w, 136, th["other"], radius=8)
        c.rect(56, y, w, 34, mix(th["other"], (40, 120, 60), 0.25), radius=8)
        c.text(68, y + 9, ui(rng, k, ["公开组 · 上午成绩"], ["Open trial · morning"]), 13, fg, "meta", bold=True)
        c.text_right(56 + w - 12, y + 10, ui(rng, k, ["满分110"], ["out of 110"]), 11, grey, "chrome")
        for j in range(3):
            yy = y + 42 + j * 24
            c.text(68, yy, "%d." % (j + 1), 12, grey, "meta")
            c.text(88, yy, fit(c, "%s · %s" % (runners[j], dogs[j]), 12, w - 90), 12, fg, "meta")
            c.text_right(56 + w - 12, yy, str(scores[j]), 12, fg, "meta", bold=j == 0)
        c.text(68, y + 116, ui(rng, k, ["裁判：{n}"], ["Judge: {n}"]).format(n=d[5]), 11, grey, "meta")
        return y + 148

    def feed(c, items, y):
        return chat_feed(c, items, y, th, d[0], k["asker"], special={"field": photo, "scores": score_card})

    chat_end(c, rng, k, th, feed, items)
    return c, k["truth"]


def cx_committee_minutes(rng, scale, fonts):
    """The trial committee's minutes typed into a desktop notes app: folders, the list of notes, and the note itself
    with who was there, who sent apologies and who took the minutes; each item's discussion as "Name: what was
    said", the course and the sheep first, then under any other business the asker (by her name before her words)
    explains and asks for the design work and the designer answers; the actions at the foot. The actions, then the
    earlier items, are left out when the request would not fit."""
    k = content199(rng, *novel.item(rng, MINUTES199))
    dark = rng.random() < 0.3
    bg, side, fg, grey, rule = ((30, 30, 32), (40, 40, 43), (228, 228, 230), (146, 146, 152), (60, 60, 64)) if dark else \
        ((255, 255, 255), (244, 243, 240), (30, 30, 32), (120, 120, 126), (226, 225, 222))
    accent = rng.choice([(224, 170, 20), (230, 120, 40), (90, 140, 220)])
    c = Canvas(1320, 840, scale, bg, fonts)
    d = k["decoys"]
    chair, clerk = d[1], d[5]
    society = pick(rng, k, *SOCIETY199)
    c.rect(0, 0, c.w, 40, side)
    for i, col in enumerate([(240, 96, 90), (245, 190, 60), (90, 200, 90)]):
        c.circle(16 + i * 22, 13, 13, col)
    c.rect(0, 40, c.w, 1, rule)
    for i in range(4):  # the toolbar's buttons
        c.rect(540 + i * 44, 10, 22, 20, None, radius=4, outline=grey)
    c.rect(c.w - 240, 8, 220, 24, mix(side, fg, 0.06), radius=6)
    c.text(c.w - 220, 12, ui(rng, k, ["搜索"], ["Search"]), 12, grey, "chrome")
    # the folders
    c.rect(0, 41, 200, c.h - 41, side)
    c.text(18, 58, ui(rng, k, ["我的笔记"], ["On My Mac"]), 11, grey, "chrome", bold=True)
    folders = ui(rng, k, [["全部笔记", "协会", "农场", "羊群记录", "最近删除"]], [["All Notes", "Society", "Farm", "Flock book", "Recently Deleted"]])
    for i, f in enumerate(folders):
        if i == 1:
            c.rect(8, 80 + i * 32, 184, 28, mix(side, accent, 0.35), radius=6)
        c.text(24, 85 + i * 32, f, 13, fg, "chrome", bold=i == 1)
        c.text_right(186, 85 + i * 32, str(rng.randrange(3, 60)), 12, grey, "chrome")
    # the list of notes
    lx, lw = 200, 300
    c.rect(lx, 41, 1, c.h - 41, rule)
    c.rect(lx + lw, 41, 1, c.h - 41, rule)
    title = pick(rng, k, ["赛事委员会会议记录 6月3日", "委员会碰头 · 6月3日"], ["Trial committee minutes, 3 June", "Committee meeting 3 June"])
    notes = [(title, ui(rng, k, ["21:14"], ["21:14"]), ui(rng, k, ["出席：{n} 等"], ["Present: {n} and others"]).format(n=chair), True),
             (pick(rng, k, ["种公羊拍卖报名"], ["Tup sale entries"]), ui(rng, k, ["昨天"], ["Yesterday"]),
              pick(rng, k, ["已报 14 只，还差耳标号"], ["14 entered, tag numbers still to come"]), False),
             (pick(rng, k, ["产羔值班表"], ["Lambing rota"]), ui(rng, k, ["5月28日"], ["28/05/2025"]),
              pick(rng, k, ["夜班两人一组"], ["Nights in pairs"]), False),
             (pick(rng, k, ["兽医 · 周四"], ["Vet, Thursday"]), ui(rng, k, ["5月20日"], ["20/05/2025"]),
              pick(rng, k, ["跛脚的那几只先看"], ["Look at the lame ones first"]), False),
             (pick(rng, k, ["去年赛事账目"], ["Last year's trial accounts"]), ui(rng, k, ["4月2日"], ["02/04/2025"]),
              pick(rng, k, ["奖金和场地费"], ["Prize money and field rent"]), False)]
    y = 56
    for head, when, snippet, sel in notes:
        if sel:
            c.rect(lx + 8, y - 6, lw - 16, 70, mix(bg, accent, 0.3), radius=6)
        c.text(lx + 20, y, fit(c, head, 13, lw - 40), 13, fg, "meta", bold=True)
        c.text(lx + 20, y + 22, when, 12, grey, "time")
        c.text(lx + 20 + c.width(when, 12) + 10, y + 22, fit(c, snippet, 12, lw - 70 - c.width(when, 12)), 12, grey, "meta")
        c.rect(lx + 20, y + 56, lw - 40, 1, rule)
        y += 76
    # the note
    x = lx + lw + 40
    w = c.w - x - 40
    stamp = ui(rng, k, ["2025年6月3日 21:14"], ["3 June 2025 at 21:14"])
    c.text((x - 40 + c.w - c.width(stamp, 11)) / 2, 52, stamp, 11, grey, "time")
    colon = "：" if not k["english"] else ": "
    lead = [(ui(rng, k, ["出席"], ["Present"]), ui(rng, k, ["、"], [", "]).join([chair, d[2], d[4], k["asker"], d[0]])),
            (ui(rng, k, ["请假"], ["Apologies"]), d[3]),
            (ui(rng, k, ["记录"], ["Minutes"]), clerk)]
    field = others199(rng, k, 1)[0]
    course = [(d[2], pick(rng, k, ["今年外跑大概四百米，驱赶门还放在老位置。", "收栏挪到靠河那边，离停车场远一点。"],
                              ["Outrun's about four hundred yards this year, drive gates where they were.",
                               "Pen's moving over by the beck, away from the car park."]), "meta"),
              (chair, pick(rng, k, ["好，就这么定。", "行，周五去把桩打上。"], ["Fine, agreed.", "Right, stakes in on Friday."]), "meta")]
    flock = [(d[4], pick(rng, k, ["比赛用羊从{f}家借六十只一岁母羊，羊车周六早上到。", "{f}答应借羊，但要我们自己去赶。"],
                             ["Sixty yearling ewes on loan from {f}, the wagon's due first thing Saturday.",
                              "{f} will lend the sheep but we fetch them ourselves."]).format(f=field), "meta"),
             (chair, pick(rng, k, ["羊要提前一晚圈好。"], ["They'll want penning the night before."]), "meta")]
    judge = others199(rng, k, 1)[0]
    prizes = [(chair, pick(rng, k, ["{j}答应来当裁判，路费我们出。", "今年请{j}当裁判，住我家。"],
                                ["{j} has agreed to judge; we cover the diesel.", "{j} is judging this year and staying with us."])
               .format(j=judge), "meta"),
              (d[2], pick(rng, k, ["奖金还是按去年的，冠军三百。", "饲料商说奖金照旧赞助。"],
                              ["Prize money as last year, three hundred for the winner.",
                               "The feed merchant's putting up the prize money again."]), "meta")]
    other = [(k["asker"], pick(rng, k, ["还有个事，每年看比赛的人越来越多，场边的东西都是手写的。", "我补充一句，去年好几个人找不到地方。"],
                                ["One more thing. More folk come to watch every year and everything at the field is hand-lettered.",
                                 "Quick one. Several people couldn't find us last year."]), "meta"),
             (chair, pick(rng, k, ["你说。", "嗯，需要什么？"], ["Go on.", "What do you need?"]), "meta"),
             (k["asker"], asked(rng, k, joined=True), "body"),
             (d[0], pick(rng, k, ACKS199, EN_ACKS199), "meta")]
    actions = [ui(rng, k, ["{n}：周五打桩"], ["{n}: stakes in on Friday"]).format(n=d[2]),
               ui(rng, k, ["{n}：确认借羊"], ["{n}: confirm the loan of the sheep"]).format(n=d[4]),
               ui(rng, k, ["{n}：联系裁判"], ["{n}: ring the judge"]).format(n=chair)]
    items = [(ui(rng, k, ["1. 场地"], ["1. Course"]), course), (ui(rng, k, ["2. 比赛用羊"], ["2. Sheep"]), flock),
             (ui(rng, k, ["3. 裁判和奖金"], ["3. Judge and prizes"]), prizes), (ui(rng, k, ["4. 其他事项"], ["4. Any other business"]), other)]

    def show(c, items, y):
        c.text(x, y, title, 22, fg, "meta", bold=True)
        c.text(x, y + 34, society, 13, grey, "meta")
        y += 64
        for label, value in lead:
            c.text(x, y, label + colon, 14, grey, "meta", bold=True)
            y = lines_at(c, x + c.width(label + colon, 14, True) + 4, y, value, 14, fg, "meta", w - 120) + 2
        y += 14
        for head, turns in items:
            c.text(x, y, head, 16, fg, "meta", bold=True)
            y += 30
            for who, text, role in turns:
                y = spoken(c, x + 14, y, who + colon, text, 14, fg, "sender" if who == k["asker"] else "meta", role, w - 14) + 6
            y += 12
        c.text(x, y, ui(rng, k, ["待办"], ["Actions"]), 16, fg, "meta", bold=True)
        y += 30
        for a in actions:
            c.rect(x + 2, y + 2, 14, 14, None, radius=7, outline=grey)
            c.text(x + 26, y, a, 14, fg, "meta")
            y += 26
        return y

    while show(Canvas(c.w, 3000, 1, bg, fonts), items, 84) > c.h - 20 and (actions or len(items) > 1):
        if actions:  # the actions go below the fold first, then the first items
            actions.pop()
        else:
            items.pop(0)
    show(c, items, 84)
    return c, k["truth"]


def cx_secretary_webmail(rng, scale, fonts):
    """The society secretary's mail open in a browser's webmail, the conversation view: the feed merchant's earlier
    message folded to one line above, then the asker's own message open, her name and address on the From line,
    "to" the designer (signed in) with a committee member copied; the request, her signature under it; the reply
    and forward buttons below."""
    k = content199(rng, *novel.item(rng, MAIL199), no_size=0.1)
    c = Canvas(1320, 780, scale, (255, 255, 255), fonts)
    fg, grey, rule = (32, 33, 36), (95, 99, 104), (224, 226, 230)
    accent = rng.choice([(11, 87, 208), (180, 40, 40), (20, 120, 80)])
    d = k["decoys"]
    me, cc, merchant = d[0], d[1], d[3]
    society = pick(rng, k, *SOCIETY199)
    # the browser
    c.rect(0, 0, c.w, 78, (222, 225, 230))
    c.rect(12, 8, 260, 32, (255, 255, 255), radius=8)
    c.text(40, 15, fit(c, ui(rng, k, ["收件箱 ({n}) - 邮箱"], ["Inbox ({n}) - Mail"]).format(n=rng.randrange(3, 40)), 12, 210), 12, fg,
           "chrome")
    c.text(250, 15, "×", 12, grey, "chrome")
    c.rect(0, 40, c.w, 38, (255, 255, 255))
    c.text(16, 48, "<   >", 14, grey, "chrome")
    c.rect(100, 45, 700, 28, (240, 242, 245), radius=14)
    c.text(118, 50, "mail.%s/#inbox" % pick(rng, k, ["126.com", "sina.com"], ["fastmail.com", "btinternet.com"]), 13, grey, "chrome")
    c.rect(0, 78, c.w, 1, rule)
    # the mail's own bar
    c.rect(0, 79, c.w, 60, (246, 248, 252))
    c.text(22, 97, ui(rng, k, ["邮箱"], ["Mail"]), 20, grey, "chrome")
    c.rect(240, 89, 600, 40, (233, 238, 246), radius=20)
    c.text(270, 99, ui(rng, k, ["搜索邮件"], ["Search mail"]), 14, grey, "chrome")
    face(c, c.w - 48, 93, 32, me)
    c.text_right(c.w - 58, 100, me, 13, fg, "meta")
    # the folders
    c.rect(0, 139, 230, c.h - 139, (246, 248, 252))
    c.rect(16, 152, 130, 48, mix((255, 255, 255), accent, 0.2), radius=16)
    c.text(44, 166, ui(rng, k, ["写信"], ["Compose"]), 14, fg, "chrome")
    folders = ui(rng, k, [["收件箱", "已加星标", "已发送", "草稿", "协会", "赞助", "拍卖"]],
                 [["Inbox", "Starred", "Sent", "Drafts", "Society", "Sponsors", "Sales"]])
    for i, f in enumerate(folders):
        if i == 0:
            c.rect(0, 214, 222, 32, mix((255, 255, 255), accent, 0.16), radius=16)
        c.text(34, 220 + i * 36, f, 13, fg, "chrome", bold=i == 0)
    c.text_right(206, 220, str(rng.randrange(3, 40)), 12, fg, "chrome", bold=True)
    # the side strip of add-ons
    c.rect(c.w - 56, 139, 56, c.h - 139, (246, 248, 252))
    for i, col in enumerate([(66, 133, 244), (251, 188, 4), (52, 168, 83)]):
        c.rect(c.w - 38, 170 + i * 52, 20, 20, col, radius=5)
    # the conversation
    x = 270
    w = c.w - x - 100
    for i in range(5):
        c.rect(x + i * 40, 154, 20, 18, None, radius=3, outline=grey)
    c.text_right(x + w, 155, ui(rng, k, ["第 2 封，共 146 封"], ["2 of 146"]), 12, grey, "chrome")
    subject = capital(pick(rng, k, ["关于{d}", "{d}的事"], ["The {d}", "Re: the {d}"]).format(d=k["deliverable"]))
    y = 196
    c.text(x, y, fit(c, subject, 21, w - 120), 21, fg, "meta")
    chip(c, x + min(c.width(subject, 21), w - 120) + 14, y + 4, ui(rng, k, ["协会"], ["Society"]), 11, grey, (232, 234, 237), "chrome")
    y += 52
    # the merchant's mail, folded
    face(c, x, y, 36, merchant)
    c.text(x + 50, y, merchant, 14, fg, "meta", bold=True)
    c.text_right(x + w, y + 1, ui(rng, k, ["6月2日 16:05"], ["2 Jun, 16:05"]), 12, grey, "time")
    folded = pick(rng, k, ["今年的公开赛我们还是赞助奖金，另外想在场边挂个我们的名字，不知道方不方便……",
                           "谢谢邀请，我们照旧出冠军奖金，宣传材料上能不能带上我们店……"],
                  ["Happy to put up the prize money for the Open again, and we'd like our name at the field if that's all right...",
                   "Thanks for asking us again. We'll sponsor the championship; could we have a mention on the printed bits..."])
    c.text(x + 50, y + 22, fit(c, folded, 13, w - 60), 13, grey, "meta")
    y += 62
    c.rect(x, y, w, 1, rule)
    y += 18
    # the asker's mail, open
    face(c, x, y, 40, k["asker"])
    address = "%s@%s" % (rng.choice(["secretary", "trials", "hello"]), SOCIETY_MAIL199[society])
    c.text(x + 54, y, k["asker"], 14, fg, "sender", bold=True)
    c.text(x + 60 + c.width(k["asker"], 14, True), y + 1, "<%s>" % address, 12, grey, "meta")
    c.text_right(x + w, y + 1, ui(rng, k, ["6月3日 周二 07:12"], ["Tue 3 Jun, 07:12"]), 12, grey, "time")
    c.text(x + 54, y + 22, ui(rng, k, ["发给 {m}，抄送 {c}"], ["to {m}, cc {c}"]).format(m=me, c=cc), 12, grey, "meta")
    y += 62
    tx, tw = x + 54, w - 54
    y = lines_at(c, tx, y, pick(rng, k, ["{n}，你好：", "{n}："], ["Hi {n},", "Morning {n},"]).format(n=me), 14, fg, "meta", tw) + 6
    context = pick(rng, k, ["上面是{m}的来信，他们今年还赞助奖金，想在场边和印的东西上露个名字。",
                            "{m}又答应赞助了（邮件在上面），咱们得把他们的名字弄得体面些。"],
                    ["{m}'s note is above: they're sponsoring again and would like their name seen at the field.",
                     "{m} have come up trumps again (their mail's above), so we should do them proud."]).format(m=merchant)
    y = lines_at(c, tx, y, context, 14, fg, "meta", tw, 1.6) + 4
    y = lines_at(c, tx, y, asked(rng, k, joined=rng.random() < 0.6), 14, fg, "body", tw, 1.6) + 14
    y = lines_at(c, tx, y, pick(rng, k, ["多谢！"], ["Many thanks,"]), 14, fg, "meta", tw) + 4
    c.text(tx, y, k["asker"], 14, fg, "sender", bold=True)
    c.text(tx, y + 22, ui(rng, k, ["{s} · 秘书"], ["Hon. Secretary, {s}"]).format(s=society), 12, grey, "meta")
    phone = ui(rng, k, ["手机 137 {a} {b}"], ["Mob 07781 {c}"]).format(a=rng.randrange(1000, 9999), b=rng.randrange(1000, 9999),
                                                                       c=rng.randrange(100000, 999999))
    c.text(tx, y + 40, phone, 12, grey, "meta")
    y += 72
    crest = ui(rng, k, ["会徽_高清.png"], ["crest_hires.png"])
    c.rect(tx, y, 210, 48, (255, 255, 255), radius=8, outline=rule)
    c.rect(tx + 12, y + 12, 20, 24, (219, 68, 55), radius=3)
    c.text(tx + 42, y + 6, crest, 12, fg, "meta")
    c.text(tx + 42, y + 26, "%.1f MB" % rng.uniform(0.6, 4.5), 11, grey, "meta")
    y += 72
    if y + 40 < c.h - 10:
        for i, b in enumerate(ui(rng, k, [["回复", "全部回复", "转发"]], [["Reply", "Reply all", "Forward"]])):
            bw = c.width(b, 13) + 44
            c.rect(tx, y, bw, 36, (255, 255, 255), radius=18, outline=(190, 194, 200))
            c.text(tx + 22, y + 9, b, 13, fg, "chrome")
            tx += bw + 12
    return c, k["truth"]


def cx_shepherds_forum(rng, scale, fonts):
    """A hill shepherds' forum on a desktop, one topic open: its category and tags, the first post with its byline
    "Posted by" the asker over her words and the request (a photo of the field now and then), the designer's reply
    quoting her, a member @-mentioning another; down the right the topic's timeline and its participants' faces;
    the signed-in member at the top."""
    k = content199(rng, *novel.item(rng, FORUM199))
    c = Canvas(1240, 860, scale, (255, 255, 255), fonts)
    fg, grey, rule = (34, 34, 34), (115, 115, 115), (232, 232, 232)
    accent = rng.choice([(0, 122, 90), (150, 90, 30), (40, 90, 160)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 64, (255, 255, 255))
    c.rect(0, 64, c.w, 1, rule)
    c.circle(30, 16, 32, accent)
    c.text(74, 20, ui(rng, k, ["山地牧羊人论坛"], ["Hill Shepherds' Forum"]), 19, fg, "chrome", bold=True)
    c.text_right(c.w - 120, 23, ui(rng, k, ["搜索"], ["Search"]), 13, grey, "chrome")
    face(c, c.w - 52, 14, 34, d[5])
    c.text_right(c.w - 62, 23, fit(c, d[5], 13, 160), 13, fg, "meta")
    mx, mw = 120, 760
    title = capital(pick(rng, k, ["求助：{d}", "谁能帮忙做个{d}"], ["Help wanted: {d}", "Anyone handy with a {d}?"]).format(d=k["deliverable"]))
    y = lines_at(c, mx, 88, title, 24, fg, "meta", mw, 1.35, bold=True) + 6
    xx = chip(c, mx, y, ui(rng, k, ["比赛与集羊"], ["Trials & gathers"]), 12, (255, 255, 255), accent, "chrome")
    for tag in ui(rng, k, [["设计", "协会"]], [["design", "society"]]):
        c.text(xx + 6, y + 4, tag, 12, grey, "chrome")
        xx += c.width(tag, 12) + 22
    y += 44
    c.rect(mx, y, mw, 1, rule)
    y += 18
    pieces = asked(rng, k, joined=rng.random() < 0.5)
    context = pick(rng, k, ["大家好，我们协会今年的比赛报名的人比往年多一倍。", "各位，山上的活儿忙完了，想把协会的事弄一弄。"],
                   ["Evening all. Twice the entries for the society's trial this year, so we're smartening up.",
                    "Now the gather's done I'm catching up on society jobs."])
    posts = [(k["asker"], context + "\n" + pieces, None, "body", ui(rng, k, ["由 {n} 发布 · 2天前"], ["Posted by {n} · 2 days ago"])),
             (d[0], pick(rng, k, ACKS199, EN_ACKS199), k["asker"], "meta", ui(rng, k, ["{n} · 1天前"], ["{n} · 1 day ago"])),
             (d[1], "@%s %s" % (d[2], pick(rng, k, CHATTER199, EN_CHATTER199)), None, "meta",
              ui(rng, k, ["{n} · 5小时前"], ["{n} · 5 hours ago"]))]
    photo = rng.random() < 0.5
    flock = flock_of(rng, 5)
    first = pieces.split("\n")[0]
    for n, (who, text, quote, role, byline) in enumerate(posts):
        tx, tw = mx + 62, mw - 62
        qlines = wrap(c, first, 13, tw - 30) if quote else []
        tlines = wrap(c, text, 15, tw)
        h = 40 + (len(qlines) * 20 + 42 if quote else 0) + len(tlines) * 25 + (190 if n == 0 and photo else 0) + 40
        if y + h > c.h - 10:
            break
        face(c, mx, y, 46, who)
        if n == 0:
            named(c, tx, y + 2, byline.format(n=who), who, 14, fg, "meta", bold=True)
        else:
            c.text(tx, y + 2, byline.format(n=who), 14, fg, "meta", bold=True)
        c.text_right(mx + mw, y + 2, "#%d" % (n + 1), 12, grey, "chrome")
        yy = y + 34
        if quote:
            c.rect(tx, yy, tw, len(qlines) * 20 + 34, (246, 246, 246))
            c.rect(tx, yy, 4, len(qlines) * 20 + 34, mix((255, 255, 255), accent, 0.5))
            c.text(tx + 16, yy + 8, ui(rng, k, ["{n}："], ["{n}:"]).format(n=quote), 13, grey, "quote", bold=True)
            for j, ln in enumerate(qlines):
                c.text(tx + 16, yy + 28 + j * 20, ln, 13, grey, "quote")
            yy += len(qlines) * 20 + 42
        for ln in tlines:
            c.text(tx, yy, ln, 15, fg, role if ln not in context else "meta")
            yy += 25
        if n == 0 and photo:
            trial_field(c, tx, yy + 6, 300, 170, flock)
            yy += 190
        c.text_right(mx + mw, yy + 8, ui(rng, k, ["♥ %d    回复"], ["♥ %d    Reply"]) % rng.randrange(1, 30), 13, grey, "chrome")
        y = yy + 40
        c.rect(mx, y - 10, mw, 1, rule)
        y += 10
    # what the forum suggests reading next, as far as the page goes
    y += 20
    if y + 120 < c.h:
        c.text(mx, y, ui(rng, k, ["推荐话题"], ["Suggested topics"]), 17, fg, "chrome", bold=True)
        y += 36
        c.text(mx, y, ui(rng, k, ["话题"], ["Topic"]), 12, grey, "chrome")
        c.text_right(mx + mw - 110, y, ui(rng, k, ["回复"], ["Replies"]), 12, grey, "chrome")
        c.text_right(mx + mw, y, ui(rng, k, ["活动"], ["Activity"]), 12, grey, "chrome")
        y += 24
        topics = pick(rng, k, [["春天太湿，好几只母羊瘸了", "年轻的狗总是跑过头怎么办", "今年羊毛收购价又跌了", "高山牧场的围墙谁家会修"]],
                      [["Lame ewes after the wet spring", "Young dog keeps overrunning, any tips?", "Wool cheque down again this year",
                        "Who still builds drystone walls up your way?"]])
        for i, t in enumerate(topics):
            if y + 48 > c.h:
                break
            c.rect(mx, y, mw, 1, rule)
            c.text(mx, y + 14, fit(c, t, 15, mw - 320), 15, fg, "meta")
            for j in range(3):
                c.circle(mx + mw - 300 + j * 26, y + 12, 24, rng.choice(gen.AVATARS))
            c.text_right(mx + mw - 110, y + 14, str(rng.randrange(2, 60)), 14, grey, "meta")
            c.text_right(mx + mw, y + 14, ui(rng, k, ["%d天"], ["%dd"]) % rng.randrange(1, 20), 14, grey, "time")
            y += 50
    # the topic's timeline and its participants
    sx = mx + mw + 60
    c.rect(sx, 110, 3, 220, rule)
    c.rect(sx - 1, 110, 5, 60, accent)
    c.text(sx + 16, 104, ui(rng, k, ["6月1日"], ["Jun 1"]), 12, grey, "time")
    c.text(sx + 16, 130, "1 / 3", 14, fg, "chrome", bold=True)
    c.text(sx + 16, 316, ui(rng, k, ["5小时前"], ["5h ago"]), 12, grey, "time")
    for i, b in enumerate(ui(rng, k, [["回复", "收藏", "分享"]], [["Reply", "Bookmark", "Share"]])):
        c.rect(sx, 360 + i * 44, 130, 34, accent if i == 0 else (242, 242, 242), radius=4)
        c.text(sx + 16, 368 + i * 44, b, 13, (255, 255, 255) if i == 0 else fg, "chrome")
    c.text(sx, 510, ui(rng, k, ["参与者"], ["Participants"]), 12, grey, "chrome", bold=True)
    for i, who in enumerate([k["asker"], d[0], d[1], d[2]]):
        face(c, sx + i * 36, 536, 30, who)
    return c, k["truth"]


def cx_breed_board(rng, scale, fonts):
    """The breed society's jobs board for the tup sale and the show, dimmed under one card opened over it: the card's
    members and labels, its fields as label and value rows (requested by the asker, the sale it is for, the size and
    the date needed), the description with the request, the activity with a committee member's comment
    @-mentioning another; the board's own cards carry their members' faces."""
    k = content199(rng, *novel.item(rng, BOARD199), no_size=0.1, no_deadline=0.1)
    c = Canvas(1360, 840, scale, (0, 0, 0), fonts)
    top, low = rng.choice([((36, 110, 90), (70, 150, 110)), ((120, 70, 40), (170, 120, 70)), ((50, 80, 140), (90, 130, 190))])
    for i in range(0, c.h, 4):
        c.rect(0, i, c.w, 4, mix(top, low, i / c.h))
    fg, grey, rule, white = (23, 43, 77), (94, 108, 132), (223, 225, 230), (255, 255, 255)
    d = k["decoys"]
    breed = pick(rng, k, *BREED199)
    c.rect(0, 0, c.w, 48, mix(top, (0, 0, 0), 0.3))
    c.text(20, 13, ui(rng, k, ["看板"], ["Boards"]), 15, white, "chrome", bold=True)
    face(c, c.w - 44, 8, 32, d[5])
    c.text(20, 62, ui(rng, k, ["{b} · 2025 拍卖与农展会"], ["{b} · sale & show 2025"]).format(b=breed), 18, white, "chrome", bold=True)
    # the board
    cols = ui(rng, k, [["想法", "待办", "进行中", "已完成"]], [["Ideas", "To do", "Doing", "Done"]])
    jobs = pick(rng, k, [["订拍卖场地", "印耳标登记表", "联系兽医到场", "租围栏", "确认拍卖师", "会员年费提醒", "展会停车证", "评审名单"]],
                [["Book the mart for the sale", "Print the ear tag register", "Vet on the day", "Hire hurdles", "Confirm the auctioneer",
                  "Members' subs reminder", "Show car passes", "Judges for the show"]])
    rng.shuffle(jobs)
    people = [d[0], d[1], d[2], d[3], d[4]]
    for i, col in enumerate(cols):
        x = 20 + i * 286
        n = rng.randrange(2, 6)
        c.rect(x, 104, 272, 96 + n * 88, (241, 242, 244), radius=12)
        c.text(x + 14, 116, col, 14, fg, "chrome", bold=True)
        c.text(x + 14, 150 + n * 88, ui(rng, k, ["+ 添加卡片"], ["+ Add a card"]), 13, grey, "chrome")
        y = 148
        for j in range(n):
            job = jobs[(i * 2 + j) % len(jobs)]
            c.rect(x + 8, y, 256, 78, white, radius=8)
            c.rect(x + 18, y + 10, 40, 8, rng.choice([(97, 189, 79), (242, 214, 0), (255, 159, 26), (0, 121, 191)]), radius=4)
            c.text(x + 18, y + 26, fit(c, job, 14, 230), 14, fg, "meta")
            face(c, x + 228, y + 48, 24, rng.choice(people))
            y += 88
    # the card, opened
    show = k["truth"]["title_key"] in ("展位挂幅", "breed society banner")
    sale = ui(rng, k, ["秋季农展会"], ["County show"]) if show else ui(rng, k, ["10月种公羊拍卖"], ["October tup sale"])
    text = asked(rng, k, size=False, deadline=False)
    if rng.random() < 0.5:
        text = pick(rng, k, ["去年的还是复印店随便做的，买家都说看不清。\n", "今年报名的羊比去年多三成。\n"],
                    ["Last year's was run off at the copy shop and the buyers said so.\n",
                     "A third more tups entered than last year.\n"]) + text
    lx, lw = 356, 520
    lines = wrap(c, text, 14, lw - 24)
    c.image = Image.blend(c.image, Image.new("RGB", c.image.size, (0, 0, 0)), 0.5)
    c.draw = ImageDraw.Draw(c.image)
    mx, mw = 300, 760
    my = 40
    mh = min(c.h - my - 16, max(500, 92 + 78 + 4 * 34 + 14 + 74 + 23 * len(lines) + 32 + 66 + 2 * 44 + 24))
    hide_under(c, mx, my, mw, mh)
    c.rect(mx, my, mw, mh, (244, 245, 247), radius=12)
    c.text_right(mx + mw - 20, my + 16, "×", 20, grey, "chrome")
    title = capital(k["deliverable"])
    c.text(mx + 56, my + 22, fit(c, title, 20, mw - 130), 20, fg, "meta", bold=True)
    c.rect(mx + 24, my + 26, 20, 16, None, radius=3, outline=grey)
    c.text(mx + 56, my + 54, ui(rng, k, ["在列表 {l} 中"], ["in list {l}"]).format(l=cols[1]), 13, grey, "chrome")
    y = my + 92
    c.text(lx, y, ui(rng, k, ["成员"], ["Members"]), 12, grey, "chrome", bold=True)
    c.text(lx + 120, y, ui(rng, k, ["标签"], ["Labels"]), 12, grey, "chrome", bold=True)
    face(c, lx, y + 22, 32, d[0])
    c.circle(lx + 38, y + 22, 32, (223, 225, 230))
    c.text(lx + 49, y + 27, "+", 16, grey, "chrome")
    xx = chip(c, lx + 120, y + 26, ui(rng, k, ["设计"], ["Design"]), 12, white, (0, 121, 191), "chrome")
    chip(c, xx, y + 26, sale, 12, fg, (242, 214, 0), "chrome")
    y += 78
    rows = [(ui(rng, k, ["申请人"], ["Requested by"]), k["asker"], "sender"),
            (ui(rng, k, ["用于"], ["For"]), sale, "meta"),
            (ui(rng, k, ["成品尺寸"], ["Size"]), dash(k["size_text"]), "body"),
            (ui(rng, k, ["需要日期"], ["Needed by"]), dash(due(k)), "body")]
    y = face_rows(c, lx, y, rows, (k["asker"],), 130, lw - 130, fg, grey, step=34)
    y += 14
    c.text(lx, y, ui(rng, k, ["描述"], ["Description"]), 15, fg, "chrome", bold=True)
    c.rect(lx, y + 28, lw, 24 + 23 * len(lines), white, radius=6, outline=rule)
    yy = y + 40
    for ln in lines:
        c.text(lx + 12, yy, ln, 14, fg, "body" if ln in text.split("\n")[-1] else "meta")
        yy += 23
    y += 28 + 24 + 23 * len(lines) + 22
    c.text(lx, y, ui(rng, k, ["动态"], ["Activity"]), 15, fg, "chrome", bold=True)
    y += 32
    face(c, lx - 2, y, 30, d[1])
    c.text(lx + 38, y, d[1], 13, fg, "meta", bold=True)
    c.text(lx + 44 + c.width(d[1], 13, True), y + 1, ui(rng, k, ["1小时前"], ["1 hour ago"]), 11, grey, "time")
    comment = "@%s %s" % (d[2], pick(rng, k, ["去年那版的源文件还在你那儿吗？", "拍卖场地定了告诉设计一声"],
                                     ["have you still got last year's files?", "let design know once the mart's booked"]))
    c.rect(lx + 38, y + 20, lw - 38, 32, white, radius=6, outline=rule)
    c.text(lx + 48, y + 27, fit(c, comment, 13, lw - 60), 13, fg, "meta")
    y += 66
    log = [(k["asker"], ui(rng, k, ["把此卡片添加到 {l}"], ["added this card to {l}"]).format(l=cols[1]),
            ui(rng, k, ["昨天 20:41"], ["yesterday 20:41"])),
           (d[4], ui(rng, k, ["把 {n} 加入此卡片"], ["added {n} to this card"]).format(n=d[0]), ui(rng, k, ["昨天 21:02"], ["yesterday 21:02"]))]
    for who, what, when in log:
        if y + 40 > my + mh:
            break
        face(c, lx - 2, y, 30, who)
        c.text(lx + 38, y + 2, fit(c, "%s %s" % (who, what), 13, lw - 40), 13, fg, "meta")
        c.text(lx + 38, y + 20, when, 11, grey, "time")
        y += 44
    # the card's buttons
    bx = mx + mw - 180
    c.text(bx, my + 92, ui(rng, k, ["添加到卡片"], ["Add to card"]), 12, grey, "chrome", bold=True)
    for i, b in enumerate(ui(rng, k, [["成员", "标签", "清单", "日期", "附件", "移动", "复制", "归档"]],
                             [["Members", "Labels", "Checklist", "Dates", "Attachment", "Move", "Copy", "Archive"]])):
        yy = my + 116 + i * 40 + (24 if i > 4 else 0)
        c.rect(bx, yy, 156, 32, (230, 232, 236), radius=4)
        c.text(bx + 14, yy + 7, b, 13, fg, "chrome")
    return c, k["truth"]


def cx_trailer_slip(rng, scale, fonts):
    """The secretary's trailer at the trial field, its counter photographed: a clipboard with the society's printed
    request slip filled in by hand (the asker's name in its name box, her phone, what she needs, the size and the date
    wanted, who took it), the open class's draw sheet with the handlers and their dogs beside it, a shepherd's whistle
    on its cord and a mug of tea."""
    k = content199(rng, *novel.item(rng, SLIP199), no_size=0.15, no_deadline=0.1)
    wood = rng.choice([(150, 120, 84), (116, 132, 96), (170, 146, 110)])
    c = Canvas(1040, 800, scale, wood, fonts)
    d = k["decoys"]
    society = pick(rng, k, *SOCIETY199)
    for j in range(10):  # the counter's boards
        c.rect(0, j * 84, c.w, 2, mix(wood, (0, 0, 0), 0.35))
        for _ in range(5):
            c.rect(rng.uniform(-200, 900), j * 84 + rng.uniform(8, 78), rng.uniform(100, 400), 1, mix(wood, (0, 0, 0), 0.15))
    ink, pen = (34, 36, 44), rng.choice([(28, 46, 130), (30, 30, 34)])
    # the clipboard and its slip
    bx, by, bw, bh = 50, 40, 480, 720
    c.rect(bx + 6, by + 8, bw, bh, mix(wood, (0, 0, 0), 0.4), radius=12)
    c.rect(bx, by, bw, bh, (122, 86, 52), radius=12)
    px, py, pw, ph = bx + 24, by + 48, bw - 48, bh - 70
    c.rect(px, py, pw, ph, (252, 252, 248))
    c.rect(bx + bw / 2 - 70, by - 6, 140, 46, (178, 180, 186), radius=8)
    c.rect(bx + bw / 2 - 54, by + 8, 108, 16, (120, 122, 128), radius=4)
    c.text(px + 20, py + 40, fit(c, society, 12, pw - 40), 12, ink, "chrome")
    c.text(px + 20, py + 60, ui(rng, k, ["设计 / 印制申请单"], ["PRINT & DESIGN REQUEST"]), 18, ink, "chrome", bold=True)
    c.rect(px + 20, py + 90, pw - 40, 2, ink)
    phone = pick(rng, k, ["139 {a} {b}"], ["07790 {c}"]).format(a=rng.randrange(1000, 9999), b=rng.randrange(1000, 9999),
                                                             c=rng.randrange(100000, 999999))
    rows = [(ui(rng, k, ["姓名"], ["Name"]), k["asker"], "sender", 1),
            (ui(rng, k, ["电话"], ["Phone"]), phone, "meta", 1),
            (ui(rng, k, ["需要做什么"], ["What's needed"]), asked(rng, k, size=False, deadline=False), "body", 3),
            (ui(rng, k, ["尺寸"], ["Size"]), k["size_text"], "body", 1),
            (ui(rng, k, ["什么时候要"], ["Wanted by"]), due(k), "body", 1),
            (ui(rng, k, ["经手人"], ["Taken by"]), d[1], "meta", 1)]
    y = py + 110
    for label, value, role, room in rows:
        lw = c.width(label, 13, True) + 14
        c.text(px + 20, y + 10, label, 13, ink, "chrome", bold=True)
        lines = in_pen(c, HAND199, wrap, value, 19, pw - 60 - lw) if value else []
        room = max(room, len(lines))  # a long answer runs on over the ruled lines below
        for j in range(room):
            c.rect(px + 20 + (lw if j == 0 else 0), y + 36 + j * 38, pw - 40 - (lw if j == 0 else 0), 1, (150, 150, 150))
        for j, ln in enumerate(lines):
            pen_text(c, HAND199, px + 26 + (lw if j == 0 else 0), y + 4 + j * 38, ln, 19, pen, role)
        y += 24 + room * 38
    if y < py + ph - 44:
        c.text(px + 20, py + ph - 36, ui(rng, k, ["填好请交秘书拖车，设计会联系你。"], ["Hand in at the secretary's trailer; design will be in touch."]),
               11, (110, 110, 110), "chrome")
    # the draw sheet
    sx, sy, sw, sh = 580, 50, 420, 470
    c.rect(sx + 5, sy + 6, sw, sh, mix(wood, (0, 0, 0), 0.4))
    c.rect(sx, sy, sw, sh, (250, 250, 250))
    c.text(sx + 20, sy + 20, ui(rng, k, ["公开组 · 出场抽签"], ["OPEN TRIAL · DRAW FOR RUNS"]), 15, ink, "chrome", bold=True)
    heads = ui(rng, k, [["号", "选手", "犬名"]], [["No.", "Handler", "Dog"]])
    for xx, h in zip((sx + 20, sx + 70, sx + 300), heads):
        c.text(xx, sy + 56, h, 12, (100, 100, 104), "chrome", bold=True)
    handlers = [d[2], d[3], d[4]] + others199(rng, k, 8)
    rng.shuffle(handlers)
    dogs = pick(rng, k, [DOGS199[0]], [DOGS199[1]])
    for i, who in enumerate(handlers[:11]):
        yy = sy + 82 + i * 34
        c.rect(sx + 16, yy - 6, sw - 32, 1, (220, 220, 220))
        c.text(sx + 20, yy, str(i + 1), 13, ink, "meta")
        c.text(sx + 70, yy, fit(c, who, 13, 220), 13, ink, "meta")
        c.text(sx + 300, yy, dogs[(i * 3) % len(dogs)], 13, ink, "meta")
    # the whistle on its cord, and the tea
    line(c, [(640, 560), (700, 640), (820, 700), (930, 690)], (180, 40, 40), 3)
    c.circle(904, 662, 54, (196, 198, 204))
    c.circle(904, 644, 50, wood)  # the whistle's crescent
    c.circle(700, 600, 150, (236, 236, 232))
    c.circle(714, 614, 122, (120, 78, 44))
    c.circle(730, 630, 30, mix((120, 78, 44), (255, 255, 255), 0.25))
    photographed(c, rng)
    return c, k["truth"]


def cx_shared_album(rng, scale, fonts):
    """A shared photo album on a phone, open on its activity: at the top the asker's "shared an album with you" with
    her note holding the request and the first of her photos, under it a member adding photos, another's comment on
    one, someone liking one; the album's subscribers at the foot over the app's tab bar."""
    k = content199(rng, *novel.item(rng, ALBUM199))
    th = gen.THEMES[rng.choice(["white", "light", "dark"])]
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey, rule = th["text"], th["grey"], th["rule"]
    accent = rng.choice([(0, 122, 255), (52, 120, 246), (230, 90, 60)])
    d = k["decoys"]
    gen.status_bar(c, th, rng)
    c.text(12, 40, ui(rng, k, ["< 共享相簿"], ["< Shared Albums"]), 15, accent, "chrome")
    album = pick(rng, k, ["{s} 2025 剪毛季", "山上的羊 2025"], ["Clipping 2025", "{s} fell flock"]).format(s=pick(rng, k, *SHORT199))
    c.text(16, 70, fit(c, album, 24, c.w - 32), 24, fg, "meta", bold=True)
    seg = ui(rng, k, [["照片", "动态"]], [["Photos", "Activity"]])
    c.rect(16, 110, c.w - 32, 30, mix(th["bg"], fg, 0.08), radius=8)
    c.rect(c.w / 2, 112, (c.w - 36) / 2, 26, th["panel"], radius=7)
    for i, sname in enumerate(seg):
        c.text(16 + (c.w - 32) / 4 * (2 * i + 1) - c.width(sname, 13) / 2, 116, sname, 13, fg, "chrome", bold=i == 1)
    flocks = [flock_of(rng, rng.randrange(2, 5)) for _ in range(7)]
    x, w = 16, c.w - 32

    def thumbs(y, n, first=0):
        tw = (w - 8 * (n - 1)) / n
        for i in range(n):
            trial_field(c, x + i * (tw + 8), y, tw, tw * 0.75, flocks[first + i], dog=(first + i) % 3 == 0)
        return y + tw * 0.75 + 12

    y = 156
    # the share, newest first
    face(c, x, y, 40, k["asker"])
    share = ui(rng, k, ["{n} 共享给你一个相簿"], ["{n} shared an album with you"]).format(n=k["asker"])
    named(c, x + 50, y + 2, fit(c, share, 14, w - 50), k["asker"], 14, fg, "meta", bold=True)
    c.text(x + 50, y + 22, ui(rng, k, ["今天 06:58"], ["Today 6:58 AM"]), 11, grey, "time")
    y += 52
    note = asked(rng, k, joined=rng.random() < 0.6)
    lines = wrap(c, note, 14, w - 28)
    c.rect(x, y, w, 20 + 21 * len(lines), mix(th["bg"], fg, 0.06), radius=10)
    yy = y + 10
    for ln in lines:
        c.text(x + 14, yy, ln, 14, fg, "body")
        yy += 21
    y += 20 + 21 * len(lines) + 10
    y = thumbs(y, 3, 0)
    c.rect(x, y, w, 1, rule)
    y += 14
    events = [(d[1], ui(rng, k, ["{n} 添加了 {c} 张照片"], ["{n} added {c} photos"]).format(n=d[1], c=rng.randrange(4, 30)),
               ui(rng, k, ["昨天 19:20"], ["Yesterday 7:20 PM"]), "photos"),
              (d[2], ui(rng, k, ["{n} 评论："], ["{n} commented:"]).format(n=d[2]), ui(rng, k, ["昨天 20:03"], ["Yesterday 8:03 PM"]),
               pick(rng, k, CHATTER199, EN_CHATTER199)),
              (d[3], ui(rng, k, ["{n} 喜欢一张照片"], ["{n} liked a photo"]).format(n=d[3]), ui(rng, k, ["昨天 21:15"], ["Yesterday 9:15 PM"]), "")]
    for who, what, when, extra in events:
        need = 44 + (90 if extra == "photos" else 24 if extra else 0)
        if y + need > c.h - 140:
            break
        face(c, x, y, 32, who)
        c.text(x + 42, y, fit(c, what, 13, w - 42), 13, fg, "meta")
        c.text(x + 42, y + 19, when, 11, grey, "time")
        y += 40
        if extra == "photos":
            y = thumbs(y, 4, 3)
        elif extra:
            c.text(x + 42, y - 2, fit(c, extra, 13, w - 42), 13, fg, "meta")
            y += 26
        c.rect(x, y, w, 1, rule)
        y += 12
    # the subscribers and the tab bar
    c.rect(0, c.h - 132, c.w, 1, rule)
    subs = ui(rng, k, ["订阅者：{a}、{b} 和你"], ["Subscribers: {a}, {b} and you"]).format(a=d[1], b=d[2])
    c.text(x, c.h - 118, fit(c, subs, 12, w), 12, grey, "meta")
    c.rect(0, c.h - 84, c.w, 84, th["bar"])
    c.rect(0, c.h - 84, c.w, 1, rule)
    for i, tab in enumerate(ui(rng, k, [["图库", "为你推荐", "相簿", "搜索"]], [["Library", "For You", "Albums", "Search"]])):
        cx = c.w / 8 * (2 * i + 1)
        c.rect(cx - 11, c.h - 74, 22, 20, accent if i == 2 else grey, radius=5)
        c.text(cx - c.width(tab, 10) / 2, c.h - 48, tab, 10, accent if i == 2 else grey, "chrome")
    c.rect((c.w - 140) / 2, c.h - 12, 140, 5, fg, radius=3)
    return c, k["truth"]


def cx_committee_invite(rng, scale, fonts):
    """A desktop calendar's week with the farm's and the society's events in it, one invite opened in a panel over the
    right: its time and place (neither of them the deadline), the asker as its organiser, the guests with their
    answers (the designer, signed in, among them), and the description holding the request."""
    k = content199(rng, *novel.item(rng, INVITE199))
    c = Canvas(1360, 820, scale, (255, 255, 255), fonts)
    fg, grey, rule = (32, 33, 36), (95, 99, 104), (226, 228, 232)
    accent = rng.choice([(26, 115, 232), (11, 128, 67), (180, 60, 40)])
    d = k["decoys"]
    me = d[0]
    c.rect(0, 0, c.w, 64, (255, 255, 255))
    c.rect(0, 64, c.w, 1, rule)
    c.rect(20, 16, 32, 32, accent, radius=6)
    c.text(30, 23, "3", 15, (255, 255, 255), "chrome", bold=True)
    c.text(64, 19, ui(rng, k, ["日历"], ["Calendar"]), 20, grey, "chrome")
    c.rect(200, 16, 70, 32, (255, 255, 255), radius=6, outline=rule)
    c.text(214, 23, ui(rng, k, ["今天"], ["Today"]), 13, fg, "chrome")
    c.text(290, 19, ui(rng, k, ["<  >   2025年6月"], ["<  >   June 2025"]), 20, fg, "chrome")
    face(c, c.w - 48, 16, 32, me)
    c.text_right(c.w - 58, 23, me, 13, fg, "meta")
    # the month and the calendars
    c.text(24, 84, ui(rng, k, ["2025年6月"], ["June 2025"]), 13, fg, "chrome", bold=True)
    for i, wd in enumerate(ui(rng, k, [list("一二三四五六日")], [list("MTWTFSS")])):
        c.text(24 + i * 24, 110, wd, 11, grey, "chrome")
    for n in range(30):
        col, row = (n + 6) % 7, (n + 6) // 7  # the first of June 2025 is a Sunday
        if n + 1 == 3:
            c.circle(18 + col * 24, 128 + row * 22, 22, accent)
        c.text(24 + col * 24 - (4 if n > 8 else 0), 132 + row * 22, str(n + 1), 11, (255, 255, 255) if n + 1 == 3 else fg, "chrome")
    c.text(24, 278, ui(rng, k, ["我的日历"], ["My calendars"]), 13, fg, "chrome", bold=True)
    for i, (name, col) in enumerate(zip(ui(rng, k, [["农场", "协会", "羊群记录", "生日"]], [["Farm", "Society", "Flock", "Birthdays"]]),
                                        [(11, 128, 67), accent, (244, 160, 0), (142, 36, 170)])):
        c.rect(24, 308 + i * 28, 14, 14, col, radius=3)
        c.text(48, 306 + i * 28, name, 13, fg, "chrome")
    # the week
    gx, gy = 250, 120
    days = ui(rng, k, [["周一 2", "周二 3", "周三 4", "周四 5", "周五 6", "周六 7", "周日 8"]],
              [["MON 2", "TUE 3", "WED 4", "THU 5", "FRI 6", "SAT 7", "SUN 8"]])
    dw, hh = (c.w - gx - 20) / 7, 46
    for i, day in enumerate(days):
        c.text(gx + i * dw + 10, 80, day, 13, accent if i == 1 else grey, "chrome", bold=i == 1)
        c.rect(gx + i * dw, gy, 1, c.h - gy, rule)
    for h in range(7, 22):
        yy = gy + (h - 7) * hh
        c.rect(gx, yy, c.w - gx, 1, rule)
        c.text(gx - 46, yy - 6, "%02d:00" % h, 10, grey, "time")
    invite_day = 1
    title = pick(rng, k, ["赛事委员会碰头", "委员会：场地和宣传"], ["Trial committee", "Committee: field and publicity"])
    events = [(0, 8, 2, pick(rng, k, ["兽医：羊只检疫"], ["Vet: TB test"]), (11, 128, 67)),
              (2, 7, 5, pick(rng, k, ["上山集羊"], ["Gather the fell"]), (11, 128, 67)),
              (3, 13, 2, pick(rng, k, ["饲料送货"], ["Feed delivery"]), (244, 160, 0)),
              (5, 7, 4, pick(rng, k, ["剪毛：下面那群"], ["Clipping: the in-bye flock"]), (11, 128, 67)),
              (6, 10, 2, pick(rng, k, ["训狗"], ["Dog training"]), (142, 36, 170)),
              (invite_day, 19, 2, title, accent)]
    for day, start, length, name, col in events:
        ex, ey = gx + day * dw + 3, gy + (start - 7) * hh + 2
        c.rect(ex, ey, dw - 8, length * hh - 4, mix((255, 255, 255), col, 0.8 if day == invite_day and start == 19 else 0.25), radius=5)
        c.text(ex + 6, ey + 4, fit(c, name, 12, dw - 20), 12, (255, 255, 255) if day == invite_day and start == 19 else fg, "meta")
    # the invite, opened
    px, pw = c.w - 520, 480
    text = asked(rng, k, joined=rng.random() < 0.5)
    context = pick(rng, k, ["碰头时顺便定一下宣传的事。", "除了场地，还有一件事想先说一下："], ["We'll settle publicity while we're at it.",
                                                                        "Apart from the field, one thing in advance:"])
    lines = wrap(c, context + "\n" + text, 14, pw - 84)
    guests = [(me, ui(rng, k, ["接受"], ["Yes"])), (d[1], ui(rng, k, ["接受"], ["Yes"])), (d[2], ui(rng, k, ["待定"], ["Maybe"])),
              (d[4], ui(rng, k, ["未回复"], ["Awaiting"]))]
    ph = 330 + 40 * len(guests) + 22 * len(lines)
    py = max(84, min(gy + 11 * hh - ph / 2, c.h - ph - 16))
    hide_under(c, px, py, pw, ph)
    c.rect(px + 4, py + 6, pw, ph, (200, 202, 206), radius=10)
    c.rect(px, py, pw, ph, (255, 255, 255), radius=10, outline=rule)
    c.text_right(px + pw - 18, py + 14, "×", 18, grey, "chrome")
    c.rect(px + 24, py + 54, 16, 16, accent, radius=4)
    y = lines_at(c, px + 56, py + 48, title, 20, fg, "meta", pw - 80, 1.35) + 4
    c.text(px + 56, y, ui(rng, k, ["6月3日 周二 · 19:00 – 21:00"], ["Tuesday 3 June · 7:00 – 9:00 PM"]), 13, grey, "time")
    y += 34
    place = pick(rng, k, ["石门坳村委会二楼"], ["The Shepherds' Arms, back room"])
    c.text(px + 56, y, place, 13, fg, "meta")
    y += 36
    face(c, px + 22, y, 26, k["asker"])
    c.text(px + 56, y + 4, k["asker"], 14, fg, "sender", bold=True)
    c.text(px + 64 + c.width(k["asker"], 14, True), y + 6, ui(rng, k, ["组织者"], ["Organiser"]), 12, grey, "chrome")
    y += 40
    c.text(px + 56, y, ui(rng, k, ["{n} 位邀请对象 · {a} 人接受"], ["{n} guests · {a} yes"]).format(n=len(guests) + 1, a=2), 13, grey, "meta")
    y += 28
    for who, answer in guests:
        face(c, px + 22, y, 26, who)
        c.text(px + 56, y + 4, fit(c, who, 13, pw - 180), 13, fg, "meta")
        c.text_right(px + pw - 24, y + 5, answer, 12, grey, "chrome")
        y += 40
    c.rect(px + 24, y, pw - 48, 1, rule)
    y += 16
    for ln in lines:
        c.text(px + 56, y, ln, 14, fg, "body" if ln in text else "meta")
        y += 22
    y += 18
    c.rect(px, py + ph - 54, pw, 1, rule)
    c.text(px + 24, py + ph - 38, ui(rng, k, ["参加？"], ["Going?"]), 13, fg, "chrome")
    bx = px + 110
    for b in ui(rng, k, [["是", "否", "也许"]], [["Yes", "No", "Maybe"]]):
        bw = c.width(b, 13) + 30
        c.rect(bx, py + ph - 44, bw, 30, (255, 255, 255), radius=15, outline=rule)
        c.text(bx + 15, py + ph - 38, b, 13, fg, "chrome")
        bx += bw + 10
    return c, k["truth"]


LOOKS199 = {name[3:]: f for name, f in globals().items() if name.startswith("cx_")}


if __name__ == "__main__":
    novel.main_of(LOOKS199, "novel199.")
