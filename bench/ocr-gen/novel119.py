#!/usr/bin/python3 -B
"""A hundred-and-nineteenth group of screens, all from golf courses and driving
ranges (the range's desk crew in a group chat on a phone with the asker's voice
message turned into text, a golf society's booking forwarded in a mail client,
the course's works system open on an order with its label and value rows, a
desktop calendar with a competition meeting's invite open over the week, the
staff app's noticeboard on a phone with a post and its comments, the pro shop's
till with the staff group's banners dropped over its keys, a "while you were out"
message slip filled in by hand and photographed on the desk, the course guide's
draft in an online document with its comment column), with names,
deliverables, asks, sizes, deadlines, labels and chatter of their own.

For evaluation only: these looks and this vocabulary are never trained or
tuned on, so the score on them is a check of how far the engine reads screens
it was not fitted to. Keep this file out of every training command; score
the set once.

  /usr/bin/python3 -B novel119.py --out DIR [--seed novel119] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel119.<look>", held out), so score.py reads the set
unchanged.
"""

import gen
import novel
from draw import Canvas
from novel import asked, chip, dash, due, face, lines_at, mix, pick, wrap
from novel5 import comment_cards, fit, share_bar, ui
from novel16 import chat_end, chat_feed, face_rows, in_pen, named, pen_text, photographed
from novel103 import cover
from novel27 import voice

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

COMMON119 = "代平承朴恽年国秋纳买"
RARE119 = "忻宛"
GIVEN119 = ["青坪", "望远", "一鹤", "柏青", "沙洲", "翠岭", "坡远", "岭松", "长坪", "远岚", "林樾", "白鸥", "澄坪"]
EN_FIRST119 = ["Struan", "Innes", "Ishbel", "Lorne", "Bethia", "Effie", "Jessamine", "Marsaili", "Ranald", "Sorley"]
EN_LAST119 = ["Pitcairn", "Dunnachie", "Cargill", "Scrymgeour", "Balnaves", "Inverarity", "Kilgour", "Moncreiff", "Sturrock",
              "Lyall", "Duthie", "Leitch", "Craigie"]
PINYIN119 = ["Piao Qingping", "Ping Yihe", "Nian Wangyuan", "Guo Changping", "Yun Lingsong", "Dai Yuanlan"]

ASKS119 = ["会所这边想请设计出一个{d}", "{d}能否请设计部排一下", "球场想要一份新的{d}，辛苦", "有劳美工同事做个{d}"]
EN_ASKS119 = ["Could design run us up a {d}?", "We could use a {d}", "Has the design side room for a {d}?",
              "The course badly wants a {d}"]
# signs out on the course are measured large, tags and cards small, booklets as pages, the app and screens in pixels
LARGE119 = ([("宽2.2米 高0.8米", "2.2m×0.8m"), ("75×50厘米", "75cm×50cm"), ("1500×500mm", "1500mm×500mm"), ("A2 横排", "A2")],
            [("2.2 m wide and 0.8 m high", "2.2m×0.8m"), ("75 x 50 cm", "75cm×50cm"), ("1500 x 500 mm", "1500mm×500mm"),
             ("A2, long side across", "A2")])
SMALL119 = ([("64×102毫米", "64mm×102mm"), ("A7 哑膜卡", "A7"), ("8.5×13cm", "8.5cm×13cm"), ("62×94毫米", "62mm×94mm")],
            [("64 x 102 mm", "64mm×102mm"), ("A7 on matt card", "A7"), ("8.5 by 13 cm", "8.5cm×13cm")])
PAGE119 = ([("A5 对折四页", "A5"), ("105×160毫米", "105mm×160mm"), ("B5 三折页", "B5")],
           [("A5, folded to four pages", "A5"), ("105 x 160 mm", "105mm×160mm"), ("B5, folded into three", "B5")])
CERT119 = ([("A4 横版 加厚卡纸", "A4"), ("300×212毫米", "300mm×212mm")], [("A4 landscape on heavy card", "A4"), ("300 x 212 mm", "300mm×212mm")])
SCREEN119 = ([("1000*1500 竖图", "1000×1500"), ("1536*2048", "1536×2048"), ("1280*960 横图", "1280×960")],
             [("1000 x 1500 pixels, tall", "1000×1500"), ("1536 by 2048 px", "1536×2048"), ("1280 x 960, landscape", "1280×960")])
# what each look's asker is most likely to want, each with the sizes it is measured in
CHAT119 = [(("打位编号牌", "打位编号"), ("set of range bay marker signs", "bay marker"), [SMALL119, LARGE119]),
           (("球筐价目表", "球筐价目"), ("range ball price board", "range ball price"), [LARGE119]),
           (("夜场灯光练习海报", "夜场灯光"), ("floodlit evening sessions poster", "floodlit evening"), [SCREEN119, LARGE119])]
MAIL119 = [(("团体赛迎宾指示牌", "迎宾指示牌"), ("society day welcome stand", "welcome stand"), [LARGE119]),
           (("团体赛专属记分卡", "专属记分卡"), ("society day scorecard insert", "scorecard insert"), [SMALL119, PAGE119]),
           (("团体赛成绩榜", "成绩榜"), ("scores-on-the-doors board for the society", "scores-on-the-doors"), [LARGE119])]
TICKET119 = [(("第七洞绕行指示牌", "绕行指示"), ("seventh hole detour sign", "detour sign"), [LARGE119]),
             (("果岭养护封闭告示", "果岭养护"), ("green under repair notice", "under repair"), [LARGE119, SMALL119]),
             (("球车道限行牌", "球车道限行"), ("buggy path restriction sign", "buggy path"), [LARGE119])]
INVITE119 = [(("会长杯分组表", "会长杯分组"), ("president's cup starting sheet", "starting sheet"), [PAGE119, LARGE119]),
             (("比洞赛对阵图", "比洞赛对阵"), ("matchplay bracket board", "matchplay bracket"), [LARGE119, SCREEN119]),
             (("发球台赞助商牌", "发球台赞助"), ("set of tee box sponsor boards", "tee box sponsor"), [LARGE119, SMALL119])]
FEED119 = [(("女子部秋季比杆赛海报", "秋季比杆赛"), ("ladies' autumn stableford poster", "autumn stableford"), [SCREEN119, LARGE119]),
           (("新会员迎新酒会请柬", "迎新酒会"), ("newcomers' reception invitation", "newcomers' reception"), [SMALL119, SCREEN119]),
           (("一杆进洞纪念证书", "一杆进洞"), ("hole-in-one certificate", "hole-in-one"), [CERT119])]
TILL119 = [(("新款球杆试打日海报", "试打日"), ("club demo day poster", "demo day"), [LARGE119, SCREEN119]),
           (("球包挂牌", "球包挂牌"), ("set of golf bag tags", "bag tags"), [SMALL119]),
           (("球杆定制服务台卡", "球杆定制"), ("custom-fit service counter card", "custom-fit"), [SMALL119])]
SLIP119 = [(("慈善高尔夫日海报", "慈善高尔夫日"), ("charity golf day poster", "charity golf day"), [LARGE119, SCREEN119]),
           (("赞助洞标牌", "赞助洞"), ("hole sponsor board", "hole sponsor"), [LARGE119]),
           (("记分卡背面广告", "记分卡背面"), ("scorecard back-page advert", "back-page advert"), [SMALL119])]
DOC119 = [(("球场码数本", "码数本"), ("yardage book", "yardage book"), [PAGE119]),
          (("本地规则卡", "本地规则卡"), ("local rules card", "local rules"), [SMALL119]),
          (("逐洞球道图", "逐洞球道"), ("hole-by-hole flyover map", "flyover map"), [PAGE119, LARGE119])]

SIZE_FORMS119 = ["量出来是{s}", "{s}大小的版", "版子排{s}"]
EN_SIZE_FORMS119 = ["{s} when it's finished", "{s} once it's out", "{s}, as it comes"]
DEADLINES119 = [("周六月例赛开球前", "周六月例赛开球"), ("4月18日中午前", "4月18日中午"), ("会长杯报名截止前", "会长杯报名截止"),
                ("五一球季开幕前", "五一球季开幕"), ("下周四球场委员会前", "下周四球场委员会"), ("球道打孔施工前", "球道打孔施工")]
EN_DEADLINES119 = [("before Saturday's monthly medal", "Saturday's monthly medal"), ("by 11am on the 17th", "11am on the 17th"),
                   ("ahead of the captain's drive-in", "captain's drive-in"),
                   ("before the greens are hollow-tined", "greens are hollow-tined"),
                   ("by Thursday's green committee", "Thursday's green committee")]
DEADLINE_FORMS119 = ["{t}要交到球会", "{t}得弄好", "{t}麻烦发稿给我"]
EN_DEADLINE_FORMS119 = ["it wants to be out {t}", "{t} would be a help", "{t}, if it'll stretch"]
CHATTER119 = ["三号打位的出球机又卡了", "捡球车电瓶没电了", "今天风大，二层打位先关", "果岭早上刚剪过，球车别开上去", "练习果岭少了一根旗杆"]
EN_CHATTER119 = ["Ball machine on bay 3 has jammed again", "The ball collector's battery is flat", "Top tier's shut, too windy",
                 "Greens were cut this morning, buggies off them"]
ACKS119 = ["好的，先拍张现场给我", "收到，后天给你初稿", "行，颜色按球会的绿来", "可以，字体跟记分卡一致"]
EN_ACKS119 = ["Grand, send me a photo of the spot", "First draft by Wednesday", "Sure, I'll keep it in club green",
              "Will match the scorecard's type"]


person119 = novel.person_of(EN_FIRST119, EN_LAST119, PINYIN119, ["Piao", "Ping", "Nian"], RARE119, COMMON119, GIVEN119,
                            rare_share=0.02)


WORDS119 = dict(person=person119, asks=(ASKS119, EN_ASKS119), deadlines=(DEADLINES119, EN_DEADLINES119),
                size_forms=(SIZE_FORMS119, EN_SIZE_FORMS119), deadline_forms=(DEADLINE_FORMS119, EN_DEADLINE_FORMS119),
                mend=novel.as_written)


content119 = novel.content_of(WORDS119, EN_FIRST119, EN_LAST119)


def when119(rng, k):
    return ui(rng, k, ["刚刚", "11分钟前", "16:52", "昨天 19:37"], ["just now", "11 min ago", "4:52 PM", "Yesterday 7:37 PM"])


def others119(rng, k, n):
    """n more people of the screen (members, visitors, greenstaff) who are neither the asker nor a decoy."""
    return novel.others(rng, k, n, person119)


HAND119 = ("/usr/share/fonts/opentype/noto/NotoSerifCJK-SemiBold.ttc", 2, "/usr/share/fonts/opentype/noto/NotoSerifCJK-SemiBold.ttc", 2)
CLUB119 = (["松岭高尔夫俱乐部", "白鹭湾球会"], ["Glenmorrow Golf Club", "Larkhill Links"])
RANGE119 = (["青峦练习场", "白鹭湾练习场"], ["Fairhaven Range", "Larkhill driving range"])


# ---------------------------------------------------------------- looks

def cx_range_chat(rng, scale, fonts):
    """The driving range's desk crew in a group chat on a phone: a system line of someone added, a colleague
    @-mentioning another, chatter, the asker (her name over her bubbles) out on the bays, sending a photo of the spot
    and the request as a voice message turned into text; a colleague answers quoting her; the phone's owner writes
    on the right, unnamed. The oldest messages scroll away when the request would not fit."""
    k = content119(rng, *novel.item(rng, CHAT119))
    _, th = gen.theme(rng)
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey = th["text"], th["grey"]
    d = k["decoys"]
    gen.status_bar(c, th, rng)
    title = ui(rng, k, ["{r}·前台(%d)"], ["{r} desk (%d)"]).format(r=pick(rng, k, *RANGE119)) % rng.randrange(8, 30)
    gen.title_bar(c, th, rng, 28, title, "chrome")
    request = asked(rng, k, joined=True)
    said = pick(rng, k, ["那个，", "喂，"], ["Right, so ", "Hiya, "]) + (request[0].lower() + request[1:] if k["english"] else request)
    items = [("system", ui(rng, k, ["{a} 邀请 {b} 加入了群聊"], ["{a} added {b}"]).format(a=d[4], b=d[5]), "meta"),
             (d[1], pick(rng, k, ["@{m} 明早你开门，记得把球筐码好", "@{m} 球票机的纸换一下"],
                         ["@{m} you're opening tomorrow, stack the baskets", "@{m} the token machine needs paper"]).format(m=d[2]), "meta"),
             (d[2], pick(rng, k, CHATTER119, EN_CHATTER119), "meta"),
             ("time", when119(rng, k), "time"),
             (k["asker"], pick(rng, k, ["我在打位这边，打字不方便", "刚跟客人聊完，他们都说看不清"],
                                ["Out on the bays, easier to say it", "Just had customers asking about it again"]), "meta")]
    if rng.random() < 0.6:
        items.append((k["asker"], "photo", "meta"))
    items.append((k["asker"], "voice", "body"))
    items.append((d[3], ui(rng, k, ["「{n}：[语音]」\n"], ["\"{n}: [Voice message]\"\n"]).format(n=k["asker"])
                  + pick(rng, k, ["对，早上也有客人问", "旧的那块我先用胶带补了"], ["Yep, two golfers asked me at breakfast",
                                                                 "I've taped up the old one for now"]), "quote"))
    items.append(("me", pick(rng, k, ACKS119, EN_ACKS119), "meta"))
    secs = rng.randrange(14, 40)

    def photo(c, name, text, role, y):  # the bays under their nets
        c.rect(56, y, 170, 112, (120, 170, 210), radius=6)
        c.rect(56, y + 62, 170, 50, (70, 140, 70), radius=6)
        for i in range(5):
            c.rect(62 + i * 33, y + 40, 26, 30, (236, 236, 230))
        c.rect(80, y + 14, 96, 16, (250, 250, 250))
        return y + 124

    def voice_note(c, name, text, role, y):
        return voice(c, th, rng, k, 56, y, secs, said, "body") + 12

    def feed(c, items, y):
        return chat_feed(c, items, y, th, d[0], k["asker"], special={"photo": photo, "voice": voice_note}, gap=30, system=True)

    chat_end(c, rng, k, th, feed, items, bar=False)
    c.rect(0, c.h - 52, c.w, 52, th["bar"])
    c.circle(12, c.h - 42, 28, mix(th["bar"], fg, 0.15))
    c.rect(48, c.h - 44, c.w - 130, 36, th["panel"], radius=6)
    c.text_right(c.w - 16, c.h - 36, ui(rng, k, ["发送"], ["Send"]), 14, grey, "chrome")
    return c, k["truth"]


def cx_society_mail(rng, scale, fonts):
    """A golf society's booking forwarded in a mail client: the list of the club office's mail (greenkeeping's
    course report, the buggy service, a visitor's query round it) and the reading pane with From (the asker), To
    (the designer, signed in) and Cc rows, the asker's few lines with the request above the forwarded message, whose
    own header names the society's organiser, who signs it too."""
    k = content119(rng, *novel.item(rng, MAIL119), no_size=0.1)
    c = Canvas(1280, 800, scale, (255, 255, 255), fonts)
    fg, grey, rule = (28, 30, 36), (108, 112, 120), (226, 228, 232)
    accent = rng.choice([(20, 100, 60), (30, 80, 160), (120, 60, 30)])
    d = k["decoys"]
    me = d[0]
    organiser = d[3]
    club = pick(rng, k, *CLUB119)
    society = pick(rng, k, ["晨星高尔夫协会", "老校友高球会"], ["Thistle Vale Golfing Society", "Old Carriers Golf Society"])
    c.rect(0, 0, c.w, 50, (246, 247, 249))
    c.rect(0, 50, c.w, 1, rule)
    c.circle(18, 13, 24, accent)
    c.text(52, 14, ui(rng, k, ["邮件"], ["Mail"]), 16, fg, "chrome", bold=True)
    c.rect(330, 10, 440, 30, (255, 255, 255), radius=15, outline=rule)
    c.text(350, 16, ui(rng, k, ["搜索邮件和联系人"], ["Search mail and people"]), 12, grey, "chrome")
    face(c, c.w - 44, 9, 32, me)
    c.text_right(c.w - 54, 16, me, 13, fg, "meta")
    # the message list
    lw = 380
    c.rect(lw, 51, 1, c.h - 51, rule)
    c.text(20, 64, ui(rng, k, ["收件箱"], ["Inbox"]), 15, fg, "chrome", bold=True)
    c.text_right(lw - 18, 66, ui(rng, k, ["按日期"], ["By date"]), 12, grey, "chrome")
    fwd = ui(rng, k, ["转发："], ["Fwd: "])
    subject = fwd + pick(rng, k, ["{s} 5月团体赛确认"], ["{s} - May society day confirmed"]).format(s=society)
    rows = [(d[4], pick(rng, k, ["今日球场报告：果岭速度9.5", "第12洞沙坑修整完成"], ["Course report: greens running at 9.5",
                                                                          "12th bunkers re-edged"]), False),
            (k["asker"], subject, True),
            (d[5], pick(rng, k, ["球车周五保养，上午停用", "四月排班表"], ["Buggy fleet service Friday morning", "April rota"]), False),
            (others119(rng, k, 1)[0], pick(rng, k, ["访客开球时间咨询", "能否带两位朋友打球"], ["Visitor tee time query",
                                                                                 "Bringing two guests Sunday"]), False),
            (d[2], pick(rng, k, ["会所周末菜单更新", "练习场夜场延长至十点"], ["Clubhouse weekend menu", "Range open till 10 from May"]),
             False)]
    stamps = ui(rng, k, [["10:41", "09:58", "昨天", "周二", "4月8日"]], [["10:41", "09:58", "Yesterday", "Tue", "8 Apr"]])
    y = 100
    for i, (who, subj, sel) in enumerate(rows):
        if sel:
            c.rect(0, y - 10, lw, 80, mix((255, 255, 255), accent, 0.12))
            c.rect(0, y - 10, 4, 80, accent)
        face(c, 18, y, 30, who)
        c.text(58, y - 2, fit(c, who, 13, lw - 140), 13, fg, "meta", bold=sel)
        c.text_right(lw - 16, y - 1, stamps[i], 11, grey, "time")
        c.text(58, y + 18, fit(c, subj, 12, lw - 76), 12, fg, "meta")
        c.text(58, y + 38, fit(c, pick(rng, k, ["各位好，详见下文……", "附件请查收……"], ["Hi all, details below…", "Attached, see…"]), 12,
                               lw - 76), 12, grey, "meta")
        c.rect(0, y + 70, lw, 1, rule)
        y += 80
    # the reading pane
    x = lw + 36
    w = c.w - x - 36
    c.text(x, 68, fit(c, subject, 19, w), 19, fg, "meta", bold=True)
    face(c, x, 108, 40, k["asker"])
    labels = ui(rng, k, [("发件人：", "收件人：", "抄送：")], [("From:", "To:", "Cc:")])
    lw2 = max(c.width(l, 12) for l in labels) + 8
    domain = {"松岭高尔夫俱乐部": "songling-golf.cn", "白鹭湾球会": "bailuwan-golf.cn", "Glenmorrow Golf Club": "glenmorrowgolf.co.uk",
              "Larkhill Links": "larkhilllinks.co.uk"}[club]
    mail = "%s@%s" % (rng.choice(["office", "bookings", "events"]), domain)
    c.text(x + 52, 106, labels[0], 12, grey, "chrome")
    c.text(x + 52 + lw2, 105, k["asker"], 14, fg, "sender", bold=True)
    c.text(x + 58 + lw2 + c.width(k["asker"], 14, True), 106, "<%s>" % mail, 12, grey, "meta")
    c.text(x + 52, 128, labels[1], 12, grey, "chrome")
    c.text(x + 52 + lw2, 128, me, 12, fg, "meta")
    c.text(x + 52, 148, labels[2], 12, grey, "chrome")
    c.text(x + 52 + lw2, 148, d[1], 12, fg, "meta")
    c.text_right(x + w, 88, ui(rng, k, ["4月9日 周三 {t}"], ["Wed 9 Apr, {t}"]).format(t=stamps[1]), 12, grey, "time")
    c.rect(x, 176, w, 1, rule)
    y = 194
    y = lines_at(c, x, y, pick(rng, k, ["{n}，{s}的确认在下面，他们5月来打团体赛。"],
                                  ["{n}, {s} have confirmed for May, their mail is below."]).format(n=me, s=society), 14, fg, "meta", w)
    y = lines_at(c, x, y + 4, asked(rng, k, joined=rng.random() < 0.6), 14, fg, "body", w, 1.6) + 8
    y = lines_at(c, x, y, pick(rng, k, ["谢谢"], ["Thanks"]), 14, fg, "meta", w) + 2
    c.text(x, y, ui(rng, k, ["发自我的手机"], ["Sent from my phone"]), 12, grey, "meta")
    y += 40
    c.text(x, y, ui(rng, k, ["---------- 转发的邮件 ----------"], ["---------- Forwarded message ----------"]), 12, grey, "meta")
    y += 22
    omail = "captain@" + {"晨星高尔夫协会": "chenxing-golf.cn", "老校友高球会": "laoxiaoyou-golf.cn", "Thistle Vale Golfing Society":
                          "thistlevalegs.org.uk", "Old Carriers Golf Society": "oldcarriersgs.org.uk"}[society]
    labels = ui(rng, k, [("发件人：", "日期：", "主题：", "收件人：")], [("From:", "Date:", "Subject:", "To:")])
    values = ("{o} <{m}>", ui(rng, k, ["2025年4月8日 周二 21:16"], ["Tue, 8 Apr 2025 at 21:16"]),
              pick(rng, k, ["{s} 5月团体赛确认"], ["{s} - May society day"]), "{b}")
    for label, value in zip(labels, values):
        c.text(x, y, label, 12, grey, "chrome", bold=True)
        c.text(x + c.width(label, 12, True) + 6, y, fit(c, value.format(o=organiser, m=omail, s=society, b=mail), 12, w - 80), 12, grey,
               "meta")
        y += 20
    y += 10
    quoted = pick(rng, k, ["您好！{s}确认5月24日来打团体赛，共36人，早上九点半两洞同时开球，午餐后颁奖。还望球会帮忙准备场地，谢谢。"],
                  ["Hello, {s} confirms our day on Saturday 24 May: 36 players, two-tee start at 9:30, prize-giving after lunch "
                   "in the clubhouse. Looking forward to it."]).format(s=society)
    top = y
    y = lines_at(c, x + 14, y, quoted, 13, grey, "meta", w - 20)
    y = lines_at(c, x + 14, y + 6, organiser, 13, grey, "meta", w - 20)
    y = lines_at(c, x + 14, y, ui(rng, k, ["{s} 队长"], ["Captain, {s}"]).format(s=society), 12, grey, "meta", w - 20)
    c.rect(x, top - 2, 3, y - top, mix((255, 255, 255), accent, 0.4))
    y += 16
    for name, kb in [(ui(rng, k, ["协会会徽.png"], ["society_crest.png"]), 240), (ui(rng, k, ["参赛名单.pdf"], ["entries.pdf"]), 88)]:
        label = "%s  %d KB" % (name, kb)
        c.rect(x, y, c.width(label, 12) + 46, 34, (248, 249, 250), radius=6, outline=rule)
        c.rect(x + 10, y + 9, 16, 16, accent, radius=3)
        c.text(x + 34, y + 9, label, 12, fg, "meta")
        x += c.width(label, 12) + 58
    x = lw + 36
    y = max(y + 60, c.h - 70)
    for i, b in enumerate(ui(rng, k, [["回复", "全部回复", "转发"]], [["Reply", "Reply all", "Forward"]])):
        c.rect(x + i * 130, y, 116, 36, (255, 255, 255), radius=18, outline=rule)
        c.text(x + i * 130 + (116 - c.width(b, 13)) / 2, y + 9, b, 13, fg, "chrome")
    return c, k["truth"]


def cx_works_ticket(rng, scale, fonts):
    """The course's works system open on an order for a sign: the list of open orders down the left, each with who
    raised it, and the selected one's record with label and value rows (requested by the asker, her department, the
    hole, assigned to a designer, approved by the course manager, the size and the date needed), the details, a
    sketch of the hole with the sign's spot, and the order's history."""
    k = content119(rng, *novel.item(rng, TICKET119), no_size=0.1, no_deadline=0.1)
    c = Canvas(1320, 800, scale, (238, 241, 238), fonts)
    fg, grey, rule = (30, 36, 32), (110, 118, 112), (218, 224, 220)
    accent = rng.choice([(30, 110, 60), (20, 90, 140), (150, 100, 20)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 52, mix(accent, (0, 0, 0), 0.35))
    c.text(22, 15, ui(rng, k, ["场务工单"], ["Course Works"]), 17, (255, 255, 255), "chrome", bold=True)
    c.text(180, 18, ui(rng, k, ["工单   养护计划   机械   库存   报表"], ["Orders   Maintenance plan   Machinery   Stores   Reports"]),
           13, (220, 232, 224), "chrome")
    c.text_right(c.w - 60, 18, d[5], 13, (255, 255, 255), "meta")
    face(c, c.w - 48, 10, 32, d[5])
    # the list of open orders
    lw = 360
    c.rect(0, 52, lw, c.h - 52, (255, 255, 255))
    c.rect(lw, 52, 1, c.h - 52, rule)
    c.text(20, 68, ui(rng, k, ["未完成工单  %d"], ["Open orders  %d"]) % rng.randrange(9, 30), 14, fg, "chrome", bold=True)
    no = rng.randrange(2000, 8000)
    hole = rng.randrange(2, 18) if "绕行" not in k["truth"]["title_key"] and "detour" not in k["truth"]["title_key"] else 7
    orders = pick(rng, k, [["第3洞 洒水头漏水", "练习果岭换洞杯", "第11洞 沙坑补沙", "停车场草坪修边", "第15洞 球道补草皮"]],
                  [["3rd: leaking sprinkler head", "Practice green: new cups", "11th: top up bunker sand", "Car park verge edging",
                    "15th: re-turf the fairway"]])
    raisers = [d[1], d[2], d[4], others119(rng, k, 1)[0], d[1]]
    target = rng.randrange(1, 4)
    title = k["deliverable"][0].upper() + k["deliverable"][1:]
    entries = [("WO-%d" % (no - 7 * i - 3), t, who, False) for i, (t, who) in enumerate(zip(orders, raisers))]
    entries.insert(target, ("WO-%d" % no, title, k["asker"], True))
    y = 100
    for ref, text, who, sel in entries:
        if sel:
            c.rect(0, y - 8, lw, 74, mix((255, 255, 255), accent, 0.12))
            c.rect(0, y - 8, 4, 74, accent)
        c.text(20, y, ref, 11, grey, "meta")
        c.text(20, y + 17, fit(c, text, 13, lw - 40), 13, fg, "meta", bold=sel)
        c.text(20, y + 39, fit(c, ui(rng, k, ["提出人：{n}"], ["Raised by {n}"]).format(n=who), 11, lw - 40), 11, grey, "meta")
        c.rect(0, y + 66, lw, 1, rule)
        y += 74
    # the record
    px, pw = lw + 24, 600
    c.rect(px, 70, pw, c.h - 88, (255, 255, 255), radius=6, outline=rule)
    ref = "WO-%d" % no
    c.text(px + 24, 88, ref, 19, fg, "meta", bold=True)
    chip(c, px + 36 + c.width(ref, 19, True), 91, ui(rng, k, ["已批准"], ["Approved"]), 12, (255, 255, 255), accent, "chrome")
    c.text(px + 24, 124, fit(c, title, 16, pw - 48), 16, fg, "meta")
    c.rect(px + 24, 156, pw - 48, 1, rule)
    where = ui(rng, k, ["第{h}洞 发球台旁"], ["Hole {h} tee, by the path"]).format(h=hole)
    rows = [(ui(rng, k, ["申请人"], ["Requested by"]), k["asker"], "sender"),
            (ui(rng, k, ["部门"], ["Department"]), pick(rng, k, ["专卖店", "会所前台", "赛事部"], ["Pro shop", "Clubhouse office", "Competitions"]),
             "meta"),
            (ui(rng, k, ["位置"], ["Location"]), where, "meta"),
            (ui(rng, k, ["指派给"], ["Assigned to"]), d[0], "meta"),
            (ui(rng, k, ["批准人"], ["Approved by"]), d[3], "meta"),
            (ui(rng, k, ["成品尺寸"], ["Size"]), dash(k["size_text"]), "body"),
            (ui(rng, k, ["需要日期"], ["Needed by"]), dash(due(k)), "body")]
    y = 172
    lab = 124
    y = face_rows(c, px + 24, y, rows, (k["asker"], d[0], d[3]), lab, pw - lab - 60, fg, grey)
    c.rect(px + 24, y + 4, pw - 48, 1, rule)
    y += 20
    c.text(px + 24, y, ui(rng, k, ["详情"], ["Details"]), 14, grey, "chrome")
    why = pick(rng, k, ["打孔期间球车要绕开{h}号洞，旧牌子太小，球员老走错。\n", "上周好几组客人问路，临时手写的牌子不像样。\n"],
               ["While the hollow-tining is on, buggies have to go round hole {h} and players keep missing the old sign.\n",
                "Several visiting groups got lost last week and the hand-written board looks shabby.\n"]).format(h=hole)
    y = lines_at(c, px + 24, y + 28, why + asked(rng, k, size=False, deadline=False), 14, fg, "body", pw - 48, 1.6) + 10
    c.text(px + 24, y, ui(rng, k, ["附件：现场照片.jpg（1.8MB）"], ["Attachment: site_photo.jpg (1.8 MB)"]), 12, accent, "meta")
    # the hole sketch and the history
    sx = px + pw + 20
    sw = c.w - sx - 20
    c.rect(sx, 70, sw, 300, (255, 255, 255), radius=6, outline=rule)
    c.text(sx + 16, 86, ui(rng, k, ["第{h}洞 示意图"], ["Hole {h} sketch"]).format(h=hole), 14, fg, "chrome", bold=True)
    c.rect(sx + 20, 116, sw - 40, 236, (196, 226, 180), radius=8)
    c.rect(sx + sw / 2 - 34, 130, 68, 200, (150, 200, 130), radius=30)
    c.circle(sx + sw / 2 - 26, 124, 52, (120, 186, 110))
    c.rect(sx + sw / 2 - 2, 136, 3, 22, (60, 60, 60))
    c.rect(sx + sw / 2 - 18, 318, 36, 20, (110, 170, 100), radius=4)
    c.rect(sx + 40, 180, 14, 150, (214, 206, 190))
    c.circle(sx + 36, 288, 22, (220, 60, 50))
    c.text(sx + 62, 290, ui(rng, k, ["标牌位置"], ["sign here"]), 11, (160, 40, 30), "chrome")
    c.rect(sx, 386, sw, c.h - 404, (255, 255, 255), radius=6, outline=rule)
    c.text(sx + 16, 402, ui(rng, k, ["记录"], ["History"]), 14, fg, "chrome", bold=True)
    log = [(d[3], ui(rng, k, ["批准了工单"], ["approved the order"]), ui(rng, k, ["今天 08:12"], ["Today 08:12"])),
           (d[2], pick(rng, k, ["备注：立柱用旧的就行", "备注：打孔定在下周"], ["noted: reuse the old post", "noted: tining is next week"]),
            ui(rng, k, ["昨天 17:40"], ["Yesterday 17:40"])),
           (k["asker"], ui(rng, k, ["创建了工单"], ["created the order"]), ui(rng, k, ["昨天 16:05"], ["Yesterday 16:05"]))]
    y = 436
    for who, what, when in log:
        if y > c.h - 70:
            break
        face(c, sx + 16, y, 24, who)
        yy = lines_at(c, sx + 50, y + 2, "%s %s" % (who, what), 12, fg, "meta", sw - 66)
        c.text(sx + 50, yy, when, 11, grey, "time")
        y = yy + 26
    return c, k["truth"]


def cx_draw_invite(rng, scale, fonts):
    """A desktop calendar's week with the competition secretary's invite open over it: the week's events (a greens
    meeting, a pro's lessons, the monthly medal), and the invite's card with its time and room, "X invited you" for
    the asker, the guests with their answers, and the description carrying the request."""
    k = content119(rng, *novel.item(rng, INVITE119), no_size=0.15)
    c = Canvas(1320, 820, scale, (255, 255, 255), fonts)
    fg, grey, rule = (32, 34, 40), (110, 114, 122), (228, 230, 234)
    accent = rng.choice([(24, 110, 200), (10, 130, 90), (180, 70, 40)])
    d = k["decoys"]
    me = d[0]
    c.rect(0, 0, c.w, 56, (255, 255, 255))
    c.rect(0, 56, c.w, 1, rule)
    c.rect(20, 14, 28, 28, accent, radius=5)
    c.text(27, 18, "14", 13, (255, 255, 255), "chrome", bold=True)
    c.text(60, 16, ui(rng, k, ["日历"], ["Calendar"]), 18, fg, "chrome")
    c.rect(190, 14, 60, 28, (255, 255, 255), radius=4, outline=rule)
    c.text(202, 19, ui(rng, k, ["今天"], ["Today"]), 13, fg, "chrome")
    c.text(270, 17, ui(rng, k, ["2025年4月 第16周"], ["April 2025 · week 16"]), 16, fg, "chrome")
    face(c, c.w - 44, 12, 32, me)
    c.text_right(c.w - 54, 19, me, 13, fg, "meta")
    # the side: a month and the calendars
    sw = 230
    c.rect(sw, 57, 1, c.h - 57, rule)
    c.text(20, 74, ui(rng, k, ["2025年4月"], ["April 2025"]), 13, fg, "chrome", bold=True)
    for i, ch in enumerate(ui(rng, k, [["一", "二", "三", "四", "五", "六", "日"]], [["M", "T", "W", "T", "F", "S", "S"]])):
        c.text(24 + i * 28, 100, ch, 11, grey, "chrome")
    for n in range(30):
        col, row = (n + 1) % 7, (n + 1) // 7
        if 14 <= n + 1 <= 20:
            c.rect(18 + col * 28, 118 + row * 24, 26, 22, mix((255, 255, 255), accent, 0.15), radius=4)
        c.text(24 + col * 28, 122 + row * 24, str(n + 1), 11, fg, "chrome")
    c.text(20, 270, ui(rng, k, ["我的日历"], ["My calendars"]), 13, fg, "chrome", bold=True)
    for i, (cal, colour) in enumerate(zip(ui(rng, k, [["工作", "赛事", "会所预订", "员工排班"]], [["Work", "Competitions", "Clubhouse bookings",
                                                                                              "Staff rota"]]),
                                          [accent, (200, 140, 20), (130, 80, 180), (60, 160, 150)])):
        c.rect(22, 300 + i * 28, 14, 14, colour, radius=3)
        c.text(46, 298 + i * 28, cal, 12, fg, "chrome")
    # the week
    gx, gw = sw + 56, c.w - sw - 76
    cw = gw / 7
    days = ui(rng, k, [["周一 14", "周二 15", "周三 16", "周四 17", "周五 18", "周六 19", "周日 20"]],
              [["Mon 14", "Tue 15", "Wed 16", "Thu 17", "Fri 18", "Sat 19", "Sun 20"]])
    for i, day in enumerate(days):
        c.text(gx + i * cw + 10, 70, day, 12, accent if i == 2 else grey, "chrome", bold=i == 2)
    top, hour = 100, 56
    for h in range(8, 20):
        y = top + (h - 8) * hour
        c.rect(gx, y, gw, 1, rule)
        c.text_right(gx - 8, y - 7, "%d:00" % h, 10, grey, "time")
    for i in range(8):
        c.rect(gx + i * cw, top, 1, c.h - top, rule)
    pro = d[4]
    key = k["truth"]["title_key"]
    which = 0 if key in ("会长杯分组", "starting sheet") else 1 if key in ("比洞赛对阵", "matchplay bracket") else 2
    title = pick(rng, k, [["会长杯分组抽签会", "比洞赛抽签会", "赞助商物料碰头会"][which]],
                 [["President's cup draw", "Matchplay draw", "Sponsors' boards check"][which]])
    events = [(0, 9, 1, ui(rng, k, ["草坪组例会"], ["Greens team"]), (60, 160, 150)),
              (0, 15, 1, ui(rng, k, ["球车保养"], ["Buggy service"]), (60, 160, 150)),
              (1, 14, 2, ui(rng, k, ["青少年课 · {n}"], ["Juniors · {n}"]).format(n=pro), accent),
              (2, 10, 1.5, ui(rng, k, ["会所婚宴看场"], ["Wedding viewing"]), (130, 80, 180)),
              (2, 18, 1, title, (200, 140, 20))]
    for day, start, length, text, colour in events:
        ex, ey = gx + day * cw + 3, top + (start - 8) * hour + 2
        chosen = start == 18
        c.rect(ex, ey, cw - 6, length * hour - 4, colour if chosen else mix((255, 255, 255), colour, 0.25), radius=4)
        c.rect(ex, ey, 3, length * hour - 4, colour)
        for j, line in enumerate(wrap(c, text, 11, cw - 18)[:2]):
            c.text(ex + 8, ey + 4 + j * 15, line, 11, (255, 255, 255) if chosen else fg, "meta")
    # the invite's card, opened beside the draw meeting it belongs to, over the rest of the week
    vx, vw = gx + cw * 3 + 10, min(560, cw * 4 - 20)
    vy = 96
    desc = pick(rng, k, ["抽签完就要把结果贴出去。", "会上顺便把物料定下来。"] if which < 2 else ["赞助商下周来看发球台。"],
                ["Once the draw is done it goes up straight away.", "We'll settle the print at the meeting."] if which < 2 else
                ["The sponsors are coming to see the tees next week."])
    dlines = wrap(c, desc + "\n" + asked(rng, k, joined=rng.random() < 0.6), 14, vw - 88)
    guests = [(k["asker"], ui(rng, k, ["组织者"], ["Organiser"])), (d[1], ui(rng, k, ["接受"], ["Yes"])),
              (d[2], ui(rng, k, ["待定"], ["Maybe"])), (d[3], ui(rng, k, ["拒绝"], ["No"])), (me, ui(rng, k, ["未回复"], ["Awaiting"]))]
    vh = 290 + len(guests) * 30 + len(dlines) * 22
    cover(c, vx, vy, vw + 4, vh + 6)
    c.rect(vx + 4, vy + 6, vw, vh, (200, 204, 210), radius=10)
    c.rect(vx, vy, vw, vh, (255, 255, 255), radius=10, outline=rule)
    c.text_right(vx + vw - 18, vy + 12, "×", 18, grey, "chrome")
    c.rect(vx + 24, vy + 28, 16, 16, (200, 140, 20), radius=3)
    c.text(vx + 54, vy + 22, fit(c, title, 20, vw - 100), 20, fg, "meta", bold=True)
    c.text(vx + 54, vy + 54, ui(rng, k, ["4月16日 周三 · 18:00–19:00"], ["Wednesday 16 April · 6:00 – 7:00pm"]), 13, grey, "time")
    y = vy + 86
    c.circle(vx + 26, y + 2, 12, grey)
    c.text(vx + 54, y, pick(rng, k, ["会所二楼 委员会会议室"], ["Clubhouse, committee room"]), 13, fg, "meta")
    y += 32
    face(c, vx + 22, y - 2, 22, k["asker"])
    named(c, vx + 54, y, ui(rng, k, ["{n} 邀请了你"], ["{n} invited you"]).format(n=k["asker"]), k["asker"], 13, fg, "meta")
    y += 34
    c.text(vx + 54, y, ui(rng, k, ["{n} 位参与者"], ["{n} guests"]).format(n=len(guests)), 13, fg, "chrome", bold=True)
    y += 26
    for who, answer in guests:
        face(c, vx + 54, y, 22, who)
        c.text(vx + 86, y + 2, who, 13, fg, "meta")
        c.text(vx + 96 + c.width(who, 13), y + 3, answer, 11, grey, "chrome")
        y += 30
    y += 8
    c.rect(vx + 24, y, vw - 48, 1, rule)
    y += 16
    for line in dlines:
        c.text(vx + 54, y, line, 14, fg, "body" if line not in desc else "meta")
        y += 22
    y += 16
    c.text(vx + 54, y + 6, ui(rng, k, ["是否参加？"], ["Going?"]), 13, fg, "chrome")
    bx = vx + 54 + c.width(ui(rng, k, ["是否参加？"], ["Going?"]), 13) + 24
    for b in ui(rng, k, [["是", "否", "可能"]], [["Yes", "No", "Maybe"]]):
        c.rect(bx, y, 74, 30, (255, 255, 255), radius=15, outline=rule)
        c.text(bx + (74 - c.width(b, 13)) / 2, y + 6, b, 13, fg, "chrome")
        bx += 84
    return c, k["truth"]


def cx_staff_board(rng, scale, fonts):
    """The club staff app's noticeboard on a phone: a pinned course status from greenkeeping, the asker's post
    with its byline ("Posted by X", her role) and the request, its likes and the comments under it (a colleague
    @-mentioning another, the designer's answer), the medal results after it; the app's tabs at the foot."""
    k = content119(rng, *novel.item(rng, FEED119), no_size=0.1)
    c = Canvas(390, 844, scale, (242, 244, 242), fonts)
    fg, grey, rule = (28, 32, 30), (112, 118, 114), (222, 226, 224)
    accent = rng.choice([(24, 110, 64), (20, 80, 140), (140, 40, 60)])
    d = k["decoys"]
    white = (255, 255, 255)
    c.rect(0, 0, c.w, 100, accent)
    c.text(18, 8, rng.choice(["08:14", "12:47", "17:02"]), 13, white, "chrome", bold=True)
    c.text_right(c.w - 16, 8, "%d%%" % rng.randrange(20, 95), 12, white, "chrome")
    c.text(18, 44, ui(rng, k, ["员工告示板"], ["Staff noticeboard"]), 19, white, "chrome", bold=True)
    c.text(18, 72, pick(rng, k, *CLUB119), 12, mix(white, accent, 0.25), "chrome")
    face(c, c.w - 50, 44, 34, d[0])
    card = white
    x, w = 12, c.w - 24
    y = 112
    # the pinned course status
    status = pick(rng, k, ["今日球场：果岭开放，球车只走车道，第14洞临时果岭", "今日球场：霜冻延迟开球至十点"],
                  ["Course today: greens open, buggies on paths only, temporary green on the 14th",
                   "Course today: frost delay, first tee at 10:00"])
    slines = wrap(c, status, 13, w - 28)[:2]
    h = 52 + 20 * len(slines)
    c.rect(x, y, w, h, card, radius=10)
    c.text(x + 14, y + 12, ui(rng, k, ["置顶 · {n}"], ["Pinned · {n}"]).format(n=d[5]), 11, accent, "meta", bold=True)
    for j, line in enumerate(slines):
        c.text(x + 14, y + 34 + j * 20, line, 13, fg, "meta")
    y += h + 10
    # the asker's post
    role_of = pick(rng, k, ["会所办公室", "会员服务", "赛事部"], ["Clubhouse office", "Membership office", "Competitions"])
    head = pick(rng, k, ["求助设计部", "物料需求"], ["Over to design", "Print needed"])
    context = pick(rng, k, ["下个月就要用，想早点准备。", "去年那版是手写的，今年想正式一点。"],
                   ["It's wanted next month, so I'm asking early.", "Last year's was hand-written; this year we'd like it done properly."])
    text = context + "\n" + asked(rng, k, joined=rng.random() < 0.5)
    tlines = wrap(c, text, 14, w - 28)
    byline = ui(rng, k, ["由 {n} 发布"], ["Posted by {n}"]).format(n=k["asker"])
    blines = [byline + " · " + role_of] if c.width(byline + " · " + role_of, 12) <= w - 28 else [byline, role_of]
    comments = [(d[1], "@%s %s" % (d[2], pick(rng, k, ["报名表放前台了吗？", "奖品那边我来问"], ["is the entry sheet at the desk?",
                                                                                "I'll sort the prizes"]))),
                (d[0], pick(rng, k, ACKS119, EN_ACKS119))]
    clines = [wrap(c, "%s  %s" % (who, say), 12, w - 60) for who, say in comments]
    h = 48 + 20 * len(blines) + 22 * len(tlines) + 46 + sum(18 * len(cl) + 12 for cl in clines) + 12
    c.rect(x, y, w, h, card, radius=10)
    c.text(x + 14, y + 14, head, 16, fg, "meta", bold=True)
    yy = y + 42
    for line in blines:
        named(c, x + 14, yy, line, k["asker"], 12, grey, "meta")
        yy += 20
    yy += 4
    for line in tlines:
        c.text(x + 14, yy, line, 14, fg, "body" if line not in context else "meta")
        yy += 22
    yy += 6
    c.text(x + 14, yy, ui(rng, k, ["赞 %d   评论 2   2小时前"], ["%d likes   2 comments   2h"]) % rng.randrange(3, 30), 12, grey, "time")
    yy += 24
    c.rect(x + 14, yy, w - 28, 1, rule)
    yy += 10
    for (who, _), cl in zip(comments, clines):
        face(c, x + 14, yy, 22, who)
        for j, line in enumerate(cl):
            if j == 0:
                c.text(x + 44, yy + 2, who, 12, fg, "meta", bold=True)
                c.text(x + 44 + c.width(who + "  ", 12, True), yy + 2, line[len(who) + 2:], 12, fg, "meta")
            else:
                c.text(x + 44, yy + 2 + j * 18, line, 12, fg, "meta")
        yy += 18 * len(cl) + 12
    y += h + 10
    # the results after it, cut by the tab bar
    if y < c.h - 140:
        c.rect(x, y, w, c.h - y, card, radius=10)
        c.text(x + 14, y + 14, ui(rng, k, ["月例赛成绩"], ["Monthly medal results"]), 15, fg, "meta", bold=True)
        c.text(x + 14, y + 40, ui(rng, k, ["由 {n} 发布"], ["Posted by {n}"]).format(n=d[4]), 12, grey, "meta")
        net = 64
        for i, who in enumerate(others119(rng, k, 8)):
            if y + 66 + i * 24 > c.h - 86:
                break
            net += rng.randrange(0, 2)
            c.text(x + 14, y + 66 + i * 24, "%d. %s" % (i + 1, who), 13, fg, "meta")
            c.text_right(x + w - 14, y + 66 + i * 24, ui(rng, k, ["净杆 %d"], ["net %d"]) % net, 13, grey, "meta")
    c.rect(0, c.h - 64, c.w, 64, white)
    c.rect(0, c.h - 64, c.w, 1, rule)
    for i, tab in enumerate(ui(rng, k, [["告示", "排班", "开球表", "我的"]], [["Board", "Rota", "Tee sheet", "Me"]])):
        tx = i * c.w / 4
        c.circle(tx + c.w / 8 - 10, c.h - 56, 20, accent if i == 0 else mix(white, grey, 0.5))
        c.text(tx + (c.w / 4 - c.width(tab, 11)) / 2, c.h - 30, tab, 11, accent if i == 0 else grey, "chrome")
    return c, k["truth"]


def cx_till_popup(rng, scale, fonts):
    """The pro shop's till on a tablet: a member's sale under way down the left (balls, tees, a range card), the
    cashier signed in, the shop's keys on the right; the staff group's banners drop over the keys, each
    "name: message": the asker's with the request, an older one of chatter from a colleague under it."""
    k = content119(rng, *novel.item(rng, TILL119), no_size=0.1, no_deadline=0.15)
    c = Canvas(1194, 834, scale, (236, 238, 236), fonts)
    fg, grey, rule = (30, 32, 34), (110, 114, 118), (220, 222, 224)
    accent = rng.choice([(20, 110, 70), (30, 70, 150), (170, 90, 20)])
    d = k["decoys"]
    cashier, member = d[5], d[2]
    white = (255, 255, 255)
    c.rect(0, 0, c.w, 56, (34, 38, 42))
    c.text(20, 16, ui(rng, k, ["专卖店收银"], ["Pro shop till"]), 17, white, "chrome", bold=True)
    c.text(200, 19, ui(rng, k, ["销售   退货   会员   库存   日结"], ["Sale   Returns   Members   Stock   End of day"]), 13,
           (200, 204, 208), "chrome")
    c.text_right(c.w - 20, 19, ui(rng, k, ["收银员：{n}"], ["Cashier: {n}"]).format(n=cashier), 13, white, "meta")
    goods = pick(rng, k, [[("比赛球 12只装", "¥298"), ("球梯 50支", "¥25"), ("练习场储值卡", "¥500"), ("防雨罩", "¥180"),
                           ("码数本", "¥30"), ("球帽", "¥160"), ("毛巾", "¥68"), ("练习球 1筐", "¥40"), ("遮阳伞", "¥320"),
                           ("果岭叉", "¥45"), ("手推车租用", "¥50"), ("防晒霜", "¥88")]],
                 [[("Tour balls, dozen", "£42.00"), ("Tees, pack of 50", "£3.50"), ("Range card", "£50.00"), ("Umbrella", "£28.00"),
                   ("Pitch mark tool", "£6.00"), ("Cap", "£18.00"), ("Towel", "£12.00"), ("Range basket", "£5.00"),
                   ("Course planner", "£4.00"), ("Trolley hire", "£5.00"), ("Ball marker", "£3.00"), ("Sun cream", "£9.50")]])
    # the sale, on the left
    sx, sw = 20, 400
    c.rect(sx, 76, sw, c.h - 96, white, radius=8, outline=rule)
    c.text(sx + 18, 92, ui(rng, k, ["当前销售 #%d"], ["Current sale #%d"]) % rng.randrange(1000, 9999), 15, fg, "chrome", bold=True)
    face(c, sx + 18, 124, 28, member)
    c.text(sx + 56, 124, fit(c, member, 13, sw - 80), 13, fg, "meta", bold=True)
    c.text(sx + 56, 142, ui(rng, k, ["会员 No. %04d · 9折"], ["Member %04d · 10%% off"]) % rng.randrange(1, 2000), 11, grey, "meta")
    y = 178
    c.rect(sx + 18, y, sw - 36, 1, rule)
    count, amount = 0, 0.0
    for name, price in rng.sample(goods, 3):
        y += 14
        qty = rng.randrange(1, 3)
        c.text(sx + 18, y, fit(c, name, 13, sw - 150), 13, fg, "meta")
        c.text(sx + 18, y + 20, "× %d" % qty, 11, grey, "meta")
        c.text_right(sx + sw - 18, y, price, 13, fg, "meta")
        count += qty
        amount += qty * float(price[1:])
        y += 40
    c.rect(sx + 18, y + 6, sw - 36, 1, rule)
    c.text(sx + 18, y + 20, ui(rng, k, ["合计（%d件）"], ["Total (%d items)"]) % count, 15, fg, "chrome", bold=True)
    c.text_right(sx + sw - 18, y + 20, goods[0][1][0] + ("%.2f" % amount if k["english"] else "%d" % amount), 15, fg, "meta", bold=True)
    for i, b in enumerate(ui(rng, k, [["会员挂账", "现金", "刷卡"]], [["Member account", "Cash", "Card"]])):
        by = c.h - 86 - i * 52
        c.rect(sx + 18, by, sw - 36, 42, accent if i == 0 else (244, 246, 244), radius=8)
        c.text(sx + 18 + (sw - 36 - c.width(b, 14)) / 2, by + 11, b, 14, white if i == 0 else fg, "chrome")
    # the shop's keys, on the right
    gx = sx + sw + 20
    gw = c.w - gx - 20
    tw, th_ = (gw - 20) / 3, 118
    for i, cat in enumerate(ui(rng, k, [["全部", "球", "配件", "服装", "练习场"]], [["All", "Balls", "Accessories", "Clothing", "Range"]])):
        c.rect(gx + i * 118, 76, 108, 36, accent if i == 0 else white, radius=18, outline=None if i == 0 else rule)
        c.text(gx + i * 118 + (108 - c.width(cat, 13)) / 2, 85, cat, 13, white if i == 0 else fg, "chrome")
    for i, (name, price) in enumerate(goods):
        tx, ty = gx + (i % 3) * (tw + 10), 128 + (i // 3) * (th_ + 10)
        c.rect(tx, ty, tw, th_, white, radius=8, outline=rule)
        c.rect(tx + 14, ty + 14, 40, 40, mix(white, rng.choice(gen.AVATARS), 0.4), radius=6)
        c.text(tx + 14, ty + 66, fit(c, name, 14, tw - 28), 14, fg, "meta")
        c.text(tx + 14, ty + 90, price, 13, grey, "meta")
    c.rect(gx, c.h - 66, gw, 46, white, radius=8, outline=rule)
    c.text(gx + 18, c.h - 53, ui(rng, k, ["扫码或输入商品名称"], ["Scan or type an item"]), 14, grey, "chrome")
    # the staff group's banners
    group = ui(rng, k, ["专卖店群"], ["Pro shop team"])
    sep = ui(rng, k, ["："], [": "])
    pw = 470
    px, py = c.w - pw - 24, 64
    for who, say, role, when in [(k["asker"], asked(rng, k, joined=True), "body", ui(rng, k, ["刚刚"], ["now"])),
                                 (d[1], pick(rng, k, CHATTER119, EN_CHATTER119), "meta", ui(rng, k, ["12分钟前"], ["12m ago"]))]:
        lines = wrap(c, who + sep + say, 14, pw - 80)
        ph = 56 + 22 * len(lines) + (46 if role == "body" else 0)
        cover(c, px, py, pw + 3, ph + 5)
        c.rect(px + 3, py + 5, pw, ph, (150, 154, 158), radius=14)
        c.rect(px, py, pw, ph, (250, 250, 251), radius=14, outline=rule)
        c.rect(px + 16, py + 16, 36, 36, accent, radius=9)
        c.rect(px + 25, py + 26, 18, 13, white, radius=4)
        c.text(px + 66, py + 12, group, 13, fg, "chrome", bold=True)
        c.text_right(px + pw - 16, py + 13, when, 11, grey, "time")
        yy = py + 36
        for j, line in enumerate(lines):
            if j == 0:  # "name: " then the message, as the banner runs them
                c.text(px + 66, yy, who, 14, fg, "sender" if role == "body" else "meta")
                c.text(px + 66 + c.width(who, 14), yy, sep.strip(), 14, fg, "meta")
                c.text(px + 66 + c.width(who + sep, 14), yy, line[len(who + sep):], 14, fg, role)
            else:
                c.text(px + 66, yy, line, 14, fg, role)
            yy += 22
        if role == "body":
            for i, b in enumerate(ui(rng, k, [["回复", "关闭"]], [["Reply", "Close"]])):
                c.rect(px + 66 + i * 110, yy + 8, 100, 30, mix(white, fg, 0.08 if i else 0.14), radius=15)
                c.text(px + 66 + i * 110 + (100 - c.width(b, 13)) / 2, yy + 14, b, 13, fg, "chrome")
        py += ph + 10
    return c, k["truth"]


def cx_message_slip(rng, scale, fonts):
    """A "while you were out" slip from the office's pad, filled in by hand and photographed on the desk: for the
    designer, the caller (the asker) and her department, her mobile, the boxes ticked, the message with the
    request, taken by the receptionist; beside it the day's tee sheet printout with the members' names."""
    k = content119(rng, *novel.item(rng, SLIP119), no_size=0.15, no_deadline=0.1)
    c = Canvas(1000, 820, scale, (140, 108, 80), fonts)
    d = k["decoys"]
    for i in range(0, 820, 20):  # the desk's grain
        c.rect(0, i, c.w, 20, mix((140, 108, 80), (118, 88, 62), (i * 7 % 13) / 13))
    ink = rng.choice([(30, 50, 140), (30, 30, 36)])
    printed = (170, 40, 60)
    # the tee sheet printout under the slip
    tx, ty = 600, 40
    c.rect(tx + 5, ty + 6, 360, 700, (96, 74, 54))
    c.rect(tx, ty, 360, 700, (250, 250, 248))
    c.text(tx + 20, ty + 20, ui(rng, k, ["开球表 4月10日"], ["Tee sheet  Thu 10 April"]), 15, (40, 40, 44), "chrome", bold=True)
    players = [d[2], d[3], d[4]] + others119(rng, k, 6)
    rng.shuffle(players)
    for i in range(9):
        yy = ty + 60 + i * 66
        c.text(tx + 20, yy, "%d:%02d" % (8 + i // 4, (i % 4) * 15), 13, (40, 40, 44), "time")
        c.text(tx + 90, yy, fit(c, players[i], 13, 250), 13, (40, 40, 44), "meta")
        c.text(tx + 90, yy + 22, ui(rng, k, ["18洞 · 球车"], ["18 holes · buggy"]), 11, (110, 110, 114), "meta")
        c.rect(tx + 20, yy + 50, 320, 1, (220, 220, 222))
    # the slip
    sx, sy, sw, sh = 50, 60, 520, 700
    c.rect(sx + 6, sy + 8, sw, sh, (90, 68, 48))
    c.rect(sx, sy, sw, sh, (255, 236, 236))
    c.text(sx + 24, sy + 20, ui(rng, k, ["电话留言"], ["WHILE YOU WERE OUT"]), 22, printed, "chrome", bold=True)
    dept = pick(rng, k, ["赛事部", "会员服务部", "餐饮部"], ["Competitions", "Membership", "Catering"])
    mobile = ui(rng, k, ["138 {a:04d} {b:04d}"], ["07700 9{a:04d}{c}"]).format(a=rng.randrange(10000), b=rng.randrange(10000),
                                                                                c=rng.randrange(10))
    rows = [(ui(rng, k, ["致"], ["For"]), d[0], "meta"),
            (ui(rng, k, ["日期"], ["Date"]), ui(rng, k, ["4月9日  下午3:20"], ["9/4   3.20pm"]), "time"),
            (ui(rng, k, ["来电人"], ["From"]), k["asker"], "sender"),
            (ui(rng, k, ["部门"], ["Of"]), dept, "meta"),
            (ui(rng, k, ["电话"], ["Phone"]), mobile, "meta")]
    y = sy + 66
    for label, value, role in rows:
        c.text(sx + 24, y + 10, label, 13, printed, "chrome")
        c.rect(sx + 100, y + 34, sw - 130, 1, printed)
        pen_text(c, HAND119, sx + 108, y + 2, fit(c, value, 20, sw - 150), 20, ink, role)
        y += 48
    y += 8
    boxes = ui(rng, k, [["来过电话", "请回电", "会再打来", "急"]], [["Telephoned", "Please call", "Will call again", "Urgent"]])
    ticked = {0, rng.choice([1, 3])}
    for i, b in enumerate(boxes):
        bx, by = sx + 24 + (i % 2) * 240, y + (i // 2) * 32
        c.rect(bx, by + 2, 16, 16, None, outline=printed)
        if i in ticked:
            pen_text(c, HAND119, bx + 1, by - 6, "✓", 22, ink, "chrome")
        c.text(bx + 26, by, b, 13, printed, "chrome")
    y += 76
    c.text(sx + 24, y, ui(rng, k, ["留言内容"], ["Message"]), 13, printed, "chrome")
    y += 24
    text = asked(rng, k, joined=True)
    for j in range(int((sy + sh - 110 - y) // 38)):
        c.rect(sx + 24, y + 38 + j * 38, sw - 48, 1, mix((255, 236, 236), printed, 0.4))
    for line in in_pen(c, HAND119, wrap, text, 19, sw - 60):
        if y > sy + sh - 150:
            break
        pen_text(c, HAND119, sx + 28, y + 8, line, 19, ink, "body")
        y += 38
    y = sy + sh - 60
    c.text(sx + 24, y + 8, ui(rng, k, ["记录人"], ["Taken by"]), 13, printed, "chrome")
    c.rect(sx + 110, y + 32, 220, 1, printed)
    pen_text(c, HAND119, sx + 118, y, d[1], 19, ink, "meta")
    # a pen across the corner
    c.rect(sx + sw - 150, sy + sh - 20, 220, 12, (30, 30, 34), radius=6)
    c.rect(sx + sw + 52, sy + sh - 20, 18, 12, (200, 180, 60), radius=3)
    photographed(c, rng)
    return c, k["truth"]


def cx_guide_doc(rng, scale, fonts):
    """The course guide's draft in an online document, its comment column open: the manager's welcome, the card of
    the front nine, the local rules; the asker's comment on the rules' heading asks for the design work and the
    designer answers in it, another's comment @-mentions someone, a third is resolved; the owner and a viewer at
    the top."""
    k = content119(rng, *novel.item(rng, DOC119))
    c = Canvas(1280, 840, scale, (244, 245, 244), fonts)
    fg, grey, rule = (32, 34, 34), (104, 108, 108), (224, 226, 226)
    accent = rng.choice([(26, 115, 232), (20, 120, 70), (160, 60, 40)])
    d = k["decoys"]
    club = pick(rng, k, *CLUB119)
    c.rect(0, 0, c.w, 56, (255, 255, 255))
    c.rect(18, 12, 28, 32, accent, radius=3)
    title = pick(rng, k, ["{c} 球场指南（2025 草稿）"], ["{c} course guide (2025 draft)"]).format(c=club)
    c.text(58, 9, fit(c, title, 16, 700), 16, fg, "chrome")
    c.text(58, 33, ui(rng, k, ["所有者：{n} · 上次修改 10:52"], ["Owner: {n} · last edit 10:52"]).format(n=d[4]), 11, grey, "meta")
    share_bar(c, rng, k, accent, rule, grey, viewer=d[5])
    px, pw = 40, 780
    c.rect(px, 74, pw, 800, (255, 255, 255), outline=rule)
    x, w = px + 60, pw - 120
    c.text(x, 104, fit(c, title, 22, w), 22, fg, "meta", bold=True)
    y = 150
    c.text(x, y, pick(rng, k, ["一、欢迎"], ["1. Welcome"]), 17, fg, "meta", bold=True)
    h1 = y
    y = lines_at(c, x, y + 34, pick(rng, k, ["欢迎来到{c}。请在开球前十分钟到发球台报到，球车只走车道。"],
                                    ["Welcome to {c}. Please be on the tee ten minutes before your time, and keep buggies to "
                                     "the paths."]).format(c=club),
                 14, fg, "meta", w, 1.7) + 16
    c.text(x, y, pick(rng, k, ["二、前九洞"], ["2. The front nine"]), 17, fg, "meta", bold=True)
    y += 36
    ty = y
    heads = ui(rng, k, [["洞", "标准杆", "码数", "难度"]], [["Hole", "Par", "Yards", "Index"]])
    pars = [4, 4, 3, 5, 4]
    yards = {3: (130, 210), 4: (320, 450), 5: (470, 560)}
    index = rng.sample(range(1, 19), 5)
    for i in range(6):
        cells = heads if not i else [str(i), str(pars[i - 1]), str(rng.randrange(*yards[pars[i - 1]])), str(index[i - 1])]
        c.rect(x, y, w, 28, mix((255, 255, 255), accent, 0.1) if not i else (255, 255, 255), outline=rule)
        for j, cell in enumerate(cells):
            c.text(x + 12 + j * w / 4, y + 6, cell, 13, fg, "meta", bold=not i)
        y += 28
    c.text(x, y + 8, ui(rng, k, ["……（第6至9洞待补）"], ["… (holes 6 to 9 to follow)"]), 12, grey, "meta")
    y += 48
    heading3 = pick(rng, k, ["三、本地规则"], ["3. Local rules"])
    hy = y
    c.rect(x - 3, y - 3, c.width(heading3, 17, True) + 6, 30, mix((255, 255, 255), (250, 200, 40), 0.45))
    c.text(x, y, heading3, 17, fg, "meta", bold=True)
    y += 36
    y = lines_at(c, x, y, pick(rng, k, ["白桩为界外。第14洞临时果岭期间，主果岭视为禁止击球区。车道上的球可无罚杆抛球。"],
                               ["White stakes mark out of bounds. While the 14th plays to a temporary green, the main green is a "
                                "no-play zone. Free relief from the buggy paths."]), 14, fg, "meta", w, 1.7) + 16
    c.text(x, y, pick(rng, k, ["四、着装"], ["4. Dress"]), 17, fg, "meta", bold=True)
    y = lines_at(c, x, y + 34, pick(rng, k, ["有领上衣，球场内请勿穿牛仔裤。"], ["Collared shirts on the course; no denim."]), 14, fg, "meta", w,
                 1.7) + 16
    c.text(x, y, pick(rng, k, ["五、打球节奏"], ["5. Pace of play"]), 17, fg, "meta", bold=True)
    lines_at(c, x, y + 34, pick(rng, k, ["十八洞请在四个小时内打完。落后前组一个洞时，请让后组先行。"],
                                ["Eighteen holes should take no more than four hours. If you lose a hole on the group in front, "
                                 "call the group behind through."]), 14, fg, "meta", w, 1.7)
    comments = [(d[2], "@%s %s" % (d[3], pick(rng, k, ["欢迎词是不是太长了？", "开头放会所照片吗？"], ["is the welcome too long?",
                                                                                   "clubhouse photo at the top?"])), h1, "meta", []),
                (d[3], pick(rng, k, ["码数已和场务核对", "难度值按新的改了"], ["Yardages checked with the greens team", "Indexes updated"]), ty,
                 "resolved", []),
                (k["asker"], asked(rng, k, joined=rng.random() < 0.6), hy, "body", [(d[0], pick(rng, k, ACKS119, EN_ACKS119))])]
    comment_cards(c, rng, k, comments, (px + pw + 24, c.w - px - pw - 44), (fg, grey, accent, rule), face, when119, y=74)
    return c, k["truth"]


LOOKS119 = {name[3:]: f for name, f in globals().items() if name.startswith("cx_")}


if __name__ == "__main__":
    novel.main_of(LOOKS119, "novel119.")
