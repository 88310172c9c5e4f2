#!/usr/bin/python3 -B
"""An eighth group of screens in looks none of the other renderers draws (a
meeting's minutes in a document editor with an action-items table, a bot's
"new design request" card in a team chat, a freelance marketplace's job post
with the client's profile beside it, a group announcement pinned over a phone
group chat, a desktop notification toast over a code editor, a client
proofing portal with its list of annotations, a phone's home screen with a
widget and a message banner, a project timeline with a task's tooltip open),
with names, deliverables, asks, sizes, deadlines, labels and chatter of
their own.

These looks and this vocabulary train no model but the requester's and the size and
deadline one, and those only up to its last trained group
(gen.novel_trainable); a later group's score is a check of how far the engine
reads screens it was not fitted to.

  /usr/bin/python3 -B novel8.py --out DIR [--seed novel8] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel8.<look>", held out), so score.py reads the set
unchanged.
"""


import gen
import novel
from draw import Canvas
from novel import bubble, chip, dot, due, lines_at, mix, pick, request_text2, wrap
from novel5 import fit, ui

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

SURNAMES8 = "臧饶仝缑宿逯蒙佴弓钭沃勾隆栗檀冀殳闾"
COMMON8 = "叶程魏姚卢钟陆范石廖孟熊"
COMPOUND8 = ["司马", "钟离", "赫连", "闻人", "申屠", "轩辕"]
GIVEN8 = ["沁", "朗", "修远", "亦晗", "稼禾", "巧云", "淑珍", "建勋", "子衿", "皓轩", "若岚", "砚池", "听松", "翠萍", "梓萌",
          "伯言", "望岳", "月笙", "少华", "凤霞", "书亭", "栖梧", "逸尘", "鹿鸣", "沐歌", "闻笛", "长风", "映雪"]
EN_FIRST8 = ["Rosalind", "Emrys", "Tamsin", "Barnaby", "Ottoline", "Lachlan", "Marguerite", "Kwabena", "Petra", "Fenella", "Parveen",
             "Leopold", "Clemence", "Anatoly", "Rowena", "Florian", "Solveig", "Hamish", "Ifeoma", "Jules"]
EN_LAST8 = ["Aldridge", "Bergstrom", "Cordero", "Wexford", "Eklund", "Farrow", "Quarshie", "Iwasaki", "Jovanovic", "Kerrigan",
            "Lombardi", "Oyelaran", "Prescott", "Rasmussen", "Sandoval", "Thornbury"]
PINYIN8 = ["Ye Zhiyuan", "Cheng Yuxuan", "Yao Mengqi", "Lu Anran", "Fan Zixuan", "Liao Jingyi"]

DELIVERABLES8 = [("年会节目单", "节目单"), ("社区义卖海报", "义卖"), ("工会报名长图", "报名长图"), ("食堂菜单看板", "菜单看板"),
                 ("读书会书签", "书签"), ("快闪店导视地标", "导视地标"), ("直播间背景喷绘", "背景喷绘"), ("新春电子贺卡", "电子贺卡"),
                 ("新员工欢迎卡", "欢迎卡"), ("展会伴手礼袋", "伴手礼袋"), ("安全月宣传挂图", "挂图"), ("小程序开屏页", "开屏页")]
EN_DELIVERABLES8 = [("charity bake sale poster", "bake sale"), ("trade show canvas bag", "canvas bag"), ("floor decal", "floor decal"),
                    ("quarterly results summary sheet", "summary sheet"), ("conference badge and strap set", "badge and strap"),
                    ("welcome pack insert", "welcome pack"), ("livestream stage screen", "stage screen")]
ASKS8 = ["麻烦设计组支援一份{d}", "急需一个{d}，谁能接一下", "我们这边要做{d}，请设计老师帮忙", "有个{d}想请你们操刀",
         "申请设计资源：{d}", "想请设计帮忙赶一版{d}", "能不能排期做一下{d}"]
EN_ASKS8 = ["Could design put together a {d}?", "We'd be grateful for a {d}", "Need a designer for a {d}",
            "Can I get some design time for a {d}?", "Logging a request for a {d}", "Would someone be able to design a {d}?"]
SIZES8 = [("1284×2778", "1284×2778"), ("宽2.4米×高1.2米", "2.4m×1.2m"), ("55*75cm", "55cm×75cm"), ("A0 竖版", "A0"),
          ("216×303mm", "216mm×303mm"), ("3:2 横图", "3:2"), ("1920*600px", "1920×600"), ("宽 75cm 高 110cm", "75cm×110cm"),
          ("720*1280", "720×1280"), ("32开", "32开")]
EN_SIZES8 = [("55 x 75 cm", "55cm×75cm"), ("A0 portrait", "A0"), ("1284 × 2778", "1284×2778"), ("3:2", "3:2"),
             ("1920 x 600 px", "1920×600"), ("2.4m x 1.2m", "2.4m×1.2m"), ("216 x 303 mm", "216mm×303mm")]
SIZE_FORMS8 = ["成品做{s}", "画面{s}左右", "尺寸大概是{s}", "{s}的版面", "尺寸定在{s}"]
EN_SIZE_FORMS8 = ["finished size {s}", "artwork at {s}", "it needs to be {s}", "{s} would work"]
DEADLINES8 = [("下周一午饭前", "下周一午饭"), ("本周六上午", "周六上午"), ("12月24日下班前", "12月24日"), ("小年之前", "小年"),
              ("明天傍晚", "明天傍晚"), ("72小时内", "72小时"), ("1月5日（周一）", "1月5日"), ("元宵节前", "元宵")]
EN_DEADLINES8 = [("by Tuesday lunchtime", "Tuesday lunchtime"), ("before Dec 21", "Dec 21"), ("by end of play Friday", "Friday"),
                 ("ahead of the Jan 6 launch", "Jan 6"), ("within 72 hours", "72 hours"), ("by mid-January", "mid-January")]
DEADLINE_FORMS8 = ["{t}收稿", "{t}得用上", "{t}要挂出来", "赶在{t}出来", "{t}能交吗"]
EN_DEADLINE_FORMS8 = ["{t} at the very latest", "needed back {t}", "can you turn it around {t}?", "we hope to have it {t}"]
CHATTER8 = ["年会彩排改到周五晚上", "今天食堂有饺子", "谁借了我的激光笔", "报销单周三前交财务", "会议室投影仪修好了"]
EN_CHATTER8 = ["Heating is off on floor 3", "Bagels in the kitchen", "Who has the spare monitor cable?",
               "Payroll questions go to the new inbox"]
ACKS8 = ["收到，我来对接", "好的，今天先出个方向", "已收到，稍后确认排期", "OK，我先看下参考"]
EN_ACKS8 = ["Got it, I'll take this", "Thanks, first draft tomorrow", "Picking this up now", "Will confirm timing shortly"]
TEAMS8 = ["工会", "行政后勤", "社区运营", "校园大使", "零售门店", "客户成功"]
EN_TEAMS8 = ["Social Club", "Facilities", "Community", "Student Ambassadors", "Shop Floor", "Customer Success"]


def person8(rng, english=False):
    r = rng.random()
    if english and r < 0.75 or not english and r < 0.08:
        first = rng.choice(EN_FIRST8)
        return first + (" " + rng.choice(EN_LAST8) if rng.random() < 0.6 else "")
    if r < 0.2:  # pinyin, or an English first name with a Chinese surname
        return rng.choice(PINYIN8) if rng.random() < 0.5 else rng.choice(EN_FIRST8) + " " + rng.choice(COMMON8)
    if r < 0.28:
        return rng.choice(COMPOUND8) + rng.choice(GIVEN8)
    surname = rng.choice(COMMON8) if rng.random() < 0.45 else rng.choice(SURNAMES8)
    return surname + rng.choice(GIVEN8)


def mend8(form, deadline_text):
    """Phrasings as people write them: no "得用上" or "赶在" with a span, "at the very latest" only after a "by"."""
    if form in ("{t}得用上", "赶在{t}出来") and deadline_text.endswith("内"):
        return "{t}收稿"
    if form == "{t} at the very latest" and not deadline_text.startswith("by "):
        return "needed back {t}"
    return form


WORDS8 = dict(person=person8, deliverables=(DELIVERABLES8, EN_DELIVERABLES8), asks=(ASKS8, EN_ASKS8), sizes=(SIZES8, EN_SIZES8),
              deadlines=(DEADLINES8, EN_DEADLINES8), size_forms=(SIZE_FORMS8, EN_SIZE_FORMS8),
              deadline_forms=(DEADLINE_FORMS8, EN_DEADLINE_FORMS8), mend=mend8)


def content8(rng, no_size=0.12, no_deadline=0.1):
    """content() in this group's words. About one Chinese screen in six is mixed: the software's own labels in
    English, the people writing Chinese, English names among the Chinese ones."""
    k = novel.content_in(rng, WORDS8, no_size, no_deadline)
    novel.mix_ui(rng, k, EN_FIRST8, EN_LAST8, (0, 3), share=0.15)
    return k


def when8(rng, k):
    return ui(rng, k, ["刚刚", "4分钟前", "11:23", "昨天 19:05"], ["just now", "4m", "11:23 AM", "Yesterday"])


def ask_line(rng, k):
    """The ask with the size after it, the deadline left to a field of its own."""
    return request_text2(rng, dict(k, deadline=""), joined=True)


def unset(rng, k):
    return ui(rng, k, ["未填写", "—"], ["—", "Not set"])


# ---------------------------------------------------------------- looks

def v_minutes_doc(rng, scale, fonts):
    """A meeting's minutes in a document editor: who chaired and who took notes, attendees, progress and discussion
    bullets, then an action-items table where each item has who raised it and who owns it."""
    k = content8(rng)
    fg, grey, line = (32, 33, 36), (100, 104, 110), (214, 217, 222)
    accent = rng.choice([(52, 110, 235), (22, 140, 110), (200, 90, 40)])
    c = Canvas(1120, 860, scale, (242, 243, 245), fonts)
    c.rect(0, 0, c.w, 52, (255, 255, 255))
    team = pick(rng, k, TEAMS8, EN_TEAMS8)
    c.text(20, 16, ui(rng, k, ["{t}周会纪要 2025-12-16"], ["{t} weekly – notes 16 Dec"]).format(t=team), 15, fg, "chrome")
    c.text_right(c.w - 24, 17, ui(rng, k, ["已保存到云端    分享"], ["Saved    Share"]), 13, grey, "chrome")
    c.rect(0, 52, c.w, 36, (250, 250, 251))
    c.text(20, 61, ui(rng, k, ["正文   B  I  U   ≡   表格   @提及   评论"], ["Normal text   B  I  U   ≡   Table   @mention   Comment"]), 13, grey,
           "chrome")
    x, w = 130, 860
    c.rect(x, 104, w, c.h - 104, (255, 255, 255))
    px, pw = x + 60, w - 120
    d = k["decoys"]
    c.text(px, 140, ui(rng, k, ["{t}周会纪要"], ["{t} weekly meeting"]).format(t=team), 26, fg, "meta", bold=True)
    meta = [(ui(rng, k, ["时间"], ["When"]), ui(rng, k, ["2025年12月16日 10:00–10:45"], ["Tue 16 Dec 2025, 10:00–10:45"])),
            (ui(rng, k, ["主持"], ["Chair"]), d[0]), (ui(rng, k, ["记录"], ["Notes by"]), d[1]),
            (ui(rng, k, ["参会"], ["Attendees"]), (", " if k["ui_en"] else "、").join(rng.sample([d[2], d[3], d[4], k["asker"]], 4)))]
    y = 192
    for label, val in meta:
        c.text(px, y, label, 13, grey, "chrome")
        c.text(px + 90, y, val, 13, fg, "meta")
        y += 24
    y += 14
    sections = [(ui(rng, k, ["一、上周进展"], ["1. Since last week"]),
                 pick(rng, k, [["年终评优材料已提交", "新工牌已全部发放"], ["场地合同已签", "报名人数过百"]],
                      [["Year-end nominations are in", "New badges handed out"], ["Venue contract signed", "Over 100 sign-ups"]])),
                (ui(rng, k, ["二、讨论"], ["2. Discussion"]),
                 pick(rng, k, [["{a}：预算按去年持平", "活动日期暂定1月中旬"]], [["{a}: budget flat on last year", "Date pencilled for mid-Jan"]]))]
    for head, bullets in sections:
        c.text(px, y, head, 16, fg, "chrome", bold=True)
        y += 30
        for b in bullets:
            c.text(px + 14, y, "•  " + b.format(a=d[2]), 14, fg, "meta")
            y += 26
        y += 10
    c.text(px, y, ui(rng, k, ["三、待办事项"], ["3. Action items"]), 16, fg, "chrome", bold=True)
    y += 34
    cols = ui(rng, k, [["#", "事项", "提议人", "负责人", "截止"]], [["#", "Item", "Brought up by", "Owner", "Due"]])
    xs = [px, px + 36, px + 330, px + 490, px + 614]
    c.rect(px, y, pw, 32, (244, 246, 248), outline=line)
    for cx, col in zip(xs, cols):
        c.text(cx + 8, y + 8, col, 13, grey, "chrome", bold=True)
    y += 32
    others = [(pick(rng, k, ["确认场地布置方案", "汇总报名名单"], ["Confirm room layout", "Collect the sign-up list"]), d[3], d[2],
               ui(rng, k, ["下次周会"], ["Next weekly"])),
              (pick(rng, k, ["对接餐饮供应商", "更新预算表"], ["Call the caterer", "Update the budget sheet"]), d[0], d[4],
               ui(rng, k, ["持续"], ["Ongoing"]))]
    ours = (ask_line(rng, k), k["asker"], d[5], due(k) or ui(rng, k, ["待定"], ["TBC"]))
    others.insert(rng.randrange(3), ours)
    for i, (item, raised, owner, when) in enumerate(others):
        mine = raised == k["asker"]
        n = max(len(wrap(c, item, 14, 278)), len(wrap(c, when, 13, 110)))
        h = max(36, 22 * n + 14)
        c.rect(px, y, pw, h, (255, 255, 255), outline=line)
        c.text(xs[0] + 10, y + 9, str(i + 1), 14, grey, "chrome")
        lines_at(c, xs[1] + 8, y + 9, item, 14, fg, "body" if mine else "meta", 278, 1.57)
        c.text(xs[2] + 8, y + 9, raised if mine else fit(c, raised, 14, 146), 14, fg, "sender" if mine else "meta")
        chip(c, xs[3] + 6, y + 6, "@" + fit(c, owner, 12, 96), 12, accent, mix((255, 255, 255), accent, 0.12), "meta")
        lines_at(c, xs[4] + 8, y + 10, when, 13, fg, "body" if mine else "meta", 110, 1.69)
        y += h
    y += 24
    if y < c.h - 60:
        c.text(px, y, ui(rng, k, ["下次会议：12月23日 10:00，同一会议室"], ["Next meeting: 23 Dec, 10:00, same room"]), 13, grey, "meta")
    return c, k["truth"]


def v_bot_card(rng, scale, fonts):
    """A team chat's request channel on a desktop: a bot posts a "new design request" card with the form's fields
    (who submitted it, what, size, wanted by, assigned to), neighbours' messages around it and a reply under it."""
    k = content8(rng)
    _, th = gen.theme(rng)
    c = Canvas(1240, 800, scale, th["bg"], fonts)
    c.rect(0, 0, 240, c.h, th["side"])
    d = k["decoys"]
    ws = ui(rng, k, ["青禾科技", "山海文旅"], ["Brightwater Co.", "Fenwick Group"])
    c.text(20, 20, ws, 16, th["side_text"], "chrome", bold=True)
    channel = ui(rng, k, ["设计需求", "design-requests"], ["design-requests", "creative-intake"])
    chans = [ui(rng, k, ["公告"], ["announcements"]), channel, ui(rng, k, ["随便聊聊"], ["random"]), ui(rng, k, ["品牌组"], ["brand"])]
    c.text(20, 64, ui(rng, k, ["频道"], ["Channels"]), 12, th["side_text"], "chrome")
    for i, ch in enumerate(chans):
        if ch == channel:
            c.rect(8, 88 + i * 30, 224, 28, mix(th["side"], (255, 255, 255), 0.18), radius=5)
        c.text(24, 93 + i * 30, "# " + ch, 14, th["side_text"], "chrome", bold=ch == channel)
    c.text(20, 230, ui(rng, k, ["私信"], ["Direct messages"]), 12, th["side_text"], "chrome")
    for i, who in enumerate((d[3], d[4], d[1])):
        c.circle(24, 258 + i * 30, 10, (90, 200, 120) if i != 1 else (150, 150, 150))
        c.text(44, 253 + i * 30, who, 14, th["side_text"], "meta")
    c.rect(240, 0, c.w - 240, 56, th["bar"])
    c.text(264, 16, "# " + channel, 17, th["text"], "chrome", bold=True)
    c.text_right(c.w - 24, 19, ui(rng, k, ["成员 23    搜索"], ["23 members    Search"]), 13, th["grey"], "chrome")
    c.rect(240, 56, c.w - 240, 1, th["rule"])
    x = 264
    stamps = sorted(rng.sample(range(9 * 60, 12 * 60), 3))
    times = [ui(rng, k, ["%d:%02d" % divmod(t, 60)], ["%d:%02d AM" % divmod(t, 60)]) for t in stamps]
    y = 80
    dot(c, x, y, 38, rng, d[2])
    c.text(x + 50, y, d[2], 14, th["text"], "meta", bold=True)
    c.text(x + 58 + c.width(d[2], 14, True), y + 2, times[0], 11, th["grey"], "time")
    c.text(x + 50, y + 22, pick(rng, k, CHATTER8, EN_CHATTER8), 14, th["text"], "meta")
    y += 70
    bot = ui(rng, k, ["需求小助手", "表单机器人"], ["Intake Bot", "Request Helper"])
    c.rect(x, y, 38, 38, th["accent"], radius=8)
    c.text(x + 50, y, bot, 14, th["text"], "meta", bold=True)
    nx = chip(c, x + 58 + c.width(bot, 14, True), y, ui(rng, k, ["应用"], ["APP"]), 10, th["grey"], mix(th["bg"], th["text"], 0.08), "chrome")
    c.text(nx + 2, y + 2, times[1], 11, th["grey"], "time")
    cx, cw = x + 50, 620
    fields = [(ui(rng, k, ["填报人"], ["Logged by"]), k["asker"], "sender"),
              (ui(rng, k, ["需求类型"], ["Request type"]), k["deliverable"], "meta"),
              (ui(rng, k, ["画幅"], ["Artwork size"]), k["size_text"] or unset(rng, k), "body"),
              (ui(rng, k, ["希望完成"], ["Wanted by"]), due(k) or unset(rng, k), "body"),
              (ui(rng, k, ["指派给"], ["Assigned to"]), "@" + d[0], "meta"),
              (ui(rng, k, ["优先级"], ["Priority"]), ui(rng, k, ["中", "高"], ["Medium", "High"]), "meta")]
    desc = wrap(c, k["ask"], 14, cw - 40)
    ch = 60 + 52 * 3 + 30 + 22 * len(desc) + 24
    c.rect(cx, y + 24, cw, ch, th["panel"], radius=6, outline=th["rule"])
    c.rect(cx, y + 24, 4, ch, th["accent"])
    yy = y + 40
    c.text(cx + 20, yy, ui(rng, k, ["新的设计需求已提交"], ["New design request submitted"]), 15, th["text"], "chrome", bold=True)
    yy += 34
    for i, (label, val, role) in enumerate(fields):
        fx = cx + 20 + (i % 2) * 300
        c.text(fx, yy, label, 12, th["grey"], "chrome", bold=True)
        c.text(fx, yy + 18, fit(c, val, 14, 280), 14, th["text"], role)
        if i % 2:
            yy += 52
    c.text(cx + 20, yy, ui(rng, k, ["需求描述"], ["Details"]), 12, th["grey"], "chrome", bold=True)
    yy = lines_at(c, cx + 20, yy + 20, "\n".join(desc), 14, th["text"], "body", cw - 40, 1.57) + 10
    bx = chip(c, cx + 20, yy, ui(rng, k, ["  认领  "], ["  Claim  "]), 13, (255, 255, 255), th["accent"], "chrome")
    chip(c, bx + 4, yy, ui(rng, k, ["查看详情"], ["View in tracker"]), 13, th["text"], mix(th["panel"], th["text"], 0.08), "chrome")
    y += 24 + ch + 22
    dot(c, x, y, 38, rng, d[0])
    c.text(x + 50, y, d[0], 14, th["text"], "meta", bold=True)
    c.text(x + 58 + c.width(d[0], 14, True), y + 2, times[2], 11, th["grey"], "time")
    reply = "@%s %s" % (k["asker"], pick(rng, k, ACKS8, EN_ACKS8))
    lines_at(c, x + 50, y + 22, reply, 14, th["text"], "meta", c.w - x - 90)
    c.text(x + 50, y + 50, ui(rng, k, ["1 条回复"], ["1 reply"]), 12, th["link"], "chrome")
    y += 90
    if y < c.h - 150:
        dot(c, x, y, 38, rng, d[1])
        c.text(x + 50, y, d[1], 14, th["text"], "meta", bold=True)
        c.text(x + 58 + c.width(d[1], 14, True), y + 2, times[2], 11, th["grey"], "time")
        c.text(x + 50, y + 22, pick(rng, k, ["上周的需求汇总表更新了，大家看下", "谁有上次展会的源文件？"],
                                    ["Updated last week's request tracker", "Anyone have the source files from the last fair?"]), 14,
               th["text"], "meta")
    c.rect(x, c.h - 64, c.w - x - 24, 44, th["panel"], radius=8, outline=th["rule"])
    c.text(x + 16, c.h - 51, ui(rng, k, ["发消息到 #{c}"], ["Message #{c}"]).format(c=channel), 14, th["grey"], "chrome")
    return c, k["truth"]


def v_gig_post(rng, scale, fonts):
    """A freelance marketplace's job post: the title, when and where it was posted, the description the client wrote,
    budget, skills and proposals; beside it the client's profile card with their name, rating and history, and
    reviews freelancers left them."""
    k = content8(rng)
    fg, grey, line = (30, 30, 30), (104, 108, 116), (226, 228, 232)
    green = rng.choice([(20, 128, 70), (30, 110, 200), (220, 90, 30)])
    c = Canvas(1280, 720, scale, (247, 248, 250), fonts)
    c.rect(0, 0, c.w, 60, (255, 255, 255))
    c.rect(0, 60, c.w, 1, line)
    c.text(32, 17, ui(rng, k, ["接单岛", "匠人帮"], ["Freelanza", "GigHarbor"]), 20, green, "chrome", bold=True)
    c.text(220, 21, ui(rng, k, ["找项目    我的投标    消息    钱包"], ["Find work    My proposals    Messages    Earnings"]), 14, fg,
           "chrome")
    c.rect(c.w - 330, 14, 250, 32, (242, 243, 245), radius=16)
    c.text(c.w - 314, 21, ui(rng, k, ["搜索项目"], ["Search jobs"]), 13, grey, "chrome")
    c.circle(c.w - 60, 14, 32, rng.choice(gen.AVATARS))
    x, w = 40, 800
    c.rect(x, 84, w, 612, (255, 255, 255), radius=8, outline=line)
    title = pick(rng, k, ["{d}设计（长期合作优先）", "招设计师：{d}"], ["Designer needed: {d}", "{D} – freelance designer"]).format(
        d=k["deliverable"], D=k["deliverable"].capitalize())
    c.text(x + 30, 110, title, 22, fg, "meta", bold=True)
    c.text(x + 30, 148, ui(rng, k, ["发布于 2 小时前  ·  远程  ·  平面设计"], ["Posted 2 hours ago  ·  Worldwide  ·  Graphic design"]), 13,
           grey, "meta")
    c.rect(x + 30, 180, w - 60, 1, line)
    hello = pick(rng, k, ["大家好，我们是一家小团队，", "你好，"], ["Hi all, small team here. ", "Hello! "])
    y = lines_at(c, x + 30, 200, hello + request_text2(rng, k, joined=rng.random() < 0.6), 15, fg, "body", w - 60, 1.7) + 10
    more = pick(rng, k, ["有相关案例的请附上作品集，沟通顺畅的话后续还有合作。", "要求：源文件交付，可修改两轮。"],
                ["Please include a portfolio link. Two rounds of changes, source files at the end.",
                 "Bonus if you have done print work before."])
    y = lines_at(c, x + 30, y, more, 15, fg, "meta", w - 60, 1.7) + 16
    c.rect(x + 30, y, w - 60, 1, line)
    y += 20
    budget = ui(rng, k, ["预算", "项目预算"], ["Budget", "Fixed price"])
    facts = [(budget, pick(rng, k, ["¥800 – ¥1,500", "¥2,000 左右"], ["$300 – $600", "$450"])),
             (ui(rng, k, ["经验要求"], ["Experience"]), ui(rng, k, ["中级"], ["Intermediate"])),
             (ui(rng, k, ["项目周期"], ["Project length"]), ui(rng, k, ["少于 1 个月"], ["Less than 1 month"]))]
    for i, (label, val) in enumerate(facts):
        c.text(x + 30 + i * 250, y, val, 16, fg, "meta", bold=True)
        c.text(x + 30 + i * 250, y + 26, label, 12, grey, "chrome")
    y += 70
    c.text(x + 30, y, ui(rng, k, ["技能"], ["Skills and expertise"]), 15, fg, "chrome", bold=True)
    sx = x + 30
    for s in ui(rng, k, [["平面设计", "排版", "插画", "Photoshop"]], [["Graphic Design", "Print Design", "Illustrator", "Typography"]]):
        sx = chip(c, sx, y + 30, s, 13, fg, (238, 240, 243), "chrome") + 4
    y += 84
    c.text(x + 30, y, ui(rng, k, ["投标人数：5 到 10    面试中：1    已邀请：2"], ["Proposals: 5 to 10    Interviewing: 1    Invites sent: 2"]),
           13, grey, "meta")
    y += 48
    c.rect(x + 30, y, w - 60, 1, line)
    c.text(x + 30, y + 18, ui(rng, k, ["该发布者的其他项目"], ["Other open jobs from this client"]), 15, fg, "chrome", bold=True)
    for i, job in enumerate(pick(rng, k, [["门店开业活动执行", "产品拍摄（半天）"]], [["Event photographer, half day", "Copy edit for a flyer"]])):
        c.text(x + 30, y + 50 + i * 28, job, 14, (40, 90, 180), "chrome")
    rx, rw = x + w + 24, c.w - x - w - 24 - 40
    c.rect(rx, 84, rw, 48, green, radius=24)
    c.text(rx + (rw - c.width(ui(rng, k, ["立即投标"], ["Apply now"]), 15, True)) / 2, 97, ui(rng, k, ["立即投标"], ["Apply now"]), 15,
           (255, 255, 255), "chrome", bold=True)
    c.rect(rx, 150, rw, 546, (255, 255, 255), radius=8, outline=line)
    c.text(rx + 20, 170, ui(rng, k, ["关于发布者"], ["About the client"]), 15, fg, "chrome", bold=True)
    dot(c, rx + 20, 206, 48, rng, k["asker"])
    c.text(rx + 80, 208, k["asker"], 16, fg, "sender", bold=True)
    c.text(rx + 80, 234, ui(rng, k, ["已实名认证"], ["Payment verified"]), 12, green, "chrome")
    stars = "★★★★★ %.1f" % rng.choice([4.7, 4.8, 4.9, 5.0])
    rows = [stars + ui(rng, k, ["（%d 条评价）"], [" (%d reviews)"]) % rng.randrange(6, 60),
            pick(rng, k, ["杭州 · " + pick(rng, k, TEAMS8, EN_TEAMS8), "成都"], ["Leeds, UK", "Auckland, NZ", "Toronto, CA"]),
            ui(rng, k, ["发布过 %d 个项目，雇用率 %d%%"], ["%d jobs posted, %d%% hire rate"]) % (rng.randrange(4, 30), rng.randrange(60, 96)),
            ui(rng, k, ["注册于 2021年3月"], ["Member since Mar 2021"])]
    y = 274
    for r in rows:
        c.text(rx + 20, y, fit(c, r, 13, rw - 40), 13, fg if r is rows[0] else grey, "meta")
        y += 26
    y += 16
    c.rect(rx + 20, y, rw - 40, 1, line)
    c.text(rx + 20, y + 16, ui(rng, k, ["自由职业者的评价"], ["What freelancers said"]), 14, fg, "chrome", bold=True)
    y += 48
    reviews = rng.sample(pick(rng, k, [["需求清楚，付款及时", "沟通很顺畅，推荐", "反馈快，改稿意见具体", "合作愉快", "很专业的甲方"]],
                              [["Clear brief, paid on time", "Great to work with", "Quick, specific feedback", "Would work with again",
                                "Lovely client"]]), 3)
    for who, said in zip(k["decoys"][:3], reviews):
        c.text(rx + 20, y, "★★★★★", 12, (230, 160, 20), "chrome")
        y = lines_at(c, rx + 20, y + 20, "“%s”" % said, 13, fg, "meta", rw - 40, 1.5)
        c.text(rx + 20, y + 2, "— " + who, 12, grey, "meta")
        y += 34
    return c, k["truth"]


def v_group_notice(rng, scale, fonts):
    """A phone group chat with its group announcement opened as a card over the top: who posted it and when, the
    text with an @everyone, how many have read it and a confirm button; the group's messages go on below."""
    k = content8(rng)
    _, th = gen.theme(rng)
    c = Canvas(390, 844, scale, th["bg"], fonts)
    gen.status_bar(c, th, rng)
    d = k["decoys"]
    group = pick(rng, k, ["年会筹备群(%d)", "门店物料对接(%d)", "社区活动志愿者(%d)"], ["Year-end party crew (%d)", "Store launch (%d)"])
    gen.title_bar(c, th, rng, 28, group % rng.randrange(12, 60))
    x, w = 12, c.w - 24
    y0 = 84
    body = pick(rng, k, ["@所有人 ", "@全体成员 "], ["@everyone "]) + request_text2(rng, k, joined=rng.random() < 0.5)
    lines = wrap(c, body, 14, w - 32)
    h = 118 + 21 * len(lines) + 34
    c.rect(x, y0, w, h, th["panel"], radius=10, outline=th["rule"])
    c.text(x + 16, y0 + 14, ui(rng, k, ["群公告"], ["Group announcement"]), 15, th["text"], "chrome", bold=True)
    c.text_right(x + w - 16, y0 + 15, ui(rng, k, ["收起"], ["Hide"]), 12, th["grey"], "chrome")
    dot(c, x + 16, y0 + 44, 32, rng, k["asker"])
    c.text(x + 56, y0 + 44, k["asker"], 13, th["text"], "sender", bold=True)
    posted = ui(rng, k, ["群主 · 12月16日 09:41 发布"], ["Owner · posted Dec 16, 9:41"])
    c.text(x + 56, y0 + 62, posted, 11, th["grey"], "time")
    y = lines_at(c, x + 16, y0 + 92, "\n".join(lines), 14, th["text"], "body", w - 32, 1.5) + 12
    c.rect(x + 16, y, w - 32, 1, th["rule"])
    read = rng.randrange(8, 30)
    c.text(x + 16, y + 14, ui(rng, k, ["%d人已读，%d人未读"], ["Seen by %d, %d not yet"]) % (read, rng.randrange(1, 12)), 12, th["grey"],
           "meta")
    got = ui(rng, k, ["我已知晓"], ["Got it"])
    chip(c, x + w - 28 - c.width(got, 12), y + 9, got, 12, (255, 255, 255), th["accent"], "chrome")
    y = y0 + h + 14
    c.text((c.w - c.width("10:02", 11)) / 2, y, ui(rng, k, ["10:02"], ["10:02 AM"]), 11, th["grey"], "time")
    y += 26
    chat = rng.sample(CHATTER8 if not k["english"] else EN_CHATTER8, 2)
    msgs = [(d[0], "@%s %s" % (k["asker"], pick(rng, k, ACKS8, EN_ACKS8))), (d[1], chat[0]),
            (d[2], pick(rng, k, ["收到", "收到收到", "好的"], ["Noted", "thanks!"])), (d[3], chat[1])]
    for who, text in msgs:
        if y > c.h - 130:
            break
        gen.avatar(c, 12, y, 36, rng, who)
        c.text(58, y, who, 11, th["grey"], "sender")
        y = bubble(c, 58, y + 16, text, 14, 260, th["text"], th["other"], "meta") + 14
    c.rect(0, c.h - 56, c.w, 56, th["bar"])
    c.rect(48, c.h - 47, c.w - 140, 36, th["panel"], radius=8)
    for cx in (12, c.w - 84, c.w - 44):
        c.circle(cx, c.h - 42, 28, th["grey"])
        c.circle(cx + 2, c.h - 40, 24, th["bar"])
    return c, k["truth"]


CODE8 = ["import { useState } from 'react';", "", "export function PriceTag({ amount, currency }) {",
         "  const [open, setOpen] = useState(false);", "  const label = format(amount, currency);", "",
         "  if (!amount) {", "    return null;", "  }", "", "  return (", "    <div className=\"tag\" onClick={() => setOpen(!open)}>",
         "      <span>{label}</span>", "      {open && <Details amount={amount} />}", "    </div>", "  );", "}"]


def v_os_toast(rng, scale, fonts):
    """A desktop with a code editor filling the screen (file tree, code with its last authors beside the lines, a
    terminal) and a mail or chat notification toast sliding in at the corner with the sender, subject and the
    message's first lines; an older, collapsed notification under it."""
    k = content8(rng)
    c = Canvas(1366, 768, scale, (30, 30, 30), fonts)
    d = k["decoys"]
    fg, dim, blue = (212, 212, 212), (128, 128, 128), (86, 156, 214)
    c.rect(0, 0, c.w, 30, (50, 50, 52))
    c.text(12, 7, ui(rng, k, ["文件  编辑  选择  查看  终端  帮助"], ["File  Edit  Selection  View  Terminal  Help"]), 12, (200, 200, 200),
           "chrome")
    c.text((c.w - c.width("PriceTag.jsx — shop-web", 12)) / 2, 7, "PriceTag.jsx — shop-web", 12, (200, 200, 200), "chrome")
    c.rect(0, 30, 48, c.h - 52, (44, 44, 46))
    c.rect(48, 30, 230, c.h - 52, (37, 37, 38))
    c.text(62, 40, ui(rng, k, ["资源管理器"], ["EXPLORER"]), 11, dim, "chrome")
    for i, f in enumerate(["src", "  components", "    PriceTag.jsx", "    Cart.jsx", "    Header.jsx", "  utils", "package.json",
                           "README.md"]):
        c.text(62, 68 + i * 24, f, 13, (255, 255, 255) if "PriceTag" in f else (190, 190, 190), "chrome")
    c.rect(278, 30, c.w - 278, 34, (37, 37, 38))
    c.rect(278, 30, 150, 34, (30, 30, 30))
    c.text(292, 39, "PriceTag.jsx", 13, (255, 255, 255), "chrome")
    blame = [d[0], d[4], d[0]]
    for i, code in enumerate(CODE8):
        y = 76 + i * 21
        c.text(290, y, "%2d" % (i + 1), 13, (110, 110, 110), "chrome")
        c.text(330, y, code, 13, blue if code.strip().startswith(("import", "export", "return", "if")) else fg, "chrome")
        if i in (2, 6, 11):
            c.text(780, y, fit(c, "%s, %s" % (blame.pop(0), ui(rng, k, ["3 天前"], ["3 days ago"])), 12, 180), 12, (100, 100, 100), "meta")
    c.rect(278, 470, c.w - 278, 1, (70, 70, 70))
    c.text(292, 480, ui(rng, k, ["问题    输出    终端"], ["PROBLEMS    OUTPUT    TERMINAL"]), 11, dim, "chrome")
    for i, t in enumerate(["$ npm run dev", "  ready in 412 ms", "  > Local:   http://localhost:5173/"]):
        c.text(292, 506 + i * 20, t, 13, (180, 200, 180), "chrome")
    c.rect(0, c.h - 22, c.w, 22, (0, 122, 204))
    c.text(10, c.h - 19, "main*    0 errors  0 warnings", 12, (255, 255, 255), "chrome")
    mail = rng.random() < 0.5
    app = ui(rng, k, ["邮件", "工作邮箱"] if mail else ["消息", "协作"], ["Mail", "Inbox"] if mail else ["Chat", "Messages"])
    nw, nx = 380, c.w - 380 - 16
    subject = pick(rng, k, ["设计需求：{d}", "【需求】{d}"], ["Design request: {d}", "Request – {d}"]).format(d=k["deliverable"])
    body = request_text2(rng, k, joined=True)
    lines = wrap(c, body, 13, nw - 86)
    nh = 70 + (22 if mail else 0) + 19 * len(lines) + 46
    ny = 44
    c.rect(nx + 3, ny + 4, nw, nh, (10, 10, 10), radius=10)
    c.rect(nx, ny, nw, nh, (246, 246, 248), radius=10)
    c.rect(nx + 14, ny + 14, 18, 18, rng.choice(gen.AVATARS), radius=4)
    c.text(nx + 40, ny + 15, app, 12, (90, 90, 96), "chrome")
    c.text_right(nx + nw - 14, ny + 15, ui(rng, k, ["现在    ×"], ["now    ×"]), 12, (90, 90, 96), "time")
    dot(c, nx + 14, ny + 46, 44, rng, k["asker"])
    y = ny + 44
    c.text(nx + 68, y, k["asker"], 14, (20, 20, 22), "sender", bold=True)
    y += 22
    if mail:
        c.text(nx + 68, y, fit(c, subject, 13, nw - 82), 13, (20, 20, 22), "meta", bold=True)
        y += 22
    y = lines_at(c, nx + 68, y, "\n".join(lines), 13, (60, 60, 66), "body", nw - 86, 1.45) + 8
    for i, b in enumerate(ui(rng, k, [["回复", "标为已读"]], [["Reply", "Mark as read"]])):
        c.rect(nx + 14 + i * (nw - 28) / 2, y, (nw - 28) / 2 - 6, 30, (228, 228, 232), radius=6)
        c.text(nx + 14 + i * (nw - 28) / 2 + ((nw - 28) / 2 - 6 - c.width(b, 13)) / 2, y + 6, b, 13, (30, 30, 34), "chrome")
    ny += nh + 10
    c.rect(nx, ny, nw, 62, (236, 236, 240), radius=10)
    cal = ui(rng, k, ["日历"], ["Calendar"])
    c.text(nx + 14, ny + 10, cal + ui(rng, k, [" · 5 分钟后"], [" · in 5 min"]), 12, (90, 90, 96), "chrome")
    event = ui(rng, k, ["与 {n} 的 1:1"], ["1:1 with {n}"]).format(n=d[2])
    c.text(nx + 14, ny + 32, event, 13, (20, 20, 22), "meta", bold=True)
    return c, k["truth"]


def v_proof_portal(rng, scale, fonts):
    """A client proofing portal: the proof of an earlier piece with numbered pins on it, versions and a status at
    the top, who shared it; on the right the annotations, each under its reviewer's name, one of them asking for a
    further piece."""
    k = content8(rng)
    fg, grey, line = (28, 30, 36), (110, 114, 122), (225, 227, 232)
    accent = rng.choice([(99, 91, 255), (0, 140, 160), (210, 70, 110)])
    c = Canvas(1320, 820, scale, (236, 237, 241), fonts)
    d = k["decoys"]
    c.rect(0, 0, c.w, 56, (255, 255, 255))
    c.text(24, 16, ui(rng, k, ["校稿通", "校样台"], ["ProofLoop", "Inkmark Review"]), 18, accent, "chrome", bold=True)
    piece = pick(rng, k, ["门店海报_v3.pdf", "活动主视觉_v3.png"], ["spring_menu_v3.pdf", "keyvisual_v3.png"])
    c.text(200, 19, piece, 14, fg, "chrome")
    vx = 200 + c.width(piece, 14) + 20
    for v in ("v1", "v2", "v3"):
        vx = chip(c, vx, 16, v, 11, (255, 255, 255) if v == "v3" else grey, accent if v == "v3" else (240, 240, 244), "chrome")
    status = ui(rng, k, ["需修改"], ["Changes requested"])
    chip(c, c.w - 40 - c.width(status, 12) - 12, 16, status, 12, (180, 90, 0), (255, 238, 210), "chrome")
    c.text(24, 70, ui(rng, k, ["由 {n} 分享 · 12月16日"], ["Shared by {n} · Dec 16"]).format(n=d[5]), 12, grey, "meta")
    px, py, pw, ph = 60, 100, 520, 690
    c.rect(px + 4, py + 4, pw, ph, (200, 202, 208))
    c.rect(px, py, pw, ph, (255, 255, 255))
    c.rect(px + 30, py + 30, pw - 60, 330, mix(rng.choice(gen.AVATARS), (255, 255, 255), 0.35))
    c.rect(px + 30, py + 390, pw - 160, 26, (60, 60, 66))
    for i in range(4):
        c.rect(px + 30, py + 440 + i * 22, pw - 60 - i * 50, 10, (205, 207, 212))
    c.rect(px + 30, py + ph - 90, 120, 50, (220, 222, 226))
    pins = [(px + 120, py + 140), (px + 200, py + 400), (px + 70, py + ph - 70), (px + pw - 80, py + 60)]
    rx, rw = 640, c.w - 640 - 24
    c.rect(rx, 100, rw, c.h - 124, (255, 255, 255), radius=8)
    c.text(rx + 20, 116, ui(rng, k, ["批注 ({n})"], ["Annotations ({n})"]).format(n=4), 15, fg, "chrome", bold=True)
    c.text_right(rx + rw - 20, 118, ui(rng, k, ["全部  ·  未解决"], ["All  ·  Open"]), 12, grey, "chrome")
    notes = [(d[0], pick(rng, k, ["标题字号再大一点", "这张图颜色偏灰，能提亮吗"], ["Headline could be bigger", "Photo looks a bit flat"]), False),
             (d[1], pick(rng, k, ["价格改成 ¥39", "地址换成新店的"], ["Price should read £4.50", "Swap in the new address"]), False),
             (d[2], pick(rng, k, ["二维码留白不够", "Logo 太靠边了"], ["QR code needs more margin", "Logo is too close to the edge"]), True)]
    pre = pick(rng, k, ["这版整体可以了。另外", "其他都OK。还有一件事："], ["Otherwise looks good. Also: ", "Happy with the rest. One more thing: "])
    notes.insert(rng.randrange(4), (k["asker"], pre + request_text2(rng, k, joined=True), False))
    y = 150
    for i, (who, text, done) in enumerate(notes):
        mine = who == k["asker"]
        c.circle(pins[i][0], pins[i][1], 26, accent)
        c.text(pins[i][0] + 8, pins[i][1] + 4, str(i + 1), 12, (255, 255, 255), "chrome", bold=True)
        c.rect(rx + 12, y, rw - 24, 1, line)
        y += 14
        c.circle(rx + 20, y, 22, accent if not done else (170, 170, 176))
        c.text(rx + 27, y + 3, str(i + 1), 11, (255, 255, 255), "chrome", bold=True)
        c.text(rx + 52, y + 1, who, 14, fg, "sender" if mine else "meta", bold=True)
        c.text(rx + 60 + c.width(who, 14, True), y + 3, when8(rng, k), 11, grey, "time")
        if done:
            c.text_right(rx + rw - 20, y + 3, ui(rng, k, ["已解决"], ["Resolved"]), 11, (40, 150, 80), "chrome")
        y = lines_at(c, rx + 52, y + 26, text, 14, grey if done else fg, "body" if mine else "meta", rw - 84, 1.55) + 6
        c.text(rx + 52, y, ui(rng, k, ["回复"], ["Reply"]), 12, accent, "chrome")
        y += 26
    c.rect(rx + 12, c.h - 150, rw - 24, 1, line)
    c.rect(rx + 20, c.h - 134, rw - 40, 40, (246, 247, 249), radius=6, outline=line)
    c.text(rx + 32, c.h - 123, ui(rng, k, ["点击稿件添加批注…"], ["Click the proof to add a comment…"]), 13, grey, "chrome")
    bw = (rw - 52) / 2
    buttons = [(ui(rng, k, ["批准"], ["Approve"]), (30, 150, 90)), (ui(rng, k, ["请求修改"], ["Request changes"]), accent)]
    for i, (label, col) in enumerate(buttons):
        c.rect(rx + 20 + i * (bw + 12), c.h - 80, bw, 40, col, radius=6)
        c.text(rx + 20 + i * (bw + 12) + (bw - c.width(label, 14, True)) / 2, c.h - 70, label, 14, (255, 255, 255), "chrome", bold=True)
    return c, k["truth"]


def v_home_widget(rng, scale, fonts):
    """A phone's home screen: wallpaper, a calendar widget listing the day's meetings with colleagues, app icons with
    their names and a dock; a chat app's message banner, pulled down to show the whole text, over the top."""
    k = content8(rng)
    c = Canvas(390, 844, scale, (40, 60, 90), fonts)
    top, bottom = rng.choice([((52, 82, 130), (196, 120, 140)), ((30, 90, 80), (220, 190, 120)), ((70, 50, 110), (230, 140, 90))])
    for i in range(17):
        c.rect(0, i * 50, c.w, 50, mix(top, bottom, i / 16))
    white = (255, 255, 255)
    c.text(28, 14, rng.choice(["9:41", "10:26", "14:08"]), 15, white, "chrome", bold=True)
    c.text_right(c.w - 24, 15, "5G  %d%%" % rng.randrange(30, 99), 13, white, "chrome")
    d = k["decoys"]
    app = ui(rng, k, ["信息", "聊聊", "工作台"], ["Messages", "Chat", "Team"])
    group = rng.random() < 0.5
    title = pick(rng, k, ["物料需求对接群", "品牌设计小组"], ["Design requests", "Launch squad"]) if group else k["asker"]
    text = request_text2(rng, k, joined=rng.random() < 0.7)
    body = (k["asker"] + ("：" if not k["english"] else ": ") + text) if group else text
    nx, nw = 10, c.w - 20
    lines = wrap(c, body, 14, nw - 72)
    nh = 58 + 20 * len(lines) + 12
    wx, wy, ww, wh = 22, max(250, 48 + nh + 60), c.w - 44, 160
    c.rect(wx, wy, ww, wh, (250, 250, 252), radius=22)
    c.text(wx + 18, wy + 16, ui(rng, k, ["周二"], ["TUESDAY"]), 12, (230, 70, 60), "chrome", bold=True)
    c.text(wx + 18, wy + 32, "16", 34, (20, 20, 24), "chrome")
    events = [(ui(rng, k, ["10:30"], ["10:30 AM"]), ui(rng, k, ["与{n}对稿"], ["Review with {n}"]).format(n=d[0])),
              (ui(rng, k, ["14:00"], ["2:00 PM"]), ui(rng, k, ["{n} · 项目周会"], ["Project sync · {n}"]).format(n=d[1])),
              (ui(rng, k, ["16:30"], ["4:30 PM"]), ui(rng, k, ["牙医复诊"], ["Dentist"]))]
    for i, (t, e) in enumerate(events):
        ey = wy + 18 + i * 44
        c.rect(wx + 110, ey, 4, 34, rng.choice(gen.AVATARS), radius=2)
        c.text(wx + 122, ey, fit(c, e, 13, ww - 140), 13, (20, 20, 24), "meta", bold=True)
        c.text(wx + 122, ey + 18, t, 11, (120, 120, 128), "time")
    apps = ui(rng, k, [["相机", "相册", "地图", "天气", "备忘录", "钱包", "健康", "设置", "邮件", "音乐", "日历", "文件"]],
              [["Camera", "Photos", "Maps", "Weather", "Notes", "Wallet", "Health", "Settings", "Mail", "Music", "Calendar", "Files"]])
    for i, name in enumerate(apps[:12 if wy < 300 else 8]):
        ax, ay = 30 + (i % 4) * 86, wy + 190 + (i // 4) * 96
        c.rect(ax, ay, 60, 60, mix(rng.choice(gen.AVATARS), white, 0.15), radius=14)
        c.text(ax + 30 - c.width(name, 11) / 2, ay + 66, name, 11, white, "chrome")
    c.rect(14, c.h - 104, c.w - 28, 88, mix(top, white, 0.35), radius=30)
    for i in range(4):
        c.rect(34 + i * 86, c.h - 90, 60, 60, mix(rng.choice(gen.AVATARS), white, 0.1), radius=14)
    c.rect(nx, 48, nw, nh, (244, 244, 246), radius=20)
    c.rect(nx + 14, 62, 38, 38, rng.choice([(7, 193, 96), (50, 110, 240), (70, 40, 90)]), radius=9)
    c.text(nx + 62, 60, app, 12, (110, 110, 116), "chrome")
    c.text_right(nx + nw - 16, 60, ui(rng, k, ["现在"], ["now"]), 12, (110, 110, 116), "time")
    c.text(nx + 62, 78, title, 14, (18, 18, 20), "sender" if not group else "title", bold=True)
    lines_at(c, nx + 62, 100, "\n".join(lines), 14, (30, 30, 34), "body", nw - 72, 1.43)
    below = 48 + nh + 8
    if below < wy - 60:
        c.rect(nx + 12, below, nw - 24, 40, (232, 232, 236), radius=14)
        c.text(nx + 28, below + 11, ui(rng, k, ["日历：{n} 接受了你的邀请"], ["Calendar: {n} accepted your invite"]).format(n=d[2]), 12,
               (60, 60, 66), "meta")
    return c, k["truth"]


def v_gantt_tooltip(rng, scale, fonts):
    """A project timeline: tasks with their owners and progress on the left, bars across two weeks of days on the
    right, today's line, and the tooltip of the design task's bar open with who asked for it, owner, size and due."""
    k = content8(rng)
    _, th = gen.theme(rng)
    c = Canvas(1360, 660, scale, th["panel"], fonts)
    d = k["decoys"]
    c.rect(0, 0, c.w, 54, th["bar"])
    project = pick(rng, k, ["新春营销项目", "门店焕新计划"], ["Spring campaign", "Store refresh"])
    c.text(24, 16, project, 17, th["text"], "chrome", bold=True)
    tabs = ui(rng, k, [["列表", "看板", "时间线", "日历"]], [["List", "Board", "Timeline", "Calendar"]])
    tx = 60 + c.width(project, 17, True)
    for i, t in enumerate(tabs):
        c.text(tx, 19, t, 14, th["accent"] if i == 2 else th["grey"], "chrome", bold=i == 2)
        if i == 2:
            c.rect(tx, 50, c.width(t, 14, True), 3, th["accent"])
        tx += c.width(t, 14, True) + 26
    c.rect(0, 54, c.w, 1, th["rule"])
    lw, x0, day = 380, 380, 64
    heads = ui(rng, k, [["任务", "负责人", "进度"]], [["Task", "Owner", "Progress"]])
    c.rect(0, 55, c.w, 40, mix(th["panel"], th["text"], 0.04))
    for hx, h in zip((24, 210, 316), heads):
        c.text(hx, 66, h, 12, th["grey"], "chrome", bold=True)
    days = ui(rng, k, [["一", "二", "三", "四", "五", "六", "日"]], [["M", "T", "W", "T", "F", "S", "S"]])
    for i in range(15):
        c.text(x0 + i * day + 8, 66, "%s %d" % (days[i % 7], 15 + i if 15 + i <= 31 else 15 + i - 31), 11, th["grey"], "chrome")
        c.rect(x0 + i * day, 95, 1, c.h - 95, th["rule"])
    c.rect(lw, 55, 1, c.h - 55, th["rule"])
    tasks = pick(rng, k, [["场地确认", "文案定稿", "供应商比价", "预算审批", "物料下单", "现场彩排", "活动复盘"]],
                 [["Book venue", "Final copy", "Supplier quotes", "Budget sign-off", "Order print", "Rehearsal", "Wrap-up report"]])
    owners = [d[0], d[1], d[2], d[3], d[4], d[1], d[0]]
    ours = rng.randrange(1, 7)
    tasks.insert(ours, fit(c, k["deliverable"], 14, 170))
    owners.insert(ours, d[5])
    tip = None
    for i, (t, o) in enumerate(zip(tasks, owners)):
        y = 95 + i * 46
        c.rect(0, y + 45, c.w, 1, mix(th["panel"], th["rule"], 0.6))
        c.text(24, y + 14, t, 14, th["text"], "meta", bold=i == ours)
        c.text(210, y + 14, fit(c, o, 13, 96), 13, th["text"], "meta")
        pct = 100 if i == 0 else rng.choice([0, 20, 40, 60]) if i != ours else 0
        c.text(316, y + 14, "%d%%" % pct, 13, th["grey"], "chrome")
        start, length = min(i * 2 + rng.randrange(0, 2), 11), rng.randrange(2, 5)
        col = th["accent"] if i == ours else mix(rng.choice(gen.AVATARS), th["panel"], 0.25)
        c.rect(x0 + start * day + 4, y + 10, length * day - 8, 26, col, radius=6)
        if i == ours:
            tip = (x0 + start * day + 4, y + 36, length * day - 8)
    c.rect(x0 + 1 * day + day // 2, 95, 2, c.h - 95, (230, 70, 60))
    bx, by, bl = tip
    rows = [(ui(rng, k, ["委托人"], ["Asked by"]), k["asker"], "sender"),
            (ui(rng, k, ["负责人"], ["Owner"]), d[5], "meta"),
            (ui(rng, k, ["规格"], ["Format"]), k["size_text"] or unset(rng, k), "body"),
            (ui(rng, k, ["交付日期"], ["Finish by"]), due(k) or unset(rng, k), "body")]
    tw = 380
    tx = min(bx + 20, c.w - tw - 20)
    note = wrap(c, k["ask"], 13, tw - 32)
    thh = 52 + 28 * len(rows) + 20 * len(note) + 24
    ty = by + 10 if by + 10 + thh < c.h - 10 else by - 46 - thh
    c.rect(tx + 3, ty + 4, tw, thh, mix(th["panel"], (0, 0, 0), 0.25), radius=8)
    c.rect(tx, ty, tw, thh, mix(th["panel"], th["text"], 0.03), radius=8, outline=th["rule"])
    c.text(tx + 16, ty + 14, fit(c, k["deliverable"], 15, tw - 32), 15, th["text"], "meta", bold=True)
    yy = ty + 46
    for label, val, role in rows:
        c.text(tx + 16, yy, label, 12, th["grey"], "chrome")
        c.text(tx + 120, yy - 1, fit(c, val, 13, tw - 136), 13, th["text"], role)
        yy += 28
    c.rect(tx + 16, yy, tw - 32, 1, th["rule"])
    lines_at(c, tx + 16, yy + 10, "\n".join(note), 13, th["text"], "body", tw - 32, 1.55)
    return c, k["truth"]


LOOKS8 = {name[2:]: f for name, f in globals().items() if name.startswith("v_")}


if __name__ == "__main__":
    novel.main_of(LOOKS8, "novel8.")
