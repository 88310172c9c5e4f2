#!/usr/bin/python3 -B
"""A hundred-and-fifty-sixth group of screens, all from salt works and sea-salt
harvesters (the salt pans crew's group chat on a phone with a photo of the
crystallising beds in it, the works' office mail in a webmail client
forwarding a grocer's mail under the request, the works' task board with one
card open over it, a calendar invite to a walk round the pans opened in the
calendar, the whiteboard in the salt shed photographed with the tide times,
the rakers' rota and a request written on it in marker, an online form's
responses page open on one answer, a phone's voice memo of the morning
briefing with its transcript by speaker, the farm shop's order list in its
back office with a drive's "shared with you" pop-up over it), with names,
deliverables, asks, sizes, deadlines, labels and chatter of their own.

For evaluation only: these looks and this vocabulary are never trained or
tuned on, so the score on them is a check of how far the engine reads screens
it was not fitted to. Keep this file out of every training command; score
the set once.

  /usr/bin/python3 -B novel156.py --out DIR [--seed novel156] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel156.<look>", held out), so score.py reads the set
unchanged.
"""

import gen
import novel
from draw import Canvas
from novel import asked, chip, dash, due, face, lines_at, mix, pick, wrap
from novel5 import fit, ui
from novel16 import chat_end, chat_feed, face_rows, in_pen, named, pen_text, photographed
from novel130 import hide_under
from novel140 import capital

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

COMMON156 = "容晋权闻班廉仲禹"
RARE156 = "夔滑"
GIVEN156 = ["滩晴", "汀晖", "盐秋", "潮禾", "晒云", "沙汐", "白汀", "澄霜", "晶潮", "滩峰", "汐岚", "霜禾"]
EN_FIRST156 = ["Yvonnick", "Maëlys", "Loïc", "Tanguy", "Brieuc", "Lieve", "Maaike", "Salina"]
EN_LAST156 = ["Salter", "Tidey", "Pannell", "Marram", "Shingler", "Brinley", "Sandeman", "Wyche", "Lambe", "Panter"]
PINYIN156 = ["Rong Xilan", "Jin Tanfeng", "Quan Jingchao", "Wen Chengshuang", "Ban Baiting", "Lian Shaxi"]

ASKS156 = ["盐场这边想请设计做个{d}", "{d}想请设计同事帮个忙", "麻烦设计给盐场出一版{d}", "合作社这边需要一个{d}"]
EN_ASKS156 = ["Could design mock up a {d} for the saltworks?", "The pans crew would like a {d}",
              "Is there any chance design could spare us a {d}?", "A {d} would be a great help, whenever design is free"]
# signs on the sea wall and banners are measured large, jar labels and vouchers small, leaflets as pages, shop images in pixels
LARGE156 = ([("宽6米 高1.5米", "6m×1.5m"), ("420×90厘米", "420cm×90cm"), ("3000×700mm", "3000mm×700mm"), ("A0 横挂", "A0")],
            [("6 m wide by 1.5 m high", "6m×1.5m"), ("420 x 90 cm", "420cm×90cm"), ("3000 x 700 mm", "3000mm×700mm"),
             ("A0, hung landscape", "A0")])
SMALL156 = ([("65×95毫米", "65mm×95mm"), ("A7 双面印", "A7"), ("9×5.5cm", "9cm×5.5cm"), ("48×120毫米", "48mm×120mm")],
            [("65 x 95 mm", "65mm×95mm"), ("A7, printed both sides", "A7"), ("48 by 120 mm", "48mm×120mm")])
PAGE156 = ([("A5 三折页", "A5"), ("210×285毫米", "210mm×285mm"), ("A4 对折", "A4")],
           [("A5, folded in three", "A5"), ("210 x 285 mm", "210mm×285mm"), ("A4, folded once", "A4")])
SCREEN156 = ([("750*3000 长图", "750×3000"), ("1080*1440 竖图", "1080×1440"), ("1200*1200", "1200×1200")],
             [("750 x 3000 px, one long scroll", "750×3000"), ("1080 by 1440 px", "1080×1440"), ("1200 x 1200", "1200×1200")])
# what each look's asker is most likely to want, each with the sizes it is measured in
CHAT156 = [(("晒盐节海报", "晒盐节"), ("salt harvest festival poster", "harvest festival"), [LARGE156, SCREEN156]),
           (("新盐开耙宣传图", "新盐开耙"), ("first salt of the season post", "first salt"), [SCREEN156]),
           (("盐田观光导览图", "观光导览"), ("saltpan visitor trail map", "visitor trail map"), [LARGE156, PAGE156])]
MAIL156 = [(("盐花礼盒外包装", "盐花礼盒"), ("fleur de sel gift box wrap", "gift box wrap"), [SMALL156, PAGE156]),
           (("海盐罐标签", "海盐罐标签"), ("salt cellar label", "salt cellar label"), [SMALL156]),
           (("货架端头插牌", "端头插牌"), ("shelf-end salt display card", "shelf-end"), [LARGE156, PAGE156])]
BOARD156 = [(("盐仓安全须知牌", "安全须知"), ("salt store dos and don'ts board", "dos and don'ts"), [LARGE156, PAGE156]),
            (("卤水池禁止下水警示牌", "卤水池"), ("brine lagoon no-swimming sign", "brine lagoon"), [LARGE156]),
            (("盐袋正面图案", "盐袋正面"), ("salt sack front panel", "sack front panel"), [PAGE156, SMALL156])]
INVITE156 = [(("开耙仪式横幅", "开耙仪式"), ("first rake ceremony banner", "first rake ceremony"), [LARGE156]),
             (("盐田参观路线牌", "参观路线"), ("pans walking route signs", "walking route"), [LARGE156, PAGE156]),
             (("盐工手作体验日海报", "体验日"), ("rake-your-own-salt day poster", "rake-your-own"), [LARGE156, SCREEN156])]
SHED156 = [(("季节盐工招募海报", "盐工招募"), ("seasonal rakers wanted poster", "rakers wanted"), [LARGE156, PAGE156]),
           (("盐仓开放时间牌", "开放时间"), ("salt store opening hours board", "opening hours"), [LARGE156]),
           (("潮汐时刻表卡片", "潮汐时刻表"), ("pocket tide times card", "tide times card"), [SMALL156])]
FORM156 = [(("游客晒盐体验票", "晒盐体验票"), ("visitor salt-raking voucher", "raking voucher"), [SMALL156]),
           (("盐场学校参观手册", "参观手册"), ("schools' trip worksheet", "trip worksheet"), [PAGE156]),
           (("盐博会展位背板", "展位背板"), ("salt fair stand back wall", "stand back wall"), [LARGE156])]
MEMO156 = [(("柴熏海盐新品主图", "柴熏海盐"), ("smoked sea salt launch image", "smoked sea salt"), [SCREEN156]),
           (("盐之花采收短视频封面", "采收短视频"), ("harvest video cover", "harvest video"), [SCREEN156]),
           (("盐工名牌", "盐工名牌"), ("rakers' lanyard tags", "lanyard tags"), [SMALL156])]
SHOP156 = [(("网店海盐详情页长图", "详情页长图"), ("web shop sea salt listing", "sea salt listing"), [SCREEN156]),
           (("包裹感谢卡", "感谢卡"), ("parcel note card", "parcel note card"), [SMALL156]),
           (("盐卤豆腐配方卡", "配方卡"), ("brine tofu recipe slip", "recipe slip"), [SMALL156, PAGE156])]

SIZE_FORMS156 = ["裁好是{s}", "幅面照{s}走", "尺寸给{s}就好"]
EN_SIZE_FORMS156 = ["{s} all in", "{s} once it is finished", "{s} at the end of it"]
DEADLINES156 = [("大潮汛前", "大潮汛"), ("6月18日上午十点前", "6月18日上午十点"), ("开耙仪式前", "开耙仪式"),
                ("梅雨季前", "梅雨季"), ("盐博会布展前", "盐博会布展"), ("下周二收盐前", "下周二收盐")]
EN_DEADLINES156 = [("before the spring tides", "spring tides"), ("by 10am on the 18th", "10am on the 18th"),
                   ("ahead of the first rake", "first rake"), ("before the rains set in", "rains set in"),
                   ("by Tuesday's harvest", "Tuesday's harvest")]
DEADLINE_FORMS156 = ["{t}得交到我手上", "{t}务必落实", "{t}劳驾发来"]
EN_DEADLINE_FORMS156 = ["sorted and sent {t}", "{t}, tides allowing", "on the pans hut table {t}"]
CHATTER156 = ["三号结晶池的闸门又漏了", "明早五点半开闸放卤", "新到的木耙放在盐仓门口", "测卤的波美计谁拿走了", "东边堤坝的芦苇该割了"]
EN_CHATTER156 = ["The sluice on bed three is leaking again", "Letting the brine in at 5:30 tomorrow",
                 "New wooden rakes are by the store door", "Who has the hydrometer from the pans hut?"]
ACKS156 = ["好的，把盐田俯拍图发我", "收到，两天内给初稿", "行，我拿去年的晒盐照片改", "没问题，文案最后谁来定？"]
EN_ACKS156 = ["Sure, send me the drone shot of the pans", "First draft within two days", "I'll rework last summer's crystal photos",
              "No problem, who signs off the wording?"]


person156 = novel.person_of(EN_FIRST156, EN_LAST156, PINYIN156, ["Rong", "Quan", "Lian"], RARE156, COMMON156, GIVEN156,
                            rare_share=0.02)


WORDS156 = dict(person=person156, asks=(ASKS156, EN_ASKS156), deadlines=(DEADLINES156, EN_DEADLINES156),
                size_forms=(SIZE_FORMS156, EN_SIZE_FORMS156), deadline_forms=(DEADLINE_FORMS156, EN_DEADLINE_FORMS156),
                mend=novel.as_written)


content156 = novel.content_of(WORDS156, EN_FIRST156, EN_LAST156)


def when156(rng, k):
    return ui(rng, k, ["刚刚", "6分钟前", "05:48", "昨天 19:30"], ["just now", "6 min ago", "5:48 AM", "Yesterday 7:30 PM"])


def others156(rng, k, n):
    """n more people of the screen (rakers, buyers, visitors) who are neither the asker nor a decoy."""
    return novel.others(rng, k, n, person156)


MARKER156 = ("/usr/share/fonts/opentype/noto/NotoSerifCJK-Regular.ttc", 2, "/usr/share/fonts/opentype/noto/NotoSerifCJK-Regular.ttc", 2)
WORKS156 = (["银滩盐场", "东滩晒盐合作社", "潮间盐田"], ["Whitesands Saltworks", "Marram Point Salt Co-op", "Eastflats Sea Salt"])


def pans(c, rng, x, y, w, h):
    """The crystallising beds from above: grey-blue squares of brine, some with white salt raked into heaps."""
    c.rect(x, y, w, h, (150, 138, 118))
    cols, rows = 4, 3
    bw, bh = (w - 6 * (cols + 1)) / cols, (h - 6 * (rows + 1)) / rows
    for i in range(cols):
        for j in range(rows):
            bx, by = x + 6 + i * (bw + 6), y + 6 + j * (bh + 6)
            c.rect(bx, by, bw, bh, mix((170, 196, 206), (226, 232, 236), rng.random() * 0.6))
            if rng.random() < 0.5:
                c.circle(bx + bw * 0.3, by + bh * 0.3, min(bw, bh) * 0.4, (248, 248, 246))


# ---------------------------------------------------------------- looks

def cx_pans_chat(rng, scale, fonts):
    """The salt pans crew's group chat on a phone: the foreman @-mentioning a raker about the brine, a raker's
    chatter, the asker (her name over her bubbles) sending a photo of the beds and asking for the design work; a
    crew member answers quoting her; the phone's owner writes on the right, unnamed. The oldest messages scroll
    away when the request would not fit."""
    k = content156(rng, *novel.item(rng, CHAT156))
    _, th = gen.theme(rng)
    c = Canvas(390, 844, scale, th["bg"], fonts)
    d = k["decoys"]
    works = pick(rng, k, *WORKS156)
    gen.status_bar(c, th, rng)
    gen.title_bar(c, th, rng, 28, ui(rng, k, ["{w}·晒盐班(%d)"], ["Pans crew (%d)"]).format(w=works) % rng.randrange(9, 30), "chrome")
    parts = asked(rng, k, joined=rng.random() < 0.5).split("\n")
    items = [(d[1], pick(rng, k, ["@{m} 今天卤水浓度到了没？", "@{m} 二号池明天能收吗"],
                         ["@{m} is the brine up to strength yet?", "@{m} can we rake bed two tomorrow?"]).format(m=d[2]), "meta"),
             (d[2], pick(rng, k, CHATTER156, EN_CHATTER156), "meta"),
             (d[4], pick(rng, k, ["天气预报说周末有雨，盐得提前收", "今天蒸发得快，下午能结晶"],
                         ["Forecast says rain at the weekend, we'll rake early", "Drying fast today, crystals by afternoon"]), "meta"),
             ("time", when156(rng, k), "time")]
    if rng.random() < 0.65:
        items.append((k["asker"], "photo", "meta"))
    items.append((k["asker"], pick(rng, k, ["今年的盐花特别白，拍出来很好看", "游客越来越多了，咱们得有点像样的东西"],
                                   ["The fleur de sel is really white this year, photographs beautifully",
                                    "More and more visitors on the sea wall, we need something proper"]), "meta"))
    items += [(k["asker"], p, "body") for p in parts]
    items.append((d[3], ui(rng, k, ["「{n}：{q}」\n"], ["\"{n}: {q}\"\n"]).format(n=k["asker"], q=fit(c, parts[0], 11, 150))
                  + pick(rng, k, ACKS156, EN_ACKS156), "quote"))
    items.append(("me", pick(rng, k, ["我来做，做好先发群里", "行，今晚就开始"], ["I'll take it, will post it here first", "Starting tonight"]),
                  "meta"))

    def photo(c, name, text, role, y):
        pans(c, rng, 56, y, 190, 120)
        return y + 132

    def feed(c, items, y):
        return chat_feed(c, items, y, th, d[0], k["asker"], special={"photo": photo})

    chat_end(c, rng, k, th, feed, items)
    return c, k["truth"]


def cx_grocer_forward(rng, scale, fonts):
    """The works' office mail in a webmail client: the folder list, the message list, and the open message the asker
    forwards to the designer (From the asker, To the designer, Cc the manager), her request and signature above the
    forwarded mail of a grocer's buyer, with its own From, To and signature."""
    k = content156(rng, *novel.item(rng, MAIL156), no_size=0.1)
    c = Canvas(1300, 740, scale, (255, 255, 255), fonts)
    fg, grey, rule = (32, 34, 40), (108, 112, 120), (226, 228, 232)
    accent = rng.choice([(0, 95, 150), (0, 130, 120), (120, 60, 150)])
    d = k["decoys"]
    me, buyer = d[0], d[3]
    works = pick(rng, k, *WORKS156)
    c.rect(0, 0, c.w, 52, (248, 249, 251))
    c.rect(0, 52, c.w, 1, rule)
    c.rect(18, 14, 26, 22, accent, radius=4)
    c.text(54, 15, ui(rng, k, ["企业邮箱"], ["Webmail"]), 17, fg, "chrome", bold=True)
    c.rect(230, 10, 460, 32, (236, 238, 242), radius=16)
    c.text(250, 17, ui(rng, k, ["搜索邮件"], ["Search mail"]), 13, grey, "chrome")
    face(c, c.w - 46, 10, 32, me)
    c.text_right(c.w - 56, 17, me, 13, fg, "meta")
    c.rect(0, 53, 180, c.h - 53, (248, 249, 251))
    c.rect(14, 68, 150, 34, accent, radius=6)
    c.text(40, 75, ui(rng, k, ["写信"], ["Compose"]), 13, (255, 255, 255), "chrome")
    for i, f in enumerate(ui(rng, k, [["收件箱  %d", "星标邮件", "已发送", "草稿箱", "客户", "盐博会"]],
                              [["Inbox  %d", "Starred", "Sent", "Drafts", "Stockists", "Salt fair"]])):
        if i == 0:
            c.rect(0, 116, 180, 32, mix((255, 255, 255), accent, 0.14))
        c.text(26, 122 + i * 36, f.replace("%d", str(rng.randrange(4, 40))), 13, fg, "chrome", bold=i == 0)
    lx, lw = 180, 320
    c.rect(lx + lw, 53, 1, c.h - 53, rule)
    subject = pick(rng, k, ["转发：{b}的订货邮件（要做{d}）", "转发：关于{d}"], ["Fwd: {b}'s order - {d}", "Fwd: {d} for the stockist"]) \
        .format(b=buyer, d=k["deliverable"])
    rows = [(d[4], pick(rng, k, ["本周收盐量统计", "盐仓盘点表"], ["This week's harvest figures", "Salt store stock count"]), False),
            (k["asker"], subject, True),
            (d[5], pick(rng, k, ["木耙和盐筐的报价", "堤坝维修安排"], ["Quote for rakes and baskets", "Sea wall repairs"]), False),
            (others156(rng, k, 1)[0], pick(rng, k, ["盐博会展位确认", "参观预约（周六 30 人）"],
                                              ["Salt fair stand confirmed", "Group visit Saturday, 30 people"]), False),
            (d[2], pick(rng, k, ["卤水浓度记录", "潮汐表更新"], ["Brine readings", "Updated tide tables"]), False)]
    stamps = ui(rng, k, [["07:40", "06:55", "昨天", "周日", "6月2日"]], [["07:40", "06:55", "Yesterday", "Sun", "2 Jun"]])
    y = 68
    for i, (who, subj, sel) in enumerate(rows):
        if sel:
            c.rect(lx, y - 8, lw, 80, mix((255, 255, 255), accent, 0.12))
        c.text(lx + 16, y, fit(c, who, 13, lw - 100), 13, fg, "meta", bold=sel)
        c.text_right(lx + lw - 12, y + 1, stamps[i], 11, grey, "time")
        c.text(lx + 16, y + 22, fit(c, subj, 12, lw - 30), 12, fg, "meta")
        c.text(lx + 16, y + 42, fit(c, pick(rng, k, ["你好，详见下文……", "附件是……"], ["Hello, details below…", "Attached is…"]), 12, lw - 30),
               12, grey, "meta")
        c.rect(lx, y + 72, lw, 1, rule)
        y += 80
    x = lx + lw + 28
    w = c.w - x - 28
    c.text(x, 70, fit(c, subject, 18, w), 18, fg, "meta", bold=True)
    face(c, x, 108, 38, k["asker"])
    labels = ui(rng, k, [("发件人：", "收件人：", "抄送：")], [("From:", "To:", "Cc:")])
    lw2 = max(c.width(lab, 12) for lab in labels) + 8
    c.text(x + 50, 106, labels[0], 12, grey, "chrome")
    c.text(x + 50 + lw2, 105, k["asker"], 14, fg, "sender", bold=True)
    c.text(x + 50, 128, labels[1], 12, grey, "chrome")
    c.text(x + 50 + lw2, 128, me, 12, fg, "meta")
    c.text(x + 50, 148, labels[2], 12, grey, "chrome")
    c.text(x + 50 + lw2, 148, d[1], 12, fg, "meta")
    c.text_right(x + w, 106, ui(rng, k, ["6月3日 周二 {t}"], ["Tue 3 Jun, {t}"]).format(t=stamps[1]), 12, grey, "time")
    c.rect(x, 176, w, 1, rule)
    y = 192
    c.text(x, y, pick(rng, k, ["{n}，你好：", "{n}："], ["Hi {n},", "Morning {n},"]).format(n=me), 14, fg, "meta")
    y += 28
    y = lines_at(c, x, y, pick(rng, k, ["{b}那边要进我们的海盐，下面是他们的邮件。", "转一封{b}的邮件给你，他们下个月开始上架。"],
                               ["{b} wants to stock our salt, their mail is below.", "Forwarding {b}'s mail, they start stocking us next month."])
                 .format(b=buyer), 14, fg, "meta", w) + 4
    y = lines_at(c, x, y, asked(rng, k, joined=rng.random() < 0.6), 14, fg, "body", w, 1.6) + 10
    c.text(x, y, pick(rng, k, ["谢谢！"], ["Thanks,"]), 14, fg, "meta")
    c.text(x, y + 24, k["asker"], 14, fg, "sender", bold=True)
    c.text(x, y + 46, ui(rng, k, ["{w} · 销售与客户"], ["Sales · {w}"]).format(w=works), 12, grey, "meta")
    y += 82
    c.text(x, y, ui(rng, k, ["---------- 转发的邮件 ----------"], ["---------- Forwarded message ----------"]), 12, grey, "meta")
    y += 22
    shop, site = pick(rng, k, [("海港生活超市", "haigang-shop.cn"), ("老码头食品行", "laomatou-food.cn")],
                      [("Saltgate Provisions", "saltgate.co.uk"), ("Lantern Row Larder", "lanternrow.co.uk")])
    for lab, value in ui(rng, k, [[("发件人：", "{b} <caigou@{s}>"), ("日期：", "2025年6月2日 16:12"), ("收件人：", "{a}")]],
                         [[("From:", "{b} <buying@{s}>"), ("Date:", "Mon, 2 Jun 2025 at 16:12"), ("To:", "{a}")]]):
        c.text(x, y, lab, 12, grey, "quote")
        c.text(x + lw2 + 14, y, fit(c, value.format(b=buyer, a=k["asker"], s=site), 12, w - lw2 - 20), 12, grey, "quote")
        y += 20
    y += 8
    quoted = pick(rng, k, ["你好，我们打算从下月起在三家门店上架你们的{i}，圣诞季还想做礼盒。请在月底前发来报价和包装样品。{s}采购部 {b}"],
                  ["Hello, we'd like to carry your {i} in our three shops from next month, and gift boxes for Christmas. Please send "
                   "prices and packaging samples by the end of the month. {b}, Buying, {s}"]) \
        .format(i=pick(rng, k, ["盐花和粗海盐"], ["fleur de sel and coarse sea salt"]), b=buyer, s=shop)
    top = y
    y = lines_at(c, x + 14, y, quoted, 13, grey, "quote", w - 20)
    c.rect(x, top - 2, 3, y - top, mix((255, 255, 255), accent, 0.4))
    return c, k["truth"]


def cx_task_card(rng, scale, fonts):
    """The works' task board with one card opened over it: the columns behind (the card's neighbours with their
    assignees), and the card's dialog with its label and value rows (created by the asker, assigned to the designer,
    watchers, the size and the due date), the description with the request, and a colleague's comment under it."""
    k = content156(rng, *novel.item(rng, BOARD156), no_size=0.1, no_deadline=0.1)
    def dim(colour):  # the board as it shows behind the dialog's veil
        return mix(colour, (18, 20, 24), 0.5)

    c = Canvas(1280, 740, scale, dim((228, 232, 236)), fonts)
    fg, grey, rule = (28, 32, 40), (104, 110, 122), (220, 223, 228)
    accent = rng.choice([(0, 121, 191), (81, 152, 57), (176, 70, 50)])
    d = k["decoys"]
    me = d[0]
    works = pick(rng, k, *WORKS156)
    c.rect(0, 0, c.w, 48, dim(mix(accent, (0, 0, 0), 0.25)))
    c.text(20, 13, ui(rng, k, ["{w} · 盐场任务板"], ["{w} · jobs board"]).format(w=works), 16, dim((255, 255, 255)), "chrome", bold=True)
    cols = ui(rng, k, [["待办", "进行中", "待确认", "完成"]], [["To do", "Doing", "Checking", "Done"]])
    jobs = pick(rng, k, [["修补三号池闸门", "订新的盐筐", "清理堤坝芦苇", "卤水浓度日报", "盐仓除湿机维修", "游客停车场划线", "年检消防器材"]],
                [["Patch the bed three sluice", "Order new salt baskets", "Cut back the reeds on the wall", "Daily brine readings",
                  "Fix the store dehumidifier", "Line the visitor car park", "Fire extinguisher check"]])
    people = [d[2], d[3], d[4], d[5]] + others156(rng, k, 2)
    n = 0
    for i, name in enumerate(cols):
        x = 20 + i * 312
        c.rect(x, 64, 296, 660, dim((241, 242, 244)), radius=8)
        c.text(x + 14, 76, name, 14, dim(fg), "chrome", bold=True)
        y = 108
        for _ in range(2 if i != 1 else 3):
            job = jobs[n % len(jobs)]
            who = people[n % len(people)]
            n += 1
            c.rect(x + 10, y, 276, 76, dim((255, 255, 255)), radius=6)
            c.text(x + 22, y + 12, fit(c, job, 13, 250), 13, dim(fg), "meta")
            c.circle(x + 22, y + 42, 22, dim(gen.AVATARS[n % len(gen.AVATARS)]))
            c.text(x + 52, y + 45, fit(c, who, 12, 220), 12, (60, 62, 66), "meta")
            y += 88
    mx, my, mw, mh = 200, 70, 880, 650
    c.rect(mx, my, mw, mh, (244, 245, 247), radius=10)
    hide_under(c, mx, my, mw, mh)
    c.text_right(mx + mw - 20, my + 14, "×", 20, grey, "chrome")
    title = capital(k["deliverable"])
    c.text(mx + 30, my + 24, fit(c, title, 20, mw - 100), 20, fg, "meta", bold=True)
    c.text(mx + 30, my + 56, ui(rng, k, ["在列表「待办」中"], ["in list To do"]), 12, grey, "chrome")
    xx = chip(c, mx + 30, my + 82, ui(rng, k, ["设计"], ["Design"]), 11, (255, 255, 255), accent, "chrome")
    chip(c, xx, my + 82, ui(rng, k, ["安全"], ["Safety"]) if k["truth"]["title_key"] in ("安全须知", "卤水池", "safety rules sign", "brine pond")
         else ui(rng, k, ["包装"], ["Packaging"]), 11, (255, 255, 255), (200, 130, 30), "chrome")
    watchers = "%s, %s" % (d[1], d[2])
    rows = [(ui(rng, k, ["创建人"], ["Created by"]), k["asker"], "sender"),
            (ui(rng, k, ["负责人"], ["Assigned to"]), me, "meta"),
            (ui(rng, k, ["关注人"], ["Watchers"]), watchers, "meta"),
            (ui(rng, k, ["尺寸"], ["Size"]), dash(k["size_text"]), "body"),
            (ui(rng, k, ["截止日期"], ["Due"]), dash(due(k)), "body")]
    y = face_rows(c, mx + 30, my + 124, rows, (k["asker"], me), 120, 460, fg, grey, step=34)
    c.text(mx + 30, y + 12, ui(rng, k, ["描述"], ["Description"]), 14, fg, "chrome", bold=True)
    text = asked(rng, k, size=False, deadline=False)
    if rng.random() < 0.5:
        text = pick(rng, k, ["上回{p}说原来那块字太小，看不清。\n"], ["{p} said the old one's lettering was far too small.\n"]) \
            .format(p=d[4]) + text
    c.rect(mx + 30, y + 40, 560, 130, (255, 255, 255), radius=6, outline=rule)
    lines_at(c, mx + 44, y + 52, text, 14, fg, "body", 530, 1.6)
    y += 196
    c.text(mx + 30, y, ui(rng, k, ["评论与动态"], ["Comments and activity"]), 14, fg, "chrome", bold=True)
    y += 34
    face(c, mx + 30, y, 30, d[5])
    c.text(mx + 70, y, d[5], 13, fg, "meta", bold=True)
    c.text(mx + 70 + c.width(d[5], 13, True) + 10, y + 1, when156(rng, k), 11, grey, "time")
    c.rect(mx + 70, y + 22, 520, 40, (255, 255, 255), radius=6, outline=rule)
    c.text(mx + 82, y + 32, fit(c, pick(rng, k, CHATTER156, EN_CHATTER156), 13, 500), 13, fg, "meta")
    y += 80
    c.text(mx + 70, y, ui(rng, k, ["{n} 把这张卡片分配给了 {m}"], ["{n} assigned this card to {m}"]).format(n=d[1], m=me), 12, grey, "meta")
    # the side buttons
    sx = mx + mw - 210
    c.text(sx, my + 124, ui(rng, k, ["添加到卡片"], ["Add to card"]), 12, grey, "chrome")
    for i, b in enumerate(ui(rng, k, [["成员", "标签", "清单", "日期", "附件"]], [["Members", "Labels", "Checklist", "Dates", "Attachment"]])):
        c.rect(sx, my + 146 + i * 40, 180, 32, (230, 232, 236), radius=4)
        c.text(sx + 14, my + 153 + i * 40, b, 13, fg, "chrome")
    return c, k["truth"]


def cx_walk_invite(rng, scale, fonts):
    """A calendar's week with an invite opened beside it: "X invited you" over the event (a walk round the pans,
    its own time and place), the guests and their answers (the designer, the manager, rakers), the asker's note in
    the event's description with the request, and the answer buttons."""
    k = content156(rng, *novel.item(rng, INVITE156))
    c = Canvas(1300, 800, scale, (255, 255, 255), fonts)
    fg, grey, rule = (32, 33, 36), (95, 99, 104), (222, 225, 229)
    accent = rng.choice([(3, 155, 229), (11, 128, 67), (142, 36, 170)])
    d = k["decoys"]
    me = d[0]
    c.rect(0, 0, c.w, 60, (255, 255, 255))
    c.rect(0, 60, c.w, 1, rule)
    c.rect(20, 16, 28, 28, accent, radius=5)
    c.text(60, 17, ui(rng, k, ["日历"], ["Calendar"]), 20, fg, "chrome")
    c.text(200, 20, ui(rng, k, ["今天   ‹  ›   2025年6月"], ["Today   ‹  ›   June 2025"]), 15, fg, "chrome")
    face(c, c.w - 48, 14, 32, me)
    # the week
    gx, gw = 20, 690
    days = ui(rng, k, [["周一 9", "周二 10", "周三 11", "周四 12", "周五 13"]], [["Mon 9", "Tue 10", "Wed 11", "Thu 12", "Fri 13"]])
    cw = (gw - 50) / 5
    for i, dname in enumerate(days):
        c.text(gx + 50 + i * cw + 10, 74, dname, 12, grey, "chrome")
    for h in range(9):
        y = 110 + h * 76
        c.rect(gx + 50, y, gw - 50, 1, rule)
        c.text(gx, y - 7, "%02d:00" % (6 + h), 11, grey, "time")
    walk_day = rng.randrange(5)
    busy = [(d[4], pick(rng, k, ["收盐", "测卤水"], ["Raking", "Brine readings"])), (d[5], pick(rng, k, ["堤坝巡查"], ["Sea wall check"])),
            (d[2], pick(rng, k, ["盐仓盘点"], ["Store count"]))]
    for i in range(5):
        if i == walk_day:
            c.rect(gx + 52 + i * cw, 110 + 3 * 76, cw - 4, 110, accent, radius=4)
            c.text(gx + 58 + i * cw, 116 + 3 * 76, fit(c, ui(rng, k, ["盐田巡走"], ["Pans walk"]), 12, cw - 14), 12, (255, 255, 255), "meta")
            continue
        who, what = busy[i % 3]
        y = 110 + rng.choice([0, 1, 5]) * 76
        c.rect(gx + 52 + i * cw, y + 2, cw - 4, 70, mix((255, 255, 255), accent, 0.25), radius=4)
        c.text(gx + 58 + i * cw, y + 8, fit(c, what, 12, cw - 14), 12, fg, "meta")
    # the invite
    px = gx + gw + 20
    pw = c.w - px - 20
    c.rect(px, 74, pw, 712, (255, 255, 255), radius=8, outline=rule)
    x, w = px + 24, pw - 48
    title = pick(rng, k, ["盐田巡走：{d}现场看位置", "一起去看{d}挂哪儿"], ["Pans walk: where the {d} goes", "Walk round for the {d}"]) \
        .format(d=k["deliverable"])
    c.rect(x, 96, 16, 16, accent, radius=3)
    y = lines_at(c, x + 28, 92, capital(title), 19, fg, "meta", w - 70, 1.4, bold=True) + 4
    day = days[walk_day]
    c.text(x + 28, y, ui(rng, k, ["{d} · 09:00 – 10:30"], ["{d} · 9:00 – 10:30am"]).format(d=day), 13, fg, "time")
    c.text(x + 28, y + 22, pick(rng, k, ["集合：盐仓门口"], ["Meet at the salt store door"]), 13, grey, "meta")
    y += 60
    face(c, x, y, 30, k["asker"])
    named(c, x + 40, y + 6, fit(c, ui(rng, k, ["{n} 邀请你参加"], ["{n} invited you"]).format(n=k["asker"]), 14, w - 40), k["asker"], 14, fg,
          "meta", bold=True)
    y += 48
    c.text(x, y, ui(rng, k, ["6 位邀请对象 · 3 人接受"], ["6 guests · 3 yes"]), 13, fg, "chrome", bold=True)
    y += 28
    answers = ui(rng, k, [["（组织者）", "接受", "待定", "接受", "拒绝", "未回复"]], [["(organiser)", "Yes", "Maybe", "Yes", "No", "Awaiting"]])
    guests = [k["asker"], d[1], d[2], me + ui(rng, k, ["（你）"], [" (you)"]), d[3], d[4]]
    for i, (who, a) in enumerate(zip(guests, answers)):
        face(c, x, y, 24, who)
        c.text(x + 34, y + 3, fit(c, who, 13, w - 140), 13, fg, "sender" if i == 0 else "meta")
        c.text_right(x + w, y + 4, a, 11, grey, "chrome")
        y += 32
    y += 8
    c.rect(x, y, w, 1, rule)
    y += 16
    note = pick(rng, k, ["顺便想请你看看位置。", "到现场量一下再定。"], ["Come and see the spot while we're out there.", "Best seen on site first."])
    y = lines_at(c, x, y, note, 13, fg, "meta", w, 1.6)
    lines_at(c, x, y, asked(rng, k, joined=rng.random() < 0.6), 13, fg, "body", w, 1.6)
    by = 786 - 52
    c.rect(px, by - 10, pw, 1, rule)
    c.text(x, by + 6, ui(rng, k, ["参加？"], ["Going?"]), 13, fg, "chrome")
    bx = x + 70
    for i, b in enumerate(ui(rng, k, [["是", "否", "待定"]], [["Yes", "No", "Maybe"]])):
        c.rect(bx, by, 70, 30, accent if i == 0 else (255, 255, 255), radius=15, outline=None if i == 0 else rule)
        c.text(bx + (70 - c.width(b, 13)) / 2, by + 6, b, 13, (255, 255, 255) if i == 0 else fg, "chrome")
        bx += 82
    return c, k["truth"]


def cx_shed_whiteboard(rng, scale, fonts):
    """The whiteboard in the salt shed, photographed: the week's tide times, the rakers' rota, a printed safety
    notice held by a magnet with the safety officer's name, and the request written in marker with the asker's name
    under it."""
    k = content156(rng, *novel.item(rng, SHED156), no_size=0.15)
    c = Canvas(1040, 740, scale, (96, 88, 78), fonts)
    d = k["decoys"]
    c.rect(24, 20, 992, 700, (170, 172, 176))
    c.rect(34, 30, 972, 680, (246, 247, 245))
    for i in range(30):  # old marker ghosts
        x, y = rng.uniform(60, 820), rng.uniform(50, 680)
        c.rect(x, y, rng.uniform(40, 160), 3, (232, 234, 232))
    c.rect(34, 700, 972, 14, (150, 152, 156))
    blue, red, black = (30, 60, 150), (180, 40, 40), (36, 36, 40)
    # tides
    x, y = 64, 56
    pen_text(c, MARKER156, x, y, ui(rng, k, ["本周潮汐"], ["TIDES THIS WEEK"]), 24, blue, "chrome")
    tides = ui(rng, k, [["周一 高潮 05:12 / 17:40", "周二 高潮 06:01 / 18:25", "周三 高潮 06:48 / 19:10", "周四 大潮 07:35"]],
               [["Mon HW 05:12 / 17:40", "Tue HW 06:01 / 18:25", "Wed HW 06:48 / 19:10", "Thu springs 07:35"]])
    y += 44
    for t in tides:
        pen_text(c, MARKER156, x, y, t, 19, black, "meta")
        y += 34
    # rota
    y += 20
    pen_text(c, MARKER156, x, y, ui(rng, k, ["收盐排班"], ["RAKING ROTA"]), 24, blue, "chrome")
    y += 44
    rota = [d[1], d[2], d[4]] + others156(rng, k, 1)
    beds = ui(rng, k, [["1-3号池", "4-6号池", "盐仓", "堤坝"]], [["beds 1-3", "beds 4-6", "store", "sea wall"]])
    for who, bed in zip(rota, beds):
        pen_text(c, MARKER156, x, y, "%s — %s" % (bed, who), 19, black, "meta")
        y += 34
    # the printed notice
    nx, ny, nw, nh = 64, 540, 360, 112
    c.rect(nx + 3, ny + 4, nw, nh, (200, 200, 196))
    c.rect(nx, ny, nw, nh, (255, 253, 240))
    c.text(nx + 16, ny + 14, ui(rng, k, ["安全提示"], ["SAFETY"]), 15, red, "chrome", bold=True)
    lines_at(c, nx + 16, ny + 42, pick(rng, k, ["结晶池边湿滑，进池须穿防滑靴。\n安全员：{n}"],
                                        ["Bed edges are slippery: wear boots with grip.\nSafety officer: {n}"]).format(n=d[3]),
             13, black, "meta", nw - 32)
    c.circle(nx + nw / 2 - 10, ny - 8, 20, (40, 40, 44))
    # the request in marker
    rx, ry, rw = 500, 60, 470
    colour = rng.choice([black, blue])
    pen_text(c, MARKER156, rx, ry, pick(rng, k, ["@设计 {n}："], ["For {n} in design:"]).format(n=d[0]), 22, red, "meta")
    y = ry + 46
    for line in in_pen(c, MARKER156, wrap, asked(rng, k, joined=True), 22, rw):
        if y > 560:
            break
        pen_text(c, MARKER156, rx, y, line, 22, colour, "body")
        y += 40
    pen_text(c, MARKER156, rx, y, pick(rng, k, ["谢谢！"], ["Cheers!"]), 20, colour, "meta")
    sign = "— " + k["asker"]
    pen_text(c, MARKER156, rx + rw - in_pen(c, MARKER156, lambda c: c.width(sign, 22)), y + 40, sign, 22, colour, "sender")
    # the day's tally, bottom right, in someone else's hand
    bags = rng.randrange(24, 60)
    pen_text(c, MARKER156, 640, 600, ui(rng, k, ["今日入仓 %d 袋"], ["%d bags in today"]) % bags, 20, black, "meta")
    for i in range(min(bags // 5, 8)):  # gates of five
        for j in range(4):
            c.rect(642 + i * 40 + j * 7, 640, 2, 26, black)
        c.rect(638 + i * 40, 652, 30, 2, black)
    photographed(c, rng)
    return c, k["truth"]


def cx_form_answers(rng, scale, fonts):
    """An online form's responses page open on one answer: the form's title and owner, the respondents listed by name
    down the left (the asker's row selected, her neighbours' names around it), and her answers as question and
    answer cards: her name, her team, what she needs, the size, the date needed, anything else."""
    k = content156(rng, *novel.item(rng, FORM156), no_size=0.12, no_deadline=0.12)
    c = Canvas(1240, 860, scale, (240, 235, 248), fonts)
    fg, grey, rule = (32, 33, 36), (95, 99, 104), (218, 220, 224)
    accent = rng.choice([(103, 58, 183), (0, 137, 123), (220, 90, 20)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 58, (255, 255, 255))
    c.rect(20, 14, 24, 30, accent, radius=3)
    form = ui(rng, k, ["设计需求登记（{w}）"], ["Design requests ({w})"]).format(w=pick(rng, k, *WORKS156))
    c.text(56, 10, fit(c, form, 16, 600), 16, fg, "chrome")
    c.text(56, 34, ui(rng, k, ["表单创建者：{n}"], ["Form owner: {n}"]).format(n=d[4]), 11, grey, "meta")
    face(c, c.w - 46, 13, 32, d[0])
    c.rect(0, 58, c.w, 44, (255, 255, 255))
    for i, t in enumerate(ui(rng, k, [["问题", "回复 %d", "设置"]], [["Questions", "Responses %d", "Settings"]])):
        tx = 480 + i * 130
        c.text(tx, 70, t.replace("%d", "7"), 14, accent if i == 1 else grey, "chrome", bold=i == 1)
        if i == 1:
            c.rect(tx, 98, c.width(t.replace("%d", "7"), 14, True), 4, accent)
    c.rect(0, 102, c.w, 1, rule)
    # who answered
    c.rect(20, 120, 260, 430, (255, 255, 255), radius=8, outline=rule)
    c.text(36, 134, ui(rng, k, ["回复人"], ["Respondents"]), 13, grey, "chrome", bold=True)
    names = [d[1], d[2], d[3], d[5]] + others156(rng, k, 2)
    at = rng.randrange(1, 5)
    names.insert(at, k["asker"])
    stamps = ui(rng, k, [["6月5日", "6月4日", "6月4日", "6月2日", "5月30日", "5月29日", "5月27日"]],
                [["5 Jun", "4 Jun", "4 Jun", "2 Jun", "30 May", "29 May", "27 May"]])
    y = 164
    for i, who in enumerate(names):
        if i == at:
            c.rect(21, y - 8, 258, 48, mix((255, 255, 255), accent, 0.14))
        face(c, 34, y, 26, who)
        c.text(70, y + 4, fit(c, who, 13, 150), 13, fg, "meta", bold=i == at)
        c.text_right(266, y + 5, stamps[i], 11, grey, "time")
        y += 52
    # the answers
    x, w = 306, c.w - 306 - 30
    c.rect(x, 120, w, 64, (255, 255, 255), radius=8, outline=rule)
    c.rect(x, 120, w, 8, accent, radius=4)
    c.text(x + 24, 144, ui(rng, k, ["第 %d 份，共 7 份"], ["Response %d of 7"]) % (at + 1), 14, fg, "chrome")
    c.text_right(x + w - 24, 145, ui(rng, k, ["提交于 {t}"], ["Submitted {t}"]).format(t=stamps[at]), 12, grey, "time")
    team = pick(rng, k, ["盐田班", "门店与网店", "游客中心"], ["Pans crew", "Shop and web shop", "Visitor centre"])
    extra = pick(rng, k, ["请用我们的蓝白配色", "字要大，风大的时候也看得清", "上次的照片可以用"],
                 ["Blue and white like the rest of our things, please", "Big letters, it has to read in the wind",
                  "Last year's photos are fine to use"])
    qa = [(ui(rng, k, ["你的姓名"], ["Your name"]), k["asker"], "sender"),
          (ui(rng, k, ["所在班组"], ["Your team"]), team, "meta"),
          (ui(rng, k, ["需要做什么？"], ["What do you need?"]), asked(rng, k, size=False, deadline=False), "body"),
          (ui(rng, k, ["尺寸"], ["Size"]), dash(k["size_text"]), "body"),
          (ui(rng, k, ["什么时候要？"], ["When do you need it?"]), dash(due(k)), "body"),
          (ui(rng, k, ["其他说明"], ["Anything else?"]), extra, "meta")]
    y = 198
    for q, a, role in qa:
        lines = wrap(c, a, 14, w - 48)
        h = 58 + 22 * len(lines)
        if y + h > c.h - 14:
            break
        c.rect(x, y, w, h, (255, 255, 255), radius=8, outline=rule)
        c.text(x + 24, y + 14, q, 13, grey, "chrome")
        yy = y + 38
        for line in lines:
            c.text(x + 24, yy, line, 14, fg, role)
            yy += 22
        c.rect(x + 24, yy + 2, w - 48, 1, rule)
        y += h + 12
    return c, k["truth"]


def cx_briefing_memo(rng, scale, fonts):
    """A phone's voice memo of the morning briefing at the pans, its transcript by speaker: each line "name: words"
    with its time; the foreman on the tides, a raker's chatter, the asker asking for the design work, the phone's
    owner answering. The recording's title, date and length over a waveform at the top."""
    k = content156(rng, *novel.item(rng, MEMO156))
    dark = rng.random() < 0.4
    bg, fg, grey = ((18, 18, 20), (236, 236, 240), (140, 140, 148)) if dark else ((250, 250, 252), (24, 24, 28), (120, 122, 130))
    accent = (240, 70, 60) if rng.random() < 0.5 else (0, 122, 255)
    c = Canvas(390, 844, scale, bg, fonts)
    d = k["decoys"]
    me = d[0]
    c.text(24, 12, rng.choice(gen.CLOCKS), 13, fg, "chrome", bold=True)
    c.text_right(c.w - 20, 12, "%d%%" % rng.randrange(20, 95), 12, fg, "chrome")
    c.text(16, 44, "‹ " + ui(rng, k, ["录音"], ["Recordings"]), 15, accent, "chrome")
    c.text_right(c.w - 16, 44, ui(rng, k, ["编辑"], ["Edit"]), 15, accent, "chrome")
    title = ui(rng, k, ["早班碰头会 盐仓门口"], ["Dawn huddle at the store door"])
    c.text(16, 78, title, 22, fg, "meta", bold=True)
    c.text(16, 110, ui(rng, k, ["6月6日 05:52 · 04:18 · 录制者 {n}"], ["6 Jun 5:52 AM · 4:18 · recorded by {n}"]).format(n=me), 12, grey, "meta")
    for i in range(70):  # the waveform
        h = 6 + abs(((i * 37) % 23) - 11) * 2.4 * rng.uniform(0.5, 1)
        c.rect(16 + i * 5, 160 - h / 2, 3, h, accent if i < 28 else mix(bg, fg, 0.35), radius=1)
    c.text(16, 190, "01:46", 11, grey, "time")
    c.text_right(c.w - 16, 190, "-02:32", 11, grey, "time")
    c.rect(16, 216, c.w - 32, 1, mix(bg, fg, 0.15))
    c.text(16, 228, ui(rng, k, ["转写"], ["Transcript"]), 14, fg, "chrome", bold=True)
    sep = ": " if k["english"] else "："
    lines = [(d[1], pick(rng, k, ["今天高潮六点四十八，趁退潮先把一到三号池收了。", "大家早，今天风大，结晶快，上午先收东边。"],
                         ["High water's at 6:48, so beds one to three first while it's out.",
                          "Morning all, windy today, it'll crystallise fast, east beds first."]), "meta", "00:04"),
             (d[2], pick(rng, k, CHATTER156, EN_CHATTER156), "meta", "00:41")]
    if rng.random() < 0.5:
        lines.append((d[3], pick(rng, k, ["下午有个旅行团来看晒盐，三十来个人。"], ["There's a coach party coming to watch this afternoon, about thirty."]),
                      "meta", "01:12"))
    lines.append((k["asker"], pick(rng, k, ["还有个事，", "另外，"], ["One more thing. ", "Before I forget. "]) + asked(rng, k, joined=True), "body", "01:46"))
    lines.append((me, pick(rng, k, ACKS156, EN_ACKS156), "meta", "02:20"))
    y = 262
    for who, text, role, at in lines:
        full = who + sep + text
        rows = wrap(c, full, 15, c.w - 32)
        if y + 20 + 24 * len(rows) > c.h - 110:
            break
        c.text(16, y, at, 11, grey, "time")
        y += 18
        for j, row in enumerate(rows):
            if j == 0 and row.startswith(who):
                c.text(16, y, who, 15, fg, "sender" if who == k["asker"] else "meta", bold=True)
                rest = row[len(who):]
                if rest.strip():
                    c.text(16 + c.width(who, 15, True), y, rest, 15, fg, role)
            else:
                c.text(16, y, row, 15, fg, role)
            y += 24
        y += 12
    # the player
    c.rect(0, c.h - 100, c.w, 100, mix(bg, fg, 0.05))
    for bx in (60, c.w - 100):  # skip back and forward fifteen seconds
        c.rect(bx, c.h - 76, 40, 40, None, radius=20, outline=fg)
        c.text(bx + 11, c.h - 66, "15", 14, fg, "chrome")
    c.circle(c.w / 2 - 26, c.h - 84, 52, accent)
    c.text(c.w / 2 - 7, c.h - 70, "▶", 20, (255, 255, 255), "chrome")
    return c, k["truth"]


def cx_shop_share(rng, scale, fonts):
    """The farm shop's back office on its orders list (order number, customer, items, total, state), with a drive's
    pop-up over it: "X shared a file with you", her note holding the request, the file, and the buttons; the
    signed-in user at the top and the customers' names in the rows behind."""
    k = content156(rng, *novel.item(rng, SHOP156))
    c = Canvas(1300, 680, scale, (244, 246, 248), fonts)
    fg, grey, rule = (30, 34, 42), (108, 114, 126), (222, 226, 232)
    accent = rng.choice([(0, 128, 96), (30, 90, 200), (200, 90, 30)])
    d = k["decoys"]
    me = d[0]
    shop = pick(rng, k, *WORKS156)
    c.rect(0, 0, 210, c.h, (30, 36, 46))
    c.text(22, 20, fit(c, shop, 15, 170), 15, (255, 255, 255), "chrome", bold=True)
    for i, m in enumerate(ui(rng, k, [["首页", "订单", "商品", "客户", "优惠券", "数据", "设置"]],
                             [["Home", "Orders", "Products", "Customers", "Discounts", "Analytics", "Settings"]])):
        if i == 1:
            c.rect(10, 70 + i * 42, 190, 36, (56, 64, 78), radius=6)
        c.text(28, 78 + i * 42, m, 14, (226, 230, 236), "chrome", bold=i == 1)
    c.rect(210, 0, c.w - 210, 56, (255, 255, 255))
    c.rect(210, 56, c.w - 210, 1, rule)
    c.rect(240, 12, 380, 32, (240, 242, 245), radius=6)
    c.text(254, 19, ui(rng, k, ["搜索订单、客户"], ["Search orders, customers"]), 13, grey, "chrome")
    face(c, c.w - 46, 12, 32, me)
    c.text_right(c.w - 56, 19, me, 13, fg, "meta")
    x, w = 240, c.w - 270
    c.text(x, 76, ui(rng, k, ["订单"], ["Orders"]), 22, fg, "chrome", bold=True)
    heads = ui(rng, k, [["订单号", "日期", "客户", "商品", "金额", "状态"]], [["Order", "Date", "Customer", "Items", "Total", "Status"]])
    xs = [x + 16, x + 120, x + 240, x + 470, x + 800, x + 900]
    c.rect(x, 120, w, 500, (255, 255, 255), radius=8, outline=rule)
    for xx, h in zip(xs, heads):
        c.text(xx, 136, h, 12, grey, "chrome", bold=True)
    c.rect(x, 162, w, 1, rule)
    goods = pick(rng, k, [["盐花 125g ×2", "粗海盐 1kg", "烟熏海盐 ×3", "盐花礼盒", "海盐+卤水套装", "粗海盐 1kg ×2"]],
                 [["Fleur de sel 125g ×2", "Coarse sea salt 1kg", "Smoked sea salt ×3", "Gift box", "Salt and brine set", "Coarse 1kg ×2"]])
    states = ui(rng, k, [["待发货", "已发货", "已完成"]], [["Unfulfilled", "Shipped", "Done"]])
    customers = [d[1], d[2], d[3]] + others156(rng, k, 6)
    y = 176
    for i, who in enumerate(customers):
        c.text(xs[0], y, "#%d" % (4210 - i), 13, accent, "meta")
        c.text(xs[1], y, ui(rng, k, ["6月%d日"], ["%d Jun"]) % (6 - i // 3), 13, grey, "time")
        c.text(xs[2], y, fit(c, who, 13, 210), 13, fg, "meta")
        c.text(xs[3], y, fit(c, goods[i % len(goods)], 13, 300), 13, fg, "meta")
        c.text(xs[4], y, ui(rng, k, ["¥%d"], ["£%d.50"]) % rng.randrange(18, 160), 13, fg, "meta")
        chip(c, xs[5], y - 3, rng.choice(states), 11, fg, (236, 238, 242), "chrome")
        c.rect(x, y + 28, w, 1, rule)
        y += 44
    # the pop-up
    pw = 500
    px, py = c.w - pw - 24, 66
    note = asked(rng, k, joined=rng.random() < 0.6)
    nlines = wrap(c, note, 14, pw - 60)
    ph = 218 + 22 * len(nlines)
    c.rect(px + 4, py + 6, pw, ph, (196, 200, 206), radius=12)
    c.rect(px, py, pw, ph, (255, 255, 255), radius=12, outline=rule)
    hide_under(c, px, py, pw + 4, ph + 6)
    c.text(px + 24, py + 18, ui(rng, k, ["云盘"], ["Drive"]), 12, grey, "chrome")
    c.text_right(px + pw - 20, py + 14, "×", 18, grey, "chrome")
    face(c, px + 24, py + 46, 36, k["asker"])
    verb = ui(rng, k, ["{n} 共享给你一个文件"], ["{n} shared a file with you"]).format(n=k["asker"])
    named(c, px + 72, py + 52, fit(c, verb, 15, pw - 96), k["asker"], 15, fg, "meta", bold=True)
    yy = py + 98
    c.rect(px + 24, yy - 4, 3, 22 * len(nlines) + 4, mix(rule, accent, 0.5))
    for line in nlines:
        c.text(px + 38, yy, line, 14, fg, "body")
        yy += 22
    yy += 12
    fname = pick(rng, k, ["{d}_参考.jpg", "{d}_文案.docx"], ["{d} refs.jpg", "{d} wording.docx"]).format(d=capital(k["deliverable"]))
    c.rect(px + 24, yy, pw - 48, 40, (246, 247, 249), radius=6, outline=rule)
    c.rect(px + 36, yy + 10, 20, 20, (219, 68, 55) if fname.endswith("jpg") else (66, 133, 244), radius=3)
    c.text(px + 66, yy + 11, fit(c, fname, 13, pw - 110), 13, fg, "meta")
    bx = px + pw - 24
    for i, b in enumerate(ui(rng, k, [["打开", "稍后"]], [["Open", "Later"]])):
        bw = c.width(b, 13) + 36
        bx -= bw
        c.rect(bx, py + ph - 46, bw, 32, accent if i == 0 else (255, 255, 255), radius=6, outline=None if i == 0 else rule)
        c.text(bx + 18, py + ph - 39, b, 13, (255, 255, 255) if i == 0 else fg, "chrome")
        bx -= 10
    return c, k["truth"]


LOOKS156 = {name[3:]: f for name, f in globals().items() if name.startswith("cx_")}


if __name__ == "__main__":
    novel.main_of(LOOKS156, "novel156.")
