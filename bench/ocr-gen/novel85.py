#!/usr/bin/python3 -B
"""An eighty-fifth group of screens, all from dentists, opticians and
pharmacies (a dental practice's desktop messenger open on a direct
conversation with the front desk, an optician's mail forwarding the frame
supplier's note, a dentists' trade forum thread, a pharmacy chain's store
request record, a dental practice's shared task sheet, a pharmacy's internal
memo slip photographed with its fields filled in by hand, a shared document
for the optician's leaflet with its comment column, a pharmacy till with a
message toast over it), with names, deliverables, asks, sizes, deadlines,
labels and chatter of their own.

For evaluation only: these looks and this vocabulary are never trained or
tuned on, so the score on them is a check of how far the engine reads screens
it was not fitted to. Keep this file out of every training command; score
the set once.

  /usr/bin/python3 -B novel85.py --out DIR [--seed novel85] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel85.<look>", held out), so score.py reads the set
unchanged.
"""

import gen
import novel
from draw import Canvas
from novel import bubble, chip, dash, dot, due, lines_at, mix, pick, said, wrap
from novel5 import fit, ui
from novel16 import field, pen_text, photographed

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

COMMON85 = "王李张刘陈杨黄赵吴周徐孙马朱胡郭何林高罗"
RARE85 = "郄隗"
GIVEN85 = ["济民", "仲景", "慧中", "明睿", "佑宁", "君实", "晏舒", "若渊", "景琛", "芳菲", "书澄", "沐言", "承安", "济舟", "泽民",
           "德容", "涵清", "瑞安"]
EN_FIRST85 = ["Primrose", "Pomona", "Orson", "Ranulph", "Edris", "Hawise", "Juliot", "Kenward", "Sabeline", "Alfreda",
              "Gertrude", "Rhoswen"]
EN_LAST85 = ["Puddephatt", "Scholefield", "Whitehead", "Knowles", "Chadwick", "Farnsworth", "Hinchcliffe", "Beardsall",
             "Cresswell", "Kitson", "Roebuck", "Lonsdale", "Pinder", "Tordoff", "Pashley", "Utley", "Wormald"]
PINYIN85 = ["Zhong Jimin", "Yao Huizhong", "Liao Mingrui", "Jiang Youning", "Tan Junshi", "Fan Yanshu"]

# what each look's asker is most likely to want
DESK85 = ([("洁牙季优惠海报", "洁牙季"), ("候诊区电视轮播图", "电视轮播"), ("儿童涂氟宣传单", "涂氟")],
          [("scale-and-polish offer poster", "scale-and-polish"), ("waiting room TV slide", "waiting room TV"),
           ("children's fluoride leaflet", "fluoride leaflet")])
FRAMES85 = ([("镜架上新橱窗画", "镜架上新"), ("隐形眼镜柜台立牌", "隐形眼镜柜台"), ("验光复查提醒明信片", "复查提醒")],
            [("frame launch window display", "frame launch"), ("contact lens counter stand", "contact lens counter"),
             ("eye test reminder postcard", "reminder postcard")])
FORUM85 = ([("口腔诊所门楣灯牌", "门楣灯牌"), ("种植牙科普折页", "科普折页"), ("开业迎宾立牌", "迎宾立牌")],
           [("illuminated practice nameplate", "practice nameplate"), ("implant explainer leaflet", "implant explainer"),
            ("opening day banner stand", "banner stand")])
TICKET85 = ([("慢病关爱日海报", "慢病关爱日"), ("医保定点公示牌", "定点公示"), ("货架分类标签", "分类标签")],
            [("blood pressure check day poster", "blood pressure check"), ("flu jab sandwich board", "sandwich board"),
             ("shelf-edge category strip", "shelf-edge")])
SHEET85 = ([("复诊提醒卡", "复诊提醒卡"), ("隐形矫治案例展板", "隐形矫治案例"), ("牙刷礼包贴纸", "礼包贴纸")],
           [("recall reminder card", "recall reminder"), ("aligner case study board", "aligner case"),
            ("toothbrush gift pack sticker", "gift pack sticker")])
MEMO85 = ([("夜间售药窗口告示", "售药窗口"), ("代煎中药价目牌", "代煎"), ("处方取药指引牌", "取药指引")],
          [("out-of-hours hatch notice", "hatch notice"), ("prescription collection sign", "collection sign"),
           ("blister pack recycling poster", "recycling poster")])
LEAFLET85 = ([("镜片保养说明折页", "镜片保养"), ("青少年近视防控讲座海报", "近视防控"), ("隐形眼镜试戴券", "试戴券")],
             [("lens care leaflet", "lens care"), ("children's myopia talk poster", "myopia talk"),
              ("contact lens trial voucher", "trial voucher")])
TILL85 = ([("积分换购海报", "积分换购"), ("收银台三角台牌", "三角台牌"), ("环保购物袋印花", "购物袋印花")],
          [("points swap poster", "points swap"), ("checkout counter wobbler", "counter wobbler"),
           ("paper pharmacy bag print", "pharmacy bag")])

ASKS85 = ["{d}麻烦设计组排一下", "想请设计同事给做个{d}", "店里缺一份{d}，能帮忙做吗", "需要设计一个{d}"]
EN_ASKS85 = ["Could you design us a {d}?", "We're badly short of a {d}", "Would you be able to make a {d}?",
             "Can we get a {d} designed?"]
# signs and boards are measured large, cards and labels small, leaflets as pages, screens in pixels
LARGE85 = ([("600×850毫米", "600mm×850mm"), ("宽2.4米 高0.6米", "2.4m×0.6m"), ("1.2米×0.9米", "1.2m×0.9m"), ("70×160厘米", "70cm×160cm")],
           [("600 x 850 mm", "600mm×850mm"), ("2.4m wide x 0.6m high", "2.4m×0.6m"), ("70 x 160 cm", "70cm×160cm")])
SMALL85 = ([("95×54毫米", "95mm×54mm"), ("120×30mm", "120mm×30mm"), ("60×85毫米", "60mm×85mm"), ("A6 仅正面", "A6")],
           [("95 x 54 mm", "95mm×54mm"), ("120 by 30mm", "120mm×30mm"), ("A6, one side only", "A6")])
PAGE85 = ([("148×200毫米", "148mm×200mm"), ("A4 双折", "A4"), ("A5 四页", "A5")],
          [("148 x 200 mm", "148mm×200mm"), ("A4, folded in half", "A4"), ("A5, four pages", "A5")])
SCREEN85 = ([("1280×640", "1280×640"), ("1440*810", "1440×810"), ("1188×1584", "1188×1584")],
            [("1280 x 640 px", "1280×640"), ("1440x810", "1440×810"), ("1188 x 1584", "1188×1584")])
SIZE_FORMS85 = ["尺寸做成{s}", "按{s}的规格来", "画面定为{s}"]
EN_SIZE_FORMS85 = ["{s} is the size we need", "dimensions when finished: {s}", "it's to measure {s}"]
DEADLINES85 = [("周四门诊结束前", "周四门诊结束"), ("12月22日上午九点前", "12月22日上午九点"), ("体检周开始前", "体检周开始"),
               ("下周二护士交班前", "下周二护士交班"), ("医保检查前", "医保检查"), ("这周五关门前", "这周五关门"), ("元旦义诊前", "元旦义诊")]
EN_DEADLINES85 = [("by Wednesday's late clinic", "Wednesday's late clinic"), ("before the flu clinic on the 29th", "flu clinic on the 29th"),
                  ("by 10am on the 22nd", "10am on the 22nd"), ("before the Boxing Day reopening", "Boxing Day reopening"),
                  ("by Friday's practice meeting", "Friday's practice meeting")]
DEADLINE_FORMS85 = ["{t}能出来最好", "{t}一定要到位", "{t}交稿可以吗"]
EN_DEADLINE_FORMS85 = ["ready for us {t}", "{t} for preference", "ideally in our hands {t}"]
CHATTER85 = ["消毒柜周三检修", "今天三点以后不约新患者", "护理液到货了在二号柜", "医保系统晚上十点升级", "冷藏柜温度记得登记"]
EN_CHATTER85 = ["Autoclave service is Wednesday", "Fridge temperature log needs signing", "New frame stock is in the back room",
                "Card machine is playing up again"]
ACKS85 = ["好的，我先排个版给你看", "收到，有参考图的话发我", "行，明天出初稿", "没问题，标志源文件有吗"]
EN_ACKS85 = ["Sure, I'll mock something up", "Righto, pop the logo files over", "Fine, first draft tomorrow",
             "Happy to, any reference pictures?"]


person85 = novel.person_of(EN_FIRST85, EN_LAST85, PINYIN85, ["Zhong", "Yao", "Liao"], RARE85, COMMON85, GIVEN85, rare_share=0.02)


WORDS85 = dict(person=person85, asks=(ASKS85, EN_ASKS85), deadlines=(DEADLINES85, EN_DEADLINES85),
               size_forms=(SIZE_FORMS85, EN_SIZE_FORMS85), deadline_forms=(DEADLINE_FORMS85, EN_DEADLINE_FORMS85), mend=novel.as_written)


content85 = novel.content_of(WORDS85, EN_FIRST85, EN_LAST85)


def when85(rng, k):
    return ui(rng, k, ["刚刚", "9分钟前", "13:26", "昨天 18:05"], ["just now", "9 min ago", "1:26 PM", "Yesterday 6:05 PM"])


HAND85 = ("/usr/share/fonts/opentype/noto/NotoSerifCJK-Light.ttc", 2, "/usr/share/fonts/opentype/noto/NotoSerifCJK-Light.ttc", 2)


# ---------------------------------------------------------------- looks

def cx_desk_dm(rng, scale, fonts):
    """A dental practice's desktop messenger open on a direct conversation: the signed-in designer at the top of the
    list, the conversations down the side, the other party named only in the conversation's head; her messages on
    the left with the request (mentioning a patient), the designer's own replies on the right."""
    k = content85(rng, DESK85, rng.choice([SCREEN85, LARGE85, PAGE85]))
    dark = rng.random() < 0.3
    bg, side, pane = ((30, 31, 35), (40, 42, 47), (36, 37, 42)) if dark else ((240, 241, 244), (232, 234, 238), (245, 246, 248))
    fg, grey = ((226, 227, 231), (146, 148, 156)) if dark else ((30, 32, 38), (118, 121, 130))
    accent = rng.choice([(46, 160, 110), (50, 110, 220), (0, 150, 170)])
    theirs, mine = ((52, 54, 60), mix(accent, (36, 37, 42), 0.5)) if dark else ((255, 255, 255), mix(accent, (255, 255, 255), 0.72))
    c = Canvas(1180, 760, scale, bg, fonts)
    d = k["decoys"]
    c.rect(0, 0, 64, c.h, mix(side, (0, 0, 0), 0.25))
    dot(c, 12, 18, 40, rng, d[0])
    for i in range(4):
        c.rect(20, 90 + i * 56, 24, 24, mix(side, fg, 0.3 if i else 0.6), radius=6)
    c.rect(64, 0, 290, c.h, side)
    c.text(80, 18, d[0], 14, fg, "meta", bold=True)
    c.text(80, 40, ui(rng, k, ["贝齿口腔 · 设计 · 在线"], ["Pearlgate Dental · Design · online"]), 11, grey, "chrome")
    c.rect(78, 68, 262, 30, mix(side, fg, 0.08), radius=6)
    c.text(92, 74, ui(rng, k, ["搜索"], ["Search"]), 13, grey, "chrome")
    convs = [(k["asker"], None), (d[1], pick(rng, k, CHATTER85, EN_CHATTER85)),
             (ui(rng, k, ["全院通知群"], ["All-practice notices"]), d[3] + (": " if k["ui_en"] else "：")
              + pick(rng, k, ["周日全院大扫除", "新排班表已上传"], ["Deep clean on Sunday", "New rota uploaded"])),
             (d[4], pick(rng, k, ["发票我放你桌上了", "[图片]"], ["Invoice is on your desk", "[Photo]"])),
             (d[5], pick(rng, k, ["好的谢谢", "明天见"], ["Thanks!", "See you tomorrow"]))]
    rng.shuffle(convs)
    ask_parts = said(rng, k, joined=rng.random() < 0.5).split("\n")
    y = 112
    for who, preview in convs:
        sel = who == k["asker"]
        if sel:
            c.rect(70, y - 6, 278, 62, mix(side, accent, 0.22), radius=6)
            preview = ask_parts[-1]
        dot(c, 80, y, 40, rng, who)
        c.text(130, y + 1, fit(c, who, 13, 150), 13, fg, "meta", bold=True)
        c.text_right(338, y + 3, ui(rng, k, ["10:4%d"], ["10:4%d"]) % rng.randrange(0, 10) if sel else
                     ui(rng, k, ["昨天"], ["Yesterday"]), 10, grey, "time")
        c.text(130, y + 24, fit(c, preview, 11, 200), 11, grey, "meta")
        y += 68
    x0 = 354
    c.rect(x0, 0, c.w - x0, 64, pane)
    c.rect(x0, 64, c.w - x0, 1, mix(pane, fg, 0.12))
    c.text(x0 + 24, 12, k["asker"], 16, fg, "sender", bold=True)
    c.text(x0 + 24, 38, ui(rng, k, ["前台主管 · 贝齿口腔南门诊"], ["Front desk lead · Pearlgate Dental, Southgate"]), 11, grey, "meta")
    for i in range(3):
        c.rect(c.w - 110 + i * 34, 22, 20, 20, None, radius=5, outline=grey)
    patient = d[2]
    items = [("time", ui(rng, k, ["今天 10:38"], ["Today 10:38"])),
             ("them", pick(rng, k, ["在吗？想跟你说个事", "忙不忙？"], ["Got a minute?", "Are you free for a sec?"])),
             ("me", pick(rng, k, ["在的，你说", "不忙，怎么了"], ["Sure, go ahead", "Yep, what's up"])),
             ("them", pick(rng, k, ["刚才{p}来复诊，问我们有没有这方面的资料，前台拿不出来。", "{p}家长今天又问起这个，说别的诊所都有。"],
                           ["{p} was in for a check-up and asked if we had anything on it; we had nothing to hand.",
                            "{p}'s mum asked about it again today."]).format(p=patient))]
    items += [("them", p) for p in ask_parts]
    items.append(("me", pick(rng, k, ACKS85, EN_ACKS85)))
    y = 88
    face = rng.choice(gen.AVATARS)
    prev = None
    for who, text in items:
        if who == "time":
            c.text(x0 + (c.w - x0 - c.width(text, 11)) / 2, y, text, 11, grey, "time")
            y += 28
            continue
        body = text in ask_parts and who == "them"
        if who == "them":
            if prev != "them":
                c.circle(x0 + 20, y, 32, face)
                c.text(x0 + 29, y + 6, k["asker"][0].upper(), 14, (255, 255, 255), "chrome")
            y = bubble(c, x0 + 62, y, text, 14, 470, fg, theirs, "body" if body else "meta") + 10
        else:
            y = bubble(c, 0, y + 8, text, 14, 470, fg, mine, "meta", right=c.w - 24) + 18
        prev = who
    c.rect(x0, c.h - 120, c.w - x0, 1, mix(pane, fg, 0.12))
    for i in range(4):
        c.rect(x0 + 20 + i * 34, c.h - 108, 20, 20, None, radius=5, outline=grey)
    c.text(x0 + 20, c.h - 76, ui(rng, k, ["输入消息，按 Enter 发送"], ["Type a message, Enter to send"]), 13, grey, "chrome")
    c.rect(c.w - 110, c.h - 44, 86, 30, accent, radius=4)
    c.text(c.w - 88, c.h - 38, ui(rng, k, ["发送"], ["Send"]), 13, (255, 255, 255), "chrome")
    return c, k["truth"]


def cx_frames_mail(rng, scale, fonts):
    """An optician's mail forwarding the frame supplier's note: Subject with "Fwd", From, To and Cc rows, the
    branch manager's request and signature, then the supplier's forwarded mail with its own From, Date and To."""
    k = content85(rng, FRAMES85, rng.choice([LARGE85, SMALL85, PAGE85]))
    c = Canvas(1160, 740, scale, (255, 255, 255), fonts)
    fg, grey, rule = (32, 34, 40), (112, 116, 126), (226, 228, 233)
    accent = rng.choice([(20, 90, 160), (160, 60, 90), (0, 120, 120)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 48, (246, 247, 249))
    c.rect(0, 48, c.w, 1, rule)
    for i, b in enumerate(ui(rng, k, [["回复", "全部回复", "转发", "删除", "标记"]], [["Reply", "Reply all", "Forward", "Delete", "Flag"]])):
        c.text(24 + i * 100, 15, b, 13, fg if i < 3 else grey, "chrome")
    c.text_right(c.w - 24, 15, ui(rng, k, ["澄镜视光 企业邮箱"], ["Lenswick Opticians Mail"]), 13, accent, "chrome", bold=True)
    x, w = 40, c.w - 80
    subject = pick(rng, k, ["转发：新款镜架到店时间及陈列物料", "Fwd: 春季镜架陈列"], ["Fwd: New frames - delivery and display",
                                                                        "Fwd: Spring frame range"])
    c.text(x, 70, subject, 20, fg, "meta", bold=True)
    dot(c, x, 112, 44, rng, k["asker"])
    mail = "%s@%s" % (rng.choice(["branch.eastgate", "manager.riverside", "store07"]), rng.choice(["lenswick.co.uk", "chengjing-eye.cn"]))
    labels = ui(rng, k, [("发件人", "收件人", "抄送")], [("From", "To", "Cc")])
    lw = 70
    c.text(x + 58, 110, labels[0], 12, grey, "chrome")
    c.text(x + 58 + lw, 109, k["asker"], 14, fg, "sender", bold=True)
    c.text(x + 64 + lw + c.width(k["asker"], 14, True), 111, "<%s>" % mail, 12, grey, "meta")
    c.text(x + 58, 132, labels[1], 12, grey, "chrome")
    c.text(x + 58 + lw, 132, d[0], 12, fg, "meta")
    c.text(x + 58, 152, labels[2], 12, grey, "chrome")
    c.text(x + 58 + lw, 152, ui(rng, k, ["{a}；{b}"], ["{a}; {b}"]).format(a=d[1], b=d[2]), 12, fg, "meta")
    c.text_right(c.w - 40, 112, ui(rng, k, ["2025年12月16日 15:22"], ["16 Dec 2025, 15:22"]), 12, grey, "time")
    chip(c, x + 58, 176, ui(rng, k, ["附件 2 个"], ["2 attachments"]), 11, fg, (238, 240, 244), "chrome")
    c.rect(x, 210, w, 1, rule)
    y = 230
    c.text(x, y, pick(rng, k, ["{n}，你好：", "{n}："], ["Hi {n},", "Hello {n},"]).format(n=d[0]), 14, fg, "meta")
    y += 32
    y = lines_at(c, x, y, pick(rng, k, ["下面是供应商发来的到货安排，新款到店后要在橱窗和柜台做一轮陈列。",
                                        "供应商说新款下周到，我们店想借这个机会把陈列换一下。"],
                                       ["See below from the supplier - the new range lands soon and we want the window "
                                        "and counters refreshed for it.", "The new range is due next week, so we'd like to "
                                                                          "change the displays around it."]),
                 14, fg, "meta", w) + 6
    y = lines_at(c, x, y, said(rng, k, joined=rng.random() < 0.6), 14, fg, "body", w, 1.6) + 12
    y = lines_at(c, x, y, pick(rng, k, ["辛苦啦，谢谢！", "多谢！"], ["Many thanks,", "Thanks so much,"]), 14, fg, "meta", w) + 6
    c.text(x, y, k["asker"], 14, fg, "sender", bold=True)
    c.text(x, y + 22, ui(rng, k, ["店长 · 澄镜视光（东门店）"], ["Branch Manager · Lenswick Opticians, Eastgate"]), 12, grey, "meta")
    c.text(x, y + 40, ui(rng, k, ["电话 0571-8%d"], ["Tel 01904 %d"]) % rng.randrange(1000000, 9999999), 12, grey, "meta")
    y += 80
    c.text(x, y, ui(rng, k, ["---------- 转发的邮件 ----------"], ["---------- Forwarded message ----------"]), 12, grey, "chrome")
    rep = "%s@%s" % (rng.choice(["sales", "orders"]), rng.choice(["harbourframes.co.uk", "jingkuang-eyewear.cn"]))
    y += 22
    for label, value in ((labels[0], "%s <%s>" % (d[3], rep)), (ui(rng, k, ["日期"], ["Date"]), ui(rng, k, ["2025年12月12日 09:10"],
                                                                                                   ["12 Dec 2025, 09:10"])),
                         (labels[1], k["asker"])):
        field(c, x, y, label + ("：" if not k["ui_en"] else ":"), value, 12, grey, grey, "meta", lw)
        y += 20
    y += 10
    end = lines_at(c, x + 14, y, pick(rng, k, ["您好，贵店订的春季新款镜架共四十二副，预计下周三送到，产品图和价签见附件。如需陈列道具请提前告知。"],
                                         ["Hello, your order of forty-two frames from the spring range should reach you next "
                                          "Wednesday; product shots and price tickets are attached. Let us know if you "
                                          "need display props."]), 13, grey, "meta", w - 20)
    c.text(x + 14, end + 4, d[3], 13, grey, "meta")
    c.text(x + 14, end + 24, ui(rng, k, ["港湾镜架 · 客户经理"], ["Account Manager · Harbour Frames Ltd"]), 12, grey, "meta")
    c.rect(x, y - 4, 2, end + 44 - y, mix((255, 255, 255), grey, 0.5))
    return c, k["truth"]


def cx_chairside_forum(rng, scale, fonts):
    """A dentists' trade forum, the practice-management board: a thread whose opening post carries the request under
    "Posted by" (the practice owner's byline), votes down the side, replies from other members (one quoting the
    post, one tagging a colleague), the moderator and active members in the sidebar, the signed-in user at the top."""
    k = content85(rng, FORUM85, rng.choice([LARGE85, PAGE85]))
    dark = rng.random() < 0.3
    bg, panel = ((22, 24, 28), (34, 36, 41)) if dark else ((232, 235, 239), (255, 255, 255))
    fg, grey = ((220, 222, 226), (140, 144, 152)) if dark else ((28, 30, 36), (116, 120, 128))
    accent = rng.choice([(230, 90, 40), (0, 130, 200), (110, 70, 190)])
    c = Canvas(1140, 760, scale, bg, fonts)
    d = k["decoys"]
    c.rect(0, 0, c.w, 52, panel)
    c.text(24, 14, ui(rng, k, ["牙医圈 · 同行社区"], ["Chairside · the dental community"]), 18, accent, "chrome", bold=True)
    sx0 = 24 + c.width(ui(rng, k, ["牙医圈 · 同行社区"], ["Chairside · the dental community"]), 18, True) + 40
    c.rect(sx0, 11, 340, 30, mix(panel, fg, 0.06), radius=15)
    c.text(sx0 + 18, 17, ui(rng, k, ["搜索帖子"], ["Search posts"]), 13, grey, "chrome")
    dot(c, c.w - 180, 10, 32, rng, d[5])
    c.text(c.w - 140, 17, fit(c, d[5], 13, 120), 13, fg, "meta")
    c.text(24, 68, ui(rng, k, ["社区 > 诊所经营 > 找设计 / 外包"], ["Community > Practice management > Design help wanted"]), 12, grey,
           "chrome")
    x, w = 24, 760
    title = pick(rng, k, ["【求助】新诊所开业，求靠谱的设计", "有没有同行推荐做诊所物料的设计？"],
                 ["New practice opening - looking for a designer", "Anyone able to help with practice signage?"])
    text = said(rng, k, joined=rng.random() < 0.5)
    intro = pick(rng, k, ["我们是社区里的小诊所，四张牙椅，下个月正式开业。", "诊所刚装修完，还差一些门面物料。"],
                 ["We're a four-chair practice opening next month.", "The fit-out is done but we're short of a few pieces."])
    lines = wrap(c, intro, 15, w - 90) + wrap(c, text, 15, w - 90)
    h = 150 + len(lines) * 26
    y = 96
    c.rect(x, y, w, h, panel, radius=6)
    c.rect(x, y, 48, h, mix(panel, fg, 0.04), radius=6)
    c.text(x + 18, y + 16, "▲", 14, accent, "chrome")
    c.text(x + 14, y + 38, str(rng.randrange(8, 90)), 13, fg, "chrome", bold=True)
    c.text(x + 18, y + 60, "▼", 14, grey, "chrome")
    dot(c, x + 64, y + 14, 26, rng, k["asker"])
    by = ui(rng, k, ["发帖人 "], ["Posted by "])
    c.text(x + 98, y + 18, by, 12, grey, "chrome")
    c.text(x + 98 + c.width(by, 12), y + 18, k["asker"], 12, fg, "sender", bold=True)
    xx = x + 106 + c.width(by, 12) + c.width(k["asker"], 12, True)
    xx = chip(c, xx, y + 15, ui(rng, k, ["诊所主理人"], ["Practice owner"]), 11, (255, 255, 255), accent, "chrome")
    c.text(xx + 4, y + 18, "· " + when85(rng, k), 12, grey, "time")
    yy = lines_at(c, x + 64, y + 52, title, 18, fg, "meta", w - 90, 1.4, bold=True) + 8
    for line in wrap(c, intro, 15, w - 90):
        c.text(x + 64, yy, line, 15, fg, "meta")
        yy += 26
    for line in wrap(c, text, 15, w - 90):
        c.text(x + 64, yy, line, 15, fg, "body")
        yy += 26
    c.text(x + 64, y + h - 30, ui(rng, k, ["%d 条评论   分享   收藏"], ["%d comments   Share   Save"]) % rng.randrange(3, 20), 12,
           grey, "chrome")
    y += h + 14
    replies = [(d[0], pick(rng, k, ["可以私信我，之前给好几家诊所做过，作品集在主页。", "我这边能接，尺寸和时间都没问题。"],
                           ["I've done a few practices, portfolio's on my profile - drop me a message.",
                            "Happy to take this on, the size and date work for me."]), None),
               (d[1], pick(rng, k, ["@{m} 你们上次找的那家印厂挺好，推荐给楼主", "@{m} 这个你熟，帮看看"],
                           ["@{m} your print shop was good, worth passing on?", "@{m} this is your area"]).format(m=d[2]), None),
               (d[3], pick(rng, k, ["同城的话我可以介绍", "顶一下"], ["Bump - I know someone local", "Following"]),
                fit(c, text.split("\n")[0], 12, w - 190))]
    for who, txt, quote in replies:
        if y + 90 > c.h:
            break
        hh = 70 + (34 if quote else 0) + len(wrap(c, txt, 14, w - 90)) * 22
        c.rect(x + 30, y, w - 30, hh, panel, radius=6)
        dot(c, x + 46, y + 12, 24, rng, who)
        c.text(x + 80, y + 15, who, 12, fg, "meta", bold=True)
        c.text(x + 88 + c.width(who, 12, True), y + 15, "· " + when85(rng, k), 12, grey, "time")
        yy = y + 42
        if quote:
            c.rect(x + 80, yy, w - 130, 26, mix(panel, fg, 0.06))
            c.rect(x + 80, yy, 3, 26, grey)
            c.text(x + 90, yy + 5, quote, 12, grey, "meta")
            yy += 34
        lines_at(c, x + 80, yy, txt, 14, fg, "meta", w - 130, 1.55)
        y += hh + 10
    sx = x + w + 20
    sw = c.w - sx - 24
    c.rect(sx, 96, sw, 250, panel, radius=6)
    c.text(sx + 16, 112, ui(rng, k, ["关于本版"], ["About this board"]), 14, fg, "chrome", bold=True)
    lines_at(c, sx + 16, 142, ui(rng, k, ["诊所开业、装修、物料和外包设计的交流区。"], ["Fit-outs, signage, print and outsourced design."]),
             12, grey, "chrome", sw - 32)
    c.text(sx + 16, 200, ui(rng, k, ["版主"], ["Moderator"]), 12, grey, "chrome")
    c.text(sx + 16, 220, fit(c, d[4], 13, sw - 32), 13, fg, "meta")
    c.text(sx + 16, 256, ui(rng, k, ["本周活跃"], ["Active this week"]), 12, grey, "chrome")
    c.text(sx + 16, 276, fit(c, ui(rng, k, ["{a}、{b}"], ["{a}, {b}"]).format(a=d[1], b=d[0]), 13, sw - 32), 13, fg, "meta")
    c.rect(sx, 360, sw, 44, accent, radius=22)
    label = ui(rng, k, ["发表回复"], ["Add a comment"])
    c.text(sx + (sw - c.width(label, 14, True)) / 2, 372, label, 14, (255, 255, 255), "chrome", bold=True)
    return c, k["truth"]


def cx_store_ticket(rng, scale, fonts):
    """A pharmacy chain's store system open on a request record: tabs, a two-column grid of label and value rows
    (the submitter beside the handler, the store manager and the pharmacist on duty), the item, its size and the
    date it is wanted in their own fields, the description, and the record's history; the signed-in user up top."""
    k = content85(rng, TICKET85, rng.choice([LARGE85, SMALL85]), no_size=0.1, no_deadline=0.1)
    c = Canvas(1240, 800, scale, (240, 242, 245), fonts)
    fg, grey, rule = (30, 34, 42), (110, 116, 128), (224, 227, 232)
    accent = rng.choice([(0, 140, 90), (30, 100, 200), (200, 60, 60)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 50, accent)
    c.text(22, 14, ui(rng, k, ["济安堂大药房 · 门店运营平台"], ["Marlowe & Finch Chemists · Store Ops"]), 16, (255, 255, 255), "chrome",
           bold=True)
    c.text_right(c.w - 22, 16, ui(rng, k, ["当前用户：{n}"], ["Signed in: {n}"]).format(n=d[4]), 13, (255, 255, 255), "meta")
    c.rect(0, 50, 180, c.h - 50, (255, 255, 255))
    for i, m in enumerate(ui(rng, k, [["工作台", "门店需求", "补货申请", "陈列巡检", "培训", "报表"]],
                             [["Home", "Store requests", "Replenishment", "Display checks", "Training", "Reports"]])):
        if i == 1:
            c.rect(0, 70 + i * 42, 180, 36, mix((255, 255, 255), accent, 0.12))
            c.rect(0, 70 + i * 42, 3, 36, accent)
        c.text(24, 78 + i * 42, m, 13, fg if i == 1 else grey, "chrome", bold=i == 1)
    x = 204
    no = ui(rng, k, ["XQ%d"], ["SR%d"]) % rng.randrange(20251200, 20251299)
    c.text(x, 68, ui(rng, k, ["门店需求 / 详情"], ["Store requests / Detail"]), 12, grey, "chrome")
    c.text(x, 92, ui(rng, k, ["宣传物料设计需求"], ["Marketing print request"]) + "  " + no, 19, fg, "meta", bold=True)
    chip(c, x, 126, ui(rng, k, ["处理中"], ["In progress"]), 12, (255, 255, 255), accent, "chrome")
    tabs = ui(rng, k, [["基本信息", "附件 (3)", "处理记录"]], [["Details", "Files (3)", "History"]])
    tx = x
    for i, t in enumerate(tabs):
        c.text(tx, 170, t, 14, accent if i == 0 else grey, "chrome", bold=i == 0)
        if i == 0:
            c.rect(tx, 194, c.width(t, 14, True), 3, accent)
        tx += c.width(t, 14, True) + 40
    c.rect(x, 197, c.w - x - 24, 1, rule)
    c.rect(x, 212, c.w - x - 24, 300, (255, 255, 255), radius=6)
    store = pick(rng, k, ["人民路店", "滨湖新城店", "中心医院店"], ["High Street branch", "Hospital Road branch", "Market Square"])
    left = [(ui(rng, k, ["提交人"], ["Submitted by"]), k["asker"], "sender"),
            (ui(rng, k, ["所属门店"], ["Store"]), store, "meta"),
            (ui(rng, k, ["物料名称"], ["Item"]), k["deliverable"], "meta"),
            (ui(rng, k, ["成品尺寸"], ["Size"]), dash(k["size_text"]), "body"),
            (ui(rng, k, ["期望完成"], ["Wanted by"]), dash(due(k)), "body")]
    right = [(ui(rng, k, ["处理人"], ["Handler"]), d[0], "meta"),
             (ui(rng, k, ["店长"], ["Store manager"]), d[1], "meta"),
             (ui(rng, k, ["当班药师"], ["Pharmacist on duty"]), d[2], "meta"),
             (ui(rng, k, ["提交时间"], ["Submitted"]), ui(rng, k, ["2025-12-15 11:42"], ["15 Dec 2025 11:42"]), "time"),
             (ui(rng, k, ["数量"], ["Quantity"]), str(rng.randrange(1, 40)), "meta")]
    colw = (c.w - x - 24) / 2
    for col, rows in enumerate((left, right)):
        for i, (label, value, role) in enumerate(rows):
            yy = 232 + i * 54
            c.text(x + 24 + col * colw, yy, label, 12, grey, "chrome")
            c.text(x + 24 + col * colw, yy + 20, fit(c, value, 14, colw - 48), 14, fg, role)
    y = 530
    c.rect(x, y, c.w - x - 24, 130, (255, 255, 255), radius=6)
    c.text(x + 24, y + 16, ui(rng, k, ["需求描述"], ["Description"]), 13, grey, "chrome", bold=True)
    why = pick(rng, k, ["门店最近来咨询的老顾客多，现有的东西太旧了。", "总部新规定要求门店统一更换。"],
               ["Lots of regulars asking at the counter and what we have is tired.", "Head office wants every branch to match."])
    lines_at(c, x + 24, y + 44, why + "\n" + said(rng, k, size=False, deadline=False), 14, fg, "body", c.w - x - 80, 1.6)
    y = 676
    c.rect(x, y, c.w - x - 24, 110, (255, 255, 255), radius=6)
    c.text(x + 24, y + 14, ui(rng, k, ["最近动态"], ["Latest activity"]), 13, grey, "chrome", bold=True)
    acts = [(d[3], ui(rng, k, ["将需求指派给 {n}"], ["assigned this to {n}"]).format(n=d[0])),
            (d[0], ui(rng, k, ["已接单，预计两天内出稿"], ["accepted - first draft in two days"]))]
    for i, (who, act) in enumerate(acts):
        yy = y + 42 + i * 30
        c.circle(x + 24, yy + 4, 10, accent if i else grey)
        c.text(x + 44, yy, who, 13, fg, "meta", bold=True)
        c.text(x + 52 + c.width(who, 13, True), yy, act, 13, fg, "meta")
        c.text_right(c.w - 48, yy, when85(rng, k), 11, grey, "time")
    return c, k["truth"]


def cx_task_sheet(rng, scale, fonts):
    """A dental practice's shared task sheet in a desktop spreadsheet: task, kind, raised-by, owner, size, due and
    progress columns; the other rows are the practice's own jobs, one row is the design request with its size and
    date in their cells and the asker under "raised by"; a cell note from someone else hangs off the row."""
    k = content85(rng, SHEET85, rng.choice([SMALL85, LARGE85]), no_size=0.1, no_deadline=0.1)
    c = Canvas(1320, 500, scale, (255, 255, 255), fonts)
    fg, grey, rule = (30, 31, 34), (96, 100, 106), (214, 217, 222)
    accent = rng.choice([(33, 115, 70), (40, 90, 180), (190, 80, 40)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 30, accent)
    name = ui(rng, k, ["贝齿口腔 运营事项表.xlsx"], ["Pearlgate practice tasks.xlsx"])
    c.text((c.w - c.width(name, 13)) / 2, 6, name, 13, (255, 255, 255), "chrome")
    c.text_right(c.w - 16, 7, ui(rng, k, ["{n}（已共享）"], ["{n} (shared)"]).format(n=d[5]), 11, (255, 255, 255), "meta")
    c.rect(0, 30, c.w, 58, (243, 244, 246))
    c.text(14, 36, ui(rng, k, ["文件   开始   插入   页面布局   公式   数据   审阅   视图"],
                      ["File   Home   Insert   Page Layout   Formulas   Data   Review   View"]), 12, fg, "chrome")
    for i in range(14):
        c.rect(14 + i * 34, 60, 24, 20, mix((243, 244, 246), fg, 0.1 + (i % 3) * 0.05), radius=3)
    c.rect(0, 88, c.w, 26, (255, 255, 255))
    c.rect(0, 113, c.w, 1, rule)
    heads = ui(rng, k, [["事项", "类别", "提出人", "负责人", "尺寸", "截止", "进度"]],
               [["Task", "Kind", "Raised by", "Owner", "Size", "Due", "Progress"]])
    widths = [400, 90, 150, 150, 150, 200, 110]
    x0, y0 = 40, 120
    x = x0
    for i, wd in enumerate(widths):
        c.rect(x, y0, wd, 22, (236, 238, 241), outline=rule)
        c.text(x + wd / 2 - 4, y0 + 4, "ABCDEFG"[i], 11, grey, "chrome")
        x += wd
    kinds = ui(rng, k, [["回访", "采购", "院感", "排班", "设计"]], [["Recall", "Stock", "Infection ctl", "Rota", "Design"]])
    jobs = pick(rng, k, [["上月洁牙患者电话回访", "采购一次性口镜和吸唾管", "灭菌记录本换新", "春节值班表", "三号椅脚踏维修"]],
                [["Call last month's hygiene patients", "Order mirrors and saliva ejectors", "New sterilisation log book",
                  "Holiday cover rota", "Chair 3 foot pedal repair"]])
    progress = ui(rng, k, [["进行中", "已完成", "未开始"]], [["Doing", "Done", "Not started"]])
    rows = [[jobs[i], kinds[i % 4], d[i % 4], d[(i + 1) % 4], "—", ui(rng, k, ["12月%d日"], ["%d Dec"]) % (18 + i),
             rng.choice(progress), "meta"] for i in range(5)]
    target = rng.randrange(1, 5)
    rows.insert(target, [said(rng, k, size=False, deadline=False), kinds[4], k["asker"], d[4], dash(k["size_text"]), dash(due(k)),
                         progress[2], "body"])
    y = y0 + 22
    note_at = None
    for n, r in enumerate([heads + ["chrome"]] + rows):
        lines = wrap(c, r[0], 13, widths[0] - 14) or [""]
        rh = max(28, 10 + 19 * len(lines))
        c.rect(0, y, x0, rh, (236, 238, 241), outline=rule)
        c.text(12, y + 7, str(n + 1), 11, grey, "chrome")
        x = x0
        for col, wd in enumerate(widths):
            c.rect(x, y, wd, rh, (255, 255, 255) if n else mix((255, 255, 255), accent, 0.12), outline=rule)
            role = r[7]
            if role == "body" and col in (1, 3, 6):
                role = "meta"
            if role == "body" and col == 2:
                role = "sender"
            if col == 0:
                for j, line in enumerate(lines):
                    c.text(x + 6, y + 6 + j * 19, line, 13, fg, role, bold=not n)
            else:
                c.text(x + 6, y + 6, fit(c, r[col], 13, wd - 12), 13, fg, role, bold=not n)
            x += wd
        if r[7] == "body":
            c.rect(x0 + sum(widths[:2]), y, widths[2], rh, None, outline=accent)
            c.rect(x0 + sum(widths[:2]) + 1, y + 1, widths[2] - 2, rh - 2, None, outline=accent)
            note_at = (x0 + sum(widths[:4]), y, rh)
        y += rh
    c.rect(0, 88, 90, 26, (255, 255, 255), outline=rule)
    c.text(10, 93, "C%d" % (target + 2), 12, fg, "chrome")
    c.text(100, 93, "fx   " + k["asker"], 12, fg, "meta")
    if note_at:  # a note hung on the size cell by someone else
        nx, ny, nh = note_at
        c.draw.polygon([(c.px(nx - 8), c.px(ny)), (c.px(nx), c.px(ny)), (c.px(nx), c.px(ny + 8))], fill=(220, 40, 40))
        nw, ny = 270, ny + nh + 4
        box = [c.px(nx + 12), c.px(ny), c.px(nx + 12 + nw), c.px(ny + 70)]
        c.drawn = [t for t in c.drawn if t["box"][2] <= box[0] or t["box"][0] >= box[2] or t["box"][3] <= box[1]
                   or t["box"][1] >= box[3]]
        c.rect(nx + 12, ny, nw, 70, (255, 252, 220), outline=(200, 190, 130))
        c.text(nx + 22, ny + 8, d[5] + (":" if k["ui_en"] else "："), 12, fg, "meta", bold=True)
        lines_at(c, nx + 22, ny + 28, pick(rng, k, ["诊室那面墙我量过了，别做太大", "印厂说下周排期满了"],
                                           ["I measured the surgery wall - don't go bigger", "Printer is busy all next week"]),
                 12, fg, "meta", nw - 24, 1.4)
    c.rect(0, c.h - 28, c.w, 28, (243, 244, 246))
    for i, t in enumerate(ui(rng, k, [["本周", "十二月", "已归档"]], [["This week", "December", "Archive"]])):
        if i == 0:
            c.rect(40, c.h - 28, 90, 28, (255, 255, 255))
        c.text(52 + i * 100, c.h - 22, t, 12, accent if i == 0 else grey, "chrome")
    return c, k["truth"]


def cx_memo_photo(rng, scale, fonts):
    """A pharmacy's printed internal memo slip photographed on the dispensary counter: printed To, From, Cc, Date and
    Re boxes filled in by hand (the asker in From), the note in her hand below mentioning a customer, and the
    handling box at the foot initialled by someone else."""
    k = content85(rng, MEMO85, rng.choice([LARGE85, SMALL85]), no_size=0.12)
    c = Canvas(820, 880, scale, (236, 234, 226), fonts)
    ink = (34, 40, 70) if rng.random() < 0.5 else (30, 30, 34)
    red = (170, 40, 40)
    pen = rng.choice([(30, 46, 120), (36, 36, 40), (24, 70, 60)])
    pen2 = rng.choice([(120, 30, 30), (40, 40, 44)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 14, mix((236, 234, 226), red, 0.5))
    title = pick(rng, k, ["济安堂大药房  内部联络单"], ["MARLOWE & FINCH CHEMISTS - INTERNAL MEMO"])
    c.text((c.w - c.width(title, 24, True)) / 2, 44, title, 24, ink, "meta", bold=True)
    no = "No. %06d" % rng.randrange(1000, 99999)
    c.text_right(c.w - 50, 88, no, 13, red, "chrome")
    labels = ui(rng, k, [["致", "发自", "抄送", "日期", "事由"]], [["To", "From", "Cc", "Date", "Re"]])
    values = [(pick(rng, k, ["设计部 {n}", "{n}（总部设计）"], ["{n}, design team", "{n} (head office design)"]).format(n=d[0]), "meta"),
              (k["asker"], "sender"),
              (d[1], "meta"),
              (ui(rng, k, ["12月16日"], ["16/12"]), "time"),
              (k["deliverable"], "meta")]
    y = 130
    for i, (label, (value, role)) in enumerate(zip(labels, values)):
        c.rect(50, y, c.w - 100, 46, None, outline=ink)
        c.rect(50, y, 110, 46, mix((236, 234, 226), ink, 0.08), outline=ink)
        c.text(66, y + 13, label, 15, ink, "chrome", bold=True)
        pen_text(c, HAND85, 180, y + 9, value, 20, pen, role)
        y += 46
    y += 24
    c.text(56, y, ui(rng, k, ["内容："], ["Message:"]), 15, ink, "chrome", bold=True)
    y += 34
    for r in range(7):
        c.rect(50, y + r * 38 + 34, c.w - 100, 1, (196, 194, 184))
    story = pick(rng, k, ["昨晚十点多顾客{n}在门口等了很久，不知道该去哪边买药。", "上周{n}阿姨来问了好几次，店里一直没有挂出来。"],
                 ["A customer, {n}, waited outside for ages last night not knowing where to go.",
                  "{n} has asked at the counter three times this week."]).format(n=d[2])
    yy = y + 6
    for text, role in ((story, "meta"), (said(rng, k, joined=rng.random() < 0.5), "body")):
        for line in wrap(c, text, 19, c.w - 150):
            pen_text(c, HAND85, 70, yy, line, 19, pen, role)
            yy += 38
    y = max(y + 7 * 38, yy) + 30
    c.rect(50, y, c.w - 100, 80, None, outline=ink)
    c.text(66, y + 10, ui(rng, k, ["经手人 / 处理意见"], ["Handled by / action"]), 13, ink, "chrome", bold=True)
    if rng.random() < 0.7:
        pen_text(c, HAND85, 260, y + 30, ui(rng, k, ["{n} 已转设计"], ["{n} - passed on"]).format(n=d[3]), 18, pen2, "meta")
    stamp = ui(rng, k, ["已收"], ["RECEIVED"])
    c.rect(c.w - 90 - c.width(stamp, 16, True), y + 18, c.width(stamp, 16, True) + 24, 44, None, outline=mix((236, 234, 226), red, 0.7))
    c.text(c.w - 78 - c.width(stamp, 16, True), y + 29, stamp, 16, mix((236, 234, 226), red, 0.8), "chrome", bold=True)
    c.text((c.w - c.width(ui(rng, k, ["白联存根 · 黄联交接收人"], ["White copy: file · Yellow copy: recipient"]), 11)) / 2, c.h - 40,
           ui(rng, k, ["白联存根 · 黄联交接收人"], ["White copy: file · Yellow copy: recipient"]), 11, ink, "chrome")
    photographed(c, rng)
    return c, k["truth"]


def cx_leaflet_doc(rng, scale, fonts):
    """An online document for an optician's print piece, opened from a share: the bar under the title says the asker
    shared it with you; the body lays out the background and the request with its size and date; the comment column
    holds other people's notes (one tagging a colleague, one resolved); someone else is viewing it."""
    k = content85(rng, LEAFLET85, rng.choice([PAGE85, LARGE85, SMALL85]))
    c = Canvas(1260, 820, scale, (248, 249, 250), fonts)
    fg, grey, rule = (32, 33, 36), (100, 104, 112), (222, 224, 228)
    accent = rng.choice([(26, 115, 232), (0, 128, 96), (150, 70, 170)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 56, (255, 255, 255))
    c.rect(16, 12, 28, 32, accent, radius=3)
    name = ui(rng, k, ["设计需求 - 澄镜视光"], ["Design request - Lenswick Opticians"])
    c.text(56, 9, name, 16, fg, "chrome")
    c.text(56, 33, ui(rng, k, ["文件  编辑  查看  插入  格式  工具"], ["File  Edit  View  Insert  Format  Tools"]), 11, grey, "chrome")
    c.text_right(c.w - 140, 20, ui(rng, k, ["{n} 正在查看"], ["{n} is viewing"]).format(n=d[3]), 12, grey, "meta")
    c.rect(c.w - 116, 12, 96, 32, accent, radius=16)
    c.text(c.w - 92, 18, ui(rng, k, ["共享"], ["Share"]), 14, (255, 255, 255), "chrome")
    c.rect(0, 56, c.w, 40, mix((255, 255, 255), accent, 0.1))
    dot(c, 20, 63, 26, rng, k["asker"])
    shared = ui(rng, k, [" 共享给你 · 你可以评论"], [" shared this document with you · You can comment"])
    c.text(56, 68, k["asker"], 13, fg, "sender", bold=True)
    c.text(56 + c.width(k["asker"], 13, True), 68, shared, 13, fg, "chrome")
    c.text_right(c.w - 24, 68, ui(rng, k, ["通知设置"], ["Notification settings"]), 12, accent, "chrome")
    px, pw = 60, 760
    c.rect(px, 112, pw, 740, (255, 255, 255), outline=rule)
    c.text(px + 56, 150, k["deliverable"], 24, fg, "meta", bold=True)
    c.text(px + 56, 192, ui(rng, k, ["背景"], ["Background"]), 16, fg, "meta", bold=True)
    y = lines_at(c, px + 56, 222, pick(rng, k, ["寒假是青少年验光的高峰，家长经常在柜台问护理和复查的事，我们想把常见问题整理成一份印刷品。",
                                              "最近配镜的顾客里初次戴隐形的越来越多，店员每次都要口头讲一遍。"],
                                             ["Winter half-term is our busiest time for children's eye tests and parents keep "
                                              "asking the same questions at the counter.",
                                              "More first-time contact lens wearers lately; staff explain the same things each time."]),
                 14, fg, "meta", pw - 112, 1.6) + 14
    c.text(px + 56, y, ui(rng, k, ["需求"], ["What we need"]), 16, fg, "meta", bold=True)
    ask_y = y + 30
    y = lines_at(c, px + 56, ask_y, said(rng, k, joined=rng.random() < 0.5), 14, fg, "body", pw - 112, 1.6) + 14
    c.text(px + 56, y, ui(rng, k, ["内容要点"], ["Points to cover"]), 16, fg, "meta", bold=True)
    y += 30
    for point in pick(rng, k, [["标志放左上角，用新版", "放预约二维码", "门店地址和预约电话", "字要大，老人也看得清"]],
                      [["New logo, top left", "QR code for online booking", "Branch address and booking number",
                        "Large type - plenty of our customers are older"]]):
        c.circle(px + 72, y + 8, 5, fg)
        c.text(px + 86, y, point, 14, fg, "meta")
        y += 26
    cx = px + pw + 30
    cw = c.w - cx - 24
    comments = [(d[0], "@%s %s" % (d[1], pick(rng, k, ["门店地址用新的那个", "复查周期你再确认下"],
                                              ["use the new branch address", "can you double-check the check-up interval"])),
                 ask_y - 10, False),
                (d[2], pick(rng, k, ["品牌色按去年的VI来", "图片别用网上的，版权有问题"],
                            ["Stick to last year's brand colours", "No stock photos from the web please"]), ask_y + 110, False),
                (d[4], pick(rng, k, ["标题已改", "错别字已修正"], ["Title changed", "Typo fixed"]), ask_y + 230, True)]
    y = 112
    for who, text, anchor, resolved in comments:
        y = max(y, anchor)
        lines = wrap(c, text, 13, cw - 28)
        h = 60 + len(lines) * 20
        c.rect(cx, y, cw, h, (255, 255, 255), radius=8, outline=rule)
        dot(c, cx + 12, y + 12, 26, rng, who)
        c.text(cx + 46, y + 10, fit(c, who, 13, cw - 140), 13, fg, "meta", bold=True)
        c.text(cx + 46, y + 28, when85(rng, k), 11, grey, "time")
        if resolved:
            c.text_right(cx + cw - 12, y + 12, ui(rng, k, ["已解决"], ["Resolved"]), 11, accent, "chrome")
        lines_at(c, cx + 14, y + 50, text, 13, grey if resolved else fg, "meta", cw - 28, 1.5)
        y += h + 14
    return c, k["truth"]


def cx_till_toast(rng, scale, fonts):
    """A pharmacy's till in the middle of a sale: the basket of medicines, the member's card (a customer), the
    cashier signed in and the pharmacist on duty in the status bar; a work messenger's toast has popped over the
    sale's totals in the top corner, its line reading "name: text" with the asker's request, an older toast from
    someone else stacked under it."""
    k = content85(rng, TILL85, rng.choice([SMALL85, LARGE85, SCREEN85]))
    c = Canvas(1280, 680, scale, (226, 230, 236), fonts)
    fg, grey = (26, 30, 38), (106, 112, 124)
    accent = rng.choice([(0, 120, 80), (20, 90, 170), (180, 60, 40)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 46, accent)
    c.text(20, 12, ui(rng, k, ["济安堂 · 零售收银"], ["TillPoint Rx · Marlowe & Finch"]), 16, (255, 255, 255), "chrome", bold=True)
    c.text(330, 15, ui(rng, k, ["销售   退货   挂单   会员   交班"], ["Sale   Return   Park   Members   Cash up"]), 13,
           (230, 240, 236), "chrome")
    x, w = 20, 800
    c.rect(x, 62, w, 380, (255, 255, 255), radius=6)
    heads = ui(rng, k, [["品名", "规格", "数量", "单价", "金额"]], [["Item", "Pack", "Qty", "Price", "Total"]])
    xs = [x + 20, x + 330, x + 500, x + 590, x + 700]
    for xx, h in zip(xs, heads):
        c.text(xx, 78, h, 13, grey, "chrome", bold=True)
    c.rect(x + 16, 102, w - 32, 1, (224, 226, 230))
    items = pick(rng, k, [[("布洛芬缓释胶囊", "0.3g×20粒"), ("维生素C泡腾片", "1g×10片"), ("医用外科口罩", "10只/袋"),
                           ("氯雷他定片", "10mg×6片"), ("创可贴", "100片/盒")]],
                 [[("Ibuprofen 200mg", "16 tabs"), ("Vitamin C effervescent", "20 tabs"), ("Hay fever relief", "30 tabs"),
                   ("Plasters, fabric", "40 pack"), ("Throat lozenges", "24 pack")]])
    cur = "¥" if not k["ui_en"] else "£"
    total = 0
    for i, (name, pack) in enumerate(items):
        yy = 116 + i * 44
        q = rng.randrange(1, 3)
        p = rng.randrange(3, 40) + rng.choice([0, 0.5, 0.8])
        total += q * p
        if i == len(items) - 1:
            c.rect(x + 10, yy - 8, w - 20, 40, mix((255, 255, 255), accent, 0.1))
        for xx, v in zip(xs, [name, pack, str(q), "%s%.2f" % (cur, p), "%s%.2f" % (cur, q * p)]):
            c.text(xx, yy, v, 14, fg, "meta")
    c.rect(x + 16, 390, w - 32, 1, (224, 226, 230))
    c.text(x + 20, 406, ui(rng, k, ["共 %d 件"], ["%d items"]) % len(items), 14, grey, "chrome")
    c.rect(x, 458, w, 164, (255, 255, 255), radius=6)
    c.text(x + 20, 474, ui(rng, k, ["会员"], ["Member"]), 13, grey, "chrome", bold=True)
    c.text(x + 20, 500, d[0], 17, fg, "meta", bold=True)
    c.text(x + 20, 532, ui(rng, k, ["卡号 6201 **** %04d"], ["Card 6201 **** %04d"]) % rng.randrange(0, 9999), 12, grey, "meta")
    c.text(x + 20, 554, ui(rng, k, ["积分 %d · 慢病档案 已建"], ["Points %d · Repeat prescriptions: yes"]) % rng.randrange(100, 9000), 12,
           grey, "meta")
    chip(c, x + 20, 584, ui(rng, k, ["会员价已生效"], ["Member price applied"]), 11, (255, 255, 255), accent, "chrome")
    c.text(x + 420, 500, ui(rng, k, ["上次购药：12月2日"], ["Last visit: 2 Dec"]), 12, grey, "meta")
    c.text(x + 420, 522, ui(rng, k, ["过敏史：青霉素"], ["Allergies: penicillin"]), 12, grey, "meta")
    sx = x + w + 20
    sw = c.w - sx - 20
    c.rect(sx, 62, sw, 200, (255, 255, 255), radius=6)
    for i, (label, value) in enumerate(((ui(rng, k, ["小计"], ["Subtotal"]), total),
                                        (ui(rng, k, ["会员优惠"], ["Member discount"]), -total * 0.05))):
        c.text(sx + 18, 80 + i * 30, label, 14, grey, "chrome")
        c.text_right(sx + sw - 18, 80 + i * 30, "%s%.2f" % (cur, value), 14, fg, "meta")
    c.text(sx + 18, 160, ui(rng, k, ["应收"], ["To pay"]), 16, fg, "chrome", bold=True)
    c.text_right(sx + sw - 18, 150, "%s%.2f" % (cur, total * 0.95), 30, accent, "meta", bold=True)
    pad = ui(rng, k, [["现金", "医保卡", "扫码", "银行卡"]], [["Cash", "Exemption", "Contactless", "Card"]])
    for i, b in enumerate(pad):
        bx, by = sx + (i % 2) * (sw / 2 + 5), 280 + (i // 2) * 80
        c.rect(bx, by, sw / 2 - 5, 70, (255, 255, 255) if i else accent, radius=6)
        c.text(bx + (sw / 2 - 5 - c.width(b, 16, True)) / 2, by + 24, b, 16, fg if i else (255, 255, 255), "chrome", bold=True)
    c.rect(sx, 450, sw, 172, (255, 255, 255), radius=6)
    for i in range(12):
        key = "789456123C0."[i]
        c.text(sx + 30 + (i % 3) * (sw / 3), 462 + (i // 3) * 40, key, 18, fg, "chrome", bold=True)
    c.rect(0, c.h - 40, c.w, 40, (40, 44, 52))
    c.text(20, c.h - 29, ui(rng, k, ["收银员：{a}    当班药师：{b}    班次：早班"], ["Cashier: {a}    Pharmacist: {b}    Shift: early"])
           .format(a=d[1], b=d[2]), 12, (220, 224, 230), "meta")
    c.text_right(c.w - 20, c.h - 29, ui(rng, k, ["收银机 02 · 人民路店"], ["Till 02 · High Street"]), 12, (180, 186, 196), "chrome")
    # the toasts, the newest on top, over the totals: what they cover is not seen
    tw = 420
    tx = c.w - tw - 12
    sep = "：" if not k["ui_en"] else ": "
    app = ui(rng, k, ["店务通"], ["ShopChat"])
    group = ui(rng, k, ["门店运营群"], ["Branch ops"])
    prefix = k["asker"] + sep
    lines = wrap(c, prefix + said(rng, k, joined=True), 13, tw - 96)
    h = 64 + len(lines) * 19 + 10
    oy = 54 + h - 8  # the older toast tucked under the newer one
    cover = [c.px(tx), c.px(54), c.px(tx + tw), c.px(oy + 82)]
    c.drawn = [t for t in c.drawn if t["box"][2] <= cover[0] or t["box"][0] >= cover[2] or t["box"][3] <= cover[1]
               or t["box"][1] >= cover[3]]
    c.rect(tx + 6, oy, tw - 12, 82, (250, 250, 252), radius=10, outline=(200, 204, 212))
    c.text(tx + 20, oy + 20, app + " · " + group, 11, grey, "chrome")
    c.text(tx + 20, oy + 44, fit(c, d[3] + sep + pick(rng, k, CHATTER85, EN_CHATTER85), 13, tw - 50), 13, fg, "meta")
    c.rect(tx, 54, tw, h, (255, 255, 255), radius=10, outline=(190, 196, 206))
    c.rect(tx + 16, 68, 24, 24, accent, radius=6)
    c.text(tx + 50, 70, app + " · " + group, 12, grey, "chrome")
    c.text_right(tx + tw - 16, 70, ui(rng, k, ["现在"], ["now"]), 11, grey, "time")
    c.text_right(tx + tw - 16, 92, "×", 14, grey, "chrome")
    yy = 98
    for j, line in enumerate(lines):
        if j == 0:
            c.text(tx + 50, yy, prefix, 13, fg, "sender", bold=True)
            c.text(tx + 50 + c.width(prefix, 13, True), yy, line[len(prefix):], 13, fg, "body")
        else:
            c.text(tx + 50, yy, line, 13, fg, "body")
        yy += 19
    return c, k["truth"]


LOOKS85 = {name[3:]: f for name, f in globals().items() if name.startswith("cx_")}


if __name__ == "__main__":
    novel.main_of(LOOKS85, "novel85.")
