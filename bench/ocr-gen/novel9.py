#!/usr/bin/python3 -B
"""A ninth group of screens in looks none of the other renderers draws (an
internal liaison memo on paper, scanned, with its header fields, a stamp and
signatures; a restaurant chain's merchant back office with a store manager's
message open; a live-stream control console with its comment feed and a
pinned team note; a wiki page with its edit history in a sidebar; a cloud
drive's file preview with its comments and the share dialog open; one answer
of a questionnaire opened in full; an urgent reminder card with who has read
it and who has not; a goals page with a comment thread under a key result),
with names, deliverables, asks, sizes, deadlines, labels and chatter of their
own.

These looks and this vocabulary train no model but the requester's and the size and
deadline one, and those only up to its last trained group
(gen.novel_trainable); a later group's score is a check of how far the engine
reads screens it was not fitted to.

  /usr/bin/python3 -B novel9.py --out DIR [--seed novel9] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel9.<look>", held out), so score.py reads the set
unchanged.
"""

import gen
import novel
from draw import Canvas
from novel import chip, dot, due, lines_at, mix, pick, request_text2, wrap
from novel5 import fit, ui
from novel7 import stamps7

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

SURNAMES9 = "卞韶况仝鄂缑芈禹封弓巩饶晋詹冀宦艾荣伍骞逯"
COMMON9 = "于魏程田任姜叶"
COMPOUND9 = ["钟离", "赫连", "申屠", "轩辕", "闻人", "太史"]
GIVEN9 = ["沁雪", "栖梧", "知微", "素秋", "宝珠", "新民", "闻笛", "鸿飞", "晓棠", "念安", "若拙", "云岫", "砚池", "立冬",
          "观澜", "芮", "弈", "棣", "青禾", "泊舟", "益民", "春生", "月娥", "恺", "湘君", "清晏"]
EN_FIRST9 = ["Bartholomew", "Clementine", "Evander", "Fiona", "Hamish", "Ingeborg", "Jolene", "Leopold", "Mireille",
             "Nikolai", "Oona", "Percival", "Rosalind", "Thaddeus", "Ulrike", "Xavier", "Zora", "Winifred"]
EN_LAST9 = ["Abernathy", "Cardenas", "Drummond", "Eze", "Faulkner", "Gutierrez", "Hargreaves", "Iwasaki", "Jovanovic",
            "Kilbride", "Lachance", "Mbeki", "Ngata", "Oyelaran", "Prendergast"]
PINYIN9 = ["Yu Sicheng", "Ren Jingyi", "Qin Haoyu", "Cheng Ruoning", "Ye Zhiheng", "Kang Yunxi"]

DELIVERABLES9 = [("年会抽奖背景屏", "抽奖背景"), ("食堂菜品展示牌", "展示牌"), ("直播间贴纸套组", "贴纸套组"), ("安全生产宣传海报", "安全生产"),
                 ("团购套餐主图", "套餐主图"), ("新员工欢迎礼盒贴纸", "礼盒贴纸"), ("春节值班表海报", "值班表"), ("商品详情页首屏", "详情页"),
                 ("问卷推送头图", "推送头图"), ("十周年司庆标识", "司庆标识"), ("社群二维码海报", "二维码海报"), ("门店收银台立牌", "收银台立牌")]
EN_DELIVERABLES9 = [("livestream overlay", "overlay"), ("canteen specials board", "specials board"), ("safety week poster", "safety"),
                    ("goals summary handout", "summary handout"), ("storefront promo tile", "promo tile"),
                    ("welcome pack sticker set", "sticker set"), ("tabletop promo stand", "promo stand")]
ASKS9 = ["烦请设计组协助制作{d}", "这边需要一份{d}，请支持", "拜托设计同事出个{d}", "{d}请设计部门支持", "想麻烦你们赶一版{d}",
         "特此申请{d}设计", "我们想做个{d}，看设计能不能帮忙"]
EN_ASKS9 = ["We'd like to request a {d}", "Is there room in your queue for a {d}?", "Would design be able to produce a {d}?",
            "Can we get your help producing a {d}?", "Submitting a request for a {d}"]
SIZES9 = [("1440×720", "1440×720"), ("宽90cm×高120cm", "90cm×120cm"), ("1080x1260", "1080×1260"), ("A1 横版", "A1"),
          ("1600×2400", "1600×2400"), ("40×60厘米", "40cm×60cm"), ("210mm×99mm", "210mm×99mm"), ("16:9 横屏", "16:9"),
          ("宽2.4米×高1.2米", "2.4m×1.2m")]
EN_SIZES9 = [("1440 x 720 px", "1440×720"), ("90 x 120 cm", "90cm×120cm"), ("A1 landscape", "A1"), ("1600 by 2400", "1600×2400"),
             ("16:9 widescreen", "16:9"), ("40cm x 60cm", "40cm×60cm"), ("210 x 99 mm", "210mm×99mm")]
SIZE_FORMS9 = ["成稿尺寸{s}", "幅面{s}", "规格{s}即可", "按{s}排版", "尺寸定为{s}"]
EN_SIZE_FORMS9 = ["it should be {s}", "dimensions: {s}", "{s} works for us", "we need it at {s}"]
DEADLINES9 = [("下周五下班前", "下周五下班前"), ("12月24日平安夜前", "12月24日"), ("周四上午十点半", "周四上午十点半"), ("下个月中旬", "中旬"),
              ("本周日晚上", "周日晚上"), ("五个工作日内", "五个工作日"), ("年会前一天", "年会前一天"), ("1月3日", "1月3日")]
EN_DEADLINES9 = [("by noon Tuesday", "Tuesday"), ("before Christmas Eve", "Christmas Eve"), ("by the 30th", "30th"),
                 ("within five working days", "five working days"), ("by Monday 9am", "Monday 9am"),
                 ("by Wednesday lunchtime", "Wednesday lunchtime")]
DEADLINE_FORMS9 = ["请于{t}提交", "{t}需要用到", "期望{t}完成", "{t}截稿", "最晚{t}"]
EN_DEADLINE_FORMS9 = ["{t} if at all possible", "ready {t}, please", "files due {t}", "aiming to have it {t}"]
CHATTER9 = ["三楼打印室换了新硒鼓", "今晚加班的去行政登记", "工会发的电影票在前台", "周五下午全员大扫除", "新的报销单模板在共享盘"]
EN_CHATTER9 = ["Shuttle bus leaves at 6:10 today", "Timesheet tool is down till noon", "Leftover sandwiches on level 4",
               "New starters' lunch is Thursday"]
ACKS9 = ["收到，已转给组里", "好的，我先排个期", "了解，今天下午回你", "明白，先出个方向"]
EN_ACKS9 = ["Received, passing it to the team", "Noted, scheduling now", "Got it, back to you this afternoon", "Will share a direction"]
GOALS9 = [("让更多新客户在第一次到店时认识我们", ["门店到店新客占比达到35%", "完成两轮线下品牌活动", "会员注册转化率提升到18%"]),
          ("把车间安全事故降到零", ["全员完成安全培训", "每月组织一次应急演练", "隐患整改率达到100%"]),
          ("新员工入职体验评分提升到4.6", ["入职首周满意度调研覆盖全部新人", "上线新版入职手册", "导师配对率达到90%"])]
EN_GOALS9 = [("Make first-time customers remember us", ["35% of visits from new customers", "Run two in-store brand events",
                                                        "Sign-up conversion up to 18%"]),
             ("Zero lost-time incidents on site", ["Everyone completes safety training", "One emergency drill a month",
                                                   "Close every reported hazard"]),
             ("New starters rate onboarding 4.6 or better", ["Survey every new starter in week one", "Ship the new welcome guide",
                                                             "Pair 90% of starters with a buddy"])]
DEPTS9 = ["工会", "安全环保部", "餐饮事业部", "人力资源中心", "品质管理部", "综合办公室"]
EN_DEPTS9 = ["Facilities", "Health & Safety", "Food Service", "People Team", "Quality", "Central Office"]


def person9(rng, english=False):
    r = rng.random()
    if english and r < 0.72 or not english and r < 0.07:
        return rng.choice(EN_FIRST9) + (" " + rng.choice(EN_LAST9) if rng.random() < 0.65 else "")
    if r < 0.19:  # pinyin as a Chinese colleague signs in English software
        return rng.choice(PINYIN9)
    if r < 0.27:
        return rng.choice(COMPOUND9) + rng.choice(GIVEN9)
    return (rng.choice(COMMON9) if rng.random() < 0.45 else rng.choice(SURNAMES9)) + rng.choice(GIVEN9)


def mend9(form, deadline_text):
    """Phrasings as people write them: no "最晚" before a span or a "前"."""
    return "{t}截稿" if form == "最晚{t}" and deadline_text.endswith(("内", "前", "前一天")) else form


WORDS9 = dict(person=person9, deliverables=(DELIVERABLES9, EN_DELIVERABLES9), asks=(ASKS9, EN_ASKS9), sizes=(SIZES9, EN_SIZES9),
              deadlines=(DEADLINES9, EN_DEADLINES9), size_forms=(SIZE_FORMS9, EN_SIZE_FORMS9),
              deadline_forms=(DEADLINE_FORMS9, EN_DEADLINE_FORMS9), mend=mend9)


def content9(rng, no_size=0.12, no_deadline=0.1):
    """content() in this group's words. About one Chinese screen in six is mixed: the software's labels in English,
    the people writing Chinese, a couple of the others going by English names."""
    k = novel.content_in(rng, WORDS9, no_size, no_deadline)
    novel.mix_ui(rng, k, EN_FIRST9, EN_LAST9, (2, 5), share=0.15)
    k["dept"] = pick(rng, k, DEPTS9, EN_DEPTS9)
    return k


def ring(c, x, y, d, colour, width=3):
    """An outlined circle: a seal's rim, a radio button."""
    c.draw.ellipse([c.px(x), c.px(y), c.px(x + d) - 1, c.px(y + d) - 1], outline=colour, width=max(1, c.px(width)))


def button(c, right, y, text, size, fg, bg, outline=None):
    """A push button ending at right; returns its left edge."""
    w = c.width(text, size) + size * 2
    c.rect(right - w, y, w, size * 2.4, bg, radius=4, outline=outline)
    c.text(right - w + size, y + size * 0.45, text, size, fg, "chrome")
    return right - w


# ---------------------------------------------------------------- looks
def w_liaison_memo(rng, scale, fonts):
    """An internal liaison memo on paper, scanned on a desk: the company's name and the form's title, a ruled table of
    header fields (the sending department, the person handling it, cc), the body addressed to the design team, the
    department head's signature under a red seal, and the design team's handwritten reply at the foot."""
    k = content9(rng, no_deadline=0.15)
    en = k["english"]
    c = Canvas(960, 1160, scale, rng.choice([(120, 96, 72), (88, 92, 98), (150, 140, 126)]), fonts)
    paper, ink, blue, red = (249, 247, 240), (28, 28, 28), (30, 50, 150), (205, 40, 40)
    x, y0, w = 70, 40, 820
    c.rect(x + 6, y0 + 8, w, c.h - 60, mix(c.image.getpixel((0, 0)), (0, 0, 0), 0.35))
    c.rect(x, y0, w, c.h - 60, paper)
    d = k["decoys"]
    company = pick(rng, k, ["华岳食品股份有限公司", "东澜物业服务有限公司", "北辰精密制造有限公司"],
                   ["Greystone Foods Ltd", "Harbourline Property Services", "Kestrel Precision Ltd"])
    title = pick(rng, k, ["工作联系函", "内部联络单"], ["INTERNAL MEMO"])
    c.text(x + (w - c.width(company, 20, True)) / 2, y0 + 44, company, 20, red if not en else ink, "chrome", bold=True)
    c.text(x + (w - c.width(title, 30, True)) / 2, y0 + 80, title, 30, red if not en else ink, "chrome", bold=True)
    c.rect(x + 50, y0 + 132, w - 100, 3, red if not en else ink)
    c.rect(x + 50, y0 + 139, w - 100, 1, red if not en else ink)
    no = "%s-2025-%03d" % (rng.choice(["LXH", "NB", "ZH"]), rng.randrange(40, 400))
    c.text_right(x + w - 50, y0 + 150, (pick(rng, k, ["编号：%s"], ["Ref: %s"])) % no, 13, ink, "meta")
    studio = pick(rng, k, ["品牌设计中心", "企划部设计组"], ["Design Studio", "Creative Services"])
    rows = pick(rng, k, [[("发函部门", k["dept"], "日期", "2025年12月15日"), ("收函部门", studio, "缓急", rng.choice(["一般", "急"])),
                          ("承办人", k["asker"], "联系电话", "分机 %d" % rng.randrange(3000, 8999)),
                          ("抄送", "%s、%s" % (d[2], d[3]), None, None), ("事由", "关于制作%s的事宜" % k["deliverable"], None, None)]],
                    [[("To", studio, "Dated", "15 December 2025"), ("From", "%s, %s" % (k["asker"], k["dept"]), "Ext.",
                                                                    str(rng.randrange(3000, 8999))),
                      ("Cc", "%s; %s" % (d[2], d[3]), None, None), ("Subject", "Request for a %s" % k["deliverable"], None, None)]])
    tx, tw, y = x + 50, w - 100, y0 + 176
    for label, val, label2, val2 in rows:
        c.rect(tx, y, tw, 40, paper, outline=ink)
        c.rect(tx, y, 110, 40, paper, outline=ink)
        c.text(tx + 12, y + 11, label, 14, ink, "chrome")
        role = "sender" if k["asker"] in val else "meta"
        c.text(tx + 122, y + 10, fit(c, val, 15, (tw / 2 - 130) if label2 else tw - 130), 15, ink, role)
        if label2:
            c.rect(tx + tw / 2, y, 110, 40, paper, outline=ink)
            c.text(tx + tw / 2 + 12, y + 11, label2, 14, ink, "chrome")
            c.text(tx + tw / 2 + 122, y + 10, val2, 15, ink, "meta")
        y += 40
    y += 34
    c.text(tx, y, pick(rng, k, [studio + "："], ["Dear all,"]), 16, ink, "meta")
    y += 38
    intro = pick(rng, k, ["因部门工作需要，现就以下事项与贵部门联系：", "为做好年末相关工作，特请贵部门协助："],
                 ["As part of our year-end plans we would like the studio's help with the following."])
    y = lines_at(c, tx + (0 if en else 32), y, intro, 16, ink, "meta", tw - 32, 1.9) + 4
    y = lines_at(c, tx + (0 if en else 32), y, request_text2(rng, k), 16, ink, "body", tw - 32, 1.9) + 4
    close = pick(rng, k, ["特此联系，望予支持。", "请予协助为盼。"], ["Many thanks for your help."])
    c.text(tx + (0 if en else 32), y, close, 16, ink, "meta")
    y = max(y + 110, 740)
    head = pick(rng, k, ["发函部门负责人（签字）：", "部门负责人："], ["Approved by (Head of department):"])
    c.text(tx, y, head, 15, ink, "chrome")
    c.text(tx + c.width(head, 15) + 10, y - 8, d[0], 24, blue, "meta")
    seal_x = x + w - 230
    if en:
        c.rect(seal_x, y - 24, 170, 70, paper, outline=red)
        c.rect(seal_x + 4, y - 20, 162, 62, paper, outline=red)
        c.text(seal_x + 26, y - 14, "RECEIVED", 20, red, "chrome", bold=True)
        c.text(seal_x + 30, y + 14, "16 DEC 2025", 14, red, "chrome")
    else:
        ring(c, seal_x, y - 60, 140, red, 4)
        c.text(seal_x + 70 - c.width("★", 26) / 2, y - 10, "★", 26, red, "chrome")
        c.text(seal_x + 70 - c.width(k["dept"], 15) / 2, y + 30, k["dept"], 15, red, "chrome")
    c.text(tx, y + 42, pick(rng, k, ["2025年12月15日"], ["15/12/2025"]), 15, ink, "meta")
    y += 100
    c.rect(tx, y, tw, 1, ink)
    c.text(tx, y + 16, pick(rng, k, ["收函部门意见："], ["For the studio's use:"]), 15, ink, "chrome")
    reply = pick(rng, k, ["同意，请{a}负责跟进。", "已安排，{a}对接。"], ["OK, {a} to pick this up."]).format(a=d[1])
    c.text(tx + 140, y + 46, reply, 22, blue, "meta")
    c.text(tx + tw - 240, y + 96, "%s  12/16" % d[4], 20, blue, "meta")
    return c, k["truth"]


def w_merchant_centre(rng, scale, fonts):
    """A restaurant chain's merchant back office on a desktop, its message centre open: the list of platform notices,
    customer reviews and store messages, and one store manager's message open on the right with who it is from,
    who handles it, and an internal note."""
    k = content9(rng)
    _, th = gen.theme(rng)
    c = Canvas(1366, 820, scale, th["bg"], fonts)
    d = k["decoys"]
    chain = pick(rng, k, ["蜀味小馆", "禾谷轻食", "阿婆糖水铺"], ["Harvest Bowl", "Noodle Lane", "Sunny Side Kitchen"])
    stores = pick(rng, k, [["望江路店", "高新万达店", "大学城店", "东站店"]], [["Riverside Rd", "Airport T2 kiosk", "Old Town", "Station Sq"]])
    store = stores[0]
    c.rect(0, 0, c.w, 56, mix(th["accent"], (0, 0, 0), 0.3))
    c.text(24, 16, ui(rng, k, ["%s · 商家中心"], ["%s · Partner Centre"]) % chain, 17, (255, 255, 255), "chrome", bold=True)
    c.text_right(c.w - 24, 19, ui(rng, k, ["总部账号  |  帮助  |  退出"], ["HQ account  |  Help  |  Sign out"]), 13, (235, 235, 235), "chrome")
    c.rect(0, 56, 180, c.h - 56, th["panel"])
    nav = ui(rng, k, [["首页", "订单管理", "商品管理", "门店管理", "营销活动", "财务结算", "消息中心", "设置"]],
             [["Home", "Orders", "Menu", "Stores", "Promotions", "Payouts", "Messages", "Settings"]])
    for i, item in enumerate(nav):
        if i == 6:
            c.rect(0, 76 + i * 44, 180, 40, mix(th["panel"], th["accent"], 0.15))
            c.rect(0, 76 + i * 44, 4, 40, th["accent"])
        c.text(30, 86 + i * 44, item, 14, th["accent"] if i == 6 else th["text"], "chrome")
    c.text(204, 74, nav[6], 20, th["text"], "chrome", bold=True)
    tabs = ui(rng, k, [["全部", "平台通知 3", "门店留言 5", "顾客评价 12"]], [["All", "Platform 3", "Stores 5", "Reviews 12"]])
    x = 204
    for i, t in enumerate(tabs):
        c.text(x, 114, t, 14, th["accent"] if i == 0 else th["grey"], "chrome")
        if i == 0:
            c.rect(x, 136, c.width(t, 14), 2, th["accent"])
        x += c.width(t, 14) + 34
    lx, lw = 196, 420
    c.rect(lx, 146, lw, c.h - 160, th["panel"])
    tag_store = ui(rng, k, ["门店留言"], ["Store"])
    rows = [(ui(rng, k, ["平台通知"], ["Platform"]), pick(rng, k, ["春节期间配送服务调整公告"], ["Holiday delivery hours update"]), None),
            (ui(rng, k, ["顾客评价"], ["Review"]), pick(rng, k, ["{n} 给「{s}」打了 2 星"], ["{n} rated {s} 2 stars"]).format(
                n=d[3], s=stores[1]), None),
            (tag_store, "%s · %s" % (store, k["deliverable"]), True),
            (tag_store, "%s · %s" % (stores[2], pick(rng, k, ["{n}：冷柜温度报警已报修"], ["{n}: freezer alarm reported"]).format(n=d[4])), None),
            (ui(rng, k, ["平台通知"], ["Platform"]), pick(rng, k, ["12月结算单已生成"], ["December statement is ready"]), None)]
    rng.shuffle(rows)
    for i, (tag, text, chosen) in enumerate(rows):
        ry = 146 + i * 78
        if chosen:
            c.rect(lx, ry, lw, 78, mix(th["panel"], th["accent"], 0.1))
        c.rect(lx, ry + 77, lw, 1, th["rule"])
        chip(c, lx + 16, ry + 14, tag, 11, th["accent"], mix(th["panel"], th["accent"], 0.16), "chrome")
        c.text_right(lx + lw - 16, ry + 16, "10:32" if chosen else rng.choice(["11:02", "09:15", "12-14", "12-13"]), 11, th["grey"], "time")
        c.text(lx + 16, ry + 46, fit(c, text, 14, lw - 40), 14, th["text"], "meta")
    px, pw = lx + lw + 16, c.w - lx - lw - 36
    c.rect(px, 146, pw, c.h - 160, th["panel"])
    c.text(px + 24, 166, ui(rng, k, ["门店留言：%s"], ["Store message: %s"]) % k["deliverable"], 18, th["text"], "meta", bold=True)
    meta = [(ui(rng, k, ["来自"], ["From"]), ui(rng, k, ["{s}  店长 {n}"], ["{s} · store manager {n}"]).format(s=store, n=k["asker"])),
            (ui(rng, k, ["收到时间"], ["Received"]), "2025-12-15 10:32"),
            (ui(rng, k, ["跟进人"], ["Picked up by"]), ui(rng, k, ["%s（品牌设计）"], ["%s (brand design)"]) % d[1])]
    y, vx = 204, px + 40 + max(c.width(label, 13) for label, _ in meta)
    for label, val in meta:
        c.text(px + 24, y, label, 13, th["grey"], "chrome")
        c.text(vx, y, val, 13, th["text"], "sender" if k["asker"] in val else "meta")
        y += 26
    c.rect(px + 24, y + 8, pw - 48, 1, th["rule"])
    y += 28
    hello = pick(rng, k, ["总部设计组好，", "设计部的同事你们好："], ["Hi design team,"])
    y = lines_at(c, px + 24, y, hello, 15, th["text"], "meta", pw - 48, 1.7)
    y = lines_at(c, px + 24, y, request_text2(rng, k, joined=rng.random() < 0.5), 15, th["text"], "body", pw - 48, 1.7) + 14
    for i in range(2):
        c.rect(px + 24 + i * 130, y, 116, 80, mix(rng.choice(gen.AVATARS), th["panel"], 0.4), radius=4)
        c.text(px + 24 + i * 130, y + 86, ui(rng, k, ["门店实拍%d.jpg"], ["store-photo-%d.jpg"]) % (i + 1), 11, th["grey"], "chrome")
    y += 124
    c.rect(px + 24, y, pw - 48, 62, mix(th["panel"], (255, 200, 0), 0.12), radius=4)
    c.text(px + 36, y + 10, ui(rng, k, ["内部备注 · {n}"], ["Internal note · {n}"]).format(n=d[0]), 12, th["grey"], "meta")
    note = pick(rng, k, ["@{a} 这家店下周有活动，优先处理", "@{a} 参考上次{s}的版本"], ["@{a} they open a promo next week", "@{a} see what we did for {s}"])
    c.text(px + 36, y + 34, note.format(a=d[1], s=stores[3]), 13, th["text"], "meta")
    c.rect(px + 24, c.h - 74, pw - 200, 44, th["bg"], radius=4, outline=th["rule"])
    c.text(px + 36, c.h - 62, ui(rng, k, ["回复门店…"], ["Reply to store…"]), 13, th["grey"], "chrome")
    button(c, px + pw - 24, c.h - 70, ui(rng, k, ["标记已处理"], ["Mark handled"]), 13, (255, 255, 255), th["accent"])
    return c, k["truth"]


def w_live_console(rng, scale, fonts):
    """A live-stream control console on a desktop, mostly dark: the stream's preview with the host's name over it,
    the live comment feed with viewers' names and system lines, the viewers' notice, and the team's own notes with
    one note pinned at the top; the pinned note is the request, under its writer's name and role."""
    k = content9(rng)
    dark = rng.random() < 0.75
    bg, panel, fg, grey, rule = ((22, 23, 28), (32, 34, 41), (228, 230, 235), (135, 140, 150), (52, 55, 64)) if dark else \
        ((238, 240, 244), (255, 255, 255), (30, 32, 38), (130, 134, 142), (225, 227, 232))
    accent = rng.choice([(254, 44, 85), (255, 120, 30), (120, 90, 255)])
    c = Canvas(1440, 860, scale, bg, fonts)
    d = k["decoys"]
    c.rect(0, 0, c.w, 52, panel)
    c.text(20, 15, ui(rng, k, ["直播中控台"], ["Live Console"]), 17, fg, "chrome", bold=True)
    room = pick(rng, k, ["年货节专场 · 第3场", "新品首发夜", "工厂直供福利场"], ["Winter sale live", "New range launch night", "Factory tour live"])
    c.text(150, 17, room, 14, grey, "chrome")
    chip(c, 420, 14, ui(rng, k, ["● 直播中 01:12:38"], ["● LIVE 01:12:38"]), 12, (255, 255, 255), accent, "chrome")
    stats = ui(rng, k, ["在线 3,482    点赞 5.6万    新增关注 214"], ["Viewers 3,482    Likes 56K    New followers 214"])
    c.text_right(c.w - 20, 18, stats, 13, grey, "chrome")
    vx, vy, vw, vh = 20, 68, 380, 676
    for i in range(12):  # the stream picture
        c.rect(vx, vy + i * vh / 12, vw, vh / 12 + 1, mix((70, 60, 90), (200, 150, 120), i / 12))
    c.rect(vx + 12, vy + 12, 170, 40, (0, 0, 0), radius=20)
    dot(c, vx + 16, vy + 16, 32, rng, d[0])
    c.text(vx + 56, vy + 22, d[0], 13, (255, 255, 255), "meta")
    c.rect(vx + 16, vy + vh - 110, vw - 32, 92, (255, 255, 255), radius=8)
    c.rect(vx + 26, vy + vh - 100, 72, 72, mix(accent, (255, 255, 255), 0.5), radius=4)
    c.text(vx + 110, vy + vh - 96, pick(rng, k, ["3号链接 · 坚果礼盒"], ["Link 3 · gift hamper"]), 14, (30, 30, 30), "chrome")
    c.text(vx + 110, vy + vh - 64, "¥ 89.00" if not k["english"] else "£12.99", 18, accent, "chrome", bold=True)
    tools = ui(rng, k, [["商品", "抽奖", "连麦", "美颜", "暂停"]], [["Products", "Giveaway", "Guests", "Filters", "Pause"]])
    for i, t in enumerate(tools):
        c.text(vx + i * 78, vy + vh + 22, t, 13, grey, "chrome")
    fx, fw = 420, 470
    c.rect(fx, 68, fw, c.h - 88, panel, radius=6)
    c.text(fx + 16, 82, ui(rng, k, ["实时评论"], ["Live comments"]), 15, fg, "chrome", bold=True)
    handles = pick(rng, k, [["小鹿爱吃草", "用户5821", "晚风不吹", "阿橙", "Momo酱", "用户0937", "北方的雪"]],
                   [["sunnyfox", "user5821", "kate_b", "biscuit22", "Momo", "user0937", "gardenlad"]])
    said = pick(rng, k, [["3号还有吗", "怎么下单呀", "已拍", "主播讲讲2号", "包邮吗", "来了来了", "抽奖什么时候开始"]],
                [["is link 3 still on?", "how do I order", "just ordered!", "can you show number 2", "free shipping?", "hi from Leeds",
                  "when's the giveaway"]])
    y = 116
    for i in range(20):
        if i % 4 == 3:
            sys_line = ui(rng, k, ["{n} 进入了直播间", "{n} 关注了主播"], ["{n} came in", "{n} followed the host"]).format(n=rng.choice(handles))
            c.text(fx + 16, y, sys_line, 12, grey, "chrome")
            y += 30
            continue
        who = rng.choice(handles)
        c.text(fx + 16, y, who + "：", 14, mix(accent, fg, 0.35), "meta")
        c.text(fx + 16 + c.width(who + "：", 14), y, rng.choice(said), 14, fg, "meta")
        y += 34
        if y > c.h - 80:
            break
    rx, rw = 910, c.w - 930
    c.rect(rx, 68, rw, 130, panel, radius=6)
    c.text(rx + 16, 82, ui(rng, k, ["直播间公告（观众可见）"], ["Room notice (viewers see this)"]), 13, grey, "chrome")
    lines_at(c, rx + 16, 110, pick(rng, k, ["今晚9点整点抽奖，关注主播即可参与，福袋每10分钟一轮。"],
                                   ["Giveaway at 9pm sharp: follow to enter. Lucky bags every 10 minutes."]), 14, fg, "meta", rw - 32, 1.6)
    c.rect(rx, 214, rw, c.h - 234, panel, radius=6)
    c.text(rx + 16, 228, ui(rng, k, ["团队消息"], ["Team notes"]), 15, fg, "chrome", bold=True)
    c.text_right(rx + rw - 16, 230, ui(rng, k, ["仅后台可见"], ["Backstage only"]), 12, grey, "chrome")
    role = ui(rng, k, ["运营", "场控", "商务"], ["Ops", "Producer", "Partnerships"])
    y = 262
    c.rect(rx + 12, y, rw - 24, 10, bg)
    pin_lines = wrap(c, request_text2(rng, k, joined=rng.random() < 0.6), 14, rw - 60)
    ph = 58 + len(pin_lines) * 22
    c.rect(rx + 12, y, rw - 24, ph, mix(panel, accent, 0.12), radius=6)
    c.text(rx + 24, y + 10, ui(rng, k, ["置顶"], ["Pinned"]), 11, accent, "chrome", bold=True)
    who = ui(rng, k, ["%s（%s）"], ["%s (%s)"]) % (k["asker"], role)
    c.text(rx + 24 + c.width(ui(rng, k, ["置顶 "], ["Pinned "]), 11, True) + 8, y + 9, who, 12, fg, "sender")
    lines_at(c, rx + 24, y + 36, "\n".join(pin_lines), 14, fg, "body", rw - 60, 1.55)
    y += ph + 18
    notes = [(d[1], ui(rng, k, ["场控"], ["Producer"]), pick(rng, k, ["3号链接库存补好了，可以再推一轮"], ["Link 3 restocked, push it again"])),
             (d[2], ui(rng, k, ["助播"], ["Co-host"]), pick(rng, k, ["@{n} 收到，下播后我对接设计"], ["@{n} noted, I'll brief design after"]).format(
                 n=k["asker"])),
             (d[3], ui(rng, k, ["客服"], ["Support"]), pick(rng, k, CHATTER9, EN_CHATTER9))]
    for (who, r, text), stamp in zip(notes, stamps7(rng, k, 3)):
        c.text(rx + 16, y, "%s · %s" % (who, r), 12, grey, "meta")
        c.text_right(rx + rw - 16, y, stamp, 11, grey, "time")
        y = lines_at(c, rx + 16, y + 22, text, 14, fg, "meta", rw - 32, 1.5) + 14
    c.rect(rx + 12, c.h - 70, rw - 24, 36, bg, radius=4)
    c.text(rx + 24, c.h - 61, ui(rng, k, ["发消息给团队…"], ["Message the team…"]), 13, grey, "chrome")
    return c, k["truth"]


def w_wiki_history(rng, scale, fonts):
    """A team wiki's page for an event, the page tree on the left, the page in the middle with its creator and last
    editor under the title, a table of who does what, and the section asking design; the page's version history
    open on the right, each version with its editor and what changed."""
    k = content9(rng)
    _, th = gen.theme(rng)
    c = Canvas(1360, 860, scale, th["bg"], fonts)
    d = k["decoys"]
    space = ui(rng, k, ["%s知识库"], ["%s wiki"]) % k["dept"]
    c.rect(0, 0, c.w, 48, th["panel"])
    c.rect(0, 48, c.w, 1, th["rule"])
    c.text(20, 14, space, 15, th["text"], "chrome", bold=True)
    c.rect(c.w / 2 - 180, 10, 360, 28, th["bg"], radius=14)
    c.text(c.w / 2 - 164, 15, ui(rng, k, ["搜索页面"], ["Search pages"]), 13, th["grey"], "chrome")
    event = pick(rng, k, ["年终答谢会筹备", "新春游园会", "安全月活动方案"], ["Year-end thank-you evening", "Spring fair plan", "Safety month"])
    tree = ui(rng, k, [["首页", "制度与流程", "活动", "会议纪要", "常用模板"]], [["Home", "Policies", "Events", "Meeting notes", "Templates"]])
    y = 70
    for i, t in enumerate(tree):
        c.text(20, y, "› " + t, 13, th["text"], "chrome", bold=i == 2)
        y += 30
        if i == 2:
            for sub in (event, pick(rng, k, ["去年活动复盘"], ["Last year's review"])):
                if sub == event:
                    c.rect(28, y - 5, 190, 28, mix(th["bg"], th["accent"], 0.18), radius=4)
                c.text(44, y, fit(c, sub, 13, 170), 13, th["accent"] if sub == event else th["text"], "chrome")
                y += 30
    px, pw = 250, 720
    c.rect(px - 10, 48, pw + 40, c.h - 48, th["panel"])
    c.text(px + 10, 66, "%s / %s / %s" % (space, tree[2], event), 12, th["grey"], "chrome")
    c.text(px + 10, 94, event, 26, th["text"], "meta", bold=True)
    by = ui(rng, k, ["{a} 创建  ·  {b} 最后编辑于 2小时前  ·  阅读 56"], ["Created by {a}  ·  last edited by {b} 2 hours ago  ·  56 views"])
    c.text(px + 10, 138, by.format(a=k["asker"], b=d[0]), 12, th["grey"], "sender")
    y = 178
    heads = ui(rng, k, [["一、背景", "二、分工", "三、设计需求"]], [["Background", "Who does what", "Design needs"]])
    c.text(px + 10, y, heads[0], 17, th["text"], "chrome", bold=True)
    y = lines_at(c, px + 10, y + 32, pick(rng, k, ["今年参与人数预计翻倍，场地改在二号楼多功能厅，需要提前准备物料。"],
                                            ["We expect twice as many people this year and have moved to the hall in building 2."]),
                 14, th["text"], "meta", pw - 20, 1.7) + 16
    c.text(px + 10, y, heads[1], 17, th["text"], "chrome", bold=True)
    y += 34
    cols = ui(rng, k, [["事项", "负责人", "状态"]], [["Item", "Owner", "Status"]])
    items = pick(rng, k, [[("场地与布置", "进行中"), ("嘉宾邀请", "已完成"), ("餐饮", "未开始")]],
                 [[("Venue and set-up", "In progress"), ("Guest list", "Done"), ("Catering", "Not started")]])
    for r, row in enumerate([cols] + [[a, who, b] for (a, b), who in zip(items, (d[1], d[2], d[3]))]):
        c.rect(px + 10, y, pw - 20, 34, mix(th["panel"], th["text"], 0.05) if r == 0 else th["panel"], outline=th["rule"])
        for j, cell in enumerate(row):
            c.text(px + 22 + j * 240, y + 8, cell, 13, th["text"], "chrome" if r == 0 else "meta", bold=r == 0)
        y += 34
    y += 24
    c.text(px + 10, y, heads[2], 17, th["text"], "chrome", bold=True)
    y = lines_at(c, px + 10, y + 32, request_text2(rng, k, joined=rng.random() < 0.6), 14, th["text"], "body", pw - 20, 1.7)
    if rng.random() < 0.5:
        c.text(px + 10, y + 4, "—— %s" % k["asker"], 14, th["grey"], "sender")
    hx = px + pw + 50
    c.text(hx, 66, ui(rng, k, ["页面历史"], ["Page history"]), 16, th["text"], "chrome", bold=True)
    c.text_right(c.w - 20, 68, "×", 16, th["grey"], "chrome")
    vers = [(d[0], ui(rng, k, ["修改了「分工」"], ["edited Who does what"]), ui(rng, k, ["今天 10:42"], ["Today 10:42"])),
            (d[2], ui(rng, k, ["修改了「背景」"], ["edited Background"]), ui(rng, k, ["昨天 18:03"], ["Yesterday 18:03"])),
            (k["asker"], ui(rng, k, ["添加了「设计需求」"], ["added Design needs"]), ui(rng, k, ["昨天 16:20"], ["Yesterday 16:20"])),
            (d[4], ui(rng, k, ["修改了标题"], ["renamed the page"]), "12-12 09:15"),
            (k["asker"], ui(rng, k, ["创建了页面"], ["created the page"]), "12-11 14:37")]
    y = 108
    for i, (who, what, when) in enumerate(vers):
        n = len(vers) - i
        if i == 0:
            c.rect(hx - 10, y - 8, c.w - hx - 10, 86, mix(th["bg"], th["accent"], 0.12), radius=4)
        c.text(hx, y, "v%d" % n + (ui(rng, k, ["  当前版本"], ["  current"]) if i == 0 else ""), 13, th["text"], "chrome", bold=True)
        c.text_right(c.w - 24, y, when, 12, th["grey"], "time")
        dot(c, hx, y + 26, 22, rng, who)
        c.text(hx + 30, y + 28, who, 13, th["text"], "meta")
        c.text(hx + 30, y + 50, what, 12, th["grey"], "chrome")
        y += 100
    c.text(hx, y, ui(rng, k, ["对比版本    恢复此版本"], ["Compare    Restore this version"]), 12, th["link"], "chrome")
    return c, k["truth"]


def w_drive_share(rng, scale, fonts):
    """A cloud drive previewing a reference picture someone uploaded, the file's comments on the right (the request
    among them, a reply, a resolved one greyed) and the share dialog open over the preview with each person's
    access."""
    k = content9(rng)
    _, th = gen.theme(rng)
    c = Canvas(1400, 860, scale, (40, 42, 46), fonts)
    d = k["decoys"]
    fname = pick(rng, k, ["参考图_门店外立面.jpg", "现场照片_大厅.png", "去年版本_扫描件.jpg"], ["reference_storefront.jpg", "venue_photo_hall.png",
                                                                                  "last_year_scan.jpg"])
    c.rect(0, 0, c.w, 56, (28, 29, 32))
    c.text(20, 10, fname, 15, (235, 235, 235), "chrome", bold=True)
    c.text(20, 32, ui(rng, k, ["我的云盘 › 共享给我 › %s"], ["My Drive › Shared with me › %s"]) % k["dept"], 12, (160, 160, 165), "chrome")
    c.text_right(c.w - 380, 18, ui(rng, k, ["下载    打印    更多"], ["Download    Print    More"]), 13, (220, 220, 220), "chrome")
    for i in range(9):  # the picture
        c.rect(120, 110 + i * 60, 760, 61, mix((120, 140, 160), (210, 190, 160), (i * 37 % 9) / 9))
    c.rect(300, 330, 400, 200, mix((90, 90, 100), (255, 255, 255), 0.3))
    c.text(500 - c.width("1 / 3   －  100%  ＋", 13) / 2, 790, "1 / 3   －  100%  ＋", 13, (200, 200, 200), "chrome")
    cx, cw = c.w - 360, 360
    c.rect(cx, 56, cw, c.h - 56, th["panel"])
    c.text(cx + 20, 74, ui(rng, k, ["评论 (3)"], ["Comments (3)"]), 15, th["text"], "chrome", bold=True)
    y = 112
    old = (d[3], pick(rng, k, ["这张是去年的吗？", "照片有点暗"], ["Is this last year's?", "Photo's a bit dark"]))
    c.rect(cx + 12, y, cw - 24, 70, mix(th["panel"], th["text"], 0.04), radius=6)
    c.text(cx + 24, y + 10, "%s  ·  %s" % (old[0], ui(rng, k, ["已解决"], ["Resolved"])), 12, th["grey"], "meta")
    c.text(cx + 24, y + 36, old[1], 13, th["grey"], "meta")
    y += 88
    msgs = [(k["asker"], request_text2(rng, k, joined=rng.random() < 0.6), "body"),
            (d[1], "@%s %s" % (k["asker"], pick(rng, k, ACKS9, EN_ACKS9)), "meta")]
    for (who, text, role), stamp in zip(msgs, stamps7(rng, k, 2)):
        dot(c, cx + 20, y, 28, rng, who)
        c.text(cx + 56, y + 1, who, 13, th["text"], "sender" if role == "body" else "meta", bold=True)
        c.text(cx + 56, y + 20, stamp, 11, th["grey"], "time")
        y = lines_at(c, cx + 56, y + 44, text, 14, th["text"], role, cw - 80, 1.55) + 20
    c.rect(cx + 12, c.h - 64, cw - 24, 40, th["bg"], radius=6, outline=th["rule"])
    c.text(cx + 24, c.h - 53, ui(rng, k, ["添加评论，@提及他人"], ["Comment, or @ someone"]), 13, th["grey"], "chrome")
    sx, sy, sw, sh = 230, 190, 560, 470
    c.rect(sx + 6, sy + 8, sw, sh, (20, 20, 22), radius=10)
    c.rect(sx, sy, sw, sh, th["panel"], radius=10)
    c.text(sx + 24, sy + 22, fit(c, ui(rng, k, ["分享「%s」"], ["Share “%s”"]) % fname, 18, sw - 80), 18, th["text"], "chrome", bold=True)
    c.text_right(sx + sw - 20, sy + 22, "×", 18, th["grey"], "chrome")
    c.rect(sx + 24, sy + 66, sw - 48, 38, th["bg"], radius=4, outline=th["accent"])
    c.text(sx + 36, sy + 76, ui(rng, k, ["添加用户、群组或邮箱"], ["Add people, groups or emails"]), 13, th["grey"], "chrome")
    c.text(sx + 24, sy + 122, ui(rng, k, ["有权限的成员"], ["People with access"]), 13, th["grey"], "chrome")
    owner, edit, view = ui(rng, k, [("所有者", "可编辑", "可查看")], [("Owner", "Editor", "Viewer")])
    people = [(k["asker"], owner), (d[1], edit), (d[4], view), (d[5], view)]
    y = sy + 150
    for who, right in people:
        dot(c, sx + 24, y, 32, rng, who)
        c.text(sx + 68, y, who, 14, th["text"], "sender" if who == k["asker"] else "meta")
        mail = "".join(ch for ch in who.lower() if ch.isascii() and ch.isalpha())[:10] or "u%d" % rng.randrange(1000, 9999)
        c.text(sx + 68, y + 20, "%s@example.com" % mail, 11, th["grey"], "chrome")
        c.text_right(sx + sw - 24, y + 6, right, 13, th["grey"], "chrome")
        y += 50
    c.rect(sx + 24, y + 4, sw - 48, 1, th["rule"])
    c.text(sx + 24, y + 20, ui(rng, k, ["链接分享：组织内获得链接的人可查看"], ["General access: anyone in the organisation with the link"]), 13,
           th["text"], "chrome")
    left = button(c, sx + sw - 24, sy + sh - 58, ui(rng, k, ["完成"], ["Done"]), 14, (255, 255, 255), th["accent"])
    button(c, left - 12, sy + sh - 58, ui(rng, k, ["复制链接"], ["Copy link"]), 14, th["accent"], th["panel"], outline=th["accent"])
    return c, k["truth"]


def w_survey_answer(rng, scale, fonts):
    """A questionnaire's back office with one answer open in full: the list of answers with each respondent's name
    on the left, and the open answer's questions with what was typed or chosen (name, department, the kind of work as
    a single choice, the description, size, date needed, a preferred designer), and who reviewed it."""
    k = content9(rng, no_size=0.15)
    _, th = gen.theme(rng)
    c = Canvas(1300, 860, scale, th["bg"], fonts)
    d = k["decoys"]
    survey = pick(rng, k, ["2026年度设计需求征集", "物料设计需求登记表"], ["Design request intake 2026", "Artwork request form"])
    c.rect(0, 0, c.w, 54, th["panel"])
    c.rect(0, 54, c.w, 1, th["rule"])
    c.text(20, 16, ui(rng, k, ["问卷后台"], ["Surveys"]) + "  /  " + survey, 15, th["text"], "chrome", bold=True)
    tabs = ui(rng, k, [["编辑问卷", "发布设置", "统计分析", "答卷详情"]], [["Edit", "Publish", "Analytics", "Responses"]])
    x = c.w - 20 - sum(c.width(t, 14) + 30 for t in tabs)
    for i, t in enumerate(tabs):
        c.text(x, 18, t, 14, th["accent"] if i == 3 else th["grey"], "chrome")
        if i == 3:
            c.rect(x, 50, c.width(t, 14), 3, th["accent"])
        x += c.width(t, 14) + 30
    lw = 270
    c.rect(0, 55, lw, c.h - 55, th["panel"])
    total = rng.randrange(24, 60)
    no = rng.randrange(8, total)
    c.text(20, 72, ui(rng, k, ["共 %d 份答卷"], ["%d responses"]) % total, 13, th["grey"], "chrome")
    anon = ui(rng, k, ["匿名用户"], ["Anonymous"])
    names = [d[1], anon, d[3], k["asker"], d[4], anon, d[5], d[2], anon, d[0]][rng.randrange(2):][:9]
    for i, who in enumerate(names):
        ry = 102 + i * 62
        n = no + names.index(k["asker"]) - i
        if who == k["asker"]:
            c.rect(0, ry, lw, 62, mix(th["panel"], th["accent"], 0.14))
        c.text(20, ry + 10, "#%d" % n, 12, th["grey"], "chrome")
        c.text(64, ry + 9, who, 14, th["text"], "sender" if who == k["asker"] else "meta")
        sel = names.index(k["asker"])
        when = "12-15 10:26" if i == sel else "12-15 %02d:%02d" % (10 + sel - i, rng.randrange(60)) if i < sel else \
            "12-14 %02d:%02d" % (18 - i + sel, rng.randrange(60))
        c.text(64, ry + 34, when, 11, th["grey"], "time")
        c.rect(0, ry + 61, lw, 1, th["rule"])
    mx, mw = lw + 40, c.w - lw - 80
    c.rect(mx - 20, 74, mw + 40, c.h - 94, th["panel"], radius=6)
    c.text(mx, 94, ui(rng, k, ["答卷 #%d"], ["Response #%d"]) % no, 20, th["text"], "chrome", bold=True)
    right = button(c, mx + mw, 90, ui(rng, k, ["下一份"], ["Next"]), 13, th["text"], th["panel"], outline=th["rule"])
    button(c, right - 10, 90, ui(rng, k, ["上一份"], ["Previous"]), 13, th["text"], th["panel"], outline=th["rule"])
    info = ui(rng, k, ["提交时间：2025-12-15 10:26:41    用时：4分08秒    来源：手机链接"],
              ["Submitted 15 Dec 2025 10:26    Time taken 4 min 08 s    Via: link on mobile"])
    c.text(mx, 130, info, 12, th["grey"], "meta")
    c.rect(mx, 156, mw, 1, th["rule"])
    kinds = ui(rng, k, [["平面物料", "视频动画", "线上页面", "其他"]], [["Print", "Video / motion", "Web page", "Other"]])
    chosen = 0 if rng.random() < 0.6 else rng.randrange(len(kinds))
    none = ui(rng, k, ["（未填写）"], ["(no answer)"])
    qs = [(ui(rng, k, ["您的姓名"], ["Full name"]) + " *", k["asker"], "sender"),
          (ui(rng, k, ["所属部门/科室"], ["Your department"]), k["dept"], "meta"),
          (ui(rng, k, ["需求类型（单选）"], ["Type of work (pick one)"]), None, None),
          (ui(rng, k, ["请简要描述设计内容"], ["Describe the piece you need"]) + " *", k["ask"], "body"),
          (ui(rng, k, ["成品尺寸"], ["Finished size"]), k["size_text"] or none, "body"),
          (ui(rng, k, ["希望何时拿到"], ["Date you need it by"]), due(k) or none, "body"),
          (ui(rng, k, ["希望对接的设计师（选填）"], ["Preferred designer (optional)"]), d[1], "meta")]
    y = 176
    for i, (q, a, role) in enumerate(qs):
        c.text(mx, y, "%d. %s" % (i + 1, q), 14, th["text"], "chrome", bold=True)
        y += 30
        if a is None:
            ox = mx
            for j, kind in enumerate(kinds):
                ring(c, ox, y + 2, 16, th["accent"] if j == chosen else th["grey"], 2)
                if j == chosen:
                    c.circle(ox + 4, y + 6, 8, th["accent"])
                c.text(ox + 24, y, kind, 14, th["text"], "chrome")
                ox += c.width(kind, 14) + 64
            y += 44
            continue
        y = lines_at(c, mx + 18, y, a, 14, th["grey"] if a == none else th["text"], role, mw - 40, 1.6) + 20
    c.rect(mx, y, mw, 1, th["rule"])
    review = ui(rng, k, ["审核：{n} 已标记为有效答卷"], ["Reviewed by {n}: marked valid"]).format(n=d[0])
    c.text(mx, y + 16, review, 12, th["grey"], "meta")
    return c, k["truth"]


def w_urgent_card(rng, scale, fonts):
    """A work messenger on a phone with an urgent in-app reminder open as a card over the chat list: who sent it and
    when, the reminder's text, and its receivers split into read and unread, with the buttons to reply or to remind
    the unread again."""
    k = content9(rng)
    dark = rng.random() < 0.3
    bg, fg, grey, card = ((16, 16, 18), (232, 232, 235), (140, 140, 146), (40, 40, 44)) if dark else \
        ((243, 244, 246), (25, 25, 28), (128, 130, 136), (255, 255, 255))
    c = Canvas(390, 844, scale, bg, fonts)
    d = k["decoys"]
    c.text(20, 12, rng.choice(["9:41", "10:26", "14:08"]), 14, fg, "chrome", bold=True)
    c.text(20, 56, ui(rng, k, ["消息"], ["Messages"]), 24, fg, "chrome", bold=True)
    red = rng.choice([(236, 72, 60), (250, 110, 40)])
    x, w, y0 = 18, c.w - 36, 190
    text_lines = wrap(c, request_text2(rng, k, joined=True), 15, w - 40)
    read, unread = [d[0], d[1]] + ([d[4]] if rng.random() < 0.5 else []), [d[2], d[5]]
    h = 250 + len(text_lines) * 23 + 36 * (len(read) + len(unread))
    c.rect(0, 100, c.w, c.h - 100, mix(bg, (0, 0, 0), 0.55))
    dim = [mix(v, (0, 0, 0), 0.55) for v in (card, fg, grey)]
    chats = [d[3], d[5], d[2], d[4], d[1], d[0]] + pick(rng, k, [["行政通知", "设计组周会"]], [["Office notices", "Design weekly"]])
    for i, who in enumerate(chats):  # the chat list behind the dimmed veil
        if y0 - 72 < 104 + i * 72 < y0 + h:
            continue  # under the card
        c.rect(0, 104 + i * 72, c.w, 71, dim[0])
        c.circle(16, 116 + i * 72, 44, mix(rng.choice(gen.AVATARS), (0, 0, 0), 0.55))
        c.text(72, 118 + i * 72, who, 15, dim[1], "meta")
        c.text(72, 144 + i * 72, fit(c, pick(rng, k, CHATTER9 + ACKS9, EN_CHATTER9 + EN_ACKS9), 13, 290), 13, dim[2], "meta")
    c.rect(x, y0, w, h, card, radius=14)
    c.rect(x, y0, w, 54, red, radius=14)
    c.rect(x, y0 + 30, w, 24, red)
    c.circle(x + 16, y0 + 13, 28, (255, 255, 255))
    c.text(x + 23, y0 + 16, "!", 18, red, "chrome", bold=True)
    c.text(x + 54, y0 + 15, ui(rng, k, ["紧急提醒 · 应用内"], ["Urgent reminder · in app"]), 15, (255, 255, 255), "chrome", bold=True)
    y = y0 + 70
    dot(c, x + 18, y, 36, rng, k["asker"])
    c.text(x + 64, y, k["asker"], 15, fg, "sender", bold=True)
    c.text(x + 64, y + 20, ui(rng, k, ["发起于 今天 10:21"], ["sent today 10:21"]), 11, grey, "time")
    y += 50
    y = lines_at(c, x + 20, y, "\n".join(text_lines), 15, fg, "body", w - 40, 1.55) + 12
    c.rect(x + 16, y, w - 32, 1, mix(card, fg, 0.12))
    y += 14
    counts = ui(rng, k, ["接收人 {a} 人 · 已读 {r} · 未读 {u}"], ["{a} receivers · {r} read · {u} unread"])
    c.text(x + 20, y, counts.format(a=len(read) + len(unread), r=len(read), u=len(unread)), 13, grey, "chrome")
    y += 30
    stamps = stamps7(rng, k, len(read))
    for who, stamp in zip(read, stamps):
        dot(c, x + 20, y, 26, rng, who)
        c.text(x + 56, y + 4, who, 14, fg, "meta")
        c.text_right(x + w - 20, y + 5, ui(rng, k, ["已读 "], ["read "]) + stamp, 12, (60, 170, 100), "meta")
        y += 36
    for who in unread:
        dot(c, x + 20, y, 26, rng, who)
        c.text(x + 56, y + 4, who, 14, fg, "meta")
        c.text_right(x + w - 20, y + 5, ui(rng, k, ["未读"], ["unread"]), 12, red, "meta")
        y += 36
    y += 10
    c.rect(x, y, w, 1, mix(card, fg, 0.12))
    c.rect(x + w / 2, y, 1, 50, mix(card, fg, 0.12))
    for i, label in enumerate(ui(rng, k, [("回复", "再次提醒未读人员")], [("Reply", "Remind unread again")])):
        c.text(x + w / 4 + i * w / 2 - c.width(label, 15) / 2, y + 15, label, 15, red if i else fg, "chrome")
    return c, k["truth"]


def w_goals_thread(rng, scale, fonts):
    """A team's goals page for the quarter: the objective with its owner and progress, key results with their own
    owners and percentages, and the comment thread under one key result where the request is asked."""
    k = content9(rng)
    _, th = gen.theme(rng)
    c = Canvas(1280, 820, scale, th["bg"], fonts)
    d = k["decoys"]
    c.rect(0, 0, 200, c.h, th["side"])
    on_side = th["text"] if sum(th["side"]) > 400 else (255, 255, 255)
    c.text(24, 22, pick(rng, k, ["协同办公", "团队空间"], ["Workspace", "Team hub"]), 15, on_side, "chrome", bold=True)
    nav = ui(rng, k, [["工作台", "目标", "项目", "日程", "文档"]], [["Home", "Goals", "Projects", "Calendar", "Docs"]])
    for i, item in enumerate(nav):
        if i == 1:
            c.rect(10, 70 + i * 42, 180, 34, mix(th["side"], th["accent"], 0.2 if on_side == th["text"] else 0.35), radius=6)
        c.text(28, 77 + i * 42, item, 14, on_side if i == 1 else th["side_text"], "chrome")
    x, w = 230, c.w - 260
    c.text(x, 26, ui(rng, k, ["目标 · 2026 第一季度"], ["Goals · Q1 2026"]), 20, th["text"], "chrome", bold=True)
    c.text_right(x + w, 30, ui(rng, k, ["对齐视图    周期：Q1"], ["Alignment view    Period: Q1"]), 13, th["grey"], "chrome")
    c.rect(x, 70, w, 270, th["panel"], radius=8)
    obj, krs = pick(rng, k, GOALS9, EN_GOALS9)
    chip(c, x + 20, 88, "O1", 12, (255, 255, 255), th["accent"], "chrome")
    c.text(x + 64, 88, obj, 17, th["text"], "meta", bold=True)
    c.text_right(x + w - 20, 90, ui(rng, k, ["负责人 {n}  ·  进度 {p}%"], ["Owner {n}  ·  {p}%"]).format(n=d[0], p=rng.randrange(20, 70)),
                 13, th["grey"], "meta")
    y = 132
    for i, (kr, who) in enumerate(zip(krs, (d[1], d[2], d[3]))):
        p = rng.randrange(5, 90)
        c.text(x + 40, y, "KR%d" % (i + 1), 13, th["accent"], "chrome", bold=True)
        c.text(x + 90, y, kr, 14, th["text"], "meta")
        dot(c, x + w - 330, y - 3, 22, rng, who)
        c.text(x + w - 300, y, who, 13, th["text"], "meta")
        c.rect(x + w - 170, y + 7, 110, 6, th["rule"], radius=3)
        c.rect(x + w - 170, y + 7, 110 * p / 100, 6, th["accent"], radius=3)
        c.text_right(x + w - 20, y, "%d%%" % p, 12, th["grey"], "chrome")
        if i == 1:
            c.text(x + 90, y + 24, ui(rng, k, ["3 条评论"], ["3 comments"]), 12, th["link"], "chrome")
            y += 20
        y += 56
    c.rect(x, 360, w, c.h - 380, th["panel"], radius=8)
    c.text(x + 20, 378, ui(rng, k, ["评论 · KR2"], ["Comments · KR2"]), 15, th["text"], "chrome", bold=True)
    msgs = [(d[4], pick(rng, k, ["数据口径我更新了，大家看下", "预算批下来了"], ["I've updated the baseline numbers",
                                                                      "Budget for this one is approved"]), "meta"),
            (k["asker"], ("@%s " % d[2] if rng.random() < 0.5 else "") + request_text2(rng, k, joined=rng.random() < 0.6), "body"),
            (d[2], "@%s %s" % (k["asker"], pick(rng, k, ACKS9, EN_ACKS9)), "meta")]
    y = 414
    for (who, text, role), stamp in zip(msgs, stamps7(rng, k, 3)):
        dot(c, x + 20, y, 32, rng, who)
        c.text(x + 64, y, who, 14, th["text"], "sender" if role == "body" else "meta", bold=True)
        c.text(x + 72 + c.width(who, 14, True), y + 2, stamp, 12, th["grey"], "time")
        y = lines_at(c, x + 64, y + 26, text, 14, th["text"], role, w - 100, 1.6)
        c.text(x + 64, y + 2, ui(rng, k, ["回复    点赞"], ["Reply    Like"]), 12, th["grey"], "chrome")
        y += 38
    c.rect(x + 20, c.h - 80, w - 40, 40, th["bg"], radius=6, outline=th["rule"])
    c.text(x + 32, c.h - 69, ui(rng, k, ["写评论，@ 提及同事"], ["Write a comment, @ to mention"]), 13, th["grey"], "chrome")
    return c, k["truth"]


LOOKS9 = {name[2:]: f for name, f in globals().items() if name.startswith("w_")}


if __name__ == "__main__":
    novel.main_of(LOOKS9, "novel9.")
