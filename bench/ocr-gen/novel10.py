#!/usr/bin/python3 -B
"""A tenth group of screens in looks none of the other renderers draws (a
team's weekly digest mail listing items of which one is a request to the
design team, a tablet in split view with a group chat where a mini-program
card is shared, a content system's article editor with its editorial notes,
a meeting's transcript with speakers and a summary, a school's or a
neighbourhood's group chat where a parent or a resident asks for a poster, a
recruiting system's job page where the recruiter asks for a hiring poster, a
freelance marketplace's job post with the client's card and the proposals,
a support ticket's history as a timeline of what each person did), with
names, deliverables, asks, sizes, deadlines, labels and chatter of their own.

These looks and this vocabulary train no model but the requester's and the size and
deadline one, and those only up to its last trained group
(gen.novel_trainable); a later group's score is a check of how far the engine
reads screens it was not fitted to.

  /usr/bin/python3 -B novel10.py --out DIR [--seed novel10] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel10.<look>", held out), so score.py reads the set
unchanged.
"""

import gen
import novel
from draw import Canvas
from novel import bubble, chip, dot, lines_at, mix, pick, request_text2, wrap
from novel5 import fit, ui

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

SURNAMES10 = "施倪葛詹洪尤裘娄盛郎刁厉艾鱼容耿满巩辛饶沙丰巢关游竺权"
COMMON10 = "叶程魏丁任姚卢姜崔钟谭陆"
COMPOUND10 = ["司马", "闻人", "赫连", "钟离", "轩辕", "左丘"]
GIVEN10 = ["沁雪", "牧之", "瑾瑜", "铭远", "素云", "海棠", "长庚", "书韵", "若楠", "予墨", "思源", "凤霞", "红英", "立夏",
           "兆丰", "晏如", "澄", "灏", "筱雨", "小禾", "振声", "秀兰", "昭", "梓潼", "慕言", "雁南", "月华", "荔"]
EN_FIRST10 = ["Bertram", "Cressida", "Eamon", "Fenella", "Hamish", "Jolene", "Leopold", "Mireille", "Nikolai", "Perpetua",
              "Rosalind", "Torvald", "Thaddeus", "Ulrika", "Winifred", "Ximena", "Yannick", "Zsofia", "Alaric", "Bronwen"]
EN_LAST10 = ["Abernathy", "Bosworth", "Chidozie", "Drummond", "Eklund", "Farquhar", "Gutierrez", "Hargreaves", "Iwasaki",
             "Jovanovic", "Kristensen", "Lockhart", "Mbeki", "Ngata"]
PINYIN10 = ["Ye Qinxue", "Jiang Muzhi", "Lu Jinyu", "Cheng Mingyuan", "Yao Shuyun", "Zhong Ruonan"]

DELIVERABLES10 = [("专栏题图", "题图"), ("跨年抽奖券", "抽奖券"), ("运动会奖状模板", "奖状"), ("读书月书签", "书签"),
                  ("报价单页眉", "页眉"), ("年会节目单", "节目单"), ("感谢锦旗图案", "锦旗"), ("线上课程结业证书", "结业证书")]
EN_DELIVERABLES10 = [("article header illustration", "header illustration"), ("newsletter masthead", "masthead"),
                     ("certificate of completion", "completion"), ("raffle ticket design", "raffle"),
                     ("bookmark for reading week", "bookmark"), ("festival wristband artwork", "wristband")]
# what a parent or a resident asks for
LOCAL10 = [("义卖活动海报", "义卖"), ("元宵灯谜会海报", "灯谜"), ("冬令营报名海报", "冬令营"), ("跳蚤市场传单", "跳蚤市场"),
           ("停水通知海报", "停水")]
EN_LOCAL10 = [("jumble sale poster", "jumble sale"), ("carol concert flyer", "carol concert"),
              ("street party poster", "street party"), ("lost cat poster", "lost cat")]
# what a recruiter asks for
HIRING10 = [("岗位招募海报", "招募海报"), ("岗位JD海报", "JD"), ("校园宣讲会立牌", "立牌"), ("内推奖励海报", "内推")]
EN_HIRING10 = [("hiring poster", "hiring poster"), ("careers page hero image", "careers"), ("job fair pull-up stand", "pull-up stand"),
               ("referral bonus flyer", "referral")]
ASKS10 = ["有空的话帮忙画一张{d}吧", "麻烦设计部支援一个{d}", "想委托你们做{d}", "谁能帮忙弄个{d}呀", "劳驾出一版{d}",
          "我们这边急需{d}", "拜托帮忙设计个{d}"]
EN_ASKS10 = ["Could the design team put together a {d}?", "Any chance someone could mock up a {d}?", "We're in need of a {d}",
             "Wondering if you could knock together a {d}", "Requesting design support: {d}",
             "Would you be able to produce a {d} for us?"]
SIZES10 = [("828×1792", "828×1792"), ("42×57cm", "42cm×57cm"), ("大16开", "大16开"), ("宽3.6米×高2.4米", "3.6m×2.4m"),
           ("1284*1712", "1284×1712"), ("A4 横向", "A4"), ("90×240厘米", "90cm×240cm"), ("正方形 1500px", "1500×1500"),
           ("50mm×180mm", "50mm×180mm"), ("1920×600像素", "1920×600")]
EN_SIZES10 = [("828 x 1792", "828×1792"), ("42 x 57 cm", "42cm×57cm"), ("A4 landscape", "A4"), ("1500px square", "1500×1500"),
              ("3.6m wide, 2.4m tall", "3.6m×2.4m"), ("50 x 180 mm", "50mm×180mm"), ("1920 x 600 px", "1920×600")]
SIZE_FORMS10 = ["完成尺寸：{s}", "做{s}大小的", "幅面：{s}", "{s}就够", "尺寸就照{s}"]
EN_SIZE_FORMS10 = ["finished size {s}", "format {s}", "{s} if you can", "trim size {s}"]
DEADLINES10 = [("下周五放学前", "下周五放学前"), ("12月27日晚上", "12月27日"), ("周三中午", "周三中午"), ("小年前", "小年"),
               ("下下周三", "下下周三"), ("本周六上午", "周六上午"), ("五个工作日内", "五个工作日"), ("1月5日之前", "1月5日")]
EN_DEADLINES10 = [("by Tuesday lunchtime", "Tuesday lunchtime"), ("before Dec 21", "Dec 21"), ("by the 9th of January", "9th of January"),
                  ("by close of play on the 30th", "30th"), ("within three working days", "three working days"),
                  ("before the half-term break", "half-term")]
DEADLINE_FORMS10 = ["{t}要贴出去", "最晚{t}", "{t}就得用上", "盼{t}交稿", "{t}能好吗"]
EN_DEADLINE_FORMS10 = ["{t}, if at all possible", "needed back {t}", "{t} would be ideal", "hoping for it {t}"]
CHATTER10 = ["周四上午电梯检修", "失物招领：一把蓝色雨伞", "班费收齐了，谢谢大家", "今晚八点前交回执", "楼下超市今天打折"]
EN_CHATTER10 = ["Lost: a blue lunchbox, anyone?", "Bins go out Tuesday night", "Thanks for the cakes today!",
                "Reminder: pick-up is 3:15 tomorrow"]
ACKS10 = ["我来，晚上给你初稿", "没问题，先给我文字内容", "好滴，尺寸我记下了", "行，排在明天"]
EN_ACKS10 = ["Can do, send the copy", "Yep, leave it with me tonight", "Sure thing, drafts by tomorrow", "Happy to help"]


def person10(rng, english=False):
    r = rng.random()
    if english and r < 0.75 or not english and r < 0.08:
        first = rng.choice(EN_FIRST10)
        return first + (" " + rng.choice(EN_LAST10) if rng.random() < 0.6 else "")
    if r < 0.18:  # pinyin, or an English first name with a Chinese surname
        return rng.choice(PINYIN10) if rng.random() < 0.5 else rng.choice(EN_FIRST10) + " " + rng.choice(COMMON10)
    if r < 0.26:
        return rng.choice(COMPOUND10) + rng.choice(GIVEN10)
    surname = rng.choice(COMMON10) if rng.random() < 0.45 else rng.choice(SURNAMES10)
    return surname + rng.choice(GIVEN10)


def mend10(form, deadline_text):
    """Phrasings as people write them: no "最晚" before a span."""
    if form == "最晚{t}" and deadline_text.endswith("内"):
        return "{t}能好吗"
    return form


WORDS10 = dict(person=person10, deliverables=(DELIVERABLES10, EN_DELIVERABLES10), asks=(ASKS10, EN_ASKS10),
               sizes=(SIZES10, EN_SIZES10), deadlines=(DEADLINES10, EN_DEADLINES10),
               size_forms=(SIZE_FORMS10, EN_SIZE_FORMS10), deadline_forms=(DEADLINE_FORMS10, EN_DEADLINE_FORMS10), mend=mend10)


def content10(rng, no_size=0.12, no_deadline=0.1, deliverables=None):
    """content() in this group's words, with a look's own deliverables where given. About one Chinese screen in six
    is mixed: the software's own labels in English, English names among the Chinese ones."""
    words = dict(WORDS10, deliverables=deliverables) if deliverables else WORDS10
    k = novel.content_in(rng, words, no_size, no_deadline)
    novel.mix_ui(rng, k, EN_FIRST10, EN_LAST10, (2, 5))
    return k


def when10(rng, k):
    return ui(rng, k, ["刚刚", "8分钟前", "11:26", "昨天 20:14"], ["just now", "8 min ago", "11:26 AM", "Yesterday"])


def cap(text):
    return text[:1].upper() + text[1:]


# ---------------------------------------------------------------- looks

def x_digest_mail(rng, scale, fonts):
    """A team's weekly digest mail opened in a web mail client: sent by the digest's editor, a coloured masthead, then
    items each with a heading, a short text and who posted it; one item is a request to the design team."""
    k = content10(rng)
    c = Canvas(1120, 860, scale, (246, 246, 246), fonts)
    fg, grey, line = (34, 34, 34), (112, 112, 112), (224, 224, 224)
    accent = rng.choice([(32, 88, 160), (170, 60, 40), (30, 120, 96), (96, 70, 160)])
    d = k["decoys"]
    editor = d[0]
    c.rect(0, 0, c.w, 52, (255, 255, 255))
    c.text(24, 16, ui(rng, k, ["收件箱 (38)", "邮件 · 收件箱"], ["Inbox (38)", "Mail · Inbox"]), 14, fg, "chrome", bold=True)
    c.text_right(c.w - 24, 18, ui(rng, k, ["回复   转发   归档   删除"], ["Reply   Forward   Archive   Delete"]), 13, grey, "chrome")
    c.rect(0, 52, c.w, 1, line)
    issue = rng.randrange(20, 60)
    subj = ui(rng, k, ["设计中心周报 · 第%d期", "本周通讯（第%d期）"], ["The Weekly Wrap, no. %d", "Studio digest #%d"]) % issue
    c.text(40, 70, subj, 20, fg, "meta", bold=True)
    dot(c, 40, 108, 36, rng, editor)
    c.text(88, 108, ui(rng, k, ["{n} <weekly@hollowpine.cn>"], ["{n} <digest@hollowpine.co>"]).format(n=editor), 13, fg, "meta",
           bold=True)
    c.text(88, 128, ui(rng, k, ["发给 全体同事"], ["to All staff"]), 12, grey, "meta")
    c.text_right(c.w - 40, 110, ui(rng, k, ["周一 08:30"], ["Mon 8:30 AM"]), 12, grey, "time")
    x, w = 160, 800
    c.rect(x, 162, w, c.h - 162, (255, 255, 255))
    c.rect(x, 162, w, 86, accent)
    c.text(x + 32, 180, ui(rng, k, ["一周速览"], ["THE WEEKLY WRAP"]), 24, (255, 255, 255), "chrome", bold=True)
    c.text(x + 32, 218, ui(rng, k, ["第%d期 · 本周要点、请求和好消息"], ["No. %d · news, asks and shout-outs"]) % issue, 13,
           (230, 236, 245), "chrome")
    news = pick(rng, k, [("公告：新版报销系统上线", "请大家在周五前完成账号激活，有问题找行政。"),
                         ("公告：年会报名开始", "节目报名截至本周三，每个部门至少出一个节目。")],
                [("News: new expenses tool goes live", "Activate your account by Friday; ask the office if stuck."),
                 ("News: party sign-ups are open", "Put your name on the sheet by Wednesday; plus-ones welcome.")])
    items = [(news[0], news[1], d[1], "meta"),
             (pick(rng, k, ["欢迎新同事"], ["Welcome aboard"]),
              pick(rng, k, ["{n} 本周加入财务部，工位在三楼东侧。"], ["{n} joins the finance team this week; say hello on floor 3."])
              .format(n=d[5]), d[4], "meta"),
             (pick(rng, k, ["设计求助", "求助设计组"], ["Request for the design team", "Ask: design"]),
              request_text2(rng, k, joined=rng.random() < 0.6), k["asker"], "body"),
             (pick(rng, k, ["点赞", "本周之星"], ["Shout-out", "Kudos"]),
              pick(rng, k, ["感谢{n}连夜修好了官网的表单。"], ["Thanks to {n} for fixing the site form overnight."]).format(n=d[3]),
              d[2], "meta")]
    rng.shuffle(items)
    byline = pick(rng, k, ["供稿：{n}", "（{n} 供稿）"], ["Sent in by {n}", "Item from: {n}"])
    y = 272
    for head, text, who, role in items:
        c.text(x + 32, y, head, 16, accent, "meta", bold=True)
        y = lines_at(c, x + 32, y + 30, text, 14, fg, role, w - 64, 1.65) + 2
        by = byline.format(n=who)
        if who == k["asker"] and rng.random() < 0.5:
            by += pick(rng, k, ["（{t}）"], [", {t}"]).format(t=pick(rng, k, ["门店运营部", "人事行政部"], ["Events team", "People team"]))
        c.text(x + 32, y + 2, by, 12, grey, "sender" if who == k["asker"] else "meta")
        y += 30
        c.rect(x + 32, y, w - 64, 1, line)
        y += 22
    foot = ui(rng, k, ["本期编辑：{n}  ·  想上周报？周四前回复本邮件  ·  退订"],
              ["Edited by {n}  ·  Reply by Thursday to be included  ·  Unsubscribe"]).format(n=editor)
    c.text(x + 32, y + 6, foot, 11, grey, "meta")
    return c, k["truth"]


def x_split_share(rng, scale, fonts):
    """A tablet in split view: a browser on the left, a work group chat on the right where the asker shares a
    mini-program card of the request form and adds the details in messages; names over the bubbles."""
    k = content10(rng)
    dark = rng.random() < 0.3
    bg, pane, fg, grey = ((18, 18, 20), (30, 30, 33), (232, 232, 234), (140, 140, 146)) if dark else \
        ((236, 236, 238), (255, 255, 255), (24, 24, 26), (128, 128, 132))
    theirs, mine = ((44, 44, 48), (36, 120, 80)) if dark else ((255, 255, 255), (158, 234, 106))
    c = Canvas(1280, 860, scale, (0, 0, 0), fonts)
    c.text(24, 6, rng.choice(["9:41", "14:08", "16:52"]), 12, (255, 255, 255), "chrome", bold=True)
    c.text_right(c.w - 24, 6, "Wi-Fi  %d%%" % rng.randrange(30, 99), 12, (255, 255, 255), "chrome")
    lw = 540
    # the browser on the left
    c.rect(0, 26, lw, c.h - 26, (250, 250, 250), radius=12)
    c.rect(16, 40, lw - 32, 34, (232, 232, 236), radius=10)
    c.text(34, 48, rng.choice(["pinboard.example/moodboards", "colorhunt.example/palettes"]), 13, (90, 90, 96), "chrome")
    caps = rng.sample(["Winter market", "Paper cut florals", "Retro type", "Night bazaar", "Soft gradients", "Risograph",
                       "Hand lettering", "Festive greens"], 6)
    for i in range(6):
        c.rect(16 + (i % 2) * 258, 92 + (i // 2) * 250, 248, 206, rng.choice(gen.AVATARS), radius=8)
        c.text(20 + (i % 2) * 258, 304 + (i // 2) * 250, caps[i], 13, (60, 60, 66), "chrome")
    c.rect(lw + 6, c.h / 2 - 30, 4, 60, (120, 120, 120), radius=2)
    # the chat on the right
    x0 = lw + 16
    cw = c.w - x0
    c.rect(x0, 26, cw, c.h - 26, bg, radius=12)
    c.rect(x0, 26, cw, 56, pane, radius=12)
    title = pick(rng, k, ["活动筹备组（%d）", "门店陈列物料群（%d）"], ["Spring launch crew (%d)", "Events & comms (%d)"]) % rng.randrange(5, 30)
    c.text(x0 + (cw - c.width(title, 16, True)) / 2, 42, title, 16, fg, "title", bold=True)
    c.text(x0 + 16, 42, "<", 18, fg, "chrome")
    c.text_right(c.w - 18, 42, "···", 16, fg, "chrome")
    d = k["decoys"]
    y = 100
    stamp = when10(rng, k)
    c.text(x0 + (cw - c.width(stamp, 11)) / 2, y, stamp, 11, grey, "time")
    y += 24

    def who(name, yy):
        dot(c, x0 + 14, yy, 36, rng, name)
        c.text(x0 + 58, yy, name, 11, grey, "sender")
        return yy + 16

    earlier = rng.sample(pick(rng, k, [["样品明天到公司", "场地平面图我传到群文件了", "周五下午彩排别忘了", "横幅的字我再核对一遍"]],
                              [["Samples land tomorrow", "Floor plan is in the files tab", "Rehearsal Friday 2pm, don't forget",
                                "I'll double-check the banner wording"]]), 2)
    for name, text in zip((d[1], d[3]), earlier[:rng.randrange(1, 3)]):
        y = who(name, y)
        y = bubble(c, x0 + 56, y, text, 14, 420, fg, theirs, "body") + 14
    y = who(k["asker"], y)
    cy = y
    c.rect(x0 + 56, cy, 300, 210, theirs, radius=8)
    c.circle(x0 + 68, cy + 12, 18, rng.choice(gen.AVATARS))
    c.text(x0 + 92, cy + 12, ui(rng, k, ["设计需求登记", "物料申请"], ["Request Desk", "Brief Box"]), 12, grey, "chrome")
    c.text(x0 + 68, cy + 38, fit(c, cap(k["deliverable"]), 15, 276), 15, fg, "meta", bold=True)
    c.rect(x0 + 68, cy + 66, 276, 108, mix(theirs, (120, 160, 210), 0.5), radius=4)
    c.text(x0 + 80, cy + 110, ui(rng, k, ["点击填写 / 查看详情"], ["Tap to view the brief"]), 12, (255, 255, 255), "chrome")
    c.rect(x0 + 68, cy + 182, 276, 1, mix(theirs, fg, 0.12))
    c.text(x0 + 68, cy + 188, ui(rng, k, ["小程序"], ["Mini program"]), 10, grey, "chrome")
    y = cy + 222
    parts = [p for p in (k["ask"], k["size"], k["deadline"]) if p]
    if rng.random() < 0.5:
        parts = ["@%s %s" % (d[0], parts[0])] + parts[1:]
    for p in parts:
        y = bubble(c, x0 + 56, y, cap(p), 14, 420, fg, theirs, "body") + 8
    y += 8
    y = who(d[0], y)
    y = bubble(c, x0 + 56, y, pick(rng, k, ACKS10, EN_ACKS10), 14, 420, fg, theirs, "body") + 14
    if y < c.h - 130:
        bubble(c, 0, y, pick(rng, k, ["收到", "辛苦啦"], ["Thanks!", "Great"]), 14, 300, (20, 20, 20), mine, "own", right=c.w - 16)
    c.rect(x0, c.h - 58, cw, 58, pane)
    c.rect(x0 + 50, c.h - 48, cw - 120, 36, mix(pane, fg, 0.06), radius=6)
    return c, k["truth"]


def x_cms_editor(rng, scale, fonts):
    """A content system's article editor: the draft with its author's byline in the middle, a side panel with the
    article's settings (status, author, editor, section) and editorial notes, one of them asking design for art."""
    k = content10(rng)
    _, th = gen.theme(rng)
    c = Canvas(1280, 820, scale, th["bg"], fonts)
    d = k["decoys"]
    author, editor = d[0], d[1]
    c.rect(0, 0, c.w, 50, th["side"])
    c.text(20, 15, ui(rng, k, ["内容管理 · 文章 / 编辑", "稿件中心"], ["Newsroom CMS · Articles / Edit", "Stories / Edit"]), 14,
           th["side_text"], "chrome", bold=True)
    c.text_right(c.w - 20, 16, ui(rng, k, ["预览    保存草稿    提交审核"], ["Preview    Save draft    Submit"]), 13, th["side_text"],
                 "chrome")
    ex, ew = 40, 780
    c.rect(ex, 70, ew, c.h - 70, th["panel"])
    headline = pick(rng, k, ["城市书房夜读计划启动", "这家老字号为何排起长队"], ["Why the corner bakery still has a queue",
                                                                    "Inside the city's night library"])
    c.text(ex + 40, 100, headline, 26, th["text"], "meta", bold=True)
    c.text(ex + 40, 146, ui(rng, k, ["作者：{n}  ·  字数 1,284"], ["By {n}  ·  1,284 words"]).format(n=author), 13, th["grey"], "meta")
    c.rect(ex + 40, 180, ew - 80, 150, mix(th["panel"], th["text"], 0.07), radius=4)
    c.text(ex + 60, 244, ui(rng, k, ["[ 头图待补 ]"], ["[ Header image missing ]"]), 14, th["grey"], "chrome")
    body = pick(rng, k, [["清晨六点半，店门口已经站了十几个人。老板说，配方三十年没改过，改的只是排队的人。",
                          "排在最前面的是一位退休的中学老师，她每周来两次，只买一样东西。",
                          "“我们不做分店，”老板一边擦柜台一边说，“人手就这么多。”"],
                         ["每周五晚，图书馆的灯比平时多亮三个小时，来的人比想象中年轻。",
                          "三楼的自习区最先坐满，不少人是下班后直接过来的。",
                          "馆长说，夜读计划试行三个月，借阅量涨了近四成。"]],
                [["By half past six there are already a dozen people outside. The recipe has not changed in thirty years.",
                  "First in line is a retired teacher who comes twice a week and buys one thing.",
                  "\"We don't do branches,\" the owner says, wiping the counter. \"There's only so many of us.\""],
                 ["On Friday nights the library stays open three hours later, and the readers are younger than you'd think.",
                  "The study tables on the third floor fill first, many straight from work.",
                  "Loans are up almost forty percent since the late opening began, the head librarian says."]])
    y = 356
    for para in body:
        y = lines_at(c, ex + 40, y, para, 15, th["text"], "meta", ew - 80, 1.8) + 14
    lines_at(c, ex + 40, y, pick(rng, k, ["（正文待续）"], ["(copy continues)"]), 15, th["grey"], "meta", ew - 80)
    sx = ex + ew + 20
    sw = c.w - sx - 20
    c.rect(sx, 70, sw, c.h - 70, th["panel"])
    tabs = ui(rng, k, [["设置", "备注", "版本"]], [["Settings", "Notes", "History"]])
    c.text(sx + 16, 84, tabs[0], 13, th["grey"], "chrome")
    c.text(sx + 90, 84, tabs[1], 13, th["accent"], "chrome", bold=True)
    c.rect(sx + 90, 106, c.width(tabs[1], 13, True), 2, th["accent"])
    c.text(sx + 170, 84, tabs[2], 13, th["grey"], "chrome")
    y = 124
    fields = [(ui(rng, k, ["状态"], ["Status"]), ui(rng, k, ["待审", "编辑中"], ["Awaiting edit", "Draft"])),
              (ui(rng, k, ["责任编辑"], ["Editor"]), editor), (ui(rng, k, ["栏目"], ["Section"]), ui(rng, k, ["城市", "生活"], ["City", "Life"]))]
    for label, val in fields:
        c.text(sx + 16, y, label, 12, th["grey"], "chrome")
        c.text(sx + 100, y, val, 13, th["text"], "meta")
        y += 26
    c.rect(sx + 16, y + 4, sw - 32, 1, th["rule"])
    y += 20
    notes = [(editor, pick(rng, k, ["第二段引语需要核实出处", "标题再短一点"], ["Check the quote in para 2", "Headline needs to be shorter"]), "meta"),
             (k["asker"], request_text2(rng, k, joined=rng.random() < 0.6), "body")]
    if rng.random() < 0.5:
        notes.reverse()
    times = ui(rng, k, [["昨天 18:40", "今天 09:12"]], [["Yesterday 6:40 PM", "Today 9:12 AM"]])
    for (who, text, role), stamp in zip(notes, times):
        dot(c, sx + 16, y, 28, rng, who)
        c.text(sx + 52, y, who, 13, th["text"], "sender" if who == k["asker"] else "meta", bold=True)
        c.text(sx + 52, y + 18, stamp, 11, th["grey"], "time")
        y = lines_at(c, sx + 16, y + 40, text, 13, th["text"], role, sw - 32, 1.55) + 12
    reply = ui(rng, k, ["{n} 回复："], ["{n} replied:"]).format(n=d[3])
    c.text(sx + 52, y, reply, 12, th["grey"], "meta")
    y = lines_at(c, sx + 52, y + 20, pick(rng, k, ACKS10, EN_ACKS10), 13, th["text"], "meta", sw - 70) + 16
    c.rect(sx + 16, c.h - 60, sw - 32, 40, th["bg"], radius=6, outline=th["rule"])
    c.text(sx + 28, c.h - 49, ui(rng, k, ["添加备注，@提及同事"], ["Add a note, @mention someone"]), 12, th["grey"], "chrome")
    return c, k["truth"]


def x_transcript(rng, scale, fonts):
    """A meeting's transcript in a note-taking app: title, date and attendees, then paragraphs under their speaker and
    time into the meeting; the asker's turn holds the request, others talk around it; a summary with action items."""
    k = content10(rng)
    c = Canvas(1240, 760, scale, (255, 255, 255), fonts)
    fg, grey, line = (30, 32, 36), (118, 120, 128), (228, 230, 234)
    accent = rng.choice([(98, 76, 230), (0, 128, 160), (220, 90, 40)])
    d = k["decoys"]
    c.rect(0, 0, 230, c.h, (246, 246, 249))
    c.text(24, 24, ui(rng, k, ["会议纪要"], ["Meeting recaps"]), 16, fg, "chrome", bold=True)
    for i, n in enumerate(ui(rng, k, [["全部纪要", "我参与的", "共享给我", "回收站"]], [["All recaps", "My meetings", "Shared", "Trash"]])):
        c.text(24, 70 + i * 34, n, 13, accent if i == 1 else fg, "chrome", bold=i == 1)
    x = 260
    title = pick(rng, k, ["周例会：年末活动", "市场部周会"], ["Weekly sync: year-end events", "Marketing weekly"])
    c.text(x, 26, title, 22, fg, "meta", bold=True)
    people = [k["asker"]] + d[:4]
    rng.shuffle(people)
    c.text(x, 64, ui(rng, k, ["12月15日 10:00  ·  42分钟  ·  参会人：{p}"], ["Dec 15, 10:00 AM  ·  42 min  ·  {p}"])
           .format(p=("、" if not k["ui_en"] else ", ").join(people)), 12, grey, "meta")
    tabs = ui(rng, k, [["转写", "摘要"]], [["Transcript", "Summary"]])
    c.text(x, 100, tabs[0], 14, accent, "chrome", bold=True)
    c.rect(x, 122, c.width(tabs[0], 14, True), 2, accent)
    c.text(x + 90, 100, tabs[1], 14, grey, "chrome")
    c.rect(x, 124, 620, 1, line)
    t = rng.randrange(3 * 60, 20 * 60)
    spoken = request_text2(rng, k)
    if k["english"] and not spoken.startswith("I"):
        spoken = spoken[0].lower() + spoken[1:]
    turns = [(d[3], pick(rng, k, ["上周的数据我贴在群里了，大家会后看一下。"], ["Last week's numbers are in the channel, have a look after."])),
             (d[0], pick(rng, k, ["好，那场地这边基本定了，下面说物料。", "预算上周已经批下来了。"],
                         ["OK, the venue is settled, let's move on to materials.", "Budget was signed off last week."])),
             (k["asker"], pick(rng, k, ["嗯，我这边有一个事，", "对了，"], ["Yes, one thing from me: ", "Right, so "]) + spoken),
             (d[1], pick(rng, k, ["那文案谁来出？", "可以，我会后拉个群。"], ["Who's writing the copy?", "Fine, I'll set up a thread after."])),
             (d[2], pick(rng, k, ["我这边没问题。", "下周我请假两天，大家注意一下。"], ["Nothing from me.", "I'm off two days next week, heads up."])),
             (d[0], pick(rng, k, ["好，今天就到这，散会。"], ["Great, let's wrap there. Thanks all."]))]
    y = 144
    for who, text in turns:
        t += rng.randrange(20, 140)
        dot(c, x, y, 30, rng, who)
        c.text(x + 42, y + 6, who, 13, fg, "sender", bold=True)
        c.text(x + 52 + c.width(who, 13, True), y + 7, "%02d:%02d:%02d" % (t // 3600, t // 60 % 60, t % 60), 11, grey, "time")
        y = lines_at(c, x + 42, y + 34, text, 14, fg, "body" if who == k["asker"] else "meta", 580, 1.7) + 18
    sx = 910
    c.rect(sx, 90, c.w - sx - 24, 380, (248, 247, 255), radius=10)
    c.text(sx + 18, 108, ui(rng, k, ["智能摘要"], ["AI summary"]), 14, accent, "chrome", bold=True)
    c.text(sx + 18, 140, ui(rng, k, ["待办事项"], ["Follow-ups"]), 13, fg, "chrome", bold=True)
    todo = [ui(rng, k, ["{n}：确认场地合同"], ["{n}: confirm the venue contract"]).format(n=d[0]),
            ui(rng, k, ["{n}：跟进设计物料"], ["{n}: follow up on design"]).format(n=d[3]),
            ui(rng, k, ["{n}：整理嘉宾名单"], ["{n}: guest list"]).format(n=d[1])]
    yy = 168
    for item in todo:
        yy = lines_at(c, sx + 18, yy, item, 12, fg, "meta", c.w - sx - 60, 1.5) + 8
    c.text(sx + 18, 440, ui(rng, k, ["由 AI 生成，请核对"], ["Generated, may contain mistakes"]), 11, grey, "chrome")
    return c, k["truth"]


def x_parent_group(rng, scale, fonts):
    """A class's parents' group or a housing estate's residents' group on a phone: an announcement pinned by the
    teacher or the property office, chatter, and a parent or resident asking the group's designer (by @) for a poster;
    residents show their flat before their name."""
    k = content10(rng, deliverables=(LOCAL10, EN_LOCAL10))
    school = rng.random() < 0.5
    _, th = gen.theme(rng)
    c = Canvas(390, 844, scale, th["bg"], fonts)
    gen.status_bar(c, th, rng)
    title = (pick(rng, k, ["三年级(2)班家长群（%d）", "幼儿园大一班（%d）"], ["Year 4 Parents (%d)", "Oak Class families (%d)"]) if school else
             pick(rng, k, ["枫林苑二期业主群（%d）", "锦湖小区3栋（%d）"], ["Elm Court Residents (%d)", "Mill Lane neighbours (%d)"]))
    gen.title_bar(c, th, rng, 28, title % rng.randrange(24, 400))
    d = k["decoys"]
    flats = ["%d-%d0%d" % (rng.randrange(1, 9), rng.randrange(3, 18), rng.randrange(1, 4)) for _ in range(6)]
    doors = rng.sample(range(2, 90), 6)

    def shown(i, name):
        if school:
            return name
        return "%s %s" % (flats[i], name) if not k["english"] else "%s (No. %d)" % (name, doors[i])

    y = 80
    head = pick(rng, k, ["群公告", "置顶"], ["Pinned", "Announcement"])
    notice = (pick(rng, k, ["周五下午家长会，请准时参加。"], ["Parents' evening is Thursday 6pm."]) if school else
              pick(rng, k, ["本周六上午消杀，请关好窗户。"], ["Gritting lorry comes round on Sunday."]))
    c.rect(10, y, c.w - 20, 58, th["panel"], radius=6)
    c.text(20, y + 8, "%s · %s" % (head, d[0]), 12, th["grey"], "meta")
    c.text(20, y + 30, fit(c, notice, 13, c.w - 50), 13, th["text"], "meta")
    y += 74

    def face(name, yy):  # one person keeps one avatar
        c.rect(10, yy, 36, 36, gen.AVATARS[sum(map(ord, name)) % len(gen.AVATARS)], radius=6)

    def msg(i, name, text, yy, role="body"):
        face(name, yy)
        c.text(54, yy, shown(i, name), 11, th["grey"], "sender")
        return bubble(c, 52, yy + 16, text, 14, 260, th["text"], th["other"], role) + 12

    stamp = when10(rng, k)
    c.text((c.w - c.width(stamp, 11)) / 2, y, stamp, 11, th["grey"], "time")
    y += 24
    said = rng.sample(pick(rng, k, [CHATTER10], [EN_CHATTER10]), 3)
    for i, who in enumerate([d[1], d[4], d[5]][:rng.randrange(2, 4)]):
        y = msg(i + 3 if i else 0, who, said[i], y)
    if rng.random() < 0.6:  # someone's photo of a lost thing or a notice
        face(d[3], y)
        c.text(54, y, shown(3, d[3]), 11, th["grey"], "sender")
        c.rect(52, y + 16, 150, 190, rng.choice(gen.AVATARS), radius=6)
        c.rect(70, y + 50, 114, 80, mix(th["other"], (200, 200, 200), 0.5))
        y += 222
    designer = d[2]
    req = request_text2(rng, k, joined=rng.random() < 0.6)
    lead = pick(rng, k, ["@{n} 听说你是做设计的，", "@{n} "], ["@{n} you're the designer, right? ", "@{n} "]).format(n=designer)
    y = msg(1, k["asker"], lead + req, y)
    y = msg(2, designer, pick(rng, k, ACKS10, EN_ACKS10), y)
    if y < c.h - 150:
        y = msg(1, k["asker"], pick(rng, k, ["辛苦了", "谢谢"], ["Thank you!", "Brilliant, thanks"]), y)
    c.rect(0, c.h - 52, c.w, 52, th["bar"])
    c.rect(48, c.h - 44, c.w - 120, 34, th["panel"], radius=6)
    c.text_right(c.w - 14, c.h - 36, ui(rng, k, ["发送"], ["Send"]), 14, th["text"], "chrome")
    return c, k["truth"]


def x_ats_job(rng, scale, fonts):
    """A recruiting system's job page: the opening's pipeline by stage, the candidates with their stage and owner, and
    the job's notes where the recruiter asks the design team for a hiring poster; the hiring manager is named too."""
    k = content10(rng, deliverables=(HIRING10, EN_HIRING10))
    _, th = gen.theme(rng)
    c = Canvas(1280, 800, scale, th["bg"], fonts)
    d = k["decoys"]
    manager = d[0]
    c.rect(0, 0, 200, c.h, th["side"])
    c.text(22, 22, ui(rng, k, ["招才 HR"], ["Talentdesk"]), 17, th["side_text"], "chrome", bold=True)
    for i, m in enumerate(ui(rng, k, [["职位", "候选人", "面试", "Offer", "报表"]], [["Jobs", "Candidates", "Interviews", "Offers", "Reports"]])):
        c.text(22, 80 + i * 38, m, 14, th["side_text"], "chrome", bold=i == 0)
    x = 230
    job = pick(rng, k, ["门店店长（上海）", "高级会计"], ["Store Manager, Leeds", "Senior Payroll Officer"])
    c.text(x, 24, job, 22, th["text"], "meta", bold=True)
    c.text(x, 60, ui(rng, k, ["招聘负责人：{m}  ·  发布于 12月2日  ·  招聘中"], ["Hiring manager: {m}  ·  Opened Dec 2  ·  Open"]).format(m=manager),
           13, th["grey"], "meta")
    stages = ui(rng, k, [["新申请", "筛选", "面试", "Offer", "已入职"]], [["Applied", "Screen", "Interview", "Offer", "Hired"]])
    for i, s in enumerate(stages):
        c.rect(x + i * 118, 96, 110, 56, th["panel"], radius=6)
        c.text(x + 12 + i * 118, 104, s, 12, th["grey"], "chrome")
        c.text(x + 12 + i * 118, 122, str(rng.randrange(0, 40)), 16, th["text"], "chrome", bold=True)
    cols = ui(rng, k, [["候选人", "阶段", "来源", "负责人"]], [["Candidate", "Stage", "Source", "Coordinator"]])
    xs = [x, x + 180, x + 300, x + 430]
    y = 180
    for cx, col in zip(xs, cols):
        c.text(cx, y, col, 12, th["grey"], "chrome", bold=True)
    y += 26
    sources = ui(rng, k, [["官网", "内推", "招聘网站"]], [["Careers site", "Referral", "Job board"]])
    for cand in d[2:6]:
        c.rect(x, y - 8, 560, 1, th["rule"])
        for cx, v in zip(xs, [cand, rng.choice(stages[:4]), rng.choice(sources), rng.choice([manager, d[1]])]):
            c.text(cx, y, v, 13, th["text"], "meta")
        y += 40
    y += 20
    c.text(x, y, ui(rng, k, ["职位信息"], ["Job details"]), 14, th["text"], "chrome", bold=True)
    y += 30
    details = [(ui(rng, k, ["地点"], ["Location"]), pick(rng, k, ["上海 静安区", "杭州 滨江区"], ["Leeds city centre", "Remote, UK"])),
               (ui(rng, k, ["薪资"], ["Salary"]), pick(rng, k, ["12K–18K · 13薪"], ["£32,000 – £38,000"])),
               (ui(rng, k, ["人数"], ["Headcount"]), str(rng.randrange(1, 4))),
               (ui(rng, k, ["招聘专员"], ["Recruiter"]), k["asker"])]
    for label, val in details:
        c.text(x, y, label, 12, th["grey"], "chrome")
        c.text(x + 120, y, val, 13, th["text"], "sender" if val == k["asker"] else "meta")
        y += 28
    nx = 830
    c.rect(nx, 96, c.w - nx - 24, c.h - 120, th["panel"], radius=8)
    c.text(nx + 18, 112, ui(rng, k, ["备注与动态"], ["Notes & activity"]), 15, th["text"], "chrome", bold=True)
    y = 148
    feed = [(d[1], ui(rng, k, ["把 {c} 移到了 面试"], ["moved {c} to Interview"]).format(c=d[3]), "meta"),
            (k["asker"], ui(rng, k, ["@设计组 "], ["@Design "]) + request_text2(rng, k, joined=rng.random() < 0.6), "body"),
            (manager, pick(rng, k, ["海报上写清楚薪资范围", "记得加上门店地址"], ["Put the salary band on it", "Mention the shift pattern"]), "meta")]
    times = ui(rng, k, [["昨天 16:05", "10:12", "11:40"], ["12月14日", "昨天", "2小时前"]],
               [["Yesterday", "10:12 AM", "11:40 AM"], ["Dec 14", "Yesterday", "2h ago"]])
    for (who, text, role), stamp in zip(feed, times):
        dot(c, nx + 18, y, 28, rng, who)
        c.text(nx + 54, y, who, 13, th["text"], "sender" if who == k["asker"] else "meta", bold=True)
        c.text_right(c.w - 42, y + 2, stamp, 11, th["grey"], "time")
        y = lines_at(c, nx + 54, y + 22, text, 13, th["text"], role, c.w - nx - 100, 1.55) + 16
    c.rect(nx + 18, c.h - 74, c.w - nx - 60, 36, th["bg"], radius=6)
    c.text(nx + 30, c.h - 64, ui(rng, k, ["写备注…"], ["Write a note…"]), 12, th["grey"], "chrome")
    return c, k["truth"]


def x_freelance_post(rng, scale, fonts):
    """A freelance marketplace's job post: the title and the client's description, budget and skills, the client's
    card (name, place, rating, jobs posted) at the side, and the proposals freelancers sent under it."""
    k = content10(rng)
    c = Canvas(1220, 780, scale, (242, 244, 240), fonts)
    fg, grey, green = (30, 36, 32), (104, 112, 106), rng.choice([(20, 130, 60), (0, 110, 140), (200, 80, 40)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 60, (255, 255, 255))
    c.text(28, 17, ui(rng, k, ["自由岛", "接单侠"], ["Gigbridge", "Workloft"]), 20, green, "chrome", bold=True)
    c.text_right(c.w - 28, 22, ui(rng, k, ["找工作   我的投标   消息   钱包"], ["Find work   My proposals   Messages   Wallet"]), 13, fg,
                 "chrome")
    x, w = 40, 760
    c.rect(x, 80, w, c.h - 100, (255, 255, 255), radius=8)
    c.text(x + 28, 102, fit(c, cap(k["deliverable"]) + pick(rng, k, ["设计", "（急）"], [" needed", " for a small charity"]), 21, w - 56),
           21, fg, "meta", bold=True)
    c.text(x + 28, 140, ui(rng, k, ["平面设计  ·  发布于 2小时前  ·  远程"], ["Graphic design  ·  Posted 2 hours ago  ·  Remote"]), 12,
           grey, "meta")
    c.rect(x + 28, 170, w - 56, 1, (226, 228, 224))
    y = lines_at(c, x + 28, 190, pick(rng, k, ["大家好，", "你好，"], ["Hi there,", "Hello,"]), 14, fg, "body", w - 56, 1.7)
    y = lines_at(c, x + 28, y + 4, request_text2(rng, k, joined=rng.random() < 0.4), 14, fg, "body", w - 56, 1.7)
    y = lines_at(c, x + 28, y + 4, pick(rng, k, ["文字内容和标志我都会提供。"], ["I'll supply the wording and our logo."]), 14, fg,
                 "body", w - 56, 1.7) + 14
    budget = pick(rng, k, ["预算：¥%d – ¥%d  ·  固定价格"], ["Budget: £%d – £%d  ·  Fixed price"]) % (rng.randrange(2, 5) * 100,
                                                                                          rng.randrange(6, 12) * 100)
    c.text(x + 28, y, budget, 14, fg, "meta", bold=True)
    y += 34
    cx = x + 28
    for s in ui(rng, k, [["Illustrator", "排版", "印刷文件"]], [["Illustrator", "Layout", "Print-ready files"]]):
        cx = chip(c, cx, y, s, 12, fg, (232, 238, 230), "chrome")
    y += 46
    c.rect(x + 28, y, w - 56, 1, (226, 228, 224))
    c.text(x + 28, y + 16, ui(rng, k, ["投标（{n}）"], ["Proposals ({n})"]).format(n=rng.randrange(4, 30)), 15, fg, "chrome", bold=True)
    y += 52
    pitches = pick(rng, k, [["十年平面经验，今天就能开始。", "作品集见主页，可以先出一稿。", "做过很多同类物料，包改到满意。"]],
                   [["Ten years in print, can start today.", "Portfolio on my profile, happy to do a first draft.",
                     "Done lots of these, revisions included."]])
    for n, pitch in zip(d[1:4], pitches):
        dot(c, x + 28, y, 36, rng, n)
        c.text(x + 76, y, n, 13, fg, "meta", bold=True)
        c.text_right(x + w - 28, y, pick(rng, k, ["¥%d"], ["£%d"]) % (rng.randrange(3, 11) * 100), 13, fg, "meta")
        c.text(x + 76, y + 20, fit(c, pitch, 12, w - 140), 12, grey, "meta")
        y += 58
    sx = x + w + 24
    sw = c.w - sx - 40
    c.rect(sx, 80, sw, 300, (255, 255, 255), radius=8)
    c.text(sx + 20, 98, ui(rng, k, ["关于客户"], ["About the client"]), 14, fg, "chrome", bold=True)
    dot(c, sx + 20, 132, 44, rng, k["asker"])
    c.text(sx + 74, 134, k["asker"], 15, fg, "sender", bold=True)
    c.text(sx + 74, 156, ui(rng, k, ["已实名认证"], ["Payment verified"]), 11, green, "chrome")
    place = pick(rng, k, ["浙江 杭州", "四川 成都"], ["Bristol, UK", "Cork, Ireland"])
    info = [place, ui(rng, k, ["★ 4.8（23条评价）"], ["★ 4.8 (23 reviews)"]), ui(rng, k, ["已发布 %d 个需求"], ["%d jobs posted"])
            % rng.randrange(2, 40), ui(rng, k, ["注册于 2021年"], ["Member since 2021"])]
    yy = 196
    for line in info:
        c.text(sx + 20, yy, line, 12, grey, "meta")
        yy += 26
    c.rect(sx, 400, sw, 52, green, radius=8)
    label = ui(rng, k, ["立即投标"], ["Submit a proposal"])
    c.text(sx + (sw - c.width(label, 15, True)) / 2, 414, label, 15, (255, 255, 255), "chrome", bold=True)
    return c, k["truth"]


def x_ticket_timeline(rng, scale, fonts):
    """A support ticket's history as a timeline: the asker opened it by mail (the mail's text shown), an agent moved
    it to the design group and assigned a designer, an internal note, an automatic reply; the ticket's fields beside."""
    k = content10(rng)
    _, th = gen.theme(rng)
    c = Canvas(1260, 760, scale, th["bg"], fonts)
    d = k["decoys"]
    agent, designer = d[0], d[1]
    num = rng.randrange(10000, 99999)
    c.rect(0, 0, c.w, 52, th["side"])
    c.text(20, 16, ui(rng, k, ["服务台 · 工单 #%d", "客户支持 / #%d"], ["Support desk · Ticket #%d", "Helpline / #%d"]) % num, 14,
           th["side_text"], "chrome", bold=True)
    x, w = 30, 820
    c.text(x, 72, ui(rng, k, ["{d}"], ["{D}"]).format(d=k["deliverable"], D=cap(k["deliverable"])), 20, th["text"], "meta", bold=True)
    c.text(x, 104, ui(rng, k, ["历史记录"], ["History"]), 13, th["accent"], "chrome", bold=True)
    c.rect(x, 126, w, 1, th["rule"])
    t0 = rng.randrange(9 * 60, 10 * 60)
    stamps = ["%d:%02d" % divmod(t0 + 4 * i + i * i, 60) for i in range(6)]
    opened = ui(rng, k, ["{n} 通过邮件创建了工单"], ["{n} opened this ticket by email"]).format(n=k["asker"])
    events = [(opened, request_text2(rng, k, joined=rng.random() < 0.5), k["asker"]),
              (ui(rng, k, ["系统 发送了自动回复"], ["System sent the auto-reply"]),
               ui(rng, k, ["您好，我们已收到您的请求，会尽快处理。"], ["Thanks, we've got your request and will be in touch."]), None),
              (ui(rng, k, ["{a} 将分组改为 设计组"], ["{a} changed group to Design"]).format(a=agent), None, None),
              (ui(rng, k, ["{a} 将工单指派给 {b}"], ["{a} set the assignee to {b}"]).format(a=agent, b=designer), None, None),
              (ui(rng, k, ["{b} 添加了内部备注"], ["{b} added an internal note"]).format(b=designer),
               pick(rng, k, ["参考图在共享盘，先出两个方向。", "和上次那套风格保持一致。"],
                    ["Refs are on the shared drive, two routes first.", "Keep it in line with last time's set."]), None),
              (ui(rng, k, ["{b} 公开回复"], ["{b} replied publicly"]).format(b=designer), pick(rng, k, ACKS10, EN_ACKS10), None)]
    y = 146
    prev = None
    for (head, text, who), stamp in zip(events, stamps):
        if prev is not None:
            c.rect(x + 15, prev, 2, y - prev, th["rule"])
        prev = y + 10
        c.circle(x + 8, y + 2, 16, th["accent"] if who else mix(th["bg"], th["text"], 0.35))
        c.text(x + 40, y, head, 13, th["text"], "sender" if who else "meta", bold=bool(who))
        c.text_right(x + w, y, stamp, 12, th["grey"], "time")
        y += 26
        if text:
            box = wrap(c, text, 14 if who else 13, w - 80)
            h = len(box) * (14 if who else 13) * 1.6 + 22
            c.rect(x + 40, y, w - 40, h, th["panel"], radius=6, outline=th["rule"])
            lines_at(c, x + 56, y + 11, text, 14 if who else 13, th["text"], "body" if who else "meta", w - 80, 1.6)
            y += h + 18
        else:
            y += 10
    sx = x + w + 30
    c.rect(sx, 72, c.w - sx - 24, 420, th["panel"], radius=8)
    fields = [(ui(rng, k, ["工单发起人"], ["End user"]), k["asker"]), (ui(rng, k, ["分组"], ["Group"]), ui(rng, k, ["设计组"], ["Design"])),
              (ui(rng, k, ["当前处理人"], ["Assigned agent"]), designer), (ui(rng, k, ["抄送"], ["Copied in"]), "%s, %s" % (d[2], d[3])),
              (ui(rng, k, ["优先级"], ["Priority"]), ui(rng, k, ["普通", "高"], ["Normal", "High"])),
              (ui(rng, k, ["渠道"], ["Channel"]), ui(rng, k, ["邮件"], ["Email"]))]
    y = 92
    for label, val in fields:
        c.text(sx + 18, y, label, 12, th["grey"], "chrome")
        c.text(sx + 18, y + 20, fit(c, val, 13, c.w - sx - 70), 13, th["text"], "sender" if val == k["asker"] else "meta")
        y += 62
    return c, k["truth"]


LOOKS10 = {name[2:]: f for name, f in globals().items() if name.startswith("x_")}

if __name__ == "__main__":
    novel.main_of(LOOKS10, "novel10.")
