#!/usr/bin/python3 -B
"""A hundred-and-fifty-third group of screens, all from cave tours and show caves
(the cave guides' group chat on a phone with a photo of a chamber in it, a
tour operator's mail forwarded by the asker in a desktop mail client, a
voice memo of the morning briefing with its transcript on a phone, the
cave's task board with one card open over it, a calendar's invitation open
over the week, the ticket hut's whiteboard photographed with a handwritten
card stuck to it, an online form's responses open on one answer, the
cave's friends' community thread on a phone with its comments), with names,
deliverables, asks, sizes, deadlines, labels and chatter of their own.

For evaluation only: these looks and this vocabulary are never trained or
tuned on, so the score on them is a check of how far the engine reads screens
it was not fitted to. Keep this file out of every training command; score
the set once.

  /usr/bin/python3 -B novel153.py --out DIR [--seed novel153] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel153.<look>", held out), so score.py reads the set
unchanged.
"""

import gen
import novel
from draw import Canvas
from novel import asked, chip, dash, due, face, lines_at, mix, pick, wrap
from novel5 import fit, ui
from novel16 import chat_end, chat_feed, face_rows, in_pen, named, pen_text, photographed

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

COMMON153 = "岩冠宇慈达"
RARE153 = "寒勒"
GIVEN153 = ["岫青", "幽岚", "漱石", "溶月", "滴翠", "石韵", "洞明", "嶙峰", "玉笋", "灵岫", "映潭", "晶帘", "石泓", "岫白"]
EN_FIRST153 = ["Elidir", "Morfydd", "Aneurin", "Myfanwy", "Idwal", "Tudur", "Olwen", "Emrys", "Nesta"]
EN_LAST153 = ["Hollinshead", "Pickford", "Sheldon", "Gratton", "Swindell", "Needham", "Eyre", "Furness", "Hadfield", "Dakin"]
PINYIN153 = ["Yan Xiuqing", "Guan Youlan", "Yu Shushi", "Ci Rongyue", "Da Dicui", "Yan Dongming"]

ASKS153 = ["洞里想请设计做个{d}", "{d}想麻烦设计帮个忙", "景区这边需要一份{d}，辛苦了", "能否请设计同事出一版{d}"]
EN_ASKS153 = ["Could the design desk put together a {d}?", "Down here we're after a {d}", "Any chance design could do us a {d}?",
              "We'd be grateful for a {d}"]
# signs along the paths are measured large, tickets and cards small, maps and workbooks as pages, posts in pixels
LARGE153 = ([("宽4.5米 高1.6米", "4.5m×1.6m"), ("260×90厘米", "260cm×90cm"), ("1800×1200mm", "1800mm×1200mm"), ("A0 横版", "A0")],
            [("4.5 m wide, 1.6 m tall", "4.5m×1.6m"), ("260 x 90 cm", "260cm×90cm"), ("1800 x 1200 mm", "1800mm×1200mm"),
             ("A0 landscape", "A0")])
SMALL153 = ([("54×86毫米", "54mm×86mm"), ("A7 双面", "A7"), ("9×5.5cm", "9cm×5.5cm"), ("60×150毫米", "60mm×150mm")],
            [("54 x 86 mm", "54mm×86mm"), ("A7, printed both sides", "A7"), ("60 by 150 mm", "60mm×150mm")])
PAGE153 = ([("A5 对折", "A5"), ("A4 风琴折", "A4"), ("120×240毫米", "120mm×240mm")],
           [("A5, folded in half", "A5"), ("A4, concertina-folded", "A4"), ("120 x 240 mm", "120mm×240mm")])
SCREEN153 = ([("1080*1350 竖图", "1080×1350"), ("1920*1080 横屏", "1920×1080"), ("1080*1920 全屏", "1080×1920")],
             [("1080 x 1350 px", "1080×1350"), ("1920 by 1080, landscape", "1920×1080"), ("1080 x 1920, full screen", "1080×1920")])
# what each look's asker is most likely to want, each with the sizes it is measured in
CHAT153 = [(("洞内灯光秀预告图", "灯光秀预告"), ("light show teaser", "light show teaser"), [SCREEN153]),
           (("导游胸牌", "导游胸牌"), ("set of guide name badges", "guide name badges"), [SMALL153]),
           (("钟乳石讲解卡", "钟乳石讲解卡"), ("stalactite fact cards", "fact cards"), [SMALL153, PAGE153])]
MAIL153 = [(("团队游价目单", "团队游价目"), ("group tour price sheet", "group tour price"), [PAGE153]),
           (("旅行社易拉宝", "易拉宝"), ("pull-up stand for the travel trade", "pull-up stand"), [LARGE153]),
           (("研学手册", "研学手册"), ("school trip workbook", "trip workbook"), [PAGE153])]
MEMO153 = [(("洞口入口标识", "入口标识"), ("cave mouth entrance sign", "entrance sign"), [LARGE153]),
           (("洞内安全须知牌", "安全须知"), ("safety rules board for the chambers", "safety rules board"), [LARGE153]),
           (("探洞体验海报", "探洞体验"), ("adventure caving poster", "adventure caving"), [LARGE153, SCREEN153])]
BOARD153 = [(("游览导览图", "导览图"), ("trail map leaflet", "trail map"), [PAGE153]),
            (("新版门票", "门票"), ("new admission ticket", "admission ticket"), [SMALL153]),
            (("纪念品店吊牌", "吊牌"), ("gift shop swing tags", "swing tags"), [SMALL153])]
INVITE153 = [(("地下音乐会海报", "地下音乐会"), ("underground concert poster", "underground concert"), [LARGE153, SCREEN153]),
             (("蝙蝠夜游传单", "蝙蝠夜游"), ("bat night walk flyer", "bat night walk"), [PAGE153, SCREEN153]),
             (("化石发现展板", "化石发现"), ("fossil find display board", "fossil find"), [LARGE153])]
HUT153 = [(("游船码头时刻牌", "码头时刻"), ("boat landing timetable board", "landing timetable"), [LARGE153]),
          (("头盔头灯租借牌", "头盔头灯租借"), ("helmet and lamp hire sign", "lamp hire"), [LARGE153, SMALL153]),
          (("儿童寻宝打卡卡", "寻宝打卡"), ("kids' cave trail card", "cave trail card"), [SMALL153])]
FORM153 = [(("洞中合影相框卡", "合影相框"), ("souvenir photo mount", "photo mount"), [SMALL153]),
           (("公众号推文头图", "推文头图"), ("header image for the newsletter post", "newsletter post"), [SCREEN153]),
           (("步道里程小牌", "里程小牌"), ("path distance plates", "distance plates"), [SMALL153])]
FORUM153 = [(("洞穴保护宣传海报", "洞穴保护"), ("cave conservation poster", "conservation poster"), [LARGE153, SCREEN153]),
            (("洞友会臂章", "洞友会臂章"), ("friends' group sew-on patch", "sew-on patch"), [SMALL153]),
            (("地下摄影展海报", "地下摄影展"), ("underground photography show poster", "photography show"), [LARGE153])]

SIZE_FORMS153 = ["成品按{s}", "尺寸定在{s}", "幅面走{s}"]
EN_SIZE_FORMS153 = ["made up at {s}", "sized to {s}", "{s} in the end"]
DEADLINES153 = [("五一黄金周开放前", "五一黄金周开放"), ("4月18日中午十二点前", "4月18日中午十二点"), ("新灯光秀首演前", "新灯光秀首演"),
                ("景区验收前", "景区验收"), ("下周一首团进洞前", "下周一首团进洞"), ("研学团到达前", "研学团到达")]
EN_DEADLINES153 = [("before the Easter opening", "Easter opening"), ("by noon on the 18th", "noon on the 18th"),
                   ("ahead of the light show's first night", "light show's first night"),
                   ("before Monday's first school party", "Monday's first school party"), ("by the inspection visit", "inspection visit")]
DEADLINE_FORMS153 = ["{t}要挂上", "{t}务必交付", "{t}发给我们就行"]
EN_DEADLINE_FORMS153 = ["up on the wall {t}", "{t} at the very latest", "wanted {t}"]
CHATTER153 = ["三号厅的照明又跳闸了", "头灯都充上电了吗", "今天洞内十四度，记得带外套", "地下河水位涨了，游船暂停", "检票口闸机又卡票"]
EN_CHATTER153 = ["Lights tripped in the third chamber again", "Are the helmet lamps on charge?", "It's 11 degrees down there today",
                 "River's up, the boat trip is off", "Turnstile at the ticket hut keeps jamming"]
ACKS153 = ["好的，把洞内照片原图发我", "收到，明天先出线稿", "行，我参考去年的导览图", "没问题，文字最后谁来核对？"]
EN_ACKS153 = ["Sure, send me the chamber photos full size", "First sketch tomorrow", "I'll start from last year's trail map",
              "Fine, who signs off the wording?"]


person153 = novel.person_of(EN_FIRST153, EN_LAST153, PINYIN153, ["Yan", "Guan", "Ci"], RARE153, COMMON153, GIVEN153,
                            rare_share=0.02)


WORDS153 = dict(person=person153, asks=(ASKS153, EN_ASKS153), deadlines=(DEADLINES153, EN_DEADLINES153),
                size_forms=(SIZE_FORMS153, EN_SIZE_FORMS153), deadline_forms=(DEADLINE_FORMS153, EN_DEADLINE_FORMS153),
                mend=novel.as_written)


content153 = novel.content_of(WORDS153, EN_FIRST153, EN_LAST153)


def when153(rng, k):
    return ui(rng, k, ["刚刚", "6分钟前", "08:12", "昨天 17:35"], ["just now", "6 min ago", "8:12 AM", "Yesterday 5:35 PM"])


def others153(rng, k, n):
    """n more people of the screen (guides, visitors, cavers) who are neither the asker nor a decoy."""
    return novel.others(rng, k, n, person153)


def cap(text):
    return text[0].upper() + text[1:]


HAND153 = ("/usr/share/fonts/opentype/noto/NotoSerifCJK-Medium.ttc", 2, "/usr/share/fonts/opentype/noto/NotoSerifCJK-Medium.ttc", 2)
CAVES153 = (["玉笋洞", "九曲龙宫", "银帘岩"], ["Gratton Cavern", "Bluemere Show Cave", "Hollow Crag Caves"])
CAVE_MAIL153 = {"玉笋洞": "yusundong.cn", "九曲龙宫": "jiuqulonggong.cn", "银帘岩": "yinlianyan.cn",
                "Gratton Cavern": "grattoncavern.co.uk", "Bluemere Show Cave": "bluemerecave.co.uk", "Hollow Crag Caves": "hollowcrag.co.uk"}


def chamber(c, x, y, w, h, rng):
    """A photo of a lit chamber: dark rock, a warm pool of light, stalactites hanging from the roof."""
    c.rect(x, y, w, h, (26, 22, 20), radius=6)
    glow = rng.choice([(210, 150, 70), (90, 150, 210), (170, 90, 170)])
    c.circle(x + w * 0.5 - h * 0.36, y + h * 0.2, h * 0.72, mix((26, 22, 20), glow, 0.35))
    c.circle(x + w * 0.5 - h * 0.2, y + h * 0.4, h * 0.4, mix((26, 22, 20), glow, 0.6))
    for i in range(7):
        sx = x + 10 + i * (w - 20) / 7 + rng.uniform(0, 8)
        sw = rng.uniform(5, 10)
        for j in range(int(rng.uniform(4, 9))):  # each a stack of narrowing blocks
            c.rect(sx + j * sw / 18, y + j * 5, max(1.5, sw - j * sw / 9), 5, (168, 150, 128))
    c.rect(x, y + h - 16, w, 16, mix((26, 22, 20), glow, 0.2), radius=6)


# ---------------------------------------------------------------- looks

def cx_guides_chat(rng, scale, fonts):
    """The cave guides' group chat on a phone: the head guide @-mentioning someone about the rota, another's chatter,
    the asker (her name over her bubbles) sending a photo of a chamber and asking for the design work; a guide answers
    quoting her; the phone's owner writes on the right, unnamed. The oldest messages scroll away when the request
    would not fit."""
    k = content153(rng, *novel.item(rng, CHAT153))
    _, th = gen.theme(rng)
    c = Canvas(390, 844, scale, th["bg"], fonts)
    d = k["decoys"]
    cave = pick(rng, k, *CAVES153)
    gen.status_bar(c, th, rng)
    title = ui(rng, k, ["{c}讲解员群(%d)"], ["{c} guides (%d)"]).format(c=cave) % rng.randrange(12, 45)
    gen.title_bar(c, th, rng, 28, fit(c, title, 17, 280), "chrome")
    parts = asked(rng, k, joined=rng.random() < 0.5).split("\n")
    items = [("time", ui(rng, k, ["周三 18:20"], ["Wed 6:20 PM"]), "time"),
             (d[5], pick(rng, k, ["明天谁早班？我想换到下午", "游船的救生衣晒在码头了，记得收"],
                         ["Who's on earlies tomorrow? I'd swap for a late", "Life jackets are drying on the landing, bring them in"]), "meta"),
             (d[1], pick(rng, k, ["收到，明早我开门"], ["I'll open up in the morning"]), "meta"),
             ("time", ui(rng, k, ["周四 07:40"], ["Thu 7:40 AM"]), "time"),
             (d[1], pick(rng, k, ["@{m} 今天十点的团换你带，走长线", "@{m} 下午最后一团记得关三号厅的灯"],
                         ["@{m} you're on the 10 o'clock, long route", "@{m} lock up chamber three after the last tour"]).format(m=d[2]),
              "meta"),
             (d[2], pick(rng, k, CHATTER153, EN_CHATTER153), "meta"),
             (d[4], pick(rng, k, ["今天预约了四个团，一百二十人", "停车场的指示牌被风吹倒了"],
                         ["Four groups booked today, 120 heads", "The car park sign blew over in the night"]), "meta"),
             ("time", ui(rng, k, ["08:26", "09:03"], ["8:26 AM", "9:03 AM"]), "time")]
    if rng.random() < 0.65:
        items.append((k["asker"], "photo", "meta"))
        items.append((k["asker"], pick(rng, k, ["新灯装好后在洞里拍的，给你参考", "这张光线最好，可以用"],
                                       ["Took this once the new lights went in, for reference", "Best-lit one I've got, use it if you like"]),
                      "meta"))
    else:
        items.append((k["asker"], pick(rng, k, ["设计那边在群里吧？有个事想麻烦一下", "旧的那套用了好几年了，该换了"],
                                       ["Is design in this group? A favour to ask", "The old ones have had a good few years"]), "meta"))
    items += [(k["asker"], p, "body") for p in parts]
    items.append((d[3], ui(rng, k, ["「{n}：{q}」\n"], ["\"{n}: {q}\"\n"]).format(n=k["asker"], q=fit(c, parts[0], 11, 150))
                  + pick(rng, k, ACKS153, EN_ACKS153), "quote"))
    items.append(("me", pick(rng, k, ["我接了，明天给大家看稿", "好，我下班前先排一下"], ["I'll take it, draft tomorrow",
                                                                        "On it before I clock off"]), "meta"))

    def photo(c, name, text, role, y):
        chamber(c, 56, y, 190, 130, rng)
        return y + 142

    def feed(c, items, y):
        return chat_feed(c, items, y, th, d[0], k["asker"], special={"photo": photo})

    chat_end(c, rng, k, th, feed, items)
    return c, k["truth"]


def cx_operator_mail(rng, scale, fonts):
    """The asker's mail in a desktop client, forwarding a tour operator's mail: a folder column, the message with From
    (the asker), To (the designer, signed in) and Cc rows, the request and her signature, then the forwarded mail's
    own header (the operator as its sender) and its text."""
    k = content153(rng, *novel.item(rng, MAIL153), no_size=0.1)
    c = Canvas(1200, 760, scale, (255, 255, 255), fonts)
    fg, grey, rule = (28, 30, 36), (108, 112, 120), (226, 228, 232)
    accent = rng.choice([(30, 90, 160), (120, 60, 140), (20, 110, 100)])
    d = k["decoys"]
    me, operator = d[0], d[3]
    cave = pick(rng, k, *CAVES153)
    agency, amail = pick(rng, k, [("山水假期旅行社", "tuandui@shanshui-jiaqi.cn"), ("途远研学", "yanxue@tuyuan-edu.cn")],
                         [("Peakland Coach Tours", "groups@peaklandcoaches.co.uk"), ("Fieldway School Trips", "trips@fieldway.org.uk")])
    c.rect(0, 0, c.w, 44, (246, 247, 249))
    c.rect(0, 44, c.w, 1, rule)
    c.text(20, 12, ui(rng, k, ["邮件"], ["Mail"]), 15, accent, "chrome", bold=True)
    bx = 240
    for b in ui(rng, k, [["回复", "全部回复", "转发", "归档", "删除"]], [["Reply", "Reply all", "Forward", "Archive", "Delete"]]):
        c.text(bx, 13, b, 13, fg, "chrome")
        bx += c.width(b, 13) + 36
    c.text_right(c.w - 20, 13, me, 13, grey, "meta")
    c.rect(0, 45, 200, c.h - 45, (244, 245, 248))
    c.rect(200, 45, 1, c.h - 45, rule)
    for i, f in enumerate(ui(rng, k, [["收件箱  %d", "已标记", "已发送", "草稿", "团队预订", "归档"]],
                              [["Inbox  %d", "Flagged", "Sent", "Drafts", "Group bookings", "Archive"]])):
        if i == 0:
            c.rect(8, 60, 184, 32, mix((255, 255, 255), accent, 0.16), radius=6)
        c.text(24, 67 + i * 38, f.replace("%d", str(rng.randrange(4, 40))), 13, fg, "chrome", bold=i == 0)
    x, w = 240, c.w - 280
    subject = ui(rng, k, ["转发：{s}"], ["Fwd: {s}"]).format(
        s=pick(rng, k, ["{a} 春季团队预订", "来自{a}的合作咨询"], ["{a}: spring group bookings", "Partnership enquiry from {a}"]).format(a=agency))
    c.text(x, 64, fit(c, subject, 19, w), 19, fg, "meta", bold=True)
    face(c, x, 104, 40, k["asker"])
    labels = ui(rng, k, [("发件人：", "收件人：", "抄送：")], [("From:", "To:", "Cc:")])
    lw = max(c.width(l, 12) for l in labels) + 8
    c.text(x + 52, 104, labels[0], 12, grey, "chrome")
    c.text(x + 52 + lw, 103, k["asker"], 14, fg, "sender", bold=True)
    c.text(x + 58 + lw + c.width(k["asker"], 14, True), 104, "<%s@%s>" % (rng.choice(["sales", "tours", "office"]), CAVE_MAIL153[cave]),
           12, grey, "meta")
    c.text(x + 52, 126, labels[1], 12, grey, "chrome")
    c.text(x + 52 + lw, 126, me, 12, fg, "meta")
    c.text(x + 52, 146, labels[2], 12, grey, "chrome")
    c.text(x + 52 + lw, 146, "%s; %s" % (d[1], d[2]), 12, fg, "meta")
    c.text_right(x + w, 104, ui(rng, k, ["3月11日 周二 10:26"], ["Tue 11 Mar, 10:26"]), 12, grey, "time")
    c.rect(x, 174, w, 1, rule)
    y = 192
    c.text(x, y, pick(rng, k, ["{n}，你好：", "{n}："], ["Hi {n},", "{n},"]).format(n=me), 14, fg, "meta")
    y += 30
    y = lines_at(c, x, y, pick(rng, k, ["{a}今年想把我们洞排进他们的线路，下面是他们的邮件。", "旅行社那边来信了（见下），春季团量会翻倍。"],
                               ["{a} want us on their spring itineraries; their mail is below.",
                                "The operator's mail is underneath: spring groups look like doubling."]).format(a=agency), 14, fg, "meta", w) + 6
    y = lines_at(c, x, y, asked(rng, k, joined=rng.random() < 0.6), 14, fg, "body", w, 1.6) + 12
    y = lines_at(c, x, y, pick(rng, k, ["谢谢！"], ["Thanks,"]), 14, fg, "meta", w) + 4
    c.text(x, y, k["asker"], 14, fg, "sender", bold=True)
    c.text(x, y + 22, ui(rng, k, ["{c} · 市场与团队接待"], ["Sales & groups · {c}"]).format(c=cave), 12, grey, "meta")
    y += 62
    c.text(x, y, ui(rng, k, ["---------- 转发的邮件 ----------"], ["---------- Forwarded message ----------"]), 12, grey, "meta")
    y += 22
    head = ui(rng, k, [["发件人：{o} <{m}>", "日期：2025年3月10日 16:48", "主题：{s}", "收件人：{n}"]],
              [["From: {o} <{m}>", "Date: Mon, 10 Mar 2025 at 16:48", "Subject: {s}", "To: {n}"]])
    subj = subject.split("：", 1)[-1].split(": ", 1)[-1]
    for line in head:
        c.text(x, y, fit(c, line.format(o=operator, m=amail, s=subj, n=k["asker"]), 12, w), 12, grey, "meta")
        y += 19
    y += 10
    quoted = pick(rng, k, ["您好！我们四月起每周二、周四各有一个四十人的团，想排在上午十点进洞。请报一下团队价，另外是否有适合中小学生的讲解内容？盼复。"],
                  ["Hello, from April we'll run two coaches a week, about forty each, and would like the 10am tour on Tuesdays and "
                   "Thursdays. Could you send group rates, and do you have anything for school parties? Many thanks."])
    top = y
    y = lines_at(c, x + 14, y, quoted, 13, grey, "quote", w - 20)
    c.rect(x, top - 2, 3, y - top, mix((255, 255, 255), accent, 0.4))
    c.text(x + 14, y + 6, operator, 13, grey, "quote")
    c.text(x + 14, y + 26, agency, 12, grey, "quote")
    return c, k["truth"]


def cx_briefing_memo(rng, scale, fonts):
    """A voice memo of the guides' morning briefing on a phone: its name, the waveform and the controls, then the
    transcript with a time and a "name:" before each speaker's turn; the asker's turn holds the request, the others
    the day's tours and chatter, and the one who recorded it is named under the memo's title."""
    k = content153(rng, *novel.item(rng, MEMO153), no_size=0.15)
    c = Canvas(390, 844, scale, (255, 255, 255), fonts)
    fg, grey, rule = (24, 24, 28), (118, 118, 126), (228, 228, 232)
    accent = rng.choice([(230, 60, 50), (40, 110, 220)])
    d = k["decoys"]
    th = gen.THEMES["white"]
    gen.status_bar(c, th, rng)
    c.text(16, 40, ui(rng, k, ["< 全部录音"], ["< All Recordings"]), 14, accent, "chrome")
    title = ui(rng, k, ["晨会 {d}"], ["Morning briefing {d}"]).format(d=ui(rng, k, ["3月12日"], ["12 Mar"]))
    c.text(16, 72, title, 22, fg, "meta", bold=True)
    c.text(16, 104, ui(rng, k, ["{n} 录制 · 4:18"], ["Recorded by {n} · 4:18"]).format(n=d[0]), 12, grey, "meta")
    for i in range(64):  # the waveform
        h = 6 + abs(((i * 37) % 23) - 11) * 2.6 * rng.uniform(0.5, 1)
        c.rect(16 + i * 5.6, 160 - h / 2, 3, h, accent if i < 22 else mix((255, 255, 255), grey, 0.5), radius=1)
    c.text(16, 190, "1:26", 11, grey, "time")
    c.text_right(c.w - 16, 190, "-2:52", 11, grey, "time")
    c.circle(c.w / 2 - 26, 208, 52, accent)
    c.rect(c.w / 2 - 8, 222, 6, 24, (255, 255, 255))
    c.rect(c.w / 2 + 4, 222, 6, 24, (255, 255, 255))
    c.text(c.w / 2 - 110, 224, "-15", 14, fg, "chrome")
    c.text(c.w / 2 + 84, 224, "+15", 14, fg, "chrome")
    c.rect(0, 276, c.w, 1, rule)
    c.text(16, 290, ui(rng, k, ["转写"], ["Transcript"]), 15, fg, "chrome", bold=True)
    chip(c, c.w - 110, 290, ui(rng, k, ["自动生成"], ["Auto"]), 11, grey, (240, 240, 243), "chrome")
    turns = [("0:04", d[1], pick(rng, k, ["今天一共五个团，十点那个是学校的，{m}带长线。", "早上好，今天的团表在群里，{m}负责游船那段。"],
                                 ["Five tours today, the ten o'clock is a school, {m} takes the long route.",
                                  "Morning all, rota's in the chat, {m} does the boat section."]).format(m=d[2]), "meta"),
             ("0:31", d[2], pick(rng, k, CHATTER153, EN_CHATTER153), "meta"),
             ("1:02", k["asker"], pick(rng, k, ["还有一件事。"], ["One more thing. "]) + asked(rng, k, joined=True), "body"),
             ("1:40", d[0], pick(rng, k, ACKS153, EN_ACKS153), "meta"),
             ("2:05", d[4], pick(rng, k, ["午饭后我去检查一下二号厅的扶手。"], ["I'll check the handrail in chamber two after lunch."]), "meta"),
             ("2:48", d[3], pick(rng, k, ["游客投诉说出口那段台阶太滑，要不要铺防滑垫？"],
                                 ["A visitor said the steps by the exit are slippery, shall we put mats down?"]), "meta"),
             ("3:30", d[1], pick(rng, k, ["行，就这些，大家去准备吧。"], ["Right, that's all, off you go."]), "meta")]
    y = 324
    for stamp, who, text, role in turns:
        lines = wrap(c, text, 14, c.w - 32 - c.width(who + ": ", 14, True))
        if y + 30 + 22 * len(lines) > c.h - 30:
            break
        c.text(16, y, stamp, 11, grey, "time")
        y += 18
        label = who + ("：" if not k["ui_en"] and not k["english"] else ": ")
        c.text(16, y, label, 14, fg, "sender" if who == k["asker"] else "meta", bold=True)
        xx = 16 + c.width(label, 14, True)
        for line in wrap(c, text, 14, c.w - 16 - xx):
            c.text(xx, y, line, 14, fg, role)
            y += 22
        y += 10
    c.rect((c.w - 140) / 2, c.h - 12, 140, 5, fg, radius=3)
    return c, k["truth"]


def cx_task_board(rng, scale, fonts):
    """The cave's task board with one card open over it: the columns of cards behind, dimmed, and the card's detail
    with label and value rows (requested by the asker, assigned to the designer, watchers, size, due), the request in
    its description and someone's comment under it."""
    k = content153(rng, *novel.item(rng, BOARD153), no_size=0.1, no_deadline=0.1)
    c = Canvas(1280, 800, scale, (232, 236, 241), fonts)
    fg, grey, rule = (30, 34, 42), (110, 116, 128), (220, 224, 230)
    accent = rng.choice([(0, 121, 191), (90, 70, 170), (200, 90, 30)])
    d = k["decoys"]
    cave = pick(rng, k, *CAVES153)
    c.rect(0, 0, c.w, 52, mix(accent, (0, 0, 0), 0.2))
    c.text(20, 15, ui(rng, k, ["{c} · 运营看板"], ["{c} · Ops board"]).format(c=cave), 16, (255, 255, 255), "chrome", bold=True)
    face(c, c.w - 46, 10, 32, d[0])
    heads = ui(rng, k, [["待办", "进行中", "待审核", "已完成"]], [["To do", "Doing", "Review", "Done"]])
    jobs = pick(rng, k, [["更换二号厅灯带", "清理游船码头青苔", "补印讲解员证", "打印团队确认单", "检修应急照明", "盘点头盔"]],
           [["Replace chamber two light strip", "Clear moss on the boat landing", "Reprint guide passes", "Print group confirmations",
             "Test the emergency lighting", "Count the helmets"]])
    people = others153(rng, k, 3) + [d[4], d[5]]
    for i, h in enumerate(heads):
        x = 20 + i * 312
        c.rect(x, 68, 296, 700, (241, 243, 246), radius=8)
        c.text(x + 14, 80, h, 14, fg, "chrome", bold=True)
        for j in range(2 if i != 1 else 3):
            n = (i * 2 + j) % len(jobs)
            yy = 112 + j * 96
            c.rect(x + 10, yy, 276, 84, (255, 255, 255), radius=6)
            c.text(x + 22, yy + 12, fit(c, jobs[n], 13, 250), 13, fg, "meta")
            face(c, x + 250, yy + 50, 24, people[n % len(people)])
    # the board dims behind the open card
    dim = c.image.point(lambda v: int(v * 0.55))
    c.image.paste(dim)
    mx, my, mw, mh = 250, 60, 780, 720
    c.rect(mx, my, mw, mh, (255, 255, 255), radius=10)
    c.text_right(mx + mw - 20, my + 16, "×", 20, grey, "chrome")
    c.text(mx + 28, my + 24, ui(rng, k, ["卡片 · 在「待办」列表中"], ["Card · in list To do"]), 12, grey, "chrome")
    c.text(mx + 28, my + 46, fit(c, cap(k["deliverable"]), 21, mw - 80), 21, fg, "meta", bold=True)
    xx = chip(c, mx + 28, my + 86, ui(rng, k, ["设计"], ["Design"]), 11, (255, 255, 255), accent, "chrome")
    chip(c, xx, my + 86, ui(rng, k, ["印刷"], ["Print"]), 11, fg, (230, 232, 236), "chrome")
    rows = [(ui(rng, k, ["申请人"], ["Requested by"]), k["asker"], "sender"),
            (ui(rng, k, ["负责人"], ["Assigned to"]), d[0], "meta"),
            (ui(rng, k, ["关注者"], ["Watchers"]), "%s, %s" % (d[1], d[2]), "meta"),
            (ui(rng, k, ["尺寸"], ["Size"]), dash(k["size_text"]), "body"),
            (ui(rng, k, ["截止日期"], ["Due"]), dash(due(k)), "body")]
    y = face_rows(c, mx + 28, my + 124, rows, (k["asker"], d[0]), 120, mw - 200, fg, grey, step=36)
    c.rect(mx + 28, y + 4, mw - 56, 1, rule)
    y += 20
    c.text(mx + 28, y, ui(rng, k, ["描述"], ["Description"]), 14, fg, "chrome", bold=True)
    text = asked(rng, k, size=False, deadline=False)
    text = pick(rng, k, ["旧的已经用了三年，颜色都褪了。\n", "游客反馈说看不懂，想换一版。\n"],
                ["The old one has been in use three years and has faded.\n", "Visitors say the old one is confusing.\n"]) + text
    y = lines_at(c, mx + 28, y + 28, text, 14, fg, "body", mw - 56, 1.6) + 18
    c.text(mx + 28, y, ui(rng, k, ["附件：旧版扫描.pdf（2.1MB）"], ["Attachment: old_version_scan.pdf (2.1 MB)"]), 12, accent, "meta")
    y += 36
    c.text(mx + 28, y, ui(rng, k, ["检查项 1/3"], ["Checklist 1/3"]), 14, fg, "chrome", bold=True)
    c.rect(mx + 130, y + 7, mw - 158, 6, (230, 232, 236), radius=3)
    c.rect(mx + 130, y + 7, (mw - 158) / 3, 6, accent, radius=3)
    y += 30
    for i, step in enumerate(pick(rng, k, [["旧版拍照存档", "文字定稿", "找印刷厂打样"]], [["Photograph the old one", "Agree the wording",
                                                                              "Get a proof from the printer"]])):
        c.rect(mx + 30, y + 2, 14, 14, accent if i == 0 else (255, 255, 255), radius=3, outline=accent if i else None)
        c.text(mx + 54, y, step, 13, grey if i == 0 else fg, "meta")
        y += 26
    y += 14
    c.text(mx + 28, y, ui(rng, k, ["评论与动态"], ["Comments and activity"]), 14, fg, "chrome", bold=True)
    y += 30
    log = [(d[1], "@%s %s" % (d[2], pick(rng, k, ["印刷厂报价你跟一下", "纸张用防水的那种"], ["can you chase the printer's quote?",
                                                                           "let's use the waterproof stock"])), when153(rng, k)),
           (k["asker"], ui(rng, k, ["创建了这张卡片"], ["created this card"]), ui(rng, k, ["昨天 16:02"], ["Yesterday 4:02 PM"]))]
    for who, what, when in log:
        if y > my + mh - 50:
            break
        face(c, mx + 28, y, 28, who)
        c.text(mx + 66, y, who, 13, fg, "meta", bold=True)
        c.text(mx + 74 + c.width(who, 13, True), y + 1, when, 11, grey, "time")
        c.text(mx + 66, y + 20, fit(c, what, 13, mw - 110), 13, fg, "meta")
        y += 52
    return c, k["truth"]


def cx_calendar_invite(rng, scale, fonts):
    """A calendar's week view with an invitation open over it: "the asker invited you", the event's time and place,
    the organiser (the asker) and the guests, and the event's description holding the request; other events of
    the week are organised by others."""
    k = content153(rng, *novel.item(rng, INVITE153))
    c = Canvas(1240, 780, scale, (255, 255, 255), fonts)
    fg, grey, rule = (32, 33, 36), (95, 99, 104), (226, 228, 232)
    accent = rng.choice([(26, 115, 232), (11, 128, 67), (161, 66, 244)])
    d = k["decoys"]
    cave = pick(rng, k, *CAVES153)
    c.rect(0, 0, c.w, 60, (255, 255, 255))
    c.rect(0, 60, c.w, 1, rule)
    c.text(24, 18, ui(rng, k, ["日历"], ["Calendar"]), 20, fg, "chrome")
    c.text(160, 20, ui(rng, k, ["今天   <   >   2025年3月"], ["Today   <   >   March 2025"]), 16, fg, "chrome")
    face(c, c.w - 50, 14, 32, d[0])
    days = ui(rng, k, [["周一 10", "周二 11", "周三 12", "周四 13", "周五 14", "周六 15", "周日 16"]],
              [["MON 10", "TUE 11", "WED 12", "THU 13", "FRI 14", "SAT 15", "SUN 16"]])
    gx, gw = 80, (c.w - 100) / 7
    for i, day in enumerate(days):
        c.text(gx + i * gw + 10, 72, day, 12, grey, "chrome")
        c.rect(gx + i * gw, 100, 1, c.h - 100, rule)
    for h in range(9):
        c.text(20, 106 + h * 74, "%02d:00" % (8 + h), 11, grey, "time")
        c.rect(gx, 100 + h * 74, c.w - gx, 1, rule)
    busy = [(0, 1, pick(rng, k, ["周例会"], ["Weekly huddle"])), (2, 3, pick(rng, k, ["研学团接待"], ["School party"])),
            (3, 0, pick(rng, k, ["消防检查"], ["Fire check"])), (5, 2, pick(rng, k, ["灯光调试"], ["Lighting test"]))]
    for day, hour, what in busy:
        c.rect(gx + day * gw + 4, 104 + hour * 74, gw - 8, 62, mix((255, 255, 255), accent, 0.25), radius=4)
        c.text(gx + day * gw + 10, 110 + hour * 74, fit(c, what, 12, gw - 20), 12, fg, "meta")
    # the invitation
    px, py, pw = 380, 110, 480
    event = pick(rng, k, ["{d}碰头会", "{d}设计沟通"], ["{d}: quick chat", "Design chat: {d}"]).format(d=k["deliverable"])
    heads = wrap(c, cap(event), 19, pw - 80)[:2]
    lead = pick(rng, k, ["开个短会对一下内容。", "先碰一下需求："], ["Let's run through it quickly.", "Before we meet, the gist:"])
    note = asked(rng, k, joined=rng.random() < 0.5)
    # the card is as tall as what it holds
    ph = 396 + 28 * len(heads) + 13 * 1.6 * (len(wrap(c, lead, 13, pw - 48)) + len(wrap(c, note, 13, pw - 48)))
    c.rect(px + 4, py + 6, pw, ph, (200, 202, 206), radius=10)
    c.rect(px, py, pw, ph, (255, 255, 255), radius=10, outline=rule)
    y = py + 20
    named(c, px + 24, y, ui(rng, k, ["{n} 邀请你参加"], ["{n} invited you"]).format(n=k["asker"]), k["asker"], 13, grey, "meta")
    y += 28
    c.rect(px + 24, y + 4, 16, 16, accent, radius=3)
    for line in heads:
        c.text(px + 52, y, line, 19, fg, "meta")
        y += 28
    c.text(px + 52, y + 2, ui(rng, k, ["3月13日 周四 · 15:00 – 15:30"], ["Thursday 13 March · 3:00 – 3:30pm"]), 13, grey, "time")
    y += 32
    c.text(px + 52, y, ui(rng, k, ["地点：{c} 售票处二楼会议室"], ["Where: {c}, room above the ticket hut"]).format(c=cave), 13, grey, "meta")
    y += 34
    c.text(px + 24, y, ui(rng, k, ["组织者"], ["Organiser"]), 12, grey, "chrome")
    y += 22
    face(c, px + 24, y, 28, k["asker"])
    c.text(px + 62, y + 5, k["asker"], 14, fg, "sender")
    y += 40
    c.text(px + 24, y, ui(rng, k, ["3 位邀请对象 · 2 位已接受"], ["3 guests · 2 yes"]), 12, grey, "chrome")
    y += 22
    for who, state in ((d[0], ui(rng, k, ["待回复"], ["awaiting"])), (d[1], ui(rng, k, ["已接受"], ["yes"])),
                       (d[4], ui(rng, k, ["已接受"], ["yes"]))):
        face(c, px + 24, y, 24, who)
        c.text(px + 58, y + 3, who, 13, fg, "meta")
        c.text_right(px + pw - 24, y + 3, state, 12, grey, "chrome")
        y += 32
    c.rect(px + 24, y + 4, pw - 48, 1, rule)
    y += 18
    y = lines_at(c, px + 24, y, lead, 13, fg, "meta", pw - 48, 1.6)
    lines_at(c, px + 24, y, note, 13, fg, "body", pw - 48, 1.6)
    c.rect(px, py + ph - 58, pw, 1, rule)
    for i, b in enumerate(ui(rng, k, [["接受", "拒绝", "待定"]], [["Yes", "No", "Maybe"]])):
        c.rect(px + 24 + i * 100, py + ph - 44, 86, 30, (255, 255, 255), radius=15, outline=rule)
        c.text(px + 24 + i * 100 + (86 - c.width(b, 13)) / 2, py + ph - 38, b, 13, fg, "chrome")
    return c, k["truth"]


def cx_hut_whiteboard(rng, scale, fonts):
    """The ticket hut's whiteboard, photographed: today's tours in marker with their guides, a printed notice of the
    lamp checks by someone, and a card stuck to the board handwritten to the designer with the request, signed by the
    asker under it."""
    k = content153(rng, *novel.item(rng, HUT153), no_size=0.15)
    c = Canvas(1000, 740, scale, (90, 86, 80), fonts)
    d = k["decoys"]
    c.rect(24, 20, 952, 700, (170, 172, 176))
    c.rect(36, 32, 928, 676, (246, 247, 245))
    marker = rng.choice([(30, 60, 150), (30, 30, 34)])
    red = (190, 40, 40)
    pen_text(c, HAND153, 64, 54, pick(rng, k, ["今日场次"], ["TODAY'S TOURS"]), 24, marker, "chrome")
    guides = [d[1], d[2]] + others153(rng, k, 2)
    times = ["10:00", "11:30", "14:00", "15:30"]
    for i, (t, g) in enumerate(zip(times, guides)):
        line = pick(rng, k, ["{t}  {g}"], ["{t}  {g}"]).format(t=t, g=g)
        pen_text(c, HAND153, 70, 104 + i * 46, line, 20, marker, "meta")
    pen_text(c, HAND153, 70, 300, pick(rng, k, ["游船：暂停！"], ["BOAT: OFF!"]), 22, red, "meta")
    # the printed notice, taped on
    nx, ny, nw = 60, 380, 360
    c.rect(nx + 3, ny + 4, nw, 190, (200, 200, 198))
    c.rect(nx, ny, nw, 190, (255, 255, 255))
    c.rect(nx + nw / 2 - 40, ny - 10, 80, 22, (236, 226, 170))
    c.text(nx + 20, ny + 24, ui(rng, k, ["头灯每日检查"], ["DAILY LAMP CHECK"]), 17, (30, 30, 30), "chrome", bold=True)
    lines_at(c, nx + 20, ny + 62, pick(rng, k, ["每天开门前检查全部头灯电量，低于一半的放回充电柜。\n负责人：{n}"],
                                       ["Check every helmet lamp before opening. Anything under half goes back on charge.\n"
                                        "Contact: {n}"]).format(n=d[3]), 14, (50, 50, 50), "meta", nw - 40, 1.6)
    # the card
    cx, cy, cw = 500, 80, 420
    text = in_pen(c, HAND153, wrap, asked(rng, k, joined=True), 20, cw - 46)[:8]
    ch = 180 + 36 * len(text)
    c.rect(cx + 5, cy + 6, cw, ch, (200, 200, 196))
    c.rect(cx, cy, cw, ch, rng.choice([(255, 246, 190), (220, 240, 255), (255, 255, 252)]))
    c.circle(cx + cw / 2 - 10, cy - 8, 20, (40, 150, 90))
    pen = rng.choice([(20, 40, 120), (34, 34, 40)])
    pen_text(c, HAND153, cx + 20, cy + 20, pick(rng, k, ["{n}（设计）："], ["To {n} (design):"]).format(n=d[0]), 19, pen, "meta")
    y = cy + 64
    for line in text:
        pen_text(c, HAND153, cx + 22, y, line, 20, pen, "body")
        y += 36
    pen_text(c, HAND153, cx + 22, y + 6, pick(rng, k, ["辛苦！"], ["Thank you!"]), 19, pen, "meta")
    sign = "—— " + k["asker"]
    pen_text(c, HAND153, cx + cw - 30 - in_pen(c, HAND153, lambda c: c.width(sign, 20)), y + 50, sign, 20, pen, "sender")
    pen_text(c, HAND153, 560, 600, pick(rng, k, ["零钱不够，找{n}换"], ["Float low, ask {n}"]).format(n=d[4]), 19, marker, "meta")
    c.rect(300, 708, 400, 12, (150, 150, 154))
    photographed(c, rng)
    return c, k["truth"]


def cx_form_answers(rng, scale, fonts):
    """An online form's responses, open on one answer: the form's title and owner, the respondents in a list down the
    left (the asker's selected among others'), and the answer's question cards: name (the asker), team, what they
    need, the size, when, anything else with the request, and who else should be told."""
    k = content153(rng, *novel.item(rng, FORM153), no_size=0.1, no_deadline=0.1)
    c = Canvas(1200, 900, scale, (240, 235, 248), fonts)
    fg, grey, rule = (32, 33, 36), (95, 99, 104), (218, 220, 224)
    accent = rng.choice([(103, 58, 183), (0, 121, 107), (63, 81, 181)])
    d = k["decoys"]
    cave = pick(rng, k, *CAVES153)
    c.rect(0, 0, c.w, 56, (255, 255, 255))
    c.rect(18, 14, 26, 30, accent, radius=3)
    c.text(56, 9, ui(rng, k, ["{c} 设计需求登记"], ["{c} design request form"]).format(c=cave), 16, fg, "chrome")
    c.text(56, 32, ui(rng, k, ["所有者：{n}"], ["Owner: {n}"]).format(n=d[5]), 11, grey, "meta")
    c.rect(0, 56, c.w, 1, rule)
    total = rng.randrange(9, 30)
    for i, tab in enumerate(ui(rng, k, [["问题", "回复  %d", "设置"]], [["Questions", "Responses  %d", "Settings"]])):
        tx = c.w / 2 - 170 + i * 120
        c.text(tx, 70, tab.replace("%d", str(total)), 13, accent if i == 1 else grey, "chrome", bold=i == 1)
        if i == 1:
            c.rect(tx, 92, c.width(tab.replace("%d", "00"), 13, True), 3, accent)
    c.rect(0, 96, c.w, 1, rule)
    # the respondents
    lw = 260
    c.rect(0, 97, lw, c.h - 97, (255, 255, 255))
    c.text(20, 112, ui(rng, k, ["个人回复"], ["Individual"]), 13, grey, "chrome")
    names = others153(rng, k, 3) + [d[2]]
    pos = rng.randrange(1, 4)
    names.insert(pos, k["asker"])
    for i, who in enumerate(names):
        y = 142 + i * 58
        if i == pos:
            c.rect(0, y - 8, lw, 54, mix((255, 255, 255), accent, 0.14))
            c.rect(0, y - 8, 4, 54, accent)
        c.text(20, y, fit(c, who, 14, lw - 40), 14, fg, "meta")
        c.text(20, y + 20, ui(rng, k, ["3月%d日 %02d:%02d"], ["%d Mar, %02d:%02d"]) % (12 - i, 8 + i * 2, rng.randrange(60)), 11, grey, "time")
    # the answer
    x, w = lw + 60, c.w - lw - 120
    c.rect(x, 116, w, 60, (255, 255, 255), radius=8)
    c.rect(x, 116, w, 6, accent, radius=3)
    c.text(x + 24, 138, ui(rng, k, ["第 %d 份回复，共 %d 份"], ["Response %d of %d"]) % (pos + 1, total),
           13, grey, "chrome")
    team = pick(rng, k, ["讲解部", "票务", "游船组", "市场部"], ["Guiding", "Ticket hut", "Boat crew", "Marketing"])
    questions = [(ui(rng, k, ["你的姓名"], ["Your name"]), k["asker"], "sender"),
                 (ui(rng, k, ["所在部门"], ["Team"]), team, "meta"),
                 (ui(rng, k, ["需要做什么"], ["What do you need?"]), cap(k["deliverable"]), "meta"),
                 (ui(rng, k, ["尺寸"], ["Size"]), dash(k["size_text"]), "body"),
                 (ui(rng, k, ["什么时候要"], ["When do you need it?"]), dash(due(k)), "body"),
                 (ui(rng, k, ["补充说明"], ["Anything else?"]), pick(rng, k, ["游客一直在问，", "去年那版太暗了，"], ["Visitors keep asking. ",
                                                                                           "Last year's was too dark. "])
                  + asked(rng, k, size=False, deadline=False), "body"),
                 (ui(rng, k, ["还需通知谁"], ["Who else should know?"]), d[1], "meta")]
    y = 190
    for q, a, role in questions:
        lines = wrap(c, a, 14, w - 48)
        h = 64 + 22 * len(lines)
        if y + h > c.h - 10:
            break
        c.rect(x, y, w, h, (255, 255, 255), radius=8)
        c.text(x + 24, y + 14, q, 13, fg, "chrome")
        yy = y + 40
        for line in lines:
            c.text(x + 24, yy, line, 14, fg, role)
            yy += 22
        c.rect(x + 24, yy + 2, w - 48, 1, rule)
        y += h + 12
    return c, k["truth"]


def cx_friends_thread(rng, scale, fonts):
    """The cave's friends' community on a phone, a thread open: the title, the byline "posted by" the asker, the post
    with the request and a photo, then the comments, one replying to her and one @-mentioning another member; the
    signed-in member's comment box at the foot."""
    k = content153(rng, *novel.item(rng, FORUM153))
    th = dict(gen.THEMES[rng.choice(["white", "light"])])
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey, rule = th["text"], th["grey"], th["rule"]
    accent = rng.choice([(200, 100, 30), (40, 120, 90), (60, 90, 170)])
    d = k["decoys"]
    cave = pick(rng, k, *CAVES153)
    gen.status_bar(c, th, rng)
    gen.title_bar(c, th, rng, 28, fit(c, ui(rng, k, ["{c}洞友会"], ["Friends of {c}"]).format(c=cave), 17, 260), "chrome")
    x, w = 16, c.w - 32
    y = 88
    title = pick(rng, k, ["【求助】{d}", "关于{d}的想法"], ["Help wanted: {d}", "Idea: {d}"]).format(d=k["deliverable"])
    for line in wrap(c, cap(title), 18, w)[:2]:
        c.text(x, y, line, 18, fg, "meta", bold=True)
        y += 26
    y += 6
    face(c, x, y, 30, k["asker"])
    named(c, x + 40, y + 1, ui(rng, k, ["由 {n} 发布"], ["Posted by {n}"]).format(n=k["asker"]), k["asker"], 13, fg, "meta")
    c.text(x + 40, y + 18, ui(rng, k, ["2小时前 · 浏览 %d"], ["2h ago · %d views"]) % rng.randrange(40, 600), 11, grey, "time")
    y += 46
    lead = pick(rng, k, ["上周末清理洞口垃圾的活动来了三十多人，大家都说该有点像样的宣传。",
                         "洞友会这一年活动越来越多，宣传也该像样一点了。"],
                ["Thirty-odd of us turned up to clear litter at the entrance last weekend; we ought to look the part.",
                 "The friends' group is busier than ever this year, time our publicity caught up."])
    y = lines_at(c, x, y, lead, 14, fg, "meta", w, 1.55)
    y = lines_at(c, x, y, asked(rng, k, joined=rng.random() < 0.5), 14, fg, "body", w, 1.55) + 8
    chamber(c, x, y, w, 150, rng)
    y += 162
    comments = [(d[0], pick(rng, k, ["回复 {n}："], ["Replying to {n}: "]).format(n=k["asker"]) + pick(rng, k, ACKS153, EN_ACKS153)),
                (d[1], "@%s %s" % (d[2], pick(rng, k, CHATTER153, EN_CHATTER153))),
                (d[3], pick(rng, k, ["支持！可以加上洞里发现的盲鱼", "我可以提供几张洞内照片"],
                            ["Yes! Put the blind cave fish on it", "I've got some chamber photos you can use"])),
                (d[4], pick(rng, k, ["下次清理活动算我一个", "周六的测绘谁还去？我开车"],
                            ["Count me in for the next litter pick", "Who's still on for Saturday's survey? I can drive"])),
                (d[5], pick(rng, k, ["去年的合影在群相册里，可以找找", "颜色别太暗，洞里本来就黑"],
                            ["Last year's group photo is in the album", "Keep it bright, it's dark enough down there"]))]
    c.text(x, y, ui(rng, k, ["赞 %d   评论 %d   分享"], ["Like %d   %d comments   Share"]) % (rng.randrange(5, 60), len(comments)), 12,
           grey, "chrome")
    y += 26
    c.rect(0, y, c.w, 8, mix(th["bg"], fg, 0.05))
    y += 20
    for who, text in comments:
        lines = wrap(c, text, 13, w - 44)
        if y + 30 + 19 * len(lines) > c.h - 70:
            break
        face(c, x, y, 30, who)
        c.text(x + 40, y, who, 12, grey, "meta", bold=True)
        yy = y + 20
        for line in lines:
            c.text(x + 40, yy, line, 13, fg, "meta")
            yy += 19
        y = yy + 14
    c.rect(0, c.h - 56, c.w, 56, th["bar"])
    c.rect(0, c.h - 56, c.w, 1, rule)
    c.rect(14, c.h - 46, c.w - 90, 36, th["panel"], radius=18)
    c.text(28, c.h - 38, ui(rng, k, ["写评论…"], ["Add a comment…"]), 13, grey, "chrome")
    c.text_right(c.w - 18, c.h - 38, ui(rng, k, ["发布"], ["Post"]), 14, accent, "chrome", bold=True)
    return c, k["truth"]


LOOKS153 = {name[3:]: f for name, f in globals().items() if name.startswith("cx_")}


if __name__ == "__main__":
    novel.main_of(LOOKS153, "novel153.")
