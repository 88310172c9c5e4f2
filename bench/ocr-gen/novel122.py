#!/usr/bin/python3 -B
"""A hundred-and-twenty-second group of screens, all from lottery kiosks and
newsagents (a kiosk owner's text messages on the phone she writes to, her name
over the thread, a newsagent's post opened on a phone's social feed with its
likes and comments, a mail client's conversation view with the lottery
office's and a neighbour's mails folded above the asker's, the lottery
office's retailer system open on a kiosk's material request, the news
wholesaler's delivery note photographed with a note in pen across its foot, a
shared to-do list on a phone with one task open, the lottery office's weekly
video call with its chat panel open, an invitation to a site visit read in a
mail client with the reader's day under it), with names, deliverables, asks,
sizes, deadlines, labels and chatter of their own.

For evaluation only: these looks and this vocabulary are never trained or
tuned on, so the score on them is a check of how far the engine reads screens
it was not fitted to. Keep this file out of every training command; score
the set once.

  /usr/bin/python3 -B novel122.py --out DIR [--seed novel122] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel122.<look>", held out), so score.py reads the set
unchanged.
"""

import gen
import novel
from draw import Canvas
from novel import asked, bubble, chip, dash, due, face, lines_at, mix, pick, wrap
from novel5 import fit, ui
from novel16 import in_pen, named, pen_text, photographed

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

COMMON122 = "崔洪常段白雷侯孟秦薛"
RARE122 = "阳贯"
GIVEN122 = ["运昌", "福顺", "金盈", "彩萍", "喜亮", "鑫蕾", "报春", "旺生", "秀凤", "吉庆", "春彩", "盈盈", "兴涛"]
EN_FIRST122 = ["Marlene", "Myrtle", "Gaynor", "Lynette", "Carole", "Dennis", "Dorrie", "Ethelbert", "Derrick", "Avril", "Meryl",
               "Roydon"]
EN_LAST122 = ["Ormondroyd", "Culshaw", "Bibby", "Duggan", "Howarth", "Blakey", "Tootell", "Rushton", "Bamber", "Barrington"]
PINYIN122 = ["Cui Yunchang", "Hong Fushun", "Chang Jinying", "Duan Caiping", "Bai Xiliang", "Lei Xinlei"]

ASKS122 = ["我们站想找设计帮忙弄个{d}", "{d}能不能请设计抽空出一版", "报刊亭这边缺个{d}，有劳各位", "托设计的老师做一份{d}"]
EN_ASKS122 = ["Could someone in design turn out a {d}?", "The counter really needs a {d}",
              "Is there any chance of a {d} for the kiosk?", "Would anybody be up for a {d}?"]
# boards and fascias are measured large, cards and tags small, shelf strips long and thin, leaflets as pages,
# posts and the in-store screen in pixels
LARGE122 = ([("宽1.6米 高0.45米", "1.6m×0.45m"), ("240×60厘米", "240cm×60cm"), ("1500×900毫米", "1500mm×900mm"), ("A0 整张", "A0")],
            [("1.6 m across by 0.45 m tall", "1.6m×0.45m"), ("240 x 60 cm", "240cm×60cm"), ("1500 by 900 mm", "1500mm×900mm"),
             ("a full A0 sheet", "A0")])
SMALL122 = ([("112×168毫米", "112mm×168mm"), ("A6 卡纸", "A6"), ("12×19cm", "12cm×19cm"), ("58×86毫米", "58mm×86mm")],
            [("112 by 168 mm", "112mm×168mm"), ("A6 card", "A6"), ("12 by 19 cm", "12cm×19cm")])
STRIP122 = ([("1000×40mm", "1000mm×40mm"), ("长125厘米 高3厘米", "125cm×3cm")],
            [("1000 by 40 mm", "1000mm×40mm"), ("125 cm by 3 cm strips", "125cm×3cm")])
PAGE122 = ([("A4 单张双面", "A4"), ("B5 单页", "B5"), ("152×216毫米", "152mm×216mm")],
           [("A4 printed both sides", "A4"), ("a single B5 sheet", "B5"), ("152 x 216 mm", "152mm×216mm")])
SCREEN122 = ([("1080*1560 朋友圈用", "1080×1560"), ("1280*800 店内屏", "1280×800"), ("800*1280", "800×1280")],
             [("1080 x 1560 pixels", "1080×1560"), ("1280 by 800 for the in-store screen", "1280×800"),
              ("800 by 1280 px", "800×1280")])
# what each look's asker is most likely to want, each with the sizes it is measured in
SMS122 = [(("开奖公告栏底板", "开奖公告栏"), ("winning numbers board backing", "winning numbers board"), [LARGE122]),
            (("中奖喜报海报", "中奖喜报"), ("big win celebration poster", "big win"), [LARGE122, SCREEN122]),
            (("走势图展板", "走势图"), ("number trend chart board", "trend chart"), [LARGE122])]
DOCKET122 = [(("杂志新刊到店海报", "新刊到店"), ("new magazines in store poster", "new magazines"), [LARGE122, SMALL122]),
              (("送报员招募启事", "送报员招募"), ("paper round vacancies card", "paper round vacancies"), [SMALL122, SCREEN122]),
              (("话费充值价目牌", "充值价目"), ("phone top-up price list", "top-up price"), [SMALL122, LARGE122])]
MAIL122 = [(("理性购彩提示牌", "理性购彩"), ("play responsibly notice", "play responsibly"), [SMALL122, LARGE122]),
           (("派奖活动宣传单", "派奖活动"), ("bonus prize promotion leaflet", "bonus prize"), [PAGE122]),
           (("投注单填写说明", "投注单"), ("how to fill in a play slip guide", "play slip"), [PAGE122, SMALL122])]
RECORD122 = [(("站点门头字牌", "门头字牌"), ("shopfront name board", "shopfront name board"), [LARGE122]),
             (("即开票展示柜贴", "展示柜贴"), ("scratchcard dispenser wrap", "dispenser wrap"), [STRIP122, SMALL122]),
             (("站点营业时间牌", "营业时间牌"), ("opening times plate", "opening times plate"), [SMALL122])]
FEED122 = [(("贺卡区吊牌", "贺卡区"), ("greeting cards aisle hanger", "greeting cards"), [SMALL122, LARGE122]),
               (("漫画预订海报", "漫画预订"), ("comic pre-order poster", "comic pre-order"), [LARGE122, PAGE122]),
               (("春联到货告示", "春联到货"), ("notice that the Christmas cards are in", "Christmas cards"), [LARGE122, SMALL122])]
TASK122 = [(("收银台台垫", "收银台台垫"), ("counter mat", "counter mat"), [SMALL122, PAGE122]),
            (("报架价签条", "价签条"), ("news stand shelf strips", "shelf strips"), [STRIP122]),
            (("玻璃窗贴", "玻璃窗贴"), ("window display graphics", "window display graphics"), [LARGE122])]
CALL122 = [(("开奖夜海报", "开奖夜海报"), ("draw night social post", "draw night"), [SCREEN122]),
            (("门店电子屏轮播图", "电子屏轮播"), ("in-store screen slide", "screen slide"), [SCREEN122]),
            (("订报二维码卡", "订报二维码"), ("paper delivery sign-up card", "delivery sign-up card"), [SMALL122])]
INVITE122 = [(("店外立式广告牌", "立式广告牌"), ("pavement board", "pavement board"), [LARGE122]),
           (("新站开业横幅", "开业横幅"), ("new kiosk opening banner", "new kiosk opening"), [LARGE122]),
           (("报刊亭雨棚印花", "雨棚"), ("rain canopy print", "rain canopy"), [STRIP122, LARGE122])]

SIZE_FORMS122 = ["尺寸卡在{s}", "出{s}就行", "大小就照{s}"]
EN_SIZE_FORMS122 = ["it's {s} we need", "sized up to {s}", "worked up in {s}"]
DEADLINES122 = [("本期开奖前", "本期开奖"), ("周四晚八点开奖前", "周四晚八点开奖"), ("下周一早上送报前", "下周一早上送报"),
                ("春节休市前", "春节休市"), ("4月2日傍晚6点前", "4月2日傍晚6点"), ("新刊到货那天", "新刊到货")]
EN_DEADLINES122 = [("before Saturday's draw", "Saturday's draw"), ("by the 5am paper drop", "5am paper drop"),
                   ("ahead of Wednesday's rollover", "Wednesday's rollover"), ("by 6pm Thursday", "6pm Thursday"),
                   ("before the Easter closing", "Easter closing")]
DEADLINE_FORMS122 = ["{t}得挂起来", "{t}得贴进橱窗", "{t}交到我手上"]
EN_DEADLINE_FORMS122 = ["needed in the window {t}", "{t} if there's any way", "ready {t}, please"]
CHATTER122 = ["刮刮乐「金牛」这批又断货了", "今天的晚报晚到了半小时", "收银机的热敏纸快用完了", "周刊的退货清单谁签的", "销售终端今晚又要升级"]
EN_CHATTER122 = ["Evening paper came in half an hour late", "Thermal roll on the till is nearly out",
                 "Who signed this week's magazine returns?", "The terminal wants another update tonight"]
ACKS122 = ["好嘞，把店面照片发我", "收到，今晚先出张草图", "行，我拿上回那套改改", "没问题，上面写几个字你们定"]
EN_ACKS122 = ["Sure, send me a photo of the shopfront", "Rough by tonight, promise", "I'll rework the last one",
              "No problem, how many words go on it?"]


person122 = novel.person_of(EN_FIRST122, EN_LAST122, PINYIN122, ["Cui", "Hong", "Duan"], RARE122, COMMON122, GIVEN122,
                            rare_share=0.02)


WORDS122 = dict(person=person122, asks=(ASKS122, EN_ASKS122), deadlines=(DEADLINES122, EN_DEADLINES122),
                size_forms=(SIZE_FORMS122, EN_SIZE_FORMS122), deadline_forms=(DEADLINE_FORMS122, EN_DEADLINE_FORMS122),
                mend=novel.as_written)


content122 = novel.content_of(WORDS122, EN_FIRST122, EN_LAST122)


def when122(rng, k):
    return ui(rng, k, ["刚刚", "7分钟前", "19:26", "昨天 06:12"], ["just now", "7 min ago", "7:26 PM", "Yesterday 6:12 AM"])


def others122(rng, k, n):
    """n more people of the screen (customers on the round, other kiosks' owners) who are neither the asker nor a decoy."""
    return novel.others(rng, k, n, person122)


HAND122 = ("/usr/share/fonts/opentype/noto/NotoSerifCJK-SemiBold.ttc", 2, "/usr/share/fonts/opentype/noto/NotoSerifCJK-SemiBold.ttc", 2)
SHOPS122 = (["东门福地彩站", "桥头报刊亭", "鸿运来报刊便利店"], ["Millgate News & Lotto", "Corner Post Newsagents", "The Lucky Kiosk"])
def runs122(line, names):
    """line cut into (text, is a name, role) runs: each of names (name, role) where the line holds it whole, the
    rest plain."""
    out = []
    for name, role in names:
        if not name or name not in line:
            continue
        before, line = line.split(name, 1)
        if before:
            out.append((before, False, "meta"))
        out.append((name, True, role))
    if line:
        out.append((line, False, "meta"))
    return out


CENTRE122 = (["城东彩票中心", "河西彩票中心"], ["Eastside Lotteries", "Riverside Lottery Office"])


# ---------------------------------------------------------------- looks

def cx_owner_texts(rng, scale, fonts):
    """A kiosk owner's text messages on the phone of the one she writes to: her name as the phone saved it over the
    thread and nowhere else; last week's small talk, a contact card of her sign maker with a line naming him, a
    word about someone from the lottery centre, then the request in one or more texts and the phone owner's answer
    on the right. The oldest texts scroll away when the request would not fit."""
    k = content122(rng, *novel.item(rng, SMS122))
    dark = rng.random() < 0.3
    bg, fg, grey = ((0, 0, 0), (242, 242, 246), (142, 142, 147)) if dark else ((255, 255, 255), (20, 20, 22), (138, 138, 142))
    theirs = (38, 38, 40) if dark else (233, 233, 235)
    ours = rng.choice([(10, 132, 255), (48, 160, 80)])
    c = Canvas(390, 844, scale, bg, fonts)
    d = k["decoys"]
    c.text(26, 14, rng.choice(gen.CLOCKS), 14, fg, "chrome", bold=True)
    c.text_right(c.w - 22, 14, "%d%%" % rng.randrange(12, 96), 12, fg, "chrome")
    head = mix(bg, fg, 0.04)
    c.rect(0, 42, c.w, 116, head)
    c.text(16, 62, "<", 22, ours, "chrome")
    face(c, (c.w - 54) / 2, 50, 54, k["asker"])
    name = fit(c, k["asker"], 14, 280)
    c.text((c.w - c.width(name, 14)) / 2, 110, name, 14, fg, "sender")
    sub = ui(rng, k, ["短信 · 手机"], ["Text Message · mobile"])
    c.text((c.w - c.width(sub, 11)) / 2, 132, sub, 11, grey, "chrome")
    c.rect(0, 158, c.w, 1, mix(bg, fg, 0.12))
    parts = asked(rng, k, joined=rng.random() < 0.5).split("\n")
    small = pick(rng, k, [("上回那张板子装好了吧？", "装好了，就是边上有点翘"), ("这周彩票卖得怎么样", "还行，周末人多")],
                 [("Did the last board go up all right?", "It did, one corner's lifting a bit"),
                  ("How's the week been at the kiosk?", "Not bad, busy at the weekend")])
    phone = ui(rng, k, ["139 %04d %04d"], ["07700 9%05d"])
    phone = phone % ((rng.randrange(10000), rng.randrange(10000)) if "%04d" in phone else rng.randrange(100000))
    items = [("time", ui(rng, k, ["上周五 18:40"], ["Fri 18:40"]), "time"),
             ("me", small[0], "meta"),
             ("her", small[1], "meta"),
             ("card", (d[1], pick(rng, k, ["广告制作"], ["Signwriter"]), phone), "meta"),
             ("her", pick(rng, k, ["这是{n}的电话，做好了直接发过去印", "印的话找{n}，那边快"],
                          ["That's {n}, who does our printing", "Send it to {n} to print, quick as anything"]).format(n=d[1]), "meta"),
             ("time", ui(rng, k, ["今天 07:15"], ["Today 07:15"]), "time"),
             ("her", pick(rng, k, ["中心的{n}说下个月要来查站点", "{n}那个站上周刚换了新的"],
                          ["{n} from the lottery office says they're checking kiosks next month",
                           "{n}'s kiosk got a new one last week"]).format(n=d[2]), "meta")]
    items += [("her", p, "body") for p in parts]
    items.append(("me", pick(rng, k, ACKS122, EN_ACKS122), "meta"))

    def thread(c, items, y):
        last = max(i for i, item in enumerate(items) if item[0] == "me")
        for i, (who, text, role) in enumerate(items):
            if who == "time":
                c.text((c.w - c.width(text, 11)) / 2, y + 6, text, 11, grey, "time")
                y += 34
            elif who == "card":
                n, trade, number = text
                c.rect(14, y, 250, 70, theirs, radius=16)
                face(c, 26, y + 14, 40, n)
                c.text(78, y + 14, fit(c, n, 14, 176), 14, fg, "meta", bold=True)
                c.text(78, y + 38, "%s · %s" % (trade, number), 11, grey, "meta")
                y += 80
            elif who == "me":
                y = bubble(c, 0, y, text, 15, 250, (255, 255, 255), ours, role, right=c.w - 14, pad=11) + 8
                if i == last:
                    c.text_right(c.w - 16, y - 4, ui(rng, k, ["已送达"], ["Delivered"]), 10, grey, "chrome")
                    y += 14
            else:
                y = bubble(c, 14, y, text, 15, 250, fg, theirs, role, pad=11) + 8
        return y

    bottom = c.h - 70
    while thread(Canvas(c.w, 3000, 1, bg, fonts), items, 176) > bottom and items[0][2] != "body":
        items.pop(0)
    thread(c, items, 176)
    c.rect(0, c.h - 58, c.w, 58, bg)
    c.circle(14, c.h - 48, 32, mix(bg, fg, 0.1))
    c.text(24, c.h - 44, "+", 18, grey, "chrome")
    c.rect(56, c.h - 50, c.w - 72, 36, bg, radius=18, outline=mix(bg, fg, 0.2))
    c.text(72, c.h - 41, ui(rng, k, ["短信"], ["Text Message"]), 14, grey, "chrome")
    return c, k["truth"]


def cx_shop_feed(rng, scale, fonts):
    """A newsagent's post on a phone's social feed, opened on its own page: her name over the post, her words with
    the request and three photos, the shop's place under it; the likes' names and the comments, each "name: text",
    a reply by someone to her and her own comment adding a word; the next post of someone else below."""
    k = content122(rng, *novel.item(rng, FEED122))
    dark = rng.random() < 0.25
    bg, fg, grey = ((24, 24, 26), (232, 232, 236), (140, 140, 146)) if dark else ((255, 255, 255), (24, 24, 26), (150, 150, 154))
    link = (126, 150, 200) if dark else (87, 107, 149)
    box = (40, 40, 44) if dark else (246, 246, 247)
    c = Canvas(390, 844, scale, bg, fonts)
    d = k["decoys"]
    c.text(24, 12, rng.choice(gen.CLOCKS), 14, fg, "chrome", bold=True)
    c.text_right(c.w - 20, 12, "%d%%" % rng.randrange(15, 95), 12, fg, "chrome")
    c.text(14, 48, "<", 20, fg, "chrome")
    title = ui(rng, k, ["详情"], ["Post"])
    c.text((c.w - c.width(title, 17, True)) / 2, 48, title, 17, fg, "chrome", bold=True)
    c.text_right(c.w - 16, 46, "···", 18, fg, "chrome")
    c.rect(0, 84, c.w, 1, mix(bg, fg, 0.08))
    x, w = 70, c.w - 86
    face(c, 14, 100, 44, k["asker"], square=True)
    c.text(x, 100, fit(c, k["asker"], 16, w), 16, link, "sender", bold=True)
    shop = pick(rng, k, *SHOPS122)
    context = pick(rng, k, ["店门口那块旧的晒得看不清了。", "最近进店的人多，老有人找不着。"],
                   ["The old one out front has faded to nothing.", "Busy in the shop lately and folk can't find anything."])
    y = lines_at(c, x, 128, context, 15, fg, "meta", w, 1.5)
    y = lines_at(c, x, y, asked(rng, k, joined=rng.random() < 0.6), 15, fg, "body", w, 1.5) + 8
    tints = [(120, 150, 110), (200, 170, 120), (150, 120, 110), (110, 130, 170)]
    for i in range(3):
        px = x + i * 96
        c.rect(px, y, 90, 90, rng.choice(tints))
        c.rect(px + 12, y + 14, 66, 40, mix(rng.choice(tints), (255, 255, 255), 0.5))
        c.rect(px + 20, y + 62, 50, 8, mix(rng.choice(tints), (0, 0, 0), 0.2))
    y += 102
    c.text(x, y, shop, 12, link, "meta")
    y += 24
    c.text(x, y, ui(rng, k, ["1小时前"], ["1 hour ago"]), 12, grey, "time")
    c.rect(c.w - 48, y - 2, 32, 20, box, radius=4)
    c.text(c.w - 40, y - 3, "··", 13, link, "chrome", bold=True)
    y += 30
    likes = [d[1], d[3], d[4]] + others122(rng, k, rng.randrange(0, 3))
    comments = [(d[2], pick(rng, k, CHATTER122, EN_CHATTER122), None),
                (d[0], pick(rng, k, ACKS122, EN_ACKS122), k["asker"]),
                (k["asker"], pick(rng, k, ["尽量字大一点，老人看得清", "颜色别太花哨"], ["Big letters please, for the older customers",
                                                                            "Nothing too gaudy"]), None)]
    body = []
    for who, text, to in comments:
        head = (ui(rng, k, ["{a} 回复 {b}："], ["{a} replied to {b}: "]) if to else ui(rng, k, ["{a}："], ["{a}: "])).format(a=who, b=to)
        body.append((who, head, to, wrap(c, head + text, 13, w - 4)))
    like_lines = wrap(c, "♡ " + ui(rng, k, ["，"], [", "]).join(likes), 13, w - 20)
    h = 16 + 20 * len(like_lines) + 12 + sum(20 * len(lines) + 6 for *_, lines in body)
    c.rect(x, y, w, h, box, radius=4)
    yy = y + 8
    for line in like_lines:
        c.text(x + 10, yy, line, 13, link, "meta")
        yy += 20
    c.rect(x, yy + 4, w, 1, mix(box, fg, 0.1))
    yy += 12
    for who, head, to, lines in body:
        for j, line in enumerate(lines):
            # the names in link colour, the words after them in the text's; a name a wrap breaks stays plain
            xx = x + 8
            for run, colour, role in runs122(line if j == 0 else "", [(who, "sender" if who == k["asker"] else "meta"), (to, "meta")]):
                c.text(xx, yy, run, 13, link if colour else fg, role)
                xx += c.width(run, 13)
            if j:
                c.text(xx, yy, line, 13, fg, "meta")
            yy += 20
        yy += 6
    y += h + 20
    c.rect(0, y, c.w, 1, mix(bg, fg, 0.08))
    y += 16
    if y < c.h - 90:
        face(c, 14, y, 44, d[5], square=True)
        c.text(x, y, fit(c, d[5], 16, w), 16, link, "meta", bold=True)
        yy = lines_at(c, x, y + 28, pick(rng, k, ["今天的晚报到了，要留报的说一声", "新到一批刊物，欢迎来看看"],
                                         ["Evening papers are in, shout if you want one kept back", "New magazines in today, come and browse"]),
                      15, fg, "meta", w, 1.5) + 8
        c.rect(x, yy, 180, 130, rng.choice(tints))
        c.rect(x + 20, yy + 20, 140, 70, mix(rng.choice(tints), (255, 255, 255), 0.5))
    return c, k["truth"]


def cx_thread_mail(rng, scale, fonts):
    """A mail client's conversation view: folders on the left, the thread's subject, the lottery office's first mail
    and a neighbouring kiosk's reply folded to one line each with their senders, then the asker's mail open with her
    From (the asker), To (the designer, signed in) and Cc rows, the request and her signature; the attachments beside."""
    k = content122(rng, *novel.item(rng, MAIL122), no_size=0.1)
    c = Canvas(1280, 720, scale, (255, 255, 255), fonts)
    fg, grey, rule = (28, 30, 36), (112, 116, 124), (226, 228, 232)
    accent = rng.choice([(200, 40, 50), (0, 104, 170), (30, 130, 90)])
    d = k["decoys"]
    me, office, neighbour = d[0], d[3], d[2]
    centre = pick(rng, k, *CENTRE122)
    c.rect(0, 0, c.w, 50, (246, 247, 249))
    c.rect(0, 50, c.w, 1, rule)
    c.text(22, 14, ui(rng, k, ["邮件"], ["Mail"]), 17, accent, "chrome", bold=True)
    c.rect(220, 10, 460, 30, (255, 255, 255), radius=15, outline=rule)
    c.text(240, 16, ui(rng, k, ["搜索邮件和联系人"], ["Search mail and people"]), 12, grey, "chrome")
    face(c, c.w - 46, 9, 32, me)
    c.text_right(c.w - 56, 16, me, 13, fg, "meta")
    c.rect(0, 51, 200, c.h - 51, (250, 250, 251))
    c.rect(16, 66, 168, 36, accent, radius=18)
    c.text(44, 74, ui(rng, k, ["写邮件"], ["Compose"]), 13, (255, 255, 255), "chrome", bold=True)
    for i, f in enumerate(ui(rng, k, [["收件箱  %d", "星标", "已发送", "草稿", "彩票中心", "门店"]],
                              [["Inbox  %d", "Starred", "Sent", "Drafts", "Lottery office", "Shops"]])):
        if i == 0:
            c.rect(0, 116, 200, 32, mix((255, 255, 255), accent, 0.12))
        c.text(30, 123 + i * 36, f.replace("%d", str(rng.randrange(2, 40))), 13, fg, "chrome", bold=i == 0)
    x, w = 236, 700
    subject = ui(rng, k, ["回复："], ["Re: "]) + pick(rng, k, ["关于站点宣传物料检查", "下月站点检查"], ["kiosk display checks", "next month's kiosk checks"])
    c.text(x, 72, subject, 20, fg, "meta", bold=True)
    chip(c, x, 106, ui(rng, k, ["收件箱"], ["Inbox"]), 11, grey, (238, 239, 241), "chrome")
    c.text(x + 70, 107, ui(rng, k, ["3 封邮件"], ["3 messages"]), 12, grey, "chrome")
    folded = [(office, ui(rng, k, ["3月3日"], ["3 Mar"]),
               pick(rng, k, ["各站点：下月中心将对站点宣传物料进行检查，请各站提前准备……"],
                    ["Dear retailers, next month we'll be looking at display material in every kiosk, so please…"])),
              (neighbour, ui(rng, k, ["3月4日"], ["4 Mar"]),
               pick(rng, k, ["收到，我们站的那块也该换了，回头一起问问……", "谢谢提醒，请问检查具体看哪些……"],
                    ["Thanks, ours could do with a refresh too, I'll ask…", "Thanks, what exactly will you be checking…"]))]
    y = 140
    for who, when, snippet in folded:
        c.rect(x, y, w, 1, rule)
        face(c, x + 4, y + 14, 30, who)
        c.text(x + 46, y + 14, fit(c, who, 13, 200), 13, fg, "meta", bold=True)
        c.text_right(x + w, y + 15, when, 12, grey, "time")
        c.text(x + 46, y + 34, fit(c, snippet, 12, w - 60), 12, grey, "meta")
        y += 62
    c.rect(x, y, w, 1, rule)
    y += 18
    face(c, x + 4, y, 40, k["asker"])
    labels = ui(rng, k, [("发件人：", "收件人：", "抄送：")], [("From:", "To:", "Cc:")])
    lw = max(c.width(l, 12) for l in labels) + 8
    local = {"东门福地彩站": "dongmen", "桥头报刊亭": "qiaotou", "鸿运来报刊便利店": "hongyunlai", "Millgate News & Lotto": "millgate",
             "Corner Post Newsagents": "cornerpost", "The Lucky Kiosk": "luckykiosk"}
    shop = pick(rng, k, *SHOPS122)
    mail = "%s@%s" % (local[shop], pick(rng, k, ["163.com", "126.com"], ["btinternet.com", "hotmail.co.uk"]))
    c.text(x + 56, y, labels[0], 12, grey, "chrome")
    c.text(x + 56 + lw, y - 1, k["asker"], 14, fg, "sender", bold=True)
    c.text(x + 62 + lw + c.width(k["asker"], 14, True), y, "<%s>" % mail, 12, grey, "meta")
    c.text(x + 56, y + 22, labels[1], 12, grey, "chrome")
    c.text(x + 56 + lw, y + 22, me, 12, fg, "meta")
    c.text(x + 56, y + 42, labels[2], 12, grey, "chrome")
    c.text(x + 56 + lw, y + 42, "%s; %s" % (office, neighbour), 12, fg, "meta")
    c.text_right(x + w, y, ui(rng, k, ["3月5日 周三 07:52"], ["Wed 5 Mar, 07:52"]), 12, grey, "time")
    y += 80
    c.text(x, y, pick(rng, k, ["{n}，你好：", "{n}："], ["Hi {n},", "Morning {n},"]).format(n=me), 14, fg, "meta")
    y += 30
    context = pick(rng, k, ["{o}说下个月{c}要来检查，我们站的东西都旧了。", "看了{o}的邮件，我们站得准备一下。"],
                   ["{o} says {c} are checking kiosks next month and ours is looking tired.",
                    "Saw {o}'s mail, so we'd better get ready."]).format(o=office, c=centre)
    y = lines_at(c, x, y, context, 14, fg, "meta", w) + 6
    y = lines_at(c, x, y, asked(rng, k, joined=rng.random() < 0.6), 14, fg, "body", w, 1.6) + 12
    y = lines_at(c, x, y, pick(rng, k, ["麻烦了，谢谢！"], ["Thanks ever so much,"]), 14, fg, "meta", w) + 4
    c.text(x, y, k["asker"], 14, fg, "sender", bold=True)
    c.text(x, y + 22, pick(rng, k, ["{s} · 站长"], ["{s} · Manager"]).format(s=shop), 12, grey, "meta")
    c.rect(x, y + 50, 34, 16, (236, 237, 240), radius=8)
    c.text(x + 9, y + 48, "···", 12, grey, "chrome")
    y += 88
    for i, b in enumerate(ui(rng, k, [["回复", "全部回复", "转发"]], [["Reply", "Reply all", "Forward"]])):
        c.rect(x + i * 120, y, 108, 34, (255, 255, 255), radius=17, outline=rule)
        c.text(x + i * 120 + (108 - c.width(b, 13)) / 2, y + 8, b, 13, fg, "chrome")
    # the attachments
    sx = x + w + 40
    sw = c.w - sx - 24
    c.text(sx, 72, ui(rng, k, ["附件 2"], ["2 attachments"]), 13, grey, "chrome", bold=True)
    files = pick(rng, k, [["站点现状.jpg", "中心检查要求.pdf"]], [["kiosk-now.jpg", "inspection-notes.pdf"]])
    for i, f in enumerate(files):
        yy = 100 + i * 150
        c.rect(sx, yy, sw, 136, (255, 255, 255), radius=6, outline=rule)
        c.rect(sx + 1, yy + 1, sw - 2, 92, rng.choice([(214, 200, 180), (200, 214, 226), (230, 214, 214)]))
        c.text(sx + 12, yy + 104, fit(c, f, 12, sw - 24), 12, fg, "meta")
    return c, k["truth"]


def cx_station_record(rng, scale, fonts):
    """The lottery office's retailer system open on a kiosk's page, its material request tab showing one request:
    the kiosk's owner and account manager in its header, the request's steps with who holds each, label and value
    rows (requested by the asker, a counter clerk; approved by a manager; designed by the designer), the size, the
    date it is needed and the details; the last inspections beside it; the signed-in user at the top."""
    k = content122(rng, *novel.item(rng, RECORD122), no_size=0.1, no_deadline=0.1)
    c = Canvas(1300, 800, scale, (240, 242, 245), fonts)
    fg, grey, rule = (30, 34, 42), (110, 116, 128), (222, 225, 230)
    accent = rng.choice([(200, 40, 40), (30, 100, 180), (200, 120, 20)])
    d = k["decoys"]
    owner, manager, approver, designer, inspector, me = d[1], d[2], d[3], d[0], d[4], d[5]
    centre = pick(rng, k, *CENTRE122)
    c.rect(0, 0, c.w, 52, mix(accent, (0, 0, 0), 0.25))
    c.text(22, 15, ui(rng, k, ["{c} · 渠道管理"], ["{c} · Retailer desk"]).format(c=centre), 16, (255, 255, 255), "chrome", bold=True)
    c.text_right(c.w - 64, 17, me, 13, (255, 255, 255), "meta")
    face(c, c.w - 50, 10, 32, me)
    c.rect(0, 52, 180, c.h - 52, (255, 255, 255))
    for i, m in enumerate(ui(rng, k, [["工作台", "站点", "物料申请", "销量", "巡查", "培训"]],
                             [["Home", "Kiosks", "Material requests", "Sales", "Inspections", "Training"]])):
        if i == 1:
            c.rect(0, 64 + i * 42, 180, 40, mix((255, 255, 255), accent, 0.12))
            c.rect(0, 64 + i * 42, 4, 40, accent)
        c.text(24, 75 + i * 42, m, 13, fg, "chrome", bold=i == 1)
    px, pw = 200, 760
    shop = pick(rng, k, *SHOPS122)
    code = "%d-%04d" % (rng.randrange(3100, 3400), rng.randrange(1, 9999))
    c.rect(px, 68, pw, 96, (255, 255, 255), radius=6)
    c.text(px + 22, 82, "%s  %s" % (code, shop), 18, fg, "meta", bold=True)
    chip(c, px + 22, 114, ui(rng, k, ["营业中"], ["Trading"]), 11, (20, 120, 60), (222, 244, 230), "chrome")
    c.text(px + 100, 115, ui(rng, k, ["站主：{o}    客户经理：{m}"], ["Owner: {o}    Account manager: {m}"]).format(o=owner, m=manager),
           13, grey, "meta")
    tabs = ui(rng, k, [["基本信息", "物料申请", "销量", "巡查记录"]], [["Details", "Material requests", "Sales", "Inspections"]])
    tx = px
    for i, t in enumerate(tabs):
        c.text(tx + 4, 180, t, 14, accent if i == 1 else grey, "chrome", bold=i == 1)
        if i == 1:
            c.rect(tx, 204, c.width(t, 14, True) + 8, 3, accent)
        tx += c.width(t, 14, True) + 36
    c.rect(px, 207, pw, 1, rule)
    c.rect(px, 220, pw, c.h - 236, (255, 255, 255), radius=6)
    no = "WL-%05d" % rng.randrange(10000, 99999)
    c.text(px + 22, 236, no, 17, fg, "meta", bold=True)
    chip(c, px + 34 + c.width(no, 17, True), 238, ui(rng, k, ["设计中"], ["In design"]), 12, (255, 255, 255), accent, "chrome")
    steps = ui(rng, k, [["提交", "客户经理审核", "设计", "配送"]], [["Submitted", "Manager check", "Design", "Delivery"]])
    holders = [k["asker"], approver, designer, ""]
    sx0, sw = px + 40, (pw - 80) / 3
    for i, (step, who) in enumerate(zip(steps, holders)):
        xx = sx0 + i * sw
        done = i < 2
        if i < 3:
            c.rect(xx, 288, sw, 3, accent if done else rule)
        c.circle(xx - 9, 280, 18, accent if i <= 2 else rule)
        c.text(xx - 9 - c.width(step, 12) / 2 + 9, 304, step, 12, fg, "chrome")
        if who:
            c.text(xx - c.width(fit(c, who, 11, sw - 10), 11) / 2, 322, fit(c, who, 11, sw - 10), 11, grey, "meta")
    rows = [(ui(rng, k, ["申请人"], ["Requested by"]), k["asker"], "sender"),
            (ui(rng, k, ["岗位"], ["Role"]), ui(rng, k, ["站点店员"], ["Counter staff"]), "meta"),
            (ui(rng, k, ["物料"], ["Item"]), k["deliverable"][0].upper() + k["deliverable"][1:], "meta"),
            (ui(rng, k, ["尺寸"], ["Size"]), dash(k["size_text"]), "body"),
            (ui(rng, k, ["需要日期"], ["Needed by"]), dash(due(k)), "body"),
            (ui(rng, k, ["审核人"], ["Approved by"]), approver, "meta"),
            (ui(rng, k, ["设计"], ["Designer"]), designer, "meta")]
    y = 356
    lab = 120
    half = (pw - 44) / 2
    for i, (label, value, role) in enumerate(rows):
        xx = px + 22 + (i % 2) * half
        yy = y + (i // 2) * 36
        c.text(xx, yy + 2, label, 13, grey, "chrome")
        if value in (k["asker"], approver, designer):
            face(c, xx + lab, yy, 22, value)
            c.text(xx + lab + 30, yy + 2, fit(c, value, 14, half - lab - 40), 14, fg, role)
        else:
            c.text(xx + lab, yy + 2, fit(c, value, 14, half - lab - 10), 14, fg, role)
    y += 4 * 36 + 6
    c.rect(px + 22, y, pw - 44, 1, rule)
    c.text(px + 22, y + 14, ui(rng, k, ["申请说明"], ["Details"]), 13, grey, "chrome")
    text = asked(rng, k, size=False, deadline=False)
    why = pick(rng, k, ["原来的用了好几年，褪色了，中心检查前想换掉。", ""], ["The old one has faded over the years; we'd like it changed before the checks.", ""])
    y = lines_at(c, px + 22, y + 40, (why + "\n" if why else "") + text, 14, fg, "body", pw - 44, 1.6) + 8
    c.text(px + 22, y, ui(rng, k, ["附件：门头现状.jpg（1.8MB）"], ["Attached: kiosk-front.jpg (1.8 MB)"]), 12, accent, "meta")
    y += 40
    c.rect(px + 22, y, pw - 44, 1, rule)
    c.text(px + 22, y + 14, ui(rng, k, ["审核意见"], ["Approver's note"]), 13, grey, "chrome")
    face(c, px + 22, y + 42, 24, approver)
    c.text(px + 56, y + 44, approver, 13, fg, "meta", bold=True)
    c.text(px + 56, y + 66, pick(rng, k, ["同意，按中心统一的颜色和字体来做", "可以，费用走站点物料预算"],
                                 ["Fine by me, keep to the office's colours and type", "Approved, charge it to the kiosk display budget"]),
           13, fg, "meta")
    # the inspections
    rx = px + pw + 20
    rw = c.w - rx - 20
    c.rect(rx, 68, rw, 400, (255, 255, 255), radius=6)
    c.text(rx + 18, 84, ui(rng, k, ["最近巡查"], ["Recent inspections"]), 15, fg, "chrome", bold=True)
    log = [(ui(rng, k, ["2月26日"], ["26 Feb"]), inspector, pick(rng, k, ["门头破损，建议更换", "即开票陈列整齐"],
                                                                   ["Sign damaged, replace", "Scratchcards displayed well"])),
           (ui(rng, k, ["1月15日"], ["15 Jan"]), others122(rng, k, 1)[0], pick(rng, k, ["理性购彩提示未张贴"], ["No play-responsibly notice up"])),
           (ui(rng, k, ["12月9日"], ["9 Dec"]), inspector, pick(rng, k, ["合格"], ["Passed"]))]
    y = 120
    for when, who, note in log:
        c.text(rx + 18, y, when, 12, grey, "time")
        c.text(rx + 90, y, fit(c, who, 13, rw - 110), 13, fg, "meta", bold=True)
        y = lines_at(c, rx + 90, y + 22, note, 13, fg, "meta", rw - 110) + 16
    c.rect(rx, 484, rw, c.h - 500, (255, 255, 255), radius=6)
    c.text(rx + 18, 500, ui(rng, k, ["近四周销量（元）"], ["Sales, last four weeks"]), 14, fg, "chrome", bold=True)
    for i in range(4):
        v = rng.randrange(40, 150)
        c.rect(rx + 30 + i * 72, 700 - v, 40, v, mix((255, 255, 255), accent, 0.5 + i * 0.1))
        c.text(rx + 30 + i * 72, 708, ui(rng, k, ["第%d周"], ["Wk %d"]) % (i + 6), 11, grey, "chrome")
    return c, k["truth"]


def cx_docket_photo(rng, scale, fonts):
    """The news wholesaler's printed delivery note on the shop counter, photographed: the shop and its contact, the
    titles dropped and their counts, the driver's and the checker's signatures, and across its blank foot a note in
    pen to the designer with the request, signed by the asker."""
    k = content122(rng, *novel.item(rng, DOCKET122), no_size=0.15, no_deadline=0.1)
    c = Canvas(980, 800, scale, (128, 100, 72), fonts)
    d = k["decoys"]
    for i in range(0, 800, 20):  # the counter's wood
        c.rect(0, i, c.w, 20, mix((128, 100, 72), (104, 80, 56), (i * 7 % 13) / 13))
    ink = (46, 46, 50)
    pen = rng.choice([(28, 50, 150), (30, 30, 36)])
    px, py, pw, ph = 60, 36, 820, 730
    c.rect(px + 7, py + 9, pw, ph, (80, 60, 42))
    c.rect(px, py, pw, ph, (251, 250, 245))
    title = ui(rng, k, ["城南报刊发行站  送货单"], ["SOUTHGATE NEWS DISTRIBUTION - DELIVERY NOTE"])
    c.text(px + (pw - c.width(title, 20, True)) / 2, py + 26, title, 20, ink, "chrome", bold=True)
    shop = pick(rng, k, *SHOPS122)
    fields = [(ui(rng, k, ["客户："], ["Customer:"]), shop), (ui(rng, k, ["单号："], ["No.:"]), "SD%06d" % rng.randrange(100000, 999999)),
              (ui(rng, k, ["联系人："], ["Contact:"]), d[1]), (ui(rng, k, ["日期："], ["Date:"]), ui(rng, k, ["3月6日"], ["06/03"]))]
    for i, (label, value) in enumerate(fields):
        xx, yy = px + 40 + (i % 2) * 420, py + 74 + (i // 2) * 28
        c.text(xx, yy, label, 13, ink, "chrome")
        c.text(xx + c.width(label, 13) + 6, yy, value, 13, ink, "meta")
    heads = ui(rng, k, [["品名", "期号", "送货", "退货"]], [["Title", "No.", "Qty", "Returns"]])
    titles = pick(rng, k, [["晚报", "少年航模", "家常菜谱", "钓鱼周刊", "电视节目报", "老年文摘"]],
                  [["Evening Post", "Coarse Angler", "Puzzler Weekly", "Kit Car Review", "Knit & Natter", "TV Listings"]])
    xs, tw = [px + 40, px + 400, px + 540, px + 660], pw - 80
    y = py + 142
    c.rect(px + 40, y, tw, 30, (236, 234, 226))
    for xx, h in zip(xs, heads):
        c.text(xx + 10, y + 7, h, 13, ink, "chrome", bold=True)
    y += 30
    for t in titles:
        c.rect(px + 40, y, tw, 30, None, outline=(170, 168, 160))
        for xx, v in zip(xs, [t, str(rng.randrange(10, 60)), str(rng.randrange(2, 30)), str(rng.randrange(0, 6))]):
            c.text(xx + 10, y + 7, v, 13, ink, "meta")
        y += 30
    y += 18
    sign = [(ui(rng, k, ["送货人："], ["Driver:"]), d[2]), (ui(rng, k, ["点收："], ["Checked by:"]), d[3])]
    for i, (label, who) in enumerate(sign):
        xx = px + 40 + i * 380
        c.text(xx, y + 6, label, 13, ink, "chrome")
        pen_text(c, HAND122, xx + c.width(label, 13) + 10, y, who, 19, pen, "meta")
    y += 50
    c.rect(px + 40, y, tw, 1, (170, 168, 160))
    y += 20
    c.text(px + 40, y, ui(rng, k, ["备注："], ["Notes:"]), 13, ink, "chrome")
    # the note in pen across the foot, under the printed label
    pen_text(c, HAND122, px + 110, y - 6, pick(rng, k, ["{n}："], ["{n} -"]).format(n=d[0]), 20, pen, "meta")
    y += 36
    for line in in_pen(c, HAND122, wrap, asked(rng, k, joined=True), 20, tw - 80):
        if y > py + ph - 120:
            break
        pen_text(c, HAND122, px + 80, y, line, 20, pen, "body")
        y += 36
    sig = pick(rng, k, ["—— {n}"], ["— {n}"]).format(n=k["asker"])
    pen_text(c, HAND122, px + pw - 80 - in_pen(c, HAND122, lambda c: c.width(sig, 21)), min(y + 8, py + ph - 90), sig, 21, pen, "sender")
    c.rect(px + 40, py + ph - 50, tw, 1, (170, 168, 160))
    c.text(px + 40, py + ph - 38, ui(rng, k, ["请当面点清，如有短缺三日内告知。白联发行站留存，红联客户留存。"],
                                      ["Please check on delivery and report shortages within three days. White copy ours, pink copy yours."]),
           11, ink, "chrome")
    photographed(c, rng)
    return c, k["truth"]


def cx_todo_task(rng, scale, fonts):
    """A shared to-do list on a phone with one task open: "assigned to you by" the asker under its title, the due
    date, the list and its members, the notes with the request; the subtasks, and the activity with a member's
    comment @-mentioning another."""
    k = content122(rng, *novel.item(rng, TASK122), no_size=0.1, no_deadline=0.15)
    dark = rng.random() < 0.3
    bg, card, fg, grey = ((18, 18, 20), (32, 32, 36), (236, 236, 240), (142, 142, 150)) if dark else \
        ((244, 244, 247), (255, 255, 255), (24, 26, 30), (118, 120, 128))
    accent = rng.choice([(40, 110, 230), (230, 90, 50), (40, 150, 110)])
    c = Canvas(390, 844, scale, bg, fonts)
    d = k["decoys"]
    me = d[0]
    c.text(24, 12, rng.choice(gen.CLOCKS), 14, fg, "chrome", bold=True)
    c.text_right(c.w - 20, 12, "%d%%" % rng.randrange(15, 95), 12, fg, "chrome")
    listname = ui(rng, k, ["站点物料"], ["Shop displays"])
    c.text(14, 48, "< " + listname, 16, accent, "chrome")
    c.text_right(c.w - 16, 46, "···", 18, fg, "chrome")
    x, w = 16, c.w - 32
    c.circle(x, 92, 24, mix(card, fg, 0.15))
    c.circle(x + 2, 94, 20, bg)
    title = k["deliverable"][0].upper() + k["deliverable"][1:]
    y = 90
    for line in wrap(c, title, 20, w - 40):
        c.text(x + 36, y, line, 20, fg, "meta", bold=True)
        y += 30
    face(c, x + 36, y + 2, 22, k["asker"])
    named(c, x + 66, y + 4, fit(c, ui(rng, k, ["{n} 指派给你"], ["Assigned to you by {n}"]).format(n=k["asker"]), 13, w - 70),
          k["asker"], 13, grey, "meta")
    y += 40

    def row(y, label, value, role, colour=None, rule=True):
        c.text(x + 16, y + 14, label, 14, grey, "chrome")
        c.text_right(x + w - 16, y + 14, fit(c, value, 14, w - 130), 14, colour or fg, role)
        if rule:
            c.rect(x + 16, y + 47, w - 16, 1, mix(card, fg, 0.08))
        return y + 48

    c.rect(x, y, w, 4 * 48, card, radius=10)
    if k["deadline_text"]:
        y = row(y, ui(rng, k, ["截止"], ["Due"]), due(k), "body", accent)
    else:
        y = row(y, ui(rng, k, ["截止"], ["Due"]), ui(rng, k, ["添加截止日期"], ["Add due date"]), "chrome", grey)
    y = row(y, ui(rng, k, ["负责人"], ["Assignee"]), me, "meta")
    y = row(y, ui(rng, k, ["列表"], ["List"]), listname, "chrome")
    members = [d[1], d[2], d[4]]
    y = row(y, ui(rng, k, ["成员"], ["Members"]), ui(rng, k, ["、"], [", "]).join(members), "meta", rule=False)
    y += 14
    notes = asked(rng, k, deadline=False, joined=rng.random() < 0.5)
    lines = wrap(c, notes, 14, w - 32)
    c.rect(x, y, w, 44 + 22 * len(lines), card, radius=10)
    c.text(x + 16, y + 12, ui(rng, k, ["备注"], ["Notes"]), 12, grey, "chrome")
    lines_at(c, x + 16, y + 34, "\n".join(lines), 14, fg, "body", w - 32, 1.55)
    y += 44 + 22 * len(lines) + 14
    subs = ui(rng, k, [["量好位置尺寸", "确认文字内容", "发印刷"]], [["Measure the spot", "Agree the wording", "Send to print"]])
    c.rect(x, y, w, 16 + 34 * len(subs), card, radius=10)
    for i, s in enumerate(subs):
        yy = y + 12 + i * 34
        c.rect(x + 16, yy + 2, 16, 16, accent if i == 0 else card, radius=4, outline=accent if i else None)
        c.text(x + 42, yy, s, 14, grey if i == 0 else fg, "meta")
    y += 16 + 34 * len(subs) + 18
    c.text(x, y, ui(rng, k, ["动态"], ["Activity"]), 13, grey, "chrome", bold=True)
    y += 26
    acts = [(k["asker"], ui(rng, k, ["{n} 创建了任务 · 昨天"], ["{n} created this task · yesterday"]).format(n=k["asker"])),
            (d[2], "@%s %s" % (d[4], pick(rng, k, ["去年的底稿在网盘里", "印刷还找老地方"],
                                          ["the old artwork's on the drive", "same printer as before"])))]
    for who, text in acts:
        if y > c.h - 80:
            break
        face(c, x, y, 24, who)
        if who == k["asker"]:
            c.text(x + 34, y + 4, fit(c, text, 12, w - 34), 12, grey, "meta")
            y += 36
        else:
            c.text(x + 34, y, who, 12, fg, "meta", bold=True)
            y = lines_at(c, x + 34, y + 20, text, 13, fg, "meta", w - 34) + 12
    c.rect(0, c.h - 60, c.w, 60, card)
    c.rect(14, c.h - 50, c.w - 28, 38, bg, radius=19)
    c.text(30, c.h - 40, ui(rng, k, ["添加评论…"], ["Add a comment…"]), 14, grey, "chrome")
    return c, k["truth"]


def cx_owners_call(rng, scale, fonts):
    """The lottery office's weekly video call with its kiosk owners, the chat panel open: the host sharing the
    month's sales, the others' tiles with their names, and in the chat each message under "from X to everyone";
    the asker's holds the request, the designer (the screen's user, "me") answers her privately, another owner
    @-mentions the host."""
    k = content122(rng, *novel.item(rng, CALL122))
    c = Canvas(1366, 800, scale, (28, 29, 33), fonts)
    fg, grey = (236, 237, 240), (150, 153, 160)
    accent = rng.choice([(46, 140, 255), (60, 180, 110), (240, 140, 40)])
    d = k["decoys"]
    host, me = d[1], d[0]
    centre = pick(rng, k, *CENTRE122)
    title = ui(rng, k, ["{c} 站主周例会"], ["{c} retailers' weekly call"]).format(c=centre)
    c.rect(0, 0, c.w, 44, (20, 21, 24))
    c.text(18, 12, title, 14, fg, "chrome", bold=True)
    c.text((c.w - 100) / 2, 12, "00:%02d:%02d" % (rng.randrange(10, 59), rng.randrange(60)), 14, grey, "time")
    chip(c, c.w - 120, 10, ui(rng, k, ["● 录制中"], ["● Recording"]), 11, (255, 255, 255), (200, 50, 50), "chrome")
    # the host's shared screen and the tiles under it
    gx, gw = 16, 930
    c.rect(gx, 56, gw, 440, (250, 250, 252), radius=6)
    c.text(gx + 30, 80, ui(rng, k, ["本月销量通报"], ["This month's sales"]), 22, (30, 30, 36), "meta", bold=True)
    for i in range(6):
        v = rng.randrange(60, 260)
        c.rect(gx + 60 + i * 130, 440 - v, 70, v, mix(accent, (255, 255, 255), 0.2 + i * 0.08))
        c.text(gx + 60 + i * 130, 450, ui(rng, k, ["第%d周"], ["Wk %d"]) % (i + 5), 12, (90, 90, 96), "chrome")
    sharing = ui(rng, k, ["{n} 正在共享屏幕"], ["{n} is sharing"]).format(n=host)
    chip(c, gx + gw - c.width(sharing, 11) - 24, 66, sharing, 11, (255, 255, 255), (40, 40, 46), "meta")
    mine = ui(rng, k, ["我"], ["Me"])
    tiles = [host, d[2], d[3], k["asker"], d[4], me]
    tw = (gw - 5 * 10) / 6
    for i, who in enumerate(tiles):
        tx = gx + i * (tw + 10)
        c.rect(tx, 510, tw, 200, (48, 50, 56), radius=6)
        face(c, tx + tw / 2 - 32, 560, 64, who)
        label = mine if who == me else who
        if who == host:
            label += ui(rng, k, ["（主持人）"], [" (host)"])
        c.rect(tx + 6, 680, min(tw - 12, c.width(fit(c, label, 11, tw - 24), 11) + 12), 22, (20, 20, 24), radius=4)
        c.text(tx + 12, 684, fit(c, label, 11, tw - 24), 11, fg, "meta")
    # the toolbar
    c.rect(0, c.h - 70, gx + gw + 16, 70, (20, 21, 24))
    tools = ui(rng, k, [["静音", "停止视频", "共享屏幕", "参会者 %d", "聊天", "反应"]],
               [["Mute", "Stop video", "Share", "Participants %d", "Chat", "React"]])
    for i, t in enumerate(tools):
        t = t.replace("%d", str(len(tiles) + rng.randrange(0, 5)))
        c.text(40 + i * 140, c.h - 34, t, 12, accent if i == 4 else fg, "chrome")
        c.circle(40 + i * 140 + c.width(t, 12) / 2 - 10, c.h - 62, 20, (60, 62, 68))
    c.rect(gx + gw + 40 - 180, c.h - 52, 150, 36, (200, 50, 50), radius=8)
    c.text(gx + gw + 40 - 180 + 40, c.h - 44, ui(rng, k, ["结束会议"], ["End"]), 13, (255, 255, 255), "chrome", bold=True)
    # the chat panel
    px = gx + gw + 16
    pw = c.w - px
    c.rect(px, 44, pw, c.h - 44, (255, 255, 255))
    ink, soft = (30, 30, 36), (120, 122, 130)
    c.text(px + 20, 60, ui(rng, k, ["聊天"], ["Chat"]), 16, ink, "chrome", bold=True)
    c.text_right(c.w - 20, 60, "×", 18, soft, "chrome")
    c.rect(px, 92, pw, 1, (228, 228, 232))
    everyone = ui(rng, k, ["所有人"], ["Everyone"])
    msgs = [(d[2], everyone, pick(rng, k, CHATTER122, EN_CHATTER122), "meta"),
            (d[3], everyone, "@%s %s" % (host, pick(rng, k, ["下周的会能提前半小时吗", "表格能发群里吗"],
                                                        ["could next week's call start half an hour earlier?",
                                                         "can you send the spreadsheet round?"])), "meta"),
            (k["asker"], everyone, asked(rng, k, joined=rng.random() < 0.6), "body"),
            (mine, k["asker"] + ui(rng, k, ["（私聊）"], [" (privately)"]), pick(rng, k, ACKS122, EN_ACKS122), "meta")]
    stamps = sorted(rng.sample(range(10, 40), len(msgs)))
    y = 108
    for (who, to, text, role), m in zip(msgs, stamps):
        head = ui(rng, k, ["{a} 对 {b}"], ["From {a} to {b}"]).format(a=who, b=to)
        head = fit(c, head, 12, pw - 90)
        if who == k["asker"]:
            named(c, px + 20, y, head, who, 12, soft, "meta")
        else:
            c.text(px + 20, y, head, 12, soft, "meta")
        c.text_right(c.w - 20, y, "10:%02d" % m, 11, soft, "time")
        lines = wrap(c, text, 14, pw - 56)
        bgc = mix((255, 255, 255), accent, 0.12) if who == mine else (243, 244, 246)
        c.rect(px + 20, y + 22, max(c.width(l, 14) for l in lines) + 20, 16 + 22 * len(lines), bgc, radius=8)
        lines_at(c, px + 30, y + 30, "\n".join(lines), 14, ink, role, pw - 56, 1.57)
        y += 22 + 16 + 22 * len(lines) + 18
    c.rect(px, c.h - 96, pw, 1, (228, 228, 232))
    c.text(px + 20, c.h - 84, ui(rng, k, ["发送给：所有人"], ["To: Everyone"]), 12, soft, "chrome")
    c.rect(px + 16, c.h - 58, pw - 32, 40, (255, 255, 255), radius=8, outline=(210, 210, 216))
    c.text(px + 28, c.h - 48, ui(rng, k, ["输入消息…"], ["Type a message…"]), 13, soft, "chrome")
    return c, k["truth"]


def cx_visit_invite(rng, scale, fonts):
    """An invitation to a site visit at the kiosk open in a mail client: the list of other mails with their senders
    on the left; the invitation's "X has invited you" line under its subject (the asker), the answer buttons, the
    time and place, the guests (an optional one among them) and the event's notes with the request; the visit's
    own time is not the deadline."""
    k = content122(rng, *novel.item(rng, INVITE122), no_size=0.12)
    c = Canvas(1240, 800, scale, (255, 255, 255), fonts)
    fg, grey, rule = (32, 33, 38), (112, 114, 122), (228, 229, 233)
    accent = rng.choice([(26, 115, 232), (16, 120, 90), (180, 60, 120)])
    d = k["decoys"]
    me = d[0]
    shop = pick(rng, k, *SHOPS122)
    c.rect(0, 0, c.w, 52, accent)
    c.text(20, 15, ui(rng, k, ["邮件"], ["Mail"]), 17, (255, 255, 255), "chrome", bold=True)
    c.text_right(c.w - 60, 17, me, 13, (255, 255, 255), "meta")
    face(c, c.w - 48, 10, 32, me)
    lx, lw = 0, 340
    c.rect(lx, 52, lw, c.h - 52, (248, 248, 250))
    c.rect(lw, 52, 1, c.h - 52, rule)
    c.text(20, 66, ui(rng, k, ["收件箱"], ["Inbox"]), 15, fg, "chrome", bold=True)
    visit = pick(rng, k, ["到店看看{d}的位置", "{d}现场看一下"], ["Visit to measure up the {d}", "Come and see where the {d} goes"]).format(d=k["deliverable"])
    invite = ui(rng, k, ["邀请：{t}"], ["Invitation: {t}"]).format(t=visit)
    rows = [(d[3], pick(rng, k, ["即开票补货单", "三月对账单"], ["Scratchcard restock", "March statement"]), False),
            (k["asker"], invite, True),
            (d[4], pick(rng, k, ["周刊退货确认", "终端升级通知"], ["Magazine returns confirmed", "Terminal update tonight"]), False),
            (d[5], pick(rng, k, ["新到刊物目录", "春季订阅优惠"], ["New titles list", "Spring subscription offer"]), False)]
    rows += [(who, subj, False) for who, subj in zip(others122(rng, k, 3), pick(
        rng, k, [["二季度站点培训报名", "电脑票打印机保修", "报刊架订货确认"]],
        [["Retailer training sign-up", "Ticket printer warranty", "News stand order confirmed"]]))]
    y = 100
    for who, subj, sel in rows:
        if sel:
            c.rect(0, y - 10, lw, 72, mix((255, 255, 255), accent, 0.14))
            c.rect(0, y - 10, 4, 72, accent)
        c.text(20, y, fit(c, who, 13, lw - 110), 13, fg, "meta", bold=True)
        c.text_right(lw - 16, y + 1, ui(rng, k, ["周三"], ["Wed"]) if sel else ui(rng, k, ["周二", "周一", "上周"], ["Tue", "Mon", "Last week"]), 11,
                     grey, "time")
        c.text(20, y + 24, fit(c, subj, 12, lw - 40), 12, grey, "meta")
        c.rect(0, y + 61, lw, 1, rule)
        y += 72
    x = lw + 36
    w = c.w - x - 36
    c.text(x, 74, fit(c, invite, 19, w), 19, fg, "meta", bold=True)
    face(c, x, 114, 36, k["asker"])
    line = ui(rng, k, ["{n} 邀请你参加"], ["{n} has invited you"]).format(n=k["asker"])
    named(c, x + 48, 114, line, k["asker"], 14, fg, "meta", bold=True)
    c.text(x + 48, 136, ui(rng, k, ["发给 {m}、{g}"], ["to {m}, {g}"]).format(m=me, g=d[1]), 12, grey, "meta")
    c.text_right(x + w, 116, ui(rng, k, ["3月5日 周三 08:10"], ["Wed 5 Mar, 08:10"]), 12, grey, "time")
    y = 172
    c.rect(x, y, w, 170, (250, 250, 252), radius=8, outline=rule)
    day, month, week = ui(rng, k, [("12", "3月", "周三")], [("12", "MAR", "WED")])
    c.rect(x + 20, y + 20, 76, 86, (255, 255, 255), radius=6, outline=rule)
    c.rect(x + 20, y + 20, 76, 24, accent, radius=6)
    c.text(x + 58 - c.width(month, 12) / 2, y + 24, month, 12, (255, 255, 255), "time", bold=True)
    c.text(x + 58 - c.width(day, 28, True) / 2, y + 48, day, 28, fg, "time", bold=True)
    c.text(x + 58 - c.width(week, 11) / 2, y + 86, week, 11, grey, "time")
    facts = [(ui(rng, k, ["时间"], ["When"]), ui(rng, k, ["3月12日 周三 10:00 – 10:30"], ["Wed 12 Mar, 10:00 – 10:30"])),
             (ui(rng, k, ["地点"], ["Where"]), shop),
             (ui(rng, k, ["参与者"], ["Guests"]), ui(rng, k, ["{a}、{m}、{b}（可选）"], ["{a}, {m}, {b} (optional)"]).format(a=k["asker"], m=me, b=d[1]))]
    yy = y + 22
    for label, value in facts:
        c.text(x + 120, yy, label, 13, grey, "chrome")
        c.text(x + 190, yy, fit(c, value, 13, w - 210), 13, fg, "time" if label == facts[0][0] else "meta")
        yy += 28
    bx = x + 120
    c.text(bx, y + 124, ui(rng, k, ["参加？"], ["Going?"]), 13, fg, "chrome", bold=True)
    bx += 70
    for b in ui(rng, k, [["是", "否", "可能"]], [["Yes", "No", "Maybe"]]):
        bw = c.width(b, 13) + 34
        c.rect(bx, y + 118, bw, 30, (255, 255, 255), radius=15, outline=rule)
        c.text(bx + 17, y + 124, b, 13, accent, "chrome")
        bx += bw + 10
    y += 196
    c.text(x, y, ui(rng, k, ["说明"], ["Notes"]), 13, grey, "chrome", bold=True)
    y += 28
    why = pick(rng, k, ["来店里看一下位置，顺便把要做的东西定了。", "过来量一下，我们边看边说。"],
                   ["Pop by and see the spot, and we'll settle what's needed.", "Come and measure up and we'll talk it through."])
    y = lines_at(c, x, y, why, 14, fg, "meta", w, 1.6) + 4
    y = lines_at(c, x, y, asked(rng, k, joined=rng.random() < 0.5), 14, fg, "body", w, 1.6) + 20
    # the reader's own day beside the visit, as the client shows it under an invitation
    c.rect(x, y, w, 1, rule)
    c.text(x, y + 16, ui(rng, k, ["你在 3月12日 的日程"], ["Your day on Wed 12 Mar"]), 13, grey, "chrome", bold=True)
    y += 46
    agenda = [("09:00", ui(rng, k, ["站点巡查 · {n}"], ["Kiosk rounds · {n}"]).format(n=d[4]), False),
           ("10:00", visit, True),
           ("14:30", ui(rng, k, ["与 {n} 对稿"], ["Proof check with {n}"]).format(n=d[5]), False)]
    for hour, what, this in agenda:
        c.rect(x, y, 4, 24, accent if this else rule)
        c.text(x + 14, y + 3, hour, 12, grey, "time")
        c.text(x + 70, y + 3, fit(c, what, 13, w - 90), 13, fg, "meta", bold=this)
        y += 34
    y += 10
    c.rect(x, y, w, 1, rule)
    c.text(x, y + 14, ui(rng, k, ["由日历发出的邀请 · 回复“是”即加入你的日程"], ["Invitation from Calendar · answering Yes adds it to yours"]),
           11, grey, "chrome")
    return c, k["truth"]


LOOKS122 = {name[3:]: f for name, f in globals().items() if name.startswith("cx_")}


if __name__ == "__main__":
    novel.main_of(LOOKS122, "novel122.")
