#!/usr/bin/python3 -B
"""A forty-eighth group of screens, all everyday personal requests (a landlord
asking his tenants' group chat for a lost-cat poster, a neighbour's garage sale
sign on a neighbourhood app, a family reunion invitation by mail, a memorial
programme's request note photographed on a table, a house-warming card over
text messages, a community garden's notice on its shared sign-up sheet, a
hobby club's newsletter on its mailing list, a friend's small-business logo
over social DMs), with names, deliverables, asks, sizes, deadlines, labels and
chatter of their own.

These looks and this vocabulary train no model but the requester's and the size and
deadline one, and those only up to its last trained group
(gen.novel_trainable); a later group's score is a check of how far the engine
reads screens it was not fitted to.

  /usr/bin/python3 -B novel48.py --out DIR [--seed novel48] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel48.<look>", held out), so score.py reads the set
unchanged.
"""

import novel
from draw import Canvas
from novel import bubble, chip, dot, due, lines_at, mix, pick, request_text2
from novel5 import fit, ui
from novel16 import field, photographed

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

SURNAMES48 = "郗"
COMMON48 = "王李张刘陈杨黄赵吴周徐孙"
GIVEN48 = ["晓渔", "柳溪", "秋禾", "栗宁", "蔓青", "苇岸", "楠笙", "槿言", "杏雨", "茉衣", "苔生", "葵安", "梧音", "根宝",
           "水生"]
NICKS48 = ["橙子", "小葵", "阿渔"]
EN_FIRST48 = ["Wistan", "Hephzibah", "Wilfrid", "Esmeralda", "Mehitabel"]
EN_LAST48 = ["Kitteridge", "Cropper", "Huckerby", "Lumley", "Ogilvy", "Rowbotham", "Wakefield", "Yeardley", "Gathercole",
             "Hoggarth", "Lightbody", "Merryweather", "Pennyfeather"]
PINYIN48 = ["Wang Liuxi", "Chen Yanqiu", "Zhou Xingyu", "Li Maisui", "Zhao Jincheng"]

PET48 = ([("寻猫启事", "寻猫启事"), ("寻狗海报", "寻狗海报")], [("lost cat poster", "lost cat"), ("missing dog flyer", "missing dog")])
SALE48 = ([("车库甩卖指示牌", "甩卖指示牌"), ("搬家清仓小海报", "清仓海报")],
          [("garage sale sign", "garage sale"), ("moving-out sale poster", "moving-out sale")])
REUNION48 = ([("家族聚会请柬", "聚会请柬"), ("寿宴邀请卡", "寿宴邀请")],
             [("family reunion invitation", "reunion invitation"), ("grandma's 90th invite", "90th invite")])
MEMORIAL48 = ([("追思会流程单", "追思会流程"), ("告别仪式纪念册", "纪念册")],
              [("memorial service programme", "service programme"), ("order of service booklet", "order of service")])
HOUSE48 = ([("乔迁请帖", "乔迁请帖"), ("新居暖房卡片", "暖房卡片")],
           [("house-warming card", "house-warming"), ("new home party invite", "new home party")])
GARDEN48 = ([("菜园浇水排班告示", "浇水排班"), ("社区菜园开放日海报", "开放日海报")],
            [("garden watering rota notice", "watering rota"), ("allotment open day poster", "open day")])
CLUB48 = ([("观鸟会会刊封面", "会刊封面"), ("摄影社月报版式", "月报版式")],
          [("birding club newsletter masthead", "newsletter masthead"), ("camera club bulletin layout", "bulletin layout")])
LOGO48 = ([("烘焙小店logo", "烘焙小店logo"), ("花店招牌标志", "花店标志")],
          [("bakery logo", "bakery logo"), ("flower stall logo", "flower stall")])
ASKS48 = ["能不能帮忙弄个{d}", "想麻烦你做一下{d}", "{d}你有空帮我画画吗", "拜托帮我设计个{d}", "{d}就靠你了，帮帮忙"]
EN_ASKS48 = ["Any chance you could knock up a {d}?", "Would you mind doing the {d} for us", "Could I beg a {d} off you",
             "Fancy designing our {d}?", "I'd love your help with a {d}"]
SIZES48 = [("A4大小就行", "A4"), ("A3竖版", "A3"), ("手机屏幕那么大", "手机竖屏"), ("10×15cm", "10cm×15cm"),
           ("60×90cm", "60cm×90cm"), ("正方形800像素", "800×800")]
EN_SIZES48 = [("letter size", "letter"), ("A3 portrait", "A3"), ("5 by 7 inches", "5×7in"), ("phone-screen sized", "phone screen"),
              ("about 24 x 36 inches", "24×36in"), ("a square 1080 px", "1080×1080")]
SIZE_FORMS48 = ["{s}", "尺寸{s}", "打印出来{s}"]
EN_SIZE_FORMS48 = ["{s} is fine", "printed {s}", "roughly {s}"]
DEADLINES48 = [("这周六之前", "这周六"), ("元旦前", "元旦"), ("下礼拜二", "下礼拜二"), ("腊八那天", "腊八"), ("后天中午", "后天中午"),
               ("12月27号", "12月27号")]
EN_DEADLINES48 = [("before Saturday morning", "Saturday morning"), ("by Boxing Day", "Boxing Day"),
                  ("ahead of the 9th", "the 9th"), ("by next Tuesday", "next Tuesday"), ("this weekend", "this weekend")]
DEADLINE_FORMS48 = ["{t}要用", "最好{t}能给我", "{t}就得贴出去"]
EN_DEADLINE_FORMS48 = ["we need it {t}", "{t} if you can", "would love it {t}"]
CHATTER48 = ["楼道灯又坏了，谁报修一下", "快递放门卫了", "明天停水，记得存水", "谁家的电动车挡着门了"]
EN_CHATTER48 = ["Bins go out Thursday this week", "Parcel left with no. 12", "Anyone got a ladder to lend?",
                "Power cut planned tomorrow 9-11"]
ACKS48 = ["没问题，晚上弄", "行，发几张照片给我", "包在我身上", "好嘞，先出个草稿"]
EN_ACKS48 = ["Happy to, send me photos", "On it tonight", "Sure thing, draft by tomorrow", "Leave it with me"]


def person48(rng, english=False):
    r = rng.random()
    if english and r < 0.75 or not english and r < 0.06:
        first = rng.choice(EN_FIRST48)
        return first + (" " + rng.choice(EN_LAST48) if rng.random() < 0.6 else "")
    if r < 0.18:  # pinyin, or an English first name with a Chinese surname
        return rng.choice(PINYIN48) if rng.random() < 0.5 else rng.choice(EN_FIRST48) + " " + rng.choice(["Wang", "Liu", "Xu"])
    if r < 0.22:
        return rng.choice(NICKS48)
    surname = rng.choice(SURNAMES48) if rng.random() < 0.08 else rng.choice(COMMON48)
    return surname + rng.choice(GIVEN48)


def mend48(form, deadline_text):
    """"最好…能给我" reads badly after a "之前"; say it plainly then."""
    return "{t}要用" if deadline_text.endswith("前") and form.startswith("最好") else form


WORDS48 = dict(person=person48, asks=(ASKS48, EN_ASKS48), sizes=(SIZES48, EN_SIZES48), deadlines=(DEADLINES48, EN_DEADLINES48),
               size_forms=(SIZE_FORMS48, EN_SIZE_FORMS48), deadline_forms=(DEADLINE_FORMS48, EN_DEADLINE_FORMS48), mend=mend48)


def content48(rng, deliverables, no_size=0.15, no_deadline=0.12):
    """content() in this group's words with a look's own deliverables; about one Chinese screen in six is mixed."""
    k = novel.content_in(rng, dict(WORDS48, deliverables=deliverables), no_size, no_deadline)
    novel.mix_ui(rng, k, EN_FIRST48, EN_LAST48, (1, 3))
    return k


theme48 = novel.theme_of(((18, 20, 24), (32, 34, 40), (228, 230, 234), (150, 154, 162)),
                         ((242, 243, 240), (255, 255, 255), (30, 32, 36), (112, 116, 124)))


def phone_top(c, rng, fg, panel, title):
    c.text(20, 12, "%d:%02d" % (rng.randrange(7, 23), rng.randrange(60)), 13, fg, "chrome", bold=True)
    c.rect(0, 40, c.w, 52, panel)
    c.text(16, 56, "‹  " + title, 16, fg, "chrome", bold=True)


# ---------------------------------------------------------------- looks

def bv_pet_group(rng, scale, fonts):
    """A landlord's group chat with his tenants on a phone: tenants chatter, the landlord asks the tenant who draws
    for a lost-pet poster, and someone replies quoting him."""
    k = content48(rng, PET48)
    bg, panel, fg, grey = theme48(rng, 0.3)
    c = Canvas(430, 880, scale, bg, fonts)
    d = k["decoys"]
    phone_top(c, rng, fg, panel, ui(rng, k, ["幸福里3号租户群(%d)"], ["No. 3 tenants (%d)"]) % rng.randrange(6, 20))
    other = mix(panel, fg, 0.06) if bg[0] < 100 else panel
    y = 110
    lines = [(d[0], pick(rng, k, CHATTER48, EN_CHATTER48), "meta"),
             (k["asker"], pick(rng, k, ["我家花卷昨晚跑丢了，橘色的", "狗狗下午从院子溜出去了"],
                               ["Our ginger cat got out last night", "The dog slipped out of the yard"]), "meta"),
             (k["asker"], "@%s %s" % (d[1], request_text2(rng, k, joined=True)), "body"),
             (d[2], pick(rng, k, ["我在二楼窗口看到过一只橘猫", "我帮忙转发业主群"], ["I'll share it on the street group",
                                                                   "Saw a ginger one by the bins"]), "meta")]
    for who, text, role in lines:
        tag = who + (ui(rng, k, [" (房东)"], [" (landlord)"]) if who == k["asker"] else "")
        dot(c, 14, y, 36, rng, who)
        c.text(60, y, tag, 12, grey, "sender" if role == "body" else "meta")
        y = bubble(c, 60, y + 18, text, 14, 300, fg, other, role) + 14
    quote = "「%s：%s」" % (k["asker"], fit(c, k["deliverable"], 13, 200))
    y = bubble(c, 0, y, pick(rng, k, ACKS48, EN_ACKS48), 14, 280, (20, 20, 20), (149, 236, 105), "meta", right=c.w - 14)
    c.text_right(c.w - 14, y + 4, quote, 11, grey, "meta")
    c.rect(0, c.h - 60, c.w, 60, panel)
    return c, k["truth"]


def bv_yard_sale(rng, scale, fonts):
    """A neighbourhood app's post: a neighbour's byline over the ask for a garage sale sign, likes, and comments
    from other neighbours, one of them offering to print it."""
    k = content48(rng, SALE48)
    bg, panel, fg, grey = theme48(rng, 0.2)
    c = Canvas(1000, 820, scale, bg, fonts)
    d = k["decoys"]
    green = (60, 140, 80)
    c.rect(0, 0, c.w, 56, green)
    c.text(24, 16, pick(rng, k, ["邻里圈 · 梧桐街道"], ["Neighbours · Elm Park"]), 18, (255, 255, 255), "chrome", bold=True)
    c.rect(40, 80, c.w - 80, 700, panel, radius=8)
    dot(c, 64, 100, 48, rng, k["asker"])
    c.text(124, 104, k["asker"], 15, fg, "sender", bold=True)
    c.text(124, 128, ui(rng, k, ["%d号楼 · %d小时前"], ["Block %d · %dh ago"]) % (rng.randrange(1, 30), rng.randrange(1, 12)), 11,
           grey, "meta")
    chip(c, c.w - 170, 104, ui(rng, k, ["求助"], ["Help wanted"]), 12, (255, 255, 255), (220, 130, 40), "chrome")
    y = lines_at(c, 64, 170, request_text2(rng, k, joined=rng.random() < 0.5), 15, fg, "body", c.w - 160, 1.6) + 14
    y = lines_at(c, 64, y, pick(rng, k, ["旧沙发、婴儿车、书都便宜出。"], ["Sofa, pram and books all going cheap."]), 14, grey,
                 "meta", c.w - 160) + 20
    c.text(64, y, ui(rng, k, ["♥ %d   评论 %d"], ["♥ %d   %d comments"]) % (rng.randrange(3, 60), 3), 12, grey, "chrome")
    y += 40
    c.rect(64, y - 10, c.w - 168, 1, mix(panel, fg, 0.15))
    for who, text in [(d[0], pick(rng, k, ["婴儿车给我留着！", "几点开始？"], ["Save the pram for me!", "What time does it start?"])),
                      (d[1], pick(rng, k, ["我家有打印机，做好发我", "可以贴到小区门口"], ["I can print it, send it over",
                                                                      "Put one up by the gate"])),
                      (d[2], pick(rng, k, CHATTER48, EN_CHATTER48))]:
        dot(c, 64, y, 30, rng, who)
        c.text(104, y, who, 12, fg, "meta", bold=True)
        y = lines_at(c, 104, y + 20, text, 13, fg, "meta", c.w - 220) + 16
    return c, k["truth"]


def bv_reunion_mail(rng, scale, fonts):
    """A family mail about the reunion: From, To and a Cc of cousins in the header, a greeting to the cousin who
    designs, the ask, and the sender's signature with the family branch it comes from."""
    k = content48(rng, REUNION48)
    bg, panel, fg, grey = theme48(rng, 0.25)
    c = Canvas(1180, 700, scale, bg, fonts)
    d = k["decoys"]
    c.rect(0, 0, c.w, 48, mix(panel, (60, 100, 200), 0.15))
    c.text(24, 14, ui(rng, k, ["邮箱 · 收件箱"], ["Mail · Inbox"]), 15, fg, "chrome", bold=True)
    x = 40
    subject = pick(rng, k, ["关于今年大家庭聚会的请柬", "奶奶寿宴的事"], ["Family get-together: the invitations",
                                                              "Re: Grandma's party"])
    c.text(x, 70, subject, 20, fg, "chrome", bold=True)
    rows = [(ui(rng, k, ["发件人"], ["From"]), k["asker"], "sender"), (ui(rng, k, ["收件人"], ["To"]), d[0], "meta"),
            (ui(rng, k, ["抄送"], ["Cc"]), "%s; %s; %s" % (d[1], d[2], d[3]), "meta"),
            (ui(rng, k, ["日期"], ["Date"]), ui(rng, k, ["12月%d日 周%s 21:40"], ["%d Dec, %s 21:40"]) %
             (rng.randrange(1, 17), pick(rng, k, ["三", "日"], ["Wed", "Sun"])), "time")]
    for i, (label, value, role) in enumerate(rows):
        field(c, x, 112 + i * 26, label, value, 13, fg, grey, role, 70)
    c.rect(x, 222, c.w - 80, 1, mix(bg, fg, 0.2))
    c.text(x, 242, pick(rng, k, ["{n}表妹：", "{n}："], ["Hi {n},", "Dear {n},"]).format(n=d[0]), 15, fg, "meta")
    y = lines_at(c, x, 278, request_text2(rng, k, joined=rng.random() < 0.5), 15, fg, "body", c.w - 120, 1.6) + 12
    y = lines_at(c, x, y, pick(rng, k, ["地点定在老家祠堂，照片我周末翻出来发你。"],
                               ["It's at the old village hall again; I'll dig out photos this weekend."]), 15, fg, "meta",
                 c.w - 120, 1.6) + 24
    for i, line in enumerate([pick(rng, k, ["爱你们的"], ["Love,"]), k["asker"],
                              pick(rng, k, ["（二房 · 大姐）"], ["(the Hillside branch)"])]):
        c.text(x, y + i * 24, line, 14, fg if i < 2 else grey, "sender" if i == 1 else "meta")
    return c, k["truth"]


def bv_memorial_note(rng, scale, fonts):
    """A handwritten request for a memorial programme, on lined paper photographed on a table: the family member's
    note, the late person's name in the heading, and the undertaker's contact at the foot."""
    k = content48(rng, MEMORIAL48)
    c = Canvas(860, 900, scale, (247, 245, 236), fonts)
    d = k["decoys"]
    ink = rng.choice([(25, 35, 110), (20, 20, 28)])
    for i in range(20):
        c.rect(40, 120 + i * 38, c.w - 80, 1, (170, 190, 220))
    c.text(60, 44, ui(rng, k, ["纪念 {p} 先生"], ["In memory of {p}"]).format(p=d[0]), 22, (30, 30, 30), "chrome", bold=True)
    y = lines_at(c, 60, 130, pick(rng, k, ["{n}，你好："], ["Dear {n},"]).format(n=d[1]), 20, ink, "meta", c.w - 140, 1.9) + 10
    y = lines_at(c, 60, y, request_text2(rng, k, joined=rng.random() < 0.5), 20, ink, "body", c.w - 140, 1.9) + 10
    y = lines_at(c, 60, y, pick(rng, k, ["封面用他钓鱼那张照片。"], ["Use the one of him fishing on the cover."]), 20, ink, "meta",
                 c.w - 140, 1.9) + 24
    c.text(c.w - 300, y, pick(rng, k, ["—— {a} 敬上"], ["— {a}"]).format(a=k["asker"]), 20, ink, "sender")
    c.text(60, c.h - 110, ui(rng, k, ["殡仪馆联系人：{p}  电话 138%08d"], ["Funeral home: {p}  Tel 0171 %07d"]).format(p=d[2]) %
           rng.randrange(10 ** 7), 14, (90, 90, 90), "meta")
    photographed(c, rng)
    return c, k["truth"]


def bv_housewarm_sms(rng, scale, fonts):
    """Text messages about a house-warming card: the contact's name at the top, a previous sender's forwarded text
    quoted, and the ask split over two messages."""
    k = content48(rng, HOUSE48)
    bg, panel, fg, grey = theme48(rng, 0.4)
    c = Canvas(420, 860, scale, bg, fonts)
    d = k["decoys"]
    c.text(20, 12, "%d:%02d" % (rng.randrange(7, 23), rng.randrange(60)), 13, fg, "chrome", bold=True)
    dot(c, c.w / 2 - 24, 44, 48, rng, k["asker"])
    c.text(c.w / 2 - c.width(k["asker"], 13) / 2, 98, k["asker"], 13, fg, "sender")
    c.text(c.w / 2 - 60, 130, ui(rng, k, ["短信 · 今天 %d:%02d"], ["Text · Today %d:%02d"]) % (rng.randrange(8, 22),
                                                                                          rng.randrange(60)), 11, grey, "time")
    gray_b = mix(panel, fg, 0.1)
    y = 160
    y = bubble(c, 14, y, pick(rng, k, ["转发自{p}：周六新家开火，大家来吃饭！"], ["Fwd from {p}: housewarming Saturday, all welcome!"])
               .format(p=d[0]), 14, 300, fg, gray_b, "meta") + 10
    parts = request_text2(rng, k, joined=False)
    if isinstance(parts, str):
        parts = [parts]
    for part in parts:
        y = bubble(c, 14, y, part, 14, 300, fg, gray_b, "body") + 10
    y = bubble(c, 0, y + 6, pick(rng, k, ACKS48, EN_ACKS48), 14, 280, (255, 255, 255), (40, 120, 250), "meta",
               right=c.w - 14) + 10
    if rng.random() < 0.6:
        bubble(c, 14, y, pick(rng, k, ["{p}也说要来，记得写上他家", "顺便问下{p}要不要一起送"],
                              ["{p} is coming too, add their names", "Ask {p} if they want to sign it"]).format(p=d[1]),
               14, 300, fg, gray_b, "meta")
    c.rect(0, c.h - 56, c.w, 56, panel)
    c.text(20, c.h - 38, ui(rng, k, ["短信"], ["Text Message"]), 13, grey, "chrome")
    return c, k["truth"]


def bv_garden_sheet(rng, scale, fonts):
    """A community garden's shared sign-up sheet: plots with their gardeners, and a row of jobs where the notice
    is asked for, the asker in its "Requested by" column and the volunteer who took it in the next."""
    k = content48(rng, GARDEN48)
    bg, panel, fg, grey = theme48(rng, 0.15)
    c = Canvas(1300, 440, scale, bg, fonts)
    d = k["decoys"]
    c.rect(0, 0, c.w, 46, (30, 120, 70))
    c.text(20, 12, pick(rng, k, ["共享表格 · 向阳社区菜园"], ["Shared sheet · Sunnyside Community Garden"]), 16, (255, 255, 255),
           "chrome", bold=True)
    heads = ui(rng, k, [["事项", "说明", "发起人", "认领人", "尺寸", "截止"]],
               [["Job", "Details", "Requested by", "Volunteer", "Size", "When"]])
    xs = [20, 200, 700, 860, 1010, 1130]
    c.rect(20, 66, c.w - 40, 34, mix(panel, (30, 120, 70), 0.12))
    for x, h in zip(xs, heads):
        c.text(x + 8, 74, h, 13, fg, "chrome", bold=True)
    jobs = [(pick(rng, k, ["修堆肥箱"], ["Fix compost bin"]), pick(rng, k, ["缺两块木板"], ["Two planks missing"]), d[0], d[1], "",
             ""),
            (k["deliverable"], k["ask"], k["asker"], d[2], k["size_text"], k["deadline_text"]),
            (pick(rng, k, ["订种子"], ["Order seeds"]), pick(rng, k, ["番茄、豆角"], ["Tomatoes, beans"]), d[3], "", "", "")]
    rng.shuffle(jobs)
    for i, row in enumerate(jobs):
        y = 100 + i * 56
        c.rect(20, y, c.w - 40, 56, panel if i % 2 else mix(panel, fg, 0.03), outline=mix(panel, fg, 0.12))
        mine = row[2] == k["asker"]
        for j, (x, v) in enumerate(zip(xs, row)):
            width = (xs[j + 1] if j < 5 else c.w - 20) - x - 14
            role = "sender" if mine and j == 2 else "body" if mine and j in (1, 4, 5) and v else "meta"
            c.text(x + 8, y + 18, fit(c, v, 13, width), 13, fg, role)
    c.text(20, 290, ui(rng, k, ["地块分配"], ["Plot holders"]), 15, fg, "chrome", bold=True)
    for i, who in enumerate(d[3:6]):
        c.text(20 + i * 300, 324, "%s %d  ·  %s" % (ui(rng, k, ["地块"], ["Plot"]), i + 1, who), 13, fg, "meta")
    c.text(20, 380, pick(rng, k, CHATTER48, EN_CHATTER48), 13, grey, "meta")
    return c, k["truth"]


def bv_club_list(rng, scale, fonts):
    """A hobby club's mailing-list archive: the thread list on the left, the open message with the list's header,
    the member's byline and the ask, and a quoted earlier post from another member."""
    k = content48(rng, CLUB48)
    bg, panel, fg, grey = theme48(rng, 0.2)
    c = Canvas(1240, 760, scale, bg, fonts)
    d = k["decoys"]
    c.rect(0, 0, 300, c.h, mix(panel, fg, 0.04))
    c.text(20, 20, ui(rng, k, ["会员邮件组 · 12月"], ["Members list · December"]), 14, fg, "chrome", bold=True)
    for i, who in enumerate([d[0], k["asker"], d[1], d[2]]):
        c.text(20, 60 + i * 52, fit(c, pick(rng, k, ["周日活动安排", "会刊封面", "器材交换", "年费提醒"],
                                            ["Sunday outing", "Newsletter cover", "Kit swap", "Subs reminder"]), 13, 260),
               13, fg, "meta", bold=i == 1)
        c.text(20, 80 + i * 52, who, 11, grey, "meta")
    x = 330
    c.text(x, 24, ui(rng, k, ["[观鸟会] 会刊本期"], ["[club-members] This month's newsletter"]), 19, fg, "chrome", bold=True)
    c.text(x, 62, ui(rng, k, ["{p} 于 12月%d日 写道"], ["{p} wrote on %d Dec"]).format(p=k["asker"]) % rng.randrange(1, 17), 13,
           fg, "sender")
    c.text(x, 86, ui(rng, k, ["回复到列表 · %d 位订阅者"], ["Reply to list · %d subscribers"]) % rng.randrange(40, 300), 11, grey,
           "meta")
    y = lines_at(c, x, 124, pick(rng, k, ["{n}，"], ["{n} -"]).format(n=d[3]), 15, fg, "meta", c.w - x - 40) + 8
    y = lines_at(c, x, y, request_text2(rng, k, joined=rng.random() < 0.5), 15, fg, "body", c.w - x - 60, 1.6) + 24
    c.rect(x, y, 3, 90, grey)
    c.text(x + 14, y, ui(rng, k, ["> {p} 写道："], ["> {p} wrote:"]).format(p=d[4]), 12, grey, "meta")
    lines_at(c, x + 14, y + 24, pick(rng, k, ["上周湿地看到了白琵鹭，照片附上。"], ["Spoonbills at the marsh last week, photos attached."]),
             13, grey, "meta", c.w - x - 80)
    c.text(x, c.h - 40, ui(rng, k, ["退订 · 列表管理员 {p}"], ["Unsubscribe · list admin {p}"]).format(p=d[5]), 11, grey, "meta")
    return c, k["truth"]


def bv_logo_dms(rng, scale, fonts):
    """A social app's direct messages on a phone, often dark: the friend's handle at the top, a shared post from
    another account, and the ask for their small shop's logo in a few bubbles."""
    k = content48(rng, LOGO48)
    bg, panel, fg, grey = theme48(rng, 0.6)
    c = Canvas(420, 880, scale, bg, fonts)
    d = k["decoys"]
    c.text(20, 12, "%d:%02d" % (rng.randrange(7, 23), rng.randrange(60)), 13, fg, "chrome", bold=True)
    dot(c, 52, 50, 36, rng, k["asker"])
    c.text(98, 52, k["asker"], 15, fg, "sender", bold=True)
    c.text(98, 74, ui(rng, k, ["活跃于 %d 分钟前"], ["Active %dm ago"]) % rng.randrange(1, 50), 11, grey, "meta")
    c.rect(0, 100, c.w, 1, mix(bg, fg, 0.15))
    y = 120
    c.rect(14, y, 220, 150, panel, radius=12)
    c.text(26, y + 12, "@" + d[0].replace(" ", "").lower() if k["english"] else d[0], 12, fg, "meta", bold=True)
    c.rect(26, y + 36, 196, 100, (220, 190, 160), radius=6)
    y += 166
    other = mix(panel, fg, 0.08)
    parts = request_text2(rng, k, joined=False)
    for part in [parts] if isinstance(parts, str) else parts:
        y = bubble(c, 14, y, part, 14, 290, fg, other, "body") + 8
    y = bubble(c, 0, y + 8, pick(rng, k, ACKS48, EN_ACKS48), 14, 260, (255, 255, 255), (130, 80, 230), "meta",
               right=c.w - 14) + 8
    if rng.random() < 0.5:
        bubble(c, 14, y, pick(rng, k, ["{p}说她认识印贴纸的"], ["{p} knows a sticker printer btw"]).format(p=d[1]), 14, 290, fg,
               other, "meta")
    c.rect(14, c.h - 56, c.w - 28, 40, None, radius=20, outline=mix(bg, fg, 0.3))
    c.text(34, c.h - 46, ui(rng, k, ["发消息…"], ["Message…"]), 13, grey, "chrome")
    return c, k["truth"]


LOOKS48 = {name[3:]: f for name, f in globals().items() if name.startswith("bv_")}


if __name__ == "__main__":
    novel.main_of(LOOKS48, "novel48.")
