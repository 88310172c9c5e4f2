#!/usr/bin/python3 -B
"""A hundred-and-forty-first group of screens, all from blood donation centres
and mobile clinics (a blood bus crew's group chat on a phone with the day's
stop and the morning's tally in it, a forwarded mail open in a desktop mail
client's message window with a students' union's mail quoted under it, the
centre's service desk open on a design ticket with its detail rows, a phone
message slip filled in by hand and photographed on the front desk, a
planning meeting's invitation open beside a desktop calendar's week, the
donor volunteers' forum on a thread page, a drive's shared-with-me page
with a folder's activity open, a session's bed board on the clinic's tablet
with a group chat's banner over it), with names, deliverables, asks, sizes,
deadlines, labels and chatter of their own.

For evaluation only: these looks and this vocabulary are never trained or
tuned on, so the score on them is a check of how far the engine reads screens
it was not fitted to. Keep this file out of every training command; score
the set once.

  /usr/bin/python3 -B novel141.py --out DIR [--seed novel141] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel141.<look>", held out), so score.py reads the set
unchanged.
"""

import gen
import novel
from draw import Canvas
from novel import asked, chip, dash, due, face, lines_at, mix, pick, wrap
from novel5 import fit, ui
from novel16 import chat_end, chat_feed, face_rows, in_pen, named, pen_text, photographed
from novel130 import hide_under
from novel140 import capital

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

COMMON141 = "荣房迟沙丛桂瞿穆简裴"
RARE141 = "赫福"
GIVEN141 = ["暖涓", "仁溪", "爱禾", "善予", "心澄", "予暖", "恒济", "涓宁", "济禾", "涓安", "仁澈", "润丹", "沁丹"]
EN_FIRST141 = ["Cerian", "Dilwyn", "Llinos", "Elfed", "Eilir", "Arianwen", "Cadfan", "Mererid"]
EN_LAST141 = ["Lunt", "Sumner", "Worsley", "Rostron", "Treadaway", "Pennycuick", "Vowles", "Grundy", "Duxbury"]
PINYIN141 = ["Rong Nuanjuan", "Fang Renxi", "Chi Aihe", "Sha Jihe", "Cong Shanyu", "Gui Xincheng"]

ASKS141 = ["献血点想请设计帮忙出个{d}", "{d}想劳驾设计同事做一版", "站里这边需要一个{d}，拜托啦", "能否请设计支援一份{d}"]
EN_ASKS141 = ["Might design rustle up a {d}?", "The donor team is after a {d}", "Any chance design could do us a {d}?",
              "We could really do with a {d}"]
# banners and boards at the sessions are measured large, cards and stickers small, leaflets as pages, posts and screens
# in pixels, the bus by its side
LARGE141 = ([("宽3.2米 高0.8米", "3.2m×0.8m"), ("80×195厘米", "80cm×195cm"), ("2700×1000mm", "2700mm×1000mm"), ("A0 竖着贴", "A0")],
            [("3.2 m across, 0.8 m down", "3.2m×0.8m"), ("80 x 195 cm", "80cm×195cm"), ("2700 x 1000 mm", "2700mm×1000mm"),
             ("A0, portrait way up", "A0")])
SMALL141 = ([("58×91毫米", "58mm×91mm"), ("A6 两面都有字", "A6"), ("72×36mm", "72mm×36mm"), ("9.8×6.2cm", "9.8cm×6.2cm")],
            [("58 x 91 mm", "58mm×91mm"), ("A6, printed on the back too", "A6"), ("72 by 36 mm", "72mm×36mm")])
PAGE141 = ([("A4 两面都印", "A4"), ("168×236毫米", "168mm×236mm"), ("A5 八页", "A5")],
           [("A4, both faces printed", "A4"), ("168 x 236 mm", "168mm×236mm"), ("A5, eight-page booklet", "A5")])
SCREEN141 = ([("1080*1470 竖版", "1080×1470"), ("1212*1616", "1212×1616"), ("1000*436 头图", "1000×436")],
             [("1080 x 1470 px", "1080×1470"), ("1212 by 1616", "1212×1616"), ("1000 x 436 px, a header", "1000×436")])
WIDE141 = ([("3840*2160 横屏", "3840×2160")], [("3840 x 2160, landscape", "3840×2160")])
BUS141 = ([("宽6.8米 高2.1米", "6.8m×2.1m"), ("7200×2300mm", "7200mm×2300mm")],
          [("6.8 m long, 2.1 m high", "6.8m×2.1m"), ("7200 x 2300 mm", "7200mm×2300mm")])
# what each look's asker is most likely to want, each with the sizes it is measured in
CHAT141 = [(("献血车停靠点指示牌", "停靠点指示牌"), ("blood bus stop sign", "bus stop sign"), [LARGE141]),
           (("今日采血点宣传图", "今日采血点"), ("graphic of today's donation spot", "donation spot"), [SCREEN141]),
           (("献血车车体喷绘", "车体喷绘"), ("bloodmobile livery panel", "livery panel"), [BUS141])]
MAIL141 = [(("高校献血周海报", "高校献血周"), ("campus donation week poster", "donation week poster"), [LARGE141, SCREEN141]),
           (("献血纪念贴纸", "纪念贴纸"), ("sheet of 'I gave blood' stickers", "gave blood"), [SMALL141]),
           (("学生社团献血倡议书", "献血倡议书"), ("student society pledge leaflet", "pledge leaflet"), [PAGE141])]
TICKET141 = [(("献血积分兑礼说明卡", "积分兑礼"), ("donor rewards explainer card", "rewards explainer"), [SMALL141, PAGE141]),
             (("采血前须知告示", "采血前须知"), ("before-you-donate notice", "before-you-donate"), [LARGE141, PAGE141]),
             (("成分献血预约流程图", "成分献血"), ("platelet donation booking chart", "platelet booking"), [PAGE141, SCREEN141])]
SLIP141 = [(("社区流动献血告示", "流动献血告示"), ("community blood drive notice", "blood drive notice"), [LARGE141, PAGE141]),
           (("写字楼大堂献血通知", "大堂献血通知"), ("office lobby donation notice", "office lobby notice"), [PAGE141, LARGE141]),
           (("村委会献血动员横幅", "动员横幅"), ("parish rooms donation banner", "parish rooms"), [LARGE141])]
INVITE141 = [(("企业献血日易拉宝", "企业献血日"), ("company blood drive floor banner", "floor banner"), [LARGE141]),
             (("献血日内网头图", "内网头图"), ("drive day intranet header", "intranet header"), [SCREEN141]),
             (("员工献血登记海报", "献血登记"), ("staff donor rally poster", "rally poster"), [LARGE141, SCREEN141])]
FORUM141 = [(("献血引导志愿者招募海报", "引导志愿者"), ("session stewards wanted poster", "stewards wanted"), [LARGE141, SCREEN141]),
            (("百次献血纪念状", "纪念状"), ("hundredth donation certificate", "hundredth donation"), [PAGE141]),
            (("稀有血型献血者联谊会邀请函", "稀有血型"), ("rare blood group get-together invitation", "rare blood group"),
             [SMALL141, SCREEN141])]
SHARE141 = [(("献血屋玻璃窗贴画", "玻璃窗贴画"), ("set of glass-front decals for the donor centre", "glass-front decals"), [LARGE141]),
            (("年度献血者感谢视频封面", "感谢视频封面"), ("donor thank-you film thumbnail", "thank-you film"), [SCREEN141]),
            (("献血英雄榜展板", "英雄榜"), ("hall of fame board for regular donors", "hall of fame"), [LARGE141])]
TABLET141 = [(("献血后注意事项卡", "注意事项卡"), ("after-donation care card", "after-donation care"), [SMALL141, PAGE141]),
             (("采血床位号牌", "床位号牌"), ("set of bed number plates", "bed number"), [SMALL141]),
             (("等候区大屏滚动画面", "大屏滚动"), ("waiting area TV slides", "TV slides"), [WIDE141])]

SIZE_FORMS141 = ["做出来按{s}", "尺幅定为{s}", "画幅照{s}"]
EN_SIZE_FORMS141 = ["the piece is {s}", "to come in at {s}", "to be made up at {s}"]
DEADLINES141 = [("世界献血者日前", "世界献血者日"), ("6月12日下午三点前", "6月12日下午三点"), ("周五采血车出车前", "周五采血车出车"),
                ("高校献血周开始前", "高校献血周开始"), ("暑期血荒前", "暑期血荒"), ("下周一献血屋开门前", "下周一献血屋开门")]
EN_DEADLINES141 = [("before World Blood Donor Day", "World Blood Donor Day"), ("by 2pm on the 11th", "2pm on the 11th"),
                   ("ahead of Friday's bus run", "Friday's bus run"), ("before the campus drive week", "campus drive week"),
                   ("before the summer shortfall", "summer shortfall")]
DEADLINE_FORMS141 = ["{t}能摆出来", "{t}交过来就好", "最好{t}就位"]
EN_DEADLINE_FORMS141 = ["it has to be there {t}", "hoping it can land {t}", "with us {t}, if it can be done"]
CHATTER141 = ["三号床的血压计袖带该换了", "冰箱温度记录谁还没签字", "上午来了两位Rh阴性的", "车上空调又只吹热风了", "小点心和果汁快发完了"]
EN_CHATTER141 = ["The cuff on bed three needs replacing", "Who forgot to sign the blood fridge sheet?",
                 "Two Rh-negative walk-ins this morning", "The bus air-con has packed in again", "Nearly out of biscuits and squash"]
ACKS141 = ["好，先拍张现场给我看看", "收到，明天先勾个草图", "行，我沿用献血者日那套视觉", "没问题，文字最后谁来把关？"]
EN_ACKS141 = ["Fine, a picture of where it goes would help", "Rough sketch with you tomorrow", "I'll carry over the donor day look",
              "Happy to, who gives the wording a final once-over?"]


person141 = novel.person_of(EN_FIRST141, EN_LAST141, PINYIN141, ["Rong", "Fang", "Gui"], RARE141, COMMON141, GIVEN141,
                            rare_share=0.02)


WORDS141 = dict(person=person141, asks=(ASKS141, EN_ASKS141), deadlines=(DEADLINES141, EN_DEADLINES141),
                size_forms=(SIZE_FORMS141, EN_SIZE_FORMS141), deadline_forms=(DEADLINE_FORMS141, EN_DEADLINE_FORMS141),
                mend=novel.as_written)


content141 = novel.content_of(WORDS141, EN_FIRST141, EN_LAST141)


def when141(rng, k):
    return ui(rng, k, ["刚刚", "7分钟前", "11:26", "昨天 19:48"], ["just now", "7 min ago", "11:26 AM", "Yesterday 7:48 PM"])


def others141(rng, k, n):
    """n more people of the screen (donors, nurses, drivers) who are neither the asker nor a decoy."""
    return novel.others(rng, k, n, person141)


HAND141 = ("/usr/share/fonts/opentype/noto/NotoSerifCJK-Regular.ttc", 2, "/usr/share/fonts/opentype/noto/NotoSerifCJK-Regular.ttc", 2)
BUSES141 = (["红杉一号采血车", "城西流动采血车"], ["Redwood 1 bus", "Westgate mobile unit"])
SITES141 = (["科技园南门广场", "大学城图书馆前", "体育中心北门"], ["Science Park south plaza", "University library steps",
                                                       "Leisure centre north car park"])
CENTRES141 = (["江城中心血站", "临湖市血液中心"], ["Calder Vale Blood Centre", "Harrowgate Road Donor Centre"])
DOMAINS141 = {"江城中心血站": "jcxz.org.cn", "临湖市血液中心": "linhu-blood.org.cn", "Calder Vale Blood Centre": "caldervaleblood.org.uk",
              "Harrowgate Road Donor Centre": "harrowgateroad-donors.org.uk"}
SCHOOLS141 = (["滨江大学", "南湖理工学院"], ["Tamsworth University", "Old Quay College"])
UNION_MAIL141 = {"滨江大学": "xsh@bjdx.edu.cn", "南湖理工学院": "gongyi@nhlg.edu.cn", "Tamsworth University": "union@tamsworth.ac.uk",
                 "Old Quay College": "su-volunteering@oldquay.ac.uk"}
ORGS141 = (["星河电子厂", "柳岸街道办事处", "育才中学"], ["Pelham Cartons Ltd", "St Wystan's Parish Rooms", "Kingsmead Academy"])
HOSTS141 = (["蓝湾物流", "启明软件园"], ["Kestrel Logistics", "Meridian Software Park"])
GROUPS141 = "O+ O- A+ A- B+ AB+".split()


# ---------------------------------------------------------------- looks

def cx_bus_chat(rng, scale, fonts):
    """A blood bus crew's group chat on a phone: the team lead @-mentioning a nurse about loading up, a colleague
    sharing the day's stop as a location card, the morning's tally card, chatter, then the asker (her name over her
    bubbles) with a photo of the bus at its stop and the request; a colleague answers quoting her; the phone's owner
    writes on the right, unnamed. The oldest messages scroll away when the request would not fit."""
    k = content141(rng, *novel.item(rng, CHAT141))
    _, th = gen.theme(rng)
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey = th["text"], th["grey"]
    d = k["decoys"]
    bus = pick(rng, k, *BUSES141)
    gen.status_bar(c, th, rng)
    title = ui(rng, k, ["{b}·出车组(%d)"], ["{b} crew (%d)"]).format(b=bus) % rng.randrange(8, 30)
    gen.title_bar(c, th, rng, 28, fit(c, title, 17, 250), "chrome")
    parts = asked(rng, k, joined=rng.random() < 0.5).split("\n")
    site = pick(rng, k, *SITES141)
    hours = pick(rng, k, ["今天 9:00–16:30 停这里", "停到下午四点半"], ["Parked here 9:00–16:30", "Here until half four"])
    tally_head = ui(rng, k, ["今日采血统计"], ["TODAY SO FAR"])
    tally = [(ui(rng, k, ["全血 400ml"], ["Whole blood"]), rng.randrange(9, 24)),
             (ui(rng, k, ["全血 300ml"], ["First-time donors"]), rng.randrange(3, 12)),
             (ui(rng, k, ["暂缓献血"], ["Deferred"]), rng.randrange(1, 5))]
    stripe = rng.choice([(200, 40, 50), (180, 30, 70)])
    items = [(d[1], "@%s %s" % (d[2], pick(rng, k, ["明早七点后门装车，冷藏箱别忘了", "采血袋我放副驾了，你清点一下"],
                                            ["load-up at seven at the back gate, don't forget the cool boxes",
                                             "bags are on the front seat, can you count them"])), "meta"),
             (d[4], "stop", "meta"),
             (d[2], pick(rng, k, CHATTER141, EN_CHATTER141), "meta"),
             (d[5], "tally", "meta"),
             ("time", when141(rng, k), "time")]
    if rng.random() < 0.6:
        items.append((k["asker"], "photo", "meta"))
    items.append((k["asker"], pick(rng, k, ["好多路过的人根本不知道这车是干嘛的", "今天有人问了好几遍才找到我们"],
                                   ["Loads of passers-by had no idea what the bus was for", "People kept asking where to find us today"]),
                  "meta"))
    items += [(k["asker"], p, "body") for p in parts]
    items.append((d[3], ui(rng, k, ["「{n}：{q}」\n"], ["\"{n}: {q}\"\n"]).format(n=k["asker"], q=fit(c, parts[0], 11, 150))
                  + pick(rng, k, ACKS141, EN_ACKS141), "quote"))
    items.append(("me", pick(rng, k, ["我来弄，明天给你们看", "好，我今晚先排一版"], ["Mine, a first go by tomorrow lunch",
                                                                      "Will have a crack at it tonight"]), "meta"))

    def stop_card(c, name, text, role, y):
        w = 240
        c.rect(56, y, w, 150, th["other"], radius=8)
        c.rect(56, y, w, 92, (228, 234, 224), radius=8)
        c.rect(56, y + 60, w, 32, (228, 234, 224))
        c.rect(56, y + 36, w, 9, (255, 255, 255))
        c.rect(150, y, 9, 92, (255, 255, 255))
        c.rect(210, y + 58, 40, 26, (200, 222, 190))
        c.circle(146, y + 22, 18, (220, 60, 50))
        c.circle(151, y + 27, 8, (255, 255, 255))
        c.text(68, y + 100, fit(c, site, 13, w - 24), 13, fg, "meta", bold=True)
        c.text(68, y + 122, fit(c, hours, 11, w - 24), 11, grey, "meta")
        return y + 162

    def tally_card(c, name, text, role, y):
        w = 230
        h = 44 + 24 * len(tally)
        c.rect(56, y, w, h, th["other"], radius=8)
        c.text(68, y + 10, tally_head, 11, th["accent"], "chrome", bold=True)
        for j, (label, n) in enumerate(tally):
            c.text(68, y + 34 + j * 24, label, 13, fg, "meta")
            c.text_right(56 + w - 14, y + 34 + j * 24, str(n), 13, fg, "meta", bold=True)
        return y + h + 12

    def photo(c, name, text, role, y):
        c.rect(56, y, 200, 124, (186, 214, 236), radius=6)
        c.rect(56, y + 96, 200, 28, (150, 150, 146))
        c.rect(70, y + 30, 166, 68, (250, 250, 250), radius=8)
        c.rect(70, y + 74, 166, 8, stripe)
        for j in range(4):
            c.rect(80 + j * 36, y + 40, 28, 22, (120, 160, 200), radius=2)
        c.circle(88, y + 86, 20, (40, 40, 44))
        c.circle(196, y + 86, 20, (40, 40, 44))
        return y + 136

    def feed(c, items, y):
        return chat_feed(c, items, y, th, d[0], k["asker"], special={"stop": stop_card, "tally": tally_card, "photo": photo})

    chat_end(c, rng, k, th, feed, items)
    return c, k["truth"]


def cx_forward_window(rng, scale, fonts):
    """A forwarded mail open in a desktop mail client's own message window: the ribbon, the subject, From (the asker)
    with her address, To (the designer) and Cc rows, the attachments, the request with her signature under it, and
    the students' union's mail as it was forwarded, its own sender, date and week of dates in it."""
    k = content141(rng, *novel.item(rng, MAIL141))
    c = Canvas(1180, 780, scale, (255, 255, 255), fonts)
    fg, grey, rule = (28, 30, 36), (104, 108, 118), (222, 224, 230)
    accent = rng.choice([(0, 95, 184), (160, 30, 50), (40, 110, 90)])
    white = (255, 255, 255)
    d = k["decoys"]
    me, union = d[0], d[3]
    school = pick(rng, k, *SCHOOLS141)
    centre = pick(rng, k, *CENTRES141)
    subject = pick(rng, k, ["转发：{s}献血周宣传物料", "转发：{s}学生会来信"], ["FW: {s} donation week publicity", "FW: letter from {s}'s union"])
    subject = subject.format(s=school)
    # the window's own bar and ribbon
    c.rect(0, 0, c.w, 34, mix(accent, (0, 0, 0), 0.25))
    c.text(14, 8, fit(c, subject + ui(rng, k, [" - 邮件"], [" - Message"]), 13, c.w - 160), 13, white, "chrome")
    c.text_right(c.w - 16, 7, "–   □   ×", 14, white, "chrome")
    c.rect(0, 34, c.w, 92, (243, 244, 246))
    c.rect(0, 126, c.w, 1, rule)
    tabs = ui(rng, k, [["文件", "邮件", "视图", "帮助"]], [["File", "Message", "View", "Help"]])
    x = 18
    for i, t in enumerate(tabs):
        c.text(x, 42, t, 12, accent if i == 1 else fg, "chrome", bold=i == 1)
        if i == 1:
            c.rect(x, 60, c.width(t, 12, True), 2, accent)
        x += c.width(t, 12, True) + 26
    x = 18
    for label in ui(rng, k, [["删除", "归档", "回复", "全部回复", "转发", "移动", "标记为未读"]],
                    [["Delete", "Archive", "Reply", "Reply all", "Forward", "Move", "Mark unread"]]):
        bw = max(56, c.width(label, 12) + 16)
        c.rect(x + bw / 2 - 11, 74, 22, 20, mix((243, 244, 246), accent, 0.35), radius=4)
        c.text(x + (bw - c.width(label, 12)) / 2, 100, label, 12, fg, "chrome")
        x += bw + 10
    # the header
    lx, w = 40, c.w - 80
    c.text(lx, 142, fit(c, subject, 20, w), 20, fg, "meta", bold=True)
    face(c, lx, 184, 44, k["asker"])
    addr = "%s@%s" % (rng.choice(["zhaomu", "donors", "outreach"]), DOMAINS141[centre])
    c.text(lx + 58, 182, k["asker"], 15, fg, "sender", bold=True)
    c.text(lx + 66 + c.width(k["asker"], 15, True), 184, "<%s>" % addr, 12, grey, "meta")
    labels = ui(rng, k, [("收件人：", "抄送：")], [("To:", "Cc:")])
    lab = max(c.width(l, 12) for l in labels) + 8
    c.text(lx + 58, 206, labels[0], 12, grey, "chrome")
    c.text(lx + 58 + lab, 206, me, 12, fg, "meta")
    c.text(lx + 58, 226, labels[1], 12, grey, "chrome")
    c.text(lx + 58 + lab, 226, ui(rng, k, ["{a}；{b}"], ["{a}; {b}"]).format(a=d[1], b=d[2]), 12, fg, "meta")
    c.text_right(lx + w, 184, ui(rng, k, ["2025/5/21 周三 09:37"], ["Wed 21/05/2025 09:37"]), 12, grey, "time")
    files = pick(rng, k, [["学生会来信.docx", "去年的海报.jpg"]], [["union letter.docx", "last year's poster.jpg"]])
    x = lx
    for name in files:
        size = "%d KB" % rng.randrange(30, 90) if name.endswith("docx") else "%.1f MB" % rng.uniform(0.8, 3.5)
        bw = max(c.width(name, 12), c.width(size, 11)) + 56
        c.rect(x, 252, bw, 44, (255, 255, 255), radius=4, outline=rule)
        c.rect(x + 10, 262, 20, 24, (43, 87, 154) if name.endswith("docx") else (230, 150, 40), radius=2)
        c.text(x + 40, 256, name, 12, fg, "meta")
        c.text(x + 40, 274, size, 11, grey, "meta")
        x += bw + 10
    c.rect(lx, 312, w, 1, rule)
    # the body
    y = 330
    y = lines_at(c, lx, y, pick(rng, k, ["{n}，你好：", "{n}："], ["Hi {n},", "Morning {n},"]).format(n=me), 14, fg, "meta", w) + 6
    y = lines_at(c, lx, y, pick(rng, k, ["{s}学生会下个月办献血周（他们的来信在下面），想请站里帮忙准备宣传物料。"],
                                 ["{s}'s students' union are holding a donation week next month (their mail is below) and have "
                                  "asked us for some publicity."]).format(s=school), 14, fg, "meta", w) + 4
    y = lines_at(c, lx, y, asked(rng, k, joined=rng.random() < 0.6), 14, fg, "body", w, 1.6) + 10
    y = lines_at(c, lx, y, pick(rng, k, ["麻烦了，"], ["Many thanks,"]), 14, fg, "meta", w) + 2
    c.text(lx, y, k["asker"], 14, fg, "sender", bold=True)
    c.text(lx, y + 22, pick(rng, k, ["{c} · 献血招募专员"], ["Donor Recruitment Officer · {c}"]).format(c=centre), 12, grey, "meta")
    c.text(lx, y + 40, pick(rng, k, ["电话 0571-8816 {a}"], ["Tel 01422 55{a}"]).format(a=rng.randrange(1000, 9999)), 12, grey, "meta")
    y += 76
    # the students' union's mail as it came
    c.rect(lx, y, w, 1, rule)
    y += 12
    umail = UNION_MAIL141[school]
    head = ui(rng, k, [["发件人: {u} <{m}>", "发送时间: 2025年5月20日 16:42", "收件人: {a}", "主题: 献血周合作"]],
              [["From: {u} <{m}>", "Sent: 20 May 2025 16:42", "To: {a}", "Subject: Donation week"]])
    for line in head:
        y = lines_at(c, lx, y, line.format(u=union, m=umail, a=k["asker"]), 12, grey, "quote", w, 1.5)
    y += 12
    quoted = pick(rng, k, ["老师您好！我们学生会计划在6月9日至13日办校园献血周，献血车停在图书馆前广场。想请站里帮忙提供海报和贴纸，"
                           "张贴和现场引导由我们负责。谢谢！"],
                  ["Hello, the union is planning a campus donation week from 9 to 13 June, with the bus parked outside the "
                   "library. Could the centre help with posters and stickers? We'll put them up and steward on the day. Thank you!"])
    y = lines_at(c, lx, y, quoted, 13, fg, "quote", w, 1.6) + 6
    y = lines_at(c, lx, y, union, 13, fg, "quote", w)
    lines_at(c, lx, y, pick(rng, k, ["{s}学生会 公益部"], ["Volunteering officer, {s} Students' Union"]).format(s=school), 12, grey,
             "quote", w)
    return c, k["truth"]


def cx_service_ticket(rng, scale, fonts):
    """The centre's service desk open on a design ticket: the description with the request (its size and date kept to
    the detail rows), an internal note @-mentioning the designer and the designer's answer; down the right the detail
    rows (requested by the asker, her department, the assignee, the watchers, the size and the date needed) and the
    response clock; the signed-in agent at the top."""
    k = content141(rng, *novel.item(rng, TICKET141), no_size=0.1, no_deadline=0.1)
    c = Canvas(1320, 760, scale, (244, 245, 248), fonts)
    fg, grey, rule = (30, 34, 42), (110, 116, 128), (222, 225, 231)
    accent = rng.choice([(196, 38, 56), (34, 96, 170), (20, 120, 110)])
    d = k["decoys"]
    me = d[5]
    c.rect(0, 0, c.w, 52, mix(accent, (0, 0, 0), 0.35))
    c.text(76, 15, ui(rng, k, ["血站服务台"], ["CentreDesk"]), 17, (255, 255, 255), "chrome", bold=True)
    c.rect(300, 11, 380, 30, mix(accent, (255, 255, 255), 0.15), radius=6)
    c.text(314, 17, ui(rng, k, ["搜索工单、联系人"], ["Search tickets and people"]), 12, (232, 236, 242), "chrome")
    face(c, c.w - 46, 10, 32, me)
    c.text_right(c.w - 56, 17, me, 13, (255, 255, 255), "meta")
    c.rect(0, 52, 60, c.h - 52, (255, 255, 255))
    c.rect(60, 52, 1, c.h - 52, rule)
    for i in range(6):
        c.rect(18, 76 + i * 52, 24, 24, accent if i == 1 else (200, 204, 212), radius=6)
    # the ticket
    px, pw = 84, 820
    no = "SD-%05d" % rng.randrange(1000, 99999)
    c.text(px, 70, ui(rng, k, ["工单 / 设计制作 / {n}"], ["Tickets / Design and print / {n}"]).format(n=no), 12, grey, "chrome")
    title = capital(k["deliverable"])
    c.text(px, 94, fit(c, title, 21, pw - 200), 21, fg, "meta", bold=True)
    xx = chip(c, px, 132, ui(rng, k, ["处理中"], ["In progress"]), 11, (255, 255, 255), accent, "chrome")
    chip(c, xx, 132, ui(rng, k, ["设计制作"], ["Design"]), 11, grey, (230, 232, 236), "chrome")
    tabs = ui(rng, k, [["对话", "内部备注 2", "历史"]], [["Conversation", "Internal notes 2", "History"]])
    x = px
    for i, t in enumerate(tabs):
        c.text(x, 172, t, 13, accent if i == 0 else grey, "chrome", bold=i == 0)
        if i == 0:
            c.rect(x, 194, c.width(t, 13, True), 3, accent)
        x += c.width(t, 13, True) + 30
    c.rect(px, 197, pw, 1, rule)
    y = 214
    context = pick(rng, k, ["不少献血者在前台问同样的问题，想做个东西放在那边。", "前台每天都要解释好多遍，有个现成的东西能省不少事。"],
                   ["Donors keep asking the front desk the same questions, so we'd like something to hand them.",
                    "Reception explains this a dozen times a day; having something printed would save a lot of breath."])
    lines = [(line, "meta") for line in wrap(c, context, 14, pw - 48)]
    lines += [(line, "body") for line in wrap(c, asked(rng, k, size=False, deadline=False), 14, pw - 48)]
    h = 92 + 24 * len(lines)
    c.rect(px, y, pw, h, (255, 255, 255), radius=8, outline=rule)
    c.text(px + 24, y + 18, ui(rng, k, ["描述"], ["Description"]), 14, fg, "chrome", bold=True)
    for j, (line, role) in enumerate(lines):
        c.text(px + 24, y + 48 + j * 24, line, 14, fg, role)
    c.text(px + 24, y + h - 32, ui(rng, k, ["附件：前台照片.jpg · 旧版说明.pdf"], ["Attached: front desk.jpg · old leaflet.pdf"]), 12, accent,
           "meta")
    y += h + 20
    notes = [(d[3], "@%s %s" % (d[0], pick(rng, k, ["记得用今年新版的站标，旧的停用了", "内容要先给质量科看一眼再印"],
                                            ["use this year's logo, the old one's retired", "Quality need to see the wording before print"])),
              ui(rng, k, ["今天 09:14"], ["Today 09:14"]), True),
             (d[0], pick(rng, k, ACKS141, EN_ACKS141), ui(rng, k, ["今天 10:02"], ["Today 10:02"]), False)]
    for who, note, when, internal in notes:
        nl = wrap(c, note, 13, pw - 90)
        nh = 52 + 20 * len(nl)
        if y + nh > c.h - 20:
            break
        c.rect(px, y, pw, nh, (255, 250, 232) if internal else (255, 255, 255), radius=8, outline=rule)
        face(c, px + 16, y + 14, 30, who)
        c.text(px + 58, y + 12, fit(c, who, 13, 300), 13, fg, "meta", bold=True)
        c.text(px + 66 + c.width(fit(c, who, 13, 300), 13, True), y + 13,
               ui(rng, k, ["内部备注 · "], ["internal note · "]) + when if internal else when, 11, grey, "time")
        for j, line in enumerate(nl):
            c.text(px + 58, y + 34 + j * 20, line, 13, fg, "meta")
        y += nh + 12
    if y + 96 < c.h - 16:
        c.rect(px, y, pw, 96, (255, 255, 255), radius=8, outline=rule)
        c.text(px + 18, y + 14, ui(rng, k, ["回复申请人，或输入 @ 提醒同事"], ["Reply to the requester, or @ a colleague"]), 13, grey,
               "chrome")
        send = ui(rng, k, ["发送"], ["Send"])
        c.rect(px + pw - 110, y + 52, 94, 32, accent, radius=6)
        c.text(px + pw - 63 - c.width(send, 13) / 2, y + 58, send, 13, (255, 255, 255), "chrome")
    # the detail rows
    sx = px + pw + 24
    sw = c.w - sx - 20
    c.rect(sx, 70, sw, 420, (255, 255, 255), radius=8, outline=rule)
    c.text(sx + 18, 86, ui(rng, k, ["详细信息"], ["Details"]), 15, fg, "chrome", bold=True)
    dept = pick(rng, k, ["献血服务科", "成分采集室", "前台接待组"], ["Donor Services", "Apheresis Unit", "Front of house"])
    rows = [(ui(rng, k, ["申请人"], ["Requested by"]), k["asker"], "sender"),
            (ui(rng, k, ["科室"], ["Department"]), dept, "meta"),
            (ui(rng, k, ["处理人"], ["Assignee"]), d[0], "meta"),
            (ui(rng, k, ["关注人"], ["Watchers"]), ui(rng, k, ["{a}、{b}"], ["{a}, {b}"]).format(a=d[1], b=d[2]), "meta"),
            (ui(rng, k, ["优先级"], ["Priority"]), ui(rng, k, ["普通", "较高"], ["Normal", "High"]), "meta"),
            (ui(rng, k, ["成品尺寸"], ["Finished size"]), dash(k["size_text"]), "body"),
            (ui(rng, k, ["需要日期"], ["Needed by"]), dash(due(k)), "body"),
            (ui(rng, k, ["创建时间"], ["Created"]), ui(rng, k, ["2025-05-28 16:05"], ["28 May 2025, 16:05"]), "time")]
    lab = 100
    face_rows(c, sx + 18, 124, rows, (k["asker"], d[0]), lab, sw - lab - 36, fg, grey, step=40)
    c.rect(sx, 506, sw, 120, (255, 255, 255), radius=8, outline=rule)
    c.text(sx + 18, 522, ui(rng, k, ["服务时效"], ["Response clock"]), 15, fg, "chrome", bold=True)
    c.text(sx + 18, 554, ui(rng, k, ["首次响应：已达成"], ["First reply: met"]), 13, (40, 140, 80), "meta")
    c.text(sx + 18, 580, ui(rng, k, ["解决时限：剩余 2 天 4 小时"], ["Resolve within: 2 d 4 h left"]), 13, grey, "meta")
    c.rect(sx, 642, sw, c.h - 662, (255, 255, 255), radius=8, outline=rule)
    c.text(sx + 18, 656, ui(rng, k, ["同科室的其他工单"], ["More from this department"]), 13, grey, "chrome", bold=True)
    jobs = pick(rng, k, [["献血车车身补字", "前台排队叫号屏"]], [["Bus lettering touch-up", "Reception queue screen"]])
    for i, (job, who) in enumerate(zip(jobs, (d[4], others141(rng, k, 1)[0]))):
        c.text(sx + 18, 684 + i * 26, fit(c, "SD-%05d  %s · %s" % (rng.randrange(1000, 99999), job, who), 12, sw - 36), 12, fg, "meta")
    return c, k["truth"]


def cx_message_slip(rng, scale, fonts):
    """A phone message slip from the front desk's pad, filled in by hand and photographed on the desk: who it is for
    (the designer), the date and time, who called (the asker, in the receptionist's hand) and from where, her number,
    the ticked boxes, the message with the request and who took it; beside it the day's printed list of mobile
    sessions with their team leads."""
    k = content141(rng, *novel.item(rng, SLIP141), no_size=0.12, no_deadline=0.1)
    wood = rng.choice([(168, 132, 96), (150, 152, 156)])
    c = Canvas(1000, 840, scale, wood, fonts)
    d = k["decoys"]
    for i in range(36):  # the desk's grain
        y = rng.uniform(0, 840)
        c.rect(0, y, 1000, rng.uniform(1, 3), mix(wood, (0, 0, 0), rng.uniform(0.05, 0.15)))
    ink = (36, 36, 42)
    # the day's printed list of sessions
    sx, sy, sw = 34, 80, 300
    c.rect(sx + 4, sy + 5, sw, 620, mix(wood, (0, 0, 0), 0.3))
    c.rect(sx, sy, sw, 620, (252, 252, 250))
    c.text(sx + 18, sy + 20, ui(rng, k, ["今日流动采血安排"], ["TODAY'S MOBILE SESSIONS"]), 15, ink, "chrome", bold=True)
    c.text(sx + 18, sy + 46, ui(rng, k, ["6月3日 周二"], ["Tuesday 3 June"]), 12, (90, 90, 96), "time")
    c.rect(sx + 18, sy + 70, sw - 36, 1, ink)
    sites = pick(rng, k, [["科技园南门广场", "大学城图书馆前", "体育中心北门", "柳岸社区服务中心"]],
                 [["Science Park south plaza", "University library", "Leisure centre car park", "Hollinwood community hall"]])
    leads = [d[1], d[3], d[4]] + others141(rng, k, 1)
    hours = ["08:30–16:00", "09:00–16:30", "10:00–17:00", "13:00–19:00"]
    for i, (site, lead) in enumerate(zip(sites, leads)):
        y = sy + 90 + i * 112
        c.text(sx + 18, y, fit(c, site, 14, sw - 36), 14, ink, "meta", bold=True)
        c.text(sx + 18, y + 26, hours[i], 12, ink, "meta")
        c.text(sx + 18, y + 48, fit(c, ui(rng, k, ["带队：{n}"], ["Lead: {n}"]).format(n=lead), 12, sw - 36), 12, ink, "meta")
        c.rect(sx + 18, y + 90, sw - 36, 1, (210, 210, 214))
    c.rect(50, 756, 230, 12, (30, 50, 120), radius=6)  # a pen
    c.rect(262, 756, 30, 12, (200, 200, 204), radius=6)
    # the slip
    px, py, pw, ph = 370, 30, 590, 780
    pink = rng.random() < 0.5
    paper, printed = ((255, 232, 236), (176, 44, 70)) if pink else ((255, 247, 206), (70, 70, 80))
    c.rect(px + 5, py + 7, pw, ph, mix(wood, (0, 0, 0), 0.3))
    c.rect(px, py, pw, ph, paper)
    c.rect(px, py, pw, 60, printed)
    head = ui(rng, k, ["电话留言"], ["WHILE YOU WERE OUT"])
    c.text(px + (pw - c.width(head, 24, True)) / 2, py + 14, head, 24, (255, 255, 255), "chrome", bold=True)
    pen = rng.choice([(30, 50, 140), (30, 30, 36)])
    x0, x1 = px + 30, px + pw - 30

    def field(x, y, right, label, value, role):
        c.text(x, y + 10, label, 15, printed, "chrome")
        lx = x + c.width(label, 15) + 12
        c.rect(lx, y + 34, right - lx, 1, printed)
        if value:
            pen_text(c, HAND141, lx + 8, y, fit(c, value, 20, right - lx - 16), 20, pen, role)

    y = py + 86
    field(x0, y, x1, ui(rng, k, ["致"], ["For"]), d[0], "meta")
    y += 54
    field(x0, y, px + pw / 2 - 10, ui(rng, k, ["日期"], ["Date"]), pick(rng, k, ["6月3日"], ["3/6"]), "time")
    field(px + pw / 2 + 10, y, x1, ui(rng, k, ["时间"], ["Time"]), pick(rng, k, ["上午10:40", "14:15"], ["10.40 am", "2.15 pm"]), "time")
    y += 54
    field(x0, y, x1, ui(rng, k, ["来电人"], ["From"]), k["asker"], "sender")
    y += 54
    field(x0, y, x1, ui(rng, k, ["单位"], ["Of"]), pick(rng, k, *ORGS141), "meta")
    y += 54
    field(x0, y, x1, ui(rng, k, ["电话"], ["Phone"]),
          pick(rng, k, ["139 %04d %04d"], ["07700 %06d"]) % ((rng.randrange(10000), rng.randrange(10000)) if not k["english"]
                                                            else rng.randrange(10 ** 6)), "meta")
    y += 66
    boxes = ui(rng, k, [["来过电话", "请回电", "会再打来", "来访未遇", "有急事", "已回电"]],
               [["Telephoned", "Please call", "Will call again", "Came to see you", "Urgent", "Returned your call"]])
    ticked = {0, rng.choice([1, 2, 4])}
    for i, label in enumerate(boxes):
        bx, by = x0 + (i % 2) * (pw / 2 - 20), y + (i // 2) * 32
        c.rect(bx, by + 2, 18, 18, None, outline=printed)
        c.text(bx + 28, by + 1, label, 14, printed, "chrome")
        if i in ticked:
            w = max(1, c.px(2.5))
            c.draw.line([(c.px(bx + 3), c.px(by + 10)), (c.px(bx + 8), c.px(by + 17)), (c.px(bx + 20), c.px(by - 2))], fill=pen, width=w)
    y += 3 * 32 + 22
    c.text(x0, y, ui(rng, k, ["留言"], ["Message"]), 15, printed, "chrome")
    y += 34
    step = 40
    lines = in_pen(c, HAND141, wrap, asked(rng, k, joined=True), 20, x1 - x0 - 10)
    for j in range(max(4, len(lines))):
        c.rect(x0, y + 30 + j * step, x1 - x0, 1, mix(paper, printed, 0.5))
    for j, line in enumerate(lines):
        pen_text(c, HAND141, x0 + 6, y + j * step, line, 20, pen, "body")
    y += max(4, len(lines)) * step + 18
    field(px + pw / 2 - 20, min(y, py + ph - 50), x1, ui(rng, k, ["记录人"], ["Taken by"]), d[2], "meta")
    photographed(c, rng)
    return c, k["truth"]


def cx_drive_invite(rng, scale, fonts):
    """A planning meeting's invitation open beside a desktop calendar's week: the month and the calendars on the left,
    the week's events (one a colleague's talk, one a call with another), and the invitation's pane on the right with
    its time and place, "X invited you" by the asker, the guests with their answers and the notes holding the
    request; the meeting's own time is not the deadline."""
    k = content141(rng, *novel.item(rng, INVITE141))
    c = Canvas(1320, 820, scale, (255, 255, 255), fonts)
    fg, grey, rule = (32, 33, 36), (100, 104, 112), (226, 228, 232)
    accent = rng.choice([(11, 87, 208), (200, 50, 60), (0, 128, 100)])
    d = k["decoys"]
    me = d[0]
    host = pick(rng, k, *HOSTS141)
    # the top bar
    c.text(24, 16, ui(rng, k, ["日历"], ["Calendar"]), 19, fg, "chrome")
    c.rect(140, 14, 66, 30, (255, 255, 255), radius=6, outline=(200, 203, 208))
    c.text(154, 20, ui(rng, k, ["今天"], ["Today"]), 13, fg, "chrome")
    c.text(224, 18, "<   >", 16, grey, "chrome")
    c.text(286, 16, ui(rng, k, ["2025年6月"], ["June 2025"]), 19, fg, "chrome")
    views = ui(rng, k, [["日", "周", "月"]], [["Day", "Week", "Month"]])
    x = c.w - 300
    for i, v in enumerate(views):
        bw = c.width(v, 13) + 24
        c.rect(x, 14, bw, 30, mix((255, 255, 255), accent, 0.15) if i == 1 else (255, 255, 255), radius=6, outline=(200, 203, 208))
        c.text(x + 12, 20, v, 13, fg, "chrome")
        x += bw + 6
    face(c, c.w - 48, 12, 34, me)
    c.rect(0, 58, c.w, 1, rule)
    # the month and the calendars
    c.rect(16, 72, 120, 38, mix((255, 255, 255), accent, 0.12), radius=19)
    c.text(40, 81, ui(rng, k, ["+ 创建"], ["+ Create"]), 14, fg, "chrome")
    c.text(20, 128, ui(rng, k, ["2025年6月"], ["June 2025"]), 13, fg, "chrome", bold=True)
    for i, day in enumerate(ui(rng, k, [list("一二三四五六日")], [list("MTWTFSS")])):
        c.text(20 + i * 26, 154, day, 11, grey, "chrome")
    for n in range(1, 31):
        cell = n + 5  # the first of June is a Sunday
        col, row = cell % 7, cell // 7
        xx, yy = 20 + col * 26, 178 + row * 24
        if 2 <= n <= 6:
            c.rect(xx - 5, yy - 3, 24, 20, mix((255, 255, 255), accent, 0.15), radius=10)
        c.text(xx + (6 if n < 10 else 0), yy, str(n), 11, fg, "chrome")
    c.text(20, 342, ui(rng, k, ["我的日历"], ["My calendars"]), 13, fg, "chrome", bold=True)
    for i, (name, colour) in enumerate(zip(ui(rng, k, [["工作", "流动采血", "节假日"]], [["Work", "Mobile sessions", "Holidays"]]),
                                           [accent, (214, 60, 60), (60, 160, 90)])):
        c.rect(20, 372 + i * 28, 14, 14, colour, radius=3)
        c.text(42, 370 + i * 28, name, 12, fg, "chrome")
    # the week
    gx, gy, cw, hour = 270, 106, 122, 62
    heads = ui(rng, k, [["周一 2", "周二 3", "周三 4", "周四 5", "周五 6"]], [["Mon 2", "Tue 3", "Wed 4", "Thu 5", "Fri 6"]])
    for i, h in enumerate(heads):
        c.text(gx + i * cw + 10, 72, h, 13, accent if i == 2 else grey, "chrome", bold=i == 2)
    for i in range(11):
        yy = gy + i * hour
        c.rect(gx, yy, cw * 5, 1, rule)
        c.text(226, yy - 7, "%02d:00" % (8 + i), 11, grey, "time")
    for i in range(6):
        c.rect(gx + i * cw, gy, 1, hour * 10, rule)
    site = pick(rng, k, *SITES141)
    invite = pick(rng, k, ["{h}献血日筹备会", "{h}献血日碰头"], ["Planning: {h} blood drive", "{h} drive day run-through"]).format(h=host)
    events = [(0, 9, 1, ui(rng, k, ["科室周会"], ["Team weekly"]), accent),
              (1, 8.5, 8, pick(rng, k, ["出车 · {s}"], ["Bus out: {s}"]).format(s=site), (214, 60, 60)),
              (2, 10, 1.5, pick(rng, k, ["与{n}对接库存"], ["Stock call with {n}"]).format(n=d[2]), accent),
              (2, 15, 1, ui(rng, k, ["设计评审"], ["Design review"]), accent),
              (4, 13, 2, pick(rng, k, ["{n}的献血知识讲座"], ["{n}'s donor talk"]).format(n=d[4]), (60, 160, 90)),
              (3, 14, 0.5, invite, None)]
    for day, start, length, title, colour in events:
        ex, ey, eh = gx + day * cw + 3, gy + (start - 8) * hour + 2, length * hour - 4
        if colour is None:  # not yet answered: outlined
            c.rect(ex, ey, cw - 6, eh, (255, 255, 255), radius=4, outline=accent)
            c.rect(ex - 2, ey - 2, cw - 2, eh + 4, None, radius=5, outline=fg)
            colour = accent
        else:
            c.rect(ex, ey, cw - 6, eh, mix((255, 255, 255), colour, 0.22), radius=4)
            c.rect(ex, ey, 3, eh, colour)
        lines = wrap(c, title, 12, cw - 18)
        room = max(1, int((eh - 6) // 17))
        if len(lines) > room:  # cut where the block ends, as the calendar does
            lines = lines[:room - 1] + [fit(c, lines[room - 1] + (" " if k["english"] else "") + lines[room], 12, cw - 18)]
        for j, line in enumerate(lines):
            c.text(ex + 8, ey + 4 + j * 17, line, 12, mix(colour, (0, 0, 0), 0.45), "meta")
    # the invitation's pane
    px, pw = gx + 5 * cw + 24, c.w - gx - 5 * cw - 44
    c.rect(px + 3, 76, pw, c.h - 92, (214, 216, 220), radius=10)
    c.rect(px, 72, pw, c.h - 92, (255, 255, 255), radius=10, outline=rule)
    x, w = px + 22, pw - 44
    c.text_right(px + pw - 16, 82, "×", 18, grey, "chrome")
    c.rect(x, 98, 16, 16, accent, radius=4)
    y = lines_at(c, x + 28, 94, invite, 18, fg, "meta", w - 40, 1.4, bold=True) + 4
    c.text(x + 28, y, ui(rng, k, ["6月5日 周四 · 14:00 – 14:30"], ["Thursday 5 June · 2:00 – 2:30 PM"]), 13, grey, "time")
    y += 24
    c.text(x + 28, y, pick(rng, k, ["三楼小会议室，线上同步"], ["Room 3B, or join on video"]), 13, grey, "meta")
    y += 36
    face(c, x, y - 2, 26, k["asker"])
    named(c, x + 36, y + 2, fit(c, ui(rng, k, ["{n} 邀请了你"], ["{n} invited you"]).format(n=k["asker"]), 14, w - 36), k["asker"],
          14, fg, "meta", bold=True)
    y += 42
    guests = [(k["asker"], ui(rng, k, ["组织者"], ["Organiser"])), (d[1], ui(rng, k, ["已接受"], ["Yes"])),
              (d[3], ui(rng, k, ["待定"], ["Maybe"])), (me, ui(rng, k, ["待回复"], ["Awaiting"]))]
    c.text(x, y, ui(rng, k, ["{n} 位参与者 · 1 人接受"], ["{n} guests · 1 yes"]).format(n=len(guests)), 13, fg, "chrome", bold=True)
    y += 28
    for who, answer in guests:
        face(c, x, y, 24, who)
        c.text(x + 34, y + 2, fit(c, who, 13, w - 120), 13, fg, "sender" if who == k["asker"] else "meta")
        c.text_right(x + w, y + 3, answer, 11, grey, "chrome")
        y += 32
    y += 8
    c.rect(x, y, w, 1, rule)
    y += 14
    context = pick(rng, k, ["{h}下周五在园区办献血日，先把流程过一遍。", "{h}那边的献血日定了，碰一下分工和物料。"],
                   ["{h} are hosting a drive on site next Friday, so let's run through the day.",
                    "{h}'s drive day is confirmed; let's split the jobs and sort out the materials."]).format(h=host)
    y = lines_at(c, x, y, context, 13, fg, "meta", w, 1.6) + 4
    y = lines_at(c, x, y, asked(rng, k, joined=rng.random() < 0.5), 13, fg, "body", w, 1.6) + 14
    for name in pick(rng, k, [["去年献血日现场照片.zip", "场地平面图.pdf"]], [["last year's drive photos.zip", "site plan.pdf"]]):
        if y + 40 > c.h - 90:
            break
        c.rect(x, y, w, 34, (248, 249, 250), radius=6, outline=rule)
        c.rect(x + 10, y + 8, 14, 18, (219, 68, 55) if name.endswith("pdf") else (244, 180, 0), radius=2)
        c.text(x + 34, y + 8, fit(c, name, 12, w - 50), 12, fg, "meta")
        y += 42
    by = c.h - 70
    c.rect(px, by - 12, pw, 1, rule)
    c.text(x, by, ui(rng, k, ["参加？"], ["Going?"]), 13, fg, "chrome")
    xx = x + c.width(ui(rng, k, ["参加？"], ["Going?"]), 13) + 16
    for label in ui(rng, k, [["是", "否", "可能"]], [["Yes", "No", "Maybe"]]):
        xx = chip(c, xx, by - 4, label, 13, fg, (241, 243, 244), "chrome") + 4
    return c, k["truth"]


def cx_volunteer_forum(rng, scale, fonts):
    """The donor volunteers' forum on a thread page, in an old bulletin board's way: each post with its author's column
    (name, rank, posts, joined) and a byline "by X » date" over its text; the asker's first post with the request and
    her signature line, the designer's reply quoting her, a third member's chatter @-mentioning another, last edited
    by a moderator; the signed-in member at the top."""
    k = content141(rng, *novel.item(rng, FORUM141))
    c = Canvas(1200, 900, scale, (232, 235, 238), fonts)
    fg, grey, rule = (30, 34, 40), (100, 106, 116), (206, 211, 218)
    accent = rng.choice([(150, 24, 40), (24, 84, 140), (90, 60, 130)])
    white = (255, 255, 255)
    d = k["decoys"]
    me = d[5]
    c.rect(0, 0, c.w, 78, accent)
    c.text(30, 14, pick(rng, k, ["涓流志愿者之家"], ["Lifeline Volunteers"]), 22, white, "chrome", bold=True)
    c.text(30, 50, pick(rng, k, ["献血志愿者的交流园地"], ["For donors who give a bit more"]), 12, mix(accent, white, 0.75), "chrome")
    c.rect(0, 78, c.w, 32, (248, 249, 250))
    c.rect(0, 110, c.w, 1, rule)
    c.text(30, 85, ui(rng, k, ["首页 · 常见问题 · 搜索 · 会员列表"], ["Home · FAQ · Search · Members"]), 12, accent, "chrome")
    c.text_right(c.w - 30, 85, ui(rng, k, ["欢迎，{n} · 站内信 (2) · 退出"], ["Logged in as {n} · Messages (2) · Log out"]).format(n=me),
                 12, fg, "meta")
    c.text(30, 124, ui(rng, k, ["论坛首页 » 街头采血点 » 引导与宣传"], ["Board index » Street sessions » Stewarding and publicity"]), 12,
           accent, "chrome")
    title = pick(rng, k, ["【求助】想做个{d}", "想做个{d}，谁来帮帮忙"], ["{D} - any designers about?", "{D}: anyone able to help?"])
    title = title.format(d=k["deliverable"], D=capital(k["deliverable"]))
    c.text(30, 150, fit(c, title, 21, c.w - 60), 21, fg, "meta", bold=True)
    chip(c, 30, 190, ui(rng, k, ["发表回复"], ["Post reply"]), 12, white, accent, "chrome")
    c.text_right(c.w - 30, 194, ui(rng, k, ["3 个帖子 · 第 1 页 / 共 1 页"], ["3 posts · Page 1 of 1"]), 12, grey, "chrome")
    context = pick(rng, k, ["上周跟站里的老师聊过，大家都觉得该做个像样点的。", "老会员们提了好几次了，今年争取弄出来。"],
                   ["Talked it over with the centre staff last week and we all reckon it deserves doing properly.",
                    "The old hands have asked about this a few times, so let's get it done this year."])
    request = asked(rng, k, joined=rng.random() < 0.5)
    signature = pick(rng, k, ["献血第 %d 次，还在继续", "O型血，随叫随到"], ["%d donations and counting", "O negative, on call"])
    if "%d" in signature:
        signature %= rng.randrange(20, 140)
    posts = [(k["asker"], ui(rng, k, ["资深志愿者"], ["Old hand"]), [(context, "meta"), (request, "body")], None,
              ui(rng, k, ["2025年6月3日 周二 20:14"], ["Tue Jun 03, 2025 8:14 pm"]), ("sig", signature)),
             (d[0], ui(rng, k, ["站内设计"], ["Centre staff"]), [(pick(rng, k, ACKS141, EN_ACKS141), "meta")], k["asker"],
              ui(rng, k, ["2025年6月3日 周二 21:02"], ["Tue Jun 03, 2025 9:02 pm"]), None),
             (d[1], ui(rng, k, ["志愿者"], ["Volunteer"]), [("@%s %s" % (d[2], pick(rng, k, CHATTER141, EN_CHATTER141)), "meta")], None,
              ui(rng, k, ["2025年6月4日 周三 07:55"], ["Wed Jun 04, 2025 7:55 am"]),
              ("edit", ui(rng, k, ["最后由 {n} 编辑于 2025年6月4日 08:12"], ["Last edited by {n} on Wed Jun 04, 2025 8:12 am"]).format(n=d[4])))]
    x0, cx = 20, 230
    tw = c.w - cx - 30
    quoted = wrap(c, request, 13, tw - 40)[:2]
    y = 232
    for n, (who, rank, paras, quote, when, foot) in enumerate(posts):
        lines = [(line, role) for text, role in paras for line in wrap(c, text, 14, tw)]
        qh = 44 + 20 * len(quoted) if quote else 0
        h = max(200, 58 + qh + 24 * len(lines) + (44 if foot else 12))
        if y + h > c.h - 10:
            break
        c.rect(x0, y, c.w - 2 * x0, h, white, outline=rule)
        c.rect(x0 + 1, y + 1, cx - x0 - 12, h - 2, (246, 247, 249))
        face(c, 36, y + 18, 64, who, square=True)
        c.text(36, y + 92, fit(c, who, 14, cx - 60), 14, accent, "sender" if who == k["asker"] else "meta", bold=True)
        c.text(36, y + 114, rank, 12, grey, "meta")
        c.text(36, y + 134, ui(rng, k, ["帖子：{p}"], ["Posts: {p}"]).format(p=rng.randrange(12, 900)), 12, grey, "meta")
        c.text(36, y + 154, ui(rng, k, ["注册：{y}年{m}月"], ["Joined: {m}/{y}"]).format(y=rng.randrange(2012, 2024), m=rng.randrange(1, 13)),
               12, grey, "meta")
        byline = ui(rng, k, ["由 {n} 发布 » {t}"], ["by {n} » {t}"]).format(n=who, t=when)
        if who == k["asker"]:
            named(c, cx, y + 16, byline, who, 12, grey, "time")
        else:
            c.text(cx, y + 16, byline, 12, grey, "time")
        c.text_right(c.w - 34, y + 16, "#%d" % (n + 1), 12, grey, "chrome")
        c.rect(cx, y + 40, tw, 1, rule)
        yy = y + 54
        if quote:
            c.rect(cx, yy, tw, qh - 10, (240, 242, 245), outline=rule)
            c.text(cx + 14, yy + 8, ui(rng, k, ["{n} 写道："], ["{n} wrote:"]).format(n=quote), 12, grey, "quote", bold=True)
            for j, line in enumerate(quoted):
                c.text(cx + 14, yy + 30 + j * 20, line, 13, grey, "quote")
            yy += qh
        for line, role in lines:
            c.text(cx, yy, line, 14, fg, role)
            yy += 24
        if foot:
            c.rect(cx, y + h - 36, 260, 1, rule)
            c.text(cx, y + h - 28, foot[1], 12, grey, "meta")
        y += h + 12
    return c, k["truth"]


def cx_shared_folder(rng, scale, fonts):
    """A drive's shared-with-me page: the files others shared with their sharers and dates, the asker's folder
    selected, and its activity open on the right: "X shared this folder with you" by the asker with her message
    holding the request, a colleague adding files under it, and who has access; the signed-in designer at the top."""
    k = content141(rng, *novel.item(rng, SHARE141))
    c = Canvas(1320, 720, scale, (255, 255, 255), fonts)
    fg, grey, rule = (32, 33, 36), (95, 99, 104), (224, 226, 230)
    accent = rng.choice([(26, 115, 232), (0, 120, 110), (190, 60, 40)])
    d = k["decoys"]
    me = d[0]
    c.rect(20, 16, 30, 30, accent, radius=6)
    c.rect(27, 25, 16, 12, (255, 255, 255), radius=2)
    c.text(62, 18, ui(rng, k, ["文件柜"], ["Filecase"]), 20, fg, "chrome")
    c.rect(250, 10, 600, 44, (241, 243, 244), radius=22)
    c.text(290, 22, ui(rng, k, ["在文件柜中搜索"], ["Search in Filecase"]), 15, grey, "chrome")
    face(c, c.w - 52, 14, 36, me)
    c.text_right(c.w - 62, 22, me, 13, grey, "meta")
    # the left column
    c.rect(16, 76, 110, 48, (255, 255, 255), radius=14, outline=(210, 212, 216))
    c.text(38, 89, ui(rng, k, ["+ 新建"], ["+ New"]), 15, fg, "chrome")
    for i, item in enumerate(ui(rng, k, [["我的文件", "与我共享", "最近使用", "已加星标", "回收站"]],
                                [["My files", "Shared with me", "Recent", "Starred", "Bin"]])):
        if i == 1:
            c.rect(8, 140 + i * 40, 220, 34, mix((255, 255, 255), accent, 0.18), radius=17)
        c.text(40, 147 + i * 40, item, 14, fg, "chrome", bold=i == 1)
    c.rect(30, 370, 180, 4, (226, 228, 232), radius=2)
    c.rect(30, 370, 68, 4, accent, radius=2)
    c.text(30, 382, ui(rng, k, ["已使用 11.2 GB，共 30 GB"], ["11.2 GB of 30 GB used"]), 12, grey, "chrome")
    # the list
    mx = 250
    mw = c.w - 380 - mx - 20
    c.text(mx, 76, ui(rng, k, ["与我共享"], ["Shared with me"]), 21, fg, "chrome")
    cols = ui(rng, k, [["名称", "共享者", "共享日期", "大小"]], [["Name", "Shared by", "Date shared", "Size"]])
    xs = [mx + 12, mx + 330, mx + 500, mx + 600]
    for x, col in zip(xs, cols):
        c.text(x, 126, col, 12, grey, "chrome", bold=True)
    c.rect(mx, 150, mw, 1, rule)
    folder = pick(rng, k, ["{d}素材", "{d} 资料"], ["{d} - assets", "{d} files"]).format(d=capital(k["deliverable"]))
    files = pick(rng, k, [["2024年度献血者表彰照片", "采血车排班表.xlsx", "血型科普插画.ai", "第二季度采血报告.pdf", "志愿者培训视频.mp4",
                           "献血屋平面图.pdf", "公众号排期.xlsx"]],
                 [["2024 donor awards photos", "Bus rota.xlsx", "Blood group illustrations.ai", "Q2 collections report.pdf",
                   "Volunteer training.mp4", "Donor centre floor plan.pdf", "Social posting plan.xlsx"]])
    sharers = [d[1], d[2], d[3], d[4], d[1]] + others141(rng, k, 2)
    dates = ui(rng, k, [["6月2日", "5月30日", "5月28日", "5月21日", "5月16日", "5月9日", "4月30日"]],
               [["2 Jun", "30 May", "28 May", "21 May", "16 May", "9 May", "30 Apr"]])
    rows = [(f, s, t) for f, s, t in zip(files, sharers, dates)]
    rows.insert(rng.randrange(2), (folder, k["asker"], ui(rng, k, ["今天"], ["Today"])))
    y = 152
    for name, who, when in rows:
        mine = who == k["asker"] and name == folder
        if mine:
            c.rect(mx, y, mw, 48, mix((255, 255, 255), accent, 0.15), radius=4)
        ext = name.rsplit(".", 1)[-1] if "." in name[-5:] else ""
        colour = {"xlsx": (30, 140, 80), "pdf": (219, 68, 55), "ai": (230, 140, 30), "mp4": (200, 60, 120)}.get(ext, (120, 124, 132))
        c.rect(xs[0], y + 14, 22, 18, colour, radius=3)
        c.text(xs[0] + 34, y + 14, fit(c, name, 14, xs[1] - xs[0] - 64), 14, fg, "meta", bold=mine)
        face(c, xs[1], y + 12, 24, who)
        c.text(xs[1] + 32, y + 15, fit(c, who, 13, xs[2] - xs[1] - 44), 13, fg, "sender" if mine else "meta")
        c.text(xs[2], y + 15, when, 13, grey, "time")
        size = {"mp4": rng.uniform(40, 300), "ai": rng.uniform(5, 60)}.get(ext, rng.uniform(0.1, 4))
        c.text(xs[3], y + 15, "%.1f MB" % size if ext else "—", 13, grey, "meta")
        c.rect(mx, y + 48, mw, 1, rule)
        y += 49
    # the activity of the selected folder
    px = c.w - 380
    pw = 380 - 16
    c.rect(px - 1, 64, 1, c.h - 64, rule)
    x, w = px + 20, pw - 36
    c.rect(x, 80, 26, 22, (120, 124, 132), radius=3)
    y = lines_at(c, x + 38, 78, folder, 16, fg, "meta", w - 70, 1.4, bold=True) + 6
    c.text_right(px + pw - 8, 76, "×", 18, grey, "chrome")
    tabs = ui(rng, k, [["详情", "活动"]], [["Details", "Activity"]])
    c.text(x, y, tabs[0], 13, grey, "chrome")
    tx = x + c.width(tabs[0], 13) + 30
    c.text(tx, y, tabs[1], 13, accent, "chrome", bold=True)
    c.rect(tx, y + 22, c.width(tabs[1], 13, True), 3, accent)
    c.rect(x, y + 25, w, 1, rule)
    y += 42
    c.text(x, y, ui(rng, k, ["今天"], ["Today"]), 12, grey, "time", bold=True)
    y += 26
    face(c, x, y, 30, k["asker"])
    for line in wrap(c, ui(rng, k, ["{n} 共享给你"], ["{n} shared this folder with you"]).format(n=k["asker"]), 14, w - 44):
        named(c, x + 42, y + 4, line, k["asker"], 14, fg, "meta", bold=True)
        y += 22
    c.text(x + 42, y + 4, ui(rng, k, ["09:12 · 可查看"], ["9:12 AM · Can view"]), 11, grey, "time")
    y += 30
    note = [(line, "meta") for line in wrap(c, pick(rng, k, ["素材都放这里了。", "照片和文字都在里面。"],
                                                        ["Everything's in here.", "Photos and wording are all inside."]), 13, w - 66)]
    note += [(line, "body") for line in wrap(c, asked(rng, k, joined=rng.random() < 0.5), 13, w - 66)]
    c.rect(x + 42, y, w - 42, 20 + 20 * len(note), (241, 243, 244), radius=8)
    for j, (line, role) in enumerate(note):
        c.text(x + 54, y + 10 + j * 20, line, 13, fg, role)
    y += 20 + 20 * len(note) + 22
    c.text(x, y, ui(rng, k, ["昨天"], ["Yesterday"]), 12, grey, "time", bold=True)
    y += 26
    face(c, x, y, 30, d[1])
    c.text(x + 42, y + 4, fit(c, ui(rng, k, ["{n} 添加了 6 个文件"], ["{n} added 6 files"]).format(n=d[1]), 14, w - 44), 14, fg, "meta")
    c.text(x + 42, y + 26, ui(rng, k, ["17:40"], ["5:40 PM"]), 11, grey, "time")
    y += 58
    c.rect(x, y, w, 1, rule)
    y += 14
    c.text(x, y, ui(rng, k, ["有权访问的用户"], ["Who has access"]), 13, fg, "chrome", bold=True)
    y += 28
    for who, right in ((k["asker"], ui(rng, k, ["所有者"], ["Owner"])), (d[1], ui(rng, k, ["编辑者"], ["Editor"])),
                       (d[3], ui(rng, k, ["查看者"], ["Viewer"]))):
        if y + 30 > c.h:
            break
        face(c, x, y, 24, who)
        c.text(x + 34, y + 3, fit(c, who, 13, w - 120), 13, fg, "sender" if who == k["asker"] else "meta")
        c.text_right(x + w, y + 4, right, 11, grey, "chrome")
        y += 32
    return c, k["truth"]


def cx_session_tablet(rng, scale, fonts):
    """A session's bed board on the clinic's tablet: the beds with their donors, draws and nurses, the counts for the
    day, the waiting list; a group chat's banner over the top with the crew's group as its title and the asker's
    message in it as "name: text", more notifications stacked under it; the nurse on shift named in the corner."""
    k = content141(rng, *novel.item(rng, TABLET141))
    c = Canvas(1180, 820, scale, (241, 243, 246), fonts)
    fg, grey, rule = (28, 32, 40), (106, 112, 124), (220, 224, 230)
    accent = rng.choice([(200, 40, 60), (20, 110, 160), (40, 130, 90)])
    white = (255, 255, 255)
    d = k["decoys"]
    site = pick(rng, k, *SITES141)
    c.text(20, 6, rng.choice(["14:26", "14:41", "14:58"]), 13, fg, "chrome", bold=True)
    c.text(70, 7, ui(rng, k, ["6月3日 周二"], ["Tue 3 Jun"]), 12, fg, "chrome")
    c.text_right(c.w - 20, 7, "%d%%" % rng.randrange(30, 95), 12, fg, "chrome")
    c.rect(0, 28, c.w, 70, white)
    c.rect(0, 98, c.w, 1, rule)
    c.text(24, 38, ui(rng, k, ["采血现场"], ["Session board"]), 18, fg, "chrome", bold=True)
    c.text(24, 66, fit(c, site, 13, 300), 13, grey, "meta")
    counts = ui(rng, k, [["已登记", "采血中", "已完成", "暂缓"]], [["Checked in", "Donating", "Done", "Deferred"]])
    x = 360
    for label, n, colour in zip(counts, (rng.randrange(20, 40), 5, rng.randrange(10, 20), rng.randrange(1, 4)),
                                ((90, 96, 108), accent, (40, 140, 80), (200, 130, 20))):
        c.text(x, 40, str(n), 20, colour, "meta", bold=True)
        c.text(x, 68, label, 11, grey, "chrome")
        x += max(c.width(label, 11), 30) + 34
    c.text_right(c.w - 64, 50, ui(rng, k, ["当班：{n}"], ["On shift: {n}"]).format(n=d[5]), 13, fg, "meta")
    face(c, c.w - 56, 42, 34, d[5])
    # the beds
    donors = others141(rng, k, 8)
    nurses = [d[1], d[2], d[4]]
    states = ui(rng, k, [("采血中", "休息中", "空闲")], [("Donating", "Resting", "Free")])
    plan = ["draw"] * 5 + ["rest"] * 2 + ["free"]
    rng.shuffle(plan)
    bw, bh = 182, 200
    for i, state in enumerate(plan):
        bx, by = 24 + (i % 4) * (bw + 12), 116 + (i // 4) * (bh + 12)
        c.rect(bx, by, bw, bh, white, radius=10, outline=accent if state == "draw" else rule)
        c.text(bx + 14, by + 12, ui(rng, k, ["床位 {n}"], ["Bed {n}"]).format(n=i + 1), 14, fg, "chrome", bold=True)
        label = states[["draw", "rest", "free"].index(state)]
        tone = {"draw": accent, "rest": (200, 130, 20), "free": (150, 154, 162)}[state]
        c.text_right(bx + bw - 14, by + 14, label, 11, tone, "chrome", bold=True)
        if state == "free":
            c.text(bx + 14, by + 90, ui(rng, k, ["等待下一位"], ["Ready for next"]), 13, grey, "chrome")
            continue
        c.text(bx + 14, by + 46, fit(c, donors[i], 15, bw - 28), 15, fg, "meta")
        xx = chip(c, bx + 14, by + 76, rng.choice(GROUPS141), 11, white, (170, 40, 50), "meta")
        c.text(xx, by + 80, rng.choice(["400 ml", "300 ml", "470 ml"]), 12, grey, "meta")
        minutes = rng.randrange(1, 11)
        c.rect(bx + 14, by + 118, bw - 28, 6, (232, 234, 238), radius=3)
        c.rect(bx + 14, by + 118, (bw - 28) * (minutes / 11 if state == "draw" else 1), 6, tone, radius=3)
        c.text(bx + 14, by + 132, (ui(rng, k, ["已采 {m}"], ["Drawn {m}"]) if state == "draw" else ui(rng, k, ["休息 {m}"], ["Resting {m}"]))
               .format(m="%02d:%02d" % (minutes, rng.randrange(60))), 12, fg, "time")
        c.text(bx + 14, by + 162, fit(c, ui(rng, k, ["护士 {n}"], ["Nurse {n}"]).format(n=nurses[i % 3]), 12, bw - 28), 12, grey, "meta")
    # the day's draws by the hour
    gy = 116 + 2 * (bh + 12) + 6
    c.rect(24, gy, 4 * bw + 36, c.h - gy - 20, white, radius=10, outline=rule)
    c.text(40, gy + 14, ui(rng, k, ["按小时采血人数"], ["Donations by the hour"]), 13, fg, "chrome", bold=True)
    for j, hour in enumerate(range(9, 17)):
        n = rng.randrange(2, 9) if hour < 14 else rng.randrange(1, 4) if hour == 14 else 0  # the afternoon is still to come
        hx = 60 + j * 92
        c.rect(hx, c.h - 64 - n * 14, 40, n * 14, mix(white, accent, 0.6), radius=3)
        c.text(hx + 6, c.h - 52, "%02d:00" % hour, 11, grey, "chrome")
    # the waiting list
    wx = 24 + 4 * (bw + 12) + 8
    ww = c.w - wx - 20
    c.rect(wx, 116, ww, c.h - 136, white, radius=10, outline=rule)
    queue = others141(rng, k, 14)[8:]
    c.text(wx + 16, 130, ui(rng, k, ["等候区（{n}）"], ["Waiting ({n})"]).format(n=len(queue)), 14, fg, "chrome", bold=True)
    for j, who in enumerate(queue):
        yy = 166 + j * 64
        c.text(wx + 16, yy, "A%03d" % (31 + j), 12, accent, "meta", bold=True)
        c.text(wx + 70, yy, fit(c, who, 14, ww - 90), 14, fg, "meta")
        c.text(wx + 70, yy + 22, rng.choice(ui(rng, k, [["预约 10:30", "现场登记", "体检中"]], [["Booked 10:30", "Walk-in", "Health check"]])),
               12, grey, "meta")
        c.rect(wx + 16, yy + 48, ww - 32, 1, rule)
    # the banner
    bx, bwid = (c.w - 560) / 2, 560
    group = pick(rng, k, ["{b}·出车组"], ["{b} crew"]).format(b=pick(rng, k, *BUSES141))
    lines = wrap(c, ui(rng, k, ["{n}：{t}"], ["{n}: {t}"]).format(n=k["asker"], t=asked(rng, k, joined=True)), 14, bwid - 40)
    bh2 = 76 + 21 * len(lines)
    by = 40
    hide_under(c, bx, by, bwid + 2, bh2 + 20)
    for j, inset in ((2, 36), (1, 18)):  # the notifications stacked under it
        c.rect(bx + inset, by + bh2 + 8 * j - 20, bwid - 2 * inset, 20, mix(white, fg, 0.12 + 0.06 * j), radius=10)
    c.rect(bx + 2, by + 4, bwid, bh2, (180, 184, 192), radius=18)
    c.rect(bx, by, bwid, bh2, (250, 250, 252), radius=18)
    c.rect(bx + 18, by + 14, 20, 20, (52, 199, 89), radius=5)
    c.text(bx + 46, by + 16, ui(rng, k, ["队聊"], ["Huddlebox"]), 12, grey, "chrome")
    c.text_right(bx + bwid - 20, by + 16, ui(rng, k, ["现在"], ["now"]), 12, grey, "time")
    c.text(bx + 18, by + 42, fit(c, group, 14, bwid - 40), 14, fg, "meta", bold=True)
    for j, line in enumerate(lines):
        if j == 0:
            named(c, bx + 18, by + 66 + j * 21, line, k["asker"], 14, fg, "body")
        else:
            c.text(bx + 18, by + 66 + j * 21, line, 14, fg, "body")
    return c, k["truth"]


LOOKS141 = {name[3:]: f for name, f in globals().items() if name.startswith("cx_")}


if __name__ == "__main__":
    novel.main_of(LOOKS141, "novel141.")
