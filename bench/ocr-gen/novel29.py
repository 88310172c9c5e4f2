#!/usr/bin/python3 -B
"""A twenty-ninth group of screens, all crowded with people (a big group chat
where one message, jumped to, asks for the work, meeting minutes with the
attendees and an action table, a shared request log with one row selected,
an all-staff announcement whose comments mention the designer, a team's week
calendar with one event open, a board of cards with one card open, a
proposal's review with its reviewers, a mail with long To and Cc lines over
its reply chain), with names, deliverables, asks, sizes, deadlines, labels
and chatter of their own.

These looks and this vocabulary train no model but the requester's and the size and
deadline one, and those only up to its last trained group
(gen.novel_trainable); a later group's score is a check of how far the engine
reads screens it was not fitted to.

  /usr/bin/python3 -B novel29.py --out DIR [--seed novel29] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel29.<look>", held out), so score.py reads the set
unchanged.
"""

from PIL import Image, ImageDraw

import gen
import novel
from draw import Canvas
from novel import chip, dot, due, lines_at, mix, pick, request_text2, wrap
from novel5 import fit, ui
from novel19 import monitor_photo

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

SURNAMES29 = "菅禤逄隗郜邴栾冉郦庹"
COMMON29 = "杨黄赵吴周徐孙林郑"
COMPOUND29 = ["贺兰", "达奚", "乌孙"]
GIVEN29 = ["棠溪", "穗禾", "野鹤", "归帆", "白榆", "澄心", "渡川", "微澜", "其琛", "如初", "建伟", "志华", "晓燕", "春华", "亚男",
           "文静", "晓红", "立军", "俊杰", "浩然", "子轩", "雨桐", "梓涵", "欣怡", "一鸣", "思琪", "嘉怡", "楷", "琨", "颀", "旸", "磊",
           "鑫", "喆"]
EN_FIRST29 = ["Albertine", "Emmeline", "Gwyneth", "Norbert", "Octavius", "Humphrey", "Pippa", "Raffaella", "Sybil", "Zainab",
              "Eoin", "Grainne", "Padraig", "Ruairi", "Rollo", "Theodora", "Ffion", "Berengar", "Dorcas", "Oonagh", "Valentijn",
              "Nicasio"]
EN_LAST29 = ["Aldersey", "Crichton", "Dunsmuir", "Egerton", "Greatorex", "Hollingworth", "Jardine", "Meiklejohn", "Nettlefold",
             "Oxenbury", "Pargeter", "Rattray", "Shillingford", "Tunnicliffe", "Wedderburn", "Yelland", "Zabrowski"]
PINYIN29 = ["Yang Tangxi", "Zhao Suihe", "Wu Luming", "Zhou Yanchi", "Xu Qiwu", "Lin Chenglu", "Sun Baiyu", "Huang Shaotang"]

DELIVERABLES29 = [("工位名牌", "名牌"), ("入职欢迎卡", "欢迎卡"), ("团队合影相框", "相框"), ("吉祥物表情包", "表情包"),
                  ("年终总结长图", "年终总结"), ("读书会海报", "读书会"), ("食堂菜单牌", "菜单牌"), ("茶水间提示贴", "提示贴"),
                  ("公司日历", "日历")]
EN_DELIVERABLES29 = [("staff directory cover", "directory cover"), ("lanyard card", "lanyard"), ("award certificate", "award"),
                     ("new-starter card", "new-starter"), ("lunch-and-learn poster", "lunch-and-learn"),
                     ("team photo frame", "photo frame"), ("mascot sticker set", "sticker set"),
                     ("year-in-review graphic", "year-in-review"), ("book club poster", "book club"),
                     ("kitchen etiquette sign", "etiquette sign")]
ASKS29 = ["{d}想麻烦设计部支援一下", "拜托设计的同学出个{d}", "我们部门要个{d}，设计能排吗", "申请一份{d}", "求设计大佬出个{d}"]
EN_ASKS29 = ["Could design spin up a {d}?", "Hoping design can squeeze in a {d}", "We need a {d} - can design help?",
             "Asking the design team for a {d}", "Anyone in design up for a {d}?"]
SIZES29 = [("1242×1728", "1242×1728"), ("60×160厘米", "60cm×160cm"), ("960*420", "960×420"), ("210×105mm", "210mm×105mm"),
           ("86×54毫米", "86mm×54mm"), ("1440×480", "1440×480"), ("2880*1620", "2880×1620"), ("宽70 高50cm", "70cm×50cm"),
           ("A6 双面", "A6"), ("1125×2001", "1125×2001")]
EN_SIZES29 = [("1242 x 1728", "1242×1728"), ("2.2m by 1.1m", "2.2m×1.1m"), ("210 x 105 mm", "210mm×105mm"),
              ("B6 portrait", "B6"), ("1440 x 480", "1440×480"), ("A6 double-sided", "A6"), ("70 x 50cm", "70cm×50cm")]
SIZE_FORMS29 = ["成品尺寸约{s}", "印刷尺寸{s}", "尺寸这边是{s}", "尺寸给你们：{s}"]
EN_SIZE_FORMS29 = ["{s} or thereabouts", "dimensions are {s}", "canvas {s}", "at {s} if you can"]
DEADLINES29 = [("周四晚饭前", "周四晚饭"), ("12月23号上午", "12月23号上午"), ("下周一一早", "下周一一早"), ("年会彩排前", "年会彩排"),
               ("周二早上九点前", "周二早上九点"), ("圣诞前一天", "圣诞前一天"), ("两个工作日之内", "两个工作日")]
EN_DEADLINES29 = [("by Thursday 5:30", "Thursday 5:30"), ("by Mon 9am", "Mon 9am"), ("before the rehearsal", "rehearsal"),
                  ("by the 2nd", "2nd"), ("by Jan 5", "Jan 5"), ("first thing next Monday", "first thing next Monday"),
                  ("by Wed 10am", "Wed 10am"), ("within two business days", "two business days")]
DEADLINE_FORMS29 = ["{t}交稿行不行", "{t}要发出去", "{t}想先过一版", "{t}等着用", "{t}之前搞定"]
EN_DEADLINE_FORMS29 = ["{t} - doable?", "we're after it {t}", "{t} is the hard stop", "ready {t} please"]
CHATTER29 = ["食堂今天供应酸菜鱼", "五楼的投影又连不上了", "空调谁调到30度了", "电梯在维保，走楼梯吧"]
EN_CHATTER29 = ["Leftover pizza in the kitchen", "Wifi on level 5 is flaky again", "Someone's car lights are on in bay 12",
                "Dress-down Friday, don't forget"]
ACKS29 = ["收到，这周排上", "我来接，稍后对下需求", "好的，先发参考给我", "OK，明天给初稿"]
EN_ACKS29 = ["I can take this one", "Happy to, drafts tomorrow", "Leave it in my queue, thanks", "Sure thing, send the wording"]
DEPTS29 = (["人力资源部", "财务部", "行政部", "销售一部", "客服中心", "研发中心", "法务部", "采购部"],
           ["People team", "Finance", "Workplace", "Sales", "Support", "Engineering", "Legal", "Procurement"])


def person29(rng, english=False):
    r = rng.random()
    if english and r < 0.75 or not english and r < 0.08:
        first = rng.choice(EN_FIRST29)
        return first + (" " + rng.choice(EN_LAST29) if rng.random() < 0.6 else "")
    if r < 0.2:  # pinyin, or an English first name with a Chinese surname
        return rng.choice(PINYIN29) if rng.random() < 0.5 else rng.choice(EN_FIRST29) + " " + rng.choice(COMMON29)
    if r < 0.25:
        return rng.choice(COMPOUND29) + rng.choice(GIVEN29)
    surname = rng.choice(COMMON29) if rng.random() < 0.6 else rng.choice(SURNAMES29)
    return surname + rng.choice(GIVEN29)


def mend29(form, deadline_text):
    """"之前" after a deadline that already says before or within reads doubled."""
    if form == "{t}之前搞定" and deadline_text.endswith(("前", "内", "天")):
        return "{t}搞定"
    return form


WORDS29 = dict(person=person29, deliverables=(DELIVERABLES29, EN_DELIVERABLES29), asks=(ASKS29, EN_ASKS29),
               sizes=(SIZES29, EN_SIZES29), deadlines=(DEADLINES29, EN_DEADLINES29),
               size_forms=(SIZE_FORMS29, EN_SIZE_FORMS29), deadline_forms=(DEADLINE_FORMS29, EN_DEADLINE_FORMS29), mend=mend29)


def content29(rng, no_size=0.12, no_deadline=0.1):
    """content() in this group's words, with a crowd of further people for the screen's lists. About one Chinese
    screen in six is mixed: the software's own labels in English, English names among the Chinese ones."""
    k = novel.content_in(rng, WORDS29, no_size, no_deadline)
    novel.mix_ui(rng, k, EN_FIRST29, EN_LAST29, (1, 4))
    k["crowd"] = crowd29(rng, k, 10)
    return k


def crowd29(rng, k, n):
    """n more people, none of them sharing a first word with the asker or a decoy."""
    taken = {k["asker"].split()[0]} | {d.split()[0] for d in k["decoys"]}
    out = []
    while len(out) < n:
        name = person29(rng, k["english"] and rng.random() < 0.7)
        if name.split()[0] not in taken:
            taken.add(name.split()[0])
            out.append(name)
    return out


def when29(rng, k):
    return ui(rng, k, ["刚刚", "6分钟前", "10:47", "昨天 19:03"], ["just now", "6 min ago", "10:47 AM", "Yesterday 7:03 PM"])


def names_line(k, names):
    """People in one line as the screen's language lists them."""
    return (", " if k["ui_en"] else "、").join(names)


def dim(c, amount):
    """A modal's shade over the page behind it."""
    c.image = Image.blend(c.image, Image.new("RGB", c.image.size, (0, 0, 0)), amount)
    c.draw = ImageDraw.Draw(c.image)


def light_or_dark(rng, dark_share):
    """Page, panel, text and grey of a light theme, or of a dark one about dark_share of the time."""
    if rng.random() < dark_share:
        return (24, 26, 31), (34, 37, 44), (226, 228, 233), (140, 146, 158)
    return (243, 244, 247), (255, 255, 255), (30, 32, 38), (112, 117, 128)


# ---------------------------------------------------------------- looks

def chat_posts(rng, k):
    """The group's talk around the request: who says what, oldest first; the request marked."""
    d, crowd = k["decoys"], k["crowd"]
    before = [(crowd[0], pick(rng, k, CHATTER29, EN_CHATTER29), "meta"),
              (crowd[1], pick(rng, k, ["@{n} 上周的报销单我签了", "@{n} 下午的会改到三楼了"],
                                ["@{n} signed your expense form", "@{n} the 3pm moved to level 3"]).format(n=crowd[2]), "meta"),
              (crowd[2], pick(rng, k, ["好的谢谢", "收到"], ["Thanks!", "Cheers"]), "meta"),
              (d[1], pick(rng, k, ["有人知道打印机的管理员是谁吗", "今天谁订的会议室 A？"],
                              ["Who looks after the printers?", "Who booked room A today?"]), "meta"),
              (crowd[3], pick(rng, k, ["是{n}", "好像是{n}"], ["I think {n} does", "{n}, I believe"]).format(n=d[2]), "meta"),
              (crowd[5], pick(rng, k, ["下午茶放茶水间了，大家自取", "周五团建的大巴八点半出发"],
                              ["Cake in the break room, help yourselves", "Coach for Friday leaves at 8:30"]), "meta"),
              (crowd[6], pick(rng, k, ["谢谢{n}！", "几楼的茶水间？"], ["Thanks {n}!", "Which floor?"]).format(n=crowd[5]), "meta")]
    before = before[rng.randrange(0, 3):]
    mention = "@%s " % d[0] if rng.random() < 0.6 else ""
    ask = (k["asker"], mention + request_text2(rng, k, joined=rng.random() < 0.6), "body")
    after = [(d[0], pick(rng, k, ACKS29, EN_ACKS29), "quote")]
    if rng.random() < 0.5:
        after.append((crowd[4], pick(rng, k, ["+1 我们部门也想要", "顺便问下周五聚餐几点"],
                                     ["+1 we'd love one too", "What time is Friday drinks?"]),
                      "meta"))
    return before + [ask] + after


def bc_crowd_chat(rng, scale, fonts):
    """A big work group chat on the desktop: the chats list, the group's member panel with its owner and admins, and
    many people talking; the asker's message, jumped to from a reply, shaded, a designer's reply quoting it after."""
    k = content29(rng)
    bg, panel, fg, grey = light_or_dark(rng, 0.4)
    accent = rng.choice([(51, 112, 255), (7, 170, 96), (230, 110, 40)])
    c = Canvas(1280, 800, scale, panel, fonts)
    d, crowd = k["decoys"], k["crowd"]
    c.rect(0, 0, 250, c.h, bg)
    c.text(18, 20, ui(rng, k, ["消息"], ["Chats"]), 17, fg, "chrome", bold=True)
    group = pick(rng, k, ["华东区全体同事", "总部大群", "新园区搬迁群"], ["All staff - Shanghai", "HQ everyone", "Campus move"])
    rows = [(group, pick(rng, k, ["[有新消息]"], ["[new]"])), (crowd[5], pick(rng, k, ["好的"], ["ok"])),
            (crowd[6], pick(rng, k, ["[图片]"], ["[image]"])), (d[5], pick(rng, k, ["明天见"], ["see you tmrw"])),
            (pick(rng, k, ["项目周报群"], ["Weekly status"]), pick(rng, k, ["{n}：已更新"], ["{n}: updated"]).format(n=crowd[7]))]
    for i, (name, last) in enumerate(rows):
        y = 64 + i * 64
        if i == 0:
            c.rect(0, y - 8, 250, 64, mix(bg, accent, 0.15))
        dot(c, 14, y, 40, rng, name)
        c.text(64, y + 1, fit(c, name, 13, 170), 13, fg, "meta", bold=True)
        c.text(64, y + 23, fit(c, last, 12, 170), 12, grey, "meta")
    members = rng.randrange(180, 900)
    c.text(270, 18, "%s (%d)" % (group, members), 16, fg, "chrome", bold=True)
    c.rect(250, 54, c.w - 250, 1, mix(panel, fg, 0.12))
    chat_members(rng, k, c, fg, grey, bg, members)
    chat_column(rng, k, c, fg, grey, panel, accent)
    c.rect(250, c.h - 110, 730, 1, mix(panel, fg, 0.12))
    c.text(270, c.h - 96, ui(rng, k, ["表情   文件   截图   历史"], ["Emoji   File   Screenshot   History"]), 12, grey, "chrome")
    c.text_right(960, c.h - 40, ui(rng, k, ["发送"], ["Send"]), 13, accent, "chrome")
    return c, k["truth"]


def chat_members(rng, k, c, fg, grey, bg, members):
    """The member panel at the right: owner and admins first, then everyone in the order they joined."""
    x = 980
    c.rect(x, 55, c.w - x, c.h - 55, bg)
    c.text(x + 16, 70, ui(rng, k, ["群成员 · %d"], ["Members · %d"]) % members, 13, fg, "chrome", bold=True)
    people = [(k["decoys"][3], ui(rng, k, ["群主"], ["Owner"])), (k["decoys"][4], ui(rng, k, ["管理员"], ["Admin"]))]
    rest = k["crowd"][:8] + [k["asker"], k["decoys"][0], k["decoys"][1]]
    rng.shuffle(rest)
    for i, (name, tag) in enumerate(people + [(n, "") for n in rest]):
        y = 104 + i * 42
        if y > c.h - 40:
            break
        dot(c, x + 16, y, 28, rng, name)
        c.text(x + 54, y + 5, fit(c, name, 13, 170), 13, fg, "meta")
        if tag:
            c.text_right(c.w - 16, y + 6, tag, 11, grey, "chrome")


def chat_column(rng, k, c, fg, grey, panel, accent):
    """The messages, newest at the foot over the input box; older ones drop off the top when there is no room."""
    x, w = 270, 640
    posts = chat_posts(rng, k)

    def height(post):
        extra = 30 if post[2] == "quote" else 0
        return 26 + len(wrap(c, post[1], 14, w - 60)) * 21 + extra + 20

    while sum(map(height, posts)) > c.h - 110 - 70 and posts[0][2] != "body":
        posts.pop(0)
    y = c.h - 118 - sum(map(height, posts))
    stamps = iter(sorted(rng.sample(range(9 * 60, 12 * 60), len(posts))))
    for name, text, role in posts:
        h = height((name, text, role))
        if role == "body":
            c.rect(250, y - 8, 730, h, mix(panel, (255, 214, 90), 0.28))
        dot(c, x, y, 36, rng, name)
        c.text(x + 48, y, name, 12, grey, "sender" if role == "body" else "meta")
        c.text(x + 56 + c.width(name, 12), y, "%02d:%02d" % divmod(next(stamps), 60), 11, grey, "time")
        yy = y + 24
        if role == "quote":
            head = "%s: %s" % (k["asker"], k["ask"])
            c.rect(x + 48, yy, 4, 22, accent)
            c.text(x + 58, yy + 3, fit(c, head, 12, w - 80), 12, grey, "meta")
            yy += 30
        lines_at(c, x + 48, yy, text, 14, fg, "body" if role == "body" else "meta", w - 60, 1.5)
        y += h


def minutes_actions(rng, k, c, x, y, w, fg, grey, rule):
    """The minutes' action table: who raised each action, who owns it, when it is due; the asker's row among them."""
    d, crowd = k["decoys"], k["crowd"]
    heads = ui(rng, k, [["#", "事项", "提出人", "负责人", "截止", "状态"]], [["#", "Action", "Raised by", "Owner", "Due", "Status"]])
    xs = [x, x + 34, x + 334, x + 454, x + 574, x + 734, x + w]
    c.rect(x, y, w, 30, mix((255, 255, 255), rule, 0.5))
    for xx, h in zip(xs, heads):
        c.text(xx + 8, y + 8, h, 12, fg, "chrome", bold=True)
    others = pick(rng, k, [["整理第四季度客诉数据", "确认年会场地报价", "更新门禁权限名单", "补交差旅发票"]],
                  [["Pull Q4 complaint figures", "Confirm venue quote", "Update door access list", "Chase travel receipts"]])
    rows = [(text, crowd[i], crowd[i + 4], "12/%d" % rng.randrange(17, 31), "meta") for i, text in enumerate(others)]
    rows = rows[:rng.randrange(2, 5)]
    ask = request_text2(rng, dict(k, deadline=""))
    rows.insert(rng.randrange(0, len(rows) + 1), (ask, k["asker"], d[3], due(k) or ui(rng, k, ["待定"], ["TBC"]), "body"))
    y += 30
    states = ui(rng, k, [["进行中", "未开始", "已完成"]], [["Open", "Not started", "Done"]])
    for i, (text, raised, owner, when, role) in enumerate(rows):
        lines, dues = wrap(c, text, 13, xs[2] - xs[1] - 16), wrap(c, when, 13, xs[5] - xs[4] - 16)
        h = 14 + max(len(lines), len(dues)) * 20
        c.rect(x, y + h - 1, w, 1, rule)
        c.text(xs[0] + 8, y + 7, str(i + 1), 13, fg, "meta")
        for j, line in enumerate(lines):
            c.text(xs[1] + 8, y + 7 + j * 20, line, 13, fg, role)
        c.text(xs[2] + 8, y + 7, fit(c, raised, 13, 110), 13, fg, "sender" if role == "body" else "meta")
        c.text(xs[3] + 8, y + 7, fit(c, owner, 13, 110), 13, fg, "meta")
        for j, line in enumerate(dues):
            c.text(xs[4] + 8, y + 7 + j * 20, line, 13, fg, "meta" if role == "body" else "time")
        c.text(xs[5] + 8, y + 7, rng.choice(states[:2]), 13, grey, "chrome")
        y += h
    return y


def bc_action_items(rng, scale, fonts):
    """Meeting minutes in an online document: who chaired, who took them, a long attendee line, the points discussed
    with their speakers, and the action table where the asker raised the design work and a designer owns it; now and
    then a phone's photo of the monitor."""
    k = content29(rng)
    c = Canvas(1180, 920, scale, (240, 241, 243), fonts)
    fg, grey, rule = (32, 34, 40), (110, 114, 124), (214, 217, 222)
    d, crowd = k["decoys"], k["crowd"]
    c.rect(0, 0, c.w, 46, (255, 255, 255))
    c.text(18, 13, ui(rng, k, ["云文档 / 部门例会 / 纪要"], ["Docs / Team meetings / Minutes"]), 13, grey, "chrome")
    c.text_right(c.w - 18, 13, ui(rng, k, ["%d 人正在查看   分享"], ["%d viewing   Share"]) % rng.randrange(2, 9), 13, grey, "chrome")
    x, w = 140, 900
    c.rect(x - 50, 60, w + 100, c.h - 60, (255, 255, 255))
    team = pick(rng, k, ["运营中心", "市场与品牌", "华南大区"], ["Operations", "Brand & Comms", "South region"])
    c.text(x, 92, ui(rng, k, ["{t} 周例会纪要 · 12月15日"], ["{t} weekly - minutes, 15 Dec"]).format(t=team), 24, fg, "meta", bold=True)
    attendees = crowd[:6] + [k["asker"], d[3], d[4]]
    rng.shuffle(attendees)
    rows = [(ui(rng, k, ["时间"], ["When"]), ui(rng, k, ["12月15日 10:00–11:00，3楼大会议室"], ["Mon 15 Dec, 10-11am, Room 3A"])),
            (ui(rng, k, ["主持"], ["Chair"]), d[0]), (ui(rng, k, ["记录"], ["Notes by"]), d[1]),
            (ui(rng, k, ["参会"], ["Present"]), names_line(k, attendees)),
            (ui(rng, k, ["缺席"], ["Apologies"]), names_line(k, [d[5], crowd[6]]))]
    y = 146
    for label, value in rows:
        c.text(x, y, label, 13, grey, "chrome")
        y = lines_at(c, x + 90, y, value, 13, fg, "meta", w - 90, 1.55) + 6
    y += 14
    c.text(x, y, ui(rng, k, ["一、讨论事项"], ["1. Discussion"]), 16, fg, "chrome", bold=True)
    y += 34
    points = [pick(rng, k, ["{n}：11月满意度 87%，比上月略降，主要是配送时效。", "{n}：新系统下周一切换，培训另行通知。"],
                   ["{n}: November satisfaction at 87%, slightly down on delivery times.",
                    "{n}: new system goes live Monday; training dates to follow."]).format(n=crowd[0]),
              pick(rng, k, ["{n}：年会节目报名截至本周五。", "{n}：办公区改造图纸已确认。"],
                   ["{n}: party acts sign-up closes Friday.", "{n}: office refit drawings signed off."]).format(n=crowd[1])]
    for p in points:
        y = lines_at(c, x + 16, y, "• " + p, 14, fg, "meta", w - 16, 1.6) + 6
    y += 16
    c.text(x, y, ui(rng, k, ["二、行动项"], ["2. Actions"]), 16, fg, "chrome", bold=True)
    y = minutes_actions(rng, k, c, x, y + 34, w, fg, grey, rule)
    c.text(x, y + 28, ui(rng, k, ["下次例会：12月22日 10:00"], ["Next meeting: Mon 22 Dec, 10am"]), 13, grey, "meta")
    if rng.random() < 0.3:
        monitor_photo(c, rng)
    return c, k["truth"]


def log_rows(rng, k, n, chosen):
    """The log's rows: other people's requests with their own sizes and dates, the asker's at chosen."""
    lang = 1 if k["english"] else 0
    others = [x for x in WORDS29["deliverables"][lang] if x[0] != k["deliverable"]]
    rng.shuffle(others)
    depts = DEPTS29[lang]
    states = ui(rng, k, [["已完成", "设计中", "待确认", "已完成", "已取消"]], [["Done", "In design", "Awaiting OK", "Done", "Cancelled"]])
    rows = []
    for i in range(n):
        if i == chosen:
            rows.append(["12/%d" % rng.randrange(14, 17), rng.choice(depts), k["asker"], k["ask"], k["size_text"], due(k),
                         "", ui(rng, k, ["待分配"], ["New"])])
            continue
        what = pick(rng, k, ["{d}", "{d}改版", "补做{d}"], ["{d}", "{d} refresh", "{d} reprint"]).format(d=others[i % len(others)][0])
        rows.append(["12/%d" % (1 + i), rng.choice(depts), k["crowd"][i % 10], what,
                     rng.choice(WORDS29["sizes"][lang])[0], "12/%d" % rng.randrange(17, 32), k["decoys"][i % 3],
                     states[i % len(states)]])
    return rows


def bc_request_log(rng, scale, fonts):
    """A shared request log in an online spreadsheet: a row per request with who asked, from which team, what, the
    size, the date wanted and the designer; one row selected, its description cell's whole text in the formula bar;
    who else has the sheet open at the top. Now and then a phone's photo of the monitor."""
    k = content29(rng)
    c = Canvas(1360, 820, scale, (255, 255, 255), fonts)
    fg, grey, rule, blue = (32, 33, 36), (95, 99, 104), (218, 220, 224), (26, 115, 232)
    d = k["decoys"]
    c.rect(0, 0, c.w, 62, (249, 251, 253))
    c.text(20, 10, ui(rng, k, ["2026 设计需求登记（全公司共享）"], ["Design requests log 2026 (company-wide)"]), 17, fg, "chrome")
    c.text(20, 38, ui(rng, k, ["文件  编辑  查看  插入  格式  数据  工具"], ["File  Edit  View  Insert  Format  Data  Tools"]), 12, grey,
           "chrome")
    for i, name in enumerate([d[4], d[5], k["crowd"][8]]):
        dot(c, c.w - 250 + i * 30, 14, 28, rng, name)
    c.text_right(c.w - 20, 20, ui(rng, k, ["共享"], ["Share"]), 13, blue, "chrome", bold=True)
    n = rng.randrange(12, 17)
    chosen = rng.randrange(4, n - 1)
    rows = log_rows(rng, k, n, chosen)
    c.rect(0, 62, c.w, 32, (255, 255, 255))
    c.rect(0, 93, c.w, 1, rule)
    c.text(14, 70, "D%d" % (chosen + 2), 12, grey, "chrome")
    c.text(70, 70, "fx", 12, grey, "chrome", bold=True)
    c.text(100, 70, fit(c, k["ask"], 12, c.w - 120), 12, fg, "body")
    heads = ui(rng, k, [["提交日期", "部门", "申请人", "需求描述", "尺寸", "期望完成", "设计", "状态"]],
               [["Submitted", "Team", "Requester", "What's needed", "Size", "Wanted by", "Designer", "Status"]])
    xs = [40, 120, 230, 360, 700, 850, 1000, 1130, c.w - 10]
    c.rect(0, 94, c.w, 22, (248, 249, 250))
    for x, letter in zip(xs, "ABCDEFGH"):
        c.text(x + 6, 97, letter, 11, grey, "chrome")
    y = 116
    log_line(c, y, 0, xs, [(h, "chrome") for h in heads], fg, grey, rule, (232, 240, 254))
    for i, row in enumerate(rows):
        y += 26
        mine = i == chosen
        roles = ["time", "meta", "sender" if mine else "meta", "body" if mine else "meta", "meta", "meta", "meta", "chrome"]
        log_line(c, y, i + 2, xs, list(zip(row, roles)), fg, grey, rule, (214, 228, 252) if mine else None)
        if mine:
            c.rect(xs[3], y, xs[4] - xs[3], 26, None, outline=blue)
            c.rect(xs[3] + 1, y + 1, xs[4] - xs[3] - 2, 24, None, outline=blue)
    while y < c.h - 70:
        y += 26
        log_line(c, y, (y - 116) // 26 + 1, xs, [], fg, grey, rule)
    c.rect(0, c.h - 40, c.w, 40, (241, 243, 244))
    for i, tab in enumerate(ui(rng, k, [["需求登记", "已归档", "填写说明"]], [["Requests", "Archive", "How to fill in"]])):
        c.text(60 + i * 120, c.h - 28, tab, 12, blue if i == 0 else grey, "chrome", bold=i == 0)
    c.text_right(c.w - 20, c.h - 28, ui(rng, k, ["计数：1"], ["Count: 1"]), 12, grey, "chrome")
    if rng.random() < 0.3:
        monitor_photo(c, rng)
    return c, k["truth"]


def log_line(c, y, number, xs, cells, fg, grey, rule, fill=None):
    """One sheet row: its number in the gutter, each cell's text cut at the cell's edge, the grid over it."""
    if fill:
        c.rect(0, y, xs[-1], 26, fill)
    c.rect(0, y + 25, xs[-1], 1, rule)
    for x in xs:
        c.rect(x, y, 1, 26, rule)
    if number:
        c.text(10, y + 6, str(number), 11, grey, "chrome")
    for x, right, (text, role) in zip(xs, xs[1:], cells):
        if text:
            c.text(x + 6, y + 6, fit(c, text, 12, right - x - 10), 12, fg, role)


def bc_org_announce(rng, scale, fonts):
    """An all-staff announcement on the intranet: the notice with its publisher, the organising committee named in
    it, read and like counts, and a long comment section; opened from a mention, the asker's comment asking the
    design team is shaded; the committee's contacts in the side column."""
    k = content29(rng)
    c = Canvas(1240, 900, scale, (244, 245, 247), fonts)
    fg, grey, rule = (30, 32, 38), (112, 117, 128), (226, 228, 232)
    accent = rng.choice([(200, 40, 50), (20, 100, 200), (0, 130, 110)])
    d, crowd = k["decoys"], k["crowd"]
    c.rect(0, 0, c.w, 56, accent)
    c.text(24, 17, ui(rng, k, ["同心门户"], ["OneCampus intranet"]), 17, (255, 255, 255), "chrome", bold=True)
    c.text(260, 20, ui(rng, k, ["首页   公告   制度   通讯录   服务台"], ["Home   News   Policies   People   Help"]), 13,
           (240, 240, 245), "chrome")
    x, w = 40, 820
    c.rect(x - 16, 72, w + 32, c.h - 72, (255, 255, 255))
    chip(c, x, 92, ui(rng, k, ["全员公告"], ["All staff"]), 12, (255, 255, 255), accent, "chrome")
    notices = pick(rng, k, [("关于 2026 年度年会筹备工作的通知",
                              "各位同事：本次筹备组由{a}、{b}、{c}组成，节目报名、场地与物料问题请直接联系筹备组。具体日程见附件。"),
                             ("新办公楼搬迁安排及注意事项", "各位同事：搬迁分三批进行，各部门对接人为{a}、{b}、{c}，请于本周内完成个人物品打包。")],
                   [("Annual party 2026: plans and who to ask", "Hi all - this year's committee is {a}, {b} and {c}. Acts, venue "
                     "and anything printed go through them. The running order is attached."),
                    ("Moving to the new building: what happens when", "Hi all - we move in three waves. Your contacts are {a}, "
                     "{b} and {c}; please pack your desk this week.")])
    title, body = notices[0], notices[1].format(a=d[1], b=d[2], c=crowd[0])
    c.text(x, 126, title, 22, fg, "meta", bold=True)
    c.text(x, 164, ui(rng, k, ["发布人：{n}（{t}）  ·  12月14日 17:30  ·  阅读 %d"], ["Posted by {n}, {t} · 14 Dec, 5:30 PM · %d reads"])
           .format(n=d[0], t=pick(rng, k, *DEPTS29)) % rng.randrange(600, 4000), 12, grey, "meta")
    y = lines_at(c, x, 204, body, 14, fg, "meta", w, 1.7) + 10
    c.text(x, y, ui(rng, k, ["附件：日程安排.pdf"], ["Attachment: schedule.pdf"]), 13, accent, "meta")
    counts = ui(rng, k, ["赞 %d    收藏 %d"], ["%d likes    %d saved"]) % (rng.randrange(40, 300), rng.randrange(3, 40))
    c.text(x, y + 32, counts, 12, grey, "chrome")
    y += 70
    c.rect(x, y, w, 1, rule)
    c.text(x, y + 16, ui(rng, k, ["评论 (%d)"], ["Comments (%d)"]) % rng.randrange(20, 80), 15, fg, "chrome", bold=True)
    announce_comments(rng, k, c, x, y + 52, w, fg, grey, accent)
    sx = x + w + 40
    c.rect(sx, 72, c.w - sx - 24, 340, (255, 255, 255))
    c.text(sx + 18, 90, ui(rng, k, ["联系人"], ["Contacts"]), 14, fg, "chrome", bold=True)
    for i, name in enumerate([d[1], d[2], crowd[0], d[5]]):
        yy = 128 + i * 66
        dot(c, sx + 18, yy, 34, rng, name)
        c.text(sx + 62, yy, fit(c, name, 13, c.w - sx - 110), 13, fg, "meta")
        c.text(sx + 62, yy + 20, ui(rng, k, ["分机 %d"], ["Ext. %d"]) % rng.randrange(2000, 8999), 11, grey, "meta")
    return c, k["truth"]


def announce_comments(rng, k, c, x, y, w, fg, grey, accent):
    """The comments under the notice, the asker's shaded as the one the mention opened."""
    d, crowd = k["decoys"], k["crowd"]
    team = ui(rng, k, ["@设计中心"], ["@Design team"])
    comments = [(crowd[4], pick(rng, k, ["收到", "辛苦了！"], ["Thanks!", "Nice one"]), "meta"),
                (crowd[1], pick(rng, k, ["收到", "辛苦筹备组！"], ["Noted", "Thanks for organising"]), "meta"),
                (crowd[2], pick(rng, k, ["@{n} 有问题找你对吗？"], ["@{n} are you the one to ask about our team?"]).format(n=d[1]),
                 "meta"),
                (d[1], pick(rng, k, ["对，直接私信我", "是的"], ["Yes, just message me", "That's me"]), "meta"),
                (crowd[5], pick(rng, k, ["停车位怎么安排？", "食堂那天开吗？"], ["What about parking?", "Is the canteen open that day?"]),
                 "meta"),
                (k["asker"], team + " " + request_text2(rng, k, joined=rng.random() < 0.6), "body"),
                (crowd[3], pick(rng, k, ["+1，我们也想要", "期待！"], ["+1 from us", "Can't wait"]), "meta"),
                (d[4], pick(rng, k, ACKS29, EN_ACKS29), "meta")]
    comments = comments[rng.randrange(0, 2):]
    stamps = iter(ui(rng, k, [["12月14日 17:41", "12月14日 18:05", "12月14日 20:13", "昨天 09:02", "昨天 09:30", "昨天 14:26",
                               "11:10", "11:52"]],
                     [["14 Dec, 5:41 PM", "14 Dec, 6:05 PM", "14 Dec, 8:13 PM", "Yesterday 9:02 AM", "Yesterday 9:30 AM",
                       "Yesterday 2:26 PM", "11:10 AM", "11:52 AM"]])[8 - len(comments):])
    for name, text, role in comments:
        lines = wrap(c, text, 13, w - 70)
        h = 34 + len(lines) * 20 + 14
        if y + h > c.h - 10:
            break
        if role == "body":
            c.rect(x - 8, y - 8, w + 16, h, mix((255, 255, 255), accent, 0.08))
            c.rect(x - 8, y - 8, 3, h, accent)
            c.text_right(x + w, y + 2, ui(rng, k, ["提到了你"], ["Mentioned you"]), 11, accent, "chrome")
        dot(c, x, y, 32, rng, name)
        c.text(x + 44, y, name, 13, fg, "sender" if role == "body" else "meta", bold=True)
        c.text(x + 52 + c.width(name, 13, True), y + 1, next(stamps), 11, grey, "time")
        for j, line in enumerate(lines):
            c.text(x + 44, y + 24 + j * 20, line, 13, fg, role)
        y += h + 6


def week_events(rng, k):
    """The team's week: (day, start hour, hours, title) with people's names in most titles."""
    d, crowd = k["decoys"], k["crowd"]
    off = ui(rng, k, ["{n} 休假"], ["{n} - out"])
    one = ui(rng, k, ["1:1 {a} / {b}"], ["1:1 {a} / {b}"])
    return [(0, 10, 1, ui(rng, k, ["部门周会"], ["Team weekly"])), (1, 9, 1, off.format(n=crowd[0])),
             (1, 14, 1, one.format(a=d[1], b=crowd[1])),
             (2, 11, 1.5, ui(rng, k, ["面试：{n}"], ["Interview: {n}"]).format(n=crowd[2])),
             (3, 9, 2, ui(rng, k, ["季度复盘（{n}）"], ["Quarterly review ({n})"]).format(n=d[2])),
             (3, 15, 1, one.format(a=d[5], b=crowd[3])), (4, 9, 1, off.format(n=crowd[4])),
             (4, 16, 1, ui(rng, k, ["{n} 生日会"], ["{n}'s birthday cake"]).format(n=crowd[5])),
             (0, 15, 1, ui(rng, k, ["{n} 外出拜访"], ["{n} at client site"]).format(n=crowd[6]))]


def bc_team_week(rng, scale, fonts):
    """A team calendar's week: everyone's calendars ticked in the side list, the grid full of named events, and one
    event opened in the detail panel: the asker organises a design request call, the guests with their answers, the
    request in its notes."""
    k = content29(rng)
    bg, panel, fg, grey = light_or_dark(rng, 0.35)
    rule = mix(panel, fg, 0.12)
    accent = rng.choice([(66, 133, 244), (11, 128, 67), (142, 36, 170)])
    c = Canvas(1320, 820, scale, panel, fonts)
    d, crowd = k["decoys"], k["crowd"]
    c.text(20, 18, ui(rng, k, ["日历"], ["Calendar"]), 18, fg, "chrome", bold=True)
    c.text(250, 20, ui(rng, k, ["2026年12月 第51周"], ["December 2026 · week 51"]), 16, fg, "chrome")
    c.text(20, 64, ui(rng, k, ["团队日历"], ["Team calendars"]), 13, grey, "chrome", bold=True)
    for i, name in enumerate(crowd[:7] + [d[1], d[2]]):
        yy = 92 + i * 30
        c.rect(20, yy + 2, 14, 14, gen.AVATARS[i % len(gen.AVATARS)], radius=3)
        c.text(44, yy, fit(c, name, 12, 160), 12, fg, "meta")
    gx, gw, top = 220, 740, 90
    days = ui(rng, k, [["周一 15", "周二 16", "周三 17", "周四 18", "周五 19"]], [["Mon 15", "Tue 16", "Wed 17", "Thu 18", "Fri 19"]])
    cw = gw / 5
    for i, day in enumerate(days):
        c.text(gx + i * cw + 10, 62, day, 13, fg, "chrome", bold=True)
        c.rect(gx + i * cw, top, 1, c.h - top, rule)
    hour_h = (c.h - top - 10) / 10
    for h in range(9, 19):
        yy = top + (h - 9) * hour_h
        c.rect(gx, yy, gw, 1, rule)
        c.text(gx - 44, yy - 6, "%d:00" % h, 10, grey, "time")
    for i, (day, start, hours, title) in enumerate(week_events(rng, k)):
        ex, ey = gx + day * cw + 3, top + (start - 9) * hour_h + 2
        colour = gen.AVATARS[i % len(gen.AVATARS)]
        c.rect(ex, ey, cw - 6, hours * hour_h - 4, mix(panel, colour, 0.3), radius=4)
        lines_at(c, ex + 6, ey + 4, fit(c, title, 11, cw - 18), 11, fg, "meta", cw - 16)
    day, start = 2, rng.choice([14, 15, 16])
    ex, ey = gx + day * cw + 3, top + (start - 9) * hour_h + 2
    c.rect(ex - 2, ey - 2, cw - 2, hour_h, accent, radius=4)
    title = ui(rng, k, ["设计需求沟通：{d}"], ["Design request: {d}"]).format(d=k["deliverable"])
    lines_at(c, ex + 6, ey + 4, fit(c, title, 11, cw - 18), 11, (255, 255, 255), "meta", cw - 16)
    week_detail(rng, k, c, title, start, (fg, grey, rule, accent, panel))
    return c, k["truth"]


def week_detail(rng, k, c, title, start, colours):
    """The open event's panel: title, time, organiser, guests and their answers, the notes."""
    d, crowd = k["decoys"], k["crowd"]
    fg, grey, rule, accent, panel = colours
    px = 980
    pw = c.w - px - 16
    c.rect(px, 54, pw, c.h - 70, mix(panel, fg, 0.04), radius=8, outline=rule)
    y = lines_at(c, px + 18, 72, title, 17, fg, "meta", pw - 36, 1.4, bold=True) + 8
    c.text(px + 18, y, ui(rng, k, ["12月17日 周三 {a}:00–{a}:30"], ["Wed 17 Dec, {a}:00–{a}:30"]).format(a=start), 12, grey, "time")
    y += 34
    c.text(px + 18, y, ui(rng, k, ["组织者"], ["Organizer"]), 12, grey, "chrome")
    dot(c, px + 18, y + 22, 26, rng, k["asker"])
    c.text(px + 52, y + 26, fit(c, k["asker"], 13, pw - 70), 13, fg, "sender", bold=True)
    y += 66
    c.text(px + 18, y, ui(rng, k, ["参与人 · 4 人接受"], ["Guests · 4 yes"]), 12, grey, "chrome")
    answers = ui(rng, k, [["接受", "接受", "待定", "接受", "接受"]], [["Yes", "Yes", "Maybe", "Yes", "Yes"]])
    for i, name in enumerate([d[0], d[3], crowd[7], d[4], crowd[8]]):
        yy = y + 24 + i * 28
        c.text(px + 18, yy, fit(c, name, 12, pw - 100), 12, fg, "meta")
        c.text_right(px + pw - 18, yy, answers[i], 11, grey, "chrome")
    y += 24 + 5 * 28 + 12
    c.text(px + 18, y, ui(rng, k, ["备注"], ["Notes"]), 12, grey, "chrome")
    lines_at(c, px + 18, y + 24, request_text2(rng, k, joined=rng.random() < 0.5), 13, fg, "body", pw - 36, 1.6)
    c.text(px + 18, c.h - 48, ui(rng, k, ["参加？  是   否   可能"], ["Going?  Yes   No   Maybe"]), 12, accent, "chrome")


def board_behind(rng, k, c, fg, grey, panel):
    """The board under the open card: columns of cards, each with its members' initials and a footer name."""
    lists = ui(rng, k, [["需求池", "待排期", "设计中", "待审核", "已交付"]], [["Inbox", "Up next", "In design", "In review", "Shipped"]])
    titles = pick(rng, k, [["电子邀请函", "工牌挂绳", "会议室门牌", "周年纪念徽章", "客户感谢卡", "招聘海报", "展会手提袋", "公众号头图"]],
                  [["e-invite", "lanyard refresh", "meeting room signs", "anniversary badge", "client thank-you card",
                    "hiring poster", "expo tote bag", "newsletter header"]])
    people = k["crowd"] + k["decoys"]
    for col, name in enumerate(lists):
        x = 20 + col * 256
        c.rect(x, 70, 244, c.h - 90, mix(panel, fg, 0.06), radius=8)
        c.text(x + 14, 82, "%s  %d" % (name, rng.randrange(3, 12)), 13, fg, "chrome", bold=True)
        for j in range(4):
            y = 114 + j * 168
            c.rect(x + 10, y, 224, 156, panel, radius=6)
            c.text(x + 22, y + 14, titles[(col * 3 + j) % len(titles)], 13, fg, "meta")
            for m in range(rng.randrange(1, 4)):
                dot(c, x + 22 + m * 22, y + 80, 24, rng, people[(col * 4 + j + m) % len(people)])
            c.text(x + 22, y + 122, fit(c, people[(col * 5 + j) % len(people)], 11, 200), 11, grey, "meta")


def bc_card_open(rng, scale, fonts):
    """A team board crowded with cards and members' initials, one card opened over it: its list, labels, members and
    watchers, the request as the description, the comments, and at the card's foot who added it and when."""
    k = content29(rng)
    bg, panel, fg, grey = light_or_dark(rng, 0.3)
    accent = rng.choice([(0, 121, 191), (210, 80, 60), (90, 60, 190)])
    c = Canvas(1300, 820, scale, bg, fonts)
    d = k["decoys"]
    c.rect(0, 0, c.w, 52, accent)
    c.text(20, 15, ui(rng, k, ["设计协作板 · 第四季度"], ["Design board · Q4"]), 16, (255, 255, 255), "chrome", bold=True)
    board_behind(rng, k, c, fg, grey, panel)
    dim(c, 0.55)
    mx, my, mw, mh = 300, 90, 700, 650
    c.rect(mx, my, mw, mh, panel, radius=10)
    c.text_right(mx + mw - 20, my + 16, "×", 20, grey, "chrome")
    c.text(mx + 28, my + 24, k["deliverable"], 21, fg, "meta", bold=True)
    c.text(mx + 28, my + 58, ui(rng, k, ["在列表 待排期 中"], ["in list Up next"]), 12, grey, "chrome")
    y = my + 90
    c.text(mx + 28, y, ui(rng, k, ["成员"], ["Members"]), 12, grey, "chrome")
    c.text(mx + 260, y, ui(rng, k, ["标签"], ["Labels"]), 12, grey, "chrome")
    for i, name in enumerate([d[0], d[2]]):
        dot(c, mx + 28, y + 22 + i * 30, 24, rng, name)
        c.text(mx + 58, y + 25 + i * 30, fit(c, name, 12, 180), 12, fg, "meta")
    nx = chip(c, mx + 260, y + 22, ui(rng, k, ["内部需求"], ["Internal"]), 11, (255, 255, 255), (97, 189, 79), "chrome")
    chip(c, nx, y + 22, ui(rng, k, ["印刷"], ["Print"]), 11, (255, 255, 255), (242, 160, 40), "chrome")
    c.text(mx + 260, y + 56, ui(rng, k, ["关注：{a}、{b}"], ["Watching: {a}, {b}"]).format(a=d[3], b=k["crowd"][9]), 12, grey,
           "meta")
    y += 100
    c.text(mx + 28, y, ui(rng, k, ["描述"], ["Description"]), 14, fg, "chrome", bold=True)
    y = lines_at(c, mx + 28, y + 28, request_text2(rng, k, joined=rng.random() < 0.5), 14, fg, "body", mw - 56, 1.6) + 20
    c.text(mx + 28, y, ui(rng, k, ["评论与动态"], ["Comments and activity"]), 14, fg, "chrome", bold=True)
    y += 34
    notes = [(d[0], pick(rng, k, ACKS29, EN_ACKS29)),
             (d[2], pick(rng, k, ["@{n} 文案定稿了吗？"], ["@{n} is the wording final?"]).format(n=d[1])),
             (d[1], pick(rng, k, ["定了，在共享盘", "还差一句，今天给"], ["Yes, it's in the drive", "One line to go, today"]))]
    for name, text in notes[:rng.randrange(1, 4)]:
        dot(c, mx + 28, y, 28, rng, name)
        c.text(mx + 66, y, name, 12, fg, "meta", bold=True)
        c.text(mx + 66, y + 20, fit(c, text, 13, mw - 100), 13, fg, "meta")
        y += 56
    c.rect(mx, my + mh - 48, mw, 1, mix(panel, fg, 0.12))
    c.text(mx + 28, my + mh - 32, ui(rng, k, ["由 {n} 添加 · 12月15日 10:12"], ["Added by {n} · 15 Dec, 10:12"]).format(n=k["asker"]),
           12, grey, "sender")
    return c, k["truth"]


def bc_proposal_review(rng, scale, fonts):
    """A proposal under review in a document tool: its outline, the author and state at the top, the reviewers with
    their verdicts at the right, and the review thread where one reviewer, not the author, asks the design team for
    something the launch needs; the author answers others."""
    k = content29(rng)
    bg, panel, fg, grey = light_or_dark(rng, 0.35)
    rule = mix(panel, fg, 0.12)
    accent = rng.choice([(94, 106, 210), (0, 140, 120), (214, 90, 50)])
    c = Canvas(1300, 840, scale, bg, fonts)
    d, crowd = k["decoys"], k["crowd"]
    c.rect(0, 0, 220, c.h, panel)
    c.text(20, 20, ui(rng, k, ["目录"], ["Outline"]), 13, grey, "chrome", bold=True)
    for i, item in enumerate(ui(rng, k, [["背景", "目标", "方案", "排期", "风险", "上线计划"]],
                                [["Background", "Goals", "Approach", "Timeline", "Risks", "Launch plan"]])):
        c.text(28, 52 + i * 30, "%d. %s" % (i + 1, item), 13, fg, "chrome")
    x, w = 250, 700
    topic = pick(rng, k, ["会员积分体系改版方案", "客服工单分级方案", "新员工入职流程优化方案"],
                 ["Proposal: loyalty points rework", "Proposal: support ticket tiers", "Proposal: smoother onboarding"])
    c.text(x, 24, topic, 22, fg, "meta", bold=True)
    c.text(x, 62, ui(rng, k, ["作者 {n} · 更新于 12月15日"], ["Author {n} · updated 15 Dec"]).format(n=d[0]), 12, grey, "meta")
    chip(c, x, 88, ui(rng, k, ["评审中"], ["In review"]), 12, (255, 255, 255), accent, "chrome")
    c.rect(x, 128, w, 1, rule)
    c.text(x, 144, ui(rng, k, ["评审讨论 (%d)"], ["Review thread (%d)"]) % rng.randrange(6, 20), 15, fg, "chrome", bold=True)
    posts = [(d[1], pick(rng, k, ["第 3 节的成本估算偏乐观，建议补一个保守口径。", "排期里少了法务审核的时间。"],
                         ["The cost estimate in section 3 looks optimistic.", "Timeline has no room for legal review."]), "meta"),
             (d[0], pick(rng, k, ["@{n} 已补，见第 3.2 节。", "@{n} 加了一周缓冲。"], ["@{n} added in 3.2.", "@{n} added a week of slack."])
              .format(n=d[1]), "meta"),
             (k["asker"], pick(rng, k, ["整体同意。另外 @{n}：", "没问题。上线前还有一件事 @{n}："],
                                ["Approve overall. One more thing, @{n}: ", "LGTM. Before launch, @{n}: "]).format(n=d[4])
              + request_text2(rng, k, joined=rng.random() < 0.6), "body"),
             (d[2], pick(rng, k, ["同意，无补充。", "风险一节写得很清楚。"], ["Approve, nothing to add.", "Risks section reads well."]), "meta")]
    if rng.random() < 0.5:
        posts.insert(0, (crowd[0], pick(rng, k, CHATTER29, EN_CHATTER29), "meta"))
    y = 182
    stamps = ui(rng, k, [["12月14日 16:20", "12月14日 18:02", "昨天 11:37", "09:15", "10:48"]],
                [["14 Dec, 4:20 PM", "14 Dec, 6:02 PM", "Yesterday 11:37 AM", "9:15 AM", "10:48 AM"]])
    stamps = iter(stamps[5 - len(posts):])
    for name, text, role in posts:
        lines = wrap(c, text, 13, w - 60)
        if y + 40 + len(lines) * 21 > c.h - 20:
            break
        c.rect(x, y, w, 30 + len(lines) * 21 + 14, panel, radius=8)
        dot(c, x + 14, y + 12, 28, rng, name)
        c.text(x + 52, y + 12, name, 13, fg, "sender" if role == "body" else "meta", bold=True)
        tag = ui(rng, k, ["作者"], ["Author"]) if name == d[0] else ui(rng, k, ["评审人"], ["Reviewer"])
        chip(c, x + 58 + c.width(name, 13, True), y + 9, tag, 10, fg, mix(panel, accent, 0.2), "chrome")
        c.text_right(x + w - 14, y + 14, next(stamps), 11, grey, "time")
        lines_at(c, x + 52, y + 38, text, 13, fg, role, w - 60, 1.6)
        y += 30 + len(lines) * 21 + 26
    review_panel(rng, k, c, x + w + 24, panel, fg, grey)
    return c, k["truth"]


def review_panel(rng, k, c, px, panel, fg, grey):
    """The reviewers and where each stands."""
    d, crowd = k["decoys"], k["crowd"]
    pw = c.w - px - 20
    c.rect(px, 24, pw, 370, panel, radius=8)
    c.text(px + 18, 40, ui(rng, k, ["评审人"], ["Reviewers"]), 14, fg, "chrome", bold=True)
    verdicts = [(d[1], ui(rng, k, ["需修改"], ["Changes requested"]), (230, 150, 40)),
                (k["asker"], ui(rng, k, ["已通过"], ["Approved"]), (60, 170, 100)),
                (d[2], ui(rng, k, ["已通过"], ["Approved"]), (60, 170, 100)),
                (crowd[1], ui(rng, k, ["待评审"], ["Pending"]), grey), (crowd[2], ui(rng, k, ["待评审"], ["Pending"]), grey)]
    rng.shuffle(verdicts)
    for i, (who, verdict, colour) in enumerate(verdicts):
        yy = 78 + i * 40
        dot(c, px + 18, yy, 26, rng, who)
        c.text(px + 52, yy + 4, fit(c, who, 13, pw - 190), 13, fg, "meta")
        c.text_right(px + pw - 16, yy + 4, verdict, 12, colour, "chrome")
    c.text(px + 18, 300, ui(rng, k, ["抄送"], ["Also notified"]), 12, grey, "chrome")
    lines_at(c, px + 18, 324, names_line(k, [d[3], d[5], crowd[3]]), 12, fg, "meta", pw - 36)


def bc_cc_list(rng, scale, fonts):
    """A desktop mail client on a reply-all thread: folders, the message list with its senders, and the open message
    from the asker with long To and Cc lines (more folded behind a count), the request and a signature, and the
    earlier replies quoted under it, each with its own From and To."""
    k = content29(rng)
    bg, panel, fg, grey = light_or_dark(rng, 0.35)
    rule = mix(panel, fg, 0.12)
    accent = rng.choice([(0, 120, 212), (200, 60, 60), (20, 140, 110)])
    c = Canvas(1320, 860, scale, panel, fonts)
    d, crowd = k["decoys"], k["crowd"]
    subject = pick(rng, k, ["年终答谢活动物料清单", "新办公区开放日安排"], ["Year-end thank-you event: materials", "Open day at the new office"])
    re_ = ui(rng, k, ["答复: "], ["RE: "])
    c.rect(0, 0, 180, c.h, bg)
    folders = ui(rng, k, [["收件箱  %d", "已发送", "草稿", "归档", "垃圾邮件"]], [["Inbox  %d", "Sent", "Drafts", "Archive", "Junk"]])
    for i, f in enumerate(folders):
        c.text(20, 30 + i * 34, f.replace("%d", str(rng.randrange(3, 40))), 13, fg if i == 0 else grey, "chrome", bold=i == 0)
    lx, lw = 180, 330
    c.rect(lx, 0, 1, c.h, rule)
    rows = [(crowd[0], pick(rng, k, ["十二月考勤确认"], ["December timesheets"])), (k["asker"], re_ * 2 + subject),
            (crowd[1], pick(rng, k, ["会议纪要"], ["Minutes from Monday"])), (crowd[2], pick(rng, k, ["采购申请已批"], ["PO approved"])),
            (d[5], pick(rng, k, ["下周出差安排"], ["Travel next week"])),
            (crowd[3], pick(rng, k, ["IT 维护通知"], ["IT maintenance tonight"])),
            (crowd[4], pick(rng, k, ["答复: 工位调整"], ["RE: Desk moves"])),
            (crowd[5], pick(rng, k, ["体检预约提醒"], ["Health check booking"])),
            (crowd[6], pick(rng, k, ["转发: 季度培训"], ["FW: Quarterly training"])),
            (d[2], pick(rng, k, ["合同盖章"], ["Contract stamp"]))]
    for i, (who, subj) in enumerate(rows):
        y = 20 + i * 78
        if i == 1:
            c.rect(lx + 1, y - 10, lw - 1, 78, mix(panel, accent, 0.15))
        c.text(lx + 18, y, fit(c, who, 13, lw - 100), 13, fg, "meta", bold=True)
        stamp = "10:%02d" % (41 - i * 7) if i < 5 else ui(rng, k, ["昨天"], ["Yesterday"])
        c.text_right(lx + lw - 14, y + 1, stamp, 11, grey, "time")
        c.text(lx + 18, y + 24, fit(c, subj, 12, lw - 36), 12, grey, "meta")
    c.rect(lx + lw, 0, 1, c.h, rule)
    cc_message(rng, k, c, lx + lw + 28, re_ * 2 + subject, fg, grey, rule)
    return c, k["truth"]


def cc_message(rng, k, c, x, subject, fg, grey, rule):
    """The open message: header lines, body with signature, then the quoted replies under a rule."""
    d, crowd = k["decoys"], k["crowd"]
    w = c.w - x - 28
    c.text(x, 22, fit(c, subject, 18, w), 18, fg, "meta", bold=True)
    dot(c, x, 60, 40, rng, k["asker"])
    c.text(x + 52, 60, k["asker"], 14, fg, "sender", bold=True)
    c.text_right(x + w, 62, ui(rng, k, ["2026/12/16 周三 10:34"], ["Wed 16/12/2026 10:34"]), 11, grey, "time")
    to = [d[0], d[1], d[2]] + crowd[4:8]
    cc = [d[3], d[4], crowd[8], crowd[9]]
    c.text(x + 52, 84, fit(c, ui(rng, k, ["收件人："], ["To: "]) + names_line(k, to), 12, w - 52), 12, grey, "meta")
    c.text(x + 52, 104, fit(c, ui(rng, k, ["抄送："], ["Cc: "]) + names_line(k, cc) + ui(rng, k, [" 等 %d 人"], [" +%d more"])
                        % rng.randrange(4, 20), 12, w - 52), 12, grey, "meta")
    y = 148
    greet = pick(rng, k, ["各位好，", "Hi 各位，"], ["Hi all,", "Hello everyone,"])
    c.text(x, y, greet, 14, fg, "meta")
    y = lines_at(c, x, y + 30, request_text2(rng, k, joined=rng.random() < 0.5), 14, fg, "body", w, 1.6) + 16
    c.text(x, y, pick(rng, k, ["谢谢！"], ["Thanks,", "Many thanks,"]), 14, fg, "meta")
    c.text(x, y + 26, k["asker"], 14, fg, "sender")
    c.text(x, y + 50, pick(rng, k, *DEPTS29), 12, grey, "meta")
    y += 90
    quoted = [(d[1], [d[0]] + crowd[4:6], "18:3", pick(rng, k, ["我们这边没有问题。", "收到，财务这边已备案。"],
                                                       ["Nothing from us.", "Noted, finance has it logged."])),
              (d[0], [d[1], d[2], k["asker"]], "17:1", pick(rng, k, ["礼品和场地已定，剩下宣传物料这块请大家补充。", "开放日流程附后，请各部门确认对接人。"],
                                                           ["Gifts and venue are sorted; shout if anything else is needed.",
                                                            "Running order attached, please confirm your team's contact."]))]
    for sender, recipients, hour, text in quoted[:rng.randrange(1, 3)]:
        if y + 120 > c.h:
            break
        c.rect(x, y, w, 1, rule)
        head = ui(rng, k, ["发件人：{f}\n收件人：{t}\n发送时间：2026年12月15日 {h}{m}"], ["From: {f}\nTo: {t}\nSent: 15 December 2026 {h}{m}"])
        for i, line in enumerate(head.format(f=sender, t=names_line(k, recipients), h=hour, m=rng.randrange(10)).split("\n")):
            c.text(x, y + 12 + i * 20, fit(c, line, 12, w), 12, grey, "meta")
        y = lines_at(c, x, y + 80, text, 13, grey, "meta", w, 1.6) + 18


LOOKS29 = {name[3:]: f for name, f in globals().items() if name.startswith("bc_")}


if __name__ == "__main__":
    novel.main_of(LOOKS29, "novel29.")
