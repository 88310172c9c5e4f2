#!/usr/bin/python3 -B
"""A hundred-and-fifty-ninth group of screens, all from stonemasons and monument
carvers (the yard crew's group chat on a phone with a cemetery's location and
a photo of a finished headstone in it, the yard office's mail in a webmail
client forwarding a cemetery office's mail under the request, the yard's job
book open on a memorial job with its label and value rows and the stone's
elevation, a clipboard with the printed cutting list photographed on a granite
slab beside a pad page with the request written in pen, a carvers' community
thread page with its byline, votes and comments, a tablet's meeting notes with
the Monday yard meeting's transcript line by line, the yard's web shop open on
a customer's order, the drawing office's task board with one card open over
it), with names, deliverables, asks, sizes, deadlines, labels and chatter of
their own.

For evaluation only: these looks and this vocabulary are never trained or
tuned on, so the score on them is a check of how far the engine reads screens
it was not fitted to. Keep this file out of every training command; score
the set once.

  /usr/bin/python3 -B novel159.py --out DIR [--seed novel159] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel159.<look>", held out), so score.py reads the set
unchanged.
"""

import gen
import novel
from draw import Canvas
from novel import asked, capital, chip, dash, due, face, lines_at, lines_to, mix, pick, wrap
from novel5 import fit, ui
from novel16 import chat_end, chat_feed, face_rows, in_pen, named, pen_text, photographed
from novel130 import hide_under

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

COMMON159 = "欧向孟崔汤秦莫覃"
RARE159 = "岩封"
GIVEN159 = ["磐宁", "镌远", "嵩白", "磬和", "碧岑", "璞山", "砥平", "峰阳", "石秋", "砺青", "石安", "珉芳", "锲之"]
EN_FIRST159 = ["Orazio", "Lodovica", "Ilario", "Brunella", "Agnolo", "Pietrina", "Egidio", "Fiammetta"]
EN_LAST159 = ["Hewlett", "Slatter", "Chisnall", "Flintham", "Marbeck", "Portlock", "Stoneham", "Sandham", "Ketton", "Rockliffe"]
PINYIN159 = ["Ou Panning", "Xiang Juanyuan", "Meng Songbai", "Cui Bicen", "Tang Pushan", "Qin Fengyang"]

ASKS159 = ["石材厂这边想请设计出个{d}", "{d}想劳烦设计部动动笔", "麻烦设计给刻字组画一版{d}", "厂里商量着要一个{d}，劳驾设计费心"]
EN_ASKS159 = ["Could design letter us out a {d}?", "The yard is in need of a {d}", "Might design find time to set out a {d}?",
              "The carving shop has its heart set on a {d}"]
# stones are measured as cut, plaques and tags small, the yard's signs and hoardings large, leaflets as pages, posts in pixels
STONE159 = ([("宽915 高610毫米", "915mm×610mm"), ("66×48厘米", "66cm×48cm"), ("1070×760mm", "1070mm×760mm"),
             ("宽1.75米 高0.55米", "1.75m×0.55m")],
            [("915 x 610 mm", "915mm×610mm"), ("66 by 48 cm", "66cm×48cm"), ("1070 x 760 mm", "1070mm×760mm"),
             ("1.75 m across, 0.55 m high", "1.75m×0.55m")])
PLAQUE159 = ([("305×205毫米", "305mm×205mm"), ("A6 卡片 单面", "A6"), ("94×54mm", "94mm×54mm"), ("17×12厘米", "17cm×12cm")],
             [("305 x 205 mm", "305mm×205mm"), ("A6, single card", "A6"), ("94 by 54 mm", "94mm×54mm")])
BANNER159 = ([("宽5.4米 高1.2米", "5.4m×1.2m"), ("250×125厘米", "250cm×125cm"), ("3660×1830mm", "3660mm×1830mm"), ("A0 竖贴", "A0")],
             [("5.4 m by 1.2 m", "5.4m×1.2m"), ("250 x 125 cm", "250cm×125cm"), ("3660 x 1830 mm", "3660mm×1830mm"),
              ("A0, up on the wall", "A0")])
PAGE159 = ([("A4 三折 双面印", "A4"), ("250×250毫米 方册", "250mm×250mm"), ("A5 骑马钉 28页", "A5")],
           [("A4, in three leaves", "A4"), ("250 x 250 mm, square", "250mm×250mm"), ("A5, stapled, 28pp", "A5")])
SCREEN159 = ([("1188*1540 竖图", "1188×1540"), ("1640*924 横图", "1640×924"), ("1296*1296", "1296×1296")],
             [("1188 x 1540 px", "1188×1540"), ("1640 by 924, landscape", "1640×924"), ("1296 x 1296, square", "1296×1296")])
# what each look's asker is most likely to want, each with the sizes it is measured in
CHAT159 = [(("清明前墓碑翻新优惠海报", "墓碑翻新优惠"), ("headstone cleaning and re-gilding offer", "re-gilding offer"), [BANNER159, SCREEN159]),
           (("石材展厅开放日海报", "展厅开放日"), ("showroom open days poster", "showroom open days"), [BANNER159, SCREEN159]),
           (("学徒石匠招募图", "学徒石匠"), ("apprentice mason wanted post", "apprentice mason"), [SCREEN159])]
MAIL159 = [(("墓园新规告示牌", "墓园新规"), ("churchyard rules notice board", "churchyard rules"), [BANNER159]),
           (("墓区代刻字价目表", "代刻字价目"), ("re-lettering price list", "re-lettering price list"), [PAGE159]),
           (("纪念碑揭幕请柬", "揭幕请柬"), ("memorial unveiling invitation", "unveiling invitation"), [PLAQUE159, SCREEN159])]
RECORD159 = [(("碑文排版小样", "碑文排版"), ("inscription layout proof", "inscription layout"), [STONE159]),
             (("喷砂刻字模板", "喷砂刻字"), ("sandblast lettering stencil", "lettering stencil"), [STONE159]),
             (("碑面纹样线稿", "纹样线稿"), ("headstone border motif drawing", "border motif"), [STONE159])]
CLIP159 = [(("石材样品标签", "样品标签"), ("set of stone sample tags", "sample tags"), [PLAQUE159]),
           (("车间粉尘防护须知牌", "粉尘防护"), ("workshop dust mask sign", "dust mask sign"), [BANNER159, PLAQUE159]),
           (("吊装作业警示牌", "吊装作业"), ("crane lift warning sign", "crane lift warning"), [BANNER159])]
FORUM159 = [(("石雕技艺展海报", "石雕技艺展"), ("stone carving festival poster", "carving festival"), [BANNER159, SCREEN159]),
            (("刻字工坊报名页头图", "刻字工坊"), ("letter cutting course banner", "letter cutting course"), [SCREEN159]),
            (("行会会员证", "行会会员证"), ("guild membership card", "guild membership card"), [PLAQUE159])]
TALK159 = [(("石材样册封面", "石材样册"), ("stone samples catalogue cover", "samples catalogue"), [PAGE159]),
           (("安碑服务说明单", "安碑服务"), ("fixing service leaflet", "fixing service"), [PAGE159, PLAQUE159]),
           (("展厅落地窗贴", "落地窗贴"), ("showroom frontage lettering", "frontage lettering"), [BANNER159])]
ORDER159 = [(("石板门牌刻字稿", "石板门牌"), ("slate house sign layout", "slate house sign"), [PLAQUE159, STONE159]),
            (("公园长凳纪念石牌", "长凳纪念石牌"), ("memorial bench stone tablet", "bench stone tablet"), [PLAQUE159]),
            (("花园纪念石刻字稿", "花园纪念石"), ("garden memorial rock lettering", "memorial rock"), [STONE159])]
BOARD159 = [(("古建修复围挡画面", "修复围挡"), ("restoration hoarding panels", "hoarding panels"), [BANNER159]),
            (("纪念碑姓名板排版", "姓名板"), ("war memorial names panel", "names panel"), [STONE159]),
            (("奠基石铭文", "奠基石"), ("foundation stone inscription", "foundation stone"), [STONE159])]

SIZE_FORMS159 = ["尺寸照{s}出", "规格就是{s}", "画面做足{s}"]
EN_SIZE_FORMS159 = ["made up at {s}", "to be {s}", "set at {s}"]
DEADLINES159 = [("寒食节前", "寒食节"), ("4月2日下午三点前", "4月2日下午三点"), ("落成典礼前", "落成典礼"),
                ("石料进厂前", "石料进厂"), ("下周四安碑前", "下周四安碑"), ("中元节前", "中元节")]
EN_DEADLINES159 = [("before the memorial is blessed", "memorial is blessed"), ("by 3pm on the 2nd", "3pm on the 2nd"),
                   ("before the granite is delivered", "granite is delivered"), ("by Thursday's fixing", "Thursday's fixing"),
                   ("before Remembrance Sunday", "Remembrance Sunday")]
DEADLINE_FORMS159 = ["{t}交到厂里", "{t}务必画好", "{t}让我们看到稿子"]
EN_DEADLINE_FORMS159 = ["on my bench {t}", "{t}, chisels permitting", "drawn and checked {t}"]
CHATTER159 = ["二号切石机的锯片该换了", "叉车钥匙谁揣走了", "山西黑那批荒料到港了", "刻字间的吸尘器又堵了", "描金用的金箔只剩半本"]
EN_CHATTER159 = ["Blade on the bridge saw wants changing", "Who's walked off with the forklift key?",
                 "The Portland blocks are at the docks", "Dust extractor in the letter room is blocked again"]
ACKS159 = ["好，把碑位照片发我", "收到，明天给小样", "行，我拿去年那块的字体改", "没问题，碑文最后谁核对？"]
EN_ACKS159 = ["Sure, send me a photo of the plot", "Proof on your desk tomorrow", "I'll adapt the lettering from last year's one",
              "No problem, who's proofing the wording?"]


person159 = novel.person_of(EN_FIRST159, EN_LAST159, PINYIN159, ["Ou", "Meng", "Tang"], RARE159, COMMON159, GIVEN159,
                            rare_share=0.02)


WORDS159 = dict(person=person159, asks=(ASKS159, EN_ASKS159), deadlines=(DEADLINES159, EN_DEADLINES159),
                size_forms=(SIZE_FORMS159, EN_SIZE_FORMS159), deadline_forms=(DEADLINE_FORMS159, EN_DEADLINE_FORMS159),
                mend=novel.as_written)


content159 = novel.content_of(WORDS159, EN_FIRST159, EN_LAST159)
# a customer of the yard's web shop asks as a customer does, not as one of the yard, and by days of her own
CUSTOMER_ASKS159 = ["想请你们的设计师帮我出个{d}", "{d}能否先请设计出个稿给我看看", "麻烦设计师帮忙画一版{d}"]
EN_CUSTOMER_ASKS159 = ["Could your designer draw up a {d} for me?", "I'd love to see a {d} from your designer before it's cut",
                       "Please could your design people do me a {d}?"]
CUSTOMER_DEADLINE_FORMS159 = ["{t}能看到稿子就好", "{t}请让我过目", "希望{t}能定下来"]
EN_CUSTOMER_DEADLINE_FORMS159 = ["{t}, so I can show the family", "to look over {t}", "ideally {t}"]
customer159 = novel.content_of(dict(WORDS159, asks=(CUSTOMER_ASKS159, EN_CUSTOMER_ASKS159),
                                    deadlines=([t for t in DEADLINES159 if t[1] not in ("落成典礼", "石料进厂")],
                                               [t for t in EN_DEADLINES159 if t[1] != "granite is delivered"]),
                                    deadline_forms=(CUSTOMER_DEADLINE_FORMS159, EN_CUSTOMER_DEADLINE_FORMS159)),
                               EN_FIRST159, EN_LAST159)


def when159(rng, k):
    return ui(rng, k, ["刚刚", "12分钟前", "07:26", "昨天 17:55"], ["just now", "12 min ago", "7:26 AM", "Yesterday 5:55 PM"])


def others159(rng, k, n):
    """n more people of the screen (masons, families, customers) who are neither the asker nor a decoy, nor share
    a first name with one of them: "Agnolo" beside "Agnolo Rockliffe" would leave a reader guessing."""
    out = []
    while len(out) < n:
        who = person159(rng, k["english"])
        if who.split()[0] not in [name.split()[0] for name in [k["asker"]] + k["decoys"] + out]:
            out.append(who)
    return out


HAND159 = ("/usr/share/fonts/opentype/noto/NotoSerifCJK-Medium.ttc", 2, "/usr/share/fonts/opentype/noto/NotoSerifCJK-Medium.ttc", 2)
YARDS159 = (["青峰石材厂", "磐安石艺", "北山碑刻工坊"], ["Chalkpit Lane Stoneworks", "Old Quarry Memorials", "Ashlar & Vine Masons"])
DOMAINS159 = {"青峰石材厂": "qingfeng-stone.cn", "磐安石艺": "pananshiyi.cn", "北山碑刻工坊": "beishan-beike.cn",
              "Chalkpit Lane Stoneworks": "chalkpitlane.co.uk", "Old Quarry Memorials": "oldquarrymemorials.co.uk",
              "Ashlar & Vine Masons": "ashlarandvine.co.uk"}
CEMETERIES159 = (["东山公墓", "松岗陵园", "西郊墓园"], ["Holloway Road cemetery", "Brockhurst Lane cemetery", "St Wendreda's churchyard"])
STONES159 = (["山西黑", "芝麻灰", "汉白玉", "印度红", "威尔士板岩"], ["Nero Impala", "Cornish granite", "Carrara marble", "Balmoral red",
                                                        "Welsh slate"])
# what a cemetery office wrote, for each of the forwarded mail's deliverables: (subject, text) in Chinese and in English
OFFICE_MAIL159 = [(("关于新立墓碑规格及安装预约的通知", "各合作石材厂：自6月1日起，本园新立墓碑高度不得超过1.2米，碑面不得镶嵌瓷像，安装须提前三个工作日预约。"
                    "请转告各位客户，谢谢配合。"),
                   ("New rules for memorials from 1 June", "Dear masons, from 1 June new headstones in the churchyard may be no "
                    "taller than 1.2 m, with no photo plaques, and every fixing must be booked three working days ahead. "
                    "Please pass this on to your customers.")),
                  (("老碑补字描金价格", "您好，墓区里不少老碑字迹脱落，家属常来管理处打听补字、描金的价钱。能否请贵厂出一份价目，"
                    "我们放在接待处供家属取阅。"),
                   ("Re-cutting prices for families", "Hello, a good many of the older stones here have lost their lettering "
                    "and families keep asking at the lodge what re-cutting and gilding would cost. Could you let us have "
                    "your prices to keep on the counter?")),
                  (("纪念碑修复完工及揭幕安排", "您好，园内纪念碑的修复已近尾声，揭幕暂定9月20日上午十点，区里会来人出席。"
                    "届时需向来宾发出邀请，名单稍后发您。"),
                   ("The memorial's unveiling", "Good afternoon, the restoration of the war memorial is nearly finished. "
                    "We've pencilled in the unveiling for 10am on Saturday 20 September and the mayor hopes to attend. "
                    "Guests will need inviting; I'll send the list separately."))]
OFFICE_DOMAINS159 = {"东山公墓": "dongshan-gongmu.cn", "松岗陵园": "songgang-ly.cn", "西郊墓园": "xijiao-muyuan.cn",
                     "Holloway Road cemetery": "hollowayroad-cemetery.org.uk", "Brockhurst Lane cemetery": "brockhurstlane.org.uk",
                     "St Wendreda's churchyard": "stwendredas.org.uk"}
# the stone's own colour as a photo shows it: black granite, grey granite, white marble, red granite, slate
SHADES159 = [(38, 38, 42), (150, 150, 152), (232, 230, 224), (140, 72, 62), (72, 80, 92)]


# ---------------------------------------------------------------- what the trade's pictures are drawn with

def headstone(c, rng, x, y, w, h, shade, lines=4, gilt=(212, 176, 88)):
    """A headstone's face on its base: a slab with a rounded head, flecked as granite is, and its lettering as
    bars of gilt (or of dark cut where the stone is pale), centred as a mason sets it out."""
    base = mix(shade, (0, 0, 0), 0.25)
    c.rect(x - w * 0.1, y + h - h * 0.1, w * 1.2, h * 0.14, base, radius=2)
    c.rect(x, y, w, h * 0.92, shade, radius=w * 0.32)
    c.rect(x, y + h * 0.45, w, h * 0.47, shade)
    for _ in range(int(w * h / 120)):
        c.circle(x + rng.uniform(2, w - 4), y + rng.uniform(w * 0.3, h * 0.88), rng.uniform(0.8, 2),
                 mix(shade, rng.choice([(0, 0, 0), (255, 255, 255)]), rng.uniform(0.1, 0.3)))
    if not lines:
        return
    ink = gilt if sum(shade) < 400 else mix(shade, (0, 0, 0), 0.55)
    top = y + h * 0.26
    step = h * 0.58 / lines
    for j in range(lines):
        lw = w * (0.62 if j == 1 else rng.uniform(0.3, 0.52))
        c.rect(x + (w - lw) / 2, top + j * step, lw, max(2, step * 0.3), ink)


def chisel(c, x, y, length, steel=(150, 154, 160), wood=(150, 100, 60)):
    """A mason's chisel lying flat: the steel blade and its mushroomed head, drawn along x."""
    c.rect(x, y, length * 0.72, 9, steel, radius=2)
    c.rect(x + length * 0.72, y - 3, length * 0.28, 15, wood, radius=4)
    c.rect(x - 8, y + 1, 10, 7, mix(steel, (255, 255, 255), 0.3))


# ---------------------------------------------------------------- looks

def cx_yard_chat(rng, scale, fonts):
    """The yard crew's group chat on a phone: the foreman @-mentioning a fixer about a base to measure, the office
    sharing a cemetery's location, chatter, then the asker (her name over her bubbles), now and then with a photo of
    a finished headstone, and the request; a carver answers quoting her; the phone's owner writes on the right,
    unnamed. The oldest messages scroll away when the request would not fit."""
    k = content159(rng, *novel.item(rng, CHAT159))
    _, th = gen.theme(rng)
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey = th["text"], th["grey"]
    d = k["decoys"]
    yard = pick(rng, k, *YARDS159)
    cemetery = pick(rng, k, *CEMETERIES159)
    gen.status_bar(c, th, rng)
    title = ui(rng, k, ["{y}·车间群(%d)"], ["{y} yard (%d)"]).format(y=yard) % rng.randrange(12, 36)
    gen.title_bar(c, th, rng, 28, fit(c, title, 18, 270), "chrome")
    pieces = asked(rng, k, joined=rng.random() < 0.5).split("\n")
    shade = rng.choice(SHADES159)
    way = pick(rng, k, ["南门进，第三排左手边", "停车场东侧小路进去"],
               ["in by the south gate, third row on the left", "path from the east side of the car park"])
    items = [("time", ui(rng, k, ["周一 07:12"], ["Mon 7:12 AM"]), "time"),
             (d[1], "@%s %s" % (d[2], pick(rng, k, ["明早去{g}量基座，卷尺和水平尺带上", "{g}那块旧碑下午拉回来翻新"],
                                            ["measuring up the base at {g} first thing, bring the tape and the level",
                                             "the old stone from {g} comes back this afternoon for re-cutting"]).format(g=cemetery)),
              "meta"),
             (d[4], "pin", "meta"),
             (d[2], pick(rng, k, CHATTER159, EN_CHATTER159), "meta"),
             ("time", when159(rng, k), "time")]
    if rng.random() < 0.6:
        items.append((k["asker"], "photo", "meta"))
    items.append((k["asker"], pick(rng, k, ["上回的图是拿手机随手拍的，看着不够体面", "隔壁几家石材厂的宣传都换新了"],
                                   ["Last time we made do with a phone snap, it didn't do the work justice",
                                    "The other yards round here have all smartened up"]), "meta"))
    items += [(k["asker"], p, "body") for p in pieces]
    items.append((d[3], ui(rng, k, ["「{n}：{q}」\n"], ["\"{n}: {q}\"\n"]).format(n=k["asker"], q=fit(c, pieces[0], 11, 150))
                  + pick(rng, k, ACKS159, EN_ACKS159), "quote"))
    items.append(("me", pick(rng, k, ["我来弄，周三给大家看", "行，今晚先排个版"], ["I'll take it, you'll see it Wednesday",
                                                                  "Leave it with me tonight"]), "meta"))

    def photo(c, name, text, role, y):
        c.rect(56, y, 200, 150, (118, 150, 96), radius=6)  # the stone photographed where it stands, on the grass
        c.rect(56, y, 200, 64, (196, 212, 226), radius=6)
        headstone(c, rng, 106, y + 26, 100, 112, shade)
        return y + 162

    def pin(c, name, text, role, y):
        w = 250
        c.rect(56, y, w, 172, th["other"], radius=8)
        c.rect(56, y, w, 104, (226, 232, 218), radius=8)
        for i in range(3):  # the roads on the map
            c.rect(56, y + 22 + i * 30, w, 6, (250, 250, 246))
        c.rect(150, y, 8, 104, (250, 250, 246))
        c.rect(176, y + 34, 70, 46, (196, 216, 184), radius=4)
        c.circle(196, y + 38, 20, (220, 60, 50))
        c.circle(202, y + 44, 8, (255, 255, 255))
        c.text(68, y + 114, fit(c, cemetery, 14, w - 24), 14, fg, "meta", bold=True)
        c.text(68, y + 138, fit(c, way, 12, w - 24), 12, grey, "meta")
        return y + 184

    def feed(c, items, y):
        return chat_feed(c, items, y, th, d[0], k["asker"], special={"photo": photo, "pin": pin})

    chat_end(c, rng, k, th, feed, items)
    return c, k["truth"]


def cx_forward_mail(rng, scale, fonts):
    """The yard office's mail in a webmail client, one message open: the subject ("Fwd: ..."), the From row (the
    asker, at the yard's address), To (the designer, signed in) and Cc, her request over her signature, and under
    it the cemetery office's mail she forwards, with its own From, date and To rows and its dates and heights, and
    its attachments. Folders down the left; the reply buttons at the foot."""
    i = rng.randrange(len(MAIL159))
    k = content159(rng, *novel.item(rng, MAIL159[i:i + 1]), no_size=0.1)
    c = Canvas(1120, 800, scale, (255, 255, 255), fonts)
    fg, grey, rule = (32, 34, 40), (110, 114, 124), (226, 228, 232)
    accent = rng.choice([(11, 87, 208), (190, 50, 40), (30, 120, 90)])
    d = k["decoys"]
    me = d[0]
    yard = pick(rng, k, *YARDS159)
    cemetery = pick(rng, k, *CEMETERIES159)
    clerk = d[3]
    c.rect(0, 0, c.w, 60, (246, 248, 252))
    c.text(24, 18, ui(rng, k, ["邮箱"], ["Mail"]), 19, fg, "chrome", bold=True)
    c.rect(220, 12, 480, 36, (233, 238, 246), radius=18)
    c.text(248, 21, ui(rng, k, ["搜索邮件"], ["Search mail"]), 13, grey, "chrome")
    face(c, c.w - 50, 14, 32, me)
    c.text_right(c.w - 60, 21, me, 13, grey, "meta")
    c.rect(0, 60, 200, c.h - 60, (246, 248, 252))
    c.rect(16, 76, 140, 44, mix((255, 255, 255), accent, 0.16), radius=14)
    c.text(40, 88, ui(rng, k, ["写邮件"], ["Compose"]), 14, fg, "chrome", bold=True)
    for j, f in enumerate(ui(rng, k, [["收件箱  %d", "星标邮件", "已发送", "草稿", "墓园往来", "报价单"]],
                              [["Inbox  %d", "Starred", "Sent", "Drafts", "Cemeteries", "Quotes"]])):
        if j == 0:
            c.rect(0, 136, 192, 32, mix((255, 255, 255), accent, 0.2), radius=16)
        c.text(30, 142 + j * 38, f.replace("%d", str(rng.randrange(4, 40))), 14, fg, "chrome", bold=j == 0)
    x = 232
    w = c.w - x - 40
    subject_zh, text_zh = OFFICE_MAIL159[i][0]
    subject_en, text_en = OFFICE_MAIL159[i][1]
    subject = pick(rng, k, [subject_zh], [subject_en])
    c.text(x, 80, fit(c, ui(rng, k, ["转发：{s}"], ["Fwd: {s}"]).format(s=subject), 20, w - 120), 20, fg, "meta")
    chip(c, x + w - 90, 84, ui(rng, k, ["收件箱"], ["Inbox"]), 11, grey, (236, 238, 242), "chrome")
    y = 130
    face(c, x, y, 40, k["asker"])
    labels = ui(rng, k, [("发件人", "收件人", "抄送")], [("From", "To", "Cc")])
    lab = max(c.width(label, 12) for label in labels) + 14
    mail = "%s@%s" % (pick(rng, k, ["xiaoshou", "bangongshi"], ["office", "enquiries"]), DOMAINS159[yard])
    c.text(x + 52, y, labels[0], 12, grey, "chrome")
    c.text(x + 52 + lab, y - 1, k["asker"], 14, fg, "sender", bold=True)
    c.text(x + 58 + lab + c.width(k["asker"], 14, True), y, "<%s>" % mail, 12, grey, "meta")
    c.text(x + 52, y + 22, labels[1], 12, grey, "chrome")
    c.text(x + 52 + lab, y + 22, me, 12, fg, "meta")
    c.text(x + 52, y + 42, labels[2], 12, grey, "chrome")
    c.text(x + 52 + lab, y + 42, d[1], 12, fg, "meta")
    c.text_right(x + w, y, ui(rng, k, ["5月12日 周一 08:41"], ["Mon 12 May, 08:41"]), 12, grey, "time")
    y += 80
    c.rect(x, y, w, 1, rule)
    y += 20
    y = lines_at(c, x, y, pick(rng, k, ["{n}，早：", "{n}，你好："], ["Morning {n},", "Hi {n},"]).format(n=me), 14, fg, "meta", w) + 4
    context = pick(rng, k, ["{g}管理处来信了（原文在下面），客户肯定会来问。", "转一下{g}那边的邮件，下面是原文。"],
                   ["{g} office have written (their mail is below) and customers are bound to ask.",
                    "Forwarding the note from {g}, original underneath."]).format(g=cemetery)
    y = lines_at(c, x, y, context, 14, fg, "meta", w, 1.6) + 4
    y = lines_at(c, x, y, asked(rng, k, joined=rng.random() < 0.6), 14, fg, "body", w, 1.6) + 10
    y = lines_at(c, x, y, pick(rng, k, ["辛苦！"], ["Thanks,"]), 14, fg, "meta", w) + 2
    c.text(x, y, k["asker"], 14, fg, "sender", bold=True)
    c.text(x, y + 22, ui(rng, k, ["{y} · 业务部"], ["Office manager · {y}"]).format(y=yard), 12, grey, "meta")
    c.text(x, y + 40, pick(rng, k, ["电话 0571-8820 %04d"], ["Tel 01632 96%04d"]) % rng.randrange(10000), 12, grey, "meta")
    y += 80
    # the forwarded mail
    office = "%s@%s" % (pick(rng, k, ["guanlichu", "bangong"], ["office", "clerk"]), OFFICE_DOMAINS159[cemetery])
    head = [ui(rng, k, ["---------- 转发的邮件 ----------"], ["---------- Forwarded message ---------"]),
            ui(rng, k, ["发件人：{n} <{m}>"], ["From: {n} <{m}>"]).format(n=clerk, m=office),
            ui(rng, k, ["日期：2025年5月9日 周五 16:20"], ["Date: Fri, 9 May 2025 at 16:20"]),
            ui(rng, k, ["主题：{s}"], ["Subject: {s}"]).format(s=subject),
            ui(rng, k, ["收件人：{n} <{m}>"], ["To: {n} <{m}>"]).format(n=k["asker"], m=mail)]
    bottom = c.h - 80
    for line in head:
        y = lines_to(c, x, y, line, 12, grey, "quote", w, bottom, 1.6)
    y += 10
    y = lines_to(c, x, y, pick(rng, k, [text_zh], [text_en]), 13, grey, "quote", w, bottom, 1.65) + 6
    y = lines_to(c, x, y, "%s · %s" % (clerk, pick(rng, k, ["{g}管理处"], ["{g} office"]).format(g=cemetery)), 13, grey, "quote", w,
                 bottom)
    # the forwarded mail's attachments, then the reply buttons at the foot
    y += 14
    ax = x
    for f in pick(rng, k, [["碑位照片.jpg", "{g}平面图.pdf"]], [["plot-photo.jpg", "{g} plan.pdf"]]):
        name = f.format(g=cemetery)
        aw = c.width(name, 12) + 60
        if y + 40 < bottom:
            c.rect(ax, y, aw, 40, (248, 249, 251), radius=6, outline=rule)
            c.rect(ax + 12, y + 10, 18, 20, (219, 68, 55) if name.endswith("pdf") else (66, 133, 244), radius=3)
            c.text(ax + 40, y + 12, name, 12, fg, "meta")
        ax += aw + 12
    bx = x
    for label in ui(rng, k, [["回复", "全部回复", "转发"]], [["Reply", "Reply all", "Forward"]]):
        bw = c.width(label, 13) + 40
        c.rect(bx, c.h - 58, bw, 36, (255, 255, 255), radius=18, outline=(200, 204, 212))
        c.text(bx + 20, c.h - 49, label, 13, fg, "chrome")
        bx += bw + 12
    return c, k["truth"]


def cx_job_record(rng, scale, fonts):
    """The yard's job book open on a design request: label and value rows (requested by the asker, the family it is
    for, the cemetery, the stone, the letter cutter, the fixer, the size and the date needed), the notes for design
    with the request; the stone's elevation on the right with the inscription set out (another name, the one it
    remembers), and the activity under it; the signed-in user at the top."""
    k = content159(rng, *novel.item(rng, RECORD159), no_size=0.1, no_deadline=0.1)
    c = Canvas(1300, 740, scale, (240, 241, 243), fonts)
    fg, grey, rule = (30, 32, 38), (112, 116, 126), (222, 224, 228)
    accent = rng.choice([(80, 86, 98), (120, 80, 50), (40, 90, 110)])
    d = k["decoys"]
    me = d[5]
    c.rect(0, 0, 210, c.h, mix(accent, (0, 0, 0), 0.35))
    c.text(22, 20, ui(rng, k, ["碑刻订单系统"], ["Mason's Job Book"]), 17, (255, 255, 255), "chrome", bold=True)
    for j, m in enumerate(ui(rng, k, [["工作台", "订单", "设计申请", "石料库存", "安装排期", "客户", "报表"]],
                             [["Dashboard", "Jobs", "Design requests", "Stone stock", "Fixing diary", "Customers", "Reports"]])):
        if j == 2:
            c.rect(0, 72 + j * 44, 210, 40, mix(accent, (0, 0, 0), 0.1))
        c.text(26, 82 + j * 44, m, 13, (234, 236, 240), "chrome", bold=j == 2)
    c.rect(210, 0, c.w - 210, 56, (255, 255, 255))
    c.rect(210, 56, c.w - 210, 1, rule)
    no = "DR-%04d" % rng.randrange(120, 3000)
    c.text(234, 19, ui(rng, k, ["设计申请 / {n}"], ["Design requests / {n}"]).format(n=no), 13, grey, "chrome")
    face(c, c.w - 46, 12, 32, me)
    c.text_right(c.w - 56, 19, me, 13, fg, "meta")
    px, pw = 234, 640
    c.rect(px, 76, pw, c.h - 96, (255, 255, 255), radius=6, outline=rule)
    c.text(px + 24, 96, no, 19, fg, "meta", bold=True)
    chip(c, px + 36 + c.width(no, 19, True), 99, ui(rng, k, ["待出稿"], ["Awaiting drawing"]), 12, (255, 255, 255), accent, "chrome")
    c.text(px + 24, 132, fit(c, capital(k["deliverable"]), 16, pw - 48), 16, fg, "meta")
    c.rect(px + 24, 164, pw - 48, 1, rule)
    cemetery = pick(rng, k, *CEMETERIES159)
    stone = rng.randrange(len(STONES159[0]))
    rows = [(ui(rng, k, ["申请人"], ["Requested by"]), k["asker"], "sender"),
            (ui(rng, k, ["客户"], ["Client"]), d[2], "meta"),
            (ui(rng, k, ["墓园"], ["Cemetery"]), cemetery, "meta"),
            (ui(rng, k, ["石料"], ["Stone"]), pick(rng, k, [STONES159[0][stone]], [STONES159[1][stone]]), "meta"),
            (ui(rng, k, ["刻字师"], ["Letter cutter"]), d[0], "meta"),
            (ui(rng, k, ["安装"], ["Fixer"]), d[1], "meta"),
            (ui(rng, k, ["成品尺寸"], ["Size"]), dash(k["size_text"]), "body"),
            (ui(rng, k, ["需要日期"], ["Needed by"]), dash(due(k)), "body")]
    lab = 130
    y = face_rows(c, px + 24, 182, rows, (k["asker"], d[0], d[1], d[2]), lab, pw - lab - 60, fg, grey, step=36)
    c.rect(px + 24, y + 4, pw - 48, 1, rule)
    y += 20
    c.text(px + 24, y, ui(rng, k, ["设计说明"], ["Notes for design"]), 14, grey, "chrome")
    text = asked(rng, k, size=False, deadline=False)
    if rng.random() < 0.5:
        text = pick(rng, k, ["家属希望字体和旁边{n}的那块碑一致。\n"], ["The family would like the lettering to match {n}'s stone "
                                                                  "next to it.\n"]).format(n=others159(rng, k, 1)[0]) + text
    c.rect(px + 24, y + 26, pw - 48, 130, (250, 250, 251), radius=4, outline=rule)
    lines_at(c, px + 38, y + 38, text, 14, fg, "body", pw - 76, 1.6)
    y += 172
    c.text(px + 24, y, ui(rng, k, ["附件：碑位照片.jpg（2.1MB）  旧碑拓字.pdf"], ["Attachments: plot-photo.jpg (2.1 MB)  old-lettering.pdf"]),
           12, accent, "meta")
    # the elevation, with the inscription as the family gave it
    sx = px + pw + 20
    sw = c.w - sx - 24
    c.rect(sx, 76, sw, 350, (255, 255, 255), radius=6, outline=rule)
    c.text(sx + 18, 92, ui(rng, k, ["碑型示意（不按比例）"], ["Elevation (not to scale)"]), 14, fg, "chrome", bold=True)
    shade = SHADES159[stone]
    gx, gw, gh = sx + (sw - 210) / 2, 210, 260
    c.rect(sx + 1, 124, sw - 2, 296, (246, 246, 244))
    headstone(c, rng, gx, 140, gw, gh, shade, lines=0)
    ink = (212, 176, 88) if sum(shade) < 400 else mix(shade, (0, 0, 0), 0.6)
    remembered = others159(rng, k, 1)[0]
    words = [pick(rng, k, ["永远怀念"], ["In loving memory of"]), remembered, "%d – %d" % (rng.randrange(1928, 1950), rng.randrange(2019, 2025)),
             pick(rng, k, ["子孙敬立"], ["Forever in our hearts"])]
    for j, line in enumerate(words):
        size = 15 if j == 1 else 11
        line = fit(c, line, size, gw - 30)
        c.text(gx + (gw - c.width(line, size)) / 2, 208 + j * 32, line, size, ink, "meta")
    # the activity
    c.rect(sx, 442, sw, c.h - 462, (255, 255, 255), radius=6, outline=rule)
    c.text(sx + 18, 458, ui(rng, k, ["动态"], ["Activity"]), 14, fg, "chrome", bold=True)
    log = [(me, ui(rng, k, ["把状态改为 待出稿"], ["set the status to Awaiting drawing"]), ui(rng, k, ["今天 08:05"], ["Today 08:05"])),
           (d[3], ui(rng, k, ["评论："], ["commented: "]) + pick(rng, k, ["基座是老的，尺寸上周量过了", "家属周五下午来厂里看样"],
                                                                    ["the base is the old one, measured last week",
                                                                     "the family are in on Friday afternoon to see samples"]),
            ui(rng, k, ["今天 07:51"], ["Today 07:51"])),
           (d[0], ui(rng, k, ["上传了 碑位照片.jpg"], ["uploaded plot-photo.jpg"]), ui(rng, k, ["昨天 16:48"], ["Yesterday 16:48"])),
           (k["asker"], ui(rng, k, ["创建了这条申请"], ["opened this request"]), ui(rng, k, ["昨天 16:30"], ["Yesterday 16:30"]))]
    y = 492
    for who, what, when in log:
        face(c, sx + 18, y, 24, who)
        yy = lines_at(c, sx + 52, y + 2, "%s %s" % (who, what), 12, fg, "meta", sw - 70)
        c.text(sx + 52, yy, when, 11, grey, "time")
        y = yy + 26
    return c, k["truth"]


def cx_clipboard_photo(rng, scale, fonts):
    """The workshop's clipboard photographed where it lies on a granite slab: the printed cutting list (job, stone,
    sawn size, the mason on each) checked and initialled by the foreman, and beside it a page off a yellow pad with
    the request written in pen to the designer and signed by the asker under it; a chisel and the stone's dust."""
    k = content159(rng, *novel.item(rng, CLIP159), no_size=0.15)
    slab = rng.choice([(124, 124, 128), (96, 88, 86), (150, 146, 140)])
    c = Canvas(1040, 800, scale, slab, fonts)
    d = k["decoys"]
    for _ in range(900):  # the granite's grain
        c.circle(rng.uniform(0, 1040), rng.uniform(0, 800), rng.uniform(1.5, 4),
                 mix(slab, rng.choice([(0, 0, 0), (255, 255, 255), (120, 60, 50)]), rng.uniform(0.15, 0.45)))
    ink = (36, 36, 40)
    yard = pick(rng, k, *YARDS159)
    # the clipboard and its printed sheet
    bx, by, bw, bh = 40, 40, 510, 720
    c.rect(bx + 6, by + 8, bw, bh, mix(slab, (0, 0, 0), 0.45), radius=10)
    c.rect(bx, by, bw, bh, (168, 124, 78), radius=10)
    px, py, pw, ph = bx + 22, by + 50, bw - 44, bh - 70
    c.rect(px, py, pw, ph, (250, 250, 247))
    c.rect(bx + bw / 2 - 70, by - 8, 140, 56, (180, 184, 190), radius=8)
    c.rect(bx + bw / 2 - 50, by + 4, 100, 24, (140, 144, 150), radius=6)
    c.text(px + 20, py + 62, fit(c, yard, 14, pw - 40), 14, ink, "chrome", bold=True)
    c.text(px + 20, py + 88, ui(rng, k, ["下料单  5月12日"], ["CUTTING LIST  12 May"]), 13, ink, "chrome")
    heads = ui(rng, k, [["单号", "石料", "规格(mm)", "石匠"]], [["Job", "Stone", "Size (mm)", "Mason"]])
    cols = [0, 76, 196, 306]
    y = py + 124
    for cx, head in zip(cols, heads):
        c.text(px + 20 + cx, y, head, 12, ink, "chrome", bold=True)
    c.rect(px + 16, y + 22, pw - 32, 1, ink)
    masons = [d[1], d[2], d[5]] + others159(rng, k, 5)
    rng.shuffle(masons)
    cuts = ["915×610×75", "760×610×75", "1200×450×100", "610×405×50", "1830×760×150", "450×300×50", "1070×700×80", "600×600×50"]
    y += 32
    for j, who in enumerate(masons):
        stone = pick(rng, k, STONES159[0], STONES159[1])
        cells = ["M-%04d" % (2400 + 7 * j + rng.randrange(5)), stone, cuts[j], who]
        for cx, cell, room in zip(cols, cells, (72, 116, 106, pw - 346)):
            c.text(px + 20 + cx, y, fit(c, cell, 12, room), 12, ink, "meta")
        c.rect(px + 16, y + 26, pw - 32, 1, (200, 200, 204))
        y += 40
    y += 12
    for j, line in enumerate(ui(rng, k, [["毛料先过桥切机，再上磨机", "刻字面朝上码放，勿叠压"]],
                                [["Bridge saw first, then the polisher", "Stack face up, never face to face"]])):
        c.text(px + 20, y + j * 22, line, 12, ink, "chrome")
    y += 70
    c.text(px + 20, y, ui(rng, k, ["核对：{n}"], ["Checked: {n}"]).format(n=d[4]), 13, ink, "meta")
    pen_text(c, HAND159, px + 20 + c.width(ui(rng, k, ["核对："], ["Checked: "]) + d[4], 13) + 20, y - 6, "✓", 20, (40, 60, 150),
             "chrome")
    # the pad page with the request
    nx, ny, nw, nh = 580, 70, 420, 560
    c.rect(nx + 6, ny + 8, nw, nh, mix(slab, (0, 0, 0), 0.45))
    c.rect(nx, ny, nw, nh, (253, 244, 176))
    c.rect(nx + 48, ny, 2, nh, (226, 140, 140))
    for j in range(13):
        c.rect(nx, ny + 92 + j * 36, nw, 1, (170, 190, 214))
    pen = rng.choice([(30, 50, 140), (30, 30, 36)])
    pen_text(c, HAND159, nx + 60, ny + 52, pick(rng, k, ["给 {n}（设计）："], ["For {n} (design):"]).format(n=d[0]), 19, pen, "meta")
    y = ny + 100  # the writing sits on the pad's lines
    for line in in_pen(c, HAND159, wrap, asked(rng, k, joined=True), 20, nw - 84):
        pen_text(c, HAND159, nx + 62, y, line, 20, pen, "body")
        y += 36
    pen_text(c, HAND159, nx + 62, y, pick(rng, k, ["谢了！"], ["Cheers!"]), 19, pen, "meta")
    sign = "—— " + k["asker"]
    pen_text(c, HAND159, nx + nw - 30 - in_pen(c, HAND159, lambda c: c.width(sign, 20)), y + 40, sign, 20, pen, "sender")
    # the chisel and the dust it left
    chisel(c, 600, 700, 300)
    for _ in range(60):
        c.circle(rng.uniform(560, 1000), rng.uniform(650, 780), rng.uniform(2, 6), mix(slab, (255, 255, 255), 0.6))
    photographed(c, rng)
    return c, k["truth"]


def cx_carvers_thread(rng, scale, fonts):
    """A carvers' community on a thread page: the post's votes down its left, its byline "Posted by" the asker, the
    title, a flair, her words and the request over a photo of a cut inscription; the comments under it, one quoting
    her first line, another answering it with an @-mention; the community's card and its moderators on the right,
    the signed-in member at the top."""
    k = content159(rng, *novel.item(rng, FORUM159))
    c = Canvas(1200, 860, scale, (222, 226, 230), fonts)
    fg, grey, rule = (28, 30, 34), (110, 114, 122), (214, 218, 224)
    accent = rng.choice([(200, 70, 30), (60, 90, 160), (90, 110, 60)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 56, (255, 255, 255))
    c.rect(0, 56, c.w, 1, rule)
    c.circle(20, 12, 32, accent)
    c.text(62, 16, ui(rng, k, ["石匠之家"], ["Banker & Bench"]), 18, fg, "chrome", bold=True)
    c.rect(300, 11, 480, 34, (240, 242, 245), radius=17)
    c.text(322, 18, ui(rng, k, ["搜索社区"], ["Search the boards"]), 13, grey, "chrome")
    face(c, c.w - 48, 12, 32, d[5])
    c.text_right(c.w - 58, 19, d[5], 13, fg, "meta")
    mx, mw = 40, 760
    # the post
    board = ui(rng, k, ["石刻与刻字"], ["Stone carving & lettering"])
    byline = ui(rng, k, ["{b} · 由 {n} 发布 · 5小时前"], ["{b} · Posted by {n} · 5h"]).format(b=board, n=k["asker"])
    title = capital(pick(rng, k, ["【求设计】{d}", "谁能帮忙做个{d}？"], ["[Request] {D}", "Anyone able to help with a {d}?"])
                    .format(d=k["deliverable"], D=capital(k["deliverable"])))
    context = pick(rng, k, ["各位师傅好，今年行会的活动定下来了，想早点把宣传做起来。", "我们几个老刻字匠合计了一下，这回不能再凑合了。"],
                   ["Evening all, the guild's dates are fixed for the year and we'd like to get the word out early.",
                    "A few of us old letter cutters talked it over and we're not making do this time."])
    pieces = asked(rng, k, joined=rng.random() < 0.5)
    tw = mw - 80
    ph = 150 + 24 * (len(wrap(c, context, 14, tw)) + len(wrap(c, pieces, 14, tw))) + 176
    y = 76
    c.rect(mx, y, mw, ph, (255, 255, 255), radius=8, outline=rule)
    c.rect(mx + 1, y + 1, 44, ph - 2, (248, 249, 250), radius=8)
    votes = rng.randrange(24, 400)
    c.text(mx + 14, y + 16, "▲", 14, accent, "chrome")
    c.text(mx + 22 - c.width(str(votes), 12, True) / 2, y + 38, str(votes), 12, fg, "meta", bold=True)
    c.text(mx + 14, y + 58, "▼", 14, grey, "chrome")
    bx = mx + 60
    named(c, bx, y + 14, byline, k["asker"], 12, grey, "meta")
    c.text(bx, y + 40, fit(c, title, 20, tw), 20, fg, "meta", bold=True)
    chip(c, bx, y + 74, ui(rng, k, ["求设计"], ["Design wanted"]), 11, (255, 255, 255), accent, "chrome")
    yy = lines_at(c, bx, y + 110, context, 14, fg, "meta", tw, 24 / 14) + 6
    yy = lines_at(c, bx, yy, pieces, 14, fg, "body", tw, 24 / 14)
    # the photo of a cut inscription the asker posts with it
    c.rect(bx, yy + 8, 250, 150, (150, 148, 142), radius=6)
    c.rect(bx + 20, yy + 26, 210, 114, (196, 192, 184))
    for j, lw in enumerate((140, 176, 110)):
        c.rect(bx + 125 - lw / 2, yy + 46 + j * 30, lw, 8, (120, 116, 110))
    c.text(bx, y + ph - 30, ui(rng, k, ["评论 {n}    分享    收藏    举报"], ["{n} comments    Share    Save    Report"])
           .format(n=rng.randrange(6, 40)), 12, grey, "chrome")
    # the comments
    y += ph + 16
    c.text(mx, y, ui(rng, k, ["排序：最佳"], ["Sort by: Best"]), 12, grey, "chrome")
    y += 28
    first = pieces.split("\n")[0]
    comments = [(d[0], pick(rng, k, ACKS159, EN_ACKS159), None, 0, ui(rng, k, ["4小时前"], ["4h"])),
                (d[1], pick(rng, k, ["能把行会的徽记放上去吗？", "字体用咱们刻的罗马体就好"], ["Could the guild's crest go on it too?",
                                                                          "Use our own cut Roman for the lettering"]), first, 0,
                 ui(rng, k, ["3小时前"], ["3h"])),
                (d[2], "@%s %s" % (d[1], pick(rng, k, ["同意，徽记的矢量图我这儿有", "+1"], ["Agreed, I've the crest as a vector somewhere",
                                                                             "Seconded"])),
                 None, 1, ui(rng, k, ["2小时前"], ["2h"])),
                (others159(rng, k, 1)[0], pick(rng, k, ["去年展上那块浮雕做得真好，今年还来吗？", "报名的话算我一个"],
                                                   ["That relief panel at last year's show was superb, coming back?",
                                                    "Put me down for it if there's a sign-up"]), None, 0, ui(rng, k, ["1小时前"], ["1h"]))]
    for who, text, quote, depth, when in comments:
        cx = mx + 16 + depth * 40
        cw = mw - 32 - depth * 40
        qlines = wrap(c, "> " + first, 12, cw - 60)[:2] if quote else []
        h = 64 + 20 * len(qlines) + (10 if quote else 0)
        if y + h > c.h - 16:
            break
        if depth:
            c.rect(cx - 22, y - 6, 2, h, rule)
        face(c, cx, y, 28, who)
        c.text(cx + 38, y + 5, who, 13, fg, "meta", bold=True)
        c.text(cx + 46 + c.width(who, 13, True), y + 6, "· " + when, 12, grey, "time")
        yy = y + 32
        for line in qlines:
            c.text(cx + 38, yy, line, 12, grey, "quote")
            yy += 20
        yy += 10 if quote else 0
        c.text(cx + 38, yy, fit(c, text, 14, cw - 60), 14, fg, "meta")
        y += h + 12
    # the community's card
    sx, sw = mx + mw + 24, c.w - mx - mw - 64
    c.rect(sx, 76, sw, 230, (255, 255, 255), radius=8, outline=rule)
    c.rect(sx, 76, sw, 40, accent, radius=8)
    c.rect(sx, 100, sw, 16, accent)
    c.text(sx + 16, 86, board, 14, (255, 255, 255), "chrome", bold=True)
    lines_at(c, sx + 16, 130, ui(rng, k, ["刻字、雕花、修复，石匠们交流手艺的地方。"], ["Lettering, carving and repair: a bench for "
                                                                         "masons to talk shop."]), 13, fg, "chrome", sw - 32)
    c.text(sx + 16, 190, ui(rng, k, ["{n} 位成员"], ["{n} members"]).format(n="%d,%03d" % (rng.randrange(2, 40), rng.randrange(1000))),
           13, fg, "meta", bold=True)
    c.text(sx + 16, 214, ui(rng, k, ["创建于 2016年3月"], ["Created Mar 2016"]), 12, grey, "chrome")
    c.rect(sx + 16, 248, sw - 32, 36, accent, radius=18)
    join = ui(rng, k, ["已加入"], ["Joined"])
    c.text(sx + (sw - c.width(join, 13)) / 2, 257, join, 13, (255, 255, 255), "chrome")
    c.rect(sx, 322, sw, 150, (255, 255, 255), radius=8, outline=rule)
    c.text(sx + 16, 336, ui(rng, k, ["版主"], ["Moderators"]), 13, fg, "chrome", bold=True)
    for j, m in enumerate([d[3], d[4]]):
        face(c, sx + 16, 368 + j * 44, 28, m)
        c.text(sx + 54, 373 + j * 44, fit(c, m, 13, sw - 70), 13, fg, "meta")
    return c, k["truth"]


def cx_meeting_notes(rng, scale, fonts):
    """A tablet's meeting notes on the Monday yard meeting: the recordings down the left, the meeting's title, who
    recorded it and who was there, a small player, and the transcript line by line as "[time] name: words" (the
    foreman on the day's fixings, chatter, the asker with the request, the tablet's owner answering); the action
    items on the right, each with another hand's name."""
    k = content159(rng, *novel.item(rng, TALK159))
    dark = rng.random() < 0.3
    bg, panel, fg, grey = ((22, 24, 28), (32, 34, 40), (232, 234, 238), (140, 144, 152)) if dark else \
        ((246, 246, 248), (255, 255, 255), (26, 28, 32), (118, 122, 132))
    rule = mix(panel, fg, 0.12)
    accent = rng.choice([(230, 150, 30), (0, 122, 255), (52, 168, 110)])
    c = Canvas(1180, 720, scale, bg, fonts)
    d = k["decoys"]
    me = d[0]
    cemetery = pick(rng, k, *CEMETERIES159)
    c.text(24, 10, rng.choice(gen.CLOCKS), 12, fg, "chrome", bold=True)
    c.text_right(c.w - 20, 10, "%d%%" % rng.randrange(30, 98), 12, fg, "chrome")
    # the recordings
    lw = 290
    c.rect(0, 34, lw, c.h - 34, panel)
    c.rect(lw, 34, 1, c.h - 34, rule)
    c.text(20, 50, ui(rng, k, ["录音笔记"], ["Notes"]), 22, fg, "chrome", bold=True)
    c.rect(16, 90, lw - 32, 32, mix(panel, fg, 0.06), radius=8)
    c.text(30, 97, ui(rng, k, ["搜索"], ["Search"]), 13, grey, "chrome")
    title = ui(rng, k, ["周一车间例会"], ["Monday yard meeting"])
    recs = [(title, ui(rng, k, ["今天 07:30"], ["Today 7:30 AM"]), "18:42"),
            (ui(rng, k, ["{g}现场踏勘"], ["Site visit, {g}"]).format(g=cemetery), ui(rng, k, ["周五"], ["Friday"]), "06:15"),
            (ui(rng, k, ["客户电话：碑文改字"], ["Call: wording change"]), ui(rng, k, ["周四"], ["Thursday"]), "03:08"),
            (ui(rng, k, ["石料供应商报价"], ["Stone merchant quote"]), ui(rng, k, ["5月6日"], ["6 May"]), "11:50"),
            (ui(rng, k, ["上周车间例会"], ["Last week's yard meeting"]), ui(rng, k, ["5月5日"], ["5 May"]), "21:04")]
    y = 140
    for j, (name, when, length) in enumerate(recs):
        if j == 0:
            c.rect(8, y - 8, lw - 16, 62, mix(panel, accent, 0.16), radius=8)
        c.text(24, y, fit(c, name, 14, lw - 48), 14, fg, "meta", bold=j == 0)
        c.text(24, y + 24, when, 12, grey, "time")
        c.text_right(lw - 24, y + 24, length, 12, grey, "time")
        y += 70
    # the meeting
    x = lw + 32
    rx = c.w - 290
    w = rx - x - 28
    c.text(x, 52, title, 22, fg, "meta", bold=True)
    c.text(x, 86, ui(rng, k, ["5月12日 07:30 · 18分42秒 · 录制者 {n}"], ["12 May, 7:30 AM · 18:42 · recorded by {n}"]).format(n=me), 12,
           grey, "meta")
    people = [d[1], d[2], d[4], k["asker"], me]
    if rng.random() < 0.5:
        people.insert(3, d[3])
    c.text(x, 112, ui(rng, k, ["参与者"], ["People"]), 12, grey, "chrome")
    px = x + c.width(ui(rng, k, ["参与者"], ["People"]), 12) + 14
    for who in people:
        wd = c.width(who, 12) + 38
        if px + wd > rx - 20:
            break
        c.rect(px, 108, wd, 24, mix(panel, fg, 0.06), radius=12)
        face(c, px + 3, 111, 18, who)
        c.text(px + 26, 112, who, 12, fg, "meta")
        px += wd + 8
    c.rect(x, 146, w, 52, panel, radius=10, outline=rule)
    c.circle(x + 12, 154, 36, accent)
    c.text(x + 24, 162, "▶", 14, (255, 255, 255), "chrome")
    for j in range(54):  # the waveform
        h = 4 + abs(((j * 29) % 19) - 9) * 2.2 * rng.uniform(0.5, 1)
        c.rect(x + 64 + j * 7, 172 - h / 2, 4, h, accent if j < 20 else mix(panel, fg, 0.3), radius=1)
    c.text_right(x + w - 14, 164, "06:51 / 18:42", 12, grey, "time")
    tabs = ui(rng, k, [["转写", "摘要"]], [["Transcript", "Summary"]])
    tx = x
    for j, tab in enumerate(tabs):
        c.text(tx, 214, tab, 14, fg if j == 0 else grey, "chrome", bold=j == 0)
        if j == 0:
            c.rect(tx, 238, c.width(tab, 14, True), 3, accent)
        tx += c.width(tab, 14, True) + 28
    c.rect(x, 241, w, 1, rule)
    sep = ": " if k["english"] else "："
    said = [(d[1], pick(rng, k, ["今天先把{g}那两块碑装了，车九点出发。", "早，这周安装排得满，{g}那边周三要交。"],
                        ["Morning. The two stones for {g} go in today, the lorry leaves at nine.",
                         "Busy week for fixing, {g} wants theirs by Wednesday."]).format(g=cemetery), "meta", "00:12"),
            (d[2], pick(rng, k, CHATTER159, EN_CHATTER159), "meta", "01:05"),
            (d[4], pick(rng, k, ["{n}家属下午三点来厂里看样，谁有空接待一下？", "{n}那块的碑文家属又改了两个字。"],
                        ["{n}'s family are in at three to see samples, who can look after them?",
                         "{n}'s family have changed two words of the inscription again."]).format(n=others159(rng, k, 1)[0]),
             "meta", "01:48")]
    if d[3] in people:
        said.append((d[3], pick(rng, k, ["刻字间这周缺一个人，有空的来帮把手。"], ["We're a hand short in the letter room this week."]),
                     "meta", "02:37"))
    said += [(k["asker"], pick(rng, k, ["还有个事，", "另外，"], ["One more thing. ", "Oh, and another thing. "]) + asked(rng, k, joined=True),
              "body", "06:51"),
             (me, pick(rng, k, ACKS159, EN_ACKS159), "meta", "07:30"),
             (d[1], pick(rng, k, ["好，就这些，干活吧。"], ["Right, that's it, let's get on."]), "meta", "08:02")]
    y = 258
    for who, text, role, at in said:
        stamp = "[%s] " % at
        sw = c.width(stamp, 13)
        rows = wrap(c, who + sep + text, 15, w - sw)
        if y + 26 * len(rows) > c.h - 20:
            break
        c.text(x, y + 2, stamp, 13, grey, "time")
        for j, row in enumerate(rows):
            if j == 0 and row.startswith(who):
                c.text(x + sw, y, who, 15, fg, "sender" if who == k["asker"] else "meta", bold=True)
                rest = row[len(who):]
                if rest.strip():
                    c.text(x + sw + c.width(who, 15, True), y, rest, 15, fg, role)
            else:
                c.text(x + sw, y, row, 15, fg, role)
            y += 26
        y += 10
    # the action items
    c.rect(rx, 34, 1, c.h - 34, rule)
    c.text(rx + 24, 52, ui(rng, k, ["待办"], ["Action items"]), 16, fg, "chrome", bold=True)
    todo = [ui(rng, k, ["{n}：联系{g}确认安装时间"], ["{n}: confirm the fixing time with {g}"]).format(n=d[1], g=cemetery),
            ui(rng, k, ["{n}：换二号机锯片"], ["{n}: new blade on the bridge saw"]).format(n=d[2]),
            ui(rng, k, ["{n}：给石料供应商回电话"], ["{n}: ring the stone merchant back"]).format(n=d[4])]
    y = 92
    for j, item in enumerate(todo):
        c.rect(rx + 24, y + 2, 16, 16, accent if j == 1 else None, radius=4, outline=accent)
        y = lines_at(c, rx + 50, y, item, 13, fg if j != 1 else grey, "meta", c.w - rx - 70, 1.5) + 14
    return c, k["truth"]


def cx_shop_order(rng, scale, fonts):
    """The yard's web shop in its back office, one order open: the engraved piece ordered with its stone and
    lettering, the payment, the customer's note holding the request, and the order's timeline (the shop's staff);
    on the right the customer's card (the asker: her name, orders and contact) and the delivery address, which
    names someone else, the one it is sent to."""
    k = customer159(rng, *novel.item(rng, ORDER159))
    c = Canvas(1300, 800, scale, (241, 242, 244), fonts)
    fg, grey, rule = (30, 32, 38), (108, 112, 122), (222, 224, 229)
    accent = rng.choice([(0, 128, 96), (46, 84, 170), (160, 80, 40)])
    d = k["decoys"]
    me = d[5]
    shop = pick(rng, k, *YARDS159)
    c.rect(0, 0, 200, c.h, (36, 38, 44))
    c.text(20, 20, fit(c, shop, 15, 170), 15, (255, 255, 255), "chrome", bold=True)
    for j, m in enumerate(ui(rng, k, [["首页", "订单", "商品", "客户", "折扣", "设置"]],
                             [["Home", "Orders", "Products", "Customers", "Discounts", "Settings"]])):
        if j == 1:
            c.rect(10, 68 + j * 42, 180, 36, (60, 64, 74), radius=6)
        c.text(28, 76 + j * 42, m, 14, (226, 228, 234), "chrome", bold=j == 1)
    c.rect(200, 0, c.w - 200, 56, (255, 255, 255))
    c.rect(200, 56, c.w - 200, 1, rule)
    c.rect(230, 12, 380, 32, (242, 243, 246), radius=6)
    c.text(246, 19, ui(rng, k, ["搜索"], ["Search"]), 13, grey, "chrome")
    face(c, c.w - 46, 12, 32, me)
    c.text_right(c.w - 56, 19, me, 13, fg, "meta")
    number = "#%d" % rng.randrange(1100, 4800)
    c.text(230, 76, "‹  " + ui(rng, k, ["订单 {n}"], ["Order {n}"]).format(n=number), 21, fg, "chrome", bold=True)
    xx = 250 + c.width("‹  " + ui(rng, k, ["订单 {n}"], ["Order {n}"]).format(n=number), 21, True)
    xx = chip(c, xx, 80, ui(rng, k, ["已付款"], ["Paid"]), 12, fg, (226, 230, 236), "chrome")
    chip(c, xx, 80, ui(rng, k, ["待出稿"], ["Proof needed"]), 12, (120, 70, 0), (255, 226, 160), "chrome")
    c.text(230, 110, ui(rng, k, ["5月10日 21:14 · 来自网店"], ["10 May at 9:14 PM from Online Store"]), 12, grey, "time")
    x, w = 230, 690
    # the piece ordered
    y = 140
    c.rect(x, y, w, 150, (255, 255, 255), radius=8, outline=rule)
    c.text(x + 20, y + 16, ui(rng, k, ["未发货（1）"], ["Unfulfilled (1)"]), 14, fg, "chrome", bold=True)
    stone = rng.randrange(len(STONES159[0]))
    c.rect(x + 20, y + 52, 76, 76, (236, 236, 232), radius=6)
    c.rect(x + 28, y + 66, 60, 46, SHADES159[stone], radius=3)
    for j, lw in enumerate((40, 30)):
        c.rect(x + 58 - lw / 2, y + 80 + j * 12, lw, 4, (212, 176, 88) if sum(SHADES159[stone]) < 400 else (60, 60, 60))
    product = pick(rng, k, ["定制刻字石牌", "手工刻字纪念石"], ["Personalised engraved stone", "Hand-lettered memorial stone"])
    c.text(x + 112, y + 56, product, 14, accent, "meta")
    variant = ui(rng, k, ["石种：{s} · 字体：{f}"], ["Stone: {s} · Lettering: {f}"]).format(
        s=pick(rng, k, [STONES159[0][stone]], [STONES159[1][stone]]), f=pick(rng, k, ["隶书", "魏碑"], ["incised Roman", "Gill Sans"]))
    c.text(x + 112, y + 80, fit(c, variant, 12, w - 290), 12, grey, "meta")
    price = rng.randrange(380, 1600)
    c.text(x + 112, y + 104, ui(rng, k, ["¥{p} × 1"], ["£{p}.00 × 1"]).format(p=price), 12, grey, "meta")
    c.text_right(x + w - 20, y + 56, ui(rng, k, ["¥{p}"], ["£{p}.00"]).format(p=price), 14, fg, "meta")
    # the payment
    y += 166
    c.rect(x, y, w, 132, (255, 255, 255), radius=8, outline=rule)
    c.text(x + 20, y + 16, ui(rng, k, ["付款"], ["Payment"]), 14, fg, "chrome", bold=True)
    ship = rng.choice([40, 60, 85])
    for j, (label, value) in enumerate(ui(rng, k, [[("小计", "¥{a}"), ("运费（物流上门）", "¥{b}"), ("合计", "¥{c}")]],
                                          [[("Subtotal", "£{a}.00"), ("Delivery (pallet)", "£{b}.00"), ("Total", "£{c}.00")]])):
        c.text(x + 20, y + 46 + j * 26, label, 13, fg, "meta", bold=j == 2)
        c.text_right(x + w - 20, y + 46 + j * 26, value.format(a=price, b=ship, c=price + ship), 13, fg, "meta", bold=j == 2)
    # the customer's note
    y += 148
    note = asked(rng, k, joined=rng.random() < 0.6)
    context = pick(rng, k, ["石头是给我父亲的，放在他种了三十年的花园里。", "上回在展厅看过样品，很喜欢。"],
                   ["It's for my father's garden, the one he kept for thirty years.", "I saw your samples at the showroom and loved them."])
    nh = 64 + 22 * (len(wrap(c, context, 14, w - 40)) + len(wrap(c, note, 14, w - 40)))
    c.rect(x, y, w, nh, (255, 255, 255), radius=8, outline=rule)
    c.text(x + 20, y + 16, ui(rng, k, ["买家留言"], ["Note from customer"]), 14, fg, "chrome", bold=True)
    yy = lines_at(c, x + 20, y + 46, context, 14, fg, "meta", w - 40, 22 / 14)
    lines_at(c, x + 20, yy, note, 14, fg, "body", w - 40, 22 / 14)
    # the timeline
    y += nh + 16
    c.text(x, y, ui(rng, k, ["时间线"], ["Timeline"]), 14, fg, "chrome", bold=True)
    events = [(ui(rng, k, ["{n} 把出稿指派给 {m}"], ["{n} assigned the proof to {m}"]).format(n=me, m=d[0]), ui(rng, k, ["今天 09:12"], ["Today 9:12 AM"])),
              (ui(rng, k, ["{n} 添加了备注：已电话确认送货地址"], ["{n} added a note: delivery address confirmed by phone"]).format(n=d[1]),
               ui(rng, k, ["昨天 10:40"], ["Yesterday 10:40 AM"])),
              (ui(rng, k, ["付款已确认"], ["Payment was confirmed"]), ui(rng, k, ["5月10日 21:14"], ["10 May 9:14 PM"]))]
    y += 30
    for text, when in events:
        if y + 24 > c.h - 10:
            break
        c.circle(x + 4, y + 4, 10, grey)
        c.text(x + 26, y, fit(c, text, 13, w - 190), 13, fg, "meta")
        c.text_right(x + w, y, when, 12, grey, "time")
        y += 32
    # the customer and the delivery
    sx, sw = x + w + 24, c.w - x - w - 48
    c.rect(sx, 140, sw, 176, (255, 255, 255), radius=8, outline=rule)
    c.text(sx + 20, 156, ui(rng, k, ["客户"], ["Customer"]), 14, fg, "chrome", bold=True)
    face(c, sx + 20, 188, 36, k["asker"])
    c.text(sx + 66, 186, fit(c, k["asker"], 15, sw - 90), 15, accent, "sender")
    c.text(sx + 66, 208, ui(rng, k, ["{n} 个订单"], ["{n} orders"]).format(n=rng.randrange(2, 6)), 12, grey, "meta")
    c.text(sx + 20, 246, ui(rng, k, ["联系方式"], ["Contact information"]), 12, grey, "chrome", bold=True)
    mail = rng.choice("abcdefghjkmnprstw") + "***@" + pick(rng, k, ["163.com", "qq.com"], ["gmail.com", "btinternet.com"])
    c.text(sx + 20, 266, mail, 13, accent, "meta")
    c.text(sx + 20, 288, pick(rng, k, ["138 **** %04d"], ["07700 9%05d"]) % rng.randrange(10000), 13, fg, "meta")
    c.rect(sx, 332, sw, 170, (255, 255, 255), radius=8, outline=rule)
    c.text(sx + 20, 348, ui(rng, k, ["收货地址"], ["Delivery address"]), 14, fg, "chrome", bold=True)
    address = [d[2]] + pick(rng, k, [["江南路 118 号 3 幢", "杭州市 西湖区", "浙江省 310012"], ["东山路 26 号 院内", "苏州市 吴中区", "江苏省 215100"]],
                              [["Holly Cottage, 4 Mill Lane", "Little Brockhurst", "Shropshire SY7 0QT"],
                               ["12 Quarry Row", "Ketton", "Rutland PE9 3RP"]])
    for j, line in enumerate(address):
        c.text(sx + 20, 380 + j * 24, fit(c, line, 13, sw - 40), 13, fg, "meta")
    c.rect(sx, 518, sw, 110, (255, 255, 255), radius=8, outline=rule)
    c.text(sx + 20, 534, ui(rng, k, ["标签"], ["Tags"]), 14, fg, "chrome", bold=True)
    tx = sx + 20
    for tag in ui(rng, k, [["定制", "重货", "回头客"]], [["custom", "heavy", "returning"]]):
        tx = chip(c, tx, 566, tag, 12, fg, (236, 238, 242), "chrome")
    return c, k["truth"]


def cx_drawing_board(rng, scale, fonts):
    """The drawing office's task board with one card open over it: the card's title and list, its members (the
    drawer and a checker) and labels, the description holding the request, an attachment, and its activity, the
    newest first: comments by others (one @-mentioning a mason), a move, and at the foot who added the card, the
    asker. The board's columns and their cards, each with its mason, dimmed behind."""
    k = content159(rng, *novel.item(rng, BOARD159), no_size=0.1)
    c = Canvas(1320, 800, scale, (60, 66, 74), fonts)
    d = k["decoys"]
    fg, grey, rule = (23, 43, 77), (94, 108, 132), (223, 225, 230)
    accent = rng.choice([(0, 101, 255), (100, 60, 180), (0, 130, 100)])
    cemetery = pick(rng, k, *CEMETERIES159)
    # the board, dimmed as it is under the open card
    dim = mix(accent, (0, 0, 0), 0.55)
    c.rect(0, 0, c.w, c.h, dim)
    c.rect(0, 0, c.w, 48, mix(dim, (0, 0, 0), 0.3))
    c.text(20, 13, ui(rng, k, ["绘图室看板"], ["Drawing office"]), 16, (170, 176, 186), "chrome", bold=True)
    cols = ui(rng, k, [["待出图", "出图中", "待家属确认", "已上石"]], [["To draw", "Drawing", "With the family", "On the stone"]])
    fillers = pick(rng, k, [["{g} 旧碑补字", "台阶刻号", "家族碑 二稿", "墓志铭 改字", "石狮底座铭牌", "纪念林 指示牌"]],
                   [["Re-cut lettering, {g}", "Step numbers", "Family stone, 2nd draft", "Epitaph change", "Plinth plate",
                     "Woodland sign"]])
    masons = [d[1], d[2], d[4], d[5]] + others159(rng, k, 2)
    for i, col in enumerate(cols):
        x = 16 + i * 324
        c.rect(x, 62, 308, c.h - 78, mix(dim, (255, 255, 255), 0.12), radius=10)
        c.text(x + 14, 74, col, 13, (170, 176, 186), "chrome", bold=True)
        y = 104
        for j in range(4):
            c.rect(x + 8, y, 292, 76, mix(dim, (255, 255, 255), 0.35), radius=8)
            c.text(x + 20, y + 12, fillers[(i * 3 + j) % len(fillers)].format(g=cemetery), 13, (40, 44, 52), "meta")
            who = masons[(i + j * 2) % len(masons)]
            face(c, x + 262, y + 42, 24, who)
            c.text_right(x + 254, y + 46, who, 11, (60, 64, 72), "meta")
            y += 88
    # the open card
    mx, my, mw, mh = 290, 36, 760, 744
    c.rect(mx, my, mw, mh, (244, 245, 247), radius=12)
    hide_under(c, mx, my, mw, mh)
    c.text_right(mx + mw - 20, my + 16, "×", 20, grey, "chrome")
    title = capital(k["deliverable"])
    c.rect(mx + 24, my + 30, 20, 16, grey, radius=3)
    c.text(mx + 56, my + 24, fit(c, title, 20, mw - 120), 20, fg, "meta", bold=True)
    c.text(mx + 56, my + 56, ui(rng, k, ["在列表 {l} 中"], ["in list {l}"]).format(l=cols[0]), 12, grey, "chrome")
    bx, bw = mx + 56, 500
    y = my + 92
    c.text(bx, y, ui(rng, k, ["成员"], ["Members"]), 12, grey, "chrome", bold=True)
    c.text(bx + 280, y, ui(rng, k, ["标签"], ["Labels"]), 12, grey, "chrome", bold=True)
    xx = bx
    for who in (d[0], d[3]):
        face(c, xx, y + 22, 28, who)
        c.text(xx + 34, y + 27, who, 12, fg, "meta")
        xx += 44 + c.width(who, 12)
    xx = bx + 280
    for label, colour in zip(ui(rng, k, [["刻字", "加急"]], [["Lettering", "Urgent"]]), [(75, 206, 151), (248, 113, 104)]):
        xx = chip(c, xx, y + 24, label, 12, (30, 30, 30), colour, "chrome")
    y += 72
    c.text(bx - 32, y, "≡", 16, fg, "chrome")
    c.text(bx, y, ui(rng, k, ["描述"], ["Description"]), 15, fg, "chrome", bold=True)
    text = asked(rng, k, joined=rng.random() < 0.5)
    if rng.random() < 0.5:
        text = pick(rng, k, ["原碑的照片在附件里。\n"], ["Photo of the old stone attached.\n"]) + text
    y = lines_at(c, bx, y + 30, text, 14, fg, "body", bw, 1.6) + 14
    c.text(bx, y, ui(rng, k, ["附件"], ["Attachments"]), 15, fg, "chrome", bold=True)
    y += 30
    c.rect(bx, y, 90, 56, (200, 204, 210), radius=4)
    headstone(c, rng, bx + 30, y + 8, 30, 40, rng.choice(SHADES159), lines=3)
    c.text(bx + 104, y + 6, ui(rng, k, ["原碑照片.jpg"], ["old-stone.jpg"]), 13, fg, "meta", bold=True)
    c.text(bx + 104, y + 30, ui(rng, k, ["添加于 2 小时前 · 评论 · 删除"], ["Added 2 hours ago · Comment · Delete"]), 11, grey, "chrome")
    y += 78
    c.text(bx, y, ui(rng, k, ["活动"], ["Activity"]), 15, fg, "chrome", bold=True)
    y += 30
    c.rect(bx, y, bw, 36, (255, 255, 255), radius=6, outline=rule)
    c.text(bx + 12, y + 9, ui(rng, k, ["写评论…"], ["Write a comment…"]), 13, grey, "chrome")
    y += 52
    activity = [(d[0], None, pick(rng, k, ACKS159, EN_ACKS159), ui(rng, k, ["1 小时前"], ["1 hour ago"])),
                (d[3], None, "@%s %s" % (d[1], pick(rng, k, ["老碑的拓片在资料柜第二层", "字高按旁边那块碑来"],
                                                      ["the rubbing of the old stone is in the plan chest, second drawer",
                                                       "match the letter height to the stone next to it"])),
                 ui(rng, k, ["1 小时前"], ["1 hour ago"])),
                (d[4], ui(rng, k, ["将此卡片从 收件 移到 {l}"], ["moved this card from Inbox to {l}"]).format(l=cols[0]), None,
                 ui(rng, k, ["今天 08:02"], ["today at 8:02 AM"])),
                (k["asker"], ui(rng, k, ["将此卡片添加到 收件"], ["added this card to Inbox"]), None, ui(rng, k, ["昨天 17:40"], ["yesterday at 5:40 PM"]))]

    def height(entry):
        return 50 if entry[1] else 56 + 20 * len(wrap(c, entry[2], 13, bw - 24)[:2])

    while y + sum(map(height, activity)) > my + mh - 10 and len(activity) > 2:
        activity.pop(-2 if len(activity) == 4 else 0)  # the move goes first, then the newest comment: who added it stays
    for who, did, said, when in activity:
        face(c, bx - 40, y, 30, who)
        if did:
            named(c, bx, y + 2, fit(c, who + " " + did, 13, bw), k["asker"], 13, fg, "meta")
            c.text(bx, y + 22, when, 11, grey, "time")
            y += 50
        else:
            c.text(bx, y + 2, who, 13, fg, "meta", bold=True)
            c.text(bx + c.width(who, 13, True) + 10, y + 3, when, 11, grey, "time")
            lines = wrap(c, said, 13, bw - 24)[:2]
            c.rect(bx, y + 24, bw, 16 + 20 * len(lines), (255, 255, 255), radius=6, outline=rule)
            for j, line in enumerate(lines):
                c.text(bx + 12, y + 32 + j * 20, line, 13, fg, "meta")
            y += 56 + 20 * len(lines)
    # the card's buttons
    rx = mx + mw - 180
    c.text(rx, my + 92, ui(rng, k, ["添加到卡片"], ["Add to card"]), 11, grey, "chrome", bold=True)
    for j, b in enumerate(ui(rng, k, [["成员", "标签", "清单", "日期", "附件", "封面"]], [["Members", "Labels", "Checklist", "Dates",
                                                                              "Attachment", "Cover"]])):
        c.rect(rx, my + 112 + j * 40, 156, 32, (228, 230, 234), radius=4)
        c.text(rx + 14, my + 119 + j * 40, b, 13, fg, "chrome")
    c.text(rx, my + 370, ui(rng, k, ["操作"], ["Actions"]), 11, grey, "chrome", bold=True)
    for j, b in enumerate(ui(rng, k, [["移动", "复制", "归档"]], [["Move", "Copy", "Archive"]])):
        c.rect(rx, my + 390 + j * 40, 156, 32, (228, 230, 234), radius=4)
        c.text(rx + 14, my + 397 + j * 40, b, 13, fg, "chrome")
    return c, k["truth"]


LOOKS159 = {name[3:]: f for name, f in globals().items() if name.startswith("cx_")}


if __name__ == "__main__":
    novel.main_of(LOOKS159, "novel159.")
