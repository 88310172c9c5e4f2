#!/usr/bin/python3 -B
"""A twenty-eighth group of screens, all from design agencies and studios at
work (a creative brief intake form as the project system shows it submitted,
a paper job bag photographed on the studio desk, the studio's traffic sheet
with a new job at the foot, a proofing round with its approvers and
comments, a message in the agency's client portal, the studio's chat channel
in compact lines, a print quote request by mail, a brand-asset request on
the company intranet), with names, deliverables, asks, sizes, deadlines,
labels and chatter of their own.

These looks and this vocabulary train no model but the requester's and the size and
deadline one, and those only up to its last trained group
(gen.novel_trainable); a later group's score is a check of how far the engine
reads screens it was not fitted to.

  /usr/bin/python3 -B novel28.py --out DIR [--seed novel28] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel28.<look>", held out), so score.py reads the set
unchanged.
"""

import gen
import novel
from draw import Canvas
from novel import chip, dot, due, lines_at, mix, pick, request_text2, wrap
from novel5 import fit, ui
from novel16 import field, pen_text, photographed
from novel19 import monitor_photo, said

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

SURNAMES28 = "丘官巨闪邗尉过操"
COMMON28 = "马胡郭朱罗高蔡彭"
COMPOUND28 = ["子车", "徐离", "单于"]
GIVEN28 = ["揽月", "星阑", "霁川", "望岫", "鹤汀", "松岚", "隽永", "小棠", "雨霏", "若汐", "梓睿", "佳慧", "梦洁", "欣然", "志勇",
           "俊峰", "文斌", "明辉", "国华", "琤", "璠", "沣", "蕙", "璇"]
EN_FIRST28 = ["Thibault", "Bettina", "Dympna", "Gwendolen", "Orlando", "Romilly", "Sacha", "Umberto", "Magdalena", "Ignacio",
              "Maximilian", "Oriel", "Vivienne", "Wendell"]
EN_LAST28 = ["Glanville", "Ingleby", "Jessop", "Lanchester", "Mablethorpe", "Northcote", "Quinlivan", "Rowntree", "Sandilands",
             "Thistlethwaite", "Vickery", "Whitmore"]
PINYIN28 = ["Ma Yuting", "Hu Qingyao", "Guo Yanzhi", "Zhu Wanru", "Luo Jinghuai", "Cai Mingyue", "Gao Shuwan", "Peng Lanzhi"]

DELIVERABLES28 = [("品牌手册内页", "手册"), ("包装盒展开图", "展开图"), ("展台主背景", "展台"), ("产品画册", "画册"),
                  ("节气海报", "节气海报"), ("周年庆主视觉", "周年庆"), ("客户答谢宴邀请函", "邀请函"), ("订货会手册", "订货会")]
EN_DELIVERABLES28 = [("capabilities brochure", "brochure"), ("set of exhibition stand graphics", "stand graphics"),
                     ("packaging dieline artwork", "dieline"), ("anniversary key visual", "key visual"),
                     ("trifold leaflet", "trifold"), ("thank-you dinner invitation", "invitation"),
                     ("seasonal lookbook", "lookbook")]
# what each look's asker is most likely to want
INTAKE28 = ([("新品上市主视觉", "主视觉"), ("门店促销物料", "促销物料"), ("社媒九宫格", "九宫格"), ("快闪店视觉", "快闪")],
            [("launch key visual", "key visual"), ("retail POS kit", "POS"), ("social carousel", "carousel"),
             ("set of pop-up store graphics", "pop-up")])
JOB28 = ([("年度社会责任报告", "社会责任报告"), ("产品目录", "目录"), ("礼品纸袋", "纸袋"), ("信封信纸", "信封")],
         [("impact report", "impact report"), ("product catalogue", "catalogue"), ("paper carrier bag", "carrier bag"),
          ("letterhead and envelope set", "letterhead")])
PROOF28 = ([("横版延展", "延展"), ("朋友圈广告尺寸", "朋友圈"), ("竖版海报", "竖版")],
           [("landscape adaptation", "adaptation"), ("story-size version", "story"), ("portrait cut-down", "cut-down")])
BRAND28 = ([("联名logo组合", "logo组合"), ("部门汇报模板", "汇报模板"), ("邮件签名档", "签名档"), ("员工胸牌", "胸牌")],
           [("co-branded logo lockup", "lockup"), ("team slide template", "slide template"),
            ("email signature banner", "signature"), ("staff ID card", "ID card")])
QUOTE28 = ([("产品折页", "折页"), ("不干胶贴纸", "不干胶"), ("台历", "台历"), ("明信片套装", "明信片")],
           [("folded leaflet", "leaflet"), ("desk calendar", "desk calendar"), ("postcard set", "postcard"),
            ("sheet of die-cut stickers", "stickers")])

ASKS28 = ["想请工作室做一套{d}", "{d}这单想排给设计", "客户要一个{d}，辛苦安排", "能接个{d}吗", "新单：{d}", "辛苦出一稿{d}"]
EN_ASKS28 = ["Could the studio take on a {d}?", "New job in: a {d}", "Client is after a {d}", "Can we brief in a {d}?",
             "We'd like to commission a {d}", "Could you pencil in a {d}?"]
# a print buyer asks for a price and the artwork in one go
QUOTE_ASKS28 = (["麻烦报个价，{d}连设计带印刷一起做", "想询个价：{d}，设计印刷都交给你们", "{d}想找你们设计加印刷，先要个报价"],
                ["Could you quote for a {d}, design and print?", "Looking for a price on a {d}, artwork included",
                 "Please can we have a quote for a {d}, including the design?"])
# a client writing to its agency
CLIENT_ASKS28 = (["我们想再做一个{d}", "想请贵司做个{d}", "下一个需求：{d}"],
                 ["We'd love you to do a {d} next", "Could you do a {d} for us?", "Next one on our list: a {d}"])
SIZES28 = [("285×210mm", "285mm×210mm"), ("A2 横向", "A2"), ("宽80 高200公分", "80cm×200cm"), ("1350*1800", "1350×1800"),
           ("140×140毫米", "140mm×140mm"), ("宽4.8米 高2.4米", "4.8m×2.4m"), ("1640×624", "1640×624"), ("3000x2000", "3000×2000"),
           ("宽1.5米 高3米", "1.5m×3m")]
EN_SIZES28 = [("285 x 210 mm", "285mm×210mm"), ("A2 sideways", "A2"), ("80 x 200 cm", "80cm×200cm"),
              ("4.8m wide by 2.4m high", "4.8m×2.4m"), ("140mm square", "140mm×140mm"), ("1640 x 624", "1640×624"),
              ("3000 x 2000 px", "3000×2000")]
# what printed matter and screens measure
PRINT_SIZES28 = ([("285×210mm", "285mm×210mm"), ("A2 横向", "A2"), ("140×140毫米", "140mm×140mm"), ("B4 竖向", "B4"),
                  ("430×320mm 展开", "430mm×320mm")],
                 [("285 x 210 mm", "285mm×210mm"), ("A2 sideways", "A2"), ("140mm square", "140mm×140mm"), ("B4 upright", "B4")])
SCREEN_SIZES28 = ([("1350*1800", "1350×1800"), ("1640×624", "1640×624"), ("3000x2000", "3000×2000"), ("1170*1560", "1170×1560")],
                  [("1640 x 624", "1640×624"), ("3000 x 2000 px", "3000×2000"), ("1170 by 1560", "1170×1560")])
SIZE_FORMS28 = ["尺寸做{s}", "净尺寸{s}", "成稿按{s}", "尺寸拟定{s}"]
EN_SIZE_FORMS28 = ["flat size {s}", "size-wise {s}", "we're thinking {s}", "size it at {s}"]
DEADLINES28 = [("周二中午十二点前", "周二中午十二点"), ("12.23前", "12.23"), ("下周三开会前", "下周三开会"),
               ("后天傍晚六点前", "后天傍晚六点"), ("本周五下午三点", "本周五下午三点"), ("冬至之前", "冬至"), ("六个工作日内", "六个工作日"),
               ("1月6日", "1月6日")]
EN_DEADLINES28 = [("by 23 December", "23 December"), ("by end of play Thursday", "end of play Thursday"),
                  ("by the 4th of January", "4th of January"), ("before our Monday client call", "Monday client call"),
                  ("by Weds 11am", "Weds 11am"), ("within six working days", "six working days")]
DEADLINE_FORMS28 = ["{t}要发客户", "{t}要进印厂", "{t}先看一版方向", "{t}务必定稿"]
EN_DEADLINE_FORMS28 = ["client wants it {t}", "{t} - workable?", "{t} for the print run", "hoping to sign off {t}"]
CHATTER28 = ["打样机今天保养", "谁把Pantone色卡借走了", "楼下奶茶拼单", "下午三点全员评审", "服务器上的字体包更新了"]
EN_CHATTER28 = ["Proof printer is warming up", "Who has the Pantone fan deck?", "Crit at 4 in the big room",
                "New font licences are on the server"]
ACKS28 = ["好，我先搭个框架", "收到，明早给你看方向", "行，先把素材包发我", "可以，排在这周"]
EN_ACKS28 = ["Roughs by Thursday", "Yep, send the assets my way", "Booked it in", "Will confirm timings this arvo"]
CLIENTS28 = (["云杉茶业", "拾味食品", "沐光家居", "恒岳地产", "青屿酒店"],
             ["Halden Tea Co.", "Copperleaf Foods", "Brightmoor Homes", "Saltire Hotels", "Quayside Cycles"])


def person28(rng, english=False):
    r = rng.random()
    if english and r < 0.75 or not english and r < 0.08:
        first = rng.choice(EN_FIRST28)
        return first + (" " + rng.choice(EN_LAST28) if rng.random() < 0.6 else "")
    if r < 0.2:  # pinyin, or an English first name with a Chinese surname
        return rng.choice(PINYIN28) if rng.random() < 0.5 else rng.choice(EN_FIRST28) + " " + rng.choice(COMMON28)
    if r < 0.26:
        return rng.choice(COMPOUND28) + rng.choice(GIVEN28)
    surname = rng.choice(COMMON28) if rng.random() < 0.55 else rng.choice(SURNAMES28)
    return surname + rng.choice(GIVEN28)


def mend28(form, deadline_text):
    """This group's phrasings read with each of its deadlines as they are."""
    return form


WORDS28 = dict(person=person28, deliverables=(DELIVERABLES28, EN_DELIVERABLES28), asks=(ASKS28, EN_ASKS28),
               sizes=(SIZES28, EN_SIZES28), deadlines=(DEADLINES28, EN_DEADLINES28),
               size_forms=(SIZE_FORMS28, EN_SIZE_FORMS28), deadline_forms=(DEADLINE_FORMS28, EN_DEADLINE_FORMS28), mend=mend28)


def content28(rng, deliverables=None, sizes=None, asks=None, no_size=0.12, no_deadline=0.1):
    """content() in this group's words, with a look's own deliverables, sizes and asks where given. About one Chinese
    screen in six is mixed: the software's own labels in English, English names among the Chinese ones."""
    words = dict(WORDS28, deliverables=deliverables or WORDS28["deliverables"], sizes=sizes or WORDS28["sizes"],
                 asks=asks or WORDS28["asks"])
    k = novel.content_in(rng, words, no_size, no_deadline)
    novel.mix_ui(rng, k, EN_FIRST28, EN_LAST28, (1, 3))
    k["client"] = pick(rng, k, *CLIENTS28)
    return k


def when28(rng, k):
    return ui(rng, k, ["刚刚", "12分钟前", "09:38", "昨天 17:55"], ["just now", "12 min ago", "9:38 AM", "Yesterday 5:55 PM"])


def section(c, x, y, w, title, fg, rule):
    """A form's numbered section head with its rule; returns where the rows start."""
    c.text(x, y, title, 15, fg, "chrome", bold=True)
    c.rect(x, y + 28, w, 1, rule)
    return y + 44


# ---------------------------------------------------------------- looks

def bb_brief_intake(rng, scale, fonts):
    """An agency's creative brief intake form as its project system shows it once submitted: numbered sections of
    label and value rows (the client's brief owner, the account manager, the approver), the deliverable, size and
    due date in fields of their own over the description, the studio team and the brief's activity on the right."""
    k = content28(rng, INTAKE28, no_size=0.15, no_deadline=0.15)
    c = Canvas(1260, 900, scale, (245, 246, 248), fonts)
    fg, grey, rule = (30, 33, 40), (112, 117, 128), (226, 228, 232)
    accent = rng.choice([(222, 72, 85), (20, 120, 110), (60, 80, 200)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 56, (255, 255, 255))
    c.rect(0, 56, c.w, 1, rule)
    c.text(24, 17, ui(rng, k, ["橙格创意 · 项目中台"], ["Fieldnote Creative · Workroom"]), 16, accent, "chrome", bold=True)
    c.text(330, 20, ui(rng, k, ["项目   简报   排期   文件   报价"], ["Projects   Briefs   Schedule   Files   Estimates"]), 13, grey,
           "chrome")
    c.text_right(c.w - 24, 20, d[5], 13, grey, "meta")
    x, w = 40, 800
    c.rect(x - 16, 72, w + 32, 810, (255, 255, 255), radius=8)
    c.text(x, 90, ui(rng, k, ["创意简报 BR-%d"], ["Creative brief BR-%d"]) % rng.randrange(1000, 9999), 12, grey, "meta")
    c.text(x, 112, "%s · %s" % (k["client"], k["deliverable"]), 22, fg, "meta", bold=True)
    nx = chip(c, x, 150, ui(rng, k, ["已提交"], ["Submitted"]), 12, (255, 255, 255), accent, "chrome")
    c.text(nx + 4, 154, ui(rng, k, ["提交于 12月15日 16:20"], ["Submitted 15 Dec, 4:20 PM"]), 12, grey, "time")
    y = section(c, x, 196, w, ui(rng, k, ["1  客户与联系人"], ["1  Client & contacts"]), fg, rule)
    owner = k["asker"] + (pick(rng, k, ["（品牌部）", "（市场部）"], [" (Brand)", " (Marketing)"]) if rng.random() < 0.4 else "")
    rows = [(ui(rng, k, ["客户"], ["Client"]), k["client"], "meta"), (ui(rng, k, ["简报提交人"], ["Brief owner"]), owner, "sender"),
            (ui(rng, k, ["客户经理"], ["Account manager"]), d[0], "meta"),
            (ui(rng, k, ["客户方审批人"], ["Client approver"]), d[1], "meta")]
    for i, (label, value, role) in enumerate(rows):
        field(c, x + (i % 2) * 400, y + (i // 2) * 34, label, fit(c, value, 14, 250), 14, fg, grey, role, 130)
    y = section(c, x, y + 84, w, ui(rng, k, ["2  需求"], ["2  The ask"]), fg, rule)
    asked = [(ui(rng, k, ["交付物"], ["Deliverable"]), k["deliverable"], "meta"),
             (ui(rng, k, ["规格"], ["Size"]), k["size_text"] or ui(rng, k, ["待确认"], ["TBC"]), "meta"),
             (ui(rng, k, ["交付日期"], ["Due"]), due(k) or ui(rng, k, ["待定"], ["TBC"]), "meta")]
    for i, (label, value, role) in enumerate(asked):
        field(c, x, y + i * 34, label, value, 14, fg, grey, role, 130)
    y += 112
    c.text(x, y, ui(rng, k, ["需求描述"], ["Description"]), 14, grey, "chrome")
    story = pick(rng, k, ["春季新品下月上市，需要一套主视觉贯穿线上线下。", "今年想把门店和线上的调性统一起来。"],
                 ["Spring range lands next month and needs one look across store and social.",
                  "We want store and online to finally feel like one brand."])
    end = k["ask"][-1] in "?吗"
    text = k["ask"] + ((" " if end else ". ") if k["english"] else "？" if end else "。") + story
    c.rect(x, y + 26, w, 110, (248, 249, 251), radius=6, outline=rule)
    lines_at(c, x + 14, y + 38, text, 14, fg, "body", w - 28, 1.6)
    y = section(c, x, y + 160, w, ui(rng, k, ["3  目标与受众"], ["3  Objective & audience"]), fg, rule)
    lines_at(c, x, y, pick(rng, k, ["目标：新品首月动销；受众：25–40 岁一二线城市女性。"],
                            ["Goal: first-month sell-through. Audience: urban 25–40s who buy on their phones."]), 14, fg, "meta",
             w)
    sx, sw = 880, c.w - 880 - 24
    c.rect(sx, 72, sw, 250, (255, 255, 255), radius=8)
    c.text(sx + 18, 90, ui(rng, k, ["工作室团队"], ["Studio team"]), 14, fg, "chrome", bold=True)
    team = [(d[2], ui(rng, k, ["创意总监"], ["Creative director"])), (d[3], ui(rng, k, ["设计师"], ["Designer"])),
            (d[4], ui(rng, k, ["制作统筹"], ["Producer"]))]
    for i, (name, role_label) in enumerate(team):
        dot(c, sx + 18, 126 + i * 62, 36, rng, name)
        c.text(sx + 64, 126 + i * 62, name, 13, fg, "meta", bold=True)
        c.text(sx + 64, 146 + i * 62, role_label, 11, grey, "meta")
    c.rect(sx, 338, sw, 380, (255, 255, 255), radius=8)
    c.text(sx + 18, 356, ui(rng, k, ["动态"], ["Activity"]), 14, fg, "chrome", bold=True)
    events = [ui(rng, k, ["{n} 提交了简报"], ["{n} submitted the brief"]).format(n=k["asker"]),
              ui(rng, k, ["{n} 指派给了工作室"], ["{n} assigned it to the studio"]).format(n=d[0]),
              ui(rng, k, ["{n} 评论：预算再确认一下"], ["{n} commented: budget to confirm"]).format(n=d[2]),
              ui(rng, k, ["{n} 上传了 参考图.zip"], ["{n} uploaded references.zip"]).format(n=d[1])]
    yy = 394
    for i, event in enumerate(events[:rng.randrange(2, 5)]):
        c.circle(sx + 20, yy + 4, 8, accent if i == 0 else (200, 203, 212))
        yy = lines_at(c, sx + 40, yy, event, 12, fg, "meta", sw - 60, 1.45)
        c.text(sx + 40, yy, ui(rng, k, [["12月15日", "12月15日", "12月16日", "今天"]], [["Dec 15", "Dec 15", "Dec 16", "Today"]])[i],
               11, grey, "time")
        yy += 30
    c.rect(sx, 740, 150, 40, accent, radius=6)
    c.text(sx + 18, 751, ui(rng, k, ["接收简报"], ["Accept brief"]), 14, (255, 255, 255), "chrome", bold=True)
    c.text(sx + 172, 751, ui(rng, k, ["提问"], ["Ask a question"]), 14, accent, "chrome")
    return c, k["truth"]


HAND28 = ("/usr/share/fonts/opentype/noto/NotoSerifCJK-Light.ttc", 2, "/usr/share/fonts/opentype/noto/NotoSerifCJK-Light.ttc", 2)


def bb_job_bag(rng, scale, fonts):
    """A studio's paper job bag lying on the desk, photographed: the printed docket on kraft card with the job's
    fields filled in by pen (requested by, account handler, designer, size, due), the instructions box, the stage
    sign-off table with who signed and when, and the printed reminder at the foot."""
    k = content28(rng, JOB28, PRINT_SIZES28, no_size=0.15)
    kraft = rng.choice([(214, 190, 150), (222, 200, 160), (205, 180, 140)])
    c = Canvas(900, 1180, scale, kraft, fonts)
    ink, pen = (60, 40, 25), rng.choice([(25, 40, 120), (30, 30, 36), (20, 70, 60)])
    d = k["decoys"]
    title = ui(rng, k, ["工 单 袋"], ["JOB BAG"])
    c.text(60, 50, title, 30, ink, "meta", bold=True)
    c.text(60, 96, ui(rng, k, ["橡果设计工作室 · 所有打样请放回袋内"], ["Acorn & Vale Studio · keep every proof in this bag"]), 13,
           ink, "meta")
    c.rect(600, 44, 240, 70, None, outline=ink)
    c.text(612, 52, ui(rng, k, ["工单号"], ["Job no."]), 12, ink, "chrome")
    c.text(612, 74, "J%05d" % rng.randrange(10 ** 5), 24, ink, "meta", bold=True)
    rows = [(ui(rng, k, ["开单日期"], ["Date opened"]), ui(rng, k, ["12月14日"], ["14/12"]), "time"),
            (ui(rng, k, ["客户"], ["Client"]), k["client"], "meta"),
            (ui(rng, k, ["项目名称"], ["Job title"]), k["deliverable"], "meta"),
            (ui(rng, k, ["下单人"], ["Requested by"]), k["asker"], "sender"),
            (ui(rng, k, ["客户执行"], ["Account handler"]), d[0], "meta"),
            (ui(rng, k, ["设计"], ["Designer"]), d[1], "meta"),
            (ui(rng, k, ["成品尺寸"], ["Finished size"]), k["size_text"], "meta"),
            (ui(rng, k, ["交稿日期"], ["Artwork due"]), due(k), "meta")]
    y = 140
    for label, value, role in rows:
        c.text(60, y + 12, label, 15, ink, "chrome")
        c.rect(230, y + 38, 610, 1, ink)
        if value:
            size = 20 if c.width(value, 20) < 560 else 16
            pen_text(c, HAND28, 244, y + 8, value, size, pen, role)
        y += 50
    c.text(60, y + 16, ui(rng, k, ["制作要求"], ["Instructions"]), 15, ink, "chrome", bold=True)
    c.rect(60, y + 44, 780, 190, None, outline=ink)
    side = pick(rng, k, ["色调参考去年那版，logo用新版", "纸张客户想要有手感的", "先出两个方向"],
                ["Keep last year's colours, new logo", "Client likes an uncoated stock", "Two routes to start"])
    ask = k["ask"] + ("" if k["english"] or k["ask"].endswith("吗") else "。")
    for i, line in enumerate(wrap(c, ask + "\n" + side, 19, 740)[:5]):
        pen_text(c, HAND28, 76, y + 60 + i * 34, line, 19, pen, "body" if i < len(wrap(c, ask, 19, 740)) else "meta")
    y += 262
    heads = ui(rng, k, [["阶段", "经手人", "日期"]], [["Stage", "Signed", "Date"]])
    xs = [60, 330, 600]
    c.rect(60, y, 780, 34, mix(kraft, ink, 0.12), outline=ink)
    for xx, h in zip(xs, heads):
        c.text(xx + 12, y + 8, h, 14, ink, "chrome", bold=True)
    stages = ui(rng, k, [["简报", "初稿", "客户打样", "完稿", "印刷"]], [["Brief", "Concepts", "Client proof", "Final artwork", "Print"]])
    signed = [(d[0], "14/12"), (d[1], "15/12")][:rng.randrange(1, 3)]
    for i, stage in enumerate(stages):
        yy = y + 34 + i * 44
        c.rect(60, yy, 780, 44, None, outline=ink)
        for xx in xs[1:]:
            c.rect(xx, yy, 1, 44, ink)
        c.text(72, yy + 13, stage, 14, ink, "chrome")
        if i < len(signed):
            pen_text(c, HAND28, 342, yy + 9, signed[i][0], 17, pen, "meta")
            pen_text(c, HAND28, 612, yy + 9, signed[i][1], 17, pen, "time")
    c.text(60, c.h - 60, ui(rng, k, ["完稿前须经客户签字确认 · 改稿超过三轮另计费用"],
                                ["Client signature before final artwork · more than three rounds of changes are charged"]), 12,
           ink, "meta")
    photographed(c, rng)
    return c, k["truth"]


def sheet_row(c, y, h, xs, values, fg, rule, fill=None):
    """One row of a spreadsheet: its cells' text at the top left of each cell, cut at the cell's edge, the grid drawn
    over."""
    if fill:
        c.rect(xs[0], y, xs[-1] - xs[0], h, fill)
    c.rect(xs[0], y + h - 1, xs[-1] - xs[0], 1, rule)
    for x in xs:
        c.rect(x, y, 1, h, rule)
    for x, right, (text, role) in zip(xs, xs[1:], values):
        c.text(x + 6, y + 6, fit(c, text, 12, right - x - 10), 12, fg, role)


def bb_traffic_sheet(rng, scale, fonts):
    """The studio's traffic sheet in an online spreadsheet: this week's jobs, each row with its client, who asked,
    who in the studio has it, its state and a short note; the account team's new job at the foot, filled in this
    morning and highlighted, its whole request in the notes cell; sheet tabs and the last editor at the bottom."""
    k = content28(rng)
    c = Canvas(1360, 820, scale, (255, 255, 255), fonts)
    fg, grey, rule = (32, 33, 36), (95, 99, 104), (218, 220, 224)
    d = k["decoys"]
    c.rect(0, 0, c.w, 64, (249, 251, 253))
    c.text(20, 10, ui(rng, k, ["工作室排期表 2026"], ["Studio traffic 2026"]), 17, fg, "chrome")
    c.text(20, 38, ui(rng, k, ["文件  编辑  查看  插入  格式  数据  工具"], ["File  Edit  View  Insert  Format  Data  Tools"]), 12, grey,
           "chrome")
    c.text_right(c.w - 20, 24, ui(rng, k, ["共享"], ["Share"]), 13, (26, 115, 232), "chrome", bold=True)
    c.rect(0, 64, c.w, 34, (255, 255, 255))
    c.rect(0, 97, c.w, 1, rule)
    c.text(14, 73, "F%d" % rng.randrange(10, 14), 12, grey, "chrome")
    c.text(80, 73, "fx", 12, grey, "chrome")
    heads = ui(rng, k, [["#", "登记日期", "客户", "项目", "需求人", "设计", "状态", "备注"]],
               [["#", "Date in", "Client", "Job", "Requested by", "Studio", "Status", "Notes"]])
    xs = [30, 70, 160, 300, 480, 620, 740, 840, c.w - 10]
    c.rect(0, 98, c.w, 24, (248, 249, 250))
    for x, letter in zip(xs, "ABCDEFGHI"):
        c.text(x + 6, 102, letter, 11, grey, "chrome")
    c.text(xs[0] + 6, 130, ui(rng, k, ["第51周 · 本周在制"], ["Week 51 · jobs in the studio"]), 14, fg, "chrome", bold=True)
    y = 156
    sheet_row(c, y, 26, xs, [(h, "chrome") for h in heads], fg, rule, (232, 240, 254))
    y += 26
    jobs = pick(rng, k, [["春节礼盒", "官网首页改版", "年会背景", "菜单更新", "招商手册", "店招翻新", "公众号封面"]],
                [["New year gift box", "Homepage refresh", "Conference stage", "Menu update", "Franchise pack", "Shop sign",
                  "Newsletter cover"]])
    states = ui(rng, k, [["进行中", "待客户反馈", "第二轮修改", "已完成", "暂停"]], [["In progress", "With client", "Round 2", "Done", "On hold"]])
    notes = pick(rng, k, [["v2 已发 12/11", "等客户给文案", "印厂已下单", "", "客户预算冻结", "终稿已归档"]],
                 [["v2 sent 11/12", "waiting on copy", "print PO raised", "", "client budget frozen", "finals archived"]])
    clients = CLIENTS28[1 if k["english"] else 0]
    for i in range(rng.randrange(6, 9)):
        row = [(str(i + 1), "meta"), ("12/%02d" % rng.randrange(1, 15), "time"), (clients[i % 5], "meta"),
               (jobs[i % len(jobs)], "meta"), (d[i % 6], "meta"), (d[(i + 3) % 6], "meta"),
               (states[i % len(states)], "chrome"), (notes[i % len(notes)], "meta")]
        sheet_row(c, y, 26, xs, row, grey if states[i % len(states)] in ("已完成", "Done") else fg, rule)
        y += 26
    lines = wrap(c, request_text2(rng, k, joined=True), 12, xs[-1] - xs[-2] - 12)
    h = max(26, 10 + len(lines) * 18)
    new = [(str(i + 2), "meta"), ("12/16", "time"), (k["client"], "meta"), (fit(c, k["deliverable"], 12, 170), "meta"),
           (k["asker"], "sender"), ("", "meta"), (ui(rng, k, ["新 · 待排"], ["New"]), "chrome"), ("", "meta")]
    sheet_row(c, y, h, xs, new, fg, rule, (255, 242, 204))
    for j, line in enumerate(lines):
        c.text(xs[-2] + 6, y + 6 + j * 18, line, 12, fg, "body")
    c.rect(xs[-4], y, xs[-3] - xs[-4], h, None, outline=(26, 115, 232))
    y += h
    while y < c.h - 66:
        sheet_row(c, y, 26, xs, [], fg, rule)
        y += 26
    c.rect(0, c.h - 40, c.w, 40, (241, 243, 244))
    for i, tab in enumerate(ui(rng, k, [["排期", "人力", "休假", "归档"]], [["Traffic", "Resourcing", "Holidays", "Archive"]])):
        c.text(60 + i * 110, c.h - 28, tab, 12, (26, 115, 232) if i == 0 else grey, "chrome", bold=i == 0)
    c.text_right(c.w - 20, c.h - 28, ui(rng, k, ["{n} 最后编辑于 9:12"], ["Last edit by {n} at 9:12"]).format(n=d[5]), 12, grey,
                 "meta")
    return c, k["truth"]


def proof_art(c, rng, k, x, y, w, h, accent):
    """The proof on the viewer's page: a poster's blocks and headline, and the reviewers' numbered pins on it."""
    c.rect(x, y, w, h, (255, 255, 255))
    c.rect(x + 24, y + 24, w - 48, h * 0.55, mix(accent, (255, 255, 255), 0.35))
    c.circle(x + w * 0.55, y + h * 0.12, w * 0.32, mix(accent, (255, 255, 255), 0.6))
    head = pick(rng, k, ["一口入冬", "把山野带回家", "暖意上新"], ["Winter, poured slowly", "Bring the hills home", "New for the cold"])
    c.text(x + 40, y + h * 0.62, head, 26, (30, 30, 30), "chrome", bold=True)
    c.text(x + 40, y + h * 0.62 + 44, k["client"], 14, (90, 90, 90), "chrome")
    c.rect(x + 40, y + h - 70, 110, 34, accent, radius=4)
    for i, (px, py) in enumerate([(0.8, 0.2), (0.3, 0.88)]):
        c.circle(x + w * px, y + h * py, 24, (240, 60, 60))
        c.text(x + w * px + 8, y + h * py + 3, str(i + 1), 13, (255, 255, 255), "chrome", bold=True)


def bb_proof_round(rng, scale, fonts):
    """An online proofing tool on a round of a poster: the proof in the viewer with numbered pins, the round and who
    uploaded it in the top bar; on the right the approvers with their decisions (the client among them) and the
    comments, where the client's brand lead asks the studio for another version once this one is signed off."""
    k = content28(rng, PROOF28, SCREEN_SIZES28, CLIENT_ASKS28)
    dark = rng.random() < 0.55
    bg, panel, fg, grey = ((28, 29, 33), (38, 40, 46), (228, 230, 235), (146, 150, 160)) if dark else \
        ((232, 234, 238), (255, 255, 255), (30, 32, 38), (110, 114, 124))
    rule = mix(panel, fg, 0.12)
    accent = rng.choice([(250, 120, 40), (40, 150, 200), (150, 90, 210)])
    c = Canvas(1320, 840, scale, bg, fonts)
    d = k["decoys"]
    c.rect(0, 0, c.w, 54, panel)
    c.rect(0, 54, c.w, 1, rule)
    name = "%s_%s_R2.pdf" % (k["client"].replace(" ", "").rstrip("."), pick(rng, k, ["海报"], ["poster"]))
    c.text(20, 10, name, 15, fg, "meta", bold=True)
    c.text(20, 32, ui(rng, k, ["第 2 轮 · 版本 3 · {n} 上传于 12月15日"], ["Round 2 · v3 · uploaded by {n} on 15 Dec"]).format(n=d[4]),
           11, grey, "meta")
    c.text_right(900, 18, ui(rng, k, ["适合页面   100%   对比上一轮"], ["Fit   100%   Compare with round 1"]), 12, grey, "chrome")
    proof_art(c, rng, k, 200, 80, 520, 720, accent)
    px, pw = 940, c.w - 940
    c.rect(px, 55, pw, c.h - 55, panel)
    c.rect(px, 55, 1, c.h - 55, rule)
    c.text(px + 20, 72, ui(rng, k, ["审批人"], ["Approvers"]), 14, fg, "chrome", bold=True)
    verdicts = [(d[0], ui(rng, k, ["已通过"], ["Approved"]), (60, 170, 100)),
                (d[1], ui(rng, k, ["需修改"], ["Changes requested"]), (230, 150, 40)),
                (k["asker"], ui(rng, k, ["待审"], ["Pending"]), grey)]
    rng.shuffle(verdicts)
    for i, (who, verdict, colour) in enumerate(verdicts):
        yy = 104 + i * 34
        dot(c, px + 20, yy, 24, rng, who)
        c.text(px + 54, yy + 3, who, 13, fg, "meta")
        c.text_right(c.w - 20, yy + 3, verdict, 12, colour, "chrome")
    y = 220
    c.rect(px, y, pw, 1, rule)
    c.text(px + 20, y + 16, ui(rng, k, ["评论 (%d)"], ["Comments (%d)"]) % rng.randrange(3, 7), 14, fg, "chrome", bold=True)
    y += 52
    posts = [(d[1], "1", pick(rng, k, ["logo 再放大一点", "标题字距收紧些"], ["Logo could be a touch bigger", "Tighten the headline"])),
             (d[0], "2", pick(rng, k, ["底部日期改成 1月8日", "二维码换成新链接"], ["Date line should read 8 Jan", "Swap in the new QR code"])),
             (k["asker"], "", request_text2(rng, k, joined=rng.random() < 0.5))]
    if rng.random() < 0.6:
        posts.append((d[3], "", pick(rng, k, ACKS28, EN_ACKS28)))
    for who, pin, text in posts:
        mine = who == k["asker"]
        dot(c, px + 20, y, 28, rng, who)
        c.text(px + 58, y, who, 13, fg, "sender" if mine else "meta", bold=True)
        tag = ui(rng, k, ["客户"], ["Client"]) if who in (k["asker"], d[1]) else ui(rng, k, ["工作室"], ["Studio"])
        chip(c, px + 64 + c.width(who, 13, True), y - 3, tag, 10, fg, mix(panel, accent, 0.25), "chrome")
        c.text(px + 58, y + 20, (ui(rng, k, ["标注 #"], ["Pin #"]) + pin + " · " if pin else "") + when28(rng, k), 11, grey, "time")
        y = lines_at(c, px + 58, y + 42, text, 13, fg, "body" if mine else "meta", pw - 80, 1.55) + 18
    c.rect(px + 20, c.h - 60, pw - 40, 40, mix(panel, fg, 0.06), radius=6)
    c.text(px + 32, c.h - 48, ui(rng, k, ["写评论…"], ["Write a comment…"]), 12, grey, "chrome")
    return c, k["truth"]


def portal_card(c, rng, k, x, y, w, who, org, stamp, text, role, colours):
    """One message in the portal's thread: the byline (name, company, time) over the text, in a card; returns its
    bottom."""
    fg, grey, panel, rule = colours
    lines = wrap(c, text, 14, w - 92)
    h = 76 + len(lines) * 22
    c.rect(x, y, w, h, panel, radius=8, outline=rule)
    dot(c, x + 18, y + 16, 38, rng, who)
    if rng.random() < 0.5:
        c.text(x + 70, y + 16, who, 14, fg, "sender" if role == "body" else "meta", bold=True)
        c.text(x + 76 + c.width(who, 14, True), y + 17, "· " + org, 12, grey, "meta")
    else:
        label = ui(rng, k, ["来自"], ["From"])
        c.text(x + 70, y + 16, label, 12, grey, "chrome")
        c.text(x + 76 + c.width(label, 12), y + 15, who, 14, fg, "sender" if role == "body" else "meta", bold=True)
        c.text(x + 70, y + 36, org, 11, grey, "meta")
    c.text_right(x + w - 18, y + 18, stamp, 11, grey, "time")
    yy = y + 62
    for line in lines:
        c.text(x + 70, yy, line, 14, fg, role)
        yy += 22
    return y + h


def bb_client_portal(rng, scale, fonts):
    """The agency's client portal as the studio sees it: the client's projects on the left, a project's messages as
    cards with a byline each (the account director's earlier note, the client's new request, the producer looping
    someone in), and the project team and the client's contacts on the right."""
    k = content28(rng, asks=CLIENT_ASKS28)
    c = Canvas(1280, 860, scale, (242, 240, 236), fonts)
    fg, grey, panel, rule = (34, 32, 30), (118, 112, 106), (255, 255, 255), (224, 220, 214)
    accent = rng.choice([(196, 84, 52), (36, 92, 84), (70, 60, 140)])
    d = k["decoys"]
    agency = ui(rng, k, ["北岸设计 · 客户门户"], ["Northlight Studio · Client portal"])
    c.rect(0, 0, c.w, 58, accent)
    c.text(24, 17, agency, 17, (255, 255, 255), "chrome", bold=True)
    c.text_right(c.w - 24, 20, ui(rng, k, ["工作室视图 · {n}"], ["Studio view · {n}"]).format(n=d[5]), 13, (240, 236, 230), "meta")
    c.text(24, 82, ui(rng, k, ["项目"], ["Projects"]), 12, grey, "chrome", bold=True)
    projects = pick(rng, k, [["冬季上新", "官网改版", "年度画册", "门店导视"]], [["Winter launch", "Website rebuild", "Year book",
                                                                           "Store wayfinding"]])
    for i, p in enumerate(projects):
        if i == 0:
            c.rect(14, 104 + i * 38, 202, 32, mix((242, 240, 236), accent, 0.15), radius=6)
        c.text(26, 111 + i * 38, p, 13, fg, "chrome")
    x, w = 240, 700
    c.text(x, 78, "%s — %s" % (k["client"], projects[0]), 21, fg, "meta", bold=True)
    tabs = ui(rng, k, [["消息", "文件", "审批", "账单"]], [["Messages", "Files", "Approvals", "Invoices"]])
    for i, t in enumerate(tabs):
        c.text(x + i * 100, 118, t, 14, accent if i == 0 else grey, "chrome", bold=i == 0)
    c.rect(x, 144, w, 1, rule)
    colours = (fg, grey, panel, rule)
    studio, firm = ui(rng, k, ["北岸设计"], ["Northlight"]), k["client"]
    earlier = pick(rng, k, ["{n}您好，上一轮的终稿已放在“文件”里，印刷版和网页版各一套。"],
                   ["Hi {n}, the final files from last round are in Files, print and web sets both."]).format(n=k["asker"])
    greet = pick(rng, k, ["{n}，", "Hi {n}，"], ["Hi {n}, ", "{n} - "]).format(n=d[0])
    y = portal_card(c, rng, k, x, 162, w, d[0], studio, ui(rng, k, ["12月11日"], ["11 Dec"]), earlier, "meta", colours) + 14
    y = portal_card(c, rng, k, x, y, w, k["asker"], firm, when28(rng, k),
                    greet + request_text2(rng, k, joined=True), "body", colours) + 14
    if y < 680:
        note = pick(rng, k, ["已收到，我拉上 {n} 一起看排期。"], ["Thanks! Looping in {n} to check the schedule."]).format(n=d[3])
        portal_card(c, rng, k, x, y, w, d[2], studio, ui(rng, k, ["刚刚"], ["just now"]), note, "meta", colours)
    c.rect(x, c.h - 64, w, 44, panel, radius=8, outline=rule)
    c.text(x + 16, c.h - 51, ui(rng, k, ["回复客户…"], ["Reply to the client…"]), 13, grey, "chrome")
    sx, sw = 970, c.w - 970 - 20
    c.rect(sx, 78, sw, 300, panel, radius=8)
    c.text(sx + 18, 94, ui(rng, k, ["项目团队"], ["Project team"]), 14, fg, "chrome", bold=True)
    team = [(d[0], ui(rng, k, ["客户总监"], ["Account director"])), (d[3], ui(rng, k, ["设计师"], ["Designer"])),
            (d[2], ui(rng, k, ["制作"], ["Producer"]))]
    for i, (who, job) in enumerate(team):
        c.text(sx + 18, 132 + i * 54, who, 13, fg, "meta", bold=True)
        c.text(sx + 18, 152 + i * 54, job, 11, grey, "meta")
    c.rect(sx, 396, sw, 200, panel, radius=8)
    c.text(sx + 18, 412, ui(rng, k, ["客户联系人"], ["Client contacts"]), 14, fg, "chrome", bold=True)
    for i, (who, job) in enumerate([(k["asker"], ui(rng, k, ["品牌负责人"], ["Brand lead"])),
                                    (d[1], ui(rng, k, ["审批人"], ["Approver"]))]):
        c.text(sx + 18, 450 + i * 54, who, 13, fg, "meta", bold=True)
        c.text(sx + 18, 470 + i * 54, job, 11, grey, "meta")
    return c, k["truth"]


def studio_talk(rng, k, n):
    """n lines of the studio's other talk, each a different decoy's."""
    talk = EN_CHATTER28 + ["morning all", "who's on the 10 o'clock call?", "bike shed is locked again",
                           "lunch order closes at 12", "printer in bay 2 is jammed", "client loved the moodboard"] \
        if k["english"] else CHATTER28 + ["早", "十点的会谁去", "U盘谁借了", "午饭统一点了", "二号位的打印机卡纸", "客户说情绪板很喜欢"]
    start = rng.randrange(6)
    return [(k["decoys"][(start + i) % 6], line) for i, line in enumerate(rng.sample(talk, min(n, len(talk))))]


def bb_studio_channel(rng, scale, fonts):
    """The studio's chat in its compact mode: channels and direct messages on the left, each message one line of
    "time name: text" in the channel; an account manager's request among the morning's talk, someone handing it
    to a designer after; the channel's members down the right. Now and then a phone's photo of the monitor."""
    k = content28(rng)
    _, th = gen.theme(rng)
    c = Canvas(1240, 780, scale, th["bg"], fonts)
    fg, grey, accent = th["text"], th["grey"], th["accent"]
    d = k["decoys"]
    c.rect(0, 0, 230, c.h, th["side"])
    c.text(20, 20, ui(rng, k, ["半格工作室"], ["Halftone Studio"]), 16, th["side_text"], "chrome", bold=True)
    chans = ui(rng, k, [["# 工作室", "# 印务", "# 新业务", "# 灵感", "# 闲聊"]], [["# studio-floor", "# print-desk",
                                                                             "# new-business", "# inspo", "# random"]])
    for i, ch in enumerate(chans):
        if i == 0:
            c.rect(10, 62 + i * 30, 210, 26, mix(th["side"], (255, 255, 255), 0.15), radius=4)
        c.text(22, 66 + i * 30, ch, 13, th["side_text"], "chrome", bold=i == 0)
    c.text(22, 232, ui(rng, k, ["私信"], ["Direct messages"]), 12, th["side_text"], "chrome")
    for i, who in enumerate([d[4], d[1], d[5]]):
        c.text(22, 258 + i * 28, who, 13, th["side_text"], "meta")
    x, w = 252, 760
    c.text(x, 18, chans[0], 17, fg, "chrome", bold=True)
    c.text(x, 44, ui(rng, k, ["%d 位成员 · 工作室日常"], ["%d members · day-to-day in the studio"]) % rng.randrange(9, 30), 12, grey,
           "chrome")
    c.rect(x, 70, w, 1, th["rule"])
    talk = studio_talk(rng, k, 11)
    cut = rng.randrange(4, 8)
    items = talk[:cut] + [(k["asker"], request_text2(rng, k, joined=True))]
    items.append((d[2], pick(rng, k, ["@{n} 这个你接？", "@{n} 看下排得进不"], ["@{n} fancy this one?", "@{n} can you fit this in?"])
                  .format(n=d[4])))
    if rng.random() < 0.7:
        items.append((d[4], pick(rng, k, ACKS28, EN_ACKS28)))
    items += talk[cut:cut + 4]
    minute = rng.randrange(9 * 60, 10 * 60)
    # the newest line sits over the input box; older ones run up the channel
    y = max(88, c.h - 84 - sum(len(wrap(c, n + ": " + s, 14, w - 60)) * 14 * 1.55 + 6 for n, s in items))
    if y > 120:
        day = ui(rng, k, ["今天"], ["Today"])
        c.text(x + (w - c.width(day, 11)) / 2, y - 26, day, 11, grey, "time")
    for name, text in items:
        if y > c.h - 100:
            break
        role = "body" if name == k["asker"] else "meta"
        minute += rng.randrange(1, 9)
        c.text(x, y + 1, "%02d:%02d" % divmod(minute, 60), 11, grey, "time")
        y = said(c, x + 48, y, name + ": ", text, 14, fg, mix(accent, fg, 0.3), role, w - 60, 1.55) + 6
    c.rect(x, c.h - 58, w, 40, th["panel"], radius=6, outline=th["rule"])
    c.text(x + 14, c.h - 47, ui(rng, k, ["发消息到 {c}"], ["Message {c}"]).format(c=chans[0]), 13, grey, "chrome")
    mx = x + w + 24
    c.rect(mx - 12, 0, 1, c.h, th["rule"])
    c.text(mx, 20, ui(rng, k, ["成员"], ["Members"]), 13, fg, "chrome", bold=True)
    for i, who in enumerate(sorted([k["asker"]] + d[:5])):
        c.circle(mx, 58 + i * 30, 9, (60, 180, 100) if i % 3 else grey)
        c.text(mx + 18, 54 + i * 30, fit(c, who, 13, c.w - mx - 30), 13, fg, "meta")
    if rng.random() < 0.25:
        monitor_photo(c, rng)
    return c, k["truth"]


def handle28(name, rng):
    """A mail address's local part made of a name's Latin letters, or "user" and digits where it has none."""
    letters = "".join(ch for ch in name.lower() if ch.isascii() and (ch.isalpha() or ch == " ")).strip().replace(" ", ".")
    return letters or "user%03d" % rng.randrange(1000)


def bb_quote_mail(rng, scale, fonts):
    """A print buyer's mail asking the studio's print desk for a price on a job and its artwork, open in a desktop
    mail client (light or dark): the list of the folder's mail, the open mail's From, To and Cc rows, the request
    and the print terms (quantity, stock, finish), a signature, and the printer's earlier quote quoted under it."""
    k = content28(rng, QUOTE28, PRINT_SIZES28, QUOTE_ASKS28)
    dark = rng.random() < 0.35
    bg, side, fg, grey = ((30, 30, 32), (40, 40, 44), (225, 225, 228), (150, 150, 156)) if dark else \
        ((255, 255, 255), (244, 245, 247), (32, 33, 38), (112, 116, 124))
    rule = mix(bg, fg, 0.14)
    accent = rng.choice([(0, 110, 200), (180, 60, 90), (30, 130, 100)])
    c = Canvas(1300, 880, scale, bg, fonts)
    d = k["decoys"]
    c.rect(0, 0, 360, c.h, side)
    c.text(20, 18, ui(rng, k, ["收件箱 · 印务"], ["Inbox · Print desk"]), 15, fg, "chrome", bold=True)
    senders = [d[2], k["asker"], d[5], d[3], d[2], d[1]]
    subjects = pick(rng, k, [["Re: 纸样寄到了", "询价：{d}", "发票已开", "下周打样安排", "Re: 专色确认", "周五对账"]],
                    [["Re: paper samples", "Quote request: {d}", "Invoice attached", "Proof slots next week", "Re: spot colour",
                      "Friday statement"]])
    for i, (who, sub) in enumerate(zip(senders, subjects)):
        y = 60 + i * 78
        if i == 1:
            c.rect(0, y - 10, 360, 78, mix(side, accent, 0.2))
        c.text(20, y, who, 13, fg, "meta", bold=True)
        c.text_right(344, y, ui(rng, k, ["周一", "10:14", "昨天", "12/12", "12/11", "12/10"], ["Mon", "10:14", "Yesterday", "12/12"]),
                     11, grey, "time")
        c.text(20, y + 22, fit(c, sub.format(d=k["deliverable"]), 12, 320), 12, fg, "meta")
        c.text(20, y + 42, fit(c, pick(rng, k, CHATTER28, EN_CHATTER28), 11, 320), 11, grey, "meta")
    x, w = 390, c.w - 390 - 40
    c.text(x, 22, pick(rng, k, ["询价+设计：{d}"], ["Quote and artwork: {d}"]).format(d=k["deliverable"]), 19, fg, "meta", bold=True)
    mail = "%s@%s" % (handle28(k["asker"], rng), rng.choice(["yunshan-tea.cn", "copperleaf.co.uk", "saltire.com"]))
    rows = [(ui(rng, k, ["发件人："], ["From:"]), "%s <%s>" % (k["asker"], mail), "sender"),
            (ui(rng, k, ["收件人："], ["To:"]), d[0] + ui(rng, k, ["（印务）"], [" (Print desk)"]), "meta"),
            (ui(rng, k, ["抄送："], ["Cc:"]), "%s; %s" % (d[1], d[4]), "meta")]
    for i, (label, value, role) in enumerate(rows):
        field(c, x, 62 + i * 24, label, fit(c, value, 13, w - 200), 13, fg, grey, role, 70)
    c.text_right(x + w, 62, ui(rng, k, ["2026年12月16日 10:14"], ["Wed 16 Dec 2026, 10:14"]), 12, grey, "time")
    c.rect(x, 140, w, 1, rule)
    y = lines_at(c, x, 160, pick(rng, k, ["{n}你好，"], ["Hi {n},"]).format(n=d[0]), 14, fg, "meta", w)
    y = lines_at(c, x, y + 8, request_text2(rng, k, joined=rng.random() < 0.5), 14, fg, "body", w, 1.6) + 10
    terms = pick(rng, k, [["数量：3000 份", "纸张：250g 铜版纸", "工艺：覆哑膜 + 局部UV", "送货：上海仓"]],
                 [["Quantity: 3,000", "Stock: 300gsm silk", "Finish: matt lam + spot UV", "Delivery: our Leeds office"]])
    for line in terms[:rng.randrange(2, 5)]:
        c.text(x + 16, y, "- " + line, 14, fg, "meta")
        y += 24
    y = lines_at(c, x, y + 12, pick(rng, k, ["谢谢，", "麻烦了"], ["Many thanks,", "Best,"]), 14, fg, "meta", w)
    c.text(x, y + 4, k["asker"], 14, fg, "meta", bold=True)
    c.text(x, y + 28, pick(rng, k, ["采购经理 | {c}", "市场部 · {c}"], ["Procurement Manager | {c}", "Marketing, {c}"])
           .format(c=k["client"]), 12, grey, "meta")
    phone = (rng.choice([86, 44]), rng.randrange(10, 99), rng.randrange(10 ** 4), rng.randrange(10 ** 4))
    c.text(x, y + 48, "T +%d %d %04d %04d" % phone, 12, grey, "meta")
    y += 90
    c.rect(x, y, w, 1, rule)
    quote = ui(rng, k, ["在 2026年12月2日，{n} 写道："], ["On 2 Dec 2026, {n} wrote:"]).format(n=d[2])
    c.text(x, y + 14, quote, 12, grey, "quote")
    c.rect(x, y + 40, 3, 66, rule)
    lines_at(c, x + 14, y + 40, pick(rng, k, ["上次的挂历报价含税 ¥18,600，交期七天，纸样已寄出。"],
                                         ["Last quote for the wall planner was £2,140 + VAT, seven days' turnaround."]), 13,
             grey, "quote", w - 20)
    return c, k["truth"]


def bb_brand_request(rng, scale, fonts):
    """The company intranet's brand hub on an asset request: the request card with its fields and text and a footer
    naming who submitted it, the brand team's comments under it (one asking the asker something), and on the right
    the brand team's contacts and the requests delivered lately with their askers."""
    k = content28(rng, BRAND28, SCREEN_SIZES28 if rng.random() < 0.5 else PRINT_SIZES28)
    c = Canvas(1280, 780, scale, (243, 244, 246), fonts)
    fg, grey, rule = (28, 30, 36), (108, 112, 122), (224, 226, 230)
    accent = rng.choice([(0, 94, 184), (150, 30, 60), (0, 120, 90)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 60, accent)
    c.text(24, 18, ui(rng, k, ["内网 · 品牌中心"], ["Intranet · Brand Hub"]), 17, (255, 255, 255), "chrome", bold=True)
    c.rect(360, 14, 420, 32, mix(accent, (255, 255, 255), 0.2), radius=16)
    c.text(378, 21, ui(rng, k, ["搜索人员、文档、资源"], ["Search people, documents, assets"]), 13, (235, 240, 250), "chrome")
    c.text_right(c.w - 24, 21, d[5], 13, (235, 240, 250), "meta")
    no = "AR-%04d" % rng.randrange(10000)
    c.text(40, 78, ui(rng, k, ["品牌中心 / 素材申请 / {n}"], ["Brand Hub / Asset requests / {n}"]).format(n=no), 12, grey, "chrome")
    x, w = 40, 800
    text = request_text2(rng, k, joined=rng.random() < 0.5)
    lines = wrap(c, text, 14, w - 48)
    h = 200 + len(lines) * 23
    c.rect(x, 104, w, h, (255, 255, 255), radius=8, outline=rule)
    c.text(x + 24, 124, k["deliverable"], 20, fg, "meta", bold=True)
    chip(c, x + w - 110, 124, ui(rng, k, ["已提交"], ["Submitted"]), 12, (255, 255, 255), accent, "chrome")
    facts = [(ui(rng, k, ["用途"], ["Used for"]), pick(rng, k, ["线下活动", "对外汇报"], ["Event", "External pitch"])),
             (ui(rng, k, ["所属部门"], ["Business unit"]), pick(rng, k, ["华东销售", "人力资源"], ["Sales, North", "People team"]))]
    for i, (label, value) in enumerate(facts):
        field(c, x + 24 + i * 380, 166, label, value, 13, fg, grey, "meta", 90)
    y = lines_at(c, x + 24, 206, text, 14, fg, "body", w - 48, 1.65)
    c.text(x + 24, y + 12, ui(rng, k, ["附件：参考图.png"], ["Attached: reference.png"]), 12, accent, "chrome")
    fy = 104 + h - 52
    c.rect(x, fy, w, 1, rule)
    label = ui(rng, k, ["提交人"], ["Submitted by"])
    c.text(x + 24, fy + 18, label, 12, grey, "chrome")
    nx = x + 32 + c.width(label, 12)
    c.text(nx, fy + 17, k["asker"], 13, fg, "sender", bold=True)
    c.text(nx + 8 + c.width(k["asker"], 13, True), fy + 18, "· " + facts[1][1] + " · " + when28(rng, k), 12, grey, "meta")
    y = 104 + h + 24
    c.text(x, y, ui(rng, k, ["评论 (2)"], ["Comments (2)"]), 14, fg, "chrome", bold=True)
    notes = [(d[1], pick(rng, k, ["@{n} 需要中英文两版吗？"], ["@{n} do you need a bilingual version?"]).format(n=k["asker"])),
             (d[0], pick(rng, k, ["已分配给 {n}"], ["Assigned to {n}"]).format(n=d[1]))]
    y += 34
    for who, note in notes:
        if y > c.h - 70:
            break
        dot(c, x, y, 30, rng, who)
        c.text(x + 42, y, who, 13, fg, "meta", bold=True)
        c.text(x + 42, y + 22, note, 13, fg, "meta")
        y += 62
    sx, sw = 870, c.w - 870 - 24
    c.rect(sx, 104, sw, 250, (255, 255, 255), radius=8, outline=rule)
    c.text(sx + 18, 120, ui(rng, k, ["品牌团队"], ["Brand team"]), 14, fg, "chrome", bold=True)
    for i, (who, job) in enumerate([(d[0], ui(rng, k, ["品牌经理"], ["Brand manager"])), (d[1], ui(rng, k, ["设计师"], ["Designer"])),
                                    (d[2], ui(rng, k, ["文案"], ["Copywriter"]))]):
        c.text(sx + 18, 156 + i * 62, who, 13, fg, "meta", bold=True)
        c.text(sx + 18, 176 + i * 62, job, 11, grey, "meta")
    c.rect(sx, 372, sw, 260, (255, 255, 255), radius=8, outline=rule)
    c.text(sx + 18, 388, ui(rng, k, ["最近交付"], ["Recently delivered"]), 14, fg, "chrome", bold=True)
    done = pick(rng, k, [["活动背景板", "邮件横幅", "部门海报"]], [["Event backdrop", "Email banner", "Team poster"]])
    for i, item in enumerate(done):
        yy = 424 + i * 64
        c.text(sx + 18, yy, "AR-%04d  %s" % (rng.randrange(10000), item), 13, fg, "meta")
        c.text(sx + 18, yy + 22, ui(rng, k, ["{n} · 已交付"], ["{n} · delivered"]).format(n=d[3 + i % 3]), 11, grey, "meta")
    return c, k["truth"]


LOOKS28 = {name[3:]: f for name, f in globals().items() if name.startswith("bb_")}


if __name__ == "__main__":
    novel.main_of(LOOKS28, "novel28.")
