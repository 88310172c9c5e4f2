#!/usr/bin/python3 -B
"""A seventy-sixth group of screens, all from hobby clubs and amateur
societies (a photography club's forum thread about its exhibition, a chess
club's mail about the winter tournament, a hiking group's meetup page, a
choir's rehearsal sheet photographed with a note pencilled on it, a model
railway society's old-style forum, a quilting circle's group chat, a cycling
club's kit order form, a book club's reading list board), with names,
deliverables, asks, sizes, deadlines, labels and chatter of their own.

These looks and this vocabulary train no model but the requester's and the size and
deadline one, and those only up to its last trained group
(gen.novel_trainable); a later group's score is a check of how far the engine
reads screens it was not fitted to.

  /usr/bin/python3 -B novel76.py --out DIR [--seed novel76] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel76.<look>", held out), so score.py reads the set
unchanged.
"""

import gen
import novel
from draw import Canvas
from novel import bubble, chip, dot, due, lines_at, mix, pick, request_text2, wrap
from novel5 import fit, ui
from novel16 import field, pen_text, photographed

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

COMMON76 = "王李张刘陈杨黄赵吴周徐孙马朱胡郭何林高罗"
RARE76 = "蒯鄢"
GIVEN76 = ["澜舟", "汝成", "鹏举", "墨林", "葭月", "鸣谦", "允执", "承志", "明达", "叙之", "睿泽", "建强", "伟豪", "光明"]
EN_FIRST76 = ["Ambrosia", "Gawain", "Lysette", "Maude", "Audra", "Jory", "Kester", "Madoc", "Aubrey", "Septimus", "Zadok"]
EN_LAST76 = ["Bottomley", "Dobson", "Fielding", "Kilner", "Tetley", "Wilberforce", "Copley", "Exley", "Greenwood", "Laycock",
             "Pickard", "Fawcett", "Hainsworth", "Clegg", "Drabble", "Longbottom", "Thackray", "Umpleby"]
PINYIN76 = ["Zhao Rucheng", "Chen Mingqian", "Xu Yunzhi", "He Ruize", "Guo Chengzhi", "Ma Jianqiang"]

# what each look's asker is most likely to want
EXHIBIT76 = ([("影展序厅导言板", "导言板"), ("参展作品铭牌", "作品铭牌"), ("会员影展纪念册", "影展纪念")],
             [("exhibition foreword panel", "foreword panel"), ("set of print title plates", "title plate"),
              ("members' show keepsake book", "keepsake book")])
CHESS76 = ([("快棋赛轮次对阵牌", "对阵牌"), ("棋赛参赛手册封面", "参赛手册"), ("冠军奖牌挂带", "挂带")],
           [("round pairings sheet", "pairings sheet"), ("rapidplay winners' diploma", "diploma"),
            ("tournament entry slip", "entry slip")])
HIKE76 = ([("环湖徒步路线手绘图", "手绘图"), ("约伴帖封面图", "约伴帖"), ("徒步队三角旗", "三角旗")],
          [("hand-drawn route sketch", "route sketch"), ("meetup cover photo layout", "cover photo"),
           ("walkers' triangle flag", "triangle flag")])
CHOIR76 = ([("新年音乐会场刊", "场刊"), ("合唱曲目折页", "曲目折页"), ("音乐会入场券", "音乐会入场")],
           [("carol concert booklet", "concert booklet"), ("running order insert", "order insert"),
            ("concert admission ticket", "admission")])
RAIL76 = ([("模型展展台围挡布", "围挡布"), ("布景站台站名牌", "站名牌"), ("同好会会讯封面", "会讯")],
          [("exhibition stand skirt", "stand skirt"), ("set of platform nameboards", "nameboard"),
           ("society bulletin front cover", "bulletin front")])
QUILT76 = ([("拼布作品展请柬卡", "请柬卡"), ("义卖小吊牌", "小吊牌"), ("作品缝标", "缝标")],
           [("quilt show handbill", "handbill"), ("tombola ticket", "tombola"), ("maker's sew-in tag", "sew-in tag")])
KIT76 = ([("骑行服胸前图案", "胸前图案"), ("车队队徽刺绣稿", "刺绣稿"), ("骑行水壶贴图", "水壶贴图")],
         [("jersey chest panel", "chest panel"), ("embroidered club badge", "club badge"), ("bidon wrap", "bidon")])
BOOK76 = ([("年度共读书单长图", "共读书单"), ("读书会藏书票", "藏书票"), ("共读打卡日历", "打卡日历")],
          [("reading list for the year", "list for the year"), ("club bookplate", "bookplate"),
           ("author evening poster", "author evening")])

ASKS76 = ["想请会里会设计的朋友做{d}", "{d}谁能帮忙弄一下", "社里需要一份{d}，求支援", "能不能帮咱们社设计个{d}"]
EN_ASKS76 = ["Could someone design our {d}?", "The club needs a {d}", "Any chance of help with a {d}?",
             "Looking for a volunteer to design a {d}"]
# boards and banners are measured large, cards and labels small, pages on screens in pixels
LARGE76 = ([("A2 竖着摆", "A2"), ("72×102厘米", "72cm×102cm"), ("宽1.4米 高2.1米", "1.4m×2.1m"), ("430×610mm", "430mm×610mm")],
           [("A2, upright", "A2"), ("72 x 102 cm", "72cm×102cm"), ("1.4m wide x 2.1m", "1.4m×2.1m")])
SMALL76 = ([("55×160毫米", "55mm×160mm"), ("A6 正反都印", "A6"), ("9.5×6cm", "9.5cm×6cm"), ("75×105mm", "75mm×105mm")],
           [("55 x 160 mm", "55mm×160mm"), ("A6, both sides printed", "A6"), ("75 by 105mm", "75mm×105mm")])
PAGE76 = ([("A5 竖版 20页", "A5"), ("150×215毫米", "150mm×215mm"), ("B5 折一下", "B5")],
          [("A5, 20 pages", "A5"), ("150 x 215 mm", "150mm×215mm"), ("B5, folded once", "B5")])
SCREEN76 = ([("1350×760", "1350×760"), ("940*390", "940×390"), ("1125×1480", "1125×1480")],
            [("1350 x 760 px", "1350×760"), ("1125x1480", "1125×1480"), ("940 x 390", "940×390")])
SIZE_FORMS76 = ["成品尺寸做{s}", "规格定了：{s}", "尺寸按{s}走"]
EN_SIZE_FORMS76 = ["final size is {s}", "cut down to {s} exactly", "it's {s} in the end"]
DEADLINES76 = [("下周日社课前", "下周日社课"), ("12月27日晚八点前", "12月27日晚八点"), ("周二晚上例会前", "周二晚上例会"), ("月底最后一天前", "月底最后一天"),
               ("元旦连休前", "元旦连休"), ("后天中午十二点", "后天中午十二点")]
EN_DEADLINES76 = [("by Saturday's club run", "Saturday's club run"), ("before club night on the 23rd", "club night on the 23rd"),
                  ("by Dec 30th", "Dec 30th"), ("before the New Year social", "New Year social"),
                  ("by the Thursday committee meeting", "Thursday committee meeting")]
DEADLINE_FORMS76 = ["{t}得送去印", "{t}交给我就成", "最好{t}能出稿"]
EN_DEADLINE_FORMS76 = ["we'd want it in hand {t}", "{t} if that's at all doable", "ideally done {t}"]
CHATTER76 = ["活动室钥匙在门卫那", "这月会费还没交的抓紧", "周六下雨就改室内", "谁有多的三脚架借我", "群文件里有上次的合影"]
EN_CHATTER76 = ["Subs are due this month", "Hall key is with the caretaker", "Tombola prizes still wanted",
                "If it rains Saturday we move indoors"]
ACKS76 = ["我来试试，周末给你看", "好嘞，文字先发我", "没问题，我做两个方案", "可以，照片打包给我"]
EN_ACKS76 = ["Happy to have a go", "Count me in for that one", "I'll do a couple of options", "Send me the words and I'll start"]


person76 = novel.person_of(EN_FIRST76, EN_LAST76, PINYIN76, ["Zhou", "Lin", "Gao"], RARE76, COMMON76, GIVEN76, rare_share=0.02)


WORDS76 = dict(person=person76, asks=(ASKS76, EN_ASKS76), deadlines=(DEADLINES76, EN_DEADLINES76),
               size_forms=(SIZE_FORMS76, EN_SIZE_FORMS76), deadline_forms=(DEADLINE_FORMS76, EN_DEADLINE_FORMS76), mend=novel.as_written)


content76 = novel.content_of(WORDS76, EN_FIRST76, EN_LAST76)


def when76(rng, k):
    return ui(rng, k, ["刚刚", "12分钟前", "20:14", "昨天 21:37"], ["just now", "12 min ago", "8:14 PM", "Yesterday 9:37 PM"])


# ---------------------------------------------------------------- looks

def cx_salon_thread(rng, scale, fonts):
    """A photography club's forum thread about its annual exhibition: the opening post by the exhibition secretary
    with a strip of thumbnails, replies under it with member ranks, the asker's reply carrying the request, a
    quoted earlier reply inside one post."""
    k = content76(rng, EXHIBIT76, rng.choice([LARGE76, SMALL76]))
    dark = rng.random() < 0.3
    bg, panel = ((24, 25, 28), (36, 38, 42)) if dark else ((236, 236, 232), (255, 255, 255))
    fg, grey = ((224, 224, 220), (146, 146, 150)) if dark else ((34, 34, 38), (118, 118, 124))
    accent = rng.choice([(196, 120, 30), (60, 120, 170), (150, 60, 60)])
    c = Canvas(1100, 780, scale, bg, fonts)
    d = k["decoys"]
    c.rect(0, 0, c.w, 50, panel)
    c.text(24, 14, ui(rng, k, ["光影摄影协会 · 论坛"], ["Lightfall Camera Club · Forum"]), 17, accent, "chrome", bold=True)
    c.text_right(c.w - 24, 17, ui(rng, k, ["首页  版块  相册  登录"], ["Home  Boards  Galleries  Log in"]), 13, grey, "chrome")
    c.text(24, 66, ui(rng, k, ["首页 > 活动版 > 年度影展筹备"], ["Home > Club events > Annual exhibition planning"]), 12, grey,
           "chrome")
    c.text(24, 90, pick(rng, k, ["【筹备帖】第十二届会员影展", "年度影展：布展分工"], ["Annual members' exhibition: who does what",
                                                                   "Exhibition prep thread"]), 20, fg, "meta", bold=True)
    c.text(24, 122, ui(rng, k, ["回复 %d  ·  浏览 %d"], ["%d replies  ·  %d views"]) % (rng.randrange(8, 40), rng.randrange(200, 900)),
           12, grey, "meta")
    ranks = ui(rng, k, [["版主", "资深会员", "会员", "新会员"]], [["Moderator", "Senior member", "Member", "New member"]])
    posts = [(d[0], ranks[0], pick(rng, k, ["展期定在一月第二周，场地是区文化馆二楼，每人最多三幅。",
                                              "今年主题“城市微光”，投稿截止后评委组选片。"],
                                             ["Show runs the second week of January at the library annexe, three prints each.",
                                              "Theme this year is 'Small Hours'; the panel picks after entries close."]), "meta"),
             (d[1], ranks[2], pick(rng, k, ["我可以负责装裱，框子团购了", "挂画的钢丝绳我来买"],
                                   ["I'll sort the framing, bulk order placed", "I can bring the hanging wire"]), "meta"),
             (k["asker"], rng.choice(ranks[1:]), request_text2(rng, k, joined=rng.random() < 0.5), "body")]
    y = 156
    for i, (name, rank, text, role) in enumerate(posts):
        lines = wrap(c, text, 14, c.w - 260)
        h = max(120, 70 + len(lines) * 24 + (90 if i == 0 else 0) + (44 if role == "body" and i else 0))
        c.rect(24, y, c.w - 48, h, panel)
        c.rect(24, y, 170, h, mix(panel, fg, 0.04))
        dot(c, 40, y + 16, 44, rng, name)
        c.text(40, y + 70, fit(c, name, 13, 146), 13, accent, "sender" if role == "body" else "meta", bold=True)
        c.text(40, y + 92, rank, 11, grey, "meta")
        c.text(214, y + 14, ui(rng, k, ["发表于 "], ["Posted "]) + when76(rng, k), 11, grey, "time")
        c.text_right(c.w - 40, y + 14, "#%d" % (i + 1), 11, grey, "chrome")
        yy = y + 44
        if role == "body":
            c.rect(214, yy, c.w - 280, 34, mix(panel, fg, 0.07))
            c.text(226, yy + 9, fit(c, ui(rng, k, ["引用 {n}："], ["{n} wrote: "]).format(n=d[0]) + posts[0][2], 12, c.w - 310),
                   12, grey, "meta")
            yy += 46
        for line in lines:
            c.text(214, yy, line, 14, fg, role)
            yy += 24
        if i == 0:
            for j in range(5):
                c.rect(214 + j * 112, yy + 8, 100, 70, mix(rng.choice(gen.AVATARS), panel, 0.5))
        y += h + 12
    c.rect(24, y, c.w - 48, 70, panel)
    c.text(40, y + 12, ui(rng, k, ["快速回复"], ["Quick reply"]), 13, grey, "chrome")
    c.text(40, y + 40, fit(c, pick(rng, k, CHATTER76, EN_CHATTER76), 13, c.w - 120), 13, grey, "chrome")
    return c, k["truth"]


def cx_chess_mail(rng, scale, fonts):
    """A mail client open on a chess club's mail about the winter tournament: From, To and Cc rows, the body with a
    table of the rounds and arbiters, the request to the member who designs, signed by the asker's title."""
    k = content76(rng, CHESS76, rng.choice([LARGE76, SMALL76]))
    c = Canvas(1200, 820, scale, (255, 255, 255), fonts)
    fg, grey, accent = (30, 32, 38), (110, 114, 124), rng.choice([(26, 115, 232), (0, 120, 110), (120, 60, 160)])
    d = k["decoys"]
    c.rect(0, 0, 240, c.h, (246, 247, 250))
    c.text(22, 22, ui(rng, k, ["邮箱"], ["Mail"]), 18, fg, "chrome", bold=True)
    for i, f in enumerate(ui(rng, k, [["收件箱 (6)", "星标邮件", "已发送", "草稿箱", "俱乐部"]],
                             [["Inbox (6)", "Starred", "Sent", "Drafts", "Club"]])):
        if i == 0:
            c.rect(10, 66 + i * 36, 220, 30, mix((246, 247, 250), accent, 0.14), radius=15)
        c.text(26, 72 + i * 36, f, 13, fg, "chrome", bold=i == 0)
    x = 270
    subject = pick(rng, k, ["冬季快棋赛安排及宣传物料", "关于元旦公开赛的几件事"], ["Winter rapidplay: arrangements and publicity",
                                                                   "New Year open - a few things"])
    c.text(x, 24, subject, 20, fg, "meta", bold=True)
    mail = "%s@%s" % (rng.choice(["secretary", "fixtures", "club"]), rng.choice(["knightsgate-chess.org", "jiangbei-qiyuan.cn"]))
    dot(c, x, 66, 42, rng, k["asker"])
    c.text(x + 54, 66, k["asker"], 14, fg, "sender", bold=True)
    c.text(x + 60 + c.width(k["asker"], 14, True), 67, "<%s>" % mail, 12, grey, "meta")
    c.text(x + 54, 88, ui(rng, k, ["发给 {a}；抄送 {b}、{c}"], ["to {a}; cc {b}, {c}"]).format(a=d[0], b=d[1], c=d[2]), 12, grey,
           "meta")
    c.text_right(c.w - 30, 68, ui(rng, k, ["12月15日 周二 21:06"], ["Tue 15 Dec, 9:06 PM"]), 12, grey, "time")
    y = 140
    greet = pick(rng, k, ["{n}你好，", "各位棋友："], ["Hi {n},", "Dear all,"]).format(n=d[0])
    c.text(x, y, greet, 14, fg, "meta")
    y += 34
    y = lines_at(c, x, y, pick(rng, k, ["比赛安排如下，裁判和场地都已落实：", "这次报名人数超过六十，分两组进行："],
                                ["Arrangements below; arbiters and the hall are confirmed.",
                                 "Over sixty entries, so we'll run two sections:"]), 14, fg, "meta", 860) + 8
    heads = ui(rng, k, [["轮次", "时间", "裁判"]], [["Round", "Time", "Arbiter"]])
    for i, h in enumerate(heads):
        c.text(x + i * 200, y, h, 12, grey, "chrome", bold=True)
    c.rect(x, y + 24, 600, 1, (220, 222, 228))
    y += 34
    for r in range(4):
        c.text(x, y, str(r + 1), 13, fg, "meta")
        c.text(x + 200, y, ui(rng, k, [["09:30", "11:00", "13:30", "15:00"]], [["9:30", "11:00", "1:30", "3:00"]])[r], 13, fg, "time")
        c.text(x + 400, y, d[3 + r % 2], 13, fg, "meta")
        y += 28
    y += 16
    y = lines_at(c, x, y, request_text2(rng, k, joined=rng.random() < 0.6), 14, fg, "body", 860, 1.6) + 12
    y = lines_at(c, x, y, pick(rng, k, ["辛苦了，有问题随时找我。", "谢谢！"], ["Many thanks, shout if anything's unclear.",
                                                                 "Thanks in advance!"]), 14, fg, "meta", 860) + 14
    c.text(x, y, "—— " + k["asker"] if not k["english"] else "— " + k["asker"], 14, fg, "sender")
    c.text(x, y + 24, ui(rng, k, ["棋院俱乐部 · 秘书"], ["Club secretary, Knightsgate Chess Club"]), 12, grey, "meta")
    c.rect(x, c.h - 70, 110, 38, accent, radius=19)
    c.text(x + 30, c.h - 60, ui(rng, k, ["回复"], ["Reply"]), 14, (255, 255, 255), "chrome", bold=True)
    c.rect(x + 124, c.h - 70, 110, 38, (255, 255, 255), radius=19, outline=(200, 204, 212))
    c.text(x + 150, c.h - 60, ui(rng, k, ["转发"], ["Forward"]), 14, fg, "chrome")
    return c, k["truth"]


def cx_meetup_page(rng, scale, fonts):
    """A hiking group's meetup page on a phone: the walk's banner, date and meeting point, the host named under the
    title, who is going, and the comments under it where the asker (not the host) asks for the design work."""
    k = content76(rng, HIKE76, rng.choice([SCREEN76, LARGE76]))
    _, th = gen.theme(rng)
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey, accent = th["text"], th["grey"], th["accent"]
    d = k["decoys"]
    gen.status_bar(c, th, rng)
    c.rect(0, 28, c.w, 150, mix(rng.choice(gen.AVATARS), th["bg"], 0.35))
    c.text(16, 40, "<", 22, (255, 255, 255), "chrome")
    c.text_right(c.w - 16, 42, ui(rng, k, ["分享"], ["Share"]), 13, (255, 255, 255), "chrome")
    y = 190
    c.text(16, y, ui(rng, k, ["12月20日 周日 · 07:30"], ["SUN, DEC 20 · 7:30 AM"]), 12, accent, "time", bold=True)
    title = pick(rng, k, ["环湖十八公里轻徒步", "老鹰岭穿越（中等强度）"], ["Ridge loop, 11 miles (moderate)", "Frosty reservoir walk"])
    y = lines_at(c, 16, y + 24, title, 19, fg, "meta", c.w - 32, 1.35, bold=True) + 6
    dot(c, 16, y, 30, rng, d[0])
    c.text(54, y + 2, ui(rng, k, ["发起人 {n}"], ["Hosted by {n}"]).format(n=d[0]), 12, fg, "meta")
    c.text(54, y + 18, ui(rng, k, ["山野徒步群"], ["Fell & Field Walkers"]), 11, grey, "meta")
    y += 46
    for label, value in ((ui(rng, k, ["集合"], ["Meet"]), pick(rng, k, ["地铁二号线终点站B口"], ["Car park by the visitor centre"])),
                         (ui(rng, k, ["费用"], ["Cost"]), pick(rng, k, ["AA 约 35 元"], ["Free · bring lunch"]))):
        field(c, 16, y, label, value, 12, fg, grey, "meta", 54)
        y += 24
    y += 8
    c.text(16, y, ui(rng, k, ["%d 人报名"], ["%d going"]) % rng.randrange(9, 30), 13, fg, "chrome", bold=True)
    for i in range(6):
        dot(c, 16 + i * 26, y + 24, 30, rng, d[i % 6])
    c.text(190, y + 30, fit(c, "%s, %s …" % (d[1], d[2]), 11, 180), 11, grey, "meta")
    y += 70
    c.rect(0, y, c.w, 1, th["rule"])
    c.text(16, y + 12, ui(rng, k, ["评论"], ["Comments"]), 14, fg, "chrome", bold=True)
    y += 42
    comments = [(d[3], pick(rng, k, ["需要带冰爪吗？", "有顺风车吗，我在城东"], ["Do we need microspikes?", "Any lifts from the east side?"])),
                (k["asker"], request_text2(rng, k, joined=rng.random() < 0.5)),
                (d[0], pick(rng, k, ACKS76, EN_ACKS76))]
    for name, text in comments:
        if y + 60 > c.h - 60:
            break
        dot(c, 16, y, 30, rng, name)
        mine = name == k["asker"]
        c.text(54, y, name, 12, fg, "sender" if mine else "meta", bold=True)
        c.text_right(c.w - 16, y, when76(rng, k), 10, grey, "time")
        y = lines_at(c, 54, y + 20, text, 13, fg, "body" if mine else "meta", c.w - 74, 1.5) + 14
    c.rect(0, c.h - 56, c.w, 56, th["bar"])
    c.rect(16, c.h - 46, c.w - 32, 38, accent, radius=19)
    label = ui(rng, k, ["我要参加"], ["Attend"])
    c.text((c.w - c.width(label, 14, True)) / 2, c.h - 37, label, 14, (255, 255, 255), "chrome", bold=True)
    return c, k["truth"]


def cx_rehearsal_notes(rng, scale, fonts):
    """A choir's printed rehearsal sheet photographed on a music stand: the pieces with their conductors and
    accompanist, then a handwritten note along the foot asking for the concert print, signed by the asker; the
    section leaders listed on the print."""
    k = content76(rng, CHOIR76, rng.choice([PAGE76, SMALL76]), no_size=0.2)
    c = Canvas(860, 800, scale, (240, 237, 228), fonts)
    ink = (28, 28, 32)
    pen = rng.choice([(36, 50, 130), (40, 40, 44), (120, 40, 40)])
    hand = ("/usr/share/fonts/opentype/noto/NotoSerifCJK-Light.ttc", 2, "/usr/share/fonts/opentype/noto/NotoSerifCJK-Light.ttc", 2)
    d = k["decoys"]
    title = pick(rng, k, ["晨曦合唱团 · 十二月排练安排"], ["ST OSWIN COMMUNITY CHOIR · DECEMBER REHEARSALS"])
    c.text((c.w - c.width(title, 22, True)) / 2, 60, title, 22, ink, "meta", bold=True)
    sub = ui(rng, k, ["每周四 19:00–21:00 · 社区礼堂"], ["Thursdays 7–9pm · Parish hall"])
    c.text((c.w - c.width(sub, 13)) / 2, 98, sub, 13, ink, "meta")
    heads = ui(rng, k, [["日期", "曲目", "指挥"]], [["Date", "Pieces", "Conductor"]])
    xs = [70, 200, 620]
    y = 150
    c.rect(60, y - 8, 740, 2, ink)
    for xx, h in zip(xs, heads):
        c.text(xx, y, h, 14, ink, "chrome", bold=True)
    c.rect(60, y + 28, 740, 1, ink)
    pieces = pick(rng, k, [["《雪花的快乐》《茉莉花》", "《欢乐颂》分声部", "全曲连排", "《天路》《送别》"]],
                  [["In the Bleak Midwinter; Sussex Carol", "Ode to Joy, sectionals", "Full run-through", "Silent Night; Gaudete"]])
    dates = ui(rng, k, [["12月3日", "12月10日", "12月17日", "12月24日"]], [["3 Dec", "10 Dec", "17 Dec", "24 Dec"]])
    for i in range(4):
        yy = y + 44 + i * 40
        c.text(xs[0], yy, dates[i], 13, ink, "time")
        c.text(xs[1], yy, pieces[i], 13, ink, "meta")
        c.text(xs[2], yy, d[i % 2], 13, ink, "meta")
        c.rect(60, yy + 28, 740, 1, (170, 168, 160))
    y += 230
    c.text(70, y, ui(rng, k, ["钢琴伴奏：{a}    声部长：{b}（女高）  {c}（男低）"],
                    ["Accompanist: {a}    Section leads: {b} (sop), {c} (bass)"]).format(a=d[2], b=d[3], c=d[4]), 13, ink,
           "meta")
    c.text(70, y + 30, pick(rng, k, ["请自带铅笔和水，谱夹统一回收。"], ["Bring a pencil and water; folders stay in the hall."]),
           13, ink, "meta")
    y += 110
    c.rect(60, y - 20, 740, 1, (190, 188, 180))
    for line in wrap(c, request_text2(rng, k, joined=rng.random() < 0.5), 20, 660):
        pen_text(c, hand, 80, y, line, 20, pen, "body")
        y += 32
    pen_text(c, hand, 480, y + 12, ("—— " if not k["english"] else "— ") + k["asker"], 20, pen, "sender")
    if rng.random() < 0.4:  # a section lead ticked the sheet
        pen_text(c, hand, 600, 22, "✓ " + d[5], 15, pen, "meta")
    photographed(c, rng)
    return c, k["truth"]


def cx_railway_forum(rng, scale, fonts):
    """A model railway society's old-style forum: a table-laid thread with the poster's name, join date and post
    count in a left column, signatures under each post, the asker's post with the request between a layout report
    and a reply that quotes it."""
    k = content76(rng, RAIL76, rng.choice([LARGE76, SMALL76, PAGE76]))
    c = Canvas(1120, 720, scale, (222, 226, 214), fonts)
    fg, grey, head = (20, 24, 20), (90, 96, 90), rng.choice([(46, 80, 60), (60, 60, 110), (110, 50, 40)])
    d = k["decoys"]
    c.rect(20, 16, c.w - 40, 60, head)
    c.text(36, 30, ui(rng, k, ["窄轨同好会 · 模型铁道论坛"], ["Wyvern Vale Model Railway Society"]), 20, (255, 255, 255), "chrome",
           bold=True)
    c.text_right(c.w - 36, 36, ui(rng, k, ["欢迎，游客 | 注册 | 登录"], ["Welcome, guest | Register | Log in"]), 12,
                 (220, 225, 220), "chrome")
    topic = pick(rng, k, ["主题：春季模型展筹备（二）", "主题：俱乐部布景更新进度"], ["Topic: Spring exhibition prep (part 2)",
                                                                     "Topic: Club layout - progress reports"])
    c.rect(20, 86, c.w - 40, 32, (200, 206, 190))
    c.text(32, 93, topic, 14, fg, "meta", bold=True)
    c.text_right(c.w - 32, 95, ui(rng, k, ["第 3 页 共 3 页"], ["Page 3 of 3"]), 12, grey, "chrome")
    posts = [(d[0], pick(rng, k, ["道岔全部换成电动的了，周六来看看。", "山洞口的石墙做完了，下周上色。"],
                         ["All the points are motorised now, come and see on Saturday.",
                          "Tunnel portal stonework done, painting next week."]), "meta"),
             (k["asker"], request_text2(rng, k, joined=rng.random() < 0.5), "body"),
             (d[1], pick(rng, k, ["@{n} 这个我可以帮忙问问印刷店", "顶，{n} 之前做过站台灯箱"],
                         ["@{n} I can ask the print shop about that", "{n} did the platform signs last year, ask him"])
              .format(n=d[2]), "meta")]
    y = 128
    for name, text, role in posts:
        lines = wrap(c, text, 14, c.w - 300)
        h = max(130, 60 + len(lines) * 24 + 40)
        c.rect(20, y, c.w - 40, h, (246, 246, 240), outline=(170, 176, 160))
        c.rect(20, y, 200, h, (234, 236, 226), outline=(170, 176, 160))
        c.text(32, y + 12, fit(c, name, 14, 176), 14, head, "sender" if role == "body" else "meta", bold=True)
        c.text(32, y + 36, ui(rng, k, ["注册：2019-04"], ["Joined: Apr 2019"]), 11, grey, "meta")
        c.text(32, y + 54, ui(rng, k, ["帖子：%d"], ["Posts: %d"]) % rng.randrange(40, 3000), 11, grey, "meta")
        c.text(236, y + 10, ui(rng, k, ["发表于："], ["Posted: "]) + when76(rng, k), 11, grey, "time")
        c.rect(236, y + 30, c.w - 296, 1, (200, 204, 192))
        yy = y + 42
        for line in lines:
            c.text(236, yy, line, 14, fg, role)
            yy += 24
        c.rect(236, y + h - 32, 180, 1, (190, 194, 182))
        c.text(236, y + h - 24, fit(c, pick(rng, k, ["1:87 HO · 东北风情布景", "N 比例 · 在建：小镇货场"],
                                           ["OO gauge · GWR branch line, 1930s", "N gauge · building a dockside yard"]), 11,
                                    c.w - 300), 11, grey, "meta")
        y += h + 10
    c.text(20, y + 6, ui(rng, k, ["在线：{a}、{b} 及 %d 位游客"], ["Online now: {a}, {b} and %d guests"]).format(a=d[3], b=d[4])
           % rng.randrange(3, 30), 12, grey, "meta")
    return c, k["truth"]


def cx_quilt_chat(rng, scale, fonts):
    """A quilting circle's group chat on a phone: a pinned notice from the group owner, members' chatter with a
    photo of a block, the asker's request in one bubble or two (her name above), a reply quoting her."""
    k = content76(rng, QUILT76, SMALL76)
    _, th = gen.theme(rng)
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey, accent = th["text"], th["grey"], th["accent"]
    d = k["decoys"]
    gen.status_bar(c, th, rng)
    gen.title_bar(c, th, rng, 28, ui(rng, k, ["百衲拼布社(%d)"], ["Patchwork Thursdays (%d)"]) % rng.randrange(18, 80), "chrome")
    c.rect(0, 73, c.w, 34, mix(th["panel"], accent, 0.1))
    c.text(14, 82, fit(c, ui(rng, k, ["置顶 {n}："], ["Pinned · {n}: "]).format(n=d[0])
                       + pick(rng, k, CHATTER76, EN_CHATTER76), 12, c.w - 28), 12, fg, "meta")
    parts = request_text2(rng, k, joined=rng.random() < 0.5).split("\n")
    items = [(d[1], pick(rng, k, ["新做的星星块，配色还行吗", "大家看看我这个滚边"], ["First star block done, colours ok?",
                                                                  "How's this binding looking?"]), "meta", True),
             (d[2], pick(rng, k, ["好看！布是在哪家买的", "针脚好匀"], ["Lovely! Where's the fabric from?", "Such neat stitches"]),
              "meta", False),
             ("time", when76(rng, k), "time", False)]
    items += [(k["asker"], p, "body", False) for p in parts]
    items.append((d[3], pick(rng, k, ACKS76, EN_ACKS76), "meta", False))
    y = 120
    prev = None
    for name, text, role, photo in items:
        if name == "time":
            c.text((c.w - c.width(text, 11)) / 2, y, text, 11, grey, "time")
            y += 26
            continue
        if name != prev:
            gen.avatar(c, 12, y, 36, rng, name)
            c.text(56, y, name, 11, grey, "sender" if role == "body" else "meta")
            y += 16
        prev = name
        y = bubble(c, 56, y, text, 14, 250, fg, th["other"], role) + 8
        if photo:
            c.rect(56, y, 150, 150, mix(rng.choice(gen.AVATARS), th["bg"], 0.3), radius=6)
            y += 158
        y += 8
    c.rect(0, c.h - 52, c.w, 52, th["bar"])
    c.rect(14, c.h - 44, c.w - 90, 36, th["panel"], radius=6)
    c.text_right(c.w - 16, c.h - 36, ui(rng, k, ["发送"], ["Send"]), 14, grey, "chrome")
    return c, k["truth"]


def cx_kit_order(rng, scale, fonts):
    """A cycling club's kit order form in a browser: the order lines with sizes and riders, a 'Contact' block naming
    who is ordering, and a 'Design notes' box with the request for the artwork; the club's kit secretary and the
    supplier's rep named elsewhere."""
    k = content76(rng, KIT76, rng.choice([SMALL76, LARGE76]), no_deadline=0.15)
    c = Canvas(1240, 840, scale, (244, 245, 247), fonts)
    fg, grey, accent = (28, 30, 36), (112, 116, 126), rng.choice([(230, 80, 30), (20, 140, 200), (40, 40, 40)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 56, accent)
    c.text(24, 16, ui(rng, k, ["逐风骑行俱乐部 · 队服团购"], ["Tailwind Wheelers · Club kit order"]), 18, (255, 255, 255), "chrome",
           bold=True)
    c.text_right(c.w - 24, 20, ui(rng, k, ["订单 #%d"], ["Order #%d"]) % rng.randrange(1000, 9999), 13, (255, 255, 255), "meta")
    x = 30
    c.rect(x, 76, 740, 440, (255, 255, 255), radius=6)
    c.text(x + 20, 92, ui(rng, k, ["订购明细"], ["Order lines"]), 15, fg, "chrome", bold=True)
    heads = ui(rng, k, [["款式", "尺码", "数量", "骑手"]], [["Item", "Size", "Qty", "Rider"]])
    xs = [x + 20, x + 300, x + 400, x + 490]
    for xx, h in zip(xs, heads):
        c.text(xx, 128, h, 12, grey, "chrome", bold=True)
    c.rect(x + 20, 150, 700, 1, (226, 228, 232))
    kinds = pick(rng, k, [["短袖骑行服", "背带短裤", "长袖风衣", "袖套"]], [["Short-sleeve jersey", "Bib shorts", "Gilet", "Arm warmers"]])
    for i in range(7):
        yy = 162 + i * 40
        row = [kinds[i % len(kinds)], rng.choice(["XS", "S", "M", "L", "XL"]), str(rng.randrange(1, 4)), d[1 + i % 4]]
        for xx, v in zip(xs, row):
            c.text(xx, yy, v, 13, fg, "meta")
    c.text(x + 20, 460, ui(rng, k, ["合计 %d 件 · 预付 ¥%d"], ["%d items · deposit £%d"]) % (rng.randrange(20, 60),
                                                                                   rng.randrange(200, 900)), 13, fg, "meta",
           bold=True)
    c.rect(x, 530, 740, 290, (255, 255, 255), radius=6)
    c.text(x + 20, 546, ui(rng, k, ["设计说明"], ["Design notes"]), 15, fg, "chrome", bold=True)
    c.rect(x + 20, 578, 700, 200, (250, 250, 251), radius=4, outline=(214, 216, 222))
    lines_at(c, x + 34, 592, request_text2(rng, k, joined=rng.random() < 0.5), 14, fg, "body", 672, 1.6)
    sx = 800
    c.rect(sx, 76, c.w - sx - 30, 300, (255, 255, 255), radius=6)
    c.text(sx + 20, 92, ui(rng, k, ["联系人"], ["Contact"]), 15, fg, "chrome", bold=True)
    phone = ui(rng, k, ["1%d"], ["07%d"]) % rng.randrange(3 * 10 ** 9, 9 * 10 ** 9)
    rows = [(ui(rng, k, ["下单人"], ["Ordered by"]), k["asker"], "sender"),
            (ui(rng, k, ["电话"], ["Phone"]), phone, "meta"),
            (ui(rng, k, ["队服负责人"], ["Kit secretary"]), d[0], "meta"),
            (ui(rng, k, ["厂家对接"], ["Supplier rep"]), d[5], "meta")]
    for i, (label, value, role) in enumerate(rows):
        field(c, sx + 20, 130 + i * 36, label, fit(c, value, 13, 250), 13, fg, grey, role, 120)
    if k["deadline_text"]:
        field(c, sx + 20, 130 + 4 * 36, ui(rng, k, ["需要时间"], ["Needed by"]), due(k), 13, fg, grey, "body", 120)
    c.rect(sx, 396, c.w - sx - 30, 120, (255, 255, 255), radius=6)
    c.text(sx + 20, 412, ui(rng, k, ["状态"], ["Status"]), 15, fg, "chrome", bold=True)
    chip(c, sx + 20, 446, ui(rng, k, ["待出稿"], ["Awaiting artwork"]), 12, (255, 255, 255), accent, "chrome")
    c.rect(sx, 540, c.w - sx - 30, 48, accent, radius=6)
    label = ui(rng, k, ["提交订单"], ["Submit order"])
    c.text(sx + (c.w - sx - 30 - c.width(label, 15, True)) / 2, 553, label, 15, (255, 255, 255), "chrome", bold=True)
    return c, k["truth"]


def cx_reading_board(rng, scale, fonts):
    """A book club's reading list board: columns of book cards (proposed, this month, read), each card with who
    proposed it; one card in 'To do' is the asker's request for the design work, signed 'added by'; the host and
    this month's discussion lead named in the header."""
    k = content76(rng, BOOK76, rng.choice([SCREEN76, SMALL76, LARGE76]))
    dark = rng.random() < 0.35
    bg, panel = ((30, 32, 36), (44, 47, 53)) if dark else ((234, 238, 244), (255, 255, 255))
    fg, grey = ((226, 228, 232), (150, 154, 162)) if dark else ((30, 34, 42), (116, 120, 130))
    accent = rng.choice([(120, 80, 200), (30, 140, 110), (210, 110, 40)])
    c = Canvas(1260, 640, scale, bg, fonts)
    d = k["decoys"]
    c.text(28, 22, ui(rng, k, ["夜读会 · 书单看板"], ["Candlewick Book Club · Reading board"]), 20, fg, "chrome", bold=True)
    c.text(28, 54, ui(rng, k, ["群主 {a} · 本月领读 {b}"], ["Host {a} · This month's lead {b}"]).format(a=d[0], b=d[1]), 12, grey,
           "meta")
    cols = ui(rng, k, [["待办", "候选书目", "本月共读", "已读完"]], [["To do", "Suggested", "Reading now", "Finished"]])
    books = pick(rng, k, [["《额尔古纳河右岸》", "《长安的荔枝》", "《置身事内》", "《人生海海》", "《云边有个小卖部》", "《我与地坛》"]],
                 [["The Remains of the Day", "Small Things Like These", "Piranesi", "Stoner", "Lessons in Chemistry",
                   "A Gentleman in Moscow"]])
    cw = 290
    for i, col in enumerate(cols):
        x = 28 + i * (cw + 18)
        c.text(x + 4, 92, "%s  %d" % (col, 2 + (i * 3) % 4), 13, grey, "chrome", bold=True)
        y = 120
        cards = [("ask", None)] if i == 0 else []
        cards += [(books[(i * 2 + j) % len(books)], d[2 + (i + j) % 4]) for j in range(2 if i == 0 else 3)]
        for title, who in cards:
            if title == "ask":
                text = request_text2(rng, k, joined=rng.random() < 0.6)
                lines = wrap(c, text, 13, cw - 28)
                h = 70 + len(lines) * 20
                c.rect(x, y, cw, h, panel, radius=8)
                c.rect(x, y, 4, h, accent)
                yy = lines_at(c, x + 14, y + 14, text, 13, fg, "body", cw - 28, 1.55) + 6
                label = ui(rng, k, ["添加人："], ["Added by "])
                c.text(x + 14, yy, label, 11, grey, "chrome")
                c.text(x + 14 + c.width(label, 11), yy, k["asker"], 11, fg, "sender", bold=True)
            else:
                h = 84
                c.rect(x, y, cw, h, panel, radius=8)
                c.text(x + 14, y + 14, fit(c, title, 14, cw - 28), 14, fg, "meta", bold=True)
                c.text(x + 14, y + 44, ui(rng, k, ["推荐：{n}"], ["Suggested by {n}"]).format(n=who), 11, grey, "meta")
                c.text_right(x + cw - 14, y + 44, "♥ %d" % rng.randrange(1, 12), 11, grey, "meta")
            y += h + 12
    c.text(28, c.h - 36, pick(rng, k, CHATTER76, EN_CHATTER76), 12, grey, "meta")
    return c, k["truth"]


LOOKS76 = {name[3:]: f for name, f in globals().items() if name.startswith("cx_")}


if __name__ == "__main__":
    novel.main_of(LOOKS76, "novel76.")
