#!/usr/bin/python3 -B
"""A ninety-fifth group of screens, all from bike shops, e-scooter rentals
and cycling clubs (a cycling club's weekend ride group chat on a phone, a
bike shop owner's reply to the designer with the designer's earlier mail
quoted, an e-scooter operator's ops board with a task's drawer open, the
club's shared sheet of what members have asked for, a bike shop's till with
the staff messenger popped up over it, a route guide document with its
comment column, the club forum's thread, a paper request form filled in at
the shop counter and photographed), with names, deliverables, asks, sizes,
deadlines, labels and chatter of their own.

For evaluation only: these looks and this vocabulary are never trained or
tuned on, so the score on them is a check of how far the engine reads screens
it was not fitted to. Keep this file out of every training command; score
the set once.

  /usr/bin/python3 -B novel95.py --out DIR [--seed novel95] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel95.<look>", held out), so score.py reads the set
unchanged.
"""

import gen
import novel
from draw import Canvas
from novel import asked, bubble, chip, dash, due, face, lines_at, mix, pick, wrap
from novel5 import fit, share_bar, ui
from novel16 import field, pen_text, photographed

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

COMMON95 = "王李张刘陈杨黄赵吴周徐孙马朱胡郭何林高罗龚"
RARE95 = "麹亢"
GIVEN95 = ["骋怀", "驰远", "迅羽", "骁野", "行川", "骐骥", "踏歌", "风行", "越途", "晓骑", "逸驰", "乘风"]
EN_FIRST95 = ["Laurent", "Lotte", "Romain", "Connie", "Arnaud", "Lorena", "Vincenzo", "Jeannie", "Thibaut", "Elisa", "Maudie",
              "Garnet"]
EN_LAST95 = ["Rimmer", "Farrington", "Cockshott", "Woodhead", "Platt", "Littlewood", "Emmott", "Bradwell", "Pinnington",
             "Stirzaker", "Otterburn", "Kilvington"]
PINYIN95 = ["Nangong Chengfeng", "Zhuge Chiyuan", "Murong Xunyu", "Linghu Qiyuan", "Yuwen Zhuifeng", "Shangguan Yichi"]

ASKS95 = ["想请设计帮忙出个{d}", "{d}谁有空帮做一下", "车队这边想要个{d}", "能不能麻烦做一版{d}"]
EN_ASKS95 = ["Could a designer knock up a {d} for us?", "The club's after a {d}", "Any chance of a {d} from the design side?",
             "We could really use a {d}"]
# boards and shop walls are measured large, cards and stickers small, booklets as pages, app slots in pixels
LARGE95 = ([("A0 竖向挂墙", "A0"), ("88×176厘米", "88cm×176cm"), ("宽2.4米 高0.8米", "2.4m×0.8m"), ("680×1020mm", "680mm×1020mm")],
           [("A0, hung upright", "A0"), ("88 x 176 cm", "88cm×176cm"), ("2.4m wide, 0.8m high", "2.4m×0.8m"),
            ("680 x 1020 mm", "680mm×1020mm")])
SMALL95 = ([("56×86毫米", "56mm×86mm"), ("A6 正反面都印", "A6"), ("66×66mm", "66mm×66mm"), ("9×13cm", "9cm×13cm")],
           [("56 x 86 mm", "56mm×86mm"), ("A6, front and back", "A6"), ("66 by 66mm", "66mm×66mm")])
PAGE95 = ([("A5 骑钉 16面", "A5"), ("152×214毫米", "152mm×214mm"), ("A4 一折二", "A4")],
          [("A5, stitched, 16 sides", "A5"), ("152 x 214 mm", "152mm×214mm"), ("A4, one fold", "A4")])
SCREEN95 = ([("1152×2048", "1152×2048"), ("960*408", "960×408"), ("1440×2400", "1440×2400")],
            [("1152 x 2048 px", "1152×2048"), ("960x408", "960×408"), ("1440 x 2400", "1440×2400")])
# what each look's asker is most likely to want, each with the sizes it is measured in
CHAT95 = [(("周日长途拉练路线图", "拉练路线图"), ("Sunday long ride route card", "route card"), [SCREEN95, SMALL95]),
          (("新会员招募海报", "会员招募"), ("new member drive poster", "member drive"), [LARGE95, SCREEN95]),
          (("十周年纪念骑行徽章", "十周年徽章"), ("tenth-year ride badge", "ride badge"), [SMALL95])]
MAIL95 = [(("二手车寄卖区展板", "寄卖区展板"), ("pre-owned bikes display board", "pre-owned"), [LARGE95]),
          (("新款电助力车到店海报", "电助力车到店"), ("e-bike arrivals poster", "e-bike arrivals"), [LARGE95, SCREEN95]),
          (("车间工位看板", "工位看板"), ("workshop bay board", "workshop bay"), [LARGE95])]
BOARD95 = [(("停车点地面标识", "停车点地面"), ("parking bay floor marker", "parking bay"), [LARGE95, SMALL95]),
           (("车把二维码贴", "车把二维码"), ("handlebar QR sticker", "handlebar QR"), [SMALL95]),
           (("骑行区域说明长图", "骑行区域说明"), ("ride zone explainer graphic", "ride zone"), [SCREEN95])]
SHEET95 = [(("冬训营招募长图", "冬训营"), ("winter training camp poster", "training camp"), [SCREEN95, LARGE95]),
           (("赞助商答谢板", "赞助商答谢"), ("sponsors' wall of thanks", "wall of thanks"), [LARGE95]),
           (("新手骑行课程表", "新手骑行课"), ("beginners' ride timetable card", "beginners' ride"), [SMALL95, PAGE95])]
TILL95 = [(("试骑日活动海报", "试骑日"), ("test-ride weekend poster", "test-ride weekend"), [LARGE95, SCREEN95]),
          (("冬季调车优惠卡", "冬季调车"), ("winter tune-up voucher", "tune-up voucher"), [SMALL95]),
          (("寄卖车辆标签", "寄卖车辆标签"), ("used-bike sale tag", "used-bike"), [SMALL95])]
DOC95 = [(("路线说明手册", "路线说明手册"), ("route booklet", "route booklet"), [PAGE95]),
         (("编队骑行须知单页", "编队骑行须知"), ("group riding rules sheet", "riding rules"), [PAGE95, SMALL95]),
         (("路线海拔图", "海拔图"), ("route elevation chart", "elevation chart"), [SCREEN95, PAGE95])]
FORUM95 = [(("年终聚餐邀请函", "年终聚餐"), ("season-end supper invitation", "season-end supper"), [SMALL95, SCREEN95]),
           (("车队贴纸一整套", "贴纸一整套"), ("club sticker pack", "club sticker"), [SMALL95]),
           (("骑行周报封面", "骑行周报"), ("weekly ride report header", "ride report"), [SCREEN95])]
FORM95 = [(("车架贴花", "车架贴花"), ("frame decal set", "frame decal"), [SMALL95]),
          (("租车点价目牌", "租车点价目"), ("rental price board", "rental price"), [LARGE95]),
          (("骑行地图折页", "骑行地图"), ("cycle map leaflet", "cycle map"), [PAGE95])]

SIZE_FORMS95 = ["成品出{s}", "尺寸卡死{s}", "规格照{s}走"]
EN_SIZE_FORMS95 = ["sized to fit {s}", "canvas at {s}", "the artboard is {s}"]
DEADLINES95 = [("周日环湖骑之前", "周日环湖骑"), ("12月20日中午十二点前", "12月20日中午十二点"), ("下周二车队例会前", "下周二车队例会"),
               ("春季试骑日前", "春季试骑日"), ("新车到店前", "新车到店"), ("后天晚上九点", "后天晚上九点")]
EN_DEADLINES95 = [("by the Sunday club run", "Sunday club run"), ("before the sportive on the 21st", "sportive on the 21st"),
                  ("by the 19th of Dec", "19th of Dec"), ("before the test rides start", "test rides start"),
                  ("by the club committee on Thursday", "club committee on Thursday")]
DEADLINE_FORMS95 = ["{t}要拿到手", "{t}得挂上墙", "劳驾{t}给稿"]
EN_DEADLINE_FORMS95 = ["we'll want it {t}", "{t} would be champion", "{t} at the very latest, please"]
CHATTER95 = ["后拨又调不准了，晚上来店里看看", "明早六点半西门集合", "内胎补货到了", "三号车电池鼓包已下架", "雨天路滑，周六活动改期"]
EN_CHATTER95 = ["Tube restock arrived", "Meet at the west gate 6:30 tomorrow", "Battery swap van is late again",
                "Saturday's ride is off if it rains"]
ACKS95 = ["收到，车队logo矢量图发我一下", "可以，今晚出草稿", "好的，有上次活动的照片吗", "行，颜色按俱乐部橙色走？"]
EN_ACKS95 = ["Sure, send me the club crest", "I'll rough one out after my ride", "Happy to, any photos from the last ride?",
             "Noted, I'll keep the club orange"]


person95 = novel.person_of(EN_FIRST95, EN_LAST95, PINYIN95, ["Nangong", "Zhuge", "Yuwen"], RARE95, COMMON95, GIVEN95,
                           rare_share=0.02)


WORDS95 = dict(person=person95, asks=(ASKS95, EN_ASKS95), deadlines=(DEADLINES95, EN_DEADLINES95),
               size_forms=(SIZE_FORMS95, EN_SIZE_FORMS95), deadline_forms=(DEADLINE_FORMS95, EN_DEADLINE_FORMS95), mend=novel.as_written)


content95 = novel.content_of(WORDS95, EN_FIRST95, EN_LAST95)


def when95(rng, k):
    return ui(rng, k, ["刚刚", "7分钟前", "18:12", "昨天 21:34"], ["just now", "7 min ago", "6:12 PM", "Yesterday 9:34 PM"])


HAND95 = ("/usr/share/fonts/opentype/noto/NotoSerifCJK-Light.ttc", 2, "/usr/share/fonts/opentype/noto/NotoSerifCJK-Light.ttc", 2)


# ---------------------------------------------------------------- looks

def cx_ride_group(rng, scale, fonts):
    """A cycling club's weekend ride group chat on a phone: the ride captain's pinned notice, a member's chatter, the
    asker's request in one bubble or more under her name, another member @-mentioning someone about his bike, the
    signed-in member's own reply on the right with no name."""
    k = content95(rng, *novel.item(rng, CHAT95))
    dark = rng.random() < 0.3
    bg, bar = ((17, 17, 17), (30, 30, 30)) if dark else ((237, 237, 237), (247, 247, 247))
    fg, grey = ((230, 230, 230), (140, 140, 140)) if dark else ((25, 25, 25), (128, 128, 128))
    other, own = ((44, 44, 44), (52, 120, 70)) if dark else ((255, 255, 255), (152, 230, 110))
    c = Canvas(390, 844, scale, bg, fonts)
    d = k["decoys"]
    c.rect(0, 0, c.w, 88, bar)
    c.text(24, 12, "%d:%02d" % (rng.randrange(6, 10), rng.randrange(0, 60)), 14, fg, "chrome", bold=True)
    c.text_right(366, 12, "%d%%" % rng.randrange(20, 99), 12, fg, "chrome")
    title = ui(rng, k, ["晨风骑行 · 周末拉练群(%d)"], ["Larkrise CC · weekend rides (%d)"]) % rng.randrange(30, 200)
    title = fit(c, title, 16, 270)
    c.text((c.w - c.width(title, 16, True)) / 2, 52, title, 16, fg, "chrome", bold=True)
    c.text(16, 50, "<", 18, fg, "chrome")
    c.text_right(374, 52, "···", 16, fg, "chrome")
    c.rect(0, 88, c.w, 1, mix(bar, fg, 0.12))
    notice = pick(rng, k, ["周日六点半西门集合，车灯头盔都带上", "本周拉练90公里，均速28，掉队的等补给点"],
                  ["Sunday 6:30 at the west gate, lights and helmets", "This week 90 km at 28 avg, regroup at the café"])
    c.rect(12, 98, c.w - 24, 54, mix(bg, (255, 160, 40), 0.18), radius=8)
    c.text(24, 105, ui(rng, k, ["群公告"], ["Pinned"]), 11, grey, "chrome", bold=True)
    sep = "：" if not k["ui_en"] else ": "
    c.text(24, 125, fit(c, d[0] + sep + notice, 13, c.w - 48), 13, fg, "meta")
    y = 166
    stamp = ui(rng, k, ["周四 20:41"], ["Thu 8:41 PM"])
    c.text((c.w - c.width(stamp, 11)) / 2, y, stamp, 11, grey, "time")
    y += 26
    parts = asked(rng, k, joined=rng.random() < 0.5).split("\n")
    if rng.random() < 0.4:
        parts[0] = "@%s %s" % (d[3], parts[0])
    msgs = [(d[1], "", "photo"),
            (d[0], pick(rng, k, ["周日的路线发群文件了，大家看一下", "周日天气预报说上午有风"],
                        ["Sunday's route is in the group files", "Forecast says windy on Sunday morning"]), "meta"),
            (d[1], pick(rng, k, CHATTER95, EN_CHATTER95), "meta")]
    msgs += [(k["asker"], p, "body") for p in parts]
    msgs += [(d[4], "@%s %s" % (d[2], pick(rng, k, ["你那台车修好没，周日能来吗", "你的码表落我车上了"],
                                                  ["is your bike fixed for Sunday?", "you left your bike computer in my car"])), "meta"),
             (None, pick(rng, k, ACKS95, EN_ACKS95), "meta")]

    def tall(m):
        return 134 + 17 if m[2] == "photo" else 17 + len(wrap(c, m[1], 14, 240)) * 14 * 1.45 + 14 + 14

    while sum(map(tall, msgs)) > c.h - 76 - y and msgs[0][0] != k["asker"]:  # the earliest messages scrolled away
        msgs.pop(0)
    prev = ""
    for who, text, role in msgs:
        if who is None:
            bottom = bubble(c, 0, y, text, 14, 230, (20, 20, 20) if not dark else fg, own, role, right=c.w - 60, pad=10)
            if bottom > c.h - 76:
                break
            face(c, c.w - 50, y, 38, d[3])
            y = bottom + 14
        else:
            if who != prev:
                face(c, 12, y, 38, who)
                c.text(60, y, fit(c, who, 11, 260), 11, grey, "sender" if role == "body" else "meta")
                y += 17
            if role == "photo":  # a photo from last week's ride
                c.rect(60, y, 170, 120, mix(other, (90, 130, 90), 0.5), radius=8)
                c.rect(60, y + 70, 170, 50, mix(other, (110, 100, 80), 0.5), radius=8)
                c.circle(180, y + 16, 26, mix(other, (250, 200, 80), 0.6))
                y += 134
            else:
                y = bubble(c, 60, y, text, 14, 240, fg, other, role, pad=10) + (6 if who == k["asker"] else 14)
        prev = who
    c.rect(0, c.h - 62, c.w, 62, bar)
    c.rect(0, c.h - 62, c.w, 1, mix(bar, fg, 0.12))
    c.circle(12, c.h - 48, 30, mix(bar, fg, 0.25))
    c.rect(50, c.h - 50, 250, 36, bg if not dark else (44, 44, 44), radius=6)
    c.circle(310, c.h - 48, 30, mix(bar, fg, 0.25))
    c.circle(348, c.h - 48, 30, mix(bar, fg, 0.25))
    return c, k["truth"]


def cx_shop_reply(rng, scale, fonts):
    """A bike shop owner's reply open in the designer's three-pane mail client: the inbox with other clients' mail,
    the open mail's From row naming the asker, To the designer and Cc the workshop lead; the request and the asker's
    signature; under it the designer's earlier mail quoted, offering help; the designer signed in at the top."""
    k = content95(rng, *novel.item(rng, MAIL95))
    c = Canvas(1280, 800, scale, (255, 255, 255), fonts)
    fg, grey, rule = (28, 30, 36), (108, 112, 122), (228, 230, 235)
    accent = rng.choice([(0, 110, 200), (200, 70, 30), (30, 130, 90)])
    d = k["decoys"]
    c.rect(0, 0, 200, c.h, (243, 244, 247))
    c.text(20, 20, ui(rng, k, ["线描工作室 · 邮箱"], ["Linework Studio · Mail"]), 14, accent, "chrome", bold=True)
    c.rect(16, 58, 168, 36, accent, radius=6)
    c.text(40, 66, ui(rng, k, ["写信"], ["New message"]), 14, (255, 255, 255), "chrome")
    for i, f in enumerate(ui(rng, k, [["收件箱  4", "已发送", "草稿箱", "客户", "印厂", "已删除"]],
                             [["Inbox  4", "Sent", "Drafts", "Clients", "Printers", "Deleted"]])):
        if i == 0:
            c.rect(8, 112, 184, 30, mix((243, 244, 247), accent, 0.16), radius=4)
        c.text(26, 118 + i * 34, f, 13, fg, "chrome", bold=i == 0)
    face(c, 20, c.h - 56, 32, d[0])
    c.text(62, c.h - 49, fit(c, d[0], 12, 130), 12, fg, "meta")
    lx, lw = 200, 330
    c.rect(lx, 0, 1, c.h, rule)
    c.rect(lx + 1, 0, lw, 52, (255, 255, 255))
    c.text(lx + 18, 17, ui(rng, k, ["收件箱"], ["Inbox"]), 15, fg, "chrome", bold=True)
    c.rect(lx + 1, 52, lw, 1, rule)
    subject = pick(rng, k, ["回复：今年店里的设计支持", "回复：开春物料的事"], ["Re: design help for the shop this season",
                                                                 "Re: spring print for the shop"])
    rows = [(d[2], pick(rng, k, ["打样确认", "印刷报价"], ["Proofs ready to check", "Print quote"]),
             pick(rng, k, ["菜单的打样已经出来了，明早来看", "铜版纸两千份的价格在附件"], ["Menu proofs are in, come by tomorrow",
                                                                      "Quote for 2,000 on silk attached"])),
            (d[4], pick(rng, k, ["名片改一下电话", "logo的源文件"], ["Card phone number change", "Logo source files"]),
             pick(rng, k, ["新电话是后四位改了", "能发一下AI格式的吗"], ["Only the last four digits changed", "Could you send the vector?"])),
            (d[5], pick(rng, k, ["发票已开", "十一月账单"], ["Invoice paid", "November statement"]),
             pick(rng, k, ["款已经转过去了，查收", "请查看附件"], ["Transferred this morning, thanks", "Please see attached"]))]
    target = rng.randrange(0, 2)
    rows.insert(target, (k["asker"], subject, asked(rng, k, joined=True)))
    y = 53
    for i, (who, subj, prev) in enumerate(rows):
        if i == target:
            c.rect(lx + 1, y, lw, 86, mix((255, 255, 255), accent, 0.1))
            c.rect(lx + 1, y, 3, 86, accent)
        c.text(lx + 18, y + 12, fit(c, who, 13, lw - 110), 13, fg, "sender" if i == target else "meta", bold=True)
        c.text_right(lx + lw - 14, y + 13, ui(rng, k, [["10:42", "09:15", "昨天", "周一"][i]], [["10:42", "09:15", "Yest.", "Mon"][i]]),
                     11, grey, "time")
        c.text(lx + 18, y + 34, fit(c, subj, 12, lw - 36), 12, fg, "meta")
        c.text(lx + 18, y + 56, fit(c, prev, 12, lw - 36), 12, grey, "meta")
        c.rect(lx + 1, y + 86, lw, 1, rule)
        y += 87
    x = lx + lw + 36
    w = c.w - x - 36
    c.rect(lx + lw + 1, 0, 1, c.h, rule)
    c.text(x, 24, fit(c, subject, 19, w), 19, fg, "meta", bold=True)
    face(c, x, 66, 40, k["asker"])
    mail = rng.choice(["owner", "shop", "hello"]) + "@" + rng.choice(["spokelane.bike", "futiaoxiang-bike.cn"])
    labels = ui(rng, k, [("发件人：", "收件人：", "抄送：")], [("From:", "To:", "Cc:")])
    lw2 = max(c.width(l, 12) for l in labels) + 8
    c.text(x + 52, 64, labels[0], 12, grey, "chrome")
    c.text(x + 52 + lw2, 63, k["asker"], 13, fg, "sender", bold=True)
    c.text(x + 58 + lw2 + c.width(k["asker"], 13, True), 64, "<%s>" % mail, 12, grey, "meta")
    c.text(x + 52, 85, labels[1], 12, grey, "chrome")
    c.text(x + 52 + lw2, 85, d[0], 12, fg, "meta")
    c.text(x + 52, 105, labels[2], 12, grey, "chrome")
    c.text(x + 52 + lw2, 105, d[1], 12, fg, "meta")
    c.text_right(c.w - 36, 66, ui(rng, k, [["12月15日 10:42", "12月15日 09:15"][target]], [["15 Dec, 10:42", "15 Dec, 09:15"][target]]), 12, grey, "time")
    c.rect(x, 134, w, 1, rule)
    y = 152
    c.text(x, y, pick(rng, k, ["{n}，你好：", "{n}："], ["Hi {n},", "Morning {n},"]).format(n=d[0].split()[0] if k["english"] else d[0]), 14, fg, "meta")
    y += 30
    y = lines_at(c, x, y, pick(rng, k, ["谢谢你上次说可以帮忙，店里开春前确实有件事想拜托你。",
                                        "上次聊完我想了想，车间那边也同意了。"],
                                       ["Thanks for offering last time; there is one thing before spring.",
                                        "Had a think after we spoke and the workshop agrees."]), 14, fg, "meta", w) + 6
    y = lines_at(c, x, y, asked(rng, k, joined=rng.random() < 0.6), 14, fg, "body", w, 1.6) + 12
    y = lines_at(c, x, y, pick(rng, k, ["辛苦啦！"], ["Cheers,"]), 14, fg, "meta", w) + 6
    c.text(x, y, k["asker"], 14, fg, "sender", bold=True)
    c.text(x, y + 22, ui(rng, k, ["店长 · 辐条巷单车"], ["Owner · Spoke Lane Cycles"]), 12, grey, "meta")
    c.text(x, y + 40, ui(rng, k, ["电话 0571-8%d"], ["Tel 0161 4%d"]) % rng.randrange(100000, 999999), 12, grey, "meta")
    y += 80
    when = ui(rng, k, ["在 2025年12月12日 16:04，{n} <{m}> 写道："], ["On Fri, 12 Dec 2025 at 16:04, {n} <{m}> wrote:"])
    dmail = rng.choice(["studio", "hi", "draw"]) + "@" + rng.choice(["pedalpress.design", "linework.studio"])
    y = lines_at(c, x, y, when.format(n=d[0], m=dmail), 12, grey, "meta", w) + 6
    quote = pick(rng, k, ["你好！今年我这边档期还算松，店里要是有海报、展板之类的活儿，直接发我就行，附上尺寸和用途。\n祝生意兴隆"],
                 ["Hello! My diary is fairly clear this season, so if the shop needs posters, boards or anything similar, "
                  "just send it over with what it's for.\nAll the best"])
    qlines = wrap(c, quote, 13, w - 20)
    c.rect(x, y, 3, len(qlines) * 20 + 22, mix((255, 255, 255), grey, 0.5))
    yy = y
    for line in qlines:
        c.text(x + 14, yy, line, 13, grey, "meta")
        yy += 20
    c.text(x + 14, yy, d[0], 13, grey, "meta")
    return c, k["truth"]


def cx_fleet_board(rng, scale, fonts):
    """An e-scooter operator's ops board: columns of field tasks (rebalancing, battery swaps, repairs), each card with
    its handler; a side drawer open on a marketing request card, with Requested by, Handler and Cc rows, the size and
    the date needed in their fields and the description; the signed-in user in the top bar."""
    k = content95(rng, *novel.item(rng, BOARD95), no_size=0.1, no_deadline=0.1)
    c = Canvas(1280, 800, scale, (236, 239, 243), fonts)
    fg, grey, rule = (26, 30, 38), (110, 116, 128), (222, 226, 232)
    accent = rng.choice([(20, 170, 120), (250, 120, 30), (60, 90, 220)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 52, (24, 28, 36))
    c.text(20, 15, ui(rng, k, ["滑嘀出行 · 运维台"], ["Zipcurb Ops"]), 16, accent, "chrome", bold=True)
    c.text(220, 18, ui(rng, k, ["任务看板   车辆   停车点   电池   报表"], ["Tasks   Fleet   Parking   Batteries   Reports"]), 13,
           (200, 204, 212), "chrome")
    c.text_right(c.w - 20, 18, ui(rng, k, ["城市：杭州 · {n}"], ["Leeds · {n}"]).format(n=d[5]), 12, (230, 232, 236), "meta")
    cols = ui(rng, k, [["待处理", "进行中", "待验收"]], [["To do", "In progress", "Check"]])
    tasks = pick(rng, k, [["12号停车点车辆淤积，调走8台", "3号仓电池更换 40块", "车辆 ZC-4471 刹车异响", "地铁口违停清理", "新停车点喷漆放样",
                           "夜间巡检 西湖区", "河边倒地车辆扶正 5台", "二维码损坏 补贴 12台", "换电柜 B7 离线", "景区禁停区围挡检查",
                           "用户投诉：车锁打不开", "周末运力预调度"]],
                 [["Bay 12 overflowing, move 8 scooters", "Swap 40 batteries at depot 3", "ZC-4471 brake noise",
                   "Clear parking at the station exit", "Paint out the new bay", "Night patrol, city centre",
                   "Stand up 5 tipped scooters by the river", "Replace 12 damaged QR plates", "Swap cabinet B7 offline",
                   "Check the no-parking fence at the park", "Complaint: lock won't open", "Weekend fleet pre-positioning"]])
    rng.shuffle(tasks)
    for i, col in enumerate(cols):
        x = 20 + i * 262
        c.rect(x, 70, 250, 712, (226, 230, 236), radius=8)
        c.text(x + 14, 82, "%s  %d" % (col, rng.randrange(3, 12)), 13, fg, "chrome", bold=True)
        for j in range(4):
            yy = 114 + j * 130
            c.rect(x + 8, yy, 234, 118, (255, 255, 255), radius=6)
            c.rect(x + 8, yy, 4, 118, rng.choice(gen.AVATARS))
            lines_at(c, x + 22, yy + 12, tasks[i * 4 + j], 13, fg, "meta", 206)
            c.text(x + 22, yy + 64, ui(rng, k, ["处理人 {n}"], ["Handler {n}"]).format(n=fit(c, d[(i + j) % 5], 12, 150)), 12, grey,
                   "meta")
            c.text(x + 22, yy + 88, ui(rng, k, ["12月%d日"], ["%d Dec"]) % (14 + (i + j) % 5), 11, grey, "time")
    # the drawer
    sx = 800
    sw = c.w - sx
    c.rect(sx - 6, 52, 6, c.h - 52, mix((236, 239, 243), (0, 0, 0), 0.12))
    c.rect(sx, 52, sw, c.h - 52, (255, 255, 255))
    c.text_right(c.w - 20, 68, "×", 20, grey, "chrome")
    chip(c, sx + 24, 70, ui(rng, k, ["市场物料"], ["Marketing"]), 12, (255, 255, 255), accent, "chrome")
    c.text(sx + 24, 104, fit(c, k["deliverable"], 19, sw - 48), 19, fg, "meta", bold=True)
    c.text(sx + 24, 134, ui(rng, k, ["任务 MK-%d · 待处理"], ["Task MK-%d · To do"]) % rng.randrange(100, 999), 12, grey, "meta")
    rows = [(ui(rng, k, ["申请人"], ["Requested by"]), k["asker"], "sender"),
            (ui(rng, k, ["所属站点"], ["Hub"]), pick(rng, k, ["西湖区站", "滨江站", "城北站"], ["City centre hub", "Headingley hub"]), "meta"),
            (ui(rng, k, ["处理人"], ["Handler"]), d[0], "meta"),
            (ui(rng, k, ["抄送"], ["Cc"]), ui(rng, k, ["{a}、{b}"], ["{a}, {b}"]).format(a=d[1], b=d[2]), "meta"),
            (ui(rng, k, ["尺寸"], ["Size"]), dash(k["size_text"]), "body"),
            (ui(rng, k, ["需要日期"], ["Needed by"]), dash(due(k)), "body")]
    y = 170
    for label, value, role in rows:
        field(c, sx + 24, y, label, fit(c, value, 14, sw - 180), 14, fg, grey, role, 120)
        y += 34
    y += 10
    c.rect(sx + 24, y, sw - 48, 1, rule)
    y += 16
    c.text(sx + 24, y, ui(rng, k, ["描述"], ["Description"]), 14, fg, "chrome", bold=True)
    why = pick(rng, k, ["最近乱停投诉变多了，用户总说找不到还车点。", "新区域下周开放，骑手需要一眼看懂规则。"],
               ["Complaints about parking are up; riders say they can't find the bays.",
                "The new zone opens next week and riders need the rules at a glance."])
    y = lines_at(c, sx + 24, y + 28, why + "\n" + asked(rng, k, size=False, deadline=False), 14, fg, "body", sw - 48, 1.6) + 16
    c.text(sx + 24, y, ui(rng, k, ["动态"], ["Activity"]), 14, fg, "chrome", bold=True)
    y += 28
    for who, what, when in [(k["asker"], ui(rng, k, ["创建了任务"], ["created this task"]), ui(rng, k, ["昨天 21:34"], ["Yesterday"])),
                            (d[3], ui(rng, k, ["指派给 {n}"], ["assigned it to {n}"]).format(n=d[0]),
                             ui(rng, k, ["7分钟前"], ["7 min ago"]))]:
        if y + 40 > c.h - 10:
            break
        face(c, sx + 24, y, 26, who)
        c.text(sx + 60, y + 4, fit(c, who + " " + what, 12, sw - 150), 12, fg, "meta")
        c.text_right(c.w - 24, y + 5, when, 11, grey, "time")
        y += 36
    return c, k["truth"]


def cx_member_sheet(rng, scale, fonts):
    """The club's shared sheet of what members have asked the committee for: date, item, size, wanted-by, asked-by,
    committee contact and notes; the other rows are entries and kit errands, one row is the asker's design request
    with its size and date in their cells; a selected cell shows a committee member's name in the formula bar."""
    k = content95(rng, *novel.item(rng, SHEET95), no_size=0.1, no_deadline=0.1)
    c = Canvas(1340, 500, scale, (255, 255, 255), fonts)
    fg, grey, rule = (32, 33, 36), (95, 99, 104), (216, 218, 222)
    accent = rng.choice([(16, 124, 65), (230, 110, 20), (40, 90, 190)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 56, (255, 255, 255))
    c.rect(16, 12, 26, 32, accent, radius=3)
    title = ui(rng, k, ["晨风骑行俱乐部 · 会员需求登记"], ["Larkrise CC · member requests"])
    c.text(54, 9, title, 16, fg, "chrome")
    c.text(54, 33, ui(rng, k, ["文件  编辑  查看  插入  格式  数据"], ["File  Edit  View  Insert  Format  Data"]), 11, grey, "chrome")
    share_bar(c, rng, k, accent, rule, grey, viewer=d[4])
    heads = ui(rng, k, [["日期", "事项", "尺寸", "需要时间", "需求人", "对接委员", "备注"]],
               [["Date", "Item", "Size", "Wanted by", "Asked by", "Committee", "Notes"]])
    widths = [90, 360, 180, 170, 150, 150, 180]
    x0, y0 = 46, 120
    errands = pick(rng, k, [[("报名环湖100公里", "—", "3人"), ("借用俱乐部维修架", "—", "周末用"), ("会费发票", "—", "公司报销"),
                             ("补订冬季手套", "L码 2副", "已付款"), ("预订训练场地", "—", "周三晚")]],
                   [[("Entries for the 100 km", "—", "3 riders"), ("Borrow the club work stand", "—", "weekend"),
                     ("Membership receipt", "—", "for work"), ("Extra winter gloves", "L x2", "paid"),
                     ("Book the track session", "—", "Wed eve")]])
    dates = ui(rng, k, [["12/08", "12/09", "12/11", "12/12", "12/14", "12/15"]], [["8 Dec", "9 Dec", "11 Dec", "12 Dec", "14 Dec", "15 Dec"]])
    whens = ui(rng, k, [["本周五", "周六", "月底", "下周", "尽快"]], [["Friday", "Saturday", "month end", "next week", "soon"]])
    rows = [[errands[i][0], errands[i][1], whens[i], d[(i + 1) % 4 + 1], d[i % 4], errands[i][2], "meta"] for i in range(5)]
    target = rng.randrange(1, 5)
    contact = d[0]
    rows.insert(target, [asked(rng, k, size=False, deadline=False), dash(k["size_text"]), dash(due(k)), k["asker"], contact,
                         ui(rng, k, ["待找设计"], ["needs a designer"]), "body"])
    rows = [[dates[i]] + r for i, r in enumerate(rows)]
    sel_row = rng.choice([i for i in range(6) if i != target])
    sel_ref = "F%d" % (sel_row + 2)
    c.rect(0, 66, c.w, 30, (248, 248, 248))
    c.rect(0, 96, c.w, 1, rule)
    c.rect(8, 70, 60, 22, (255, 255, 255), outline=rule)
    c.text(18, 73, sel_ref, 12, fg, "chrome")
    c.text(82, 73, "fx", 12, grey, "chrome")
    c.text(110, 73, rows[sel_row][5], 12, fg, "meta")
    c.rect(0, y0 - 22, c.w, 22, (246, 246, 246))
    x = x0
    for i, w in enumerate(widths):
        c.text(x + w / 2 - 4, y0 - 19, "ABCDEFG"[i], 11, grey, "chrome")
        c.rect(x, y0 - 22, 1, 22, rule)
        x += w
    y = y0
    for n, r in enumerate([heads + ["chrome"]] + rows):
        cells = [wrap(c, r[col], 13, widths[col] - 16) or [""] if col in (1, 2, 3) else [fit(c, r[col], 13, widths[col] - 14)]
                 for col in range(7)]
        rh = max(30, 12 + 20 * max(len(cell) for cell in cells))
        c.rect(0, y, 46, rh, (246, 246, 246), outline=rule)
        c.text(16, y + 8, str(n + 1), 11, grey, "chrome")
        x = x0
        for col, w in enumerate(widths):
            c.rect(x, y, w, rh, (255, 255, 255) if n else mix((255, 255, 255), accent, 0.12), outline=rule)
            role = r[7]
            if role == "body":
                role = "sender" if col == 4 else "meta" if col in (0, 5, 6) else "body"
            for j, line in enumerate(cells[col]):
                c.text(x + 8, y + 7 + j * 20, line, 13, fg, role, bold=not n)
            x += w
        if n and n - 1 == sel_row:
            cx = x0 + sum(widths[:5])
            c.rect(cx - 1, y - 1, widths[5] + 2, rh + 2, None, outline=(26, 115, 232))
            c.rect(cx + 1, y + 1, widths[5] - 2, rh - 2, None, outline=(26, 115, 232))
        y += rh
    c.rect(0, c.h - 32, c.w, 32, (243, 243, 243))
    for i, tab in enumerate(ui(rng, k, [["会员需求", "活动报名", "装备借用"]], [["Requests", "Entries", "Kit loans"]])):
        c.rect(50 + i * 120, c.h - 32, 116, 32, (255, 255, 255) if i == 0 else (243, 243, 243))
        c.text(66 + i * 120, c.h - 24, tab, 12, accent if i == 0 else grey, "chrome", bold=i == 0)
    return c, k["truth"]


def cx_till_popup(rng, scale, fonts):
    """A bike shop's till on a counter screen: the product tiles, the sale in progress for a member customer, the
    cashier signed in; a toast that a repair is done for another customer; the staff messenger's little window popped
    up over the tiles, its lines reading "name: text", the asker's line holding the request."""
    k = content95(rng, *novel.item(rng, TILL95))
    c = Canvas(1280, 760, scale, (234, 236, 240), fonts)
    fg, grey, rule = (28, 30, 36), (112, 116, 126), (220, 223, 228)
    accent = rng.choice([(230, 90, 40), (20, 120, 200), (40, 150, 90)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 50, (32, 34, 40))
    c.text(20, 14, ui(rng, k, ["辐条巷单车 · 收银"], ["Spoke Lane Cycles · Till"]), 16, (255, 255, 255), "chrome", bold=True)
    c.text_right(c.w - 20, 16, ui(rng, k, ["收银员：{n}  |  滨江店"], ["Cashier: {n}  |  Canal St"]).format(n=d[5]), 13,
                 (220, 222, 228), "meta")
    tiles = pick(rng, k, [["内胎 700×25C", "链条油", "碟刹片", "基础保养", "补胎", "码表支架", "尾灯", "水壶架", "手套", "打气筒", "换外胎工时",
                           "车把带"]],
                 [["Tube 700x25C", "Chain lube", "Disc pads", "Basic service", "Puncture fix", "Computer mount", "Rear light",
                   "Bottle cage", "Gloves", "Track pump", "Tyre fitting", "Bar tape"]])
    prices = [28, 45, 120, 168, 30, 60, 89, 39, 79, 199, 20, 58]
    cur = "£%d" if k["english"] else "¥%d"
    for i, t in enumerate(tiles):
        x = 20 + (i % 4) * 190
        y = 66 + (i // 4) * 84
        c.rect(x, y, 178, 74, (255, 255, 255), radius=8)
        c.rect(x, y, 178, 6, mix(accent, (255, 255, 255), 0.3 + 0.1 * (i % 3)), radius=3)
        c.text(x + 14, y + 16, fit(c, t, 14, 150), 14, fg, "meta", bold=True)
        c.text(x + 14, y + 44, cur % (prices[i] if not k["english"] else prices[i] // 8 + 2), 13, grey,
               "meta")
    px = 800
    pw = c.w - px - 20
    c.rect(px, 66, pw, 680, (255, 255, 255), radius=8)
    c.text(px + 20, 84, ui(rng, k, ["当前订单 #%d"], ["Sale #%d"]) % rng.randrange(3000, 9000), 15, fg, "chrome", bold=True)
    c.text(px + 20, 112, fit(c, ui(rng, k, ["会员：{n} · 积分 %d"], ["Member: {n} · %d pts"]).format(n=d[0]) % rng.randrange(100, 3000),
                             13, pw - 40), 13, fg, "meta")
    c.rect(px + 20, 140, pw - 40, 1, rule)
    y = 156
    total = 0
    for i in rng.sample(range(12), 4):
        p = prices[i] if not k["english"] else prices[i] // 8 + 2
        total += p
        c.text(px + 20, y, fit(c, tiles[i], 13, pw - 140), 13, fg, "meta")
        c.text_right(px + pw - 20, y, cur % p, 13, fg, "meta")
        y += 30
    c.rect(px + 20, y + 6, pw - 40, 1, rule)
    c.text(px + 20, y + 20, ui(rng, k, ["合计"], ["Total"]), 16, fg, "chrome", bold=True)
    c.text_right(px + pw - 20, y + 20, cur % total, 16, fg, "meta", bold=True)
    c.rect(px + 20, 660, pw - 40, 60, accent, radius=8)
    pay = ui(rng, k, ["收款"], ["Take payment"])
    c.text(px + (pw - c.width(pay, 18, True)) / 2, 677, pay, 18, (255, 255, 255), "chrome", bold=True)
    for i, b in enumerate(ui(rng, k, [["挂单", "取单", "退货", "维修单"]], [["Park sale", "Recall", "Refund", "Repairs"]])):
        c.rect(20 + i * 190, 322, 178, 40, mix((234, 236, 240), fg, 0.08), radius=6)
        c.text(20 + i * 190 + (178 - c.width(b, 13)) / 2, 333, b, 13, fg, "chrome")
    # the toast
    tw = 440
    tx = 20
    c.rect(tx, c.h - 60, tw, 44, (46, 50, 58), radius=8)
    c.text(tx + 16, c.h - 48, fit(c, ui(rng, k, ["维修单 W-%d 已完工 · 通知客户 {n}"], ["Repair W-%d ready · text {n}"]).format(n=d[4])
                            % rng.randrange(1000, 9999), 13, tw - 32), 13, (240, 242, 246), "meta")
    # the messenger window
    wx, wy, ww = 220, 384, 540
    sep = "：" if not k["ui_en"] else ": "
    ask = asked(rng, k, joined=True)
    if rng.random() < 0.5:
        ask = "@%s %s" % (d[3], ask)
    lines = [(d[1], pick(rng, k, CHATTER95, EN_CHATTER95), "meta"), (k["asker"], ask, "body"),
             (d[2], pick(rng, k, ["{n}那台车的变速线我换好了", "{n}下午来取车，记得收尾款"],
                          ["{n}'s gear cable is done", "{n} collects at 3, balance still owing"]).format(n=d[4]), "meta")]
    if rng.random() < 0.6:
        lines.insert(2, (d[3], pick(rng, k, ACKS95, EN_ACKS95), "meta"))
    wrapped = []
    for who, text, role in lines:
        prefix = who + sep
        wl = wrap(c, prefix + text, 13, ww - 36)
        wrapped.append((prefix, wl, role))
    wh = 46 + sum(len(wl) * 20 + 8 for _, wl, _ in wrapped) + 56
    wy = min(wy, c.h - 76 - wh)
    c.rect(wx + 4, wy + 6, ww, wh, (190, 194, 200), radius=8)
    c.rect(wx, wy, ww, wh, (255, 255, 255), radius=8, outline=rule)
    c.rect(wx, wy, ww, 38, mix((255, 255, 255), accent, 0.15), radius=8)
    c.text(wx + 16, wy + 10, ui(rng, k, ["店员群 · 辐条巷"], ["#shop-floor"]), 13, fg, "chrome", bold=True)
    c.text_right(wx + ww - 14, wy + 8, "—  ×", 14, grey, "chrome")
    y = wy + 50
    for prefix, wl, role in wrapped:
        for j, line in enumerate(wl):
            if j == 0 and line.startswith(prefix):
                c.text(wx + 18, y, prefix, 13, fg, "sender" if role == "body" else "meta", bold=True)
                c.text(wx + 18 + c.width(prefix, 13, True), y, line[len(prefix):], 13, fg, role)
            else:
                c.text(wx + 18, y, line, 13, fg, role)
            y += 20
        y += 8
    c.rect(wx + 14, wy + wh - 46, ww - 28, 34, (245, 246, 248), radius=6, outline=rule)
    c.text(wx + 26, wy + wh - 38, ui(rng, k, ["输入消息…"], ["Message #shop-floor"]), 12, grey, "chrome")
    return c, k["truth"]


def cx_route_doc(rng, scale, fonts):
    """The club's route guide in an online document, its comment column open: a member's comment on a stage of the
    route table, a thread on the title started by another member and answered by the asker with the request and the
    designer @-mentioned, the designer's reply under it; the last editor and a viewer in the top bar."""
    k = content95(rng, *novel.item(rng, DOC95))
    c = Canvas(1280, 820, scale, (246, 247, 249), fonts)
    fg, grey, rule = (32, 33, 36), (100, 104, 112), (222, 224, 228)
    accent = rng.choice([(26, 115, 232), (230, 120, 20), (30, 140, 110)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 56, (255, 255, 255))
    c.rect(18, 13, 28, 30, accent, radius=3)
    c.text(58, 8, pick(rng, k, ["周日环湖拉练 · 路线说明"], ["Sunday lake loop · route notes"]), 16, fg, "chrome")
    c.text(58, 32, ui(rng, k, ["最近修改：{n} · 今天 08:15"], ["Last edited by {n} · today 08:15"]).format(n=d[3]), 11, grey, "meta")
    share_bar(c, rng, k, accent, rule, grey, viewer=d[4])
    px, pw = 50, 760
    c.rect(px, 78, pw, 760, (255, 255, 255), outline=rule)
    heading = pick(rng, k, ["环湖拉练路线（约92公里）"], ["Lake loop (about 92 km)"])
    c.rect(px + 56, 114, c.width(heading, 23, True) + 6, 36, mix((255, 255, 255), accent, 0.22))
    c.text(px + 59, 117, heading, 23, fg, "meta", bold=True)
    c.text(px + 59, 164, pick(rng, k, ["出发前请检查胎压和车灯；全程编队，不超过两人并排。"],
                              ["Check tyres and lights before the start; ride no more than two abreast."]), 13, grey, "meta")
    heads = pick(rng, k, [["段", "路段", "距离", "爬升", "补给"]], [["Stage", "Route", "Distance", "Climb", "Stop"]])
    stages = pick(rng, k, [[("西门 → 湖滨大道", "18 km", "60 m", "—"), ("湖滨大道 → 梅岭", "24 km", "410 m", "梅岭茶亭"),
                            ("梅岭 → 龙坞", "21 km", "180 m", "—"), ("龙坞 → 转塘", "15 km", "90 m", "转塘咖啡"),
                            ("转塘 → 西门", "14 km", "40 m", "—")]],
                   [[("West gate → lakeside road", "18 km", "60 m", "—"), ("Lakeside → Ridge Lane", "24 km", "410 m", "Ridge tea hut"),
                     ("Ridge Lane → Mill Cross", "21 km", "180 m", "—"), ("Mill Cross → Brookend", "15 km", "90 m", "Brookend café"),
                     ("Brookend → West gate", "14 km", "40 m", "—")]])
    xs = [px + 59, px + 130, px + 420, px + 520, px + 610]
    y = 206
    c.rect(px + 50, y - 8, pw - 100, 34, mix((255, 255, 255), accent, 0.08))
    for xx, h in zip(xs, heads):
        c.text(xx, y, h, 13, fg, "chrome", bold=True)
    anchors = []
    y += 36
    for i, (route, dist, climb, stop) in enumerate(stages):
        for xx, v in zip(xs, [str(i + 1), route, dist, climb, stop]):
            c.text(xx, y, fit(c, v, 13, 270 if xx == xs[1] else 100), 13, fg, "meta")
        c.rect(px + 50, y + 26, pw - 100, 1, rule)
        anchors.append(y)
        y += 38
    y += 20
    c.text(px + 59, y, pick(rng, k, ["注意事项"], ["Before you ride"]), 17, fg, "meta", bold=True)
    lines_at(c, px + 59, y + 34, pick(rng, k, ["梅岭下坡弯多，请控制车速；掉队的骑友在茶亭等候，收队车全程跟随。"],
                                          ["The descent off Ridge Lane is twisty, so take it steady; regroup at the tea hut, the "
                                           "sweep car follows all the way."]), 13, fg, "meta", pw - 120)
    y += 110
    c.text(px + 59, y, pick(rng, k, ["当天联系人"], ["On the day"]), 17, fg, "meta", bold=True)
    for i, (label, who) in enumerate(pick(rng, k, [[("领骑", d[5]), ("收队", d[1]), ("收队车司机", d[4])]],
                                          [[("Ride leader", d[5]), ("Sweep", d[1]), ("Support car", d[4])]])):
        c.text(px + 59, y + 36 + i * 28, "%s%s%s" % (label, "：" if not k["english"] else ": ", who), 13, fg, "meta")
    cx = px + pw + 28
    cw = c.w - cx - 22
    ask = "@%s %s" % (d[0], asked(rng, k, joined=rng.random() < 0.6))
    opener = pick(rng, k, ["去年打印的路书字太小，路口根本看不清", "新会员老在梅岭岔路口走错"],
                  ["Last year's printout was too small to read at junctions", "New riders keep missing the Ridge Lane turn"])
    threads = [(d[2], opener, 96, [(k["asker"], ask, "body"), (d[0], pick(rng, k, ACKS95, EN_ACKS95), "meta")]),
               (d[1], pick(rng, k, ["梅岭这段是不是改成400米爬升更准？", "茶亭周日开门吗"], ["Is 410 m right for the ridge?",
                                                                         "Is the tea hut open on Sundays?"]), anchors[1], [])]
    y = 78
    for who, text, anchor, replies in threads:
        y = max(y, anchor - 10)
        head = wrap(c, text, 13, cw - 28)
        body = [(rw, wrap(c, rt, 13, cw - 28), rr) for rw, rt, rr in replies]
        h = 56 + len(head) * 20 + sum(40 + len(bl) * 20 for _, bl, _ in body) + 8
        c.rect(cx, y, cw, h, mix((255, 255, 255), accent, 0.05) if replies else (255, 255, 255), radius=8,
               outline=accent if replies else rule)
        face(c, cx + 12, y + 12, 26, who)
        c.text(cx + 46, y + 10, fit(c, who, 13, cw - 140), 13, fg, "meta", bold=True)
        c.text(cx + 46, y + 28, ui(rng, k, ["昨天 21:34"], ["Yesterday 9:34 PM"]) if replies else when95(rng, k), 11, grey,
               "time")
        yy = y + 50
        for line in head:
            c.text(cx + 14, yy, line, 13, fg, "meta")
            yy += 20
        for rwho, blines, role in body:
            c.rect(cx + 14, yy + 4, cw - 28, 1, rule)
            face(c, cx + 14, yy + 12, 20, rwho)
            c.text(cx + 42, yy + 13, fit(c, rwho, 12, cw - 70), 12, fg, "sender" if role == "body" else "meta", bold=True)
            yy += 40
            for line in blines:
                c.text(cx + 14, yy, line, 13, fg, role)
                yy += 20
        y += h + 16
    return c, k["truth"]


def cx_club_forum(rng, scale, fonts):
    """The club forum's thread in the 'club business' board: the first post with its byline ("Posted by X"), the
    request in it and the poster's profile beside it; a reply quoting the asker, a reply @-mentioning another member;
    the board's moderators and who is online in the foot."""
    k = content95(rng, *novel.item(rng, FORUM95))
    c = Canvas(1200, 860, scale, (232, 234, 228), fonts)
    fg, grey, rule = (34, 36, 34), (110, 114, 108), (210, 214, 206)
    accent = rng.choice([(40, 100, 60), (160, 70, 30), (40, 80, 140)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 70, accent)
    c.text(30, 14, ui(rng, k, ["晨风骑行论坛"], ["Larkrise Wheelers Forum"]), 22, (255, 255, 255), "chrome", bold=True)
    c.text(30, 46, ui(rng, k, ["首页 » 俱乐部事务 » 设计与宣传"], ["Board index » Club business » Design & publicity"]), 12,
           (220, 230, 220), "chrome")
    c.text_right(c.w - 30, 26, ui(rng, k, ["登录用户：{n}"], ["Logged in as {n}"]).format(n=d[5]), 12, (240, 244, 240), "meta")
    title = pick(rng, k, ["【求设计】{d}", "{d}，有人能帮忙吗"], ["Design wanted: {d}", "Anyone up for a {d}?"]).format(d=k["deliverable"])
    c.text(30, 88, fit(c, title, 20, c.w - 60), 20, accent, "meta", bold=True)
    c.text(30, 120, ui(rng, k, ["回复 2 · 查看 %d"], ["2 replies · %d views"]) % rng.randrange(30, 300), 12, grey, "meta")
    y = 148
    pw = c.w - 60 - 210
    quote_src = asked(rng, k, size=False, deadline=False)
    posts = [(k["asker"], asked(rng, k, joined=rng.random() < 0.5), None, "body",
              ui(rng, k, ["2025-12-14 21:06"], ["Sun Dec 14, 2025 9:06 pm"])),
             (d[0], pick(rng, k, ["顶一个，去年那版确实该换了", "支持，我可以帮忙拍照片"], ["+1, last year's was looking tired",
                                                                         "Good idea, I can take photos for it"]),
              quote_src, "meta", ui(rng, k, ["2025-12-14 22:30"], ["Sun Dec 14, 2025 10:30 pm"])),
             (d[1], "@%s %s" % (d[2], pick(rng, k, ["你不是学平面的吗，接一下？", "你上次做的车队logo挺好"],
                                          ["didn't you do the club logo? one for you", "you did the ride posters last year, right?"])),
              None, "meta", ui(rng, k, ["2025-12-15 07:48"], ["Mon Dec 15, 2025 7:48 am"]))]
    roles = pick(rng, k, [["副会长", "领骑", "会员"]], [["Vice-chair", "Ride leader", "Member"]])
    reply = pick(rng, k, ["回复：", "Re: "], ["Re: "])
    for n, (who, text, quote, role, when) in enumerate(posts):
        qlines = wrap(c, quote, 13, pw - 70) if quote else []
        blines = wrap(c, text, 14, pw - 40)
        h = 64 + (len(qlines) * 20 + 44 if quote else 0) + len(blines) * 23 + 20
        h = max(h, 130)
        if y + h > c.h - 70:
            h = c.h - 70 - y
            if h < 90:
                break
        c.rect(30, y, c.w - 60, h, (255, 255, 255) if n % 2 == 0 else (246, 248, 244), outline=rule)
        sub = reply if n else ""
        c.text(50, y + 12, fit(c, sub + title, 14, pw - 40), 14, accent, "meta", bold=True)
        by = ui(rng, k, ["发帖人：{n} » {t}"], ["Posted by {n} » {t}"])
        pre, post = by.split("{n}")
        c.text(50, y + 36, pre, 12, grey, "meta")
        c.text(50 + c.width(pre, 12), y + 36, who, 12, fg, "sender" if role == "body" else "meta", bold=True)
        c.text(50 + c.width(pre, 12) + c.width(who, 12, True), y + 36, post.format(t=when), 12, grey, "time")
        yy = y + 64
        if quote:
            c.rect(60, yy, pw - 50, len(qlines) * 20 + 34, (238, 240, 236), outline=rule)
            c.text(72, yy + 6, ui(rng, k, ["{n} 写道："], ["{n} wrote:"]).format(n=k["asker"]), 12, fg, "meta", bold=True)
            for j, line in enumerate(qlines):
                c.text(72, yy + 26 + j * 20, line, 13, grey, "meta")
            yy += len(qlines) * 20 + 44
        for line in blines:
            if yy > y + h - 24:
                break
            c.text(50, yy, line, 14, fg, role)
            yy += 23
        rx = 30 + pw + 10
        c.rect(rx, y + 10, 1, h - 20, rule)
        face(c, rx + 20, y + 14, 40, who)
        c.text(rx + 20, y + 62, fit(c, who, 13, 170), 13, accent, "meta", bold=True)
        if h > 110:
            c.text(rx + 20, y + 84, roles[n], 11, grey, "meta")
            c.text(rx + 20, y + 102, ui(rng, k, ["帖子：%d"], ["Posts: %d"]) % rng.randrange(12, 900), 11, grey, "meta")
        y += h + 10
    if y + 150 < c.h - 64:
        c.rect(30, y + 6, c.w - 60, 130, (255, 255, 255), outline=rule)
        c.text(50, y + 20, ui(rng, k, ["快速回复"], ["Quick reply"]), 14, fg, "chrome", bold=True)
        c.rect(50, y + 46, c.w - 100, 50, (250, 250, 248), outline=rule)
        c.rect(c.w - 150, y + 102, 100, 26, accent, radius=3)
        label = ui(rng, k, ["发表回复"], ["Submit"])
        c.text(c.w - 100 - c.width(label, 12) / 2, y + 107, label, 12, (255, 255, 255), "chrome")
    c.text(30, c.h - 52, fit(c, ui(rng, k, ["版主：{a}，{b}"], ["Moderators: {a}, {b}"]).format(a=d[3], b=d[4]), 12, c.w - 60), 12,
           grey, "meta")
    c.text(30, c.h - 30, fit(c, ui(rng, k, ["在线会员：{a}，{b}"], ["Online: {a}, {b}"]).format(a=d[5], b=d[2]), 12, c.w - 60), 12,
           grey, "meta")
    return c, k["truth"]


def cx_counter_form(rng, scale, fonts):
    """A paper request form from the bike shop counter, filled in by hand and photographed: printed labels with the
    applicant's name, phone, the item, its size and the date needed written in; the details box; at the foot the
    staff member who took it, the designer it went to and the manager's sign-off."""
    k = content95(rng, *novel.item(rng, FORM95), no_size=0.12, no_deadline=0.12)
    c = Canvas(860, 900, scale, (240, 238, 230), fonts)
    ink = (36, 36, 40)
    pen = rng.choice([(30, 46, 130), (30, 30, 34), (110, 30, 40)])
    d = k["decoys"]
    c.rect(40, 30, 780, 840, (252, 251, 246))
    title = ui(rng, k, ["辐条巷单车 · 设计印刷需求单"], ["SPOKE LANE CYCLES · DESIGN & PRINT REQUEST"])
    c.text((c.w - c.width(title, 21, True)) / 2, 64, title, 21, ink, "chrome", bold=True)
    c.text_right(790, 104, "No. %05d" % rng.randrange(1, 99999), 13, (170, 40, 40), "meta")
    c.text(80, 104, ui(rng, k, ["填写后交前台，设计回复后联系您。"], ["Hand to the counter; we'll call when design replies."]), 12, ink,
           "meta")
    c.rect(70, 132, 720, 2, ink)
    rows = [(ui(rng, k, ["申请人"], ["Name"]), k["asker"], "sender"),
            (ui(rng, k, ["联系电话"], ["Phone"]), "1%d" % rng.randrange(3000000000, 9999999999) if not k["english"]
             else "07%d" % rng.randrange(100000000, 999999999), "meta"),
            (ui(rng, k, ["所属车队/单位"], ["Club / company"]), pick(rng, k, ["晨风骑行俱乐部", "个人"], ["Larkrise CC", "—"]), "meta"),
            (ui(rng, k, ["物料"], ["Item"]), k["deliverable"], "meta"),
            (ui(rng, k, ["尺寸"], ["Size"]), dash(k["size_text"]), "body"),
            (ui(rng, k, ["需要日期"], ["Needed by"]), dash(due(k)), "body")]
    y = 152
    for label, value, role in rows:
        c.text(80, y + 10, label, 15, ink, "chrome")
        c.rect(250, y + 36, 520, 1, ink)
        pen_text(c, HAND95, 262, y + 4, fit(c, value, 21, 500), 21, pen, role)
        y += 52
    y += 12
    c.text(80, y, ui(rng, k, ["需求说明"], ["What you need"]), 15, ink, "chrome")
    c.rect(80, y + 28, 700, 200, None, outline=ink)
    why = pick(rng, k, ["来店里的客人经常问起。", "店门口那块旧的已经褪色了。", "周末活动人多，想做得醒目一点。"],
               ["Customers keep asking about it.", "The old one by the door has faded.", "Busy weekends, so it needs to stand out."])
    lines = wrap(c, why + "\n" + asked(rng, k, size=False, deadline=False), 20, 660)
    yy = y + 42
    for line in lines[:6]:
        pen_text(c, HAND95, 96, yy, line, 20, pen, "body")
        yy += 30
    y += 250
    c.rect(70, y, 720, 1, ink)
    c.text(80, y + 14, ui(rng, k, ["以下由店内填写"], ["For shop use"]), 12, ink, "chrome", bold=True)
    foot = [(ui(rng, k, ["接单店员"], ["Taken by"]), d[0]), (ui(rng, k, ["经办设计"], ["Designer"]), d[1]),
            (ui(rng, k, ["店长审核"], ["Approved"]), d[2])]
    for i, (label, who) in enumerate(foot):
        x = 80 + i * 240
        c.text(x, y + 48, label, 14, ink, "chrome")
        c.rect(x + 80 if not k["ui_en"] else x + 76, y + 72, 130, 1, ink)
        pen_text(c, HAND95, x + 86 if not k["ui_en"] else x + 82, y + 42, fit(c, who, 18, 128), 18, pen, "meta")
    c.text(80, y + 104, ui(rng, k, ["收单日期：12月15日"], ["Date received: 15 Dec"]), 13, ink, "time")
    photographed(c, rng)
    return c, k["truth"]


LOOKS95 = {name[3:]: f for name, f in globals().items() if name.startswith("cx_")}


if __name__ == "__main__":
    novel.main_of(LOOKS95, "novel95.")
