#!/usr/bin/python3 -B
"""A sixty-eighth group of screens, all from cinemas, theatres, museums and
galleries (a cinema's publicity group chat about a premiere, a theatre's mail
about the show's programme, a museum's exhibition label sheet, a gallery's
team channel planning an opening, a box office's ticketing screen with the
shift notes open, a concert hall's board for the season booklet, an art
fair's exhibitor portal, a heritage house's staff app with an audio-guide
sign ticket), with names, deliverables, asks, sizes, deadlines, labels and
chatter of their own.

These looks and this vocabulary train no model but the requester's and the size and
deadline one, and those only up to its last trained group
(gen.novel_trainable); a later group's score is a check of how far the engine
reads screens it was not fitted to.

  /usr/bin/python3 -B novel68.py --out DIR [--seed novel68] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel68.<look>", held out), so score.py reads the set
unchanged.
"""

import gen
import novel
from draw import Canvas
from novel import bubble, chip, dot, due, lines_at, mix, pick, request_text2, wrap
from novel5 import fit, ui
from novel16 import field, photographed
from novel19 import said

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

COMMON68 = "王李张刘陈杨黄赵吴周徐孙马朱胡郭何林高罗"
RARE68 = "揣荔"
GIVEN68 = ["可澄", "乐知", "紫涵", "宛嘉", "颂今", "朝歌", "荷生", "素娥", "亦辰", "望晴", "新荣", "芳芳", "亮亮", "承恩", "彦博",
           "嘉祺", "小军", "晓丽", "文杰"]
EN_FIRST68 = ["Edmund", "Juliet", "Cyril", "Celia", "Clarissa", "Zachary", "Eloise", "Genevieve", "Nicolette", "Lucian", "Merryn",
              "Crispian", "Rhoda", "Jocelyn", "Reggie", "Sylvia", "Mercy"]
EN_LAST68 = ["Caldwell", "Bathurst", "Greaves", "Kempe", "Dunstable", "Chatterton", "Eversley", "Haddington", "Shawcross",
             "Tremlett", "Waddington", "Cottrell", "Elphick", "Mallinson", "Pocock", "Stebbings"]
PINYIN68 = ["Luo Kecheng", "Hu Zihan", "Zhu Wangqing", "Ma Xinrong", "Gao Yanbo", "Lin Songjin"]

# what each look's asker is most likely to want
PREMIERE68 = ([("首映礼海报", "首映礼"), ("影厅门口立牌", "立牌"), ("映后见面会背景板", "见面会")],
              [("premiere night poster", "premiere"), ("lobby standee", "standee"), ("Q&A backdrop", "backdrop")])
PROGRAMME68 = ([("演出节目单", "节目单"), ("演员介绍页", "演员介绍"), ("剧目宣传折页", "宣传折页")],
               [("show programme", "programme"), ("cast page", "cast page"), ("interval drinks menu", "interval")])
LABELS68 = ([("文物说明卡", "说明卡"), ("展厅导览图", "导览图"), ("展墙前言板", "前言板")],
            [("set of object caption cards", "caption card"), ("gallery floor plan", "floor plan"),
             ("introductory wall panel", "wall panel")])
OPENING68 = ([("开幕邀请函", "邀请函"), ("开幕酒会请柬", "请柬"), ("电子邀请卡", "电子邀请")],
             [("preview evening invitation", "preview evening"), ("opening night e-invite", "e-invite"), ("RSVP card", "RSVP")])
BOXOFFICE68 = ([("售票窗口告示", "窗口告示"), ("退换票须知", "退换票"), ("场次变更提示", "场次变更")],
               [("box office window notice", "window notice"), ("refund policy card", "refund policy"),
                ("sold-out sign", "sold-out")])
SEASON68 = ([("音乐季宣传册", "音乐季"), ("季票套餐页", "季票"), ("乐团合影内页", "合影")],
            [("season guide booklet", "season guide"), ("subscription page", "subscription"), ("welcome page", "welcome page")])
FAIR68 = ([("展位楣板", "楣板"), ("参展画册内页", "画册"), ("展位背景墙", "背景墙")],
          [("stand name board", "name board"), ("catalogue page", "catalogue"), ("back wall graphic", "back wall")])
GUIDE68 = ([("语音导览二维码牌", "二维码牌"), ("导览编号贴", "编号贴"), ("扫码听讲解立牌", "扫码听")],
           [("audio guide QR sign", "audio guide"), ("stop number plaque", "stop number"),
            ("listen-here floor sticker", "floor sticker")])

ASKS68 = ["{d}这边想请设计部搭把手", "麻烦帮我们出一版{d}", "这边需要一个{d}，辛苦安排", "{d}还没人做，拜托了", "想请你们接个{d}"]
EN_ASKS68 = ["We'd like a {d} designed", "Can you help us with a {d}?", "Is there room in your week for a {d}?",
             "Asking for design support on a {d}", "Could your team take on a {d}?"]
# posters and boards are measured large, printed matter in paper sizes, cards and signs small
POSTER_SIZES68 = ([("A1 竖着做", "A1"), ("宽85 高200cm", "85cm×200cm"), ("1242×1688", "1242×1688"), ("2.5×2米", "2.5m×2m")],
                  [("A1, upright", "A1"), ("85 x 200cm", "85cm×200cm"), ("2.5 x 2 m", "2.5m×2m")])
PRINT_SIZES68 = ([("A5 骑马钉装", "A5"), ("142×210毫米", "142mm×210mm"), ("21×21厘米", "21cm×21cm"), ("B5 锁线胶装", "B5")],
                 [("A5, stapled spine", "A5"), ("210 x 210 mm", "210mm×210mm"), ("142 by 210mm", "142mm×210mm")])
CARD_SIZES68 = ([("15×10厘米", "15cm×10cm"), ("120×80毫米", "120mm×80mm"), ("A6 横版", "A6"), ("20×30cm", "20cm×30cm")],
                [("150 x 100 mm", "150mm×100mm"), ("A6 landscape", "A6"), ("12 x 8 cm", "12cm×8cm"), ("20 by 30cm", "20cm×30cm")])
SCREEN_SIZES68 = ([("1080×1920竖屏", "1080×1920"), ("750*1334", "750×1334"), ("1200×1500像素", "1200×1500")],
                  [("1080 by 1920 px", "1080×1920"), ("1200x1500 px", "1200×1500")])
SIZE_FORMS68 = ["成品尺寸按{s}", "尺寸已定：{s}"]
EN_SIZE_FORMS68 = ["the size is {s}", "at a size of {s}", "it has to fit {s}"]
DEADLINES68 = [("周四开票前", "周四开票"), ("下周一布展前", "下周一布展"), ("12月22日中午", "12月22日中午"), ("本周六彩排前", "本周六彩排"),
               ("下礼拜三装台前", "下礼拜三装台"), ("周五日场前", "周五日场"), ("元月四号开幕前", "元月四号开幕")]
EN_DEADLINES68 = [("before the dress rehearsal", "dress rehearsal"), ("ahead of press night", "press night"),
                  ("by noon on Tuesday the 22nd", "noon on Tuesday the 22nd"), ("before Wednesday's get-in", "Wednesday's get-in"),
                  ("before the Friday matinee", "Friday matinee"), ("ahead of the January 4th opening", "January 4th opening")]
DEADLINE_FORMS68 = ["{t}要交印厂", "{t}得定稿", "{t}拜托出稿", "希望{t}能看一眼"]
EN_DEADLINE_FORMS68 = ["needed in hand {t}", "{t} so it can go to print", "could we see a draft {t}?", "signed off {t} ideally"]
CHATTER68 = ["今晚加场已经售罄", "三号厅放映机在调试", "周二闭馆维护一天", "讲解员培训改到报告厅", "衣帽间还缺一个志愿者"]
EN_CHATTER68 = ["Stage door code changed today", "House lights fault in Screen 2", "Cloakroom needs one more volunteer",
                "Matinee is nearly sold out"]
ACKS68 = ["好的，今晚给你方向稿", "收到，把文案发我", "没问题，我先排两版", "行，我跟印厂确认下纸张"]
EN_ACKS68 = ["Sure, roughs by tomorrow", "Happy to, send the copy over", "Will do, two routes to start",
             "Yes, checking the printer's slots now"]


person68 = novel.person_of(EN_FIRST68, EN_LAST68, PINYIN68, ["Luo", "Hu", "Zhu", "Ma"], RARE68, COMMON68, GIVEN68)


WORDS68 = dict(person=person68, asks=(ASKS68, EN_ASKS68), deadlines=(DEADLINES68, EN_DEADLINES68),
               size_forms=(SIZE_FORMS68, EN_SIZE_FORMS68), deadline_forms=(DEADLINE_FORMS68, EN_DEADLINE_FORMS68), mend=novel.as_written)


content68 = novel.content_of(WORDS68, EN_FIRST68, EN_LAST68)


theme68 = novel.theme_of(((20, 21, 26), (33, 35, 42), (226, 228, 234), (144, 148, 158)),
                         ((242, 242, 245), (255, 255, 255), (28, 30, 36), (114, 118, 128)))


def venue68(rng, k, zh, en):
    """A venue's name in the screen's language."""
    return pick(rng, k, zh, en)


# ---------------------------------------------------------------- looks

def cp_premiere_chat(rng, scale, fonts):
    """A cinema's publicity group chat on a phone: the duty manager's chatter, a colleague's picture card of the
    film's stills, the asker's request under her name in one bubble or several, the designer's own reply on the
    right, and someone @-mentioning a third colleague."""
    k = content68(rng, PREMIERE68, POSTER_SIZES68)
    _, th = gen.theme(rng)
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey = th["text"], th["grey"]
    other, own = (mix(th["bg"], fg, 0.07) if th["bg"] == th[key] else th[key] for key in ("other", "own"))
    d = k["decoys"]
    gen.status_bar(c, th, rng)
    group = venue68(rng, k, ["星河影城 宣发群(%d)", "光年影城·首映筹备(%d)"], ["Lumen Cinemas publicity (%d)", "Premiere crew (%d)"])
    gen.title_bar(c, th, rng, 28, fit(c, group % rng.randrange(6, 40), 17, 260))
    film = pick(rng, k, ["《雾港》", "《北纬二十度》", "《纸飞机》"], ["Harbour Fog", "Twentieth Parallel", "Paper Kites"])

    def stamp(y, text):
        c.text((c.w - c.width(text, 11)) / 2, y, text, 11, grey, "time")
        return y + 26

    def named(y, name, text, role):
        gen.avatar(c, 12, y, 38, rng, name)
        c.text(60, y, name, 11, grey, "sender" if role == "body" else "meta")
        return bubble(c, 60, y + 18, text, 14, 262, fg, other, role) + 14

    y = stamp(86, ui(rng, k, ["昨天 21:47"], ["Yesterday 9:47 PM"]))
    y = named(y, d[0], pick(rng, k, CHATTER68, EN_CHATTER68), "meta")
    gen.avatar(c, 12, y, 38, rng, d[1])
    c.text(60, y, d[1], 11, grey, "meta")
    c.rect(60, y + 18, 200, 130, mix(rng.choice(gen.AVATARS), (20, 20, 30), 0.4), radius=8)
    c.text(72, y + 104, film, 14, (255, 255, 255), "meta", bold=True)
    c.text(72, y + 126, pick(rng, k, ["终版剧照 12张"], ["final stills, 12 images"]), 11, (230, 230, 235), "meta")
    y = stamp(y + 164, ui(rng, k, ["09:18"], ["9:18 AM"]))
    parts = [request_text2(rng, k, joined=True)] if rng.random() < 0.5 else [k["ask"]] + [
        p for p in (k["size"], k["deadline"]) if p]
    head = pick(rng, k, ["{f}首映定在下周，物料得赶一赶", "{f}下周首映"], ["{f} premieres next week!", "Right, {f} is next week"])
    y = named(y, k["asker"], head.format(f=film) if rng.random() < 0.4 else parts.pop(0), "body")
    for part in parts:
        y = bubble(c, 60, y, part, 14, 262, fg, other, "body") + 14
    if rng.random() < 0.8:
        y = bubble(c, 0, y, pick(rng, k, ACKS68, EN_ACKS68), 14, 240, fg, own, "meta", right=c.w - 12) + 14
    if y < c.h - 150:
        named(y, d[2], pick(rng, k, ["@{a} 场刊排期也一起看下？", "@{a} 海报定了记得同步票务"],
                            ["@{a} can you sync the box office once it's done?"]).format(a=d[3]), "meta")
    c.rect(0, c.h - 52, c.w, 52, th["bar"])
    c.rect(14, c.h - 44, c.w - 90, 36, th["panel"], radius=6)
    c.text_right(c.w - 16, c.h - 36, ui(rng, k, ["发送"], ["Send"]), 14, grey, "chrome")
    return c, k["truth"]


def cp_programme_mail(rng, scale, fonts):
    """A theatre's mail about the show's programme in a desktop client: folders, a message list of other senders,
    and the open mail: From is the asker or the marketing team's shared address (the asker then signs the mail),
    To the designer, Cc the company manager; the body names the director, an earlier mail is quoted below."""
    k = content68(rng, PROGRAMME68, PRINT_SIZES68)
    bg, panel, fg, grey = theme68(rng, 0.25)
    c = Canvas(1240, 800, scale, bg, fonts)
    d = k["decoys"]
    theatre = venue68(rng, k, ["南湖大剧院", "青石小剧场"], ["The Larkfield Playhouse", "Old Quay Theatre"])
    show = pick(rng, k, ["《灯塔看守人》", "《十二月的来信》"], ["The Lamplighter", "Letters in December"])
    rule = mix(panel, fg, 0.12)
    c.rect(0, 0, 190, c.h, mix(bg, fg, 0.04))
    for i, f in enumerate(ui(rng, k, [["收件箱  %d", "星标邮件", "已发送", "草稿", "演出项目"]],
                             [["Inbox  %d", "Starred", "Sent", "Drafts", "Productions"]])):
        c.text(22, 30 + i * 34, f % rng.randrange(3, 40) if "%d" in f else f, 13, fg if i == 0 else grey, "chrome", bold=i == 0)
    c.rect(190, 0, 320, c.h, panel)
    c.rect(510, 0, 1, c.h, rule)
    shared = rng.random() < 0.3
    sender = ui(rng, k, ["市场部"], ["Marketing"]) if shared else k["asker"]
    senders = [d[4], sender, d[5], d[3]]
    subjects = pick(rng, k, [["下周技术合成时间表", "{s}节目单", "观众调查结果", "票房周报"]],
                    [["Tech week schedule", "{s} programme", "Audience survey results", "Weekly box office"]])
    for i, (who, sub) in enumerate(zip(senders, subjects)):
        y = 20 + i * 78
        if i == 1:
            c.rect(190, y - 10, 320, 78, mix(panel, (70, 120, 220), 0.15))
        c.text(206, y, who, 13, fg, "meta", bold=True)
        c.text_right(496, y, ui(rng, k, [["11:02", "10:41", "昨天", "周一"]], [["11:02", "10:41", "Yesterday", "Mon"]])[i], 11, grey,
                     "time")
        c.text(206, y + 22, fit(c, sub.format(s=show), 12, 280), 12, fg, "meta")
        c.text(206, y + 42, fit(c, pick(rng, k, CHATTER68, EN_CHATTER68), 11, 280), 11, grey, "meta")
    x, w = 540, c.w - 570
    c.text(x, 26, subjects[1].format(s=show), 20, fg, "chrome", bold=True)
    address = "%s@%s" % (rng.choice(["marketing", "press", "comms"]), rng.choice(["larkfield.org", "oldquay.co.uk", "nanhu-gt.cn"]))
    rows = [(ui(rng, k, ["发件人"], ["From"]), "%s <%s>" % (sender, address), "meta" if shared else "sender"),
            (ui(rng, k, ["收件人"], ["To"]), d[0], "meta"), (ui(rng, k, ["抄送"], ["Cc"]), d[1], "meta"),
            (ui(rng, k, ["时间"], ["Date"]), ui(rng, k, ["2026年12月16日 10:41"], ["16 Dec 2026, 10:41"]), "time")]
    for i, (label, value, role) in enumerate(rows):
        field(c, x, 66 + i * 24, label, value, 13, fg, grey, role, 64)
    c.rect(x, 172, w, 1, rule)
    y = lines_at(c, x, 190, pick(rng, k, ["{a}老师好，", "Hi {a}，"], ["Dear {a},", "Hi {a},"]).format(a=d[0]), 14, fg, "meta", w)
    intro = pick(rng, k, ["导演{b}已经确认了{s}的演员表，剧照也拍好了。"], ["{b}, our director, has signed off the cast list for {s}."])
    y = lines_at(c, x, y + 6, intro.format(s=show, b=d[2]), 14, fg, "meta", w, 1.6)
    y = lines_at(c, x, y + 6, request_text2(rng, k, joined=rng.random() < 0.6), 14, fg, "body", w, 1.6) + 14
    sign = [pick(rng, k, ["谢谢！"], ["Thanks so much,", "Best wishes,"]), k["asker"],
            pick(rng, k, ["{t} · 市场推广"], ["Marketing Officer, {t}"]).format(t=theatre)]
    for i, line in enumerate(sign):
        c.text(x, y + i * 22, line, 13, fg if i < 2 else grey, "sender" if i == 1 and shared else "meta")
    y += 92
    c.rect(x, y, 3, 80, rule)
    quoted = ui(rng, k, ["{a} 于 12月15日 写道："], ["On 15 Dec, {a} wrote:"]).format(a=d[3])
    c.text(x + 14, y + 4, quoted, 12, grey, "meta")
    lines_at(c, x + 14, y + 28, pick(rng, k, ["节目单的赞助商标志请按最新版放，上一版有误。"],
                                     ["Please use the new sponsor logos in the programme, the old ones are wrong."]), 12, grey,
             "meta", w - 20)
    return c, k["truth"]


def cp_label_sheet(rng, scale, fonts):
    """A museum's exhibition label sheet, a printed page and sometimes its photo: the exhibition's title, a block of
    label and value rows (who asks, the curator, the writer, the designer), the objects with each caption's writer,
    then what is asked of design, and who checked the sheet at the foot."""
    k = content68(rng, LABELS68, CARD_SIZES68, no_size=0.15)
    paper = (250, 249, 245)
    c = Canvas(900, 960, scale, paper, fonts)
    ink, grey = (26, 26, 30), (100, 100, 108)
    d = k["decoys"]
    show = pick(rng, k, ["「山水之间」宋元书画特展", "「海上来风」近代瓷器展"], ["Salt & Silver: Early Photographs",
                                                                  "Threads of the River: Textiles 1850–1950"])
    c.text(70, 60, ui(rng, k, ["展签清单"], ["LABEL SCHEDULE"]), 13, grey, "chrome", bold=True)
    c.text(70, 84, show, 22, ink, "meta", bold=True)
    c.rect(70, 124, c.w - 140, 2, ink)
    rows = [(ui(rng, k, ["申请人"], ["Requested by"]), k["asker"], "sender"), (ui(rng, k, ["策展人"], ["Curator"]), d[0], "meta"),
            (ui(rng, k, ["撰稿"], ["Text"]), d[1], "meta"), (ui(rng, k, ["设计"], ["Design"]), d[2], "meta"),
            (ui(rng, k, ["日期"], ["Date"]), ui(rng, k, ["2026-12-14"], ["14/12/2026"]), "time"),
            (ui(rng, k, ["展厅"], ["Gallery"]), pick(rng, k, ["二层 5 号厅"], ["Room 5, first floor"]), "meta")]
    if rng.random() < 0.5:
        rows[0], rows[1] = rows[1], rows[0]
    for i, (label, value, role) in enumerate(rows):
        field(c, 70 + (i % 2) * 390, 144 + (i // 2) * 30, label, value, 14, ink, grey, role, 110)
    heads = ui(rng, k, [["编号", "展品名称", "年代 / 材质", "撰稿"]], [["No.", "Object", "Date / medium", "Writer"]])
    xs = [70, 150, 450, 650]
    y = 260
    c.rect(70, y, c.w - 140, 34, mix(paper, ink, 0.08))
    for x, h in zip(xs, heads):
        c.text(x + 8, y + 8, h, 13, ink, "chrome", bold=True)
    objects = pick(rng, k, [["青瓷莲瓣碗", "山居图卷", "剔红花卉盒", "铜鎏金香炉", "竹雕笔筒"]],
                   [["Portrait of a boatman", "River at dusk", "Sampler, cross-stitch", "Indigo shawl", "Mill girls at lunch"]])
    ages = pick(rng, k, [["南宋 · 瓷", "元 · 纸本设色", "明 · 漆木", "清 · 铜"]], [["c. 1858, albumen print", "1872, salt print",
                                                                           "1891, linen", "1910, cotton"]])
    for i, obj in enumerate(objects):
        y += 34
        c.rect(70, y + 33, c.w - 140, 1, mix(paper, ink, 0.25))
        row = ["%02d" % (i + 1), obj, ages[i % len(ages)], d[1] if i % 3 else d[3]]
        for x, v in zip(xs, row):
            c.text(x + 8, y + 8, v, 13, ink, "meta")
    y += 70
    c.text(70, y, ui(rng, k, ["设计需求"], ["Design brief"]), 15, ink, "chrome", bold=True)
    y = lines_at(c, 70, y + 32, request_text2(rng, k, joined=rng.random() < 0.5), 15, ink, "body", c.w - 140, 1.7) + 16
    y = lines_at(c, 70, y, pick(rng, k, ["说明卡字号不小于 24 点，中英对照。", "导览图请标出无障碍通道。"],
                                ["Captions no smaller than 24 pt, please.", "Mark the step-free route on the plan."]), 14, grey,
                 "meta", c.w - 140, 1.6)
    c.rect(70, c.h - 120, c.w - 140, 1, ink)
    c.text(70, c.h - 100, ui(rng, k, ["审核：{a}      版本 v%d"], ["Checked: {a}      Version %d"]).format(a=d[4]) % rng.randrange(2, 6),
           13, grey, "meta")
    if rng.random() < 0.4:
        photographed(c, rng)
    return c, k["truth"]


def cp_opening_channel(rng, scale, fonts):
    """A gallery team's chat on the desktop in its compact view, "name: message" on each line with its time: the
    opening's planning channel where the artist's arrival and the drinks are sorted out and the asker asks for the
    invitation; the member list at the right with everyone's role, the asker among them."""
    k = content68(rng, OPENING68, rng.choice([SCREEN_SIZES68, CARD_SIZES68]))
    bg, panel, fg, grey = theme68(rng, 0.4)
    c = Canvas(1200, 760, scale, bg, fonts)
    d = k["decoys"]
    accent = rng.choice([(214, 92, 60), (60, 120, 200), (120, 90, 180)])
    c.rect(0, 0, 210, c.h, mix(bg, (0, 0, 0), 0.2))
    c.text(20, 22, venue68(rng, k, ["拾光画廊"], ["Marlow Gallery"]), 16, fg, "chrome", bold=True)
    chans = ui(rng, k, [["# 开幕筹备", "# 布展", "# 媒体", "# 日常"]], [["# opening", "# install", "# press", "# general"]])
    for i, ch in enumerate(chans):
        if i == 0:
            c.rect(10, 64, 190, 28, mix(bg, accent, 0.35), radius=4)
        c.text(22, 69 + i * 34, ch, 13, fg if i == 0 else grey, "chrome")
    x, w = 232, 700
    c.text(x, 22, chans[0], 18, fg, "chrome", bold=True)
    c.text(x, 50, ui(rng, k, ["开幕：12月30日 周三 18:30"], ["Opening: Wed 30 Dec, 6:30 PM"]), 12, grey, "chrome")
    c.rect(x, 78, w, 1, mix(bg, fg, 0.15))
    older = [(d[4], pick(rng, k, ["开幕嘉宾名单我周五前定", "媒体预览改到下午三点"], ["Guest list by Friday, please"]), "meta"),
             (d[1], pick(rng, k, CHATTER68, EN_CHATTER68), "meta")]
    log = [(d[0], pick(rng, k, ["艺术家{a}的作品周一到馆，下午开箱", "{a}那边说画框还在路上"],
                          ["{a}'s works arrive Monday, uncrating after lunch"]).format(a=d[2]), "meta"),
           (d[1], pick(rng, k, ["酒水订好了，一百二十人份", "场地保险我来续"], ["Drinks are booked for 120"]), "meta"),
           (k["asker"], request_text2(rng, k, joined=True), "body"),
           (d[3], pick(rng, k, ACKS68, EN_ACKS68), "meta"),
           (d[0], pick(rng, k, CHATTER68, EN_CHATTER68), "meta")]
    y = 96
    for day, lines in ((16, older), (9, log)):
        if day == 9:
            c.rect(x, y + 8, w, 1, mix(bg, fg, 0.15))
            c.text(x + w / 2 - 30, y, ui(rng, k, ["今天"], ["Today"]), 11, grey, "time")
            y += 30
        for minute, (who, text, role) in zip(sorted(rng.sample(range(60 * 3), len(lines))), lines):
            c.text(x, y, "%d:%02d" % (day + minute // 60, minute % 60), 11, grey, "time")
            y = said(c, x + 52, y, who + ": ", text, 14, fg, accent, role, w - 60, 1.55) + 10
    c.rect(x, c.h - 60, w, 40, mix(bg, fg, 0.08), radius=6)
    c.text(x + 14, c.h - 49, ui(rng, k, ["发消息到 {c}"], ["Message {c}"]).format(c=chans[0]), 13, grey, "chrome")
    mx = 960
    c.rect(mx, 0, c.w - mx, c.h, panel)
    c.text(mx + 18, 22, ui(rng, k, ["成员 · %d"], ["Members · %d"]) % 6, 13, grey, "chrome", bold=True)
    members = [(d[4], ui(rng, k, ["馆长"], ["Director"])), (d[0], ui(rng, k, ["策展"], ["Curator"])),
               (k["asker"], ui(rng, k, ["公关"], ["Press & events"])), (d[1], ui(rng, k, ["运营"], ["Operations"])),
               (d[3], ui(rng, k, ["设计"], ["Design"])), (d[2], ui(rng, k, ["艺术家 · 访客"], ["Artist · guest"]))]
    rng.shuffle(members)
    for i, (who, role_name) in enumerate(members):
        y = 60 + i * 54
        dot(c, mx + 18, y, 30, rng, who)
        c.text(mx + 58, y, fit(c, who, 13, 170), 13, fg, "meta")
        c.text(mx + 58, y + 18, role_name, 11, grey, "meta")
    return c, k["truth"]


def cp_boxoffice_notes(rng, scale, fonts):
    """A box office's ticketing screen: the seat map of tonight's performance, the order being sold with its buyer,
    the signed-in seller in the top bar, and the shift notes opened over the map: each note its writer's name in
    bold over it, the request among notes about the float and the doors."""
    k = content68(rng, BOXOFFICE68, rng.choice([CARD_SIZES68, POSTER_SIZES68]), no_size=0.18)
    bg, panel, fg, grey = theme68(rng, 0.55)
    c = Canvas(1280, 800, scale, bg, fonts)
    d = k["decoys"]
    accent = rng.choice([(220, 60, 70), (40, 150, 110), (70, 110, 220)])
    c.rect(0, 0, c.w, 50, panel)
    c.text(20, 14, venue68(rng, k, ["云幕票务 · 售票窗口 2"], ["TillStage · Window 2"]), 16, fg, "chrome", bold=True)
    c.text_right(c.w - 20, 16, ui(rng, k, ["售票员：{a}   班次：晚班"], ["Seller: {a}   Shift: evening"]).format(a=d[0]), 13, grey,
                 "meta")
    c.text(24, 68, pick(rng, k, ["《海鸥》 12月18日 19:30 · 大厅"], ["The Seagull · Fri 18 Dec, 7:30 PM · Main house"]), 15, fg, "meta",
           bold=True)
    for r in range(12):
        c.text(30, 112 + r * 44, "ABCDEFGHJKLM"[r], 12, grey, "chrome")
        for s in range(18):
            sold = rng.random() < 0.55
            c.circle(60 + s * 44 + (20 if s > 8 else 0), 108 + r * 44, 24, mix(bg, fg, 0.25) if sold else accent)
    c.rect(60, 652, 800, 26, mix(bg, fg, 0.1), radius=4)
    c.text(420, 656, ui(rng, k, ["舞 台"], ["STAGE"]), 12, grey, "chrome")
    px = 920
    c.rect(px, 60, c.w - px - 20, c.h - 80, panel, radius=6)
    c.text(px + 18, 78, ui(rng, k, ["当前订单"], ["Current order"]), 15, fg, "chrome", bold=True)
    order = [(ui(rng, k, ["购票人"], ["Customer"]), d[1]), (ui(rng, k, ["座位"], ["Seats"]), "F12, F13"),
             (ui(rng, k, ["票价"], ["Price band"]), ui(rng, k, ["¥280 × 2"], ["£34 × 2"])),
             (ui(rng, k, ["支付"], ["Payment"]), ui(rng, k, ["待支付"], ["Pending"]))]
    for i, (label, value) in enumerate(order):
        field(c, px + 18, 114 + i * 30, label, value, 13, fg, grey, "meta", 90)
    c.rect(px + 18, c.h - 80, c.w - px - 56, 40, accent, radius=6)
    c.text(px + 36, c.h - 70, ui(rng, k, ["收款"], ["Take payment"]), 14, (255, 255, 255), "chrome", bold=True)
    mx, my, mw = 180, 150, 560
    notes = [(d[2], pick(rng, k, ["备用金已点清，两千整", "POS 机二号小票纸快没了"], ["Float counted, all correct",
                                                                       "Card machine 2 is low on paper"]), "meta"),
             (k["asker"], request_text2(rng, k, joined=rng.random() < 0.6), "body"),
             (d[3], pick(rng, k, ["今晚 19:00 开门，迟到观众等幕间入场"], ["Doors at 7, latecomers wait for the interval"]), "meta")]
    rng.shuffle(notes)
    heights = [62 + len(wrap(c, t, 14, mw - 48)) * 22 for _, t, _ in notes]
    c.rect(mx + 6, my + 6, mw, 50 + sum(heights), mix(bg, (0, 0, 0), 0.4))
    c.rect(mx, my, mw, 50 + sum(heights), panel, radius=8, outline=mix(panel, fg, 0.25))
    c.text(mx + 22, my + 18, ui(rng, k, ["班次备注 (%d)"], ["Shift notes (%d)"]) % len(notes), 16, fg, "chrome", bold=True)
    c.text_right(mx + mw - 20, my + 18, "×", 16, grey, "chrome")
    y = my + 60
    for (who, text, role), h, minute in zip(notes, heights, sorted(rng.sample(range(12 * 60, 18 * 60), len(notes)))):
        c.text(mx + 24, y, who, 14, fg, "sender" if role == "body" else "meta", bold=True)
        c.text_right(mx + mw - 24, y + 2, ui(rng, k, ["今天 %d:%02d"], ["Today %d:%02d"]) % divmod(minute, 60),
                     11, grey, "time")
        lines_at(c, mx + 24, y + 28, text, 14, fg, role, mw - 48, 1.57)
        y += h
        c.rect(mx + 20, y - 14, mw - 40, 1, mix(panel, fg, 0.12))
    return c, k["truth"]


def cp_season_board(rng, scale, fonts):
    """A concert hall's board for the season booklet: columns of the booklet's pages by stage, each card's owner in
    its footer; one card opened in a panel at the right with its requester, assignee and watchers as label and
    value rows, the request as its description and a colleague's comment."""
    k = content68(rng, SEASON68, PRINT_SIZES68)
    bg, panel, fg, grey = theme68(rng, 0.3)
    c = Canvas(1280, 800, scale, bg, fonts)
    d = k["decoys"]
    accent = rng.choice([(180, 60, 90), (30, 120, 150), (200, 130, 30)])
    c.rect(0, 0, c.w, 52, panel)
    c.text(22, 15, venue68(rng, k, ["松涛音乐厅 · 2027 音乐季手册"], ["Riverside Concert Hall · 2027 season guide"]), 16, fg, "chrome",
           bold=True)
    cols = ui(rng, k, [["待排版", "校对中", "已定稿"]], [["To lay out", "Proofing", "Signed off"]])
    pages = iter(pick(rng, k, [["P4 新年音乐会", "P8 室内乐午后", "P12 青年钢琴家之夜", "P16 合唱节", "P20 亲子专场", "P24 票务须知",
                                "P28 爵士之夜", "P32 场馆地图"]],
                              [["p4 New Year Gala", "p8 Chamber Sundays", "p12 Young Pianists Night", "p16 Choral Weekend",
                                "p20 Family Concerts", "p24 Booking info", "p28 Late Night Jazz", "p32 Finding your seat"]]))
    owners = [d[1], d[2], d[4], d[5]]
    for j, col in enumerate(cols):
        x = 20 + j * 250
        count = (3, 3, 2)[j]
        c.text(x + 4, 70, "%s  %d" % (col, count), 13, grey, "chrome", bold=True)
        for i in range(count):
            y = 100 + i * 118
            c.rect(x, y, 236, 106, panel, radius=6, outline=mix(panel, fg, 0.1))
            c.text(x + 12, y + 12, fit(c, next(pages), 13, 210), 13, fg, "meta", bold=True)
            chip(c, x + 12, y + 38, ui(rng, k, ["内页", "封面", "广告"], ["Inside", "Cover", "Advert"]), 10, fg, mix(panel, accent, 0.2),
                 "chrome")
            who = owners[(i + j) % len(owners)]
            dot(c, x + 12, y + 74, 20, rng, who)
            c.text(x + 40, y + 76, fit(c, who, 11, 180), 11, grey, "meta")
    px = 790
    pw = c.w - px
    c.rect(px, 52, pw, c.h - 52, panel)
    c.rect(px, 52, 1, c.h - 52, mix(panel, fg, 0.2))
    c.text(px + 24, 74, fit(c, pick(rng, k, ["P2 封二 · {d}", "{d}"], ["p2 Inside cover · {d}", "{d}"]).format(d=k["deliverable"]),
                           18, pw - 70), 18, fg, "meta", bold=True)
    c.text_right(c.w - 20, 76, "×", 18, grey, "chrome")
    rows = [(ui(rng, k, ["需求人"], ["Requested by"]), k["asker"], "sender"), (ui(rng, k, ["负责人"], ["Assignee"]), d[0], "meta"),
            (ui(rng, k, ["关注"], ["Watchers"]), d[1] + ui(rng, k, ["、"], [", "]) + d[3], "meta"),
            (ui(rng, k, ["阶段"], ["Stage"]), cols[0], "chrome")]
    if rng.random() < 0.4:
        rows[0], rows[1] = rows[1], rows[0]
    for i, (label, value, role) in enumerate(rows):
        field(c, px + 24, 116 + i * 32, label, fit(c, value, 13, pw - 160), 13, fg, grey, role, 110)
    c.text(px + 24, 256, ui(rng, k, ["描述"], ["Description"]), 13, grey, "chrome", bold=True)
    y = lines_at(c, px + 24, 282, request_text2(rng, k, joined=rng.random() < 0.5), 14, fg, "body", pw - 48, 1.6) + 20
    c.rect(px + 24, y, pw - 48, 1, mix(panel, fg, 0.12))
    c.text(px + 24, y + 16, ui(rng, k, ["评论"], ["Comments"]), 13, grey, "chrome", bold=True)
    y += 46
    dot(c, px + 24, y, 28, rng, d[3])
    c.text(px + 62, y, d[3], 13, fg, "meta", bold=True)
    lines_at(c, px + 62, y + 22, pick(rng, k, ["乐团合影下周二拍，拍完发你", "指挥的照片要换新的"],
                                      ["Orchestra photo is on Tuesday, I'll send it after", "We need a newer photo of the conductor"]),
             13, fg, "meta", pw - 90)
    return c, k["truth"]


def cp_exhibitor_form(rng, scale, fonts):
    """An art fair's exhibitor portal in a browser, a submitted design request seen read-only: the gallery's details
    with its contact person (the asker), director and artists, then the request in fields (what, size, needed by)
    or as a free text, and the fair's own liaison in a side box."""
    k = content68(rng, FAIR68, POSTER_SIZES68)
    c = Canvas(1220, 860, scale, (245, 244, 240), fonts)
    fg, grey = (30, 30, 34), (118, 118, 124)
    d = k["decoys"]
    accent = rng.choice([(20, 20, 20), (160, 40, 50), (30, 90, 140)])
    c.rect(0, 0, c.w, 60, accent)
    c.text(28, 18, venue68(rng, k, ["西岸艺术博览会 2027 · 展商中心"], ["Harbourside Art Fair 2027 · Exhibitor portal"]), 17,
           (255, 255, 255), "chrome", bold=True)
    c.text_right(c.w - 28, 22, ui(rng, k, ["我的展位   退出"], ["My stand   Log out"]), 13, (230, 230, 230), "chrome")
    steps = ui(rng, k, [["1 展商资料", "2 展位", "3 物料申请", "4 提交"]], [["1 Details", "2 Stand", "3 Graphics request", "4 Submit"]])
    for i, s in enumerate(steps):
        c.text(40 + i * 190, 82, s, 13, accent if i == 2 else grey, "chrome", bold=i == 2)
    c.rect(40, 108, 820, 1, (210, 210, 214))
    c.rect(40, 124, 820, 700, (255, 255, 255))
    c.text(64, 144, ui(rng, k, ["已提交 · 只读"], ["Submitted · read only"]), 12, grey, "chrome")
    gallery = pick(rng, k, ["山间画廊", "潮汐空间"], ["Fenwick Fine Art", "Tidemark Projects"])
    info = [(ui(rng, k, ["画廊名称"], ["Gallery"]), gallery, "meta"),
            (ui(rng, k, ["展位号"], ["Stand"]), "%s%02d" % (rng.choice("ABCD"), rng.randrange(1, 60)), "meta"),
            (ui(rng, k, ["联系人"], ["Contact person"]), k["asker"], "sender"),
            (ui(rng, k, ["画廊总监"], ["Director"]), d[0], "meta"),
            (ui(rng, k, ["参展艺术家"], ["Artists shown"]), d[1] + ui(rng, k, ["、"], [", "]) + d[2], "meta")]
    c.text(64, 174, ui(rng, k, ["展商信息"], ["Exhibitor"]), 15, fg, "chrome", bold=True)
    for i, (label, value, role) in enumerate(info):
        field(c, 64, 208 + i * 32, label, value, 14, fg, grey, role, 150)
    y = 390
    c.text(64, y, ui(rng, k, ["物料设计申请"], ["Graphics request"]), 15, fg, "chrome", bold=True)
    y += 36
    if rng.random() < 0.5:
        wants = [(ui(rng, k, ["物料"], ["Item"]), k["deliverable"]),
                 (ui(rng, k, ["尺寸"], ["Size"]), k["size_text"] or ui(rng, k, ["待定"], ["TBC"])),
                 (ui(rng, k, ["需要日期"], ["Needed by"]), due(k) or ui(rng, k, ["待定"], ["TBC"]))]
        for i, (label, value) in enumerate(wants):
            field(c, 64, y + i * 32, label, value, 14, fg, grey, "body", 150)
        y += 110
        note = pick(rng, k, ["画廊标志见附件，白底黑字。"], ["Our logo is attached, black on white please."])
        lines_at(c, 64, y, note, 14, fg, "meta", 760)
    else:
        c.text(64, y, ui(rng, k, ["需求说明"], ["Details"]), 14, grey, "chrome")
        lines_at(c, 214, y, request_text2(rng, k, joined=rng.random() < 0.5), 14, fg, "body", 620, 1.6)
    c.text(64, 600, ui(rng, k, ["修改记录"], ["History"]), 13, grey, "chrome", bold=True)
    history = [ui(rng, k, ["{a} 修改了展位号 · 12月9日"], ["{a} changed the stand number · 9 Dec"]).format(a=d[4]),
               ui(rng, k, ["{a} 添加了参展艺术家 · 12月11日"], ["{a} added an artist · 11 Dec"]).format(a=d[5])]
    for i, line in enumerate(history):
        c.text(64, 630 + i * 26, line, 12, grey, "meta")
    c.rect(64, 740, 200, 40, (238, 238, 240), radius=4)
    c.text(80, 751, ui(rng, k, ["附件：logo.ai"], ["Attached: logo.ai"]), 13, fg, "meta")
    sx = 890
    c.rect(sx, 124, c.w - sx - 40, 220, (255, 255, 255))
    c.text(sx + 20, 144, ui(rng, k, ["主办方联络"], ["Your fair liaison"]), 14, fg, "chrome", bold=True)
    dot(c, sx + 20, 180, 40, rng, d[3])
    c.text(sx + 72, 182, fit(c, d[3], 14, c.w - sx - 130), 14, fg, "meta", bold=True)
    c.text(sx + 72, 204, ui(rng, k, ["展商服务部"], ["Exhibitor services"]), 12, grey, "meta")
    lines_at(c, sx + 20, 250, ui(rng, k, ["布展时间 1月2日 8:00–22:00"], ["Build-up: 2 Jan, 8 AM – 10 PM"]), 12, grey, "meta",
             c.w - sx - 80)
    c.rect(sx, 364, c.w - sx - 40, 140, (255, 255, 255))
    c.text(sx + 20, 384, ui(rng, k, ["提醒"], ["Reminders"]), 14, fg, "chrome", bold=True)
    lines_at(c, sx + 20, 414, pick(rng, k, ["展位电箱申请 12月28日截止", "撤展须在 1月6日 18:00 前完成"],
                                      ["Power orders close 28 Dec", "Stands must be cleared by 6 PM on 6 Jan"]), 12, grey, "meta",
             c.w - sx - 80)
    return c, k["truth"]


def cp_guide_ticket(rng, scale, fonts):
    """A heritage house's staff app on a phone, one ticket open: an audio-guide sign to make, its place and stop
    number, assignee and priority as rows, the request as the description, a photo of the old sign, the card's
    footer saying who submitted it, and the ticket's activity by others below."""
    k = content68(rng, GUIDE68, CARD_SIZES68)
    _, th = gen.theme(rng)
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey, accent = th["text"], th["grey"], th["accent"]
    d = k["decoys"]
    gen.status_bar(c, th, rng)
    gen.title_bar(c, th, rng, 28, ui(rng, k, ["工单详情"], ["Ticket"]), "chrome")
    y = 88
    no = "GD-%04d" % rng.randrange(10000)
    c.text(22, y + 12, no, 12, grey, "meta")
    chip(c, c.w - 90, y + 8, ui(rng, k, ["待处理"], ["Open"]), 11, (255, 255, 255), accent, "chrome")
    title = k["deliverable"][0].upper() + k["deliverable"][1:]
    c.text(22, y + 36, fit(c, title, 17, c.w - 60), 17, fg, "meta", bold=True)
    rows = [(ui(rng, k, ["位置"], ["Where"]), pick(rng, k, ["东厢书房 · 第%d站"], ["Library, east wing · stop %d"]) % rng.randrange(3, 20)),
            (ui(rng, k, ["处理人"], ["Assignee"]), d[0]), (ui(rng, k, ["优先级"], ["Priority"]), ui(rng, k, ["中"], ["Normal"]))]
    for i, (label, value) in enumerate(rows):
        field(c, 22, y + 70 + i * 26, label, fit(c, value, 13, c.w - 140), 13, fg, grey, "meta", 80)
    y += 160
    y = lines_at(c, 22, y, request_text2(rng, k, joined=rng.random() < 0.5), 14, fg, "body", c.w - 56, 1.55) + 8
    c.rect(22, y, 110, 80, mix(rng.choice(gen.AVATARS), (120, 110, 90), 0.5), radius=6)
    c.text(142, y + 30, pick(rng, k, ["旧牌子.jpg"], ["old-sign.jpg"]), 11, grey, "meta")
    y += 92
    c.rect(22, y, c.w - 56, 1, th["rule"])
    footer = ui(rng, k, ["{a} 提交于 12月%d日 %d:%02d"], ["Submitted by {a} · %d Dec, %d:%02d"])
    c.text(22, y + 10, fit(c, footer.format(a=k["asker"]) % (rng.randrange(1, 17), rng.randrange(9, 18), rng.randrange(60)), 12,
                           c.w - 56), 12, grey, "sender")
    c.rect(12, 88, c.w - 24, y + 36 - 88, None, outline=th["rule"])
    y += 52
    c.text(14, y, ui(rng, k, ["动态"], ["Activity"]), 13, grey, "chrome", bold=True)
    y += 26
    events = [ui(rng, k, ["{a} 将处理人设为 {b}"], ["{a} assigned this to {b}"]).format(a=d[1], b=d[0]),
              ui(rng, k, ["{a} 评论：{t}"], ["{a}: {t}"]).format(a=d[2], t=pick(
                  rng, k, ["原来的牌子晒得看不清了", "二维码扫出来是旧链接"], ["The old one has faded in the sun", "The QR still opens the old page"])),
              ui(rng, k, ["{a} 关注了此工单"], ["{a} is following"]).format(a=d[3])]
    for event in events:
        if y > c.h - 110:
            break
        dot(c, 14, y, 24, rng, event)
        y = lines_at(c, 48, y + 2, event, 12, fg, "meta", c.w - 70, 1.5) + 12
    c.rect(0, c.h - 64, c.w, 64, th["bar"])
    c.rect(14, c.h - 52, c.w - 28, 40, accent, radius=8)
    label = ui(rng, k, ["接单"], ["Pick up"])
    c.text((c.w - c.width(label, 15, True)) / 2, c.h - 42, label, 15, (255, 255, 255), "chrome", bold=True)
    return c, k["truth"]


LOOKS68 = {name[3:]: f for name, f in globals().items() if name.startswith("cp_")}


if __name__ == "__main__":
    novel.main_of(LOOKS68, "novel68.")
