#!/usr/bin/python3 -B
"""A seventy-fifth group of screens, all from beauty salons, spas and tattoo
studios (a nail bar's booking app with the manager's note, a spa's
membership promo group chat, a designer's message inbox open on a tattoo
studio's thread, a salon chain's head-office task portal, a beauty school's
mail about a class flyer, a lash studio's printed price list with a sticky
note on it photographed, a massage shop's voucher design form, a cosmetics
counter's staff group), with names, deliverables, asks, sizes, deadlines,
labels and chatter of their own.

These looks and this vocabulary train no model but the requester's and the size and
deadline one, and those only up to its last trained group
(gen.novel_trainable); a later group's score is a check of how far the engine
reads screens it was not fitted to.

  /usr/bin/python3 -B novel75.py --out DIR [--seed novel75] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel75.<look>", held out), so score.py reads the set
unchanged.
"""

import gen
import novel
from draw import Canvas
from novel import bubble, dot, due, lines_at, mix, pick, request_text2, wrap
from novel5 import fit, ui
from novel16 import field, pen_text, photographed
from novel19 import said

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

COMMON75 = "王李张刘陈杨黄赵吴周徐孙马朱胡郭何林高罗"
RARE75 = "邬"
GIVEN75 = ["沁妍", "露希", "雅琳", "甜馨", "蕊希", "美伶", "筱雯", "娅楠", "雨欣", "海伦", "晓蕾", "骁腾", "岩松", "朗轩"]
EN_FIRST75 = ["Noemi", "Calista", "Shanice", "Brogan", "Jadzia", "Kerry-Ann", "Roxanne"]
EN_LAST75 = ["Ellacott", "Mbatha", "Haverford", "Quennell"]
PINYIN75 = ["Zhou Mengyao", "Lin Yaxuan", "Gao Ruxin", "Ma Tianqi"]

# what each look's asker is most likely to want
NAIL75 = ([("甲油色卡", "色卡"), ("秋冬甲款合集", "甲款"), ("美甲手部护理卡", "护理卡")],
          [("gel polish shade card", "shade card"), ("nail art look book", "look book"), ("hand-care aftercare card", "hand-care")])
SPA75 = ([("储值会员海报", "储值会员"), ("会员日长图", "会员日"), ("积分兑换单页", "积分兑换")],
         [("spa membership poster", "membership"), ("members' day graphic", "members' day"),
          ("points rewards leaflet", "points rewards")])
TATTOO75 = ([("闪图合集", "闪图"), ("客座纹身师宣传图", "客座"), ("纹身护理卡", "纹身护理")],
            [("flash sheet poster", "flash sheet"), ("guest tattooist post", "guest tattooist"), ("tattoo aftercare card", "aftercare")])
SALON75 = ([("烫染项目价目表", "烫染"), ("门店开业拉网展架", "拉网展架"), ("发型师简介卡", "简介卡")],
           [("colour and perm price list", "perm price"), ("pop-up frame banner", "pop-up frame"), ("stylist bio card", "bio card")])
SCHOOL75 = ([("彩妆课程招生页", "招生页"), ("周末美妆速成课海报", "速成课"), ("学员结课证书", "结课证书")],
            [("bridal makeup course flyer", "bridal makeup"), ("weekend beauty class poster", "beauty class")])
LASH75 = ([("种睫毛价目表", "种睫毛"), ("睫毛款式图鉴", "图鉴"), ("前台价目亮牌", "亮牌")],
          [("lash extension price list", "price list"), ("lash style guide", "style guide"), ("front desk price board", "price board")])
VOUCHER75 = ([("足疗礼品卡", "礼品卡"), ("肩颈理疗券", "理疗券"), ("双人SPA套餐券", "SPA套餐")],
             [("hot stone massage voucher", "hot stone"), ("couples retreat voucher", "couples retreat"),
              ("back and shoulder treatment e-voucher", "e-voucher")])
COUNTER75 = ([("柜台新品陈列牌", "陈列牌"), ("口红色号海报", "色号"), ("节日礼盒立卡", "礼盒立卡")],
             [("lipstick shade poster", "lipstick shade"), ("gift set stand card", "stand card"),
              ("new arrivals counter sign", "new arrivals")])

ASKS75 = ["想请设计帮我们弄一个{d}", "{d}得重新做一版", "这边急需一个{d}", "能不能帮忙出个{d}"]
EN_ASKS75 = ["Could we get a {d} done up?", "We're hoping for a {d}", "Would the design team do a {d} for us?",
             "Could someone whip up a {d}?"]
# posters and stands are measured large, cards small, phone graphics in pixels
POSTER_SIZES75 = ([("A2 竖立摆放", "A2"), ("60×150厘米", "60cm×150cm"), ("宽70 高170cm", "70cm×170cm"), ("A3 过哑膜", "A3")],
                  [("A2, portrait", "A2"), ("70 x 170 cm", "70cm×170cm"), ("A3 matt laminated", "A3")])
CARD_SIZES75 = ([("210×100毫米", "210mm×100mm"), ("85×55毫米", "85mm×55mm"), ("A6 正反面", "A6"), ("14×9厘米", "14cm×9cm")],
                [("210 x 100 mm", "210mm×100mm"), ("85 x 55mm", "85mm×55mm"), ("A6, both sides", "A6")])
SCREEN_SIZES75 = ([("1080×1500", "1080×1500"), ("960×1280像素", "960×1280")], [("1080 x 1500", "1080×1500"), ("960 x 1280 px", "960×1280")])
SIZE_FORMS75 = ["尺寸照着{s}来", "尺寸{s}"]
EN_SIZE_FORMS75 = ["at a finished size of {s}", "the finished size is {s}"]
DEADLINES75 = [("周六开店前", "周六开店"), ("12月22号傍晚", "12月22号傍晚"), ("圣诞节前两天", "圣诞节前两天"), ("店庆前", "店庆"),
               ("后天收工前", "后天收工")]
EN_DEADLINES75 = [("before we open on Saturday", "Saturday"), ("by Monday before lunch", "Monday before lunch"),
                  ("two days before Christmas", "two days before Christmas")]
DEADLINE_FORMS75 = ["{t}要摆上台面", "{t}能出个初稿不", "麻烦{t}交给我"]
EN_DEADLINE_FORMS75 = ["need it on the wall {t}", "could you manage it {t}?"]
CHATTER75 = ["今天预约全满", "新到的甲油胶在二号柜", "消毒柜又跳闸了", "下午两位客人改约"]
EN_CHATTER75 = ["Towels are back from the laundry", "Room 3 heater is acting up", "Two walk-ins in the waiting area",
                "Card reader is charging"]
ACKS75 = ["好的，我下午出两版", "收到，参考图发我一下", "行，我先起个草图"]
EN_ACKS75 = ["Sure, I'll mock it up", "Got it, send me the logo files", "Draft by tonight"]


def person75(rng, english=False):
    r = rng.random()
    if english and r < 0.75 or not english and r < 0.07:
        first = rng.choice(EN_FIRST75)
        return first + (" " + rng.choice(EN_LAST75) if rng.random() < 0.6 else "")
    if r < 0.17:  # pinyin, or an English first name with a Chinese surname
        return rng.choice(PINYIN75) if rng.random() < 0.5 else rng.choice(EN_FIRST75) + " " + rng.choice(["Zhou", "Lin", "Gao", "Xu"])
    surname = rng.choice(RARE75) if rng.random() < 0.015 else rng.choice(COMMON75)
    return surname + rng.choice(GIVEN75)


WORDS75 = dict(person=person75, asks=(ASKS75, EN_ASKS75), deadlines=(DEADLINES75, EN_DEADLINES75),
               size_forms=(SIZE_FORMS75, EN_SIZE_FORMS75), deadline_forms=(DEADLINE_FORMS75, EN_DEADLINE_FORMS75), mend=novel.as_written)


content75 = novel.content_of(WORDS75, EN_FIRST75, EN_LAST75)


def when75(rng, k):
    return ui(rng, k, ["刚刚", "6分钟前", "10:47", "昨天 19:20"], ["just now", "6 min ago", "10:47 AM", "Yesterday 7:20 PM"])


# ---------------------------------------------------------------- looks

def cw_nail_app(rng, scale, fonts):
    """A nail bar's staff booking app on a phone: today's bookings with the client and the technician on each, and
    the manager's note to the designer pinned above them, the manager's name over it."""
    k = content75(rng, NAIL75, CARD_SIZES75)
    _, th = gen.theme(rng)
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey, accent, panel = th["text"], th["grey"], rng.choice([(214, 86, 130), (170, 90, 200), th["accent"]]), th["panel"]
    d = k["decoys"]
    gen.status_bar(c, th, rng)
    c.rect(0, 28, c.w, 56, th["bar"])
    c.text(18, 42, ui(rng, k, ["指尖集 · 店员端"], ["Polish Room · Staff"]), 18, fg, "chrome", bold=True)
    c.text_right(c.w - 18, 46, ui(rng, k, ["12月17日 周四"], ["Thu 17 Dec"]), 12, grey, "time")
    y = 100
    c.text(18, y, ui(rng, k, ["店长留言"], ["Note from the manager"]), 13, grey, "chrome")
    y += 24
    text = request_text2(rng, k, joined=rng.random() < 0.6)
    lines = wrap(c, text, 13, c.w - 60)
    h = 70 + len(lines) * 20
    c.rect(14, y, c.w - 28, h, panel, radius=12)
    c.rect(14, y, 6, h, accent, radius=3)
    dot(c, 30, y + 14, 36, rng, k["asker"])
    c.text(76, y + 14, k["asker"], 14, fg, "sender", bold=True)
    c.text(76, y + 34, ui(rng, k, ["店长 · {t}"], ["Manager · {t}"]).format(t=when75(rng, k)), 11, grey, "meta")
    yy = y + 60
    for line in lines:
        c.text(32, yy, line, 13, fg, "body")
        yy += 20
    y += h + 18
    c.text(18, y, ui(rng, k, ["今日预约 (%d)"], ["Today's bookings (%d)"]) % rng.randrange(9, 24), 13, grey, "chrome")
    y += 26
    services = pick(rng, k, [["纯色 + 卸甲", "法式猫眼", "手部护理", "延长甲 + 彩绘"]],
                    [["Gel manicure", "French tips", "Hand spa", "Extensions + art"]])
    clients = [d[0], d[2], d[4], d[5]]
    for i, (client, service) in enumerate(zip(clients, services)):
        if y + 76 > c.h - 70:
            break
        c.rect(14, y, c.w - 28, 66, panel, radius=10)
        c.text(28, y + 10, "%d:%02d" % (10 + i * 2, rng.choice([0, 30])), 13, accent, "time", bold=True)
        c.text(90, y + 10, client, 13, fg, "meta", bold=True)
        c.text(90, y + 36, fit(c, service + ui(rng, k, [" · 技师 {n}"], [" · with {n}"]).format(n=d[1 + i % 2 * 2]), 12,
                               c.w - 120), 12, grey, "meta")
        y += 76
    c.rect(0, c.h - 62, c.w, 62, th["bar"])
    for i, tab in enumerate(ui(rng, k, [["预约", "顾客", "消息", "我的"]], [["Bookings", "Clients", "Inbox", "Me"]])):
        c.text(30 + i * 92, c.h - 36, tab, 12, accent if i == 0 else grey, "chrome")
    return c, k["truth"]


def cw_spa_members(rng, scale, fonts):
    """A spa's staff group chat on a phone about the membership promotion: a colleague's forwarded offer card, the
    asker's request under her name (in one bubble or two), the designer's reply on the right."""
    k = content75(rng, SPA75, SCREEN_SIZES75)
    _, th = gen.theme(rng)
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey = th["text"], th["grey"]
    d = k["decoys"]
    gen.status_bar(c, th, rng)
    gen.title_bar(c, th, rng, 28, fit(c, pick(rng, k, ["澜汀SPA 会员运营群(%d)"], ["Tidepool Spa · members team (%d)"])
                                      % rng.randrange(6, 30), 17, 260))
    y = 90
    c.text((c.w - c.width("09:41", 11)) / 2, y, ui(rng, k, ["09:41"], ["9:41 AM"]), 11, grey, "time")
    y += 24
    gen.avatar(c, 12, y, 38, rng, d[0])
    c.text(60, y, d[0], 11, grey, "meta")
    c.rect(60, y + 18, 250, 96, th["other"], radius=8)
    c.text(72, y + 28, pick(rng, k, ["【会员专享】充三千送八百"], ["Members: top up 300, get 80 free"]), 13, fg, "meta", bold=True)
    c.text(72, y + 54, pick(rng, k, ["活动时间 12.20–1.5"], ["Runs 20 Dec – 5 Jan"]), 11, grey, "meta")
    c.text(72, y + 80, ui(rng, k, ["澜汀SPA 小程序"], ["Tidepool app"]), 10, grey, "chrome")
    y += 128
    gen.avatar(c, 12, y, 38, rng, d[2])
    c.text(60, y, d[2], 11, grey, "meta")
    y = bubble(c, 60, y + 18, pick(rng, k, CHATTER75, EN_CHATTER75), 14, 262, fg, th["other"], "meta") + 14
    parts = [request_text2(rng, k, joined=True)]
    if rng.random() < 0.5:
        parts = [pick(rng, k, ["@全体 这个活动要配图"], ["@all this offer needs artwork"]), request_text2(rng, k, joined=True)]
    gen.avatar(c, 12, y, 38, rng, k["asker"])
    c.text(60, y, k["asker"], 11, grey, "sender")
    y += 18
    for i, text in enumerate(parts):
        y = bubble(c, 60, y, text, 14, 262, fg, th["other"], "body" if i == len(parts) - 1 else "meta") + 8
    y += 8
    if rng.random() < 0.7:
        gen.avatar(c, c.w - 50, y, 38, rng, d[4])
        y = bubble(c, 0, y, pick(rng, k, ACKS75, EN_ACKS75), 14, 240, (20, 20, 20), th["own"], "meta", right=c.w - 58) + 14
    if y < c.h - 140:
        gen.avatar(c, 12, y, 38, rng, d[3])
        c.text(60, y, d[3], 11, grey, "meta")
        bubble(c, 60, y + 18, pick(rng, k, ["@{n} 记得顺便改下价目", "{n} 收到"], ["@{n} please update the price too", "Noted, {n}"])
               .format(n=d[5]), 14, 262, fg, th["other"], "meta")
    gen.input_bar(c, th, rng, c.h - 52)
    return c, k["truth"]


def cw_ink_consult(rng, scale, fonts):
    """A freelance designer's message inbox on a desktop, dark or light: conversations down the left, the thread
    with a tattoo studio's owner open (name and handle in the header, the messages unnamed), the studio's artists
    mentioned in passing; a details pane on the right."""
    k = content75(rng, TATTOO75, POSTER_SIZES75 if rng.random() < 0.5 else SCREEN_SIZES75)
    dark = rng.random() < 0.55
    bg, panel, fg, grey = ((16, 16, 18), (30, 30, 34), (230, 230, 234), (140, 140, 150)) if dark else \
        ((250, 250, 250), (255, 255, 255), (20, 20, 24), (120, 120, 128))
    rule = mix(panel, fg, 0.12)
    accent = rng.choice([(0, 149, 246), (200, 60, 90), (120, 90, 230)])
    c = Canvas(1200, 780, scale, bg, fonts)
    d = k["decoys"]
    handle = pick(rng, k, ["@黑鸦刺青工作室", "@针尖纹身"], ["@blackcrow.tattoo", "@needlepoint.ink"])
    c.text(22, 20, ui(rng, k, ["消息"], ["Messages"]), 20, fg, "chrome", bold=True)
    c.text(22, 54, ui(rng, k, ["主要   一般   请求 (2)"], ["Primary   General   Requests (2)"]), 12, grey, "chrome")
    convs = [(k["asker"], pick(rng, k, ["你：好的我看看", "图片"], ["You: sure, let me see", "Sent a photo"]))] + \
        [(n, t) for n, t in zip([d[0], d[2], d[3], d[5]], pick(rng, k, [["谢谢老师！", "收到定金了吗", "logo 文件发你邮箱", "下周见"]],
                                                                   [["thank you!!", "did the deposit land?", "logo files in your inbox",
                                                                     "see you next week"]]))]
    for i, (name, last) in enumerate(convs):
        yy = 90 + i * 72
        if i == 0:
            c.rect(0, yy - 6, 320, 68, mix(panel, accent, 0.12))
        dot(c, 22, yy + 4, 44, rng, name)
        c.text(78, yy + 6, name, 14, fg, "meta", bold=i == 0)
        c.text(78, yy + 30, fit(c, last, 12, 220), 12, grey, "meta")
    c.rect(320, 0, 1, c.h, rule)
    x, w = 321, 600
    c.rect(x, 0, w, 70, panel)
    dot(c, x + 20, 14, 42, rng, k["asker"])
    c.text(x + 74, 14, k["asker"], 15, fg, "sender", bold=True)
    c.text(x + 74, 38, handle + ui(rng, k, [" · 活跃于 1 小时前"], [" · Active 1h ago"]), 12, grey, "meta")
    c.rect(x, 70, w, 1, rule)
    y = 96
    msgs = [(False, pick(rng, k, ["老师你好，我们店{a}月底有客座，{b}也在"], ["Hi! {a} is guesting with us end of month, {b} too"])
             .format(a=d[1], b=d[4]), "meta"),
            (True, pick(rng, k, ["好呀，需要我做什么", "恭喜！"], ["Oh nice, what do you need?", "Congrats!"]), "meta"),
            (False, request_text2(rng, k, joined=rng.random() < 0.5), "body")]
    if rng.random() < 0.5:
        msgs.append((True, pick(rng, k, ACKS75, EN_ACKS75), "meta"))
    other = mix(panel, fg, 0.1)
    for mine, text, role in msgs:
        if mine:
            y = bubble(c, 0, y, text, 14, 360, (255, 255, 255), accent, role, right=x + w - 20) + 12
        else:
            y = bubble(c, x + 20, y, text, 14, 360, fg, other, role) + 12
    c.rect(x + 20, c.h - 58, w - 40, 40, panel, radius=20, outline=rule)
    c.text(x + 40, c.h - 47, ui(rng, k, ["发消息…"], ["Message..."]), 13, grey, "chrome")
    sx = x + w + 1
    c.rect(sx - 1, 0, 1, c.h, rule)
    c.text(sx + 20, 24, ui(rng, k, ["详情"], ["Details"]), 15, fg, "chrome", bold=True)
    c.text(sx + 20, 64, ui(rng, k, ["成员"], ["Members"]), 12, grey, "chrome")
    c.text(sx + 20, 88, k["asker"], 13, fg, "meta")
    c.text(sx + 20, 112, handle, 12, grey, "meta")
    c.text(sx + 20, 156, ui(rng, k, ["共享的媒体"], ["Shared media"]), 12, grey, "chrome")
    for i in range(6):
        c.rect(sx + 20 + (i % 3) * 82, 182 + (i // 3) * 82, 76, 76, mix(rng.choice(gen.AVATARS), bg, 0.4), radius=4)
    return c, k["truth"]


def cw_salon_hq(rng, scale, fonts):
    """A salon chain's head-office task portal: the tasks table (store, raised by, owner, status), one row selected
    and its drawer open with the request, raised by a store manager; owner and watchers from head office."""
    k = content75(rng, SALON75, POSTER_SIZES75)
    c = Canvas(1280, 800, scale, (243, 241, 244), fonts)
    fg, grey = (34, 30, 38), (118, 112, 124)
    accent = rng.choice([(150, 60, 110), (40, 40, 40), (190, 120, 60)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 54, accent)
    c.text(22, 16, ui(rng, k, ["丝域美发 · 总部工作台"], ["Strand & Co. · Head Office"]), 16, (255, 255, 255), "chrome", bold=True)
    c.text_right(c.w - 22, 18, d[5] + ui(rng, k, ["  ·  退出"], ["  ·  Log out"]), 13, (240, 230, 240), "meta")
    x = 24
    c.text(x, 74, ui(rng, k, ["门店需求"], ["Store requests"]), 19, fg, "chrome", bold=True)
    c.rect(x, 112, 760, 666, (255, 255, 255), radius=6)
    heads = ui(rng, k, [["任务", "门店", "提交人", "负责人", "状态"]], [["Task", "Store", "Raised by", "Owner", "Status"]])
    xs = [x + 16, x + 250, x + 400, x + 530, x + 660]
    for xx, h in zip(xs, heads):
        c.text(xx, 126, h, 12, grey, "chrome", bold=True)
    tasks = pick(rng, k, [["空调滤网更换", "收银系统故障", "洗头床维修", "员工培训报名", "新品到货登记", "镜台灯更换"]],
                 [["Aircon filter swap", "Till not printing", "Backwash chair repair", "Training sign-up", "Stock delivery check",
                   "Mirror light out"]])
    stores = pick(rng, k, [["徐汇店", "静安店", "五角场店", "虹桥店"]], [["Kings Road", "Canal St", "Riverside", "Old Town"]])
    pick_row = rng.randrange(1, 5)
    own_store = stores[pick_row % len(stores)]
    rows = []
    for i in range(8):
        if i == pick_row:
            rows.append((k["deliverable"], own_store, k["asker"], d[0], ui(rng, k, ["待分配"], ["New"])))
        else:
            rows.append((tasks[i % len(tasks)], stores[i % len(stores)], d[1 + i % 4], d[4],
                         ui(rng, k, ["处理中", "已完成"], ["In progress", "Done"])))
    for i, row in enumerate(rows):
        yy = 160 + i * 48
        if i == pick_row:
            c.rect(x, yy - 12, 760, 44, mix((255, 255, 255), accent, 0.1))
        c.rect(x, yy + 32, 760, 1, (236, 233, 238))
        for j, (xx, v) in enumerate(zip(xs, row)):
            role = "sender" if i == pick_row and j == 2 else "meta"
            c.text(xx, yy, fit(c, v, 13, 220 if j == 0 else 120), 13, fg, role)
    px, pw = 800, c.w - 800 - 24
    c.rect(px, 74, pw, 704, (255, 255, 255), radius=6)
    c.text(px + 20, 92, fit(c, k["deliverable"], 17, pw - 40), 17, fg, "chrome", bold=True)
    rows = [(ui(rng, k, ["提交人"], ["Raised by"]), k["asker"] + " · " + own_store, "sender"),
            (ui(rng, k, ["负责人"], ["Owner"]), d[0], "meta"),
            (ui(rng, k, ["关注人"], ["Watchers"]), d[1] + ui(rng, k, ["、"], [", "]) + d[3], "meta"),
            (ui(rng, k, ["提交时间"], ["Raised"]), ui(rng, k, ["2026-12-16 14:08"], ["16 Dec 2026, 2:08 PM"]), "time")]
    y = 134
    for label, value, role in rows:
        field(c, px + 20, y, label, fit(c, value, 13, pw - 130), 13, fg, (118, 112, 124), role, 90)
        y += 32
    c.text(px + 20, y + 10, ui(rng, k, ["需求说明"], ["Details"]), 13, grey, "chrome")
    y = lines_at(c, px + 20, y + 36, request_text2(rng, k, joined=rng.random() < 0.5), 13, fg, "body", pw - 40, 1.6) + 20
    c.text(px + 20, y, ui(rng, k, ["动态"], ["Activity"]), 13, grey, "chrome")
    c.text(px + 20, y + 26, fit(c, ui(rng, k, ["{n} 将任务指派给 {m}"], ["{n} assigned this to {m}"]).format(n=d[5], m=d[0]), 12,
                                 pw - 40), 12, grey, "meta")
    return c, k["truth"]


def cw_academy_mail(rng, scale, fonts):
    """A mail client: the inbox list on the left with other senders, the open mail from a beauty school's course
    coordinator (From, To and Cc rows), her request in the body and her signature under it."""
    k = content75(rng, SCHOOL75, POSTER_SIZES75 if rng.random() < 0.6 else CARD_SIZES75)
    c = Canvas(1240, 800, scale, (255, 255, 255), fonts)
    fg, grey = (32, 33, 36), (95, 99, 104)
    accent = rng.choice([(26, 115, 232), (0, 120, 212), (180, 70, 120)])
    d = k["decoys"]
    school = pick(rng, k, ["妍习美业学院"], ["Glow Academy of Beauty"])
    c.rect(0, 0, c.w, 56, (246, 248, 252))
    c.text(24, 17, ui(rng, k, ["邮箱"], ["Mail"]), 18, accent, "chrome", bold=True)
    c.rect(180, 10, 520, 36, (234, 238, 244), radius=18)
    c.text(204, 19, ui(rng, k, ["搜索邮件"], ["Search mail"]), 13, grey, "chrome")
    c.rect(0, 56, 360, c.h - 56, (250, 250, 252))
    senders = [(k["asker"], k["deliverable"]), (d[2], pick(rng, k, ["本月课表更新"], ["Timetable for January"])),
               (d[3], pick(rng, k, ["发票已开"], ["Invoice attached"])), (d[5], pick(rng, k, ["学员作品照片"], ["Student photos"]))]
    previews = [k["ask"]] + rng.sample(pick(rng, k, [CHATTER75], [EN_CHATTER75]), 3)
    for i, (name, subject) in enumerate(senders):
        yy = 72 + i * 74
        if i == 0:
            c.rect(0, yy - 8, 360, 70, mix((255, 255, 255), accent, 0.1))
        c.text(20, yy, name, 13, fg, "meta", bold=i == 0)
        c.text_right(344, yy, ui(rng, k, [["10:12", "昨天", "12月15日", "12月14日"]], [["10:12", "Yesterday", "Dec 15", "Dec 14"]])[i],
                     11, grey, "time")
        c.text(20, yy + 22, fit(c, subject, 12, 320), 12, fg, "meta")
        c.text(20, yy + 42, fit(c, previews[i], 11, 320), 11, grey, "meta")
    x, w = 390, c.w - 420
    c.text(x, 76, fit(c, ui(rng, k, ["关于{d}"], ["Request: {d}"]).format(d=k["deliverable"]), 20, w), 20, fg, "meta", bold=True)
    dot(c, x, 120, 40, rng, k["asker"])
    mail = k["asker"].replace(" ", ".").lower() if k["english"] or " " in k["asker"] else "course"
    c.text(x + 52, 120, k["asker"], 14, fg, "sender", bold=True)
    c.text(x + 60 + c.width(k["asker"], 14, True), 122, "<%s@glowacademy.cn>" % mail, 12, grey, "meta")
    c.text(x + 52, 142, ui(rng, k, ["收件人：设计组   抄送：{a}；{b}"], ["to design   cc {a}; {b}"]).format(a=d[0], b=d[1]), 12,
           grey, "meta")
    c.text_right(x + w, 122, ui(rng, k, ["12月17日 10:12"], ["Thu, Dec 17, 10:12 AM"]), 12, grey, "time")
    y = 196
    greet = pick(rng, k, ["设计组各位好：", "你好，"], ["Hi design team,", "Hello,"])
    c.text(x, y, greet, 14, fg, "meta")
    y = lines_at(c, x, y + 34, request_text2(rng, k, joined=rng.random() < 0.5), 14, fg, "body", w - 20, 1.6) + 14
    y = lines_at(c, x, y, pick(rng, k, ["课程介绍和老师照片在附件里，老师是{n}。"], ["Course notes and {n}'s headshot are attached."])
                 .format(n=d[4]), 14, fg, "meta", w - 20, 1.6) + 24
    c.text(x, y, pick(rng, k, ["谢谢！"], ["Thanks so much,"]), 14, fg, "meta")
    c.text(x, y + 34, k["asker"], 14, fg, "meta", bold=True)
    c.text(x, y + 58, ui(rng, k, ["课程顾问 · " + school], ["Course coordinator · " + school]), 12, grey, "meta")
    c.rect(x, y + 100, 220, 52, (246, 248, 252), radius=6, outline=(225, 228, 234))
    c.text(x + 14, y + 116, pick(rng, k, ["课程介绍.docx"], ["course-outline.docx"]), 12, fg, "meta")
    c.rect(x, c.h - 60, 96, 36, accent, radius=18)
    c.text(x + 24, c.h - 51, ui(rng, k, ["回复"], ["Reply"]), 13, (255, 255, 255), "chrome", bold=True)
    return c, k["truth"]


def cw_lash_menu(rng, scale, fonts):
    """A lash studio's printed price list, its technicians named at the foot, with a sticky note stuck on it asking
    for a new one, signed by the owner in pen; photographed on the counter."""
    k = content75(rng, LASH75, CARD_SIZES75 if rng.random() < 0.5 else POSTER_SIZES75, no_size=0.15)
    paper = (246, 242, 236)
    c = Canvas(880, 1040, scale, paper, fonts)
    ink = (40, 36, 40)
    d = k["decoys"]
    pen = rng.choice([(28, 46, 130), (30, 30, 36), (120, 30, 50)])
    hand = ("/usr/share/fonts/opentype/noto/NotoSerifCJK-Light.ttc", 2, "/usr/share/fonts/opentype/noto/NotoSerifCJK-Light.ttc", 2)
    title = pick(rng, k, ["睫语 LASH STUDIO 价目表"], ["LUXE LASH BAR · PRICE LIST"])
    c.text((c.w - c.width(title, 26, True)) / 2, 60, title, 26, ink, "meta", bold=True)
    items = pick(rng, k, [[("自然单根", 168), ("轻奢浓密", 238), ("日式山茶", 268), ("下睫毛", 88), ("补睫 (3周内)", 128), ("卸睫", 40)]],
                 [[("Classic full set", 55), ("Hybrid full set", 70), ("Volume full set", 85), ("Lower lashes", 25),
                   ("Infill (within 3 weeks)", 40), ("Removal", 15)]])
    money = "¥%d" if not k["english"] else "£%d"
    y = 140
    for name, price in items:
        c.text(110, y, name, 18, ink, "meta")
        c.text_right(c.w - 110, y, money % price, 18, ink, "meta")
        c.rect(110, y + 34, c.w - 220, 1, mix(paper, ink, 0.2))
        y += 56
    c.text(110, y + 20, pick(rng, k, ["技师：{a}（首席）  {b}  {c}"], ["Technicians: {a} (senior), {b}, {c}"])
           .format(a=d[0], b=d[1], c=d[2]), 14, ink, "meta")
    c.text(110, y + 50, pick(rng, k, ["预约电话 138 %04d %04d"], ["Bookings 07%03d %06d"]) % (rng.randrange(1000), rng.randrange(10 ** 4)),
           14, ink, "meta")
    nx, ny, nw = rng.randrange(380, 440), rng.randrange(560, 620), 380
    note = wrap(c, request_text2(rng, k), 20, nw - 40)
    nh = 90 + len(note) * 34
    c.rect(nx + 6, ny + 6, nw, nh, mix(paper, (0, 0, 0), 0.15))
    c.rect(nx, ny, nw, nh, rng.choice([(250, 232, 120), (255, 200, 210), (190, 230, 250)]))
    pen_text(c, hand, nx + 20, ny + 20, pick(rng, k, ["给设计："], ["For design:"]), 20, pen, "meta")
    for i, line in enumerate(note):
        pen_text(c, hand, nx + 20, ny + 56 + i * 34, line, 20, pen, "body")
    pen_text(c, hand, nx + nw - 24 - c.width("— " + k["asker"], 20), ny + nh - 36, "— " + k["asker"], 20, pen, "sender")
    photographed(c, rng)
    return c, k["truth"]


def cw_voucher_request(rng, scale, fonts):
    """A massage shop chain's internal voucher design request form, filled in: the applicant and the branch, the
    voucher type, size and date needed as fields, the approver and the signed-in user elsewhere on the page."""
    k = content75(rng, VOUCHER75, CARD_SIZES75)
    c = Canvas(1100, 820, scale, (238, 241, 238), fonts)
    fg, grey = (30, 36, 32), (110, 120, 114)
    accent = rng.choice([(46, 120, 90), (120, 80, 50), (60, 90, 150)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 52, (255, 255, 255))
    c.text(22, 15, ui(rng, k, ["禾悦足道 · 内部申请"], ["Still Waters Massage · Requests"]), 16, accent, "chrome", bold=True)
    c.text_right(c.w - 22, 18, ui(rng, k, ["当前用户：{n}"], ["Signed in as {n}"]).format(n=d[5]), 12, grey, "meta")
    x, w = 150, 800
    c.rect(x, 76, w, 720, (255, 255, 255), radius=6)
    c.text(x + 30, 96, ui(rng, k, ["券面设计申请单"], ["Voucher design request"]), 20, fg, "chrome", bold=True)
    c.text(x + 30, 130, ui(rng, k, ["单号 QJ-%05d · 已提交"], ["Ref VR-%05d · Submitted"]) % rng.randrange(10 ** 5), 12, grey, "meta")
    rows = [(ui(rng, k, ["申请人"], ["Applicant"]), k["asker"], "sender"),
            (ui(rng, k, ["所属门店"], ["Branch"]), pick(rng, k, ["滨河店", "南门店"], ["Eastgate", "Millbrook"]), "meta"),
            (ui(rng, k, ["券面类型"], ["Voucher type"]), k["deliverable"], "meta"),
            (ui(rng, k, ["成品尺寸"], ["Finished size"]), k["size_text"] or "—", "meta"),
            (ui(rng, k, ["需要日期"], ["Needed by"]), due(k) or ui(rng, k, ["未填"], ["not set"]), "meta"),
            (ui(rng, k, ["审批人"], ["Approver"]), d[0], "meta")]
    y = 172
    for label, value, role in rows:
        c.text(x + 30, y + 9, label, 13, grey, "chrome")
        c.rect(x + 170, y, w - 210, 36, (250, 251, 250), radius=4, outline=(214, 220, 216))
        c.text(x + 184, y + 9, fit(c, value, 13, w - 240), 13, fg, role)
        y += 50
    c.text(x + 30, y + 9, ui(rng, k, ["补充说明"], ["Notes"]), 13, grey, "chrome")
    note = k["ask"] + ("" if k["ask"].endswith("?") else pick(rng, k, ["。"], ["."])) + \
        pick(rng, k, ["背面放门店地址，二维码找{n}要。"], [" Branch address on the back; {n} has the QR code."]).format(n=d[1])
    lines = wrap(c, note, 13, w - 240)
    c.rect(x + 170, y, w - 210, 30 + len(lines) * 21, (250, 251, 250), radius=4, outline=(214, 220, 216))
    for i, line in enumerate(lines):
        c.text(x + 184, y + 10 + i * 21, line, 13, fg, "body")
    y += 50 + len(lines) * 21
    c.text(x + 30, y, ui(rng, k, ["流转记录"], ["History"]), 13, grey, "chrome")
    for i, event in enumerate([ui(rng, k, ["{n} 提交申请"], ["{n} submitted"]).format(n=k["asker"]),
                               ui(rng, k, ["{n} 审批中"], ["Awaiting {n}"]).format(n=d[0])]):
        c.circle(x + 172, y + 4 + i * 30, 8, accent if i == 0 else (200, 206, 202))
        c.text(x + 192, y + i * 30, event, 12, grey, "meta")
    c.rect(x + w - 150, 740, 120, 38, accent, radius=6)
    c.text(x + w - 126, 749, ui(rng, k, ["催办"], ["Nudge"]), 14, (255, 255, 255), "chrome", bold=True)
    return c, k["truth"]


def cw_counter_staff(rng, scale, fonts):
    """A cosmetics counter's staff group on a phone, in a compact "name: message" list as some work chat apps show
    it: the supervisor's rota chatter, a quoted line from another colleague, the asker's request @-mentioning the
    designer, and replies."""
    k = content75(rng, COUNTER75, POSTER_SIZES75 if rng.random() < 0.6 else SCREEN_SIZES75)
    _, th = gen.theme(rng)
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey, link = th["text"], th["grey"], th["link"]
    d = k["decoys"]
    gen.status_bar(c, th, rng)
    gen.title_bar(c, th, rng, 28, fit(c, pick(rng, k, ["久光B1专柜 同事群(%d)"], ["Counter B1 crew (%d)"]) % rng.randrange(5, 16), 17, 260))
    y = 92
    sep = ui(rng, k, ["："], [": "])
    lines = [(d[0], pick(rng, k, ["明天早班{a}和{b}，晚班我来"], ["Early shift tomorrow: {a} and {b}, I'll close"])
              .format(a=d[1], b=d[2]), "meta"),
             (d[2], pick(rng, k, ["新品小样到了，放在抽屉里", "柜台镜子灯不亮了"], ["Testers arrived, in the drawer",
                                                                   "Counter mirror light is out"]), "meta")]
    for name, text, role in lines:
        y = said(c, 16, y, name + sep, text, 14, fg, link, role, c.w - 32, 1.5) + 12
    quote = d[2] + sep + fit(c, lines[1][1], 12, c.w - 80)
    c.rect(16, y, c.w - 32, 30, mix(th["bg"], fg, 0.07), radius=4)
    c.text(26, y + 8, quote, 12, grey, "meta")
    y += 40
    y = said(c, 16, y, k["asker"] + sep, "@%s " % d[4] + request_text2(rng, k, joined=True), 14, fg, link, "body", c.w - 32, 1.5) + 12
    replies = [(d[4], pick(rng, k, ACKS75, EN_ACKS75)), (d[0], pick(rng, k, ["辛苦啦", "好的"], ["Thanks both", "great"]))]
    for name, text in replies[:rng.randrange(1, 3)]:
        y = said(c, 16, y, name + sep, text, 14, fg, link, "meta", c.w - 32, 1.5) + 12
    if y < c.h - 120:
        c.text((c.w - c.width(ui(rng, k, ["14:32"], ["2:32 PM"]), 11)) / 2, y + 6, ui(rng, k, ["14:32"], ["2:32 PM"]), 11, grey, "time")
        said(c, 16, y + 32, d[3] + sep, pick(rng, k, CHATTER75, EN_CHATTER75), 14, fg, link, "meta", c.w - 32, 1.5)
    gen.input_bar(c, th, rng, c.h - 52)
    return c, k["truth"]


LOOKS75 = {name[3:]: f for name, f in globals().items() if name.startswith("cw_")}


if __name__ == "__main__":
    novel.main_of(LOOKS75, "novel75.")
