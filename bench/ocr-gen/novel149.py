#!/usr/bin/python3 -B
"""A hundred-and-forty-ninth group of screens, all from bell foundries and church
bell-ringing societies (a tower's band in a group chat on a phone with the
week's practice card in it, the foundry's project manager forwarding a
vicar's mail in a desktop mail client, a phone calendar's event for a casting
with its organiser and invitees, the guild committee's recorded meeting in a
transcript app with its speakers, the foundry's web shop open on a customer's
order with the customer's note, the casting shop's whiteboard photographed
with sticky notes on it, the tuning bench's overtone analysis with chat
notifications stacked over it, the guild's events board with one card open),
with names, deliverables, asks, sizes, deadlines, labels and chatter of their
own.

For evaluation only: these looks and this vocabulary are never trained or
tuned on, so the score on them is a check of how far the engine reads screens
it was not fitted to. Keep this file out of every training command; score
the set once.

  /usr/bin/python3 -B novel149.py --out DIR [--seed novel149] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel149.<look>", held out), so score.py reads the set
unchanged.
"""

import gen
import novel
from draw import Canvas
from novel import asked, chip, face, lines_at, mix, pick, wrap
from novel5 import fit, ui
from novel16 import chat_end, chat_feed, in_pen, named, pen_text, photographed
from novel140 import capital

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

COMMON149 = "凌储芮符包左"
RARE149 = "矫戢"
GIVEN149 = ["振铎", "韵铮", "磬远", "鸣岫", "晓钲", "钲和", "悠铎", "泠音", "铸秋", "铉声", "铎安", "钧鸣", "鸿韵"]
EN_FIRST149 = ["Everild", "Walstan", "Neot", "Decuman", "Keyne", "Nectan", "Ithamar", "Alkelda", "Edburga", "Rumwold"]
EN_LAST149 = ["Rudhall", "Bilbie", "Hedderly", "Eayre", "Purdue", "Briant", "Oldfield", "Mears", "Knollys", "Treblecock",
              "Wightman", "Janaway"]
PINYIN149 = ["Ling Zhenduo", "Chu Yunzheng", "Rui Qingyuan", "Fu Mingxiu", "Bao Lingyin", "Zuo Hongyun"]

ASKS149 = ["我们想请设计帮着做个{d}", "{d}想劳烦设计出一稿", "协会商量着要一个{d}，有劳了", "能否请设计帮我们弄个{d}"]
EN_ASKS149 = ["Could design ring up a {d} for us?", "Design's help with a {d} would be a great kindness", "Could design spare a morning on a {d}?",
              "We'd love a {d}, when design has a moment"]
# boards and banners for the church gate are measured large, cards and tags small, booklets as pages, posts in pixels
LARGE149 = ([("宽2.6米 高0.7米", "2.6m×0.7m"), ("140×65厘米", "140cm×65cm"), ("1750×1150mm", "1750mm×1150mm"), ("A0 立在门廊", "A0")],
            [("2.6 m wide by 0.7 m tall", "2.6m×0.7m"), ("140 x 65 cm", "140cm×65cm"), ("1750 x 1150 mm", "1750mm×1150mm"),
             ("A0, for the church porch", "A0")])
SMALL149 = ([("93×58毫米", "93mm×58mm"), ("A6 单张正反印", "A6"), ("11×15.5cm", "11cm×15.5cm"), ("64×64毫米", "64mm×64mm")],
            [("93 x 58 mm", "93mm×58mm"), ("A6 card, printed back and front", "A6"), ("11 by 15.5 cm", "11cm×15.5cm")])
PAGE149 = ([("A5 折页 12面", "A5"), ("168×238毫米", "168mm×238mm"), ("A4 折成三页", "A4")],
           [("A5, folded, 12 sides", "A5"), ("168 x 238 mm", "168mm×238mm"), ("A4, folded to three pages", "A4")])
SCREEN149 = ([("1366*1708 竖版图", "1366×1708"), ("1440*960 横版图", "1440×960"), ("1080*1288", "1080×1288")],
             [("1366 x 1708 px", "1366×1708"), ("1440 by 960, landscape", "1440×960"), ("1080 x 1288", "1080×1288")])
# what each look's asker is most likely to want, each with the sizes it is measured in
CHAT149 = [(("练钟夜招新海报", "练钟夜招新"), ("learners' evening recruitment poster", "learners' evening"), [SCREEN149, LARGE149]),
           (("四分之一长鸣纪念图", "长鸣纪念"), ("quarter peal commemoration graphic", "quarter peal"), [SCREEN149]),
           (("钟塔开放日横幅", "钟塔开放日"), ("tower open day banner", "tower open day"), [LARGE149])]
MAIL149 = [(("新钟归塔感恩礼拜程序单", "感恩礼拜程序单"), ("order of service for the bells' homecoming", "bells' homecoming"), [PAGE149]),
           (("修钟募捐进度展板", "募捐进度展板"), ("bell fund thermometer board", "bell fund thermometer"), [LARGE149]),
           (("新钟祝福礼邀请卡", "祝福礼邀请卡"), ("bell blessing invitation card", "blessing invitation"), [SMALL149])]
INVITE149 = [(("浇铸日直播封面", "浇铸日直播"), ("casting day livestream thumbnail", "casting day livestream"), [SCREEN149]),
             (("铸钟厂参观门票", "参观门票"), ("foundry tour ticket", "foundry tour ticket"), [SMALL149]),
             (("铸钟工艺展板", "铸钟工艺"), ("bell-making process panel", "bell-making process"), [LARGE149, PAGE149])]
TALK149 = [(("年度聚餐菜单卡", "年度聚餐菜单"), ("guild dinner menu card", "guild dinner menu"), [SMALL149, PAGE149]),
           (("鸣钟协会年报封面", "协会年报"), ("guild annual report cover", "guild annual report"), [PAGE149]),
           (("新手学鸣钟传单", "新手学鸣钟"), ("learn-to-ring course flyer", "learn-to-ring"), [PAGE149, SMALL149, SCREEN149])]
ORDER149 = [(("手铃音乐会海报", "手铃音乐会"), ("handbell concert poster", "handbell concert"), [LARGE149, SCREEN149]),
            (("钟铭拓片装框说明卡", "拓片说明卡"), ("framed inscription rubbing caption card", "rubbing caption"), [SMALL149]),
            (("纪念小铜铃礼盒", "小铜铃礼盒"), ("souvenir bell gift box", "bell gift box"), [SMALL149, PAGE149])]
BOARD149 = [(("浇铸车间警示牌", "浇铸车间警示"), ("casting floor safety sign", "casting floor safety"), [LARGE149]),
            (("钟模编号吊牌", "钟模吊牌"), ("set of mould tag labels", "mould tag labels"), [SMALL149]),
            (("访客导览路线图", "导览路线"), ("visitors' walk-round map", "walk-round map"), [LARGE149, PAGE149])]
TUNE149 = [(("调音前后对比视频封面", "调音对比"), ("before-and-after tuning video cover", "tuning video cover"), [SCREEN149]),
           (("新钟音准证书", "音准证书"), ("bell tuning certificate", "tuning certificate"), [PAGE149]),
           (("官网钟型介绍图", "钟型介绍"), ("bell profiles web graphic", "bell profiles"), [SCREEN149])]
CARD149 = [(("区域鸣钟比赛奖状", "鸣钟比赛奖状"), ("striking competition certificate", "striking competition"), [PAGE149]),
           (("百年钟塔襟章", "钟塔襟章"), ("tower centenary badge", "centenary badge"), [SMALL149]),
           (("外出访塔日程单", "访塔日程"), ("ringing outing itinerary", "outing itinerary"), [PAGE149, SCREEN149])]

SIZE_FORMS149 = ["成稿{s}", "尺幅按{s}走", "规格照{s}出"]
EN_SIZE_FORMS149 = ["laid out {s}", "sized {s}", "delivered at {s}"]
DEADLINES149 = [("棕枝主日前", "棕枝主日"), ("4月6日中午前", "4月6日中午"), ("新钟祝福礼前", "新钟祝福礼"), ("钟架吊装前", "钟架吊装"),
                ("协会春季年会前", "协会春季年会"), ("圣灵降临节前", "圣灵降临节")]
EN_DEADLINES149 = [("before Palm Sunday", "Palm Sunday"), ("by noon on the 6th", "noon on the 6th"),
                   ("ahead of the bell blessing", "bell blessing"), ("before the bells go back up the tower", "bells go back up the tower"),
                   ("by the guild's spring striking contest", "guild's spring striking contest")]
DEADLINE_FORMS149 = ["{t}务请赶出", "{t}能交到手上最好", "{t}就得用"]
EN_DEADLINE_FORMS149 = ["wanted {t}", "{t}, bells permitting", "{t}, God willing"]
CHATTER149 = ["三号钟的拉绳磨毛了，得换", "钟塔钥匙这周在司事那", "周四练习改到七点半", "钟轴该上油了", "塔里楼梯灯又不亮了"]
EN_CHATTER149 = ["The sally on the 3 is fraying, it wants replacing", "Tower key is with the verger this week",
                 "Practice starts 7:30 on Thursday", "Who's bringing biscuits up to the ringing chamber?"]
ACKS149 = ["好的，先把钟的照片发我", "收到，礼拜六前给草稿", "行，我沿用去年年会那套配色", "没问题，铭文谁来最后核对？"]
EN_ACKS149 = ["Sure, send me a photo of the bells", "Draft to you before Saturday", "I'll borrow last year's guild colours",
              "Glad to, who proofs the inscription?"]


person149 = novel.person_of(EN_FIRST149, EN_LAST149, PINYIN149, ["Ling", "Zuo", "Rui"], RARE149, COMMON149, GIVEN149,
                            rare_share=0.02)


WORDS149 = dict(person=person149, asks=(ASKS149, EN_ASKS149), deadlines=(DEADLINES149, EN_DEADLINES149),
                size_forms=(SIZE_FORMS149, EN_SIZE_FORMS149), deadline_forms=(DEADLINE_FORMS149, EN_DEADLINE_FORMS149),
                mend=novel.as_written)


content149 = novel.content_of(WORDS149, EN_FIRST149, EN_LAST149)


def when149(rng, k):
    return ui(rng, k, ["刚刚", "6分钟前", "20:12", "昨天 21:37"], ["just now", "6 min ago", "8:12 PM", "Yesterday 9:37 PM"])


def others149(rng, k, n):
    """n more people of the screen (ringers, moulders, parishioners) who are neither the asker nor a decoy."""
    return novel.others(rng, k, n, person149)


HAND149 = ("/usr/share/fonts/opentype/noto/NotoSerifCJK-Medium.ttc", 2, "/usr/share/fonts/opentype/noto/NotoSerifCJK-Medium.ttc", 2)
TOWER149 = (["圣玛加利堂", "河湾圣约翰堂", "柳渡圣安德烈堂"], ["St Margaret, Ashby Parva", "St John, Coldharbour", "St Andrew, Willowford"])
FOUNDRY149 = (["古铜坊铸钟厂", "青岚铸钟"], ["Hallow Lane Bell Foundry", "Wenham Bellfounders"])
GUILD149 = (["江北鸣钟协会", "湖西鸣钟会"], ["Northmarsh Guild of Ringers", "Vale of Tamsey Ringing Society"])


# ---------------------------------------------------------------- looks

def cx_tower_chat(rng, scale, fonts):
    """A tower's band in a group chat on a phone: the captain @-mentioning a ringer, the practice card for the week
    posted by the steeple keeper, chatter, then the asker (her name over her bubbles) with a photo of the old
    noticeboard and the request; a ringer answers quoting her; the phone's owner writes on the right, unnamed. The
    oldest messages scroll away when the request would not fit."""
    k = content149(rng, *novel.item(rng, CHAT149))
    _, th = gen.theme(rng)
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey = th["text"], th["grey"]
    d = k["decoys"]
    tower = pick(rng, k, *TOWER149)
    gen.status_bar(c, th, rng)
    gen.title_bar(c, th, rng, 28, fit(c, ui(rng, k, ["{t} 敲钟队(%d)"], ["{t} ringers (%d)"]).format(t=tower) % rng.randrange(9, 24),
                                      17, 250), "chrome")
    parts = asked(rng, k, joined=rng.random() < 0.5).split("\n")
    methods = pick(rng, k, [["轮鸣 六钟", "换序练习", "新手扶绳"], ["平调轮鸣", "三钟换序", "整圈收钟"]],
                   [["Plain Bob Doubles", "Grandsire Triples", "Rounds and call changes"], ["Stedman Doubles", "Kent Minor", "Backstroke for learners"]])
    items = [(d[1], pick(rng, k, ["@{m} 周四你拉高音钟", "@{m} 这周你来喊换序"], ["@{m} you're on the treble Thursday",
                                                                        "@{m} can you call the changes this week?"]).format(m=d[2]), "meta"),
             (d[4], "practice", "meta"),
             (d[2], pick(rng, k, CHATTER149, EN_CHATTER149), "meta"),
             ("time", when149(rng, k), "time")]
    if rng.random() < 0.6:
        items.append((k["asker"], "photo", "meta"))
    items.append((k["asker"], pick(rng, k, ["塔下那块告示板还是十几年前手写的", "隔壁堂区的宣传做得很像样，咱们也弄一个"],
                                   ["The board at the tower door was hand-lettered years ago", "The next parish over has proper ones now"]),
                  "meta"))
    items += [(k["asker"], p, "body") for p in parts]
    items.append((d[3], ui(rng, k, ["「{n}：{q}」\n"], ["\"{n}: {q}\"\n"]).format(n=k["asker"], q=fit(c, parts[0], 11, 150))
                  + pick(rng, k, ACKS149, EN_ACKS149), "quote"))
    items.append(("me", pick(rng, k, ["我来做，礼拜五发群里", "行，今晚就开工"], ["I'll do it, will post it Friday", "I'll sketch it tonight"]), "meta"))

    def photo(c, name, text, role, y):
        c.rect(56, y, 170, 116, (120, 96, 70), radius=6)
        c.rect(68, y + 12, 146, 92, (40, 52, 46))
        for j in range(4):
            c.rect(80, y + 24 + j * 18, 90 + rng.randrange(30), 4, (220, 220, 205))
        return y + 128

    def practice(c, name, text, role, y):
        w = 260
        h = 60 + 22 * len(methods)
        c.rect(56, y, w, h, th["other"], radius=8)
        c.rect(56, y, 5, h, th["accent"], radius=2)
        c.text(70, y + 10, ui(rng, k, ["本周练习"], ["THIS WEEK'S PRACTICE"]), 11, grey, "chrome", bold=True)
        c.text(70, y + 28, ui(rng, k, ["周四 19:30 · 钟室"], ["Thu 7:30 pm · ringing chamber"]), 13, fg, "meta", bold=True)
        for j, m in enumerate(methods):
            c.text(78, y + 52 + j * 22, "· " + m, 13, fg, "meta")
        return y + h + 12

    def feed(c, items, y):
        return chat_feed(c, items, y, th, d[0], k["asker"], special={"photo": photo, "practice": practice})

    chat_end(c, rng, k, th, feed, items)
    return c, k["truth"]


def cx_forwarded_mail(rng, scale, fonts):
    """A desktop mail client open on one message: the foundry's project manager (the From row) forwards the vicar's
    mail to the designer (To, signed in) with a colleague in Cc, her note with the request and her signature
    above the forwarded block, whose own From, Date and To rows name the vicar and her."""
    k = content149(rng, *novel.item(rng, MAIL149), no_size=0.1)
    c = Canvas(1180, 800, scale, (255, 255, 255), fonts)
    fg, grey, rule = (32, 33, 38), (108, 112, 120), (226, 228, 232)
    accent = rng.choice([(150, 90, 30), (30, 90, 150), (110, 60, 120)])
    d = k["decoys"]
    me, vicar = d[0], d[3]
    foundry = pick(rng, k, *FOUNDRY149)
    tower = pick(rng, k, *TOWER149)
    # the narrow rail of folders and the toolbar
    c.rect(0, 0, 64, c.h, (36, 38, 44))
    for i in range(6):
        c.rect(18, 70 + i * 56, 28, 24, (90, 94, 104) if i else accent, radius=5)
    c.rect(64, 0, c.w - 64, 56, (247, 247, 249))
    c.rect(64, 56, c.w - 64, 1, rule)
    x = 64
    for b in ui(rng, k, [["← 返回", "回复", "全部回复", "转发", "归档", "删除"]], [["← Back", "Reply", "Reply all", "Forward", "Archive", "Delete"]]):
        c.text(x + 24, 19, b, 13, fg if b[0] != "←" else accent, "chrome")
        x += c.width(b, 13) + 34
    face(c, c.w - 46, 12, 32, me)
    c.text_right(c.w - 56, 19, me, 13, fg, "meta")
    x, w = 124, 900
    subject = ui(rng, k, ["转发："], ["Fwd: "]) + pick(rng, k, ["{t}新钟归塔的事", "关于{t}的几口钟"], ["The bells for {t}", "{t}: bells coming home"]).format(t=tower)
    c.text(x, 80, fit(c, subject, 20, w), 20, fg, "meta", bold=True)
    chip(c, x, 116, ui(rng, k, ["收件箱"], ["Inbox"]), 11, grey, (236, 237, 240), "chrome")
    face(c, x, 152, 42, k["asker"])
    labels = ui(rng, k, [("发件人：", "收件人：", "抄送：")], [("From:", "To:", "Cc:")])
    lw = max(c.width(l, 12) for l in labels) + 8
    addr = {"古铜坊铸钟厂": "gutongfang-bells.cn", "青岚铸钟": "qinglan-zhuzhong.cn", "Hallow Lane Bell Foundry": "hallowlanebells.co.uk",
            "Wenham Bellfounders": "wenhambells.co.uk"}[foundry]
    c.text(x + 56, 150, labels[0], 12, grey, "chrome")
    c.text(x + 56 + lw, 149, k["asker"], 14, fg, "sender", bold=True)
    c.text(x + 62 + lw + c.width(k["asker"], 14, True), 150,
           fit(c, "<projects@%s>" % addr, 12, w - 260 - lw - c.width(k["asker"], 14, True)), 12, grey, "meta")
    c.text(x + 56, 172, labels[1], 12, grey, "chrome")
    c.text(x + 56 + lw, 172, me, 12, fg, "meta")
    c.text(x + 56, 192, labels[2], 12, grey, "chrome")
    c.text(x + 56 + lw, 192, d[1], 12, fg, "meta")
    c.text_right(x + w, 150, ui(rng, k, ["3月11日 周二 16:40"], ["Tue 11 Mar, 16:40"]), 12, grey, "time")
    c.rect(x, 222, w, 1, rule)
    y = 240
    c.text(x, y, pick(rng, k, ["{n}，你好：", "{n}："], ["Hi {n},", "{n} -"]).format(n=me), 14, fg, "meta")
    y += 30
    context = pick(rng, k, ["下面是{v}牧师的来信，{t}的钟下个月就能运回去了，堂区那边很上心。",
                            "{v}牧师来信了（见下面），{t}那几口钟修好了，他们想好好办一场。"],
                   ["Forwarding the vicar's note below: the bells for {t} are nearly ready to go home, and the parish is delighted.",
                    "See {v}'s mail underneath. The {t} bells are finished and they want to make an occasion of it."])
    y = lines_at(c, x, y, context.format(v=vicar, t=tower), 14, fg, "meta", w, 1.6) + 6
    y = lines_at(c, x, y, asked(rng, k, joined=rng.random() < 0.6), 14, fg, "body", w, 1.6) + 12
    y = lines_at(c, x, y, pick(rng, k, ["多谢！"], ["Many thanks,"]), 14, fg, "meta", w) + 4
    c.text(x, y, k["asker"], 14, fg, "sender", bold=True)
    c.text(x, y + 22, ui(rng, k, ["项目经理 · {f}"], ["Project Manager · {f}"]).format(f=foundry), 12, grey, "meta")
    y += 62
    c.text(x, y, ui(rng, k, ["---------- 转发的邮件 ----------"], ["---------- Forwarded message ---------"]), 12, grey, "meta")
    y += 22
    vmail = {"圣玛加利堂": "rector@shengmajiali.cn", "河湾圣约翰堂": "rector@hewan-church.cn", "柳渡圣安德烈堂": "rector@liudu-church.cn",
             "St Margaret, Ashby Parva": "vicar@ashbyparva.org.uk", "St John, Coldharbour": "vicar@coldharbourparish.org.uk",
             "St Andrew, Willowford": "vicar@willowfordchurch.org.uk"}[tower]
    for label, value in ui(rng, k, [[("发件人：", "{v} <{m}>"), ("日期：", "2025年3月10日 周一 21:05"), ("主题：", "新钟归塔"),
                                     ("收件人：", "{a}")]],
                           [[("From:", "{v} <{m}>"), ("Date:", "Mon, 10 Mar 2025 at 21:05"), ("Subject:", "The bells"), ("To:", "{a}")]]):
        c.text(x, y, label + " " + value.format(v=vicar, m=vmail, a=k["asker"]), 12, grey, "quote")
        y += 20
    y += 10
    quoted = pick(rng, k, ["{a}您好：看到贵厂发来的照片，堂区上下都很激动。主教办公室已经在排祝福礼的日子，定下来我再告诉您。钟架那边，"
                           "教会委员会下周开会再确认一次。愿主赐福。\n{v}"],
                  ["Dear {a}, thank you for the photographs of the bells in the workshop; the whole parish has been passing "
                   "them round. The bishop's office is still settling a day for the blessing and I'll let you know the moment "
                   "it's fixed. The church council meets next week about the frame.\nEvery blessing,\n{v}"]).format(a=k["asker"], v=vicar)
    top = y
    y = lines_at(c, x + 14, y, quoted, 13, grey, "quote", w - 20, 1.55)
    c.rect(x, top - 2, 3, y - top, mix((255, 255, 255), accent, 0.4))
    # the vicar's photographs came through with the forward
    y += 18
    for i in range(rng.randrange(2, 4)):
        if y + 60 > c.h:
            break
        ax = x + i * 230
        c.rect(ax, y, 216, 56, (255, 255, 255), radius=6, outline=rule)
        c.rect(ax + 8, y + 8, 40, 40, (120, 100, 70), radius=4)
        c.circle(ax + 16, y + 16, 24, (200, 170, 90))
        c.text(ax + 58, y + 10, ui(rng, k, ["车间照片_%d.jpg"], ["workshop_%d.jpg"]) % (i + 1), 12, fg, "meta")
        c.text(ax + 58, y + 30, "%.1f MB" % rng.uniform(1.2, 4.8), 11, grey, "meta")
    return c, k["truth"]


def cx_casting_invite(rng, scale, fonts):
    """A phone calendar's event for a casting at the foundry: its time and place, the organiser's row (the asker,
    by her face), the invitees with their answers, the signed-in user among them, and the notes holding the
    request; the event's own day is not the deadline."""
    k = content149(rng, *novel.item(rng, INVITE149))
    dark = rng.random() < 0.3
    bg, card = ((16, 16, 20), (32, 33, 38)) if dark else ((242, 242, 247), (255, 255, 255))
    fg, grey = ((236, 236, 240), (150, 152, 160)) if dark else ((24, 24, 28), (118, 120, 128))
    accent = rng.choice([(230, 90, 40), (60, 120, 220), (180, 60, 140)])
    th = dict(bar=bg, text=fg)
    c = Canvas(390, 844, scale, bg, fonts)
    d = k["decoys"]
    me = d[0]
    gen.status_bar(c, th, rng)
    c.text(14, 40, ui(rng, k, ["< 3月"], ["< March"]), 16, accent, "chrome")
    c.text_right(c.w - 16, 40, ui(rng, k, ["编辑"], ["Edit"]), 16, accent, "chrome")
    x, w = 16, c.w - 32
    title = pick(rng, k, ["观看新钟浇铸", "六号钟浇铸日"], ["Casting the new treble", "Casting day: the tenor"])
    c.rect(x, 76, 6, 30, accent, radius=3)
    c.text(x + 16, 78, title, 22, fg, "meta", bold=True)
    foundry = pick(rng, k, *FOUNDRY149)
    c.text(x + 16, 116, fit(c, pick(rng, k, ["{f} 二号车间"], ["{f}, casting pit"]).format(f=foundry), 14, w - 16), 14, grey, "meta")
    c.text(x + 16, 138, ui(rng, k, ["3月19日 周三"], ["Wednesday, 19 March"]), 14, fg, "time")
    c.text(x + 16, 158, ui(rng, k, ["14:00 至 16:00"], ["from 2:00 PM to 4:00 PM"]), 14, fg, "time")
    y = 192

    def group(rows):
        nonlocal y
        h = 44 * len(rows)
        c.rect(x, y, w, h, card, radius=10)
        for i, (label, value) in enumerate(rows):
            if i:
                c.rect(x + 14, y + 44 * i, w - 14, 1, mix(card, fg, 0.1))
            c.text(x + 14, y + 44 * i + 13, label, 14, fg, "chrome")
            c.text_right(x + w - 14, y + 44 * i + 13, value, 14, grey, "meta")
        y += h + 14

    group([(ui(rng, k, ["日历"], ["Calendar"]), ui(rng, k, ["工作"], ["Work"])),
           (ui(rng, k, ["提醒"], ["Alert"]), ui(rng, k, ["提前 30 分钟"], ["30 minutes before"]))])
    # the organiser and the invitees
    people = [(k["asker"], ui(rng, k, ["组织者"], ["Organiser"])), (me, ui(rng, k, ["你 · 待定"], ["you · maybe"]))]
    for who in d[1:4]:
        people.append((who, ui(rng, k, ["已接受", "已拒绝", "未回复"], ["accepted", "declined", "no reply"])))
    h = 36 + 44 * len(people)
    c.rect(x, y, w, h, card, radius=10)
    c.text(x + 14, y + 10, ui(rng, k, ["受邀人 %d 位"], ["%d invitees"]) % len(people), 12, grey, "chrome")
    yy = y + 36
    for who, state in people:
        face(c, x + 14, yy + 6, 30, who)
        c.text(x + 54, yy + 4, fit(c, who, 14, w - 170), 14, fg, "sender" if who == k["asker"] else "meta")
        c.text(x + 54, yy + 22, state, 11, accent if who == k["asker"] else grey, "meta")
        yy += 44
    y += h + 14
    # the notes
    c.text(x + 4, y, ui(rng, k, ["备注"], ["NOTES"]), 12, grey, "chrome")
    y += 22
    note = pick(rng, k, ["浇铸那天人都在，顺便说个事：", "来看浇铸之前先跟你打个招呼："],
                ["While everyone's at the foundry that afternoon:", "Before you come over for the casting:"]) + "\n" + asked(rng, k)
    lines = wrap(c, note, 14, w - 28)
    c.rect(x, y, w, 24 + 22 * len(lines), card, radius=10)
    y = lines_at(c, x + 14, y + 12, note, 14, fg, "body", w - 28, 1.55) + 26
    labels = ui(rng, k, [["接受", "暂定", "拒绝"]], [["Accept", "Maybe", "Decline"]])
    bw = (w - 20) / 3
    for i, b in enumerate(labels):
        c.rect(x + i * (bw + 10), c.h - 70, bw, 40, card, radius=10)
        c.text(x + i * (bw + 10) + (bw - c.width(b, 15)) / 2, c.h - 60, b, 15, accent if i == 0 else fg, "chrome")
    return c, k["truth"]


def cx_meeting_transcript(rng, scale, fonts):
    """The guild committee's meeting recorded and transcribed in a notes app on a desktop: the recordings down the
    left, the recording's title with who recorded it, the waveform, and the transcript by speaker with the
    times; the asker speaks the request under the publicity item, the chair and others speak round it; the
    speakers' share of the talk on the right."""
    k = content149(rng, *novel.item(rng, TALK149))
    c = Canvas(1280, 820, scale, (250, 250, 251), fonts)
    fg, grey, rule = (28, 30, 36), (112, 116, 124), (226, 228, 232)
    accent = rng.choice([(230, 70, 70), (60, 110, 220), (20, 140, 120)])
    d = k["decoys"]
    owner = d[5]
    guild = pick(rng, k, *GUILD149)
    c.rect(0, 0, 260, c.h, (240, 241, 244))
    c.text(20, 20, ui(rng, k, ["录音与转写"], ["Recordings"]), 16, fg, "chrome", bold=True)
    c.rect(16, 54, 228, 30, (255, 255, 255), radius=6, outline=rule)
    c.text(28, 60, ui(rng, k, ["搜索录音"], ["Search"]), 12, grey, "chrome")
    recs = [(ui(rng, k, ["{g} 三月例会"], ["{g}: March committee"]).format(g=guild), "42:18", True),
            (ui(rng, k, ["钟架检修碰头"], ["Bell frame inspection"]), "12:05", False),
            (ui(rng, k, ["新手培训反馈"], ["Learners' feedback"]), "08:51", False),
            (ui(rng, k, ["二月例会"], ["February committee"]), "39:40", False)]
    for i, (t, dur, sel) in enumerate(recs):
        ry = 100 + i * 66
        if sel:
            c.rect(8, ry - 6, 244, 60, (255, 255, 255), radius=8)
        c.text(22, ry, fit(c, t, 13, 220), 13, fg, "meta", bold=sel)
        c.text(22, ry + 22, dur + ui(rng, k, ["  ·  3月%d日"], ["  ·  %d Mar"]) % (12 - i * 7 % 11), 11, grey, "time")
    x, w = 300, 660
    c.text(x, 28, fit(c, recs[0][0], 22, w), 22, fg, "meta", bold=True)
    c.text(x, 62, ui(rng, k, ["录音人：{o} · 3月12日 19:32 · 42:18"], ["Recorded by {o} · 12 March, 19:32 · 42:18"]).format(o=owner), 12, grey, "meta")
    # the waveform
    c.rect(x, 92, w, 64, (255, 255, 255), radius=8, outline=rule)
    c.circle(x + 14, 108, 32, accent)
    c.text(x + 25, 113, "▶", 12, (255, 255, 255), "chrome")
    for i in range(104):
        hh = 4 + rng.random() * 34
        c.rect(x + 60 + i * 4.6, 124 - hh / 2, 2.4, hh, accent if i < 36 else (200, 202, 208))
    c.text_right(x + w - 12, 117, "14:36 / 42:18", 11, grey, "time")
    y = 180
    c.text(x, y, ui(rng, k, ["转写"], ["Transcript"]), 15, fg, "chrome", bold=True)
    c.text(x + 100, y + 2, ui(rng, k, ["摘要   要点"], ["Summary   Key points"]), 13, grey, "chrome")
    y += 34
    paras = [(d[3], "12:40", pick(rng, k, ["会费还有四个人没交，下次练习我带收据本来。"],
                                   ["Four members still owe their subs; I'll bring the receipt book to practice."]), "meta"),
             (d[1], "13:02", pick(rng, k, ["好，下一项，说说宣传。谁先来？"], ["Right, next item is publicity. Who wants to start?"]), "meta"),
             (k["asker"], "13:10", pick(rng, k, ["我来吧，就一件事。"], ["Me, just the one thing."])
              + (" " if k["english"] else "") + asked(rng, k, joined=True), "body"),
             (d[2], "14:01", pick(rng, k, ["可以，我回头转给设计那边。", "行，设计那边我去说。"], ["Fine by me, I'll pass that on to design.",
                                                                                "I'll have a word with design."]), "meta"),
             (d[4], "14:20", pick(rng, k, CHATTER149, EN_CHATTER149) + pick(rng, k, ["。"], ["."]), "meta"),
             (d[1], "14:36", pick(rng, k, ["好，这项就到这。下面说钟架的事。"], ["Good, that's that. On to the bell frame."]), "meta"),
             (d[3], "14:44", pick(rng, k, ["钟架的检修报告我周末发大家，有两根横梁得换。"],
                                   ["I'll send round the frame report at the weekend; two of the beams want replacing."]), "meta")]
    for who, t, text, role in paras:
        lines = wrap(c, text, 14, w - 20)
        if y + 30 + 22 * len(lines) > c.h - 20:
            break
        face(c, x, y, 24, who)
        c.text(x + 32, y + 3, who, 13, accent if who == k["asker"] else fg, "sender" if who == k["asker"] else "meta", bold=True)
        c.text(x + 40 + c.width(who, 13, True), y + 4, t, 11, grey, "time")
        y += 30
        for line in lines:
            c.text(x + 32, y, line, 14, fg, role)
            y += 22
        y += 14
    # who spoke how much
    sx = x + w + 40
    sw = c.w - sx - 28
    c.rect(sx, 92, sw, 270, (255, 255, 255), radius=8, outline=rule)
    c.text(sx + 16, 106, ui(rng, k, ["发言人"], ["Speakers"]), 14, fg, "chrome", bold=True)
    talk = [d[1], k["asker"], d[2], d[4], d[3]]
    weights = sorted((rng.randrange(4, 30) for _ in talk), reverse=True)
    shares = [round(100 * v / sum(weights)) for v in weights]
    for i, (who, share) in enumerate(zip(talk, shares)):
        yy = 140 + i * 42
        face(c, sx + 16, yy, 22, who)
        c.text(sx + 46, yy + 1, fit(c, who, 12, sw - 100), 12, fg, "meta")
        c.text_right(sx + sw - 16, yy + 1, "%d%%" % share, 11, grey, "meta")
        c.rect(sx + 46, yy + 22, (sw - 62) * share / shares[0], 4, accent, radius=2)
    return c, k["truth"]


def cx_shop_order(rng, scale, fonts):
    """The foundry's web shop admin open on an order: the items with the artwork add-on, the timeline with the
    staff's notes, and down the right the customer's note holding the request, the customer's card (the asker)
    and the delivery contact at the tower, a different person; the signed-in staff member at the top."""
    k = content149(rng, *novel.item(rng, ORDER149))
    c = Canvas(1300, 700, scale, (241, 242, 245), fonts)
    fg, grey, rule = (30, 32, 38), (110, 114, 122), (222, 224, 229)
    accent = rng.choice([(0, 120, 100), (50, 80, 170), (160, 80, 30)])
    d = k["decoys"]
    staff = d[5]
    foundry = pick(rng, k, *FOUNDRY149)
    tower = pick(rng, k, *TOWER149)
    c.rect(0, 0, c.w, 52, (28, 30, 36))
    c.text(20, 15, ui(rng, k, ["{f} · 网店后台"], ["{f} · Shop admin"]).format(f=foundry), 15, (255, 255, 255), "chrome", bold=True)
    c.rect(460, 10, 380, 32, (56, 58, 66), radius=6)
    c.text(474, 17, ui(rng, k, ["搜索订单、商品、客户"], ["Search orders, products, customers"]), 12, (190, 192, 200), "chrome")
    face(c, c.w - 46, 10, 32, staff)
    c.text_right(c.w - 56, 17, staff, 13, (255, 255, 255), "meta")
    c.rect(0, 52, 200, c.h - 52, (235, 236, 240))
    for i, m in enumerate(ui(rng, k, [["首页", "订单", "商品", "客户", "优惠", "统计"]], [["Home", "Orders", "Products", "Customers", "Discounts",
                                                                                "Analytics"]])):
        if i == 1:
            c.rect(8, 68 + i * 40, 184, 34, (255, 255, 255), radius=6)
        c.text(24, 76 + i * 40, m, 13, fg, "chrome", bold=i == 1)
    x = 228
    no = "#%d" % rng.randrange(1040, 1990)
    c.text(x, 72, ui(rng, k, ["← 订单 {n}"], ["← Order {n}"]).format(n=no), 20, fg, "meta", bold=True)
    xx = chip(c, x + 10 + c.width(ui(rng, k, ["← 订单 {n}"], ["← Order {n}"]).format(n=no), 20, True), 76, ui(rng, k, ["已付款"], ["Paid"]),
              11, fg, (226, 228, 232), "chrome")
    chip(c, xx, 76, ui(rng, k, ["待发货"], ["Unfulfilled"]), 11, (120, 80, 0), (255, 226, 160), "chrome")
    c.text(x, 108, ui(rng, k, ["3月9日 20:47 · 网店下单"], ["9 March at 8:47 pm from Online Store"]), 12, grey, "time")
    # the items
    mw = 640
    c.rect(x, 138, mw, 300, (255, 255, 255), radius=10, outline=rule)
    c.text(x + 20, 154, ui(rng, k, ["待发货 (3)"], ["Unfulfilled (3)"]), 14, fg, "chrome", bold=True)
    lines = pick(rng, k, [[("黄铜手铃 八只装 C5–C6", "1", "¥6,880.00"), ("美术设计加购（海报/卡片类）", "1", "¥600.00"), ("绒布手铃套", "8", "¥256.00")]],
                 [[("Brass handbells, set of 8, C5–C6", "1", "£1,460.00"), ("Artwork service (posters and cards)", "1", "£95.00"),
                   ("Velvet handbell covers", "8", "£48.00")]])
    y = 190
    for name, qty, price in lines:
        c.rect(x + 20, y, 44, 44, (236, 230, 214), radius=6)
        c.circle(x + 30, y + 10, 24, (196, 160, 80))
        c.text(x + 80, y + 4, name, 13, fg, "meta")
        c.text(x + 80, y + 24, ui(rng, k, ["货号 HB-%d"], ["SKU HB-%d"]) % rng.randrange(100, 999), 11, grey, "meta")
        c.text(x + 430, y + 12, "× " + qty, 13, grey, "meta")
        c.text_right(x + mw - 20, y + 12, price, 13, fg, "meta")
        y += 64
    c.rect(x + 20, y, mw - 40, 1, rule)
    c.rect(x + mw - 170, y + 14, 150, 34, accent, radius=6)
    c.text(x + mw - 150, y + 22, ui(rng, k, ["标记为已发货"], ["Mark as fulfilled"]), 13, (255, 255, 255), "chrome")
    # the timeline
    y = 460
    c.text(x, y, ui(rng, k, ["时间线"], ["Timeline"]), 14, fg, "chrome", bold=True)
    y += 30
    events = [(d[1], pick(rng, k, ["{n}：手铃要等下周校音完再发"], ["{n} added a note: hold until the bells are re-tuned next week"]),
               ui(rng, k, ["今天 09:14"], ["Today 9:14 AM"])),
              (None, ui(rng, k, ["已向客户发送订单确认邮件"], ["Order confirmation email was sent to the customer"]),
               ui(rng, k, ["3月9日 20:48"], ["9 Mar, 8:48 PM"])),
              (None, ui(rng, k, ["付款 ¥7,736.00 已到账"], ["A payment was processed"]), ui(rng, k, ["3月9日 20:47"], ["9 Mar, 8:47 PM"]))]
    for i, (who, text, when) in enumerate(events):
        c.circle(x + 4, y + 4, 10, accent if who else (190, 192, 198))
        if i < len(events) - 1:
            c.rect(x + 8, y + 16, 2, 34, rule)
        line = text.format(n=who) if who else text
        c.text(x + 26, y, fit(c, line, 13, mw - 130), 13, fg, "meta")
        c.text_right(x + mw, y, when, 11, grey, "time")
        y += 48
    # down the right
    sx = x + mw + 22
    sw = c.w - sx - 24
    note = asked(rng, k, joined=rng.random() < 0.5)
    nl = wrap(c, note, 13, sw - 36)
    c.rect(sx, 72, sw, 58 + 20 * len(nl), (255, 255, 255), radius=10, outline=rule)
    c.text(sx + 18, 86, ui(rng, k, ["客户备注"], ["Notes from customer"]), 13, fg, "chrome", bold=True)
    yy = lines_at(c, sx + 18, 114, note, 13, fg, "body", sw - 36, 1.55)
    y = yy + 24
    c.rect(sx, y, sw, 138, (255, 255, 255), radius=10, outline=rule)
    c.text(sx + 18, y + 14, ui(rng, k, ["客户"], ["Customer"]), 13, fg, "chrome", bold=True)
    face(c, sx + 18, y + 44, 30, k["asker"])
    c.text(sx + 58, y + 44, fit(c, k["asker"], 14, sw - 80), 14, accent, "sender")
    c.text(sx + 58, y + 64, ui(rng, k, ["第 3 笔订单"], ["3 orders"]), 11, grey, "meta")
    c.text(sx + 18, y + 96, fit(c, ui(rng, k, ["tower.ringers@qq.com"], ["ringers@{t}.org.uk"]).format(
        t="".join(ch for ch in tower.split(",")[-1].lower() if ch.isalpha())), 12, sw - 36), 12, accent, "meta")
    y += 154
    c.rect(sx, y, sw, 124, (255, 255, 255), radius=10, outline=rule)
    c.text(sx + 18, y + 14, ui(rng, k, ["收货地址"], ["Shipping address"]), 13, fg, "chrome", bold=True)
    ship = pick(rng, k, ["{n}\n{t} 钟塔\n教堂路 7 号"], ["{n}\nThe Tower, {t}\nChurch Lane"]).format(n=d[3], t=tower)
    lines_at(c, sx + 18, y + 42, ship, 12, fg, "meta", sw - 36, 1.6)
    y += 140
    c.rect(sx, y, sw, 80, (255, 255, 255), radius=10, outline=rule)
    c.text(sx + 18, y + 14, ui(rng, k, ["标签"], ["Tags"]), 13, fg, "chrome", bold=True)
    xx = chip(c, sx + 18, y + 42, ui(rng, k, ["钟塔"], ["tower"]), 11, fg, (232, 234, 238), "chrome")
    chip(c, xx, y + 42, ui(rng, k, ["含设计"], ["artwork"]), 11, fg, (232, 234, 238), "chrome")
    return c, k["truth"]


def cx_whiteboard_photo(rng, scale, fonts):
    """The casting shop's whiteboard, photographed: the week's castings in marker (bell, weight, note, moulder),
    magnets and sticky notes, one of them the request written to the designers and signed by the asker under
    it, another a reminder signed by a moulder."""
    k = content149(rng, *novel.item(rng, BOARD149), no_size=0.15)
    c = Canvas(1040, 740, scale, (96, 92, 88), fonts)
    d = k["decoys"]
    c.rect(30, 24, 980, 690, (178, 182, 188))
    c.rect(42, 36, 956, 666, (246, 247, 245))
    for i in range(40):  # the old marker that never wiped off
        gx = rng.uniform(60, 900)
        c.rect(gx, rng.uniform(50, 680), min(rng.uniform(40, 140), 990 - gx), 2, (232, 234, 236))
    blue, black, red = (30, 60, 150), (34, 34, 38), (180, 40, 40)
    pen_text(c, HAND149, 70, 56, ui(rng, k, ["本周浇铸"], ["CASTINGS THIS WEEK"]), 26, blue, "chrome")
    heads = ui(rng, k, [["钟", "重量", "音", "造型"]], [["Bell", "Weight", "Note", "Moulder"]])
    xs = [70, 230, 350, 430]
    for xx, h in zip(xs, heads):
        pen_text(c, HAND149, xx, 108, h, 18, black, "chrome")
    c.rect(66, 138, 520, 2, black)
    moulders = [d[1], d[2], d[1], d[4]]
    rows = pick(rng, k, [[("一号 高音", "212kg", "E"), ("三号", "305kg", "C#"), ("六号", "612kg", "G#"), ("次中音", "880kg", "F#")]],
                [[("No.1 treble", "212kg", "E"), ("No.3", "305kg", "C#"), ("No.6", "612kg", "G#"), ("Tenor", "880kg", "F#")]])
    y = 152
    for (bell, kg, note), who in zip(rows, moulders):
        for xx, v in zip(xs, (bell, kg, note, who)):
            pen_text(c, HAND149, xx, y, v, 18, black, "meta")
        y += 44
    pen_text(c, HAND149, 70, y + 10, pick(rng, k, ["周五出炉 · 别碰冷却坑！"], ["Friday: knock-out. Keep off the pit!"]), 19, red, "meta")
    # the asker's sticky note
    text = asked(rng, k, joined=True)
    head = pick(rng, k, ["设计部的各位："], ["Designers, please:"])
    nw = 340
    lines = in_pen(c, HAND149, wrap, text, 18, nw - 36)
    nh = 74 + 30 * len(lines) + 44
    nx, ny = 630, 60
    colour = rng.choice([(255, 236, 120), (255, 200, 214), (190, 232, 255)])
    c.rect(nx + 5, ny + 6, nw, nh, (200, 200, 196))
    c.rect(nx, ny, nw, nh, colour)
    c.circle(nx + nw / 2 - 10, ny - 8, 20, (50, 50, 56))
    pen = rng.choice([(20, 30, 90), (30, 30, 34)])
    pen_text(c, HAND149, nx + 18, ny + 18, head, 18, pen, "meta")
    y = ny + 52
    for line in lines:
        pen_text(c, HAND149, nx + 18, y, line, 18, pen, "body")
        y += 30
    sign = "— " + k["asker"]
    pen_text(c, HAND149, nx + nw - 22 - in_pen(c, HAND149, lambda c: c.width(sign, 19)), y + 10, sign, 19, pen, "sender")
    # the moulder's sticky note and the magnets
    mx, my = 110, 460
    c.rect(mx + 5, my + 6, 280, 170, (200, 200, 196))
    c.rect(mx, my, 280, 170, (200, 240, 190))
    memo = pick(rng, k, ["周四吊车八点到\n砂子还差两吨\n—— {n}"], ["Crane due 8am Thu\nstill 2 tonnes of sand short\n- {n}"]).format(n=d[2])
    yy = my + 18
    for line in memo.split("\n"):
        for bit in in_pen(c, HAND149, wrap, line, 17, 250):
            pen_text(c, HAND149, mx + 16, yy, bit, 17, (40, 40, 44), "meta")
            yy += 30
    for i in range(3):
        c.circle(440 + i * 46, 640 + (i % 2) * 30, 26, rng.choice(gen.AVATARS))
    # next week, in marker under the note
    tower = pick(rng, k, *TOWER149)
    y = max(y + 90, 470)
    pen_text(c, HAND149, 640, y, ui(rng, k, ["下周"], ["NEXT WEEK"]), 20, blue, "chrome")
    for line in pick(rng, k, [["六号钟调音 · {n}", "{t} 的钟装车"]], [["Tune No.6 · {n}", "Load the {t} bells"]]):
        y += 36
        pen_text(c, HAND149, 650, y, fit(c, line.format(n=d[3], t=tower), 17, 320), 17, black, "meta")
    photographed(c, rng)
    return c, k["truth"]


def cx_tuning_toasts(rng, scale, fonts):
    """The tuning bench's overtone analysis on a dark desktop app (the bell's details with its tuner, a spectrum,
    the overtones with their cents) and a chat app's notifications stacked over the right: the asker mentioning the
    signed-in designer in the publicity channel with the request, a colleague's message, the lathe's job done."""
    k = content149(rng, *novel.item(rng, TUNE149))
    c = Canvas(1280, 720, scale, (24, 26, 32), fonts)
    fg, grey = (226, 230, 236), (140, 146, 158)
    accent = rng.choice([(240, 170, 60), (90, 200, 170), (120, 160, 255)])
    d = k["decoys"]
    me = d[0]
    panel = (34, 37, 45)
    c.rect(0, 0, c.w, 46, (16, 17, 22))
    c.text(18, 13, ui(rng, k, ["分音分析 · 调音台"], ["Overtones · tuning bench"]), 15, fg, "chrome", bold=True)
    c.text(250, 15, ui(rng, k, ["文件   测量   车削   报告"], ["File   Measure   Lathe   Report"]), 12, grey, "chrome")
    c.text_right(c.w - 56, 15, me, 12, fg, "meta")
    face(c, c.w - 44, 8, 30, me)
    # the bell
    c.rect(16, 62, 270, 640, panel, radius=8)
    tower = pick(rng, k, *TOWER149)
    rows = [(ui(rng, k, ["钟"], ["Bell"]), ui(rng, k, ["6 号 / 共 8"], ["6 of 8"]), "meta"),
            (ui(rng, k, ["钟塔"], ["Tower"]), tower, "meta"),
            (ui(rng, k, ["重量"], ["Weight"]), "612 kg", "meta"),
            (ui(rng, k, ["调音师"], ["Tuner"]), d[1], "meta"),
            (ui(rng, k, ["车削"], ["Turned"]), ui(rng, k, ["第 3 次"], ["pass 3"]), "meta")]
    y = 80
    for label, value, role in rows:
        c.text(32, y, label, 11, grey, "chrome")
        if value == d[1]:
            face(c, 32, y + 18, 22, value)
            c.text(60, y + 20, fit(c, value, 13, 210), 13, fg, role)
        else:
            c.text(32, y + 18, fit(c, value, 13, 238), 13, fg, role)
        y += 52
    # the strikes measured so far
    c.rect(32, y + 4, 238, 1, (60, 64, 76))
    c.text(32, y + 18, ui(rng, k, ["测量记录"], ["Strikes"]), 12, grey, "chrome", bold=True)
    for i in range(5):
        yy = y + 46 + i * 30
        c.text(32, yy, ui(rng, k, ["敲击 %d"], ["Strike %d"]) % (12 - i), 12, fg if i == 0 else grey, "meta")
        c.text_right(270, yy, "%02d:%02d" % (15 - i // 3, 52 - i * 7), 11, grey, "time")
    # the spectrum and the overtones
    gx, gw = 306, 940
    c.rect(gx, 62, gw, 300, panel, radius=8)
    c.text(gx + 16, 74, ui(rng, k, ["频谱（敲击 12）"], ["Spectrum (strike 12)"]), 13, fg, "chrome", bold=True)
    c.rect(gx + 16, 330, gw - 32, 1, (70, 74, 86))
    for i in range(180):
        h = rng.random() * 18
        if i in (22, 45, 54, 67, 90, 112, 140):
            h = 90 + rng.random() * 140
        c.rect(gx + 24 + i * 5, 330 - h, 3, h, accent if h > 60 else (90, 96, 110))
    tones = ui(rng, k, [["嗡音", "基音", "小三度", "五度", "标称音"]], [["Hum", "Prime", "Tierce", "Quint", "Nominal"]])
    c.rect(gx, 378, gw, 324, panel, radius=8)
    heads = ui(rng, k, [["分音", "频率 Hz", "目标", "偏差（音分）"]], [["Tone", "Hz", "Target", "Cents"]])
    cols = [gx + 20, gx + 200, gx + 340, gx + 480]
    for xx, h in zip(cols, heads):
        c.text(xx, 394, h, 12, grey, "chrome", bold=True)
    base = rng.uniform(205, 215)
    for i, (p, ratio) in enumerate(zip(tones, (0.5, 1, 1.2, 1.5, 2))):
        yy = 428 + i * 36
        c.text(cols[0], yy, p, 13, fg, "meta")
        c.text(cols[1], yy, "%.1f" % (base * ratio + rng.uniform(-1.5, 1.5)), 13, fg, "meta")
        c.text(cols[2], yy, "%.1f" % (base * ratio), 13, grey, "meta")
        c.text(cols[3], yy, "%+d" % rng.randrange(-14, 15), 13, fg, "meta")
    # the notifications
    px, pw = c.w - 430, 404
    card, cfg, cgrey = (250, 250, 252), (24, 26, 30), (110, 114, 124)
    y = 62
    chat = ui(rng, k, ["工作群聊"], ["Teamline"])

    def toast(app, when, h):
        c.rect(px + 4, y + 6, pw, h, (8, 9, 12), radius=10)
        c.rect(px, y, pw, h, card, radius=10)
        c.rect(px + 14, y + 14, 18, 18, accent, radius=4)
        c.text(px + 40, y + 14, app, 12, cgrey, "chrome")
        c.text_right(px + pw - 14, y + 14, when, 11, cgrey, "time")
        return y + 42

    head = ui(rng, k, ["{n} 在 #宣传 中提到了你"], ["{n} mentioned you in #publicity"]).format(n=k["asker"])
    hl = wrap(c, head, 14, pw - 28)
    body = "@%s " % me + asked(rng, k, joined=True)
    bl = wrap(c, body, 13, pw - 28)
    h = 42 + 22 * len(hl) + 20 * len(bl) + 60
    yy = toast(chat, ui(rng, k, ["现在"], ["now"]), h)
    for line in hl:
        named(c, px + 14, yy, line, k["asker"], 14, cfg, "meta", bold=True)
        yy += 22
    for line in bl:
        c.text(px + 14, yy, line, 13, cfg, "body")
        yy += 20
    yy += 10
    for i, b in enumerate(ui(rng, k, [["回复", "标为已读"]], [["Reply", "Mark as read"]])):
        bw = (pw - 42) / 2
        c.rect(px + 14 + i * (bw + 14), yy, bw, 32, mix(card, cfg, 0.14 if i == 0 else 0.07), radius=6)
        c.text(px + 14 + i * (bw + 14) + (bw - c.width(b, 13)) / 2, yy + 7, b, 13, cfg, "chrome")
    y += h + 12
    yy = toast(chat, ui(rng, k, ["5分钟前"], ["5m ago"]), 96)
    c.text(px + 14, yy, fit(c, d[2], 14, pw - 28), 14, cfg, "meta", bold=True)
    c.text(px + 14, yy + 22, fit(c, pick(rng, k, CHATTER149, EN_CHATTER149), 13, pw - 28), 13, cfg, "meta")
    y += 108
    if y + 96 < c.h - 10:
        yy = toast(ui(rng, k, ["车床"], ["Lathe"]), ui(rng, k, ["18分钟前"], ["18m ago"]), 96)
        c.text(px + 14, yy, ui(rng, k, ["车削完成：6 号钟"], ["Turning finished: bell 6"]), 14, cfg, "meta", bold=True)
        c.text(px + 14, yy + 22, fit(c, ui(rng, k, ["操作员：{n}"], ["Operator: {n}"]).format(n=d[3]), 13, pw - 28), 13, cfg, "meta")
    return c, k["truth"]


def cx_events_board(rng, scale, fonts):
    """The guild's events board with one card open over it: the card's list, its members and labels, the
    description with the request, and the activity, where the asker is named only as the one who added the
    card; comments by others, one @-mentioning a ringer."""
    k = content149(rng, *novel.item(rng, CARD149))
    c = Canvas(1280, 680, scale, (70, 110, 150), fonts)
    d = k["decoys"]
    fg, grey, rule = (30, 32, 40), (100, 106, 118), (222, 224, 230)

    def dim(colour):  # the board as it shows behind the open card's shade
        return mix(colour, (0, 0, 0), 0.55)

    bgc = rng.choice([(70, 110, 150), (120, 80, 130), (60, 120, 90)])
    c.rect(0, 0, c.w, c.h, dim(bgc))
    guild = pick(rng, k, *GUILD149)
    c.rect(0, 0, c.w, 48, dim(mix(bgc, (0, 0, 0), 0.3)))
    c.text(18, 14, ui(rng, k, ["{g} · 活动看板"], ["{g} · Events"]).format(g=guild), 15, dim((255, 255, 255)), "chrome", bold=True)
    lists = ui(rng, k, [["想法", "待办", "进行中", "完成"]], [["Ideas", "To do", "Doing", "Done"]])
    fillers = pick(rng, k, [["订春季外出大巴", "钟绳换新询价", "新手结业茶会", "钟塔清扫日", "年会借场地", "会费收缴"]],
                   [["Book the spring outing coach", "Quotes for new ropes", "Learners' tea", "Tower clean-up day", "AGM venue",
                     "Collect subs"]])
    for i, name in enumerate(lists):
        x = 16 + i * 310
        c.rect(x, 62, 290, 300 + 40 * (i % 2), dim((236, 237, 241)), radius=10)
        c.text(x + 14, 74, name, 13, dim(fg), "chrome", bold=True)
        for j in range(3 - i % 2):
            y = 104 + j * 84
            c.rect(x + 8, y, 274, 72, dim((255, 255, 255)), radius=6)
            c.text(x + 20, y + 12, fillers[(i + j * 2) % len(fillers)], 13, fg, "meta")
            c.circle(x + 250, y + 42, 22, dim(gen.AVATARS[(i + j) % len(gen.AVATARS)]))
    # the open card
    mx, mw = 230, 820
    c.rect(mx, 70, mw, c.h - 90, (244, 245, 247), radius=12)
    x, w = mx + 28, 560
    c.text_right(mx + mw - 20, 84, "×", 20, grey, "chrome")
    title = capital(k["deliverable"])
    y = 88
    for line in wrap(c, title, 20, w):
        c.text(x, y, line, 20, fg, "meta", bold=True)
        y += 28
    target = lists[rng.randrange(2)]
    c.text(x, y + 2, ui(rng, k, ["在列表 {l} 中"], ["in list {l}"]).format(l=target), 12, grey, "meta")
    y += 34
    c.text(x, y, ui(rng, k, ["成员"], ["Members"]), 12, grey, "chrome", bold=True)
    c.text(x + 220, y, ui(rng, k, ["标签"], ["Labels"]), 12, grey, "chrome", bold=True)
    y += 22
    face(c, x, y, 28, d[0])
    face(c, x + 32, y, 28, d[1])
    xx = chip(c, x + 220, y + 2, ui(rng, k, ["宣传"], ["Publicity"]), 12, (255, 255, 255), (200, 120, 40), "chrome")
    chip(c, xx, y + 2, ui(rng, k, ["印刷"], ["Print"]), 12, (255, 255, 255), (60, 130, 190), "chrome")
    y += 48
    c.text(x, y, ui(rng, k, ["描述"], ["Description"]), 15, fg, "chrome", bold=True)
    y += 30
    text = asked(rng, k, joined=rng.random() < 0.5)
    lines = wrap(c, text, 14, w - 28)
    c.rect(x, y, w, 24 + 22 * len(lines), (255, 255, 255), radius=6, outline=rule)
    y = lines_at(c, x + 14, y + 12, text, 14, fg, "body", w - 28, 1.57) + 28
    c.text(x, y, ui(rng, k, ["动态"], ["Activity"]), 15, fg, "chrome", bold=True)
    y += 32
    acts = [(d[2], "@%s %s" % (d[3], pick(rng, k, ["去年的奖状模板还在共享盘", "这事跟年会一起办吧"], ["last year's template is on the drive",
                                                                                     "can we do this alongside the AGM?"])), True,
             ui(rng, k, ["6分钟前"], ["6 min ago"])),
            (d[0], pick(rng, k, ACKS149, EN_ACKS149), True, ui(rng, k, ["今天 09:40"], ["Today 9:40 AM"])),
            (k["asker"], ui(rng, k, ["将此卡片添加到 {l}"], ["added this card to {l}"]).format(l=target), False,
             ui(rng, k, ["昨天 21:37"], ["Yesterday 9:37 PM"]))]
    for who, what, comment, when in acts:
        if y > c.h - 80:
            break
        face(c, x, y, 28, who)
        if comment:
            c.text(x + 38, y, fit(c, who, 13, w - 160), 13, fg, "meta", bold=True)
            c.text(x + 46 + c.width(fit(c, who, 13, w - 160), 13, True), y + 1, when, 11, grey, "time")
            c.rect(x + 38, y + 22, w - 38, 34, (255, 255, 255), radius=6, outline=rule)
            c.text(x + 48, y + 30, fit(c, what, 13, w - 60), 13, fg, "meta")
            y += 72
        else:
            c.text(x + 38, y + 2, who, 13, fg, "sender", bold=True)
            c.text(x + 44 + c.width(who, 13, True), y + 2, fit(c, what, 13, w - 60 - c.width(who, 13, True)), 13, fg, "meta")
            c.text(x + 38, y + 22, when, 11, grey, "time")
            y += 52
    # the card's buttons
    bx = mx + mw - 200
    c.text(bx, 150, ui(rng, k, ["添加到卡片"], ["Add to card"]), 11, grey, "chrome")
    for i, b in enumerate(ui(rng, k, [["成员", "标签", "清单", "日期", "附件", "移动", "归档"]],
                             [["Members", "Labels", "Checklist", "Dates", "Attachment", "Move", "Archive"]])):
        c.rect(bx, 172 + i * 40, 176, 32, (228, 230, 234), radius=5)
        c.text(bx + 12, 179 + i * 40, b, 13, fg, "chrome")
    return c, k["truth"]


LOOKS149 = {name[3:]: f for name, f in globals().items() if name.startswith("cx_")}


if __name__ == "__main__":
    novel.main_of(LOOKS149, "novel149.")
