#!/usr/bin/python3 -B
"""An eleventh group of screens in looks none of the other renderers draws (a
game community's server chat with roles, badges and a bot, a PDF reader with
its annotation sidebar, a task tool's "commented on" mail notification in a
mail client, a second-hand marketplace chat between a buyer and a seller who
takes design orders, a photo of a monitor with a paper sticky note on its
bezel and a chat behind, a phone's share sheet previewing a forwarded text,
an e-signature request with its signers and the sender's message, a tablet
kiosk's feedback form at a studio's front desk), with names, deliverables,
asks, sizes, deadlines, labels and chatter of their own.

These looks and this vocabulary train no model but the requester's and the size and
deadline one, and those only up to its last trained group
(gen.novel_trainable); a later group's score is a check of how far the engine
reads screens it was not fitted to.

  /usr/bin/python3 -B novel11.py --out DIR [--seed novel11] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel11.<look>", held out), so score.py reads the set
unchanged.
"""

import gen
import novel
from draw import Canvas
from novel import bubble, chip, dot, lines_at, mix, pick, request_text2, wrap
from novel5 import fit, ui

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

SURNAMES11 = "柳喻衡党屈农廉寿花郏庄宗祝蓟乜"
COMMON11 = "潘余杜汪金贾白邹江薛段雷侯陶顾龚戴"
COMPOUND11 = ["司空", "公冶", "拓跋", "西门", "梁丘", "乐正"]
GIVEN11 = ["听雪", "九思", "鹤年", "清禾", "安澜", "未央", "守拙", "彦", "绍辉", "永康", "桂香", "伟民", "岱", "珩", "璟", "槿",
           "一苇", "卓然", "秀珍"]
EN_FIRST11 = ["Agnes", "Bastian", "Celeste", "Dexter", "Edith", "Flynn", "Georgina", "Harvey", "Iris", "Jude", "Kaia", "Lionel",
              "Mabel", "Nils", "Opal", "Quincy", "Renata", "Silas", "Tilda", "Vaughn"]
EN_LAST11 = ["Appiah", "Bellamy", "Dunleavy", "Engstrom", "Fitzgerald", "Grimaldi", "Haugen", "Ishikawa", "Jankowski", "Lundqvist",
             "Mukherjee", "Nakashima", "Ortega", "Sinclair"]
PINYIN11 = ["Jin Yuhang", "Bai Shiyun", "Xue Nuo", "Gu Qingyang", "Dai Wanqing", "Shao Zeyu"]

DELIVERABLES11 = [("集章卡", "集章卡"), ("社群头像框", "头像框"), ("课程表", "课程表"), ("打卡海报", "打卡海报"), ("比赛奖牌", "奖牌"),
                  ("展览门票", "门票"), ("冰箱贴", "冰箱贴"), ("公会招新图", "招新"), ("对战赛程图", "赛程图"), ("开业花篮卡片", "花篮")]
EN_DELIVERABLES11 = [("fridge magnet", "magnet"), ("finisher medal", "medal"), ("stamp card", "stamp card"),
                     ("tournament bracket graphic", "bracket"), ("class timetable", "timetable"), ("enamel pin", "enamel pin"),
                     ("wall calendar", "wall calendar")]
ASKS11 = ["能帮忙设计一款{d}吗", "{d}想请你出手", "找你定制一个{d}", "帮我们画个{d}行不", "想下单一个{d}", "请设计一份{d}"]
EN_ASKS11 = ["Could you design a {d} for us?", "Hunting for someone to draw up a {d}", "I'd like to commission a {d}",
             "Are you free to do a {d}?", "Would you make us a {d}?"]
SIZES11 = [("2560×1440", "2560×1440"), ("25×35厘米", "25cm×35cm"), ("1440*1920", "1440×1920"), ("宽1.2米×高2米", "1.2m×2m"),
           ("40mm×40mm", "40mm×40mm"), ("1366×768", "1366×768")]
EN_SIZES11 = [("2560 x 1440", "2560×1440"), ("25 x 35 cm", "25cm×35cm"), ("1440x1920 px", "1440×1920"), ("40 x 40 mm", "40mm×40mm"),
              ("1.2m x 2m", "1.2m×2m")]
SIZE_FORMS11 = ["出图尺寸{s}", "尺寸走{s}", "{s}那种", "成品按{s}"]
EN_SIZE_FORMS11 = ["print size {s}", "{s} artboard", "{s}, roughly", "final artwork at {s}"]
DEADLINES11 = [("腊八前", "腊八"), ("后天上午", "后天上午"), ("12月30号", "12月30号"), ("1月12日前", "1月12日"),
               ("下周一上班前", "下周一上班前"), ("三天之内", "三天之内")]
EN_DEADLINES11 = [("by Thursday evening", "Thursday evening"), ("before Jan 12", "Jan 12"),
                  ("in the first week of January", "first week of January"), ("by Monday morning", "Monday morning"),
                  ("before New Year's Eve", "New Year's Eve"), ("within a week", "within a week")]
DEADLINE_FORMS11 = ["{t}能出来不", "{t}交给我就好", "期限{t}", "最好是{t}"]
EN_DEADLINE_FORMS11 = ["preferably {t}", "we need it back {t}", "ready {t}, please", "deadline-wise, {t}"]
CHATTER11 = ["饮水机换桶了", "下午三点停电检修", "谁的外卖放前台了", "车位本周重新抽签", "周报模板改版了"]
EN_CHATTER11 = ["Cake in the kitchen, help yourselves", "Heating's off on level 3 again", "Who left a brolly in room 6?",
                "Quiz night moved to Friday"]
ACKS11 = ["收到，我晚点回你", "可以，我先打个样", "行，我记一下", "好，我这两天弄"]
EN_ACKS11 = ["Sure, I'll sketch it out", "Happy to, send me the copy", "Noted, will get back to you", "Yep, it's on my list"]


def person11(rng, english=False):
    r = rng.random()
    if english and r < 0.78 or not english and r < 0.08:
        first = rng.choice(EN_FIRST11)
        return first + (" " + rng.choice(EN_LAST11) if rng.random() < 0.6 else "")
    if r < 0.18:  # pinyin, or an English first name with a Chinese surname
        return rng.choice(PINYIN11) if rng.random() < 0.5 else rng.choice(EN_FIRST11) + " " + rng.choice(COMMON11)
    if r < 0.25:
        return rng.choice(COMPOUND11) + rng.choice(GIVEN11)
    surname = rng.choice(COMMON11) if rng.random() < 0.45 else rng.choice(SURNAMES11)
    return surname + rng.choice(GIVEN11)


def mend11(form, deadline_text):
    """Phrasings as people write them: a span is not a "期限"."""
    return "{t}交给我就好" if form == "期限{t}" and deadline_text.endswith("内") else form


WORDS11 = dict(person=person11, deliverables=(DELIVERABLES11, EN_DELIVERABLES11), asks=(ASKS11, EN_ASKS11),
               sizes=(SIZES11, EN_SIZES11), deadlines=(DEADLINES11, EN_DEADLINES11),
               size_forms=(SIZE_FORMS11, EN_SIZE_FORMS11), deadline_forms=(DEADLINE_FORMS11, EN_DEADLINE_FORMS11), mend=mend11)


def content11(rng, no_size=0.12, no_deadline=0.1):
    """content() in this group's words. About one Chinese screen in six is mixed: the software's own labels in
    English, English names among the Chinese ones."""
    k = novel.content_in(rng, WORDS11, no_size, no_deadline)
    novel.mix_ui(rng, k, EN_FIRST11, EN_LAST11, (1, 4))
    return k


def when11(rng, k):
    return ui(rng, k, ["刚刚", "5分钟前", "10:47", "昨天 19:32"], ["just now", "5m ago", "10:47 AM", "Yesterday"])


def cap(text):
    return text[:1].upper() + text[1:]


# ---------------------------------------------------------------- looks

def y_guild_chat(rng, scale, fonts):
    """A game community's server on a desktop chat app: servers and channels at the left, members grouped by role
    at the right, messages headed by name, a role badge and a time; a bot posts a level-up; the asker tags the
    server's artist."""
    k = content11(rng)
    c = Canvas(1280, 760, scale, (49, 51, 56), fonts)
    fg, grey, dim = (220, 222, 226), (148, 152, 160), (30, 31, 34)
    d = k["decoys"]
    artist = d[0]
    c.rect(0, 0, 70, c.h, dim)
    for i in range(6):
        c.circle(12, 14 + i * 58, 46, gen.AVATARS[(i * 3) % len(gen.AVATARS)])
    c.rect(70, 0, 230, c.h, (43, 45, 49))
    server = pick(rng, k, ["星海远征 · 公会", "像素小镇玩家群"], ["Ironwood Raiders", "Cozy Farm Club"])
    c.text(86, 18, server, 15, fg, "chrome", bold=True)
    c.rect(70, 52, 230, 1, dim)
    chans = ui(rng, k, [["# 公告", "# 闲聊", "# 组队", "# 美术需求", "# 截图分享", "语音频道"]],
               [["# announcements", "# general", "# lfg", "# art-requests", "# screenshots", "Voice: Lounge"]])
    here = 3
    for i, ch in enumerate(chans):
        if i == here:
            c.rect(78, 64 + i * 34, 214, 28, (64, 66, 73), radius=4)
        c.text(90, 69 + i * 34, ch, 14, fg if i == here else grey, "chrome")
    c.text(84, c.h - 40, fit(c, d[5], 13, 200), 13, fg, "meta", bold=True)
    mx = 320
    c.text(mx, 16, chans[here], 16, fg, "chrome", bold=True)
    c.text(mx + c.width(chans[here], 16, True) + 16, 18,
           ui(rng, k, ["一个需求发一条，写清尺寸和时间"], ["One request per post, include size and date"]), 12, grey, "chrome")
    c.rect(300, 52, c.w - 300, 1, dim)
    roles = ui(rng, k, [["会长", "美术组", "老玩家", "萌新", "管理员"]], [["Guild Lead", "Art Team", "Veteran", "Newbie", "Mod"]])
    role_col = [(240, 178, 50), (88, 101, 242), (67, 181, 129), (160, 160, 170), (237, 66, 69)]
    bot = ui(rng, k, ["小助手", "GuildBot"], ["GuildBot", "Levelbot"])
    posts = [(d[2], 2, rng.choice(pick(rng, k, [CHATTER11], [EN_CHATTER11])), "meta"),
             (bot, None, ui(rng, k, ["恭喜 {n} 升到了 %d 级！"], ["GG {n}, you just advanced to level %d!"]).format(n=d[3])
              % rng.randrange(5, 40), "meta"),
             (k["asker"], rng.choice([0, 2, 3]), "@%s " % artist + request_text2(rng, k, joined=rng.random() < 0.6), "body"),
             (artist, 1, pick(rng, k, ACKS11, EN_ACKS11), "meta")]
    y = 74
    day = ui(rng, k, ["今天", "昨天"], ["Today at", "Yesterday at"])
    t0 = rng.randrange(13 * 60, 21 * 60)
    stamps = ["%s %d:%02d" % ((day,) + divmod(t0 + 3 * i, 60)) for i in range(len(posts))]
    for (who, role, text, r), stamp in zip(posts, stamps):
        c.circle(mx, y, 40, gen.AVATARS[sum(map(ord, who)) % len(gen.AVATARS)])
        colour = role_col[role] if role is not None else fg
        c.text(mx + 56, y, who, 15, colour, "sender" if who == k["asker"] else "meta", bold=True)
        xx = mx + 56 + c.width(who, 15, True) + 8
        tag = ui(rng, k, ["机器人"], ["BOT"]) if role is None else roles[role]
        xx = chip(c, xx, y - 1, tag, 10, (255, 255, 255), (88, 101, 242) if role is None else mix(colour, (49, 51, 56), 0.35),
                  "chrome")
        c.text(xx + 4, y + 2, stamp, 11, grey, "time")
        y = lines_at(c, mx + 56, y + 24, text, 14, fg, r, 640, 1.55) + 18
    c.rect(mx, c.h - 60, 660, 44, (56, 58, 64), radius=8)
    c.text(mx + 16, c.h - 48, ui(rng, k, ["发消息到 {c}"], ["Message {c}"]).format(c=chans[here]), 14, grey, "chrome")
    sx = 1010
    c.rect(sx, 52, c.w - sx, c.h - 52, (43, 45, 49))
    y = 70
    groups = [(roles[0], [d[4]]), (roles[1], [artist, d[1]]), (ui(rng, k, ["在线"], ["Online"]), [d[2], d[3], k["asker"], d[5]])]
    for head, names in groups:
        c.text(sx + 16, y, "%s — %d" % (head, len(names)), 11, grey, "chrome", bold=True)
        y += 24
        for n in names:
            c.circle(sx + 16, y, 28, gen.AVATARS[sum(map(ord, n)) % len(gen.AVATARS)])
            c.text(sx + 54, y + 5, fit(c, n, 13, c.w - sx - 70), 13, fg, "meta")
            y += 38
        y += 10
    return c, k["truth"]


def y_pdf_notes(rng, scale, fonts):
    """A PDF reader with a proof open: the page in the middle, the annotations panel at the right listing each note
    with its author and date; one note asks for a new piece, the others are corrections."""
    k = content11(rng)
    c = Canvas(1240, 800, scale, (82, 86, 89), fonts)
    fg, grey = (32, 32, 32), (110, 110, 110)
    d = k["decoys"]
    c.rect(0, 0, c.w, 44, (50, 54, 57))
    fname = pick(rng, k, ["年度活动方案_v3.pdf", "门店手册_终稿.pdf"], ["Season_programme_v3.pdf", "Visitor_guide_FINAL.pdf"])
    c.text(16, 13, fname, 14, (235, 235, 235), "chrome")
    c.text_right(c.w - 16, 13, "3 / 12    125%", 13, (200, 200, 200), "chrome")
    c.rect(0, 44, c.w, 36, (240, 240, 240))
    for i, t in enumerate(ui(rng, k, [["高亮", "下划线", "便笺", "画笔", "签名"]], [["Highlight", "Underline", "Note", "Draw", "Sign"]])):
        c.text(20 + i * 90, 53, t, 13, fg, "chrome")
    px, pw = 60, 700
    c.rect(px, 96, pw, c.h - 96, (255, 255, 255))
    c.text(px + 60, 140, pick(rng, k, ["三、活动物料清单"], ["3. What we will print"]), 20, fg, "meta", bold=True)
    body = pick(rng, k, ["本次活动共设四个区域，每个区域需要一套导视与展示物料。入口处设置签到台与背景墙，"
                         "主舞台两侧放置易拉宝。所有物料需在活动前三天进场。"],
                ["The event has four zones, each with its own signs and displays. The entrance holds the sign-in desk "
                 "and a photo wall; the main stage has banners either side. Everything must be on site three days early."])
    c.rect(px + 58, 184, 130, 20, (255, 240, 120))  # a highlight, under the text it marks
    y = lines_at(c, px + 60, 186, body, 13, fg, "meta", pw - 120, 1.8)
    c.rect(px + 60, y + 20, pw - 120, 200, (232, 236, 240))
    c.text(px + 80, y + 36, pick(rng, k, ["图 3 · 入口效果"], ["Fig. 3 · Entrance"]), 12, grey, "meta")
    more = pick(rng, k, ["入口背景墙尺寸以场地实测为准，印刷前需由活动负责人确认。舞台区物料由供应商统一安装，撤场时回收可重复使用的部分。"],
                ["Photo wall sizes follow the venue's own measurements and are signed off before printing. Stage items are "
                 "fitted by the supplier and the reusable parts are collected after the event."])
    lines_at(c, px + 60, y + 244, more, 13, fg, "meta", pw - 120, 1.8)
    for ny in (186, y + 120, y + 250):  # note markers in the page's margin
        c.rect(px + pw - 44, ny, 18, 16, (255, 200, 40), radius=3)
    sx = 790
    c.rect(sx, 80, c.w - sx, c.h - 80, (250, 250, 250))
    c.text(sx + 18, 96, ui(rng, k, ["注释（4）"], ["Comments (4)"]), 15, fg, "chrome", bold=True)
    notes = [(d[1], pick(rng, k, ["“易拉宝”统一写成“展架”", "第二段少了一个逗号"], ["Say 'pull-up banner' throughout", "Typo in line 2"]), "meta"),
             (k["asker"], request_text2(rng, k, joined=rng.random() < 0.5), "body"),
             (d[2], pick(rng, k, ["效果图换成最新版"], ["Swap in the new render here"]), "meta"),
             (d[3], pick(rng, k, ["同意楼上"], ["Agree with the above"]), "meta")]
    if rng.random() < 0.5:
        notes[0], notes[1] = notes[1], notes[0]
    y = 132
    for i, (who, text, role) in enumerate(notes):
        page = rng.randrange(1, 12)
        c.rect(sx + 12, y, c.w - sx - 24, 1, (225, 225, 225))
        c.rect(sx + 18, y + 12, 14, 12, (255, 200, 40), radius=2)
        c.text(sx + 40, y + 10, who, 13, fg, "sender" if who == k["asker"] else "meta", bold=True)
        c.text_right(c.w - 22, y + 11, ui(rng, k, ["第%d页 · 12/%d"], ["p.%d · Dec %d"]) % (page, rng.randrange(1, 16)), 11, grey, "time")
        y = lines_at(c, sx + 40, y + 34, text, 13, fg, role, c.w - sx - 70, 1.55) + 14
        if i == 0 and rng.random() < 0.6:
            c.text(sx + 40, y - 6, ui(rng, k, ["↳ {n} 回复：好的"], ["↳ {n}: ok"]).format(n=d[4]), 12, grey, "meta")
            y += 18
    return c, k["truth"]


def y_comment_mail(rng, scale, fonts):
    """A desktop mail client with a task tool's notification open: "X commented on <task>", the comment quoted in a
    card, the task's assignee and followers below, and the tool's footer; other mails in the list from other people."""
    k = content11(rng)
    c = Canvas(1240, 780, scale, (255, 255, 255), fonts)
    fg, grey, line = (30, 30, 30), (115, 115, 115), (225, 225, 225)
    d = k["decoys"]
    tool, domain = ui(rng, k, [("轻舟任务", "qingzhou"), ("格物项目", "gewu")], [("Trackfield", "trackfield"), ("Lanework", "lanework")])
    c.rect(0, 0, 360, c.h, (246, 246, 248))
    c.text(20, 18, ui(rng, k, ["收件箱"], ["Inbox"]), 18, fg, "chrome", bold=True)
    task = pick(rng, k, ["{d}", "【设计】{d}"], ["{D}", "Design: {D}"]).format(d=k["deliverable"], D=cap(k["deliverable"]))
    subject = ui(rng, k, ["{n} 评论了「{t}」"], ["{n} commented on \"{t}\""]).format(n=k["asker"], t=task)
    others = [(d[2], pick(rng, k, ["周五聚餐地点投票"], ["Friday lunch poll"])), (tool, ui(rng, k, ["{n} 把你加为关注者"],
              ["{n} added you as a follower"]).format(n=d[3])), (d[4], pick(rng, k, ["报销单已退回"], ["Expense report returned"]))]
    rows = others[:1] + [(tool, subject)] + others[1:]
    y = 60
    for who, subj in rows:
        mine = subj == subject
        if mine:
            c.rect(0, y - 8, 360, 70, (222, 233, 252))
        c.text(20, y, who, 13, fg, "meta", bold=True)
        c.text_right(344, y, when11(rng, k), 11, grey, "time")
        c.text(20, y + 22, fit(c, subj, 12, 320), 12, fg if mine else grey, "meta")
        c.rect(0, y + 62, 360, 1, line)
        y += 70
    x = 390
    c.text(x, 24, fit(c, subject, 18, c.w - x - 30), 18, fg, "meta", bold=True)
    c.circle(x, 64, 36, (90, 90, 200))
    c.text(x + 48, 64, "%s <notifications@%s.io>" % (tool, domain), 13, fg, "meta", bold=True)
    c.text(x + 48, 84, ui(rng, k, ["发给 我"], ["to me"]), 12, grey, "meta")
    c.text_right(c.w - 30, 66, ui(rng, k, ["12月15日 16:20"], ["Dec 15, 4:20 PM"]), 12, grey, "time")
    y = 130
    dot(c, x + 20, y, 40, rng, k["asker"])
    head = ui(rng, k, ["{n} 评论了"], ["{n} commented"]).format(n=k["asker"])
    c.text(x + 72, y + 2, head, 14, fg, "sender", bold=True)
    c.text(x + 72, y + 22, task, 12, grey, "meta")
    y += 60
    text = request_text2(rng, k, joined=rng.random() < 0.6)
    lines = wrap(c, text, 14, 640)
    h = len(lines) * 14 * 1.65 + 30
    c.rect(x + 20, y, 700, h, (247, 248, 250), radius=6, outline=line)
    c.rect(x + 20, y, 4, h, (90, 90, 200))
    lines_at(c, x + 42, y + 14, "\n".join(lines), 14, fg, "body", 660, 1.65)
    y += h + 24
    c.rect(x + 20, y, 150, 36, (90, 90, 200), radius=6)
    c.text(x + 38, y + 9, ui(rng, k, ["在 %s 中查看"], ["View in %s"]) % tool, 13, (255, 255, 255), "chrome", bold=True)
    y += 64
    facts = [(ui(rng, k, ["负责人"], ["Assignee"]), d[0]), (ui(rng, k, ["关注者"], ["Followers"]), "%s, %s" % (d[1], d[5])),
             (ui(rng, k, ["项目"], ["Project"]), pick(rng, k, ["品牌物料 2026"], ["Brand collateral 2026"]))]
    for label, val in facts:
        c.text(x + 20, y, label, 12, grey, "chrome")
        c.text(x + 130, y, val, 13, fg, "meta")
        y += 26
    y += 20
    c.rect(x + 20, y, 700, 1, line)
    foot = ui(rng, k, ["直接回复此邮件即可发表评论 · 退订通知"], ["Reply to this email to add a comment · Unsubscribe"])
    c.text(x + 20, y + 14, foot, 11, grey, "chrome")
    return c, k["truth"]


def y_resale_chat(rng, scale, fonts):
    """A second-hand marketplace's chat on the seller's phone: the listing (design to order) pinned on top, the buyer's
    name in the title, a platform safety tip, then the buyer asking for a piece; the buyer's messages carry no name."""
    k = content11(rng)
    c = Canvas(390, 844, scale, (244, 244, 244), fonts)
    th = dict(gen.THEMES["light"])
    fg, grey = (30, 30, 30), (140, 140, 140)
    d = k["decoys"]
    gen.status_bar(c, dict(th, bar=(255, 255, 255)), rng)
    gen.title_bar(c, dict(th, bar=(255, 255, 255)), rng, 28, k["asker"], "sender")
    c.rect(0, 73, c.w, 84, (255, 255, 255))
    c.rect(14, 83, 64, 64, rng.choice(gen.AVATARS), radius=6)
    listing = pick(rng, k, ["接单 原创设计 海报/卡片/小物", "平面设计定制，改到满意"], ["Custom graphic design, any small job",
                                                                           "Illustration & print design to order"])
    c.text(88, 86, fit(c, listing, 13, c.w - 110), 13, fg, "meta")
    c.text(88, 110, pick(rng, k, ["¥%d 起"], ["£%d+"]) % rng.randrange(30, 200), 16, (255, 80, 40), "meta", bold=True)
    c.text(88, 132, ui(rng, k, ["%d人想要 · 已售%d"], ["%d watching · %d sold"]) % (rng.randrange(3, 60), rng.randrange(1, 30)), 11,
           grey, "meta")
    y = 172
    tip = ui(rng, k, ["平台提醒：请勿脱离平台交易，谨防诈骗"], ["Tip: keep payments in the app to stay protected"])
    c.text((c.w - c.width(tip, 11)) / 2, y, tip, 11, grey, "chrome")
    y += 28
    stamp = when11(rng, k)
    c.text((c.w - c.width(stamp, 11)) / 2, y, stamp, 11, grey, "time")
    y += 24
    face_asker = rng.choice(gen.AVATARS)

    def left(text, yy, role="body"):
        c.rect(12, yy, 36, 36, face_asker, radius=18)
        return bubble(c, 56, yy, text, 14, 250, fg, (255, 255, 255), role) + 12

    def right(text, yy):
        c.rect(c.w - 48, yy, 36, 36, (120, 170, 90), radius=18)
        return bubble(c, 0, yy, text, 14, 250, fg, (255, 232, 90), "meta", right=c.w - 56) + 12

    y = left(pick(rng, k, ["在吗？看到你主页的作品了", "你好，还接单吗"], ["Hi, are you still taking orders?",
                                                              "Hello! Saw your portfolio"]), y, "meta")
    y = right(pick(rng, k, ["在的，您说", "在的~"], ["Yes, what do you need?", "Hi, yes I am"]), y)
    ref = pick(rng, k, ["是{n}推荐我来的。", "朋友{n}说你画得好。"], ["{n} recommended you. ", "My friend {n} sent me your way. "]).format(n=d[0])
    y = left(ref + request_text2(rng, k, joined=rng.random() < 0.7), y)
    if y < c.h - 200:
        y = right(pick(rng, k, ACKS11, EN_ACKS11), y)
    if y < c.h - 160:
        c.rect(56, y, 200, 60, (255, 255, 255), radius=8)
        c.text(66, y + 10, ui(rng, k, ["[图片] 参考图"], ["[Photo] reference"]), 13, fg, "meta")
        c.text(66, y + 34, ui(rng, k, ["来自相册"], ["from gallery"]), 11, grey, "chrome")
        c.rect(12, y, 36, 36, face_asker, radius=18)
        y += 72
    if y < c.h - 240:
        y = left(pick(rng, k, ["大概多少钱？", "怎么收费呀"], ["How much would that be?", "What do you charge?"]), y, "meta")
        y = right(pick(rng, k, ["¥%d，含两次修改", "¥%d，源文件另算"], ["£%d with two rounds of changes", "£%d, source files extra"])
                  % (rng.randrange(8, 40) * 10), y)
    c.rect(0, c.h - 100, c.w, 100, (255, 255, 255))
    x = 14
    for t in ui(rng, k, [["发送订单", "改价", "常用语"]], [["Send offer", "Edit price", "Quick replies"]]):
        x = chip(c, x, c.h - 94, t, 12, fg, (244, 244, 244), "chrome")
    c.rect(14, c.h - 54, c.w - 90, 36, (244, 244, 244), radius=18)
    c.text_right(c.w - 16, c.h - 46, ui(rng, k, ["发送"], ["Send"]), 14, fg, "chrome")
    return c, k["truth"]


def y_monitor_note(rng, scale, fonts):
    """A photo of a desk: a monitor with a team chat open, and a paper sticky note stuck to the bezel with the
    request written on it and signed; the chat's messages are other people's."""
    k = content11(rng, no_size=0.2)
    c = Canvas(1200, 860, scale, mix((120, 100, 80), (60, 60, 70), rng.random()), fonts)
    d = k["decoys"]
    c.rect(0, 700, c.w, 160, mix((170, 140, 110), (90, 90, 95), rng.random()))
    c.rect(60, 30, 1000, 640, (22, 22, 24), radius=14)
    c.rect(560, 670, 80, 60, (40, 40, 44))
    c.rect(470, 726, 260, 18, (40, 40, 44), radius=6)
    sx, sy, sw, sh = 90, 58, 940, 580
    c.rect(sx, sy, sw, sh, (250, 250, 250))
    fg, grey = (40, 40, 40), (130, 130, 130)
    c.rect(sx, sy, 200, sh, (235, 237, 240))
    for i, g in enumerate(pick(rng, k, [["市场部大群", "午饭搭子", "设计组", "文件传输助手"]],
                               [["Marketing", "Lunch crew", "Design team", "Notes to self"]])):
        if i == 0:
            c.rect(sx, sy + 20 + i * 56, 200, 56, (212, 216, 222))
        c.text(sx + 16, sy + 38 + i * 56, g, 13, fg, "chrome", bold=i == 0)
    mx = sx + 220
    group = pick(rng, k, ["市场部大群（%d）"], ["Marketing (%d)"]) % rng.randrange(20, 90)
    c.text(mx, sy + 16, group, 15, fg, "chrome", bold=True)
    c.rect(sx + 200, sy + 48, sw - 200, 1, (225, 225, 228))
    y = sy + 66
    talk = rng.sample(pick(rng, k, [CHATTER11], [EN_CHATTER11]), 4)
    for who, text in zip([d[1], d[2], d[3], d[5]], talk):
        c.rect(mx, y, 34, 34, gen.AVATARS[sum(map(ord, who)) % len(gen.AVATARS)], radius=4)
        c.text(mx + 44, y, who, 12, grey, "meta")
        y = bubble(c, mx + 44, y + 18, text, 14, 330, fg, (232, 234, 238), "meta") + 16
    c.rect(sx, sy + sh - 50, sw, 50, (240, 240, 242))
    # the note on the bezel's lower right corner, over the empty part of the screen
    nw = 290
    note = request_text2(rng, k, joined=False)
    nh = 112 + 23 * len(wrap(c, note, 15, nw - 32)) + rng.randrange(0, 40)
    nx, ny = 1060 - nw + rng.randrange(-10, 20), 660 - nh + rng.randrange(-20, 30)
    paper = rng.choice([(255, 236, 120), (255, 200, 200), (190, 235, 255), (200, 245, 190)])
    c.rect(nx + 5, ny + 6, nw, nh, mix(paper, (0, 0, 0), 0.5), radius=2)
    c.rect(nx, ny, nw, nh, paper, radius=2)
    c.rect(nx, ny, nw, 28, mix(paper, (0, 0, 0), 0.08))
    ink = rng.choice([(20, 40, 120), (30, 30, 30), (150, 20, 30)])
    to = pick(rng, k, ["给 {n}：", "@{n}"], ["To {n}:", "{n} —"]).format(n=d[0])
    c.text(nx + 16, ny + 36, to, 15, ink, "meta", bold=True)
    y = lines_at(c, nx + 16, ny + 64, note, 15, ink, "body", nw - 32, 1.5, bold=True)
    sign = pick(rng, k, ["—— {n}", "{n} 留"], ["— {n}", "thx! {n}"]).format(n=k["asker"])
    c.text_right(nx + nw - 16, min(y + 8, ny + nh - 30), sign, 15, ink, "sender", bold=True)
    return c, k["truth"]


def y_share_sheet(rng, scale, fonts):
    """A phone's share sheet over a dimmed chat: the forwarded message previewed with its sender's name, a row of
    recent contacts to send it to, the apps and the actions; the contacts are other people."""
    k = content11(rng)
    dark = rng.random() < 0.35
    bg = (28, 28, 30) if dark else (242, 242, 247)
    fg, grey = ((235, 235, 240), (150, 150, 158)) if dark else ((20, 20, 22), (120, 120, 128))
    panel = (44, 44, 46) if dark else (255, 255, 255)
    c = Canvas(390, 844, scale, (90, 90, 96) if dark else (160, 160, 166), fonts)
    d = k["decoys"]
    c.rect(0, 0, c.w, 28, mix((160, 160, 166), (0, 0, 0), 0.2))
    c.text(16, 6, rng.choice(gen.CLOCKS), 13, (250, 250, 250), "chrome", bold=True)
    for i in range(4):  # the chat behind, unreadable under the dim
        c.rect(14 + (i % 2) * 120, 60 + i * 54, 220, 38, mix(bg, (90, 90, 96), 0.6), radius=10)
    top = 270
    c.rect(0, top, c.w, c.h - top + 20, bg, radius=14)
    c.rect(c.w / 2 - 20, top + 8, 40, 5, grey, radius=3)
    c.rect(16, top + 26, c.w - 32, 132, panel, radius=12)
    c.text(32, top + 38, ui(rng, k, ["转发消息"], ["Forwarded message"]), 12, grey, "chrome")
    text = request_text2(rng, k)
    head = pick(rng, k, ["{n}：", "{n}: "], ["{n}: "]).format(n=k["asker"])
    lines = wrap(c, head + text, 14, c.w - 64)[:4]
    if len(wrap(c, head + text, 14, c.w - 64)) > 4:
        lines[-1] = fit(c, lines[-1] + "……", 14, c.w - 64)
    yy = top + 60
    for i, l in enumerate(lines):
        if i == 0 and l.startswith(head.strip()):
            c.text(32, yy, head.strip(), 14, fg, "sender", bold=True)
            rest = l[len(head.strip()):].strip()
            if rest:
                c.text(32 + c.width(head, 14, True), yy, rest, 14, fg, "body")
        else:
            c.text(32, yy, l, 14, fg, "body")
        yy += 22
    y = top + 176
    for i, who in enumerate(d[:4]):
        cx = 22 + i * 90
        c.circle(cx + 12, y, 52, gen.AVATARS[(i * 2 + 1) % len(gen.AVATARS)])
        short = fit(c, who, 11, 84)
        c.text(cx + 38 - c.width(short, 11) / 2, y + 58, short, 11, fg, "meta")
    y += 96
    apps = ui(rng, k, [["信息", "邮件", "备忘录", "微博", "钉盘"]], [["Messages", "Mail", "Notes", "Slack", "Drive"]])
    for i, a in enumerate(apps[:4]):
        cx = 22 + i * 90
        c.rect(cx + 12, y, 52, 52, rng.choice(gen.AVATARS), radius=12)
        c.text(cx + 38 - c.width(a, 11) / 2, y + 58, a, 11, fg, "chrome")
    y += 100
    c.rect(16, y, c.w - 32, 150, panel, radius=12)
    for i, a in enumerate(ui(rng, k, [["复制", "添加到待办", "存储到文件"]], [["Copy", "Add to Reminders", "Save to Files"]])):
        c.text(32, y + 14 + i * 50, a, 15, fg, "chrome")
        if i:
            c.rect(32, y + i * 50, c.w - 64, 1, mix(panel, grey, 0.4))
    return c, k["truth"]


def y_esign_request(rng, scale, fonts):
    """An e-signature service's signing page: "X sent you a document to review and sign", the sender's message (the
    request itself, a design brief to sign off), the signers with their order and state, and the document's first
    page behind."""
    k = content11(rng)
    c = Canvas(1200, 800, scale, (244, 245, 247), fonts)
    fg, grey, accent = (28, 30, 34), (108, 112, 120), rng.choice([(255, 196, 0), (40, 110, 230), (0, 150, 120)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 56, (255, 255, 255))
    c.text(24, 17, ui(rng, k, ["签签 电子签约", "易签"], ["Inkwell Sign", "SignPath"]), 17, fg, "chrome", bold=True)
    c.rect(c.w - 190, 10, 166, 36, accent, radius=4)
    c.text(c.w - 170, 19, ui(rng, k, ["继续签署"], ["Review & sign"]), 14, (255, 255, 255) if accent != (255, 196, 0) else fg,
           "chrome", bold=True)
    x, w = 60, 640
    c.rect(x, 80, w, c.h - 80, (255, 255, 255), outline=(225, 225, 230))
    doc = pick(rng, k, ["设计委托确认书", "设计服务工作单"], ["Design work order", "Creative brief sign-off"])
    c.text(x + 40, 110, doc, 20, fg, "meta", bold=True)
    c.text(x + 40, 146, ui(rng, k, ["编号 DW-%d"], ["Ref. DW-%d"]) % rng.randrange(1000, 9999), 12, grey, "meta")
    parties = [(ui(rng, k, ["委托方"], ["Client"]), k["asker"]), (ui(rng, k, ["设计方"], ["Designer"]), d[0])]
    for i, (label, who) in enumerate(parties):
        c.text(x + 40, 184 + i * 28, "%s：%s" % (label, who) if not k["ui_en"] else "%s: %s" % (label, who), 13, fg, "meta")
    for i in range(7):
        c.rect(x + 40, 256 + i * 26, w - 80 - (i % 3) * 60, 10, (234, 236, 240), radius=3)
    c.rect(x + 40, 460, 200, 70, (255, 248, 214), outline=accent)
    c.text(x + 52, 470, ui(rng, k, ["在此签名"], ["Sign here"]), 13, fg, "chrome", bold=True)
    c.text(x + 52, 498, d[0], 12, grey, "meta")
    px = x + w + 30
    pw = c.w - px - 30
    c.rect(px, 80, pw, c.h - 110, (255, 255, 255), radius=8, outline=(225, 225, 230))
    dot(c, px + 20, 100, 40, rng, k["asker"])
    sent = ui(rng, k, ["{n} 发送了一份文件，请您审阅并签署"], ["{n} sent you a document to review and sign"]).format(n=k["asker"])
    y = lines_at(c, px + 72, 102, sent, 13, fg, "sender", pw - 90, 1.5, bold=True) + 4
    c.text(px + 72, max(y, 150), when11(rng, k), 11, grey, "time")
    y = max(y, 150) + 32
    c.text(px + 20, y, ui(rng, k, ["留言"], ["Message"]), 12, grey, "chrome", bold=True)
    greet = pick(rng, k, ["{n} 你好，", "{n}："], ["Hi {n},", "{n} —"]).format(n=d[0])
    y = lines_at(c, px + 20, y + 22, greet, 13, fg, "body", pw - 40, 1.6)
    y = lines_at(c, px + 20, y + 2, request_text2(rng, k, joined=rng.random() < 0.5), 13, fg, "body", pw - 40, 1.6) + 20
    c.rect(px + 20, y, pw - 40, 1, (230, 230, 235))
    y += 16
    c.text(px + 20, y, ui(rng, k, ["签署人"], ["Signers"]), 12, grey, "chrome", bold=True)
    y += 26
    states = [(k["asker"], ui(rng, k, ["已签署"], ["Signed"]), (0, 150, 90)), (d[0], ui(rng, k, ["待您签署"], ["Needs your signature"]), accent),
              (d[2], ui(rng, k, ["等待中"], ["Waiting"]), grey)]
    for i, (who, state, col) in enumerate(states):
        c.circle(px + 20, y, 22, col)
        c.text(px + 27, y + 3, str(i + 1), 11, (255, 255, 255), "chrome", bold=True)
        c.text(px + 54, y + 2, fit(c, who, 13, pw - 220), 13, fg, "meta")
        c.text_right(px + pw - 20, y + 3, state, 12, col, "chrome")
        y += 34
    c.text(px + 20, y + 6, ui(rng, k, ["抄送：{n}"], ["Copied: {n}"]).format(n=d[3]), 12, grey, "meta")
    return c, k["truth"]


def y_kiosk_form(rng, scale, fonts):
    """A tablet kiosk at a studio's front desk: a feedback and request form filled in by a visitor (name, team, what
    they need, rating of the last job), the designer on duty named in the header, an on-screen keyboard below."""
    k = content11(rng, no_size=0.18)
    c = Canvas(1180, 820, scale, (30, 30, 34), fonts)
    sx, sy, sw, sh = 40, 40, 1100, 740
    bg, fg, grey = (250, 248, 244), (34, 34, 38), (120, 118, 124)
    accent = rng.choice([(220, 90, 50), (40, 120, 200), (30, 140, 110)])
    c.rect(sx, sy, sw, sh, bg, radius=18)
    d = k["decoys"]
    c.rect(sx, sy, sw, 70, accent, radius=18)
    c.rect(sx, sy + 40, sw, 30, accent)
    c.text(sx + 30, sy + 22, ui(rng, k, ["设计服务台 · 意见与需求"], ["Studio front desk · Feedback & requests"]), 20, (255, 255, 255),
           "chrome", bold=True)
    duty = ui(rng, k, ["今日值班设计师：{n}"], ["Designer on duty today: {n}"]).format(n=d[0])
    c.text_right(sx + sw - 30, sy + 26, duty, 13, (255, 255, 255), "meta")
    x, y = sx + 40, sy + 96
    fields = [(ui(rng, k, ["您的姓名"], ["Your name"]), k["asker"], "sender"),
              (ui(rng, k, ["所在部门"], ["Team"]), pick(rng, k, ["客户成功部", "校园推广组"], ["Member services", "Outreach"]), "meta")]
    for i, (label, val, role) in enumerate(fields):
        fx = x + i * 520
        c.text(fx, y, label, 13, grey, "chrome")
        c.rect(fx, y + 22, 480, 44, (255, 255, 255), radius=8, outline=(210, 206, 200))
        c.text(fx + 14, y + 34, val, 16, fg, role)
    y += 90
    c.text(x, y, ui(rng, k, ["需求或建议"], ["What can we help with?"]), 13, grey, "chrome")
    c.rect(x, y + 22, 1000, 120, (255, 255, 255), radius=8, outline=accent)
    lines_at(c, x + 14, y + 34, request_text2(rng, k, joined=rng.random() < 0.5), 16, fg, "body", 970, 1.5)
    y += 160
    c.text(x, y, ui(rng, k, ["对上次服务打分"], ["Rate your last job"]), 13, grey, "chrome")
    stars = rng.randrange(3, 6)
    c.text(x, y + 22, "★" * stars + "☆" * (5 - stars), 22, accent, "chrome")
    c.text(x + 150, y + 28, ui(rng, k, ["（上次由 {n} 负责）"], ["(last handled by {n})"]).format(n=d[1]), 12, grey, "meta")
    c.rect(x + 820, y + 10, 180, 48, accent, radius=24)
    c.text(x + 870, y + 23, ui(rng, k, ["提交"], ["Submit"]), 16, (255, 255, 255), "chrome", bold=True)
    ky = sy + sh - 250
    c.rect(sx, ky, sw, 250, (210, 213, 219), radius=18)
    c.rect(sx, ky, sw, 30, (210, 213, 219))
    rows = ["QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM"]
    for r, keys in enumerate(rows):
        kx = sx + 40 + r * 44
        for ch in keys:
            c.rect(kx, ky + 20 + r * 64, 88, 52, (252, 252, 254), radius=6)
            c.text(kx + 36, ky + 34 + r * 64, ch.lower() if k["english"] else ch, 18, fg, "chrome")
            kx += 100
    c.rect(sx + 300, ky + 212, 500, 30, (252, 252, 254), radius=6)
    return c, k["truth"]


LOOKS11 = {name[2:]: f for name, f in globals().items() if name.startswith("y_")}

if __name__ == "__main__":
    novel.main_of(LOOKS11, "novel11.")
