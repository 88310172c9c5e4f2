#!/usr/bin/python3 -B
"""A hundred-and-twenty-ninth group of screens, all from model railway and hobby shops (a club's exhibition layout
team chatting on a phone, a voice memo of the shop's morning huddle transcribed with its speakers, a supplier's
quoted mail answered on a phone's mail app, the shop's back office open on a job record with a toast over it, a
model railway forum's thread page, a drive's file list with a "shared with you" dialog open, the workshop
whiteboard photographed with a sticky note on it, a web form's response mailed to the designer), with names,
deliverables, asks, sizes, deadlines, labels and chatter of their own.

For evaluation only: these looks and this vocabulary are never trained or
tuned on, so the score on them is a check of how far the engine reads screens
it was not fitted to. Keep this file out of every training command; score
the set once.

  /usr/bin/python3 -B novel129.py --out DIR [--seed novel129] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel129.<look>", held out), so score.py reads the set
unchanged.
"""

from PIL import Image, ImageDraw

import gen
import novel
from draw import Canvas
from novel import asked, chip, dash, due, face, lines_at, mix, pick, wrap
from novel5 import fit, ui
from novel16 import chat_end, chat_feed, in_pen, named, pen_text, photographed

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

COMMON129 = "齐项车路边岳屈尚纪池"
RARE129 = "铎闾"
GIVEN129 = ["驿帆", "钧轶", "笛晴", "岔宁", "轫之", "隧明", "桥岭", "站晞", "轸言", "辕朗", "汽岚", "铎川", "轨昕"]
EN_FIRST129 = ["Dugald", "Aurelie", "Finnuala", "Torvald", "Zebedee", "Sholto"]
EN_LAST129 = ["Hackworth", "Churchward", "Bulleid", "Stanier", "Riddles", "Collett", "Maunsell", "Ivatt"]
PINYIN129 = ["Qi Yifan", "Che Zheyuan", "Lu Junyi", "Xiang Dixing", "Bian Zhenxi", "Yue Renzhi"]

ASKS129 = ["店里想请设计出一个{d}", "{d}得麻烦你帮忙弄一下", "俱乐部这边缺个{d}，拜托了", "能不能帮我们设计个{d}"]
EN_ASKS129 = ["Could you knock up a {d} for us?", "We're after a {d}", "Any chance of a {d} from the design side?",
              "The club would love a {d}"]
# scenery and banners are measured in metres, tags and labels in millimetres, leaflets as pages, posts in pixels
LARGE129 = ([("宽4.2米 高0.6米", "4.2m×0.6m"), ("180×60厘米", "180cm×60cm"), ("3600×450mm", "3600mm×450mm"), ("A0 竖版", "A0")],
            [("4.2 m wide, 0.6 m high", "4.2m×0.6m"), ("180 x 60 cm", "180cm×60cm"), ("3600 x 450 mm", "3600mm×450mm"),
             ("A0, portrait", "A0")])
SMALL129 = ([("55×85毫米", "55mm×85mm"), ("A7 双面", "A7"), ("6×9cm", "6cm×9cm"), ("40×120毫米", "40mm×120mm")],
            [("55 x 85 mm", "55mm×85mm"), ("A7, both sides", "A7"), ("6 by 9 cm", "6cm×9cm")])
PAGE129 = ([("A4 对折 4页", "A4"), ("148×210毫米", "148mm×210mm"), ("B5 单页", "B5")],
           [("A4 folded to 4pp", "A4"), ("148 x 210 mm", "148mm×210mm"), ("B5, single sheet", "B5")])
SCREEN129 = ([("1080*1440 竖图", "1080×1440"), ("1920*1080 横屏", "1920×1080"), ("1080*1080", "1080×1080")],
             [("1080 x 1440 px, portrait", "1080×1440"), ("1920 by 1080", "1920×1080"), ("1080 px square", "1080×1080")])
# what each look's asker is most likely to want, each with the sizes it is measured in
CHAT129 = [(("沙盘天空背景", "天空背景"), ("layout backscene", "backscene"), [LARGE129]),
           (("俱乐部开门迎客海报", "开门迎客"), ("club visitors' day poster", "visitors' day"), [LARGE129, SCREEN129]),
           (("旧车型处理清单封面", "处理清单"), ("loco sale list cover", "sale list"), [PAGE129])]
MEMO129 = [(("货架价格插条", "价格插条"), ("shelf edge strip", "shelf edge strip"), [SMALL129]),
           (("会员盖章本", "盖章本"), ("modeller's passport", "passport"), [SMALL129, PAGE129]),
           (("门头灯箱画面", "灯箱画面"), ("shop sign panel", "sign panel"), [LARGE129])]
MAIL129 = [(("套件盒侧标", "盒侧标"), ("kit box side label", "side label"), [SMALL129]),
           (("上色指南页", "上色指南"), ("paint guide leaflet", "paint guide"), [PAGE129]),
           (("新品目录跨页", "新品目录"), ("new releases brochure", "new releases brochure"), [PAGE129])]
RECORD129 = [(("开业纪念横幅", "开业纪念"), ("shop's birthday banner", "birthday banner"), [LARGE129]),
             (("旧化教学课海报", "旧化教学"), ("weathering class poster", "weathering class"), [LARGE129, SCREEN129]),
             (("购物抵用券", "抵用券"), ("store credit slip", "credit slip"), [SMALL129])]
FORUM129 = [(("铁路模型大展海报", "模型大展"), ("model railway show poster", "show poster"), [LARGE129, SCREEN129]),
            (("换物会传单", "换物会"), ("bring-and-buy flyer", "bring-and-buy"), [PAGE129, SMALL129]),
            (("俱乐部珐琅章", "珐琅章"), ("club pin badge", "pin badge"), [SMALL129])]
SHARE129 = [(("沙盘线路图展牌", "线路图展牌"), ("layout plan board", "layout plan"), [LARGE129, PAGE129]),
            (("轨距对照卡", "轨距对照"), ("gauge chart card", "gauge chart"), [SMALL129]),
            (("周末新手班课表", "新手班"), ("beginners' sessions timetable", "beginners' sessions"), [PAGE129, SCREEN129])]
BOARD129 = [(("试车轨道须知", "试车轨道"), ("rolling road rules", "rolling road"), [LARGE129, PAGE129]),
            (("二手转让标签", "转让标签"), ("secondhand shelf tag", "secondhand"), [SMALL129]),
            (("四驱车赛计分板", "计分板"), ("slot car race board", "race board"), [LARGE129])]
FORM129 = [(("新车评测封面", "评测封面"), ("loco review thumbnail", "review thumbnail"), [SCREEN129]),
           (("纪念车型发售图", "纪念车型"), ("commemorative loco announcement", "commemorative loco"), [SCREEN129]),
           (("会员简报题图", "简报题图"), ("members' bulletin header", "bulletin header"), [SCREEN129])]

SIZE_FORMS129 = ["成品{s}", "尺寸按{s}来", "做{s}的"]
EN_SIZE_FORMS129 = ["{s} finished", "sized {s}", "coming out at {s}"]
DEADLINES129 = [("展会开幕前", "展会开幕"), ("周日换物会前", "周日换物会"), ("4月19日晚上六点半前", "4月19日晚上六点半"),
                ("新货上架前", "新货上架"), ("下周二店务会前", "下周二店务会")]
EN_DEADLINES129 = [("before the exhibition opens", "exhibition opens"), ("before Sunday's swap day", "Sunday's swap day"),
                   ("by 6:30pm on the 19th", "6:30pm on the 19th"), ("before the new releases go out", "new releases go out"),
                   ("ahead of Tuesday's shop meeting", "Tuesday's shop meeting")]
DEADLINE_FORMS129 = ["{t}要挂出来", "{t}能发我就好", "{t}得拿去印"]
EN_DEADLINE_FORMS129 = ["we'd want it up {t}", "{t} if you can manage", "sorted {t}, hopefully"]
CHATTER129 = ["谁把转车台电机借走了", "三号线的铁轨又接触不良", "新到的HO绿皮车放二号柜", "周四晚上带上你的机车来跑跑", "烙铁头又该换了"]
EN_CHATTER129 = ["Who borrowed the turntable motor?", "The hidden sidings are shorting again", "New OO coaches are in cabinet two",
                 "Bring your loco along Thursday evening", "The iron's tip needs replacing"]
ACKS129 = ["好，把车站的照片发我", "收到，这周先出个线稿", "行，我按去年展会那套改", "没问题，标志用新的还是老的？"]
EN_ACKS129 = ["Sure, send me the station photos", "Righto, rough sketch by the weekend", "I'll rework last year's show set",
              "No problem, old logo or the new one?"]


person129 = novel.person_of(EN_FIRST129, EN_LAST129, PINYIN129, ["Qi", "Che", "Bian"], RARE129, COMMON129, GIVEN129,
                            rare_share=0.02)


WORDS129 = dict(person=person129, asks=(ASKS129, EN_ASKS129), deadlines=(DEADLINES129, EN_DEADLINES129),
                size_forms=(SIZE_FORMS129, EN_SIZE_FORMS129), deadline_forms=(DEADLINE_FORMS129, EN_DEADLINE_FORMS129),
                mend=novel.as_written)


content129 = novel.content_of(WORDS129, EN_FIRST129, EN_LAST129)


def when129(rng, k):
    return ui(rng, k, ["刚刚", "6分钟前", "19:48", "昨天 21:17"], ["just now", "6 min ago", "7:48 PM", "Yesterday 9:17 PM"])


def others129(rng, k, n):
    """n more people of the screen (members, customers, staff) who are neither the asker nor a decoy."""
    return novel.others(rng, k, n, person129)


PEN129 = ("/usr/share/fonts/opentype/noto/NotoSerifCJK-SemiBold.ttc", 2, "/usr/share/fonts/opentype/noto/NotoSerifCJK-SemiBold.ttc", 2)
MARKER129 = ("/usr/share/fonts/opentype/noto/NotoSansCJK-Medium.ttc", 2, "/usr/share/fonts/opentype/noto/NotoSansCJK-Medium.ttc", 2)
SHOP129 = (["铁轨人模型", "小站模型社", "蒸汽角落"], ["Siding Seven Models", "Halt & Branch Hobbies", "Smokebox Corner"])


# ---------------------------------------------------------------- looks

def cx_layout_chat(rng, scale, fonts):
    """The exhibition layout team's group chat on a phone: a member @-mentioning another about the wiring, chatter,
    the asker (her name over her bubbles) asking for the design work; a member answers quoting her; the phone's
    owner writes on the right, unnamed. The oldest messages scroll away when the request would not fit."""
    k = content129(rng, *novel.item(rng, CHAT129))
    _, th = gen.theme(rng)
    c = Canvas(390, 844, scale, th["bg"], fonts)
    d = k["decoys"]
    gen.status_bar(c, th, rng)
    title = ui(rng, k, ["展会沙盘小组(%d)"], ["Show layout crew (%d)"]) % rng.randrange(9, 30)
    gen.title_bar(c, th, rng, 28, title, "chrome")
    parts = asked(rng, k, joined=rng.random() < 0.5).split("\n")
    items = [(d[1], pick(rng, k, ["@{m} 车站那段的线你周六接一下", "@{m} 信号灯的电阻别装反了"],
                         ["@{m} can you wire the station board Saturday?", "@{m} mind the signal resistors go the right way"]).format(m=d[2]),
              "meta"),
             (d[2], pick(rng, k, CHATTER129, EN_CHATTER129), "meta"),
             ("time", when129(rng, k), "time")]
    if rng.random() < 0.6:
        items.append((k["asker"], "photo", "meta"))
    items.append((k["asker"], pick(rng, k, ["去年展会那块背景是手画的，拍照一看就穿帮", "别的俱乐部的展位都挺专业的"],
                                   ["Last year's was hand-painted and it showed in every photo",
                                    "The other clubs' stands looked proper last year"]), "meta"))
    items += [(k["asker"], p, "body") for p in parts]
    items.append((d[3], ui(rng, k, ["「{n}：{q}」\n"], ["\"{n}: {q}\"\n"]).format(n=k["asker"], q=fit(c, parts[0], 11, 150))
                  + pick(rng, k, ACKS129, EN_ACKS129), "quote"))
    items.append(("me", pick(rng, k, ["我来吧，周末前给你们看", "好，我今晚先弄"], ["I'll take it, will show you before the weekend",
                                                                  "Leave it with me tonight"]), "meta"))

    def photo(c, name, text, role, y):  # a snap of last year's hand-painted scenery
        c.rect(56, y, 170, 110, (150, 190, 225), radius=6)
        c.rect(56, y + 70, 170, 40, (90, 130, 70), radius=6)
        c.rect(56, y + 88, 170, 6, (80, 70, 60))
        c.circle(180, y + 16, 22, (250, 245, 220))
        return y + 122

    def feed(c, items, y):
        return chat_feed(c, items, y, th, d[0], k["asker"], special={"photo": photo})

    chat_end(c, rng, k, th, feed, items)
    return c, k["truth"]


def cx_huddle_memo(rng, scale, fonts):
    """A voice memo of the shop's morning huddle, transcribed on a phone: the recording's title, who recorded it and
    its waveform, then the transcript with each speaker's name before their words ("name: text"); the manager
    opens, staff chat, the asker makes the request, the designer (the recording's owner) answers."""
    k = content129(rng, *novel.item(rng, MEMO129), no_size=0.15)
    c = Canvas(390, 844, scale, (250, 250, 252), fonts)
    fg, grey = (24, 24, 28), (120, 120, 128)
    accent = rng.choice([(220, 60, 50), (240, 120, 20), (60, 100, 220)])
    d = k["decoys"]
    c.text(20, 10, rng.choice(gen.CLOCKS), 13, fg, "chrome", bold=True)
    c.text_right(c.w - 16, 10, "%d%%" % rng.randrange(20, 95), 12, fg, "chrome")
    c.text(16, 44, ui(rng, k, ["‹ 录音"], ["‹ Recordings"]), 14, accent, "chrome")
    c.text_right(c.w - 16, 44, ui(rng, k, ["编辑"], ["Edit"]), 14, accent, "chrome")
    shop = pick(rng, k, *SHOP129)
    title = ui(rng, k, ["{s} 早会"], ["{s} huddle"]).format(s=shop)
    c.text(20, 78, fit(c, title, 22, c.w - 40), 22, fg, "meta", bold=True)
    c.text(20, 110, ui(rng, k, ["3月8日 09:02 · 6分14秒"], ["8 Mar, 09:02 · 6:14"]), 12, grey, "time")
    c.text(20, 130, fit(c, ui(rng, k, ["录音：{n}"], ["Recorded by {n}"]).format(n=d[0]), 12, c.w - 40), 12, grey, "meta")
    for i in range(70):  # the waveform
        h = 4 + abs(((i * 37) % 23) - 11) * rng.uniform(1.2, 2.4)
        c.rect(20 + i * 5, 178 - h / 2, 3, h, accent if i < 26 else (200, 200, 206), radius=1)
    c.rect(0, 210, c.w, 1, (228, 228, 232))
    c.text(20, 222, ui(rng, k, ["转写文字"], ["Transcript"]), 13, grey, "chrome", bold=True)
    lines = [(d[1], "00:04", pick(rng, k, ["早，先说两件事，周末的客流比上周多了不少。", "好，开始吧，今天到了两箱新货。"],
                                  ["Morning all, quick one, the weekend was busier than last.",
                                   "Right, let's start, two boxes of new stock came in."]), "meta"),
             (d[2], "00:31", pick(rng, k, CHATTER129, EN_CHATTER129), "meta"),
             (k["asker"], "01:12", asked(rng, k, joined=True), "body"),
             (d[0], "01:40", pick(rng, k, ACKS129, EN_ACKS129), "meta"),
             (d[3], "02:05", pick(rng, k, ["收银台的小票纸快没了", "后门那箱退货今天寄走"], ["We're low on till roll",
                                                                       "The returns box goes out the back door today"]), "meta")]
    y = 250
    for who, stamp, text, role in lines:
        c.text(20, y, stamp, 11, accent, "time")
        label = who + ("：" if not k["english"] else ":")
        c.text(66, y - 1, label, 14, fg, "sender" if who == k["asker"] else "meta", bold=True)
        first = c.w - 86 - c.width(label, 14, True) - 6
        rest = wrap(c, text, 14, first)
        head = rest[0]
        c.text(66 + c.width(label, 14, True) + 6, y - 1, head, 14, fg, role)
        tail = text[len(head):].strip() if text.startswith(head) else " ".join(rest[1:])
        y = lines_at(c, 66, y + 22, tail, 14, fg, role, c.w - 86) if tail else y + 22
        y += 14
        if y > c.h - 120:
            break
    c.rect(0, c.h - 96, c.w, 96, (240, 240, 244))
    c.text(20, c.h - 88, "2:31", 11, grey, "time")
    c.text_right(c.w - 20, c.h - 88, "-3:43", 11, grey, "time")
    c.circle(c.w / 2 - 26, c.h - 70, 52, accent)
    c.rect(c.w / 2 - 8, c.h - 55, 6, 22, (255, 255, 255))
    c.rect(c.w / 2 + 4, c.h - 55, 6, 22, (255, 255, 255))
    return c, k["truth"]


def cx_supplier_mail(rng, scale, fonts):
    """A mail open on a phone's mail app: the asker in From, the designer in To and a colleague in Cc, the request
    and her signature, and under it the supplier's earlier mail quoted, its sender a decoy."""
    k = content129(rng, *novel.item(rng, MAIL129), no_size=0.1)
    c = Canvas(390, 844, scale, (255, 255, 255), fonts)
    fg, grey, rule = (28, 28, 32), (118, 118, 126), (228, 228, 232)
    accent = rng.choice([(0, 122, 255), (30, 130, 90), (180, 60, 40)])
    d = k["decoys"]
    c.text(20, 10, rng.choice(gen.CLOCKS), 13, fg, "chrome", bold=True)
    c.text_right(c.w - 16, 10, "%d%%" % rng.randrange(20, 95), 12, fg, "chrome")
    c.text(14, 42, ui(rng, k, ["‹ 收件箱"], ["‹ Inbox"]), 15, accent, "chrome")
    c.text_right(c.w - 16, 42, "∧  ∨", 15, accent, "chrome")
    c.rect(0, 70, c.w, 1, rule)
    subject = pick(rng, k, ["回复：{d}", "{d}的事"], ["Re: the {d}", "{d} for the new range"]).format(d=k["deliverable"])
    subject = subject[0].upper() + subject[1:]
    y = lines_at(c, 16, 82, subject, 19, fg, "meta", c.w - 32, 1.35, bold=True) + 8
    face(c, 16, y, 38, k["asker"])
    c.text(62, y, fit(c, k["asker"], 15, c.w - 150), 15, fg, "sender", bold=True)
    c.text_right(c.w - 16, y + 2, ui(rng, k, ["上午 8:52"], ["8:52 AM"]), 12, grey, "time")
    to = ui(rng, k, ["收件人：{a}"], ["To: {a}"]).format(a=d[0])
    c.text(62, y + 22, fit(c, to, 12, c.w - 80), 12, grey, "meta")
    cc = ui(rng, k, ["抄送：{a}"], ["Cc: {a}"]).format(a=d[1])
    c.text(62, y + 40, fit(c, cc, 12, c.w - 80), 12, grey, "meta")
    y += 72
    c.rect(16, y, c.w - 32, 1, rule)
    y += 14
    w = c.w - 32
    y = lines_at(c, 16, y, pick(rng, k, ["{n}，早：", "{n}你好，"], ["Morning {n},", "Hi {n},"]).format(n=d[0]), 14, fg, "meta", w) + 6
    y = lines_at(c, 16, y, pick(rng, k, ["厂家那边把新批次的资料发过来了（见下面），这次要我们自己出。"],
                                ["The maker's sent over the details for the new batch (below) and wants us to do our own."]),
                 14, fg, "meta", w, 1.55) + 6
    y = lines_at(c, 16, y, asked(rng, k, joined=rng.random() < 0.6), 14, fg, "body", w, 1.55) + 10
    y = lines_at(c, 16, y, pick(rng, k, ["谢了！"], ["Cheers,"]), 14, fg, "meta", w) + 2
    c.text(16, y, k["asker"], 14, fg, "sender", bold=True)
    c.text(16, y + 20, fit(c, ui(rng, k, ["{s} · 采购"], ["Buying · {s}"]).format(s=pick(rng, k, *SHOP129)), 12, w), 12, grey, "meta")
    y += 52
    head = ui(rng, k, ["{n} 于 3月6日 16:40 写道："], ["On 6 Mar at 16:40, {n} wrote:"]).format(n=d[3])
    y = lines_at(c, 16, y, head, 12, grey, "meta", w) + 4
    quoted = pick(rng, k, ["您好，春季新批次下周发货，每款随货附产品照片和编号表。包装上的标识请各店自行制作。祝好"],
                  ["Hello, the spring batch ships next week with product photos and a code list for each model. Shops "
                   "are to make their own labels and leaflets this time. Kind regards"])
    top = y
    y = lines_at(c, 30, y, quoted, 13, grey, "quote", w - 16, 1.5)
    c.rect(16, top, 3, y - top, mix(accent, (255, 255, 255), 0.5))
    c.rect(0, c.h - 60, c.w, 60, (248, 248, 250))
    c.rect(0, c.h - 60, c.w, 1, rule)
    for i, b in enumerate(ui(rng, k, [["删除", "归档", "回复", "新邮件"]], [["Trash", "Archive", "Reply", "Compose"]])):
        c.text(20 + i * 96, c.h - 40, b, 13, accent, "chrome")
    return c, k["truth"]


def cx_backoffice_job(rng, scale, fonts):
    """The shop's back office open on a design job: a two-column grid of label and value rows (requested by the
    asker, the branch, assigned to a designer, signed off by the owner, a customer order it is linked to, the size
    and the date needed), the notes with the request, the job's history on the right and a toast over the top."""
    k = content129(rng, *novel.item(rng, RECORD129), no_size=0.1, no_deadline=0.1)
    c = Canvas(1280, 760, scale, (242, 243, 246), fonts)
    fg, grey, rule = (32, 34, 40), (116, 120, 130), (220, 223, 228)
    accent = rng.choice([(150, 40, 40), (20, 90, 150), (60, 110, 50)])
    d = k["decoys"]
    me = d[4]
    c.rect(0, 0, c.w, 52, mix(accent, (0, 0, 0), 0.3))
    c.text(22, 15, ui(rng, k, ["店务后台"], ["ShopDesk"]), 17, (255, 255, 255), "chrome", bold=True)
    for i, t in enumerate(ui(rng, k, [["收银", "库存", "订单", "会员", "设计任务"]], [["Till", "Stock", "Orders", "Members", "Design jobs"]])):
        x = 170 + i * 110
        c.text(x, 17, t, 13, (255, 255, 255) if i == 4 else (220, 220, 226), "chrome", bold=i == 4)
        if i == 4:
            c.rect(x, 46, c.width(t, 13, True), 3, (255, 255, 255))
    face(c, c.w - 46, 10, 32, me)
    c.text_right(c.w - 56, 17, me, 13, (255, 255, 255), "meta")
    px, pw = 24, 800
    c.rect(px, 72, pw, c.h - 92, (255, 255, 255), radius=6, outline=rule)
    no = ui(rng, k, ["任务 #%d"], ["Job #%d"]) % rng.randrange(2000, 9000)
    c.text(px + 24, 90, no, 13, grey, "meta")
    title = k["deliverable"][0].upper() + k["deliverable"][1:]
    c.text(px + 24, 112, fit(c, title, 20, pw - 160), 20, fg, "meta", bold=True)
    chip(c, px + pw - 110, 114, ui(rng, k, ["进行中"], ["In progress"]), 12, (255, 255, 255), accent, "chrome")
    c.rect(px + 24, 150, pw - 48, 1, rule)
    branch = pick(rng, k, ["东门店", "车站街店", "线上店"], ["High Street", "Station Road", "Web shop"])
    order = "#%d · %s" % (rng.randrange(10000, 99999), others129(rng, k, 1)[0])
    rows = [((ui(rng, k, ["申请人"], ["Requested by"]), k["asker"], "sender"), (ui(rng, k, ["门店"], ["Branch"]), branch, "meta")),
            ((ui(rng, k, ["设计"], ["Assigned to"]), d[0], "meta"), (ui(rng, k, ["审批"], ["Signed off by"]), d[1], "meta")),
            ((ui(rng, k, ["成品尺寸"], ["Size"]), dash(k["size_text"]), "body"), (ui(rng, k, ["需要日期"], ["Needed by"]), dash(due(k)), "body")),
            ((ui(rng, k, ["关联订单"], ["Linked order"]), order, "meta"), (ui(rng, k, ["预算"], ["Budget"]), "¥ 600" if not k["ui_en"] else "£80", "meta"))]
    y = 168
    col = (pw - 48) / 2
    for pair in rows:
        for j, (label, value, role) in enumerate(pair):
            x = px + 24 + j * col
            c.text(x, y, label, 12, grey, "chrome")
            if role != "body" and value in (k["asker"], d[0], d[1]):
                face(c, x, y + 20, 22, value)
                c.text(x + 30, y + 22, fit(c, value, 14, col - 50), 14, fg, role)
            else:
                c.text(x, y + 22, fit(c, value, 14, col - 20), 14, fg, role)
        y += 58
    c.rect(px + 24, y, pw - 48, 1, rule)
    y += 16
    c.text(px + 24, y, ui(rng, k, ["备注"], ["Notes"]), 13, grey, "chrome")
    text = asked(rng, k, size=False, deadline=False)
    if rng.random() < 0.5:
        text = pick(rng, k, ["上个月的活动客人反馈挺好，这次想弄得正式一点。\n"],
                    ["Customers liked last month's event, so we want this one to look proper.\n"]) + text
    c.rect(px + 24, y + 24, pw - 48, 130, (249, 250, 251), radius=4, outline=rule)
    lines_at(c, px + 38, y + 36, text, 14, fg, "body", pw - 76, 1.6)
    c.text(px + 24, y + 170, ui(rng, k, ["附件：门店照片.jpg（2.1MB）"], ["Attachment: shopfront.jpg (2.1 MB)"]), 12, accent, "meta")
    sx = px + pw + 20
    sw = c.w - sx - 24
    c.rect(sx, 72, sw, 430, (255, 255, 255), radius=6, outline=rule)
    c.text(sx + 18, 90, ui(rng, k, ["记录"], ["History"]), 15, fg, "chrome", bold=True)
    log = [(me, ui(rng, k, ["把设计改为 {n}"], ["assigned {n}"]).format(n=d[0]), ui(rng, k, ["刚刚"], ["just now"])),
           (d[1], ui(rng, k, ["审批通过"], ["signed this off"]), ui(rng, k, ["今天 10:26"], ["Today 10:26"])),
           (d[2], pick(rng, k, ["备注：印刷还找老地方", "备注：费用走门店营销"], ["note: usual printer please", "note: comes out of the shop's marketing"]),
            ui(rng, k, ["昨天 17:55"], ["Yesterday 17:55"])),
           (k["asker"], ui(rng, k, ["创建了任务"], ["created this job"]), ui(rng, k, ["昨天 17:30"], ["Yesterday 17:30"]))]
    y = 128
    for who, what, when in log:
        face(c, sx + 18, y, 26, who)
        yy = lines_at(c, sx + 54, y + 2, "%s %s" % (who, what), 13, fg, "meta", sw - 72)
        c.text(sx + 54, yy, when, 11, grey, "time")
        y = yy + 30
    tw = 340
    tx, ty = c.w - tw - 24, c.h - 80
    c.rect(tx + 3, ty + 4, tw, 54, (196, 198, 204), radius=8)
    c.rect(tx, ty, tw, 54, (34, 36, 44), radius=8)
    c.circle(tx + 16, ty + 17, 20, (80, 180, 120))
    c.text(tx + 46, ty + 9, ui(rng, k, ["已更新"], ["Updated"]), 13, (255, 255, 255), "chrome", bold=True)
    c.text(tx + 46, ty + 29, fit(c, ui(rng, k, ["已指派给 {n}"], ["Assigned to {n}"]).format(n=d[0]), 12, tw - 70), 12, (210, 212, 218), "meta")
    return c, k["truth"]


def cx_forum_thread(rng, scale, fonts):
    """A model railway forum's thread page: the board's path, the thread's title, the first post with its byline
    ("Posted by" the asker) quoting an earlier member's post and making the request, replies by other members,
    and the board's moderators on the side."""
    k = content129(rng, *novel.item(rng, FORUM129), no_size=0.1)
    c = Canvas(1200, 860, scale, (236, 238, 234), fonts)
    fg, grey, rule = (34, 36, 34), (110, 116, 110), (214, 218, 212)
    accent = rng.choice([(30, 90, 60), (110, 50, 30), (40, 70, 120)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 60, accent)
    c.text(26, 17, ui(rng, k, ["轨道边论坛"], ["Lineside Forum"]), 19, (255, 255, 255), "chrome", bold=True)
    c.rect(330, 14, 360, 32, mix(accent, (255, 255, 255), 0.2), radius=4)
    c.text(344, 21, ui(rng, k, ["搜索帖子"], ["Search threads"]), 12, (230, 236, 230), "chrome")
    c.text_right(c.w - 26, 21, fit(c, d[5], 13, 200), 13, (255, 255, 255), "meta")
    c.text(26, 76, ui(rng, k, ["首页 › 俱乐部与展会 › 展会筹备"], ["Home › Clubs & shows › Show planning"]), 12, grey, "chrome")
    mx, mw = 26, 820
    title = pick(rng, k, ["今年的{d}谁能帮忙？"], ["Help wanted: {d}"]).format(d=k["deliverable"])
    c.text(mx, 100, fit(c, title, 22, mw), 22, fg, "meta", bold=True)
    for i, t in enumerate(ui(rng, k, [["求助", "展会"]], [["help", "shows"]])):
        chip(c, mx + i * 70, 136, t, 11, accent, mix((255, 255, 255), accent, 0.12), "chrome")
    quote = (d[2], pick(rng, k, ["去年的海报是我在打印店临时拼的，字小得站在门口都看不清。"],
                        ["Last year's was cobbled together at the print shop and you couldn't read it from the door."]))
    posts = [(k["asker"], asked(rng, k, joined=rng.random() < 0.6), quote, "body"),
             (d[3], pick(rng, k, ACKS129, EN_ACKS129), None, "meta"),
             (d[4], pick(rng, k, ["顶一下，今年报名的展位比去年多", "我可以提供沙盘的照片"], ["Bump, more stands booked than last year",
                                                                       "Happy to supply photos of the layout"]), None, "meta")]
    y = 172
    for n, (who, text, quoted, role) in enumerate(posts):
        tlines = wrap(c, text, 14, mw - 190)
        qlines = wrap(c, quoted[1], 12, mw - 220) if quoted else []
        h = max(130, 90 + len(tlines) * 24 + (len(qlines) * 18 + 44 if quoted else 0))
        if y + h > c.h - 20:
            break
        c.rect(mx, y, mw, h, (255, 255, 255), radius=6, outline=rule)
        c.rect(mx, y, 150, h, (248, 249, 247), radius=6)
        face(c, mx + 47, y + 18, 56, who)
        c.text(mx + 14, y + 84, fit(c, who, 12, 124), 12, fg, "meta", bold=True)
        c.text(mx + 14, y + 102, ui(rng, k, ["帖子 %d"], ["Posts: %d"]) % rng.randrange(20, 3000), 11, grey, "meta")
        bx = mx + 170
        byline = ui(rng, k, ["由 {n} 发布 · 3月3日"], ["Posted by {n} · 3 Mar"]).format(n=who)
        if n == 0:
            named(c, bx, y + 16, byline, who, 12, grey, "meta")
        else:
            c.text(bx, y + 16, byline, 12, grey, "meta")
        c.text_right(mx + mw - 16, y + 16, "#%d" % (n + 1), 12, grey, "chrome")
        yy = y + 46
        if quoted:
            c.rect(bx, yy, mw - 190, len(qlines) * 18 + 34, (244, 245, 243))
            c.rect(bx, yy, 3, len(qlines) * 18 + 34, accent)
            c.text(bx + 14, yy + 8, ui(rng, k, ["{n} 说："], ["{n} wrote:"]).format(n=quoted[0]), 12, grey, "meta", bold=True)
            for j, line in enumerate(qlines):
                c.text(bx + 14, yy + 28 + j * 18, line, 12, grey, "quote")
            yy += len(qlines) * 18 + 44
        for line in tlines:
            c.text(bx, yy, line, 14, fg, role)
            yy += 24
        c.text(bx, y + h - 28, ui(rng, k, ["赞 %d   回复   引用"], ["Likes %d   Reply   Quote"]) % rng.randrange(0, 30), 12, grey, "chrome")
        y += h + 14
    sx = mx + mw + 24
    sw = c.w - sx - 26
    c.rect(sx, 100, sw, 150, (255, 255, 255), radius=6, outline=rule)
    c.text(sx + 16, 114, ui(rng, k, ["版主"], ["Moderators"]), 14, fg, "chrome", bold=True)
    for i, m in enumerate([d[1], d[0]]):
        face(c, sx + 16, 148 + i * 40, 26, m)
        c.text(sx + 52, 152 + i * 40, fit(c, m, 13, sw - 70), 13, fg, "meta")
    c.rect(sx, 266, sw, 150, (255, 255, 255), radius=6, outline=rule)
    c.text(sx + 16, 280, ui(rng, k, ["近期展会"], ["Coming up"]), 14, fg, "chrome", bold=True)
    lines_at(c, sx + 16, 312, pick(rng, k, ["4月 市体育馆 双日展\n5月 车站广场 户外展"], ["April: two-day show at the leisure centre\n"
                                                                         "May: open-air day at the station yard"]), 13, fg, "meta", sw - 32)
    return c, k["truth"]


def cx_drive_share(rng, scale, fonts):
    """A drive's file list (each file with its owner and who last changed it) with a "X shared with you" dialog
    open over it, the sharer's note holding the request; the file's other editors are named in the dialog."""
    k = content129(rng, *novel.item(rng, SHARE129), no_deadline=0.15)
    c = Canvas(1200, 760, scale, (255, 255, 255), fonts)
    fg, grey, rule = (32, 33, 36), (95, 99, 104), (218, 220, 224)
    accent = rng.choice([(26, 115, 232), (200, 80, 20), (20, 130, 110)])
    d = k["decoys"]
    c.text(24, 18, ui(rng, k, ["云盘"], ["Drive"]), 20, fg, "chrome")
    c.rect(200, 12, 560, 40, (241, 243, 244), radius=20)
    c.text(226, 22, ui(rng, k, ["在云盘中搜索"], ["Search in Drive"]), 14, grey, "chrome")
    face(c, c.w - 52, 14, 36, d[0])
    c.rect(0, 66, c.w, 1, rule)
    for i, f in enumerate(ui(rng, k, [["我的云盘", "与我共享", "最近", "已加星标", "回收站"]], [["My Drive", "Shared with me", "Recent", "Starred", "Bin"]])):
        if i == 1:
            c.rect(0, 86 + i * 38, 210, 34, mix((255, 255, 255), accent, 0.15), radius=17)
        c.text(30, 94 + i * 38, f, 13, fg, "chrome", bold=i == 1)
    cols = ui(rng, k, [["名称", "所有者", "上次修改"]], [["Name", "Owner", "Last modified"]])
    xs = [240, 700, 900]
    for x, t in zip(xs, cols):
        c.text(x, 86, t, 12, grey, "chrome", bold=True)
    c.rect(230, 110, c.w - 250, 1, rule)
    files = pick(rng, k, [["春季价目表", "库存盘点_三月", "展会摊位平面图", "员工排班", "店铺照片"]],
                 [["Spring price list", "Stock count March", "Show stand floor plan", "Staff rota", "Shop photos"]])
    owners = [d[2], d[3], d[1], d[5], d[2]]
    y = 122
    for name, owner in zip(files, owners):
        c.rect(240, y + 2, 16, 18, rng.choice(gen.AVATARS), radius=2)
        c.text(268, y, name, 13, fg, "meta")
        c.text(xs[1], y, owner, 13, grey, "meta")
        c.text(xs[2], y, ui(rng, k, ["3月%d日"], ["%d Mar"]) % rng.randrange(1, 28), 13, grey, "time")
        c.rect(230, y + 32, c.w - 250, 1, rule)
        y += 44
    # the dialog, the page dimmed behind it
    c.image = Image.blend(c.image, Image.new("RGB", c.image.size, (0, 0, 0)), 0.3)
    c.draw = ImageDraw.Draw(c.image)
    dw = 520
    dx, dy = (c.w - dw) / 2 + 60, 150
    note = asked(rng, k, joined=rng.random() < 0.5)
    lines = wrap(c, note, 14, dw - 72)
    dh = 250 + 22 * len(lines)
    c.rect(dx + 4, dy + 6, dw, dh, (170, 172, 176), radius=10)
    c.rect(dx, dy, dw, dh, (255, 255, 255), radius=10, outline=rule)
    face(c, dx + 24, dy + 24, 40, k["asker"])
    head = ui(rng, k, ["{n} 共享给你"], ["{n} shared with you"]).format(n=k["asker"])
    named(c, dx + 76, dy + 26, fit(c, head, 16, dw - 100), k["asker"], 16, fg, "meta", bold=True)
    c.text(dx + 76, dy + 50, fit(c, ui(rng, k, ["{d} 素材"], ["{d} - files"]).format(d=k["deliverable"]), 13, dw - 100), 13, grey, "meta")
    y = dy + 86
    c.rect(dx + 24, y, dw - 48, 22 * len(lines) + 24, (246, 247, 248), radius=6)
    for j, line in enumerate(lines):
        c.text(dx + 36, y + 12 + j * 22, line, 14, fg, "body")
    y += 22 * len(lines) + 40
    editors = ui(rng, k, ["编辑者：{a}、{b}"], ["Editors: {a}, {b}"]).format(a=d[4], b=d[1])
    c.text(dx + 24, y, fit(c, editors, 12, dw - 48), 12, grey, "meta")
    c.text(dx + 24, y + 22, fit(c, ui(rng, k, ["上次修改：{n}，昨天"], ["Last edited by {n}, yesterday"]).format(n=d[3]), 12, dw - 48), 12,
           grey, "meta")
    bw = 90
    c.rect(dx + dw - 24 - bw, dy + dh - 56, bw, 36, accent, radius=18)
    c.text(dx + dw - 24 - bw + 24, dy + dh - 47, ui(rng, k, ["打开"], ["Open"]), 14, (255, 255, 255), "chrome")
    c.text(dx + dw - 48 - bw - c.width(ui(rng, k, ["关闭"], ["Close"]), 14), dy + dh - 47, ui(rng, k, ["关闭"], ["Close"]), 14, accent,
           "chrome")
    return c, k["truth"]


def cx_whiteboard_photo(rng, scale, fonts):
    """The workshop's whiteboard, photographed: this week's jobs written up in marker with who is on each, the
    club night's rota, and a sticky note with the request written to the designer and signed by the asker."""
    k = content129(rng, *novel.item(rng, BOARD129), no_size=0.15)
    c = Canvas(1000, 740, scale, (110, 104, 96), fonts)
    d = k["decoys"]
    c.rect(24, 20, 952, 700, (170, 172, 176))
    c.rect(36, 32, 928, 676, (246, 247, 245))
    for i in range(40):  # old marker ghosts
        x, y = rng.uniform(60, 900), rng.uniform(60, 660)
        c.rect(x, y, rng.uniform(40, 160), 3, (232, 233, 231))
    blue, red, black = (30, 60, 150), (180, 40, 40), (40, 40, 44)
    pen_text(c, MARKER129, 66, 56, ui(rng, k, ["本周工作台"], ["THIS WEEK ON THE BENCH"]), 24, blue, "chrome")
    jobs = pick(rng, k, [["修理：蒸汽机车齿轮", "组装：信号楼套件", "上色：站台人物", "接线：隐蔽股道"]],
                [["Repair: tank loco gears", "Build: signal box kit", "Paint: platform figures", "Wire: hidden sidings"]])
    people = [d[1], d[2], d[3], others129(rng, k, 1)[0]]
    y = 104
    for job, who in zip(jobs, people):
        pen_text(c, MARKER129, 70, y, "□ " + job, 18, black, "meta")
        pen_text(c, MARKER129, 110, y + 28, "→ " + who, 16, blue, "meta")
        y += 66
    pen_text(c, MARKER129, 66, 390, ui(rng, k, ["周四活动夜值班"], ["THURSDAY CLUB NIGHT"]), 20, red, "chrome")
    rota = [d[4], d[5]] + others129(rng, k, 1)
    for i, who in enumerate(rota):
        pen_text(c, MARKER129, 80, 430 + i * 36, pick(rng, k, ["{m}月：{n}"], ["{m}: {n}"]).format(
            m=(["3", "4", "5"], ["Mar", "Apr", "May"])[k["english"]][i], n=who), 17, black, "meta")
    # the sticky note
    nx, ny, nw, nh = 560, 90, 340, 380
    colour = rng.choice([(255, 238, 140), (255, 200, 210), (190, 235, 200)])
    c.rect(nx + 5, ny + 6, nw, nh, (200, 200, 196))
    c.rect(nx, ny, nw, nh, colour)
    c.rect(nx, ny, nw, 28, mix(colour, (0, 0, 0), 0.06))
    pen = rng.choice([(30, 40, 120), (30, 30, 34)])
    pen_text(c, PEN129, nx + 18, ny + 36, pick(rng, k, ["{n}："], ["{n} -"]).format(n=d[0]), 18, pen, "meta")
    y = ny + 72
    for line in in_pen(c, PEN129, wrap, asked(rng, k, joined=True), 18, nw - 40):
        if y > ny + nh - 90:
            break
        pen_text(c, PEN129, nx + 18, y, line, 18, pen, "body")
        y += 32
    sign = "—— " + k["asker"] if not k["english"] else "— " + k["asker"]
    sw = in_pen(c, PEN129, lambda c: c.width(sign, 18))
    pen_text(c, PEN129, nx + nw - 24 - sw, y + 14, sign, 18, pen, "sender")
    # the tray at the bottom
    c.rect(200, 700, 600, 14, (150, 152, 156))
    c.rect(260, 694, 90, 10, blue)
    c.rect(380, 694, 90, 10, red)
    photographed(c, rng)
    return c, k["truth"]


def cx_form_mail(rng, scale, fonts):
    """A web form's response mailed to the designer, open in a desktop mail client: the form tool in From, the
    designer in To, the form's owner named in the header line, and the answers as label and value rows with the
    asker in the "Your name" field; the list on the left shows the earlier responses with their names."""
    k = content129(rng, *novel.item(rng, FORM129), no_size=0.1, no_deadline=0.1)
    c = Canvas(1240, 800, scale, (255, 255, 255), fonts)
    fg, grey, rule = (30, 30, 36), (112, 114, 122), (226, 228, 232)
    accent = rng.choice([(103, 58, 183), (0, 120, 140), (200, 90, 20)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 50, (246, 246, 248))
    c.rect(0, 50, c.w, 1, rule)
    c.text(20, 15, ui(rng, k, ["邮件"], ["Mail"]), 16, fg, "chrome", bold=True)
    c.text_right(c.w - 20, 16, d[0], 13, grey, "meta")
    lx, lw = 0, 360
    c.rect(lw, 50, 1, c.h - 50, rule)
    form = ui(rng, k, ["设计需求表"], ["Design request form"])
    y = 62
    names = others129(rng, k, 3)
    rows = [(names[0], True, False), (k["asker"], False, True), (names[1], False, False), (names[2], False, False)]
    stamps = ui(rng, k, [["09:40", "08:15", "昨天", "周一"]], [["09:40", "08:15", "Yesterday", "Mon"]])
    for i, (who, unread, sel) in enumerate(rows):
        if sel:
            c.rect(lx, y - 8, lw, 76, mix((255, 255, 255), accent, 0.1))
        c.text(lx + 20, y, ui(rng, k, ["表单"], ["Forms"]), 13, fg, "meta", bold=unread or sel)
        c.text_right(lw - 16, y + 1, stamps[i], 11, grey, "time")
        c.text(lx + 20, y + 22, fit(c, ui(rng, k, ["新回复：{f}"], ["New response: {f}"]).format(f=form), 12, lw - 40), 12, fg, "meta")
        c.text(lx + 20, y + 42, fit(c, ui(rng, k, ["姓名：{n} ……"], ["Your name: {n} …"]).format(n=who), 12, lw - 40), 12, grey, "meta")
        c.rect(lx, y + 68, lw, 1, rule)
        y += 76
    x = lw + 36
    w = c.w - x - 36
    c.text(x, 70, fit(c, ui(rng, k, ["新回复：{f}"], ["New response: {f}"]).format(f=form), 19, w), 19, fg, "meta", bold=True)
    c.rect(x, 108, 36, 36, accent, radius=6)
    c.text(x + 48, 108, ui(rng, k, ["表单 <noreply@forms.example>"], ["Forms <noreply@forms.example>"]), 13, fg, "meta", bold=True)
    c.text(x + 48, 128, ui(rng, k, ["收件人：{n}"], ["To: {n}"]).format(n=d[0]), 12, grey, "meta")
    c.text_right(x + w, 110, stamps[1], 12, grey, "time")
    c.rect(x, 160, w, 1, rule)
    shop = pick(rng, k, *SHOP129)
    c.text(x, 178, fit(c, ui(rng, k, ["{n} 的表单「{f}」收到了一条新回复。"], ["{n}'s form \"{f}\" has a new response."]).format(n=d[1], f=form),
                       13, w), 13, grey, "meta")
    fields = [(ui(rng, k, ["你的名字"], ["Your name"]), k["asker"], "sender"),
              (ui(rng, k, ["门店"], ["Shop"]), shop, "meta"),
              (ui(rng, k, ["需要做什么？"], ["What do you need?"]), asked(rng, k, size=False, deadline=False), "body"),
              (ui(rng, k, ["尺寸"], ["Size"]), dash(k["size_text"]), "body"),
              (ui(rng, k, ["什么时候要"], ["Needed by"]), dash(due(k)), "body"),
              (ui(rng, k, ["抄送谁？"], ["Anyone to copy in?"]), d[2], "meta")]
    y = 214
    for label, value, role in fields:
        c.text(x, y, label, 12, grey, "chrome", bold=True)
        y = lines_at(c, x, y + 20, value, 14, fg, role, min(w, 640), 1.5) + 16
    c.rect(x, y, 150, 36, accent, radius=4)
    c.text(x + 18, y + 9, ui(rng, k, ["查看全部回复"], ["View all responses"]), 13, (255, 255, 255), "chrome")
    return c, k["truth"]


LOOKS129 = {name[3:]: f for name, f in globals().items() if name.startswith("cx_")}


if __name__ == "__main__":
    novel.main_of(LOOKS129, "novel129.")
