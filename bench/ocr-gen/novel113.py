#!/usr/bin/python3 -B
"""A hundred-and-thirteenth group of screens, all from rural post offices and
parcel-locker networks (a township post office's counter staff in a group chat
on a phone, a village parcel point's keeper in direct messages on the desktop
chat app, the county branch's mail read in a three-pane client with a village
committee's earlier mail quoted, a shared sheet of the new lockers' rollout,
the locker network's admin console open on a material request with its
notices stacked in a corner, a rural delivery plan in an online document with
its comment column, a handwritten note left at a post office counter and
photographed, the county's postal staff forum on a thread page), with names,
deliverables, asks, sizes, deadlines, labels and chatter of their own.

For evaluation only: these looks and this vocabulary are never trained or
tuned on, so the score on them is a check of how far the engine reads screens
it was not fitted to. Keep this file out of every training command; score
the set once.

  /usr/bin/python3 -B novel113.py --out DIR [--seed novel113] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel113.<look>", held out), so score.py reads the set
unchanged.
"""

import gen
import novel
from draw import Canvas
from novel import asked, chip, dash, due, face, lines_at, mix, pick, wrap
from novel5 import comment_cards, fit, share_bar, ui
from novel16 import chat_feed, in_pen, pen_text, photographed
from novel108 import SHEET_LEFT, sheet_grid, sheet_note, sheet_top

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

COMMON113 = "蒋蔡贾丁魏薛叶阎余潘"
RARE113 = "覃笪"
GIVEN113 = ["驿远", "递宁", "邮安", "信远", "鸿笺", "寄舟", "陌川", "乡禾", "远笺", "溪驿", "笺语", "村晓", "书鸿"]
EN_FIRST113 = ["Wilfreda", "Jacquetta", "Eglantyne", "Grizel", "Drogo", "Osgar", "Torfrida", "Frideswide", "Elswith", "Bertilde"]
EN_LAST113 = ["Woolnough", "Outhwaite", "Ullock", "Skelwith", "Crummock", "Tolputt", "Skerratt", "Bindloss", "Aykroyd",
              "Learoyd", "Mailey"]
PINYIN113 = ["Jiang Yiyuan", "Cai Dining", "Jia Youan", "Ding Xinyuan", "Wei Shuhong", "Xue Cunxiao"]

ASKS113 = ["支局这边想请设计做个{d}", "{d}能不能请设计帮忙出一版", "网点急需一个{d}，麻烦了", "想请设计组的老师做个{d}"]
EN_ASKS113 = ["Could the design desk draft a {d}?", "The branch badly needs a {d}", "Might the studio fit in a {d}?",
              "We're hoping for a brand-new {d}"]
# shop fronts, boards and locker wraps are measured large, stickers and cards small, leaflets as pages, locker screens in pixels
LARGE113 = ([("86×196厘米", "86cm×196cm"), ("宽3.8米 高0.8米", "3.8m×0.8m"), ("1250×620mm", "1250mm×620mm"), ("A1 立版", "A1")],
            [("86 x 196 cm", "86cm×196cm"), ("3.8 m wide, 0.8 m tall", "3.8m×0.8m"), ("1250 x 620 mm", "1250mm×620mm"),
             ("A1, standing upright", "A1")])
SMALL113 = ([("88×126毫米", "88mm×126mm"), ("A6 单面哑膜", "A6"), ("70×50mm", "70mm×50mm"), ("11×15cm", "11cm×15cm")],
            [("88 x 126 mm", "88mm×126mm"), ("A6, colour one side", "A6"), ("70 by 50mm", "70mm×50mm")])
PAGE113 = ([("A4 三折 双面", "A4"), ("190×260毫米", "190mm×260mm"), ("A3 单面张贴", "A3")],
           [("A4, folded in thirds", "A4"), ("190 x 260 mm", "190mm×260mm"), ("A3, one-sided poster", "A3")])
SCREEN113 = ([("768*1366 竖屏", "768×1366"), ("1280*400", "1280×400"), ("1080*2160", "1080×2160")],
             [("768 x 1366 pixels, upright", "768×1366"), ("1280 by 400 px", "1280×400"), ("1080 x 2160", "1080×2160")])
# what each look's asker is most likely to want, each with the sizes it is measured in
CHAT113 = [(("营业时间调整告示", "营业时间调整"), ("counter hours change notice", "counter hours"), [LARGE113, SMALL113]),
           (("助农特产寄递海报", "助农特产寄递"), ("farm produce by post poster", "farm produce"), [LARGE113, SCREEN113]),
           (("寄件资费价目牌", "资费价目"), ("postage rates board", "postage rates"), [LARGE113])]
DM113 = [(("快递柜取件指引贴", "取件指引"), ("locker pickup guide sticker", "pickup guide"), [SMALL113, LARGE113]),
         (("驿站开张宣传单", "驿站开张"), ("parcel point opening flyer", "parcel point opening"), [PAGE113, SMALL113]),
         (("柜机屏幕待机画面", "待机画面"), ("locker screen idle image", "idle image"), [SCREEN113])]
MAIL113 = [(("邮政网点门头", "邮政网点门头"), ("post office frontage fascia", "frontage fascia"), [LARGE113]),
           (("村邮站服务公示牌", "服务公示牌"), ("village post point service board", "service board"), [LARGE113]),
           (("养老金代发提醒单页", "养老金代发"), ("pension collection reminder leaflet", "pension collection"), [PAGE113, SMALL113])]
SHEET113 = [(("柜体侧面贴膜", "侧面贴膜"), ("locker bank side wrap", "locker bank side"), [LARGE113]),
            (("新柜机启用横幅", "启用横幅"), ("new locker launch banner", "launch banner"), [LARGE113]),
            (("投递员胸卡", "投递员胸卡"), ("postie ID card", "postie ID"), [SMALL113])]
CONSOLE113 = [(("超时取件收费说明", "超时收费"), ("overdue parcel charges notice", "overdue charges"), [SMALL113, LARGE113]),
              (("柜机故障报修二维码牌", "报修二维码"), ("locker fault report QR plate", "fault report QR"), [SMALL113]),
              (("小程序寄件入口横幅", "寄件入口"), ("app post-a-parcel banner", "post-a-parcel"), [SCREEN113])]
DOC113 = [(("邮政进村宣传折页", "进村宣传折页"), ("post-to-every-village leaflet", "every-village leaflet"), [PAGE113]),
          (("集邮展览邀请卡", "集邮展邀请"), ("stamp exhibition invitation card", "stamp exhibition"), [SMALL113]),
          (("邮政网点开放日海报", "网点开放日"), ("post office open day poster", "post office open day"), [LARGE113, SCREEN113])]
NOTE113 = [(("代收代缴业务告示", "代收代缴"), ("bill payment counter notice", "bill payment"), [LARGE113, SMALL113]),
           (("防范电信诈骗提示牌", "防诈提示"), ("phone scam warning card", "scam warning"), [SMALL113, LARGE113]),
           (("信报箱标签", "信报箱标签"), ("letterbox label set", "letterbox label"), [SMALL113])]
FORUM113 = [(("揽投竞赛红榜", "揽投竞赛红榜"), ("delivery round leaderboard poster", "round leaderboard"), [LARGE113, SCREEN113]),
            (("邮政春节电子贺卡", "春节贺卡"), ("branch greetings e-card", "greetings e-card"), [SCREEN113, SMALL113]),
            (("邮车车门贴", "邮车车门贴"), ("mail van door decal", "van door decal"), [LARGE113])]

SIZE_FORMS113 = ["成品出{s}的", "尺寸照{s}定", "幅面定在{s}"]
EN_SIZE_FORMS113 = ["with a finished size of {s}", "one that comes out at {s}", "in the format {s}"]
DEADLINES113 = [("下周三邮车进村前", "下周三邮车进村"), ("6月12日下午四点前", "6月12日下午四点"), ("赶集日之前", "赶集日"),
                ("新柜机上线前", "新柜机上线"), ("双十一收寄高峰前", "双十一收寄高峰"), ("县局月度检查前", "县局月度检查")]
EN_DEADLINES113 = [("before market day", "market day"), ("by 4pm on the 12th", "4pm on the 12th"),
                   ("before the new lockers go live", "new lockers go live"), ("before the Christmas post rush", "Christmas post rush"),
                   ("by Thursday's first van", "Thursday's first van")]
DEADLINE_FORMS113 = ["{t}要张贴上墙", "{t}网点就要用", "{t}请把稿子发来"]
EN_DEADLINE_FORMS113 = ["we'd like it on the wall {t}", "{t} if the post allows", "would it reach us {t}?"]
CHATTER113 = ["今天邮车晚到四十分钟", "三组的电动三轮车胎又扎了", "下午要去信用社对账", "村口那台柜子格口满了", "面单打印机没纸了"]
EN_CHATTER113 = ["The mail van is forty minutes late today", "The trike on round three has another puncture",
                 "The locker by the chapel is full again", "Label printer is out of rolls"]
ACKS113 = ["好，先拍几张现场照片给我", "收到，明天上午出初稿", "行，我翻翻去年的版式", "可以，文字谁来审？"]
EN_ACKS113 = ["OK, send me a few photos first", "First draft tomorrow morning", "I'll dig out last year's layout",
              "Sure, who approves the wording?"]


person113 = novel.person_of(EN_FIRST113, EN_LAST113, PINYIN113, ["Jiang", "Cai", "Ding"], RARE113, COMMON113, GIVEN113, rare_share=0.02)


WORDS113 = dict(person=person113, asks=(ASKS113, EN_ASKS113), deadlines=(DEADLINES113, EN_DEADLINES113),
                size_forms=(SIZE_FORMS113, EN_SIZE_FORMS113), deadline_forms=(DEADLINE_FORMS113, EN_DEADLINE_FORMS113),
                mend=novel.as_written)


content113 = novel.content_of(WORDS113, EN_FIRST113, EN_LAST113)


def when113(rng, k):
    return ui(rng, k, ["刚刚", "7分钟前", "15:26", "昨天 19:48"], ["just now", "7 min ago", "3:26 PM", "Yesterday 7:48 PM"])


def others113(rng, k, n):
    """n more people of the screen (villagers, couriers) who are neither the asker nor a decoy."""
    return novel.others(rng, k, n, person113)


HAND113 = ("/usr/share/fonts/opentype/noto/NotoSerifCJK-Regular.ttc", 2, "/usr/share/fonts/opentype/noto/NotoSerifCJK-Regular.ttc", 2)


# ---------------------------------------------------------------- looks

def cx_counter_group(rng, scale, fonts):
    """A township post office's counter and delivery staff in a group chat on a phone: a system line of someone
    added by a colleague, a carrier @-mentioning another, chatter, the asker (her name over her bubbles) sending a
    photo of the counter and asking for the design work; a colleague answers quoting her; the phone's owner writes
    on the right, unnamed."""
    k = content113(rng, *novel.item(rng, CHAT113))
    _, th = gen.theme(rng)
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey = th["text"], th["grey"]
    d = k["decoys"]
    gen.status_bar(c, th, rng)
    gen.title_bar(c, th, rng, 28, ui(rng, k, ["石塘镇邮政支局(%d)"], ["Stonyford sorting office (%d)"]) % rng.randrange(9, 40), "chrome")
    y = 86
    system = ui(rng, k, ["{a} 邀请 {b} 加入了群聊"], ["{a} added {b} to the group"]).format(a=d[4], b=d[5])
    c.rect((c.w - c.width(system, 11) - 16) / 2, y - 2, c.width(system, 11) + 16, 20, mix(th["bg"], fg, 0.08), radius=4)
    c.text((c.w - c.width(system, 11)) / 2, y, system, 11, grey, "meta")
    y += 32
    parts = asked(rng, k, joined=rng.random() < 0.5).split("\n")
    spot = pick(rng, k, ["营业厅窗口", "门口的公告栏", "寄件台旁边"], ["the counter window", "the notice board outside", "the parcel desk"])
    items = [(d[1], pick(rng, k, ["@{m} 明天你跑下坝村那条线", "@{m} 青岗村有两个包裹要改地址"],
                         ["@{m} you're on the Low Barrow round tomorrow", "@{m} two parcels for Greenhowe need readdressing"]).format(m=d[2]), "meta"),
             (d[2], pick(rng, k, CHATTER113, EN_CHATTER113), "meta"),
             ("time", when113(rng, k), "time"),
             (k["asker"], "photo", "meta"),
             (k["asker"], pick(rng, k, ["{s}现在是这样，旧的都褪色了", "{s}那张纸老有人来问"],
                                ["This is {s} now, the old one has faded", "People keep asking about the sheet at {s}"]).format(s=spot), "meta")]
    items += [(k["asker"], p, "body") for p in parts]
    items.append((d[3], ui(rng, k, ["「{n}：{q}」\n"], ["\"{n}: {q}\"\n"]).format(n=k["asker"], q=fit(c, parts[0], 11, 150))
                  + pick(rng, k, ACKS113, EN_ACKS113), "quote"))
    items.append(("me", pick(rng, k, ["我下班前去量一下尺寸", "好的，辛苦了"], ["I'll measure it before closing", "Thanks both"]), "meta"))

    def photo(c, name, text, role, y):
        c.rect(56, y, 150, 110, (222, 216, 200), radius=6)
        c.rect(70, y + 14, 122, 60, (0, 122, 74), radius=2)
        c.rect(80, y + 26, 70, 8, (250, 250, 245))
        c.rect(56, y + 80, 150, 30, (150, 140, 120), radius=6)
        return y + 124

    y = chat_feed(c, items, y, th, d[0], k["asker"], special={"photo": photo})
    c.rect(0, c.h - 52, c.w, 52, th["bar"])
    c.rect(14, c.h - 44, c.w - 90, 36, th["panel"], radius=6)
    c.text_right(c.w - 16, c.h - 36, ui(rng, k, ["发送"], ["Send"]), 14, grey, "chrome")
    return c, k["truth"]


def cx_parcel_point_dm(rng, scale, fonts):
    """A village parcel point's keeper in direct messages with the county's network coordinator on the desktop chat
    app: the conversation list (other people's chats with their last lines), the chat's title naming the keeper (the
    asker), messages headed by name and time, one of them a forwarded villager's complaint; the coordinator, who is
    signed in, answers."""
    k = content113(rng, *novel.item(rng, DM113))
    c = Canvas(1180, 760, scale, (255, 255, 255), fonts)
    fg, grey, rule = (28, 30, 34), (120, 124, 132), (228, 230, 234)
    accent = rng.choice([(7, 170, 96), (40, 120, 230), (230, 120, 30)])
    d = k["decoys"]
    me = d[0]
    c.rect(0, 0, 64, c.h, (46, 48, 54))
    face(c, 14, 24, 36, me, square=True)
    for i in range(4):
        c.rect(22, 100 + i * 52, 20, 20, (150, 154, 162) if i else accent, radius=4)
    lx, lw = 64, 290
    c.rect(lx, 0, lw, c.h, (246, 247, 249))
    c.rect(lx + lw - 1, 0, 1, c.h, rule)
    c.rect(lx + 14, 16, lw - 28, 30, (232, 234, 238), radius=6)
    c.text(lx + 26, 22, ui(rng, k, ["搜索"], ["Search"]), 13, grey, "chrome")
    ack = pick(rng, k, ACKS113, EN_ACKS113)
    group = ui(rng, k, ["县域寄递共配群"], ["County parcels pool"])
    convs = [(d[1], pick(rng, k, CHATTER113, EN_CHATTER113), ui(rng, k, ["14:02"], ["2:02 PM"])),
             (group, "%s: %s" % (d[2], pick(rng, k, ["明天统一换新面单", "周报记得交"], ["new labels from tomorrow", "weekly report due"])),
              ui(rng, k, ["13:40"], ["1:40 PM"])),
             (d[3], pick(rng, k, ["好的，谢谢", "柜子钥匙在我这"], ["Thanks, will do", "I have the locker keys"]), ui(rng, k, ["昨天"], ["Yesterday"])),
             (d[4], pick(rng, k, ["[图片]", "[文件] 对账单.xlsx"], ["[Photo]", "[File] statement.xlsx"]), ui(rng, k, ["周一"], ["Mon"]))]
    active = rng.randrange(0, 3)
    convs.insert(active, (k["asker"], ack, ui(rng, k, ["15:31"], ["3:31 PM"])))
    times = ui(rng, k, [["15:31", "14:02", "13:40", "昨天", "周一"]], [["3:31 PM", "2:02 PM", "1:40 PM", "Yesterday", "Mon"]])
    y = 60
    for i, (who, last, _) in enumerate(convs):
        when = times[i]
        if i == active:
            c.rect(lx, y, lw - 1, 68, mix((255, 255, 255), accent, 0.16))
        face(c, lx + 14, y + 14, 40, who, square=True)
        c.text(lx + 64, y + 14, fit(c, who, 14, lw - 140), 14, fg, "sender" if i == active else "meta")
        c.text_right(lx + lw - 14, y + 16, when, 11, grey, "time")
        c.text(lx + 64, y + 38, fit(c, last, 12, lw - 84), 12, grey, "meta")
        y += 68
    rx = lx + lw
    rw = c.w - rx
    c.text(rx + 24, 16, k["asker"], 17, fg, "sender", bold=True)
    c.text(rx + 24 + c.width(k["asker"], 17, True) + 12, 20, pick(rng, k, ["石塘村快递驿站", "下坝村便民服务点"],
                                                                 ["Stonyford village parcel point", "Low Barrow post point"]), 12, grey, "meta")
    c.rect(rx, 56, rw, 1, rule)
    villager = d[5]
    note = pick(rng, k, ["这两天好几个老人说不会用柜子取件，站在那儿按半天。", "昨天又有人把取件码发错了，在驿站门口等了一个钟头。"],
                ["Several older folk say they can't work the locker, they stand there pressing buttons.",
                 "Someone got the wrong pickup code again and waited an hour outside."])
    msgs = [(me, pick(rng, k, ["柜子的电接好了吗？", "新柜子装得怎么样了？"], ["Is the locker's power sorted?", "How is the new locker going?"]),
             ui(rng, k, ["10:55"], ["10:55 AM"]), "meta"),
            (k["asker"], pick(rng, k, ["接好了，今早试了几个格口都能开", "装好了，上午刚通电"], ["Yes, tried a few doors this morning, all fine",
                                                                        "All in, powered up this morning"]), ui(rng, k, ["11:08"], ["11:08 AM"]), "meta"),
            (k["asker"], "forward", ui(rng, k, ["11:09"], ["11:09 AM"]), "meta"),
            (k["asker"], asked(rng, k, joined=rng.random() < 0.6), ui(rng, k, ["11:10"], ["11:10 AM"]), "body"),
            (me, ack, None, "meta")]
    y = 76
    tw = rw - 110
    for who, text, when, role in msgs:
        when = when or times[active]
        face(c, rx + 24, y, 34, who, square=True)
        c.text(rx + 70, y, who, 12, grey, "sender" if who == k["asker"] else "meta")
        c.text(rx + 76 + c.width(who, 12), y, when, 11, grey, "time")
        y += 22
        if text == "forward":
            lines = wrap(c, note, 13, 420 - 28)
            h = 66 + len(lines) * 20
            c.rect(rx + 70, y, 420, h, (248, 249, 251), radius=6, outline=rule)
            c.text(rx + 84, y + 10, ui(rng, k, ["{n} 的聊天记录"], ["Chat history with {n}"]).format(n=villager), 13, fg, "meta", bold=True)
            for j, line in enumerate(lines):
                c.text(rx + 84, y + 34 + j * 20, line, 13, grey, "meta")
            c.rect(rx + 84, y + h - 20, 392, 1, rule)
            c.text(rx + 84, y + h - 16, ui(rng, k, ["聊天记录"], ["Chat history"]), 10, grey, "chrome")
            y += h + 18
            continue
        y = lines_at(c, rx + 70, y, text, 14, fg, role, tw, 1.6) + 14
    c.rect(rx, c.h - 150, rw, 1, rule)
    for i in range(4):
        c.rect(rx + 24 + i * 34, c.h - 136, 18, 18, None, radius=4, outline=grey)
    c.rect(c.w - 100, c.h - 48, 80, 32, mix((255, 255, 255), accent, 0.2), radius=4)
    c.text(c.w - 76, c.h - 41, ui(rng, k, ["发送"], ["Send"]), 13, accent, "chrome")
    return c, k["truth"]


def cx_county_mail(rng, scale, fonts):
    """The county postal branch's mail in a three-pane client: folders, the inbox's list (the asker's mail selected
    among colleagues'), and the reading pane with From (the asker), To (the designer, signed in) and Cc rows, the
    request with her signature under it, and a village committee's earlier mail to her quoted below."""
    k = content113(rng, *novel.item(rng, MAIL113), no_size=0.1)
    c = Canvas(1320, 820, scale, (255, 255, 255), fonts)
    fg, grey, rule = (30, 32, 36), (108, 112, 120), (222, 224, 228)
    accent = rng.choice([(0, 110, 70), (20, 90, 170), (180, 60, 40)])
    d = k["decoys"]
    me = d[0]
    c.rect(0, 0, c.w, 48, accent)
    c.text(20, 13, ui(rng, k, ["青岗县邮政分公司 邮件"], ["Greenhowe Post Mail"]), 16, (255, 255, 255), "chrome", bold=True)
    c.text_right(c.w - 56, 15, me, 13, (255, 255, 255), "meta")
    face(c, c.w - 46, 8, 32, me)
    fw = 170
    c.rect(0, 48, fw, c.h - 48, (245, 246, 248))
    for i, f in enumerate(ui(rng, k, [["收件箱  12", "已发送", "草稿", "网点通知", "已删除"]],
                             [["Inbox  12", "Sent", "Drafts", "Branch notices", "Deleted"]])):
        if not i:
            c.rect(0, 64, fw, 34, mix((255, 255, 255), accent, 0.15))
        c.text(22, 72 + i * 38, f, 13, fg, "chrome", bold=not i)
    lx, lw = fw, 340
    c.rect(lx + lw, 48, 1, c.h - 48, rule)
    subject = pick(rng, k, ["网点物料：{d}", "想请设计帮忙：{d}"], ["Branch print: {d}", "A {d} for the branch"]).format(d=k["deliverable"])
    rows = [(d[1], pick(rng, k, ["本周揽收日报", "邮车排班调整"], ["Weekly pickups report", "Van rota change"]),
             pick(rng, k, CHATTER113, EN_CHATTER113), ui(rng, k, ["16:40"], ["4:40 PM"])),
            (d[2], pick(rng, k, ["柜机巡检结果", "代收点协议续签"], ["Locker checks", "Parcel point agreement"]),
             pick(rng, k, ["附件是上周的巡检表", "请核对后回复"], ["Last week's check sheet attached", "Please check and reply"]),
             ui(rng, k, ["15:12"], ["3:12 PM"])),
            (d[4], pick(rng, k, ["邮政储蓄宣传月", "投递员培训通知"], ["Savings month", "Carrier training"]),
             pick(rng, k, ["各网点请于周五前报名", "时间地点见附件"], ["Sign up by Friday", "Details attached"]), ui(rng, k, ["昨天"], ["Yesterday"]))]
    extra = others113(rng, k, 3)
    rows += [(extra[0], pick(rng, k, ["车辆年检提醒", "六月工资条"], ["Van MOT reminder", "June payslips"]),
              pick(rng, k, ["请各网点核对车辆信息", "已发至个人邮箱"], ["Please check your branch's vans", "Sent to your own inbox"]),
              ui(rng, k, ["周二"], ["Tue"])),
             (extra[1], pick(rng, k, ["包裹破损理赔流程", "新版资费表"], ["Damaged parcel claims", "New postage rates"]),
              pick(rng, k, ["流程图见附件", "7月1日起执行"], ["Flowchart attached", "From 1 July"]), ui(rng, k, ["周一"], ["Mon"])),
             (extra[2], pick(rng, k, ["回复：柜机电费分摊", "端午值班表"], ["Re: locker electricity", "Holiday rota"]),
              pick(rng, k, ["按格口数分摊比较合理", "有调班的请提前说"], ["Split it by door count", "Swaps by Thursday please"]),
              ui(rng, k, ["6月1日"], ["1 Jun"]))]
    target = rng.randrange(0, 3)
    first = asked(rng, k, size=False, deadline=False)
    rows.insert(target, (k["asker"], subject, first, ui(rng, k, ["17:05"], ["5:05 PM"])))
    times = ui(rng, k, [["17:05", "16:40", "15:12", "昨天", "周二", "周一", "6月1日"]],
               [["5:05 PM", "4:40 PM", "3:12 PM", "Yesterday", "Tue", "Mon", "1 Jun"]])
    y = 60
    for i, (who, subj, prev, _) in enumerate(rows):
        when = times[i]
        if i == target:
            c.rect(lx, y - 10, lw, 84, mix((255, 255, 255), accent, 0.12))
            c.rect(lx, y - 10, 3, 84, accent)
        c.text(lx + 18, y, fit(c, who, 13, lw - 110), 13, fg, "sender" if i == target else "meta", bold=True)
        c.text_right(lx + lw - 14, y + 1, when, 11, grey, "time")
        c.text(lx + 18, y + 22, fit(c, subj, 13, lw - 36), 13, fg, "meta")
        c.text(lx + 18, y + 44, fit(c, prev, 12, lw - 36), 12, grey, "meta")
        c.rect(lx, y + 74, lw, 1, rule)
        y += 84
    x = lx + lw + 30
    w = c.w - x - 30
    c.text(x, 66, fit(c, subject, 19, w), 19, fg, "meta", bold=True)
    face(c, x, 104, 40, k["asker"])
    labels = ui(rng, k, [("发件人：", "收件人：", "抄送：")], [("From:", "To:", "Cc:")])
    lw2 = max(c.width(l, 12) for l in labels) + 8
    mail = "%s@%s" % (rng.choice(["shitang", "branch07", "counter"]), ui(rng, k, ["qinggang-post.cn"], ["greenhowe-post.co.uk"]))
    c.text(x + 52, 104, labels[0], 12, grey, "chrome")
    c.text(x + 52 + lw2, 103, k["asker"], 14, fg, "sender", bold=True)
    c.text(x + 58 + lw2 + c.width(k["asker"], 14, True), 104, fit(c, "<%s>" % mail, 12, 260), 12, grey, "meta")
    c.text(x + 52, 126, labels[1], 12, grey, "chrome")
    c.text(x + 52 + lw2, 126, me, 12, fg, "meta")
    c.text(x + 52, 146, labels[2], 12, grey, "chrome")
    c.text(x + 52 + lw2, 146, "%s; %s" % (d[1], d[3]), 12, fg, "meta")
    c.text_right(x + w, 104, ui(rng, k, ["6月5日 周四 %s"], ["Thu 5 Jun, %s"]) % ["17:05", "16:40", "15:12"][target], 12, grey, "time")
    c.rect(x, 174, w, 1, rule)
    y = 192
    c.text(x, y, pick(rng, k, ["{n}，你好：", "{n}："], ["Hi {n},", "Dear {n},"]).format(n=me), 14, fg, "meta")
    y += 30
    context = pick(rng, k, ["村委会那边来信说网点的公示信息太旧了，原信在下面。", "下面是村委会转来的意见，我们想尽快换掉。"],
                   ["The village committee wrote to say our notices are out of date; their mail is below.",
                    "The parish council passed on the complaint below and we'd like to fix it soon."])
    y = lines_at(c, x, y, context, 14, fg, "meta", w) + 6
    y = lines_at(c, x, y, asked(rng, k, joined=rng.random() < 0.6), 14, fg, "body", w, 1.6) + 12
    y = lines_at(c, x, y, pick(rng, k, ["谢谢！"], ["Thanks ever so much,"]), 14, fg, "meta", w) + 4
    c.text(x, y, k["asker"], 14, fg, "sender", bold=True)
    c.text(x, y + 22, pick(rng, k, ["石塘镇邮政支局 · 支局长", "下坝邮政所 · 营业组长"],
                           ["Branch manager · Stonyford Post Office", "Counter lead · Low Barrow Post Office"]), 12, grey, "meta")
    c.text(x, y + 40, ui(rng, k, ["电话 0736-6%d"], ["Tel 01768 %d"]) % rng.randrange(100000, 999999), 12, grey, "meta")
    y += 76
    c.text(x, y, ui(rng, k, ["-------- 原始邮件 --------"], ["-------- Original message --------"]), 12, grey, "meta")
    y += 22
    officer = d[5]
    omail = ui(rng, k, ["cunwei@shitang.gov.cn"], ["clerk@stonyford-pc.org.uk"])
    quoted = pick(rng, k, ["你好，村里不少老人反映，网点门口贴的营业时间和取件说明还是去年的，字也太小，看不清。能否更新一下？谢谢。"],
                  ["Hello, several older residents say the opening times and pickup notes on the post office door are "
                   "last year's and the print is too small to read. Could they be updated? Thank you."])
    for label, value in ui(rng, k, [[("发件人：", "{t} <{m}>"), ("发送时间：", "2025年6月3日 10:18"), ("收件人：", "{a}")]],
                           [[("From:", "{t} <{m}>"), ("Sent:", "Tuesday, 3 June 2025 10:18"), ("To:", "{a}")]]):
        c.text(x, y, label, 12, grey, "chrome", bold=True)
        c.text(x + c.width(label, 12, True) + 6, y, value.format(t=officer, m=omail, a=k["asker"]), 12, grey, "meta")
        y += 20
    y += 8
    top = y
    y = lines_at(c, x + 14, y, quoted, 13, grey, "meta", w - 20)
    c.rect(x, top - 2, 3, y - top, mix((255, 255, 255), accent, 0.4))
    c.text(x + 14, y + 4, officer, 13, grey, "meta")
    y = max(y + 44, c.h - 90)
    c.rect(x, y, w, 50, (250, 250, 251), radius=6, outline=rule)
    c.text(x + 16, y + 15, ui(rng, k, ["回复 / 转发"], ["Reply or forward"]), 13, grey, "chrome")
    return c, k["truth"]


def cx_locker_rollout(rng, scale, fonts):
    """A shared sheet of the new parcel lockers' rollout across the villages: site, task, size or quantity, due,
    raised-by, owner and status columns; one row is the asker's design request with its size and date in their
    cells, the rest are colleagues' errands; the selected cell's note by someone else open over the sheet; the
    sheet's owner and who is editing at the top."""
    k = content113(rng, *novel.item(rng, SHEET113), no_size=0.1, no_deadline=0.1)
    c = Canvas(1400, 520, scale, (255, 255, 255), fonts)
    accent = rng.choice([(16, 124, 65), (0, 110, 180), (190, 90, 20)])
    d = k["decoys"]
    sheet_top(c, rng, k, accent, ui(rng, k, ["青岗县 智能快递柜进村台账"], ["Greenhowe villages · locker rollout"]),
              ui(rng, k, ["文件   编辑   查看   插入   格式   数据   工具"], ["File   Edit   View   Insert   Format   Data   Tools"]),
              ui(rng, k, ["所有者：{o} · {n} 正在编辑"], ["Owner: {o} · {n} is editing"]).format(o=d[4], n=d[5]))
    heads = ui(rng, k, [["柜点", "事项", "尺寸/数量", "截止", "提出人", "负责人", "状态"]],
               [["Site", "Task", "Size / qty", "Due", "Raised by", "Owner", "Status"]])
    widths = [140, 400, 180, 190, 160, 150, 110]
    states = ui(rng, k, [["已完成", "进行中", "未开始"]], [["Done", "Under way", "Not started"]])
    errands = pick(rng, k, [[("石塘村驿站", "安装第二组柜机", "1组"), ("下坝村委", "开通光纤", "1条"), ("镇中心支局", "装三轮车充电桩", "3个"),
                             ("青岗村", "村邮员培训", "6人"), ("河口超市", "签代收协议", "1份")]],
                   [[("Stonyford shop", "Fit a second locker bank", "1 bank"), ("Low Barrow hall", "Get broadband in", "1 line"),
                     ("Town office", "Put in trike chargers", "3"), ("Greenhowe", "Train village carriers", "6 people"),
                     ("Rivermouth store", "Sign the pickup agreement", "1")]])
    dates = ui(rng, k, [["6/9", "6/11", "6/13", "6/16", "6/20"]], [["9 Jun", "11 Jun", "13 Jun", "16 Jun", "20 Jun"]])
    rows = [[e[0], e[1], e[2], dates[i], d[1 + i % 3], rng.choice([d[4], d[5], d[1 + (i + 1) % 3]]), rng.choice(states), "meta"]
            for i, e in enumerate(errands)]
    target = rng.randrange(1, 5)
    where = pick(rng, k, ["溪口村柜点", "镇政府门口", "老街邮政所"], ["Brookend site", "Town hall steps", "Old Street office"])
    rows.insert(target, [where, asked(rng, k, size=False, deadline=False), dash(k["size_text"]), dash(due(k)), k["asker"],
                         d[0] if rng.random() < 0.6 else ui(rng, k, ["待认领"], ["Unclaimed"]), ui(rng, k, ["待设计"], ["To design"]), "body"])
    chosen = rng.choice([n for n in range(len(rows)) if n != target])

    def note(cell, bottom):  # the selected cell's note, by someone who is not asking for anything
        _, y, _, h = cell
        sheet_note(c, min(SHEET_LEFT + sum(widths[:5]) + 40, c.w - 300), y + h - 6, d[2],
                   pick(rng, k, ["厂家说周二能发货", "房东同意了，下周可以动工"], ["Maker says it ships Tuesday", "Landlord agreed, work starts next week"]))

    sheet_grid(c, rng, k, accent, heads, rows, widths, states, chosen, (["进村台账", "柜机清单", "代收点"], ["Rollout", "Lockers", "Pickup points"]),
               note, filters=True)
    return c, k["truth"]


def cx_locker_console(rng, scale, fonts):
    """The parcel-locker network's admin console open on a material request: its number and status, label and value
    rows (the applicant is the asker; the handler, the approver and the site's landlord contact are others), the
    size and the date needed, the description and the record of changes; the console's notices stacked in the
    right column, one a fault reported by a courier, one an export by a colleague."""
    k = content113(rng, *novel.item(rng, CONSOLE113), no_size=0.1, no_deadline=0.1)
    c = Canvas(1300, 780, scale, (238, 241, 245), fonts)
    fg, grey, rule = (28, 32, 40), (108, 114, 126), (220, 224, 230)
    accent = rng.choice([(0, 140, 120), (220, 100, 20), (60, 90, 200)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 50, mix(accent, (0, 0, 0), 0.45))
    c.text(20, 14, ui(rng, k, ["邻里柜 · 网点运营后台"], ["Nearbox · network console"]), 16, (255, 255, 255), "chrome", bold=True)
    c.text_right(c.w - 20, 16, ui(rng, k, ["{n}（县级管理员）  退出"], ["{n} (county admin)  Sign out"]).format(n=d[1]), 12,
                 (226, 232, 236), "meta")
    c.rect(0, 50, 180, c.h - 50, (255, 255, 255))
    for i, m in enumerate(ui(rng, k, [["概览", "柜机管理", "格口监控", "物料申请", "快递员", "对账"]],
                             [["Overview", "Lockers", "Door monitor", "Material requests", "Couriers", "Statements"]])):
        if i == 3:
            c.rect(0, 62 + i * 42, 180, 40, mix((255, 255, 255), accent, 0.15))
            c.rect(0, 62 + i * 42, 4, 40, accent)
        c.text(24, 73 + i * 42, m, 13, fg, "chrome", bold=i == 3)
    px, pw = 200, 760
    c.text(px, 62, ui(rng, k, ["物料申请 / 详情"], ["Material requests / Detail"]), 12, grey, "chrome")
    c.rect(px, 86, pw, c.h - 104, (255, 255, 255), radius=6)
    no = "MR-%06d" % rng.randrange(100000, 999999)
    c.text(px + 24, 104, no, 19, fg, "meta", bold=True)
    xx = chip(c, px + 36 + c.width(no, 19, True), 107, ui(rng, k, ["待处理"], ["Open"]), 12, (255, 255, 255), accent, "chrome")
    chip(c, xx + 6, 107, ui(rng, k, ["类型：设计印制"], ["Type: design & print"]), 12, grey, (238, 240, 244), "chrome")
    c.text(px + 24, 140, fit(c, k["deliverable"], 15, pw - 48), 15, fg, "meta")
    c.rect(px + 24, 170, pw - 48, 1, rule)
    site = pick(rng, k, ["溪口村 · 便民超市柜点", "下坝村 · 村委会柜点"], ["Brookend · village shop site", "Low Barrow · village hall site"])
    left = [(ui(rng, k, ["申请人"], ["Applicant"]), k["asker"], "sender"),
            (ui(rng, k, ["所属网点"], ["Branch"]), pick(rng, k, ["石塘镇邮政支局", "老街邮政所"], ["Stonyford PO", "Old Street PO"]), "meta"),
            (ui(rng, k, ["柜点"], ["Site"]), site, "meta"),
            (ui(rng, k, ["场地联系人"], ["Site contact"]), d[2], "meta")]
    right = [(ui(rng, k, ["处理人"], ["Handler"]), d[0], "meta"),
             (ui(rng, k, ["审批人"], ["Approver"]), d[3], "meta"),
             (ui(rng, k, ["成品尺寸"], ["Size"]), dash(k["size_text"]), "body"),
             (ui(rng, k, ["需完成日期"], ["Needed by"]), dash(due(k)), "body")]
    half = (pw - 48) / 2
    lab = 110
    y = 188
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
    why = pick(rng, k, ["这个柜点新开一个月，来取件的多是老人，经常卡在输取件码这一步。", "柜子旁边原来那张说明被雨淋坏了。"],
               ["The site opened a month ago and most users are elderly; they get stuck typing the code.",
                "The old instructions next to the locker were ruined by rain."])
    y = lines_at(c, px + 24, y + 28, why + "\n" + asked(rng, k, size=False, deadline=False), 14, fg, "body", pw - 48, 1.6) + 12
    c.text(px + 24, y, ui(rng, k, ["附件：柜点照片.jpg（1.6MB）"], ["Attached: site.jpg (1.6 MB)"]), 12, accent, "meta")
    y += 36
    c.rect(px + 24, y, pw - 48, 1, rule)
    c.text(px + 24, y + 14, ui(rng, k, ["操作记录"], ["History"]), 14, grey, "chrome")
    y += 44
    log = [(d[3], ui(rng, k, ["审批通过"], ["approved the request"]), ui(rng, k, ["今天 11:05"], ["Today 11:05"])),
           (d[0], ui(rng, k, ["领取了申请"], ["picked up the request"]), ui(rng, k, ["今天 10:32"], ["Today 10:32"])),
           (k["asker"], ui(rng, k, ["提交了申请"], ["submitted the request"]), ui(rng, k, ["今天 09:20"], ["Today 09:20"]))]
    for who, what, when in log:
        if y > c.h - 60:
            break
        face(c, px + 24, y, 26, who)
        c.text(px + 60, y + 4, fit(c, "%s %s" % (who, what), 13, pw - 220), 13, fg, "meta")
        c.text_right(px + pw - 24, y + 5, when, 11, grey, "time")
        y += 40
    # the notices stacked in the corner
    nx = px + pw + 20
    nw = c.w - nx - 20
    y = 86
    courier = d[4]
    box = rng.choice(["QG-0231", "QG-0417", "QG-0552"])
    notes = [((220, 70, 50), ui(rng, k, ["柜机告警"], ["Locker alert"]), ui(rng, k, ["现在"], ["now"]),
              ui(rng, k, ["{b} 第12格口门锁异常"], ["{b} door 12 lock fault"]).format(b=box),
              ui(rng, k, ["上报人：快递员 {n}"], ["Reported by courier {n}"]).format(n=courier)),
             ((60, 130, 230), ui(rng, k, ["系统消息"], ["System"]), ui(rng, k, ["12分钟前"], ["12m ago"]),
              ui(rng, k, ["{n} 导出了本月对账单"], ["{n} exported this month's statement"]).format(n=d[5]),
              ui(rng, k, ["对账单_6月.xlsx"], ["statement_June.xlsx"])),
             ((90, 170, 90), ui(rng, k, ["滞留提醒"], ["Overdue"]), ui(rng, k, ["1小时前"], ["1h ago"]),
              ui(rng, k, ["{b} 有 7 件超 48 小时未取"], ["{b}: 7 parcels over 48 hours"]).format(b=box),
              ui(rng, k, ["已短信提醒收件人"], ["Recipients reminded by text"]))]
    for dot_colour, app, when, head, line in notes:
        c.rect(nx + 3, y + 4, nw, 104, (200, 204, 212), radius=10)
        c.rect(nx, y, nw, 104, (255, 255, 255), radius=10)
        c.rect(nx + 14, y + 14, 14, 14, dot_colour, radius=3)
        c.text(nx + 36, y + 13, app, 12, grey, "chrome")
        c.text_right(nx + nw - 14, y + 13, when, 11, grey, "time")
        c.text(nx + 14, y + 42, fit(c, head, 14, nw - 28), 14, fg, "meta", bold=True)
        c.text(nx + 14, y + 68, fit(c, line, 12, nw - 28), 12, grey, "meta")
        y += 118
    return c, k["truth"]


def cx_delivery_doc(rng, scale, fonts):
    """A rural delivery plan in an online document with its comment column: the asker's comment on the publicity
    heading asks for the design work and the designer replies under it; another colleague's comment on the schedule
    and a resolved one; the plan's table names the leads of each village; the doc's owner and a viewer at the top."""
    k = content113(rng, *novel.item(rng, DOC113))
    c = Canvas(1280, 840, scale, (244, 245, 247), fonts)
    fg, grey, rule = (32, 32, 36), (104, 106, 112), (224, 225, 228)
    accent = rng.choice([(26, 115, 232), (0, 130, 80), (170, 60, 60)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 56, (255, 255, 255))
    c.rect(18, 12, 28, 32, accent, radius=3)
    c.text(58, 9, ui(rng, k, ["2025年 农村寄递“进村入户”实施方案"], ["2025 rural delivery plan: every village"]), 16, fg, "chrome")
    c.text(58, 33, ui(rng, k, ["所有者：{n} · 今天 09:47 保存"], ["Owner: {n} · saved today 09:47"]).format(n=d[4]), 11, grey, "meta")
    share_bar(c, rng, k, accent, rule, grey, viewer=d[5])
    px, pw = 40, 780
    c.rect(px, 74, pw, 800, (255, 255, 255), outline=rule)
    x, w = px + 60, pw - 120
    c.text(x, 104, pick(rng, k, ["农村寄递“进村入户”实施方案"], ["Every village: rural delivery plan"]), 24, fg, "meta", bold=True)
    y = 154
    c.text(x, y, pick(rng, k, ["一、进度安排"], ["1. Timeline"]), 17, fg, "meta", bold=True)
    y += 34
    sched = y
    for line in pick(rng, k, [["6月上旬 完成12个村的柜机选址", "6月下旬 柜机安装与调试", "7月1日 全县村级寄递点统一开放"]],
                     [["Early June: sites chosen in 12 villages", "Late June: lockers fitted and tested",
                       "1 July: every village point opens"]]):
        c.circle(x + 4, y + 7, 6, fg)
        c.text(x + 18, y, line, 14, fg, "meta")
        y += 26
    y += 18
    c.text(x, y, pick(rng, k, ["二、分工"], ["2. Who does what"]), 17, fg, "meta", bold=True)
    y += 36
    heads = pick(rng, k, [["片区", "负责人"]], [["Area", "Lead"]])
    areas = pick(rng, k, [["石塘片（6个村）", "下坝片（4个村）", "青岗片（2个村）", "宣传与物料"]],
                 [["Stonyford (6 villages)", "Low Barrow (4 villages)", "Greenhowe (2 villages)", "Publicity and print"]])
    leads = [d[1], d[2], d[3], d[0]]
    ty = y
    for i, (a, b) in enumerate([heads] + list(zip(areas, ["@" + n for n in leads]))):
        c.rect(x, y, w, 32, mix((255, 255, 255), accent, 0.1) if not i else (255, 255, 255), outline=rule)
        c.rect(x + 300, y, 1, 32, rule)
        c.text(x + 12, y + 8, a, 13, fg, "meta", bold=not i)
        c.text(x + 312, y + 8, b, 13, accent if i else fg, "meta", bold=not i)
        y += 32
    y += 30
    heading = pick(rng, k, ["三、宣传与物料"], ["3. Publicity and print"])
    hy = y
    c.rect(x - 3, y - 3, c.width(heading, 17, True) + 6, 30, mix((255, 255, 255), (250, 200, 40), 0.45))
    c.text(x, y, heading, 17, fg, "meta", bold=True)
    y += 36
    y = lines_at(c, x, y, pick(rng, k, ["各村寄递点统一外观，柜机、门头和告示用同一套样式。设计组统一出稿，县分公司统一印制后随邮车下发。"],
                                   ["Every village point looks the same: lockers, signs and notices in one style. The studio "
                                    "does the artwork; the county office prints it and sends it out on the mail vans."]),
                 14, fg, "meta", w, 1.7)
    y += 20
    c.text(x, y, pick(rng, k, ["四、服务标准"], ["4. Service standards"]), 17, fg, "meta", bold=True)
    y += 36
    lines_at(c, x, y, pick(rng, k, ["包裹到站后当天短信通知，超过三天未取由村邮员送上门。"],
                           ["Recipients get a text the day a parcel arrives; after three days the village carrier takes it round."]),
             14, fg, "meta", w, 1.7)
    comments = [(d[2], pick(rng, k, ["安装能不能提前一周？", "下坝片的选址还差一个"], ["Could fitting start a week earlier?",
                                                                   "Low Barrow is still one site short"]), sched, "meta", []),
                (d[3], pick(rng, k, ["青岗的两个村已确认", "负责人已更新"], ["Both Greenhowe sites confirmed", "Leads updated"]), ty, "resolved", []),
                (k["asker"], asked(rng, k, joined=rng.random() < 0.6), hy, "body", [(d[0], pick(rng, k, ACKS113, EN_ACKS113))])]
    comment_cards(c, rng, k, comments, (px + pw + 24, c.w - px - pw - 44), (fg, grey, accent, rule), face, when113)
    return c, k["truth"]


def cx_counter_note(rng, scale, fonts):
    """A handwritten note on a lined pad left at a post office counter and photographed: addressed to the county
    office's designer, the request in the writer's hand, the branch and her name signed under it with the date; a
    printed counter receipt with the clerk's name beside it and a colleague's sticky note over the pad's corner."""
    k = content113(rng, *novel.item(rng, NOTE113))
    c = Canvas(980, 860, scale, (122, 104, 86), fonts)
    d = k["decoys"]
    ink = rng.choice([(28, 48, 140), (30, 30, 36), (20, 90, 60)])
    px, py, pw, ph = 50, 40, 600, 780
    c.rect(px + 6, py + 8, pw, ph, (90, 76, 62))
    c.rect(px, py, pw, ph, (252, 251, 240))
    c.rect(px, py, pw, 50, (200, 40, 40))
    c.text(px + 20, py + 14, ui(rng, k, ["青岗邮政 · 便笺"], ["GREENHOWE POST · MEMO"]), 15, (255, 255, 255), "chrome", bold=True)
    for ly in range(int(py + 104), int(py + ph - 20), 40):
        c.rect(px + 20, ly, pw - 40, 1, (180, 200, 220))
    c.rect(px + 60, py + 50, 1, ph - 50, (230, 160, 160))
    x = px + 76
    w = pw - 110
    lines = [(ui(rng, k, ["{n}：", "{n}老师："], ["Dear {n},", "{n},"]).format(n=d[0]), "meta")]
    context = pick(rng, k, ["营业厅最近来办事的人多，大家总问同样的问题。", "上回县里检查说我们的告示不规范。"],
                   ["We've had a queue at the counter all week and everyone asks the same thing.",
                    "At the last county check they said our notices were not up to standard."])
    for part in [context, asked(rng, k, joined=True)]:
        for line in in_pen(c, HAND113, wrap, part, 20, w):
            lines.append((line, "body" if part != context else "meta"))
    lines.append((pick(rng, k, ["谢谢！"], ["Many thanks"]), "meta"))
    y = py + 70
    for text, role in lines:
        pen_text(c, HAND113, x, y, text, 20, ink, role)
        y += 40
    y += 10
    branch = pick(rng, k, ["石塘镇邮政支局", "下坝邮政所"], ["Stonyford Post Office", "Low Barrow Post Office"])
    right = px + pw - 40
    bw = in_pen(c, HAND113, lambda c: c.width(branch, 18))
    pen_text(c, HAND113, right - bw, y, branch, 18, ink, "meta")
    y += 40
    nw = in_pen(c, HAND113, lambda c: c.width(k["asker"], 22))
    pen_text(c, HAND113, right - nw, y, k["asker"], 22, ink, "sender")
    y += 40
    date = ui(rng, k, ["6月4日"], ["4 June"])
    dw = in_pen(c, HAND113, lambda c: c.width(date, 18))
    pen_text(c, HAND113, right - dw, y, date, 18, ink, "time")
    # a printed counter receipt beside the pad
    rx, ry, rw = px + pw + 40, 120, 240
    c.rect(rx + 3, ry + 4, rw, 340, (90, 76, 62))
    c.rect(rx, ry, rw, 340, (246, 246, 242))
    yy = ry + 18
    for text, size, bold in [(ui(rng, k, ["邮政营业回执"], ["COUNTER RECEIPT"]), 15, True),
                             (branch, 11, False),
                             (ui(rng, k, ["业务：国内包裹"], ["Parcel, inland"]), 12, False),
                             (ui(rng, k, ["重量：2.4kg"], ["Weight: 2.4 kg"]), 12, False),
                             (ui(rng, k, ["资费：18.00元"], ["Postage: £6.85"]), 12, False),
                             (ui(rng, k, ["营业员：{n}"], ["Clerk: {n}"]).format(n=d[1]), 12, False),
                             (ui(rng, k, ["2025-06-04 10:26"], ["04/06/2025 10:26"]), 11, False)]:
        c.text(rx + 16, yy, fit(c, text, size, rw - 32), size, (60, 60, 64), "meta" if not bold else "chrome", bold=bold)
        yy += size + 18
    for i in range(28):
        c.rect(rx + 20 + i * 7, yy + 10, 2 + (i * 7) % 4, 50, (40, 40, 40))
    # a sticky note over the pad's corner
    sx, sy = px + pw - 150, py + ph - 190
    c.rect(sx + 4, sy + 4, 230, 130, (150, 130, 60))
    c.rect(sx, sy, 230, 130, (254, 234, 120))
    note = pick(rng, k, ["{n}：\n明早邮车八点到", "{n}：\n备用钥匙在抽屉"], ["{n}:\nvan due at 8 tomorrow", "{n}:\nspare key in the drawer"])
    yy = sy + 18
    for line in note.format(n=d[2]).split("\n"):
        for part in in_pen(c, HAND113, wrap, line, 17, 200):
            pen_text(c, HAND113, sx + 16, yy, part, 17, (40, 40, 40), "meta")
            yy += 28
    photographed(c, rng)
    return c, k["truth"]


def cx_postal_forum(rng, scale, fonts):
    """The county's postal staff forum on a thread page: breadcrumbs and the board's moderator, the thread's title
    and its starter ("Posted by" the asker) with the request, a reply @-mentioning a colleague, the designer's
    reply; the hot threads by others in a side column; the signed-in user at the top."""
    k = content113(rng, *novel.item(rng, FORUM113))
    c = Canvas(1240, 740, scale, (236, 238, 241), fonts)
    fg, grey, rule = (34, 36, 42), (110, 114, 124), (214, 217, 222)
    accent = rng.choice([(0, 110, 70), (40, 80, 150), (160, 60, 30)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 60, accent)
    c.text(28, 17, ui(rng, k, ["青岗邮政 员工之家"], ["Greenhowe Post staff room"]), 19, (255, 255, 255), "chrome", bold=True)
    c.text_right(c.w - 28, 22, ui(rng, k, ["{n}  |  私信  |  退出"], ["{n}  |  Messages  |  Log out"]).format(n=d[5]), 12,
                 (236, 240, 240), "meta")
    c.text(28, 76, ui(rng, k, ["首页 › 网点交流 › 宣传与设计"], ["Home › Branches › Publicity & design"]), 12, accent, "chrome")
    mx, mw = 20, 860
    sx, sw = mx + mw + 20, c.w - mx - mw - 40
    c.rect(mx, 100, mw, 90, (255, 255, 255), outline=rule)
    title = pick(rng, k, ["【需求】" + k["deliverable"], "【求助】" + k["deliverable"]], ["[Request] " + k["deliverable"]])
    c.text(mx + 20, 114, fit(c, title, 19, mw - 40), 19, fg, "meta", bold=True)
    face(c, mx + 20, 150, 26, k["asker"])
    byline = ui(rng, k, ["{n} 发表于 2025-06-05 08:42"], ["Posted by {n} · 5 Jun 2025, 08:42"]).format(n=k["asker"])
    i = byline.find(k["asker"])
    c.text(mx + 54, 154, byline[:i], 12, grey, "meta")
    bx = mx + 54 + c.width(byline[:i], 12)
    c.text(bx, 154, k["asker"], 12, accent, "sender", bold=True)
    c.text(bx + c.width(k["asker"], 12, True), 154, byline[i + len(k["asker"]):], 12, grey, "time")
    c.text_right(mx + mw - 20, 154, ui(rng, k, ["浏览 %d · 回复 2"], ["%d views · 2 replies"]) % rng.randrange(60, 500), 12, grey, "meta")
    y = 202
    context = pick(rng, k, ["今年全县揽投量涨了不少，想在各网点和线上都宣传一下。", "县局说这次要统一样式，各网点别自己做了。"],
                   ["Parcels are well up across the county this year and we'd like to show it off at every branch.",
                    "The county office wants one design for all branches this time."])
    body = wrap(c, context, 15, mw - 40) + [None] + wrap(c, asked(rng, k, joined=rng.random() < 0.5), 15, mw - 40)
    h = 40 + len(body) * 26 + 50
    c.rect(mx, y, mw, h, (255, 255, 255), outline=rule)
    yy = y + 22
    role = "meta"
    for line in body:
        if line is None:
            role = "body"
            yy += 8
            continue
        c.text(mx + 20, yy, line, 15, fg, role)
        yy += 26
    c.text(mx + 20, y + h - 34, ui(rng, k, ["赞 %d   收藏   举报"], ["Like %d   Save   Report"]) % rng.randrange(1, 30), 12, grey, "chrome")
    y += h + 14
    c.text(mx + 4, y, ui(rng, k, ["全部回复"], ["Replies"]), 14, fg, "chrome", bold=True)
    y += 30
    replies = [(d[1], "@%s %s" % (d[2], pick(rng, k, ["你们网点上季度的数据发我一下", "照片用去年表彰会那组"],
                                                    ["send me your branch's last quarter figures", "use the photos from last year's awards"])),
                ui(rng, k, ["2楼 · 09:10"], ["#2 · 09:10"])),
               (d[0], pick(rng, k, ACKS113, EN_ACKS113), ui(rng, k, ["3楼 · 09:35"], ["#3 · 09:35"]))]
    for who, text, floor in replies:
        lines = wrap(c, text, 14, mw - 90)
        rh = 50 + len(lines) * 22
        if y + rh > c.h - 20:
            break
        c.rect(mx, y, mw, rh, (255, 255, 255), outline=rule)
        face(c, mx + 16, y + 14, 30, who)
        c.text(mx + 58, y + 12, who, 13, fg, "meta", bold=True)
        c.text_right(mx + mw - 16, y + 13, floor, 11, grey, "time")
        for j, line in enumerate(lines):
            c.text(mx + 58, y + 36 + j * 22, line, 14, fg, "meta")
        y += rh + 10
    if y + 80 < c.h - 10:
        c.rect(mx, y + 6, mw, 70, (255, 255, 255), outline=rule)
        c.text(mx + 16, y + 18, ui(rng, k, ["说点什么…"], ["Write a reply…"]), 13, grey, "chrome")
        c.rect(mx + mw - 100, y + 38, 84, 28, accent, radius=4)
        c.text(mx + mw - 80, y + 43, ui(rng, k, ["回复"], ["Reply"]), 13, (255, 255, 255), "chrome")
    # the side column
    c.rect(sx, 100, sw, 300, (255, 255, 255), outline=rule)
    c.text(sx + 16, 114, ui(rng, k, ["本版热帖"], ["Hot in this board"]), 14, fg, "chrome", bold=True)
    hot = pick(rng, k, [["村邮员补贴什么时候发？", "三轮车冬天电池不耐用", "柜机格口卡门怎么办", "新面单打印机设置"]],
                [["When is the carriers' allowance paid?", "Trike batteries in the cold", "Locker door jams", "Setting up the label printer"]])
    authors = [d[3], d[4]] + others113(rng, k, 2)
    yy = 148
    for t, a in zip(hot, authors):
        c.text(sx + 16, yy, fit(c, t, 13, sw - 32), 13, fg, "meta")
        c.text(sx + 16, yy + 20, fit(c, a, 11, sw - 32), 11, grey, "meta")
        yy += 58
    c.rect(sx, 414, sw, 90, (255, 255, 255), outline=rule)
    c.text(sx + 16, 428, ui(rng, k, ["版主"], ["Moderator"]), 14, fg, "chrome", bold=True)
    c.text(sx + 16, 456, fit(c, d[4], 13, sw - 32), 13, fg, "meta")
    return c, k["truth"]


LOOKS113 = {name[3:]: f for name, f in globals().items() if name.startswith("cx_")}


if __name__ == "__main__":
    novel.main_of(LOOKS113, "novel113.")
