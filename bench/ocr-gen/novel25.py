#!/usr/bin/python3 -B
"""A twenty-fifth group of screens, from Chinese office suites and work apps
(an approval's detail page on a phone with its steps, a cloud document with
comment threads in its margin, a shared spreadsheet with a cell's comments in
the side panel, a meeting's detail page in a work calendar, a shared folder of
a cloud drive with its activity, a group announcement with who has confirmed
it, a task card posted in a work chat, an urgent DING reminder over the
message list), with names, deliverables, asks, sizes, deadlines, labels and
chatter of their own.

These looks and this vocabulary train no model but the requester's and the size and
deadline one, and those only up to its last trained group
(gen.novel_trainable); a later group's score is a check of how far the engine
reads screens it was not fitted to.

  /usr/bin/python3 -B novel25.py --out DIR [--seed novel25] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel25.<look>", held out), so score.py reads the set
unchanged.
"""

from PIL import Image, ImageDraw

import gen
import novel
from draw import Canvas
from novel import bubble, chip, dot, due, lines_at, mix, pick, request_text2, wrap
from novel5 import fit, ui
from novel16 import field
from novel19 import monitor_photo

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

SURNAMES25 = "翁籍苍旷眭郯"
COMMON25 = "刘黄周吴朱胡何高罗"
COMPOUND25 = ["子车", "单于", "南门"]
GIVEN25 = ["清让", "雨眠", "霁川", "星阑", "望之", "玉书", "禾生", "澧兰", "松年", "明澈", "暮云", "寒江", "长歌", "北柠", "暖阳",
           "芸生", "燕归", "孟夏", "季冬", "一禾", "峥", "霆", "堇", "桂珍", "爱民", "志勇", "建新", "国华"]
EN_FIRST25 = ["Nestor", "Phineas", "Romilly", "Sylvester", "Ulla", "Ambrosine", "Birgitta", "Corentin", "Celestine", "Honora",
              "Rafferty", "Vivienne", "Wolfgang", "Yvaine", "Zephyr", "Blythe", "Nicole", "Winnie"]
EN_LAST25 = ["Everhart", "Ingersoll", "Jessop", "Kinloch", "Macready", "Northcott", "Okonjo", "Quinlan", "Tremayne", "Birtwistle",
             "Cadwallader", "Goldfarb", "Hathersage", "Iredale", "Papadakis", "Umeh"]
PINYIN25 = ["Weng Qingrang", "Gao Yumian", "Hu Xinglan", "Kuang Songnian", "Zhu Hanjiang", "Zhou Mingche"]

DELIVERABLES25 = [("年终述职PPT模板", "述职PPT"), ("部门周刊封面", "周刊封面"), ("内推海报", "内推海报"), ("团建卫衣印花", "卫衣"),
                  ("客户答谢宴邀请函", "答谢宴"), ("新春红包封面", "新春红包"), ("员工手册插图", "手册插图"), ("会议室门牌", "门牌"),
                  ("内网首页横幅", "内网")]
EN_DELIVERABLES25 = [("year-end review deck template", "review deck"), ("referral poster", "referral poster"),
                     ("team hoodie print", "hoodie"), ("red envelope cover", "red envelope"),
                     ("staff handbook illustration", "handbook illustration"), ("meeting room door plate", "door plate"),
                     ("intranet homepage banner", "intranet")]
ASKS25 = ["{d}想请设计部支持一下", "求助设计：需要一个{d}", "烦请安排设计{d}", "{d}能否排期做一下", "想找设计同事做个{d}",
          "设计这边能接个{d}吗", "辛苦设计同学支援个{d}"]
EN_ASKS25 = ["Could design help us out with a {d}?", "Can we get a {d} on the design schedule?", "Looking for someone to design a {d}",
             "Would it be possible to get a {d} made?", "Is there bandwidth for a {d}?", "Hoping design can turn around a {d}"]
SIZES25 = [("140×210mm", "140mm×210mm"), ("宽5米 高2.5米", "5m×2.5m"), ("750×1334", "750×1334"), ("宽70 高200厘米", "70cm×200cm"),
           ("2560*1080", "2560×1080"), ("宽4.2米 高2.4米", "4.2m×2.4m"), ("1200*1500", "1200×1500"), ("63×88mm", "63mm×88mm"),
           ("330×480毫米", "330mm×480mm"), ("宽1.2米 高0.6米", "1.2m×0.6m")]
EN_SIZES25 = [("140 x 210 mm", "140mm×210mm"), ("5m x 2.5m", "5m×2.5m"), ("750x1334", "750×1334"), ("70 x 200 cm", "70cm×200cm"),
              ("2560 x 1080", "2560×1080"), ("1200 x 1500", "1200×1500"), ("63 x 88 mm", "63mm×88mm"), ("1.2m x 0.6m", "1.2m×0.6m")]
SIZE_FORMS25 = ["规格按{s}来", "尺寸给到{s}", "出{s}就好"]
EN_SIZE_FORMS25 = ["{s}, print-ready", "size-wise {s}", "{s} final artwork", "at {s}, bleed included"]
DEADLINES25 = [("周二中午前", "周二中午"), ("今晚十点前", "今晚十点"), ("12月21号下午三点前", "12月21号下午三点"), ("下周三午休前", "下周三午休"),
               ("12月24号晚上八点", "12月24号晚上八点"), ("周五早会前", "周五早会"), ("1月4号开工前", "1月4号"), ("明天十一点半前", "明天十一点半")]
EN_DEADLINES25 = [("before 23 Dec", "23 Dec"), ("by 10pm tonight", "10pm tonight"), ("by noon on the 22nd", "noon on the 22nd"),
                  ("ahead of the all-hands", "all-hands"), ("before the new year break", "new year break"),
                  ("by 11:30 tomorrow", "11:30 tomorrow"), ("first thing Tuesday week", "Tuesday week"),
                  ("within three business days", "three business days")]
DEADLINE_FORMS25 = ["{t}能给到吗", "{t}麻烦发我", "{t}给个初版", "{t}出个样", "{t}上墙"]
EN_DEADLINE_FORMS25 = ["can you turn it round {t}?", "we're hoping to sign it off {t}", "{t}, all being well",
                       "{t} please, it's for the board"]
CHATTER25 = ["年会节目报名截止周五", "打卡机换位置了", "三楼微波炉排队中", "发票抬头更新了", "下午有消防演练"]
EN_CHATTER25 = ["Fire drill at 3 today", "New expense codes are live", "Parcel for you at reception", "Canteen closes early today",
                "The lift on the east side is out"]
ACKS25 = ["这个我认领了", "收到，明天给方向稿", "OK，先对一下需求", "没问题，下午开工"]
EN_ACKS25 = ["Sure, I'll slot it in this week", "Got it, drafts tomorrow", "Consider it claimed", "I'll pencil it in"]
DEPTS25 = (["人力行政部", "销售运营", "品牌公关部", "政企事业部", "内部沟通"], ["People & Admin", "Sales Ops", "Brand & PR", "Internal Comms"])


def person25(rng, english=False):
    r = rng.random()
    if english and r < 0.75 or not english and r < 0.08:
        first = rng.choice(EN_FIRST25)
        return first + (" " + rng.choice(EN_LAST25) if rng.random() < 0.6 else "")
    if r < 0.2:  # pinyin, or an English first name with a Chinese surname
        return rng.choice(PINYIN25) if rng.random() < 0.5 else rng.choice(EN_FIRST25) + " " + rng.choice(COMMON25)
    if r < 0.26:
        return rng.choice(COMPOUND25) + rng.choice(GIVEN25)
    surname = rng.choice(COMMON25) if rng.random() < 0.5 else rng.choice(SURNAMES25)
    return surname + rng.choice(GIVEN25)


def mend25(form, deadline_text):
    """Every phrasing here reads with every deadline: nothing to mend."""
    return form


WORDS25 = dict(person=person25, deliverables=(DELIVERABLES25, EN_DELIVERABLES25), asks=(ASKS25, EN_ASKS25),
               sizes=(SIZES25, EN_SIZES25), deadlines=(DEADLINES25, EN_DEADLINES25),
               size_forms=(SIZE_FORMS25, EN_SIZE_FORMS25), deadline_forms=(DEADLINE_FORMS25, EN_DEADLINE_FORMS25), mend=mend25)


def content25(rng, no_size=0.12, no_deadline=0.1):
    """content() in this group's words. About one Chinese screen in six is mixed: the software's own labels in
    English, English names among the Chinese ones."""
    k = novel.content_in(rng, WORDS25, no_size, no_deadline)
    novel.mix_ui(rng, k, EN_FIRST25, EN_LAST25, (1, 4))
    return k


def when25(rng, k):
    return ui(rng, k, ["刚刚", "5分钟前", "10:26", "昨天 18:03"], ["just now", "5 min ago", "10:26 AM", "Yesterday 6:03 PM"])


def palette(rng):
    """A work app's own light or dark colours: background, panel, text, grey, rule, and its accent."""
    accent = rng.choice([(51, 112, 255), (0, 137, 255), (22, 160, 133), (245, 106, 0)])
    if rng.random() < 0.35:
        return (20, 21, 24), (36, 38, 43), (225, 227, 232), (136, 141, 152), (56, 58, 64), accent
    return (245, 246, 248), (255, 255, 255), (31, 35, 41), (134, 140, 150), (229, 231, 235), accent


def phone_top(c, rng, bg, fg, rule, title):
    """A phone's status bar and a work app's title bar with a back arrow."""
    c.rect(0, 0, c.w, 72, bg)
    c.text(18, 6, rng.choice(gen.CLOCKS), 13, fg, "chrome", bold=True)
    c.text_right(c.w - 16, 6, "5G  %d%%" % rng.randrange(20, 100), 12, fg, "chrome")
    c.text(14, 38, "<", 18, fg, "chrome")
    c.text((c.w - c.width(title, 17, True)) / 2, 40, title, 17, fg, "title", bold=True)
    c.text_right(c.w - 16, 38, "···", 17, fg, "chrome")
    c.rect(0, 72, c.w, 1, rule)


def others(rng, k, n):
    """n more colleagues' names, none of them the asker's or a decoy's."""
    out = []
    while len(out) < n:
        name = person25(rng, k["english"] and rng.random() < 0.8)
        if name != k["asker"] and name not in k["decoys"] and name not in out:
            out.append(name)
    return out


# ---------------------------------------------------------------- looks

def flow_fields(rng, k):
    """The approval form's rows: with the size and deadline in rows of their own, or all of it in the reason."""
    rows = [(ui(rng, k, ["所在部门"], ["Department"]), pick(rng, k, *DEPTS25)),
            (ui(rng, k, ["物料名称"], ["Item"]), k["deliverable"])]
    if rng.random() < 0.5:
        if k["size_text"]:
            rows.append((ui(rng, k, ["尺寸规格"], ["Size"]), k["size_text"]))
        if k["deadline_text"]:
            rows.append((ui(rng, k, ["期望完成时间"], ["Needed by"]), due(k)))
        return rows, k["ask"]
    return rows, request_text2(rng, k, joined=rng.random() < 0.6)


def o_flow_detail(rng, scale, fonts):
    """A work app's approval detail on a phone: the title names whose request it is, the form's rows and reason,
    then the steps (the asker's submission, a manager's approval with a note, the brand review pending, the
    designer to carry it out, who is copied), and the bar for comment, nudge and withdraw."""
    k = content25(rng)
    bg, panel, fg, grey, rule, accent = palette(rng)
    c = Canvas(390, 844, scale, bg, fonts)
    d = k["decoys"]
    phone_top(c, rng, panel, fg, rule, ui(rng, k, ["审批详情"], ["Approval"]))
    y = 84
    title = ui(rng, k, ["{n}提交的设计申请", "{n}的物料申请"], ["{n}'s design request"]).format(n=k["asker"])
    lines = wrap(c, title, 17, c.w - 110)
    c.rect(0, y, c.w, 68 + len(lines) * 24, panel)
    for i, line in enumerate(lines):
        c.text(16, y + 14 + i * 24, line, 17, fg, "sender", bold=True)
    chip(c, c.w - 88, y + 14, ui(rng, k, ["审批中"], ["Pending"]), 12, (255, 255, 255), (245, 154, 35), "chrome")
    y += len(lines) * 24
    c.text(16, y + 24, ui(rng, k, ["审批编号 %d"], ["No. %d"]) % rng.randrange(202612150000, 202612169999), 12, grey, "meta")
    c.text(16, y + 44, ui(rng, k, ["提交于 12月16日 09:12"], ["Submitted Dec 16, 9:12 AM"]), 12, grey, "time")
    y += 78
    rows, reason = flow_fields(rng, k)
    lines = wrap(c, reason, 14, c.w - 32)
    c.rect(0, y, c.w, len(rows) * 34 + 44 + len(lines) * 21, panel)
    y += 10
    for label, value in rows:
        c.text(16, y, label, 13, grey, "chrome")
        c.text(130, y, fit(c, value, 14, c.w - 146), 14, fg, "meta")
        y += 34
    c.text(16, y, ui(rng, k, ["申请事由"], ["Reason"]), 13, grey, "chrome")
    y += 22
    for line in lines:
        c.text(16, y, line, 14, fg, "body")
        y += 21
    y += 22
    steps = [(k["asker"], ui(rng, k, ["发起申请"], ["Submitted"]), "12-16 09:12", "done", ""),
             (d[0], ui(rng, k, ["部门负责人 · 已同意"], ["Manager · Approved"]), "12-16 10:40", "done",
              pick(rng, k, ["同意，注意用新版 VI", "同意，预算走部门费用"], ["Approved, please use the new brand kit",
                                                               "OK, charge it to our budget"])),
             (d[1], ui(rng, k, ["品牌审核 · 审批中"], ["Brand review · Pending"]), "", "now", ""),
             (d[2], ui(rng, k, ["设计执行"], ["Design"]), "", "todo", "")]
    for i, (name, what, when, state, note) in enumerate(steps):
        h = 58 + (22 if note else 0)
        if y + h > c.h - 120:
            break
        ring = accent if state != "todo" else mix(panel, fg, 0.25)
        dot(c, 16, y, 34, rng, name)
        c.circle(40, y + 24, 12, ring)
        if i < len(steps) - 1:
            c.rect(32, y + 38, 2, h - 40, rule)
        c.text(62, y, name, 14, fg, "meta", bold=True)
        c.text(62, y + 22, what, 12, accent if state == "now" else grey, "chrome")
        if when:
            c.text_right(c.w - 16, y + 2, when, 11, grey, "time")
        if note:
            c.rect(62, y + 44, c.w - 80, 24, mix(panel, fg, 0.05), radius=4)
            c.text(70, y + 48, fit(c, note, 12, c.w - 100), 12, fg, "meta")
        y += h
    copied = ui(rng, k, ["抄送 {a}、{b}"], ["Cc {a}, {b}"]).format(a=d[3], b=d[4])
    if y + 40 < c.h - 64:
        c.text(62, y + 4, fit(c, copied, 12, c.w - 80), 12, grey, "meta")
    c.rect(0, c.h - 58, c.w, 58, panel)
    c.rect(0, c.h - 58, c.w, 1, rule)
    for i, b in enumerate(ui(rng, k, [["评论", "催办", "撤销"]], [["Comment", "Nudge", "Withdraw"]])):
        c.text(40 + i * 128, c.h - 38, b, 14, accent if i == 1 else fg, "chrome")
    return c, k["truth"]


def doc_body(c, rng, k, x, y, w, fg, grey, mark):
    """The document's own text, an event plan, one sentence marked where the asker's comment is anchored; returns
    the anchor's top and the text's bottom."""
    paras = pick(rng, k, [["一、活动背景", "年底客户答谢与新春开工两件事合并筹备，预计到场两百人，场地已锁定。", "二、物料清单",
                           "主视觉、邀请函、桌卡、签到背景板与伴手礼包装，由市场部统一提需求。", "三、时间安排",
                           "12月下旬完成全部物料定稿，1月初进场搭建。"]],
                 [["1. Background", "The client thank-you evening and the new-year kick-off are planned together; about two "
                   "hundred guests, venue confirmed.", "2. Materials", "Key visual, invitations, table cards, the step-and-repeat "
                   "and gift packaging, requested through marketing.", "3. Timeline", "All artwork signed off in late December, "
                   "build-up in early January."]])
    anchor = y
    for i, p in enumerate(paras):
        heading = i % 2 == 0
        if i == 3:
            anchor = y
            c.rect(x - 4, y - 3, w + 8, 26 * len(wrap(c, p, 15, w)) + 2, mark)
        y = lines_at(c, x, y, p, 17 if heading else 15, fg, "meta", w, 1.75, bold=heading) + 14
    return anchor, y


def o_doc_margin(rng, scale, fonts):
    """A cloud document in the browser: the title bar with who is in the document, the plan's text with one
    sentence marked, and in the margin the comment threads: the asker's comment on the marked sentence with the
    request and replies under it, another colleague's thread, a resolved one folded."""
    k = content25(rng)
    c = Canvas(1280, 820, scale, (255, 255, 255), fonts)
    fg, grey, rule = (31, 35, 41), (134, 140, 150), (229, 231, 235)
    accent = rng.choice([(51, 112, 255), (0, 164, 120), (80, 90, 220)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 56, (255, 255, 255))
    c.rect(0, 56, c.w, 1, rule)
    name = pick(rng, k, ["年终答谢会筹备方案", "新春开工活动策划"], ["Year-end client evening plan", "New-year kick-off plan"])
    c.text(56, 10, name, 15, fg, "chrome", bold=True)
    c.text(56, 32, ui(rng, k, ["已保存到云端"], ["Saved to cloud"]), 11, grey, "chrome")
    for i in range(4):
        dot(c, 900 + i * 26, 14, 28, rng, [d[0], d[3], k["asker"], d[5]][i])
    x = chip(c, 1020, 16, ui(rng, k, ["分享"], ["Share"]), 13, (255, 255, 255), accent, "chrome")
    c.text(x + 8, 18, ui(rng, k, ["可编辑"], ["Can edit"]), 13, grey, "chrome")
    bx, bw = 150, 620
    c.text(bx, 96, name, 28, fg, "meta", bold=True)
    c.text(bx, 144, ui(rng, k, ["{n} 创建 · 最近修改 今天 10:12"], ["Owner {n} · Edited today at 10:12"]).format(n=d[0]), 12, grey,
           "meta")
    anchor, y = doc_body(c, rng, k, bx, 190, bw, fg, grey, (255, 240, 180))
    crew = ui(rng, k, ["四、分工"], ["4. Who does what"])
    y = lines_at(c, bx, y, crew, 17, fg, "meta", bw, 1.75, bold=True) + 14
    for role, who in zip(ui(rng, k, [["主持", "嘉宾邀约", "现场执行"]], [["Host", "Guest list", "On the day"]]), (d[5], d[3], d[0])):
        y = lines_at(c, bx + 18, y, "•  %s：%s" % (role, who) if not k["ui_en"] else "•  %s: %s" % (role, who), 15, fg, "meta",
                     bw) + 6
    mx, mw = 830, 420
    c.rect(mx - 20, 57, 1, c.h - 57, rule)
    c.text(mx, 74, ui(rng, k, ["评论 3"], ["Comments 3"]), 14, fg, "chrome", bold=True)
    replies = [(d[1], pick(rng, k, ["@{n} 这个看下排期", "@{n} 帮忙跟一下"], ["@{n} fancy this one?", "@{n} one for you"]).format(n=d[2]))]
    if rng.random() < 0.6:
        replies.append((d[2], pick(rng, k, ACKS25, EN_ACKS25)))
    thread = [(k["asker"], request_text2(rng, k, joined=rng.random() < 0.6), "body")] + [(n, t, "meta") for n, t in replies]
    y = max(108, anchor - 30)
    h = sum(40 + len(wrap(c, t, 13, mw - 56)) * 20 for _, t, _ in thread) + 14
    c.rect(mx, y, mw, h, (255, 255, 255), radius=8, outline=mix(accent, (255, 255, 255), 0.4))
    c.rect(mx, y, 3, h, accent)
    yy = y + 12
    stamps = ui(rng, k, [["昨天 17:20", "昨天 17:46", "09:05"], ["09:58", "10:11", "10:26"]],
                [["Yesterday 5:20 PM", "Yesterday 5:46 PM", "9:05 AM"], ["9:58 AM", "10:11 AM", "10:26 AM"]])
    for (who, text, role), when in zip(thread, stamps):
        dot(c, mx + 14, yy, 26, rng, who)
        c.text(mx + 48, yy + 2, who, 13, fg, "sender" if role == "body" else "meta", bold=True)
        c.text_right(mx + mw - 14, yy + 4, when, 11, grey, "time")
        yy = lines_at(c, mx + 48, yy + 28, text, 13, fg, role, mw - 62, 1.55) + 12
    other = (d[3], pick(rng, k, ["预算表里场地费和这里对不上，再核一下", "嘉宾名单周三前给我"],
                        ["Venue cost here doesn't match the budget sheet", "Guest list to me by Wednesday please"]))
    y2 = y + h + 18 if y < 300 else 108
    if (y2 + 90 < y or y2 > y + h) and y2 + 84 < c.h - 60:
        c.rect(mx, y2, mw, 84, (250, 250, 251), radius=8, outline=rule)
        dot(c, mx + 14, y2 + 12, 26, rng, other[0])
        c.text(mx + 48, y2 + 14, other[0], 13, fg, "meta", bold=True)
        c.text(mx + 48, y2 + 42, fit(c, other[1], 13, mw - 62), 13, fg, "meta")
    c.text(mx, c.h - 40, ui(rng, k, ["已解决的评论 (1) · {n}"], ["Resolved (1) · {n}"]).format(n=d[4]), 12, grey, "meta")
    return c, k["truth"]


def sheet_grid(c, rng, k, x, y, cols, rows, fg, grey, rule, pick_row):
    """A spreadsheet's grid: column letters, row numbers, the header row and the rows, the commented cell marked."""
    c.rect(x, y, sum(w for w, _ in cols) + 40, 24, (243, 244, 246))
    n = int((c.h - 50 - y) // 26)  # the grid runs on empty to the sheet tabs
    c.rect(x, y, 40, 24 + 26 * n, (243, 244, 246))
    cx = x + 40
    for i, (w, head) in enumerate(cols):
        c.text(cx + w / 2 - 4, y + 5, "ABCDEFG"[i], 11, grey, "chrome")
        c.rect(cx, y, 1, 24 + 26 * n, rule)
        c.text(cx + 6, y + 30, head, 12, fg, "chrome", bold=True)
        cx += w
    for r in range(n):
        yy = y + 24 + r * 26
        c.rect(x, yy, cx - x, 1, rule)
        c.text(x + 12, yy + 6, str(r + 1), 11, grey, "chrome")
    mark = None
    for r, row in enumerate(rows):
        cx, yy = x + 40, y + 50 + r * 26
        for i, ((w, _), v) in enumerate(zip(cols, row)):
            c.text(cx + 6, yy + 6, fit(c, v, 12, w - 12), 12, fg, "meta")
            if r == pick_row and i == 5:
                mark = (cx, yy, w)
            cx += w
    cx, yy, w = mark
    c.rect(cx, yy, w, 26, None, outline=(51, 112, 255))
    c.draw.polygon([(c.px(cx + w - 8), c.px(yy + 1)), (c.px(cx + w - 1), c.px(yy + 1)), (c.px(cx + w - 1), c.px(yy + 8))],
                   fill=(240, 160, 0))
    return mark


def o_cell_comment(rng, scale, fonts):
    """A shared online spreadsheet of a month's store events, each row with its owner; one cell's comment thread open
    in the side panel: the asker's comment asking design for the materials, a colleague @-mentioning the designer.
    Now and then photographed off the monitor."""
    k = content25(rng)
    c = Canvas(1280, 800, scale, (255, 255, 255), fonts)
    fg, grey, rule = (31, 35, 41), (130, 136, 146), (226, 228, 232)
    accent = rng.choice([(16, 124, 16), (51, 112, 255), (0, 150, 136)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 44, accent)
    c.text(18, 12, pick(rng, k, ["12月门店活动排期表", "冬季门店活动总表"], ["December store events", "Winter events"]), 15,
           (255, 255, 255), "chrome", bold=True)
    c.text_right(c.w - 18, 14, ui(rng, k, ["{n} 等 3 人正在编辑   分享"], ["{n} and 2 others editing   Share"]).format(n=d[5]), 12,
                 (235, 245, 235), "meta")
    c.text(18, 54, ui(rng, k, ["文件  编辑  插入  格式  数据  视图"], ["File  Edit  Insert  Format  Data  View"]), 12, grey, "chrome")
    heads = ui(rng, k, [["日期", "门店", "活动", "负责人", "预算(元)", "物料需求", "状态"]],
               [["Date", "Store", "Event", "Owner", "Budget", "Materials", "Status"]])
    cols = list(zip([70, 100, 150, 110, 80, 140, 90], heads))
    stores = pick(rng, k, [["徐汇店", "静安店", "滨江店", "万象城店"]], [["Westgate", "Harbour", "Old Town", "Mall"]])
    events = pick(rng, k, [["圣诞快闪", "会员日", "新品试吃", "跨年倒数", "亲子手作"]],
                  [["Pop-up", "Members' day", "Tasting", "Countdown", "Kids' craft"]])
    states = ui(rng, k, [["已确认", "筹备中", "待定"]], [["Confirmed", "Planning", "TBC"]])
    rows, mine = [], rng.randrange(2, 9)
    for r in range(12):
        owner = k["asker"] if r == mine else d[r % 4]
        rows.append(["12/%02d" % (14 + r), stores[r % 4], events[r % 5], owner, "%d" % rng.randrange(800, 20000),
                     pick(rng, k, ["海报、桌卡", "地贴", "—"], ["Posters", "Floor decal", "—"]) if r != mine else k["deliverable"],
                     states[r % 3]])
    c.rect(0, 78, 880, 28, (250, 250, 250))
    c.text(12, 84, "F%d" % (mine + 2), 12, fg, "chrome")
    c.text(70, 84, "fx  " + rows[mine][5], 12, fg, "meta")
    sheet_grid(c, rng, k, 0, 112, cols, rows, fg, grey, rule, mine)
    for i, tab in enumerate(ui(rng, k, [["活动排期", "物料清单", "预算"]], [["Schedule", "Materials", "Budget"]])):
        c.text(60 + i * 110, c.h - 30, tab, 12, accent if i == 0 else grey, "chrome", bold=i == 0)
    px, pw = 900, c.w - 900
    c.rect(px - 1, 44, pw + 1, c.h - 44, (248, 249, 250))
    c.rect(px - 1, 44, 1, c.h - 44, rule)
    c.text(px + 18, 62, ui(rng, k, ["评论 · F%d"], ["Comments · F%d"]) % (mine + 2), 14, fg, "chrome", bold=True)
    thread = [(k["asker"], request_text2(rng, k, joined=rng.random() < 0.6), "body"),
              (d[1], pick(rng, k, ["@{n} 这个物料你来？", "@{n} 麻烦接一下"], ["@{n} could you pick this up?"]).format(n=d[2]), "meta")]
    if rng.random() < 0.5:
        thread.append((d[2], pick(rng, k, ACKS25, EN_ACKS25), "meta"))
    y = 100
    stamps = ui(rng, k, [["12-15 18:02", "12-16 09:14", "12-16 09:30"]], [["Dec 15, 6:02 PM", "Dec 16, 9:14 AM", "Dec 16, 9:30 AM"]])
    for (who, text, role), when in zip(thread, stamps):
        dot(c, px + 18, y, 28, rng, who)
        c.text(px + 54, y + 2, who, 13, fg, "sender" if role == "body" else "meta", bold=True)
        c.text(px + 54, y + 22, when, 11, grey, "time")
        y = lines_at(c, px + 54, y + 44, text, 13, fg, role, pw - 74, 1.55) + 16
    c.rect(px + 18, y + 6, pw - 36, 34, (255, 255, 255), radius=6, outline=rule)
    c.text(px + 28, y + 15, ui(rng, k, ["回复，@ 提及他人"], ["Reply or @mention"]), 12, grey, "chrome")
    if rng.random() < 0.35:
        monitor_photo(c, rng)
    return c, k["truth"]


def rsvp_list(c, rng, k, y, fg, grey, accent):
    """The invitees with their answers, the organiser first; returns the bottom and how many accepted."""
    d = k["decoys"]
    answers = ui(rng, k, [["已接受", "待定", "未回复", "已拒绝"]], [["Accepted", "Maybe", "No reply", "Declined"]])
    people = [(k["asker"], ui(rng, k, ["组织者"], ["Organiser"]), "sender")]
    people += [(d[i], answers[rng.randrange(4)] if i else answers[0], "meta") for i in (0, 1, 2, 5)]
    accepted = sum(state == answers[0] for _, state, _ in people)
    for name, state, role in people:
        dot(c, 56, y, 26, rng, name)
        c.text(92, y + 3, name, 14, fg, role)
        c.text_right(c.w - 18, y + 4, state, 12, accent if role == "sender" else grey, "chrome")
        y += 36
    return y, accepted


def o_invite_rsvp(rng, scale, fonts):
    """A meeting's detail page in a work calendar on a phone: the title after the deliverable, the time and room, the
    organiser and the invitees with their answers, the organiser's description holding the request, and the
    accept, maybe and decline buttons."""
    k = content25(rng)
    bg, panel, fg, grey, rule, accent = palette(rng)
    c = Canvas(390, 844, scale, bg, fonts)
    d = k["decoys"]
    phone_top(c, rng, panel, fg, rule, ui(rng, k, ["日程详情"], ["Event"]))
    c.rect(0, 73, c.w, c.h - 73, panel)
    title = pick(rng, k, ["{d}需求沟通", "对一下{d}"], ["Kick-off: {d}", "{d} - quick sync"]).format(d=k["deliverable"])
    y = lines_at(c, 56, 92, title, 20, fg, "meta", c.w - 76, 1.4, bold=True) + 8
    c.rect(18, 96, 6, 22, accent, radius=3)
    facts = [(ui(rng, k, ["12月17日 周四 14:00–14:30"], ["Thu, Dec 17 · 2:00 – 2:30 PM"]), "time"),
             (pick(rng, k, ["7F 青山厅"], ["Room 7.02 Fernhill"]) + ui(rng, k, ["  ·  视频会议 %d %d"], ["  ·  Meeting ID %d %d"])
              % (rng.randrange(100, 999), rng.randrange(1000, 9999)), "meta"),
             (ui(rng, k, ["开始前 15 分钟提醒"], ["15 min before"]), "chrome")]
    for text, role in facts:
        c.circle(24, y + 3, 14, grey)  # where the app draws its clock, pin and bell
        c.text(56, y, fit(c, text, 14, c.w - 72), 14, fg, role)
        y += 32
    c.rect(18, y + 4, c.w - 36, 1, rule)
    head = y + 18
    y, accepted = rsvp_list(c, rng, k, y + 48, fg, grey, accent)
    c.text(22, head, ui(rng, k, ["参与者 5 人 · %d 人已接受"], ["5 guests · %d accepted"]) % accepted, 13, grey, "chrome")
    c.rect(18, y + 4, c.w - 36, 1, rule)
    c.text(22, y + 18, ui(rng, k, ["描述"], ["Description"]), 13, grey, "chrome")
    lead = pick(rng, k, ["会前先同步一下需求：", "简单说下背景："], ["Ahead of the call:", "Quick context:"])
    y = lines_at(c, 22, y + 44, lead, 14, fg, "meta", c.w - 44, 1.55)
    y = lines_at(c, 22, y, request_text2(rng, k, joined=rng.random() < 0.5), 14, fg, "body", c.w - 44, 1.55)
    if y + 40 < c.h - 80:
        c.text(22, y + 10, ui(rng, k, ["附件：{n} 的参考图.zip"], ["Attached: references from {n}.zip"]).format(n=d[3]), 12, grey,
               "meta")
    c.rect(0, c.h - 64, c.w, 64, panel)
    c.rect(0, c.h - 64, c.w, 1, rule)
    for i, b in enumerate(ui(rng, k, [["接受", "待定", "拒绝"]], [["Accept", "Maybe", "Decline"]])):
        c.rect(14 + i * 124, c.h - 52, 114, 38, accent if i == 0 else mix(panel, fg, 0.08), radius=19)
        c.text(14 + i * 124 + (114 - c.width(b, 14)) / 2, c.h - 42, b, 14, (255, 255, 255) if i == 0 else fg, "chrome")
    return c, k["truth"]


def drive_side(c, rng, k, x, w, fg, grey, rule, accent):
    """The folder's side panel: its details with the creator's description holding the request, or its activity
    with the asker's note among uploads and joins."""
    d = k["decoys"]
    text = request_text2(rng, k, joined=rng.random() < 0.5)
    details = rng.random() < 0.5
    for i, tab in enumerate(ui(rng, k, [["详情", "动态", "权限"]], [["Details", "Activity", "Access"]])):
        shown = i == (0 if details else 1)
        c.text(x + i * 80, 30, tab, 13, accent if shown else grey, "chrome", bold=shown)
    c.rect(x - 20, 58, w + 44, 1, rule)
    if details:
        c.text(x, 84, ui(rng, k, ["文件夹详情"], ["Folder details"]), 15, fg, "chrome", bold=True)
        rows = [(ui(rng, k, ["创建者"], ["Created by"]), k["asker"], "sender"),
                (ui(rng, k, ["创建时间"], ["Created"]), ui(rng, k, ["2026-12-15 17:40"], ["15 Dec 2026, 17:40"]), "time"),
                (ui(rng, k, ["协作者"], ["Shared with"]), "%s, %s" % (d[1], d[2]), "meta")]
        y = 122
        for label, value, role in rows:
            field(c, x, y, label, fit(c, value, 13, w - 90), 13, fg, grey, role, 88)
            y += 32
        c.text(x, y + 8, ui(rng, k, ["描述"], ["Description"]), 13, grey, "chrome")
        lines_at(c, x, y + 34, text, 13, fg, "body", w, 1.6)
        return
    c.text(x, 84, ui(rng, k, ["动态"], ["Activity"]), 15, fg, "chrome", bold=True)
    events = [(d[1], ui(rng, k, ["上传了 4 个文件"], ["uploaded 4 files"]), "", "12-15 16:02"),
              (k["asker"], ui(rng, k, ["留言"], ["left a note"]), text, "12-15 17:41"),
              (d[2], ui(rng, k, ["加入了文件夹"], ["joined the folder"]), "", "12-16 09:05")]
    y = 122
    for who, what, note, when in events:
        dot(c, x, y, 28, rng, who)
        c.text(x + 38, y + 2, who, 13, fg, "sender" if note else "meta", bold=True)
        c.text(x + 44 + c.width(who, 13, True), y + 3, what, 12, grey, "chrome")
        c.text(x + 38, y + 22, when, 11, grey, "time")
        y += 46
        if note:
            lines = wrap(c, note, 13, w - 60)
            c.rect(x + 38, y - 2, w - 38, len(lines) * 20 + 16, mix((255, 255, 255), accent, 0.07), radius=6)
            y = lines_at(c, x + 48, y + 6, note, 13, fg, "body", w - 60, 1.55) + 18


def o_drive_folder(rng, scale, fonts):
    """A company cloud drive's shared folder in the browser: the spaces on the left, the folder's path and its
    files with owner and time, and the side panel where the asker asks design for the work (the folder's
    description or a note among its activity)."""
    k = content25(rng)
    c = Canvas(1280, 800, scale, (255, 255, 255), fonts)
    fg, grey, rule = (31, 35, 41), (134, 140, 150), (231, 232, 236)
    accent = rng.choice([(51, 112, 255), (0, 120, 212), (245, 106, 0)])
    d = k["decoys"]
    c.rect(0, 0, 200, c.h, (247, 248, 250))
    c.text(20, 20, ui(rng, k, ["企业云盘"], ["Team Drive"]), 17, fg, "chrome", bold=True)
    for i, s in enumerate(ui(rng, k, [["最近", "我的空间", "共享空间", "收藏", "回收站"]], [["Recent", "My files", "Shared", "Starred", "Trash"]])):
        if i == 2:
            c.rect(10, 68 + i * 36, 180, 30, mix((255, 255, 255), accent, 0.12), radius=6)
        c.text(24, 74 + i * 36, s, 13, accent if i == 2 else fg, "chrome")
    x = 226
    folder = pick(rng, k, ["设计需求-{d}", "{d} 素材"], ["Design - {d}", "{d} assets"]).format(d=k["deliverable"])
    path = ui(rng, k, ["共享空间 / 市场部 / 2026 物料 / "], ["Shared / Marketing / 2026 / "])
    c.text(x, 22, path + folder, 13, grey, "meta")
    c.text(x, 52, folder, 20, fg, "meta", bold=True)
    bx = chip(c, x, 92, ui(rng, k, ["上传"], ["Upload"]), 13, (255, 255, 255), accent, "chrome")
    bx = chip(c, bx, 92, ui(rng, k, ["新建"], ["New"]), 13, fg, (240, 241, 244), "chrome")
    chip(c, bx, 92, ui(rng, k, ["分享"], ["Share"]), 13, fg, (240, 241, 244), "chrome")
    heads = ui(rng, k, [["名称", "所有者", "最近修改", "大小"]], [["Name", "Owner", "Modified", "Size"]])
    xs = [x, x + 330, x + 480, x + 600]
    for xx, h in zip(xs, heads):
        c.text(xx, 140, h, 12, grey, "chrome")
    c.rect(x, 164, 660, 1, rule)
    files = pick(rng, k, [["品牌VI手册.pdf", "去年答谢宴现场照.zip", "参考图", "文案初稿.docx", "logo 源文件.ai", "嘉宾名单.xlsx",
                           "门店实拍", "印刷报价.xlsx"]],
                 [["brand-guidelines.pdf", "last-year-photos.zip", "references", "copy-draft.docx", "logo-source.ai",
                   "guest-list.xlsx", "site photos", "print-quote.xlsx"]])
    for i, f in enumerate(files):
        y = 178 + i * 44
        c.rect(x, y, 22, 26, mix(rng.choice(gen.AVATARS), (255, 255, 255), 0.3), radius=3)
        c.text(x + 34, y + 4, f, 13, fg, "meta")
        c.text(xs[1], y + 4, d[1 + i % 5] if i != 3 else k["asker"], 13, fg, "meta")
        c.text(xs[2], y + 4, ui(rng, k, ["12-%02d %02d:%02d"], ["Dec %02d, %02d:%02d"]) % (8 + i, rng.randrange(9, 19),
                                                                                         rng.randrange(60)), 12, grey, "time")
        c.text(xs[3], y + 4, "—" if "." not in f else "%.1f MB" % rng.uniform(0.1, 80), 12, grey, "meta")
        c.rect(x, y + 36, 660, 1, rule)
    c.text(x, c.h - 36, ui(rng, k, ["共 %d 项 · 成员 %d 人"], ["%d items · %d members"]) % (len(files), rng.randrange(4, 15)), 12, grey,
           "chrome")
    sx = 920
    c.rect(sx - 20, 0, 1, c.h, rule)
    drive_side(c, rng, k, sx, c.w - sx - 24, fg, grey, rule, accent)
    return c, k["truth"]


def o_read_receipts(rng, scale, fonts):
    """A work group's announcement on a phone: the publisher over it with the time, the announcement (an @all with
    the request and where the assets are), the confirmed and unconfirmed counts with the members' names in a grid,
    the previous announcement folded at the foot, and the confirm button."""
    k = content25(rng)
    bg, panel, fg, grey, rule, accent = palette(rng)
    c = Canvas(390, 844, scale, bg, fonts)
    d = k["decoys"]
    phone_top(c, rng, panel, fg, rule, ui(rng, k, ["群公告"], ["Announcement"]))
    c.rect(0, 73, c.w, 40, panel)
    group = pick(rng, k, ["市场 × 设计 需求对接(%d)", "品牌物料协作群(%d)"], ["Marketing x Design (%d)", "Brand x People team (%d)"])
    c.text(16, 84, group % rng.randrange(18, 60), 13, grey, "meta")
    y = 124
    dot(c, 16, y, 40, rng, k["asker"])
    c.text(66, y + 2, k["asker"], 15, fg, "sender", bold=True)
    c.text(66, y + 24, ui(rng, k, ["群主 · 12月16日 09:30 发布"], ["Group owner · posted Dec 16, 9:30 AM"]), 11, grey, "meta")
    y += 58
    body = "@%s " % ui(rng, k, ["所有人"], ["all"]) + request_text2(rng, k, joined=rng.random() < 0.5)
    y = lines_at(c, 16, y, body, 15, fg, "body", c.w - 32, 1.6)
    tail = pick(rng, k, ["素材放群文件了，有问题找{n}。", "参考图见群相册，文案{n}稍后发。"],
                ["Assets are in the group files; questions to {n}.", "References in the album, {n} will send copy."]).format(n=d[0])
    y = lines_at(c, 16, y + 6, tail, 15, fg, "meta", c.w - 32, 1.6) + 14
    c.rect(0, y, c.w, 8, mix(bg, fg, 0.04))
    y += 20
    done = rng.randrange(9, 16)
    names = [d[1], d[2], d[3], d[5]] + others(rng, k, 8)
    tabs = ui(rng, k, [["已确认 %d", "未确认 %d"]], [["Confirmed %d", "Not yet %d"]])
    c.text(16, y, tabs[0] % done, 14, accent, "chrome", bold=True)
    c.text(150, y, tabs[1] % rng.randrange(2, 7), 14, grey, "chrome")
    c.rect(16, y + 26, c.width(tabs[0] % done, 14, True), 2, accent)
    y += 42
    for i, name in enumerate(names):
        if y + (i // 3) * 64 + 56 > c.h - 130:
            break
        nx, ny = 16 + (i % 3) * 122, y + (i // 3) * 64
        dot(c, nx + 38, ny, 30, rng, name)
        c.text(nx + 53 - min(c.width(name, 11), 116) / 2, ny + 36, fit(c, name, 11, 116), 11, fg, "meta")
    c.rect(0, c.h - 122, c.w, 1, rule)
    old = ui(rng, k, ["历史公告 · {n} · 12月2日"], ["Earlier · {n} · Dec 2"]).format(n=d[4])
    c.text(16, c.h - 110, old, 12, grey, "meta")
    c.text(16, c.h - 90, fit(c, pick(rng, k, CHATTER25, EN_CHATTER25), 12, c.w - 32), 12, grey, "meta")
    c.rect(16, c.h - 58, c.w - 32, 44, accent, radius=22)
    ok = ui(rng, k, ["确认收到"], ["Got it"])
    c.text((c.w - c.width(ok, 15, True)) / 2, c.h - 46, ok, 15, (255, 255, 255), "chrome", bold=True)
    return c, k["truth"]


def task_card(c, rng, k, x, y, w, card, fg, grey, rule, accent, footer):
    """A task card as the work chat posts it: the task's title, its assignee, due date and followers, the size in
    its description; footer names who created it. Returns its bottom."""
    d = k["decoys"]
    rows = [(ui(rng, k, ["负责人"], ["Assignee"]), d[1], "meta"),
            (ui(rng, k, ["截止时间"], ["Due"]), due(k) if k["deadline_text"] else ui(rng, k, ["未设置"], ["No due date"]), "meta"),
            (ui(rng, k, ["关注人"], ["Followers"]), "%s, %s" % (d[2], d[3]), "meta")]
    title = wrap(c, k["ask"], 15, w - 32)
    h = 60 + len(title) * 23 + len(rows) * 28 + (30 if k["size"] else 0) + (36 if footer else 10)
    c.rect(x, y, w, h, card, radius=8, outline=rule)
    c.rect(x, y, w, 34, mix(card, accent, 0.14), radius=8)
    c.rect(x + 14, y + 10, 14, 14, accent, radius=3)
    c.text(x + 36, y + 9, ui(rng, k, ["任务"], ["Task"]), 13, accent, "chrome", bold=True)
    yy = y + 46
    for line in title:
        c.text(x + 16, yy, line, 15, fg, "body", bold=True)
        yy += 23
    if k["size"]:
        c.text(x + 16, yy + 2, fit(c, k["size"], 13, w - 32), 13, fg, "body")
        yy += 30
    yy += 6
    for label, value, role in rows:
        field(c, x + 16, yy, label, fit(c, value, 13, w - 120), 13, fg, grey, role, 84)
        yy += 28
    if footer:
        c.rect(x, yy + 2, w, 1, rule)
        c.text(x + 16, yy + 10, ui(rng, k, ["{n} 创建 · 在任务中查看"], ["Created by {n} · Open in Tasks"]).format(n=k["asker"]), 12,
               grey, "sender")
    return y + h


def o_chat_task(rng, scale, fonts):
    """A desktop work chat: the conversations on the left, a group's talk in the middle where a task card lands:
    posted by the asker under their name, or by the tasks bot with the asker named in the card's footer; the
    designer answers below."""
    k = content25(rng)
    bg, panel, fg, grey, rule, accent = palette(rng)
    dark = bg[0] < 100
    c = Canvas(1200, 800, scale, bg, fonts)
    d = k["decoys"]
    c.rect(0, 0, 260, c.h, mix(bg, (0, 0, 0), 0.2 if dark else 0.03))
    c.text(20, 20, ui(rng, k, ["消息"], ["Messages"]), 17, fg, "chrome", bold=True)
    group = pick(rng, k, ["品牌设计需求群", "市场部 · 物料"], ["Design intake", "Marketing · Materials"])
    chats = [(group, ui(rng, k, ["[任务]"], ["[Task]"])), (d[0], pick(rng, k, CHATTER25, EN_CHATTER25)),
             (d[4], pick(rng, k, ["好的", "明天见"], ["Ta!", "See you then"])),
             (d[5], pick(rng, k, ["文件已发", "在吗"], ["Sent it over", "Got a sec?"])),
             (pick(rng, k, ["行政通知"], ["Admin"]), pick(rng, k, CHATTER25, EN_CHATTER25)),
             (d[2], pick(rng, k, ["[图片]", "周五见"], ["[Photo]", "Cheers"]))]
    for i, (name, last) in enumerate(chats):
        y = 62 + i * 62
        if i == 0:
            c.rect(8, y - 6, 244, 58, mix(bg, accent, 0.18), radius=6)
        dot(c, 18, y, 38, rng, name)
        c.text(66, y + 2, fit(c, name, 13, 180), 13, fg, "meta", bold=True)
        c.text(66, y + 24, fit(c, last, 12, 180), 12, grey, "meta")
    x, w = 290, c.w - 290 - 30
    c.text(x, 20, group, 17, fg, "chrome", bold=True)
    c.text(x, 44, ui(rng, k, ["%d 位成员"], ["%d members"]) % rng.randrange(8, 40), 11, grey, "chrome")
    c.rect(260, 70, c.w - 260, 1, rule)
    bot = rng.random() < 0.5
    y = 90
    posts = [(d[0], pick(rng, k, CHATTER25, EN_CHATTER25)), (d[3], pick(rng, k, ["收到", "+1"], ["Seen, thanks", "+1"]))]
    for name, text in posts[:rng.randrange(1, 3)]:
        dot(c, x, y, 34, rng, name)
        c.text(x + 46, y, name, 12, grey, "meta")
        y = bubble(c, x + 46, y + 20, text, 14, 520, fg, panel, "meta") + 18
    poster = ui(rng, k, ["任务助手"], ["Tasks"]) if bot else k["asker"]
    dot(c, x, y, 34, rng, poster)
    c.text(x + 46, y, poster + ("  " + ui(rng, k, ["机器人"], ["BOT"]) if bot else ""), 12, grey, "chrome" if bot else "sender")
    if not bot and rng.random() < 0.6:
        y = bubble(c, x + 46, y + 20, pick(rng, k, ["给设计建了个任务，麻烦看下", "任务建好了"], ["Made a task for design, see below"]), 14,
                   520, fg, panel, "meta") + 8
    else:
        y += 20
    y = task_card(c, rng, k, x + 46, y, 420, panel, fg, grey, rule, accent, bot) + 18
    if y + 70 < c.h - 70:
        dot(c, x, y, 34, rng, d[1])
        c.text(x + 46, y, d[1], 12, grey, "meta")
        bubble(c, x + 46, y + 20, pick(rng, k, ACKS25, EN_ACKS25), 14, 520, fg, panel, "meta")
    c.rect(x, c.h - 58, w, 42, panel, radius=8, outline=rule)
    c.text(x + 14, c.h - 46, ui(rng, k, ["发送给 {g}"], ["Message {g}"]).format(g=group), 13, grey, "chrome")
    return c, k["truth"]


def o_ding_alert(rng, scale, fonts):
    """An urgent DING reminder on a phone: the work app's message list dimmed behind, and over it the reminder's
    card: the sender's name and how it was sent, the request, who else received it and how many have read it, and
    the reply and remind-later buttons."""
    k = content25(rng)
    bg, panel, fg, grey, rule, accent = palette(rng)
    c = Canvas(390, 844, scale, bg, fonts)
    d = k["decoys"]
    phone_top(c, rng, panel, fg, rule, ui(rng, k, ["消息"], ["Messages"]))
    names = [d[0], pick(rng, k, ["行政通知", "考勤助手"], ["Admin notices", "Attendance"]), d[2], d[4], d[5], d[3], d[1],
             pick(rng, k, ["全员群", "工作台"], ["All staff", "Workplace"]), d[0] + ui(rng, k, ["、"], [", "]) + d[5], d[2]]
    for i, name in enumerate(names):
        y = 86 + i * 72
        dot(c, 16, y, 46, rng, name)
        c.text(74, y + 4, fit(c, name, 15, 220), 15, fg, "meta")
        c.text(74, y + 28, fit(c, pick(rng, k, CHATTER25 + ["[图片]", "[文件] 报价单.xlsx"], EN_CHATTER25 + ["[Photo]"]), 13, 240), 13,
               grey, "meta")
        c.text_right(c.w - 16, y + 6, ["10:31", "10:02", "09:47", ui(rng, k, ["昨天"], ["Yesterday"]), "12/14", "12/13", "12/12",
                                       "12/11", "12/10", "12/9"][i], 11, grey, "time")
    c.image = Image.blend(c.image, Image.new("RGB", c.image.size, (0, 0, 0)), 0.6)
    c.draw = ImageDraw.Draw(c.image)
    text = request_text2(rng, k, joined=rng.random() < 0.5)
    lines = wrap(c, text, 15, c.w - 84)
    h = 250 + len(lines) * 23
    y = (c.h - h) / 2
    hidden = [c.px(22), c.px(y), c.px(c.w - 22), c.px(y + h)]  # the list's texts the card covers are no longer seen
    c.drawn = [t for t in c.drawn if t["box"][3] <= hidden[1] or t["box"][1] >= hidden[3]
               or t["box"][2] <= hidden[0] or t["box"][0] >= hidden[2]]
    c.rect(22, y, c.w - 44, h, (255, 255, 255), radius=16)
    red = (255, 80, 60)
    c.rect(22, y, c.w - 44, 44, red, radius=16)
    c.rect(22, y + 28, c.w - 44, 16, red)
    c.text(40, y + 11, "DING", 17, (255, 255, 255), "chrome", bold=True)
    c.text_right(c.w - 40, y + 14, ui(rng, k, ["应用内提醒", "电话提醒"], ["In-app", "Phone call"]), 12, (255, 236, 230), "chrome")
    dot(c, 40, y + 60, 42, rng, k["asker"])
    c.text(92, y + 60, k["asker"], 16, (30, 30, 30), "sender", bold=True)
    c.text(92, y + 84, ui(rng, k, ["发来一条 DING · {t}"], ["sent you a DING · {t}"]).format(t=when25(rng, k)), 12, (130, 130, 130), "meta")
    yy = y + 120
    for line in lines:
        c.text(40, yy, line, 15, (30, 30, 30), "body")
        yy += 23
    got = ui(rng, k, ["接收人：你、{a}、{b}"], ["To: you, {a}, {b}"]).format(a=d[1], b=d[3])
    c.text(40, yy + 10, fit(c, got, 12, c.w - 84), 12, (130, 130, 130), "meta")
    c.text(40, yy + 32, ui(rng, k, ["%d 人未读"], ["%d unread"]) % rng.randrange(1, 3), 12, red, "chrome")
    for i, b in enumerate(ui(rng, k, [["稍后提醒", "回复"]], [["Later", "Reply"]])):
        bx = 40 + i * 160
        c.rect(bx, y + h - 56, 146, 40, red if i else (242, 242, 242), radius=20)
        c.text(bx + (146 - c.width(b, 14)) / 2, y + h - 46, b, 14, (255, 255, 255) if i else (40, 40, 40), "chrome")
    return c, k["truth"]


LOOKS25 = {name[2:]: f for name, f in globals().items() if name.startswith("o_")}


if __name__ == "__main__":
    novel.main_of(LOOKS25, "novel25.")
