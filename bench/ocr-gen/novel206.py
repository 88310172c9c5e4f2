#!/usr/bin/python3 -B
"""A two-hundred-and-sixth group of screens, all from tree surgeons and arborists (a
tree surgery firm's climbing crew in a group chat on a phone with a job sheet
and a photo of a tree being reduced in it, the firm's office manager's mail in
a webmail's reading view with the council tree officer's mail forwarded under
it, a tree survey report's draft in an online document with its comment
column, the firm's job board with a card's drawer open over it, a voice memo
recorded in the truck on the way back from a job with its transcript by
speaker, an arborists' community forum on a thread page, the truck's dashboard
photographed with the day's risk assessment on its clipboard and a
handwritten note clipped over it, a consultant's desktop calendar with a site
visit's details open beside the week), with names, deliverables, asks, sizes,
deadlines, labels and chatter of their own.

For evaluation only: these looks and this vocabulary are never trained or
tuned on, so the score on them is a check of how far the engine reads screens
it was not fitted to. Keep this file out of every training command; score
the set once.

  /usr/bin/python3 -B novel206.py --out DIR [--seed novel206] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel206.<look>", held out), so score.py reads the set
unchanged.
"""

import math

import gen
import novel
from draw import Canvas
from novel import asked, capital, chip, dash, due, face, lines_at, mix, pick, wrap
from novel5 import activity, comment_cards, fit, ruled_table, share_bar, ui
from novel16 import chat_end, chat_feed, face_rows, in_pen, pen_text, photographed
from novel118 import spoken
from novel130 import hide_under
from novel160 import line, poly

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

COMMON206 = "戴顾龚姜莫方钱尹"
RARE206 = "松栾"
GIVEN206 = ["杪秋", "樾宁", "栎安", "梢远", "桠青", "榕生", "椿年", "楠枝", "柞川", "樾川", "槐南", "梢云", "椿禾"]
EN_FIRST206 = ["Sylvan", "Aspen", "Mauger", "Elen", "Roheise", "Walkelin", "Savaric", "Lecelina"]
EN_LAST206 = ["Lumbers", "Sawbridge", "Fellowes", "Hewer", "Sprigg", "Boughton", "Timberlake", "Hazelhurst", "Limebeer", "Beechey"]
PINYIN206 = ["Dai Miaoqiu", "Gu Yuening", "Jiang Shaoyuan", "Fang Rongsheng", "Qian Chunnian", "Mo Nanzhi"]

ASKS206 = ["能不能请设计给我们出个{d}", "{d}想托设计费心做一版", "队里想弄个{d}，设计那边方便的话帮个忙", "请设计同事帮忙画个{d}"]
EN_ASKS206 = ["Could design branch out into a {d} for us?", "Any chance design could rig us up a {d}?",
              "We're after a {d}, if design has the room", "Could someone in design shape up a {d}?"]
# boards at the yard gate are measured large, site signs as correx sheets, cards small, reports as pages, posts in
# pixels, what goes on a jacket's back or a van's door by its own few centimetres
LARGE206 = ([("宽1.75米 高1.15米", "1.75m×1.15m"), ("230×115厘米", "230cm×115cm"), ("1450×950mm", "1450mm×950mm"), ("A1 横版 覆膜", "A1")],
            [("1.75 m wide by 1.15 m high", "1.75m×1.15m"), ("230 x 115 cm", "230cm×115cm"), ("1450 x 950 mm", "1450mm×950mm"),
             ("A1 landscape, laminated", "A1")])
SIGN206 = ([("620×460毫米 中空板", "620mm×460mm"), ("A2 中空板", "A2"), ("760×510mm", "760mm×510mm")],
           [("620 x 460 mm on correx", "620mm×460mm"), ("A2 correx", "A2"), ("760 by 510 mm", "760mm×510mm")])
SMALL206 = ([("74×105毫米", "74mm×105mm"), ("A6 双面 哑光", "A6"), ("9.4×5.8cm", "9.4cm×5.8cm"), ("126×88毫米", "126mm×88mm")],
            [("74 x 105 mm", "74mm×105mm"), ("A6, front and back in colour", "A6"), ("9.4 by 5.8 cm", "9.4cm×5.8cm")])
PAGE206 = ([("A3 横向 单面", "A3"), ("A4 骑马钉 8页", "A4"), ("156×218毫米", "156mm×218mm")],
           [("A3, laid landscape", "A3"), ("A4, stapled, 8 pages", "A4"), ("156 x 218 mm", "156mm×218mm")])
SCREEN206 = ([("1080*1272 竖图", "1080×1272"), ("1580*520 横幅", "1580×520"), ("1242*1686", "1242×1686")],
             [("1080 x 1272 px", "1080×1272"), ("1580 by 520, for the page header", "1580×520"), ("1242 x 1686", "1242×1686")])
BACK206 = ([("宽31厘米 高21厘米", "31cm×21cm"), ("29×19cm", "29cm×19cm")],
           [("31 cm across, 21 cm high", "31cm×21cm"), ("29 x 19 cm", "29cm×19cm")])
BIB206 = ([("23×17厘米", "23cm×17cm"), ("A5 防水纸", "A5")], [("23 x 17 cm", "23cm×17cm"), ("A5 on waterproof paper", "A5")])
MAGNET206 = ([("570×285毫米", "570mm×285mm"), ("52×26厘米", "52cm×26cm")], [("570 x 285 mm", "570mm×285mm"), ("52 by 26 cm", "52cm×26cm")])
PLAQUE206 = ([("215×145毫米 铝牌", "215mm×145mm"), ("A5 亚克力", "A5")], [("215 x 145 mm, aluminium", "215mm×145mm"), ("A5 acrylic", "A5")])
# what each look's asker is most likely to want, each with the sizes it is measured in
CHAT206 = [(("攀树组工装背印", "工装背印"), ("back print for the crew's hi-vis jackets", "crew's hi-vis"), [BACK206]),
           (("作业区警示牌", "作业区警示牌"), ("drop zone warning sign", "drop zone sign"), [SIGN206]),
           (("攀树体验日海报", "攀树体验日"), ("have-a-go climbing day poster", "have-a-go climbing"), [LARGE206, SCREEN206])]
MAIL206 = [(("树木作业公示牌", "作业公示牌"), ("site notice board", "site notice"), [SIGN206]),
           (("邻里告知卡", "邻里告知卡"), ("letter-drop card for the neighbours", "letter-drop card"), [SMALL206]),
           (("封路预告牌", "封路预告"), ("advance road closure sign", "road closure sign"), [SIGN206, LARGE206])]
DOC206 = [(("树木保护方案图", "保护方案图"), ("tree protection plan drawing", "protection plan"), [PAGE206]),
          (("调查报告封面", "调查报告封面"), ("arboricultural report front cover", "arboricultural report"), [PAGE206]),
          (("根区围栏标识", "根区围栏"), ("root zone fence signs", "fence signs"), [SIGN206, SMALL206])]
BOARD206 = [(("修剪前后对照图", "修剪前后对照"), ("then-and-now pruning post", "pruning post"), [SCREEN206]),
            (("劈柴配送传单", "劈柴配送"), ("seasoned logs delivery flyer", "logs delivery"), [PAGE206, SMALL206]),
            (("修树报价单模板", "修树报价单"), ("tree works quotation template", "tree works quotation"), [PAGE206])]
MEMO206 = [(("磨树桩价目卡", "磨树桩"), ("stump grinding price card", "stump grinding"), [SMALL206]),
           (("树木体检单页", "树木体检"), ("tree health MOT leaflet", "tree health MOT"), [PAGE206]),
           (("冬季修剪优惠图", "冬季修剪"), ("winter pruning offer post", "winter pruning"), [SCREEN206])]
FORUM206 = [(("攀树赛参赛背号", "参赛背号"), ("set of climbers' race numbers", "race numbers"), [BIB206]),
            (("装备检查日海报", "装备检查日"), ("kit inspection day poster", "kit inspection"), [LARGE206, SCREEN206]),
            (("绳结速查卡", "绳结速查"), ("knots quick-reference card", "knots card"), [SMALL206])]
DASH206 = [(("劈柴自取告示", "劈柴自取"), ("logs-for-sale board for the yard gate", "logs-for-sale board"), [SIGN206, LARGE206]),
           (("免费木屑告示牌", "免费木屑"), ("free woodchip sign", "free woodchip"), [SIGN206]),
           (("工程车门磁吸贴", "门磁吸贴"), ("set of magnetic signs for the truck doors", "magnetic signs"), [MAGNET206])]
CAL206 = [(("古树名牌", "古树名牌"), ("veteran tree plaque", "tree plaque"), [PLAQUE206]),
          (("树木步道解说牌", "步道解说牌"), ("tree trail boards", "tree trail"), [LARGE206, SIGN206]),
          (("社区植树日邀请函", "社区植树日"), ("community planting day invitation", "planting day"), [SMALL206, SCREEN206])]

SIZE_FORMS206 = ["成品尺寸拟按{s}", "尺寸就取{s}", "尺寸写的是{s}"]
EN_SIZE_FORMS206 = ["tape says {s}", "measuring up at {s}", "job sheet says {s}"]
DEADLINES206 = [("下周一进场前", "下周一进场"), ("5月9日傍晚六点前", "5月9日傍晚六点"), ("鸟类筑巢季之前", "鸟类筑巢季"),
                ("攀树赛报名截止前", "攀树赛报名截止"), ("周四封路前", "周四封路"), ("古树普查开始前", "古树普查开始")]
EN_DEADLINES206 = [("before we go on site Monday", "go on site Monday"), ("by 6pm on 9 May", "6pm on 9 May"),
                   ("ahead of nesting season", "nesting season"), ("before climbing comp entries close", "climbing comp entries close"),
                   ("by Thursday's road closure", "Thursday's road closure")]
DEADLINE_FORMS206 = ["{t}请一定备妥", "{t}手上得有", "{t}弄出来就行"]
EN_DEADLINE_FORMS206 = ["limbed up and ready {t}", "in the cab {t}", "done {t}, weather or not"]
CHATTER206 = ["削片机的刀该磨了", "二号车的吊臂在漏油", "明早六点仓库集合", "谁把那根十六毫米的攀爬绳湿着收袋了", "新到的油锯链条放在工具柜"]
EN_CHATTER206 = ["The chipper blades want sharpening", "Truck two's crane arm is weeping oil", "Yard at six tomorrow, sharp",
                 "Who bagged the 16 mm climbing line wet?", "New saw chains are in the tool cupboard"]
ACKS206 = ["好，有参考的话先发我", "收到，周五前出两稿", "行，我照咱们常用的那个绿来", "没问题，牌子上的字谁来拍板？"]
EN_ACKS206 = ["Sure, send me anything you've got to go on", "Two roughs by Friday", "I'll work from our usual green",
              "Happy to, who has the last word on the wording?"]


person206 = novel.person_of(EN_FIRST206, EN_LAST206, PINYIN206, ["Dai", "Gu", "Qian"], RARE206, COMMON206, GIVEN206,
                            rare_share=0.02)


WORDS206 = dict(person=person206, asks=(ASKS206, EN_ASKS206), deadlines=(DEADLINES206, EN_DEADLINES206),
                size_forms=(SIZE_FORMS206, EN_SIZE_FORMS206), deadline_forms=(DEADLINE_FORMS206, EN_DEADLINE_FORMS206),
                mend=novel.as_written)


content206 = novel.content_of(WORDS206, EN_FIRST206, EN_LAST206)


def when206(rng, k):
    return ui(rng, k, ["刚刚", "13分钟前", "18:17", "昨天 21:46"], ["just now", "13 min ago", "6:17 PM", "Yesterday 9:46 PM"])


def others206(rng, k, n):
    """n more people of the screen (climbers, groundsmen, clients, tree wardens) who are neither the asker nor a decoy."""
    return novel.others(rng, k, n, person206)


HAND206 = ("/usr/share/fonts/opentype/noto/NotoSerifCJK-Bold.ttc", 2, "/usr/share/fonts/opentype/noto/NotoSerifCJK-Bold.ttc", 2)
FIRM206 = (["青冠树艺", "枝隙树木养护"], ["Crownlift Tree Care", "Sallowmere Arboriculture"])
FIRM_MAIL206 = {"青冠树艺": "qingguan-shuyi.cn", "枝隙树木养护": "zhixi-trees.cn", "Crownlift Tree Care": "crownlifttrees.co.uk",
                "Sallowmere Arboriculture": "sallowmerearb.co.uk"}
COUNCIL206 = (["临江区园林绿化局", "北坡镇人民政府"], ["Wyvern District Council", "Kestle Vale Borough Council"])
COUNCIL_MAIL206 = {"临江区园林绿化局": "lj-yuanlin.gov.cn", "北坡镇人民政府": "beipo.gov.cn", "Wyvern District Council": "wyverndc.gov.uk",
                   "Kestle Vale Borough Council": "kestlevale.gov.uk"}
SITES206 = (["榉树湾14号", "南山公墓西区", "滨河小学操场", "石桥村委会大院", "朴树巷小区"],
            ["14 Coppice Lane", "St Cuthman's churchyard", "Millbrook Primary playing field", "Kestle Farm", "The Glebe, Upper Ashcote"])
# what a job sheet says of the tree and the work, and how tall she stands
WORKS206 = ([("欧洲七叶树", "树冠回缩30%", "16米"), ("悬铃木", "提冠至5米", "21米"), ("垂柳", "截干复壮", "11米"), ("银杏", "枯枝清理", "18米"),
             ("雪松", "伐除并磨桩", "14米")],
            [("Horse chestnut", "30% crown reduction", "16 m"), ("London plane", "crown lift to 5 m", "21 m"),
             ("Weeping willow", "re-pollard", "11 m"), ("Beech", "deadwood removal", "18 m"), ("Ash, dieback", "fell and grind stump", "14 m")])
LEAVES206 = [(84, 132, 66), (62, 112, 58), (110, 146, 70), (138, 150, 64)]
BARK, HIVIS, HELMET = (98, 78, 60), (232, 222, 40), (236, 104, 28)


# ---------------------------------------------------------------- what the trade's pictures are drawn with

def tree(c, x, y, w, h, leaf, bark=BARK, reduced=False):
    """A broadleaf standing in a box w by h from x, y: the trunk flaring at its foot and forking into limbs under a
    crown of overlapping rounds; reduced trims the crown back to stubs on top, as half a reduction leaves her."""
    poly(c, [(x + w * 0.42, y + h), (x + w * 0.46, y + h * 0.5), (x + w * 0.54, y + h * 0.5), (x + w * 0.58, y + h)], bark)
    for u, v in ((0.2, 0.28), (0.5, 0.12), (0.8, 0.3), (0.32, 0.42), (0.7, 0.44)):
        line(c, [(x + w * 0.5, y + h * 0.56), (x + w * u, y + h * v)], bark, max(2.0, w * 0.03))
    lumps = [(0.04, 0.2, 0.4), (0.52, 0.22, 0.42), (0.26, 0.28, 0.46), (0.14, 0.04, 0.36), (0.48, 0.0, 0.38), (0.3, 0.0, 0.34)]
    if reduced:  # the top taken back: the high rounds gone, the cut limbs showing
        lumps = lumps[:3]
        for u in (0.34, 0.5, 0.64):
            line(c, [(x + w * 0.5, y + h * 0.4), (x + w * u, y + h * 0.1)], bark, max(2.0, w * 0.025))
    for i, (u, v, s) in enumerate(lumps):
        c.circle(x + w * u, y + h * v, w * s, mix(leaf, (255, 255, 255), 0.1 * (i % 2)))
    for u, v in ((0.2, 0.3), (0.6, 0.26), (0.38, 0.4)):  # shade under the crown
        c.circle(x + w * u, y + h * v, w * 0.12, mix(leaf, (0, 0, 0), 0.15))


def climber(c, x, y, s, top, rope=(230, 60, 40)):
    """A climber s tall hanging at x, y on the rope that runs up to top: helmet, high-vis, legs braced."""
    line(c, [(x, top), (x, y)], rope, max(1.0, s * 0.05))
    c.circle(x - s * 0.18, y, s * 0.36, HELMET)
    c.rect(x - s * 0.16, y + s * 0.34, s * 0.32, s * 0.4, HIVIS, radius=s * 0.06)
    line(c, [(x - s * 0.08, y + s * 0.72), (x - s * 0.3, y + s)], (50, 56, 60), max(1.0, s * 0.08))
    line(c, [(x + s * 0.08, y + s * 0.72), (x + s * 0.3, y + s * 0.96)], (50, 56, 60), max(1.0, s * 0.08))


def carabiner(c, x, y, s, metal=(196, 120, 40)):
    """A screwgate karabiner lying flat: an oval loop with its gate's sleeve on one side."""
    w = max(1, c.px(s * 0.12))
    c.draw.ellipse([c.px(x), c.px(y), c.px(x + s * 0.62), c.px(y + s)], outline=metal, width=w)
    c.rect(x + s * 0.5, y + s * 0.3, s * 0.16, s * 0.34, mix(metal, (0, 0, 0), 0.25), radius=s * 0.04)


# ---------------------------------------------------------------- looks

def cx_crew_chat(rng, scale, fonts):
    """The firm's climbing crew in a group chat on a phone: the foreman @-mentioning a climber about tomorrow, a job
    sheet another shares in, chatter, then the asker (her name over her bubbles), a photo of a tree half reduced now
    and then, and the request; a climber answers quoting her; the phone's owner writes on the right, unnamed. The
    oldest messages scroll away when the request would not fit."""
    k = content206(rng, *novel.item(rng, CHAT206))
    _, th = gen.theme(rng)
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey = th["text"], th["grey"]
    d = k["decoys"]
    firm = pick(rng, k, *FIRM206)
    gen.status_bar(c, th, rng)
    title = ui(rng, k, ["{f}·攀树组(%d)"], ["{f} crew (%d)", "Climbing crew (%d)"]).format(f=firm) % rng.randrange(7, 23)
    gen.title_bar(c, th, rng, 28, fit(c, title, 18, 250), "chrome")
    pieces = asked(rng, k, joined=rng.random() < 0.5).split("\n")
    species, work, _ = pick(rng, k, *WORKS206)
    job = ((ui(rng, k, ["派工单 J-%d"], ["Job sheet J-%d"]) % rng.randrange(1200, 4800)), ui(rng, k, ["周三 07:30"], ["Wed 7:30"]),
           pick(rng, k, *SITES206), "%s · %s" % (species, work),
           ui(rng, k, ["带队：{n}"], ["Lead climber: {n}"]).format(n=others206(rng, k, 1)[0]), ui(rng, k, ["派工"], ["Job sheets"]))
    leaf = rng.choice(LEAVES206)
    items = [("time", ui(rng, k, ["周二 18:52"], ["Tue 6:52 PM"]), "time"),
             (d[1], "@%s %s" % (d[2], pick(rng, k, ["明天你上树，我在下面管绳", "明天把你那副新脚扣带上"],
                                            ["you're up the tree tomorrow, I'll run the ground", "bring your new spikes tomorrow"])),
              "meta"),
             (d[4], "job", "meta"),
             (d[2], pick(rng, k, CHATTER206, EN_CHATTER206), "meta"),
             ("time", when206(rng, k), "time")]
    if rng.random() < 0.6:
        items.append((k["asker"], "photo", "meta"))
    items.append((k["asker"], pick(rng, k, ["路过的人老停下来问我们是哪家的", "客户说看不出我们是正规公司"],
                                   ["People walking past keep asking who we are", "A client said we don't look like a proper firm"]),
                  "meta"))
    items += [(k["asker"], p, "body") for p in pieces]
    items.append((d[3], ui(rng, k, ["「{n}：{q}」\n"], ["\"{n}: {q}\"\n"]).format(n=k["asker"], q=fit(c, pieces[0], 11, 150))
                  + pick(rng, k, ACKS206, EN_ACKS206), "quote"))
    items.append(("me", pick(rng, k, ["我来吧，周末前发群里给大家看", "行，今晚我先起个稿"],
                             ["Mine, you'll have it by the weekend", "I'll have a crack at it tonight"]), "meta"))

    def photo(c, name, text, role, y):
        c.rect(56, y, 200, 150, (182, 212, 236), radius=6)
        c.rect(56, y + 122, 200, 28, (112, 150, 86), radius=6)
        tree(c, 84, y + 14, 146, 124, leaf, reduced=True)
        climber(c, 178, y + 40, 24, y + 2)
        return y + 162

    def job_card(c, name, text, role, y):
        w = 262
        lines = wrap(c, job[3], 12, w - 24)[:2]
        h = 118 + 18 * len(lines)
        c.rect(56, y, w, h, th["other"], radius=8)
        c.rect(56, y, 6, h, (60, 140, 70), radius=3)
        c.text(72, y + 10, job[0], 13, fg, "meta", bold=True)
        c.text_right(56 + w - 12, y + 11, job[1], 11, grey, "time")
        c.text(72, y + 32, fit(c, job[2], 12, w - 30), 12, fg, "meta")
        for j, ln in enumerate(lines):
            c.text(72, y + 52 + j * 18, ln, 12, fg, "meta")
        c.text(72, y + 58 + 18 * len(lines), fit(c, job[4], 12, w - 30), 12, grey, "meta")
        c.rect(56, y + h - 28, w, 1, mix(th["other"], fg, 0.1))
        c.text(72, y + h - 21, job[5], 11, grey, "chrome")
        return y + h + 12

    def feed(c, items, y):
        return chat_feed(c, items, y, th, d[0], k["asker"], special={"photo": photo, "job": job_card})

    chat_end(c, rng, k, th, feed, items)
    return c, k["truth"]


def cx_notice_mail(rng, scale, fonts):
    """The firm's office manager's mail in a webmail's reading view: From (the asker) with her address, To the
    designer (signed in), Cc the foreman and a colleague; her note with the request and her signature, then the
    council tree officer's mail forwarded under it with its own From, Date, Subject and To lines and the consent he
    attached; the folders down the left."""
    k = content206(rng, *novel.item(rng, MAIL206), no_size=0.1)
    c = Canvas(1240, 800, scale, (255, 255, 255), fonts)
    fg, grey, rule = (32, 34, 40), (106, 110, 118), (226, 228, 232)
    accent = rng.choice([(30, 110, 70), (20, 100, 190), (160, 70, 30)])
    d = k["decoys"]
    me, officer = d[0], d[3]
    firm = pick(rng, k, *FIRM206)
    council = pick(rng, k, *COUNCIL206)
    site = pick(rng, k, *SITES206)
    c.rect(0, 0, c.w, 58, (246, 247, 249))
    c.rect(0, 58, c.w, 1, rule)
    c.circle(20, 15, 28, accent)
    c.text(60, 17, ui(rng, k, ["邮箱"], ["Mail"]), 18, fg, "chrome")
    c.rect(250, 11, 560, 36, (234, 236, 240), radius=18)
    c.text(280, 19, ui(rng, k, ["搜索邮件"], ["Search mail"]), 14, grey, "chrome")
    face(c, c.w - 50, 13, 32, me)
    c.text_right(c.w - 60, 20, me, 13, grey, "meta")
    # the folders
    c.rect(18, 76, 150, 44, mix((255, 255, 255), accent, 0.2), radius=14)
    c.text(42, 88, ui(rng, k, ["写邮件"], ["Compose"]), 14, fg, "chrome")
    folders = ui(rng, k, [["收件箱", "已加星标", "已发送", "草稿", "客户", "政府批文", "垃圾邮件"]],
                 [["Inbox", "Starred", "Sent", "Drafts", "Clients", "Council", "Spam"]])
    for i, f in enumerate(folders):
        if i == 0:
            c.rect(0, 136, 220, 32, mix((255, 255, 255), accent, 0.14), radius=16)
            c.text_right(204, 142, str(rng.randrange(4, 40)), 12, fg, "chrome", bold=True)
        c.text(34, 142 + i * 36, f, 14, fg, "chrome", bold=i == 0)
    # the message
    x = 250
    w = c.w - x - 40
    for i in range(5):  # back, archive, report, delete, move
        c.rect(x + i * 42, 74, 20, 18, None, outline=grey, radius=3)
    c.text_right(x + w, 76, ui(rng, k, ["第 {n} 封，共 {m} 封"], ["{n} of {m}"]).format(n=rng.randrange(2, 9), m=rng.randrange(40, 300)), 12,
                 grey, "chrome")
    subject = capital(pick(rng, k, ["转发：{s}树木修剪批复", "转发：关于{s}的批复"], ["Fwd: Consent for tree works at {s}", "Fwd: {s}, decision"])
                      .format(s=site))
    c.text(x, 112, fit(c, subject, 21, w - 120), 21, fg, "meta")
    chip(c, x + min(c.width(subject, 21), w - 110) + 14, 117, ui(rng, k, ["收件箱"], ["Inbox"]), 11, grey, (234, 236, 240), "chrome")
    y = 162
    face(c, x, y, 40, k["asker"])
    address = "%s@%s" % (rng.choice(["office", "hello", "admin"]), FIRM_MAIL206[firm])
    c.text(x + 54, y, k["asker"], 14, fg, "sender", bold=True)
    c.text(x + 60 + c.width(k["asker"], 14, True), y + 1, "<%s>" % address, 12, grey, "meta")
    c.text_right(x + w, y + 1, ui(rng, k, ["5月6日 周二 08:47"], ["Tue 6 May, 08:47"]), 12, grey, "time")
    to = ui(rng, k, ["发送至 {a}，抄送 {b}、{e}"], ["to {a}, cc {b}, {e}"]).format(a=me, b=d[1], e=d[2])
    c.text(x + 54, y + 22, fit(c, to, 12, w - 60), 12, grey, "meta")
    y += 66
    bw = w - 60
    y = lines_at(c, x + 54, y, pick(rng, k, ["{n}，你好：", "{n}："], ["Hi {n},", "Morning {n},"]).format(n=me), 14, fg, "meta", bw) + 4
    context = pick(rng, k, ["{s}那棵树的批复下来了（见下面转发的邮件），{o}要求进场前把告示和通知都弄好。",
                            "转给你{o}的邮件，{s}的活下周就能干了，不过有几样东西得先准备。"],
                   ["The council has said yes to the work at {s} (their mail is below), and {o} wants things put up before we start.",
                    "Forwarding {o}'s mail: we can start at {s} next week, but there are a few bits to sort first."]) \
        .format(s=site, o=officer)
    y = lines_at(c, x + 54, y, context, 14, fg, "meta", bw, 1.6) + 4
    y = lines_at(c, x + 54, y, asked(rng, k, joined=rng.random() < 0.6), 14, fg, "body", bw, 1.6) + 10
    y = lines_at(c, x + 54, y, pick(rng, k, ["谢啦！"], ["Thanks ever so,"]), 14, fg, "meta", bw) + 2
    c.text(x + 54, y, k["asker"], 14, fg, "sender", bold=True)
    c.text(x + 54, y + 22, ui(rng, k, ["{f} · 办公室"], ["Office manager · {f}"]).format(f=firm), 12, grey, "meta")
    c.text(x + 54, y + 40, ui(rng, k, ["电话 0571-8%d %04d"], ["T 01872 %d%04d"]) % (rng.randrange(100, 999), rng.randrange(10000)), 12,
           grey, "meta")
    y += 80
    # the forwarded mail
    c.text(x + 54, y, ui(rng, k, ["---------- 转发的邮件 ----------"], ["---------- Forwarded message ---------"]), 12, grey, "meta")
    y += 24
    theirs = pick(rng, k, ["{s}树木修剪申请的批复"], ["Tree works application, {s}: decision"]).format(s=site)
    local = "".join(ch for ch in officer.lower() if ch.isascii() and ch.isalpha()) or "shumu"
    head = ui(rng, k, [["发件人：{o} <{m}>", "日期：2025年5月5日 周一 16:32", "主题：{s}", "收件人：{n} <{a}>"]],
              [["From: {o} <{m}>", "Date: Mon, 5 May 2025 at 16:32", "Subject: {s}", "To: {n} <{a}>"]])
    for h in head:
        h = h.format(o=officer, m="%s@%s" % (local, COUNCIL_MAIL206[council]), s=theirs, n=k["asker"], a=address)
        y = lines_at(c, x + 54, y, h, 12, grey, "quote", bw) - 2
    y += 10
    quoted = pick(rng, k, ["您好，贵公司申请的{s}三号树修剪已获批准，批复决定书见附件。按要求，进场前一周请在现场张贴告示并通知周边住户；"
                           "交通部门也已同意作业当天临时封闭半幅道路。"],
                  ["Hello, consent is granted for the works to T3 at {s}; the decision notice is attached. As discussed, please put "
                   "a notice up at the site a week before you start and let the neighbouring houses know. Highways have agreed a "
                   "half-road closure for the day."]).format(s=site)
    top = y
    y = lines_at(c, x + 68, y, quoted, 13, grey, "quote", bw - 20, 1.6)
    if y + 24 < c.h - 80:
        c.text(x + 68, y + 4, fit(c, ui(rng, k, ["{o} · 树木保护专员 · {c}"], ["{o} · Tree Officer · {c}"]).format(o=officer, c=council), 13,
                                  bw - 20), 13, grey, "quote")
        y += 30
    c.rect(x + 54, top - 2, 3, y - top, mix((255, 255, 255), accent, 0.45))
    if y + 66 < c.h:
        c.rect(x + 54, y + 14, 250, 48, (248, 248, 250), radius=6, outline=rule)
        c.rect(x + 66, y + 26, 18, 24, (219, 68, 55), radius=3)
        c.text(x + 94, y + 19, ui(rng, k, ["批复决定书.pdf"], ["Decision notice.pdf"]), 12, fg, "meta")
        c.text(x + 94, y + 38, "%d KB" % rng.randrange(180, 900), 11, grey, "meta")
        y += 80
    if y + 56 < c.h:
        bx = x + 54
        for b in ui(rng, k, [["回复", "转发"]], [["Reply", "Forward"]]):
            bw = c.width(b, 14) + 56
            c.rect(bx, y + 10, bw, 38, (255, 255, 255), radius=19, outline=(190, 194, 200))
            c.text(bx + 28, y + 19, b, 14, fg, "chrome")
            bx += bw + 12
    return c, k["truth"]


def cx_survey_doc(rng, scale, fonts):
    """A tree survey report's draft in an online document, its comment column open: the scope with who surveyed,
    the schedule of trees in a table, the protection section; the asker opens a thread on that section's heading
    asking for the design work and the designer answers in it; another's comment @-mentions someone, a third is
    resolved; the document's owner and a viewer at the top."""
    k = content206(rng, *novel.item(rng, DOC206))
    c = Canvas(1280, 920, scale, (243, 244, 246), fonts)
    fg, grey, rule = (32, 33, 37), (104, 106, 112), (224, 225, 228)
    accent = rng.choice([(26, 115, 232), (30, 120, 80), (150, 80, 30)])
    d = k["decoys"]
    site = pick(rng, k, *SITES206)
    c.rect(0, 0, c.w, 56, (255, 255, 255))
    c.rect(18, 12, 28, 32, accent, radius=3)
    title = pick(rng, k, ["{s} 树木调查报告（初稿）"], ["Tree survey report, {s} (draft)"]).format(s=site)
    c.text(58, 9, fit(c, title, 16, 700), 16, fg, "chrome")
    c.text(58, 33, ui(rng, k, ["所有者：{n} · 今天 17:52 保存"], ["Owner: {n} · saved today 17:52"]).format(n=d[4]), 11, grey, "meta")
    share_bar(c, rng, k, accent, rule, grey, viewer=d[5])
    px, pw = 40, 780
    c.rect(px, 74, pw, c.h - 54, (255, 255, 255), outline=rule)
    x, w = px + 60, pw - 120
    c.text(x, 104, fit(c, title, 22, w), 22, fg, "meta", bold=True)
    y = 150
    c.text(x, y, pick(rng, k, ["1. 调查范围"], ["1. Scope"]), 17, fg, "meta", bold=True)
    h1 = y
    y += 32
    c.text(x, y, ui(rng, k, ["调查人：{n} · 2025年4月28日"], ["Surveyed by {n} · 28 April 2025"]).format(n=d[1]), 12, grey, "meta")
    y += 24
    y = lines_at(c, x, y, pick(rng, k, ["本次调查覆盖场地内及紧邻边界的全部乔木，逐株记录树种、树高、胸径和健康状况，并按保留价值分级。"],
                               ["The survey covers every tree on the site and those just over the boundary, recording species, "
                                "height, stem diameter and condition, each graded by its value for retention."]), 14, fg, "meta", w,
                 1.7) + 14
    c.text(x, y, pick(rng, k, ["2. 树木一览"], ["2. Tree schedule"]), 17, fg, "meta", bold=True)
    y += 36
    ty = y
    heads = pick(rng, k, [["编号", "树种", "树高", "等级", "建议"]], [["No.", "Species", "Height", "Cat.", "Recommendation"]])
    works = rng.sample(WORKS206[1] if k["english"] else WORKS206[0], 4)
    grades = ["A", "B", "B", "C"]
    rows = [("T%d" % (i + 1), s, hgt, grades[i], wk) for i, (s, wk, hgt) in enumerate(works)]
    cols = [0, 60, 220, 300, 360]
    y += ruled_table(c, x, y, w, heads, rows, cols, (fg, grey, rule, (246, 247, 249))) + 28
    heading3 = pick(rng, k, ["3. 施工期间的树木保护"], ["3. Protecting the trees during the works"])
    hy = y
    c.rect(x - 3, y - 3, c.width(heading3, 17, True) + 6, 30, mix((255, 255, 255), (250, 200, 40), 0.45))
    c.text(x, y, heading3, 17, fg, "meta", bold=True)
    y += 36
    y = lines_at(c, x, y, pick(rng, k, ["T1、T2 的根区以树干直径的十二倍为半径划定，施工前用围栏围合，区内不得堆放材料、停车或开挖。"],
                               ["Root protection areas for T1 and T2 are set at twelve times the stem diameter and fenced off "
                                "before work starts; no storage, parking or digging inside them."]), 14, fg, "meta", w, 1.7) + 8
    # the plan: each tree's crown, its root protection area dashed round it, the fence line
    c.rect(x, y, w, 170, (250, 251, 248), outline=rule)
    c.rect(x + 20, y + 20, 260, 110, None, outline=(170, 170, 176))
    c.text(x + 28, y + 26, ui(rng, k, ["拟建车库"], ["Proposed garage"]), 11, grey, "meta")
    for i, (tx, ty, r) in enumerate(((380, 78, 30), (490, 100, 24), (575, 60, 20), (620, 122, 16))):
        for a in range(0, 360, 15):  # the dashes round the root zone
            t = math.radians(a)
            c.circle(x + tx + r * 1.6 * math.cos(t) - 1.5, y + ty + r * 1.6 * math.sin(t) - 1.5, 3, (200, 120, 40))
        c.circle(x + tx - r / 2, y + ty - r / 2, r, mix((255, 255, 255), (84, 132, 66), 0.5))
        c.text(x + tx - 8, y + ty - 7, "T%d" % (i + 1), 11, fg, "meta")
    c.text(x + 20, y + 146, ui(rng, k, ["图1  根区保护范围（虚线）"], ["Fig. 1  Root protection areas (dashed)"]), 11, grey, "meta")
    y += 190
    c.text(x, y, pick(rng, k, ["4. 后续工作"], ["4. Next steps"]), 17, fg, "meta", bold=True)
    y += 34
    steps = pick(rng, k, [["提交规划部门审查", "施工前现场交底", "竣工后复查一次"]],
                 [["Send to the planning officer", "Site meeting before work starts", "One visit after completion"]])
    for s in steps:
        if y + 24 < c.h:
            c.text(x, y, "· " + s, 14, fg, "meta")
        y += 26
    if y + 40 < c.h:
        c.text(x, y + 14, ui(rng, k, ["审核：{n}"], ["Checked by {n}"]).format(n=d[5]), 12, grey, "meta")
    comments = [(d[3], pick(rng, k, ["范围已按客户的红线图改过", "胸径一栏补齐了"], ["Scope now matches the client's red line plan",
                                                                    "Stem diameters filled in"]), h1, "resolved", []),
                (d[2], "@%s %s" % (d[3], pick(rng, k, ["T3 的树高再量一次？我记得不止这个数", "T4 要不要改成B级？"],
                                                ["could you re-measure T3? I thought she was taller", "should T4 go up to B?"])),
                 ty, "meta", []),
                (k["asker"], asked(rng, k, joined=rng.random() < 0.6), hy, "body", [(d[0], pick(rng, k, ACKS206, EN_ACKS206))])]
    comment_cards(c, rng, k, comments, (px + pw + 24, c.w - px - pw - 44), (fg, grey, accent, rule), face, when206, y=74)
    return c, k["truth"]


def cx_job_board(rng, scale, fonts):
    """The firm's job board in a desktop browser, its columns of cards (office jobs, quoted, booked in, done), each
    tree job's card with its site, the work and its lead climber; the asker's card lit in the office column and its
    drawer open over the right: label and value rows (requested by the asker, assigned to the designer, a follower,
    the job it belongs to, the size and the date needed), the details, and the card's activity."""
    k = content206(rng, *novel.item(rng, BOARD206), no_size=0.1, no_deadline=0.1)
    c = Canvas(1360, 840, scale, (236, 240, 236), fonts)
    fg, grey, rule = (30, 34, 38), (108, 114, 120), (218, 222, 226)
    accent = rng.choice([(40, 120, 70), (30, 100, 170), (170, 90, 30)])
    white = (255, 255, 255)
    d = k["decoys"]
    firm = pick(rng, k, *FIRM206)
    c.rect(0, 0, c.w, 52, mix(accent, (0, 0, 0), 0.35))
    c.text(20, 15, ui(rng, k, ["{f} · 作业看板"], ["{f} · jobs board"]).format(f=firm), 16, white, "chrome", bold=True)
    face(c, c.w - 48, 10, 32, d[5])
    c.text_right(c.w - 58, 17, d[5], 13, white, "meta")
    c.text(20, 66, ui(rng, k, ["看板   日程   客户   报表"], ["Board   Calendar   Clients   Reports"]), 13, fg, "chrome")
    cols = ui(rng, k, [["办公室", "已报价", "已排期", "完工待结"]], [["Office", "Quoted", "Booked in", "Done, to invoice"]])
    sites = rng.sample(SITES206[1] if k["english"] else SITES206[0], 5)
    works = rng.sample(WORKS206[1] if k["english"] else WORKS206[0], 5)
    leads = [d[1], d[2], d[4]] + others206(rng, k, 3)
    office = pick(rng, k, [["续保三辆车的保险", "订新的防割裤", "上半年安全培训报名"]],
                  [["Renew insurance on the three trucks", "Order new chainsaw trousers", "Book the spring safety refresher"]])
    slot = rng.randrange(3)
    cw, top = 258, 100
    n = n2 = 0  # the office cards and the tree jobs drawn so far
    for i, col in enumerate(cols):
        cx = 20 + i * (cw + 14)
        c.rect(cx, top, cw, c.h - top - 16, (226, 231, 226), radius=8)
        c.text(cx + 12, top + 12, "%s  %d" % (col, rng.randrange(3, 11)), 13, grey, "chrome", bold=True)
        y = top + 42
        for j in range(4):
            if i == 0:
                if j == slot:
                    text = capital(k["deliverable"])
                    lines = wrap(c, text, 13, cw - 40)
                    h = 64 + 20 * len(lines)
                    c.rect(cx + 8, y, cw - 16, h, white, radius=6, outline=accent)
                    c.rect(cx + 8, y, 4, h, accent, radius=2)
                    for m, ln in enumerate(lines):
                        c.text(cx + 20, y + 10 + m * 20, ln, 13, fg, "meta", bold=True)
                    chip(c, cx + 20, y + 18 + 20 * len(lines), ui(rng, k, ["设计"], ["Design"]), 11, accent,
                         mix(white, accent, 0.15), "chrome")
                    face(c, cx + cw - 44, y + h - 32, 22, k["asker"])
                    y += h + 10
                    continue
                if n >= len(office):
                    continue
                c.rect(cx + 8, y, cw - 16, 70, white, radius=6, outline=rule)
                c.text(cx + 20, y + 10, fit(c, office[n], 13, cw - 40), 13, fg, "meta")
                face(c, cx + cw - 44, y + 38, 22, leads[3 + n])
                n += 1
                y += 80
                continue
            if j >= 2 and i == 1 or y > c.h - 140:
                break
            idx = n2 % 5
            n2 += 1
            species, work, _ = works[idx]
            c.rect(cx + 8, y, cw - 16, 102, white, radius=6, outline=rule)
            c.text(cx + 20, y + 10, fit(c, sites[idx], 13, cw - 40), 13, fg, "meta", bold=True)
            c.text(cx + 20, y + 32, fit(c, "%s · %s" % (species, work), 12, cw - 40), 12, fg, "meta")
            face(c, cx + 20, y + 62, 22, leads[idx % 3])
            c.text(cx + 48, y + 64, fit(c, leads[idx % 3], 12, cw - 120), 12, grey, "meta")
            c.text_right(cx + cw - 20, y + 64, ui(rng, k, ["5月%d日"], ["%d May"]) % rng.randrange(6, 28), 11, grey, "time")
            y += 112
    # the drawer
    dx = c.w - 520
    dw = c.w - dx
    hide_under(c, dx - 8, 52, dw + 8, c.h - 52)
    c.rect(dx - 8, 52, 8, c.h - 52, (200, 204, 200))
    c.rect(dx, 52, dw, c.h - 52, white)
    c.text(dx + 28, 70, ui(rng, k, ["办公室 / 卡片 #{n}"], ["Office / card #{n}"]).format(n=rng.randrange(200, 900)), 12, grey, "chrome")
    c.text_right(c.w - 24, 66, "×", 20, grey, "chrome")
    y = lines_at(c, dx + 28, 96, capital(k["deliverable"]), 20, fg, "meta", dw - 60, 1.4, bold=True) + 18
    rows = [(ui(rng, k, ["提出人"], ["Requested by"]), k["asker"], "sender"),
            (ui(rng, k, ["负责人"], ["Assigned to"]), d[0], "meta"),
            (ui(rng, k, ["关注"], ["Followers"]), d[3], "meta"),
            (ui(rng, k, ["关联作业"], ["For job"]), sites[0], "meta"),
            (ui(rng, k, ["成品尺寸"], ["Size"]), dash(k["size_text"]), "body"),
            (ui(rng, k, ["截止日期"], ["Needed by"]), dash(due(k)), "body")]
    y = face_rows(c, dx + 28, y, rows, (k["asker"], d[0], d[3]), 130, dw - 190, fg, grey, step=36)
    c.text(dx + 28, y + 8, ui(rng, k, ["说明"], ["Description"]), 13, grey, "chrome")
    text = asked(rng, k, size=False, deadline=False)
    if rng.random() < 0.5:
        text = pick(rng, k, ["客户老问我们有没有这个。\n", "上回的是手机里随便拼的。\n"],
                    ["Clients keep asking if we have one.\n", "Last one was thrown together on a phone.\n"]) + text
    lines = wrap(c, text, 14, dw - 84)
    c.rect(dx + 28, y + 32, dw - 56, 24 + 23 * len(lines), (248, 249, 248), radius=6, outline=rule)
    lines_at(c, dx + 42, y + 44, text, 14, fg, "body", dw - 84, 1.6)
    y += 32 + 24 + 23 * len(lines) + 20
    c.text(dx + 28, y, ui(rng, k, ["动态"], ["Activity"]), 14, fg, "chrome", bold=True)
    log = [(d[5], ui(rng, k, ["把 {n} 设为负责人"], ["assigned {n}"]).format(n=d[0]), ui(rng, k, ["今天 08:15"], ["Today 08:15"])),
           (d[1], "@%s %s" % (d[2], pick(rng, k, ["上回那批照片在共享盘里", "客户的电话我发你了"], ["last job's photos are on the drive",
                                                                                 "I've sent you the client's number"])),
            ui(rng, k, ["昨天 19:40"], ["Yesterday 19:40"])),
           (d[4], ui(rng, k, ["把卡片移到了“办公室”"], ["moved this card to Office"]), ui(rng, k, ["昨天 17:30"], ["Yesterday 17:30"])),
           (k["asker"], ui(rng, k, ["创建了这张卡片"], ["created this card"]), ui(rng, k, ["昨天 17:02"], ["Yesterday 17:02"]))]
    activity(c, dx + 28, y + 30, dw - 56, log, ui(rng, k, ["写评论…"], ["Write a comment…"]), (fg, grey, white, rule))
    return c, k["truth"]


def cx_truck_memo(rng, scale, fonts):
    """A voice memo recorded in the truck on the way back from a job, its transcript open on a phone: who recorded
    it, the waveform, then each turn as "Name: what was said" beside its time; the foreman goes over the day, a
    groundsman answers, the asker (by her name before her words) explains and then asks for the design work, and
    the one recording says he will pass it on to the designer. The earliest turns scroll away when the request
    would not fit."""
    k = content206(rng, *novel.item(rng, MEMO206))
    th = gen.THEMES[rng.choice(["white", "dark", "light"])]
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey = th["text"], th["grey"]
    accent = rng.choice([(234, 76, 60), (246, 146, 30), (60, 140, 90)])
    d = k["decoys"]
    site = pick(rng, k, *SITES206)
    gen.status_bar(c, th, rng)
    c.text(14, 40, ui(rng, k, ["< 录音"], ["< Recordings"]), 14, accent, "chrome")
    c.text_right(c.w - 16, 40, ui(rng, k, ["分享"], ["Share"]), 14, accent, "chrome")
    title = pick(rng, k, ["{s} 收工回来路上", "回程 · {s}"], ["Drive back from {s}", "{s}, on the way home"]).format(s=site)
    y = lines_at(c, 16, 70, title, 21, fg, "meta", c.w - 32, 1.3, bold=True) + 4
    c.text(16, y, ui(rng, k, ["5月7日 16:48 · 11:26"], ["7 May 16:48 · 11:26"]), 12, grey, "time")
    c.text(16, y + 20, ui(rng, k, ["录音：{n}"], ["Recorded by {n}"]).format(n=d[5]), 12, grey, "meta")
    y += 48
    for i in range(52):  # the waveform, played up to where the request is
        h = 4 + (rng.random() ** 1.6) * 34
        c.rect(16 + i * 6.9, y + 22 - h / 2, 3.4, h, accent if i < 16 else mix(th["bg"], fg, 0.25), radius=1.7)
    y += 58
    seg = ui(rng, k, [["转写", "摘要"]], [["Transcript", "Summary"]])
    c.rect(16, y, c.w - 32, 32, mix(th["bg"], fg, 0.08), radius=8)
    c.rect(18, y + 2, (c.w - 36) / 2, 28, th["panel"], radius=7)
    for i, s in enumerate(seg):
        c.text(18 + (c.w - 36) / 4 * (2 * i + 1) - c.width(s, 13) / 2, y + 7, s, 13, fg if i == 0 else grey, "chrome")
    top = y + 48
    colon = "：" if not k["english"] else ": "
    context = pick(rng, k, ["对了，{w}", "还有件事，{w}"], ["Oh, one more thing. {w}", "While I think of it. {w}"]) \
        .format(w=pick(rng, k, ["今天那家客户又问我们有没有这个，我们手上一样都没有。", "这个月已经第三个人问起了。"],
                       ["Today's client asked about it again and we've nothing to hand them.",
                        "That's the third person this month to ask."]))
    before = [(d[1], "00:06", pick(rng, k, ["好，今天这棵算是顺利，明天早点出门。", "今天收得挺干净，客户也满意。"],
                                   ["Right, today went fine, early start tomorrow.", "Tidy finish today, client was happy."]), "meta"),
              (d[2], "01:40", pick(rng, k, CHATTER206, EN_CHATTER206), "meta"),
              (d[1], "03:12", pick(rng, k, ["木屑是倒仓库还是直接送农场？", "明天那棵要不要叫吊车？"],
                                   ["Chip to the yard or straight to the farm?", "Do we want the crane for tomorrow's?"]), "meta"),
              (d[2], "03:25", pick(rng, k, ["送农场，他们早上在。", "不用，能分段放下来。"],
                                   ["Farm, they're in first thing.", "No, we can section it down."]), "meta")]
    core = [(k["asker"], "05:02", context, "meta"),
            (d[1], "05:15", pick(rng, k, ["嗯，那要弄个啥？", "你说。"], ["Go on then, what do we need?", "Go on."]), "meta"),
            (k["asker"], "05:21", asked(rng, k, joined=True), "body"),
            (d[5], "05:58", pick(rng, k, ["行，我回去把这段转给{n}。", "我把这段发给{n}就行。"],
                                 ["Fine, I'll send this bit to {n} in the office.", "I'll pass the recording on to {n}."]).format(n=d[0]),
             "meta")]
    after = [(d[1], "06:30", pick(rng, k, ["明天七点仓库见。", "回去先把油锯保养了。"],
                                  ["Seven at the yard tomorrow.", "Saws get cleaned before anyone goes home."]), "meta"),
             (d[2], "06:41", pick(rng, k, ["收到。", "好。"], ["Right you are.", "On it first thing."]), "meta")]
    now = mix(th["bg"], accent, 0.14)

    def show(c, turns, y):
        for who, at, text, role in turns:
            head = who + colon
            if role == "body":
                end = spoken(Canvas(c.w, 3000, 1, th["bg"], fonts), 60, y, head, text, 14, fg, "sender", role, c.w - 78)
                c.rect(8, y - 6, c.w - 16, end - y + 8, now, radius=6)
            c.text(16, y + 2, at, 11, grey, "time")
            y = spoken(c, 60, y, head, text, 14, fg, "sender" if who == k["asker"] else "meta", role, c.w - 78) + 12
        return y

    bottom = c.h - 104
    while show(Canvas(c.w, 3000, 1, th["bg"], fonts), before + core + after, top) > bottom and (after or before):
        if after:  # the talk after the request goes first, then the earliest turns scroll away
            after.pop()
        else:
            before.pop(0)
    show(c, before + core + after, top)
    # the player
    c.rect(0, c.h - 96, c.w, 96, th["bar"])
    c.rect(16, c.h - 84, c.w - 32, 4, mix(th["bar"], fg, 0.15), radius=2)
    c.rect(16, c.h - 84, (c.w - 32) * 0.44, 4, accent, radius=2)
    c.text(16, c.h - 74, "05:21", 11, grey, "time")
    c.text_right(c.w - 16, c.h - 74, "-06:05", 11, grey, "time")
    c.circle(c.w / 2 - 24, c.h - 62, 48, accent)
    c.rect(c.w / 2 - 8, c.h - 48, 5, 20, (255, 255, 255))
    c.rect(c.w / 2 + 3, c.h - 48, 5, 20, (255, 255, 255))
    c.text(c.w / 2 - 110, c.h - 46, "15", 14, fg, "chrome")
    c.text(c.w / 2 + 90, c.h - 46, "15", 14, fg, "chrome")
    return c, k["truth"]


def cx_climbers_forum(rng, scale, fonts):
    """An arborists' community forum on a thread page: the category and tags, the first post with its byline
    "Posted by" the asker and the request, the designer's reply quoting her, a third post's chatter @-mentioning
    another member; the thread's timeline down the right, the suggested topics under the posts with their starters,
    the signed-in member at the top."""
    k = content206(rng, *novel.item(rng, FORUM206))
    c = Canvas(1240, 900, scale, (255, 255, 255), fonts)
    fg, grey, rule = (34, 34, 38), (112, 114, 120), (228, 229, 232)
    accent = rng.choice([(38, 120, 60), (200, 110, 20), (40, 90, 160)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 60, (255, 255, 255))
    c.rect(0, 60, c.w, 1, rule)
    c.circle(24, 14, 32, accent)
    c.text(68, 18, ui(rng, k, ["攀树人论坛"], ["The Canopy Line"]), 19, fg, "chrome", bold=True)
    c.text_right(c.w - 160, 21, ui(rng, k, ["搜索   菜单"], ["Search   Menu"]), 13, grey, "chrome")
    face(c, c.w - 146, 14, 32, d[5])
    c.text(c.w - 106, 21, fit(c, d[5], 13, 96), 13, fg, "meta")
    mx, mw = 150, 760
    title = pick(rng, k, ["分会的{d}求设计", "求一位能做{d}的朋友"], ["Design help, please: {d}", "Who could design our {d}, please?"]) \
        .format(d=k["deliverable"])
    y = lines_at(c, mx, 84, capital(title), 24, fg, "meta", mw, 1.3, bold=True) + 4
    xx = chip(c, mx, y, ui(rng, k, ["比赛与活动"], ["Comps & meets"]), 12, (255, 255, 255), accent, "chrome")
    xx = chip(c, xx + 4, y, ui(rng, k, ["设计"], ["design"]), 12, grey, (238, 239, 242), "chrome")
    chip(c, xx + 4, y, ui(rng, k, ["地区分会"], ["regional"]), 12, grey, (238, 239, 242), "chrome")
    y += 44
    c.rect(mx, y, mw, 1, rule)
    pieces = asked(rng, k, joined=rng.random() < 0.5)
    context = pick(rng, k, ["今年的地区攀树赛轮到我们分会办，想把东西弄得像样一点。", "分会的活动越办越大，老一套的东西有点拿不出手了。"],
                   ["Our branch is hosting the regional climbing comp this year and we'd like it to look the part.",
                    "The branch meets keep growing and the old bits and pieces look tired."])
    posts = [(k["asker"], context + "\n" + pieces, None, "body",
              ui(rng, k, ["由 {n} 发布 · 5月3日"], ["Posted by {n} · May 3"])),
             (d[0], pick(rng, k, ACKS206, EN_ACKS206), k["asker"], "meta", ui(rng, k, ["{n} · 5月3日"], ["{n} · May 3"])),
             (d[1], "@%s %s" % (d[2], pick(rng, k, ["你那套旧的攀爬绳还出吗？", "周日的装备检查你来吗？"],
                                            ["still selling your old climbing line?", "are you at Sunday's kit check?"])), None, "meta",
              ui(rng, k, ["{n} · 5月4日"], ["{n} · May 4"]))]
    first_line = pieces.split("\n")[0]
    y += 16
    for who, text, quote, role, byline in posts:
        tw = mw - 64
        qlines = wrap(c, first_line, 13, tw - 30)[:2] if quote else []
        tlines = wrap(c, text, 15, tw)
        h = 44 + (len(qlines) * 20 + 46 if quote else 0) + len(tlines) * 26 + 44
        if y + h > c.h - 150:
            break
        face(c, mx, y, 44, who)
        bx = mx + 64
        lead, tail = byline.split("{n}")  # the name bold between the byline's words
        c.text(bx, y + 2, lead, 14, grey, "meta")
        xx = bx + c.width(lead, 14)
        c.text(xx, y + 2, who, 14, fg, "sender" if role == "body" else "meta", bold=True)
        c.text(xx + c.width(who, 14, True), y + 2, tail, 14, grey, "time")
        yy = y + 34
        if quote:
            c.rect(bx, yy, tw, len(qlines) * 20 + 36, (246, 247, 249))
            c.rect(bx, yy, 3, len(qlines) * 20 + 36, accent)
            c.text(bx + 14, yy + 8, ui(rng, k, ["{n}："], ["{n}:"]).format(n=quote), 12, grey, "quote", bold=True)
            for j, ln in enumerate(qlines):
                c.text(bx + 14, yy + 28 + j * 20, ln, 13, grey, "quote")
            yy += len(qlines) * 20 + 46
        cut = len(wrap(c, context, 15, tw)) if role == "body" else 0
        for j, ln in enumerate(tlines):
            c.text(bx, yy, ln, 15, fg, role if j >= cut else "meta")
            yy += 26
        c.text_right(mx + mw, yy + 10, ui(rng, k, ["♥ %d   回复"], ["♥ %d   Reply"]) % rng.randrange(0, 30), 12, grey, "chrome")
        y += h
        c.rect(bx, y - 8, mw - 64, 1, rule)
        y += 10
    # the timeline down the right
    sx = mx + mw + 50
    c.rect(sx, 190, 3, 260, (230, 231, 234))
    c.rect(sx, 190, 3, 70, accent)
    c.text(sx + 14, 190, ui(rng, k, ["5月3日"], ["May 3"]), 12, grey, "time")
    c.text(sx + 14, 216, "1 / 3", 14, fg, "chrome", bold=True)
    c.text(sx + 14, 440, ui(rng, k, ["5月4日"], ["May 4"]), 12, grey, "time")
    c.rect(sx, 480, 150, 36, accent, radius=4)
    c.text(sx + 18, 488, ui(rng, k, ["回复"], ["Reply"]), 14, (255, 255, 255), "chrome")
    # suggested topics
    y += 24
    c.text(mx, y, ui(rng, k, ["推荐话题"], ["Suggested topics"]), 16, fg, "chrome", bold=True)
    y += 30
    topics = pick(rng, k, [["双绳技术到底值不值得学", "冬天油锯不好启动怎么办", "大家的护目镜用哪款", "攀树鞋穿多久该换", "新人第一次上树要注意什么"]],
                  [["Is SRT worth switching to?", "Saws hard to start in the cold", "Which visors do you all use?",
                    "How long do your climbing boots last?", "Tips for a first climb with a client watching"]])
    starters = [d[3], d[4]] + others206(rng, k, 3)
    for t, who in zip(topics, starters):
        if y + 34 > c.h - 6:
            break
        c.rect(mx, y, mw, 1, rule)
        c.text(mx, y + 10, fit(c, t, 14, mw - 260), 14, accent, "meta")
        face(c, mx + mw - 220, y + 8, 22, who)
        c.text(mx + mw - 190, y + 10, fit(c, who, 12, 120), 12, grey, "meta")
        c.text_right(mx + mw, y + 10, str(rng.randrange(2, 60)), 12, grey, "chrome")
        y += 34
    return c, k["truth"]


def cx_dashboard_photo(rng, scale, fonts):
    """The truck's dashboard photographed through the windscreen's light: the clipboard with the day's printed risk
    assessment (the site, the supervisor, the aerial rescuer, the first aider, the hazards ticked), a page of a
    notebook clipped over its foot with the request handwritten to the designer and signed by the asker under it, a
    fuel receipt and a karabiner beside it."""
    k = content206(rng, *novel.item(rng, DASH206), no_size=0.15)
    dash_grey = rng.choice([(54, 56, 60), (70, 66, 62), (44, 48, 54)])
    c = Canvas(1040, 800, scale, dash_grey, fonts)
    d = k["decoys"]
    leaf = rng.choice(LEAVES206)
    c.rect(0, 0, c.w, 110, (196, 216, 232))  # the windscreen, the trees of the lay-by outside
    for i in range(7):
        c.circle(-40 + i * 170 + rng.uniform(-30, 30), rng.uniform(10, 50), rng.uniform(120, 180), mix(leaf, (255, 255, 255), 0.25))
    c.rect(0, 126, c.w, c.h - 126, dash_grey)
    c.rect(0, 100, c.w, 26, mix(dash_grey, (0, 0, 0), 0.3))
    for _ in range(400):  # the dash's grain
        x, y = rng.uniform(0, c.w), rng.uniform(126, c.h)
        c.rect(x, y, rng.uniform(2, 5), 1, mix(dash_grey, (255, 255, 255), rng.uniform(0.03, 0.09)))
    ink = (36, 38, 44)
    site = pick(rng, k, *SITES206)
    species, work, height = pick(rng, k, *WORKS206)
    # the clipboard and its sheet
    bx, by, bw, bh = 60, 150, 520, 640
    c.rect(bx + 6, by + 8, bw, bh, mix(dash_grey, (0, 0, 0), 0.45), radius=10)
    c.rect(bx, by, bw, bh, (150, 112, 74), radius=10)
    px, py, pw, ph = bx + 22, by + 40, bw - 44, bh - 50
    c.rect(px, py, pw, ph, (250, 250, 246))
    c.rect(bx + bw / 2 - 70, by - 10, 140, 48, (176, 180, 186), radius=6)
    c.rect(bx + bw / 2 - 40, by + 8, 80, 10, (120, 124, 130), radius=4)
    c.text(px + 20, py + 30, ui(rng, k, ["现场风险评估（每日）"], ["DAILY SITE RISK ASSESSMENT"]), 15, ink, "chrome", bold=True)
    c.rect(px + 20, py + 56, pw - 40, 2, ink)
    rows = [(ui(rng, k, ["地点"], ["Site"]), site), (ui(rng, k, ["作业"], ["Work"]), "%s · %s" % (species, work)),
            (ui(rng, k, ["树高"], ["Height"]), height), (ui(rng, k, ["现场负责人"], ["Supervisor"]), d[1]),
            (ui(rng, k, ["空中救援"], ["Aerial rescue"]), d[2]), (ui(rng, k, ["急救员"], ["First aider"]), d[4])]
    y = py + 70
    for label, value in rows:
        c.text(px + 20, y, label, 12, (100, 100, 104), "chrome")
        c.text(px + 150, y, fit(c, value, 13, pw - 170), 13, ink, "meta")
        c.rect(px + 150, y + 20, pw - 170, 1, (200, 200, 204))
        y += 30
    y += 10
    c.text(px + 20, y, ui(rng, k, ["危险源"], ["Hazards"]), 13, ink, "chrome", bold=True)
    y += 26
    hazards = ui(rng, k, [["架空电线", "过往车辆", "行人", "枯枝掉落", "坡地"]],
                 [["Overhead lines", "Traffic", "Public", "Falling deadwood", "Sloping ground"]])
    ticked = set(rng.sample(range(len(hazards)), 3))
    pen_hand = (30, 50, 140)
    for i, hz in enumerate(hazards):
        hx, hy = px + 20 + (i % 2) * 220, y + (i // 2) * 28
        c.rect(hx, hy + 2, 14, 14, None, outline=ink)
        if i in ticked:
            line(c, [(hx + 2, hy + 9), (hx + 6, hy + 14), (hx + 14, hy)], pen_hand, 2)
        c.text(hx + 22, hy, hz, 13, ink, "meta")
    # the notebook page clipped over the sheet's foot
    nx, ny, nw, nh = 300, 462, 460, 326
    hide_under(c, nx, ny, nw, nh)
    c.rect(nx + 6, ny + 8, nw, nh, mix(dash_grey, (0, 0, 0), 0.4))
    c.rect(nx, ny, nw, nh, (252, 250, 238))
    for j in range(8):
        c.rect(nx, ny + 80 + j * 32, nw, 1, (186, 200, 226))
    for j in range(9):  # the torn edge
        c.circle(nx + 6 + j * 52, ny - 4, 8, mix(dash_grey, (0, 0, 0), 0.1))
    c.rect(nx + 40, ny - 6, 44, 20, (226, 226, 230), radius=3)  # the paper clip
    pen = rng.choice([(30, 50, 140), (30, 30, 36)])
    # the writing sits on the page's rules, one line to a rule
    pen_text(c, HAND206, nx + 20, ny + 54, pick(rng, k, ["给{n}："], ["{n},"]).format(n=d[0]), 19, pen, "meta")
    y = ny + 86
    for ln in in_pen(c, HAND206, wrap, asked(rng, k, joined=True), 19, nw - 46):
        pen_text(c, HAND206, nx + 22, y, ln, 19, pen, "body")
        y += 32
    pen_text(c, HAND206, nx + 22, y, pick(rng, k, ["辛苦啦"], ["ta"]), 18, pen, "meta")
    sign = pick(rng, k, ["—— "], ["— "]) + k["asker"]
    pen_text(c, HAND206, nx + nw - 30 - in_pen(c, HAND206, lambda c: c.width(sign, 19)), y + 32, sign, 19, pen, "sender")
    # the receipt and the karabiner
    rx, ry = 800, 180
    c.rect(rx + 4, ry + 5, 190, 300, mix(dash_grey, (0, 0, 0), 0.4))
    c.rect(rx, ry, 190, 300, (246, 246, 240))
    receipt = ui(rng, k, [["加油站 收银小票", "0#柴油", "62.40 升", "¥ 486.70", "05-07 16:21"]],
                 [["FUEL RECEIPT", "Diesel", "62.40 L", "£ 94.18", "07/05 16:21"]])
    for j, ln in enumerate(receipt):
        c.text(rx + 16, ry + 20 + j * 30, ln, 12 if j else 13, (70, 70, 74), "chrome", bold=j == 0)
    carabiner(c, 820, 560, 110)
    photographed(c, rng)
    return c, k["truth"]


def cx_site_calendar(rng, scale, fonts):
    """A consultant arborist's desktop calendar in its week view: the month and the calendars down the left, the week's
    site visits and surveys in blocks, one visit selected and its details open beside the grid: the title, the time
    and place, the organiser (the asker) with her face, the guests and their answers (the designer among them), and
    the description holding the request; the visit's own date is not the deadline."""
    k = content206(rng, *novel.item(rng, CAL206))
    c = Canvas(1340, 840, scale, (255, 255, 255), fonts)
    fg, grey, rule = (32, 34, 40), (112, 116, 124), (228, 230, 234)
    accent = rng.choice([(11, 128, 67), (3, 155, 229), (142, 36, 170)])
    d = k["decoys"]
    site = pick(rng, k, *SITES206)
    c.rect(0, 0, c.w, 60, (255, 255, 255))
    c.rect(0, 60, c.w, 1, rule)
    c.rect(20, 16, 28, 28, accent, radius=5)
    c.text(60, 18, ui(rng, k, ["日历"], ["Calendar"]), 19, fg, "chrome")
    c.rect(170, 16, 60, 28, None, outline=rule, radius=6)
    c.text(182, 21, ui(rng, k, ["今天"], ["Today"]), 13, fg, "chrome")
    c.text(252, 18, ui(rng, k, ["2025年5月"], ["May 2025"]), 19, fg, "chrome")
    c.text_right(c.w - 66, 21, ui(rng, k, ["周"], ["Week"]), 13, fg, "chrome")
    face(c, c.w - 50, 14, 32, d[5])
    # the month and the calendars
    c.text(24, 80, ui(rng, k, ["2025年5月"], ["May 2025"]), 13, fg, "chrome", bold=True)
    heads = ui(rng, k, [["一", "二", "三", "四", "五", "六", "日"]], [["M", "T", "W", "T", "F", "S", "S"]])
    for i, h in enumerate(heads):
        c.text(26 + i * 26, 106, h, 11, grey, "chrome")
    for n in range(1, 32):
        cell = n + 2
        cx, cy = 26 + (cell % 7) * 26, 128 + (cell // 7) * 24
        if 5 <= n <= 9:
            c.rect(cx - 6, cy - 3, 24, 20, mix((255, 255, 255), accent, 0.15), radius=10)
        c.text(cx, cy, str(n), 11, fg, "chrome")
    c.text(24, 290, ui(rng, k, ["我的日历"], ["My calendars"]), 13, fg, "chrome", bold=True)
    mine = ui(rng, k, [["现场踏勘", "调查报告", "节假日"]], [["Site visits", "Survey reports", "Holidays"]])
    for i, m in enumerate(mine):
        c.rect(26, 318 + i * 28, 14, 14, [accent, (230, 124, 35), (120, 120, 130)][i], radius=3)
        c.text(50, 316 + i * 28, m, 13, fg, "chrome")
    # the week
    gx, gw = 220, 700
    days = ui(rng, k, [["周一 5", "周二 6", "周三 7", "周四 8", "周五 9"]], [["Mon 5", "Tue 6", "Wed 7", "Thu 8", "Fri 9"]])
    dw = gw / len(days)
    for i, day in enumerate(days):
        c.text(gx + 50 + i * dw + 10, 76, day, 13, fg if i != 2 else accent, "chrome", bold=i == 2)
    top, hh = 110, 64
    for i, hour in enumerate(range(8, 19)):
        yy = top + i * hh
        if yy > c.h - 10:
            break
        c.text(gx, yy - 7, "%02d:00" % hour, 10, grey, "time")
        c.rect(gx + 50, yy, gw, 1, rule)
    for i in range(len(days) + 1):
        c.rect(gx + 50 + i * dw, top, 1, c.h - top, rule)
    sites = rng.sample([s for s in (SITES206[1] if k["english"] else SITES206[0]) if s != site], 3)
    pick_day = rng.randrange(len(days))
    visit = pick(rng, k, ["踏勘：{s}的老树"], ["Site walk: the old tree at {s}"]).format(s=site)
    events = [(0, 8.5, 2, pick(rng, k, ["调查：{s}"], ["Survey: {s}"]).format(s=sites[0]), d[1]),
              (1, 13, 1.5, pick(rng, k, ["{s} 交底会"], ["Pre-start meeting, {s}"]).format(s=sites[1]), d[2]),
              (3, 9, 1, pick(rng, k, ["报告定稿"], ["Finish report"]), None),
              (4, 14.5, 2, pick(rng, k, ["复查：{s}"], ["Revisit: {s}"]).format(s=sites[2]), d[4]),
              (pick_day, 10.5, 1.5, visit, k["asker"])]
    for day, start, length, title, org in events:
        ex, ey = gx + 52 + day * dw, top + (start - 8) * hh + 2
        sel = org == k["asker"]
        col = accent if sel else mix((255, 255, 255), accent if org else (230, 124, 35), 0.3)
        c.rect(ex, ey, dw - 6, length * hh - 4, col, radius=5)
        tcol = (255, 255, 255) if sel else fg
        for j, ln in enumerate(wrap(c, title, 12, dw - 30)[:2]):
            c.text(ex + 6, ey + 6 + j * 17, ln, 12, tcol, "meta", bold=j == 0)
    # the selected visit's details, beside the week
    px = gx + gw + 70
    pw = c.w - px - 20
    c.rect(px - 16, 61, 1, c.h - 61, rule)
    c.text_right(c.w - 24, 76, ui(rng, k, ["编辑   删除   ×"], ["Edit   Delete   ×"]), 13, grey, "chrome")
    c.rect(px, 112, 16, 16, accent, radius=4)
    y = lines_at(c, px + 28, 108, visit, 18, fg, "meta", pw - 30, 1.35) + 4
    when = ui(rng, k, ["5月{d}日 {w} · 10:30 – 12:00"], ["{w} {d} May · 10:30 – 12:00"]).format(
        d=5 + pick_day, w=ui(rng, k, [["周一", "周二", "周三", "周四", "周五"][pick_day]],
                             [["Monday", "Tuesday", "Wednesday", "Thursday", "Friday"][pick_day]]))
    c.text(px + 28, y, when, 13, grey, "time")
    y += 24
    c.text(px + 28, y, fit(c, site, 13, pw - 30), 13, grey, "meta")
    y += 36
    face(c, px, y, 32, k["asker"])
    c.text(px + 44, y, fit(c, k["asker"], 14, pw - 50), 14, fg, "sender", bold=True)
    c.text(px + 44, y + 18, ui(rng, k, ["组织者"], ["Organiser"]), 11, grey, "chrome")
    y += 46
    guests = [(d[0], ui(rng, k, ["已接受"], ["Yes"])), (d[1], ui(rng, k, ["已接受"], ["Yes"])), (d[3], ui(rng, k, ["待定"], ["Maybe"]))]
    c.text(px, y, ui(rng, k, ["{n} 位邀请对象"], ["{n} guests"]).format(n=len(guests) + 1), 13, fg, "chrome", bold=True)
    y += 26
    for who, answer in guests:
        face(c, px, y, 26, who)
        c.text(px + 36, y + 4, fit(c, who, 13, pw - 120), 13, fg, "meta")
        c.text_right(px + pw, y + 5, answer, 11, grey, "chrome")
        y += 34
    y += 8
    c.rect(px, y, pw, 1, rule)
    y += 14
    c.text(px, y, ui(rng, k, ["说明"], ["Description"]), 12, grey, "chrome", bold=True)
    note = pick(rng, k, ["这棵是村里登记过的古树，踏勘时顺便把这件事一起定了。", "那边的村民想借这次机会把树介绍给大家。"],
                ["She's on the council's list of veteran trees, so let's settle this while we're there.",
                 "The parish want to make something of her while we're about it."])
    y = lines_at(c, px, y + 22, note, 13, fg, "meta", pw, 1.55) + 4
    y = lines_at(c, px, y, asked(rng, k, joined=rng.random() < 0.6), 13, fg, "body", pw, 1.55) + 12
    c.rect(px, y, pw, 1, rule)
    y += 14
    for row in (ui(rng, k, ["提醒：提前 1 天"], ["Reminder: 1 day before"]), ui(rng, k, ["日历：{n}"], ["Calendar: {n}"]).format(n=d[5])):
        if y + 24 > c.h:
            break
        c.text(px, y, fit(c, row, 12, pw), 12, grey, "meta")
        y += 24
    if y + 50 < c.h:
        c.text(px, y + 14, ui(rng, k, ["参加？  是   否   待定"], ["Going?  Yes   No   Maybe"]), 13, fg, "chrome")
    return c, k["truth"]


LOOKS206 = {name[3:]: f for name, f in globals().items() if name.startswith("cx_")}


if __name__ == "__main__":
    novel.main_of(LOOKS206, "novel206.")
