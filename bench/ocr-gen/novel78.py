#!/usr/bin/python3 -B
"""A seventy-eighth group of screens, all from libraries, bookshops and
archives (a public library's programme request record on its staff platform,
a bookshop's shared display and events sheet, a record office's mail about
its open day, a special collections team's label copy with comments beside
it, a university library's cloud drive with a folder just shared, a bookshop
staff rota photographed on the noticeboard with a sticky note on it, an
independent booksellers' community forum, a branch librarian's phone lock
screen full of notifications), with names, deliverables, asks, sizes,
deadlines, labels and chatter of their own.

These looks and this vocabulary train no model but the requester's and the
size and deadline one, and those only up to its last trained group
(gen.novel_trainable); a later group's score is a check of how far the engine
reads screens it was not fitted to.

  /usr/bin/python3 -B novel78.py --out DIR [--seed novel78] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel78.<look>", held out), so score.py reads the set
unchanged.
"""

import gen
import novel
from draw import Canvas
from novel import chip, dot, due, lines_at, mix, pick, request_text2, wrap
from novel5 import fit, ui
from novel16 import field, pen_text, photographed

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

COMMON78 = "王李张刘陈杨赵黄周吴徐孙胡朱高林何郭马罗梁宋郑谢"
RARE78 = "漆冀"
GIVEN78 = ["简之", "墨卿", "洛书", "竹筠", "芸香", "守敬", "玄度", "卷舒", "汲古", "书琴", "永年", "桂馥", "耀宗"]
EN_FIRST78 = ["Eustacia", "Hepzibah", "Ruperta", "Augustina", "Wenceslas", "Benedicta", "Domitilla", "Fulke", "Melvil"]
EN_LAST78 = ["Culpepper", "Hatherley", "Oakeshott", "Rendell", "Ashburnham", "Entwhistle", "Ingoldsby", "Pennywhistle",
             "Treadgold", "Tallboys", "Upcott", "Bodkin", "Dagworthy", "Frobisher", "Gurney", "Kingdon", "Quelch",
             "Rattenbury", "Spurway", "Tregunna"]
PINYIN78 = ["Zhou Shoujing", "Lin Moqing", "Gao Juanshu", "Song Jigu", "Xie Yongnian", "Liang Guifu"]

# what each look's asker is most likely to want, the i-th of each language alike in kind (sized78 gives it its sizes)
EVENT78 = ([("少儿绘本周导览海报", "少儿绘本周"), ("读者证换新提示卡", "读者证换新"), ("借阅须知展架", "借阅须知")],
           [("book amnesty week poster", "book amnesty"), ("library card renewal flyer", "card renewal"),
            ("rhyme time schedule board", "rhyme time")])
SHOP78 = ([("新书上架荐书卡", "荐书卡"), ("作家对谈会背景板", "对谈会背景"), ("店庆布包图案", "店庆布包")],
          [("new arrivals table card", "arrivals table"), ("author reading backdrop", "reading backdrop"),
           ("anniversary book bag print", "book bag print")])
RECORD78 = ([("地方志展览说明展板", "地方志"), ("档案开放日引导牌", "开放日引导"), ("族谱查阅指南折页", "族谱查阅")],
            [("parish register display panel", "parish register"), ("search room rules sign", "search room rules"),
             ("family history starter leaflet", "starter leaflet")])
LABEL78 = ([("古籍修复展展签", "古籍修复"), ("老地图展序言墙", "序言墙"), ("善本展导览手册", "善本展")],
           [("set of map room exhibition labels", "map room"), ("conservation studio open-day banner", "conservation studio"),
            ("rare books trail booklet", "rare books trail")])
GUIDE78 = ([("新生入馆培训课件封面", "入馆培训"), ("研讨间预约指引海报", "研讨间预约"), ("数据库使用手册封面", "数据库使用")],
           [("freshers' library tour slides", "library tour"), ("study pod booking poster", "study pod"),
            ("citation guide cover", "citation guide")])
ROTA78 = ([("打烊提示牌", "打烊提示"), ("二手书回收告示", "二手书回收"), ("咖啡角价目牌", "咖啡角价目")],
          [("closing-time notice", "closing-time"), ("secondhand buy-back sign", "buy-back"), ("café corner cake and coffee card",
                                                                                                 "cake and coffee")])
TRADE78 = ([("旧书店店招灯箱", "店招灯箱"), ("书市摊位横幅", "摊位横幅"), ("小店书签", "小店书签")],
           [("shopfront signboard", "shopfront signboard"), ("book fair table runner", "table runner"), ("set of shop bookmarks",
                                                                                              "shop bookmark")])
BRANCH78 = ([("流动图书车车身贴", "图书车"), ("分馆周年展板", "周年展板"), ("朗读会邀请函", "朗读会")],
            [("mobile library van wrap", "van wrap"), ("branch anniversary display", "anniversary display"),
             ("poetry reading invitation", "poetry reading")])

ASKS78 = ["这边想请你们做一份{d}", "{d}得重新设计一下", "能帮忙出一版{d}吗", "麻烦美编这边做个{d}"]
EN_ASKS78 = ["Could you pull together a {d} for us?", "We're hoping for a new {d}", "Would the design desk have room for a {d}?",
             "Hoping you can make us a {d}"]
# panels and banners are measured large, cards and slips small, booklets in pages, slides and screens in pixels
LARGE78 = ([("B1 竖放", "B1"), ("85×175厘米", "85cm×175cm"), ("宽0.9米 高1.8米", "0.9m×1.8m"), ("620×1550mm", "620mm×1550mm")],
           [("B1, portrait", "B1"), ("85 x 175 cm", "85cm×175cm"), ("620 by 1550 mm", "620mm×1550mm")])
SMALL78 = ([("70×200毫米", "70mm×200mm"), ("A7 竖卡", "A7"), ("10×14cm", "10cm×14cm"), ("65×95mm", "65mm×95mm")],
           [("70 x 200 mm", "70mm×200mm"), ("A7, printed both sides", "A7"), ("100 by 140mm", "100mm×140mm")])
PAGE78 = ([("B5 竖版 16页", "B5"), ("145×205毫米", "145mm×205mm"), ("A5 锁线装", "A5")],
          [("B5, 16 pages", "B5"), ("145 x 205 mm", "145mm×205mm"), ("A5, sewn binding", "A5")])
SCREEN78 = ([("1280×1600", "1280×1600"), ("1060*480", "1060×480"), ("1440×560", "1440×560")],
            [("1280 x 1600 px", "1280×1600"), ("1060x480", "1060×480"), ("1440 by 560", "1440×560")])
SIZE_FORMS78 = ["印成{s}", "照{s}出稿", "版面定{s}"]
EN_SIZE_FORMS78 = ["it prints at {s}", "we've settled on {s}", "{s} after trimming"]
DEADLINES78 = [("周四闭馆前", "周四闭馆"), ("12月29日上午十点前", "12月29日上午十点"), ("读书节开幕前", "读书节开幕"),
               ("下周一开馆前", "下周一开馆"), ("寒假开始前", "寒假开始"), ("这周五下午四点", "这周五下午四点")]
EN_DEADLINES78 = [("by Thursday's closing time", "Thursday's closing time"), ("before the book fair on the 14th",
                                                                              "book fair on the 14th"),
                  ("by Jan 6th", "Jan 6th"), ("before the annual stocktake", "annual stocktake"), ("by stocktake weekend", "stocktake weekend")]
DEADLINE_FORMS78 = ["{t}发我就好", "{t}得贴出去", "麻烦{t}出个初稿"]
EN_DEADLINE_FORMS78 = ["we'd be glad of it {t}", "{t}, if the printers allow", "a draft {t} please"]
CHATTER78 = ["还书箱满了谁去清一下", "期刊架今天要倒架", "下午有学校来参观", "扫码机又连不上网", "闭架书库空调坏了"]
EN_CHATTER78 = ["Returns trolley needs shelving", "The microfiche reader is jammed again", "School visit at two today",
                "Stocktake sheets are on the counter"]
ACKS78 = ["收到，书影和文案发我", "行，先做两个版式", "好的，我周三前给你看", "可以，把馆标源文件也给我"]
EN_ACKS78 = ["Happy to - send the blurb over", "Will do, layouts by Wednesday", "Two versions coming your way",
             "Sure, can you send the logo files?"]


person78 = novel.person_of(EN_FIRST78, EN_LAST78, PINYIN78, ["Zhou", "Lin", "Gao", "Song"], RARE78, COMMON78, GIVEN78,
                           rare_share=0.02)


WORDS78 = dict(person=person78, asks=(ASKS78, EN_ASKS78), deadlines=(DEADLINES78, EN_DEADLINES78),
               size_forms=(SIZE_FORMS78, EN_SIZE_FORMS78), deadline_forms=(DEADLINE_FORMS78, EN_DEADLINE_FORMS78), mend=novel.as_written)


content78 = novel.content_of(WORDS78, EN_FIRST78, EN_LAST78)


def sized78(rng, deliverables, sizes):
    """One of a look's deliverables (the i-th in each language) with the sizes it is measured in, sizes[i]: a banner
    in metres, a bookmark in millimetres, a booklet in pages."""
    i = rng.randrange(len(sizes))
    return tuple([words[i]] for words in deliverables), sizes[i]


def when78(rng, k):
    return ui(rng, k, ["刚刚", "7分钟前", "16:42", "昨天 10:15"], ["just now", "7 min ago", "4:42 PM", "Yesterday 10:15 AM"])


# ---------------------------------------------------------------- looks

def cx_programme_request(rng, scale, fonts):
    """A public library's staff platform open on a programme publicity request: label-value rows with the requester,
    the librarian it is assigned to and the event's speaker, the needed-by date and size in fields, the brief in a
    box, and an activity log; the signed-in user named in the top bar."""
    k = content78(rng, *sized78(rng, EVENT78, [LARGE78, SMALL78, LARGE78]))
    c = Canvas(1240, 820, scale, (243, 244, 246), fonts)
    fg, grey, accent = (30, 34, 40), (110, 116, 126), rng.choice([(20, 96, 140), (120, 50, 90), (40, 110, 70)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 52, accent)
    c.text(22, 15, ui(rng, k, ["书海云 · 馆务平台"], ["Ledgerwell Library Services"]), 17, (255, 255, 255), "chrome", bold=True)
    signed = ui(rng, k, ["当前用户：{n}  |  退出"], ["Signed in as {n}  |  Sign out"]).format(n=d[0])
    c.text_right(c.w - 22, 18, signed, 13, (255, 255, 255), "meta")
    c.rect(0, 52, 200, c.h - 52, (255, 255, 255))
    nav = ui(rng, k, [["工作台", "读者服务", "活动管理", "宣传需求", "馆藏统计", "系统设置"]],
             [["Dashboard", "Patrons", "Events", "Publicity requests", "Collection stats", "Settings"]])
    for i, item in enumerate(nav):
        if i == 3:
            c.rect(0, 74 + i * 40, 200, 36, mix((255, 255, 255), accent, 0.12))
            c.rect(0, 74 + i * 40, 4, 36, accent)
        c.text(24, 82 + i * 40, item, 13, fg, "chrome", bold=i == 3)
    x = 224
    c.rect(x, 70, c.w - x - 20, 730, (255, 255, 255), radius=6)
    c.text(x + 20, 86, ui(rng, k, ["宣传需求 PR-%04d"], ["Publicity request PR-%04d"]) % rng.randrange(1000, 9999), 20, fg,
           "meta", bold=True)
    chip(c, x + 300, 90, ui(rng, k, ["已分配", "处理中"], ["Assigned", "In progress"]), 12, (255, 255, 255), accent, "chrome")
    c.rect(x + 20, 126, c.w - x - 60, 1, (226, 228, 232))
    phone = "0%d-%d" % (rng.randrange(20, 99), rng.randrange(6000000, 8999999))
    times = ui(rng, k, [["昨天 10:15", "昨天 11:40", "16:42"], ["12月14日 09:30", "12月15日 14:02", "刚刚"]],
               [["Yesterday 10:15 AM", "Yesterday 11:40 AM", "4:42 PM"], ["Dec 14, 9:30 AM", "Dec 15, 2:02 PM", "just now"]])
    left = [(ui(rng, k, ["申请人"], ["Requested by"]), k["asker"], "sender"),
            (ui(rng, k, ["所属部门"], ["Department"]), ui(rng, k, ["少儿部", "读者活动部", "东湖分馆"],
                                                               ["Children's services", "Outreach", "Eastfield branch"]), "meta"),
            (ui(rng, k, ["联系电话"], ["Phone"]), phone, "meta"),
            (ui(rng, k, ["提交时间"], ["Submitted"]), times[0], "time")]
    right = [(ui(rng, k, ["承办馆员"], ["Assigned to"]), d[1], "meta"),
             (ui(rng, k, ["活动主讲"], ["Speaker"]), d[2], "meta"),
             (ui(rng, k, ["需用日期"], ["Needed by"]), due(k) or "—", "body"),
             (ui(rng, k, ["成品尺寸"], ["Finished size"]), k["size_text"] or ui(rng, k, ["待定"], ["TBC"]), "body")]
    for i, ((l1, v1, r1), (l2, v2, r2)) in enumerate(zip(left, right)):
        y = 144 + i * 36
        field(c, x + 20, y, l1, fit(c, v1, 14, 300), 14, fg, grey, r1, 110)
        field(c, x + 500, y, l2, fit(c, v2, 14, 340), 14, fg, grey, r2, 120)
    y = 300
    c.text(x + 20, y, ui(rng, k, ["需求说明"], ["Brief"]), 14, fg, "chrome", bold=True)
    c.rect(x + 20, y + 28, c.w - x - 60, 150, (250, 250, 251), radius=4, outline=(214, 216, 222))
    brief = request_text2(rng, k, joined=rng.random() < 0.6) if rng.random() < 0.6 else k["ask"]
    yy = lines_at(c, x + 34, y + 42, brief, 14, fg, "body", c.w - x - 100, 1.6)
    lines_at(c, x + 34, yy + 4, pick(rng, k, ["活动时间和地点见附件海报文字。", "参考去年的版式，颜色可以换。"],
                                     ["Event times and venue are in the attached copy.",
                                      "Last year's layout is a good starting point, new colours though."]), 13, grey, "meta",
             c.w - x - 100)
    y += 196
    c.text(x + 20, y, ui(rng, k, ["附件"], ["Attachments"]), 14, fg, "chrome", bold=True)
    for i, f in enumerate(pick(rng, k, [["活动文案.docx", "馆标.ai", "往期参考.jpg"]], [["event-copy.docx", "library-logo.ai",
                                                                                     "last-year.jpg"]])):
        c.rect(x + 20 + i * 200, y + 28, 186, 34, (246, 247, 249), radius=4, outline=(220, 222, 228))
        c.text(x + 32 + i * 200, y + 36, f, 12, accent, "chrome")
    y += 90
    c.text(x + 20, y, ui(rng, k, ["处理记录"], ["Activity"]), 14, fg, "chrome", bold=True)
    log = [(k["asker"], ui(rng, k, ["创建了申请"], ["created this request"]), times[0]),
           (d[3], ui(rng, k, ["将承办人设为 {n}"], ["set assignee to {n}"]).format(n=d[1]), times[1]),
           (d[1], ui(rng, k, ["评论："], ["commented: "]) + pick(rng, k, CHATTER78, EN_CHATTER78), times[2])]
    for i, (who, what, when) in enumerate(log):
        yy = y + 30 + i * 30
        dot(c, x + 20, yy - 2, 22, rng, who)
        c.text(x + 52, yy, who, 13, fg, "meta", bold=True)
        c.text(x + 60 + c.width(who, 13, True), yy, fit(c, what, 13, 520), 13, grey, "meta")
        c.text_right(c.w - 50, yy, when, 12, grey, "time")
    return c, k["truth"]


def cx_display_sheet(rng, scale, fonts):
    """A bookshop's shared sheet of displays and events: one row per week's table or event with the floor staff in
    charge; only one row asks for design work, its need, size, deadline and requester in their own cells; the
    formula bar shows the selected cell and a colleague's cursor is on the sheet."""
    k = content78(rng, *sized78(rng, SHOP78, [SMALL78, LARGE78, SMALL78]))
    c = Canvas(1280, 700, scale, (255, 255, 255), fonts)
    fg, grey, rule = (32, 33, 36), (100, 104, 110), (218, 220, 224)
    accent = rng.choice([(16, 124, 70), (26, 115, 232), (180, 90, 20)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 48, (248, 249, 250))
    c.rect(14, 10, 28, 28, accent, radius=4)
    c.text(54, 8, pick(rng, k, ["门店陈列与活动排期", "一楼陈列台 · 活动表"], ["Displays & events - shop floor", "Front tables and events"]),
           16, fg, "chrome")
    c.text(54, 29, ui(rng, k, ["文件  编辑  查看  插入  格式  数据"], ["File  Edit  View  Insert  Format  Data"]), 11, grey, "chrome")
    c.circle(c.w - 120, 10, 28, rng.choice(gen.AVATARS))
    c.text_right(c.w - 130, 16, ui(rng, k, ["{n} 正在查看"], ["{n} is viewing"]).format(n=d[4]), 12, grey, "meta")
    c.rect(c.w - 84, 10, 70, 28, accent, radius=14)
    c.text(c.w - 70, 15, ui(rng, k, ["共享"], ["Share"]), 13, (255, 255, 255), "chrome", bold=True)
    heads = ui(rng, k, [["日期", "陈列 / 活动", "负责店员", "物料需求", "尺寸", "截止", "提出人"]],
               [["Date", "Display / event", "Floor lead", "Design needed", "Size", "Due", "Raised by"]])
    widths = [92, 220, 118, 330, 150, 170, 120]
    x0, y0 = 46, 120
    target = rng.randrange(2, 9)
    col_ref = "DG"[rng.randrange(2)]
    c.rect(0, 52, c.w, 32, (255, 255, 255))
    c.text(14, 59, "%s%d" % (col_ref, target + 1), 13, fg, "chrome")
    c.rect(70, 56, 1, 24, rule)
    c.text(82, 58, "fx", 13, grey, "chrome")
    shown = k["ask"] if col_ref == "D" else k["asker"]
    c.text(112, 59, fit(c, shown, 13, c.w - 140), 13, fg, "meta")
    c.rect(0, 86, c.w, 1, rule)
    c.rect(0, 88, c.w, 24, (248, 249, 250))
    x = x0
    for i, w in enumerate(widths):
        c.text(x + w / 2 - 4, 92, "ABCDEFG"[i], 11, grey, "chrome")
        c.rect(x + w, 88, 1, 24, rule)
        x += w
    events = pick(rng, k, [["冬日推理小说专台", "诗歌之夜", "本地作者签名本", "童书故事会", "年度好书榜", "旅行文学专台", "二手书集市",
                            "新年日历与手账", "独立出版物角", "读书会：一月书目", "店员推荐墙"]],
                  [["Winter crime table", "Poetry night", "Signed local authors", "Saturday story hour", "Books of the year",
                    "Travel writing table", "Secondhand market", "Calendars and diaries", "Small press corner",
                    "Book group: January pick", "Staff picks wall"]])
    other = pick(rng, k, [["沿用上月", "无", "已有", "—"]], [["Reuse last month's", "None", "Have it", "—"]])
    days = ui(rng, k, [["12/%d" % (1 + 2 * i) for i in range(12)]], [["Dec %d" % (1 + 2 * i) for i in range(12)]])
    y = y0
    for r in range(12):
        head = r == 0
        if head:
            row = heads
        elif r == target:
            row = [days[r], events[r - 1], d[1], k["ask"], k["size_text"] or "", due(k), k["asker"]]
        else:
            row = [days[r], events[r - 1], d[(r + 1) % 6 if (r + 1) % 6 else 2], rng.choice(other), "", "", ""]
        cells = [wrap(c, v, 13, w - 14) if v else [] for v, w in zip(row, widths)]
        rh = max(34, 12 + 20 * max(len(v) for v in cells))
        c.rect(0, y, x0, rh, (248, 249, 250), outline=rule)
        c.text(14, y + 9, str(r + 1), 11, grey, "chrome")
        x = x0
        for col, (lines, w) in enumerate(zip(cells, widths)):
            sel = r == target and "ABCDEFG"[col] == col_ref
            c.rect(x, y, w, rh, mix((255, 255, 255), accent, 0.08) if head else (255, 255, 255),
                   outline=accent if sel else rule)
            if sel:
                c.rect(x + 1, y + 1, w - 2, rh - 2, (255, 255, 255), outline=accent)
            role = "chrome" if head else "meta"
            if r == target:
                role = "sender" if col == 6 else "body" if col >= 3 else "meta"
            for j, line in enumerate(lines):
                c.text(x + 7, y + 8 + j * 20, line, 13, fg, role, bold=head)
            x += w
        y += rh
    c.rect(0, c.h - 34, c.w, 34, (248, 249, 250))
    for i, tab in enumerate(ui(rng, k, [["十二月", "一月", "作者联系表"]], [["December", "January", "Author contacts"]])):
        if i == 0:
            c.rect(40, c.h - 34, 110, 34, (255, 255, 255))
        c.text(56 + i * 120, c.h - 25, tab, 12, accent if i == 0 else grey, "chrome", bold=i == 0)
    return c, k["truth"]


def cx_records_mail(rng, scale, fonts):
    """A mail client open on a record office's mail about its open day: the message list with other senders, the
    reading pane with From, To and Cc rows, the request, a signature, and a researcher's earlier mail quoted below."""
    k = content78(rng, *sized78(rng, RECORD78, [LARGE78, LARGE78, PAGE78]))
    c = Canvas(1280, 820, scale, (255, 255, 255), fonts)
    fg, grey, accent = (32, 32, 36), (112, 114, 122), rng.choice([(0, 95, 184), (150, 60, 40), (70, 90, 60)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 46, accent)
    c.text(20, 13, ui(rng, k, ["邮件"], ["Mail"]), 16, (255, 255, 255), "chrome", bold=True)
    c.rect(300, 9, 420, 28, mix(accent, (255, 255, 255), 0.25), radius=4)
    c.text(312, 15, ui(rng, k, ["搜索邮件"], ["Search mail"]), 12, (240, 240, 240), "chrome")
    c.rect(0, 46, 180, c.h - 46, (246, 246, 248))
    for i, f in enumerate(ui(rng, k, [["收件箱 4", "已发送", "草稿", "开放日", "查档预约", "归档"]],
                             [["Inbox 4", "Sent", "Drafts", "Open day", "Search room bookings", "Archive"]])):
        c.text(20, 66 + i * 34, f, 13, fg, "chrome", bold=i == 0)
    lx, lw = 180, 360
    c.rect(lx + lw, 46, 1, c.h - 46, (222, 222, 226))
    subject = pick(rng, k, ["开放日宣传物料", "关于一月档案开放日"], ["Open day publicity", "January open day - a design job"])
    others = [(d[3], pick(rng, k, ["查档预约确认", "复制件费用"], ["Search room booking confirmed", "Copy charges"])),
              (d[4], pick(rng, k, ["捐赠的书信已入库", "老照片扫描进度"], ["Donated letters accessioned", "Photo scanning update"])),
              (d[5], pick(rng, k, CHATTER78, EN_CHATTER78))]
    others += [(d[1], pick(rng, k, ["借展协议草稿", "本周查档统计"], ["Loan agreement draft", "This week's search room figures"])),
               (d[2], pick(rng, k, ["修复室温湿度记录", "志愿者排班"], ["Strongroom humidity log", "Volunteer rota"]))]
    rows = others[:1] + [(k["asker"], subject)] + others[1:]
    snippets = pick(rng, k, [["您好，附件请查收……", "谢谢，下周见", "已按要求更新", "麻烦确认一下时间"]],
                    [["Hello, please find attached...", "Thanks, see you next week", "Updated as asked", "Could you confirm the time?"]])
    for i, (who, subj) in enumerate(rows):
        y = 46 + i * 78
        sel = who == k["asker"]
        if sel:
            c.rect(lx, y, lw, 78, mix((255, 255, 255), accent, 0.12))
            c.rect(lx, y, 3, 78, accent)
        c.text(lx + 16, y + 12, fit(c, who, 14, 220), 14, fg, "meta", bold=sel)
        c.text_right(lx + lw - 14, y + 13, ui(rng, k, ["14:22"], ["2:22 PM"]) if sel else when78(rng, k), 11, grey, "time")
        c.text(lx + 16, y + 34, fit(c, subj, 12, lw - 32), 12, fg, "meta")
        c.text(lx + 16, y + 53, fit(c, snippets[i % 4], 12, lw - 32), 12, grey, "meta")
        c.rect(lx, y + 77, lw, 1, (234, 234, 238))
    x = lx + lw + 28
    maxw = c.w - x - 30
    c.text(x, 64, fit(c, subject, 19, maxw), 19, fg, "meta", bold=True)
    mail = "%s@%s" % (rng.choice(["outreach", "enquiries", "openday"]), rng.choice(["hollinsford-records.org.uk", "lanxi-dag.gov.cn"]))
    dot(c, x, 104, 40, rng, k["asker"])
    label = ui(rng, k, ["发件人："], ["From: "])
    c.text(x + 52, 104, label, 13, grey, "chrome")
    c.text(x + 52 + c.width(label, 13), 104, k["asker"], 13, fg, "sender", bold=True)
    c.text(x + 58 + c.width(label, 13) + c.width(k["asker"], 13, True), 105, "<%s>" % mail, 12, grey, "meta")
    c.text(x + 52, 126, ui(rng, k, ["收件人：{a}    抄送：{b}; {c}"], ["To: {a}    Cc: {b}; {c}"]).format(a=d[0], b=d[1], c=d[2]),
           12, grey, "meta")
    c.text_right(c.w - 30, 106, ui(rng, k, ["12月16日 周三 14:22"], ["Wed 16 Dec, 2:22 PM"]), 12, grey, "time")
    y = 176
    c.text(x, y, pick(rng, k, ["{n}，你好：", "{n}："], ["Hi {n},", "Dear {n},"]).format(n=d[0]), 14, fg, "meta")
    y = lines_at(c, x, y + 32, pick(rng, k, ["一月的档案开放日定了，会展出新接收的一批家族书信和老街区地图。",
                                             "开放日那天预计会有两百多位读者来，研究员会在查档室做导览。"],
                                     ["The January open day is confirmed; we'll show the newly catalogued family letters.",
                                      "We expect two hundred visitors, with tours of the strongroom every hour."]),
                 14, fg, "meta", maxw, 1.6) + 6
    y = lines_at(c, x, y, request_text2(rng, k, joined=rng.random() < 0.6), 14, fg, "body", maxw, 1.6) + 6
    y = lines_at(c, x, y, pick(rng, k, ["文字稿我下周一前发你。", "下面转了{n}的邮件，借展的照片可以用。"],
                               ["I'll send the wording by Monday.", "{n}'s note is below - we may use the loaned photos."])
                 .format(n=d[3]), 14, fg, "meta", maxw, 1.6) + 18
    c.text(x, y, pick(rng, k, ["谢谢！"], ["Best wishes,"]), 14, fg, "meta")
    c.text(x, y + 26, k["asker"], 14, fg, "sender", bold=True)
    c.text(x, y + 48, ui(rng, k, ["兰溪市档案馆 · 公众服务部"], ["Outreach Officer, Hollinsford Record Office"]), 12, grey, "meta")
    y += 90
    c.rect(x, y, 3, 92, (200, 200, 206))
    c.text(x + 14, y + 2, ui(rng, k, ["{n} 于 12月14日 写道："], ["On 14 Dec, {n} wrote:"]).format(n=d[3]), 12, grey, "meta")
    lines_at(c, x + 14, y + 26, pick(rng, k, ["我们家那批老照片可以借给馆里展出，展完请原样归还。另外我姑姑也想来参加开放日。",
                                              "祖父的日记已经整理好，开放日可以放在玻璃柜里，但请不要翻开。"],
                                      ["We're happy to lend the family photographs for the day, as long as they come back "
                                       "in their sleeves. My aunt would like to come too.",
                                       "Grandfather's diaries are sorted now; they can go in a case on the day but please "
                                       "keep them closed."]), 12, grey, "meta", maxw - 20, 1.5)
    return c, k["truth"]


def cx_label_copy(rng, scale, fonts):
    """A special collections team's exhibition label copy in a document editor: the draft's captions on the page,
    its author and co-editors in the header, and a comment column where one comment (author and time over it) asks
    for the design work, with a colleague @-mentioned in it and replies from others."""
    k = content78(rng, *sized78(rng, LABEL78, [SMALL78, LARGE78, PAGE78]))
    c = Canvas(1280, 800, scale, (241, 243, 244), fonts)
    fg, grey, accent = (32, 33, 36), (95, 99, 104), rng.choice([(26, 115, 232), (160, 70, 40), (90, 60, 150)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 64, (255, 255, 255))
    title = pick(rng, k, ["“纸上山河”古地图展 · 展签文稿", "善本特展 展签初稿 v3"], ["Maps & Margins - label copy draft",
                                                                   "Special collections show: captions v3"])
    c.text(20, 10, title, 16, fg, "chrome")
    c.text(20, 36, ui(rng, k, ["文件  编辑  插入  格式  工具    最后编辑：{n}"],
                      ["File  Edit  Insert  Format  Tools    Last edit by {n}"]).format(n=d[0]), 12, grey, "meta")
    for i in range(3):
        c.circle(c.w - 200 + i * 24, 18, 28, gen.AVATARS[(i * 3) % 7])
    c.rect(c.w - 110, 16, 90, 32, accent, radius=16)
    c.text(c.w - 88, 22, ui(rng, k, ["共享"], ["Share"]), 14, (255, 255, 255), "chrome", bold=True)
    c.rect(0, 64, c.w, 1, (218, 220, 224))
    px, pw = 70, 720
    c.rect(px, 84, pw, 716, (255, 255, 255))
    c.text(px + 60, 120, pick(rng, k, ["展签 1–4（一号展柜）", "序厅与一号展柜"], ["Labels 1-4 (case one)", "Entrance and case one"]), 18,
           fg, "meta", bold=True)
    c.text(px + 60, 152, ui(rng, k, ["撰稿：{a}    审校：{b}"], ["Written by {a}    Checked by {b}"]).format(a=d[0], b=d[2]), 12,
           grey, "meta")
    captions = pick(rng, k, [["1. 《皇舆全览图》局部，清康熙年间铜版印本，纸本设色，馆藏编号 D-0412。",
                              "2. 县境水利图一幅，绘于光绪九年，曾用于修堤工程，后由地方士绅捐赠入藏。",
                              "3. 手抄本《里甲册》，记录当地户籍与田亩，纸张有虫蛀，已于去年完成修复。",
                              "4. 民国时期城区街道图，印刷本，可见当时的书局、学堂与码头位置。"]],
                    [["1. Estate map of the manor, surveyed 1746, ink and wash on vellum, ref. D/EM/12.",
                      "2. Turnpike road plan, 1790s, showing toll houses and the proposed river crossing.",
                      "3. Tithe apportionment for the parish, recently conserved after water damage in the 1950s.",
                      "4. Town plan of 1888, printed, showing the corn exchange, the reading room and the quay."]])
    y = 196
    hl = rng.randrange(4)
    for i, cap in enumerate(captions):
        lines = wrap(c, cap, 14, pw - 120)
        if i == hl:
            c.rect(px + 56, y - 4, c.width(lines[0], 14) + 8, 26, (252, 232, 160))
        for line in lines:
            c.text(px + 60, y, line, 14, fg, "meta")
            y += 26
        y += 18
    c.text(px + 60, y + 4, pick(rng, k, ["（以上文字每条不超过八十字）"], ["(Each label 60 words at most.)"]), 12, grey, "meta")
    y += 48
    c.text(px + 60, y, pick(rng, k, ["二号展柜（借展）"], ["Case two (loans)"]), 18, fg, "meta", bold=True)
    y += 44
    for cap in pick(rng, k, [["5. 私人藏家借展：清末商号账簿两册，展期结束后归还。", "6. 渡口摆渡票根一组，约1930年代，纸本木刻印。",
                              "7. 县城老照片十二帧，原片为玻璃底片，现展出的是扫描放大件。"]],
                    [["5. Lent by a private collector: two shop ledgers, 1890s, returned after the show.",
                      "6. Ferry tickets, about 1930, letterpress on card.",
                      "7. Twelve street views from glass negatives, shown as enlarged scans."]]):
        for line in wrap(c, cap, 14, pw - 120):
            if y < c.h - 30:
                c.text(px + 60, y, line, 14, fg, "meta")
            y += 26
        y += 18
    cx, cw = 820, 420
    y = 96
    threads = [(d[1], pick(rng, k, ["第2条的年份需要再核对一下原件", "编号格式和目录系统不一致"],
                           ["Date on label 2 needs checking against the catalogue", "Ref format differs from the catalogue"]),
                [(d[0], pick(rng, k, ["已改", "好的，我去库房看"], ["Fixed", "Will check in the strongroom"]))]),
               (k["asker"], "@%s %s" % (d[3], request_text2(rng, k, joined=rng.random() < 0.6)),
                [(d[3], pick(rng, k, ACKS78, EN_ACKS78))])]
    if rng.random() < 0.5:
        threads.reverse()
    for who, text, replies in threads:
        mine = who == k["asker"]
        lines = wrap(c, text, 14, cw - 32)
        h = 64 + len(lines) * 22 + len(replies) * 62
        c.rect(cx, y, cw, h, (255, 255, 255), radius=8, outline=accent if mine else (218, 220, 224))
        dot(c, cx + 14, y + 12, 28, rng, who)
        c.text(cx + 52, y + 10, fit(c, who, 13, cw - 70), 13, fg, "sender" if mine else "meta", bold=True)
        c.text(cx + 52, y + 28, when78(rng, k), 11, grey, "time")
        yy = y + 54
        for line in lines:
            c.text(cx + 16, yy, line, 14, fg, "body" if mine else "meta")
            yy += 22
        for rwho, rtext in replies:
            yy += 8
            c.rect(cx + 16, yy - 4, cw - 32, 1, (232, 234, 237))
            c.text(cx + 16, yy + 4, rwho, 12, fg, "meta", bold=True)
            c.text(cx + 16, yy + 24, fit(c, rtext, 12, cw - 32), 12, fg, "meta")
            yy += 54
        y += h + 14
    c.rect(cx, y, cw, 40, (255, 255, 255), radius=8, outline=(218, 220, 224))
    c.text(cx + 14, y + 11, ui(rng, k, ["回复或添加其他人（@）"], ["Reply or add others with @"]), 12, grey, "chrome")
    return c, k["truth"]


def cx_drive_share(rng, scale, fonts):
    """A university library's cloud drive: the file list with owners and who modified each, the signed-in librarian
    at the top, and a 'shared with you' pop-up in the corner carrying the sharer's message with the request; older
    notifications (a mention, an edit) by others under it."""
    k = content78(rng, *sized78(rng, GUIDE78, [SCREEN78, LARGE78, PAGE78]))
    dark = rng.random() < 0.25
    bg, panel = ((32, 33, 36), (41, 42, 46)) if dark else ((248, 250, 252), (255, 255, 255))
    fg, grey = ((232, 234, 237), (154, 160, 166)) if dark else ((32, 33, 36), (95, 99, 104))
    rule = (60, 62, 66) if dark else (224, 226, 230)
    accent = rng.choice([(26, 115, 232), (0, 137, 123), (190, 70, 50)])
    c = Canvas(1280, 760, scale, bg, fonts)
    d = k["decoys"]
    c.text(24, 20, ui(rng, k, ["知源云盘"], ["Carrel Drive"]), 20, fg, "chrome", bold=True)
    c.rect(240, 14, 560, 40, panel, radius=20, outline=rule)
    c.text(262, 25, ui(rng, k, ["在云盘中搜索"], ["Search in Drive"]), 14, grey, "chrome")
    dot(c, c.w - 56, 14, 36, rng, d[0])
    c.text_right(c.w - 70, 24, d[0], 13, fg, "meta")
    for i, f in enumerate(ui(rng, k, [["我的云盘", "与我共享", "最近使用", "已加星标", "回收站"]],
                             [["My Drive", "Shared with me", "Recent", "Starred", "Bin"]])):
        if i == 1:
            c.rect(8, 86 + i * 38, 200, 32, mix(bg, accent, 0.18), radius=16)
        c.text(30, 92 + i * 38, f, 13, fg, "chrome", bold=i == 1)
    c.text(240, 82, ui(rng, k, ["与我共享"], ["Shared with me"]), 20, fg, "chrome")
    heads = ui(rng, k, [["名称", "共享者", "修改时间", "最后修改人"]], [["Name", "Shared by", "Modified", "Last modified by"]])
    xs = [240, 620, 790, 940]
    for xx, h in zip(xs, heads):
        c.text(xx, 128, h, 12, grey, "chrome", bold=True)
    c.rect(240, 152, c.w - 270, 1, rule)
    folder = pick(rng, k, ["新生入馆教育 2026", "学科服务资料"], ["Welcome week 2026", "Teaching & learning materials"])
    files = pick(rng, k, [["馆藏分布图.pdf", "开放时间调整通知.docx", "读者满意度调查.xlsx", "参考咨询值班表", "馆员培训记录"]],
                 [["Floor plans.pdf", "Opening hours notice.docx", "Reader survey results.xlsx", "Enquiry desk rota",
                   "Staff training log"]])
    rows = [(folder, k["asker"], True)] + [(f, d[1 + i % 4], False) for i, f in enumerate(files)]
    for i, (name, owner, new) in enumerate(rows):
        y = 166 + i * 46
        c.rect(xs[0], y + 2, 18, 16, (120, 130, 140) if not new else accent, radius=2)
        c.text(xs[0] + 30, y, fit(c, name, 14, 330), 14, fg, "meta", bold=new)
        c.text(xs[1], y, fit(c, owner, 13, 150), 13, fg, "meta")
        c.text(xs[2], y, ui(rng, k, ["刚刚"], ["just now"]) if new else when78(rng, k), 13, grey, "time")
        c.text(xs[3], y, fit(c, d[(i + 2) % 6] if not new else d[5], 13, 200), 13, grey, "meta")
        c.rect(240, y + 33, c.w - 270, 1, rule)
    # the pop-up in the corner
    tw = 420
    text = request_text2(rng, k, joined=rng.random() < 0.6)
    lines = wrap(c, text, 13, tw - 60)
    th = 150 + len(lines) * 20
    tx, ty = c.w - tw - 24, c.h - th - 24
    c.rect(tx + 3, ty + 4, tw, th, mix(bg, (0, 0, 0), 0.25), radius=10)
    c.rect(tx, ty, tw, th, panel, radius=10, outline=rule)
    dot(c, tx + 16, ty + 16, 36, rng, k["asker"])
    head = ui(rng, k, ["{n} 共享了一个文件夹给你"], ["{n} shared a folder with you"])
    pre, post = head.split("{n}")
    c.text(tx + 64, ty + 16, k["asker"], 14, fg, "sender", bold=True)
    c.text(tx + 64 + c.width(k["asker"], 14, True), ty + 16, fit(c, post, 14, tw - 90 - c.width(k["asker"], 14, True)), 14, fg,
           "chrome")
    c.text(tx + 64, ty + 38, fit(c, folder, 12, tw - 90), 12, grey, "meta")
    c.text_right(tx + tw - 16, ty + 16, "×", 16, grey, "chrome")
    c.rect(tx + 16, ty + 66, tw - 32, len(lines) * 20 + 20, mix(panel, fg, 0.05), radius=6)
    yy = ty + 76
    for line in lines:
        c.text(tx + 28, yy, line, 13, fg, "body")
        yy += 20
    c.rect(tx + tw - 110, ty + th - 48, 94, 32, accent, radius=16)
    c.text(tx + tw - 86, ty + th - 41, ui(rng, k, ["打开"], ["Open"]), 13, (255, 255, 255), "chrome", bold=True)
    # older notifications under the list
    ny = 166 + len(rows) * 46 + 20
    c.text(240, ny, ui(rng, k, ["较早的通知"], ["Earlier"]), 12, grey, "chrome", bold=True)
    for i, note in enumerate([ui(rng, k, ["{n} 在《馆员培训记录》中提到了你"], ["{n} mentioned you in Staff training log"])
                              .format(n=d[2]),
                              ui(rng, k, ["{n} 编辑了《参考咨询值班表》"], ["{n} edited Enquiry desk rota"]).format(n=d[3])]):
        c.text(240, ny + 26 + i * 24, fit(c, note, 12, tx - 270), 12, grey, "meta")
    return c, k["truth"]


def cx_rota_sticky(rng, scale, fonts):
    """A photo of the staff noticeboard in a bookshop's back room: the printed week's rota with who is on the till,
    the shop floor and the café, drawn up by the manager, and a yellow sticky note beside it with the request in
    pen, signed by the asker."""
    k = content78(rng, *sized78(rng, ROTA78, [SMALL78, LARGE78, SMALL78]), no_size=0.15)
    c = Canvas(960, 800, scale, rng.choice([(170, 128, 86), (160, 120, 80), (182, 140, 98)]), fonts)
    ink = (30, 30, 34)
    pen = rng.choice([(30, 44, 120), (36, 36, 40), (20, 90, 60)])
    hand = ("/usr/share/fonts/opentype/noto/NotoSerifCJK-Light.ttc", 2, "/usr/share/fonts/opentype/noto/NotoSerifCJK-Light.ttc", 2)
    d = k["decoys"]
    for i in range(60):  # the cork's grain
        gx, gy = rng.randrange(0, c.w), rng.randrange(0, c.h)
        c.rect(gx, gy, 3, 2, mix(c.image.getpixel((0, 0)), (90, 60, 30), 0.3))
    c.rect(40, 50, 540, 700, (250, 249, 244))
    c.circle(300, 56, 14, (200, 40, 40))
    title = pick(rng, k, ["拾页书店 · 本周排班", "半山书房 员工排班表"], ["THE FOLDED CORNER BOOKSHOP - STAFF ROTA",
                                                              "QUIRE & COMPANY - WEEK 51 ROTA"])
    c.text(70, 90, fit(c, title, 18, 480), 18, ink, "meta", bold=True)
    heads = ui(rng, k, [["日期", "收银台", "书区", "咖啡角"]], [["Day", "Till", "Shop floor", "Café"]])
    xs = [70, 170, 300, 430]
    y = 140
    c.rect(60, y - 8, 500, 2, ink)
    for xx, h in zip(xs, heads):
        c.text(xx, y, h, 14, ink, "chrome", bold=True)
    c.rect(60, y + 26, 500, 1, ink)
    days = ui(rng, k, [["周一", "周二", "周三", "周四", "周五", "周六", "周日"]], [["Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"]])
    staff = [d[1], d[2], d[3], d[4], d[5]]
    for i, day in enumerate(days):
        yy = y + 40 + i * 44
        c.text(xs[0], yy, day, 13, ink, "time")
        for j in range(3):
            c.text(xs[j + 1], yy, fit(c, staff[(i + j * 2) % 5], 13, 122), 13, ink, "meta")
        c.rect(60, yy + 30, 500, 1, (180, 178, 170))
    y += 40 + 7 * 44 + 20
    c.text(70, y, ui(rng, k, ["调班请提前两天告知店长。"], ["Swaps: tell the manager two days ahead."]), 13, ink, "meta")
    c.text(70, y + 28, ui(rng, k, ["店长：{n}"], ["Manager: {n}"]).format(n=d[0]), 13, ink, "meta")
    c.text(70, y + 56, ui(rng, k, ["周六下午店里有签售，全员到岗。"], ["Saturday afternoon signing: all hands, please."]), 13, ink,
           "meta")
    if rng.random() < 0.4:  # someone initialled the rota
        pen_text(c, hand, 420, y + 52, "OK  " + d[2], 15, pen, "meta")
    # the sticky note
    sx, sw = 620, 300
    lines = wrap(c, request_text2(rng, k, joined=rng.random() < 0.5), 19, sw - 56)
    sh = 90 + len(lines) * 32
    sy = rng.randrange(110, max(111, 700 - sh))
    c.rect(sx + 4, sy + 5, sw, sh, mix(c.image.getpixel((0, 0)), (0, 0, 0), 0.25))
    c.rect(sx, sy, sw, sh, rng.choice([(250, 236, 130), (255, 226, 150), (210, 240, 170)]))
    yy = sy + 24
    for line in lines:
        pen_text(c, hand, sx + 22, yy, line, 19, pen, "body")
        yy += 32
    sign = ("—— " if not k["english"] else "— ") + k["asker"]
    pen_text(c, hand, max(sx + 16, sx + sw - 24 - c.width(sign, 19)), yy + 10, sign, 19, pen, "sender")
    photographed(c, rng)
    return c, k["truth"]


def cx_booksellers_forum(rng, scale, fonts):
    """An independent booksellers' community forum: a post with its votes, title and 'posted by' byline carrying the
    request, the comments under it (one tagging another seller, one from the post's moderator) and a sidebar naming
    the moderators."""
    k = content78(rng, *sized78(rng, TRADE78, [LARGE78, LARGE78, SMALL78]))
    dark = rng.random() < 0.3
    bg, panel = ((26, 26, 27), (39, 39, 41)) if dark else ((218, 224, 230), (255, 255, 255))
    fg, grey = ((215, 218, 220), (129, 131, 132)) if dark else ((28, 28, 28), (120, 124, 126))
    accent = rng.choice([(255, 69, 0), (0, 121, 211), (70, 130, 90)])
    c = Canvas(1180, 860, scale, bg, fonts)
    d = k["decoys"]
    c.rect(0, 0, c.w, 50, panel)
    c.text(24, 13, ui(rng, k, ["书页巷 · 独立书店社区"], ["Quireside - indie booksellers"]), 18, accent, "chrome", bold=True)
    c.text_right(c.w - 24, 17, ui(rng, k, ["发帖   消息   登录"], ["Create post   Chat   Log in"]), 13, grey, "chrome")
    mx, mw = 30, 790
    c.rect(mx, 66, mw, 40, panel, radius=4)
    c.text(mx + 14, 76, ui(rng, k, ["板块：找人帮忙 · 设计 / 印刷"], ["Board: Help wanted - design & print"]), 13, fg, "chrome", bold=True)
    title = pick(rng, k, ["【求助】开了十年的旧书店想换个新面孔", "小书店第一次参加书市，求设计"],
                  ["Ten years in, our secondhand shop wants a new face", "First book fair for our little shop - design help?"])
    body = request_text2(rng, k, joined=rng.random() < 0.6)
    extra = pick(rng, k, ["店名和老照片都在下面，预算不多但可以用书抵。", "我们在老城区巷子里，店里主要卖文史旧书。"],
                 ["Shop name and photos below; budget's small but we can pay partly in books.",
                  "We're up a lane in the old town, mostly history and poetry stock."])
    blines = wrap(c, body, 15, mw - 90)
    elines = wrap(c, extra, 14, mw - 90)
    tl = len(wrap(c, title, 18, mw - 90))
    ph = 86 + tl * 25 + len(blines) * 26 + len(elines) * 22 + 40
    y = 118
    c.rect(mx, y, mw, ph, panel, radius=4)
    c.rect(mx, y, 44, ph, mix(panel, bg, 0.6))
    c.text(mx + 16, y + 12, "▲", 13, accent, "chrome")
    votes = str(rng.randrange(12, 240))
    c.text(mx + 22 - c.width(votes, 12, True) / 2, y + 34, votes, 12, fg, "meta", bold=True)
    c.text(mx + 16, y + 56, "▼", 13, grey, "chrome")
    pre = ui(rng, k, ["由 "], ["Posted by "])
    c.text(mx + 60, y + 12, pre, 12, grey, "chrome")
    c.text(mx + 60 + c.width(pre, 12), y + 12, k["asker"], 12, fg, "sender")
    after = ui(rng, k, [" 发布 · %d小时前"], [" · %d hours ago"]) % rng.randrange(2, 20)
    c.text(mx + 60 + c.width(pre + k["asker"], 12), y + 12, after, 12, grey, "time")
    yy = lines_at(c, mx + 60, y + 36, title, 18, fg, "meta", mw - 90, 1.35, bold=True) + 10
    for line in blines:
        c.text(mx + 60, yy, line, 15, fg, "body")
        yy += 26
    yy += 4
    for line in elines:
        c.text(mx + 60, yy, line, 14, fg, "meta")
        yy += 22
    c.text(mx + 60, y + ph - 30, ui(rng, k, ["%d 条评论   分享   收藏"], ["%d Comments   Share   Save"]) % rng.randrange(3, 30), 12,
           grey, "chrome", bold=True)
    y += ph + 12
    comments = [(d[0], pick(rng, k, ["@{n} 你之前给“青苔书屋”做的招牌就很好看", "可以问问 {n}，她专门做书店的字体"],
                            ["@{n} did the sign for Fernleaf Books, worth asking", "Try {n}, she letters shopfronts"])
                 .format(n=d[1]), 1),
                (d[1], pick(rng, k, ACKS78, EN_ACKS78), 2),
                (d[2], pick(rng, k, ["书市那周我也摆摊，到时候互相照应", "我家也想做一套，蹲个结果"],
                                ["We're at the fair that weekend too, say hello", "Following - we need the same thing"]), 1)]
    stamps = ui(rng, k, [["3小时前", "2小时前", "45分钟前"]], [["3h ago", "2h ago", "45 min ago"]])
    wrapped = [wrap(c, text, 14, mw - 20 - (depth - 1) * 36 - 60) for _, text, depth in comments]
    c.rect(mx, y, mw, 16 + sum(26 + len(w) * 21 + 18 for w in wrapped) + 4, panel, radius=4)
    y += 16
    for i, (who, text, depth) in enumerate(comments):
        x = mx + 20 + (depth - 1) * 36
        if depth > 1:
            c.rect(x - 20, y - 6, 2, 60, mix(panel, fg, 0.15))
        dot(c, x, y, 26, rng, who)
        c.text(x + 34, y + 4, who, 12, fg, "meta", bold=True)
        c.text(x + 40 + c.width(who, 12, True), y + 4, "· " + stamps[i], 11, grey, "time")
        yy = y + 26
        for line in wrapped[i]:
            c.text(x + 34, yy, line, 14, fg, "meta")
            yy += 21
        y = yy + 18
    y += 24
    if y + 150 < c.h:
        c.rect(mx, y, mw, c.h - y - 16, panel, radius=4)
        c.text(mx + 16, y + 14, ui(rng, k, ["本版其他帖子"], ["More from this board"]), 14, fg, "chrome", bold=True)
        more = pick(rng, k, [["转让一批八十年代连环画，同城自提", "有人用过那家做书架的木工吗", "春季书市报名开始了"]],
                        [["Clearing a run of 1980s annuals, collection only", "Anyone used the shelving joiner in Hexham?",
                          "Spring fair stall bookings are open"]])
        yy = y + 46
        for j, t in enumerate(more):
            if yy + 40 > c.h - 20:
                break
            c.text(mx + 16, yy, fit(c, t, 14, mw - 40), 14, fg, "meta")
            c.text(mx + 16, yy + 20, ui(rng, k, ["由 {n} 发布"], ["Posted by {n}"]).format(n=d[(j + 3) % 6]), 11, grey, "meta")
            yy += 50
    sx = mx + mw + 20
    sw = c.w - sx - 30
    c.rect(sx, 66, sw, 170, panel, radius=4)
    c.rect(sx, 66, sw, 40, accent, radius=4)
    c.text(sx + 14, 76, ui(rng, k, ["关于本版"], ["About community"]), 14, (255, 255, 255), "chrome", bold=True)
    lines_at(c, sx + 14, 118, ui(rng, k, ["独立书店和旧书店店主交流的地方，求助、转让、书市信息都可以发。"],
                                 ["Where independent and secondhand booksellers swap help, stock and fair news."]), 12, fg, "meta",
             sw - 28)
    c.text(sx + 14, 200, ui(rng, k, ["%d 位成员 · %d 人在线"], ["%d members · %d online"]) % (rng.randrange(2000, 9000),
                                                                                        rng.randrange(20, 200)), 12, grey,
           "meta")
    c.rect(sx, 250, sw, 120, panel, radius=4)
    c.text(sx + 14, 264, ui(rng, k, ["版主"], ["Moderators"]), 14, fg, "chrome", bold=True)
    for i in range(2):
        c.text(sx + 14, 296 + i * 28, fit(c, d[3 + i], 13, sw - 28), 13, accent, "meta")
    return c, k["truth"]


def cx_lock_notices(rng, scale, fonts):
    """A branch librarian's phone lock screen: the clock over the wallpaper and a stack of notifications - a mail from
    one colleague, a calendar entry naming its organiser, a direct message, and the branch staff group's entry whose
    latest lines read 'name: text', the asker's one carrying the request."""
    k = content78(rng, *sized78(rng, BRANCH78, [LARGE78, LARGE78, SMALL78]))
    top = rng.choice([(40, 60, 90), (70, 50, 80), (30, 70, 70), (90, 70, 50)])
    c = Canvas(390, 844, scale, top, fonts)
    for i in range(0, c.h, 8):  # the wallpaper's gradient
        c.rect(0, i, c.w, 8, mix(top, (10, 10, 16), i / c.h))
    white = (255, 255, 255)
    d = k["decoys"]
    c.text(20, 12, rng.choice(["Lumen 5G", "Harrow Mobile"]), 13, white, "chrome")
    c.text_right(c.w - 18, 12, "%d%%" % rng.randrange(20, 100), 13, white, "chrome")
    c.text(c.w / 2 - c.width(ui(rng, k, ["12月17日 星期四"], ["Thursday 17 December"]), 16) / 2, 60,
           ui(rng, k, ["12月17日 星期四"], ["Thursday 17 December"]), 16, white, "time")
    clock = rng.choice(["8:26", "10:03", "17:48"])
    c.text(c.w / 2 - c.width(clock, 72, True) / 2, 84, clock, 72, white, "time", bold=True)
    card, tfg, tgrey = (236, 236, 240), (20, 20, 24), (96, 96, 104)
    group = ui(rng, k, ["城西分馆馆员群", "流通部工作群"], ["Westbrook branch staff", "Lending team"])
    msgs = [(d[3], pick(rng, k, CHATTER78, EN_CHATTER78)), (k["asker"], request_text2(rng, k, joined=True))]
    notes = [("chat", group, msgs),
             ("mail", d[0], [(None, pick(rng, k, ["读者荐购书单已汇总，见附件", "下周馆际互借车改为周三"],
                                       ["Reader suggestions list is attached", "Inter-library van moves to Wednesday"]))]),
             ("dm", d[1], [(None, pick(rng, k, ["明天我能跟你换个班吗", "钥匙我放前台抽屉了"],
                                      ["Could we swap shifts tomorrow?", "Left the keys in the desk drawer"]))]),
             ("cal", ui(rng, k, ["闭馆盘点会议"], ["Stock check meeting"]),
              [(None, ui(rng, k, ["组织者 {n} · 14:00–15:00"], ["Organiser {n} · 2:00–3:00 PM"]).format(n=d[2]))])]
    first = notes.pop(0)
    notes.insert(rng.randrange(0, 2), first)
    apps = {"chat": ui(rng, k, ["微聊"], ["Chatter"]), "mail": ui(rng, k, ["邮件"], ["Mail"]), "dm": ui(rng, k, ["信息"], ["Messages"]),
            "cal": ui(rng, k, ["日历"], ["Calendar"])}
    colours = {"chat": (7, 193, 96), "mail": (26, 115, 232), "dm": (52, 199, 89), "cal": (230, 70, 60)}
    y = 200
    stamps = ui(rng, k, [["刚刚", "7分钟前", "16:42", "昨天 10:15"]], [["now", "7m ago", "4:42 PM", "Yesterday"]])
    for n, (kind, title, lines) in enumerate(notes):
        body = []
        for who, text in lines:
            line = ("%s: %s" % (who, text)) if who else text
            body.append((who, wrap(c, line, 13, c.w - 64)))
        h = 56 + sum(len(b) for _, b in body) * 19
        if y + h > c.h - 90:
            break
        c.rect(12, y, c.w - 24, h, card, radius=16)
        c.rect(24, y + 12, 18, 18, colours[kind], radius=5)
        c.text(50, y + 13, apps[kind], 11, tgrey, "chrome")
        c.text_right(c.w - 26, y + 13, stamps[n], 11, tgrey, "time")
        c.text(24, y + 34, fit(c, title, 14, c.w - 60), 14, tfg, "meta", bold=True)
        yy = y + 54
        for who, wl in body:
            for j, line in enumerate(wl):
                if who == k["asker"] and j == 0:
                    c.text(24, yy, who + ":", 13, tfg, "sender")
                    c.text(24 + c.width(who + ": ", 13), yy, line[len(who) + 2:], 13, tfg, "body")
                else:
                    c.text(24, yy, line, 13, tfg, "body" if who == k["asker"] else "meta")
                yy += 19
        y += h + 10
    c.rect(c.w / 2 - 70, c.h - 14, 140, 5, white, radius=3)
    c.circle(40, c.h - 80, 48, mix(top, white, 0.25))
    c.circle(c.w - 88, c.h - 80, 48, mix(top, white, 0.25))
    return c, k["truth"]


LOOKS78 = {name[3:]: f for name, f in globals().items() if name.startswith("cx_")}


if __name__ == "__main__":
    novel.main_of(LOOKS78, "novel78.")
