#!/usr/bin/python3 -B
"""A seventy-second group of screens, all from photography and video production (a wedding photographer's client
inbox, a video production house's shot list sheet, a photo studio's booking calendar, a drone filming company's
quote chat, an editing suite's timecoded review notes, a stock photo agency's contributor portal, a school photo
day's order form, a film crew's call sheet with its notes), with names, deliverables, asks, sizes, deadlines,
labels and chatter of their own.

These looks and this vocabulary train no model but the requester's and the size and
deadline one, and those only up to its last trained group
(gen.novel_trainable); a later group's score is a check of how far the engine
reads screens it was not fitted to.

  /usr/bin/python3 -B novel72.py --out DIR [--seed novel72] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel72.<look>", held out), so score.py reads the set
unchanged.
"""

import gen
import novel
from draw import Canvas
from novel import bubble, chip, dot, lines_at, mix, pick, request_text2, wrap
from novel5 import fit, ui
from novel16 import field, photographed
from novel19 import said

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

COMMON72 = "王李张刘陈杨黄赵吴周徐孙马朱胡郭何林高罗"
RARE72 = "郗阚"
GIVEN72 = ["沐禾", "予澈", "景舟", "若渝", "曦和", "钧泽", "澄映", "逸舟", "祎然", "青棠", "昭远", "梓桉", "承朗", "琪瑶", "栎阳",
           "煦晨"]
EN_FIRST72 = ["Kester", "Galen", "Ophira", "Alwyn", "Bevis", "Ulric", "Trystan", "Nia", "Wenna", "Sioned", "Eirlys", "Meurig",
              "Hebe"]
EN_LAST72 = ["Honeysett", "Ravenhill", "Merrifield", "Staveley", "Blandford", "Saltonstall", "Ketteridge", "Trevithick",
             "Lanyon", "Polglase"]
PINYIN72 = ["Zhou Muhe", "Lin Jingzhou", "He Qingtang", "Guo Zhaoyuan", "Xu Xuchen", "Luo Yiran"]

# what each look's asker is most likely to want
WEDDING72 = ([("婚礼相册内页排版", "相册内页"), ("婚宴伴手礼卡", "伴手礼卡"), ("迎宾合照展架", "迎宾展架")],
             [("wedding album spread", "album spread"), ("guest thank-you note card", "thank-you note"),
              ("welcome-table easel print", "easel print")])
SHOTS72 = ([("片头主标题卡", "主标题卡"), ("采访人物字幕条", "字幕条"), ("片尾鸣谢名单", "鸣谢名单")],
           [("opening title slate", "title slate"), ("interviewee caption bar", "caption bar"),
            ("closing thanks roll", "thanks roll")])
STUDIO72 = ([("证件照收费牌", "收费牌"), ("新春全家福套餐海报", "全家福套餐"), ("摄影棚门头招牌灯箱", "招牌灯箱")],
            [("headshot fee board", "fee board"), ("family mini-session flyer", "mini-session"),
             ("studio gift certificate", "gift certificate")])
DRONE72 = ([("航拍样片封面", "样片封面"), ("航拍报价单抬头", "报价单抬头"), ("禁飞区提示牌", "禁飞区")],
           [("showreel poster frame", "poster frame"), ("quote sheet header", "quote sheet"),
            ("take-off zone warning sign", "take-off zone")])
EDIT72 = ([("片中花字包装", "花字"), ("成片封面图", "成片封面"), ("片尾二维码落版", "落版")],
          [("closing logo card", "logo card"), ("chapter heading graphics", "chapter heading"),
           ("poster still for the cut", "poster still")])
STOCK72 = ([("投稿者主页头图", "主页头图"), ("专题合集封面", "合集封面"), ("作者水印标识", "水印标识")],
           [("contributor page header", "page header"), ("curated collection cover", "collection cover"),
            ("watermark mark", "watermark")])
PHOTODAY72 = ([("拍照日家长通知单", "家长通知单"), ("毕业合影相册封套", "相册封套"), ("照片订购单", "订购单")],
              [("picture day flyer for parents", "picture day"), ("class photo folder", "photo folder"),
               ("print order envelope", "order envelope")])
CALLSHEET72 = ([("片场路线指示牌", "路线指示牌"), ("剧组出入证", "出入证"), ("杀青宴背景板", "杀青宴")],
               [("unit base direction signs", "unit base"), ("crew lanyard pass", "lanyard pass"),
                ("wrap party backdrop", "wrap party")])

ASKS72 = ["{d}想找你们设计一下", "能不能帮忙弄一个{d}", "我们这边还差{d}，麻烦了", "{d}想请你出个稿子", "{d}交给你们做可以吗"]
EN_ASKS72 = ["Would you be able to design a {d} for us?", "We're hoping for a {d}", "Any chance you could put together a {d}?",
             "Looking for help designing a {d}", "Could I book you in for a {d}?"]
# prints and cards in paper sizes, signs and boards in centimetres or metres, graphics for the cut in pixels
PRINT_SIZES72 = ([("30×30厘米 方册", "30cm×30cm"), ("A4 横开", "A4"), ("205×280毫米", "205mm×280mm")],
                 [("30 x 30 cm square", "30cm×30cm"), ("A4, landscape way", "A4"), ("285 by 210mm", "285mm×210mm")])
CARD_SIZES72 = ([("142×102毫米", "142mm×102mm"), ("A6 立式", "A6"), ("11×16厘米", "11cm×16cm")],
                [("102 x 142 mm", "102mm×142mm"), ("11 by 16 cm", "11cm×16cm"), ("10 by 15cm", "10cm×15cm")])
SIGN_SIZES72 = ([("62×92cm", "62cm×92cm"), ("A2 立版", "A2"), ("宽1.2米 高1.8米", "1.2m×1.8m"), ("80×180厘米", "80cm×180cm")],
                [("620 x 920 mm", "620mm×920mm"), ("1.2 x 1.8 m", "1.2m×1.8m")])
SCREEN_SIZES72 = ([("1920×1080 横屏", "1920×1080"), ("3840×2160", "3840×2160"), ("1080*1350", "1080×1350")],
                  [("3840 by 2160 px", "3840×2160"), ("1080x1350 px", "1080×1350")])
SIZE_FORMS72 = ["做出来是{s}", "按{s}来"]
EN_SIZE_FORMS72 = ["it ought to measure {s}", "trimmed at {s}"]
DEADLINES72 = [("下周二交片前", "下周二交片"), ("12月24日下午三点前", "12月24日下午三点"), ("周日开机前", "周日开机"),
               ("二十八号拍摄日前", "二十八号拍摄日"), ("两天后中午", "两天后中午"), ("1月8日晚上", "1月8日晚上")]
EN_DEADLINES72 = [("before picture lock", "picture lock"), ("by Thursday 24 Dec", "Thursday 24 Dec"),
                  ("ahead of the shoot on the 28th", "shoot on the 28th"), ("by end of day Monday", "end of day Monday"),
                  ("before the grading session", "grading session")]
DEADLINE_FORMS72 = ["{t}要给到客户", "拜托{t}发过来", "{t}需要看初稿", "不晚于{t}"]
EN_DEADLINE_FORMS72 = ["we'd need it {t}", "proofs {t} if you can", "could it be ready {t}?"]
CHATTER72 = ["二号机的存储卡格式化了吗", "柔光箱借给楼下了", "明早外景要带反光板", "调色师今天请假", "电池全充上了"]
EN_CHATTER72 = ["Who has the spare V-mount batteries?", "Softbox is back from repair", "Grading suite booked till six",
                "Rain forecast for the exterior day"]
ACKS72 = ["好嘞，明天先给你看草图", "收到，素材发我网盘", "可以，我先出三个方向", "明白，我排进这周"]
EN_ACKS72 = ["On it, sketches tomorrow", "Got it, drop the stills in the shared folder", "Sure thing, three options first",
             "Can do, I'll slot it in this week"]


person72 = novel.person_of(EN_FIRST72, EN_LAST72, PINYIN72, ["Zhou", "Lin", "He", "Xu"], RARE72, COMMON72, GIVEN72)


WORDS72 = dict(person=person72, asks=(ASKS72, EN_ASKS72), deadlines=(DEADLINES72, EN_DEADLINES72),
               size_forms=(SIZE_FORMS72, EN_SIZE_FORMS72), deadline_forms=(DEADLINE_FORMS72, EN_DEADLINE_FORMS72), mend=novel.as_written)


content72 = novel.content_of(WORDS72, EN_FIRST72, EN_LAST72)


theme72 = novel.theme_of(((22, 22, 24), (36, 36, 40), (228, 228, 232), (146, 146, 154)),
                         ((243, 242, 240), (255, 255, 255), (30, 30, 34), (116, 116, 124)))


# ---------------------------------------------------------------- looks

def ct_wedding_inbox(rng, scale, fonts):
    """A wedding photographer's client inbox on the desktop: enquiries listed at the left with the couples' names and
    their dates, one open at the right with the couple's details as label and value rows (the partner who writes is
    the asker, the other a decoy), the message, the venue's coordinator quoted below."""
    k = content72(rng, WEDDING72, rng.choice([PRINT_SIZES72, CARD_SIZES72]))
    bg, panel, fg, grey = theme72(rng, 0.2)
    c = Canvas(1240, 800, scale, bg, fonts)
    d = k["decoys"]
    accent = rng.choice([(190, 120, 110), (120, 140, 110), (90, 110, 150)])
    c.rect(0, 0, c.w, 54, panel)
    c.text(22, 16, ui(rng, k, ["拾影婚纱摄影 · 客户收件箱"], ["Meadowlight Weddings · Client inbox"]), 16, fg, "chrome", bold=True)
    c.text_right(c.w - 22, 18, ui(rng, k, ["询单  客户  日程  画廊"], ["Enquiries  Clients  Calendar  Galleries"]), 13, grey, "chrome")
    c.rect(0, 54, 380, c.h - 54, mix(bg, panel, 0.5))
    couples = [(d[2] + " & " + d[3], "2027-05-%02d" % rng.randrange(1, 31)), (k["asker"] + " & " + d[0], "2027-04-%02d" % rng.randrange(1, 30)),
               (d[4], "2027-09-%02d" % rng.randrange(1, 30)), (d[5], "2027-06-%02d" % rng.randrange(1, 30))]
    for i, (who, date) in enumerate(couples):
        y = 70 + i * 84
        if i == 1:
            c.rect(0, y - 10, 380, 84, mix(panel, accent, 0.18))
        c.text(20, y, fit(c, who, 14, 250), 14, fg, "meta", bold=i == 1)
        c.text_right(364, y + 2, ui(rng, k, ["婚期 "], ["Wedding "]) + date, 11, grey, "time")
        c.text(20, y + 26, fit(c, pick(rng, k, ["想问下档期和套餐", "相册什么时候能出", "订金已付"],
                                       ["Checking your availability", "Album question", "Deposit sent"]), 12, 330), 12, grey, "meta")
    x, w = 410, c.w - 440
    c.text(x, 76, pick(rng, k, ["关于我们的婚礼物料", "婚礼还差一样东西"], ["A little extra for our wedding", "Re: our wedding prints"]), 19,
           fg, "meta", bold=True)
    rows = [(ui(rng, k, ["发件人"], ["From"]), k["asker"], "sender"), (ui(rng, k, ["新人"], ["Partner"]), d[0], "meta"),
            (ui(rng, k, ["婚期"], ["Wedding date"]), couples[1][1], "time"),
            (ui(rng, k, ["场地"], ["Venue"]), pick(rng, k, ["湖畔草坪酒店"], ["Hollins Barn, Dorset"]), "meta")]
    for i, (label, value, role) in enumerate(rows):
        field(c, x + (i % 2) * 390, 118 + (i // 2) * 28, label, value, 13, fg, grey, role, 100)
    c.rect(x, 182, w, 1, mix(panel, fg, 0.15))
    y = lines_at(c, x, 200, pick(rng, k, ["{a}你好，", "Hi {a}，"], ["Hi {a},", "Hello {a}!"]).format(a=d[1]), 14, fg, "meta", w)
    y = lines_at(c, x, y + 6, pick(rng, k, ["上次试拍的照片我们都很喜欢。"], ["We loved the engagement shoot, thank you!"]), 14, fg,
                 "meta", w, 1.6)
    y = lines_at(c, x, y + 6, request_text2(rng, k, joined=rng.random() < 0.6), 14, fg, "body", w, 1.6) + 12
    c.text(x, y, pick(rng, k, ["谢谢！", "期待你的回复"], ["Thanks so much,", "Warmly,"]), 13, fg, "meta")
    c.text(x, y + 22, k["asker"], 13, fg, "meta")
    y += 66
    c.rect(x, y, 3, 74, mix(panel, fg, 0.2))
    quoted = ui(rng, k, ["{a}（场地统筹）写道："], ["{a} (venue coordinator) wrote:"]).format(a=d[5])
    c.text(x + 14, y + 4, quoted, 12, grey, "meta")
    lines_at(c, x + 14, y + 28, pick(rng, k, ["仪式区下午两点后才能进场布置。"], ["The ceremony room is free to dress from 2 pm."]), 12,
             grey, "meta", w - 20)
    c.rect(x, c.h - 60, 130, 36, accent, radius=6)
    c.text(x + 22, c.h - 51, ui(rng, k, ["回复客户"], ["Reply"]), 14, (255, 255, 255), "chrome", bold=True)
    return c, k["truth"]


def ct_shot_list(rng, scale, fonts):
    """A video production house's shot list in a spreadsheet: the project's header rows (client, producer, director),
    the numbered shots with their lens and owner, and a notes cell at the foot where the asker, named in its own
    column, asks for the graphics; a comment box by a colleague hangs over the sheet."""
    k = content72(rng, SHOTS72, SCREEN_SIZES72)
    c = Canvas(1280, 780, scale, (255, 255, 255), fonts)
    fg, grey, rule = (32, 32, 36), (110, 110, 118), (218, 220, 224)
    d = k["decoys"]
    accent = rng.choice([(16, 124, 70), (30, 100, 200)])
    c.rect(0, 0, c.w, 40, accent)
    c.text(16, 10, pick(rng, k, ["分镜表_品牌片_v3", "拍摄清单-纪录短片"], ["Shot list - brand film v3", "SHOTLIST_doc_short_final"]), 15,
           (255, 255, 255), "chrome", bold=True)
    c.rect(0, 40, c.w, 30, (244, 245, 247))
    c.text(16, 47, ui(rng, k, ["文件  编辑  视图  插入  格式  数据"], ["File  Edit  View  Insert  Format  Data"]), 12, grey, "chrome")
    head = [(ui(rng, k, ["客户"], ["Client"]), pick(rng, k, ["青岚户外"], ["Northwind Outdoor"])),
            (ui(rng, k, ["制片"], ["Producer"]), d[0]), (ui(rng, k, ["导演"], ["Director"]), d[1]),
            (ui(rng, k, ["拍摄日"], ["Shoot day"]), ui(rng, k, ["12月28日"], ["28 Dec"]))]
    for i, (label, value) in enumerate(head):
        field(c, 24 + (i % 2) * 400, 86 + (i // 2) * 26, label, value, 13, fg, grey, "meta", 90)
    cols = ui(rng, k, [["镜号", "画面内容", "景别", "镜头", "负责"]], [["Shot", "Description", "Size", "Lens", "Owner"]])
    xs, y = [24, 100, 560, 680, 800], 150
    c.rect(24, y, 1000, 30, (236, 238, 241))
    for x, h in zip(xs, cols):
        c.text(x + 8, y + 7, h, 13, fg, "chrome", bold=True)
    shots = pick(rng, k, [["清晨山脊远景", "主角系鞋带特写", "帐篷内对话", "溪边慢动作", "篝火空镜"]],
                 [["Ridge at dawn, wide", "Laces being tied, close", "Talk inside the tent", "Slow-mo at the stream",
                   "Campfire, no cast"]])
    for i, s in enumerate(shots):
        y += 30
        row = ["%d%s" % (i // 2 + 1, "AB"[i % 2]), s, rng.choice(["WS", "CU", "MS", "ECU"]), rng.choice(["24mm", "50mm", "85mm"]),
               (d[2], d[3])[i % 2]]
        for x, v in zip(xs, row):
            c.text(x + 8, y + 7, v, 13, fg, "meta")
        c.rect(24, y + 29, 1000, 1, rule)
    y += 56
    c.text(32, y, ui(rng, k, ["备注"], ["Notes"]), 13, grey, "chrome", bold=True)
    c.text(32, y + 30, k["asker"], 13, fg, "sender")
    end = lines_at(c, 200, y + 30, request_text2(rng, k, joined=True), 13, fg, "body", 620, 1.6)
    c.text(32, end + 10, d[4], 13, fg, "meta")
    lines_at(c, 200, end + 10, pick(rng, k, CHATTER72, EN_CHATTER72), 13, fg, "meta", 620)
    bx = rng.choice([880, 1040])
    c.rect(bx, 190, 220, 120, (255, 250, 214), outline=(226, 210, 120))
    c.text(bx + 12, 200, d[5], 12, fg, "meta", bold=True)
    lines_at(c, bx + 12, 224, pick(rng, k, ["3B 换成无人机机位？", "溪边那条要多拍一遍"], ["Can 3B be a drone shot?", "Get a safety take on the stream"]),
             12, fg, "meta", 196)
    c.rect(0, c.h - 30, c.w, 30, (244, 245, 247))
    c.text(16, c.h - 24, ui(rng, k, ["镜头表   道具   演员   场地"], ["Shots   Props   Cast   Locations"]), 12, grey, "chrome")
    return c, k["truth"]


def ct_studio_calendar(rng, scale, fonts):
    """A photo studio's booking calendar for the week: sessions in the days' columns under the clients' names, one
    booking opened in a popover with who booked it, the photographer and the room as rows, and the booking's note
    holding the request; the receptionist signed in at the top."""
    k = content72(rng, STUDIO72, rng.choice([SIGN_SIZES72, CARD_SIZES72]))
    bg, panel, fg, grey = theme72(rng, 0.35)
    c = Canvas(1280, 800, scale, bg, fonts)
    d = k["decoys"]
    accent = rng.choice([(230, 140, 60), (80, 150, 200), (150, 110, 200)])
    c.rect(0, 0, c.w, 52, panel)
    c.text(22, 15, ui(rng, k, ["光圈影棚 · 预约日历"], ["Aperture Room · Bookings"]), 16, fg, "chrome", bold=True)
    c.text_right(c.w - 22, 17, ui(rng, k, ["前台：{a}"], ["Front desk: {a}"]).format(a=d[0]), 13, grey, "meta")
    days = ui(rng, k, [["周一 14", "周二 15", "周三 16", "周四 17", "周五 18"]], [["Mon 14", "Tue 15", "Wed 16", "Thu 17", "Fri 18"]])
    for j, day in enumerate(days):
        x = 80 + j * 238
        c.text(x + 8, 66, day, 13, fg if j != 2 else accent, "chrome", bold=True)
        c.rect(x, 92, 1, c.h - 92, mix(bg, fg, 0.12))
    for h in range(9, 19):
        c.text(20, 100 + (h - 9) * 68, "%d:00" % h, 11, grey, "time")
    sessions = [d[1], d[2], d[3], d[4], d[5], d[1]]
    kinds = ui(rng, k, [["证件照", "亲子照", "产品拍摄", "商务形象照"]], [["Headshots", "Family", "Product", "Portrait"]])
    for i, who in enumerate(sessions):
        x, y = 84 + (i * 3 % 5) * 238, 100 + (i * 2 % 9) * 68
        c.rect(x, y, 228, 58, mix(panel, accent, 0.25), radius=4)
        c.text(x + 8, y + 8, fit(c, who, 12, 210), 12, fg, "meta", bold=True)
        c.text(x + 8, y + 30, rng.choice(kinds), 11, grey, "meta")
    px, py, pw = rng.choice([360, 600]), 170, 440
    rows = [(ui(rng, k, ["预约人"], ["Booked by"]), k["asker"], "sender"), (ui(rng, k, ["摄影师"], ["Photographer"]), d[3], "meta"),
            (ui(rng, k, ["影棚"], ["Room"]), ui(rng, k, ["B棚 · 白墙"], ["Studio B · white cyc"]), "meta"),
            (ui(rng, k, ["时间"], ["Time"]), ui(rng, k, ["12月16日 14:00–16:00"], ["16 Dec, 2–4 PM"]), "time")]
    if rng.random() < 0.35:
        rows[0], rows[1] = rows[1], rows[0]
    note = request_text2(rng, k, joined=rng.random() < 0.5)
    ph = 230 + len(wrap(c, note, 14, pw - 48)) * 22
    c.rect(px + 5, py + 5, pw, ph, mix(bg, (0, 0, 0), 0.35), radius=8)
    c.rect(px, py, pw, ph, panel, radius=8, outline=mix(panel, fg, 0.25))
    c.text(px + 24, py + 20, rng.choice(kinds), 17, fg, "chrome", bold=True)
    c.text_right(px + pw - 20, py + 20, "×", 17, grey, "chrome")
    for i, (label, value, role) in enumerate(rows):
        field(c, px + 24, py + 60 + i * 28, label, fit(c, value, 13, pw - 150), 13, fg, grey, role, 96)
    c.text(px + 24, py + 182, ui(rng, k, ["备注"], ["Note"]), 13, grey, "chrome", bold=True)
    lines_at(c, px + 24, py + 206, note, 14, fg, "body", pw - 48, 1.57)
    return c, k["truth"]


def ct_drone_quote(rng, scale, fonts):
    """A drone filming company's quote chat on a phone: the sales rep's price card with the package and the pilot
    named, the client's request in one bubble or a few under her name, the rep's reply, and a forwarded contact of
    another pilot."""
    k = content72(rng, DRONE72, rng.choice([SCREEN_SIZES72, SIGN_SIZES72]))
    _, th = gen.theme(rng)
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey = th["text"], th["grey"]
    other, own = (mix(th["bg"], fg, 0.07) if th["bg"] == th[key] else th[key] for key in ("other", "own"))
    d = k["decoys"]
    gen.status_bar(c, th, rng)
    gen.title_bar(c, th, rng, 28, fit(c, k["asker"], 17, 240), "sender")
    y = 90
    card = [ui(rng, k, ["报价 · 航拍套餐B"], ["Quote · Aerial package B"]), ui(rng, k, ["飞手：{a}"], ["Pilot: {a}"]).format(a=d[0]),
            ui(rng, k, ["半天 ¥3,800 含剪辑"], ["Half day £650 incl. edit"])]
    c.rect(c.w - 262, y, 250, 100, own, radius=10)
    for i, line in enumerate(card):
        c.text(c.w - 248, y + 12 + i * 26, fit(c, line, 13, 222), 13, fg, "meta", bold=i == 0)
    y += 114
    c.text((c.w - c.width("10:24", 11)) / 2, y, ui(rng, k, ["10:24"], ["10:24 AM"]), 11, grey, "time")
    y += 24
    parts = [request_text2(rng, k, joined=True)] if rng.random() < 0.5 else [k["ask"]] + [p for p in (k["size"], k["deadline"]) if p]
    if rng.random() < 0.5:
        parts.insert(0, pick(rng, k, ["报价收到了，没问题", "价格可以"], ["Quote looks fine", "Thanks, that works for us"]))
    gen.avatar(c, 12, y, 36, rng, k["asker"])
    for part in parts:
        y = bubble(c, 56, y, part, 14, 262, fg, other, "body") + 10
    y = bubble(c, 0, y + 4, pick(rng, k, ACKS72, EN_ACKS72), 14, 240, fg, own, "meta", right=c.w - 12) + 14
    if y < c.h - 190:
        c.rect(c.w - 262, y, 250, 84, own, radius=10)
        c.text(c.w - 248, y + 10, ui(rng, k, ["名片"], ["Contact"]), 11, grey, "chrome")
        dot(c, c.w - 248, y + 34, 34, rng, d[1])
        c.text(c.w - 204, y + 36, fit(c, d[1], 14, 180), 14, fg, "meta", bold=True)
        c.text(c.w - 204, y + 58, ui(rng, k, ["备用飞手"], ["Backup pilot"]), 11, grey, "meta")
    c.rect(0, c.h - 52, c.w, 52, th["bar"])
    c.rect(14, c.h - 44, c.w - 90, 36, th["panel"], radius=6)
    c.text_right(c.w - 16, c.h - 36, ui(rng, k, ["发送"], ["Send"]), 14, grey, "chrome")
    return c, k["truth"]


def ct_timecode_notes(rng, scale, fonts):
    """An editing suite's review of a cut: the player with its timecode, the timeline below, and the notes column at
    the right, each note a reviewer's name, the timecode and the text; the request sits among notes about the cut,
    and the editor's replies are indented."""
    k = content72(rng, EDIT72, SCREEN_SIZES72, no_size=0.2)
    bg, panel, fg, grey = theme72(rng, 0.75)
    c = Canvas(1280, 760, scale, bg, fonts)
    d = k["decoys"]
    accent = rng.choice([(90, 140, 250), (240, 120, 60), (80, 200, 150)])
    c.text(20, 16, pick(rng, k, ["宣传片_粗剪_v4.mov", "纪录片第二集_精剪"], ["promo_roughcut_v4.mov", "Ep2_finecut_v2"]), 15, fg, "chrome",
           bold=True)
    c.text_right(850, 18, ui(rng, k, ["剪辑：{a}"], ["Editor: {a}"]).format(a=d[0]), 12, grey, "meta")
    c.rect(20, 50, 830, 467, (0, 0, 0))
    c.rect(60, 90, 750, 387, mix(rng.choice(gen.AVATARS), (0, 0, 0), 0.5))
    c.text(30, 530, "00:%02d:%02d:%02d" % (rng.randrange(10), rng.randrange(60), rng.randrange(25)), 14, fg, "time")
    for i in range(3):
        c.rect(20, 570 + i * 40, 830, 32, mix(bg, fg, 0.06))
        for j in range(rng.randrange(3, 7)):
            c.rect(24 + j * 135, 574 + i * 40, 120, 24, mix(bg, accent, 0.3 + 0.2 * i), radius=3)
    nx = 880
    c.rect(nx, 0, c.w - nx, c.h, panel)
    notes = [(d[1], pick(rng, k, ["开头两秒黑场可以去掉", "这里音乐进得太早"], ["Trim the black at the top", "Music comes in too early here"]), "meta"),
             (k["asker"], request_text2(rng, k, joined=rng.random() < 0.6), "body"),
             (d[2], pick(rng, k, ["肤色偏黄，调色时注意", "字幕有错别字"], ["Skin tones look warm here", "Typo in the subtitles"]), "meta")]
    rng.shuffle(notes)
    c.text(nx + 20, 18, ui(rng, k, ["审片意见 (%d)"], ["Comments (%d)"]) % len(notes), 14, fg, "chrome", bold=True)
    y, w = 56, c.w - nx - 40
    for who, text, role in notes:
        c.text(nx + 20, y, who, 13, fg, "sender" if role == "body" else "meta", bold=True)
        chip(c, nx + w - 70, y - 2, "%02d:%02d:%02d" % (rng.randrange(3), rng.randrange(60), rng.randrange(25)), 11, (255, 255, 255),
             accent, "time")
        y = lines_at(c, nx + 20, y + 24, text, 13, fg, role, w, 1.55) + 8
        if role == "body" and rng.random() < 0.6:
            c.text(nx + 40, y, d[0], 12, grey, "meta", bold=True)
            y = lines_at(c, nx + 40, y + 20, pick(rng, k, ACKS72, EN_ACKS72), 12, grey, "meta", w - 20) + 6
        c.rect(nx + 20, y + 4, w, 1, mix(panel, fg, 0.12))
        y += 18
    c.rect(nx + 20, c.h - 60, w, 40, mix(panel, fg, 0.08), radius=6)
    c.text(nx + 32, c.h - 50, ui(rng, k, ["在 00:00:00 添加意见…"], ["Leave a note at 00:00:00…"]), 12, grey, "chrome")
    return c, k["truth"]


def ct_stock_portal(rng, scale, fonts):
    """A stock photo agency's contributor portal: the contributor's uploads in a grid with their status, earnings in
    a side box, and the support messages open at the right, where the agency's content manager asks the
    contributor's design side for the graphic; the reviewer who rejected a picture is named under it."""
    k = content72(rng, STOCK72, rng.choice([SCREEN_SIZES72, SCREEN_SIZES72, CARD_SIZES72]))
    c = Canvas(1280, 800, scale, (248, 248, 250), fonts)
    fg, grey = (26, 28, 34), (112, 116, 126)
    d = k["decoys"]
    accent = rng.choice([(230, 70, 60), (20, 150, 130), (60, 80, 200)])
    c.rect(0, 0, c.w, 56, (255, 255, 255))
    c.text(24, 17, ui(rng, k, ["图蜂 · 投稿者中心"], ["Pixelgrove · Contributor"]), 17, accent, "chrome", bold=True)
    c.text_right(c.w - 24, 19, d[0], 13, grey, "meta")
    c.text(24, 76, ui(rng, k, ["我的作品  已通过 %d · 审核中 %d"], ["My uploads  approved %d · in review %d"]) % (rng.randrange(80, 900),
                                                                                               rng.randrange(2, 20)), 14, fg, "chrome", bold=True)
    states = ui(rng, k, [["已通过", "审核中", "已拒绝"]], [["Approved", "In review", "Rejected"]])
    for i in range(8):
        x, y = 24 + (i % 4) * 182, 110 + (i // 4) * 220
        c.rect(x, y, 170, 130, mix(rng.choice(gen.AVATARS), (255, 255, 255), 0.5), radius=4)
        chip(c, x, y + 140, states[i % 3], 11, (255, 255, 255), (accent if i % 3 == 2 else (120, 130, 140)), "chrome")
        if i % 3 == 2:
            c.text(x, y + 170, fit(c, ui(rng, k, ["审核员 {a}"], ["Reviewer {a}"]).format(a=d[1]), 11, 170), 11, grey, "meta")
    c.rect(24, 560, 714, 90, (255, 255, 255), radius=6)
    c.text(40, 576, ui(rng, k, ["本月收益"], ["Earnings this month"]), 13, grey, "chrome")
    c.text(40, 602, ui(rng, k, ["¥1,284.50"], ["$312.40"]), 22, fg, "meta", bold=True)
    mx, mw = 770, c.w - 794
    c.rect(mx, 76, mw, 700, (255, 255, 255), radius=6)
    c.text(mx + 20, 94, ui(rng, k, ["站内信"], ["Messages"]), 15, fg, "chrome", bold=True)
    y = 134
    first = (d[2], ui(rng, k, ["平台运营"], ["Support"]), pick(rng, k, ["你的账号已通过认证。"], ["Your tax form has been accepted."]))
    second = (k["asker"], ui(rng, k, ["内容经理"], ["Content manager"]), request_text2(rng, k, joined=rng.random() < 0.6))
    for i, (who, role_name, text) in enumerate((first, second)):
        dot(c, mx + 20, y, 32, rng, who)
        c.text(mx + 62, y, who, 13, fg, "sender" if i else "meta", bold=True)
        c.text(mx + 62, y + 18, role_name, 11, grey, "meta")
        y = lines_at(c, mx + 62, y + 44, text, 13, fg, "body" if i else "meta", mw - 90, 1.55) + 20
    if rng.random() < 0.7:
        c.text(mx + 62, y, d[0], 13, fg, "meta", bold=True)
        lines_at(c, mx + 62, y + 22, pick(rng, k, ACKS72, EN_ACKS72), 13, fg, "meta", mw - 90)
    c.rect(mx + 20, 716, mw - 40, 40, (240, 240, 244), radius=6)
    c.text(mx + 32, 727, ui(rng, k, ["回复…"], ["Reply…"]), 13, grey, "chrome")
    return c, k["truth"]


def ct_photo_day(rng, scale, fonts):
    """A school photo day's paper order form, filled in by hand lines and sometimes photographed: the school and the
    class, the pupil and the parent, the class teacher, package boxes, and a free text box where the PTA's organiser,
    signing it, asks for the flyer."""
    k = content72(rng, PHOTODAY72, rng.choice([CARD_SIZES72, PRINT_SIZES72]), no_size=0.15)
    paper = (252, 251, 246)
    c = Canvas(880, 1000, scale, paper, fonts)
    ink, grey = (24, 26, 32), (96, 98, 108)
    d = k["decoys"]
    c.text(60, 50, pick(rng, k, ["实验小学 2027 春季拍照日"], ["Brookfield Primary · Picture Day 2027"]), 20, ink, "meta", bold=True)
    c.text(60, 84, ui(rng, k, ["订购单 / 家委会联络"], ["ORDER FORM & PTA NOTES"]), 13, grey, "chrome", bold=True)
    c.rect(60, 112, c.w - 120, 2, ink)
    rows = [(ui(rng, k, ["学生姓名"], ["Pupil"]), d[0]), (ui(rng, k, ["班级"], ["Class"]), ui(rng, k, ["三年级(2)班"], ["Year 3, Oak"])),
            (ui(rng, k, ["家长"], ["Parent"]), d[1]), (ui(rng, k, ["班主任"], ["Class teacher"]), d[2])]
    for i, (label, value) in enumerate(rows):
        field(c, 60 + (i % 2) * 390, 130 + (i // 2) * 34, label, value, 14, ink, grey, "meta", 110)
        c.rect(170 + (i % 2) * 390, 150 + (i // 2) * 34, 220, 1, grey)
    packs = ui(rng, k, [["A 套餐 单人照 ×2", "B 套餐 单人+班级合影", "C 套餐 全部电子版", "加洗 5寸"]],
               [["Pack A: two portraits", "Pack B: portrait + class photo", "Pack C: all digital", "Extra prints"]])
    y = 220
    for i, p in enumerate(packs):
        c.rect(60, y + 4, 16, 16, None, outline=ink)
        if i == 1:
            c.text(62, y, "✓", 16, ink, "chrome")
        c.text(88, y + 2, p, 14, ink, "meta")
        c.text_right(c.w - 60, y + 2, ui(rng, k, ["¥%d"], ["£%d"]) % (40 + i * 25), 14, ink, "meta")
        y += 32
    y += 30
    c.text(60, y, ui(rng, k, ["家委会致摄影方"], ["From the PTA to the photographer"]), 15, ink, "chrome", bold=True)
    c.rect(60, y + 28, c.w - 120, 230, None, outline=grey)
    end = lines_at(c, 76, y + 44, request_text2(rng, k, joined=rng.random() < 0.5), 15, ink, "body", c.w - 152, 1.7)
    lines_at(c, 76, end + 8, pick(rng, k, ["校徽文件我让{a}发你。"], ["{a} in the office has the school crest."]).format(a=d[3]), 14, grey,
             "meta", c.w - 152)
    y += 276
    c.text(60, y, ui(rng, k, ["联系人："], ["Organiser:"]), 14, grey, "chrome")
    c.text(170, y, k["asker"], 14, ink, "sender")
    c.text(480, y, ui(rng, k, ["日期：12月15日"], ["Date: 15/12"]), 14, grey, "time")
    c.rect(60, c.h - 110, c.w - 120, 1, ink)
    c.text(60, c.h - 92, ui(rng, k, ["摄影：{a} · 晨光校园摄影"], ["Photographer: {a} · Lantern School Photos"]).format(a=d[4]), 12, grey, "meta")
    if rng.random() < 0.45:
        photographed(c, rng)
    return c, k["truth"]


def ct_call_sheet(rng, scale, fonts):
    """A film crew's call sheet as a document: the production and the day, the heads of department with their call
    times in a table, the schedule, and the notes at the foot, each "name: note", the asker's among them; the
    production coordinator who issued the sheet is named in its header."""
    k = content72(rng, CALLSHEET72, rng.choice([SIGN_SIZES72, CARD_SIZES72]))
    bg, panel, fg, grey = theme72(rng, 0.15)
    c = Canvas(1000, 1000, scale, bg, fonts)
    d = k["decoys"]
    accent = rng.choice([(200, 50, 50), (40, 40, 40), (30, 90, 160)])
    c.rect(40, 30, c.w - 80, c.h - 60, panel)
    c.text(70, 56, ui(rng, k, ["通告单 · 第 %d 天"], ["CALL SHEET · DAY %d"]) % rng.randrange(3, 24), 20, accent, "chrome", bold=True)
    c.text(70, 90, pick(rng, k, ["网剧《午夜便利店》"], ["\"Low Tide\" - feature"]), 16, fg, "meta", bold=True)
    c.text_right(c.w - 70, 60, ui(rng, k, ["12月17日 周四"], ["Thu 17 Dec"]), 14, fg, "time")
    c.text_right(c.w - 70, 86, ui(rng, k, ["统筹：{a}"], ["Issued by {a}"]).format(a=d[0]), 12, grey, "meta")
    c.rect(70, 120, c.w - 140, 2, fg)
    heads = ui(rng, k, [["部门", "负责人", "到场"]], [["Department", "Head", "Call"]])
    xs, y = [70, 330, 640], 136
    for x, h in zip(xs, heads):
        c.text(x + 6, y, h, 13, grey, "chrome", bold=True)
    depts = ui(rng, k, [["导演组", "摄影组", "灯光组", "美术组"]], [["Director", "Camera", "Lighting", "Art dept"]])
    for i, dept in enumerate(depts):
        y += 30
        for x, v in zip(xs, [dept, d[1 + i % 4], "0%d:%s0" % (6 + i % 3, rng.choice("03"))]):
            c.text(x + 6, y, v, 13, fg, "time" if x == 640 else "meta")
        c.rect(70, y + 24, c.w - 140, 1, mix(panel, fg, 0.15))
    y += 54
    c.text(70, y, ui(rng, k, ["场次安排"], ["Schedule"]), 14, fg, "chrome", bold=True)
    for i, s in enumerate(pick(rng, k, [["第12场 内景 便利店 夜", "第14场 外景 停车场 夜"]], [["Sc 12 INT. CAFE - NIGHT", "Sc 14 EXT. CAR PARK - NIGHT"]])):
        c.text(84, y + 30 + i * 26, s, 13, fg, "meta")
    y += 110
    c.text(70, y, ui(rng, k, ["备注"], ["Notes"]), 14, fg, "chrome", bold=True)
    notes = [(d[4], pick(rng, k, ["午饭十二点半，盒饭送到二号车", "停车场拍摄需要降噪"], ["Lunch at 12:30 at unit base", "Quiet on set near the houses"]), "meta"),
             (k["asker"], request_text2(rng, k, joined=True), "body"),
             (d[5], pick(rng, k, CHATTER72, EN_CHATTER72), "meta")]
    if rng.random() < 0.5:
        notes[0], notes[1] = notes[1], notes[0]
    y += 32
    for who, text, role in notes:
        y = said(c, 84, y, who + ": ", text, 14, fg, fg, role, c.w - 180, 1.6) + 8
    c.text(70, c.h - 80, ui(rng, k, ["最近医院：市第一人民医院 · 紧急联系 {a}"], ["Nearest A&E: St Mary's · Emergency contact {a}"]).format(a=d[3]),
           12, grey, "meta")
    return c, k["truth"]


LOOKS72 = {name[3:]: f for name, f in globals().items() if name.startswith("ct_")}


if __name__ == "__main__":
    novel.main_of(LOOKS72, "novel72.")
