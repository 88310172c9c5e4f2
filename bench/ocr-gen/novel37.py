#!/usr/bin/python3 -B
"""A thirty-seventh group of screens, all from software companies (an on-call
incident channel, a product launch doc with its comments, an A/B test
dashboard with a sticky note, an app store listing change request, a design
system's component request opened over its grid, an OKR tracker with a key
result's comments, a pull request's conversation asking for an icon, a
customer-success handoff mail), with names, deliverables, asks, sizes,
deadlines, labels and chatter of their own.

These looks and this vocabulary train no model but the requester's and the size and
deadline one, and those only up to its last trained group
(gen.novel_trainable); a later group's score is a check of how far the engine
reads screens it was not fitted to.

  /usr/bin/python3 -B novel37.py --out DIR [--seed novel37] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel37.<look>", held out), so score.py reads the set
unchanged.
"""

import novel
from draw import Canvas
from novel import bubble, chip, dot, due, lines_at, mix, pick, request_text2
from novel5 import fit, ui
from novel16 import field
from novel19 import monitor_photo

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

SURNAMES37 = "蒯璩嵇厍蔺佘褚滕"
COMMON37 = "冯韩蒋沈曾"
COMPOUND37 = ["漆雕", "澹台"]
GIVEN37 = ["沧澜", "岚汐", "既明", "拾壹", "绾绾", "二丫", "毓秀", "瀚文", "澄澄", "如磐", "鹤龄", "明熙", "启旭", "锦妍",
           "奕菲", "洛溪", "柚柚", "禾苗", "昕玥"]
EN_FIRST37 = ["Anwen", "Ilaria", "Folake", "Aurora", "Zuzana", "Ramsay", "Quillon", "Bexley", "Esperanza", "Tobin",
              "Marguerite", "Emeka"]
EN_LAST37 = ["Mulgrew", "Garroway", "Emberton", "Hazeldine", "Inchbald", "Noakes", "Prideaux", "Quartermain", "Sowerby",
             "Ekwueme"]
PINYIN37 = ["Ruan Qixu", "Zang Mingxi", "Qu Yunshu", "Yan Heling", "Feng Jinyan", "Shen Youyou"]

DELIVERABLES37 = [("维护公告配图", "维护公告"), ("上线弹窗插图", "上线弹窗"), ("商店预览图", "预览图"), ("徽章组件", "徽章"),
                  ("同步失败图标", "图标"), ("续约方案封面", "封面")]
EN_DELIVERABLES37 = [("maintenance banner for the status page", "maintenance banner"),
                     ("release-notes header", "release-notes"), ("set of store preview frames", "preview frames"),
                     ("badge component", "badge"), ("sync-failed icon", "icon"), ("renewal deck cover", "deck cover")]
ASKS37 = ["能帮忙画一个{d}吗", "提个小需求：{d}", "麻烦设计侧给个{d}", "辛苦出一下{d}", "求设计救个急，{d}"]
EN_ASKS37 = ["Can design take a {d} off our plate?", "Need a {d}, could design own it?", "Filing this for a {d}",
             "Any chance of a {d} this sprint?", "We're blocked on a {d}"]
SIZES37 = [("1206×2622", "1206×2622"), ("48 x 48 的 svg", "48×48"), ("宽1920 高540", "1920×540"),
           ("2752*2064 横屏", "2752×2064"), ("1600×1200 像素", "1600×1200"), ("88x88", "88×88")]
EN_SIZES37 = [("1206 x 2622", "1206×2622"), ("48px square", "48×48"), ("1920 by 540", "1920×540"),
              ("2752x2064 landscape", "2752×2064"), ("1600 x 1200 px", "1600×1200"), ("88×88", "88×88")]
SIZE_FORMS37 = ["切图 {s}", "交付 {s}", "按 {s} 来", "{s}那种"]
EN_SIZE_FORMS37 = ["frame at {s}", "export {s}", "render at {s}", "{s} frame"]
DEADLINES37 = [("灰度放量前", "灰度放量"), ("周四封版前", "周四封版"), ("下个双周迭代前", "下个双周迭代"),
               ("明早同步会前", "明早同步会"), ("20号审核前", "20号审核"), ("月底", "月底")]
EN_DEADLINES37 = [("before Thursday's code cut", "Thursday's code cut"), ("by the go/no-go on Monday", "go/no-go on Monday"),
                  ("ahead of store review", "store review"), ("by tomorrow's standup", "tomorrow's standup"),
                  ("before the 31st", "the 31st")]
DEADLINE_FORMS37 = ["{t}得上线", "尽量{t}", "{t}赶得上吗", "卡在{t}"]
EN_DEADLINE_FORMS37 = ["has to land {t}", "{t} is the goal", "aiming for {t}", "{t} if that works"]
CHATTER37 = ["告警又响了，谁看一下", "CI 挂了三次", "预发环境今晚重启", "数据看板今早刷新了", "故障回顾挪到四点"]
EN_CHATTER37 = ["Pager went off again", "CI is red on main", "Staging restarts tonight", "Dashboard refreshed",
                "Retro moved to 4pm"]
ACKS37 = ["收到，本周安排", "好，先给你低保真", "行，下午先出一稿", "OK 我建个设计单"]
EN_ACKS37 = ["Got it, slotting it in", "Sure, lo-fi first", "Grabbing it today", "I'll open a design ticket"]


def person37(rng, english=False):
    r = rng.random()
    if english and r < 0.75 or not english and r < 0.08:
        first = rng.choice(EN_FIRST37)
        return first + (" " + rng.choice(EN_LAST37) if rng.random() < 0.6 else "")
    if r < 0.2:  # pinyin, or an English first name with a Chinese surname
        return rng.choice(PINYIN37) if rng.random() < 0.5 else rng.choice(EN_FIRST37) + " " + rng.choice(COMMON37)
    if r < 0.25:
        return rng.choice(COMPOUND37) + rng.choice(GIVEN37)
    surname = rng.choice(COMMON37) if rng.random() < 0.5 else rng.choice(SURNAMES37)
    return surname + rng.choice(GIVEN37)


def mend37(form, deadline_text):
    """"aiming for" and "is the goal" want a bare date, not "by ..." or "before ..."."""
    bare = not deadline_text.startswith(("by ", "before ", "ahead of "))
    return form if bare or form not in ("aiming for {t}", "{t} is the goal") else "has to land {t}"


WORDS37 = dict(person=person37, deliverables=(DELIVERABLES37, EN_DELIVERABLES37), asks=(ASKS37, EN_ASKS37),
               sizes=(SIZES37, EN_SIZES37), deadlines=(DEADLINES37, EN_DEADLINES37),
               size_forms=(SIZE_FORMS37, EN_SIZE_FORMS37), deadline_forms=(DEADLINE_FORMS37, EN_DEADLINE_FORMS37), mend=mend37)


def content37(rng, no_size=0.12, no_deadline=0.1):
    """content() in this group's words; about one Chinese screen in six is mixed."""
    k = novel.content_in(rng, WORDS37, no_size, no_deadline)
    novel.mix_ui(rng, k, EN_FIRST37, EN_LAST37, (1, 3))
    return k


def theme37(rng, dark_share=0.35):
    """(background, panel, text, grey) of a light or a dark screen."""
    if rng.random() < dark_share:
        return (26, 29, 33), (36, 40, 46), (226, 229, 233), (146, 152, 160)
    return (246, 247, 249), (255, 255, 255), (29, 33, 39), (112, 118, 128)


def ago37(rng, k):
    return ui(rng, k, ["刚刚", "8 分钟前", "1 小时前", "昨天"], ["just now", "8m ago", "1h ago", "yesterday"])


def comment37(c, rng, x, y, who, text, w, fg, grey, role, when):
    """A comment in a side thread: avatar, bold name, time on the right, the text under it. Returns the bottom."""
    dot(c, x, y, 26, rng, who)
    c.text(x + 34, y + 4, who, 13, fg, "sender" if role == "body" else "meta", bold=True)
    c.text_right(x + w, y + 6, when, 11, grey, "time")
    return lines_at(c, x + 34, y + 28, text, 13, fg, role, w - 40, 1.5) + 18


# ---------------------------------------------------------------- looks

def bk_oncall_room(rng, scale, fonts):
    """An on-call incident channel in a desktop team chat: the incident's banner with its commander and the
    engineer on call, a bot's alert, names above the messages, and someone asking the designer by @ for the
    banner or graphic that goes out while it lasts; sometimes a photo of the monitor."""
    k = content37(rng)
    bg, panel, fg, grey = theme37(rng, 0.55)
    c = Canvas(1240, 760, scale, bg, fonts)
    d = k["decoys"]
    c.rect(0, 0, 230, c.h, mix(panel, (0, 0, 0), 0.25))
    c.text(18, 18, pick(rng, k, ["云杉科技"], ["Tidewater Labs"]), 15, fg, "chrome", bold=True)
    chans = ["# inc-%d" % rng.randrange(1000, 9999), "# oncall-payments", "# release-train", "# design-help", "# random"]
    for i, ch in enumerate(chans):
        if i == 0:
            c.rect(8, 58 + i * 30, 214, 26, mix(panel, (60, 120, 220), 0.5), radius=4)
        c.text(20, 62 + i * 30, ch, 13, fg if i == 0 else grey, "chrome")
    x = 250
    c.text(x, 16, chans[0], 17, fg, "chrome", bold=True)
    c.text(x + 150, 19, ui(rng, k, ["%d 位成员"], ["%d members"]) % rng.randrange(9, 40), 12, grey, "chrome")
    red = (214, 64, 56)
    c.rect(x, 50, c.w - x - 20, 64, mix(panel, red, 0.18), radius=6, outline=red)
    sev = "SEV%d" % rng.randrange(1, 4)
    chip(c, x + 12, 60, sev, 12, (255, 255, 255), red, "chrome")
    c.text(x + 76, 60, pick(rng, k, ["支付回调超时，部分订单状态未更新"], ["Checkout callbacks timing out for some orders"]), 14, fg,
           "chrome", bold=True)
    c.text(x + 12, 88, ui(rng, k, ["指挥 {a} · 值班 {b} · 已持续 %d 分钟"], ["Commander {a} · On call {b} · open %d min"])
           .format(a=d[0], b=d[1]) % rng.randrange(12, 180), 12, grey, "meta")
    y = 134
    posts = [(pick(rng, k, ["告警机器人"], ["PagerBot"]), pick(rng, k, ["[触发] p99 延迟 > 2s，持续 5 分钟"],
                                                            ["[FIRING] p99 latency > 2s for 5m"]), "meta"),
             (d[1], pick(rng, k, CHATTER37, EN_CHATTER37), "meta"),
             (k["asker"], "@%s %s" % (d[2], request_text2(rng, k, joined=rng.random() < 0.6)), "body")]
    if rng.random() < 0.6:
        posts.append((d[2], pick(rng, k, ACKS37, EN_ACKS37), "meta"))
    for who, text, role in posts:
        dot(c, x, y, 34, rng, who)
        c.text(x + 46, y, who, 14, fg, "sender" if role == "body" else "meta", bold=True)
        c.text(x + 56 + c.width(who, 14, True), y + 2, "%d:%02d" % (rng.randrange(0, 6), rng.randrange(60)), 11, grey,
               "time")
        y = lines_at(c, x + 46, y + 24, text, 14, fg, role, c.w - x - 100, 1.5) + 18
    c.rect(x, c.h - 64, c.w - x - 20, 44, None, radius=6, outline=grey)
    c.text(x + 14, c.h - 52, ui(rng, k, ["发消息到 %s"], ["Message %s"]) % chans[0], 13, grey, "chrome")
    if rng.random() < 0.25:
        monitor_photo(c, rng)
    return c, k["truth"]


def bk_launch_doc(rng, scale, fonts):
    """A product launch doc: title, owner and editors in its byline, a milestones table and a checklist; in the
    margin, comment threads pinned to lines, one of them a teammate asking design for a graphic."""
    k = content37(rng)
    bg, panel, fg, grey = theme37(rng, 0.2)
    c = Canvas(1280, 820, scale, bg, fonts)
    d = k["decoys"]
    c.rect(0, 0, c.w, 48, panel)
    c.text(20, 14, pick(rng, k, ["文档 / 产品 / 发布"], ["Docs / Product / Launches"]), 13, grey, "chrome")
    c.text_right(c.w - 20, 14, ui(rng, k, ["分享"], ["Share"]), 13, fg, "chrome", bold=True)
    c.rect(40, 68, 820, c.h - 88, panel, radius=4)
    title = pick(rng, k, ["离线模式 2.0 发布计划", "团队空间上线方案"], ["Offline mode 2.0: launch plan", "Team spaces GA launch"])
    c.text(80, 96, title, 24, fg, "chrome", bold=True)
    c.text(80, 138, ui(rng, k, ["负责人 {o} · 协作者 {a}、{b} · 最后编辑 %s"], ["Owner {o} · Editors {a}, {b} · Edited %s"])
           .format(o=d[0], a=d[1], b=d[4]) % ago37(rng, k), 12, grey, "meta")
    rows = [ui(rng, k, [["阶段", "日期", "状态"]], [["Stage", "Date", "Status"]])]
    rows += [pick(rng, k, [["内测", "12/02", "完成"]], [["Dogfood", "Dec 2", "Done"]]),
             pick(rng, k, [["灰度 10%", "12/09", "进行中"]], [["Beta 10%", "Dec 9", "In progress"]]),
             pick(rng, k, [["全量", "12/16", "未开始"]], [["GA", "Dec 16", "Not started"]])]
    for i, row in enumerate(rows):
        y = 180 + i * 34
        c.rect(80, y, 740, 34, mix(panel, fg, 0.06 if i == 0 else 0.0), outline=mix(panel, fg, 0.15))
        for j, cell in enumerate(row):
            c.text(92 + j * 240, y + 9, cell, 13, fg, "chrome", bold=i == 0)
    items = pick(rng, k, [["帮助中心文章", "邮件通知文案", "应用内公告", "销售话术更新"]],
                 [["Help centre article", "Email announcement", "In-app announcement", "Sales talking points"]])
    y = 340
    c.text(80, y, ui(rng, k, ["上线清单"], ["Launch checklist"]), 17, fg, "chrome", bold=True)
    marked = rng.randrange(len(items))
    for i, item in enumerate(items):
        yy = y + 40 + i * 32
        c.rect(80, yy + 2, 14, 14, None, outline=grey, radius=3)
        c.text(104, yy, item, 14, fg, "meta")
        if i == marked:
            c.rect(100, yy - 2, c.width(item, 14) + 8, 24, None, outline=(240, 180, 40))
    x, w = 890, c.w - 910
    c.text(x, 72, ui(rng, k, ["评论"], ["Comments"]), 15, fg, "chrome", bold=True)
    c.rect(x, 100, w, 170, panel, radius=6)
    comment37(c, rng, x + 12, 112, d[1], pick(rng, k, CHATTER37, EN_CHATTER37), w - 24, fg, grey, "meta", ago37(rng, k))
    top = 286
    c.rect(x, top, w, 420, panel, radius=6, outline=(240, 180, 40))
    c.text(x + 12, top + 10, "“%s”" % fit(c, items[marked], 12, w - 40), 12, grey, "meta")
    y = comment37(c, rng, x + 12, top + 36, k["asker"], "@%s %s" % (d[2], request_text2(rng, k, joined=True)), w - 24, fg,
                  grey, "body", ago37(rng, k))
    if rng.random() < 0.6:
        comment37(c, rng, x + 12, y, d[2], pick(rng, k, ACKS37, EN_ACKS37), w - 24, fg, grey, "meta", ago37(rng, k))
    return c, k["truth"]


def bk_ab_dash(rng, scale, fonts):
    """An A/B test dashboard: the experiment's name, its owner and analyst, variants with conversion and uplift,
    a bar chart, and a sticky note someone left on it for design, signed with a dash and their name."""
    k = content37(rng)
    bg, panel, fg, grey = theme37(rng, 0.4)
    c = Canvas(1260, 780, scale, bg, fonts)
    d = k["decoys"]
    c.rect(0, 0, c.w, 52, panel)
    c.text(24, 15, pick(rng, k, ["实验平台"], ["Splitwise Experiments"]), 17, (90, 110, 230), "chrome", bold=True)
    name = pick(rng, k, ["新版引导页转化实验", "定价页按钮颜色"], ["New onboarding flow v3", "Pricing page CTA copy"])
    c.text(24, 74, name, 22, fg, "chrome", bold=True)
    chip(c, 30 + c.width(name, 22, True), 78, ui(rng, k, ["运行中"], ["Running"]), 12, (255, 255, 255), (40, 160, 90),
         "chrome")
    c.text(24, 110, ui(rng, k, ["负责人 {o} · 分析师 {a} · 已运行 %d 天 · 流量 50/50"],
                       ["Owner {o} · Analyst {a} · Day %d · 50/50 split"]).format(o=d[0], a=d[1]) % rng.randrange(3, 30),
           13, grey, "meta")
    head = ui(rng, k, [["分组", "用户数", "转化率", "提升", "置信度"]],
              [["Variant", "Users", "Conversion", "Uplift", "Confidence"]])
    base = rng.uniform(2.0, 9.0)
    rows = [["A (control)", "{:,}".format(rng.randrange(20000, 90000)), "%.2f%%" % base, "—", "—"],
            ["B", "{:,}".format(rng.randrange(20000, 90000)), "%.2f%%" % (base * 1.08), "+8.0%", "%d%%" % rng.randrange(80, 99)]]
    for i, row in enumerate([head] + rows):
        y = 150 + i * 40
        c.rect(24, y, 720, 40, mix(panel, fg, 0.05 if i == 0 else 0.0), outline=mix(panel, fg, 0.12))
        for j, cell in enumerate(row):
            c.text(40 + j * 140, y + 12, cell, 13, grey if i == 0 else fg, "chrome", bold=i == 0)
    c.rect(24, 300, 720, 440, panel, radius=6)
    c.text(44, 316, ui(rng, k, ["每日转化率"], ["Daily conversion"]), 14, fg, "chrome", bold=True)
    for i in range(14):
        for j, colour in enumerate([(120, 130, 150), (90, 110, 230)]):
            h = rng.randrange(120, 330)
            c.rect(60 + i * 48 + j * 18, 720 - h, 16, h, colour)
    nx, nw = 780, c.w - 810
    c.rect(nx, 150, nw, 420, (255, 236, 150), radius=2)
    c.text(nx + 20, 170, ui(rng, k, ["便签"], ["Note"]), 12, (110, 96, 40), "chrome", bold=True)
    note = "@%s %s" % (d[2], request_text2(rng, k, joined=rng.random() < 0.5))
    y = lines_at(c, nx + 20, 200, note, 15, (50, 44, 20), "body", nw - 40, 1.6) + 14
    y = lines_at(c, nx + 20, y, pick(rng, k, ["B 组赢面很大，准备全量", "结果出来就要切"], ["B is winning, we'll roll it out",
                                                                              "We switch once it's significant"]),
                 15, (50, 44, 20), "meta", nw - 40, 1.6) + 20
    c.text(nx + 20, y, "— " + k["asker"], 15, (50, 44, 20), "sender")
    c.text(nx, 590, ui(rng, k, ["关注者：{a}、{b}"], ["Watching: {a}, {b}"]).format(a=d[3], b=d[4]), 12, grey, "meta")
    return c, k["truth"]


def bk_store_change(rng, scale, fonts):
    """An app store listing change request in an internal tracker: key, status, a label-value block with who asked,
    who approves and who does it, the current listing's screenshot strip, the description and an activity line."""
    k = content37(rng)
    bg, panel, fg, grey = theme37(rng, 0.3)
    c = Canvas(1240, 800, scale, bg, fonts)
    d = k["decoys"]
    blue = (38, 110, 220)
    c.rect(0, 0, c.w, 50, blue)
    c.text(24, 14, pick(rng, k, ["需求中心"], ["Requests"]), 17, (255, 255, 255), "chrome", bold=True)
    key = "ASO-%d" % rng.randrange(100, 999)
    c.text(32, 72, key + "  /  " + ui(rng, k, ["商店页面变更"], ["Store listing change"]), 13, grey, "chrome")
    title = pick(rng, k, ["圣诞季商店页面更新", "新版本商店截图替换"], ["Holiday refresh of the store listing", "Swap store art for 5.4"])
    c.text(32, 98, title, 22, fg, "chrome", bold=True)
    chip(c, 32, 138, ui(rng, k, ["待处理"], ["To do"]), 12, (255, 255, 255), (230, 140, 40), "chrome")
    facts = [(ui(rng, k, ["申请人"], ["Requested by"]), k["asker"], "sender"),
             (ui(rng, k, ["审批人"], ["Approver"]), d[0], "meta"),
             (ui(rng, k, ["处理人"], ["Assignee"]), d[1], "meta"),
             (ui(rng, k, ["平台"], ["Platform"]), "iOS · Android", "meta"),
             (ui(rng, k, ["语言"], ["Locales"]), "zh-CN, en-US, ja-JP", "meta")]
    px = 860
    c.rect(px, 72, c.w - px - 24, 250, panel, radius=6)
    for i, (label, value, role) in enumerate(facts):
        field(c, px + 18, 92 + i * 44, label, value, 14, fg, grey, role, 110)
    c.text(32, 186, ui(rng, k, ["描述"], ["Description"]), 15, fg, "chrome", bold=True)
    y = lines_at(c, 32, 218, request_text2(rng, k, joined=rng.random() < 0.5), 15, fg, "body", 780, 1.6) + 12
    y = lines_at(c, 32, y, pick(rng, k, ["文案已经过法务确认。", "关键词表见附件。"], ["Copy is cleared by legal.",
                                                                      "Keyword list attached."]), 15, fg, "meta", 780) + 24
    c.text(32, y, ui(rng, k, ["当前页面"], ["Current listing"]), 13, grey, "chrome", bold=True)
    for i in range(5):
        c.rect(32 + i * 120, y + 26, 104, 190, mix((90, 130, 200), panel, 0.2 * (i % 3)), radius=8)
    c.text(32, c.h - 40, ui(rng, k, ["{a} 将状态改为 待处理 · %s"], ["{a} changed the status to To do · %s"]).format(a=d[0])
           % ago37(rng, k), 12, grey, "meta")
    return c, k["truth"]


def bk_ds_intake(rng, scale, fonts):
    """A design system's component requests kept in a grid, one record opened in a drawer over it: the grid's rows
    name other requesters and owners; the drawer has the requester's field, the size and date fields and the note."""
    k = content37(rng)
    bg, panel, fg, grey = theme37(rng, 0.25)
    c = Canvas(1300, 780, scale, bg, fonts)
    d = k["decoys"]
    c.rect(0, 0, c.w, 50, panel)
    c.text(22, 14, pick(rng, k, ["设计系统 · 组件需求"], ["Design system · Component requests"]), 16, fg, "chrome", bold=True)
    head = ui(rng, k, [["组件", "提出人", "负责人", "状态"]], [["Component", "Requester", "Owner", "Status"]])
    others = pick(rng, k, [["日期选择器", "面包屑", "空状态", "文件上传", "步骤条"]],
                  [["Date picker", "Breadcrumbs", "Empty state", "File upload", "Stepper"]])
    states = ui(rng, k, [["已排期", "设计中", "已发布"]], [["Planned", "In design", "Shipped"]])
    for i in range(6):
        y = 70 + i * 44
        c.rect(0, y, c.w, 44, mix(panel, fg, 0.05) if i == 0 else bg, outline=mix(bg, fg, 0.1))
        cells = head if i == 0 else [others[i - 1], d[(i + 1) % 6], d[(i + 2) % 6], states[i % 3]]
        for j, cell in enumerate(cells):
            c.text(24 + j * 190, y + 13, cell, 13, grey if i == 0 else fg, "chrome" if i == 0 else "meta", bold=i == 0)
    c.rect(0, 334, c.w, c.h - 334, mix(bg, (0, 0, 0), 0.15))
    x, w = 700, c.w - 700
    c.rect(x, 50, w, c.h - 50, panel, outline=mix(panel, fg, 0.15))
    c.text(x + 28, 72, "#%d" % rng.randrange(200, 900), 12, grey, "chrome")
    c.text_right(c.w - 24, 70, "×", 20, grey, "chrome")
    c.text(x + 28, 94, fit(c, k["deliverable"], 20, w - 56), 20, fg, "chrome", bold=True)
    facts = [(head[1], k["asker"], "sender"), (head[2], d[0], "meta"),
             (ui(rng, k, ["尺寸"], ["Size"]), k["size_text"] or "—", "body"),
             (ui(rng, k, ["需要时间"], ["Needed by"]), due(k) or "—", "body"),
             (ui(rng, k, ["抄送"], ["CC"]), "%s, %s" % (d[3], d[4]), "meta")]
    for i, (label, value, role) in enumerate(facts):
        field(c, x + 28, 144 + i * 38, label, value, 14, fg, grey, role, 120)
    c.rect(x + 28, 340, w - 56, 1, mix(panel, fg, 0.15))
    c.text(x + 28, 356, ui(rng, k, ["说明"], ["Notes"]), 13, grey, "chrome", bold=True)
    y = lines_at(c, x + 28, 384, k["ask"], 14, fg, "body", w - 60, 1.6) + 10
    lines_at(c, x + 28, y, pick(rng, k, ["深浅两套主题都要", "需要支持 RTL"], ["Needs light and dark tokens",
                                                                     "Must work right-to-left"]), 14, fg, "meta", w - 60)
    c.text(x + 28, c.h - 44, ui(rng, k, ["{a} 创建于 %s"], ["Created by {a} · %s"]).format(a=k["asker"]) % ago37(rng, k), 12,
           grey, "sender")
    return c, k["truth"]


def bk_okr_row(rng, scale, fonts):
    """An OKR tracker: an objective with its key results, each with an owner and a progress bar; one key result
    opened with its comments under it, written "name: text", where a teammate asks design for something."""
    k = content37(rng)
    bg, panel, fg, grey = theme37(rng, 0.3)
    c = Canvas(1200, 800, scale, bg, fonts)
    d = k["decoys"]
    c.rect(0, 0, c.w, 54, panel)
    c.text(24, 16, ui(rng, k, ["目标与关键结果 · 2027 Q1"], ["OKRs · Q1 2027"]), 17, fg, "chrome", bold=True)
    obj = pick(rng, k, ["O1 让新用户第一周就用起来", "O2 把企业客户续约率拉到 95%"],
               ["O1 New teams get value in week one", "O2 Lift enterprise renewals to 95%"])
    c.text(24, 76, obj, 19, fg, "chrome", bold=True)
    c.text(24, 108, ui(rng, k, ["目标负责人 {o}"], ["Objective owner {o}"]).format(o=d[0]), 13, grey, "meta")
    krs = pick(rng, k, [["KR1 激活率 32% → 45%", "KR2 首周邀请同事数 ≥ 3", "KR3 上线新版引导"]],
               [["KR1 Activation 32% → 45%", "KR2 3+ invites in week one", "KR3 Ship the new onboarding"]])
    green = (50, 170, 110)
    y = 144
    opened = rng.randrange(3)
    for i, kr in enumerate(krs):
        c.rect(24, y, c.w - 48, 52, panel, radius=6)
        c.text(40, y + 16, kr, 14, fg, "chrome")
        c.text(640, y + 16, d[i + 1], 13, fg, "meta")
        p = rng.randrange(10, 90)
        c.rect(840, y + 20, 200, 10, mix(panel, fg, 0.12), radius=5)
        c.rect(840, y + 20, 2 * p, 10, green, radius=5)
        c.text(1056, y + 15, "%d%%" % p, 13, grey, "chrome")
        y += 62
        if i == opened:
            y = okr_thread(c, rng, k, y, panel, fg, grey) + 10
    return c, k["truth"]


def okr_thread(c, rng, k, y, panel, fg, grey):
    """The opened key result's comments, "name: text" a line each. Returns the bottom."""
    d = k["decoys"]
    top = y
    c.text(48, y + 12, ui(rng, k, ["评论 · 更新"], ["Comments · Check-ins"]), 13, grey, "chrome", bold=True)
    y += 40
    posts = [(d[4], pick(rng, k, CHATTER37, EN_CHATTER37), "meta"),
             (k["asker"], "@%s %s" % (d[5], request_text2(rng, k, joined=True)), "body")]
    if rng.random() < 0.6:
        posts.append((d[5], pick(rng, k, ACKS37, EN_ACKS37), "meta"))
    for who, text, role in posts:
        head = who + ": "
        c.text(48, y, head, 14, fg, "sender" if role == "body" else "meta", bold=True)
        y = lines_at(c, 48 + c.width(head, 14, True), y, text, 14, fg, role, c.w - 200, 1.5) + 4
        c.text(48, y, ago37(rng, k), 11, grey, "time")
        y += 26
    c.rect(40, top, 2, y - top, (90, 110, 230))
    return y


def bk_pr_icon(rng, scale, fonts):
    """A pull request's conversation: its title, the author who wants to merge, reviewers on the side, a CI bot's
    comment and review comments headed "name commented"; one teammate asks the designer by @ for an icon or art."""
    k = content37(rng)
    bg, panel, fg, grey = theme37(rng, 0.45)
    c = Canvas(1280, 820, scale, bg, fonts)
    d = k["decoys"]
    c.rect(0, 0, c.w, 56, mix(panel, (0, 0, 0), 0.3))
    c.text(24, 18, "tidewater / mobile-app", 15, (230, 232, 236), "chrome", bold=True)
    title = pick(rng, k, ["离线时显示同步状态", "设置页新增团队空间入口"], ["Show sync state when offline", "Add team spaces to settings"])
    n = rng.randrange(1200, 9000)
    c.text(32, 76, "%s #%d" % (title, n), 22, fg, "chrome", bold=True)
    chip(c, 32, 118, ui(rng, k, ["开启"], ["Open"]), 12, (255, 255, 255), (40, 160, 80), "chrome")
    c.text(100, 120, ui(rng, k, ["{a} 请求将 %d 个提交合并到 main"], ["{a} wants to merge %d commits into main"])
           .format(a=d[0]) % rng.randrange(2, 14), 13, grey, "meta")
    c.rect(32, 152, 860, 1, mix(bg, fg, 0.15))
    y = 172
    posts = [(d[0], pick(rng, k, ["离线时顶部显示同步状态，截图见下。"], ["Adds a banner when sync is paused. Screens below."]),
              "meta"),
             ("ci-bot", pick(rng, k, ["✓ 全部检查通过 (14/14)"], ["✓ All checks have passed (14/14)"]), "meta"),
             (k["asker"], "@%s %s" % (d[2], request_text2(rng, k, joined=rng.random() < 0.6)), "body")]
    if rng.random() < 0.6:
        posts.append((d[2], pick(rng, k, ACKS37, EN_ACKS37), "meta"))
    for who, text, role in posts:
        dot(c, 32, y, 36, rng, who)
        c.rect(82, y, 810, 36, mix(panel, fg, 0.05), outline=mix(panel, fg, 0.15))
        head = ui(rng, k, ["{w} 评论于 %s"], ["{w} commented %s"]).format(w=who) % ago37(rng, k)
        c.text(96, y + 10, head, 13, fg, "sender" if role == "body" else "meta")
        bottom = lines_at(c, 96, y + 52, text, 14, fg, role, 770, 1.55) + 10
        c.rect(82, y + 36, 810, bottom - y - 36, None, outline=mix(panel, fg, 0.15))
        y = bottom + 22
    sx = 930
    for i, (label, names) in enumerate([(ui(rng, k, ["审阅者"], ["Reviewers"]), [d[1], d[3]]),
                                        (ui(rng, k, ["负责人"], ["Assignees"]), [d[0]]),
                                        (ui(rng, k, ["标签"], ["Labels"]), ["ui", "offline"])]):
        yy = 172 + i * 120
        c.text(sx, yy, label, 13, grey, "chrome", bold=True)
        for j, name in enumerate(names):
            c.text(sx, yy + 28 + j * 26, name, 13, fg, "meta")
    return c, k["truth"]


def bk_cs_handoff(rng, scale, fonts):
    """A customer-success manager's handoff mail to the design team: From, To and Cc in the header, the account's
    facts with the customer's own contact, the request in the body, and the manager's signature with a title."""
    k = content37(rng)
    bg, panel, fg, grey = theme37(rng, 0.25)
    c = Canvas(1160, 800, scale, bg, fonts)
    d = k["decoys"]
    c.rect(0, 0, c.w, 46, panel)
    c.text(20, 13, ui(rng, k, ["‹ 收件箱"], ["‹ Inbox"]), 14, grey, "chrome")
    account = pick(rng, k, ["北岸物流", "鲸落教育"], ["Harbourline Freight", "Quillfield Health"])
    subject = ui(rng, k, ["交接：{a} 续约 + 设计需求"], ["Handoff: {a} renewal + a design ask"]).format(a=account)
    c.text(40, 70, subject, 21, fg, "chrome", bold=True)
    rows = [(ui(rng, k, ["发件人"], ["From"]), "%s <%s>" % (k["asker"], "cs-team@tidewater.io"), "sender"),
            (ui(rng, k, ["收件人"], ["To"]), "design-requests@tidewater.io", "meta"),
            (ui(rng, k, ["抄送"], ["Cc"]), "%s; %s" % (d[0], d[1]), "meta"),
            (ui(rng, k, ["时间"], ["Date"]), ui(rng, k, ["2026年12月16日 17:42"], ["Wed, 16 Dec 2026, 17:42"]), "time")]
    for i, (label, value, role) in enumerate(rows):
        field(c, 40, 112 + i * 26, label, value, 13, fg, grey, role, 70)
    c.rect(40, 224, c.w - 80, 1, mix(bg, fg, 0.2))
    c.text(40, 244, pick(rng, k, ["设计的同学好，", "Hi team,"], ["Hi design team,", "Hello all,"]), 15, fg, "meta")
    c.text(40, 280, ui(rng, k, ["这个客户下周起由 {b} 接手，背景如下："], ["{b} takes this account over next week. Context:"])
           .format(b=d[1]), 15, fg, "meta")
    facts = [(ui(rng, k, ["客户"], ["Account"]), account), (ui(rng, k, ["年费"], ["ARR"]), "$%dk" % rng.randrange(40, 900)),
             (ui(rng, k, ["对接人"], ["Champion"]), d[2]), (ui(rng, k, ["续约日"], ["Renewal"]), "2027-03-01")]
    for i, (label, value) in enumerate(facts):
        c.rect(60, 316 + i * 30, 520, 30, panel, outline=mix(panel, fg, 0.12))
        field(c, 72, 322 + i * 30, label, value, 13, fg, grey, "meta", 110)
    y = lines_at(c, 40, 456, request_text2(rng, k, joined=rng.random() < 0.6), 15, fg, "body", c.w - 120, 1.6) + 16
    y = lines_at(c, 40, y, pick(rng, k, ["客户那边的品牌规范我放在共享盘了。"], ["Their brand guide is in the shared drive."]), 15,
                 fg, "meta", c.w - 120) + 28
    c.text(40, y, pick(rng, k, ["谢谢！"], ["Thanks,"]), 15, fg, "meta")
    c.text(40, y + 28, k["asker"], 15, fg, "sender", bold=True)
    c.text(40, y + 52, ui(rng, k, ["客户成功经理 · 云杉科技"], ["Customer Success Manager · Tidewater"]), 13, grey, "meta")
    if rng.random() < 0.2:
        monitor_photo(c, rng)
    return c, k["truth"]


LOOKS37 = {name[3:]: f for name, f in globals().items() if name.startswith("bk_")}


if __name__ == "__main__":
    novel.main_of(LOOKS37, "novel37.")
