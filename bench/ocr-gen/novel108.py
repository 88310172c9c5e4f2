#!/usr/bin/python3 -B
"""A hundred-and-eighth group of screens, all from theme parks and water parks
(a water park's crew in a group chat on a phone, a group-sales mail read in a
webmail pane with a school's earlier mail quoted under it, the park's
maintenance system open on a work order, a shared sheet of the summer
opening's preparations, a new ride's opening plan in an online document with its
comment column, a paper request slip filled in by hand and photographed, the
marketing studio's board of cards with one card open, the operations
dashboard with its notifications stacked over it), with names, deliverables,
asks, sizes, deadlines, labels and chatter of their own.

For evaluation only: these looks and this vocabulary are never trained or
tuned on, so the score on them is a check of how far the engine reads screens
it was not fitted to. Keep this file out of every training command; score
the set once.

  /usr/bin/python3 -B novel108.py --out DIR [--seed novel108] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel108.<look>", held out), so score.py reads the set
unchanged.
"""

import gen
import novel
from draw import Canvas
from novel import asked, chip, dash, due, face, lines_at, mix, pick, wrap
from novel5 import fit, ui
from novel16 import chat_feed, in_pen, named, pen_text, photographed

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

COMMON108 = "梁宋郑谢韩唐冯于董萧"
RARE108 = "蔺隗"
GIVEN108 = ["悦澜", "沁凉", "跃波", "夏沐", "若渔", "溪语", "清漪", "漾舟", "欢澄", "悠航", "沐泉", "嘉漾", "逸泉"]
EN_FIRST108 = ["Theodric", "Bellamira", "Sibella", "Maribelle", "Ferdinanda", "Rosalba", "Adelmar", "Delphinus", "Jacoba",
               "Gisella"]
EN_LAST108 = ["Blennerhassett", "Pettifer", "Swithinbank", "Cowdrey", "Hockaday", "Merrydew", "Gladwin", "Puddifoot", "Ringrose",
              "Tibbetts", "Summerhayes", "Waterfield", "Pooley", "Wellbeloved"]
PINYIN108 = ["Liang Yuebo", "Song Xiamu", "Zheng Qingyi", "Han Youhang", "Tang Yiquan", "Feng Jiayang"]

ASKS108 = ["水区这边想请设计出一版{d}", "{d}能不能帮忙排进这周的设计", "运营部急需一个{d}，辛苦啦", "想麻烦设计的伙伴做个{d}"]
EN_ASKS108 = ["Could design make a splash with a {d}?", "Ops could really use a {d}", "Is there room on the board for a {d}?",
              "We'd love a shiny new {d}"]
# signs by the rides are measured large, cards small, wristbands as bands, leaflets as pages, the app and screens in pixels
LARGE108 = ([("B1 竖版", "B1"), ("68×240厘米", "68cm×240cm"), ("宽4.2米 高1.6米", "4.2m×1.6m"), ("900×2100mm", "900mm×2100mm")],
            [("B1, portrait", "B1"), ("68 x 240 cm", "68cm×240cm"), ("4.2 m wide by 1.6 m high", "4.2m×1.6m"),
             ("900 x 2100 mm", "900mm×2100mm")])
SMALL108 = ([("120×170毫米", "120mm×170mm"), ("A7 双面", "A7"), ("105×74mm", "105mm×74mm"), ("9×16cm", "9cm×16cm")],
            [("120 x 170 mm", "120mm×170mm"), ("A7, printed both sides", "A7"), ("105 by 74mm", "105mm×74mm")])
BAND108 = ([("254×25毫米", "254mm×25mm"), ("250×19mm", "250mm×19mm")], [("254 x 25 mm", "254mm×25mm"), ("250 by 19 mm", "250mm×19mm")])
PAGE108 = ([("A3 风琴折", "A3"), ("210×285毫米", "210mm×285mm"), ("B4 对折", "B4")],
           [("A3, concertina folded", "A3"), ("210 x 285 mm", "210mm×285mm"), ("B4, folded once", "B4")])
SCREEN108 = ([("1920*540 横屏", "1920×540"), ("750*1334", "750×1334"), ("1125*2436", "1125×2436")],
             [("1920 x 540 pixels, landscape", "1920×540"), ("750 by 1334 px", "750×1334"), ("1125 x 2436", "1125×2436")])
# what each look's asker is most likely to want, each with the sizes it is measured in
CHAT108 = [(("造浪池开放时间公告", "开放时间公告"), ("wave pool opening hours notice", "opening hours notice"), [LARGE108, SCREEN108]),
           (("夏季救生员招聘海报", "救生员招聘"), ("summer lifeguard hiring poster", "lifeguard hiring"), [LARGE108, SCREEN108]),
           (("儿童戏水区玩水守则牌", "玩水守则"), ("splash pad play rules board", "play rules board"), [LARGE108])]
MAIL108 = [(("研学团欢迎横幅", "欢迎横幅"), ("school party greeting banner", "greeting banner"), [LARGE108]),
           (("企业包场电子邀请函", "包场邀请函"), ("company buyout day invitation", "buyout day invitation"), [SCREEN108, SMALL108]),
           (("团体票价目单", "团体票价目"), ("group rates flyer", "group rates"), [PAGE108, SMALL108])]
TICKET108 = [(("过山车限高标识牌", "限高标识"), ("coaster height-check sign", "height-check sign"), [LARGE108]),
             (("排队区等候时间牌", "等候时间牌"), ("queue-line wait time board", "wait time board"), [LARGE108]),
             (("设施临时关闭告示", "临时关闭告示"), ("ride halt notice", "halt notice"), [LARGE108, SMALL108])]
SHEET108 = [(("夏日夜场导视牌", "夜场导视"), ("summer nights direction post", "direction post"), [LARGE108]),
            (("年卡会员腕带", "会员腕带"), ("season pass wristband", "season pass wristband"), [BAND108]),
            (("园区导览地图", "导览地图"), ("park map leaflet", "park map"), [PAGE108])]
DOC108 = [(("新项目开幕倒数海报", "开幕倒数"), ("new ride days-to-go poster", "days-to-go"), [LARGE108, SCREEN108]),
          (("媒体体验日邀请卡", "体验日邀请卡"), ("media preview day invite card", "preview day invite"), [SMALL108]),
          (("开幕式背景墙", "开幕式背景墙"), ("opening ceremony backdrop", "ceremony backdrop"), [LARGE108])]
SLIP108 = [(("遗失物品认领处指示牌", "遗失物品认领"), ("lost and found desk sign", "found desk sign"), [LARGE108, SMALL108]),
           (("小吃亭价格灯片", "价格灯片"), ("snack kiosk price panel", "kiosk price panel"), [LARGE108]),
           (("储物柜使用说明", "储物柜"), ("locker instructions panel", "locker instructions"), [SMALL108, LARGE108])]
CARD108 = [(("万圣节惊魂夜主视觉", "惊魂夜主视觉"), ("Halloween fright nights key art", "fright nights"), [SCREEN108, LARGE108]),
           (("小程序首页焦点图", "首页焦点图"), ("app home carousel banner", "carousel banner"), [SCREEN108]),
           (("花车巡游线路示意图", "巡游线路"), ("float parade route map", "float parade"), [PAGE108, SCREEN108])]
SHARE108 = [(("暑期年卡促销长图", "年卡促销"), ("summer season pass sale graphic", "season pass sale"), [SCREEN108]),
            (("入园须知海报", "入园须知"), ("park entry rules poster", "entry rules"), [LARGE108, SCREEN108]),
            (("烟花秀节目单", "烟花秀节目单"), ("fireworks show programme", "fireworks show"), [PAGE108, SMALL108])]

SIZE_FORMS108 = ["成品出成{s}", "尺寸就照着{s}", "版面铺成{s}"]
EN_SIZE_FORMS108 = ["sized for {s}", "made to measure at {s}", "printed out at {s}"]
DEADLINES108 = [("暑期开园前", "暑期开园"), ("7月3日上午十点前", "7月3日上午十点"), ("周六荧光夜场前", "周六荧光夜场"),
                ("下周二设备年检前", "下周二设备年检"), ("国庆黄金周前", "国庆黄金周"), ("大后天闭园前", "大后天闭园")]
EN_DEADLINES108 = [("before the slides open for summer", "slides open for summer"), ("by 10am on the 3rd", "10am on the 3rd"),
                   ("before Saturday's glow night", "Saturday's glow night"), ("by Tuesday's track walk", "Tuesday's track walk"),
                   ("before the bank holiday rush", "bank holiday rush")]
DEADLINE_FORMS108 = ["{t}得立起来", "{t}务必安装到位", "{t}请把稿子给我们"]
EN_DEADLINE_FORMS108 = ["it should be up and ready {t}", "in place {t}, please", "might it be ready {t}?"]
CHATTER108 = ["三号滑道水泵下午检修", "今天紫外线强，广播提醒游客防晒", "游客中心的对讲机没电了", "漂流河排队超过一小时了", "更衣室的柜子钥匙少了两把"]
EN_CHATTER108 = ["Pump on slide 3 is down for service this afternoon", "UV is high, remind guests about sun cream",
                 "Radios at guest services need charging", "Lazy river queue is past an hour"]
ACKS108 = ["好的，先把现场拍几张给我", "收到，今晚先出一稿", "了解，我拿去年的模板改", "行，文字内容谁来定？"]
EN_ACKS108 = ["Sure, snap me the spot first", "Rough draft coming tonight", "I'll adapt last summer's template",
              "Fine, who signs off the wording?"]


person108 = novel.person_of(EN_FIRST108, EN_LAST108, PINYIN108, ["Liang", "Song", "Tang"], RARE108, COMMON108, GIVEN108, rare_share=0.02)


WORDS108 = dict(person=person108, asks=(ASKS108, EN_ASKS108), deadlines=(DEADLINES108, EN_DEADLINES108),
                size_forms=(SIZE_FORMS108, EN_SIZE_FORMS108), deadline_forms=(DEADLINE_FORMS108, EN_DEADLINE_FORMS108),
                mend=novel.as_written)


content108 = novel.content_of(WORDS108, EN_FIRST108, EN_LAST108)


def when108(rng, k):
    return ui(rng, k, ["刚刚", "6分钟前", "14:52", "昨天 21:13"], ["just now", "6 min ago", "2:52 PM", "Yesterday 9:13 PM"])


def others108(rng, k, n):
    """n more people of the screen (guests, school teachers) who are neither the asker nor a decoy."""
    return novel.others(rng, k, n, person108)


HAND108 = ("/usr/share/fonts/opentype/noto/NotoSerifCJK-Medium.ttc", 2, "/usr/share/fonts/opentype/noto/NotoSerifCJK-Medium.ttc", 2)


# ---------------------------------------------------------------- a shared sheet, as this group's and later groups' sheets draw it

SHEET_INK = (32, 33, 36), (95, 99, 104), (214, 216, 220)  # text, grey, rule
SHEET_LEFT = 46  # the row numbers' column; column A starts here


def sheet_top(c, rng, k, accent, title, menu, owner):
    """A shared sheet's top bar: its icon, title and menu, the owner line at the right and the Share button."""
    fg, grey, _ = SHEET_INK
    c.rect(14, 10, 24, 28, accent, radius=3)
    c.text(50, 8, title, 15, fg, "chrome", bold=True)
    c.text(50, 28, menu, 11, grey, "chrome")
    c.text_right(c.w - 130, 15, owner, 12, grey, "meta")
    c.rect(c.w - 110, 8, 92, 30, accent, radius=15)
    c.text(c.w - 84, 14, ui(rng, k, ["共享"], ["Share"]), 13, (255, 255, 255), "chrome")


def sheet_grid(c, rng, k, accent, heads, rows, widths, states, chosen, tabs, over, text=(1, 2, 3), sender=4, pad=30,
               head_pad=None, filters=False):
    """A shared sheet from the formula bar down to its tabs: the selected cell's name and text in the formula bar,
    the column letters, the header row (a filter arrow on each if filters) and rows, empty rows down to the tab bar,
    then the tabs (zh, en), the first one open.
    rows: each row's cells, its status last, then its role: "meta", or "body" for the request's row, whose cells are
    "body" in the text columns, "sender" at sender and "meta" elsewhere; states: the statuses, the first two tinted.
    text: the columns that wrap; the first of them is the one whose cell on row chosen (0 is the first under the
    header) is selected. The other columns' cells keep one line, pad (head_pad on the header) clear at their end.
    over(cell, bottom) draws what lies over the sheet (a note, a cursor) once its empty rows are in: cell is the
    selected cell's (x, y, w, h), bottom the foot of the last row."""
    fg, grey, rule = SHEET_INK
    x0, y0 = SHEET_LEFT, 96
    sel = text[0]
    head_pad = pad if head_pad is None else head_pad
    c.rect(0, 46, c.w, 30, (248, 249, 250))
    c.rect(0, 75, c.w, 1, rule)
    c.rect(8, 50, 60, 22, (255, 255, 255), outline=rule)
    c.text(16, 54, "%s%d" % ("ABCDEFGH"[sel], chosen + 2), 12, fg, "chrome")
    c.text(84, 53, "fx", 12, grey, "chrome")
    c.text(114, 53, fit(c, rows[chosen][sel], 12, 600), 12, fg, "meta")
    c.rect(0, y0 - 20, c.w, 20, (246, 246, 246))
    x = x0
    for i, w in enumerate(widths):
        c.text(x + w / 2 - 4, y0 - 17, "ABCDEFGH"[i], 11, grey, "chrome")
        c.rect(x, y0 - 20, 1, 20, rule)
        x += w
    y = y0
    status = len(widths) - 1
    cell = None
    for n, r in enumerate([heads + ["chrome"]] + rows):
        cells = [wrap(c, r[col], 13, w - 16) or [""] if col in text else [fit(c, r[col], 13, w - (pad if n else head_pad))]
                 for col, w in enumerate(widths)]
        rh = max(30, 12 + 20 * max(len(lines) for lines in cells))
        c.rect(0, y, x0, rh, (246, 246, 246), outline=rule)
        c.text(16, y + 8, str(n + 1), 11, grey, "chrome")
        x = x0
        for col, w in enumerate(widths):
            bg = mix((255, 255, 255), accent, 0.12) if not n else (255, 255, 255)
            if n and col == status:
                bg = {0: (226, 244, 230), 1: (255, 243, 214)}.get(states.index(r[col]) if r[col] in states else 2, (255, 255, 255))
            c.rect(x, y, w, rh, bg, outline=rule)
            role = r[-1]
            if role == "body":
                role = "sender" if col == sender else "body" if col in text else "meta"
            for j, line in enumerate(cells[col]):
                c.text(x + 8, y + 7 + j * 20, line, 13, fg, role, bold=not n)
            if filters and not n:  # a filter arrow on every header
                c.draw.polygon([(c.px(x + w - 18), c.px(y + 13)), (c.px(x + w - 8), c.px(y + 13)), (c.px(x + w - 13), c.px(y + 19))],
                               fill=grey)
            x += w
        if n == chosen + 1:
            sx = x0 + sum(widths[:sel])
            c.rect(sx - 1, y - 1, widths[sel] + 2, rh + 2, None, outline=(26, 115, 232))
            cell = (sx, y, widths[sel], rh)
        y += rh
    bottom = y
    n += 1
    while y + 30 < c.h - 32:  # the sheet's empty rows
        c.rect(0, y, x0, 30, (246, 246, 246), outline=rule)
        c.text(16, y + 8, str(n + 1), 11, grey, "chrome")
        x = x0
        for w in widths:
            c.rect(x, y, w, 30, (255, 255, 255), outline=rule)
            x += w
        y += 30
        n += 1
    over(cell, bottom)
    c.rect(0, c.h - 32, c.w, 32, (243, 243, 243))
    for i, tab in enumerate(ui(rng, k, [tabs[0]], [tabs[1]])):
        c.rect(50 + i * 120, c.h - 32, 116, 32, (255, 255, 255) if i == 0 else (243, 243, 243))
        c.text(66 + i * 120, c.h - 24, tab, 12, accent if i == 0 else grey, "chrome", bold=i == 0)


def sheet_note(c, x, y, who, text, w=280, h=96):
    """A cell's note open over a shared sheet at (x, y), kept above its tabs: who wrote it, and what."""
    fg = SHEET_INK[0]
    y = min(y, c.h - 130)
    c.rect(x + 3, y + 3, w, h, (200, 200, 200), radius=4)
    c.rect(x, y, w, h, (255, 252, 220), radius=4, outline=(220, 210, 150))
    c.text(x + 12, y + 10, who, 12, fg, "meta", bold=True)
    lines_at(c, x + 12, y + 32, text, 12, fg, "meta", w - 24)


# ---------------------------------------------------------------- looks

def cx_crew_chat(rng, scale, fonts):
    """A water park's crew in a group chat on a phone: a system line of someone added by a colleague, a lifeguard
    lead @-mentioning another, chatter, the asker (her name over her bubbles) sending a photo of the spot and asking
    for the design work; a colleague answers quoting her; the phone's owner writes on the right, unnamed."""
    k = content108(rng, *novel.item(rng, CHAT108))
    _, th = gen.theme(rng)
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey = th["text"], th["grey"]
    d = k["decoys"]
    gen.status_bar(c, th, rng)
    gen.title_bar(c, th, rng, 28, ui(rng, k, ["碧浪湾·水区运营(%d)"], ["Splashmere crew (%d)"]) % rng.randrange(15, 80), "chrome")
    y = 86
    system = ui(rng, k, ["{a} 邀请 {b} 加入了群聊"], ["{a} added {b} to the group"]).format(a=d[4], b=d[5])
    c.rect((c.w - c.width(system, 11) - 16) / 2, y - 2, c.width(system, 11) + 16, 20, mix(th["bg"], fg, 0.08), radius=4)
    c.text((c.w - c.width(system, 11)) / 2, y, system, 11, grey, "meta")
    y += 32
    parts = asked(rng, k, joined=rng.random() < 0.5).split("\n")
    spot = pick(rng, k, ["造浪池入口", "儿童戏水区旁边", "彩虹滑道下面"], ["the wave pool gate", "the splash pad", "the foot of the rainbow slide"])
    items = [(d[1], pick(rng, k, ["@{m} 下午两点换班，记得带哨子", "@{m} 二号瞭望台的遮阳伞坏了"],
                         ["@{m} shift change at 2, bring your whistle", "@{m} the umbrella on tower 2 is broken"]).format(m=d[2]), "meta"),
             (d[2], pick(rng, k, CHATTER108, EN_CHATTER108), "meta"),
             ("time", when108(rng, k), "time"),
             (k["asker"], "photo", "meta"),
             (k["asker"], pick(rng, k, ["这是{s}现在的样子，旧牌子都褪色了", "{s}那块牌子游客老问"],
                                ["Here's the board at {s}, it has faded badly", "Guests keep asking about the sign at {s}"]).format(s=spot), "meta")]
    items += [(k["asker"], p, "body") for p in parts]
    items.append((d[3], ui(rng, k, ["「{n}：{q}」\n"], ["\"{n}: {q}\"\n"]).format(n=k["asker"], q=fit(c, parts[0], 11, 150))
                  + pick(rng, k, ACKS108, EN_ACKS108), "quote"))
    items.append(("me", pick(rng, k, ["我下午去现场量一下", "好的，辛苦"], ["I'll measure it this afternoon", "Thanks both"]), "meta"))

    def photo(c, name, text, role, y):
        c.rect(56, y, 150, 110, mix(rng.choice(gen.AVATARS), (255, 255, 255), 0.5), radius=6)
        c.rect(56, y + 70, 150, 40, mix((40, 140, 200), (255, 255, 255), 0.3), radius=6)
        return y + 124

    y = chat_feed(c, items, y, th, d[0], k["asker"], special={"photo": photo})
    c.rect(0, c.h - 52, c.w, 52, th["bar"])
    c.rect(14, c.h - 44, c.w - 90, 36, th["panel"], radius=6)
    c.text_right(c.w - 16, c.h - 36, ui(rng, k, ["发送"], ["Send"]), 14, grey, "chrome")
    return c, k["truth"]


def cx_groups_mail(rng, scale, fonts):
    """A theme park's group-sales mail read in a webmail's reading pane: the toolbar, the subject, From (the asker),
    To (the designer, who is signed in) and Cc rows, the request with the asker's signature under it, and the
    school's or company's earlier mail to her quoted below an "Original message" rule."""
    k = content108(rng, *novel.item(rng, MAIL108), no_size=0.1)
    c = Canvas(1100, 780, scale, (243, 244, 246), fonts)
    fg, grey, rule = (30, 32, 36), (108, 112, 120), (222, 224, 228)
    accent = rng.choice([(0, 120, 200), (200, 80, 30), (20, 130, 110)])
    d = k["decoys"]
    me = d[0]
    c.rect(0, 0, c.w, 52, accent)
    c.text(22, 15, ui(rng, k, ["奇遇谷乐园 企业邮箱"], ["Wonderhollow Mail"]), 16, (255, 255, 255), "chrome", bold=True)
    c.rect(300, 11, 380, 30, mix(accent, (255, 255, 255), 0.25), radius=4)
    c.text(314, 17, ui(rng, k, ["搜索邮件"], ["Search mail"]), 12, (240, 244, 248), "chrome")
    face(c, c.w - 46, 10, 32, me)
    c.text_right(c.w - 56, 17, me, 13, (255, 255, 255), "meta")
    c.rect(0, 52, c.w, 44, (255, 255, 255))
    x = 22
    for b in ui(rng, k, [["← 返回", "回复", "全部回复", "转发", "删除", "标记为未读"]],
                [["← Back", "Reply", "Reply all", "Forward", "Delete", "Mark unread"]]):
        c.text(x, 65, b, 13, fg if x > 22 else accent, "chrome")
        x += c.width(b, 13) + 26
    c.rect(0, 96, c.w, 1, rule)
    px, pw = 40, c.w - 80
    c.rect(px, 112, pw, c.h - 128, (255, 255, 255), radius=6, outline=rule)
    x, w = px + 30, pw - 60
    subject = pick(rng, k, ["团队接待物料：{d}", "关于下周团队接待的{d}"], ["Group visit: {d}", "{d} for next week's group"]).format(d=k["deliverable"])
    c.text(x, 132, fit(c, subject, 20, w), 20, fg, "meta", bold=True)
    chip(c, x, 166, ui(rng, k, ["团队销售"], ["Group sales"]), 11, accent, mix((255, 255, 255), accent, 0.15), "chrome")
    face(c, x, 200, 44, k["asker"])
    mail = "%s@%s" % (rng.choice(["groups", "sales", "events"]), ui(rng, k, ["qiyugu-park.cn"], ["wonderhollow-park.com"]))
    labels = ui(rng, k, [("发件人：", "收件人：", "抄送：")], [("From:", "To:", "Cc:")])
    lw = max(c.width(l, 12) for l in labels) + 8
    c.text(x + 58, 198, labels[0], 12, grey, "chrome")
    c.text(x + 58 + lw, 197, k["asker"], 14, fg, "sender", bold=True)
    c.text(x + 64 + lw + c.width(k["asker"], 14, True), 198, "<%s>" % mail, 12, grey, "meta")
    c.text(x + 58, 220, labels[1], 12, grey, "chrome")
    c.text(x + 58 + lw, 220, me, 12, fg, "meta")
    c.text(x + 58, 240, labels[2], 12, grey, "chrome")
    c.text(x + 58 + lw, 240, "%s; %s" % (d[1], d[2]), 12, fg, "meta")
    c.text_right(x + w, 198, ui(rng, k, ["6月24日 周二 16:05"], ["Tue 24 Jun, 16:05"]), 12, grey, "time")
    c.rect(x, 268, w, 1, rule)
    y = 288
    teacher = d[3]
    company = "buyout" in k["truth"]["title_key"] or "包场" in k["truth"]["title_key"] or rng.random() < 0.3
    c.text(x, y, pick(rng, k, ["{n}，你好：", "{n}："], ["Hi {n},", "Dear {n},"]).format(n=me), 14, fg, "meta")
    y += 30
    if company:
        context = pick(rng, k, ["星河科技下个月包场一天，对接人的邮件在下面，人数和时间都定了。"],
                       ["Brightbay Logistics have booked the park for a staff day next month; their organiser's mail is below."])
    else:
        context = pick(rng, k, ["下周有一个两百人的研学团要来，带队老师的邮件在下面。我们想让他们一进门就看到。",
                                "下面是学校那边的确认邮件，人数已经定了。"],
                       ["We have a school party of two hundred coming next week; their teacher's note is below, and "
                        "we'd like them to feel welcome at the gate.", "The school has confirmed numbers, see their mail underneath."])
    y = lines_at(c, x, y, context, 14, fg, "meta", w) + 6
    y = lines_at(c, x, y, asked(rng, k, joined=rng.random() < 0.6), 14, fg, "body", w, 1.6) + 12
    y = lines_at(c, x, y, pick(rng, k, ["多谢！"], ["Many thanks,"]), 14, fg, "meta", w) + 4
    c.text(x, y, k["asker"], 14, fg, "sender", bold=True)
    c.text(x, y + 22, ui(rng, k, ["奇遇谷乐园 · 团队及活动销售"], ["Group & Events Sales · Wonderhollow Park"]), 12, grey, "meta")
    c.text(x, y + 40, ui(rng, k, ["电话 0571-8%d"], ["Tel 01632 %d"]) % rng.randrange(100000, 999999), 12, grey, "meta")
    y += 76
    c.text(x, y, ui(rng, k, ["-------- 原始邮件 --------"], ["-------- Original message --------"]), 12, grey, "meta")
    y += 22
    if company:
        omail = ui(rng, k, ["hr@xinghe-tech.cn"], ["people@brightbay.co.uk"])
        quoted = pick(rng, k, ["您好，星河科技7月18日包场，员工及家属约520人，早上九点开园。请帮忙准备欢迎物料和餐券，谢谢。"],
                      ["Hello, Brightbay Logistics confirms the park booking on 18 July for about 520 staff and families, "
                       "gates at 9:00. Could you prepare welcome material and meal vouchers? Thanks."])
    else:
        omail = ui(rng, k, ["trip@yucai-school.cn"], ["trips@larchfield.sch.uk"])
        quoted = pick(rng, k, ["您好，育才实验小学确认6月30日来园，学生186人，老师14人，上午九点半到正门。请帮忙安排讲解员和午餐，谢谢。"],
                      ["Hello, Larchfield Primary School confirms our visit on 30 June: 186 pupils and 14 staff, arriving "
                       "at the main gate at 9:30. Could you arrange a guide and packed lunches? Thank you."])
    for label, value in ui(rng, k, [[("发件人：", "{t} <{m}>"), ("发送时间：", "2025年6月20日 9:41"), ("收件人：", "{a}")]],
                           [[("From:", "{t} <{m}>"), ("Sent:", "Friday, 20 June 2025 09:41"), ("To:", "{a}")]]):
        c.text(x, y, label, 12, grey, "chrome", bold=True)
        c.text(x + c.width(label, 12, True) + 6, y, value.format(t=teacher, m=omail, a=k["asker"]), 12, grey, "meta")
        y += 20
    y += 8
    top = y
    y = lines_at(c, x + 14, y, quoted, 13, grey, "meta", w - 20)
    c.rect(x, top - 2, 3, y - top, mix((255, 255, 255), accent, 0.4))
    c.text(x + 14, y + 4, teacher, 13, grey, "meta")
    y = max(y + 44, c.h - 100)
    c.rect(x, y, w, 50, (250, 250, 251), radius=6, outline=rule)
    c.text(x + 16, y + 15, ui(rng, k, ["点击此处回复或转发"], ["Click here to reply or forward"]), 13, grey, "chrome")
    return c, k["truth"]


def cx_ride_ticket(rng, scale, fonts):
    """The park's maintenance system open on a work order for a sign: the order's header with its status, label and
    value rows (submitted by the asker, assigned to a designer, the attraction and zone, the size and the date it is
    needed), the description, and the activity log with other staff and a guest's complaint; beside it the rides'
    status with the technicians on them; the signed-in user at the top."""
    k = content108(rng, *novel.item(rng, TICKET108), no_size=0.1, no_deadline=0.1)
    c = Canvas(1300, 760, scale, (236, 239, 243), fonts)
    fg, grey, rule = (28, 32, 40), (108, 114, 126), (220, 224, 230)
    accent = rng.choice([(230, 120, 20), (30, 110, 190), (160, 40, 120)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 50, (30, 36, 48))
    c.text(20, 14, ui(rng, k, ["奇遇谷 · 设施维护工单系统"], ["Wonderhollow · Maintenance"]), 16, (255, 255, 255), "chrome", bold=True)
    c.text_right(c.w - 20, 16, ui(rng, k, ["当前用户：{n}   退出"], ["Signed in: {n}   Sign out"]).format(n=d[5]), 12, (220, 224, 232), "meta")
    c.rect(0, 50, 180, c.h - 50, (255, 255, 255))
    for i, m in enumerate(ui(rng, k, [["工作台", "工单", "巡检计划", "设施台账", "备件库存", "报表"]],
                             [["Dashboard", "Work orders", "Safety rounds", "Assets", "Spares", "Reports"]])):
        if i == 1:
            c.rect(0, 62 + i * 42, 180, 40, mix((255, 255, 255), accent, 0.15))
            c.rect(0, 62 + i * 42, 4, 40, accent)
        c.text(24, 73 + i * 42, m, 13, fg, "chrome", bold=i == 1)
    px, pw = 200, 720
    c.text(px, 62, ui(rng, k, ["工单 / 标识与物料 / 详情"], ["Work orders / Signs & print / Detail"]), 12, grey, "chrome")
    c.rect(px, 86, pw, c.h - 104, (255, 255, 255), radius=6)
    no = ui(rng, k, ["WO-%05d"], ["WO-%05d"]) % rng.randrange(10000, 99999)
    c.text(px + 24, 104, no, 19, fg, "meta", bold=True)
    xx = chip(c, px + 36 + c.width(no, 19, True), 107, ui(rng, k, ["处理中"], ["In progress"]), 12, (255, 255, 255), accent, "chrome")
    chip(c, xx + 6, 107, ui(rng, k, ["优先级：高"], ["Priority: High"]), 12, (160, 40, 40),
         (252, 230, 230), "chrome")
    c.text(px + 24, 140, fit(c, k["deliverable"], 15, pw - 48), 15, fg, "meta")
    c.rect(px + 24, 170, pw - 48, 1, rule)
    ride = pick(rng, k, ["雷霆峡谷过山车", "激流勇进", "海盗船"], ["Thunder Gorge coaster", "Log flume", "Pirate ship"])
    left = [(ui(rng, k, ["提交人"], ["Submitted by"]), k["asker"], "sender"),
            (ui(rng, k, ["所属部门"], ["Department"]), ui(rng, k, ["游乐设施运营部"], ["Rides operations"]), "meta"),
            (ui(rng, k, ["设施"], ["Attraction"]), ride, "meta"),
            (ui(rng, k, ["区域"], ["Zone"]), pick(rng, k, ["B区 探险谷", "C区 海湾"], ["Zone B, Adventure Valley", "Zone C, The Bay"]), "meta")]
    right = [(ui(rng, k, ["指派给"], ["Assigned to"]), d[0], "meta"),
             (ui(rng, k, ["抄送"], ["Watchers"]), d[1], "meta"),
             (ui(rng, k, ["成品尺寸"], ["Size"]), dash(k["size_text"]), "body"),
             (ui(rng, k, ["要求完成"], ["Needed by"]), dash(due(k)), "body")]
    half = (pw - 48) / 2
    lab = 104
    y = 188
    for pair in zip(left, right):
        cells = [wrap(c, value, 14, half - lab - 20) or ["—"] for _, value, _ in pair]
        h = 42 + 20 * (max(len(cell) for cell in cells) - 1)
        for col, ((label, _, role), cell) in enumerate(zip(pair, cells)):
            xx = px + 24 + col * half
            c.text(xx, y + 1, label, 13, grey, "chrome")
            for j, line in enumerate(cell):
                c.text(xx + lab, y + j * 20, line, 14, fg, role)
        y += h
    c.rect(px + 24, y, pw - 48, 1, rule)
    y += 16
    c.text(px + 24, y, ui(rng, k, ["问题描述"], ["Description"]), 14, grey, "chrome")
    why = pick(rng, k, ["原来的牌子被晒得看不清了，游客排到一半才发现身高不够。", "上周设备检修后，入口的告示需要重新做。"],
               ["The old board has faded in the sun and guests only find out halfway down the queue.",
                "After last week's overhaul the entrance notice needs redoing."])
    y = lines_at(c, px + 24, y + 28, why + "\n" + asked(rng, k, size=False, deadline=False), 14, fg, "body", pw - 48, 1.6) + 12
    c.text(px + 24, y, ui(rng, k, ["附件：入口现场.jpg（2.1MB）"], ["Attached: entrance.jpg (2.1 MB)"]), 12, accent, "meta")
    y += 36
    c.rect(px + 24, y, pw - 48, 1, rule)
    c.text(px + 24, y + 14, ui(rng, k, ["处理记录"], ["Activity"]), 14, grey, "chrome")
    y += 44
    guest = others108(rng, k, 1)[0]
    log = [(d[1], ui(rng, k, ["将状态改为“处理中”"], ["changed the status to In progress"]), ui(rng, k, ["今天 10:20"], ["Today 10:20"])),
           (d[2], pick(rng, k, ["补充：游客{g}昨天在服务台投诉过这块牌子", "现场已拍照，旧牌先用胶带遮住了"],
                       ["added a note: guest {g} complained about the sign at guest services yesterday",
                        "added a note: photographed on site, the old sign is taped over for now"]).format(g=guest), ui(rng, k, ["今天 09:47"], ["Today 09:47"])),
           (k["asker"], ui(rng, k, ["创建了工单"], ["created this work order"]), ui(rng, k, ["今天 09:15"], ["Today 09:15"]))]
    for who, what, when in log:
        if y > c.h - 60:
            break
        face(c, px + 24, y, 26, who)
        line = fit(c, "%s %s" % (who, what), 13, pw - 220)
        c.text(px + 60, y + 4, line, 13, fg, "meta")
        c.text_right(px + pw - 24, y + 5, when, 11, grey, "time")
        y += 40
    sx = px + pw + 20
    sw = c.w - sx - 20
    c.rect(sx, 86, sw, 420, (255, 255, 255), radius=6)
    c.text(sx + 18, 104, ui(rng, k, ["设施实时状态"], ["Ride status"]), 15, fg, "chrome", bold=True)
    rides = pick(rng, k, [["雷霆峡谷过山车", "激流勇进", "海盗船", "旋转木马", "摩天观景轮", "碰碰车"]],
                 [["Thunder Gorge", "Log flume", "Pirate ship", "Carousel", "Big wheel", "Dodgems"]])
    techs = [d[3], d[4]] + others108(rng, k, 4)
    y = 140
    for i, r in enumerate(rides):
        state = rng.choice([0, 0, 0, 1, 2])
        colour = [(40, 160, 80), (230, 150, 20), (200, 50, 50)][state]
        c.circle(sx + 18, y + 4, 10, colour)
        c.text(sx + 36, y, fit(c, r, 13, sw - 60), 13, fg, "meta")
        c.text(sx + 36, y + 20, fit(c, ui(rng, k, ["值守：{n}"], ["Tech: {n}"]).format(n=techs[i]), 11, sw - 60), 11, grey, "meta")
        y += 58
    return c, k["truth"]


def cx_season_sheet(rng, scale, fonts):
    """A shared sheet of the summer opening's preparations: location, task, size or quantity, due, raised-by, owner
    and status columns, with filter arrows on the header; one row is the asker's design request with its size and
    date in their cells, the rest are colleagues' errands; a cell's note from someone else open over the sheet; the sheet's
    owner and who is editing shown at the top."""
    k = content108(rng, *novel.item(rng, SHEET108), no_size=0.1, no_deadline=0.1)
    c = Canvas(1400, 520, scale, (255, 255, 255), fonts)
    accent = rng.choice([(16, 124, 65), (0, 110, 180), (190, 90, 20)])
    d = k["decoys"]
    sheet_top(c, rng, k, accent, ui(rng, k, ["2025 暑期开园筹备表 · 碧浪湾"], ["Summer 2025 opening prep · Splashmere"]),
              ui(rng, k, ["文件   编辑   查看   插入   格式   数据   工具"], ["File   Edit   View   Insert   Format   Data   Tools"]),
              ui(rng, k, ["所有者：{o} · {n} 正在编辑"], ["Owner: {o} · {n} is editing"]).format(o=d[4], n=d[5]))
    heads = ui(rng, k, [["位置", "事项", "尺寸/数量", "截止", "提出人", "负责人", "状态"]],
               [["Location", "Task", "Size / qty", "Due", "Raised by", "Owner", "Status"]])
    widths = [130, 400, 180, 190, 160, 150, 110]
    states = ui(rng, k, [["已完成", "制作中", "未开始"]], [["Done", "In print", "Not started"]])
    errands = pick(rng, k, [[("北门", "检票闸机调试", "12台"), ("造浪池", "瞭望台遮阳伞更换", "4把"), ("漂流河", "水质检测", "每日2次"),
                             ("美食街", "冷饮车补货", "200箱"), ("更衣区", "铺防滑垫", "60米")]],
                   [[("North gate", "Test the turnstiles", "12"), ("Wave pool", "Replace lifeguard tower umbrellas", "4"),
                     ("Lazy river", "Water quality tests", "twice daily"), ("Food court", "Restock the ice cream carts", "200 cases"),
                     ("Changing area", "Lay anti-slip matting", "60 m")]])
    dates = ui(rng, k, [["6/18", "6/20", "6/22", "6/25", "6/27"]], [["18 Jun", "20 Jun", "22 Jun", "25 Jun", "27 Jun"]])
    rows = [[e[0], e[1], e[2], dates[i], d[1 + i % 3], rng.choice([d[4], d[5], d[1 + (i + 1) % 3]]), rng.choice(states), "meta"]
            for i, e in enumerate(errands)]
    target = rng.randrange(1, 5)
    where = pick(rng, k, ["夜场入口", "南门广场", "中央湖区"], ["Night gate", "South plaza", "Central lake"])
    rows.insert(target, [where, asked(rng, k, size=False, deadline=False), dash(k["size_text"]), dash(due(k)), k["asker"],
                         d[0] if rng.random() < 0.6 else ui(rng, k, ["待认领"], ["Unclaimed"]), ui(rng, k, ["待设计"], ["To design"]), "body"])
    chosen = rng.choice([n for n in range(len(rows)) if n != target])

    def note(cell, bottom):  # a note on the selected row, by someone who is not asking for anything
        _, y, _, h = cell
        sheet_note(c, min(SHEET_LEFT + sum(widths[:5]) + 40, c.w - 300), y + h - 6, d[2],
                   pick(rng, k, ["供应商说周五能送到", "这个周三前能搞定"], ["Supplier says Friday delivery", "Should be sorted by Wednesday"]))

    sheet_grid(c, rng, k, accent, heads, rows, widths, states, chosen, (["开园筹备", "夜场", "供应商"], ["Opening", "Night events", "Suppliers"]),
               note, filters=True)
    return c, k["truth"]


def cx_launch_doc(rng, scale, fonts):
    """A new ride's opening plan in an online document, its comment column open: the asker opens a thread on a
    heading asking for the design work, the designer answers in it; another colleague's comment on the schedule and
    a resolved one; the plan's owner table names the leads of each area; the doc's owner and a viewer at the top."""
    k = content108(rng, *novel.item(rng, DOC108))
    c = Canvas(1280, 840, scale, (244, 245, 247), fonts)
    fg, grey, rule = (32, 32, 36), (104, 106, 112), (224, 225, 228)
    accent = rng.choice([(26, 115, 232), (210, 90, 30), (110, 60, 170)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 56, (255, 255, 255))
    c.rect(18, 12, 28, 32, accent, radius=3)
    c.text(58, 9, ui(rng, k, ["「深海探秘」新项目开幕筹备方案"], ["Deep Reef Dive: opening plan"]), 16, fg, "chrome")
    c.text(58, 33, ui(rng, k, ["所有者：{n} · 今天 11:02 保存"], ["Owner: {n} · saved today 11:02"]).format(n=d[4]), 11, grey, "meta")
    c.text_right(c.w - 130, 20, ui(rng, k, ["{n} 正在查看"], ["{n} is viewing"]).format(n=d[5]), 12, grey, "meta")
    c.rect(c.w - 110, 12, 92, 32, accent, radius=16)
    c.text(c.w - 88, 18, ui(rng, k, ["共享"], ["Share"]), 14, (255, 255, 255), "chrome")
    c.rect(0, 56, c.w, 1, rule)
    px, pw = 40, 780
    c.rect(px, 74, pw, 800, (255, 255, 255), outline=rule)
    x, w = px + 60, pw - 120
    c.text(x, 104, pick(rng, k, ["「深海探秘」开幕筹备方案"], ["Deep Reef Dive: opening plan"]), 24, fg, "meta", bold=True)
    y = 154
    c.text(x, y, pick(rng, k, ["一、时间安排"], ["1. Timeline"]), 17, fg, "meta", bold=True)
    y += 34
    for line in pick(rng, k, [["6月28日 媒体体验日", "7月1日 试运营（年卡会员）", "7月5日 正式开放"]],
                     [["28 June: media preview day", "1 July: soft opening for pass holders", "5 July: opens to everyone"]]):
        c.circle(x + 4, y + 7, 6, fg)
        c.text(x + 18, y, line, 14, fg, "meta")
        y += 26
    y += 18
    c.text(x, y, pick(rng, k, ["二、分工"], ["2. Who does what"]), 17, fg, "meta", bold=True)
    y += 36
    heads = pick(rng, k, [["事项", "负责人"]], [["Area", "Lead"]])
    areas = pick(rng, k, [["设备调试与验收", "安全培训", "票务与年卡", "宣传物料"]],
                 [["Ride testing and sign-off", "Safety training", "Tickets and passes", "Publicity and print"]])
    leads = [d[1], d[2], d[3], d[0]]
    ty = y
    for i, (a, b) in enumerate([heads] + list(zip(areas, ["@" + n for n in leads]))):
        c.rect(x, y, w, 32, mix((255, 255, 255), accent, 0.1) if not i else (255, 255, 255), outline=rule)
        c.rect(x + 300, y, 1, 32, rule)
        c.text(x + 12, y + 8, a, 13, fg, "meta", bold=not i)
        c.text(x + 312, y + 8, b, 13, accent if i else fg, "meta", bold=not i)
        y += 32
    y += 30
    heading3 = pick(rng, k, ["三、宣传物料"], ["3. Publicity and print"])
    hy = y
    c.rect(x - 3, y - 3, c.width(heading3, 17, True) + 6, 30, mix((255, 255, 255), (250, 200, 40), 0.45))
    c.text(x, y, heading3, 17, fg, "meta", bold=True)
    y += 36
    y = lines_at(c, x, y, pick(rng, k, ["开幕前两周开始预热，园内导视、官网和小程序同步更新。现场物料由设计组统一出稿，印刷走年度供应商。"],
                                   ["Build-up starts two weeks before opening, with park signs, the website and the app changed on the "
                                    "same day. The studio does all artwork; printing goes to the yearly supplier."]),
                 14, fg, "meta", w, 1.7)
    y += 20
    c.text(x, y, pick(rng, k, ["四、安全与应急"], ["4. Safety"]), 17, fg, "meta", bold=True)
    y += 36
    lines_at(c, x, y, pick(rng, k, ["每日开园前完成三次空载试运行，记录由当班技术员签字。"],
                           ["Three empty test runs before gates open each day, signed off by the duty technician."]), 14, fg, "meta", w, 1.7)
    cx = px + pw + 24
    cw = c.w - cx - 20
    threads = [(d[2], pick(rng, k, ["试运营能不能提前到6月30日？", "体验日的名单谁在整理？"],
                           ["Could the soft opening move to 30 June?", "Who is doing the preview day guest list?"]), 150, "meta", []),
               (d[3], pick(rng, k, ["年卡会员的通知已发", "票价已确认"], ["Pass holders have been emailed", "Prices are confirmed"]),
                ty, "resolved", []),
               (k["asker"], asked(rng, k, joined=rng.random() < 0.6), hy - 10, "body",
                [(d[0], pick(rng, k, ACKS108, EN_ACKS108))])]
    y = 74
    for who, text, anchor, role, replies in threads:
        y = max(y, anchor)
        lines = wrap(c, text, 13, cw - 28)
        rlines = [wrap(c, rtext, 13, cw - 28) for _, rtext in replies]
        h = 60 + len(lines) * 20 + sum(46 + len(rl) * 20 for rl in rlines) + (36 if role == "body" else 0)
        mine = role == "body"
        c.rect(cx, y, cw, h, (255, 255, 255), radius=8, outline=accent if mine else rule)
        face(c, cx + 12, y + 12, 26, who)
        c.text(cx + 46, y + 10, fit(c, who, 13, cw - 140), 13, fg, "sender" if mine else "meta", bold=True)
        c.text(cx + 46, y + 28, when108(rng, k), 11, grey, "time")
        if role == "resolved":
            c.text_right(cx + cw - 12, y + 12, ui(rng, k, ["已解决"], ["Resolved"]), 11, accent, "chrome")
        yy = y + 50
        for line in lines:
            c.text(cx + 14, yy, line, 13, fg if role != "resolved" else grey, role if role == "body" else "meta")
            yy += 20
        yy += 6
        for (rwho, rtext), rl in zip(replies, rlines):
            c.rect(cx + 14, yy, cw - 28, 1, rule)
            face(c, cx + 14, yy + 10, 20, rwho)
            c.text(cx + 42, yy + 11, fit(c, rwho, 12, cw - 80), 12, fg, "meta", bold=True)
            yy += 38
            for line in rl:
                c.text(cx + 14, yy, line, 13, fg, "meta")
                yy += 20
            yy += 8
        if mine:
            c.rect(cx + 14, yy, cw - 28, 28, (255, 255, 255), radius=14, outline=rule)
            c.text(cx + 26, yy + 6, ui(rng, k, ["回复或添加他人(@)"], ["Reply or add others with @"]), 12, grey, "chrome")
        y += h + 16
    return c, k["truth"]


def cx_slip_photo(rng, scale, fonts):
    """A printed design request slip of the park's, filled in by hand and photographed on a desk: boxes for the
    department, the applicant (the asker, in her hand), the date, the item, the size, the date needed and what it is
    for, then the department head's and the studio's signatures; a colleague's sticky note over its edge."""
    k = content108(rng, *novel.item(rng, SLIP108), no_size=0.1, no_deadline=0.1)
    c = Canvas(960, 900, scale, (150, 128, 104), fonts)
    d = k["decoys"]
    ink, print_ = rng.choice([(30, 50, 140), (30, 30, 36)]), (50, 50, 54)
    px, py, pw, ph = 40, 30, 780, 850
    c.rect(px + 6, py + 8, pw, ph, (110, 92, 74))
    c.rect(px, py, pw, ph, (250, 249, 244))
    title = ui(rng, k, ["奇遇谷乐园  设计制作申请单"], ["WONDERHOLLOW PARK - DESIGN REQUEST SLIP"])
    c.text(px + (pw - c.width(title, 22, True)) / 2, py + 34, title, 22, print_, "chrome", bold=True)
    c.text_right(px + pw - 40, py + 76, ui(rng, k, ["编号 No. %04d"], ["No. %04d"]) % rng.randrange(1, 9999), 12, print_, "chrome")
    bx, bw = px + 40, pw - 80
    lab = 150
    rows = [(ui(rng, k, ["申请部门"], ["Department"]), pick(rng, k, ["餐饮部", "游客服务中心", "水区运营"],
                                                          ["Food & drink", "Guest services", "Water park ops"]), "meta", 1),
            (ui(rng, k, ["申请人"], ["Applicant"]), k["asker"], "sender", 1),
            (ui(rng, k, ["申请日期"], ["Date"]), ui(rng, k, ["6月16日"], ["16/6"]), "time", 1),
            (ui(rng, k, ["物料名称"], ["Item"]), k["deliverable"], "meta", 1),
            (ui(rng, k, ["尺寸"], ["Size"]), k["size_text"], "body", 1),
            (ui(rng, k, ["需用日期"], ["Needed by"]), due(k), "body", 1),
            (ui(rng, k, ["内容说明"], ["Details"]), asked(rng, k, size=False, deadline=False), "body", 3)]
    y = py + 108
    vw = bw - lab - 24
    for label, value, role, n in rows:
        lines = in_pen(c, HAND108, wrap, value, 20, vw) if value else []
        n = max(n, len(lines))
        h = 52 * n
        c.rect(bx, y, bw, h, None, outline=print_)
        c.rect(bx + lab, y, 1, h, print_)
        c.text(bx + 14, y + 16, label, 15, print_, "chrome")
        for j, line in enumerate(lines):
            pen_text(c, HAND108, bx + lab + 14, y + 12 + j * 52, line, 20, ink, role)
        y += h
    y += 24
    sign = [(ui(rng, k, ["部门主管签字"], ["Head of dept"]), d[1]), (ui(rng, k, ["设计部接单"], ["Taken by studio"]), d[0])]
    for i, (label, who) in enumerate(sign):
        sx = bx + i * bw / 2
        c.rect(sx, y, bw / 2, 90, None, outline=print_)
        c.text(sx + 12, y + 10, label, 13, print_, "chrome")
        pen_text(c, HAND108, sx + 40, y + 42, who, 20, ink, "meta")
    y += 110
    c.text(bx, y, ui(rng, k, ["注：本单一式两联，白联交设计部，黄联申请部门留存。"], ["White copy to the studio, yellow copy kept by the department."]),
           12, print_, "chrome")
    # a sticky note stuck on over the slip's edge, below the signatures
    nx, ny = px + pw - 120, min(y + 34, c.h - 140)
    c.rect(nx + 4, ny + 4, 230, 130, (160, 140, 60))
    c.rect(nx, ny, 230, 130, (254, 236, 130))
    note = pick(rng, k, ["{n}：\n供应商电话在背面", "{n}：\n旧的那块先别拆"], ["{n}:\nsupplier number on the back", "{n}:\nleave the old one up for now"])
    yy = ny + 18
    for line in note.format(n=d[2]).split("\n"):
        for part in in_pen(c, HAND108, wrap, line, 17, 200):
            pen_text(c, HAND108, nx + 16, yy, part, 17, (40, 40, 40), "meta")
            yy += 28
    photographed(c, rng)
    return c, k["truth"]


def cx_design_board(rng, scale, fonts):
    """The marketing studio's board of cards (new, in design, for review, done), each card with its owner; one card
    open in a drawer on the right with its requested-by and assignee rows, the size and the due date, the
    description with the request, and comments by others, one @-mentioning a colleague."""
    k = content108(rng, *novel.item(rng, CARD108), no_size=0.1, no_deadline=0.1)
    c = Canvas(1320, 680, scale, (240, 242, 246), fonts)
    fg, grey, rule = (30, 34, 42), (110, 116, 128), (218, 222, 228)
    accent = rng.choice([(120, 70, 200), (0, 130, 160), (220, 80, 60)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 54, (255, 255, 255))
    c.rect(0, 54, c.w, 1, rule)
    c.text(22, 16, ui(rng, k, ["市场部设计看板"], ["Studio board"]), 17, fg, "chrome", bold=True)
    c.text(200, 19, ui(rng, k, ["看板   列表   日历   时间线"], ["Board   List   Calendar   Timeline"]), 13, grey, "chrome")
    face(c, c.w - 46, 11, 32, d[5])
    c.text_right(c.w - 56, 18, d[5], 13, fg, "meta")
    cols = ui(rng, k, [["新需求", "设计中", "待审核", "已完成"]], [["New", "In design", "Review", "Done"]])
    titles = pick(rng, k, [["停车场指引牌", "员工制服胸牌", "水上乐园门票", "暑期直播封面", "美食节菜单", "急救站标识", "会员日海报"]],
                  [["Car park signs", "Staff name badges", "Water park tickets", "Summer stream cover", "Food fest menu",
                    "First aid point sign", "Members' day poster"]])
    owners = [d[1], d[2], d[3], d[4], d[1], d[2], d[3]]
    target_col = rng.randrange(0, 2)
    cw = 205
    title = k["deliverable"][0].upper() + k["deliverable"][1:]
    for i, name in enumerate(cols):
        x = 20 + i * (cw + 14)
        cards = [(titles[j], owners[j], False) for j in range(i, 7, 4)]
        if i == target_col:
            cards.insert(1, (title, d[0], True))
        c.text(x + 4, 72, "%s  %d" % (name, len(cards)), 13, grey, "chrome", bold=True)
        y = 100
        for text, who, open_ in cards:
            tl = wrap(c, text, 13, cw - 24)
            h = 60 + len(tl) * 20
            c.rect(x, y, cw, h, (255, 255, 255), radius=6, outline=accent if open_ else rule)
            for j, line in enumerate(tl):
                c.text(x + 12, y + 12 + j * 20, line, 13, fg, "meta")
            face(c, x + 12, y + h - 34, 22, who)
            c.text(x + 40, y + h - 31, fit(c, who, 11, cw - 56), 11, grey, "meta")
            y += h + 10
    # the drawer
    dx = 20 + 4 * (cw + 14) + 6
    dw = c.w - dx
    c.rect(dx - 4, 55, 4, c.h - 55, (210, 214, 220))
    c.rect(dx, 55, dw, c.h - 55, (255, 255, 255))
    x, w = dx + 28, dw - 56
    c.text(x, 74, ui(rng, k, ["卡片详情"], ["Card"]), 12, grey, "chrome")
    c.text_right(x + w, 70, "×", 20, grey, "chrome")
    tl = wrap(c, title, 20, w)
    y = 100
    for line in tl:
        c.text(x, y, line, 20, fg, "meta", bold=True)
        y += 30
    y += 8
    rows = [(ui(rng, k, ["需求方"], ["Requested by"]), k["asker"], "sender"),
            (ui(rng, k, ["执行人"], ["Assignee"]), d[0], "meta"),
            (ui(rng, k, ["截止日期"], ["Due date"]), dash(due(k)), "body"),
            (ui(rng, k, ["尺寸"], ["Size"]), dash(k["size_text"]), "body"),
            (ui(rng, k, ["标签"], ["Labels"]), ui(rng, k, ["线上 · 活动"], ["Digital · Events"]), "meta")]
    lab = 130
    for label, value, role in rows:
        c.text(x, y + 2, label, 13, grey, "chrome")
        if role != "body" and value in (k["asker"], d[0]):
            face(c, x + lab, y, 22, value)
            c.text(x + lab + 30, y + 2, fit(c, value, 14, w - lab - 30), 14, fg, role)
            y += 34
        else:
            lines = wrap(c, value, 14, w - lab)
            for j, line in enumerate(lines):
                c.text(x + lab, y + 2 + j * 20, line, 14, fg, role)
            y += 14 + 20 * len(lines)
    y += 6
    c.rect(x, y, w, 1, rule)
    c.text(x, y + 14, ui(rng, k, ["描述"], ["Description"]), 14, fg, "chrome", bold=True)
    y = lines_at(c, x, y + 42, asked(rng, k, size=False, deadline=False), 14, fg, "body", w, 1.6) + 10
    c.rect(x, y, w, 1, rule)
    c.text(x, y + 14, ui(rng, k, ["评论"], ["Comments"]), 14, fg, "chrome", bold=True)
    y += 46
    comments = [(d[0], pick(rng, k, ACKS108, EN_ACKS108)),
                (d[3], "@%s %s" % (d[4], pick(rng, k, ["去年的素材在共享盘里", "品牌色有更新，记得用新的"],
                                              ["last year's files are on the drive", "brand colours changed, use the new ones"])))]
    for who, text in comments:
        if y > c.h - 70:
            break
        face(c, x, y, 26, who)
        c.text(x + 36, y + 1, fit(c, who, 13, w - 150), 13, fg, "meta", bold=True)
        c.text_right(x + w, y + 2, when108(rng, k), 11, grey, "time")
        y = lines_at(c, x + 36, y + 24, text, 13, fg, "meta", w - 36) + 14
    return c, k["truth"]


def cx_ops_toasts(rng, scale, fonts):
    """The park's operations dashboard (queue times, weather, attendance) with its notification stack over the right
    side: a ride stoppage reported by a technician, "X shared a file with you" from the asker carrying her note with
    the request, a colleague mentioning the signed-in user in the shift handover."""
    k = content108(rng, *novel.item(rng, SHARE108))
    c = Canvas(1280, 640, scale, (20, 26, 38), fonts)
    fg, grey = (230, 234, 240), (150, 158, 172)
    accent = rng.choice([(40, 180, 220), (90, 200, 120), (250, 170, 40)])
    d = k["decoys"]
    me = d[0]
    panel = (32, 40, 56)
    c.rect(0, 0, c.w, 52, (14, 18, 28))
    c.text(22, 15, ui(rng, k, ["碧浪湾 运营指挥中心"], ["Splashmere Ops Centre"]), 17, fg, "chrome", bold=True)
    c.text(330, 18, ui(rng, k, ["实时   排队   客流   告警"], ["Live   Queues   Footfall   Alerts"]), 13, grey, "chrome")
    c.text_right(c.w - 60, 18, me, 13, fg, "meta")
    face(c, c.w - 48, 10, 32, me)
    stats = ui(rng, k, [[("今日入园", "%d"), ("在园人数", "%d"), ("气温", "33°C"), ("水温", "27°C")]],
               [[("Admissions", "%d"), ("In park", "%d"), ("Air", "33°C"), ("Water", "27°C")]])
    for i, (label, value) in enumerate(stats):
        x = 24 + i * 200
        c.rect(x, 70, 184, 86, panel, radius=8)
        c.text(x + 16, 82, label, 12, grey, "chrome")
        c.text(x + 16, 106, value.replace("%d", str(rng.randrange(3000, 19000))), 26, fg, "meta", bold=True)
    c.rect(24, 172, 784, 448, panel, radius=8)
    c.text(42, 188, ui(rng, k, ["项目排队时间"], ["Queue times"]), 15, fg, "chrome", bold=True)
    heads = ui(rng, k, [["项目", "排队(分钟)", "状态", "当班"]], [["Attraction", "Wait (min)", "Status", "On duty"]])
    xs = [42, 300, 440, 580]
    for xx, h in zip(xs, heads):
        c.text(xx, 224, h, 12, grey, "chrome", bold=True)
    rides = pick(rng, k, [["巨浪湾造浪池", "彩虹滑道", "漂流河", "极速回旋", "儿童戏水区", "高空滑索", "大喇叭"]],
                 [["Big wave pool", "Rainbow slides", "Lazy river", "Cyclone bowl", "Splash pad", "Zip line", "Tornado funnel"]])
    crew = others108(rng, k, 5) + [d[1], d[3]]
    rng.shuffle(crew)
    y = 252
    for i, r in enumerate(rides):
        c.rect(40, y - 8, 752, 1, (52, 62, 80))
        wait = rng.randrange(5, 95)
        paused = i == 3 or rng.random() < 0.1
        c.text(xs[0], y + 4, r, 13, fg, "meta")
        if paused:
            c.text(xs[1], y + 4, "—", 12, grey, "meta")
        else:
            c.rect(xs[1], y + 6, wait, 12, accent if wait < 60 else (230, 90, 70), radius=3)
            c.text(xs[1] + wait + 8, y + 4, str(wait), 12, fg, "meta")
        c.text(xs[2], y + 4, ui(rng, k, ["暂停"], ["Paused"]) if paused else ui(rng, k, ["运行"], ["Open"]), 12, fg, "meta")
        c.text(xs[3], y + 4, fit(c, crew[i], 12, 200), 12, fg, "meta")
        y += 44
    # the notification stack
    px, pw = c.w - 440, 410
    y = 70
    card, cfg, cgrey = (250, 251, 253), (26, 28, 34), (108, 112, 122)

    def toast(app, when, h, dot):
        c.rect(px + 4, y + 6, pw, h, (8, 10, 16), radius=10)
        c.rect(px, y, pw, h, card, radius=10)
        c.rect(px + 14, y + 14, 18, 18, dot, radius=4)
        c.text(px + 40, y + 14, app, 12, cgrey, "chrome")
        c.text_right(px + pw - 14, y + 14, when, 11, cgrey, "time")
        return y + 42

    yy = toast(ui(rng, k, ["告警"], ["Alert"]), ui(rng, k, ["现在"], ["now"]), 92, (220, 60, 50))
    c.text(px + 14, yy, fit(c, ui(rng, k, ["{r} 暂停运行"], ["{r} paused"]).format(r=rides[3]), 14, pw - 28), 14, cfg, "meta", bold=True)
    c.text(px + 14, yy + 24, fit(c, ui(rng, k, ["上报人：{n} · 水泵压力异常"], ["Reported by {n} · pump pressure low"]).format(n=d[2]), 13,
                                 pw - 28), 13, cfg, "meta")
    y += 104
    verb = ui(rng, k, ["{n} 共享给你一个文件"], ["{n} shared a file with you"]).format(n=k["asker"])
    doc = pick(rng, k, ["《%s 文案》", "《%s 参考图》"], ["%s - wording", "%s - references"]) % k["deliverable"]
    note = asked(rng, k, joined=rng.random() < 0.6)
    vlines = wrap(c, verb, 14, pw - 28)
    nlines = wrap(c, note, 13, pw - 48)
    h = 42 + len(vlines) * 22 + 28 + len(nlines) * 20 + 14 + 46
    yy = toast(ui(rng, k, ["云盘"], ["Drive"]), ui(rng, k, ["3分钟前"], ["3m ago"]), h, (60, 130, 230))
    for line in vlines:
        named(c, px + 14, yy, line, k["asker"], 14, cfg, "meta", bold=True)
        yy += 22
    c.text(px + 14, yy, fit(c, doc, 13, pw - 28), 13, cgrey, "meta")
    yy += 28
    c.rect(px + 14, yy - 4, 3, len(nlines) * 20 + 4, cgrey)
    for line in nlines:
        c.text(px + 26, yy, line, 13, cfg, "body")
        yy += 20
    yy += 14
    for i, b in enumerate(ui(rng, k, [["打开", "忽略"]], [["Open", "Dismiss"]])):
        bw = (pw - 42) / 2
        c.rect(px + 14 + i * (bw + 14), yy, bw, 32, mix(card, cfg, 0.08 if i else 0.16), radius=6)
        c.text(px + 14 + i * (bw + 14) + (bw - c.width(b, 13)) / 2, yy + 7, b, 13, cfg, "chrome")
    y += h + 12
    if y + 92 < c.h - 20:
        yy = toast(ui(rng, k, ["交接班"], ["Handover"]), ui(rng, k, ["20分钟前"], ["20m ago"]), 92, (90, 170, 90))
        c.text(px + 14, yy, fit(c, ui(rng, k, ["{n} 在交班记录中提到了你"], ["{n} mentioned you in the handover"]).format(n=d[4]), 14,
                                pw - 28), 14, cfg, "meta", bold=True)
        c.text(px + 14, yy + 24, fit(c, pick(rng, k, ["@{m} 晚班记得巡查更衣区", "@{m} 急救站的AED已检查"],
                                             ["@{m} check the changing rooms on the late round", "@{m} first aid AED checked"])
                                     .format(m=me), 13, pw - 28), 13, cfg, "meta")
    return c, k["truth"]


LOOKS108 = {name[3:]: f for name, f in globals().items() if name.startswith("cx_")}


if __name__ == "__main__":
    novel.main_of(LOOKS108, "novel108.")
