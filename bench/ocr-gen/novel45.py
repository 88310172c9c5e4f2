#!/usr/bin/python3 -B
"""A forty-fifth group of screens, all from construction and engineering (a site
office's notice board photographed on the wall, an architecture studio's render
request in its project tool, BIM model review comments in a viewer, a safety
signage request on a contractor's form, a subcontractors' group chat on a phone,
a tender document cover request mail, a site hoarding banner thread in a team
channel, a project handover deck under review), with names, deliverables,
asks, sizes, deadlines, labels and chatter of their own.

These looks and this vocabulary train no model but the requester's and the size and
deadline one, and those only up to its last trained group
(gen.novel_trainable); a later group's score is a check of how far the engine
reads screens it was not fitted to.

  /usr/bin/python3 -B novel45.py --out DIR [--seed novel45] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel45.<look>", held out), so score.py reads the set
unchanged.
"""

import novel
from draw import Canvas
from novel import bubble, chip, dot, due, lines_at, mix, pick, request_text2
from novel5 import fit, ui
from novel16 import field, photographed

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

SURNAMES45 = "禹晁"
COMMON45 = "王李张刘陈杨黄赵吴周徐孙"
GIVEN45 = ["筑安", "基伟", "梁栋", "岷川", "铸成", "钢锋", "立桥", "垣青", "墨岩", "屹峰", "夯林", "拓远", "砺寒", "柱铭", "坤甸",
           "栎棠"]
EN_FIRST45 = ["Gareth", "Nigel", "Kelvin", "Trevor", "Shaun", "Dominic", "Lorraine", "Lindsay"]
EN_LAST45 = ["Masonfield", "Girdwood", "Trussell", "Plumbley", "Scaffery", "Beaming", "Hardcastle", "Pennock",
             "Joister", "Rendle", "Kilnworth", "Gravelock"]
PINYIN45 = ["Wang Zhu'an", "Li Liangdong", "Zhang Minchuan", "Chen Lijiao", "Zhao Yuanqing", "Sun Tuoyuan"]

# what each look's asker is most likely to want
NOTICE45 = ([("文明施工宣传栏", "文明施工"), ("农民工工资公示牌", "工资公示牌")],
            [("site rules noticeboard", "site rules"), ("workers' pay notice panel", "pay notice")])
RENDER45 = ([("沿街立面效果图", "立面效果图"), ("售楼处鸟瞰图", "鸟瞰图")],
            [("street elevation render", "elevation render"), ("aerial masterplan view", "aerial masterplan")])
BIM45 = ([("管线综合示意图", "管线综合"), ("碰撞检查汇报版面", "碰撞检查")],
         [("clash report boards", "clash report"), ("MEP coordination diagram", "MEP coordination")])
SIGNS45 = ([("基坑临边警示牌", "临边警示牌"), ("塔吊限位标识", "塔吊标识")],
           [("excavation edge warning signs", "edge warning"), ("crane exclusion zone signs", "exclusion zone")])
CREW45 = ([("安全技术交底挂图", "交底挂图"), ("楼层分区标识牌", "分区标识")],
          [("toolbox talk poster", "toolbox talk"), ("floor zone markers", "zone markers")])
TENDER45 = ([("投标文件封面", "投标封面"), ("技术标书脊", "标书脊")],
            [("tender submission cover", "tender cover"), ("bid binder spine", "binder spine")])
HOARD45 = ([("工地围挡画面", "围挡画面"), ("项目大门形象墙", "大门形象墙")],
           [("site hoarding graphics", "hoarding graphics"), ("main gate feature wall", "gate wall")])
HANDOVER45 = ([("竣工移交汇报PPT", "移交汇报"), ("交付手册封面", "交付手册")],
              [("handover presentation deck", "handover deck"), ("owner's manual cover", "manual cover")])
ASKS45 = ["{d}麻烦设计那边出一版", "项目部要做{d}，请支持", "请帮我们出{d}", "{d}需要重新设计", "劳烦画一下{d}"]
EN_ASKS45 = ["Need the design team on our {d}", "Can someone draw up the {d}?", "Site team is asking for a {d}",
             "Requesting a fresh {d}", "Would you mock up the {d} for us"]
SIZES45 = [("2440×1220", "2440×1220"), ("宽2.5米高1.8米", "2.5m×1.8m"), ("600×800mm", "600mm×800mm"), ("4000×2000", "4000×2000"),
           ("A0横版", "A0"), ("400×600毫米", "400mm×600mm"), ("16:9", "16:9")]
EN_SIZES45 = [("2440 x 1220", "2440×1220"), ("2.5 m wide by 1.8 m", "2.5m×1.8m"), ("600x800mm", "600mm×800mm"),
              ("A0 landscape", "A0"), ("16:9 widescreen", "16:9"), ("4 metres by 2", "4m×2m")]
SIZE_FORMS45 = ["尺寸{s}", "按{s}出图", "规格：{s}"]
EN_SIZE_FORMS45 = ["size {s}", "panel at {s}", "drawn to {s}"]
DEADLINES45 = [("主体封顶前", "主体封顶"), ("周五收工前", "周五收工"), ("开标前两天", "开标前两天"), ("12月28日中午", "12月28日中午"),
               ("业主检查前", "业主检查"), ("下周二", "下周二")]
EN_DEADLINES45 = [("before the topping-out", "the topping-out"), ("before the client site tour", "the client site tour"),
                  ("by Monday 8am", "Monday 8am"), ("ahead of bid opening", "bid opening"), ("by 22 Dec", "22 Dec")]
DEADLINE_FORMS45 = ["{t}要用", "{t}给到项目部", "争取{t}出图", "{t}安装"]
EN_DEADLINE_FORMS45 = ["needed {t}", "files {t} latest", "we need it up {t}", "please send {t}"]
CHATTER45 = ["明早六点浇筑三层顶板", "下午监理来验钢筋", "泵车堵在东门了", "今天风大，塔吊停用", "周四晚上有夜间施工"]
EN_CHATTER45 = ["Pour on level 3 at 6am tomorrow", "Rebar inspection this afternoon", "Pump truck stuck at east gate",
                "Tower crane stood down, high wind"]
ACKS45 = ["收到，下午给草图", "好，先发CAD底图过来", "明白，排进本周", "收到，尺寸我去现场量一下"]
EN_ACKS45 = ["Got it, sketch this afternoon", "Send the CAD base first", "On it this week", "Will measure on site"]


def person45(rng, english=False):
    r = rng.random()
    if english and r < 0.75 or not english and r < 0.06:
        first = rng.choice(EN_FIRST45)
        return first + (" " + rng.choice(EN_LAST45) if rng.random() < 0.6 else "")
    if r < 0.18:  # pinyin, or an English first name with a Chinese surname
        return rng.choice(PINYIN45) if rng.random() < 0.5 else rng.choice(EN_FIRST45) + " " + rng.choice("王李陈")
    surname = rng.choice(SURNAMES45) if rng.random() < 0.04 else rng.choice(COMMON45)
    return surname + rng.choice(GIVEN45)


def mend45(form, deadline_text):
    """"争取" reads oddly before a span that already ends in "前"."""
    return "{t}要用" if form == "争取{t}出图" and deadline_text.endswith("前") else form


WORDS45 = dict(person=person45, asks=(ASKS45, EN_ASKS45), sizes=(SIZES45, EN_SIZES45), deadlines=(DEADLINES45, EN_DEADLINES45),
               size_forms=(SIZE_FORMS45, EN_SIZE_FORMS45), deadline_forms=(DEADLINE_FORMS45, EN_DEADLINE_FORMS45), mend=mend45)


def content45(rng, deliverables, no_size=0.12, no_deadline=0.1):
    """content() in this group's words with a look's own deliverables; about one Chinese screen in six is mixed."""
    k = novel.content_in(rng, dict(WORDS45, deliverables=deliverables), no_size, no_deadline)
    novel.mix_ui(rng, k, EN_FIRST45, EN_LAST45, (1, 3))
    return k


theme45 = novel.theme_of(((22, 24, 28), (34, 37, 43), (228, 230, 233), (146, 150, 158)),
                         ((238, 240, 243), (255, 255, 255), (30, 32, 36), (112, 118, 126)))


# ---------------------------------------------------------------- looks

def bs_site_board(rng, scale, fonts):
    """A site office's cork notice board photographed on the wall: a printed duty roster, a toolbox talk sheet, and a
    handwritten-style note pinned by the site manager asking for the new panel, with the foremen named on the roster."""
    k = content45(rng, NOTICE45)
    c = Canvas(1100, 800, scale, (176, 138, 92), fonts)
    d = k["decoys"]
    fg, grey, paper = (35, 35, 35), (100, 100, 100), (250, 249, 244)
    c.rect(30, 30, 420, 360, paper)
    c.text(50, 48, ui(rng, k, ["本周值班表"], ["Duty roster this week"]), 18, fg, "chrome", bold=True)
    days = ui(rng, k, [["周一", "周二", "周三", "周四", "周五"]], [["Mon", "Tue", "Wed", "Thu", "Fri"]])
    for i, day in enumerate(days):
        c.text(50, 94 + i * 52, day, 15, grey, "chrome")
        c.text(140, 94 + i * 52, d[i % 4], 15, fg, "meta")
    c.rect(30, 420, 420, 340, paper)
    c.text(50, 440, ui(rng, k, ["安全通报"], ["Safety bulletin"]), 18, (180, 30, 30), "chrome", bold=True)
    lines_at(c, 50, 480, pick(rng, k, CHATTER45, EN_CHATTER45), 15, fg, "meta", 370, 1.6)
    c.text(50, 720, ui(rng, k, ["安全员：{a}"], ["Safety officer: {a}"]).format(a=d[4]), 14, grey, "meta")
    c.rect(490, 60, 570, 560, (255, 244, 160))
    c.circle(775, 72, 9, (200, 40, 40))
    c.text(514, 96, ui(rng, k, ["致设计部"], ["To the design office"]), 18, fg, "chrome", bold=True)
    y = lines_at(c, 514, 140, request_text2(rng, k, joined=rng.random() < 0.5), 19, (20, 30, 110), "body", 510, 1.6) + 20
    y = lines_at(c, 514, y, pick(rng, k, ["内容按项目部给的文字排。", "照片去资料室拿。"], ["Wording from the site office.",
                                                                          "Photos in the document room."]),
                 16, grey, "meta", 510) + 30
    c.text(514, y, "—— " + k["asker"], 19, (20, 30, 110), "sender")
    c.text(514, y + 36, ui(rng, k, ["项目经理  12月%d日"], ["Project manager, %d Dec"]) % rng.randrange(1, 17), 14, grey,
           "meta")
    c.rect(490, 650, 300, 120, paper)
    c.text(506, 666, ui(rng, k, ["失物招领"], ["Lost property"]), 15, fg, "chrome", bold=True)
    c.text(506, 700, ui(rng, k, ["安全帽一顶，找{a}"], ["Hard hat, ask {a}"]).format(a=d[5]), 13, fg, "meta")
    photographed(c, rng)
    return c, k["truth"]


def bs_render_request(rng, scale, fonts):
    """An architecture studio's project tool: a render request card with its project code, requester row, the visualiser
    assigned and the reviewing architect, the brief in the body, and reference thumbnails beside it."""
    k = content45(rng, RENDER45)
    bg, panel, fg, grey = theme45(rng, 0.4)
    c = Canvas(1280, 760, scale, bg, fonts)
    d = k["decoys"]
    c.rect(0, 0, 220, c.h, mix(panel, (0, 0, 0), 0.1))
    c.text(20, 20, pick(rng, k, ["设计院项目平台"], ["Studio Projects"]), 16, fg, "chrome", bold=True)
    for i, f in enumerate(ui(rng, k, [["我的项目", "效果图需求", "施工图", "文件库"]], [["My projects", "Render requests", "Drawings",
                                                                            "Library"]])):
        c.text(20, 70 + i * 36, f, 14, fg if i == 1 else grey, "chrome", bold=i == 1)
    x = 250
    code = "P%02d-%03d" % (rng.randrange(20, 27), rng.randrange(1, 999))
    c.text(x, 24, code + "  " + pick(rng, k, ["滨江综合体", "科创园二期"], ["Riverside mixed-use", "Tech park phase 2"]), 20, fg,
           "chrome", bold=True)
    chip(c, c.w - 150, 26, ui(rng, k, ["进行中"], ["Active"]), 12, (255, 255, 255), (60, 130, 200), "chrome")
    rows = [(ui(rng, k, ["需求人"], ["Requested by"]), k["asker"], "sender"),
            (ui(rng, k, ["渲染师"], ["Visualiser"]), d[0], "meta"),
            (ui(rng, k, ["审核建筑师"], ["Reviewer"]), d[1], "meta"),
            (ui(rng, k, ["图幅"], ["Format"]), k["size_text"] or "—", "body" if k["size_text"] else "meta"),
            (ui(rng, k, ["交图时间"], ["Due"]), due(k) or "—", "body" if due(k) else "meta")]
    for i, (label, value, role) in enumerate(rows):
        field(c, x, 76 + i * 32, label, value, 14, fg, grey, role, 120)
    c.rect(x, 250, 620, 1, mix(bg, fg, 0.2))
    c.text(x, 270, ui(rng, k, ["需求说明"], ["Brief"]), 15, grey, "chrome", bold=True)
    y = lines_at(c, x, 300, request_text2(rng, k, joined=rng.random() < 0.6), 15, fg, "body", 600, 1.6) + 14
    lines_at(c, x, y, pick(rng, k, ["黄昏时段，暖色灯光，人视角。", "材质参考附件里的石材样板。"],
                           ["Dusk, warm lighting, eye level.", "Match the stone samples attached."]), 14, grey, "meta", 600)
    for i in range(3):
        c.rect(900, 76 + i * 150, 340, 130, mix(panel, (90, 120, 150), 0.5), radius=4)
        c.text(912, 180 + i * 150, "ref_%02d.jpg" % (i + 1), 11, (240, 240, 240), "meta")
    c.text(x, c.h - 60, ui(rng, k, ["最后编辑：{a} · 2小时前"], ["Last edited by {a} · 2h ago"]).format(a=d[2]), 12, grey, "meta")
    return c, k["truth"]


def bs_bim_review(rng, scale, fonts):
    """A BIM model viewer with its review comments pane: a grey model view, issue markers, and a list of comments
    where a coordinator tags an engineer and the project lead asks for the presentation graphic."""
    k = content45(rng, BIM45)
    bg, panel, fg, grey = theme45(rng, 0.6)
    c = Canvas(1300, 780, scale, bg, fonts)
    d = k["decoys"]
    c.rect(0, 0, c.w, 44, panel)
    c.text(16, 12, "%s.rvt — %s" % (pick(rng, k, ["B栋综合模型"], ["Block B federated"]), ui(rng, k, ["审阅"], ["Review"])), 15, fg,
           "chrome", bold=True)
    c.rect(0, 44, 820, c.h - 44, mix(bg, (120, 130, 140), 0.3))
    for i in range(6):
        x0 = 120 + i * 100
        c.rect(x0, 200 + (i % 2) * 40, 80, 380 - (i % 2) * 40, mix(bg, (170, 175, 180), 0.6))
    for i in range(3):
        chip(c, 160 + i * 210, 160 + i * 70, "#%d" % (i + 12), 12, (255, 255, 255), (220, 80, 40), "chrome")
    x = 840
    c.text(x, 60, ui(rng, k, ["审阅意见 (%d)"], ["Comments (%d)"]) % rng.randrange(4, 30), 15, fg, "chrome", bold=True)
    notes = [(d[0], "@%s %s" % (d[1], pick(rng, k, ["风管与梁碰撞，标高需调整", "喷淋主管穿柱"],
                                          ["Duct clashes with beam, adjust level", "Sprinkler main through column"])), "meta"),
             (k["asker"], request_text2(rng, k, joined=True), "body"),
             (d[1], pick(rng, k, ACKS45, EN_ACKS45), "meta")]
    y = 100
    for who, text, role in notes[:rng.randrange(2, 4)]:
        c.rect(x, y, c.w - x - 16, 24 + 22 * len(novel.wrap(c, text, 13, c.w - x - 60)) + 40, panel, radius=4)
        dot(c, x + 12, y + 12, 26, rng, who)
        c.text(x + 46, y + 14, fit(c, who, 13, 200), 13, fg, "sender" if role == "body" else "meta", bold=True)
        c.text_right(c.w - 30, y + 14, "12-%02d %02d:%02d" % (rng.randrange(1, 17), rng.randrange(8, 19), rng.randrange(60)), 11,
                     grey, "time")
        y = lines_at(c, x + 14, y + 50, text, 13, fg, role, c.w - x - 60, 1.55) + 26
    c.text(x, c.h - 40, ui(rng, k, ["指派：{a}"], ["Assignee: {a}"]).format(a=d[3]), 12, grey, "meta")
    return c, k["truth"]


def bs_safety_signs(rng, scale, fonts):
    """A contractor's safety signage request form: the requester, the section and the safety supervisor in label-value
    rows, a table of sign types with quantities, and the approving engineer at the foot."""
    k = content45(rng, SIGNS45)
    bg, panel, fg, grey = theme45(rng, 0.15)
    c = Canvas(1100, 820, scale, bg, fonts)
    d = k["decoys"]
    amber = (240, 180, 20)
    c.rect(0, 0, c.w, 60, amber)
    c.text(24, 18, ui(rng, k, ["安全标识申请单"], ["Safety signage request"]), 20, (30, 30, 30), "chrome", bold=True)
    c.rect(24, 80, c.w - 48, 720, panel, radius=4)
    rows = [(ui(rng, k, ["申请人"], ["Requested by"]), k["asker"], "sender"),
            (ui(rng, k, ["施工区段"], ["Section"]), pick(rng, k, ["3#楼地下室", "东区基坑"], ["Basement, Block 3", "East pit"]), "meta"),
            (ui(rng, k, ["安全监督"], ["Safety supervisor"]), d[0], "meta"),
            (ui(rng, k, ["日期"], ["Date"]), "2026-12-%02d" % rng.randrange(1, 17), "time")]
    for i, (label, value, role) in enumerate(rows):
        field(c, 48 + (i % 2) * 520, 104 + (i // 2) * 40, label, value, 15, fg, grey, role, 140)
    c.text(48, 200, ui(rng, k, ["需求描述"], ["Description"]), 15, grey, "chrome", bold=True)
    y = lines_at(c, 48, 230, request_text2(rng, k, joined=rng.random() < 0.5), 15, fg, "body", c.w - 120, 1.6) + 24
    heads = ui(rng, k, [["标识类型", "数量", "材质"]], [["Sign type", "Qty", "Material"]])
    for i, h in enumerate(heads):
        c.text(48 + i * 300, y, h, 14, fg, "chrome", bold=True)
    kinds = pick(rng, k, [["禁止攀爬", "当心坠落", "必须戴安全帽"]], [["No climbing", "Danger: fall", "Hard hats on"]])
    for j, kind in enumerate(kinds):
        yy = y + 36 + j * 34
        c.rect(48, yy - 6, c.w - 120, 1, mix(panel, fg, 0.15))
        c.text(48, yy, kind, 14, fg, "meta")
        c.text(348, yy, "%d" % rng.randrange(2, 40), 14, fg, "meta")
        c.text(648, yy, pick(rng, k, ["铝板反光膜", "PVC"], ["Aluminium, reflective", "PVC"]), 14, fg, "meta")
    y += 170
    c.text(48, y, ui(rng, k, ["审批工程师：{a}    抄送：{b}"], ["Approved by: {a}    Cc: {b}"]).format(a=d[1], b=d[2]), 14, grey,
           "meta")
    chip(c, c.w - 180, c.h - 70, ui(rng, k, ["提交"], ["Submit"]), 14, (30, 30, 30), amber, "chrome")
    return c, k["truth"]


def bs_crew_chat(rng, scale, fonts):
    """A subcontractors' group chat on a phone: the foremen's chatter, a photo of a rebar cage, and the site engineer
    asking the office's designer for the poster, with someone else's reply quoting him."""
    k = content45(rng, CREW45)
    bg, panel, fg, grey = theme45(rng, 0.35)
    c = Canvas(440, 900, scale, bg, fonts)
    d = k["decoys"]
    c.text(20, 12, "%d:%02d" % (rng.randrange(6, 21), rng.randrange(60)), 13, fg, "chrome", bold=True)
    c.rect(0, 40, c.w, 50, panel)
    group = ui(rng, k, ["{p}项目施工群(%d)"], ["{p} site crew (%d)"]) % rng.randrange(20, 180)
    c.text(16, 54, "‹  " + fit(c, group.format(p=pick(rng, k, ["锦苑"], ["Elm Court"])), 16, c.w - 60), 16, fg, "chrome",
           bold=True)
    other = mix(panel, fg, 0.06)
    y = 110
    c.text(c.w / 2 - 30, y, "%02d:%02d" % (rng.randrange(6, 12), rng.randrange(60)), 11, grey, "time")
    y += 30
    dot(c, 12, y, 34, rng, d[0])
    c.text(54, y, d[0], 12, grey, "meta")
    c.rect(54, y + 18, 200, 130, (120, 110, 100), radius=6)
    c.text(66, y + 120, "IMG_%04d" % rng.randrange(1000, 9999), 11, (240, 240, 240), "meta")
    y += 166
    say = [(d[1], pick(rng, k, CHATTER45, EN_CHATTER45), "meta"),
           (k["asker"], request_text2(rng, k, joined=rng.random() < 0.6), "body")]
    for who, text, role in say:
        dot(c, 12, y, 34, rng, who)
        c.text(54, y, who, 12, grey, "sender" if role == "body" else "meta")
        y = bubble(c, 54, y + 18, text, 14, 320, fg, other, role) + 14
    if rng.random() < 0.7:
        dot(c, 12, y, 34, rng, d[2])
        c.text(54, y, d[2], 12, grey, "meta")
        quote = ui(rng, k, ["「{a}：{t}…」"], ["\"{a}: {t}…\""]).format(a=k["asker"], t=fit(c, k["ask"], 12, 180))
        y = bubble(c, 54, y + 18, pick(rng, k, ACKS45, EN_ACKS45), 14, 320, fg, other, "meta")
        c.text(54, y + 4, fit(c, quote, 12, 320), 12, grey, "meta")
    c.rect(0, c.h - 60, c.w, 60, panel)
    return c, k["truth"]


def bs_tender_cover(rng, scale, fonts):
    """A bid manager's mail asking for the tender document cover: folder pane, From/To/Cc header, the ask with the
    bid's particulars in a small table, and a signature; a forwarded note from the estimator sits below."""
    k = content45(rng, TENDER45)
    bg, panel, fg, grey = theme45(rng, 0.25)
    c = Canvas(1260, 760, scale, bg, fonts)
    d = k["decoys"]
    c.rect(0, 0, 190, c.h, mix(panel, (0, 0, 0), 0.06))
    for i, f in enumerate(ui(rng, k, [["收件箱", "已发送", "投标部", "归档"]], [["Inbox", "Sent", "Bids", "Archive"]])):
        c.text(20, 24 + i * 36, f, 14, fg, "chrome", bold=i == 2)
    x = 220
    c.text(x, 24, pick(rng, k, ["【投标】{n}标段 封面设计", "标书封面 - {n}标段"], ["Bid {n}: cover design"])
           .format(n=rng.randrange(1, 9)), 20, fg, "chrome", bold=True)
    rows = [(ui(rng, k, ["发件人"], ["From"]), k["asker"], "sender"), (ui(rng, k, ["收件人"], ["To"]), d[0], "meta"),
            (ui(rng, k, ["抄送"], ["Cc"]), "%s; %s" % (d[1], d[2]), "meta"),
            (ui(rng, k, ["日期"], ["Sent"]), "2026-12-%02d 08:%02d" % (rng.randrange(1, 17), rng.randrange(60)), "time")]
    for i, (label, value, role) in enumerate(rows):
        field(c, x, 66 + i * 26, label, value, 13, fg, grey, role, 70)
    c.rect(x, 176, c.w - x - 30, 1, mix(bg, fg, 0.2))
    c.text(x, 196, pick(rng, k, ["{n}，你好：", "{n}："], ["Hi {n},"]).format(n=d[0]), 15, fg, "meta")
    y = lines_at(c, x, 232, request_text2(rng, k, joined=rng.random() < 0.5), 15, fg, "body", c.w - x - 60, 1.6) + 14
    for i, (a, b) in enumerate([(ui(rng, k, ["招标编号"], ["Tender ref."]), "ZB-2026-%04d" % rng.randrange(9999)),
                                (ui(rng, k, ["招标人"], ["Employer"]), pick(rng, k, ["市城投公司"], ["City Works Authority"])),
                                (ui(rng, k, ["份数"], ["Copies"]), ui(rng, k, ["正本1 副本%d"], ["1 + %d"]) % rng.randrange(2, 7))]):
        c.rect(x, y + i * 30, 560, 30, None, outline=mix(panel, fg, 0.2))
        field(c, x + 10, y + i * 30 + 7, a, b, 13, fg, grey, "meta", 130)
    y += 120
    for i, line in enumerate([pick(rng, k, ["谢谢！"], ["Thanks,"]), k["asker"],
                              pick(rng, k, ["经营部 · 投标主管"], ["Bid Manager, Commercial"])]):
        c.text(x, y + i * 24, line, 14, fg if i < 2 else grey, "sender" if i == 1 else "meta")
    y += 90
    c.rect(x, y, 3, 70, grey)
    c.text(x + 16, y, ui(rng, k, ["—— 转发 ——  发件人：{p}"], ["-- Forwarded --  From: {p}"]).format(p=d[3]), 12, grey, "meta")
    c.text(x + 16, y + 26, pick(rng, k, ["工程量清单已复核，报价明天定。"], ["BoQ checked, pricing fixed tomorrow."]), 13, grey, "meta")
    return c, k["truth"]


def bs_hoarding_thread(rng, scale, fonts):
    """A site hoarding banner thread in a team channel on a desktop: a channel list, a marketing lead's post that
    started it, the project director asking for the graphics in a reply, and reactions; the channel's members on the side."""
    k = content45(rng, HOARD45)
    bg, panel, fg, grey = theme45(rng, 0.4)
    c = Canvas(1240, 760, scale, bg, fonts)
    d = k["decoys"]
    c.rect(0, 0, 210, c.h, (46, 32, 60))
    c.text(18, 18, pick(rng, k, ["华筑建工三公司"], ["Ironbridge Build"]), 15, (255, 255, 255), "chrome", bold=True)
    for i, ch in enumerate(ui(rng, k, [["# 综合", "# 围挡-设计", "# 质量安全", "# 商务"]], [["# general", "# hoarding",
                                                                                  "# qhse", "# commercial"]])):
        c.text(18, 70 + i * 30, ch, 14, (255, 255, 255) if i == 1 else (190, 180, 200), "chrome", bold=i == 1)
    side = c.w - 220
    c.rect(side, 0, 220, c.h, mix(panel, fg, 0.03))
    c.text(side + 16, 18, ui(rng, k, ["成员"], ["Members"]), 13, grey, "chrome", bold=True)
    for i, who in enumerate([d[0], d[1], k["asker"], d[3]]):
        dot(c, side + 16, 50 + i * 40, 26, rng, who)
        c.text(side + 52, 54 + i * 40, fit(c, who, 12, 150), 12, fg, "meta")
    x = 230
    c.text(x, 18, ui(rng, k, ["# 围挡-设计"], ["# hoarding"]), 17, fg, "chrome", bold=True)
    posts = [(d[0], pick(rng, k, ["东侧围挡下周拆改，市容办要求统一画面。"], ["East hoarding gets replaced next week; council wants "
                                                                "one look."]), "meta"),
             (k["asker"], request_text2(rng, k, joined=rng.random() < 0.5), "body"),
             (d[1], "@%s %s" % (k["asker"], pick(rng, k, ACKS45, EN_ACKS45)), "meta")]
    y = 66
    for who, text, role in posts:
        dot(c, x, y, 38, rng, who)
        c.text(x + 50, y, who, 14, fg, "sender" if role == "body" else "meta", bold=True)
        c.text(x + 60 + c.width(who, 14, True), y + 2, "%d:%02d" % (rng.randrange(8, 18), rng.randrange(60)), 11, grey, "time")
        y = lines_at(c, x + 50, y + 26, text, 14, fg, role, side - x - 80, 1.55) + 10
        if role == "body":
            chip(c, x + 50, y, "+%d" % rng.randrange(1, 9), 12, fg, mix(panel, fg, 0.08), "chrome")
            y += 34
        y += 18
    c.rect(x, c.h - 64, side - x - 20, 44, panel, radius=6, outline=mix(panel, fg, 0.2))
    c.text(x + 14, c.h - 52, ui(rng, k, ["发消息到 #围挡-设计"], ["Message #hoarding"]), 13, grey, "chrome")
    return c, k["truth"]


def bs_handover_deck(rng, scale, fonts):
    """A slide deck under review before a project handover: a slide strip, the current slide, and a comment rail where
    the client rep, the document controller and the delivery manager leave notes; the manager asks for the deck's design."""
    k = content45(rng, HANDOVER45)
    bg, panel, fg, grey = theme45(rng, 0.3)
    c = Canvas(1320, 760, scale, bg, fonts)
    d = k["decoys"]
    c.rect(0, 0, c.w, 46, panel)
    c.text(16, 13, pick(rng, k, ["竣工移交汇报_v3.pptx"], ["Handover_v3.pptx"]), 15, fg, "chrome", bold=True)
    c.text_right(c.w - 20, 15, ui(rng, k, ["分享  评论"], ["Share  Comments"]), 13, grey, "chrome")
    for i in range(5):
        c.rect(16, 66 + i * 100, 140, 80, panel, outline=mix(panel, fg, 0.4 if i == 1 else 0.1))
        c.text(22, 70 + i * 100, str(i + 1), 10, grey, "chrome")
    c.rect(180, 66, 760, 430, (255, 255, 255))
    c.rect(180, 66, 760, 70, (30, 70, 110))
    c.text(206, 86, pick(rng, k, ["项目概况", "移交清单"], ["Project overview", "Handover checklist"]), 22, (255, 255, 255),
           "chrome", bold=True)
    facts = pick(rng, k, [["建筑面积 {a}㎡", "合同工期 {d}天", "质量目标：省优质工程"]],
                 [["GFA {a} sqm", "Contract period {d} days", "Target: zero defects"]])
    for i, t in enumerate(facts):
        c.text(210, 170 + i * 40, t.format(a=rng.randrange(8000, 90000), d=rng.randrange(300, 900)), 17, (40, 40, 40), "meta")
    c.text(206, 460, ui(rng, k, ["汇报人：{a}"], ["Presenter: {a}"]).format(a=d[0]), 13, (90, 90, 90), "meta")
    x = 960
    c.text(x, 66, ui(rng, k, ["评论"], ["Comments"]), 15, fg, "chrome", bold=True)
    notes = [(d[1], pick(rng, k, ["第5页竣工日期写错了", "少了消防验收意见书"], ["Slide 5 has the wrong completion date",
                                                                  "Fire sign-off letter missing"]), "meta"),
             (k["asker"], request_text2(rng, k, joined=True), "body"),
             (d[2], pick(rng, k, ACKS45, EN_ACKS45), "meta")]
    y = 100
    for who, text, role in notes[:rng.randrange(2, 4)]:
        dot(c, x, y, 28, rng, who)
        c.text(x + 36, y + 4, fit(c, who, 13, 200), 13, fg, "sender" if role == "body" else "meta", bold=True)
        y = lines_at(c, x + 36, y + 28, text, 13, fg, role, c.w - x - 60, 1.55) + 8
        c.text(x + 36, y, ui(rng, k, ["回复  解决"], ["Reply  Resolve"]), 11, grey, "chrome")
        y += 34
    c.text(180, 520, ui(rng, k, ["备注：交付物以{a}确认的清单为准"], ["Notes: deliverables per {a}'s list"]).format(a=d[3]), 13,
           grey, "meta")
    return c, k["truth"]


LOOKS45 = {name[3:]: f for name, f in globals().items() if name.startswith("bs_")}


if __name__ == "__main__":
    novel.main_of(LOOKS45, "novel45.")
