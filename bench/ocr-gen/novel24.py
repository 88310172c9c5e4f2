#!/usr/bin/python3 -B
"""A twenty-fourth group of screens, ordinary screens caught in odd ways (a
long stitched screenshot of a phone group chat, a mail window cropped at its
edges, a task page zoomed in on one comment, a desktop chat in a high-contrast,
large-text mode, a team chat with every message machine-translated beneath it,
an old desktop office client in tiny fonts, a ticket tool in a terminal, a
chat screenshot pasted into a notes page), with names, deliverables, asks,
sizes, deadlines, labels and chatter of their own.

These looks and this vocabulary train no model but the requester's and the size and
deadline one, and those only up to its last trained group
(gen.novel_trainable); a later group's score is a check of how far the engine
reads screens it was not fitted to.

  /usr/bin/python3 -B novel24.py --out DIR [--seed novel24] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel24.<look>", held out), so score.py reads the set
unchanged.
"""

from PIL import Image, ImageDraw

import gen
import novel
from draw import Canvas
from novel import bubble, chip, dot, lines_at, mix, pick, request_text2, wrap
from novel5 import fit, ui

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

SURNAMES24 = "雒鄞郄於仵"
COMMON24 = "王李张陈杨"
COMPOUND24 = ["司寇", "太叔", "壤驷", "公仪"]
GIVEN24 = ["梓桐", "初霁", "执中", "拾遗", "岁宁", "归远", "朝露", "雁回", "漱玉", "千寻", "不器", "寒露", "景和", "瑄", "荻",
           "宸", "永红", "振东", "学军", "茂林"]
EN_FIRST24 = ["Oisin", "Teodora", "Mikael", "Gunnar", "Chidi", "Ngozi", "Anjali", "Sundar", "Meera", "Isidore", "Ulrich",
              "Vesna", "Wystan", "Yelena", "Zoltan", "Ravi"]
EN_LAST24 = ["Balasubramanian", "Crowther", "Iwobi", "Kaczmarek", "Pennington", "Quaresma", "Vanterpool", "Yamauchi", "Zubiri"]
PINYIN24 = ["Yang Zitong", "Wang Chuji", "Chen Yanhui", "Li Shuyu", "Zhang Guiyuan"]

DELIVERABLES24 = [("年会抽奖转盘", "转盘"), ("工牌挂绳图案", "挂绳"), ("展位地贴", "地贴"), ("茶歇菜单卡", "菜单卡"),
                  ("产品说明书封面", "说明书"), ("直播间贴片", "贴片"), ("公众号次条配图", "次条"), ("停车场指引牌", "指引牌")]
EN_DELIVERABLES24 = [("prize wheel graphic", "prize wheel"), ("lanyard print", "lanyard"), ("floor decal for the stand", "floor decal"),
                     ("coffee break menu card", "menu card"), ("manual cover", "manual"), ("car park sign", "car park sign"),
                     ("livestream lower-third", "lower-third")]
ASKS24 = ["能帮忙搞个{d}吗", "{d}拜托设计组支援一下", "想约设计做个{d}", "这边急需{d}一份", "{d}这块能不能请你们出手",
          "申请设计一个{d}"]
EN_ASKS24 = ["Could someone knock together a {d}?", "Need design help with a {d}", "Any chance design could sketch out a {d}?",
             "Putting in a design request for a {d}", "Hoping to have a {d} designed", "Does design have room for a {d}?"]
SIZES24 = [("宽55 高85厘米", "55cm×85cm"), ("A6 竖的", "A6"), ("957*1278", "957×1278"), ("宽2.2米 高1.1米", "2.2m×1.1m"),
           ("110*160毫米", "110mm×160mm"), ("B5 横的", "B5"), ("2400*800", "2400×800")]
EN_SIZES24 = [("55 x 85 cm", "55cm×85cm"), ("A6 upright", "A6"), ("2.2m x 1.1m", "2.2m×1.1m"), ("110 x 160mm", "110mm×160mm"),
              ("957 x 1278", "957×1278"), ("2400 x 800 px", "2400×800")]
SIZE_FORMS24 = ["画面要{s}", "做个{s}的", "尺寸按{s}", "版式{s}", "出{s}的图"]
EN_SIZE_FORMS24 = ["{s} at final", "{s} for print", "dimensions should be {s}", "go with {s}"]
DEADLINES24 = [("周四上午十点前", "周四上午十点"), ("12月29号前", "12月29号"), ("后天一大早", "后天一大早"), ("下周一晨会前", "下周一晨会"),
               ("今晚九点半前", "今晚九点半"), ("礼拜六之前", "礼拜六"), ("四天之内", "四天"), ("赶在平安夜前", "平安夜")]
EN_DEADLINES24 = [("by Thursday 10am", "Thursday 10am"), ("ahead of 29 Dec", "29 Dec"), ("first thing Wednesday", "Wednesday"),
                  ("ahead of Monday's standup", "Monday's standup"), ("inside a week", "a week"), ("by 9:30 tonight", "9:30 tonight")]
DEADLINE_FORMS24 = ["{t}交初稿", "{t}要定下来", "{t}能出来吗", "{t}出第一版", "务必{t}给到"]
EN_DEADLINE_FORMS24 = ["{t} if that works for you", "need to sign it off {t}", "timing: {t}", "can we have it {t}?"]
CHATTER24 = ["茶水间咖啡豆补了", "晚上有人拼车吗", "十楼会议室投影坏了", "工资条发邮箱了", "明天穿正装"]
EN_CHATTER24 = ["Sprinkler test at 11", "Who took the stapler?", "VPN is down again", "Birthday cake on level 5"]
ACKS24 = ["行，交给我", "收到，先出个草图", "明白，稍后回你", "可以，今天排进去"]
EN_ACKS24 = ["Leave that one with me", "Roughs coming this arvo", "Noted, will circle back", "Can squeeze it in today"]

# a request the chat app translates: the deliverable, size and deadline in both languages, keys common to both
TRANSLATED24 = [("prize wheel graphic", "抽奖转盘画面", "prize wheel|转盘"), ("coffee break menu card", "茶歇菜单卡", "menu card|菜单卡"),
                ("car park sign", "停车场指示牌", "car park|停车场"), ("lanyard print", "挂绳印花", "lanyard|挂绳")]
T_SIZES24 = [("957 x 1278", "957×1278"), ("2400 x 800", "2400×800")]
T_DEADLINES24 = [("by 22nd December", "12月22日之前", "22"), ("ahead of the 27th", "27号之前", "27"), ("by 12/21", "12/21之前", "12/21"),
                 ("no later than 28 Dec", "最迟12月28日", "28")]

MONO24 = [("/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", 7, "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc", 7),
          ("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", 1, "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", 1),
          ("/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc", 1, "/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc", 1)]


def person24(rng, english=False):
    r = rng.random()
    if english and r < 0.75 or not english and r < 0.08:
        first = rng.choice(EN_FIRST24)
        return first + (" " + rng.choice(EN_LAST24) if rng.random() < 0.6 else "")
    if r < 0.2:  # pinyin, or an English first name with a Chinese surname
        return rng.choice(PINYIN24) if rng.random() < 0.5 else rng.choice(EN_FIRST24) + " " + rng.choice(COMMON24)
    if r < 0.27:
        return rng.choice(COMPOUND24) + rng.choice(GIVEN24)
    surname = rng.choice(COMMON24) if rng.random() < 0.5 else rng.choice(SURNAMES24)
    return surname + rng.choice(GIVEN24)


def mend24(form, deadline_text):
    """Every phrasing here reads with every deadline: nothing to mend."""
    return form


WORDS24 = dict(person=person24, deliverables=(DELIVERABLES24, EN_DELIVERABLES24), asks=(ASKS24, EN_ASKS24),
               sizes=(SIZES24, EN_SIZES24), deadlines=(DEADLINES24, EN_DEADLINES24),
               size_forms=(SIZE_FORMS24, EN_SIZE_FORMS24), deadline_forms=(DEADLINE_FORMS24, EN_DEADLINE_FORMS24), mend=mend24)


def content24(rng, no_size=0.12, no_deadline=0.1):
    """content() in this group's words. About one Chinese screen in six is mixed: the software's own labels in
    English, English names among the Chinese ones."""
    k = novel.content_in(rng, WORDS24, no_size, no_deadline)
    novel.mix_ui(rng, k, EN_FIRST24, EN_LAST24, (2, 5))
    return k


def when24(rng, k):
    return ui(rng, k, ["刚刚", "6分钟前", "10:47", "昨天 19:20"], ["just now", "6 min ago", "10:47 AM", "Yesterday 7:20 PM"])


def cropped(c, x0, y0, x1, y1):
    """The canvas cut to a box in logical pixels, as a capture tool cuts it: a text mostly outside the box is no
    longer on the picture, one cut at an edge keeps the box of what still shows."""
    box = [c.px(x0), c.px(y0), c.px(x1), c.px(y1)]
    c.image = c.image.crop(box)
    c.draw = ImageDraw.Draw(c.image)
    kept = []
    for d in c.drawn:
        b = d["box"]
        cut = [max(b[0], box[0]) - box[0], max(b[1], box[1]) - box[1], min(b[2], box[2]) - box[0], min(b[3], box[3]) - box[1]]
        area = (b[2] - b[0]) * (b[3] - b[1])
        if cut[2] > cut[0] and cut[3] > cut[1] and (cut[2] - cut[0]) * (cut[3] - cut[1]) >= 0.6 * area:
            kept.append(dict(d, box=cut))
    c.drawn = kept
    c.w, c.h = x1 - x0, y1 - y0


def zoomed(c, width):
    """The picture enlarged to width pixels as a phone's viewer enlarges a pinch: the pixels are only spread wider."""
    f = width / c.image.width
    c.image = c.image.resize((width, int(c.image.height * f)), Image.BICUBIC)
    c.draw = ImageDraw.Draw(c.image)
    c.drawn = [dict(d, box=[int(v * f) for v in d["box"]]) for d in c.drawn]


def field(c, x, y, label, value, size, fg, grey, role, lw):
    c.text(x, y, label, size, grey, "chrome")
    c.text(x + lw, y, value, size, fg, role)


def chat_lines(rng, k, n):
    """n lines of a group's other talk, each a different decoy's."""
    talk = EN_CHATTER24 + ["OK", "Cheers team", "Deck is in the drive", "Running five late", "Anyone seen the courier?",
                           "Who's got the spare charger?"] \
        if k["english"] else CHATTER24 + ["好的", "在吗", "例会挪到三点半了", "发群文件了，自取", "周五团建去哪还没定", "空调能调高两度吗"]
    start = rng.randrange(6)
    return [(k["decoys"][(start + i) % 6], line) for i, line in enumerate(rng.sample(talk, min(n, len(talk))))]


# ---------------------------------------------------------------- looks

def n_stitched_scroll(rng, scale, fonts):
    """A phone group chat captured as one long stitched screenshot: the status and title bars once at the top, a
    day of messages (the request among them, someone @-mentioning the designer after), the stitching app's seam
    marks and its footer at the bottom."""
    k = content24(rng)
    _, th = gen.theme(rng)
    c = Canvas(390, 2600, scale, th["bg"], fonts)
    fg, grey = th["text"], th["grey"]
    d = k["decoys"]
    gen.status_bar(c, th, rng)
    group = pick(rng, k, ["门店运营对接群(%d)", "华东区市场沟通(%d)", "品牌物料申请群(%d)"], ["Retail ops x Design (%d)",
                                                                             "Brand requests (%d)"])
    gen.title_bar(c, th, rng, 28, group % rng.randrange(12, 160))
    talk = chat_lines(rng, k, 12)
    cut = rng.randrange(4, 8)
    items = [("stamp", ui(rng, k, ["昨天 17:52"], ["Yesterday 5:52 PM"]))] + talk[:cut]
    items += [("stamp", ui(rng, k, ["09:31", "今天 09:31"], ["9:31 AM"])), (k["asker"], request_text2(rng, k, joined=rng.random() < 0.5))]
    items.append((d[1], pick(rng, k, ["@{n} 这个你看下", "@{n} 接一下哈"], ["@{n} one for you?", "@{n} yours?"]).format(n=d[4])))
    if rng.random() < 0.7:
        items.append((d[4], pick(rng, k, ACKS24, EN_ACKS24)))
    items += talk[cut:cut + rng.randrange(3, 7)]
    y, seams = 88, []
    for item in items:
        if item[0] == "stamp":
            c.text((c.w - c.width(item[1], 11)) / 2, y + 4, item[1], 11, grey, "time")
            y += 30
            continue
        name, text = item
        mine = name == k["asker"]
        gen.avatar(c, 12, y, 38, rng, name)
        c.text(60, y, name, 11, grey, "sender" if mine else "meta")
        y = bubble(c, 60, y + 18, text, 14, 262, fg, th["other"], "body" if mine else "meta") + 16
        if y > 700 * (len(seams) + 1):  # where the stitcher joined two captures
            seams.append(y - 6)
    for s in seams:
        c.rect(0, s, c.w, 1, mix(th["bg"], fg, 0.18))
    c.rect(0, y, c.w, 52, th["bar"])
    c.rect(14, y + 8, c.w - 90, 36, th["panel"], radius=6)
    y += 52
    c.rect(0, y, c.w, 40, (250, 250, 250))
    c.text(14, y + 12, ui(rng, k, ["长截图 · 由 拼长图 生成 · 共 %d 屏"], ["Stitched by LongShot · %d screens"]) % (len(seams) + 1),
           11, (150, 150, 150), "chrome")
    cropped(c, 0, 0, c.w, y + 40)
    return c, k["truth"]


def mail_list(c, rng, k, x, w, fg, grey, accent):
    """The folder's messages on the left: senders and subjects, the open one marked."""
    d = k["decoys"]
    senders = [d[3], k["asker"], d[0], d[5], d[2], d[3], d[1]]
    subjects = pick(rng, k, [["周报汇总", "设计需求", "Re: 季度预算", "门店照片", "报销提醒", "Re: 周会纪要", "培训通知"]],
                    [["Weekly roundup", "Design request", "Re: Q1 budget", "Store photos", "Expenses reminder",
                      "Re: minutes", "Training dates"]])
    for i, (who, sub) in enumerate(zip(senders, subjects)):
        y = 96 + i * 74
        if i == 1:
            c.rect(x, y - 8, w, 74, mix((255, 255, 255), accent, 0.14))
        c.text(x + 18, y, who, 13, fg, "meta", bold=True)
        c.text(x + 18, y + 22, sub, 12, fg, "meta")
        c.text(x + 18, y + 42, fit(c, pick(rng, k, CHATTER24, EN_CHATTER24), 11, w - 40), 11, grey, "meta")
        c.text_right(x + w - 14, y, ui(rng, k, ["周一", "12/14", "10:02"], ["Mon", "12/14", "10:02"]), 11, grey, "time")


def n_cropped_window(rng, scale, fonts):
    """A desktop mail client captured by dragging a box over it: the title bar, the folder list and the far edges cut
    away, the message list half in; the open mail's From, To and Cc rows, the request, a signature, and the
    colleague's quoted mail under it."""
    k = content24(rng)
    c = Canvas(1400, 900, scale, (255, 255, 255), fonts)
    fg, grey = (30, 32, 38), (116, 120, 130)
    accent = rng.choice([(0, 120, 212), (200, 60, 60), (40, 130, 90)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 40, mix(accent, (0, 0, 0), 0.2))
    c.text(16, 11, ui(rng, k, ["收件箱 - 邮件"], ["Inbox - Mail"]), 13, (255, 255, 255), "chrome")
    c.rect(0, 40, 190, c.h - 40, (243, 244, 246))
    for i, f in enumerate(ui(rng, k, [["收件箱", "已发送", "草稿", "归档", "垃圾邮件"]], [["Inbox", "Sent", "Drafts", "Archive", "Junk"]])):
        c.text(24, 66 + i * 34, f, 13, fg, "chrome", bold=i == 0)
    mail_list(c, rng, k, 190, 330, fg, grey, accent)
    c.rect(520, 40, 1, c.h - 40, (225, 227, 231))
    x, w = 550, c.w - 550 - 200  # the text column stops short of the pane's edge: the cut never reaches it
    subject = pick(rng, k, ["设计需求：{d}", "【需求】{d}", "关于{d}"], ["Design request: {d}", "Request - {d}"])
    c.text(x, 66, subject.format(d=k["deliverable"]), 20, fg, "meta", bold=True)
    dot(c, x, 110, 40, rng, k["asker"])
    handle = "".join(ch for ch in k["asker"].lower() if ch.isascii() and ch.isalpha()) or "x%d" % rng.randrange(100, 999)
    c.text(x + 52, 108, k["asker"] + "  <%s@%s>" % (handle, rng.choice(["huaxin.cn", "northpier.co", "qiming.com"])), 14, fg,
           "sender", bold=True)
    c.text(x + 52, 132, ui(rng, k, ["收件人：{a}    抄送：{b}; {c}"], ["To: {a}    Cc: {b}; {c}"]).format(a=d[0], b=d[1], c=d[2]), 12,
           grey, "meta")
    c.text_right(x + w, 110, ui(rng, k, ["2026/12/16 周三 09:18"], ["Wed 16/12/2026 9:18 AM"]), 12, grey, "time")
    greet = pick(rng, k, ["{n}，你好：", "Hi {n}，"], ["Hi {n},", "Hello {n},"]).format(n=d[0])
    y = lines_at(c, x, 190, greet, 14, fg, "meta", w)
    y = lines_at(c, x, y + 8, request_text2(rng, k, joined=rng.random() < 0.4), 14, fg, "body", w, 1.7) + 18
    y = lines_at(c, x, y, pick(rng, k, ["谢谢！", "辛苦了"], ["Thanks!", "Cheers,"]), 14, fg, "meta", w)
    c.text(x, y + 10, k["asker"], 14, fg, "meta")
    c.text(x, y + 34, pick(rng, k, ["华东区 门店运营 | 分机 %d", "品牌部 · 分机 %d"], ["Retail Operations | ext. %d"]) % rng.randrange(1000, 9999),
           12, grey, "meta")
    y += 80
    c.rect(x, y, w, 1, (225, 227, 231))
    quote = ui(rng, k, ["发件人：{n}  时间：2026年12月15日 16:40"], ["From: {n}  Sent: 15 December 2026 16:40"]).format(n=d[3])
    c.text(x, y + 16, quote, 12, grey, "quote")
    lines_at(c, x, y + 42, pick(rng, k, ["门店下周换季，陈列物料清单见附件，有需要设计的我让各店长直接找你们。"],
                                    ["Stores change displays next week; list attached. Store leads will contact you directly."]),
             12, grey, "quote", w)
    x0, y0 = rng.randrange(170, 270), rng.randrange(22, 70)
    cropped(c, x0, y0, c.w - rng.randrange(30, 180), c.h - rng.randrange(20, 160))
    return c, k["truth"]


def n_zoomed_part(rng, scale, fonts):
    """A task page's screenshot zoomed in on a phone and captured again: only the comment with the request, bits of
    its neighbours (the commenter before, the assignee's reply) and perhaps the task's assignee and creator rows
    above are on the picture, the pixels spread soft."""
    k = content24(rng)
    c = Canvas(1280, 860, scale, (255, 255, 255), fonts)
    fg, grey = (33, 37, 45), (110, 116, 128)
    accent = rng.choice([(79, 70, 229), (13, 148, 136), (217, 119, 6)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 50, (248, 249, 251))
    c.text(24, 15, ui(rng, k, ["协作台 / 市场部 / 年末活动"], ["Teamdeck / Marketing / Year-end push"]), 13, grey, "chrome")
    c.text(40, 74, pick(rng, k, ["年末门店活动筹备", "新年线上活动上线"], ["Year-end store event prep", "New year campaign launch"]),
           22, fg, "meta", bold=True)
    chip(c, 40, 112, ui(rng, k, ["进行中"], ["In progress"]), 12, (255, 255, 255), accent, "chrome")
    details = [(ui(rng, k, ["负责人"], ["Assignee"]), d[0]), (ui(rng, k, ["创建人"], ["Created by"]), d[2]),
               (ui(rng, k, ["关注者"], ["Followers"]), "%s, %s" % (d[1], d[5]))]
    for i, (label, value) in enumerate(details):
        field(c, 40, 152 + i * 28, label, value, 13, fg, grey, "meta", 90)
    c.text(40, 252, ui(rng, k, ["评论"], ["Comments"]), 15, fg, "chrome", bold=True)
    posts = [(d[2], pick(rng, k, ["场地已经确认，物料清单下午发", "预算批下来了，按原计划"],
                         ["Venue confirmed, materials list this afternoon", "Budget approved, going ahead as planned"])),
             (k["asker"], "@%s " % d[0] + request_text2(rng, k, joined=rng.random() < 0.5)),
             (d[0], pick(rng, k, ACKS24, EN_ACKS24)), (d[3], pick(rng, k, CHATTER24, EN_CHATTER24))]
    y, top, bottom = 288, 0, 0
    stamps = ui(rng, k, [["12月14日", "昨天 16:20", "昨天 16:48", "10:05"]], [["Dec 14", "Yesterday 4:20 PM", "Yesterday 4:48 PM",
                                                                              "10:05 AM"]])
    for (name, text), stamp in zip(posts, stamps):
        mine = name == k["asker"]
        if mine:
            top = y
        dot(c, 40, y, 34, rng, name)
        c.text(86, y, name, 14, fg, "sender" if mine else "meta", bold=True)
        c.text(96 + c.width(name, 14, True), y + 2, stamp, 12, grey, "time")
        y = lines_at(c, 86, y + 26, text, 14, fg, "body" if mine else "meta", 440, 1.6) + 26
        if mine:
            bottom = y
    x0 = rng.randrange(10, 40)
    cropped(c, x0, max(60, top - rng.randrange(90, 200)), x0 + rng.randrange(520, 600), min(c.h, bottom + rng.randrange(90, 240)))
    zoomed(c, rng.choice([1170, 1284, 1080]))
    return c, k["truth"]


def n_contrast_mode(rng, scale, fonts):
    """A desktop team chat under the system's high-contrast theme with text enlarged: black (or white) ground, every
    line one colour, outlines instead of panels, so few messages fit; the request among them with the designer
    @-mentioned, the channel's members in the header."""
    k = content24(rng)
    dark = rng.random() < 0.65
    bg, fg, link, hi = ((0, 0, 0), (255, 255, 255), (63, 242, 63), (26, 235, 255)) if dark else \
        ((255, 255, 255), (0, 0, 0), (0, 0, 159), (55, 0, 110))
    c = Canvas(1024, 768, scale, bg, fonts)
    d = k["decoys"]
    big = rng.choice([22, 24, 26])
    c.rect(0, 0, 250, c.h, None, outline=fg)
    c.text(18, 18, ui(rng, k, ["团队"], ["Teams"]), big, fg, "chrome", bold=True)
    chans = ui(rng, k, [["# 综合", "# 设计需求", "# 门店", "# 随便聊"]], [["# general", "# design-asks", "# stores", "# random"]])
    for i, ch in enumerate(chans):
        yy = 76 + i * (big + 26)
        if i == 1:
            c.rect(8, yy - 8, 234, big + 18, hi)
        c.text(20, yy, ch, big, bg if i == 1 else fg, "chrome")
    x, w = 276, c.w - 276 - 24
    c.text(x, 18, chans[1], big + 4, fg, "chrome", bold=True)
    c.text(x, 28 + big + 8, fit(c, ui(rng, k, ["成员：{a}、{b}、{c} 等 %d 人"], ["Members: {a}, {b}, {c} +%d"]).format(
        a=d[0], b=d[1], c=d[4]) % rng.randrange(3, 30), big - 6, w), big - 6, fg, "meta")
    c.rect(x, 40 + big * 2 + 10, w, 2, fg)
    posts = [(d[1], pick(rng, k, CHATTER24, EN_CHATTER24), "meta"),
             (k["asker"], request_text2(rng, k, joined=rng.random() < 0.6), "body"),
             (d[4], "@%s " % k["asker"] + pick(rng, k, ACKS24, EN_ACKS24), "meta")]
    if rng.random() < 0.5:
        posts[1] = (k["asker"], "@%s " % d[4] + posts[1][1], "body")
    y = 60 + big * 2 + 24
    stamps = ui(rng, k, [["昨天 18:02", "09:15", "09:31"]], [["Yesterday 6:02 PM", "9:15 AM", "9:31 AM"]])
    for (name, text, role), stamp in zip(posts, stamps):
        if y + big * 3 > c.h - 90:
            break
        c.text(x, y, name, big, fg, "sender" if role == "body" else "meta", bold=True)
        c.text(x + c.width(name, big, True) + 18, y + 4, stamp, big - 6, link, "time")
        y = lines_at(c, x, y + big + 12, text, big, fg, role, w, 1.45) + 24
    c.rect(x, c.h - 76, w, big + 30, None, outline=fg)
    c.text(x + 16, c.h - 76 + 14, ui(rng, k, ["发送消息"], ["Type a message"]), big, fg, "chrome")
    return c, k["truth"]


T_ASKS24 = [("Could someone knock together a {d}?", "有人能做个{d}吗？"), ("Need design help with a {d}", "需要设计帮忙做{d}"),
            ("Does design have room for a {d}?", "设计这边有空做一个{d}吗？")]
T_TALK24 = [("Sprinkler test at 11", "11点测试喷淋"), ("VPN is down again", "VPN又断了"), ("Deck is in the drive", "演示文稿在云盘里"),
            ("Running five late", "我晚到五分钟"), ("Leave that one with me", "这个交给我吧")]


def translated(rng, k):
    """The request of an English-writing asker and the app's Chinese rendering of it; the truth's keys read in
    both (a date's number, the deliverable in either language)."""
    en_d, zh_d, key = rng.choice(TRANSLATED24)
    ask, zh_ask = rng.choice(T_ASKS24)
    en, zh = [ask.format(d=en_d)], [zh_ask.format(d=zh_d)]
    k["truth"]["title_key"] = key
    if k["truth"]["size"]:
        s, k["truth"]["size"] = rng.choice(T_SIZES24)
        en.append(("Size " if en[-1].endswith("?") else "size ") + s)
        zh.append("尺寸" + s)
    if k["truth"]["deadline_key"]:
        t, zh_t, k["truth"]["deadline_key"] = rng.choice(T_DEADLINES24)
        en.append(("Ideally " if en[-1].endswith("?") else "ideally ") + t)
        zh.append("最好" + zh_t)
    return (", ".join(en)).replace("?,", "?"), "，".join(zh).replace("？，", "？")


def n_translate_overlay(rng, scale, fonts):
    """A cross-border team's desktop chat with automatic translation on: each English message shows the app's Chinese
    rendering under a rule, Chinese messages stand alone; the banner says what is translated into what. The request
    is an overseas colleague's, in English with its translation."""
    k = content24(rng)
    while not k["english"]:
        k = content24(rng)
    en, zh = translated(rng, k)
    _, th = gen.theme(rng)
    c = Canvas(1180, 800, scale, th["bg"], fonts)
    fg, grey, accent, panel = th["text"], th["grey"], th["accent"], th["panel"]
    d = k["decoys"]
    locals_ = [n for n in (person24(rng) for _ in range(4)) if n != k["asker"] and n not in d][:2] or d[4:6]
    c.rect(0, 0, 250, c.h, th["side"])
    c.text(20, 22, "Global Retail · APAC", 15, th["side_text"], "chrome", bold=True)
    for i, name in enumerate(["# launch-hk", "# design-requests", d[0], locals_[0], "# general"]):
        c.text(22, 70 + i * 34, name, 13, th["side_text"], "chrome" if name.startswith("#") else "meta", bold=i == 1)
    x, w = 276, c.w - 276 - 28
    c.text(x, 20, "# design-requests", 18, fg, "chrome", bold=True)
    c.rect(x, 56, w, 34, mix(panel, accent, 0.12), radius=6)
    c.text(x + 14, 64, "已开启自动翻译：English → 简体中文 · 显示原文", 12, fg, "chrome")
    talk = rng.sample(T_TALK24, 2)
    posts = [(d[0], talk[0][0], talk[0][1], "meta"), (locals_[0], rng.choice(CHATTER24), None, "meta"),
             (k["asker"], en, zh, "body"), (locals_[1], "@%s 收到，我先看下" % k["asker"], None, "meta")]
    if rng.random() < 0.5:
        posts.insert(1, (d[1], talk[1][0], talk[1][1], "meta"))
    y = 110
    for i, (name, text, rendering, role) in enumerate(posts):
        mine = role == "body"
        dot(c, x, y, 34, rng, name)
        c.text(x + 46, y, name, 13, fg, "sender" if mine else "meta", bold=True)
        c.text(x + 56 + c.width(name, 13, True), y + 1, ["9:12 AM", "9:40 AM", "10:05 AM", "10:31 AM", "10:47 AM"][i], 11, grey,
               "time")
        y = lines_at(c, x + 46, y + 22, text, 14, fg, role, w - 60, 1.5) + 4
        if rendering:
            c.rect(x + 46, y + 2, 2, 18 * len(wrap(c, rendering, 13, w - 80)), mix(grey, th["bg"], 0.4))
            y = lines_at(c, x + 56, y + 2, rendering, 13, grey, role, w - 80, 1.4) + 2
            c.text(x + 56, y + 2, "由机器翻译", 10, grey, "chrome")
            y += 16
        y += 18
    c.rect(x, c.h - 62, w, 42, panel, radius=8)
    c.text(x + 14, c.h - 50, "Message #design-requests", 13, grey, "chrome")
    return c, k["truth"]


def bevel(c, x, y, w, h, face, sunken=False):
    """A box drawn as old desktop toolkits drew them: light and dark edges for raised or sunken."""
    light, dark = (255, 255, 255), (128, 128, 128)
    c.rect(x, y, w, h, face)
    c.rect(x, y, w, 1, dark if sunken else light)
    c.rect(x, y, 1, h, dark if sunken else light)
    c.rect(x, y + h - 1, w, 1, light if sunken else dark)
    c.rect(x + w - 1, y, 1, h, light if sunken else dark)


def n_tiny_desktop(rng, scale, fonts):
    """An old desktop office client in its tiny system font: menu and tool bars, a list of work contact slips with
    the open one highlighted, and under it the slip's form (raised by, sent to, copied to, the content box with
    the request), a status bar with the signed-in user."""
    k = content24(rng)
    face, fg, navy = (212, 208, 200), (0, 0, 0), (10, 36, 106)
    c = Canvas(1024, 720, scale, face, fonts)
    d = k["decoys"]
    c.rect(0, 0, c.w, 22, navy)
    c.text(6, 4, ui(rng, k, ["工作联系单 - 协同办公系统 V3.2"], ["Work Slips - OfficeLink 3.2"]), 11, (255, 255, 255), "chrome", bold=True)
    c.text_right(c.w - 8, 3, "_  □  ×", 11, (255, 255, 255), "chrome")
    c.text(6, 28, ui(rng, k, ["文件(F)  编辑(E)  查看(V)  流程(W)  工具(T)  帮助(H)"], ["File  Edit  View  Workflow  Tools  Help"]), 11, fg,
           "chrome")
    for i, b in enumerate(ui(rng, k, [["新建", "回复", "转发", "删除", "打印"]], [["New", "Reply", "Forward", "Delete", "Print"]])):
        bevel(c, 6 + i * 58, 48, 54, 22, face)
        c.text(14 + i * 58, 52, b, 11, fg, "chrome")
    bevel(c, 6, 76, c.w - 12, 230, (255, 255, 255), sunken=True)
    heads = ui(rng, k, [["编号", "主题", "发起人", "接收人", "日期", "状态"]], [["No.", "Subject", "From", "To", "Date", "Status"]])
    xs = [10, 90, 420, 540, 660, 780]
    for xx, h, nx in zip(xs, heads, xs[1:] + [c.w - 8]):
        bevel(c, xx - 2, 78, nx - xx, 18, face)
        c.text(xx + 2, 81, h, 11, fg, "chrome")
    subjects = pick(rng, k, [["会议室预订", "用车申请", "办公用品领用", "设计需求：{d}", "合同用印", "加班报备", "网络故障报修",
                              "出差申请", "门禁卡补办"]],
                    [["Room booking", "Car request", "Stationery order", "Design request: {d}", "Contract stamp",
                      "Overtime notice", "Network fault", "Travel request", "Door card"]])
    rows = rng.sample([s for s in subjects if "{d}" not in s], 7)
    mine = rng.randrange(1, 7)
    rows.insert(mine, [s for s in subjects if "{d}" in s][0].format(d=k["deliverable"]))
    for i, sub in enumerate(rows):
        yy = 100 + i * 16
        who = k["asker"] if i == mine else d[i % 4 + 1]
        colour = (255, 255, 255) if i == mine else fg
        if i == mine:
            c.rect(8, yy - 1, c.w - 16, 16, navy)
        row = ["GL%05d" % rng.randrange(10 ** 5), fit(c, sub, 11, 320), who, d[0] if i == mine else d[(i + 2) % 6],
               "2026-12-%02d" % (16 if i == mine else rng.randrange(8, 16)), ui(rng, k, ["待办", "已办", "已阅"], ["Open", "Done", "Read"])]
        for xx, v in zip(xs, row):
            c.text(xx + 2, yy, v, 11, colour, "meta")
    y = 316
    bevel(c, 6, y, c.w - 12, 370, face)
    rows = [(ui(rng, k, ["发起人："], ["From:"]), k["asker"], "sender"), (ui(rng, k, ["接收人："], ["To:"]), d[0], "meta"),
            (ui(rng, k, ["抄送："], ["Cc:"]), "%s; %s" % (d[5], d[2]), "meta"), (ui(rng, k, ["日期："], ["Date:"]), "2026-12-16 08:57", "time")]
    for i, (label, value, role) in enumerate(rows):
        bevel(c, 80 + (i % 2) * 460, y + 12 + (i // 2) * 28, 360, 20, (255, 255, 255), sunken=True)
        c.text(14 + (i % 2) * 460, y + 15 + (i // 2) * 28, label, 11, fg, "chrome")
        c.text(84 + (i % 2) * 460, y + 15 + (i // 2) * 28, value, 11, fg, role)
    c.text(14, y + 74, ui(rng, k, ["内容："], ["Content:"]), 11, fg, "chrome")
    bevel(c, 80, y + 72, c.w - 100, 230, (255, 255, 255), sunken=True)
    lines_at(c, 86, y + 78, request_text2(rng, k, joined=False) + "\n" + pick(rng, k, ["谢谢！"], ["Thanks"]), 12, fg, "body",
             c.w - 120, 1.5)
    c.text(14, y + 316, ui(rng, k, ["附件：(无)"], ["Attachments: (none)"]), 11, fg, "chrome")
    bevel(c, 0, c.h - 22, c.w, 22, face, sunken=True)
    c.text(6, c.h - 18, ui(rng, k, ["就绪    当前用户：{n}    共 %d 条"], ["Ready    User: {n}    %d items"]).format(n=d[0])
           % rng.randrange(40, 400), 11, fg, "chrome")
    return c, k["truth"]


def n_terminal_tool(rng, scale, fonts):
    """A ticket tool run in a terminal, in a monospaced font: the shell prompt and command, the ticket's header rows
    (reporter, assignee, watchers), its description with the request, the comments under dashed rules, the key
    help on the last line."""
    k = content24(rng)
    bg, fg, dim, hi = rng.choice([((24, 26, 33), (220, 223, 228), (130, 136, 150), (120, 200, 120)),
                                  ((0, 43, 54), (238, 232, 213), (131, 148, 150), (181, 137, 0)),
                                  ((253, 246, 227), (55, 62, 70), (120, 130, 135), (38, 139, 210))])
    c = Canvas(1000, 760, scale, bg, rng.choice(MONO24))
    d = k["decoys"]
    user = "".join(ch for ch in d[0].lower() if ch.isascii() and ch.isalpha())[:8] or "design"
    c.rect(0, 0, c.w, 28, mix(bg, (128, 128, 128), 0.35))
    c.text(14, 6, "%s@studio: ~" % user, 13, fg, "chrome")
    size, lh, x = 14, 22, 16
    no = "DSN-%d" % rng.randrange(1000, 9999)
    out = [("$ tix sync", hi, "chrome"), (ui(rng, k, ["已同步 %d 条工单，%d 条新评论"], ["synced %d tickets, %d new comments"])
                                           % (rng.randrange(8, 60), rng.randrange(1, 9)), dim, "chrome"),
           ("$ tix show %s" % no, hi, "chrome"), ("", fg, "meta"),
           ("%s  %s" % (no, pick(rng, k, ["设计需求：{d}"], ["Design request: {d}"]).format(d=k["deliverable"])), fg, "meta"),
           ("─" * 60, dim, "chrome")]
    labels = ui(rng, k, [["提交人", "处理人", "关注人", "创建于", "状态"]], [["Reporter", "Assignee", "Watchers", "Created", "Status"]])
    values = [(k["asker"], "sender"), (d[0], "meta"), ("%s, %s" % (d[1], d[2]), "meta"), ("2026-12-16 09:41", "time"),
              (ui(rng, k, ["待处理"], ["open"]), "chrome")]
    pad = max(c.width(l, size) for l in labels) + 14
    y = 40
    for text, colour, role in out:
        c.text(x, y, text, size, colour, role)
        y += lh
    for label, (value, role) in zip(labels, values):
        c.text(x, y, label, size, dim, "chrome")
        c.text(x + pad, y, ": " + value, size, fg, role)
        y += lh
    y += lh
    c.text(x, y, ui(rng, k, ["描述"], ["Description"]), size, hi, "chrome", bold=True)
    y = lines_at(c, x + 28, y + lh, request_text2(rng, k, joined=rng.random() < 0.5), size, fg, "body", 760, lh / size) + lh
    c.text(x, y, ui(rng, k, ["评论 (2)"], ["Comments (2)"]), size, hi, "chrome", bold=True)
    y += lh
    notes = [(d[1], pick(rng, k, ["上次的源文件在共享盘 /brand/2026 下", "品牌色用新版色卡"],
                         ["Source files from last time are under /brand/2026", "Use the new colour swatches"])),
             (d[0], pick(rng, k, ACKS24, EN_ACKS24))]
    for name, text in notes[:rng.randrange(1, 3)]:
        c.text(x + 14, y, "── %s · %s" % (name, when24(rng, k)), size, dim, "meta")
        y = lines_at(c, x + 42, y + lh, text, size, fg, "meta", 740, lh / size) + 6
    c.text(x, y + lh, "$ ", size, hi, "chrome")
    c.rect(x + c.width("$ ", size), y + lh, 9, 18, fg)
    c.rect(0, c.h - 30, c.w, 30, mix(bg, fg, 0.15))
    c.text(x, c.h - 25, ui(rng, k, ["q 退出  r 回复  a 指派  e 编辑  / 搜索"], ["q quit  r reply  a assign  e edit  / search"]),
           13, fg, "chrome")
    return c, k["truth"]


def pasted_chat(c, rng, k, x, y, w, h):
    """A phone's chat screenshot as it sits scaled down in a page, with the editor's selection handles on it: the
    newest messages at the bottom over the input bar, older talk filling the screen above."""
    _, th = gen.theme(rng)
    d = k["decoys"]
    c.rect(x + 4, y + 4, w, h, (214, 214, 218))
    c.rect(x, y, w, h, th["bg"], outline=(200, 200, 206))
    c.rect(x + 1, y + 1, w - 2, 44, th["bar"])
    c.text(x + 10, y + 4, rng.choice(gen.CLOCKS), 9, th["text"], "chrome")
    group = pick(rng, k, ["客户对接群(%d)", "加盟商沟通群(%d)"], ["Client channel (%d)", "Franchise partners (%d)"])
    c.text(x + (w - c.width(group, 12, True)) / 2, y + 20, group % rng.randrange(5, 90), 12, th["text"], "title", bold=True)
    posts = [(name, text, "meta") for name, text in chat_lines(rng, k, 9) if name != d[5]]
    posts += [(k["asker"], request_text2(rng, k, joined=rng.random() < 0.5), "body"),
              (d[5], pick(rng, k, ["收到，我转给设计", "好的，我问问"], ["Passing this to design", "Will check"]), "meta")]

    def height(post):
        return len(wrap(c, post[1], 11, w - 84)) * 11 * 1.45 + 14 - 11 * 0.45 + 23

    while sum(map(height, posts)) > h - 100:
        posts.pop(0)
    yy = y + h - 44 - sum(map(height, posts))
    for name, text, role in posts:
        gen.avatar(c, x + 8, yy, 26, rng, name)
        c.text(x + 42, yy, name, 9, th["grey"], "sender" if role == "body" else "meta")
        yy = bubble(c, x + 42, yy + 13, text, 11, w - 84, th["text"], th["other"], role, pad=7) + 10
    c.rect(x + 1, y + h - 36, w - 2, 35, th["bar"])
    for hx, hy in ((x, y), (x + w, y), (x, y + h), (x + w, y + h), (x + w / 2, y + h)):
        c.rect(hx - 4, hy - 4, 8, 8, (255, 255, 255), outline=(40, 120, 240))


def n_pasted_shot(rng, scale, fonts):
    """A notes app's page where someone keeps design asks: the page's author and edit time, a line saying where the
    screenshot came from, the pasted chat screenshot (selected, its file name under it) with the request inside,
    and a checklist naming who will pick it up."""
    k = content24(rng, no_size=0.15)
    c = Canvas(1200, 860, scale, (255, 255, 255), fonts)
    fg, grey = (36, 38, 44), (120, 124, 132)
    d = k["decoys"]
    c.rect(0, 0, 240, c.h, (246, 245, 242))
    c.text(20, 22, ui(rng, k, ["我的笔记"], ["My notes"]), 15, fg, "chrome", bold=True)
    for i, n in enumerate(ui(rng, k, [["收件箱", "设计需求登记", "周会纪要", "灵感收集", "读书"]],
                             [["Inbox", "Design asks log", "Weekly meeting", "Moodboard", "Reading"]])):
        if i == 1:
            c.rect(10, 60 + i * 32, 220, 28, (232, 230, 225), radius=5)
        c.text(22, 65 + i * 32, n, 13, fg, "chrome")
    x = 290
    c.text(x, 40, ui(rng, k, ["设计需求登记 · 12月"], ["Design asks log · December"]), 26, fg, "meta", bold=True)
    c.text(x, 84, ui(rng, k, ["{n} 编辑于 今天 11:08"], ["Last edited by {n} today at 11:08"]).format(n=d[2]), 12, grey, "meta")
    intro = pick(rng, k, ["客户群里新来的需求，截图先存这里，明天分给{n}。", "下面这个是加盟商在群里提的，先记一下，{n}跟进。"],
                 ["New one from the client channel, screenshot kept here; {n} to pick up tomorrow.",
                  "Franchise partner asked in the group, logging it for {n}."]).format(n=d[4])
    y = lines_at(c, x, 122, intro, 15, fg, "meta", 820)
    w, h = rng.choice([(300, 560), (330, 600)])
    pasted_chat(c, rng, k, x, y + 14, w, h)
    c.text(x, y + h + 26, "%s · 1170×2532" % ui(rng, k, ["截图 2026-12-16 10.52.png"], ["Screenshot 2026-12-16 at 10.52.png"]), 11,
           grey, "chrome")
    tx = x + w + 40
    c.text(tx, y + 20, ui(rng, k, ["待办"], ["To do"]), 16, fg, "chrome", bold=True)
    todo = [pick(rng, k, ["确认尺寸和用途"], ["Confirm size and where it's used"]), ui(rng, k, ["分配给 {n}"], ["Assign to {n}"]).format(n=d[4]),
            pick(rng, k, ["问{n}要品牌素材"], ["Ask {n} for brand assets"]).format(n=d[1])]
    for i, t in enumerate(todo):
        c.rect(tx, y + 58 + i * 34, 16, 16, None, outline=grey)
        c.text(tx + 28, y + 56 + i * 34, t, 14, fg, "meta")
    return c, k["truth"]


LOOKS24 = {name[2:]: f for name, f in globals().items() if name.startswith("n_")}


if __name__ == "__main__":
    novel.main_of(LOOKS24, "novel24.")
