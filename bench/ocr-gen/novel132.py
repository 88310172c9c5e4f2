#!/usr/bin/python3 -B
"""A hundred-and-thirty-second group of screens, all from hot-air balloon and
paragliding operators (the launch crew's channel in a desktop team chat, a
forwarded mail read on a phone with the fiesta organiser's mail under it, a
phone's visual voicemail with one message's transcript open, a task board
with one card open over it, the hangar whiteboard photographed with the day's
slots and a note in marker, a desktop calendar with a meeting's invite open,
the website's enquiry form showing one submission, a cloud drive with a
"shared with you" pop-up over it), with names, deliverables, asks, sizes,
deadlines, labels and chatter of their own.

For evaluation only: these looks and this vocabulary are never trained or
tuned on, so the score on them is a check of how far the engine reads screens
it was not fitted to. Keep this file out of every training command; score
the set once.

  /usr/bin/python3 -B novel132.py --out DIR [--seed novel132] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel132.<look>", held out), so score.py reads the set
unchanged.
"""

import gen
import novel
from draw import Canvas
from novel import asked, chip, dash, due, face, lines_at, mix, pick, wrap
from novel5 import fit, ui
from novel16 import in_pen, named, pen_text, photographed

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

COMMON132 = "邬滕尤舒蒲岑"
RARE132 = "禤甯"
GIVEN132 = ["穹宇", "云飏", "飞鸢", "乘岚", "升旸", "羽澄", "腾翎", "逐曦", "翔岫", "驭穹", "扬帆", "望舒", "临崖"]
EN_FIRST132 = ["Tetta", "Hereswith", "Eanswith", "Eormenhild", "Werburgh", "Ceolwulf", "Aelfgifu", "Beornwulf"]
EN_LAST132 = ["Thursby", "Blamire", "Gaukroger", "Scarisbrick", "Tunnicliffe", "Brocklehurst", "Openshaw", "Hindmarsh", "Satterthwaite"]
PINYIN132 = ["Wu Yunyang", "Teng Yufeng", "You Shengyang", "Shu Wangshu", "Pu Chenglan", "Cen Tengling"]

ASKS132 = ["能请设计帮我们弄个{d}吗", "{d}想拜托你们出一版", "基地这边急需一个{d}", "劳驾做一份{d}"]
EN_ASKS132 = ["Could the design desk make us a {d}?", "We're after a {d}", "Fancy doing a {d} for the crew?",
              "Looking for a {d}, please"]
# banners go on baskets and trailers, vouchers and badges are small, leaflets fold, the rest is for phones and screens
LARGE132 = ([("横幅 6米×0.9米", "6m×0.9m"), ("500×120厘米", "500cm×120cm"), ("3000×750mm", "3000mm×750mm"), ("A0 竖版", "A0")],
            [("6 m by 0.9 m", "6m×0.9m"), ("500 x 120 cm", "500cm×120cm"), ("3000 x 750 mm", "3000mm×750mm"), ("A0, portrait", "A0")])
SMALL132 = ([("99×210毫米", "99mm×210mm"), ("A6 双面", "A6"), ("9×5.4cm", "9cm×5.4cm")],
            [("99 x 210 mm", "99mm×210mm"), ("A6, both sides", "A6"), ("9 by 5.4 cm", "9cm×5.4cm")])
PAGE132 = ([("A5 三折页", "A5"), ("210×210毫米", "210mm×210mm"), ("A4 对折", "A4")],
           [("A5, tri-fold", "A5"), ("210 x 210 mm", "210mm×210mm"), ("A4, folded once", "A4")])
SCREEN132 = ([("1080*1350 竖图", "1080×1350"), ("1920*1080 横屏", "1920×1080"), ("1080*1920 全屏", "1080×1920")],
             [("1080 x 1350 px", "1080×1350"), ("1920 by 1080 pixels", "1920×1080"), ("1080 wide, 1920 tall", "1080×1920")])
# what each look's asker is most likely to want, each with the sizes it is measured in
CHANNEL132 = [(("乘客登篮须知牌", "登篮须知"), ("passenger boarding rules board", "boarding rules"), [LARGE132, PAGE132]),
              (("吊篮侧挂横幅", "吊篮横幅"), ("basket side banner", "basket banner"), [LARGE132]),
              (("日出飞行视频封面", "日出飞行"), ("sunrise flight video cover", "sunrise flight"), [SCREEN132])]
MAIL132 = [(("气球节参展展板", "参展展板"), ("fiesta exhibitor stand board", "exhibitor board"), [LARGE132]),
           (("夜光气球表演海报", "夜光表演"), ("night glow show poster", "night glow"), [LARGE132, SCREEN132]),
           (("乘客飞行证书", "飞行证书"), ("passenger flight certificate", "flight certificate"), [PAGE132])]
VOICE132 = [(("礼品飞行券", "礼品飞行券"), ("gift flight voucher", "gift voucher"), [SMALL132]),
            (("候机棚价目表", "价目表"), ("hangar price list", "price list"), [PAGE132, LARGE132]),
            (("天气取消告示", "取消告示"), ("weather cancellation notice", "cancellation notice"), [SCREEN132, PAGE132])]
CARD132 = [(("双人伞体验飞行海报", "体验飞行"), ("tandem taster flight poster", "tandem taster"), [LARGE132, SCREEN132]),
           (("教练员胸牌", "胸牌"), ("instructor name badges", "name badges"), [SMALL132]),
           (("学员结业证书", "结业证书"), ("pilot course certificate", "course certificate"), [PAGE132])]
BOARD132 = [(("起飞场指示牌", "起飞场"), ("launch site signpost", "launch site"), [LARGE132]),
            (("风向袋旁安全提示牌", "安全提示"), ("windsock safety sign", "windsock"), [LARGE132, SMALL132]),
            (("着陆场地图", "着陆场"), ("landing field map", "landing field"), [PAGE132, LARGE132])]
INVITE132 = [(("气球节开幕背景板", "开幕背景板"), ("fiesta opening backdrop", "opening backdrop"), [LARGE132]),
             (("飞行员简报封面", "简报封面"), ("pilot briefing title slide", "briefing slide"), [SCREEN132]),
             (("媒体资料袋封面", "媒体资料袋"), ("press pack cover", "press pack"), [PAGE132])]
FORM132 = [(("求婚飞行横幅", "求婚横幅"), ("proposal flight banner", "proposal banner"), [LARGE132]),
           (("生日飞行贺卡", "生日贺卡"), ("birthday flight card", "birthday card"), [SMALL132, PAGE132]),
           (("团建飞行邀请函", "团建飞行"), ("company away-day flight invitation", "away-day"), [PAGE132, SCREEN132])]
SHARE132 = [(("追踪车车身贴", "车身贴"), ("chase trailer wrap", "trailer wrap"), [LARGE132]),
            (("全年飞行日历", "飞行日历"), ("season flying calendar", "flying calendar"), [PAGE132]),
            (("新伞首飞宣传图", "新伞首飞"), ("new wing maiden flight post", "maiden flight"), [SCREEN132])]

SIZE_FORMS132 = ["成品{s}", "尺寸按{s}来", "做到{s}"]
EN_SIZE_FORMS132 = ["{s} when finished", "to come out at {s}", "sized {s}"]
DEADLINES132 = [("气球节开幕前", "气球节开幕"), ("5月3日清晨升空前", "5月3日清晨升空"), ("下周二晚上八点前", "下周二晚上八点"),
                ("伞降比赛报名截止前", "伞降比赛报名截止"), ("春季首飞日前", "春季首飞日")]
EN_DEADLINES132 = [("before the fiesta opens", "fiesta opens"), ("by 6am on the 3rd", "6am on the 3rd"),
                   ("ahead of the spring fly-in", "spring fly-in"), ("by Tuesday's pilot briefing", "Tuesday's pilot briefing"),
                   ("before the season's first launch", "season's first launch")]
DEADLINE_FORMS132 = ["{t}要用上", "最好{t}能到手", "{t}交稿就行"]
EN_DEADLINE_FORMS132 = ["ideally {t}", "{t} at the latest", "we need it {t}"]
CHATTER132 = ["明早地面风8节，可能要取消", "丙烷罐周四补气", "追踪车的备胎还没换", "吊篮的藤条要补一下", "B号伞的操纵绳磨毛了"]
EN_CHATTER132 = ["Forecast says 8 knots at dawn, might scrub", "Propane refill is Thursday", "Chase van is still on its spare",
                 "Two reserves are due a repack"]
ACKS132 = ["好嘞，先把气球的高清图传我", "收到，这两天出初稿", "可以，配色沿用球皮的条纹？", "没问题，文案谁来写？"]
EN_ACKS132 = ["Sure, send me the envelope photos", "Draft by the end of the week", "Happy to, same stripes as the envelope?",
              "No problem, who's writing the copy?"]


person132 = novel.person_of(EN_FIRST132, EN_LAST132, PINYIN132, ["Wu", "Teng", "Shu"], RARE132, COMMON132, GIVEN132,
                            rare_share=0.02)


WORDS132 = dict(person=person132, asks=(ASKS132, EN_ASKS132), deadlines=(DEADLINES132, EN_DEADLINES132),
                size_forms=(SIZE_FORMS132, EN_SIZE_FORMS132), deadline_forms=(DEADLINE_FORMS132, EN_DEADLINE_FORMS132),
                mend=novel.as_written)


content132 = novel.content_of(WORDS132, EN_FIRST132, EN_LAST132)


def when132(rng, k):
    return ui(rng, k, ["刚刚", "6分钟前", "05:42", "昨天 19:18"], ["just now", "6 min ago", "5:42 AM", "Yesterday 7:18 PM"])


def others132(rng, k, n):
    """n more people of the screen (pilots, crew, passengers) who are neither the asker nor a decoy."""
    return novel.others(rng, k, n, person132)


MARKER132 = ("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", 0, "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", 0)
OPS132 = (["云端热气球", "鹰嘴崖滑翔伞基地", "晨曦气球飞行"], ["Skylark Balloon Flights", "Hawkridge Paragliding", "Dawnrise Ballooning"])


# ---------------------------------------------------------------- looks

def cx_crew_channel(rng, scale, fonts):
    """The launch crew's channel in a desktop team chat: channels and direct messages down the side, the signed-in
    user at its foot; messages with the name and time over each, the weather chatter, someone @-mentioning a
    pilot, the asker's request, a reply from the designer; the oldest scroll away when the request would not fit."""
    k = content132(rng, *novel.item(rng, CHANNEL132))
    dark = rng.random() < 0.3
    bg, side, fg, grey = ((26, 29, 33), (19, 21, 25), (222, 224, 228), (140, 146, 154)) if dark else \
        ((255, 255, 255), (60, 24, 70), (29, 28, 29), (110, 110, 116))
    c = Canvas(1280, 800, scale, bg, fonts)
    accent = rng.choice([(18, 100, 163), (0, 122, 90), (200, 90, 20)])
    d = k["decoys"]
    base = pick(rng, k, *OPS132)
    c.rect(0, 0, 250, c.h, side)
    c.text(18, 16, fit(c, base, 16, 214), 16, (255, 255, 255), "chrome", bold=True)
    c.rect(0, 52, 250, 1, mix(side, (255, 255, 255), 0.15))
    chans = ui(rng, k, [["# 地勤", "# 天气", "# 预订", "# 维护"]], [["# launch-crew", "# weather", "# bookings", "# kit-checks"]])
    c.text(18, 66, ui(rng, k, ["频道"], ["Channels"]), 12, (190, 180, 196), "chrome")
    for i, ch in enumerate(chans):
        if i == 0:
            c.rect(8, 86 + i * 30, 234, 28, accent, radius=5)
        c.text(22, 90 + i * 30, ch, 14, (255, 255, 255) if i == 0 else (210, 204, 214), "chrome", bold=i == 0)
    c.text(18, 222, ui(rng, k, ["私信"], ["Direct messages"]), 12, (190, 180, 196), "chrome")
    for i, who in enumerate([d[3], d[4]] + others132(rng, k, 1)):
        face(c, 20, 246 + i * 32, 20, who, square=True)
        c.text(50, 248 + i * 32, fit(c, who, 14, 180), 14, (210, 204, 214), "meta")
    face(c, 18, c.h - 48, 32, d[5], square=True)
    c.text(60, c.h - 48, fit(c, d[5], 13, 170), 13, (255, 255, 255), "meta", bold=True)
    c.text(60, c.h - 28, ui(rng, k, ["在线"], ["Active"]), 11, (170, 220, 170), "chrome")
    # the channel
    x0 = 250
    c.text(x0 + 20, 16, chans[0], 17, fg, "chrome", bold=True)
    c.text_right(c.w - 20, 18, ui(rng, k, ["%d 位成员"], ["%d members"]) % rng.randrange(9, 30), 12, grey, "chrome")
    c.rect(x0, 52, c.w - x0, 1, mix(bg, fg, 0.12))
    tx, tw = x0 + 74, c.w - x0 - 110
    stamp = ui(rng, k, [["05:12", "05:20", "05:31", "05:44", "05:47", "05:52"]], [["5:12 AM", "5:20 AM", "5:31 AM", "5:44 AM", "5:47 AM",
                                                                                   "5:52 AM"]])
    context = pick(rng, k, ["今年游客多了不少，现场的物料也该换新了。", "上周有乘客说找不到集合点，我们得做得像样点。"],
                   ["We're flying twice as many passengers this year and our kit looks tired.",
                    "A couple of passengers got lost finding us last week, time we smartened up."])
    msgs = [(d[1], pick(rng, k, CHATTER132, EN_CHATTER132), "meta"),
            (d[2], "@%s %s" % (d[3], pick(rng, k, ["今天你带二号篮", "记得把点火器带回来"], ["you're on basket two today",
                                                                                "bring the igniter back please"])), "meta"),
            (k["asker"], context + "\n" + asked(rng, k, joined=rng.random() < 0.6), "body"),
            (d[0], pick(rng, k, ACKS132, EN_ACKS132), "meta")]
    if rng.random() < 0.5:
        msgs.insert(0, (d[4], pick(rng, k, CHATTER132, EN_CHATTER132), "meta"))

    def height(text):
        return 26 + 22 * len(wrap(c, text, 15, tw)) + 18

    bottom = c.h - 84
    while 70 + sum(height(t) for _, t, _ in msgs) > bottom and msgs[0][0] != k["asker"]:
        msgs.pop(0)
    y = 70
    for i, (who, text, role) in enumerate(msgs):
        face(c, x0 + 20, y, 38, who, square=True)
        c.text(tx, y, who, 15, fg, "sender" if who == k["asker"] else "meta", bold=True)
        c.text(tx + c.width(who, 15, True) + 10, y + 2, stamp[i + 6 - len(msgs)], 12, grey, "time")
        yy = y + 26
        for j, line in enumerate(wrap(c, text, 15, tw)):
            c.text(tx, yy, line, 15, fg, "meta" if role == "body" and j < len(wrap(c, context, 15, tw)) else role)
            yy += 22
        y = yy + 18
    c.rect(x0 + 20, c.h - 66, c.w - x0 - 40, 46, mix(bg, fg, 0.05), radius=8)
    c.text(x0 + 36, c.h - 52, ui(rng, k, ["发消息到 {c}"], ["Message {c}"]).format(c=chans[0]), 14, grey, "chrome")
    return c, k["truth"]


def cx_forward_mail(rng, scale, fonts):
    """A forwarded mail read on a phone: From (the asker), To (the designer, the phone's owner) and the date, her
    request and signature, then the fiesta organiser's mail as it was forwarded, with its own From, date and
    To; the festival's dates in it are not the deadline. The tail runs off the screen."""
    k = content132(rng, *novel.item(rng, MAIL132))
    _, th = gen.theme(rng)
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey = th["text"], th["grey"]
    d = k["decoys"]
    me, org = d[0], d[3]
    base = pick(rng, k, *OPS132)
    gen.status_bar(c, th, rng)
    c.text(12, 50, ui(rng, k, ["< 收件箱"], ["< Inbox"]), 15, th["accent"], "chrome")
    c.text_right(c.w - 16, 50, ui(rng, k, ["更多"], ["More"]), 15, th["accent"], "chrome")
    fest = pick(rng, k, ["高原国际热气球节", "河谷气球嘉年华"], ["Vale Balloon Fiesta", "Northfell Sky Festival"])
    subject = ui(rng, k, ["转发：{f} 参展确认"], ["Fwd: {f} - exhibitor confirmation"]).format(f=fest)
    y = lines_at(c, 16, 84, subject, 19, fg, "meta", c.w - 32, 1.35, bold=True) + 10
    face(c, 16, y, 38, k["asker"])
    labels = ui(rng, k, [("发件人", "收件人")], [("From", "To")])
    c.text(62, y, labels[0], 12, grey, "chrome")
    c.text(62 + c.width(labels[0], 12) + 8, y - 1, fit(c, k["asker"], 14, 200), 14, fg, "sender", bold=True)
    c.text_right(c.w - 16, y, ui(rng, k, ["昨天 22:41"], ["Yesterday 22:41"]), 11, grey, "time")
    c.text(62, y + 20, "%s  %s" % (labels[1], fit(c, me, 12, 240)), 12, grey, "meta")
    y += 52
    c.rect(16, y, c.w - 32, 1, mix(th["bg"], fg, 0.15))
    y += 14
    w = c.w - 32
    y = lines_at(c, 16, y, pick(rng, k, ["{n}，", "{n} 你好："], ["Hi {n},", "{n} -"]).format(n=me), 14, fg, "meta", w) + 4
    y = lines_at(c, 16, y, pick(rng, k, ["气球节那边确认我们参展了，邮件转给你看看。"],
                                ["The fiesta has confirmed our stand, their mail is below."]), 14, fg, "meta", w) + 4
    y = lines_at(c, 16, y, asked(rng, k, joined=rng.random() < 0.5), 14, fg, "body", w, 1.55) + 6
    y = lines_at(c, 16, y, pick(rng, k, ["多谢！"], ["Thanks!", "Cheers,"]), 14, fg, "meta", w)
    c.text(16, y, k["asker"], 14, fg, "sender")
    c.text(16, y + 20, fit(c, base, 12, w), 12, grey, "meta")
    y += 52
    c.text(16, y, ui(rng, k, ["---------- 转发的邮件 ----------"], ["---------- Forwarded message ---------"]), 12, grey, "chrome")
    y += 22
    mail = ui(rng, k, ["info@balloonfest.cn"], ["exhibitors@skyfiesta.org.uk"])
    head = ui(rng, k, [["发件人：{o} <{m}>", "日期：2025年4月2日 10:06", "主题：{f} 参展确认", "收件人：{a}"]],
              [["From: {o} <{m}>", "Date: Wed, 2 Apr 2025, 10:06", "Subject: {f} - exhibitor confirmation", "To: {a}"]])
    for line in head:
        y = lines_at(c, 16, y, line.format(o=org, m=mail, f=fest, a=k["asker"]), 12, grey, "quote", w, 1.45)
    y += 10
    quoted = pick(rng, k, ["您好！贵公司已确认参加本届气球节，展位在C区。布展时间为7月18日，开幕式7月19日早上六点。展板请自备，请提前一周告知尺寸。祝好！组委会 {o}"],
                  ["Hello, we're pleased to confirm your stand for this year's fiesta, in zone C. Set-up is on 18 July and the "
                   "mass ascent opens the show at 6am on 19 July. Please bring your own boards and tell us their sizes a week "
                   "before. Best wishes, {o}, fiesta office"]).format(o=org)
    lines_at(c, 16, y, quoted, 13, fg, "quote", w, 1.5)
    c.rect(0, c.h - 58, c.w, 58, th["bar"])
    for i, label in enumerate(ui(rng, k, [["回复", "全部回复", "转发", "删除"]], [["Reply", "Reply all", "Forward", "Delete"]])):
        c.text(20 + i * 92, c.h - 38, label, 12, th["accent"], "chrome")
    return c, k["truth"]


def cx_voicemail(rng, scale, fonts):
    """A phone's visual voicemail: the newest message open at the top, the caller (the asker) named over its
    player, the transcript with the request; older messages from other callers listed under it with a line of
    their own transcripts; the phone app's tabs at the foot."""
    k = content132(rng, *novel.item(rng, VOICE132))
    _, th = gen.theme(rng)
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey = th["text"], th["grey"]
    d = k["decoys"]
    gen.status_bar(c, th, rng)
    c.text(16, 52, ui(rng, k, ["语音信箱"], ["Voicemail"]), 28, fg, "chrome", bold=True)
    c.text_right(c.w - 16, 62, ui(rng, k, ["编辑"], ["Edit"]), 15, th["accent"], "chrome")
    y = 104
    x, w = 16, c.w - 32
    base = pick(rng, k, *OPS132)
    spoken = pick(rng, k, ["喂，你好，我是{b}的，", "嗨，打扰啦，我这边是{b}，"], ["Hi, it's me from {b}, ", "Hello, calling from {b}, "]).format(b=base)
    said = asked(rng, k, joined=True)
    if k["english"]:
        said = said[0].lower() + said[1:]
    end = "" if said[-1] in "?？" else "." if k["english"] else "。"
    text = spoken + said + end + pick(rng, k, ["有空回个电话，谢谢。"], [" Give me a ring back, thanks."])
    lines = wrap(c, text, 14, w - 28)
    h = 156 + len(lines) * 21
    c.rect(x, y, w, h, th["panel"], radius=12)
    c.circle(x + 14, y + 18, 10, th["accent"])
    c.text(x + 32, y + 14, k["asker"], 17, fg, "sender", bold=True)
    c.text(x + 32, y + 38, ui(rng, k, ["手机 · 今天 06:58"], ["mobile · Today 6:58 AM"]), 12, grey, "time")
    c.text_right(x + w - 14, y + 16, "ⓘ", 16, th["accent"], "chrome")
    # the player
    c.rect(x + 14, y + 72, w - 28, 4, mix(th["panel"], fg, 0.2), radius=2)
    c.rect(x + 14, y + 72, (w - 28) * 0.3, 4, th["accent"], radius=2)
    c.text(x + 14, y + 82, "0:%02d" % rng.randrange(5, 15), 11, grey, "time")
    c.text_right(x + w - 14, y + 82, "-0:%02d" % rng.randrange(20, 55), 11, grey, "time")
    c.text(x + 14, y + 106, ui(rng, k, ["转写"], ["Transcription"]), 12, grey, "chrome", bold=True)
    yy = y + 126
    for line in lines:
        c.text(x + 14, yy, line, 14, fg, "body")
        yy += 21
    c.text(x + 14, yy + 4, ui(rng, k, ["转写内容可能不准确"], ["Transcriptions may not be accurate"]), 10, grey, "chrome")
    y += h + 14
    olds = [(d[1], ui(rng, k, ["昨天"], ["Yesterday"]), pick(rng, k, CHATTER132, EN_CHATTER132)),
            (d[2], ui(rng, k, ["星期日"], ["Sunday"]), pick(rng, k, ["想改约下周的双人飞行", "问一下还有没有日出场的位子"],
                                                                 ["Can we move our tandem to next week?", "Any space on a sunrise flight?"])),
            (d[3], ui(rng, k, ["星期五"], ["Friday"]), pick(rng, k, ["保险单已经发你邮箱了", "场地租金发票请查收"],
                                                                ["Your insurance renewal is in the post", "The landowner's invoice is attached"])),
            (others132(rng, k, 1)[0], "4/2", pick(rng, k, CHATTER132, EN_CHATTER132))]
    for who, when, preview in olds:
        if y + 70 > c.h - 80:
            break
        c.text(x + 32, y, fit(c, who, 16, w - 130), 16, fg, "meta", bold=True)
        c.text_right(x + w, y + 2, when, 13, grey, "time")
        c.text(x + 32, y + 24, fit(c, preview, 13, w - 40), 13, grey, "meta")
        c.rect(x + 32, y + 52, w - 32, 1, mix(th["bg"], fg, 0.12))
        y += 64
    c.rect(0, c.h - 70, c.w, 70, th["bar"])
    for i, tab in enumerate(ui(rng, k, [["个人收藏", "最近通话", "通讯录", "拨号键盘", "语音信箱"]],
                                [["Favourites", "Recents", "Contacts", "Keypad", "Voicemail"]])):
        c.text(8 + i * 77, c.h - 40, tab, 10, th["accent"] if i == 4 else grey, "chrome")
    return c, k["truth"]


def cx_task_card(rng, scale, fonts):
    """The marketing studio's task board with one card open over it: the card's title, its list, label and value
    rows (requested by the asker, assigned to the designer, watchers, the size and the due date), the description,
    and the activity (someone's @-mention, the asker's "created this card"); the board dimmed behind."""
    k = content132(rng, *novel.item(rng, CARD132), no_size=0.1, no_deadline=0.1)
    c = Canvas(1280, 800, scale, (0, 90, 140), fonts)
    fg, grey = (23, 43, 77), (94, 108, 132)
    d = k["decoys"]
    accent = rng.choice([(0, 121, 191), (210, 100, 0), (81, 152, 57)])
    c.rect(0, 0, c.w, c.h, mix(accent, (0, 0, 0), 0.25))
    c.text(20, 14, ui(rng, k, ["设计需求看板"], ["Design requests"]), 18, (255, 255, 255), "chrome", bold=True)
    lists = ui(rng, k, [["待处理", "进行中", "待确认", "已完成"]], [["To do", "Doing", "Review", "Done"]])
    backlog = pick(rng, k, [["伞具检查表", "官网首页轮播图", "员工工服印字", "地勤安全手册", "季票价格单", "追踪车停车牌"]],
                   [["Wing inspection checklist", "Website hero slides", "Crew jacket print", "Ground crew handbook", "Season pass prices",
                     "Retrieve parking sign"]])
    owners = [d[1], d[2], d[4]] + others132(rng, k, 2)
    # only the lists left of the open card show
    for i, name in enumerate(lists[:2]):
        lx = 16 + i * 222
        c.rect(lx, 54, 210, 560, (235, 236, 240), radius=10)
        c.text(lx + 14, 66, name, 14, fg, "chrome", bold=True)
        for j in range(3):
            cy = 98 + j * 100
            c.rect(lx + 8, cy, 194, 88, (255, 255, 255), radius=8)
            lines_at(c, lx + 20, cy + 12, backlog[(i * 3 + j) % len(backlog)], 13, fg, "meta", 170)
            face(c, lx + 170, cy + 56, 24, owners[(i + j) % len(owners)])
    c.image.paste(c.image.point(lambda v: v * 0.5))  # the board dims behind the open card
    mx, mw = 470, 780
    c.rect(mx, 40, mw, c.h - 60, (244, 245, 247), radius=12)
    c.text_right(mx + mw - 20, 54, "×", 20, grey, "chrome")
    title = k["deliverable"][0].upper() + k["deliverable"][1:]
    c.text(mx + 28, 58, fit(c, title, 20, mw - 90), 20, fg, "meta", bold=True)
    c.text(mx + 28, 90, ui(rng, k, ["在列表 {l} 中"], ["in list {l}"]).format(l=lists[0]), 12, grey, "chrome")
    rows = [(ui(rng, k, ["申请人"], ["Requested by"]), k["asker"], "sender"),
            (ui(rng, k, ["负责人"], ["Assignee"]), d[0], "meta"),
            (ui(rng, k, ["关注者"], ["Watchers"]), "%s, %s" % (d[2], d[3]), "meta"),
            (ui(rng, k, ["尺寸"], ["Size"]), dash(k["size_text"]), "body"),
            (ui(rng, k, ["截止"], ["Due"]), dash(due(k)), "body")]
    y = 124
    lab = 130
    for label, value, role in rows:
        c.text(mx + 28, y + 3, label, 13, grey, "chrome")
        if role == "sender" or value == d[0]:
            face(c, mx + 28 + lab, y, 24, value)
            c.text(mx + 28 + lab + 32, y + 2, fit(c, value, 14, mw - lab - 100), 14, fg, role)
        else:
            c.text(mx + 28 + lab, y + 2, fit(c, value, 14, mw - lab - 60), 14, fg, role)
        y += 34
    xx = chip(c, mx + 28 + lab, y, ui(rng, k, ["印刷"], ["Print"]), 11, (255, 255, 255), accent, "chrome")
    chip(c, xx, y, ui(rng, k, ["对外"], ["Customer-facing"]), 11, (255, 255, 255), (200, 80, 90), "chrome")
    c.text(mx + 28, y + 3, ui(rng, k, ["标签"], ["Labels"]), 13, grey, "chrome")
    y += 44
    c.text(mx + 28, y, ui(rng, k, ["描述"], ["Description"]), 15, fg, "chrome", bold=True)
    y = lines_at(c, mx + 28, y + 30, asked(rng, k, size=False, deadline=False), 14, fg, "body", mw - 56, 1.6) + 20
    c.text(mx + 28, y, ui(rng, k, ["动态"], ["Activity"]), 15, fg, "chrome", bold=True)
    y += 34
    log = [(d[4], "@%s %s" % (d[0], pick(rng, k, ["教练照片在共享盘里", "去年那批的源文件找到了"], ["instructor photos are on the drive",
                                                                                   "found last year's source files"])),
            ui(rng, k, ["今天 08:15"], ["Today 8:15 AM"])),
           (k["asker"], ui(rng, k, ["创建了此卡片"], ["created this card"]), ui(rng, k, ["昨天 18:02"], ["Yesterday 6:02 PM"]))]
    for who, what, when in log:
        if y + 50 > c.h - 30:
            break
        face(c, mx + 28, y, 28, who)
        c.text(mx + 66, y, fit(c, "%s %s" % (who, what), 13, mw - 100), 13, fg, "meta")
        c.text(mx + 66, y + 20, when, 11, grey, "time")
        y += 50
    return c, k["truth"]


def cx_hangar_whiteboard(rng, scale, fonts):
    """The hangar whiteboard, photographed: the day's slots with their pilots and the wind, a printed weather sheet
    held by magnets, and the request written in marker as "name: text" for the designer; a crew member's note
    in another colour under it."""
    k = content132(rng, *novel.item(rng, BOARD132), no_size=0.15)
    c = Canvas(1000, 720, scale, (150, 140, 128), fonts)
    d = k["decoys"]
    c.rect(20, 20, 960, 660, (170, 172, 176))
    c.rect(32, 32, 936, 636, (246, 247, 246))
    for i in range(40):  # old marker not quite wiped off
        x, y = rng.uniform(60, 900), rng.uniform(60, 600)
        c.rect(x, y, min(rng.uniform(40, 160), 950 - x), 3, (232, 234, 234))
    black, blue, red = (30, 32, 40), (30, 60, 160), (190, 40, 40)
    pen_text(c, MARKER132, 60, 52, ui(rng, k, ["今日航班"], ["TODAY'S SLOTS"]), 24, black, "chrome")
    pilots = [d[1], d[2], d[3]]
    slots = ["05:30", "06:15", "17:40"]
    winds = ui(rng, k, [["西南 5节", "西南 7节", "静风"]], [["SW 5kt", "SW 7kt", "calm"]])
    y = 100
    for s, p, wnd in zip(slots, pilots, winds):
        pen_text(c, MARKER132, 60, y, s, 20, blue, "meta")
        pen_text(c, MARKER132, 140, y, fit(c, p, 20, 220), 20, black, "meta")
        pen_text(c, MARKER132, 370, y, wnd, 18, blue, "meta")
        y += 44
    c.rect(56, y + 4, 400, 2, black)
    pen_text(c, MARKER132, 60, y + 18, pick(rng, k, ["篮子二号 → 维修"], ["basket 2 -> repairs"]), 18, red, "meta")
    # the printed weather sheet
    wx, wy = 60, 330
    c.rect(wx + 3, wy + 4, 340, 300, (200, 200, 200))
    c.rect(wx, wy, 340, 300, (255, 255, 255))
    c.text(wx + 16, wy + 16, ui(rng, k, ["航空气象预报"], ["AVIATION FORECAST"]), 15, black, "chrome", bold=True)
    for j, line in enumerate(ui(rng, k, [["地面风 220° 05kt", "1000ft 240° 12kt", "能见度 >10km", "云底高 3500ft", "日出 05:48"]],
                                     [["Surface 220/05", "1000 ft 240/12", "Vis >10 km", "Cloud base 3500 ft", "Sunrise 05:48"]])):
        c.text(wx + 16, wy + 52 + j * 28, line, 13, black, "meta")
    c.text(wx + 16, wy + 262, ui(rng, k, ["签发：{n}"], ["Forecast by {n}"]).format(n=d[4]), 11, (100, 100, 100), "meta")
    for mxx in (wx + 20, wx + 300):
        c.circle(mxx, wy - 8, 18, rng.choice([(220, 60, 60), (60, 120, 220), (240, 190, 40)]))
    # the request in marker
    rx, rw = 500, 440
    colour = rng.choice([black, blue])
    who = k["asker"] + ui(rng, k, ["："], [":"])
    pen_text(c, MARKER132, rx, 60, k["asker"], 22, colour, "sender")
    pen_text(c, MARKER132, rx + in_pen(c, MARKER132, lambda c: c.width(k["asker"], 22)), 60, who[len(k["asker"]):], 22, colour, "meta")
    y = 98
    said = asked(rng, k, joined=True)
    if k["english"]:
        said = said[0].lower() + said[1:]
    for line in in_pen(c, MARKER132, wrap, pick(rng, k, ["给设计那边 → ", "@设计 "], ["for design -> ", "design team: "]) + said, 22, rw):
        if y > 470:
            break
        pen_text(c, MARKER132, rx, y, line, 22, colour, "body")
        y += 38
    y += 24
    note = pick(rng, k, ["{n}：旧牌子在储物间", "{n}：木桩我来钉"], ["{n}: old sign is in the store", "{n}: I'll put the posts in"]).format(n=d[5])
    for line in in_pen(c, MARKER132, wrap, note, 19, rw):
        pen_text(c, MARKER132, rx, y, line, 19, red, "meta")
        y += 32
    c.rect(40, 672, 300, 8, (120, 120, 124))  # the pen tray
    photographed(c, rng)
    return c, k["truth"]


def cx_fiesta_invite(rng, scale, fonts):
    """A desktop calendar's week with one event's invite open beside it: the meeting's title and time (not the
    deadline), the place, the organiser (the asker) and the guests with their answers, the description with the
    request; the calendar's owner at the top."""
    k = content132(rng, *novel.item(rng, INVITE132))
    c = Canvas(1300, 800, scale, (255, 255, 255), fonts)
    fg, grey, rule = (32, 33, 36), (95, 99, 104), (218, 220, 224)
    accent = rng.choice([(26, 115, 232), (11, 128, 67), (142, 36, 170)])
    d = k["decoys"]
    me = d[0]
    c.text(24, 18, ui(rng, k, ["日历"], ["Calendar"]), 20, fg, "chrome")
    c.text(160, 20, ui(rng, k, ["2025年6月"], ["June 2025"]), 18, fg, "chrome")
    face(c, c.w - 50, 12, 34, me)
    c.text_right(c.w - 60, 20, me, 13, grey, "meta")
    c.rect(0, 62, c.w, 1, rule)
    gx, gw = 70, 760
    days = ui(rng, k, [["周一 9", "周二 10", "周三 11", "周四 12", "周五 13"]], [["MON 9", "TUE 10", "WED 11", "THU 12", "FRI 13"]])
    cw = gw / len(days)
    for i, day in enumerate(days):
        c.text(gx + i * cw + 12, 74, day, 12, grey, "chrome")
        c.rect(gx + i * cw, 100, 1, c.h - 100, rule)
    for h in range(9):
        c.text(16, 112 + h * 76, "%02d:00" % (h + 8), 11, grey, "time")
        c.rect(gx, 110 + h * 76, gw, 1, rule)
    when = ui(rng, k, ["6月12日 周四 · 10:00 – 10:45"], ["Thursday, 12 June · 10:00 – 10:45am"])
    events = [(0, 1, 1, pick(rng, k, ["晨间放飞", "伞具检查"], ["Dawn flights", "Wing checks"])),
              (1, 3.5, 1.5, pick(rng, k, ["场地主碰头"], ["Landowner visit"])),
              (3, 2, 0.75, ui(rng, k, ["设计对接会"], ["Design catch-up"])),
              (4, 0.5, 1, pick(rng, k, ["丙烷补给"], ["Propane delivery"]))]
    for col, start, span, title in events:
        ex, ey = gx + col * cw + 4, 110 + start * 76 + 2
        sel = col == 3
        c.rect(ex, ey, cw - 8, span * 76 - 4, accent if sel else mix((255, 255, 255), accent, 0.2), radius=4)
        c.text(ex + 8, ey + 6, fit(c, title, 12, cw - 24), 12, (255, 255, 255) if sel else fg, "meta", bold=sel)
    # the event's card
    px, pw = 860, 410
    c.rect(px + 3, 84, pw, 690, (200, 202, 206), radius=10)
    c.rect(px, 80, pw, 690, (255, 255, 255), radius=10, outline=rule)
    c.rect(px + 24, 106, 16, 16, accent, radius=3)
    c.text(px + 52, 100, fit(c, events[2][3], 20, pw - 80), 20, fg, "meta")
    c.text(px + 52, 132, fit(c, when, 13, pw - 70), 13, fg, "time")
    c.text(px + 52, 158, fit(c, pick(rng, k, ["机库二楼会议室", "起飞场集装箱办公室"], ["Hangar meeting room", "Launch field portakabin"]), 13,
                         pw - 70), 13, grey, "meta")
    y = 196
    c.text(px + 24, y, ui(rng, k, ["%d 位参与者"], ["%d guests"]) % 4, 13, fg, "chrome", bold=True)
    y += 28
    face(c, px + 24, y, 28, k["asker"])
    c.text(px + 62, y, fit(c, k["asker"], 13, pw - 100), 13, fg, "sender")
    c.text(px + 62, y + 18, ui(rng, k, ["组织者"], ["Organiser"]), 11, grey, "chrome")
    y += 40
    answers = ui(rng, k, [["接受", "待定", "未回复"]], [["Yes", "Maybe", "Awaiting"]])
    for who, ans in zip([me, d[2], d[3]], answers):
        face(c, px + 24, y, 28, who)
        c.text(px + 62, y, fit(c, who, 13, pw - 100), 13, fg, "meta")
        c.text(px + 62, y + 18, ans, 11, grey, "chrome")
        y += 40
    c.rect(px + 24, y + 4, pw - 48, 1, rule)
    y += 20
    text = pick(rng, k, ["这次主要聊一下：", "议题："], ["Agenda:", "What I'd like to cover:"]) + "\n" + asked(rng, k, joined=rng.random() < 0.5)
    lines = wrap(c, text, 13, pw - 48)
    for j, line in enumerate(lines):
        if y > 720:
            break
        c.text(px + 24, y, line, 13, fg, "meta" if j == 0 else "body")
        y += 20
    c.text(px + 24, 734, ui(rng, k, ["参加？   是   否   也许"], ["Going?   Yes   No   Maybe"]), 13, grey, "chrome")
    return c, k["truth"]


def cx_enquiry_form(rng, scale, fonts):
    """The website's form inbox showing one submission of the design request form: the submissions down the left
    (others' names and times), the fields of the open one (name, role, phone, item, size, needed by, notes),
    the form's owner and an "assign to" box holding the designer; a toast saying it was marked read."""
    k = content132(rng, *novel.item(rng, FORM132), no_size=0.1, no_deadline=0.1)
    c = Canvas(1240, 800, scale, (246, 247, 249), fonts)
    fg, grey, rule = (28, 32, 40), (110, 116, 126), (224, 226, 230)
    accent = rng.choice([(90, 60, 200), (0, 130, 120), (220, 90, 40)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 56, (255, 255, 255))
    c.rect(0, 56, c.w, 1, rule)
    c.text(24, 16, ui(rng, k, ["表单 / 内部设计需求 / 回复"], ["Forms / Internal design requests / Responses"]), 15, fg, "chrome")
    c.text_right(c.w - 24, 19, ui(rng, k, ["表单所有者：{n}"], ["Form owner: {n}"]).format(n=d[4]), 12, grey, "meta")
    lw = 300
    c.rect(0, 57, lw, c.h - 57, (255, 255, 255))
    c.rect(lw, 57, 1, c.h - 57, rule)
    c.text(20, 72, ui(rng, k, ["%d 条回复"], ["%d responses"]) % rng.randrange(20, 90), 13, grey, "chrome")
    subs = [(d[1], ui(rng, k, ["今天 07:02"], ["Today 7:02"])), (k["asker"], ui(rng, k, ["今天 06:40"], ["Today 6:40"])),
            (d[2], ui(rng, k, ["昨天"], ["Yesterday"])), (d[3], ui(rng, k, ["周一"], ["Mon"]))] + \
        [(n, "6/%d" % (8 - i)) for i, n in enumerate(others132(rng, k, 2))]
    y = 100
    for who, when in subs:
        sel = who == k["asker"]
        if sel:
            c.rect(1, y - 8, lw - 1, 64, mix((255, 255, 255), accent, 0.12))
            c.rect(1, y - 8, 4, 64, accent)
        c.text(22, y, fit(c, who, 14, lw - 120), 14, fg, "meta", bold=sel)
        c.text_right(lw - 16, y + 2, when, 11, grey, "time")
        c.text(22, y + 24, ui(rng, k, ["内部设计需求"], ["Design request"]), 12, grey, "chrome")
        c.rect(0, y + 56, lw, 1, rule)
        y += 64
    px, pw = lw + 30, c.w - lw - 60
    c.rect(px, 76, pw, c.h - 96, (255, 255, 255), radius=8, outline=rule)
    c.text(px + 28, 96, ui(rng, k, ["回复 #%d"], ["Response #%d"]) % rng.randrange(100, 400), 18, fg, "chrome", bold=True)
    c.text(px + 28, 126, ui(rng, k, ["提交于 今天 06:40"], ["Submitted today at 6:40"]), 12, grey, "time")
    c.text_right(px + pw - 200, 100, ui(rng, k, ["指派给"], ["Assign to"]), 12, grey, "chrome")
    c.rect(px + pw - 190, 92, 166, 30, (255, 255, 255), radius=4, outline=rule)
    c.text(px + pw - 180, 98, fit(c, d[0], 13, 130), 13, fg, "meta")
    phone = ui(rng, k, ["13%d %04d %04d"], ["07%d %03d %04d"]) % (rng.randrange(0, 10), rng.randrange(100, 999), rng.randrange(1000, 9999))
    fields = [(ui(rng, k, ["你的姓名"], ["Your name"]), k["asker"], "sender"),
              (ui(rng, k, ["岗位"], ["Your role"]), pick(rng, k, ["前台接待", "带飞教练", "地勤组长"], ["Front desk", "Tandem pilot", "Crew chief"]), "meta"),
              (ui(rng, k, ["联系电话"], ["Phone"]), phone, "meta"),
              (ui(rng, k, ["需要什么"], ["What do you need?"]), k["deliverable"], "meta"),
              (ui(rng, k, ["尺寸"], ["Size"]), dash(k["size_text"]), "body"),
              (ui(rng, k, ["什么时候要"], ["Needed by"]), dash(due(k)), "body")]
    y = 164
    for label, value, role in fields:
        c.text(px + 28, y, label, 12, grey, "chrome")
        c.text(px + 28, y + 20, fit(c, value, 15, pw - 56), 15, fg, role)
        c.rect(px + 28, y + 48, pw - 56, 1, rule)
        y += 62
    c.text(px + 28, y, ui(rng, k, ["补充说明"], ["Anything else?"]), 12, grey, "chrome")
    lines_at(c, px + 28, y + 22, asked(rng, k, size=False, deadline=False), 15, fg, "body", pw - 56, 1.6)
    # the toast
    tw = 280
    tx, ty = c.w - tw - 30, c.h - 74
    c.rect(tx, ty, tw, 48, (40, 44, 52), radius=8)
    c.text(tx + 18, ty + 14, ui(rng, k, ["已标记为已读"], ["Marked as read"]), 13, (255, 255, 255), "chrome")
    c.text_right(tx + tw - 16, ty + 14, ui(rng, k, ["撤销"], ["Undo"]), 13, mix(accent, (255, 255, 255), 0.5), "chrome", bold=True)
    return c, k["truth"]


def cx_drive_share(rng, scale, fonts):
    """A cloud drive's file list with a "shared with you" pop-up over its corner: the asker's name in its head, the
    shared file, her message with the request; behind it the files with their owners and who modified them
    last; the signed-in user at the top."""
    k = content132(rng, *novel.item(rng, SHARE132))
    c = Canvas(1280, 780, scale, (255, 255, 255), fonts)
    fg, grey, rule = (32, 33, 36), (95, 99, 104), (226, 228, 232)
    accent = rng.choice([(26, 115, 232), (0, 120, 212), (20, 130, 90)])
    d = k["decoys"]
    me = d[0]
    c.text(24, 20, ui(rng, k, ["云盘"], ["Drive"]), 20, fg, "chrome")
    c.rect(200, 12, 560, 40, (240, 242, 245), radius=20)
    c.text(228, 22, ui(rng, k, ["在云盘中搜索"], ["Search in Drive"]), 14, grey, "chrome")
    face(c, c.w - 52, 14, 34, me)
    c.text_right(c.w - 62, 22, me, 13, grey, "meta")
    for i, item in enumerate(ui(rng, k, [["我的云盘", "与我共享", "最近", "已加星标", "回收站"]],
                                 [["My Drive", "Shared with me", "Recent", "Starred", "Bin"]])):
        if i == 0:
            c.rect(0, 80 + i * 40, 210, 36, mix((255, 255, 255), accent, 0.15), radius=18)
        c.text(28, 88 + i * 40, item, 14, fg, "chrome")
    x0 = 230
    c.text(x0, 80, ui(rng, k, ["我的云盘 / 宣传物料"], ["My Drive / Marketing"]), 17, fg, "chrome")
    heads = ui(rng, k, [["名称", "所有者", "上次修改"]], [["Name", "Owner", "Last modified"]])
    cols = [x0, x0 + 480, x0 + 700]
    for hx, head in zip(cols, heads):
        c.text(hx, 126, head, 13, grey, "chrome")
    c.rect(x0, 150, c.w - x0 - 20, 1, rule)
    files = pick(rng, k, [["球皮照片（高清）", "2024 价目表.pdf", "教练证书扫描件", "官网横幅 v3.png", "乘客合影精选", "飞行安全须知.docx"]],
                 [["Envelope photos (hi-res)", "2024 prices.pdf", "Instructor licences scan", "Web banner v3.png", "Passenger photos - best",
                   "Flight safety briefing.docx"]])
    owners = [ui(rng, k, ["我"], ["me"]), d[1], d[2], d[3], d[1], ui(rng, k, ["我"], ["me"])]
    stamps = ui(rng, k, [["5月28日", "4月30日", "昨天", "3月12日", "06:20", "2月9日"]], [["28 May", "30 Apr", "Yesterday", "12 Mar", "06:20", "9 Feb"]])
    y = 164
    for f, o, s in zip(files, owners, stamps):
        c.rect(x0, y + 2, 18, 20, rng.choice([(66, 133, 244), (219, 68, 55), (244, 180, 0), (15, 157, 88)]), radius=3)
        c.text(x0 + 32, y + 2, f, 14, fg, "meta")
        c.text(cols[1], y + 2, fit(c, o, 13, 200), 13, grey, "meta")
        c.text(cols[2], y + 2, s, 13, grey, "time")
        c.rect(x0, y + 36, c.w - x0 - 20, 1, rule)
        y += 48
    # the pop-up
    pw = 440
    text = asked(rng, k, joined=rng.random() < 0.5)
    lines = wrap(c, text, 14, pw - 56)
    ph = 200 + len(lines) * 22
    px, py = c.w - pw - 30, c.h - ph - 24
    c.rect(px + 3, py + 5, pw, ph, (196, 198, 204), radius=10)
    c.rect(px, py, pw, ph, (255, 255, 255), radius=10, outline=rule)
    face(c, px + 20, py + 20, 36, k["asker"])
    head = ui(rng, k, ["{n} 共享给你一个文件"], ["{n} shared a file with you"]).format(n=k["asker"])
    for j, line in enumerate(wrap(c, head, 14, pw - 110)[:2]):
        named(c, px + 68, py + 20 + j * 20, line, k["asker"], 14, fg, "meta", bold=True)
    c.text_right(px + pw - 16, py + 16, "×", 16, grey, "chrome")
    c.text(px + 68, py + 62, when132(rng, k), 11, grey, "time")
    fname = pick(rng, k, ["{d}-参考.zip", "{d} 素材"], ["{d} - refs.zip", "{d} assets"]).format(d=k["deliverable"])
    c.rect(px + 20, py + 88, pw - 40, 40, (244, 246, 248), radius=6)
    c.rect(px + 32, py + 98, 16, 20, (244, 180, 0), radius=3)
    c.text(px + 58, py + 98, fit(c, fname, 13, pw - 100), 13, fg, "meta")
    c.rect(px + 20, py + 142, 3, len(lines) * 22 - 4, mix((255, 255, 255), accent, 0.5))
    yy = py + 140
    for line in lines:
        c.text(px + 34, yy, line, 14, fg, "body")
        yy += 22
    bx = px + pw - 20
    for label, fill in ((ui(rng, k, ["打开"], ["Open"]), accent), (ui(rng, k, ["稍后"], ["Later"]), None)):
        bw = c.width(label, 13) + 32
        bx -= bw
        c.rect(bx, py + ph - 48, bw, 32, fill or (255, 255, 255), radius=16, outline=None if fill else rule)
        c.text(bx + 16, py + ph - 41, label, 13, (255, 255, 255) if fill else accent, "chrome")
        bx -= 10
    return c, k["truth"]


LOOKS132 = {name[3:]: f for name, f in globals().items() if name.startswith("cx_")}


if __name__ == "__main__":
    novel.main_of(LOOKS132, "novel132.")
