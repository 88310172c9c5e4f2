#!/usr/bin/python3 -B
"""A fortieth group of screens, all from cars and property (a car dealership's
campaign group chat, a property developer's sales-centre OA form, an interior
design firm's project board with its notes, a car club's forum thread, a
rental agency's listing editor with its notes, a showroom's opening checklist
printed and photographed, an estate agent forwarding a broadcast in a
messenger, a parking operator's signage request), with names, deliverables,
asks, sizes, deadlines, labels and chatter of their own.

These looks and this vocabulary train no model but the requester's and the size and
deadline one, and those only up to its last trained group
(gen.novel_trainable); a later group's score is a check of how far the engine
reads screens it was not fitted to.

  /usr/bin/python3 -B novel40.py --out DIR [--seed novel40] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel40.<look>", held out), so score.py reads the set
unchanged.
"""

import novel
from draw import Canvas
from novel import bubble, chip, dot, due, lines_at, mix, pick, request_text2, wrap
from novel5 import fit, ui
from novel16 import field, photographed
from novel19 import monitor_photo, said

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

SURNAMES40 = "钭鲍褚仝缑靖蒯鄂"
COMMON40 = "王刘陈徐朱曾彭"
COMPOUND40 = ["呼延", "宇文", "濮阳"]
GIVEN40 = ["承远", "立骁", "晟睿", "驰骋", "沛霖", "鹏程", "明轩", "以安", "冠霖", "翊飞", "维钧", "胜男", "嘉伟"]
EN_FIRST40 = ["Meriel", "Hadley", "Quenby", "Everard", "Fennimore", "Jarrah", "Maelle", "Sidonie", "Tybalt"]
EN_LAST40 = ["Cuthbertson", "Oglethorpe", "Stanhope", "Gresley", "Mowbray", "Strickland", "Ruthven", "Tregarthen",
             "Brackenridge", "Coldstream", "Hepplewhite", "Lockyer", "Marchbanks"]
PINYIN40 = ["Zhai Chengyuan", "Rao Peilin", "Zeng Lixiao", "Peng Yian", "Xu Guanlin"]

DELIVERABLES40 = [("购车节主海报", "购车节"), ("开盘倒计时海报", "倒计时"), ("展厅吊旗", "吊旗"), ("围挡画面", "围挡"),
                  ("试驾邀请函", "试驾邀请函")]
EN_DELIVERABLES40 = [("test drive invitation", "test drive"), ("showroom window vinyl", "window vinyl"),
                     ("hoarding artwork", "hoarding"), ("launch weekend poster", "launch weekend")]
# what each look's asker is most likely to want
DEALER40 = ([("年终冲量海报", "冲量海报"), ("置换补贴长图", "置换补贴"), ("试驾邀请函", "试驾邀请函"), ("朋友圈九宫格", "九宫格")],
            [("year-end sales poster", "year-end sales"), ("trade-in offer graphic", "trade-in"),
             ("test drive invitation", "test drive"), ("set of social tiles", "social tiles")])
PROPERTY40 = ([("认筹海报", "认筹"), ("样板间导视牌", "导视牌"), ("户型单页", "户型单页"), ("工地围挡画面", "围挡")],
              [("reservation launch poster", "reservation launch"), ("show flat wayfinding sign", "wayfinding"),
               ("floor plan leaflet", "floor plan"), ("site hoarding artwork", "hoarding")])
INTERIOR40 = ([("完工案例海报", "案例海报"), ("改造前后对比长图", "对比长图"), ("入住邀请卡", "邀请卡"), ("案例集内页", "案例集")],
              [("finished project poster", "project poster"), ("before-and-after carousel", "before-and-after"),
               ("house-warming invite", "house-warming"), ("portfolio spread", "portfolio")])
CLUB40 = ([("车队贴纸", "车贴"), ("自驾路书封面", "路书"), ("年会背景板", "背景板"), ("车友会队旗", "队旗")],
          [("convoy windscreen sticker", "sticker"), ("road trip route book cover", "route book"),
           ("club meet banner", "meet banner"), ("rally plate", "rally plate")])
RENTAL40 = ([("房源封面图", "封面图"), ("户型示意图", "示意图"), ("小区配套图", "配套图"), ("短租海报", "短租")],
            [("listing cover image", "cover image"), ("floor plan graphic", "floor plan"),
             ("neighbourhood map", "neighbourhood map"), ("let-agreed banner", "let-agreed")])
SHOWROOM40 = ([("开业背景板", "背景板"), ("剪彩签到墙", "签到墙"), ("展车价格牌", "价格牌"), ("开业邀请函", "邀请函")],
              [("opening backdrop", "backdrop"), ("ribbon-cutting sign-in wall", "sign-in wall"),
               ("display car price boards", "price board"), ("grand opening invitation", "opening invitation")])
PARKING40 = ([("收费标准牌", "收费标准"), ("禁停提示牌", "禁停"), ("出口导向牌", "导向牌"), ("充电车位地贴", "地贴")],
             [("tariff board", "tariff board"), ("no parking sign", "no parking"), ("exit direction sign", "exit sign"),
              ("EV bay floor graphic", "EV bay")])

ASKS40 = ["需要设计帮忙做个{d}", "{d}谁能接一下", "想请设计部出{d}", "{d}辛苦安排一下设计", "这边要一份{d}，拜托了"]
EN_ASKS40 = ["Can design pick up a {d}?", "We need a {d} doing", "Could someone mock up a {d}?",
             "Requesting a {d} from the studio", "Any chance of a {d} this week?"]
SIZES40 = [("80×180cm", "80cm×180cm"), ("A2 竖版", "A2"), ("宽6米 高2.5米", "6m×2.5m"), ("1242×1660", "1242×1660"),
           ("210×285毫米", "210mm×285mm"), ("A4 双面", "A4")]
EN_SIZES40 = [("80 x 180 cm", "80cm×180cm"), ("A2 portrait", "A2"), ("6m wide, 2.5m high", "6m×2.5m"),
              ("1242 x 1660", "1242×1660"), ("A4 double-sided", "A4")]
# what a car park's signs measure
SIGN_SIZES40 = ([("600×900mm", "600mm×900mm"), ("1200×800毫米", "1200mm×800mm"), ("直径60厘米", "60cm"),
                 ("宽1.5米 高0.5米", "1.5m×0.5m")],
                [("600 x 900 mm", "600mm×900mm"), ("1200 x 800mm", "1200mm×800mm"), ("1.5m by 0.5m", "1.5m×0.5m")])
SIZE_FORMS40 = ["规格{s}", "{s}的尺寸", "做{s}", "尺寸按{s}来"]
EN_SIZE_FORMS40 = ["size {s}", "at {s}", "specs are {s}", "needs to be {s}"]
DEADLINES40 = [("周六开业前", "周六开业"), ("12月28号之前", "12月28号"), ("元旦前", "元旦"), ("后天中午", "后天中午"),
               ("月底前", "月底"), ("本周日晚上", "本周日晚上"), ("三个工作日内", "三个工作日")]
EN_DEADLINES40 = [("by Monday 9am", "Monday 9am"), ("before the launch on the 22nd", "the 22nd"),
                  ("by end of day Thursday", "end of day Thursday"), ("by 30 Dec", "30 Dec"),
                  ("within three working days", "three working days")]
DEADLINE_FORMS40 = ["{t}要用", "{t}交稿", "{t}必须上墙", "{t}能出来吗"]
EN_DEADLINE_FORMS40 = ["needed {t}", "going up {t}", "{t} please", "can we have it {t}?"]
CHATTER40 = ["今天进店十二批，订了三台", "展车记得擦一下", "售楼处空调又坏了", "下午物业来验收", "试驾车油不多了"]
EN_CHATTER40 = ["Twelve walk-ins today, three orders", "Demo car needs fuel", "Show flat aircon is out again",
                "Valet cover is short on Saturday"]
ACKS40 = ["收到，今晚出初稿", "好的，先出两版", "可以，参考图发我", "明白，明早给你看"]
EN_ACKS40 = ["On it, draft tonight", "Got it, two options tomorrow", "Sure, send me the reference shots",
             "Will do, first pass in the morning"]


def person40(rng, english=False):
    r = rng.random()
    if english and r < 0.75 or not english and r < 0.08:
        first = rng.choice(EN_FIRST40)
        return first + (" " + rng.choice(EN_LAST40) if rng.random() < 0.6 else "")
    if r < 0.2:  # pinyin, or an English first name with a Chinese surname
        return rng.choice(PINYIN40) if rng.random() < 0.5 else rng.choice(EN_FIRST40) + " " + rng.choice(COMMON40)
    if r < 0.26:
        return rng.choice(COMPOUND40) + rng.choice(GIVEN40)
    surname = rng.choice(COMMON40) if rng.random() < 0.5 else rng.choice(SURNAMES40)
    return surname + rng.choice(GIVEN40)


def mend40(form, deadline_text):
    """A span or an evening is not something to hand in "at"; it reads as a question instead."""
    if form in ("{t}交稿", "{t}必须上墙") and deadline_text.endswith(("内", "晚上")):
        return "{t}能出来吗"
    return form


WORDS40 = dict(person=person40, deliverables=(DELIVERABLES40, EN_DELIVERABLES40), asks=(ASKS40, EN_ASKS40),
               sizes=(SIZES40, EN_SIZES40), deadlines=(DEADLINES40, EN_DEADLINES40),
               size_forms=(SIZE_FORMS40, EN_SIZE_FORMS40), deadline_forms=(DEADLINE_FORMS40, EN_DEADLINE_FORMS40), mend=mend40)


def content40(rng, deliverables=None, sizes=None, no_size=0.12, no_deadline=0.1):
    """content() in this group's words, with a look's own deliverables and sizes where given; about one Chinese
    screen in six is mixed."""
    words = dict(WORDS40, deliverables=deliverables or WORDS40["deliverables"], sizes=sizes or WORDS40["sizes"])
    k = novel.content_in(rng, words, no_size, no_deadline)
    novel.mix_ui(rng, k, EN_FIRST40, EN_LAST40, (1, 3))
    return k


theme40 = novel.theme_of(((18, 20, 24), (34, 37, 43), (228, 230, 234), (146, 150, 160)),
                         ((242, 243, 246), (255, 255, 255), (28, 30, 36), (116, 120, 130)))


def when40(rng, k):
    return ui(rng, k, ["刚刚", "6分钟前", "14:37", "昨天 20:05"], ["just now", "6m", "2:37 PM", "Yesterday 8:05 PM"])


def status_bar(c, rng, fg):
    c.text(22, 12, "%d:%02d" % (rng.randrange(7, 23), rng.randrange(60)), 13, fg, "chrome", bold=True)
    c.text_right(c.w - 22, 12, "4G  %d%%" % rng.randrange(15, 99), 12, fg, "chrome")


# ---------------------------------------------------------------- looks

def bn_dealer_chat(rng, scale, fonts):
    """A car dealership's campaign group chat on a phone: a join notice, sales consultants posting the day's
    numbers with names over their bubbles, the sales manager asking the designer (@-named) for campaign art."""
    k = content40(rng, DEALER40)
    bg, panel, fg, grey = theme40(rng)
    c = Canvas(420, 900, scale, bg, fonts)
    d = k["decoys"]
    status_bar(c, rng, fg)
    c.rect(0, 40, c.w, 50, panel)
    c.text(16, 52, "‹", 22, fg, "chrome")
    title = pick(rng, k, ["星驰4S店·年终冲量群(%d)", "城南店 双旦活动群(%d)"], ["Northgate Motors promo (%d)", "Q4 push team (%d)"])
    c.text(48, 54, title % rng.randrange(12, 40), 15, fg, "chrome", bold=True)
    y = 106
    notice = ui(rng, k, ["{a} 邀请 {b} 加入了群聊"], ["{a} added {b}"]).format(a=d[0], b=d[4])
    c.text((c.w - c.width(notice, 11)) / 2, y, notice, 11, grey, "meta")
    y += 30
    other = mix(panel, fg, 0.07) if bg[0] < 100 else panel
    posts = [(d[1], pick(rng, k, CHATTER40, EN_CHATTER40), "meta"),
             (d[3], pick(rng, k, ["今日战报：到店%d批，成交%d台"], ["Today: %d walk-ins, %d deals"]) % (rng.randrange(8, 30),
                                                                                                 rng.randrange(1, 6)), "meta"),
             (k["asker"], "@%s %s" % (d[2], request_text2(rng, k, joined=rng.random() < 0.6)), "body")]
    if rng.random() < 0.5:
        posts.insert(0, (d[0], pick(rng, k, ["本周末店头活动，大家邀约到位", "明早八点半晨会"], ["Weekend event, get your leads in",
                                                                                      "Huddle 8:30 tomorrow"]), "meta"))
    for who, text, role in posts:
        if y > c.h - 240:
            break
        dot(c, 12, y, 38, rng, who)
        c.text(60, y, who, 11, grey, "sender" if role == "body" else "meta")
        y = bubble(c, 60, y + 18, text, 14, 280, fg, other, role) + 16
    if rng.random() < 0.7:
        mine = (149, 236, 105) if bg[0] > 100 else (46, 110, 62)
        bubble(c, 0, y, pick(rng, k, ACKS40, EN_ACKS40), 14, 260, (20, 20, 20) if bg[0] > 100 else fg, mine, "meta",
               right=c.w - 14)
    c.rect(0, c.h - 56, c.w, 56, panel)
    c.rect(48, c.h - 46, c.w - 110, 36, mix(panel, fg, 0.06), radius=6)
    return c, k["truth"]


def bn_presale_oa(rng, scale, fonts):
    """A property developer's OA in the sales centre: a materials request form with the applicant in a label-value
    row, the project and spec fields, the approval chain and the cc list on the right."""
    k = content40(rng, PROPERTY40)
    c = Canvas(1280, 800, scale, (240, 242, 246), fonts)
    fg, grey = (30, 34, 42), (110, 116, 128)
    accent = rng.choice([(176, 30, 36), (24, 96, 170), (0, 120, 100)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 54, accent)
    c.text(20, 16, ui(rng, k, ["锦澜置业 · 协同办公"], ["Larchmont Homes · Workplace"]), 16, (255, 255, 255), "chrome", bold=True)
    c.text_right(c.w - 20, 18, d[5] + ui(rng, k, ["  消息  退出"], ["  Inbox  Sign out"]), 13, (250, 230, 230), "meta")
    c.rect(0, 54, 170, c.h - 54, (255, 255, 255))
    for i, m in enumerate(ui(rng, k, [["我的待办", "我发起的", "物料申请", "费用报销", "案场日报"]],
                             [["To do", "My requests", "Materials", "Expenses", "Sales office log"]])):
        c.text(22, 78 + i * 40, m, 13, accent if i == 2 else fg, "chrome")
    x, w = 190, 700
    c.rect(x, 72, w, 710, (255, 255, 255), radius=4)
    c.text(x + 24, 90, ui(rng, k, ["营销物料制作申请单"], ["Marketing materials request"]), 19, fg, "chrome", bold=True)
    c.text_right(x + w - 24, 94, "WL-%d-%04d" % (2026, rng.randrange(10 ** 4)), 12, grey, "meta")
    project = pick(rng, k, ["锦澜·云栖湾 二期", "锦澜·江畔府"], ["Larchmont Quay, phase 2", "The Willows"])
    empty = ui(rng, k, ["—"], ["—"])
    rows = [(ui(rng, k, ["申请人"], ["Applicant"]), k["asker"], "sender"),
            (ui(rng, k, ["部门"], ["Department"]), ui(rng, k, ["营销策划部"], ["Sales & marketing"]), "meta"),
            (ui(rng, k, ["项目"], ["Project"]), project, "meta"),
            (ui(rng, k, ["物料名称"], ["Item"]), k["deliverable"], "meta"),
            (ui(rng, k, ["规格尺寸"], ["Dimensions"]), k["size_text"] or empty, "meta"),
            (ui(rng, k, ["需求日期"], ["Needed by"]), due(k) or empty, "meta"),
            (ui(rng, k, ["申请时间"], ["Submitted"]), ui(rng, k, ["2026-12-14 16:40"], ["14 Dec 2026 16:40"]), "time")]
    y = 136
    for label, value, role in rows:
        c.rect(x + 24, y + 30, w - 48, 1, (234, 236, 240))
        field(c, x + 24, y + 4, label, value, 13, fg, grey, role, 120)
        y += 40
    c.text(x + 24, y + 8, ui(rng, k, ["需求说明"], ["Details"]), 13, grey, "chrome")
    lines_at(c, x + 144, y + 8, request_text2(rng, k, joined=rng.random() < 0.5), 13, fg, "body", w - 180, 1.6)
    c.rect(x + 24, 720, 96, 34, accent, radius=4)
    c.text(x + 44, 728, ui(rng, k, ["同意"], ["Approve"]), 13, (255, 255, 255), "chrome", bold=True)
    c.rect(x + 132, 720, 96, 34, (255, 255, 255), radius=4, outline=(210, 212, 218))
    c.text(x + 152, 728, ui(rng, k, ["驳回"], ["Reject"]), 13, fg, "chrome")
    sx = x + w + 20
    c.rect(sx, 72, c.w - sx - 20, 500, (255, 255, 255), radius=4)
    c.text(sx + 18, 90, ui(rng, k, ["审批流程"], ["Approval chain"]), 14, fg, "chrome", bold=True)
    steps = [(ui(rng, k, ["案场经理"], ["Sales office manager"]), d[0], ui(rng, k, ["已同意"], ["Approved"])),
             (ui(rng, k, ["营销总监"], ["Marketing director"]), d[1], ui(rng, k, ["审批中"], ["Pending"])),
             (ui(rng, k, ["设计执行"], ["Design"]), d[2], ui(rng, k, ["未开始"], ["Not started"]))]
    for i, (step, who, state) in enumerate(steps):
        yy = 130 + i * 80
        c.circle(sx + 18, yy, 16, accent if i == 0 else (206, 209, 216))
        c.text(sx + 46, yy - 2, step, 13, fg, "chrome", bold=True)
        c.text(sx + 46, yy + 20, "%s · %s" % (who, state), 12, grey, "meta")
    c.text(sx + 18, 380, ui(rng, k, ["抄送"], ["Cc"]), 13, grey, "chrome")
    c.text(sx + 18, 406, fit(c, ui(rng, k, ["{a}、{b}"], ["{a}, {b}"]).format(a=d[3], b=d[4]), 12, c.w - sx - 60), 12, fg, "meta")
    return c, k["truth"]


def bn_reno_board(rng, scale, fonts):
    """An interior design firm's project board for one home: the stages, the team with their roles, and a wall of
    note cards, each signed in its footer; the firm's marketing lead's card asks the graphic designer for art."""
    k = content40(rng, INTERIOR40)
    bg, panel, fg, grey = theme40(rng, 0.2)
    c = Canvas(1240, 800, scale, bg, fonts)
    d = k["decoys"]
    c.rect(0, 0, c.w, 56, panel)
    c.text(24, 16, pick(rng, k, ["栖木设计 · 项目看板"], ["Oakbeam Interiors · Projects"]), 17, fg, "chrome", bold=True)
    home = pick(rng, k, ["滨湖名邸 %d 栋 · 三室两厅全案", "青枫苑 %d 号 · 老房翻新"], ["%d Mill Row · full refit",
                                                                         "Flat %d, Albion Wharf · kitchen and living"])
    c.text(24, 74, home % rng.randrange(2, 40), 20, fg, "meta", bold=True)
    stages = ui(rng, k, [["量房", "方案", "施工", "软装", "交付"]], [["Survey", "Concept", "Build", "Styling", "Handover"]])
    done = rng.randrange(2, 5)
    for i, s in enumerate(stages):
        colour = (60, 150, 110) if i < done else mix(panel, fg, 0.15)
        c.rect(24 + i * 150, 114, 140, 6, colour, radius=3)
        c.text(24 + i * 150, 128, s, 12, fg if i < done else grey, "chrome")
    team = [(ui(rng, k, ["主案设计师"], ["Lead designer"]), d[0]), (ui(rng, k, ["项目经理"], ["Project manager"]), d[1]),
            (ui(rng, k, ["业主"], ["Client"]), d[4])]
    for i, (role, who) in enumerate(team):
        field(c, 820, 74 + i * 28, role, who, 12, fg, grey, "meta", 100)
    notes = [(d[1], pick(rng, k, ["水电验收周四上午，业主到场", "瓷砖到货少了两箱，已补单"],
                         ["Plumbing sign-off Thursday am", "Two boxes of tiles short, reordered"])),
             (d[0], pick(rng, k, ["客厅灯带改暖光3000K", "主卧衣柜改成移门"], ["Living room strip light to 3000K",
                                                                     "Bedroom wardrobe now sliding doors"])),
             (k["asker"], "@%s %s" % (d[2], request_text2(rng, k, joined=rng.random() < 0.5))),
             (d[4], pick(rng, k, ["周末想过来看看进度", "窗帘颜色再考虑一下"], ["Could we pop in on Saturday?",
                                                                  "Still deciding on curtains"]))]
    rng.shuffle(notes)
    colours = [(255, 244, 190), (214, 236, 255), (222, 245, 222), (252, 226, 226)]
    for i, (who, text) in enumerate(notes):
        x, y = 24 + (i % 2) * 600, 190 + (i // 2) * 230
        c.rect(x, y, 580, 210, colours[i] if bg[0] > 100 else mix(colours[i], (30, 30, 30), 0.75), radius=6)
        ink = (40, 40, 40) if bg[0] > 100 else fg
        role = "body" if who == k["asker"] else "meta"
        lines_at(c, x + 20, y + 22, text, 15, ink, role, 540, 1.6)
        c.rect(x + 20, y + 156, 540, 1, mix(ink, colours[i], 0.7))
        c.text(x + 20, y + 170, "— %s · %s" % (who, when40(rng, k)), 12, ink, "sender" if role == "body" else "meta")
    return c, k["truth"]


def bn_car_forum(rng, scale, fonts):
    """A car club's forum thread: breadcrumbs, the title, the opening post with its author's card on the left
    (rank, posts, car) and a signature under it; replies from other members below."""
    k = content40(rng, CLUB40)
    bg, panel, fg, grey = theme40(rng, 0.35)
    c = Canvas(1180, 860, scale, bg, fonts)
    d = k["decoys"]
    accent = rng.choice([(200, 80, 20), (30, 110, 190), (120, 70, 160)])
    c.rect(0, 0, c.w, 50, accent)
    c.text(20, 14, pick(rng, k, ["野驰车友会论坛"], ["Ridgeway Owners Club"]), 16, (255, 255, 255), "chrome", bold=True)
    c.text(20, 66, ui(rng, k, ["首页 › 活动召集 › 帖子"], ["Home › Meets & runs › Thread"]), 12, grey, "chrome")
    title = pick(rng, k, ["【求助】元旦自驾活动物料，求会里的设计大佬", "跨年自驾集结，物料找人做"],
                 ["[Help] New Year run, anyone in the club do design?", "Winter convoy: need some artwork"])
    c.text(20, 92, title, 19, fg, "meta", bold=True)
    c.text(20, 122, ui(rng, k, ["查看 %d  |  回复 %d"], ["%d views  |  %d replies"]) % (rng.randrange(200, 3000),
                                                                                 rng.randrange(3, 40)), 12, grey, "chrome")

    def post(y, who, text, role, floor, h):
        c.rect(20, y, c.w - 40, h, panel)
        c.rect(20, y, 180, h, mix(panel, fg, 0.04))
        dot(c, 70, y + 18, 64, rng, who)
        c.text(34, y + 92, fit(c, who, 13, 160), 13, accent, "sender" if role == "body" else "meta", bold=True)
        c.text(34, y + 114, ui(rng, k, ["帖子 %d"], ["Posts %d"]) % rng.randrange(20, 4000), 11, grey, "meta")
        c.text(34, y + 132, pick(rng, k, ["坦克300", "途观L", "牧马人"], ["Defender 110", "Land Cruiser", "Outback"]), 11, grey,
               "meta")
        stamp = ui(rng, k, ["发表于 12-1{d} {h}:{m:02d}"], ["Posted 1{d} Dec, {h}:{m:02d}"])
        c.text(220, y + 14, stamp.format(d=3 + (floor != first), h=rng.randrange(8, 23), m=rng.randrange(60)), 11, grey, "time")
        c.text_right(c.w - 36, y + 14, floor, 11, grey, "chrome")
        return lines_at(c, 220, y + 44, text, 14, fg, role, c.w - 280, 1.6)

    body = pick(rng, k, ["各位车友好，这次跨年自驾报名已经%d台车了。", "报名的车已经有%d台，感谢大家支持！"],
                ["Hi all, %d cars signed up for the run so far."]) % rng.randrange(12, 40)
    text = body + "\n" + request_text2(rng, k, joined=rng.random() < 0.5)
    y = 150
    first = ui(rng, k, ["楼主"], ["#1"])
    end = post(y, k["asker"], text, "body", first, 250)
    c.text(220, max(end + 10, y + 200), "— " + pick(rng, k, ["路在脚下，心在远方"], ["Mud is just scenery"]), 11, grey, "meta")
    y += 266
    replies = [(d[0], pick(rng, k, ["顶，@{n} 不是做平面的吗", "帮顶"], ["Bump. @{n} does graphics, no?", "Bump"]).format(n=d[2])),
               (d[2], pick(rng, k, ACKS40, EN_ACKS40))]
    for i, (who, text) in enumerate(replies):
        post(y, who, text, "meta", "#%d" % (i + 2) if k["ui_en"] else "%d楼" % (i + 2), 160)
        y += 176
    return c, k["truth"]


def bn_rental_draft(rng, scale, fonts):
    """A rental agency's listing editor: a draft's fields and photo slots, "last edited by" someone else, and a
    notes panel where each line reads "name: note"; the letting negotiator's line asks the studio for a graphic."""
    k = content40(rng, RENTAL40)
    c = Canvas(1280, 800, scale, (247, 248, 250), fonts)
    fg, grey = (28, 32, 40), (112, 118, 130)
    accent = rng.choice([(0, 150, 136), (230, 90, 40), (60, 90, 200)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 56, (255, 255, 255))
    c.rect(0, 56, c.w, 1, (226, 228, 232))
    c.text(24, 17, ui(rng, k, ["租好家 · 房源编辑"], ["Lettwell · Listing editor"]), 17, accent, "chrome", bold=True)
    chip(c, 300, 17, ui(rng, k, ["草稿"], ["Draft"]), 12, fg, (236, 238, 242), "chrome")
    c.text_right(c.w - 24, 20, ui(rng, k, ["最后编辑：{n} · 10分钟前"], ["Last edited by {n} · 10 min ago"]).format(n=d[0]), 12,
                 grey, "meta")
    x = 32
    rows = [(ui(rng, k, ["标题"], ["Title"]), pick(rng, k, ["近地铁 精装两居 拎包入住"], ["Bright two-bed near the park"])),
            (ui(rng, k, ["月租"], ["Rent"]), pick(rng, k, ["¥%d/月"], ["£%d pcm"]) % rng.randrange(1800, 9000)),
            (ui(rng, k, ["房东"], ["Landlord"]), d[4]),
            (ui(rng, k, ["可入住"], ["Available"]), ui(rng, k, ["2027-01-05"], ["5 Jan 2027"]))]
    y = 80
    for label, value in rows:
        c.text(x, y, label, 12, grey, "chrome")
        c.rect(x, y + 20, 720, 36, (255, 255, 255), radius=4, outline=(218, 220, 226))
        c.text(x + 12, y + 29, value, 13, fg, "meta")
        y += 70
    c.text(x, y, ui(rng, k, ["照片（%d/20）"], ["Photos (%d/20)"]) % rng.randrange(4, 12), 12, grey, "chrome")
    for i in range(8):
        px = x + (i % 4) * 182
        py = y + 24 + (i // 4) * 130
        c.rect(px, py, 170, 120, mix(rng.choice([(200, 180, 150), (150, 170, 190), (180, 190, 170)]), (255, 255, 255), 0.3),
               radius=4)
    c.text(x + 8, y + 30, ui(rng, k, ["封面"], ["Cover"]), 11, (255, 255, 255), "chrome", bold=True)
    nx, nw = 790, c.w - 790 - 24
    c.rect(nx, 80, nw, 690, (255, 255, 255), radius=6, outline=(226, 228, 232))
    c.text(nx + 18, 96, ui(rng, k, ["内部备注"], ["Internal notes"]), 14, fg, "chrome", bold=True)
    notes = [(d[1], pick(rng, k, ["钥匙在门店，看房提前约", "业主同意养宠"], ["Keys at the branch, book viewings ahead",
                                                              "Landlord is fine with pets"]), "meta"),
             (d[0], pick(rng, k, ["照片补了阳台两张"], ["Added two balcony shots"]), "meta"),
             (k["asker"], request_text2(rng, k, joined=True), "body")]
    if rng.random() < 0.5:
        notes.append((d[2], pick(rng, k, ACKS40, EN_ACKS40), "meta"))
    stamps = ui(rng, k, [["12月14日 17:20", "昨天 20:05", "今天 09:12", "刚刚"]], [["14 Dec, 5:20 PM", "Yesterday 8:05 PM",
                                                                        "Today 9:12 AM", "just now"]])
    y = 134
    for stamp, (who, text, role) in zip(stamps, notes):
        c.text(nx + 18, y, stamp, 10, grey, "time")
        y = said(c, nx + 18, y + 18, who + ": ", text, 13, fg, accent, role, nw - 36, 1.55) + 14
    c.rect(nx + 18, 720, nw - 36, 34, (245, 246, 248), radius=4)
    c.text(nx + 30, 729, ui(rng, k, ["添加备注…"], ["Add a note…"]), 12, grey, "chrome")
    return c, k["truth"]


def bn_opening_list(rng, scale, fonts):
    """A showroom's opening checklist printed and photographed on a desk: a table of jobs with who owns each and
    who raised it; the design job's row names the asker under "raised by" and its note holds the size and date."""
    k = content40(rng, SHOWROOM40, no_size=0.15, no_deadline=0.15)
    c = Canvas(1100, 820, scale, (252, 251, 247), fonts)
    fg, grey = (30, 30, 34), (100, 100, 108)
    d = k["decoys"]
    c.text(40, 36, pick(rng, k, ["星驰汽车城南展厅 · 开业筹备清单"], ["Northgate Motors Eastside · opening checklist"]), 21, fg,
           "meta", bold=True)
    c.text(40, 72, ui(rng, k, ["制表：{n}    更新于 12月15日"], ["Compiled by {n}    updated 15 Dec"]).format(n=d[5]), 12, grey,
           "meta")
    heads = ui(rng, k, [["#", "事项", "负责人", "提出人", "备注"]], [["#", "Task", "Owner", "Raised by", "Notes"]])
    xs = [40, 80, 330, 470, 610]
    c.rect(40, 104, 1020, 36, (232, 232, 228))
    for xx, h in zip(xs, heads):
        c.text(xx + 6, 114, h, 13, fg, "chrome", bold=True)
    jobs = pick(rng, k, [["展车到店验车", "音响灯光彩排", "媒体邀约名单", "茶歇供应商确认", "礼品袋装袋"]],
                [["Display cars delivered", "Sound and lighting run", "Press guest list", "Catering confirmed", "Goody bags"]])
    notes = pick(rng, k, [["已完成", "周五下午", "待确认", "进行中"]], [["Done", "Friday pm", "TBC", "In progress"]])
    rows = [(job, d[i % 3 + 1 if i % 2 else 0], d[(i + 2) % 5], notes[i % len(notes)], "meta") for i, job in enumerate(jobs)]
    ask = "；".join(p for p in (k["size"], k["deadline"]) if p) if not k["english"] else \
        "; ".join(p for p in (k["size"], k["deadline"]) if p)
    rows.insert(rng.randrange(1, 5), (k["ask"], d[2], k["asker"], ask or "", "body"))
    y = 150
    for i, (job, owner, raised, note, role) in enumerate(rows):
        job_lines = wrap(c, job, 13, 240)
        note_lines = wrap(c, note, 13, 440) if note else []
        h = max(len(job_lines), len(note_lines), 1) * 22 + 18
        c.rect(40, y + h - 1, 1020, 1, (200, 200, 196))
        c.text(xs[0] + 6, y + 9, str(i + 1), 13, grey, "chrome")
        for j, line in enumerate(job_lines):
            c.text(xs[1] + 6, y + 9 + j * 22, line, 13, fg, role)
        c.text(xs[2] + 6, y + 9, owner, 13, fg, "meta")
        c.text(xs[3] + 6, y + 9, raised, 13, fg, "sender" if role == "body" else "meta")
        for j, line in enumerate(note_lines):
            c.text(xs[4] + 6, y + 9 + j * 22, line, 13, fg, role)
        y += h
    c.text(40, y + 24, ui(rng, k, ["开业时间：12月20日 上午10:18"], ["Doors open 20 Dec, 10:18 am"]), 13, grey, "meta")
    if rng.random() < 0.6:
        photographed(c, rng)
    return c, k["truth"]


def bn_agent_broadcast(rng, scale, fonts):
    """A messenger on the designer's phone, the chat with an estate agent (named in the header only): a
    forwarded broadcast of a new listing signed by a colleague, then the agent's own request, the designer's
    replies on the right."""
    k = content40(rng, PROPERTY40)
    bg, panel, fg, grey = theme40(rng, 0.4)
    c = Canvas(420, 900, scale, mix(bg, (200, 190, 170), 0.1), fonts)
    d = k["decoys"]
    head = (0, 94, 84) if bg[0] > 100 else (31, 44, 52)
    c.rect(0, 0, c.w, 100, head)
    status_bar(c, rng, (255, 255, 255))
    c.text(14, 52, "‹", 24, (255, 255, 255), "chrome")
    dot(c, 40, 50, 38, rng, k["asker"])
    c.text(88, 50, fit(c, k["asker"], 16, 250), 16, (255, 255, 255), "sender", bold=True)
    c.text(88, 72, ui(rng, k, ["在线"], ["online"]), 11, (210, 230, 225), "chrome")
    y = 120
    stamp = ui(rng, k, ["今天"], ["TODAY"])
    c.text((c.w - c.width(stamp, 11)) / 2, y, stamp, 11, grey, "time")
    y += 30
    other = panel
    mine = (217, 253, 211) if bg[0] > 100 else (0, 92, 75)
    ink = (20, 20, 20) if bg[0] > 100 else fg
    listing = pick(rng, k, ["【新盘速递】{p}，首付{m}万起，样板间开放中。— {n}，安居湾区店"],
                   ["NEW: {p}, from £{m}k, show flat open this weekend. — {n}, Harbourside Lettings"])
    listing = listing.format(p=pick(rng, k, ["云栖湾二期", "江畔府"], ["Larchmont Quay", "The Willows"]), m=rng.randrange(30, 400),
                             n=d[0])
    y = bubble(c, 14, y, listing, 13, 300, ink if bg[0] > 100 else fg, other, "meta", head=ui(rng, k, ["转发"], ["Forwarded"]),
               head_colour=grey) + 12
    y = bubble(c, 14, y, pick(rng, k, ["上面是{n}群发的"], ["That's what {n} sent round"]).format(n=d[0]), 14, 300,
               ink if bg[0] > 100 else fg, other, "meta") + 12
    y = bubble(c, 14, y, request_text2(rng, k, joined=rng.random() < 0.5), 14, 300, ink if bg[0] > 100 else fg, other,
               "body") + 12
    if rng.random() < 0.7:
        y = bubble(c, 0, y, pick(rng, k, ACKS40, EN_ACKS40), 14, 280, ink, mine, "meta", right=c.w - 14) + 12
    if rng.random() < 0.5:
        bubble(c, 0, y, pick(rng, k, ["要不要抄送{n}？"], ["Should I copy {n} in?"]).format(n=d[1]), 14, 280, ink, mine, "meta",
               right=c.w - 14)
    c.rect(0, c.h - 58, c.w, 58, panel)
    c.rect(12, c.h - 48, c.w - 74, 38, mix(panel, fg, 0.06), radius=19)
    return c, k["truth"]


def bn_park_signage(rng, scale, fonts):
    """A parking operator's facilities desk: a signage request with the site, the supervisor who requested it in
    a label-value row, the area manager and the assigned designer, and an activity log; now and then photographed
    off the monitor."""
    k = content40(rng, PARKING40, SIGN_SIZES40)
    bg, panel, fg, grey = theme40(rng, 0.3)
    c = Canvas(1240, 780, scale, bg, fonts)
    accent = rng.choice([(0, 102, 204), (245, 166, 35), (30, 150, 90)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 52, panel)
    c.text(20, 15, ui(rng, k, ["泊安停车 · 设施工单"], ["ParkRight Facilities"]), 16, accent, "chrome", bold=True)
    c.text_right(c.w - 20, 18, d[5], 13, grey, "meta")
    no = "SR-%05d" % rng.randrange(10 ** 5)
    c.text(24, 72, "%s  %s" % (no, ui(rng, k, ["标识制作申请"], ["Signage request"])), 19, fg, "meta", bold=True)
    chip(c, 24, 106, ui(rng, k, ["待设计"], ["Awaiting design"]), 12, (255, 255, 255), accent, "chrome")
    site = pick(rng, k, ["万象汇 地下二层 P2", "高铁东站 南广场停车场"], ["Riverside Plaza, level P2", "Station East surface car park"])
    empty = "—"
    rows = [(ui(rng, k, ["车场"], ["Site"]), site, "meta"),
            (ui(rng, k, ["申请人"], ["Requested by"]), k["asker"] + ui(rng, k, ["（值班主管）"], [" (site supervisor)"]), "sender"),
            (ui(rng, k, ["区域经理"], ["Area manager"]), d[0], "meta"),
            (ui(rng, k, ["设计"], ["Assigned to"]), d[2], "meta"),
            (ui(rng, k, ["标识类型"], ["Sign type"]), k["deliverable"], "meta"),
            (ui(rng, k, ["尺寸"], ["Size"]), k["size_text"] or empty, "meta"),
            (ui(rng, k, ["安装日期"], ["Install by"]), due(k) or empty, "meta")]
    y = 148
    for label, value, role in rows:
        field(c, 24, y, label, fit(c, value, 13, 500), 13, fg, grey, role, 130)
        y += 34
    c.text(24, y + 10, ui(rng, k, ["说明"], ["Description"]), 13, grey, "chrome")
    lines_at(c, 154, y + 10, request_text2(rng, k, joined=rng.random() < 0.5), 13, fg, "body", 500, 1.6)
    lx = 720
    c.rect(lx, 72, c.w - lx - 24, 680, panel, radius=6)
    c.text(lx + 18, 90, ui(rng, k, ["动态"], ["Activity"]), 14, fg, "chrome", bold=True)
    log = [ui(rng, k, ["{n} 创建了工单"], ["{n} opened the request"]).format(n=k["asker"]),
           ui(rng, k, ["{n} 指派给 {m}"], ["{n} assigned it to {m}"]).format(n=d[0], m=d[2]),
           ui(rng, k, ["{n} 上传了 现场照片.jpg"], ["{n} attached site-photo.jpg"]).format(n=d[3]),
           ui(rng, k, ["{n}：旧牌子先别拆"], ["{n}: leave the old sign up for now"]).format(n=d[0])]
    for i, line in enumerate(log[:rng.randrange(2, 5)]):
        yy = 130 + i * 58
        c.circle(lx + 18, yy + 4, 10, mix(accent, panel, 0.4))
        c.text(lx + 40, yy, fit(c, line, 12, c.w - lx - 90), 12, fg, "meta")
        c.text(lx + 40, yy + 20, ui(rng, k, ["12-1%d 09:%02d"], ["Dec 1%d, 9:%02d"]) % (i + 2, rng.randrange(60)), 11, grey,
               "time")
    if rng.random() < 0.3:
        monitor_photo(c, rng)
    return c, k["truth"]


LOOKS40 = {name[3:]: f for name, f in globals().items() if name.startswith("bn_")}


if __name__ == "__main__":
    novel.main_of(LOOKS40, "novel40.")
