#!/usr/bin/python3 -B
"""A twenty-seventh group of screens, all on phones and a tablet (a lock screen
whose notifications are stacked by app with the work chat's stack opened, a
group chat where messages answer others with the answered one quoted, a phone
mail client's reading view with its details opened, a task app's bottom sheet
over the task list, a shared document read on a phone with its comment sheet
up, a chat of voice messages turned into text, a work app's approval page, a
tablet split between a chat and a notes app), with names, deliverables, asks,
sizes, deadlines, labels and chatter of their own.

These looks and this vocabulary train no model but the requester's and the size and
deadline one, and those only up to its last trained group
(gen.novel_trainable); a later group's score is a check of how far the engine
reads screens it was not fitted to.

  /usr/bin/python3 -B novel27.py --out DIR [--seed novel27] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel27.<look>", held out), so score.py reads the set
unchanged.
"""

from PIL import Image

import gen
import novel
from draw import Canvas
from novel import bubble, chip, dot, due, lines_at, mix, pick, request_text2, wrap
from novel5 import fit, ui
from novel16 import photographed
from novel18 import face

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

SURNAMES27 = "佀琴毋斛邗尉杞续翦妫"
COMMON27 = "章纪翁黄周蔡廖谭"
COMPOUND27 = ["叔孙", "子车", "公户", "季孙"]
GIVEN27 = ["澄言", "闻笙", "舒窈", "握瑜", "景略", "新桐", "辞远", "西洲", "东篱", "岁安", "长宁", "怀远", "守正", "如松", "若竹",
           "兰舟", "柏舟", "麦秋", "建英", "保国", "志勇", "俊峰", "大勇", "曙光", "银花", "瑷", "蕤", "璘", "珣"]
EN_FIRST27 = ["Lucius", "Oriel", "Sebastiano", "Temperance", "Ulysses", "Esmond", "Godfrey", "Lettice", "Georgiana", "Jethro",
              "Octavian", "Roderick", "Sigrun", "Drusilla", "Fabian", "Ianthe", "Pascoe", "Thibault", "Vivienne", "Mattias"]
EN_LAST27 = ["Carruthers", "Ellingworth", "Gethin", "Ironside", "Jessop", "Larkin", "Nesbitt", "Rowntree", "Sutcliffe",
             "Thistlethwaite", "Vellacott", "Bjornstad", "Eskildsen", "Hakimi", "Iturbe", "Kovalenko", "Nakagawa"]
PINYIN27 = ["Zhang Qinghe", "Huang Yichen", "Zhou Ziyan", "Cai Mingyue", "Liao Shuhan", "Weng Jiayi", "Ji Chengze", "Tan Xinyue"]

DELIVERABLES27 = [("店庆主视觉", "主视觉"), ("小程序开屏图", "开屏图"), ("外卖店铺招牌图", "招牌图"), ("朋友圈九宫格拼图", "九宫格"),
                  ("员工生日会背景板", "背景板"), ("展会帆布袋", "帆布袋"), ("试吃台立牌", "立牌"), ("会员积分兑换海报", "积分兑换"),
                  ("冬季限定杯套", "杯套"), ("直播预告竖图", "直播预告")]
EN_DELIVERABLES27 = [("anniversary key visual", "key visual"), ("mini-program splash", "splash"),
                     ("delivery storefront header", "storefront header"), ("nine-tile photo grid", "photo grid"),
                     ("canvas tote for the expo", "canvas tote"), ("tasting stand sign", "tasting stand"),
                     ("loyalty rewards poster", "loyalty rewards"), ("winter cup sleeve", "cup sleeve")]
# what a work app's approval form is most often for
APPROVAL27 = ([("门店易拉宝", "易拉宝"), ("展会背景墙", "背景墙"), ("产品三折页", "三折页"), ("校园招聘海报", "招聘海报"), ("门店X展架", "X展架")],
              [("roll-up banner for the stores", "roll-up"), ("expo back wall", "back wall"), ("tri-fold product leaflet", "tri-fold"),
               ("campus hiring poster", "hiring poster"), ("X-frame banner", "X-frame")])
ASKS27 = ["想请设计同事帮忙做{d}", "{d}想请设计支援下", "拜托出一个{d}", "能否安排一位设计做{d}", "求助：{d}谁能接", "{d}要麻烦设计了",
          "{d}得靠设计帮忙啦", "需要做一版{d}"]
EN_ASKS27 = ["Could design help us with a {d}?", "We'd need a {d} designed", "Can I book in a {d}?", "After some help on a {d}",
             "Would someone be able to mock up a {d}?", "Design support needed for a {d}", "Is there room for a {d} this week?"]
SIZES27 = [("宽80 高180cm", "80cm×180cm"), ("640*960", "640×960"), ("140×210毫米", "140mm×210mm"), ("宽1.2米 高2.4米", "1.2m×2.4m"),
           ("3000×1000像素", "3000×1000"), ("50×50mm", "50mm×50mm"), ("A1 横向", "A1"), ("宽85高200厘米", "85cm×200cm"),
           ("A3 竖着", "A3"), ("宽3米 高2米", "3m×2m")]
EN_SIZES27 = [("640 x 960 px", "640×960"), ("140 x 210mm", "140mm×210mm"), ("1.2m wide by 2.4m tall", "1.2m×2.4m"),
              ("1125 x 2436", "1125×2436"), ("3m by 2m", "3m×2m"), ("80cm x 180cm", "80cm×180cm"), ("3000 x 1000 pixels", "3000×1000")]
SIZE_FORMS27 = ["尺寸给你：{s}", "画布{s}", "{s}规格的", "成品按{s}做", "大小是{s}哈"]
EN_SIZE_FORMS27 = ["we'll print at {s}", "canvas of {s}", "sized {s} please", "print size is {s}"]
DEADLINES27 = [("周二中午之前", "周二中午"), ("12月23号下班前", "12月23号"), ("明天一早", "明天一早"), ("这周日晚上", "周日晚上"),
               ("12月26号中午", "12月26号"), ("这周五傍晚", "周五傍晚"), ("1月3号前", "1月3号"), ("三个工作日之内", "三个工作日"),
               ("周三晚上八点前", "周三晚上八点")]
EN_DEADLINES27 = [("by Monday lunchtime", "Monday lunchtime"), ("no later than the 23rd", "23rd"),
                  ("by end of day Wednesday", "Wednesday"), ("by 5pm Thursday", "5pm Thursday"), ("by noon on the 22nd", "22nd"),
                  ("before 26 December", "26 December"), ("by Tuesday morning", "Tuesday morning")]
DEADLINE_FORMS27 = ["{t}给个初稿", "{t}需要拿到", "{t}能搞定吗", "{t}务必发出来", "{t}给我过目"]
EN_DEADLINE_FORMS27 = ["hoping to share it {t}", "{t} if doable", "we'd like it {t}"]
CHATTER27 = ["楼下奶茶买一送一", "三楼打印机没纸了", "班车改到六点二十", "体检报告出来了", "周五穿工服", "茶水间微波炉修好了"]
EN_CHATTER27 = ["Lift B is out again", "Fire drill at 2", "Who parked in bay 12?", "Fridge clear-out Friday"]
ACKS27 = ["好的，我下午先出一版", "收到啦，晚上发你", "明白，我来", "OK，排期后回你", "好嘞，今天先出草图"]
EN_ACKS27 = ["Sure, I'll take it", "Got this one", "Will send a draft by lunch", "Adding it to my board now",
             "Happy to, roughs by tonight"]
OLDER27 = ["早上好各位", "今天谁值班？", "样品寄到公司了，前台签收的", "下午的会改到四点", "报销单周五前交给财务", "辛苦大家了",
           "客户说下周过来看场地", "群公告更新了，大家看一下"]
EN_OLDER27 = ["Morning all", "Who's on the late shift?", "Samples are at reception", "The 3pm moved to 4",
              "Expense forms due Friday", "Thanks everyone", "Client is visiting next week", "Pinned note is updated"]
OLDER_DM27 = ["上次那版海报老板挺满意的", "哈哈那就好", "发票我已经寄出了", "周末愉快～"]
EN_OLDER_DM27 = ["The boss loved the last poster", "Ha, glad to hear", "Invoice is in the post", "Have a good weekend!"]
# what people start a voice message with before they get to it
FILLERS27 = (["嗯，那个，", "喂，", "就是，", "那个我说一下哈，"], ["Hey, um, ", "So, ", "Okay so, ", "Hiya, quick one, "])


def person27(rng, english=False):
    r = rng.random()
    if english and r < 0.75 or not english and r < 0.08:
        first = rng.choice(EN_FIRST27)
        return first + (" " + rng.choice(EN_LAST27) if rng.random() < 0.6 else "")
    if r < 0.2:  # pinyin, or an English first name with a Chinese surname
        return rng.choice(PINYIN27) if rng.random() < 0.5 else rng.choice(EN_FIRST27) + " " + rng.choice(COMMON27)
    if r < 0.27:
        return rng.choice(COMPOUND27) + rng.choice(GIVEN27)
    surname = rng.choice(COMMON27) if rng.random() < 0.5 else rng.choice(SURNAMES27)
    return surname + rng.choice(GIVEN27)


def mend27(form, deadline_text):
    """Each of this group's phrasings reads with each of its deadlines."""
    return form


WORDS27 = dict(person=person27, deliverables=(DELIVERABLES27, EN_DELIVERABLES27), asks=(ASKS27, EN_ASKS27),
               sizes=(SIZES27, EN_SIZES27), deadlines=(DEADLINES27, EN_DEADLINES27),
               size_forms=(SIZE_FORMS27, EN_SIZE_FORMS27), deadline_forms=(DEADLINE_FORMS27, EN_DEADLINE_FORMS27), mend=mend27)


def content27(rng, deliverables=None, no_size=0.12, no_deadline=0.1):
    """content() in this group's words, with a look's own deliverables where given. About one Chinese screen in six
    is mixed: the software's own labels in English, English names among the Chinese ones."""
    k = novel.content_in(rng, dict(WORDS27, deliverables=deliverables or WORDS27["deliverables"]), no_size, no_deadline)
    novel.mix_ui(rng, k, EN_FIRST27, EN_LAST27, (1, 3))
    return k


def when27(rng, k):
    return ui(rng, k, ["刚刚", "4分钟前", "10:18", "昨天 21:05"], ["now", "4m ago", "10:18 AM", "Yesterday 9:05 PM"])


def phone27(rng, scale, fonts, th=None):
    """A phone's screen in one of the chat apps' themes, with its status bar."""
    th = th or gen.theme(rng)[1]
    c = Canvas(390, 844, scale, th["bg"], fonts)
    gen.status_bar(c, th, rng)
    return c, th


def said(c, x, y, name, text, size, fg, role, maxw, gap=1.45):
    """"name: text" as a preview shows it, the name's part kept apart from the text's; returns the next line's top."""
    head = name + ": "
    lines = wrap(c, head + text, size, maxw)
    c.text(x, y, name + ":", size, fg, "sender" if role == "body" else "meta")
    rest = lines[0][len(head):].strip() if lines[0].startswith(head.strip()) else ""
    if rest:
        c.text(x + c.width(head, size), y, rest, size, fg, role)
    for line in lines[1:]:
        y += size * gap
        c.text(x, y, line, size, fg, role)
    return y + size * gap


def dim(c, y0, y1):
    """What a sheet pulled up from y1 darkens behind it: the screen between y0 and y1 under a translucent black; what
    the sheet will cover is no longer on the screen."""
    c.drawn = [t for t in c.drawn if t["box"][3] <= c.px(y1)]
    box = (0, c.px(y0), c.image.width, c.px(y1))
    part = c.image.crop(box)
    c.image.paste(Image.blend(part, Image.new("RGB", part.size, (0, 0, 0)), 0.4), box)


def field(c, x, y, label, value, size, fg, grey, role, lw):
    c.text(x, y, label, size, grey, "chrome")
    c.text(x + lw, y, value, size, fg, role)


def input_bar27(c, th, rng, k):
    label = ui(rng, k, ["发送", "按住说话"], ["Send", "Hold to talk"])
    c.rect(0, c.h - 52, c.w, 52, th["bar"])
    c.rect(46, c.h - 44, c.w - 76 - c.width(label, 13), 36, th["panel"], radius=8)
    c.text(14, c.h - 38, "⊕", 20, th["grey"], "chrome")
    c.text_right(c.w - 14, c.h - 35, label, 13, th["text"], "chrome")


def older27(rng, k, names, direct=False):
    """Earlier messages of a group (or of two people), one each of names, that fill the screen above the newest."""
    lines = pick(rng, k, [OLDER_DM27], [EN_OLDER_DM27]) if direct else pick(rng, k, [OLDER27], [EN_OLDER27])
    return [dict(name=n, text=t, role="meta", own=False, quote=None, secs=0) for n, t in zip(names, rng.sample(lines, len(names)))]


# ---------------------------------------------------------------- looks

def wallpaper27(c, rng):
    """A lock screen's wallpaper: a soft gradient of two dusk colours."""
    top, bottom = rng.choice([((38, 52, 98), (186, 110, 120)), ((24, 70, 72), (210, 180, 120)), ((60, 40, 90), (30, 24, 40)),
                              ((120, 150, 190), (40, 50, 70))])
    for y in range(0, c.h, 4):
        c.rect(0, y, c.w, 4, mix(top, bottom, y / c.h))
    return top, bottom


def notice(c, x, y, w, app, stamp, title, body, full, role, speaker=None, behind=0):
    """A lock screen's notification card: the app and its time, a bold title, the text (cut to a line unless full; a
    group's as "speaker: text"); behind counts the folded cards of the same app peeking out under it. Returns the
    bottom."""
    dark, grey, card = (22, 22, 26), (96, 96, 104), (236, 236, 240)
    lines = wrap(c, body, 14, w - 28) if full else [fit(c, body, 14, w - 28)]
    h = 66 + 20 * len(lines)
    for i in range(behind, 0, -1):
        c.rect(x + 8 * i, y + h - 8 + 8 * i, w - 16 * i, 14, mix(card, (120, 120, 130), 0.25 * i), radius=12)
    c.rect(x, y, w, h, card, radius=16)
    c.rect(x + 14, y + 12, 20, 20, gen.AVATARS[sum(map(ord, app)) % len(gen.AVATARS)], radius=5)
    c.text(x + 42, y + 14, app, 11, grey, "chrome")
    c.text_right(x + w - 14, y + 14, stamp, 11, grey, "time")
    if speaker and full:
        c.text(x + 14, y + 38, title, 14, dark, "meta", bold=True)
        said(c, x + 14, y + 58, speaker, body[len(speaker) + 2:], 14, dark, role, w - 28, 1.43)
    else:
        c.text(x + 14, y + 38, title, 14, dark, "sender" if role == "body" else "meta", bold=True)
        lines_at(c, x + 14, y + 58, "\n".join(lines), 14, dark, role, w - 28, 1.43)
    return y + h + 8 + 8 * behind


def ba_lock_grouped(rng, scale, fonts):
    """A phone's lock screen with notifications stacked by app: the work chat's stack opened (a "Show less" over it),
    each message a card, the asker's in full (a direct message under the asker's name, or a group's as "name:
    text"), other colleagues' cut to a line; mail and calendar stacks folded behind their newest card."""
    k = content27(rng)
    c = Canvas(390, 844, scale, (0, 0, 0), fonts)
    wallpaper27(c, rng)
    white = (255, 255, 255)
    d = k["decoys"]
    c.text(20, 14, ui(rng, k, ["中国电信 5G", "4G"], ["5G", "LTE"]), 13, white, "chrome")
    c.text_right(c.w - 16, 14, "%d%%" % rng.randrange(15, 99), 13, white, "chrome")
    date = ui(rng, k, ["12月17日 星期四", "12月17日 周四"], ["Thursday 17 December"])
    c.text((c.w - c.width(date, 16)) / 2, 62, date, 16, white, "chrome")
    clock = rng.choice(["7:58", "10:24", "12:06"])
    c.text((c.w - c.width(clock, 70)) / 2, 84, clock, 70, white, "chrome")
    chat = ui(rng, k, ["易协同", "工作台"], ["Crewline", "Deskmate"])
    group = pick(rng, k, ["新店开业筹备", "华南市场部", "品牌物料对接"], ["Store launch crew", "Marketing South", "Brand requests"])
    request = request_text2(rng, k, joined=True)
    in_group = rng.random() < 0.5
    mine = (group, "%s: %s" % (k["asker"], request)) if in_group else (k["asker"], request)
    others = [(d[0], pick(rng, k, CHATTER27, EN_CHATTER27)),
              (group, "%s: %s" % (d[2], pick(rng, k, ["@所有人 明早九点开会", "图我发群文件了"], ["@all stand-up at 9 tomorrow",
                                                                                 "Photos are in the shared folder"])))]
    stack = others[:1] + [mine] + others[1:] if rng.random() < 0.5 else [mine] + others
    y = 200
    c.text(22, y, chat, 18, white, "chrome", bold=True)
    c.text_right(c.w - 22, y + 2, ui(rng, k, ["收起   ×"], ["Show less   ×"]), 13, white, "chrome")
    y += 34
    stamps = ui(rng, k, [["刚刚", "3分钟前", "9分钟前"]], [["now", "3m ago", "9m ago"]])
    for (title, body), stamp in zip(stack, stamps):
        full = (title, body) == mine
        y = notice(c, 12, y, c.w - 24, chat, stamp, title, body, full, "body" if full else "meta",
                   k["asker"] if full and in_group else None)
    folded = [(ui(rng, k, ["邮件"], ["Mail"]), d[4], pick(rng, k, ["报价单已更新，请查收附件", "周报已提交"],
                                                          ["Updated quote attached", "Weekly report is in"])),
              (ui(rng, k, ["日历"], ["Calendar"]), ui(rng, k, ["11:00 供应商沟通"], ["11:00 Supplier call"]),
               ui(rng, k, ["与 {n} 等 4 人"], ["with {n} and 3 others"]).format(n=d[5]))]
    for app, title, body in folded:
        if y + 100 > c.h - 120:
            break
        y = notice(c, 12, y, c.w - 24, app, when27(rng, k), title, body, False, "meta", behind=rng.randrange(1, 3))
    for cx in (40, c.w - 90):
        c.circle(cx, c.h - 104, 50, (70, 70, 80))
    c.rect(c.w / 2 - 67, c.h - 14, 134, 5, white, radius=3)
    return c, k["truth"]


def settle(items, top, bottom, height):
    """The messages that fit between top and bottom, the newest resting on bottom: older ones scroll away above, the
    asker's request never. Returns them and the first one's top."""
    items = list(items)
    while sum(map(height, items)) > bottom - top:
        items.pop(next(i for i, item in enumerate(items) if item["role"] != "body"))
    return items, bottom - sum(map(height, items))


def quoted(c, th, x, y, item, inside, right=None):
    """A message answering another: the answered one quoted in a tinted box inside the bubble over the text, or in a
    grey strip under the bubble as "name: text". Returns the bottom."""
    name, said_text = item["quote"]
    bg = th["own"] if item["own"] else th["other"]
    if not inside:
        bottom = bubble(c, x, y, item["text"], 14, 250, th["text"], bg, item["role"], right=right)
        q = fit(c, "%s: %s" % (name, said_text.replace("\n", " ")), 12, 232)
        qx = x if right is None else right - c.width(q, 12) - 16
        c.rect(qx, bottom + 6, c.width(q, 12) + 16, 26, mix(th["bg"], th["text"], 0.08), radius=4)
        c.text(qx + 8, bottom + 11, q, 12, th["grey"], "quote")
        return bottom + 32
    lines = wrap(c, item["text"], 14, 250)
    q = fit(c, said_text.replace("\n", " "), 12, 236)
    w = max([c.width(l, 14) for l in lines] + [c.width(q, 12) + 14, c.width(name, 12, True) + 14]) + 20
    h = 48 + len(lines) * 14 * 1.45 + 20 - 14 * 0.45
    x = x if right is None else right - w
    c.rect(x, y, w, h, bg, radius=8)
    c.rect(x + 10, y + 10, w - 20, 40, mix(bg, th["text"], 0.07), radius=4)
    c.rect(x + 10, y + 10, 3, 40, th["accent"])
    c.text(x + 20, y + 13, name, 12, th["accent"], "meta", bold=True)
    c.text(x + 20, y + 31, q, 12, th["grey"], "quote")
    lines_at(c, x + 10, y + 58, "\n".join(lines), 14, th["text"], item["role"], 250, 1.45)
    return y + h


def ba_swipe_reply(rng, scale, fonts):
    """A group chat on a phone where messages answer earlier ones: the asker's request answers a colleague's message,
    quoted with that colleague's name (inside the bubble, or in a grey strip under it as some apps draw it); my own
    reply on the right quotes the asker back."""
    k = content27(rng)
    c, th = phone27(rng, scale, fonts)
    d = k["decoys"]
    inside = rng.random() < 0.5
    group = pick(rng, k, ["门店运营群(%d)", "春季上新项目组(%d)", "市场部大群(%d)"], ["Store ops (%d)", "Spring launch (%d)"])
    gen.title_bar(c, th, rng, 28, group % rng.randrange(6, 180))
    said_before = pick(rng, k, ["新店下周三试营业，物料清单我整理好了", "周末快闪的场地定了，在城西广场一楼中庭"],
                       ["Soft opening is next Wednesday, I've done the materials list",
                        "Pop-up venue is confirmed, ground floor atrium"])
    request = request_text2(rng, k, joined=rng.random() < 0.6)
    ack = pick(rng, k, ACKS27, EN_ACKS27)
    msgs = older27(rng, k, [d[3], d[1], d[5], d[3]])
    msgs += [dict(name=d[2], text=pick(rng, k, CHATTER27, EN_CHATTER27), role="meta", own=False, quote=None),
             dict(name=d[5], text=pick(rng, k, ["收到", "好的～"], ["Noted", "Thanks!"]), role="meta", own=False, quote=None),
             dict(name=d[0], text=said_before, role="meta", own=False, quote=None),
             dict(name=k["asker"], text=request, role="body", own=False, quote=(d[0], said_before)),
             dict(name="", text=ack, role="meta", own=True, quote=(k["asker"], request))]
    if rng.random() < 0.5:
        msgs.append(dict(name=d[1], text=pick(rng, k, ["@{n} 素材在我这，私你", "+1"], ["@{n} I have the photos, DMing you"])
                         .format(n=d[4]), role="meta", own=False, quote=None))

    def height(m):
        lines = len(wrap(c, m["text"], 14, 250)) * 14 * 1.45 + 20 - 14 * 0.45
        if m["quote"]:
            lines += 48 if inside else 32
        return lines + (0 if m["own"] else 18) + 14

    msgs, y = settle(msgs, 84, c.h - 60, height)
    for m in msgs:
        if m["own"]:
            face(c, c.w - 50, y, 38, d[4])
            right = c.w - 58
        else:
            face(c, 12, y, 38, m["name"])
            c.text(60, y, m["name"], 11, th["grey"], "sender" if m["role"] == "body" else "meta")
            y += 18
            right = None
        if m["quote"]:
            y = quoted(c, th, 60, y, m, inside, right) + 14
        else:
            y = bubble(c, 60, y, m["text"], 14, 250, th["text"], th["other"], m["role"], right=right) + 14
    input_bar27(c, th, rng, k)
    return c, k["truth"]


def mail_details(c, rng, k, x, y, w, fg, grey, me):
    """A phone mail's header opened: from, to, cc and date rows with addresses under the names. Returns the bottom."""
    d = k["decoys"]
    host = rng.choice(["qinglan.cn", "harbourline.co", "mu-studio.com"])
    box = "%s%d@%s" % (rng.choice(["mkt", "ops", "brand", "events"]), rng.randrange(10, 99), host)
    rows = [(ui(rng, k, ["发件人"], ["From"]), k["asker"], box, "sender"),
            (ui(rng, k, ["收件人"], ["To"]), me, "design@" + host, "meta"),
            (ui(rng, k, ["抄送"], ["Cc"]), "%s, %s" % (d[1], d[2]), "", "meta"),
            (ui(rng, k, ["时间"], ["Date"]), ui(rng, k, ["2026年12月16日 17:42"], ["16 Dec 2026 at 17:42"]), "", "time")]
    for label, value, addr, role in rows:
        c.text(x, y, label, 12, grey, "chrome")
        c.text(x + 58, y, fit(c, value, 13, w - 58), 13, fg, role)
        y += 20
        if addr:
            c.text(x + 58, y, addr, 11, grey, "meta")
            y += 18
        y += 6
    return y


def ba_pocket_mail(rng, scale, fonts):
    """A phone mail client's reading view: the subject, the sender's row with "to me and 2 others", the details
    opened under it (or folded), the greeting to me, the request, a signature, and the colleague's earlier mail
    quoted below; the toolbar at the foot."""
    k = content27(rng)
    dark = rng.random() < 0.35
    bg, fg, grey = ((0, 0, 0), (236, 236, 240), (142, 142, 150)) if dark else ((255, 255, 255), (24, 24, 28), (128, 128, 136))
    accent = rng.choice([(10, 122, 255), (0, 150, 136), (220, 80, 50)])
    c, _ = phone27(rng, scale, fonts, dict(gen.THEMES["light"], bg=bg, bar=bg, text=fg))
    d = k["decoys"]
    me = d[4]
    c.text(14, 40, ui(rng, k, ["< 收件箱"], ["< Inbox"]), 16, accent, "chrome")
    c.text_right(c.w - 16, 40, "∧   ∨", 16, accent, "chrome")
    subject = pick(rng, k, ["【设计需求】{d}", "麻烦帮忙：{d}", "关于{d}"], ["Design request: {d}", "Quick ask - {d}"])
    y = lines_at(c, 18, 80, subject.format(d=k["deliverable"]), 20, fg, "meta", c.w - 36, 1.4, bold=True) + 10
    dot(c, 18, y, 40, rng, k["asker"])
    c.text(68, y, fit(c, k["asker"], 15, 200), 15, fg, "sender", bold=True)
    c.text_right(c.w - 18, y + 2, ui(rng, k, ["昨天"], ["Yesterday"]), 12, grey, "time")
    to_line = ui(rng, k, ["发给 我 和另外 2 人"], ["to me and 2 others"])
    c.text(68, y + 22, to_line, 12, grey, "meta")
    y += 54
    if rng.random() < 0.6:
        c.rect(18, y, c.w - 36, 1, mix(bg, fg, 0.12))
        y = mail_details(c, rng, k, 18, y + 10, c.w - 36, fg, grey, me) + 4
    c.rect(18, y, c.w - 36, 1, mix(bg, fg, 0.12))
    greet = pick(rng, k, ["{n}，你好：", "Hi {n}，"], ["Hi {n},", "Morning {n},"]).format(n=me.split()[0])
    y = lines_at(c, 18, y + 16, greet, 15, fg, "meta", c.w - 36) + 6
    y = lines_at(c, 18, y, request_text2(rng, k, joined=rng.random() < 0.4), 15, fg, "body", c.w - 36, 1.6) + 10
    more = pick(rng, k, ["文案和logo我让{n}发你。", "有问题随时电话我。"], ["{n} will send the copy and logo.", "Call me with any questions."])
    y = lines_at(c, 18, y, more.format(n=d[3]), 15, fg, "meta", c.w - 36, 1.6) + 8
    y = lines_at(c, 18, y, pick(rng, k, ["谢谢！", "辛苦了"], ["Thanks!", "Many thanks,"]), 15, fg, "meta", c.w - 36)
    c.text(18, y + 4, k["asker"], 14, fg, "meta")
    c.text(18, y + 26, pick(rng, k, ["品牌市场部 | 分机 %d", "区域运营 · %d"], ["Brand Marketing | ext. %d"]) % rng.randrange(1000, 9999),
           12, grey, "meta")
    y += 64
    if y + 90 < c.h - 70:
        head = ui(rng, k, ["—— 原始邮件 ——\n发件人：{n}"], ["On 15 Dec, {n} wrote:"]).format(n=d[0])
        c.rect(18, y, 3, 70, mix(bg, grey, 0.6))
        y = lines_at(c, 30, y, head, 12, grey, "quote", c.w - 60, 1.45)
        lines_at(c, 30, y + 2, pick(rng, k, ["年底活动排期已定，相关物料需求请各区直接对接设计组。"],
                                    ["Year-end dates are set; regions, please send asset requests straight to design."]),
                 12, grey, "quote", c.w - 60, 1.45)
    c.rect(0, c.h - 60, c.w, 60, mix(bg, fg, 0.04))
    for i, tool in enumerate(ui(rng, k, [["删除", "归档", "回复", "全部回复", "转发"]], [["Delete", "Archive", "Reply", "Reply all",
                                                                               "Forward"]])):
        c.text(14 + i * 76, c.h - 40, tool, 12, accent, "chrome")
    return c, k["truth"]


def task_list(c, rng, k, th, d, bottom):
    """The task list under the sheet, as far down as it shows: today's tasks with who does each and their dates."""
    c.text(18, 44, ui(rng, k, ["我的任务"], ["My tasks"]), 24, th["text"], "chrome", bold=True)
    c.text_right(c.w - 18, 50, ui(rng, k, ["筛选"], ["Filter"]), 14, th["accent"], "chrome")
    titles = pick(rng, k, [["整理样品寄回清单", "核对门店照片", "周报", "供应商报价比对", "年会串词初稿"]],
                  [["Return samples list", "Check store photos", "Weekly report", "Compare supplier quotes", "Party run sheet"]])
    for i, title in enumerate(titles):
        y = 96 + i * 52
        if y + 40 > bottom:
            break
        c.rect(18, y + 3, 18, 18, None, outline=th["grey"])
        c.text(48, y, title, 15, th["text"], "meta")
        c.text(48, y + 22, "%s · %s" % (d[(i + 1) % 6], ui(rng, k, ["12月%d日"], ["%d Dec"]) % rng.randrange(17, 31)), 11,
               th["grey"], "meta")


def ba_task_sheet(rng, scale, fonts):
    """A task app on a phone with one task's sheet pulled up over the list: the task's list and title, rows of who
    created it, who does it and who follows it, the description holding the request, its subtasks with their
    people, and the activity with the assignee's comment; the comment box at the foot."""
    k = content27(rng)
    c, th = phone27(rng, scale, fonts)
    d = k["decoys"]
    fg, grey = th["text"], th["grey"]
    top = rng.choice([250, 290])
    task_list(c, rng, k, th, d, top)
    dim(c, 28, top)
    c.rect(0, top, c.w, c.h - top + 20, th["panel"], radius=16)
    c.rect(c.w / 2 - 20, top + 8, 40, 5, grey, radius=3)
    y = top + 26
    chip(c, 18, y, ui(rng, k, ["市场部 · 设计需求"], ["Marketing · Design asks"]), 11, fg, mix(th["panel"], th["accent"], 0.2), "chrome")
    title = pick(rng, k, ["设计：{d}", "{d}"], ["Design: {d}", "{d}"]).format(d=k["deliverable"])
    y = lines_at(c, 18, y + 32, title, 19, fg, "meta", c.w - 36, 1.4, bold=True) + 8
    rows = [(ui(rng, k, ["创建人"], ["Created by"]), k["asker"], "sender"), (ui(rng, k, ["执行人"], ["Assignee"]), d[0], "meta"),
            (ui(rng, k, ["关注人"], ["Followers"]), "%s, %s" % (d[1], d[5]), "meta"),
            (ui(rng, k, ["优先级"], ["Priority"]), ui(rng, k, ["高", "中"], ["High", "Medium"]), "chrome")]
    for label, value, role in rows:
        field(c, 18, y, label, fit(c, value, 13, c.w - 130), 13, fg, grey, role, 96)
        y += 26
    c.text(18, y + 6, ui(rng, k, ["描述"], ["Description"]), 13, grey, "chrome")
    y = lines_at(c, 18, y + 30, request_text2(rng, k, joined=rng.random() < 0.5), 14, fg, "body", c.w - 36, 1.55) + 10
    subs = [(pick(rng, k, ["敲定文字"], ["Lock the wording"]), d[1]), (pick(rng, k, ["出初稿"], ["Rough layout"]), d[0]),
            (pick(rng, k, ["打样"], ["Print proof"]), d[2])]
    c.text(18, y, ui(rng, k, ["子任务 0/3"], ["Subtasks 0/3"]), 13, grey, "chrome")
    y += 24
    for sub, who in subs:
        if y + 24 > c.h - 110:
            break
        c.rect(18, y + 2, 14, 14, None, outline=grey)
        c.text(42, y, "%s · %s" % (sub, who), 13, fg, "meta")
        y += 24
    events = [(ui(rng, k, ["{n} 创建了任务 · 昨天 18:20"], ["{n} created this task · Yesterday 6:20 PM"]).format(n=k["asker"]), "meta"),
              ("%s: %s" % (d[0], pick(rng, k, ACKS27, EN_ACKS27)), "meta")]
    for text, role in events:
        if y + 30 > c.h - 60:
            break
        c.text(18, y + 8, fit(c, text, 12, c.w - 36), 12, grey, role)
        y += 24
    c.rect(0, c.h - 56, c.w, 56, th["bar"])
    c.rect(14, c.h - 46, c.w - 28, 36, th["bg"], radius=18)
    c.text(30, c.h - 37, ui(rng, k, ["添加评论…"], ["Add a comment…"]), 13, grey, "chrome")
    return c, k["truth"]


def doc_page(c, rng, k, x, y, w, fg, grey, mark):
    """The shared document's page: its heading, who owns it, and paragraphs of the plan, one passage highlighted where
    the comment sits. Returns the highlighted passage."""
    d = k["decoys"]
    c.text(x, y, pick(rng, k, ["春节档营销方案 v2", "门店焕新三步走"], ["Spring campaign plan v2", "Store refresh plan"]), 21, fg, "meta",
           bold=True)
    c.text(x, y + 34, ui(rng, k, ["所有者 {n} · 2小时前编辑"], ["Owner {n} · edited 2h ago"]).format(n=d[0]), 11, grey, "meta")
    paras = pick(rng, k, [["一、目标：节前两周拉动到店客流，会员复购提升一成。", "二、节奏：12月下旬预热，元旦后正式上线。",
                           "三、物料：线下门店与线上渠道同步更换主视觉。"]],
                 [["Goal: lift store visits in the two weeks before the holiday.", "Timing: teasers late December, launch after New Year.",
                   "Materials: stores and online channels switch to the new look together."]])
    y += 64
    for i, p in enumerate(paras):
        lines = wrap(c, p, 14, w)
        if i == 2:
            for j, line in enumerate(lines):
                c.rect(x - 2, y + j * 23 - 2, c.width(line, 14) + 4, 21, mark)
        y = lines_at(c, x, y, p, 14, fg, "meta", w, 1.65) + 10
    return paras[2]


def ba_doc_comment(rng, scale, fonts):
    """A shared document read on a phone: a strip saying who shared it with me, the page with one passage
    highlighted, and the comment sheet up over the lower half: the asker's comment (the passage quoted over it,
    @-mentioning me) with the request, and replies under it."""
    k = content27(rng)
    dark = rng.random() < 0.3
    bg, panel, fg, grey = ((22, 22, 24), (38, 38, 42), (232, 232, 236), (140, 140, 148)) if dark else \
        ((255, 255, 255), (248, 248, 250), (28, 28, 32), (120, 120, 128))
    accent = rng.choice([(30, 110, 240), (16, 150, 100), (200, 90, 20)])
    c, _ = phone27(rng, scale, fonts, dict(gen.THEMES["light"], bg=bg, bar=bg, text=fg))
    d = k["decoys"]
    me = d[4]
    c.text(14, 38, "<", 20, fg, "chrome")
    c.text_right(c.w - 14, 40, ui(rng, k, ["分享   ···"], ["Share   ···"]), 14, fg, "chrome")
    sharer = k["asker"] if rng.random() < 0.5 else d[0]
    c.rect(12, 76, c.w - 24, 34, mix(bg, accent, 0.12), radius=8)
    c.text(24, 85, fit(c, ui(rng, k, ["{n} 与你共享了此文档 · 可评论"], ["{n} shared this with you · can comment"]).format(n=sharer), 12,
                       c.w - 48), 12, fg, "meta")
    passage = doc_page(c, rng, k, 20, 128, c.w - 40, fg, grey, mix(bg, (255, 214, 10), 0.45 if dark else 0.55))
    top = rng.choice([430, 460])
    dim(c, 28, top)
    c.rect(0, top, c.w, c.h - top + 20, panel, radius=16)
    c.text(18, top + 16, ui(rng, k, ["评论 %d"], ["Comments %d"]) % rng.randrange(2, 6), 15, fg, "chrome", bold=True)
    c.text_right(c.w - 18, top + 16, "×", 16, grey, "chrome")
    y = top + 52
    dot(c, 18, y, 30, rng, k["asker"])
    c.text(58, y, k["asker"], 13, fg, "sender", bold=True)
    c.text(64 + c.width(k["asker"], 13, True), y + 1, when27(rng, k), 11, grey, "time")
    c.rect(58, y + 26, 3, 18, mix(bg, (255, 214, 10), 0.6))
    c.text(68, y + 26, fit(c, passage, 12, c.w - 90), 12, grey, "quote")
    text = "@%s %s" % (me, request_text2(rng, k, joined=rng.random() < 0.6))
    y = lines_at(c, 58, y + 54, text, 14, fg, "body", c.w - 76, 1.55) + 14
    replies = [(me, pick(rng, k, ACKS27, EN_ACKS27)), (d[2], pick(rng, k, ["文案我今晚更新到文档里", "+1，门店那边也要"],
                                                                    ["I'll drop the copy in tonight", "+1, stores need it too"]))]
    for name, reply in replies[:rng.randrange(1, 3)]:
        if y + 60 > c.h - 60:
            break
        dot(c, 58, y, 24, rng, name)
        c.text(90, y + 2, name, 12, fg, "meta", bold=True)
        y = lines_at(c, 90, y + 24, reply, 13, fg, "meta", c.w - 108, 1.5) + 12
    c.rect(0, c.h - 54, c.w, 54, panel)
    c.rect(14, c.h - 46, c.w - 28, 36, bg, radius=18)
    c.text(30, c.h - 37, ui(rng, k, ["回复…"], ["Reply…"]), 13, grey, "chrome")
    return c, k["truth"]


def voice(c, th, rng, k, x, y, secs, text, role, right=None):
    """A voice message: the bar with its play mark, a wave and its length; when turned into text, the text under a rule
    inside the same bubble with the app's small note. Returns the bottom."""
    own = right is not None
    bg = th["own"] if own else th["other"]
    lines = wrap(c, text, 14, 236) if text else []
    w = min(max([96 + secs * 3] + [c.width(l, 14) + 20 for l in lines]), 262)
    h = 40 + (len(lines) * 14 * 1.5 + 34 if text else 0)
    x = x if not own else right - w
    c.rect(x, y, w, h, bg, radius=8)
    c.text(x + 10, y + 11, "▶", 13, th["text"], "chrome")
    for i in range(int(min(w - 80, secs * 3 + 20) // 6)):
        bar = 4 + (i * 7 % 5) * 3
        c.rect(x + 30 + i * 6, y + 20 - bar / 2, 3, bar, th["grey"])
    c.text_right(x + w - 10, y + 12, "%d\"" % secs, 12, th["grey"], "chrome")
    if text:
        c.rect(x + 10, y + 40, w - 20, 1, mix(bg, th["text"], 0.15))
        lines_at(c, x + 10, y + 50, "\n".join(lines), 14, th["text"], role, 236, 1.5)
        c.text(x + 10, y + h - 22, ui(rng, k, ["语音转文字"], ["Transcribed"]), 10, th["grey"], "chrome")
    return y + h


def ba_voice_convert(rng, scale, fonts):
    """A chat of voice messages turned into text: a direct chat with the asker (the asker's name is the chat's title,
    a company line under it) or a group (names over the messages); the asker's voice message carries the request in
    its transcript, said as people talk; my replies on the right."""
    k = content27(rng)
    c, th = phone27(rng, scale, fonts)
    d = k["decoys"]
    group = rng.random() < 0.5
    if group:
        title = pick(rng, k, ["活动执行小组(%d)", "华北区门店群(%d)"], ["Events crew (%d)", "North stores (%d)"]) % rng.randrange(5, 40)
        gen.title_bar(c, th, rng, 28, title)
    else:
        gen.title_bar(c, th, rng, 28, k["asker"], role="sender")
        c.rect(0, 72, c.w, 18, th["bar"])
        line = pick(rng, k, ["澄川文旅 · 市场部", "禾丰连锁 · 运营中心"], ["Riverbend Hotels · Marketing"])
        c.text((c.w - c.width(line, 10)) / 2, 72, line, 10, th["grey"], "meta")
    filler = pick(rng, k, *FILLERS27)
    request = request_text2(rng, k, joined=True)
    said_text = filler + (request[0].lower() + request[1:] if k["english"] else request)
    msgs = older27(rng, k, [d[2], d[5], d[0]]) if group else older27(rng, k, [k["asker"], "", k["asker"], ""], True)
    for m in msgs:
        m["own"] = not m["name"]
    msgs += [dict(name="", text=pick(rng, k, ["在吗？", "方便语音吗"], ["You around?", "Got a sec?"]), own=True, secs=0, role="meta"),
            dict(name=k["asker"], text="", own=False, secs=rng.randrange(3, 9), role="meta"),
            dict(name=k["asker"], text=said_text, own=False, secs=rng.randrange(18, 50), role="body"),
            dict(name="", text=pick(rng, k, ACKS27, EN_ACKS27), own=True, secs=0, role="meta")]
    if group:
        msgs.insert(1, dict(name=d[1], text=pick(rng, k, CHATTER27, EN_CHATTER27), own=False, secs=rng.randrange(4, 12),
                            role="meta"))
        msgs.append(dict(name=d[3], text="", own=False, secs=rng.randrange(2, 8), role="meta"))

    def height(m):
        names = 18 if group and not m["own"] else 0
        if m["secs"]:
            return names + 40 + (len(wrap(c, m["text"], 14, 236)) * 21 + 34 if m["text"] else 0) + 16
        return names + len(wrap(c, m["text"], 14, 250)) * 14 * 1.45 + 20 - 14 * 0.45 + 16

    msgs, y = settle(msgs, 96, c.h - 60, height)
    for m in msgs:
        right = c.w - 58 if m["own"] else None
        face(c, c.w - 50 if m["own"] else 12, y, 38, d[4] if m["own"] else m["name"])
        if group and not m["own"]:
            c.text(60, y, m["name"], 11, th["grey"], "sender" if m["role"] == "body" else "meta")
            y += 18
        if m["secs"]:
            y = voice(c, th, rng, k, 60, y, m["secs"], m["text"], m["role"], right) + 16
        else:
            y = bubble(c, 60, y, m["text"], 14, 250, th["text"], th["own"] if m["own"] else th["other"], m["role"], right=right) + 16
    input_bar27(c, th, rng, k)
    return c, k["truth"]


def approval_rows(rng, k, split):
    """The approval form's rows: who applied (not every form repeats it), the department, and the request, whole in
    one box or split into its ask, size and date where the form asks for them apart."""
    rows = [(ui(rng, k, ["申请人"], ["Applicant"]), k["asker"], "sender")] if rng.random() < 0.6 else []
    rows.append((ui(rng, k, ["所在部门"], ["Department"]), pick(rng, k, ["品牌市场部", "零售运营部", "人事行政中心"],
                                                                ["Brand Marketing", "Retail Ops", "Talent & Culture"]), "meta"))
    if not split:
        return rows + [(ui(rng, k, ["需求说明"], ["Details"]), request_text2(rng, k, joined=rng.random() < 0.5), "body")]
    rows.append((ui(rng, k, ["需求说明"], ["Details"]), k["ask"], "body"))
    if k["size_text"]:
        rows.append((ui(rng, k, ["尺寸"], ["Size"]), k["size_text"], "body"))
    if k["deadline_text"]:
        rows.append((ui(rng, k, ["期望完成"], ["Needed by"]), due(k), "body"))
    return rows


def ba_mobile_approval(rng, scale, fonts):
    """A work app's approval page on a phone: the request's title with its applicant's name in it ("X 提交的设计需求"),
    its status and number, the form's rows, the flow of approvers (the department head has agreed with a remark, the
    design lead is deciding, people copied), and the buttons at the foot."""
    k = content27(rng, APPROVAL27, no_size=0.2)
    th = dict(gen.THEMES["blue"], bg=(242, 243, 246))
    c, _ = phone27(rng, scale, fonts, th)
    fg, grey, accent = th["text"], th["grey"], rng.choice([(51, 112, 255), (255, 120, 0), (0, 160, 120)])
    d = k["decoys"]
    c.text(14, 38, "<", 20, fg, "chrome")
    head = ui(rng, k, ["审批详情"], ["Approval"])
    c.text((c.w - c.width(head, 17, True)) / 2, 40, head, 17, fg, "chrome", bold=True)
    title = ui(rng, k, ["{n}提交的设计需求"], ["Design request from {n}"]).format(n=k["asker"])
    lines = wrap(c, title, 16, c.w - 110)
    c.rect(12, 80, c.w - 24, 64 + 22 * len(lines), (255, 255, 255), radius=10)
    dot(c, 26, 96, 42, rng, k["asker"])
    y = lines_at(c, 80, 96, "\n".join(lines), 16, fg, "sender", c.w - 110, 1.4, bold=True) + 6
    x = chip(c, 80, y, ui(rng, k, ["审批中"], ["Pending"]), 11, (255, 255, 255), accent, "chrome")
    c.text(x + 6, y + 4, "No. 20261216%04d" % rng.randrange(10 ** 4), 11, grey, "meta")
    top = y = 80 + 64 + 22 * len(lines) + 12
    rows = approval_rows(rng, k, rng.random() < 0.5)
    h = sum(12 + 22 * len(wrap(c, v, 14, c.w - 140)) for _, v, _ in rows) + 16
    c.rect(12, y, c.w - 24, h, (255, 255, 255), radius=10)
    y += 14
    for label, value, role in rows:
        c.text(26, y, label, 13, grey, "chrome")
        y = lines_at(c, 112, y, value, 14, fg, role, c.w - 140, 1.57) + 12
    y = top + h + 12
    steps = [(ui(rng, k, ["发起申请"], ["Submitted"]), k["asker"], ui(rng, k, ["12-16 09:12"], ["16 Dec 9:12"]), ""),
             (ui(rng, k, ["部门负责人"], ["Department head"]), d[0], ui(rng, k, ["已同意"], ["Approved"]),
              pick(rng, k, ["同意，尽快安排", "预算内，同意"], ["Fine by me", "Within budget, approved"])),
             (ui(rng, k, ["设计组负责人"], ["Design lead"]), d[1], ui(rng, k, ["审批中"], ["Deciding"]), ""),
             (ui(rng, k, ["抄送人"], ["Copied"]), "%s, %s" % (d[2], d[3]), "", "")]
    c.rect(12, y, c.w - 24, c.h - 76 - y, (255, 255, 255), radius=10)
    y += 14
    for i, (step, who, state, remark) in enumerate(steps):
        if y + 50 > c.h - 80:
            break
        c.circle(24, y + 2, 14, accent if i < 2 else (200, 204, 212))
        c.text(48, y, step, 13, grey, "chrome")
        c.text(48, y + 20, who, 14, fg, "meta")
        c.text_right(c.w - 26, y + 20, state, 12, accent if i == 2 else grey, "time" if i == 0 else "chrome")
        if remark:
            c.text(48, y + 42, "“%s”" % remark, 12, grey, "meta")
            y += 20
        y += 52
    c.rect(0, c.h - 64, c.w, 64, (255, 255, 255))
    for i, b in enumerate(ui(rng, k, [["评论", "转交", "拒绝", "同意"]], [["Comment", "Forward", "Reject", "Approve"]])):
        colour = accent if i == 3 else (255, 255, 255)
        c.rect(12 + i * 94, c.h - 54, 86, 40, colour, radius=8, outline=None if i == 3 else (210, 212, 220))
        c.text(12 + i * 94 + (86 - c.width(b, 13)) / 2, c.h - 44, b, 13, (255, 255, 255) if i == 3 else fg, "chrome")
    return c, k["truth"]


def notes_pane(c, rng, k, x, w, fg, grey, accent):
    """The split's notes app: a meeting's note with who attended and the actions each took away."""
    d = k["decoys"]
    c.text(x + 20, 44, ui(rng, k, ["< 全部笔记"], ["< All notes"]), 14, accent, "chrome")
    c.text_right(x + w - 20, 44, ui(rng, k, ["完成"], ["Done"]), 14, accent, "chrome", bold=True)
    c.text(x + 24, 86, pick(rng, k, ["周三例会 12/16", "年货节复盘会"], ["Wednesday sync 16/12", "Holiday fair wash-up"]), 22, fg, "meta",
           bold=True)
    c.text(x + 24, 122, ui(rng, k, ["2026年12月16日 15:40"], ["16 December 2026 at 15:40"]), 12, grey, "time")
    y = lines_at(c, x + 24, 156, ui(rng, k, ["参会：{a}、{b}、{c}、我"], ["Present: {a}, {b}, {c}, me"]).format(a=d[0], b=d[2], c=d[5]), 14,
                 fg, "meta", w - 48, 1.6) + 14
    c.text(x + 24, y, ui(rng, k, ["待办"], ["Actions"]), 16, fg, "chrome", bold=True)
    y += 34
    todo = [pick(rng, k, ["{n}：确认场地和搭建时间"], ["{n}: confirm venue and build times"]).format(n=d[3]),
            pick(rng, k, ["{n}：更新预算表"], ["{n}: update the budget sheet"]).format(n=d[2]),
            pick(rng, k, ["设计需求统一在群里提"], ["Design asks go through the chat"]),
            pick(rng, k, ["{n}：周五前给到嘉宾名单"], ["{n}: guest list before Friday"]).format(n=d[0])]
    for i, t in enumerate(todo):
        c.rect(x + 24, y + 2, 16, 16, accent if i == 1 else None, radius=8, outline=accent)
        y = lines_at(c, x + 52, y, t, 14, grey if i == 1 else fg, "meta", w - 80, 1.5) + 12


def chat_pane(c, rng, k, x, w, th):
    """The split's chat app: a team channel's messages, names over them, the asker's request among them."""
    d = k["decoys"]
    fg, grey = th["text"], th["grey"]
    c.rect(x, 30, w, 58, th["bar"])
    c.text(x + 20, 40, pick(rng, k, ["# 物料需求", "# 华东活动组"], ["# asset-requests", "# events-east"]), 16, fg, "chrome", bold=True)
    c.text(x + 20, 64, ui(rng, k, ["%d 位成员"], ["%d members"]) % rng.randrange(6, 80), 11, grey, "chrome")
    posts = [(d[0], pick(rng, k, CHATTER27, EN_CHATTER27), "meta"),
             (d[1], pick(rng, k, ["上次展会的照片传网盘了", "报价今天能出来吗"], ["Expo photos are on the drive", "Any news on the quote?"]), "meta"),
             (k["asker"], request_text2(rng, k, joined=rng.random() < 0.5), "body"),
             (d[4], "@%s %s" % (k["asker"], pick(rng, k, ACKS27, EN_ACKS27)), "meta")]
    earlier = [(m["name"], m["text"], "meta") for m in older27(rng, k, [d[2], d[5], d[3]])]
    stamps = ui(rng, k, [["17:46", "18:03", "18:30", "", "09:02", "09:40", "10:15", "10:21"]],
                [["5:46 PM", "6:03 PM", "6:30 PM", "", "9:02 AM", "9:40 AM", "10:15 AM", "10:21 AM"]])
    y = 108
    for (name, text, role), stamp in zip(earlier + [("", "", "")] + posts, stamps):
        if not name:  # the day's divider
            day = ui(rng, k, ["今天"], ["Today"])
            c.rect(x + 20, y + 8, w - 40, 1, th["rule"])
            c.rect(x + (w - c.width(day, 11)) / 2 - 8, y, c.width(day, 11) + 16, 18, th["bg"])
            c.text(x + (w - c.width(day, 11)) / 2, y + 1, day, 11, grey, "chrome")
            y += 34
            continue
        dot(c, x + 20, y, 36, rng, name)
        c.text(x + 68, y, name, 14, fg, "sender" if role == "body" else "meta", bold=True)
        c.text(x + 76 + c.width(name, 14, True), y + 2, stamp, 11, grey, "time")
        y = lines_at(c, x + 68, y + 24, text, 14, fg, role, w - 96, 1.55) + 20
    c.rect(x + 16, c.h - 60, w - 32, 40, th["panel"], radius=8)
    c.text(x + 30, c.h - 49, ui(rng, k, ["发消息…"], ["Message…"]), 13, grey, "chrome")


def framed(c, rng):
    """The tablet photographed on a desk: its black bezel around the screen, the photo turned and lit unevenly."""
    b = c.px(26)
    image = Image.new("RGB", (c.image.width + 2 * b, c.image.height + 2 * b), (18, 18, 20))
    image.paste(c.image, (b, b))
    c.image = image
    c.drawn = [dict(t, box=[t["box"][0] + b, t["box"][1] + b, t["box"][2] + b, t["box"][3] + b]) for t in c.drawn]
    photographed(c, rng)


def ba_tablet_dual(rng, scale, fonts):
    """A tablet split between two apps: a team channel on one side with the asker's request among colleagues'
    messages, a meeting note on the other naming who attended and who took which action; now and then the tablet
    is photographed on a desk."""
    k = content27(rng)
    dark = rng.random() < 0.35
    th = dict(gen.THEMES["dark" if dark else "blue"])
    accent = rng.choice([(0, 122, 255), (230, 160, 0), (52, 168, 83)])
    c = Canvas(1180, 820, scale, mix(th["bg"], th["text"], 0.1), fonts)
    c.text(20, 7, rng.choice(gen.CLOCKS), 12, th["text"], "chrome", bold=True)
    c.text_right(c.w - 20, 7, "%d%%" % rng.randrange(20, 100), 12, th["text"], "chrome")
    cw = rng.choice([640, 700])
    chat_left = rng.random() < 0.6
    cx, nx = (0, cw + 10) if chat_left else (c.w - cw, 0)
    nw = c.w - cw - 10
    c.rect(cx, 30, cw, c.h - 30, th["bg"])
    c.rect(nx, 30, nw, c.h - 30, th["panel"] if not dark else (28, 28, 30))
    chat_pane(c, rng, k, cx, cw, th)
    notes_pane(c, rng, k, nx, nw, th["text"], th["grey"], accent)
    hx = cw if chat_left else nw
    c.rect(hx + 3, c.h / 2 - 24, 4, 48, th["grey"], radius=2)
    for x, w in ((cx, cw), (nx, nw)):
        c.rect(x + w / 2 - 14, 33, 28, 4, th["grey"], radius=2)
    if rng.random() < 0.3:
        framed(c, rng)
    return c, k["truth"]


LOOKS27 = {name[3:]: f for name, f in globals().items() if name.startswith("ba_")}


if __name__ == "__main__":
    novel.main_of(LOOKS27, "novel27.")
