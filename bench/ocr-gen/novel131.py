#!/usr/bin/python3 -B
"""A hundred-and-thirty-first group of screens, all from notaries and translation bureaus (a translation bureau's
team channel on the desktop, a notary's clerk forwarding a client's mail in a webmail reading view, the notary
office's case system with a design request's details open in a dialog over the case list, the bureau's job board
with one card open in a side drawer, a sticky note handwritten on the designer's desk by the day's appointment list
and photographed, a voice message turned into text in a phone's direct chat, a signing ceremony's invitation open
over a week in a calendar, the clients' guide in an online document with its comment column), with names,
deliverables, asks, sizes, deadlines, labels and chatter of their own.

For evaluation only: these looks and this vocabulary are never trained or
tuned on, so the score on them is a check of how far the engine reads screens
it was not fitted to. Keep this file out of every training command; score
the set once.

  /usr/bin/python3 -B novel131.py --out DIR [--seed novel131] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel131.<look>", held out), so score.py reads the set
unchanged.
"""

import gen
import novel
from PIL import Image, ImageDraw

from draw import Canvas
from novel import asked, bubble, chip, dash, due, face, lines_at, mix, pick, wrap
from novel5 import comment_cards, fit, share_bar, ui
from novel16 import face_rows, in_pen, named, pen_text, photographed

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

COMMON131 = "寸伯赏仪资拜"
RARE131 = "迮凃"
GIVEN131 = ["证衡", "笃言", "译澄", "契宁", "琢秋", "守誉", "信琮", "墨筠", "章砥", "词湄", "约珩", "誊安"]
EN_FIRST131 = ["Osyth", "Erconwald", "Rohesia", "Wulfhild", "Sibilla", "Mabilia", "Hygeberht", "Ebbe"]
EN_LAST131 = ["Notley", "Inskip", "Blundell", "Poskitt", "Lewthwaite", "Attwater", "Sealby", "Brightlaw"]
PINYIN131 = ["Cun Yiheng", "Bo Jingshu", "Shang Wanqiu", "Zi Moyun", "Bai Yuecheng", "Yi Zhangdi"]

ASKS131 = ["公证处这边想请设计做一份{d}", "{d}想麻烦设计部出一下", "我们译部需要一个{d}，辛苦", "想请设计同事帮忙排一版{d}"]
EN_ASKS131 = ["Could design prepare a {d} for the office?", "We'd be grateful for a {d}",
              "The bureau needs a {d}, if design has room", "Might design draw up a {d} for us?"]
# backdrops and stands in metres, cards and plates in millimetres, guides as pages, posts in pixels
LARGE131 = ([("宽5米 高2.4米", "5m×2.4m"), ("85×210厘米", "85cm×210cm"), ("1500×900mm", "1500mm×900mm"), ("A0 竖版", "A0")],
            [("5 m wide by 2.4 m high", "5m×2.4m"), ("85 x 210 cm", "85cm×210cm"), ("1500 x 900 mm", "1500mm×900mm"),
             ("A0, portrait", "A0")])
SMALL131 = ([("210×99毫米", "210mm×99mm"), ("A7 双面", "A7"), ("9.5×5.5cm", "9.5cm×5.5cm"), ("150×60毫米", "150mm×60mm")],
            [("210 x 99 mm", "210mm×99mm"), ("A7, both sides", "A7"), ("9.5 by 5.5 cm", "9.5cm×5.5cm")])
PAGE131 = ([("A4 三折页", "A4"), ("229×324毫米", "229mm×324mm"), ("B5 装订 12页", "B5")],
           [("A4, folded in three", "A4"), ("229 x 324 mm", "229mm×324mm"), ("B5, stapled, 12pp", "B5")])
SCREEN131 = ([("1242*1660 竖图", "1242×1660"), ("1080*1440", "1080×1440"), ("900*383 封面", "900×383")],
             [("1242 by 1660 px", "1242×1660"), ("1080 x 1440 pixels", "1080×1440"), ("900 by 383, a cover", "900×383")])
# what each look's asker is most likely to want, each with the sizes it is measured in
CHANNEL131 = [(("认证翻译价目表", "翻译价目表"), ("certified translation price list", "price list"), [PAGE131, LARGE131]),
              (("小语种服务海报", "小语种服务"), ("rarer languages service poster", "rarer languages"), [LARGE131, SCREEN131]),
              (("译员团队介绍页", "译员团队"), ("our translators page header", "translators page"), [SCREEN131])]
MAIL131 = [(("公证处迁址告示", "迁址告示"), ("notary office move notice", "move notice"), [LARGE131, PAGE131]),
           (("办证材料清单易拉宝", "材料清单"), ("what-to-bring roll-up stand", "what-to-bring"), [LARGE131]),
           (("遗嘱咨询日宣传单", "遗嘱咨询日"), ("wills advice day leaflet", "wills advice day"), [PAGE131, SMALL131])]
MODAL131 = [(("公证费用公示牌", "费用公示牌"), ("notarial fees board", "fees board"), [LARGE131]),
            (("取号叫号指引", "取号指引"), ("queue ticket directions sign", "queue ticket"), [LARGE131, SMALL131]),
            (("上门公证服务卡", "上门公证"), ("home visit service card", "home visit"), [SMALL131])]
BOARD131 = [(("译稿交付封套", "交付封套"), ("translation delivery folder", "delivery folder"), [PAGE131]),
            (("口译服务折页", "口译服务"), ("interpreting services fold-out", "interpreting services"), [PAGE131, SCREEN131]),
            (("翻译盖章说明卡", "盖章说明"), ("seal and stamp explainer card", "stamp explainer"), [SMALL131])]
NOTE131 = [(("窗口编号牌", "窗口编号"), ("set of counter number plates", "counter number"), [SMALL131]),
           (("周六值班公告", "周六值班"), ("Saturday opening notice", "Saturday opening"), [LARGE131, PAGE131]),
           (("等候区须知", "等候区须知"), ("waiting area notice", "waiting area"), [LARGE131])]
VOICE131 = [(("兼职译员招募图", "译员招募"), ("freelance translators wanted post", "translators wanted"), [SCREEN131]),
            (("留学材料翻译推广图", "留学材料"), ("study-abroad papers promo tile", "study-abroad"), [SCREEN131]),
            (("公众号周年封面", "周年封面"), ("anniversary cover for the feed", "anniversary cover"), [SCREEN131])]
INVITE131 = [(("签约仪式背景板", "签约背景板"), ("signing ceremony backdrop", "signing backdrop"), [LARGE131]),
             (("签约桌台卡", "桌台卡"), ("set of signing table name cards", "table name cards"), [SMALL131]),
             (("合作签约新闻图", "签约新闻图"), ("partnership signing news image", "signing news"), [SCREEN131])]
GUIDE131 = [(("客户办证须知封面", "办证须知"), ("client guide cover", "client guide"), [PAGE131]),
            (("公证流程图", "公证流程图"), ("notarisation steps chart", "steps chart"), [PAGE131, LARGE131]),
            (("涉外公证问答页", "涉外公证"), ("documents-for-abroad Q&A page", "documents-for-abroad"), [PAGE131, SCREEN131])]

SIZE_FORMS131 = ["成品{s}", "尺寸定{s}", "按{s}出"]
EN_SIZE_FORMS131 = ["finished at {s}", "to come out {s}", "{s} trimmed"]
DEADLINES131 = [("下周二开窗前", "下周二开窗"), ("4月8日上午九点前", "4月8日上午九点"), ("签约仪式前", "签约仪式"),
                ("搬迁前一天", "搬迁前一天"), ("清明假期前", "清明假期"), ("本周四午休前", "本周四午休")]
EN_DEADLINES131 = [("before Monday's opening", "Monday's opening"), ("by 9am on 8 April", "9am on 8 April"),
                   ("ahead of the signing", "the signing"), ("the day before the move", "the day before the move"),
                   ("before the Easter closure", "the Easter closure")]
DEADLINE_FORMS131 = ["{t}得摆出来", "{t}要交到前台", "{t}麻烦给到我"]
EN_DEADLINE_FORMS131 = ["it has to be out {t}", "{t}, ideally", "we'd need it {t}"]
CHATTER131 = ["三号窗口的读卡器又不认身份证了", "今天下午的涉外件有点多", "钢印放回保险柜了吗", "德语那份判决书客户催了",
              "档案室的钥匙在我这"]
EN_CHATTER131 = ["The card reader at counter three is playing up", "Lots of documents for abroad this afternoon",
                 "Has anyone put the embosser back in the safe?", "The client's chasing the German judgment"]
ACKS131 = ["好的，把公证处的标志原文件发我", "收到，明天先出两稿", "行，我套用去年那版的版式", "没问题，译文那块谁来核对？"]
EN_ACKS131 = ["Sure, send me the office crest file", "Two drafts by tomorrow", "I'll reuse last year's layout",
              "No problem, who checks the wording?"]


person131 = novel.person_of(EN_FIRST131, EN_LAST131, PINYIN131, ["Cun", "Shang", "Zi"], RARE131, COMMON131, GIVEN131,
                            rare_share=0.03)


WORDS131 = dict(person=person131, asks=(ASKS131, EN_ASKS131), deadlines=(DEADLINES131, EN_DEADLINES131),
                size_forms=(SIZE_FORMS131, EN_SIZE_FORMS131), deadline_forms=(DEADLINE_FORMS131, EN_DEADLINE_FORMS131),
                mend=novel.as_written)


content131 = novel.content_of(WORDS131, EN_FIRST131, EN_LAST131)


def when131(rng, k):
    return ui(rng, k, ["刚刚", "6分钟前", "16:22", "昨天 11:48"], ["just now", "6 min ago", "4:22 PM", "Yesterday 11:48 AM"])


def others131(rng, k, n):
    """n more people of the screen (clients, translators, witnesses) who are neither the asker nor a decoy."""
    return novel.others(rng, k, n, person131)


HAND131 = ("/usr/share/fonts/opentype/noto/NotoSerifCJK-Regular.ttc", 2, "/usr/share/fonts/opentype/noto/NotoSerifCJK-Regular.ttc", 2)
OFFICE131 = (["明衡公证处", "信达译联", "方正译所"], ["Brightlaw Notaries", "Quillgate Translations", "Sealby & Co. Notaries"])
LANGS131 = ["中→德", "英→中", "中→葡", "日→中", "中→西", "俄→中"]


# ---------------------------------------------------------------- looks

def cx_bureau_channel(rng, scale, fonts):
    """A translation bureau's team channel on the desktop: the workspace's channels and direct messages on the left,
    the design channel's messages with each name over its message (a translator's chatter, a project manager
    @-mentioning a proof-reader, the asker's request with its thread of replies under it, the last one by the
    designer), and the signed-in user at the top."""
    k = content131(rng, *novel.item(rng, CHANNEL131))
    dark = rng.random() < 0.35
    bg, side, fg, grey, rule = ((26, 29, 33), (18, 20, 24), (220, 222, 226), (140, 144, 150), (48, 52, 58)) if dark else \
        ((255, 255, 255), (63, 14, 64), (29, 28, 29), (110, 108, 112), (226, 226, 228))
    c = Canvas(1280, 800, scale, bg, fonts)
    d = k["decoys"]
    office = pick(rng, k, *OFFICE131)
    c.rect(0, 0, 250, c.h, side)
    c.text(20, 18, fit(c, office, 16, 210), 16, (255, 255, 255), "chrome", bold=True)
    c.rect(0, 56, 250, 1, mix(side, (255, 255, 255), 0.15))
    chans = ui(rng, k, [["笔译组", "口译排班", "设计需求", "涉外公证", "闲聊"]], [["written-work", "interpreting-rota", "design-requests",
                                                                         "for-abroad", "random"]])
    c.text(20, 72, ui(rng, k, ["频道"], ["Channels"]), 12, (190, 180, 196), "chrome", bold=True)
    for i, ch in enumerate(chans):
        if i == 2:
            c.rect(8, 96 + i * 30, 234, 28, (18, 100, 163), radius=5)
        c.text(24, 100 + i * 30, "# " + ch, 13, (240, 240, 244) if i == 2 else (200, 190, 204), "chrome", bold=i == 2)
    c.text(20, 266, ui(rng, k, ["私信"], ["Direct messages"]), 12, (190, 180, 196), "chrome", bold=True)
    for i, who in enumerate([d[4], d[5], d[3]]):
        c.circle(24, 298 + i * 30, 9, (46, 182, 125) if i != 1 else (150, 150, 150))
        c.text(42, 292 + i * 30, fit(c, who, 13, 190), 13, (200, 190, 204), "meta")
    # the channel's head
    x0 = 250
    c.text(x0 + 24, 16, "# " + chans[2], 17, fg, "chrome", bold=True)
    c.text(x0 + 30 + c.width("# " + chans[2], 17, True), 20, ui(rng, k, ["%d 位成员"], ["%d members"]) % rng.randrange(9, 40), 12, grey,
           "chrome")
    face(c, c.w - 46, 12, 30, d[0])
    c.text_right(c.w - 56, 18, d[0], 13, fg, "meta")
    c.rect(x0, 56, c.w - x0, 1, rule)
    tw = c.w - x0 - 100
    request = [(asked(rng, k, joined=rng.random() < 0.5), "body")]
    if rng.random() < 0.5:
        request.insert(0, (pick(rng, k, ["客户说上次的价目排得太挤，这次想像样点。", "下个月的涉外业务交流会上也要用。"],
                                ["Clients said last time's was cramped, so let's do it properly.", "We'll take it to next month's trade day too."]),
                           "meta"))
    replies = ui(rng, k, ["%d 条回复  最后回复：{n}"], ["%d replies  Last reply from {n}"]).format(n=d[0]) % rng.randrange(2, 6)
    posts = [(d[1], [(pick(rng, k, CHATTER131, EN_CHATTER131), "meta")], None),
             (d[2], [("@%s " % d[3] + pick(rng, k, ["那份中→葡的出生公证译文今天能审完吗？", "合同第七条的术语我标黄了"],
                                           ["can you finish proofing the birth certificate today?", "I've highlighted the terms in clause 7"]),
                      "meta")], None),
             (k["asker"], request, replies),
             (d[5], [(pick(rng, k, ["下午三点的视频口译改到四点", "新到的译员证放在前台了"],
                          ["The 3pm video interpreting slot moved to 4", "The new translator badges are at reception"]), "meta")], None)]
    stamps = ui(rng, k, [["09:41", "10:07", "10:32", "11:15"]], [["9:41 AM", "10:07 AM", "10:32 AM", "11:15 AM"]])
    y = 78
    for i, (who, paras, thread) in enumerate(posts):
        face(c, x0 + 24, y, 38, who, square=True)
        c.text(x0 + 74, y, who, 14, fg, "sender" if who == k["asker"] else "meta", bold=True)
        c.text(x0 + 82 + c.width(who, 14, True), y + 2, stamps[i], 11, grey, "time")
        yy = y + 24
        for text, role in paras:
            for part in text.split("\n"):
                yy = lines_at(c, x0 + 74, yy, part, 14, fg, role, tw, 1.55)
        if thread:
            face(c, x0 + 74, yy + 6, 20, d[0], square=True)
            face(c, x0 + 98, yy + 6, 20, d[4], square=True)
            c.text(x0 + 126, yy + 8, thread, 12, (18, 100, 163) if not dark else (100, 170, 230), "meta", bold=True)
            yy += 34
        y = yy + 18
    c.rect(x0 + 20, c.h - 74, c.w - x0 - 40, 52, bg, radius=8, outline=rule)
    c.text(x0 + 36, c.h - 58, ui(rng, k, ["发送消息到 #{c}"], ["Message #{c}"]).format(c=chans[2]), 14, grey, "chrome")
    return c, k["truth"]


def cx_forwarded_mail(rng, scale, fonts):
    """A notary's clerk forwarding a client's mail, read in a webmail reading view: the toolbar, the subject, From (the
    asker), To (the designer) and Cc; her request above her signature; under it the forwarded header and the client's
    own mail, its From another person."""
    k = content131(rng, *novel.item(rng, MAIL131), no_size=0.1)
    c = Canvas(1100, 860, scale, (255, 255, 255), fonts)
    fg, grey, rule = (32, 33, 36), (95, 99, 104), (225, 227, 230)
    accent = rng.choice([(11, 87, 208), (120, 40, 40), (30, 100, 90)])
    d = k["decoys"]
    office = pick(rng, k, *OFFICE131)
    client = d[3]
    c.rect(0, 0, c.w, 52, (246, 248, 252))
    c.text(22, 14, ui(rng, k, ["邮件"], ["Webmail"]), 17, accent, "chrome", bold=True)
    xx = 150
    for b in ui(rng, k, [["← 返回", "归档", "删除", "回复", "转发", "更多"]], [["← Back", "Archive", "Delete", "Reply", "Forward", "More"]]):
        c.text(xx, 17, b, 13, grey, "chrome")
        xx += c.width(b, 13) + 26
    face(c, c.w - 44, 10, 32, d[0])
    c.rect(0, 52, c.w, 1, rule)
    x, w = 60, c.w - 120
    subject = ui(rng, k, ["转发：", "Fwd: "], ["Fwd: "]) + pick(rng, k, ["关于{d}", "{d}的事"], ["About the {d}", "Re: {d}"]).format(
        d=k["deliverable"])
    c.text(x, 74, fit(c, subject, 20, w), 20, fg, "meta")
    face(c, x, 122, 40, k["asker"])
    mail = "%s@%s" % (rng.choice(["office", "clerk", "desk"]), rng.choice(["mingheng-notary.cn", "xinda-fy.cn", "brightlaw.co.uk",
                                                                       "quillgate.com"]))
    labels = ui(rng, k, [("发件人：", "收件人：", "抄送：")], [("From:", "To:", "Cc:")])
    lw = max(c.width(l, 12) for l in labels) + 8
    c.text(x + 52, 120, labels[0], 12, grey, "chrome")
    c.text(x + 52 + lw, 119, k["asker"], 14, fg, "sender", bold=True)
    c.text(x + 58 + lw + c.width(k["asker"], 14, True), 120, "<%s>" % mail, 12, grey, "meta")
    c.text(x + 52, 142, labels[1], 12, grey, "chrome")
    c.text(x + 52 + lw, 142, d[0], 12, fg, "meta")
    c.text(x + 52, 162, labels[2], 12, grey, "chrome")
    c.text(x + 52 + lw, 162, "%s; %s" % (d[1], d[2]), 12, fg, "meta")
    c.text_right(x + w, 120, ui(rng, k, ["4月1日 周二 14:36"], ["Tue 1 Apr, 14:36"]), 12, grey, "time")
    c.rect(x, 190, w, 1, rule)
    y = 208
    y = lines_at(c, x, y, pick(rng, k, ["{n}，你好：", "{n}："], ["Hi {n},", "Dear {n},"]).format(n=d[0]), 14, fg, "meta", w) + 6
    y = lines_at(c, x, y, pick(rng, k, ["下面是客户发来的邮件，他们问了好几次新地址和要带的材料。",
                                        "客户来信见下，来办事的人常常跑错地方、材料带不齐。"],
                                  ["The client's mail is below; they've asked about the new address and papers more than once.",
                                   "See the note underneath: people keep coming to the wrong door without their papers."]),
                 14, fg, "meta", w, 1.6) + 4
    y = lines_at(c, x, y, asked(rng, k, joined=rng.random() < 0.6), 14, fg, "body", w, 1.6) + 14
    y = lines_at(c, x, y, pick(rng, k, ["谢谢！"], ["Many thanks,"]), 14, fg, "meta", w) + 2
    c.text(x, y, k["asker"], 14, fg, "sender", bold=True)
    c.text(x, y + 22, ui(rng, k, ["{o} · 公证员助理"], ["Notary's clerk · {o}"]).format(o=office), 12, grey, "meta")
    c.text(x, y + 40, ui(rng, k, ["电话 021-6{a}"], ["Tel 020 7946 {a}"]).format(a=rng.randrange(1000, 9999)), 12, grey, "meta")
    y += 82
    c.text(x, y, ui(rng, k, ["---------- 转发的邮件 ----------"], ["---------- Forwarded message ----------"]), 12, grey, "meta")
    y += 22
    fwd = ui(rng, k, [["发件人：{c} <{m}>", "日期：2025年3月28日 周五 19:02", "主题：{s}", "收件人：{a}"]],
             [["From: {c} <{m}>", "Date: Fri, 28 Mar 2025 at 19:02", "Subject: {s}", "To: {a}"]])
    cmail = rng.choice(["hk.liang", "osyth.p", "a.inskip", "yunxi88"]) + "@" + rng.choice(["163.com", "gmail.com", "outlook.com"])
    csubj = pick(rng, k, ["请问新地址和需要带的材料", "下周来办公证，想确认几件事"], ["New address and what to bring?", "Coming in next week, a few questions"])
    for line in fwd:
        c.text(x, y, fit(c, line.format(c=client, m=cmail, s=csubj, a=k["asker"]), 12, w), 12, grey, "meta")
        y += 19
    y += 10
    quoted = pick(rng, k, ["您好，我下周二要来办继承公证。看到网站上说搬了，新地址在几楼？另外户口本和房产证需要原件吗？要不要提前预约？谢谢。"],
                  ["Hello, I'm due in next Tuesday to sign an affidavit. Your website says you've moved: which floor is the new "
                   "office on? Do I need originals of my passport and deeds, and should I book ahead? Thank you."])
    top = y
    y = lines_at(c, x + 14, y, quoted, 13, grey, "quote", w - 20, 1.6)
    c.rect(x, top - 2, 3, y - top, mix((255, 255, 255), accent, 0.4))
    if y + 24 < c.h:
        c.text(x + 14, y + 6, client, 13, grey, "quote")
    return c, k["truth"]


def cx_case_dialog(rng, scale, fonts):
    """The notary office's case system: the list of today's cases (number, client, matter, notary, state) greyed under
    a dialog with a design request's details, its label-value rows naming who submitted it, who it is assigned to and
    who is copied in, the size and the date wanted, the details under them; the signed-in designer at the top."""
    k = content131(rng, *novel.item(rng, MODAL131), no_size=0.1, no_deadline=0.1)
    c = Canvas(1280, 800, scale, (240, 242, 245), fonts)
    fg, grey, rule = (32, 36, 44), (112, 118, 128), (222, 225, 230)
    accent = rng.choice([(150, 30, 40), (30, 80, 150), (20, 110, 100)])
    d = k["decoys"]
    me = d[0]
    c.rect(0, 0, c.w, 56, accent)
    c.text(24, 16, ui(rng, k, ["公证业务管理系统"], ["NotaryDesk case system"]), 18, (255, 255, 255), "chrome", bold=True)
    face(c, c.w - 48, 12, 32, me)
    c.text_right(c.w - 58, 19, me, 13, (255, 255, 255), "meta")
    c.text(32, 76, ui(rng, k, ["今日受理"], ["Today's cases"]), 16, fg, "chrome", bold=True)
    heads = ui(rng, k, [["案号", "当事人", "公证事项", "承办公证员", "状态"]], [["Case no.", "Client", "Matter", "Notary", "State"]])
    cols = [32, 200, 420, 700, 940]
    c.rect(24, 108, c.w - 48, 40, (250, 251, 252), outline=rule)
    for x, h in zip(cols, heads):
        c.text(x + 8, 119, h, 13, grey, "chrome", bold=True)
    matters = ui(rng, k, [["出生公证", "学历公证", "继承公证", "委托书公证", "无犯罪记录公证", "声明书公证"]],
                 [["Birth certificate", "Degree certificate", "Probate", "Power of attorney", "Police record", "Statutory declaration"]])
    states = ui(rng, k, [["待审核", "已出证", "补材料", "已受理"]], [["Checking", "Issued", "Papers owed", "Accepted"]])
    clients = [d[2], d[4]] + others131(rng, k, 6)
    rng.shuffle(clients)
    for i in range(9):
        y = 148 + i * 44
        c.rect(24, y, c.w - 48, 44, (255, 255, 255), outline=rule)
        row = ["(2025)%s字第%05d号" % (rng.choice(["沪证", "明证", "京证"]), rng.randrange(100, 99999)) if not k["ui_en"] else
               "N-25-%05d" % rng.randrange(100, 99999), clients[i % len(clients)], rng.choice(matters),
               rng.choice([d[1], d[5], d[3]]), rng.choice(states)]
        for x, v in zip(cols, row):
            c.text(x + 8, y + 13, fit(c, v, 13, 220), 13, fg, "meta")
    # the page greyed under the dialog, as the web app does it
    c.image = Image.blend(c.image, Image.new("RGB", c.image.size, (20, 24, 30)), 0.45)
    c.draw = ImageDraw.Draw(c.image)
    mw, mh = 640, 600
    mx, my = (c.w - mw) / 2, 110
    c.rect(mx, my, mw, mh, (255, 255, 255), radius=10)
    no = "#%d" % rng.randrange(200, 980)
    c.text(mx + 28, my + 22, ui(rng, k, ["设计需求 {n}"], ["Design request {n}"]).format(n=no), 18, fg, "meta", bold=True)
    c.text_right(mx + mw - 24, my + 20, "×", 20, grey, "chrome")
    c.rect(mx, my + 64, mw, 1, rule)
    rows = [(ui(rng, k, ["提交人"], ["Submitted by"]), k["asker"], "sender"),
            (ui(rng, k, ["部门"], ["Team"]), ui(rng, k, ["涉外公证部", "民事公证部", "综合办公室"], ["Documents for abroad", "Civil matters",
                                                                                 "Front office"]), "meta"),
            (ui(rng, k, ["指派给"], ["Assigned to"]), me, "meta"),
            (ui(rng, k, ["抄送"], ["Copied in"]), d[1], "meta"),
            (ui(rng, k, ["成品尺寸"], ["Size"]), dash(k["size_text"]), "body"),
            (ui(rng, k, ["期望完成"], ["Wanted by"]), dash(due(k)), "body")]
    y = my + 86
    lab = 120
    y = face_rows(c, mx + 28, y, rows, (k["asker"], me, d[1]), lab, mw - lab - 60, fg, grey, step=36, cut=40)
    c.text(mx + 28, y + 8, ui(rng, k, ["需求描述"], ["Description"]), 13, grey, "chrome")
    c.rect(mx + 28, y + 32, mw - 56, 130, (248, 249, 251), radius=4, outline=rule)
    lines_at(c, mx + 42, y + 44, asked(rng, k, size=False, deadline=False), 14, fg, "body", mw - 84, 1.6)
    by = my + mh - 58
    c.rect(mx + mw - 236, by, 96, 36, (255, 255, 255), radius=6, outline=rule)
    c.text(mx + mw - 214, by + 9, ui(rng, k, ["退回"], ["Return"]), 13, fg, "chrome")
    c.rect(mx + mw - 128, by, 100, 36, accent, radius=6)
    c.text(mx + mw - 108, by + 9, ui(rng, k, ["接单"], ["Accept"]), 13, (255, 255, 255), "chrome")
    c.text(mx + 28, by + 10, ui(rng, k, ["提交于 昨天 17:26"], ["Submitted yesterday 17:26"]), 12, grey, "time")
    return c, k["truth"]


def cx_job_board(rng, scale, fonts):
    """The translation bureau's job board: columns of cards (a document, its language pair, who holds it, when it is
    due back), one card open in a drawer on the right with the design request: its byline "created by" the asker,
    the designer who holds it and the watchers, the description with the request, a comment by another."""
    k = content131(rng, *novel.item(rng, BOARD131))
    c = Canvas(1360, 820, scale, (236, 238, 242), fonts)
    fg, grey, rule = (28, 32, 40), (110, 116, 126), (218, 222, 228)
    accent = rng.choice([(0, 121, 191), (94, 60, 170), (200, 90, 20)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 50, mix(accent, (0, 0, 0), 0.25))
    c.text(20, 13, ui(rng, k, ["译务看板 · 四月"], ["Bureau jobs · April"]), 17, (255, 255, 255), "chrome", bold=True)
    cols = ui(rng, k, [["待分配", "翻译中", "审校", "排版/交付"]], [["To assign", "Translating", "Proofing", "Layout & delivery"]])
    docs = pick(rng, k, [["营业执照", "购房合同", "成绩单", "判决书", "银行流水", "驾照", "出生证明", "授权委托书"]],
                [["Trade licence", "Sale contract", "Transcript", "Court judgment", "Bank statements", "Driving licence",
                  "Birth certificate", "Power of attorney"]])
    people = [d[1], d[2], d[3], d[4]] + others131(rng, k, 2)
    cw = 232
    for i, col in enumerate(cols):
        x = 16 + i * (cw + 12)
        c.rect(x, 62, cw, c.h - 78, (246, 247, 249), radius=8)
        c.text(x + 12, 74, col, 13, fg, "chrome", bold=True)
        y = 104
        for j in range(rng.randrange(2, 5)):
            doc = docs[(i * 3 + j) % len(docs)]
            c.rect(x + 8, y, cw - 16, 96, (255, 255, 255), radius=6, outline=rule)
            c.text(x + 18, y + 10, fit(c, doc, 13, cw - 40), 13, fg, "meta")
            chip(c, x + 18, y + 34, rng.choice(LANGS131) if not k["english"] else rng.choice(["DE→EN", "EN→PT", "ZH→EN", "EN→ES"]), 11,
                 (255, 255, 255), rng.choice(gen.AVATARS), "meta")
            who = people[(i + j * 2) % len(people)]
            face(c, x + 18, y + 64, 20, who)
            c.text(x + 44, y + 66, fit(c, who, 12, cw - 110), 12, grey, "meta")
            c.text_right(x + cw - 18, y + 66, ui(rng, k, ["4/%d"], ["%d Apr"]) % rng.randrange(2, 28), 11, grey, "time")
            y += 106
    # the open card
    dx = c.w - 360
    c.rect(dx - 4, 50, 4, c.h - 50, (200, 204, 210))
    c.rect(dx, 50, 360, c.h - 50, (255, 255, 255))
    x, w = dx + 24, 312
    c.text_right(c.w - 20, 64, "×", 18, grey, "chrome")
    y = lines_at(c, x, 66, k["deliverable"][0].upper() + k["deliverable"][1:], 18, fg, "meta", w - 20, 1.4, bold=True) + 4
    named(c, x, y, fit(c, ui(rng, k, ["由 {n} 创建 · 3月31日"], ["Created by {n} · 31 Mar"]).format(n=k["asker"]), 12, w), k["asker"], 12, grey,
          "meta")
    y += 32
    for label, who in ((ui(rng, k, ["负责人"], ["Assignee"]), d[0]), (ui(rng, k, ["关注者"], ["Watching"]), d[5])):
        c.text(x, y + 2, label, 12, grey, "chrome")
        face(c, x + 90, y, 22, who)
        c.text(x + 118, y + 2, fit(c, who, 13, w - 120), 13, fg, "meta")
        y += 34
    c.text(x, y + 2, ui(rng, k, ["标签"], ["Labels"]), 12, grey, "chrome")
    chip(c, x + 90, y, ui(rng, k, ["设计"], ["Design"]), 11, (255, 255, 255), accent, "chrome")
    y += 42
    c.rect(x, y, w, 1, rule)
    c.text(x, y + 14, ui(rng, k, ["描述"], ["Description"]), 13, fg, "chrome", bold=True)
    y = lines_at(c, x, y + 42, asked(rng, k, joined=rng.random() < 0.5), 14, fg, "body", w, 1.6) + 20
    c.rect(x, y, w, 1, rule)
    c.text(x, y + 14, ui(rng, k, ["评论"], ["Comments"]), 13, fg, "chrome", bold=True)
    y += 44
    face(c, x, y, 26, d[2])
    c.text(x + 36, y, d[2], 12, fg, "meta", bold=True)
    c.text(x + 36, y + 18, when131(rng, k), 11, grey, "time")
    lines_at(c, x + 36, y + 40, pick(rng, k, ["记得留出贴译员声明的位置", "译员章的样张我放共享盘了"],
                                     ["Leave room for the translator's statement", "The stamp samples are on the shared drive"]),
             13, fg, "meta", w - 40)
    return c, k["truth"]


def cx_desk_note(rng, scale, fonts):
    """The designer's desk, photographed: the day's printed appointment list with the clients and their notaries, a
    client's business card, and a sticky note handwritten to the designer with the request, signed by the asker
    under it."""
    k = content131(rng, *novel.item(rng, NOTE131), no_size=0.15)
    c = Canvas(1000, 760, scale, (150, 118, 86), fonts)
    d = k["decoys"]
    for i in range(0, 760, 38):  # the desk's grain
        c.rect(0, i, c.w, 2, mix((150, 118, 86), (110, 84, 60), rng.uniform(0.2, 0.6)))
    ink = (36, 36, 42)
    # the appointment list
    ax, ay, aw, ah = 50, 40, 440, 660
    c.rect(ax + 6, ay + 6, aw, ah, (100, 80, 60))
    c.rect(ax, ay, aw, ah, (252, 252, 250))
    office = pick(rng, k, *OFFICE131)
    c.text(ax + 24, ay + 22, fit(c, office, 13, aw - 48), 13, (100, 100, 106), "chrome")
    c.text(ax + 24, ay + 46, ui(rng, k, ["今日预约 4月2日"], ["Appointments, Wed 2 April"]), 17, ink, "chrome", bold=True)
    c.rect(ax + 24, ay + 78, aw - 48, 1, ink)
    clients = [d[3], d[4]] + others131(rng, k, 5)
    notaries = [d[1], d[5]]
    matters = ui(rng, k, [["委托书", "学历", "继承", "声明书", "出生", "合同"]], [["Attorney", "Degree", "Probate", "Affidavit", "Birth",
                                                                             "Contract"]])
    y = ay + 92
    for i, who in enumerate(clients):
        c.text(ax + 24, y, "%d:%02d" % (9 + i // 2, 30 * (i % 2)), 13, ink, "time")
        c.text(ax + 84, y, fit(c, who, 13, 150), 13, ink, "meta")
        c.text(ax + 250, y, rng.choice(matters), 13, ink, "meta")
        c.text(ax + 330, y, fit(c, notaries[i % 2], 12, 90), 12, (90, 90, 96), "meta")
        c.rect(ax + 24, y + 30, aw - 48, 1, (210, 210, 214))
        y += 44
    # a client's card
    bx, by = 120, 560
    c.rect(bx + 4, by + 4, 280, 150, (100, 80, 60))
    c.rect(bx, by, 280, 150, (245, 243, 236))
    c.text(bx + 20, by + 24, d[2], 18, ink, "meta", bold=True)
    c.text(bx + 20, by + 56, ui(rng, k, ["进出口贸易 · 经理"], ["Import & Export · Manager"]), 12, (90, 90, 96), "meta")
    c.text(bx + 20, by + 106, "+86 13%d %04d %04d" % (rng.randrange(0, 10), rng.randrange(10000), rng.randrange(10000)), 11,
           (90, 90, 96), "meta")
    # the sticky note
    nx, ny, nw, nh = 560, 120, 390, 420
    colour = rng.choice([(255, 240, 140), (250, 210, 220), (200, 235, 250)])
    c.rect(nx + 6, ny + 8, nw, nh, (100, 80, 60))
    c.rect(nx, ny, nw, nh, colour)
    c.rect(nx, ny, nw, 30, mix(colour, (0, 0, 0), 0.06))
    pen = rng.choice([(30, 50, 140), (30, 30, 36), (150, 30, 40)])
    pen_text(c, HAND131, nx + 20, ny + 40, pick(rng, k, ["{n}："], ["{n} -"]).format(n=d[0]), 20, pen, "meta")
    y = ny + 82
    for line in in_pen(c, HAND131, wrap, asked(rng, k, joined=True), 20, nw - 44):
        if y > ny + nh - 110:
            break
        pen_text(c, HAND131, nx + 22, y, line, 20, pen, "body")
        y += 34
    sign = "—— " + k["asker"]
    pen_text(c, HAND131, nx + nw - 30 - in_pen(c, HAND131, lambda c: c.width(sign, 20)), y + 22, sign, 20, pen, "sender")
    photographed(c, rng)
    return c, k["truth"]


def cx_voice_dm(rng, scale, fonts):
    """A phone's direct chat with the asker, her name in the title bar: a chat history she forwarded between two
    colleagues, her voice message turned into text under it, a line of her own; the phone's owner answers on the
    right, unnamed."""
    k = content131(rng, *novel.item(rng, VOICE131))
    _, th = gen.theme(rng)
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey = th["text"], th["grey"]
    d = k["decoys"]
    gen.status_bar(c, th, rng)
    gen.title_bar(c, th, rng, 28, k["asker"], "sender")
    y = 92
    c.text((c.w - c.width(when131(rng, k), 11)) / 2, y, when131(rng, k), 11, grey, "time")
    y += 28
    # the forwarded chat history
    face(c, 12, y, 36, k["asker"], square=True)
    cw = 250
    head = ui(rng, k, ["{a}和{b}的聊天记录"], ["Chat history: {a} and {b}"]).format(a=d[2], b=d[3])
    lines = [fit(c, "%s：%s" % (d[2], pick(rng, k, ["客户问能不能加急", "译员名单更新了吗"], ["can we rush the client's job?",
                                                                          "is the translators list current?"])), 12, cw - 24),
             fit(c, "%s：%s" % (d[3], pick(rng, k, ["得先看看人手", "还差两个小语种"], ["depends who's free", "still short of two languages"])),
                 12, cw - 24)]
    hl = wrap(c, head, 14, cw - 24)[:2]
    h = 20 + 22 * len(hl) + 20 * len(lines) + 34
    c.rect(56, y, cw, h, th["other"], radius=8)
    for j, line in enumerate(hl):
        c.text(68, y + 10 + 22 * j, line, 14, fg, "meta")
    yy = y + 14 + 22 * len(hl)
    for line in lines:
        c.text(68, yy, line, 12, grey, "meta")
        yy += 20
    c.rect(68, yy + 6, cw - 24, 1, mix(th["other"], fg, 0.15))
    c.text(68, yy + 12, ui(rng, k, ["聊天记录"], ["Chat history"]), 11, grey, "chrome")
    y += h + 16
    # the voice message and its text
    face(c, 12, y, 36, k["asker"], square=True)
    secs = rng.randrange(18, 52)
    vw = 90 + secs * 2
    c.rect(56, y, vw, 40, th["other"], radius=8)
    c.text(70, y + 10, ")))", 14, fg, "chrome")
    c.text(56 + vw - 40, y + 11, "%d\"" % secs, 13, grey, "chrome")
    c.circle(56 + vw + 8, y + 16, 8, (240, 80, 70))
    y += 48
    y = bubble(c, 56, y, asked(rng, k, joined=rng.random() < 0.6), 14, 250, fg, mix(th["other"], th["bg"], 0.35), "body") + 4
    c.text(56, y, ui(rng, k, ["转文字完成"], ["Converted to text"]), 10, grey, "chrome")
    y += 24
    face(c, 12, y, 36, k["asker"], square=True)
    y = bubble(c, 56, y, pick(rng, k, ["要简洁点，像正规机构", "参考一下上面聊天里说的"], ["Keep it clean and official", "See the chat above"]),
               14, 250, fg, th["other"], "meta") + 14
    face(c, c.w - 48, y, 36, d[0], square=True)
    y = bubble(c, 0, y, pick(rng, k, ACKS131, EN_ACKS131), 14, 230, fg, th["own"], "meta", right=c.w - 56) + 14
    gen.input_bar(c, th, rng, c.h - 52)
    return c, k["truth"]


def cx_signing_invite(rng, scale, fonts):
    """A calendar's week with a signing ceremony's invitation open over it: the title, the time and room, the organiser
    (the asker), the guests with their answers, the notes with her request; the week's other appointments behind."""
    k = content131(rng, *novel.item(rng, INVITE131), no_size=0.12)
    c = Canvas(1280, 800, scale, (255, 255, 255), fonts)
    fg, grey, rule = (32, 33, 36), (95, 99, 104), (226, 228, 231)
    accent = rng.choice([(3, 155, 229), (121, 134, 203), (51, 182, 121)])
    d = k["decoys"]
    c.text(24, 18, ui(rng, k, ["日历"], ["Calendar"]), 20, fg, "chrome")
    c.text(150, 22, ui(rng, k, ["2025年4月"], ["April 2025"]), 16, fg, "chrome")
    face(c, c.w - 46, 12, 32, d[0])
    c.rect(0, 60, c.w, 1, rule)
    days = ui(rng, k, [["周一 7", "周二 8", "周三 9", "周四 10", "周五 11"]], [["Mon 7", "Tue 8", "Wed 9", "Thu 10", "Fri 11"]])
    gx, dw = 70, (c.w - 90) / 5
    for i, day in enumerate(days):
        c.text(gx + i * dw + 12, 74, day, 13, grey, "chrome")
        c.rect(gx + i * dw, 100, 1, c.h - 100, rule)
    for h in range(9):
        c.text(16, 112 + h * 76, "%d:00" % (9 + h), 11, grey, "time")
        c.rect(gx, 108 + h * 76, c.w - gx, 1, rule)
    events = [(0, 0.5, 1, ui(rng, k, ["部门例会"], ["Team meeting"])),
              (1, 2, 1.5, pick(rng, k, ["{n} 遗嘱咨询", "{n} 继承面谈"], ["{n}: wills advice", "{n}: probate talk"]).format(n=d[4])),
              (3, 1, 1, pick(rng, k, ["译员培训"], ["Translator training"])),
              (4, 5, 1.5, pick(rng, k, ["{n} 合同公证"], ["{n}: contract signing"]).format(n=d[5]))]
    for day, start, dur, title in events:
        x, y = gx + day * dw + 4, 108 + start * 76
        c.rect(x, y, dw - 8, dur * 76 - 4, mix((255, 255, 255), rng.choice(gen.AVATARS), 0.3), radius=4)
        c.text(x + 8, y + 6, fit(c, title, 12, dw - 24), 12, fg, "meta")
    # the invitation, its card as tall as its notes
    pw = 470
    px, py = gx + 2 * dw - 160, 120
    ask = asked(rng, k, joined=rng.random() < 0.5)
    client = pick(rng, k, ["华岳贸易", "德森机械"], ["Halloran Marine", "Dunmore Freight"])
    lead = pick(rng, k, ["当天公证员{n}到场见证，{c}来八个人。"], ["{n} will witness as notary; {c} are bringing eight."]).format(n=d[1], c=client)
    ph = 310 + 13 * 1.6 * len(wrap(c, lead, 13, pw - 80)) + 14 * 1.6 * len(wrap(c, ask, 14, pw - 80)) + 30
    c.rect(px + 4, py + 6, pw, ph, (200, 202, 206), radius=10)
    c.rect(px, py, pw, ph, (255, 255, 255), radius=10, outline=rule)
    c.rect(px + 24, py + 28, 16, 16, accent, radius=3)
    title = pick(rng, k, ["{c} 合作签约仪式"], ["Signing ceremony: {c}"]).format(c=client)
    c.text(px + 54, py + 22, fit(c, title, 18, pw - 80), 18, fg, "meta")
    c.text(px + 54, py + 52, ui(rng, k, ["4月9日 周三 · 14:00 – 15:30"], ["Wednesday, 9 April · 2:00 – 3:30pm"]), 13, grey, "time")
    c.text(px + 54, py + 74, ui(rng, k, ["二楼签约室"], ["Signing room, 2nd floor"]), 13, grey, "meta")
    y = py + 108
    named(c, px + 54, y, ui(rng, k, ["组织者：{n}"], ["Organiser: {n}"]).format(n=k["asker"]), k["asker"], 13, fg, "meta")
    y += 30
    c.text(px + 54, y, ui(rng, k, ["%d 位邀请对象 · %d 人接受"], ["%d guests · %d yes"]) % (4, 3), 13, fg, "chrome")
    y += 26
    for who, ans in ((d[1], 1), (d[2], 1), (d[3], 0), (d[0], 1)):
        face(c, px + 54, y, 24, who)
        c.text(px + 86, y + 3, fit(c, who, 13, 220), 13, fg, "meta")
        c.text_right(px + pw - 24, y + 3, ui(rng, k, ["接受", "待定"], ["Yes", "Maybe"]) if ans else ui(rng, k, ["待定"], ["Maybe"]), 12, grey,
                     "chrome")
        y += 32
    c.rect(px + 24, y + 4, pw - 48, 1, rule)
    y += 18
    y = lines_at(c, px + 54, y, lead, 13, fg, "meta", pw - 80, 1.6) + 4
    lines_at(c, px + 54, y, ask, 14, fg, "body", pw - 80, 1.6)
    return c, k["truth"]


def cx_guide_doc(rng, scale, fonts):
    """The clients' guide in an online document, its comment column open: the steps of a notarisation, the fees; a
    proof-reader @-mentioned on the steps, a resolved note on the fees, and the asker's thread on the guide's heading
    with the designer's answer in it; the document's owner and a viewer at the top."""
    k = content131(rng, *novel.item(rng, GUIDE131))
    c = Canvas(1280, 840, scale, (244, 245, 247), fonts)
    fg, grey, rule = (32, 32, 36), (104, 106, 112), (224, 225, 228)
    accent = rng.choice([(26, 115, 232), (150, 40, 60), (30, 110, 90)])
    d = k["decoys"]
    office = pick(rng, k, *OFFICE131)
    c.rect(0, 0, c.w, 56, (255, 255, 255))
    c.rect(18, 12, 28, 32, accent, radius=3)
    title = pick(rng, k, ["{o} 客户办证指南 v4"], ["{o}: client guide v4"]).format(o=office)
    c.text(58, 9, fit(c, title, 16, 700), 16, fg, "chrome")
    c.text(58, 33, ui(rng, k, ["所有者：{n} · 今天 10:02 保存"], ["Owner: {n} · saved today 10:02"]).format(n=d[4]), 11, grey, "meta")
    share_bar(c, rng, k, accent, rule, grey, viewer=d[5])
    px, pw = 40, 780
    c.rect(px, 74, pw, 800, (255, 255, 255), outline=rule)
    x, w = px + 60, pw - 120
    head = pick(rng, k, ["客户办证指南"], ["A guide for our clients"])
    hy = 104
    c.rect(x - 3, hy - 3, c.width(head, 22, True) + 6, 36, mix((255, 255, 255), (250, 200, 40), 0.45))
    c.text(x, hy, head, 22, fg, "meta", bold=True)
    y = 152
    y = lines_at(c, x, y, pick(rng, k, ["本指南说明办理公证的步骤、所需材料和收费标准。"],
                               ["This guide sets out how a notarisation works, what to bring and what it costs."]), 14, fg, "meta", w,
                 1.7) + 16
    h1 = y
    c.text(x, y, pick(rng, k, ["一、办理流程"], ["1. The steps"]), 17, fg, "meta", bold=True)
    y += 36
    steps = pick(rng, k, [["1. 预约并取号", "2. 提交身份证明和原件", "3. 公证员面谈、签字", "4. 缴费", "5. 领取公证书（约5个工作日）"]],
                 [["1. Book and take a ticket", "2. Show ID and the originals", "3. See the notary and sign", "4. Pay the fee",
                   "5. Collect the certificate (about 5 working days)"]])
    for s in steps:
        c.text(x + 12, y, s, 14, fg, "meta")
        y += 26
    y += 18
    h2 = y
    c.text(x, y, pick(rng, k, ["二、收费"], ["2. Fees"]), 17, fg, "meta", bold=True)
    y += 36
    fees = pick(rng, k, [["委托书公证  每件 200 元", "学历公证  每件 160 元", "译文（每页）  80 元起"]],
                [["Power of attorney  £95 per document", "Degree certificate  £80 per document", "Translation (per page)  from £40"]])
    for f in fees:
        c.text(x + 12, y, f, 14, fg, "meta")
        y += 26
    y += 18
    c.text(x, y, pick(rng, k, ["三、注意事项"], ["3. Good to know"]), 17, fg, "meta", bold=True)
    lines_at(c, x, y + 36, pick(rng, k, ["当事人须本人到场；代办须持经公证的委托书。外文材料须附中文译文。"],
                                ["You must come in person, or send someone with a notarised power of attorney. Papers in other "
                                 "languages need a certified translation."]), 14, fg, "meta", w, 1.7)
    comments = [(d[2], "@%s %s" % (d[3], pick(rng, k, ["第三步要不要写上带原件？", "流程再核对一遍"], ["should step 3 mention originals?",
                                                                                   "could you check the steps again?"])), h1, "meta", []),
                (d[3], pick(rng, k, ["收费已按新标准改好", "价格和前台一致了"], ["Fees updated to the new scale", "Prices now match reception"]), h2,
                 "resolved", [])]
    ask = (k["asker"], asked(rng, k, joined=rng.random() < 0.6), hy, "body", [(d[0], pick(rng, k, ACKS131, EN_ACKS131))])
    comments.insert(0, ask)
    comment_cards(c, rng, k, comments, (px + pw + 24, c.w - px - pw - 44), (fg, grey, accent, rule), face, when131, y=74)
    return c, k["truth"]


LOOKS131 = {name[3:]: f for name, f in globals().items() if name.startswith("cx_")}


if __name__ == "__main__":
    novel.main_of(LOOKS131, "novel131.")
