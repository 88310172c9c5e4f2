#!/usr/bin/python3 -B
"""A hundred-and-fourth group of screens, all from community radio stations
and podcast studios (a station's volunteer group chat on a phone, a
programme director's mail with a sponsor's earlier mail quoted under it, the
station's production system open on an artwork request with a studio
booking toast over it, a shared sheet of a podcast season's episodes, the
volunteers' meeting minutes printed and photographed, a podcast creators'
forum thread, a hosting dashboard with its notifications open, a production
board's card made from a mail), with names, deliverables, asks, sizes,
deadlines, labels and chatter of their own.

For evaluation only: these looks and this vocabulary are never trained or
tuned on, so the score on them is a check of how far the engine reads screens
it was not fitted to. Keep this file out of every training command; score
the set once.

  /usr/bin/python3 -B novel104.py --out DIR [--seed novel104] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel104.<look>", held out), so score.py reads the set
unchanged.
"""

import gen
import novel
from draw import Canvas
from novel import asked, bubble, chip, dash, due, face, lines_at, mix, pick, wrap
from novel5 import fit, ui
from novel16 import field, in_pen, pen_text, photographed

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

COMMON104 = "宋曹冯唐谢梁彭蒋许韩"
RARE104 = "招员"
GIVEN104 = ["远声", "乐昀", "澜音", "嘉声", "悦听", "笛安", "思弦", "若弦", "和声", "声扬", "晓澜", "韵白", "清商", "鹤声", "闻歌"]
EN_FIRST104 = ["Gwenola", "Loeiz", "Maiwenn", "Erwan", "Soazig", "Nolwenn", "Goulven", "Katell", "Armel", "Briac", "Enora",
               "Gurvan", "Youenn", "Tugdual"]
EN_LAST104 = ["Kerjean", "Penven", "Morvan", "Kervella", "Riou", "Caradec", "Guillou", "Kerguelen", "Pennec", "Tanneau",
              "Gourvennec", "Jaouen", "Bodiguel", "Cosquer", "Lannuzel", "Abgrall", "Quillivic", "Madec", "Prigent"]
PINYIN104 = ["Song Yuansheng", "Tang Lanyin", "Feng Sixian", "Jiang Hesheng", "Liang Qingshang", "Han Xiaolan"]

ASKS104 = ["想托设计组给电台做个{d}", "{d}这事能请设计那边接一下吗", "节目部想要一个{d}，拜托设计组了", "能否帮我们台里弄一版{d}"]
EN_ASKS104 = ["Over to the designers: the station needs a {d}", "Could you lot in design make us a {d}?",
              "Requesting, on behalf of the station, a {d}", "Is a {d} something design could do for the station?"]
# banners and backdrops are measured large, stickers and cards small, guides as pages, anything online in pixels
LARGE104 = ([("A1 竖向", "A1"), ("90×210厘米", "90cm×210cm"), ("宽2.8米 高2.2米", "2.8m×2.2m"), ("640×1780mm", "640mm×1780mm")],
            [("A1, portrait", "A1"), ("90 x 210 cm", "90cm×210cm"), ("2.8 m wide by 2.2 m tall", "2.8m×2.2m"),
             ("640 x 1780 mm", "640mm×1780mm")])
SMALL104 = ([("62×62毫米", "62mm×62mm"), ("140×90mm", "140mm×90mm"), ("A7 单面印", "A7"), ("9.5×14cm", "9.5cm×14cm")],
            [("62 x 62 mm", "62mm×62mm"), ("140 by 90mm", "140mm×90mm"), ("A7, printed one side", "A7")])
PAGE104 = ([("A5 胶订 28页", "A5"), ("210×210毫米 方本", "210mm×210mm"), ("B5 对折", "B5")],
           [("A5, 28pp, stapled", "A5"), ("210 x 210 mm square", "210mm×210mm"), ("B5, folded once", "B5")])
SCREEN104 = ([("3000*3000 方图", "3000×3000"), ("2560×1440", "2560×1440"), ("1440*1800 竖图", "1440×1800")],
             [("3000 x 3000 pixels, square", "3000×3000"), ("2560 by 1440 px", "2560×1440"), ("1440 x 1800", "1440×1800")])
# what each look's asker is most likely to want, each with the sizes it is measured in
CHAT104 = [(("周末外场直播帐篷横幅", "外场直播"), ("outside broadcast gazebo banner", "outside broadcast"), [LARGE104]),
           (("冬季节目表海报", "冬季节目表"), ("winter programme schedule poster", "programme schedule"), [LARGE104, SCREEN104]),
           (("台标频率贴纸", "频率贴纸"), ("station ident sticker sheet", "ident sticker"), [SMALL104])]
MAIL104 = [(("募捐周赞助商鸣谢展板", "鸣谢展板"), ("pledge drive sponsor roll board", "sponsor roll"), [LARGE104]),
           (("听众回执卡", "回执卡"), ("listener QSL card", "QSL card"), [SMALL104]),
           (("年度节目手册封面", "节目手册"), ("yearly programme guide cover", "programme guide"), [PAGE104])]
RECORD104 = [(("直播间 ON AIR 灯箱面板", "灯箱面板"), ("ON AIR warning light panel", "warning light"), [SMALL104, LARGE104]),
             (("话筒台标方块", "话筒台标"), ("set of mic flag faces", "mic flag"), [SMALL104]),
             (("录音棚租用价目表", "录音棚租用"), ("studio hire tariff board", "studio hire tariff"), [LARGE104, SMALL104])]
SHEET104 = [(("本季单集方形封面", "方形封面"), ("episode cover tile", "episode cover"), [SCREEN104]),
            (("声波动图模板", "声波动图"), ("waveform clip template", "waveform clip"), [SCREEN104]),
            (("现场录制观众凭证", "观众凭证"), ("live taping audience pass", "audience pass"), [SMALL104])]
MINUTES104 = [(("电台招新海报", "电台招新"), ("station volunteer drive poster", "volunteer drive"), [LARGE104, PAGE104]),
              (("直播间参观指南单页", "参观指南"), ("studio tour leaflet", "studio tour"), [PAGE104, SMALL104]),
              (("社区点歌箱贴面", "点歌箱"), ("song request box label", "request box"), [SMALL104])]
FORUM104 = [(("播客方形封面主图", "封面主图"), ("podcast square artwork", "square artwork"), [SCREEN104]),
            (("节目主页横幅", "节目主页横幅"), ("show page banner", "show page banner"), [SCREEN104]),
            (("听友野餐会海报", "听友野餐"), ("listeners' picnic poster", "listeners' picnic"), [LARGE104, SCREEN104])]
BELL104 = [(("新一季预告长图", "新一季预告"), ("new season trailer graphic", "season trailer"), [SCREEN104]),
           (("赞助商口播鸣谢图", "口播鸣谢"), ("sponsor read thank-you graphic", "sponsor read"), [SCREEN104]),
           (("年度收听报告长图", "收听报告"), ("year in listening recap graphic", "listening recap"), [SCREEN104])]
CARD104 = [(("电台周边束口袋印花", "束口袋"), ("station merch drawstring bag print", "drawstring bag"), [LARGE104, SMALL104]),
           (("现场播客舞台背景板", "舞台背景板"), ("live podcast set backdrop", "set backdrop"), [LARGE104]),
           (("开台二十周年海报", "二十周年"), ("station's twentieth birthday poster", "twentieth birthday"), [LARGE104, SCREEN104])]

SIZE_FORMS104 = ["画面尺寸走{s}", "尺寸按台里惯例用{s}", "按{s}的成品来"]
EN_SIZE_FORMS104 = ["measured out at {s}", "the artwork at {s}"]
DEADLINES104 = [("周六外场直播前", "周六外场直播"), ("12月29日晚八点前", "12月29日晚八点"), ("下周一节目上线前", "下周一节目上线"),
                ("募捐周开始前", "募捐周开始"), ("周三录制前", "周三录制"), ("下下周二午间节目前", "下下周二午间节目")]
EN_DEADLINES104 = [("before Saturday's outside broadcast", "Saturday's outside broadcast"), ("by 8pm on the 29th", "8pm on the 29th"),
                   ("before the episode drops on Monday", "episode drops on Monday"),
                   ("before the pledge drive starts", "pledge drive starts"), ("by Wednesday's taping", "Wednesday's taping")]
DEADLINE_FORMS104 = ["{t}得拿到手", "{t}务必交过来", "{t}能给到就好"]
EN_DEADLINE_FORMS104 = ["ready to go {t}", "with us {t}, if the studio can manage it"]
CHATTER104 = ["发射机房空调又报警了", "周四的嘉宾改成电话连线", "调音台三号推子有杂音", "下午有听众来台里参观", "节目存档硬盘快满了"]
EN_CHATTER104 = ["The transmitter hut alarm went off again", "Fader three on the desk is crackling",
                 "Thursday's guest is now on the phone line", "The archive drive is nearly full"]
ACKS104 = ["好的，台标文件打包发我", "没问题，明早给你几个台标配色", "了解，我按新的台标规范来", "行，嘉宾肖像能用吗？"]
EN_ACKS104 = ["Sure, send me the station artwork pack", "Two rough ideas by the morning", "Happy to, which colourway?",
              "Have we got the guest's photo cleared?"]
SHOWS104 = (["《清晨街坊》", "《夜航电波》", "《老歌新听》", "《社区早知道》"],
            ["Morning Neighbours", "Night Crossing", "Old Records, New Ears", "Community Roundup"])


person104 = novel.person_of(EN_FIRST104, EN_LAST104, PINYIN104, ["Song", "Tang", "Feng"], RARE104, COMMON104, GIVEN104, rare_share=0.02)


WORDS104 = dict(person=person104, asks=(ASKS104, EN_ASKS104), deadlines=(DEADLINES104, EN_DEADLINES104),
                size_forms=(SIZE_FORMS104, EN_SIZE_FORMS104), deadline_forms=(DEADLINE_FORMS104, EN_DEADLINE_FORMS104),
                mend=novel.as_written)


content104 = novel.content_of(WORDS104, EN_FIRST104, EN_LAST104)


def when104(rng, k):
    return ui(rng, k, ["刚刚", "6分钟前", "14:52", "昨天 21:17"], ["just now", "6 min ago", "2:52 PM", "Yesterday 9:17 PM"])


def others104(rng, k, n, short=False):
    """n more people of the screen (listeners, guests, callers) who are neither the asker nor a decoy."""
    out = []
    while len(out) < n:
        who = person104(rng, k["english"])
        if short and " " in who and who.isascii():  # a printed list keeps the family name short
            who = who.split()[0] + " " + who.split()[1][0] + "."
        if who != k["asker"] and who not in k["decoys"] and who not in out and who.split()[0] != k["asker"].split()[0]:
            out.append(who)
    return out


def show104(rng, k):
    return pick(rng, k, *SHOWS104)


PRINT104 = ("/usr/share/fonts/opentype/noto/NotoSerifCJK-Regular.ttc", 2, "/usr/share/fonts/opentype/noto/NotoSerifCJK-Regular.ttc", 2)
PRINT104B = ("/usr/share/fonts/opentype/noto/NotoSerifCJK-Bold.ttc", 2, "/usr/share/fonts/opentype/noto/NotoSerifCJK-Bold.ttc", 2)
HAND104 = ("/usr/share/fonts/opentype/noto/NotoSerifCJK-Medium.ttc", 2, "/usr/share/fonts/opentype/noto/NotoSerifCJK-Medium.ttc", 2)


# ---------------------------------------------------------------- looks

def cx_volunteer_group(rng, scale, fonts):
    """A community radio station's volunteer group chat on a phone: a pinned notice by the station manager, a
    "now on air" strip, a presenter @-mentioning the engineer, chatter, then the asker (her name over her bubbles,
    with a show tag after it) telling of a listener's call and asking for the design work; the signed-in designer's
    own reply on the right, green and unnamed, and another volunteer's after it."""
    k = content104(rng, *novel.item(rng, CHAT104))
    _, th = gen.theme(rng)
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey, accent = th["text"], th["grey"], th["accent"]
    d = k["decoys"]
    gen.status_bar(c, th, rng)
    gen.title_bar(c, th, rng, 28, ui(rng, k, ["晨声FM96.4 志愿者(%d)"], ["Westmoor FM volunteers (%d)"]) % rng.randrange(20, 90), "chrome")
    c.rect(0, 73, c.w, 30, mix(th["panel"], accent, 0.12))
    c.text(12, 80, fit(c, ui(rng, k, ["置顶 · {n}："], ["Pinned · {n}: "]).format(n=d[0])
                       + pick(rng, k, ["本周值班表已更新，请查看相册", "周六外场设备周五下午装车"],
                              ["This week's rota is in the album", "Outside broadcast kit loads Friday pm"]), 12, c.w - 24), 12, fg, "meta")
    c.rect(0, 103, c.w, 26, mix(th["bg"], (200, 40, 40), 0.12))
    c.circle(12, 111, 9, (210, 40, 40))
    c.text(28, 108, fit(c, ui(rng, k, ["正在直播 {s} · 主持 {n}"], ["ON AIR {s} · with {n}"]).format(s=show104(rng, k), n=d[4]), 11,
                        c.w - 40), 11, fg, "meta")
    caller = others104(rng, k, 1)[0]
    parts = asked(rng, k, joined=rng.random() < 0.5).split("\n")
    tag = pick(rng, k, ["主持", "节目部"], ["presenter", "programming"])
    items = [("time", ui(rng, k, ["昨天 22:05"], ["Yesterday 10:05 PM"])),
             (d[4], pick(rng, k, ["今晚节目顺利结束，谢谢导播和热线组", "下周的歌单我放共享盘了"],
                         ["Thanks all for tonight's show, went without a hitch", "Next week's playlist is on the shared drive"])),
             (d[1], pick(rng, k, ["@{m} 二号直播间的耳机线松了，麻烦看一下", "@{m} 今晚的连线电话帮我测一下"],
                         ["@{m} the headphone lead in studio 2 is loose", "@{m} can you test tonight's phone line?"]).format(m=d[2])),
             (d[2], pick(rng, k, CHATTER104, EN_CHATTER104)),
             ("time", ui(rng, k, ["今天 09:12", "14:52"], ["Today 9:12 AM", "2:52 PM"])),
             (k["asker"], pick(rng, k, ["昨晚听众{n}打进热线，说好多人不知道我们的频率", "热线里{n}问我们有没有新的宣传"],
                                   ["{n} rang the request line last night asking where to find us",
                                    "A listener, {n}, asked on air if we had anything new to hand out"]).format(n=caller))]
    items += [(k["asker"], p) for p in parts]
    items.append(("me", pick(rng, k, ACKS104, EN_ACKS104)))
    items.append((d[3], pick(rng, k, ["我可以帮忙拍外场照片", "旧版的源文件在共享盘"], ["I can take photos on the day", "Old artwork is on the shared drive"])))
    y = 140
    prev = None
    for name, text in items:
        if y > c.h - 110:
            break
        if name == "time":
            c.text((c.w - c.width(text, 11)) / 2, y, text, 11, grey, "time")
            y += 24
            prev = None
            continue
        if name == "me":
            face(c, c.w - 48, y, 36, d[5])
            y = bubble(c, 0, y, text, 14, 230, (20, 20, 20), th["own"], "meta", right=c.w - 56) + 14
            prev = name
            continue
        if name != prev:
            face(c, 12, y, 36, name)
            c.text(56, y, name, 11, grey, "sender" if name == k["asker"] else "meta")
            if name == k["asker"]:
                chip(c, 62 + c.width(name, 11), y - 3, tag, 9, (255, 255, 255), accent, "chrome")
            y += 17
        prev = name
        y = bubble(c, 56, y, text, 14, 250, fg, th["other"], "body" if name == k["asker"] and text in parts else "meta") + 12
    c.rect(0, c.h - 52, c.w, 52, th["bar"])
    c.rect(14, c.h - 44, c.w - 90, 36, th["panel"], radius=6)
    c.text_right(c.w - 16, c.h - 36, ui(rng, k, ["发送"], ["Send"]), 14, grey, "chrome")
    return c, k["truth"]


def cx_sponsor_mail(rng, scale, fonts):
    """A programme director's mail in a webmail client: a slim folder rail, then the message alone with From, To and
    Cc rows (the From row names the asker), the request, a short signature, and a local sponsor's earlier mail
    quoted under a rule with its own sender; the mailbox's owner at the top."""
    k = content104(rng, *novel.item(rng, MAIL104), no_size=0.1)
    c = Canvas(1180, 760, scale, (255, 255, 255), fonts)
    fg, grey, rule = (32, 34, 38), (110, 114, 122), (226, 228, 232)
    accent = rng.choice([(190, 60, 40), (30, 100, 170), (40, 120, 80)])
    d = k["decoys"]
    me = d[0]
    c.rect(0, 0, c.w, 52, accent)
    c.text(20, 15, ui(rng, k, ["晨声社区电台 · 邮件"], ["Westmoor Community Radio · Webmail"]), 15, (255, 255, 255), "chrome", bold=True)
    c.rect(400, 11, 380, 30, mix(accent, (255, 255, 255), 0.25), radius=15)
    c.text(420, 17, ui(rng, k, ["搜索"], ["Search"]), 12, (255, 255, 255), "chrome")
    c.text_right(c.w - 20, 17, me, 13, (255, 255, 255), "meta")
    c.rect(0, 52, 200, c.h - 52, (246, 247, 249))
    c.rect(16, 68, 168, 36, accent, radius=18)
    compose = ui(rng, k, ["写邮件"], ["Compose"])
    c.text(100 - c.width(compose, 13) / 2, 77, compose, 13, (255, 255, 255), "chrome")
    for i, f in enumerate(ui(rng, k, [["收件箱  4", "已加星标", "已发送", "草稿", "赞助商", "节目嘉宾", "垃圾邮件"]],
                             [["Inbox  4", "Starred", "Sent", "Drafts", "Sponsors", "Guests", "Spam"]])):
        if i == 0:
            c.rect(0, 120, 192, 32, mix((246, 247, 249), accent, 0.15), radius=4)
        c.text(28, 126 + i * 38, f, 13, fg, "chrome", bold=i == 0)
    x = 240
    w = c.w - x - 40
    subject = pick(rng, k, ["募捐周物料，麻烦设计组", "赞助商那边的东西"], ["Pledge drive artwork", "Something for our sponsors"])
    c.text(x, 72, fit(c, subject, 20, w), 20, fg, "meta", bold=True)
    face(c, x, 116, 40, k["asker"])
    labels = ui(rng, k, [("发件人", "收件人", "抄送")], [("From", "To", "Cc")])
    lw = max(c.width(l, 12) for l in labels) + 12
    mail = "%s@%s" % (rng.choice(["programmes", "director", "studio"]), ui(rng, k, ["chensheng-fm.cn"], ["westmoorfm.org.uk"]))
    field(c, x + 54, 114, labels[0], "", 12, fg, grey, "meta", lw)
    c.text(x + 54 + lw, 113, k["asker"], 13, fg, "sender", bold=True)
    c.text(x + 60 + lw + c.width(k["asker"], 13, True), 114, "<%s>" % mail, 12, grey, "meta")
    field(c, x + 54, 134, labels[1], me, 12, fg, grey, "meta", lw)
    field(c, x + 54, 154, labels[2], d[1], 12, fg, grey, "meta", lw)
    c.text_right(c.w - 40, 114, ui(rng, k, ["12月16日 周二 09:41"], ["Tue 16 Dec, 09:41"]), 12, grey, "time")
    c.rect(x, 182, w, 1, rule)
    y = 200
    c.text(x, y, pick(rng, k, ["{n}，你好：", "{n}："], ["Hi {n},", "Morning {n},"]).format(n=me.split()[0] if k["english"] else me), 14, fg,
           "meta")
    y += 30
    sponsor = d[3]
    y = lines_at(c, x, y, pick(rng, k, ["{n}那边确认继续赞助今年的募捐周了（他的邮件在下面），我们得好好谢谢人家。",
                                        "赞助商回信了，见下方{n}的邮件。"],
                                       ["{n} has confirmed they're backing this year's pledge drive (their mail is below), so let's thank "
                                        "them properly.", "Good news from {n}, see their note underneath."]).format(n=sponsor),
                 14, fg, "meta", w) + 6
    y = lines_at(c, x, y, asked(rng, k, joined=rng.random() < 0.6), 14, fg, "body", w, 1.6) + 12
    c.text(x, y, pick(rng, k, ["谢谢！"], ["Cheers,", "Thanks ever so much,"]), 14, fg, "meta")
    y += 26
    c.text(x, y, k["asker"].split()[0] if k["english"] and rng.random() < 0.5 else k["asker"], 14, fg, "meta")
    c.text(x, y + 22, ui(rng, k, ["节目总监 · 晨声社区电台 FM96.4"], ["Head of Programmes · Westmoor Community Radio 96.4 FM"]), 12, grey, "meta")
    y += 64
    c.rect(x, y, w, 1, rule)
    y += 14
    smail = "hello@" + ui(rng, k, ["laojiebakery.cn"], ["thecornerbakehouse.co.uk"])
    qlabels = ui(rng, k, [["发件人：", "发送时间：", "收件人：", "主题："]], [["From:", "Sent:", "To:", "Subject:"]])
    qvals = ["%s <%s>" % (sponsor, smail), ui(rng, k, ["2025年12月12日 17:06"], ["Friday, 12 December 2025 17:06"]), k["asker"],
             ui(rng, k, ["回复：募捐周赞助"], ["RE: Pledge drive sponsorship"])]
    qw = max(c.width(l, 12) for l in qlabels) + 8
    for label, val in zip(qlabels, qvals):
        field(c, x, y, label, val, 12, grey, grey, "meta", qw)
        y += 20
    y += 8
    quoted = pick(rng, k, ["你好！我们很乐意继续支持电台今年的募捐周，赞助金额和去年一样。店里的标志附在邮件里了，请用最新版。"
                           "募捐周那几天我们也会在店门口放你们的宣传单。"],
                  ["Hello! We're very happy to support the station's pledge drive again this year, same amount as last year. Our logo "
                   "is attached; please use the new one. We'll keep a stack of your leaflets by the till that week too."])
    top = y
    y = lines_at(c, x + 14, y, quoted, 13, grey, "meta", w - 20)
    c.rect(x, top - 2, 3, y - top, mix((255, 255, 255), accent, 0.45))
    y += 20
    c.rect(x, y - 2, 180, 26, (246, 247, 249), radius=4, outline=rule)
    c.text(x + 10, y + 3, "logo_2025.png  412 KB", 12, accent, "meta")
    y += 36
    for b in ui(rng, k, [["回复", "全部回复", "转发"]], [["Reply", "Reply all", "Forward"]]):
        bw = c.width(b, 13) + 40
        c.rect(x, y, bw, 34, (255, 255, 255), radius=17, outline=rule)
        c.text(x + 20, y + 8, b, 13, fg, "chrome")
        x += bw + 10
    return c, k["truth"]


def cx_studio_record(rng, scale, fonts):
    """The station's production system open on an artwork request: label and value rows with the requester, her
    show, the item, its size and the date it is needed, the designer it is assigned to and the engineer who checks
    it; the reason; the day's studio bookings beside it with their presenters; the operator signed in at the top and
    a toast about a studio booking confirmed by a colleague."""
    k = content104(rng, *novel.item(rng, RECORD104), no_size=0.1, no_deadline=0.1)
    c = Canvas(1280, 740, scale, (236, 238, 242), fonts)
    fg, grey, rule = (30, 33, 40), (108, 114, 126), (220, 223, 228)
    accent = rng.choice([(200, 50, 50), (30, 110, 160), (110, 60, 160)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 50, (34, 38, 48))
    c.circle(18, 15, 20, accent)
    c.text(48, 14, ui(rng, k, ["晨声 · 节目制作系统"], ["Westmoor FM · Production"]), 16, (255, 255, 255), "chrome", bold=True)
    c.text_right(c.w - 20, 16, ui(rng, k, ["当前用户：{n}   退出"], ["Signed in: {n}   Sign out"]).format(n=d[5]), 12, (220, 224, 232), "meta")
    c.rect(0, 50, 190, c.h - 50, (255, 255, 255))
    for i, m in enumerate(ui(rng, k, [["节目单", "录音棚预约", "嘉宾库", "宣传物料", "播出日志", "设置"]],
                             [["Running orders", "Studio bookings", "Guests", "Promo jobs", "Output log", "Settings"]])):
        if i == 3:
            c.rect(0, 64 + i * 42, 190, 40, mix((255, 255, 255), accent, 0.14))
            c.rect(0, 64 + i * 42, 4, 40, accent)
        c.text(24, 75 + i * 42, m, 13, fg, "chrome", bold=i == 3)
    px, pw = 210, 700
    c.text(px, 64, ui(rng, k, ["宣传物料 > 申请 #%d"], ["Promo jobs > #%d"]) % rng.randrange(300, 999), 12, grey, "chrome")
    c.rect(px, 88, pw, c.h - 108, (255, 255, 255), radius=6)
    title = ui(rng, k, ["宣传品制作单"], ["Station promo job"])
    c.text(px + 24, 106, title, 19, fg, "meta", bold=True)
    chip(c, px + 36 + c.width(title, 19, True), 109, ui(rng, k, ["待处理"], ["Open"]), 12, (255, 255, 255), accent, "chrome")
    c.rect(px + 24, 146, pw - 48, 1, rule)
    show = show104(rng, k)
    left = [(ui(rng, k, ["申请人"], ["Requested by"]), k["asker"], "sender"),
            (ui(rng, k, ["所属节目"], ["Show"]), show, "meta"),
            (ui(rng, k, ["提交时间"], ["Submitted"]), ui(rng, k, ["2025-12-15 16:20"], ["15 Dec 2025, 16:20"]), "time"),
            (ui(rng, k, ["物料"], ["Item"]), k["deliverable"], "meta")]
    right = [(ui(rng, k, ["尺寸"], ["Size"]), dash(k["size_text"]), "body"),
             (ui(rng, k, ["需用日期"], ["Wanted by"]), dash(due(k)), "body"),
             (ui(rng, k, ["负责人"], ["Assigned to"]), d[0], "meta"),
             (ui(rng, k, ["技术审核"], ["Checked by"]), d[1], "meta")]
    half = (pw - 48) / 2
    lw = 104
    y = 164
    for pair in zip(left, right):
        cells = [wrap(c, value, 14, half - lw - 16) or ["—"] for _, value, _ in pair]
        h = 44 + 20 * (max(len(cell) for cell in cells) - 1)
        for col, ((label, _, role), cell) in enumerate(zip(pair, cells)):
            xx = px + 24 + col * half
            c.text(xx, y + 1, label, 13, grey, "chrome")
            for j, line in enumerate(cell):
                c.text(xx + lw, y + j * 20, line, 14, fg, role)
            c.rect(xx, y + h - 14, half - 16, 1, rule)
        y += h
    y += 16
    c.text(px + 24, y, ui(rng, k, ["申请说明"], ["Notes"]), 14, grey, "chrome")
    why = pick(rng, k, ["新直播间下个月启用，门口和台面都还空着。", "去年的那批已经旧了，来参观的人看不清。"],
               ["The new studio opens next month and looks bare.", "Last year's ones are tatty and visitors can't read them."])
    body = why + "\n" + asked(rng, k, size=False, deadline=False)
    blines = wrap(c, body, 14, pw - 80)
    bh = len(blines) * 22 + 24
    c.rect(px + 24, y + 26, pw - 48, bh, (250, 250, 251), radius=4, outline=rule)
    yy = y + 38
    for line in blines:
        c.text(px + 38, yy, line, 14, fg, "meta" if line in why else "body")
        yy += 22
    y += 26 + bh + 24
    c.text(px + 24, y, ui(rng, k, ["附件"], ["Files"]), 14, grey, "chrome")
    c.text(px + 124, y, pick(rng, k, ["台标_横版.ai · 直播间照片.jpg"], ["ident_landscape.ai · studio_photo.jpg"]), 13, accent, "meta")
    y += 40
    c.rect(px + 24, y, pw - 48, 1, rule)
    c.text(px + 24, y + 14, ui(rng, k, ["动态"], ["Activity"]), 14, grey, "chrome")
    acts = [ui(rng, k, ["{n} 将负责人设为 {m}"], ["{n} assigned this to {m}"]).format(n=d[1], m=d[0]),
            ui(rng, k, ["{n} 添加了评论：先等台标新版"], ["{n} commented: wait for the new ident"]).format(n=d[2])]
    yy = y + 42
    for a in acts:
        if yy > c.h - 50:
            break
        c.circle(px + 28, yy + 5, 8, grey)
        c.text(px + 46, yy, fit(c, a, 13, pw - 90), 13, fg, "meta")
        yy += 28
    sx = px + pw + 20
    sw = c.w - sx - 20
    c.rect(sx, 160, sw, 420, (255, 255, 255), radius=6)
    c.text(sx + 18, 178, ui(rng, k, ["今日录音棚"], ["Studios today"]), 15, fg, "chrome", bold=True)
    heads = ui(rng, k, [["时间", "棚", "使用人"]], [["Time", "Room", "Booked by"]])
    xs = [sx + 18, sx + 100, sx + 160]
    for xx, h in zip(xs, heads):
        c.text(xx, 212, h, 12, grey, "chrome", bold=True)
    users = [d[2], d[4]] + others104(rng, k, 3)
    times = ["08:00", "10:30", "13:00", "15:30", "19:00"]
    y = 238
    for i, who in enumerate(users):
        c.rect(sx + 12, y - 6, sw - 24, 1, rule)
        c.text(xs[0], y + 4, times[i], 12, fg, "time")
        c.text(xs[1], y + 4, "A" if i % 2 == 0 else "B", 12, fg, "meta")
        c.text(xs[2], y + 4, fit(c, who, 12, sx + sw - xs[2] - 14), 12, fg, "meta")
        y += 40
    c.text(sx + 18, y + 12, fit(c, ui(rng, k, ["发射机状态：正常 · 96.4MHz"], ["Transmitter: OK · 96.4 MHz"]), 12, sw - 36), 12, grey, "meta")
    tx, tw = c.w - 346, 326
    c.rect(tx + 3, 64 + 4, tw, 76, (196, 200, 208), radius=8)
    c.rect(tx, 64, tw, 76, (255, 255, 255), radius=8, outline=rule)
    c.circle(tx + 16, 80, 20, (46, 160, 90))
    c.draw.line([(c.px(tx + 21), c.px(90)), (c.px(tx + 25), c.px(94)), (c.px(tx + 31), c.px(86))], fill=(255, 255, 255),
                width=max(1, c.px(2)))
    c.text(tx + 48, 76, fit(c, ui(rng, k, ["B 棚 19:00 预约已确认"], ["Studio B at 19:00 confirmed"]), 14, tw - 64), 14, fg, "meta", bold=True)
    c.text(tx + 48, 102, fit(c, ui(rng, k, ["确认人：{n} · 刚刚"], ["By {n} · just now"]).format(n=d[3]), 12, tw - 64), 12, grey, "meta")
    return c, k["truth"]


def cx_season_sheet(rng, scale, fonts):
    """A podcast studio's shared sheet of a season's episodes and jobs: episode, job, guest, size, due, requested-by,
    owner and status columns; the other rows are editing and booking jobs raised by colleagues, one row is the
    asker's design request with its size and date in their cells; the sheet's owner and who is editing at the top."""
    k = content104(rng, *novel.item(rng, SHEET104), no_size=0.1, no_deadline=0.1)
    c = Canvas(1400, 470, scale, (255, 255, 255), fonts)
    fg, grey, rule = (32, 33, 36), (95, 99, 104), (216, 218, 222)
    accent = rng.choice([(16, 124, 65), (200, 90, 20), (60, 80, 170)])
    d = k["decoys"]
    c.rect(14, 10, 24, 28, accent, radius=3)
    c.text(50, 8, ui(rng, k, ["回响播客 · 第三季制作表"], ["Fernlight Podcasts · Season 3 tracker"]), 15, fg, "chrome", bold=True)
    c.text(50, 28, ui(rng, k, ["文件   编辑   查看   插入   格式   数据"], ["File   Edit   View   Insert   Format   Data"]), 11, grey, "chrome")
    c.text_right(c.w - 130, 15, ui(rng, k, ["{n} 正在编辑"], ["{n} is editing"]).format(n=d[5]), 12, grey, "meta")
    c.rect(c.w - 110, 8, 92, 30, accent, radius=15)
    c.text(c.w - 84, 14, ui(rng, k, ["共享"], ["Share"]), 13, (255, 255, 255), "chrome")
    c.rect(0, 46, c.w, 30, (244, 245, 247))
    c.text(16, 53, ui(rng, k, ["所有者：{n}"], ["Owner: {n}"]).format(n=d[4]), 11, grey, "meta")
    heads = ui(rng, k, [["期数", "事项", "嘉宾", "尺寸", "截止", "提出人", "负责人", "状态"]],
               [["Ep.", "Job", "Guest", "Size", "Due", "Requested by", "Owner", "Status"]])
    widths = [70, 380, 150, 170, 190, 150, 150, 100]
    x0, y0 = 40, 116
    states = ui(rng, k, [["完成", "进行中", "未开始"]], [["Done", "Doing", "To do"]])
    guests = others104(rng, k, 6, short=True)
    jobs = pick(rng, k, [["粗剪，去掉口头禅", "嘉宾录音棚预约", "片头音乐授权", "文字稿校对", "上传并排期发布"]],
                [["Rough cut, trim the ums", "Book the studio for the guest", "Clear the theme music",
                  "Proofread the transcript", "Upload and schedule"]])
    rows = [["%d" % (31 + i), jobs[i], guests[i], "—", ui(rng, k, ["12/%d"], ["%d Dec"]) % (17 + i), d[1 + i % 3], d[1 + (i + 1) % 3],
             rng.choice(states), "meta"] for i in range(5)]
    target = rng.randrange(1, 5)
    rows.insert(target, ["%d" % (31 + target), asked(rng, k, size=False, deadline=False), guests[5], dash(k["size_text"]),
                         dash(due(k)), k["asker"], ui(rng, k, ["未分配"], ["Unassigned"]) if rng.random() < 0.4 else d[0],
                         ui(rng, k, ["待设计"], ["For design"]), "body"])
    for n, r in enumerate(rows):
        r[0] = "%d" % (31 + n)
    c.rect(0, 76, c.w, 30, (255, 255, 255))
    c.rect(0, 105, c.w, 1, rule)
    chosen = rng.choice([n for n in range(len(rows)) if n != target])
    c.rect(8, 80, 60, 22, (255, 255, 255), outline=rule)
    c.text(16, 84, "B%d" % (chosen + 2), 12, fg, "chrome")
    c.text(84, 83, "fx", 12, grey, "chrome")
    c.text(114, 83, rows[chosen][1], 12, fg, "meta")
    c.rect(0, y0 - 10, c.w, 10, (255, 255, 255))
    c.rect(0, y0, c.w, 24, (246, 246, 246))
    x = x0
    for i, w in enumerate(widths):
        c.text(x + w / 2 - 4, y0 + 5, "ABCDEFGH"[i], 11, grey, "chrome")
        c.rect(x, y0, 1, 24, rule)
        x += w
    y = y0 + 24
    for n, r in enumerate([heads + ["chrome"]] + rows):
        cells = [wrap(c, r[col], 13, widths[col] - 16) or [""] if col in (1, 3, 4, 5) else [fit(c, r[col], 13, widths[col] - 14)]
                 for col in range(8)]
        rh = max(30, 12 + 20 * max(len(cell) for cell in cells))
        c.rect(0, y, 40, rh, (246, 246, 246), outline=rule)
        c.text(14, y + 8, str(n + 1), 11, grey, "chrome")
        x = x0
        for col, w in enumerate(widths):
            c.rect(x, y, w, rh, (255, 255, 255) if n else mix((255, 255, 255), accent, 0.1), outline=rule)
            role = r[8]
            if role == "body":
                role = "sender" if col == 5 else "meta" if col in (0, 2, 6, 7) else "body"
            for j, line in enumerate(cells[col]):
                c.text(x + 8, y + 7 + j * 20, line, 13, fg, role, bold=not n)
            x += w
        if n == chosen + 1:
            sx = x0 + widths[0]
            c.rect(sx - 1, y - 1, widths[1] + 2, rh + 2, None, outline=(26, 115, 232))
            c.rect(sx, y, widths[1], rh, None, outline=(26, 115, 232))
        y += rh
    c.rect(0, c.h - 32, c.w, 32, (243, 243, 243))
    for i, tab in enumerate(ui(rng, k, [["第三季", "嘉宾联络", "发布日历"]], [["Season 3", "Guests", "Release calendar"]])):
        c.rect(50 + i * 140, c.h - 32, 136, 32, (255, 255, 255) if i == 0 else (243, 243, 243))
        c.text(66 + i * 140, c.h - 24, tab, 12, accent if i == 0 else grey, "chrome", bold=i == 0)
    return c, k["truth"]


def cx_minutes_photo(rng, scale, fonts):
    """The volunteers' monthly meeting minutes, printed and photographed on a table: who chaired, who took the
    minutes and who came; the discussion written as "name: text" (a presenter on the schedule, the engineer on the
    transmitter, the asker asking for the design work, the treasurer on the pledge drive); the actions at the foot
    name the designer who follows it up."""
    k = content104(rng, *novel.item(rng, MINUTES104), no_size=0.15)
    c = Canvas(900, 860, scale, (120, 98, 76), fonts)
    ink, grey = (28, 28, 30), (90, 90, 96)
    d = k["decoys"]
    c.rect(46, 30, 816, 810, (196, 190, 180))
    c.rect(40, 24, 816, 810, (250, 249, 245))
    x, w = 96, 704
    zh = not k["ui_en"]
    sep = "：" if zh else ": "

    def put(x, y, text, size, colour, role, bold=False):
        pen_text(c, PRINT104B if bold else PRINT104, x, y, text, size, colour, role)

    def width(text, size, bold=False):
        return in_pen(c, PRINT104B if bold else PRINT104, lambda cc: cc.width(text, size))

    title = ui(rng, k, ["晨声社区电台 十二月志愿者例会纪要"], ["Westmoor Community Radio: volunteers' meeting, December"])
    put(x + (w - width(title, 20, True)) / 2, 60, title, 20, ink, "meta", bold=True)
    attendees = [d[2], d[3], k["asker"], d[4]] + others104(rng, k, 2, short=True)
    rng.shuffle(attendees)
    meta = [(ui(rng, k, ["时间"], ["Date"]), ui(rng, k, ["2025年12月13日（周六）10:00–11:30"], ["Saturday 13 December 2025, 10:00-11:30"]), "time"),
            (ui(rng, k, ["地点"], ["Where"]), ui(rng, k, ["电台二楼会议室"], ["First-floor meeting room"]), "meta"),
            (ui(rng, k, ["主持"], ["Chair"]), d[1], "meta"),
            (ui(rng, k, ["记录"], ["Minutes"]), d[5], "meta"),
            (ui(rng, k, ["出席"], ["Present"]), ("、" if zh else ", ").join(attendees), "meta")]
    y = 112
    for label, value, role in meta:
        put(x, y, label + sep, 14, grey, "chrome")
        lw = width(label + sep, 14) + 4
        for line in in_pen(c, PRINT104, wrap, value, 14, w - lw):
            put(x + lw, y, line, 14, ink, role)
            y += 24
    c.rect(x, y + 6, w, 1, ink)
    y += 24
    put(x, y, ui(rng, k, ["一、讨论事项"], ["1. Discussion"]), 16, ink, "chrome", bold=True)
    y += 36
    notes = [(d[2], pick(rng, k, ["{s}从一月起改到周日晚上九点，片头要重新录。", "冬季节目表基本定了，周末早上加一档老歌节目。"],
                         ["{s} moves to Sunday 9pm from January; the intro needs re-recording.",
                          "The winter schedule is nearly settled, with an oldies hour added on Saturday mornings."]).format(s=show104(rng, k)),
              "meta"),
             (d[3], pick(rng, k, ["发射机房的空调上周报警两次，已联系厂家来修。"],
                         ["The transmitter hut air-con alarmed twice last week; the makers are coming out."]), "meta"),
             (k["asker"], asked(rng, k, joined=True), "body"),
             (d[4], pick(rng, k, ["募捐周目标定为三万元，去年实际筹到两万六。", "赞助商名单已整理好，发在群里了。"],
                         ["The pledge drive target is £3,000; last year we raised £2,600.",
                          "The sponsor list is done and posted in the group."]), "meta")]
    if rng.random() < 0.5:
        notes[1], notes[2] = notes[2], notes[1]
    for who, text, role in notes:
        head = who + sep
        put(x + 16, y, head, 15, ink, "sender" if role == "body" else "meta", bold=True)
        hw = width(head, 15, True)
        lines = in_pen(c, PRINT104, wrap, text, 15, w - 16 - hw)
        for line in lines:
            put(x + 16 + hw, y, line, 15, ink, role)
            y += 27
        y += 12
    y += 10
    put(x, y, ui(rng, k, ["二、待办"], ["2. Actions"]), 16, ink, "chrome", bold=True)
    y += 36
    acts = [ui(rng, k, ["{n}（设计组）：出初稿，发群里确认"], ["{n} (design): first draft to the group"]).format(n=d[0]),
            ui(rng, k, ["{n}：联系空调厂家"], ["{n}: chase the air-con engineers"]).format(n=d[3]),
            ui(rng, k, ["全体：募捐周排班表周三前填好"], ["All: fill in the pledge drive rota by Wednesday"])]
    for i, a in enumerate(acts):
        for line in in_pen(c, PRINT104, wrap, "%d. %s" % (i + 1, a), 14, w - 16):
            put(x + 16, y, line, 14, ink, "meta")
            y += 25
    y += 20
    put(x, y, ui(rng, k, ["下次例会：1月10日（周六）上午十点"], ["Next meeting: Saturday 10 January, 10am"]), 14, grey, "meta")
    pen = rng.choice([(30, 50, 140), (170, 40, 40)])
    pen_text(c, HAND104, x + w - 70, 30, ui(rng, k, ["已归档"], ["filed"]), 18, pen, "chrome")
    photographed(c, rng)
    return c, k["truth"]


def cx_creator_forum(rng, scale, fonts):
    """A podcast network's creators' forum on a thread page: the board's sidebar with its moderator, a vote column,
    the opening post with its byline ("Posted by" the asker) and the request, then comments: the designer answering,
    a third creator @-mentioning someone; the signed-in user at the top."""
    k = content104(rng, *novel.item(rng, FORUM104))
    dark = rng.random() < 0.3
    bg, panel = ((20, 22, 26), (32, 35, 40)) if dark else ((232, 235, 238), (255, 255, 255))
    fg, grey = ((222, 224, 228), (140, 146, 156)) if dark else ((28, 30, 36), (112, 118, 128))
    accent = rng.choice([(255, 90, 40), (90, 70, 200), (20, 140, 120)])
    rule = mix(panel, fg, 0.12)
    c = Canvas(1200, 720, scale, bg, fonts)
    d = k["decoys"]
    c.rect(0, 0, c.w, 56, panel)
    c.circle(20, 12, 32, accent)
    c.text(62, 16, ui(rng, k, ["声屿 · 电台与播客创作者社区"], ["Podlark Creators · radio & podcast makers"]), 18, fg, "chrome", bold=True)
    c.rect(480, 12, 360, 32, mix(panel, fg, 0.06), radius=16)
    c.text(500, 19, ui(rng, k, ["搜索社区"], ["Search the community"]), 12, grey, "chrome")
    face(c, c.w - 52, 12, 32, d[5])
    c.text_right(c.w - 62, 19, d[5], 13, fg, "meta")
    mx, mw = 24, 820
    text = asked(rng, k, joined=rng.random() < 0.5)
    intro = pick(rng, k, ["我们是一家社区电台，节目也同步做成播客，刚更到第二十期。", "台里的播客做了一年多，订阅终于过千了。"],
                 ["We're a community station that also puts its shows out as a podcast; episode twenty just went up.",
                  "Our station's podcast has been going a year and just passed a thousand followers."])
    body = intro + "\n" + text
    lines = wrap(c, body, 15, mw - 110)
    title = pick(rng, k, ["【求设计】" + k["deliverable"], "求助：" + k["deliverable"]], ["[Design] " + k["deliverable"], "Looking for help with a " + k["deliverable"]])
    h = 128 + len(lines) * 26
    c.rect(mx, 76, mw, h, panel, radius=8, outline=rule)
    c.rect(mx, 76, 56, h, mix(panel, fg, 0.04), radius=8)
    c.text(mx + 22, 96, "▲", 14, accent, "chrome")
    votes = str(rng.randrange(12, 240))
    c.text(mx + 28 - c.width(votes, 13, True) / 2, 120, votes, 13, fg, "chrome", bold=True)
    c.text(mx + 22, 144, "▼", 14, grey, "chrome")
    bx = mx + 76
    board = ui(rng, k, ["设计互助"], ["design-help"])
    by = ui(rng, k, ["{b} · {n} 发布于 5小时前"], ["c/{b} · Posted by {n} 5 hours ago"]).format(b=board, n=k["asker"])
    i = by.index(k["asker"])
    c.text(bx, 92, by[:i], 12, grey, "meta")
    c.text(bx + c.width(by[:i], 12), 92, k["asker"], 12, grey, "sender")
    c.text(bx + c.width(by[:i] + k["asker"], 12), 92, by[i + len(k["asker"]):], 12, grey, "time")
    c.text(bx, 116, fit(c, title, 18, mw - 110), 18, fg, "meta", bold=True)
    yy = 154
    for line in lines:
        c.text(bx, yy, line, 15, fg, "meta" if line in intro else "body")
        yy += 26
    yy += 10
    c.text(bx, yy, ui(rng, k, ["3 条评论   分享   收藏"], ["3 Comments   Share   Save"]), 12, grey, "chrome")
    y = 76 + h + 16
    ago = ui(rng, k, [["2小时", "1小时", "40分钟"]], [["2h", "1h", "40m"]])
    comments = [(d[0], 0, pick(rng, k, ACKS104, EN_ACKS104), ago[0]),
                (d[1], 0, "@%s %s" % (d[2], pick(rng, k, ["你上次做的那个片头图也很棒，可以给楼主参考", "你那边还有空档吗"],
                                                     ["your last cover was great, maybe share it here", "any room in your queue?"])), ago[1]),
                (d[2], 1, pick(rng, k, ["可以啊，楼主把节目链接发我先听听", "我这周末有空，私信我"],
                                    ["Happy to, send me a link to the show first", "I've a free weekend, message me"]), ago[2])]
    for who, depth, ctext, stamp in comments:
        cl = wrap(c, ctext, 14, mw - 140 - depth * 40)
        ch = 44 + len(cl) * 22 + 30
        if y + ch > c.h - 20:
            break
        cx = mx + 20 + depth * 40
        c.rect(mx, y, mw, ch, panel, radius=8 if not depth else 0, outline=rule if not depth else None)
        if depth:
            c.rect(cx - 20, y, 2, ch, rule)
        face(c, cx, y + 12, 26, who)
        c.text(cx + 36, y + 15, who, 13, fg, "meta", bold=True)
        c.text(cx + 46 + c.width(who, 13, True), y + 16, ui(rng, k, ["· {s}前"], ["· {s} ago"]).format(s=stamp), 12, grey, "time")
        yy = y + 44
        for line in cl:
            c.text(cx + 36, yy, line, 14, fg, "meta")
            yy += 22
        c.text(cx + 36, yy + 4, ui(rng, k, ["回复   赞"], ["Reply   Upvote"]), 11, grey, "chrome")
        y += ch + 6
    sx = mx + mw + 20
    sw = c.w - sx - 20
    c.rect(sx, 76, sw, 280, panel, radius=8, outline=rule)
    c.rect(sx, 76, sw, 44, accent, radius=8)
    c.text(sx + 16, 88, ui(rng, k, ["关于 设计互助"], ["About c/design-help"]), 14, (255, 255, 255), "chrome", bold=True)
    lines_at(c, sx + 16, 134, ui(rng, k, ["播客主们互相帮忙做封面、头图和海报的地方。"],
                                   ["Where podcasters help each other with covers, headers and posters."]), 13, fg, "meta", sw - 32)
    c.text(sx + 16, 210, ui(rng, k, ["版主"], ["Moderators"]), 12, grey, "chrome", bold=True)
    c.text(sx + 16, 234, fit(c, d[4], 13, sw - 32), 13, fg, "meta")
    c.text(sx + 16, 270, ui(rng, k, ["成员 %d · 在线 %d"], ["%d members · %d online"]) % (rng.randrange(2000, 9000), rng.randrange(20, 200)),
           12, grey, "meta")
    return c, k["truth"]


def cx_host_bell(rng, scale, fonts):
    """A podcast hosting dashboard (the show's downloads chart, its episode list) with the notifications menu open
    under the bell: a listener's review, "X shared a file with you" carrying the asker's note with the request, a
    co-host's upload, a comment on an episode by someone else; the signed-in user by the bell."""
    k = content104(rng, *novel.item(rng, BELL104))
    c = Canvas(1280, 800, scale, (244, 245, 248), fonts)
    fg, grey, rule = (28, 30, 38), (110, 116, 128), (222, 225, 230)
    accent = rng.choice([(120, 60, 220), (230, 90, 40), (0, 130, 150)])
    d = k["decoys"]
    me = d[5]
    c.rect(0, 0, 220, c.h, (26, 24, 36))
    c.text(24, 22, ui(rng, k, ["听岸 · 播客托管"], ["Podlark Studio"]), 17, (255, 255, 255), "chrome", bold=True)
    for i, m in enumerate(ui(rng, k, [["概览", "单集", "数据分析", "变现", "设置"]], [["Overview", "Episodes", "Analytics", "Monetise", "Settings"]])):
        if i == 0:
            c.rect(12, 74, 196, 36, mix((26, 24, 36), accent, 0.5), radius=6)
        c.text(30, 82 + i * 46, m, 14, (230, 230, 240), "chrome")
    c.rect(220, 0, c.w - 220, 60, (255, 255, 255))
    c.rect(220, 60, c.w - 220, 1, rule)
    show = pick(rng, k, ["《街角回声》", "《晚一拍》"], ["Corner Echoes", "Half a Beat Behind"])
    c.text(250, 18, show, 18, fg, "meta", bold=True)
    face(c, c.w - 52, 12, 36, me)
    c.text_right(c.w - 62, 21, me, 13, fg, "meta")
    bell = c.w - 260
    c.circle(bell, 18, 24, mix((255, 255, 255), accent, 0.2))
    c.rect(bell + 7, 24, 10, 10, accent, radius=3)
    c.circle(bell + 16, 12, 14, (220, 50, 50))
    c.text(bell + 20, 13, "3", 9, (255, 255, 255), "chrome")
    c.text(250, 84, ui(rng, k, ["近 30 天收听"], ["Downloads, last 30 days"]), 14, grey, "chrome")
    c.text(250, 108, "{:,}".format(rng.randrange(4000, 60000)), 28, fg, "meta", bold=True)
    c.rect(250, 160, 560, 220, (255, 255, 255), radius=8, outline=rule)
    for i in range(30):
        v = 60 + rng.randrange(0, 130)
        c.rect(266 + i * 17.8, 360 - v, 12, v, mix((255, 255, 255), accent, 0.55), radius=2)
    c.rect(250, 400, 560, 370, (255, 255, 255), radius=8, outline=rule)
    c.text(270, 416, ui(rng, k, ["最新单集"], ["Latest episodes"]), 14, fg, "chrome", bold=True)
    eps = pick(rng, k, [["第48期 菜市场里的老唱片", "第47期 夜班公交司机", "第46期 我们的社区电台", "第45期 修自行车的人"]],
               [["48: Records at the market", "47: The night bus driver", "46: Our community radio", "45: The bicycle mender"]])
    for i, ep in enumerate(eps):
        yy = 456 + i * 74
        c.rect(270, yy, 52, 52, mix((255, 255, 255), gen.AVATARS[i % len(gen.AVATARS)], 0.5), radius=6)
        c.text(338, yy + 4, fit(c, ep, 14, 340), 14, fg, "meta")
        c.text(338, yy + 28, ui(rng, k, ["%d 次收听"], ["%d plays"]) % rng.randrange(300, 4000), 12, grey, "meta")
    # the menu under the bell
    pw = 400
    px = c.w - pw - 24
    note = asked(rng, k, joined=rng.random() < 0.6)
    nlines = wrap(c, note, 13, pw - 100)
    verb = ui(rng, k, ["{n} 共享给你"], ["{n} shared a file with you"]).format(n=k["asker"])
    doc = pick(rng, k, ["%s_参考素材.zip", "%s 文案.docx"], ["%s - references.zip", "%s copy.docx"]) % k["deliverable"]
    items = [(d[2], ui(rng, k, ["{n} 评论了 第47期"], ["{n} commented on episode 47"]), pick(rng, k, ["司机师傅的故事太好哭了"],
                                                                                          ["That story made me cry on the bus"]), "meta"),
             (k["asker"], verb, None, "share"),
             (d[1], ui(rng, k, ["{n} 上传了新单集"], ["{n} uploaded a new episode"]), ui(rng, k, ["第49期 · 草稿"], ["49 · draft"]), "meta"),
             (d[3], ui(rng, k, ["{n} 留下了五星评价"], ["{n} left a five-star review"]), pick(rng, k, ["每周都在等更新"], ["Best local show going"]), "meta")]
    items = [(who, head.format(n=who), sub, kind) for who, head, sub, kind in items]
    if rng.random() < 0.5:
        items[0], items[1] = items[1], items[0]
    heights = [70 + (len(nlines) * 19 + 16 if kind == "share" else 0) for _, _, _, kind in items]
    ph = 56 + sum(heights) + 44
    py = 56
    c.rect(px + 4, py + 6, pw, ph, (200, 202, 210), radius=10)
    c.rect(px, py, pw, ph, (255, 255, 255), radius=10, outline=rule)
    c.text(px + 20, py + 16, ui(rng, k, ["通知"], ["Notifications"]), 15, fg, "chrome", bold=True)
    c.text_right(px + pw - 20, py + 18, ui(rng, k, ["全部标为已读"], ["Mark all as read"]), 12, accent, "chrome")
    y = py + 52
    stamps = iter(ui(rng, k, [["3分钟前", "25分钟前", "1小时前", "昨天"]], [["3m", "25m", "1h", "1d"]]))
    for (who, head, sub, kind), h in zip(items, heights):
        c.rect(px + 1, y, pw - 2, 1, rule)
        if kind == "share":
            c.rect(px + 1, y + 1, pw - 2, h - 1, mix((255, 255, 255), accent, 0.06))
        face(c, px + 18, y + 14, 32, who)
        i = head.index(who)
        hx = px + 62
        hl = fit(c, head, 13, pw - 130)
        if hl == head:
            c.text(hx, y + 14, head[:i], 13, fg, "meta")
            c.text(hx + c.width(head[:i], 13), y + 14, who, 13, fg, "sender" if kind == "share" else "meta", bold=True)
            c.text(hx + c.width(head[:i], 13) + c.width(who, 13, True), y + 14, head[i + len(who):], 13, fg, "meta")
        else:
            c.text(hx, y + 14, hl, 13, fg, "sender" if kind == "share" else "meta")
        c.text_right(px + pw - 16, y + 15, next(stamps), 11, grey, "time")
        if kind == "share":
            c.text(hx, y + 38, fit(c, doc, 12, pw - 90), 12, accent, "meta")
            yy = y + 64
            c.rect(hx, yy - 2, 3, len(nlines) * 19, mix((255, 255, 255), accent, 0.5))
            for line in nlines:
                c.text(hx + 12, yy, line, 13, fg, "body")
                yy += 19
        else:
            c.text(hx, y + 38, fit(c, sub, 12, pw - 90), 12, grey, "meta")
        y += h
    c.rect(px + 1, y, pw - 2, 1, rule)
    c.text(px + (pw - c.width(ui(rng, k, ["查看全部"], ["See all"]), 13)) / 2, y + 14, ui(rng, k, ["查看全部"], ["See all"]), 13, accent, "chrome")
    return c, k["truth"]


def cx_board_card(rng, scale, fonts):
    """A podcast studio's production board with one card open over it: the card was made from a mail by the board's
    mail robot, so its description is the mail's text, the request signed at the foot by the asker; the card's
    members, a watcher and a comment @-mentioning the designer name others; cards behind carry colleagues' names."""
    k = content104(rng, *novel.item(rng, CARD104))
    top = rng.choice([(30, 90, 150), (120, 60, 110), (40, 110, 90)])
    c = Canvas(1280, 780, scale, top, fonts)
    d = k["decoys"]
    fg, grey, rule = (23, 43, 77), (94, 108, 132), (223, 225, 230)
    c.rect(0, 0, c.w, 48, mix(top, (0, 0, 0), 0.3))
    c.text(20, 13, ui(rng, k, ["回响播客 · 制作看板"], ["Fernlight · Production board"]), 16, (255, 255, 255), "chrome", bold=True)
    c.text_right(c.w - 20, 15, d[5], 13, (255, 255, 255), "meta")
    cols = ui(rng, k, [["收件箱", "本周制作", "待审", "已发布"]], [["Inbox", "This week", "Review", "Published"]])
    fill = pick(rng, k, [["第49期剪辑", "嘉宾预约确认", "片头音乐换新", "赞助口播录制", "节目简介改写", "年终特辑策划"]],
                [["Edit ep. 49", "Confirm guest slot", "New theme music", "Record sponsor read", "Rewrite show blurb", "Year-end round-up"]])
    cw = 290
    for i, col in enumerate(cols):
        x = 16 + i * (cw + 16)
        c.rect(x, 64, cw, 460, (241, 242, 244), radius=10)
        if i in (0, 3):
            c.text(x + 14, 76, col, 14, fg, "chrome", bold=True)
        for j in range(3):
            y = 108 + j * 100
            c.rect(x + 8, y, cw - 16, 86, (255, 255, 255), radius=6)
            if i in (0, 3):  # the open card hides the middle columns
                c.text(x + 20, y + 12, fill[(i * 3 + j) % len(fill)], 13, fg, "meta")
                c.text(x + 20, y + 56, d[(i + j) % 4 + 1], 11, grey, "meta")
    # the dimmed board and the open card
    shade = c.image.point(lambda v: int(v * 0.45))
    c.image.paste(shade)
    mx, mw = 326, 604
    greet = pick(rng, k, ["设计组的各位好，", "你好，"], ["Hi design folks,", "Hello all,"])
    context = pick(rng, k, ["下个月的现场录制场地定了，在老城图书馆。", "台庆活动的场地和嘉宾都定下来了。"],
                   ["Next month's live taping is booked at the old town library.", "The venue and guests for the big night are sorted."])
    body = asked(rng, k, joined=rng.random() < 0.5)
    texts = [(greet, "meta"), (context, "meta"), (body, "body")]
    tall = 222 + sum(len(wrap(c, text, 14, mw - 80)) * 22.4 + 6 for text, _ in texts) + 6 + 90 + 34 + 70 + 42 + 42 + 10
    c.rect(mx, 40, mw, min(c.h - 60, tall), (244, 245, 247), radius=10)
    c.rect(mx + mw - 44, 56, 26, 26, None, outline=grey)
    c.text(mx + 28, 56, fit(c, k["deliverable"][0].upper() + k["deliverable"][1:], 20, mw - 120), 20, fg, "meta", bold=True)
    c.text(mx + 28, 88, ui(rng, k, ["在列表 收件箱 中"], ["in list Inbox"]), 12, grey, "chrome")
    c.text(mx + 28, 118, ui(rng, k, ["成员"], ["Members"]), 12, grey, "chrome", bold=True)
    xx = mx + 28
    for who in (d[0], d[1]):
        face(c, xx, 138, 28, who)
        c.text(xx + 34, 144, who, 12, fg, "meta")
        xx += 46 + c.width(who, 12)
    c.text(mx + 440, 118, ui(rng, k, ["标签"], ["Labels"]), 12, grey, "chrome", bold=True)
    chip(c, mx + 440, 140, ui(rng, k, ["设计"], ["Design"]), 11, (255, 255, 255), (97, 189, 79), "chrome")
    c.text(mx + 28, 190, ui(rng, k, ["描述"], ["Description"]), 15, fg, "chrome", bold=True)
    sign_off = pick(rng, k, ["谢谢！"], ["Many thanks,", "Cheers,"])
    role_line = ui(rng, k, ["{s} 主播"], ["Host, {s}"]).format(s=show104(rng, k))
    dy = 222
    c.rect(mx + 24, dy - 8, mw - 48, 10, (244, 245, 247))
    for text, role in texts:
        dy = lines_at(c, mx + 28, dy, text, 14, fg, role, mw - 80, 1.6) + 6
    dy += 6
    c.text(mx + 28, dy, sign_off, 14, fg, "meta")
    c.text(mx + 28, dy + 24, k["asker"], 14, fg, "sender")
    c.text(mx + 28, dy + 48, role_line, 12, grey, "meta")
    dy += 90
    c.text(mx + 28, dy, ui(rng, k, ["动态"], ["Activity"]), 15, fg, "chrome", bold=True)
    dy += 34
    robot = ui(rng, k, ["邮件转卡片助手"], ["Mail-to-board bot"])
    acts = [(d[2], "@%s %s" % (d[0], pick(rng, k, ["这个交给你了，素材在共享盘", "能在录制前出来吗"],
                                        ["this one's yours, assets are on the drive", "can you fit this in before the taping?"])), True),
            (d[3], ui(rng, k, ["{n} 关注了此卡片"], ["{n} is watching this card"]).format(n=d[3]), False),
            (robot, ui(rng, k, ["{n} 通过邮件创建了此卡片"], ["{n} created this card from an email"]).format(n=robot), False)]
    for who, text, comment in acts:
        if dy > c.h - 70:
            break
        face(c, mx + 28, dy, 28, who)
        if comment:
            c.text(mx + 66, dy, who, 13, fg, "meta", bold=True)
            c.text(mx + 76 + c.width(who, 13, True), dy + 1, when104(rng, k), 11, grey, "time")
            c.rect(mx + 66, dy + 22, mw - 120, 34, (255, 255, 255), radius=6, outline=rule)
            c.text(mx + 78, dy + 30, fit(c, text, 13, mw - 150), 13, fg, "meta")
            dy += 70
        else:
            c.text(mx + 66, dy + 5, fit(c, text, 13, mw - 120), 13, fg, "meta")
            dy += 42
    return c, k["truth"]


LOOKS104 = {name[3:]: f for name, f in globals().items() if name.startswith("cx_")}


if __name__ == "__main__":
    novel.main_of(LOOKS104, "novel104.")
