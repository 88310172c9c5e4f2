#!/usr/bin/python3 -B
"""A hundred-and-fifty-second group of screens, all from hat makers and millinery
studios (a millinery studio's group chat on a phone with the asker's voice
message transcribed under it, the workroom's order system open on a bespoke
order's record with label and value rows, a mail read in a web client with a
bridal boutique's mail forwarded under it, the season's collection booklet in
an online document with its comment column, a hat makers' community thread
with its byline and replies, a task board with one card open over its lists,
the workroom whiteboard photographed with a note for design signed in marker,
a calendar with an invite's details open over the week), with names,
deliverables, asks, sizes, deadlines, labels and chatter of their own.

For evaluation only: these looks and this vocabulary are never trained or
tuned on, so the score on them is a check of how far the engine reads screens
it was not fitted to. Keep this file out of every training command; score
the set once.

  /usr/bin/python3 -B novel152.py --out DIR [--seed novel152] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel152.<look>", held out), so score.py reads the set
unchanged.
"""

import gen
import novel
from draw import Canvas
from novel import asked, chip, dash, due, face, lines_at, mix, pick, wrap
from novel5 import comment_cards, fit, share_bar, ui
from novel16 import chat_end, chat_feed, face_rows, in_pen, named, pen_text, photographed

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

COMMON152 = "武闫龙万严侯孔戴"
RARE152 = "广家"
GIVEN152 = ["纱缨", "翎舒", "绢禾", "缎秋", "檐语", "缨宁", "帛言", "绒芷", "纱月", "檐青", "绢颖", "缎宜", "翎溪"]
EN_FIRST152 = ["Blanchette", "Clementia", "Maudlyn", "Petronilla", "Isotta", "Orabel", "Melisende", "Aveline"]
EN_LAST152 = ["Capper", "Feltham", "Blocksidge", "Boatwright", "Trimble", "Brimble", "Strawbridge", "Crownshield", "Plaitford",
              "Sinnamay"]
PINYIN152 = ["Wu Shaying", "Yan Lingshu", "Long Juanhe", "Kong Duanqiu", "Dai Yanyu", "Hou Yingning"]

ASKS152 = ["工作室想请设计做个{d}", "{d}想拜托设计出一版", "店里需要一份{d}，辛苦", "请设计同事帮忙弄个{d}"]
EN_ASKS152 = ["Could design trim up a {d} for us?", "The workroom would love a {d}", "Might design shape up a {d}?",
              "We're in need of a {d}"]
# window and show pieces are measured large, labels and cards small, booklets as pages, the web shop in pixels
LARGE152 = ([("宽2.4米 高1.6米", "2.4m×1.6m"), ("180×60厘米", "180cm×60cm"), ("1500×2200mm", "1500mm×2200mm"), ("A0 竖版", "A0")],
            [("2.4 m wide by 1.6 m high", "2.4m×1.6m"), ("180 x 60 cm", "180cm×60cm"), ("1500 x 2200 mm", "1500mm×2200mm"),
             ("A0, portrait", "A0")])
SMALL152 = ([("55×90毫米", "55mm×90mm"), ("A7 双面", "A7"), ("9×5.5cm", "9cm×5.5cm"), ("40×120毫米", "40mm×120mm")],
            [("55 x 90 mm", "55mm×90mm"), ("A7, both sides", "A7"), ("9 by 5.5 cm", "9cm×5.5cm"), ("40 x 120 mm", "40mm×120mm")])
PAGE152 = ([("A5 锁线 32页", "A5"), ("210×270毫米", "210mm×270mm"), ("A4 风琴折", "A4")],
           [("A5, sewn, 32pp", "A5"), ("210 x 270 mm", "210mm×270mm"), ("A4, concertina-folded", "A4")])
SCREEN152 = ([("1080*1350 竖图", "1080×1350"), ("1080*1920 快拍", "1080×1920"), ("1200*628", "1200×628")],
             [("1080 x 1350 px", "1080×1350"), ("1080 by 1920, for stories", "1080×1920"), ("1200 by 628", "1200×628")])
# what each look's asker is most likely to want, each with the sizes it is measured in
CHAT152 = [(("新季帽款海报", "新季帽款"), ("new season hat drop graphic", "hat drop"), [SCREEN152, LARGE152]),
           (("马会帽饰预订海报", "马会帽饰"), ("race day headpiece pre-order poster", "race day headpiece"), [SCREEN152, LARGE152]),
           (("帽盒封口贴", "帽盒封口贴"), ("hatbox seal sticker", "hatbox seal"), [SMALL152])]
ORDER152 = [(("定制礼帽帽里标", "帽里标"), ("bespoke hat lining label", "lining label"), [SMALL152]),
            (("量帽尺寸卡", "量帽尺寸卡"), ("head measurement card", "measurement card"), [SMALL152, PAGE152]),
            (("帽楦架标签", "帽楦架标签"), ("set of hat block shelf labels", "block labels"), [SMALL152])]
MAIL152 = [(("婚纱店联名头纱册", "头纱册"), ("bridal veil collection booklet", "veil collection"), [PAGE152]),
           (("橱窗帽架背板", "帽架背板"), ("window hat stand backdrop", "hat stand backdrop"), [LARGE152]),
           (("快闪店帽款价签板", "价签板"), ("pop-up price board", "price board"), [LARGE152, PAGE152])]
DOC152 = [(("秋冬毡帽系列册", "毡帽系列"), ("autumn felt collection booklet", "felt collection"), [PAGE152]),
          (("帽子打理卡", "打理卡"), ("brushing and storage leaflet", "storage leaflet"), [SMALL152, PAGE152]),
          (("草编帽系列内页", "草编帽系列"), ("straw boater range spread", "boater range"), [PAGE152])]
FORUM152 = [(("帽艺课招生海报", "帽艺课"), ("millinery class poster", "millinery class"), [LARGE152, SCREEN152]),
            (("手作集市摊位布", "摊位布"), ("craft fair stall cloth", "stall cloth"), [LARGE152]),
            (("毛毡帽教程封面", "毛毡帽教程"), ("felting tutorial cover", "felting tutorial"), [SCREEN152, PAGE152])]
TASK152 = [(("帽檐绣样", "帽檐绣样"), ("brim embroidery motif", "embroidery motif"), [SMALL152]),
           (("网店首屏横幅", "首屏横幅"), ("web shop hero banner", "hero banner"), [SCREEN152]),
           (("羽饰详情页", "羽饰"), ("plume trim product page", "plume trim"), [SCREEN152])]
BOARD152 = [(("定帽预约卡", "定帽预约卡"), ("fitting appointment card", "appointment card"), [SMALL152]),
            (("帽盒衬纸印花", "帽盒衬纸"), ("hatbox lining paper print", "lining paper"), [LARGE152, PAGE152]),
            (("作坊夏季折扣告示", "夏季折扣"), ("workroom summer sale notice", "summer sale"), [LARGE152, PAGE152])]
INVITE152 = [(("帽饰秀走台背景", "走台背景"), ("hat show runway backdrop", "runway backdrop"), [LARGE152]),
             (("品牌故事墙", "品牌故事墙"), ("brand heritage wall", "heritage wall"), [LARGE152]),
             (("私享帽饰沙龙邀请函", "帽饰沙龙"), ("private hat salon invitation", "hat salon"), [SMALL152, SCREEN152])]

SIZE_FORMS152 = ["尺码就按{s}", "规格给{s}", "版面照{s}做"]
EN_SIZE_FORMS152 = ["shaped to {s}", "{s}, trimmed", "blocked out at {s}"]
DEADLINES152 = [("春季马会前", "春季马会"), ("4月18日下午三点前", "4月18日下午三点"), ("婚纱展开幕前", "婚纱展开幕"),
                ("周四试帽会前", "周四试帽会"), ("帽坯到货前", "帽坯到货"), ("母亲节上新前", "母亲节上新")]
EN_DEADLINES152 = [("before Ladies' Day at the races", "Ladies' Day"), ("by 3pm on the 18th", "3pm on the 18th"),
                   ("ahead of the bridal fair", "bridal fair"), ("by Thursday's fitting day", "Thursday's fitting day"),
                   ("before the spring drop goes live", "spring drop")]
DEADLINE_FORMS152 = ["{t}得赶出来挂上", "{t}请出稿", "{t}务必赶出来"]
EN_DEADLINE_FORMS152 = ["ready and boxed {t}", "{t}, pins and all", "{t} if the stars align"]
CHATTER152 = ["熨帽机的水箱又漏了", "57码的帽坯又缺货", "定型胶快用完了", "罗缎供应商换了新色卡", "楼下快递把帽盒压扁了"]
EN_CHATTER152 = ["The hat steamer's leaking again", "We're short of size 57 blocks", "Stiffener is nearly gone",
                 "The courier squashed another hatbox"]
ACKS152 = ["好，把帽子的白底图发我", "收到，明天出两版", "行，我沿用上季的字体", "可以，模特图谁来挑？"]
EN_ACKS152 = ["Sure, send me the shots on white", "Two options tomorrow", "I'll carry over last season's type",
              "Fine, who picks the model shots?"]


person152 = novel.person_of(EN_FIRST152, EN_LAST152, PINYIN152, ["Wu", "Kong", "Dai"], RARE152, COMMON152, GIVEN152,
                            rare_share=0.02)


WORDS152 = dict(person=person152, asks=(ASKS152, EN_ASKS152), deadlines=(DEADLINES152, EN_DEADLINES152),
                size_forms=(SIZE_FORMS152, EN_SIZE_FORMS152), deadline_forms=(DEADLINE_FORMS152, EN_DEADLINE_FORMS152),
                mend=novel.as_written)


content152 = novel.content_of(WORDS152, EN_FIRST152, EN_LAST152)


def when152(rng, k):
    return ui(rng, k, ["刚刚", "6分钟前", "16:24", "昨天 11:52"], ["just now", "6 min ago", "4:24 PM", "Yesterday 11:52 AM"])


def others152(rng, k, n):
    """n more people of the screen (clients, makers, suppliers) who are neither the asker nor a decoy."""
    return novel.others(rng, k, n, person152)


def upper1(text):
    return text[0].upper() + text[1:]


MARKER152 = ("/usr/share/fonts/opentype/noto/NotoSerifCJK-Bold.ttc", 2, "/usr/share/fonts/opentype/noto/NotoSerifCJK-Bold.ttc", 2)
STUDIO152 = (["绢檐帽艺工作室", "南枝手作帽坊", "栖羽礼帽定制"], ["Capper & Trim Millinery", "The Blocking Room", "Feltham Lane Hats"])
DOMAINS152 = {"绢檐帽艺工作室": "juanyan-maoyi.cn", "南枝手作帽坊": "nanzhi-hats.cn", "栖羽礼帽定制": "qiyu-limao.cn",
              "Capper & Trim Millinery": "cappertrim.co.uk", "The Blocking Room": "theblockingroom.com",
              "Feltham Lane Hats": "felthamlanehats.co.uk"}


# ---------------------------------------------------------------- looks

def cx_studio_chat(rng, scale, fonts):
    """A millinery studio's group chat on a phone: a maker @-mentioning another about a client's fitting, a photo
    of the blocks on the bench, the asker (her name over her bubbles) sending a voice message whose transcript is
    shown under it with the request, a colleague's reply quoting her; the phone's owner on the right, unnamed. The
    oldest messages scroll away when the request would not fit."""
    k = content152(rng, *novel.item(rng, CHAT152))
    _, th = gen.theme(rng)
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey = th["text"], th["grey"]
    d = k["decoys"]
    studio = pick(rng, k, *STUDIO152)
    gen.status_bar(c, th, rng)
    gen.title_bar(c, th, rng, 28, "%s (%d)" % (studio, rng.randrange(5, 14)), "chrome")
    text = asked(rng, k, joined=True)
    seconds = rng.randrange(9, 48)
    client = others152(rng, k, 1)[0]
    items = [(d[1], pick(rng, k, ["@{m} {c}下午两点来试帽，记得把头纱熨好", "@{m} {c}的礼帽帽檐再压低一点"],
                         ["@{m} {c}'s fitting is at two, veil steamed please", "@{m} the client, {c}, wants her brim a touch lower"])
              .format(m=d[2], c=client), "meta"),
             (d[2], "photo", "meta"),
             (d[2], pick(rng, k, CHATTER152, EN_CHATTER152), "meta"),
             ("time", when152(rng, k), "time"),
             (k["asker"], pick(rng, k, ["手上全是胶，我发语音了", "在缝帽檐，腾不出手"], ["Hands covered in glue, voice note coming",
                                                                      "Stitching a brim, can't type"]), "meta"),
             (k["asker"], "voice", text, "body"),
             (d[3], ui(rng, k, ["「{n}：[语音]」\n"], ["\"{n}: [Voice message]\"\n"]).format(n=k["asker"])
              + pick(rng, k, ACKS152, EN_ACKS152), "quote"),
             ("me", pick(rng, k, ["我来做，今晚先出草图", "收到，明天给你看"], ["I'll take it, sketch tonight", "Got it, will show you tomorrow"]),
              "meta")]

    def photo(c, name, text, role, y):
        c.rect(56, y, 180, 120, (214, 200, 180), radius=6)
        for i in range(3):
            c.circle(70 + i * 54, y + 30, 44, (170, 130, 90))
            c.rect(70 + i * 54, y + 70, 44, 26, (150, 110, 76))
        return y + 132

    def voice(c, name, text, role, y):
        w = 90 + seconds * 3
        c.rect(56, y, w, 38, th["other"], radius=8)
        c.text(68, y + 10, "▶", 14, fg, "chrome")
        for i in range(int((w - 90) / 5)):
            h = 4 + (i * 7 + seconds) % 14
            c.rect(88 + i * 5, y + 19 - h / 2, 2, h, grey)
        c.text_right(56 + w - 10, y + 11, '%d"' % seconds, 12, grey, "time")
        y += 44
        lines = wrap(c, text, 13, 240)
        box = mix(th["other"], th["bg"], 0.5)
        c.rect(56, y, 264, 30 + 20 * len(lines), box, radius=6)
        c.text(66, y + 6, ui(rng, k, ["转文字"], ["Transcript"]), 10, grey, "chrome")
        yy = y + 24
        for line in lines:
            c.text(66, yy, line, 13, fg, role)
            yy += 20
        return yy + 18

    def feed(c, items, y):
        return chat_feed(c, items, y, th, d[0], k["asker"], special={"photo": photo, "voice": voice})

    chat_end(c, rng, k, th, feed, items)
    return c, k["truth"]


def cx_workroom_order(rng, scale, fonts):
    """The workroom's order system open on a bespoke order's record: the order's client and her head measurement,
    label and value rows (requested by the asker, the maker, the designer it is assigned to, the size and the date
    needed), the request in the details, the order's timeline down the right; a reminder pop-up in the corner."""
    k = content152(rng, *novel.item(rng, ORDER152), no_size=0.1, no_deadline=0.1)
    c = Canvas(1280, 690, scale, (246, 243, 240), fonts)
    fg, grey, rule = (40, 34, 32), (120, 112, 108), (226, 220, 214)
    accent = rng.choice([(130, 50, 70), (40, 80, 110), (90, 100, 50)])
    d = k["decoys"]
    me = d[0]
    client = d[1]
    c.rect(0, 0, c.w, 56, accent)
    c.text(24, 16, ui(rng, k, ["帽坊管家"], ["HatLedger"]), 18, (255, 255, 255), "chrome", bold=True)
    for i, m in enumerate(ui(rng, k, [["订单", "客户", "帽坯库存", "设计需求", "报表"]], [["Orders", "Clients", "Blocks", "Design", "Reports"]])):
        c.text(180 + i * 110, 19, m, 14, (240, 232, 232), "chrome", bold=i == 0)
    face(c, c.w - 48, 12, 32, me)
    c.text_right(c.w - 58, 19, me, 13, (255, 255, 255), "meta")
    no = "BO-%05d" % rng.randrange(1000, 99999)
    c.text(32, 76, ui(rng, k, ["订单 › {n}"], ["Orders › {n}"]).format(n=no), 12, grey, "chrome")
    px, pw = 32, 780
    c.rect(px, 100, pw, c.h - 124, (255, 255, 255), radius=6, outline=rule)
    c.text(px + 24, 120, fit(c, upper1(k["deliverable"]), 19, pw - 180), 19, fg, "meta", bold=True)
    chip(c, px + pw - 120, 122, ui(rng, k, ["待设计"], ["To design"]), 12, (255, 255, 255), accent, "chrome")
    c.text(px + 24, 152, ui(rng, k, ["客户：{c} · 头围 {h} cm · 帽型：{s}"], ["Client: {c} · head {h} cm · style: {s}"])
           .format(c=client, h=rng.choice([55, 56.5, 57, 58]), s=pick(rng, k, ["宽檐毡帽", "船形草帽", "小礼帽"],
                                                                    ["wide-brim felt", "straw boater", "cocktail hat"])),
           13, grey, "meta")
    c.rect(px + 24, 180, pw - 48, 1, rule)
    rows = [(ui(rng, k, ["申请人"], ["Requested by"]), k["asker"], "sender"),
            (ui(rng, k, ["制帽师"], ["Maker"]), d[2], "meta"),
            (ui(rng, k, ["设计"], ["Designer"]), me, "meta"),
            (ui(rng, k, ["成品尺寸"], ["Size"]), dash(k["size_text"]), "body"),
            (ui(rng, k, ["需要日期"], ["Needed by"]), dash(due(k)), "body")]
    y = face_rows(c, px + 24, 198, rows, (k["asker"], d[2], me), 130, pw - 190, fg, grey, step=36)
    c.rect(px + 24, y + 4, pw - 48, 1, rule)
    y += 22
    c.text(px + 24, y, ui(rng, k, ["需求说明"], ["Details"]), 14, grey, "chrome")
    text = asked(rng, k, size=False, deadline=False)
    if rng.random() < 0.5:
        text = pick(rng, k, ["{c}是老客户，这次想整套做得讲究些。\n"], ["{c} is a regular, so we'd like the whole set to feel special.\n"]) \
            .format(c=client) + text
    c.rect(px + 24, y + 26, pw - 48, 130, (251, 249, 247), radius=4, outline=rule)
    lines_at(c, px + 38, y + 38, text, 14, fg, "body", pw - 76, 1.6)
    c.text(px + 24, y + 172, ui(rng, k, ["附件：帽型草图.jpg · 面料小样.jpg"], ["Attachments: sketch.jpg · fabric_swatch.jpg"]), 12, accent,
           "meta")
    # the timeline
    sx = px + pw + 24
    sw = c.w - sx - 32
    c.rect(sx, 100, sw, 400, (255, 255, 255), radius=6, outline=rule)
    c.text(sx + 18, 118, ui(rng, k, ["进度"], ["Timeline"]), 15, fg, "chrome", bold=True)
    log = [(me, ui(rng, k, ["被指派为设计"], ["was assigned as designer"]), ui(rng, k, ["今天 10:12"], ["Today 10:12"])),
           (d[2], pick(rng, k, ["帽坯已上楦定型", "帽身已缝好罗缎内圈"], ["blocked the crown", "stitched in the petersham band"]),
            ui(rng, k, ["昨天 17:30"], ["Yesterday 17:30"])),
           (k["asker"], ui(rng, k, ["提交了设计需求"], ["raised the design request"]), ui(rng, k, ["昨天 15:05"], ["Yesterday 15:05"])),
           (client, ui(rng, k, ["付了定金"], ["paid the deposit"]), ui(rng, k, ["3天前"], ["3 days ago"]))]
    y = 156
    for who, what, when in log:
        c.circle(sx + 22, y + 4, 10, accent)
        yy = lines_at(c, sx + 44, y, "%s %s" % (who, what), 13, fg, "meta", sw - 60)
        c.text(sx + 44, yy, when, 11, grey, "time")
        y = yy + 28
    # the reminder pop-up
    tw = 330
    tx, ty = c.w - tw - 28, c.h - 130
    c.rect(tx + 3, ty + 4, tw, 96, (200, 194, 190), radius=8)
    c.rect(tx, ty, tw, 96, (255, 255, 255), radius=8, outline=rule)
    c.text(tx + 16, ty + 12, ui(rng, k, ["提醒"], ["Reminder"]), 13, accent, "chrome", bold=True)
    c.text_right(tx + tw - 14, ty + 12, "×", 14, grey, "chrome")
    lines_at(c, tx + 16, ty + 38, ui(rng, k, ["{c} 的试帽安排在明天上午十点，制帽师 {m}。"],
                                      ["{c}'s fitting is tomorrow at 10am with {m}."]).format(c=client, m=d[2]), 13, fg, "meta", tw - 32)
    return c, k["truth"]


def cx_forwarded_mail(rng, scale, fonts):
    """A mail read in a web client: the subject, From (the asker) with her address, To (the designer, signed in) and
    Cc, her note with the request and her signature, and under it the bridal boutique's mail she forwarded, with its
    own From, date and To."""
    k = content152(rng, *novel.item(rng, MAIL152), no_size=0.1)
    c = Canvas(1100, 790, scale, (255, 255, 255), fonts)
    fg, grey, rule = (32, 32, 36), (112, 114, 120), (226, 226, 230)
    accent = rng.choice([(180, 60, 80), (60, 90, 160), (40, 120, 110)])
    d = k["decoys"]
    me = d[0]
    boutique_who = d[3]
    studio = pick(rng, k, *STUDIO152)
    boutique = pick(rng, k, ["白蔷薇婚纱馆", "素纱婚礼"], ["White Briar Bridal", "Lacewing Brides"])
    c.rect(0, 0, c.w, 60, (248, 246, 246))
    c.text(24, 18, ui(rng, k, ["邮件"], ["Mail"]), 18, accent, "chrome", bold=True)
    c.rect(130, 14, 420, 32, (255, 255, 255), radius=16, outline=rule)
    c.text(150, 21, ui(rng, k, ["搜索邮件"], ["Search mail"]), 13, grey, "chrome")
    face(c, c.w - 50, 14, 32, me)
    c.rect(0, 60, c.w, 1, rule)
    c.text(40, 76, ui(rng, k, ["← 返回收件箱    归档    删除    标为未读"], ["← Inbox    Archive    Delete    Mark unread"]), 12, grey,
           "chrome")
    x, w = 40, c.w - 80
    subject = ui(rng, k, ["转发："], ["Fwd: "]) + pick(rng, k, ["{b}合作 — {d}"], ["{b} — {d}"]).format(b=boutique, d=k["deliverable"])
    c.text(x, 108, fit(c, subject, 21, w), 21, fg, "meta", bold=True)
    face(c, x, 152, 40, k["asker"])
    labels = ui(rng, k, [("发件人：", "收件人：", "抄送：")], [("From:", "To:", "Cc:")])
    lw = max(c.width(l, 12) for l in labels) + 8
    c.text(x + 52, 150, labels[0], 12, grey, "chrome")
    c.text(x + 52 + lw, 149, k["asker"], 14, fg, "sender", bold=True)
    addr = "<%s@%s>" % (rng.choice(["studio", "orders", "hello"]), DOMAINS152[studio])
    c.text(x + 58 + lw + c.width(k["asker"], 14, True), 150, addr, 12, grey, "meta")
    c.text(x + 52, 172, labels[1], 12, grey, "chrome")
    c.text(x + 52 + lw, 172, me, 12, fg, "meta")
    c.text(x + 52, 192, labels[2], 12, grey, "chrome")
    c.text(x + 52 + lw, 192, d[1], 12, fg, "meta")
    c.text_right(x + w, 150, ui(rng, k, ["4月9日 周三 10:41"], ["Wed 9 Apr, 10:41"]), 12, grey, "time")
    c.rect(x, 222, w, 1, rule)
    y = 240
    y = lines_at(c, x, y, pick(rng, k, ["{n}，你好：", "{n}："], ["Hi {n},", "{n},"]).format(n=me), 14, fg, "meta", w) + 6
    y = lines_at(c, x, y, pick(rng, k, ["{b}想和我们合作（他们的邮件在下面）。"], ["{b} want to work with us (their mail is below)."])
                 .format(b=boutique), 14, fg, "meta", w) + 4
    y = lines_at(c, x, y, asked(rng, k, joined=rng.random() < 0.6), 14, fg, "body", w, 1.6) + 10
    y = lines_at(c, x, y, pick(rng, k, ["谢谢！"], ["Thanks ever so,"]), 14, fg, "meta", w) + 4
    c.text(x, y, k["asker"], 14, fg, "sender", bold=True)
    c.text(x, y + 22, ui(rng, k, ["{s} · 主理人"], ["Head milliner · {s}"]).format(s=studio), 12, grey, "meta")
    y += 62
    y = lines_at(c, x, y, ui(rng, k, ["---------- 转发的邮件 ----------"], ["---------- Forwarded message ----------"]), 12, grey, "meta", w)
    bmail = pick(rng, k, ["hezuo@baiqiangwei.cn"], ["weddings@whitebriar.co.uk", "hello@lacewingbrides.com"])
    head = ui(rng, k, [["发件人：{b} <{m}>", "日期：2025年4月8日 18:02", "主题：合作咨询", "收件人：{a}"]],
              [["From: {b} <{m}>", "Date: Tue, 8 Apr 2025 at 18:02", "Subject: Working together", "To: {a}"]])
    for line in head:
        c.text(x, y, line.format(b=boutique_who, m=bmail, a=k["asker"]), 12, grey, "quote")
        y += 20
    y += 10
    quoted = pick(rng, k, ["您好！我们是{b}，今年想推出一组和帽饰搭配的婚纱造型，新娘可以在店里直接试戴您的头饰。五月婚纱展我们有一个展位，"
                           "欢迎一起参展。期待回复。{n}"],
                  ["Hello! We're {b} and this year we'd love brides to try your headpieces with our gowns in the shop. We have a "
                   "stand at the May bridal fair and would be delighted to share it. Do let us know. {n}"]) \
        .format(b=boutique, n=boutique_who)
    top = y
    y = lines_at(c, x + 14, y, quoted, 13, grey, "quote", w - 20)
    c.rect(x, top - 2, 3, y - top, mix((255, 255, 255), accent, 0.4))
    if y + 60 < c.h:
        c.rect(x, y + 20, 110, 34, None, radius=17, outline=rule)
        c.text(x + 28, y + 28, ui(rng, k, ["回复"], ["Reply"]), 13, fg, "chrome")
        c.rect(x + 124, y + 20, 110, 34, None, radius=17, outline=rule)
        c.text(x + 150, y + 28, ui(rng, k, ["转发"], ["Forward"]), 13, fg, "chrome")
    return c, k["truth"]


def cx_collection_doc(rng, scale, fonts):
    """The season's collection booklet in an online document with its comment column: the foreword with its byline,
    the hats and their makers, the care page; the asker opens a thread on a heading with the request and the
    designer answers; another's comment @-mentions someone, a third is resolved; the owner and a viewer at the top."""
    k = content152(rng, *novel.item(rng, DOC152))
    c = Canvas(1280, 780, scale, (243, 242, 241), fonts)
    fg, grey, rule = (34, 32, 32), (108, 104, 104), (226, 224, 222)
    accent = rng.choice([(26, 115, 232), (160, 60, 90), (60, 110, 80)])
    d = k["decoys"]
    studio = pick(rng, k, *STUDIO152)
    c.rect(0, 0, c.w, 56, (255, 255, 255))
    c.rect(18, 12, 28, 32, accent, radius=3)
    title = pick(rng, k, ["{s} 秋冬系列文案"], ["{s}: autumn/winter collection copy"]).format(s=studio)
    c.text(58, 9, fit(c, title, 16, 700), 16, fg, "chrome")
    c.text(58, 33, ui(rng, k, ["所有者：{n} · 今天 14:06 保存"], ["Owner: {n} · saved today 14:06"]).format(n=d[4]), 11, grey, "meta")
    share_bar(c, rng, k, accent, rule, grey, viewer=d[5])
    px, pw = 40, 780
    c.rect(px, 74, pw, 800, (255, 255, 255), outline=rule)
    x, w = px + 60, pw - 120
    c.text(x, 104, fit(c, title, 22, w), 22, fg, "meta", bold=True)
    y = 150
    h1 = y
    c.text(x, y, pick(rng, k, ["一、前言"], ["1. Foreword"]), 17, fg, "meta", bold=True)
    y += 32
    c.text(x, y, ui(rng, k, ["文 / {n}"], ["Words: {n}"]).format(n=d[1]), 12, grey, "meta")
    y += 24
    y = lines_at(c, x, y, pick(rng, k, ["这一季我们回到手工上楦：每一顶毡帽都在木楦上蒸、拉、定型，帽檐的弧度由手指一点点压出来。"],
                               ["This season we went back to hand blocking: every felt is steamed, pulled and set on a wooden "
                                "block, and each brim is shaped by hand."]), 14, fg, "meta", w, 1.7) + 16
    h2 = y
    c.text(x, y, pick(rng, k, ["二、本季帽款"], ["2. The hats"]), 17, fg, "meta", bold=True)
    y += 34
    makers = others152(rng, k, 4)
    hats = pick(rng, k, [["宽檐软呢帽", "钟形帽", "贝雷帽", "小圆礼帽"]], [["Wide-brim fedora", "Cloche", "Beret", "Pillbox"]])
    for hat, maker in zip(hats, makers):
        c.text(x, y, hat, 13, fg, "meta")
        c.text(x + 300, y, ui(rng, k, ["制作：{m}"], ["Made by {m}"]).format(m=maker), 13, grey, "meta")
        y += 24
    y += 22
    heading = pick(rng, k, ["三、护理与收纳"], ["3. Care and storage"])
    hy = y
    c.rect(x - 3, y - 3, c.width(heading, 17, True) + 6, 30, mix((255, 255, 255), (250, 200, 40), 0.45))
    c.text(x, y, heading, 17, fg, "meta", bold=True)
    y += 36
    y = lines_at(c, x, y, pick(rng, k, ["毡帽用软毛刷顺着纹理刷；草帽避免受潮；不戴时请放回帽盒，帽冠朝下。"],
                               ["Brush felt with the nap using a soft brush; keep straw dry; store in the hatbox, crown down, "
                                "when not worn."]), 14, fg, "meta", w, 1.7) + 16
    c.text(x, y, pick(rng, k, ["四、定制流程"], ["4. Made to measure"]), 17, fg, "meta", bold=True)
    y += 36
    lines_at(c, x, y, pick(rng, k, ["先预约量头围，再选帽坯和面料，第一次试帽约在两周后，成品一般需要四到六周。"],
                           ["Book a measuring, choose the block and the fabric, and come back for a first fitting about two "
                            "weeks later; a finished hat takes four to six weeks."]), 14, fg, "meta", w, 1.7)
    comments = [(d[2], "@%s %s" % (d[3], pick(rng, k, ["前言能不能再短一点？", "这段配哪张图？"], ["could the foreword be shorter?",
                                                                              "which photo goes here?"])), h1, "meta", []),
                (d[3], pick(rng, k, ["帽款名字已和制帽师核对", "名字都对上了"], ["Hat names checked with the makers", "Names all match"]), h2,
                 "resolved", []),
                (k["asker"], asked(rng, k, joined=rng.random() < 0.6), hy, "body", [(d[0], pick(rng, k, ACKS152, EN_ACKS152))])]
    comment_cards(c, rng, k, comments, (px + pw + 24, c.w - px - pw - 44), (fg, grey, accent, rule), face, when152, y=74)
    return c, k["truth"]


def cx_makers_thread(rng, scale, fonts):
    """A hat makers' community thread: votes down the left of the post, the byline "Posted by" the asker with her
    studio's flair, the request in the post, then replies, the designer's under hers and a member's @-mentioning
    another; the community's rules and its moderators in a side column, the signed-in member at the top."""
    k = content152(rng, *novel.item(rng, FORUM152))
    c = Canvas(1200, 740, scale, (236, 234, 232), fonts)
    fg, grey, rule = (28, 28, 30), (112, 110, 112), (216, 214, 212)
    accent = rng.choice([(200, 80, 40), (90, 70, 150), (30, 110, 120)])
    d = k["decoys"]
    studio = pick(rng, k, *STUDIO152)
    c.rect(0, 0, c.w, 54, (255, 255, 255))
    c.circle(20, 11, 32, accent)
    c.text(62, 16, ui(rng, k, ["帽艺圈"], ["r/millinerycraft"]), 17, fg, "chrome", bold=True)
    c.rect(300, 11, 440, 32, (240, 238, 236), radius=16)
    c.text(320, 18, ui(rng, k, ["搜索社区"], ["Search community"]), 13, grey, "chrome")
    face(c, c.w - 46, 11, 32, d[5])
    c.text_right(c.w - 56, 18, d[5], 13, fg, "meta")
    mx, mw = 24, 800
    bx = mx + 60
    tw = mw - 84
    context = pick(rng, k, ["下个月开新一期课，想把宣传弄得像样点。", "大家好，作坊刚搬了新地方。"],
                   ["We're starting a new term next month and want it to look the part.", "Hello all, the workroom has just moved."])
    text = asked(rng, k, joined=rng.random() < 0.5)
    post_h = max(200, 178 + 14 * 1.6 * (len(wrap(c, context, 14, tw)) + len(wrap(c, text, 14, tw))) + 52 - 70)
    c.rect(mx, 70, mw, post_h, (255, 255, 255), radius=6, outline=rule)
    c.text(mx + 16, 86, "▲", 16, accent, "chrome")
    votes = str(rng.randrange(12, 240))
    c.text(mx + 24 - c.width(votes, 13, True) / 2, 110, votes, 13, fg, "chrome", bold=True)
    c.text(mx + 16, 132, "▼", 16, grey, "chrome")
    named(c, bx, 84, ui(rng, k, ["由 {n} 发布 · 5小时前"], ["Posted by {n} · 5h"]).format(n=k["asker"]), k["asker"], 12, grey, "meta")
    chip(c, bx, 106, studio, 11, accent, mix((255, 255, 255), accent, 0.15), "chrome")
    title = pick(rng, k, ["【求设计】{d}", "有没有懂设计的帮帮忙：{d}"], ["[Request] {d}", "Design help wanted: {d}"]).format(d=k["deliverable"])
    c.text(bx, 140, fit(c, upper1(title), 20, tw), 20, fg, "meta", bold=True)
    y = lines_at(c, bx, 178, context, 14, fg, "meta", tw, 1.6)
    y = lines_at(c, bx, y, text, 14, fg, "body", tw, 1.6) + 12
    c.text(bx, y, ui(rng, k, ["4 条评论   分享   收藏"], ["4 comments   Share   Save"]), 12, grey, "chrome")
    y = 70 + post_h + 16
    replies = [(d[0], pick(rng, k, ACKS152, EN_ACKS152), 0), (d[1], "@%s %s" % (d[2], pick(rng, k, CHATTER152, EN_CHATTER152)), 0),
               (d[2], pick(rng, k, ["哈哈，我们那边也是", "同问"], ["Same here, ha", "Following"]), 1),
               (others152(rng, k, 1)[0], pick(rng, k, ["去年我们做过类似的，效果不错，可以参考一下配色。"],
                                                  ["We did something similar last year; happy to share the colours we used."]), 0)]
    c.rect(mx, y, mw, c.h - y - 20, (255, 255, 255), radius=6, outline=rule)
    y += 18
    stamps = ui(rng, k, [["4小时前", "3小时前", "2小时前", "48分钟前"]], [["4h", "3h", "2h", "48m"]])
    for (who, text, depth), stamp in zip(replies, stamps):
        x = mx + 20 + depth * 36
        face(c, x, y, 28, who)
        c.text(x + 38, y + 5, "%s · %s" % (who, stamp), 12, grey, "meta")
        yy = lines_at(c, x + 38, y + 28, text, 14, fg, "meta", mw - (x - mx) - 60)
        c.text(x + 38, yy + 4, ui(rng, k, ["▲ %d ▼   回复"], ["▲ %d ▼   Reply"]) % rng.randrange(1, 30), 11, grey, "chrome")
        y = yy + 34
        if y > c.h - 80:
            break
    # the side column
    sx = mx + mw + 20
    sw = c.w - sx - 24
    c.rect(sx, 70, sw, 170, (255, 255, 255), radius=6, outline=rule)
    c.rect(sx, 70, sw, 40, accent, radius=6)
    c.text(sx + 16, 80, ui(rng, k, ["社区规则"], ["Community rules"]), 14, (255, 255, 255), "chrome", bold=True)
    lines_at(c, sx + 16, 126, pick(rng, k, ["1. 晒作品请注明材料\n2. 求助帖请标【求设计】\n3. 不得售卖仿品"],
                                   ["1. Credit your materials\n2. Tag requests [Request]\n3. No selling copies"]), 13, fg, "meta", sw - 32)
    c.rect(sx, 256, sw, 140, (255, 255, 255), radius=6, outline=rule)
    c.text(sx + 16, 270, ui(rng, k, ["版主"], ["Moderators"]), 14, fg, "chrome", bold=True)
    for i, m in enumerate([d[4], d[3]]):
        face(c, sx + 16, 304 + i * 40, 26, m)
        c.text(sx + 52, 308 + i * 40, fit(c, m, 13, sw - 70), 13, fg, "meta")
    return c, k["truth"]


def cx_task_card(rng, scale, fonts):
    """A task board with one card open over its lists: the card's title, "created by" the asker under it, its
    members and due date chips (the due date the designer set, not the asker's), the description with the request,
    a member's comment and the activity; the lists behind with others' cards."""
    k = content152(rng, *novel.item(rng, TASK152), no_size=0.12, no_deadline=0.1)
    c = Canvas(1280, 800, scale, (0, 0, 0), fonts)
    d = k["decoys"]
    top, low = rng.choice([((120, 80, 140), (60, 90, 150)), ((40, 120, 110), (30, 70, 110)), ((170, 90, 70), (110, 60, 90))])
    for i in range(0, c.h, 4):
        c.rect(0, i, c.w, 4, mix(top, low, i / c.h))
    white, fg, grey, rule = (255, 255, 255), (23, 43, 77), (94, 108, 132), (223, 225, 230)
    c.rect(0, 0, c.w, 48, mix(top, (0, 0, 0), 0.3))
    c.text(20, 13, ui(rng, k, ["作坊看板"], ["Workroom board"]), 16, white, "chrome", bold=True)
    face(c, c.w - 44, 8, 32, d[0])
    lists = ui(rng, k, [["待办", "进行中", "待确认", "完成"]], [["To do", "Doing", "Review", "Done"]])
    cards = [pick(rng, k, CHATTER152, EN_CHATTER152), pick(rng, k, ["客户头纱改短", "补订帽坯"], ["Shorten a client's veil", "Reorder blocks"]),
             pick(rng, k, ["拍新品白底图", "更新网店价格"], ["Shoot new hats on white", "Update shop prices"]),
             pick(rng, k, ["寄样给婚纱店", "整理罗缎色卡"], ["Post samples to the boutique", "Sort the ribbon cards"])]
    mx, mw = 330, c.w - 350
    for i, name in enumerate(lists):
        lx = 20 + i * 312
        c.rect(lx, 64, 296, 300 + 60 * (i % 2), (235, 236, 240), radius=10)
        if lx > mx:  # under the open card: only its shape shows through
            continue
        c.text(lx + 14, 76, name, 14, fg, "chrome", bold=True)
        for j in range(2 + i % 2):
            c.rect(lx + 10, 106 + j * 72, 276, 62, white, radius=6)
            c.text(lx + 22, 116 + j * 72, fit(c, cards[(i + j) % 4], 13, 250), 13, fg, "meta")
    # the open card, over a dimmed board
    c.image.paste(c.image.point(lambda v: v * 0.45))
    my = 40
    c.rect(mx, my, mw, c.h - 60, (244, 245, 247), radius=10)
    c.text(mx + 28, my + 22, fit(c, upper1(k["deliverable"]), 21, mw - 90), 21, fg, "meta", bold=True)
    c.text_right(mx + mw - 20, my + 20, "×", 20, grey, "chrome")
    listed = ui(rng, k, ["在列表「{l}」中"], ["in list {l}"]).format(l=lists[0])
    line = ui(rng, k, ["由 {n} 创建 · {l}"], ["Created by {n} · {l}"]).format(n=k["asker"], l=listed)
    named(c, mx + 28, my + 58, line, k["asker"], 13, grey, "meta")
    y = my + 94
    c.text(mx + 28, y, ui(rng, k, ["成员"], ["Members"]), 12, grey, "chrome", bold=True)
    c.text(mx + 230, y, ui(rng, k, ["标签"], ["Labels"]), 12, grey, "chrome", bold=True)
    c.text(mx + 420, y, ui(rng, k, ["截止"], ["Due"]), 12, grey, "chrome", bold=True)
    for i, m in enumerate([d[0], d[2]]):
        face(c, mx + 28 + i * 36, y + 22, 30, m)
    xx = chip(c, mx + 230, y + 26, ui(rng, k, ["设计"], ["Design"]), 11, white, (97, 189, 79), "chrome")
    chip(c, xx, y + 26, ui(rng, k, ["网店"], ["Web shop"]), 11, white, (0, 121, 191), "chrome")
    chip(c, mx + 420, y + 26, ui(rng, k, ["草图 4月3日"], ["Sketch Apr 3"]), 11, fg, (226, 228, 233), "chrome")
    y += 80
    c.text(mx + 28, y, ui(rng, k, ["描述"], ["Description"]), 15, fg, "chrome", bold=True)
    y += 30
    tw = 560
    y = lines_at(c, mx + 28, y, asked(rng, k, joined=rng.random() < 0.5), 14, fg, "body", tw, 1.6) + 6
    y = lines_at(c, mx + 28, y, pick(rng, k, ["参考图在附件里。"], ["References are attached."]), 14, fg, "meta", tw, 1.6) + 16
    c.text(mx + 28, y, ui(rng, k, ["附件"], ["Attachments"]), 15, fg, "chrome", bold=True)
    for i in range(3):
        c.rect(mx + 28 + i * 120, y + 30, 108, 72, mix((214, 200, 180), (170, 130, 90), i / 3), radius=4)
    y += 122
    c.text(mx + 28, y, ui(rng, k, ["动态"], ["Activity"]), 15, fg, "chrome", bold=True)
    y += 32
    acts = [(d[2], "%s" % pick(rng, k, ["@{m} 羽毛样品周二到".format(m=d[3])], ["@{m} plume samples land Tuesday".format(m=d[3])]), True),
            (d[0], ui(rng, k, ["把截止日期设为 4月3日"], ["set the due date to Apr 3"]), False),
            (k["asker"], ui(rng, k, ["把此卡片添加到 {l}"], ["added this card to {l}"]).format(l=lists[0]), False)]
    for who, what, comment in acts:
        if y > c.h - 90:
            break
        face(c, mx + 28, y, 30, who)
        if comment:
            c.text(mx + 68, y, who, 13, fg, "meta", bold=True)
            c.rect(mx + 68, y + 20, tw - 40, 34, (255, 255, 255), radius=6, outline=rule)
            c.text(mx + 78, y + 28, fit(c, what, 13, tw - 60), 13, fg, "meta")
            y += 66
        else:
            c.text(mx + 68, y + 6, fit(c, "%s %s" % (who, what), 13, tw - 40), 13, fg, "meta")
            y += 40
    # the card's side buttons
    bx = mx + mw - 220
    c.text(bx, my + 94, ui(rng, k, ["添加到卡片"], ["Add to card"]), 12, grey, "chrome", bold=True)
    for i, b in enumerate(ui(rng, k, [["成员", "标签", "清单", "日期", "附件"]], [["Members", "Labels", "Checklist", "Dates", "Attachment"]])):
        c.rect(bx, my + 118 + i * 40, 190, 32, (226, 228, 233), radius=4)
        c.text(bx + 14, my + 125 + i * 40, b, 13, fg, "chrome")
    return c, k["truth"]


def cx_whiteboard_photo(rng, scale, fonts):
    """The workroom whiteboard, photographed: the week's fittings in marker by day with the clients' names, a
    printed supplier's note held by a magnet, and a boxed corner headed for design with the request, signed by the
    asker under it."""
    k = content152(rng, *novel.item(rng, BOARD152), no_size=0.15, no_deadline=0.1)
    c = Canvas(1000, 720, scale, (150, 146, 140), fonts)
    d = k["decoys"]
    c.rect(24, 24, 952, 672, (190, 192, 196))
    c.rect(36, 36, 928, 648, (246, 247, 248))
    for i in range(40):  # old marker ghosts
        x, y = rng.uniform(60, 900), rng.uniform(60, 640)
        c.rect(x, y, rng.uniform(30, 120), 3, (232, 233, 236))
    black, blue, red = (34, 36, 44), (30, 60, 150), (180, 40, 40)
    pen_text(c, MARKER152, 64, 56, ui(rng, k, ["本周试帽"], ["FITTINGS THIS WEEK"]), 24, red, "chrome")
    days = ui(rng, k, [["周一", "周二", "周三", "周四", "周五"]], [["Mon", "Tue", "Wed", "Thu", "Fri"]])
    clients = [d[1], d[2], d[4]] + others152(rng, k, 2)
    hours = ["10:00", "14:30", "11:00", "16:00", "09:30"]
    y = 108
    for day, who, hour in zip(days, clients, hours):
        pen_text(c, MARKER152, 64, y, day, 19, black, "chrome")
        pen_text(c, MARKER152, 150, y, "%s  %s" % (hour, who), 19, blue, "meta")
        y += 44
    c.rect(64, y + 4, 400, 2, (60, 60, 70))
    pen_text(c, MARKER152, 64, y + 18, pick(rng, k, ["{n} 请假到周三"], ["{n} off till Wed"]).format(n=d[3]), 18, black, "meta")
    # the supplier's note under a magnet
    nx, ny = 80, 470
    c.rect(nx + 3, ny + 4, 340, 170, (200, 200, 200))
    c.rect(nx, ny, 340, 170, (255, 255, 255))
    c.text(nx + 16, ny + 16, pick(rng, k, ["到货通知"], ["DELIVERY NOTE"]), 14, black, "chrome", bold=True)
    lines_at(c, nx + 16, ny + 44, pick(rng, k, ["兔毛毡帽坯 ×12\n罗缎 2.5cm ×20米\n签收：{n}"], ["Rabbit felt hoods ×12\nPetersham 25mm ×20m\n"
                                                                               "Signed for: {n}"]).format(n=d[5]),
             13, black, "meta", 300)
    c.circle(nx + 160, ny - 10, 22, (220, 60, 60))
    # the corner for design
    bx, by, bw, bh = 520, 80, 410, 460
    ink = rng.choice([blue, black])
    c.rect(bx, by, bw, 3, ink)
    c.rect(bx, by, 3, bh, ink)
    c.rect(bx + bw - 3, by, 3, bh, ink)
    c.rect(bx, by + bh - 3, bw, 3, ink)
    pen_text(c, MARKER152, bx + 18, by + 16, pick(rng, k, ["给设计 ({n})："], ["FOR DESIGN ({n}):"]).format(n=d[0]), 19, red, "meta")
    text = asked(rng, k, joined=True)
    y = by + 60
    for line in in_pen(c, MARKER152, wrap, text, 20, bw - 40):
        if y > by + bh - 90:
            break
        pen_text(c, MARKER152, bx + 18, y, line, 20, ink, "body")
        y += 38
    sign = "— " + k["asker"]
    pen_text(c, MARKER152, bx + bw - 30 - in_pen(c, MARKER152, lambda c: c.width(sign, 20)), y + 16, sign, 20, ink, "sender")
    c.rect(300, 690, 400, 12, (120, 120, 126))  # the pen tray
    photographed(c, rng)
    return c, k["truth"]


def cx_salon_invite(rng, scale, fonts):
    """A calendar's week with an invite's details open over it: the event's title and time, "invited you" by the
    asker as organiser, the guests with their answers, the place, and the description with the request; the week's
    other events (fittings with clients) behind."""
    k = content152(rng, *novel.item(rng, INVITE152), no_size=0.1)
    c = Canvas(1280, 800, scale, (255, 255, 255), fonts)
    fg, grey, rule = (32, 33, 36), (95, 99, 104), (218, 220, 224)
    accent = rng.choice([(3, 155, 229), (142, 36, 170), (11, 128, 67)])
    d = k["decoys"]
    me = d[0]
    c.rect(0, 0, c.w, 60, (255, 255, 255))
    c.text(24, 18, ui(rng, k, ["日历"], ["Calendar"]), 19, fg, "chrome")
    c.text(160, 20, ui(rng, k, ["今天   ‹  ›   2025年4月"], ["Today   ‹  ›   April 2025"]), 15, fg, "chrome")
    face(c, c.w - 46, 14, 32, me)
    c.rect(0, 60, c.w, 1, rule)
    # the week
    gx, gw = 70, c.w - 90
    days = ui(rng, k, [["周一 7", "周二 8", "周三 9", "周四 10", "周五 11", "周六 12"]], [["Mon 7", "Tue 8", "Wed 9", "Thu 10", "Fri 11", "Sat 12"]])
    cw = gw / len(days)
    for i, day in enumerate(days):
        c.text(gx + i * cw + 12, 74, day, 13, grey, "chrome")
        c.rect(gx + i * cw, 100, 1, c.h - 100, rule)
    for h in range(9, 19):
        yy = 110 + (h - 9) * 68
        c.text_right(gx - 8, yy - 7, "%d:00" % h, 10, grey, "chrome")
        c.rect(gx, yy, gw, 1, (238, 239, 241))
    # only the days left and right of the open invite: the middle of the week is under it
    events = [(0, 1, ui(rng, k, ["试帽：{n}"], ["Fitting: {n}"]).format(n=d[1])), (4, 4, ui(rng, k, ["面料商来访"], ["Fabric rep visit"])),
              (4, 0, ui(rng, k, ["试帽：{n}"], ["Fitting: {n}"]).format(n=d[4])), (5, 2, ui(rng, k, ["集市摆摊"], ["Craft fair stall"])),
              (0, 6, ui(rng, k, ["帽坯盘点"], ["Block stocktake"]))]
    for day, hour, name in events:
        ex, ey = gx + day * cw + 4, 112 + hour * 68
        c.rect(ex, ey, cw - 8, 60, mix((255, 255, 255), accent, 0.25), radius=4)
        c.text(ex + 8, ey + 8, fit(c, name, 12, cw - 24), 12, fg, "meta")
    # the invite's details
    px, py, pw = 300, 92, 540
    title = pick(rng, k, ["设计碰头：{d}"], ["Design catch-up: {d}"]).format(d=k["deliverable"])
    desc = asked(rng, k, joined=rng.random() < 0.5)
    tail = pick(rng, k, ["会上带几顶样帽过来比一比。"], ["I'll bring a few sample hats to look at."])
    ph = 400 + 28.5 * len(wrap(c, title, 19, pw - 90)) + 22.4 * (len(wrap(c, desc, 14, pw - 90)) + len(wrap(c, tail, 14, pw - 90))) + 70
    c.rect(px + 4, py + 6, pw, ph, (200, 202, 206), radius=10)
    c.rect(px, py, pw, ph, (255, 255, 255), radius=10, outline=rule)
    c.rect(px + 24, py + 28, 16, 16, accent, radius=3)
    y = lines_at(c, px + 56, py + 22, title, 19, fg, "meta", pw - 90) + 4
    c.text(px + 56, y, ui(rng, k, ["4月10日 周四 · 15:00 – 15:45"], ["Thursday, April 10 · 3:00 – 3:45pm"]), 13, grey, "time")
    y += 34
    named(c, px + 56, y, ui(rng, k, ["{n} 邀请了你"], ["{n} invited you"]).format(n=k["asker"]), k["asker"], 14, fg, "meta")
    y += 34
    c.circle(px + 26, y + 2, 12, grey)
    c.circle(px + 30, y + 6, 4, (255, 255, 255))
    c.text(px + 56, y, pick(rng, k, ["工作室二楼样品间"], ["Studio, upstairs sample room"]), 13, fg, "meta")
    y += 34
    c.text(px + 56, y, ui(rng, k, ["4 位邀请对象 · 2 位接受"], ["4 guests · 2 yes"]), 13, fg, "chrome", bold=True)
    y += 26
    guests = [(k["asker"], ui(rng, k, ["组织者"], ["Organiser"])), (me, ui(rng, k, ["已接受"], ["Yes"])),
              (d[2], ui(rng, k, ["已接受"], ["Yes"])), (d[3], ui(rng, k, ["待定"], ["Maybe"]))]
    for who, state in guests:
        face(c, px + 56, y, 26, who)
        c.text(px + 92, y + 4, who, 13, fg, "sender" if who == k["asker"] else "meta")
        c.text(px + 92 + c.width(who, 13) + 10, y + 5, state, 11, grey, "chrome")
        y += 34
    c.rect(px + 24, y + 4, pw - 48, 1, rule)
    y += 20
    y = lines_at(c, px + 56, y, desc, 14, fg, "body", pw - 90, 1.6) + 6
    y = lines_at(c, px + 56, y, tail, 14, fg, "meta", pw - 90, 1.6)
    by = py + ph - 56
    c.rect(px, by - 8, pw, 1, rule)
    c.text(px + 24, by + 8, ui(rng, k, ["参加？"], ["Going?"]), 13, grey, "chrome")
    for i, b in enumerate(ui(rng, k, [["是", "否", "可能"]], [["Yes", "No", "Maybe"]])):
        c.rect(px + 100 + i * 90, by, 76, 32, (241, 243, 244) if i else mix((255, 255, 255), accent, 0.2), radius=16)
        c.text(px + 138 + i * 90 - c.width(b, 13) / 2, by + 7, b, 13, fg, "chrome")
    return c, k["truth"]


LOOKS152 = {name[3:]: f for name, f in globals().items() if name.startswith("cx_")}


if __name__ == "__main__":
    novel.main_of(LOOKS152, "novel152.")
