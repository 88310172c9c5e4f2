#!/usr/bin/python3 -B
"""An eighty-first group of screens, all from music schools, dance studios
and piano tuners (a music school's shared term log open in a spreadsheet, a
dance studio's mail about the winter showcase, a piano tuner's job record
with an internal request beside it, an online masterclass with its chat
sidebar, a grading syllabus document with comments down the margin, a
phone's lock screen stacked with notifications, a tuner's service record
photographed with a sticky note on it, a swing dance society's forum
thread), with names, deliverables, asks, sizes, deadlines, labels and
chatter of their own.

These looks and this vocabulary train no model but the requester's and the
size and deadline one, and those only up to its last trained group
(gen.novel_trainable); a later group's score is a check of how far the engine
reads screens it was not fitted to.

  /usr/bin/python3 -B novel81.py --out DIR [--seed novel81] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel81.<look>", held out), so score.py reads the set
unchanged.
"""

import gen
import novel
from draw import Canvas
from novel import chip, dot, due, lines_at, mix, pick, request_text2, wrap
from novel5 import fit, ui
from novel16 import field, pen_text, photographed

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

COMMON81 = "王李张刘陈杨黄赵吴周徐孙马朱胡郭何林高罗"
RARE81 = "巩蒙"
GIVEN81 = ["韵声", "琴心", "律安", "舒扬", "雅弦", "曼卿", "沁弦", "少游", "乐山", "伯牙", "钟毓", "宛丘", "灵均", "辰逸", "拾音", "松龄",
           "挽舟", "闻韶"]
EN_FIRST81 = ["Jolien", "Sjoerd", "Joris", "Ragnhild", "Vidar", "Ylva", "Bodil", "Pascaline", "Ghislaine", "Meirion", "Blodwen",
              "Corisande", "Fidelma", "Gunhild", "Reinhild", "Wendelin", "Hjalmar", "Vibeke"]
EN_LAST81 = ["Gaukroger", "Heptonstall", "Lightowler", "Sagar", "Throup", "Widdop", "Redman", "Tetlow", "Atack", "Binns",
             "Blackshaw", "Normington", "Robertshaw", "Scatcherd", "Yewdall"]
PINYIN81 = ["Qin Yunsheng", "Tang Wanqing", "Song Peiyao", "Ye Hongjian", "Luo Jingshu", "Qiao Sheng", "Ji Ruhan", "Cen Yue"]

# what each look's asker is most likely to want, each kind with the sizes it comes in
SCHOOL81 = [(([("期末音乐会节目单", "期末音乐会")], [("end-of-term concert programme", "end-of-term concert")]), "page"),
            (([("琴房使用须知牌", "琴房使用须知"), ("考级报名海报", "考级报名")],
              [("practice room etiquette sign", "practice room etiquette"), ("grade exam sign-up poster", "sign-up poster")]), "large")]
RECITAL81 = [(([("汇报演出背景板", "汇报演出背景"), ("谢幕合影相框板", "相框板")],
               [("showcase backdrop", "showcase backdrop"), ("curtain-call photo board", "curtain-call photo")]), "large"),
             (([("舞蹈汇演门票", "汇演门票")], [("recital ticket", "recital ticket")]), "small")]
TUNER81 = [(([("调律提醒卡", "调律提醒卡"), ("琴盖内保养贴", "保养贴"), ("调律预约磁贴", "预约磁贴")],
             [("tuning reminder card", "tuning reminder"), ("inside-lid care label", "care label"),
              ("booking reminder magnet", "reminder magnet")]), "small")]
ONLINE81 = [(([("下期大师课预告图", "大师课预告"), ("练琴打卡表", "打卡表"), ("直播封面", "直播封面")],
              [("masterclass teaser", "masterclass teaser"), ("practice streak chart", "streak chart"),
               ("livestream thumbnail", "livestream thumbnail")]), "screen")]
EXAM81 = [(([("考级曲目册封面", "曲目册"), ("考级准考须知页", "准考须知")],
            [("exam repertoire booklet cover", "repertoire booklet"), ("exam day info sheet", "info sheet")]), "page"),
          (([("视唱练耳卡片", "练耳卡片")], [("set of aural flashcards", "aural flashcards")]), "small")]
TRIAL81 = [(([("体验课兑换券", "兑换券")], [("trial class voucher", "trial class")]), "small"),
           (([("暑期集训招生长图", "招生长图"), ("芭蕾班课表海报", "芭蕾班课表")],
             [("summer intensive flyer", "summer intensive"), ("ballet timetable poster", "ballet timetable")]), "screen"),
           (([("芭蕾班课表海报", "芭蕾班课表")], [("ballet timetable poster", "ballet timetable")]), "large")]
SHOP81 = [(([("调律记录单", "记录单")], [("tuning record form", "record form")]), "page"),
          (([("调律车车身贴", "调律车"), ("琴行门头灯箱", "琴行门头")], [("van door lettering", "van door"),
                                                          ("piano shop fascia sign", "piano shop fascia")]), "large"),
          (([("琴行储值卡", "琴行储值卡")], [("piano shop gift card", "piano shop gift")]), "small")]
SOCIAL81 = [(([("摇摆舞会海报", "舞会海报")], [("swing social poster", "swing social")]), "large"),
            (([("摇摆舞会海报", "舞会海报"), ("舞会活动页头图", "活动页头图")],
              [("swing social poster", "swing social"), ("event page header", "event page header")]), "screen"),
            (([("舞会入场手环", "入场手环"), ("舞会歌单卡", "歌单卡")],
              [("dance night entry band", "entry band"), ("DJ playlist card", "playlist card")]), "small")]

ASKS81 = ["劳驾帮忙设计一下{d}", "{d}这次想请设计老师出手", "我们想做一个{d}，能排上吗", "有空的话帮我们弄个{d}"]
EN_ASKS81 = ["Could you work up a {d} for us?", "Fancy doing a {d} for us?", "Any room in your week for a {d}?",
             "Might you have a go at a {d}?"]
# backdrops and signs are measured large, cards and tickets small, booklets in pages, screens in pixels
LARGE81 = ([("3.2米×2米 喷绘", "3.2m×2m"), ("A1 竖起来排", "A1"), ("宽2.6米 高1.9米", "2.6m×1.9m"), ("630×890mm", "630mm×890mm")],
           [("3.2m x 2m", "3.2m×2m"), ("A1 upright, please", "A1"), ("2.6m wide, 1.9m high", "2.6m×1.9m"), ("630 x 890 mm", "630mm×890mm")])
SMALL81 = ([("88×57毫米", "88mm×57mm"), ("A7 正反两面", "A7"), ("6.5×9厘米", "6.5cm×9cm"), ("70×120mm", "70mm×120mm")],
           [("88 x 57 mm", "88mm×57mm"), ("A7, both faces printed", "A7"), ("70 by 120mm", "70mm×120mm")])
PAGE81 = ([("A5 骑马钉 16页", "A5"), ("146×210毫米", "146mm×210mm"), ("B6 对折", "B6")],
          [("A5, 16 pages stapled", "A5"), ("146 x 210 mm", "146mm×210mm"), ("B6, folded", "B6")])
SCREEN81 = ([("1170×1560 像素", "1170×1560"), ("1366*768", "1366×768"), ("900×1600", "900×1600")],
            [("1170 x 1560 px", "1170×1560"), ("1366x768", "1366×768"), ("900 by 1600", "900×1600")])
SIZES81 = dict(large=LARGE81, small=SMALL81, page=PAGE81, screen=SCREEN81)
SIZE_FORMS81 = ["出{s}的样", "版面按{s}排", "成稿按{s}来"]
EN_SIZE_FORMS81 = ["{s} trimmed", "to print at {s}", "{s}, if that works"]
DEADLINES81 = [("周六汇报课前", "周六汇报课"), ("1月9日下午四点前", "1月9日下午四点"), ("寒假班开课前", "寒假班开课"),
               ("本月23号之前", "本月23号"), ("期末家长观摩课前", "期末家长观摩课"), ("下周三排练前", "下周三排练")]
EN_DEADLINES81 = [("by the tech rehearsal", "tech rehearsal"), ("before the Jan 11 open evening", "Jan 11 open evening"),
                  ("by Wednesday's staff meeting", "Wednesday's staff meeting"), ("by Jan 14th", "Jan 14th"),
                  ("before spring term starts", "spring term starts")]
DEADLINE_FORMS81 = ["{t}要送印厂", "{t}发我就行", "争取{t}出定稿"]
EN_DEADLINE_FORMS81 = ["could we see it {t}?", "{t}, if you can manage", "ideally with us {t}"]
CHATTER81 = ["三楼琴房空调又坏了", "周四芭蕾课改到B教室", "谁借走了节拍器记得还", "把杆那边地胶翘起来了", "前台的松香卖完了"]
EN_CHATTER81 = ["Studio B mirror is being fixed Friday", "Who borrowed the spare metronome?", "The upright in room 3 is flat again",
                "Please sign pupils in at reception"]
ACKS81 = ["行，我先起两版草图", "收到，素材打包发我", "可以的，明天给初稿", "没问题，我排进去"]
EN_ACKS81 = ["Sure, I'll sketch something", "Happy to, send the logo over", "Yes, first draft tomorrow", "Fine by me, queued"]


person81 = novel.person_of(EN_FIRST81, EN_LAST81, PINYIN81, ["Qin", "Tang", "Song"], RARE81, COMMON81, GIVEN81, rare_share=0.02)


WORDS81 = dict(person=person81, asks=(ASKS81, EN_ASKS81), deadlines=(DEADLINES81, EN_DEADLINES81),
               size_forms=(SIZE_FORMS81, EN_SIZE_FORMS81), deadline_forms=(DEADLINE_FORMS81, EN_DEADLINE_FORMS81), mend=novel.as_written)


content81 = novel.content_of(WORDS81, EN_FIRST81, EN_LAST81)


def content_for81(rng, kinds, **kw):
    """content81() for one of a look's kinds of thing to design, in the sizes that kind comes in."""
    deliverables, sizes = rng.choice(kinds)
    return content81(rng, deliverables, SIZES81[sizes], **kw)


def when81(rng, k):
    return ui(rng, k, ["刚刚", "8分钟前", "19:52", "昨天 20:15"], ["just now", "8 min ago", "7:52 PM", "Yesterday 8:15 PM"])


def cell(c, x, y, w, text, size, colour, role, bold=False):
    """A sheet cell's text wrapped inside its column; returns the lines drawn."""
    lines = wrap(c, text, size, w - 14) or [""]
    for i, line in enumerate(lines):
        c.text(x + 7, y + 8 + i * size * 1.45, line, size, colour, role, bold=bold)
    return len(lines)


def cell_lines(c, text, size, w):
    return max(1, len(wrap(c, text, size, w - 14)))


# ---------------------------------------------------------------- looks

def cx_term_log(rng, scale, fonts):
    """A music school's shared term log open in a spreadsheet: a row per matter raised (a piano to tune, rosin to
    buy, a hall to book), the design request one row of it with its size and date in their own cells, the asker in
    the 'Raised by' column and the teacher following it up in the next; the signed-in colleague at the top and the
    selected cell repeated in the formula bar."""
    k = content_for81(rng, SCHOOL81, no_size=0.15, no_deadline=0.15)
    c = Canvas(1280, 660, scale, (255, 255, 255), fonts)
    fg, grey, rule = (32, 33, 36), (95, 99, 104), (218, 220, 224)
    accent = rng.choice([(16, 124, 65), (30, 110, 200), (170, 80, 30)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 58, (248, 249, 250))
    c.rect(16, 12, 28, 34, accent, radius=4)
    c.text(56, 9, ui(rng, k, ["悦音艺术学校 · 春季学期事务登记"], ["Harmonia Music School · Spring term log"]), 16, fg, "chrome")
    c.text(56, 34, ui(rng, k, ["文件  编辑  查看  插入  格式  数据  工具"], ["File  Edit  View  Insert  Format  Data  Tools"]), 12,
           grey, "chrome")
    c.rect(c.w - 112, 13, 70, 32, accent, radius=16)
    c.text(c.w - 96, 20, ui(rng, k, ["共享"], ["Share"]), 13, (255, 255, 255), "chrome", bold=True)
    dot(c, c.w - 36, 14, 30, rng, d[5])
    c.text_right(c.w - 124, 21, ui(rng, k, ["{n}（我）"], ["{n} (you)"]).format(n=d[5]), 12, grey, "meta")
    heads = ui(rng, k, [["日期", "校区", "事项", "尺寸/规格", "截止", "提出人", "跟进人"]],
               [["Date", "Campus", "Item", "Size", "Needed by", "Raised by", "Owner"]])
    widths = [84, 80, 370, 140, 170, 170, 170]
    xs = [44]
    for w in widths:
        xs.append(xs[-1] + w)
    rows = pick(rng, k, [[("3号琴房钢琴调律", "—"), ("采购松香和备用琴弦", "本周五"), ("舞蹈室把杆加固", "—"),
                          ("周六礼堂借用登记", "周四"), ("新学员分班名单", "开学前")]],
                [[("Tune the upright in Room 3", "—"), ("Order rosin and spare strings", "Friday"),
                  ("Fix the loose barre in Studio 2", "—"), ("Book the hall for Saturday", "Thursday"),
                  ("Sort new pupils into groups", "before term")]])
    rng.shuffle(rows)
    at = rng.randrange(1, 4)
    campuses = ui(rng, k, [["本部", "东校区", "滨江"]], [["Main", "Riverside", "North"]])
    size = k["size_text"] or "—"
    y0 = 108
    c.rect(0, 62, c.w, 36, (255, 255, 255))
    c.rect(0, 98, c.w, 1, rule)
    ref = "C%d" % (at + 2)
    c.text(12, 72, ref, 13, grey, "chrome")
    c.rect(64, 66, 1, 28, rule)
    c.text(76, 72, "fx", 13, grey, "chrome")
    c.text(104, 72, fit(c, k["ask"], 13, c.w - 130), 13, fg, "meta")
    c.rect(0, y0, c.w, 22, (248, 249, 250))
    for i, x in enumerate(xs[:-1]):
        c.text(x + widths[i] / 2 - 4, y0 + 3, "ABCDEFG"[i], 11, grey, "chrome")
    y = y0 + 22
    table = [(list(heads), "chrome")]
    for i, (item, by) in enumerate(rows):
        if i == at:
            table.append((["", "", k["ask"], size, due(k) or "—", k["asker"], d[0]], "ask"))
        table.append((["", "", item, "—", by, d[1 + i % 4], d[(3 + i) % 5]], "meta"))
    for r, (values, kind) in enumerate(table):
        if kind != "chrome":
            values[0] = ui(rng, k, ["1月%d日"], ["%d Jan"]) % (3 + r * 2)
            values[1] = rng.choice(campuses)
        size_ = 13
        h = max(cell_lines(c, v, size_, w) for v, w in zip(values, widths)) * size_ * 1.45 + 14
        c.rect(0, y, 44, h, (248, 249, 250))
        c.text(16 if r < 9 else 12, y + 8, str(r + 1), 11, grey, "chrome")
        if kind == "chrome":
            c.rect(44, y, c.w - 44, h, (243, 246, 244))
        for i, (v, w) in enumerate(zip(values, widths)):
            if kind == "chrome":
                role = "chrome"
            elif kind == "ask":
                role = "sender" if i == 5 else "body" if i in (2, 3, 4) else "meta"
            else:
                role = "meta"
            cell(c, xs[i], y, w, v, size_, fg, role, bold=kind == "chrome")
        if kind == "ask":
            c.rect(xs[2], y, widths[2], h, None, outline=accent)
            c.rect(xs[2] + 1, y + 1, widths[2] - 2, h - 2, None, outline=accent)
        y += h
        c.rect(0, y, c.w, 1, rule)
    for x in xs:
        c.rect(x, y0, 1, y - y0, rule)
    c.rect(0, c.h - 40, c.w, 40, (248, 249, 250))
    tabs = ui(rng, k, [["事务登记", "课表", "琴房预约"]], [["Term log", "Timetable", "Room bookings"]])
    x = 60
    for i, t in enumerate(tabs):
        w = c.width(t, 13) + 30
        if i == 0:
            c.rect(x, c.h - 40, w, 40, (255, 255, 255))
        c.text(x + 15, c.h - 29, t, 13, accent if i == 0 else grey, "chrome", bold=i == 0)
        x += w + 4
    return c, k["truth"]


def cx_showcase_mail(rng, scale, fonts):
    """A desktop mail client on a dance studio's mail about its winter showcase: the message list with the asker's
    mail selected among others, the reading pane with From, To and Cc rows, the request in the body and an earlier
    mail from a parent quoted under it; the signature names only the studio."""
    k = content_for81(rng, RECITAL81)
    c = Canvas(1300, 800, scale, (255, 255, 255), fonts)
    fg, grey, accent = (28, 30, 36), (108, 112, 122), rng.choice([(0, 110, 190), (180, 50, 90), (90, 70, 170)])
    d = k["decoys"]
    c.rect(0, 0, 190, c.h, (242, 243, 246))
    c.rect(14, 16, 162, 36, accent, radius=6)
    c.text(34, 24, ui(rng, k, ["写邮件"], ["New mail"]), 14, (255, 255, 255), "chrome", bold=True)
    for i, f in enumerate(ui(rng, k, [["收件箱  9", "已发送", "草稿", "演出筹备", "家长来信", "已删除"]],
                             [["Inbox  9", "Sent", "Drafts", "Showcase", "Parents", "Deleted"]])):
        if i == 0:
            c.rect(8, 68, 174, 30, mix((242, 243, 246), accent, 0.15), radius=4)
        c.text(24, 74 + i * 36, f, 13, fg, "chrome", bold=i == 0)
    lx, lw = 190, 340
    c.rect(lx, 0, 1, c.h, (222, 224, 230))
    c.rect(lx + 12, 14, lw - 24, 32, (244, 245, 248), radius=16)
    c.text(lx + 28, 21, ui(rng, k, ["搜索邮件"], ["Search mail"]), 13, grey, "chrome")
    subject = pick(rng, k, ["冬季汇演宣传物料", "年末汇报演出：几件要准备的事"], ["Winter showcase - publicity",
                                                                  "Year-end showcase: things to sort"])
    others = [(d[3],) + pick(rng, k, [("演出服试穿时间", "女儿周六只能下午来试穿"), ("关于一月学费", "附件是缴费明细")],
                             [("Costume fitting times", "My daughter can only do Saturday afternoon"),
                              ("January fees", "Breakdown attached")]),
              (d[4],) + pick(rng, k, [("舞台地胶报价", "含运输和安装，请查收"), ("剧场合同", "盖章页已扫描")],
                             [("Dance floor hire quote", "Includes delivery and fitting"),
                              ("Theatre contract", "Signed page scanned")]),
              (d[5], pick(rng, k, ["周四成人班停课", "新学期课表"], ["No adult class Thursday", "New term timetable"]),
               pick(rng, k, CHATTER81, EN_CHATTER81))]
    sel = rng.randrange(0, 3)
    items = others[:sel] + [(k["asker"], subject, k["ask"])] + others[sel:]
    times, stamps = ui(rng, k, [(["21:06", "18:40", "昨天", "12/14"], ["12月16日 周二 21:06", "12月16日 周二 18:40", "12月15日 周一 20:12"])],
                       [(["9:06 PM", "6:40 PM", "Yesterday", "14 Dec"], ["Tue 16 Dec, 9:06 PM", "Tue 16 Dec, 6:40 PM",
                                                                          "Mon 15 Dec, 8:12 PM"])])
    for i, (who, subj, preview) in enumerate(items):
        y = 60 + i * 92
        if who == k["asker"]:
            c.rect(lx + 1, y, lw - 1, 92, mix((255, 255, 255), accent, 0.1))
            c.rect(lx + 1, y, 3, 92, accent)
        c.text(lx + 18, y + 12, fit(c, who, 14, 220), 14, fg, "sender" if who == k["asker"] else "meta", bold=True)
        c.text_right(lx + lw - 14, y + 14, times[i], 11, grey, "time")
        c.text(lx + 18, y + 36, fit(c, subj, 13, lw - 36), 13, fg, "meta")
        c.text(lx + 18, y + 58, fit(c, preview, 12, lw - 36), 12, grey, "meta")
        c.rect(lx + 12, y + 91, lw - 24, 1, (232, 234, 238))
    x, w = lx + lw + 30, c.w - lx - lw - 60
    c.text(x, 22, fit(c, subject, 20, w), 20, fg, "meta", bold=True)
    mail = "%s@%s" % (rng.choice(["hello", "office", "showcase"]), rng.choice(["pointe-ribbon.dance", "zujian-wudao.cn"]))
    dot(c, x, 66, 40, rng, k["asker"])
    label = ui(rng, k, ["发件人："], ["From: "])
    c.text(x + 52, 64, label, 13, grey, "chrome")
    lw2 = c.width(label, 13)
    c.text(x + 52 + lw2, 63, k["asker"], 14, fg, "sender", bold=True)
    c.text(x + 58 + lw2 + c.width(k["asker"], 14, True), 64, "<%s>" % mail, 12, grey, "meta")
    c.text(x + 52, 86, ui(rng, k, ["收件人：{a}    抄送：{b}；{c}"], ["To: {a}    Cc: {b}; {c}"]).format(a=d[0], b=d[1], c=d[2]),
           12, grey, "meta")
    c.text_right(c.w - 30, 66, stamps[sel], 12, grey, "time")
    c.rect(x, 120, w, 1, (230, 232, 236))
    y = 140
    c.text(x, y, pick(rng, k, ["{n}你好，", "{n}，晚上好："], ["Hi {n},", "Evening {n},"]).format(n=d[0]), 14, fg, "meta")
    y = lines_at(c, x, y + 32, pick(rng, k, ["汇演定在一月第二个周末，剧场已经订好，二十四个节目，彩排安排在前一天。",
                                          "今年汇演有芭蕾、爵士和中国舞三个专场，节目单下周定稿。"],
                                 ["The showcase is the second weekend of January; the theatre is booked and we have "
                                  "twenty-four pieces, with a tech run the day before.",
                                  "Three programmes this year - ballet, jazz and contemporary - running order fixed next "
                                  "week."]), 14, fg, "meta", w, 1.6) + 10
    y = lines_at(c, x, y, request_text2(rng, k, joined=rng.random() < 0.6), 14, fg, "body", w, 1.6) + 10
    y = lines_at(c, x, y, pick(rng, k, ["照片和标志我都放共享盘了，谢谢！", "辛苦啦，有问题随时说。"],
                                ["Photos and the logo are in the shared drive. Thanks so much!",
                                 "Thank you - shout if you need anything."]), 14, fg, "meta", w, 1.6) + 12
    c.text(x, y, "—", 14, grey, "meta")
    c.text(x, y + 22, ui(rng, k, ["足尖舞蹈工作室 · 教务"], ["Pointe & Ribbon Dance Studio · Office"]), 12, grey, "meta")
    y += 62
    c.text(x, y, ui(rng, k, ["在 12月14日 20:41，{n} 写道："], ["On 14 Dec at 20:41, {n} wrote:"]).format(n=d[3]), 12, grey,
           "meta")
    y += 24
    quoted = pick(rng, k, ["老师好，孩子这次跳两个节目，演出服需要另外买吗？票能不能多留两张给爷爷奶奶？",
                           "请问汇演当天家长几点可以进场？我们想提前占位置拍照。"],
                  ["Hello, our two are in two pieces each - do we buy the costumes? And could we keep two extra tickets "
                   "for the grandparents?", "What time can parents get in on the day? We'd like seats near the front for photos."])
    end = lines_at(c, x + 14, y, quoted, 12, grey, "meta", w - 20, 1.6)
    c.rect(x, y, 3, end - y, (200, 204, 212))
    return c, k["truth"]


def cx_tuner_job(rng, scale, fonts):
    """A piano tuner's field-service app on a job record: the customer, the piano and the technician as label-value
    rows, the readings taken, and beside them an internal request card with 'Submitted by' and 'Assigned to' rows,
    the size and the date needed as fields, and the request itself mentioning the customer."""
    k = content_for81(rng, TUNER81, no_deadline=0.15)
    c = Canvas(1240, 780, scale, (243, 244, 246), fonts)
    fg, grey, accent = (30, 34, 40), (112, 118, 128), rng.choice([(196, 120, 20), (30, 120, 110), (70, 90, 170)])
    d = k["decoys"]
    c.rect(0, 0, 200, c.h, (34, 38, 46))
    c.text(20, 20, ui(rng, k, ["律匠调律"], ["TrueTemper"]), 18, (255, 255, 255), "chrome", bold=True)
    c.text(20, 46, ui(rng, k, ["钢琴服务管理"], ["Piano service desk"]), 11, (170, 176, 186), "chrome")
    for i, m in enumerate(ui(rng, k, [["今日工单", "客户", "日程", "配件库存", "报表"]],
                             [["Today's jobs", "Customers", "Schedule", "Parts", "Reports"]])):
        if i == 0:
            c.rect(10, 86, 180, 34, (52, 58, 70), radius=6)
        c.text(26, 94 + i * 42, m, 13, (230, 232, 236) if i == 0 else (170, 176, 186), "chrome")
    x = 224
    c.text(x, 22, ui(rng, k, ["工单 #T-%d · 上门调律"], ["Job #T-%d · Home visit"]) % rng.randrange(1000, 9999), 20, fg, "chrome",
           bold=True)
    chip(c, x, 56, ui(rng, k, ["已完成"], ["Completed"]), 12, (255, 255, 255), accent, "chrome")
    c.text(x + 90, 60, ui(rng, k, ["12月15日 14:00–15:30"], ["15 Dec, 2:00–3:30 PM"]), 12, grey, "time")
    w1 = 540
    c.rect(x, 96, w1, 300, (255, 255, 255), radius=8)
    c.text(x + 20, 112, ui(rng, k, ["客户与琴"], ["Customer & piano"]), 15, fg, "chrome", bold=True)
    model = pick(rng, k, ["清音 UP-121 立式", "鸣岚 GP-158 三角"], ["Ashcombe 121 upright", "Verlaine 158 grand"])
    rows = [(ui(rng, k, ["客户"], ["Customer"]), d[0]),
            (ui(rng, k, ["电话"], ["Phone"]), ui(rng, k, ["13%d"], ["07%d"]) % rng.randrange(10 ** 8, 10 ** 9)),
            (ui(rng, k, ["地址"], ["Address"]), pick(rng, k, ["梧桐苑 7栋 1202", "湖滨路 36号 3单元"], ["14 Larch Close", "Flat 3, 9 Mill Lane"])),
            (ui(rng, k, ["琴型"], ["Piano"]), model),
            (ui(rng, k, ["上次调律"], ["Last tuned"]), "2024-06-12"),
            (ui(rng, k, ["负责技师"], ["Technician"]), d[1])]
    for i, (label, value) in enumerate(rows):
        field(c, x + 20, 150 + i * 38, label, fit(c, value, 13, w1 - 160), 13, fg, grey, "meta", 120)
    c.rect(x, 412, w1, 340, (255, 255, 255), radius=8)
    c.text(x + 20, 428, ui(rng, k, ["调律记录"], ["Service readings"]), 15, fg, "chrome", bold=True)
    readings = [(ui(rng, k, ["调前音高"], ["Pitch before"]), "A4 = %.1f Hz" % rng.choice([436.5, 437.0, 438.2])),
                (ui(rng, k, ["调后音高"], ["Pitch after"]), "A4 = 440.0 Hz"),
                (ui(rng, k, ["室内湿度"], ["Humidity"]), "%d%%" % rng.randrange(42, 66)),
                (ui(rng, k, ["工时"], ["Labour"]), ui(rng, k, ["1.5 小时"], ["1.5 h"]))]
    for i, (label, value) in enumerate(readings):
        field(c, x + 20, 466 + i * 36, label, value, 13, fg, grey, "meta", 120)
    c.text(x + 20, 622, ui(rng, k, ["技师备注"], ["Technician notes"]), 13, grey, "chrome")
    lines_at(c, x + 20, 648, pick(rng, k, ["中音区F4琴槌需要整形，下次带毡。踏板有杂音已处理。",
                                        "低音区两根弦有锈，建议明年更换；琴房太干，已提醒加湿。"],
                                  ["F4 hammer needs reshaping, bring felt next time. Pedal squeak fixed.",
                                   "Two bass strings rusty, replace next year; room very dry, advised a humidifier."]),
             13, fg, "meta", w1 - 40, 1.6)
    sx, sw = x + w1 + 20, c.w - x - w1 - 44
    c.rect(sx, 96, sw, 656, (255, 255, 255), radius=8)
    c.rect(sx, 96, sw, 4, accent)
    c.text(sx + 20, 114, ui(rng, k, ["内部请求 · 设计"], ["Internal request · Design"]), 15, fg, "chrome", bold=True)
    c.text(sx + 20, 140, ui(rng, k, ["关联此工单"], ["Linked to this job"]), 11, grey, "chrome")
    rows = [(ui(rng, k, ["提交人"], ["Submitted by"]), k["asker"], "sender"),
            (ui(rng, k, ["指派给"], ["Assigned to"]), d[2], "meta"),
            (ui(rng, k, ["尺寸"], ["Size"]), k["size_text"] or ui(rng, k, ["待定"], ["TBC"]), "body" if k["size_text"] else "chrome"),
            (ui(rng, k, ["需要日期"], ["Needed by"]), due(k) or ui(rng, k, ["未填"], ["not set"]), "body" if due(k) else "chrome")]
    for i, (label, value, role) in enumerate(rows):
        field(c, sx + 20, 172 + i * 38, label, fit(c, value, 13, sw - 160), 13, fg, grey, role, 120)
    c.rect(sx + 20, 330, sw - 40, 1, (230, 232, 236))
    c.text(sx + 20, 344, ui(rng, k, ["说明"], ["Details"]), 13, grey, "chrome")
    note = k["ask"] + ("" if k["ask"].endswith("?") else "？" if k["ask"].endswith("吗") else pick(rng, k, ["。"], ["."])) + \
        pick(rng, k, ["今天的客户{n}也问有没有这种卡片。", "像{n}家这样一年调两次的客户可以先发。"],
             [" Today's customer, {n}, asked if we had one.", " Customers like {n} who book twice a year would get the first batch."]
             ).format(n=d[0])
    y = lines_at(c, sx + 20, 372, note, 13, fg, "body", sw - 40, 1.6) + 20
    c.rect(sx + 20, y, sw - 40, 1, (230, 232, 236))
    c.text(sx + 20, y + 14, ui(rng, k, ["动态"], ["Activity"]), 13, grey, "chrome")
    for i, e in enumerate([ui(rng, k, ["{n} 创建了请求"], ["{n} created the request"]).format(n=k["asker"]),
                           ui(rng, k, ["{n} 已查看"], ["{n} viewed it"]).format(n=d[2])]):
        c.circle(sx + 22, y + 48 + i * 30, 8, accent if i == 0 else (200, 204, 210))
        c.text(sx + 40, y + 43 + i * 30, fit(c, e, 12, sw - 130), 12, grey, "meta")
        c.text_right(sx + sw - 20, y + 43 + i * 30, ui(rng, k, [["16:05", "16:40"]], [["4:05 PM", "4:40 PM"]])[i], 11, grey,
                     "time")
    return c, k["truth"]


def cx_masterclass_call(rng, scale, fonts):
    """An online piano masterclass in a video call: the host's tile at the piano, a strip of pupils' tiles, a
    toolbar, and a chat sidebar written 'name: text' where the asker's line carries the request; the host, the
    pupils and the signed-in designer ('me') elsewhere."""
    k = content_for81(rng, ONLINE81)
    c = Canvas(1280, 760, scale, (24, 25, 28), fonts)
    fg, grey, panel = (232, 233, 236), (150, 154, 162), (38, 40, 45)
    accent = rng.choice([(46, 140, 255), (60, 180, 120), (230, 120, 60)])
    d = k["decoys"]
    c.text(20, 14, pick(rng, k, ["线上大师课：肖邦夜曲的踏板", "线上大师课：巴赫创意曲的分句"],
                        ["Online masterclass: pedalling in Chopin's nocturnes", "Online masterclass: phrasing Bach inventions"]),
           15, fg, "chrome", bold=True)
    c.text_right(880, 16, "01:%02d:%02d" % (rng.randrange(0, 40), rng.randrange(60)), 13, grey, "time")
    c.rect(20, 48, 860, 470, (12, 12, 14), radius=8)
    # the host at an upright: a keyboard across the tile
    c.rect(100, 110, 700, 190, (60, 40, 32))
    c.rect(100, 110, 700, 12, (78, 54, 44))
    for j in range(2):  # the score open on the music desk
        c.rect(290 + j * 162, 150, 158, 130, (236, 232, 220))
        for r in range(5):
            for l in range(5):
                c.rect(302 + j * 162, 164 + r * 23 + l * 3, 134, 1, (120, 120, 120))
    c.rect(120, 300, 660, 110, (245, 245, 240))
    for i in range(36):
        c.rect(120 + i * 18.3, 300, 1, 110, (150, 150, 150))
    for i in range(35):
        if i % 7 not in (2, 6):
            c.rect(120 + i * 18.3 + 12, 300, 11, 66, (20, 20, 22))
    host = ui(rng, k, ["{n}（主持人）"], ["{n} (Host)"]).format(n=d[0])
    c.rect(30, 482, c.width(host, 13) + 20, 26, (0, 0, 0), radius=4)
    c.text(40, 486, host, 13, fg, "meta")
    tiles = [d[1], d[2], d[3], k["asker"] if rng.random() < 0.5 else d[4]]
    for i, n in enumerate(tiles):
        tx = 20 + i * 218
        c.rect(tx, 530, 206, 130, panel, radius=8)
        c.circle(tx + 78, 560, 50, rng.choice(gen.AVATARS))
        c.text(tx + 10, 634, fit(c, n, 12, 186), 12, fg, "meta")
    c.rect(0, 680, 900, 80, (30, 31, 35))
    for i, b in enumerate(ui(rng, k, [["静音", "开启视频", "共享屏幕", "聊天", "参会者 %d" % rng.randrange(9, 30), "离开"]],
                             [["Mute", "Start video", "Share", "Chat", "People %d" % rng.randrange(9, 30), "Leave"]])):
        col = (220, 60, 60) if i == 5 else fg
        c.text(60 + i * 140, 712, b, 13, col, "chrome")
    sx = 900
    c.rect(sx, 0, c.w - sx, c.h, panel)
    c.text(sx + 18, 16, ui(rng, k, ["聊天"], ["Chat"]), 16, fg, "chrome", bold=True)
    c.rect(sx, 50, c.w - sx, 1, (60, 62, 68))
    me = ui(rng, k, ["我"], ["Me"])
    sep = "：" if not k["english"] else ": "
    parts = request_text2(rng, k, joined=rng.random() < 0.6).split("\n")
    msgs = [(d[4], pick(rng, k, ["老师能再弹一遍第12小节吗", "右踏板是半踩吗？"], ["Could you play bar 12 again?",
                                                                 "Is that a half pedal there?"]), "meta"),
            (d[1], pick(rng, k, ["声音有点卡，我重进一下", "谱子在群文件里"], ["Audio dropped, rejoining", "The score is in the files tab"]),
             "meta")]
    msgs += [(k["asker"], p, "body") for p in parts]
    msgs.append((me, pick(rng, k, ACKS81, EN_ACKS81), "meta"))
    y = 66
    times = ["19:%02d" % m for m in sorted(rng.sample(range(10, 58), len(msgs)))]
    for i in range(1, len(msgs)):
        if msgs[i][0] == msgs[i - 1][0]:
            times[i] = times[i - 1]
    for i, ((name, text, role), t) in enumerate(zip(msgs, times)):
        if i == 0 or t != times[i - 1]:
            c.text(sx + 18, y, t, 10, grey, "time")
            y += 18
        nw = c.width(name + sep, 13, True)
        c.text(sx + 18, y, name + sep, 13, accent, "sender" if role == "body" else "meta", bold=True)
        for line in wrap(c, text, 13, c.w - sx - 36 - nw):
            c.text(sx + 18 + nw, y, line, 13, fg, role)
            y += 20
        y += 12
    c.text(sx + 18, c.h - 86, ui(rng, k, ["发送给：所有人"], ["To: Everyone"]), 11, grey, "chrome")
    c.rect(sx + 14, c.h - 64, c.w - sx - 28, 48, (54, 56, 62), radius=6)
    c.text(sx + 26, c.h - 50, ui(rng, k, ["输入消息…"], ["Type a message…"]), 13, grey, "chrome")
    return c, k["truth"]


def cx_syllabus_doc(rng, scale, fonts):
    """A shared document of a music school's grading syllabus with the comment column down the right: a teacher's
    query on one piece, the asker's comment (with an @mention of the colleague she wants it from) carrying the
    request, a reply under it; the document's owner and last editor in the header."""
    k = content_for81(rng, EXAM81)
    c = Canvas(1280, 800, scale, (240, 242, 245), fonts)
    fg, grey = (32, 33, 36), (110, 114, 120)
    accent = rng.choice([(26, 115, 232), (200, 120, 20), (120, 70, 170)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 92, (255, 255, 255))
    c.rect(16, 14, 26, 34, accent, radius=3)
    title = pick(rng, k, ["2025 钢琴考级曲目安排（3–6级）", "钢琴考级曲目与考场须知（修订稿）"],
                 ["2025 piano grades 3-6: pieces and studies", "Piano grades: pieces and exam day notes (revised)"])
    c.text(54, 10, title, 16, fg, "meta")
    c.text(54, 36, ui(rng, k, ["文件  编辑  插入  格式  工具"], ["File  Edit  Insert  Format  Tools"]), 12, grey, "chrome")
    c.rect(c.w - 110, 16, 86, 32, accent, radius=16)
    c.text(c.w - 92, 23, ui(rng, k, ["共享"], ["Share"]), 13, (255, 255, 255), "chrome", bold=True)
    c.rect(0, 60, c.w, 32, (246, 248, 250))
    c.text(20, 67, ui(rng, k, ["正文    宋体    12    B  I  U    ≡"], ["Normal text    Serif    12    B  I  U    ≡"]), 12, grey,
           "chrome")
    px, pw = 60, 760
    c.rect(px, 108, pw, c.h - 108, (255, 255, 255))
    y = 146
    c.text(px + 60, y, title, 22, fg, "meta", bold=True)
    y += 44
    c.text(px + 60, y, ui(rng, k, ["所有者：{a}    最后编辑：{b}（昨天 22:10）"], ["Owner: {a}    Last edited by {b} (yesterday 22:10)"])
           .format(a=d[0], b=d[1]), 12, grey, "meta")
    y += 40
    heads = ui(rng, k, [["级别", "练习曲", "乐曲", "指导老师"]], [["Grade", "Study", "Piece", "Teacher"]])
    xs = [px + 60, px + 150, px + 340, px + 560]
    for xx, h in zip(xs, heads):
        c.text(xx, y, h, 13, fg, "chrome", bold=True)
    c.rect(px + 60, y + 26, pw - 120, 1, (200, 202, 206))
    studies = pick(rng, k, [["车尔尼 599 No.45", "车尔尼 849 No.12", "车尔尼 299 No.6", "车尔尼 740 No.1"]],
                   [["Czerny Op.599 No.45", "Burgmüller Op.100 No.2", "Czerny Op.299 No.6", "Heller Op.47 No.15"]])
    pieces = pick(rng, k, [["小步舞曲 G大调", "小奏鸣曲 Op.36 No.1", "致爱丽丝", "夜曲 Op.9 No.2"]],
                  [["Minuet in G", "Sonatina Op.36 No.1", "Für Elise", "Nocturne Op.9 No.2"]])
    anchor_y = 0
    for i in range(4):
        yy = y + 40 + i * 36
        if i == 2:
            c.rect(xs[2] - 4, yy - 4, c.width(pieces[i], 13) + 8, 24, (255, 236, 170))
            anchor_y = yy
        c.text(xs[0], yy, str(3 + i), 13, fg, "meta")
        c.text(xs[1], yy, studies[i], 13, fg, "meta")
        c.text(xs[2], yy, pieces[i], 13, fg, "meta")
        c.text(xs[3], yy, d[2 + i % 3], 13, fg, "meta")
    y += 40 + 4 * 36 + 20
    head = ui(rng, k, ["考试当天"], ["On the day"])
    c.rect(px + 56, y - 3, c.width(head, 15, True) + 8, 26, (255, 236, 170))
    c.text(px + 60, y, head, 15, fg, "meta", bold=True)
    anchor2 = y
    y = lines_at(c, px + 60, y + 34, pick(rng, k, ["考生提前三十分钟到候考室，带准考证和身份证件。每人十二分钟，含音阶和视奏。",
                                                 "候考室在二楼，家长不进考场。考完当天不出成绩，证书一个月后到校。"],
                                     ["Candidates arrive thirty minutes early with their entry slip. Each exam is twelve "
                                      "minutes, scales and sight-reading included.",
                                      "The waiting room is upstairs; parents stay outside. Results are posted, certificates "
                                      "arrive a month later."]), 13, fg, "meta", pw - 120, 1.7)
    cx, cw = px + pw + 24, c.w - px - pw - 44
    cards = [(d[2], pick(rng, k, ["这首对5级偏难，换成小奏鸣曲？", "这首和去年重复了"], ["Too hard for grade 5? Maybe a sonatina",
                                                                   "We used this one last year"]), anchor_y, None),
             (k["asker"], "@%s " % d[3] + request_text2(rng, k, joined=rng.random() < 0.6), anchor2,
              (d[3], pick(rng, k, ACKS81, EN_ACKS81)))]
    yc = 118
    stamps = ui(rng, k, [["昨天 21:40", "今天 09:12"], ["19:05", "刚刚"]], [["Yesterday 9:40 PM", "9:12 AM"], ["7:05 PM", "just now"]])
    for (name, text, ay, reply), stamp in zip(cards, stamps):
        yc = max(yc, ay - 20)
        lines = wrap(c, text, 13, cw - 32)
        h = 66 + len(lines) * 20 + (74 if reply else 0)
        mine = name == k["asker"]
        c.rect(cx, yc, cw, h, (255, 255, 255), radius=8, outline=accent if mine else (222, 224, 228))
        dot(c, cx + 14, yc + 14, 28, rng, name)
        c.text(cx + 52, yc + 12, fit(c, name, 13, cw - 70), 13, fg, "sender" if mine else "meta", bold=True)
        c.text(cx + 52, yc + 32, stamp, 11, grey, "time")
        yy = yc + 56
        for line in lines:
            c.text(cx + 16, yy, line, 13, fg, "body" if mine else "meta")
            yy += 20
        if reply:
            c.rect(cx + 16, yy + 4, cw - 32, 1, (230, 232, 236))
            c.text(cx + 16, yy + 14, reply[0], 12, fg, "meta", bold=True)
            c.text(cx + 16, yy + 36, fit(c, reply[1], 13, cw - 32), 13, fg, "meta")
        yc += h + 14
    return c, k["truth"]


def cx_lock_notices(rng, scale, fonts):
    """A phone's lock screen stacked with notifications: a class reminder, a parent's chat message, a mail, a fee
    received, and a cloud drive's 'X shared a folder with you' whose note carries the request."""
    k = content_for81(rng, TRIAL81)
    c = Canvas(390, 844, scale, (40, 46, 70), fonts)
    top, bottom = rng.choice([((40, 46, 90), (170, 110, 130)), ((20, 60, 70), (200, 170, 110)), ((60, 40, 80), (30, 90, 130))])
    for i in range(0, 844, 4):
        c.rect(0, i, 390, 4, mix(top, bottom, i / 844))
    white = (255, 255, 255)
    d = k["decoys"]
    clock = "%d:%02d" % (rng.randrange(8, 11), rng.randrange(60))
    c.text(24, 12, clock, 14, white, "chrome", bold=True)
    c.text_right(366, 12, "%d%%" % rng.randrange(20, 99), 12, white, "chrome")
    date = ui(rng, k, ["12月16日 星期二"], ["Tuesday 16 December"])
    c.text((c.w - c.width(date, 16)) / 2, 70, date, 16, white, "chrome")
    c.text((c.w - c.width(clock, 72, True)) / 2, 92, clock, 72, white, "chrome", bold=True)
    folder = pick(rng, k, ["「暑期班招生素材」", "「芭蕾班照片 2025」"], ["\"Summer intake assets\"", "\"Ballet class photos 2025\""])
    share = (ui(rng, k, ["云巢网盘"], ["Nestbox Drive"]), ui(rng, k, ["{n} 共享给你一个文件夹"], ["{n} shared a folder with you"])
             .format(n=k["asker"]), folder + "\n" + request_text2(rng, k, joined=True), "share")
    notes = [(ui(rng, k, ["日历"], ["Calendar"]), pick(rng, k, ["成人爵士 19:30 · B教室", "少儿芭蕾 18:00 · A教室"],
                                                         ["Adult jazz 7:30 PM · Studio B", "Junior ballet 6:00 PM · Studio A"]),
              ui(rng, k, ["30分钟后"], ["in 30 minutes"]), "meta"),
             (ui(rng, k, ["微聊"], ["Chatter"]), d[0], pick(rng, k, ["老师，孩子今天发烧请个假", "周六的课能调到周日吗"],
                                                             ["Sorry, she has a fever and will miss today",
                                                              "Could we move Saturday's lesson to Sunday?"]), "meta"),
             (ui(rng, k, ["邮件"], ["Mail"]), d[1], pick(rng, k, ["回复：演出服尺码 —— {n}家孩子要换M码", "回复：地胶报价"],
                                                        ["Re: costume sizes - {n}'s girl needs a medium", "Re: floor quote"])
              .format(n=d[2]), "meta"),
             (ui(rng, k, ["收款助手"], ["Payments"]), ui(rng, k, ["学费到账 ¥2,480"], ["Fee received £240.00"]),
              ui(rng, k, ["付款人：{n}"], ["From {n}"]).format(n=d[3]), "meta")]
    notes.insert(rng.randrange(1, 3), share)
    y = 200
    ago = ui(rng, k, [["现在", "5分钟前", "18分钟前", "1小时前", "2小时前"]], [["now", "5m ago", "18m ago", "1h ago", "2h ago"]])
    for n, (app, title, body, kind) in enumerate(notes):
        bw = 342
        lines = []
        for part in body.split("\n"):
            lines += wrap(c, part, 13, bw - 28)
        h = 72 + len(lines) * 19
        if y + h > c.h - 70:
            break
        c.rect(24, y, bw, h, (238, 238, 242), radius=14)
        c.rect(38, y + 12, 18, 18, rng.choice(gen.AVATARS), radius=4)
        c.text(64, y + 13, app, 11, (90, 92, 100), "chrome")
        c.text_right(24 + bw - 14, y + 13, ago[n], 11, (90, 92, 100), "time")
        c.text(38, y + 36, fit(c, title, 14, bw - 28), 14, (20, 20, 24), "sender" if kind == "share" else "meta", bold=True)
        for i, line in enumerate(lines):
            c.text(38, y + 58 + i * 19, line, 13, (40, 40, 46), "body" if kind == "share" and i else "meta")
        y += h + 10
    c.rect(140, c.h - 14, 110, 5, white, radius=3)
    return c, k["truth"]


def cx_service_card(rng, scale, fonts):
    """A piano tuner's printed service record filled in by hand and photographed, a yellow sticky note stuck on its
    lower half with the shop owner's request to the designer, signed; the customer, the technician and the
    customer's signature written on the record."""
    k = content_for81(rng, SHOP81, no_size=0.2)
    c = Canvas(860, 900, scale, (244, 241, 232), fonts)
    ink = (30, 30, 34)
    pen = rng.choice([(30, 48, 140), (36, 36, 40)])
    hand = ("/usr/share/fonts/opentype/noto/NotoSerifCJK-Light.ttc", 2, "/usr/share/fonts/opentype/noto/NotoSerifCJK-Light.ttc", 2)
    d = k["decoys"]
    title = pick(rng, k, ["律匠钢琴调律 · 服务记录单"], ["TRUETEMPER PIANO SERVICE · TUNING RECORD"])
    c.text((c.w - c.width(title, 22, True)) / 2, 46, title, 22, ink, "meta", bold=True)
    c.text_right(c.w - 60, 90, "No. %06d" % rng.randrange(10 ** 6), 13, (160, 40, 40), "meta")
    rows = [(ui(rng, k, ["客户"], ["Customer"]), d[0]), (ui(rng, k, ["日期"], ["Date"]), "2025-12-%02d" % rng.randrange(1, 16)),
            (ui(rng, k, ["琴型/编号"], ["Make / serial"]), pick(rng, k, ["清音 UP-121 / 208816"], ["Ashcombe 121 / 208816"])),
            (ui(rng, k, ["调前音高"], ["Pitch before"]), "A = %d Hz" % rng.choice([435, 436, 437])),
            (ui(rng, k, ["调后音高"], ["Pitch after"]), "A = 440 Hz"),
            (ui(rng, k, ["室内湿度"], ["Humidity"]), "%d%%" % rng.randrange(40, 70))]
    y = 126
    for i, (label, value) in enumerate(rows):
        col = i % 2
        x = 60 + col * 380
        c.text(x, y + 10, label + ("：" if not k["ui_en"] else ":"), 14, ink, "chrome")
        c.rect(x + 110, y + 34, 250, 1, ink)
        pen_text(c, hand, x + 118, y + 6, value, 18, pen, "meta")
        if col == 1:
            y += 52
    y += 16
    c.text(60, y, ui(rng, k, ["服务项目："], ["Work done:"]), 14, ink, "chrome")
    items = ui(rng, k, [["调律", "整音", "琴槌整形", "更换琴弦", "踏板调整"]], [["Tuning", "Voicing", "Hammers", "Strings", "Pedals"]])
    x = 170
    for it in items:
        c.rect(x, y + 2, 16, 16, None, outline=ink)
        if rng.random() < 0.5:
            pen_text(c, hand, x + 1, y - 4, "✓", 18, pen, "chrome")
        c.text(x + 24, y, it, 14, ink, "chrome")
        x += c.width(it, 14) + 56
    y += 50
    c.text(60, y, ui(rng, k, ["技师："], ["Technician:"]), 14, ink, "chrome")
    pen_text(c, hand, 170, y - 4, d[1], 18, pen, "meta")
    c.text(440, y, ui(rng, k, ["客户签字："], ["Customer signature:"]), 14, ink, "chrome")
    pen_text(c, hand, 600, y - 4, d[2] if rng.random() < 0.5 else d[0], 18, pen, "meta")
    c.rect(60, y + 34, 740, 1, ink)
    c.text(60, y + 46, ui(rng, k, ["建议每半年调律一次 · 预约热线 400-%03d-%04d"], ["Tune twice a year · bookings 0161 %03d %04d"])
           % (rng.randrange(1000), rng.randrange(10000)), 12, ink, "chrome")
    c.text(60, y + 90, ui(rng, k, ["备注："], ["Remarks:"]), 14, ink, "chrome")
    for r in range(7):
        c.rect(60, y + 150 + r * 44, 740, 1, (150, 148, 140))
    pen_text(c, hand, 150, y + 84, pick(rng, k, ["下次带毡，F4琴槌整形", "琴房偏干，建议加湿"], ["F4 hammer next visit", "Room dry - humidifier"]),
             17, pen, "meta")
    # the sticky note, stuck over the remarks
    text = request_text2(rng, k, joined=rng.random() < 0.5)
    lines = wrap(c, text, 19, 400)
    nx, ny = rng.randrange(150, 300), y + 150
    nh = 50 + len(lines) * 32 + 50
    c.rect(nx + 6, ny + 6, 460, nh, (200, 196, 180))
    c.rect(nx, ny, 460, nh, (252, 236, 140))
    yy = ny + 28
    for line in lines:
        pen_text(c, hand, nx + 26, yy, line, 19, pen, "body")
        yy += 32
    pen_text(c, hand, nx + 220, yy + 10, ("—— " if not k["english"] else "— ") + k["asker"], 19, pen, "sender")
    photographed(c, rng)
    return c, k["truth"]


def cx_swing_forum(rng, scale, fonts):
    """A swing dance society's forum: a thread whose opening post is the asker's, given by its byline 'Posted by',
    with a previous designer named in the post, comments from members under it; the board's moderators and this
    month's event organiser in a sidebar."""
    k = content_for81(rng, SOCIAL81)
    dark = rng.random() < 0.3
    bg, panel = ((22, 24, 28), (34, 37, 42)) if dark else ((238, 236, 232), (255, 255, 255))
    fg, grey = ((226, 226, 222), (150, 150, 156)) if dark else ((30, 30, 34), (112, 112, 120))
    accent = rng.choice([(200, 70, 60), (40, 110, 170), (150, 110, 30)])
    c = Canvas(1140, 820, scale, bg, fonts)
    d = k["decoys"]
    c.rect(0, 0, c.w, 54, accent)
    c.text(24, 15, ui(rng, k, ["城南摇摆舞社区"], ["Southbank Swing Society"]), 18, (255, 255, 255), "chrome", bold=True)
    c.text_right(c.w - 24, 19, ui(rng, k, ["活动  论坛  课程  登录"], ["Events  Forum  Classes  Sign in"]), 13, (255, 255, 255),
                 "chrome")
    c.text(24, 70, ui(rng, k, ["论坛 › 活动与舞会"], ["Forum › Events & socials"]), 12, grey, "chrome")
    mw = 760
    paras = [(pick(rng, k, ["舞会定在老厂房二楼，现场乐队加DJ，预计一百人左右。上次的海报是{n}做的，这次出差来不了。",
                            "新年第一场舞会，先上一小时入门课。去年的物料是{n}帮忙做的，今年没空。"],
                      ["The social is upstairs at the Old Mill, live band then a DJ, about a hundred people. "
                       "{n} did the last lot of artwork but is away this time.",
                       "First social of the year with an hour's taster class first. {n} did our artwork last "
                       "year but can't this time."]).format(n=d[2]), "meta"),
             (request_text2(rng, k, joined=rng.random() < 0.5), "body"),
             (pick(rng, k, ["有意向的回帖或者私信我，谢谢大家！"], ["Reply here or message me - thanks all!"]), "meta")]
    h = 88 + sum(len(wrap(c, text, 14, mw - 40)) * 22.4 + 8 for text, _ in paras) + 50
    c.rect(24, 96, mw, h, panel, radius=8)
    topic = pick(rng, k, ["下个月舞会宣传的事，求助", "一月舞会：宣传物料谁能帮忙"], ["Publicity for next month's social - help wanted",
                                                                    "January social: who can help with publicity?"])
    c.text(44, 114, fit(c, topic, 19, mw - 40), 19, fg, "meta", bold=True)
    label = ui(rng, k, ["发帖人 "], ["Posted by "])
    c.text(44, 148, label, 12, grey, "chrome")
    c.text(44 + c.width(label, 12), 148, k["asker"], 12, accent, "sender", bold=True)
    c.text(52 + c.width(label, 12) + c.width(k["asker"], 12, True), 148, "· " + ui(rng, k, ["3小时前"], ["3 hours ago"]), 12,
           grey, "time")
    y = 184
    for text, role in paras:
        y = lines_at(c, 44, y, text, 14, fg, role, mw - 40, 1.6) + 8
    y += 6
    c.text(44, y, ui(rng, k, ["▲ %d    评论 3    分享    收藏"], ["▲ %d    3 comments    Share    Save"]) % rng.randrange(5, 40),
           12, grey, "chrome")
    y = 96 + h + 14
    comments = [(d[3], pick(rng, k, ACKS81, EN_ACKS81)),
                (d[4], pick(rng, k, ["这次还是穿复古装吗？", "入门课谁来带？"], ["Is it vintage dress again?", "Who's teaching the taster?"])),
                (d[0], pick(rng, k, ["周五练习夜还在老地方", "新人记得带软底鞋"], ["Friday practice night is at the usual hall",
                                                                   "Newcomers: bring soft-soled shoes"]))]
    ago = ui(rng, k, [["2小时前", "45分钟前", "刚刚"]], [["2 hours ago", "45 min ago", "just now"]])
    for i, (name, text) in enumerate(comments):
        c.rect(24, y, mw, 100, panel, radius=8)
        dot(c, 40, y + 14, 30, rng, name)
        c.text(80, y + 14, name, 13, fg, "meta", bold=True)
        c.text(84 + c.width(name, 13, True), y + 15, "· " + ago[i], 11, grey, "time")
        c.text(80, y + 42, fit(c, text, 14, mw - 80), 14, fg, "meta")
        c.text(80, y + 70, ui(rng, k, ["回复    赞"], ["Reply    Like"]), 11, grey, "chrome")
        y += 112
    sx = 24 + mw + 20
    sw = c.w - sx - 24
    c.rect(sx, 96, sw, 250, panel, radius=8)
    c.text(sx + 18, 112, ui(rng, k, ["关于本版"], ["About this board"]), 14, fg, "chrome", bold=True)
    lines_at(c, sx + 18, 144, ui(rng, k, ["舞会、课程和外出活动的通知与讨论。"], ["Socials, classes and trips: notices and chat."]), 12,
             grey, "chrome", sw - 36)
    c.text(sx + 18, 200, ui(rng, k, ["版主"], ["Moderators"]), 12, grey, "chrome", bold=True)
    c.text(sx + 18, 222, fit(c, d[0] + (", " if k["ui_en"] else "、") + d[5], 13, sw - 36), 13, fg, "meta")
    c.text(sx + 18, 258, ui(rng, k, ["本月活动组织"], ["This month's organiser"]), 12, grey, "chrome", bold=True)
    c.text(sx + 18, 280, fit(c, d[1], 13, sw - 36), 13, fg, "meta")
    return c, k["truth"]


LOOKS81 = {name[3:]: f for name, f in globals().items() if name.startswith("cx_")}


if __name__ == "__main__":
    novel.main_of(LOOKS81, "novel81.")
