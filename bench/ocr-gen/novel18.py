#!/usr/bin/python3 -B
"""An eighteenth group of screens in looks none of the other renderers draws,
all on phones and tablets (a message's heads-up banner over another app, a
group chat with the keyboard up and a reply quoting the asker, a reminder
made from a chat message, a group chat where the asker also opens a poll, a
tablet reading a document with a chat slid over it, a tablet split between a
calendar and a mail, a chat under a floating video call, a friends' feed with
likes and comments), with names, deliverables, asks, sizes, deadlines, labels
and chatter of their own.

These looks and this vocabulary train no model but the requester's and the size and
deadline one, and those only up to its last trained group
(gen.novel_trainable); a later group's score is a check of how far the engine
reads screens it was not fitted to.

  /usr/bin/python3 -B novel18.py --out DIR [--seed novel18] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel18.<look>", held out), so score.py reads the set
unchanged.
"""

import gen
import novel
from draw import Canvas
from novel import bubble, dot, lines_at, mix, pick, request_text2, wrap
from novel5 import fit, ui
from novel16 import photographed

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

SURNAMES18 = "宣惠焦祖苑胥莘贡申边习应昌怀劳"
COMMON18 = "王李张刘陈杨黄赵吴周徐"
COMPOUND18 = ["巫马", "颛孙", "漆雕", "段干"]
GIVEN18 = ["晚照", "知行", "云起", "与之", "景初", "斯年", "鹿溪", "青岚", "春来", "宝华", "淑敏", "国强", "志明", "玉霞",
           "丽华", "美娟", "海涛", "晓东", "南星", "星辞", "旻", "昱", "珺", "玥", "彧", "瑛", "晞", "堃", "钊"]
EN_FIRST18 = ["Cillian", "Dashiell", "Elspeth", "Guinevere", "Jemima", "Osian", "Rhiannon", "Zenobia", "Tobiah", "Perdita",
              "Ysolde", "Ptolemy", "Saffron", "Caradoc", "Wren", "Gwilym", "Hester", "Idris"]
EN_LAST18 = ["Fairbairn", "Goldsworthy", "Kavanagh", "Ndlovu", "Ostrowski", "Penhaligon", "Quintero", "Radcliffe",
             "Ravenscroft", "Hallam", "Brzezinski", "Holtzmann", "Treharne", "Villanueva"]
PINYIN18 = ["Huang Lexi", "Zhou Mingzhe", "Xu Anqi", "Zhao Ruixuan", "Wu Jingwen", "Li Sinan"]

DELIVERABLES18 = [("直播间挂角贴片", "挂角"), ("社群拉新海报", "拉新海报"), ("粉丝头像挂件", "头像挂件"), ("新春祝福动图", "祝福动图"),
                  ("手机锁屏壁纸", "锁屏壁纸"), ("线上报名引导图", "引导图"), ("电子答谢卡", "答谢卡"), ("会员日推送配图", "推送配图")]
EN_DELIVERABLES18 = [("story template", "story template"), ("push notification image", "push image"),
                     ("phone wallpaper", "phone wallpaper"), ("e-greeting card", "e-greeting"),
                     ("profile badge", "profile badge"), ("set of chat stickers", "chat stickers"),
                     ("swipe-through post", "swipe-through")]
ASKS18 = ["想请你帮忙搞个{d}", "能不能帮忙设计一个{d}", "{d}这块得辛苦你了", "求一张{d}，拜托拜托", "有空接个{d}吗",
          "{d}想找你出一下"]
EN_ASKS18 = ["Could you whip us up a {d}?", "Mind doing a {d} for us?", "Could use your help on a {d}", "Any capacity for a {d}?",
             "Fancy designing a {d}?", "Can I borrow you for a {d}?"]
SIZES18 = [("1206×2622", "1206×2622"), ("1080×2412像素", "1080×2412"), ("宽1320 高2868", "1320×2868"), ("B5 对折", "B5"),
           ("140×200毫米", "140mm×200mm"), ("720*720", "720×720"), ("2388×1668", "2388×1668"), ("10×15厘米", "10cm×15cm"),
           ("148×105毫米", "148mm×105mm")]
EN_SIZES18 = [("1206 x 2622", "1206×2622"), ("1080 x 2412 px", "1080×2412"), ("B5 folded", "B5"),
              ("140 x 200 mm", "140mm×200mm"), ("720x720", "720×720"), ("148 by 105 mm", "148mm×105mm"),
              ("10 x 15 cm", "10cm×15cm")]
SIZE_FORMS18 = ["规格{s}", "出图{s}", "按{s}来", "{s}的画幅", "尺寸用{s}"]
EN_SIZE_FORMS18 = ["working at {s}", "artboard {s}", "we're after {s}", "keep it {s}"]
DEADLINES18 = [("大后天上午", "大后天上午"), ("周四中午之前", "周四中午"), ("12月22日前", "12月22日"), ("下礼拜一", "下礼拜一"),
               ("48小时内", "48小时"), ("今晚九点前", "今晚九点"), ("平安夜之前", "平安夜"), ("这周日晚饭前", "这周日晚饭")]
EN_DEADLINES18 = [("by Thursday midday", "Thursday midday"), ("before the 24th", "24th"), ("by 9pm tonight", "9pm tonight"),
                  ("before the Christmas break", "Christmas break"), ("by Monday 10am", "Monday 10am"), ("by 29 Dec", "29 Dec")]
DEADLINE_FORMS18 = ["{t}要终稿", "{t}给我就行", "{t}能搞定不", "麻烦{t}发我", "{t}就要挂出来"]
EN_DEADLINE_FORMS18 = ["ideally wrapped up {t}", "{t} if you can manage it", "wanted {t}", "can it be done {t}?"]
CHATTER18 = ["快递柜满了，放门卫了", "今天食堂加了个麻辣烫窗口", "周五下午大扫除", "谁借了我的转换头", "年会节目报名截止了"]
EN_CHATTER18 = ["Fire alarm test at 11", "Cake in the kitchen for Rhiannon's birthday", "The lift by reception is out again",
                "Who left a brolly in room 2?"]
OLDER18 = ["周报记得周五前交", "那个链接打不开了", "我晚点到，堵车", "会议改到三点", "样品寄到了吗", "好的", "明早见"]
EN_OLDER18 = ["Running ten minutes late", "Link's fixed now", "Weekly report due Friday", "Cheers, everyone",
              "Catch you in the morning", "Did the samples arrive?"]
ACKS18 = ["好嘞，我来", "收到，今晚出两版", "OK，我先画个线稿", "没问题，回头发你"]
EN_ACKS18 = ["Yes! On it now", "Happy to, drafts by tonight", "Sure, give me a day", "Noted, rough sketches soon"]


def person18(rng, english=False):
    r = rng.random()
    if english and r < 0.75 or not english and r < 0.08:
        first = rng.choice(EN_FIRST18)
        return first + (" " + rng.choice(EN_LAST18) if rng.random() < 0.6 else "")
    if r < 0.2:  # pinyin, or an English first name with a Chinese surname
        return rng.choice(PINYIN18) if rng.random() < 0.5 else rng.choice(EN_FIRST18) + " " + rng.choice(COMMON18)
    if r < 0.26:
        return rng.choice(COMPOUND18) + rng.choice(GIVEN18)
    surname = rng.choice(COMMON18) if rng.random() < 0.5 else rng.choice(SURNAMES18)
    return surname + rng.choice(GIVEN18)


def mend18(form, deadline_text):
    """Phrasings as people write them: "within 48 hours" is not something to "send me" at."""
    if form == "麻烦{t}发我" and deadline_text.endswith("内"):
        return "{t}给我就行"
    return form


WORDS18 = dict(person=person18, deliverables=(DELIVERABLES18, EN_DELIVERABLES18), asks=(ASKS18, EN_ASKS18),
               sizes=(SIZES18, EN_SIZES18), deadlines=(DEADLINES18, EN_DEADLINES18),
               size_forms=(SIZE_FORMS18, EN_SIZE_FORMS18), deadline_forms=(DEADLINE_FORMS18, EN_DEADLINE_FORMS18), mend=mend18)


def content18(rng, no_size=0.12, no_deadline=0.1):
    """content() in this group's words. About one Chinese screen in six is mixed: the app's own labels in English,
    English names among the Chinese ones."""
    k = novel.content_in(rng, WORDS18, no_size, no_deadline)
    novel.mix_ui(rng, k, EN_FIRST18, EN_LAST18, (1, 4))
    return k


def when18(rng, k):
    return ui(rng, k, ["刚刚", "5分钟前", "14:52", "昨天 21:07"], ["now", "5m ago", "2:52 PM", "Yesterday 9:07 PM"])


def older18(rng, k, names):
    """Earlier messages of a chat, one each of names, to fill the screen above the request."""
    return [(n, t, "meta", False) for n, t in zip(names, rng.sample(pick(rng, k, [OLDER18], [EN_OLDER18]), len(names)))]


def phone(rng, scale, fonts):
    """A phone's screen in a theme of the chat apps, its status bar drawn."""
    _, th = gen.theme(rng)
    c = Canvas(390, 844, scale, th["bg"], fonts)
    gen.status_bar(c, th, rng)
    return c, th


def face(c, x, y, d, name):
    """A person's avatar, the same colour wherever the same name shows; some show their name's first letter."""
    n = sum(map(ord, name))
    c.rect(x, y, d, d, gen.AVATARS[n % len(gen.AVATARS)], radius=d * (0.5 if n % 3 else 0.12))
    if name and n % 5 < 2:
        c.text(x + d * 0.25, y + d * 0.2, name[0].upper(), d * 0.45, (255, 255, 255), "chrome")


def input_bar(c, th, rng, k):
    """A chat's input bar at the foot of a phone's screen."""
    c.rect(0, c.h - 50, c.w, 50, th["bar"])
    c.rect(48, c.h - 42, c.w - 130, 34, th["panel"], radius=6)
    c.text(14, c.h - 36, "+", 20, th["grey"], "chrome")
    c.text_right(c.w - 16, c.h - 34, ui(rng, k, ["发送", "表情"], ["Send", "Sticker"]), 14, th["text"], "chrome")


def chat_stack(c, th, items, top, bottom, names=True):
    """A chat's messages, newest resting on bottom; older ones that do not fit scroll away above, the asker's
    request never. items: (name, text, role, own)."""
    def height(item):
        lines = len(wrap(c, item[1], 14, 250))
        return (18 if names and not item[3] else 0) + lines * 14 * 1.45 + 20 - 14 * 0.45 + 14

    items = list(items)
    while sum(map(height, items)) > bottom - top:
        items.pop(next(i for i, item in enumerate(items) if item[2] != "body"))
    y = bottom - sum(map(height, items))
    for name, text, role, own in items:
        if own:
            face(c, c.w - 50, y, 38, "")
            y = bubble(c, 0, y, text, 14, 250, th["text"], th["own"], "meta", right=c.w - 58) + 14
            continue
        face(c, 12, y, 38, name)
        if names:
            c.text(60, y, name, 11, th["grey"], "sender" if role == "body" else "meta")
            y += 18
        y = bubble(c, 60, y, text, 14, 250, th["text"], th["other"], role) + 14
    return y


# ---------------------------------------------------------------- looks

def g_heads_up(rng, scale, fonts):
    """A message's heads-up banner dropped over another app (a music player or a ride on its way): the chat app's
    name, the sender (or the group, with the sender before the text), the whole message, reply buttons; a second,
    older banner tucked under it."""
    k = content18(rng)
    dark = rng.random() < 0.5
    bg, fg, grey = ((18, 18, 22), (235, 235, 240), (150, 150, 160)) if dark else ((248, 246, 242), (24, 24, 28), (120, 120, 128))
    c = Canvas(390, 844, scale, bg, fonts)
    d = k["decoys"]
    c.text(16, 6, rng.choice(gen.CLOCKS), 13, fg, "chrome", bold=True)
    c.text_right(c.w - 14, 6, "%d%%" % rng.randrange(20, 100), 12, fg, "chrome")
    (under_player if rng.random() < 0.5 else under_ride)(c, rng, k, fg, grey)
    group = rng.random() < 0.5
    text = request_text2(rng, k, joined=True)
    if group:
        title = pick(rng, k, ["市场部·物料对接", "周末活动筹备群", "门店运营交流"], ["Brand & Design", "Spring pop-up crew"])
        body = k["asker"] + (": " if k["ui_en"] else "：") + text
    else:
        title, body = k["asker"], text
    lines = wrap(c, body, 14, c.w - 60)
    h = 88 + len(lines) * 21 + 52
    panel, rule = ((58, 58, 64), (80, 80, 88)) if dark else ((255, 255, 255), (226, 226, 230))
    c.rect(16, 58 + h - 10, c.w - 32, 30, mix(panel, bg, 0.35), radius=14)
    c.text(34, 58 + h + 2, fit(c, d[2] + ui(rng, k, ["：", "："], [": "]) + pick(rng, k, CHATTER18, EN_CHATTER18), 11, c.w - 80),
           11, grey, "meta")
    c.rect(10, 46, c.w - 20, h, panel, radius=16)
    c.rect(24, 60, 22, 22, rng.choice(gen.AVATARS), radius=6)
    c.text(54, 62, ui(rng, k, ["工作聊"], ["Chatterline"]), 12, grey, "chrome")
    c.text_right(c.w - 26, 62, ui(rng, k, ["现在"], ["now"]), 12, grey, "time")
    c.text(24, 92, fit(c, title, 15, c.w - 60), 15, fg, "meta" if group else "sender", bold=True)
    y = 118
    for line in lines:
        c.text(24, y, line, 14, fg, "body")
        y += 21
    c.rect(10, y + 10, c.w - 20, 1, rule)
    for i, b in enumerate(ui(rng, k, [["回复", "设为已读"]], [["Reply", "Mark read"]])):
        c.text((c.w - 20) * (i * 2 + 1) / 4 + 10 - c.width(b, 14) / 2, y + 22, b, 14, (10, 132, 255), "chrome")
    return c, k["truth"]


def under_player(c, rng, k, fg, grey):
    """The app under the banner: a music player, the artists' names on its tracks."""
    d = k["decoys"]
    art = rng.choice(gen.AVATARS)
    c.rect(40, 140, c.w - 80, c.w - 80, mix(art, (0, 0, 0), 0.2), radius=10)
    y = 140 + c.w - 80 + 26
    c.text(40, y, pick(rng, k, ["夜航船", "风吹麦浪的午后", "晚安，城市"], ["Lanterns Over Water", "Slow Tide", "Paper Moon"]), 20,
           fg, "meta", bold=True)
    c.text(40, y + 30, d[0], 14, grey, "meta")
    c.rect(40, y + 66, c.w - 80, 4, mix(grey, fg, 0.2), radius=2)
    c.rect(40, y + 66, (c.w - 80) * rng.uniform(0.2, 0.8), 4, fg, radius=2)
    c.text(40, y + 78, "1:%02d" % rng.randrange(60), 11, grey, "time")
    c.text_right(c.w - 40, y + 78, "-2:%02d" % rng.randrange(60), 11, grey, "time")
    for i in range(3):
        x = c.w / 2 - 92 + i * 80
        c.circle(x, y + 108, 24 if i != 1 else 44, fg if i == 1 else grey)
    y += 176
    c.text(40, y, ui(rng, k, ["接下来播放"], ["Up next"]), 13, grey, "chrome", bold=True)
    for i, who in enumerate((d[3], d[4])):
        c.text(40, y + 28 + i * 46, pick(rng, k, ["雨后", "南方的信", "旧站台"], ["Northbound", "Glasshouse", "Undertow"]), 14, fg,
               "meta")
        c.text(40, y + 48 + i * 46, who, 12, grey, "meta")


def under_ride(c, rng, k, fg, grey):
    """The app under the banner: a ride on its way, the driver named and rated."""
    d = k["decoys"]
    for i in range(7):  # streets of the map
        c.rect(rng.randrange(c.w), 120, rng.choice([3, 6]), 440, mix(grey, fg, 0.2))
        c.rect(0, rng.randrange(200, 560), c.w, rng.choice([3, 6]), mix(grey, fg, 0.1))
    c.rect(0, 560, c.w, c.h - 560, mix(grey, (255, 255, 255), 0.85), radius=18)
    ink = (24, 24, 28)
    c.text(24, 584, ui(rng, k, ["司机正在赶来 · 约 %d 分钟"], ["Your driver is %d min away"]) % rng.randrange(2, 9), 17, ink,
           "meta", bold=True)
    c.text(24, 616, ui(rng, k, ["沪A·%s  白色 · 轩逸"], ["%s · Grey hatchback"]) % ("%05d" % rng.randrange(10 ** 5)), 14, ink,
           "meta")
    dot(c, 24, 660, 44, rng, d[0])
    c.text(80, 664, d[0], 15, ink, "meta", bold=True)
    c.text(80, 688, ui(rng, k, ["★ 4.9 · 已完成 %d 单"], ["★ 4.9 · %d trips"]) % rng.randrange(300, 5000), 12, (110, 110, 118),
           "meta")
    for i, b in enumerate(ui(rng, k, [["联系司机", "分享行程", "安全中心"]], [["Message", "Share trip", "Safety"]])):
        c.rect(24 + i * 118, 740, 106, 40, (255, 255, 255), radius=20)
        c.text(24 + i * 118 + 53 - c.width(b, 13) / 2, 751, b, 13, ink, "chrome")


def g_quote_reply(rng, scale, fonts):
    """A group chat on a phone with the keyboard up: the asker's request among the group's messages, and my reply
    being typed under a bar quoting it ("回复 X：…")."""
    k = content18(rng)
    c, th = phone(rng, scale, fonts)
    fg, grey = th["text"], th["grey"]
    d = k["decoys"]
    group = pick(rng, k, ["品牌组日常(%d)", "新店开业筹备(%d)", "设计需求群(%d)"], ["Design requests (%d)", "Pop-up shop team (%d)"])
    gen.title_bar(c, th, rng, 28, group % rng.randrange(5, 60))
    request = request_text2(rng, k, joined=rng.random() < 0.6)
    items = older18(rng, k, [d[3], d[4], d[0]]) + [(d[0], pick(rng, k, CHATTER18, EN_CHATTER18), "meta", False),
             (d[1], pick(rng, k, ["上周的物料都到了，放仓库了", "明天谁去拍产品图？"], ["Samples arrived, they're in the store room",
                                                                    "Who's shooting the products tomorrow?"]), "meta", False),
             (k["asker"], request, "body", False)]
    if rng.random() < 0.5:
        items.append((d[2], pick(rng, k, ["+1，我这边也等着用", "顺便问下上次那张图改好了吗"], ["+1 from us, we're waiting on it too",
                                                                           "Also, is the last one done?"]), "meta", False))
    keys_top = c.h - 262
    bar = keys_top - 96
    chat_stack(c, th, items, 84, bar - 8)
    c.rect(0, bar, c.w, keys_top - bar, th["bar"])
    c.rect(12, bar + 8, c.w - 24, 30, mix(th["bar"], fg, 0.06), radius=5)
    quote = ui(rng, k, ["回复 {n}："], ["Replying to {n}: "]).format(n=k["asker"]) + request.replace("\n", " ")
    c.text(22, bar + 15, fit(c, quote, 12, c.w - 70), 12, grey, "meta")
    c.text_right(c.w - 22, bar + 14, "×", 13, grey, "chrome")
    c.rect(12, bar + 46, c.w - 86, 40, th["panel"], radius=6)
    c.text(22, bar + 56, pick(rng, k, ["好的，我先看下素材", "收到"], ["Sure, send me the copy", "OK"]) + "|", 15, fg, "meta")
    c.rect(c.w - 66, bar + 48, 54, 36, th["accent"], radius=6)
    c.text(c.w - 56, bar + 57, ui(rng, k, ["发送"], ["Send"]), 14, (255, 255, 255), "chrome")
    keyboard(c, rng, k, keys_top, th)
    return c, k["truth"]


def keyboard(c, rng, k, top, th):
    """A phone keyboard: a row of pinyin candidates when typing Chinese, then the letter keys."""
    dark = sum(th["bg"]) < 200
    bg, key, ink = ((40, 40, 42), (90, 90, 94), (240, 240, 240)) if dark else ((209, 212, 218), (255, 255, 255), (20, 20, 22))
    c.rect(0, top, c.w, c.h - top, bg)
    if not k["ui_en"]:
        for i, w in enumerate(rng.choice([["好的", "好", "号", "浩", "郝"], ["收到", "手", "首", "熟", "受到"]])):
            c.text(16 + i * 62, top + 10, w, 16, ink, "chrome")
    y = top + 42
    for r, row in enumerate(["qwertyuiop", "asdfghjkl", "zxcvbnm"]):
        w = (c.w - 12) / 10
        x = 6 + (10 - len(row)) * w / 2
        for ch in row:
            c.rect(x + 3, y, w - 6, 42, key, radius=5)
            c.text(x + w / 2 - 5, y + 10, ch, 18, ink, "chrome")
            x += w
        y += 52
    c.rect(6 + (c.w - 12) * 0.25, y, (c.w - 12) * 0.5, 42, key, radius=5)
    c.text(c.w / 2 - 20, y + 12, ui(rng, k, ["空格"], ["space"]), 14, ink, "chrome")


def g_chat_reminder(rng, scale, fonts):
    """A reminder made from a chat message on a phone: the list it sits in, its title, the message copied into its
    notes, a link back to the chat with the asker, when to remind me, subtasks, who it is shared with."""
    k = content18(rng)
    dark = rng.random() < 0.4
    bg, panel, fg, grey = ((0, 0, 0), (28, 28, 30), (240, 240, 245), (142, 142, 147)) if dark else \
        ((242, 242, 247), (255, 255, 255), (0, 0, 0), (138, 138, 142))
    accent = rng.choice([(255, 149, 0), (0, 122, 255), (52, 199, 89)])
    c = Canvas(390, 844, scale, bg, fonts)
    d = k["decoys"]
    c.text(16, 6, rng.choice(gen.CLOCKS), 13, fg, "chrome", bold=True)
    c.text(16, 48, ui(rng, k, ["< 工作"], ["< Work"]), 16, accent, "chrome")
    c.text_right(c.w - 16, 48, ui(rng, k, ["完成"], ["Done"]), 16, accent, "chrome", bold=True)
    y = 92
    c.rect(16, y, c.w - 32, 64, panel, radius=10)
    c.rect(30, y + 20, 22, 22, panel, radius=11, outline=grey)
    c.text(64, y + 20, fit(c, pick(rng, k, ["做{d}", "{d}"], ["{d}", "Design the {d}"]).format(d=k["deliverable"]), 17,
                           c.w - 100), 17, fg, "meta", bold=True)
    y += 80
    text = request_text2(rng, k, joined=rng.random() < 0.5)
    lines = wrap(c, text, 14, c.w - 64)
    h = 44 + len(lines) * 21 + 52
    c.rect(16, y, c.w - 32, h, panel, radius=10)
    c.text(32, y + 12, ui(rng, k, ["备注"], ["Notes"]), 12, grey, "chrome")
    yy = y + 36
    for line in lines:
        c.text(32, yy, line, 14, fg, "body")
        yy += 21
    c.rect(32, yy + 6, c.w - 64, 1, mix(panel, grey, 0.4))
    source = ui(rng, k, ["来自与 {n} 的聊天 >", "来自聊天：{n} >"], ["From a chat with {n} >", "From Messages · {n} >"])
    c.text(32, yy + 18, fit(c, source.format(n=k["asker"]), 13, c.w - 64), 13, accent, "sender")
    y += h + 16
    rows = [(ui(rng, k, ["提醒"], ["Alert me"]), ui(rng, k, ["今天 20:00", "明天 09:00"], ["Today, 8:00 PM", "Tomorrow, 9:00 AM"])),
            (ui(rng, k, ["列表"], ["List"]), ui(rng, k, ["工作"], ["Work"])),
            (ui(rng, k, ["优先级"], ["Priority"]), ui(rng, k, ["高", "无"], ["High", "None"])),
            (ui(rng, k, ["共享给"], ["Shared with"]), d[0] + ui(rng, k, ["、"], [", "]) + d[1])]
    c.rect(16, y, c.w - 32, 48 * len(rows), panel, radius=10)
    for i, (label, value) in enumerate(rows):
        c.text(32, y + 14 + i * 48, label, 15, fg, "chrome")
        c.text_right(c.w - 32, y + 14 + i * 48, fit(c, value, 14, 200), 14, grey, "meta")
        if i:
            c.rect(32, y + i * 48, c.w - 48, 1, mix(panel, grey, 0.3))
    y += 48 * len(rows) + 24
    c.text(32, y, ui(rng, k, ["子任务"], ["Subtasks"]), 12, grey, "chrome")
    subs = pick(rng, k, [["找{n}要文案", "确认品牌色", "发{n}确认"]], [["Get copy from {n}", "Check brand colours", "Send to {n}"]])
    for i, s in enumerate(subs):
        c.rect(32, y + 30 + i * 40, 18, 18, bg, radius=9, outline=grey)
        c.text(62, y + 30 + i * 40, s.format(n=d[2] if i == 0 else d[3]), 14, fg, "meta")
    c.text(32, c.h - 60, ui(rng, k, ["由 {n} 创建 · {t}"], ["Created by {n} · {t}"]).format(n=d[4], t=when18(rng, k)), 12, grey,
           "meta")
    return c, k["truth"]


def g_poll_card(rng, scale, fonts):
    """A group chat on a phone where the asker asks for a design and opens a poll on its style: the poll's card
    with who opened it, the options with their voters' names, how many voted."""
    k = content18(rng)
    c, th = phone(rng, scale, fonts)
    fg, grey, accent = th["text"], th["grey"], th["accent"]
    d = k["decoys"]
    gen.title_bar(c, th, rng, 28, pick(rng, k, ["读书会运营组(%d)", "校友会宣传组(%d)"], ["Book club crew (%d)", "Alumni comms (%d)"])
                  % rng.randrange(6, 40))
    items = older18(rng, k, [d[1], d[3], d[2]]) + [(d[0], pick(rng, k, CHATTER18, EN_CHATTER18), "meta", False),
                                                   (k["asker"], request_text2(rng, k, joined=rng.random() < 0.6), "body", False)]
    poll_h = 250
    bottom = c.h - 56 - poll_h - 64
    y = chat_stack(c, th, items, 84, bottom)
    face(c, 12, y, 38, k["asker"])
    c.text(60, y, k["asker"], 11, grey, "meta")
    y += 18
    c.rect(60, y, 270, poll_h, th["other"], radius=8)
    c.text(74, y + 12, ui(rng, k, ["投票"], ["Poll"]), 11, accent, "chrome", bold=True)
    c.text(74, y + 32, fit(c, pick(rng, k, ["风格选哪个？", "主色调投个票"], ["Which style?", "Vote on the colour"]), 15, 240), 15, fg,
           "meta", bold=True)
    options = pick(rng, k, [["A 简约留白", "B 国潮插画", "C 手绘涂鸦"]], [["A Clean and minimal", "B Bold illustration",
                                                                       "C Hand-drawn"]])
    voters = [[d[1], d[2]], [d[3]], []]
    rng.shuffle(voters)
    yy = y + 64
    for option, names in zip(options, voters):
        c.rect(74, yy, 242, 24, mix(th["other"], accent, 0.12), radius=4)
        c.rect(74, yy, 242 * len(names) / 3 + 4, 24, mix(th["other"], accent, 0.35), radius=4)
        c.text(82, yy + 4, option, 13, fg, "meta")
        c.text_right(308, yy + 4, str(len(names)), 12, grey, "meta")
        c.text(76, yy + 28, fit(c, ui(rng, k, ["、"], [", "]).join(names), 11, 230), 11, grey, "meta")
        yy += 52
    c.text(74, y + poll_h - 26, ui(rng, k, ["{n} 发起 · %d 人已参与"], ["Opened by {n} · %d voted"]).format(n=k["asker"]) % 3,
           11, grey, "meta")
    y += poll_h + 14
    if y + 40 < c.h - 56:
        c.text((c.w - c.width(d[5], 11)) / 2 - 40, y + 10, ui(rng, k, ["{n} 参与了投票"], ["{n} voted"]).format(n=d[5]), 11, grey,
               "meta")
    input_bar(c, th, rng, k)
    return c, k["truth"]


def g_slide_over(rng, scale, fonts):
    """A tablet reading a long document (its outline, a page with its authors' names) with a chat slid over it on the
    right: the chat with the asker, named at the top, the request and my answer. Now and then a photo of the
    tablet."""
    k = content18(rng)
    dark = rng.random() < 0.35
    bg, panel, fg, grey = ((30, 30, 32), (44, 44, 48), (232, 232, 236), (150, 150, 156)) if dark else \
        ((236, 236, 240), (255, 255, 255), (28, 28, 32), (124, 124, 132))
    c = Canvas(1180, 820, scale, bg, fonts)
    d = k["decoys"]
    c.text(20, 8, rng.choice(gen.CLOCKS) + ui(rng, k, ["  12月16日 周三"], ["  Wed 16 Dec"]), 12, fg, "chrome", bold=True)
    c.text(20, 40, ui(rng, k, ["< 文件"], ["< Files"]), 15, (10, 132, 255), "chrome")
    doc = pick(rng, k, ["品牌视觉规范 V2.3.pdf", "VI 手册（2026版）.pdf"], ["Brand guidelines v2.3.pdf", "Identity manual 2026.pdf"])
    c.text((c.w - c.width(doc, 15, True)) / 2, 40, doc, 15, fg, "meta", bold=True)
    c.rect(0, 74, 200, c.h - 74, mix(bg, fg, 0.04))
    for i, item in enumerate(ui(rng, k, [["1 品牌故事", "2 标志", "3 色彩", "4 字体", "5 版式", "6 应用示例"]],
                                [["1 Story", "2 Logo", "3 Colour", "4 Type", "5 Layout", "6 In use"]])):
        c.text(24, 96 + i * 34, item, 13, (10, 132, 255) if i == 2 else grey, "chrome")
    c.rect(240, 96, 560, 700, (255, 255, 255) if not dark else (52, 52, 56))
    c.text(290, 140, ui(rng, k, ["3  色彩"], ["3  Colour"]), 26, fg, "meta", bold=True)
    c.text(290, 186, ui(rng, k, ["编写：{a}　审定：{b}"], ["Written by {a} · Approved by {b}"]).format(a=d[0], b=d[1]), 12, grey, "meta")
    for i in range(4):
        c.rect(290 + i * 120, 230, 100, 100, rng.choice(gen.AVATARS))
        c.text(290 + i * 120, 340, "#%06X" % rng.randrange(16 ** 6), 11, grey, "meta")
    lines_at(c, 290, 390, pick(rng, k, ["主色用于标志、标题和重要按钮，辅助色只在插画和图表中出现，面积不超过画面的百分之二十。"],
                                 ["The primary colour is for the logo, headings and key buttons; the secondary colours appear "
                                  "only in illustration and charts, never over a fifth of the page."]), 14, fg, "meta", 460, 1.7)
    c.text(290, 500, ui(rng, k, ["3.1  色彩比例"], ["3.1  Proportions"]), 18, fg, "meta", bold=True)
    rule = pick(rng, k, ["深色背景上使用反白标志；浅色背景上使用主色标志。不要在照片的复杂区域上放置标志，也不要给标志加阴影或描边。"],
                ["Use the reversed logo on dark backgrounds and the primary logo on light ones. Never place the logo over "
                 "a busy area of a photo, and never add shadows or outlines to it."])
    lines_at(c, 290, 540, rule, 14, fg, "meta", 460, 1.7)
    c.text(500, 770, "%d / 48" % rng.randrange(8, 20), 11, grey, "chrome")
    slide_chat(c, rng, k, dark, panel, fg, grey)
    if rng.random() < 0.3:
        photographed(c, rng)
    return c, k["truth"]


def slide_chat(c, rng, k, dark, panel, fg, grey):
    """The chat slid over the tablet's right edge: the grab handle, the asker's name as its title, the messages."""
    d = k["decoys"]
    x, w = c.w - 360, 340
    c.rect(x - 2, 56, w + 4, c.h - 72, mix(panel, (0, 0, 0), 0.25), radius=14)
    c.rect(x, 58, w, c.h - 76, panel, radius=13)
    c.rect(x + w / 2 - 22, 66, 44, 5, grey, radius=3)
    c.text(x + 16, 86, "<", 17, (10, 132, 255), "chrome")
    c.text(x + (w - c.width(k["asker"], 16, True)) / 2, 86, k["asker"], 16, fg, "sender", bold=True)
    status = ui(rng, k, ["在线", "对方正在输入…"], ["online", "typing…"])
    c.text(x + (w - c.width(status, 11)) / 2, 108, status, 11, grey, "chrome")
    c.rect(x, 130, w, 1, mix(panel, fg, 0.1))
    other, own = mix(panel, fg, 0.08), (10, 132, 255)
    y = 150
    c.text(x + (w - 60) / 2, y, ui(rng, k, ["昨天 19:46"], ["Yesterday 7:46 PM"]), 11, grey, "time")
    y += 24
    old = pick(rng, k, ["{n}那边的图我转你了", "上次{n}说的那个颜色我记下了"], ["Forwarded {n}'s photos to you",
                                                                 "Noted the colour {n} wanted"]).format(n=d[2])
    y = bubble(c, x + 14, y, old, 14, 230, fg, other, "meta") + 16
    c.text(x + (w - 60) / 2, y, when18(rng, k), 11, grey, "time")
    y += 24
    y = bubble(c, x + 14, y, request_text2(rng, k, joined=rng.random() < 0.5), 14, 240, fg, other, "body") + 12
    if rng.random() < 0.7:
        y = bubble(c, 0, y, pick(rng, k, ACKS18, EN_ACKS18), 14, 220, (255, 255, 255), own, "meta", right=x + w - 14) + 12
    c.rect(x + 14, c.h - 64, w - 28, 34, mix(panel, fg, 0.06), radius=17)
    c.text(x + 28, c.h - 56, ui(rng, k, ["信息"], ["Message"]), 13, grey, "chrome")


def g_split_view(rng, scale, fonts):
    """A tablet split between two apps: the day's calendar on the left (meetings with who is in them), a mail on the
    right from the asker: its sender, to and cc rows, the greeting to the designer, the request and a signature."""
    k = content18(rng)
    dark = rng.random() < 0.35
    bg, panel, fg, grey = ((20, 20, 22), (34, 34, 38), (230, 230, 235), (146, 146, 154)) if dark else \
        ((226, 226, 232), (255, 255, 255), (26, 26, 30), (120, 120, 128))
    accent = rng.choice([(10, 132, 255), (218, 68, 56), (88, 86, 214)])
    c = Canvas(1180, 820, scale, bg, fonts)
    d = k["decoys"]
    c.text(20, 8, rng.choice(gen.CLOCKS), 12, fg, "chrome", bold=True)
    c.text_right(c.w - 20, 8, "%d%%" % rng.randrange(20, 100), 12, fg, "chrome")
    lw = 440
    c.rect(0, 30, lw, c.h - 30, panel)
    c.text(20, 48, ui(rng, k, ["12月16日 星期三"], ["Wednesday, 16 December"]), 20, fg, "meta", bold=True)
    meetings = [("09:30", pick(rng, k, ["站会", "周例会"], ["Stand-up", "Weekly sync"]), [d[0], d[1]]),
                ("11:00", pick(rng, k, ["供应商沟通", "新品评审"], ["Supplier call", "Product review"]), [d[2]]),
                ("14:00", pick(rng, k, ["面试 · 视觉设计", "预算复盘"], ["Interview · visual designer", "Budget review"]), [d[3], d[1]]),
                ("16:30", pick(rng, k, ["一对一", "印厂打样确认"], ["1:1", "Print proof check"]), [d[5]])]
    for i, (at, title, people) in enumerate(meetings):
        y = 100 + i * 120
        c.text(20, y, at, 12, grey, "time")
        c.rect(76, y - 4, lw - 96, 100, mix(panel, accent, 0.14), radius=6)
        c.rect(76, y - 4, 4, 100, accent)
        c.text(92, y + 6, title, 14, fg, "meta", bold=True)
        c.text(92, y + 30, ui(rng, k, ["会议室 %s"], ["Room %s"]) % rng.choice(["3A", "西-2", "Kiln", "5F"]), 12, grey, "meta")
        c.text(92, y + 52, fit(c, ui(rng, k, ["参加：", "与会："], ["With "]) + ui(rng, k, ["、"], [", "]).join(people), 12,
                               lw - 130), 12, grey, "meta")
    c.rect(lw, 30, 10, c.h - 30, bg)
    c.rect(lw + 3, c.h / 2 - 24, 4, 48, grey, radius=2)
    mail_pane(c, rng, k, lw + 10, panel, fg, grey, accent)
    return c, k["truth"]


def mail_pane(c, rng, k, x, panel, fg, grey, accent):
    """The split's right side: a mail read in full, the asker in its header and signature."""
    d = k["decoys"]
    w = c.w - x
    c.rect(x, 30, w, c.h - 30, panel)
    c.text(x + 20, 48, ui(rng, k, ["< 收件箱"], ["< Inbox"]), 15, accent, "chrome")
    subject = pick(rng, k, ["关于{d}的需求", "需求：{d}"], ["Design ask: {d}", "Re: {d} for the campaign"]).format(d=k["deliverable"])
    c.text(x + 24, 86, fit(c, subject, 20, w - 48), 20, fg, "meta", bold=True)
    dot(c, x + 24, 128, 40, rng, k["asker"])
    addr = "%s@%s" % (rng.choice(["hello", "m.team", "events"]), rng.choice(["larkfield.cn", "tidemark.co", "oakhouse.org"]))
    c.text(x + 76, 128, k["asker"], 15, fg, "sender", bold=True)
    c.text(x + 84 + c.width(k["asker"], 15, True), 130, "<%s>" % addr, 12, grey, "meta")
    c.text_right(c.w - 24, 130, when18(rng, k), 12, grey, "time")
    c.text(x + 76, 152, ui(rng, k, ["收件人：{a}  抄送：{b}"], ["To: {a}  Cc: {b}"]).format(a=d[4], b=d[1]), 12, grey, "meta")
    c.rect(x + 24, 186, w - 48, 1, mix(panel, fg, 0.12))
    y = 208
    greet = pick(rng, k, ["{n}，你好：", "Hi {n}，"], ["Hi {n},", "Hello {n},"]).format(n=d[4].split()[0])
    c.text(x + 24, y, greet, 15, fg, "meta")
    y = lines_at(c, x + 24, y + 38, request_text2(rng, k, joined=rng.random() < 0.5), 15, fg, "body", w - 60, 1.7) + 18
    more = pick(rng, k, ["文案稍后由{n}发你，有问题随时找我。"], ["{n} will send the copy over; shout if anything is unclear."])
    y = lines_at(c, x + 24, y, more.format(n=d[2]), 15, fg, "meta", w - 60, 1.7) + 30
    c.text(x + 24, y, pick(rng, k, ["谢谢！"], ["Thanks,", "Best,"]), 15, fg, "meta")
    c.text(x + 24, y + 30, k["asker"], 15, fg, "sender")
    c.text(x + 24, y + 56, pick(rng, k, ["会员运营 | 品牌中心", "活动策划 · 市场部"], ["Community lead", "Events, Marketing"]), 12, grey,
           "meta")
    c.rect(x + 24, c.h - 70, 150, 40, mix(panel, accent, 0.15), radius=20)
    c.text(x + 40, c.h - 60, ui(rng, k, ["回复"], ["Reply"]), 14, accent, "chrome")


def g_pip_call(rng, scale, fonts):
    """A chat on a phone while on a video call: the call shrunk to a floating window (the other caller's name and
    the call's length on it), a bar to go back to the call; the chat is the asker's (named in its title, or a
    group with names over the messages)."""
    k = content18(rng)
    c, th = phone(rng, scale, fonts)
    d = k["decoys"]
    direct = rng.random() < 0.5
    group = pick(rng, k, ["家长志愿者群(%d)", "咖啡店小伙伴(%d)"], ["Studio neighbours (%d)", "Market stall crew (%d)"])
    title = k["asker"] if direct else group % rng.randrange(5, 30)
    gen.title_bar(c, th, rng, 28, fit(c, title, 17, 260), "sender" if direct else "title")
    if direct:
        items = [(k["asker"], pick(rng, k, ["上次的图很好看，谢谢！", "前两天的文件收到了"], ["Loved the last one, thanks!",
                                                                          "Got the files, cheers"]), "meta", False),
                 ("", pick(rng, k, ["客气啦", "好的"], ["Any time!", "Great"]), "meta", True),
                 (k["asker"], pick(rng, k, ["在吗？", "冒昧问一句"], ["Hey, got a minute?", "Small favour to ask"]), "meta", False),
                 ("", pick(rng, k, ["在的", "你说"], ["Sure, go ahead", "Hi!"]), "meta", True),
                 (k["asker"], request_text2(rng, k, joined=rng.random() < 0.5), "body", False)]
    else:
        items = older18(rng, k, [d[3], d[4], d[5]]) + [
                 (d[1], pick(rng, k, CHATTER18, EN_CHATTER18), "meta", False),
                 (k["asker"], request_text2(rng, k, joined=rng.random() < 0.5), "body", False),
                 (d[2], pick(rng, k, ["我也想要一张！", "顶"], ["Ooh I'd like one too", "+1"]), "meta", False)]
    if rng.random() < 0.5:
        items.append(("", pick(rng, k, ACKS18, EN_ACKS18), "meta", True))
    chat_stack(c, th, items, 150, c.h - 60, names=not direct)
    c.rect(0, 73, c.w, 30, (52, 199, 89))
    c.text(16, 79, ui(rng, k, ["轻触返回通话  %02d:%02d"], ["Touch to return to call  %02d:%02d"]) % (rng.randrange(60),
                                                                                            rng.randrange(60)), 13,
           (255, 255, 255), "chrome")
    px, py = floating_spot(c, rng, 116, 170)
    c.rect(px, py, 116, 170, (46, 52, 60), radius=12)
    c.circle(px + 33, py + 40, 50, mix(rng.choice(gen.AVATARS), (255, 255, 255), 0.3))
    c.rect(px + 18, py + 96, 80, 60, mix(rng.choice(gen.AVATARS), (255, 255, 255), 0.3), radius=30)
    c.text(px + 8, py + 148, fit(c, d[0], 11, 100), 11, (255, 255, 255), "meta")
    input_bar(c, th, rng, k)
    return c, k["truth"]


def floating_spot(c, rng, w, h):
    """Where a floating window of w×h rests: a corner of the chat that hides nothing of the request or its asker;
    the texts it does hide come off the drawn list."""
    spots = [(c.w - w - 14, 116), (14, 116), (c.w - w - 14, 420), (14, 420)]
    rng.shuffle(spots)

    def hidden(x, y):
        box = [c.px(x), c.px(y), c.px(x + w), c.px(y + h)]
        return [d for d in c.drawn if d["box"][0] < box[2] and d["box"][2] > box[0] and d["box"][1] < box[3]
                and d["box"][3] > box[1]]

    x, y = next(s for s in spots if not any(d["role"] in ("body", "sender") for d in hidden(*s)))
    c.drawn = [d for d in c.drawn if d not in hidden(x, y)]
    return x, y


def g_moments_feed(rng, scale, fonts):
    """A friends' feed on a phone: posts with their author's name over the text, photos, when, the names of who liked
    it, and comments as "name: text" or "name replied to name: text"; one post is the asker's request."""
    k = content18(rng)
    c, th = phone(rng, scale, fonts)
    d = k["decoys"]
    c.rect(0, 28, c.w, 200, mix(rng.choice(gen.AVATARS), (255, 255, 255), 0.4))
    c.text_right(c.w - 84, 196, d[5], 16, (255, 255, 255), "meta", bold=True)
    face(c, c.w - 76, 170, 62, d[5])
    posts = [(d[0], pick(rng, k, ["周末带娃去看了海，风好大", "新开的面包店，推荐"], ["Sunday at the beach, freezing but worth it",
                                                                   "New bakery round the corner, try the rye"]), "meta",
              [d[1], d[3]], [(d[1], "", pick(rng, k, ["好美！", "在哪里呀"], ["Gorgeous!", "Where is this?"]))]),
             (k["asker"], pick(rng, k, ["【诚心求设计】", "有偿求设计～", ""], ["Design help wanted! ", "Calling all designers - ", ""])
              + request_text2(rng, k, joined=rng.random() < 0.6), "body", [d[2], d[1], d[4]],
              [(d[2], "", pick(rng, k, ["@{n} 这个你擅长", "帮转"], ["@{n} this is your thing", "Sharing!"]).format(n=d[4])),
               (k["asker"], d[2], pick(rng, k, ["谢谢！", "好嘞"], ["Thanks!", "Cheers!"]))])]
    if rng.random() < 0.5:
        posts.reverse()
    y = 250
    for name, text, role, likes, comments in posts:
        y = feed_post(c, rng, k, th, y, name, text, role, likes, comments) + 20
        c.rect(0, y - 10, c.w, 1, th["rule"])
        if y > c.h - 120:
            break
    return c, k["truth"]


def feed_post(c, rng, k, th, y, name, text, role, likes, comments):
    """One post of the feed; returns its bottom."""
    fg, grey, link = th["text"], th["grey"], th["link"]
    colon = ": " if k["ui_en"] else "："
    face(c, 14, y, 42, name)
    c.text(68, y, name, 15, link, "sender" if role == "body" else "meta", bold=True)
    y = lines_at(c, 68, y + 26, text, 15, fg, role, c.w - 86, 1.5) + 6
    for i in range(rng.choice([1, 3])):
        c.rect(68 + i * 84, y, 80, 80, mix(rng.choice(gen.AVATARS), (255, 255, 255), 0.45))
    y += 92
    c.text(68, y, ui(rng, k, ["%d分钟前", "%d小时前"], ["%d min ago", "%d hr ago"]) % rng.randrange(1, 12), 12, grey, "time")
    c.rect(c.w - 48, y - 2, 30, 18, th["panel"], radius=3)
    c.text(c.w - 40, y - 2, "··", 12, link, "chrome")
    y += 26
    box_top = y
    liked = wrap(c, "♡ " + ui(rng, k, ["，"], [", "]).join(likes), 13, c.w - 100)
    said = [who + (ui(rng, k, ["回复"], [" replied to "]) + to if to else "") + colon + text_ for who, to, text_ in comments]
    rows = liked + [line for text_ in said for line in wrap(c, text_, 13, c.w - 100)]
    c.rect(68, box_top, c.w - 82, len(rows) * 22 + 12, mix(th["panel"], fg, 0.05), radius=3)
    for i, line in enumerate(rows):
        c.text(76, box_top + 6 + i * 22, line, 13, link if i < len(liked) else fg, "meta")
    return box_top + len(rows) * 22 + 12


LOOKS18 = {name[2:]: f for name, f in globals().items() if name.startswith("g_")}


if __name__ == "__main__":
    novel.main_of(LOOKS18, "novel18.")
