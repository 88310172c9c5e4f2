#!/usr/bin/python3 -B
"""A twenty-sixth group of screens, English-language productivity tools in
layouts none of the other renderers draws (a task's detail panel beside the
team's task list, a wiki brief with its properties and inline comments in the
margin, a web mail client's conversation view, a feedback portal's post with
its votes, a design review tool's review panel, an all-hands Q&A board, a
project's status update, a request intake queue with a details drawer), with
names, deliverables, asks, sizes, deadlines, labels and chatter of their own.

These looks and this vocabulary train no model but the requester's and the size and
deadline one, and those only up to its last trained group
(gen.novel_trainable); a later group's score is a check of how far the engine
reads screens it was not fitted to.

  /usr/bin/python3 -B novel26.py --out DIR [--seed novel26] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel26.<look>", held out), so score.py reads the set
unchanged.
"""

import degrade
import novel
from draw import Canvas
from novel import chip, dot, due, lines_at, mix, pick, request_text2, wrap
from novel5 import fit, ui

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

SURNAMES26 = "翁萨淦迟盍邗苍"
COMMON26 = "朱何罗曹彭袁蔡"
COMPOUND26 = ["子车", "单于", "南荣"]
GIVEN26 = ["行止", "寄北", "停云", "芷汀", "怀远", "晓芙", "叔平", "仲言", "季常", "舒窈", "宁远", "希夷", "雨眠", "浣溪", "杜若",
           "苏叶", "芸生", "竹青", "望之", "安之", "苡", "渝", "琮", "璋", "烨", "秀芳", "振国", "根生", "东升", "洪亮", "德华", "彩凤"]
EN_FIRST26 = ["Bertrand", "Honora", "Romilly", "Sorcha", "Ulyana", "Zelda", "Konstantin", "Maximilian", "Octavian", "Vivienne",
              "Wendell", "Domenica", "Fintan", "Ismay", "Loveday", "Nuala", "Pilar", "Severin", "Wolfgang"]
EN_LAST26 = ["Braithwaite", "Ellsworth", "Halloran", "Jessop", "Kenworthy", "Northcott", "Ormsby", "Satterthwaite", "Bakshi",
             "Efremov", "Fonseca", "Grzelak", "Haugland", "Kristiansen", "Nakagawa", "Obuya", "Palmieri", "Sigurdsson", "Udeh",
             "Valtonen", "Wierzbicki", "Xenakis"]
PINYIN26 = ["Zhu Tingyun", "He Jibei", "Luo Huaiyuan", "Weng Zhiting", "Cao Xiaofu", "Chi Yumian"]

DELIVERABLES26 = [("季度复盘信息图", "复盘信息图"), ("新人入职礼包卡片", "礼包卡片"), ("内部分享会海报", "分享会"), ("客户案例卡片", "案例卡片"),
                  ("年终晚会背景板", "晚会背景"), ("版本发布说明配图", "发布说明"), ("工位铭牌", "铭牌")]
EN_DELIVERABLES26 = [("quarterly review one-pager", "quarterly review"), ("onboarding handbook cover", "onboarding handbook"),
                     ("lunch talk poster", "lunch talk"), ("customer story card", "customer story"),
                     ("year-end party backdrop", "party backdrop"), ("release notes header", "release notes"),
                     ("desk name plate", "name plate")]
# what people ask for where a product's users or a whole company can post
PRODUCT26 = ([("无数据页插画", "无数据"), ("新功能引导浮层", "引导浮层"), ("应用内活动弹窗", "活动弹窗"), ("帮助中心头图", "帮助中心")],
             [("no-results illustration", "no-results"), ("feature tour overlay", "feature tour"),
              ("in-app promo modal", "promo modal"), ("help centre header", "help centre")])
COMPANY26 = ([("年会节目册", "节目册"), ("部门卫衣图案", "卫衣"), ("茶水间墙面彩绘", "墙面彩绘"), ("开放日路线牌", "路线牌")],
             [("year-end party programme", "party programme"), ("team hoodie print", "hoodie"),
              ("kitchen wall painting", "wall painting"), ("open day route sign", "route sign")])

ASKS26 = ["{d}想请设计同事支援", "能否请设计出一版{d}", "需要设计同学帮忙做个{d}", "{d}求设计大大出手", "想提个需求：{d}", "烦请设计排期做个{d}"]
EN_ASKS26 = ["Can design take on a {d}?", "Requesting help from design on a {d}", "We'd need a {d} from the design team",
             "Could we get design support for a {d}?", "Looking for someone to design a {d}", "Would the studio be able to make a {d}?"]
SIZES26 = [("宽85 高210厘米", "85cm×210cm"), ("A3 竖向", "A3"), ("1220*2712", "1220×2712"), ("宽3.2米 高2.4米", "3.2m×2.4m"),
           ("145×210mm", "145mm×210mm"), ("1600×533", "1600×533"), ("B4 横版", "B4"), ("215*290毫米", "215mm×290mm"),
           ("1242×1640", "1242×1640")]
EN_SIZES26 = [("85 x 210 cm", "85cm×210cm"), ("A3 tall", "A3"), ("1220 x 2712", "1220×2712"), ("145 x 210 mm", "145mm×210mm"),
              ("1600 x 533 px", "1600×533"), ("3.2m x 2.4m", "3.2m×2.4m"), ("B4 landscape", "B4")]
SIZE_FORMS26 = ["规格按{s}来", "成品定{s}", "排成{s}", "{s}这个版面", "按{s}的规格"]
EN_SIZE_FORMS26 = ["{s} finished size", "format is {s}", "{s} as the canvas", "exported at {s}"]
DEADLINES26 = [("周二午饭前", "周二午饭"), ("12月27号前", "12月27号"), ("下周三上班前", "下周三上班"), ("本周末前", "本周末"),
               ("明天下午三点前", "明天下午三点"), ("开业典礼前", "开业典礼"), ("六个工作日内", "六个工作日"), ("下月2号", "下月2号")]
EN_DEADLINES26 = [("by noon Wednesday", "noon Wednesday"), ("by the 25th", "25th"), ("by Dec 29", "Dec 29"),
                  ("by 4pm Thursday", "4pm Thursday"), ("within six working days", "six working days"),
                  ("by Monday lunchtime", "Monday lunchtime")]
DEADLINE_FORMS26 = ["{t}要定版", "{t}交给我们", "{t}需要用上", "麻烦{t}出稿", "{t}请发初版"]
EN_DEADLINE_FORMS26 = ["back to us {t}", "{t} if you can swing it", "ideally landing {t}", "can you manage {t}?"]
CHATTER26 = ["三楼咖啡机在除垢", "年会节目报名截止周五", "门禁系统今晚升级", "谁订了下午的大会议室", "楼下快递柜又满了"]
EN_CHATTER26 = ["Fire drill at 2:30 today", "Kitchen fridge clear-out Friday", "Guest Wi-Fi password changed",
                "Lost: blue umbrella, level 4"]
ACKS26 = ["收到，今天先出个方向", "可以的，素材齐了就开工", "好，我这周排上", "明白，稍后给你时间表"]
EN_ACKS26 = ["Sure thing, I'll take it", "Adding it to this sprint", "Happy to, send the copy when ready",
             "Got it, rough cut by Friday"]


def person26(rng, english=False):
    r = rng.random()
    if english and r < 0.75 or not english and r < 0.08:
        first = rng.choice(EN_FIRST26)
        return first + (" " + rng.choice(EN_LAST26) if rng.random() < 0.6 else "")
    if r < 0.2:  # pinyin, or an English first name with a Chinese surname
        return rng.choice(PINYIN26) if rng.random() < 0.5 else rng.choice(EN_FIRST26) + " " + rng.choice(COMMON26)
    if r < 0.27:
        return rng.choice(COMPOUND26) + rng.choice(GIVEN26)
    surname = rng.choice(COMMON26) if rng.random() < 0.5 else rng.choice(SURNAMES26)
    return surname + rng.choice(GIVEN26)


def mend26(form, deadline_text):
    """A span is handed over within it, not "asked to be drafted" at it."""
    if form == "麻烦{t}出稿" and deadline_text.endswith("内"):
        return "{t}交给我们"
    return form


WORDS26 = dict(person=person26, deliverables=(DELIVERABLES26, EN_DELIVERABLES26), asks=(ASKS26, EN_ASKS26),
               sizes=(SIZES26, EN_SIZES26), deadlines=(DEADLINES26, EN_DEADLINES26),
               size_forms=(SIZE_FORMS26, EN_SIZE_FORMS26), deadline_forms=(DEADLINE_FORMS26, EN_DEADLINE_FORMS26), mend=mend26)


def content26(rng, deliverables=None, no_size=0.12, no_deadline=0.1):
    """content() in this group's words, with a look's own deliverables where given. About one Chinese screen in six
    is mixed: the software's own labels in English, English names among the Chinese ones."""
    k = novel.content_in(rng, dict(WORDS26, deliverables=deliverables or WORDS26["deliverables"]), no_size, no_deadline)
    novel.mix_ui(rng, k, EN_FIRST26, EN_LAST26, (1, 3))
    return k


def when26(rng, k):
    return ui(rng, k, ["刚刚", "12分钟前", "14:20", "昨天 20:05"], ["just now", "12m ago", "2:20 PM", "Yesterday 8:05 PM"])


def skin26(dark):
    """The light or the dark skin these tools ship: page, raised panel, text, secondary text, rules."""
    if dark:
        return dict(bg=(30, 31, 35), panel=(40, 42, 48), fg=(226, 228, 233), grey=(150, 154, 164), rule=(60, 63, 70))
    return dict(bg=(255, 255, 255), panel=(246, 247, 249), fg=(30, 33, 40), grey=(108, 114, 126), rule=(227, 229, 234))


def field(c, x, y, label, value, size, fg, grey, role, lw):
    c.text(x, y, label, size, grey, "chrome")
    c.text(x + lw, y, value, size, fg, role)


def names_of(k, *slots):
    return ui_join(k, [k["decoys"][i] for i in slots])


def ui_join(k, names):
    return (", " if k["ui_en"] else "、").join(names)


# ---------------------------------------------------------------- looks

def task_rows(c, rng, k, s, accent, w, title):
    """The team's task list behind the panel: name, assignee and due date, the open task's row marked."""
    d = k["decoys"]
    fg, grey = s["fg"], s["grey"]
    others = pick(rng, k, [["整理第四季度素材库", "官网案例页改版", "客户答谢会物料清单", "更新品牌色卡", "挑选活动照片", "周报模板换新",
                            "展会报名表", "季度预算复核", "门店陈列照片归档"]],
                  [["Tidy the Q4 asset library", "Case study page refresh", "Client thank-you event kit", "Update colour swatches",
                    "Pick event photos", "New weekly report template", "Trade show sign-up", "Budget check, Q1",
                    "File store display photos"]])
    rows = rng.sample(others, 9)
    mine = rng.randrange(2, 8)
    rows.insert(mine, title)
    heads = ui(rng, k, [["任务名称", "负责人", "截止日期"]], [["Task name", "Assignee", "Due date"]])
    c.text(24, 100, ui(rng, k, ["待处理 · %d"], ["Incoming · %d"]) % len(rows), 14, fg, "chrome", bold=True)
    for x, h in zip((24, w - 260, w - 110), heads):
        c.text(x, 134, h, 12, grey, "chrome")
    c.rect(20, 156, w - 20, 1, s["rule"])
    for i, row in enumerate(rows):
        y = 166 + i * 44
        if i == mine:
            c.rect(20, y - 8, w - 20, 40, mix(s["bg"], accent, 0.16))
        c.rect(26, y + 2, 14, 14, None, radius=7, outline=grey)
        c.text(52, y, fit(c, row, 13, w - 330), 13, fg, "meta")
        who = d[0] if i == mine else d[(i + 1) % 6]
        c.text(w - 260, y, who, 13, fg, "meta")
        c.text(w - 110, y, "" if i == mine else ui(rng, k, ["12月%d日"], ["Dec %d"]) % rng.randrange(17, 31), 13, grey, "time")
        c.rect(20, y + 32, w - 20, 1, s["rule"])


def task_activity(c, rng, k, s, x, y, w, creator):
    """The panel's activity: who created and assigned the task, then the comments."""
    d = k["decoys"]
    fg, grey = s["fg"], s["grey"]
    c.text(x, y, ui(rng, k, ["评论    全部动态"], ["Comments    All activity"]), 13, fg, "chrome", bold=True)
    y += 30
    events = [ui(rng, k, ["{n} 创建了此任务 · 12月14日"], ["{n} created this task · Dec 14"]).format(n=creator),
              ui(rng, k, ["{n} 将任务分配给 {m} · 12月14日"], ["{n} assigned to {m} · Dec 14"]).format(n=d[3], m=d[0])]
    for e in events:
        c.text(x, y, fit(c, e, 12, w), 12, grey, "meta")
        y += 24
    notes = [(d[2], pick(rng, k, ["品牌规范最新版在共享盘里，记得用新字体", "上次活动的源文件我放在附件了"],
                         ["Latest brand guidelines are in the shared drive", "Attached last event's source files"])),
             (d[0], pick(rng, k, ACKS26, EN_ACKS26))]
    for name, text in notes[:rng.randrange(1, 3)]:
        y += 8
        dot(c, x, y, 28, rng, name)
        c.text(x + 38, y, name, 13, fg, "meta", bold=True)
        c.text(x + 46 + c.width(name, 13, True), y + 1, when26(rng, k), 11, grey, "time")
        y = lines_at(c, x + 38, y + 22, text, 13, fg, "meta", w - 40) + 6
    return y


def t_task_side(rng, scale, fonts):
    """A work-management app: the team's list of incoming tasks with one task's detail panel open at the right, its
    fields (assignee, the requester, no due date set, project), the description holding the request, then who
    created and assigned it and the comments; collaborators at the foot."""
    k = content26(rng)
    s = skin26(rng.random() < 0.35)
    fg, grey = s["fg"], s["grey"]
    accent = rng.choice([(240, 106, 106), (79, 70, 229), (0, 133, 119)])
    d = k["decoys"]
    c = Canvas(1360, 860, scale, s["bg"], fonts)
    c.rect(0, 0, c.w, 56, s["panel"])
    c.rect(0, 56, c.w, 1, s["rule"])
    c.text(20, 17, ui(rng, k, ["设计需求池"], ["Design Requests"]), 17, fg, "chrome", bold=True)
    c.text(200, 20, ui(rng, k, ["列表   看板   时间线   日历"], ["List   Board   Timeline   Calendar"]), 13, grey, "chrome")
    title = pick(rng, k, ["设计：{d}", "{d}"], ["Design: {d}", "{d}"]).format(d=k["deliverable"])
    px = 790
    task_rows(c, rng, k, s, accent, px - 20, title)
    pw = c.w - px
    c.rect(px, 57, pw, c.h - 57, s["bg"])
    c.rect(px, 57, 1, c.h - 57, s["rule"])
    x, w = px + 28, pw - 56
    c.rect(x, 74, 150, 30, None, radius=6, outline=s["rule"])
    c.text(x + 12, 80, ui(rng, k, ["✓ 标记完成"], ["✓ Mark complete"]), 13, fg, "chrome")
    c.text_right(c.w - 24, 80, "···    ×", 15, grey, "chrome")
    y = lines_at(c, x, 124, title, 21, fg, "title", w, 1.35, bold=True) + 14
    creator = k["asker"] if rng.random() < 0.4 else d[3]
    label = ui(rng, k, ["需求人", "申请人", "提出人"], ["Requested by", "Requester", "Submitted by"])
    rows = [(ui(rng, k, ["负责人"], ["Assignee"]), d[0], "meta"), (label, k["asker"], "sender"),
            (ui(rng, k, ["截止日期"], ["Due date"]), ui(rng, k, ["未设置"], ["No due date"]), "chrome"),
            (ui(rng, k, ["所属项目"], ["Projects"]), ui(rng, k, ["设计需求池"], ["Design Requests"]), "chrome")]
    for name, value, role in rows:
        field(c, x, y, name, value, 13, fg if role != "chrome" else grey, grey, role, 130)
        y += 36
    c.text(x, y + 6, ui(rng, k, ["描述"], ["Description"]), 13, grey, "chrome")
    y = lines_at(c, x, y + 34, request_text2(rng, k, joined=rng.random() < 0.5), 14, fg, "body", w, 1.6) + 16
    c.rect(x, y, w, 1, s["rule"])
    task_activity(c, rng, k, s, x, y + 18, w, creator)
    c.rect(px + 1, c.h - 104, pw, 104, s["panel"])
    c.rect(x, c.h - 94, w, 40, s["bg"], radius=6, outline=s["rule"])
    c.text(x + 12, c.h - 84, ui(rng, k, ["提问或发布进展…"], ["Ask a question or post an update…"]), 13, grey, "chrome")
    c.text(x, c.h - 40, ui(rng, k, ["协作者"], ["Collaborators"]) + "   " + names_of(k, 2, 3), 12, grey, "meta")
    return c, k["truth"]


def inline_comments(c, rng, k, x, y, w, anchors, fg, grey, panel):
    """The margin's comment cards, each level with the highlighted words it hangs from."""
    d = k["decoys"]
    notes = [(d[1], pick(rng, k, ["这段的数据是最新的吗？", "背景这块可以再短一点"], ["Are these numbers current?", "Could trim this bit"]),
              (k["asker"], pick(rng, k, ["是的，上周五更新过", "好，我改一下"], ["Yes, updated last Friday", "Will do"]))),
             (d[2], pick(rng, k, ["logo 用法要先过一下法务", "这里需要中英双语吗？"], ["Check logo use with legal first", "Bilingual here?"]),
              None)]
    for (name, text, reply), top in zip(notes, anchors):
        lines = wrap(c, text, 12, w - 28)
        h = 58 + len(lines) * 18 + (52 if reply else 0)
        y = max(y, top - 8)
        c.rect(x, y, w, h, panel, radius=8)
        dot(c, x + 12, y + 12, 22, rng, name)
        c.text(x + 42, y + 14, name, 12, fg, "meta", bold=True)
        yy = lines_at(c, x + 14, y + 44, text, 12, fg, "meta", w - 28, 1.5)
        if reply:
            c.text(x + 14, yy + 8, reply[0], 12, fg, "meta", bold=True)
            c.text(x + 14, yy + 28, fit(c, reply[1], 12, w - 28), 12, fg, "meta")
        y += h + 14


def t_doc_inline(rng, scale, fonts):
    """A team wiki's brief page: the page tree at the left, the page's properties (the asker as its owner,
    stakeholders, status, who last edited it), a background paragraph with words highlighted and the margin's
    comment cards level with them, then "The ask" with the request and the event's key dates."""
    k = content26(rng)
    s = skin26(rng.random() < 0.25)
    fg, grey = s["fg"], s["grey"]
    d = k["decoys"]
    c = Canvas(1320, 880, scale, s["bg"], fonts)
    c.rect(0, 0, 240, c.h, s["panel"])
    c.text(20, 20, ui(rng, k, ["市场部知识库"], ["Marketing Wiki"]), 15, fg, "chrome", bold=True)
    for i, page in enumerate(ui(rng, k, [["首页", "品牌规范", "需求简报", "  年终晚会", "  客户答谢会", "会议纪要", "模板库"]],
                                [["Home", "Brand guidelines", "Briefs", "  Year-end party", "  Client evening", "Meeting notes",
                                  "Templates"]])):
        if i == 3:
            c.rect(10, 62 + i * 32, 220, 28, mix(s["panel"], fg, 0.08), radius=5)
        c.text(22, 67 + i * 32, page, 13, fg if i == 3 else grey, "chrome")
    x, w = 290, 660
    c.text(x, 26, ui(rng, k, ["需求简报 / 年终晚会"], ["Briefs / Year-end party"]), 12, grey, "chrome")
    title = pick(rng, k, ["简报：{d}", "{d} 需求说明"], ["Brief: {d}", "{D} brief"]).format(d=k["deliverable"], D=k["deliverable"].capitalize())
    y = lines_at(c, x, 62, title, 26, fg, "title", w, 1.3, bold=True) + 16
    owner = ui(rng, k, ["负责人", "创建人", "作者"], ["Owner", "Created by", "Author"])
    props = [(owner, k["asker"], "sender"), (ui(rng, k, ["相关人"], ["Stakeholders"]), names_of(k, 1, 2), "meta"),
             (ui(rng, k, ["状态"], ["Status"]), ui(rng, k, ["评审中", "待排期"], ["In review", "Waiting"]), "chrome"),
             (ui(rng, k, ["最后编辑"], ["Last edited by"]), "%s · %s" % (d[4], ui(rng, k, ["2小时前"], ["2h ago"])), "meta")]
    for label, value, role in props:
        field(c, x, y, label, value, 13, fg, grey, role, 140)
        y += 32
    c.rect(x, y + 6, w, 1, s["rule"])
    y += 28
    c.text(x, y, ui(rng, k, ["背景"], ["Background"]), 18, fg, "chrome", bold=True)
    y += 36
    background = pick(rng, k, ["今年参会人数比去年多三成，场地换到了二楼多功能厅，流程和去年基本一致。",
                               "这次活动主要面向老客户，现场会有产品演示和抽奖，预算已经批下来了。"],
                      ["Attendance is up by a third on last year and we've moved to the second-floor hall; the running order is "
                       "mostly unchanged.", "This one is mainly for existing clients, with a product demo and a prize draw; "
                       "budget is signed off."])
    lines = wrap(c, background, 15, w)
    marks = [y, y + 26 * (len(lines) - 1)]
    for i, line in enumerate(lines):
        if i in (0, len(lines) - 1):
            c.rect(x - 2, y - 2, c.width(line, 15) + 4, 22, (255, 226, 130) if s["bg"][0] > 128 else (110, 92, 30))
        c.text(x, y, line, 15, fg, "meta")
        y += 26
    y += 20
    c.text(x, y, ui(rng, k, ["需求"], ["The ask"]), 18, fg, "chrome", bold=True)
    y = lines_at(c, x, y + 36, request_text2(rng, k, joined=rng.random() < 0.5), 15, fg, "body", w, 1.7) + 20
    c.text(x, y, pick(rng, k, ["参考：去年的物料在「模板库」里。"], ["Reference: last year's files are under Templates."]), 14, grey,
           "meta")
    c.text(x, y + 44, ui(rng, k, ["关键日期"], ["Key dates"]), 18, fg, "chrome", bold=True)
    for i, m in enumerate(pick(rng, k, [["彩排 · 1月14日", "活动当天 · 1月15日"]], [["Rehearsal · Jan 14", "On the day · Jan 15"]])):
        c.text(x, y + 80 + i * 28, "·  " + m, 14, fg, "meta")
    inline_comments(c, rng, k, x + w + 40, marks[0], c.w - x - w - 60, marks, fg, grey, s["panel"])
    return c, k["truth"]


def mail_rows(c, rng, k, s, x, w, accent):
    """The message list: the open conversation first, marked, with its count; other senders under it."""
    d = k["decoys"]
    fg, grey = s["fg"], s["grey"]
    subject = pick(rng, k, ["设计支持：{d}", "关于{d}"], ["Design help: {d}", "Re: {d}"]).format(d=k["deliverable"])
    rows = [(ui_join(k, [d[3], k["asker"]]) + " (3)", subject, True)]
    for name, sub in zip([d[4], d[1], d[5], d[3], d[0], d[4]],
                         pick(rng, k, [["下周例会议程", "差旅报销已退回", "Re: 年会节目", "印刷厂报价", "培训签到表", "本周值班表"]],
                              [["Agenda for next week", "Expense claim returned", "Re: party line-up", "Printer's quote",
                                "Training sign-in", "Rota this week"]])):
        rows.append((name, sub, False))
    for i, (who, sub, open_) in enumerate(rows):
        y = 96 + i * 82
        if open_:
            c.rect(x, y - 10, w, 82, mix(s["bg"], accent, 0.18))
        c.text(x + 16, y, fit(c, who, 13, w - 110), 13, fg, "meta", bold=open_)
        c.text_right(x + w - 14, y, ui(rng, k, ["10:42", "周一", "12月12日"], ["10:42 AM", "Mon", "Dec 12"]), 11, grey, "time")
        c.text(x + 16, y + 22, fit(c, sub, 13, w - 32), 13, fg, "meta")
        c.text(x + 16, y + 44, fit(c, pick(rng, k, CHATTER26, EN_CHATTER26), 12, w - 32), 12, grey, "meta")
    return subject


def mail_message(c, rng, k, s, x, y, w):
    """The conversation's open message: sender, address and recipients, the request, a sign-off and a signature."""
    d = k["decoys"]
    fg, grey = s["fg"], s["grey"]
    dot(c, x, y, 40, rng, k["asker"])
    handle = "".join(ch for ch in k["asker"].lower() if ch.isascii() and ch.isalpha()) or "req%d" % rng.randrange(10, 99)
    c.text(x + 52, y, k["asker"], 15, fg, "sender", bold=True)
    c.text(x + 60 + c.width(k["asker"], 15, True), y + 2, "<%s@%s>" % (handle, rng.choice(["brightwell.io", "hengda.cn"])), 12,
           grey, "meta")
    c.text(x + 52, y + 24, ui(rng, k, ["发给 我、{n}"], ["to me, {n}"]).format(n=d[3]), 12, grey, "meta")
    c.text_right(x + w, y + 2, ui(rng, k, ["12月16日 周三 09:58"], ["Wed, Dec 16, 9:58 AM"]), 12, grey, "time")
    y += 70
    first = d[0].split()[0]
    greet = pick(rng, k, ["{n}你好，", "Hi {n}，"], ["Hi {n},", "Morning {n},"]).format(n=first if first in EN_FIRST26 else d[0])
    y = lines_at(c, x + 52, y, greet, 14, fg, "meta", w - 52) + 10
    y = lines_at(c, x + 52, y, request_text2(rng, k, joined=rng.random() < 0.5), 14, fg, "body", w - 52, 1.7) + 14
    y = lines_at(c, x + 52, y, pick(rng, k, ["先谢过！", "谢谢啦"], ["Thanks a million,", "Best,"]), 14, fg, "meta", w - 52) + 4
    c.text(x + 52, y, k["asker"], 14, fg, "meta")
    c.text(x + 52, y + 24, pick(rng, k, ["人力行政中心 · 员工体验", "客户成功中心"], ["People Team · Employee Experience",
                                                                     "Client Success"]), 12, grey, "meta")
    return y + 60


def t_mail_convo(rng, scale, fonts):
    """A web mail client in three panes: folders with counts, the message list with the open conversation marked,
    and the conversation view: a colleague's first mail folded to a line, the asker's mail open with the request,
    the designer's reply folded under it."""
    k = content26(rng)
    s = skin26(rng.random() < 0.3)
    fg, grey = s["fg"], s["grey"]
    accent = rng.choice([(26, 115, 232), (0, 120, 110), (190, 60, 90)])
    d = k["decoys"]
    c = Canvas(1440, 900, scale, s["bg"], fonts)
    c.rect(0, 0, c.w, 60, s["panel"])
    c.text(22, 18, ui(rng, k, ["邮箱"], ["Mail"]), 19, accent, "chrome", bold=True)
    c.rect(220, 12, 560, 36, s["bg"], radius=18, outline=s["rule"])
    c.text(244, 21, ui(rng, k, ["搜索邮件"], ["Search mail"]), 13, grey, "chrome")
    c.text_right(c.w - 24, 20, d[0], 13, fg, "meta")
    for i, f in enumerate(ui(rng, k, [["收件箱  %d", "已加星标", "已延后", "已发送", "草稿  2"]],
                             [["Inbox  %d", "Starred", "Snoozed", "Sent", "Drafts  2"]])):
        if i == 0:
            c.rect(8, 76, 196, 32, mix(s["bg"], accent, 0.2), radius=16)
        c.text(28, 82 + i * 40, f % rng.randrange(3, 40) if "%d" in f else f, 13, fg, "chrome", bold=i == 0)
    c.rect(210, 60, 1, c.h - 60, s["rule"])
    subject = mail_rows(c, rng, k, s, 211, 400, accent)
    c.rect(611, 60, 1, c.h - 60, s["rule"])
    x, w = 640, c.w - 640 - 32
    c.text(x, 80, fit(c, subject, 21, w - 80), 21, fg, "title")
    chip(c, x, 116, ui(rng, k, ["收件箱"], ["Inbox"]), 11, grey, s["panel"], "chrome")
    y = 156
    first = pick(rng, k, ["拉上{n}，有个设计需求想跟你们聊聊", "{n}在找设计支持，我先介绍一下"],
                 ["Looping in {n}, who has a design request for you", "Introducing {n}, who needs some design help"])
    c.rect(x, y, w, 1, s["rule"])
    c.text(x, y + 16, d[3], 13, fg, "meta", bold=True)
    c.text(x + 170, y + 16, fit(c, first.format(n=k["asker"]), 13, w - 300), 13, grey, "meta")
    c.text_right(x + w, y + 16, ui(rng, k, ["12月15日"], ["Dec 15"]), 12, grey, "time")
    y += 50
    c.rect(x, y, w, 1, s["rule"])
    y = mail_message(c, rng, k, s, x, y + 22, w)
    if y + 60 < c.h and rng.random() < 0.6:
        c.rect(x, y, w, 1, s["rule"])
        c.text(x, y + 16, d[0], 13, fg, "meta", bold=True)
        c.text(x + 170, y + 16, fit(c, pick(rng, k, ACKS26, EN_ACKS26), 13, w - 300), 13, grey, "meta")
        c.text_right(x + w, y + 16, when26(rng, k), 12, grey, "time")
        y += 50
    if y + 60 < c.h:
        for i, b in enumerate(ui(rng, k, [["回复", "全部回复", "转发"]], [["Reply", "Reply all", "Forward"]])):
            c.rect(x + 52 + i * 120, y + 12, 108, 36, None, radius=18, outline=s["rule"])
            c.text(x + 72 + i * 120, y + 21, b, 13, fg, "chrome")
    return c, k["truth"]


def vote_box(c, x, y, votes, accent, fg, on):
    c.rect(x, y, 56, 64, mix(accent, (255, 255, 255), 0.85) if on else (255, 255, 255), radius=8, outline=mix(accent, fg, 0.2))
    c.text(x + 21, y + 8, "▲", 13, accent, "chrome")
    c.text(x + (56 - c.width(str(votes), 16, True)) / 2, y + 32, str(votes), 16, fg, "meta", bold=True)


def t_idea_votes(rng, scale, fonts):
    """A feedback portal's post page: boards down the left, the post with its vote count, status and author, the
    request as its body, who voted, the team's official reply, other users' comments, and similar posts with their
    votes and authors down the right."""
    k = content26(rng, PRODUCT26)
    fg, grey = (28, 30, 38), (110, 115, 128)
    accent = rng.choice([(93, 75, 230), (230, 90, 60), (20, 140, 200)])
    d = k["decoys"]
    c = Canvas(1300, 880, scale, (248, 248, 251), fonts)
    c.rect(0, 0, c.w, 60, (255, 255, 255))
    c.text(28, 18, ui(rng, k, ["灵感墙 · 用户反馈"], ["Ideaboard · Feedback"]), 18, accent, "chrome", bold=True)
    c.text(340, 21, ui(rng, k, ["反馈   路线图   更新日志"], ["Feedback   Roadmap   Changelog"]), 14, grey, "chrome")
    boards = ui(rng, k, [["全部", "设计需求", "功能建议", "问题反馈"]], [["All posts", "Design requests", "Feature ideas", "Bugs"]])
    for i, b in enumerate(boards):
        if i == 1:
            c.rect(20, 92 + i * 38, 200, 32, mix(accent, (255, 255, 255), 0.85), radius=6)
        c.text(34, 98 + i * 38, b, 13, fg, "chrome", bold=i == 1)
    x, w = 250, 700
    c.rect(x, 84, w, 780, (255, 255, 255), radius=10)
    votes = rng.randrange(4, 90)
    vote_box(c, x + 24, 108, votes, accent, fg, rng.random() < 0.5)
    y = lines_at(c, x + 100, 108, pick(rng, k, ["{d}", "希望有{d}"], ["{d}", "A {d}, please"]).format(d=k["deliverable"]), 20, fg,
                 "title", w - 130, 1.35, bold=True)
    chip(c, x + 100, y + 6, ui(rng, k, ["评估中", "已计划"], ["Under review", "Planned"]), 11, (255, 255, 255), accent, "chrome")
    y += 44
    by = pick(rng, k, ["{n} 发布于 3天前", "{n} · 3天前"], ["Posted by {n} · 3 days ago", "{n} · 3d"]).format(n=k["asker"])
    dot(c, x + 100, y, 26, rng, k["asker"])
    c.text(x + 134, y + 3, by, 12, grey, "sender")
    y = lines_at(c, x + 100, y + 44, request_text2(rng, k, joined=rng.random() < 0.5), 14, fg, "body", w - 130, 1.65) + 10
    c.text(x + 100, y, ui(rng, k, ["{a}、{b} 等 %d 人投票"], ["{a}, {b} and %d others voted"]).format(a=d[1], b=d[2])
           % max(0, votes - 2), 12, grey, "meta")
    y += 40
    c.rect(x + 100, y, w - 130, 86, mix(accent, (255, 255, 255), 0.92), radius=8)
    c.text(x + 116, y + 12, ui(rng, k, ["官方回复 · {n}（设计团队）"], ["Official response · {n}, Design team"]).format(n=d[0]), 12,
           accent, "meta", bold=True)
    c.text(x + 116, y + 40, fit(c, pick(rng, k, ["已收到，我们会在下次排期会上讨论", "感谢反馈，设计组正在评估工作量"],
                                        ["Thanks, we'll discuss this at the next planning session",
                                         "Thanks, the team is sizing this up"]), 13, w - 170), 13, fg, "meta")
    y += 110
    c.text(x + 100, y, ui(rng, k, ["评论 %d"], ["%d comments"]) % 2, 14, fg, "chrome", bold=True)
    y += 32
    for name, text in [(d[3], pick(rng, k, ["+1，我们组也等着用", "顶，这个很需要"], ["+1, our team needs this too", "Yes please"])),
                       (d[4], pick(rng, k, CHATTER26, EN_CHATTER26) if rng.random() < 0.3 else
                        pick(rng, k, ["能顺便出个深色版本吗？"], ["Could there be a dark version as well?"]))]:
        if y + 60 > 860:
            break
        dot(c, x + 100, y, 26, rng, name)
        c.text(x + 134, y + 3, name, 13, fg, "meta", bold=True)
        c.text(x + 134, y + 26, fit(c, text, 13, w - 170), 13, fg, "meta")
        y += 62
    sx = x + w + 24
    c.text(sx, 92, ui(rng, k, ["相似反馈"], ["Similar posts"]), 14, fg, "chrome", bold=True)
    similar = pick(rng, k, [["深色模式下图标看不清", "希望有节日主题皮肤", "导出 PDF 加页眉", "通知太多能合并吗"]],
                   [["Icons hard to see in dark mode", "Seasonal app themes", "Header on PDF exports", "Bundle notifications"]])
    for i, (title, who) in enumerate(zip(similar, (d[5], d[2], d[4], d[1]))):
        yy = 128 + i * 92
        c.rect(sx, yy, c.w - sx - 24, 80, (255, 255, 255), radius=8)
        c.text(sx + 14, yy + 12, "▲ %d" % rng.randrange(2, 60), 12, accent, "meta", bold=True)
        c.text(sx + 14, yy + 34, fit(c, title, 13, c.w - sx - 52), 13, fg, "meta")
        c.text(sx + 14, yy + 56, who, 11, grey, "meta")
    return c, k["truth"]


def review_panel(c, rng, k, x, y, w, accent, fg, grey, rule):
    """The review tool's right panel: reviewers and their verdicts, then the thread with the asker's change request."""
    d = k["decoys"]
    head = ui(rng, k, ["评审"], ["Review"])
    c.text(x, y, head, 16, fg, "chrome", bold=True)
    chip(c, x + c.width(head, 16, True) + 12, y - 1, ui(rng, k, ["需修改"], ["Changes requested"]), 11, (255, 255, 255), (214, 90, 40),
         "chrome")
    y += 36
    c.text(x, y, ui(rng, k, ["{n} 发起评审 · 12月15日"], ["Review requested by {n} · Dec 15"]).format(n=d[3]), 12, grey, "meta")
    y += 32
    verdicts = [(k["asker"], ui(rng, k, ["要求修改"], ["Requested changes"]), (214, 90, 40)),
                (d[1], ui(rng, k, ["已通过"], ["Approved"]), (30, 150, 90)), (d[2], ui(rng, k, ["待评审"], ["Pending"]), grey)]
    for name, verdict, colour in rng.sample(verdicts, 3):
        dot(c, x, y, 26, rng, name)
        c.text(x + 36, y + 4, name, 13, fg, "meta")
        c.text_right(x + w, y + 4, verdict, 12, colour, "chrome")
        y += 36
    c.rect(x, y + 4, w, 1, rule)
    y += 24
    thread = [(d[3], pick(rng, k, ["v3 已上传：标题换成了新文案，配色按上次意见调整", "新版本已更新，麻烦看下"],
                          ["v3 is up: new headline, colours adjusted as discussed", "Updated version uploaded, please take a look"]),
               "meta"),
              (k["asker"], pick(rng, k, ["这版主视觉可以。另外：", "整体没问题。还有个事："], ["Key visual works for me. Separately:",
                                                                         "Looks good overall. One more thing:"])
               + "\n" + request_text2(rng, k, joined=rng.random() < 0.6), "body")]
    if rng.random() < 0.5:
        thread.append((d[3], pick(rng, k, ACKS26, EN_ACKS26), "meta"))
    stamps = ui(rng, k, [["昨天 18:12", "09:41", "10:05"]], [["Yesterday 6:12 PM", "9:41 AM", "10:05 AM"]])
    for (name, text, role), stamp in zip(thread, stamps):
        dot(c, x, y, 28, rng, name)
        c.text(x + 38, y, name, 13, fg, "sender" if role == "body" else "meta", bold=True)
        c.text_right(x + w, y + 1, stamp, 11, grey, "time")
        first, _, rest = text.partition("\n")
        y = lines_at(c, x + 38, y + 24, first, 13, fg, "meta", w - 38, 1.55)
        y = lines_at(c, x + 38, y, rest, 13, fg, role, w - 38, 1.55) + 16
    return y


def t_review_request(rng, scale, fonts):
    """A design review tool: the file's name and version with its author, the frames list, the canvas of artboards,
    and the review panel: who asked for the review (the designer), each reviewer's verdict, and the thread where
    a reviewer's change request carries a new design request."""
    k = content26(rng)
    dark = rng.random() < 0.5
    bg, panel, fg, grey, rule = ((44, 44, 44), (30, 30, 30), (230, 230, 230), (160, 160, 160), (64, 64, 64)) if dark else \
        ((229, 229, 229), (255, 255, 255), (30, 30, 30), (112, 112, 112), (226, 226, 226))
    accent = rng.choice([(13, 153, 255), (150, 80, 240), (20, 174, 92)])
    d = k["decoys"]
    c = Canvas(1440, 880, scale, bg, fonts)
    c.rect(0, 0, c.w, 52, panel)
    c.rect(0, 52, c.w, 1, rule)
    name = pick(rng, k, ["冬季活动主视觉", "官网改版首页"], ["Winter campaign key visual", "Website refresh – home"])
    c.text(20, 15, name, 14, fg, "meta", bold=True)
    c.text(30 + c.width(name, 14, True), 17, "· v3 · " + ui(rng, k, ["作者 {n}"], ["by {n}"]).format(n=d[3]), 12, grey, "meta")
    c.text_right(c.w - 24, 17, ui(rng, k, ["分享    演示"], ["Share    Present"]), 13, fg, "chrome")
    c.rect(0, 53, 220, c.h - 53, panel)
    c.text(18, 70, ui(rng, k, ["画板"], ["Frames"]), 12, grey, "chrome", bold=True)
    frames = ui(rng, k, [["封面", "首屏 - 桌面", "首屏 - 手机", "社媒 1:1", "邮件头图"]],
                [["Cover", "Hero – desktop", "Hero – mobile", "Social 1:1", "Email header"]])
    for i, f in enumerate(frames):
        if i == 1:
            c.rect(8, 96 + i * 32, 204, 28, mix(panel, accent, 0.2), radius=4)
        c.text(22, 101 + i * 32, "# " + f, 12, fg, "chrome")
    for i, (fx, fy, fw, fh) in enumerate([(260, 90, 420, 300), (710, 90, 200, 360), (260, 430, 300, 300), (590, 490, 320, 180)]):
        c.text(fx, fy - 18, frames[i], 11, grey, "chrome")
        c.rect(fx, fy, fw, fh, mix((255, 255, 255), accent, 0.1 + 0.12 * i))
        c.rect(fx + 24, fy + 24, fw * 0.55, 18, mix((255, 255, 255), accent, 0.5))
    px = 950
    c.rect(px, 53, c.w - px, c.h - 53, panel)
    c.rect(px, 53, 1, c.h - 53, rule)
    review_panel(c, rng, k, px + 24, 76, c.w - px - 48, accent, fg, grey, rule)
    c.rect(px + 24, c.h - 60, c.w - px - 48, 40, mix(panel, fg, 0.05), radius=6)
    c.text(px + 36, c.h - 50, ui(rng, k, ["回复，@ 提及他人"], ["Reply, @ to mention"]), 13, grey, "chrome")
    return c, k["truth"]


def question_card(c, rng, k, x, y, w, q, accent, fg, grey, panel):
    """One question on the board: votes at the left, the text, who asked under it."""
    name, text, votes, answered, role = q
    lines = wrap(c, text, 16, w - 110)
    h = 44 + len(lines) * 25 + 18
    c.rect(x, y, w, h, panel, radius=10)
    c.text(x + 22, y + 16, "▲", 14, accent, "chrome")
    c.text(x + 20, y + 38, str(votes), 16, fg, "meta", bold=True)
    yy = y + 16
    for line in lines:
        c.text(x + 80, yy, line, 16, fg, role)
        yy += 25
    who = name or ui(rng, k, ["匿名"], ["Anonymous"])
    tail = ui(rng, k, ["  · 已现场回答", "  · 已回答"], ["  · Answered live", "  · Answered"]) if answered else ""
    c.text(x + 80, yy + 6, who, 12, grey, "sender" if role == "body" else "meta")
    if tail:
        c.text(x + 80 + c.width(who, 12), yy + 6, tail, 12, accent, "chrome")
    return y + h + 14


def t_allhands_qa(rng, scale, fonts):
    """An all-hands meeting's Q&A board as it is put up on the room's screen, sometimes photographed from a seat:
    the meeting's title and moderator, the sort tabs, the questions with their votes and who asked (or
    "Anonymous"), one of them a request to the design team."""
    k = content26(rng, COMPANY26, no_size=0.25)
    fg, grey, panel = (236, 238, 244), (150, 156, 172), (40, 44, 58)
    accent = rng.choice([(255, 184, 48), (90, 200, 250), (255, 110, 130)])
    d = k["decoys"]
    c = Canvas(1280, 760, scale, (24, 27, 38), fonts)
    c.text(48, 30, ui(rng, k, ["12月全员大会 · 提问"], ["December All-hands · Q&A"]), 24, fg, "chrome", bold=True)
    c.text(48, 70, ui(rng, k, ["主持：{n}   ·   %d 个问题   ·   扫码提问"], ["Moderator: {n}   ·   %d questions   ·   Scan to ask"])
           .format(n=d[0]) % rng.randrange(12, 48), 13, grey, "meta")
    tx = 48
    for i, t in enumerate(ui(rng, k, [["热门", "最新", "已回答"]], [["Popular", "Recent", "Answered"]])):
        c.text(tx, 110, t, 15, accent if i == 0 else grey, "chrome", bold=i == 0)
        if i == 0:
            c.rect(tx, 136, c.width(t, 15, True), 3, accent)
        tx += c.width(t, 15, True) + 40
    others = pick(rng, k, [["明年还会继续混合办公吗？", "新办公室什么时候能搬？", "年终奖发放时间定了吗？", "内推奖励政策会调整吗？",
                            "食堂能不能加个素食窗口？"]],
                  [["Will hybrid working continue next year?", "When do we move into the new office?",
                    "Is there an update on the bonus timeline?", "Any changes to the referral scheme?",
                    "Can the canteen add a vegetarian option?"]])
    lead = pick(rng, k, ["设计组的同事们好，", "顺便问一句，"], ["Question for the design team – ", "For brand & design: "])
    qs = [(d[1 + i] if rng.random() < 0.7 else "", text, rng.randrange(3, 60), i == 0, "meta")
          for i, text in enumerate(rng.sample(others, 4))]
    rng.shuffle(qs)
    qs.insert(rng.randrange(3), (k["asker"], lead + request_text2(rng, k, joined=True), rng.randrange(9, 40), False, "body"))
    qs.sort(key=lambda q: -q[2])  # the Popular tab
    y = 160
    for q in qs:
        if y + 80 + 25 * len(wrap(c, q[1], 16, 1184 - 110)) > c.h:
            break
        y = question_card(c, rng, k, 48, y, 1184, q, accent, fg, grey, panel)
    if rng.random() < 0.5:
        shot, mover = degrade.photo(c.image, rng, c.s)
        degrade.move_boxes(c.drawn, mover, shot.size)
        c.image = shot
    return c, k["truth"]


def update_body(c, rng, k, x, y, w, fg, grey, accent, at_risk):
    """The update's sections: summary, done, next, and the help it needs, the request among it."""
    heads = ui(rng, k, [["概要", "已完成", "下一步", "需要支持"]], [["Summary", "Done this week", "Next up", "Help needed"]])
    summary = pick(rng, k, [["整体进度符合预期，物料清单已确认，场地合同下周签。", "供应商延期两天，其余按计划推进。"]],
                   [["Broadly on plan: the materials list is agreed and the venue contract is signed next week.",
                     "Supplier slipped two days; everything else is on plan."]])[at_risk]
    done = pick(rng, k, [["确定活动流程", "完成预算审批"], ["嘉宾名单定稿", "场地踩点"]],
                [["Running order agreed", "Budget signed off"], ["Guest list final", "Venue walk-through done"]])
    nxt = pick(rng, k, [["发出邀请函", "确认摄影团队"], ["彩排安排", "物料下单"]], [["Send invitations", "Book the photographer"],
                                                                      ["Plan the rehearsal", "Order print materials"]])
    for i, head in enumerate(heads):
        c.text(x, y, head, 15, accent if i == 3 else fg, "chrome", bold=True)
        y += 30
        if i == 0:
            y = lines_at(c, x, y, summary, 14, fg, "meta", w, 1.6) + 12
        elif i < 3:
            for item in (done, nxt)[i - 1]:
                c.text(x, y, "·  " + item, 14, fg, "meta")
                y += 24
            y += 12
        else:
            y = lines_at(c, x, y, request_text2(rng, k, joined=rng.random() < 0.5), 14, fg, "body", w, 1.6) + 12
    return y


def t_status_post(rng, scale, fonts):
    """A project's Updates tab: the project's name and tabs, a status update card (its status, its author and date,
    summary, done, next, and a "Help needed" section with the request), reactions and comments under it; the
    project's lead, members and key dates at the right."""
    k = content26(rng)
    s = skin26(rng.random() < 0.3)
    fg, grey = s["fg"], s["grey"]
    accent = rng.choice([(234, 88, 12), (37, 99, 235), (22, 163, 74)])
    d = k["decoys"]
    c = Canvas(1300, 960, scale, s["panel"], fonts)
    c.rect(0, 0, c.w, 112, s["bg"])
    c.rect(0, 112, c.w, 1, s["rule"])
    project = pick(rng, k, ["春季品牌焕新", "会员体系升级", "华南新店开业"], ["Spring rebrand", "Members programme relaunch",
                                                                "Riverside store opening"])
    c.text(32, 22, project, 22, fg, "meta", bold=True)
    tx = 32
    for i, t in enumerate(ui(rng, k, [["概览", "任务", "进展", "文件"]], [["Overview", "Tasks", "Updates", "Files"]])):
        c.text(tx, 76, t, 14, accent if i == 2 else grey, "chrome", bold=i == 2)
        if i == 2:
            c.rect(tx, 106, c.width(t, 14, True), 3, accent)
        tx += c.width(t, 14, True) + 34
    x, w = 32, 820
    at_risk = rng.randrange(2)
    status = ui(rng, k, [["进度正常", "有风险"]], [["On track", "At risk"]])[at_risk]
    c.rect(x, 136, w, 800, s["bg"], radius=10, outline=s["rule"])
    chip(c, x + 28, 158, status, 12, (255, 255, 255), ((22, 163, 74), (217, 119, 6))[at_risk], "chrome")
    c.text(x + 28, 196, ui(rng, k, ["12月16日 周报"], ["Weekly update · Dec 16"]), 19, fg, "meta", bold=True)
    dot(c, x + 28, 234, 30, rng, k["asker"])
    byline = ui(rng, k, ["{n} 发布于 12月16日 17:30", "{n} · 发布进展"], ["{n} posted an update · Dec 16", "Update by {n}"])
    c.text(x + 68, 240, byline.format(n=k["asker"]), 13, grey, "sender")
    y = update_body(c, rng, k, x + 28, 290, w - 56, fg, grey, accent, at_risk)
    c.text(x + 28, y + 4, ui(rng, k, ["赞 %d  ·  已读 %d"], ["%d likes  ·  seen by %d"]) % (rng.randrange(1, 9), rng.randrange(6, 30)),
           13, grey, "chrome")
    y += 44
    comments = [(d[1], pick(rng, k, ["辛苦了，预算那块我来跟", "邀请函文案我周四前给"], ["Thanks, I'll chase the budget",
                                                                     "Invite copy from me by Thursday"])),
                (d[2], "@%s " % d[0] + pick(rng, k, ["设计需求你看下能不能接", "这个需求可以排吗"], ["can you pick up the design ask?",
                                                                                "any room for this one?"]))]
    for name, text in comments:
        if y + 60 > 920:
            break
        dot(c, x + 28, y, 26, rng, name)
        c.text(x + 64, y + 2, name, 13, fg, "meta", bold=True)
        c.text(x + 64, y + 24, fit(c, text, 13, w - 110), 13, fg, "meta")
        y += 58
    sx = x + w + 32
    c.text(sx, 140, ui(rng, k, ["项目负责人"], ["Project lead"]), 12, grey, "chrome")
    c.text(sx, 162, d[4], 14, fg, "meta")
    c.text(sx, 206, ui(rng, k, ["成员"], ["Members"]), 12, grey, "chrome")
    for i, n in enumerate((d[0], d[1], d[2], d[5])):
        dot(c, sx, 232 + i * 36, 24, rng, n)
        c.text(sx + 34, 236 + i * 36, n, 13, fg, "meta")
    c.text(sx, 392, ui(rng, k, ["关键日期"], ["Key dates"]), 12, grey, "chrome")
    for i, m in enumerate(ui(rng, k, [["启动会 · 11月20日", "中期评审 · 1月8日", "上线 · 2月14日"]],
                             [["Kick-off · Nov 20", "Mid-point review · Jan 8", "Launch · Feb 14"]])):
        c.text(sx, 418 + i * 28, m, 13, fg, "time")
    return c, k["truth"]


def intake_drawer(c, rng, k, x, y, w, no, s):
    """The drawer's fields (the requester with their team, assignee, watchers, size and needed-by as the intake form
    asked them) and the details; or, for a request sent by mail, the mail's text in the details alone."""
    d = k["decoys"]
    fg, grey = s["fg"], s["grey"]
    c.text(x, y, no, 12, grey, "meta")
    y = lines_at(c, x, y + 24, pick(rng, k, ["设计需求：{d}", "{d}"], ["Design request: {d}", "{d}"]).format(d=k["deliverable"]), 19,
                 fg, "title", w, 1.35, bold=True) + 18
    form = rng.random() < 0.5
    team = pick(rng, k, ["人力行政中心", "销售运营", "客户成功中心"], ["People & Culture", "Sales Ops", "Client Success"])
    team = ui(rng, k, ["（%s）"], [" (%s)"]) % team
    rows = [(ui(rng, k, ["申请人"], ["Requester"]), k["asker"] + team, "sender"),
            (ui(rng, k, ["处理人"], ["Assignee"]), rng.choice([d[0], ui(rng, k, ["未分配"], ["Unassigned"])]), "meta"),
            (ui(rng, k, ["关注人"], ["Watchers"]), names_of(k, 1, 5), "meta")]
    if form:
        rows += [(ui(rng, k, ["尺寸"], ["Size"]), k["size_text"] or "—", "body"),
                 (ui(rng, k, ["需要日期"], ["Needed by"]), due(k) or "—", "body")]
    for label, value, role in rows:
        field(c, x, y, label, fit(c, value, 13, w - 120), 13, fg, grey, role, 110)
        y += 34
    c.text(x, y + 8, ui(rng, k, ["详情"], ["Details"]), 13, grey, "chrome")
    text = k["ask"] if form else request_text2(rng, k, joined=rng.random() < 0.5)
    y = lines_at(c, x, y + 36, text, 14, fg, "body", w, 1.6) + 18
    c.rect(x, y, w, 1, s["rule"])
    c.text(x, y + 16, ui(rng, k, ["{n} 分流到 设计组 · 12月15日"], ["{n} triaged to Design · Dec 15"]).format(n=d[3]), 12, grey, "meta")
    c.text(x, y + 42, ui(rng, k, ["由 表单 提交 · 12月15日 09:12"], ["Submitted via form · Dec 15, 9:12 AM"]), 12, grey, "time")


def t_intake_queue(rng, scale, fonts):
    """A creative team's request intake queue: the table of requests (title, requester, team, status, submitted), one
    row selected, and the details drawer open at the right with that request's fields, details and triage trail."""
    k = content26(rng)
    s = skin26(rng.random() < 0.3)
    fg, grey = s["fg"], s["grey"]
    accent = rng.choice([(99, 91, 255), (14, 116, 144), (190, 24, 93)])
    d = k["decoys"]
    c = Canvas(1440, 860, scale, s["bg"], fonts)
    c.rect(0, 0, c.w, 56, s["panel"])
    c.text(24, 17, ui(rng, k, ["创意中心 · 需求收件箱"], ["Creative Ops · Intake"]), 17, fg, "chrome", bold=True)
    c.text(24, 76, ui(rng, k, ["全部需求   待分流   进行中   已完成"], ["All requests   To triage   In progress   Done"]), 13, grey,
           "chrome")
    heads = ui(rng, k, [["编号", "需求", "申请人", "状态", "提交时间"]], [["ID", "Request", "Requester", "Status", "Submitted"]])
    xs = [24, 124, 560, 760, 900]
    c.rect(0, 108, c.w, 36, s["panel"])
    for xx, h in zip(xs, heads):
        c.text(xx, 118, h, 12, grey, "chrome", bold=True)
    titles = pick(rng, k, [["年会电子邀请函", "招聘页横幅", "产品手册翻印", "展台三维效果图", "公众号头条封面", "客户礼品贴纸", "培训证书模板",
                            "门店价签", "员工证件照背景"]],
                  [["Party invitation", "Careers page banner", "Product brochure reprint", "Stand render", "Newsletter masthead",
                    "Client gift sticker", "Training certificate", "Shelf price tags", "Staff photo backdrop"]])
    rows = rng.sample(titles, 9)
    mine = rng.randrange(1, 9)
    rows.insert(mine, k["deliverable"])
    no = "REQ-%d" % rng.randrange(1000, 9000)
    statuses = ui(rng, k, [["待分流", "进行中", "已完成", "待确认"]], [["To triage", "In progress", "Done", "Waiting"]])
    for i, title in enumerate(rows):
        y = 156 + i * 48
        sel = i == mine
        if sel:
            c.rect(0, y - 12, c.w, 48, mix(s["bg"], accent, 0.16))
        vals = [no if sel else "REQ-%d" % rng.randrange(1000, 9000), title,
                k["asker"] if sel else d[(i + 1) % 6], statuses[0] if sel else rng.choice(statuses),
                ui(rng, k, ["12月%d日"], ["Dec %d"]) % (15 if sel else rng.randrange(2, 15))]
        for xx, v in zip(xs, vals):
            c.text(xx, y, fit(c, v, 13, 400), 13, fg, "meta")
        c.rect(0, y + 35, c.w, 1, s["rule"])
    px = 980
    c.rect(px - 8, 56, 8, c.h - 56, mix(s["bg"], (0, 0, 0), 0.15))
    c.rect(px, 56, c.w - px, c.h - 56, s["bg"])
    c.text_right(c.w - 24, 76, "×", 18, grey, "chrome")
    intake_drawer(c, rng, k, px + 28, 80, c.w - px - 56, no, s)
    return c, k["truth"]


LOOKS26 = {name[2:]: f for name, f in globals().items() if name.startswith("t_")}


if __name__ == "__main__":
    novel.main_of(LOOKS26, "novel26.")
