#!/usr/bin/python3 -B
"""A ninety-second group of screens, all from visa agencies, immigration
consultants and study-abroad advisers (a consultant's direct messages with
the in-house designer on a desktop messenger, an adviser's mail forwarding a
parent's earlier mail, an immigration office system's collateral request
record, a shared sheet for the study fair's booth, a client document
checklist with its comment column, a day's consultation timetable
photographed with a sticky note on it, the agency's intranet post with its
comments, a desktop's notification centre with a document shared), with
names, deliverables, asks, sizes, deadlines, labels and chatter of their own.

For evaluation only: these looks and this vocabulary are never trained or
tuned on, so the score on them is a check of how far the engine reads screens
it was not fitted to. Keep this file out of every training command; score
the set once.

  /usr/bin/python3 -B novel92.py --out DIR [--seed novel92] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel92.<look>", held out), so score.py reads the set
unchanged.
"""

import gen
import novel
from draw import Canvas
from novel import asked, bubble, chip, dash, due, face, lines_at, mix, pick, wrap
from novel5 import comment_cards, fit, ui
from novel16 import field, pen_text, photographed

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

COMMON92 = "杜程苏魏吕丁沈姚卢崔钟谭陆汪范石叶金姜任"
RARE92 = "訾郜"
GIVEN92 = ["远舸", "远岫", "海晏", "星槎", "渡远", "旅安", "向洋", "知航", "彼岸", "念桥", "逸帆", "越洋", "云程", "卓远"]
EN_FIRST92 = ["Clovis", "Silvanus", "Oenone", "Wilfrida", "Sacheverell", "Florimond", "Isaura", "Melchior", "Damaris", "Aloysius"]
EN_LAST92 = ["Eversholt", "Jerningham", "Knatchbull", "Mottershead", "Tankersley", "Bagshawe", "Clitheroe", "Dawtrey", "Gisborne",
             "Hartopp", "Iremonger", "Kempthorne", "Maplethorpe", "Yelverton", "Cadogan", "Dymoke"]
PINYIN92 = ["Ouyang Yuange", "Situ Haiyan", "Zhuo Xiangyang", "Dongfang Zhihang", "Cui Yuanxiu", "Shen Qicheng"]

ASKS92 = ["想请设计部帮忙做一版{d}", "{d}能安排人设计吗", "顾问组这边需要{d}，麻烦了", "帮我们出一个{d}好吗"]
EN_ASKS92 = ["Could the studio whip up a {d}?", "The advisers need a {d}", "Might the studio have time to design a {d}?",
             "We're hoping for a fresh {d}"]
# walls and stands are measured large, cards and leaflets small, booklets as pages, posts on screens in pixels
LARGE92 = ([("A1 竖着立", "A1"), ("86×207厘米", "86cm×207cm"), ("宽2.65米 高1.95米", "2.65m×1.95m"), ("620×1650mm", "620mm×1650mm")],
           [("A1, stood upright", "A1"), ("86 x 207 cm", "86cm×207cm"), ("2.65m wide, 1.95m tall", "2.65m×1.95m"),
            ("620 x 1650 mm", "620mm×1650mm")])
SMALL92 = ([("97×138毫米", "97mm×138mm"), ("A6 只印一面", "A6"), ("89×58mm", "89mm×58mm"), ("13×19cm", "13cm×19cm")],
           [("97 x 138 mm", "97mm×138mm"), ("A6, single-sided print", "A6"), ("89 by 58mm", "89mm×58mm")])
PAGE92 = ([("A4 骑马钉 20页", "A4"), ("192×268毫米", "192mm×268mm"), ("B5 对折成册", "B5")],
          [("A4, saddle-stitched, 20pp", "A4"), ("192 x 268 mm", "192mm×268mm"), ("B5, folded into a booklet", "B5")])
SCREEN92 = ([("970×415", "970×415"), ("1080×2180", "1080×2180"), ("1179*2412", "1179×2412")],
            [("970 x 415 px", "970×415"), ("1080x2180", "1080×2180"), ("1179 x 2412", "1179×2412")])
# what each look's asker is most likely to want, each with the sizes it is measured in
DM92 = [(("签证材料清单长图", "材料清单长图"), ("visa document checklist graphic", "checklist graphic"), [SCREEN92]),
        (("面签辅导课海报", "面签辅导"), ("interview coaching poster", "interview coaching"), [LARGE92, SCREEN92]),
        (("出签喜报模板", "出签喜报"), ("visa granted announcement template", "visa granted"), [SCREEN92])]
MAIL92 = [(("英国硕士申请说明会邀请函", "硕士申请说明会"), ("UK master's info evening invitation", "info evening"), [SMALL92, SCREEN92]),
          (("录取捷报展板", "录取捷报"), ("offers wall display board", "offers wall"), [LARGE92]),
          (("院校合作签约背景板", "签约背景板"), ("partner signing backdrop", "signing backdrop"), [LARGE92])]
RECORD92 = [(("技术移民项目三折页", "技术移民"), ("skilled migration brochure", "skilled migration"), [PAGE92]),
            (("前台品牌墙", "品牌墙"), ("reception brand wall", "brand wall"), [LARGE92]),
            (("咨询室门牌", "咨询室门牌"), ("consulting room signage set", "signage set"), [SMALL92])]
FAIR92 = [(("留学展展位背板", "展位背板"), ("study fair booth back wall", "booth back wall"), [LARGE92]),
          (("院校排名展架", "院校排名"), ("ranking tower for partner universities", "ranking tower"), [LARGE92]),
          (("展位抽奖卡", "抽奖卡"), ("booth lucky-dip card", "lucky-dip"), [SMALL92])]
DOC92 = [(("申根签证办理流程图", "办理流程图"), ("Schengen application flowchart", "application flowchart"), [SCREEN92, PAGE92]),
         (("客户手册封面", "客户手册封面"), ("client handbook cover", "client handbook cover"), [PAGE92]),
         (("行前指南小册子", "行前指南"), ("pre-departure booklet", "pre-departure"), [PAGE92, SMALL92])]
NOTE92 = [(("雅思冲刺班招生单页", "雅思冲刺"), ("IELTS crash course flyer", "crash course"), [SMALL92, PAGE92]),
          (("家长讲座签到台卡", "签到台卡"), ("parents' talk sign-in card", "sign-in card"), [SMALL92]),
          (("预约咨询二维码台签", "二维码台签"), ("booking QR desk stand", "QR desk stand"), [SMALL92, LARGE92])]
POST92 = [(("移民政策解读头图", "政策解读"), ("policy update newsletter header", "policy update"), [SCREEN92]),
          (("澳洲技术移民直播预热图", "直播预热"), ("migration webinar promo tile", "webinar promo"), [SCREEN92]),
          (("成功案例分享长图", "成功案例"), ("client success story graphic", "success story"), [SCREEN92])]
SHARE92 = [(("留学行前会邀请海报", "行前会"), ("pre-departure briefing poster", "briefing poster"), [LARGE92, SCREEN92]),
           (("签证中心指引图", "签证中心指引"), ("visa centre directions map", "directions map"), [SCREEN92, SMALL92]),
           (("寒假游学营宣传册", "游学营"), ("winter study tour brochure", "study tour"), [PAGE92])]

SIZE_FORMS92 = ["出图就按{s}", "尺寸请定成{s}", "成品尺寸拟为{s}"]
EN_SIZE_FORMS92 = ["artwork to come out at {s}", "going out at {s}", "sized to exactly {s}"]
DEADLINES92 = [("下周三递签前", "下周三递签"), ("12月24日上午十一点前", "12月24日上午十一点"), ("周五说明会前", "周五说明会"),
               ("放榜季开始前", "放榜季开始"), ("下周一签证例会前", "下周一签证例会"), ("大后天傍晚六点", "大后天傍晚六点")]
EN_DEADLINES92 = [("by Wednesday's lodgement run", "Wednesday's lodgement run"),
                  ("before the info evening on the 18th", "info evening on the 18th"), ("by Dec 29th", "Dec 29th"),
                  ("before offer season kicks off", "offer season kicks off"), ("by the Monday case review", "Monday case review")]
DEADLINE_FORMS92 = ["{t}要发到客户群", "{t}便要用到", "辛苦{t}出稿"]
EN_DEADLINE_FORMS92 = ["clients should have it {t}", "{t} would be just right", "please could it be done {t}"]
CHATTER92 = ["使馆预约系统又崩了", "体检报告记得扫描上传", "下午有家长来访，小会议室留一下", "护照快递到前台了", "新的资金证明模板在共享盘"]
EN_CHATTER92 = ["The embassy booking site is down again", "Biometrics slots open Thursday", "Courier has the passports",
                "Updated funds template is on the drive"]
ACKS92 = ["好的，院校logo包发我", "没问题，今晚排一下", "了解，我参考去年的版式", "行，客户照片授权确认了吗？"]
EN_ACKS92 = ["Sure, send the logo pack", "On it after the webinar", "I'll reuse last year's grid", "Fine by me, copy please"]


person92 = novel.person_of(EN_FIRST92, EN_LAST92, PINYIN92, ["Ouyang", "Situ", "Dongfang"], RARE92, COMMON92, GIVEN92, rare_share=0.02)


WORDS92 = dict(person=person92, asks=(ASKS92, EN_ASKS92), deadlines=(DEADLINES92, EN_DEADLINES92),
               size_forms=(SIZE_FORMS92, EN_SIZE_FORMS92), deadline_forms=(DEADLINE_FORMS92, EN_DEADLINE_FORMS92), mend=novel.as_written)


content92 = novel.content_of(WORDS92, EN_FIRST92, EN_LAST92)


def when92(rng, k):
    return ui(rng, k, ["刚刚", "9分钟前", "16:38", "昨天 19:05"], ["just now", "9 min ago", "4:38 PM", "Yesterday 7:05 PM"])


HAND92 = ("/usr/share/fonts/opentype/noto/NotoSerifCJK-Light.ttc", 2, "/usr/share/fonts/opentype/noto/NotoSerifCJK-Light.ttc", 2)


# ---------------------------------------------------------------- looks

def cx_adviser_dm(rng, scale, fonts):
    """A visa agency's desktop messenger open on a direct conversation: the conversation list with other colleagues
    and a group, the asker named in the chat's header (her bubbles on the left carry no name), the signed-in designer's
    own replies on the right; a client the asker talks about is named in her first message."""
    k = content92(rng, *novel.item(rng, DM92))
    dark = rng.random() < 0.3
    bg, side, rail = ((30, 31, 34), (38, 40, 44), (22, 23, 26)) if dark else ((245, 246, 248), (255, 255, 255), (40, 62, 110))
    fg, grey = ((222, 224, 228), (140, 144, 152)) if dark else ((30, 32, 38), (124, 128, 138))
    own, other = ((40, 96, 170), (52, 55, 60)) if dark else ((206, 228, 255), (255, 255, 255))
    own_fg = (240, 244, 250) if dark else fg
    accent = rng.choice([(40, 110, 230), (0, 150, 120), (220, 110, 30)])
    c = Canvas(1180, 760, scale, bg, fonts)
    d = k["decoys"]
    me = d[5]
    c.rect(0, 0, 64, c.h, rail)
    face(c, 12, 18, 40, me)
    for i in range(5):
        c.rect(20, 90 + i * 52, 24, 24, mix(rail, (255, 255, 255), 0.55 if i == 0 else 0.25), radius=6)
    lx, lw = 64, 290
    c.rect(lx, 0, lw, c.h, side)
    c.rect(lx + lw - 1, 0, 1, c.h, mix(side, fg, 0.12))
    c.rect(lx + 14, 16, lw - 28, 32, mix(side, fg, 0.06), radius=6)
    c.text(lx + 28, 23, ui(rng, k, ["搜索"], ["Search"]), 13, grey, "chrome")
    group = ui(rng, k, ["签证部全员(%d)"], ["Visa team (%d)"]) % rng.randrange(12, 40)
    ack = pick(rng, k, ACKS92, EN_ACKS92)
    rows = [(d[0], pick(rng, k, CHATTER92, EN_CHATTER92)), (group, "%s: %s" % (d[1], pick(rng, k, CHATTER92, EN_CHATTER92))),
            (d[2], pick(rng, k, ["[文件] 资金证明模板.docx", "好的谢谢"], ["[File] funds_letter.docx", "Thanks!"])),
            (d[3], pick(rng, k, ["[图片]", "明天几点开会？"], ["[Photo]", "What time tomorrow?"]))]
    rows.insert(rng.randrange(0, 3), (k["asker"], ack))
    y = 64
    mine = None
    stamps = ui(rng, k, [["16:52", "16:20", "15:47", "昨天", "周一"]], [["4:52 PM", "4:20 PM", "3:47 PM", "Yesterday", "Mon"]])
    for i, (who, last) in enumerate(rows):
        if who == k["asker"]:
            c.rect(lx, y, lw - 1, 66, mix(side, accent, 0.16))
            mine = stamps[i]
        face(c, lx + 14, y + 12, 42, who)
        c.text(lx + 66, y + 13, fit(c, who, 14, lw - 150), 14, fg, "meta", bold=who == k["asker"])
        c.text_right(lx + lw - 14, y + 15, stamps[i], 11, grey, "time")
        c.text(lx + 66, y + 37, fit(c, last, 12, lw - 84), 12, grey, "meta")
        y += 66
    x0 = lx + lw
    cw = c.w - x0
    c.rect(x0, 0, cw, 64, side)
    c.rect(x0, 64, cw, 1, mix(side, fg, 0.12))
    c.text(x0 + 24, 12, k["asker"], 17, fg, "sender", bold=True)
    c.text(x0 + 24, 38, ui(rng, k, ["签证部 · 高级顾问"], ["Visa team · Senior consultant"]), 11, grey, "meta")
    c.text_right(c.w - 24, 20, "···", 17, grey, "chrome")
    y = 86
    c.text(x0 + (cw - c.width(mine, 11)) / 2, y, mine, 11, grey, "time")
    y += 30
    parts = asked(rng, k, joined=rng.random() < 0.5).split("\n")
    client = d[4]
    msgs = [("them", pick(rng, k, ["在吗？", "忙不忙"], ["Hi, got a sec?", "Are you free?"]), "meta"),
            ("me", pick(rng, k, ["在的，你说", "在，怎么了"], ["Sure, go ahead", "Yep, what's up"]), "meta"),
            ("them", pick(rng, k, ["刚帮{n}递完签，客户说材料那张图看不太懂", "{n}的家长刚来过，问题特别多"],
                          ["Just lodged {n}'s file and the client found our old sheet confusing",
                           "{n}'s parents were in this morning with a lot of questions"]).format(n=client), "meta")]
    msgs += [("them", p, "body") for p in parts]
    msgs.append(("me", ack, "meta"))
    prev = None
    for who, text, role in msgs:
        if who == "them":
            if prev != "them":
                face(c, x0 + 22, y, 36, k["asker"])
            y = bubble(c, x0 + 70, y, text, 14, 430, fg, other, role, pad=13) + 12
        else:
            if prev != "me":
                face(c, c.w - 58, y, 36, me)
            y = bubble(c, 0, y, text, 14, 430, own_fg, own, role, right=c.w - 70, pad=13) + 12
        prev = who
    c.rect(x0, c.h - 130, cw, 1, mix(side, fg, 0.12))
    c.rect(x0, c.h - 129, cw, 129, side)
    c.text(x0 + 20, c.h - 118, ui(rng, k, ["表情   文件   截图   历史记录"], ["Emoji   File   Screenshot   History"]), 13, grey, "chrome")
    c.rect(c.w - 110, c.h - 46, 88, 32, accent, radius=4)
    c.text(c.w - 66 - c.width(ui(rng, k, ["发送"], ["Send"]), 13) / 2, c.h - 39, ui(rng, k, ["发送"], ["Send"]), 13,
           (255, 255, 255), "chrome")
    return c, k["truth"]


def cx_forward_mail(rng, scale, fonts):
    """A study-abroad adviser's mail in a webmail client, forwarding a parent's earlier mail: the From row names the
    asker, To and Cc name the designer and a manager, the request and the asker's signature, then the forwarded
    message's own From, Date and To rows and its text."""
    k = content92(rng, *novel.item(rng, MAIL92))
    c = Canvas(1240, 800, scale, (255, 255, 255), fonts)
    fg, grey, rule = (32, 34, 40), (108, 112, 122), (226, 228, 234)
    accent = rng.choice([(196, 40, 60), (20, 100, 200), (0, 130, 110)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 56, mix((255, 255, 255), accent, 0.08))
    c.text(22, 17, ui(rng, k, ["启明留学 · 企业邮箱"], ["Northstar Study Abroad · Mail"]), 16, accent, "chrome", bold=True)
    c.rect(330, 12, 460, 32, (255, 255, 255), radius=16, outline=rule)
    c.text(350, 19, ui(rng, k, ["搜索邮件"], ["Search mail"]), 13, grey, "chrome")
    c.text_right(c.w - 22, 19, d[5], 13, fg, "meta")
    c.rect(20, 72, 140, 38, accent, radius=19)
    c.text(48, 81, ui(rng, k, ["写邮件"], ["Compose"]), 14, (255, 255, 255), "chrome", bold=True)
    for i, f in enumerate(ui(rng, k, [["收件箱  9", "星标", "已发送", "草稿", "院校往来", "家长咨询"]],
                             [["Inbox  9", "Starred", "Sent", "Drafts", "Universities", "Parents"]])):
        if i == 0:
            c.rect(8, 124, 180, 30, mix((255, 255, 255), accent, 0.14), radius=15)
        c.text(28, 130 + i * 36, f, 13, fg, "chrome", bold=i == 0)
    x = 230
    w = c.w - x - 50
    subject = pick(rng, k, ["转发：关于下周说明会的几个问题", "Fwd: 家长咨询 + 物料需求"], ["Fwd: questions about next week's info evening",
                                                                         "Fwd: parent enquiry + a design job"])
    c.text(x, 76, subject, 19, fg, "meta", bold=True)
    chip(c, x + c.width(subject, 19, True) + 12, 78, ui(rng, k, ["收件箱"], ["Inbox"]), 11, grey, (238, 240, 244), "chrome")
    face(c, x, 118, 40, k["asker"])
    mail = "%s@%s" % (rng.choice(["adviser", "uk.team", "consult"]), rng.choice(["northstar-study.com", "qiming-liuxue.cn"]))
    labels = ui(rng, k, [("发件人：", "收件人：", "抄送：")], [("From:", "To:", "Cc:")])
    lw = max(c.width(l, 12) for l in labels) + 8
    c.text(x + 52, 116, labels[0], 12, grey, "chrome")
    c.text(x + 52 + lw, 115, k["asker"], 13, fg, "sender", bold=True)
    c.text(x + 58 + lw + c.width(k["asker"], 13, True), 116, "<%s>" % mail, 12, grey, "meta")
    c.text(x + 52, 137, labels[1], 12, grey, "chrome")
    c.text(x + 52 + lw, 137, d[0], 12, fg, "meta")
    c.text(x + 52, 157, labels[2], 12, grey, "chrome")
    c.text(x + 52 + lw, 157, ui(rng, k, ["{a}；{b}"], ["{a}; {b}"]).format(a=d[1], b=d[2]), 12, fg, "meta")
    c.text_right(c.w - 50, 118, ui(rng, k, ["12月15日 周一 17:26"], ["Mon 15 Dec, 5:26 PM"]), 12, grey, "time")
    c.rect(x, 186, w, 1, rule)
    y = 204
    c.text(x, y, pick(rng, k, ["{n}，你好：", "{n}："], ["Hi {n},", "Hello {n},"]).format(n=d[0]), 14, fg, "meta")
    y += 32
    y = lines_at(c, x, y, pick(rng, k, ["下面是一位家长的来信，说明会的流程她问得很细，我们这次得准备得正式一点。",
                                        "转一下家长的邮件给你看看背景，今年来咨询英国硕士的人特别多。"],
                                       ["Forwarding a parent's mail below for context; they asked a lot about the evening itself.",
                                        "See the parent's note below; UK master's enquiries are way up this year."]),
                 14, fg, "meta", w) + 6
    y = lines_at(c, x, y, asked(rng, k, joined=rng.random() < 0.6), 14, fg, "body", w, 1.6) + 14
    y = lines_at(c, x, y, pick(rng, k, ["多谢！"], ["Thanks so much,"]), 14, fg, "meta", w) + 8
    c.text(x, y, k["asker"], 14, fg, "sender", bold=True)
    c.text(x, y + 22, ui(rng, k, ["英国部 留学规划顾问 · 启明留学"], ["UK Admissions Adviser · Northstar Study Abroad"]), 12, grey, "meta")
    c.text(x, y + 40, ui(rng, k, ["电话 010-8%d"], ["Tel +44 20 7%d"]) % rng.randrange(1000000, 9999999), 12, grey, "meta")
    y += 82
    parent = d[3]
    pmail = rng.choice(["sunny", "mum", "family"]) + str(rng.randrange(10, 99)) + rng.choice(["@163.com", "@qq.com", "@gmail.com"])
    c.text(x, y, ui(rng, k, ["---------- 转发的邮件 ----------"], ["---------- Forwarded message ----------"]), 12, grey, "chrome")
    y += 24
    fwd = [(labels[0], "%s <%s>" % (parent, pmail)), (ui(rng, k, ["日期："], ["Date:"]), ui(rng, k, ["2025年12月13日 21:40"],
                                                                                          ["Sat, 13 Dec 2025, 21:40"])),
           (labels[1], "%s <%s>" % (k["asker"], mail))]
    for label, value in fwd:
        c.text(x, y, label + " " + value, 12, grey, "meta")
        y += 20
    y += 10
    lines_at(c, x, y, pick(rng, k, ["老师您好，孩子明年想申请英国的硕士，说明会需要提前准备什么材料吗？家长可以一起参加吗？另外想了解一下奖学金和住宿的情况。谢谢！"],
                                    ["Hello, our daughter hopes to apply for a UK master's next year. Should she bring anything to the "
                                     "info evening, and can parents come along? We'd also like to hear about scholarships and "
                                     "accommodation. Many thanks."]), 13, grey, "meta", w)
    return c, k["truth"]


def cx_request_record(rng, scale, fonts):
    """An immigration consultancy's office system open on a collateral request record: label and value rows with the
    requester, her branch, the item, its size and the date it is needed, the designer it is assigned to and the client
    case it is linked to; the description; the record's history beside it; the signed-in user in the top bar."""
    k = content92(rng, *novel.item(rng, RECORD92), no_size=0.1, no_deadline=0.1)
    c = Canvas(1260, 800, scale, (240, 242, 245), fonts)
    fg, grey, rule = (30, 34, 42), (112, 118, 130), (224, 227, 232)
    accent = rng.choice([(14, 90, 160), (150, 40, 60), (0, 120, 100)])
    d = k["decoys"]
    c.rect(0, 0, 210, c.h, mix(accent, (0, 0, 0), 0.35))
    c.text(22, 20, ui(rng, k, ["远航移民 · 工作台"], ["Farshore Migration"]), 15, (255, 255, 255), "chrome", bold=True)
    for i, m in enumerate(ui(rng, k, [["客户案件", "递签日程", "文件库", "市场需求", "报表"]],
                             [["Client cases", "Lodgements", "Documents", "Collateral requests", "Reports"]])):
        if i == 3:
            c.rect(0, 70 + i * 42, 210, 40, mix(accent, (0, 0, 0), 0.1))
        c.text(26, 80 + i * 42, m, 13, (230, 234, 240), "chrome")
    c.rect(210, 0, c.w - 210, 52, (255, 255, 255))
    c.rect(210, 52, c.w - 210, 1, rule)
    c.text(232, 17, ui(rng, k, ["市场需求 > 详情"], ["Collateral requests > Detail"]), 13, grey, "chrome")
    c.text_right(c.w - 24, 17, ui(rng, k, ["当前用户：{n}"], ["Signed in: {n}"]).format(n=d[5]), 12, fg, "meta")
    px, pw = 232, 640
    c.rect(px, 72, pw, 710, (255, 255, 255), radius=6)
    title = ui(rng, k, ["物料设计需求"], ["Collateral design request"])
    c.text(px + 24, 92, title, 19, fg, "meta", bold=True)
    chip(c, px + 36 + c.width(title, 19, True), 95, ui(rng, k, ["处理中"], ["In progress"]), 12, (255, 255, 255), accent, "chrome")
    c.text(px + 24, 126, ui(rng, k, ["单号 MK-25-%04d"], ["Ref CR-25-%04d"]) % rng.randrange(1, 9999), 12, grey, "meta")
    branch = pick(rng, k, ["国贸分部", "浦东分部", "天河分部"], ["City office", "Canary Wharf office", "Manchester office"])
    rows = [(ui(rng, k, ["提交人"], ["Requested by"]), k["asker"], "sender"),
            (ui(rng, k, ["所属分部"], ["Office"]), branch, "meta"),
            (ui(rng, k, ["提交时间"], ["Raised"]), ui(rng, k, ["2025-12-15 10:42"], ["15 Dec 2025, 10:42"]), "time"),
            (ui(rng, k, ["物料"], ["Item"]), k["deliverable"], "meta"),
            (ui(rng, k, ["尺寸"], ["Size"]), dash(k["size_text"]), "body"),
            (ui(rng, k, ["需要日期"], ["Needed by"]), dash(due(k)), "body"),
            (ui(rng, k, ["设计负责人"], ["Assigned designer"]), d[0], "meta"),
            (ui(rng, k, ["关联客户"], ["Linked client case"]), "%s · %s" % (d[1], pick(rng, k, ["加拿大联邦技术移民", "澳洲189"],
                                                                                       ["Skilled Worker visa", "Global Talent"])),
             "meta")]
    y = 160
    for i, (label, value, role) in enumerate(rows):
        c.rect(px + 16, y - 8, pw - 32, 38, (248, 249, 251) if i % 2 else (255, 255, 255))
        field(c, px + 30, y + 2, label, fit(c, value, 14, pw - 230), 14, fg, grey, role, 170)
        y += 38
    y += 18
    c.text(px + 30, y, ui(rng, k, ["需求描述"], ["Description"]), 14, grey, "chrome")
    c.rect(px + 30, y + 26, pw - 60, 150, (250, 251, 252), radius=4, outline=rule)
    why = pick(rng, k, ["最近来访的客户越来越多，前台和咨询室都需要更新。", "新政策出来以后咨询量翻倍，原来的资料已经过时。"],
               ["Walk-ins have doubled since the new rules and our old material is out of date.",
                "We're seeing a lot more clients and the current pieces look tired."])
    lines_at(c, px + 44, y + 38, why + "\n" + asked(rng, k, size=False, deadline=False), 14, fg, "body", pw - 90, 1.6)
    y += 196
    c.text(px + 30, y, ui(rng, k, ["附件"], ["Attachments"]), 14, grey, "chrome")
    c.text(px + 200, y, pick(rng, k, ["现场照片.jpg · 旧版.pdf"], ["site_photo.jpg · old_version.pdf"]), 13, accent, "meta")
    sx = px + pw + 20
    sw = c.w - sx - 24
    c.rect(sx, 72, sw, 470, (255, 255, 255), radius=6)
    c.text(sx + 20, 92, ui(rng, k, ["处理记录"], ["History"]), 15, fg, "chrome", bold=True)
    log = [(k["asker"], ui(rng, k, ["创建了需求"], ["created this request"]), ui(rng, k, ["12-15 10:42"], ["15 Dec 10:42"])),
           (d[2], ui(rng, k, ["审核通过，指派给 {n}"], ["approved and assigned to {n}"]).format(n=d[0]),
            ui(rng, k, ["12-15 14:10"], ["15 Dec 14:10"])),
           (d[0], ui(rng, k, ["将状态改为 处理中"], ["set status to In progress"]), ui(rng, k, ["12-16 09:03"], ["16 Dec 09:03"]))]
    y = 134
    for who, what, when in log:
        c.circle(sx + 20, y + 4, 10, accent)
        c.rect(sx + 24, y + 18, 2, 86, rule)
        c.text(sx + 42, y, who, 13, fg, "meta", bold=True)
        end = lines_at(c, sx + 42, y + 22, what, 12, fg, "meta", sw - 70)
        c.text(sx + 42, end + 4, when, 11, grey, "time")
        y += 110
    c.rect(sx, 560, sw, 222, (255, 255, 255), radius=6)
    c.text(sx + 20, 580, ui(rng, k, ["关注人"], ["Followers"]), 15, fg, "chrome", bold=True)
    for i, who in enumerate((d[3], d[4])):
        face(c, sx + 20, 618 + i * 44, 30, who)
        c.text(sx + 60, 624 + i * 44, who, 13, fg, "meta")
    return c, k["truth"]


def cx_fair_sheet(rng, scale, fonts):
    """A shared sheet for the study fair's booth: item, size / quantity, due, requested-by, owner and status columns;
    the other rows are bookings and errands, one row is the asker's design request with its size and date in their
    cells; the sheet's owner and who else has it open shown at the top."""
    k = content92(rng, *novel.item(rng, FAIR92), no_size=0.1, no_deadline=0.1)
    c = Canvas(1320, 470, scale, (255, 255, 255), fonts)
    fg, grey, rule = (32, 33, 36), (95, 99, 104), (216, 218, 222)
    accent = rng.choice([(16, 124, 65), (33, 100, 200), (180, 80, 30)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 46, accent)
    title = ui(rng, k, ["春季国际教育展 · 展位筹备清单"], ["Spring study fair · booth prep list"])
    c.text(16, 13, title, 15, (255, 255, 255), "chrome", bold=True)
    c.text(28 + c.width(title, 15, True), 16, ui(rng, k, ["已保存到云端"], ["Saved"]), 11, mix(accent, (255, 255, 255), 0.7), "chrome")
    c.text_right(c.w - 18, 15, ui(rng, k, ["{n} 等 3 人正在查看"], ["{n} and 2 others are viewing"]).format(n=d[5]), 12,
                 (255, 255, 255), "meta")
    c.rect(0, 46, c.w, 34, (243, 243, 243))
    c.text(16, 55, ui(rng, k, ["开始   插入   公式   数据   审阅   视图"], ["Home   Insert   Formulas   Data   Review   View"]), 12, fg,
           "chrome")
    c.text_right(c.w - 18, 56, ui(rng, k, ["创建者：{n}"], ["Created by {n}"]).format(n=d[0]), 11, grey, "meta")
    heads = ui(rng, k, [["事项", "尺寸/数量", "截止", "提出人", "负责人", "状态"]],
               [["Item", "Size / qty", "Due", "Requested by", "Owner", "Status"]])
    widths = [400, 170, 200, 170, 170, 120]
    x0, y0 = 46, 112
    c.rect(0, 80, c.w, 28, (250, 250, 250))
    c.rect(0, 107, c.w, 1, rule)
    c.text(14, 86, "fx", 12, grey, "chrome")
    c.rect(0, y0, c.w, 24, (246, 246, 246))
    x = x0
    for i, w in enumerate(widths):
        c.text(x + w / 2 - 4, y0 + 5, "ABCDEF"[i], 11, grey, "chrome")
        c.rect(x, y0, 1, 24, rule)
        x += w
    errands = pick(rng, k, [[("预订展位电源和网线", "1套"), ("租折叠椅", "12把"), ("院校代表接送车", "2辆"), ("矿泉水和纸杯", "10箱"),
                             ("签到平板借用", "3台")]],
                   [[("Book booth power and wifi", "1"), ("Hire folding chairs", "12"), ("Car for university reps", "2 trips"),
                     ("Water and cups", "10 cases"), ("Borrow sign-in tablets", "3")]])
    states = ui(rng, k, [["已完成", "进行中", "待确认"]], [["Done", "Doing", "To confirm"]])
    dates = ui(rng, k, [["12/18", "12/19", "12/20", "12/17", "12/19"]], [["18 Dec", "19 Dec", "20 Dec", "17 Dec", "19 Dec"]])
    rows = [[errands[i][0], errands[i][1], dates[i], d[1 + i % 4], d[1 + (i + 1) % 4], rng.choice(states), "meta"] for i in range(5)]
    target = rng.randrange(1, 5)
    rows.insert(target, [asked(rng, k, size=False, deadline=False), dash(k["size_text"]), dash(due(k)), k["asker"],
                         ui(rng, k, ["待分配"], ["Unassigned"]) if rng.random() < 0.4 else d[0],
                         ui(rng, k, ["待设计"], ["Needs design"]), "body"])
    y = y0 + 24
    for n, r in enumerate([heads + ["chrome"]] + rows):
        cells = [wrap(c, r[col], 13, widths[col] - 16) or [""] if col < 3 else [fit(c, r[col], 13, widths[col] - 14)]
                 for col in range(6)]
        rh = max(30, 12 + 20 * max(len(cell) for cell in cells))
        c.rect(0, y, 46, rh, (246, 246, 246), outline=rule)
        c.text(16, y + 8, str(n + 1), 11, grey, "chrome")
        x = x0
        for col, w in enumerate(widths):
            c.rect(x, y, w, rh, (255, 255, 255) if n else mix((255, 255, 255), accent, 0.1), outline=rule)
            role = r[6]
            if role == "body":
                role = "sender" if col == 3 else "meta" if col in (4, 5) else "body"
            for j, line in enumerate(cells[col]):
                c.text(x + 8, y + 7 + j * 20, line, 13, fg, role, bold=not n)
            x += w
        if r[6] == "body":
            cx = x0 + sum(widths[:3])
            c.rect(cx - 1, y - 1, widths[3] + 2, rh + 2, None, outline=accent)
            c.rect(cx + 1, y + 1, widths[3] - 2, rh - 2, None, outline=accent)
        y += rh
    c.rect(0, c.h - 32, c.w, 32, (243, 243, 243))
    for i, tab in enumerate(ui(rng, k, [["展位物料", "人员排班", "院校名单"]], [["Booth", "Staff rota", "Universities"]])):
        c.rect(50 + i * 120, c.h - 32, 116, 32, (255, 255, 255) if i == 0 else (243, 243, 243))
        c.text(66 + i * 120, c.h - 24, tab, 12, accent if i == 0 else grey, "chrome", bold=i == 0)
    return c, k["truth"]


def cx_checklist_doc(rng, scale, fonts):
    """A client document checklist in an online document, its comment column open: a colleague's comment on a line
    of the list, the asker's comment on the title asking for the design work with the designer @-mentioned, the
    designer's reply under it, a resolved comment; the last editor and a viewer named in the top bar."""
    k = content92(rng, *novel.item(rng, DOC92))
    c = Canvas(1280, 820, scale, (246, 247, 249), fonts)
    fg, grey, rule = (32, 33, 36), (100, 104, 112), (222, 224, 228)
    accent = rng.choice([(26, 115, 232), (200, 120, 0), (120, 60, 170)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 58, (255, 255, 255))
    name = ui(rng, k, ["申根短期签证 · 客户材料清单"], ["Schengen short-stay visa · client checklist"])
    c.rect(18, 14, 28, 30, accent, radius=3)
    c.text(58, 10, name, 16, fg, "chrome")
    c.text(58, 34, ui(rng, k, ["最近修改：{n} · 今天 11:20"], ["Last edited by {n} · today 11:20"]).format(n=d[3]), 11, grey, "meta")
    c.text_right(c.w - 130, 21, ui(rng, k, ["{n} 正在查看"], ["{n} is viewing"]).format(n=d[4]), 12, grey, "meta")
    c.rect(c.w - 110, 13, 92, 32, accent, radius=16)
    c.text(c.w - 88, 19, ui(rng, k, ["分享"], ["Share"]), 14, (255, 255, 255), "chrome")
    c.rect(0, 58, c.w, 1, rule)
    px, pw = 50, 760
    c.rect(px, 80, pw, 760, (255, 255, 255), outline=rule)
    heading = ui(rng, k, ["申根签证材料清单（旅游/探亲）"], ["Schengen visa: what to bring"])
    c.rect(px + 56, 118, c.width(heading, 23, True) + 6, 36, mix((255, 255, 255), accent, 0.22))
    c.text(px + 59, 121, heading, 23, fg, "meta", bold=True)
    c.text(px + 59, 168, pick(rng, k, ["以下材料请在递签前一周交到顾问处，复印件一律A4。"],
                              ["Please hand these to your consultant a week before your appointment; copies on A4."]), 13, grey,
           "meta")
    items = pick(rng, k, [["护照原件及首页复印件", "近六个月两寸白底照片 2张", "在职证明（中英文）", "近六个月银行流水", "往返机票预订单",
                           "酒店预订确认", "旅行医疗保险（保额不低于3万欧元）"]],
                 [["Passport, plus a copy of the photo page", "Two recent photos on a white background", "Letter from your employer",
                   "Six months of bank statements", "Return flight booking", "Hotel bookings for every night",
                   "Travel medical insurance, cover of at least EUR 30,000"]])
    y = 212
    anchors = []
    for i, item in enumerate(items):
        c.rect(px + 62, y + 3, 14, 14, None, outline=grey)
        c.text(px + 88, y, item, 14, fg, "meta")
        anchors.append(y)
        y += 38
    y += 14
    c.text(px + 59, y, ui(rng, k, ["注意事项"], ["Good to know"]), 17, fg, "meta", bold=True)
    lines_at(c, px + 59, y + 34, pick(rng, k, ["预约成功后请准时到签证中心按指纹；如五年内按过指纹且护照信息一致，可免于再次采集。"],
                                          ["Arrive on time for biometrics at the visa centre; if you gave fingerprints in the last five "
                                           "years you may not need to again."]), 13, fg, "meta", pw - 120)
    cx = px + pw + 28
    cw = c.w - cx - 22
    ask = "@%s %s" % (d[0], asked(rng, k, joined=rng.random() < 0.6))
    comments = [(k["asker"], ask, 110, "body", [(d[0], pick(rng, k, ACKS92, EN_ACKS92))]),
                (d[1], pick(rng, k, ["流水是不是要求余额三万以上？", "在职证明要盖公章吧"], ["Do we state a minimum balance here?",
                                                                         "Employer letter needs a stamp, right?"]),
                 anchors[3], "meta", []),
                (d[2], pick(rng, k, ["保险条款已和使馆要求核对", "照片尺寸已更正"], ["Insurance wording checked against the rules",
                                                                     "Photo wording fixed"]), anchors[5] + 40, "resolved", [])]
    comment_cards(c, rng, k, comments, (cx, cw), (fg, grey, accent, rule), face, when92)
    return c, k["truth"]


def cx_sticky_photo(rng, scale, fonts):
    """A printed day's consultation timetable photographed on the front desk: times, clients, consultants and rooms,
    the duty manager at the head; a sticky note stuck low on the page with the request written on it and signed by
    the asker."""
    k = content92(rng, *novel.item(rng, NOTE92), no_size=0.15)
    c = Canvas(860, 820, scale, (236, 234, 226), fonts)
    ink = (30, 30, 34)
    pen = rng.choice([(30, 46, 120), (36, 36, 40), (20, 90, 70)])
    d = k["decoys"]
    title = pick(rng, k, ["启明留学 · 今日咨询预约表"], ["NORTHSTAR STUDY ABROAD · TODAY'S APPOINTMENTS"])
    c.text((c.w - c.width(title, 21, True)) / 2, 48, title, 21, ink, "meta", bold=True)
    c.text(70, 96, ui(rng, k, ["日期：12月16日（周二）"], ["Date: Tue 16 December"]), 13, ink, "time")
    c.text_right(790, 96, ui(rng, k, ["值班经理：{n}"], ["Duty manager: {n}"]).format(n=d[0]), 13, ink, "meta")
    heads = ui(rng, k, [["时间", "客户", "咨询项目", "顾问", "房间"]], [["Time", "Client", "Enquiry", "Adviser", "Room"]])
    xs = [70, 150, 320, 560, 700]
    y = 140
    c.rect(60, y - 8, 740, 2, ink)
    for xx, h in zip(xs, heads):
        c.text(xx, y, h, 14, ink, "chrome", bold=True)
    c.rect(60, y + 28, 740, 1, ink)
    topics = pick(rng, k, [["英国硕士选校", "美本文书", "加拿大学签", "澳洲移民评估", "日本语言学校", "新加坡公立大学"]],
                  [["UK master's shortlist", "US college essays", "Canada study permit", "Australia skills check",
                    "Japan language school", "Singapore universities"]])
    times = ["09:30", "10:30", "11:30", "14:00", "15:00", "16:30"]
    clients = []
    while len(clients) < 6:  # the day's clients are no one else on the page
        who = person92(rng, k["english"])
        if " " in who and who.isascii():  # a printed list keeps the family name short
            who = who.split()[0] + " " + who.split()[1][0] + "."
        if who != k["asker"] and who not in d and who not in clients:
            clients.append(who)
    for i in range(6):
        yy = y + 42 + i * 36
        c.text(xs[0], yy, times[i], 13, ink, "time")
        c.text(xs[1], yy, fit(c, clients[i] + (ui(rng, k, ["家长"], [" (parent)"]) if i in (0, 3) else ""), 13, 160), 13, ink,
               "meta")
        c.text(xs[2], yy, fit(c, topics[i], 13, 250), 13, ink, "meta")
        c.text(xs[3], yy, fit(c, d[1 + i % 4], 13, 130), 13, ink, "meta")
        c.text(xs[4], yy, "A%d" % (1 + i % 3), 13, ink, "meta")
        c.rect(60, yy + 26, 740, 1, (170, 168, 160))
    c.text(70, y + 270, pick(rng, k, ["请顾问提前十分钟到前台领取客户档案。"], ["Advisers: collect client files from the desk ten minutes early."]),
           12, ink, "meta")
    # the sticky note, a little askew in colour only
    nx, ny, nw = rng.choice([120, 200, 300]), 480, 400
    lines = wrap(c, asked(rng, k, joined=rng.random() < 0.5), 19, nw - 40)
    nh = 70 + len(lines) * 30 + 40
    paper = rng.choice([(252, 236, 120), (255, 205, 210), (190, 232, 250)])
    c.rect(nx + 5, ny + 6, nw, nh, (200, 196, 180))
    c.rect(nx, ny, nw, nh, paper)
    c.rect(nx, ny, nw, 22, mix(paper, (0, 0, 0), 0.06))
    yy = ny + 34
    pen_text(c, HAND92, nx + 20, yy, pick(rng, k, ["设计部：", "给设计的："], ["Design team -", "For design:"]), 19, pen, "meta")
    yy += 34
    for line in lines:
        pen_text(c, HAND92, nx + 20, yy, line, 19, pen, "body")
        yy += 30
    sig = ("—— " if not k["english"] else "— ") + k["asker"]
    pen_text(c, HAND92, nx + nw - 24 - c.width(sig, 19), yy + 6, sig, 19, pen, "sender")
    photographed(c, rng)
    return c, k["truth"]


def cx_intranet_post(rng, scale, fonts):
    """The agency's intranet: a post in the 'requests' channel with the asker's byline ('posted by'), the request in its
    text, tags and likes naming others, comments under it where a manager @-mentions the designer and the designer
    answers; the sidebar names the week's duty adviser."""
    k = content92(rng, *novel.item(rng, POST92))
    dark = rng.random() < 0.25
    bg, panel = ((26, 28, 32), (38, 41, 46)) if dark else ((238, 240, 243), (255, 255, 255))
    fg, grey = ((226, 228, 232), (146, 150, 158)) if dark else ((30, 34, 42), (112, 118, 128))
    accent = rng.choice([(0, 118, 210), (200, 60, 80), (20, 140, 100)])
    rule = mix(panel, fg, 0.1)
    c = Canvas(1180, 720, scale, bg, fonts)
    d = k["decoys"]
    c.rect(0, 0, c.w, 54, panel)
    c.text(24, 15, ui(rng, k, ["远航移民 · 内网"], ["Farshore intranet"]), 17, accent, "chrome", bold=True)
    c.text(260, 18, ui(rng, k, ["动态   政策库   案例   通讯录"], ["Feed   Policy library   Cases   People"]), 13, grey, "chrome")
    face(c, c.w - 54, 9, 36, d[5])
    c.text_right(c.w - 64, 18, d[5], 12, fg, "meta")
    c.rect(20, 74, 200, 250, panel, radius=8)
    for i, ch in enumerate(ui(rng, k, [["# 全员公告", "# 市场需求", "# 政策更新", "# 茶水间"]],
                              [["# announcements", "# design-requests", "# policy-news", "# watercooler"]])):
        if i == 1:
            c.rect(28, 88 + i * 40, 184, 32, mix(panel, accent, 0.15), radius=6)
        c.text(40, 94 + i * 40, ch, 13, accent if i == 1 else fg, "chrome", bold=i == 1)
    mx, mw = 240, 640
    text = asked(rng, k, joined=rng.random() < 0.6)
    lines = wrap(c, text, 15, mw - 48)
    h = 224 + len(lines) * 26
    c.rect(mx, 74, mw, h, panel, radius=8)
    face(c, mx + 24, 94, 44, k["asker"])
    c.text(mx + 80, 96, k["asker"], 15, fg, "sender", bold=True)
    c.text(mx + 80, 120, ui(rng, k, ["发布于 # 市场需求 · 昨天 19:05"], ["posted in # design-requests · Yesterday 7:05 PM"]), 12,
           grey, "meta")
    c.text(mx + 24, 156, pick(rng, k, ["【设计需求】" + k["deliverable"]], ["Design request: " + k["deliverable"]]), 17, fg, "meta",
           bold=True)
    y = 192
    for line in lines:
        c.text(mx + 24, y, line, 15, fg, "body")
        y += 26
    y += 8
    xx = mx + 24
    for tag in ui(rng, k, [["设计", "本周"]], [["design", "this week"]]):
        xx = chip(c, xx, y, tag, 12, accent, mix(panel, accent, 0.14), "chrome")
    y += 40
    c.rect(mx + 24, y, mw - 48, 1, rule)
    c.text(mx + 24, y + 12, ui(rng, k, ["{a}、{b} 等 %d 人觉得很赞"], ["Liked by {a}, {b} and %d others"]).format(a=d[1], b=d[2])
           % rng.randrange(2, 9), 12, grey, "meta")
    y = 74 + h + 14
    comments = [(d[3], "@%s %s" % (d[0], pick(rng, k, ["这个你接一下？", "你看下排期"], ["can you take this one?", "one for your list?"]))),
                (d[0], pick(rng, k, ACKS92, EN_ACKS92)),
                (d[4], pick(rng, k, CHATTER92, EN_CHATTER92))]
    stamps = ui(rng, k, [["1小时前", "50分钟前", "12分钟前"]], [["1h", "50m", "12m"]])
    ch = 66 + sum(22 + 16 + len(wrap(c, t, 13, mw - 100)) * 19.5 for _, t in comments)
    c.rect(mx, y, mw, min(ch, c.h - y - 20), panel, radius=8)
    c.text(mx + 24, y + 16, ui(rng, k, ["评论 3"], ["3 comments"]), 14, fg, "chrome", bold=True)
    y += 50
    for (who, ctext), stamp in zip(comments, stamps):
        if y + 60 > c.h - 30:
            break
        face(c, mx + 24, y, 32, who)
        c.text(mx + 66, y, who, 13, fg, "meta", bold=True)
        c.text(mx + 74 + c.width(who, 13, True), y + 1, stamp, 11, grey, "time")
        y = lines_at(c, mx + 66, y + 22, ctext, 13, fg, "meta", mw - 100) + 16
    sx = mx + mw + 20
    sw = c.w - sx - 20
    c.rect(sx, 74, sw, 220, panel, radius=8)
    c.text(sx + 18, 92, ui(rng, k, ["本周值班顾问"], ["Duty adviser this week"]), 13, grey, "chrome", bold=True)
    face(c, sx + 18, 122, 36, d[4])
    c.text(sx + 64, 130, fit(c, d[4], 14, sw - 80), 14, fg, "meta")
    c.text(sx + 18, 184, ui(rng, k, ["递签提醒"], ["Lodgement reminders"]), 13, grey, "chrome", bold=True)
    c.text(sx + 18, 212, fit(c, pick(rng, k, CHATTER92, EN_CHATTER92), 12, sw - 36), 12, fg, "meta")
    c.text(sx + 18, 240, ui(rng, k, ["周四 · 澳洲 482 批量递交"], ["Thu · Skilled Worker batch"]), 12, fg, "meta")
    return c, k["truth"]


def cx_share_toasts(rng, scale, fonts):
    """A desktop's notification centre beside a half-hidden window: a case system's notice that a client's visa came
    through, a calendar invite from its organiser, "X shared a document with you" carrying the asker's note with the
    request, a mail from someone else; the taskbar clock at the foot."""
    k = content92(rng, *novel.item(rng, SHARE92))
    top, bottom = rng.choice([((46, 74, 120), (120, 150, 190)), ((40, 90, 80), (170, 190, 150)), ((80, 60, 110), (40, 40, 70))])
    c = Canvas(1280, 800, scale, top, fonts)
    for i in range(0, 800, 8):
        c.rect(0, i, 1280, 8, mix(top, bottom, i / 800))
    d = k["decoys"]
    dark = rng.random() < 0.5
    card = (38, 40, 46) if dark else (246, 247, 249)
    fg, grey = ((232, 234, 238), (160, 164, 172)) if dark else ((26, 28, 34), (108, 112, 122))
    # a window behind, half under the panel
    c.rect(60, 50, 820, 640, (255, 255, 255), radius=8)
    c.rect(60, 50, 820, 36, (236, 238, 242), radius=8)
    c.text(80, 59, ui(rng, k, ["启明留学 · 学生档案"], ["Northstar · Student files"]), 13, (60, 64, 72), "chrome")
    for i, h in enumerate(ui(rng, k, [["学生", "目标国家", "阶段", "下一步"]], [["Student", "Country", "Stage", "Next step"]])):
        c.text(100 + i * 190, 104, h, 12, (110, 114, 122), "chrome", bold=True)
    for i in range(8):
        c.rect(84, 130 + i * 56, 770, 44, (246, 247, 249), radius=4)
        c.rect(100, 145 + i * 56, 120, 14, (220, 223, 228))
        c.rect(290, 145 + i * 56, 80, 14, (232, 234, 238))
        c.rect(480, 145 + i * 56, 100, 14, (232, 234, 238))
        c.rect(670, 145 + i * 56, 150, 14, (232, 234, 238))
    px, pw = c.w - 400, 380
    c.rect(px - 10, 0, pw + 30, c.h - 48, mix(bottom, (0, 0, 0), 0.35))
    c.text(px + 6, 16, ui(rng, k, ["通知"], ["Notifications"]), 16, (255, 255, 255), "chrome", bold=True)
    c.text_right(px + pw - 6, 19, ui(rng, k, ["全部清除"], ["Clear all"]), 12, (220, 224, 230), "chrome")
    y = 52

    def toast(app, when, h):
        c.rect(px, y, pw, h, card, radius=10)
        c.rect(px + 14, y + 14, 18, 18, rng.choice(gen.AVATARS), radius=4)
        c.text(px + 40, y + 14, app, 12, grey, "chrome")
        c.text_right(px + pw - 14, y + 14, when, 11, grey, "time")
        return y + 42

    yy = toast(ui(rng, k, ["案件系统"], ["Case manager"]), ui(rng, k, ["现在"], ["now"]), 96)
    c.text(px + 14, yy, ui(rng, k, ["签证结果更新"], ["Visa decision received"]), 14, fg, "meta", bold=True)
    c.text(px + 14, yy + 24, fit(c, ui(rng, k, ["客户 {n} 的申请已获批准"], ["Client {n}: application approved"]).format(n=d[0]), 13,
                                 pw - 28), 13, fg, "meta")
    y += 108
    # the shared document with its note
    verb = ui(rng, k, ["{n} 共享给你"], ["{n} shared a document with you"]).format(n=k["asker"])
    doc = pick(rng, k, ["《%s 文案》", "《%s 需求说明》"], ["%s - copy", "%s brief"]) % k["deliverable"]
    note = asked(rng, k, joined=rng.random() < 0.6)
    vlines = wrap(c, verb, 14, pw - 28)
    nlines = wrap(c, note, 13, pw - 48)
    h = 42 + len(vlines) * 22 + 28 + len(nlines) * 20 + 14 + 46
    yy = toast(ui(rng, k, ["云文档"], ["Docs"]), ui(rng, k, ["2分钟前"], ["2m ago"]), h)
    for line in vlines:
        if k["asker"] in line:
            i = line.index(k["asker"])
            c.text(px + 14, yy, line[:i], 14, fg, "meta", bold=True)
            xx = px + 14 + c.width(line[:i], 14, True)
            c.text(xx, yy, k["asker"], 14, fg, "sender", bold=True)
            c.text(xx + c.width(k["asker"], 14, True), yy, line[i + len(k["asker"]):], 14, fg, "meta", bold=True)
        else:
            c.text(px + 14, yy, line, 14, fg, "meta", bold=True)
        yy += 22
    c.text(px + 14, yy, fit(c, doc, 13, pw - 28), 13, grey, "meta")
    yy += 28
    c.rect(px + 14, yy - 4, 3, len(nlines) * 20 + 4, grey)
    for line in nlines:
        c.text(px + 26, yy, line, 13, fg, "body")
        yy += 20
    yy += 14
    for i, b in enumerate(ui(rng, k, [["打开", "稍后"]], [["Open", "Later"]])):
        bw = (pw - 42) / 2
        c.rect(px + 14 + i * (bw + 14), yy, bw, 32, mix(card, fg, 0.1 if i else 0.18), radius=6)
        c.text(px + 14 + i * (bw + 14) + (bw - c.width(b, 13)) / 2, yy + 7, b, 13, fg, "chrome")
    y += h + 12
    yy = toast(ui(rng, k, ["日历"], ["Calendar"]), ui(rng, k, ["15分钟前"], ["15m ago"]), 96)
    c.text(px + 14, yy, fit(c, pick(rng, k, ["家长说明会彩排 · 今天 16:00"], ["Info evening run-through · 4:00 PM"]), 14, pw - 28), 14,
           fg, "meta", bold=True)
    c.text(px + 14, yy + 24, fit(c, ui(rng, k, ["组织者：{n}"], ["Organizer: {n}"]).format(n=d[1]), 13, pw - 28), 13, fg, "meta")
    y += 108
    if y + 96 < c.h - 60:
        yy = toast(ui(rng, k, ["邮件"], ["Mail"]), ui(rng, k, ["1小时前"], ["1h ago"]), 96)
        c.text(px + 14, yy, fit(c, d[2], 14, pw - 28), 14, fg, "meta", bold=True)
        c.text(px + 14, yy + 24, fit(c, pick(rng, k, ["院校代表下周来访行程", "无犯罪证明公证件已寄出"],
                                             ["University rep visit next week", "Police certificate posted"]), 13, pw - 28), 13,
               fg, "meta")
    c.rect(0, c.h - 48, c.w, 48, (28, 30, 36))
    for i in range(6):
        c.rect(520 + i * 44, c.h - 38, 28, 28, mix((28, 30, 36), rng.choice(gen.AVATARS), 0.6), radius=5)
    clock = "%d:%02d" % (rng.randrange(9, 18), rng.randrange(0, 60))
    c.text_right(c.w - 20, c.h - 42, clock, 13, (240, 240, 240), "chrome")
    c.text_right(c.w - 20, c.h - 22, "2025/12/16", 11, (200, 200, 200), "chrome")
    return c, k["truth"]


LOOKS92 = {name[3:]: f for name, f in globals().items() if name.startswith("cx_")}


if __name__ == "__main__":
    novel.main_of(LOOKS92, "novel92.")
