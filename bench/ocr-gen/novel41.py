#!/usr/bin/python3 -B
"""A forty-first group of screens, all from beauty, fashion and online shops (a
cosmetics brand's live-stream run sheet with a cell note, a fashion lookbook
under review, a seller backend's creative request form, an influencer
collaboration brief, a packaging sample mail thread, a pop-up store plan with
its to-do table, a product detail page reviewed with pins, a customer-service
ticket escalated over a banner), with names, deliverables, asks, sizes,
deadlines, labels and chatter of their own.

These looks and this vocabulary train no model but the requester's and the size and
deadline one, and those only up to its last trained group
(gen.novel_trainable); a later group's score is a check of how far the engine
reads screens it was not fitted to.

  /usr/bin/python3 -B novel41.py --out DIR [--seed novel41] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel41.<look>", held out), so score.py reads the set
unchanged.
"""

import novel
from draw import Canvas
from novel import bubble, chip, dot, due, lines_at, mix, pick, request_text2
from novel5 import fit, ui
from novel16 import field
from novel19 import monitor_photo

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

SURNAMES41 = "蔺隋亢桓琚笪羿呼"
COMMON41 = "曹彭蒋沈冯"
GIVEN41 = ["栀夏", "知意", "蔻蔻", "曼妮", "琬琰", "南絮", "雪梨", "贝贝", "莓莓", "柚柚", "暖暖", "锦瑟", "黛西", "可颂",
           "小芋", "安若", "晚栀", "若栩", "茉茉", "卷卷", "芝芝"]
EN_FIRST41 = ["Esmé", "Ondine", "Honorine", "Arabella", "Lancelot", "Solange", "Aurore", "Colette", "Maelle", "Noémie",
              "Anaïs", "Léonie"]
EN_LAST41 = ["Gracechurch", "Loveridge", "Marchbanks", "Silverthorn", "Tenbury", "Wolstenholme", "Rookwood", "Tresillian",
             "Ashbourne", "Cottingley", "Everard", "Gildersleeve", "Kennaway", "Lambourne", "Mapplebeck", "Quilliam"]
PINYIN41 = ["Cao Zhixia", "Peng Manni", "Jiang Nanxu", "Shen Jinse", "Feng Anruo", "Lin Kesong"]

DELIVERABLES41 = [("直播背景板", "背景板"), ("眼影盘详情页", "详情页"), ("面霜礼盒外封套", "外封套"), ("香水小样卡", "小样卡"),
                  ("试色海报", "试色海报"), ("达人合作预告图", "预告图")]
EN_DELIVERABLES41 = [("live-stream backdrop board", "backdrop board"), ("serum detail page", "detail page"),
                     ("gift sleeve for the night cream", "gift sleeve"), ("perfume sample card", "sample card"),
                     ("shade swatch poster", "swatch poster"), ("lookbook cover", "lookbook cover")]
ASKS41 = ["麻烦设计同学接一下{d}", "{d}这次还得靠你们出", "想申请一版{d}", "{d}可以排进来吗", "急需一张{d}"]
EN_ASKS41 = ["Could the studio pick up the {d}?", "We need a new {d}", "Requesting design for the {d}",
             "Can someone mock up the {d}?", "Need design help on a {d}"]
SIZES41 = [("750×1000", "750×1000"), ("720*960像素", "720×960"), ("宽2.8米 高2.2米", "2.8m×2.2m"),
           ("95×140毫米", "95mm×140mm"), ("B3 竖版", "B3")]
EN_SIZES41 = [("750 x 1000", "750×1000"), ("720 by 960 px", "720×960"), ("2.8 m by 2.2 m", "2.8m×2.2m"),
              ("95 x 140 mm", "95mm×140mm"), ("B3 upright", "B3")]
SIZE_FORMS41 = ["切图{s}", "{s}输出", "导出{s}", "{s}老规格"]
EN_SIZE_FORMS41 = ["export at {s}", "frame size {s}", "{s} frame", "{s} as usual"]
DEADLINES41 = [("开播前", "开播"), ("双十二预热前", "双十二预热"), ("明天早上九点", "明天早上九点"), ("上新前", "上新"),
               ("22号晚上", "22号晚上"), ("首播前一天", "首播前一天")]
EN_DEADLINES41 = [("by tomorrow 9am", "tomorrow 9am"), ("before the pre-sale", "the pre-sale"),
                  ("by Thursday 1pm", "Thursday 1pm"), ("before we go live", "we go live"),
                  ("by the 23rd", "the 23rd")]
DEADLINE_FORMS41 = ["{t}要能上架", "务必{t}交", "{t}挂上去", "{t}发群里"]
EN_DEADLINE_FORMS41 = ["in our hands {t}", "wrapped {t}", "up on the site {t}", "must be up {t}"]
CHATTER41 = ["样衣今天到仓", "01号色断货了，先下架", "模特档期挪到周三", "主播说话筒有杂音", "物流说明天下午揽收"]
EN_CHATTER41 = ["Samples hit the warehouse today", "Shade 03 sold out again", "Model call time moved to 9",
                "Returns are up this week", "Host wants more close-ups"]
ACKS41 = ["收到，今天排上", "OK，下班前给初稿", "先出两版看看", "好嘞，马上弄"]
EN_ACKS41 = ["Got it, queued for today", "Sure, two options by 5", "Noted, will ping you", "I'll grab this"]


def person41(rng, english=False):
    r = rng.random()
    if english and r < 0.75 or not english and r < 0.08:
        first = rng.choice(EN_FIRST41)
        return first + (" " + rng.choice(EN_LAST41) if rng.random() < 0.6 else "")
    if r < 0.2:  # pinyin, or an English first name with a Chinese surname
        return rng.choice(PINYIN41) if rng.random() < 0.5 else rng.choice(EN_FIRST41) + " " + rng.choice(COMMON41)
    surname = rng.choice(COMMON41) if rng.random() < 0.5 else rng.choice(SURNAMES41)
    return surname + rng.choice(GIVEN41)


def mend41(form, deadline_text):
    """"up on the site before we go live" says it twice; that deadline takes the plain form."""
    return "in our hands {t}" if form.startswith(("up", "must be up")) and deadline_text.endswith("go live") else form


WORDS41 = dict(person=person41, deliverables=(DELIVERABLES41, EN_DELIVERABLES41), asks=(ASKS41, EN_ASKS41),
               sizes=(SIZES41, EN_SIZES41), deadlines=(DEADLINES41, EN_DEADLINES41),
               size_forms=(SIZE_FORMS41, EN_SIZE_FORMS41), deadline_forms=(DEADLINE_FORMS41, EN_DEADLINE_FORMS41), mend=mend41)


def content41(rng, no_size=0.12, no_deadline=0.1):
    """content() in this group's words; about one Chinese screen in six is mixed."""
    k = novel.content_in(rng, WORDS41, no_size, no_deadline)
    novel.mix_ui(rng, k, EN_FIRST41, EN_LAST41, (1, 3))
    return k


theme41 = novel.theme_of(((24, 22, 26), (40, 37, 44), (236, 232, 236), (154, 148, 158)),
                         ((248, 245, 246), (255, 255, 255), (34, 30, 34), (122, 116, 124)))


def top_bar(c, title, accent):
    c.rect(0, 0, c.w, 56, accent)
    c.text(24, 16, title, 18, (255, 255, 255), "chrome", bold=True)


# ---------------------------------------------------------------- looks

def bo_live_runsheet(rng, scale, fonts):
    """A cosmetics brand's live-stream run sheet in a shared sheet: host, floor manager and operator in the header,
    a table of slots with products and the person on each, and a cell note where someone asks for the design work;
    sometimes a phone's photo of the monitor in the studio."""
    k = content41(rng)
    bg, panel, fg, grey = theme41(rng, 0.25)
    c = Canvas(1320, 560, scale, bg, fonts)
    d = k["decoys"]
    accent = rng.choice([(200, 60, 110), (150, 70, 160), (30, 120, 110)])
    title = pick(rng, k, ["雾眠美妆 12.12 直播脚本", "小冠花旗舰店 · 新品首播流程"], ["Dewmoss Beauty · 12.12 live run sheet",
                                                                       "Petalform launch stream · running order"])
    top_bar(c, title, accent)
    head = ui(rng, k, ["主播 {a}    场控 {b}    运营 {c}"], ["Host {a}    Floor {b}    Ops {c}"])
    c.text(24, 72, head.format(a=d[0], b=d[1], c=d[2]), 13, grey, "meta")
    cols = ui(rng, k, [["时间", "环节", "产品", "话术要点", "负责"]], [["Time", "Segment", "Product", "Talking points", "Owner"]])
    xs = [24, 124, 264, 454, 730]
    c.rect(24, 104, 840, 32, mix(panel, accent, 0.12))
    for x, col in zip(xs, cols):
        c.text(x + 8, 112, col, 13, fg, "chrome", bold=True)
    rows = pick(rng, k, [[("开场", "福袋抽奖"), ("试色", "眼影盘 08"), ("讲解", "修护面霜"), ("秒杀", "香水小样"), ("返场", "口红礼盒")]],
                [[("Opening", "Lucky bag"), ("Swatch", "Palette 08"), ("Demo", "Repair cream"), ("Flash sale", "Mini perfume"),
                  ("Encore", "Lip gift set")]])
    notes = pick(rng, k, [["强调限量", "上手臂试色", "讲成分", "倒计时三秒"]], [["Stress limited run", "Swatch on arm",
                                                                     "Talk ingredients", "Three-second countdown"]])
    for i, (seg, prod) in enumerate(rows):
        y = 136 + i * 44
        c.rect(24, y, 840, 44, panel, outline=mix(panel, fg, 0.12))
        cells = ["%d:%02d" % (19 + i // 2, (i % 2) * 30), seg, prod, notes[i % len(notes)], d[i % 3]]
        for x, cell in zip(xs, cells):
            c.text(x + 8, y + 14, fit(c, cell, 13, 260), 13, fg, "meta")
    nx, ny = 890, 150 + rng.randrange(0, 3) * 44
    c.rect(864, ny + 8, 26, 2, (240, 180, 40))
    c.rect(nx, ny, c.w - nx - 24, 220, (255, 246, 200), radius=4, outline=(230, 200, 110))
    c.text(nx + 14, ny + 12, k["asker"], 13, (60, 50, 20), "sender", bold=True)
    c.text(nx + 14, ny + 34, ui(rng, k, ["批注 · 今天 14:02"], ["Note · today 2:02 PM"]), 11, (130, 115, 70), "time")
    y = lines_at(c, nx + 14, ny + 60, request_text2(rng, k, joined=rng.random() < 0.5), 14, (40, 34, 20), "body",
                 c.w - nx - 60, 1.55) + 12
    if rng.random() < 0.6:
        c.text(nx + 14, y, "%s: %s" % (d[3], pick(rng, k, ACKS41, EN_ACKS41)), 12, (90, 80, 50), "meta")
    c.text(24, 380, ui(rng, k, ["备注"], ["Notes"]), 14, fg, "chrome", bold=True)
    lines_at(c, 24, 408, pick(rng, k, CHATTER41, EN_CHATTER41), 13, grey, "meta", 820)
    c.rect(0, c.h - 34, c.w, 34, panel)
    for i, tab in enumerate(ui(rng, k, [["脚本", "货盘", "排班"]], [["Script", "Products", "Rota"]])):
        c.text(24 + i * 90, c.h - 26, tab, 12, fg if i == 0 else grey, "chrome")
    if rng.random() < 0.3:
        monitor_photo(c, rng)
    return c, k["truth"]


def bo_lookbook_review(rng, scale, fonts):
    """A fashion brand's lookbook in a review tool: numbered looks with the model and stylist under each, the
    photographer in the header, and the review notes on the right as "name: note" rows, one of them the ask."""
    k = content41(rng)
    bg, panel, fg, grey = theme41(rng, 0.4)
    c = Canvas(1300, 800, scale, bg, fonts)
    d = k["decoys"]
    c.rect(0, 0, c.w, 60, panel)
    season = pick(rng, k, ["2025 春夏 · 城市通勤系列", "早秋 lookbook 终审"], ["SS25 · City Commute", "Pre-fall lookbook, final pass"])
    c.text(24, 18, season, 18, fg, "chrome", bold=True)
    c.text_right(c.w - 24, 22, ui(rng, k, ["摄影 {p} · 第 3 轮"], ["Photography {p} · round 3"]).format(p=d[0]), 13, grey,
                 "meta")
    for i in range(8):
        x, y = 24 + (i % 4) * 200, 84 + (i // 4) * 340
        tone = rng.choice([(210, 196, 184), (180, 190, 200), (200, 180, 190), (170, 170, 160)])
        c.rect(x, y, 184, 260, tone, radius=4)
        c.text(x, y + 268, "Look %02d" % (i + 1), 13, fg, "chrome", bold=True)
        c.text(x, y + 290, fit(c, ui(rng, k, ["模特 {m}"], ["Model {m}"]).format(m=d[1 + i % 2]), 11, 184), 11, grey, "meta")
    x = 840
    c.rect(x, 60, c.w - x, c.h - 60, panel)
    c.text(x + 20, 80, ui(rng, k, ["审阅意见"], ["Review notes"]), 16, fg, "chrome", bold=True)
    notes = [(d[2], pick(rng, k, ["Look 03 的腰带换成棕色", "Look 06 裤脚太长"], ["Swap the belt on Look 03",
                                                                        "Look 06 hem is too long"]), "meta"),
             (k["asker"], request_text2(rng, k, joined=True), "body"),
             (d[3], pick(rng, k, CHATTER41, EN_CHATTER41), "meta")]
    if rng.random() < 0.5:
        notes[0], notes[2] = notes[2], notes[0]
    y = 120
    for who, text, role in notes:
        y = lines_at(c, x + 20, y, "%s: %s" % (who, text), 14, fg, role, c.w - x - 50, 1.55) + 18
    c.text(x + 20, c.h - 40, ui(rng, k, ["造型 {s} · 已读 4 人"], ["Styling {s} · seen by 4"]).format(s=d[4]), 12, grey, "meta")
    return c, k["truth"]


def bo_seller_request(rng, scale, fonts):
    """A seller backend's creative request form, read only after submitting: a left menu, label and value rows with
    the applicant, shop, designer assigned and cc, the description, size and due date, and an approval trail."""
    k = content41(rng)
    bg, panel, fg, grey = theme41(rng, 0.2)
    c = Canvas(1280, 820, scale, bg, fonts)
    d = k["decoys"]
    orange = (255, 90, 0)
    c.rect(0, 0, 200, c.h, (34, 38, 48))
    c.text(20, 20, pick(rng, k, ["商家工作台"], ["Seller Hub"]), 16, (255, 255, 255), "chrome", bold=True)
    for i, item in enumerate(ui(rng, k, [["首页", "商品", "订单", "营销", "设计需求", "数据"]],
                                [["Home", "Products", "Orders", "Marketing", "Design requests", "Data"]])):
        c.text(24, 70 + i * 40, item, 13, orange if i == 4 else (200, 204, 212), "chrome")
    x = 230
    c.text(x, 24, ui(rng, k, ["创意需求单 CR-%d"], ["Creative request CR-%d"]) % rng.randrange(20000, 99999), 20, fg,
           "chrome", bold=True)
    chip(c, x + 340, 26, ui(rng, k, ["待设计接单"], ["Awaiting designer"]), 12, (255, 255, 255), orange, "chrome")
    c.rect(x, 70, c.w - x - 30, 520, panel, radius=6)
    rows = [(ui(rng, k, ["申请人"], ["Requested by"]), k["asker"], "sender"),
            (ui(rng, k, ["店铺"], ["Shop"]), pick(rng, k, ["栖禾美妆旗舰店"], ["Quillrose Beauty Official"]), "meta"),
            (ui(rng, k, ["需求类型"], ["Type"]), ui(rng, k, ["活动物料"], ["Campaign asset"]), "meta"),
            (ui(rng, k, ["指派设计"], ["Designer"]), d[0], "meta"),
            (ui(rng, k, ["抄送"], ["Cc"]), "%s, %s" % (d[1], d[2]), "meta")]
    if rng.random() < 0.5:
        rows.insert(0, rows.pop(3))
    for i, (label, value, role) in enumerate(rows):
        field(c, x + 24, 92 + i * 32, label, value, 14, fg, grey, role, 110)
    y = 92 + len(rows) * 32 + 14
    c.text(x + 24, y, ui(rng, k, ["需求描述"], ["Description"]), 14, grey, "chrome")
    y = lines_at(c, x + 134, y, k["ask"], 14, fg, "body", c.w - x - 200) + 16
    field(c, x + 24, y, ui(rng, k, ["尺寸"], ["Size"]), k["size_text"] or "—", 14, fg, grey, "body", 110)
    field(c, x + 24, y + 32, ui(rng, k, ["期望交付"], ["Due"]), due(k) or "—", 14, fg, grey, "body", 110)
    c.text(x + 24, y + 76, ui(rng, k, ["附件：参考图 3 张"], ["Attachments: 3 references"]), 13, grey, "chrome")
    c.text(x, 610, ui(rng, k, ["流转记录"], ["Activity"]), 15, fg, "chrome", bold=True)
    trail = [ui(rng, k, ["{a} 提交了需求"], ["{a} submitted"]).format(a=k["asker"]),
             ui(rng, k, ["{a} 审核通过"], ["{a} approved"]).format(a=d[3]),
             ui(rng, k, ["系统 分配给 {a}"], ["System assigned {a}"]).format(a=d[0])]
    for i, line in enumerate(trail):
        dot(c, x, 646 + i * 40, 10, rng, line)
        c.text(x + 20, 642 + i * 40, line, 13, fg if i else grey, "meta")
        c.text_right(c.w - 30, 642 + i * 40, "12-%02d %02d:%02d" % (rng.randrange(10, 20), rng.randrange(9, 19),
                                                                   rng.randrange(60)), 12, grey, "time")
    return c, k["truth"]


def bo_kol_brief(rng, scale, fonts):
    """An influencer collaboration brief in an online doc: the brand's byline and last editor, a table of the
    creator, their agent and the fee, the deliverables the creator posts, and a section asking the design team."""
    k = content41(rng)
    bg, panel, fg, grey = theme41(rng, 0.2)
    c = Canvas(1100, 720, scale, bg, fonts)
    d = k["decoys"]
    c.rect(0, 0, c.w, 48, panel)
    c.text(20, 14, ui(rng, k, ["文档  ›  品牌部  ›  达人合作"], ["Docs  ›  Brand  ›  Creator collabs"]), 13, grey, "chrome")
    x, w = 140, 820
    c.rect(x - 40, 64, w + 80, c.h - 64, panel)
    handle = "@" + pick(rng, k, ["桃子今天化妆了吗", "阿棉的衣橱"], ["glowwith.tam", "fitcheck_ondi"])
    c.text(x, 96, pick(rng, k, ["达人合作 Brief · {h}", "{h} 种草合作方案"], ["Collab brief · {h}"]).format(h=handle), 24, fg,
           "chrome", bold=True)
    byline = ui(rng, k, ["{a} 创建 · {b} 最后编辑于 3 小时前"], ["By {a} · last edited by {b} 3h ago"])
    c.text(x, 142, byline.format(a=k["asker"], b=d[0]), 13, grey, "sender")
    table = [(ui(rng, k, ["达人"], ["Creator"]), "%s (%s)" % (d[1], handle)), (ui(rng, k, ["经纪人"], ["Agent"]), d[2]),
             (ui(rng, k, ["合作形式"], ["Format"]), ui(rng, k, ["1 条视频 + 3 张图文"], ["1 video + 3 stills"])),
             (ui(rng, k, ["费用"], ["Fee"]), pick(rng, k, ["¥%d,000"], ["$%d,000"]) % rng.randrange(8, 60))]
    for i, (label, value) in enumerate(table):
        y = 184 + i * 38
        c.rect(x, y, w, 38, mix(panel, fg, 0.03 if i % 2 else 0.0), outline=mix(panel, fg, 0.15))
        c.text(x + 12, y + 11, label, 14, grey, "chrome")
        c.text(x + 170, y + 11, value, 14, fg, "meta")
    y = 360
    c.text(x, y, ui(rng, k, ["一、传播要点"], ["1. Key messages"]), 17, fg, "chrome", bold=True)
    y = lines_at(c, x, y + 34, pick(rng, k, ["质地轻薄不卡粉，通勤妆十分钟搞定。", "突出持妆十二小时，避免功效词。"],
                                    ["Light texture, no caking, ten-minute commute look.",
                                     "Lead on twelve-hour wear; no medical claims."]), 15, fg, "meta", w, 1.6) + 24
    c.text(x, y, ui(rng, k, ["二、设计需求"], ["2. Design needs"]), 17, fg, "chrome", bold=True)
    y = lines_at(c, x, y + 34, "@%s %s" % (d[3], request_text2(rng, k, joined=rng.random() < 0.6)), 15, fg, "body", w,
                 1.6) + 24
    c.text(x, y, ui(rng, k, ["三、排期"], ["3. Timeline"]), 17, fg, "chrome", bold=True)
    lines_at(c, x, y + 34, pick(rng, k, CHATTER41, EN_CHATTER41), 15, grey, "meta", w)
    return c, k["truth"]


def bo_sample_thread(rng, scale, fonts):
    """A packaging sample mail thread in conversation view: earlier mails from the box maker folded to one line,
    the open mail with its From, To and Cc asking the design side, signed, and the maker's mail quoted under it."""
    k = content41(rng)
    bg, panel, fg, grey = theme41(rng, 0.3)
    c = Canvas(1200, 860, scale, bg, fonts)
    d = k["decoys"]
    x, w = 60, c.w - 120
    subject = pick(rng, k, ["回复：面霜礼盒打样第二轮", "RE: 香水小样卡 纸样"], ["Re: Night cream box, second samples",
                                                                 "Re: sample card paper proofs"])
    c.text(x, 28, subject, 21, fg, "chrome", bold=True)
    c.text(x, 62, ui(rng, k, ["%d 封邮件 · 包装项目"], ["%d messages · Packaging"]) % rng.randrange(4, 9), 12, grey, "chrome")
    y = 96
    for who, gist in [(d[0], pick(rng, k, ["样品已寄出，顺丰单号见附件", "烫金版已经做好"], ["Samples sent, tracking attached",
                                                                            "Foil plate is ready"])),
                      (d[1], pick(rng, k, CHATTER41, EN_CHATTER41))]:
        c.rect(x, y, w, 46, panel, radius=4, outline=mix(panel, fg, 0.1))
        c.text(x + 16, y + 14, who, 14, fg, "meta", bold=True)
        c.text(x + 220, y + 15, fit(c, gist, 13, w - 360), 13, grey, "meta")
        c.text_right(x + w - 16, y + 15, pick(rng, k, ["12月9日", "12月11日"], ["Dec 9", "Dec 11"]), 12, grey, "time")
        y += 54
    c.rect(x, y, w, c.h - y - 20, panel, radius=4, outline=mix(panel, fg, 0.1))
    y += 18
    dot(c, x + 16, y, 40, rng, k["asker"])
    c.text(x + 68, y, k["asker"], 15, fg, "sender", bold=True)
    field(c, x + 68, y + 24, ui(rng, k, ["收件人"], ["To"]), "%s; %s" % (d[2], d[0]), 12, grey, grey, "meta", 56)
    field(c, x + 68, y + 44, ui(rng, k, ["抄送"], ["Cc"]), d[3], 12, grey, grey, "meta", 56)
    c.text_right(x + w - 16, y + 2, pick(rng, k, ["今天 09:47"], ["Today 9:47 AM"]), 12, grey, "time")
    y += 84
    c.text(x + 68, y, pick(rng, k, ["{n}，", "Hi {n},"], ["Hi {n},"]).format(n=d[2]), 15, fg, "meta")
    y = lines_at(c, x + 68, y + 34, request_text2(rng, k, joined=rng.random() < 0.6), 15, fg, "body", w - 120, 1.6) + 14
    y = lines_at(c, x + 68, y, pick(rng, k, ["工厂那边下周一开机，别卡在我们这里。"], ["The line starts Monday, so let's not hold it up."]),
                 15, fg, "meta", w - 120, 1.6) + 20
    c.text(x + 68, y, "—— %s" % k["asker"] if not k["english"] else "Best, %s" % k["asker"], 14, fg, "sender")
    c.text(x + 68, y + 24, pick(rng, k, ["包装开发 · 品牌中心"], ["Packaging development"]), 12, grey, "meta")
    y += 64
    c.rect(x + 68, y, 3, 90, mix(panel, fg, 0.25))
    quoted = ui(rng, k, ["{n} 于 12月11日 写道："], ["On 11 Dec, {n} wrote:"]).format(n=d[0])
    c.text(x + 84, y + 4, quoted, 13, grey, "meta")
    lines_at(c, x + 84, y + 30, pick(rng, k, ["附上纸样照片，请确认开窗位置。"], ["Photos of the paper proofs attached; confirm the window."]),
             13, grey, "meta", w - 160)
    return c, k["truth"]


def bo_popup_plan(rng, scale, fonts):
    """A pop-up store plan on a project board: the floor plan drawn in zones, and under it the to-do table with who
    raised each item and who carries it out, the design item raised by the asker among the others."""
    k = content41(rng)
    bg, panel, fg, grey = theme41(rng, 0.15)
    c = Canvas(1240, 700, scale, bg, fonts)
    d = k["decoys"]
    c.text(24, 20, pick(rng, k, ["静安嘉里中心 快闪店方案 v3", "三里屯快闪 · 落地规划"], ["Pop-up at Kerrygate Mall · plan v3"]), 20,
           fg, "chrome", bold=True)
    c.text(24, 54, ui(rng, k, ["项目负责人 {a} · 开放日 12月20日"], ["Lead {a} · opens 20 Dec"]).format(a=d[0]), 13, grey, "meta")
    c.rect(24, 84, 760, 330, panel, outline=fg)
    zones = pick(rng, k, [["试妆区", "拍照墙", "收银", "仓储", "入口"]], [["Try-on bar", "Photo wall", "Till", "Stock", "Entrance"]])
    boxes = [(40, 100, 300, 150), (360, 100, 250, 150), (630, 100, 140, 150), (40, 270, 200, 130), (260, 330, 510, 70)]
    for (bx, by, bw, bh), zone in zip(boxes, zones):
        c.rect(bx, by, bw, bh, mix(panel, (230, 150, 170), 0.25), outline=grey)
        c.text(bx + 10, by + 10, zone, 13, fg, "meta")
    c.text(800, 100, ui(rng, k, ["图例"], ["Key"]), 13, fg, "chrome", bold=True)
    c.text(800, 126, ui(rng, k, ["面积 48㎡ · 层高 3.2m"], ["48 sq m · 3.2 m ceiling"]), 12, grey, "meta")
    cols = ui(rng, k, [["#", "事项", "提出人", "执行", "状态"]], [["#", "Item", "Raised by", "Owner", "Status"]])
    xs, widths = [24, 64, 664, 824, 984], [40, 600, 160, 160, 200]
    c.rect(24, 440, c.w - 48, 34, mix(panel, fg, 0.08))
    for x, col in zip(xs, cols):
        c.text(x + 8, 449, col, 13, fg, "chrome", bold=True)
    items = [(pick(rng, k, ["跟商场确认进场时间", "定制货架报价"], ["Confirm load-in time with the mall", "Quote for the shelving"]),
              d[1], d[2], "meta"), (request_text2(rng, k, joined=True), k["asker"], d[3], "body"),
             (pick(rng, k, ["招募两名兼职BA", "试用装备货 300 份"], ["Hire two beauty advisers", "Stock 300 testers"]),
              d[4], d[1], "meta")]
    rng.shuffle(items)
    y = 474
    for i, (text, raised, owner, role) in enumerate(items):
        lines = novel.wrap(c, text, 13, widths[1] - 16)
        h = max(40, len(lines) * 20 + 18)
        c.rect(24, y, c.w - 48, h, panel, outline=mix(panel, fg, 0.12))
        c.text(xs[0] + 8, y + 10, str(i + 1), 13, grey, "meta")
        lines_at(c, xs[1] + 8, y + 10, text, 13, fg, role, widths[1] - 16, 1.5)
        c.text(xs[2] + 8, y + 10, raised, 13, fg, "sender" if role == "body" else "meta")
        c.text(xs[3] + 8, y + 10, owner, 13, fg, "meta")
        c.text(xs[4] + 8, y + 10, ui(rng, k, ["进行中", "未开始"], ["Doing", "To do"]), 13, grey, "chrome")
        y += h
    return c, k["truth"]


def bo_pdp_pins(rng, scale, fonts):
    """A product detail page reviewed in a design tool: the phone-sized page with numbered pins on it, and the pins'
    threads on the right, each under its poster's name; the reviewers and the page's designer named in the header."""
    k = content41(rng)
    bg, panel, fg, grey = theme41(rng, 0.35)
    c = Canvas(1240, 860, scale, bg, fonts)
    d = k["decoys"]
    c.rect(0, 0, c.w, 52, panel)
    c.text(20, 15, pick(rng, k, ["眼影盘详情页 · 审阅", "PDP 改版 v5"], ["Palette PDP · review", "PDP refresh v5"]), 16, fg,
           "chrome", bold=True)
    c.text_right(c.w - 20, 17, ui(rng, k, ["设计 {a} · 审阅人 {b}、{c}"], ["Design {a} · reviewers {b}, {c}"])
                 .format(a=d[0], b=d[1], c=d[2]), 12, grey, "meta")
    px = 120
    c.rect(px, 80, 360, 760, (255, 255, 255), outline=grey)
    c.rect(px, 80, 360, 300, (236, 214, 206))
    c.text(px + 16, 396, pick(rng, k, ["柔雾九色眼影盘"], ["Soft-focus nine-pan palette"]), 16, (30, 30, 30), "meta", bold=True)
    c.text(px + 16, 424, "¥ 219", 20, (220, 40, 60), "meta", bold=True)
    for i in range(3):
        c.rect(px + 16, 470 + i * 120, 328, 100, (240, 236, 232))
    pins = [(d[1], pick(rng, k, ["价格字号再大一点", "主图背景太灰"], ["Price could be bigger", "Hero background looks grey"]), "meta"),
            (k["asker"], request_text2(rng, k, joined=rng.random() < 0.6), "body"),
            (d[2], pick(rng, k, ["第三屏的卖点和文案对不上"], ["Panel three copy doesn't match the claims"]), "meta")]
    if rng.random() < 0.5:
        pins[0], pins[1] = pins[1], pins[0]
    x = 560
    y = 80
    for n, (who, text, role) in enumerate(pins, 1):
        py = 120 + n * 190
        c.rect(px + 300 - n * 60, py, 26, 26, (240, 70, 90), radius=13)
        c.text(px + 308 - n * 60, py + 4, str(n), 13, (255, 255, 255), "chrome", bold=True)
        c.text(x, y, "#%d" % n, 13, (240, 70, 90), "chrome", bold=True)
        c.text(x + 36, y, who, 14, fg, "sender" if role == "body" else "meta", bold=True)
        c.text_right(c.w - 24, y, pick(rng, k, ["1小时前", "昨天"], ["1h", "Yesterday"]), 11, grey, "time")
        y = lines_at(c, x + 36, y + 26, text, 14, fg, role, c.w - x - 80, 1.55) + 10
        if role == "body" and rng.random() < 0.6:
            c.text(x + 36, y, "↳ %s: %s" % (d[0], pick(rng, k, ACKS41, EN_ACKS41)), 12, grey, "meta")
            y += 24
        y += 22
    return c, k["truth"]


def bo_cs_escalation(rng, scale, fonts):
    """A customer-service ticket escalated over a shop banner: the customer's complaint, the agent's handover line
    and the ticket's facts (customer, agent, escalated by), then an internal note where the operations lead asks a
    designer to redo the banner."""
    k = content41(rng)
    bg, panel, fg, grey = theme41(rng, 0.3)
    c = Canvas(1280, 640, scale, bg, fonts)
    d = k["decoys"]
    teal = (0, 150, 140)
    c.rect(0, 0, c.w, 54, teal)
    c.text(24, 15, ui(rng, k, ["客服工作台  ·  工单 #%d"], ["Support desk  ·  Ticket #%d"]) % rng.randrange(100000, 999999),
           17, (255, 255, 255), "chrome", bold=True)
    chip(c, c.w - 170, 14, ui(rng, k, ["已升级 · 运营"], ["Escalated · Ops"]), 12, (255, 255, 255), (220, 90, 60), "chrome")
    side = 900
    c.rect(side, 54, c.w - side, c.h - 54, panel)
    facts = [(ui(rng, k, ["顾客"], ["Customer"]), d[0]), (ui(rng, k, ["接待客服"], ["Agent"]), d[1]),
             (ui(rng, k, ["升级人"], ["Escalated by"]), d[1]), (ui(rng, k, ["订单"], ["Order"]), "%d" % rng.randrange(10 ** 9, 10 ** 10)),
             (ui(rng, k, ["标签"], ["Tags"]), ui(rng, k, ["页面误导"], ["Misleading page"]))]
    for i, (label, value) in enumerate(facts):
        field(c, side + 20, 80 + i * 30, label, value, 13, fg, grey, "meta", 110)
    x, w = 24, side - 48
    y = 76
    complaint = pick(rng, k, ["首页横幅写的满299减100，结算根本没减！", "活动图上写送小样，收到什么都没有"],
                     ["The homepage banner says 30% off but checkout charged full price!",
                      "Banner promised a free mini, nothing in the parcel"])
    for who, text, tint in [(d[0], complaint, 0.06), (d[1], ui(rng, k, ["已截图，升级给运营处理"], ["Screenshot taken, passing to ops"]),
                                                      0.1)]:
        c.text(x, y, who, 13, grey, "meta", bold=True)
        y = bubble(c, x, y + 20, text, 14, w - 120, fg, mix(panel, fg, tint), "meta") + 18
    c.rect(x, y, w, 1, mix(bg, fg, 0.2))
    y += 16
    note_bg = (255, 244, 214) if bg[0] > 100 else (70, 60, 30)
    note_fg = (50, 40, 20) if bg[0] > 100 else (240, 230, 200)
    c.rect(x, y, w, 170, note_bg, radius=6)
    c.text(x + 16, y + 12, ui(rng, k, ["内部备注"], ["Internal note"]), 12, note_fg, "chrome", bold=True)
    c.text(x + 110, y + 12, k["asker"], 12, note_fg, "sender", bold=True)
    c.text_right(x + w - 16, y + 12, ui(rng, k, ["10 分钟前"], ["10 min ago"]), 11, note_fg, "time")
    text = "@%s %s" % (d[2], request_text2(rng, k, joined=rng.random() < 0.5))
    yy = lines_at(c, x + 16, y + 40, text, 14, note_fg, "body", w - 40, 1.55) + 10
    c.text(x + 16, yy, pick(rng, k, ["原图先下线了。"], ["Old banner is pulled for now."]), 13, note_fg, "meta")
    c.rect(x, c.h - 70, w, 50, panel, radius=6, outline=mix(panel, fg, 0.15))
    c.text(x + 14, c.h - 54, ui(rng, k, ["回复顾客或添加备注…"], ["Reply or add a note…"]), 13, grey, "chrome")
    return c, k["truth"]


LOOKS41 = {name[3:]: f for name, f in globals().items() if name.startswith("bo_")}


if __name__ == "__main__":
    novel.main_of(LOOKS41, "novel41.")
