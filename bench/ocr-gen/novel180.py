#!/usr/bin/python3 -B
"""A hundred-and-eightieth group of screens, all from perfumers and fragrance workshops
(the studio's lab team in a group chat on a phone with a trial's card and a
photo of the sample vials in it, the retail lead's mail in a webmail
conversation under a department store buyer's and a colleague's folded
messages, a new scent's brief in an online document with its comment column,
a desktop team channel where an intake form's bot posts a design request,
the perfumer's organ photographed with a formula sheet and a handwritten card
on the desk, a calendar with a smelling session's invitation open beside the
week, a direct chat on a phone with a voice message turned into text, the
workshop's bookings admin open on a company's group enquiry), with names,
deliverables, asks, sizes, deadlines, labels and chatter of their own.

For evaluation only: these looks and this vocabulary are never trained or
tuned on, so the score on them is a check of how far the engine reads screens
it was not fitted to. Keep this file out of every training command; score
the set once.

  /usr/bin/python3 -B novel180.py --out DIR [--seed novel180] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel180.<look>", held out), so score.py reads the set
unchanged.
"""

import gen
import novel
from draw import Canvas
from novel import asked, bubble, capital, chip, dash, due, face, lines_at, mix, pick, wrap
from novel5 import comment_cards, fit, share_bar, ui
from novel16 import chat_end, chat_feed, face_rows, in_pen, named, pen_text, photographed

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

COMMON180 = "傅岑祝庄柳温"
RARE180 = "香郁"
GIVEN180 = ["馥言", "蘅芷", "辛夷", "茉言", "桂澄", "蔻宁", "橙屿", "馨禾", "琥岚", "沉璧", "苏合", "芸辉", "柑禾"]
EN_FIRST180 = ["Blandine", "Amaury", "Baptistin", "Apolline", "Aymeric", "Bertille", "Gonzague", "Laurentine", "Maxence"]
EN_LAST180 = ["Vernier", "Chabrol", "Lamarque", "Peyrot", "Marsault", "Sauvageot", "Mazelier", "Castagnet", "Roubaud", "Daumas",
              "Vidalenc", "Bonnefoy", "Aubanel"]
PINYIN180 = ["Fu Hengzhi", "Cen Guicheng", "Zhu Kouning", "Zhuang Chengyu", "Liu Xinhe", "Wen Yunhui"]

ASKS180 = ["想请设计帮忙调一个{d}", "{d}能否请设计费个心", "工作室这边想做个{d}，请设计搭把手", "请设计的同学帮忙出个{d}"]
EN_ASKS180 = ["Could design blend us a {d}?", "Would design be free to put together a {d} for us?",
              "We'd adore a {d} from design", "Is there any chance design could make up a {d}?"]
# a company writes to the workshop about its own day, in a customer's words and with its own dates
ENQUIRY_ASKS180 = ["想请你们为我们设计{d}", "{d}能不能交给你们来设计", "希望贵工作室帮我们做一套{d}"]
EN_ENQUIRY_ASKS180 = ["Could we have your designer draw a {d} for us?", "We'd love you to design a {d}",
                      "Would your studio be able to design a {d} for our team?"]
# counters and walls are measured large, labels and tags small, strips long and thin, cartons by the face that is
# printed, cards, forms and stands as sheets, posts in pixels
LARGE180 = ([("宽2.8米 高1.6米", "2.8m×1.6m"), ("260×140厘米", "260cm×140cm"), ("1860×900mm", "1860mm×900mm"), ("B1 竖排", "B1")],
            [("2.8 m wide by 1.6 m high", "2.8m×1.6m"), ("260 x 140 cm", "260cm×140cm"), ("1860 x 900 mm", "1860mm×900mm"),
             ("B1, upright", "B1")])
SMALL180 = ([("52×38毫米", "52mm×38mm"), ("64×27mm", "64mm×27mm"), ("A7 白卡", "A7"), ("7.8×4.8厘米", "7.8cm×4.8cm")],
            [("52 x 38 mm", "52mm×38mm"), ("64 by 27 mm", "64mm×27mm"), ("A7, card stock", "A7")])
STRIP180 = ([("140×12毫米", "140mm×12mm"), ("13.5×1.4厘米", "13.5cm×1.4cm")],
            [("140 x 12 mm", "140mm×12mm"), ("13.5 by 1.4 cm", "13.5cm×1.4cm")])
BOX180 = ([("96×128毫米（正面）", "96mm×128mm"), ("148×196mm 盒盖", "148mm×196mm")],
          [("96 x 128 mm on the front face", "96mm×128mm"), ("148 by 196 mm across the lid", "148mm×196mm")])
PAGE180 = ([("A5 对开折页", "A5"), ("144×208毫米", "144mm×208mm"), ("A4 单面一张", "A4")],
           [("A5, folded once", "A5"), ("144 x 208 mm", "144mm×208mm"), ("A4, on a single sheet", "A4")])
SCREEN180 = ([("1216*1520 竖图", "1216×1520"), ("1776*740 横图", "1776×740"), ("1206*2610 全屏", "1206×2610")],
             [("1216 by 1520 pixels", "1216×1520"), ("1776 x 740, for the website", "1776×740"),
              ("1206 by 2610, full screen", "1206×2610")])
# what each look's asker is most likely to want, each with the sizes it is measured in
CHAT180 = [(("小样管贴纸", "小样管贴纸"), ("sample vial sticker sheet", "vial sticker"), [SMALL180]),
           (("试香纸印刷图案", "试香纸"), ("scent strip print", "scent strip"), [STRIP180]),
           (("香调金字塔图", "香调金字塔"), ("notes pyramid graphic", "notes pyramid"), [SCREEN180])]
MAIL180 = [(("香氛专柜顶楣", "专柜顶楣"), ("fragrance counter fascia", "counter fascia"), [LARGE180]),
           (("商场橱窗香氛陈列画", "橱窗陈列"), ("window scene for the fragrance hall", "window scene"), [LARGE180]),
           (("节日香水礼盒", "香水礼盒"), ("festive coffret", "coffret"), [BOX180])]
DOC180 = [(("新香彩盒", "新香彩盒"), ("carton for the new eau de parfum", "eau de parfum carton"), [BOX180]),
          (("瓶颈吊环标", "瓶颈吊环"), ("bottle neck ribbon tag", "ribbon tag"), [SMALL180]),
          (("香调卡", "香调卡"), ("olfactive notes card", "notes card"), [SMALL180, PAGE180])]
CHANNEL180 = [(("香薰蜡烛杯标", "蜡烛杯标"), ("scented candle vessel wrap", "vessel wrap"), [SMALL180]),
              (("一小时调香课海报", "调香课海报"), ("one-hour blending class poster", "blending class"), [LARGE180, SCREEN180]),
              (("会员闻香预告图", "闻香预告"), ("members' first-sniff preview", "first-sniff"), [SCREEN180])]
ORGAN180 = [(("原料瓶编号标签", "原料瓶标签"), ("set of raw material bottle labels", "raw material labels"), [SMALL180]),
            (("调香课结课证书", "结课证书"), ("perfume course completion card", "completion card"), [PAGE180]),
            (("闻香台桌牌", "闻香台桌牌"), ("smelling bar sign", "smelling bar"), [SMALL180, PAGE180])]
INVITE180 = [(("新香发布会迎宾墙", "迎宾墙"), ("launch evening welcome wall", "welcome wall"), [LARGE180]),
             (("盲闻评分表", "盲闻评分表"), ("blind smelling form", "blind smelling"), [PAGE180]),
             (("试香纸套", "试香纸套"), ("scent strip sleeve", "strip sleeve"), [STRIP180, SMALL180])]
VOICE180 = [(("香氛市集摊位楣板", "摊位楣板"), ("scent market stall topper", "stall topper"), [LARGE180]),
            (("扩香石挂签", "扩香石"), ("diffuser stone tag", "diffuser stone"), [SMALL180]),
            (("香氛市集价目立牌", "价目立牌"), ("market stall tariff stand", "tariff stand"), [PAGE180, LARGE180])]
ENQUIRY180 = [(("定制香水瓶标", "定制瓶标"), ("personalised flacon label", "flacon label"), [SMALL180]),
              (("调香课伴手礼卡", "伴手礼卡"), ("take-home scent card", "scent card"), [SMALL180, PAGE180]),
              (("团建迎宾牌", "迎宾牌"), ("team day arrival board", "arrival board"), [LARGE180])]

SIZE_FORMS180 = ["画面做到{s}", "尺幅就按{s}", "版面定成{s}"]
EN_SIZE_FORMS180 = ["to the size of {s}", "cut to the size of {s}", "in a size of {s}"]
DEADLINES180 = [("香展开幕前", "香展开幕"), ("5月9日中午十二点半前", "5月9日中午十二点半"), ("七夕礼盒上架前", "七夕礼盒上架"),
                ("新香发布会前", "新香发布会"), ("周四装瓶前", "周四装瓶"), ("熟化期满前", "熟化期满")]
EN_DEADLINES180 = [("before the fragrance fair opens", "fragrance fair opens"),
                   ("by half past twelve on the 9th", "half past twelve on the 9th"),
                   ("before the maceration's done", "maceration's done"), ("ahead of the launch evening", "launch evening"),
                   ("by Thursday's filling run", "Thursday's filling run"), ("before the counter goes in", "counter goes in")]
ENQUIRY_DEADLINES180 = ([("月底团建前", "月底团建"), ("5月9日中午十二点半前", "5月9日中午十二点半"), ("年会走台前", "年会走台")],
                        [("before our team day on the 23rd", "team day on the 23rd"),
                         ("by half past twelve on the 9th", "half past twelve on the 9th"),
                         ("ahead of the company summer party", "company summer party")])
DEADLINE_FORMS180 = ["{t}请一定备齐", "{t}能到手就好", "{t}交来便是"]
EN_DEADLINE_FORMS180 = ["{t}, if that can be done", "sealed and sent {t}", "done and wrapped {t}"]
CHATTER180 = ["佛手柑精油又到货了", "超声波清洗机又漏水了", "三号柜的香水酒精快见底", "滴管又不够用了", "电子天平该校准了"]
EN_CHATTER180 = ["The bergamot delivery's in", "The ultrasonic bath is leaking again", "Cabinet three is low on perfumer's alcohol",
                 "We're short of pipettes again", "The balance wants calibrating"]
ACKS180 = ["好，先把瓶子的尺寸图发我", "收到，明天先出两个方向", "行，我沿用上一支的配色", "没问题，香调文案谁来定稿？"]
EN_ACKS180 = ["Sure, send me the bottle drawing", "Two directions by tomorrow", "I'll carry on the last scent's colours",
              "No problem, who signs off the notes copy?"]


person180 = novel.person_of(EN_FIRST180, EN_LAST180, PINYIN180, ["Cen", "Zhuang", "Liu"], RARE180, COMMON180, GIVEN180,
                            rare_share=0.02)


WORDS180 = dict(person=person180, asks=(ASKS180, EN_ASKS180), deadlines=(DEADLINES180, EN_DEADLINES180),
                size_forms=(SIZE_FORMS180, EN_SIZE_FORMS180), deadline_forms=(DEADLINE_FORMS180, EN_DEADLINE_FORMS180),
                mend=novel.as_written)


content180 = novel.content_of(WORDS180, EN_FIRST180, EN_LAST180)
enquiry180 = novel.content_of(dict(WORDS180, asks=(ENQUIRY_ASKS180, EN_ENQUIRY_ASKS180), deadlines=ENQUIRY_DEADLINES180),
                              EN_FIRST180, EN_LAST180)


def when180(rng, k):
    return ui(rng, k, ["刚刚", "12分钟前", "16:24", "昨天 11:37"], ["just now", "12 min ago", "4:24 PM", "Yesterday 11:37 AM"])


def others180(rng, k, n):
    """n more people of the screen (perfumers, evaluators, customers) who are neither the asker nor a decoy."""
    return novel.others(rng, k, n, person180)


HAND180 = ("/usr/share/fonts/opentype/noto/NotoSerifCJK-ExtraLight.ttc", 2, "/usr/share/fonts/opentype/noto/NotoSerifCJK-ExtraLight.ttc",
           2)
STUDIO180 = (["栖芷调香工作室", "檀屿香氛工坊", "沁原香研所"], ["Orrisfield Perfumery", "Ambergate Scent Studio", "Vetiver Row Perfumers"])
STUDIO_MAIL180 = {"栖芷调香工作室": "qizhi-xiang.cn", "檀屿香氛工坊": "tanyu-fragrance.cn", "沁原香研所": "qinyuan-lab.cn",
                  "Orrisfield Perfumery": "orrisfield.co.uk", "Ambergate Scent Studio": "ambergatescent.com",
                  "Vetiver Row Perfumers": "vetiverrow.co.uk"}
SCENTS180 = (["晨露无花果", "雨后雪松", "白茶与橙花"], ["Fig at Dawn", "Cedar After Rain", "White Tea & Neroli"])
STORES180 = (["云汇百货", "锦川广场"], ["Pellham & Ferrisby", "Marlow Arcade"])
# each scent's three tiers as its perfumer writes them, in the order of SCENTS180
ACCORDS180 = ([("苦橙叶 · 柠檬", "无花果叶 · 茉莉", "雪松 · 檀香"), ("佛手柑 · 粉红胡椒", "鸢尾 · 紫罗兰叶", "雪松 · 岩兰草"),
               ("佛手柑 · 橙花", "白茶 · 茉莉", "白麝香 · 琥珀")],
              [("Petitgrain · lemon", "Fig leaf · jasmine", "Cedar · sandalwood"), ("Bergamot · pink pepper", "Orris · violet leaf",
                                                                                   "Cedar · vetiver"),
               ("Bergamot · neroli", "White tea · jasmine", "White musk · amber")])
INSPIRATIONS180 = (["清晨的果园，无花果叶上还挂着露水；不甜腻，带一点青涩和奶感，适合春夏日常。",
                    "一场雨刚停，木头和石板都湿着；安静、干净，留香温和，适合办公室。",
                    "午后泡一壶白茶，窗外的橙花开了；轻盈透明，像洗过的白衬衫。"],
                   ["An orchard early in the morning with dew still on the leaves: green, a little milky, never sweet; for "
                    "every day in spring and summer.",
                    "Just after rain, with wet wood and stone: quiet and clean, soft on the skin, easy to wear at work.",
                    "A pot of white tea in the afternoon with the orange trees in flower outside: light and clear, like a "
                    "freshly washed shirt."])


def scent180(rng, k):
    """One of the studio's scents: its name, its three tiers and the words that started it."""
    i = rng.randrange(len(SCENTS180[0]))
    lang = 1 if k["english"] else 0
    return SCENTS180[lang][i], ACCORDS180[lang][i], INSPIRATIONS180[lang][i]


AMBER, GLASS, CAP = (176, 110, 40), (214, 226, 230), (40, 40, 44)


# ---------------------------------------------------------------- what the trade's things are drawn with

def vial(c, x, y, w, h, juice, cap=CAP, label=None):
    """A sample vial or a stock bottle standing: its cap, the glass, the liquid in it, a paper label."""
    c.rect(x + w * 0.2, y, w * 0.6, h * 0.2, cap, radius=2)
    c.rect(x, y + h * 0.18, w, h * 0.82, GLASS, radius=max(2, w * 0.15))
    c.rect(x + 2, y + h * 0.45, w - 4, h * 0.53, juice, radius=max(2, w * 0.12))
    if label:
        c.rect(x + 2, y + h * 0.55, w - 4, h * 0.22, label)


def strips(c, x, y, n, length, rng):
    """Scent strips fanned out of a glass, each dipped end darker."""
    for i in range(n):
        dx = (i - n / 2) * 9 + rng.uniform(-2, 2)
        c.draw.line([(c.px(x), c.px(y + length)), (c.px(x + dx * 3), c.px(y))], fill=(250, 250, 246), width=max(1, c.px(6)))
        c.draw.line([(c.px(x + dx * 3), c.px(y)), (c.px(x + dx * 2.6), c.px(y + length * 0.15))],
                    fill=rng.choice([(214, 190, 120), (200, 160, 150), (170, 190, 150)]), width=max(1, c.px(6)))


# ---------------------------------------------------------------- looks

def cx_lab_chat(rng, scale, fonts):
    """The studio's lab team in a group chat on a phone: the head perfumer @-mentioning a junior, a colleague
    sharing a trial's card with its evaluator, chatter, then the asker (her name over her bubbles) sending a photo
    of the sample vials now and then and asking for the design work; a colleague answers quoting her; the phone's
    owner writes on the right, unnamed. The oldest messages scroll away when the request would not fit."""
    k = content180(rng, *novel.item(rng, CHAT180))
    _, th = gen.theme(rng)
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey = th["text"], th["grey"]
    d = k["decoys"]
    studio = pick(rng, k, *STUDIO180)
    gen.status_bar(c, th, rng)
    title = ui(rng, k, ["{s}·调香室(%d)"], ["{s} lab (%d)"]).format(s=studio) % rng.randrange(6, 24)
    gen.title_bar(c, th, rng, 28, fit(c, title, 17, 270), "chrome")
    pieces = asked(rng, k, joined=rng.random() < 0.5).split("\n")
    trial = ("M-%d" % rng.randrange(120, 390), rng.randrange(2, 9), scent180(rng, k)[1], others180(rng, k, 1)[0])
    items = [("time", ui(rng, k, ["周二 09:05"], ["Tue 9:05 AM"]), "time"),
             (d[1], "@%s %s" % (d[2], pick(rng, k, ["今天的称量你来，配方在二号本子上", "下午记得把样品寄给客户"],
                                            ["you're on weighing today, the formula's in book two",
                                             "remember the samples go to the client this afternoon"])), "meta"),
             (d[4], "trial", "meta"),
             (d[2], pick(rng, k, CHATTER180, EN_CHATTER180), "meta"),
             ("time", when180(rng, k), "time")]
    if rng.random() < 0.6:
        items.append((k["asker"], "vials", "meta"))
    items.append((k["asker"], pick(rng, k, ["客人问了好几回了，早该做了", "下个月新香上架，正好一起弄"],
                                   ["Customers have asked for this more than once", "The new scent goes out next month, good timing"]),
                  "meta"))
    items += [(k["asker"], p, "body") for p in pieces]
    items.append((d[3], ui(rng, k, ["「{n}：{q}」\n"], ["\"{n}: {q}\"\n"]).format(n=k["asker"], q=fit(c, pieces[0], 11, 150))
                  + pick(rng, k, ACKS180, EN_ACKS180), "quote"))
    items.append(("me", pick(rng, k, ["我来做，明天给大家看", "好，今晚先排一版"], ["Mine, you'll see it tomorrow", "I'll lay one out tonight"]),
                  "meta"))

    def photo(c, name, text, role, y):
        c.rect(56, y, 210, 130, (232, 226, 214), radius=6)
        c.rect(56, y + 96, 210, 34, (196, 170, 130), radius=6)  # the rack
        for i in range(6):
            vial(c, 70 + i * 32, y + 30, 18, 74, rng.choice([(236, 214, 150), (214, 170, 110), (240, 236, 220)]),
                 label=(250, 250, 248))
        return y + 142

    def trial_card(c, name, text, role, y):
        w = 262
        h = 150
        c.rect(56, y, w, h, th["other"], radius=8)
        c.rect(56, y, 6, h, (190, 120, 170), radius=3)
        c.text(72, y + 10, ui(rng, k, ["试香记录 #{n} · 第{m}版"], ["Trial #{n} · mod {m}"]).format(n=trial[0], m=trial[1]), 13, fg, "meta",
               bold=True)
        tiers = ui(rng, k, [("前调", "中调", "后调")], [("Top", "Heart", "Base")])
        for j, (tier, notes) in enumerate(zip(tiers, trial[2])):
            c.text(72, y + 34 + j * 20, tier, 12, grey, "chrome")
            c.text(122, y + 34 + j * 20, fit(c, notes, 12, w - 80), 12, fg, "meta")
        c.text(72, y + 98, fit(c, ui(rng, k, ["评香：{n}"], ["Smelt by: {n}"]).format(n=trial[3]), 12, w - 30), 12, grey, "meta")
        c.rect(56, y + h - 28, w, 1, mix(th["other"], fg, 0.1))
        c.text(72, y + h - 21, ui(rng, k, ["配方库"], ["Formula book"]), 11, grey, "chrome")
        return y + h + 12

    def feed(c, items, y):
        return chat_feed(c, items, y, th, d[0], k["asker"], special={"vials": photo, "trial": trial_card})

    chat_end(c, rng, k, th, feed, items)
    return c, k["truth"]


def cx_buyer_mail(rng, scale, fonts):
    """The retail lead's mail in a webmail conversation: the folders, the subject, a department store buyer's
    message and a colleague's reply folded to a line each, then the asker's message open with From (her name and
    address), To (the designer) and Cc, her note with the request and her signature under it."""
    k = content180(rng, *novel.item(rng, MAIL180), no_size=0.1)
    c = Canvas(1280, 720, scale, (255, 255, 255), fonts)
    fg, grey, rule = (32, 34, 40), (110, 114, 122), (226, 228, 232)
    accent = rng.choice([(176, 60, 100), (40, 96, 170), (120, 90, 40)])
    d = k["decoys"]
    me, buyer = d[0], d[3]
    studio = pick(rng, k, *STUDIO180)
    store = pick(rng, k, *STORES180)
    c.rect(0, 0, c.w, 56, (247, 246, 248))
    c.text(24, 16, ui(rng, k, ["邮箱"], ["Mail"]), 18, accent, "chrome", bold=True)
    c.rect(230, 11, 520, 34, (234, 234, 238), radius=17)
    c.text(252, 19, ui(rng, k, ["搜索邮件"], ["Search mail"]), 13, grey, "chrome")
    face(c, c.w - 48, 12, 32, me)
    c.text_right(c.w - 58, 19, me, 13, fg, "meta")
    # the folders
    c.rect(16, 72, 150, 44, mix((255, 255, 255), accent, 0.18), radius=14)
    c.text(40, 84, ui(rng, k, ["写邮件"], ["Compose"]), 14, fg, "chrome", bold=True)
    for i, f in enumerate(ui(rng, k, [["收件箱", "已加星标", "已发送", "草稿", "专柜", "供应商"]],
                              [["Inbox", "Starred", "Sent", "Drafts", "Counters", "Suppliers"]])):
        if i == 0:
            c.rect(0, 132, 200, 32, mix((255, 255, 255), accent, 0.12), radius=16)
            c.text_right(186, 139, str(rng.randrange(4, 40)), 12, fg, "meta", bold=True)
        c.text(30, 139 + i * 36, f, 13, fg, "chrome", bold=i == 0)
    # the conversation
    x, w = 236, c.w - 236 - 40
    subject = capital(pick(rng, k, ["{s}专柜：{d}", "关于{s}的{d}"], ["{s} counter: the {d}", "The {d} for {s}"]).format(s=store,
                                                                                                          d=k["deliverable"]))
    c.text(x, 76, fit(c, subject, 20, w - 120), 20, fg, "meta")
    chip(c, x + min(c.width(subject, 20), w - 110) + 12, 80, ui(rng, k, ["收件箱"], ["Inbox"]), 11, grey, (236, 236, 240), "chrome")
    folded = [(buyer, pick(rng, k, ["你好，下个月一楼香氛区改造，贵品牌的专柜换到东侧入口，画面和尺寸要求见附件……",
                                    "各位品牌方好：节日档期的陈列方案本周五前确认，请按附件的尺寸提交……"],
                           ["Hello, the ground-floor fragrance hall is being refitted next month and your counter moves to the "
                            "east entrance; measurements attached…", "Dear brands, festive displays are to be confirmed by Friday, "
                                                              "the measurements are in the attached pack…"]),
               ui(rng, k, ["4月14日"], ["14 Apr"])),
              (d[1], pick(rng, k, ["我周二可以去现场量一下，顺便拍几张照片。", "收到，附件我已经存到共享盘了。"],
                          ["I can go and measure up on Tuesday and take a few photos.",
                           "Got it, I've saved the pack to the shared drive."]),
               ui(rng, k, ["4月15日"], ["15 Apr"]))]
    y = 122
    for who, snippet, when in folded:
        c.rect(x, y, w, 1, rule)
        face(c, x + 4, y + 14, 32, who)
        c.text(x + 50, y + 12, fit(c, who, 14, 220), 14, fg, "meta", bold=True)
        c.text(x + 50, y + 32, fit(c, snippet, 13, w - 170), 13, grey, "quote")
        c.text_right(x + w, y + 14, when, 12, grey, "time")
        y += 62
    c.rect(x, y, w, 1, rule)
    y += 16
    face(c, x + 4, y, 40, k["asker"])
    address = "%s@%s" % (rng.choice(["retail", "counters", "hello"]), STUDIO_MAIL180[studio])
    c.text(x + 58, y, k["asker"], 15, fg, "sender", bold=True)
    c.text(x + 66 + c.width(k["asker"], 15, True), y + 2, "<%s>" % address, 12, grey, "meta")
    c.text(x + 58, y + 24, fit(c, ui(rng, k, ["发给 {m}，抄送 {n}"], ["to {m}, cc {n}"]).format(m=me, n=d[1]), 12, w - 240), 12, grey, "meta")
    c.text_right(x + w, y + 2, ui(rng, k, ["4月16日 周三 08:52"], ["Wed 16 Apr, 08:52"]), 12, grey, "time")
    y += 66
    bx, bw = x + 58, w - 80
    y = lines_at(c, bx, y, pick(rng, k, ["{n}，早：", "{n}，你好："], ["Morning {n},", "Hi {n},"]).format(n=me), 14, fg, "meta", bw) + 6
    context = pick(rng, k, ["上面那封是{b}（{s}的买手）发来的，你先看看，他们想让我们在店里更显眼一点。",
                            "{s}那边的{b}发来了尺寸要求（见上面），这次位置比去年好。"],
                   ["Have a look at {b}'s mail above (the buyer at {s}); they'd like us to stand out more in store.",
                    "{b} at {s} has sent the measurements (above), and the spot is better than last year's."])
    y = lines_at(c, bx, y, context.format(b=buyer, s=store), 14, fg, "meta", bw, 1.6) + 4
    y = lines_at(c, bx, y, asked(rng, k, joined=rng.random() < 0.6), 14, fg, "body", bw, 1.6) + 12
    y = lines_at(c, bx, y, pick(rng, k, ["谢谢啦！"], ["Many thanks,"]), 14, fg, "meta", bw) + 4
    c.text(bx, y, k["asker"], 14, fg, "sender", bold=True)
    c.text(bx, y + 22, ui(rng, k, ["{s} · 零售与专柜"], ["Retail & counters · {s}"]).format(s=studio), 12, grey, "meta")
    phone = ui(rng, k, ["手机 138 {a} {b}"], ["M 07700 9{c}"]).format(a=rng.randrange(1000, 9999), b=rng.randrange(1000, 9999),
                                                                     c=rng.randrange(10000, 99999))
    c.text(bx, y + 40, phone, 12, grey, "meta")
    y += 84
    if y + 60 < c.h:
        c.rect(bx, y, 250, 46, (250, 249, 251), radius=6, outline=rule)
        c.rect(bx + 12, y + 10, 20, 26, (219, 68, 55), radius=3)
        c.text(bx + 42, y + 6, ui(rng, k, ["专柜尺寸图.pdf"], ["counter layout.pdf"]), 12, fg, "meta")
        c.text(bx + 42, y + 25, "%.1f MB" % rng.uniform(0.6, 8.5), 11, grey, "meta")
        y += 64
    if y + 50 < c.h:
        for i, b in enumerate(ui(rng, k, [["回复", "转发"]], [["Reply", "Forward"]])):
            c.rect(bx + i * 130, y, 116, 38, (255, 255, 255), radius=19, outline=(190, 192, 198))
            c.text(bx + i * 130 + (116 - c.width(b, 13)) / 2, y + 10, b, 13, fg, "chrome")
    return c, k["truth"]


def cx_brief_doc(rng, scale, fonts):
    """A new scent's brief in an online document, its comment column open: the inspiration with its byline, the
    notes in three tiers with the raw materials, the packaging and print section; the asker opens a thread on that
    heading asking for the design work and the designer answers in it; another's comment @-mentions someone, a
    third is resolved; the document's owner and a viewer at the top."""
    k = content180(rng, *novel.item(rng, DOC180))
    c = Canvas(1280, 840, scale, (245, 244, 246), fonts)
    fg, grey, rule = (32, 32, 36), (104, 106, 112), (224, 225, 228)
    accent = rng.choice([(26, 115, 232), (150, 60, 120), (30, 120, 90)])
    d = k["decoys"]
    scent, accords, inspiration = scent180(rng, k)
    c.rect(0, 0, c.w, 56, (255, 255, 255))
    c.rect(18, 12, 28, 32, accent, radius=3)
    title = pick(rng, k, ["新香简报：{s}"], ["Fragrance brief: {s}"]).format(s=scent)
    c.text(58, 9, fit(c, title, 16, 700), 16, fg, "chrome")
    c.text(58, 33, ui(rng, k, ["所有者：{n} · 今天 10:26 保存"], ["Owner: {n} · saved today 10:26"]).format(n=d[4]), 11, grey, "meta")
    share_bar(c, rng, k, accent, rule, grey, viewer=d[5])
    px, pw = 40, 780
    c.rect(px, 74, pw, 800, (255, 255, 255), outline=rule)
    x, w = px + 60, pw - 120
    c.text(x, 104, fit(c, title, 22, w), 22, fg, "meta", bold=True)
    y = 150
    c.text(x, y, pick(rng, k, ["一、灵感"], ["1. Inspiration"]), 17, fg, "meta", bold=True)
    h1 = y
    y += 32
    c.text(x, y, ui(rng, k, ["撰写：{n}"], ["Written by {n}"]).format(n=d[1]), 12, grey, "meta")
    y += 24
    y = lines_at(c, x, y, inspiration, 14, fg, "meta", w, 1.7) + 16
    c.text(x, y, pick(rng, k, ["二、香调结构"], ["2. The notes"]), 17, fg, "meta", bold=True)
    y += 36
    ty = y
    tiers = pick(rng, k, [("前调", "中调", "后调")], [("Top", "Heart", "Base")])
    top, heart = rng.randrange(12, 30), rng.randrange(25, 45)
    for tier, notes, share in zip(tiers, accords, (top, heart, 100 - top - heart)):
        c.rect(x, y - 4, w, 30, (249, 248, 251))
        c.text(x + 12, y + 1, tier, 13, grey, "meta", bold=True)
        c.text(x + 110, y + 1, notes, 14, fg, "meta")
        c.text_right(x + w - 12, y + 2, "%d%%" % share, 12, grey, "meta")
        y += 34
    y += 20
    heading3 = pick(rng, k, ["三、包装与印刷物"], ["3. Packaging and print"])
    hy = y
    c.rect(x - 3, y - 3, c.width(heading3, 17, True) + 6, 30, mix((255, 255, 255), (250, 200, 40), 0.45))
    c.text(x, y, heading3, 17, fg, "meta", bold=True)
    y += 36
    y = lines_at(c, x, y, pick(rng, k, ["瓶子沿用50毫升方瓶，磨砂玻璃，金色喷头。彩盒用再生纸，不覆膜。"],
                               ["Same 50 ml square bottle in frosted glass with a gold atomiser. Recycled board for the "
                                "carton, no lamination."]), 14, fg, "meta", w, 1.7) + 16
    c.text(x, y, pick(rng, k, ["四、定价与渠道"], ["4. Price and where it sells"]), 17, fg, "meta", bold=True)
    y = lines_at(c, x, y + 34, pick(rng, k, ["50毫升零售价待定，先在工作室和两个专柜上。"],
                                    ["Retail price for the 50 ml to be agreed; the studio and two counters first."]), 14, fg, "meta", w,
                 1.7) + 16
    c.text(x, y, pick(rng, k, ["五、分工"], ["5. Who does what"]), 17, fg, "meta", bold=True)
    y += 36
    jobs = pick(rng, k, [["瓶型打样", "成分表与安全评估", "工作室陈列"]], [["Bottle samples", "Ingredients list and safety report",
                                                                   "Studio display"]])
    for job, who in zip(jobs, [d[1]] + others180(rng, k, 2)):
        c.text(x, y, "·  %s — %s" % (job, who), 14, fg, "meta")
        y += 26
    comments = [(d[2], "@%s %s" % (d[3], pick(rng, k, ["这段能再短一点吗？", "要不要加一句季节感？"], ["could this be a bit shorter?",
                                                                                    "worth saying which season?"])), h1, "meta", []),
                (d[3], pick(rng, k, ["比例已和调香师核对", "橙花的比例改好了"], ["Ratios checked with the perfumer", "Neroli share updated"]), ty,
                 "resolved", []),
                (k["asker"], asked(rng, k, joined=rng.random() < 0.6), hy, "body", [(d[0], pick(rng, k, ACKS180, EN_ACKS180))])]
    comment_cards(c, rng, k, comments, (px + pw + 24, c.w - px - pw - 44), (fg, grey, accent, rule), face, when180, y=74)
    return c, k["truth"]


def cx_intake_channel(rng, scale, fonts):
    """A desktop team channel for design requests: the workspace's channels and direct messages down the side, the
    signed-in designer at its foot; a colleague @-mentioning another, then the intake form's bot posting "submitted
    by" the asker with the request's fields in a card (what, size, needed by), a reaction and the thread's replies
    under it; more messages after."""
    k = content180(rng, *novel.item(rng, CHANNEL180), no_size=0.1, no_deadline=0.1)
    dark = rng.random() < 0.3
    bg, side, fg, grey, rule = ((28, 29, 33), (20, 20, 24), (226, 226, 230), (150, 152, 160), (52, 54, 60)) if dark else \
        ((255, 255, 255), rng.choice([(74, 21, 75), (30, 46, 80), (26, 70, 60)]), (29, 28, 29), (110, 108, 114), (228, 228, 232))
    accent = rng.choice([(18, 100, 163), (180, 70, 120), (30, 130, 90)])
    c = Canvas(1300, 800, scale, bg, fonts)
    d = k["decoys"]
    me = d[0]
    studio = pick(rng, k, *STUDIO180)
    white = (255, 255, 255)
    sw = 250
    c.rect(0, 0, sw, c.h, side)
    c.text(18, 18, fit(c, studio, 16, sw - 36), 16, white, "chrome", bold=True)
    c.rect(0, 56, sw, 1, mix(side, white, 0.15))
    channel = ui(rng, k, ["设计需求"], ["design-requests"])
    chans = ui(rng, k, [["调香室", "专柜与零售", "设计需求", "工作坊排期", "闲聊"]], [["lab", "counters", "design-requests", "workshops", "random"]])
    c.text(18, 72, ui(rng, k, ["频道"], ["Channels"]), 13, mix(side, white, 0.6), "chrome")
    y = 100
    for ch in chans:
        if ch == channel:
            c.rect(8, y - 5, sw - 16, 28, accent, radius=6)
        c.text(22, y, "# " + ch, 14, white if ch == channel else mix(side, white, 0.7), "chrome", bold=ch == channel)
        y += 32
    y += 16
    c.text(18, y, ui(rng, k, ["私信"], ["Direct messages"]), 13, mix(side, white, 0.6), "chrome")
    y += 28
    for who in [d[3], d[5]] + others180(rng, k, 1):
        c.circle(22, y + 4, 10, (80, 190, 120) if rng.random() < 0.6 else mix(side, white, 0.4))
        c.text(42, y, fit(c, who, 14, sw - 60), 14, mix(side, white, 0.7), "meta")
        y += 30
    c.rect(0, c.h - 60, sw, 60, mix(side, (0, 0, 0), 0.2))
    face(c, 16, c.h - 48, 34, me, square=True)
    c.text(60, c.h - 46, fit(c, me, 13, sw - 80), 13, white, "meta", bold=True)
    c.text(60, c.h - 27, ui(rng, k, ["在线"], ["Active"]), 11, mix(side, white, 0.6), "chrome")
    # the channel
    x0 = sw + 24
    w = c.w - x0 - 24
    c.text(x0, 16, "# " + channel, 17, fg, "chrome", bold=True)
    c.text_right(c.w - 24, 19, ui(rng, k, ["{n} 位成员"], ["{n} members"]).format(n=rng.randrange(7, 30)), 12, grey, "chrome")
    c.rect(sw, 56, c.w - sw, 1, rule)
    bot = ui(rng, k, ["需求表单"], ["Intake Form"])

    def head(who, when, y, app=False):
        face(c, x0, y, 38, who, square=True)
        c.text(x0 + 50, y, who, 14, fg, "meta", bold=True)
        xx = x0 + 58 + c.width(who, 14, True)
        if app:
            xx = chip(c, xx - 2, y + 1, ui(rng, k, ["应用"], ["APP"]), 9, grey, mix(bg, fg, 0.1), "chrome") + 2
        c.text(xx, y + 2, when, 11, grey, "time")
        return y + 22

    def day(label, y):
        w2 = c.width(label, 12, True) + 24
        c.rect(x0, y + 9, w, 1, rule)
        c.rect(x0 + (w - w2) / 2, y, w2, 20, bg, radius=10, outline=rule)
        c.text(x0 + (w - w2) / 2 + 12, y + 2, label, 12, fg, "chrome", bold=True)
        return y + 34

    y = day(ui(rng, k, ["昨天"], ["Yesterday"]), 76)
    y = head(d[4], ui(rng, k, ["17:52"], ["5:52 PM"]), y)
    y = lines_at(c, x0 + 50, y + 2, pick(rng, k, ["新一批玻璃瓶样品到了，放在仓库二层。", "下周的闻香会我订好了会议室。"],
                                         ["The new glass bottle samples are in, upstairs in the stockroom.",
                                          "I've booked the room for next week's smelling session."]), 14, fg, "meta", w - 60) + 16
    y = day(ui(rng, k, ["今天"], ["Today"]), y)
    y = head(d[1], ui(rng, k, ["09:41"], ["9:41 AM"]), y)
    y = lines_at(c, x0 + 50, y + 2, "@%s %s" % (d[2], pick(rng, k, ["上周那批试香纸用完了没？要不要再订？", "客户的小样今天寄出了吗？"],
                                                             ["have we run out of last week's scent strips? shall I reorder?",
                                                              "did the client's samples go out today?"])), 14, fg, "meta", w - 60) + 16
    y = head(bot, ui(rng, k, ["10:03"], ["10:03 AM"]), y, app=True)
    named(c, x0 + 50, y + 2, ui(rng, k, ["{n} 提交了一条新的设计需求"], ["{n} submitted a new design request"]).format(n=k["asker"]),
          k["asker"], 14, fg, "meta")
    y += 30
    rows = [(ui(rng, k, ["需要什么"], ["What's needed"]), asked(rng, k, size=False, deadline=False)),
            (ui(rng, k, ["尺寸"], ["Size"]), dash(k["size_text"])),
            (ui(rng, k, ["需要日期"], ["Needed by"]), dash(due(k)))]
    lab = 120
    cw = min(w - 60, 640)
    top = y
    yy = y + 14
    for label, value in rows:
        c.text(x0 + 66, yy, label, 12, grey, "chrome", bold=True)
        yy = lines_at(c, x0 + 66 + lab, yy - 1, value, 14, fg, "body", cw - lab - 36, 1.5) + 8
    c.text(x0 + 66, yy, ui(rng, k, ["附件"], ["Files"]), 12, grey, "chrome", bold=True)
    c.text(x0 + 66 + lab, yy - 1, ui(rng, k, ["参考图.zip · 瓶型图.pdf"], ["refs.zip · bottle drawing.pdf"]), 13, accent, "meta")
    yy += 32
    for i, b in enumerate(ui(rng, k, [["认领", "查看详情"]], [["Claim", "View details"]])):
        bw = c.width(b, 13) + 28
        bx = x0 + 66 + i * 110
        c.rect(bx, yy, bw, 30, accent if i == 0 else bg, radius=6, outline=None if i == 0 else rule)
        c.text(bx + 14, yy + 6, b, 13, white if i == 0 else fg, "chrome")
    yy += 44
    c.rect(x0 + 50, top, 4, yy - top - 8, accent, radius=2)
    y = yy
    xx = chip(c, x0 + 50, y, "♥ %d" % rng.randrange(1, 5), 11, fg, mix(bg, accent, 0.15), "chrome")
    chip(c, xx, y, "+1 %d" % rng.randrange(1, 4), 11, fg, mix(bg, fg, 0.06), "chrome")
    y += 32
    face(c, x0 + 50, y, 22, me, square=True)
    face(c, x0 + 76, y, 22, d[4], square=True)
    c.text(x0 + 106, y + 3, ui(rng, k, ["2 条回复"], ["2 replies"]), 12, accent, "chrome", bold=True)
    c.text(x0 + 180, y + 3, ui(rng, k, ["最后回复 10:20"], ["Last reply 10:20 AM"]), 12, grey, "time")
    y += 44
    later = [(d[2], pick(rng, k, CHATTER180, EN_CHATTER180)),
             (d[5], "@%s %s" % (d[3], pick(rng, k, ["下午的品香会改到三点了", "样品架我放在前台了"],
                                            ["the afternoon smelling session is now at three", "I've left the sample rack at reception"])))]
    for (who, text), when in zip(later, ui(rng, k, [["10:36", "10:52"]], [["10:36 AM", "10:52 AM"]])):
        if y + 60 > c.h - 90:
            break
        y = head(who, when, y)
        y = lines_at(c, x0 + 50, y + 2, text, 14, fg, "meta", w - 60) + 16
    c.rect(x0, c.h - 74, w, 52, bg, radius=8, outline=mix(rule, fg, 0.2))
    c.text(x0 + 16, c.h - 58, ui(rng, k, ["发送消息到 #{c}"], ["Message #{c}"]).format(c=channel), 14, grey, "chrome")
    return c, k["truth"]


def cx_organ_photo(rng, scale, fonts):
    """The perfumer's organ photographed: tiers of stock bottles with the tiers' names on the shelf fronts, a printed
    formula sheet with its perfumer and evaluator, scent strips in a glass, a colleague's sticky note, and a lined
    card handwritten to the designer with the request, signed by the asker under it."""
    k = content180(rng, *novel.item(rng, ORGAN180), no_size=0.15)
    desk = rng.choice([(226, 220, 208), (196, 170, 136), (60, 58, 56)])
    c = Canvas(1040, 860, scale, desk, fonts)
    d = k["decoys"]
    ink = (40, 40, 46)
    wood = (122, 84, 52)
    # the organ
    tiers = ui(rng, k, [("后调", "中调", "前调")], [("BASE", "HEART", "TOP")])
    for t in range(3):
        sy = 30 + t * 78
        inset = t * 40
        for i in range(int((980 - 2 * inset) / 26)):
            bx = 30 + inset + i * 26
            vial(c, bx, sy, 20, 58, rng.choice([AMBER, (200, 160, 80), (150, 120, 60), (230, 210, 160)]),
                 label=(246, 244, 236) if rng.random() < 0.7 else None)
        c.rect(20 + inset, sy + 58, 1000 - 2 * inset, 18, wood)
        c.text(36 + inset, sy + 59, tiers[t], 12, (246, 238, 222), "chrome", bold=True)
    c.rect(0, 264, c.w, 4, mix(desk, (0, 0, 0), 0.2))
    # the formula sheet
    fx, fy, fw, fh = 40, 300, 510, 470
    c.rect(fx + 5, fy + 6, fw, fh, mix(desk, (0, 0, 0), 0.3))
    c.rect(fx, fy, fw, fh, (252, 252, 250))
    code = "F-%d/%d" % (rng.randrange(100, 900), rng.randrange(2, 9))
    c.text(fx + 24, fy + 20, ui(rng, k, ["配方单  {c}"], ["FORMULA  {c}"]).format(c=code), 16, ink, "chrome", bold=True)
    c.text(fx + 24, fy + 48, scent180(rng, k)[0], 13, (100, 100, 106), "meta")
    heads = ui(rng, k, [("原料", "克", "%")], [("Material", "g", "%")])
    c.rect(fx + 24, fy + 80, fw - 48, 1, ink)
    c.text(fx + 24, fy + 86, heads[0], 12, ink, "chrome", bold=True)
    c.text_right(fx + fw - 120, fy + 86, heads[1], 12, ink, "chrome", bold=True)
    c.text_right(fx + fw - 24, fy + 86, heads[2], 12, ink, "chrome", bold=True)
    c.rect(fx + 24, fy + 108, fw - 48, 1, ink)
    materials = ui(rng, k, [["佛手柑油", "苦橙叶油", "橙花净油", "鸢尾根浸膏", "茉莉净油", "雪松木油", "岩兰草油", "白麝香"]],
                   [["Bergamot oil", "Petitgrain oil", "Neroli absolute", "Orris concrete", "Jasmine absolute", "Cedarwood oil",
                     "Vetiver oil", "White musk"]])
    grams = [rng.randrange(5, 120) / 10 for _ in materials]
    total = sum(grams)
    for i, (m, g) in enumerate(zip(materials, grams)):
        yy = fy + 118 + i * 28
        c.text(fx + 24, yy, m, 13, ink, "meta")
        c.text_right(fx + fw - 120, yy, "%.1f" % g, 13, ink, "meta")
        c.text_right(fx + fw - 24, yy, "%.1f" % (100 * g / total), 13, ink, "meta")
    yy = fy + 118 + len(materials) * 28 + 6
    c.rect(fx + 24, yy, fw - 48, 1, ink)
    c.text(fx + 24, yy + 12, ui(rng, k, ["调香师：{a}"], ["Perfumer: {a}"]).format(a=d[1]), 12, ink, "meta")
    c.text(fx + 24, yy + 34, ui(rng, k, ["评香：{b}"], ["Evaluated by: {b}"]).format(b=d[2]), 12, ink, "meta")
    c.text_right(fx + fw - 24, yy + 12, "2025-04-08", 12, ink, "time")
    # the strips in their glass
    gx, gy = 600, 730
    strips(c, gx + 30, gy - 90, 5, 110, rng)
    c.rect(gx, gy, 60, 90, mix(desk, GLASS, 0.7), radius=6)
    # the card
    cx, cy, cw, ch = 620, 296, 390, 400
    c.rect(cx + 5, cy + 6, cw, ch, mix(desk, (0, 0, 0), 0.3))
    c.rect(cx, cy, cw, ch, (254, 253, 249))
    c.rect(cx, cy + 44, cw, 2, (226, 130, 140))
    for j in range(10):
        c.rect(cx, cy + 82 + j * 32, cw, 1, (188, 204, 230))
    pen = rng.choice([(30, 50, 140), (34, 34, 40), (90, 40, 110)])
    pen_text(c, HAND180, cx + 18, cy + 12, pick(rng, k, ["{n}（设计）："], ["To {n} in design:"]).format(n=d[0]), 18, pen, "meta")
    y = cy + 56
    for ln in in_pen(c, HAND180, wrap, asked(rng, k, joined=True), 19, cw - 40):
        if y > cy + ch - 90:
            break
        pen_text(c, HAND180, cx + 18, y, ln, 19, pen, "body")
        y += 32
    pen_text(c, HAND180, cx + 18, y, pick(rng, k, ["多谢！"], ["Merci!"]), 18, pen, "meta")
    sign = pick(rng, k, ["—— "], ["— "]) + k["asker"]
    pen_text(c, HAND180, cx + cw - 24 - in_pen(c, HAND180, lambda c: c.width(sign, 19)), y + 34, sign, 19, pen, "sender")
    # the sticky note
    nx, ny = 770, 714
    c.rect(nx + 4, ny + 4, 230, 124, mix(desk, (0, 0, 0), 0.3))
    c.rect(nx, ny, 230, 124, rng.choice([(255, 232, 120), (250, 200, 210), (190, 230, 250)]))
    note = pick(rng, k, ["天平别动，在校准\n—— {n}", "酒精在三号柜\n—— {n}"],
                ["Balance being calibrated,\nleave it\n— {n}", "Alcohol's in cabinet 3\n— {n}"])
    yy = ny + 16
    for said_line in note.format(n=d[4]).split("\n"):
        for bit in in_pen(c, HAND180, wrap, said_line, 17, 200):
            pen_text(c, HAND180, nx + 16, yy, bit, 17, (40, 40, 40), "meta")
            yy += 28
    photographed(c, rng)
    return c, k["truth"]


def cx_session_invite(rng, scale, fonts):
    """A calendar on a desktop: the week with its events (a supplier's visit, a one-to-one, a training), one smelling
    session selected and its invitation open down the right: the title, the time and the room, "invited you" by the
    asker, the guests with their answers, the notes with the request, the answer buttons."""
    k = content180(rng, *novel.item(rng, INVITE180))
    c = Canvas(1320, 800, scale, (255, 255, 255), fonts)
    fg, grey, rule = (32, 33, 38), (112, 116, 124), (228, 229, 233)
    accent = rng.choice([(11, 87, 208), (140, 60, 150), (0, 120, 100)])
    d = k["decoys"]
    me = d[0]
    scent = scent180(rng, k)[0]
    c.text(24, 18, ui(rng, k, ["日历"], ["Calendar"]), 20, fg, "chrome")
    c.rect(140, 14, 70, 32, (255, 255, 255), radius=16, outline=rule)
    c.text(156, 21, ui(rng, k, ["今天"], ["Today"]), 13, fg, "chrome")
    c.text(236, 18, ui(rng, k, ["2025年4月"], ["April 2025"]), 19, fg, "chrome")
    face(c, c.w - 48, 12, 32, me)
    c.rect(0, 60, c.w, 1, rule)
    # the week
    gx, gw = 70, 790
    days = ui(rng, k, [["周一 14", "周二 15", "周三 16", "周四 17", "周五 18"]], [["Mon 14", "Tue 15", "Wed 16", "Thu 17", "Fri 18"]])
    dw = gw / len(days)
    for i, day in enumerate(days):
        c.text(gx + i * dw + 10, 74, day, 13, accent if i == 2 else grey, "chrome", bold=i == 2)
        c.rect(gx + i * dw, 100, 1, c.h - 100, rule)
    top, hh = 110, 62
    for i, hour in enumerate(range(9, 20)):
        yy = top + i * hh
        c.text(14, yy - 7, ui(rng, k, ["%02d:00" % hour], ["%d %s" % ((hour - 1) % 12 + 1, "AM" if hour < 12 else "PM")]), 10, grey, "time")
        c.rect(gx, yy, gw, 1, rule)
    title = pick(rng, k, ["闻香会：{s} 第{n}轮", "{s} 定稿闻香"], ["Smelling session: {s}, round {n}", "{s} sign-off smell"]) \
        .format(s=scent, n=rng.randrange(2, 5))
    events = [(0, 10, 1, ui(rng, k, ["供应商来访：{n}"], ["Supplier visit: {n}"]).format(n=d[3])),
              (1, 14, 0.5, ui(rng, k, ["和 {n} 一对一"], ["1:1 with {n}"]).format(n=d[4])),
              (2, 15, 1, title),
              (3, 9.5, 1.5, ui(rng, k, ["称量培训"], ["Weighing training"])),
              (4, 11, 1, ui(rng, k, ["专柜巡店"], ["Counter visits"])),
              (1, 9.5, 1, ui(rng, k, ["原料验收"], ["Raw materials check-in"])),
              (3, 13, 1, ui(rng, k, ["和 {n} 午饭"], ["Lunch with {n}"]).format(n=d[1])),
              (4, 16, 1.5, ui(rng, k, ["周五调香课"], ["Friday blending class"]))]
    for day, start, length, what in events:
        ex, ey = gx + day * dw + 4, top + (start - 9) * hh + 2
        sel = what == title
        col = accent if sel else mix((255, 255, 255), accent, 0.18)
        c.rect(ex, ey, dw - 8, length * hh - 4, col, radius=5)
        lines = wrap(c, what, 12, dw - 22)[:max(1, int(length * 2))]
        for j, ln in enumerate(lines):
            c.text(ex + 7, ey + 5 + j * 16, ln, 12, (255, 255, 255) if sel else fg, "meta", bold=sel)
    now = top + (rng.uniform(10.5, 13) - 9) * hh
    c.circle(gx + 2 * dw - 5, now - 5, 10, (220, 60, 50))
    c.rect(gx + 2 * dw, now - 1, dw, 2, (220, 60, 50))
    # the invitation
    px = gx + gw + 20
    pw = c.w - px - 20
    c.rect(px, 76, pw, c.h - 96, (255, 255, 255), radius=12, outline=rule)
    x, w = px + 24, pw - 48
    c.rect(x, 100, 16, 16, accent, radius=4)
    y = lines_at(c, x + 28, 96, title, 18, fg, "meta", w - 28, 1.4) + 6
    c.text(x + 28, y, ui(rng, k, ["4月16日 周三 · 15:00 – 16:00"], ["Wednesday, 16 April · 3:00 – 4:00 PM"]), 13, grey, "time")
    c.text(x + 28, y + 22, pick(rng, k, ["调香室 · 闻香台"], ["The lab, smelling bar"]), 13, grey, "meta")
    y += 60
    face(c, x, y - 2, 30, k["asker"])
    named(c, x + 40, y + 4, ui(rng, k, ["{n} 邀请了你"], ["{n} invited you"]).format(n=k["asker"]), k["asker"], 14, fg, "meta", bold=True)
    y += 44
    guests = [(d[1], ui(rng, k, ["已接受"], ["Yes"])), (d[2], ui(rng, k, ["待定"], ["Maybe"])), (d[5], ui(rng, k, ["未回复"], ["Awaiting"]))]
    c.text(x, y, ui(rng, k, ["{n} 位参与者"], ["{n} guests"]).format(n=len(guests) + 2), 13, fg, "chrome", bold=True)
    y += 26
    for who, state in guests:
        face(c, x, y, 24, who)
        c.text(x + 34, y + 3, fit(c, who, 13, w - 120), 13, fg, "meta")
        c.text_right(x + w, y + 4, state, 11, grey, "chrome")
        y += 32
    y += 8
    c.rect(x, y, w, 1, rule)
    y += 14
    c.text(x, y, ui(rng, k, ["说明"], ["Notes"]), 13, fg, "chrome", bold=True)
    y += 26
    context = pick(rng, k, ["这轮定下来就准备发布了，大家空着鼻子来，别喷香水。", "闻完三个版本投票，请提前半小时别喝咖啡。"],
                   ["If this round settles it we go to launch, so please come unscented.",
                    "We'll vote on three mods; no coffee for half an hour before, please."])
    y = lines_at(c, x, y, context, 13, fg, "meta", w, 1.6) + 4
    y = lines_at(c, x, y, asked(rng, k, joined=rng.random() < 0.5), 13, fg, "body", w, 1.6)
    by = c.h - 70
    c.rect(x, by - 14, w, 1, rule)
    c.text(x, by + 6, ui(rng, k, ["参加？"], ["Going?"]), 13, fg, "chrome")
    xx = x + 70
    for b in ui(rng, k, [["是", "否", "可能"]], [["Yes", "No", "Maybe"]]):
        xx = chip(c, xx, by, b, 13, fg, (240, 241, 244), "chrome") + 4
    return c, k["truth"]


def cx_voice_note(rng, scale, fonts):
    """A direct chat on a phone with the asker, her name at the top: a market organiser's message she forwarded with
    its sender, the phone owner's answer, then her voice message with its transcript under it holding the request,
    a word about the printer now and then; the owner answers on the right. The oldest messages scroll away when the
    transcript would not fit."""
    k = content180(rng, *novel.item(rng, VOICE180))
    th = gen.THEMES[rng.choice(["light", "beige", "dark", "white"])]
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey = th["text"], th["grey"]
    d = k["decoys"]
    gen.status_bar(c, th, rng)
    gen.title_bar(c, th, rng, 28, k["asker"], "sender")
    market = pick(rng, k, ["河畔周末市集", "旧仓库香氛市集"], ["Riverside Saturday Market", "Old Maltings Scent Fair"])
    fwd = pick(rng, k, ["摊位确认：{m} B区17号，周六早上八点开始布展，车辆从西门进。",
                        "{m}报名成功，摊位在入口右手第三个，需要自带桌布和灯。"],
               ["Stall confirmed: {m}, pitch B17, set-up from 8 on Saturday, vans in by the west gate.",
                "You're in for {m}: third pitch on the right as you come in; bring your own cloth and lights."]).format(m=market)
    spoken = pick(rng, k, ["喂，我刚从市集那边回来。", "在路上，直接说了啊。"], ["Hiya, just back from the market office.",
                                                                       "Driving, so I'll just say it."]) \
        + (" " if k["english"] else "") + asked(rng, k, joined=True)
    items = [("time", "time", ui(rng, k, ["周一 20:05"], ["Mon 8:05 PM"])),
             ("them", "text", pick(rng, k, CHATTER180, EN_CHATTER180)),
             ("me", "text", pick(rng, k, ["我明早去看看", "好，明天处理"], ["I'll look first thing tomorrow", "Will sort it tomorrow"])),
             ("time", "time", ui(rng, k, ["昨天 18:20"], ["Yesterday 6:20 PM"])),
             ("them", "fwd", fwd),
             ("me", "text", pick(rng, k, ["收到，那天我去帮忙看摊", "好的，我记下了"], ["Great, I'll help on the stall", "Noted"])),
             ("them", "stall", ""),
             ("time", "time", ui(rng, k, ["今天 09:12"], ["Today 9:12 AM"])),
             ("them", "voice", spoken)]
    if rng.random() < 0.5:
        items.append(("them", "text", pick(rng, k, ["印刷可以找{n}，他那边快", "上次的样子在{n}那里"],
                                           ["{n} can print it, he's quick", "{n} has last year's one"]).format(n=d[4])))
    items.append(("me", "text", pick(rng, k, ACKS180, EN_ACKS180)))
    own, other = th["own"], th["other"]
    accent = th["accent"]

    def draw(c, items, y):
        for who, kind, text in items:
            if who == "time":
                c.text((c.w - c.width(text, 11)) / 2, y, text, 11, grey, "time")
                y += 26
                continue
            if who == "me":
                face(c, c.w - 48, y, 36, d[0])
                y = bubble(c, 0, y, text, 14, 230, fg, own, "meta", right=c.w - 56) + 14
                continue
            face(c, 12, y, 36, k["asker"])
            if kind == "fwd":
                lines = wrap(c, text, 13, 230)
                h = 44 + 19 * len(lines) + 10
                c.rect(56, y, 256, h, other, radius=8)
                c.rect(66, y + 10, 3, h - 20, accent)
                c.text(78, y + 10, fit(c, ui(rng, k, ["转发自 {n}"], ["Forwarded from {n}"]).format(n=d[3]), 12, 220), 12, accent, "quote")
                for j, ln in enumerate(lines):
                    c.text(78, y + 32 + j * 19, ln, 13, fg, "quote")
                y += h + 14
            elif kind == "stall":  # last year's stall, photographed
                c.rect(56, y, 220, 150, (200, 214, 226), radius=8)
                c.rect(56, y + 40, 220, 110, (236, 230, 218))
                c.rect(76, y + 18, 180, 26, rng.choice([(150, 70, 110), (60, 100, 90), (170, 120, 60)]))
                c.rect(66, y + 96, 200, 54, (250, 250, 248))
                for j in range(7):
                    vial(c, 80 + j * 26, y + 62, 14, 36, rng.choice([(236, 214, 150), (214, 170, 110)]))
                y += 164
            elif kind == "voice":
                c.rect(56, y, 190, 40, other, radius=8)
                c.circle(66, y + 10, 20, accent)
                c.draw.polygon([(c.px(73), c.px(y + 14)), (c.px(73), c.px(y + 26)), (c.px(82), c.px(y + 20))], fill=(255, 255, 255))
                for j in range(18):  # the waveform
                    bh = 4 + abs(((j * 7) % 11) - 5) * 2.4
                    c.rect(94 + j * 6, y + 20 - bh / 2, 3, bh, mix(other, fg, 0.45))
                c.text(206, y + 12, '0:%02d"' % rng.randrange(18, 58), 11, grey, "time")
                y += 46
                lines = wrap(c, text, 14, 236)
                h = 30 + 20 * len(lines) + 8
                c.rect(56, y, 260, h, mix(other, accent, 0.08), radius=8)
                c.text(66, y + 8, ui(rng, k, ["转文字"], ["Transcript"]), 11, grey, "chrome", bold=True)
                for j, ln in enumerate(lines):
                    c.text(66, y + 28 + j * 20, ln, 14, fg, "body")
                y += h + 14
            else:
                y = bubble(c, 56, y, text, 14, 250, fg, other, "meta") + 14
        return y

    while draw(Canvas(c.w, 3000, 1, th["bg"], c.fonts_spec), items, 90) > c.h - 64 and items[0][1] != "voice":
        items.pop(0)
    draw(c, items, 90)
    c.rect(0, c.h - 52, c.w, 52, th["bar"])
    c.circle(12, c.h - 42, 30, mix(th["bar"], fg, 0.12))
    c.rect(52, c.h - 44, c.w - 110, 36, th["panel"], radius=18)
    c.text_right(c.w - 16, c.h - 36, "+", 18, grey, "chrome")
    return c, k["truth"]


def cx_group_enquiry(rng, scale, fonts):
    """The workshop's bookings admin open on a company's group enquiry: the enquiries listed down the left (each
    with its name and company), the chosen one's submitted form (name, company, contact details, group size, who
    to ask for on the day, and the message holding the request), who it is assigned to and a colleague's internal
    note; the signed-in member of staff at the top."""
    k = enquiry180(rng, *novel.item(rng, ENQUIRY180), no_size=0.1)
    c = Canvas(1320, 720, scale, (244, 243, 246), fonts)
    fg, grey, rule = (30, 30, 36), (108, 110, 118), (224, 224, 230)
    accent = rng.choice([(150, 70, 110), (40, 100, 160), (160, 110, 40)])
    white = (255, 255, 255)
    d = k["decoys"]
    studio = pick(rng, k, *STUDIO180)
    companies = list(pick(rng, k, [["澄川科技", "远帆律师事务所", "青禾建筑设计院", "鹿鸣文化传媒", "木樨里酒店"]],
                          [["Corviston Analytics", "Ferrisby & Dane LLP", "Halberd Architects", "Plumtree Media", "The Thimbleby Hotel"]]))
    rng.shuffle(companies)
    c.rect(0, 0, c.w, 56, white)
    c.rect(0, 56, c.w, 1, rule)
    c.rect(20, 14, 28, 28, accent, radius=14)
    c.text(60, 16, ui(rng, k, ["{s} · 预约后台"], ["{s} · bookings"]).format(s=studio), 16, fg, "chrome", bold=True)
    for i, tab in enumerate(ui(rng, k, [["课程", "预约", "团体咨询", "礼品卡"]], [["Classes", "Bookings", "Group enquiries", "Gift cards"]])):
        tx = 500 + i * 130
        c.text(tx, 19, tab, 14, accent if i == 2 else grey, "chrome", bold=i == 2)
        if i == 2:
            c.rect(tx, 53, c.width(tab, 14, True), 3, accent)
    face(c, c.w - 48, 12, 32, d[5])
    c.text_right(c.w - 58, 19, d[5], 13, fg, "meta")
    # the list
    lw = 340
    c.rect(0, 57, lw, c.h - 57, white)
    c.rect(lw, 57, 1, c.h - 57, rule)
    c.text(20, 74, ui(rng, k, ["团体咨询（{n}）"], ["Group enquiries ({n})"]).format(n=rng.randrange(6, 19)), 14, fg, "chrome", bold=True)
    people = [d[1], d[3]] + others180(rng, k, 2)
    chosen = rng.randrange(2)
    people.insert(chosen, k["asker"])
    stamps = ui(rng, k, [["今天 08:14", "昨天", "周一", "4月10日", "4月8日"]], [["Today 08:14", "Yesterday", "Mon", "10 Apr", "8 Apr"]])
    y = 106
    for i, who in enumerate(people):
        sel = who == k["asker"]
        if sel:
            c.rect(0, y, lw, 78, mix(white, accent, 0.1))
            c.rect(0, y, 4, 78, accent)
        c.text(20, y + 12, fit(c, who, 14, 200), 14, fg, "sender" if sel else "meta", bold=True)
        c.text_right(lw - 16, y + 13, stamps[i], 11, grey, "time")
        c.text(20, y + 34, fit(c, companies[i], 12, lw - 40), 12, grey, "meta")
        state = ui(rng, k, ["{n} 人 · 待回复"], ["{n} people · new"]) if sel or i < chosen else \
            ui(rng, k, ["{n} 人 · 已报价", "{n} 人 · 已确认"], ["{n} people · quoted", "{n} people · booked"])
        c.text(20, y + 52, fit(c, state.format(n=rng.randrange(8, 40)), 12, lw - 40), 12, grey, "meta")
        c.rect(0, y + 78, lw, 1, rule)
        y += 79
    company = companies[people.index(k["asker"])]
    # the form
    x, w = lw + 30, 600
    c.text(x, 76, ui(rng, k, ["咨询 #E-{n}"], ["Enquiry #E-{n}"]).format(n=rng.randrange(1000, 9999)), 20, fg, "meta", bold=True)
    chip(c, x + 200, 79, ui(rng, k, ["待回复"], ["New"]), 11, (120, 60, 0), (255, 224, 160), "chrome")
    c.text(x, 108, ui(rng, k, ["通过官网表单提交 · {t}"], ["Sent from the website form · {t}"]).format(t=stamps[chosen]), 12, grey,
           "time")
    local = "".join(ch for ch in k["asker"].lower() if ch.isascii() and ch.isalpha()) or "hr%d" % rng.randrange(10, 99)
    domain = {"澄川科技": "chengchuan.tech", "远帆律师事务所": "yuanfanlaw.cn", "青禾建筑设计院": "qinghe-ad.cn", "鹿鸣文化传媒": "luming-media.cn",
              "木樨里酒店": "muxili-hotel.cn",
              "Corviston Analytics": "corviston.io", "Ferrisby & Dane LLP": "ferrisbydane.co.uk", "Halberd Architects": "halberd.co.uk",
              "Plumtree Media": "plumtree.media", "The Thimbleby Hotel": "thimblebyhotel.co.uk"}[company]
    phone = "139 %04d %04d" % (rng.randrange(10000), rng.randrange(10000)) if not k["english"] else \
        "07%d %03d %04d" % (rng.randrange(10), rng.randrange(1000), rng.randrange(10000))
    rows = [(ui(rng, k, ["姓名"], ["Name"]), k["asker"], "sender"),
            (ui(rng, k, ["公司"], ["Company"]), company, "meta"),
            (ui(rng, k, ["邮箱"], ["Email"]), "%s@%s" % (local, domain), "meta"),
            (ui(rng, k, ["电话"], ["Phone"]), phone, "meta"),
            (ui(rng, k, ["人数"], ["Group size"]), str(rng.randrange(12, 40)), "meta"),
            (ui(rng, k, ["当天联系人"], ["Contact on the day"]), d[2], "meta"),
            (ui(rng, k, ["从哪里知道我们"], ["Heard of us via"]),
             pick(rng, k, ["朋友推荐", "小红书", "路过工作室"], ["A friend", "Instagram", "Walked past the studio"]), "meta")]
    note = pick(rng, k, ["你们好，我们部门想来做一次调香体验。\n", "您好，上次朋友推荐了你们的调香课。\n"],
                ["Hello, our team would like to come for a blending session.\n", "Hi, a friend recommended your blending class.\n"]) \
        + asked(rng, k, joined=rng.random() < 0.5)
    lines = wrap(c, note, 14, w - 76)
    c.rect(x, 136, w, 24 + 38 * len(rows) + 64 + 23 * len(lines) + 24, white, radius=8, outline=rule)
    y = face_rows(c, x + 24, 160, rows, (k["asker"], d[2]), 150, w - 200, fg, grey, step=38)
    c.rect(x + 24, y + 2, w - 48, 1, rule)
    y += 18
    c.text(x + 24, y, ui(rng, k, ["留言"], ["Message"]), 13, grey, "chrome")
    c.rect(x + 24, y + 26, w - 48, 24 + 23 * len(lines), (250, 250, 252), radius=6, outline=rule)
    yy = y + 38
    context = note.split("\n")[0]
    for ln in lines:
        c.text(x + 38, yy, ln, 14, fg, "meta" if ln in context else "body")
        yy += 23
    # assignment and internal notes
    sx = x + w + 24
    sw2 = c.w - sx - 24
    c.rect(sx, 136, sw2, 110, white, radius=8, outline=rule)
    c.text(sx + 18, 152, ui(rng, k, ["分配给"], ["Assigned to"]), 13, grey, "chrome")
    face(c, sx + 18, 184, 30, d[0])
    c.text(sx + 58, 190, fit(c, d[0], 14, sw2 - 80), 14, fg, "meta")
    c.rect(sx, 262, sw2, 220, white, radius=8, outline=rule)
    c.text(sx + 18, 278, ui(rng, k, ["内部备注"], ["Internal notes"]), 13, grey, "chrome")
    face(c, sx + 18, 308, 26, d[4])
    c.text(sx + 52, 312, fit(c, d[4], 13, sw2 - 70), 13, fg, "meta", bold=True)
    lines_at(c, sx + 18, 346, pick(rng, k, ["已回电确认人数，周末场地可以。", "报价单已发，等对方确认日期。"],
                                   ["Rang back to confirm numbers; the weekend room is free.", "Quote sent, waiting on their date."]),
             13, fg, "meta", sw2 - 36, 1.6)
    c.rect(sx, 498, sw2, 44, accent, radius=8)
    b = ui(rng, k, ["回复客户"], ["Reply to customer"])
    c.text(sx + (sw2 - c.width(b, 14)) / 2, 510, b, 14, white, "chrome")
    return c, k["truth"]


LOOKS180 = {name[3:]: f for name, f in globals().items() if name.startswith("cx_")}


if __name__ == "__main__":
    novel.main_of(LOOKS180, "novel180.")
