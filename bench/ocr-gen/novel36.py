#!/usr/bin/python3 -B
"""A thirty-sixth group of screens, all from weddings, parties and freelance
clients (a couple's chat with their invitation designer, a party planner's
mood board with its thread, a photographer's client gallery with a message to
the studio, a freelancer's mail inbox, a marketplace order page with the
buyer's answers, a baby shower's group chat, a birthday poster asked for by
text message, a bakery owner's voice note turned into text), with names,
deliverables, asks, sizes, deadlines, labels and chatter of their own.

These looks and this vocabulary train no model but the requester's and the size and
deadline one, and those only up to its last trained group
(gen.novel_trainable); a later group's score is a check of how far the engine
reads screens it was not fitted to.

  /usr/bin/python3 -B novel36.py --out DIR [--seed novel36] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel36.<look>", held out), so score.py reads the set
unchanged.
"""

import novel
from draw import Canvas
from novel import bubble, chip, dot, due, lines_at, mix, pick, request_text2
from novel5 import fit, ui
from novel16 import field
from novel19 import monitor_photo

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

SURNAMES36 = "冼邝练粟覃钮韦蓝戚"
COMMON36 = "郭梁唐谭邵"
COMPOUND36 = ["第五", "申屠", "公西"]
GIVEN36 = ["星辞", "俊杰", "一帆", "乐乐", "宛白", "子墨", "泽宇", "一诺", "秋蝉", "桃夭", "暮雨", "楚楚", "心怡", "雨萱",
           "青杳", "元宝", "梦瑶", "喜妹", "满仓", "甜甜"]
EN_FIRST36 = ["Percival", "Ottilie", "Marigold", "Rufus", "Dorcas", "Florian", "Horatio", "Mirabel", "Roderick", "Tiggy",
              "Posy", "Lorcan", "Ione", "Blanche", "Wynne", "Aldous", "Lucinda"]
EN_LAST36 = ["Ashcombe", "Carrington", "Dewhurst", "Merriweather", "Thistlewood", "Oakhurst", "Quennell", "Winterbottom",
             "Cholmondeley", "Gatherall", "Mottram", "Pennycook", "Trelawney", "Uttley", "Wigglesworth", "Bramwell"]
PINYIN36 = ["Tan Xingci", "Shao Yinuo", "Liang Wanbai", "Guo Zimo", "Tang Yuxuan", "Qin Taoyao"]

DELIVERABLES36 = [("婚礼请柬", "请柬"), ("席位图", "席位图"), ("生日海报", "生日海报"), ("宝宝宴背景板", "背景板"),
                  ("订婚宴菜单卡", "菜单卡"), ("周岁宴签到墙", "签到墙")]
EN_DELIVERABLES36 = [("wedding invitation suite", "invitation"), ("welcome sign", "welcome sign"),
                     ("birthday poster", "birthday poster"), ("baby shower banner", "baby shower banner"),
                     ("set of menu cards", "menu cards"), ("order of service", "order of service")]
ASKS36 = ["想请你帮我们设计{d}", "{d}能接吗？想找你做", "麻烦帮忙出一版{d}", "想定制一套{d}", "{d}交给你啦，拜托拜托"]
EN_ASKS36 = ["Would you be able to design our {d}?", "We'd love you to make the {d}", "Could you take on a {d} for us?",
             "Looking for someone to do a {d}", "Is a {d} something you could fit in?"]
SIZES36 = [("对折 185×130mm", "185mm×130mm"), ("5×7英寸", "5×7in"), ("A3 竖版", "A3"), ("60×90厘米", "60cm×90cm"),
           ("1080*1920", "1080×1920"), ("宽2.4米 高1.8米", "2.4m×1.8m")]
EN_SIZES36 = [("5 x 7 inches", "5×7in"), ("A1 portrait", "A1"), ("60 by 90 cm", "60cm×90cm"), ("1080 x 1920", "1080×1920"),
              ("A6 folded", "A6"), ("2.4m wide by 1.8m", "2.4m×1.8m")]
SIZE_FORMS36 = ["尺寸是{s}", "要{s}的", "做成{s}", "{s}就好"]
EN_SIZE_FORMS36 = ["size {s}", "at {s}", "printed {s}", "finished size {s}"]
DEADLINES36 = [("婚礼前两周", "婚礼前两周"), ("下周六之前", "下周六"), ("11号以前", "11号"), ("满月酒前", "满月酒"),
               ("这周五下班前", "这周五下班"), ("国庆前", "国庆")]
EN_DEADLINES36 = [("by the 9th", "the 9th"), ("two weeks before the wedding", "two weeks before the wedding"),
                  ("before Saturday's party", "Saturday's party"), ("by end of next week", "end of next week"),
                  ("by Wednesday evening", "Wednesday evening")]
DEADLINE_FORMS36 = ["{t}要拿到", "最晚{t}", "{t}能好吗", "{t}给我们就行"]
EN_DEADLINE_FORMS36 = ["need it {t}", "{t} at the latest", "ideally {t}", "could it be ready {t}?"]
CHATTER36 = ["酒店那边说场地布置下午三点进", "伴娘服到了，颜色有点深", "蛋糕定了三层的", "司仪明天来对流程", "气球谁去拿一下"]
EN_CHATTER36 = ["Venue says we can get in from 3", "The florist wants a headcount", "Cake tasting moved to Sunday",
                "Who's collecting the balloons?", "DJ sent his playlist"]
ACKS36 = ["好的，我先出两个风格给你们选", "收到～先发个草图", "没问题，定金发我一下", "可以，晚上给你们初稿"]
EN_ACKS36 = ["Lovely, I'll send two directions", "Yes! Sketch coming tonight", "Happy to, I'll send a quote",
             "Sounds fun, first draft by Friday"]


def person36(rng, english=False):
    r = rng.random()
    if english and r < 0.75 or not english and r < 0.08:
        first = rng.choice(EN_FIRST36)
        return first + (" " + rng.choice(EN_LAST36) if rng.random() < 0.6 else "")
    if r < 0.2:  # pinyin, or an English first name with a Chinese surname
        return rng.choice(PINYIN36) if rng.random() < 0.5 else rng.choice(EN_FIRST36) + " " + rng.choice(COMMON36)
    if r < 0.26:
        return rng.choice(COMPOUND36) + rng.choice(GIVEN36)
    surname = rng.choice(COMMON36) if rng.random() < 0.5 else rng.choice(SURNAMES36)
    return surname + rng.choice(GIVEN36)


def mend36(form, deadline_text):
    """"最晚" already says "before"; the span then reads without its own "前"."""
    return "{t}" if form == "最晚{t}" and deadline_text.endswith("前") else form


WORDS36 = dict(person=person36, deliverables=(DELIVERABLES36, EN_DELIVERABLES36), asks=(ASKS36, EN_ASKS36),
               sizes=(SIZES36, EN_SIZES36), deadlines=(DEADLINES36, EN_DEADLINES36),
               size_forms=(SIZE_FORMS36, EN_SIZE_FORMS36), deadline_forms=(DEADLINE_FORMS36, EN_DEADLINE_FORMS36), mend=mend36)


def content36(rng, no_size=0.12, no_deadline=0.1):
    """content() in this group's words; about one Chinese screen in six is mixed."""
    k = novel.content_in(rng, WORDS36, no_size, no_deadline)
    novel.mix_ui(rng, k, EN_FIRST36, EN_LAST36, (1, 3))
    return k


def theme36(rng, dark_share=0.35):
    """(background, panel, text, grey) of a light or a dark screen."""
    if rng.random() < dark_share:
        return (22, 24, 28), (38, 41, 47), (232, 233, 236), (150, 154, 162)
    return (244, 245, 247), (255, 255, 255), (30, 32, 36), (118, 122, 130)


def named_bubble(c, rng, x, y, who, text, size, maxw, fg, bg, grey, role):
    """A group chat's message from someone else: avatar, name above, bubble. Returns the bottom."""
    dot(c, x, y, 36, rng, who)
    c.text(x + 46, y, who, 12, grey, "sender" if role == "body" else "meta")
    return bubble(c, x + 46, y + 18, text, size, maxw, fg, bg, role) + 14


def phone_bar(c, rng, fg):
    c.text(22, 12, "%d:%02d" % (rng.randrange(8, 23), rng.randrange(60)), 13, fg, "chrome", bold=True)
    c.text_right(c.w - 22, 12, "5G  %d%%" % rng.randrange(20, 99), 12, fg, "chrome")


# ---------------------------------------------------------------- looks

def bj_couple_chat(rng, scale, fonts):
    """A phone's group chat the couple opened with their invitation designer: both of them in it, names above their
    bubbles, the designer's own messages on the right; the partner chats, the one asking writes the request."""
    k = content36(rng)
    bg, panel, fg, grey = theme36(rng)
    c = Canvas(430, 900, scale, bg, fonts)
    d = k["decoys"]
    phone_bar(c, rng, fg)
    c.rect(0, 40, c.w, 50, panel)
    title = ui(rng, k, ["{a}&{b} 婚礼设计 (3)"], ["{a} & {b} wedding (3)"]).format(a=k["asker"], b=d[0])
    c.text(54, 54, fit(c, title, 15, c.w - 100), 15, fg, "chrome", bold=True)
    c.text(16, 52, "‹", 22, fg, "chrome")
    y = 110
    c.text(c.w / 2 - 40, y, ui(rng, k, ["昨天 21:14"], ["Yesterday 9:14 PM"]), 11, grey, "time")
    y += 30
    other = mix(panel, fg, 0.08)
    mine = (149, 236, 105) if bg[0] > 100 else (60, 120, 70)
    y = named_bubble(c, rng, 14, y, d[0], pick(rng, k, CHATTER36, EN_CHATTER36), 14, 300, fg, other, grey, "meta")
    y = bubble(c, 0, y, pick(rng, k, ["你们好，我是设计师，有需要随时说"], ["Hi both, shout whenever you're ready"]), 14, 280,
               (20, 20, 20) if bg[0] > 100 else fg, mine, "meta", right=c.w - 14) + 16
    ask = request_text2(rng, k, joined=rng.random() < 0.6)
    y = named_bubble(c, rng, 14, y, k["asker"], ask, 14, 300, fg, other, grey, "body")
    if rng.random() < 0.6:
        y = named_bubble(c, rng, 14, y, d[0], pick(rng, k, ["对，颜色想要莫兰迪绿", "我俩都喜欢简约一点的"],
                                                     ["Sage green if possible", "We both like it simple"]), 14, 300, fg,
                         other, grey, "meta")
    if rng.random() < 0.7:
        bubble(c, 0, y, pick(rng, k, ACKS36, EN_ACKS36), 14, 280, (20, 20, 20) if bg[0] > 100 else fg, mine, "meta",
               right=c.w - 14)
    c.rect(0, c.h - 60, c.w, 60, panel)
    c.rect(50, c.h - 48, c.w - 110, 36, mix(panel, fg, 0.06), radius=6)
    return c, k["truth"]


def bj_mood_board(rng, scale, fonts):
    """A party planner's mood board: colour swatches and picture tiles with captions, the board's owner and the
    people it is shared with in its header, and a comment thread on the right where the planner asks the designer."""
    k = content36(rng)
    bg, panel, fg, grey = theme36(rng, 0.25)
    c = Canvas(1280, 760, scale, bg, fonts)
    d = k["decoys"]
    c.rect(0, 0, c.w, 56, panel)
    name = pick(rng, k, ["户外草坪婚礼 · 灵感板", "宝宝宴 · 粉蓝主题", "三十岁生日派对"],
                ["Garden wedding moodboard", "Shower: pale blue", "Thirtieth birthday party"])
    c.text(24, 16, name, 18, fg, "chrome", bold=True)
    c.text(24, 72, ui(rng, k, ["创建者 {o} · 共享给 {a}、{b}"], ["Board by {o} · shared with {a}, {b}"])
           .format(o=d[0], a=d[1], b=d[2]), 13, grey, "meta")
    swatches = [(196, 214, 190), (240, 214, 200), (250, 246, 236), (170, 140, 120), (120, 150, 170)]
    for i, s in enumerate(swatches):
        c.rect(24 + i * 70, 104, 60, 60, s, radius=6)
        c.text(24 + i * 70, 170, "#%02X%02X%02X" % s, 10, grey, "meta")
    captions = pick(rng, k, [["花艺拱门", "长桌布置", "手写席卡", "甜品台", "灯串", "气球墙"]],
                    [["Floral arch", "Long tables", "Hand-lettered cards", "Dessert table", "Fairy lights", "Balloon wall"]])
    for i, cap in enumerate(captions):
        x, y = 24 + (i % 3) * 270, 200 + (i // 3) * 260
        c.rect(x, y, 250, 200, mix(swatches[i % 5], (90, 90, 90), 0.2), radius=8)
        c.text(x, y + 210, cap, 13, fg, "meta")
    x, w = 860, c.w - 880
    c.rect(x, 56, w + 20, c.h - 56, panel)
    c.text(x + 18, 74, ui(rng, k, ["评论 (%d)"], ["Comments (%d)"]) % rng.randrange(3, 9), 15, fg, "chrome", bold=True)
    y = 112
    posts = [(d[1], pick(rng, k, CHATTER36, EN_CHATTER36), "meta"),
             (k["asker"], "@%s %s" % (d[3], request_text2(rng, k, joined=rng.random() < 0.5)), "body")]
    if rng.random() < 0.6:
        posts.append((d[3], pick(rng, k, ACKS36, EN_ACKS36), "meta"))
    for who, text, role in posts:
        dot(c, x + 18, y, 28, rng, who)
        c.text(x + 56, y + 4, who, 13, fg, "sender" if role == "body" else "meta", bold=True)
        c.text_right(x + w, y + 6, pick(rng, k, ["2小时前", "昨天"], ["2h", "Yesterday"]), 11, grey, "time")
        y = lines_at(c, x + 56, y + 28, text, 13, fg, role, w - 60, 1.55) + 22
    c.rect(x + 18, c.h - 60, w - 18, 40, mix(panel, fg, 0.06), radius=6)
    c.text(x + 30, c.h - 49, ui(rng, k, ["写评论…"], ["Add a comment…"]), 12, grey, "chrome")
    return c, k["truth"]


def bj_gallery_portal(rng, scale, fonts):
    """A wedding photographer's client portal: the couple's gallery of proofs with favourites, the studio's name
    and the photographer, and under it the message box where the client asks the studio for an album or cards."""
    k = content36(rng)
    bg, panel, fg, grey = theme36(rng, 0.4)
    c = Canvas(1200, 820, scale, bg, fonts)
    d = k["decoys"]
    accent = rng.choice([(180, 140, 90), (120, 90, 130), (70, 120, 120)])
    c.rect(0, 0, c.w, 60, panel)
    c.text(28, 18, pick(rng, k, ["拾光影像工作室"], ["Foxglove & Fern Photography"]), 18, accent, "chrome", bold=True)
    c.text_right(c.w - 28, 22, ui(rng, k, ["客户：{n}  ·  退出"], ["Client: {n}  ·  Sign out"]).format(n=k["asker"]), 13, grey,
                 "sender")
    c.text(28, 80, pick(rng, k, ["婚礼正片 · 486 张"], ["Wedding day · 486 photos"]), 22, fg, "chrome", bold=True)
    c.text(28, 116, ui(rng, k, ["摄影师 {p} · 二机 {q} · 交付于 12月3日"], ["Shot by {p} · second shooter {q} · delivered 3 Dec"])
           .format(p=d[0], q=d[1]), 13, grey, "meta")
    for i in range(12):
        x, y = 28 + (i % 6) * 190, 150 + (i // 6) * 140
        c.rect(x, y, 176, 124, mix(accent, (200, 200, 200), 0.3 + 0.05 * (i % 5)), radius=4)
        if i % 4 == 1:
            c.text(x + 152, y + 6, "♥", 14, (230, 80, 100), "chrome")
    c.text(28, 440, ui(rng, k, ["已收藏 %d 张"], ["%d favourites"]) % rng.randrange(20, 90), 13, grey, "chrome")
    c.rect(28, 470, c.w - 56, 320, panel, radius=8, outline=mix(panel, fg, 0.15))
    c.text(48, 488, ui(rng, k, ["给工作室留言"], ["Messages with the studio"]), 15, fg, "chrome", bold=True)
    y = 526
    c.text(48, y, "%s · %s" % (d[0], pick(rng, k, ["12月3日"], ["3 Dec"])), 12, grey, "meta")
    y = lines_at(c, 48, y + 22, pick(rng, k, ["照片已上传，选好相册用图告诉我～"], ["Your gallery is live! Pick album favourites."]),
                 14, fg, "meta", c.w - 120) + 18
    c.text(48, y, "%s · %s" % (k["asker"], pick(rng, k, ["今天 10:21"], ["Today 10:21"])), 12, grey, "sender")
    lines_at(c, 48, y + 22, request_text2(rng, k, joined=True), 14, fg, "body", c.w - 120)
    c.rect(48, 740, c.w - 200, 34, mix(panel, fg, 0.05), radius=4)
    chip(c, c.w - 136, 744, ui(rng, k, ["发送"], ["Send"]), 13, (255, 255, 255), accent, "chrome")
    return c, k["truth"]


def bj_freelance_inbox(rng, scale, fonts):
    """A freelancer's mail client: the inbox list with other clients' mails, and the open one from a client with its
    From, To and Cc, greeting the freelancer by name and signed by the sender."""
    k = content36(rng)
    bg, panel, fg, grey = theme36(rng, 0.3)
    c = Canvas(1300, 780, scale, bg, fonts)
    d = k["decoys"]
    accent = rng.choice([(40, 110, 200), (200, 80, 60), (60, 140, 100)])
    c.rect(0, 0, 400, c.h, panel)
    c.text(20, 20, ui(rng, k, ["收件箱"], ["Inbox"]), 18, fg, "chrome", bold=True)
    c.text_right(380, 24, ui(rng, k, ["%d 封未读"], ["%d unread"]) % rng.randrange(2, 19), 12, grey, "chrome")
    subjects = pick(rng, k, [["发票已开", "周年派对 logo 反馈", "样品寄出了"]],
                    [["Invoice paid", "Logo feedback for the anniversary", "Samples posted"]])
    subject = pick(rng, k, ["想请你设计{d}"], ["Design enquiry: {d}"]).format(d=k["deliverable"])
    rows = list(zip([d[2], d[4], d[5]], subjects)) + [(k["asker"], subject)]
    rng.shuffle(rows)
    for i, (who, about) in enumerate(rows):
        y = 64 + i * 84
        if who == k["asker"]:
            c.rect(0, y - 6, 400, 80, mix(panel, accent, 0.14))
        c.text(20, y, who, 14, fg, "meta", bold=True)
        c.text(20, y + 24, fit(c, about, 13, 360), 13, fg, "meta")
        c.text(20, y + 46, pick(rng, k, ["周二", "11:40"], ["Tue", "11:40"]), 11, grey, "time")
    x = 430
    c.text(x, 24, fit(c, subject, 20, c.w - x - 30), 20, fg, "chrome", bold=True)
    rows = [(ui(rng, k, ["发件人"], ["From"]), "%s <%s>" % (k["asker"], pick(rng, k, ["hello@xiaoyuan.cn"],
                                                                               ["hi@fernandfig.co"])), "sender"),
            (ui(rng, k, ["收件人"], ["To"]), d[3], "meta"), (ui(rng, k, ["抄送"], ["Cc"]), d[0], "meta")]
    for i, (label, value, role) in enumerate(rows):
        field(c, x, 68 + i * 26, label, value, 13, fg, grey, role, 70)
    c.rect(x, 150, c.w - x - 30, 1, mix(bg, fg, 0.2))
    greet = pick(rng, k, ["{n}你好，", "Hi {n},"], ["Hi {n},", "Dear {n},"]).format(n=d[3])
    c.text(x, 172, greet, 15, fg, "meta")
    y = lines_at(c, x, 210, request_text2(rng, k, joined=rng.random() < 0.6), 15, fg, "body", c.w - x - 60, 1.6) + 14
    y = lines_at(c, x, y, pick(rng, k, ["之前在朋友婚礼上看到你的作品，特别喜欢。", "预算方面可以再聊。"],
                               ["We saw your work at a friend's wedding and loved it.", "Happy to talk budget."]), 15, fg,
                 "meta", c.w - x - 60, 1.6) + 24
    c.text(x, y, pick(rng, k, ["谢谢！"], ["Thanks so much,"]), 15, fg, "meta")
    c.text(x, y + 26, k["asker"], 15, fg, "sender")
    return c, k["truth"]


def bj_gig_order(rng, scale, fonts):
    """A freelance marketplace's order page seen by the seller: order number, package, the buyer in the order's
    facts, the buyer's answers to the seller's questions (what, size, date), and other buyers' orders on the side."""
    k = content36(rng)
    bg, panel, fg, grey = theme36(rng, 0.2)
    c = Canvas(1280, 800, scale, bg, fonts)
    d = k["decoys"]
    green = (29, 170, 110)
    c.rect(0, 0, c.w, 58, panel)
    c.text(24, 16, pick(rng, k, ["接单宝 · 卖家中心"], ["Gigloft · Selling"]), 18, green, "chrome", bold=True)
    c.text_right(c.w - 24, 20, d[3], 13, grey, "meta")
    c.text(24, 82, ui(rng, k, ["订单 #FO%d"], ["Order #FO%d"]) % rng.randrange(10 ** 7, 10 ** 8), 22, fg, "chrome", bold=True)
    chip(c, 300, 84, ui(rng, k, ["需求已提交"], ["Requirements submitted"]), 12, (255, 255, 255), green, "chrome")
    facts = [(ui(rng, k, ["买家"], ["Buyer"]), k["asker"], "sender"),
             (ui(rng, k, ["套餐"], ["Package"]), ui(rng, k, ["标准版 · 2 次修改"], ["Standard · 2 revisions"]), "meta"),
             (ui(rng, k, ["金额"], ["Total"]), pick(rng, k, ["¥%d"], ["$%d"]) % rng.randrange(80, 900), "meta"),
             (ui(rng, k, ["下单时间"], ["Ordered"]), ui(rng, k, ["12月14日 20:03"], ["Dec 14, 8:03 PM"]), "meta")]
    for i, (label, value, role) in enumerate(facts):
        field(c, 24 + (i % 2) * 420, 130 + (i // 2) * 30, label, value, 14, fg, grey, role, 96)
    c.rect(24, 210, 820, 560, panel, radius=8)
    c.text(44, 226, ui(rng, k, ["买家填写的需求"], ["Requirements from the buyer"]), 16, fg, "chrome", bold=True)
    qa = [(ui(rng, k, ["1. 您需要设计什么？"], ["1. What would you like designed?"]), k["ask"]),
          (ui(rng, k, ["2. 成品尺寸"], ["2. Final size"]), k["size_text"] or ui(rng, k, ["还没定"], ["Not sure yet"])),
          (ui(rng, k, ["3. 什么时候要用？"], ["3. When do you need it?"]), due(k) or ui(rng, k, ["不急"], ["No rush"])),
          (ui(rng, k, ["4. 其他说明"], ["4. Anything else?"]), pick(rng, k, ["参考图在附件里", "主色用香槟金"],
                                                                  ["Reference photos attached", "Champagne gold please"]))]
    y = 266
    for q, a in qa:
        c.text(44, y, q, 13, grey, "chrome", bold=True)
        y = lines_at(c, 44, y + 24, a, 15, fg, "body" if a in (k["ask"], k["size_text"], due(k)) else "meta", 760) + 20
    sx = 870
    c.text(sx, 210, ui(rng, k, ["进行中的订单"], ["Active orders"]), 15, fg, "chrome", bold=True)
    for i in range(3):
        y = 246 + i * 92
        c.rect(sx, y, c.w - sx - 24, 80, panel, radius=6)
        c.text(sx + 14, y + 12, d[i], 14, fg, "meta", bold=True)
        c.text(sx + 14, y + 40, pick(rng, k, ["logo 修改 · 剩 2 天", "名片 · 待验收"], ["Logo tweak · 2 days left",
                                                                                  "Business cards · in review"]), 12,
               grey, "meta")
    return c, k["truth"]


def bj_shower_group(rng, scale, fonts):
    """A baby shower's planning group chat on a phone: the mum-to-be in the group's name, aunts and friends
    chatting, one of them asking a designer friend by @ for the banner; a system line and a red-packet card."""
    k = content36(rng)
    bg, panel, fg, grey = theme36(rng, 0.3)
    c = Canvas(420, 920, scale, bg, fonts)
    d = k["decoys"]
    phone_bar(c, rng, fg)
    c.rect(0, 40, c.w, 50, panel)
    group = ui(rng, k, ["{m}的宝宝宴筹备群({n})"], ["{m}'s baby shower ({n})"]).format(m=d[0], n=rng.randrange(8, 30))
    c.text(48, 54, fit(c, group, 15, c.w - 90), 15, fg, "chrome", bold=True)
    other = mix(panel, fg, 0.08)
    y = 108
    y = named_bubble(c, rng, 12, y, d[1], pick(rng, k, CHATTER36, EN_CHATTER36), 14, 290, fg, other, grey, "meta")
    line = ui(rng, k, ["{a} 邀请 {b} 加入了群聊"], ["{a} added {b}"]).format(a=d[1], b=d[2])
    c.text(c.w / 2 - c.width(line, 11) / 2, y, line, 11, grey, "meta")
    y += 30
    if rng.random() < 0.6:
        c.rect(58, y + 18, 220, 80, (250, 158, 59), radius=6)
        c.text(70, y + 34, pick(rng, k, ["恭喜发财，大吉大利"], ["Congrats to the bump!"]), 13, (255, 255, 255), "meta")
        c.text(58, y, d[4], 12, grey, "meta")
        y += 118
    ask = "@%s %s" % (d[2], request_text2(rng, k, joined=rng.random() < 0.6))
    y = named_bubble(c, rng, 12, y, k["asker"], ask, 14, 290, fg, other, grey, "body")
    if rng.random() < 0.7:
        y = named_bubble(c, rng, 12, y, d[2], pick(rng, k, ACKS36, EN_ACKS36), 14, 290, fg, other, grey, "meta")
    if rng.random() < 0.5:
        named_bubble(c, rng, 12, y, d[5], pick(rng, k, ["辛苦啦🌸", "太棒了"], ["Amazing, thank you!", "Yay"]), 14, 290, fg,
                     other, grey, "meta")
    c.rect(0, c.h - 56, c.w, 56, panel)
    return c, k["truth"]


def bj_birthday_sms(rng, scale, fonts):
    """A phone's text messages with one contact: the contact's name at the top is the only name on the thread, the
    designer's earlier replies in blue on the right, and a banner from another contact dropping in over it."""
    k = content36(rng)
    dark = rng.random() < 0.4
    bg, fg, grey = ((0, 0, 0), (240, 240, 240), (140, 140, 146)) if dark else ((255, 255, 255), (20, 20, 20), (128, 128, 134))
    c = Canvas(400, 860, scale, bg, fonts)
    d = k["decoys"]
    phone_bar(c, rng, fg)
    dot(c, c.w / 2 - 26, 44, 52, rng, k["asker"])
    c.text(c.w / 2 - c.width(k["asker"], 14) / 2, 112, k["asker"], 14, fg, "sender")
    c.text(c.w / 2 - 50, 138, ui(rng, k, ["短信 · 今天 %d:%02d"], ["Text Message · Today %d:%02d"]) % (rng.randrange(8, 12),
                                                                                                     rng.randrange(60)),
           11, grey, "time")
    theirs = (38, 38, 40) if dark else (233, 233, 235)
    y = 170
    y = bubble(c, 14, y, pick(rng, k, ["在吗？", "你好呀"], ["Hey! Are you still doing design?", "Hi, quick favour"]), 15,
               260, fg, theirs, "meta", pad=11) + 10
    y = bubble(c, 0, y, pick(rng, k, ["在的，怎么啦", "在～"], ["Yep! What's up?", "Always :)"]), 15, 250, (255, 255, 255),
               (10, 132, 255), "meta", right=c.w - 14, pad=11) + 10
    y = bubble(c, 14, y, request_text2(rng, k, joined=rng.random() < 0.5), 15, 270, fg, theirs, "body", pad=11) + 10
    if rng.random() < 0.6:
        y = bubble(c, 14, y, pick(rng, k, ["是给我妈六十大寿的", "派对在我家院子"], ["It's for Dad's 60th", "Party's in our garden"]),
                   15, 270, fg, theirs, "meta", pad=11) + 10
    c.text_right(c.w - 14, y, ui(rng, k, ["已送达"], ["Delivered"]), 11, grey, "chrome")
    if rng.random() < 0.6:
        c.rect(10, 30, c.w - 20, 74, (60, 60, 64) if dark else (236, 236, 240), radius=14)
        c.text(24, 40, d[0], 13, fg, "meta", bold=True)
        c.text(24, 64, fit(c, pick(rng, k, CHATTER36, EN_CHATTER36), 13, c.w - 60), 13, fg, "meta")
    c.rect(12, c.h - 54, c.w - 24, 38, None, outline=grey, radius=18)
    return c, k["truth"]


def bj_voice_memo(rng, scale, fonts):
    """A small bakery owner's voice note in a work chat on a desktop, turned into text under the voice bubble: the
    owner's name above it, an earlier customer order forwarded by a shop assistant; sometimes a photo of the monitor."""
    k = content36(rng)
    bg, panel, fg, grey = theme36(rng, 0.3)
    c = Canvas(1100, 720, scale, bg, fonts)
    d = k["decoys"]
    c.rect(0, 0, 260, c.h, mix(panel, (0, 0, 0), 0.08))
    c.text(20, 20, ui(rng, k, ["消息"], ["Chats"]), 16, fg, "chrome", bold=True)
    for i, who in enumerate([k["asker"], d[1], d[2], d[3]]):
        y = 64 + i * 64
        dot(c, 20, y, 38, rng, who)
        c.text(70, y + 2, who, 13, fg, "meta")
        c.text(70, y + 22, pick(rng, k, ["[语音]", "好的"], ["[Voice]", "ok"]) if i == 0 else
               fit(c, pick(rng, k, CHATTER36, EN_CHATTER36), 11, 170), 11, grey, "meta")
    x = 290
    shop = pick(rng, k, ["麦穗烘焙", "小满甜品"], ["Crumb & Co Bakery", "Sugarloaf Cakes"])
    c.text(x, 20, "%s · %s" % (k["asker"], shop), 16, fg, "chrome", bold=True)
    y = 70
    fwd = ui(rng, k, ["{a} 转发的聊天记录"], ["Forwarded by {a}"]).format(a=d[1])
    c.rect(x, y, 420, 90, panel, radius=6)
    c.text(x + 14, y + 10, fwd, 12, grey, "meta")
    c.text(x + 14, y + 36, "%s: %s" % (d[4], pick(rng, k, ["周六要一个六寸的草莓蛋糕"], ["Six-inch strawberry cake for Sat"])),
           13, fg, "meta")
    y += 120
    dot(c, x, y, 36, rng, k["asker"])
    c.text(x + 46, y, k["asker"], 12, grey, "sender")
    c.rect(x + 46, y + 20, 200, 40, mix(panel, fg, 0.08), radius=8)
    c.text(x + 60, y + 30, "◀)))   %d\"" % rng.randrange(20, 59), 14, fg, "chrome")
    c.text(x + 46, y + 70, ui(rng, k, ["转文字"], ["Transcript"]), 11, grey, "chrome")
    text = pick(rng, k, ["嗯那个……", "喂，"], ["Um, so ", "Hiya, "]) + request_text2(rng, k, joined=True)
    yy = lines_at(c, x + 46, y + 92, text, 14, fg, "body", 560, 1.6) + 20
    if rng.random() < 0.6:
        c.rect(c.w - 260, yy, 240, 40, (149, 236, 105), radius=8)
        c.text(c.w - 248, yy + 10, fit(c, pick(rng, k, ACKS36, EN_ACKS36), 14, 220), 14, (20, 20, 20), "meta")
    c.rect(x, c.h - 80, c.w - x - 20, 60, panel, radius=6)
    if rng.random() < 0.3:
        monitor_photo(c, rng)
    return c, k["truth"]


LOOKS36 = {name[3:]: f for name, f in globals().items() if name.startswith("bj_")}


if __name__ == "__main__":
    novel.main_of(LOOKS36, "novel36.")
