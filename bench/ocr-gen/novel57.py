#!/usr/bin/python3 -B
"""A fifty-seventh group of screens, all from media, publishing and
advertising (a newspaper's page layout desk with its night log, a publisher's
cover request mail, an ad agency's traffic wall of jobs with a drawer open, a
radio station's promo channel, a TV channel's graphics ticket, a podcast
network's show art request on a phone, a magazine's printed issue plan with a
sticky note, photographed, and an author's book group chat with the editor
and the designer), with names, deliverables, asks, sizes, deadlines, labels
and chatter of their own.

These looks and this vocabulary train no model but the requester's and the size and
deadline one, and those only up to its last trained group
(gen.novel_trainable); a later group's score is a check of how far the engine
reads screens it was not fitted to.

  /usr/bin/python3 -B novel57.py --out DIR [--seed novel57] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel57.<look>", held out), so score.py reads the set
unchanged.
"""

import novel
from draw import Canvas
from novel import bubble, chip, dot, due, lines_at, mix, pick, request_text2, wrap
from novel5 import fit, ui
from novel16 import field, pen_text, photographed
from novel19 import said

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

SURNAMES57 = "米詹"
COMMON57 = "王李张刘陈杨周吴徐孙郭林"
GIVEN57 = ["砚书", "羡鱼", "宴清", "雪樵", "禹川", "澄怀", "永祥", "欣悦", "淑英", "志远", "芸熙", "梦琪", "启帆", "邦彦", "行简",
           "桐语", "望春"]
EN_FIRST57 = ["Blaise", "Jericho", "Maelis", "Sorrel", "Annika", "Coralie", "Tova", "Winslow", "Fraser", "Keir"]
EN_LAST57 = ["Brierley", "Coverdale", "Easterbrook", "Goodacre", "Metcalfe", "Pollard", "Rawnsley", "Bagshaw", "Farrar", "Hirst",
             "Lister", "Naylor", "Rishworth", "Scargill", "Whiteley"]
PINYIN57 = ["Wang Yanshu", "Zhou Xianyu", "Chen Yanqing", "Liu Yuchuan", "Guo Chenghuai", "Lin Tongyu", "Sun Zhiyuan"]

# what each look's asker is most likely to want
LAYOUT57 = ([("头版导读图", "导读图"), ("数据新闻信息图", "信息图"), ("专版刊头", "刊头")],
            [("front-page explainer graphic", "explainer graphic"), ("election results map", "results map"),
             ("section masthead", "masthead")])
COVER57 = ([("平装版封面", "封面"), ("新书腰封", "腰封"), ("书脊与封底", "封底")],
           [("paperback jacket", "jacket"), ("belly band for the reprint", "belly band"), ("spine and back cover", "back cover")])
TRAFFIC57 = ([("地铁灯箱主视觉", "灯箱主视觉"), ("高速路牌广告", "路牌"), ("商场中庭吊旗", "吊旗")],
             [("bus shelter six-sheet", "six-sheet"), ("roadside 48-sheet", "48-sheet"),
              ("station escalator panels", "escalator panels")])
PROMO57 = ([("跨年直播宣传图", "跨年直播"), ("主持人节目海报", "主持人"), ("听众热线抽奖图", "热线抽奖")],
           [("breakfast show promo tile", "breakfast show"), ("phone-in competition graphic", "competition graphic"),
            ("drivetime billboard", "drivetime")])
GFX57 = ([("新闻角标", "角标"), ("嘉宾人名条", "人名条"), ("天气预报背景板", "天气")],
         [("lower third template", "lower third"), ("weather map backdrop", "weather"), ("countdown bumper", "bumper")])
SHOW57 = ([("播客封面", "播客封面"), ("单集头图", "单集头图"), ("音波动图模板", "音波")],
          [("show cover artwork", "cover artwork"), ("episode thumbnail", "thumbnail"), ("audiogram template", "audiogram")])
FLATPLAN57 = ([("专题开篇跨页插画", "开篇"), ("目录页", "目录页"), ("新年特辑封面", "特辑封面")],
              [("feature opener illustration", "opener"), ("contents page", "contents page"),
               ("spring issue cover", "spring issue")])
BOOK57 = ([("新书签售会海报", "签售会"), ("读书分享会邀请函", "分享会"), ("签售会易拉宝", "易拉宝")],
          [("book launch poster", "launch poster"), ("reading night invitation", "reading night"),
           ("bookshop shelf-talker", "shelf-talker")])
ASKS57 = ["想请美编做个{d}", "{d}得麻烦设计部出一下", "这期需要一张{d}", "{d}拜托你了", "{d}这回还得靠美编", "劳烦美编赶一个{d}"]
EN_ASKS57 = ["Can the studio knock up a {d}?", "Looking for a {d}", "Please turn around a {d}", "Could somebody pick up a {d}?"]
SIZES57 = ([("宽24 高15厘米", "24cm×15cm"), ("宽36 高48厘米", "36cm×48cm"), ("160×230mm", "160mm×230mm"),
            ("185×260mm", "185mm×260mm"), ("1200×1800像素", "1200×1800"), ("118×330毫米", "118mm×330mm")],
           [("24 x 15 cm", "24cm×15cm"), ("36 x 48 cm", "36cm×48cm"), ("160 by 230 mm", "160mm×230mm"),
            ("185 by 260 mm", "185mm×260mm"), ("60 by 160 cm", "60cm×160cm")])
# what a billboard or a shelter measures
OUTDOOR_SIZES57 = ([("4.8米×2.4米", "4.8m×2.4m"), ("5.4米×1.8米", "5.4m×1.8m"), ("3.6米×2.4米", "3.6m×2.4m"), ("6米×3米", "6m×3m")],
                   [("4.8 x 2.4 metres", "4.8m×2.4m"), ("5.4 x 1.8 metres", "5.4m×1.8m"), ("6 x 3 metres", "6m×3m"),
                    ("3.6 x 2.4 metres", "3.6m×2.4m")])
# what a screen or a feed measures
SCREEN_SIZES57 = ([("1200×1800像素", "1200×1800"), ("3000*3000", "3000×3000"), ("1400×1400像素", "1400×1400"),
                   ("1600×900", "1600×900")],
                  [("3000 by 3000 px", "3000×3000"), ("1400x1400", "1400×1400"), ("1600 x 900", "1600×900"),
                   ("1080 x 1920 vertical", "1080×1920")])
SIZE_FORMS57 = ["{s}，记得留出血", "出血另加，净尺寸{s}", "尺寸{s}出图"]
EN_SIZE_FORMS57 = ["set at {s}", "{s} with bleed", "to fill {s}", "{s} for the final file"]
# a screen has no bleed
SCREEN_FORMS57 = (["尺寸{s}出图", "按{s}做图"], ["set at {s}", "to fill {s}", "{s} for the final file"])
DEADLINES57 = [("今晚十一点前", "今晚十一点"), ("付印前", "付印"), ("周四晚截稿前", "周四晚截稿"), ("本周五上版前", "本周五上版"),
               ("四十八小时内", "四十八小时"), ("12月22号晚上", "12月22号晚上"), ("下周二一早", "下周二一早"), ("元旦见报前", "元旦见报")]
EN_DEADLINES57 = [("before press day", "press day"), ("by 22 December", "22 December"),
                  ("before Sunday's edition", "Sunday's edition"), ("by Wednesday teatime", "Wednesday teatime"),
                  ("inside three days", "three days"), ("by 6pm tomorrow", "6pm tomorrow")]
DEADLINE_FORMS57 = ["{t}交过来", "能不能{t}给我", "{t}一定要有", "最晚{t}交片", "看看{t}能不能出来"]
EN_DEADLINE_FORMS57 = ["artwork {t} please", "could you have it {t}?", "I'll need it {t}", "{t} for the proof round"]
CHATTER57 = ["二版广告撤了，换公益", "今晚印厂换机，早点收版", "校对组十点交样", "明早选题会改九点", "头版图片还在等摄影"]
EN_CHATTER57 = ["Press hall is running late tonight", "Sub-desk meeting moved to 4", "Page 7 ad got pulled",
                "Proofs are in the tray"]
ACKS57 = ["好的，先做两版", "明白，素材放哪", "这就开工", "收到，我先出草图", "OK，稍后发小样"]
EN_ACKS57 = ["Roger, two options coming", "Where are the assets?", "Will take it from here", "Sketches by tonight",
             "Leave it with the studio"]
BOOKS57 = (["《雾中的灯塔》", "《南方以南》", "《慢车去海边》"], ["The Tide Clock", "Lanterns in Fog", "A Slow Train South"])


def person57(rng, english=False):
    r = rng.random()
    if english and r < 0.75 or not english and r < 0.06:
        first = rng.choice(EN_FIRST57)
        return first + (" " + rng.choice(EN_LAST57) if rng.random() < 0.6 else "")
    if r < 0.17:  # pinyin, or an English first name with a Chinese surname
        return rng.choice(PINYIN57) if rng.random() < 0.5 else rng.choice(EN_FIRST57) + " " + rng.choice(COMMON57)
    surname = rng.choice(SURNAMES57) if rng.random() < 0.015 else rng.choice(COMMON57)
    return surname + rng.choice(GIVEN57)


def mend57(form, deadline_text):
    """"最晚" already says "before"; the span then reads without its own "前"."""
    return "{t}交过来" if form == "最晚{t}交片" and deadline_text.endswith("前") else form


WORDS57 = dict(person=person57, asks=(ASKS57, EN_ASKS57), sizes=SIZES57, deadlines=(DEADLINES57, EN_DEADLINES57),
               size_forms=(SIZE_FORMS57, EN_SIZE_FORMS57), deadline_forms=(DEADLINE_FORMS57, EN_DEADLINE_FORMS57), mend=mend57)


def content57(rng, deliverables, sizes=SIZES57, no_size=0.12, no_deadline=0.1):
    """content() in this group's words with a look's own deliverables and sizes (a screen's without bleed); about
    one Chinese screen in six is mixed."""
    words = dict(WORDS57, deliverables=deliverables, sizes=sizes)
    if sizes is SCREEN_SIZES57:
        words.update(size_forms=SCREEN_FORMS57)
    k = novel.content_in(rng, words, no_size, no_deadline)
    novel.mix_ui(rng, k, EN_FIRST57, EN_LAST57, (1, 3))
    return k


SERIF57 = "/usr/share/fonts/opentype/noto/NotoSerifCJK-Light.ttc"  # a pen's hand on a note


theme57 = novel.theme_of(((22, 24, 28), (34, 37, 43), (228, 230, 234), (146, 150, 158)),
                         ((242, 243, 246), (255, 255, 255), (30, 32, 36), (114, 118, 126)))


def clocks57(rng, n):
    """n times of one day in order, as a log or a chat shows them."""
    return ["%02d:%02d" % divmod(m, 60) for m in sorted(rng.sample(range(8 * 60, 23 * 60), n))]


# ---------------------------------------------------------------- looks

def ce_layout_desk(rng, scale, fonts):
    """A newspaper's page layout desk: tomorrow's pages as thumbnails with each page's editor under it, the night
    editor named in the bar, and the desk's log on the right as "name: text" lines, one of them the ask."""
    k = content57(rng, LAYOUT57)
    bg, panel, fg, grey = theme57(rng, 0.35)
    c = Canvas(1320, 800, scale, bg, fonts)
    d = k["decoys"]
    navy = (24, 44, 84)
    c.rect(0, 0, c.w, 50, navy)
    c.text(22, 14, pick(rng, k, ["晨报采编系统 · 版面"], ["Morning Herald NewsDesk · Pages"]), 17, (255, 255, 255), "chrome",
           bold=True)
    c.text_right(c.w - 22, 17, ui(rng, k, ["值班主编：{a}    出版日期 12-%02d"], ["Night editor: {a}    Edition 12-%02d"])
                 .format(a=d[0]) % rng.randrange(18, 30), 13, (200, 214, 240), "chrome")
    sections = pick(rng, k, [["要闻", "本地", "财经", "国际", "文体", "副刊", "专版", "广告"]],
                    [["News", "Local", "Business", "World", "Sport", "Arts", "Special", "Ads"]])
    editors = [d[1], d[2], d[4], d[5]]
    mine = rng.randrange(8)
    for i, sec in enumerate(sections):
        x, y = 24 + (i % 4) * 190, 72 + (i // 4) * 350
        c.rect(x, y, 176, 250, panel, radius=3, outline=(230, 150, 40) if i == mine else mix(panel, fg, 0.15))
        for j in range(5):
            c.rect(x + 12, y + 14 + j * 44, 152 if j % 2 else 96, 30, mix(panel, fg, 0.08 + 0.04 * (j % 2)))
        c.text(x, y + 262, "A%d  %s" % (i + 1, sec), 14, fg, "meta", bold=True)
        c.text(x, y + 286, fit(c, editors[i % 4], 12, 104), 12, grey, "meta")
        c.text(x + 112, y + 286, ui(rng, k, ["已签", "排版中", "待稿"], ["signed", "in layout", "waiting"]), 11, grey, "chrome")
    x = 800
    c.rect(x, 50, c.w - x, c.h - 50, panel)
    c.text(x + 20, 66, ui(rng, k, ["版面留言 · A%d"], ["Desk log · A%d"]) % (mine + 1), 15, fg, "chrome", bold=True)
    log = [(d[2], pick(rng, k, CHATTER57, EN_CHATTER57), "meta"),
           (k["asker"], request_text2(rng, k, joined=True), "body"),
           (d[3], pick(rng, k, ACKS57, EN_ACKS57), "meta")]
    if rng.random() < 0.5:
        log.insert(0, (d[0], pick(rng, k, ["A%d 稿子到了没？"], ["A%d copy in yet?"]) % (mine + 1), "meta"))
    y = 106
    colon = ": " if k["ui_en"] else "："
    for (who, text, role), when in zip(log, clocks57(rng, len(log))):
        c.text(x + 20, y, when, 11, grey, "time")
        y = said(c, x + 20, y + 20, who + colon, text, 14, fg, (90, 150, 230), role, c.w - x - 50, 1.55) + 14
    c.rect(x + 20, c.h - 60, c.w - x - 40, 38, mix(panel, fg, 0.06), radius=4)
    c.text(x + 32, c.h - 50, ui(rng, k, ["输入留言…"], ["Add a note…"]), 13, grey, "chrome")
    return c, k["truth"]


def ce_cover_mail(rng, scale, fonts):
    """A publisher's acquiring editor mails the book designer for a cover: a message list with earlier senders, the
    open mail's From, To and Cc, a table of the book's facts with its author, the editor's signature, and the
    author's mail quoted under it."""
    k = content57(rng, COVER57)
    bg, panel, fg, grey = theme57(rng, 0.25)
    c = Canvas(1300, 760, scale, bg, fonts)
    d = k["decoys"]
    book = pick(rng, k, *BOOKS57)
    c.rect(0, 0, 300, c.h, mix(panel, bg, 0.5))
    c.text(20, 20, ui(rng, k, ["收件箱  %d"], ["Inbox  %d"]) % rng.randrange(3, 60), 15, fg, "chrome", bold=True)
    inbox = [(d[3], pick(rng, k, ["版税结算单"], ["Royalty statement"])), (k["asker"], pick(rng, k, ["{b}封面设计"], ["{b}: cover"])
                                                                     .format(b=book)),
             (d[4], pick(rng, k, ["三校样已返"], ["Third proofs back"])), (d[5], pick(rng, k, ["书展展位确认"], ["Book fair stand"]))]
    for i, (who, subject) in enumerate(inbox):
        y = 60 + i * 70
        if i == 1:
            c.rect(0, y - 8, 300, 66, mix(panel, (60, 120, 220), 0.18))
        c.text(20, y, who, 13, fg, "meta", bold=True)
        c.text(20, y + 24, fit(c, subject, 12, 260), 12, grey, "meta")
    x = 330
    c.text(x, 22, pick(rng, k, ["{b} 封面设计需求"], ["Cover request: {b}"]).format(b=book), 19, fg, "chrome", bold=True)
    rows = [(ui(rng, k, ["发件人"], ["From"]), k["asker"], "sender"), (ui(rng, k, ["收件人"], ["To"]), d[0], "meta"),
            (ui(rng, k, ["抄送"], ["Cc"]), "%s; %s" % (d[1], d[2]), "meta")]
    for i, (label, value, role) in enumerate(rows):
        field(c, x, 62 + i * 24, label, value, 13, fg, grey, role, 70)
    c.text_right(c.w - 30, 62, ui(rng, k, ["12月%d日 14:05"], ["%d Dec, 14:05"]) % rng.randrange(1, 17), 12, grey, "time")
    c.rect(x, 142, c.w - x - 30, 1, mix(bg, fg, 0.2))
    c.text(x, 160, pick(rng, k, ["{n}老师好，", "{n}："], ["Hi {n},"]).format(n=d[0]), 15, fg, "meta")
    y = lines_at(c, x, 194, request_text2(rng, k, joined=rng.random() < 0.5), 15, fg, "body", c.w - x - 60, 1.6) + 14
    facts = [(ui(rng, k, ["书名"], ["Title"]), book), (ui(rng, k, ["作者"], ["Author"]), d[2]),
             (ui(rng, k, ["丛书"], ["Series"]), pick(rng, k, ["远行译丛", "城市文库"], ["Wayfarers", "City Shelf"])),
             (ui(rng, k, ["定价"], ["Price"]), pick(rng, k, ["%d元"], ["£%d.99"]) % rng.randrange(12, 69))]
    for i, (label, value) in enumerate(facts):
        c.rect(x, y + i * 30, 420, 30, None, outline=mix(panel, fg, 0.2))
        field(c, x + 10, y + 6 + i * 30, label, value, 13, fg, grey, "meta", 90)
    y += 140
    for i, line in enumerate([pick(rng, k, ["谢谢！"], ["Thanks,"]), k["asker"],
                              pick(rng, k, ["策划编辑 · 文艺编辑室", "责任编辑"], ["Commissioning Editor, Fiction"])]):
        c.text(x, y + i * 24, line, 14, fg if i < 2 else grey, "sender" if i == 1 else "meta")
    y += 90
    c.rect(x, y, 3, 80, grey)
    c.text(x + 14, y, ui(rng, k, ["在 12月%d日，{p} 写道："], ["On %d Dec, {p} wrote:"]).format(p=d[2]) % rng.randrange(1, 12), 12,
           grey, "meta")
    lines_at(c, x + 14, y + 24, pick(rng, k, ["封面能不能少一点蓝色？我更喜欢手绘的感觉。"],
                                     ["Could the cover be less blue? I'd love something hand-drawn."]), 13, grey, "meta",
             c.w - x - 80)
    return c, k["truth"]


def ce_jobs_wall(rng, scale, fonts):
    """An ad agency's traffic wall: a table of live jobs with client, account lead, creative and due date, one row
    picked and its drawer open on the right with the brief and who raised it."""
    k = content57(rng, TRAFFIC57, OUTDOOR_SIZES57)
    bg, panel, fg, grey = theme57(rng, 0.4)
    c = Canvas(1360, 660, scale, bg, fonts)
    d = k["decoys"]
    c.rect(0, 0, c.w, 52, panel)
    c.text(22, 15, pick(rng, k, ["流程部 · 在制作业"], ["Traffic · Live jobs"]), 17, fg, "chrome", bold=True)
    c.text(300, 18, ui(rng, k, ["本周   逾期 %d   已交付"], ["This week   Overdue %d   Delivered"]) % rng.randrange(1, 9), 13,
           grey, "chrome")
    heads = ui(rng, k, [["单号", "客户", "客户经理", "创意", "交付"]], [["Job", "Client", "Account lead", "Creative", "Due"]])
    xs = [22, 130, 330, 520, 700]
    c.rect(22, 70, 780, 34, mix(panel, fg, 0.06))
    for x, h in zip(xs, heads):
        c.text(x + 8, 79, h, 13, grey, "chrome", bold=True)
    clients = pick(rng, k, [["鲜果时光", "远航汽车", "青山乳业", "星河地产", "云朵母婴", "北岸咖啡", "南湖银行", "拾光影院"]],
                   [["Fernhill Dairy", "Corbel Motors", "Tidewater Gin", "Larchmont Homes", "Pebble Mobile", "Oakum Coffee",
                     "Harrow Building Society", "Lido Cinemas"]])
    mine = rng.randrange(1, 8)
    for i in range(8):
        y = 104 + i * 64
        c.rect(22, y, 780, 64, mix(panel, (240, 160, 40), 0.2) if i == mine else panel)
        c.text(30, y + 23, "J%05d" % rng.randrange(10000, 99999), 13, grey, "meta")
        c.text(138, y + 23, clients[i], 13, fg, "meta")
        who = k["asker"] if i == mine else d[i % 3 + 3]
        c.text(338, y + 23, fit(c, who, 13, 170), 13, fg, "sender" if i == mine else "meta")
        c.text(528, y + 23, fit(c, d[(i + 1) % 3], 13, 160), 13, fg, "meta")
        when = (due(k) or "—") if i == mine else rng.choice(["12/%d" % rng.randrange(18, 31), "TBC"])
        c.text(708, y + 23, fit(c, when, 13, 90), 13, fg, "body" if i == mine and due(k) else "meta")
    x = 830
    c.rect(x, 52, c.w - x, c.h - 52, mix(panel, bg, 0.3))
    c.text(x + 24, 72, clients[mine], 18, fg, "chrome", bold=True)
    chip(c, c.w - 130, 70, ui(rng, k, ["制作中"], ["In studio"]), 12, (255, 255, 255), (220, 130, 30), "chrome")
    rows = [(ui(rng, k, ["发起人"], ["Raised by"]), k["asker"], "sender"), (ui(rng, k, ["创意"], ["Creative"]), d[(mine + 1) % 3],
                                                                         "meta"),
            (ui(rng, k, ["媒介"], ["Media"]), pick(rng, k, ["户外 / 数字"], ["OOH / digital"]), "meta")]
    for i, (label, value, role) in enumerate(rows):
        field(c, x + 24, 116 + i * 28, label, value, 13, fg, grey, role, 100)
    c.text(x + 24, 214, ui(rng, k, ["需求说明"], ["Brief"]), 13, grey, "chrome", bold=True)
    y = lines_at(c, x + 24, 240, request_text2(rng, k, joined=rng.random() < 0.6), 15, fg, "body", c.w - x - 60, 1.6) + 24
    c.text(x + 24, y, ui(rng, k, ["动态"], ["Activity"]), 13, grey, "chrome", bold=True)
    for i, (who, what) in enumerate([(d[(mine + 1) % 3], pick(rng, k, ACKS57, EN_ACKS57)),
                                     (d[5], pick(rng, k, ["已同步媒介排期"], ["Media plan attached"]))]):
        c.text(x + 24, y + 30 + i * 50, who, 12, fg, "meta", bold=True)
        c.text(x + 24, y + 50 + i * 50, fit(c, what, 12, c.w - x - 60), 12, grey, "meta")
    return c, k["truth"]


def ce_promo_chat(rng, scale, fonts):
    """A radio station's promo channel in a team messenger: the channel list on the left, an on-air strip naming
    the host on air now, names over the messages, and a reply count under the ask."""
    k = content57(rng, PROMO57)
    bg, panel, fg, grey = theme57(rng, 0.55)
    c = Canvas(1200, 720, scale, bg, fonts)
    d = k["decoys"]
    side = (60, 28, 70) if rng.random() < 0.5 else (28, 40, 60)
    c.rect(0, 0, 230, c.h, side)
    c.text(18, 18, pick(rng, k, ["城市之声 FM", "FM 97.3"], ["Riverside FM", "Wave 97.3"]), 16, (255, 255, 255), "chrome", bold=True)
    for i, ch in enumerate(ui(rng, k, [["# 全台通知", "# 推广素材", "# 节目编排", "# 新闻中心"]],
                              [["# all-station", "# promo-desk", "# scheduling", "# newsroom"]])):
        if i == 1:
            c.rect(8, 66 + i * 34, 214, 30, mix(side, (255, 255, 255), 0.2), radius=4)
        c.text(18, 72 + i * 34, ch, 13, (235, 230, 240), "chrome", bold=i == 1)
    c.rect(230, 0, c.w - 230, 54, panel)
    c.text(252, 16, ui(rng, k, ["# 推广素材"], ["# promo-desk"]), 16, fg, "chrome", bold=True)
    c.rect(230, 54, c.w - 230, 36, mix(panel, (220, 40, 60), 0.2))
    c.circle(248, 65, 12, (230, 50, 60))
    c.text(272, 63, ui(rng, k, ["正在直播：{s} · 主持 {h}"], ["ON AIR: {s} with {h}"])
           .format(s=pick(rng, k, ["早安城市", "晚高峰"], ["Breakfast", "Drivetime"]), h=d[0]), 13, fg, "meta")
    posts = [(d[4], pick(rng, k, ["晚间节目的嘉宾改到周三", "台庆口播稿已上传"],
                         ["Guest for the late show moved to Wednesday", "Station ident files are on the drive"]), "meta"),
             (d[1], pick(rng, k, ["演播室二号机在检修", "点播数据周报已发"], ["Studio B is down for maintenance"]), "meta"),
             (k["asker"], ("@%s " % d[2] if rng.random() < 0.5 else "") + request_text2(rng, k, joined=rng.random() < 0.6),
              "body")]
    if rng.random() < 0.5:
        posts.append((d[2], pick(rng, k, ACKS57, EN_ACKS57), "meta"))
    y = 112
    posts = posts[rng.randrange(2):]
    for (who, text, role), when in zip(posts, clocks57(rng, len(posts))):
        dot(c, 252, y, 38, rng, who)
        c.text(302, y, who, 14, fg, "sender" if role == "body" else "meta", bold=True)
        c.text(302 + c.width(who, 14, True) + 10, y + 2, when, 11, grey, "time")
        y = lines_at(c, 302, y + 24, text, 14, fg, role, c.w - 360, 1.55) + 6
        if role == "body" and rng.random() < 0.5:
            c.text(302, y, ui(rng, k, ["%d 条回复"], ["%d replies"]) % rng.randrange(2, 6), 12, (60, 130, 220), "chrome")
            y += 24
        y += 16
    c.rect(250, c.h - 64, c.w - 270, 44, mix(panel, fg, 0.06), radius=6)
    c.text(266, c.h - 51, ui(rng, k, ["发消息到 # 推广素材"], ["Message #promo-desk"]), 13, grey, "chrome")
    return c, k["truth"]


def ce_gfx_ticket(rng, scale, fonts):
    """A TV channel's graphics ticket: key and title, the description with the ask, the side panel's reporter,
    assignee and watchers, the programme and air date, and a comment under it."""
    k = content57(rng, GFX57, SCREEN_SIZES57)
    bg, panel, fg, grey = theme57(rng, 0.3)
    c = Canvas(1280, 640, scale, bg, fonts)
    d = k["decoys"]
    blue = (38, 104, 210)
    c.rect(0, 0, c.w, 48, (20, 30, 50))
    c.text(20, 14, pick(rng, k, ["电视台包装部 · 工单"], ["Channel 8 Graphics · Tickets"]), 15, (255, 255, 255), "chrome", bold=True)
    c.text(24, 66, "GFX-%d" % rng.randrange(1000, 9999), 13, blue, "meta")
    title = pick(rng, k, ["{d}制作"], ["{d} for air"]).format(d=k["deliverable"])
    c.text(24, 90, fit(c, title, 21, 780), 21, fg, "chrome", bold=True)
    chip(c, 24, 130, ui(rng, k, ["待处理"], ["To do"]), 12, (255, 255, 255), (110, 120, 140), "chrome")
    c.text(24, 178, ui(rng, k, ["描述"], ["Description"]), 14, fg, "chrome", bold=True)
    y = lines_at(c, 24, 206, request_text2(rng, k, joined=rng.random() < 0.5), 15, fg, "body", 760, 1.6) + 16
    y = lines_at(c, 24, y, pick(rng, k, ["台标位置按新版包装规范，字体用台内标准黑体。"],
                                ["Keep the bug clear of the safe area; house typeface only."]), 14, grey, "meta", 760) + 30
    c.text(24, y, ui(rng, k, ["评论"], ["Comments"]), 14, fg, "chrome", bold=True)
    notes = [(d[0], pick(rng, k, ACKS57, EN_ACKS57)),
             (d[3], pick(rng, k, ["颁奖典礼转播车已到位", "片头包装明天审"], ["OB truck is parked at the stadium"]))][:rng.randrange(1, 3)]
    for i, ((who, text), when) in enumerate(zip(notes, clocks57(rng, len(notes)))):
        yy = y + 34 + i * 70
        dot(c, 24, yy, 30, rng, who)
        c.text(64, yy, who, 13, fg, "meta", bold=True)
        c.text(64 + c.width(who, 13, True) + 10, yy + 1, when, 11, grey, "time")
        c.text(64, yy + 24, fit(c, text, 13, 700), 13, fg, "meta")
    x = 850
    c.rect(x, 60, c.w - x - 20, 420, panel, radius=6, outline=mix(panel, fg, 0.12))
    rows = [(ui(rng, k, ["报告人"], ["Reporter"]), k["asker"], "sender"), (ui(rng, k, ["经办人"], ["Assignee"]), d[0], "meta"),
            (ui(rng, k, ["关注人"], ["Watchers"]), "%s, %s" % (d[1], d[2]), "meta"),
            (ui(rng, k, ["栏目"], ["Programme"]), pick(rng, k, ["晚间新闻", "城市零距离"], ["Evening News", "Late Kick-off"]), "meta"),
            (ui(rng, k, ["播出日期"], ["Air date"]), "2026-12-%02d" % rng.randrange(18, 31), "meta"),
            (ui(rng, k, ["优先级"], ["Priority"]), ui(rng, k, ["高", "中"], ["High", "Medium"]), "meta")]
    for i, (label, value, role) in enumerate(rows):
        c.text(x + 20, 80 + i * 64, label, 12, grey, "chrome")
        c.text(x + 20, 100 + i * 64, fit(c, value, 14, c.w - x - 70), 14, fg, role)
    return c, k["truth"]


def ce_show_art(rng, scale, fonts):
    """A podcast network's show page on a phone: the show's hosts under its title, the art request card with the
    ask and who submitted it in the card's footer, and the latest episodes with their guests below."""
    k = content57(rng, SHOW57, SCREEN_SIZES57)
    bg, panel, fg, grey = theme57(rng, 0.45)
    c = Canvas(430, 900, scale, bg, fonts)
    d = k["decoys"]
    accent = rng.choice([(120, 60, 200), (230, 90, 60), (20, 150, 130)])
    c.text(20, 12, "%d:%02d" % (rng.randrange(7, 23), rng.randrange(60)), 13, fg, "chrome", bold=True)
    c.text(16, 50, "<", 22, fg, "chrome")
    c.rect(20, 92, 96, 96, accent, radius=10)
    show = pick(rng, k, ["夜航电台", "慢慢说", "纸上谈兵"], ["Night Ferry", "Slow Talk", "Margins"])
    c.text(132, 98, show, 20, fg, "chrome", bold=True)
    sep = "、" if not k["ui_en"] else ", "
    c.text(132, 130, ui(rng, k, ["主播："], ["Hosts: "]) + d[0] + sep + d[1], 12, grey, "meta")
    c.text(132, 154, ui(rng, k, ["已更新 %d 期"], ["%d episodes"]) % rng.randrange(20, 240), 12, grey, "meta")
    text = request_text2(rng, k, joined=rng.random() < 0.5)
    h = 180 + len(wrap(c, text, 15, c.w - 64)) * 24
    c.rect(12, 210, c.w - 24, h, panel, radius=10)
    c.text(28, 226, ui(rng, k, ["美术需求"], ["Art request"]), 16, fg, "chrome", bold=True)
    chip(c, c.w - 110, 224, ui(rng, k, ["待认领"], ["Open"]), 11, (255, 255, 255), accent, "chrome")
    y = lines_at(c, 28, 266, text, 15, fg, "body", c.w - 64, 1.6) + 14
    lines_at(c, 28, y, pick(rng, k, ["参考图放在共享文件夹了。"], ["Mood refs are in the shared folder."]), 13, grey, "meta", c.w - 64)
    y = 210 + h - 56
    c.rect(28, y, c.w - 56, 1, mix(panel, fg, 0.15))
    dot(c, 28, y + 12, 26, rng, k["asker"])
    c.text(62, y + 14, fit(c, k["asker"], 13, 190), 13, fg, "sender")
    c.text_right(c.w - 28, y + 15, ui(rng, k, ["提交于 12-%02d"], ["sent 12/%02d"]) % rng.randrange(1, 17), 11, grey, "time")
    y += 80
    c.text(20, y, ui(rng, k, ["最新单集"], ["Latest episodes"]), 15, fg, "chrome", bold=True)
    for i in range(3):
        yy = y + 36 + i * 88
        if yy > c.h - 70:
            break
        c.rect(20, yy, 64, 64, mix(accent, panel, 0.5), radius=6)
        c.text(98, yy + 4, ui(rng, k, ["第%d集"], ["Ep. %d"]) % rng.randrange(20, 240), 14, fg, "meta", bold=True)
        c.text(98, yy + 30, ui(rng, k, ["嘉宾：{g}"], ["Guest: {g}"]).format(g=d[i + 2]), 12, grey, "meta")
        c.text_right(c.w - 20, yy + 6, "%d:%02d" % (rng.randrange(20, 90), rng.randrange(60)), 11, grey, "time")
    return c, k["truth"]


def ce_flatplan_wall(rng, scale, fonts):
    """A magazine's issue plan printed and pinned up, photographed: pages with their story, writer and art, and a
    yellow sticky note on it where the features editor wrote the ask by hand and signed it."""
    k = content57(rng, FLATPLAN57, no_size=0.3)
    paper = (244, 242, 236)
    c = Canvas(1000, 820, scale, paper, fonts)
    d = k["decoys"]
    ink = (34, 34, 38)
    title = pick(rng, k, ["《城事》2027年第%d期 版面计划"], ["CITY LIVES · Issue %d · Flatplan"]) % rng.randrange(1, 12)
    c.text(50, 40, title, 22, ink, "meta", bold=True)
    c.text(50, 78, ui(rng, k, ["主编：{a}    截稿：12月%d日"], ["Editor: {a}    Copy date: %d Dec"]).format(a=d[0])
           % rng.randrange(18, 31), 13, ink, "meta")
    cols = [(50, ui(rng, k, ["页码"], ["Pages"])), (140, ui(rng, k, ["栏目 / 稿件"], ["Section / story"])),
            (520, ui(rng, k, ["作者"], ["Writer"])), (720, ui(rng, k, ["图片"], ["Art"]))]
    stories = pick(rng, k, [["卷首语", "城市漫步：老街区", "人物：修钟表的人", "美食地图", "书评三则", "摄影专题：河岸", "读者来信",
                             "下期预告"]],
                   [["Editor's letter", "Walking the old quarter", "Profile: the clock mender", "Food map", "Three reviews",
                     "Photo essay: the river", "Letters", "Next issue"]])
    y = 112
    c.rect(50, y, 900, 34, mix(paper, ink, 0.1), outline=ink)
    for x, label in cols:
        c.text(x + 8, y + 9, label, 13, ink, "meta", bold=True)
    page, y = 3, y + 34
    for i, story in enumerate(stories):
        c.rect(50, y, 900, 48, None, outline=ink)
        n = rng.randrange(1, 7)
        c.text(58, y + 15, "%d–%d" % (page, page + n - 1) if n > 1 else "%d" % page, 13, ink, "meta")
        page += n
        c.text(148, y + 15, story, 14, ink, "meta")
        c.text(528, y + 15, d[1 + i % 4], 13, ink, "meta")
        c.text(728, y + 15, ui(rng, k, ["约稿插画", "自拍", "图库"], ["commissioned", "own photos", "library"]), 13, ink, "meta")
        y += 48
    hand = (SERIF57, 2, SERIF57, 2)
    pen = rng.choice([(30, 30, 40), (20, 50, 140)])
    lines = wrap(c, request_text2(rng, k, joined=True), 17, 330)[:6]
    h = 70 + len(lines) * 28
    nx, ny = rng.randrange(540, 570), c.h - h - rng.randrange(30, 60)
    c.rect(nx + 6, ny + 6, 400, h, (190, 185, 160))
    c.rect(nx, ny, 400, h, (252, 236, 130))
    for i, line in enumerate(lines):
        pen_text(c, hand, nx + 20, ny + 20 + i * 28, line, 17, pen, "body")
    pen_text(c, hand, nx + 200, ny + 28 + len(lines) * 28, "— " + k["asker"], 17, pen, "sender")
    photographed(c, rng)
    return c, k["truth"]


def ce_book_group(rng, scale, fonts):
    """A book's publicity group chat on a phone: the author, the editor and the designer; the group notice pinned
    on top, names with a role tag over the bubbles, the author or the editor asking, the designer's own green reply."""
    k = content57(rng, BOOK57)
    bg, panel, fg, grey = theme57(rng, 0.3)
    c = Canvas(420, 880, scale, bg, fonts)
    d = k["decoys"]
    book = pick(rng, k, *BOOKS57)
    author_asks = rng.random() < 0.5
    author, editor = (k["asker"], d[0]) if author_asks else (d[0], k["asker"])
    tags = {author: ui(rng, k, ["作者"], ["Author"]), editor: ui(rng, k, ["编辑"], ["Editor"]), d[1]: ui(rng, k, ["营销"], ["PR"])}
    c.text(20, 12, "%d:%02d" % (rng.randrange(7, 23), rng.randrange(60)), 13, fg, "chrome", bold=True)
    c.rect(0, 38, c.w, 50, panel)
    head = pick(rng, k, ["{b}宣传群"], ["{b} launch team"]).format(b=book)
    c.text(16, 52, fit(c, "<  " + head + " (%d)" % rng.randrange(4, 9), 16, c.w - 40), 16, fg, "chrome", bold=True)
    c.rect(10, 98, c.w - 20, 52, mix(panel, (240, 200, 60), 0.15), radius=6)
    c.text(22, 106, ui(rng, k, ["群公告"], ["Pinned"]), 11, grey, "chrome", bold=True)
    c.text(22, 126, fit(c, pick(rng, k, ["首印八千册，1月上市，宣传物料走{m}审批"], ["First print run 8,000, out in January; {m} signs off"])
                        .format(m=d[1]), 12, c.w - 60), 12, fg, "meta")
    c.text(c.w / 2 - 40, 166, ui(rng, k, ["昨天 21:14"], ["Yesterday 9:14 PM"]), 11, grey, "time")
    other = mix(panel, fg, 0.04)
    says = [(author, pick(rng, k, ["样书到了，封面印得不错", "新书到货，明天开始预售"], ["Advance copies just arrived"]), "meta"),
            (d[1], pick(rng, k, ["书店那边排期定了吗？", "签售会场地定在三楼"], ["Has the bookshop confirmed the date?"]), "meta"),
            (editor, pick(rng, k, ["定了，周六下午两点。"], ["Yes, Saturday 2pm."]), "meta"),
            (k["asker"], request_text2(rng, k, joined=rng.random() < 0.6), "body")]
    y, last = 196, None
    for who, text, role in says[rng.randrange(2):]:
        if who != last:  # a run of one sender's messages shows the name and avatar once
            dot(c, 12, y, 34, rng, who)
            c.text(56, y, who, 12, grey, "sender" if who == k["asker"] else "meta")
            chip(c, 62 + c.width(who, 12), y - 2, tags[who], 10, (255, 255, 255), (120, 140, 170), "chrome")
            y += 20
        y, last = bubble(c, 56, y, text, 14, 280, fg, other, role) + 16, who
    if rng.random() < 0.75:
        y = bubble(c, 0, y, "@%s %s" % (k["asker"], pick(rng, k, ACKS57, EN_ACKS57)), 14, 280, (20, 20, 20),
                   (149, 236, 105), "meta", right=c.w - 56) + 16
        c.rect(c.w - 46, y - 50, 34, 34, rng.choice([(78, 123, 217), (42, 140, 133)]), radius=4)
    c.rect(0, c.h - 60, c.w, 60, panel)
    c.rect(50, c.h - 48, c.w - 130, 36, mix(panel, fg, 0.06), radius=4)
    return c, k["truth"]


LOOKS57 = {name[3:]: f for name, f in globals().items() if name.startswith("ce_")}


if __name__ == "__main__":
    novel.main_of(LOOKS57, "novel57.")
