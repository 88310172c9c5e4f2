#!/usr/bin/python3 -B
"""A hundred-and-fourteenth group of screens, all from public swimming pools
and lidos (the lifeguards' group chat on a phone, a forwarded swim club mail
in a three-pane mail client, a shared sheet of the closure week's jobs, a
print request in the leisure centre's approval app on a phone, the club
championships' plan in an online document with its comment column, a note
pinned on the staff room's cork board and photographed, the staff intranet's
forum with a thread's floors, the reception's booking screen with a direct
message window docked over it), with names, deliverables, asks, sizes,
deadlines, labels and chatter of their own.

For evaluation only: these looks and this vocabulary are never trained or
tuned on, so the score on them is a check of how far the engine reads screens
it was not fitted to. Keep this file out of every training command; score
the set once.

  /usr/bin/python3 -B novel114.py --out DIR [--seed novel114] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel114.<look>", held out), so score.py reads the set
unchanged.
"""

import gen
import novel
from draw import Canvas
from novel import asked, bubble, chip, dash, due, face, lines_at, mix, pick, wrap
from novel5 import comment_cards, fit, share_bar, ui
from novel16 import pen_text, photographed

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

COMMON114 = "叶魏程姚卢钟陆范石廖"
RARE114 = "郦暨"
GIVEN114 = ["碧泓", "泳思", "澄碧", "浩泳", "蓝汐", "潜光", "若澄", "泳安", "浪舒", "溪澈", "渌漪", "清潋", "泽湄"]
EN_FIRST114 = ["Hildegarde", "Isambard", "Horatia", "Ethelinda", "Mildreda", "Undine", "Delmar", "Oceane", "Pearline", "Lorelei"]
EN_LAST114 = ["Brookbank", "Shallcross", "Tidswell", "Rainbird", "Springall", "Lakeman", "Freshwater", "Fishwick", "Dipple",
              "Clearwater", "Wadeson", "Bathgate", "Tresilian"]
PINYIN114 = ["Ye Bihong", "Wei Yongsi", "Cheng Chengbi", "Yao Haoyong", "Lu Lanxi", "Zhong Ruocheng"]

ASKS114 = ["泳池这边想请设计做一份{d}", "{d}劳烦设计组安排一下", "场馆部要一个{d}，谢谢", "能否帮忙设计一版{d}"]
EN_ASKS114 = ["Could the design desk make us a {d}?", "The pool team needs a {d}", "Might you squeeze in a {d}?",
              "We'd be glad of a {d}"]
# poolside signs are plates, hall signs large, cards small, leaflets as pages, the website and screens in pixels
LARGE114 = ([("A1 竖贴", "A1"), ("80×200厘米", "80cm×200cm"), ("宽2.5米 高1.2米", "2.5m×1.2m"), ("600×900mm", "600mm×900mm")],
            [("A1, upright", "A1"), ("80 x 200 cm", "80cm×200cm"), ("2.5 m wide, 1.2 m tall", "2.5m×1.2m"),
             ("600 x 900 mm", "600mm×900mm")])
PLATE114 = ([("450×300mm 铝板", "450mm×300mm"), ("60×40厘米 防水PVC", "60cm×40cm"), ("300×300毫米", "300mm×300mm")],
            [("450 x 300 mm, aluminium", "450mm×300mm"), ("60 by 40 cm, waterproof PVC", "60cm×40cm"), ("300 x 300 mm", "300mm×300mm")])
SMALL114 = ([("86×54毫米", "86mm×54mm"), ("A6 单面", "A6"), ("100×140mm", "100mm×140mm")],
            [("86 x 54 mm", "86mm×54mm"), ("A6, one side", "A6"), ("100 by 140mm", "100mm×140mm")])
PAGE114 = ([("A4 三折页", "A4"), ("A5 骑马钉 16页", "A5"), ("297×420毫米", "297mm×420mm")],
           [("A4, folded in three", "A4"), ("A5, stapled, 16pp", "A5"), ("297 x 420 mm", "297mm×420mm")])
SCREEN114 = ([("1080*1440 竖版", "1080×1440"), ("1200*500", "1200×500"), ("1920*1080 横屏", "1920×1080")],
             [("1080 x 1440 pixels", "1080×1440"), ("1200 by 500 px", "1200×500"), ("1920 x 1080, landscape", "1920×1080")])
# what each look's asker is most likely to want, each with the sizes it is measured in
CHAT114 = [(("深水区警示牌", "深水区警示"), ("deep end warning sign", "deep end warning"), [PLATE114, LARGE114]),
           (("救生员值班牌", "救生员值班牌"), ("lifeguard on duty board", "lifeguard on duty"), [PLATE114]),
           (("泳池安全须知海报", "泳池安全须知"), ("poolside safety rules poster", "poolside safety"), [LARGE114])]
MAIL114 = [(("俱乐部泳赛横幅", "泳赛横幅"), ("club swim meet banner", "swim meet banner"), [LARGE114]),
           (("俱乐部训练时段表", "训练时段表"), ("club training times card", "training times"), [PAGE114, SCREEN114]),
           (("俱乐部招新传单", "招新传单"), ("club open-water taster flyer", "open-water taster"), [PAGE114, SMALL114])]
SHEET114 = [(("泳道分配指示牌", "泳道分配"), ("lane allocation board", "lane allocation"), [LARGE114, PLATE114]),
            (("更衣区标识", "更衣区标识"), ("changing village signs", "changing village"), [PLATE114]),
            (("淋浴提示贴", "淋浴提示"), ("shower before swimming sticker", "shower before swimming"), [SMALL114])]
APPLY114 = [(("暑期游泳培训招生海报", "游泳培训招生"), ("summer swim lessons poster", "swim lessons"), [LARGE114, SCREEN114]),
            (("成人学游泳宣传单页", "成人学游泳"), ("adult learn-to-swim leaflet", "learn-to-swim"), [PAGE114]),
            (("水中健身操课程表", "水中健身操"), ("aqua aerobics timetable", "aqua aerobics"), [LARGE114, PAGE114])]
DOC114 = [(("锦标赛秩序手册封面", "秩序手册封面"), ("championships heat sheet cover", "heat sheet cover"), [PAGE114]),
          (("颁奖台背景板", "颁奖台背景板"), ("medal podium backdrop", "podium backdrop"), [LARGE114]),
          (("运动员参赛证", "参赛证"), ("competitor pass", "competitor pass"), [SMALL114])]
BOARD114 = [(("露天泳池开放时间牌", "露天泳池开放时间"), ("lido opening times board", "lido opening times"), [LARGE114, PLATE114]),
            (("水温公告牌", "水温公告"), ("water temperature board", "water temperature"), [PLATE114]),
            (("泳帽佩戴提示", "泳帽佩戴"), ("swim hat reminder notice", "swim hat reminder"), [SMALL114, PLATE114])]
FORUM114 = [(("游泳年票续费长图", "年票续费"), ("lido pass renewal graphic", "lido pass renewal"), [SCREEN114]),
            (("泳馆推文封面图", "推文封面图"), ("swim e-news masthead", "e-news masthead"), [SCREEN114]),
            (("夜泳活动海报", "夜泳活动"), ("moonlight swim poster", "moonlight swim"), [LARGE114, SCREEN114])]
DESK114 = [(("前台价目表", "前台价目表"), ("reception price list", "reception price list"), [LARGE114, PAGE114]),
           (("游泳次卡卡面", "游泳次卡"), ("ten-swim card", "ten-swim card"), [SMALL114]),
           (("亲子戏水时段海报", "亲子戏水时段"), ("family splash session poster", "family splash session"), [LARGE114, SCREEN114])]

SIZE_FORMS114 = ["成品裁成{s}", "尺幅取{s}", "画幅按{s}出"]
EN_SIZE_FORMS114 = ["edge to edge at {s}", "done at {s} please", "made up as {s}"]
DEADLINES114 = [("暑期泳季开放前", "暑期泳季开放"), ("5月20日下午四点前", "5月20日下午四点"), ("周日少儿游泳考级前", "周日少儿游泳考级"),
                ("下周一换水停馆前", "下周一换水停馆"), ("泳赛报名截止前", "泳赛报名截止"), ("端午假期前", "端午假期")]
EN_DEADLINES114 = [("before the lido reopens for summer", "lido reopens for summer"), ("by 4pm on the 20th", "4pm on the 20th"),
                   ("before Sunday's club championships", "Sunday's club championships"), ("by the Monday drain-down", "Monday drain-down"),
                   ("before lesson bookings open", "lesson bookings open")]
DEADLINE_FORMS114 = ["{t}务必就位", "{t}请发终稿", "{t}得印好"]
EN_DEADLINE_FORMS114 = ["we'd hope to have it {t}", "finished {t}, if it's no bother", "{t} without delay"]
CHATTER114 = ["三号泳道的分道线松了", "今天余氯偏高，下午再测一次", "深水区的救生椅要补漆", "更衣室地面太滑，拖一下", "早场晨泳的人比昨天多"]
EN_CHATTER114 = ["Lane rope on lane 3 has come loose", "Chlorine is reading high, retest at 2", "The deep end chair needs repainting",
                 "Changing room floor is slippery again"]
ACKS114 = ["好的，先发我泳池的照片", "收到，明早给你初稿", "行，我沿用去年的配色", "了解，文案谁来审？"]
EN_ACKS114 = ["Sure, send me a photo of the poolside", "First draft by tomorrow morning", "I'll keep last year's colours",
              "Okay, who checks the wording?"]


person114 = novel.person_of(EN_FIRST114, EN_LAST114, PINYIN114, ["Ye", "Wei", "Zhong"], RARE114, COMMON114, GIVEN114, rare_share=0.02)


WORDS114 = dict(person=person114, asks=(ASKS114, EN_ASKS114), deadlines=(DEADLINES114, EN_DEADLINES114),
                size_forms=(SIZE_FORMS114, EN_SIZE_FORMS114), deadline_forms=(DEADLINE_FORMS114, EN_DEADLINE_FORMS114),
                mend=novel.as_written)


content114 = novel.content_of(WORDS114, EN_FIRST114, EN_LAST114)


def when114(rng, k):
    return ui(rng, k, ["刚刚", "4分钟前", "13:37", "昨天 19:25"], ["just now", "4 min ago", "1:37 PM", "Yesterday 7:25 PM"])


def others114(rng, k, n):
    """n more people of the screen (swimmers, parents, club members) who are neither the asker nor a decoy."""
    return novel.others(rng, k, n, person114)


def pen_wrap(c, pen, text, size, maxw):
    """wrap() measured in the pen's fonts rather than the case's."""
    return wrap(Canvas(1, 1, c.s, (255, 255, 255), pen), text, size, maxw)


HAND114 = ("/usr/share/fonts/opentype/noto/NotoSerifCJK-Medium.ttc", 2, "/usr/share/fonts/opentype/noto/NotoSerifCJK-Medium.ttc", 2)


# ---------------------------------------------------------------- looks

def cx_guard_chat(rng, scale, fonts):
    """The lifeguards' group chat on a phone: the group's pinned notice naming the day's shift, a lifeguard posting
    the water test, another @-mentioning a colleague, the asker (her name over her bubbles) @-mentioning the phone's
    owner, the designer, and asking for the work; a colleague replies with her message quoted in his bubble; the
    phone's owner answers on the right."""
    k = content114(rng, *novel.item(rng, CHAT114))
    _, th = gen.theme(rng)
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey = th["text"], th["grey"]
    d = k["decoys"]
    me = d[0]
    gen.status_bar(c, th, rng)
    gen.title_bar(c, th, rng, 28, ui(rng, k, ["清泓游泳馆·救生组(%d)"], ["Larkmead Lido guards (%d)"]) % rng.randrange(9, 40), "chrome")
    y = 78
    pin = ui(rng, k, ["群公告：今日早班 {a}、{b}，晚班 {c}"], ["Pinned: early shift {a} and {b}, late shift {c}"]).format(a=d[1], b=d[2], c=d[3])
    pl = wrap(c, pin, 12, c.w - 24)[:2]
    c.rect(0, y, c.w, 20 + 18 * len(pl), mix(th["bg"], (250, 200, 60), 0.18))
    for j, line in enumerate(pl):
        c.text(12, y + 10 + 18 * j, line, 12, fg, "meta")
    y += 34 + 18 * len(pl)
    pieces = asked(rng, k, joined=rng.random() < 0.5).split("\n")
    pieces[0] = "@%s %s" % (me, pieces[0])
    items = [(d[1], pick(rng, k, ["早上水质：余氯0.6，pH 7.4，水温26.5度", "八点水质已测，全部正常"],
                         ["Morning test: chlorine 0.6, pH 7.4, water at 26.5 degrees", "8am water test done, all in range"]), "meta"),
             (d[2], pick(rng, k, ["@{m} 十点的游泳课你来盯一下", "@{m} 救生椅的遮阳伞我已经换了"],
                         ["@{m} can you cover the 10 o'clock lesson?", "@{m} I swapped the umbrella on the high chair"]).format(m=d[4]), "meta"),
             ("time", when114(rng, k), "time"),
             (k["asker"], pick(rng, k, CHATTER114, EN_CHATTER114), "meta")]
    items += [(k["asker"], p, "body") for p in pieces]
    items.append((d[3], pick(rng, k, ["这个我也觉得该换了，旧的看不清", "赞成，游客老问"],
                             ["Agreed, the old one is unreadable", "Yes please, swimmers keep asking"]), "quote"))
    items.append(("me", pick(rng, k, ACKS114, EN_ACKS114), "meta"))
    prev = None
    for name, text, role in items:
        if y > c.h - 120:
            break
        if name == "time":
            c.text((c.w - c.width(text, 11)) / 2, y, text, 11, grey, "time")
            y += 26
            continue
        if name == "me":
            face(c, c.w - 48, y, 36, me)
            y = bubble(c, 0, y, text, 14, 230, fg, th["own"], "meta", right=c.w - 56) + 14
            continue
        if name != prev:
            face(c, 12, y, 36, name)
            c.text(56, y, name, 11, grey, "sender" if name == k["asker"] else "meta")
            y += 16
        prev = name
        if role == "quote":
            head = fit(c, ui(rng, k, ["回复 {n}：{q}"], ["Reply to {n}: {q}"]).format(n=k["asker"], q=pieces[-1]), 12, 230)
            y = bubble(c, 56, y, text, 14, 250, fg, th["other"], "meta", head=head, head_colour=grey) + 12
            continue
        y = bubble(c, 56, y, text, 14, 250, fg, th["other"], role) + 12
    c.rect(0, c.h - 52, c.w, 52, th["bar"])
    c.rect(14, c.h - 44, c.w - 90, 36, th["panel"], radius=6)
    c.text_right(c.w - 16, c.h - 36, ui(rng, k, ["发送"], ["Send"]), 14, grey, "chrome")
    return c, k["truth"]


def cx_club_forward(rng, scale, fonts):
    """A three-pane mail client: folders, the inbox's list with the asker's forward selected among other senders, and
    the reading pane with From (the asker), To (the signed-in designer) and Cc rows, her request and signature, then
    the swim club secretary's mail she forwards, which asks the pool about lane hire, not about design."""
    k = content114(rng, *novel.item(rng, MAIL114), no_size=0.1)
    c = Canvas(1280, 800, scale, (255, 255, 255), fonts)
    fg, grey, rule = (30, 34, 40), (110, 114, 122), (226, 228, 232)
    accent = rng.choice([(0, 114, 198), (0, 140, 140), (90, 80, 190)])
    d = k["decoys"]
    me = d[0]
    club = d[3]
    c.rect(0, 0, c.w, 48, accent)
    c.text(20, 13, ui(rng, k, ["清泓体育 邮箱"], ["Larkmead Leisure Mail"]), 16, (255, 255, 255), "chrome", bold=True)
    c.rect(320, 9, 420, 30, mix(accent, (255, 255, 255), 0.2), radius=4)
    c.text(334, 15, ui(rng, k, ["搜索"], ["Search"]), 13, (235, 240, 248), "chrome")
    face(c, c.w - 44, 8, 32, me)
    c.text_right(c.w - 54, 15, me, 13, (255, 255, 255), "meta")
    # folders
    c.rect(0, 48, 190, c.h - 48, (246, 247, 249))
    c.rect(16, 64, 158, 34, accent, radius=17)
    c.text(52, 71, ui(rng, k, ["写邮件"], ["New mail"]), 14, (255, 255, 255), "chrome")
    for i, f in enumerate(ui(rng, k, [["收件箱  12", "已加星标", "已发送", "草稿  2", "设计需求", "已删除"]],
                                 [["Inbox  12", "Starred", "Sent", "Drafts  2", "Design asks", "Deleted"]])):
        if i == 0:
            c.rect(0, 114 + i * 36, 190, 34, mix((255, 255, 255), accent, 0.14))
        c.text(24, 122 + i * 36, f, 13, fg, "chrome", bold=i == 0)
    # the list
    lx, lw = 190, 330
    c.rect(lx, 48, 1, c.h - 48, rule)
    c.rect(lx + lw, 48, 1, c.h - 48, rule)
    subject = pick(rng, k, ["转发：俱乐部来信 / {d}", "Fwd: 关于{d}"], ["Fwd: the club's note / {d}", "Fwd: {d} for the club"]).format(
        d=k["deliverable"])
    senders = others114(rng, k, 3) + [d[1], d[4]]
    rows = [(s, t) for s, t in zip(senders, pick(rng, k, [["本周泳道预订汇总", "救生员复训通知", "次卡退款申请", "五月排班表", "水处理设备报价"]],
                                                  [["This week's lane bookings", "Lifeguard requalification", "Swim card refund",
                                                    "May rota", "Filtration quote"]]))]
    target = rng.randrange(0, 3)
    rows.insert(target, (k["asker"], subject))
    y = 60
    for i, (who, subj) in enumerate(rows):
        sel = i == target
        if sel:
            c.rect(lx + 1, y - 8, lw - 1, 76, mix((255, 255, 255), accent, 0.12))
        c.text(lx + 18, y, fit(c, who, 13, lw - 110), 13, fg, "meta", bold=sel)
        stamp = "10:42" if sel else ui(rng, k, ["10:0%d", "昨天", "周四"], ["10:0%d", "Yesterday", "Thu"]).replace("%d", str(i))
        c.text_right(lx + lw - 14, y + 1, stamp, 11, grey, "time")
        c.text(lx + 18, y + 22, fit(c, subj, 12, lw - 36), 12, fg, "meta")
        c.text(lx + 18, y + 42, fit(c, pick(rng, k, ["您好，附件是……", "请查收"], ["Hi, please see attached…", "FYI"]), 11, lw - 36), 11,
               grey, "meta")
        y += 80
    # the reading pane
    x = lx + lw + 32
    w = c.w - x - 32
    c.text(x, 66, fit(c, subject, 19, w), 19, fg, "meta", bold=True)
    face(c, x, 106, 40, k["asker"])
    mail = "%s@%s" % (rng.choice(["pool", "swim", "aquatics"]), ui(rng, k, ["qinghong-sports.cn"], ["larkmead-leisure.org.uk"]))
    labels = ui(rng, k, [("发件人：", "收件人：", "抄送：")], [("From:", "To:", "Cc:")])
    lw2 = max(c.width(l, 12) for l in labels) + 8
    c.text(x + 54, 104, labels[0], 12, grey, "chrome")
    c.text(x + 54 + lw2, 103, k["asker"], 14, fg, "sender", bold=True)
    c.text(x + 60 + lw2 + c.width(k["asker"], 14, True), 104, fit(c, "<%s>" % mail, 12, 260), 12, grey, "meta")
    c.text(x + 54, 126, labels[1], 12, grey, "chrome")
    c.text(x + 54 + lw2, 126, me, 12, fg, "meta")
    c.text(x + 54, 146, labels[2], 12, grey, "chrome")
    c.text(x + 54 + lw2, 146, d[2], 12, fg, "meta")
    c.text_right(x + w, 104, ui(rng, k, ["5月9日 周五 10:42"], ["Fri 9 May, 10:42"]), 12, grey, "time")
    c.rect(x, 174, w, 1, rule)
    y = 192
    c.text(x, y, pick(rng, k, ["{n}：", "{n}，你好："], ["Hi {n},", "{n},"]).format(n=me), 14, fg, "meta")
    y += 28
    y = lines_at(c, x, y, pick(rng, k, ["银鳞游泳俱乐部下个月在我们馆办泳赛，他们秘书{c}的来信转给你看看。", "下面是俱乐部{c}发来的邮件，场地已经谈好了。"],
                                ["Silverfin Masters hold their meet here next month; their secretary {c}'s mail is forwarded below.",
                                 "The club's note from {c} is underneath, the lane hire is agreed."]).format(c=club), 14, fg, "meta", w) + 6
    y = lines_at(c, x, y, asked(rng, k, joined=rng.random() < 0.6), 14, fg, "body", w, 1.6) + 10
    y = lines_at(c, x, y, pick(rng, k, ["谢谢！"], ["Thanks,"]), 14, fg, "meta", w) + 2
    c.text(x, y, k["asker"], 14, fg, "sender", bold=True)
    c.text(x, y + 22, ui(rng, k, ["清泓游泳馆 · 场馆运营主管"], ["Pool Operations Lead · Larkmead Lido"]), 12, grey, "meta")
    c.text(x, y + 40, ui(rng, k, ["分机 %d"], ["Ext. %d"]) % rng.randrange(2000, 8999), 12, grey, "meta")
    y += 74
    c.text(x, y, ui(rng, k, ["---------- 转发的邮件 ----------"], ["---------- Forwarded message ----------"]), 12, grey, "meta")
    y += 22
    cmail = ui(rng, k, ["secretary@yinlin-swim.cn"], ["secretary@silverfin-masters.org"])
    for label, value in ui(rng, k, [[("发件人：", "{t} <{m}>"), ("日期：", "2025年5月6日 21:14"), ("收件人：", "{a}")]],
                           [[("From:", "{t} <{m}>"), ("Date:", "Tue, 6 May 2025 at 21:14"), ("To:", "{a}")]]):
        c.text(x, y, label, 12, grey, "chrome", bold=True)
        c.text(x + c.width(label, 12, True) + 6, y, fit(c, value.format(t=club, m=cmail, a=k["asker"]), 12, w - 80), 12, grey, "meta")
        y += 20
    y += 8
    quoted = pick(rng, k, ["您好，银鳞游泳俱乐部确认6月14日租用50米池全部8条泳道，上午8点到下午1点，预计选手140人。请帮忙安排计时设备和检录台，谢谢。"],
                  ["Hello, Silverfin Masters confirm hire of all eight lanes of the 50 m pool on 14 June, 8am to 1pm, "
                   "with about 140 swimmers. Could you set up the timing pads and a marshalling desk? Many thanks."])
    top = y
    y = lines_at(c, x + 14, y, quoted, 13, grey, "meta", w - 20)
    c.rect(x, top - 2, 3, y - top, mix((255, 255, 255), accent, 0.4))
    c.text(x + 14, y + 4, club, 13, grey, "meta")
    y = max(y + 40, c.h - 70)
    if y < c.h - 50:
        for i, b in enumerate(ui(rng, k, [["回复", "全部回复", "转发"]], [["Reply", "Reply all", "Forward"]])):
            c.rect(x + i * 120, y, 108, 34, (255, 255, 255), radius=17, outline=rule)
            c.text(x + i * 120 + (108 - c.width(b, 13)) / 2, y + 8, b, 13, fg, "chrome")
    return c, k["truth"]


def cx_closure_sheet(rng, scale, fonts):
    """A shared sheet of the closure week's jobs, rows grouped under section rows (plant, building, print and signs):
    area, job, size or quantity, done by, asked by, picked up by and progress columns; one row under print is the
    asker's design request with its size and date in their cells; a cell comment by another colleague open beside a
    neighbouring row; the sheet's owner and the people in it at the top."""
    k = content114(rng, *novel.item(rng, SHEET114), no_size=0.1, no_deadline=0.1)
    c = Canvas(1400, 560, scale, (255, 255, 255), fonts)
    fg, grey, rule = (32, 33, 36), (95, 99, 104), (214, 216, 220)
    accent = rng.choice([(16, 124, 65), (0, 110, 180), (150, 70, 160)])
    d = k["decoys"]
    c.rect(14, 10, 24, 28, accent, radius=3)
    c.text(50, 8, ui(rng, k, ["2025 春季停馆检修清单 · 清泓游泳馆"], ["Spring closure week 2025 · Larkmead Lido"]), 15, fg, "chrome", bold=True)
    c.text(50, 28, ui(rng, k, ["文件   编辑   视图   插入   格式   数据"], ["File   Edit   View   Insert   Format   Data"]), 11, grey, "chrome")
    x = c.w - 140
    for who in (d[5], d[4], d[1]):
        face(c, x - 30, 10, 28, who)
        x -= 34
    c.text_right(x - 34, 16, ui(rng, k, ["创建者：{o}"], ["Created by {o}"]).format(o=d[5]), 12, grey, "meta")
    c.rect(c.w - 110, 8, 92, 30, accent, radius=15)
    c.text(c.w - 84, 14, ui(rng, k, ["分享"], ["Share"]), 13, (255, 255, 255), "chrome")
    heads = ui(rng, k, [["区域", "事项", "规格/数量", "完成时间", "需求人", "跟进人", "进度"]],
               [["Area", "Job", "Size / qty", "Done by", "Asked by", "Picked up by", "Progress"]])
    widths = [120, 400, 180, 200, 160, 150, 110]
    x0, y0 = 46, 96
    states = ui(rng, k, [["已完成", "进行中", "未开始"]], [["Done", "Under way", "Not started"]])
    sections = ui(rng, k, [["水处理设备", "场馆维修", "印刷与标识"]], [["Water plant", "Building", "Print and signs"]])
    plant = pick(rng, k, [[("机房", "砂缸反冲洗", "2台"), ("50米池", "放水清洗池底", "全池")], [("机房", "更换加氯泵", "1台"), ("浸脚池", "除垢", "2处")]],
                 [[("Plant room", "Backwash the sand filters", "2"), ("50 m pool", "Drain and scrub the pool floor", "whole pool")],
                  [("Plant room", "Replace the dosing pump", "1"), ("Footbath", "Descale", "2")]])
    building = pick(rng, k, [[("更衣区", "更换损坏的柜门", "14扇"), ("看台", "重刷座椅编号", "320个")]],
                    [[("Changing village", "Replace broken locker doors", "14"), ("Gallery", "Repaint seat numbers", "320")]])
    dates = ui(rng, k, [["4/21", "4/22", "4/23", "4/24", "4/25"]], [["21 Apr", "22 Apr", "23 Apr", "24 Apr", "25 Apr"]])
    people = [d[1], d[2], d[3]]
    errands = [[e[0], e[1], e[2], dates[i], people[i % 3], rng.choice([d[4], d[5], people[(i + 1) % 3]]), rng.choice(states), "meta"]
               for i, e in enumerate(plant + building)]
    other_print = pick(rng, k, [["前台", "更新停馆通知", "A3 2张"]], [["Reception", "Update the closure notice", "2 x A3"]])
    where = pick(rng, k, ["50米池", "儿童池", "更衣区入口"], ["50 m pool", "Teaching pool", "Changing village door"])
    target = [where, asked(rng, k, size=False, deadline=False), dash(k["size_text"]), dash(due(k)), k["asker"],
              d[0] if rng.random() < 0.6 else ui(rng, k, ["待认领"], ["Unclaimed"]), ui(rng, k, ["待设计"], ["To design"]), "body"]
    other = other_print + [dates[4], d[2], d[0], rng.choice(states), "meta"]
    printing = [target, other] if rng.random() < 0.5 else [other, target]
    rows = [("section", sections[0])] + errands[:2] + [("section", sections[1])] + errands[2:] + [("section", sections[2])] + printing
    c.rect(0, 46, c.w, 30, (248, 249, 250))
    c.rect(0, 75, c.w, 1, rule)
    c.rect(8, 50, 60, 22, (255, 255, 255), outline=rule)
    c.text(16, 54, "A1", 12, fg, "chrome")
    c.text(84, 53, "fx", 12, grey, "chrome")
    c.text(114, 53, heads[0], 12, fg, "chrome")
    c.rect(0, y0 - 20, c.w, 20, (246, 246, 246))
    x = x0
    for i, w in enumerate(widths):
        c.text(x + w / 2 - 4, y0 - 17, "ABCDEFG"[i], 11, grey, "chrome")
        c.rect(x, y0 - 20, 1, 20, rule)
        x += w
    y = y0
    noted = rng.choice([1, 2])  # a row of the plant, its note clear of the print rows
    note_at = None
    for n, r in enumerate([heads + ["chrome"]] + rows):
        c.rect(0, y, 46, 30, (246, 246, 246), outline=rule)
        if r[0] == "section":
            c.text(16, y + 8, str(n + 1), 11, grey, "chrome")
            c.rect(x0, y, sum(widths), 30, mix((255, 255, 255), accent, 0.22), outline=rule)
            c.draw.polygon([(c.px(x0 + 8), c.px(y + 12)), (c.px(x0 + 18), c.px(y + 12)), (c.px(x0 + 13), c.px(y + 18))], fill=grey)
            c.text(x0 + 26, y + 7, r[1], 13, fg, "chrome", bold=True)
            y += 30
            continue
        cells = [wrap(c, r[col], 13, widths[col] - 16) or [""] if col in (1, 2, 3) else [fit(c, r[col], 13, widths[col] - 16)]
                 for col in range(7)]
        rh = max(30, 12 + 20 * max(len(cell) for cell in cells))
        c.rect(0, y, 46, rh, (246, 246, 246), outline=rule)
        c.text(16, y + 8, str(n + 1), 11, grey, "chrome")
        x = x0
        for col, w in enumerate(widths):
            bg = mix((255, 255, 255), accent, 0.1) if not n else (255, 255, 255)
            c.rect(x, y, w, rh, bg, outline=rule)
            role = r[7]
            if role == "body":
                role = "sender" if col == 4 else "meta" if col in (0, 5, 6) else "body"
            for j, line in enumerate(cells[col]):
                c.text(x + 8, y + 7 + j * 20, line, 13, fg, role, bold=not n)
            x += w
        if n and rows[n - 1] is rows[noted]:
            cx = x0 + sum(widths[:5])
            c.draw.polygon([(c.px(cx - 9), c.px(y)), (c.px(cx - 1), c.px(y)), (c.px(cx - 1), c.px(y + 8))], fill=(230, 140, 20))
            note_at = (min(cx + 10, c.w - 300), y + 4)
        y += rh
    n += 1
    while y + 30 < c.h - 32:  # the sheet's empty rows
        c.rect(0, y, 46, 30, (246, 246, 246), outline=rule)
        c.text(16, y + 8, str(n + 1), 11, grey, "chrome")
        c.rect(x0, y, sum(widths), 30, (255, 255, 255), outline=rule)
        x = x0
        for w in widths:
            c.rect(x, y, 1, 30, rule)
            x += w
        y += 30
        n += 1
    if note_at:
        nx, ny = note_at
        ny = min(ny, c.h - 140)
        c.rect(nx + 3, ny + 3, 280, 100, (200, 200, 200), radius=4)
        c.rect(nx, ny, 280, 100, (255, 255, 255), radius=4, outline=(220, 220, 220))
        face(c, nx + 12, ny + 10, 24, d[4])
        c.text(nx + 44, ny + 13, fit(c, d[4], 12, 220), 12, fg, "meta", bold=True)
        lines_at(c, nx + 12, ny + 44, pick(rng, k, ["@{m} 供应商周三上门，记得留门", "@{m} 数量再核对一下"],
                                            ["@{m} contractor comes Wednesday, leave the side door open", "@{m} please recheck the count"])
                 .format(m=d[1]), 12, fg, "meta", 256)
    c.rect(0, c.h - 32, c.w, 32, (243, 243, 243))
    for i, tab in enumerate(ui(rng, k, [["停馆检修", "采购", "排班"]], [["Closure week", "Orders", "Rota"]])):
        c.rect(50 + i * 120, c.h - 32, 116, 32, (255, 255, 255) if i == 0 else (243, 243, 243))
        c.text(66 + i * 120, c.h - 24, tab, 12, accent if i == 0 else grey, "chrome", bold=i == 0)
    return c, k["truth"]


def cx_print_approval(rng, scale, fonts):
    """A print request open in the leisure centre's approval app on a phone: the request's header naming whose it is,
    label and value rows (applicant, department, item, size, date needed, what it is for), the approval flow with the
    applicant starting it, her manager approving, the designer handling it and colleagues copied in, and the buttons."""
    k = content114(rng, *novel.item(rng, APPLY114), no_size=0.1, no_deadline=0.1)
    c = Canvas(390, 844, scale, (244, 245, 247), fonts)
    fg, grey, rule = (28, 30, 36), (120, 124, 132), (230, 231, 234)
    accent = rng.choice([(22, 119, 255), (0, 150, 110), (240, 120, 30)])
    d = k["decoys"]
    gen.status_bar(c, dict(bar=(255, 255, 255), text=fg), rng)
    c.rect(0, 28, c.w, 48, (255, 255, 255))
    c.text(14, 40, "<", 20, fg, "chrome")
    title = ui(rng, k, ["审批详情"], ["Request details"])
    c.text((c.w - c.width(title, 16, True)) / 2, 42, title, 16, fg, "chrome", bold=True)
    y = 86
    c.rect(0, y, c.w, 84, (255, 255, 255))
    face(c, 16, y + 14, 44, k["asker"], square=True)
    head = ui(rng, k, ["{n}提交的印刷品设计申请"], ["Print design request from {n}"]).format(n=k["asker"])
    hl = wrap(c, head, 15, c.w - 90)
    yy = y + 14
    for line in hl[:2]:
        i = line.find(k["asker"])
        if i >= 0:
            if line[:i]:
                c.text(72, yy, line[:i], 15, fg, "meta", bold=True)
            xx = 72 + c.width(line[:i], 15, True)
            c.text(xx, yy, k["asker"], 15, fg, "sender", bold=True)
            if line[i + len(k["asker"]):].strip():
                c.text(xx + c.width(k["asker"], 15, True), yy, line[i + len(k["asker"]):], 15, fg, "meta", bold=True)
        else:
            c.text(72, yy, line, 15, fg, "meta", bold=True)
        yy += 22
    chip(c, 72, yy + 4, ui(rng, k, ["审批中"], ["Pending"]), 11, (200, 120, 0), (255, 240, 210), "chrome")
    y += 96
    dept = pick(rng, k, ["游泳培训部", "场馆运营部", "会员服务部"], ["Swim school", "Pool operations", "Members' services"])
    rows = [(ui(rng, k, ["申请人"], ["Applicant"]), k["asker"], "sender"),
            (ui(rng, k, ["所在部门"], ["Department"]), dept, "meta"),
            (ui(rng, k, ["物料名称"], ["Item"]), k["deliverable"][0].upper() + k["deliverable"][1:], "meta"),
            (ui(rng, k, ["成品尺寸"], ["Size"]), dash(k["size_text"]), "body"),
            (ui(rng, k, ["需求日期"], ["Needed by"]), dash(due(k)), "body"),
            (ui(rng, k, ["用途说明"], ["What it is for"]), asked(rng, k, size=False, deadline=False), "body")]
    lab = max(c.width(label, 13) for label, _, _ in rows) + 18
    blocks = [(label, wrap(c, value, 14, c.w - 32 - lab), role) for label, value, role in rows]
    h = sum(max(1, len(v)) * 20 + 18 for _, v, _ in blocks) + 12
    c.rect(0, y, c.w, h, (255, 255, 255))
    yy = y + 14
    for label, lines, role in blocks:
        c.text(16, yy, label, 13, grey, "chrome")
        for j, line in enumerate(lines):
            c.text(16 + lab, yy + j * 20, line, 14, fg, role)
        yy += max(1, len(lines)) * 20 + 18
    y += h + 10
    c.rect(0, y, c.w, c.h - y, (255, 255, 255))
    c.text(16, y + 14, ui(rng, k, ["审批流程"], ["Approval flow"]), 14, fg, "chrome", bold=True)
    y += 46
    flow = [(k["asker"], ui(rng, k, ["发起申请"], ["Submitted"]), ui(rng, k, ["5月8日 09:12"], ["8 May 09:12"]), (40, 160, 90)),
            (d[1], ui(rng, k, ["部门负责人 · 已同意"], ["Head of department · Approved"]), ui(rng, k, ["5月8日 11:30"], ["8 May 11:30"]), (40, 160, 90)),
            (d[0], ui(rng, k, ["设计组处理人 · 处理中"], ["Design desk handler · In hand"]), "", (230, 150, 20)),
            (ui(rng, k, ["抄送 {a}、{b}"], ["Copied to {a}, {b}"]).format(a=d[2], b=d[3]), "", "", (180, 184, 190))]
    for i, (who, what, when, colour) in enumerate(flow):
        if y > c.h - 110:
            break
        c.circle(22, y + 4, 12, colour)
        if i < len(flow) - 1:
            c.rect(27, y + 20, 2, 40, rule)
        c.text(44, y, fit(c, who, 14, c.w - (160 if when else 60)), 14, fg, "sender" if who == k["asker"] else "meta")
        if when:
            c.text_right(c.w - 16, y + 1, when, 11, grey, "time")
        if what:
            c.text(44, y + 20, fit(c, what, 12, c.w - 60), 12, grey, "chrome")
        y += 56
    c.rect(0, c.h - 62, c.w, 62, (255, 255, 255))
    c.rect(0, c.h - 62, c.w, 1, rule)
    bw = (c.w - 48) / 3
    for i, b in enumerate(ui(rng, k, [["评论", "转交", "催办"]], [["Comment", "Hand on", "Nudge"]])):
        c.rect(16 + i * (bw + 8), c.h - 50, bw, 38, mix((255, 255, 255), accent, 0.12 if i < 2 else 1), radius=6)
        c.text(16 + i * (bw + 8) + (bw - c.width(b, 14)) / 2, c.h - 41, b, 14, accent if i < 2 else (255, 255, 255), "chrome")
    return c, k["truth"]


def cx_gala_doc(rng, scale, fonts):
    """The club championships' plan in an online document with its comment column: a timetable of sessions, the
    officials' table naming the referee, starter and others, a section on printed items; the asker's comment on it asks
    for the design work and the designer replies; other comments on the schedule and a resolved one; the doc's owner
    and a viewer at the top."""
    k = content114(rng, *novel.item(rng, DOC114))
    c = Canvas(1280, 860, scale, (244, 245, 247), fonts)
    fg, grey, rule = (32, 32, 36), (104, 106, 112), (224, 225, 228)
    accent = rng.choice([(0, 120, 212), (0, 150, 136), (200, 70, 60)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 56, (255, 255, 255))
    c.rect(18, 12, 28, 32, accent, radius=3)
    c.text(58, 9, ui(rng, k, ["2025 清泓游泳锦标赛 · 筹备方案"], ["Larkmead Club Championships 2025: plan"]), 16, fg, "chrome")
    c.text(58, 33, ui(rng, k, ["所有者：{n} · 已保存到云端"], ["Owner: {n} · all changes saved"]).format(n=d[4]), 11, grey, "meta")
    share_bar(c, rng, k, accent, rule, grey, viewer=d[5])
    px, pw = 40, 780
    c.rect(px, 74, pw, 820, (255, 255, 255), outline=rule)
    x, w = px + 60, pw - 120
    c.text(x, 104, pick(rng, k, ["清泓游泳锦标赛 筹备方案"], ["Club Championships: the plan"]), 24, fg, "meta", bold=True)
    y = 154
    c.text(x, y, pick(rng, k, ["一、赛程"], ["1. Sessions"]), 17, fg, "meta", bold=True)
    y += 34
    sched = y
    for line in pick(rng, k, [["周六 08:00 热身，09:00 第一节（50米项目）", "周六 14:00 第二节（接力）", "周日 09:00 决赛及颁奖"]],
                     [["Sat 08:00 warm-up, 09:00 session 1 (50 m events)", "Sat 14:00 session 2 (relays)", "Sun 09:00 finals and medals"]]):
        c.circle(x + 4, y + 7, 6, fg)
        c.text(x + 18, y, line, 14, fg, "meta")
        y += 26
    y += 18
    c.text(x, y, pick(rng, k, ["二、裁判与工作人员"], ["2. Officials"]), 17, fg, "meta", bold=True)
    y += 36
    heads = pick(rng, k, [["岗位", "人员"]], [["Role", "Name"]])
    roles = pick(rng, k, [["总裁判", "发令员", "计时长", "检录"]], [["Referee", "Starter", "Chief timekeeper", "Marshal"]])
    staff = [d[1], d[2], d[3], others114(rng, k, 1)[0]]
    ty = y
    for i, (a, b) in enumerate([heads] + list(zip(roles, staff))):
        c.rect(x, y, w, 32, mix((255, 255, 255), accent, 0.1) if not i else (255, 255, 255), outline=rule)
        c.rect(x + 300, y, 1, 32, rule)
        c.text(x + 12, y + 8, a, 13, fg, "meta", bold=not i)
        c.text(x + 312, y + 8, b, 13, fg, "meta", bold=not i)
        y += 32
    y += 30
    heading = pick(rng, k, ["三、印刷与现场布置"], ["3. Printed items and dressing the hall"])
    hy = y
    c.rect(x - 3, y - 3, c.width(heading, 17, True) + 6, 30, mix((255, 255, 255), (250, 200, 40), 0.45))
    c.text(x, y, heading, 17, fg, "meta", bold=True)
    y += 36
    y = lines_at(c, x, y, pick(rng, k, ["看台、检录处和颁奖区需要统一的视觉。赛前一周在馆内和公众号同时预告，秩序手册由设计组出稿后交印刷厂。"],
                                   ["The gallery, marshalling area and medal area should share one look. The meet is announced in the "
                                    "building and online a week ahead; the studio supplies the artwork and the printer does the rest."]),
                 14, fg, "meta", w, 1.7)
    y += 20
    c.text(x, y, pick(rng, k, ["四、安全"], ["4. Safety"]), 17, fg, "meta", bold=True)
    y += 36
    lines_at(c, x, y, pick(rng, k, ["比赛期间每条泳道两侧各一名救生员，急救箱放在检录台。"],
                           ["Two lifeguards on each side of the pool throughout, with the first aid kit at the marshalling desk."]),
             14, fg, "meta", w, 1.7)
    comments = [(d[2], pick(rng, k, ["热身能不能提前到7:30？", "接力项目要不要分组？"],
                            ["Could warm-up start at 7:30?", "Should the relays be seeded?"]), sched, "meta", []),
                (d[3], pick(rng, k, ["计时垫已借到", "裁判名单已确认"], ["Timing pads are borrowed", "Officials list is confirmed"]),
                 ty, "resolved", []),
                (k["asker"], asked(rng, k, joined=rng.random() < 0.6), hy, "body",
                 [(d[0], pick(rng, k, ACKS114, EN_ACKS114))])]
    comment_cards(c, rng, k, comments, (px + pw + 24, c.w - px - pw - 44), (fg, grey, accent, rule), face, when114, y=74)
    return c, k["truth"]


def cx_corkboard_photo(rng, scale, fonts):
    """The staff room's cork board photographed: the week's printed lifeguard rota with its names, a swimming lesson
    notice, and a handwritten note to the designer with the request, signed by the asker under it; a colleague's
    sticky note beside it."""
    k = content114(rng, *novel.item(rng, BOARD114), no_size=0.1, no_deadline=0.1)
    c = Canvas(1000, 820, scale, (176, 136, 92), fonts)
    d = k["decoys"]
    print_ = (40, 40, 46)
    ink = rng.choice([(30, 50, 140), (24, 24, 30), (150, 30, 40)])
    for _ in range(60):  # the cork's grain
        gx, gy = rng.randrange(0, c.w), rng.randrange(0, c.h)
        c.circle(gx, gy, rng.randrange(2, 6), mix((176, 136, 92), (120, 86, 52), rng.random()))
    # the rota, printed
    rx, ry, rw, rh = 40, 40, 440, 430
    c.rect(rx + 4, ry + 6, rw, rh, (120, 90, 60))
    c.rect(rx, ry, rw, rh, (252, 252, 250))
    c.circle(rx + rw / 2 - 7, ry + 8, 14, (200, 40, 40))
    c.text(rx + 24, ry + 30, ui(rng, k, ["救生员排班表（第19周）"], ["Lifeguard rota (week 19)"]), 17, print_, "chrome", bold=True)
    days = ui(rng, k, [["周一", "周二", "周三", "周四", "周五", "周六", "周日"]], [["Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"]])
    crew = [d[1], d[2], d[3], d[4]] + others114(rng, k, 2)
    y = ry + 70
    c.text(rx + 24, y, ui(rng, k, ["日期"], ["Day"]), 12, print_, "chrome", bold=True)
    c.text(rx + 110, y, ui(rng, k, ["早班"], ["Early"]), 12, print_, "chrome", bold=True)
    c.text(rx + 270, y, ui(rng, k, ["晚班"], ["Late"]), 12, print_, "chrome", bold=True)
    y += 26
    for i, day in enumerate(days):
        c.rect(rx + 20, y - 6, rw - 40, 1, (200, 200, 200))
        c.text(rx + 24, y + 4, day, 12, print_, "meta")
        c.text(rx + 110, y + 4, fit(c, crew[i % 6], 12, 150), 12, print_, "meta")
        c.text(rx + 270, y + 4, fit(c, crew[(i + 3) % 6], 12, 150), 12, print_, "meta")
        y += 40
    # a lesson notice, printed
    nx, ny, nw, nh = 60, 510, 380, 200
    c.rect(nx + 4, ny + 6, nw, nh, (120, 90, 60))
    c.rect(nx, ny, nw, nh, (232, 244, 252))
    c.circle(nx + nw / 2 - 7, ny + 8, 14, (40, 90, 200))
    c.text(nx + 24, ny + 30, ui(rng, k, ["员工通知"], ["Staff notice"]), 17, print_, "chrome", bold=True)
    lines_at(c, nx + 24, ny + 66, pick(rng, k, ["下周三下午两点救生员复训，地点在教学池，请准时参加。"],
                                        ["Lifeguard requalification next Wednesday, 2pm, in the teaching pool. Please be on time."]),
             13, print_, "meta", nw - 48, 1.6)
    # the note to the designer, by hand
    px, py, pw = 520, 60, 430
    me = d[0]
    lines = []
    for piece in [pick(rng, k, ["{m}：", "给设计组{m}："], ["{m},", "For {m} (design):"]).format(m=me)]:
        lines.append((piece, "meta"))
    for piece in asked(rng, k, joined=False).split("\n"):
        for line in pen_wrap(c, HAND114, piece, 19, pw - 60):
            lines.append((line, "body"))
    ph = 90 + len(lines) * 36 + 90
    c.rect(px + 4, py + 6, pw, ph, (120, 90, 60))
    c.rect(px, py, pw, ph, (255, 255, 255))
    for j in range(1, (ph - 50) // 36):
        c.rect(px + 20, py + 40 + j * 36, pw - 40, 1, (190, 210, 235))
    c.circle(px + pw / 2 - 7, py + 8, 14, (40, 160, 80))
    yy = py + 50
    for line, role in lines:
        pen_text(c, HAND114, px + 30, yy, line, 19, ink, role)
        yy += 36
    yy += 14
    sign = "—— " + k["asker"] if not k["english"] else "– " + k["asker"]
    pen_text(c, HAND114, px + pw - 50 - c.width(sign, 19) * 1.05, yy, sign, 19, ink, "sender")
    pen_text(c, HAND114, px + pw - 50 - c.width("5/12", 15), yy + 34, "5/12", 15, ink, "time")
    # a colleague's sticky note
    sx, sy = 560, min(py + ph + 40, c.h - 170)
    c.rect(sx + 4, sy + 4, 220, 130, (150, 130, 50))
    c.rect(sx, sy, 220, 130, (254, 236, 120))
    note = pick(rng, k, ["{n}：\n周五谁能跟我换班？", "{n}：\n救生圈的绳子要换"], ["{n}:\nanyone swap my Friday?", "{n}:\nring buoy rope needs replacing"])
    yy = sy + 16
    for line in note.format(n=d[2]).split("\n"):
        for piece in pen_wrap(c, HAND114, line, 17, 190):
            pen_text(c, HAND114, sx + 14, yy, piece, 17, (40, 40, 40), "meta")
            yy += 28
    photographed(c, rng)
    return c, k["truth"]


def cx_staff_forum(rng, scale, fonts):
    """The staff intranet's forum, its design request board open on a thread: the thread's title, the first floor's
    byline (posted by the asker) and her request with an @-mention of a colleague to be kept in the loop; further floors
    by the designer and others, one quoting a colleague; a side column with the board's moderators and who is online;
    the signed-in user at the top."""
    k = content114(rng, *novel.item(rng, FORUM114))
    c = Canvas(1240, 860, scale, (238, 240, 243), fonts)
    fg, grey, rule = (34, 36, 40), (112, 116, 124), (222, 224, 228)
    accent = rng.choice([(0, 110, 170), (30, 140, 100), (170, 70, 40)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 56, accent)
    brand = ui(rng, k, ["清泓体育 · 员工社区"], ["Larkmead Leisure · Staff Forum"])
    c.text(24, 16, brand, 17, (255, 255, 255), "chrome", bold=True)
    c.text(64 + c.width(brand, 17, True), 19, ui(rng, k, ["首页   版块   我的帖子   消息"], ["Home   Boards   My posts   Messages"]), 13,
           (230, 238, 245), "chrome")
    face(c, c.w - 50, 12, 32, d[5])
    c.text_right(c.w - 60, 19, d[5], 13, (255, 255, 255), "meta")
    c.text(40, 72, ui(rng, k, ["社区 › 设计需求 › 帖子"], ["Forum › Design asks › Thread"]), 12, grey, "chrome")
    mx, mw = 40, 860
    title = pick(rng, k, ["【需求】{d}", "求助：{d}"], ["[Ask] {d}", "Help wanted: {d}"]).format(d=k["deliverable"])
    c.rect(mx, 96, mw, 60, (255, 255, 255), radius=6)
    c.text(mx + 20, 112, fit(c, title, 19, mw - 200), 19, fg, "meta", bold=True)
    c.text_right(mx + mw - 20, 117, ui(rng, k, ["回复 3 · 浏览 %d"], ["3 replies · %d views"]) % rng.randrange(40, 300), 12, grey, "meta")
    y = 168
    post = asked(rng, k, joined=rng.random() < 0.6)
    cc = pick(rng, k, ["@{m} 文案那边请帮忙看看。", "@{m} 知悉一下。"], ["@{m} for the wording, please.", "cc @{m}"]).format(m=d[1])
    floors = [(k["asker"], "#1", post + "\n" + cc, "body", ui(rng, k, ["楼主"], ["Original poster"])),
              (d[0], "#2", pick(rng, k, ACKS114, EN_ACKS114), "meta", ui(rng, k, ["设计组"], ["Design desk"])),
              (d[2], "#3", "quote", "meta", ui(rng, k, ["前台"], ["Reception"])),
              (d[3], "#4", pick(rng, k, ["去年的同类图在共享盘“宣传”文件夹里", "记得加上无障碍更衣室的标识"],
                                ["Last year's version is in the Publicity folder", "Don't forget the accessible changing room icon"]),
               "meta", ui(rng, k, ["救生组"], ["Lifeguards"]))]
    for who, no, text, role, tag in floors:
        if y > c.h - 120:
            break
        lw = 150
        if text == "quote":
            qt = fit(c, pick(rng, k, ["{n}：上次的海报大家反映字太小", "{n}：去年的素材在共享盘"],
                             ["{n}: people said last time's type was too small", "{n}: last year's files are on the drive"]).format(n=d[4]),
                     13, mw - lw - 70)
            body = [(qt, "quote")] + [(l, "meta") for l in wrap(c, pick(rng, k, ["同意楼上，字号放大一点。"], ["Agreed, bigger type please."]),
                                                                  14, mw - lw - 50)]
        else:
            body = [(l, role if not l.startswith("@") and not l.startswith("cc @") else "meta") for l in wrap(c, text, 14, mw - lw - 50)]
        h = max(120, 60 + sum(34 if r == "quote" else 24 for _, r in body) + 30)
        c.rect(mx, y, mw, h, (255, 255, 255), radius=6)
        c.rect(mx, y, lw, h, (248, 249, 251), radius=6)
        face(c, mx + (lw - 48) / 2, y + 16, 48, who, square=True)
        c.text(mx + (lw - c.width(fit(c, who, 13, lw - 16), 13, True)) / 2, y + 72, fit(c, who, 13, lw - 16), 13, fg,
               "sender" if role == "body" else "meta", bold=True)
        c.text(mx + (lw - c.width(tag, 11)) / 2, y + 94, tag, 11, accent, "chrome")
        bx = mx + lw + 24
        if role == "body":
            c.text(bx, y + 14, ui(rng, k, ["发表于 {t}"], ["Posted by {n} · {t}"]).format(n=who, t=when114(rng, k)), 11, grey, "meta")
        else:
            c.text(bx, y + 14, when114(rng, k), 11, grey, "time")
        c.text_right(mx + mw - 16, y + 14, no, 12, grey, "chrome")
        yy = y + 42
        for line, r in body:
            if r == "quote":
                c.rect(bx, yy - 4, mw - lw - 50, 28, (244, 245, 247))
                c.rect(bx, yy - 4, 3, 28, grey)
                c.text(bx + 12, yy + 1, line, 13, grey, "meta")
                yy += 34
            else:
                c.text(bx, yy, line, 14, fg, r)
                yy += 24
        y += h + 12
    if y < c.h - 60:
        c.rect(mx, y, mw, 44, (255, 255, 255), radius=6, outline=rule)
        c.text(mx + 16, y + 13, ui(rng, k, ["写下你的回复…"], ["Write a reply…"]), 13, grey, "chrome")
    sx = mx + mw + 20
    sw = c.w - sx - 30
    c.rect(sx, 96, sw, 300, (255, 255, 255), radius=6)
    c.text(sx + 16, 112, ui(rng, k, ["版主"], ["Moderators"]), 14, fg, "chrome", bold=True)
    yy = 144
    for who in (d[4],):
        face(c, sx + 16, yy, 26, who)
        c.text(sx + 50, yy + 4, fit(c, who, 13, sw - 60), 13, fg, "meta")
        yy += 38
    c.text(sx + 16, yy + 8, ui(rng, k, ["在线成员"], ["Online now"]), 14, fg, "chrome", bold=True)
    yy += 40
    for who in others114(rng, k, 3) + [d[2]]:
        c.circle(sx + 18, yy + 5, 8, (60, 180, 90))
        c.text(sx + 34, yy, fit(c, who, 12, sw - 44), 12, fg, "meta")
        yy += 28
    return c, k["truth"]


def cx_desk_message(rng, scale, fonts):
    """The reception's booking screen (today's swim sessions, lane bookings with the swimmers' names, the member at the
    till) with a direct message window docked at the bottom right: its title bar names the colleague writing, the
    asker, whose messages carry the request and mention a member; the signed-in receptionist answers on the right.
    A toast from another colleague sits over the top."""
    k = content114(rng, *novel.item(rng, DESK114))
    c = Canvas(1300, 760, scale, (241, 244, 247), fonts)
    fg, grey, rule = (30, 34, 42), (112, 118, 128), (220, 224, 230)
    accent = rng.choice([(0, 122, 204), (0, 150, 160), (220, 90, 40)])
    d = k["decoys"]
    me = d[0]
    c.rect(0, 0, c.w, 52, (24, 38, 56))
    brand = ui(rng, k, ["清泓游泳馆 前台系统"], ["Larkmead Lido · Front desk"])
    c.text(22, 15, brand, 17, (255, 255, 255), "chrome", bold=True)
    c.text(60 + c.width(brand, 17, True), 18, ui(rng, k, ["场次   预订   会员   收银   报表"], ["Sessions   Bookings   Members   Till   Reports"]), 13, (200, 210, 222), "chrome")
    face(c, c.w - 48, 10, 32, me)
    c.text_right(c.w - 58, 17, ui(rng, k, ["{n} · 前台"], ["{n} · Reception"]).format(n=me), 13, (255, 255, 255), "meta")
    c.rect(20, 70, 780, 670, (255, 255, 255), radius=8)
    c.text(40, 86, ui(rng, k, ["今日场次 · 5月12日"], ["Today's sessions · 12 May"]), 16, fg, "chrome", bold=True)
    heads = ui(rng, k, [["时间", "场次", "泳道", "预订人", "人数"]], [["Time", "Session", "Lane", "Booked by", "Swimmers"]])
    xs = [40, 150, 380, 470, 700]
    for xx, h in zip(xs, heads):
        c.text(xx, 124, h, 12, grey, "chrome", bold=True)
    sessions = pick(rng, k, [["晨泳", "成人培训", "亲子戏水", "俱乐部训练", "自由泳时段", "水中健身操", "夜泳"]],
                    [["Early swim", "Adult lessons", "Family splash", "Club training", "Lane swim", "Aqua fit", "Late swim"]])
    bookers = others114(rng, k, 5) + [d[3], d[4]]
    rng.shuffle(bookers)
    y = 152
    for i, s in enumerate(sessions):
        c.rect(36, y - 8, 748, 1, rule)
        c.text(xs[0], y + 4, "%02d:%s" % (7 + i * 2, rng.choice(["00", "30"])), 13, fg, "meta")
        c.text(xs[1], y + 4, s, 13, fg, "meta")
        c.text(xs[2], y + 4, str(rng.randrange(1, 9)), 13, fg, "meta")
        c.text(xs[3], y + 4, fit(c, bookers[i], 13, 210), 13, fg, "meta")
        c.text(xs[4], y + 4, str(rng.randrange(1, 30)), 13, fg, "meta")
        y += 46
    c.rect(36, y + 10, 748, 90, (248, 250, 252), radius=6, outline=rule)
    member = others114(rng, k, 1)[0]
    c.text(52, y + 24, ui(rng, k, ["收银台当前会员"], ["Member at the till"]), 12, grey, "chrome")
    c.text(52, y + 46, member, 15, fg, "meta", bold=True)
    c.text(320, y + 48, ui(rng, k, ["次卡剩余 7 次 · 有效期至 2025-12-31"], ["7 swims left · valid to 31 Dec 2025"]), 13, fg, "meta")
    # the toast
    tx, tw = 830, 440
    c.rect(tx + 3, 74, tw, 70, (200, 204, 210), radius=8)
    c.rect(tx, 70, tw, 70, (255, 255, 255), radius=8, outline=rule)
    c.rect(tx + 14, 84, 16, 16, (230, 70, 60), radius=4)
    c.text(tx + 38, 83, fit(c, ui(rng, k, ["{n}：泳池满员提醒"], ["{n}: pool at capacity"]).format(n=d[1]), 13, tw - 120), 13, fg, "meta", bold=True)
    c.text_right(tx + tw - 14, 84, ui(rng, k, ["现在"], ["now"]), 11, grey, "time")
    c.text(tx + 38, 107, fit(c, ui(rng, k, ["深水区已达 60 人，暂停放人"], ["Deep end at 60 swimmers, hold the turnstile"]), 12, tw - 60), 12,
           grey, "meta")
    # the message window
    wx, wy, ww, wh = 830, 170, 440, 570
    c.rect(wx + 3, wy + 4, ww, wh, (200, 204, 210), radius=8)
    c.rect(wx, wy, ww, wh, (255, 255, 255), radius=8)
    c.rect(wx, wy, ww, 52, accent, radius=8)
    c.rect(wx, wy + 40, ww, 12, accent)
    face(c, wx + 14, wy + 10, 32, k["asker"])
    c.text(wx + 56, wy + 9, fit(c, k["asker"], 14, ww - 140), 14, (255, 255, 255), "sender", bold=True)
    c.text(wx + 56, wy + 29, ui(rng, k, ["在线 · 游泳培训部"], ["Online · Swim school"]), 11, (225, 235, 245), "chrome")
    c.text_right(wx + ww - 14, wy + 14, "—  ×", 14, (255, 255, 255), "chrome")
    y = wy + 66
    c.text(wx + (ww - c.width(when114(rng, k), 11)) / 2, y, when114(rng, k), 11, grey, "time")
    y += 24
    ask = asked(rng, k, joined=rng.random() < 0.5).split("\n")
    msgs = [("them", pick(rng, k, ["昨天会员{c}在前台问了好几次", "{c}家长又来问时间了"], ["Member {c} asked at the desk twice yesterday",
                                                                       "{c}'s mum asked about times again"]).format(c=d[2]))]
    msgs += [("them", p) for p in ask]
    msgs += [("me", pick(rng, k, ["我转给设计组", "好的，我登记一下"], ["I'll pass it to design", "Noted, logging it now"]))]
    for side, text in msgs:
        if y > wy + wh - 110:
            break
        if side == "me":
            y = bubble(c, 0, y, text, 13, 260, (255, 255, 255), accent, "meta", right=wx + ww - 14) + 10
        else:
            role = "body" if text in ask else "meta"
            y = bubble(c, wx + 14, y, text, 13, 300, fg, (238, 240, 244), role) + 10
    c.rect(wx, wy + wh - 56, ww, 1, rule)
    c.text(wx + 16, wy + wh - 38, ui(rng, k, ["输入消息…"], ["Type a message…"]), 13, grey, "chrome")
    return c, k["truth"]


LOOKS114 = {name[3:]: f for name, f in globals().items() if name.startswith("cx_")}


if __name__ == "__main__":
    novel.main_of(LOOKS114, "novel114.")
