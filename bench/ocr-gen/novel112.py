#!/usr/bin/python3 -B
"""A hundred-and-twelfth group of screens, all from recording studios and
rehearsal rooms (a studio's desktop messenger open on a direct message, a
record label's mail read in a desktop client with the band manager's earlier
mail quoted under it, the rehearsal rooms' booking system open on a print
request with a new booking's toast over it, a label's release plan in a grid
of records, an album's session notes in an online document with its comment
column, the rehearsal rooms' corkboard photographed, the players' community
board on a thread page, a mixing session's editor with its notifications
stacked over it), with names, deliverables, asks, sizes, deadlines, labels
and chatter of their own.

For evaluation only: these looks and this vocabulary are never trained or
tuned on, so the score on them is a check of how far the engine reads screens
it was not fitted to. Keep this file out of every training command; score
the set once.

  /usr/bin/python3 -B novel112.py --out DIR [--seed novel112] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel112.<look>", held out), so score.py reads the set
unchanged.
"""

import gen
import novel
from draw import Canvas
from novel import asked, chip, dash, due, face, lines_at, mix, pick, wrap
from novel5 import comment_cards, fit, share_bar, ui
from novel16 import in_pen, named, pen_text, photographed

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

COMMON112 = "沈吕苏蒋卢姜范彭"
RARE112 = "栾阚"
GIVEN112 = ["律白", "谱琳", "钟麓", "韶音", "鼓韵", "乐岚", "曲澜", "律言", "琴川", "咏歌", "听弦", "拨云", "余音"]
EN_FIRST112 = ["Donatella", "Sabina", "Fulvia", "Marcellus", "Vesper", "Amias", "Ferrand", "Halcyon", "Nyree", "Maximilla"]
EN_LAST112 = ["Allardyce", "Bellringer", "Fiddian", "Harpwood", "Sangster", "Lutwyche", "Chorley", "Songhurst", "Fifield",
              "Crowder", "Timbrell", "Drumgoole", "Bassett", "Sharples"]
PINYIN112 = ["Shen Qulan", "Lu Yinche", "Jiang Qinchuan", "Fan Shaoyin", "Peng Yuelan", "Su Zhonglu"]

ASKS112 = ["棚里想请设计帮忙出一个{d}", "{d}能不能排进设计的档期", "乐队那边急着要{d}，拜托了", "想请设计老师做一版{d}"]
EN_ASKS112 = ["Could the design desk cut us a {d}?", "The band is badly after a {d}", "Any slot in the design queue for a {d}?",
              "We'd be thrilled with a fresh {d}"]
# signs and posters by the rooms are measured large, cards small, records as sleeves, streams and feeds in pixels
LARGE112 = ([("A2 竖版", "A2"), ("60×90厘米", "60cm×90cm"), ("宽2.8米 高1.1米", "2.8m×1.1m"), ("500×700mm", "500mm×700mm")],
            [("A2, portrait", "A2"), ("60 x 90 cm", "60cm×90cm"), ("2.8 m wide by 1.1 m high", "2.8m×1.1m"),
             ("500 x 700 mm", "500mm×700mm")])
SMALL112 = ([("95×60毫米", "95mm×60mm"), ("A6 单面", "A6"), ("100×140mm", "100mm×140mm"), ("12×18cm", "12cm×18cm")],
            [("95 x 60 mm", "95mm×60mm"), ("A6, one-sided", "A6"), ("100 by 140 mm", "100mm×140mm")])
SLEEVE112 = ([("12寸 315×315毫米", "315mm×315mm"), ("7寸 185×185mm", "185mm×185mm")],
             [("12-inch, 315 x 315 mm", "315mm×315mm"), ("7-inch, 185 by 185 mm", "185mm×185mm")])
CD112 = ([("120×120毫米 12页", "120mm×120mm"), ("121×121mm 骑马钉", "121mm×121mm")],
         [("120 x 120 mm, 12 pages", "120mm×120mm"), ("121 by 121 mm, saddle stitched", "121mm×121mm")])
TAPE112 = ([("101×65毫米 四折", "101mm×65mm"), ("102×100mm 展开", "102mm×100mm")],
           [("101 x 65 mm, four panels", "101mm×65mm"), ("102 by 100 mm unfolded", "102mm×100mm")])
SHIRT112 = ([("30×40厘米", "30cm×40cm"), ("胸前 28×35cm", "28cm×35cm")], [("30 x 40 cm", "30cm×40cm"), ("28 by 35 cm on the chest", "28cm×35cm")])
SCREEN112 = ([("3000*3000 正方形", "3000×3000"), ("1080*1920 竖屏", "1080×1920"), ("1500*500", "1500×500")],
             [("3000 x 3000 px, square", "3000×3000"), ("1080 by 1920 px", "1080×1920"), ("1500 x 500", "1500×500")])
VIDEO112 = ([("1920*1080 横屏", "1920×1080"), ("3840*2160", "3840×2160")], [("1920 x 1080, landscape", "1920×1080"), ("3840 by 2160 px", "3840×2160")])
# what each look's asker is most likely to want, each with the sizes it is measured in
DM112 = [(("排练房时段价目牌", "时段价目牌"), ("rehearsal room hourly rates board", "hourly rates board"), [LARGE112, SMALL112]),
         (("录音棚参观日海报", "参观日海报"), ("studio tour day poster", "tour day poster"), [LARGE112, SCREEN112]),
         (("控制室静音提示牌", "静音提示牌"), ("control room quiet sign", "quiet sign"), [SMALL112, LARGE112])]
MAIL112 = [(("新唱片封面", "新唱片封面"), ("new album sleeve", "album sleeve"), [SLEEVE112, SCREEN112]),
           (("巡演各城站海报", "各城站海报"), ("tour dates poster", "tour dates"), [LARGE112, SCREEN112]),
           (("磁带J卡", "磁带J卡"), ("cassette J-card", "J-card"), [TAPE112])]
RECORD112 = [(("排练房门牌", "排练房门牌"), ("set of rehearsal room door plates", "door plates"), [SMALL112]),
             (("排练房守则展板", "守则展板"), ("room rules board", "room rules"), [LARGE112]),
             (("排练时长礼品卡", "礼品卡"), ("rehearsal hours gift card", "gift card"), [SMALL112])]
GRID112 = [(("CD歌词本", "歌词本"), ("CD lyric booklet", "lyric booklet"), [CD112]),
           (("流媒体动态封面", "动态封面"), ("streaming canvas loop", "canvas loop"), [SCREEN112]),
           (("黑胶内袋", "黑胶内袋"), ("vinyl inner sleeve", "inner sleeve"), [SLEEVE112])]
DOC112 = [(("首唱会背景板", "首唱会背景板"), ("release show backdrop", "release show"), [LARGE112]),
          (("巡演T恤印花", "T恤印花"), ("tour tee print", "tee print"), [SHIRT112]),
          (("专辑预售海报", "预售海报"), ("album pre-order poster", "pre-order poster"), [LARGE112, SCREEN112])]
CORK112 = [(("周四即兴之夜海报", "即兴之夜"), ("Thursday jam night poster", "jam night"), [LARGE112, SMALL112]),
           (("器材租借价目单", "器材租借"), ("gear hire rate card", "gear hire"), [SMALL112, LARGE112]),
           (("鼓房预约须知", "鼓房预约"), ("drum room booking notice", "drum room booking"), [SMALL112, LARGE112])]
FORUM112 = [(("乐队演出门票", "演出门票"), ("gig ticket", "gig ticket"), [SMALL112]),
            (("音乐平台艺人头图", "艺人头图"), ("artist profile header", "profile header"), [SCREEN112]),
            (("乐队Logo贴纸", "Logo贴纸"), ("band logo sticker", "logo sticker"), [SMALL112])]
SHARE112 = [(("单曲封面图", "单曲封面图"), ("single cover", "single cover"), [SCREEN112]),
            (("歌词视频背景", "歌词视频"), ("lyric video backdrop", "lyric video"), [VIDEO112]),
            (("录音花絮长图", "录音花絮"), ("studio diary graphic", "studio diary"), [SCREEN112])]

SIZE_FORMS112 = ["母版做{s}", "出{s}的版", "成稿按{s}排"]
EN_SIZE_FORMS112 = ["mocked up at {s}", "finished art at {s}", "the master file at {s}"]
DEADLINES112 = [("周五混音交付前", "周五混音交付"), ("3月14日晚上八点前", "3月14日晚上八点"), ("专辑首发前", "专辑首发"),
                ("下周录音档期开始前", "下周录音档期开始"), ("音乐节彩排前", "音乐节彩排"), ("后天专场演出前", "后天专场演出")]
EN_DEADLINES112 = [("before Friday's mix delivery", "Friday's mix delivery"), ("by 8pm on the 14th", "8pm on the 14th"),
                   ("before the album drops", "album drops"), ("by the showcase gig", "showcase gig"),
                   ("before the festival soundcheck", "festival soundcheck")]
DEADLINE_FORMS112 = ["{t}必须挂出来", "{t}麻烦交稿", "{t}要能用上"]
EN_DEADLINE_FORMS112 = ["we'd love it in hand {t}", "we're chasing it {t}", "would it be done {t}?"]
# bands on the players' board ask in words of their own
ASKS112B = ["我们乐队想找人做个{d}", "{d}有没有设计师能接", "求设计大神帮忙做个{d}"]
EN_ASKS112B = ["Our band is looking for someone to make a {d}", "Is any designer here up for a {d}?", "Hoping someone can design us a {d}"]
CHATTER112 = ["二号排练房的鼓凳螺丝松了", "A棚对讲有底噪", "今晚的乐队要多借一个贝斯音箱", "前台的调音器被借走了", "调音台推子该清洁了"]
EN_CHATTER112 = ["The kick pedal in room 2 squeaks again", "There's a hum on the talkback in Studio A",
                 "Tonight's band wants an extra bass amp", "Who borrowed the front desk tuner?"]
ACKS112 = ["好的，把乐队照片发我", "收到，明天给你两版", "了解，我沿用上张专辑的字体", "行，歌名最终版定了吗？"]
EN_ACKS112 = ["Sure, send over the band photos", "Two drafts tomorrow", "I'll carry over the last record's type",
              "Fine, are the track titles final?"]


person112 = novel.person_of(EN_FIRST112, EN_LAST112, PINYIN112, ["Shen", "Su", "Fan"], RARE112, COMMON112, GIVEN112, rare_share=0.02)


WORDS112 = dict(person=person112, asks=(ASKS112, EN_ASKS112), deadlines=(DEADLINES112, EN_DEADLINES112),
                size_forms=(SIZE_FORMS112, EN_SIZE_FORMS112), deadline_forms=(DEADLINE_FORMS112, EN_DEADLINE_FORMS112),
                mend=novel.as_written)


content112 = novel.content_of(WORDS112, EN_FIRST112, EN_LAST112)
band112 = novel.content_of(dict(WORDS112, asks=(ASKS112B, EN_ASKS112B)), EN_FIRST112, EN_LAST112)


def when112(rng, k):
    return ui(rng, k, ["刚刚", "9分钟前", "16:37", "昨天 22:05"], ["just now", "9 min ago", "4:37 PM", "Yesterday 10:05 PM"])


def others112(rng, k, n):
    """n more people of the screen (bands, session players) who are neither the asker nor a decoy."""
    return novel.others(rng, k, n, person112)


def wave(c, rng, x, y, w, h, colour):
    """An audio clip's waveform: bars about its middle line."""
    mid = y + h / 2
    loud = rng.uniform(0.3, 0.9)
    for i in range(int(w / 3)):
        a = h / 2 * loud * rng.uniform(0.15, 1.0)
        c.rect(x + i * 3, mid - a, 2, 2 * a, colour)


BANDS112 = (["铁锈电台", "南风末班车", "白噪音合作社", "午夜复读机", "慢车道"],
            ["The Tin Lanterns", "Static Orchard", "Velvet Switchboard", "Paper Harbour", "Low Tide Choir"])
HAND112 = ("/usr/share/fonts/opentype/noto/NotoSerifCJK-SemiBold.ttc", 2, "/usr/share/fonts/opentype/noto/NotoSerifCJK-SemiBold.ttc", 2)


# ---------------------------------------------------------------- looks

def cx_studio_dm(rng, scale, fonts):
    """The studio's desktop messenger open on a direct message: the sidebar's channels and direct messages (the
    signed-in engineer at its foot), the conversation's header with the asker's name, her messages under her name
    with a front-desk message she forwards from a band's booker, and the signed-in user's answer under his own."""
    k = content112(rng, *novel.item(rng, DM112))
    c = Canvas(1240, 780, scale, (255, 255, 255), fonts)
    fg, grey, rule = (29, 28, 29), (97, 96, 97), (221, 221, 221)
    side = rng.choice([(63, 14, 64), (26, 40, 66), (30, 60, 50)])
    sfg = (207, 195, 207) if side[0] > 50 else (196, 208, 222)
    d = k["decoys"]
    me = d[0]
    sw = 250
    c.rect(0, 0, sw, c.h, side)
    c.text(18, 16, ui(rng, k, ["响木排练房 · 录音棚"], ["Soundwood Rooms"]), 16, (255, 255, 255), "chrome", bold=True)
    c.rect(0, 52, sw, 1, mix(side, (255, 255, 255), 0.15))
    y = 66
    c.text(18, y, ui(rng, k, ["频道"], ["Channels"]), 13, sfg, "chrome", bold=True)
    y += 26
    for ch in ui(rng, k, [["# 前台值班", "# A棚排期", "# 设计需求", "# 器材借还"]], [["# front-desk", "# studio-a", "# design", "# gear-loans"]]):
        c.text(30, y, ch, 13, sfg, "chrome")
        y += 26
    y += 12
    c.text(18, y, ui(rng, k, ["私信"], ["Direct messages"]), 13, sfg, "chrome", bold=True)
    y += 26
    for i, who in enumerate([k["asker"], d[1], d[2], d[4]]):
        if i == 0:
            c.rect(8, y - 4, sw - 16, 26, mix(side, (255, 255, 255), 0.25), radius=5)
        c.circle(30, y + 5, 9, (46, 182, 125) if i != 2 else sfg)
        c.text(48, y, fit(c, who, 13, sw - 80), 13, (255, 255, 255) if i == 0 else sfg, "meta", bold=i == 0)
        y += 28
    c.rect(0, c.h - 56, sw, 1, mix(side, (255, 255, 255), 0.15))
    face(c, 16, c.h - 44, 30, me, square=True)
    c.text(56, c.h - 44, fit(c, me, 13, sw - 70), 13, (255, 255, 255), "meta", bold=True)
    c.text(56, c.h - 24, ui(rng, k, ["● 在线"], ["● Active"]), 11, (46, 182, 125), "chrome")
    # the conversation's header
    x0 = sw
    c.rect(x0, 0, c.w - x0, 56, (255, 255, 255))
    c.rect(x0, 56, c.w - x0, 1, rule)
    face(c, x0 + 20, 14, 28, k["asker"], square=True)
    c.text(x0 + 58, 17, k["asker"], 16, fg, "meta", bold=True)
    chip(c, x0 + 70 + c.width(k["asker"], 16, True), 17, ui(rng, k, ["录音中"], ["In a session"]), 11, (120, 70, 20), (252, 236, 210),
         "chrome")
    c.text_right(c.w - 24, 19, ui(rng, k, ["详情   ☆"], ["Details   ☆"]), 13, grey, "chrome")
    y = 74

    def divider(y, day):
        c.rect(x0 + 20, y + 9, c.w - x0 - 40, 1, rule)
        c.rect((x0 + c.w) / 2 - 50, y, 100, 20, (255, 255, 255), radius=10, outline=rule)
        c.text((x0 + c.w - c.width(day, 11, True)) / 2, y + 3, day, 11, fg, "chrome", bold=True)
        return y + 38

    band = pick(rng, k, *BANDS112)
    booker = d[3]
    earlier = [(k["asker"], ui(rng, k, ["18:20"], ["6:20 PM"]), [(pick(rng, k, CHATTER112, EN_CHATTER112), "meta")]),
               (me, ui(rng, k, ["18:34"], ["6:34 PM"]), [(pick(rng, k, ["我明早过去看一下", "知道了，我跟器材那边说"],
                                                                 ["I'll have a look first thing", "Noted, I'll tell the gear team"]), "meta")])]
    msgs = [(k["asker"], ui(rng, k, ["10:41"], ["10:41 AM"]), [(pick(rng, k, ["早，{b}这周又订了三晚，前台一直有人问价格。", "刚从前台过来，贴着的旧牌子字太小了。"],
                                                                         ["Morning! {b} booked three more nights and the desk keeps getting asked about prices.",
                                                                          "Just came from the desk, the old board's lettering is far too small."]).format(b=band), "meta"),
                                                                   ("fwd", "")]),
            (k["asker"], None, [(asked(rng, k, joined=rng.random() < 0.6), "body")]),
            (me, ui(rng, k, ["10:52"], ["10:52 AM"]), [(pick(rng, k, ACKS112, EN_ACKS112), "meta")])]
    x = x0 + 72
    w = c.w - x - 40
    today = len(earlier)
    for n, (who, when, parts) in enumerate(earlier + msgs):
        if n == 0:
            y = divider(y, ui(rng, k, ["昨天"], ["Yesterday"]))
        if n == today:
            y = divider(y, ui(rng, k, ["今天"], ["Today"]))
        if when:
            face(c, x0 + 20, y + 2, 36, who, square=True)
            c.text(x, y, who, 14, fg, "sender" if who == k["asker"] else "meta", bold=True)
            c.text(x + c.width(who, 14, True) + 10, y + 2, when, 11, grey, "time")
            y += 24
        for text, role in parts:
            if text == "fwd":
                quote = pick(rng, k, ["请问周末晚上的排练房怎么收费？", "我们想包一个月的固定时段，有优惠吗？"],
                             ["What do you charge for a room on weekend evenings?", "Is there a deal if we block-book a month of Tuesdays?"])
                ql = wrap(c, quote, 13, w - 40)
                h = 60 + 20 * len(ql)
                c.rect(x, y + 4, 4, h - 8, (200, 200, 200))
                c.text(x + 16, y + 2, ui(rng, k, ["转发自 # 前台值班"], ["Forwarded from # front-desk"]), 11, grey, "chrome")
                face(c, x + 16, y + 22, 20, booker, square=True)
                c.text(x + 42, y + 23, "%s · %s" % (booker, band), 12, fg, "meta", bold=True)
                for j, line in enumerate(ql):
                    c.text(x + 16, y + 46 + j * 20, line, 13, fg, "meta")
                y += h
                continue
            y = lines_at(c, x, y, text, 14, fg, role, w, 1.55) + 4
        y += 14
    c.rect(x0 + 20, c.h - 86, c.w - x0 - 40, 66, (255, 255, 255), radius=8, outline=(180, 180, 180))
    c.text(x0 + 34, c.h - 74, fit(c, ui(rng, k, ["发消息给 {n}"], ["Message {n}"]).format(n=k["asker"]), 13, c.w - x0 - 80), 13, grey,
           "chrome")
    c.text(x0 + 34, c.h - 44, "+   Aa   @", 13, grey, "chrome")
    return c, k["truth"]


def cx_label_mail(rng, scale, fonts):
    """A record label's mail in a desktop client: the folders, the inbox list with other senders, and the reading
    pane with the subject, From (the asker), To (the designer, who is signed in) and Cc rows, the request with her
    signature under it, and the band manager's earlier mail quoted below "wrote:"."""
    k = content112(rng, *novel.item(rng, MAIL112), no_size=0.1)
    c = Canvas(1320, 820, scale, (250, 250, 250), fonts)
    fg, grey, rule = (36, 36, 40), (110, 112, 118), (224, 224, 228)
    accent = rng.choice([(0, 99, 177), (180, 60, 60), (70, 90, 170)])
    d = k["decoys"]
    me = d[0]
    c.rect(0, 0, c.w, 44, mix(accent, (0, 0, 0), 0.15))
    c.text(18, 12, ui(rng, k, ["夜航唱片 · 邮件"], ["Nightferry Records · Mail"]), 15, (255, 255, 255), "chrome", bold=True)
    c.text_right(c.w - 54, 14, me, 12, (235, 238, 245), "meta")
    face(c, c.w - 44, 8, 28, me)
    fw = 170
    c.rect(0, 44, fw, c.h - 44, (240, 240, 242))
    folders = ui(rng, k, [["收件箱 (6)", "已加星标", "已发送", "草稿 (1)", "发行项目", "乐队合同", "垃圾邮件"]],
                 [["Inbox (6)", "Starred", "Sent", "Drafts (1)", "Releases", "Band contracts", "Junk"]])
    for i, f in enumerate(folders):
        if i == 0:
            c.rect(8, 58 + i * 34, fw - 16, 30, mix((240, 240, 242), accent, 0.18), radius=4)
        c.text(22, 64 + i * 34, f, 13, fg, "chrome", bold=i == 0)
    lx, lw = fw, 330
    c.rect(lx, 44, lw, c.h - 44, (255, 255, 255))
    c.rect(lx + lw, 44, 1, c.h - 44, rule)
    c.text(lx + 16, 58, ui(rng, k, ["收件箱"], ["Inbox"]), 16, fg, "chrome", bold=True)
    subject = pick(rng, k, ["关于{d}", "{d}的设计"], ["{d} for the new record", "Artwork: {d}"]).format(d=k["deliverable"])
    others = others112(rng, k, 2)
    inbox = [(d[4], pick(rng, k, ["母带第二版已上传", "电台首播时间确认"], ["Master v2 is uploaded", "Radio first play confirmed"]), "09:12"),
             (k["asker"], subject, "11:26"),
             (others[0], pick(rng, k, ["发票：三月录音棚租金", "合同签字页"], ["Invoice: March studio hire", "Signed contract pages"]), "08:40"),
             (d[5], pick(rng, k, ["周会改到周四", "分销平台上架提醒"], ["Weekly moved to Thursday", "Distributor upload reminder"]), ui(rng, k, ["昨天"], ["Yesterday"])),
             (others[1], pick(rng, k, ["版权登记回执", "巡演场地报价"], ["Rights registration receipt", "Venue quote for the tour"]), ui(rng, k, ["周一"], ["Mon"]))]
    order = [1, 0, 2, 3, 4] if rng.random() < 0.5 else [0, 1, 2, 3, 4]
    y = 92
    for i in order:
        who, subj, when = inbox[i]
        if i == 1:
            c.rect(lx, y, lw, 70, mix((255, 255, 255), accent, 0.12))
            c.rect(lx, y, 3, 70, accent)
        c.text(lx + 16, y + 10, fit(c, who, 13, lw - 110), 13, fg, "meta", bold=i == 1)
        c.text_right(lx + lw - 14, y + 11, when, 11, grey, "time")
        c.text(lx + 16, y + 34, fit(c, subj, 12, lw - 32), 12, fg if i == 1 else grey, "meta")
        c.rect(lx + 12, y + 69, lw - 24, 1, rule)
        y += 70
    # the reading pane
    x = lx + lw + 30
    w = c.w - x - 30
    c.text(x, 62, fit(c, subject, 19, w), 19, fg, "meta", bold=True)
    face(c, x, 100, 40, k["asker"])
    addr = "%s@%s" % (rng.choice(["anr", "artists", "label"]), ui(rng, k, ["yehang-records.cn"], ["nightferry.co.uk"]))
    labels = ui(rng, k, [("发件人", "收件人", "抄送")], [("From", "To", "Cc")])
    lw2 = max(c.width(l, 12) for l in labels) + 10
    c.text(x + 52, 100, labels[0], 12, grey, "chrome")
    c.text(x + 52 + lw2, 99, k["asker"], 14, fg, "sender", bold=True)
    c.text(x + 58 + lw2 + c.width(k["asker"], 14, True), 100, fit(c, "<%s>" % addr, 12, w - 260 - c.width(k["asker"], 14, True)), 12, grey, "meta")
    c.text_right(x + w, 100, ui(rng, k, ["3月9日 周一 11:26"], ["Mon 9 Mar, 11:26"]), 12, grey, "time")
    c.text(x + 52, 122, labels[1], 12, grey, "chrome")
    c.text(x + 52 + lw2, 122, me, 12, fg, "meta")
    c.text(x + 52, 142, labels[2], 12, grey, "chrome")
    c.text(x + 52 + lw2, 142, fit(c, "%s; %s" % (d[1], d[2]), 12, w - 60 - lw2), 12, fg, "meta")
    c.rect(x, 170, w, 1, rule)
    y = 188
    manager = d[3]
    band = pick(rng, k, *BANDS112)
    c.text(x, y, pick(rng, k, ["{n}，你好：", "{n}："], ["Hi {n},", "Dear {n},"]).format(n=me), 14, fg, "meta")
    y += 30
    context = pick(rng, k, ["{b}的新专辑母带这周已经做完，乐队经纪人的邮件在下面，曲目和发行日都定了。",
                            "下面是{b}经纪人的回复，发行日期已经确认。"],
                   ["{b} finished mastering the new record this week; their manager's mail is below with the track list and the date.",
                    "Their manager's reply is underneath; {b} have confirmed the release date."]).format(b=band)
    y = lines_at(c, x, y, context, 14, fg, "meta", w) + 6
    y = lines_at(c, x, y, asked(rng, k, joined=rng.random() < 0.6), 14, fg, "body", w, 1.6) + 12
    y = lines_at(c, x, y, pick(rng, k, ["谢谢！"], ["Cheers,"]), 14, fg, "meta", w) + 4
    c.text(x, y, k["asker"], 14, fg, "sender", bold=True)
    c.text(x, y + 22, ui(rng, k, ["夜航唱片 · 艺人与作品部"], ["A&R · Nightferry Records"]), 12, grey, "meta")
    c.text(x, y + 40, ui(rng, k, ["电话 020-3%d"], ["Tel 0161 %d"]) % rng.randrange(1000000, 9999999), 12, grey, "meta")
    y += 76
    head = ui(rng, k, ["在 2026年3月6日 周五 18:02，{n} <{m}> 写道："], ["On Fri, 6 Mar 2026 at 18:02, {n} <{m}> wrote:"]).format(
        n=manager, m=ui(rng, k, ["mgmt@xianchang-yinyue.cn"], ["bands@fieldday-mgmt.co.uk"]))
    y = lines_at(c, x, y, head, 12, grey, "meta", w) + 6
    quoted = pick(rng, k, ["你好，{b}的新专辑定在4月10日上线，一共十首歌，曲目顺序见附件。实体版先压五百张黑胶，乐队下周进棚拍照。"],
                  ["Hello, {b}'s new record goes out on 10 April: ten songs, running order attached. We'll press five hundred "
                   "on vinyl first and the band are in for photos next week."]).format(b=band)
    top = y
    y = lines_at(c, x + 14, y, quoted, 13, grey, "meta", w - 20)
    c.text(x + 14, y + 4, manager, 13, grey, "meta")
    y += 26
    c.rect(x, top - 2, 3, y - top, mix((255, 255, 255), accent, 0.4))
    y = max(y + 30, c.h - 80)
    bx = x
    for b in ui(rng, k, [["回复", "全部回复", "转发"]], [["Reply", "Reply all", "Forward"]]):
        bw = c.width(b, 13) + 36
        c.rect(bx, y, bw, 34, (255, 255, 255), radius=4, outline=rule)
        c.text(bx + 18, y + 8, b, 13, fg, "chrome")
        bx += bw + 12
    return c, k["truth"]


def cx_booking_record(rng, scale, fonts):
    """The rehearsal rooms' booking system open on a print request: label and value rows (requested by the asker,
    handled by a designer, the store, the booking it belongs to with the band's contact, the size and the date
    needed), the details, the approval steps; today's rooms beside it; a new booking's toast at the top."""
    k = content112(rng, *novel.item(rng, RECORD112), no_size=0.1, no_deadline=0.1)
    c = Canvas(1320, 780, scale, (238, 240, 244), fonts)
    fg, grey, rule = (30, 34, 42), (106, 112, 124), (220, 224, 230)
    accent = rng.choice([(230, 90, 40), (40, 120, 200), (120, 80, 190)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 52, (24, 28, 38))
    c.text(20, 15, ui(rng, k, ["响木排练房 · 门店管理后台"], ["Soundwood Rooms · Back office"]), 16, (255, 255, 255), "chrome", bold=True)
    c.text_right(c.w - 20, 17, ui(rng, k, ["{n}（店员）   退出"], ["{n} (staff)   Log out"]).format(n=d[5]), 12, (216, 220, 230), "meta")
    c.rect(0, 52, 170, c.h - 52, (255, 255, 255))
    for i, m in enumerate(ui(rng, k, [["今日排期", "预订", "会员", "器材", "物料申请", "报表"]],
                             [["Today", "Bookings", "Members", "Gear", "Print requests", "Reports"]])):
        if i == 4:
            c.rect(0, 64 + i * 42, 170, 40, mix((255, 255, 255), accent, 0.15))
            c.rect(0, 64 + i * 42, 4, 40, accent)
        c.text(22, 75 + i * 42, m, 13, fg, "chrome", bold=i == 4)
    px, pw = 190, 740
    c.text(px, 66, ui(rng, k, ["物料申请 / 详情"], ["Print requests / Detail"]), 12, grey, "chrome")
    c.rect(px, 90, pw, c.h - 106, (255, 255, 255), radius=6)
    no = "PR-%04d" % rng.randrange(1000, 9999)
    c.text(px + 24, 108, no, 19, fg, "meta", bold=True)
    xx = chip(c, px + 36 + c.width(no, 19, True), 111, ui(rng, k, ["待设计"], ["Awaiting design"]), 12, (255, 255, 255), accent, "chrome")
    chip(c, xx + 6, 111, ui(rng, k, ["门店：东仓店"], ["Store: Eastyard"]), 12, grey, (240, 241, 244), "chrome")
    c.text(px + 24, 144, fit(c, k["deliverable"], 15, pw - 48), 15, fg, "meta")
    c.rect(px + 24, 174, pw - 48, 1, rule)
    band = pick(rng, k, *BANDS112)
    room = pick(rng, k, ["3号房 周六 19:00", "大排练厅 周日 14:00"], ["Room 3, Sat 7pm", "Big room, Sun 2pm"])
    left = [(ui(rng, k, ["申请人"], ["Requested by"]), k["asker"], "sender"),
            (ui(rng, k, ["岗位"], ["Role"]), ui(rng, k, ["前台主管"], ["Front desk lead"]), "meta"),
            (ui(rng, k, ["关联预订"], ["Booking"]), "%s · %s" % (band, room), "meta"),
            (ui(rng, k, ["预订联系人"], ["Band contact"]), d[3], "meta")]
    right = [(ui(rng, k, ["经办人"], ["Handled by"]), d[0], "meta"),
             (ui(rng, k, ["审批人"], ["Approver"]), d[1], "meta"),
             (ui(rng, k, ["成品尺寸"], ["Size"]), dash(k["size_text"]), "body"),
             (ui(rng, k, ["需用日期"], ["Needed by"]), dash(due(k)), "body")]
    half = (pw - 48) / 2
    lab = 100
    y = 192
    for pair in zip(left, right):
        cells = [wrap(c, value, 14, half - lab - 20) or ["—"] for _, value, _ in pair]
        h = 42 + 20 * (max(len(cell) for cell in cells) - 1)
        for col, ((label, _, role), cell) in enumerate(zip(pair, cells)):
            xx = px + 24 + col * half
            c.text(xx, y + 1, label, 13, grey, "chrome")
            for j, line in enumerate(cell):
                c.text(xx + lab, y + j * 20, line, 14, fg, role)
        y += h
    c.rect(px + 24, y, pw - 48, 1, rule)
    y += 16
    c.text(px + 24, y, ui(rng, k, ["申请说明"], ["Details"]), 14, grey, "chrome")
    why = pick(rng, k, ["前台最近天天被乐队问到，想统一做一版。", "东仓店刚装修完，旧的物料都撤掉了。"],
               ["Bands ask about it at the desk every day, so we'd like one proper version.",
                "Eastyard has just been refitted and the old print all came down."])
    y = lines_at(c, px + 24, y + 28, why + "\n" + asked(rng, k, size=False, deadline=False), 14, fg, "body", pw - 48, 1.6) + 12
    c.text(px + 24, y, ui(rng, k, ["附件：参考图.jpg（1.4MB）"], ["Attached: reference.jpg (1.4 MB)"]), 12, accent, "meta")
    y += 40
    c.rect(px + 24, y, pw - 48, 1, rule)
    c.text(px + 24, y + 14, ui(rng, k, ["审批进度"], ["Approval"]), 14, grey, "chrome")
    y += 50
    steps = [(ui(rng, k, ["提交"], ["Submitted"]), k["asker"], True), (ui(rng, k, ["店长审批"], ["Approved"]), d[1], True),
             (ui(rng, k, ["设计制作"], ["In design"]), d[0], False)]
    sw = (pw - 48) / 3
    for i, (label, who, done) in enumerate(steps):
        sx = px + 24 + i * sw
        colour = accent if done else (200, 204, 212)
        c.circle(sx, y, 22, colour)
        c.text(sx + 6, y + 3, "√" if done else str(i + 1), 12, (255, 255, 255), "chrome")
        if i < 2:
            c.rect(sx + 28, y + 10, sw - 36, 2, colour if steps[i + 1][2] else (200, 204, 212))
        c.text(sx, y + 32, label, 12, fg, "chrome", bold=True)
        c.text(sx, y + 52, fit(c, who, 12, sw - 16), 12, grey, "meta")
    # today's rooms
    sx = px + pw + 20
    sw = c.w - sx - 20
    c.rect(sx, 90, sw, 470, (255, 255, 255), radius=6)
    c.text(sx + 18, 108, ui(rng, k, ["今日排练房"], ["Rooms today"]), 15, fg, "chrome", bold=True)
    rooms = ui(rng, k, [["1号房", "2号房", "3号房", "鼓房", "大排练厅", "A棚"]], [["Room 1", "Room 2", "Room 3", "Drum room", "Big room", "Studio A"]])
    leads = others112(rng, k, 4) + [d[4]]
    rng.shuffle(leads)
    leads.insert(2, "")
    y = 146
    for i, r in enumerate(rooms):
        busy = i != 2
        c.rect(sx + 18, y + 2, 8, 36, accent if busy else (190, 200, 210), radius=2)
        c.text(sx + 36, y, r, 13, fg, "meta", bold=True)
        c.text_right(sx + sw - 18, y + 1, rng.choice(["18:00–21:00", "19:00–22:00", "14:00–17:00"]) if busy else ui(rng, k, ["空闲"], ["Free"]),
                     11, grey, "time")
        if busy:
            c.text(sx + 36, y + 20, fit(c, leads[i], 12, sw - 60), 12, grey, "meta")
        y += 62
    # the toast of a new booking, top right over the page
    tw, th = 360, 84
    tx, ty = c.w - tw - 20, 62
    c.rect(tx + 3, ty + 5, tw, th, (150, 154, 164), radius=8)
    c.rect(tx, ty, tw, th, (255, 255, 255), radius=8, outline=rule)
    c.rect(tx, ty, 5, th, (46, 160, 90))
    c.text(tx + 18, ty + 12, ui(rng, k, ["新预订"], ["New booking"]), 13, fg, "chrome", bold=True)
    c.text_right(tx + tw - 14, ty + 13, ui(rng, k, ["刚刚"], ["now"]), 11, grey, "time")
    c.text(tx + 18, ty + 36, fit(c, ui(rng, k, ["{n} 预订了 2号房 今晚 20:00–23:00"], ["{n} booked Room 2 tonight 8–11pm"]).format(n=d[2]),
                                 13, tw - 34), 13, fg, "meta")
    c.text(tx + 18, ty + 58, ui(rng, k, ["查看预订 →"], ["View booking →"]), 12, accent, "chrome")
    return c, k["truth"]


def cx_release_grid(rng, scale, fonts):
    """A label's release plan in a grid of records grouped by release: item, size, due, requester and assignee
    columns, person cells as chips; one row is the asker's design request with its size and date in their cells,
    the other rows colleagues' errands; the collaborators' faces and the base's owner at the top."""
    k = content112(rng, *novel.item(rng, GRID112), no_size=0.1, no_deadline=0.1)
    c = Canvas(1420, 600, scale, (255, 255, 255), fonts)
    fg, grey, rule = (30, 32, 38), (110, 114, 122), (226, 228, 232)
    accent = rng.choice([(45, 127, 249), (230, 120, 40), (20, 150, 120)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 50, accent)
    c.text(20, 14, ui(rng, k, ["夜航唱片 · 2026 发行计划"], ["Nightferry Records · 2026 releases"]), 16, (255, 255, 255), "chrome", bold=True)
    for i, who in enumerate([d[5], d[4], d[0]]):
        face(c, c.w - 260 + i * 24, 10, 30, who)
    c.text_right(c.w - 20, 17, ui(rng, k, ["所有者：{n}"], ["Owner: {n}"]).format(n=d[5]), 12, (255, 255, 255), "meta")
    c.rect(0, 50, c.w, 40, (250, 250, 251))
    c.text(20, 61, ui(rng, k, ["▦ 表格视图     筛选     按发行分组     排序     ◐ 行高"], ["▦ Grid view     Filter     Grouped by release     Sort     ◐ Row height"]),
           12, grey, "chrome")
    c.rect(0, 90, c.w, 1, rule)
    heads = ui(rng, k, [["事项", "规格/尺寸", "截止", "需求人", "执行", "状态"]], [["Item", "Size / format", "Due", "Requested by", "Assignee", "Status"]])
    widths = [500, 200, 190, 180, 170, 140]
    x0 = 46
    states = ui(rng, k, [["已完成", "进行中", "未开始"]], [["Done", "In progress", "Not started"]])
    colours = [(214, 245, 224), (255, 238, 204), (236, 237, 240)]
    errands = pick(rng, k, [[("母带交付给压片厂", "2份"), ("ISRC 编码登记", "10首"), ("电台首播宣传稿", "800字"), ("首唱会场地确认", "—"),
                             ("分销平台上架", "全平台")]],
                   [[("Masters to the pressing plant", "2 sets"), ("Register ISRC codes", "10 tracks"), ("Radio plugging one-sheet", "1 page"),
                     ("Confirm release show venue", "—"), ("Upload to the distributor", "all stores")]])
    dates = ui(rng, k, [["3/12", "3/15", "3/18", "3/20", "3/27"]], [["12 Mar", "15 Mar", "18 Mar", "20 Mar", "27 Mar"]])
    rows = [[e[0], e[1], dates[i], d[1 + i % 3], rng.choice([d[4], d[5], d[2]]), rng.choice(states), "meta"] for i, e in enumerate(errands)]
    target = rng.randrange(0, 4)
    rows.insert(target, [asked(rng, k, size=False, deadline=False), dash(k["size_text"]), dash(due(k)), k["asker"],
                         d[0] if rng.random() < 0.6 else "", states[2], "body"])
    album = pick(rng, k, ["《低空飞行》", "《旧磁带》"], ["Low Flying", "Old Tapes"])
    y = 100
    c.rect(0, y, c.w, 30, (255, 255, 255))
    x = x0
    for i, (h, w) in enumerate(zip(heads, widths)):
        c.text(x + 10, y + 7, h, 12, grey, "chrome", bold=True)
        c.rect(x, y, 1, 30, rule)
        x += w
    c.rect(0, y + 29, c.w, 1, rule)
    y += 40
    c.rect(10, y, c.w - 20, 30, (244, 246, 250), radius=4)
    c.text(22, y + 6, "▼  %s  · %d" % (ui(rng, k, ["发行：{a}"], ["Release: {a}"]).format(a=album), len(rows)), 13, fg, "chrome", bold=True)
    y += 36
    for n, r in enumerate(rows):
        role = r[6]
        cells = [wrap(c, r[0], 13, widths[0] - 20), wrap(c, r[1], 13, widths[1] - 20), wrap(c, r[2], 13, widths[2] - 20)]
        rh = max(38, 16 + 20 * max(len(cell) for cell in cells))
        c.rect(0, y, c.w, rh, (255, 255, 255))
        c.rect(0, y + rh - 1, c.w, 1, rule)
        c.text(16, y + 11, str(n + 1), 11, grey, "chrome")
        x = x0
        for col, w in enumerate(widths):
            c.rect(x, y, 1, rh, rule)
            if col < 3:
                for j, line in enumerate(cells[col]):
                    c.text(x + 10, y + 10 + j * 20, line, 13, fg, role)
            elif col in (3, 4):
                who = r[col]
                if who:
                    cw = min(c.width(who, 12) + 38, w - 12)
                    c.rect(x + 8, y + 8, cw, 22, (238, 240, 246), radius=11)
                    face(c, x + 10, y + 10, 18, who)
                    c.text(x + 32, y + 11, fit(c, who, 12, w - 50), 12, fg, "sender" if role == "body" and col == 3 else "meta")
            else:
                st = r[5]
                chip(c, x + 8, y + 8, st, 11, fg, colours[states.index(st)], "chrome")
            x += w
        y += rh
    c.rect(10, y + 8, 120, 26, (255, 255, 255), radius=4)
    c.text(22, y + 12, ui(rng, k, ["＋ 新建记录"], ["+ New record"]), 12, grey, "chrome")
    y += 50
    c.rect(10, y, c.w - 20, 30, (244, 246, 250), radius=4)
    c.text(22, y + 6, "▶  %s  · 4" % ui(rng, k, ["发行：夏季单曲"], ["Release: Summer single"]), 13, fg, "chrome", bold=True)
    c.rect(0, c.h - 30, c.w, 30, (250, 250, 251))
    c.rect(0, c.h - 30, c.w, 1, rule)
    c.text(20, c.h - 23, ui(rng, k, ["%d 条记录"], ["%d records"]) % (len(rows) + 4), 11, grey, "chrome")
    return c, k["truth"]


def cx_session_doc(rng, scale, fonts):
    """An album's session notes in an online document with its comment column: the recording days, the credits
    table naming the players and the engineers, a highlighted heading for the artwork that carries the asker's
    comment with the request and the designer's reply under it; another colleague's comment and a resolved one;
    the doc's owner and a viewer at the top."""
    k = content112(rng, *novel.item(rng, DOC112))
    c = Canvas(1280, 860, scale, (244, 245, 247), fonts)
    fg, grey, rule = (32, 32, 36), (104, 106, 112), (224, 225, 228)
    accent = rng.choice([(26, 115, 232), (200, 80, 40), (100, 70, 170)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 56, (255, 255, 255))
    c.rect(18, 12, 28, 32, accent, radius=3)
    album = pick(rng, k, ["《低空飞行》", "《旧磁带》"], ["Low Flying", "Old Tapes"])
    c.text(58, 9, ui(rng, k, ["{a} 录音笔记与制作名单"], ["{a}: session notes and credits"]).format(a=album), 16, fg, "chrome")
    c.text(58, 33, ui(rng, k, ["所有者：{n} · 今天 15:40 保存"], ["Owner: {n} · saved today 15:40"]).format(n=d[4]), 11, grey, "meta")
    share_bar(c, rng, k, accent, rule, grey, viewer=d[5])
    px, pw = 40, 780
    c.rect(px, 74, pw, 800, (255, 255, 255), outline=rule)
    x, w = px + 60, pw - 120
    c.text(x, 104, pick(rng, k, ["{a} 录音笔记"], ["{a}: session notes"]).format(a=album), 24, fg, "meta", bold=True)
    y = 154
    c.text(x, y, pick(rng, k, ["一、录音日程"], ["1. Recording days"]), 17, fg, "meta", bold=True)
    y += 34
    for line in pick(rng, k, [["3月2日–4日 鼓与贝斯（A棚）", "3月5日 吉他与键盘叠录", "3月9日 人声", "3月16日 混音开始"]],
                     [["2–4 March: drums and bass, Studio A", "5 March: guitar and keys overdubs", "9 March: vocals",
                       "16 March: mixing starts"]]):
        c.circle(x + 4, y + 7, 6, fg)
        c.text(x + 18, y, line, 14, fg, "meta")
        y += 26
    y += 18
    c.text(x, y, pick(rng, k, ["二、制作名单"], ["2. Credits"]), 17, fg, "meta", bold=True)
    y += 36
    heads = pick(rng, k, [["分工", "姓名"]], [["Role", "Name"]])
    roles = pick(rng, k, [["制作人", "录音师", "混音师", "封面设计"]], [["Producer", "Recording engineer", "Mixing engineer", "Artwork"]])
    names = [d[1], d[2], d[3], "@" + d[0]]
    ty = y
    for i, (a, b) in enumerate([heads] + list(zip(roles, names))):
        c.rect(x, y, w, 34, mix((255, 255, 255), accent, 0.1) if not i else (255, 255, 255), outline=rule)
        c.rect(x + 260, y, 1, 34, rule)
        c.text(x + 12, y + 7, a, 13, fg, "meta", bold=not i)
        c.text(x + 272, y + 7, b, 13, accent if i == 4 else fg, "meta", bold=not i)
        y += 34
    y += 30
    heading3 = pick(rng, k, ["三、封套与宣传物料"], ["3. Artwork and print"])
    hy = y
    c.rect(x - 3, y - 3, c.width(heading3, 17, True) + 6, 30, mix((255, 255, 255), (250, 200, 40), 0.45))
    c.text(x, y, heading3, 17, fg, "meta", bold=True)
    y += 36
    y = lines_at(c, x, y, pick(rng, k, ["封面用乐队在排练房拍的那组黑白照片，字体沿用乐队的手写Logo。所有物料由设计组出稿，印刷走唱片公司的供应商。"],
                                   ["The cover uses the black and white photos taken in the rehearsal room, with the band's "
                                    "hand-drawn logo. The design desk does all the artwork; printing goes through the label."]),
                 14, fg, "meta", w, 1.7)
    y += 20
    c.text(x, y, pick(rng, k, ["四、混音备注"], ["4. Mix notes"]), 17, fg, "meta", bold=True)
    y += 36
    lines_at(c, x, y, pick(rng, k, ["第三首的人声再往前推一点，结尾的混响留长。"],
                           ["Track three wants the vocal a touch further forward, and a longer reverb tail at the end."]), 14, fg, "meta", w, 1.7)
    comments = [(d[2], pick(rng, k, ["第二天的鼓要不要换成A棚的套鼓？", "人声那天能提前到上午吗？"],
                            ["Should day two use the Studio A kit?", "Could vocal day start in the morning?"]), 150, "meta", []),
                (d[3], pick(rng, k, ["名单已和乐队核对", "混音师名字拼写已改"], ["Checked the names with the band", "Fixed the mixer's spelling"]),
                 ty, "resolved", []),
                (k["asker"], asked(rng, k, joined=rng.random() < 0.6), hy, "body", [(d[0], pick(rng, k, ACKS112, EN_ACKS112))])]
    comment_cards(c, rng, k, comments, (px + pw + 24, c.w - px - pw - 44), (fg, grey, accent, rule), face, when112, y=74)
    return c, k["truth"]


def cx_corkboard_photo(rng, scale, fonts):
    """The corkboard by the rehearsal rooms' front desk, photographed: the printed room rules signed by the manager,
    a "drummer wanted" flyer with tear-off tabs naming its band's contact, a colleague's sticky note written as
    "name: text", and an index card addressed to the desk's designer with the request and the asker's signature
    under it."""
    k = content112(rng, *novel.item(rng, CORK112), no_size=0.1)
    c = Canvas(1000, 780, scale, (150, 110, 70), fonts)
    d = k["decoys"]
    # the cork
    c.rect(20, 20, 960, 740, (120, 84, 48))
    c.rect(34, 34, 932, 712, (196, 152, 100))
    for _ in range(900):
        xx, yy = rng.uniform(36, 960), rng.uniform(36, 740)
        c.rect(xx, yy, 2, 2, mix((196, 152, 100), (120, 80, 40), rng.uniform(0.2, 0.6)))
    print_, ink = (40, 40, 44), rng.choice([(24, 40, 120), (30, 30, 34)])
    # the printed room rules
    rx, ry, rw, rh = 60, 60, 380, 380
    c.rect(rx + 4, ry + 5, rw, rh, (110, 80, 50))
    c.rect(rx, ry, rw, rh, (252, 252, 250))
    c.circle(rx + rw / 2 - 8, ry + 6, 16, (200, 40, 40))
    title = ui(rng, k, ["排练房使用须知"], ["ROOM RULES"])
    c.text(rx + (rw - c.width(title, 20, True)) / 2, ry + 34, title, 20, print_, "chrome", bold=True)
    yy = ry + 78
    for i, rule in enumerate(pick(rng, k, [["请提前五分钟结束并整理线材", "房内禁止饮食和吸烟", "鼓皮、镲片损坏照价赔偿", "音量请勿超过限定值",
                                            "离开时关闭功放电源"]],
                                  [["Finish five minutes early and coil the cables", "No food, drink or smoking in the rooms",
                                    "Broken heads and cymbals are charged at cost", "Keep to the volume limit", "Switch the amps off when you leave"]])):
        yy = lines_at(c, rx + 24, yy, "%d. %s" % (i + 1, rule), 13, print_, "meta", rw - 48, 1.5) + 6
    c.text(rx + 24, ry + rh - 40, ui(rng, k, ["店长：{n}"], ["Manager: {n}"]).format(n=d[4]), 13, print_, "meta")
    # the drummer wanted flyer with its tabs
    fx, fy, fw, fh = 480, 56, 440, 300
    c.rect(fx + 4, fy + 5, fw, fh, (110, 80, 50))
    c.rect(fx, fy, fw, fh, (255, 246, 150))
    c.circle(fx + fw / 2 - 8, fy + 4, 16, (40, 100, 200))
    head = ui(rng, k, ["乐队招鼓手！"], ["DRUMMER WANTED!"])
    c.text(fx + (fw - c.width(head, 26, True)) / 2, fy + 28, head, 26, print_, "chrome", bold=True)
    band = pick(rng, k, *BANDS112)
    lines_at(c, fx + 24, fy + 80, pick(rng, k, ["{b} 每周二、周四晚排练，风格偏后摇，有演出机会。", "{b} 准备录第一张EP，找一位能长期合作的鼓手。"],
                                      ["{b} rehearse Tuesday and Thursday nights, post-rock leaning, gigs lined up.",
                                       "{b} are about to record a first EP and want a drummer to stay."]).format(b=band), 14, print_, "meta", fw - 48, 1.5)
    tabs = 6
    tw = fw / tabs
    for i in range(tabs):
        c.rect(fx + i * tw, fy + fh - 88, 1, 88, (200, 190, 110))
        if i == 2:
            c.rect(fx + i * tw + 1, fy + fh - 88, tw - 1, 88, (196, 152, 100))
            continue
        c.text(fx + i * tw + 6, fy + fh - 80, fit(c, d[1].split()[0], 11, tw - 10), 11, print_, "meta")
        c.text(fx + i * tw + 6, fy + fh - 58, "13%d" % rng.randrange(10, 99), 11, print_, "meta")
        c.text(fx + i * tw + 6, fy + fh - 40, "%04d" % rng.randrange(0, 9999), 11, print_, "meta")
        c.text(fx + i * tw + 6, fy + fh - 22, "%04d" % rng.randrange(0, 9999), 11, print_, "meta")
    c.rect(fx, fy + fh - 88, fw, 1, (200, 190, 110))
    # a colleague's sticky note
    sx, sy = 70, 480
    c.rect(sx + 4, sy + 4, 250, 150, (150, 130, 60))
    c.rect(sx, sy, 250, 150, (170, 230, 250))
    note = pick(rng, k, ["{n}：周六调音台送修，A棚暂停一天", "{n}：二号房的踩镲架借走了"],
                ["{n}: desk goes for repair Sat, Studio A closed", "{n}: room 2's hi-hat stand is on loan"]).format(n=d[2])
    yy = sy + 18
    for line in in_pen(c, HAND112, wrap, note, 17, 220):
        pen_text(c, HAND112, sx + 14, yy, line, 17, (30, 30, 34), "meta")
        yy += 28
    # the index card with the request
    cx, cy, cw = 400, 400, 540
    text = asked(rng, k, joined=rng.random() < 0.7)
    size = 19
    lines = in_pen(c, HAND112, wrap, text, size, cw - 60)
    ch = 70 + 34 * len(lines) + 80
    c.rect(cx + 5, cy + 5, cw, ch, (110, 80, 50))
    c.rect(cx, cy, cw, ch, (254, 254, 250))
    for i in range(1, int(ch / 34)):
        c.rect(cx + 10, cy + 30 + i * 34, cw - 20, 1, (180, 200, 230))
    c.rect(cx, cy + 44, cw, 1, (230, 120, 120))
    c.circle(cx + 24, cy + 6, 16, (60, 170, 80))
    to = ui(rng, k, ["致前台 {n}："], ["To {n} at the desk:"]).format(n=d[0])
    pen_text(c, HAND112, cx + 30, cy + 14, to, 17, ink, "meta")
    yy = cy + 58
    for line in lines:
        pen_text(c, HAND112, cx + 30, yy, line, size, ink, "body")
        yy += 34
    sig = "—— " + k["asker"] if not k["english"] else "— " + k["asker"]
    sw = in_pen(c, HAND112, lambda c: c.width(sig, 20))
    pen_text(c, HAND112, cx + cw - 40 - sw, yy + 10, sig, 20, ink, "sender")
    pen_text(c, HAND112, cx + 30, yy + 14, ui(rng, k, ["3/10"], ["10/3"]), 15, ink, "time")
    photographed(c, rng)
    return c, k["truth"]


def cx_players_board(rng, scale, fonts):
    """The rehearsal rooms' players' community board on a thread page: the board's sidebar with its moderator, the
    thread with its vote count, a "Posted by" byline naming the asker and the request; comments under it, the
    designer's answer, another member @-mentioning someone and a nested reply; the signed-in member at the top."""
    k = band112(rng, *novel.item(rng, FORUM112))
    c = Canvas(1200, 740, scale, (218, 224, 230), fonts)
    fg, grey, rule = (26, 26, 27), (120, 124, 126), (220, 222, 225)
    accent = rng.choice([(255, 69, 0), (0, 121, 211), (70, 160, 90)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 52, (255, 255, 255))
    c.rect(0, 52, c.w, 1, rule)
    c.circle(18, 12, 28, accent)
    c.text(56, 14, ui(rng, k, ["响木乐手社区"], ["Soundwood Players"]), 17, fg, "chrome", bold=True)
    c.rect(300, 11, 420, 30, (246, 247, 248), radius=15, outline=rule)
    c.text(318, 17, ui(rng, k, ["搜索帖子"], ["Search posts"]), 12, grey, "chrome")
    face(c, c.w - 44, 10, 32, d[5])
    c.text_right(c.w - 54, 18, d[5], 13, fg, "meta")
    px, pw = 40, 800
    sx = px + pw + 20
    sw = c.w - sx - 40
    # the sidebar
    c.rect(sx, 70, sw, 260, (255, 255, 255), radius=6)
    c.rect(sx, 70, sw, 40, accent, radius=6)
    c.text(sx + 16, 80, ui(rng, k, ["版块：设计互助"], ["Board: Artwork help"]), 14, (255, 255, 255), "chrome", bold=True)
    lines_at(c, sx + 16, 126, ui(rng, k, ["乐队海报、封面、周边设计的需求和求助都发在这里。"],
                                  ["Ask for posters, sleeves and merch artwork for your band here."]), 13, fg, "chrome", sw - 32)
    c.text(sx + 16, 206, ui(rng, k, ["成员 2.4k · 在线 31"], ["2.4k members · 31 online"]), 12, grey, "chrome")
    c.text(sx + 16, 236, ui(rng, k, ["版主"], ["Moderators"]), 12, grey, "chrome", bold=True)
    c.text(sx + 16, 258, fit(c, d[4], 13, sw - 32), 13, accent, "meta")
    c.rect(sx + 16, 288, sw - 32, 30, accent, radius=15)
    c.text(sx + sw / 2 - c.width(ui(rng, k, ["发帖"], ["Create post"]), 13) / 2, 294, ui(rng, k, ["发帖"], ["Create post"]), 13,
           (255, 255, 255), "chrome")
    # the post
    title = pick(rng, k, ["求一个{d}", "【求助】{d}"], ["Looking for a {d}", "[Request] {d} for our band"]).format(d=k["deliverable"])
    band = pick(rng, k, *BANDS112)
    context = pick(rng, k, ["我们是{b}，下个月在仓库剧场有专场。", "{b}刚录完第一张EP，想把门面弄好看一点。"],
                   ["We're {b} with a headline show at the Warehouse next month.", "{b} just finished our first EP and want to look sharp."]).format(b=band)
    body = asked(rng, k, joined=rng.random() < 0.5)
    tl = wrap(c, title, 19, pw - 90)
    cl = wrap(c, context, 14, pw - 90)
    bl = wrap(c, body, 14, pw - 90)
    ph = 54 + 30 * len(tl) + 10 + 24 * (len(cl) + len(bl)) + 56
    y = 70
    c.rect(px, y, pw, ph, (255, 255, 255), radius=6)
    c.rect(px, y, 48, ph, (248, 249, 250), radius=6)
    c.text(px + 17, y + 14, "▲", 14, accent, "chrome")
    votes = str(rng.randrange(8, 140))
    c.text(px + 24 - c.width(votes, 12, True) / 2, y + 38, votes, 12, fg, "meta", bold=True)
    c.text(px + 17, y + 58, "▼", 14, grey, "chrome")
    bx = px + 66
    by = ui(rng, k, ["发布者 {n} · 5小时前"], ["Posted by {n} · 5h"]).format(n=k["asker"])
    face(c, bx, y + 12, 20, k["asker"])
    named(c, bx + 28, y + 14, by, k["asker"], 12, grey, "time")
    yy = y + 44
    for line in tl:
        c.text(bx, yy, line, 19, fg, "meta", bold=True)
        yy += 30
    yy += 10
    for line in cl:
        c.text(bx, yy, line, 14, fg, "meta")
        yy += 24
    for line in bl:
        c.text(bx, yy, line, 14, fg, "body")
        yy += 24
    yy += 16
    c.text(bx, yy, ui(rng, k, ["3 条评论    分享    收藏"], ["3 Comments    Share    Save"]), 12, grey, "chrome", bold=True)
    y += ph + 14
    # the comments
    c.rect(px, y, pw, c.h - y - 20, (255, 255, 255), radius=6)
    c.text(px + 20, y + 16, ui(rng, k, ["排序：最佳"], ["Sort by: Best"]), 12, grey, "chrome", bold=True)
    y += 50
    comments = [(d[0], pick(rng, k, ACKS112, EN_ACKS112), 0, ui(rng, k, ["4小时前"], ["4h"])),
                (d[1], "@%s %s" % (d[2], pick(rng, k, CHATTER112, EN_CHATTER112)), 0, ui(rng, k, ["3小时前"], ["3h"])),
                (d[2], pick(rng, k, ["收到，晚上去看看", "已经跟前台说了"], ["Thanks, I'll look tonight", "Told the desk already"]), 1,
                 ui(rng, k, ["2小时前"], ["2h"]))]
    for who, text, depth, when in comments:
        cx = px + 20 + depth * 34
        cw = pw - 40 - depth * 34
        if depth:
            c.rect(cx - 22, y - 12, 2, 60, rule)
        face(c, cx, y, 24, who)
        c.text(cx + 32, y + 3, fit(c, who, 13, cw - 140), 13, fg, "meta", bold=True)
        c.text(cx + 40 + c.width(fit(c, who, 13, cw - 140), 13, True), y + 4, "· " + when, 11, grey, "time")
        y = lines_at(c, cx + 32, y + 28, text, 14, fg, "meta", cw - 40) + 4
        c.text(cx + 32, y, ui(rng, k, ["▲ %d ▼   回复"], ["▲ %d ▼   Reply"]) % rng.randrange(1, 20), 11, grey, "chrome")
        y += 34
        if y > c.h - 80:
            break
    return c, k["truth"]


def cx_mix_toasts(rng, scale, fonts):
    """A mixing session open in a dark editor (transport, the song's title with its engineer, tracks named after
    the players, clips with waveforms) with its notifications stacked over the right: "X shared with you" from the
    asker carrying her note with the request, a colleague's comment on the mix, a finished bounce."""
    k = content112(rng, *novel.item(rng, SHARE112))
    c = Canvas(1360, 720, scale, (30, 32, 36), fonts)
    fg, grey = (220, 222, 228), (140, 146, 156)
    accent = rng.choice([(250, 170, 40), (90, 190, 240), (120, 210, 120)])
    d = k["decoys"]
    me = d[0]
    c.rect(0, 0, c.w, 44, (20, 21, 24))
    song = pick(rng, k, ["《低空飞行》", "《旧磁带》", "《末班车》"], ["Low Flying", "Old Tapes", "Last Bus"])
    c.text(16, 13, "Tracklane", 14, accent, "chrome", bold=True)
    c.text(120, 13, fit(c, ui(rng, k, ["{s} – 混音 v3 · 工程师 {n}"], ["{s} – Mix v3 · engineer {n}"]).format(s=song, n=d[1]), 13, 560), 13, fg,
           "meta")
    c.text_right(c.w - 56, 14, me, 12, fg, "meta")
    face(c, c.w - 44, 8, 28, me)
    c.rect(0, 44, c.w, 56, (40, 42, 48))
    for i, sym in enumerate(["◀", "▶", "■", "●"]):
        c.rect(16 + i * 44, 54, 38, 36, (56, 58, 66), radius=4)
        c.text(27 + i * 44, 61, sym, 15, (230, 80, 70) if sym == "●" else fg, "chrome")
    c.rect(210, 54, 220, 36, (14, 16, 18), radius=4)
    c.text(222, 60, "00:02:%02d.%03d" % (rng.randrange(0, 60), rng.randrange(0, 1000)), 18, accent, "meta", bold=True)
    c.text(450, 62, "BPM %d   4/4   48 kHz" % rng.randrange(72, 140), 13, grey, "chrome")
    # the tracks
    tw = 220
    tracks = ui(rng, k, [["主唱 – {a}", "和声 – {b}", "木吉他", "电吉他 – {c}", "贝斯 – {e}", "鼓 Room", "键盘"]],
                [["Lead vox – {a}", "Backing vox – {b}", "Acoustic", "Electric – {c}", "Bass – {e}", "Drums room", "Keys"]])
    players = others112(rng, k, 2)
    names = dict(a=d[2], b=players[0], c=d[3], e=players[1])
    y = 110
    th = (c.h - y - 10) / len(tracks)
    for i, t in enumerate(tracks):
        colour = gen.AVATARS[i % len(gen.AVATARS)]
        c.rect(0, y, tw, th - 2, (44, 46, 52))
        c.rect(0, y, 5, th - 2, colour)
        c.text(14, y + 8, fit(c, t.format(**names), 12, tw - 24), 12, fg, "meta")
        c.text(14, y + th - 26, "M  S  R", 10, grey, "chrome")
        c.rect(tw, y, c.w - tw, th - 2, (34, 36, 40))
        start = tw + rng.uniform(10, 120)
        length = rng.uniform(500, c.w - start - 30)
        c.rect(start, y + 4, length, th - 10, mix((34, 36, 40), colour, 0.35), radius=3)
        wave(c, rng, start + 4, y + 8, length - 8, th - 18, mix(colour, (255, 255, 255), 0.3))
        y += th
    c.rect(tw + 300, 100, 2, c.h - 100, (230, 230, 230))
    # the notification stack
    px, pw = c.w - 430, 400
    y = 110
    card, cfg, cgrey = (250, 251, 253), (26, 28, 34), (108, 112, 122)

    def toast(app, when, h, dot):
        c.rect(px + 4, y + 6, pw, h, (8, 10, 14), radius=10)
        c.rect(px, y, pw, h, card, radius=10)
        c.rect(px + 14, y + 14, 18, 18, dot, radius=4)
        c.text(px + 40, y + 14, app, 12, cgrey, "chrome")
        c.text_right(px + pw - 14, y + 14, when, 11, cgrey, "time")
        return y + 42

    verb = ui(rng, k, ["{n} 共享给你"], ["{n} shared with you"]).format(n=k["asker"])
    doc = pick(rng, k, ["“{s} 参考图”", "“{s} 文案与歌词”"], ["\"{s} references\"", "\"{s} words and lyrics\""]).format(s=song)
    note = asked(rng, k, joined=rng.random() < 0.6)
    vlines = wrap(c, verb, 14, pw - 28)
    nlines = wrap(c, note, 13, pw - 48)
    h = 42 + len(vlines) * 22 + 28 + len(nlines) * 20 + 14 + 46
    yy = toast(ui(rng, k, ["云盘"], ["Drive"]), ui(rng, k, ["2分钟前"], ["2m ago"]), h, (60, 130, 230))
    for line in vlines:
        named(c, px + 14, yy, line, k["asker"], 14, cfg, "meta", bold=True)
        yy += 22
    c.text(px + 14, yy, fit(c, doc, 13, pw - 28), 13, cgrey, "meta")
    yy += 28
    c.rect(px + 14, yy - 4, 3, len(nlines) * 20 + 4, cgrey)
    for line in nlines:
        c.text(px + 26, yy, line, 13, cfg, "body")
        yy += 20
    yy += 14
    for i, b in enumerate(ui(rng, k, [["打开", "稍后"]], [["Open", "Later"]])):
        bw = (pw - 42) / 2
        c.rect(px + 14 + i * (bw + 14), yy, bw, 32, mix(card, cfg, 0.08 if i else 0.16), radius=6)
        c.text(px + 14 + i * (bw + 14) + (bw - c.width(b, 13)) / 2, yy + 7, b, 13, cfg, "chrome")
    y += h + 12
    yy = toast(ui(rng, k, ["评论"], ["Comments"]), ui(rng, k, ["15分钟前"], ["15m ago"]), 92, (200, 120, 40))
    c.text(px + 14, yy, fit(c, ui(rng, k, ["{n} 评论了 混音 v3"], ["{n} commented on Mix v3"]).format(n=d[4]), 14, pw - 28), 14, cfg,
           "meta", bold=True)
    c.text(px + 14, yy + 24, fit(c, pick(rng, k, ["02:14 处的贝斯有点糊", "副歌人声再亮一点"], ["Bass gets muddy at 2:14", "Lift the chorus vocal a bit"]),
                                 13, pw - 28), 13, cfg, "meta")
    y += 104
    if y + 70 < c.h - 10:
        yy = toast(ui(rng, k, ["导出"], ["Bounce"]), ui(rng, k, ["1小时前"], ["1h ago"]), 70, (90, 170, 90))
        c.text(px + 14, yy, fit(c, ui(rng, k, ["{s}_v3.wav 已导出"], ["{s}_v3.wav is ready"]).format(s=song.strip("《》")), 13, pw - 28), 13,
               cfg, "meta")
    return c, k["truth"]


LOOKS112 = {name[3:]: f for name, f in globals().items() if name.startswith("cx_")}


if __name__ == "__main__":
    novel.main_of(LOOKS112, "novel112.")
