#!/usr/bin/python3 -B
"""A fifty-fourth group of screens, all from banks, insurers and brokers (a
compliance team's review log of marketing materials, a fintech app's banner
slot planner with a request drawer open, an insurance sales team's group chat
on a phone, a bank's internal weekly bulletin, a broker's client letter
drafted in an editor with comments beside it, a credit-card merchant offer's
set-up console, a wealth product's shelf record with its task cards, a
branch's printed lobby materials sheet photographed on the counter), with
names, deliverables, asks, sizes, deadlines, labels and chatter of their own.

These looks and this vocabulary train no model but the requester's and the size and
deadline one, and those only up to its last trained group
(gen.novel_trainable); a later group's score is a check of how far the engine
reads screens it was not fitted to.

  /usr/bin/python3 -B novel54.py --out DIR [--seed novel54] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel54.<look>", held out), so score.py reads the set
unchanged.
"""

import novel
from draw import Canvas
from novel import bubble, chip, dot, due, lines_at, mix, pick, request_text2
from novel5 import fit, ui
from novel16 import field, photographed
from novel19 import said

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

COMMON54 = "王李张刘陈杨黄赵吴周徐孙郭何林高"
RARE54 = "濮"
GIVEN54 = ["泽霖", "乐萱", "子谦", "富贵", "裕民", "存义", "立信", "诚志", "恒远", "安邦", "蕴仪", "敏行", "希贤", "昊然", "佳琪",
           "文博", "婧怡", "鹏飞", "靖雯", "诗涵"]
EN_FIRST54 = ["Priyanka", "Garrick", "Jericho", "Corwin", "Linford", "Mirelle", "Pelham"]
EN_LAST54 = ["Chalmers", "Oakshott", "Spurling", "Tolhurst", "Ingram", "Cheverton", "Gorringe", "Hambleton", "Kersey",
             "Scrivener", "Upjohn", "Venables"]
PINYIN_SURNAMES54 = ["Wang", "Li", "Zhang", "Chen"]
PINYIN54 = ["Chen Zelin", "Yang Lexuan", "Zhao Ziqian", "Sun Wenbo", "Gao Jiaqi", "Lin Pengfei"]

# what each look's asker is most likely to want
REVIEW54 = ([("信用卡分期海报", "分期海报"), ("年金险产品折页", "年金险折页")],
            [("card instalment poster", "instalment poster"), ("annuity product leaflet", "annuity leaflet")])
SLOT54 = ([("年终红包活动横幅", "红包横幅"), ("积分兑好礼入口图", "积分兑好礼")],
          [("year-end lucky draw banner", "lucky draw"), ("cashback promo tile", "cashback tile")])
RALLY54 = ([("开门红喜报海报", "喜报海报"), ("增员说明会邀请函", "增员说明会")],
           [("top-producer shout-out poster", "shout-out poster"), ("agent recruitment evening invite", "recruitment evening")])
BULLETIN54 = ([("反诈宣传折页", "反诈折页"), ("新网点开张海报", "开张海报")],
              [("scam awareness leaflet", "scam awareness"), ("new branch opening poster", "branch opening")])
LETTER54 = ([("周度策略信页眉图", "页眉图"), ("年度策略会邀请函", "策略会邀请函")],
            [("weekly client letter header art", "header art"), ("annual outlook seminar invitation", "outlook seminar")])
OFFER54 = ([("收银台亚克力立牌", "亚克力立牌"), ("周末餐饮满减海报", "满减海报")],
           [("merchant till standee", "till standee"), ("weekend dining offer poster", "dining offer")])
FUND54 = ([("产品介绍长条图", "产品介绍"), ("客户沙龙背景墙", "沙龙背景墙")],
          [("fund fact card", "fact card"), ("client salon backdrop", "salon backdrop")])
LOBBY54 = ([("存款利率展示牌", "利率展示牌"), ("厅堂落地展架", "落地展架")],
           [("lobby rate board", "rate board"), ("floor-standing lobby banner", "lobby banner")])

ASKS54 = ["{d}想请品牌组支持", "{d}能不能帮忙安排一下", "网点这边急需{d}", "申请设计一份{d}", "有劳设计同事出{d}"]
EN_ASKS54 = ["Could brand help us with a {d}?", "We need a {d} for the branch", "Could the creative team take on a {d}?",
             "Any chance the studio could design a {d}?", "Need your help on a {d}"]
SIZES54 = [("85×200厘米", "85cm×200cm"), ("竖版A3", "A3"), ("2.4米宽×1.2米高", "2.4m×1.2m"), ("60*160cm", "60cm×160cm"),
           ("1.6米×0.4米", "1.6m×0.4m"), ("A5 正反面", "A5"), ("297×420毫米", "297mm×420mm")]
EN_SIZES54 = [("85cm wide, 200cm tall", "85cm×200cm"), ("A3, tall format", "A3"), ("2.4 m wide by 1.2 m high", "2.4m×1.2m"),
              ("1.6 x 0.4 m", "1.6m×0.4m"), ("297 by 420 mm", "297mm×420mm")]
# what an app's banner slots measure
APP_SIZES54 = ([("1125×480", "1125×480"), ("1080×2160", "1080×2160"), ("690*300", "690×300"), ("1242×540", "1242×540")],
               [("1125 x 480", "1125×480"), ("1080x2160 px", "1080×2160"), ("690 by 300 px", "690×300")])
SIZE_FORMS54 = ["规格就按{s}", "按{s}的规格出", "出成{s}"]
EN_SIZE_FORMS54 = ["made to {s}", "the artwork comes to {s}", "the final artwork {s}"]
DEADLINES54 = [("周四收市前", "周四收市"), ("12月22日下午", "12月22日下午"), ("年终决算前", "年终决算"), ("季末之前", "季末"),
               ("下周一开门前", "下周一开门"), ("三个营业日内", "三个营业日"), ("本周五15点前", "本周五15点")]
EN_DEADLINES54 = [("by Friday close", "Friday close"), ("before quarter-end", "quarter-end"), ("by 21 December", "21 December"),
                  ("before the rate change", "the rate change"), ("within three banking days", "three banking days"),
                  ("by Tuesday 10am", "Tuesday 10am")]
DEADLINE_FORMS54 = ["{t}得摆进大堂", "{t}给我们看稿", "请{t}给到初稿", "希望{t}可以定下来"]
EN_DEADLINE_FORMS54 = ["live {t}", "the branch needs it {t}", "final art {t} please", "would it be possible to have it {t}?"]
CHATTER54 = ["押款车十点到，请后台准备", "周四下午反洗钱培训", "大堂经理记得更新叫号屏", "季度考核表已下发到各网点",
             "明早晨会改到八点十分"]
EN_CHATTER54 = ["Cash van due at ten", "AML refresher Thursday afternoon", "Quarter targets are in your inbox",
                "Vault audit moved to Monday"]
ACKS54 = ["好的，我先出两个方向", "收到，文案定了发我", "没问题，今晚给草图", "已排期，周内出稿"]
EN_ACKS54 = ["Sure, two routes coming", "Got it, send the final copy", "Will rough it out tonight", "Scheduled, drafts this week"]


def person54(rng, english=False):
    r = rng.random()
    if english and r < 0.75 or not english and r < 0.06:
        first = rng.choice(EN_FIRST54)
        return first + (" " + rng.choice(EN_LAST54) if rng.random() < 0.6 else "")
    if r < 0.18:  # pinyin, or an English first name with a Chinese surname
        return rng.choice(PINYIN54) if rng.random() < 0.5 else rng.choice(EN_FIRST54) + " " + rng.choice(PINYIN_SURNAMES54)
    surname = RARE54 if rng.random() < 0.01 else rng.choice(COMMON54)
    return surname + rng.choice(GIVEN54)


def mend54(form, deadline_text):
    """A span is not a moment to set a stand out in the lobby at."""
    return "{t}给我们看稿" if form == "{t}得摆进大堂" and deadline_text.endswith("内") else form


WORDS54 = dict(person=person54, asks=(ASKS54, EN_ASKS54), sizes=(SIZES54, EN_SIZES54), deadlines=(DEADLINES54, EN_DEADLINES54),
               size_forms=(SIZE_FORMS54, EN_SIZE_FORMS54), deadline_forms=(DEADLINE_FORMS54, EN_DEADLINE_FORMS54), mend=mend54)


def content54(rng, deliverables, sizes=None, no_size=0.12, no_deadline=0.1):
    """content() in this group's words with a look's own deliverables (and sizes); about one Chinese screen in six
    is mixed."""
    words = dict(WORDS54, deliverables=deliverables, sizes=sizes or WORDS54["sizes"])
    k = novel.content_in(rng, words, no_size, no_deadline)
    novel.mix_ui(rng, k, EN_FIRST54, EN_LAST54, (1, 3))
    return k


theme54 = novel.theme_of(((20, 24, 30), (32, 37, 45), (226, 230, 236), (140, 148, 160)),
                         ((238, 241, 245), (255, 255, 255), (30, 34, 42), (112, 118, 128)))


def head(text):
    """A title cell's text starts with a capital."""
    return text[:1].upper() + text[1:]


def branch54(rng, k):
    return pick(rng, k, ["城东支行", "高新区支行", "滨江支行营业部", "金融街支行", "南门社区支行"],
                ["Eastgate Branch", "Riverside Branch", "Hi-Tech Park Branch", "Market Street Branch"])


# ---------------------------------------------------------------- looks

def cb_review_ledger(rng, scale, fonts):
    """The compliance team's review log of marketing materials: a table with each item's submitter and reviewer,
    one row sent back for a redesign, and under it the submitter's note asking the design team for the new version
    after the reviewer's finding."""
    k = content54(rng, REVIEW54)
    bg, panel, fg, grey = theme54(rng, 0.25)
    c = Canvas(1320, 660, scale, bg, fonts)
    d = k["decoys"]
    navy = (18, 52, 96)
    c.rect(0, 0, c.w, 54, navy)
    c.text(24, 16, pick(rng, k, ["消保与合规 · 营销材料审查台账"], ["Conduct & Compliance · Marketing review log"]), 17,
           (255, 255, 255), "chrome", bold=True)
    c.text_right(c.w - 24, 20, ui(rng, k, ["本月送审 %d 件"], ["%d items this month"]) % rng.randrange(20, 90), 12,
                 (200, 215, 235), "chrome")
    heads = ui(rng, k, [["审查编号", "材料名称", "送审人", "审查人", "结论"]], [["Ref.", "Material", "Submitted by", "Reviewer",
                                                                         "Outcome"]])
    xs = [24, 190, 560, 780, 1000]
    c.rect(24, 76, c.w - 48, 36, mix(panel, navy, 0.12))
    for x, h in zip(xs, heads):
        c.text(x + 10, 86, h, 13, fg, "chrome", bold=True)
    items = pick(rng, k, [["理财双录提示卡", "外汇兑换宣传单", "养老储蓄海报", "手机银行推广页"]],
                 [["Recorded-sale notice", "FX exchange flyer", "Retirement savings poster", "Mobile banking page"]])
    mine = rng.randrange(4)
    for i in range(4):
        y = 112 + i * 46
        c.rect(24, y, c.w - 48, 46, panel if i % 2 else mix(panel, fg, 0.03))
        c.text(34, y + 14, "MR-26%04d" % rng.randrange(1, 9999), 12, grey, "meta")
        c.text(200, y + 14, fit(c, head(k["deliverable"]) if i == mine else items[i], 13, 350), 13, fg, "meta")
        c.text(570, y + 14, k["asker"] if i == mine else d[i + 2], 13, fg, "sender" if i == mine else "meta")
        c.text(790, y + 14, d[0] if i == mine else d[(i + 1) % 2 + 4], 13, fg, "meta")
        chip(c, 1010, y + 10, ui(rng, k, ["退回修改"], ["Returned"]) if i == mine else ui(rng, k, ["通过", "附条件通过"],
                                                                                       ["Passed", "Passed w/ edits"]),
             12, (255, 255, 255), (200, 70, 60) if i == mine else (70, 140, 100), "chrome")
    y = 320
    c.rect(24, y, c.w - 48, 320, panel, radius=6, outline=mix(panel, fg, 0.12))
    c.text(44, y + 18, ui(rng, k, ["审查意见"], ["Reviewer's finding"]), 15, fg, "chrome", bold=True)
    y = said(c, 44, y + 52, d[0] + ui(rng, k, ["："], [": "]), pick(
        rng, k, ["风险提示字号不得小于正文，“保本”字样须删除。", "过往业绩不代表未来表现，需在显著位置标注。"],
        ["Risk warning must be as large as the body text; remove the word guaranteed.",
         "Past performance line needs to sit up front."]), 14, fg, fg, "meta", c.w - 120) + 14
    c.text(44, y, ui(rng, k, ["送审人说明"], ["Submitter's note"]), 15, fg, "chrome", bold=True)
    y = lines_at(c, 44, y + 34, request_text2(rng, k, joined=rng.random() < 0.6), 15, fg, "body", c.w - 140, 1.6) + 10
    c.text(44, y, "— %s · %s" % (k["asker"], branch54(rng, k)), 13, grey, "sender")
    c.text(44, y + 34, ui(rng, k, ["抄送：{a}、{b}"], ["Cc: {a}, {b}"]).format(a=d[1], b=d[3]), 12, grey, "meta")
    chip(c, c.w - 160, 336, ui(rng, k, ["重新送审"], ["Resubmit"]), 14, (255, 255, 255), navy, "chrome")
    return c, k["truth"]


def cb_slot_planner(rng, scale, fonts):
    """A fintech app's banner slot planner: a week of slots booked by campaign owners, and the request drawer open
    on the right with the requester, the operations contact, the slot's size and the go-live date as fields and
    the requester's description under them."""
    k = content54(rng, SLOT54, APP_SIZES54)
    bg, panel, fg, grey = theme54(rng, 0.4)
    c = Canvas(1380, 700, scale, bg, fonts)
    d = k["decoys"]
    teal = (0, 150, 136)
    c.rect(0, 0, 190, c.h, mix(panel, (0, 0, 0), 0.1))
    c.text(20, 20, pick(rng, k, ["钱包运营台"], ["Wallet Ops"]), 18, teal, "chrome", bold=True)
    for i, item in enumerate(ui(rng, k, [["资源位排期", "活动配置", "素材库", "数据看板", "权限"]],
                                [["Slot planner", "Campaigns", "Assets", "Analytics", "Access"]])):
        c.text(20, 80 + i * 40, item, 14, teal if i == 0 else fg, "chrome", bold=i == 0)
    x0 = 210
    c.text(x0, 20, ui(rng, k, ["资源位排期 · 第51周"], ["Slot planner · week 51"]), 18, fg, "chrome", bold=True)
    days = ui(rng, k, [["周一 12/14", "周二 12/15", "周三 12/16", "周四 12/17", "周五 12/18"]],
              [["Mon 14", "Tue 15", "Wed 16", "Thu 17", "Fri 18"]])
    slots = ui(rng, k, [["首页轮播1", "首页轮播2", "我的页腰封", "开屏"]], [["Home carousel 1", "Home carousel 2", "Me tab strip",
                                                                    "Splash"]])
    cw = 86
    for j, day in enumerate(days):
        c.text(x0 + 116 + j * cw, 66, day, 12, grey, "chrome")
    names = pick(rng, k, [["基金定投节", "信用卡还款立减", "新户礼包", "车险续保", "理财体验金"]],
                 [["SIP week", "Card repay rebate", "New user gift", "Motor renewal", "Trial fund"]])
    for i, slot in enumerate(slots):
        y = 96 + i * 96
        c.text(x0, y + 10, slot, 12, fg, "chrome", bold=True)
        c.rect(x0 + 110, y, cw * 5 + 4, 88, None, outline=mix(panel, fg, 0.12))
        start = rng.randrange(3)
        span = rng.randrange(2, 6 - start)
        c.rect(x0 + 114 + start * cw, y + 8, span * cw - 8, 70, mix(panel, teal, 0.25), radius=4)
        c.text(x0 + 120 + start * cw, y + 18, fit(c, names[i], 12, span * cw - 20), 12, fg, "meta")
        c.text(x0 + 120 + start * cw, y + 44, fit(c, d[i + 2], 11, span * cw - 20), 11, grey, "meta")
    c.text(x0, 496, ui(rng, k, ["冲突提醒：周四开屏已被占用"], ["Clash: splash booked on Thursday"]), 12, (210, 90, 60), "meta")
    x = 760
    c.rect(x, 0, c.w - x, c.h, panel)
    c.rect(x, 0, 2, c.h, mix(panel, fg, 0.2))
    c.text(x + 24, 20, ui(rng, k, ["新建投放需求"], ["New placement request"]), 17, fg, "chrome", bold=True)
    c.text_right(c.w - 24, 20, "×", 18, grey, "chrome")
    rows = [(ui(rng, k, ["需求方"], ["Requester"]), k["asker"], "sender"),
            (ui(rng, k, ["运营对接"], ["Ops contact"]), d[0], "meta"),
            (ui(rng, k, ["资源位"], ["Slot"]), slots[rng.randrange(4)], "meta"),
            (ui(rng, k, ["素材尺寸"], ["Asset size"]), k["size_text"] or "—", "body" if k["size_text"] else "meta"),
            (ui(rng, k, ["上线时间"], ["Go-live"]), due(k) or ui(rng, k, ["待定"], ["TBC"]), "body" if due(k) else "meta"),
            (ui(rng, k, ["关注人"], ["Watchers"]), ui(rng, k, ["%s、%s"], ["%s, %s"]) % (d[1], d[4]), "meta")]
    for i, (label, value, role) in enumerate(rows):
        field(c, x + 24, 70 + i * 40, label, value, 14, fg, grey, role, 110)
    c.text(x + 24, 320, ui(rng, k, ["需求描述"], ["Description"]), 14, grey, "chrome")
    c.rect(x + 24, 346, c.w - x - 48, 240, mix(panel, fg, 0.04), radius=4)
    lines_at(c, x + 40, 362, request_text2(rng, k, joined=rng.random() < 0.6), 14, fg, "body", c.w - x - 90, 1.6)
    c.text(x + 24, 606, ui(rng, k, ["附件：活动规则.pdf"], ["Attachment: campaign_rules.pdf"]), 12, grey, "meta")
    chip(c, c.w - 200, c.h - 56, ui(rng, k, ["提交"], ["Submit"]), 13, (255, 255, 255), teal, "chrome")
    chip(c, c.w - 120, c.h - 56, ui(rng, k, ["取消"], ["Cancel"]), 13, fg, mix(panel, fg, 0.08), "chrome")
    return c, k["truth"]


def cb_rally_group(rng, scale, fonts):
    """An insurance sales team's group chat on a phone: a member joins, the team's admin posts a red milestone card
    naming the agent who closed a policy, agents cheer, and the team leader asks the designer for the material with
    an @ to them; the designer's reply is on the right."""
    k = content54(rng, RALLY54)
    bg, panel, fg, grey = theme54(rng, 0.3)
    c = Canvas(430, 900, scale, bg, fonts)
    d = k["decoys"]
    c.text(20, 12, "%d:%02d" % (rng.randrange(7, 10), rng.randrange(60)), 13, fg, "chrome", bold=True)
    c.text_right(c.w - 20, 12, "5G  82%", 12, fg, "chrome")
    c.rect(0, 40, c.w, 50, panel)
    team = pick(rng, k, ["精英三部·早会群", "鑫诚营业区 二组"], ["Summit Agency · Team 3", "Northside Unit B"])
    c.text(16, 54, "<  " + fit(c, "%s (%d)" % (team, rng.randrange(18, 60)), 16, c.w - 80), 16, fg, "chrome", bold=True)
    c.text_right(c.w - 16, 54, "···", 16, fg, "chrome")
    y = 104
    note = ui(rng, k, ["{a} 邀请 {b} 加入了群聊"], ["{a} added {b} to the group"]).format(a=d[3], b=d[4])
    c.text(c.w / 2 - c.width(note, 11) / 2, y, note, 11, grey, "meta")
    y += 30
    dot(c, 14, y, 36, rng, d[0])
    c.text(58, y, d[0], 11, grey, "meta")
    red, gold = (196, 30, 36), (250, 210, 120)
    c.rect(58, y + 18, 230, 200, red, radius=8)
    c.text(126, y + 36, pick(rng, k, ["喜 报"], ["WELL DONE"]), 24, gold, "meta", bold=True)
    c.text(74, y + 90, ui(rng, k, ["热烈祝贺"], ["Congratulations"]), 13, (255, 235, 200), "meta")
    c.text(74, y + 116, fit(c, d[5], 18, 200), 18, (255, 255, 255), "meta", bold=True)
    c.text(74, y + 150, pick(rng, k, ["签单 年交保费 %d万"], ["closed a policy, %dk premium"]) % rng.randrange(3, 40), 13,
           (255, 235, 200), "meta")
    y += 236
    other = mix(panel, fg, 0.06) if bg[0] < 100 else panel
    say = [(d[1], pick(rng, k, ["恭喜恭喜，继续冲！", "向榜样学习"], ["Congrats, keep it going!", "Great result"]), "meta"),
           (k["asker"], "@%s %s" % (d[2], request_text2(rng, k, joined=rng.random() < 0.6)), "body")]
    if rng.random() < 0.5:
        say.insert(1, (d[3], pick(rng, k, CHATTER54, EN_CHATTER54), "meta"))
    for who, text, role in say:
        dot(c, 14, y, 36, rng, who)
        c.text(58, y, who, 11, grey, "sender" if role == "body" else "meta")
        y = bubble(c, 58, y + 18, text, 14, 300, fg, other, role) + 14
    if rng.random() < 0.7:
        y = bubble(c, 0, y + 4, "@%s %s" % (k["asker"], pick(rng, k, ACKS54, EN_ACKS54)), 14, 280, (20, 20, 20),
                   (149, 236, 105), "meta", right=c.w - 58)
        dot(c, c.w - 50, y - 40, 36, rng, d[2])
    c.rect(0, c.h - 64, c.w, 64, panel)
    c.rect(54, c.h - 52, c.w - 120, 38, mix(panel, fg, 0.06), radius=6)
    return c, k["truth"]


def cb_weekly_brief(rng, scale, fonts):
    """A bank's internal weekly bulletin as the staff mailbox shows it: a masthead, two news items with their
    correspondents' bylines, a "design help wanted" box where a branch's staff member asks for the material and
    signs it, and the bulletin's editor and reviewer in the footer."""
    k = content54(rng, BULLETIN54)
    bg, panel, fg, grey = theme54(rng, 0.15)
    c = Canvas(1000, 800, scale, bg, fonts)
    d = k["decoys"]
    wine = (150, 24, 48)
    c.text(40, 16, ui(rng, k, ["发件人：行办公室   主题：内部周报第%d期"], ["From: Head Office   Subject: Staff weekly no. %d"]) %
           rng.randrange(300, 700), 12, grey, "meta")
    c.rect(40, 44, c.w - 80, c.h - 64, panel)
    c.rect(40, 44, c.w - 80, 110, wine)
    c.text(70, 64, pick(rng, k, ["汇通银行 · 行内周报"], ["Harbourline Bank · Staff Weekly"]), 26, (255, 255, 255), "chrome",
           bold=True)
    c.text(70, 110, ui(rng, k, ["2026年第%d期   仅限内部传阅"], ["No. %d, 2026   Internal only"]) % rng.randrange(40, 52), 13,
           (240, 200, 210), "chrome")
    y = 184
    c.text(70, y, ui(rng, k, ["行内要闻"], ["News"]), 17, wine, "chrome", bold=True)
    news = pick(rng, k, [["个人养老金开户突破十万户", "第四季度服务明星评选揭晓"]],
                [["Pension accounts pass 100,000", "Service stars of the quarter announced"]])
    bodies = pick(rng, k, [["截至本周，全行个人养老金账户开户数稳步增长，感谢各网点的努力。",
                            "经客户投票和神秘访客评分，共有十二位同事获评本季度服务明星。"]],
                  [["Pension account openings kept climbing this week; thanks to every branch.",
                    "Twelve colleagues were named service stars after client votes and mystery shopper visits."]])
    y += 40
    for i, title in enumerate(news):
        c.text(70, y, title, 16, fg, "meta", bold=True)
        c.text(70, y + 28, ui(rng, k, ["通讯员 {a}"], ["By {a}"]).format(a=d[i + 2]), 12, grey, "meta")
        y = lines_at(c, 70, y + 54, bodies[i], 14, fg, "meta", c.w - 160, 1.6) + 22
    text = request_text2(rng, k, joined=rng.random() < 0.6)
    h = 150 + 24 * len(novel.wrap(c, text, 15, c.w - 200))
    c.rect(70, y, c.w - 140, h, mix(panel, wine, 0.06), radius=6)
    c.rect(70, y, 5, h, wine)
    c.text(94, y + 18, ui(rng, k, ["需求征集 · 设计支持"], ["Help wanted · Design"]), 16, wine, "chrome", bold=True)
    yy = lines_at(c, 94, y + 56, text, 15, fg, "body", c.w - 200, 1.6) + 10
    yy = lines_at(c, 94, yy, pick(rng, k, ["有意向的同事请联系品牌宣传组。"], ["Colleagues who can help, please contact the brand team."]),
                  13, grey, "meta", c.w - 200) + 12
    c.text_right(c.w - 100, yy, "—— %s  %s" % (k["asker"], branch54(rng, k)), 14, fg, "sender")
    y += h + 30
    c.rect(70, y, c.w - 140, 1, mix(panel, fg, 0.2))
    c.text(70, y + 16, ui(rng, k, ["本期编辑：{a}    审核：{b}"], ["Editor: {a}    Checked by: {b}"]).format(a=d[0], b=d[1]), 12,
           grey, "meta")
    c.text(70, y + 40, ui(rng, k, ["投稿邮箱 weekly@hlbank.cn"], ["Send stories to weekly@hlbank.cn"]), 12, grey, "meta")
    return c, k["truth"]


def letter_page(c, rng, k, panel, fg, grey):
    """The draft itself: the letter's title, its author and compliance checker, market paragraphs and an empty
    picture box."""
    d = k["decoys"]
    c.rect(40, 70, 840, 620, panel)
    title = pick(rng, k, ["致客户的一封信：第%d期 市场周观察"], ["Client letter no. %d: the week in markets"]) % rng.randrange(20, 90)
    c.text(90, 110, fit(c, title, 22, 740), 22, fg, "meta", bold=True)
    c.text(90, 150, ui(rng, k, ["撰稿：{a}  |  合规复核：{b}"], ["Written by {a}  |  Compliance: {b}"]).format(a=d[0], b=d[1]),
           13, grey, "meta")
    c.rect(90, 186, 740, 150, None, outline=grey)
    c.text(400, 250, ui(rng, k, ["[ 题图待补 ]"], ["[ image to come ]"]), 14, grey, "chrome")
    y = 366
    for text in pick(rng, k, [["本周权益市场震荡上行，成交额较上周放大，北向资金小幅净流入。",
                               "债券方面，十年期国债收益率下行约三个基点，信用利差保持稳定。",
                               "以上观点仅供参考，不构成投资建议。"]],
                     [["Equities edged higher on heavier volume, with modest foreign inflows.",
                       "Ten-year yields fell about three basis points; credit spreads held steady.",
                       "This letter is for information only and is not investment advice."]]):
        y = lines_at(c, 90, y, text, 15, fg, "meta", 740, 1.7) + 18


def cb_letter_draft(rng, scale, fonts):
    """A broker's client letter drafted in a shared editor: the letter with its author's byline on the left, and
    the comment pane on the right where an analyst notes a data update, the asker comments to the designer with
    the request, and the designer replies under it."""
    k = content54(rng, LETTER54)
    bg, panel, fg, grey = theme54(rng, 0.3)
    c = Canvas(1360, 720, scale, bg, fonts)
    d = k["decoys"]
    c.rect(0, 0, c.w, 50, panel)
    c.text(24, 14, ui(rng, k, ["文件  编辑  插入  格式  审阅"], ["File  Edit  Insert  Format  Review"]), 14, fg, "chrome")
    c.text_right(c.w - 24, 16, ui(rng, k, ["已保存 · 3人在编辑"], ["Saved · 3 editing"]), 12, grey, "chrome")
    letter_page(c, rng, k, panel, fg, grey)
    x = 910
    c.text(x, 72, ui(rng, k, ["批注 (%d)"], ["Comments (%d)"]) % rng.randrange(3, 9), 15, fg, "chrome", bold=True)
    notes = [(d[3], pick(rng, k, ["数据截至周五收盘，已更新。", "第二段引用的数字请再核一下"],
                         ["Figures updated to Friday's close.", "Please double-check the numbers in para 2."]), "meta"),
             (k["asker"], "@%s %s" % (d[2], request_text2(rng, k, joined=True)), "body")]
    if rng.random() < 0.7:
        notes.append((d[2], pick(rng, k, ACKS54, EN_ACKS54), "meta"))
    y, start = 110, rng.randrange(8, 15)
    for i, (who, text, role) in enumerate(notes):
        lines = novel.wrap(c, text, 13, c.w - x - 60)
        h = 58 + len(lines) * 20
        c.rect(x, y, c.w - x - 24, h, panel, radius=6, outline=mix(panel, (240, 180, 40), 0.6) if role == "body" else None)
        dot(c, x + 12, y + 12, 26, rng, who)
        c.text(x + 46, y + 14, who, 13, fg, "sender" if role == "body" else "meta", bold=True)
        c.text_right(c.w - 40, y + 16, ui(rng, k, ["今天 %d:%02d"], ["Today %d:%02d"]) % (start + i, rng.randrange(60)),
                     11, grey, "time")
        yy = y + 46
        for line in lines:
            c.text(x + 14, yy, line, 13, fg, role)
            yy += 20
        y += h + (4 if i == 1 and len(notes) > 2 else 16)
    return c, k["truth"]


def cb_offer_setup(rng, scale, fonts):
    """A card centre's merchant offer console: the offer's rule, dates and merchants with its creator and approver,
    a materials section where the requester, the item, its size and date are fields over a note, and an activity
    log on the right with other staff's edits."""
    k = content54(rng, OFFER54)
    bg, panel, fg, grey = theme54(rng, 0.2)
    c = Canvas(1300, 720, scale, bg, fonts)
    d = k["decoys"]
    gold = (176, 128, 40)
    c.rect(0, 0, c.w, 52, (28, 28, 34))
    c.text(24, 15, pick(rng, k, ["信用卡中心 · 商户权益平台"], ["Card Centre · Merchant Offers"]), 17, (240, 210, 150), "chrome",
           bold=True)
    c.text(24, 66, ui(rng, k, ["活动管理 / 编辑活动"], ["Offers / Edit offer"]), 12, grey, "chrome")
    c.rect(24, 92, 860, 608, panel, radius=6)
    c.text(48, 110, ui(rng, k, ["基本信息"], ["Basics"]), 15, gold, "chrome", bold=True)
    rows = [(ui(rng, k, ["优惠规则"], ["Rule"]), pick(rng, k, ["单笔满200减30", "周五刷卡五折，封顶50元"],
                                                     ["Spend 200, save 30", "Half price Fridays, up to 50 off"]), "meta"),
            (ui(rng, k, ["活动期"], ["Runs"]), "2026-12-%02d ~ 2027-01-%02d" % (rng.randrange(18, 28), rng.randrange(3, 20)),
             "meta"),
            (ui(rng, k, ["创建人"], ["Created by"]), d[0], "meta"), (ui(rng, k, ["审批人"], ["Approver"]), d[1], "meta")]
    for i, (label, value, role) in enumerate(rows):
        field(c, 48, 148 + i * 32, label, value, 13, fg, grey, role, 100)
    c.text(48, 284, ui(rng, k, ["参与商户"], ["Merchants"]), 13, grey, "chrome")
    x = 148
    for m in pick(rng, k, [["老街火锅", "禾麦烘焙", "星港影城"]], [["Old Town Hotpot", "Wheat & Co", "Harbour Cinema"]]):
        x = chip(c, x, 280, m, 12, fg, mix(panel, gold, 0.15), "meta")
    c.rect(48, 326, 812, 1, mix(panel, fg, 0.15))
    c.text(48, 344, ui(rng, k, ["宣传物料"], ["Materials"]), 15, gold, "chrome", bold=True)
    rows = [(ui(rng, k, ["物料申请人"], ["Requested by"]), k["asker"], "sender"),
            (ui(rng, k, ["物料"], ["Item"]), head(k["deliverable"]), "meta"),
            (ui(rng, k, ["尺寸"], ["Size"]), k["size_text"] or "—", "body" if k["size_text"] else "meta"),
            (ui(rng, k, ["需要日期"], ["Needed by"]), due(k) or "—", "body" if due(k) else "meta")]
    for i, (label, value, role) in enumerate(rows):
        field(c, 48 + (i % 2) * 400, 384 + (i // 2) * 34, label, value, 13, fg, grey, role, 110)
    c.text(48, 462, ui(rng, k, ["备注"], ["Note"]), 13, grey, "chrome")
    c.rect(48, 486, 812, 140, mix(panel, fg, 0.04), radius=4)
    lines_at(c, 62, 500, request_text2(rng, k, joined=rng.random() < 0.5), 14, fg, "body", 780, 1.6)
    chip(c, 48, 648, ui(rng, k, ["保存草稿"], ["Save draft"]), 13, fg, mix(panel, fg, 0.08), "chrome")
    chip(c, 160, 648, ui(rng, k, ["提交审批"], ["Send for approval"]), 13, (255, 255, 255), gold, "chrome")
    x = 904
    c.rect(x, 92, c.w - x - 24, 608, panel, radius=6)
    c.text(x + 20, 110, ui(rng, k, ["操作日志"], ["Activity"]), 15, fg, "chrome", bold=True)
    log = [(d[0], ui(rng, k, ["创建了活动"], ["created the offer"])), (d[3], ui(rng, k, ["修改了优惠规则"], ["changed the rule"])),
           (d[4], ui(rng, k, ["添加了商户"], ["added merchants"])), (d[1], ui(rng, k, ["查看了活动"], ["viewed the offer"]))]
    days = sorted(rng.randrange(1, 17) for _ in log)
    for i, (who, what) in enumerate(log):
        y = 150 + i * 64
        c.circle(x + 22, y + 4, 10, gold)
        c.text(x + 44, y, fit(c, "%s %s" % (who, what), 13, c.w - x - 90), 13, fg, "meta")
        c.text(x + 44, y + 22, "12-%02d %02d:%02d" % (days[i], rng.randrange(9, 19), rng.randrange(60)), 11, grey,
               "time")
    return c, k["truth"]


def shelf_card(c, rng, k, x, y, w, card, panel, fg, grey):
    """One task card: title, text, and the footer naming who raised it and who it is assigned to. Returns its bottom."""
    title, text, raiser, assignee, mine = card
    lines = novel.wrap(c, text, 14, w - 40)
    h = 96 + len(lines) * 22
    c.rect(x, y, w, h, panel, radius=6, outline=mix(panel, fg, 0.14))
    c.text(x + 18, y + 14, fit(c, title, 15, w - 140), 15, fg, "meta", bold=True)
    chip(c, x + w - 100, y + 12, ui(rng, k, ["进行中"], ["Open"]) if mine else ui(rng, k, ["已完成", "待处理"], ["Done", "To do"]),
         11, (255, 255, 255), (60, 120, 200) if mine else (130, 140, 150), "chrome")
    yy = y + 46
    for line in lines:
        c.text(x + 18, yy, line, 14, fg, "body" if mine else "meta")
        yy += 22
    c.rect(x + 18, yy + 6, w - 36, 1, mix(panel, fg, 0.1))
    head = ui(rng, k, ["由 "], ["Raised by "])
    c.text(x + 18, yy + 16, head, 12, grey, "chrome")
    x += 18 + c.width(head, 12)
    c.text(x, yy + 16, raiser, 12, fg, "sender" if mine else "meta")
    c.text(x + c.width(raiser, 12) + 6, yy + 16, ui(rng, k, ["发起 · 指派给 {a}"], ["· assigned to {a}"]).format(a=assignee), 12,
           grey, "meta")
    return y + h


def cb_fund_shelf(rng, scale, fonts):
    """A wealth product's shelf record: the product's facts and its product manager on the left, and its task cards
    on the right, each with a footer naming who raised it and who it is assigned to; one card is the design
    request."""
    k = content54(rng, FUND54)
    bg, panel, fg, grey = theme54(rng, 0.3)
    c = Canvas(1320, 600, scale, bg, fonts)
    d = k["decoys"]
    plum = (96, 60, 140)
    c.rect(0, 0, c.w, 56, plum)
    name = pick(rng, k, ["稳享增利%d号 · 上架流程"], ["Steady Income %d · Shelf workflow"]) % rng.randrange(2, 40)
    c.text(24, 16, name, 18, (255, 255, 255), "chrome", bold=True)
    tabs = ui(rng, k, [["概览", "任务", "附件", "审批"]], [["Overview", "Tasks", "Files", "Approvals"]])
    for i, t in enumerate(tabs):
        c.text(24 + i * 110, 72, t, 14, plum if i == 1 else grey, "chrome", bold=i == 1)
    c.rect(24, 100, c.w - 48, 2, mix(bg, fg, 0.1))
    c.rect(24, 120, 360, c.h - 140, panel, radius=6)
    facts = [(ui(rng, k, ["风险等级"], ["Risk"]), "R%d" % rng.randrange(1, 4)),
             (ui(rng, k, ["起购金额"], ["Minimum"]), pick(rng, k, ["1万元", "5万元"], ["10,000", "50,000"])),
             (ui(rng, k, ["期限"], ["Term"]), pick(rng, k, ["181天", "一年"], ["181 days", "1 year"])),
             (ui(rng, k, ["产品经理"], ["Product manager"]), d[0]), (ui(rng, k, ["合规"], ["Compliance"]), d[5]),
             (ui(rng, k, ["计划上架"], ["Shelf date"]), "2027-01-%02d" % rng.randrange(4, 20))]
    for i, (label, value) in enumerate(facts):
        c.text(44, 140 + i * 56, label, 12, grey, "chrome")
        c.text(44, 160 + i * 56, value, 15, fg, "meta")
    cards = [(pick(rng, k, ["销售文件审阅"], ["Sales documents review"]), pick(rng, k, ["说明书第三节措辞需调整。"],
                                                                            ["Wording in section 3 needs a tweak."]),
              d[1], d[4], False),
             (head(k["deliverable"]), request_text2(rng, k, joined=True), k["asker"], d[2], True),
             (pick(rng, k, ["双录话术更新"], ["Call script update"]), pick(rng, k, CHATTER54, EN_CHATTER54), d[3], d[1], False)]
    rng.shuffle(cards)
    y = 120
    for card in cards:
        y = shelf_card(c, rng, k, 410, y, c.w - 434, card, panel, fg, grey) + 18
    return c, k["truth"]


def cb_lobby_sheet(rng, scale, fonts):
    """A branch's printed lobby materials sheet, filled in by pen and photographed on the counter: a table of the
    usual items with the requested one added in ink, the date needed and a note, and the applicant, the branch
    manager and the receiving clerk signing at the foot."""
    k = content54(rng, LOBBY54)
    c = Canvas(900, 860, scale, (250, 249, 244), fonts)
    d = k["decoys"]
    ink = rng.choice([(28, 44, 130), (24, 24, 32)])
    fg = (40, 40, 40)
    title = ui(rng, k, ["厅堂营销物料申请表"], ["Branch Lobby Materials Request"])
    c.text(c.w / 2 - c.width(title, 24, True) / 2, 48, title, 24, fg, "chrome", bold=True)
    c.text(60, 104, ui(rng, k, ["网点："], ["Branch: "]) + branch54(rng, k), 15, fg, "meta")
    c.text(520, 104, ui(rng, k, ["填表日期：12月%d日"], ["Date: %d Dec"]) % rng.randrange(1, 17), 15, fg, "time")
    heads = ui(rng, k, [["序号", "物料名称", "规格", "数量"]], [["No.", "Item", "Size", "Qty"]])
    xs, y = [60, 130, 470, 700, 840], 140
    rows = pick(rng, k, [["宣传折页架", "理财产品单页", "防范非法集资海报"]], [["Leaflet stand", "Savings product sheet",
                                                                  "Illegal fundraising poster"]])
    for i in range(5):
        c.rect(60, y + i * 52, 780, 52, None, outline=fg)
        for x in xs[1:-1]:
            c.rect(x, y + i * 52, 1, 52, fg)
        if i == 0:
            for x, h in zip(xs, heads):
                c.text(x + 12, y + 16, h, 15, fg, "chrome", bold=True)
        elif i <= 3:
            c.text(xs[0] + 16, y + i * 52 + 16, str(i), 15, fg, "meta")
            c.text(xs[1] + 12, y + i * 52 + 16, rows[i - 1] if i < 3 else head(k["deliverable"]), 16 if i < 3 else 18,
                   fg if i < 3 else ink, "meta")
            if i == 3:
                c.text(xs[2] + 12, y + i * 52 + 14, k["size_text"], 18, ink, "body")
                c.text(xs[3] + 12, y + i * 52 + 14, str(rng.randrange(1, 6)), 18, ink, "meta")
    y += 290
    field(c, 60, y, ui(rng, k, ["需用日期："], ["Needed by: "]), due(k), 18, ink, fg, "body", 130)
    c.text(60, y + 50, ui(rng, k, ["说明："], ["Notes: "]), 16, fg, "chrome")
    y = lines_at(c, 130, y + 48, request_text2(rng, k, joined=True), 18, ink, "body", 700, 1.6) + 40
    signs = [(ui(rng, k, ["申请人："], ["Applicant: "]), k["asker"], "sender"),
             (ui(rng, k, ["网点负责人："], ["Branch manager: "]), d[0], "meta"),
             (ui(rng, k, ["分行受理："], ["Received by: "]), d[1], "meta")]
    for i, (label, who, role) in enumerate(signs):
        c.text(60, y + i * 46, label, 16, fg, "chrome")
        c.text(60 + c.width(label, 16) + 8, y + i * 46 - 2, who, 19, ink, role)
    cx, cy = c.w - 250, y - 10
    c.draw.ellipse([c.px(cx), c.px(cy), c.px(cx + 150), c.px(cy + 150)], outline=(200, 40, 40), width=c.px(3))
    c.text(cx + 40, cy + 62, ui(rng, k, ["业务专用"], ["BRANCH"]), 16, (200, 40, 40), "chrome")
    photographed(c, rng)
    return c, k["truth"]


LOOKS54 = {name[3:]: f for name, f in globals().items() if name.startswith("cb_")}


if __name__ == "__main__":
    novel.main_of(LOOKS54, "novel54.")
