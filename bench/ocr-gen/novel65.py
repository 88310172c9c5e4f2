#!/usr/bin/python3 -B
"""A sixty-fifth group of screens, all from charities, foundations and their
volunteers (a charity run's organisers' group chat, a food bank's donation
drive page with its requests, a foundation's annual report mail, a volunteer
rota with its notes, a fundraising gala's table plan with comments, an animal
rescue's post about a dog up for adoption, a disaster-relief appeal's paper
form scanned, a community garden's corkboard photographed), with names,
deliverables, asks, sizes, deadlines, labels and chatter of their own.

These looks and this vocabulary train no model but the requester's and the size and
deadline one, and those only up to its last trained group
(gen.novel_trainable); a later group's score is a check of how far the engine
reads screens it was not fitted to.

  /usr/bin/python3 -B novel65.py --out DIR [--seed novel65] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel65.<look>", held out), so score.py reads the set
unchanged.
"""

import gen
import novel
from draw import Canvas
from novel import bubble, chip, dot, due, lines_at, mix, pick, request_text2, wrap
from novel5 import fit, ui
from novel16 import field, pen_text, photographed
from novel17 import HAND
from novel19 import said

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

COMMON65 = "王李张刘陈杨黄赵吴周徐孙马朱胡郭何林高罗"
RARE65 = "植涂"
GIVEN65 = ["蕴华", "熙蕾", "宗岳", "颂今", "铭瑄", "惟中", "润青", "伯涵", "咏梅", "爱莲", "志宏", "立伟", "雪莲", "清泉", "景川",
           "瑞霖", "彩霞", "金福", "瑞丰", "荷香", "德福", "淑贤", "凤兰", "惠兰", "国英", "雅芳", "桂荣", "广平", "庆华", "月琴",
           "学文"]
EN_FIRST65 = ["Clarissa", "Estelle", "Felicity", "Josephine", "Kathleen", "Roberta", "Valerie", "Adrian", "Edmund", "Frederick",
              "Gilbert", "Kenneth", "Leonard", "Norman", "Terence", "Vernon", "Clifford", "Raymond", "Geoffrey", "Patrick",
              "Florence", "Hector"]
EN_LAST65 = ["Appleyard", "Barraclough", "Cockcroft", "Fearnley", "Helliwell", "Lofthouse", "Thewlis", "Aspinall", "Boothroyd",
             "Calvert", "Dransfield", "Moorhouse", "Priestley", "Townend", "Ashcroft", "Bamford", "Shuttleworth", "Mainwaring"]
PINYIN65 = ["Ma Huilan", "Luo Jingchuan", "Gao Songjin", "Zhou Ruifeng", "Hu Xuewen", "Lin Yuqin"]

# what each look's asker is most likely to want
RUN65 = ([("公益跑参赛号码布", "号码布"), ("完赛电子证书", "完赛证书"), ("补给站指示牌", "补给站"), ("起点拱门画面", "拱门")],
         [("runner's race bib", "race bib"), ("finisher certificate", "finisher certificate"),
          ("water station sign", "water station"),
          ("start line arch", "start line arch")])
PANTRY65 = ([("冬季募捐海报", "募捐海报"), ("收集箱外贴", "收集箱"), ("捐赠物资清单卡", "物资清单"), ("超市门口展架", "展架")],
            [("donation drive poster", "drive poster"), ("collection crate wrap", "crate wrap"),
             ("most-needed items card", "most-needed"), ("supermarket entrance pull-up", "pull-up")])
REPORT65 = ([("年报封面和封底", "年报封面"), ("年报数据信息图", "信息图"), ("捐赠人致谢页", "致谢页")],
            [("annual review cover", "annual review"), ("year-in-numbers infographic", "infographic"),
             ("donor thank-you page", "thank-you page")])
ROTA65 = ([("志愿者胸卡", "胸卡"), ("服务时长证书", "时长证书")],
          [("volunteer lanyard card", "lanyard"), ("service hours certificate", "hours certificate")])
ROTA_POSTERS65 = ([("排班表张贴版", "排班表")], [("printable rota poster", "rota poster")])
GALA65 = ([("晚宴桌号牌", "桌号牌"), ("慈善拍卖图录", "拍卖图录"), ("晚宴菜单卡", "菜单卡")],
          [("set of numbered table cards", "numbered table"), ("silent auction booklet", "auction booklet"),
           ("gala dinner menu card", "menu card")])
GALA_BOARDS65 = ([("座位图展板", "座位图"), ("捐赠人芳名墙", "芳名墙")], [("seating plan easel board", "seating plan"),
                                                                ("donor honour wall", "honour wall")])
RESCUE65 = ([("领养海报", "领养海报"), ("待领养宣传单", "宣传单"), ("毛孩子档案卡", "档案卡")],
            [("adoption poster", "adoption poster"), ("adopt-me flyer", "adopt-me"), ("pet profile card", "profile card")])
RELIEF65 = ([("赈灾募捐长图", "募捐长图"), ("物资需求海报", "物资需求"), ("捐款二维码立牌", "二维码立牌")],
            [("flood appeal poster", "flood appeal"), ("emergency appeal social tile", "social tile"),
             ("donate-here QR stand", "QR stand")])
GARDEN65 = ([("花园入口招牌", "入口招牌"), ("种植日历海报", "种植日历")],
            [("garden gate sign", "gate sign"), ("planting calendar poster", "planting calendar")])
GARDEN_MARKERS65 = ([("菜地编号牌", "编号牌")], [("set of plot number markers", "plot number")])

ASKS65 = ["想请你帮忙设计{d}", "{d}能请你们义务做一下吗", "我们缺一个{d}，拜托了", "{d}还没人设计，求助", "麻烦帮我们弄个{d}"]
EN_ASKS65 = ["Could you possibly design us a {d}?", "We're on the lookout for a {d}",
             "Any chance of a {d}? It's all for a good cause",
             "Would you be able to help with a {d}?", "Hoping someone can knock up a {d}"]
# print for boards and posters, pixels for what goes online
PRINT_SIZES65 = ([("宽1.2米 高2米", "1.2m×2m"), ("竖的A3", "A3"), ("42×59.4厘米", "42cm×59.4cm"), ("99×210毫米", "99mm×210mm"),
                  ("14×21厘米", "14cm×21cm"), ("宽2.5米高1.2米", "2.5m×1.2m"), ("B2 大小", "B2")],
                 [("1.2m by 2m", "1.2m×2m"), ("portrait A3", "A3"), ("420 x 594 mm", "420mm×594mm"),
                  ("DL, 210 x 99mm", "210mm×99mm"),
                  ("14cm by 21cm", "14cm×21cm"), ("2.5 x 1.2 metres", "2.5m×1.2m")])
SCREEN_SIZES65 = ([("1242*1660 竖图", "1242×1660"), ("750*3000 长图", "750×3000"), ("1200×628像素", "1200×628"), ("一张A4", "A4")],
                  [("1242 by 1660 px", "1242×1660"), ("1200x628 px", "1200×628"), ("A4, one page", "A4"),
                   ("1350 by 1080", "1350×1080")])
CARD_SIZES65 = ([("15×10厘米", "15cm×10cm"), ("A6 单面", "A6"), ("54×86毫米", "54mm×86mm"), ("12×8cm", "12cm×8cm")],
                [("15 by 10 cm", "15cm×10cm"), ("A6 single-sided", "A6"), ("86 by 54 mm", "86mm×54mm"), ("12 x 8cm", "12cm×8cm")])
SIZE_FORMS65 = ["尺寸打算做{s}", "{s}大小就行", "就按{s}出", "做成{s}的"]
EN_SIZE_FORMS65 = ["{s} if that's doable", "we pictured {s}", "we were thinking {s}", "the size we need is {s}"]
DEADLINES65 = [("跨年那天之前", "跨年那天"), ("礼拜四午饭前", "礼拜四午饭"), ("下礼拜一大早", "下礼拜一大早"), ("23号中午以前", "23号中午"),
               ("下周三傍晚前", "下周三傍晚"), ("本周日夜里", "本周日夜里"), ("这个月底以前", "这个月底")]
EN_DEADLINES65 = [("ahead of Thursday lunch", "Thursday lunch"), ("ahead of New Year's Eve", "New Year's Eve"),
                  ("no later than the 22nd", "22nd"), ("by Friday week", "Friday week"), ("for 9am Monday", "9am Monday"),
                  ("in time for Boxing Day", "Boxing Day")]
DEADLINE_FORMS65 = ["{t}能出稿不", "{t}得拿去印", "最好{t}发群里", "{t}就要派上用场"]
EN_DEADLINE_FORMS65 = ["would you manage it {t}?", "it's wanted {t}", "{t}, if it's at all possible", "if we could have it {t}"]
CHATTER65 = ["捐赠收据模板更新了", "仓库钥匙在前台抽屉", "明天物资车九点到", "志愿者保险名单已提交", "周六活动别忘带签到表"]
EN_CHATTER65 = ["Gift Aid forms are in the blue folder", "Van's booked for Saturday 8am", "Who has the float tin?",
                "DBS checks are due for renewal"]
ACKS65 = ["没问题，义务帮忙", "好的，周末出稿", "收到，logo 发我一下", "可以，先给你看草图"]
EN_ACKS65 = ["Happy to help, no charge", "Count me in, drafts this weekend", "Sure, send me the logo files",
             "Will do, sketches first"]


def person65(rng, english=False):
    r = rng.random()
    if english and r < 0.75 or not english and r < 0.08:
        first = rng.choice(EN_FIRST65)
        return first + (" " + rng.choice(EN_LAST65) if rng.random() < 0.6 else "")
    if r < 0.18:  # pinyin, or an English first name with a Chinese surname
        return rng.choice(PINYIN65) if rng.random() < 0.5 else rng.choice(EN_FIRST65) + " " + rng.choice(["Wang", "Chen", "Zhao"])
    surname = rng.choice(RARE65) if rng.random() < 0.02 else rng.choice(COMMON65)
    return surname + rng.choice(GIVEN65)


def mend65(form, deadline_text):
    """"最好…发群里" after a span ending in "前" reads oddly; those say when it must go to print."""
    return "{t}得拿去印" if form == "最好{t}发群里" and deadline_text.endswith("前") else form


WORDS65 = dict(person=person65, asks=(ASKS65, EN_ASKS65), deadlines=(DEADLINES65, EN_DEADLINES65),
               size_forms=(SIZE_FORMS65, EN_SIZE_FORMS65), deadline_forms=(DEADLINE_FORMS65, EN_DEADLINE_FORMS65), mend=mend65)


content65 = novel.content_of(WORDS65, EN_FIRST65, EN_LAST65)


DOMAINS65 = {"暖冬公益基金会": "nuandong", "晴川志愿者协会": "qingchuan", "手拉手社区基金": "shoulashou"}


def when65(rng, k):
    return ui(rng, k, ["刚刚", "6分钟前", "10:18", "昨天 21:05"], ["just now", "6 min ago", "10:18 AM", "Yesterday 9:05 PM"])


def charity65(rng, k):
    """The organisation's name in the screen's language."""
    return pick(rng, k, ["暖冬公益基金会", "晴川志愿者协会", "手拉手社区基金"], ["Brightwater Trust", "Hollybank Foundation",
                                                                     "Lantern Lane Charity"])


# ---------------------------------------------------------------- looks

def run_height(c, items):
    """How tall the chat's messages stand, as cm_run_crew lays them out."""
    h, last = 0, None
    for name, text, _ in items:
        if name == "stamp":
            h, last = h + 26, None
            continue
        h += (17 if name != last else -6) + len(wrap(c, text, 14, 262)) * 14 * 1.45 + 20 - 14 * 0.45 + 14
        last = name
    return h


def cm_run_crew(rng, scale, fonts):
    """A charity run's organisers' group chat on a phone: the group notice pinned under the title with its poster,
    each member's name over their bubbles, talk of permits and marshals, the asker's request split over one or two
    bubbles, a reply @-mentioning someone else."""
    k = content65(rng, RUN65, PRINT_SIZES65)
    _, th = gen.theme(rng)
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey = th["text"], th["grey"]
    d = k["decoys"]
    gen.status_bar(c, th, rng)
    group = pick(rng, k, ["彩虹公益跑筹备组(%d)", "十公里为爱奔跑 · 组委会(%d)"], ["Fun Run 2027 organisers (%d)",
                                                                        "Riverside 10K for Charity (%d)"])
    gen.title_bar(c, th, rng, 28, fit(c, group % rng.randrange(9, 40), 17, 250))
    c.rect(0, 73, c.w, 40, mix(th["bg"], th["accent"], 0.12))
    notice = ui(rng, k, ["群公告：{n}  报名已破 %d 人，继续加油"], ["Pinned by {n}: %d runners signed up so far"])
    c.text(14, 84, fit(c, notice.format(n=d[0]) % rng.randrange(300, 1800), 12, c.w - 28), 12, fg, "meta")
    items = [(d[0], pick(rng, k, ["路线审批下来了，周日封路到中午", "交警那边盖章了"], ["Council signed off the route",
                                                                       "Road closure approved until noon"]), "meta"),
             (d[1], pick(rng, k, ["赛道志愿者还差八个人", "医疗点我来对接"], ["We still need eight marshals",
                                                                   "I'll sort the first aid tent"]), "meta")]
    if rng.random() < 0.5:
        items.append(("stamp", ui(rng, k, ["上午 10:42"], ["10:42 AM"]), ""))
    parts = [request_text2(rng, k, joined=True)] if rng.random() < 0.5 else \
        [pick(rng, k, ["@{n} 设计的事问你一下", "有件事想请{n}帮忙"], ["@{n} quick design question", "One for {n}:"]).format(n=d[2]),
         request_text2(rng, k, joined=rng.random() < 0.5)]
    items += [(k["asker"], part, "body" if i == len(parts) - 1 else "meta") for i, part in enumerate(parts)]
    if rng.random() < 0.7:
        items.append((d[2], pick(rng, k, ACKS65, EN_ACKS65), "meta"))
    if rng.random() < 0.5:
        items.append((d[3], pick(rng, k, ["@{n} 赞助商 logo 在群文件里", "@{n} 记得把赞助商放上"],
                                  ["@{n} sponsor logos are in the files", "@{n} don't forget the sponsors"]).format(n=d[2]),
                      "meta"))
    room = c.h - 190
    while run_height(c, items) > room and items[-1][2] != "body":
        items.pop()
    older = (d[5], pick(rng, k, CHATTER65, EN_CHATTER65), "meta")
    if run_height(c, [older] + items) < room:
        items.insert(0, older)
    y, last = max(128, c.h - 62 - run_height(c, items)), None  # the newest message sits over the input bar
    for name, text, role in items:
        if name == "stamp":
            c.text((c.w - c.width(text, 11)) / 2, y, text, 11, grey, "time")
            y, last = y + 26, None
            continue
        if name == last:  # a second bubble from the same member sits closer, without the name again
            y -= 6
        else:
            gen.avatar(c, 12, y, 38, rng, name)
            c.text(60, y, name, 11, grey, "sender" if name == k["asker"] else "meta")
            y += 17
        y = bubble(c, 60, y, text, 14, 262, fg, th["other"], role) + 14
        last = name
    gen.input_bar(c, th, rng, c.h - 50)
    return c, k["truth"]


def cm_pantry_drive(rng, scale, fonts):
    """A food bank's web page for its winter donation drive: the drive's progress with its lead, the collection
    points with their site leads, the most-needed items, and a card of requests to the volunteer designers: one open
    with its label-value rows (requested by, assigned to) over the request itself."""
    k = content65(rng, PANTRY65, PRINT_SIZES65 if rng.random() < 0.7 else SCREEN_SIZES65)
    dark = rng.random() < 0.3
    bg, panel, fg, grey = ((24, 26, 30), (36, 39, 45), (226, 228, 232), (146, 150, 158)) if dark else \
        ((242, 244, 240), (255, 255, 255), (30, 34, 30), (112, 118, 112))
    accent = rng.choice([(214, 110, 30), (40, 140, 80), (180, 50, 70)])
    c = Canvas(1280, 800, scale, bg, fonts)
    d = k["decoys"]
    c.rect(0, 0, c.w, 56, panel)
    c.text(24, 16, pick(rng, k, ["邻里粮仓 · 社区食物银行", "一碗饭食物银行"], ["Northgate Food Bank", "Oakfield Community Pantry"]), 18,
           accent, "chrome", bold=True)
    c.text(360, 20, ui(rng, k, ["概览   募捐活动   库存   志愿者   设计需求"], ["Overview   Drives   Stock   Volunteers   Design asks"]),
           13, grey, "chrome")
    c.text_right(c.w - 24, 20, d[5], 13, grey, "meta")
    x, w = 24, 760
    c.text(x, 76, pick(rng, k, ["冬日暖心募捐 · 12月1日–1月10日", "年末爱心物资募集"], ["Winter Warmers drive · 1 Dec – 10 Jan",
                                                                      "Christmas Larder appeal"]), 21, fg, "meta", bold=True)
    c.text(x, 110, ui(rng, k, ["活动负责人：{n}"], ["Drive lead: {n}"]).format(n=d[0]), 13, grey, "meta")
    got, goal = rng.randrange(800, 3800), 4000
    c.rect(x, 140, w, 14, mix(panel, fg, 0.1), radius=7)
    c.rect(x, 140, w * got / goal, 14, accent, radius=7)
    c.text(x, 164, ui(rng, k, ["已收到 {a} 公斤 / 目标 {b} 公斤"], ["{a} kg collected of {b} kg"]).format(a=got, b=goal), 12, fg, "meta")
    c.rect(x, 200, w, 300, panel, radius=8)
    heads = ui(rng, k, [["收集点", "负责人", "箱数", "下次收货"]], [["Collection point", "Site lead", "Crates", "Next pickup"]])
    xs = [x + 18, x + 300, x + 480, x + 580]
    for xx, h in zip(xs, heads):
        c.text(xx, 216, h, 12, grey, "chrome", bold=True)
    sites = pick(rng, k, [["联华超市 北门店", "第三小学", "圣安德烈堂", "社区卫生站", "图书馆一楼"]],
                 [["Co-op, High Street", "St Mary's Primary", "Fire station", "Leisure centre", "Central library"]])
    for i, site in enumerate(sites):
        yy = 250 + i * 48
        c.rect(x + 12, yy - 12, w - 24, 1, mix(panel, fg, 0.1))
        day = ui(rng, k, [["周一", "周二", "周三", "周四", "周五"]], [["Mon", "Tue", "Wed", "Thu", "Fri"]])[i]
        row = [site, d[1 + i % 4], str(rng.randrange(2, 30)), day]
        for xx, v in zip(xs, row):
            c.text(xx, yy, v, 13, fg, "meta")
    c.text(x, 520, ui(rng, k, ["最缺物资"], ["Most needed"]), 14, fg, "chrome", bold=True)
    cx = x
    for item in pick(rng, k, [["罐头肉", "食用油", "米面", "卫生巾", "婴儿奶粉"]], [["Tinned meat", "UHT milk", "Coffee", "Toiletries",
                                                                            "Nappies"]]):
        cx = chip(c, cx, 548, item, 12, fg, mix(panel, accent, 0.18), "meta")
    lines_at(c, x, 600, pick(rng, k, CHATTER65, EN_CHATTER65), 13, grey, "meta", w)
    return pantry_requests(c, rng, k, x + w + 24, (panel, fg, grey, accent))


def pantry_requests(c, rng, k, x, colours):
    """The drive page's card of design requests: two folded, the newest open."""
    panel, fg, grey, accent = colours
    d, w = k["decoys"], c.w - x - 24
    c.rect(x, 76, w, 700, panel, radius=8)
    c.text(x + 18, 92, ui(rng, k, ["设计需求 (3)"], ["Design asks (3)"]), 15, fg, "chrome", bold=True)
    y = 130
    for title, who in [(pick(rng, k, ["感谢信模板", "志愿者招募图"], ["Thank-you letter", "Volunteer call-out"]), d[4]),
                       (pick(rng, k, ["收据抬头", "车贴"], ["Receipt header", "Van sticker"]), d[2])]:
        c.rect(x + 14, y, w - 28, 52, mix(panel, fg, 0.04), radius=6)
        c.text(x + 28, y + 8, title, 13, fg, "meta", bold=True)
        c.text(x + 28, y + 28, ui(rng, k, ["已完成 · {n}"], ["Done · {n}"]).format(n=who), 11, grey, "meta")
        y += 62
    c.rect(x + 14, y, w - 28, 760 - y, mix(panel, accent, 0.06), radius=6, outline=mix(panel, accent, 0.4))
    c.text(x + 28, y + 14, fit(c, k["deliverable"], 15, w - 60), 15, fg, "meta", bold=True)
    chip(c, x + 28, y + 42, ui(rng, k, ["待认领"], ["Unclaimed"]), 11, (255, 255, 255), accent, "chrome")
    rows = [(ui(rng, k, ["提出人"], ["Requested by"]), k["asker"], "sender"),
            (ui(rng, k, ["认领人"], ["Assigned to"]), ui(rng, k, ["（无）"], ["(nobody yet)"]), "meta"),
            (ui(rng, k, ["关注"], ["Watching"]), d[3], "meta"),
            (ui(rng, k, ["提交于"], ["Submitted"]), when65(rng, k), "time")]
    y += 84
    for label, value, role in rows:
        field(c, x + 28, y, label, fit(c, value, 13, w - 170), 13, fg, grey, role, 118)
        y += 30
    c.text(x + 28, y + 8, ui(rng, k, ["说明"], ["Details"]), 13, grey, "chrome")
    lines_at(c, x + 28, y + 34, request_text2(rng, k, joined=rng.random() < 0.5), 14, fg, "body", w - 60, 1.6)
    c.rect(x + 28, 716, 120, 34, accent, radius=6)
    c.text(x + 44, 724, ui(rng, k, ["我来做"], ["I'll take it"]), 13, (255, 255, 255), "chrome", bold=True)
    return c, k["truth"]


def cm_trustee_mail(rng, scale, fonts):
    """A foundation's mail to its pro bono design studio about the annual review, open in a desktop mail client:
    folders, a message list of other senders, the header (from, to, cc of trustees), a greeting to the designer,
    the request, a signature block with the asker's role, and the chair's note quoted below."""
    k = content65(rng, REPORT65, PRINT_SIZES65 if rng.random() < 0.5 else SCREEN_SIZES65)
    dark = rng.random() < 0.35
    bg, panel, fg, grey = ((30, 31, 34), (40, 42, 46), (222, 224, 228), (150, 154, 162)) if dark else \
        ((246, 246, 248), (255, 255, 255), (28, 30, 34), (108, 112, 120))
    accent = rng.choice([(0, 102, 204), (120, 60, 160), (0, 128, 110)])
    c = Canvas(1280, 820, scale, bg, fonts)
    d = k["decoys"]
    org = charity65(rng, k)
    c.rect(0, 0, 200, c.h, mix(bg, (0, 0, 0), 0.2 if dark else 0.04))
    c.text(20, 20, ui(rng, k, ["写邮件"], ["New mail"]), 14, accent, "chrome", bold=True)
    for i, f in enumerate(ui(rng, k, [["收件箱  14", "已加星标", "已发送", "草稿  2", "归档", "捐赠人往来"]],
                             [["Inbox  14", "Starred", "Sent", "Drafts  2", "Archive", "Donor letters"]])):
        c.text(24, 70 + i * 34, f, 13, fg if i == 0 else grey, "chrome", bold=i == 0)
    lx, lw = 200, 330
    c.rect(lx, 0, lw, c.h, panel)
    c.rect(lx + lw, 0, 1, c.h, mix(panel, fg, 0.12))
    subject = pick(rng, k, ["{o} 2026 年度报告设计", "关于今年年报的设计"], ["{o} annual review 2026", "Annual review design"]).format(o=org)
    senders = [(k["asker"], subject), (d[4], pick(rng, k, ["理事会会议纪要", "审计报告初稿"], ["Trustee minutes", "Draft audit"])),
               (d[5], pick(rng, k, ["月捐人数统计", "志愿者表彰名单"], ["Regular givers count", "Volunteer awards list"])),
               (d[3], pick(rng, k, ["转发：年报内容", "年报文字稿"], ["Fwd: review copy", "Chair's foreword"]))]
    for i, (who, subj) in enumerate(senders):
        y = 20 + i * 78
        if i == 0:
            c.rect(lx, y - 10, lw, 78, mix(panel, accent, 0.14))
        c.text(lx + 18, y, who, 13, fg, "meta", bold=i == 0)
        c.text_right(lx + lw - 14, y + 1, ui(rng, k, [["10:24", "周二", "周一", "12/11"]], [["10:24", "Tue", "Mon", "11/12"]])[i],
                     11, grey, "time")
        c.text(lx + 18, y + 22, fit(c, subj, 12, lw - 36), 12, fg, "meta")
        c.text(lx + 18, y + 42, fit(c, pick(rng, k, CHATTER65, EN_CHATTER65), 11, lw - 36), 11, grey, "meta")
    x, w = lx + lw + 32, c.w - lx - lw - 64
    c.text(x, 22, subject, 19, fg, "meta", bold=True)
    dot(c, x, 64, 40, rng, k["asker"])
    c.text(x + 52, 64, k["asker"], 14, fg, "sender", bold=True)
    domain = DOMAINS65.get(org) or org.split()[0].lower()
    c.text(x + 58 + c.width(k["asker"], 14, True), 65, "<%s@%s.org>" % ("comms" if k["english"] else "xuanchuan", domain), 12,
           grey, "meta")
    c.text_right(x + w, 66, ui(rng, k, ["12月15日 10:24"], ["15 Dec, 10:24"]), 12, grey, "time")
    head = ui(rng, k, ["收件人：{a}    抄送：{b}、{c}"], ["To: {a}    Cc: {b}, {c}"]).format(a=d[0], b=d[1], c=d[2])
    c.text(x + 52, 88, fit(c, head, 12, w - 52), 12, grey, "meta")
    c.rect(x, 122, w, 1, mix(bg, fg, 0.12))
    greet = pick(rng, k, ["{n}你好：", "{n}老师，您好："], ["Dear {n},", "Hi {n},"]).format(n=d[0])
    intro = pick(rng, k, ["今年的年度报告文字基本定稿了，感谢工作室继续支持我们。", "理事会已经通过了年报的内容。"],
                 ["The copy for this year's review is nearly final, and thank you again for supporting us.",
                  "The trustees have signed off the content for this year's review."])
    y = lines_at(c, x, 142, greet, 14, fg, "meta", w, 1.6) + 6
    y = lines_at(c, x, y, intro, 14, fg, "meta", w, 1.6) + 6
    y = lines_at(c, x, y, request_text2(rng, k, joined=rng.random() < 0.6), 14, fg, "body", w, 1.6) + 14
    y = lines_at(c, x, y, pick(rng, k, ["谢谢！", "辛苦了，"], ["Thanks ever so much,", "With warm wishes,"]), 14, fg, "meta", w) + 8
    c.text(x, y, k["asker"], 14, fg, "sender", bold=True)
    c.text(x, y + 24, pick(rng, k, ["传播部主任 · {o}", "{o} 筹款与传播"], ["Head of Communications, {o}", "Comms & Fundraising, {o}"])
           .format(o=org), 12, grey, "meta")
    c.text(x, y + 44, ui(rng, k, ["电话 021-5%d"], ["Tel 0161 49%d"]) % rng.randrange(1000000, 9999999), 12, grey, "meta")
    y += 84
    c.rect(x, y, 3, 110, mix(bg, fg, 0.2))
    c.text(x + 14, y, ui(rng, k, ["—— 原始邮件 ——  发件人：{n}（理事长）"], ["On 12 Dec, {n} (Chair) wrote:"]).format(n=d[3]), 12, grey,
           "meta")
    lines_at(c, x + 14, y + 26, pick(rng, k, ["年报里请加上今年新增的三个项目点，照片我让{n}整理。", "感谢信部分请列全所有大额捐赠人。"],
                                       ["Please include the three new projects; {n} is pulling the photos together.",
                                        "Do make sure every major donor is thanked by name."]).format(n=d[5]), 13, grey, "meta",
             w - 14, 1.6)
    return c, k["truth"]


def cm_rota_app(rng, scale, fonts):
    """A volunteer rota in a web app: a week's grid of sessions with the volunteers booked into each, gaps marked,
    and a notes panel where each note reads "name: text" under its time; the coordinator's note asks the designers
    among the volunteers for something."""
    k = content65(rng, *rng.choice([(ROTA65, CARD_SIZES65), (ROTA_POSTERS65, PRINT_SIZES65)]))
    dark = rng.random() < 0.4
    bg, panel, fg, grey = ((20, 22, 28), (31, 34, 42), (224, 226, 232), (140, 146, 158)) if dark else \
        ((247, 247, 250), (255, 255, 255), (32, 34, 42), (116, 120, 132))
    accent = rng.choice([(98, 84, 220), (0, 140, 150), (220, 90, 60)])
    c = Canvas(1280, 800, scale, bg, fonts)
    d = k["decoys"]
    c.rect(0, 0, c.w, 54, panel)
    c.text(22, 15, ui(rng, k, ["排班助手 · {o}"], ["RotaKind · {o}"]).format(o=charity65(rng, k)), 17, fg, "chrome", bold=True)
    c.text_right(c.w - 22, 18, ui(rng, k, ["12月14日 – 12月20日   <  >"], ["14 – 20 Dec   <  >"]), 13, grey, "chrome")
    days = ui(rng, k, [["周一", "周二", "周三", "周四", "周五", "周六", "周日"]], [["Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"]])
    sessions = pick(rng, k, [["上午 分拣", "中午 送餐", "下午 热线", "晚间 探访"]], [["AM sorting", "Lunch run", "PM helpline",
                                                                             "Evening visits"]])
    x0, cw, rh = 130, 112, 150
    for j, day in enumerate(days):
        c.text(x0 + j * cw + 10, 72, day, 13, grey, "chrome", bold=True)
    pool = d[:3] + d[4:]
    for i, session in enumerate(sessions):
        y = 100 + i * (rh + 14)
        c.text(20, y + 8, session, 12, fg, "chrome")
        for j in range(7):
            x = x0 + j * cw
            c.rect(x + 2, y, cw - 6, rh, panel, radius=6)
            names = rng.sample(pool, rng.randrange(0, 4))
            for n, name in enumerate(names):
                c.text(x + 10, y + 10 + n * 24, fit(c, name, 12, cw - 22), 12, fg, "meta")
            if len(names) < 3:
                c.text(x + 10, y + rh - 26, ui(rng, k, ["缺 %d 人"], ["%d needed"]) % (3 - len(names)), 11, accent, "chrome")
    nx = x0 + 7 * cw + 18
    nw = c.w - nx - 18
    c.rect(nx, 70, nw, 710, panel, radius=8)
    c.text(nx + 16, 86, ui(rng, k, ["备注"], ["Notes"]), 15, fg, "chrome", bold=True)
    c.text(nx + 16, 110, ui(rng, k, ["协调员：{n}"], ["Coordinator: {n}"]).format(n=k["asker"]) if rng.random() < 0.5 else
           ui(rng, k, ["本周 %d 个空缺"], ["%d gaps this week"]) % rng.randrange(3, 12), 12, grey, "meta")
    notes = [(d[1], pick(rng, k, ["周三我只能来半天", "周六可以替{n}的班"], ["I can only do half of Wednesday",
                                                                 "Happy to cover {n} on Saturday"]).format(n=d[4]), "meta"),
             (d[5], pick(rng, k, CHATTER65, EN_CHATTER65), "meta"),
             (k["asker"], request_text2(rng, k, joined=rng.random() < 0.6), "body")]
    if rng.random() < 0.6:
        notes.append((d[2], pick(rng, k, ACKS65, EN_ACKS65), "meta"))
    stamps = ui(rng, k, [["周一 09:10", "周一 17:46", "今天 08:55", "今天 09:20"]], [["Mon 9:10", "Mon 5:46 PM", "Today 8:55",
                                                                                 "Today 9:20"]])
    y = 146
    sep = "：" if not k["english"] else ": "
    for (name, text, role), stamp in zip(notes, stamps):
        c.text(nx + 16, y, stamp, 11, grey, "time")
        y = said(c, nx + 16, y + 20, name + sep, text, 13, fg, accent, role, nw - 32) + 14
    return c, k["truth"]


def cm_table_plan(rng, scale, fonts):
    """A fundraising gala's table plan in a seating tool: round tables with their sponsors and guests' names
    around them, the event's details with its lead, and comment cards whose author and time sit in each card's
    footer under the text; one comment asks the designer for the evening's print."""
    k = content65(rng, *rng.choice([(GALA65, CARD_SIZES65), (GALA_BOARDS65, PRINT_SIZES65)]))
    c = Canvas(1280, 820, scale, (250, 248, 244), fonts)
    fg, grey = (36, 32, 30), (120, 114, 108)
    accent = rng.choice([(150, 110, 40), (120, 30, 60), (30, 70, 120)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 54, (255, 255, 255))
    c.rect(0, 54, c.w, 1, (228, 224, 218))
    c.text(22, 15, ui(rng, k, ["宴席排位 · 慈善晚宴"], ["SeatSmith · Charity Gala"]), 17, accent, "chrome", bold=True)
    c.text(330, 18, ui(rng, k, ["平面图   宾客名单 %d   打印"], ["Floor plan   Guest list %d   Print"]) % rng.randrange(80, 240), 13, grey,
           "chrome")
    first = k["asker"].split()[0]
    guests = list(dict.fromkeys(g for g in (person65(rng, k["english"]) for _ in range(40))
                                if g.split()[0] != first and g not in d))
    tables = pick(rng, k, [["1 主桌", "2 恒通银行", "3 理事", "4 志愿者", "5 明德律所", "6 媒体"]],
                  [["1 Top table", "2 Harbour Bank", "3 Trustees", "4 Volunteers", "5 Kestrel Legal", "6 Press"]])
    for i, label in enumerate(tables):
        cx, cy = 150 + (i % 3) * 260, 140 + (i // 3) * 310
        c.circle(cx - 50, cy - 50, 100, mix((250, 248, 244), accent, 0.15))
        c.text(cx - c.width(label, 12, True) / 2, cy - 8, label, 12, fg, "chrome", bold=True)
        seated = ([d[2], d[4]] if i == 0 else []) + guests[i * 5:i * 5 + rng.randrange(3, 6)]
        for j, name in enumerate(seated[:6]):  # the guests listed under their table
            name = fit(c, name, 12, 200)
            c.text(cx - c.width(name, 12) / 2, cy + 64 + j * 19, name, 12, grey, "meta")
    c.text(40, 780, ui(rng, k, ["已排 {a} / {b} 位   未安排 {c} 位"], ["{a} of {b} seated   {c} unassigned"]).format(
        a=rng.randrange(60, 120), b=rng.randrange(120, 160), c=rng.randrange(2, 20)), 12, grey, "chrome")
    px = 840
    pw = c.w - px - 20
    c.rect(px, 72, pw, 190, (255, 255, 255), radius=8, outline=(230, 226, 220))
    facts = [(ui(rng, k, ["活动负责人"], ["Event lead"]), d[0]), (ui(rng, k, ["场地"], ["Venue"]),
             pick(rng, k, ["锦江饭店 宴会厅", "市艺术中心二楼"], ["The Assembly Rooms", "Grand Hall, Town House"])),
             (ui(rng, k, ["日期"], ["Date"]), ui(rng, k, ["1月16日 周六 18:30"], ["Sat 16 Jan, 6:30 PM"])),
             (ui(rng, k, ["筹款目标"], ["Target"]), pick(rng, k, ["¥ 80 万"], ["£45,000"]))]
    for i, (label, value) in enumerate(facts):
        field(c, px + 18, 90 + i * 40, label, value, 13, fg, grey, "meta", 100)
    c.text(px, 286, ui(rng, k, ["评论"], ["Comments"]), 15, fg, "chrome", bold=True)
    cards = [(d[1], pick(rng, k, ["5号桌的律所要求换到靠舞台", "素食餐一共 9 份"], ["Kestrel want to sit nearer the stage",
                                                                        "Nine vegetarian meals in total"])),
             (k["asker"], request_text2(rng, k, joined=rng.random() < 0.5))]
    if rng.random() < 0.6:
        cards.append((d[3], pick(rng, k, ACKS65, EN_ACKS65)))
    stamps = ui(rng, k, [["昨天 16:20", "今天 09:47", "刚刚"]], [["Yesterday 4:20 PM", "9:47 AM", "just now"]])
    y = 318
    for (name, text), stamp in zip(cards, stamps):
        lines = wrap(c, text, 13, pw - 36)
        h = len(lines) * 20 + 58
        c.rect(px, y, pw, h, (255, 255, 255), radius=8, outline=(230, 226, 220))
        for i, line in enumerate(lines):
            c.text(px + 18, y + 14 + i * 20, line, 13, fg, "body" if name == k["asker"] else "meta")
        c.rect(px + 18, y + h - 34, pw - 36, 1, (236, 232, 226))
        c.text(px + 18, y + h - 26, name, 12, accent, "sender" if name == k["asker"] else "meta", bold=True)
        c.text_right(px + pw - 18, y + h - 26, stamp, 11, grey, "time")
        y += h + 12
    return c, k["truth"]


def comment65(c, x, y, name, text, fg, bg, asker):
    """A comment as social apps draw it: the author's name in bold at the top of the grey box, the text under it."""
    lines = wrap(c, text, 13, 270)
    w = max([c.width(line, 13) for line in lines] + [c.width(name, 12, True)]) + 22
    h = 38 + len(lines) * 19
    c.rect(x, y, w, h, bg, radius=12)
    c.text(x + 11, y + 8, name, 12, fg, "sender" if asker else "meta", bold=True)
    for i, line in enumerate(lines):
        c.text(x + 11, y + 28 + i * 19, line, 13, fg, "body" if asker else "meta")
    return y + h


def cm_rescue_thread(rng, scale, fonts):
    """An animal rescue's community group on a phone: a fosterer's post about a dog looking for a home (photo,
    age, temperament), its reactions, and the comments under it: a volunteer asks the group's designers for the
    print, others reply and tag friends."""
    k = content65(rng, RESCUE65, CARD_SIZES65 if rng.random() < 0.4 else SCREEN_SIZES65)
    _, th = gen.theme(rng)
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey, panel = th["text"], th["grey"], th["panel"]
    d = k["decoys"]
    gen.status_bar(c, th, rng)
    gen.title_bar(c, th, rng, 28, fit(c, pick(rng, k, ["小爪印流浪动物救助群", "汪星人之家 · 领养"], ["Paws & Whiskers Rescue",
                                                                                   "Second Chance Dogs"]), 17, 260))
    c.rect(0, 73, c.w, 270, panel)
    dot(c, 14, 84, 36, rng, d[0])
    c.text(58, 84, d[0], 13, fg, "meta", bold=True)
    c.text(58, 104, ui(rng, k, ["寄养家庭 · 3小时前"], ["Foster carer · 3h"]), 11, grey, "meta")
    dog = pick(rng, k, ["豆包", "可乐", "花卷"], ["Crumpet", "Toffee", "Bramble"])
    about = pick(rng, k, ["{n}，两岁，已绝育已打疫苗，亲人亲猫，等一个家", "{n} 一岁半，胆子小但特别黏人，求好心人领养"],
                 ["{n}, 2, neutered and vaccinated, good with cats, still waiting for a home",
                  "{n} is 18 months old, shy at first and then a total sweetheart"]).format(n=dog)
    y = lines_at(c, 14, 132, about, 13, fg, "meta", c.w - 28, 1.5)
    c.rect(14, y + 6, c.w - 28, 343 - y - 46, mix(rng.choice(gen.AVATARS), (255, 255, 255), 0.45), radius=6)
    c.text(14, 318, ui(rng, k, ["赞 %d   评论 %d   分享 %d"], ["Like %d   Comments %d   Share %d"]) % (
        rng.randrange(12, 90), rng.randrange(4, 20), rng.randrange(1, 30)), 11, grey, "chrome")
    comments = [(d[1], pick(rng, k, ["太可爱了，转发了", "它还在吗？我朋友想问"], ["Shared! What a face", "Is she still available?"])),
                (k["asker"], request_text2(rng, k, joined=rng.random() < 0.6)),
                (d[2], pick(rng, k, ["@{n} 你不是会做图吗", "@{n} 帮帮忙"], ["@{n} you do posters, right?", "@{n} this one's yours"])
                 .format(n=d[4]))]
    if rng.random() < 0.6:
        comments.append((d[4], pick(rng, k, ACKS65, EN_ACKS65)))
    stamps = ui(rng, k, [["昨天 20:12", "昨天 22:40", "08:03", "刚刚"]], [["Yesterday 8:12 PM", "Yesterday 10:40 PM", "8:03 AM",
                                                                       "Just now"]])
    y = 356
    for (name, text), stamp in zip(comments, stamps):
        if name != k["asker"] and y > c.h - 160:
            break
        dot(c, 14, y, 30, rng, name)
        y = comment65(c, 52, y, name, text, fg, mix(th["bg"], fg, 0.06), name == k["asker"]) + 4
        c.text(62, y, ui(rng, k, ["{t}   回复"], ["{t}   Reply"]).format(t=stamp), 10, grey, "time")
        y += 24
    c.rect(0, c.h - 50, c.w, 50, th["bar"])
    c.rect(14, c.h - 42, c.w - 28, 34, panel, radius=17)
    c.text(28, c.h - 34, ui(rng, k, ["写评论…"], ["Write a comment…"]), 13, grey, "chrome")
    return c, k["truth"]


def cm_relief_form(rng, scale, fonts):
    """A disaster-relief appeal's paper request for printed and online material, filled in by pen and scanned or
    photographed: the asker in the requester's box, the item, size and date in theirs (blank where not known), the
    purpose in the asker's words, and the approver's and the receiving volunteer's signatures at the foot."""
    k = content65(rng, RELIEF65, SCREEN_SIZES65 if rng.random() < 0.5 else PRINT_SIZES65, no_size=0.18, no_deadline=0.12)
    paper = rng.choice([(244, 242, 236), (236, 236, 232)])
    c = Canvas(900, 1100, scale, paper, fonts)
    ink, pen = (30, 30, 34), rng.choice([(26, 44, 140), (24, 24, 30)])
    d = k["decoys"]
    org = charity65(rng, k)
    title = ui(rng, k, ["应急募捐宣传物料申请单"], ["EMERGENCY APPEAL — MATERIALS REQUEST"])
    c.text((c.w - c.width(org, 15)) / 2, 50, org, 15, ink, "meta")
    c.text((c.w - c.width(title, 23, True)) / 2, 78, title, 23, ink, "chrome", bold=True)
    c.text_right(c.w - 60, 126, ui(rng, k, ["编号 JZ-2026-%03d"], ["Ref. EA/26/%03d"]) % rng.randrange(1, 400), 12, ink, "meta")
    rows = [(ui(rng, k, ["申请人"], ["Requested by"]), k["asker"], "sender"),
            (ui(rng, k, ["所在项目"], ["Project"]), pick(rng, k, ["南方洪灾紧急救援", "山区地震援助"], ["Valley flood response",
                                                                                "Winter storm relief"]), "meta"),
            (ui(rng, k, ["物料名称"], ["Item"]), k["deliverable"], "meta"),
            (ui(rng, k, ["尺寸规格"], ["Size"]), k["size_text"], "meta"),
            (ui(rng, k, ["需要日期"], ["Needed by"]), due(k), "meta"),
            (ui(rng, k, ["联系电话"], ["Phone"]), "1%02d-%04d-%04d" % (rng.randrange(30, 99), rng.randrange(10 ** 4),
                                                                     rng.randrange(10 ** 4)), "meta")]
    y, x0, x1, lw = 150, 60, c.w - 60, 180
    for label, value, role in rows:
        c.rect(x0, y, x1 - x0, 60, None, outline=ink)
        c.rect(x0 + lw, y, 1, 60, ink)
        c.text(x0 + 14, y + 20, label, 15, ink, "chrome")
        if value:
            pen_text(c, HAND, x0 + lw + 18, y + 16, fit(c, value, 20, x1 - x0 - lw - 30), 20, pen, role)
        y += 60
    c.rect(x0, y, x1 - x0, 300, None, outline=ink)
    c.text(x0 + 14, y + 14, ui(rng, k, ["用途及要求"], ["Purpose and notes"]), 15, ink, "chrome")
    yy = y + 52
    for line in wrap(c, request_text2(rng, k, joined=rng.random() < 0.5), 20, x1 - x0 - 40):
        pen_text(c, HAND, x0 + 18, yy, line, 20, pen, "body")
        yy += 34
    pen_text(c, HAND, x0 + 18, yy + 4, pick(rng, k, ["捐款账户信息找{n}核对", "照片用{n}拍的那组"],
                                                ["{n} has the bank details", "Use {n}'s photos from the site"]).format(n=d[2]),
             18, pen, "meta")
    y += 330
    foot = [(ui(rng, k, ["审批人"], ["Approved by"]), d[0]), (ui(rng, k, ["设计志愿者接收"], ["Received by (design)"]), d[1])]
    for i, (label, who) in enumerate(foot):
        fx = x0 + i * 400
        c.text(fx, y, label + ui(rng, k, ["："], [":"]), 14, ink, "chrome")
        pen_text(c, HAND, fx + c.width(label, 14) + 24, y - 6, who, 21, pen, "meta")
        c.rect(fx + c.width(label, 14) + 16, y + 24, 200, 1, ink)
    c.text(x0, y + 60, ui(rng, k, ["填写日期：2026 年 12 月 ___ 日"], ["Date: ____ / 12 / 2026"]), 13, ink, "meta")
    c.text(x0, y + 100, ui(rng, k, ["注：所有对外物料须注明公开募捐备案号。"], ["All public material must carry the charity number."]), 12,
           ink, "meta")
    photographed(c, rng)
    return c, k["truth"]


def cm_plot_board(rng, scale, fonts):
    """A community garden's corkboard in the shed, photographed: the printed plot sign-up sheet with gardeners'
    names written in, the committee's typed notice, a lost-and-found card, and an index card pinned on top where a
    member writes the request and signs it."""
    k = content65(rng, *rng.choice([(GARDEN65, PRINT_SIZES65), (GARDEN_MARKERS65, CARD_SIZES65)]))
    cork = rng.choice([(176, 134, 90), (190, 150, 104)])
    c = Canvas(1120, 820, scale, cork, fonts)
    ink = (34, 34, 38)
    pens = [(26, 44, 140), (24, 24, 30), (130, 30, 40)]
    d = k["decoys"]
    first = k["asker"].split()[0]
    names = [n for n in dict.fromkeys(d[:3] + [person65(rng, k["english"]) for _ in range(8)]) if n.split()[0] != first]
    c.rect(40, 40, 500, 720, (250, 250, 246))
    c.text(64, 64, ui(rng, k, ["2027 年菜地认领登记"], ["ALLOTMENT PLOTS 2027 — SIGN UP"]), 18, ink, "chrome", bold=True)
    heads = ui(rng, k, [["地块", "姓名", "电话", "已缴费"]], [["Plot", "Name", "Phone", "Paid"]])
    xs = [64, 130, 330, 460]
    for x, h in zip(xs, heads):
        c.text(x, 108, h, 13, ink, "chrome", bold=True)
    for i in range(13):
        y = 134 + i * 46
        c.rect(60, y + 38, 460, 1, (170, 170, 170))
        c.text(xs[0], y + 12, "%s%d" % ("AB"[i // 7], i % 7 + 1), 13, ink, "meta")
        if i < len(names) and rng.random() < 0.8:
            pen = rng.choice(pens)
            pen_text(c, HAND, xs[1], y + 8, fit(c, names[i], 17, 190), 17, pen, "meta")
            pen_text(c, HAND, xs[2], y + 10, "1%02d…%04d" % (rng.randrange(30, 99), rng.randrange(10 ** 4)), 15, pen, "meta")
            if rng.random() < 0.6:
                pen_text(c, HAND, xs[3] + 10, y + 8, "✓", 17, pen, "chrome")
    c.rect(580, 40, 480, 230, (255, 255, 255))
    c.text(600, 60, ui(rng, k, ["园委会通知"], ["FROM THE COMMITTEE"]), 16, ink, "chrome", bold=True)
    lines_at(c, 600, 92, pick(rng, k, ["本周六上午九点集体翻地，工具棚钥匙找{n}借；请勿在公共通道堆放杂物。",
                                       "堆肥区请只放落叶和菜叶。水管冬季关闭，需要用水请联系{n}。"],
                              ["Work party this Saturday 9am. Shed key is with {n}. Please keep the paths clear.",
                               "Compost bins: leaves and peelings only. Taps are off for winter, ask {n} for water."])
             .format(n=d[4]), 13, ink, "meta", 440, 1.6)
    c.text_right(1040, 236, ui(rng, k, ["园委会 {n}"], ["{n}, Chair"]).format(n=d[0]), 13, ink, "meta")
    note = rng.choice([(255, 250, 205), (236, 246, 255), (255, 255, 255)])
    c.rect(612, 320, 420, 300, mix(note, (0, 0, 0), 0.2))
    c.rect(606, 312, 420, 300, note)
    for i in range(6):
        c.rect(606, 360 + i * 40, 420, 1, (190, 200, 225))
    pen = rng.choice(pens)
    y = 330
    for line in wrap(c, request_text2(rng, k, joined=False), 19, 370):
        pen_text(c, HAND, 626, y, line, 19, pen, "body")
        y += 40
    sign = rng.choice(["—— {a}", "{a} 留", "{a}（{p}号地）"]) if not k["english"] else rng.choice(["— {a}", "{a}, plot {p}",
                                                                                                   "Thanks! {a}"])
    sign = sign.format(a=k["asker"], p="A%d" % rng.randrange(1, 8))
    pen_text(c, HAND, min(820, 1010 - c.width(sign, 19)), max(y + 6, 560), sign, 19, pen, "sender")
    c.rect(620, 660, 260, 120, (255, 214, 220))
    pen_text(c, HAND, 636, 676, pick(rng, k, ["捡到绿色手套一副", "谁的水壶落在棚里"], ["Found: green gloves", "Whose flask?"]), 16,
             rng.choice(pens), "meta")
    pen_text(c, HAND, 636, 716, "— " + d[3], 16, rng.choice(pens), "meta")
    for px, py in [(290, 48), (820, 48), (816, 320), (750, 668)]:
        c.circle(px, py, 14, rng.choice([(210, 40, 40), (40, 120, 200), (240, 200, 40)]))
    photographed(c, rng)
    return c, k["truth"]


LOOKS65 = {name[3:]: f for name, f in globals().items() if name.startswith("cm_")}


if __name__ == "__main__":
    novel.main_of(LOOKS65, "novel65.")
