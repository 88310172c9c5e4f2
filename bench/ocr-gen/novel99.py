#!/usr/bin/python3 -B
"""A ninety-ninth group of screens, all from karaoke bars, nightclubs and
photo-booth hire (a club's promoters' group chat on a phone with a table
booking card shared in it, a photo-booth hire firm's mail with the client's
earlier mail quoted under the signature, a karaoke chain's office system
open on a print request form with its approval steps, a shared sheet of the
weekend's prep at the club, a theme night's plan document with its comment
column, a paper artwork slip pinned on the back-office corkboard and
photographed, the karaoke chain's staff forum with a thread open, a cloud
drive with a "shared with you" dialog over its file list), with names,
deliverables, asks, sizes, deadlines, labels and chatter of their own.

For evaluation only: these looks and this vocabulary are never trained or
tuned on, so the score on them is a check of how far the engine reads screens
it was not fitted to. Keep this file out of every training command; score
the set once.

  /usr/bin/python3 -B novel99.py --out DIR [--seed novel99] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel99.<look>", held out), so score.py reads the set
unchanged.
"""


from PIL import Image, ImageDraw

import gen
import novel
from draw import Canvas
from novel import asked, bubble, chip, dash, due, lines_at, mix, pick, wrap
from novel5 import comment_cards, fit, ui
from novel16 import pen_text, photographed

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

COMMON99 = "秦江邵孟段雷汤尹黎易常乔贺赖龚文庞颜"
RARE99 = "虢逢"
GIVEN99 = ["晚吟", "律然", "清歌", "咏絮", "铿然", "笙歌", "乐瞳", "声远", "歌行", "韵舟", "弦月", "鸣笙", "乐言", "牧歌", "霁声", "聆风"]
EN_FIRST99 = ["Roscoe", "Ziggy", "Roxy", "Raffi", "Shay", "Macy", "Sonny", "Cleo", "Kingsley", "Tiago", "Angharad", "Lola"]
EN_LAST99 = ["Jelbert", "Voyle", "Trahearne", "Jenkin", "Craddock", "Apsimon", "Powell", "Lloyd", "Bowen", "Rees", "Blakeway",
             "Clapham", "Gwilliam", "Bevington", "Sandercock", "Eddowes", "Pardoe"]
PINYIN99 = ["Qin Qingge", "Lei Gexing", "Duan Yongxu", "Shao Lvran", "Meng Shengyuan", "Yi Kengran"]

ASKS99 = ["店里想要一版新的{d}", "{d}能不能帮忙安排设计", "有劳设计部支援一个{d}", "求设计老师出个{d}"]
EN_ASKS99 = ["Could design knock out a {d} for us?", "The floor team needs a {d}", "Any chance the studio could squeeze in a {d}?",
             "We'd love a brand new {d}"]
# walls, backdrops and boards are measured large, cards and flyers small, prints from the booth as strips, menus as pages,
# screens in pixels, wristbands by their length
LARGE99 = ([("A0 挂墙竖放", "A0"), ("87×193厘米", "87cm×193cm"), ("宽3.4米 高2.25米", "3.4m×2.25m"), ("760×1520mm", "760mm×1520mm")],
           [("A0, hung tall", "A0"), ("87 x 193 cm", "87cm×193cm"), ("3.4m wide by 2.25m high", "3.4m×2.25m"),
            ("760 x 1520 mm", "760mm×1520mm")])
SMALL99 = ([("142×98毫米", "142mm×98mm"), ("A6 两面都印", "A6"), ("92×52mm", "92mm×52mm"), ("11×17cm", "11cm×17cm")],
           [("142 x 98 mm", "142mm×98mm"), ("A6, printed on both faces", "A6"), ("92 by 52mm", "92mm×52mm")])
STRIP99 = ([("51×152毫米", "51mm×152mm"), ("102×152mm", "102mm×152mm"), ("5×15厘米", "5cm×15cm")],
           [("51 x 152 mm", "51mm×152mm"), ("102 x 152mm", "102mm×152mm"), ("5 by 15 cm", "5cm×15cm")])
PAGE99 = ([("A4 对折四个面", "A4"), ("214×301毫米 8页", "214mm×301mm"), ("A5 无线胶装", "A5")],
          [("A4, folded to four sides", "A4"), ("214 x 301 mm, 8pp", "214mm×301mm"), ("A5, glue-bound", "A5")])
SCREEN99 = ([("1088×1360", "1088×1360"), ("1254*706", "1254×706"), ("736×1308", "736×1308")],
            [("1088 x 1360 px", "1088×1360"), ("1254x706", "1254×706"), ("736 x 1308", "736×1308")])
BAND99 = ([("250×25毫米", "250mm×25mm"), ("宽2.5厘米 长25厘米", "2.5cm×25cm")],
          [("250 x 25 mm", "250mm×25mm"), ("25mm wide, 250mm long", "25mm×250mm")])
# what each look's asker is most likely to want, each with the sizes it is measured in
PROMO99 = [(("周六电音派对海报", "电音派对"), ("Saturday techno night poster", "techno night"), [LARGE99, SCREEN99]),
           (("DJ驻场预告图", "驻场预告"), ("DJ residency announcement tile", "residency announcement"), [SCREEN99]),
           (("卡座最低消费价目牌", "最低消费"), ("VIP booth minimum-spend card", "minimum-spend"), [SMALL99])]
MAIL99 = [(("婚礼拍照亭相纸边框", "相纸边框"), ("wedding photo strip overlay", "strip overlay"), [STRIP99]),
          (("拍照亭开机欢迎屏", "欢迎屏"), ("booth welcome splash", "welcome splash"), [SCREEN99]),
          (("品牌定制亮片背景墙", "亮片背景墙"), ("branded sequin backdrop", "sequin backdrop"), [LARGE99])]
FORM99 = [(("包厢价目表", "包厢价目"), ("private room price board", "room price board"), [LARGE99, PAGE99]),
          (("点歌屏开机画面", "点歌屏"), ("song-request screen splash", "song-request"), [SCREEN99]),
          (("生日套餐台卡", "生日套餐"), ("birthday package table tent", "birthday package"), [SMALL99])]
SHEET99 = [(("跨年夜电子入场券", "电子入场券"), ("New Year's Eve door e-pass", "door e-pass"), [SCREEN99]),
           (("荧光入场腕带", "荧光腕带"), ("glow entry band", "glow entry band"), [BAND99]),
           (("贵宾名单门口立板", "贵宾名单立板"), ("VIP door list stand", "door list stand"), [LARGE99])]
PLAN99 = [(("主题夜策划书封面", "策划书封面"), ("theme night pitch cover", "theme night pitch"), [PAGE99]),
          (("包厢电视屏保", "电视屏保"), ("in-room TV screensaver", "screensaver"), [SCREEN99]),
          (("特调酒水册内页", "特调酒水册"), ("cocktail book inner pages", "cocktail book"), [PAGE99])]
SLIP99 = [(("拍照道具举牌套装", "道具举牌"), ("photo prop sign set", "prop sign set"), [SMALL99, LARGE99]),
          (("拍照亭外壳贴膜", "外壳贴膜"), ("booth shell wrap", "shell wrap"), [LARGE99]),
          (("婚博会展位背景板", "婚博会展位"), ("wedding fair stand backdrop", "wedding fair stand"), [LARGE99])]
FORUM99 = [(("周年庆歌王争霸赛海报", "歌王争霸"), ("karaoke championship poster", "karaoke championship"), [LARGE99, SCREEN99]),
           (("团购欢唱套餐封面图", "团购欢唱"), ("group-buy deal cover image", "group-buy"), [SCREEN99]),
           (("学生夜场优惠传单", "夜场优惠"), ("student late-night flyer", "late-night flyer"), [SMALL99])]
SHARE99 = [(("企业年会拍照亭模板", "年会拍照亭"), ("corporate party booth template", "corporate party"), [STRIP99]),
           (("毕业典礼拍照框", "典礼拍照框"), ("graduation photo frame", "graduation frame"), [STRIP99, LARGE99]),
           (("拍照亭租赁报价单", "租赁报价"), ("booth hire price sheet", "hire price"), [PAGE99])]

SIZE_FORMS99 = ["成品按{s}出", "尺寸请按{s}走", "规格定死{s}"]
EN_SIZE_FORMS99 = ["make it {s} overall", "artwork to {s}", "it must come out at {s}"]
DEADLINES99 = [("周五开场前", "周五开场"), ("圣诞夜派对前", "圣诞夜派对"), ("12月27日晚上八点半前", "12月27日晚上八点半"), ("下周二营业前", "下周二营业"),
               ("元旦前三天", "元旦前三天"), ("后天下午四点", "后天下午四点")]
EN_DEADLINES99 = [("before doors open Friday", "doors open Friday"), ("by the Christmas Eve party", "Christmas Eve party"),
                  ("by 8pm on the 27th", "8pm on the 27th"), ("before Tuesday's soft opening", "Tuesday's soft opening"),
                  ("three days before New Year's Eve", "three days before New Year's Eve")]
DEADLINE_FORMS99 = ["{t}就得挂上墙", "{t}务必弄好", "劳驾{t}给到店里"]
EN_DEADLINE_FORMS99 = ["it must be up {t}", "{t} if you possibly can", "done and dusted {t}"]
CHATTER99 = ["今晚卡座订满了", "音响师说低音炮有杂音", "冰块不够了，谁去补一下", "消防检查改到周四", "3号包厢麦克风没电了"]
EN_CHATTER99 = ["Door list closes at 11 tonight", "Smoke machine needs a refill", "Ice delivery's late again", "Sound check moved to 8"]
ACKS99 = ["收到，先出两版草图", "好，把场地照片发我", "行，今晚收工前给你", "明白，沿用上次的霓虹风"]
EN_ACKS99 = ["Sure, send me the lineup", "Will mock something up tonight", "Got it, neon look again?", "Yep, pop the logo files over"]


person99 = novel.person_of(EN_FIRST99, EN_LAST99, PINYIN99, ["Qin", "Lei", "Duan"], RARE99, COMMON99, GIVEN99, rare_share=0.02)


WORDS99 = dict(person=person99, asks=(ASKS99, EN_ASKS99), deadlines=(DEADLINES99, EN_DEADLINES99),
               size_forms=(SIZE_FORMS99, EN_SIZE_FORMS99), deadline_forms=(DEADLINE_FORMS99, EN_DEADLINE_FORMS99), mend=novel.as_written)


content99 = novel.content_of(WORDS99, EN_FIRST99, EN_LAST99)


def when99(rng, k):
    return ui(rng, k, ["刚刚", "7分钟前", "23:16", "昨天 02:40"], ["just now", "7 min ago", "11:16 PM", "Yesterday 2:40 AM"])


def face99(c, x, y, d, name, square=False):
    """An avatar with the name's first letter, the same colour wherever the same person shows."""
    colour = gen.AVATARS[sum(map(ord, name)) % len(gen.AVATARS)]
    if square:
        c.rect(x, y, d, d, colour, radius=d * 0.18)
    else:
        c.circle(x, y, d, colour)
    c.text(x + d * 0.28, y + d * 0.18, name[0].upper(), d * 0.45, (255, 255, 255), "chrome")


def dim(c, box, share=0.5):
    """Darkens the screen behind a dialog; what was drawn there stays on the screen, as the page's own text, and
    what lay where box will be drawn is gone."""
    c.image = Image.blend(c.image, Image.new("RGB", c.image.size, (0, 0, 0)), share)
    c.draw = ImageDraw.Draw(c.image)
    for item in c.drawn:
        item["role"] = "chrome" if item["role"] == "chrome" else "meta"
    cover(c, box)


def cover(c, box):
    """Forgets the text that something drawn over box hides."""
    x, y, w, h = box
    c.drawn = [t for t in c.drawn if not (t["box"][2] > c.px(x) and t["box"][0] < c.px(x + w) and t["box"][3] > c.px(y)
                                          and t["box"][1] < c.px(y + h))]


HAND99 = ("/usr/share/fonts/opentype/noto/NotoSerifCJK-Light.ttc", 2, "/usr/share/fonts/opentype/noto/NotoSerifCJK-Light.ttc", 2)


# ---------------------------------------------------------------- looks

def cx_promoter_chat(rng, scale, fonts):
    """A club's promoters' group chat on a phone, dark more often than not: the manager's pinned notice, a promoter
    sharing a table booking card with a customer's name on it, chatter with an @-mention, the asker's request in one
    bubble or two under her name (a role tag beside some names), a voice note, and a reply quoting her."""
    k = content99(rng, *novel.item(rng, PROMO99))
    dark = rng.random() < 0.65
    bg, bar, other = ((18, 17, 24), (28, 27, 36), (44, 42, 56)) if dark else ((237, 237, 240), (247, 247, 249), (255, 255, 255))
    fg, grey = ((232, 230, 240), (150, 146, 164)) if dark else ((24, 24, 30), (120, 120, 130))
    accent = rng.choice([(190, 80, 230), (0, 200, 190), (240, 70, 130)])
    c = Canvas(390, 844, scale, bg, fonts)
    d = k["decoys"]
    c.rect(0, 0, c.w, 28, bar)
    c.text(18, 6, rng.choice(["23:48", "00:12", "01:37", "22:05"]), 13, fg, "chrome", bold=True)
    c.text_right(c.w - 16, 6, "%d%%" % rng.randrange(12, 90), 12, fg, "chrome")
    c.rect(0, 28, c.w, 48, bar)
    c.text(12, 40, "<", 17, fg, "chrome")
    title = ui(rng, k, ["回声仓 · 推广组(%d)"], ["Echo Depot promoters (%d)"]) % rng.randrange(15, 60)
    c.text((c.w - c.width(title, 16, True)) / 2, 41, title, 16, fg, "chrome", bold=True)
    c.text_right(c.w - 14, 38, "···", 17, fg, "chrome")
    c.rect(0, 76, c.w, 36, mix(bar, accent, 0.18))
    c.text(12, 85, fit(c, ui(rng, k, ["置顶 {n}："], ["Pinned · {n}: "]).format(n=d[0])
                       + pick(rng, k, ["本周六客满，卡座一律先付定金", "带客入场请走侧门登记"],
                              ["Saturday is sold out, deposits on every table", "Bring guests in by the side door"]),
                       12, c.w - 24), 12, fg, "meta")
    tags = {d[0]: ui(rng, k, ["店长"], ["Manager"]), d[1]: ui(rng, k, ["推广"], ["Promoter"])}
    parts = asked(rng, k, joined=rng.random() < 0.5).split("\n")
    y = 126

    def who(name, role):
        nonlocal y
        face99(c, 12, y, 36, name, square=True)
        c.text(56, y, name, 11, grey, "sender" if role == "body" else "meta")
        if name in tags:
            chip(c, 62 + c.width(name, 11), y - 2, tags[name], 9, (255, 255, 255), mix(accent, bg, 0.2), "chrome")
        y += 17

    who(d[0], "meta")
    y = bubble(c, 56, y, pick(rng, k, ["今晚十点前推广位截图发群里", "周六的嘉宾名单十一点截止"],
                              ["Screenshots of your posts in here by 10", "Saturday's guest list closes at 11"]), 14, 260, fg, other,
               "meta") + 14
    # a promoter shares a booking card
    who(d[1], "meta")
    c.rect(56, y, 250, 104, other, radius=8)
    c.text(68, y + 10, ui(rng, k, ["卡座预订"], ["Table booking"]), 13, fg, "meta", bold=True)
    c.text(68, y + 34, fit(c, ui(rng, k, ["客人：{n} · {p}人"], ["Guest: {n} · party of {p}"]).format(n=d[4], p=rng.randrange(4, 12)),
                           12, 226), 12, fg, "meta")
    c.text(68, y + 54, ui(rng, k, ["卡座 A%d · 周六 22:30"], ["Booth A%d · Sat 10:30 PM"]) % rng.randrange(1, 9), 12, grey, "meta")
    c.rect(56, y + 78, 250, 1, mix(other, fg, 0.12))
    c.text(68, y + 84, ui(rng, k, ["订台小程序"], ["Tablebook"]), 10, grey, "chrome")
    y += 118
    who(d[2], "meta")
    y = bubble(c, 56, y, "@%s %s" % (d[3], pick(rng, k, CHATTER99, EN_CHATTER99)), 14, 260, fg, other, "meta") + 14
    stamp = when99(rng, k)
    c.text((c.w - c.width(stamp, 11)) / 2, y, stamp, 11, grey, "time")
    y += 24
    who(k["asker"], "body")
    for p in parts:
        y = bubble(c, 56, y, p, 14, 260, fg, other, "body") + 8
    y += 8
    who(d[3], "meta")
    c.rect(56, y, 120, 34, other, radius=8)
    c.text(68, y + 8, ui(rng, k, ["((( 9″"], ["((( 0:09"]), 13, fg, "meta")
    y += 48
    who(d[5], "meta")
    y = bubble(c, 56, y, pick(rng, k, ACKS99, EN_ACKS99), 14, 260, fg, other, "meta") + 4
    quote = ui(rng, k, ["{n}：{q}"], ["{n}: {q}"]).format(n=k["asker"], q=parts[0])
    c.rect(56, y, min(260, c.width(quote, 11) + 16), 22, mix(bg, fg, 0.1), radius=4)
    c.text(64, y + 4, fit(c, quote, 11, 244), 11, grey, "quote")
    c.rect(0, c.h - 56, c.w, 56, bar)
    c.rect(48, c.h - 46, c.w - 130, 36, mix(bar, fg, 0.08), radius=6)
    c.circle(10, c.h - 44, 30, mix(bar, fg, 0.2))
    c.text_right(c.w - 16, c.h - 38, ui(rng, k, ["发送"], ["Send"]), 14, grey, "chrome")
    return c, k["truth"]


def cx_booth_mail(rng, scale, fonts):
    """A photo-booth hire firm's mail in a desktop client of two panes: the message list with other senders, the open
    mail with From, To and Cc rows, the request, the asker's signature, and under it the client's earlier mail quoted
    with its "wrote:" line."""
    k = content99(rng, *novel.item(rng, MAIL99))
    c = Canvas(1260, 800, scale, (255, 255, 255), fonts)
    fg, grey, rule = (30, 32, 38), (110, 114, 124), (228, 230, 234)
    accent = rng.choice([(214, 60, 110), (40, 100, 210), (20, 140, 120)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 50, (34, 36, 44))
    c.text(20, 14, ui(rng, k, ["闪格拍照亭 · 邮箱"], ["Flashcrate Booth Hire · Mail"]), 15, (255, 255, 255), "chrome", bold=True)
    c.rect(360, 10, 420, 30, (56, 58, 68), radius=6)
    c.text(376, 16, ui(rng, k, ["搜索邮件、联系人"], ["Search mail and people"]), 12, (170, 172, 182), "chrome")
    c.text_right(c.w - 20, 16, d[5], 13, (230, 232, 238), "meta")
    lx, lw = 0, 380
    c.rect(lx, 50, lw, c.h - 50, (246, 247, 249))
    c.rect(lw, 50, 1, c.h - 50, rule)
    c.text(20, 64, ui(rng, k, ["收件箱"], ["Inbox"]), 15, fg, "chrome", bold=True)
    c.text_right(lw - 20, 66, ui(rng, k, ["按日期排序"], ["Sorted by date"]), 12, grey, "chrome")
    subject = pick(rng, k, ["转发：{c} 婚礼当天的拍照亭", "拍照亭物料 · {c}"], ["Fwd: booth for {c}'s wedding", "Booth artwork · {c}"])
    client = d[3]
    subject = subject.format(c=client)
    crew = pick(rng, k, [("周末三场活动的人员排班", "下周末一共四台机器出场，麻烦确认"), ("相纸和墨盒到货了", "共 12 箱，放在仓库 B 区")],
                [("Weekend crew rota", "Four booths out next weekend, please confirm"), ("Paper and ink arrived", "12 boxes, stacked in bay B")])
    enquiry = pick(rng, k, ["我们大约 200 人，想问一下价格", "想了解一下套餐"], ["About 200 guests, what would it cost?",
                                                              "Could you send your packages?"])
    rows = [(d[1], crew[0], crew[1], "10:12"),
            (d[2], pick(rng, k, ["发票：十一月场地费"], ["Invoice: November venue fees"]),
             pick(rng, k, ["附件是本月的对账单", "请在月底前处理"], ["Statement attached", "Due by month end"]), "09:47"),
            (d[4], pick(rng, k, ["询价：公司年会拍照亭"], ["Enquiry: office party booth"]), enquiry, ui(rng, k, ["昨天"], ["Yesterday"]))]
    at = rng.randrange(0, 2)
    rows.insert(at, (k["asker"], subject, asked(rng, k), ui(rng, k, ["11:05"], ["11:05"])))
    y = 96
    for who, subj, prev, when in rows:
        mine = who == k["asker"]
        if mine:
            c.rect(0, y, lw, 92, mix((255, 255, 255), accent, 0.12))
            c.rect(0, y, 4, 92, accent)
        c.text(20, y + 12, fit(c, who, 14, lw - 130), 14, fg, "meta", bold=True)
        c.text_right(lw - 18, y + 14, when, 11, grey, "time")
        c.text(20, y + 36, fit(c, subj, 13, lw - 40), 13, fg, "meta")
        c.text(20, y + 60, fit(c, prev, 12, lw - 40), 12, grey, "meta")
        c.rect(16, y + 91, lw - 32, 1, rule)
        y += 92
    x = lw + 36
    w = c.w - x - 40
    c.text(x, 70, fit(c, subject, 19, w), 19, fg, "meta", bold=True)
    face99(c, x, 112, 40, k["asker"])
    addr = rng.choice(["events", "bookings", "hello"]) + "@" + rng.choice(["flashcrate.co", "shangeboxes.cn"])
    labels = ui(rng, k, [("发件人：", "收件人：", "抄送：")], [("From:", "To:", "Cc:")])
    lw2 = max(c.width(l, 12) for l in labels) + 8
    c.text(x + 52, 110, labels[0], 12, grey, "chrome")
    c.text(x + 52 + lw2, 109, k["asker"], 13, fg, "sender", bold=True)
    c.text(x + 58 + lw2 + c.width(k["asker"], 13, True), 110, "<%s>" % addr, 12, grey, "meta")
    c.text(x + 52, 131, labels[1], 12, grey, "chrome")
    c.text(x + 52 + lw2, 131, d[0], 12, fg, "meta")
    c.text(x + 52, 151, labels[2], 12, grey, "chrome")
    c.text(x + 52 + lw2, 151, d[1], 12, fg, "meta")
    c.text_right(c.w - 40, 112, ui(rng, k, ["12月16日 11:05"], ["16 Dec, 11:05"]), 12, grey, "time")
    c.rect(x, 180, w, 1, rule)
    y = 198
    c.text(x, y, pick(rng, k, ["{n}，", "Hi {n}，"], ["Hi {n},", "{n} -"]).format(n=d[0]), 14, fg, "meta")
    y += 30
    y = lines_at(c, x, y, pick(rng, k, ["下面是{c}昨晚的回信，他们定了我们的豪华套餐，想要拍照打印出来的边框和婚礼主题一致。",
                                        "{c}那边确认了场地和时间，就差我们这边的物料了。"],
                                       ["{c} replied last night (below): they've booked the deluxe package and want the prints "
                                        "to match the wedding theme.", "{c} has confirmed the venue and timings, so it's just our "
                                        "artwork left."]).format(c=client), 14, fg, "meta", w) + 6
    y = lines_at(c, x, y, asked(rng, k, joined=rng.random() < 0.6), 14, fg, "body", w, 1.6) + 12
    y = lines_at(c, x, y, pick(rng, k, ["谢啦！"], ["Cheers,"]), 14, fg, "meta", w) + 6
    c.text(x, y, k["asker"], 14, fg, "sender", bold=True)
    c.text(x, y + 22, ui(rng, k, ["活动统筹 · 闪格拍照亭"], ["Events coordinator · Flashcrate Booth Hire"]), 12, grey, "meta")
    c.text(x, y + 40, ui(rng, k, ["手机 139 %04d %04d"], ["Mob 07700 %06d"]) % ((rng.randrange(10000), rng.randrange(10000))
                                                                              if not k["ui_en"] else rng.randrange(1000000)),
           12, grey, "meta")
    y += 78
    cmail = rng.choice(["wedding", "us.two", "hello"]) + str(rng.randrange(10, 99)) + rng.choice(["@163.com", "@gmail.com", "@qq.com"])
    c.text(x, y, ui(rng, k, ["在 2025年12月15日 22:31，{n} <{m}> 写道："], ["On Mon 15 Dec 2025, 22:31, {n} <{m}> wrote:"])
           .format(n=client, m=cmail), 12, grey, "meta")
    y += 26
    quoted = pick(rng, k, ["你们好！我们最后决定选豪华套餐，婚礼在滨江酒店三楼宴会厅，来宾大约150位。主色是香槟金和墨绿，希望打印出来的照片也能配上这个色调，边框上写我们两个的名字和日期就好。谢谢！"],
                  ["Hello! We've gone for the deluxe package in the end. The wedding is in the Riverside Hotel ballroom with "
                   "about 150 guests. Our colours are champagne gold and forest green, and we'd love the prints to match, "
                   "just our names and the date on them. Thank you!"])
    lines = wrap(c, quoted, 13, w - 24)
    c.rect(x, y - 2, 3, len(lines) * 20 + 4, mix((255, 255, 255), accent, 0.5))
    for line in lines:
        c.text(x + 16, y, line, 13, grey, "quote")
        y += 20
    return c, k["truth"]


def cx_print_form(rng, scale, fonts):
    """A karaoke chain's office system open on a print request form: a bordered grid of labels and values with the
    applicant, her venue, the item, its size and the date it is needed, the designer it is handed to; the reason; a
    row of approval steps under it naming the applicant, the approvers and those copied; the signed-in user above."""
    k = content99(rng, *novel.item(rng, FORM99), no_size=0.1, no_deadline=0.1)
    c = Canvas(1240, 800, scale, (236, 239, 243), fonts)
    fg, grey, rule = (30, 34, 42), (110, 116, 128), (210, 214, 222)
    accent = rng.choice([(210, 50, 90), (60, 90, 200), (0, 130, 130)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 54, accent)
    c.text(22, 16, ui(rng, k, ["声海KTV · 协同办公"], ["Soundtide KTV · Workspace"]), 16, (255, 255, 255), "chrome", bold=True)
    c.text(300, 19, ui(rng, k, ["待办   已办   我发起的   流程中心"], ["To do   Done   Started by me   Processes"]), 13,
           mix(accent, (255, 255, 255), 0.75), "chrome")
    c.text_right(c.w - 24, 19, ui(rng, k, ["{n} | 退出"], ["{n} | Sign out"]).format(n=d[5]), 12, (255, 255, 255), "meta")
    px, pw = 60, c.w - 120
    c.rect(px, 72, pw, 710, (255, 255, 255), radius=4)
    title = ui(rng, k, ["门店宣传物料制作申请单"], ["Venue print & display request"])
    c.text(px + (pw - c.width(title, 21, True)) / 2, 92, title, 21, fg, "meta", bold=True)
    c.text(px + 30, 134, ui(rng, k, ["流水号：WL-2512-%04d"], ["No. PR-2512-%04d"]) % rng.randrange(1, 9999), 12, grey, "meta")
    c.text_right(px + pw - 30, 134, ui(rng, k, ["状态：审批中"], ["Status: awaiting approval"]), 12, accent, "chrome")
    venue = pick(rng, k, ["万象城店", "江北旗舰店", "大学城店"], ["Northgate branch", "Quayside flagship", "Campus branch"])
    cells = [[(ui(rng, k, ["申请人"], ["Applicant"]), k["asker"], "sender"), (ui(rng, k, ["所属门店"], ["Venue"]), venue, "meta")],
             [(ui(rng, k, ["申请日期"], ["Date raised"]), ui(rng, k, ["2025-12-16"], ["16/12/2025"]), "time"),
              (ui(rng, k, ["数量"], ["Quantity"]), pick(rng, k, ["1 套", "%d 份"], ["1 set", "%d copies"]).replace("%d", str(rng.randrange(2, 40))),
               "meta")],
             [(ui(rng, k, ["物料名称"], ["Item"]), k["deliverable"], "meta"),
              (ui(rng, k, ["设计对接人"], ["Designer"]), d[0], "meta")],
             [(ui(rng, k, ["成品尺寸"], ["Finished size"]), dash(k["size_text"]), "body"),
              (ui(rng, k, ["需求日期"], ["Needed by"]), dash(due(k)), "body")]]
    gx, gw, lwid = px + 30, pw - 60, 150
    half = gw / 2
    y = 162
    for row in cells:
        for i, (label, value, role) in enumerate(row):
            x = gx + i * half
            c.rect(x, y, lwid, 44, (244, 246, 249), outline=rule)
            c.rect(x + lwid, y, half - lwid, 44, (255, 255, 255), outline=rule)
            c.text(x + 14, y + 13, fit(c, label, 13, lwid - 20), 13, grey, "chrome")
            c.text(x + lwid + 14, y + 12, fit(c, value, 14, half - lwid - 26), 14, fg, role)
        y += 44
    reason = pick(rng, k, ["年底包厢生意好，老物料已经褪色了，客人拍照也不好看。", "店里新装修完，原来的画面和新风格对不上。"],
                  ["The old pieces are faded and guests photograph them all the time over the holidays.",
                   "We've just refurbished and the old artwork no longer fits the rooms."])
    text = reason + "\n" + asked(rng, k, size=False, deadline=False)
    lines = wrap(c, text, 14, gw - lwid - 28)
    rh = max(96, 24 + len(lines) * 23)
    c.rect(gx, y, lwid, rh, (244, 246, 249), outline=rule)
    c.rect(gx + lwid, y, gw - lwid, rh, (255, 255, 255), outline=rule)
    c.text(gx + 14, y + 13, ui(rng, k, ["申请说明"], ["Details"]), 13, grey, "chrome")
    yy = y + 12
    for line in lines:
        c.text(gx + lwid + 14, yy, line, 14, fg, "meta" if line in reason else "body")
        yy += 23
    y += rh
    c.rect(gx, y, lwid, 44, (244, 246, 249), outline=rule)
    c.rect(gx + lwid, y, gw - lwid, 44, (255, 255, 255), outline=rule)
    c.text(gx + 14, y + 13, ui(rng, k, ["附件"], ["Attachments"]), 13, grey, "chrome")
    c.text(gx + lwid + 14, y + 12, pick(rng, k, ["包厢实拍.jpg  旧版价目.pdf"], ["room_photos.zip  old_board.pdf"]), 13, accent, "meta")
    y += 74
    c.text(gx, y, ui(rng, k, ["审批流程"], ["Approval steps"]), 15, fg, "chrome", bold=True)
    y += 40
    steps = [(ui(rng, k, ["发起"], ["Raised"]), k["asker"], ui(rng, k, ["12-16 14:02"], ["16 Dec 14:02"]), True),
             (ui(rng, k, ["店长审批"], ["Venue manager"]), d[1], ui(rng, k, ["12-16 15:30 同意"], ["16 Dec 15:30 approved"]), True),
             (ui(rng, k, ["市场部审批"], ["Marketing"]), d[2], ui(rng, k, ["审批中"], ["pending"]), False),
             (ui(rng, k, ["抄送"], ["Copied to"]), d[3], "", False)]
    sw = gw / len(steps)
    for i, (stage, who, note, done) in enumerate(steps):
        x = gx + i * sw
        if i < len(steps) - 1:
            c.rect(x + 24, y + 11, sw, 2, accent if done else rule)
        c.circle(x + 12, y, 24, accent if done else (255, 255, 255))
        if not done:
            c.circle(x + 14, y + 2, 20, mix((255, 255, 255), accent, 0.25))
        c.text(x, y + 36, stage, 12, grey, "chrome")
        c.text(x, y + 56, fit(c, who, 14, sw - 20), 14, fg, "sender" if who == k["asker"] else "meta", bold=True)
        if note:
            c.text(x, y + 78, note, 11, grey, "time")
    y += 120
    c.text(gx, y, ui(rng, k, ["审批意见"], ["Comments"]), 13, grey, "chrome")
    c.rect(gx, y + 24, gw - 280, 56, (255, 255, 255), radius=4, outline=rule)
    c.text(gx + 12, y + 42, ui(rng, k, ["请输入审批意见（选填）"], ["Add a comment (optional)"]), 13, (170, 174, 184), "chrome")
    for j, (b, fill, col) in enumerate([(ui(rng, k, ["同意"], ["Approve"]), accent, (255, 255, 255)),
                                         (ui(rng, k, ["驳回"], ["Reject"]), (244, 246, 249), fg)]):
        bx = gx + gw - 250 + j * 130
        c.rect(bx, y + 34, 116, 36, fill, radius=4, outline=None if j == 0 else rule)
        c.text(bx + (116 - c.width(b, 14)) / 2, y + 42, b, 14, col, "chrome")
    return c, k["truth"]


def cx_prep_sheet(rng, scale, fonts):
    """A shared online sheet of the club's weekend prep: a night column merged over its rows, task, size / qty, due,
    raised-by, owner and done columns; the other rows are stock, crew and sound jobs, one row is the asker's design job
    with its size and date in their cells; a note on another cell left open by a colleague; the sheet's owner and who
    else has it open at the top."""
    k = content99(rng, *novel.item(rng, SHEET99), no_size=0.1, no_deadline=0.1)
    c = Canvas(1320, 580, scale, (255, 255, 255), fonts)
    fg, grey, rule = (32, 33, 36), (95, 99, 104), (216, 218, 222)
    accent = rng.choice([(16, 124, 65), (120, 60, 200), (200, 60, 80)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 44, (250, 250, 252))
    c.rect(14, 10, 24, 24, accent, radius=3)
    title = ui(rng, k, ["回声仓 · 周末筹备表"], ["Echo Depot · weekend prep"])
    c.text(48, 12, title, 16, fg, "chrome")
    c.text(64 + c.width(title, 16), 15, ui(rng, k, ["所有者：{n}"], ["Owner: {n}"]).format(n=d[0]), 12, grey, "meta")
    c.text_right(c.w - 120, 14, ui(rng, k, ["{n} 等 2 人正在编辑"], ["{n} and 1 other editing"]).format(n=d[5]), 11, grey, "meta")
    c.rect(c.w - 100, 8, 84, 28, accent, radius=14)
    c.text(c.w - 80, 13, ui(rng, k, ["共享"], ["Share"]), 13, (255, 255, 255), "chrome")
    c.text(14, 52, ui(rng, k, ["文件  编辑  视图  插入  格式  数据  筛选"], ["File  Edit  View  Insert  Format  Data  Filter"]), 12, grey,
           "chrome")
    c.rect(0, 74, c.w, 30, (241, 243, 244))
    c.text(14, 80, "fx", 12, grey, "chrome")
    c.rect(40, 74, 1, 30, rule)
    heads = ui(rng, k, [["场次", "事项", "尺寸/数量", "截止", "提出人", "负责人", "完成"]],
               [["Night", "Task", "Size / qty", "Due", "Raised by", "Owner", "Done"]])
    widths = [90, 380, 160, 200, 180, 170, 80]
    x0, y0 = 46, 110
    c.rect(0, y0, c.w, 24, (248, 249, 250))
    x = x0
    for i, w in enumerate(widths):
        c.text(x + w / 2 - 4, y0 + 5, "ABCDEFG"[i], 11, grey, "chrome")
        c.rect(x, y0, 1, 24, rule)
        x += w
    jobs = pick(rng, k, [[("补酒水：香槟和啤酒", "各 20 箱"), ("加两名安保", "2 人"), ("DJ 台监听音箱检修", "1 套"), ("干冰机租用", "2 台"),
                          ("衣帽间号码牌补齐", "150 个"), ("入口红地毯送洗", "1 块"), ("灯光师加班", "1 人")]],
                [[("Restock champagne and lager", "20 cases each"), ("Two extra door staff", "2"), ("Fix the DJ booth monitors", "1 pair"),
                  ("Hire CO2 jets", "2"), ("Cloakroom tickets", "150"), ("Clean the entrance carpet", "1"),
                  ("Lighting tech overtime", "1")]])
    checks = ["✓", "", "✓", "", "", "✓", ""]
    nights = ui(rng, k, [["周五", "周六"]], [["Friday", "Saturday"]])
    rows = [[jobs[i][0], jobs[i][1], "", d[1 + i % 4], d[1 + (i + 1) % 4], checks[i], "meta"] for i in range(7)]
    target = rng.randrange(1, 7)
    owner = ui(rng, k, ["待认领"], ["Unclaimed"]) if rng.random() < 0.4 else d[0]
    rows.insert(target, [asked(rng, k, size=False, deadline=False), dash(k["size_text"]), dash(due(k)), k["asker"], owner, "",
                         "body"])
    times = ["16:00", "17:00", "18:30", "20:00"] if not k["ui_en"] else ["4 PM", "5 PM", "6:30 PM", "8 PM"]
    for i, r in enumerate(rows):  # each night's jobs are due that night, the rows split four and four
        if r[6] == "meta":
            r[2] = nights[i // 4] + " " + times[i % 4] if not k["ui_en"] else nights[i // 4][:3] + " " + times[i % 4]
    y = y0 + 24
    tops = []
    note_at = None
    for n, r in enumerate([heads[1:] + ["chrome"]] + rows):
        cells = [wrap(c, r[col], 13, widths[col + 1] - 16) or [""] if col < 3 else [fit(c, r[col], 13, widths[col + 1] - 14)]
                 for col in range(6)]
        rh = max(30, 12 + 20 * max(len(cell) for cell in cells))
        tops.append((y, rh))
        c.rect(0, y, 46, rh, (248, 249, 250), outline=rule)
        c.text(16, y + 8, str(n + 1), 11, grey, "chrome")
        x = x0 + widths[0]
        for col, w in enumerate(widths[1:]):
            c.rect(x, y, w, rh, (255, 255, 255) if n else mix((255, 255, 255), accent, 0.1), outline=rule)
            role = r[6]
            if role == "body":
                role = "sender" if col == 3 else "meta" if col in (4, 5) else "body"
            for j, line in enumerate(cells[col]):
                c.text(x + 8, y + 7 + j * 20, line, 13, fg if col != 5 else accent, role, bold=not n)
            x += w
        if r[6] == "body":
            cx = x0 + sum(widths[:4])
            c.rect(cx - 1, y - 1, widths[4] + 2, rh + 2, None, outline=accent)
            c.rect(cx + 1, y + 1, widths[4] - 2, rh - 2, None, outline=accent)
        elif n and note_at is None and n - 1 > target:
            note_at = (x0 + sum(widths[:3]), y)
        y += rh
    # the night column, merged over each night's rows
    split = 1 + 4
    for i, (a, b) in enumerate([(1, split), (split, len(tops))]):
        top = tops[a][0]
        bottom = tops[b - 1][0] + tops[b - 1][1]
        c.rect(x0, top, widths[0], bottom - top, (250, 250, 252), outline=rule)
        c.text(x0 + 12, (top + bottom) / 2 - 9, nights[i], 13, fg, "meta", bold=True)
    c.rect(x0, tops[0][0], widths[0], tops[0][1], mix((255, 255, 255), accent, 0.1), outline=rule)
    c.text(x0 + 8, tops[0][0] + 7, heads[0], 13, fg, "chrome", bold=True)
    if note_at:
        nx, ny = note_at
        c.rect(nx + widths[3] - 9, ny, 8, 8, (240, 150, 0))
        bx, bw = nx + widths[3] + 6, widths[4] + widths[5] - 10  # over the whole of the two cells beside it
        note = pick(rng, k, ["供应商说周六下午才能送到", "这个我已经跟物业打过招呼"], ["Supplier can only deliver Saturday afternoon",
                                                                   "Already cleared this with the landlord"])
        nl = wrap(c, note, 12, bw - 24)
        nh = 46 + len(nl) * 18
        # the note ends at a row's foot, so no row shows half its text under it
        nh = min([t + h - ny - 3 for t, h in tops if t + h - ny - 3 >= nh] or [nh])
        cover(c, (bx, ny, bw + 3, nh + 3))
        c.rect(bx + 3, ny + 3, bw, nh, (200, 200, 200))
        c.rect(bx, ny, bw, nh, (255, 253, 231), outline=(220, 210, 150))
        c.text(bx + 12, ny + 10, d[4], 12, fg, "meta", bold=True)
        yy = ny + 32
        for line in nl:
            c.text(bx + 12, yy, line, 12, fg, "meta")
            yy += 18
    c.rect(0, c.h - 32, c.w, 32, (241, 243, 244))
    for i, tab in enumerate(ui(rng, k, [["本周末", "下周末", "供应商"]], [["This weekend", "Next weekend", "Suppliers"]])):
        c.rect(50 + i * 130, c.h - 32, 126, 32, (255, 255, 255) if i == 0 else (241, 243, 244))
        c.text(64 + i * 130, c.h - 24, tab, 12, accent if i == 0 else grey, "chrome", bold=i == 0)
    return c, k["truth"]


def cx_plan_doc(rng, scale, fonts):
    """A karaoke venue's theme night plan in an online document, its comment column open: the plan's schedule and a
    table of who does what (host, sound, bar), the asker's comment on the artwork line with the designer @-mentioned and
    the designer's reply under it, a colleague's comment on the budget, a resolved one; the doc's owner and a viewer in
    the top bar."""
    k = content99(rng, *novel.item(rng, PLAN99))
    c = Canvas(1280, 820, scale, (246, 247, 249), fonts)
    fg, grey, rule = (32, 33, 36), (100, 104, 112), (222, 224, 228)
    accent = rng.choice([(26, 115, 232), (190, 60, 160), (0, 140, 110)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 58, (255, 255, 255))
    name = ui(rng, k, ["圣诞主题夜 · 活动方案"], ["Christmas theme night · plan"])
    c.rect(18, 14, 28, 30, accent, radius=3)
    c.text(58, 10, name, 16, fg, "chrome")
    c.text(58, 34, ui(rng, k, ["所有者：{n} · 今天 16:05 已保存"], ["Owner: {n} · saved today 16:05"]).format(n=d[3]), 11, grey, "meta")
    c.text_right(c.w - 130, 21, ui(rng, k, ["{n} 正在查看"], ["{n} is viewing"]).format(n=d[4]), 12, grey, "meta")
    c.rect(c.w - 110, 13, 92, 32, accent, radius=16)
    c.text(c.w - 88, 19, ui(rng, k, ["共享"], ["Share"]), 14, (255, 255, 255), "chrome")
    c.rect(0, 58, c.w, 1, rule)
    px, pw = 50, 760
    c.rect(px, 80, pw, 760, (255, 255, 255), outline=rule)
    heading = ui(rng, k, ["声海KTV 圣诞主题夜"], ["Soundtide KTV Christmas night"])
    c.text(px + 59, 116, heading, 23, fg, "meta", bold=True)
    c.text(px + 59, 160, pick(rng, k, ["12月24日 20:00 – 次日 02:00 · 全部包厢 · 预计接待 400 人"],
                              ["24 Dec, 8 PM till 2 AM · all rooms · around 400 guests"]), 13, grey, "meta")
    c.text(px + 59, 198, ui(rng, k, ["一、流程"], ["1. Running order"]), 16, fg, "meta", bold=True)
    flow = pick(rng, k, [["20:00 开门，圣诞老人门口派糖", "21:30 大厅合唱快闪", "23:00 包厢抽奖", "00:00 倒数 + 雪花机"]],
                [["8:00 Doors, Santa hands out sweets", "9:30 Flash-mob singalong in the lobby", "11:00 Room prize draw",
                  "Midnight countdown with snow machine"]])
    y = 230
    for f in flow:
        c.text(px + 72, y, "• " + f, 13, fg, "meta")
        flow_y = y
        y += 26
    y += 14
    c.text(px + 59, y, ui(rng, k, ["二、分工"], ["2. Who does what"]), 16, fg, "meta", bold=True)
    y += 34
    roles = pick(rng, k, [["主持", "音响灯光", "吧台", "物料"]], [["Host", "Sound & lights", "Bar", "Artwork"]])
    owners = [d[1], d[2], d[4], d[0]]
    c.rect(px + 59, y, 440, 30, (242, 244, 246))
    c.text(px + 70, y + 7, ui(rng, k, ["岗位"], ["Role"]), 13, fg, "chrome", bold=True)
    c.text(px + 250, y + 7, ui(rng, k, ["负责人"], ["Lead"]), 13, fg, "chrome", bold=True)
    y += 30
    anchor = y
    for r, o in zip(roles, owners):
        c.rect(px + 59, y, 440, 30, (255, 255, 255), outline=rule)
        c.text(px + 70, y + 7, r, 13, fg, "meta")
        c.text(px + 250, y + 7, o, 13, fg, "meta")
        if r == roles[3]:
            anchor = y
            c.rect(px + 59, y, 440, 30, None, outline=mix(accent, (255, 255, 255), 0.2))
        y += 30
    y += 24
    c.text(px + 59, y, ui(rng, k, ["三、预算"], ["3. Budget"]), 16, fg, "meta", bold=True)
    budget_y = y + 34
    lines_at(c, px + 59, budget_y, pick(rng, k, ["装饰和道具 6,000 元；抽奖礼品 4,500 元；印刷物料 2,000 元；临时人员 3,200 元。"],
                                             ["Decorations and props £900; prize draw £650; print £300; extra staff £480."]),
             13, fg, "meta", pw - 120)
    c.text(px + 59, budget_y + 60, ui(rng, k, ["四、注意事项"], ["4. Good to know"]), 16, fg, "meta", bold=True)
    lines_at(c, px + 59, budget_y + 94, pick(rng, k, ["当晚所有包厢不接受自带酒水；未成年人须有监护人陪同，22点后谢绝入场。雪花机只在大厅使用，包厢内禁止。"],
                                              ["No outside drinks in any room that night; under-18s must leave by 10 PM with a guardian. The "
                                               "snow machine stays in the lobby, never in the rooms."]), 13, fg, "meta", pw - 120)
    cx = px + pw + 28
    cw = c.w - cx - 22
    ask = "@%s %s" % (d[0], asked(rng, k, joined=rng.random() < 0.6))
    comments = [(d[2], pick(rng, k, ["雪花机已经预订好了", "合唱曲目定了三首"], ["Snow machine is booked", "Three songs picked for the singalong"]),
                 flow_y, "resolved", []),
                (k["asker"], ask, anchor - 40, "body", [(d[0], pick(rng, k, ACKS99, EN_ACKS99))]),
                (d[1], pick(rng, k, ["礼品预算能不能再加一点？", "印刷费是不是含安装？"], ["Can we stretch the prize budget a bit?",
                                                                      "Does print include fitting?"]),
                 budget_y, "meta", [])]
    comment_cards(c, rng, k, comments, (cx, cw), (fg, grey, accent, rule), face99, when99)
    return c, k["truth"]


def cx_slip_photo(rng, scale, fonts):
    """A printed artwork request slip pinned on the back office's corkboard and photographed: printed labels with the
    values written in by hand (the requester, the venue, the item, its size and date, the client the job is for, the
    request in the notes box), the designer who took it signed in another pen in the received-by box; a staff rota and
    a phone message note pinned beside it."""
    k = content99(rng, *novel.item(rng, SLIP99), no_size=0.12)
    cork = rng.choice([(176, 132, 90), (160, 120, 80), (190, 150, 106)])
    c = Canvas(980, 800, scale, cork, fonts)
    for _ in range(260):
        x, y = rng.randrange(0, 980), rng.randrange(0, 800)
        c.rect(x, y, 3, 2, mix(cork, (90, 60, 30), rng.random() * 0.5))
    ink = (30, 30, 34)
    pen = rng.choice([(30, 46, 120), (36, 36, 40)])
    pen2 = rng.choice([(170, 30, 40), (20, 100, 60)])
    d = k["decoys"]
    # the rota, half behind the slip
    rx, ry = 30, 60
    c.rect(rx, ry, 330, 420, (250, 250, 246))
    c.text(rx + 20, ry + 18, ui(rng, k, ["本周排班"], ["CREW THIS WEEK"]), 15, ink, "meta", bold=True)
    for i, day in enumerate(ui(rng, k, [["周四", "周五", "周六", "周日"]], [["Thu", "Fri", "Sat", "Sun"]])):
        yy = ry + 56 + i * 34
        c.text(rx + 20, yy, day, 13, ink, "meta")
        c.text(rx + 80, yy, fit(c, d[(1, 3, 5, 1)[i]], 13, 120), 13, ink, "meta")
        c.rect(rx + 16, yy + 24, 300, 1, (190, 190, 186))
    # the slip
    sx, sy, sw, sh = 250, 40, 560, 720
    c.rect(sx + 6, sy + 8, sw, sh, mix(cork, (0, 0, 0), 0.35))
    c.rect(sx, sy, sw, sh, (253, 253, 250))
    c.circle(sx + sw / 2 - 9, sy + 8, 18, (200, 40, 40))
    title = ui(rng, k, ["闪格拍照亭 · 设计需求单"], ["FLASHCRATE BOOTH HIRE · ARTWORK REQUEST"])
    c.text(sx + (sw - c.width(title, 18, True)) / 2, sy + 38, title, 18, ink, "meta", bold=True)
    c.rect(sx + 30, sy + 72, sw - 60, 2, ink)
    labels = [(ui(rng, k, ["申请人："], ["Requested by:"]), k["asker"], "sender"),
              (ui(rng, k, ["日期："], ["Date:"]), ui(rng, k, ["12月16日"], ["16/12"]), "time"),
              (ui(rng, k, ["活动客户："], ["Client / event:"]), d[2] + pick(rng, k, [" 婚礼", " 公司年会"], [" wedding", " office party"]), "meta"),
              (ui(rng, k, ["物料："], ["Item:"]), k["deliverable"], "meta"),
              (ui(rng, k, ["尺寸："], ["Size:"]), k["size_text"], "body"),
              (ui(rng, k, ["需要日期："], ["Needed by:"]), due(k), "body")]
    y = sy + 96
    for label, value, role in labels:
        c.text(sx + 34, y + 6, label, 14, ink, "chrome")
        lx = sx + 40 + c.width(label, 14)
        c.rect(lx, y + 30, sx + sw - 34 - lx, 1, (120, 120, 120))
        if value:
            pen_text(c, HAND99, lx + 8, y, fit(c, value, 19, sx + sw - 50 - lx), 19, pen, role)
        y += 46
    y += 10
    c.text(sx + 34, y, ui(rng, k, ["具体要求："], ["Notes:"]), 14, ink, "chrome")
    lines = wrap(c, asked(rng, k, size=False, deadline=False), 19, sw - 90)[:5]
    bh = max(120, 40 + 34 * len(lines))
    c.rect(sx + 30, y + 26, sw - 60, bh, None, outline=(120, 120, 120))
    yy = y + 40
    for line in lines:
        pen_text(c, HAND99, sx + 44, yy, line, 19, pen, "body")
        yy += 34
    y += bh + 46
    c.text(sx + 34, y, ui(rng, k, ["设计收单："], ["Received by (design):"]), 14, ink, "chrome")
    lx = sx + 40 + c.width(ui(rng, k, ["设计收单："], ["Received by (design):"]), 14)
    c.rect(lx, y + 24, 200, 1, (120, 120, 120))
    pen_text(c, HAND99, lx + 8, y - 6, d[0], 19, pen2, "meta")
    c.rect(sx + 30, sy + sh - 50, sw - 60, 1, (160, 160, 160))
    c.text(sx + 34, sy + sh - 38, ui(rng, k, ["白联：设计部留存    黄联：申请人留存    No. %05d"],
                                      ["White copy: design    Yellow copy: requester    No. %05d"]) % rng.randrange(100000), 11,
           (110, 110, 110), "chrome")
    # the phone message note
    nx, ny = 790, 470
    paper = rng.choice([(252, 236, 120), (190, 232, 250)])
    c.rect(nx + 4, ny + 5, 170, 150, mix(cork, (0, 0, 0), 0.3))
    c.rect(nx, ny, 170, 150, paper)
    pen_text(c, HAND99, nx + 14, ny + 16, ui(rng, k, ["回电："], ["Call back:"]), 16, ink, "meta")
    pen_text(c, HAND99, nx + 14, ny + 46, fit(c, d[4], 16, 140), 16, ink, "meta")
    pen_text(c, HAND99, nx + 14, ny + 76, "138 %04d" % rng.randrange(10000), 16, ink, "meta")
    photographed(c, rng)
    return c, k["truth"]


def cx_forum_thread(rng, scale, fonts):
    """The karaoke chain's staff forum with a thread open, in the old two-column way: each post with its author's
    panel on the left (name, venue, posts); the first post, marked as the thread's starter, asks for the design work;
    replies under it, one quoting another's reply; the board's moderator and the signed-in user in the header."""
    k = content99(rng, *novel.item(rng, FORUM99))
    c = Canvas(1180, 860, scale, (230, 233, 238), fonts)
    fg, grey, rule = (34, 36, 44), (112, 116, 126), (214, 218, 226)
    accent = rng.choice([(160, 40, 90), (40, 80, 160), (20, 120, 110)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 60, mix(accent, (0, 0, 0), 0.2))
    c.text(24, 18, ui(rng, k, ["声海家园 · 员工论坛"], ["Soundtide Staff Forum"]), 18, (255, 255, 255), "chrome", bold=True)
    c.text_right(c.w - 24, 22, ui(rng, k, ["欢迎，{n}  |  消息  |  退出"], ["Welcome, {n}  |  Messages  |  Log out"]).format(n=d[5]), 12,
                 (240, 240, 245), "meta")
    c.text(30, 74, ui(rng, k, ["首页 › 门店交流区 › 市场与物料"], ["Home › Venues › Marketing & print"]), 12, grey, "chrome")
    c.text_right(c.w - 30, 74, ui(rng, k, ["版主：{n}"], ["Moderator: {n}"]).format(n=d[4]), 12, grey, "meta")
    c.rect(24, 100, c.w - 48, 50, (255, 255, 255))
    topic = pick(rng, k, ["【求设计】{d}", "{d}，求支援"], ["[Design] {d}", "Help needed: {d}"]).format(d=k["deliverable"])
    c.text(40, 113, fit(c, topic, 18, c.w - 260), 18, fg, "meta", bold=True)
    c.text_right(c.w - 40, 118, ui(rng, k, ["查看 %d  |  回复 3"], ["Views %d  |  Replies 3"]) % rng.randrange(40, 400), 12, grey,
                 "chrome")
    venues = pick(rng, k, [["万象城店", "江北旗舰店", "大学城店", "总部市场部"]], [["Northgate", "Quayside", "Campus", "Head office"]])
    day, hour, minute = rng.randrange(10, 16), rng.randrange(20, 23), rng.randrange(0, 20)
    y = 158
    first = asked(rng, k, joined=rng.random() < 0.5)
    why = pick(rng, k, ["下个月店里周年庆，想搞一场比赛把老客人都叫回来。", "最近隔壁新开了一家，我们得把活动做起来。"],
               ["Our anniversary is next month and we want a big night to bring the regulars back.",
                "A new place opened next door so we need to push our nights harder."])
    posts = [(k["asker"], why + "\n" + first, "body", ui(rng, k, ["楼主"], ["Starter"])),
             (d[0], pick(rng, k, ["这个可以找设计组，上次我们店的也是他们做的", "可以，先把参考图发上来"],
                            ["Design did ours last time, they're quick", "Sure, post some references"]), "meta", "#2"),
             (d[1], "", "quote", "#3"),
             (d[2], pick(rng, k, ["奖品和日期定了吗？海报上要写", "记得放团购二维码"], ["Are the prizes and date fixed? They'll need to be on it",
                                                                     "Remember the group-buy QR code"]), "meta", "#4")]
    for who, text, role, tag in posts:
        if role == "quote":
            qtext = ui(rng, k, ["引用 {n} 的回复："], ["Quote from {n}:"]).format(n=d[0])
            reply = pick(rng, k, ["对，顺便把价目牌也更新一下", "我们店也想要一份"], ["Agreed, and update the price boards too",
                                                                  "Our venue would like one as well"])
            body = [(qtext, "quote"), (fit(c, posts[1][1], 13, 700), "quote"), (reply, "meta")]
        else:
            body = [(line, "meta" if role == "meta" or line in why else "body") for line in wrap(c, text, 14, 820)]
        h = max(132, 56 + len(body) * 24 + (16 if role == "quote" else 0))
        if y + h > c.h - 10:
            break
        c.rect(24, y, c.w - 48, h, (255, 255, 255))
        c.rect(24, y, 190, h, (246, 247, 250))
        c.rect(214, y, 1, h, rule)
        face99(c, 40, y + 14, 40, who, square=True)
        c.text(92, y + 26, fit(c, rng.choice(venues), 11, 116), 11, grey, "meta")
        c.text(40, y + 64, fit(c, who, 14, 166), 14, accent, "sender" if role == "body" else "meta", bold=True)
        c.text(40, y + 92, ui(rng, k, ["帖子 %d"], ["Posts %d"]) % rng.randrange(3, 900), 11, grey, "chrome")
        minute += rng.randrange(4, 30)
        hour, minute = hour + minute // 60, minute % 60
        c.text(234, y + 12, ui(rng, k, ["发表于 2025-12-%d %d:%02d"], ["Posted %d Dec, %d:%02d"]) % (day, hour, minute), 11, grey,
               "time")
        if tag.startswith("#"):
            c.text_right(c.w - 40, y + 12, tag, 11, grey, "chrome")
        else:
            chip(c, c.w - 48 - c.width(tag, 11) - 24, y + 8, tag, 11, (255, 255, 255), accent, "chrome")
        yy = y + 40
        if role == "quote":
            c.rect(234, yy - 6, c.w - 300, 56, (244, 245, 248), outline=rule)
        for line, r in body:
            c.text(246 if r == "quote" else 234, yy, line, 13 if r == "quote" else 14, grey if r == "quote" else fg, r)
            yy += 24 if r != "quote" else 22
            if r == "quote" and line != qtext:
                yy += 16
        y += h + 10
    return c, k["truth"]


def cx_drive_share(rng, scale, fonts):
    """A photo-booth hire firm's cloud drive: the folder's file list with owners and dates, dimmed under a dialog that
    says the asker shared a folder with you, her message in it carrying the request, who else it is shared with, and
    the buttons; the signed-in user at the top right."""
    k = content99(rng, *novel.item(rng, SHARE99))
    c = Canvas(1240, 780, scale, (255, 255, 255), fonts)
    fg, grey, rule = (32, 34, 40), (112, 116, 126), (226, 228, 232)
    accent = rng.choice([(24, 110, 230), (230, 90, 40), (110, 60, 200)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 60, (248, 249, 251))
    c.text(22, 18, ui(rng, k, ["闪格云盘"], ["Flashcrate Drive"]), 18, accent, "chrome", bold=True)
    c.rect(240, 14, 520, 34, (236, 238, 242), radius=17)
    c.text(262, 21, ui(rng, k, ["在云盘中搜索"], ["Search in Drive"]), 13, grey, "chrome")
    face99(c, c.w - 56, 12, 36, d[5])
    c.text_right(c.w - 66, 21, d[5], 13, fg, "meta")
    for i, f in enumerate(ui(rng, k, [["我的云盘", "与我共享", "最近", "星标", "回收站"]], [["My Drive", "Shared with me", "Recent", "Starred",
                                                                                    "Bin"]])):
        if i == 1:
            c.rect(10, 80 + i * 38, 200, 32, mix((255, 255, 255), accent, 0.15), radius=16)
        c.text(34, 86 + i * 38, f, 13, fg, "chrome", bold=i == 1)
    c.text(250, 80, ui(rng, k, ["与我共享 › 拍照亭模板"], ["Shared with me › Booth templates"]), 16, fg, "chrome")
    heads = ui(rng, k, [["名称", "所有者", "修改时间", "大小"]], [["Name", "Owner", "Last modified", "Size"]])
    xs = [250, 680, 870, 1080]
    c.rect(240, 120, c.w - 260, 1, rule)
    for x, h in zip(xs, heads):
        c.text(x, 132, h, 12, grey, "chrome", bold=True)
    c.rect(240, 160, c.w - 260, 1, rule)
    files = pick(rng, k, [["去年婚礼边框_终稿.psd", "字体包.zip", "客户logo汇总", "年会边框_蓝金.ai", "相纸裁切线.pdf", "背景墙实拍.jpg",
                           "打印机色彩配置.icc", "道具清单.xlsx"]],
                 [["last_year_wedding_strip_FINAL.psd", "fonts.zip", "Client logos", "party_frame_blue_gold.ai",
                   "strip_cutlines.pdf", "backdrop_photos.jpg", "printer_profile.icc", "props_list.xlsx"]])
    y = 172
    for i, f in enumerate(files):
        c.rect(250, y + 2, 18, 18, gen.AVATARS[i % len(gen.AVATARS)], radius=3)
        c.text(280, y, f, 13, fg, "meta")
        c.text(xs[1], y, d[i % 5], 13, fg, "meta")
        c.text(xs[2], y, ui(rng, k, ["12月%d日"], ["%d Dec"]) % (1 + i * 2), 13, grey, "time")
        c.text(xs[3], y, "%.1f MB" % rng.uniform(0.2, 80), 13, grey, "meta")
        c.rect(240, y + 32, c.w - 260, 1, rule)
        y += 44
    mw = 560
    mx = (c.w - mw) / 2
    verb = ui(rng, k, ["{n} 共享了一个文件夹给你"], ["{n} shared a folder with you"]).format(n=k["asker"])
    folder = pick(rng, k, ["{d}（素材）"], ["{D} assets"]).format(d=k["deliverable"], D=k["deliverable"].capitalize())
    note = asked(rng, k, joined=rng.random() < 0.6)
    nlines = wrap(c, note, 14, mw - 80)
    also = ui(rng, k, ["同时共享给：{a}、{b}"], ["Also shared with {a} and {b}"]).format(a=d[1], b=d[2])
    mh = 250 + len(nlines) * 22
    my = (c.h - mh) / 2
    dim(c, (mx, my, mw, mh))
    c.rect(mx, my, mw, mh, (255, 255, 255), radius=12)
    face99(c, mx + 28, my + 28, 44, k["asker"])
    i = verb.index(k["asker"])
    xx = mx + 86
    if verb[:i]:
        c.text(xx, my + 32, verb[:i], 16, fg, "meta", bold=True)
        xx += c.width(verb[:i], 16, True)
    c.text(xx, my + 32, k["asker"], 16, fg, "sender", bold=True)
    xx += c.width(k["asker"], 16, True)
    c.text(xx, my + 32, verb[i + len(k["asker"]):], 16, fg, "meta", bold=True)
    c.text(mx + 86, my + 58, ui(rng, k, ["{t} · 可编辑"], ["{t} · Editor"]).format(t=when99(rng, k)), 12, grey, "time")
    c.rect(mx + 28, my + 96, mw - 56, 40, (244, 246, 250), radius=6)
    c.rect(mx + 42, my + 106, 22, 18, (240, 190, 60), radius=3)
    c.text(mx + 76, my + 106, fit(c, folder, 14, mw - 130), 14, fg, "meta")
    y = my + 156
    c.rect(mx + 28, y - 4, 3, len(nlines) * 22 + 4, accent)
    for line in nlines:
        c.text(mx + 42, y, line, 14, fg, "body")
        y += 22
    c.text(mx + 28, y + 12, fit(c, also, 12, mw - 56), 12, grey, "meta")
    by = my + mh - 56
    for j, (b, fill, col) in enumerate([(ui(rng, k, ["打开"], ["Open"]), accent, (255, 255, 255)),
                                         (ui(rng, k, ["稍后"], ["Not now"]), (240, 241, 244), fg)]):
        bx = mx + mw - 28 - 110 * (j + 1) - 10 * j
        c.rect(bx, by, 110, 36, fill, radius=18)
        c.text(bx + (110 - c.width(b, 14)) / 2, by + 8, b, 14, col, "chrome")
    return c, k["truth"]


LOOKS99 = {name[3:]: f for name, f in globals().items() if name.startswith("cx_")}


if __name__ == "__main__":
    novel.main_of(LOOKS99, "novel99.")
