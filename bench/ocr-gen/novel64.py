#!/usr/bin/python3 -B
"""A sixty-fourth group of screens, all from phone shops, broadband sellers,
carriers and electronics retail (a phone shop's staff group chat with a promo
poster in it, a broadband sales team's campaign mail, a telecom store's
planogram tool with a change request open, an electronics mall's tenant
portal, a repair shop owner's chat on a desktop messenger with a photo of his
old price list, a carrier's field crew app with the dispatcher's notice, a
call centre's wallboard photographed with the supervisor's note on it, an
operator's launch checklist with a comment thread), with names,
deliverables, asks, sizes, deadlines, labels and chatter of their own.

These looks and this vocabulary train no model but the requester's and the size and
deadline one, and those only up to its last trained group
(gen.novel_trainable); a later group's score is a check of how far the engine
reads screens it was not fitted to.

  /usr/bin/python3 -B novel64.py --out DIR [--seed novel64] [--count 8] [--looks a,b]

writes DIR/images/<id>.(png|jpg) and DIR/truth/<id>.json through
novel.write_set (genre "novel64.<look>", held out), so score.py reads the set
unchanged.
"""

import gen
import novel
from draw import Canvas
from novel import bubble, chip, dot, lines_at, mix, pick, request_text2, wrap
from novel5 import fit, ui
from novel16 import field, photographed

# ---------------------------------------------------------------- vocabulary (none of it in the other renderers)

COMMON64 = "王李张刘陈杨黄赵吴周徐孙马朱胡郭何林高罗"
RARE64 = "谌虞"
GIVEN64 = ["雪莲", "宏亮", "春雷", "启航", "晓静", "文杰", "润泽", "嘉琪", "俊宇", "海鹰", "金生", "艳霞", "巧玲", "立伟", "海军",
           "梓豪", "晓彤", "雪芳", "爱萍", "勇", "静", "涛", "斌", "瑶"]
EN_FIRST64 = ["Natalie", "Joanne", "Brendan", "Tanya", "Lewis", "Carly", "Hayley", "Jason", "Kerry", "Sonia", "Robbie", "Adele",
              "Warren", "Paula", "Glen", "Marion"]
EN_LAST64 = ["Pryce", "Thornber", "Bamford", "Hebden", "Kitching", "Bairstow", "Rawlinson", "Brearley", "Moorhouse", "Armitage",
             "Sugden", "Broadbent", "Kenyon", "Devlin", "Hennessy", "Tulloch"]
PINYIN64 = ["Ma Haiying", "Luo Chunlei", "Huang Xiaojing", "Hu Wenjie", "Zhu Qiaoling", "Gao Runze"]

# what each look's asker is most likely to want, each with the sizes it is measured in (small print, large print,
# a page, a screen)
SMALL64 = ([("90×45毫米", "90mm×45mm"), ("A6 竖式", "A6"), ("宽12 高8厘米", "12cm×8cm"), ("65×40mm", "65mm×40mm"),
            ("21×10厘米", "21cm×10cm")],
           [("90 x 45 mm", "90mm×45mm"), ("A6, upright", "A6"), ("12 x 8 cm", "12cm×8cm"), ("210 x 100mm", "210mm×100mm")])
LARGE64 = ([("A1 竖式", "A1"), ("宽1.2米 高2.2米", "1.2m×2.2m"), ("600×1600毫米", "600mm×1600mm"), ("64×94cm", "64cm×94cm"),
            ("4米×0.8米", "4m×0.8m")],
           [("A1, tall", "A1"), ("1.2m x 2.2m", "1.2m×2.2m"), ("600 x 1600 mm", "600mm×1600mm"), ("64 x 94 cm", "64cm×94cm"),
            ("4 m by 0.8 m", "4m×0.8m")])
PAGE64 = ([("A4 单页", "A4"), ("A5 两面印", "A5"), ("210×280毫米", "210mm×280mm")],
          [("A4, one side", "A4"), ("A5, both sides", "A5"), ("210 x 280 mm", "210mm×280mm")])
SCREEN64 = ([("1366×768", "1366×768"), ("1170×2532", "1170×2532"), ("600×300像素", "600×300"), ("1080×1920竖屏显示", "1080×1920")],
            [("1366 x 768", "1366×768"), ("600 x 300 px", "600×300"), ("1080x1920, portrait", "1080×1920"),
             ("3840 x 2160 (4K)", "3840×2160")])
HANDSET64 = [(([("以旧换新海报", "以旧换新"), ("新机到店橱窗海报", "新机到店")],
               [("trade-in window poster", "trade-in window"), ("new arrivals poster", "new arrivals")]), LARGE64),
             (([("新机预约登记台卡", "预约登记"), ("柜台机型价签", "机型价签")],
               [("pre-order counter card", "pre-order counter"), ("handset price tag set", "handset price")]), SMALL64)]
BROADBAND64 = [(([("千兆宽带宣传单页", "千兆宽带")], [("full fibre leaflet", "full fibre"), ("estate door-drop flyer", "door-drop")]),
                PAGE64),
               (([("小区宽带推广横幅", "推广横幅")], [("estate gate banner", "gate banner")]), LARGE64),
               (([("提速活动邮件头图", "提速活动")], [("speed upgrade email header", "speed upgrade")]), SCREEN64)]
PLANOGRAM64 = [(([("体验台桌面台卡", "体验台"), ("配件墙价格条", "价格条"), ("陈列区顶部灯片", "顶部灯片")],
                 [("demo table tent card", "demo table"), ("accessory wall price strip", "price strip"),
                  ("bay header card", "bay header")]), SMALL64)]
PLAZA64 = [(([("铺位围挡画面", "铺位围挡"), ("商铺灯箱画面", "灯箱画面"), ("中庭促销吊旗", "促销吊旗")],
             [("unit hoarding graphic", "unit hoarding"), ("shopfront lightbox graphic", "shopfront lightbox"),
              ("atrium drop banner", "atrium drop")]), LARGE64)]
REPAIR64 = [(([("手机维修价目表", "维修价目"), ("换屏换电池报价牌", "报价牌")],
              [("phone repair price list", "repair price"), ("screen and battery rate board", "battery rate")]), LARGE64),
            (([("贴膜价格小卡", "贴膜价格")], [("screen protector price card", "screen protector")]), SMALL64)]
FIELD64 = [(([("装机完成告知卡", "告知卡"), ("上门服务门挂", "门挂"), ("光猫设备贴纸", "光猫")],
             [("installation leave-behind card", "leave-behind"), ("missed visit door hanger", "missed visit"),
              ("router label sticker", "router label")]), SMALL64)]
WALLBOARD64 = [(([("月度服务之星海报", "服务之星"), ("坐席区文明用语提示牌", "文明用语")],
                 [("agent of the month poster", "agent of the month"), ("floor etiquette sign", "etiquette")]), LARGE64),
               (([("值班表展示屏画面", "值班表展示")], [("wallboard slide for the holiday rota", "holiday rota")]), SCREEN64)]
LAUNCH64 = [(([("新套餐发布主视觉", "发布主视觉")], [("campaign key art", "campaign key")]), SCREEN64),
            (([("资费说明单页", "资费说明")], [("tariff one-pager", "tariff")]), PAGE64),
            (([("营业厅橱窗主画面", "橱窗")], [("store window hero graphic", "window hero")]), LARGE64)]

ASKS64 = ["麻烦帮我们重新做一版{d}", "{d}想请设计部帮忙支援下", "我们这边需要{d}，能排上吗", "想申请一个{d}", "{d}得换新了，拜托设计出一版"]
EN_ASKS64 = ["Could the design team help us with a {d}?", "Raising a ticket for a {d}", "The stores are after a {d}",
             "Can we book design in for a {d}?", "We'd need a {d} from your side"]
SIZE_FORMS64 = ["成品要做{s}", "规格走{s}", "按{s}的尺寸来", "出一版{s}的"]
EN_SIZE_FORMS64 = ["trims down to {s}", "artwork built at {s}", "needs to come out at {s}", "{s} please, same as last time"]
DEADLINES64 = [("周四上午十一点前", "周四上午十一点"), ("12月23号下午", "12月23号下午"), ("双旦活动上线前", "双旦活动上线"),
               ("下周一营业前", "下周一营业"), ("本周五晚上", "本周五晚上"), ("后天上午九点前", "后天上午九点"), ("这个月24号", "24号")]
EN_DEADLINES64 = [("by Thursday 11am", "Thursday 11am"), ("before the launch on the 29th", "the 29th"),
                  ("first thing on Tuesday", "first thing on Tuesday"), ("by Wednesday at lunch", "Wednesday at lunch"),
                  ("by 27 December", "27 December"), ("by close of play Wednesday", "close of play Wednesday")]
DEADLINE_FORMS64 = ["{t}拿到就行", "{t}之前发我确认", "麻烦{t}给个稿子", "{t}必须到位"]
EN_DEADLINE_FORMS64 = ["we need to have it {t}", "{t} would suit us best", "can it be with us {t}?", "it has to be up {t}"]
CHATTER64 = ["新到的手机壳放仓库二层了", "收银系统又连不上网", "今天上午话务量爆了", "系统今晚十点停机升级", "样机充电线少了两根"]
EN_CHATTER64 = ["Demo handsets need charging before open", "The CRM is down again", "Stock count tonight after close",
                "Network maintenance at 2am, expect alarms"]
ACKS64 = ["收到，今晚先出个初稿", "好的，我先拉个模板", "明白，明早发你看", "OK，先出两个方向给你挑"]
EN_ACKS64 = ["Got it, first pass tonight", "On it, draft tomorrow morning", "Sure, send me the prices", "Yep, mocking it up now"]


def person64(rng, english=False):
    r = rng.random()
    if english and r < 0.75 or not english and r < 0.08:
        first = rng.choice(EN_FIRST64)
        return first + (" " + rng.choice(EN_LAST64) if rng.random() < 0.6 else "")
    if r < 0.18:  # pinyin, or an English first name with a Chinese surname
        return rng.choice(PINYIN64) if rng.random() < 0.5 else rng.choice(EN_FIRST64) + " " + rng.choice(COMMON64)
    surname = rng.choice(RARE64) if rng.random() < 0.01 else rng.choice(COMMON64)
    return surname + rng.choice(GIVEN64)


def mend64(form, deadline_text):
    """"之前" after a span that already ends in "前" says it twice."""
    return "{t}拿到就行" if form == "{t}之前发我确认" and deadline_text.endswith("前") else form


WORDS64 = dict(person=person64, asks=(ASKS64, EN_ASKS64), deadlines=(DEADLINES64, EN_DEADLINES64),
               size_forms=(SIZE_FORMS64, EN_SIZE_FORMS64), deadline_forms=(DEADLINE_FORMS64, EN_DEADLINE_FORMS64), mend=mend64)


def content64(rng, wants, no_size=0.12, no_deadline=0.1):
    """content() in this group's words with one of a look's wants (deliverables and the sizes they come in); about one
    Chinese screen in six is mixed."""
    deliverables, sizes = rng.choice(wants)
    k = novel.content_in(rng, dict(WORDS64, deliverables=deliverables, sizes=sizes), no_size, no_deadline)
    novel.mix_ui(rng, k, EN_FIRST64, EN_LAST64, (1, 3))
    return k


theme64 = novel.theme_of(((20, 22, 26), (33, 36, 42), (226, 228, 232), (142, 147, 156)),
                         ((242, 243, 245), (255, 255, 255), (28, 30, 36), (116, 120, 128)))


def when64(rng, k):
    return ui(rng, k, ["刚刚", "6分钟前", "10:18", "昨天 19:52"], ["now", "6 min", "10:18 AM", "Yesterday 7:52 PM"])


# ---------------------------------------------------------------- looks

def promo_card(c, rng, k, x, y, w, h):
    """The promo poster as a picture in the chat: a coloured sheet with the offer in large type and small print."""
    tone = rng.choice([(214, 40, 57), (20, 90, 200), (250, 150, 20)])
    c.rect(x, y, w, h, tone, radius=6)
    c.text(x + 16, y + 18, pick(rng, k, ["旧机抵现", "新机到店"], ["TRADE IN", "NEW IN"]), 26, (255, 255, 255), "meta", bold=True)
    c.text(x + 16, y + 62, pick(rng, k, ["最高补贴 %d 元"], ["Up to £%d off"]) % rng.choice([300, 500, 800]), 17, (255, 240, 200),
           "meta", bold=True)
    c.rect(x + 16, y + h - 44, w - 32, 1, mix(tone, (255, 255, 255), 0.5))
    c.text(x + 16, y + h - 34, pick(rng, k, ["活动解释权归本店所有"], ["Terms apply, ask in store"]), 10, (255, 255, 255), "meta")


def cl_handset_group(rng, scale, fonts):
    """A phone shop's staff group on a phone: names over the bubbles with a role tag, a sales rep posts last year's
    promo poster as a picture, the store manager asks for the new one under it; a designer acks and someone is
    @-mentioned about stock."""
    k = content64(rng, HANDSET64)
    _, th = gen.theme(rng)
    c = Canvas(400, 860, scale, th["bg"], fonts)
    fg, grey = th["text"], th["grey"]
    d = k["decoys"]
    gen.status_bar(c, th, rng)
    shop = pick(rng, k, ["星联通讯 · 人民路店", "易购数码 · 东门店"], ["Signal Street Mobile", "Handheld Hub, Market Sq"])
    gen.title_bar(c, th, rng, 28, fit(c, "%s (%d)" % (shop, rng.randrange(6, 19)), 17, c.w - 90), "chrome")
    tag = ui(rng, k, [["店长", "店员", "设计", "区域督导"]], [["Manager", "Sales", "Design", "Area lead"]])
    old = pick(rng, k, ["这是去年那张，活动规则变了", "老海报在这，价格都不对了"],
               ["Here's last year's, the offer's changed", "Old poster attached, prices are wrong now"])
    posts = [(d[0], tag[1], pick(rng, k, CHATTER64, EN_CHATTER64), "meta"), (d[1], tag[1], "poster", "meta"),
             (d[1], tag[1], old, "meta"),
             (k["asker"], tag[0], request_text2(rng, k, joined=rng.random() < 0.55), "body")]
    if rng.random() < 0.7:
        posts.append((d[2], tag[2], pick(rng, k, ACKS64, EN_ACKS64), "meta"))
    if rng.random() < 0.5:
        posts.append((d[3], tag[3], pick(rng, k, ["@{a} 样机记得下午前到货", "@{a} 库存表今天要报"],
                                         ["@{a} demo stock arrives this afternoon", "@{a} stock sheet due today"]).format(a=d[0]),
                      "meta"))
    y = 92
    c.text(c.w / 2 - 34, y, ui(rng, k, ["今天 09:%02d"], ["Today 9:%02d"]) % rng.randrange(10, 59), 11, grey, "time")
    y += 26
    for name, role_tag, text, role in posts:
        if y > c.h - 150:
            break
        gen.avatar(c, 12, y, 36, rng, name)
        c.text(58, y, name, 11, grey, "sender" if role == "body" else "meta")
        chip(c, 64 + c.width(name, 11), y - 2, role_tag, 9, (255, 255, 255), mix(th["accent"], grey, 0.3), "chrome")
        if text == "poster":
            promo_card(c, rng, k, 58, y + 18, 190, 230)
            y += 262
            continue
        y = bubble(c, 58, y + 18, text, 14, 270, fg, th["other"], role) + 14
    c.rect(0, c.h - 50, c.w, 50, th["bar"])
    c.rect(14, c.h - 42, c.w - 84, 34, th["panel"], radius=6)
    c.text_right(c.w - 14, c.h - 34, ui(rng, k, ["发送"], ["Send"]), 14, th["accent"], "chrome")
    return c, k["truth"]


def cl_broadband_mail(rng, scale, fonts):
    """A broadband sales team's campaign mail in a desktop mail client: folders, a message list of other senders,
    and the open mail sent from the team's shared address or by the asker, To the design desk, Cc'd to others; the
    body names the regional lead and closes on the asker's signature with role and extension."""
    k = content64(rng, BROADBAND64)
    bg, panel, fg, grey = theme64(rng, 0.25)
    c = Canvas(1280, 800, scale, bg, fonts)
    d = k["decoys"]
    accent = rng.choice([(0, 120, 212), (200, 50, 90), (20, 130, 110)])
    c.rect(0, 0, c.w, 48, accent)
    c.text(20, 14, ui(rng, k, ["邮件 · 宽带事业部"], ["Mail · Broadband Division"]), 16, (255, 255, 255), "chrome", bold=True)
    c.rect(0, 48, 190, c.h - 48, mix(panel, fg, 0.03))
    for i, f in enumerate(ui(rng, k, [["收件箱  %d", "已发送", "草稿", "营销活动", "归档"]],
                             [["Inbox  %d", "Sent", "Drafts", "Campaigns", "Archive"]])):
        c.text(22, 70 + i * 34, f % rng.randrange(3, 40) if "%" in f else f, 13, accent if i == 0 else fg, "chrome", bold=i == 0)
    lx, lw = 190, 330
    c.rect(lx, 48, lw, c.h - 48, panel)
    subject = pick(rng, k, ["【{m}月冲量】千兆宽带物料需求", "宽带提速活动 · 设计需求"], ["{m} push: full fibre artwork",
                                                                     "Speed upgrade campaign: design ask"])
    subject = subject.format(m=pick(rng, k, ["1", "12"], ["January", "December"]))
    others = [(d[4], pick(rng, k, ["上周装机量周报", "渠道佣金调整通知"], ["Weekly installs report", "Dealer commission change"])),
              (d[5], pick(rng, k, ["小区摆摊点位确认", "回访话术更新"], ["Estate pitch locations", "Call-back script update"])),
              (d[2], pick(rng, k, ["关于停机维护的通知", "年终团建投票"], ["Planned outage notice", "Team night out vote"]))]
    sender = k["asker"] if rng.random() < 0.5 else ui(rng, k, ["宽带销售组"], ["Broadband Sales"])
    rows = others[:1] + [(sender, subject)] + others[1:]
    for i, (who, subj) in enumerate(rows):
        y = 60 + i * 76
        if i == 1:
            c.rect(lx, y - 8, lw, 72, mix(panel, accent, 0.12))
        c.text(lx + 18, y, fit(c, who, 13, 200), 13, fg, "meta", bold=True)
        c.text_right(lx + lw - 14, y + 1, ui(rng, k, ["周一", "10:42", "昨天"], ["Mon", "10:42", "Yesterday"]), 11, grey, "time")
        c.text(lx + 18, y + 24, fit(c, subj, 12, lw - 36), 12, grey, "meta")
    x, w = lx + lw + 28, c.w - lx - lw - 56
    c.text(x, 70, fit(c, subject, 19, w), 19, fg, "chrome", bold=True)
    address = "bb-sales@%s.net" % rng.choice(["linkwave", "fibrenest", "kuanlian"])
    head = [(ui(rng, k, ["发件人"], ["From"]), "%s <%s>" % (sender, address), "sender" if sender == k["asker"] else "meta"),
            (ui(rng, k, ["收件人"], ["To"]), ui(rng, k, ["设计需求组"], ["Design requests"]) + "; " + d[0], "meta"),
            (ui(rng, k, ["抄送"], ["Cc"]), "%s; %s" % (d[1], d[3]), "meta"),
            (ui(rng, k, ["时间"], ["Sent"]), ui(rng, k, ["2026年12月%d日 09:31"], ["%d Dec 2026, 09:31"]) % rng.randrange(10, 17),
             "time")]
    for i, (label, value, role) in enumerate(head):
        field(c, x, 110 + i * 24, label, fit(c, value, 13, w - 80), 13, fg, grey, role, 66)
    c.rect(x, 212, w, 1, mix(panel, fg, 0.15))
    y = lines_at(c, x, 230, pick(rng, k, ["{a}你好：", "设计部的老师们好，"], ["Hi {a},", "Morning design team,"]).format(a=d[0]), 14, fg,
                 "meta", w) + 6
    intro = pick(rng, k, ["这个月片区经理{b}定了指标，要在{n}个小区铺开宽带提速。", "{b}那边的渠道下周开始扫楼，共{n}个小区。"],
                 ["{b} has set this month's target: {n} estates for the speed upgrade.",
                  "{b}'s door-to-door team starts next week across {n} estates."])
    y = lines_at(c, x, y, intro.format(b=d[1], n=rng.randrange(8, 40)), 14, fg, "meta", w, 1.6) + 6
    y = lines_at(c, x, y, request_text2(rng, k, joined=rng.random() < 0.6), 14, fg, "body", w, 1.6) + 6
    y = lines_at(c, x, y, pick(rng, k, ["资费表和二维码见附件。", "去年的版本我放共享盘了。"],
                                ["Tariffs and the QR code are attached.", "Last year's files are on the shared drive."]),
                 14, fg, "meta", w, 1.6) + 20
    sign = [pick(rng, k, ["多谢！", "辛苦各位"], ["Thanks a lot,", "Best,"]), k["asker"],
            ui(rng, k, ["宽带销售组 · 市场专员"], ["Broadband Sales · Campaign Exec"]),
            ui(rng, k, ["座机 0571-8%07d 转 %d"], ["Tel 0161 4%06d ext. %d"]) % (rng.randrange(10 ** 6), rng.randrange(200, 900))]
    for i, line in enumerate(sign):
        c.text(x, y + i * 22, line, 13, fg if i < 2 else grey, "sender" if i == 1 else "meta")
    y += 108
    if y + 50 < c.h:
        c.rect(x, y, 250, 42, mix(panel, fg, 0.05), radius=4)
        c.text(x + 12, y + 13, pick(rng, k, ["资费表2026.xlsx  48 KB"], ["tariffs-2026.xlsx  48 KB"]), 12, grey, "meta")
    return c, k["truth"]


def bays(c, rng, k, x, y, w, h, accent, fg):
    """The store's fixture drawn front on: bays of shelves, each facing a labelled box."""
    goods = pick(rng, k, [["旗舰机", "折叠屏", "千元机", "平板", "手表", "耳机", "充电器", "手机壳", "路由器", "移动电源"]],
                 [["Flagship", "Foldable", "Budget 5G", "Tablet", "Watch", "Earbuds", "Chargers", "Cases", "Router",
                   "Power bank"]])
    bw = w / 4
    for b in range(4):
        bx = x + b * bw
        c.rect(bx + 4, y, bw - 8, h, (250, 250, 252), outline=(190, 194, 204))
        c.text(bx + 12, y + 8, "BAY %d" % (b + 1), 11, accent, "chrome", bold=True)
        for s in range(4):
            sy = y + 34 + s * (h - 40) / 4
            c.rect(bx + 4, sy + (h - 40) / 4 - 6, bw - 8, 3, (160, 164, 176))
            for f in range(2):
                item = goods[(b * 5 + s * 2 + f) % len(goods)]
                fx = bx + 12 + f * (bw - 16) / 2
                tint = mix(rng.choice(gen.AVATARS), (255, 255, 255), 0.6)
                c.rect(fx, sy + 6, (bw - 16) / 2 - 8, (h - 40) / 4 - 20, tint, radius=3)
                c.text(fx + 6, sy + 12, fit(c, item, 11, (bw - 16) / 2 - 20), 11, fg, "meta")


def cl_planogram(rng, scale, fonts):
    """A telecom store's planogram tool: the shop's fixture drawn bay by bay with the goods on each shelf, the
    layout's version and its merchandiser above, and a change request open on the right: submitted by the asker
    from the store, the merchandiser and an approver named, the request in its notes."""
    k = content64(rng, PLANOGRAM64, 0.15)
    c = Canvas(1280, 800, scale, (236, 238, 242), fonts)
    fg, grey = (30, 34, 42), (110, 116, 128)
    accent = rng.choice([(230, 0, 126), (0, 102, 204), (255, 110, 0)])
    d = k["decoys"]
    c.rect(0, 0, c.w, 50, (255, 255, 255))
    c.text(20, 14, ui(rng, k, ["陈列通 · 门店陈列管理"], ["ShelfSmart Planograms"]), 16, accent, "chrome", bold=True)
    c.text(280, 17, ui(rng, k, ["陈列图   门店   变更申请   素材库"], ["Layouts   Stores   Change requests   Assets"]), 13, grey, "chrome")
    store = pick(rng, k, ["解放路营业厅 · 一号墙", "万达店 · 手机主陈列"], ["Kingsway store · Wall 1", "Retail Park · Handset wall"])
    c.text(20, 66, store, 18, fg, "meta", bold=True)
    c.text(20, 96, ui(rng, k, ["版本 v{v} · 陈列负责人 {a} · 更新于 12月{n}日"], ["v{v} · Merchandiser {a} · updated {n} Dec"]).format(
        v=rng.randrange(3, 12), a=d[0], n=rng.randrange(1, 16)), 12, grey, "meta")
    bays(c, rng, k, 20, 126, 820, 560, accent, fg)
    c.text(20, 704, ui(rng, k, ["图例：■ 在售  □ 待上架  △ 下架"], ["Key: ■ live  □ incoming  △ delisted"]), 12, grey, "chrome")
    facings = ui(rng, k, ["共 %d 个陈列位 · 实拍核对人 {b}"], ["%d facings · photo check by {b}"]).format(b=d[4])
    c.text(20, 730, facings % rng.randrange(30, 80), 12, grey, "meta")
    px = 866
    pw = c.w - px - 16
    c.rect(px, 66, pw, 718, (255, 255, 255), radius=8)
    c.text(px + 20, 84, ui(rng, k, ["变更申请"], ["Change request"]), 17, fg, "chrome", bold=True)
    chip(c, px + 20, 116, ui(rng, k, ["待审核"], ["Pending"]), 11, (255, 255, 255), accent, "chrome")
    c.text(px + 100, 119, "CR-%05d" % rng.randrange(10 ** 5), 12, grey, "meta")
    rows = [(ui(rng, k, ["提交人"], ["Submitted by"]), k["asker"], "sender"),
            (ui(rng, k, ["门店"], ["Store"]), fit(c, store, 13, pw - 150), "meta"),
            (ui(rng, k, ["陈列负责人"], ["Merchandiser"]), d[0], "meta"),
            (ui(rng, k, ["审批人"], ["Approver"]), d[2], "meta"),
            (ui(rng, k, ["提交时间"], ["Submitted"]), ui(rng, k, ["12-15 16:40"], ["15 Dec, 4:40 PM"]), "time")]
    for i, (label, value, role) in enumerate(rows):
        field(c, px + 20, 156 + i * 32, label, value, 13, fg, grey, role, 110)
    y = 156 + len(rows) * 32 + 12
    c.text(px + 20, y, ui(rng, k, ["变更说明"], ["Notes"]), 13, grey, "chrome")
    text = request_text2(rng, k, joined=True)
    text = pick(rng, k, ["二号陈列位换成新上市机型，", "配件墙重新分区，"],
                ["Bay 2 swaps to the new launch handsets; ", "Accessory wall is being re-zoned; "]) + (
        text[0].lower() + text[1:] if k["english"] else text)
    y = lines_at(c, px + 20, y + 26, text, 13, fg, "body", pw - 40, 1.6) + 16
    c.text(px + 20, y, ui(rng, k, ["评论 (1)"], ["Comments (1)"]), 13, grey, "chrome")
    dot(c, px + 20, y + 28, 28, rng, d[2])
    c.text(px + 56, y + 30, d[2], 12, fg, "meta", bold=True)
    lines_at(c, px + 56, y + 50, pick(rng, k, ["先按这个改，下周巡店看效果", "价格条颜色跟总部统一"],
                                      ["Go ahead, I'll check on the next visit", "Keep price strips in head office colours"]),
             12, fg, "meta", pw - 80)
    c.rect(px + 20, 730, 96, 34, accent, radius=6)
    c.text(px + 38, 738, ui(rng, k, ["通过"], ["Approve"]), 13, (255, 255, 255), "chrome", bold=True)
    c.rect(px + 128, 730, 96, 34, (240, 241, 244), radius=6)
    c.text(px + 146, 738, ui(rng, k, ["驳回"], ["Reject"]), 13, fg, "chrome")
    return c, k["truth"]


def cl_plaza_portal(rng, scale, fonts):
    """An electronics mall's tenant portal in a browser: the mall's menu, a table of the shop's service requests with
    who raised each, and the open one below it: the tenant's unit and contact in label-value rows, the request, and
    the mall's marketing desk replying."""
    k = content64(rng, PLAZA64)
    bg, panel, fg, grey = theme64(rng, 0.2)
    c = Canvas(1240, 820, scale, bg, fonts)
    d = k["decoys"]
    accent = rng.choice([(0, 82, 155), (160, 30, 60), (0, 130, 90)])
    c.rect(0, 0, c.w, 30, mix(bg, fg, 0.08))
    c.text(14, 7, "https://tenant.%s.com/requests" % rng.choice(["honghui-plaza", "circuitplaza"]), 12, grey, "chrome")
    c.rect(0, 30, c.w, 56, accent)
    c.text(22, 46, ui(rng, k, ["鸿辉电子广场 · 商户服务平台"], ["Circuit Plaza · Tenant Portal"]), 17, (255, 255, 255), "chrome", bold=True)
    unit = "%dF-%03d" % (rng.randrange(1, 6), rng.randrange(1, 400))
    tenant = pick(rng, k, ["鑫达数码", "极客通讯", "百联电脑配件"], ["Pixel Point", "GadgetWorks", "Cable & Case"])
    c.text_right(c.w - 22, 50, "%s · %s" % (tenant, unit), 13, (230, 236, 245), "meta")
    c.rect(0, 86, 200, c.h - 86, panel)
    for i, m in enumerate(ui(rng, k, [["首页", "账单缴费", "报修", "广告位申请", "装修报备", "通知公告"]],
                             [["Home", "Bills", "Repairs", "Ad space", "Fit-out", "Notices"]])):
        c.text(24, 108 + i * 38, m, 13, accent if i == 3 else fg, "chrome", bold=i == 3)
    x, w = 224, c.w - 248
    c.text(x, 104, ui(rng, k, ["广告位 / 美陈制作申请"], ["Ad space & artwork requests"]), 18, fg, "chrome", bold=True)
    heads = ui(rng, k, [["编号", "类型", "提交人", "状态", "提交日期"]], [["No.", "Type", "Raised by", "Status", "Date"]])
    xs = [x + 14, x + 140, x + 360, x + 560, x + 720]
    c.rect(x, 140, w, 34, mix(panel, fg, 0.05))
    for xx, h in zip(xs, heads):
        c.text(xx, 149, h, 12, grey, "chrome", bold=True)
    kinds = ui(rng, k, [["中庭展位", "扶梯侧板广告", "门头更换", "导视牌"]], [["Atrium stand", "Escalator panel", "Shop sign swap", "Wayfinding"]])
    states = ui(rng, k, [["已完成", "已驳回", "处理中"]], [["Done", "Declined", "In progress"]])
    people = [d[0], k["asker"], d[5], d[0]]
    for i, who in enumerate(people):
        yy = 174 + i * 36
        if i == 1:
            c.rect(x, yy, w, 36, mix(panel, accent, 0.12))
        kind = ui(rng, k, ["画面制作"], ["Artwork"]) if i == 1 else kinds[i]
        row = ["AD%05d" % rng.randrange(10 ** 5), kind, who, states[2 if i == 1 else i % 2],
               "2026-%02d-%02d" % (rng.choice([11, 12]), rng.randrange(1, 16))]
        for xx, v in zip(xs, row):
            c.text(xx, yy + 10, v, 12, fg, "meta")
    y = 334
    c.rect(x, y, w, c.h - y - 20, panel, radius=6)
    c.text(x + 20, y + 16, ui(rng, k, ["申请详情"], ["Request details"]), 15, fg, "chrome", bold=True)
    facts = [(ui(rng, k, ["商户"], ["Tenant"]), tenant, "meta"), (ui(rng, k, ["铺位号"], ["Unit"]), unit, "meta"),
             (ui(rng, k, ["联系人"], ["Contact"]), k["asker"], "sender"),
             (ui(rng, k, ["电话"], ["Phone"]), "139%08d" % rng.randrange(10 ** 8), "meta")]
    for i, (label, value, role) in enumerate(facts):
        field(c, x + 20 + (i % 2) * 420, y + 52 + (i // 2) * 30, label, value, 13, fg, grey, role, 80)
    yy = lines_at(c, x + 20, y + 124, request_text2(rng, k, joined=rng.random() < 0.5), 14, fg, "body", w - 60, 1.6) + 14
    c.rect(x + 20, yy, w - 40, 1, mix(panel, fg, 0.12))
    yy += 16
    dot(c, x + 20, yy, 30, rng, d[1])
    c.text(x + 60, yy, ui(rng, k, ["{a} · 商场企划部"], ["{a} · Mall Marketing"]).format(a=d[1]), 13, fg, "meta", bold=True)
    c.text_right(x + w - 20, yy, when64(rng, k), 11, grey, "time")
    lines_at(c, x + 60, yy + 24, pick(rng, k, ["已收到，画面需按商场规范，我已转给{b}", "请先缴纳广告位押金，{b}会联系你"],
                                      ["Received. Artwork must follow mall guidelines; passed to {b}",
                                       "Please pay the ad space deposit first; {b} will be in touch"]).format(b=d[2]),
             13, fg, "meta", w - 100)
    c.rect(x + 20, c.h - 84, w - 40, 44, mix(panel, fg, 0.04), radius=6)
    c.text(x + 34, c.h - 70, ui(rng, k, ["补充说明或上传附件…"], ["Add a reply or attach files…"]), 13, grey, "chrome")
    return c, k["truth"]


def price_sheet(c, rng, k, x, y, w, h, fixer):
    """The repair counter's old printed price list as the owner's photo shows it: a title, rows of jobs and prices,
    the technician and the hotline at its foot."""
    c.rect(x, y, w, h, (250, 248, 240), outline=(200, 196, 186))
    c.text(x + 18, y + 14, pick(rng, k, ["手机快修 价目表", "数码维修中心收费标准"], ["PHONE REPAIRS – PRICES", "Fix-It Counter Price List"]),
           15, (30, 30, 30), "meta", bold=True)
    jobs = pick(rng, k, [["换外屏", "换内屏总成", "换电池", "尾插维修", "进水清洗", "刷机解锁"]],
                [["Glass only", "Full screen", "Battery", "Charge port", "Water damage", "Software reset"]])
    for i, job in enumerate(jobs):
        yy = y + 48 + i * 27
        c.text(x + 18, yy, job, 12, (50, 50, 50), "meta")
        c.text_right(x + w - 18, yy, pick(rng, k, ["¥%d起"], ["from £%d"]) % rng.randrange(30, 700), 12, (170, 30, 30), "meta")
    c.text(x + 18, y + h - 26, pick(rng, k, ["技师 {a}  热线 400-%03d-%04d"], ["Tech {a} · 0800 %03d %04d"]).format(a=fixer)
           % (rng.randrange(1000), rng.randrange(10 ** 4)), 10, (90, 90, 90), "meta")


def cl_repair_rates(rng, scale, fonts):
    """A phone repair shop owner's chat with the design studio on a desktop messenger: recent chats on the left with
    their last lines, the owner's name heading the open chat, his photo of the old price list, then his request;
    his technician is named on the photo and another chat's name on a notice."""
    k = content64(rng, REPAIR64)
    bg, panel, fg, grey = theme64(rng, 0.35)
    c = Canvas(1180, 780, scale, bg, fonts)
    d = k["decoys"]
    accent = rng.choice([(7, 193, 96), (40, 120, 240)])
    c.rect(0, 0, 64, c.h, mix(bg, (0, 0, 0), 0.25))
    c.rect(64, 0, 270, c.h, panel)
    c.rect(78, 16, 240, 30, mix(panel, fg, 0.06), radius=5)
    c.text(92, 22, ui(rng, k, ["搜索"], ["Search"]), 12, grey, "chrome")
    chats = [(d[0], pick(rng, k, ["发票下午开好", "好的收到啦"], ["Invoice is in your inbox", "OK thanks"])),
             (k["asker"], ui(rng, k, ["[图片]"], ["[Photo]"])),
             (d[1], pick(rng, k, CHATTER64, EN_CHATTER64)),
             (d[4], pick(rng, k, ["那明天店里见", "尾款已付"], ["Speak tomorrow", "Balance paid, ta"])),
             (ui(rng, k, ["文件传输助手"], ["My files"]), "")]
    for i, (who, last) in enumerate(chats):
        y = 62 + i * 66
        if i == 1:
            c.rect(64, y - 6, 270, 64, mix(panel, fg, 0.08))
        dot(c, 78, y, 40, rng, who)
        c.text(128, y + 2, fit(c, who, 13, 140), 13, fg, "meta")
        c.text_right(322, y + 3, ui(rng, k, ["10:05", "昨天", "周日"], ["10:05", "Yesterday", "Sun"]), 11, grey, "time")
        c.text(128, y + 24, fit(c, last, 12, 180), 12, grey, "meta")
    x = 334
    c.rect(x, 0, c.w - x, 58, mix(bg, fg, 0.03))
    c.text(x + 24, 18, k["asker"], 16, fg, "sender")
    c.rect(x, 58, c.w - x, 1, mix(bg, fg, 0.12))
    c.text(x + (c.w - x) / 2 - 30, 74, ui(rng, k, ["上午 10:02"], ["10:02 AM"]), 11, grey, "time")
    y = 102
    other = mix(panel, fg, 0.04) if bg[0] < 100 else (255, 255, 255)
    dot(c, x + 20, y, 36, rng, k["asker"])
    price_sheet(c, rng, k, x + 68, y, 300, 250, d[2])
    y += 266
    for part in [pick(rng, k, ["这是店里现在贴的，好几年了", "老价目表，字都褪色了"], ["That's the one on the wall now, years old",
                                                                  "Old price list, it's faded badly"]),
                 request_text2(rng, k, joined=rng.random() < 0.5)]:
        dot(c, x + 20, y, 36, rng, k["asker"])
        y = bubble(c, x + 68, y, part, 14, 420, fg, other, "body" if part.startswith(k["ask"][:3]) else "meta") + 12
    if rng.random() < 0.75:
        mine = mix(accent, (255, 255, 255), 0.45)
        y = bubble(c, 0, y + 6, pick(rng, k, ACKS64, EN_ACKS64), 14, 380, (20, 20, 20), mine, "meta", right=c.w - 68) + 12
    if rng.random() < 0.5 and y < c.h - 190:
        note = ui(rng, k, ["{a} 邀请你加入了群聊"], ["{a} added you to a group"]).format(a=d[3])
        c.text(x + (c.w - x - c.width(note, 11)) / 2, y + 10, note, 11, grey, "meta")
    c.rect(x, c.h - 130, c.w - x, 1, mix(bg, fg, 0.12))
    c.text_right(c.w - 24, c.h - 44, ui(rng, k, ["发送(S)"], ["Send"]), 13, grey, "chrome")
    return c, k["truth"]


def cl_fiber_crew(rng, scale, fonts):
    """A carrier's field crew app on a phone: today's install jobs as cards with the customer, the address and the
    engineer on each, and the team notice pinned above them, the dispatcher's request with "posted by" under it."""
    k = content64(rng, FIELD64, 0.15)
    _, th = gen.theme(rng)
    c = Canvas(390, 844, scale, th["bg"], fonts)
    fg, grey, accent, panel = th["text"], th["grey"], th["accent"], th["panel"]
    d = k["decoys"]
    gen.status_bar(c, th, rng)
    c.rect(0, 28, c.w, 60, th["bar"])
    c.text(18, 38, ui(rng, k, ["装维通"], ["FieldLink"]), 18, fg, "chrome", bold=True)
    c.text(18, 62, ui(rng, k, ["城东装维二班 · 今日工单 %d"], ["East crew 2 · %d jobs today"]) % rng.randrange(5, 12), 11, grey,
           "chrome")
    c.text_right(c.w - 18, 46, ui(rng, k, ["签到"], ["Clock in"]), 13, accent, "chrome", bold=True)
    y = 102
    text = request_text2(rng, k, joined=rng.random() < 0.6)
    lines = wrap(c, text, 13, c.w - 64)
    h = 86 + len(lines) * 20
    c.rect(14, y, c.w - 28, h, mix(panel, accent, 0.12), radius=10)
    c.text(28, y + 12, ui(rng, k, ["班组通知"], ["Team notice"]), 13, accent, "chrome", bold=True)
    yy = y + 38
    for line in lines:
        c.text(28, yy, line, 13, fg, "body")
        yy += 20
    byline = ui(rng, k, ["发布人：{a} · 调度中心 · {t}"], ["Posted by {a} · Dispatch · {t}"]).format(a=k["asker"], t=when64(rng, k))
    c.text(28, yy + 8, fit(c, byline, 11, c.w - 60), 11, grey, "sender")
    y += h + 14
    streets = pick(rng, k, ["和平里{n}号楼{u}单元", "幸福家园{n}栋{u}0{u}", "建设路{n}号底商"],
                   ["{n} Mill Lane, Flat {u}", "{n} Orchard Close", "Unit {u}, {n} Canal Wharf"])
    kinds = ui(rng, k, [["新装 · 千兆", "移机", "故障 · 光衰", "拆机"]], [["New install · 1 Gb", "Move", "Fault · low signal",
                                                                  "Cease"]])
    for i in range(4):
        if y + 120 > c.h - 66:
            break
        c.rect(14, y, c.w - 28, 112, panel, radius=10)
        c.text(28, y + 12, "%s  %02d:%02d" % (kinds[i], rng.randrange(8, 18), rng.choice([0, 30])), 13, fg, "meta", bold=True)
        c.text(28, y + 38, ui(rng, k, ["用户：{a}"], ["Customer: {a}"]).format(a=d[i]), 12, fg, "meta")
        c.text(28, y + 60, streets.format(n=rng.randrange(2, 90), u=rng.randrange(1, 9)), 12, grey, "meta")
        c.text(28, y + 84, ui(rng, k, ["装维：{a}"], ["Engineer: {a}"]).format(a=d[4 + i % 2]), 11, grey, "meta")
        chip(c, c.w - 96, y + 10, ui(rng, k, ["待上门", "已预约"], ["Due", "Booked"]), 11, (255, 255, 255), accent, "chrome")
        y += 124
    c.rect(0, c.h - 60, c.w, 60, th["bar"])
    for i, tab in enumerate(ui(rng, k, [["工单", "地图", "库存", "我的"]], [["Jobs", "Map", "Stock", "Me"]])):
        c.text(36 + i * 90, c.h - 36, tab, 12, accent if i == 0 else grey, "chrome")
    return c, k["truth"]


def tiles(c, rng, k, x, y, colours):
    """The queue figures in big tiles across the top of the wallboard."""
    figures = [(ui(rng, k, ["排队中"], ["In queue"]), str(rng.randrange(0, 40))),
               (ui(rng, k, ["接通率"], ["Answered"]), "%d%%" % rng.randrange(82, 99)),
               (ui(rng, k, ["平均等待"], ["Avg wait"]), "00:%02d" % rng.randrange(10, 59)),
               (ui(rng, k, ["在线坐席"], ["Agents on"]), str(rng.randrange(20, 80)))]
    for i, (label, value) in enumerate(figures):
        tx = x + i * 300
        c.rect(tx, y, 284, 150, colours[i % len(colours)], radius=8)
        c.text(tx + 20, y + 14, label, 18, (230, 236, 240), "chrome")
        c.text(tx + 20, y + 50, value, 60, (255, 255, 255), "meta", bold=True)


def cl_wallboard(rng, scale, fonts):
    """A call centre's wallboard on the floor's big screen, photographed on a phone: queue figures in tiles, the
    day's top agents by calls taken, and the supervisor's note panel where the request to the design team is signed
    with her name and role, beside the shift's other notes."""
    k = content64(rng, WALLBOARD64)
    c = Canvas(1280, 780, scale, (52, 50, 48), fonts)
    d = k["decoys"]
    c.rect(30, 24, c.w - 60, c.h - 48, (12, 14, 20), radius=6)
    x0, fg, grey = 50, (236, 240, 244), (150, 158, 170)
    c.text(x0, 40, ui(rng, k, ["客服中心 · 实时监控"], ["Contact Centre · Live"]), 20, fg, "chrome", bold=True)
    c.text_right(c.w - 50, 44, "%02d:%02d:%02d" % (rng.randrange(8, 21), rng.randrange(60), rng.randrange(60)), 18, fg, "time")
    tiles(c, rng, k, x0, 84, [(0, 120, 80), (20, 90, 180), (180, 110, 10), (120, 60, 150)])
    y = 256
    c.text(x0, y, ui(rng, k, ["今日接听 TOP 5"], ["Top agents today"]), 16, fg, "chrome", bold=True)
    board = [d[0], d[1], d[5], d[3], d[4]]
    calls = rng.randrange(120, 160)
    for i, who in enumerate(board):
        yy = y + 36 + i * 40
        calls -= rng.randrange(2, 12)
        c.text(x0, yy, "%d" % (i + 1), 16, grey, "chrome")
        c.text(x0 + 34, yy, who, 16, fg, "meta")
        c.text_right(x0 + 480, yy, str(calls), 16, fg, "meta")
    nx, nw = 590, c.w - 590 - 50
    c.rect(nx, y - 8, nw, c.h - y - 50, (28, 32, 42), radius=8)
    c.text(nx + 20, y + 4, ui(rng, k, ["班长留言"], ["Supervisor notes"]), 16, (250, 200, 60), "chrome", bold=True)
    notes = [(pick(rng, k, ["14:00 起外呼暂停，全员接入线", "系统升级后录音回放慢，已报障"],
                   ["Outbound paused from 2pm, all on inbound", "Call recordings slow after the upgrade, logged"]), d[2], "meta"),
             (request_text2(rng, k, joined=True), k["asker"], "body")]
    if rng.random() < 0.5:
        notes.reverse()
    if rng.random() < 0.6:
        extra = pick(rng, k, ["明早八点班前会，{a}主持", "本周质检抽查，{a}负责"],
                     ["Huddle at 8 tomorrow, {a} leading", "QA sampling this week, see {a}"])
        notes.append((extra.format(a=d[3]), d[2], "meta"))
    yy = y + 40
    role = ui(rng, k, ["值班主管"], ["duty supervisor"])
    for text, who, kind in notes:
        yy = lines_at(c, nx + 20, yy, text, 15, fg, kind, nw - 40, 1.5) + 2
        sign = ui(rng, k, ["—— {a}（{r}）"], ["— {a}, {r}"]).format(a=who, r=role if kind == "body" else ui(rng, k, ["班长"],
                                                                                                      ["team leader"]))
        c.text(nx + 20, yy, sign, 13, grey, "sender" if kind == "body" else "meta")
        yy += 38
    c.text(x0, c.h - 70, fit(c, pick(rng, k, CHATTER64, EN_CHATTER64), 14, 500), 14, grey, "meta")
    photographed(c, rng)
    return c, k["truth"]


def thread(c, rng, k, x, y, w, panel, fg, grey):
    """The opened row's comments: someone asks where the artwork stands, the asker writes the request, a designer
    may answer; each comment's author over it."""
    d = k["decoys"]
    posts = [(d[3], pick(rng, k, ["物料这块谁在跟？上线前要进营业厅", "@{a} 物料进度更新一下"],
                         ["Who's on materials? Stores need them before go-live", "@{a} any update on materials?"])
              .format(a=k["asker"]), "meta"),
             (k["asker"], request_text2(rng, k, joined=rng.random() < 0.5), "body")]
    if rng.random() < 0.6:
        posts.append((d[1], pick(rng, k, ACKS64, EN_ACKS64), "meta"))
    stamps = ui(rng, k, [["昨天 16:20", "昨天 17:03", "今天 09:15"]], [["Yesterday 4:20 PM", "Yesterday 5:03 PM", "Today 9:15 AM"]])
    for (name, text, role), stamp in zip(posts, stamps):
        lines = wrap(c, text, 13, w - 60)
        h = 44 + len(lines) * 20
        c.rect(x, y, w, h, mix(panel, fg, 0.03), radius=6)
        dot(c, x + 12, y + 10, 26, rng, name)
        c.text(x + 48, y + 12, name, 13, fg, "sender" if role == "body" else "meta", bold=True)
        c.text_right(x + w - 14, y + 12, stamp, 11, grey, "time")
        yy = y + 36
        for line in lines:
            c.text(x + 48, yy, line, 13, fg, role)
            yy += 20
        y += h + 8
    return y


def cl_launch_checks(rng, scale, fonts):
    """An operator's launch checklist in a web task tool: the plan's owner under its title, rows of checks with owner,
    due date and status, the materials row opened into a comment thread where the asker writes the request between
    others' comments."""
    k = content64(rng, LAUNCH64, 0.15, 0.12)
    bg, panel, fg, grey = theme64(rng, 0.3)
    c = Canvas(1240, 840, scale, bg, fonts)
    d = k["decoys"]
    accent = rng.choice([(98, 60, 200), (0, 140, 200), (220, 80, 40)])
    c.rect(0, 0, c.w, 50, panel)
    c.text(22, 15, ui(rng, k, ["项目空间  ›  新品上市  ›  检查表"], ["Projects  ›  Launches  ›  Checklist"]), 13, grey, "chrome")
    x, w = 40, c.w - 80
    title = pick(rng, k, ["「畅连 5G 家庭套餐」上线检查表", "新版预付费卡 上市准备清单"], ["Family 5G plan: launch checklist",
                                                                   "New prepaid SIM: go-live checklist"])
    c.text(x, 70, title, 22, fg, "chrome", bold=True)
    c.text(x, 106, ui(rng, k, ["负责人 {a} · 上线日 12月28日 · 完成 %d/7"], ["Owner {a} · Go-live 28 Dec · %d of 7 done"]).format(
        a=d[0]) % rng.randrange(3, 7), 12, grey, "meta")
    heads = ui(rng, k, [["检查项", "负责人", "截止", "状态"]], [["Check", "Owner", "Due", "Status"]])
    xs = [x + 16, x + 560, x + 780, x + 960]
    c.rect(x, 136, w, 34, mix(panel, fg, 0.05))
    for xx, h in zip(xs, heads):
        c.text(xx, 145, h, 12, grey, "chrome", bold=True)
    checks = ui(rng, k, [["计费系统配置完成", "客服知识库更新", "宣传物料", "营业厅培训", "号卡库存到位", "官网与 App 上架", "上线公告发布"]],
                [["Billing set up", "Help centre articles", "Marketing materials", "Store staff training", "SIM stock in stores",
                  "Web & app listing", "Go-live announcement"]])
    states = ui(rng, k, [["已完成", "进行中", "未开始"]], [["Done", "In progress", "Not started"]])
    owners = [d[1], d[2], k["asker"], d[4], d[5], d[1], d[0]]
    y = 170
    for i, check in enumerate(checks):
        c.rect(x, y, w, 40, panel)
        c.rect(x, y + 39, w, 1, mix(panel, fg, 0.1))
        if i == 2:
            c.rect(x, y, 4, 40, accent)
        c.text(xs[0], y + 11, check, 13, fg, "meta", bold=i == 2)
        c.text(xs[1], y + 11, owners[i], 13, fg, "meta")
        c.text(xs[2], y + 11, ui(rng, k, ["12-%d"], ["%d Dec"]) % (17 + i * 2 - i // 4 * 3), 13, grey, "meta")
        chip(c, xs[3], y + 8, states[0 if i < 2 else 1 if i == 2 else 2], 11, (255, 255, 255),
             accent if i == 2 else mix(panel, fg, 0.45), "chrome")
        y += 40
        if i == 2:
            y = thread(c, rng, k, x + 40, y + 10, w - 80, panel, fg, grey) + 10
    return c, k["truth"]


LOOKS64 = {name[3:]: f for name, f in globals().items() if name.startswith("cl_")}


if __name__ == "__main__":
    novel.main_of(LOOKS64, "novel64.")
