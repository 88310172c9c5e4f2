#!/usr/bin/python3 -B
"""A fourteenth group of screens in looks none of the other renderers draws
(an app store's developer console with a user review and the team's internal
notes, a podcast host's dashboard with an episode that lacks its artwork, a
digital-signage console's slot booking, a university course's discussion
forum, an online shop's product listing editor with the merchandiser's notes,
a sports club's team app on a phone, an event ticketing platform's organiser
inbox, a city service hotline's work order), with names, deliverables, asks,
sizes, deadlines, labels and chatter of their own.

These looks and this vocabulary train no model but the requester's and the size and
deadline one, and those only up to its last trained group
(gen.novel_trainable); a later group's score is a check of how far the engine
reads screens it was not fitted to.

  /usr/bin/python3 -B novel14.py --out DIR [--seed novel14] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel14.<look>", held out), so score.py reads the set
unchanged.
"""

from datetime import date, timedelta

import gen
import novel
from draw import Canvas
from novel import bubble, chip, dot, lines_at, mix, pick, request_text2, wrap
from novel5 import fit, ui
from novel10 import cap

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

SURNAMES14 = "涂易雎暴豆竹索连原仉相植蓬汝禄弘"
COMMON14 = "韦邱尹龙史黎贺毛郝邵钱严武孔汤"
COMPOUND14 = ["东郭", "鲜于", "淳于", "濮阳", "万俟", "第五"]
GIVEN14 = ["曦月", "鸣珂", "守义", "凤琴", "秀云", "可瑜", "纪年", "澄溪", "思邈", "恪勤", "春和", "淼", "菡", "煜", "铁柱",
           "满囤", "丹青", "冬青", "松涛", "玉凤", "金花", "昭", "岫", "树森", "兰芳", "砚舟", "禾", "芃", "屹", "德顺", "向阳"]
EN_FIRST14 = ["Aurelio", "Briony", "Crispin", "Dervla", "Ezekiel", "Fabienne", "Gwendolyn", "Hyacinth", "Isadora", "Jacoby",
              "Leofric", "Mirabel", "Osric", "Pernille", "Radomir", "Sigrid", "Torquil", "Wynne", "Zinnia", "Alastair"]
EN_LAST14 = ["Ashdown", "Bankole", "Cavendish", "Dragomir", "Etxeberria", "Greenhalgh", "Haverkamp", "Jakubowska", "Kinsella",
             "Lemaire", "Nwachukwu", "Olabisi", "Pettigrew", "Santangelo", "Trevelyan", "Kowalczyk"]
PINYIN14 = ["Wei Zhaolin", "Qiu Yiran", "Shi Haonan", "Mo Xiaotang", "Hao Lingxi", "Tang Jiaxu"]

DELIVERABLES14 = [("开幕式舞台背景", "舞台背景"), ("赞助商致谢墙", "致谢墙"), ("电子票面", "电子票"), ("入场腕带图案", "腕带"),
                  ("场馆指引海报", "指引海报")]
EN_DELIVERABLES14 = [("e-ticket design", "e-ticket"), ("sponsor thank-you wall", "thank-you wall"),
                     ("entry wristband print", "entry wristband"), ("venue directions poster", "directions poster")]
STORE14 = [("商店详情页截图组", "截图组"), ("新版本更新宣传图", "更新宣传图"), ("应用图标的节日款", "节日款")]
EN_STORE14 = [("new set of listing screenshots", "listing screenshots"), ("feature graphic for the listing", "feature graphic"),
              ("festive app icon variant", "icon variant")]
PODCAST14 = [("本期节目封面", "节目封面"), ("节目视觉升级", "视觉升级"), ("金句卡片", "金句卡片")]
EN_PODCAST14 = [("artwork for the new episode", "new episode"), ("audiogram card", "audiogram"), ("season key art", "key art")]
SIGNAGE14 = [("大堂屏幕滚动画面", "滚动画面"), ("电梯厅屏广告", "电梯厅"), ("食堂菜单屏画面", "菜单屏")]
EN_SIGNAGE14 = [("slide for the lobby screens", "lobby screens"), ("canteen menu screen artwork", "canteen menu"),
                ("portrait screen ad", "screen ad")]
COURSE14 = [("讲座海报", "讲座海报"), ("学术沙龙海报", "沙龙海报"), ("毕业设计展宣传单", "毕设展")]
EN_COURSE14 = [("guest lecture poster", "guest lecture"), ("poster for the seminar series", "seminar"),
               ("taster day flyer", "taster day")]
LISTING14 = [("新品主图五张", "新品主图"), ("商品详情长图", "详情长图"), ("店铺首屏海报", "首屏海报")]
EN_LISTING14 = [("set of main product images", "product images"), ("banner for the product page", "product page"),
                ("lifestyle photo layouts", "lifestyle")]
CLUB14 = [("比赛日海报", "比赛日"), ("新赛季队服", "队服"), ("纳新海报", "纳新")]
EN_CLUB14 = [("match-day poster", "match-day"), ("away kit mock-up", "away kit"), ("fixtures graphic", "fixtures")]
CITY14 = [("社区公示栏展板", "公示栏"), ("垃圾分类提示牌", "提示牌"), ("施工告示牌", "告示牌")]
EN_CITY14 = [("neighbourhood notice panel", "notice panel"), ("recycling sign", "recycling sign"),
             ("roadworks notice", "roadworks")]
ASKS14 = ["劳烦设计同学出一版{d}", "{d}这边想请设计帮忙", "{d}比较急，哪位能接", "看能不能帮我们做{d}", "申请设计支持：{d}",
          "需要辛苦你们做{d}"]
EN_ASKS14 = ["Could design lend a hand with a {d}?", "Would you have time for a {d}?", "We need a designer for a {d}",
             "Please can we get a {d} made?", "Looking to get a {d} designed", "Can I put in a request for a {d}?"]
SIZES14 = [("1290×2796", "1290×2796"), ("800×1200像素", "800×1200"), ("宽1.5米 高0.9米", "1.5m×0.9m"), ("A2竖版", "A2"),
           ("3840*2160", "3840×2160"), ("60×80厘米", "60cm×80cm"), ("1200×1200方图", "1200×1200"), ("88×55mm", "88mm×55mm"),
           ("对开", "对开")]
EN_SIZES14 = [("1290 x 2796", "1290×2796"), ("800x1200 px", "800×1200"), ("1.5m x 0.9m", "1.5m×0.9m"), ("portrait A2", "A2"),
              ("3840 by 2160", "3840×2160"), ("60 x 80 cm", "60cm×80cm"), ("88 x 55 mm", "88mm×55mm")]
SIZE_FORMS14 = ["尺寸需要{s}", "规格是{s}", "出{s}的就行", "画面按{s}做", "{s}，别弄错"]
EN_SIZE_FORMS14 = ["sizing: {s}", "{s} works best", "should come out at {s}", "target size {s}"]
DEADLINES14 = [("下周四之前", "下周四"), ("新年假期开始前", "新年假期"), ("12月17日中午", "12月17日"), ("后天午饭前", "后天午饭前"),
               ("这周六晚上", "周六晚上"), ("一周之内", "一周之内"), ("1月6号上午", "1月6号")]
EN_DEADLINES14 = [("by next Wednesday", "Wednesday"), ("before Boxing Day", "Boxing Day"), ("by noon on the 23rd", "23rd"),
                  ("by close of play Friday", "Friday"), ("inside a fortnight", "fortnight"), ("by January 8", "January 8"),
                  ("ahead of the 3rd of January", "3rd of January")]
DEADLINE_FORMS14 = ["{t}就要挂出去", "麻烦{t}交一下", "最好能{t}给到", "务必{t}完成", "{t}必须用上"]
EN_DEADLINE_FORMS14 = ["needed {t} at the latest", "{t} please", "it goes live {t}", "could you turn it round {t}?"]
CHATTER14 = ["谁捡到一只黑色守门员手套？", "下周谁能开车去客场，报个名", "更衣室柜子的钥匙放前台了", "本月会费在群里接龙交一下"]
EN_CHATTER14 = ["Anyone found a black goalie glove?", "Who can drive to the away game next week?",
                "Changing-room keys are at the front desk", "Subs for December are due, please"]
ACKS14 = ["收到，今天先排进来", "好，我先出个线稿", "行，素材给我一下", "可以的，我下午开工"]
EN_ACKS14 = ["Sure, I'll block out time today", "Okay, rough sketch first", "Fine by me, send the assets",
             "Yep, starting this afternoon"]


def person14(rng, english=False):
    r = rng.random()
    if english and r < 0.75 or not english and r < 0.08:
        first = rng.choice(EN_FIRST14)
        return first + (" " + rng.choice(EN_LAST14) if rng.random() < 0.6 else "")
    if r < 0.18:  # pinyin, or an English first name with a Chinese surname
        return rng.choice(PINYIN14) if rng.random() < 0.5 else rng.choice(EN_FIRST14) + " " + rng.choice(COMMON14)
    if r < 0.26:
        return rng.choice(COMPOUND14) + rng.choice(GIVEN14)
    surname = rng.choice(COMMON14) if rng.random() < 0.45 else rng.choice(SURNAMES14)
    return surname + rng.choice(GIVEN14)


def mend14(form, deadline_text):
    """Phrasings as people write them: a span is not something to be "用上" by."""
    if form == "{t}必须用上" and deadline_text.endswith("内"):
        return "务必{t}完成"
    return form


WORDS14 = dict(person=person14, deliverables=(DELIVERABLES14, EN_DELIVERABLES14), asks=(ASKS14, EN_ASKS14),
               sizes=(SIZES14, EN_SIZES14), deadlines=(DEADLINES14, EN_DEADLINES14),
               size_forms=(SIZE_FORMS14, EN_SIZE_FORMS14), deadline_forms=(DEADLINE_FORMS14, EN_DEADLINE_FORMS14), mend=mend14)


def content14(rng, zh, en, no_size=0.12, no_deadline=0.1):
    """content() in this group's words with a look's own deliverables. About one Chinese screen in six is mixed: the
    software's own labels in English, English names among the Chinese ones."""
    k = novel.content_in(rng, dict(WORDS14, deliverables=(zh, en)), no_size, no_deadline)
    novel.mix_ui(rng, k, EN_FIRST14, EN_LAST14, (1, 4))
    return k


def when14(rng, k):
    return ui(rng, k, ["刚刚", "8分钟前", "11:06", "昨天 18:41"], ["just now", "8m ago", "11:06 AM", "Yesterday 6:41 PM"])


def side_menu(c, x, y, items, here, size, colour, strong, band=None, gap=38):
    """A left navigation column: the current item bold on a band."""
    for i, item in enumerate(items):
        if i == here and band:
            c.rect(x - 12, y + i * gap - 8, 196, size + 16, band, radius=4)
        c.text(x, y + i * gap, item, size, strong if i == here else colour, "chrome", bold=i == here)


def rows_at(c, x, y, rows, th, asker, label_w=96, size=13, gap=30):
    """Label-value rows of a details panel; the asker's value is the sender's line."""
    for lab, val in rows:
        c.text(x, y, lab, 12, th["grey"], "chrome")
        c.text(x + label_w, y, val, size, th["text"], "sender" if val == asker else "meta")
        y += gap
    return y


def app_bar(c, th, title, nav, context="", h=52, dark=True):
    """A web app's top bar: its name, what is open (a course, an event), and its sections at the right."""
    bg, fg = (th["side"], th["side_text"]) if dark else (th["bar"], th["text"])
    c.rect(0, 0, c.w, h, bg)
    c.text(20, h / 2 - 10, title, 16, fg, "chrome", bold=True)
    if context:
        c.text(60 + c.width(title, 16, True), h / 2 - 8, context, 13, fg, "chrome")
    c.text_right(c.w - 20, h / 2 - 8, nav, 13, fg, "chrome")
    if not dark:
        c.rect(0, h, c.w, 1, th["rule"])


def stars(c, x, y, n, on, off, d=11):
    """A star rating drawn as five dots."""
    for i in range(5):
        c.circle(x + i * (d + 3), y, d, on if i < n else off)


# ---------------------------------------------------------------- looks

def c_store_console(rng, scale, fonts):
    """An app store's developer console on its ratings page: the average and a user's review with its reply box in the
    middle, and the team's internal notes at the right, where a colleague asks design for new store artwork."""
    k = content14(rng, STORE14, EN_STORE14)
    _, th = gen.theme(rng)
    c = Canvas(1280, 780, scale, th["bg"], fonts)
    d = k["decoys"]
    app = pick(rng, k, ["轻记账", "小满日历", "拾味食谱"], ["Pocket Ledger", "Tidewatch", "Larder"])
    app_bar(c, th, ui(rng, k, ["开发者后台"], ["Developer Console"]), ui(rng, k, ["帮助   通知   账号"], ["Help   Alerts   Account"]),
            app + "  v", dark=False)
    c.rect(0, 53, 210, c.h - 53, th["panel"])
    menu = ui(rng, k, [["概览", "版本发布", "商店详情", "评分与评价", "数据统计", "内购项目", "用户反馈"]],
              [["Overview", "Releases", "Store listing", "Ratings & reviews", "Statistics", "In-app products", "Feedback"]])
    side_menu(c, 28, 76, menu, 3, 14, th["text"], th["accent"], mix(th["panel"], th["accent"], 0.15))
    x, w = 236, 600
    c.text(x, 70, menu[3], 20, th["text"], "title", bold=True)
    c.text(x, 108, "%.1f" % rng.uniform(3.6, 4.7), 34, th["text"], "meta", bold=True)
    stars(c, x + 72, 116, 4, (240, 170, 30), th["rule"])
    c.text(x + 72, 134, ui(rng, k, ["{n} 条评分"], ["{n} ratings"]).format(n=rng.randrange(800, 20000)), 12, th["grey"], "meta")
    for i in range(5):
        c.text(x + 260, 104 + i * 14, str(5 - i), 10, th["grey"], "chrome")
        c.rect(x + 274, 108 + i * 14, 260, 6, th["rule"], radius=3)
        c.rect(x + 274, 108 + i * 14, [200, 70, 30, 12, 40][i], 6, th["accent"], radius=3)
    reviews = [(d[0], 2, pick(rng, k, ["截图还是旧版界面，下载了才发现完全不一样。", "功能挺好，就是商店里的图看不出有新功能。"],
                              ["The screenshots still show the old design. Confusing.",
                               "Great app, but the store pictures don't show any of the new features."])),
               (d[5], 5, pick(rng, k, ["每天都在用，希望加个桌面小组件。"], ["Use it daily. A home-screen widget would be lovely."])),
               (d[4], 3, pick(rng, k, ["同步偶尔会卡住，重启才好。", "新版夜间模式不错，但字有点小。"],
                              ["Sync gets stuck now and then until I restart.", "Dark mode is nice but the text is a bit small."]))]
    y = 176
    for i, (who, n, text) in enumerate(reviews):
        c.rect(x, y, w, 1, th["rule"])
        y += 16
        dot(c, x, y, 30, rng, who)
        c.text(x + 42, y, who, 14, th["text"], "meta", bold=True)
        stars(c, x + 42, y + 22, n, (240, 170, 30), th["rule"], 9)
        stamp = ui(rng, k, ["12月{n}日 · 版本 3.{v}"], ["Dec {n} · v3.{v}"]).format(n=rng.randrange(8, 15), v=rng.randrange(1, 9))
        c.text(x + 120, y + 20, stamp, 11, th["grey"], "time")
        y = lines_at(c, x + 42, y + 44, text, 14, th["text"], "meta", w - 50, 1.6) + 8
        if i == 0:
            c.rect(x + 42, y, w - 42, 70, th["panel"], radius=6, outline=th["rule"])
            c.text(x + 54, y + 10, ui(rng, k, ["回复这位用户…"], ["Reply to this review…"]), 13, th["grey"], "chrome")
            c.text_right(x + w - 12, y + 46, ui(rng, k, ["{n} 正在编辑"], ["{n} is drafting"]).format(n=d[1]), 11, th["grey"], "meta")
            y += 86
    nx = x + w + 30
    nw = c.w - nx - 20
    c.rect(nx - 14, 53, 1, c.h - 53, th["rule"])
    c.text(nx, 72, ui(rng, k, ["内部备注"], ["Internal notes"]), 15, th["text"], "chrome", bold=True)
    c.text(nx, 96, ui(rng, k, ["仅团队成员可见"], ["Only your team can see these"]), 11, th["grey"], "chrome")
    flag = pick(rng, k, ["已经有好几条差评提到截图了，转给市场看看。"], ["Several reviews now mention the screenshots; flagging to marketing."])
    notes = [(d[2], ui(rng, k, ["客服"], ["Support"]), flag, "meta"),
             (k["asker"], ui(rng, k, ["市场"], ["Marketing"]), "@%s " % d[3] + request_text2(rng, k, joined=rng.random() < 0.6), "body")]
    y = 132
    for who, team, text, role in notes:
        c.rect(nx, y, nw, 1, th["rule"])
        y += 14
        c.text(nx, y, who, 13, th["text"], "sender" if role == "body" else "meta", bold=True)
        c.text(nx + c.width(who, 13, True) + 8, y + 1, team + " · " + when14(rng, k), 11, th["grey"], "time")
        y = lines_at(c, nx, y + 24, text, 13, th["text"], role, nw, 1.6) + 10
    if rng.random() < 0.6:
        c.text(nx, y, ui(rng, k, ["已指派给 {n}"], ["Assigned to {n}"]).format(n=d[3]), 11, th["grey"], "meta")
    c.rect(nx, c.h - 66, nw, 44, th["panel"], radius=6, outline=th["rule"])
    c.text(nx + 10, c.h - 52, ui(rng, k, ["添加备注，@ 提及同事"], ["Add a note, @ to mention"]), 12, th["grey"], "chrome")
    return c, k["truth"]


def c_podcast_dash(rng, scale, fonts):
    """A podcast host's dashboard: the show's episodes in a table, one draft open in a drawer with an empty cover slot,
    its guests and details, and the team's comments where the producer asks for the artwork."""
    k = content14(rng, PODCAST14, EN_PODCAST14)
    _, th = gen.theme(rng)
    c = Canvas(1240, 760, scale, th["bg"], fonts)
    d = k["decoys"]
    show = pick(rng, k, ["夜航电台", "慢半拍", "城市漫游指南"], ["Slow Burn Radio", "The Long Table", "Night Shift Notes"])
    c.rect(0, 0, 200, c.h, th["side"])
    c.rect(20, 20, 44, 44, rng.choice(gen.AVATARS), radius=6)
    c.text(74, 22, fit(c, show, 14, 120), 14, th["side_text"], "chrome", bold=True)
    c.text(74, 44, ui(rng, k, ["播客工作室"], ["Podcast studio"]), 11, th["side_text"], "chrome")
    side_menu(c, 24, 100, ui(rng, k, [["单集", "数据", "分发渠道", "收入", "团队", "设置"]],
                             [["Episodes", "Analytics", "Distribution", "Monetise", "Team", "Settings"]]),
              0, 14, th["side_text"], th["side_text"], mix(th["side"], (255, 255, 255), 0.15))
    x = 224
    c.text(x, 24, ui(rng, k, ["单集"], ["Episodes"]), 20, th["text"], "title", bold=True)
    cols = ui(rng, k, [["#", "标题", "状态", "发布日期"]], [["#", "Title", "Status", "Published"]])
    for cx, col in zip((x, x + 40, x + 310, x + 400), cols):
        c.text(cx, 72, col, 12, th["grey"], "chrome", bold=True)
    n0 = rng.randrange(40, 90)
    titles = pick(rng, k, [["和{n}聊城市夜跑", "一个人的旅行值得吗", "我们为什么怀念旧书店", "辞职去开面包店", "听众来信特辑",
                            "菜市场里的经济学", "三十岁重新学游泳", "年度书单（下）"]],
                  [["Night running with {n}", "Is solo travel worth it?", "Why we miss old bookshops", "Quitting to bake bread",
                    "Listener mailbag", "The economics of a market stall", "Learning to swim at thirty", "Books of the year, part 2"]])
    y = 100
    for i, t in enumerate(titles):
        if i == 0:
            c.rect(x - 8, y - 8, 520, 36, mix(th["bg"], th["accent"], 0.12))
        c.rect(x - 8, y + 28, 520, 1, th["rule"])
        c.text(x, y, str(n0 - i), 13, th["text"], "meta")
        c.text(x + 40, y, fit(c, t.format(n=d[0]), 13, 260), 13, th["text"], "meta")
        chip(c, x + 310, y - 3, ui(rng, k, ["草稿"], ["Draft"]) if i == 0 else ui(rng, k, ["已发布"], ["Live"]), 11,
             (255, 255, 255), (230, 150, 40) if i == 0 else th["accent"], "chrome")
        c.text(x + 400, y, "—" if i == 0 else str(date(2026, 12, 9) - timedelta(7 * i - 7)), 12, th["grey"], "time")
        y += 40
    dx = 770
    c.rect(dx, 0, c.w - dx, c.h, th["panel"])
    c.rect(dx, 0, 1, c.h, th["rule"])
    c.text(dx + 24, 22, ui(rng, k, ["第 {n} 期 · 草稿"], ["Episode {n} · Draft"]).format(n=n0), 12, th["grey"], "chrome")
    c.text_right(c.w - 20, 20, "×", 18, th["text"], "chrome")
    c.text(dx + 24, 44, fit(c, titles[0].format(n=d[0]), 17, c.w - dx - 48), 17, th["text"], "title", bold=True)
    c.rect(dx + 24, 80, 120, 120, th["bg"], radius=6, outline=th["rule"])
    c.text(dx + 40, 132, ui(rng, k, ["暂无封面"], ["No artwork"]), 12, th["grey"], "chrome")
    rows = [(ui(rng, k, ["嘉宾"], ["Guest"]), d[0]), (ui(rng, k, ["主持"], ["Host"]), d[1]),
            (ui(rng, k, ["时长"], ["Length"]), "%d:%02d" % (rng.randrange(38, 75), rng.randrange(60))),
            (ui(rng, k, ["发布"], ["Publish"]), ui(rng, k, ["未排期"], ["Not scheduled"]))]
    rows_at(c, dx + 164, 84, rows, th, k["asker"], label_w=60, gap=28)
    y = 228
    c.text(dx + 24, y, ui(rng, k, ["评论"], ["Comments"]), 14, th["text"], "chrome", bold=True)
    y += 32
    comments = [(d[2], ui(rng, k, ["剪辑"], ["Editor"]), pick(rng, k, ["剪好了，片头换成新版了，音量也拉平了。"],
                                                                  ["Edit's done, new intro is in and levels are matched."]), "meta"),
                (k["asker"], ui(rng, k, ["制作人"], ["Producer"]), request_text2(rng, k, joined=rng.random() < 0.5), "body")]
    if rng.random() < 0.5:
        comments.append((d[3], ui(rng, k, ["设计"], ["Design"]), pick(rng, k, ACKS14, EN_ACKS14), "meta"))
    for who, tag, text, role in comments:
        dot(c, dx + 24, y, 28, rng, who)
        c.text(dx + 62, y, who, 13, th["text"], "sender" if role == "body" else "meta", bold=True)
        c.text(dx + 62, y + 18, tag + " · " + when14(rng, k), 11, th["grey"], "time")
        y = lines_at(c, dx + 62, y + 40, text, 13, th["text"], role, c.w - dx - 90, 1.6) + 16
    c.rect(dx + 24, c.h - 62, c.w - dx - 48, 40, th["bg"], radius=6, outline=th["rule"])
    c.text(dx + 34, c.h - 50, ui(rng, k, ["写评论…"], ["Write a comment…"]), 12, th["grey"], "chrome")
    return c, k["truth"]


def c_signage_slot(rng, scale, fonts):
    """A digital-signage console: the building's screens at the left, a week's schedule of bookings on them, and one
    booking open at the right with who booked it, who approves it and the note asking for the artwork."""
    k = content14(rng, SIGNAGE14, EN_SIGNAGE14)
    _, th = gen.theme(rng)
    c = Canvas(1280, 760, scale, th["bg"], fonts)
    d = k["decoys"]
    app_bar(c, th, ui(rng, k, ["信息发布管理平台"], ["Signage Manager"]),
            ui(rng, k, ["节目   排期   终端   审批   统计"], ["Content   Schedule   Players   Approvals   Reports"]), h=50)
    screens = ui(rng, k, [["一楼大堂 LED", "A座电梯厅 1", "A座电梯厅 2", "B座电梯厅", "员工餐厅", "三楼前台"]],
                 [["Lobby LED wall", "Lifts A, left", "Lifts A, right", "Lifts B", "Canteen", "Level 3 reception"]])
    c.text(20, 70, ui(rng, k, ["终端（6）"], ["Players (6)"]), 13, th["grey"], "chrome", bold=True)
    here = rng.randrange(0, 5)
    for i, s in enumerate(screens):
        if i == here:
            c.rect(8, 96 + i * 36, 196, 30, mix(th["bg"], th["accent"], 0.15), radius=4)
        c.circle(20, 106 + i * 36, 9, (60, 180, 90) if i != 4 else (200, 200, 200))
        c.text(38, 101 + i * 36, s, 13, th["text"], "chrome", bold=i == here)
    gx, gw = 226, 640
    c.rect(gx - 10, 50, 1, c.h - 50, th["rule"])
    c.text(gx, 66, screens[here] + ui(rng, k, [" · 12月第3周"], [" · week of Dec 14"]), 15, th["text"], "title", bold=True)
    days = ui(rng, k, [["周一 14", "周二 15", "周三 16", "周四 17", "周五 18"]], [["Mon 14", "Tue 15", "Wed 16", "Thu 17", "Fri 18"]])
    cw = (gw - 50) / 5
    for i, day in enumerate(days):
        c.text(gx + 50 + i * cw + 6, 100, day, 12, th["grey"], "chrome", bold=True)
    for h in range(8, 19, 2):
        yy = 128 + (h - 8) * 40
        c.text(gx, yy - 6, "%02d:00" % h, 10, th["grey"], "chrome")
        c.rect(gx + 50, yy, gw - 50, 1, th["rule"])
    blocks = [(0, 8, 4, d[1], pick(rng, k, ["安全生产月", "年会倒计时"], ["Safety week", "Party countdown"])),
              (1, 12, 3, d[2], pick(rng, k, ["体检通知", "新食堂菜单"], ["Health checks", "New canteen menu"])),
              (3, 9, 5, k["asker"], ui(rng, k, ["待上传素材"], ["Artwork pending"])),
              (4, 14, 4, d[5], pick(rng, k, ["欢迎客户到访", "献血车今天到"], ["Welcome, visitors", "Blood drive today"]))]
    for day, start, hours, who, title in blocks:
        own = who == k["asker"]
        bx, by = gx + 52 + day * cw, 128 + (start - 8) * 40
        c.rect(bx, by, cw - 4, hours * 40 - 2, mix(th["bg"], th["accent"], 0.45 if own else 0.18), radius=4,
               outline=th["accent"] if own else None)
        c.text(bx + 6, by + 5, fit(c, title, 11, cw - 14), 11, th["text"], "meta", bold=True)
        c.text(bx + 6, by + 22, fit(c, who, 11, cw - 14), 11, th["text"], "meta")
    px = gx + gw + 24
    pw = c.w - px - 20
    c.rect(px - 12, 50, c.w - px + 12, c.h - 50, th["panel"])
    c.text(px, 68, ui(rng, k, ["预约详情"], ["Booking details"]), 15, th["text"], "chrome", bold=True)
    chip(c, c.w - 100, 66, ui(rng, k, ["待审批"], ["Pending"]), 11, (255, 255, 255), (230, 150, 40), "chrome")
    rows = [(ui(rng, k, ["终端"], ["Player"]), screens[here]),
            (ui(rng, k, ["时段"], ["Slot"]), ui(rng, k, ["12月17日 09:00–14:00"], ["Dec 17, 9:00–14:00"])),
            (ui(rng, k, ["预约人"], ["Booked by"]), k["asker"]),
            (ui(rng, k, ["部门"], ["Team"]), pick(rng, k, ["行政部", "工会", "员工体验组"], ["Facilities", "People team", "Workplace"])),
            (ui(rng, k, ["审批人"], ["Approver"]), d[0]),
            (ui(rng, k, ["素材"], ["Artwork"]), ui(rng, k, ["未上传 · 需设计"], ["None yet · needs design"]))]
    y = rows_at(c, px, 110, rows, th, k["asker"], label_w=80)
    c.text(px, y + 6, ui(rng, k, ["备注"], ["Notes"]), 12, th["grey"], "chrome")
    y = lines_at(c, px, y + 30, request_text2(rng, k, joined=rng.random() < 0.5), 13, th["text"], "body", pw, 1.6) + 14
    if rng.random() < 0.6:
        c.text(px, y, ui(rng, k, ["抄送：{n}"], ["Cc: {n}"]).format(n=d[3]), 12, th["grey"], "meta")
    for i, lab in enumerate(ui(rng, k, [["通过", "驳回"]], [["Approve", "Decline"]])):
        c.rect(px + i * 110, c.h - 60, 96, 34, th["accent"] if i == 0 else th["bg"], radius=5, outline=th["rule"])
        c.text(px + i * 110 + 48 - c.width(lab, 13) / 2, c.h - 51, lab, 13, (255, 255, 255) if i == 0 else th["text"], "chrome")
    return c, k["truth"]


def c_course_forum(rng, scale, fonts):
    """A university course's discussion forum in its learning platform: the course menu, a thread the lecturer opened
    asking the class for a poster, its read count and the students' and the tutor's replies."""
    k = content14(rng, COURSE14, EN_COURSE14)
    _, th = gen.theme(rng)
    c = Canvas(1200, 840, scale, th["bg"], fonts)
    d = k["decoys"]
    course = pick(rng, k, ["视觉传达基础（2026秋）", "品牌传播与策划 · 2班"], ["VISC 2031 Visual Communication", "MKT 210 Brand Strategy"])
    app_bar(c, th, ui(rng, k, ["学习平台"], ["Learning Hub"]), ui(rng, k, ["消息   日历   个人中心"], ["Inbox   Calendar   Profile"]), course,
            h=54)
    menu = ui(rng, k, [["课程主页", "公告", "讨论区", "作业", "测验", "成绩", "课程资料"]],
              [["Home", "Announcements", "Discussions", "Assignments", "Quizzes", "Grades", "Files"]])
    side_menu(c, 30, 86, menu, 2, 14, th["text"], th["accent"], mix(th["bg"], th["accent"], 0.12))
    c.rect(200, 54, 1, c.h - 54, th["rule"])
    x, w = 232, 900
    c.text(x, 74, ui(rng, k, ["讨论区 / 课外活动"], ["Discussions / Beyond the course"]), 12, th["grey"], "chrome")
    title = pick(rng, k, ["【征集】{d}设计", "谁愿意帮忙做{d}？"], ["Volunteers wanted: {D}", "Help with a {d}?"])
    c.text(x, 100, title.format(d=k["deliverable"], D=cap(k["deliverable"])), 21, th["text"], "title", bold=True)
    y = 146
    dot(c, x, y, 40, rng, k["asker"])
    c.text(x + 52, y + 1, k["asker"], 15, th["text"], "sender", bold=True)
    chip(c, x + 62 + c.width(k["asker"], 15, True), y - 1, ui(rng, k, ["讲师"], ["Lecturer"]), 11, (255, 255, 255), th["accent"], "chrome")
    c.text(x + 52, y + 23, ui(rng, k, ["发布于 12月15日 16:20"], ["Posted Dec 15, 4:20 PM"]), 11, th["grey"], "time")
    y += 62
    hello = pick(rng, k, ["各位同学：", "同学们好，"], ["Hi everyone,", "Dear all,"])
    y = lines_at(c, x + 52, y, hello, 14, th["text"], "body", w - 60, 1.7)
    show = k["truth"]["title_key"] in ("毕设展", "taster day")
    context = pick(rng, k, [["下周系里请到 {n} 老师来做分享，想在教学楼和公众号上宣传一下。", "我们这学期的作品展快开了。"]],
                   [["Next week {n} is visiting the department to give a talk, and we'd like to get the word out.",
                     "Our open taster day is coming up."]])[show]
    y = lines_at(c, x + 52, y + 4, context.format(n=d[0]), 14, th["text"], "body", w - 60, 1.7)
    y = lines_at(c, x + 52, y + 4, request_text2(rng, k, joined=rng.random() < 0.5), 14, th["text"], "body", w - 60, 1.7)
    close = pick(rng, k, ["有意向的同学直接在下面回复，或者课后找我。"], ["If you're interested, reply below or catch me after class."])
    y = lines_at(c, x + 52, y + 4, close, 14, th["text"], "body", w - 60, 1.7) + 14
    c.text(x + 52, y, ui(rng, k, ["{r} 人已读 · {n} 条回复"], ["{r} views · {n} replies"]).format(r=rng.randrange(40, 160), n=2), 12,
           th["grey"], "meta")
    y += 34
    replies = [(d[1], ui(rng, k, ["学生"], ["Student"]), pick(rng, k, ["老师我想试试！我上学期做过社团的海报。", "我可以，今晚先出一版草图。"],
                                                             ["I'd love to have a go! I did the society's posters last term.",
                                                              "Happy to, I'll sketch something tonight."])),
               (d[2], ui(rng, k, ["助教"], ["Tutor"]), pick(rng, k, ["做好的稿子可以传到“课程资料 > 课外”文件夹。"],
                                                           ["Drafts can go in Files > Beyond the course."]))]
    for who, tag, text in replies:
        c.rect(x + 52, y, w - 52, 1, th["rule"])
        y += 16
        dot(c, x + 52, y, 30, rng, who)
        c.text(x + 94, y, who, 13, th["text"], "meta", bold=True)
        c.text(x + 104 + c.width(who, 13, True), y + 1, tag + " · " + when14(rng, k), 11, th["grey"], "time")
        y = lines_at(c, x + 94, y + 24, text, 13, th["text"], "meta", w - 110, 1.6) + 10
    c.rect(x + 52, c.h - 76, w - 52, 50, th["panel"], radius=6, outline=th["rule"])
    c.text(x + 64, c.h - 60, ui(rng, k, ["回复…"], ["Reply…"]), 13, th["grey"], "chrome")
    return c, k["truth"]


def c_listing_editor(rng, scale, fonts):
    """An online shop's product listing editor: the product's fields and empty image slots, and at the right the
    merchandising notes, where the merchandiser asks for the pictures; who last edited it at the foot."""
    k = content14(rng, LISTING14, EN_LISTING14)
    _, th = gen.theme(rng)
    c = Canvas(1280, 820, scale, th["bg"], fonts)
    d = k["decoys"]
    c.rect(0, 0, c.w, 52, th["bar"])
    c.text(20, 16, ui(rng, k, ["商家后台"], ["Seller Centre"]), 16, th["accent"], "chrome", bold=True)
    c.text_right(c.w - 20, 17, ui(rng, k, ["店铺   商品   订单   营销   数据"], ["Shop   Products   Orders   Marketing   Data"]), 13,
                 th["text"], "chrome")
    c.rect(0, 52, c.w, 1, th["rule"])
    x, fw = 32, 760
    c.text(x, 70, ui(rng, k, ["商品 / 编辑商品"], ["Products / Edit product"]), 12, th["grey"], "chrome")
    product, category = pick(rng, k, [("手工粗陶马克杯 350ml 奶白", "家居 > 餐具 > 杯子"), ("羊毛混纺围巾 冬季加厚 燕麦色", "服饰 > 配饰"),
                                       ("便携保温饭盒 三层", "家居 > 厨房收纳")],
                             [("Handmade stoneware mug, 350 ml, cream", "Home > Kitchen"), ("Wool-blend scarf, oat", "Accessories"),
                              ("Insulated lunch box, 3 tiers", "Home > Kitchen")])
    fields = [(ui(rng, k, ["商品标题"], ["Title"]), product),
              (ui(rng, k, ["商家编码"], ["SKU"]), "%s-%04d" % (rng.choice(["MG", "SC", "LB"]), rng.randrange(10000))),
              (ui(rng, k, ["价格"], ["Price"]), pick(rng, k, ["¥ 89.00", "¥ 129.00"], ["£24.00", "£39.50"])),
              (ui(rng, k, ["库存"], ["Stock"]), str(rng.randrange(20, 600))),
              (ui(rng, k, ["类目"], ["Category"]), category)]
    y = 104
    for lab, val in fields:
        c.text(x, y + 8, lab, 13, th["grey"], "chrome")
        c.rect(x + 110, y, fw - 110, 34, th["panel"], radius=4, outline=th["rule"])
        c.text(x + 122, y + 8, val, 14, th["text"], "meta")
        y += 48
    c.text(x, y + 8, ui(rng, k, ["商品图片"], ["Images"]), 13, th["grey"], "chrome")
    filled = rng.randrange(0, 2)
    for i in range(5):
        sx = x + 110 + i * 124
        c.rect(sx, y, 110, 110, rng.choice(gen.AVATARS) if i < filled else th["panel"], radius=6, outline=th["rule"])
        if i >= filled:
            c.text(sx + 44, y + 40, "+", 22, th["grey"], "chrome")
    hint = ui(rng, k, ["已上传 {n}/5，第一张为主图", "已上传 {n}/5 · 建议尺寸 800*800"], ["{n} of 5 uploaded; the first is the cover"])
    c.text(x + 110, y + 122, hint.format(n=filled), 12, th["grey"], "chrome")
    y += 164
    c.text(x, y + 8, ui(rng, k, ["商品详情"], ["Description"]), 13, th["grey"], "chrome")
    c.rect(x + 110, y, fw - 110, 120, th["panel"], radius=4, outline=th["rule"])
    c.text(x + 122, y + 12, pick(rng, k, ["（详情图待补充）"], ["(Detail images to follow)"]), 13, th["grey"], "meta")
    nx = x + fw + 36
    nw = c.w - nx - 24
    c.rect(nx - 16, 53, c.w - nx + 16, c.h - 53, th["panel"])
    c.text(nx, 72, ui(rng, k, ["运营备注"], ["Merchandising notes"]), 15, th["text"], "chrome", bold=True)
    notes = [(d[0], pick(rng, k, ["大促结束后恢复原价，别忘了改。", "这款先只上白色，灰色等到货。"],
                              ["Price goes back after the sale, remember to change it.", "Cream only for now; grey when stock lands."]),
              "meta"),
             (k["asker"], request_text2(rng, k, joined=rng.random() < 0.5), "body")]
    y = 110
    for who, text, role in notes:
        c.rect(nx, y, nw, 1, th["rule"])
        y += 14
        c.text(nx, y, who, 13, th["text"], "sender" if role == "body" else "meta", bold=True)
        c.text_right(nx + nw, y + 1, when14(rng, k), 11, th["grey"], "time")
        y = lines_at(c, nx, y + 24, text, 13, th["text"], role, nw, 1.6) + 8
        if role == "body" and rng.random() < 0.7:
            c.text(nx, y, ui(rng, k, ["抄送 {n}"], ["cc {n}"]).format(n=d[2]), 11, th["grey"], "meta")
            y += 22
        y += 8
    c.rect(0, c.h - 60, c.w, 60, th["bar"])
    c.rect(0, c.h - 60, c.w, 1, th["rule"])
    c.text(x, c.h - 38, ui(rng, k, ["最后编辑：{n} · 今天 10:02"], ["Last edited by {n} · today 10:02"]).format(n=d[1]), 12, th["grey"], "meta")
    for i, lab in enumerate(ui(rng, k, [["保存草稿", "提交审核"]], [["Save draft", "Submit for review"]])):
        bx = c.w - 300 + i * 140
        c.rect(bx, c.h - 46, 128, 34, th["accent"] if i else th["panel"], radius=5, outline=th["rule"])
        c.text(bx + 64 - c.width(lab, 13) / 2, c.h - 38, lab, 13, (255, 255, 255) if i else th["text"], "chrome")
    return c, k["truth"]


def c_club_board(rng, scale, fonts):
    """A sports club's team app on a phone: the club's head and tabs, the next fixture, and the message board where
    the coach and the members post; one member asks for something for the club, @-ing someone."""
    k = content14(rng, CLUB14, EN_CLUB14)
    _, th = gen.theme(rng)
    c = Canvas(390, 844, scale, th["bg"], fonts)
    d = k["decoys"]
    gen.status_bar(c, th, rng)
    club = pick(rng, k, ["青石足球俱乐部", "南湖夜跑团", "飞鱼游泳队"], ["Harbour Rovers FC", "Millbrook Netball", "Eastside Hockey"])
    c.rect(0, 28, c.w, 92, th["side"])
    c.rect(16, 42, 48, 48, rng.choice(gen.AVATARS), radius=24)
    c.text(76, 46, club, 17, th["side_text"], "chrome", bold=True)
    c.text(76, 70, ui(rng, k, ["{n} 名成员 · 业余联赛"], ["{n} members · Sunday league"]).format(n=rng.randrange(18, 90)), 11,
           th["side_text"], "chrome")
    tabs = ui(rng, k, [["动态", "赛程", "成员", "相册"]], [["Board", "Fixtures", "Squad", "Photos"]])
    for i, t in enumerate(tabs):
        c.text(24 + i * 92, 128, t, 14, th["accent"] if i == 0 else th["grey"], "chrome", bold=i == 0)
    c.rect(16, 152, 60, 3, th["accent"])
    c.rect(0, 155, c.w, 1, th["rule"])
    c.rect(12, 168, c.w - 24, 84, th["panel"], radius=10)
    c.text(26, 178, ui(rng, k, ["下一场 · 联赛第 12 轮"], ["Next up · League, round 12"]), 11, th["grey"], "chrome")
    rival = pick(rng, k, ["vs 北岸联队", "vs 老街体育"], ["vs Westgate Athletic", "vs Kings Park"])
    c.text(26, 198, rival, 16, th["text"], "meta", bold=True)
    c.text(26, 224, ui(rng, k, ["周日 14:30 · 体育公园3号场"], ["Sun 2:30 PM · Pitch 3, Riverside Park"]), 12, th["text"], "meta")
    posts = [(d[0], ui(rng, k, ["教练"], ["Coach"]), pick(rng, k, ["周四训练改到晚上八点，带好护腿板。", "本周六热身赛取消，改成体能课。"],
                                                       ["Thursday training moves to 8pm. Shin pads, please.",
                                                        "Saturday's friendly is off; fitness session instead."]), "meta"),
             (k["asker"], ui(rng, k, ["秘书", "队长"], ["Club secretary", "Captain"]),
              "@%s " % d[1] + request_text2(rng, k, joined=rng.random() < 0.6), "body")]
    if rng.random() < 0.5:
        posts.reverse()
    y = 268
    for who, tag, text, role in posts:
        c.rect(12, y, c.w - 24, 1, th["rule"])
        y += 12
        dot(c, 16, y, 34, rng, who)
        c.text(60, y, fit(c, who, 14, 200), 14, th["text"], "sender" if role == "body" else "meta", bold=True)
        c.text(60, y + 19, tag + " · " + when14(rng, k), 11, th["grey"], "time")
        y = lines_at(c, 60, y + 42, text, 14, th["text"], role, c.w - 80, 1.55) + 4
        likes = ui(rng, k, ["赞 {n} · 评论 {m}"], ["{n} likes · {m} comments"]).format(n=rng.randrange(1, 14), m=1 if role == "body" else 0)
        likes = likes.replace(" 1 comments", " 1 comment")
        c.text(60, y, likes, 11, th["grey"], "meta")
        y += 22
        if role == "body":
            reply = ui(rng, k, ["{n}：{r}"], ["{n}: {r}"]).format(n=d[1], r=pick(rng, k, ACKS14, EN_ACKS14))
            y = bubble(c, 60, y, reply, 12, c.w - 100, th["text"], th["panel"], "meta", pad=10) + 14
    if y < c.h - 170:
        c.rect(12, y, c.w - 24, 1, th["rule"])
        dot(c, 16, y + 12, 34, rng, d[3])
        c.text(60, y + 12, d[3], 14, th["text"], "meta", bold=True)
        c.text(60, y + 31, ui(rng, k, ["队员 · 昨天 21:02"], ["Player · Yesterday 9:02 PM"]), 11, th["grey"], "time")
        c.text(60, y + 54, fit(c, pick(rng, k, CHATTER14, EN_CHATTER14), 14, c.w - 76), 14, th["text"], "meta")
    c.rect(0, c.h - 60, c.w, 60, th["bar"])
    c.rect(0, c.h - 60, c.w, 1, th["rule"])
    for i, t in enumerate(ui(rng, k, [["首页", "赛程", "消息", "我的"]], [["Home", "Fixtures", "Chat", "Me"]])):
        c.text(30 + i * 94, c.h - 36, t, 12, th["accent"] if i == 0 else th["grey"], "chrome")
    return c, k["truth"]


def c_ticket_inbox(rng, scale, fonts):
    """An event ticketing platform's organiser inbox: conversations at the left (buyers' questions and the asker's),
    the asker's message open with their address and sign-off, a colleague's internal note under it, and the contact
    card at the right."""
    k = content14(rng, DELIVERABLES14, EN_DELIVERABLES14)
    _, th = gen.theme(rng)
    c = Canvas(1280, 780, scale, th["bg"], fonts)
    d = k["decoys"]
    event = pick(rng, k, ["2027 春季手作市集", "城市爵士音乐周"], ["Spring Makers Market 2027", "Riverside Jazz Week"])
    app_bar(c, th, ui(rng, k, ["票务通 · 主办方中心"], ["Gateway · Organiser"]),
            ui(rng, k, ["活动   订单   收件箱   报表"], ["Events   Orders   Inbox   Reports"]), event)
    lw = 320
    c.rect(0, 52, lw, c.h - 52, th["panel"])
    c.text(18, 68, ui(rng, k, ["收件箱"], ["Inbox"]), 15, th["text"], "chrome", bold=True)
    c.text_right(lw - 16, 70, ui(rng, k, ["未处理 4"], ["Open 4"]), 12, th["grey"], "chrome")
    own = rng.randrange(1, 4)
    others = pick(rng, k, [["能开发票吗？", "买错场次了，可以换吗", "儿童需要买票吗", "停车场在哪边"]],
                  [["Can I get an invoice?", "Booked the wrong day, can I swap?", "Do kids need a ticket?", "Where do we park?"]])
    rng.shuffle(others)
    names = [d[2], d[3], d[4], d[5]]
    names.insert(own, k["asker"])
    stamp = ui(rng, k, ["11:06", "昨天 18:41"], ["11:06 AM", "Yesterday 6:41 PM"])
    company, domain = pick(rng, k, [("青木文创", "qingmu.cn"), ("枫叶印务", "fengye-print.cn")],
                           [("Maple Print Ltd", "maple-print.com"), ("Greenfork Foods", "greenfork.co")])
    y = 100
    for i, who in enumerate(names):
        mine = i == own
        if mine:
            c.rect(0, y - 8, lw, 64, mix(th["panel"], th["accent"], 0.16))
        c.text(18, y, fit(c, who, 13, 200), 13, th["text"], "meta", bold=mine)
        c.text_right(lw - 14, y + 1, stamp.split()[0] if mine else ["09:12", "10:30", "10:58", "12/14", "12/12"][i], 11, th["grey"], "time")
        preview = fit(c, k["ask"] if mine else others[i - (i > own)], 12, lw - 36)
        c.text(18, y + 22, preview, 12, th["grey"], "meta")
        c.rect(0, y + 55, lw, 1, th["rule"])
        y += 64
    mx, mw = lw + 28, 560
    subject = pick(rng, k, ["关于{d}的事", "赞助方物料：{d}"], ["About the {d}", "Sponsor materials: {d}"])
    c.text(mx, 72, subject.format(d=k["deliverable"]), 19, th["text"], "title", bold=True)
    dot(c, mx, 112, 38, rng, k["asker"])
    c.text(mx + 50, 112, k["asker"], 14, th["text"], "sender", bold=True)
    mail = "%s@%s" % (rng.choice(["hello", "partners", "events", "mkt"]), domain)
    c.text(mx + 50, 132, "<%s>  %s" % (mail, ui(rng, k, ["发给 主办方收件箱"], ["to Organiser inbox"])), 11, th["grey"], "meta")
    c.text_right(mx + mw, 114, stamp, 11, th["grey"], "time")
    y = 174
    hello = pick(rng, k, ["你好，", "主办方的各位好："], ["Hi there,", "Hello organisers,"])
    y = lines_at(c, mx, y, hello, 14, th["text"], "body", mw, 1.7)
    context = pick(rng, k, ["我们是这次活动的赞助方，现场有一个展位。"], ["We're one of the sponsors this year and have a stand on site."])
    y = lines_at(c, mx, y + 4, context, 14, th["text"], "body", mw, 1.7)
    y = lines_at(c, mx, y + 4, request_text2(rng, k, joined=rng.random() < 0.5), 14, th["text"], "body", mw, 1.7) + 12
    y = lines_at(c, mx, y, pick(rng, k, ["谢谢！", "辛苦了"], ["Thanks so much,", "Best wishes,"]), 14, th["text"], "body", mw, 1.7)
    c.text(mx, y, k["asker"], 14, th["text"], "sender")
    c.text(mx, y + 22, company, 12, th["grey"], "meta")
    y += 64
    note = ui(rng, k, ["内部备注 · {a}：@{b} 这个你来跟一下，设计排期问下 {c}"],
              ["Internal note · {a}: @{b} can you take this? Check design time with {c}"])
    note = note.format(a=d[0], b=d[1], c=d[2])
    c.rect(mx, y, mw, len(wrap(c, note, 12, mw - 24)) * 19 + 26, (255, 244, 200), radius=6)
    lines_at(c, mx + 12, y + 13, note, 12, (90, 70, 20), "meta", mw - 24, 1.6)
    c.rect(mx, c.h - 70, mw, 48, th["panel"], radius=6, outline=th["rule"])
    c.text(mx + 12, c.h - 55, ui(rng, k, ["回复 {n}…"], ["Reply to {n}…"]).format(n=k["asker"]), 13, th["grey"], "chrome")
    px = mx + mw + 28
    c.rect(px - 14, 52, 1, c.h - 52, th["rule"])
    c.text(px, 72, ui(rng, k, ["联系人"], ["Contact"]), 13, th["grey"], "chrome", bold=True)
    rows_at(c, px, 104, [(ui(rng, k, ["姓名"], ["Name"]), k["asker"]), (ui(rng, k, ["公司"], ["Company"]), company),
                         (ui(rng, k, ["标签"], ["Tags"]), ui(rng, k, ["赞助商"], ["Sponsor"])),
                         (ui(rng, k, ["订单"], ["Orders"]), "0")], th, k["asker"], label_w=60)
    return c, k["truth"]


def c_hotline_order(rng, scale, fonts):
    """A city service hotline's work order in its case system: a bordered form with the caller, the call and what
    they asked for, who took the call and where it was sent, and the handling log underneath."""
    k = content14(rng, CITY14, EN_CITY14)
    _, th = gen.theme(rng)
    c = Canvas(1240, 680, scale, th["bg"], fonts)
    d = k["decoys"]
    app_bar(c, th, ui(rng, k, ["12345 热线工单系统"], ["City Service Requests"]),
            ui(rng, k, ["待办 12   已办   督办   知识库"], ["My queue 12   Closed   Escalations   Knowledge"]), h=50)
    x, w = 30, c.w - 60
    num = ui(rng, k, ["GD{n}"], ["SR-{n}"])
    num = num.format(n=rng.randrange(2026121600, 2026121699) if not k["ui_en"] else rng.randrange(300000, 399999))
    c.text(x, 66, ui(rng, k, ["工单详情"], ["Service request"]) + "  " + num, 18, th["text"], "title", bold=True)
    chip(c, c.w - 130, 66, ui(rng, k, ["办理中"], ["In progress"]), 12, (255, 255, 255), (230, 150, 40), "chrome")
    community = pick(rng, k, ["梧桐里社区", "东湖街道南苑社区"], ["Elm Street ward", "Northfield estate"])
    if k["english"]:
        phone = "07%d %06d" % (rng.randrange(700, 999), rng.randrange(10 ** 6))
    else:
        phone = "1%d****%04d" % (rng.randrange(30, 90), rng.randrange(10000))
    cells = [(ui(rng, k, ["来电人"], ["Caller"]), k["asker"]), (ui(rng, k, ["联系电话"], ["Phone"]), phone),
             (ui(rng, k, ["来电时间"], ["Received"]), "2026-12-16 09:%02d" % rng.randrange(60)),
             (ui(rng, k, ["诉求类型"], ["Type"]), ui(rng, k, ["求助", "建议"], ["Request", "Assistance"])),
             (ui(rng, k, ["所属区域"], ["Area"]), community), (ui(rng, k, ["受理坐席"], ["Taken by"]), d[0])]
    y, lw, cw = 104, 120, w / 2
    for i, (lab, val) in enumerate(cells):
        cx = x + (i % 2) * cw
        c.rect(cx, y, lw, 40, th["panel"], outline=th["rule"])
        c.rect(cx + lw, y, cw - lw, 40, th["bg"], outline=th["rule"])
        c.text(cx + 12, y + 12, lab, 13, th["grey"], "chrome")
        c.text(cx + lw + 12, y + 12, val, 14, th["text"], "sender" if val == k["asker"] else "meta")
        if i % 2:
            y += 40
    said = ui(rng, k, ["来电人称：“{r}”", "市民来电反映：“{r}”"], ["Caller says: \"{r}\"", "Caller reports: \"{r}\""])
    body = wrap(c, said.format(r=request_text2(rng, k, joined=True)), 14, w - lw - 24)
    h = len(body) * 24 + 24
    c.rect(x, y, lw, h, th["panel"], outline=th["rule"])
    c.rect(x + lw, y, w - lw, h, th["bg"], outline=th["rule"])
    c.text(x + 12, y + 12, ui(rng, k, ["诉求内容"], ["Details"]), 13, th["grey"], "chrome")
    for i, line in enumerate(body):
        c.text(x + lw + 12, y + 12 + i * 24, line, 14, th["text"], "body")
    y += h
    for lab, val in [(ui(rng, k, ["承办单位"], ["Routed to"]), ui(rng, k, ["区融媒体中心 · 宣传设计组"], ["Communications & Design team"])),
                     (ui(rng, k, ["承办人"], ["Handler"]), d[1])]:
        c.rect(x, y, lw, 40, th["panel"], outline=th["rule"])
        c.rect(x + lw, y, w - lw, 40, th["bg"], outline=th["rule"])
        c.text(x + 12, y + 12, lab, 13, th["grey"], "chrome")
        c.text(x + lw + 12, y + 12, val, 14, th["text"], "meta")
        y += 40
    y += 28
    c.text(x, y, ui(rng, k, ["办理记录"], ["History"]), 15, th["text"], "chrome", bold=True)
    y += 32
    heads = ui(rng, k, [["时间", "环节", "操作人", "说明"]], [["Time", "Step", "By", "Notes"]])
    cols = [x, x + 170, x + 300, x + 460]
    c.rect(x, y - 6, w, 30, th["panel"])
    for cx, head in zip(cols, heads):
        c.text(cx + 10, y, head, 12, th["grey"], "chrome", bold=True)
    y += 34
    log = [("09:%02d" % rng.randrange(40, 59), ui(rng, k, ["受理"], ["Logged"]), d[0], ui(rng, k, ["已记录来电"], ["Call recorded"])),
           ("10:05", ui(rng, k, ["派单"], ["Routed"]), d[0], ui(rng, k, ["转承办单位办理"], ["Sent to the handling team"])),
           ("10:40", ui(rng, k, ["签收"], ["Accepted"]), d[1], ui(rng, k, ["已联系来电人，确认画面文字"], ["Called back to confirm the wording"]))]
    for row in log[:rng.randrange(2, 4)]:
        for cx, val in zip(cols, row):
            c.text(cx + 10, y, val, 13, th["text"], "time" if cx == x else "meta")
        c.rect(x, y + 24, w, 1, th["rule"])
        y += 36
    return c, k["truth"]


LOOKS14 = {name[2:]: f for name, f in globals().items() if name.startswith("c_")}

if __name__ == "__main__":
    novel.main_of(LOOKS14, "novel14.")
