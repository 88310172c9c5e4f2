#!/usr/bin/python3 -B
"""A sixth group of screens in looks none of the other renderers draws (a
customer record in a sales CRM with a colleague's note in its timeline, a
phone's lock screen with stacked message notifications, a team chat in a
browser with a thread's replies open beside the channel, a digital-asset
library with a request's details and comments in a drawer, an office
approval flow with its form and steps, a mini form card posted into a work
chat, a mail conversation on a phone with the earlier mails collapsed, a
voice message turned into text in a phone chat), with names, deliverables,
asks, sizes, deadlines, labels and chatter of their own.

These looks and this vocabulary train no model but the requester's and the size and
deadline one, and those only up to its last trained group
(gen.novel_trainable); a later group's score is a check of how far the engine
reads screens it was not fitted to.

  /usr/bin/python3 -B novel6.py --out DIR [--seed novel6] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel6.<look>", held out), so score.py reads the set
unchanged.
"""


import gen
import novel
from draw import Canvas
from novel import bubble, chip, dot, due, lines_at, mix, pick, request_text2, wrap
from novel5 import fit, ui

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

SURNAMES6 = "岑瞿褚毕闻匡雍伏井戎冷谈查郁鲍漆展赖"
COMMON6 = "曹彭曾肖董袁"
COMPOUND6 = ["夏侯", "宇文", "独孤", "澹台"]
GIVEN6 = ["景澄", "知秋", "云舒", "青黛", "清越", "晏清", "禾丰", "冬梅", "建平", "丽萍", "锦年", "星野", "若溪", "珏",
          "翀", "棠", "昀", "允儿", "桂芳", "振邦", "安歌", "南乔", "亦舟", "向晚", "德胜", "素琴", "弘毅"]
EN_FIRST6 = ["Beatrix", "Caspian", "Delphine", "Fergus", "Isolde", "Kieran", "Linnea", "Magnus", "Noor", "Orla", "Pascal",
             "Quentin", "Rhea", "Anselm", "Thandi", "Vera", "Wyatt", "Xenia", "Yusuf", "Zara"]
EN_LAST6 = ["Achterberg", "Blackwood", "Cavanagh", "Dimitrov", "Esposito", "Fairweather", "Galloway", "Halvorsen", "Ibarra",
            "Jablonski", "Kirkland", "Mwangi", "Okoro", "Pemberton"]
PINYIN6 = ["Wei Shuyan", "Cao Zimo", "Du Jingxuan", "Pan Yichen", "Shen Muqing", "Yuan Haotian"]

DELIVERABLES6 = [("企业年报封面", "年报"), ("签到处背景墙", "背景墙"), ("校招宣讲海报", "校招"), ("周年庆邀请函", "邀请函"), ("车身贴", "车身贴"),
                 ("产品说明书排版", "说明书"), ("礼盒腰封", "腰封"), ("门店价目表", "价目表"), ("公众号次条封面", "次条"),
                 ("客户案例海报", "案例"), ("会议桌卡", "桌卡"), ("积分商城banner", "积分商城")]
EN_DELIVERABLES6 = [("photo wall for the gala", "photo wall"), ("case study PDF", "case study"), ("roll-up stand", "roll-up"),
                    ("price list", "price list"), ("gift box sleeve", "sleeve"), ("podcast cover art", "podcast"),
                    ("table tent card", "table tent")]
ASKS6 = ["客户那边要一份{d}，麻烦跟进", "能帮忙赶一个{d}吗", "拜托出一份{d}", "{d}需要设计支持一下", "这次活动缺个{d}，能做吗",
         "请协助设计{d}", "想下一个{d}的需求", "{d}能不能安排个设计师"]
EN_ASKS6 = ["Could you help us out with a {d}?", "I need a {d} designed", "Filing a request for a {d}",
            "Is there room in the queue for a {d}?", "Looking for help on a {d}", "Can we get a {d} made up?"]
SIZES6 = [("2400×1200", "2400×1200"), ("A2 竖版", "A2"), ("宽80cm×高180cm", "80cm×180cm"), ("1125*2436", "1125×2436"),
          ("95×55mm", "95mm×55mm"), ("4:3 横版", "4:3"), ("长4米 高2.5米", "4m×2.5m"), ("1500x500像素", "1500×500"),
          ("B2", "B2"), ("300×300毫米", "300mm×300mm"), ("900*500", "900×500")]
EN_SIZES6 = [("2400 x 1200 px", "2400×1200"), ("A2 portrait", "A2"), ("80 x 180 cm", "80cm×180cm"), ("95 x 55 mm", "95mm×55mm"),
             ("4m wide by 2.5m high", "4m×2.5m"), ("1500x500", "1500×500"), ("B2", "B2")]
SIZE_FORMS6 = ["尺寸为{s}", "做{s}大小", "按{s}做稿", "版面{s}", "规格定{s}"]
EN_SIZE_FORMS6 = ["make it {s}", "{s} is the size", "sized at {s}", "at {s} ideally"]
DEADLINES6 = [("下周四上午", "下周四上午"), ("后天下班前", "后天下班前"), ("12月26日前", "12月26日"), ("跨年夜之前", "跨年夜"),
              ("本周三晚上", "周三晚上"), ("1月10号", "1月10号"), ("三个工作日内", "三个工作日"), ("周末前", "周末前")]
EN_DEADLINES6 = [("by Thursday morning", "Thursday morning"), ("before Dec 26", "Dec 26"), ("by 3pm Monday", "3pm Monday"),
                 ("by the end of next week", "end of next week"), ("within two working days", "two working days"),
                 ("before the board meeting on the 9th", "9th")]
DEADLINE_FORMS6 = ["{t}交稿", "希望{t}拿到", "{t}出初稿", "辛苦{t}给我", "交付：{t}"]
EN_DEADLINE_FORMS6 = ["need it {t} if we can", "{t}, ideally", "could it be ready {t}?", "would love it {t}"]
CHATTER6 = ["年货礼包到了，去前台领", "停车场下周刷漆", "谁有Type-C转接头", "周四下午消防演练", "新来的实习生今天报到"]
EN_CHATTER6 = ["Gym reimbursement form is live", "Kitchen fridge gets cleared Friday", "Who's got the clicker?",
               "Town hall slides are up"]
ACKS6 = ["收到，这就排", "我先认领了", "好，晚点约你过需求", "OK，明早给草图"]
EN_ACKS6 = ["Sure, I'll pick it up", "On my list", "Let's sync on it later", "Sketches by tomorrow"]
DEPTS6 = ["大客户部", "渠道销售", "品牌公关", "行政服务", "华东区域", "私域运营"]
EN_DEPTS6 = ["Key Accounts", "Partner Sales", "Brand PR", "Workplace", "East Region", "Online Store"]


def person6(rng, english=False):
    r = rng.random()
    if english and r < 0.75 or not english and r < 0.08:
        first = rng.choice(EN_FIRST6)
        return first + (" " + rng.choice(EN_LAST6) if rng.random() < 0.6 else "")
    if r < 0.2:  # pinyin, or an English first name with a Chinese surname
        return rng.choice(PINYIN6) if rng.random() < 0.5 else rng.choice(EN_FIRST6) + " " + rng.choice(SURNAMES6 + COMMON6)
    if r < 0.27:
        return rng.choice(COMPOUND6) + rng.choice(GIVEN6)
    surname = rng.choice(COMMON6) if rng.random() < 0.4 else rng.choice(SURNAMES6)
    return surname + rng.choice(GIVEN6)


def mend6(form, deadline_text):
    """Phrasings as people write them: no "辛苦" before a span, no "希望…拿到" after "前"."""
    if form == "辛苦{t}给我" and deadline_text.endswith("内"):
        return "{t}交稿"
    if form == "希望{t}拿到" and deadline_text.endswith("前"):
        return "{t}出初稿"
    return form


WORDS6 = dict(person=person6, deliverables=(DELIVERABLES6, EN_DELIVERABLES6), asks=(ASKS6, EN_ASKS6), sizes=(SIZES6, EN_SIZES6),
              deadlines=(DEADLINES6, EN_DEADLINES6), size_forms=(SIZE_FORMS6, EN_SIZE_FORMS6),
              deadline_forms=(DEADLINE_FORMS6, EN_DEADLINE_FORMS6), mend=mend6)


def content6(rng, no_size=0.12, no_deadline=0.1):
    """content() in this group's words. About one Chinese screen in six is mixed: the software speaks English, the
    people write Chinese, and a couple of the others on screen go by English names."""
    k = novel.content_in(rng, WORDS6, no_size, no_deadline)
    novel.mix_ui(rng, k, EN_FIRST6, EN_LAST6, (0, 2), share=0.15)
    return k


def stamp6(rng, k):
    return ui(rng, k, ["刚刚", "5分钟前", "10:17", "昨天 16:40"], ["now", "5m ago", "10:17 AM", "Yesterday"])


# ---------------------------------------------------------------- looks

def s_crm_record(rng, scale, fonts):
    """A customer's record in a sales CRM: the account's fields and owner, its contacts, and an activity timeline
    where the sales colleague logged a note asking design for material for this customer."""
    k = content6(rng)
    c = Canvas(1280, 800, scale, (244, 246, 249), fonts)
    fg, grey, line, accent = (30, 34, 40), (110, 118, 130), (222, 226, 232), rng.choice([(0, 112, 210), (90, 60, 180), (0, 140, 120)])
    c.rect(0, 0, 60, c.h, (28, 36, 52))
    for i in range(6):
        c.rect(18, 70 + i * 50, 24, 24, (70, 82, 104), radius=5)
    c.rect(60, 0, c.w - 60, 52, (255, 255, 255))
    c.text(80, 16, ui(rng, k, ["客户 / 客户详情"], ["Accounts / Account details"]), 13, grey, "chrome")
    d = k["decoys"]
    owner = d[0]
    company = pick(rng, k, ["瀚海物流集团", "澜岸生物科技", "恒泰置业"], ["Lowmoor Logistics", "Brightwell Foods", "Kestrel Homes"])
    c.rect(80, 68, c.w - 100, 96, (255, 255, 255), radius=6, outline=line)
    c.rect(100, 88, 52, 52, accent, radius=8)
    c.text(112, 100, company[0], 24, (255, 255, 255), "chrome", bold=True)
    c.text(168, 86, company, 20, fg, "meta", bold=True)
    stage = ui(rng, k, ["商务洽谈", "方案报价", "赢单"], ["Negotiation", "Proposal", "Closed won"])
    x = chip(c, 168, 118, stage, 11, accent, mix((255, 255, 255), accent, 0.12), "chrome")
    chip(c, x, 118, ui(rng, k, ["重点客户"], ["Key account"]), 11, (180, 90, 20), (253, 240, 222), "chrome")
    head = [(ui(rng, k, ["客户经理"], ["Account manager"]), owner), (ui(rng, k, ["行业"], ["Industry"]), ui(rng, k, ["物流", "制造"], ["Logistics", "Retail"])),
            (ui(rng, k, ["年度合同额"], ["Annual value"]), "¥%d,%03d,000" % (rng.randrange(1, 9), rng.randrange(1000)))]
    for i, (label, val) in enumerate(head):
        c.text(700 + i * 180, 92, label, 12, grey, "chrome")
        c.text(700 + i * 180, 114, val, 14, fg, "meta")
    tabs = ui(rng, k, [["动态", "联系人", "商机", "合同", "附件"]], [["Activity", "Contacts", "Deals", "Contracts", "Files"]])
    for i, t in enumerate(tabs):
        c.text(96 + i * 90, 186, t, 14, accent if i == 0 else grey, "chrome", bold=i == 0)
    c.rect(96, 210, c.width(tabs[0], 14, True), 3, accent)
    c.rect(80, 214, 820, 1, line)
    y = 232
    c.rect(80, y, 820, 40, (255, 255, 255), radius=4, outline=line)
    c.text(96, y + 11, ui(rng, k, ["写跟进记录…"], ["Log a note…"]), 13, grey, "chrome")
    y += 60
    entries = [("note", k["asker"]), ("call", d[1]), ("stage", owner), ("mail", d[3]), ("made", d[5])]
    days = iter(sorted(rng.sample(range(1, 16), 5), reverse=True))
    for kind, who in entries:
        c.circle(88, y + 2, 14, accent if kind == "note" else (180, 188, 200))
        c.rect(94, y + 20, 2, 62, line)
        if kind == "note":
            verb = ui(rng, k, ["{n} 添加了跟进记录", "{n} 写了备注"], ["{n} logged a note", "{n} added a note"]).format(n=k["asker"])
            c.text(116, y, verb, 13, fg, "sender", bold=True)
            c.text_right(890, y, stamp6(rng, k), 11, grey, "time")
            text = "@%s %s" % (ui(rng, k, ["设计部"], ["Design"]), request_text2(rng, k, joined=rng.random() < 0.6))
            lines = wrap(c, text, 14, 740)
            c.rect(116, y + 24, 770, 24 * len(lines) + 20, (250, 251, 253), radius=4, outline=line)
            y = lines_at(c, 130, y + 34, text, 14, fg, "body", 740, 1.7) + 30
        else:
            text = {"call": ui(rng, k, ["{n} 记录了一次通话 · 8分钟"], ["{n} logged a call · 8 min"]),
                    "stage": ui(rng, k, ["{n} 将阶段改为「%s」" % stage], ["{n} moved the stage to %s" % stage]),
                    "mail": ui(rng, k, ["{n} 发送了邮件：报价单"], ["{n} sent an email: Quote v2"]),
                    "made": ui(rng, k, ["{n} 创建了客户"], ["{n} created this account"])}[kind].format(n=who)
            c.text(116, y, text, 13, fg, "meta")
            c.text_right(890, y, ui(rng, k, ["12月%d日"], ["Dec %d"]) % next(days), 11, grey, "time")
            y += 52
        if y > c.h - 60:
            break
    c.rect(920, 186, 340, 300, (255, 255, 255), radius=6, outline=line)
    c.text(940, 204, ui(rng, k, ["联系人 (3)"], ["Contacts (3)"]), 14, fg, "chrome", bold=True)
    roles = ui(rng, k, [["采购经理", "市场总监", "财务"]], [["Procurement", "Marketing Director", "Finance"]])
    for i, (who, role) in enumerate(zip((d[4], d[5], d[2]), roles)):
        dot(c, 940, 244 + i * 72, 36, rng, who)
        c.text(988, 244 + i * 72, who, 14, fg, "meta")
        c.text(988, 266 + i * 72, role, 12, grey, "meta")
    c.rect(920, 506, 340, 170, (255, 255, 255), radius=6, outline=line)
    c.text(940, 524, ui(rng, k, ["商机 (1)"], ["Deals (1)"]), 14, fg, "chrome", bold=True)
    deal = [(ui(rng, k, ["名称"], ["Name"]), ui(rng, k, ["2026 年度框架合作"], ["2026 framework renewal"])),
            (ui(rng, k, ["金额"], ["Amount"]), "¥%d0,000" % rng.randrange(20, 90)),
            (ui(rng, k, ["预计成交"], ["Close date"]), "2026-01-%02d" % rng.randrange(5, 28))]
    for i, (label, val) in enumerate(deal):
        c.text(940, 560 + i * 34, label, 12, grey, "chrome")
        c.text(1030, 560 + i * 34, val, 13, fg, "meta")
    return c, k["truth"]


def wallpaper(c, rng):
    """A lock screen's wallpaper: a soft gradient in bands."""
    top, bottom = rng.choice([((40, 60, 110), (150, 90, 120)), ((20, 80, 90), (200, 160, 110)), ((60, 40, 90), (20, 30, 50))])
    for i in range(40):
        c.rect(0, c.h * i / 40, c.w, c.h / 40 + 1, mix(top, bottom, i / 39))


def s_lock_screen(rng, scale, fonts):
    """A phone's lock screen: clock and date over the wallpaper, a stack of message notifications; the asker's direct
    message shown with its text, a group's message as "name: text", a mail and a calendar reminder."""
    k = content6(rng)
    c = Canvas(390, 844, scale, (0, 0, 0), fonts)
    wallpaper(c, rng)
    white, soft = (255, 255, 255), (230, 232, 238)
    c.text(20, 14, "EE" if k["english"] else rng.choice(["中国移动", "中国联通"]), 13, white, "chrome")
    c.text_right(c.w - 16, 14, "%d%%" % rng.randrange(20, 99), 13, white, "chrome")
    date = ui(rng, k, ["12月16日 星期二", "12月16日 周二"], ["Tuesday, December 16"])
    c.text((c.w - c.width(date, 17)) / 2, 70, date, 17, soft, "chrome")
    clock = rng.choice(["9:41", "8:07", "13:26"])
    c.text((c.w - c.width(clock, 76, True)) / 2, 94, clock, 76, white, "chrome", bold=True)
    d = k["decoys"]
    chat = ui(rng, k, ["企业微聊", "飞讯"], ["WorkChat", "Huddle"])
    group = pick(rng, k, ["华东项目组", "周末羽毛球", "设计对接"], ["Pop-up crew", "Office social", "Design desk"])
    cards = [(chat, k["asker"], request_text2(rng, k, joined=True), True),
             (chat, group, "%s: %s" % (d[1], pick(rng, k, CHATTER6, EN_CHATTER6)), False),
             (ui(rng, k, ["邮件"], ["Mail"]), d[2], pick(rng, k, ["合同盖章版已回传，请查收"], ["Signed contract attached"]), False),
             (ui(rng, k, ["日历"], ["Calendar"]), ui(rng, k, ["周会 · 10:30"], ["Weekly sync · 10:30"]),
              ui(rng, k, ["参与人：{n} 等"], ["With {n} and others"]).format(n=d[3]), False)]
    mine = cards.pop(0)
    cards.insert(rng.randrange(3), mine)
    x, w = 12, c.w - 24
    y = 250
    stamps = ui(rng, k, [["刚刚", "2分钟前", "9:12", "8:40"]], [["now", "2m ago", "9:12 AM", "8:40 AM"]])
    for (app, title, body, full), stamp in zip(cards, stamps):
        lines = wrap(c, body, 14, w - 32) if full else [fit(c, body, 14, w - 32)]
        lines = lines[:5]
        h = 72 + 20 * len(lines)
        c.rect(x, y, w, h, (238, 238, 242), radius=16)
        c.rect(x + 14, y + 12, 20, 20, rng.choice(gen.AVATARS), radius=5)
        c.text(x + 42, y + 13, app.upper() if k["ui_en"] else app, 11, (110, 110, 118), "chrome")
        c.text_right(x + w - 14, y + 13, stamp, 11, (110, 110, 118), "time")
        c.text(x + 14, y + 38, title, 14, (20, 20, 24), "sender" if full else "meta", bold=True)
        lines_at(c, x + 14, y + 58, "\n".join(lines), 14, (30, 30, 34), "body" if full else "meta", w - 28, 1.43)
        y += h + 8
        if full and rng.random() < 0.5:
            c.rect(x + 10, y - 8, w - 20, 10, (210, 212, 218), radius=8)
            y += 6
    more = ui(rng, k, ["还有 %d 条通知"], ["%d more notifications"]) % rng.randrange(2, 9)
    c.text((c.w - c.width(more, 12)) / 2, y + 6, more, 12, soft, "chrome")
    for cx in (46, c.w - 96):
        c.circle(cx, c.h - 100, 50, (60, 60, 70))
    c.rect(c.w / 2 - 67, c.h - 14, 134, 5, white, radius=3)
    return c, k["truth"]


def reactions(c, faces, x, y, th):
    """Reaction chips under a message: a coloured face and a count each."""
    for colour, n in faces:
        c.rect(x, y, 46, 22, mix(th["panel"], th["accent"], 0.12), radius=11, outline=mix(th["panel"], th["accent"], 0.4))
        c.circle(x + 7, y + 4, 14, colour)
        c.text(x + 26, y + 3, str(n), 11, th["text"], "chrome")
        x += 52


def s_thread_view(rng, scale, fonts):
    """A team chat in a browser tab: channels on the left, the channel's messages, and the thread of the asker's
    message open on the right with the replies under it and reactions."""
    k = content6(rng)
    _, th = gen.theme(rng)
    c = Canvas(1280, 800, scale, th["bg"], fonts)
    c.rect(0, 0, c.w, 72, mix(th["bar"], (128, 128, 128), 0.15))
    c.rect(12, 8, 220, 28, th["bar"], radius=6)
    ws = ui(rng, k, ["团队空间 · 市场中心"], ["Crewline · Marketing"])
    c.text(24, 13, ws, 12, th["text"], "chrome")
    c.rect(90, 40, 700, 26, th["bar"], radius=13)
    c.text(110, 45, "app.crewline.io/messages/%d" % rng.randrange(10 ** 5, 10 ** 6), 12, th["grey"], "chrome")
    c.rect(0, 72, 230, c.h - 72, th["side"])
    chans = ui(rng, k, [["design-需求", "市场部", "随便聊聊", "活动筹备"]], [["design-requests", "marketing", "random", "events"]])
    c.text(16, 88, ui(rng, k, ["频道"], ["Channels"]), 12, th["side_text"], "chrome", bold=True)
    for i, ch in enumerate(chans):
        if i == 0:
            c.rect(6, 112, 218, 26, mix(th["side"], th["accent"], 0.5), radius=4)
        c.text(20, 116 + i * 30, "# " + ch, 13, th["side_text"], "chrome")
    d = k["decoys"]
    x0, x1 = 246, 800
    c.text(x0, 86, "# " + chans[0], 16, th["text"], "chrome", bold=True)
    c.rect(230, 116, 570, 1, th["rule"])
    ask = request_text2(rng, k, joined=rng.random() < 0.6)
    n = rng.randrange(2, 4)
    faces = [(rng.choice([(250, 200, 60), (240, 110, 90), (110, 190, 120)]), rng.randrange(1, 7)) for _ in range(rng.randrange(1, 4))]
    stamps = iter(ui(rng, k, [["昨天 17:20", "9:02", "9:15"], ["9:02", "9:31", "10:06"]], [["Yesterday", "9:02 AM", "9:15 AM"]]))
    chatter = rng.sample(EN_CHATTER6 if k["english"] else CHATTER6, 2)
    msgs = [(d[0], chatter[0], False), (k["asker"], ask, True), (d[4], chatter[1], False)]
    y = 134
    for who, text, root in msgs:
        dot(c, x0, y, 34, rng, who)
        c.text(x0 + 46, y, who, 14, th["text"], "sender", bold=True)
        c.text(x0 + 54 + c.width(who, 14, True), y + 2, next(stamps), 11, th["grey"], "time")
        y = lines_at(c, x0 + 46, y + 24, text, 14, th["text"], "body", x1 - x0 - 60, 1.55)
        if root:
            reactions(c, faces, x0 + 46, y + 4, th)
            c.text(x0 + 46, y + 34, ui(rng, k, ["查看 %d 个回复"], ["%d replies · view"]) % n, 12, th["link"], "chrome", bold=True)
            y += 56
        y += 22
    c.rect(x0, c.h - 70, x1 - x0 - 16, 50, th["panel"], radius=8, outline=th["rule"])
    c.text(x0 + 14, c.h - 54, ui(rng, k, ["发消息到 #{c}"], ["Message #{c}"]).format(c=chans[0]), 13, th["grey"], "chrome")
    c.rect(x1, 72, c.w - x1, c.h - 72, th["panel"])
    c.rect(x1, 72, 1, c.h - 72, th["rule"])
    tx = x1 + 20
    c.text(tx, 86, ui(rng, k, ["跟帖"], ["Discussion"]), 16, th["text"], "chrome", bold=True)
    c.text(tx + 60, 89, "# " + chans[0], 12, th["grey"], "chrome")
    c.text_right(c.w - 18, 86, "×", 18, th["grey"], "chrome")
    c.rect(x1, 116, c.w - x1, 1, th["rule"])
    y = 134
    dot(c, tx, y, 34, rng, k["asker"])
    c.text(tx + 46, y, k["asker"], 14, th["text"], "sender", bold=True)
    y = lines_at(c, tx + 46, y + 24, ask, 14, th["text"], "body", c.w - tx - 70, 1.55)
    reactions(c, faces, tx + 46, y + 4, th)
    y += 40
    c.text(tx, y, ui(rng, k, ["%d 个回复"], ["%d in thread"]) % n, 12, th["grey"], "chrome")
    c.rect(tx + 80, y + 8, c.w - tx - 100, 1, th["rule"])
    y += 26
    replies = [(d[1], "@%s %s" % (k["asker"], pick(rng, k, ACKS6, EN_ACKS6))),
               (d[2], pick(rng, k, ["参考图我发你私信了", "@{n} 这个你来跟吧"], ["Dropped refs in DM", "@{n} can you take this?"]).format(n=d[1])),
               (d[3], pick(rng, k, ["+1", "蹲一个"], ["+1", "following"]))]
    for who, text in replies[:n]:
        dot(c, tx, y, 30, rng, who)
        c.text(tx + 42, y, who, 13, th["text"], "meta", bold=True)
        y = lines_at(c, tx + 42, y + 22, text, 13, th["text"], "meta", c.w - tx - 70, 1.5) + 16
    c.rect(tx, c.h - 70, c.w - tx - 20, 50, th["bg"], radius=8, outline=th["rule"])
    c.text(tx + 14, c.h - 54, ui(rng, k, ["回复…"], ["Reply…"]), 13, th["grey"], "chrome")
    return c, k["truth"]


def s_asset_library(rng, scale, fonts):
    """A digital-asset library: folders, a grid of thumbnails, and a request's card open in a drawer with its fields
    (who asked, who it is assigned to, status), its brief and the comments under it."""
    k = content6(rng)
    dark = rng.random() < 0.35
    bg, panel, fg, grey, line = ((26, 27, 31), (36, 38, 44), (228, 230, 235), (140, 145, 155), (56, 58, 66)) if dark else \
        ((248, 248, 250), (255, 255, 255), (28, 30, 36), (120, 125, 135), (226, 228, 233))
    accent = rng.choice([(236, 90, 60), (70, 110, 240), (20, 160, 130)])
    c = Canvas(1280, 800, scale, bg, fonts)
    c.rect(0, 0, c.w, 54, panel)
    c.text(20, 16, ui(rng, k, ["素材中心"], ["Asset Library"]), 17, fg, "chrome", bold=True)
    c.rect(220, 12, 420, 30, bg, radius=15)
    c.text(240, 18, ui(rng, k, ["搜索素材、需求、标签"], ["Search assets, requests, tags"]), 13, grey, "chrome")
    c.rect(0, 54, c.w, 1, line)
    folders = ui(rng, k, [["全部素材", "品牌规范", "活动物料", "产品图", "需求单", "回收站"]],
                 [["All assets", "Brand", "Campaigns", "Product shots", "Requests", "Trash"]])
    for i, f in enumerate(folders):
        if i == 4:
            c.rect(8, 70 + i * 34, 184, 28, mix(panel, accent, 0.15), radius=4)
        c.text(24, 75 + i * 34, f, 13, fg, "chrome")
    gx, cell = 216, 144
    for i in range(12):
        cx, cy = gx + (i % 4) * (cell + 14), 76 + (i // 4) * (cell + 50)
        c.rect(cx, cy, cell, cell - 30, mix(rng.choice(gen.AVATARS), bg, 0.45), radius=6)
        name = rng.choice(["kv_v%d.psd", "banner_%d.png", "logo_%d.ai", "IMG_%04d.jpg"]) % rng.randrange(1, 9999)
        c.text(cx, cy + cell - 22, name, 11, fg, "chrome")
        c.text(cx, cy + cell - 6, "%d.%d MB" % (rng.randrange(1, 40), rng.randrange(10)), 10, grey, "chrome")
    dx = 860
    c.rect(dx, 55, c.w - dx, c.h - 55, panel)
    c.rect(dx, 55, 1, c.h - 55, line)
    x, w = dx + 24, c.w - dx - 48
    c.text(x, 72, ui(rng, k, ["需求 #%d"], ["Request #%d"]) % rng.randrange(100, 999), 12, grey, "meta")
    c.text_right(c.w - 20, 70, "×", 18, grey, "chrome")
    c.text(x, 94, fit(c, k["deliverable"], 19, w), 19, fg, "meta", bold=True)
    d = k["decoys"]
    status = ui(rng, k, ["待认领", "设计中"], ["Open", "In design"])
    fields = [(ui(rng, k, ["登记人"], ["Raised by"]), k["asker"], "sender"), (ui(rng, k, ["承接人"], ["Handled by"]), d[0], "meta"),
              (ui(rng, k, ["状态"], ["Status"]), None, "meta"), (ui(rng, k, ["关注"], ["Followers"]), "%s, %s" % (d[3], d[4]), "meta")]
    y = 134
    for label, val, role in fields:
        c.text(x, y, label, 12, grey, "chrome")
        if val is None:
            chip(c, x + 110, y - 4, status, 11, (255, 255, 255), accent, "chrome")
        else:
            c.text(x + 110, y, val, 13, fg, role)
        y += 30
    c.rect(x, y, w, 1, line)
    y += 16
    c.text(x, y, ui(rng, k, ["需求简述"], ["Brief"]), 13, fg, "chrome", bold=True)
    y = lines_at(c, x, y + 26, request_text2(rng, k, joined=rng.random() < 0.5), 14, fg, "body", w, 1.6) + 12
    c.rect(x, y, w, 1, line)
    y += 16
    c.text(x, y, ui(rng, k, ["评论 · 2"], ["Comments · 2"]), 13, fg, "chrome", bold=True)
    y += 30
    comments = [(d[0], pick(rng, k, ACKS6, EN_ACKS6)),
                (d[1], pick(rng, k, ["@{n} 旧版源文件在「品牌规范」里", "这个和上次的展会是一套吗？"],
                            ["@{n} old source files are under Brand", "Same look as the last show?"]).format(n=d[0]))]
    stamps = ui(rng, k, [["1小时前", "刚刚"], ["昨天 18:05", "09:40"]], [["1h ago", "now"], ["Yesterday", "9:40 AM"]])
    for (who, text), stamp in zip(comments, stamps):
        dot(c, x, y, 28, rng, who)
        c.text(x + 38, y + 2, who, 13, fg, "meta", bold=True)
        c.text_right(x + w, y + 4, stamp, 11, grey, "time")
        y = lines_at(c, x + 38, y + 26, text, 13, fg, "meta", w - 38, 1.5) + 14
    c.rect(x, c.h - 60, w, 40, bg, radius=6, outline=line)
    c.text(x + 12, c.h - 49, ui(rng, k, ["写评论，@提及同事"], ["Add a comment, @ to mention"]), 13, grey, "chrome")
    return c, k["truth"]


def s_oa_flow(rng, scale, fonts):
    """An office automation system's approval page: the request form as a grid of labelled cells (applicant,
    department, what, size, wanted by), the flow's steps with their approvers, and the approvers' comments."""
    k = content6(rng, no_size=0.08)
    day = rng.randrange(1, 6)
    c = Canvas(1200, 760, scale, (240, 242, 245), fonts)
    head = rng.choice([(24, 96, 180), (180, 40, 40), (30, 120, 90)])
    fg, grey, line, cellbg = (38, 38, 38), (120, 120, 120), (214, 218, 224), (247, 248, 250)
    c.rect(0, 0, c.w, 50, head)
    c.text(20, 14, ui(rng, k, ["协同办公平台"], ["Workflow Portal"]), 17, (255, 255, 255), "chrome", bold=True)
    d = k["decoys"]
    c.text_right(c.w - 20, 17, ui(rng, k, ["{n}  |  退出"], ["{n}  |  Sign out"]).format(n=d[3]), 12, (230, 236, 245), "meta")
    c.text(30, 64, ui(rng, k, ["流程中心 > 待我审批 > 设计制作申请"], ["Workflows > Awaiting me > Design job request"]), 12, grey, "chrome")
    x, w = 30, 760
    c.rect(x, 90, w, c.h - 110, (255, 255, 255), outline=line)
    title = ui(rng, k, ["设计制作申请单"], ["Design Job Request"])
    c.text(x + (w - c.width(title, 20, True)) / 2, 108, title, 20, fg, "chrome", bold=True)
    c.text_right(x + w - 20, 144, ui(rng, k, ["流水号：SJ2025%04d"], ["No. DJ2025%04d"]) % rng.randrange(10000), 11, grey, "meta")
    rows = [[(ui(rng, k, ["填单人"], ["Filed by"]), k["asker"], "sender"), (ui(rng, k, ["所属部门"], ["Department"]), pick(rng, k, DEPTS6, EN_DEPTS6), "meta")],
            [(ui(rng, k, ["申请日期"], ["Date"]), "2025-12-1%d" % day, "time"), (ui(rng, k, ["紧急程度"], ["Priority"]), ui(rng, k, ["一般", "紧急"], ["Normal", "Urgent"]), "meta")],
            [(ui(rng, k, ["需求名称"], ["Item"]), k["deliverable"], "meta")],
            [(ui(rng, k, ["制作说明"], ["Details"]), k["ask"], "body")],
            [(ui(rng, k, ["成品规格"], ["Finished size"]), k["size_text"] or "/", "body"), (ui(rng, k, ["要求完成日期"], ["Required date"]), due(k) or "/", "body")]]
    y, lw = 166, 120
    for row in rows:
        cw = (w - 40) / len(row)
        h = max(44, max(24 * len(wrap(c, val, 14, cw - lw - 24)) + 20 for _, val, _ in row))
        for i, (label, val, role) in enumerate(row):
            cx = x + 20 + i * cw
            c.rect(cx, y, lw, h, cellbg, outline=line)
            c.rect(cx + lw, y, cw - lw, h, (255, 255, 255), outline=line)
            c.text(cx + 12, y + 13, label, 13, grey, "chrome")
            lines_at(c, cx + lw + 12, y + 12, val, 14, fg, role, cw - lw - 24, 1.7)
        y += h
    y += 24
    c.text(x + 20, y, ui(rng, k, ["审批意见"], ["Approval history"]), 15, fg, "chrome", bold=True)
    y += 32
    notes = [(d[0], ui(rng, k, ["同意"], ["Approved"]), pick(rng, k, ["同意，请设计中心安排", "情况属实，同意"], ["OK to go ahead", "Approved, please schedule"])),
             (d[2], ui(rng, k, ["已阅"], ["Noted"]), pick(rng, k, ["预算从活动费用出", "抄送行政备案"], ["Charge to the events budget", "Copying admin for records"]))]
    for who, verdict, text in notes[:rng.randrange(1, 3)]:
        dot(c, x + 20, y, 30, rng, who)
        c.text(x + 60, y, "%s  ·  %s" % (who, verdict), 13, fg, "meta", bold=True)
        day += rng.randrange(2)
        c.text_right(x + w - 20, y, "2025-12-1%d 1%d:%02d" % (day, rng.randrange(10), rng.randrange(60)), 11, grey, "time")
        c.text(x + 60, y + 22, text, 13, grey, "meta")
        y += 60
    buttons = ui(rng, k, [["同意", "驳回", "转交", "加签"]], [["Approve", "Reject", "Reassign", "Add approver"]])
    bx = x + 20
    for i, b in enumerate(buttons):
        bw = c.width(b, 13) + 36
        c.rect(bx, c.h - 76, bw, 34, head if i == 0 else (255, 255, 255), radius=3, outline=None if i == 0 else line)
        c.text(bx + 18, c.h - 68, b, 13, (255, 255, 255) if i == 0 else fg, "chrome")
        bx += bw + 12
    sx = 820
    c.rect(sx, 90, c.w - sx - 30, 420, (255, 255, 255), outline=line)
    c.text(sx + 20, 108, ui(rng, k, ["流程图"], ["Flow"]), 15, fg, "chrome", bold=True)
    steps = [(ui(rng, k, ["发起"], ["Submitted"]), k["asker"], 2), (ui(rng, k, ["部门负责人"], ["Department head"]), d[0], 2),
             (ui(rng, k, ["设计中心分派"], ["Design desk"]), d[3], 1), (ui(rng, k, ["执行设计师"], ["Designer"]), d[4], 0)]
    for i, (step, who, done) in enumerate(steps):
        sy = 150 + i * 86
        colour = (40, 160, 90) if done == 2 else head if done == 1 else (190, 190, 190)
        c.circle(sx + 24, sy, 22, colour)
        if i < len(steps) - 1:
            c.rect(sx + 34, sy + 24, 2, 60, line)
        c.text(sx + 60, sy, step, 13, fg, "chrome", bold=True)
        state = [ui(rng, k, ["待处理"], ["Waiting"]), ui(rng, k, ["审批中"], ["In progress"]), ui(rng, k, ["已通过"], ["Done"])][done]
        c.text(sx + 60, sy + 22, "%s  ·  %s" % (who, state), 12, grey, "meta")
    return c, k["truth"]


def s_mini_form(rng, scale, fonts):
    """A work messenger on a desktop: a group chat where the asker posted a mini form card (a coloured header, the
    fields filled in, a button), chatter around it and a lead who hands it on to a designer."""
    k = content6(rng)
    _, th = gen.theme(rng)
    c = Canvas(1200, 800, scale, th["bg"], fonts)
    c.rect(0, 0, 64, c.h, th["side"])
    c.rect(64, 0, 260, c.h, th["panel"])
    c.rect(324, 0, 1, c.h, th["rule"])
    c.rect(78, 14, 232, 28, th["bg"], radius=6)
    c.text(92, 19, ui(rng, k, ["搜索"], ["Search"]), 13, th["grey"], "chrome")
    for i in range(4):
        c.rect(18, 20 + i * 56, 28, 28, th["side_text"] if i == 0 else mix(th["side"], th["side_text"], 0.4), radius=6)
    d = k["decoys"]
    group = pick(rng, k, ["市场-设计需求群", "活动物料协作"], ["Marketing x Design", "Event materials"])
    convs = [(group, "%s: [%s]" % (k["asker"], ui(rng, k, ["表单"], ["Form"]))), (d[1], pick(rng, k, CHATTER6, EN_CHATTER6)),
             (d[5], pick(rng, k, ["好的谢谢", "周五见"], ["Thanks!", "See you Friday"])), (ui(rng, k, ["审批"], ["Approvals"]), ui(rng, k, ["你有 2 条待办"], ["2 items waiting"]))]
    for i, (name, prev) in enumerate(convs):
        cy = 64 + i * 68
        if i == 0:
            c.rect(64, cy - 10, 260, 68, mix(th["panel"], th["accent"], 0.12))
        gen.avatar(c, 78, cy, 42, rng, name)
        c.text(130, cy + 2, fit(c, name, 14, 180), 14, th["text"], "chrome")
        c.text(130, cy + 24, fit(c, prev, 12, 180), 12, th["grey"], "chrome")
    c.text(344, 18, "%s (%d)" % (group, rng.randrange(6, 40)), 16, th["text"], "chrome", bold=True)
    c.rect(324, 56, c.w - 324, 1, th["rule"])
    x0 = 344
    y = 76
    gen.avatar(c, x0, y, 36, rng, d[0])
    c.text(x0 + 48, y, d[0], 12, th["grey"], "meta")
    y = bubble(c, x0 + 48, y + 20, pick(rng, k, CHATTER6, EN_CHATTER6), 14, 460, th["text"], th["other"], "meta") + 20
    gen.avatar(c, x0, y, 36, rng, k["asker"])
    c.text(x0 + 48, y, k["asker"], 12, th["grey"], "sender")
    cx, cw = x0 + 48, 420
    fields = [(ui(rng, k, ["要做什么"], ["Request"]), k["ask"]), (ui(rng, k, ["规格尺寸"], ["Spec"]), k["size_text"]),
              (ui(rng, k, ["最晚交付"], ["Deliver by"]), due(k)), (ui(rng, k, ["联络人"], ["Contact"]), k["asker"])]
    fields = [(label, val) for label, val in fields if val]
    heights = [22 * len(wrap(c, val, 14, cw - 120)) + 12 for _, val in fields]
    ch = 56 + sum(heights) + 56
    top = y + 20
    c.rect(cx, top, cw, ch, th["panel"], radius=8, outline=th["rule"])
    c.rect(cx, top, cw, 44, th["accent"], radius=8)
    c.rect(cx, top + 30, cw, 14, th["accent"])
    c.text(cx + 16, top + 12, ui(rng, k, ["设计协助单", "物料需求收集"], ["Design help form"]), 15, (255, 255, 255), "chrome", bold=True)
    fy = top + 58
    for (label, val), h in zip(fields, heights):
        c.text(cx + 16, fy, label, 13, th["grey"], "chrome")
        lines_at(c, cx + 104, fy, val, 14, th["text"], "sender" if val == k["asker"] else "body", cw - 120, 1.57)
        fy += h
    c.rect(cx, top + ch - 46, cw, 1, th["rule"])
    more = ui(rng, k, ["查看详情"], ["View details"])
    c.text(cx + (cw - c.width(more, 13)) / 2, top + ch - 32, more, 13, th["link"], "chrome")
    y = top + ch + 22
    gen.avatar(c, x0, y, 36, rng, d[2])
    c.text(x0 + 48, y, d[2], 12, th["grey"], "meta")
    reply = pick(rng, k, ["@{a} 已收到，转给 @{b} 处理", "@{b} 这个你跟一下"], ["@{a} got it, passing to @{b}", "@{b} could you take this one?"])
    bubble(c, x0 + 48, y + 20, reply.format(a=k["asker"], b=d[3]), 14, 460, th["text"], th["other"], "meta")
    c.rect(325, c.h - 120, c.w - 325, 120, th["panel"])
    c.rect(324, c.h - 120, c.w - 324, 1, th["rule"])
    c.text(344, c.h - 104, ui(rng, k, ["发送给 {g}"], ["Message {g}"]).format(g=group), 13, th["grey"], "chrome")
    return c, k["truth"]


def s_mail_chain(rng, scale, fonts):
    """A mail opened on a phone as a conversation: the subject, the earlier mails collapsed to a line each (their
    senders and a snippet), and the asker's latest mail expanded with its header, body and signature."""
    k = content6(rng)
    dark = rng.random() < 0.3
    bg, fg, grey, line = ((0, 0, 0), (235, 235, 240), (142, 142, 147), (44, 44, 48)) if dark else \
        ((255, 255, 255), (20, 20, 24), (128, 128, 134), (226, 226, 230))
    accent = (10, 132, 255)
    c = Canvas(390, 844, scale, bg, fonts)
    c.text(24, 14, rng.choice(["9:41", "17:52"]), 14, fg, "chrome", bold=True)
    c.text_right(c.w - 18, 14, "%d%%" % rng.randrange(20, 99), 12, fg, "chrome")
    c.text(14, 52, "‹ " + ui(rng, k, ["收件箱"], ["Inbox"]), 16, accent, "chrome")
    d = k["decoys"]
    subj = pick(rng, k, ["回复：{d}的事", "Re: 关于{d}"], ["Re: {d} for the client", "RE: {d}"]).format(d=k["deliverable"])
    y = lines_at(c, 18, 92, subj, 20, fg, "meta", c.w - 36, 1.35, bold=True) + 10
    chain = [d[1], d[2], d[3]][:rng.randrange(2, 4)]
    snippets = rng.sample(pick(rng, k, [["客户说想先看看方向", "预算我这边确认过了", "附件是去年的版本", "下周他们来公司开会"]],
                               [["Client wants to see a direction first", "Budget is signed off", "Last year's version attached",
                                 "They're visiting next week"]]), 3)
    c.rect(0, y, c.w, 1, line)
    if len(chain) == 3 and rng.random() < 0.5:
        pill = ui(rng, k, ["%d 封较早的邮件"], ["%d older emails"]) % rng.randrange(2, 6)
        c.rect((c.w - c.width(pill, 12) - 24) / 2, y + 10, c.width(pill, 12) + 24, 24, mix(bg, fg, 0.08), radius=12)
        c.text((c.w - c.width(pill, 12)) / 2, y + 14, pill, 12, grey, "chrome")
        y += 44
        c.rect(0, y, c.w, 1, line)
    days = sorted(rng.sample(range(8, 16), len(chain)))
    for who, snippet, day in zip(chain, snippets, days):
        dot(c, 16, y + 12, 30, rng, who)
        c.text(56, y + 10, who, 14, fg, "meta", bold=True)
        c.text_right(c.w - 16, y + 12, ui(rng, k, ["12月%d日"], ["Dec %d"]) % day, 11, grey, "time")
        c.text(56, y + 32, fit(c, snippet, 13, c.w - 76), 13, grey, "meta")
        y += 60
        c.rect(0, y, c.w, 1, line)
    y += 12
    dot(c, 16, y, 36, rng, k["asker"])
    c.text(62, y, k["asker"], 15, fg, "sender", bold=True)
    c.text_right(c.w - 16, y + 2, stamp6(rng, k), 11, grey, "time")
    to = ui(rng, k, ["给 我、{n} ›"], ["to you and {n} ›"]).format(n=d[4])
    c.text(62, y + 22, to, 12, grey, "meta")
    y += 56
    hello = pick(rng, k, ["设计同事好，", "Hi 设计组，"], ["Hi team,", "Hello design,"])
    y = lines_at(c, 16, y, hello, 15, fg, "body", c.w - 32, 1.5) + 4
    y = lines_at(c, 16, y, request_text2(rng, k, joined=rng.random() < 0.5), 15, fg, "body", c.w - 32, 1.55) + 10
    y = lines_at(c, 16, y, pick(rng, k, ["谢谢！", "先谢过"], ["Many thanks,", "Cheers,"]), 15, fg, "body", c.w - 32) + 6
    c.text(16, y, "-- ", 13, grey, "meta")
    c.text(16, y + 20, k["asker"], 13, grey, "sender")
    c.text(16, y + 40, "%s | %s" % (pick(rng, k, DEPTS6, EN_DEPTS6), pick(rng, k, ["瀚海集团"], ["Lowmoor Group"])), 12, grey, "meta")
    if y + 100 < c.h - 90:
        quoted = ui(rng, k, ["显示引用内容"], ["Show quoted text"])
        c.rect(16, y + 74, c.width(quoted, 12) + 24, 24, mix(bg, fg, 0.08), radius=6)
        c.text(28, y + 78, quoted, 12, grey, "chrome")
    c.rect(0, c.h - 80, c.w, 80, mix(bg, fg, 0.04))
    c.rect(0, c.h - 80, c.w, 1, line)
    acts = ui(rng, k, [["回复", "全部回复", "转发"]], [["Reply", "Reply all", "Forward"]])
    for i, a in enumerate(acts):
        c.text(c.w * (i + 0.5) / 3 - c.width(a, 13) / 2, c.h - 56, a, 13, accent, "chrome")
    return c, k["truth"]


def s_voice_text(rng, scale, fonts):
    """A phone chat where the asker sent a voice message and it was turned into text: the voice bar with its length,
    the text below it; neighbouring messages, a recalled message, and a reply that @-mentions the asker."""
    k = content6(rng)
    _, th = gen.theme(rng)
    c = Canvas(390, 844, scale, th["bg"], fonts)
    gen.status_bar(c, th, rng)
    group = pick(rng, k, ["门店活动群", "华东渠道对接", "年会小分队"], ["Store events", "Partner sales chat"])
    gen.title_bar(c, th, rng, 28, "%s(%d)" % (group, rng.randrange(5, 50)))
    d = k["decoys"]
    y = 90
    when = ui(rng, k, ["上午 10:%02d"], ["10:%02d AM"]) % rng.randrange(60)
    c.text((c.w - c.width(when, 12)) / 2, y, when, 12, th["grey"], "time")
    y += 30
    gen.avatar(c, 12, y, 38, rng, d[0])
    c.text(58, y, d[0], 12, th["grey"], "meta")
    y = bubble(c, 58, y + 18, pick(rng, k, CHATTER6, EN_CHATTER6), 15, 250, th["text"], th["other"], "meta") + 18
    recalled = ui(rng, k, ["“{n}”撤回了一条语音"], ["{n} unsent a message"]).format(n=d[1])
    c.text((c.w - c.width(recalled, 12)) / 2, y, recalled, 12, th["grey"], "meta")
    y += 32
    gen.avatar(c, 12, y, 38, rng, k["asker"])
    c.text(58, y, k["asker"], 12, th["grey"], "sender")
    secs = rng.randrange(8, 59)
    vw = 80 + secs * 2.5
    c.rect(58, y + 18, vw, 40, th["other"], radius=8, outline=th["rule"] if th.get("outline") else None)
    for i in range(3):
        c.draw.arc([c.px(68 + i * 5), c.px(y + 28 - i * 3), c.px(78 + i * 8), c.px(y + 48 + i * 3)], 300, 60,
                   fill=th["text"], width=max(1, c.px(2)))
    c.text(58 + vw + 8, y + 30, "%d\"" % secs, 13, th["grey"], "chrome")
    c.circle(58 + vw + 34, y + 34, 8, (240, 70, 60))
    text = request_text2(rng, k, joined=True)
    lines = wrap(c, text, 15, 240)
    th_bg = mix(th["other"], th["accent"], 0.08)
    top = y + 66
    h = len(lines) * 22 + 20
    c.rect(58, top, 264, h, th_bg, radius=8)
    lines_at(c, 68, top + 10, text, 15, th["text"], "body", 240, 1.47)
    c.text(58, top + h + 6, ui(rng, k, ["✓ 转文字完成"], ["✓ Converted to text"]), 11, th["grey"], "chrome")
    y = top + h + 36
    gen.avatar(c, 12, y, 38, rng, d[2])
    c.text(58, y, d[2], 12, th["grey"], "meta")
    reply = "@%s %s" % (k["asker"], pick(rng, k, ACKS6, EN_ACKS6))
    y = bubble(c, 58, y + 18, reply, 15, 250, th["text"], th["other"], "meta") + 18
    if y < c.h - 150 and rng.random() < 0.6:
        mine = pick(rng, k, ["@{n} 参考图我晚点发群里"], ["@{n} I'll post the refs later"]).format(n=d[2])
        bottom = bubble(c, 0, y, mine, 15, 250, th["text"], th["own"], "meta", right=c.w - 58)
        gen.avatar(c, c.w - 50, y, 38, rng, "")
        y = bottom + 18
    gen.input_bar(c, th, rng, c.h - 56)
    return c, k["truth"]


LOOKS6 = {name[2:]: f for name, f in globals().items() if name.startswith("s_")}


if __name__ == "__main__":
    novel.main_of(LOOKS6, "novel6.")
