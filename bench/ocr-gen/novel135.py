#!/usr/bin/python3 -B
"""A hundred-and-thirty-fifth group of screens, all from piano tuners, organ
builders and instrument repair shops (the tuners' group chat on a phone with
a customer's location card in it, an organ builder's mail in a conversation
view with the parish's and the organist's earlier mails folded above it, a
restoration scheme in an online document with its comment column, the repair
shop's system open on an internal request with a toast over it, the workshop
channel of a desktop team chat with a voice message transcribed and another
thread open beside it, the front counter's message book photographed open
with a repair tag lying on it, the in-house print shop's order page, a tuning
app on a tablet with notification banners over it), with names,
deliverables, asks, sizes, deadlines, labels and chatter of their own.

For evaluation only: these looks and this vocabulary are never trained or
tuned on, so the score on them is a check of how far the engine reads screens
it was not fitted to. Keep this file out of every training command; score
the set once.

  /usr/bin/python3 -B novel135.py --out DIR [--seed novel135] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel135.<look>", held out), so score.py reads the set
unchanged.
"""

import gen
import novel
from draw import Canvas
from novel import asked, chip, dash, due, face, lines_at, mix, pick, wrap
from novel5 import comment_cards, fit, share_bar, ui
from novel16 import chat_end, chat_feed, face_rows, in_pen, named, pen_text, photographed

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

COMMON135 = "匡荀晁竺鞠栾"
RARE135 = "璩乜"
GIVEN135 = ["正音", "清徵", "笙远", "籁安", "钧和", "磬然", "韵松", "瑟言", "琮声", "律衡", "徽言", "簧清"]
EN_FIRST135 = ["Illiam", "Orry", "Breesha", "Ealish", "Moirrey", "Voirrey", "Colloo", "Aalin"]
EN_LAST135 = ["Kermode", "Corlett", "Kneale", "Crellin", "Cregeen", "Kewley", "Faragher", "Callister", "Clucas", "Kinvig",
              "Moughtin", "Gelling", "Costain", "Kissack", "Mylrea", "Shimmin"]
PINYIN135 = ["Kuang Zhengyin", "Xun Shengyuan", "Chao Junhe", "Zhu Yunsong", "Ju Congsheng", "Luan Huiyan"]

ASKS135 = ["店里想请设计帮着出一份{d}", "{d}麻烦设计这边给排一下", "工坊这头要个{d}，辛苦", "想托设计的同事做个{d}"]
EN_ASKS135 = ["Could the design side knock up a {d}?", "The bench could do with a {d}, please", "Can I put in for a {d}?",
              "We're wanting a {d} doing"]
# boards and banners hang in churches and shop fronts, cards and tags go in a case, leaflets fold, posts are for phones
LARGE135 = ([("宽2.2米 高0.7米", "2.2m×0.7m"), ("160×210厘米", "160cm×210cm"), ("1000×1400mm", "1000mm×1400mm"), ("A2 竖排", "A2")],
            [("2.2 m across, 0.7 m high", "2.2m×0.7m"), ("160 x 210 cm", "160cm×210cm"), ("1000 x 1400 mm", "1000mm×1400mm"),
             ("A2, standing up", "A2")])
SMALL135 = ([("52×86毫米", "52mm×86mm"), ("A7 硬卡", "A7"), ("6.5×11cm", "6.5cm×11cm"), ("45×130毫米", "45mm×130mm")],
            [("52 x 86 mm", "52mm×86mm"), ("A7 on stiff card", "A7"), ("6.5 by 11 cm", "6.5cm×11cm"), ("45 by 130 mm", "45mm×130mm")])
PAGE135 = ([("A4 竖版 四面", "A4"), ("190×190毫米", "190mm×190mm"), ("A5 折两折", "A5")],
           [("A4, four sides", "A4"), ("190 x 190 mm", "190mm×190mm"), ("A5, folded twice", "A5")])
SCREEN135 = ([("1125*1500 竖图", "1125×1500"), ("1400*788 横图", "1400×788"), ("1440*1800", "1440×1800")],
             [("1125 x 1500 px", "1125×1500"), ("1400 by 788 pixels", "1400×788"), ("1440 wide, 1800 tall", "1440×1800")])
# what each look's asker is most likely to want, each with the sizes it is measured in
CHAT135 = [(("上门校琴价目单", "校琴价目"), ("home tuning price card", "tuning price card"), [SMALL135, PAGE135]),
           (("技师上门工作证", "上门工作证"), ("technician's visit ID card", "visit ID card"), [SMALL135]),
           (("年度养琴套餐海报", "养琴套餐"), ("yearly upkeep plan poster", "upkeep plan"), [LARGE135, SCREEN135])]
MAIL135 = [(("管风琴修复落成音乐会海报", "落成音乐会"), ("organ rededication recital poster", "rededication recital"), [LARGE135, SCREEN135]),
           (("认捐音管证书", "认捐音管"), ("sponsor-a-pipe certificate", "sponsor-a-pipe"), [PAGE135]),
           (("修复工程募款展板", "募款展板"), ("restoration appeal board", "appeal board"), [LARGE135])]
DOC135 = [(("音栓表展示牌", "音栓表"), ("stop list display panel", "stop list panel"), [LARGE135, PAGE135]),
          (("修复纪念特刊封面", "纪念特刊"), ("restoration souvenir booklet cover", "souvenir booklet"), [PAGE135]),
          (("演奏台铭牌", "演奏台铭牌"), ("console nameplate", "console nameplate"), [SMALL135])]
RECORD135 = [(("琴弓换毛价目表", "换毛价目"), ("bow rehair price list", "bow rehair"), [PAGE135, LARGE135]),
             (("维修取件牌", "取件牌"), ("repair collection tag", "collection tag"), [SMALL135]),
             (("管乐保养周宣传单", "管乐保养周"), ("brass and woodwind service week leaflet", "service week"), [PAGE135, SMALL135])]
CHANNEL135 = [(("修复前后对照图", "修复前后对照"), ("repair then-and-now post", "then-and-now"), [SCREEN135]),
              (("工坊参观日横幅", "参观日横幅"), ("workshop visiting day banner", "visiting day"), [LARGE135]),
              (("大提琴修复纪录短片封面", "修复纪录"), ("cello restoration film cover", "restoration film"), [SCREEN135])]
BOOK135 = [(("店门玻璃刻字", "玻璃刻字"), ("shop door gilt lettering", "gilt lettering"), [LARGE135]),
           (("学生乐器租赁传单", "乐器租赁"), ("student instrument hire leaflet", "instrument hire"), [PAGE135, SMALL135]),
           (("节假日歇业告示", "歇业告示"), ("holiday closing notice", "holiday closing"), [LARGE135, SMALL135])]
ORDER135 = [(("修后保用卡", "保用卡"), ("after-repair assurance card", "assurance card"), [SMALL135]),
            (("琴弦包装贴", "琴弦包装"), ("string packet label", "string packet"), [SMALL135]),
            (("钢琴搬运须知折页", "搬运须知"), ("piano removals guide", "removals guide"), [PAGE135])]
TABLET135 = [(("预约上门宣传图", "预约上门"), ("book-a-visit promo graphic", "book-a-visit"), [SCREEN135]),
             (("音乐会备琴服务海报", "备琴服务"), ("concert piano prep poster", "concert prep"), [LARGE135, SCREEN135]),
             (("二手琴挂牌", "二手琴挂牌"), ("pre-owned piano price tag", "pre-owned piano"), [SMALL135])]

SIZE_FORMS135 = ["尺幅照{s}", "成型尺寸{s}", "大小照着{s}来"]
EN_SIZE_FORMS135 = ["going by {s}", "measurements {s}", "{s} when done"]
DEADLINES135 = [("圣诞子夜弥撒前", "圣诞子夜弥撒"), ("11月6日上午九点前", "11月6日上午九点"), ("管风琴落成礼前", "管风琴落成礼"),
                ("钢琴比赛初赛前", "钢琴比赛初赛"), ("秋季开学返琴前", "秋季开学返琴"), ("下周四交琴前", "下周四交琴")]
EN_DEADLINES135 = [("before the rededication service", "rededication service"), ("by 9am on the 6th", "9am on the 6th"),
                   ("ahead of the harvest festival", "harvest festival"), ("by the piano competition heats", "piano competition heats"),
                   ("before the brass band contest", "brass band contest")]
DEADLINE_FORMS135 = ["{t}麻烦定稿", "{t}想看到成稿", "{t}交到我们手上"]
EN_DEADLINE_FORMS135 = ["{t} if you're able", "tied up {t}", "{t}, please and thank you"]
CHATTER135 = ["库房的中音弦只剩两根了", "风箱的羊皮到货了", "胶锅又忘关了", "萨克斯垫片还在路上", "明天去教堂记得带长梯"]
EN_CHATTER135 = ["Only two tenor strings left in the stores", "The bellows leather has come in", "Somebody left the glue pot on again",
                 "Sax pads are still on back order", "Long ladder is needed at the church tomorrow"]
ACKS135 = ["好，先拍几张琴的照片给我", "收到，这周出草样", "行，字还用门头上那款？", "可以，价格谁来核？"]
EN_ACKS135 = ["Sure, send me a couple of photos of the instrument", "Rough version this week", "Same lettering as the shop sign?",
              "Can do, who checks the prices?"]


person135 = novel.person_of(EN_FIRST135, EN_LAST135, PINYIN135, ["Kuang", "Xun", "Chao"], RARE135, COMMON135, GIVEN135,
                            rare_share=0.02)


WORDS135 = dict(person=person135, asks=(ASKS135, EN_ASKS135), deadlines=(DEADLINES135, EN_DEADLINES135),
                size_forms=(SIZE_FORMS135, EN_SIZE_FORMS135), deadline_forms=(DEADLINE_FORMS135, EN_DEADLINE_FORMS135),
                mend=novel.as_written)


content135 = novel.content_of(WORDS135, EN_FIRST135, EN_LAST135)


def when135(rng, k):
    return ui(rng, k, ["刚刚", "7分钟前", "16:24", "昨天 11:37"], ["just now", "7 min ago", "4:24 PM", "Yesterday 11:37 AM"])


def others135(rng, k, n):
    """n more people of the screen (customers, organists, churchwardens) who are neither the asker nor a decoy."""
    return novel.others(rng, k, n, person135)


TUNERS135 = (["清弦钢琴服务", "老巷乐器修理铺"], ["Ballaugh Piano Service", "Peel Street Instrument Repairs"])
ORGAN135 = (["杉木管风琴工坊", "岩桥管风琴修造"], ["Sulby Organ Works", "Kirk Michael Organ Builders"])
SHOP135 = (TUNERS135[0] + ORGAN135[0], TUNERS135[1] + ORGAN135[1])
CHURCH135 = (["海滨圣公会堂", "清泉路礼拜堂", "北岭天主堂"], ["St Maughold's", "Kirk Braddan", "St Runius"])
# three hands for the message book: everyone writes in the book in a hand of their own
PENS135 = [("/usr/share/fonts/opentype/noto/NotoSerifCJK-Light.ttc", 2, "/usr/share/fonts/opentype/noto/NotoSerifCJK-Light.ttc", 2),
           ("/usr/share/fonts/opentype/noto/NotoSansCJK-Light.ttc", 2, "/usr/share/fonts/opentype/noto/NotoSansCJK-Light.ttc", 2),
           ("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", 0, "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", 0)]


def title_case(text):
    return text[0].upper() + text[1:]


# ---------------------------------------------------------------- looks

def cx_tuners_chat(rng, scale, fonts):
    """The tuners' group chat on a phone: the office @-mentioning a tuner with a job, another tuner sharing a
    customer's location card, chatter, the asker (her name over her bubbles) sending a photo of what the shop
    hands out now and asking for the design work; a colleague answers quoting her; the phone's owner writes on
    the right, unnamed. The oldest messages scroll away when the request would not fit."""
    k = content135(rng, *novel.item(rng, CHAT135))
    _, th = gen.theme(rng)
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey = th["text"], th["grey"]
    d = k["decoys"]
    shop = pick(rng, k, *TUNERS135)
    gen.status_bar(c, th, rng)
    title = ui(rng, k, ["{s}·技师群(%d)"], ["{s} tuners (%d)"]).format(s=shop) % rng.randrange(6, 24)
    gen.title_bar(c, th, rng, 28, fit(c, title, 17, 290), "chrome")
    parts = asked(rng, k, joined=rng.random() < 0.5).split("\n")
    customer = others135(rng, k, 1)[0]
    where = (ui(rng, k, ["{n}家 · 立式琴"], ["{n}'s house · upright"]).format(n=customer),
             pick(rng, k, ["青桐路18号3单元402", "江滨花园7栋1101"], ["14 Ballacraine Road", "2 Mill Cottages, Sulby Glen"]))
    items = [(d[1], pick(rng, k, ["@{m} 明早九点城东那台三角琴归你", "@{m} 周六学校礼堂那台你去一趟"],
                         ["@{m} the grand on the east side at 9 tomorrow is yours", "@{m} school hall upright on Saturday, please"])
              .format(m=d[2]), "meta"),
             (d[4], "place", "meta"),
             (d[2], pick(rng, k, CHATTER135, EN_CHATTER135), "meta"),
             ("time", when135(rng, k), "time")]
    if rng.random() < 0.6:
        items.append((k["asker"], "photo", "meta"))
    items.append((k["asker"], pick(rng, k, ["客人老说咱们那张看不清", "现在用的还是手写复印的，太寒碜"],
                                   ["Customers say ours is hard to read", "What we hand out now is a photocopy of handwriting"]), "meta"))
    items += [(k["asker"], p, "body") for p in parts]
    items.append((d[3], ui(rng, k, ["「{n}：{q}」\n"], ["\"{n}: {q}\"\n"]).format(n=k["asker"], q=fit(c, parts[0], 11, 150))
                  + pick(rng, k, ACKS135, EN_ACKS135), "quote"))
    items.append(("me", pick(rng, k, ["我晚上把旧版找出来", "好，辛苦了"], ["I'll dig out the old one tonight", "Thanks both"]), "meta"))

    def place(c, name, text, role, y):  # a shared location: a bit of map over the place's name and address
        w = 240
        c.rect(56, y, w, 128, th["other"], radius=8)
        c.rect(56, y, w, 70, (222, 232, 214), radius=8)
        c.rect(56, y + 30, w, 8, (250, 250, 246))
        c.rect(150, y, 8, 70, (250, 250, 246))
        c.circle(146, y + 18, 16, (220, 70, 60))
        c.text(66, y + 78, fit(c, where[0], 13, w - 20), 13, fg, "meta", bold=True)
        c.text(66, y + 100, fit(c, where[1], 11, w - 20), 11, grey, "meta")
        return y + 140

    lines = [rng.uniform(50, 96) for _ in range(5)]

    def photo(c, name, text, role, y):  # the old card on the counter
        c.rect(56, y, 170, 116, (150, 110, 80), radius=6)
        c.rect(74, y + 14, 120, 84, (246, 244, 236))
        for j, w in enumerate(lines):
            c.rect(84, y + 26 + j * 13, w, 4, (170, 170, 176))
        return y + 128

    def feed(c, items, y):
        return chat_feed(c, items, y, th, d[0], k["asker"], special={"place": place, "photo": photo})

    chat_end(c, rng, k, th, feed, items)
    return c, k["truth"]


def cx_parish_mail(rng, scale, fonts):
    """An organ builder's mail in a conversation view: the folders, the subject, the churchwarden's first mail, the
    organist's reply and a colleague's note folded into a line each, then the asker's message open: From (the
    asker), To (the designer, signed in) and Cc rows, the request, her signature and the attachments; reply and
    forward at the foot."""
    k = content135(rng, *novel.item(rng, MAIL135), no_size=0.1)
    c = Canvas(1240, 820, scale, (255, 255, 255), fonts)
    fg, grey, rule = (34, 36, 40), (108, 112, 120), (226, 228, 232)
    accent = rng.choice([(40, 90, 160), (130, 40, 60), (30, 110, 90)])
    d = k["decoys"]
    me, warden, organist = d[0], d[3], d[2]
    shop = pick(rng, k, *ORGAN135)
    church = pick(rng, k, *CHURCH135)
    c.rect(0, 0, c.w, 52, (248, 249, 250))
    c.rect(0, 52, c.w, 1, rule)
    c.text(22, 15, ui(rng, k, ["邮件"], ["Mail"]), 18, accent, "chrome", bold=True)
    c.rect(220, 10, 460, 32, (236, 238, 241), radius=16)
    c.text(240, 17, ui(rng, k, ["搜索邮件"], ["Search mail"]), 13, grey, "chrome")
    face(c, c.w - 48, 10, 32, me)
    c.text_right(c.w - 58, 17, me, 13, fg, "meta")
    for i, f in enumerate(ui(rng, k, [["收件箱  %d", "已加星标", "已发送", "草稿", "教堂项目", "供应商"]],
                              [["Inbox  %d", "Starred", "Sent", "Drafts", "Church jobs", "Suppliers"]])):
        if i == 0:
            c.rect(8, 70, 176, 32, mix((255, 255, 255), accent, 0.14), radius=16)
        c.text(28, 76 + i * 38, f.replace("%d", str(rng.randrange(2, 40))), 13, fg, "chrome", bold=i == 0)
    x = 220
    w = c.w - x - 40
    subject = ui(rng, k, ["{c} 管风琴修复：落成安排"], ["{c} organ: plans for the rededication"]).format(c=church)
    c.text(x, 72, fit(c, subject, 20, w - 120), 20, fg, "meta")
    chip(c, x + min(c.width(subject, 20), w - 110) + 12, 75, ui(rng, k, ["教堂项目"], ["Church jobs"]), 11, accent,
         mix((255, 255, 255), accent, 0.14), "chrome")
    folded = [(warden, pick(rng, k, ["各位好，堂委会已经定了落成礼的日子，请工坊那边……", "感谢工坊这半年的辛苦，音管装回去之后……"],
                                 ["Dear all, the church council has fixed the day for the rededication and would…",
                                  "Thank you all for the months of work, once the pipes are back in…"]),
               ui(rng, k, ["9月28日"], ["28 Sep"])),
              (organist, pick(rng, k, ["我可以在落成音乐会上弹，曲目下周发给大家……", "试奏那天我都在，踏板的高音有点……"],
                                  ["Happy to play at the recital, I'll send the programme round…",
                                   "I'm free for the trial play, the top of the pedals is a bit…"]),
               ui(rng, k, ["9月30日"], ["30 Sep"])),
              (d[5], pick(rng, k, ["我下周去量一下门厅的位置，顺便把旧的铭牌拍下来……", "音管清洗完了，下周二开始装回……"],
                              ["I'll measure up the porch next week and photograph the old plate…",
                               "Pipes are all cleaned, we start putting them back on Tuesday…"]),
               ui(rng, k, ["10月1日"], ["1 Oct"]))]
    y = 116
    for who, preview, when in folded:
        c.rect(x, y, w, 56, (250, 250, 251), radius=6, outline=rule)
        face(c, x + 14, y + 12, 32, who)
        c.text(x + 58, y + 9, fit(c, who, 14, 260), 14, fg, "meta", bold=True)
        c.text(x + 58, y + 30, fit(c, preview, 12, w - 200), 12, grey, "meta")
        c.text_right(x + w - 14, y + 10, when, 12, grey, "time")
        y += 64
    # the open message
    top = y + 4
    face(c, x + 14, top + 16, 40, k["asker"])
    labels = ui(rng, k, [("发件人", "收件人", "抄送")], [("From", "To", "Cc")])
    lw = max(c.width(l, 12) for l in labels) + 10
    domain = {"杉木管风琴工坊": "shanmu-organ.cn", "岩桥管风琴修造": "yanqiao-organ.cn", "Sulby Organ Works": "sulbyorgans.im",
              "Kirk Michael Organ Builders": "kirkmichaelorgans.im"}[shop]
    mail = "%s@%s" % (rng.choice(["workshop", "office", "projects"]), domain)
    hx = x + 68
    c.text(hx, top + 16, labels[0], 12, grey, "chrome")
    c.text(hx + lw, top + 14, k["asker"], 15, fg, "sender", bold=True)
    c.text(hx + lw + c.width(k["asker"], 15, True) + 8, top + 16, "<%s>" % mail, 12, grey, "meta")
    c.text_right(x + w - 14, top + 16, ui(rng, k, ["10月2日 周四 08:47"], ["Thu 2 Oct, 08:47"]), 12, grey, "time")
    c.text(hx, top + 40, labels[1], 12, grey, "chrome")
    c.text(hx + lw, top + 40, me, 12, fg, "meta")
    c.text(hx, top + 60, labels[2], 12, grey, "chrome")
    c.text(hx + lw, top + 60, "%s; %s" % (d[1], organist), 12, fg, "meta")
    y = top + 96
    bw = w - 68
    y = lines_at(c, hx, y, pick(rng, k, ["{n}，你好：", "{n}："], ["Hi {n},", "Morning {n},"]).format(n=me), 14, fg, "meta", bw) + 6
    context = pick(rng, k, ["教堂那边来信了（见上面{w}的邮件），落成礼的日子已经定了，管子下个月全部装回去。",
                            "这台琴修了大半年，总算快完工了，堂委会想好好办一场。"],
                   ["The church has written (see {w}'s mail above): the day is fixed and the pipes all go back in next month.",
                    "After most of a year in the workshop the organ is nearly done, and the council want to mark it."]).format(w=warden)
    y = lines_at(c, hx, y, context, 14, fg, "meta", bw) + 6
    y = lines_at(c, hx, y, asked(rng, k, joined=rng.random() < 0.6), 14, fg, "body", bw, 1.6) + 10
    y = lines_at(c, hx, y, pick(rng, k, ["谢谢！"], ["Many thanks,", "Thanks,"]), 14, fg, "meta", bw) + 4
    c.text(hx, y, k["asker"], 14, fg, "sender", bold=True)
    c.text(hx, y + 22, ui(rng, k, ["{s} · 项目负责人"], ["Project lead · {s}"]).format(s=shop), 12, grey, "meta")
    phone = ui(rng, k, ["电话 0571-{e} · 手机 138 {b} {a}"], ["Workshop 01624 8{c}"]).format(
        a=rng.randrange(1000, 9999), b=rng.randrange(1000, 9999), c=rng.randrange(10000, 99999), e=rng.randrange(81000000, 89999999))
    c.text(hx, y + 42, phone, 12, grey, "meta")
    y += 76
    files = pick(rng, k, [["旧海报.jpg", "管风琴照片（6张）", "落成礼流程.pdf"]], [["old-poster.jpg", "organ photos (6)", "order of service.pdf"]])
    xx = hx
    for f in files[:rng.randrange(1, 4)]:
        xx = chip(c, xx, y, f, 12, fg, (240, 241, 244), "meta") + 4
    y += 38
    c.rect(x, top, w, y - top, None, outline=rule)
    for i, label in enumerate(ui(rng, k, [["回复", "全部回复", "转发"]], [["Reply", "Reply all", "Forward"]])):
        bx = x + i * 120
        if y + 22 < c.h - 20:
            c.rect(bx, y + 18, 108, 34, (255, 255, 255), radius=17, outline=rule)
            c.text(bx + (108 - c.width(label, 13)) / 2, y + 26, label, 13, fg, "chrome")
    return c, k["truth"]


def cx_stoplist_doc(rng, scale, fonts):
    """A restoration scheme in an online document, its comment column open: the organ's present state, its stop list
    by division, the timetable, the rededication; the asker opens a thread on the rededication's heading asking
    for the design work and the designer answers in it; another comment @-mentions a colleague, a third is
    resolved; the document's owner and a viewer at the top."""
    k = content135(rng, *novel.item(rng, DOC135))
    c = Canvas(1280, 860, scale, (243, 244, 246), fonts)
    fg, grey, rule = (30, 32, 36), (104, 106, 114), (222, 224, 228)
    accent = rng.choice([(26, 115, 232), (150, 60, 40), (60, 110, 60)])
    d = k["decoys"]
    church = pick(rng, k, *CHURCH135)
    c.rect(0, 0, c.w, 56, (255, 255, 255))
    c.rect(18, 12, 28, 32, accent, radius=3)
    title = pick(rng, k, ["{c}管风琴修复方案", "{c}管风琴大修说明"], ["{c} organ: restoration scheme", "Restoring the {c} organ"]).format(c=church)
    c.text(58, 9, fit(c, title, 16, 700), 16, fg, "chrome")
    c.text(58, 33, ui(rng, k, ["所有者：{n} · 10月3日 编辑"], ["Owner: {n} · edited 3 Oct"]).format(n=d[4]), 11, grey, "meta")
    share_bar(c, rng, k, accent, rule, grey, viewer=d[5])
    px, pw = 40, 780
    c.rect(px, 74, pw, 800, (255, 255, 255), outline=rule)
    x, w = px + 60, pw - 120
    c.text(x, 102, fit(c, title, 22, w), 22, fg, "meta", bold=True)
    y = 148
    c.text(x, y, pick(rng, k, ["一、现状"], ["1. Present state"]), 17, fg, "meta", bold=True)
    h1 = y
    y = lines_at(c, x, y + 32, pick(rng, k, ["风箱漏气，皮子已经老化开裂；部分木管虫蛀，踏板键盘磨损严重。音管整体状况尚可，清洗整音后可继续使用。"],
                                    ["The bellows leak and their leather has perished; some wooden pipes have worm and the pedalboard is "
                                     "badly worn. The pipework is sound and can be cleaned and revoiced."]), 14, fg, "meta", w, 1.7) + 14
    c.text(x, y, pick(rng, k, ["二、音栓表"], ["2. Stop list"]), 17, fg, "meta", bold=True)
    y += 34
    ty = y
    stops = ui(rng, k, [[("主键盘", ["开管 8'", "笛管 8'", "八度 4'", "十五度 2'"]), ("涨音键盘", ["闭管 8'", "弦音 8'", "人声 8'", "双簧管 8'"]),
                         ("踏板", ["低音开管 16'", "低音闭管 16'", "八度低音 8'", "长号 16'"])]],
               [[("Great", ["Open Diapason 8'", "Stopped Diapason 8'", "Principal 4'", "Fifteenth 2'"]),
                 ("Swell", ["Lieblich Gedackt 8'", "Salicional 8'", "Gemshorn 4'", "Oboe 8'"]),
                 ("Pedal", ["Bourdon 16'", "Open Wood 16'", "Bass Flute 8'", "Trombone 16'"])]])
    colw = w / 3
    for j, (division, names) in enumerate(stops):
        c.text(x + j * colw, y, division, 13, grey, "meta", bold=True)
        for i, s in enumerate(names):
            c.text(x + j * colw, y + 24 + i * 22, fit(c, s, 13, colw - 10), 13, fg, "meta")
    y += 24 + 4 * 22 + 18
    c.text(x, y, pick(rng, k, ["三、工期"], ["3. Timetable"]), 17, fg, "meta", bold=True)
    y += 32
    for line in ui(rng, k, [["6月：拆琴、音管运回工坊", "7月—9月：风箱、键盘和木管修复", "10月：装回、整音、调音"]],
                   [["June: dismantling, pipes to the workshop", "July to September: bellows, keys and wooden pipes",
                     "October: reassembly, voicing and tuning"]]):
        c.circle(x + 12, y + 8, 5, fg)
        c.text(x + 24, y, line, 14, fg, "meta")
        y += 24
    y += 18
    heading = pick(rng, k, ["四、落成与宣传"], ["4. Rededication and publicity"])
    hy = y
    c.rect(x - 3, y - 3, c.width(heading, 17, True) + 6, 30, mix((255, 255, 255), (250, 200, 40), 0.45))
    c.text(x, y, heading, 17, fg, "meta", bold=True)
    y += 36
    y = lines_at(c, x, y, pick(rng, k, ["落成礼后请管风琴师演奏一场，向认捐的教友致谢，并在门厅展出修复前后的照片。"],
                               ["After the service the organist will give a short recital; we thank everyone who gave to the appeal "
                                "and show photographs of the work in the porch."]), 14, fg, "meta", w, 1.7) + 16
    c.text(x, y, pick(rng, k, ["五、费用"], ["5. Costs"]), 17, fg, "meta", bold=True)
    y += 34
    for item, cost in ui(rng, k, [[("风箱与风道", "¥86,000"), ("木管与踏板键盘", "¥54,000"), ("清洗、整音与调音", "¥39,000")]],
                         [[("Bellows and wind trunks", "£14,200"), ("Wooden pipes and pedalboard", "£8,900"),
                           ("Cleaning, voicing and tuning", "£6,400")]]):
        c.text(x + 14, y, item, 14, fg, "meta")
        c.text_right(x + w, y, cost, 14, fg, "meta")
        c.rect(x + 14, y + 24, w - 14, 1, rule)
        y += 32
    comments = [(d[2], "@%s %s" % (d[3], pick(rng, k, ["虫蛀的木管要不要换新？", "风箱的照片补几张"],
                                              ["are we replacing the wormy pipes or treating them?", "could we add photos of the bellows?"])),
                 h1, "meta", []),
                (d[3], pick(rng, k, ["音栓名称已和管风琴师核对", "踏板音栓补齐了"], ["Stop names checked with the organist",
                                                                         "Pedal stops added"]), ty, "resolved", []),
                (k["asker"], asked(rng, k, joined=rng.random() < 0.6), hy, "body", [(d[0], pick(rng, k, ACKS135, EN_ACKS135))])]
    comment_cards(c, rng, k, comments, (px + pw + 24, c.w - px - pw - 44), (fg, grey, accent, rule), face, when135, y=74)
    return c, k["truth"]


def cx_repair_record(rng, scale, fonts):
    """The repair shop's system open on an internal request: its steps, label and value rows (requested by the asker,
    the branch, assigned to the designer, cc a colleague, the size and the date needed), the details, the repair
    jobs it is linked to with their customers and technicians, a colleague's comment; a toast by the signed-in
    user over the corner."""
    k = content135(rng, *novel.item(rng, RECORD135), no_size=0.1, no_deadline=0.1)
    c = Canvas(1280, 800, scale, (239, 241, 244), fonts)
    fg, grey, rule = (28, 32, 40), (112, 118, 128), (220, 223, 228)
    accent = rng.choice([(180, 90, 30), (40, 100, 160), (90, 70, 160)])
    d = k["decoys"]
    me = d[5]
    c.rect(0, 0, 210, c.h, (36, 38, 46))
    c.text(22, 18, ui(rng, k, ["修理通"], ["BenchBook"]), 18, (255, 255, 255), "chrome", bold=True)
    for i, m in enumerate(ui(rng, k, [["维修单", "取件", "客户", "库存", "内部需求", "报表"]],
                             [["Repairs", "Collections", "Customers", "Stock", "Internal requests", "Reports"]])):
        if i == 4:
            c.rect(0, 72 + i * 44, 210, 42, mix((36, 38, 46), accent, 0.5))
            c.rect(0, 72 + i * 44, 4, 42, accent)
        c.text(26, 84 + i * 44, m, 13, (230, 232, 236), "chrome", bold=i == 4)
    c.rect(210, 0, c.w - 210, 54, (255, 255, 255))
    c.rect(210, 54, c.w - 210, 1, rule)
    no = "IR-%04d" % rng.randrange(100, 9999)
    c.text(234, 18, ui(rng, k, ["内部需求 / {n}"], ["Internal requests / {n}"]).format(n=no), 13, grey, "chrome")
    face(c, c.w - 46, 11, 32, me)
    c.text_right(c.w - 56, 18, me, 13, fg, "meta")
    px, pw = 234, 660
    c.rect(px, 74, pw, c.h - 94, (255, 255, 255), radius=6, outline=rule)
    c.text(px + 24, 92, fit(c, title_case(k["deliverable"]), 19, pw - 48), 19, fg, "meta", bold=True)
    # the request's steps, the second one reached
    steps = ui(rng, k, [["已提交", "已指派", "设计中", "已完成"]], [["Submitted", "Assigned", "In design", "Done"]])
    sw = (pw - 48) / len(steps)
    for i, s in enumerate(steps):
        sx = px + 24 + i * sw
        c.rect(sx, 132, sw - 6, 6, accent if i < 2 else (226, 228, 232), radius=3)
        c.text(sx, 144, s, 12, fg if i < 2 else grey, "chrome", bold=i == 1)
    branch = pick(rng, k, ["总店", "城西店", "音乐学院驻点"], ["Main shop", "West branch", "Conservatoire desk"])
    rows = [(ui(rng, k, ["申请人"], ["Requested by"]), k["asker"], "sender"),
            (ui(rng, k, ["门店"], ["Branch"]), branch, "meta"),
            (ui(rng, k, ["指派给"], ["Assigned to"]), d[0], "meta"),
            (ui(rng, k, ["抄送"], ["Cc"]), d[1], "meta"),
            (ui(rng, k, ["尺寸"], ["Size"]), dash(k["size_text"]), "body"),
            (ui(rng, k, ["需要日期"], ["Needed by"]), dash(due(k)), "body")]
    y = face_rows(c, px + 24, 180, rows, (k["asker"], d[0], d[1]), 130, pw - 190, fg, grey, step=36)
    c.rect(px + 24, y + 2, pw - 48, 1, rule)
    y += 18
    c.text(px + 24, y, ui(rng, k, ["说明"], ["Details"]), 14, grey, "chrome")
    context = pick(rng, k, ["店里现在用的还是手写的，客人常常看不明白。", "旧版是前年做的，价格和电话都变了。"],
                   ["What we use now is handwritten and customers struggle with it.", "The old one is two years out of date, prices and phone number."])
    c.rect(px + 24, y + 26, pw - 48, 140, (250, 251, 252), radius=4, outline=rule)
    yy = lines_at(c, px + 38, y + 38, context, 14, fg, "meta", pw - 76, 1.6)
    lines_at(c, px + 38, yy, asked(rng, k, size=False, deadline=False), 14, fg, "body", pw - 76, 1.6)
    y += 186
    c.text(px + 24, y, ui(rng, k, ["评论"], ["Comments"]), 14, grey, "chrome")
    face(c, px + 24, y + 30, 26, d[4])
    c.text(px + 60, y + 30, d[4], 13, fg, "meta", bold=True)
    c.text(px + 60 + c.width(d[4], 13, True) + 10, y + 31, ui(rng, k, ["昨天 17:20"], ["Yesterday 5:20 PM"]), 11, grey, "time")
    c.text(px + 60, y + 52, fit(c, "@%s %s" % (d[0], pick(rng, k, ["旧版文件在共享盘的“门店物料”里", "店招的字体文件我发你"],
                                                           ["the old files are in Shop Print on the drive", "I'll send you the shop sign's font"])),
                                13, pw - 100), 13, fg, "meta")
    # the linked repair jobs
    sx = px + pw + 20
    sw = c.w - sx - 24
    c.rect(sx, 74, sw, 360, (255, 255, 255), radius=6, outline=rule)
    c.text(sx + 18, 92, ui(rng, k, ["关联维修单"], ["Linked repairs"]), 15, fg, "chrome", bold=True)
    jobs = rng.sample(pick(rng, k, [["大提琴面板开胶", "小号活塞卡滞", "长笛换垫", "琵琶品位松动", "单簧管键子漏气"]],
                           [["Cello top seam open", "Trumpet valve sticking", "Flute repad", "Guitar fret dressing", "Clarinet pad leaking"]]), 3)
    customers = others135(rng, k, 3)
    techs = [d[2], d[3], d[2]]
    y = 128
    for i, (job, who, tech) in enumerate(zip(jobs, customers, techs)):
        c.text(sx + 18, y, "R-%d" % rng.randrange(2000, 2999), 12, accent, "meta", bold=True)
        c.text(sx + 80, y, fit(c, job, 13, sw - 100), 13, fg, "meta")
        c.text(sx + 18, y + 22, fit(c, ui(rng, k, ["客户 {c}"], ["Customer {c}"]).format(c=who), 12, sw - 36), 12, grey, "meta")
        c.text(sx + 18, y + 42, fit(c, ui(rng, k, ["技师 {t}"], ["Technician {t}"]).format(t=tech), 12, sw - 36), 12, grey, "meta")
        c.rect(sx + 18, y + 68, sw - 36, 1, rule)
        y += 96
    # the toast
    tw = 330
    tx, ty = c.w - tw - 24, c.h - 80
    c.rect(tx + 3, ty + 4, tw, 56, (190, 194, 200), radius=8)
    c.rect(tx, ty, tw, 56, (34, 38, 46), radius=8)
    c.circle(tx + 16, ty + 18, 20, (80, 180, 120))
    c.text(tx + 46, ty + 9, ui(rng, k, ["已保存"], ["Saved"]), 13, (255, 255, 255), "chrome", bold=True)
    c.text(tx + 46, ty + 30, fit(c, ui(rng, k, ["已指派给 {n}"], ["Assigned to {n}"]).format(n=d[0]), 12, tw - 70), 12, (210, 214, 220), "meta")
    c.text_right(tx + tw - 14, ty + 9, "×", 14, (200, 200, 200), "chrome")
    return c, k["truth"]


def cx_voice_clip(rng, scale, fonts):
    """The workshop channel of a desktop team chat: a technician's photo post with a thread of replies (that thread
    open on the right), a colleague @-mentioning another, the asker's voice message (her name and the time over
    it) with its transcript open holding the request, the designer's answer; channels and direct messages down the
    side, the signed-in user at its foot."""
    k = content135(rng, *novel.item(rng, CHANNEL135))
    dark = rng.random() < 0.3
    bg, side, fg, grey = ((27, 29, 34), (20, 22, 26), (220, 222, 226), (140, 146, 156)) if dark else \
        ((255, 255, 255), (44, 52, 64), (30, 30, 34), (108, 110, 118))
    c = Canvas(1320, 800, scale, bg, fonts)
    accent = rng.choice([(34, 120, 200), (200, 110, 30), (40, 140, 100)])
    line = mix(bg, fg, 0.12)
    d = k["decoys"]
    shop = pick(rng, k, *SHOP135)
    c.rect(0, 0, 240, c.h, side)
    c.text(18, 16, fit(c, shop, 15, 204), 15, (255, 255, 255), "chrome", bold=True)
    c.rect(0, 52, 240, 1, mix(side, (255, 255, 255), 0.15))
    chans = ui(rng, k, [["# 工坊", "# 上门", "# 库存", "# 闲聊"]], [["# workshop", "# visits", "# stock", "# random"]])
    c.text(18, 66, ui(rng, k, ["频道"], ["Channels"]), 12, (180, 186, 196), "chrome")
    for i, ch in enumerate(chans):
        if i == 0:
            c.rect(8, 86, 224, 28, accent, radius=5)
        c.text(22, 90 + i * 30, ch, 14, (255, 255, 255) if i == 0 else (206, 210, 218), "chrome", bold=i == 0)
    c.text(18, 222, ui(rng, k, ["私信"], ["Direct messages"]), 12, (180, 186, 196), "chrome")
    for i, who in enumerate([d[3], d[4]] + others135(rng, k, 1)):
        face(c, 20, 246 + i * 32, 20, who, square=True)
        c.text(50, 248 + i * 32, fit(c, who, 14, 176), 14, (206, 210, 218), "meta")
    face(c, 18, c.h - 48, 32, d[5], square=True)
    c.text(60, c.h - 48, fit(c, d[5], 13, 166), 13, (255, 255, 255), "meta", bold=True)
    c.text(60, c.h - 28, ui(rng, k, ["在线"], ["Active"]), 11, (170, 220, 170), "chrome")
    # the channel
    x0, x1 = 240, 900
    c.text(x0 + 20, 16, chans[0], 17, fg, "chrome", bold=True)
    c.text_right(x1 - 20, 18, ui(rng, k, ["%d 位成员"], ["%d members"]) % rng.randrange(6, 20), 12, grey, "chrome")
    c.rect(x0, 52, c.w - x0, 1, line)
    c.rect(x1, 52, 1, c.h - 52, line)
    tx, tw = x0 + 74, x1 - x0 - 100
    stamps = ui(rng, k, [["09:02", "09:15", "09:41", "09:50", "10:06"]], [["9:02 AM", "9:15 AM", "9:41 AM", "9:50 AM", "10:06 AM"]])
    post = pick(rng, k, ["这把琴的背板终于合上了", "琴颈重新上胶，夹一晚上"], ["Back is finally on this one", "Neck reset, clamped overnight"])

    def head(who, y, when, role="meta"):
        face(c, x0 + 20, y, 38, who, square=True)
        c.text(tx, y, who, 15, fg, role, bold=True)
        c.text(tx + c.width(who, 15, True) + 10, y + 2, when, 12, grey, "time")
        return y + 26

    y = head(d[1], 70, stamps[0])
    c.text(tx, y, post, 15, fg, "meta")
    c.rect(tx, y + 28, 200, 120, (150, 100, 60), radius=6)
    c.rect(tx + 30, y + 44, 140, 88, (196, 140, 84), radius=40)
    face(c, tx, y + 160, 20, d[4], square=True)
    c.text(tx + 28, y + 161, ui(rng, k, ["3 条回复"], ["3 replies"]), 13, accent, "chrome", bold=True)
    y += 204
    chat = "@%s %s" % (d[3], pick(rng, k, CHATTER135, EN_CHATTER135))
    y = head(d[2], y, stamps[1])
    y = lines_at(c, tx, y, chat, 15, fg, "meta", tw, 1.45) + 14
    # the voice message and its transcript
    y = head(k["asker"], y, stamps[2], "sender")
    c.rect(tx, y + 4, 320, 48, mix(bg, fg, 0.06), radius=24)
    c.circle(tx + 8, y + 10, 36, accent)
    c.draw.polygon([(c.px(tx + 22), c.px(y + 18)), (c.px(tx + 22), c.px(y + 38)), (c.px(tx + 38), c.px(y + 28))], fill=(255, 255, 255))
    for i in range(34):
        hgt = 6 + (i * 7919 + len(k["asker"]) * 13) % 22
        c.rect(tx + 56 + i * 6, y + 28 - hgt / 2, 3, hgt, mix(bg, fg, 0.45))
    c.text_right(tx + 306, y + 20, "0:%02d" % rng.randrange(20, 59), 11, grey, "time")
    y += 62
    spoken = pick(rng, k, ["嗯，刚从教堂回来，", "喂，我在车上说一下，"], ["Right, just back from the church, ", "Quick one from the van, "])
    said = asked(rng, k, joined=True)
    if k["english"]:
        said = said[0].lower() + said[1:]
    end = "" if said[-1] in "?？" else "." if k["english"] else "。"
    text = spoken + said + end + pick(rng, k, ["就这些，谢谢。"], [" That's it, thanks."])
    c.text(tx, y, ui(rng, k, ["转文字"], ["Transcript"]), 12, grey, "chrome", bold=True)
    top = y + 22
    y = lines_at(c, tx + 12, top, text, 14, fg, "body", tw - 12, 1.5)
    c.rect(tx, top, 3, y - top - 4, mix(bg, accent, 0.6))
    y += 14
    if y + 60 < c.h - 80:
        y = head(d[0], y, stamps[3])
        c.text(tx, y, fit(c, pick(rng, k, ACKS135, EN_ACKS135), 15, tw), 15, fg, "meta")
        y += 40
    if y + 110 < c.h - 80:  # next week's visits, posted as a file
        y = head(d[3], y, stamps[4])
        c.text(tx, y, ui(rng, k, ["下周上门排班，有冲突的跟我说"], ["Next week's visits, shout if anything clashes"]), 15, fg, "meta")
        c.rect(tx, y + 30, 300, 52, mix(bg, fg, 0.04), radius=6, outline=line)
        c.rect(tx + 12, y + 40, 26, 32, (30, 130, 70), radius=3)
        c.text(tx + 50, y + 38, ui(rng, k, ["上门排班_第42周.xlsx"], ["visits_week42.xlsx"]), 13, fg, "meta", bold=True)
        c.text(tx + 50, y + 58, "18 KB", 11, grey, "chrome")
    c.rect(x0 + 20, c.h - 62, x1 - x0 - 40, 44, mix(bg, fg, 0.05), radius=8)
    c.text(x0 + 36, c.h - 49, ui(rng, k, ["发消息到 {c}"], ["Message {c}"]).format(c=chans[0]), 14, grey, "chrome")
    # someone else's thread, open on the right
    rx, rw = x1 + 20, c.w - x1 - 40
    c.text(rx, 16, ui(rng, k, ["话题"], ["Thread"]), 17, fg, "chrome", bold=True)
    c.text(rx + c.width(ui(rng, k, ["话题"], ["Thread"]), 17, True) + 10, 19, chans[0], 12, grey, "chrome")
    c.text_right(c.w - 20, 14, "×", 18, grey, "chrome")
    question, answer = pick(rng, k, [("胶干透了吗？", "明早拆夹子"), ("边上那道缝要补吗", "要，我下午弄")],
                          [("Has the glue gone off?", "Clamps off in the morning"), ("Does that seam want cleating?", "Yes, this afternoon")])
    later = ui(rng, k, [["09:08", "09:11", "09:13"]], [["9:08 AM", "9:11 AM", "9:13 AM"]])
    replies = [(d[1], post, stamps[0]), (d[4], question, later[0]),
               (d[5], pick(rng, k, ["客人说周五来拿", "做得漂亮"], ["Owner is collecting Friday", "Lovely job"]), later[1]),
               (d[1], answer, later[2])]
    y = 70
    for i, (who, text, when) in enumerate(replies):
        face(c, rx, y, 30, who, square=True)
        c.text(rx + 40, y, fit(c, who, 13, rw - 120), 13, fg, "meta", bold=True)
        c.text_right(rx + rw, y + 1, when, 11, grey, "time")
        y = lines_at(c, rx + 40, y + 20, text, 13, fg, "meta", rw - 40) + 12
        if i == 0:
            c.text(rx, y, ui(rng, k, ["3 条回复"], ["3 replies"]), 12, grey, "chrome")
            c.rect(rx + 70, y + 8, rw - 70, 1, line)
            y += 28
    c.rect(rx, c.h - 62, rw, 44, mix(bg, fg, 0.05), radius=8)
    c.text(rx + 14, c.h - 49, ui(rng, k, ["回复…"], ["Reply…"]), 14, grey, "chrome")
    return c, k["truth"]


def cx_message_book(rng, scale, fonts):
    """The front counter's message book, photographed open: date, message and signature columns ruled on each page,
    entries in several hands (a note for a technician about a customer's violin, chatter, a later note), the
    asker's entry to the designer with the request and her name in the signature column; a customer's repair tag
    and a pencil lying on the pages."""
    k = content135(rng, *novel.item(rng, BOOK135), no_size=0.15)
    c = Canvas(1100, 820, scale, (118, 86, 60), fonts)
    d = k["decoys"]
    for i in range(0, 820, 14):  # the counter's grain
        c.rect(0, i, c.w, 3, mix((118, 86, 60), (96, 68, 46), (i * 37 % 100) / 100))
    print_ = (70, 80, 110)
    pages = [(50, 40), (556, 40)]
    pw, ph = 494, 740
    c.rect(44, 46, 1012, 740, (70, 50, 36))
    for px, py in pages:
        c.rect(px, py, pw, ph, (250, 247, 236))
    c.rect(544, 40, 12, 740, (214, 208, 190))  # the spine's fold
    lab = ui(rng, k, [("日期", "留言", "签名")], [("Date", "Message", "Signed")])
    datew, signw, step = 60, 140, 34
    for px, py in pages:
        c.text(px + 18, py + 14, ui(rng, k, ["前台留言簿"], ["COUNTER MESSAGES"]), 13, print_, "chrome", bold=True)
        c.text(px + 18, py + 48, lab[0], 11, print_, "chrome")
        c.text(px + datew + 26, py + 48, lab[1], 11, print_, "chrome")
        c.text(px + pw - signw + 8, py + 48, lab[2], 11, print_, "chrome")
        for j in range(20):
            c.rect(px + 12, py + 70 + j * step, pw - 24, 1, (176, 190, 214))
        c.rect(px + datew + 18, py + 44, 1, ph - 60, (220, 150, 150))
        c.rect(px + pw - signw, py + 44, 1, ph - 60, (220, 150, 150))
    customer, caller = others135(rng, k, 2)
    pens = list(PENS135)
    rng.shuffle(pens)
    inks = [(30, 50, 140), (30, 30, 36), (40, 70, 60), (110, 40, 40)]
    rng.shuffle(inks)
    # the asker heads her note to the designer on a line of its own, the request under it
    request = pick(rng, k, ["给 {n}（设计）：", "{n}，设计的事："], ["For {n} (design):", "{n} - design job:"]).format(n=d[0]) + "\n" + \
        asked(rng, k, joined=True)
    day = ui(rng, k, [["10/12", "10/13", "10/14", "10/15", "10/16", "10/17"]], [["12/10", "13/10", "14/10", "15/10", "16/10", "17/10"]])
    entries = [(0, day[0], pick(rng, k, ["{c}来电问大提琴几时修好，请回电。"], ["{c} rang about the cello, please ring back."]).format(c=caller),
                d[5], "meta"),
               (0, day[1], pick(rng, k, CHATTER135, EN_CHATTER135), d[3], "meta"),
               (0, day[2], pick(rng, k, ["给{t}：{c}的小提琴周五来取，琴码已换好。"], ["For {t}: {c}'s violin is collected Friday, new bridge fitted."])
                .format(t=d[2], c=customer), d[1], "meta"),
               (1, day[3], pick(rng, k, ["松香和E弦补货到了，放在柜台下面。"], ["Rosin and E strings restocked, under the counter."]), d[5], "meta"),
               (1, day[4], request, k["asker"], "body"),
               (1, day[5], pick(rng, k, ["下午我去北岭送琴，店里四点关门。"], ["Out delivering this afternoon, shop shuts at 4."]), d[4], "meta")]
    rows, room = [1, 1], [12, 20]  # the repair tag lies over the left page's lower half
    hands = {}
    for page, date, text, who, role in entries:
        px, py = pages[page]
        n = hands.setdefault(who, len(hands))  # one hand and one pen to each writer
        pen, ink = pens[n % len(pens)], inks[n % len(inks)]
        first = rows[page]
        head = in_pen(c, pen, wrap, text.split("\n")[0], 18, pw - datew - signw - 40) if "\n" in text else []
        lines = in_pen(c, pen, wrap, text, 18, pw - datew - signw - 40)
        if who != k["asker"] and room[page] - first < len(lines):
            continue
        base = py + 70 + first * step
        pen_text(c, pen, px + 18, base - 26, date, 16, ink, "time")
        for j, bit in enumerate(lines):
            pen_text(c, pen, px + datew + 26, base - 26 + j * step, bit, 18, ink, "meta" if j < len(head) else role)
        # the signature on the entry's last line, smaller where a long name would not fit its column
        size = min(18, 18 * (signw - 16) / in_pen(c, pen, lambda c: c.width(who, 18)))
        pen_text(c, pen, px + pw - signw + 8, base - 26 + (len(lines) - 1) * step + (18 - size), who, size, ink,
                 "sender" if who == k["asker"] else "meta")
        rows[page] = first + len(lines) + 1
    # the repair tag and the pencil
    tx, ty = 90, 520
    c.rect(tx + 4, ty + 5, 170, 240, (90, 66, 46))
    c.rect(tx, ty, 170, 240, (248, 226, 150))
    c.circle(tx + 75, ty + 12, 20, (118, 86, 60))
    c.text(tx + 16, ty + 46, ui(rng, k, ["维修单 No.%04d"], ["REPAIR No.%04d"]) % rng.randrange(1, 9999), 12, (60, 50, 40), "chrome", bold=True)
    tag = [(ui(rng, k, ["客户"], ["Name"]), customer), (ui(rng, k, ["乐器"], ["Item"]), pick(rng, k, ["小提琴 4/4"], ["Violin 4/4"])),
           (ui(rng, k, ["取件"], ["Due"]), ui(rng, k, ["周五"], ["Fri"]))]
    yy = ty + 76
    for label, value in tag:
        c.text(tx + 16, yy, label, 11, (60, 50, 40), "chrome")
        for bit in in_pen(c, pens[0], wrap, value, 15, 136)[:2]:
            pen_text(c, pens[0], tx + 16, yy + 18, bit, 15, (30, 30, 36), "meta")
            yy += 22
        yy += 30
    c.rect(640, 738, 340, 12, (230, 180, 40))
    c.rect(980, 738, 26, 12, (236, 210, 170))
    photographed(c, rng)
    return c, k["truth"]


def cx_print_order(rng, scale, fonts):
    """The in-house print shop's order page: the order's number and status, "placed by" the asker, the items (the
    job with its size in the format cell, quantity and price), the date wanted, her order note with the request;
    beside it who it is delivered to, who approved it and who does the artwork; recent orders by others under it;
    the signed-in designer at the top."""
    k = content135(rng, *novel.item(rng, ORDER135), no_size=0.1, no_deadline=0.1)
    c = Canvas(1280, 780, scale, (246, 246, 244), fonts)
    fg, grey, rule = (34, 34, 38), (112, 112, 120), (224, 224, 226)
    accent = rng.choice([(200, 80, 40), (30, 110, 150), (110, 60, 140)])
    d = k["decoys"]
    me = d[0]
    shop = pick(rng, k, *SHOP135)
    c.rect(0, 0, c.w, 56, (255, 255, 255))
    c.rect(0, 56, c.w, 1, rule)
    c.rect(22, 14, 28, 28, accent, radius=6)
    c.text(60, 16, ui(rng, k, ["物料小铺"], ["Print Counter"]), 17, fg, "chrome", bold=True)
    c.text(230, 19, ui(rng, k, ["商品   订单   审批   模板"], ["Products   Orders   Approvals   Templates"]), 13, grey, "chrome")
    face(c, c.w - 48, 12, 32, me)
    c.text_right(c.w - 58, 19, me, 13, fg, "meta")
    c.text(40, 76, ui(rng, k, ["订单 › 订单详情"], ["Orders › Order details"]), 12, accent, "chrome")
    px, pw = 40, 800
    c.rect(px, 100, pw, c.h - 120, (255, 255, 255), radius=8, outline=rule)
    no = "#PO-%05d" % rng.randrange(10000, 99999)
    c.text(px + 24, 120, ui(rng, k, ["订单 {n}"], ["Order {n}"]).format(n=no), 20, fg, "meta", bold=True)
    chip(c, px + 36 + c.width(ui(rng, k, ["订单 {n}"], ["Order {n}"]).format(n=no), 20, True), 124,
         ui(rng, k, ["待设计稿"], ["Awaiting artwork"]), 12, (255, 255, 255), accent, "chrome")
    placed = ui(rng, k, ["由 {n} 于 10月16日 14:05 下单"], ["Placed by {n} on 16 Oct at 14:05"]).format(n=k["asker"])
    named(c, px + 24, 156, placed, k["asker"], 13, grey, "time")
    # the items
    heads = ui(rng, k, [["商品", "尺寸", "数量", "单价"]], [["Item", "Format", "Qty", "Unit price"]])
    xs = [px + 24, px + 380, px + 610, px + 690]
    y = 196
    c.rect(px + 12, y - 8, pw - 24, 34, (247, 247, 248))
    for hx, h in zip(xs, heads):
        c.text(hx, y, h, 12, grey, "chrome", bold=True)
    y += 40
    unit = ui(rng, k, ["¥{p}"], ["£{p}"])
    items = [(title_case(k["deliverable"]), dash(k["size_text"]), str(rng.choice([100, 200, 500])), unit.format(p="%.2f" % rng.uniform(0.3, 4))),
             (ui(rng, k, ["设计服务（内部）"], ["Artwork (in-house)"]), "—", "1", unit.format(p="0.00"))]
    for i, (what, form, qty, price) in enumerate(items):
        c.rect(px + 24, y - 4, 40, 40, mix((255, 255, 255), accent, 0.2 if i == 0 else 0.08), radius=4)
        lines = wrap(c, what, 14, 280)
        for j, l in enumerate(lines):
            c.text(px + 76, y + j * 20, l, 14, fg, "meta", bold=i == 0)
        c.text(xs[1], y, fit(c, form, 14, 220), 14, fg, "body" if i == 0 else "meta")
        c.text(xs[2], y, qty, 14, fg, "meta")
        c.text(xs[3], y, price, 14, fg, "meta")
        y += max(56, 20 * len(lines) + 24)
        c.rect(px + 24, y - 10, pw - 48, 1, rule)
    y += 10
    c.text(px + 24, y, ui(rng, k, ["期望交付"], ["Wanted by"]), 13, grey, "chrome")
    c.text(px + 150, y, dash(due(k)), 14, fg, "body")
    c.text(px + 420, y, ui(rng, k, ["配送方式"], ["Delivery"]), 13, grey, "chrome")
    c.text(px + 520, y, ui(rng, k, ["送到门店"], ["To the shop"]), 14, fg, "meta")
    y += 40
    c.text(px + 24, y, ui(rng, k, ["下单备注"], ["Order note"]), 13, grey, "chrome")
    note = asked(rng, k, size=False, deadline=False)
    if rng.random() < 0.5:
        note = pick(rng, k, ["旧的那版客人反映字太小。"], ["Customers said the old one's print was too small. "]) + note
    c.rect(px + 24, y + 24, pw - 48, 120, (251, 250, 246), radius=6, outline=rule)
    lines_at(c, px + 40, y + 38, note, 14, fg, "body", pw - 80, 1.6)
    y += 172
    c.text(px + 24, y, ui(rng, k, ["订单记录"], ["History"]), 13, grey, "chrome")
    log = [(ui(rng, k, ["10月16日 15:12"], ["16 Oct 15:12"]), ui(rng, k, ["{n} 认领了设计稿"], ["{n} claimed the artwork"]).format(n=me)),
           (ui(rng, k, ["10月16日 14:31"], ["16 Oct 14:31"]), ui(rng, k, ["{n} 批准了订单"], ["{n} approved the order"]).format(n=d[2])),
           (ui(rng, k, ["10月16日 14:05"], ["16 Oct 14:05"]), ui(rng, k, ["{n} 提交了订单"], ["{n} placed the order"]).format(n=k["asker"]))]
    for when, what in log:
        y += 30
        c.circle(px + 28, y + 5, 8, accent)
        c.text(px + 46, y, when, 12, grey, "time")
        c.text(px + 180, y, fit(c, what, 13, pw - 210), 13, fg, "meta")
    # the side cards
    sx, sw = px + pw + 24, c.w - px - pw - 64
    c.rect(sx, 100, sw, 300, (255, 255, 255), radius=8, outline=rule)
    cards = [(ui(rng, k, ["收货人"], ["Deliver to"]), d[1], "%s · %s" % (shop, pick(rng, k, ["前台"], ["front counter"]))),
             (ui(rng, k, ["审批"], ["Approved by"]), d[2], ui(rng, k, ["已批准 · 10月16日"], ["Approved · 16 Oct"])),
             (ui(rng, k, ["设计对接"], ["Artwork by"]), me, ui(rng, k, ["已认领"], ["Claimed"]))]
    y = 120
    for label, who, note2 in cards:
        c.text(sx + 18, y, label, 12, grey, "chrome")
        face(c, sx + 18, y + 22, 28, who)
        c.text(sx + 56, y + 22, fit(c, who, 14, sw - 76), 14, fg, "meta")
        c.text(sx + 56, y + 42, fit(c, note2, 11, sw - 76), 11, grey, "meta")
        y += 92
    c.rect(sx, 420, sw, 260, (255, 255, 255), radius=8, outline=rule)
    c.text(sx + 18, 438, ui(rng, k, ["最近订单"], ["Recent orders"]), 14, fg, "chrome", bold=True)
    recent = [(d[3], pick(rng, k, ["门店名片", "调音锤贴纸"], ["Business cards", "Tuning hammer stickers"])),
              (d[4], pick(rng, k, ["维修单据本", "松香包装盒"], ["Repair docket books", "Rosin boxes"])),
              (others135(rng, k, 1)[0], pick(rng, k, ["圣诞贺卡"], ["Christmas cards"]))]
    y = 474
    for who, what in recent:
        c.text(sx + 18, y, "#PO-%05d" % rng.randrange(10000, 99999), 12, accent, "meta")
        c.text(sx + 18, y + 20, fit(c, what, 13, sw - 36), 13, fg, "meta")
        c.text(sx + 18, y + 40, fit(c, who, 12, sw - 36), 12, grey, "meta")
        y += 66
    return c, k["truth"]


def cx_tuning_tablet(rng, scale, fonts):
    """A tuning app on a tablet, mid-job: the customer's file, the note being tuned with its strobe and partials,
    the keyboard; notification banners stacked over the right side: the workshop group's message "name: text"
    (the asker's request, expanded), the calendar's next visit with its customer, a payment from a customer, a
    colleague's mention."""
    k = content135(rng, *novel.item(rng, TABLET135))
    dark = rng.random() < 0.6
    bg, panel, fg, grey = ((18, 20, 24), (32, 35, 42), (226, 228, 232), (140, 146, 156)) if dark else \
        ((236, 238, 240), (255, 255, 255), (30, 32, 36), (110, 114, 122))
    c = Canvas(1180, 820, scale, bg, fonts)
    accent = rng.choice([(250, 180, 40), (80, 200, 140), (90, 160, 250)])
    d = k["decoys"]
    c.text(20, 8, rng.choice(gen.CLOCKS), 12, fg, "chrome", bold=True)
    c.text_right(c.w - 20, 8, "%d%%" % rng.randrange(20, 95), 12, fg, "chrome")
    # the customer's file
    c.rect(20, 40, 300, 520, panel, radius=12)
    c.text(38, 58, ui(rng, k, ["客户档案"], ["Client file"]), 13, grey, "chrome", bold=True)
    client = others135(rng, k, 1)[0]
    c.text(38, 84, fit(c, client, 18, 264), 18, fg, "meta", bold=True)
    facts = [(ui(rng, k, ["乐器"], ["Instrument"]), pick(rng, k, ["立式琴 · 1998", "三角琴 · 1986"], ["Upright · 1998", "Baby grand · 1986"])),
             (ui(rng, k, ["地址"], ["Address"]), pick(rng, k, ["江滨花园7栋1101"], ["2 Mill Cottages, Sulby"])),
             (ui(rng, k, ["上次"], ["Last visit"]), ui(rng, k, ["2024年3月"], ["March 2024"])),
             (ui(rng, k, ["湿度"], ["Humidity"]), "%d%%" % rng.randrange(38, 66)),
             (ui(rng, k, ["标准音"], ["Pitch"]), "A4 = 440 Hz")]
    y = 124
    for label, value in facts:
        c.text(38, y, label, 12, grey, "chrome")
        y = lines_at(c, 38, y + 18, value, 14, fg, "meta", 264) + 12
    # the note being tuned
    mx, mw = 340, c.w - 360
    c.rect(mx, 40, mw, 520, panel, radius=12)
    note = rng.choice(["A4", "C4", "F#3", "E5", "G2"])
    cents = rng.uniform(-4, 4)
    c.text(mx + 30, 60, note, 64, fg, "meta", bold=True)
    c.text(mx + 30, 150, "%+.1f ¢" % cents, 22, accent, "meta")
    left, right = mx + 30, mx + mw - 30
    for band in range(4):  # the strobe's turning bands
        by = 210 + band * 44
        shift = (band * 17 + int(cents * 9)) % 40
        for i in range(-1, int((right - left) / 40) + 1):
            x0, x1 = max(left, left + i * 40 + shift), min(right, left + i * 40 + shift + 20)
            if x1 > x0:
                c.rect(x0, by, x1 - x0, 32, mix(panel, accent, 0.35 + band * 0.15))
    c.text(mx + 30, 402, ui(rng, k, ["泛音"], ["Partials"]), 12, grey, "chrome", bold=True)
    for i in range(8):
        hgt = 80 / (1 + i * 0.6)
        c.rect(mx + 30 + i * 34, 510 - hgt, 20, hgt, mix(panel, fg, 0.4))
        c.text(mx + 36 + i * 34, 516, str(i + 1), 10, grey, "chrome")
    # the keyboard
    c.rect(20, 580, c.w - 40, 210, panel, radius=12)
    c.rect(38, 598, c.w - 76, 174, (70, 70, 74))
    kw = (c.w - 80) / 52
    for i in range(52):
        c.rect(40 + i * kw, 600, kw - 1.5, 170, (250, 250, 248))
    for i in range(51):
        if i % 7 not in (2, 6):
            c.rect(40 + (i + 1) * kw - kw * 0.3, 600, kw * 0.6, 104, (24, 24, 28))
    # the notifications
    bx, bw = c.w - 450, 420
    card, cfg, cgrey = ((246, 247, 249), (24, 26, 30), (104, 108, 116))
    y = 30

    def banner(app, when, lines, h):
        c.rect(bx + 3, y + 5, bw, h, (10, 10, 14) if dark else (180, 184, 190), radius=14)
        c.rect(bx, y, bw, h, card, radius=14)
        c.rect(bx + 14, y + 14, 20, 20, rng.choice(gen.AVATARS), radius=5)
        c.text(bx + 42, y + 16, app, 11, cgrey, "chrome")
        c.text_right(bx + bw - 16, y + 16, when, 11, cgrey, "time")
        return y + 42

    shop = pick(rng, k, *TUNERS135)
    group = ui(rng, k, ["{s}·技师群"], ["{s} crew"]).format(s=shop)
    message = ui(rng, k, ["{n}：{t}"], ["{n}: {t}"]).format(n=k["asker"], t=asked(rng, k, joined=True))
    mlines = wrap(c, message, 14, bw - 28)
    msg = ("msg", 42 + 24 + 21 * len(mlines) + 12)
    visit = ("visit", 100)
    paid = ("paid", 100)
    mention = ("mention", 100)
    stack = [msg, visit, paid, mention]
    first = stack.pop(rng.randrange(2))
    stack.insert(0, first)
    for kind, h in stack:
        if y + h > 560:
            break
        if kind == "msg":
            yy = banner(ui(rng, k, ["消息"], ["Messages"]), ui(rng, k, ["刚刚"], ["now"]), mlines, h)
            c.text(bx + 14, yy, fit(c, group, 14, bw - 28), 14, cfg, "meta", bold=True)
            yy += 24
            for line in mlines:
                named(c, bx + 14, yy, line, k["asker"], 14, cfg, "body")
                yy += 21
        elif kind == "visit":
            yy = banner(ui(rng, k, ["日历"], ["Calendar"]), ui(rng, k, ["30分钟后"], ["in 30 min"]), [], h)
            c.text(bx + 14, yy, ui(rng, k, ["下一个上门 14:30"], ["Next visit 2:30 PM"]), 14, cfg, "meta", bold=True)
            c.text(bx + 14, yy + 24, fit(c, ui(rng, k, ["{n} · 三角琴整音"], ["{n} · grand, voicing"]).format(n=d[2]), 13, bw - 28), 13,
                   cfg, "meta")
        elif kind == "paid":
            yy = banner(ui(rng, k, ["收款"], ["Payments"]), ui(rng, k, ["1小时前"], ["1h ago"]), [], h)
            c.text(bx + 14, yy, ui(rng, k, ["到账 ¥380.00"], ["Received £65.00"]), 14, cfg, "meta", bold=True)
            c.text(bx + 14, yy + 24, fit(c, ui(rng, k, ["来自 {n}"], ["from {n}"]).format(n=d[3]), 13, bw - 28), 13, cfg, "meta")
        else:
            yy = banner(ui(rng, k, ["消息"], ["Messages"]), ui(rng, k, ["2小时前"], ["2h ago"]), [], h)
            c.text(bx + 14, yy, fit(c, ui(rng, k, ["{n} 提到了你"], ["{n} mentioned you"]).format(n=d[4]), 14, bw - 28), 14, cfg, "meta",
                   bold=True)
            c.text(bx + 14, yy + 24, fit(c, "@%s %s" % (d[0], pick(rng, k, CHATTER135, EN_CHATTER135)), 13, bw - 28), 13, cfg, "meta")
        y += h + 10
    return c, k["truth"]


LOOKS135 = {name[3:]: f for name, f in globals().items() if name.startswith("cx_")}


if __name__ == "__main__":
    novel.main_of(LOOKS135, "novel135.")
