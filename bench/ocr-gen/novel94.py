#!/usr/bin/python3 -B
"""A ninety-fourth group of screens, all from driving schools and road-safety
courses (the school's staff group chat on a phone, a branch manager's mail in a
conversation view under a partner firm's earlier mail, a shared sheet of the
practice yard's upkeep, the lesson booking system with a print request open in
a dialog over the instructors' day, a theory handbook someone shared with a
note, a safety course's sign-in sheet photographed with a note written in its
remarks box, a thread on the school's staff forum, an online safety course's
call with its chat panel), with names, deliverables, asks, sizes, deadlines,
labels and chatter of their own.

For evaluation only: these looks and this vocabulary are never trained or
tuned on, so the score on them is a check of how far the engine reads screens
it was not fitted to. Keep this file out of every training command; score
the set once.

  /usr/bin/python3 -B novel94.py --out DIR [--seed novel94] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel94.<look>", held out), so score.py reads the set
unchanged.
"""


from PIL import Image, ImageDraw

import gen
import novel
from draw import Canvas
from novel import asked, bubble, chip, dash, due, face, lines_at, mix, pick, wrap
from novel5 import fit, ui
from novel16 import field, pen_text, photographed

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

COMMON94 = "向覃闫万段莫陶雷韦龚于付侯江汤薛贾顾"
RARE94 = "经从"
GIVEN94 = ["驭风", "驰安", "稳行", "知途", "启程", "途安", "识途", "路平", "守序", "徐行", "明道", "驰原", "望途", "辙远", "护航", "安驰"]
EN_FIRST94 = ["Egbert", "Enid", "Ephraim", "Finola", "Osbert", "Mabyn", "Tertius", "Venetia", "Isidora", "Talitha", "Amyas",
              "Anselma", "Clotilde", "Columba", "Gildas", "Gisela", "Ida", "Reynard", "Thurstan", "Wilmot", "Alpheus", "Radulf"]
EN_LAST94 = ["Gotobed", "Ironmonger", "Leatherbarrow", "Wheelwright", "Chegwidden", "Scantlebury", "Tregoning", "Bawden",
             "Hambly", "Polwhele", "Trengove", "Trudgeon", "Flintoff", "Roskruge", "Dunstone", "Uglow"]
PINYIN94 = ["Xiang Antu", "Lei Yufeng", "Mo Shitu", "Gong Zheyuan", "Duan Wenxing", "Tao Luping"]

ASKS94 = ["想麻烦设计部做一版{d}", "{d}这边急需，能排一下吗", "驾校这边要做{d}，辛苦了", "请帮忙设计一份{d}"]
EN_ASKS94 = ["Could design knock together a {d}?", "The school needs a {d}", "Any chance of a {d} from the studio?",
             "We'd like a new {d} made up"]
# boards and backdrops are measured large, yard and door signs in between, cards small, booklets as pages, screens in pixels
LARGE94 = ([("A0 竖向张贴", "A0"), ("92×186厘米", "92cm×186cm"), ("宽3.2米 高2.2米", "3.2m×2.2m"), ("750×1800mm", "750mm×1800mm")],
           [("A0, hanging portrait", "A0"), ("92 x 186 cm", "92cm×186cm"), ("3.2m wide by 2.2m high", "3.2m×2.2m"),
            ("750 x 1800 mm", "750mm×1800mm")])
SIGN94 = ([("640×420毫米", "640mm×420mm"), ("48×14cm", "48cm×14cm"), ("宽46 高31厘米", "46cm×31cm")],
          [("640 x 420 mm", "640mm×420mm"), ("48 x 14 cm", "48cm×14cm"), ("46cm wide, 31cm high", "46cm×31cm")])
SMALL94 = ([("87×57mm", "87mm×57mm"), ("A6 双面彩印", "A6"), ("104×146毫米", "104mm×146mm"), ("13×17cm", "13cm×17cm")],
           [("87 x 57 mm", "87mm×57mm"), ("A6, colour both sides", "A6"), ("104 by 146mm", "104mm×146mm")])
PAGE94 = ([("A4 横版打印", "A4"), ("A5 无线胶订 20页", "A5"), ("212×284毫米", "212mm×284mm")],
          [("A4, landscape way round", "A4"), ("A5, 16pp stapled", "A5"), ("212 x 284 mm", "212mm×284mm")])
SCREEN94 = ([("1242×2406", "1242×2406"), ("906×387", "906×387"), ("1280*1706", "1280×1706"), ("2520×1418", "2520×1418")],
            [("1242 x 2406 px", "1242×2406"), ("906x387", "906×387"), ("1280 x 1706", "1280×1706"), ("2520 x 1418 px", "2520×1418")])
# what each look's asker is most likely to want, each with the sizes it is measured in
COACH94 = [(("倒库移库点位图", "移库点位图"), ("reverse bay parking diagram", "bay parking diagram"), [SCREEN94, PAGE94]),
           (("教练车车顶灯牌", "车顶灯牌"), ("roof sign for the tuition cars", "roof sign"), [SIGN94]),
           (("学员拿证合影背景板", "合影背景板"), ("pass photo backdrop", "pass photo backdrop"), [LARGE94])]
# what the asker tells of a learner before asking, by the deliverable's key
PRELUDES94 = {"移库点位图": ("学员{n}今天又把点位记反了，老图太糊", "Learner {n} mixed up the markers again today"),
              "车顶灯牌": ("学员{n}说后车老按喇叭，灯牌字太小看不清", "Learner {n} says drivers behind can't read our roof sign"),
              "合影背景板": ("{n}家长来问拿证后能不能拍个照", "{n}'s mum asked about a photo on pass day")}
MAIL94 = [(("企业团报招生单页", "团报招生单页"), ("company group enrolment flyer", "group enrolment flyer"), [PAGE94, SMALL94]),
          (("寒假学生班海报", "寒假学生班"), ("winter student class poster", "student class poster"), [LARGE94, SCREEN94]),
          (("驾校开放日参观邀请卡", "参观邀请卡"), ("driving school open day invite card", "open day invite card"), [SMALL94])]
YARD94 = [(("考试路线图展板", "路线图展板"), ("test route map board", "route map board"), [LARGE94]),
          (("训练场限速牌", "训练场限速牌"), ("practice yard speed sign", "speed sign"), [SIGN94]),
          (("报名处学费公示牌", "学费公示牌"), ("enrolment desk fees board", "fees board"), [LARGE94, SIGN94])]
BOOKING94 = [(("约车小程序使用教程长图", "使用教程长图"), ("lesson booking app step-by-step graphic", "step-by-step graphic"), [SCREEN94]),
             (("模拟器教室门牌", "模拟器教室门牌"), ("simulator room door sign", "simulator room"), [SIGN94]),
             (("学员证卡面", "学员证卡面"), ("learner ID card", "learner ID card"), [SMALL94])]
HANDBOOK94 = [(("科目一易错题手册封面", "易错题手册"), ("theory test tricky questions booklet cover", "tricky questions booklet"),
               [PAGE94]),
              (("交通标志速记卡", "标志速记卡"), ("set of road sign flash cards", "flash cards"), [SMALL94]),
              (("安全驾驶讲义插图", "讲义插图"), ("set of defensive driving handout illustrations", "handout illustrations"),
               [PAGE94, SCREEN94])]
ROLL94 = [(("酒驾警示展板", "酒驾警示"), ("drink-drive warning display", "drink-drive warning"), [LARGE94]),
          (("安全课完课证明", "完课证明"), ("safety course certificate of attendance", "certificate of attendance"), [PAGE94]),
          (("课堂桌签", "课堂桌签"), ("set of classroom desk name cards", "desk name cards"), [SMALL94])]
FORUM94 = [(("拿证喜报模板", "拿证喜报"), ("test pass announcement template", "pass announcement"), [SCREEN94]),
           (("夜间驾驶课推文头图", "夜间驾驶课"), ("night driving lesson post header", "night driving"), [SCREEN94]),
           (("冬季行车安全长图", "冬季行车安全"), ("winter driving safety graphic", "winter driving safety"), [SCREEN94])]
# what a learner asked that the forum's request answers, by the deliverable's key
LEARNER_ASKS94 = {"拿证喜报": ("拿证那天能不能拍张照发朋友圈？", "Can we get a photo to share on pass day?"),
                  "夜间驾驶课": ("夜里上路到底要注意什么？", "What should I watch for driving at night?"),
                  "冬季行车安全": ("下雪天还能约车练吗？", "Can I still book lessons when it snows?")}
CALL94 = [(("线上安全课片头", "安全课片头"), ("online safety course opening slide", "opening slide"), [SCREEN94]),
          (("课后反馈二维码海报", "反馈二维码"), ("course feedback QR poster", "feedback QR poster"), [LARGE94, SMALL94]),
          (("危险感知课件封面", "危险感知"), ("hazard perception slides cover", "hazard perception"), [SCREEN94])]

SIZE_FORMS94 = ["成品按{s}来", "尺寸就定在{s}", "画面做成{s}"]
EN_SIZE_FORMS94 = ["to be made at {s}", "artwork finished at {s}", "done to the size {s}"]
DEADLINES94 = [("下周二科目二考试前", "下周二科目二考试"), ("12月23日下午四点前", "12月23日下午四点"), ("周六安全课开课前", "周六安全课开课"),
               ("寒假班报名前", "寒假班报名"), ("下周四教练例会前", "下周四教练例会"), ("后天上午十点四十", "后天上午十点四十")]
EN_DEADLINES94 = [("by Tuesday's test slot", "Tuesday's test slot"), ("before the Saturday course", "Saturday course"),
                  ("by Dec 23rd", "Dec 23rd"), ("before winter enrolment opens", "winter enrolment opens"),
                  ("by the instructors' meeting on Thursday", "instructors' meeting on Thursday")]
DEADLINE_FORMS94 = ["{t}务必交稿", "最好{t}就能定稿", "{t}请给我看稿"]
EN_DEADLINE_FORMS94 = ["learners should see it {t}", "ready {t} if you can", "could we have the files {t}"]
CHATTER94 = ["3号教练车离合又有异响", "明早考场要求提前半小时到", "模拟器教室空调坏了", "学员体检表放前台了", "下雨，科目二场地暂停练车"]
EN_CHATTER94 = ["Car 5's dual brake needs looking at", "The test centre moved our slots to 8:10", "Cones are stacked behind the shed",
                "Learner medical forms are at reception"]
ACKS94 = ["收到，先画个草图给你", "好，素材打包发我一下", "可以，今晚出初稿", "明白，我按驾校标准色来"]
EN_ACKS94 = ["Righto, sketch by tonight", "Send the copy and photos over", "Happy to, first draft tomorrow",
             "Sure, I'll stick to the school colours"]


person94 = novel.person_of(EN_FIRST94, EN_LAST94, PINYIN94, ["Xiang", "Mo", "Lei"], RARE94, COMMON94, GIVEN94, rare_share=0.02)


WORDS94 = dict(person=person94, asks=(ASKS94, EN_ASKS94), deadlines=(DEADLINES94, EN_DEADLINES94),
               size_forms=(SIZE_FORMS94, EN_SIZE_FORMS94), deadline_forms=(DEADLINE_FORMS94, EN_DEADLINE_FORMS94), mend=novel.as_written)


content94 = novel.content_of(WORDS94, EN_FIRST94, EN_LAST94)


def when94(rng, k):
    return ui(rng, k, ["刚刚", "7分钟前", "17:26", "昨天 20:48"], ["just now", "7 min ago", "5:26 PM", "Yesterday 8:48 PM"])


def others94(rng, k, n, short=False):
    """n more people for a screen (learners, attendees), none of them sharing a first name with the asker, a decoy or
    each other."""
    names = []
    taken = {who.split()[0] for who in [k["asker"]] + k["decoys"]}
    while len(names) < n:
        who = person94(rng, k["english"])
        if short and who.isascii() and who not in PINYIN94:  # a list keeps the family name to an initial
            who = who.split()[0] + " " + (who.split() + [rng.choice(EN_LAST94)])[1][0] + "."
        if who.split()[0] not in taken:
            taken.add(who.split()[0])
            names.append(who)
    return names


def dim(c, t):
    """A dialog's shade over everything drawn so far."""
    c.image = Image.blend(c.image, Image.new("RGB", c.image.size, (0, 0, 0)), t)
    c.draw = ImageDraw.Draw(c.image)


HAND94 = ("/usr/share/fonts/opentype/noto/NotoSerifCJK-Light.ttc", 2, "/usr/share/fonts/opentype/noto/NotoSerifCJK-Light.ttc", 2)


# ---------------------------------------------------------------- looks

def cx_staff_group(rng, scale, fonts):
    """A driving school's staff group chat on a phone: the head instructor's pinned notice, a nudge and instructors'
    chatter with an @-mention, the asker telling of a learner and then asking in one bubble or two (her name above
    them, or in the bubble's head), a colleague quoting her with a +1, the signed-in designer's own reply on the
    right without a name."""
    zh, en, sizes = rng.choice(COACH94)
    k = content94(rng, ([zh], [en]), rng.choice(sizes))
    _, th = gen.theme(rng)
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey, accent = th["text"], th["grey"], th["accent"]
    d = k["decoys"]
    gen.status_bar(c, th, rng)
    gen.title_bar(c, th, rng, 28, ui(rng, k, ["稳途驾校·教练+行政(%d)"], ["Steadyway staff (%d)"]) % rng.randrange(18, 60), "chrome")
    c.rect(0, 73, c.w, 34, mix(th["panel"], accent, 0.1))
    c.text(14, 82, fit(c, ui(rng, k, ["群公告 {n}："], ["Notice · {n}: "]).format(n=d[0])
                       + pick(rng, k, ["明早6:40科目三考场集合", "本周起练车前必须签安全承诺书"],
                              ["Road test crew meet 6:40 at the centre", "Safety pledge before every lesson from today"]),
                       12, c.w - 28), 12, fg, "meta")
    inside = rng.random() < 0.4
    parts = asked(rng, k, joined=rng.random() < 0.5).split("\n")
    learner = others94(rng, k, 1, short=True)[0]
    items = [("sys", ui(rng, k, ["“{a}” 拍了拍 “{b}”"], ["{a} nudged {b}"]).format(a=d[1], b=d[2]), "meta"),
             (d[1], pick(rng, k, ["@{m} 下午那台3号车你用完记得加油", "@{m} 明天的夜训你带还是我带"],
                         ["@{m} fill up car 3 after your afternoon lessons", "@{m} are you or am I taking the night lesson?"])
              .format(m=d[2]), "meta"),
             (d[2], pick(rng, k, CHATTER94, EN_CHATTER94), "meta"),
             ("time", when94(rng, k), "time"),
             (k["asker"], pick(rng, k, [PRELUDES94[zh[1]][0]], [PRELUDES94[zh[1]][1]]).format(n=learner), "meta")]
    items += [(k["asker"], p, "body") for p in parts]
    items.append((d[3], ui(rng, k, ["「{n}：{q}」\n"], ["\"{n}: {q}\"\n"]).format(n=k["asker"], q=fit(c, parts[0], 11, 150))
                  + pick(rng, k, ["+1，我那组也要", "+1 顺便多印几份"], ["+1, my lot could use it too", "+1 from me"]), "quote"))
    items.append(("me", pick(rng, k, ACKS94, EN_ACKS94), "meta"))

    def lay(c, items):
        y = 120
        prev = None
        for name, text, role in items:
            if name in ("time", "sys"):
                c.text((c.w - c.width(text, 11)) / 2, y, text, 11, grey, role)
                y += 26
                prev = None
                continue
            if name == "me":
                gen.avatar(c, c.w - 48, y, 36, rng, "")
                y = bubble(c, 0, y, text, 14, 250, fg, th["own"], role, right=c.w - 56) + 16
                prev = name
                continue
            head = None
            if name != prev:
                gen.avatar(c, 12, y, 36, rng, name)
                if inside:
                    head = name
                else:
                    c.text(56, y, name, 11, grey, "sender" if name == k["asker"] else "meta")
                    y += 16
            prev = name
            if role == "quote":
                quote, reply = text.split("\n")
                y = bubble(c, 56, y, reply, 14, 250, fg, th["other"], "meta", head=head, head_colour=grey) + 4
                c.rect(56, y, c.width(quote, 11) + 16, 22, mix(th["bg"], fg, 0.08), radius=4)
                c.text(64, y + 4, quote, 11, grey, "meta")
                y += 30
                continue
            y = bubble(c, 56, y, text, 14, 250, fg, th["other"], role, head=head,
                       head_colour=accent if name == k["asker"] else grey) + 16
        return y

    while lay(Canvas(390, 844, 1, th["bg"], fonts), items) > c.h - 60 and items[0][0] != k["asker"]:
        items.pop(0)  # the oldest messages have scrolled away
    lay(c, items)
    if inside:  # the head line of the asker's bubbles is who sent them
        for item in c.drawn:
            if item["text"] == k["asker"] and item["role"] == "meta":
                item["role"] = "sender"
    c.rect(0, c.h - 52, c.w, 52, th["bar"])
    c.rect(14, c.h - 44, c.w - 90, 36, th["panel"], radius=6)
    c.text_right(c.w - 16, c.h - 36, ui(rng, k, ["发送"], ["Send"]), 14, grey, "chrome")
    return c, k["truth"]


def cx_group_enrol_mail(rng, scale, fonts):
    """A branch manager's mail in a conversation view: a partner firm's HR mail about a group enrolment and a
    colleague's reply folded above, then the asker's message open with From, To and Cc rows, the request, her
    signature; the signed-in designer's account in the corner."""
    k = content94(rng, *novel.item(rng, MAIL94))
    c = Canvas(1240, 800, scale, (255, 255, 255), fonts)
    fg, grey, rule = (32, 34, 40), (108, 112, 122), (226, 228, 234)
    accent = rng.choice([(0, 110, 190), (200, 70, 40), (30, 130, 90)])
    d = k["decoys"]
    c.rect(0, 0, 210, c.h, (245, 246, 249))
    c.text(22, 20, ui(rng, k, ["稳途驾校 邮箱"], ["Steadyway Mail"]), 15, accent, "chrome", bold=True)
    c.rect(18, 60, 170, 36, accent, radius=6)
    c.text(60, 68, ui(rng, k, ["写信"], ["New mail"]), 14, (255, 255, 255), "chrome", bold=True)
    for i, f in enumerate(ui(rng, k, [["收件箱  6", "待办", "已发送", "草稿箱", "合作企业", "考试中心"]],
                             [["Inbox  6", "Flagged", "Sent", "Drafts", "Partner firms", "Test centre"]])):
        if i == 0:
            c.rect(8, 112, 194, 30, mix((245, 246, 249), accent, 0.15), radius=4)
        c.text(26, 118 + i * 36, f, 13, fg, "chrome", bold=i == 0)
    c.rect(210, 0, 1, c.h, rule)
    x = 240
    w = c.w - x - 40
    c.rect(211, 0, c.w - 211, 52, (250, 250, 252))
    c.rect(211, 52, c.w - 211, 1, rule)
    c.rect(x, 11, 380, 30, (255, 255, 255), radius=15, outline=rule)
    c.text(x + 18, 17, ui(rng, k, ["搜索邮件、联系人"], ["Search mail and people"]), 12, grey, "chrome")
    face(c, c.w - 72, 10, 32, d[0])
    c.text_right(c.w - 82, 17, d[0], 12, fg, "meta")
    firm = pick(rng, k, ["信达物流", "恒远建材", "华屿电子"], ["Brightway Logistics", "Hallgarth Builders' Merchants", "Kestrel Electronics"])
    subject = pick(rng, k, ["回复：{f} 员工团报C1的事", "回复：{f} 团体报名"], ["Re: {f} staff group enrolment", "Re: group lessons for {f}"]) \
        .format(f=firm)
    y = 72
    y = lines_at(c, x, y, subject, 19, fg, "meta", w, 1.4, bold=True) + 8
    chip(c, x, y, ui(rng, k, ["合作企业"], ["Partner firms"]), 11, accent, mix((255, 255, 255), accent, 0.12), "chrome")
    y += 36
    folded = [(d[3], pick(rng, k, ["您好，我司有40名员工有意报名C1，想了解团报价格和周末班怎么安排……",
                                   "您好，上次说的团体报名，我们这边人数基本定了，麻烦再发一下报价……"],
                                  ["Hello, around 40 of our staff would like to learn to drive; could you send group prices and "
                                   "weekend options...", "Hi, we now have numbers for the group lessons, please could you resend "
                                   "the quote..."]), ui(rng, k, ["12月11日"], ["11 Dec"])),
              (d[4], pick(rng, k, ["报价单已经发过去了，按每人3980算，周末班可以单独排车。", "已回复报价，周末班可以安排两台车。"],
                          ["Quote sent at 3,980 each; weekend lessons can have their own cars.",
                           "Quote's gone over, we can put two cars on weekends."]), ui(rng, k, ["12月12日"], ["12 Dec"]))]
    for who, snippet, when in folded:
        c.rect(x, y, w, 54, (249, 250, 252), radius=6, outline=rule)
        face(c, x + 14, y + 11, 32, who)
        c.text(x + 58, y + 8, who, 13, fg, "meta", bold=True)
        c.text(x + 58, y + 29, fit(c, snippet, 12, w - 170), 12, grey, "meta")
        c.text_right(x + w - 16, y + 9, when, 11, grey, "time")
        y += 64
    y += 8
    face(c, x, y + 2, 40, k["asker"])
    mail = "%s@%s" % (rng.choice(["branch.east", "manager", "enrol"]), rng.choice(["steadyway-driving.com", "wentu-jiaxiao.cn"]))
    labels = ui(rng, k, [("发件人：", "收件人：", "抄送：")], [("From:", "To:", "Cc:")])
    lw = max(c.width(l, 12) for l in labels) + 8
    c.text(x + 52, y, labels[0], 12, grey, "chrome")
    c.text(x + 52 + lw, y - 1, k["asker"], 13, fg, "sender", bold=True)
    c.text(x + 58 + lw + c.width(k["asker"], 13, True), y, "<%s>" % mail, 12, grey, "meta")
    c.text(x + 52, y + 21, labels[1], 12, grey, "chrome")
    c.text(x + 52 + lw, y + 21, d[0], 12, fg, "meta")
    c.text(x + 52, y + 41, labels[2], 12, grey, "chrome")
    c.text(x + 52 + lw, y + 41, ui(rng, k, ["{a}；{b}"], ["{a}; {b}"]).format(a=d[1], b=d[5]), 12, fg, "meta")
    c.text_right(x + w, y + 2, ui(rng, k, ["12月15日 周一 16:05"], ["Mon 15 Dec, 4:05 PM"]), 12, grey, "time")
    y += 72
    c.rect(x, y, w, 1, rule)
    y += 18
    c.text(x, y, pick(rng, k, ["{n}，你好：", "{n}："], ["Hi {n},", "Hello {n},"]).format(n=d[0]), 14, fg, "meta")
    y += 30
    y = lines_at(c, x, y, pick(rng, k, ["{f}那边定了，年前要先开一期周末班，前面的往来邮件你可以看看。", "团报这单基本谈下来了，背景见上面两封。"],
                                       ["{f} have signed up and want a weekend course before the holidays; the mails above "
                                        "give you the background.", "The group deal is more or less done; see the two mails "
                                        "above."]).format(f=firm), 14, fg, "meta", w) + 6
    y = lines_at(c, x, y, asked(rng, k, joined=rng.random() < 0.6), 14, fg, "body", w, 1.6) + 12
    y = lines_at(c, x, y, pick(rng, k, ["谢谢！"], ["Many thanks,"]), 14, fg, "meta", w) + 8
    c.text(x, y, k["asker"], 14, fg, "sender", bold=True)
    c.text(x, y + 22, ui(rng, k, ["东城校区 校长 · 稳途驾校"], ["Branch Manager, East · Steadyway School of Motoring"]), 12, grey, "meta")
    c.text(x, y + 40, ui(rng, k, ["手机 139 %04d %04d"], ["Mob 07%03d %06d"]) % (rng.randrange(0, 999), rng.randrange(0, 99999)),
           12, grey, "meta")
    y += 76
    if y + 110 < c.h:
        c.rect(x, y, w, 1, rule)
        c.text(x, y + 14, ui(rng, k, ["附件 2 个"], ["2 attachments"]), 12, grey, "chrome")
        xx = x
        for a in pick(rng, k, [["团报报价单.pdf", "往届学员照片.zip"]], [["group_quote.pdf", "past_learners_photos.zip"]]):
            aw = c.width(a, 12) + 56
            c.rect(xx, y + 38, aw, 40, (249, 250, 252), radius=6, outline=rule)
            c.rect(xx + 10, y + 48, 20, 20, accent, radius=3)
            c.text(xx + 38, y + 49, a, 12, fg, "meta")
            xx += aw + 12
        y += 96
    if y + 40 < c.h:
        xx = x
        for b in ui(rng, k, [["回复", "全部回复", "转发"]], [["Reply", "Reply all", "Forward"]]):
            bw = c.width(b, 13) + 36
            c.rect(xx, y, bw, 32, (255, 255, 255), radius=16, outline=rule)
            c.text(xx + 18, y + 7, b, 13, fg, "chrome")
            xx += bw + 12
    return c, k["truth"]


def cx_yard_sheet(rng, scale, fonts):
    """A shared sheet of the practice yard's upkeep: date, area, item, size, due, logged-by, follow-up and status
    columns; the other rows are repairs and errands, one row is the asker's design request with its size and date in
    their cells; the sheet's creator at the top and a colleague's cursor flag on another row."""
    k = content94(rng, *novel.item(rng, YARD94), no_size=0.1, no_deadline=0.1)
    c = Canvas(1340, 440, scale, (255, 255, 255), fonts)
    fg, grey, rule = (32, 33, 36), (95, 99, 104), (216, 218, 222)
    accent = rng.choice([(16, 124, 65), (33, 100, 200), (170, 70, 30)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 48, (248, 250, 252))
    c.rect(14, 10, 28, 28, accent, radius=4)
    title = ui(rng, k, ["训练场设施与标识维护登记"], ["Practice yard upkeep log"])
    c.text(52, 8, title, 15, fg, "chrome")
    c.text(52, 28, ui(rng, k, ["文件  编辑  查看  插入  格式  数据"], ["File  Edit  View  Insert  Format  Data"]), 11, grey, "chrome")
    c.text_right(c.w - 130, 16, ui(rng, k, ["创建者 {n}"], ["Owner: {n}"]).format(n=d[0]), 12, grey, "meta")
    c.rect(c.w - 112, 9, 94, 30, accent, radius=15)
    c.text(c.w - 88, 15, ui(rng, k, ["共享"], ["Share"]), 13, (255, 255, 255), "chrome")
    c.rect(0, 48, c.w, 30, (241, 243, 244))
    c.text(14, 55, "fx", 12, grey, "chrome")
    heads = ui(rng, k, [["日期", "场地", "事项", "尺寸/数量", "完成期限", "登记人", "跟进人", "状态"]],
               [["Date", "Area", "Item", "Size / qty", "Due", "Logged by", "Follow-up", "Status"]])
    widths = [84, 120, 364, 160, 190, 140, 140, 96]
    x0, y0 = 40, 84
    c.rect(0, y0, c.w, 22, (246, 246, 246))
    x = x0
    for i, w in enumerate(widths):
        c.text(x + w / 2 - 4, y0 + 4, "ABCDEFGH"[i], 11, grey, "chrome")
        c.rect(x, y0, 1, 22, rule)
        x += w
    errands = pick(rng, k, [[("倒库区", "补画库位线", "4个库位"), ("坡道", "坡道起步停车线重刷", "1条"), ("S弯", "更换压坏的锥桶", "12个"),
                             ("夜训区", "照明灯更换", "3盏"), ("停车场", "教练车充电桩报修", "2个")]],
                   [[("Bay park", "Repaint the bay lines", "4 bays"), ("Hill", "Redo the hill start stop line", "1"),
                     ("Slalom", "Replace squashed cones", "12"), ("Night area", "Swap the floodlights", "3"),
                     ("Car park", "Charger for tuition cars broken", "2")]])
    area = pick(rng, k, ["报名大厅", "训练场入口", "理论教室", "考试路线"], ["Front office", "Yard gate", "Theory room", "Test route"])
    states = ui(rng, k, [["已完成", "处理中", "待采购"]], [["Done", "Doing", "To order"]])
    dates = ui(rng, k, [["12/08", "12/09", "12/10", "12/12", "12/13", "12/15"]],
               [["8 Dec", "9 Dec", "10 Dec", "12 Dec", "13 Dec", "15 Dec"]])
    dues = ui(rng, k, [["12/12", "12/18", "12/15", "12/20", "12/17"]], [["12 Dec", "18 Dec", "15 Dec", "20 Dec", "17 Dec"]])
    rows = [[errands[i][0], errands[i][1], errands[i][2], dues[i], d[1 + i % 4], d[1 + (i + 2) % 4], rng.choice(states), "meta"]
            for i in range(5)]
    target = rng.randrange(1, 6)
    rows.insert(target, [area, asked(rng, k, size=False, deadline=False), dash(k["size_text"]), dash(due(k)), k["asker"],
                         ui(rng, k, ["设计部"], ["Design"]) if rng.random() < 0.5 else d[0], ui(rng, k, ["待设计"], ["Needs design"]),
                         "body"])
    rows = [[dates[i]] + r for i, r in enumerate(rows)]
    y = y0 + 22
    flag = rng.choice([i for i in range(1, 7) if i not in (target + 1, target + 2)])
    for n, r in enumerate([heads + ["chrome"]] + rows):
        cells = [wrap(c, r[col], 13, widths[col] - 16) or [""] if col in (2, 3, 4) else [fit(c, r[col], 13, widths[col] - 14)]
                 for col in range(8)]
        rh = max(30, 12 + 20 * max(len(cell) for cell in cells))
        c.rect(0, y, x0, rh, (246, 246, 246), outline=rule)
        c.text(12, y + 8, str(n + 1), 11, grey, "chrome")
        x = x0
        for col, w in enumerate(widths):
            c.rect(x, y, w, rh, (255, 255, 255) if n else mix((255, 255, 255), accent, 0.1), outline=rule)
            role = r[8]
            if role == "body":
                role = "sender" if col == 5 else "meta" if col in (0, 1, 6, 7) else "body"
            for j, line in enumerate(cells[col]):
                c.text(x + 8, y + 7 + j * 20, line, 13, fg, role, bold=not n)
            x += w
        if n == flag:  # another person's cursor in the item column, with their name on a flag
            fx, fw = x0 + widths[0] + widths[1], widths[2]
            cur = (220, 60, 140)
            c.rect(fx - 1, y - 1, fw + 2, rh + 2, None, outline=cur)
            c.rect(fx, y, fw, 2, cur)
            c.rect(fx + fw - 2 - c.width(d[5], 10) - 8, y - 15, c.width(d[5], 10) + 8, 15, cur)
            c.text(fx + fw - 2 - c.width(d[5], 10) - 4, y - 14, d[5], 10, (255, 255, 255), "meta")
        if r[8] == "body":
            bx = x0 + sum(widths[:5])
            c.rect(bx - 1, y - 1, widths[5] + 2, rh + 2, None, outline=accent)
            c.rect(bx + 1, y + 1, widths[5] - 2, rh - 2, None, outline=accent)
        y += rh
    c.rect(0, c.h - 32, c.w, 32, (241, 243, 244))
    for i, tab in enumerate(ui(rng, k, [["训练场", "车辆保养", "考试排班"]], [["Yard", "Car servicing", "Test rota"]])):
        c.rect(50 + i * 130, c.h - 32, 126, 32, (255, 255, 255) if i == 0 else (241, 243, 244))
        c.text(66 + i * 130, c.h - 24, tab, 12, accent if i == 0 else grey, "chrome", bold=i == 0)
    return c, k["truth"]


def cx_booking_dialog(rng, scale, fonts):
    """The school's lesson booking system: the instructors' day in columns with learners' lessons in the slots,
    shaded beside a drawer open on a print request with label and value rows (the applicant, the branch, the item,
    its size, the date it is needed, the handler), the applicant's note and the request's history naming who assigned
    it; the signed-in user at the foot of the menu."""
    k = content94(rng, *novel.item(rng, BOOKING94), no_size=0.1, no_deadline=0.1)
    c = Canvas(1280, 800, scale, (244, 246, 249), fonts)
    fg, grey, rule = (30, 34, 42), (110, 116, 128), (224, 227, 232)
    accent = rng.choice([(24, 110, 220), (0, 140, 120), (210, 90, 30)])
    d = k["decoys"]
    side = (33, 40, 54)
    c.rect(0, 0, 200, c.h, side)
    c.text(20, 20, ui(rng, k, ["稳途驾培管理"], ["Steadyway Admin"]), 15, (255, 255, 255), "chrome", bold=True)
    for i, m in enumerate(ui(rng, k, [["学员档案", "约车排班", "考试预约", "教练车辆", "财务收费", "物料申请"]],
                             [["Learners", "Lesson diary", "Test bookings", "Cars", "Fees", "Print requests"]])):
        if i == 1:
            c.rect(0, 66 + i * 42, 200, 40, mix(side, accent, 0.5))
        c.text(24, 76 + i * 42, m, 13, (220, 226, 236), "chrome")
    c.rect(0, c.h - 64, 200, 1, mix(side, (255, 255, 255), 0.15))
    face(c, 18, c.h - 50, 34, d[5])
    c.text(62, c.h - 52, fit(c, d[5], 13, 130), 13, (235, 238, 244), "meta")
    c.text(62, c.h - 32, ui(rng, k, ["前台"], ["Front desk"]), 11, (160, 168, 182), "chrome")
    x0 = c.w - 560  # the drawer's left edge: what lies under it is not drawn
    c.rect(200, 0, c.w - 200, 52, (255, 255, 255))
    c.text(222, 16, ui(rng, k, ["约车排班 · 12月15日 周一"], ["Lesson diary · Mon 15 Dec"]), 14, fg, "chrome", bold=True)
    learners = others94(rng, k, 12, short=True)
    gx, gw = 276, (x0 - 276 - 14) / 2
    for i, who in enumerate((d[1], d[2])):
        c.text(gx + i * gw + 10, 68, fit(c, who, 13, gw - 20), 13, fg, "meta", bold=True)
    hours = ["08:00", "09:00", "10:00", "11:00", "13:00", "14:00", "15:00", "16:00", "17:00"]
    n = 0
    for j, h in enumerate(hours):
        yy = 96 + j * 76
        c.text(220, yy + 4, h, 12, grey, "time")
        c.rect(gx, yy, c.w - gx, 1, rule)
        for i in range(2):
            if rng.random() < 0.6 and n < len(learners):
                c.rect(gx + i * gw + 6, yy + 6, gw - 12, 62, mix((255, 255, 255), gen.AVATARS[(i + j) % 7], 0.18), radius=4)
                c.text(gx + i * gw + 14, yy + 14, fit(c, learners[n], 12, gw - 30), 12, fg, "meta")
                c.text(gx + i * gw + 14, yy + 36, pick(rng, k, ["科目二", "科目三", "夜训"], ["Lesson", "Mock test", "Night"]), 11,
                       grey, "meta")
                n += 1
    dim(c, 0.4)
    c.rect(x0, 0, c.w - x0, c.h, (255, 255, 255))
    title = ui(rng, k, ["物料申请详情"], ["Print request"])
    c.text(x0 + 28, 20, title, 18, fg, "chrome", bold=True)
    chip(c, x0 + 40 + c.width(title, 18, True), 22, ui(rng, k, ["待处理"], ["Open"]), 12, (255, 255, 255), accent, "chrome")
    c.text_right(c.w - 24, 16, "×", 20, grey, "chrome")
    c.text(x0 + 28, 50, ui(rng, k, ["单号 WL-2512-%04d"], ["Ref PR-2512-%04d"]) % rng.randrange(1, 9999), 11, grey, "meta")
    c.rect(x0, 74, c.w - x0, 1, rule)
    mw = c.w - x0
    rows = [(ui(rng, k, ["申请人"], ["Applicant"]), k["asker"], "sender"),
            (ui(rng, k, ["所属校区"], ["Branch"]), pick(rng, k, ["东城校区", "高新校区", "北湖训练基地"], ["East branch", "Riverside yard",
                                                                                        "North Lake test route"]), "meta"),
            (ui(rng, k, ["提交时间"], ["Submitted"]), ui(rng, k, ["2025-12-15 09:18"], ["15 Dec 2025, 09:18"]), "time"),
            (ui(rng, k, ["物料名称"], ["Item"]), k["deliverable"], "meta"),
            (ui(rng, k, ["尺寸"], ["Size"]), dash(k["size_text"]), "body"),
            (ui(rng, k, ["需要日期"], ["Needed by"]), dash(due(k)), "body"),
            (ui(rng, k, ["处理人"], ["Handler"]), d[0], "meta")]
    y = 92
    for i, (label, value, role) in enumerate(rows):
        if i % 2:
            c.rect(x0 + 16, y - 8, mw - 32, 36, (248, 249, 251))
        field(c, x0 + 30, y, label, fit(c, value, 14, mw - 190), 14, fg, grey, role, 120)
        y += 36
    y += 10
    c.text(x0 + 30, y, ui(rng, k, ["申请说明"], ["Notes"]), 14, grey, "chrome")
    why = pick(rng, k, ["最近新学员多，前台一直在解释同样的问题。", "旧的用了三年了，褪色严重。"],
               ["We keep explaining the same thing to new learners at the desk.", "The old one is three years old and badly faded."])
    note = wrap(c, why + "\n" + asked(rng, k, size=False, deadline=False), 14, mw - 90)
    c.rect(x0 + 30, y + 26, mw - 60, len(note) * 22.4 + 28, (250, 251, 252), radius=4, outline=rule)
    lines_at(c, x0 + 44, y + 40, "\n".join(note), 14, fg, "body", mw - 80, 1.6)
    y += 26 + len(note) * 22.4 + 28 + 22
    c.text(x0 + 30, y, ui(rng, k, ["处理记录"], ["History"]), 14, grey, "chrome")
    y += 28
    log = [(k["asker"], ui(rng, k, ["提交了申请"], ["submitted the request"]), ui(rng, k, ["12-15 09:18"], ["15 Dec 09:18"])),
           (d[3], ui(rng, k, ["指派给 {n}"], ["assigned it to {n}"]).format(n=d[0]), ui(rng, k, ["12-15 10:02"], ["15 Dec 10:02"]))]
    for who, what, when in log:
        if y + 24 > c.h - 80:
            break
        c.circle(x0 + 32, y + 4, 9, accent)
        c.text(x0 + 52, y, who, 13, fg, "meta", bold=True)
        c.text(x0 + 60 + c.width(who, 13, True), y, what, 13, fg, "meta")
        c.text_right(c.w - 30, y, when, 11, grey, "time")
        y += 30
    if y + 70 < c.h - 80:
        c.text(x0 + 30, y + 14, ui(rng, k, ["附件"], ["Attachments"]), 14, grey, "chrome")
        c.text(x0 + 30, y + 42, pick(rng, k, ["前台现场照片.jpg  ·  旧版.pdf"], ["front_desk_photo.jpg  ·  old_version.pdf"]), 13, accent,
               "meta")
    c.rect(x0, c.h - 64, mw, 1, rule)
    for i, b in enumerate(ui(rng, k, [["接单", "转交", "关闭"]], [["Accept", "Reassign", "Close"]])):
        bx = c.w - 28 - (3 - i) * 108
        c.rect(bx, c.h - 48, 96, 34, accent if i == 0 else (255, 255, 255), radius=4, outline=None if i == 0 else rule)
        c.text(bx + (96 - c.width(b, 13)) / 2, c.h - 40, b, 13, (255, 255, 255) if i == 0 else fg, "chrome")
    return c, k["truth"]


def cx_shared_handbook(rng, scale, fonts):
    """A theory handbook in an online document: a pop-over under the share button saying the asker shared it with
    the signed-in user, with her note holding the request; the owner and the last editor in the top bar; comments by
    others on lines of the text, one of them resolved."""
    k = content94(rng, *novel.item(rng, HANDBOOK94))
    c = Canvas(1280, 820, scale, (246, 247, 249), fonts)
    fg, grey, rule = (32, 33, 36), (100, 104, 112), (222, 224, 228)
    accent = rng.choice([(26, 115, 232), (0, 135, 95), (190, 80, 40)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 58, (255, 255, 255))
    c.rect(18, 14, 28, 30, accent, radius=3)
    name = ui(rng, k, ["科目一易错题整理（第4版）"], ["Theory test: questions learners get wrong (v4)"])
    c.text(58, 10, name, 16, fg, "chrome")
    c.text(58, 34, ui(rng, k, ["所有者 {o} · 最近修改 {e}"], ["Owner {o} · last edited by {e}"]).format(o=d[4], e=d[3]), 11, grey, "meta")
    face(c, c.w - 168, 13, 32, d[5])
    c.rect(c.w - 120, 13, 102, 32, accent, radius=16)
    c.text(c.w - 96, 19, ui(rng, k, ["分享"], ["Share"]), 14, (255, 255, 255), "chrome")
    c.rect(0, 58, c.w, 1, rule)
    px, pw = 50, 740
    c.rect(px, 80, pw, 760, (255, 255, 255), outline=rule)
    heading = ui(rng, k, ["科目一易错题整理"], ["Questions learners get wrong"])
    c.text(px + 56, 116, heading, 23, fg, "meta", bold=True)
    c.text(px + 56, 160, pick(rng, k, ["根据近三个月模拟考试统计，错误率最高的题目如下，上课时请重点讲解。"],
                              ["From the last three months of mock tests, these are missed most; please go over them in class."]),
           13, grey, "meta")
    qs = pick(rng, k, [["1. 雾天能见度低于50米时，车速不得超过每小时20公里。", "2. 高速公路上错过出口，不得倒车、逆行或掉头。",
                        "3. 驾驶证有效期满前90日内申请换证。", "4. 实习期内不得单独驾驶机动车上高速公路。",
                        "5. 机动车在夜间会车时，应在距对向来车150米以外改用近光灯。", "6. 车辆在路口右转弯遇同车道前车等候放行时，应依次等候。"]],
              [["1. Fog: below 50 m visibility, no more than 20 km/h.", "2. Missed a motorway exit? Never reverse or turn back.",
                "3. Renew your licence within 90 days of it running out.", "4. New drivers: no motorways alone in the first year.",
                "5. Dip your headlights 150 m before an oncoming car at night.",
                "6. Turning right behind a waiting car: wait your turn."]])
    y = 206
    anchors = []
    for q in qs:
        anchors.append(y)
        y = lines_at(c, px + 56, y, q, 14, fg, "meta", pw - 110, 1.55) + 14
    y += 10
    c.text(px + 56, y, ui(rng, k, ["讲解提示"], ["Teaching tips"]), 17, fg, "meta", bold=True)
    lines_at(c, px + 56, y + 34, pick(rng, k, ["带学员把数字题归纳成口诀，比死记硬背有效得多；标志题配合实物图片讲。"],
                                          ["Get learners to group the number questions into a rhyme; teach the sign "
                                           "questions with real photos."]), 13, fg, "meta", pw - 110)
    cx = px + pw + 28
    cw = c.w - cx - 22
    # the pop-over under the share button
    note = asked(rng, k, joined=rng.random() < 0.6)
    verb = ui(rng, k, ["{n} 与你共享了此文档"], ["{n} shared this document with you"]).format(n=k["asker"])
    vlines = wrap(c, verb, 14, cw - 36)
    nlines = wrap(c, note, 13, cw - 56)
    ph = 18 + len(vlines) * 22 + 24 + len(nlines) * 20 + 16 + 30 + 18
    py = 66
    c.rect(cx + 3, py + 4, cw, ph, (210, 212, 218), radius=10)
    c.rect(cx, py, cw, ph, (255, 255, 255), radius=10, outline=rule)
    yy = py + 18
    for line in vlines:
        if k["asker"] in line:
            i = line.index(k["asker"])
            c.text(cx + 18, yy, line[:i], 14, fg, "meta", bold=True)
            xx = cx + 18 + c.width(line[:i], 14, True)
            c.text(xx, yy, k["asker"], 14, fg, "sender", bold=True)
            c.text(xx + c.width(k["asker"], 14, True), yy, line[i + len(k["asker"]):], 14, fg, "meta", bold=True)
        else:
            c.text(cx + 18, yy, line, 14, fg, "meta", bold=True)
        yy += 22
    c.text(cx + 18, yy, ui(rng, k, ["可编辑 · 5分钟前"], ["Can edit · 5 min ago"]), 11, grey, "time")
    yy += 24
    c.rect(cx + 18, yy - 2, 3, len(nlines) * 20 + 2, accent)
    for line in nlines:
        c.text(cx + 30, yy, line, 13, fg, "body")
        yy += 20
    yy += 16
    c.rect(cx + 18, yy, 84, 30, accent, radius=4)
    c.text(cx + 60 - c.width(ui(rng, k, ["知道了"], ["Got it"]), 13) / 2, yy + 6, ui(rng, k, ["知道了"], ["Got it"]), 13,
           (255, 255, 255), "chrome")
    comments = [(d[1], pick(rng, k, ["换证时间是不是改成到期前90日内了？再核对一下", "这条建议配一张图"],
                            ["Is it still 90 days? Please double-check", "This one needs a picture"]), anchors[2], "meta"),
                (d[2], pick(rng, k, ["夜间会车那条已按新题库更正", "第4条措辞已和考试中心核对"],
                            ["Night driving line fixed to the new question bank", "Line 4 checked with the test centre"]),
                 anchors[4], "resolved")]
    y = py + ph + 24
    for who, text, anchor, role in comments:
        y = max(y, anchor - 10)
        lines = wrap(c, text, 13, cw - 28)
        h = 60 + len(lines) * 20
        if y + h > c.h - 10:
            break
        c.rect(cx, y, cw, h, (255, 255, 255), radius=8, outline=rule)
        face(c, cx + 12, y + 12, 26, who)
        c.text(cx + 46, y + 10, fit(c, who, 13, cw - 140), 13, fg, "meta", bold=True)
        c.text(cx + 46, y + 28, when94(rng, k), 11, grey, "time")
        if role == "resolved":
            c.text_right(cx + cw - 12, y + 12, ui(rng, k, ["已解决"], ["Resolved"]), 11, accent, "chrome")
        yy = y + 50
        for line in lines:
            c.text(cx + 14, yy, line, 13, fg if role != "resolved" else grey, "meta")
            yy += 20
        y += h + 16
    return c, k["truth"]


def cx_roll_photo(rng, scale, fonts):
    """A road-safety course's printed sign-in sheet photographed on the front desk: the course, the date, the
    trainer and the room at the head, the attendees' names and ticks in a table; in the remarks box at the foot the
    request written in pen and signed by the asker."""
    k = content94(rng, *novel.item(rng, ROLL94), no_size=0.15)
    c = Canvas(860, 900, scale, (238, 236, 229), fonts)
    ink = (30, 30, 34)
    pen = rng.choice([(30, 46, 120), (36, 36, 40), (140, 30, 40)])
    d = k["decoys"]
    title = pick(rng, k, ["路安交通安全培训中心"], ["ROADWISE SAFETY TRAINING CENTRE"])
    c.text((c.w - c.width(title, 16)) / 2, 40, title, 16, ink, "meta")
    sub = pick(rng, k, ["文明安全驾驶教育课 · 签到表"], ["SAFE DRIVING AWARENESS COURSE · SIGN-IN SHEET"])
    c.text((c.w - c.width(sub, 21, True)) / 2, 68, sub, 21, ink, "meta", bold=True)
    info = [ui(rng, k, ["日期：2025年12月13日（周六）"], ["Date: Sat 13 December 2025"]),
            ui(rng, k, ["课室：二楼多媒体教室"], ["Room: 2nd floor, Room B"]),
            ui(rng, k, ["讲师：{n}"], ["Trainer: {n}"]).format(n=d[0]),
            ui(rng, k, ["助教：{n}"], ["Assistant: {n}"]).format(n=d[1])]
    for i, t in enumerate(info):
        c.text(70 + (i % 2) * 380, 112 + (i // 2) * 24, t, 13, ink, "meta")
    heads = ui(rng, k, [["序号", "姓名", "驾驶证号", "手机尾号", "签到"]], [["No.", "Name", "Licence no.", "Phone (last 4)", "Signed"]])
    xs = [70, 130, 300, 540, 680]
    y = 176
    c.rect(60, y - 8, 740, 2, ink)
    for xx, h in zip(xs, heads):
        c.text(xx, y, h, 14, ink, "chrome", bold=True)
    c.rect(60, y + 28, 740, 1, ink)
    people = others94(rng, k, 8, short=True)
    for i, who in enumerate(people):
        yy = y + 40 + i * 34
        c.text(xs[0], yy, str(i + 1), 13, ink, "meta")
        c.text(xs[1], yy, fit(c, who, 13, 160), 13, ink, "meta")
        c.text(xs[2], yy, "%d%02d**********%04d" % (rng.choice([32, 44, 51, 11]), rng.randrange(1, 99), rng.randrange(0, 9999)), 13,
               ink, "meta")
        c.text(xs[3], yy, "%04d" % rng.randrange(0, 9999), 13, ink, "meta")
        if rng.random() < 0.85:
            pen_text(c, HAND94, xs[4] + 10, yy - 2, "✓", 16, pen, "meta")
        c.rect(60, yy + 24, 740, 1, (170, 168, 160))
    y = y + 40 + 8 * 34 + 14
    c.text(70, y, pick(rng, k, ["请学员本人签到，代签无效；迟到超过15分钟需另约课程。"],
                       ["Sign in yourself; arrive more than 15 minutes late and you must rebook."]), 12, ink, "meta")
    y += 36
    lines = wrap(c, asked(rng, k, joined=rng.random() < 0.5), 19, 640)
    bh = 30 + 34 + len(lines) * 30 + 44
    c.rect(60, y, 740, bh, None, outline=ink)
    c.text(72, y + 10, ui(rng, k, ["备注："], ["Remarks:"]), 13, ink, "chrome", bold=True)
    yy = y + 34
    pen_text(c, HAND94, 150, yy, pick(rng, k, ["设计部：", "给设计同事："], ["Design team -", "For the design team:"]), 19, pen, "meta")
    yy += 34
    for line in lines:
        pen_text(c, HAND94, 150, yy, line, 19, pen, "body")
        yy += 30
    sig = ("—— " if not k["english"] else "— ") + k["asker"]
    pen_text(c, HAND94, 780 - c.width(sig, 19), yy + 4, sig, 19, pen, "sender")
    c.text(70, y + bh + 16, ui(rng, k, ["本表由前台留存 · 第1页 共1页"], ["Kept at reception · page 1 of 1"]), 11, ink, "meta")
    photographed(c, rng)
    return c, k["truth"]


def cx_staff_forum(rng, scale, fonts):
    """A thread on the school's staff forum in the classic two-column layout: the opening post with its author in
    the left column ('original poster') and 'posted by' over the text holding the request, then replies by the
    designer and a colleague (quoting a learner); the board's moderator and the signed-in user at the top."""
    zh, en, sizes = rng.choice(FORUM94)
    k = content94(rng, ([zh], [en]), rng.choice(sizes))
    c = Canvas(1200, 900, scale, (233, 236, 240), fonts)
    fg, grey, rule = (34, 38, 46), (114, 120, 130), (214, 218, 224)
    accent = rng.choice([(30, 90, 160), (170, 50, 50), (40, 120, 80)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 64, accent)
    c.text(28, 18, ui(rng, k, ["稳途驾校 · 员工论坛"], ["Steadyway staff forum"]), 20, (255, 255, 255), "chrome", bold=True)
    c.text_right(c.w - 28, 24, ui(rng, k, ["欢迎，{n}  |  消息  |  退出"], ["Welcome, {n}  |  Messages  |  Log out"]).format(n=d[5]), 12,
                 (235, 240, 248), "meta")
    c.text(28, 80, ui(rng, k, ["论坛首页 > 宣传与设计 > 帖子"], ["Forum > Marketing & design > Thread"]), 12, grey, "chrome")
    c.text_right(c.w - 28, 80, ui(rng, k, ["版主：{n}"], ["Moderator: {n}"]).format(n=d[2]), 12, grey, "meta")
    x, w = 28, c.w - 56
    c.rect(x, 106, w, 56, (255, 255, 255), outline=rule)
    subject = pick(rng, k, ["【需求】"], ["[Request] "]) + k["deliverable"]
    c.text(x + 20, 122, fit(c, subject, 18, w - 260), 18, fg, "meta", bold=True)
    c.text_right(x + w - 20, 126, ui(rng, k, ["查看 %d | 回复 2"], ["Views %d | Replies 2"]) % rng.randrange(40, 300), 12, grey, "meta")
    y = 172
    lw = 180
    learner = others94(rng, k, 1, short=True)[0]
    posts = [(k["asker"], "op", asked(rng, k, joined=rng.random() < 0.5),
              pick(rng, k, ["招生部 · 帖子 %d", "东城校区 · 帖子 %d"], ["Enrolments · %d posts", "East branch · %d posts"])
              % rng.randrange(40, 900), ui(rng, k, ["2025-12-15 18:22"], ["15 Dec 2025, 18:22"])),
             (d[0], "reply", "@%s %s" % (k["asker"], pick(rng, k, ACKS94, EN_ACKS94)),
              pick(rng, k, ["设计部 · 帖子 %d"], ["Design · %d posts"]) % rng.randrange(40, 900),
              ui(rng, k, ["2025-12-15 19:03"], ["15 Dec 2025, 19:03"])),
             (d[1], "quote", pick(rng, k, ["学员{n}在群里问：“%s”\n看来大家都等着呢，顶一下。" % LEARNER_ASKS94[zh[1]][0]],
                                  ["Learner {n} asked in the group: \"%s\"\nLooks like people are waiting for it. Bump."
                                   % LEARNER_ASKS94[zh[1]][1]]).format(n=learner),
              pick(rng, k, ["教练组 · 帖子 %d"], ["Instructors · %d posts"]) % rng.randrange(40, 900),
              ui(rng, k, ["2025-12-16 08:40"], ["16 Dec 2025, 08:40"]))]
    for i, (who, kind, text, rank, when) in enumerate(posts):
        if kind == "quote":
            quote, rest = text.split("\n")
            qlines = wrap(c, quote, 13, w - lw - 80)
            blines = wrap(c, rest, 14, w - lw - 60)
            bh = len(qlines) * 20 + 24 + len(blines) * 24
        else:
            blines = wrap(c, text, 15 if kind == "op" else 14, w - lw - 60)
            bh = len(blines) * (26 if kind == "op" else 24)
        h = max(150, 70 + bh + 40)
        if y + h > c.h - 10:
            break
        c.rect(x, y, w, h, (255, 255, 255), outline=rule)
        c.rect(x, y, lw, h, (246, 248, 250))
        c.rect(x + lw, y, 1, h, rule)
        face(c, x + (lw - 56) / 2, y + 18, 56, who)
        c.text(x + (lw - c.width(fit(c, who, 14, lw - 20), 14, True)) / 2, y + 84, fit(c, who, 14, lw - 20), 14, fg,
               "sender" if kind == "op" else "meta", bold=True)
        c.text(x + (lw - c.width(rank, 11)) / 2, y + 108, rank, 11, grey, "meta")
        bx = x + lw + 24
        if kind == "op":
            posted = ui(rng, k, ["发表于 {t}"], ["Posted by {n} on {t}"]).format(n=k["asker"], t=when)
            if k["asker"] in posted:
                i0 = posted.index(k["asker"])
                c.text(bx, y + 16, posted[:i0], 12, grey, "meta")
                xx = bx + c.width(posted[:i0], 12)
                c.text(xx, y + 16, k["asker"], 12, grey, "sender")
                c.text(xx + c.width(k["asker"], 12), y + 16, posted[i0 + len(k["asker"]):], 12, grey, "meta")
            else:
                c.text(bx, y + 16, posted, 12, grey, "time")
        else:
            c.text(bx, y + 16, ui(rng, k, ["发表于 {t}"], ["Posted on {t}"]).format(t=when), 12, grey, "time")
        floor = ui(rng, k, [["楼主", "沙发", "板凳"]], [["#1", "#2", "#3"]])[i]
        c.text_right(x + w - 20, y + 16, floor, 12, accent if i == 0 else grey, "chrome", bold=i == 0)
        c.rect(bx, y + 42, w - lw - 48, 1, rule)
        yy = y + 58
        if kind == "quote":
            c.rect(bx, yy - 6, w - lw - 48, len(qlines) * 20 + 12, (244, 246, 248), outline=rule)
            for line in qlines:
                c.text(bx + 12, yy, line, 13, grey, "meta")
                yy += 20
            yy += 18
            for line in blines:
                c.text(bx, yy, line, 14, fg, "meta")
                yy += 24
        else:
            for line in blines:
                c.text(bx, yy, line, 15 if kind == "op" else 14, fg, "body" if kind == "op" else "meta")
                yy += 26 if kind == "op" else 24
        if kind == "op":
            c.rect(bx, y + h - 34, 160, 1, rule)
            c.text(bx, y + h - 26, pick(rng, k, ["安全第一，文明行车。"], ["Mirror, signal, manoeuvre."]), 11, grey, "meta")
        y += h + 12
    if y + 150 < c.h:  # the quick reply box under the thread
        c.rect(x, y, w, 138, (255, 255, 255), outline=rule)
        c.text(x + 20, y + 14, ui(rng, k, ["快速回复"], ["Quick reply"]), 13, fg, "chrome", bold=True)
        c.rect(x + 20, y + 40, w - 40, 54, (250, 251, 252), outline=rule)
        c.rect(x + 20, y + 102, 96, 28, accent, radius=4)
        b = ui(rng, k, ["发表回复"], ["Post reply"])
        c.text(x + 68 - c.width(b, 12) / 2, y + 108, b, 12, (255, 255, 255), "chrome")
    return c, k["truth"]


def cx_course_call(rng, scale, fonts):
    """An online road-safety course in a video meeting: the attendees' tiles with their names (the trainer marked
    host), the recording chip and timer at the top, the chat panel on the right where attendees write to everyone,
    the host makes an announcement, and the asker writes privately to the signed-in designer, who answers."""
    k = content94(rng, *novel.item(rng, CALL94))
    c = Canvas(1280, 760, scale, (24, 25, 28), fonts)
    fg, grey = (230, 232, 236), (150, 154, 162)
    panel = (36, 38, 43)
    accent = rng.choice([(45, 140, 255), (60, 190, 120), (240, 150, 40)])
    d = k["decoys"]
    me = d[5]
    host = d[0]
    c.rect(0, 0, c.w, 44, (30, 31, 35))
    c.text(18, 13, ui(rng, k, ["路安学堂 · 线上文明驾驶课（第12期）"], ["Roadwise online · Safe driving course, group 12"]), 14, fg, "chrome")
    chip(c, 520, 12, ui(rng, k, ["● 录制中"], ["● Recording"]), 11, (255, 255, 255), (200, 50, 50), "chrome")
    c.text_right(c.w - 18, 14, "01:%02d:%02d" % (rng.randrange(0, 60), rng.randrange(0, 60)), 13, grey, "time")
    sx = c.w - 360
    attendees = others94(rng, k, 6, short=True)
    tiles = [(host, ui(rng, k, ["（主持人）"], [" (Host)"]))] + [(a, "") for a in attendees[:4]] + \
        [(d[1], ""), (attendees[4], ""), (attendees[5], ""), (me, ui(rng, k, ["（我）"], [" (me)"]))]
    tw, thh = (sx - 40) / 3, (c.h - 44 - 74 - 40) / 3
    for i, (who, tag) in enumerate(tiles):
        tx, ty = 16 + (i % 3) * (tw + 4), 56 + (i // 3) * (thh + 4)
        c.rect(tx, ty, tw, thh, (44, 46, 52) if i else mix((44, 46, 52), accent, 0.15), radius=6)
        if i == 0:
            c.rect(tx, ty, tw, thh, None, radius=6, outline=accent)
        face(c, tx + tw / 2 - 32, ty + thh / 2 - 42, 64, who)
        label = fit(c, who + tag, 12, tw - 40)
        c.rect(tx + 8, ty + thh - 30, c.width(label, 12) + 16, 22, (20, 20, 22), radius=4)
        c.text(tx + 16, ty + thh - 27, label, 12, fg, "meta")
    c.rect(0, c.h - 74, sx, 74, (30, 31, 35))
    for i, b in enumerate(ui(rng, k, [["静音", "停止视频", "参会者 %d", "共享屏幕", "聊天", "录制"]],
                             [["Mute", "Stop video", "People %d", "Share", "Chat", "Record"]])):
        b = b % len(tiles) if "%d" in b else b
        c.rect(28 + i * 122, c.h - 62, 18, 18, mix((30, 31, 35), fg, 0.5), radius=4)
        c.text(28 + i * 122, c.h - 36, b, 11, fg if i != 4 else accent, "chrome")
    c.rect(sx - 110, c.h - 56, 90, 36, (200, 50, 50), radius=6)
    c.text(sx - 65 - c.width(ui(rng, k, ["离开"], ["Leave"]), 13) / 2, c.h - 47, ui(rng, k, ["离开"], ["Leave"]), 13, (255, 255, 255),
           "chrome")
    c.rect(sx, 44, 360, c.h - 44, panel)
    c.rect(sx, 44, 1, c.h - 44, (56, 58, 64))
    c.text(sx + 18, 58, ui(rng, k, ["聊天"], ["Chat"]), 15, fg, "chrome", bold=True)
    c.rect(sx, 90, 360, 1, (56, 58, 64))
    everyone = ui(rng, k, ["所有人"], ["Everyone"])
    private = ui(rng, k, ["我（私聊）"], ["Me (privately)"])
    to = ui(rng, k, ["{a} 对 {b}"], ["{a} to {b}"])
    msgs = [(attendees[0], everyone, pick(rng, k, ["老师，课件结束后能发一份吗？", "声音有点卡，是我这边的问题吗"],
                                          ["Will the slides be sent round afterwards?", "Sound's breaking up, is it just me?"]), "meta"),
            (host, everyone, pick(rng, k, ["十分钟后做随堂测验，请大家不要离开。", "下一节讲疲劳驾驶，先休息五分钟。"],
                                  ["Short quiz in ten minutes, please stay on.", "Next up: tiredness at the wheel. Five-minute "
                                   "break first."]), "meta"),
            (d[1], everyone, pick(rng, k, ["我这边画面卡住了，重新进一下", "测验链接在哪里？"],
                                  ["My video froze, rejoining", "Where's the quiz link?"]), "meta"),
            (k["asker"], private, asked(rng, k, joined=rng.random() < 0.6), "body"),
            (ui(rng, k, ["我"], ["Me"]), k["asker"] + ui(rng, k, ["（私聊）"], [" (privately)"]), pick(rng, k, ACKS94, EN_ACKS94), "meta")]
    stamps = ["10:%02d" % m for m in sorted(rng.sample(range(2, 58), len(msgs)))]

    def lay(c, msgs):
        y = 104
        for (who, dest, text, role), stamp in zip(msgs, stamps):
            head = to.format(a=who, b=dest)
            i0 = head.index(who)
            c.text(sx + 18, y, head[:i0], 11, grey, "meta")
            xx = sx + 18 + c.width(head[:i0], 11)
            c.text(xx, y, who, 11, accent if role == "body" else grey, "sender" if role == "body" else "meta", bold=role == "body")
            xx += c.width(who, 11, role == "body")
            c.text(xx, y, fit(c, head[i0 + len(who):], 11, sx + 300 - xx), 11, grey, "meta")
            c.text_right(sx + 342, y, stamp, 10, grey, "time")
            y = lines_at(c, sx + 18, y + 20, text, 13, fg, role, 320, 1.5) + 14
        return y

    while lay(Canvas(1280, 760, 1, panel, fonts), msgs) > c.h - 80 and msgs[0][3] != "body":
        msgs.pop(0)
        stamps.pop(0)
    lay(c, msgs)
    c.rect(sx + 12, c.h - 68, 336, 56, (46, 48, 54), radius=6)
    c.text(sx + 24, c.h - 62, ui(rng, k, ["发送给：所有人"], ["To: Everyone"]), 11, grey, "chrome")
    c.text(sx + 24, c.h - 40, ui(rng, k, ["在此输入消息…"], ["Type a message…"]), 12, grey, "chrome")
    return c, k["truth"]


LOOKS94 = {name[3:]: f for name, f in globals().items() if name.startswith("cx_")}


if __name__ == "__main__":
    novel.main_of(LOOKS94, "novel94.")
