#!/usr/bin/python3 -B
"""A fifty-ninth group of screens, all from law, accounting and consulting
firms (a law firm's matter portal with its notes tab, an audit senior's
year-end mail read on a phone, a consultancy's pitch channel with a thread
open, a partner's printed memo photographed on a desk, a seminar's planning
spreadsheet with a cell comment, a client intake wizard's marketing step, a
graduate recruitment brochure's mail conversation, a firm intranet's news
article with its comments), with names, deliverables, asks, sizes,
deadlines, labels and chatter of their own.

These looks and this vocabulary train no model but the requester's and the size and
deadline one, and those only up to its last trained group
(gen.novel_trainable); a later group's score is a check of how far the engine
reads screens it was not fitted to.

  /usr/bin/python3 -B novel59.py --out DIR [--seed novel59] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel59.<look>", held out), so score.py reads the set
unchanged.
"""

import novel
from draw import Canvas
from novel import chip, dot, due, lines_at, mix, pick, request_text2, wrap
from novel5 import fit, ui
from novel16 import field, photographed

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

COMMON59 = "王李张刘陈杨黄赵吴周徐孙郭何林高"
RARE59 = "扈甯竺"
COMPOUND59 = ["南宫"]
GIVEN59 = ["敏行", "慎之", "立言", "明理", "允恒", "博约", "庭筠", "秉直", "志诚", "昭明", "承宇", "子敬", "逸群", "宗翰", "国平",
           "定远", "正则", "士衡", "书衡", "蕙心", "冠群", "晓琳", "思敏", "惠琴", "珮琳", "韵秋", "静娴", "丽云", "淑仪", "雅南"]
EN_FIRST59 = ["Ainsley", "Davina", "Iona", "Margot", "Rhona", "Willa", "Douglas", "Naomi", "Eleanor", "Stuart", "Moira",
              "Graham", "Mhairi", "Lennox", "Joanna", "Russell"]
EN_LAST59 = ["Ingram", "Jephcott", "Maitland", "Shackleton", "Langley", "Ellison", "Marsh", "Pollock", "Dunbar", "Gowans",
             "Calder", "Haldane", "Rennick", "Thorburn"]
PINYIN59 = ["Zhou Minxing", "Xu Shenzhi", "He Yunheng", "Lin Zonghan", "Gao Zhicheng", "Zhao Tingyun"]

# what each look's asker is most likely to want
MATTER59 = ([("庭审演示图表", "庭审图表"), ("证据时间线示意图", "时间线"), ("交易结构图", "交易结构图")],
            [("trial chronology graphic", "chronology"), ("deal structure chart", "structure chart"),
             ("courtroom demonstrative board", "demonstrative")])
AUDIT59 = ([("年审资料清单封面", "资料清单"), ("个税汇算指南长图", "汇算指南"), ("审计报告装帧封面", "装帧封面")],
           [("year-end checklist cover", "checklist cover"), ("tax return guide", "return guide"),
            ("audit opinion cover", "opinion cover")])
PITCH59 = ([("提案PPT母版", "PPT母版"), ("行业研究报告封面", "研究报告"), ("市场规模图表组", "图表组")],
           [("set of pitch master slides", "master slides"), ("market sizing charts", "sizing charts"),
            ("one-page capability statement", "capability statement")])
MEMO59 = ([("新晋合伙人公告图", "合伙人公告"), ("客户新春贺卡", "新春贺卡"), ("律所年度业绩画册", "业绩画册")],
          [("new partner announcement", "partner announcement"), ("client new year card", "new year card"),
           ("annual review booklet", "annual review")])
SEMINAR59 = ([("研讨会邀请函", "邀请函"), ("讲者介绍卡", "讲者卡"), ("会场指引立牌", "指引立牌")],
             [("breakfast seminar invite", "seminar invite"), ("speaker bio cards", "bio cards"),
              ("directional floor stand", "floor stand")])
INTAKE59 = ([("客户服务手册", "服务手册"), ("服务流程示意图", "流程示意图"), ("客户专属封面", "专属封面")],
            [("client onboarding pack", "onboarding pack"), ("service timeline diagram", "timeline diagram"),
             ("tailored proposal cover", "proposal cover")])
CAMPUS59 = ([("校园招聘手册", "招聘手册"), ("宣讲会现场海报", "现场海报"), ("实习生项目折页", "实习生折页")],
            [("graduate recruitment brochure", "recruitment brochure"), ("campus talk poster", "campus talk"),
             ("vacation scheme leaflet", "vacation scheme")])
NEWS59 = ([("排名喜报长图", "排名喜报"), ("获奖海报", "获奖海报"), ("榜单社媒配图", "榜单配图")],
          [("rankings win graphic", "rankings"), ("award night tile", "award night"),
           ("league table social card", "league table")])
ASKS59 = ["{d}想请设计部出手", "所里需要一份{d}，劳烦安排", "能否请设计同事赶一版{d}", "{d}这块想拜托你们", "客户点名要{d}，麻烦跟一下"]
EN_ASKS59 = ["Would you be able to pull together a {d}?", "We need a {d} for the client", "Could I log a request for a {d}?",
             "I'm after a {d}, if you can fit it in", "Any chance of a {d} from your side?"]
SIZES59 = [("218×297mm", "218mm×297mm"), ("A4 骑马钉", "A4"), ("宽82 高196厘米", "82cm×196cm"), ("2732×1536", "2732×1536"),
           ("4:3 标准屏", "4:3"), ("142×212毫米", "142mm×212mm"), ("A3 横排", "A3"), ("宽4.2米 高2.1米", "4.2m×2.1m"),
           ("1440×1800", "1440×1800"), ("1000×560", "1000×560")]
EN_SIZES59 = [("218 x 297 mm", "218mm×297mm"), ("A4 saddle-stitched", "A4"), ("82 x 196 cm", "82cm×196cm"),
              ("2732 x 1536", "2732×1536"), ("4:3 standard", "4:3"), ("142 x 212mm", "142mm×212mm"),
              ("4.2m wide by 2.1m high", "4.2m×2.1m"), ("1440 x 1800 px", "1440×1800")]
SIZE_FORMS59 = ["成品规格{s}", "照{s}出图", "{s}，出血另加"]
EN_SIZE_FORMS59 = ["finished to {s}", "trimmed size {s}", "laid out at {s}", "page size {s}"]
DEADLINES59 = [("本周四中午前", "本周四中午"), ("12月31日中午", "12月31日中午"), ("印刷厂放假前", "印刷厂放假"),
               ("下周一例会前", "下周一例会"), ("本月19号下午", "19号下午"), ("年会前", "年会"), ("七个工作日内", "七个工作日"),
               ("本月22号", "22号")]
EN_DEADLINES59 = [("by Thursday noon", "Thursday noon"), ("by the 19th at 5", "the 19th at 5"),
                  ("ahead of the partners' meeting", "the partners' meeting"), ("by Monday 8.30am", "Monday 8.30am"),
                  ("within six business days", "six business days"), ("by end of play Wednesday", "end of play Wednesday"),
                  ("as soon as you can", "as soon as you can")]
DEADLINE_FORMS59 = ["{t}交客户", "{t}给我过一眼", "{t}必须发出", "请{t}提交初稿"]
EN_DEADLINE_FORMS59 = ["the client wants it {t}", "drafts {t} would be ideal", "it needs to go out {t}",
                       "can we have a first cut {t}?"]
CHATTER59 = ["档案室下午盘点，借阅暂停", "前台代收了法院的挂号信", "明早九点合伙人例会", "新一期继续教育课程开放报名",
             "十楼会议室投影仪修好了"]
EN_CHATTER59 = ["Conflict search system is down until 3", "Timesheets are due by Friday", "The library has the new tax handbooks",
                "Client lunch moved to the Oak Room"]
ACKS59 = ["收到，今晚先出草图", "好的，排进本周", "没问题，素材放哪个盘", "明白，明早给你两个方案"]
EN_ACKS59 = ["Will do, sketch by tomorrow", "Happy to, send over the wording", "Noted, booking it in",
             "Sure thing, two options coming"]


def person59(rng, english=False):
    r = rng.random()
    if english and r < 0.75 or not english and r < 0.07:
        first = rng.choice(EN_FIRST59)
        return first + (" " + rng.choice(EN_LAST59) if rng.random() < 0.65 else "")
    if r < 0.17:  # pinyin, or an English first name with a Chinese surname
        return rng.choice(PINYIN59) if rng.random() < 0.5 else rng.choice(EN_FIRST59) + " " + rng.choice(COMMON59)
    if r < 0.19:  # rare surnames stay rare: at most a screen in eight shows one
        return rng.choice(COMPOUND59 + list(RARE59)) + rng.choice(GIVEN59)
    return rng.choice(COMMON59) + rng.choice(GIVEN59)


def mend59(form, deadline_text):
    """"as soon as you can" is said on its own, not "wants it as soon as you can"."""
    return "{t}, if that's doable" if deadline_text == "as soon as you can" else form


WORDS59 = dict(person=person59, asks=(ASKS59, EN_ASKS59), sizes=(SIZES59, EN_SIZES59), deadlines=(DEADLINES59, EN_DEADLINES59),
               size_forms=(SIZE_FORMS59, EN_SIZE_FORMS59), deadline_forms=(DEADLINE_FORMS59, EN_DEADLINE_FORMS59), mend=mend59)


def content59(rng, deliverables, no_size=0.12, no_deadline=0.1):
    """content() in this group's words with a look's own deliverables; about one Chinese screen in six is mixed."""
    k = novel.content_in(rng, dict(WORDS59, deliverables=deliverables), no_size, no_deadline)
    novel.mix_ui(rng, k, EN_FIRST59, EN_LAST59, (1, 4))
    return k


theme59 = novel.theme_of(((21, 23, 28), (33, 36, 43), (226, 228, 233), (144, 149, 160)),
                         ((244, 245, 247), (255, 255, 255), (29, 32, 39), (110, 116, 128)))


FIRMS59 = {"law": (["衡正律师事务所", "明理律师事务所"], ["Maitland Ellison LLP", "Rennick Haldane"]),
           "audit": (["信达会计师事务所", "立言会计师事务所"], ["Haldane Dunbar & Co", "Thorburn Pollock LLP"]),
           "consult": (["致远咨询", "博约管理咨询"], ["Gowans Partners", "Langley Calder Advisory"])}


def firm59(rng, k, kind):
    return pick(rng, k, *FIRMS59[kind])


def when59(rng, k):
    return ui(rng, k, ["刚刚", "6分钟前", "10:47", "昨天 19:03"], ["just now", "6 min ago", "10:47 AM", "Yesterday 7:03 PM"])


def stamps59(rng, k):
    """Times of a run of messages, oldest first."""
    return ui(rng, k, [["昨天 17:20", "昨天 18:02", "09:14", "10:47"], ["周一 16:05", "周二 09:40", "11:26", "刚刚"]],
              [["Yesterday 5:20 PM", "Yesterday 6:02 PM", "9:14 AM", "10:47 AM"],
               ["Mon 4:05 PM", "Tue 9:40 AM", "11:26 AM", "now"]])


# ---------------------------------------------------------------- looks

def cg_matter_docket(rng, scale, fonts):
    """A law firm's matter portal: the matter's head with client, responsible partner and opposing counsel, the
    matter team and key dates on the side, and the notes tab where an associate asks the design desk for a graphic."""
    k = content59(rng, MATTER59)
    bg, panel, fg, grey = theme59(rng, 0.25)
    c = Canvas(1280, 800, scale, bg, fonts)
    d = k["decoys"]
    accent = rng.choice([(28, 58, 108), (112, 32, 52), (22, 92, 82)])
    c.rect(0, 0, c.w, 56, accent)
    c.text(24, 17, firm59(rng, k, "law") + ui(rng, k, [" · 案件管理"], [" · Matters"]), 17, (255, 255, 255), "chrome", bold=True)
    c.text_right(c.w - 24, 20, ui(rng, k, ["我的案件   计时   冲突检索   {n}"], ["My matters   Time   Conflicts   {n}"])
                 .format(n=d[5]), 13, (220, 226, 240), "meta")
    x, w = 24, 860
    c.rect(x, 76, w, 150, panel, radius=6)
    title, client = pick(rng, k, [("华岳实业诉启航物流买卖合同纠纷", "华岳实业有限公司"), ("鼎盛置业股权收购项目", "鼎盛置业集团")],
                         [("Harcourt Holdings v Brindle Freight", "Harcourt Holdings plc"),
                          ("Project Larch: acquisition of Vantor Ltd", "Larchmont Capital")])
    c.text(x + 20, 92, fit(c, title, 20, w - 200), 20, fg, "meta", bold=True)
    c.text_right(x + w - 20, 96, "M-2026-%05d" % rng.randrange(10 ** 5), 12, grey, "meta")
    facts = [(ui(rng, k, ["委托人"], ["Client"]), client),
             (ui(rng, k, ["承办合伙人"], ["Responsible partner"]), d[0]),
             (ui(rng, k, ["对方律师"], ["Opposing counsel"]), d[1]),
             (ui(rng, k, ["业务组"], ["Practice"]), ui(rng, k, ["争议解决", "公司并购"], ["Disputes", "Corporate M&A"]))]
    for i, (label, value) in enumerate(facts):
        field(c, x + 20 + (i % 2) * 420, 136 + (i // 2) * 34, label, fit(c, value, 13, 250), 13, fg, grey, "meta", 130)
    tabs = ui(rng, k, [["概览", "文档 48", "计时", "备注"]], [["Overview", "Documents 48", "Time", "Notes"]])
    tx, on = x, fg if bg[0] < 60 else accent
    for i, t in enumerate(tabs):
        c.text(tx, 246, t, 14, on if i == 3 else grey, "chrome", bold=i == 3)
        tx += c.width(t, 14, True) + 34
    c.rect(x, 274, w, 1, mix(bg, fg, 0.15))
    posts = [(d[2], ui(rng, k, ["律师助理"], ["Paralegal"]), pick(rng, k, ["证据目录第三版已上传，共 214 页。", "开庭材料已装订六套。"],
                                                               ["Bundle index v3 is up, 214 pages.",
                                                                "Six hearing bundles bound and boxed."]), "meta"),
             (k["asker"], ui(rng, k, ["律师"], ["Associate"]), request_text2(rng, k, joined=rng.random() < 0.5), "body")]
    if rng.random() < 0.5:
        posts.append((d[0], ui(rng, k, ["合伙人"], ["Partner"]), pick(rng, k, ["同意，费用记在本案下。"],
                                                                      ["Agreed, bill it to this matter."]), "meta"))
    y, stamps = 294, stamps59(rng, k)
    for i, (name, role_name, text, role) in enumerate(posts):
        dot(c, x, y, 36, rng, name)
        c.text(x + 50, y, name, 14, fg, "sender" if role == "body" else "meta", bold=True)
        c.text(x + 58 + c.width(name, 14, True), y + 2, "· " + role_name, 12, grey, "meta")
        c.text_right(x + w, y + 2, stamps[i + 1], 11, grey, "time")
        y = lines_at(c, x + 50, y + 26, text, 14, fg, role, w - 70, 1.55) + 24
    c.rect(x, c.h - 62, w, 40, panel, radius=6, outline=mix(panel, fg, 0.15))
    c.text(x + 14, c.h - 51, ui(rng, k, ["添加备注…"], ["Add a note…"]), 13, grey, "chrome")
    sx, sw = 908, c.w - 908 - 24
    c.rect(sx, 76, sw, 300, panel, radius=6)
    c.text(sx + 18, 92, ui(rng, k, ["案件团队"], ["Matter team"]), 14, fg, "chrome", bold=True)
    team = [(d[0], ui(rng, k, ["承办合伙人"], ["Partner"])), (k["asker"], ui(rng, k, ["律师"], ["Associate"])),
            (d[2], ui(rng, k, ["律师助理"], ["Paralegal"])), (d[3], ui(rng, k, ["实习律师"], ["Trainee"]))]
    rng.shuffle(team)
    for i, (who, what) in enumerate(team):
        dot(c, sx + 18, 128 + i * 58, 32, rng, who)
        c.text(sx + 60, 128 + i * 58, fit(c, who, 13, sw - 80), 13, fg, "meta")
        c.text(sx + 60, 148 + i * 58, what, 11, grey, "meta")
    c.rect(sx, 396, sw, 170, panel, radius=6)
    c.text(sx + 18, 412, ui(rng, k, ["关键日期"], ["Key dates"]), 14, fg, "chrome", bold=True)
    dates = pick(rng, k, [["证据交换 · 1月6日", "开庭 · 1月20日", "举证期满 · 12月30日"]],
                 [["Disclosure · 6 Jan", "Trial window opens · 20 Jan", "Witness statements · 30 Dec"]])
    for i, line in enumerate(dates):
        c.text(sx + 18, 448 + i * 34, line, 13, fg, "meta")
    return c, k["truth"]


def cg_audit_mail(rng, scale, fonts):
    """An audit senior's year-end mail read on a phone: the earlier messages folded at the top, the open one with its
    sender over it and "to" line, the request in the body, a signature with title and firm, and the firm's
    confidentiality footer."""
    k = content59(rng, AUDIT59)
    bg, panel, fg, grey = theme59(rng, 0.35)
    c = Canvas(390, 844, scale, panel, fonts)
    d = k["decoys"]
    accent = (30, 110, 220) if bg[0] > 100 else (110, 160, 250)
    c.text(22, 12, "%d:%02d" % (rng.randrange(8, 21), rng.randrange(60)), 14, fg, "chrome", bold=True)
    c.text(16, 48, "< " + ui(rng, k, ["收件箱"], ["Inbox"]), 16, accent, "chrome")
    subject = pick(rng, k, ["2026年度审计 · 客户资料包设计", "年审季资料准备"], ["FY26 year-end: client pack design",
                                                                    "Year-end audit season materials"])
    y = lines_at(c, 18, 86, subject, 20, fg, "chrome", c.w - 36, 1.35, bold=True) + 12
    for i, (name, snippet) in enumerate([(d[1], pick(rng, k, ["上周的清单模板我放在共享盘了", "客户确认函已寄出"],
                                      ["Template from last week is on the drive", "Confirmations went out today"])),
                          (d[3], pick(rng, k, ["收到，已归档", "盘点安排在28号"], ["Thanks, filed", "Stock count is on the 28th"]))]):
        c.rect(0, y, c.w, 1, mix(panel, fg, 0.12))
        c.text(18, y + 12, name, 14, fg, "meta", bold=True)
        c.text_right(c.w - 18, y + 13, ui(rng, k, ["12月%d日"], ["%d Dec"]) % (9 + i * 2), 12, grey, "time")
        c.text(18, y + 34, fit(c, snippet, 13, c.w - 36), 13, grey, "meta")
        y += 62
    c.rect(0, y, c.w, 1, mix(panel, fg, 0.12))
    y += 14
    dot(c, 18, y, 40, rng, k["asker"])
    c.text(68, y, fit(c, k["asker"], 15, c.w - 150), 15, fg, "sender", bold=True)
    c.text_right(c.w - 18, y + 2, when59(rng, k), 12, grey, "time")
    to = ui(rng, k, ["发给 我、{a}"], ["to me, {a}"]).format(a=d[2])
    c.text(68, y + 22, fit(c, to, 12, c.w - 90), 12, grey, "meta")
    y += 62
    hello = pick(rng, k, ["{n}，你好：", "{n}老师好，"], ["Hi {n},", "Morning {n},"]).format(n=d[0])
    c.text(18, y, hello, 15, fg, "meta")
    y = lines_at(c, 18, y + 30, request_text2(rng, k, joined=rng.random() < 0.5), 15, fg, "body", c.w - 36, 1.55) + 10
    y = lines_at(c, 18, y, pick(rng, k, ["客户名单和往年的版本附后。", "内容以附件清单为准。"],
                                ["Client list and last year's version attached.", "Copy is in the attached list."]), 15,
                 fg, "meta", c.w - 36, 1.55) + 18
    sign = [(pick(rng, k, ["谢谢！", "辛苦了"], ["Thanks,", "Cheers,"]), fg, "meta"), (k["asker"], fg, "sender"),
            (pick(rng, k, ["审计一部 · 高级审计员", "鉴证服务 · 项目经理"], ["Audit Senior · Assurance", "Assurance Manager"]), grey,
             "meta"), (firm59(rng, k, "audit"), grey, "meta")]
    for i, (line, colour, role) in enumerate(sign):
        c.text(18, y + i * 24, fit(c, line, 14, c.w - 36), 14, colour, role, bold=i == 1)
    y += 112
    c.rect(18, y, c.w - 36, 1, mix(panel, fg, 0.12))
    lines_at(c, 18, y + 12, pick(rng, k, ["本邮件及其附件含保密信息，仅供指定收件人使用。如误收，请立即删除并通知发件人。"],
                                 ["This message and its attachments are confidential and intended for the addressee only. "
                                  "If you received it in error, please delete it and tell the sender."]), 11, grey, "meta",
             c.w - 36, 1.45)
    c.rect(0, c.h - 64, c.w, 64, mix(panel, fg, 0.04))
    for i, b in enumerate(ui(rng, k, [["回复", "全部回复", "转发"]], [["Reply", "Reply all", "Forward"]])):
        c.text(30 + i * 120, c.h - 42, b, 14, accent, "chrome")
    return c, k["truth"]


def cg_pitch_chat(rng, scale, fonts):
    """A consultancy's team chat on a desktop: the pitch channel with the engagement manager's storyline file, chatter,
    and a consultant's request @-mentioning the design desk; a thread on someone else's message open on the right."""
    k = content59(rng, PITCH59)
    bg, panel, fg, grey = theme59(rng, 0.4)
    c = Canvas(1280, 800, scale, panel, fonts)
    d = k["decoys"]
    side = mix(bg, (60, 40, 110), 0.5) if bg[0] > 100 else (26, 20, 40)
    c.rect(0, 0, 240, c.h, side)
    c.text(20, 20, firm59(rng, k, "consult"), 15, (240, 238, 250), "chrome", bold=True)
    chans = ui(rng, k, [["# 全体公告", "# 客户-北辰-提案", "# 行业研究", "# 差旅报销", "# 随便聊聊"]],
                    [["# all-firm", "# client-orion-pitch", "# sector-research", "# travel-expenses", "# random"]])
    for i, ch in enumerate(chans):
        if i == 1:
            c.rect(8, 62 + i * 32, 224, 28, mix(side, (255, 255, 255), 0.16), radius=5)
        c.text(20, 67 + i * 32, ch, 13, (225, 222, 238), "chrome", bold=i == 1)
    c.text(20, 250, ui(rng, k, ["私信"], ["Direct messages"]), 12, (170, 165, 190), "chrome")
    for i, who in enumerate([d[4], d[5], d[2]]):
        c.circle(20, 282 + i * 28, 8, (80, 190, 120))
        c.text(36, 276 + i * 28, fit(c, who, 13, 190), 13, (205, 200, 222), "meta")
    mx, mw = 256, 600
    c.text(mx, 18, chans[1], 17, fg, "chrome", bold=True)
    c.text(mx, 44, ui(rng, k, ["%d 位成员 · 提案截止前请把问题都发这里"], ["%d members · pitch questions here please"])
           % rng.randrange(6, 24), 12, grey, "chrome")
    c.rect(mx - 16, 70, mw + 16, 1, mix(panel, fg, 0.14))
    msgs = [(d[0], pick(rng, k, ["第四版故事线传上来了，大家今天看完留言", "客户访谈纪要汇总在这份文件里"],
                        ["Storyline v4 is up, comments by end of day please", "Interview notes are all in here"]), "meta"),
            (d[1], pick(rng, k, CHATTER59, EN_CHATTER59), "meta"),
            (k["asker"], "@%s %s" % (d[3], request_text2(rng, k, joined=rng.random() < 0.5)), "body")]
    if rng.random() < 0.5:
        msgs.append((d[3], pick(rng, k, ACKS59, EN_ACKS59), "meta"))
    y, stamps = 90, stamps59(rng, k)
    for i, (name, text, role) in enumerate(msgs):
        dot(c, mx, y, 36, rng, name)
        c.text(mx + 48, y, name, 14, fg, "sender" if role == "body" else "meta", bold=True)
        c.text(mx + 58 + c.width(name, 14, True), y + 2, stamps[i], 11, grey, "time")
        y = lines_at(c, mx + 48, y + 24, text, 14, fg, role, mw - 60, 1.55) + 6
        if i == 0:
            c.rect(mx + 48, y, 300, 52, mix(panel, fg, 0.05), radius=6, outline=mix(panel, fg, 0.15))
            c.rect(mx + 58, y + 10, 32, 32, (200, 80, 40), radius=4)
            c.text(mx + 100, y + 8, pick(rng, k, ["提案故事线_v4.pptx"], ["Storyline_v4.pptx"]), 13, fg, "meta")
            c.text(mx + 100, y + 28, "%d MB" % rng.randrange(6, 40), 11, grey, "meta")
            y += 60
            chip(c, mx + 48, y, "+1 %d" % rng.randrange(2, 7), 11, fg, mix(panel, fg, 0.08), "chrome")
            y += 28
        y += 14
    c.rect(mx - 16, c.h - 70, mw + 16, 50, panel, radius=8, outline=mix(panel, fg, 0.2))
    c.text(mx, c.h - 54, ui(rng, k, ["发消息到 %s"], ["Message %s"]) % chans[1], 13, grey, "chrome")
    tx = mx + mw + 16
    tw = c.w - tx
    c.rect(tx, 0, tw, c.h, mix(panel, fg, 0.03))
    c.rect(tx, 0, 1, c.h, mix(panel, fg, 0.14))
    c.text(tx + 18, 20, ui(rng, k, ["话题"], ["Thread"]), 16, fg, "chrome", bold=True)
    c.text_right(c.w - 18, 20, "×", 16, grey, "chrome")
    said = pick(rng, k, [("周四的客户工作坊谁来主持？", "我可以，议程我来准备", "好，那就定了"),
                         ("出差审批今天要提交", "我已经提交了", "谢谢")],
                [("Who's running Thursday's client workshop?", "I can, I'll draft the agenda", "Great, that's settled"),
                 ("Travel approvals are due today", "Mine's in", "Thanks")])
    thread = list(zip([d[4], d[2], d[0]], said))
    y = 64
    for i, (name, text) in enumerate(thread):
        dot(c, tx + 18, y, 30, rng, name)
        c.text(tx + 58, y, fit(c, name, 13, tw - 80), 13, fg, "meta", bold=True)
        y = lines_at(c, tx + 58, y + 22, text, 13, fg, "meta", tw - 80, 1.5) + 16
        if i == 0:
            c.text(tx + 18, y, ui(rng, k, ["%d 条回复"], ["%d replies"]) % (len(thread) - 1), 12, grey, "chrome")
            y += 30
    return c, k["truth"]


def cg_partner_memo(rng, scale, fonts):
    """A partner's printed internal memo photographed on a desk: the firm's letterhead, the To / From / Cc / Date /
    Re block, the request in the body, and a confidentiality line at the foot."""
    k = content59(rng, MEMO59)
    c = Canvas(900, 1040, scale, (251, 250, 246), fonts)
    d = k["decoys"]
    fg, grey = (34, 34, 38), (104, 104, 110)
    firm = firm59(rng, k, "law")
    c.text(c.w / 2 - c.width(firm, 24, True) / 2, 60, firm, 24, fg, "chrome", bold=True)
    place = pick(rng, k, ["上海市浦东新区世纪大道 %d 号 %d 楼"], ["%d Queen's Road, Floor %d"]) % (rng.randrange(8, 300),
                                                                                      rng.randrange(6, 40))
    c.text(c.w / 2 - c.width(place, 12) / 2, 94, place, 12, grey, "meta")
    c.rect(70, 118, c.w - 140, 2, fg)
    head = ui(rng, k, ["内部备忘录"], ["MEMORANDUM"])
    c.text(70, 136, head, 26, fg, "chrome", bold=True)
    rows = [(ui(rng, k, ["致："], ["To:"]), d[0] + pick(rng, k, ["（品牌设计组）"], [", Design Studio"]), "meta"),
            (ui(rng, k, ["发自："], ["From:"]), k["asker"] + pick(rng, k, ["，管理合伙人", "，合伙人"], [", Managing Partner", ", Partner"]),
             "sender"),
            (ui(rng, k, ["抄送："], ["Cc:"]), ui(rng, k, ["{a}、{b}"], ["{a}; {b}"]).format(a=d[1], b=d[2]), "meta"),
            (ui(rng, k, ["日期："], ["Date:"]), ui(rng, k, ["2026年12月%d日"], ["%d December 2026"]) % rng.randrange(1, 17), "time"),
            (ui(rng, k, ["事由："], ["Re:"]), k["deliverable"][0].upper() + k["deliverable"][1:], "meta")]
    y = 190
    for label, value, role in rows:
        field(c, 70, y, label, fit(c, value, 17, c.w - 270), 17, fg, grey, role, 110)
        y += 36
    c.rect(70, y + 8, c.w - 140, 1, fg)
    y += 36
    paras = [(pick(rng, k, ["各位："], ["Colleagues,"]), "meta"),
             (pick(rng, k, ["今年所里业务量再创新高，感谢大家的努力。", "年底将至，以下事项请协助安排。"],
                   ["It has been a strong year for the firm and I am grateful to all of you.",
                    "With the year closing, I would be grateful for help with the following."]), "meta"),
             (request_text2(rng, k, joined=True), "body"),
             (pick(rng, k, ["文字稿由{a}提供，如有疑问请直接联系。", "初稿请同时发{a}审阅。"],
                   ["{a} will supply the wording; please come to them with questions.",
                    "Please copy {a} on the first draft."]).format(a=d[1]), "meta")]
    for text, role in paras:
        y = lines_at(c, 70, y, text, 17, fg, role, c.w - 140, 1.7) + 16
    c.text(70, y + 14, pick(rng, k, ["谢谢。", "辛苦各位。"], ["Thank you."]), 17, fg, "meta")
    c.text(70, y + 48, k["asker"], 17, fg, "sender")
    c.text(70, c.h - 90, ui(rng, k, ["机密 · 仅限内部传阅"], ["PRIVILEGED & CONFIDENTIAL · INTERNAL ONLY"]), 12, grey, "chrome")
    c.text_right(c.w - 70, c.h - 90, ui(rng, k, ["第 1 页 / 共 1 页"], ["Page 1 of 1"]), 12, grey, "chrome")
    photographed(c, rng)
    return c, k["truth"]


def cg_seminar_sheet(rng, scale, fonts):
    """A seminar's planning spreadsheet: the event in a merged title row, a row per item with owner, requester, spec,
    due date and status, and a comment on the design row's note cell from the person who asked for it."""
    k = content59(rng, SEMINAR59)
    c = Canvas(1340, 760, scale, (255, 255, 255), fonts)
    d = k["decoys"]
    fg, grey, line = (32, 33, 36), (95, 99, 104), (218, 220, 224)
    green = rng.choice([(24, 128, 56), (33, 115, 70), (52, 110, 200)])
    c.rect(0, 0, c.w, 64, (249, 251, 253))
    c.rect(18, 16, 30, 34, green, radius=3)
    c.text(60, 12, ui(rng, k, ["年度研讨会筹备表"], ["Client seminar planning"]), 17, fg, "chrome")
    c.text(60, 38, ui(rng, k, ["文件  编辑  查看  插入  格式  数据  工具"], ["File  Edit  View  Insert  Format  Data  Tools"]), 12,
           grey, "chrome")
    c.text_right(c.w - 20, 22, ui(rng, k, ["共享"], ["Share"]), 13, green, "chrome", bold=True)
    c.rect(0, 64, c.w, 34, (237, 242, 250))
    c.text(16, 73, ui(rng, k, ["微软雅黑   11   B  I  U   A"], ["Arial   10   B  I  U   A"]), 12, grey, "chrome")
    heads = ui(rng, k, [["事项", "负责人", "提出人", "规格", "截止", "状态", "备注"]],
               [["Item", "Owner", "Requested by", "Spec", "Due", "Status", "Notes"]])
    xs = [46, 300, 450, 610, 790, 960, 1080, c.w]
    top = 98
    c.rect(0, top, c.w, 24, (248, 249, 250))
    for i, x in enumerate(xs[:-1]):
        c.text(x + (xs[i + 1] - x) / 2 - 4, top + 5, "ABCDEFG"[i], 11, grey, "chrome")
    y0 = top + 24
    c.rect(46, y0, c.w - 46, 34, mix(green, (255, 255, 255), 0.85))
    event = pick(rng, k, ["2027 税务新规解读研讨会 · 1月9日 · 浦江会议中心", "年度并购市场回顾早餐会 · 1月14日"],
                 ["New tax rules briefing · 9 January · Riverside Conference Centre", "M&A year in review breakfast · 14 Jan"])
    c.text(56, y0 + 8, event, 14, fg, "meta", bold=True)
    c.text(14, y0 + 10, "1", 11, grey, "chrome")
    c.text(14, y0 + 42, "2", 11, grey, "chrome")
    rows = [(pick(rng, k, ["场地锁定", "茶歇预订"], ["Venue hold", "Catering order"]), d[0], d[1], "—",
             "12/%d" % rng.randrange(18, 30), ui(rng, k, ["已完成"], ["Done"])),
            (k["deliverable"], d[3], k["asker"], k["size_text"] or "", due(k), ui(rng, k, ["进行中"], ["In progress"])),
            (pick(rng, k, ["讲者行程", "报名页上线"], ["Speaker travel", "Registration page"]), d[2], d[0], "—",
             "1/%d" % rng.randrange(2, 6), ui(rng, k, ["未开始"], ["Not started"])),
            (pick(rng, k, ["嘉宾名单核对", "签到台物料"], ["Guest list check", "Registration desk kit"]), d[5], d[1], "—",
             "1/%d" % rng.randrange(5, 9), ui(rng, k, ["未开始"], ["Not started"]))]
    mine = rng.randrange(1, 4)
    rows.insert(mine, rows.pop(1))
    c.rect(46, y0 + 34, c.w - 46, 30, (241, 243, 244))
    for x, h in zip(xs, heads):
        c.text(x + 8, y0 + 41, h, 13, fg, "chrome", bold=True)
    for r in range(12):
        yy = y0 + 64 + r * 40
        c.rect(0, yy, c.w, 1, line)
        c.text(14, yy + 12, str(r + 3), 11, grey, "chrome")
        if r >= len(rows):
            continue
        for i, value in enumerate(rows[r]):
            role = "meta"
            if r == mine:
                role = ["meta", "meta", "sender", "body", "body", "meta"][i]
            c.text(xs[i] + 8, yy + 12, fit(c, value, 13, xs[i + 1] - xs[i] - 14), 13, fg, role)
    for x in xs[:-1]:
        c.rect(x, top, 1, 24, line)
        c.rect(x, y0 + 34, 1, 30 + 480, line)
    c.rect(46, y0, 1, 34, line)
    cy = y0 + 64 + mine * 40
    c.rect(xs[6], cy, xs[7] - xs[6], 40, None, outline=green)
    c.draw.polygon([(c.px(c.w - 12), c.px(cy)), (c.px(c.w), c.px(cy)), (c.px(c.w), c.px(cy + 12))], fill=(250, 160, 20))
    bx, bw = xs[6] - 260, 320
    by = cy + 46
    note = request_text2(rng, k, joined=True) if rng.random() < 0.4 else k["ask"]
    h = 70 + len(wrap(c, note, 13, bw - 28)) * 20
    c.rect(bx + 3, by + 3, bw, h, (214, 216, 220), radius=6)
    c.rect(bx, by, bw, h, (255, 255, 255), radius=6, outline=line)
    dot(c, bx + 14, by + 14, 28, rng, k["asker"])
    c.text(bx + 52, by + 12, fit(c, k["asker"], 13, bw - 70), 13, fg, "sender", bold=True)
    c.text(bx + 52, by + 30, when59(rng, k), 11, grey, "time")
    lines_at(c, bx + 14, by + 54, note, 13, fg, "body", bw - 28, 1.5)
    c.rect(0, c.h - 32, c.w, 32, (241, 243, 244))
    x = 20
    for i, t in enumerate(ui(rng, k, [["筹备清单", "预算", "嘉宾"]], [["Checklist", "Budget", "Guests"]])):
        c.text(x, c.h - 24, t, 12, green if i == 0 else grey, "chrome", bold=i == 0)
        x += c.width(t, 12, True) + 40
    return c, k["truth"]


def box_field(c, x, y, w, label, value, fg, grey, panel, role, h=40):
    """A form's labelled input; an empty one shows its placeholder in grey."""
    c.text(x, y, label, 13, grey, "chrome", bold=True)
    c.rect(x, y + 22, w, h, panel, radius=5, outline=mix(panel, fg, 0.2))
    c.text(x + 12, y + 33, value[0], 14, fg if value[1] else grey, role if value[1] else "chrome")
    return y + 22 + h + 20


def cg_intake_wizard(rng, scale, fonts):
    """A client intake wizard's marketing step: the steps on the left, the client's contact and relationship partner
    in a summary card, and the step's form with the requester's name field, the need, a format and a date field."""
    k = content59(rng, INTAKE59)
    bg, panel, fg, grey = theme59(rng, 0.2)
    c = Canvas(1240, 820, scale, bg, fonts)
    d = k["decoys"]
    accent = rng.choice([(0, 94, 120), (70, 60, 160), (150, 40, 60)])
    c.rect(0, 0, c.w, 54, panel)
    c.text(24, 16, firm59(rng, k, "law") + ui(rng, k, [" · 新客户登记"], [" · New client intake"]), 16, fg, "chrome", bold=True)
    c.text_right(c.w - 24, 18, ui(rng, k, ["保存草稿   退出"], ["Save draft   Exit"]), 13, grey, "chrome")
    steps = ui(rng, k, [["客户信息", "利益冲突检索", "市场支持", "确认提交"]],
               [["Client details", "Conflict check", "Marketing support", "Review & submit"]])
    for i, s in enumerate(steps):
        y = 96 + i * 64
        c.circle(30, y, 28, accent if i <= 2 else mix(bg, fg, 0.2))
        c.text(39 if i < 2 else 40, y + 5, "✓" if i < 2 else str(i + 1), 14, (255, 255, 255), "chrome", bold=True)
        c.text(72, y + 5, s, 14, fg if i == 2 else grey, "chrome", bold=i == 2)
        if i < 3:
            c.rect(43, y + 32, 2, 28, mix(bg, fg, 0.2))
    c.rect(24, 380, 250, 200, panel, radius=8)
    c.text(40, 396, ui(rng, k, ["客户摘要"], ["Client summary"]), 13, fg, "chrome", bold=True)
    summary = [pick(rng, k, ["恒川生物科技有限公司", "蓝湾酒店管理集团"], ["Corvel Biologics Ltd", "Bayside Hotels Group"]),
               ui(rng, k, ["联系人：{a}"], ["Contact: {a}"]).format(a=d[0]),
               ui(rng, k, ["关系合伙人：{a}"], ["Relationship partner: {a}"]).format(a=d[1]),
               ui(rng, k, ["冲突检索：通过"], ["Conflicts: cleared"])]
    for i, line in enumerate(summary):
        c.text(40, 428 + i * 34, fit(c, line, 13, 220), 13, fg if i == 0 else grey, "meta")
    x, w = 310, c.w - 310 - 40
    c.rect(x, 76, w, 720, panel, radius=8)
    c.text(x + 30, 98, ui(rng, k, ["第 3 步：市场支持"], ["Step 3 of 4: Marketing support"]), 20, fg, "chrome", bold=True)
    c.text(x + 30, 130, ui(rng, k, ["需要品牌或设计材料的，请在此说明，市场部会在一个工作日内回复。"],
                                 ["Need branded or designed material for this client? Tell us here; marketing replies "
                                  "within a day."]), 12, grey, "chrome")
    fw = w - 60
    y = box_field(c, x + 30, 166, fw / 2 - 10, ui(rng, k, ["申请人"], ["Requested by"]), (k["asker"], True), fg, grey, panel,
                  "sender")
    box_field(c, x + 40 + fw / 2, 166, fw / 2 - 10, ui(rng, k, ["业务组"], ["Practice group"]),
              (ui(rng, k, ["资本市场", "税务", "知识产权"], ["Capital Markets", "Tax", "IP"]), True), fg, grey, panel, "meta")
    c.text(x + 30, y, ui(rng, k, ["需求说明"], ["What do you need?"]), 13, grey, "chrome", bold=True)
    c.rect(x + 30, y + 22, fw, 150, panel, radius=5, outline=mix(panel, fg, 0.2))
    lines_at(c, x + 42, y + 34, request_text2(rng, k, joined=rng.random() < 0.5), 14, fg, "body", fw - 24, 1.55)
    y += 192
    size = (k["size_text"], True) if k["size_text"] else (ui(rng, k, ["请选择或填写"], ["Choose or type"]), False)
    dl = (due(k), True) if due(k) else (ui(rng, k, ["选择日期"], ["Pick a date"]), False)
    box_field(c, x + 30, y, fw / 2 - 10, ui(rng, k, ["尺寸 / 格式"], ["Size / format"]), size, fg, grey, panel, "body")
    y = box_field(c, x + 40 + fw / 2, y, fw / 2 - 10, ui(rng, k, ["需要日期"], ["Needed by"]), dl, fg, grey, panel, "body")
    y = box_field(c, x + 30, y, fw, ui(rng, k, ["抄送"], ["Also notify"]), (ui(rng, k, ["{a}、{b}"], ["{a}, {b}"])
                                                                          .format(a=d[1], b=d[2]), True), fg, grey, panel, "meta")
    c.rect(x + 30, 730, 110, 40, mix(panel, fg, 0.06), radius=6)
    c.text(x + 62, 741, ui(rng, k, ["上一步"], ["Back"]), 14, fg, "chrome")
    c.rect(x + w - 160, 730, 130, 40, accent, radius=6)
    c.text(x + w - 130, 741, ui(rng, k, ["下一步"], ["Next"]), 14, (255, 255, 255), "chrome", bold=True)
    return c, k["truth"]


def cg_campus_thread(rng, scale, fonts):
    """A mail conversation on the graduate recruitment brochure: earlier messages folded to a line each (sender,
    snippet, date), the request open in the middle with its sender, recipients and signature, a later reply folded."""
    k = content59(rng, CAMPUS59)
    bg, panel, fg, grey = theme59(rng, 0.3)
    c = Canvas(1240, 820, scale, bg, fonts)
    d = k["decoys"]
    c.rect(0, 0, 210, c.h, mix(bg, fg, 0.04))
    for i, f in enumerate(ui(rng, k, [["收件箱 12", "已加星标", "已发送", "校园招聘", "归档"]],
                             [["Inbox 12", "Starred", "Sent", "Graduate recruitment", "Archive"]])):
        c.text(24, 28 + i * 36, f, 14, fg, "chrome", bold=i == 3)
    x, w = 230, c.w - 250
    subject = pick(rng, k, ["2027 届校园招聘物料", "秋招宣讲会准备"], ["2027 graduate campaign materials", "Campus season prep"])
    c.text(x, 24, subject, 20, fg, "chrome", bold=True)
    chip(c, x + c.width(subject, 20, True) + 14, 26, ui(rng, k, ["校园招聘"], ["Graduate recruitment"]), 11, grey,
         mix(bg, fg, 0.08), "chrome")
    y = 70
    folded = [(d[0], pick(rng, k, ["今年目标院校增加到十二所，行程表见附件", "宣讲会场地都已预订"],
                          ["We're visiting twelve universities this year, schedule attached", "All talk venues are booked"])),
              (d[1], pick(rng, k, ["合伙人寄语我下周给到", "去年的问卷结果已整理"],
                          ["I'll send the partner quote next week", "Last year's survey results are in"]))]
    for i, (name, snippet) in enumerate(folded[:rng.randrange(1, 3)]):
        y = fold_row(c, x, y, w, name, snippet, ui(rng, k, ["12月%d日"], ["%d Dec"]) % (3 + i * 3), panel, fg, grey)
    ask = request_text2(rng, k, joined=rng.random() < 0.5)
    more = pick(rng, k, ["学员故事和照片在共享盘“校招2027”文件夹里。"], ["Trainee stories and photos are in the Grad 2027 folder."])
    h = 226 + 22.4 * (len(wrap(c, ask, 14, w - 110)) + len(wrap(c, more, 14, w - 110)))
    c.rect(x, y, w, h, panel, radius=6)
    dot(c, x + 18, y + 18, 40, rng, k["asker"])
    c.text(x + 70, y + 18, k["asker"], 15, fg, "sender", bold=True)
    c.text(x + 70, y + 42, ui(rng, k, ["发送给 {a}，抄送 {b}"], ["to {a}, cc {b}"]).format(a=d[2], b=d[0]), 12, grey, "meta")
    c.text_right(x + w - 18, y + 20, ui(rng, k, ["12月10日 14:32"], ["10 Dec, 2:32 PM"]), 12, grey, "time")
    yy = y + 84
    c.text(x + 70, yy, pick(rng, k, ["{a}，你好", "Hi {a}"], ["Hi {a},", "Dear {a},"]).format(a=d[2]), 14, fg, "meta")
    yy = lines_at(c, x + 70, yy + 30, ask, 14, fg, "body", w - 110, 1.6) + 10
    yy = lines_at(c, x + 70, yy, more, 14, fg, "meta", w - 110, 1.6) + 14
    for i, s in enumerate([pick(rng, k, ["谢谢"], ["Many thanks,"]), k["asker"],
                           pick(rng, k, ["人力资源部 · 校园招聘", "人才发展部"], ["Graduate Recruitment, HR", "Early Careers Team"])]):
        c.text(x + 70, yy + i * 22, s, 13, fg if i < 2 else grey, "sender" if i == 1 else "meta")
    y += h + 16
    if rng.random() < 0.7:
        fold_row(c, x, y, w, d[2], pick(rng, k, ["收到，周五前给你看方向", "好的，我先找下去年的源文件"],
                                        ["Thanks, directions by Friday", "On it, digging out last year's files"]),
                 ui(rng, k, ["昨天"], ["Yesterday"]), panel, fg, grey)
    return c, k["truth"]


def fold_row(c, x, y, w, name, snippet, date, panel, fg, grey):
    """A folded message in a conversation: sender, the first words, a date; returns the next row's top."""
    c.rect(x, y, w, 52, panel, radius=6)
    c.text(x + 18, y + 16, fit(c, name, 14, 170), 14, fg, "meta", bold=True)
    c.text(x + 200, y + 17, fit(c, snippet, 13, w - 320), 13, grey, "meta")
    c.text_right(x + w - 18, y + 17, date, 12, grey, "time")
    return y + 62


def cg_news_card(rng, scale, fonts):
    """A firm intranet's news page: smaller cards down the side, the open article with its author's byline, and its
    comments, where a practice head asks the communications author for a graphic of the win."""
    k = content59(rng, NEWS59)
    bg, panel, fg, grey = theme59(rng, 0.3)
    c = Canvas(1280, 860, scale, bg, fonts)
    d = k["decoys"]
    accent = rng.choice([(180, 120, 20), (20, 100, 150), (130, 40, 90)])
    c.rect(0, 0, c.w, 56, panel)
    c.text(24, 17, ui(rng, k, ["所内资讯"], ["Firm News"]), 17, accent, "chrome", bold=True)
    c.text(180, 20, ui(rng, k, ["首页   新闻   人员   知识库   行政"], ["Home   News   People   Know-how   Facilities"]), 13, grey,
           "chrome")
    x, w = 24, 860
    c.rect(x, 76, w, 764, panel, radius=8)
    c.rect(x, 76, w, 150, mix(accent, panel, 0.55), radius=8)
    title = pick(rng, k, ["我所连续第五年获评争议解决领域第一梯队", "税务团队荣获年度最佳税务顾问"],
                 ["Disputes team ranked Band 1 for the fifth year running", "Tax team named Adviser of the Year"])
    y = lines_at(c, x + 24, 246, title, 21, fg, "meta", w - 48, 1.4, bold=True) + 6
    c.text(x + 24, y, ui(rng, k, ["{a} · 品牌传播部 · 12月15日 · 阅读 %d"], ["By {a} · Communications · 15 Dec · %d views"])
           .format(a=d[0]) % rng.randrange(200, 1900), 12, grey, "meta")
    y = lines_at(c, x + 24, y + 32, pick(rng, k, ["感谢客户和同事的信任。本次评选覆盖四十余家律所，评审意见特别提到团队今年经手的多宗重大项目。"],
                                         ["Thanks to our clients and colleagues. The editors singled out the team's "
                                          "landmark work for clients this year."]), 14, fg, "meta", w - 48, 1.6) + 12
    comments = [(d[1], pick(rng, k, ["恭喜团队！", "实至名归"], ["Congratulations, team!", "Richly deserved"]), "meta"),
                (k["asker"], "@%s %s" % (d[0], request_text2(rng, k, joined=rng.random() < 0.6)), "body"),
                (d[0], pick(rng, k, ACKS59, EN_ACKS59), "meta")][:2 + (rng.random() < 0.6)]
    c.text(x + 24, y, ui(rng, k, ["赞 %d   评论 %d"], ["%d likes   %d comments"]) % (rng.randrange(20, 90), len(comments)), 12,
           grey, "chrome")
    c.rect(x + 24, y + 28, w - 48, 1, mix(panel, fg, 0.12))
    y += 46
    stamps = stamps59(rng, k)
    for i, (name, text, role) in enumerate(comments):
        dot(c, x + 24, y, 32, rng, name)
        c.text(x + 66, y, name, 13, fg, "sender" if role == "body" else "meta", bold=True)
        c.text(x + 74 + c.width(name, 13, True), y + 1, stamps[i + 1], 11, grey, "time")
        y = lines_at(c, x + 66, y + 22, text, 14, fg, role, w - 100, 1.5) + 16
    sx, sw = 908, c.w - 908 - 24
    c.text(sx, 80, ui(rng, k, ["更多新闻"], ["More news"]), 15, fg, "chrome", bold=True)
    more = [(pick(rng, k, ["年末团建报名开启", "新版报销制度解读"], ["Year-end party sign-ups open", "New expenses policy"]), d[3]),
            (pick(rng, k, ["欢迎三位新同事加入", "北京办公室乔迁"], ["Welcome to our new joiners", "Beijing office move"]), d[4]),
            (pick(rng, k, ["知识产权组新书发布", "公益法律服务年度回顾"], ["IP team's new handbook is out", "Pro bono: our year"]), d[5])]
    for i, (t, who) in enumerate(more):
        y = 114 + i * 200
        c.rect(sx, y, sw, 184, panel, radius=8)
        c.rect(sx, y, sw, 80, mix(rng.choice([(90, 130, 170), (170, 130, 90), (110, 150, 110)]), panel, 0.4), radius=8)
        lines_at(c, sx + 14, y + 92, t, 14, fg, "meta", sw - 28, 1.4, bold=True)
        c.text(sx + 14, y + 154, fit(c, who, 12, sw - 28), 12, grey, "meta")
    return c, k["truth"]


LOOKS59 = {name[3:]: f for name, f in globals().items() if name.startswith("cg_")}


if __name__ == "__main__":
    novel.main_of(LOOKS59, "novel59.")
