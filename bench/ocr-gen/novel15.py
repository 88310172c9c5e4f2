#!/usr/bin/python3 -B
"""A fifteenth group of screens in looks none of the other renderers draws (a
desktop chat app's search results with the request among the hits, a mail's
print preview with its header block, a plain-text brief open in a file
previewer, a design handoff tool's inspect view with a note pinned on a frame,
a wiki page's discussion tab with signed comments, a spreadsheet-database's
record expanded in a pop-up, a desktop with sticky-note widgets, a lifestyle
note-sharing app's post where a shop asks the author in the comments), with
names, deliverables, asks, sizes, deadlines, labels and chatter of their own.

These looks and this vocabulary train no model but the requester's and the size and
deadline one, and those only up to its last trained group
(gen.novel_trainable); a later group's score is a check of how far the engine
reads screens it was not fitted to.

  /usr/bin/python3 -B novel15.py --out DIR [--seed novel15] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel15.<look>", held out), so score.py reads the set
unchanged.
"""

import gen
import novel
from draw import Canvas
from novel import bubble, chip, dot, due, lines_at, mix, pick, request_text2, wrap
from novel5 import fit, ui
from novel10 import cap

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

SURNAMES15 = "姬暨居弘蔚越夔师融须盖益慎仰楼束钦蓬庾"
COMMON15 = "邱尹龙史黎贺毛郝邵钱严武莫孔汤常康易"
COMPOUND15 = ["濮阳", "宗政", "仲孙", "公良", "东郭"]
GIVEN15 = ["书亦", "蕴之", "志强", "海燕", "月明", "澈", "朝夕", "若彤", "景瑜", "铭泽", "沐辰", "思远", "梓萱", "宥",
           "守仁", "丹青", "兰芝", "有为", "晚棠", "见山", "惊蛰", "琬", "景明", "建业", "美玲", "行舟", "清和", "念初"]
EN_FIRST15 = ["Araminta", "Benedikt", "Evangeline", "Gwendolyn", "Ignatius", "Jessamy", "Leocadia", "Matthias", "Octavia",
              "Rosamund", "Wilhelmina", "Seamus", "Bronwyn", "Ferdinand", "Marigold", "Pernilla", "Sunniva", "Auberon"]
EN_LAST15 = ["Ainsworth", "Bhattacharya", "Delacroix", "Ekwueme", "Fairbanks", "Hendricks", "Kowalczyk", "Nwachukwu",
             "Trevelyan", "Vasquez", "Ashdown", "Merriweather", "Oyinlola", "Tremblay"]
PINYIN15 = ["Qiu Yiming", "Yin Xiaotang", "Long Shuhan", "Shi Lanxin", "Hao Qiaoyi", "Kang Zeyu"]

DELIVERABLES15 = [("年货礼盒封套", "封套"), ("直播间提词板", "提词板"), ("社群活动合影框", "合影框"), ("团建文化衫图案", "文化衫"),
                  ("停车场指引箭头贴", "箭头贴"), ("外卖封口贴", "封口贴"), ("会员日开屏图", "开屏图"), ("售后服务卡", "服务卡"),
                  ("读书会入场券", "入场券"), ("冬季新品手卡", "手卡")]
EN_DELIVERABLES15 = [("tote bag artwork", "tote bag"), ("summit name tag", "name tag"), ("chalk board menu for the café", "chalk board menu"),
                     ("cover for the staff podcast", "staff podcast"), ("recruitment leaflet", "leaflet"), ("thank-you postcard", "postcard"),
                     ("window cling for the pop-up", "window cling")]
# what a shop asks a note-sharing app's author for
SHOP15 = [("店铺头像设计", "店铺头像"), ("包装插画", "包装插画"), ("节日限定杯套", "限定杯套"), ("新品宣传图", "新品宣传图")]
EN_SHOP15 = [("shop logo", "shop logo"), ("packaging illustration", "packaging illustration"), ("holiday cup sleeve", "cup sleeve")]
ASKS15 = ["想请设计老师帮忙出个{d}", "{d}这事能不能交给你们", "想下个单：{d}", "{d}求设计大佬帮忙", "我们这边缺一个{d}，麻烦了",
          "可否帮我们设计一款{d}"]
EN_ASKS15 = ["Could the design crew put together a {d}?", "I'm after a {d}", "Does anyone have room for a {d}?",
             "Would you have capacity to design a {d}?", "Please could we get a {d}", "Hoping to commission a {d}"]
SIZES15 = [("1242×1660", "1242×1660"), ("横版1500*844", "1500×844"), ("85×54mm", "85mm×54mm"), ("A2横版", "A2"),
           ("50×70厘米", "50cm×70cm"), ("800x800像素", "800×800"), ("16开", "16开"), ("3米×2米", "3m×2m")]
EN_SIZES15 = [("1242 x 1660", "1242×1660"), ("1500x844", "1500×844"), ("85 x 54 mm", "85mm×54mm"), ("A2 landscape", "A2"),
              ("50 × 70cm", "50cm×70cm"), ("800 x 800 px", "800×800"), ("3m x 2m", "3m×2m")]
SIZE_FORMS15 = ["尺寸定{s}", "规格按{s}", "做{s}的", "照着{s}出", "成品{s}"]
EN_SIZE_FORMS15 = ["artwork sized {s}", "should measure {s}", "{s} finished", "in a {s} format"]
DEADLINES15 = [("下周一中午前", "下周一中午"), ("本周六", "周六"), ("腊月二十前", "腊月二十"), ("12月31号中午", "12月31号"), ("后天下午", "后天下午"),
               ("1月7日下班前", "1月7日"), ("周日夜里之前", "周日夜里"), ("圣诞节前", "圣诞节")]
EN_DEADLINES15 = [("by Monday midday", "Monday midday"), ("before Jan 9", "Jan 9"), ("by the close of next week", "close of next week"),
                  ("this Saturday", "Saturday"), ("no later than the 31st", "31st"), ("by COB Friday", "COB Friday"),
                  ("inside four working days", "four working days")]
DEADLINE_FORMS15 = ["{t}就要用了", "希望{t}能看到", "{t}之前发我就行", "麻烦{t}交稿", "最迟也得{t}"]
EN_DEADLINE_FORMS15 = ["{t} if that works", "we're hoping to have it {t}", "required {t}", "any chance {t}?"]
CHATTER15 = ["楼下便利店第二件半价", "明天上午停水半天", "投影仪借走的记得还", "周四下午体检，别吃早饭", "谁订的奶茶到前台了"]
EN_CHATTER15 = ["Printer on 3 is jammed again", "Town hall moved to 4pm", "Bike shed code changed", "Parcel for design at reception"]
ACKS15 = ["好，我下午开始弄", "收到～今晚出个初稿", "可以的，先拉个群对一下", "OK，素材发我一下"]
EN_ACKS15 = ["Sure, I'll start this afternoon", "Happy to, send the assets over", "Yep, first pass by tonight",
             "Can do, let's sync quickly"]


def person15(rng, english=False):
    r = rng.random()
    if english and r < 0.75 or not english and r < 0.08:
        first = rng.choice(EN_FIRST15)
        return first + (" " + rng.choice(EN_LAST15) if rng.random() < 0.6 else "")
    if r < 0.18:  # pinyin, or an English first name with a Chinese surname
        return rng.choice(PINYIN15) if rng.random() < 0.5 else rng.choice(EN_FIRST15) + " " + rng.choice(COMMON15)
    if r < 0.26:
        return rng.choice(COMPOUND15) + rng.choice(GIVEN15)
    surname = rng.choice(COMMON15) if rng.random() < 0.45 else rng.choice(SURNAMES15)
    return surname + rng.choice(GIVEN15)


def mend15(form, deadline_text):
    """Phrasings as people write them: no "之前" after a deadline that already says "前" or is a span."""
    if form == "{t}之前发我就行" and deadline_text[-1] in "前内":
        return "{t}就要用了"
    if form == "any chance {t}?" and deadline_text.startswith("inside"):
        return "required {t}"
    return form


WORDS15 = dict(person=person15, deliverables=(DELIVERABLES15, EN_DELIVERABLES15), asks=(ASKS15, EN_ASKS15),
               sizes=(SIZES15, EN_SIZES15), deadlines=(DEADLINES15, EN_DEADLINES15),
               size_forms=(SIZE_FORMS15, EN_SIZE_FORMS15), deadline_forms=(DEADLINE_FORMS15, EN_DEADLINE_FORMS15), mend=mend15)


def content15(rng, no_size=0.12, no_deadline=0.1, deliverables=None):
    """content() in this group's words, with a look's own deliverables where given. About one Chinese screen in six
    is mixed: the software's own labels in English, English names among the Chinese ones."""
    words = dict(WORDS15, deliverables=deliverables) if deliverables else WORDS15
    k = novel.content_in(rng, words, no_size, no_deadline)
    novel.mix_ui(rng, k, EN_FIRST15, EN_LAST15, (1, 4))
    return k


def when15(rng, k):
    return ui(rng, k, ["刚刚", "8分钟前", "11:06", "昨天 18:44"], ["just now", "8 min ago", "11:06 AM", "Yesterday 6:44 PM"])


def keyword(k):
    """The word a search for the request would use: the deliverable's short name."""
    return k["truth"]["title_key"].split("|")[0]


def local_part(name, rng):
    return "".join(ch for ch in name.lower() if ch.isascii() and ch.isalpha()) or "u%d" % rng.randrange(1000, 9999)


# ---------------------------------------------------------------- looks

def d_search_hits(rng, scale, fonts):
    """A desktop work chat searched for a word: the hits listed with the word marked in each (who wrote it, where,
    when), the request among them selected, and on the right the selected message in its conversation."""
    k = content15(rng)
    _, th = gen.theme(rng)
    c = Canvas(1280, 700, scale, th["bg"], fonts)
    d = k["decoys"]
    word = keyword(k)
    mark = (255, 226, 120) if th["text"][0] < 128 else (120, 96, 20)
    c.rect(0, 0, 64, c.h, th["side"])
    for i in range(5):
        c.rect(14, 20 + i * 56, 36, 36, mix(th["side"], th["side_text"], 0.25), radius=8)
    c.rect(64, 0, c.w - 64, 52, th["bar"])
    c.rect(300, 10, 560, 32, th["panel"], radius=6, outline=th["rule"])
    c.text(314, 17, word, 14, th["text"], "chrome")
    c.text_right(848, 18, "×", 14, th["grey"], "chrome")
    c.rect(64, 52, c.w - 64, 1, th["rule"])
    x, w = 84, 560
    tabs = ui(rng, k, [["全部", "消息", "文件", "联系人"]], [["All", "Messages", "Files", "People"]])
    tx = x
    for i, tab in enumerate(tabs):
        c.text(tx, 68, tab, 13, th["accent"] if i == 1 else th["grey"], "chrome", bold=i == 1)
        tx += c.width(tab, 13) + 26
    hits = [(d[0], pick(rng, k, ["去年的{w}源文件放哪了？", "{w}那个供应商报价好贵"], ["Where did last year's {w} files go?",
                                                                           "The {w} quote came back high"]).format(w=word)),
            (k["asker"], request_text2(rng, k)),
            (d[2], pick(rng, k, ["@{n} 上次的{w}打样到了", "{w}的反馈我整理在文档里了"], ["@{n} the {w} proofs arrived",
                                                                              "Notes on the {w} are in the doc"]).format(w=word, n=d[3])),
            (d[4], pick(rng, k, ["{w}这周先不做了", "旧版{w}先撤下"], ["Parking the {w} for now", "Old {w} is retired"]).format(w=word))]
    order = [0, 1, 2, 3] if rng.random() < 0.5 else [1, 0, 2, 3]
    c.text(x, 100, ui(rng, k, ["找到 {n} 条消息"], ["{n} results"]).format(n=len(hits) + rng.randrange(0, 9)), 12, th["grey"], "meta")
    chans = ui(rng, k, [["# 市场-设计对接", "# 品牌组", "# 随便聊聊", "私聊"]], [["# design-requests", "# brand", "# random", "Direct message"]])
    times = ui(rng, k, [["10:12", "昨天", "12月9日", "11月30日", "11月2日"]], [["10:12 AM", "Yesterday", "Dec 9", "Nov 30", "Nov 2"]])
    y = 126
    for n, i in enumerate(order):
        who, text = hits[i]
        if i == 1:
            c.rect(x - 8, y - 8, w + 16, 70, mix(th["panel"], th["accent"], 0.14), radius=6)
        dot(c, x, y, 34, rng, who)
        c.text(x + 46, y, fit(c, who, 14, 200), 14, th["text"], "sender" if who == k["asker"] else "meta", bold=True)
        c.text(x + 46 + min(c.width(who, 14, True), 200) + 10, y + 2, "%s · %s" % (chans[n], times[n]), 11, th["grey"], "time")
        line = fit(c, text, 13, w - 50)
        at = line.find(word)
        if at >= 0:
            c.rect(x + 46 + c.width(line[:at], 13) - 1, y + 24, c.width(word, 13) + 2, 19, mark, radius=2)
        c.text(x + 46, y + 26, line, 13, th["text"], "body" if who == k["asker"] else "meta")
        y += 78
    c.text(x, y + 8, ui(rng, k, ["文件"], ["Files"]), 13, th["grey"], "chrome", bold=True)
    y += 36
    for j, who in enumerate(d[2:4] if rng.random() < 0.6 else d[3:4]):
        c.rect(x, y, 34, 40, mix(th["panel"], th["accent"], 0.3), radius=4)
        name = "%s_v%d.%s" % (word.replace(" ", "-"), j + 2, rng.choice(["ai", "psd", "pdf", "fig"]))
        c.text(x + 46, y, name, 13, th["text"], "meta", bold=True)
        c.text(x + 46, y + 21, ui(rng, k, ["{n} 上传 · {t}"], ["Shared by {n} · {t}"]).format(n=who, t=times[4 - j]), 11, th["grey"], "meta")
        y += 56
    px = x + w + 40
    c.rect(px - 20, 52, 1, c.h - 52, th["rule"])
    slot = order.index(1)
    c.text(px, 70, chans[slot], 15, th["text"], "chrome", bold=True)
    c.text_right(c.w - 24, 72, ui(rng, k, ["在会话中查看"], ["Jump to conversation"]), 12, th["link"], "chrome")
    y = 116
    cw = c.w - px - 70
    before = pick(rng, k, CHATTER15, EN_CHATTER15)
    stamps = ui(rng, k, [["09:41", "10:12", "10:30"]], [["9:41 AM", "10:12 AM", "10:30 AM"]]) if slot == 0 else [times[slot]] * 3
    for (who, text, role), stamp in zip([(d[5], before, "meta"), (k["asker"], request_text2(rng, k, joined=rng.random() < 0.5), "body"),
                                         (d[1], pick(rng, k, ACKS15, EN_ACKS15), "meta")], stamps):
        if who == k["asker"]:
            c.rect(px - 10, y - 8, c.w - px - 14, 10 + 24 + len(wrap(c, text, 14, cw)) * 22 + 8, mix(th["bg"], mark, 0.3), radius=4)
        dot(c, px, y, 36, rng, who)
        c.text(px + 48, y, who, 14, th["text"], "sender" if who == k["asker"] else "meta", bold=True)
        c.text(px + 56 + c.width(who, 14, True), y + 2, stamp, 11, th["grey"], "time")
        y = lines_at(c, px + 48, y + 24, text, 14, th["text"], role, cw, 1.57) + 22
    c.rect(px, c.h - 64, c.w - px - 24, 44, th["panel"], radius=8, outline=th["rule"])
    c.text(px + 14, c.h - 51, ui(rng, k, ["发送到 {c}"], ["Message {c}"]).format(c=chans[slot]), 13, th["grey"], "chrome")
    return c, k["truth"]

def d_print_preview(rng, scale, fonts):
    """A mail open in the browser's print preview: a page on grey with the mail client's print header (the account's
    owner, the subject, then a header block of sender, date, to and cc) and the body; the print settings on the right."""
    k = content15(rng)
    c = Canvas(1200, 820, scale, (82, 86, 89), fonts)
    fg, grey, ink = (30, 30, 30), (96, 96, 96), (230, 232, 234)
    d = k["decoys"]
    me = d[0]
    px, pw = 70, 620
    c.text(px, 14, ui(rng, k, ["2026/12/16 10:24"], ["12/16/26, 10:24 AM"]), 10, ink, "chrome")
    c.rect(px, 40, pw, c.h - 40, (255, 255, 255))
    x, w = px + 48, pw - 96
    y = 72
    outlook = rng.random() < 0.5
    subj = pick(rng, k, ["{d}需求", "关于{d}", "求助：{d}"], ["{D} request", "Design help: {d}", "{D}"]).format(d=k["deliverable"],
                                                                                                   D=cap(k["deliverable"]))
    if not outlook:
        c.text(x, y, ui(rng, k, ["邮箱"], ["Mail"]), 15, grey, "chrome", bold=True)
        c.text_right(x + w, y + 2, "%s <%s@harrowgate.cn>" % (me, local_part(me, rng)), 11, fg, "meta", bold=True)
        c.rect(x, y + 28, w, 2, fg)
        y += 44
        c.text(x, y, subj, 16, fg, "title", bold=True)
        c.rect(x, y + 30, w, 1, grey)
        c.text(x, y + 38, ui(rng, k, ["1 封邮件"], ["1 message"]), 11, fg, "meta")
        c.rect(x, y + 58, w, 1, grey)
        y += 72
        c.text(x, y, "%s <%s@harrowgate.cn>" % (k["asker"], local_part(k["asker"], rng)), 12, fg, "sender", bold=True)
        c.text_right(x + w, y, ui(rng, k, ["2026年12月15日 周二 下午4:12"], ["Tue, Dec 15, 2026 at 4:12 PM"]), 11, fg, "time")
        y += 22
        c.text(x, y, ui(rng, k, ["收件人：{a}"], ["To: {a}"]).format(a=me), 11, fg, "meta")
        y += 18
        c.text(x, y, ui(rng, k, ["抄送：{a}，{b}"], ["Cc: {a}, {b}"]).format(a=d[1], b=d[2]), 11, fg, "meta")
        y += 34
    else:
        c.text(x, y, me, 17, fg, "meta", bold=True)
        c.rect(x, y + 30, w, 3, fg)
        y += 50
        heads = [(ui(rng, k, ["发件人："], ["From:"]), k["asker"], "sender"),
                 (ui(rng, k, ["发送时间："], ["Sent:"]), ui(rng, k, ["2026年12月15日 星期二 16:12"], ["Tuesday, December 15, 2026 4:12 PM"]), "time"),
                 (ui(rng, k, ["收件人："], ["To:"]), me, "meta"),
                 (ui(rng, k, ["抄送："], ["Cc:"]), "%s; %s" % (d[1], d[2]), "meta"),
                 (ui(rng, k, ["主题："], ["Subject:"]), subj, "meta")]
        for lab, val, role in heads:
            c.text(x, y, lab, 12, fg, "chrome", bold=True)
            c.text(x + 96, y, fit(c, val, 12, w - 96), 12, fg, role, bold=role == "sender")
            y += 20
        y += 20
    hello = pick(rng, k, ["{n}你好，", "Hi {n}，"], ["Hi {n},", "Dear {n},"]).format(n=me.split()[0] if k["english"] else me)
    y = lines_at(c, x, y, hello, 13, fg, "body", w, 1.7) + 6
    y = lines_at(c, x, y, request_text2(rng, k, joined=rng.random() < 0.5), 13, fg, "body", w, 1.7) + 6
    ctx = pick(rng, k, ["文案还在和{n}确认，确认后补发。", "参考图在附件里。"], ["{n} is finalising the copy.", "References attached."])
    y = lines_at(c, x, y, ctx.format(n=d[3]), 13, fg, "body", w, 1.7) + 10
    y = lines_at(c, x, y, pick(rng, k, ["多谢！", "辛苦啦"], ["Many thanks,", "Cheers,"]), 13, fg, "body", w, 1.7)
    if rng.random() < 0.7:
        c.text(x, y + 2, k["asker"], 13, fg, "sender")
    c.text(x, c.h - 34, "https://mail.harrowgate.cn/#inbox/%x" % rng.randrange(16 ** 9, 16 ** 10), 9, grey, "chrome")
    c.text_right(x + w, c.h - 34, "1/1", 9, grey, "chrome")
    c.rect(px + pw - 10, 40, 10, 120, (200, 200, 200))
    sx = 760
    c.rect(sx, 0, c.w - sx, c.h, (255, 255, 255))
    c.text(sx + 24, 24, ui(rng, k, ["打印"], ["Print"]), 20, fg, "chrome")
    c.text_right(c.w - 24, 30, ui(rng, k, ["1 张纸"], ["1 sheet of paper"]), 12, grey, "chrome")
    opts = [(ui(rng, k, ["目标打印机"], ["Destination"]), ui(rng, k, ["另存为 PDF", "3楼彩色打印机"], ["Save as PDF", "Floor 3 colour"])),
            (ui(rng, k, ["页面"], ["Pages"]), ui(rng, k, ["全部"], ["All"])),
            (ui(rng, k, ["份数"], ["Copies"]), "1"), (ui(rng, k, ["布局"], ["Layout"]), ui(rng, k, ["纵向"], ["Portrait"])),
            (ui(rng, k, ["彩色"], ["Colour"]), ui(rng, k, ["黑白"], ["Black and white"])),
            (ui(rng, k, ["更多设置"], ["More settings"]), "")]
    y = 84
    for lab, val in opts:
        c.text(sx + 24, y + 8, lab, 13, fg, "chrome")
        if val:
            c.rect(sx + 180, y, c.w - sx - 204, 34, (255, 255, 255), radius=4, outline=(200, 200, 200))
            c.text(sx + 192, y + 8, val, 13, fg, "chrome")
        y += 56
    for i, lab in enumerate(ui(rng, k, [["取消", "打印"]], [["Cancel", "Print"]])):
        bx = c.w - 200 + i * 96
        c.rect(bx, c.h - 60, 84, 36, (26, 115, 232) if i else (255, 255, 255), radius=18, outline=(200, 200, 200))
        c.text(bx + 42 - c.width(lab, 13) / 2, c.h - 51, lab, 13, (255, 255, 255) if i else (26, 115, 232), "chrome")
    return c, k["truth"]


def d_text_brief(rng, scale, fonts):
    """A file browser's list of a shared folder with a plain-text brief open in the quick previewer over it: the text as
    the asker typed it (labelled lines, or a note signed at the end); the list shows who changed which file."""
    k = content15(rng)
    dark = rng.random() < 0.4
    bg, fg, grey = ((36, 36, 38), (226, 226, 226), (150, 150, 150)) if dark else ((252, 252, 252), (30, 30, 30), (120, 120, 120))
    c = Canvas(1180, 700, scale, bg, fonts)
    d = k["decoys"]
    word = keyword(k)
    bar = mix(bg, fg, 0.08)
    c.rect(0, 0, c.w, 40, bar)
    for i, col in enumerate([(255, 95, 87), (254, 188, 46), (40, 200, 64)]):
        c.circle(14 + i * 20, 14, 12, col)
    c.text(90, 11, ui(rng, k, ["共享 > 设计需求 > 2026-12"], ["Shared > Design requests > 2026-12"]), 13, fg, "chrome")
    cols = ui(rng, k, [["名称", "修改日期", "修改者", "大小"]], [["Name", "Date modified", "Modified by", "Size"]])
    xs = [24, 420, 640, 880]
    for x, col in zip(xs, cols):
        c.text(x, 54, col, 12, grey, "chrome", bold=True)
    fname = "brief_%s.txt" % word.replace(" ", "_") if k["english"] or rng.random() < 0.5 else "需求_%s.txt" % word
    files = [(fname, k["asker"], "2 KB"), ("%s_参考图.zip" % word if not k["english"] else "%s_refs.zip" % word.replace(" ", "_"), d[0], "18.4 MB"),
             ("logo_%d.svg" % rng.randrange(2, 9), d[1], "46 KB"), (ui(rng, k, ["排期表.xlsx"], ["schedule.xlsx"]), d[2], "31 KB")]
    for i, (name, who, size) in enumerate(files):
        y = 80 + i * 30
        if i == 0:
            c.rect(8, y - 5, c.w - 16, 28, mix(bg, (40, 110, 230), 0.8 if dark else 0.25), radius=4)
        c.text(xs[0], y, name, 13, fg, "meta")
        c.text(xs[1], y, ui(rng, k, ["今天 09:%02d", "昨天 17:%02d"], ["Today 9:%02d AM", "Yesterday 5:%02d PM"]) % rng.randrange(60), 13, grey, "time")
        c.text(xs[2], y, who, 13, grey, "sender" if who == k["asker"] else "meta")
        c.text(xs[3], y, size, 13, grey, "meta")
    qx, qy, qw, qh = 150, 216, 880, 450
    c.rect(qx + 6, qy + 8, qw, qh, mix(bg, (0, 0, 0), 0.35), radius=12)
    paper = (255, 255, 255) if not dark else (30, 30, 30)
    c.rect(qx, qy, qw, qh, paper, radius=12, outline=mix(paper, fg, 0.2))
    c.rect(qx, qy, qw, 44, mix(paper, fg, 0.07), radius=12)
    c.text(qx + 18, qy + 13, "×", 15, fg, "chrome")
    c.text(qx + qw / 2 - c.width(fname, 13, True) / 2, qy + 13, fname, 13, fg, "chrome", bold=True)
    c.rect(qx + qw - 170, qy + 8, 152, 28, mix(paper, fg, 0.12), radius=6)
    c.text(qx + qw - 160, qy + 13, ui(rng, k, ["用文本编辑器打开"], ["Open in Text Editor"]), 12, fg, "chrome")
    x, w, y = qx + 32, qw - 64, qy + 68
    size = 14
    if rng.random() < 0.55:
        labels = pick(rng, k, [["需求人", "对接设计", "内容", "尺寸", "截止", "备注"]],
                      [["Requested by", "Design contact", "What", "Size", "Due", "Notes"]])
        sep = "：" if not k["english"] else ": "
        rows = [k["asker"], d[3], k["ask"], k["size_text"] or pick(rng, k, ["待定"], ["TBC"]), due(k) or pick(rng, k, ["不急"], ["flexible"]),
                pick(rng, k, ["文案找{n}要", "参考去年的版本"], ["copy from {n}", "see last year's version"]).format(n=d[4])]
        for lab, val in zip(labels, rows):
            role = "sender" if val == k["asker"] else "body" if val in (k["ask"], k["size_text"], due(k)) else "meta"
            y = lines_at(c, x, y, lab + sep + val, size, fg, role, w, 1.8)
    else:
        title = pick(rng, k, ["【{d}】需求说明", "{d} brief"], ["{D} - brief", "BRIEF: {D}"]).format(d=k["deliverable"], D=cap(k["deliverable"]))
        y = lines_at(c, x, y, title, size, fg, "title", w, 1.8)
        y = lines_at(c, x, y, "=" * min(40, len(title) * 2), size, grey, "chrome", w, 1.8) + 10
        y = lines_at(c, x, y, request_text2(rng, k, joined=False), size, fg, "body", w, 1.8) + 10
        extra = pick(rng, k, ["设计对接人：{a}\n抄送：{b}"], ["Design contact: {a}\ncc {b}"]).format(a=d[3], b=d[4])
        y = lines_at(c, x, y, extra, size, fg, "meta", w, 1.8) + 14
        y = lines_at(c, x, y, "-- " + k["asker"], size, fg, "sender", w, 1.8)
    return c, k["truth"]


def d_inspect_note(rng, scale, fonts):
    """A design handoff tool in inspect mode: layers on the left, frames on the canvas, one with a comment pin opened
    (the asker's note, a reply under it), and the selected frame's measurements, colours and export on the right."""
    k = content15(rng)
    c = Canvas(1320, 800, scale, (229, 229, 229), fonts)
    fg, grey, rule, panel = (28, 28, 28), (118, 118, 118), (226, 226, 226), (255, 255, 255)
    accent = rng.choice([(13, 153, 255), (124, 92, 255), (242, 78, 30)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 44, (44, 44, 44))
    project = pick(rng, k, ["{d} · 交付", "{d} v2"], ["{D} · handoff", "{D} v2"]).format(d=k["deliverable"], D=cap(k["deliverable"]))
    c.text(c.w / 2 - c.width(project, 13) / 2, 13, project, 13, (235, 235, 235), "chrome")
    c.text(16, 13, ui(rng, k, ["设计   标注   原型"], ["Design   Inspect   Prototype"]), 13, (200, 200, 200), "chrome")
    for i, who in enumerate(d[2:5]):
        dot(c, c.w - 170 + i * 24, 8, 28, rng, who)
    c.rect(c.w - 80, 9, 64, 26, accent, radius=5)
    c.text(c.w - 68, 13, ui(rng, k, ["分享"], ["Share"]), 12, (255, 255, 255), "chrome")
    c.rect(0, 44, 230, c.h - 44, panel)
    c.text(16, 60, ui(rng, k, ["图层"], ["Layers"]), 12, fg, "chrome", bold=True)
    frames = ui(rng, k, [["封面", "内页 01", "内页 02", "规格说明"]], [["Cover", "Spread 01", "Spread 02", "Specs"]])
    for i, f in enumerate(frames + ui(rng, k, [["标题", "主图", "底部信息"]], [["Headline", "Hero", "Footer"]])):
        c.text(28 if i < len(frames) else 44, 92 + i * 28, ("# " if i < len(frames) else "") + f, 12, fg, "chrome")
    rx = c.w - 280
    c.rect(rx, 44, 280, c.h - 44, panel)
    fw, fh = rng.choice([(375, 812), (1080, 1920), (1440, 900), (595, 842)])
    xy = (rng.randrange(0, 900), rng.randrange(0, 300))
    y = 60
    c.text(rx + 16, y, frames[0], 14, fg, "chrome", bold=True)
    y += 32
    for row in [("W", str(fw), "H", str(fh)), ("X", str(xy[0]), "Y", str(xy[1]))]:
        for j in range(2):
            c.text(rx + 16 + j * 130, y, row[j * 2], 12, grey, "chrome")
            c.text(rx + 36 + j * 130, y, row[j * 2 + 1], 12, fg, "meta")
        y += 26
    c.rect(rx, y + 4, 280, 1, rule)
    y += 18
    c.text(rx + 16, y, ui(rng, k, ["颜色"], ["Colours"]), 12, fg, "chrome", bold=True)
    y += 26
    for hexes in ["#F2E8D5", "#1F3A5F", "#E94F37"]:
        col = tuple(int(hexes[i:i + 2], 16) for i in (1, 3, 5))
        c.rect(rx + 16, y, 18, 18, col, radius=3, outline=rule)
        c.text(rx + 44, y + 1, hexes, 12, fg, "meta")
        y += 26
    c.rect(rx, y + 4, 280, 1, rule)
    y += 18
    c.text(rx + 16, y, ui(rng, k, ["文字"], ["Typography"]), 12, fg, "chrome", bold=True)
    c.text(rx + 16, y + 26, "Noto Sans SC  Bold  %dpx" % rng.choice([28, 36, 48]), 12, fg, "meta")
    c.text(rx + 16, y + 50, ui(rng, k, ["行高 1.4 · 字间距 0"], ["Line height 1.4 · Letter spacing 0"]), 12, grey, "meta")
    y += 88
    c.text(rx + 16, y, ui(rng, k, ["导出"], ["Export"]), 12, fg, "chrome", bold=True)
    c.rect(rx + 16, y + 26, 248, 30, (240, 240, 240), radius=4)
    c.text(rx + 26, y + 33, "PNG  @2x", 12, fg, "chrome")
    # the canvas: frames with their names
    boxes = [(280, 110, 220, 300), (540, 110, 220, 300), (280, 460, 220, 300), (540, 460, 220, 300)]
    for (bx, by, bw, bh), name in zip(boxes, frames):
        c.text(bx, by - 20, name, 11, grey, "chrome")
        c.rect(bx, by, bw, bh, (255, 255, 255), outline=accent if name == frames[0] else None)
        c.rect(bx + 20, by + 24, bw - 40, 14, (225, 225, 225))
        c.rect(bx + 20, by + 60, bw - 40, bh - 120, mix(rng.choice(gen.AVATARS), (255, 255, 255), 0.55))
    pin_x, pin_y = 470, 140
    c.circle(pin_x, pin_y, 30, accent)
    c.text(pin_x + 9, pin_y + 6, k["asker"][0].upper(), 13, (255, 255, 255), "chrome")
    cx, cy, cw = pin_x + 40, pin_y, 330
    req = request_text2(rng, k, joined=rng.random() < 0.6)
    reply = pick(rng, k, ACKS15, EN_ACKS15)
    hgt = 110 + len(wrap(c, req, 13, cw - 36)) * 20 + len(wrap(c, reply, 13, cw - 36)) * 20 + 40
    c.rect(cx + 3, cy + 4, cw, hgt, (190, 190, 190), radius=8)
    c.rect(cx, cy, cw, hgt, (255, 255, 255), radius=8)
    c.text(cx + 16, cy + 12, ui(rng, k, ["评论"], ["Comment"]), 12, fg, "chrome", bold=True)
    c.text_right(cx + cw - 14, cy + 12, ui(rng, k, ["√ 标为已解决"], ["√ Resolve"]), 11, grey, "chrome")
    yy = cy + 40
    for who, text, role in [(k["asker"], req, "body"), (d[0], reply, "meta")]:
        dot(c, cx + 16, yy, 24, rng, who)
        c.text(cx + 48, yy + 3, who, 12, fg, "sender" if who == k["asker"] else "meta", bold=True)
        c.text(cx + 56 + c.width(who, 12, True), yy + 4, when15(rng, k), 11, grey, "time")
        yy = lines_at(c, cx + 48, yy + 26, text, 13, fg, role, cw - 64, 1.55) + 10
    c.rect(cx + 16, yy + 2, cw - 32, 30, (245, 245, 245), radius=15)
    c.text(cx + 28, yy + 9, ui(rng, k, ["回复"], ["Reply"]), 12, grey, "chrome")
    return c, k["truth"]


def d_wiki_talk(rng, scale, fonts):
    """A wiki page's discussion tab: topics as headed sections, each comment signed at its end with the writer's name,
    a talk link and the date; replies indented under the one they answer. One topic is the request."""
    k = content15(rng)
    c = Canvas(1180, 640, scale, (255, 255, 255), fonts)
    fg, grey, link, rule = (32, 33, 34), (84, 89, 93), (51, 102, 204), (200, 204, 209)
    d = k["decoys"]
    c.rect(0, 0, 190, c.h, (248, 249, 250))
    c.text(24, 28, ui(rng, k, ["内部百科"], ["Staffwiki"]), 18, fg, "chrome", bold=True)
    for i, item in enumerate(ui(rng, k, [["首页", "最近更改", "随机页面", "帮助"]], [["Main page", "Recent changes", "Random page", "Help"]])):
        c.text(24, 80 + i * 26, item, 12, link, "chrome")
    x, w = 220, c.w - 260
    page = pick(rng, k, ["品牌物料申请", "设计组/需求"], ["Brand materials", "Design team/Requests"])
    tabs = ui(rng, k, [["页面", "讨论"]], [["Page", "Talk"]])
    c.text(x, 24, tabs[0], 13, link, "chrome")
    c.text(x + c.width(tabs[0], 13) + 22, 24, tabs[1], 13, fg, "chrome", bold=True)
    c.rect(x + c.width(tabs[0], 13) + 16, 44, c.width(tabs[1], 13, True) + 12, 2, fg)
    c.text_right(c.w - 40, 24, ui(rng, k, ["阅读   编辑   添加话题   查看历史"], ["Read   Edit   Add topic   View history"]), 13, link, "chrome")
    c.rect(x, 50, w, 1, rule)
    c.text(x, 64, ui(rng, k, ["讨论："], ["Talk:"]) + page, 26, fg, "title")
    c.rect(x, 104, w, 1, rule)
    stamp = ui(rng, k, ["2026年12月{d}日 ({w}) {h}:{m:02d} (CST)"], ["{h}:{m:02d}, {d} December 2026 (UTC)"])
    talk = ui(rng, k, ["（留言）"], ["(talk)"])
    days = iter(range(rng.randrange(3, 8), 40))
    c.rect(x, 118, w, 52, (248, 249, 250), outline=rule)
    c.text(x + 14, 126, ui(rng, k, ["这是“{p}”页面的讨论页，用于讨论对该页面的改进。"], ["This is the talk page for discussing improvements to "
                                                                           "the {p} page."]).format(p=page), 12, fg, "chrome")
    c.text(x + 14, 148, ui(rng, k, ["新话题请加在页面底部，留言请用四个波浪号签名。"], ["Put new text under old text. Sign your posts with four "
                                                                     "tildes."]), 12, grey, "chrome")

    def sign(name):
        day = next(days)
        return " —— %s %s " % (name, talk), stamp.format(d=day, w="一二三四五六日"[day % 7], h=rng.randrange(9, 19), m=rng.randrange(60))

    older = (pick(rng, k, ["页面模板过期了", "图片版权问题"], ["Outdated template", "Image credits"]),
             [(0, d[0], pick(rng, k, ["这里的模板链接已经失效，谁有新的？", "第二张图的来源要补上吧？"],
                                ["The template link here is dead, does anyone have the new one?", "Should the second image be credited?"])),
              (1, d[1], pick(rng, k, ["已更新，见上方。", "已补，谢谢提醒。"], ["Updated it, see above.", "Done, thanks for spotting it."]))])
    ours = (pick(rng, k, ["新需求：{d}", "{d}"], ["Request: {D}", "{D}"]).format(d=k["deliverable"], D=cap(k["deliverable"])),
            [(0, k["asker"], request_text2(rng, k)), (1, d[2], pick(rng, k, ACKS15, EN_ACKS15)),
             (2, d[3], pick(rng, k, ["@{n} 素材在共享盘里"], ["@{n} assets are on the shared drive"]).format(n=d[2]))])
    y = 192
    for head, notes in [older, ours]:
        c.text(x, y, head, 19, fg, "meta")
        c.text_right(c.w - 40, y + 4, ui(rng, k, ["[编辑]"], ["[edit]"]), 12, link, "chrome")
        c.rect(x, y + 30, w, 1, rule)
        y += 46
        for depth, who, text in notes if len(notes) < 3 or rng.random() < 0.6 else notes[:2]:
            ix, iw = x + depth * 28, w - depth * 28
            lines = wrap(c, text, 14, iw)
            name_part, date_part = sign(who)
            if depth:
                c.rect(ix - 14, y + 2, 2, 24 * len(lines) - 2, rule)
            for i, line in enumerate(lines):
                c.text(ix, y, line, 14, fg, "body" if who == k["asker"] else "meta")
                if i < len(lines) - 1:
                    y += 24
            tail = c.width(lines[-1], 14)
            if tail + c.width(name_part + date_part, 14) > iw:
                y += 24
                tail = 0
            c.text(ix + tail, y, name_part, 14, link, "sender" if who == k["asker"] else "meta")
            c.text(ix + tail + c.width(name_part, 14), y, date_part, 14, fg, "time")
            y += 34
        y += 16
    return c, k["truth"]


def d_record_popup(rng, scale, fonts):
    """A spreadsheet-database's record expanded over its grid: the record's fields (who asked, as a collaborator chip,
    the designer assigned, status, size, date needed, channels, the description) and the comments and history beside."""
    k = content15(rng, no_size=0.2)
    _, th = gen.theme(rng)
    c = Canvas(1280, 720, scale, mix(th["bg"], (0, 0, 0), 0.45), fonts)
    d = k["decoys"]

    def dim(colour):
        return mix(colour, (0, 0, 0), 0.45)

    c.rect(0, 0, c.w, 48, dim(th["side"]))
    c.text(20, 14, ui(rng, k, ["设计需求库 · 需求总表"], ["Design requests · All requests"]), 15, dim(th["side_text"]), "chrome", bold=True)
    for r in range(20):
        c.rect(20, 56 + r * 34, c.w - 40, 33, dim(th["panel"]))
        for i in range(4):
            c.rect(70 + i * 280, 68 + r * 34, rng.randrange(60, 200), 10, dim(mix(th["panel"], th["text"], 0.12)), radius=3)
    mx, my, mw, mh = 110, 64, 1060, 630
    c.rect(mx, my, mw, mh, th["panel"], radius=10)
    c.text(mx + 28, my + 22, cap(k["deliverable"]), 20, th["text"], "title", bold=True)
    c.text_right(mx + mw - 24, my + 24, "···   ×", 15, th["grey"], "chrome")
    c.rect(mx, my + 64, mw, 1, th["rule"])
    fx, fw = mx + 28, 600
    status = ui(rng, k, ["待排期", "设计中"], ["Not started", "In design"])
    fields = [(ui(rng, k, ["提交人"], ["Requested by"]), [k["asker"]], "sender"),
              (ui(rng, k, ["设计师"], ["Designer"]), [d[0]], "meta"),
              (ui(rng, k, ["状态"], ["Status"]), [status], "chrome"),
              (ui(rng, k, ["尺寸"], ["Size"]), [k["size_text"]], "body"),
              (ui(rng, k, ["截止日期"], ["Needed by"]), [due(k)], "body"),
              (ui(rng, k, ["渠道"], ["Channels"]), ui(rng, k, [["门店", "公众号"], ["线下", "小红书"]], [["Print", "Instagram"], ["In-store"]]), "meta")]
    y = my + 86
    for lab, vals, role in fields:
        c.text(fx, y, lab, 12, th["grey"], "chrome")
        x = fx + 150
        for v in vals:
            if not v:
                c.rect(x, y - 4, 180, 26, mix(th["panel"], th["text"], 0.04), radius=4)
                continue
            if role in ("sender", "meta") and v in (k["asker"], d[0]):
                dot(c, x, y - 3, 22, rng, v)
                x += 26
            bg = mix(th["panel"], th["accent"], 0.16) if role != "body" else th["panel"]
            x = chip(c, x, y - 4, v, 13, th["text"], bg, role) + 4
        y += 44
    c.text(fx, y, ui(rng, k, ["需求描述"], ["Description"]), 12, th["grey"], "chrome")
    more = pick(rng, k, ["文案见附件，有问题找{n}。", "参考图我贴在评论里了。"],
                ["Copy is attached; {n} can answer questions.", "References are in the comments."]).format(n=d[5])
    stop = "" if k["ask"][-1] in "?？!！" else "." if k["english"] else "。"
    y = lines_at(c, fx, y + 26, k["ask"] + stop + (" " if k["english"] else "") + more, 14, th["text"], "body", fw - 20, 1.6) + 16
    c.text(fx, y, ui(rng, k, ["附件"], ["Attachments"]), 12, th["grey"], "chrome")
    for i in range(2):
        c.rect(fx + 150 + i * 70, y - 4, 60, 60, mix(rng.choice(gen.AVATARS), (255, 255, 255), 0.5), radius=4)
    sx = mx + 660
    c.rect(sx, my + 65, mx + mw - sx, mh - 65, mix(th["panel"], th["text"], 0.03), radius=0)
    c.text(sx + 20, my + 84, ui(rng, k, ["评论与记录"], ["Comments and activity"]), 14, th["text"], "chrome", bold=True)
    yy = my + 120
    log = [(None, ui(rng, k, ["{n} 创建了此记录"], ["{n} created this record"]).format(n=k["asker"]), "meta"),
           (None, ui(rng, k, ["{n} 将设计师设为 {m}"], ["{n} set Designer to {m}"]).format(n=d[1], m=d[0]), "meta"),
           (d[0], pick(rng, k, ACKS15, EN_ACKS15), "meta"),
           (d[1], pick(rng, k, ["@{n} 这个优先做一下", "@{n} 预算已批"], ["@{n} please prioritise", "@{n} budget is approved"]).format(n=d[0]), "meta")]
    for who, text, role in log[:rng.randrange(3, 5)]:
        if who is None:
            yy = lines_at(c, sx + 20, yy, text, 12, th["grey"], role, mw + mx - sx - 40, 1.5) + 14
            continue
        dot(c, sx + 20, yy, 26, rng, who)
        c.text(sx + 54, yy + 4, who, 13, th["text"], "meta", bold=True)
        c.text(sx + 62 + c.width(who, 13, True), yy + 5, when15(rng, k), 11, th["grey"], "time")
        yy = lines_at(c, sx + 54, yy + 28, text, 13, th["text"], role, mw + mx - sx - 74, 1.5) + 16
    c.rect(sx + 20, my + mh - 60, mx + mw - sx - 40, 38, th["panel"], radius=6, outline=th["rule"])
    c.text(sx + 32, my + mh - 50, ui(rng, k, ["写评论，@提及成员"], ["Leave a comment, @mention someone"]), 12, th["grey"], "chrome")
    return c, k["truth"]


def d_sticky_desktop(rng, scale, fonts):
    """A desktop with sticky-note widgets over the wallpaper: the designer's own notes (a to-do list, a phone number,
    a password), one taking down a request as it was phoned in or passed on, with the asker's name; a menu bar and dock."""
    k = content15(rng)
    c = Canvas(1280, 800, scale, (40, 60, 90), fonts)
    top, bottom = rng.choice([((52, 84, 122), (182, 140, 120)), ((30, 40, 60), (90, 110, 140)), ((70, 110, 90), (200, 210, 170))])
    for yy in range(0, c.h, 6):
        c.rect(0, yy, c.w, 6, mix(top, bottom, yy / c.h))
    d = k["decoys"]
    c.rect(0, 0, c.w, 26, (236, 236, 236))
    c.text(16, 5, ui(rng, k, ["文件   编辑   显示   前往   窗口   帮助"], ["Files   Edit   View   Go   Window   Help"]), 12, (20, 20, 20), "chrome")
    c.text_right(c.w - 16, 5, ui(rng, k, ["12月16日 周三 14:%02d"], ["Wed 16 Dec 2:%02d PM"]) % rng.randrange(60), 12, (20, 20, 20), "chrome")
    for i, name in enumerate(ui(rng, k, [["工作", "截图", "发票.pdf"]], [["Work", "Screenshots", "invoice.pdf"]])):
        c.rect(c.w - 90, 60 + i * 100, 56, 48, (120, 170, 230) if i < 2 else (250, 250, 250), radius=6)
        c.text(c.w - 62 - c.width(name, 11) / 2, 114 + i * 100, name, 11, (255, 255, 255), "chrome")
    yellow, pink, green, blue = (254, 240, 140), (255, 204, 220), (204, 240, 196), (196, 226, 255)
    ink = (40, 36, 20)
    req = request_text2(rng, k, joined=False)
    head = pick(rng, k, ["{n} 来电：", "{n} 找我：", "{n}：", "{n} 托我："], ["Call from {n}:", "{n} asked:", "{n} -", "From {n}:"]).format(n=k["asker"])
    sign = rng.random() < 0.25
    if sign:
        head = pick(rng, k, ["待办（别忘了）", "新活儿"], ["New job", "Don't forget"])
    todo = [pick(rng, k, ["· 交{n}的报销单", "· 回复{n}的邮件"], ["· expenses to {n}", "· reply to {n}"]).format(n=d[0]),
            pick(rng, k, ["√ 周报", "√ 打样确认"], ["√ weekly report", "√ sign off proofs"]),
            pick(rng, k, ["· 约{n}过稿", "· 还{n}的充电线"], ["· review with {n}", "· return {n}'s charger"]).format(n=d[1])]
    phone = "%s  1%d%d-%04d-%04d" % (d[2], rng.randrange(3, 9), rng.randrange(10), rng.randrange(10000), rng.randrange(10000))
    notes = [(yellow, head, req + ("\n—— " + k["asker"] if sign else "")),
             (pink, ui(rng, k, ["待办"], ["To do"]), "\n".join(todo)),
             (green, ui(rng, k, ["印厂"], ["Printer"]), phone + "\n" + pick(rng, k, ["对接人：{n}"], ["ask for {n}"]).format(n=d[3])),
             (blue, "Wi-Fi", "Studio-5G\n%s%d" % (rng.choice(["kite", "pear", "moss"]), rng.randrange(1000, 9999))),
             (yellow, ui(rng, k, ["周五"], ["Friday"]), pick(rng, k, ["{n} 生日，订蛋糕\n下午茶 AA"], ["{n}'s birthday - cake!\nsign the card"]).format(n=d[4]))]
    rng.shuffle(notes)
    spots = [(50, 56), (380, 76), (720, 50), (90, 330), (440, 360), (800, 330)]
    rng.shuffle(spots)
    for (col, title, body), (x, y) in zip(notes, spots):
        w = 300
        lines = wrap(c, body, 15, w - 36)
        h = max(180, 70 + len(lines) * 25)
        c.rect(x + 4, y + 5, w, h, mix(top, (0, 0, 0), 0.4), radius=6)
        c.rect(x, y, w, h, col, radius=6)
        c.rect(x, y, w, 22, mix(col, (0, 0, 0), 0.08), radius=6)
        c.text(x + 18, y + 32, title, 15, ink, "sender" if k["asker"] in title else "meta", bold=True)
        yy = y + 60
        for line in lines:
            role = "body" if body.startswith(req) and k["asker"] not in line else "sender" if k["asker"] in line else "meta"
            c.text(x + 18, yy, line, 15, ink, role)
            yy += 25
    c.rect(c.w / 2 - 260, c.h - 70, 520, 60, (235, 235, 240), radius=16)
    for i in range(8):
        c.rect(c.w / 2 - 244 + i * 64, c.h - 62, 46, 46, rng.choice(gen.AVATARS), radius=11)
    return c, k["truth"]


def d_note_post(rng, scale, fonts):
    """A lifestyle note-sharing app on a phone: an illustrator's post (picture, title, text, tags), then its comments;
    a shop's owner, tagged as a business account, asks the author for a piece of work there, and the author answers."""
    k = content15(rng, deliverables=(SHOP15, EN_SHOP15))
    dark = rng.random() < 0.35
    bg, fg, grey = ((22, 22, 22), (236, 236, 236), (140, 140, 140)) if dark else ((255, 255, 255), (34, 34, 34), (140, 140, 140))
    red = (255, 36, 66)
    c = Canvas(390, 844, scale, bg, fonts)
    d = k["decoys"]
    author = d[0]
    c.text(22, 12, rng.choice(gen.CLOCKS), 14, fg, "chrome", bold=True)
    c.text_right(c.w - 18, 12, "%d%%" % rng.randrange(15, 99), 12, fg, "chrome")
    c.text(14, 48, "<", 20, fg, "chrome")
    dot(c, 40, 44, 32, rng, author)
    c.text(80, 51, fit(c, author, 14, 170), 14, fg, "meta")
    c.rect(c.w - 120, 46, 64, 28, red, radius=14)
    c.text(c.w - 88 - c.width(ui(rng, k, ["关注"], ["Follow"]), 13) / 2, 52, ui(rng, k, ["关注"], ["Follow"]), 13, (255, 255, 255), "chrome")
    c.text(c.w - 40, 48, "↗", 16, fg, "chrome")
    ph = 260
    c.rect(0, 88, c.w, ph, mix(rng.choice(gen.AVATARS), (255, 255, 255), 0.5))
    c.circle(c.w / 2 - 70, 88 + ph / 2 - 70, 140, mix(rng.choice(gen.AVATARS), (255, 255, 255), 0.2))
    c.text(c.w / 2 - 10, 88 + ph - 24, "● ○ ○", 9, (255, 255, 255), "chrome")
    y = 88 + ph + 14
    title = pick(rng, k, ["接稿｜冬日手绘小合集", "最近画的几张包装插画", "给朋友的咖啡店画了杯套"],
                 ["Commissions open | winter sketches", "Some packaging art from this month"])
    c.text(16, y, title, 17, fg, "title", bold=True)
    y += 32
    body = pick(rng, k, ["这个月画了好多小东西，水彩+板绘混着来～ 喜欢的话可以私信约稿，档期排到一月中。"],
                ["Mixed watercolour and digital this month. DMs open for commissions, booked until mid-January."])
    y = lines_at(c, 16, y, body, 14, fg, "meta", c.w - 32, 1.6)
    c.text(16, y + 2, pick(rng, k, ["#插画 #约稿 #手绘日常"], ["#illustration #commissions #sketchbook"]), 14, (60, 90, 160) if not dark else (130, 160, 220), "meta")
    y += 30
    c.text(16, y, ui(rng, k, ["编辑于 12-{d} 浙江", "12-{d} 上海"], ["Edited 12-{d}", "12-{d}"]).format(d=rng.randrange(8, 15)), 11, grey, "time")
    y += 24
    c.rect(16, y, c.w - 32, 1, mix(bg, fg, 0.12))
    y += 14
    c.text(16, y, ui(rng, k, ["共 {n} 条评论"], ["{n} comments"]).format(n=rng.randrange(12, 90)), 12, grey, "chrome")
    y += 28
    shop = ui(rng, k, ["商家"], ["Business"])
    comments = [(d[1], pick(rng, k, ["太可爱了吧！！", "第二张好有氛围"], ["So cute!!", "The second one is gorgeous"]), None),
                (k["asker"], request_text2(rng, k), shop),
                (d[2], pick(rng, k, ["求教程", "蹲一个成品"], ["Tutorial please?", "Can't wait to see it"]), None)]
    if rng.random() < 0.5:
        comments[0], comments[1] = comments[1], comments[0]
    for who, text, tag in comments:
        if y > c.h - 120:
            break
        dot(c, 16, y, 30, rng, who)
        c.text(56, y, fit(c, who, 12, 200), 12, grey, "sender" if who == k["asker"] else "meta")
        if tag:
            chip(c, 62 + min(c.width(who, 12), 200), y - 3, tag, 10, (255, 255, 255), (250, 170, 40), "chrome")
        c.text_right(c.w - 16, y + 8, "♡ %d" % rng.randrange(0, 60), 11, grey, "meta")
        y = lines_at(c, 56, y + 20, text, 14, fg, "body" if who == k["asker"] else "meta", c.w - 120, 1.5)
        c.text(56, y + 2, ui(rng, k, ["12-{d}  回复"], ["12-{d}  Reply"]).format(d=rng.randrange(14, 16)), 11, grey, "time")
        y += 26
        if who == k["asker"] and y < c.h - 150:
            dot(c, 56, y, 22, rng, author)
            c.text(84, y + 2, author, 11, grey, "meta")
            c.text(88 + c.width(author, 11), y + 1, ui(rng, k, ["作者"], ["Author"]), 10, red, "chrome")
            y = lines_at(c, 84, y + 20, pick(rng, k, ["可以呀，私信你了", "看到啦，已经私信～"], ["Sure, sent you a DM", "Thanks! Check your DMs"]),
                         13, fg, "meta", c.w - 120, 1.5) + 16
    c.rect(0, c.h - 60, c.w, 60, bg)
    c.rect(0, c.h - 60, c.w, 1, mix(bg, fg, 0.1))
    c.rect(14, c.h - 50, 170, 36, mix(bg, fg, 0.07), radius=18)
    c.text(30, c.h - 41, ui(rng, k, ["说点什么..."], ["Say something..."]), 13, grey, "chrome")
    c.text_right(c.w - 16, c.h - 41, "♡ %d   ☆ %d   ○ %d" % (rng.randrange(200, 9000), rng.randrange(50, 3000), rng.randrange(12, 90)),
                 12, fg, "chrome")
    return c, k["truth"]


LOOKS15 = {name[2:]: f for name, f in globals().items() if name.startswith("d_")}

if __name__ == "__main__":
    novel.main_of(LOOKS15, "novel15.")
