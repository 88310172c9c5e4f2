#!/usr/bin/python3 -B
"""A seventeenth group of screens in looks none of the other renderers draws,
all of them office documents (a word processor in review mode with tracked
changes and margin balloons, a printed slide handout annotated by pen and
scanned, a paper routing slip clipped to a document, a client's letter on
letterhead, a file manager with a document open in its preview pane, a
fillable PDF request form in a viewer, a phone message pad captured with a
scanner app, an online sheet with its co-editors' chat open), with names,
deliverables, asks, sizes, deadlines, labels and chatter of their own.

These looks and this vocabulary train no model but the requester's and the size and
deadline one, and those only up to its last trained group
(gen.novel_trainable); a later group's score is a check of how far the engine
reads screens it was not fitted to.

  /usr/bin/python3 -B novel17.py --out DIR [--seed novel17] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel17.<look>", held out), so score.py reads the set
unchanged.
"""

from PIL import Image

import novel
from draw import Canvas
from novel import chip, dot, lines_at, mix, pick, request_text2, wrap
from novel5 import fit, ui
from novel16 import pen_text, photographed

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

SURNAMES17 = "贡杭辜苑狄盘羊诸丛乐芦曲逢伊应"
COMMON17 = "王张刘杨黄吴周徐孙胡"
COMPOUND17 = ["巫马", "羊舌", "谷梁", "亓官"]
GIVEN17 = ["斯年", "栖迟", "景曜", "知白", "既白", "抱朴", "闻溪", "问渠", "临川", "夕岚", "见素", "立春", "小满", "谷雨", "白露",
           "国强", "晓东", "援朝", "素芬", "福生", "翠屏", "桂芝", "湉", "晟", "锟", "彧", "璆", "翮", "沅"]
EN_FIRST17 = ["Perdita", "Hesper", "Tobiah", "Wren", "Odile", "Sabine", "Leontine", "Mortimer", "Rhiannon", "Tiberius", "Honor",
              "Euan", "Aoife", "Lazlo", "Florentyna", "Jocasta", "Cosima", "Barnabas", "Hildegard", "Thomasina"]
EN_LAST17 = ["Ravensworth", "Quartermaine", "Thornycroft", "Villeneuve", "Whitcombe", "Yardley", "Bulstrode", "Eberhardt",
             "Ollerenshaw", "Ogunleye", "Carrington", "Deverell", "Sandgren", "Mastroianni", "Przybylski", "Soutar"]
PINYIN17 = ["Zhou Yichen", "Xu Manqing", "Wu Jingshen", "Hu Yanxi", "Yang Chuyun", "Sun Heming"]

DELIVERABLES17 = [("年报封面", "年报封面"), ("述职PPT模板", "PPT模板"), ("公司信纸抬头", "信纸"), ("新员工工作证", "工作证"),
                  ("培训手册内页", "培训手册"), ("客户答谢函", "答谢函"), ("股东大会背景板", "背景板"), ("元旦贺卡", "元旦贺卡")]
EN_DELIVERABLES17 = [("annual report cover", "annual report"), ("letterhead refresh", "letterhead"),
                     ("staff ID badge", "ID badge"),
                     ("training handbook layout", "handbook"), ("client thank-you card", "thank-you card"),
                     ("AGM stage backdrop", "backdrop")]
# what a print request form is mostly filled in for
PRINT17 = ([("双面宣传折页", "折页"), ("会议桌签", "桌签"), ("活动证书", "证书"), ("部门挂历", "挂历")],
           [("tri-fold leaflet", "leaflet"), ("conference name tents", "name tent"), ("course certificate", "certificate"),
            ("team wall calendar", "wall calendar")])
# and what paper measures
PRINT_SIZES17 = ([("A4 纵向", "A4"), ("230×300mm", "230mm×300mm"), ("宽86 高54毫米", "86mm×54mm"), ("B5 竖版", "B5"), ("A3 横向", "A3")],
                 [("portrait A4", "A4"), ("230 x 300 mm", "230mm×300mm"), ("86 x 54mm", "86mm×54mm"), ("landscape A3", "A3")])

ASKS17 = ["{d}想请设计部支援一下", "烦请设计组安排{d}", "这边需要设计一份{d}", "{d}拜托设计同事出一下", "{d}能否请设计组协助",
          "请帮忙设计一套{d}"]
EN_ASKS17 = ["Could the design desk produce a {d}?", "Asking the studio for a {d}", "We need a {d} designed",
             "Can design help with a {d}?", "Please could someone draft a {d}", "Looking for design help on a {d}"]
SIZES17 = [("A4 纵向", "A4"), ("230×300mm", "230mm×300mm"), ("宽86 高54毫米", "86mm×54mm"), ("1200×1600", "1200×1600"),
           ("100×220cm", "100cm×220cm"), ("B5 竖版", "B5"), ("2880×1620", "2880×1620"), ("宽2.4米 高1.2米", "2.4m×1.2m")]
EN_SIZES17 = [("portrait A4", "A4"), ("230 x 300 mm", "230mm×300mm"), ("86 x 54mm", "86mm×54mm"), ("100 x 220 cm", "100cm×220cm"),
              ("2880 x 1620 px", "2880×1620"), ("2.4 m x 1.2 m", "2.4m×1.2m")]
SIZE_FORMS17 = ["成品为{s}", "规格定为{s}", "做{s}", "按{s}出"]
EN_SIZE_FORMS17 = ["finished at {s}", "format: {s}", "at {s} please", "cut to {s}"]
DEADLINES17 = [("周四早上九点半前", "周四早上九点半"), ("12月26号前", "12月26号"), ("下周一开会前", "下周一开会"), ("后天傍晚前", "后天傍晚"),
               ("下礼拜二中午前", "下礼拜二中午"), ("本礼拜五", "礼拜五"), ("一个礼拜以内", "一个礼拜"), ("本月21号", "21号")]
EN_DEADLINES17 = [("by Wednesday noon", "Wednesday noon"), ("before the 22nd", "22nd"),
                  ("by Monday's board meeting", "Monday's board meeting"), ("by Dec 28", "Dec 28"),
                  ("within five business days", "five business days"), ("by end of day Thursday", "end of day Thursday")]
DEADLINE_FORMS17 = ["{t}需要定稿", "{t}交稿即可", "请于{t}提供", "{t}要付印"]
EN_DEADLINE_FORMS17 = ["could you get it to us {t}", "{t} if you can manage", "please send proofs {t}", "we go to print {t}"]
CHATTER17 = ["复印机卡纸已报修", "下周起打卡改用人脸", "会议室B投影坏了", "本周五部门聚餐"]
EN_CHATTER17 = ["Printer on 4 jams on double-sided", "Fire drill Wednesday at 11", "Payroll forms due Friday",
                "New badge readers on the side door"]
ACKS17 = ["收到，明早给初稿", "好的，我来排期", "了解，需求单我建一下", "没问题，周内搞定"]
EN_ACKS17 = ["Noted, drafting tonight", "Booked in for Thursday", "Sure thing, will share a proof", "Happy to, proofs soon"]
HAND = ("/usr/share/fonts/opentype/noto/NotoSerifCJK-Light.ttc", 2, "/usr/share/fonts/opentype/noto/NotoSerifCJK-Light.ttc", 2)


def person17(rng, english=False):
    r = rng.random()
    if english and r < 0.75 or not english and r < 0.08:
        first = rng.choice(EN_FIRST17)
        return first + (" " + rng.choice(EN_LAST17) if rng.random() < 0.6 else "")
    if r < 0.2:  # pinyin, or an English first name with a Chinese surname
        return rng.choice(PINYIN17) if rng.random() < 0.5 else rng.choice(EN_FIRST17) + " " + rng.choice(COMMON17)
    if r < 0.26:
        return rng.choice(COMPOUND17) + rng.choice(GIVEN17)
    surname = rng.choice(COMMON17) if rng.random() < 0.5 else rng.choice(SURNAMES17)
    return surname + rng.choice(GIVEN17)


def mend17(form, deadline_text):
    """Phrasings as people write them: a span is not a time to print at, and "请于" takes no "前"."""
    if form == "{t}要付印" and deadline_text.endswith("内"):
        return "{t}交稿即可"
    if form == "请于{t}提供" and deadline_text.endswith("前"):
        return "{t}需要定稿"
    return form


WORDS17 = dict(person=person17, deliverables=(DELIVERABLES17, EN_DELIVERABLES17), asks=(ASKS17, EN_ASKS17),
               sizes=(SIZES17, EN_SIZES17), deadlines=(DEADLINES17, EN_DEADLINES17),
               size_forms=(SIZE_FORMS17, EN_SIZE_FORMS17), deadline_forms=(DEADLINE_FORMS17, EN_DEADLINE_FORMS17), mend=mend17)


def content17(rng, deliverables=None, sizes=None, no_size=0.12, no_deadline=0.1):
    """content() in this group's words, with a look's own deliverables and sizes where given. About one Chinese screen in
    six is mixed: the software's own labels in English, English names among the Chinese ones."""
    words = dict(WORDS17, deliverables=deliverables or WORDS17["deliverables"], sizes=sizes or WORDS17["sizes"])
    k = novel.content_in(rng, words, no_size, no_deadline)
    novel.mix_ui(rng, k, EN_FIRST17, EN_LAST17, (1, 4))
    return k


def when17(rng, k):
    return ui(rng, k, ["刚刚", "6分钟前", "14:27", "昨天 19:03"], ["just now", "6m ago", "2:27 PM", "Yesterday 7:03 PM"])


def pen_lines(c, x, y, text, size, colour, role, maxw, gap=1.55):
    """Handwriting wrapped as the hand's own letters measure."""
    keep = c.fonts_spec, c.fonts
    c.fonts_spec, c.fonts = HAND, {}
    lines = wrap(c, text, size, maxw)
    c.fonts_spec, c.fonts = keep
    for line in lines:
        pen_text(c, HAND, x, y, line, size, colour, role)
        y += size * gap
    return y


def scanned(c, rng):
    """A flatbed scan: the sheet a hair askew on the glass, a grey cast, the lid's shadow along one edge."""
    c.image = c.image.rotate(rng.uniform(-0.6, 0.6), resample=Image.BICUBIC, fillcolor=(246, 246, 244))
    c.image = Image.blend(c.image, Image.new("RGB", c.image.size, (214, 214, 208)), rng.uniform(0.06, 0.16))
    edge = Image.linear_gradient("L").rotate(90, expand=True).resize((c.image.width // 40 + 1, c.image.height))
    shade = Image.new("RGB", edge.size, (90, 90, 88))
    c.image.paste(shade, (c.image.width - edge.width, 0), edge.point(lambda v: v * 3 // 4))


def box_tick(c, x, y, label, ticked, ink, pen, size=13):
    """A printed box with its label, ticked by pen where ticked."""
    c.rect(x, y + 1, size, size, None, outline=ink)
    if ticked:
        pen_text(c, HAND, x - 1, y - 5, "√", size + 6, pen, "chrome")
    c.text(x + size + 6, y, label, size, ink, "chrome")
    return x + size + 18 + c.width(label, size)


# ---------------------------------------------------------------- looks

def tracked(c, x, y, parts, size, ink):
    """One line of a document with tracked changes: (text, mark, colour) where mark is "" kept, "-" deleted, "+" inserted."""
    for text, mark, colour in parts:
        w = c.width(text, size)
        c.text(x, y, text, size, colour if mark else ink, "meta")
        if mark == "-":
            c.rect(x, y + size * 0.62, w, 1, colour)
        elif mark == "+":
            c.rect(x, y + size * 1.3, w, 1, colour)
        x += w


def f_track_changes(rng, scale, fonts):
    """A word processor in review mode: an event plan with tracked deletions and insertions by colleagues, the
    document's byline, and the balloons in the right margin; one is the asker's comment asking the designer, maybe
    with a colleague's reply under it."""
    k = content17(rng)
    dark = rng.random() < 0.35
    bar, ui_fg, desk = ((38, 38, 42), (226, 226, 232), (58, 60, 66)) if dark else ((246, 246, 246), (36, 36, 40), (222, 224, 228))
    c = Canvas(1280, 820, scale, desk, fonts)
    ink, grey = (20, 20, 22), (110, 110, 118)
    d = k["decoys"]
    hues = [(176, 30, 60), (28, 92, 196), (0, 124, 84), (140, 58, 170)]
    rng.shuffle(hues)
    doc = pick(rng, k, ["客户答谢会执行方案_v4", "年终总结大会议程（修订）"], ["Client evening run sheet v4", "Year-end town hall plan (rev)"])
    c.rect(0, 0, c.w, 120, bar)
    c.text((c.w - c.width(doc, 13)) / 2, 9, doc + ui(rng, k, [".docx - 已保存"], [".docx - Saved"]), 13, ui_fg, "chrome")
    tabs = ui(rng, k, [["文件", "开始", "插入", "设计", "布局", "引用", "审阅", "视图"]],
              [["File", "Home", "Insert", "Design", "Layout", "References", "Review", "View"]])
    x = 20
    for i, t in enumerate(tabs):
        c.text(x, 42, t, 13, hues[1] if i == 6 else ui_fg, "chrome", bold=i == 6)
        x += c.width(t, 13, True) + 34
    tools = ui(rng, k, [["修订", "所有标记", "上一条", "下一条", "接受", "拒绝", "新建批注", "显示批注"]],
               [["Track Changes", "All Markup", "Previous", "Next", "Accept", "Reject", "New Comment", "Show Comments"]])
    x = 20
    for t in tools:
        c.text(x, 84, t, 12, ui_fg, "chrome")
        x += c.width(t, 12) + 30
    c.rect(110, 136, 700, c.h - 136, (255, 255, 255))
    c.text(170, 186, doc.split("_")[0], 21, ink, "meta", bold=True)
    c.text(170, 224, ui(rng, k, ["编制：{a}    审核：{b}    2026年12月14日"], ["Prepared by {a} · Reviewed by {b} · 14 Dec 2026"])
           .format(a=d[0], b=d[1]), 12, grey, "meta")
    y = 266
    for para in pick(rng, k, [["一、时间地点：12月30日晚，滨江会议中心三楼宴会厅，预计到场嘉宾约一百二十位。",
                               "二、流程：签到、开场致辞、年度回顾短片、颁奖、晚宴与抽奖。"]],
                     [["Date and venue: 30 December, the riverside conference centre, about 120 guests expected.",
                       "Running order: arrivals, welcome, year in review film, awards, dinner and raffle."]]):
        y = lines_at(c, 170, y, para, 14, ink, "meta", 580, 1.7) + 14
    tracked(c, 170, y, [(pick(rng, k, ["三、物料：签到处需要"], ["Materials: the welcome desk needs "]), "", None),
                        (pick(rng, k, ["易拉宝两个"], ["two pull-ups"]), "-", hues[0]),
                        (pick(rng, k, ["一块活动主视觉背景"], ["one key visual backdrop"]), "+", hues[0])], 14, ink)
    y += 34
    c.rect(168, y - 2, c.width(pick(rng, k, ["设计物料清单"], ["Design checklist"]), 14) + 4, 22, (255, 236, 160))
    c.text(170, y, pick(rng, k, ["设计物料清单见附件。"], ["Design checklist attached."]), 14, ink, "meta")
    anchor = y + 10
    owners = pick(rng, k, ["四、分工：场地对接、嘉宾邀约、摄影摄像分别由三位同事负责。"],
                  ["Owners: venue, guest list and filming each have a named lead."])
    y = lines_at(c, 170, y + 38, owners, 14, ink, "meta", 580, 1.7)
    tracked(c, 170, y + 14, [(pick(rng, k, ["预算上限"], ["Budget cap "]), "", None), ("8", "-", hues[2]), ("6", "+", hues[2]),
                             (pick(rng, k, ["万元"], [",000"]), "", None)], 14, ink)
    notes = pick(rng, k, ["五、注意事项：嘉宾名单以最终回执为准，座次表前一天确认。"],
                 ["Notes: the guest list follows the final RSVPs; seating is confirmed the day before."])
    lines_at(c, 170, y + 62, notes, 14, ink, "meta", 580, 1.7)
    balloons(c, rng, k, hues, anchor, dark)
    c.rect(0, c.h - 26, c.w, 26, bar)
    c.text(16, c.h - 20, ui(rng, k, ["第 1 页，共 4 页    3,204 个字    修订：打开"], ["Page 1 of 4    3,204 words    Track Changes: On"]),
           11, ui_fg, "chrome")
    return c, k["truth"]


def balloons(c, rng, k, hues, anchor, dark):
    """The margin beside the page: a deletion, the asker's comment anchored at the highlighted words with a reply,
    a formatting change."""
    d = k["decoys"]
    x, w = 830, 430
    c.rect(x - 10, 136, w + 20, c.h - 162, (48, 50, 56) if dark else (238, 239, 242))
    fg, grey = ((230, 230, 234), (160, 160, 170)) if dark else ((24, 24, 28), (110, 110, 118))
    notes = [(d[2], hues[0], ui(rng, k, ["已删除："], ["Deleted: "]) + pick(rng, k, ["易拉宝两个"], ["two pull-ups"]), "meta"),
             (k["asker"], hues[1], request_text2(rng, k, joined=rng.random() < 0.6), "body"),
             (d[3], hues[2], ui(rng, k, ["已设置格式：字体加粗"], ["Formatted: Font: Bold"]), "meta")]
    y = 160
    for name, hue, text, role in notes:
        mine = role == "body"
        if mine:
            y = max(y, anchor - 20)
            c.rect(810, anchor, x - 810, 1, hue)
        lines = wrap(c, text, 13, w - 30)
        reply = mine and rng.random() < 0.55
        h = 46 + len(lines) * 20 + (46 if reply else 0)
        c.rect(x, y, w, h, (60, 62, 70) if dark else (255, 255, 255), radius=4, outline=hue)
        c.text(x + 12, y + 8, name, 12, hue, "sender" if mine else "meta", bold=True)
        c.text_right(x + w - 12, y + 9, when17(rng, k), 11, grey, "time")
        yy = y + 32
        for line in lines:
            c.text(x + 12, yy, line, 13, fg, role)
            yy += 20
        if reply:
            c.text(x + 24, yy + 4, d[4], 12, hues[3], "meta", bold=True)
            c.text(x + 24, yy + 22, fit(c, pick(rng, k, ACKS17, EN_ACKS17), 12, w - 40), 12, fg, "meta")
        y += h + 14


def f_deck_handout(rng, scale, fonts):
    """A deck printed as a handout, three slides a page with lines for notes, annotated by pen and scanned or
    photographed: the presenter's name on each slide's foot, owners in a slide's table, and beside the last slide
    the reader's note to the designer, signed."""
    k = content17(rng, no_size=0.2)
    c = Canvas(900, 1160, scale, (252, 252, 250), fonts)
    ink, grey = (30, 30, 34), (120, 120, 126)
    pen = rng.choice([(26, 44, 140), (30, 30, 36), (150, 30, 40)])
    accent = rng.choice([(0, 84, 150), (190, 70, 30), (40, 120, 90)])
    d = k["decoys"]
    deck = pick(rng, k, ["2027 品牌推广计划", "华东区渠道季度复盘"], ["2027 Brand Plan", "Q4 Channel Review"])
    c.text(60, 48, deck, 13, grey, "meta")
    c.text_right(c.w - 60, 48, ui(rng, k, ["2026/12/14"], ["14/12/2026"]), 13, grey, "time")
    slides = [(ui(rng, k, ["议程"], ["Agenda"]),
               pick(rng, k, [["回顾：今年做了什么", "明年重点项目", "预算与分工", "下一步"]],
                    [["Looking back at 2026", "Priorities next year", "Budget and owners", "Next steps"]])),
              (ui(rng, k, ["分工"], ["Owners"]), ["%s  —  %s" % (t, n) for t, n in zip(
                  pick(rng, k, [["新品发布会", "门店焕新", "社媒内容"]], [["Launch event", "Shop refit", "Social content"]]),
                  (d[1], d[2], d[3]))]),
              (ui(rng, k, ["下一步"], ["Next steps"]),
               pick(rng, k, [["一月底前锁定供应商", "二月启动门店试点", "物料统一由设计部出"]],
                    [["Lock suppliers by end of January", "Store pilot starts in February", "Design team owns all collateral"]]))]
    for i, (title, bullets) in enumerate(slides):
        y = 100 + i * 330
        c.rect(60, y, 420, 236, (255, 255, 255), outline=(150, 150, 156))
        c.rect(60, y, 420, 8, accent)
        c.text(80, y + 24, title, 18, accent, "meta", bold=True)
        for j, b in enumerate(bullets):
            c.text(84, y + 66 + j * 30, "• " + fit(c, b, 13, 370), 13, ink, "meta")
        c.text(80, y + 212, "%s  |  %d" % (d[0], 4 + i), 9, grey, "meta")
        for j in range(9):
            c.rect(520, y + 14 + j * 26, 320, 1, (190, 190, 196))
    pen_lines(c, 524, 110, pick(rng, k, ["问{n}要预算表", "{n}：场地再确认"], ["ask {n} for budget", "{n} - check venue"])
              .format(n=d[4]), 16, pen, "meta", 310)
    text = pick(rng, k, ["设计部：", "→ 设计："], ["Design team - ", "-> design: "]) + request_text2(rng, k)
    y = pen_lines(c, 524, 100 + 2 * 330 + 2, text, 16, pen, "body", 300, 1.6)
    pen_text(c, HAND, 560, y + 4, "— " + k["asker"], 17, pen, "sender")
    c.text((c.w - 60) / 2, c.h - 60, ui(rng, k, ["第 2 页"], ["Page 2"]), 11, grey, "chrome")
    (scanned if rng.random() < 0.5 else photographed)(c, rng)
    return c, k["truth"]


def f_routing_slip(rng, scale, fonts):
    """A printed routing slip clipped on a document and photographed on the desk: the sender, the people it goes
    round (initialled as they read it), the action ticked and the remarks, all filled in by pen."""
    k = content17(rng)
    c = Canvas(860, 1080, scale, rng.choice([(120, 92, 64), (94, 98, 104)]), fonts)
    ink, pen = (34, 34, 38), rng.choice([(24, 40, 130), (28, 28, 32)])
    d = k["decoys"]
    c.rect(90, 60, 700, 980, (246, 246, 242))
    for i in range(26):
        c.rect(118, 120 + i * 34, rng.randrange(560, 640), 7, (214, 214, 210))
    x0, y0, w = 140, 110, 540
    c.rect(x0, y0, w, 860, rng.choice([(250, 244, 214), (238, 246, 232), (252, 252, 250)]), outline=(180, 176, 160))
    c.rect(x0 + w / 2 - 40, y0 - 20, 80, 30, (170, 172, 178), radius=4)
    title = ui(rng, k, ["文件传阅单"], ["ROUTING SLIP"])
    c.text(x0 + (w - c.width(title, 22, True)) / 2, y0 + 30, title, 22, ink, "chrome", bold=True)
    x, y = x0 + 30, y0 + 86
    for label, value, role in [(ui(rng, k, ["发件人："], ["From:"]), k["asker"], "sender"),
                               (ui(rng, k, ["日期："], ["Date:"]), ui(rng, k, ["12月15日"], ["15/12"]), "time"),
                               (ui(rng, k, ["事由："], ["Re:"]),
                                pick(rng, k, ["年度宣传资料", "展会方案"], ["Annual comms pack", "Expo plan"]), "meta")]:
        c.text(x, y, label, 14, ink, "chrome")
        c.rect(x + 70, y + 22, w - 130, 1, ink)
        pen_text(c, HAND, x + 80, y - 6, value, 19, pen, role)
        y += 44
    y += 10
    c.text(x, y, ui(rng, k, ["传阅顺序"], ["Route to"]), 13, ink, "chrome", bold=True)
    c.text(x + 300, y, ui(rng, k, ["签名 / 日期"], ["Initials / date"]), 13, ink, "chrome", bold=True)
    route = [d[0], d[1], d[2], d[3]]
    seen = rng.randrange(1, 3)
    for i, name in enumerate(route):
        yy = y + 30 + i * 40
        c.text(x, yy + 4, "%d." % (i + 1), 14, ink, "chrome")
        c.rect(x + 24, yy + 28, w - 84, 1, ink)
        pen_text(c, HAND, x + 34, yy - 2, name, 18, pen, "meta")
        if i < seen:
            pen_text(c, HAND, x + 310, yy - 2, name[0] + "  12/" + str(15 + i), 17, pen, "meta")
    y += 30 + len(route) * 40 + 16
    c.text(x, y, ui(rng, k, ["请："], ["Please:"]), 13, ink, "chrome", bold=True)
    xx = x + 60
    for i, label in enumerate(ui(rng, k, [["阅知", "签批", "办理", "阅后退回"]], [["Note", "Approve", "Action", "Return to me"]])):
        xx = box_tick(c, xx, y, label, i == 2, ink, pen)
    y += 44
    c.text(x, y, ui(rng, k, ["备注："], ["Remarks:"]), 14, ink, "chrome")
    for i in range(6):
        c.rect(x, y + 50 + i * 34, w - 60, 1, (150, 150, 150))
    text = pick(rng, k, ["请转设计组{n}：", "{n} 设计这块："], ["{n} (design) - ", "Over to {n}: "]).format(n=d[4]) + request_text2(rng, k)
    pen_lines(c, x + 6, y + 24, text, 18, pen, "body", w - 80, 1.9)
    photographed(c, rng)
    return c, k["truth"]


def f_letterhead(rng, scale, fonts):
    """A client's letter on its letterhead, scanned: ref and date, the studio's contact as addressee, the request in
    the body, the signature over the typed name (or, in Chinese, the contact named under the body and a seal), cc's
    and the directors in the small print."""
    k = content17(rng)
    c = Canvas(880, 1180, scale, (255, 255, 255), fonts)
    ink, grey = (26, 26, 30), (100, 100, 108)
    accent = rng.choice([(150, 20, 30), (0, 70, 130), (20, 90, 70)])
    d = k["decoys"]
    firm = pick(rng, k, ["江川精密仪器股份有限公司", "临港蓝湾置业有限公司"], ["Harrowgate Instruments plc", "Bellweather Estates Ltd"])
    c.text(70, 60, firm, 24, accent, "meta", bold=True)
    c.text(70, 98, pick(rng, k, ["地址：临港新片区海洋一路 88 号  电话：021-5877 6200"],
                        ["14 Cinder Wharf, Leeds LS1 4BR  ·  0113 496 0210"]), 11, grey, "meta")
    c.rect(70, 124, c.w - 140, 3, accent)
    y = 150
    if k["english"]:
        letter_en(c, rng, k, firm, y, ink, grey)
    else:
        letter_zh(c, rng, k, firm, y, ink, grey, accent)
    c.rect(70, c.h - 76, c.w - 140, 1, accent)
    c.text(70, c.h - 62, pick(rng, k, ["董事：{a}  {b}    统一社会信用代码 91310000MA1K%05d"],
                              ["Directors: {a}, {b}  ·  Registered in England No. %07d"]).format(a=d[5], b=d[3])
           % rng.randrange(10 ** 5), 10, grey, "meta")
    scanned(c, rng)
    return c, k["truth"]


def letter_en(c, rng, k, firm, y, ink, grey):
    d = k["decoys"]
    initials = "".join(p[0] for p in k["asker"].split())
    c.text(70, y, "Our ref: %s/MK/%d" % (initials, rng.randrange(100, 999)), 12, grey, "meta")
    c.text_right(c.w - 70, y, "15 December 2026", 13, ink, "time")
    y += 44
    for line in [d[0], rng.choice(["Studio Manager", "Design Lead"]), rng.choice(["Northlight Design Studio", "Inkwell & Co."]),
                 "3 Foundry Yard, Leeds LS9 7QT"]:
        c.text(70, y, line, 14, ink, "meta")
        y += 22
    y += 24
    c.text(70, y, "Dear %s," % d[0].split()[0], 14, ink, "meta")
    y = lines_at(c, 70, y + 36, "Thank you for the work on our spring catalogue; the feedback from our distributors has "
                 "been very good.", 14, ink, "meta", 740, 1.65) + 14
    text = request_text2(rng, k)
    y = lines_at(c, 70, y, text + ("" if text.endswith("?") else "."), 14, ink, "body", 740, 1.65) + 14
    y = lines_at(c, 70, y, "If anything is unclear, my colleague %s will be glad to help." % d[1], 14, ink, "meta", 740,
                 1.65) + 30
    c.text(70, y, "Yours sincerely,", 14, ink, "meta")
    pen_text(c, HAND, 76, y + 30, k["asker"].split()[0], 28, (20, 30, 110), "chrome")
    c.text(70, y + 84, k["asker"], 14, ink, "sender", bold=True)
    c.text(70, y + 106, rng.choice(["Head of Communications", "Director of Marketing & Events"]) + ", " + firm, 13, grey, "meta")
    c.text(70, y + 150, "cc: %s; %s" % (d[2], d[4]), 12, grey, "meta")


def letter_zh(c, rng, k, firm, y, ink, grey, accent):
    d = k["decoys"]
    no = "%s函〔2026〕%d号" % (firm[:2], rng.randrange(11, 90))
    c.text_right(c.w - 70, y, no, 13, ink, "meta")
    title = rng.choice(["关于委托设计制作宣传物料的函", "关于协助设计事宜的函"])
    c.text((c.w - c.width(title, 20, True)) / 2, y + 40, title, 20, ink, "meta", bold=True)
    y += 100
    c.text(70, y, rng.choice(["北光设计工作室", "墨池品牌设计有限公司"]) + " " + d[0] + rng.choice(["总监：", "老师："]), 15, ink, "meta")
    y = lines_at(c, 100, y + 40, "感谢贵司长期以来的支持与配合。我司将于明年一季度举办系列客户活动，相关宣传物料拟继续委托贵司设计。",
                 15, ink, "meta", 710, 1.8) + 10
    text = request_text2(rng, k)
    y = lines_at(c, 100, y, "现有一事相托：" + text + ("" if text.endswith("？") else "。"), 15, ink, "body", 710, 1.8) + 10
    y = lines_at(c, 100, y, "具体事宜请与我司联系人对接。特此函告。", 15, ink, "meta", 710, 1.8) + 30
    c.text(100, y, "联系人：", 15, ink, "chrome")
    c.text(100 + c.width("联系人：", 15), y, k["asker"], 15, ink, "sender")
    c.text(100, y + 30, "电话：138 %04d %04d" % (rng.randrange(10 ** 4), rng.randrange(10 ** 4)), 15, ink, "meta")
    c.text_right(c.w - 90, y + 90, firm, 15, ink, "meta")
    c.text_right(c.w - 120, y + 120, "2026年12月15日", 15, ink, "time")
    sx, sy = c.w - 300, y + 40
    for r in (0, 3):
        c.draw.ellipse([c.px(sx + r), c.px(sy + r), c.px(sx + 150 - r), c.px(sy + 150 - r)], outline=(210, 40, 40), width=c.px(2))
    c.text(sx + 60, sy + 52, "★", 30, (210, 40, 40), "chrome")
    c.text(70, y + 230, "抄送：%s、%s" % (d[2], d[4]), 13, grey, "meta")


def f_file_preview(rng, scale, fonts):
    """A file manager on a shared drive: a month's folder of request documents with who last modified each, one
    selected and shown in the preview pane (the request document names the asker under its title), and the details
    bar with the template's author."""
    k = content17(rng)
    dark = rng.random() < 0.4
    bg, panel, fg, grey, sel = ((32, 32, 32), (43, 43, 43), (232, 232, 232), (150, 150, 150), (64, 84, 110)) if dark else \
        ((243, 243, 243), (255, 255, 255), (26, 26, 26), (110, 110, 110), (204, 228, 247))
    c = Canvas(1280, 800, scale, bg, fonts)
    d = k["decoys"]
    c.text(16, 12, ui(rng, k, ["设计需求 - 文件资源管理器"], ["Design requests - File Explorer"]), 12, fg, "chrome")
    c.rect(12, 40, c.w - 24, 34, panel, radius=4)
    c.text(26, 48, ui(rng, k, ["共享盘 (S:)  >  市场部  >  设计需求  >  2026-12"],
                      ["Shared (S:)  >  Marketing  >  Design requests  >  2026-12"]), 13, fg, "chrome")
    c.text(16, 86, ui(rng, k, ["新建    剪切    复制    粘贴    重命名    共享    排序    查看    预览窗格"],
                      ["New    Cut    Copy    Paste    Rename    Share    Sort    View    Preview pane"]), 12, fg, "chrome")
    for i, n in enumerate(ui(rng, k, [["快速访问", "桌面", "下载", "文档", "共享盘 (S:)", "此电脑", "网络"]],
                             [["Quick access", "Desktop", "Downloads", "Documents", "Shared (S:)", "This PC", "Network"]])):
        c.text(24, 130 + i * 32, n, 13, fg, "chrome")
    heads = ui(rng, k, [["名称", "修改日期", "修改者", "大小"]], [["Name", "Date modified", "Modified by", "Size"]])
    xs = [196, 456, 596, 720]
    for x, h in zip(xs, heads):
        c.text(x, 124, h, 12, grey, "chrome")
    dlv = k["deliverable"] if not k["english"] else k["deliverable"].replace(" ", "-")
    files = rng.sample(pick(rng, k, [["12月活动排期.xlsx", "展位平面图.pdf", "旧版物料合集.zip", "品牌规范2026.pdf", "供应商报价.xlsx",
                                      "会议纪要1212.docx"]],
                            [["december-events.xlsx", "stand-floorplan.pdf", "old-collateral.zip", "brand-guide-2026.pdf",
                              "print-quotes.xlsx", "minutes-1212.docx"]]), 6)
    chosen = rng.randrange(1, 5)
    files.insert(chosen, ui(rng, k, ["设计需求_{d}.docx"], ["request-{d}.docx"]).format(d=dlv))
    for i, name in enumerate(files):
        y = 156 + i * 30
        if i == chosen:
            c.rect(186, y - 6, 600, 28, sel)
        row = [fit(c, name, 13, 260), "2026/12/%02d %02d:%02d" % (rng.randrange(1, 16), rng.randrange(8, 19), rng.randrange(60)),
               fit(c, d[(i + 1) % 4], 13, 112), "%d KB" % rng.randrange(20, 4000)]
        for x, v in zip(xs, row):
            c.text(x, y, v, 13, fg, "meta")
    preview_doc(c, rng, k, 804, panel, fg, grey)
    c.rect(0, c.h - 30, c.w, 30, panel)
    c.text(16, c.h - 23, ui(rng, k, ["7 个项目    选中 1 个项目  38.2 KB    作者：{n}"],
                            ["7 items    1 item selected  38.2 KB    Authors: {n}"]).format(n=d[5]), 12, grey, "meta")
    return c, k["truth"]


def preview_doc(c, rng, k, x, panel, fg, grey):
    """The preview pane: the document's first page, small."""
    d = k["decoys"]
    w = c.w - x - 12
    c.rect(x, 116, w, c.h - 160, panel)
    c.rect(x + 24, 134, w - 48, c.h - 200, (255, 255, 255), outline=(210, 210, 210))
    ink, px, pw = (30, 30, 30), x + 48, w - 96
    c.text(px, 162, pick(rng, k, ["设计需求说明"], ["Request for design"]), 17, ink, "meta", bold=True)
    label = pick(rng, k, ["提出人：", "需求方："], ["From: ", "Requested by: "])
    c.text(px, 200, label, 12, (90, 90, 90), "chrome")
    c.text(px + c.width(label, 12), 200, k["asker"], 12, ink, "sender")
    c.text(px, 222, pick(rng, k, ["部门：{t}    日期：2026-12-14"], ["Team: {t}    Date: 14/12/2026"]).format(
        t=pick(rng, k, ["人力资源部", "行政部", "大客户部"], ["People & Culture", "Estates", "Key accounts"])), 12, (90, 90, 90), "meta")
    c.rect(px, 248, pw, 1, (200, 200, 200))
    c.text(px, 262, pick(rng, k, ["需求内容"], ["The ask"]), 13, ink, "chrome", bold=True)
    y = lines_at(c, px, 288, request_text2(rng, k, joined=rng.random() < 0.5), 12, ink, "body", pw, 1.7) + 16
    c.text(px, y, pick(rng, k, ["参考资料"], ["References"]), 13, ink, "chrome", bold=True)
    y = lines_at(c, px, y + 26, pick(rng, k, ["去年的版本在 {n} 那里，共享盘旧版物料里也有。"],
                                      ["Last year's version is with {n}, also in old-collateral.zip."]).format(n=d[2]), 12, ink,
                 "meta", pw, 1.7) + 16
    c.text(px, y, pick(rng, k, ["审批：{n}（已同意）"], ["Signed off: {n}"]).format(n=d[3]), 12, (90, 90, 90), "meta")


def f_pdf_fillable(rng, scale, fonts):
    """A fillable PDF request form open in a viewer: page thumbnails, the form's fields tinted where they can be
    typed in (requester, team, the job, the budget holder's signature, the design office's box), and the comments
    panel with reviewers' sticky notes."""
    k = content17(rng, PRINT17, PRINT_SIZES17)
    c = Canvas(1280, 880, scale, (82, 86, 94), fonts)
    fg, grey, tint = (28, 28, 32), (96, 98, 106), (222, 232, 252)
    d = k["decoys"]
    c.rect(0, 0, c.w, 44, (50, 54, 60))
    c.text(16, 13, ui(rng, k, ["印刷设计申请表_已填写.pdf"], ["PrintDesignRequest_filled.pdf"]), 13, (236, 236, 240), "chrome")
    c.text(520, 13, "1 / 2        100%", 13, (236, 236, 240), "chrome")
    c.text_right(c.w - 16, 13, ui(rng, k, ["填写并签名    注释    打印"], ["Fill & Sign    Comment    Print"]), 13, (236, 236, 240),
                 "chrome")
    for i in range(2):
        c.rect(40, 70 + i * 190, 110, 150, (255, 255, 255), outline=(120, 160, 230) if i == 0 else None)
        for j in range(8):
            c.rect(52, 86 + i * 190 + j * 14, rng.randrange(40, 86), 4, (214, 216, 222))
        c.text(90, 226 + i * 190, str(i + 1), 11, (220, 220, 226), "chrome")
    x, w = 190, 760
    c.rect(x, 60, w, c.h - 60, (255, 255, 255))
    org, teams = pick(rng, k, [("弘毅教育集团 · 行政服务中心", ["招生办", "教务处", "国际部"]), ("安和医疗 · 品牌部", ["门诊部", "护理部"])],
                      [("Ashbury College · Communications Office", ["Enrolment", "Sixth Form"]),
                       ("Westmere Health · Brand Team", ["Outpatients", "Volunteering"])])
    c.text(x + 40, 88, org, 12, grey, "chrome")
    c.text(x + 40, 110, ui(rng, k, ["印刷品 / 设计制作申请表"], ["Print & Design Request Form"]), 20, fg, "chrome", bold=True)
    c.text_right(x + w - 40, 116, ui(rng, k, ["表单 PD-07 第3版"], ["Form PD-07 rev. 3"]), 11, grey, "chrome")
    y = 160
    sections = [(ui(rng, k, ["一、申请人信息"], ["A. Requester"]),
                 [(ui(rng, k, ["申请人"], ["Name"]), k["asker"], "sender"),
                  (ui(rng, k, ["所属部门"], ["Department"]), rng.choice(teams), "meta"),
                  (ui(rng, k, ["分机"], ["Extension"]), str(rng.randrange(2000, 8999)), "meta")]),
                (ui(rng, k, ["二、需求说明"], ["B. The job"]),
                 [(None, request_text2(rng, k, joined=rng.random() < 0.5), "body"),
                  (ui(rng, k, ["数量"], ["Quantity"]), str(rng.choice([50, 200, 500])), "meta")]),
                (ui(rng, k, ["三、审批"], ["C. Authorisation"]),
                 [(ui(rng, k, ["预算负责人"], ["Budget holder"]), d[0], "meta"), (ui(rng, k, ["签字"], ["Signature"]), "", "pen")])]
    for head, rows in sections:
        c.rect(x + 40, y, w - 80, 26, (236, 238, 242))
        c.text(x + 50, y + 5, head, 13, fg, "chrome", bold=True)
        y += 40
        for label, value, role in rows:
            y = form_row(c, x + 40, y, w - 80, label, value, role, fg, grey, tint, d[0])
    c.rect(x + 40, y + 6, w - 80, 80, None, outline=(150, 150, 150))
    c.text(x + 50, y + 14, ui(rng, k, ["设计室填写"], ["Design office use only"]), 12, grey, "chrome", bold=True)
    c.text(x + 50, y + 44, ui(rng, k, ["接收人：{n}      工单号：PD-%d"], ["Received by: {n}      Job no. PD-%d"]).format(n=d[1])
           % rng.randrange(1000, 9999), 13, fg, "meta")
    pdf_comments(c, rng, k, x + w + 16)
    return c, k["truth"]


def form_row(c, x, y, w, label, value, role, fg, grey, tint, signer):
    """One field of the form: a label over a tinted box; a description field is a tall box, a signature is in pen."""
    if label is None:
        lines = wrap(c, value, 13, w - 20)
        h = max(70, len(lines) * 20 + 16)
        c.rect(x, y, w, h, tint)
        for i, line in enumerate(lines):
            c.text(x + 10, y + 8 + i * 20, line, 13, fg, role)
        return y + h + 14
    c.text(x, y + 7, label, 12, grey, "chrome")
    c.rect(x + 120, y, w - 120, 30, tint)
    if role == "pen":
        pen_text(c, HAND, x + 134, y - 2, signer.split()[0], 22, (20, 30, 110), "chrome")
    else:
        c.text(x + 130, y + 6, value, 13, fg, role)
    return y + 40


def pdf_comments(c, rng, k, x):
    d = k["decoys"]
    w = c.w - x - 12
    c.rect(x, 60, w, c.h - 60, (246, 246, 248))
    c.text(x + 14, 76, ui(rng, k, ["注释 (2)"], ["Comments (2)"]), 13, (30, 30, 34), "chrome", bold=True)
    notes = [(d[2], pick(rng, k, ["成本中心没填", "数量够用吗？"], ["Cost centre missing", "Is the quantity right?"])),
             (d[3], pick(rng, k, ["参考图在第 2 页", "去年的证书样式可以沿用"],
                          ["Reference images on page 2", "Last year's style is fine"]))]
    y = 112
    for name, text in notes:
        c.rect(x + 10, y, w - 20, 86, (255, 250, 200), radius=4)
        c.text(x + 20, y + 8, name, 12, (30, 30, 34), "meta", bold=True)
        c.text(x + 20, y + 28, when17(rng, k), 10, (120, 120, 120), "time")
        lines_at(c, x + 20, y + 48, text, 12, (30, 30, 34), "meta", w - 44)
        y += 100


def f_message_pad(rng, scale, fonts):
    """A phone message pad page, filled in by whoever took the call, captured with a phone's scanner app: the page
    with its crop handles, the caller (the asker) on the "from" line, the colleague it is for, who took it, and
    the app's own bar, page strip and buttons."""
    k = content17(rng, no_size=0.2)
    c = Canvas(390, 844, scale, (18, 18, 20), fonts)
    white, blue = (240, 240, 244), (64, 140, 255)
    d = k["decoys"]
    c.text(16, 14, "9:%02d" % rng.randrange(10, 59), 13, white, "chrome", bold=True)
    c.text(16, 48, ui(rng, k, ["取消"], ["Cancel"]), 15, blue, "chrome")
    title = ui(rng, k, ["扫描 2/2"], ["Scan 2 of 2"])
    c.text((c.w - c.width(title, 15, True)) / 2, 48, title, 15, white, "chrome", bold=True)
    c.text_right(c.w - 16, 48, ui(rng, k, ["完成"], ["Done"]), 15, blue, "chrome", bold=True)
    x0, y0, w, h = 20, 96, 350, 560
    paper = rng.choice([(255, 236, 238), (255, 250, 214), (250, 250, 250)])
    ink, pen = (170, 40, 60) if paper[1] == 236 else (40, 40, 44), rng.choice([(22, 40, 130), (26, 26, 30)])
    c.rect(x0, y0, w, h, paper)
    head = ui(rng, k, ["电话留言"], ["WHILE YOU WERE OUT"])
    c.text(x0 + (w - c.width(head, 17, True)) / 2, y0 + 16, head, 17, ink, "chrome", bold=True)
    y = y0 + 54
    for label, value, role in [(ui(rng, k, ["致："], ["To:"]), d[0], "meta"),
                               (ui(rng, k, ["日期："], ["Date:"]), ui(rng, k, ["12/16  上午 9:20"], ["16/12   9:20 am"]), "time"),
                               (ui(rng, k, ["来电人："], ["From:"]), k["asker"], "sender"),
                               (ui(rng, k, ["单位："], ["Of:"]), pick(rng, k, ["校友会", "物业公司", "工会"], ["Alumni office", "Lettings"]),
                                "meta"),
                               (ui(rng, k, ["电话："], ["Phone:"]),
                                "0%d %d" % (rng.randrange(20, 29), rng.randrange(5000000, 9999999)), "meta")]:
        c.text(x0 + 14, y, label, 12, ink, "chrome")
        c.rect(x0 + 70, y + 18, w - 90, 1, ink)
        pen_text(c, HAND, x0 + 76, y - 6, value, 16, pen, role)
        y += 34
    boxes = ui(rng, k, [["来过电话", "请回电", "会再打来", "急"]], [["Telephoned", "Please call", "Will call again", "Urgent"]])
    ticked = {0, rng.choice([1, 3])}
    for i, label in enumerate(boxes):
        box_tick(c, x0 + 14 + (i % 2) * 160, y + 4 + (i // 2) * 26, label, i in ticked, ink, pen, 11)
    y += 66
    c.text(x0 + 14, y, ui(rng, k, ["留言："], ["Message:"]), 12, ink, "chrome")
    for i in range(7):
        c.rect(x0 + 14, y + 40 + i * 30, w - 28, 1, mix(paper, ink, 0.4))
    pen_lines(c, x0 + 16, y + 18, request_text2(rng, k), 15, pen, "body", w - 40, 2.0)
    c.text(x0 + 14, y0 + h - 36, ui(rng, k, ["记录人："], ["Taken by:"]), 12, ink, "chrome")
    pen_text(c, HAND, x0 + 90, y0 + h - 42, d[1], 16, pen, "meta")
    for cx, cy in [(x0, y0), (x0 + w, y0), (x0, y0 + h), (x0 + w, y0 + h)]:
        c.circle(cx - 8, cy - 8, 16, blue)
    c.rect(x0, y0, w, 2, blue)
    c.rect(x0, y0 + h - 2, w, 2, blue)
    for i in range(2):
        c.rect(140 + i * 60, 690, 44, 60, paper if i else (235, 235, 235), outline=blue if i else None)
    for i, b in enumerate(ui(rng, k, [["重拍", "裁剪", "滤镜", "存为PDF"]], [["Retake", "Crop", "Filter", "Save PDF"]])):
        c.text(24 + i * 92, 790, b, 13, white, "chrome")
    return c, k["truth"]


def f_sheet_chat(rng, scale, fonts):
    """An online spreadsheet (a content calendar) with its co-editors' avatars in the top bar, owners in a column,
    and the built-in chat panel open on the right where the asker asks the designer."""
    k = content17(rng)
    c = Canvas(1280, 800, scale, (255, 255, 255), fonts)
    fg, grey, rule = (32, 33, 36), (95, 99, 104), (218, 220, 224)
    accent = rng.choice([(24, 128, 56), (26, 115, 232), (217, 48, 37)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 96, (249, 251, 253))
    title = pick(rng, k, ["2027年1月 内容日历", "公众号排期表（一季度）"], ["January 2027 content calendar", "Q1 newsletter schedule"])
    c.text(20, 12, title, 17, fg, "meta")
    c.text(20, 40, ui(rng, k, ["文件  编辑  查看  插入  格式  数据  工具"], ["File  Edit  View  Insert  Format  Data  Tools"]), 13, grey,
           "chrome")
    for i, n in enumerate((d[0], k["asker"], d[2])):
        dot(c, 1040 + i * 30, 14, 28, rng, n)
    chip(c, 1150, 16, ui(rng, k, ["共享"], ["Share"]), 13, (255, 255, 255), accent, "chrome")
    c.rect(0, 66, c.w, 30, (255, 255, 255))
    c.text(12, 73, "D7", 12, grey, "chrome")
    c.text(70, 73, "fx   " + d[1], 12, fg, "meta")
    heads = ui(rng, k, [["日期", "渠道", "主题", "负责人", "状态"]], [["Date", "Channel", "Topic", "Owner", "Status"]])
    cols = [40, 140, 260, 560, 690, 820]
    c.rect(0, 96, 840, 24, (241, 243, 244))
    for i, letter in enumerate("ABCDE"):
        c.text(cols[i] + 50, 100, letter, 11, grey, "chrome")
    topics = pick(rng, k, [["新年寄语", "冬季新品", "员工故事", "用户问答", "活动回顾", "招聘专场", "品牌日预告"]],
                  [["New year note", "Winter range", "Meet the team", "Reader questions", "Event recap", "We're hiring",
                    "Brand day teaser"]])
    for r in range(22):
        y = 120 + r * 26
        c.rect(0, y + 25, 840, 1, rule)
        c.text(10, y + 6, str(r + 1), 11, grey, "chrome")
        if r == 0:
            row = heads
        elif r <= 12:
            row = ["1/%02d" % (r * 2), rng.choice(ui(rng, k, [["公众号", "微博", "视频号"]], [["Newsletter", "Instagram", "LinkedIn"]])),
                   topics[r % len(topics)], d[1 + r % 3],
                   ui(rng, k, [["已排", "草稿", "待审"]], [["Scheduled", "Draft", "In review"]])[r % 3]]
        else:
            continue
        for x, v in zip(cols, row):
            c.text(x + 6, y + 5, v, 12, fg, "chrome" if r == 0 else "meta", bold=r == 0)
    for x in cols:
        c.rect(x, 96, 1, 600, rule)
    c.rect(0, c.h - 36, 840, 36, (241, 243, 244))
    c.text(60, c.h - 26, ui(rng, k, ["1月    2月    3月    +"], ["Jan    Feb    Mar    +"]), 12, fg, "chrome")
    sheet_chat_panel(c, rng, k, 840, fg, grey, rule)
    return c, k["truth"]


def sheet_chat_panel(c, rng, k, x, fg, grey, rule):
    """The chat beside the sheet: who is viewing, a few messages, the asker's last or next to last."""
    d = k["decoys"]
    w = c.w - x
    c.rect(x, 96, 1, c.h - 96, rule)
    c.rect(x + 1, 96, w, c.h - 96, (248, 249, 250))
    c.text(x + 20, 110, ui(rng, k, ["聊天 · 3 人正在查看"], ["Chat · 3 viewing"]), 14, fg, "chrome", bold=True)
    c.text_right(c.w - 16, 110, "×", 16, grey, "chrome")
    posts = [(d[0], pick(rng, k, ["1月8号那条我改成周五发了", "视频号那两条素材还差封面"],
                          ["Moved the 8th to Friday", "Still missing covers for two posts"]), "meta"),
             (d[2], pick(rng, k, CHATTER17, EN_CHATTER17), "meta"),
             (k["asker"], "@" + d[3] + " " + request_text2(rng, k, joined=rng.random() < 0.6), "body")]
    if rng.random() < 0.5:
        posts.append((d[3], pick(rng, k, ACKS17, EN_ACKS17), "meta"))
    y = 150
    stamps = ui(rng, k, [["10:02", "10:15", "10:31", "10:34"]], [["10:02 AM", "10:15 AM", "10:31 AM", "10:34 AM"]])
    for (name, text, role), stamp in zip(posts, stamps):
        dot(c, x + 20, y, 28, rng, name)
        c.text(x + 58, y, name, 12, fg, "sender" if role == "body" else "meta", bold=True)
        c.text(x + 64 + c.width(name, 12, True), y + 1, stamp, 11, grey, "time")
        y = lines_at(c, x + 58, y + 22, text, 13, fg, role, w - 80, 1.5) + 18
    c.rect(x + 16, c.h - 56, w - 32, 40, (255, 255, 255), radius=20, outline=rule)
    c.text(x + 32, c.h - 45, ui(rng, k, ["发送消息"], ["Message"]), 13, grey, "chrome")


LOOKS17 = {name[2:]: f for name, f in globals().items() if name.startswith("f_")}


if __name__ == "__main__":
    novel.main_of(LOOKS17, "novel17.")
